#pragma once
// Reads the small reference-table fixtures of tests/data into the look-up's
// in-memory form.

#include <QFile>
#include <QString>
#include <QStringList>

#include "core/TabelleRiferimento.h"

struct FixtureRiferimento {
  std::vector<RigaPrefissi> prefissi;
  std::vector<RigaGenerale> generale;
  PuntatoriPrefissi puntatori{};

  static FixtureRiferimento Leggi(const QString& nome) {
    FixtureRiferimento f;
    QFile file(QStringLiteral(QUORVEL_DATI_TEST) + '/' + nome);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return f;
    while (!file.atEnd()) {
      const QString riga = QString::fromUtf8(file.readLine()).trimmed();
      if (riga.isEmpty() || riga.startsWith('#')) continue;
      const QStringList c = riga.split('|');
      if (c[0] == "P" && c.size() == 8)
        f.prefissi.push_back({c[1].toInt(), c[2], c[3], c[4], c[5], c[6], c[7]});
      else if (c[0] == "G" && c.size() == 8)
        f.generale.push_back({c[1], c[2], c[3], c[4], c[5], c[6], c[7]});
      else if (c[0] == "R" && c.size() == 12)
        for (int i = 0; i < 11; ++i) f.puntatori[i] = c[i + 1].toInt();
    }
    return f;
  }

  TabelleRiferimento Tabelle() const {
    TabelleRiferimento t;
    t.Imposta(prefissi, generale, puntatori);
    return t;
  }
};
