#include "core/gui/principale/FrmNuovoContest.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "core/gui/log/Maiuscole.h"
#include "core/impostazioni/Impostazioni.h"
#include "help/ArgomentiGuida.h"

FrmNuovoContest::FrmNuovoContest(ContestoApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_app(app) {
  setObjectName("FrmNuovoContest");
  setWindowTitle("Scelta Nuovo Contest");
  m_griglia = new QTableWidget(this);
  m_griglia->setObjectName("TDBGrid1");
  m_griglia->setColumnCount(1);
  m_griglia->setHorizontalHeaderLabels({"Nome Contest"});
  m_griglia->horizontalHeader()->setStretchLastSection(true);
  m_griglia->verticalHeader()->setDefaultSectionSize(20);
  m_griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_griglia->setSelectionMode(QAbstractItemView::SingleSelection);
  m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tabelle = new QListWidget(this);
  m_tabelle->setObjectName("LstTabelle");
  m_nome = new QLineEdit(this);
  m_nome->setObjectName("TxtNomeContest");
  QFont grassetto = m_nome->font();
  grassetto.setBold(true);
  m_nome->setFont(grassetto);
  m_nome->installEventFilter(this);
  SoloMaiuscole(m_nome);
  m_crea = new QPushButton("&Crea", this);
  m_annulla = new QPushButton("&Annulla", this);
  m_help = new QPushButton("?", this);
  m_help->setObjectName("CmdHelp");
  // Enter presses the button that has the focus (in the name box it creates).
  for (QPushButton* b : {m_crea, m_annulla, m_help}) b->setAutoDefault(true);
  connect(m_crea, &QPushButton::clicked, this, &FrmNuovoContest::Crea);
  connect(m_annulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_help, &QPushButton::clicked, this,
          [this] { Q_EMIT Aiuto(ArgomentiGuida::NuovoContest); });
  // Tab leaves the grid instead of moving its current row; the arrows choose
  // a row and keep the focus there, Enter or a click on a row sends it to the
  // name box.
  m_griglia->setTabKeyNavigation(false);
  m_griglia->installEventFilter(this);
  connect(m_griglia, &QTableWidget::cellClicked, this, [this] { m_nome->setFocus(); });

  auto* griglia = new QGridLayout(this);
  // Alt and the underlined letter reach each list and the name box.
  auto titolo = [this](const char* testo, QWidget* compagno) {
    auto* l = new QLabel(testo, this);
    l->setBuddy(compagno);
    return l;
  };
  griglia->addWidget(titolo("Contest &disponibili:", m_griglia), 0, 0);
  griglia->addWidget(titolo("Contest &presenti nel database:", m_tabelle), 0, 1);
  griglia->addWidget(m_griglia, 1, 0);
  griglia->addWidget(m_tabelle, 1, 1);
  griglia->addWidget(titolo("&Nome da assegnare al nuovo contest:", m_nome), 2, 0, 1, 2);
  griglia->addWidget(m_nome, 3, 0, 1, 2);
  auto* bottoni = new QHBoxLayout;
  bottoni->addWidget(m_crea);
  bottoni->addWidget(m_annulla);
  bottoni->addStretch();
  bottoni->addWidget(m_help);
  griglia->addLayout(bottoni, 4, 0, 1, 2);
  m_griglia->setMinimumSize(300, 320);
  m_tabelle->setMinimumSize(220, 320);
  Carica();
  setFixedSize(sizeHint());
}

void FrmNuovoContest::Carica() {
  QString errore;
  if (!LeggiElencoContest(m_app.percorsi, m_app.g.contest.TipoContest, m_elenco, &errore))
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
  m_griglia->setRowCount(static_cast<int>(m_elenco.size()));
  for (int i = 0; i < static_cast<int>(m_elenco.size()); ++i)
    m_griglia->setItem(i, 0, new QTableWidgetItem(m_elenco[i].nome));
  if (!m_elenco.empty()) m_griglia->setCurrentCell(0, 0);
  m_tabelle->clear();
  m_tabelle->addItems(TabelleEsistenti(m_app.percorsi, m_app.g.stazione.MioNominativo,
                                       m_app.g.contest.TipoContest, m_elenco));
}

void FrmNuovoContest::showEvent(QShowEvent* e) {
  if (QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
  QDialog::showEvent(e);
  m_nome->setFocus();
}

bool FrmNuovoContest::eventFilter(QObject* o, QEvent* e) {
  if (o == m_griglia && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      m_nome->setFocus();
      return true;
    }
  }
  if (o == m_nome && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (!m_nome->text().isEmpty()) Crea();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void FrmNuovoContest::Crea() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString errore;
  if (!LeggiIniConfigurazione(m_app.percorsi, m_app.g.configurazione, &errore)) {
    QApplication::restoreOverrideCursor();
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
    return;
  }
  const int riga = m_griglia->currentRow();
  if (riga < 0 || riga >= static_cast<int>(m_elenco.size())) {
    QApplication::restoreOverrideCursor();
    return;
  }
  const int anno = m_app.orologio.Adesso().date().year();
  const EsitoNuovoContest esito =
      CreaNuovoContest(m_app.g, m_app.percorsi, m_nome->text(), m_elenco[riga], anno, &errore);
  QApplication::restoreOverrideCursor();
  if (esito != EsitoNuovoContest::Creato) {
    m_app.messaggi.Mostra(TipoBox::InformazioneSistema, "Quorvel", TestoEsito(esito));
    if (esito == EsitoNuovoContest::NomeNonConsentito) m_nome->setSelection(0, 50);
    m_nome->setFocus();
    return;
  }
  if (!ScriviIniConfigurazione(m_app.percorsi, m_app.g.configurazione, &errore))
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
  accept();
  Q_EMIT Creato();
}
