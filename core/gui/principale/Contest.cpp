#include "core/gui/principale/Contest.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTextEdit>

#include "core/db/Recordset.h"
#include "core/gui/avvio/FrmInfo.h"
#include "core/gui/comuni/DialogoFile.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/BarraWidget.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/FrmApri.h"
#include "core/gui/principale/FrmNuovoContest.h"
#include "core/gui/principale/FrmRegolamento.h"
#include "core/impostazioni/Impostazioni.h"
#include "core/log/TabellaQso.h"
#include "core/messaggi/Messaggi.h"
#include "core/progetto/ManutenzioneProgramma.h"
#include "devices/ConfigurazionePorte.h"
#include "devices/FabbricaPorte.h"
#include "devices/TerminaleCluster.h"
#include "help/GuidaHtml.h"

namespace {

struct VoceRegolamento {
  const char* testo;
  const char* file;
};

struct MeseRegolamento {
  const char* mese;
  std::initializer_list<VoceRegolamento> voci;
};

const char* const kMesi[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                               "Maggio",    "Giugno",   "Luglio",   "Agosto",
                               "Settembre", "Ottobre",  "Novembre", "Dicembre"};

const MeseRegolamento kRegolamentoHf[12] = {
    {"Gennaio",
     {{"Ja International Dx", "RegJa.rtf"},
      {"HA DX Cw", "RegHa.rtf"},
      {"UBA Contest", "RegUba.rtf"},
      {"Ref Contest", "RegRef.rtf"},
      {"CQ World Wide 160 Meter", "RegCq160.rtf"},
      {"UK Dx Contest", "RegUk.rtf"}}},
    {"Febbraio",
     {{"ARRL Dx contest", "RegArrl.rtf"},
      {"Dutch PACC", "RegPacc.rtf"},
      {"UBA Contest", "RegUba.rtf"},
      {"Ref Contest", "RegRef.rtf"},
      {"CQ World Wide 160 Meter", "RegCq160.rtf"}}},
    {"Marzo",
     {{"Contest WPX", "RegWpx.rtf"},
      {"ARRL Dx contest", "RegArrl.rtf"},
      {"Russian Dx contest", "RegRussian.rtf"},
      {"World Wide Locator Contest", "RegWwlc.rtf"}}},
    {"Aprile",
     {{"Ja International Dx", "RegJa.rtf"},
      {"YU DX Contest", "RegYU.rtf"},
      {"Helvetia contest", "RegHelv.rtf"},
      {"SP DX Contest", "RegSp.rtf"}}},
    {"Maggio", {{"Ari International Contest", "RegAri.rtf"}, {"Contest WPX", "RegWpx.rtf"}}},
    {"Giugno",
     {{"Contest delle Sezioni", "RegSezioni.rtf"},
      {"All Asian DX Contest", "RegAsian.rtf"},
      {"South American CW", "RegSAmerican.rtf"},
      {"Marconi Memorial Contest", "RegMarconi.rtf"},
      {"TOEC Field Contest", "RegToec.rtf"},
      {"UK Dx Contest", "RegUk.rtf"}}},
    {"Luglio", {{"YV Dx Contest", "RegYv.rtf"}, {"IARU HF World Championship", "RegIaru.rtf"}}},
    {"Agosto",
     {{"YO DX Contest", "RegYo.rtf"},
      {"KCJ Keymen's Club of Japan Contest", "RegKcj.rtf"},
      {"TOEC Field Contest", "RegToec.rtf"},
      {"Rdac Contest", "RegRdac.rtf"}}},
    {"Settembre",
     {{"Scandinavian activity", "RegScan.rtf"}, {"All Asian DX Contest", "RegAsian.rtf"}}},
    {"Ottobre",
     {{"Oceania DX Contest", "RegOceania.rtf"},
      {"CQWW", "RegCQWW.rtf"},
      {"Worked all Germany Contest", "RegWag.rtf"}}},
    {"Novembre",
     {{"Ja International Dx", "RegJa.rtf"},
      {"Ok Om DX Contest", "RegOkOm.rtf"},
      {"INORC Contest", "RegInorc.rtf"},
      {"CQWW", "RegCQWW.rtf"},
      {"The Ukranian DX Contest", "RegUkraina.rtf"},
      {"LZ DX Contest", "RegLZ.rtf"}}},
    {"Dicembre",
     {{"Arrl 10 m Contest", "RegArrl10.rtf"},
      {"Contest 40 80 metri", "RegAri40-80.rtf"},
      {"Croatian CW Contest", "RegCroatian.rtf"},
      {"Rac Canada Winter Contest", "RegRac.rtf"}}},
};

const MeseRegolamento kRegolamento50[12] = {
    {"Gennaio", {{"Contest Romagna", "RegRomagna.rtf"}}},
    {"Febbraio", {}},
    {"Marzo", {}},
    {"Aprile", {{"Contest Lazio", "RegLazio.rtf"}}},
    {"Maggio", {{"Contest Gargano", "RegGargano.rtf"}}},
    {"Giugno", {}},
    {"Luglio", {{"Contest Lario", "RegLario.rtf"}}},
    {"Agosto", {{"Field Day Sicilia", "RegFieldDaySicilia.rtf"}}},
    {"Settembre", {}},
    {"Ottobre", {}},
    {"Novembre", {}},
    {"Dicembre", {}},
};

struct ContestDatabase {
  const char* testo;
  const char* codice;
};

const ContestDatabase kTabelleContest[17] = {
    {"Ari 40 80 metri", "Ari4080"},
    {"Arrl", "Arrl"},
    {"Arrl 10 metri", "Arrl10"},
    {"Ha", "HA"},
    {"Helvetia", "Helv"},
    {"Ja Contest", "Ja"},
    {"Keymen's", "Kcj"},
    {"Ok Om Contest", "OkOm"},
    {"Dutch Pacc", "Pacc"},
    {"Rac", "Rac"},
    {"Russian", "Rus"},
    {"Sezioni", "Sezioni"},
    {"Uba", "Uba"},
    {"Ukraina", "Ukraina"},
    {"Yo Contest", "Yo"},
    {"SP Dx Contest", "Sp"},
    {"CQ World Wide 160 Meter", "CQ160"},
};

const char* const kPreferenze[9] = {
    "Country &Lavorati",   "Country &da Lavorare", "Abilita C&W",
    "Abilita SS&B",        "&Simulazione",         "&Allenamento Cw",
    "&Finestra Terminale", "Accetta Qso D&upe",    "Se&tting....."};

const char* const kVociEsportaTesto[7] = {"Qso &Dupe",
                                          "Per &Banda",
                                          "Per &Modo",
                                          "In ordine &collegamento",
                                          "In ordine &alfabetico generale",
                                          "In ordine alfabetico per ba&nda",
                                          "In ordine alfabetico per m&odo"};

}  // namespace

Contest::Contest(ContestoApp& app, IFabbricaPorte& porte, QWidget* parent)
    : QMainWindow(parent),
      m_app(app),
      m_portaCw(porte.Crea("MSCcw")),
      m_portaSsb(porte.Crea("MSCSsb")),
      m_portaCluster(porte.Crea("MSCCluster")),
      m_terminale(
          std::make_unique<TerminaleCluster>(app.g, app.percorsi.CartellaProgramma(), app.suono)) {
  setObjectName("Contest");
  setWindowTitle("Gestione Contest");
  m_area = new QMdiArea(this);
  m_area->setBackground(QColor(128, 128, 128));
  setCentralWidget(m_area);
  CreaMenu();
  CollegaSceltaTabella();
  CollegaTabelle();
  CollegaStampa();
  CollegaFileLog();
  connect(m_portaCw.get(), &PortaSeriale::ErroreLinea, this,
          [this] { SpegniSePortaCaduta(Azione("MnuPreferenze2"), 9, *m_portaCw, "Cw"); });
  connect(m_portaSsb.get(), &PortaSeriale::ErroreLinea, this,
          [this] { SpegniSePortaCaduta(Azione("MnuPreferenze3"), 20, *m_portaSsb, "Ssb"); });
  StatoSenzaLog();
}

QAction* Contest::Voce(QMenu* menu, const QString& nome, const QString& testo, bool abilitata) {
  QAction* a = menu->addAction(testo);
  a->setObjectName(nome);
  a->setEnabled(abilitata);
  m_azioni.insert(nome, a);
  return a;
}

QMenu* Contest::Sottomenu(QMenu* menu, const QString& nome, const QString& testo) {
  QMenu* m = menu->addMenu(testo);
  m->setObjectName(nome);
  m->menuAction()->setObjectName(nome);
  m_menu.insert(nome, m);
  m_azioni.insert(nome, m->menuAction());
  return m;
}

void Contest::CreaMenu() {
  QMenuBar* barra = menuBar();
  auto principale = [&](const QString& nome, const QString& testo) {
    QMenu* m = barra->addMenu(testo);
    m->setObjectName(nome);
    m->menuAction()->setObjectName(nome);
    m_menu.insert(nome, m);
    m_azioni.insert(nome, m->menuAction());
    return m;
  };

  QMenu* progetto = principale("MnuProgetto", "&Progetto");
  QMenu* nuovo = Sottomenu(progetto, "MnuNuovo", "&Nuovo");
  connect(Voce(nuovo, "MnuNuovoHF", "Contest &HF"), &QAction::triggered, this,
          [this] { Nuovo("HF"); });
  connect(Voce(nuovo, "MnuNuovo50", "Contest &50 Mhz"), &QAction::triggered, this,
          [this] { Nuovo("50"); });
  Voce(nuovo, "MnuNuovoVhf", "Contest &Vhf/Uhf", false);
  connect(Voce(nuovo, "MnuNuovoDx", "&DxPedition"), &QAction::triggered, this,
          [this] { Nuovo("DX"); });
  QMenu* apri = Sottomenu(progetto, "MnuApri", "&Apri.....");
  Voce(apri, "MnuApriHF", "Contest &HF");
  Voce(apri, "MnuApri50", "Contest &50 Mhz");
  Voce(apri, "MnuApriVhf", "Contest &Vhf/Uhf", false);
  QMenu* apriDx = Sottomenu(apri, "MnuApriDx", "&DxPedition");
  Voce(apriDx, "MnuApriDxNormal", "&Normal");
  Voce(apriDx, "MnuApriDxLocator", "&Locator");
  connect(Voce(progetto, "MnuChiudi", "&Chiudi"), &QAction::triggered, this, &Contest::Chiudi);
  progetto->addSeparator();
  connect(Voce(progetto, "MnuCompatta", "C&ompatta Database"), &QAction::triggered, this,
          &Contest::Compatta);
  connect(Voce(progetto, "MnuRipara", "&Ripara Database"), &QAction::triggered, this,
          &Contest::Ripara);
  Voce(progetto, "MnuConverti", "Con&verti Database");
  QMenu* copia = Sottomenu(progetto, "MnuCopia", "Co&pia");
  Voce(copia, "MnuCopiaSu", "&Su Floppy Disk");
  Voce(copia, "MnuCopiaDa", "&Da Floppy Disk");
  Voce(progetto, "MnuElimina", "E&limina");
  Voce(progetto, "MnuUnisci", "&Unisci Tabelle");
  progetto->addSeparator();
  Voce(progetto, "MnuImpostaStampante", "&Imposta stampante");
  Voce(progetto, "MnuAnteprima", "An&teprima");
  QMenu* stampa = Sottomenu(progetto, "MnuStampa", "&Stampa");
  const char* const vociStampa[5] = {"Qso &Dupe", "Per &Banda", "Per &Modo", "&Naturale",
                                     "&Alfabetico"};
  for (int i = 0; i < 5; ++i) Voce(stampa, QStringLiteral("MnuStampa%1").arg(i), vociStampa[i]);
  Voce(progetto, "MnuSummary", "Su&mmary Sheet");
  progetto->addSeparator();
  QAction* esci = Voce(progetto, "MnuEsci", "&Esci");
  connect(esci, &QAction::triggered, qApp, &QApplication::quit);

  QMenu* preferenze = principale("MnuPreferenze", "Pre&ferenze");
  for (int i = 0; i < 9; ++i) {
    QAction* a = Voce(preferenze, QStringLiteral("MnuPreferenze%1").arg(i), kPreferenze[i]);
    a->setCheckable(i != 5 && i != 8);
    // The menu's own tick is not trusted: each toggle sets it by what happened.
    connect(a, &QAction::triggered, this, [this, a, i] {
      a->setChecked(!a->isChecked());
      Preferenza(i);
    });
  }
  Azione("MnuPreferenze0")->setChecked(true);

  CreaMenuRegolamento(principale("MnuRegolamento", "&Regolamento"));

  QMenu* esporta = principale("MnuEsporta", "&Esporta");
  QMenu* testo = Sottomenu(esporta, "MnuEsportaTesto", "&Testo");
  QMenu* disco = Sottomenu(esporta, "MnuEsportaDisco", "&Disco");
  for (int i = 0; i < 7; ++i) {
    Voce(testo, QStringLiteral("MnuEsportaTesto%1").arg(i), kVociEsportaTesto[i]);
    Voce(disco, QStringLiteral("MnuEsportaDisco%1").arg(i), kVociEsportaTesto[i]);
  }
  Voce(esporta, "MnuEsportaK1ea", "&K1EA");
  Voce(esporta, "MnuEsportaEasyLog", "&Easy Log");
  Voce(esporta, "MnuEsportaTavrel", "Log Ta&vrel");
  Voce(esporta, "MnuEsportaLogger", "Lo&gger");
  Voce(esporta, "MnuEsportaCabrillo", "&Cabrillo 2.0");
  Voce(esporta, "MnuEsportaCheck", "Esporta Check &Partial");
  Voce(esporta, "MnuEsportaAdif", "Esporta &ADIF");

  QMenu* importa = principale("MnuImporta", "&Importa");
  Voce(importa, "MnuImportaK1ea", "Importa &K1EA");
  Voce(importa, "MnuImportaCabrillo", "Importa &Cabrillo 2.0");
  Voce(importa, "MnuImportaAdif", "Importa &ADIF", false);

  QMenu* info = principale("MnuInformazioni", "I&nformazioni");
  QAction* versione = Voce(info, "MnuVersione", "&Versione");
  connect(versione, &QAction::triggered, this, [this] {
    FrmInfo f(m_app.g.stazione.MioNominativo, this);
    f.exec();
  });

  QMenu* database = principale("MnuDatabase", "&Database");
  Voce(database, "MnuTabellaPrefissi", "Tabella &prefissi");
  Voce(database, "MnuTabellaGenerale", "Tabella &generale");
  Voce(database, "MnuTabellaDxcc", "Tabella &Dxcc");
  Voce(database, "MnuTabellaAllenamento", "Tabella &allenamento");
  QMenu* tabelle = Sottomenu(database, "MnuTabelleContest", "Tabelle &contest");
  for (int i = 0; i < 17; ++i) {
    QAction* a =
        Voce(tabelle, QStringLiteral("MnuTabellaContest%1").arg(i), kTabelleContest[i].testo);
    a->setData(QString::fromLatin1(kTabelleContest[i].codice));
  }

  QMenu* aiuto = principale("MnuAiuto", "&?");
  QAction* sommario = Voce(aiuto, "MnuSommario", "&Sommario");
  // F1 reaches the help from anywhere in the frame, the logging window included.
  sommario->setShortcut(QKeySequence(Qt::Key_F1));
  connect(sommario, &QAction::triggered, this, [this] { GuidaHtml::Sommario(m_app); });
  connect(Voce(aiuto, "MnuIndice", "&Indice"), &QAction::triggered, this,
          [this] { GuidaHtml::Indice(m_app); });
  connect(Voce(aiuto, "MnuTrova", "&Trova"), &QAction::triggered, this,
          [this] { GuidaHtml::Trova(m_app); });
  aiuto->addSeparator();
  QMenu* web = Sottomenu(aiuto, "MnuWeb", "Quorvel sul Web");
  Voce(web, "MnuWebHome", "Home Page");
  Voce(web, "MnuWebDescrizione", "Descrizione");
  Voce(web, "MnuWebDownload", "Dowload");
  web->menuAction()->setEnabled(false);
}

void Contest::CreaMenuRegolamento(QMenu* menu) {
  auto riempi = [&](QMenu* famiglia, const MeseRegolamento(&mesi)[12], const QString& prefisso) {
    for (int m = 0; m < 12; ++m) {
      QMenu* mese = Sottomenu(famiglia, QStringLiteral("%1%2").arg(prefisso).arg(m), kMesi[m]);
      int n = 0;
      for (const VoceRegolamento& v : mesi[m].voci) {
        QAction* a = Voce(mese, QStringLiteral("%1%2_%3").arg(prefisso).arg(m).arg(n++), v.testo);
        const QString file = QString::fromLatin1(v.file);
        a->setData(file);
        connect(a, &QAction::triggered, this, [this, file] {
          Q_EMIT RichiestaRegolamento(file);
          MostraRegolamento(file);
        });
      }
    }
  };
  riempi(Sottomenu(menu, "MnuRegolamentoHF", "Contest &HF"), kRegolamentoHf, "MnuRegHF");
  riempi(Sottomenu(menu, "MnuRegolamento50", "Contest &50 Mhz"), kRegolamento50, "MnuReg50");
  QMenu* vhf = Sottomenu(menu, "MnuRegolamentoVhf", "Contest &Vhf/Uhf");
  for (int m = 0; m < 12; ++m) Sottomenu(vhf, QStringLiteral("MnuRegVhf%1").arg(m), kMesi[m]);
  vhf->menuAction()->setEnabled(false);
}

void Contest::MostraRegolamento(const QString& file) {
  FrmRegolamento f(m_app.g.stazione.MioNominativo, this);
  const QColor fondo = ColoreDaValore(m_app.g.configurazione.ColoriFinestre[5]);
  if (fondo.isValid()) {
    QPalette p = f.RchRegolamento()->palette();
    p.setColor(QPalette::Base, fondo);
    f.RchRegolamento()->setPalette(p);
  }
  QString errore;
  if (!f.Carica(m_app.percorsi.Risolvi("\\Regolamento\\" + file), &errore)) {
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
    return;
  }
  f.exec();
}

void Contest::Compatta() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString errore;
  const bool ok =
      CompattaDatabaseProgramma(m_app.percorsi, m_app.g.stazione.MioNominativo, &errore);
  QApplication::restoreOverrideCursor();
  if (!ok) m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
}

void Contest::Ripara() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString errore, rapporto;
  const bool ok =
      RiparaDatabaseStazione(m_app.percorsi, m_app.g.stazione.MioNominativo, &errore, &rapporto);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", "Riparazione non riuscita:\r" + errore);
  } else if (!rapporto.isEmpty()) {
    m_app.messaggi.Mostra(TipoBox::Informazione, "Quorvel", rapporto);
  }
}

void Contest::BloccaComandi(bool bloccati) {
  if (bloccati) {
    if (ComandiBloccati()) return;
    for (QAction* a : m_azioni) {
      m_statiBloccati.insert(a, a->isEnabled());
      a->setEnabled(false);
    }
  } else {
    for (auto it = m_statiBloccati.cbegin(); it != m_statiBloccati.cend(); ++it)
      it.key()->setEnabled(it.value());
    m_statiBloccati.clear();
  }
}

void Contest::StatoSenzaLog() {
  for (const char* n : {"MnuNuovo", "MnuApri", "MnuCompatta", "MnuRipara", "MnuConverti",
                        "MnuCopia", "MnuElimina", "MnuEsci", "MnuDatabase"})
    Azione(n)->setEnabled(true);
  for (const char* n : {"MnuChiudi", "MnuUnisci", "MnuImpostaStampante", "MnuAnteprima",
                        "MnuStampa", "MnuSummary", "MnuEsporta", "MnuImporta"})
    Azione(n)->setEnabled(false);
  for (int i = 0; i < 9; ++i) Azione(QStringLiteral("MnuPreferenze%1").arg(i))->setEnabled(false);
}

void Contest::StatoLogAperto(bool vuoto) {
  for (const char* n : {"MnuNuovo", "MnuApri", "MnuCompatta", "MnuRipara", "MnuConverti",
                        "MnuCopia", "MnuElimina", "MnuDatabase"})
    Azione(n)->setEnabled(false);
  for (const char* n : {"MnuChiudi", "MnuUnisci", "MnuImpostaStampante", "MnuAnteprima",
                        "MnuStampa", "MnuSummary", "MnuEsporta"})
    Azione(n)->setEnabled(true);
  Azione("MnuImporta")->setEnabled(vuoto);
}

void Contest::CollegaSceltaTabella() {
  // Each item sets the chooser's one mode and the family, then shows it.
  auto voce = [this](const char* nome, auto imposta) {
    connect(Azione(nome), &QAction::triggered, this, [this, imposta] {
      m_app.g.apri.Azzera();
      imposta(m_app.g);
      MostraSceltaTabella();
    });
  };
  voce("MnuApriHF", [](Globali& g) { g.contest.TipoContest = "HF"; });
  voce("MnuApri50", [](Globali& g) { g.contest.TipoContest = "50"; });
  voce("MnuApriVhf", [](Globali& g) { g.contest.TipoContest = "VH"; });
  voce("MnuApriDxNormal", [](Globali& g) {
    g.log.DxpeditionNormale = true;
    g.contest.TipoContest = "DX";
  });
  // Locator also clears the Normal flag a cancelled Normal choice may have left.
  voce("MnuApriDxLocator", [](Globali& g) {
    g.log.DxpeditionNormale = false;
    g.contest.TipoContest = "DX";
  });
  voce("MnuCopiaSu", [](Globali& g) {
    g.apri.ApriPerCopia = g.apri.CopiaSuFloppy = true;
    g.contest.TipoContest = "ALL";
  });
  voce("MnuCopiaDa", [](Globali& g) {
    g.apri.ApriPerCopia = true;
    g.contest.TipoContest = "ALL";
  });
  voce("MnuElimina", [](Globali& g) {
    g.apri.ApriPerElimina = true;
    g.contest.TipoContest = "ALL";
  });
  // The open log's family stays.
  voce("MnuUnisci", [](Globali& g) { g.apri.ApriPerUnione = true; });
}

FrmApri* Contest::MostraSceltaTabella() {
  auto* f = new FrmApri(m_app, this);
  f->setAttribute(Qt::WA_DeleteOnClose);
  connect(f, &FrmApri::ApriLog, this, [this, f] {
    if (!ApriLog()) f->reject();
  });
  connect(f, &FrmApri::LogAperto, this, &Contest::ApriDaScelta);
  connect(f, &FrmApri::UnisciTabella, this, &Contest::UnisciTabella);
  connect(f, &FrmApri::AccodaEasyLog, this, &Contest::AccodaEasyLog);
  connect(f, &FrmApri::AccodaLogTavrel, this, &Contest::AccodaLogTavrel);
  CollegaGuida(m_app, f, &FrmApri::Aiuto);
  f->open();
  return f;
}

void Contest::ApriDaScelta(const AperturaLog& a) {
  if (!m_log) return;
  Globali& g = m_app.g;
  BarraStrumenti& barra = m_log->Barra();
  // The same log as last time gets its band and mode back, when its toolbar has them.
  if (a.stessaTabella) {
    if (barra.Trova(a.banda)) {
      barra.Premi(a.banda);
      g.log.BandaCorrente = a.banda;
    }
    if (barra.Trova(a.modo)) {
      barra.Premi(a.modo);
      g.log.ModoCorrente = a.modo;
    }
  }
  if (a.multi) barra.Premi("Multi");
  m_log->MostraMoltLavorati();
  m_log->PremiUltimo();
  const db::Recordset* rs = m_log->ControlloDati()->Recordset();
  if (rs && rs->SuRiga() && QsoCancellato(rs->Valore("Call"))) barra.Abilita("Edit", false);
  m_log->Tool()->Aggiorna(barra);
  m_log->TxtCall()->clear();
  m_log->TxtCall()->setFocus();
}
