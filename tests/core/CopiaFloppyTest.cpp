#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/impostazioni/Stazione.h"
#include "core/progetto/CopiaFloppy.h"
#include "tests/core/AiutiDb.h"

namespace {

const QString kCall = "IK0XYZ";

// A program folder with the station database and, when asked, drive A:.
struct Programma {
  CartellaProva c;
  Percorsi p{c.Percorso()};
  explicit Programma(bool floppy = true) {
    QDir().mkpath(c.Percorso() + "/Database");
    if (floppy) QDir().mkpath(c.Percorso() + "/A");
    QString e;
    auto db = db::Database::Crea(Stazione(), &e);
    EXPECT_TRUE(db) << S(e);
  }
  QString Stazione() const { return PercorsoDatabaseStazione(p, kCall); }
  QString Floppy() const { return c.Percorso() + "/A/" + kCall + ".mdb"; }
};

// Creates a log table in `file` with `n` QSOs (the second one deleted, fields NULL).
void CreaLog(const QString& file, const QString& tabella, int n) {
  QString e;
  auto db = QFileInfo::exists(file) ? db::Database::Apri(file, &e) : db::Database::Crea(file, &e);
  ASSERT_TRUE(db) << S(e);
  ASSERT_FALSE(CreaTabellaQso(*db, tabella, &e)) << S(e);
  auto rs = db->ApriDynaset(tabella, &e);
  ASSERT_TRUE(rs) << S(e);
  for (int i = 1; i <= n; ++i) {
    if (i == 2) {
      ASSERT_TRUE(rs->AddNew(&e) && rs->Imposta("ID", i, &e) &&
                  rs->Imposta("Call", "Deleted QSO", &e) && rs->Update(&e))
          << S(e);
    } else {
      ASSERT_TRUE(AggiungiQso(*rs, i, QString("I%1ABC").arg(i), "20", "CW", &e)) << S(e);
    }
  }
}

CopiaFloppy::Esito Esegui(CopiaFloppy& c, QString* errore) {
  while (!c.Finita()) {
    const auto esito = c.Avanza(errore);
    if (esito != CopiaFloppy::Esito::Fatto) return esito;
  }
  return CopiaFloppy::Esito::Fatto;
}

}  // namespace

TEST(CopiaFloppy, SuFloppyPortaTuttoLaTabellaEUnaSecondaVoltaFallisce) {
  Programma pr;
  CreaLog(pr.Stazione(), "TEST2005_Cqww_HF", 3);
  CreaLog(pr.Stazione(), "TEST2005_Wpx_HF", 1);
  QString e;
  auto c = CopiaFloppy::SuFloppy(pr.p, kCall, pr.Stazione(), "TEST2005_Cqww_HF");
  ASSERT_EQ(Esegui(c, &e), CopiaFloppy::Esito::Fatto) << S(e);
  const auto righe = RigheTabella(pr.Floppy(), "TEST2005_Cqww_HF");
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe, RigheTabella(pr.Stazione(), "TEST2005_Cqww_HF"));
  EXPECT_FALSE(righe[1][CampoQso::Date].isValid()) << "an empty field stays without a value";

  // The floppy already holds the station database: the creation fails, again on Retry.
  auto seconda = CopiaFloppy::SuFloppy(pr.p, kCall, pr.Stazione(), "TEST2005_Wpx_HF");
  for (int tentativo = 0; tentativo < 2; ++tentativo) {
    e.clear();
    EXPECT_EQ(seconda.Avanza(&e), CopiaFloppy::Esito::Errore);
    EXPECT_EQ(seconda.NumeroErrore(), ErroreCreaDatabase);
    EXPECT_TRUE(e.contains("esiste")) << S(e);
  }
  auto db = db::Database::Apri(pr.Floppy(), &e);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Tabelle(), QStringList({"TEST2005_Cqww_HF"}));
}

TEST(CopiaFloppy, RiprovaRipeteIlPassoFallito) {
  Programma pr(false);  // no disk in drive A:
  CreaLog(pr.Stazione(), "TEST2005_Cqww_HF", 2);
  auto c = CopiaFloppy::SuFloppy(pr.p, kCall, pr.Stazione(), "TEST2005_Cqww_HF");
  QString e;
  EXPECT_EQ(c.Avanza(&e), CopiaFloppy::Esito::Errore);
  EXPECT_EQ(c.NumeroErrore(), ErroreCreaDatabase);
  QDir().mkpath(pr.c.Percorso() + "/a");  // the disk goes in (any case of the name)
  ASSERT_EQ(Esegui(c, &e), CopiaFloppy::Esito::Fatto) << S(e);
  EXPECT_EQ(RigheTabella(pr.c.Percorso() + "/a/" + kCall + ".mdb", "TEST2005_Cqww_HF").size(), 2u);
}

TEST(CopiaFloppy, DaFloppyUnLogSenzaFamigliaDiventaHf) {
  Programma pr;
  CreaLog(pr.Floppy(), "OLD2001_Wpx", 3);
  QString e;
  auto c = CopiaFloppy::DaFloppy(pr.p, kCall, pr.Floppy(), "OLD2001_Wpx");
  EXPECT_EQ(c.TabellaDestinazione(), "OLD2001_Wpx_HF");
  ASSERT_EQ(Esegui(c, &e), CopiaFloppy::Esito::Fatto) << S(e);
  EXPECT_EQ(RigheTabella(pr.Stazione(), "OLD2001_Wpx_HF"),
            RigheTabella(pr.Floppy(), "OLD2001_Wpx"));
  EXPECT_EQ(RigheTabella(pr.Stazione(), "OLD2001_Wpx_HF").size(), 3u);
}

TEST(CopiaFloppy, DaFloppyUnNomeEsistenteNonCopiaNulla) {
  Programma pr;
  CreaLog(pr.Stazione(), "TEST2005_Cqww_HF", 1);
  CreaLog(pr.Floppy(), "test2005_cqww_hf", 3);
  const auto prima = RigheTabella(pr.Stazione(), "TEST2005_Cqww_HF");
  QString e;
  auto c = CopiaFloppy::DaFloppy(pr.p, kCall, pr.Floppy(), "test2005_cqww_hf");
  EXPECT_EQ(Esegui(c, &e), CopiaFloppy::Esito::TabellaEsistente);
  EXPECT_TRUE(c.Finita());
  EXPECT_EQ(RigheTabella(pr.Stazione(), "TEST2005_Cqww_HF"), prima);
}

TEST(CopiaFloppy, RigheCopiateTutteONessuna) {
  CartellaProva c;
  auto db = NuovoDb(c);
  db::DefTabella da;
  da.nome = "Da";
  da.campoChiave = "ID";
  da.Campo("ID", db::TipoCampo::Long).Campo("Call", db::TipoCampo::Text, 20);
  db::DefTabella a = da;
  a.nome = "A";
  a.campi[1].dimensione = 6;
  QString e;
  ASSERT_TRUE(db->CreaTabella(da, &e) && db->CreaTabella(a, &e)) << S(e);
  ASSERT_EQ(db->Esegui("INSERT INTO Da VALUES (1, 'I1ABC'), (2, 'IK0XYZABC')", {}, &e), 2) << S(e);
  EXPECT_FALSE(CopiaRigheTabella(*db, "Da", *db, "A", &e));
  EXPECT_FALSE(e.isEmpty());
  auto rs = db->ApriDynaset("A", &e);
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 0) << "the first row is not left behind";
}

// An old Cqww log without its family suffix has no Zone field; arriving as
// ..._Cqww_HF it gains one, and its State must stay State.
TEST(CopiaFloppy, DaFloppyICampiVannoPerNome) {
  Programma pr;
  CreaLog(pr.Floppy(), "OLD2001_Cqww", 1);
  QString e;
  {
    auto db = db::Database::Apri(pr.Floppy(), &e);
    auto rs = db->ApriDynaset("OLD2001_Cqww", &e);
    rs->MoveFirst();
    ASSERT_TRUE(rs->Edit(&e) && rs->Imposta("State", "Federal Republic of Germany", &e) &&
                rs->Update(&e))
        << S(e);
  }
  auto c = CopiaFloppy::DaFloppy(pr.p, kCall, pr.Floppy(), "OLD2001_Cqww");
  ASSERT_EQ(Esegui(c, &e), CopiaFloppy::Esito::Fatto) << S(e);
  auto db = db::Database::Apri(pr.Stazione(), &e);
  auto rs = db->ApriDynaset("OLD2001_Cqww_HF", &e);
  ASSERT_TRUE(rs);
  ASSERT_EQ(rs->RecordCount(), 1);
  rs->MoveFirst();
  EXPECT_EQ(rs->Valore("State").toString(), "Federal Republic of Germany");
  EXPECT_FALSE(rs->Valore("Zone").isValid());
  EXPECT_EQ(rs->Valore("Call").toString(), "I1ABC");
}
