#include "logfiles/SelezioneLog.h"

#include "core/db/Recordset.h"
#include "core/impostazioni/Stazione.h"
#include "core/log/TabellaQso.h"

CampiLog CampiLog::Di(const db::Recordset& rs, const QString& nomeSecondo) {
  return Di([&rs](const QString& nome) { return rs.IndiceCampo(nome); }, nomeSecondo);
}

CampiLog CampiLog::Di(const std::function<int(const QString& nome)>& indice,
                      const QString& nomeSecondo) {
  CampiLog c;
  c.id = indice(QStringLiteral("ID"));
  c.date = indice(QStringLiteral("Date"));
  c.time = indice(QStringLiteral("Time"));
  c.band = indice(QStringLiteral("Band"));
  c.mode = indice(QStringLiteral("Mode"));
  c.call = indice(QStringLiteral("Call"));
  c.rsts = indice(QStringLiteral("RSTs"));
  c.rstr = indice(QStringLiteral("RSTr"));
  c.change = indice(QStringLiteral("Change"));
  c.qth = indice(QStringLiteral("QTH"));
  c.mult = indice(QStringLiteral("Mult"));
  c.points = indice(QStringLiteral("Points"));
  if (!nomeSecondo.isEmpty()) c.secondo = indice(nomeSecondo);
  return c;
}

std::unique_ptr<db::Database> ApriDbLavoro(const Percorsi& percorsi, const QString& nominativo,
                                           QString* errore) {
  return db::Database::Apri(PercorsoDatabaseStazione(percorsi, nominativo), errore);
}

bool RigaQso(const db::Recordset& rs, int pos, const CampiLog& campi) {
  return campi.call < 0 || !ChiamataSpeciale(rs.ValoreRiga(pos, campi.call));
}

QStringList ChiaviLista(const QStringList& lista, int massimo) {
  QStringList chiavi;
  for (int i = 0; i < lista.size() && i < massimo; ++i) {
    if (lista[i].isEmpty()) break;
    chiavi << lista[i];
  }
  return chiavi;
}

QString TestoCampo(const db::Recordset& rs, int pos, int campo) {
  if (campo < 0) return {};
  const QVariant v = rs.ValoreRiga(pos, campo);
  return v.isNull() ? QString() : v.toString();
}

bool CampoPieno(const db::Recordset& rs, int pos, int campo) {
  if (campo < 0) return false;
  const QVariant v = rs.ValoreRiga(pos, campo);
  return v.isValid() && !v.isNull() && !v.toString().isEmpty();
}
