#pragma once
// Small helpers for the database tests: a scratch database and a QSO row.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"
#include "support/Supporto.h"

inline std::unique_ptr<db::Database> NuovoDb(const CartellaProva& c,
                                             const QString& nome = "Prova") {
  QString e;
  auto db = db::Database::Crea(c.Percorso() + "/" + nome, &e);
  EXPECT_TRUE(db) << e.toStdString();
  return db;
}

// Appends one QSO as the save writes it.
inline bool AggiungiQso(db::Recordset& rs, int id, const QString& call, const QString& band = "20",
                        const QString& mode = "CW", QString* errore = nullptr) {
  QString e;
  QString* err = errore ? errore : &e;
  return rs.AddNew(err) && rs.Imposta("ID", id, err) && rs.Imposta("Date", "26/11/2005", err) &&
         rs.Imposta("Time", "12:34", err) && rs.Imposta("Band", band, err) &&
         rs.Imposta("Mode", mode, err) && rs.Imposta("Call", call, err) &&
         rs.Imposta("RSTs", 599, err) && rs.Imposta("RSTr", 599, err) &&
         rs.Imposta("Change", "15", err) && rs.Imposta("QTH", "I", err) &&
         rs.Imposta("Mult", "", err) && rs.Imposta("Points", "3", err) &&
         rs.Imposta("State", "Italy", err) && rs.Update(err);
}

// Overwrites `quante` table-leaf pages from the middle of the file with
// garbage (page 1, the header and the schema, stays): what a bad sector does.
inline int DanneggiaPagine(const QString& file, int quante) {
  QFile f(file);
  if (!f.open(QIODevice::ReadWrite)) return 0;
  const QByteArray intestazione = f.read(100);
  const int pagina = (static_cast<unsigned char>(intestazione[16]) << 8) |
                     static_cast<unsigned char>(intestazione[17]);
  const int pagine = static_cast<int>(f.size() / pagina);
  int fatte = 0;
  for (int p = pagine / 2; p < pagine && fatte < quante; ++p) {
    f.seek(static_cast<qint64>(p) * pagina);
    if (f.read(1) != QByteArray(1, 0x0D)) continue;  // not a table leaf
    f.seek(static_cast<qint64>(p) * pagina);
    f.write(QByteArray(pagina, '\xA5'));
    ++fatte;
  }
  return fatte;
}

// The field names of a table's definition, in order.
inline QStringList NomiCampi(const db::DefTabella& d) {
  QStringList l;
  for (const auto& c : d.campi) l << c.nome;
  return l;
}

// Every row of a table, field by field (none, and a failure, when the file or
// the table does not open).
inline std::vector<QVariantList> RigheTabella(const QString& file, const QString& tabella) {
  QString e;
  std::vector<QVariantList> righe;
  auto db = db::Database::Apri(file, &e);
  EXPECT_TRUE(db) << e.toStdString();
  if (!db) return righe;
  auto rs = db->ApriDynaset(tabella, &e);
  EXPECT_TRUE(rs) << e.toStdString();
  if (!rs) return righe;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    QVariantList r;
    for (int i = 0; i < rs->FieldCount(); ++i) r << rs->Valore(i);
    righe.push_back(r);
  }
  return righe;
}

inline std::string S(const QString& s) { return s.toStdString(); }
