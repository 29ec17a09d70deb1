#include "core/gui/principale/FrmApri.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/impostazioni/Impostazioni.h"
#include "core/progetto/CopiaFloppy.h"

namespace {

const QString kTitoloBox = QStringLiteral("Quorvel");

class CursoreOccupato {
 public:
  CursoreOccupato() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursoreOccupato() { QApplication::restoreOverrideCursor(); }
  CursoreOccupato(const CursoreOccupato&) = delete;
  CursoreOccupato& operator=(const CursoreOccupato&) = delete;
};

QStringList OrdinatiSenzaMaiuscole(QStringList l) {
  std::stable_sort(l.begin(), l.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return l;
}

}  // namespace

FrmApri::FrmApri(ContestoApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_app(app),
      m_modo(ModoDaFlag(app.g.apri)) {
  setObjectName("FrmApri");
  const QString programma = m_app.percorsi.CartellaProgramma();
  m_drive = {{QStringLiteral("/   (radice)"), QStringLiteral("/")},
             {QStringLiteral("Quorvel   (cartella del programma)"), programma},
             {QStringLiteral("A:   (dischetto)"), QString()}};
  CreaControlli();
  Carica();
}

FrmApri::~FrmApri() = default;

void FrmApri::CreaControlli() {
  m_driveList = new QComboBox(this);
  m_driveList->setObjectName("DriveList");
  for (int i = 0; i < static_cast<int>(m_drive.size()); ++i) {
    m_driveList->addItem(m_drive[i].etichetta);
    m_driveList->setItemData(i, QDir::toNativeSeparators(CartellaDrive(i)), Qt::ToolTipRole);
  }
  connect(m_driveList, &QComboBox::currentIndexChanged, this, &FrmApri::CambiaDrive);

  m_lblCartella = new QLabel(this);
  m_lblCartella->setObjectName("LblCartella");
  m_lblCartella->setWordWrap(true);
  m_dirList = new QListWidget(this);
  m_dirList->setObjectName("DirList");
  m_dirList->setIconSize(QSize(16, 16));
  connect(m_dirList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* i) { ImpostaCartella(i->data(Qt::UserRole).toString()); });
  m_lblFile = new QLabel(this);
  m_lblFile->setObjectName("LblFile");
  m_lblFile->setStyleSheet("font-weight: bold;");

  m_titoloFile = new QLabel("&Database:", this);
  m_fileDatabase = new QListWidget(this);
  m_fileDatabase->setObjectName("FileDatabase");
  // A file is chosen by the mouse or the keyboard alike: clicking it, moving
  // onto it with the arrows, Space or Enter lists its tables.
  connect(m_fileDatabase, &QListWidget::currentRowChanged, this, [this](int riga) {
    if (riga >= 0) ClickFile();
  });
  connect(m_fileDatabase, &QListWidget::itemDoubleClicked, this, &FrmApri::ClickFile);
  m_fileDatabase->installEventFilter(this);

  auto* titoloTabelle = new QLabel("&Tabelle:", this);
  m_lstTabella = new QListWidget(this);
  m_lstTabella->setObjectName("LstTabella");
  connect(m_lstTabella, &QListWidget::itemSelectionChanged, this, &FrmApri::ClickTabella);
  // Enter (or a double click) on a table does what the chooser is shown for.
  connect(m_lstTabella, &QListWidget::itemActivated, this, &FrmApri::AgisciSullaTabella);
  m_lstTabella->installEventFilter(this);

  auto bottone = [this](const char* nome, const QString& testo) {
    auto* b = new QPushButton(testo, this);
    b->setObjectName(nome);
    // Enter presses the button that has the focus.
    b->setAutoDefault(true);
    return b;
  };
  m_cmdApri = bottone("CmdApri", "&Apri");
  m_cmdCopia = bottone("CmdCopia", "&Copia");
  m_cmdElimina = bottone("CmdElimina", "&Elimina");
  m_cmdAccoda = bottone("CmdAccoda", m_modo == ModoScelta::Unione ? "Un&isci" : "Acc&oda");
  m_cmdAnnulla = bottone("CmdAnnulla", "A&nnulla");
  m_cmdHelp = bottone("CmdHelp", "?");
  m_cmdHelp->setFixedWidth(32);
  for (QPushButton* b : {m_cmdApri, m_cmdCopia, m_cmdElimina, m_cmdAccoda}) b->setEnabled(false);
  connect(m_cmdApri, &QPushButton::clicked, this, &FrmApri::Apri);
  connect(m_cmdCopia, &QPushButton::clicked, this, &FrmApri::Copia);
  connect(m_cmdElimina, &QPushButton::clicked, this, &FrmApri::Elimina);
  connect(m_cmdAccoda, &QPushButton::clicked, this, qOverload<>(&FrmApri::Accoda));
  connect(m_cmdAnnulla, &QPushButton::clicked, this, &FrmApri::reject);
  connect(m_cmdHelp, &QPushButton::clicked, this, [this] { Q_EMIT Aiuto(kArgomentoAiuto); });

  auto* griglia = m_griglia = new QGridLayout;
  auto* titoloUnita = new QLabel("&Unità:", this);
  titoloUnita->setBuddy(m_driveList);
  m_titoloFile->setBuddy(m_fileDatabase);
  titoloTabelle->setBuddy(m_lstTabella);
  griglia->addWidget(titoloUnita, 0, 0);
  griglia->addWidget(m_driveList, 1, 0);
  griglia->addWidget(m_lblCartella, 2, 0);
  griglia->addWidget(m_dirList, 3, 0);
  griglia->addWidget(m_lblFile, 4, 0);
  griglia->addWidget(m_titoloFile, 0, 1);
  griglia->addWidget(m_fileDatabase, 1, 1, 4, 1);
  griglia->addWidget(titoloTabelle, 0, 2);
  griglia->addWidget(m_lstTabella, 1, 2, 4, 1);
  griglia->setColumnMinimumWidth(0, 240);
  griglia->setColumnMinimumWidth(1, 170);
  griglia->setColumnMinimumWidth(2, 240);
  griglia->setRowMinimumHeight(3, 220);

  auto* bottoni = new QHBoxLayout;
  for (QPushButton* b : {m_cmdApri, m_cmdCopia, m_cmdElimina, m_cmdAccoda, m_cmdAnnulla})
    bottoni->addWidget(b);
  bottoni->addStretch();
  bottoni->addWidget(m_cmdHelp);

  auto* principale = new QVBoxLayout(this);
  principale->addLayout(griglia);
  principale->addSpacing(6);
  principale->addLayout(bottoni);
}

QString FrmApri::CartellaDrive(int indice) const {
  if (indice == 2) return m_app.percorsi.RisolviDrive(QStringLiteral("A:\\"));
  if (indice < 0 || indice >= static_cast<int>(m_drive.size())) return {};
  return m_drive[indice].cartella;
}

void FrmApri::Carica() {
  const QString& call = m_app.g.stazione.MioNominativo;
  setWindowTitle(TitoloScelta(m_modo, call));
  m_filtro = FiltroPer(m_modo, call);
  m_lblFile->setText(m_filtro.etichetta);
  m_fileDatabase->setVisible(m_filtro.elencoFile);
  m_titoloFile->setVisible(m_filtro.elencoFile);
  if (!m_filtro.elencoFile) m_griglia->setColumnMinimumWidth(1, 0);

  const LuogoScelta luogo = LuogoPer(m_modo);
  const int drive = luogo == LuogoScelta::Radice ? 0 : luogo == LuogoScelta::Floppy ? 2 : 1;
  for (;;) {
    const QString cartella = luogo == LuogoScelta::DatabaseProgramma
                                 ? m_app.percorsi.Risolvi(QStringLiteral("\\Database\\"))
                                 : CartellaDrive(drive);
    QString errore;
    if (MostraLuogo(drive, cartella, &errore)) break;
    if (!Riprova(ErroreLuogo, errore)) {
      // The chooser stays open without its copy or append mode.
      ModoApri& f = m_app.g.apri;
      f.ApriPerCopia = f.CopiaSuFloppy = f.ApriPerEasyLog = false;
      m_modo = ModoDaFlag(f);
      break;
    }
  }
  SvuotaTabelle();
  setFixedSize(sizeHint());
}

bool FrmApri::MostraLuogo(int drive, const QString& cartella, QString* errore) {
  if (cartella.isEmpty() || !QFileInfo(cartella).isDir()) {
    if (errore)
      *errore =
          QStringLiteral("Unità %1 non disponibile: la cartella \"%2\" non esiste")
              .arg(m_drive[drive].etichetta.section(' ', 0, 0), QDir::toNativeSeparators(cartella));
    return false;
  }
  {
    const QSignalBlocker blocco(m_driveList);
    m_driveList->setCurrentIndex(drive);
  }
  m_driveCorrente = drive;
  ImpostaCartella(cartella);
  return true;
}

void FrmApri::CambiaDrive(int indice) {
  for (;;) {
    QString errore;
    if (MostraLuogo(indice, CartellaDrive(indice), &errore)) return;
    if (!Riprova(ErroreLuogo, errore)) {
      reject();
      return;
    }
  }
}

void FrmApri::ImpostaCartella(const QString& cartella) {
  m_cartella = QDir::cleanPath(cartella);
  m_lblCartella->setText(QDir::toNativeSeparators(m_cartella));
  RiempiCartelle();
  m_fileDatabase->clear();
  if (m_filtro.elencoFile) {
    QDir dir(m_cartella);
    dir.setNameFilters({m_filtro.modello});  // without QDir::CaseSensitive: case ignored
    m_fileDatabase->addItems(
        OrdinatiSenzaMaiuscole(dir.entryList(QDir::Files | QDir::Hidden | QDir::System)));
  }
  SvuotaTabelle();
  if (m_modo == ModoScelta::EasyLog) m_lstTabella->addItems(FileEasyLog(m_cartella));
  if (m_modo == ModoScelta::Tavrel) m_lstTabella->addItems(FileTavrel(m_cartella));
}

void FrmApri::RiempiCartelle() {
  m_dirList->clear();
  const QString radice = QDir::cleanPath(CartellaDrive(m_driveCorrente));
  if (m_cartella != radice && m_cartella != QStringLiteral("/")) {
    auto* su = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent),
                                   QStringLiteral(".."), m_dirList);
    QDir d(m_cartella);
    d.cdUp();
    su->setData(Qt::UserRole, d.absolutePath());
  }
  QDir dir(m_cartella);
  const QStringList sotto = OrdinatiSenzaMaiuscole(
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
  for (const QString& s : sotto) {
    auto* voce = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), s, m_dirList);
    voce->setData(Qt::UserRole, dir.filePath(s));
  }
}

void FrmApri::SvuotaTabelle() {
  m_dbLavoro.reset();
  m_fileLavoro.clear();
  m_unione.reset();
  {
    const QSignalBlocker blocco(m_lstTabella);
    m_lstTabella->clear();
  }
  // Nothing is chosen any more: none of the table buttons has a table to act on.
  for (QPushButton* b : {m_cmdApri, m_cmdCopia, m_cmdElimina, m_cmdAccoda}) b->setEnabled(false);
}

void FrmApri::ClickFile() {
  QListWidgetItem* voce = m_fileDatabase->currentItem();
  if (!voce) return;
  CursoreOccupato occupato;
  SvuotaTabelle();
  // The station database of the folder, whatever file was clicked; on drive
  // A: the file clicked.
  const QString file =
      m_cartella == QDir::cleanPath(CartellaDrive(2))
          ? m_cartella + u'/' + voce->text()
          : RisolviSenzaMaiuscole(m_cartella, m_app.g.stazione.MioNominativo + ".Mdb");
  QString errore;
  auto db = db::Database::Apri(file, &errore);
  if (!db) {
    Box(TipoBox::Errore, errore);
    return;
  }
  const QSignalBlocker blocco(m_lstTabella);
  m_lstTabella->addItems(ElencaTabelle(*db, m_app.g.contest.TipoContest));
  m_lstTabella->setCurrentRow(-1);
  m_dbLavoro = std::move(db);
  m_fileLavoro = file;
}

void FrmApri::ClickTabella() {
  const QString nome = TabellaScelta();
  if (nome.isEmpty()) return;
  switch (m_modo) {
    case ModoScelta::CopiaSuFloppy:
    case ModoScelta::CopiaDaFloppy:
      m_cmdCopia->setEnabled(true);
      break;
    case ModoScelta::Elimina:
      m_cmdElimina->setEnabled(true);
      break;
    case ModoScelta::Apri:
      m_cmdApri->setEnabled(true);
      break;
    case ModoScelta::Unione: {
      m_cmdAccoda->setEnabled(false);
      QString errore;
      m_unione = ApriTabellaDaUnire(m_fileLavoro,
                                    TabellaDaElenco(nome, m_app.g.contest.TipoContest), &errore);
      if (!m_unione) {
        Box(TipoBox::Errore, errore);
        return;
      }
      m_cmdAccoda->setEnabled(true);
      break;
    }
    case ModoScelta::EasyLog:
    case ModoScelta::Tavrel:
      m_cmdAccoda->setEnabled(true);
      break;
  }
}

QString FrmApri::TabellaScelta() const {
  const auto scelte = m_lstTabella->selectedItems();
  return scelte.isEmpty() ? QString() : scelte.front()->text();
}

void FrmApri::Apri() {
  const QString nome = TabellaScelta();
  if (nome.isEmpty()) return;
  {
    CursoreOccupato occupato;
    ImpostaTabellaScelta(m_app.g.contest, nome);
    Q_EMIT ApriLog();
    if (!isVisible()) return;  // the log did not open
    const AperturaLog apertura = PreparaAperturaLog(m_app.g);
    Q_EMIT LogAperto(apertura);
    // A failure here ends the opening silently, as every error of it does.
    QString errore;
    ScriviIniConfigurazione(m_app.percorsi, m_app.g.configurazione, &errore);
  }
  accept();
}

void FrmApri::Copia() {
  const QString nome = TabellaScelta();
  if (nome.isEmpty()) return;
  const bool suFloppy = m_modo == ModoScelta::CopiaSuFloppy;
  m_cmdCopia->setEnabled(false);
  m_cmdAnnulla->setEnabled(false);
  CursoreOccupato occupato;
  m_app.g.contest.TabellaCorrente = nome;
  const QString& call = m_app.g.stazione.MioNominativo;
  CopiaFloppy copia = suFloppy ? CopiaFloppy::SuFloppy(m_app.percorsi, call, m_fileLavoro, nome)
                               : CopiaFloppy::DaFloppy(m_app.percorsi, call, m_fileLavoro, nome);
  if (suFloppy) Box(TipoBox::Informazione, "Inserire un disco vuoto e formattato nell'unità A:");
  while (!copia.Finita()) {
    QString errore;
    switch (copia.Avanza(&errore)) {
      case CopiaFloppy::Esito::Fatto:
        break;
      case CopiaFloppy::Esito::TabellaEsistente:
        Box(TipoBox::Informazione,
            "Nome di tabella esistente, si consiglia di rinominare il nome\r"
            " della tabella presente sul dischetto prima di copiarlo");
        accept();
        return;
      case CopiaFloppy::Esito::Errore:
        if (!Riprova(copia.NumeroErrore(), errore)) {
          reject();
          return;
        }
        break;
    }
  }
  accept();
}

void FrmApri::Elimina() {
  const QString nome = TabellaScelta();
  if (nome.isEmpty()) return;
  m_app.g.contest.TabellaCorrente = nome;
  if (Box(TipoBox::Errore, "Attenzione, siete sicuri di eliminare la tabella richiesta?",
          BottoniBox::OkAnnulla) != RispostaBox::Ok) {
    m_cmdElimina->setEnabled(false);
    return;
  }
  QString errore = QStringLiteral("Nessun database aperto");
  if (!m_dbLavoro || !m_dbLavoro->EliminaTabella(nome, &errore)) {
    Box(TipoBox::Errore, "Impossibile eliminare la tabella " + nome + "\r" + errore);
    return;
  }
  accept();
}

void FrmApri::Accoda() {
  switch (m_modo) {
    case ModoScelta::EasyLog:
      Accoda("Vuoi realmente accodare il contest in uso\ralla tabella di Easy Log selezionata?",
             true);
      break;
    case ModoScelta::Tavrel:
      Accoda(
          "Vuoi realmente accodare il contest in uso\ralla tabella del log di Tavrel selezionata?",
          false);
      break;
    case ModoScelta::Unione: {
      if (!m_unione) return;
      std::shared_ptr<TabellaDaUnire> tabella = std::move(m_unione);
      accept();
      Q_EMIT UnisciTabella(tabella);
      break;
    }
    default:
      break;
  }
}

void FrmApri::Accoda(const QString& domanda, bool easyLog) {
  const QString cartella = m_cartella;
  const QString file = TabellaScelta();
  if (file.isEmpty()) return;
  if (Box(TipoBox::Avviso, domanda, BottoniBox::OkAnnulla) != RispostaBox::Ok) {
    reject();
    return;
  }
  // The index file of an Easy Log table goes with the append, once it is done:
  // a failed append leaves the table and its index as they were.
  accept();
  if (easyLog)
    Q_EMIT AccodaEasyLog(cartella, file);
  else
    Q_EMIT AccodaLogTavrel(cartella, file);
}

bool FrmApri::Riprova(int numero, const QString& errore) {
  return Box(TipoBox::Errore, "Errore " + QString::number(numero) + "\r" + errore,
             BottoniBox::RiprovaAnnulla) == RispostaBox::Riprova;
}

RispostaBox FrmApri::Box(TipoBox tipo, const QString& testo, BottoniBox bottoni) {
  // A box waits for the user: the busy pointer goes while it is up.
  int cursori = 0;
  while (QApplication::overrideCursor()) {
    QApplication::restoreOverrideCursor();
    ++cursori;
  }
  const RispostaBox r = m_app.messaggi.Mostra(tipo, kTitoloBox, testo, bottoni);
  while (cursori-- > 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  return r;
}

void FrmApri::done(int risultato) {
  m_app.g.apri.Azzera();
  QDialog::done(risultato);
}

void FrmApri::AgisciSullaTabella() {
  if (TabellaScelta().isEmpty()) return;
  for (QPushButton* b : {m_cmdApri, m_cmdCopia, m_cmdElimina, m_cmdAccoda})
    if (b->isEnabled()) {
      b->click();
      return;
    }
}

bool FrmApri::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  const int tasto = static_cast<QKeyEvent*>(e)->key();
  const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
  // Enter is taken here, so that it never goes on to a default button.
  if (o == m_fileDatabase && (invio || tasto == Qt::Key_Space)) {
    if (QListWidgetItem* voce = m_fileDatabase->currentItem()) {
      voce->setSelected(true);
      ClickFile();
    }
    return true;
  }
  if (o == m_lstTabella && invio) {
    // The row the keyboard stands on is the one chosen, selected or not yet.
    if (m_lstTabella->selectedItems().isEmpty() && m_lstTabella->currentItem())
      m_lstTabella->currentItem()->setSelected(true);
    AgisciSullaTabella();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void FrmApri::showEvent(QShowEvent* e) {
  if (QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
  QDialog::showEvent(e);
  // The keys go first to the list the choice is made in: the databases, or
  // the tables where no database is to be chosen.
  if (m_fileDatabase->isVisible() && m_fileDatabase->count() > 0)
    m_fileDatabase->setFocus();
  else if (m_lstTabella->count() > 0)
    m_lstTabella->setFocus();
  else
    m_dirList->setFocus();
}
