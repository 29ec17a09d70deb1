#include "devices/gui/FrmTalk.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "core/gui/log/Maiuscole.h"
#include "devices/ComandiCluster.h"
#include "help/ArgomentiGuida.h"

namespace {

// The message wraps in its box but is one line on the wire: a line break
// would end the command early and send the rest to the node as a command of
// its own. Pasted breaks become blanks, where the user sees them.
class CasellaTalk : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* origine) override {
    QString testo = origine->text();
    testo.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : testo)
      if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        c = u' ';
    insertPlainText(testo);
  }
};

// Twips are 1/1440 of an inch.
int DaTwip(int twip, const QWidget* w) {
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
  return static_cast<int>(twip * dpi / 1440.0 + 0.5);
}

}  // namespace

FrmTalk::FrmTalk(const QString& mioNominativo, PortaSeriale& porta, IMessaggi& messaggi,
                 QWidget* parent)
    : DialogoCluster(porta, messaggi, ArgomentiGuida::Talk, "CmdOk",
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, parent) {
  setObjectName("FrmTalk");
  setWindowTitle(QStringLiteral("Invia Talk     ") + QStringLiteral(" Utente: ") + mioNominativo);
  m_nominativo = new QLineEdit(this);
  m_nominativo->setObjectName("TxtNominativo");
  SoloMaiuscole(m_nominativo);
  m_talk = new CasellaTalk(this);
  m_talk->setObjectName("TxtTalk");
  m_talk->setTabChangesFocus(true);
  m_talk->setMinimumSize(360, 90);
  m_caratteri = new QLabel(QString::number(kCaratteriTalk), this);
  m_caratteri->setObjectName("LblCaratteri");
  for (QWidget* w : {static_cast<QWidget*>(m_nominativo), static_cast<QWidget*>(m_talk)})
    w->installEventFilter(this);
  connect(m_talk, &QPlainTextEdit::textChanged, this, [this] {
    m_caratteri->setText(QString::number(kCaratteriTalk - m_talk->toPlainText().size()));
  });

  auto* griglia = new QGridLayout;
  auto* lblNominativo = new QLabel("&Nominativo:", this);
  lblNominativo->setBuddy(m_nominativo);
  auto* lblTalk = new QLabel("&Talk:", this);
  lblTalk->setBuddy(m_talk);
  griglia->addWidget(lblNominativo, 0, 0);
  griglia->addWidget(m_nominativo, 0, 1);
  griglia->addWidget(lblTalk, 1, 0, Qt::AlignTop);
  griglia->addWidget(m_talk, 1, 1);
  auto* conteggio = new QHBoxLayout;
  conteggio->addStretch();
  conteggio->addWidget(new QLabel("Caratteri:", this));
  conteggio->addWidget(m_caratteri);
  griglia->addLayout(conteggio, 2, 1);
  griglia->setRowStretch(1, 1);
  auto* principale = new QVBoxLayout(this);
  principale->addLayout(griglia, 1);
  principale->addLayout(RigaBottoni());

  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const QPoint origine = s ? s->availableGeometry().topLeft() : QPoint();
  move(origine + QPoint(DaTwip(400, this), DaTwip(2000, this)));
}

bool FrmTalk::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn && o == m_talk && m_nominativo->text().isEmpty()) {
    m_nominativo->setFocus();
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (o == m_nominativo)
        m_talk->setFocus();
      else
        m_invia->click();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

QString FrmTalk::Comando() const {
  return ComandoTalk(m_nominativo->text(), m_talk->toPlainText());
}
