// Whole-log recalculation on a real station database: the skeleton, its
// report, its failures, and the zone contests' own rules.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <map>
#include <set>

#include "LogProva.h"
#include "core/base/ValoreNumerico.h"
#include "scoring/CopiaSicurezza.h"
#include "scoring/Seriali.h"
#include "scoring/Zone.h"

namespace {

QString Vuoto(const QString& s) { return s == "-" ? QString() : s; }

struct RigaAttesa {
  QString call, banda, modo, cambio, punti, molt, zona, qth;
};

std::vector<RigaAttesa> LeggiFixture(const QString& nome) {
  QFile f(QStringLiteral(QUORVEL_DATI_TEST) + "/ricalcolo/" + nome);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
  std::vector<RigaAttesa> righe;
  for (const QByteArray& l : f.readAll().split('\n')) {
    if (l.trimmed().isEmpty() || l.startsWith('#')) continue;
    QStringList c;
    for (const QByteArray& p : l.split('|')) c << Vuoto(QString::fromUtf8(p.trimmed()));
    righe.push_back({c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]});
  }
  return righe;
}

void Riempi(LogProva& l, const std::vector<RigaAttesa>& righe) {
  // Stale results, which the run must replace everywhere.
  for (const auto& r : righe) l.Riga(r.call, r.banda, r.modo, r.cambio, "stale", "9");
}

const std::vector<QString> kDidascalieCqww = {
    "Creazione tabella di sicurezza",
    "Sto caricando le informazioni della tabella",
    "Controllo errori nella tabella",
    "Azzeramento punteggi e moltiplicatori",
    "Controllo dei nominativi doppi",
    "Ricalcolo prefissi e punteggi",
    "Ricalcolo zone",
    "Azzeramento moltiplicatori Dupe nella tabella",
    "Scrittura dei punti e moltiplicatori nella tabella",
    "Sto sommando punti e moltiplicatori",
};

TEST(Ricalcolo, CqwwTabellaERapportoComeLaFixture) {
  LogProva l("Cqww");
  const auto attese = LeggiFixture("LogCqww.txt");
  Riempi(l, attese);
  l.g.configurazione.Opzioni[0] = 0;
  ContestoRicalcolo c = l.Ricalcolo();
  ASSERT_TRUE(RicalcolaContest(c));

  for (size_t i = 0; i < attese.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    const RigaAttesa& a = attese[i];
    EXPECT_EQ(l.Testo(id, "Points"), a.punti) << "QSO " << id;
    EXPECT_EQ(l.Testo(id, "Mult"), a.molt) << "QSO " << id;
    EXPECT_EQ(l.Testo(id, "Zone"), a.zona) << "QSO " << id;
    EXPECT_EQ(l.Testo(id, "QTH"), a.qth) << "QSO " << id;
    EXPECT_EQ(l.g.logMemoria.Cella(static_cast<int>(i), LogMemoria::Molt), a.molt) << "QSO " << id;
  }
  EXPECT_EQ(l.Testo(1, "State"), "Fed. Rep. of Germany");
  EXPECT_EQ(l.Testo(8, "State"), "");

  const QByteArray rapporto = l.cartella.Leggi("Errori/Errori Contest Cqww.txt");
  QFile f(QStringLiteral(QUORVEL_DATI_TEST) + "/ricalcolo/Errori Contest Cqww.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> attese_righe = f.readAll().split('\n');
  const QList<QByteArray> righe = rapporto.split('\n');
  ASSERT_EQ(righe.size(), attese_righe.size()) << rapporto.toStdString();
  for (qsizetype i = 0; i < righe.size(); ++i) EXPECT_EQ(righe[i], attese_righe[i]) << "riga " << i;

  EXPECT_EQ(l.messaggi.mostrati, (std::vector<std::pair<int, int>>{{8, 7}}));
  EXPECT_EQ(l.riga.totaleMolt, "13");
  EXPECT_EQ(l.riga.totalePunti, "130");
  EXPECT_EQ(l.g.log.TotalePunti, 10);
  EXPECT_FALSE(l.db->EsisteTabella("Copia_Cqww_HF"));
  EXPECT_EQ(l.avanzamento.titolo, "Ricalcolo punteggi: Prova Cqww");
  EXPECT_EQ(l.avanzamento.etichette, kDidascalieCqww);
  EXPECT_EQ(l.avanzamento.massimo, 13);
  EXPECT_EQ(l.avanzamento.chiuso, 1);
  EXPECT_EQ(l.riga.chiusure, 1);
  EXPECT_TRUE(l.riga.grigliaAperta);
  // The worked list is refreshed with its option on for that once.
  EXPECT_EQ(l.riga.lavorati, 1);
  EXPECT_EQ(l.g.configurazione.Opzioni[0], 0);
}

TEST(Ricalcolo, CopiaEsistenteFermaTuttoConMessaggio7) {
  LogProva l("Cqww");
  l.Riga("DL1ABC", "20m", "CW", "014", "stale", "9");
  ASSERT_FALSE(CreaTabellaQso(*l.db, "Copia_Cqww_HF"));
  auto copia = l.db->ApriTabella("Copia_Cqww_HF", nullptr);
  QString e;
  ASSERT_TRUE(copia->AddNew(&e) && copia->Imposta("ID", 77, &e) && copia->Update(&e));
  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaCqww(c);
  EXPECT_EQ(l.messaggi.Codici(), std::vector<int>{7});
  EXPECT_EQ(l.Testo(1, "Points"), "9");
  EXPECT_EQ(l.Testo(1, "Mult"), "stale");
  ASSERT_TRUE(copia->Requery(&e));
  EXPECT_EQ(copia->RecordCount(), 1);
  EXPECT_EQ(l.avanzamento.chiuso, 1);
}

TEST(Ricalcolo, LaBarraAvanzaInOgniPasso) {
  LogProva l("Cqww");
  // More rows than the copy takes in one block, and some repeats.
  {
    db::Transazione t(*l.db);
    for (int i = 0; i < 1200; ++i)
      l.Riga(QStringLiteral("DL%1ABC").arg(i % 900), "20m", "CW", "14");
    ASSERT_TRUE(t.Conferma());
  }
  std::map<QString, std::set<int>> valori;
  l.avanzamento.suValore = [&](const QString& didascalia, int v) { valori[didascalia].insert(v); };
  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaCqww(c);
  ASSERT_EQ(l.messaggi.Codici(), std::vector<int>{8});
  // Every pass moves the bar through the rows, the copy included.
  for (const QString& d : kDidascalieCqww) {
    ASSERT_FALSE(valori[d].empty()) << d.toStdString();
    EXPECT_GE(*valori[d].rbegin(), 1199) << d.toStdString();
    EXPECT_GE(valori[d].size(), 3u) << d.toStdString();
  }
  // The copy was whole before the passes began, and went at the end.
  EXPECT_FALSE(l.db->EsisteTabella("Copia_Cqww_HF"));
}

TEST(Ricalcolo, SenzaProblemiMessaggio19ERapportoPrecedenteIntatto) {
  LogProva l("Cqww");
  l.cartella.Scrivi("Errori/Errori Contest Cqww.txt", "vecchio\r\n");
  l.Riga("DL1ABC", "20m", "CW", "014");
  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaCqww(c);
  EXPECT_EQ(l.messaggi.Codici(), std::vector<int>{19});
  EXPECT_EQ(l.cartella.Leggi("Errori/Errori Contest Cqww.txt"), "vecchio\r\n");
  EXPECT_EQ(l.Testo(1, "Points"), "1");

  // An empty log: nothing shown, nothing changed.
  LogProva vuoto("Cqww");
  ContestoRicalcolo cv = vuoto.Ricalcolo();
  RicalcolaCqww(cv);
  EXPECT_TRUE(vuoto.messaggi.mostrati.empty());
  EXPECT_EQ(vuoto.avanzamento.mostrato, 0);
}

TEST(Ricalcolo, ListaErroriDaNPiuUno) {
  for (int doppi : {1, 2}) {
    LogProva l("Cqww");
    // Ten rows with a zone outside 1..40: ten lines, plus one per repeat.
    for (int i = 0; i < 10; ++i)
      l.Riga(i <= doppi ? "DL1ABC" : QString("F%1AB").arg(i), "20m", "CW", "000", "stale", "9");
    ContestoRicalcolo c = l.Ricalcolo();
    RicalcolaCqww(c);
    if (doppi == 1) {
      EXPECT_EQ(l.messaggi.mostrati, (std::vector<std::pair<int, int>>{{8, 11}}));
      EXPECT_EQ(l.Testo(2, "Points"), "Dupe");
    } else {
      // The twelfth line does not fit: the run ends and the log is as it was.
      EXPECT_EQ(l.messaggi.mostrati, (std::vector<std::pair<int, int>>{{9, 11}}));
      EXPECT_EQ(l.Testo(2, "Points"), "9");
      EXPECT_EQ(l.g.logMemoria.Cella(1, LogMemoria::Molt), "stale");
      EXPECT_FALSE(l.db->EsisteTabella("Copia_Cqww_HF"));
      EXPECT_EQ(l.riga.lavorati, 1);
      EXPECT_EQ(l.avanzamento.chiuso, 1);
    }
  }
}

TEST(Ricalcolo, CartellaErroriMancanteMessaggio9) {
  LogProva l("Cqww");
  QDir(l.cartella.Percorso() + "/Errori").removeRecursively();
  l.Riga("Deleted QSO", "", "", "");
  l.Riga("DL1ABC", "20m", "CW", "014", "stale", "9");
  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaCqww(c);
  EXPECT_EQ(l.messaggi.mostrati, (std::vector<std::pair<int, int>>{{9, 1}}));
  EXPECT_EQ(l.Testo(2, "Mult"), "stale");
  EXPECT_FALSE(l.db->EsisteTabella("Copia_Cqww_HF"));
}

// A write-back that fails part way is rolled back whole, and LogMemoria goes
// back with it: the multipliers, and the exchanges Ref rewrites (5 as 005).
TEST(Ricalcolo, ScritturaFallitaLasciaLogMemoriaComeLaTabella) {
  LogProva l("Ref");
  l.Riga("F5ABC", "20m", "CW", "5", "stale", "9");
  l.Riga("F6XYZ", "40m", "CW", "7", "stale", "9");
  l.Riga("F8ZZZ", "80m", "CW", "12", "stale", "9");
  QString e;
  ASSERT_GE(l.db->Esegui("CREATE TRIGGER rifiuta BEFORE UPDATE ON " +
                             db::Database::Identificatore(l.tabella) +
                             " WHEN OLD.ID = 3 BEGIN SELECT RAISE(ABORT, 'disco guasto'); END",
                         {}, &e),
            0)
      << e.toStdString();
  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaRef(c);
  EXPECT_EQ(l.messaggi.mostrati, (std::vector<std::pair<int, int>>{{9, 0}}));
  // The table as the file holds it.
  const auto tabella = l.db->ApriTabella(l.tabella, &e);
  ASSERT_TRUE(tabella) << e.toStdString();
  const int iChange = tabella->IndiceCampo("Change"), iMult = tabella->IndiceCampo("Mult");
  const char* cambi[] = {"5", "7", "12"};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(tabella->ValoreRiga(r, iChange).toString(), cambi[r]);
    EXPECT_EQ(tabella->ValoreRiga(r, iMult).toString(), "stale");
    EXPECT_EQ(l.g.logMemoria.Cella(r, LogMemoria::Cambio).value_or("~").toStdString(), cambi[r]);
    EXPECT_EQ(l.g.logMemoria.Cella(r, LogMemoria::Molt).value_or("~").toStdString(), "stale");
  }
  EXPECT_FALSE(l.db->EsisteTabella("Copia_Ref_HF"));
}

TEST(Ricalcolo, NumeriNonConsecutiviNonVengonoRiscritti) {
  LogProva l("Cqww");
  l.Riga("DL1ABC", "20m", "CW", "014", "stale", "9");
  QString e;
  ASSERT_TRUE(l.rs->AddNew(&e) && l.rs->Imposta("ID", 5, &e) && l.rs->Imposta("Call", "F5AB", &e) &&
              l.rs->Imposta("Points", "9", &e) && l.rs->Update(&e));
  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaCqww(c);
  EXPECT_EQ(l.messaggi.Codici(), std::vector<int>{9});
  EXPECT_EQ(l.Testo(1, "Points"), "9");
  EXPECT_FALSE(l.db->EsisteTabella("Copia_Cqww_HF"));
}

TEST(Ricalcolo, LogDiUnaRiga) {
  LogProva l("Cqww");
  l.Riga("K1ABC", "20m", "CW", "005", "stale", "9");
  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaCqww(c);
  EXPECT_EQ(l.Testo(1, "Points"), "3");
  EXPECT_EQ(l.Testo(1, "Mult"), "K");
  EXPECT_EQ(l.Testo(1, "Zone"), "1");
  EXPECT_EQ(l.messaggi.Codici(), std::vector<int>{19});
}

TEST(Ricalcolo, SAmericanPaesePerBandaZonaPerBandaEModo) {
  LogProva l("SAmerican");
  l.g.log.BandaCorrente = "15m";
  ASSERT_EQ(l.Salva("PY1AA", "11"), EsitoRegistrazione::Registrato);
  l.g.log.ModoCorrente = "SSB";
  ASSERT_EQ(l.Salva("PY2BB", "11"), EsitoRegistrazione::Registrato);
  ASSERT_EQ(l.Salva("IT9ABC", "15"), EsitoRegistrazione::Registrato);
  // Live: two countries, one zone.
  EXPECT_EQ(l.Testo(2, "Mult"), "PY");
  EXPECT_EQ(l.Testo(2, "Zone"), "");
  EXPECT_EQ(l.Testo(3, "QTH"), "I");

  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaSAmerican(c);
  EXPECT_EQ(l.Testo(1, "Mult"), "PY");
  EXPECT_EQ(l.Testo(2, "Mult"), "");
  EXPECT_EQ(l.Testo(1, "Zone"), "1");
  EXPECT_EQ(l.Testo(2, "Zone"), "1");
  EXPECT_EQ(l.Testo(1, "Points"), "5");
  EXPECT_EQ(l.Testo(3, "Points"), "");
  EXPECT_EQ(l.Testo(3, "Mult"), "I");
  EXPECT_EQ(l.cartella.Leggi("Errori/Errori Contest SAmerican.txt"),
            QString("Qso n° 3 = Nessun punteggio assegnato a questo QSO, stazione stesso "
                    "Country\r\n")
                .toLatin1());
}

TEST(Ricalcolo, IaruZonaRicevutaComeTestoEMoltiplicatoreComeScritto) {
  LogProva l("Iaru");
  ASSERT_EQ(l.Salva("DL1ABC", "028"), EsitoRegistrazione::Registrato);
  ASSERT_EQ(l.Salva("DL2ABC", "28"), EsitoRegistrazione::Registrato);
  ASSERT_EQ(l.Salva("OH2AA", "ARI"), EsitoRegistrazione::Registrato);
  ASSERT_EQ(l.Salva("XX1AA", "14"), EsitoRegistrazione::Registrato);
  ASSERT_EQ(l.Salva("K1ABC", "8"), EsitoRegistrazione::Registrato);
  // Live: the zones looked up are equal, one point; "28" is the multiplier.
  EXPECT_EQ(l.Testo(1, "Points"), "1");
  EXPECT_EQ(l.Testo(1, "Mult"), "28");

  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaIaru(c);
  struct Atteso {
    const char* punti;
    const char* molt;
  } attesi[] = {{"3", "028"}, {"1", ""}, {"1", "ARI"}, {"", ""}, {"5", "8"}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(l.Testo(i + 1, "Points"), attesi[i].punti) << "QSO " << i + 1;
    EXPECT_EQ(l.Testo(i + 1, "Mult"), attesi[i].molt) << "QSO " << i + 1;
  }
  EXPECT_EQ(l.cartella.Leggi("Errori/Errori Contest Iaru.txt"),
            QString("Qso n° 4 = Non è stato possibile trovare il country per il nominativo\r\n")
                .toLatin1());
  EXPECT_EQ(l.messaggi.mostrati, (std::vector<std::pair<int, int>>{{8, 1}}));
}

// A run killed while it writes the log back leaves the log as it was; its
// safety copy stays and stops the next run with message 7.
TEST(RicalcoloDeathTest, InterrottoDuranteLaScrittura) {
  LogProva l("Cqww");
  for (int i = 0; i < 40; ++i) l.Riga(QString("DL%1AB").arg(i), "20m", "CW", "014", "stale", "9");
  const QString file = l.db->Percorso();
  // The child opens the file on its own: no connection crosses the fork.
  l.rs.reset();
  l.db->Chiudi();
  auto interrotto = [&]() {
    QString e;
    auto db = db::Database::Apri(file, &e);
    auto rs = db->ApriTabella(l.tabella, &e);
    l.avanzamento.suValore = [](const QString& didascalia, int valore) {
      if (didascalia.startsWith("Scrittura") && valore == 20) _exit(3);
    };
    ContestoRicalcolo c{l.g, l.percorsi, *db, *rs, l.riga, l.messaggi, l.avanzamento, l.ricerca};
    RicalcolaCqww(c);
    _exit(0);
  };
  EXPECT_EXIT(interrotto(), ::testing::ExitedWithCode(3), "");

  QString e;
  l.db = db::Database::Apri(file, &e);
  ASSERT_TRUE(l.db) << e.toStdString();
  l.rs = l.db->ApriTabella(l.tabella, &e);
  for (int id = 1; id <= 40; ++id) {
    EXPECT_EQ(l.Testo(id, "Points"), "9") << id;
    EXPECT_EQ(l.Testo(id, "Mult"), "stale") << id;
  }
  ASSERT_TRUE(l.db->EsisteTabella("Copia_Cqww_HF"));
  EXPECT_EQ(l.db->ApriTabella("Copia_Cqww_HF", &e)->RecordCount(), 40);
  ContestoRicalcolo c = l.Ricalcolo();
  RicalcolaCqww(c);
  EXPECT_EQ(l.messaggi.Codici(), std::vector<int>{7});
}

}  // namespace

TEST(Ricalcolo, LaCopiaDiUnLogDefinitoAltrimentiVaPerPosizione) {
  // A log of an older version, made before Cqww logs had their Zone: one
  // field fewer than the copy, so that State stands where the copy has Zone.
  LogProva l("Cqww");
  db::DefTabella vecchio = DefinizioneTabellaQso("VECCHIO2001_Cqww_HF");
  const int zona = vecchio.IndiceCampo("Zone");
  ASSERT_GE(zona, 0);
  vecchio.campi.erase(vecchio.campi.begin() + zona);
  ASSERT_TRUE(l.db->CreaTabella(vecchio, nullptr));
  auto rs = l.db->ApriTabella("VECCHIO2001_Cqww_HF", nullptr);
  QString e;
  ASSERT_TRUE(rs->AddNew(&e) && rs->Imposta("ID", 1, &e) && rs->Imposta("Call", "DL1ABC", &e) &&
              rs->Imposta("State", "Germania", &e) && rs->Update(&e));
  ASSERT_FALSE(CreaTabellaQso(*l.db, "Copia_Cqww_HF"));
  ASSERT_TRUE(CopiaRighe(*l.db, *rs, "Copia_Cqww_HF", &e)) << e.toStdString();
  auto copia = l.db->ApriTabella("Copia_Cqww_HF", nullptr);
  ASSERT_EQ(copia->RecordCount(), 1);
  EXPECT_EQ(copia->ValoreRiga(0, CampoQso::Call).toString(), "DL1ABC");
  // Field k into field k, whatever the names.
  EXPECT_EQ(copia->ValoreRiga(0, zona).toString(), "Germania");
  EXPECT_EQ(copia->ValoreRiga(0, copia->FieldCount() - 1).toString(), "");
}
