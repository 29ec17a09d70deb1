#include "FixtureRicalcolo.h"

#include <gtest/gtest.h>

#include <QFile>

#include "LogProva.h"
#include "ProvaContest.h"
#include "core/base/Codifica.h"
#include "core/riferimenti/TrattiContest.h"

namespace {

std::string S(const QString& s) { return s.toStdString(); }

QString Vuoto(const QString& s) { return s == "-" ? QString() : s; }

QStringList Celle(const QString& parte) {
  QStringList c;
  for (const QString& p : parte.split(u'|')) c << p.trimmed();
  return c;
}

struct Fixture {
  QString mio = QStringLiteral("IK8ABC"), mioLocator = QStringLiteral("JN61FV");
  bool definizione = false;
  std::vector<std::pair<QString, QString>> lista;
  std::vector<QStringList> paesi;
  QString totalePunti, totaleMolt;
  QStringList ingressi, uscite;
  std::vector<QStringList> dati, attesi;
  QStringList rapporto;
};

Fixture Leggi(const QString& file) {
  Fixture f;
  QFile in(QStringLiteral(QUORVEL_DATI_TEST) + "/ricalcolo/" + file);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << S(file);
  for (const QString& riga : QString::fromUtf8(in.readAll()).split(u'\n')) {
    const QString l = riga.trimmed();
    if (l.isEmpty() || l.startsWith(u'#')) continue;
    if (l.startsWith(QLatin1String("> "))) {
      f.rapporto << l.mid(2);
    } else if (l.startsWith(u'@')) {
      const QString chiave = l.section(u' ', 0, 0);
      const QString resto = l.section(u' ', 1).trimmed();
      if (chiave == "@stazione") {
        f.mio = resto.section(u' ', 0, 0);
        f.mioLocator = resto.section(u' ', 1, 1);
      } else if (chiave == "@definizione") {
        f.definizione = true;
      } else if (chiave == "@lista") {
        for (const QString& v : resto.split(u'|'))
          f.lista.push_back({v.section(u';', 0, 0).trimmed(), v.section(u';', 1).trimmed()});
      } else if (chiave == "@paese") {
        f.paesi.push_back(resto.split(u';'));
      } else if (chiave == "@totali") {
        f.totalePunti = resto.section(u' ', 0, 0);
        f.totaleMolt = resto.section(u' ', 1, 1);
      } else if (chiave == "@colonne") {
        const qsizetype freccia = resto.indexOf(QLatin1String("=>"));
        f.ingressi = Celle(resto.left(freccia));
        f.uscite = Celle(resto.mid(freccia + 2));
      } else {
        ADD_FAILURE() << "unknown line " << S(l);
      }
    } else {
      const qsizetype freccia = l.indexOf(QLatin1String("=>"));
      const QStringList a = Celle(l.left(freccia)), b = Celle(l.mid(freccia + 2));
      if (freccia < 0 || a.size() != f.ingressi.size() || b.size() != f.uscite.size()) {
        ADD_FAILURE() << "row that does not fit the columns: " << S(l);
        continue;
      }
      f.dati.push_back(a);
      f.attesi.push_back(b);
    }
  }
  return f;
}

}  // namespace

void VerificaFixtureRicalcolo(const QString& codice, const QString& file, bool colonna5) {
  SCOPED_TRACE(S(codice + " " + file));
  const Fixture f = Leggi(file);
  const TrattiContest& tratti = Tratti(codice);
  const bool senzaMolt = tratti.Ha(SenzaMoltiplicatori);
  LogProva l(codice, QLatin1String(tratti.famiglia));
  PaesiDiProva(l.ricerca);
  for (const QStringList& p : f.paesi) l.ricerca.Aggiungi(p[0], p[1], p[2], p[3], p[4], p[5]);
  if (f.definizione)
    CaricaDefinizione(l.g);
  else
    ImpostaLista(l.g.contest, f.lista);
  l.g.stazione.MioNominativo = f.mio;
  l.g.stazione.MioLocator = f.mioLocator;
  l.g.configurazione.Opzioni[0] = 0;

  // The rows as an import leaves them, with stale results which the run must
  // replace everywhere (Mult stays empty for the contests without
  // multipliers, as their saves leave it).
  QString e;
  for (size_t i = 0; i < f.dati.size(); ++i) {
    const QStringList& d = f.dati[i];
    bool ok = l.rs->AddNew(&e) && l.rs->Imposta("ID", static_cast<int>(i) + 1, &e);
    const struct {
      const char* campo;
      const char* valore;
    } stantii[] = {
        {"Mult", senzaMolt ? "" : "stale"}, {"Points", "9"}, {"QTH", "stale"}, {"State", "stale"}};
    for (const auto& s : stantii)
      if (!f.ingressi.contains(QLatin1String(s.campo)))
        ok = ok && l.rs->Imposta(s.campo, s.valore, &e);
    for (qsizetype k = 0; ok && k < f.ingressi.size(); ++k) {
      const QVariant v = d[k] == "~" ? QVariant() : QVariant(Vuoto(d[k]));
      ok = l.rs->Imposta(f.ingressi[k], v, &e);
    }
    ok = ok && l.rs->Update(&e);
    ASSERT_TRUE(ok) << S(e);
  }
  l.g.log.UltimoIdQso = CaricaLogMemoria(l.g.logMemoria, *l.rs, codice);

  ContestoRicalcolo c = l.Ricalcolo();
  ASSERT_TRUE(RicalcolaContest(c));

  for (size_t i = 0; i < f.attesi.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    const int r = static_cast<int>(i);
    const QString call = Vuoto(f.dati[i][f.ingressi.indexOf("Call")]);
    SCOPED_TRACE("QSO " + std::to_string(id) + " " + S(call));
    const LogMemoria& lm = l.g.logMemoria;
    for (qsizetype k = 0; k < f.uscite.size(); ++k) {
      const QString& campo = f.uscite[k];
      const QString atteso = Vuoto(f.attesi[i][k]);
      EXPECT_EQ(S(l.Testo(id, campo)), S(atteso)) << S(campo);
      if (campo == "Mult" && !senzaMolt) {
        EXPECT_EQ(S(lm.Cella(r, LogMemoria::Molt).value_or("~")), S(atteso)) << "LogMemoria Mult";
      }
      if (campo == "Change" && !ChiamataSpeciale(std::optional<QString>(call))) {
        EXPECT_EQ(S(lm.Cella(r, LogMemoria::Cambio).value_or("~")), S(atteso))
            << "LogMemoria Change";
      }
      if (campo == "Prov" && colonna5) {
        EXPECT_EQ(S(lm.Cella(r, LogMemoria::Molt2).value_or("~")), S(atteso)) << "LogMemoria Prov";
      }
    }
  }

  // The report, byte by byte; none at all when the run found nothing.
  const QString nomeRapporto = "Errori/Errori Contest " + codice + ".txt";
  const int n = static_cast<int>(f.rapporto.size());
  if (n == 0) {
    EXPECT_FALSE(QFile::exists(l.cartella.Percorso() + "/" + nomeRapporto));
    EXPECT_EQ(l.messaggi.mostrati, (std::vector<std::pair<int, int>>{{19, 0}}));
  } else {
    QByteArray atteso;
    for (const QString& r : f.rapporto) atteso += AWindows1252(r) + "\r\n";
    const QByteArray scritto = l.cartella.Leggi(nomeRapporto);
    const QList<QByteArray> a = atteso.split('\n'), b = scritto.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
      EXPECT_EQ(S(DaWindows1252(b.value(i))), S(DaWindows1252(a.value(i))))
          << "report line " << i + 1;
    EXPECT_EQ(scritto, atteso);
    EXPECT_EQ(l.messaggi.mostrati, (std::vector<std::pair<int, int>>{{8, n}}));
  }

  // The contests without multipliers, and WWLC, sum the points only and
  // leave the worked list alone; every other refreshes it once.
  const bool soloPunti = senzaMolt || codice.compare("WWLC", Qt::CaseInsensitive) == 0;
  const QString somma = soloPunti ? QStringLiteral("Sto sommando i punti")
                                  : QStringLiteral("Sto sommando punti e moltiplicatori");
  const auto& etichette = l.avanzamento.etichette;
  EXPECT_NE(std::find(etichette.begin(), etichette.end(), somma), etichette.end()) << S(somma);
  EXPECT_EQ(l.riga.lavorati, soloPunti ? 0 : 1);
  if (!f.totalePunti.isEmpty()) {
    EXPECT_EQ(S(l.riga.totalePunti), S(f.totalePunti));
    EXPECT_EQ(S(l.riga.totaleMolt), S(f.totaleMolt));
  }
  EXPECT_FALSE(l.db->EsisteTabella(QLatin1String(tratti.tabellaSicurezza)));
}
