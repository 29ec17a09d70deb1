#include <gtest/gtest.h>

#include "core/base/Globali.h"
#include "core/log/TabellaQso.h"
#include "tests/core/AiutiDb.h"

using db::TipoCampo;

namespace {
const QStringList kComuni = {"ID",   "Date", "Time",   "Band", "Mode", "Call",
                             "RSTs", "RSTr", "Change", "QTH",  "Mult", "Points"};
}  // namespace

TEST(TabellaQso, CampiPerFineDelNome) {
  struct Caso {
    const char* nome;
    QStringList facoltativi;
  } casi[] = {
      {"TEST2005_cqww_hf", {"Zone"}},
      {"PROVA_CQWW_HF", {"Zone"}},
      {"TEST2005_SAmerican_HF", {"Zone"}},
      {"TEST2005_Wae_HF", {"ID2", "Mult2"}},
      {"TEST2005_Uba_HF", {"Prov"}},
      {"Copia_Uk_HF", {"Prov"}},
      {"TEST2005_Prov_50", {}},
      {"TEST2005_Wpx_HF", {}},
      {"TEST2005_Cqww_50", {}},
      {"TEST2005_Uk_DX", {}},
      {"Cqww_HFX", {}},
  };
  CartellaProva c;
  auto db = NuovoDb(c);
  for (const auto& caso : casi) {
    QString e;
    ASSERT_FALSE(CreaTabellaQso(*db, caso.nome, &e)) << caso.nome << ": " << S(e);
    const auto def = db->Definizione(caso.nome);
    ASSERT_TRUE(def) << caso.nome;
    EXPECT_EQ(NomiCampi(*def), kComuni + caso.facoltativi + QStringList{"State"}) << caso.nome;
    EXPECT_EQ(def->campi.back().dimensione, 40) << caso.nome;
    EXPECT_EQ(def->campoChiave, "ID") << caso.nome;
    for (size_t i = 12; i + 1 < def->campi.size(); ++i) {
      EXPECT_EQ(def->campi[i].tipo, TipoCampo::Text);
      EXPECT_EQ(def->campi[i].dimensione, 15);
      EXPECT_TRUE(def->campi[i].lunghezzaZero);
    }
  }
  EXPECT_EQ(db->Definizione("TEST2005_Wae_HF")->campi.size(), 15u);
  EXPECT_EQ(db->Definizione("TEST2005_Wae_HF")->IndiceCampo("State"), 14);
  EXPECT_EQ(db->Definizione("TEST2005_Wpx_HF")->campi.size(), 13u);
  EXPECT_EQ(db->Definizione("TEST2005_Wpx_HF")->IndiceCampo("State"), 12);
}

TEST(TabellaQso, TipiEDimensioniDeiCampiComuni) {
  CartellaProva c;
  auto db = NuovoDb(c);
  ASSERT_FALSE(CreaTabellaQso(*db, "TEST2005_Wpx_HF"));
  const auto def = *db->Definizione("TEST2005_Wpx_HF");
  const int dimensioni[] = {0, 15, 15, 4, 5, 20, 0, 0, 18, 7, 15, 10, 40};
  for (int i = 0; i < 13; ++i) {
    const auto& campo = def.campi[i];
    const TipoCampo atteso = i == 0               ? TipoCampo::Long
                             : (i == 6 || i == 7) ? TipoCampo::Integer
                                                  : TipoCampo::Text;
    EXPECT_EQ(campo.tipo, atteso) << S(campo.nome);
    EXPECT_EQ(campo.dimensione, dimensioni[i]) << S(campo.nome);
    EXPECT_EQ(campo.lunghezzaZero, atteso == TipoCampo::Text) << S(campo.nome);
  }
}

TEST(TabellaQso, NomeEsistenteFallisceELasciaLaTabella) {
  CartellaProva c;
  auto db = NuovoDb(c);
  QString e;
  ASSERT_FALSE(CreaTabellaQso(*db, "TEST2005_Cqww_HF"));
  auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
  ASSERT_TRUE(AggiungiQso(*rs, 1, "I1ABC"));
  const auto prima = db->Definizione("TEST2005_Cqww_HF");

  EXPECT_TRUE(CreaTabellaQso(*db, "test2005_cqww_hf", &e));
  EXPECT_FALSE(e.isEmpty());
  EXPECT_TRUE(CreaTabellaQso(*db, "TEST 2005.Wpx"));  // not a valid name for the store
  EXPECT_EQ(db->Tabelle(), QStringList({"TEST2005_Cqww_HF"}));
  EXPECT_EQ(db->Definizione("TEST2005_Cqww_HF")->campi, prima->campi);
  EXPECT_EQ(db->ApriTabella("TEST2005_Cqww_HF", &e)->RecordCount(), 1);
}

TEST(TabellaQso, RigheSpecialiERiservate) {
  struct Caso {
    QVariant call;
    bool cancellato, riservato;
  } casi[] = {
      {"Deleted QSO", true, false},
      {"deleted qso", true, false},
      {"DELETED QSO", true, false},
      {"No Assigned QRZ", false, true},
      {"no assigned qrz", false, true},
      {"Deleted QSO ", false, false},
      {"", false, false},
      {QVariant(), false, false},
      {"I1ABC", false, false},
  };
  for (const auto& caso : casi) {
    const std::string n = S(caso.call.toString());
    EXPECT_EQ(QsoCancellato(caso.call), caso.cancellato) << n;
    EXPECT_EQ(QrzNonAssegnato(caso.call), caso.riservato) << n;
    EXPECT_EQ(ChiamataSpeciale(caso.call), caso.cancellato || caso.riservato) << n;
    const std::optional<QString> cella =
        caso.call.isValid() ? std::optional<QString>(caso.call.toString()) : std::nullopt;
    EXPECT_EQ(QsoCancellato(cella), caso.cancellato) << n;
  }
  EXPECT_TRUE(PuntiDupe(QString("dupe")));
  EXPECT_FALSE(PuntiDupe(QVariant()));
  EXPECT_FALSE(PuntiDupe(std::optional<QString>()));

  // A reserved number holds ID and Call only; a deleted row empties the rest,
  // leaving the two numeric reports without a value.
  CartellaProva c;
  auto db = NuovoDb(c);
  QString e;
  ASSERT_FALSE(CreaTabellaQso(*db, "Log"));
  auto rs = db->ApriTabella("Log", &e);
  ASSERT_TRUE(rs->AddNew(&e) && rs->Imposta("ID", 1, &e) &&
              rs->Imposta("Call", TestoQrzNonAssegnato, &e) && rs->Update(&e))
      << S(e);
  ASSERT_TRUE(AggiungiQso(*rs, 2, "I2ABC"));
  ASSERT_TRUE(rs->Edit(&e));
  for (int i = 1; i < rs->FieldCount(); ++i)
    ASSERT_TRUE(rs->Imposta(i,
                            i == CampoQso::Call ? QVariant(TestoQsoCancellato)
                            : (i == CampoQso::RSTs || i == CampoQso::RSTr) ? QVariant()
                                                                           : QVariant(""),
                            &e))
        << S(e);
  ASSERT_TRUE(rs->Update(&e)) << S(e);
  EXPECT_FALSE(rs->Valore("RSTs").isValid());
  EXPECT_EQ(rs->Valore("State").toString(), "");
}

TEST(TabellaQso, CaricaLogMemoriaInOrdineDiIdEntroLeRighe) {
  CartellaProva c;
  auto db = NuovoDb(c);
  QString e;
  ASSERT_FALSE(CreaTabellaQso(*db, "TEST2005_Cqww_HF"));
  auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
  for (int id : {3, 1, 2, 10001, 10002})
    ASSERT_TRUE(AggiungiQso(*rs, id, QString("C%1").arg(id), "20", "CW", &e)) << S(e);
  rs->Seek(2);
  ASSERT_TRUE(rs->Edit(&e) && rs->Imposta("Zone", "15", &e) &&
              rs->Imposta("Mult", QVariant(), &e) && rs->Update(&e));
  ASSERT_TRUE(rs->Sort({"Call DESC"}, &e));  // not in ID order any more

  LogMemoria log;
  log.Imposta(1, LogMemoria::Molt, "vecchio");
  log.Imposta(3, LogMemoria::Nominativo, "DI UN ALTRO LOG");
  EXPECT_EQ(CaricaLogMemoria(log, *rs, "cqww"), 10002);
  EXPECT_EQ(log.Cella(0, LogMemoria::Nominativo), "C1");
  EXPECT_EQ(log.Cella(1, LogMemoria::Nominativo), "C2");
  EXPECT_EQ(log.Cella(1, LogMemoria::Banda), "20");
  EXPECT_EQ(log.Cella(1, LogMemoria::Modo), "CW");
  EXPECT_EQ(log.Cella(1, LogMemoria::Cambio), "15");
  EXPECT_FALSE(log.Cella(1, LogMemoria::Molt).has_value());  // NULL replaces what was there
  EXPECT_EQ(log.Cella(1, LogMemoria::Molt2), "15");
  EXPECT_EQ(log.Cella(2, LogMemoria::Molt), "");
  EXPECT_EQ(log.Cella(10000, LogMemoria::Nominativo), "C10001");
  EXPECT_EQ(log.Cella(3, LogMemoria::Nominativo), "DI UN ALTRO LOG");  // beyond this log

  // Column 5 comes from Zone for Cqww only, from Prov for Uba and Uk.
  LogMemoria altro;
  altro.Imposta(1, LogMemoria::Molt2, "resta");
  CaricaLogMemoria(altro, *rs, "SAmerican");
  EXPECT_EQ(altro.Cella(1, LogMemoria::Molt2), "resta");
  EXPECT_EQ(altro.Cella(1, LogMemoria::Nominativo), "C2");

  ASSERT_FALSE(CreaTabellaQso(*db, "TEST2005_Uk_HF"));
  auto uk = db->ApriTabella("TEST2005_Uk_HF", &e);
  ASSERT_TRUE(AggiungiQso(*uk, 1, "G0AAA"));
  ASSERT_TRUE(uk->Edit(&e) && uk->Imposta("Prov", "LN", &e) && uk->Update(&e));
  EXPECT_EQ(CaricaLogMemoria(altro, *uk, "UK"), 1);
  EXPECT_EQ(altro.Cella(0, LogMemoria::Molt2), "LN");

  auto vuoto = db->ApriTabella("TEST2005_Uk_HF", &e);
  vuoto->MoveFirst();
  ASSERT_TRUE(vuoto->Delete(&e)) << S(e);
  EXPECT_EQ(CaricaLogMemoria(altro, *vuoto, "Uk"), 0);
}

TEST(TabellaQso, LogMemoriaConfrontaSenzaMaiuscoleComeQt) {
  // The ASCII fast path and the texts it hands to Qt's case folding.
  const struct {
    const char* a;
    const char* b;
  } casi[] = {
      {"20m", "20M"},
      {"dl1abc", "DL1ABC"},
      {"cw", "CW"},
      {"Dupe", "dupe"},
      {"20m", "40m"},
      {"CW", "SSB"},
      {"I2ABC", "I2ABD"},
      {"", ""},
      {"@[`{", "@[`{"},
      {"@", "`"},
      {"[", "{"},
      {"Città", "CITTÀ"},
      {"Città", "CITTA"},
      {"straße", "STRASSE"},
      {"\xE2\x84\xAA", "k"},
      {"K", "\xE2\x84\xAA"},
      {"ABC\xC3\xA9", "abc\xC3\x89"},
  };
  for (const auto& c : casi) {
    const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
    EXPECT_EQ(LogMemoria::UgualeSenzaMaiuscole(a, b), a.compare(b, Qt::CaseInsensitive) == 0)
        << c.a << " / " << c.b;
  }
  LogMemoria lm;
  lm.Imposta(0, LogMemoria::Banda, QStringLiteral("20m"));
  EXPECT_TRUE(lm.Uguale(0, LogMemoria::Banda, "20M"));
  EXPECT_FALSE(lm.Uguale(1, LogMemoria::Banda, ""));  // no value equals nothing
}

TEST(TabellaQso, LogMemoriaCambiaVersioneAOgniScrittura) {
  // What a reader derived from the cells (the cluster's worked index) is kept
  // only while the version stays.
  LogMemoria lm, altra;
  EXPECT_NE(lm.Versione(), altra.Versione());
  auto v = lm.Versione();
  lm.Imposta(0, LogMemoria::Molt, QStringLiteral("DL"));
  EXPECT_NE(lm.Versione(), v);
  v = lm.Versione();
  lm.Svuota();
  EXPECT_NE(lm.Versione(), v);
  EXPECT_FALSE(lm.Cella(0, LogMemoria::Molt).has_value());
  v = lm.Versione();
  lm.Imposta(LogMemoria::Righe, LogMemoria::Molt, QStringLiteral("DL"));  // outside: no write
  EXPECT_EQ(lm.Versione(), v);
}
