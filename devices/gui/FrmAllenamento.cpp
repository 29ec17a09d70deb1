#include "devices/gui/FrmAllenamento.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/gui/griglia/GrigliaDati.h"
#include "devices/Allenamento.h"

namespace {

void Colora(QWidget* w, QPalette::ColorRole ruolo, const QString& valore) {
  const QColor colore = ColoreDaValore(valore);
  if (!colore.isValid()) return;
  QPalette p = w->palette();
  p.setColor(ruolo, colore);
  w->setPalette(p);
}

}  // namespace

QString FrmAllenamento::Suggerimento() {
  return QStringLiteral(
             "Quando sei pronto premi il tasto F1, saranno trasmessi 3 caratteri V prima di "
             "iniziare. ") +
         QStringLiteral("Il tasto ESC annulla tutti i gruppi");
}

FrmAllenamento::FrmAllenamento(ContestoApp& app, PortaSeriale* cw, PortaSeriale* cluster,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), m_app(app), m_cw(app.g, app.percorsi, app.suono, app.messaggi) {
  setObjectName("FrmAllenamento");
  setWindowTitle(QStringLiteral("Allenamento in CW"));
  setAttribute(Qt::WA_DeleteOnClose);
  m_cw.ImpostaPorte(cw, cluster);

  const QFont fisso = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* etichettaErrori = new QLabel(QStringLiteral("Finestra controllo errori"), this);
  m_txtErrori = new QTextEdit(this);
  m_txtErrori->setObjectName("TxtErrori");
  m_txtErrori->setReadOnly(true);
  m_txtErrori->setAcceptRichText(false);
  m_txtErrori->setFont(fisso);
  m_txtErrori->setTabChangesFocus(true);
  etichettaErrori->setBuddy(m_txtErrori);
  auto* etichettaImmissione =
      new QLabel(QStringLiteral("Finestra immissione gruppi ricevuti"), this);
  m_txtImmissione = new QPlainTextEdit(this);
  m_txtImmissione->setObjectName("TxtImmissione");
  m_txtImmissione->setFont(fisso);
  m_txtImmissione->setTabChangesFocus(true);
  etichettaImmissione->setBuddy(m_txtImmissione);

  auto bottone = [this](const char* testo, const char* nome) {
    auto* b = new QPushButton(QString::fromUtf8(testo), this);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
  };
  m_cmdEsci = bottone("&Esci", "CmdEsci");
  m_cmdControlla = bottone("&Controlla", "CmdControlla");
  m_cmdRestart = bottone("&Restart", "CmdRestart");
  m_cmdClear = bottone("C&lear", "CmdClear");
  m_cmdHelp = bottone("&Help", "CmdHelp");
  connect(m_cmdEsci, &QPushButton::clicked, this, &QWidget::close);
  connect(m_cmdControlla, &QPushButton::clicked, this, &FrmAllenamento::Controlla);
  connect(m_cmdRestart, &QPushButton::clicked, this, &FrmAllenamento::Restart);
  connect(m_cmdClear, &QPushButton::clicked, this, &FrmAllenamento::Clear);
  connect(m_cmdHelp, &QPushButton::clicked, this,
          [this] { Q_EMIT RichiestaGuida(kArgomentoGuida); });

  m_timerGruppi = new QTimer(this);
  m_timerGruppi->setObjectName("TimerGruppi");
  m_timerGruppi->setInterval(100);
  m_timerGruppi->setSingleShot(true);
  connect(m_timerGruppi, &QTimer::timeout, this, &FrmAllenamento::AlTimerGruppi);

  auto* bottoni = new QHBoxLayout;
  for (QPushButton* b : {m_cmdControlla, m_cmdRestart, m_cmdClear}) bottoni->addWidget(b);
  bottoni->addStretch();
  bottoni->addWidget(m_cmdHelp);
  bottoni->addWidget(m_cmdEsci);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(etichettaErrori);
  layout->addWidget(m_txtErrori, 1);
  layout->addWidget(etichettaImmissione);
  layout->addWidget(m_txtImmissione, 1);
  layout->addLayout(bottoni);
  setTabOrder(m_txtImmissione, m_txtErrori);
  setTabOrder(m_txtErrori, m_cmdControlla);
  setTabOrder(m_cmdControlla, m_cmdRestart);
  setTabOrder(m_cmdRestart, m_cmdClear);
  setTabOrder(m_cmdClear, m_cmdHelp);
  setTabOrder(m_cmdHelp, m_cmdEsci);

  // Every key of the window reaches it before the control that has the focus.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // Count and size stay as they are now for the life of the window.
  const Configurazione& c = m_app.g.configurazione;
  m_numeroGruppi = c.Opzioni[23];
  m_caratteri = c.Opzioni[24];
  AbilitaBottoni(false);
  ApplicaColori();
  DisegnaGruppi();
  m_txtErrori->setPlainText(Suggerimento());
  m_txtImmissione->setFocus();
  resize(640, 480);
}

FrmAllenamento::~FrmAllenamento() = default;

void FrmAllenamento::showEvent(QShowEvent* e) {
  if (!m_centrata) {
    m_centrata = true;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
      move(s->availableGeometry().center() - rect().center());
  }
  QWidget::showEvent(e);
}

void FrmAllenamento::ApplicaColori() {
  const auto& cf = m_app.g.configurazione.ColoriFinestre;
  if (ColoreDaValore(cf[6]).isValid()) {
    Colora(this, QPalette::Window, cf[6]);
    setAutoFillBackground(true);
  }
  Colora(m_txtErrori, QPalette::Base, cf[7]);
  Colora(m_txtImmissione, QPalette::Base, cf[8]);
  Colora(m_txtImmissione, QPalette::Text, cf[13]);
}

void FrmAllenamento::DisegnaGruppi() {
  m_gruppi = GeneraGruppi(m_numeroGruppi, m_caratteri, ContenutoDaOpzioni(m_app.g.configurazione),
                          m_casuale);
}

void FrmAllenamento::AbilitaBottoni(bool abilitati) {
  for (QPushButton* b : {m_cmdEsci, m_cmdControlla, m_cmdRestart, m_cmdClear})
    b->setEnabled(abilitati);
}

bool FrmAllenamento::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && o->isWidgetType() &&
      (o == this || isAncestorOf(static_cast<QWidget*>(o))))
    return Tasto(o, static_cast<QKeyEvent*>(e));
  return QWidget::eventFilter(o, e);
}

bool FrmAllenamento::Tasto(QObject* o, const QKeyEvent* k) {
  const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
  if (k->key() == Qt::Key_Escape) {
    Ferma();
    return true;
  }
  if (k->key() == Qt::Key_F1 && mod == Qt::NoModifier) {
    Avvia();
    return true;
  }
  // What the user copies goes in upper case.
  if (o == m_txtImmissione && (mod & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
    const QString testo = k->text();
    if (!testo.isEmpty() && testo != testo.toUpper()) {
      m_txtImmissione->insertPlainText(testo.toUpper());
      return true;
    }
  }
  return false;
}

void FrmAllenamento::Avvia() {
  // Nothing while a message goes out, nor while the exercise runs.
  if (m_app.g.trasmissione.InTrasmissione || m_inEsercizio) return;
  m_inEsercizio = true;
  m_txtErrori->clear();
  m_txtImmissione->setFocus();
  m_inInvio = true;
  const EsitoCw esito = m_cw.Invia(kAvvioAllenamento);
  m_inInvio = false;
  if (m_chiudiDopo) {
    m_inEsercizio = false;
    close();
    return;
  }
  // A line that failed has been told once; the groups would fail the same.
  if (esito != EsitoCw::Finito && esito != EsitoCw::Interrotto) {
    m_inEsercizio = false;
    AbilitaBottoni(true);
    return;
  }
  m_timerGruppi->start();
}

void FrmAllenamento::AlTimerGruppi() {
  m_timerGruppi->stop();
  // A copy: "Restart" may draw new groups while the last one ends.
  const std::vector<QString> gruppi = m_gruppi;
  m_inInvio = true;
  InviaGruppi(m_cw, m_app.g.trasmissione, gruppi);
  m_inInvio = false;
  m_inEsercizio = false;
  AbilitaBottoni(true);
  if (m_chiudiDopo) close();
}

void FrmAllenamento::Ferma() {
  m_app.g.trasmissione.InterrompiTrasmissione = true;
  AbilitaBottoni(true);
}

void FrmAllenamento::Controlla() { m_txtErrori->setPlainText(ElencoGruppi(m_gruppi)); }

void FrmAllenamento::Restart() {
  AbilitaBottoni(false);
  DisegnaGruppi();
  m_txtErrori->setPlainText(Suggerimento());
  m_txtImmissione->setFocus();
}

void FrmAllenamento::Clear() {
  m_txtErrori->clear();
  m_txtImmissione->clear();
}

void FrmAllenamento::closeEvent(QCloseEvent* e) {
  m_timerGruppi->stop();
  if (m_inInvio) {
    // The keying runs from this window's handler: stop it, and close once it has ended.
    m_chiudiDopo = true;
    m_app.g.trasmissione.InterrompiTrasmissione = true;
    e->ignore();
    return;
  }
  m_inEsercizio = false;
  Q_EMIT Chiusa();
  QWidget::closeEvent(e);
}
