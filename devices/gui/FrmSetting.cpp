#include "devices/gui/FrmSetting.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/gui/griglia/ColonnaGriglia.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/impostazioni/Impostazioni.h"
#include "core/impostazioni/Stazione.h"
#include "devices/SchedeImpostazioni.h"

namespace {

const char* const kTitoliSchede[12] = {"Grid Qso Setting", "General Setting",  "Serial Setting",
                                       "Cw Setting",       "Ssb Setting",      "Time Set",
                                       "Colours Setting",  "Easy Log Setting", "Tnc Setting",
                                       "Cabrillo Set",     "Tasti funzione",   "Reserved"};

const int kArgomenti[12] = {1000, 1010, 1020, 1030, 1035, 1040, 1050, 1060, 1070, 1080, 1090, 0};

const char* const kVociColoreGriglia[8] = {
    "Colore di fondo intestazioni",  "Colore di fondo selettore record",
    "Colore di fondo record n° 1",   "Colore di fondo record n° 2",
    "Colore carattere intestazioni", "Colore carattere selettore record",
    "Colore carattere record n° 1",  "Colore carattere record n° 2"};

const char* const kVociFondo[9] = {
    "Colore fondo schermo Quorvel",      "Colore fondo prefissi lavorati",
    "Colore fondo finestra terminale",   "Colore fondo immissione nominativo",
    "Colore fondo immissione cambio",    "Colore fondo finestra regolamento",
    "Colore fondo finestra allenamento", "Colore fondo controllo errori",
    "Colore fondo immissione gruppi"};

const char* const kVociCarattere[9] = {
    "Colore caratteri finestra prefissi",     "Colore caratteri finestra terminale",
    "Colore carattere immissione nominativo", "Colore carattere immissione cambio",
    "Colore caratteri immissione gruppi",     "Colore caratteri nominativi doppi",
    "Colore carattere punti moltiplicatori",  "Colore carattre punti generali",
    "Colore carattere prossimo QSO"};

void MostraColore(QFrame* campione, const QString& valore) {
  QPalette p = campione->palette();
  const QColor colore = ColoreDaValore(valore);
  p.setColor(QPalette::Window, colore.isValid() ? colore : QColor(Qt::white));
  campione->setPalette(p);
}

}  // namespace

FrmSetting::FrmSetting(ContestoApp& app, QWidget* parent)
    : QDialog(parent), m_app(app), m_c(app.g.configurazione) {
  setObjectName("FrmSetting");
  setWindowTitle(QStringLiteral("Finestra selezione parametri"));
  setAttribute(Qt::WA_DeleteOnClose);
  m_sceltaColore = [](const QColor& iniziale, QWidget* finestra) {
    return QColorDialog::getColor(iniziale.isValid() ? iniziale : QColor(Qt::white), finestra,
                                  QStringLiteral("Colori"));
  };

  // The settings on disk come first: what was changed in memory and not saved is dropped.
  // A file that cannot be read leaves the settings in use as they are.
  QString errore;
  if (!LeggiIniConfigurazione(m_app.percorsi, m_c, &errore))
    m_app.messaggi.Mostra(TipoBox::Errore, QStringLiteral("Quorvel"), errore);

  m_schede = new QTabWidget(this);
  m_schede->setObjectName("SSTab1");
  m_schede->setUsesScrollButtons(true);
  QWidget* pagine[12] = {CreaGriglia(), CreaGenerale(), CreaSeriale(), CreaCw(),
                         CreaSsb(),     CreaOra(),      CreaColori(),  nullptr,
                         CreaTnc(),     nullptr,        CreaTasti(),   CreaRiservata()};
  pagine[EasyLog] = CreaFrequenze(m_c.FrequenzeEasyLog, m_txtEasyLog, "TxtEasyLog");
  pagine[Cabrillo] = CreaFrequenze(m_c.FrequenzeCabrillo, m_txtCabrillo, "TxtCabrillo");
  for (int i = 0; i < 12; ++i) m_schede->addTab(pagine[i], QLatin1String(kTitoliSchede[i]));

  m_ok = new QPushButton(QStringLiteral("&OK"), this);
  m_ok->setObjectName("CmdOk");
  m_applica = new QPushButton(QStringLiteral("&Applica"), this);
  m_applica->setObjectName("CmdApplica");
  m_help = new QPushButton(QStringLiteral("&Help"), this);
  m_help->setObjectName("CmdHelp");
  // Enter presses the button that has the focus, elsewhere "OK" (the
  // function-key boxes keep theirs: it moves to the next box).
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &FrmSetting::Ok);
  connect(m_applica, &QPushButton::clicked, this, &FrmSetting::Applica);
  connect(m_help, &QPushButton::clicked, this,
          [this] { Q_EMIT RichiestaGuida(ArgomentoGuida(m_schede->currentIndex())); });

  auto* bottoni = new QHBoxLayout;
  bottoni->addStretch();
  bottoni->addWidget(m_ok);
  bottoni->addWidget(m_applica);
  bottoni->addWidget(m_help);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_schede);
  layout->addLayout(bottoni);

  connect(m_schede, &QTabWidget::currentChanged, this, &FrmSetting::EntraInScheda);
  // Tab to tab from any control: a list box would otherwise take Ctrl+Tab as text.
  const auto scorri = [this](int verso) {
    m_schede->setCurrentIndex((m_schede->currentIndex() + verso + 12) % 12);
  };
  for (const auto& [tasti, verso] :
       {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
    auto* s = new QShortcut(tasti, this);
    connect(s, &QShortcut::activated, this, [scorri, v = verso] { scorri(v); });
  }
  m_schede->setCurrentIndex(General);
  EntraInScheda(General);

  // Wide enough for all twelve captions, which a scrolling tab bar would hide
  // or cut, as far as the screen allows.
  const QMargins margini = layout->contentsMargins();
  const int cornice =
      2 * m_schede->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_schede);
  QSize misura(std::max(1000, m_schede->tabBar()->sizeHint().width() + margini.left() +
                                  margini.right() + cornice + 8),
               620);
  if (const QScreen* schermo = screen()) {
    const QRect area = schermo->availableGeometry();
    misura = misura.boundedTo(area.size());
    resize(misura);
    move(area.center() - rect().center());
  } else {
    resize(misura);
  }
}

FrmSetting::~FrmSetting() = default;

int FrmSetting::ArgomentoGuida(int scheda) {
  return scheda >= 0 && scheda < 12 ? kArgomenti[scheda] : 0;
}

void FrmSetting::EntraInScheda(int scheda) {
  m_riempimento = true;
  switch (scheda) {
    case GridQso:
      EntraInGriglia();
      break;
    case General:
      EntraInGenerale();
      break;
    case Serial:
      EntraInSeriale();
      break;
    case Cw:
      EntraInCw();
      break;
    case Ssb:
      EntraInSsb();
      break;
    case Time:
      EntraInOra();
      break;
    case Colours:
      EntraInColori();
      break;
    case EasyLog:
      for (int i = 0; i < 18; ++i) m_txtEasyLog[i]->setText(m_c.FrequenzeEasyLog[i]);
      break;
    case Tnc:
      EntraInTnc();
      break;
    case Cabrillo:
      for (int i = 0; i < 18; ++i) m_txtCabrillo[i]->setText(m_c.FrequenzeCabrillo[i]);
      break;
    case TastiFunzione:
      EntraInTasti();
      break;
    default:
      break;
  }
  m_riempimento = false;
}

QColor FrmSetting::ChiediColore(const QColor& iniziale) { return m_sceltaColore(iniziale, this); }

void FrmSetting::Seleziona(QButtonGroup* gruppo, int i) {
  QAbstractButton* b = gruppo->button(i);
  if (!b) return;
  b->setChecked(true);
  Q_EMIT gruppo->idClicked(i);
}

void FrmSetting::TabSullaScelta(QButtonGroup* gruppo) {
  const auto aggiorna = [gruppo] {
    const QList<QAbstractButton*> bottoni = gruppo->buttons();
    QAbstractButton* fermata = gruppo->checkedButton();
    if (!fermata && !bottoni.isEmpty()) fermata = bottoni.first();
    for (QAbstractButton* b : bottoni)
      b->setFocusPolicy(b == fermata ? Qt::StrongFocus : Qt::ClickFocus);
  };
  connect(gruppo, &QButtonGroup::buttonToggled, gruppo, aggiorna);
  aggiorna();
}

// ---- "Grid Qso Setting"

QWidget* FrmSetting::CreaGriglia() {
  auto* pagina = new QWidget;
  auto* etichetta = new QLabel(QStringLiteral("Setta i colori della griglia collegamenti"), pagina);
  m_tdata1 = new NavigatoreDati(pagina);
  m_tdata1->setObjectName("TData1");
  m_tdata1->hide();
  m_griglia = new GrigliaDati(pagina);
  m_griglia->setObjectName("GrigliaQsoSetting");
  m_griglia->SetAllowUpdate(false);
  // A preview only: the keyboard stays with the tabs and the colour list.
  m_griglia->SetSplitAllowFocus(false);
  // The preview shows the open log; with none open it stays empty.
  const QString tabella = m_app.g.contest.TabellaCorrente;
  if (!tabella.isEmpty()) {
    m_tdata1->SetConnectionString(
        PercorsoDatabaseStazione(m_app.percorsi, m_app.g.stazione.MioNominativo));
    m_tdata1->SetRecordSource(tabella);
    m_tdata1->SetReadOnly(true);
    QString errore;
    if (m_tdata1->RetrieveFields(&errore) && m_tdata1->Refresh(&errore)) {
      m_griglia->SetDataSource(m_tdata1);
      m_griglia->ReBind();
      const struct {
        const char* campo;
        int twips;
      } larghezze[] = {{"ID", 500},   {"Date", 1000}, {"Time", 550}, {"Band", 550},
                       {"Mode", 550}, {"RSTs", 600},  {"RSTr", 600}};
      for (const auto& l : larghezze) {
        ColonnaGriglia col = m_griglia->Columns(QLatin1String(l.campo));
        if (col.Valida()) col.SetWidth(l.twips);
      }
    }
  }
  ColoriAnteprima();

  m_cmbColor = new QComboBox(pagina);
  m_cmbColor->setObjectName("CmbColor");
  for (const char* v : kVociColoreGriglia) m_cmbColor->addItem(QString::fromUtf8(v));
  m_cmbColor->setCurrentIndex(-1);
  m_cmdColor = new QPushButton(QStringLiteral("&Colori"), pagina);
  m_cmdColor->setObjectName("CmdColor");
  m_cmdColor->setEnabled(false);
  connect(m_cmbColor, &QComboBox::activated, this, [this](int i) {
    m_voceColore = i;
    m_cmdColor->setEnabled(true);
  });
  connect(m_cmdColor, &QPushButton::clicked, this, [this] {
    if (m_voceColore < 0) return;
    const QColor scelto = ChiediColore(ColoreDaValore(m_c.ColoriGriglia[m_voceColore]));
    if (!scelto.isValid()) return;
    m_c.ColoriGriglia[m_voceColore] = ValoreDaColore(scelto);
    ColoriAnteprima();
  });

  auto* riga = new QHBoxLayout;
  riga->addWidget(m_cmbColor, 1);
  riga->addWidget(m_cmdColor);
  auto* layout = new QVBoxLayout(pagina);
  layout->addWidget(etichetta);
  layout->addWidget(m_griglia, 1);
  layout->addLayout(riga);
  return pagina;
}

void FrmSetting::ColoriAnteprima() {
  const auto& cg = m_c.ColoriGriglia;
  m_griglia->SetHeadingStyle({ColoreDaValore(cg[0]), ColoreDaValore(cg[4])});
  m_griglia->SetRecordSelectorStyle({ColoreDaValore(cg[1]), ColoreDaValore(cg[5])});
  m_griglia->SetOddRowStyle({ColoreDaValore(cg[2]), ColoreDaValore(cg[6])});
  m_griglia->SetEvenRowStyle({ColoreDaValore(cg[3]), ColoreDaValore(cg[7])});
}

void FrmSetting::EntraInGriglia() { ColoriAnteprima(); }

// ---- "Time Set"

QWidget* FrmSetting::CreaOra() {
  auto* pagina = new QWidget;
  m_sldTime = new QSlider(Qt::Horizontal, pagina);
  m_sldTime->setObjectName("SldTime");
  m_sldTime->setRange(0, 24);
  m_sldTime->setPageStep(1);
  m_sldTime->setTickPosition(QSlider::TicksBelow);
  m_sldTime->setTickInterval(1);
  m_lblOffset = new QLabel(pagina);
  m_lblOffset->setObjectName("LblOffset");
  m_lblTimeNormal = new QLabel(pagina);
  m_lblTimeNormal->setObjectName("LblTimeNormal");
  m_lblTimeUtc = new QLabel(pagina);
  m_lblTimeUtc->setObjectName("LblTimeUtc");
  QFont grande = m_lblTimeUtc->font();
  grande.setPointSize(16);
  grande.setBold(true);
  for (QLabel* l : {m_lblOffset, m_lblTimeNormal, m_lblTimeUtc}) l->setFont(grande);
  m_timer1 = new QTimer(this);
  m_timer1->setObjectName("Timer1");
  m_timer1->setInterval(100);
  connect(m_timer1, &QTimer::timeout, this, &FrmSetting::AggiornaOrologi);
  connect(m_sldTime, &QSlider::valueChanged, this, [this](int v) {
    if (m_riempimento) return;
    schede::ImpostaScostamento(m_c, v);
  });

  auto* scala = new QHBoxLayout;
  scala->addWidget(new QLabel(QStringLiteral("-12"), pagina));
  scala->addStretch();
  scala->addWidget(new QLabel(QStringLiteral("0"), pagina));
  scala->addStretch();
  scala->addWidget(new QLabel(QStringLiteral("+12"), pagina));
  auto* orologi = new QGridLayout;
  orologi->addWidget(new QLabel(QStringLiteral("Ora solare"), pagina), 0, 0);
  orologi->addWidget(m_lblTimeNormal, 0, 1);
  orologi->addWidget(new QLabel(QStringLiteral("Ora UTC"), pagina), 1, 0);
  orologi->addWidget(m_lblTimeUtc, 1, 1);
  auto* layout = new QVBoxLayout(pagina);
  auto* titolo = new QLabel(QStringLiteral("&Scostamento dall'ora UTC (ore)"), pagina);
  titolo->setBuddy(m_sldTime);
  layout->addWidget(titolo);
  layout->addWidget(m_sldTime);
  layout->addLayout(scala);
  layout->addWidget(m_lblOffset, 0, Qt::AlignHCenter);
  layout->addSpacing(20);
  layout->addLayout(orologi);
  layout->addStretch();
  return pagina;
}

void FrmSetting::EntraInOra() {
  m_sldTime->setValue(schede::CursoreScostamento(m_c));
  m_lblOffset->setText(m_c.ParametriGenerali[3]);
  AggiornaOrologi();
  m_sldTime->setFocus();
  m_timer1->start();
}

void FrmSetting::AggiornaOrologi() {
  const int scostamento = m_sldTime->value() - 12;
  m_lblOffset->setText(QString::number(scostamento));
  const QDateTime pc = m_app.orologio.Adesso();
  m_lblTimeNormal->setText(pc.time().toString(QStringLiteral("HH:mm:ss")));
  m_lblTimeUtc->setText(
      pc.addSecs(qint64{scostamento} * 3600).toString(QStringLiteral("HH:mm:ss")));
}

// ---- "Colours Setting"

QWidget* FrmSetting::CreaColori() {
  auto* pagina = new QWidget;
  auto crea = [&](const char* titolo, const char* nomeLista, const char* const* voci,
                  const char* nomeBottone, const char* nomeCampione, QComboBox*& lista,
                  QFrame*& campione, int base) {
    auto* frame = new QGroupBox(QString::fromUtf8(titolo), pagina);
    lista = new QComboBox(frame);
    lista->setObjectName(nomeLista);
    for (int i = 0; i < 9; ++i) lista->addItem(QString::fromUtf8(voci[i]));
    auto* bottone = new QPushButton(QStringLiteral("Scelta colore"), frame);
    bottone->setObjectName(nomeBottone);
    campione = new QFrame(frame);
    campione->setObjectName(nomeCampione);
    campione->setFrameShape(QFrame::Box);
    campione->setAutoFillBackground(true);
    campione->setMinimumSize(120, 60);
    QComboBox* l = lista;
    QFrame* c = campione;
    connect(lista, &QComboBox::currentIndexChanged, this,
            [this, c, base](int i) { MostraColore(c, m_c.ColoriFinestre[base + qMax(0, i)]); });
    connect(bottone, &QPushButton::clicked, this, [this, l, c, base] {
      const int e = base + qMax(0, l->currentIndex());
      const QColor scelto = ChiediColore(ColoreDaValore(m_c.ColoriFinestre[e]));
      if (!scelto.isValid()) return;
      m_c.ColoriFinestre[e] = ValoreDaColore(scelto);
      MostraColore(c, m_c.ColoriFinestre[e]);
    });
    auto* v = new QVBoxLayout(frame);
    v->addWidget(lista);
    auto* h = new QHBoxLayout;
    h->addWidget(bottone);
    h->addWidget(campione, 1);
    v->addLayout(h);
    v->addStretch();
    return frame;
  };
  auto* layout = new QHBoxLayout(pagina);
  layout->addWidget(crea("Colori di fondo", "CmbColorifondo", kVociFondo, "CmdColoreFondo",
                         "PicFondo", m_cmbColorifondo, m_picFondo, 0));
  layout->addWidget(crea("Colori carattere", "CmbColoricarattere", kVociCarattere,
                         "CmdColoreCarattere", "PicCarattere", m_cmbColoricarattere, m_picCarattere,
                         9));
  return pagina;
}

void FrmSetting::EntraInColori() {
  m_cmbColorifondo->setCurrentIndex(0);
  m_cmbColoricarattere->setCurrentIndex(0);
  MostraColore(m_picFondo, m_c.ColoriFinestre[0]);
  MostraColore(m_picCarattere, m_c.ColoriFinestre[9]);
}

// ---- "Easy Log Setting", "Cabrillo Set"

QWidget* FrmSetting::CreaFrequenze(std::array<QString, 18>& valori,
                                   std::array<QLineEdit*, 18>& caselle, const char* prefisso) {
  auto* pagina = new QWidget;
  auto* layout = new QHBoxLayout(pagina);
  const char* const modi[3] = {"Sezione CW", "Sezione SSB", "Sezione RTTY"};
  const char* const bande[6] = {"10 metri", "15 metri", "20 metri",
                                "40 metri", "80 metri", "160 metri"};
  // A frequency in kHz: digits, with a decimal point allowed.
  const QRegularExpression forma(QStringLiteral("\\d{0,6}([.]\\d{0,3})?"));
  for (int m = 0; m < 3; ++m) {
    auto* frame = new QGroupBox(QLatin1String(modi[m]), pagina);
    auto* g = new QGridLayout(frame);
    for (int b = 0; b < 6; ++b) {
      const int i = m * 6 + b;
      auto* casella = new QLineEdit(frame);
      casella->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefisso)).arg(i));
      casella->setValidator(new QRegularExpressionValidator(forma, casella));
      auto* etichetta = new QLabel(QLatin1String(bande[b]), frame);
      etichetta->setBuddy(casella);
      g->addWidget(etichetta, b, 0);
      g->addWidget(casella, b, 1);
      caselle[i] = casella;
      connect(casella, &QLineEdit::textChanged, this, [this, &valori, i](const QString& t) {
        if (!m_riempimento) valori[i] = t;
      });
    }
    layout->addWidget(frame);
  }
  return pagina;
}

// ---- "Reserved"

QWidget* FrmSetting::CreaRiservata() {
  auto* pagina = new QWidget;
  auto* layout = new QVBoxLayout(pagina);
  layout->addWidget(
      new QLabel(QString::fromUtf8("Questa maschera è destinata per future espansioni"), pagina), 0,
      Qt::AlignCenter);
  return pagina;
}

// ---- Buttons and closing

void FrmSetting::Applica() { Q_EMIT ColoriDaApplicare(); }

void FrmSetting::Ok() {
  Applica();
  m_app.suono.FermaTutto();
  m_timer1->stop();
  QString errore;
  if (!ScriviIniConfigurazione(m_app.percorsi, m_c, &errore)) {
    // The window stays open: the user can try again or keep working.
    m_app.messaggi.Mostra(TipoBox::Errore, QStringLiteral("Quorvel"), errore);
    return;
  }
  close();
}

void FrmSetting::done(int risultato) {
  m_timer1->stop();
  if (m_cmdProva->text() == QLatin1String("Alt")) m_app.suono.FermaTutto();
  Q_EMIT Chiusa();
  QDialog::done(risultato);
}
