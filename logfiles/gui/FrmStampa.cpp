#include "logfiles/gui/FrmStampa.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "core/db/Recordset.h"
#include "core/gui/comuni/FrmAvanzamento.h"
#include "core/gui/log/Maiuscole.h"
#include "logfiles/gui/StampanteQt.h"

namespace {

constexpr int kLunghezzaTesti = 70;

QLineEdit* Casella(QWidget* parent, const char* nome) {
  auto* c = new QLineEdit(parent);
  c->setObjectName(nome);
  c->setMaxLength(kLunghezzaTesti);
  c->setMinimumWidth(420);
  SoloMaiuscole(c);
  return c;
}

QLabel* Etichetta(QWidget* parent, const QString& testo, QWidget* compagno) {
  auto* l = new QLabel(testo, parent);
  l->setBuddy(compagno);
  return l;
}

}  // namespace

FrmStampa::FrmStampa(ContestoApp& app, const db::Recordset& rsLog, IRigaImmissione& riga,
                     IMessaggiNumerati& numerati, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_app(app),
      m_rsLog(rsLog),
      m_riga(riga),
      m_numerati(numerati) {
  setObjectName("FrmStampa");
  setWindowTitle("Gestione Stampa Summary Sheet" + QStringLiteral("  Utente: ") +
                 app.g.stazione.MioNominativo);
  m_categoria = new QComboBox(this);
  m_categoria->setObjectName("CmbCategoria");
  m_categoria->setEditable(false);
  m_categoria->addItems(CategorieSummary(app.g.contest.TipoContest));
  m_categoria->setCurrentIndex(m_categoria->count() > 0 ? 0 : -1);
  m_radio = Casella(this, "TxtRadio");
  m_antenna = Casella(this, "TxtAntenna");
  m_operatori = Casella(this, "TxtOperatori");
  m_note = new QTextEdit(this);
  m_note->setObjectName("TxtNote");
  m_note->setAcceptRichText(false);
  m_note->setTabChangesFocus(true);
  m_note->setMinimumHeight(110);

  auto* griglia = new QGridLayout;
  griglia->addWidget(Etichetta(this, "&Categoria Contest", m_categoria), 0, 0);
  griglia->addWidget(m_categoria, 0, 1);
  griglia->addWidget(Etichetta(this, "&Ricetrans:", m_radio), 1, 0);
  griglia->addWidget(m_radio, 1, 1);
  griglia->addWidget(Etichetta(this, "A&ntenna:", m_antenna), 2, 0);
  griglia->addWidget(m_antenna, 2, 1);
  griglia->addWidget(Etichetta(this, "&Operatori:", m_operatori), 3, 0);
  griglia->addWidget(m_operatori, 3, 1);
  griglia->addWidget(Etichetta(this, "No&te:", m_note), 4, 0, Qt::AlignTop);
  griglia->addWidget(m_note, 4, 1);

  auto* bottoni = new QHBoxLayout;
  const struct {
    const char* nome;
    const char* testo;
  } voci[] = {{"CmdStampa", "&Stampa"},
              {"CmdFile", "&File"},
              {"CmdDisco", "&Disco"},
              {"CmdAnnulla", "&Annulla"},
              {"CmdHelp", "&Help"}};
  for (const auto& v : voci) {
    auto* b = new QPushButton(QString::fromUtf8(v.testo), this);
    b->setObjectName(v.nome);
    // No default button (Enter in a box neither prints nor writes), but Enter
    // on a button presses it.
    b->setAutoDefault(false);
    b->installEventFilter(this);
    bottoni->addWidget(b);
  }
  connect(Bottone("CmdStampa"), &QPushButton::clicked, this, &FrmStampa::Stampa);
  connect(Bottone("CmdFile"), &QPushButton::clicked, this, [this] { ScriviFile(false); });
  connect(Bottone("CmdDisco"), &QPushButton::clicked, this, [this] { ScriviFile(true); });
  connect(Bottone("CmdAnnulla"), &QPushButton::clicked, this, &QDialog::reject);
  connect(Bottone("CmdHelp"), &QPushButton::clicked, this, [this] { Q_EMIT Aiuto(1150); });

  auto* l = new QVBoxLayout(this);
  l->addLayout(griglia);
  l->addLayout(bottoni);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(m_categoria, m_radio);
  setTabOrder(m_radio, m_antenna);
  setTabOrder(m_antenna, m_operatori);
  setTabOrder(m_operatori, m_note);
  setTabOrder(m_note, Bottone("CmdStampa"));
  m_categoria->setFocus();
  adjustSize();
  if (const QScreen* s = parent ? parent->screen() : QApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
}

QPushButton* FrmStampa::Bottone(const QString& nome) const { return findChild<QPushButton*>(nome); }

DatiSummary FrmStampa::Dati() const {
  return {m_categoria->currentText(), m_radio->text(), m_antenna->text(), m_operatori->text(),
          m_note->toPlainText()};
}

ContestoSummary FrmStampa::Contesto(IAvanzamento& avanzamento) {
  return {m_app.g,    m_app.percorsi, m_rsLog, m_app.messaggi,
          m_numerati, avanzamento,    m_riga,  m_app.orologio};
}

void FrmStampa::ScriviFile(bool disco) {
  const db::Recordset* rs = &m_rsLog;
  FrmAvanzamento avanzamento(
      m_app.g.contest, [rs] { return rs->RecordCount(); }, this);
  ContestoSummary c = Contesto(avanzamento);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool fatto = ScriviSummarySheet(c, Dati(), disco);
  QApplication::restoreOverrideCursor();
  if (fatto) accept();
}

void FrmStampa::Stampa() {
  std::unique_ptr<QPrinter> proprio;
  QPrinter* printer = m_stampante;
  if (!printer) {
    proprio = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer = proprio.get();
    if (!StampanteQt::StampanteInstallata())
      printer->setOutputFileName(m_app.percorsi.Risolvi(
          QStringLiteral("\\Esporta\\") + m_app.g.stazione.MioNominativo + ".Sum.pdf"));
  }
  StampanteQt stampante(*printer, this);
  // The sheet goes to the default printer; with none, the dialog offers a PDF file.
  if (m_stampante || StampanteQt::StampanteInstallata()) stampante.SenzaDialogo();
  if (stampante.MostraDialogoStampante()) return;
  const db::Recordset* rs = &m_rsLog;
  FrmAvanzamento avanzamento(
      m_app.g.contest, [rs] { return rs->RecordCount(); }, this);
  ContestoSummary c = Contesto(avanzamento);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool fatto = StampaSummarySheet(c, Dati(), stampante);
  QString errore;
  const bool stampato = stampante.Termina(&errore);
  QApplication::restoreOverrideCursor();
  if (!stampato) {
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", "Stampa non riuscita:\r" + errore);
    return;
  }
  if (fatto) accept();
}

bool FrmStampa::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tasto = static_cast<QKeyEvent*>(evento)->key();
    if (auto* b = qobject_cast<QPushButton*>(oggetto);
        b && (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
      b->animateClick();
      return true;
    }
  }
  return QDialog::eventFilter(oggetto, evento);
}

void FrmStampa::done(int risultato) {
  Q_EMIT ChiudiAiuto();
  QDialog::done(risultato);
}
