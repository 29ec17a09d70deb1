// Compaction, repair and renaming of closed database files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "tests/core/AiutiDb.h"

using db::Database;

namespace {

constexpr int kRighe = 2000;

QString CallDi(int id) { return QString("IK%1ABC").arg(id); }

// A station database with one full log table and a property, closed.
void CreaLog(const QString& percorso, int righe = kRighe) {
  QString e;
  auto db = Database::Crea(percorso, &e);
  ASSERT_TRUE(db) << S(e);
  ASSERT_TRUE(db->ImpostaProprieta("V1xNullBehavior", false, &e));
  ASSERT_FALSE(CreaTabellaQso(*db, "TEST2005_Cqww_HF"));
  ASSERT_FALSE(CreaTabellaQso(*db, "Vuota_HF"));
  auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
  db::Transazione t(*db);
  for (int id = 1; id <= righe; ++id) ASSERT_TRUE(AggiungiQso(*rs, id, CallDi(id)));
  ASSERT_TRUE(t.Conferma(&e)) << S(e);
}

std::map<int, QString> Righe(Database& db) {
  QString e;
  std::map<int, QString> m;
  auto rs = db.ApriTabella("TEST2005_Cqww_HF", &e);
  EXPECT_TRUE(rs) << S(e);
  if (!rs) return m;
  for (int i = 0; i < rs->RecordCount(); ++i)
    m[rs->ValoreRiga(i, CampoQso::ID).toInt()] = rs->ValoreRiga(i, CampoQso::Call).toString();
  return m;
}

QStringList FileNellaCartella(const QString& cartella) {
  return QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Overwrites one page of an object (the table or its primary index) with
// bytes that are no b-tree page at all.
void DanneggiaPagina(const QString& file, const QString& oggetto) {
  QString e;
  int pagina = 0, dimensione = 0;
  {
    auto db = Database::Apri(file, &e);
    ASSERT_TRUE(db) << S(e);
    auto foglie = db->ApriSelect(
        "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno", {oggetto},
        &e);
    ASSERT_TRUE(foglie) << S(e);
    ASSERT_GT(foglie->RecordCount(), 4) << S(oggetto);
    pagina = foglie->ValoreRiga(foglie->RecordCount() / 2, 0).toInt();
    dimensione = db->ApriSelect("PRAGMA page_size", {}, &e)->Valore(0).toInt();
  }
  ASSERT_FALSE(QFileInfo::exists(file + "-wal"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(qint64(pagina - 1) * dimensione));
  f.write(QByteArray(dimensione, '\xff'));
}

}  // namespace

TEST(Compattazione, RiscriveSenzaSpazioLiberoEConservaTutto) {
  CartellaProva c;
  const QString sorgente = c.Percorso() + "/DB1.MDB", destinazione = c.Percorso() + "/IK0XYZ";
  CreaLog(sorgente);
  QString e;
  {
    auto db = Database::Apri(sorgente, &e);
    ASSERT_GT(db->Esegui("DELETE FROM TEST2005_Cqww_HF WHERE ID > 100", {}, &e), 0);
  }
  const qint64 prima = QFileInfo(sorgente).size();
  ASSERT_TRUE(db::CompattaDatabase(sorgente, destinazione, &e)) << S(e);
  EXPECT_LT(QFileInfo(destinazione + ".mdb").size(), prima / 2);
  EXPECT_EQ(FileNellaCartella(c.Percorso()), QStringList({"DB1.MDB", "IK0XYZ.mdb"}));

  auto compattato = Database::Apri(destinazione, &e);
  ASSERT_TRUE(compattato) << S(e);
  EXPECT_EQ(compattato->Tabelle(), QStringList({"TEST2005_Cqww_HF", "Vuota_HF"}));
  EXPECT_EQ(compattato->Definizione("TEST2005_Cqww_HF")->campi,
            DefinizioneTabellaQso("TEST2005_Cqww_HF").campi);
  EXPECT_EQ(compattato->Definizione("TEST2005_Cqww_HF")->campoChiave, "ID");
  EXPECT_EQ(compattato->Proprieta("V1xNullBehavior"), std::optional<bool>(false));
  const auto righe = Righe(*compattato);
  ASSERT_EQ(righe.size(), 100u);
  EXPECT_EQ(righe.at(100), CallDi(100));
}

TEST(Compattazione, RifiutaDestinazioneEsistenteOSorgenteMancante) {
  CartellaProva c;
  const QString sorgente = c.Percorso() + "/DB1.MDB";
  CreaLog(sorgente, 10);
  c.Scrivi("Occupato.mdb", "non toccare");
  QString e;
  EXPECT_FALSE(db::CompattaDatabase(sorgente, c.Percorso() + "/Occupato", &e));
  EXPECT_TRUE(e.contains("esiste")) << S(e);
  EXPECT_EQ(c.Leggi("Occupato.mdb"), "non toccare");
  EXPECT_FALSE(db::CompattaDatabase(c.Percorso() + "/Manca", c.Percorso() + "/Nuovo", &e));
  EXPECT_FALSE(QFileInfo::exists(c.Percorso() + "/Nuovo.mdb"));
  EXPECT_EQ(FileNellaCartella(c.Percorso()), QStringList({"DB1.MDB", "Occupato.mdb"}));
}

TEST(Riparazione, DatabaseIntegroRestaComE) {
  CartellaProva c;
  const QString file = c.Percorso() + "/IK0XYZ.mdb";
  CreaLog(file, 50);
  const QByteArray prima = c.Leggi("IK0XYZ.mdb");
  QString e, rapporto;
  ASSERT_TRUE(db::RiparaDatabase(c.Percorso() + "/IK0XYZ", &e, &rapporto)) << S(e);
  EXPECT_TRUE(rapporto.contains("integro")) << S(rapporto);
  EXPECT_EQ(c.Leggi("IK0XYZ.mdb"), prima);
}

TEST(Riparazione, RecuperaLeRigheLeggibiliInUnFileSano) {
  struct Caso {
    const char* danno;
    QString oggetto;
    bool righePerse;
  } casi[] = {
      {"pagina di dati", "TEST2005_Cqww_HF", true},
      {"pagina dell'indice", "PrimaryKey_TEST2005_Cqww_HF", false},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.danno);
    CartellaProva c;
    const QString file = c.Percorso() + "/IK0XYZ.mdb";
    CreaLog(file);
    DanneggiaPagina(file, caso.oggetto);
    QString e;
    {
      auto danneggiato = Database::Apri(file, &e);
      ASSERT_TRUE(danneggiato) << S(e);
      auto controllo = danneggiato->ApriSelect("PRAGMA integrity_check", {}, &e);
      ASSERT_FALSE(controllo && controllo->Valore(0).toString() == "ok");
    }

    QString rapporto;
    ASSERT_TRUE(db::RiparaDatabase(file, &e, &rapporto)) << S(e);
    EXPECT_TRUE(rapporto.contains("riparato")) << S(rapporto);
    EXPECT_EQ(FileNellaCartella(c.Percorso()), QStringList({"IK0XYZ.mdb"}));

    auto db = Database::Apri(file, &e);
    ASSERT_TRUE(db) << S(e);
    EXPECT_EQ(db->ApriSelect("PRAGMA integrity_check", {}, &e)->Valore(0).toString(), "ok");
    EXPECT_EQ(db->Tabelle(), QStringList({"TEST2005_Cqww_HF", "Vuota_HF"}));
    EXPECT_EQ(db->Definizione("TEST2005_Cqww_HF")->campoChiave, "ID");
    EXPECT_EQ(db->Proprieta("V1xNullBehavior"), std::optional<bool>(false));
    const auto righe = Righe(*db);
    for (const auto& [id, call] : righe) EXPECT_EQ(call, CallDi(id));
    if (caso.righePerse) {
      // One page of a few dozen rows is lost; the rows on both sides of it survive.
      EXPECT_LT(righe.size(), size_t(kRighe));
      EXPECT_GT(righe.size(), size_t(kRighe - 200));
      EXPECT_TRUE(righe.count(1) && righe.count(kRighe));
      EXPECT_TRUE(rapporto.contains("persi")) << S(rapporto);
    } else {
      EXPECT_EQ(righe.size(), size_t(kRighe));
    }
    // The repaired log takes new QSOs and keeps its key unique.
    auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
    EXPECT_TRUE(AggiungiQso(*rs, kRighe + 1, "NUOVO"));
    EXPECT_FALSE(AggiungiQso(*rs, 1, "DOPPIO"));
  }
}

TEST(Riparazione, FileIrrecuperabileLasciatoComE) {
  CartellaProva c;
  const QString file = c.Percorso() + "/IK0XYZ.mdb";
  CreaLog(file, 50);
  // The first page holds the header and the list of tables.
  QByteArray dati = c.Leggi("IK0XYZ.mdb");
  dati.replace(0, 4096, QByteArray(4096, '\x5a'));
  c.Scrivi("IK0XYZ.mdb", dati);
  QString e;
  EXPECT_FALSE(db::RiparaDatabase(file, &e));
  EXPECT_FALSE(e.isEmpty());
  EXPECT_EQ(c.Leggi("IK0XYZ.mdb"), dati);
  EXPECT_EQ(FileNellaCartella(c.Percorso()), QStringList({"IK0XYZ.mdb"}));
  EXPECT_FALSE(db::RiparaDatabase(c.Percorso() + "/Manca", &e));
}

TEST(Rinomina, PortaConSeLeScrittureRimasteNelLog) {
  CartellaProva c;
  const QString file = c.Percorso() + "/IK0XYZ.mdb";
  CreaLog(file, 10);
  QString e;
  auto db = Database::Apri(file, &e);
  auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
  ASSERT_TRUE(AggiungiQso(*rs, 11, "ULTIMO"));
  // What a program killed now leaves on disk: the file and its write-ahead log.
  ASSERT_TRUE(QFileInfo(file + "-wal").size() > 0);
  ASSERT_TRUE(QFile::copy(file, c.Percorso() + "/Copia.mdb"));
  ASSERT_TRUE(QFile::copy(file + "-wal", c.Percorso() + "/Copia.mdb-wal"));
  db.reset();

  ASSERT_TRUE(db::RinominaDatabase(c.Percorso() + "/Copia", c.Percorso() + "/DB1.MDB", &e)) << S(e);
  EXPECT_FALSE(QFileInfo::exists(c.Percorso() + "/Copia.mdb"));
  EXPECT_FALSE(QFileInfo::exists(c.Percorso() + "/Copia.mdb-wal"));
  auto rinominato = Database::Apri(c.Percorso() + "/DB1.MDB", &e);
  ASSERT_TRUE(rinominato) << S(e);
  EXPECT_EQ(Righe(*rinominato).at(11), "ULTIMO");
  EXPECT_FALSE(db::RinominaDatabase(c.Percorso() + "/DB1.MDB", file, &e));
  EXPECT_TRUE(QFileInfo::exists(c.Percorso() + "/DB1.MDB"));
}
