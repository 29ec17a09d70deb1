#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CartellaProva::CartellaProva() : m_percorso(m_dir.path()) {}

void CartellaProva::Scrivi(const QString& nome, const QByteArray& contenuto) const {
  const QString p = m_percorso + '/' + nome;
  QDir().mkpath(QFileInfo(p).absolutePath());
  QFile f(p);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contenuto);
}

QByteArray CartellaProva::Leggi(const QString& nome) const {
  QFile f(m_percorso + '/' + nome);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void CartellaProva::CopiaDalProgramma(const QString& nome) const {
  QFile f(QStringLiteral(QUORVEL_CARTELLA_BUILD) + '/' + nome);
  if (f.open(QIODevice::ReadOnly)) Scrivi(nome, f.readAll());
}
