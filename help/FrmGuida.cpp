#include "help/FrmGuida.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpContentModel>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "help/DocumentoGuida.h"
#include "help/PaginaGuida.h"

namespace {

const QString kTitolo = QStringLiteral("Guida di Quorvel");

QUrl SenzaFrammento(QUrl u) {
  u.setFragment(QString());
  return u;
}

// The text of the search box as a query of the search index, which reads
// SQLite's full-text syntax: every word and every "phrase" is quoted, so that
// a hyphen, an apostrophe or a dot inside it ("pile-up", "dell'ora",
// "Setting.....") belongs to the word instead of breaking the query, which
// would find nothing. A final "*" still asks for a prefix; AND, OR and NOT
// stay operators.
QString Interrogazione(const QString& testo) {
  static const QRegularExpression parte(QStringLiteral("\"([^\"]*)\"?|(\\S+)"));
  QStringList parti;
  for (auto i = parte.globalMatch(testo); i.hasNext();) {
    const QRegularExpressionMatch m = i.next();
    const bool frase = m.capturedStart(1) >= 0;
    QString p = (frase ? m.captured(1) : m.captured(2)).trimmed();
    if (!frase &&
        (p == QLatin1String("AND") || p == QLatin1String("OR") || p == QLatin1String("NOT"))) {
      parti << p;
      continue;
    }
    const bool prefisso = p.endsWith('*');
    while (p.endsWith('*')) p.chop(1);
    if (p.trimmed().isEmpty()) continue;
    p.replace('"', QLatin1String("\"\""));
    parti << '"' + p + '"' + (prefisso ? QStringLiteral("*") : QString());
  }
  return parti.join(' ');
}

}  // namespace

FrmGuida* FrmGuida::Apri(const QString& qch, QString* errore) {
  std::unique_ptr<DocumentoGuida> d = DocumentoGuida::Apri(qch, errore);
  if (!d) return nullptr;
  return new FrmGuida(std::move(d));
}

FrmGuida::FrmGuida(std::unique_ptr<DocumentoGuida> documento)
    : QWidget(nullptr, Qt::Window), m_documento(std::move(documento)) {
  setObjectName("FrmGuida");
  setAttribute(Qt::WA_DeleteOnClose);
  // The program ends with its main window, whatever help is still open.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(kTitolo);
  CreaControlli();
  CreaAzioni();
  resize(960, 680);
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

  QHelpSearchEngine* ricerca = m_documento->Ricerca();
  connect(ricerca, &QHelpSearchEngine::indexingStarted, this, [this] {
    m_indicizza = true;
    if (!m_inCorso.isEmpty()) m_disturbata = true;
    m_stato->setText(QStringLiteral("Preparazione dell'indice di ricerca…"));
  });
  connect(ricerca, &QHelpSearchEngine::indexingFinished, this, [this] {
    m_indicizza = false;
    m_stato->clear();
    if (!m_inAttesa.isEmpty()) Cerca(std::exchange(m_inAttesa, QString()));
  });
  connect(ricerca, &QHelpSearchEngine::searchingFinished, this, &FrmGuida::RicercaConclusa);
  // The index is built in the background; a search typed meanwhile waits for it.
  m_indicizza = true;
  if (m_documento->DaIndicizzare())
    ricerca->reindexDocumentation();
  else
    ricerca->scheduleIndexDocumentation();
}

FrmGuida::~FrmGuida() {
  // The views let go of the help file's models before the help file goes.
  m_sommario->setModel(nullptr);
  m_indice->setModel(nullptr);
  m_documento.reset();
}

void FrmGuida::CreaControlli() {
  m_pannelli = new QTabWidget(this);
  m_pannelli->setObjectName("Pannelli");

  m_sommario = new QTreeView;
  m_sommario->setObjectName("Sommario");
  m_sommario->setHeaderHidden(true);
  m_sommario->setModel(m_documento->Sommario());
  m_sommario->setUniformRowHeights(true);
  connect(m_documento->Sommario(), &QHelpContentModel::contentsCreated, this, [this] {
    m_sommario->expandToDepth(0);
    SincronizzaSommario(PaginaCorrente());
  });
  auto apriVoce = [this](const QModelIndex& i) {
    if (m_sincronizza || !i.isValid()) return;
    if (QHelpContentItem* v = m_documento->Sommario()->contentItemAt(i)) MostraUrl(v->url());
  };
  connect(m_sommario, &QTreeView::activated, this, apriVoce);
  connect(m_sommario->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [apriVoce](const QModelIndex& i) { apriVoce(i); });
  m_pannelli->addTab(m_sommario, QStringLiteral("&Sommario"));

  auto* indice = new QWidget;
  auto* etichettaParola = new QLabel(QStringLiteral("&Parola da cercare:"), indice);
  m_parola = new QLineEdit(indice);
  m_parola->setObjectName("ParolaIndice");
  m_parola->setClearButtonEnabled(true);
  etichettaParola->setBuddy(m_parola);
  m_indice = new QListView(indice);
  m_indice->setObjectName("Indice");
  m_indice->setModel(m_documento->Indice());
  m_indice->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_indice->setUniformItemSizes(true);
  connect(m_parola, &QLineEdit::textChanged, this, [this](const QString& t) {
    const QModelIndex i = m_documento->Indice()->filter(t);
    if (i.isValid()) m_indice->setCurrentIndex(i);
  });
  connect(m_documento->Indice(), &QHelpIndexModel::indexCreated, this, [this] {
    const QModelIndex i = m_documento->Indice()->filter(m_parola->text());
    if (i.isValid()) m_indice->setCurrentIndex(i);
  });
  connect(m_parola, &QLineEdit::returnPressed, this,
          [this] { ApriVoceIndice(m_indice->currentIndex()); });
  connect(m_indice, &QListView::activated, this, &FrmGuida::ApriVoceIndice);
  m_parola->installEventFilter(this);
  auto* li = new QVBoxLayout(indice);
  li->addWidget(etichettaParola);
  li->addWidget(m_parola);
  li->addWidget(m_indice);
  m_pannelli->addTab(indice, QStringLiteral("&Indice"));

  auto* trova = new QWidget;
  auto* etichettaTesto = new QLabel(QStringLiteral("Test&o da cercare:"), trova);
  m_testo = new QLineEdit(trova);
  m_testo->setObjectName("TestoTrova");
  m_testo->setClearButtonEnabled(true);
  etichettaTesto->setBuddy(m_testo);
  auto* cerca = new QPushButton(QStringLiteral("&Cerca"), trova);
  cerca->setObjectName("CmdCerca");
  cerca->setAutoDefault(false);
  m_stato = new QLabel(trova);
  m_stato->setObjectName("StatoTrova");
  m_stato->setWordWrap(true);
  m_risultati = new QListWidget(trova);
  m_risultati->setObjectName("Risultati");
  connect(m_testo, &QLineEdit::returnPressed, this, [this] { Cerca(m_testo->text()); });
  connect(cerca, &QPushButton::clicked, this, [this] { Cerca(m_testo->text()); });
  connect(m_risultati, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* v) { MostraUrl(v->data(Qt::UserRole).toUrl()); });
  m_testo->installEventFilter(this);
  auto* riga = new QHBoxLayout;
  riga->addWidget(m_testo);
  riga->addWidget(cerca);
  auto* lt = new QVBoxLayout(trova);
  lt->addWidget(etichettaTesto);
  lt->addLayout(riga);
  lt->addWidget(m_stato);
  lt->addWidget(m_risultati);
  m_pannelli->addTab(trova, QStringLiteral("&Trova"));
  connect(m_pannelli, &QTabWidget::currentChanged, this, [this] { FuocoNelPannello(); });

  m_pagina = new PaginaGuida(*m_documento, this);
  connect(m_pagina, &QTextBrowser::sourceChanged, this, [this](const QUrl& u) {
    SincronizzaSommario(u);
    AggiornaTitolo();
    Q_EMIT PaginaCambiata(u);
  });

  auto* divisore = new QSplitter(this);
  divisore->addWidget(m_pannelli);
  divisore->addWidget(m_pagina);
  divisore->setStretchFactor(1, 1);
  divisore->setSizes({300, 660});
  divisore->setChildrenCollapsible(false);

  auto* barra = new QToolBar(this);
  barra->setObjectName("BarraGuida");
  barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto azione = [this, barra](const char* nome, const QString& testo, const QKeySequence& tasti,
                              auto fai) {
    auto* a = new QAction(testo, this);
    a->setObjectName(nome);
    a->setShortcut(tasti);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setToolTip(testo + " (" + tasti.toString(QKeySequence::NativeText) + ")");
    connect(a, &QAction::triggered, this, fai);
    barra->addAction(a);
    addAction(a);
    return a;
  };
  QAction* indietro =
      azione("AzIndietro", QStringLiteral("Indietro"), QKeySequence(Qt::ALT | Qt::Key_Left),
             [this] { m_pagina->backward(); });
  QAction* avanti = azione("AzAvanti", QStringLiteral("Avanti"),
                           QKeySequence(Qt::ALT | Qt::Key_Right), [this] { m_pagina->forward(); });
  indietro->setEnabled(false);
  avanti->setEnabled(false);
  connect(m_pagina, &QTextBrowser::backwardAvailable, indietro, &QAction::setEnabled);
  connect(m_pagina, &QTextBrowser::forwardAvailable, avanti, &QAction::setEnabled);
  azione("AzInizio", QStringLiteral("Pagina iniziale"), QKeySequence(Qt::ALT | Qt::Key_Home),
         [this] { MostraPagina(QString()); });
  azione("AzStampa", QStringLiteral("Stampa…"), QKeySequence(QKeySequence::Print),
         [this] { Stampa(); });
  barra->addSeparator();
  azione("AzChiudi", QStringLiteral("Chiudi"), QKeySequence(Qt::Key_Escape), [this] { close(); });

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->addWidget(barra);
  l->addWidget(divisore, 1);
}

void FrmGuida::CreaAzioni() {
  auto scorciatoia = [this](const QKeySequence& tasti, auto fai) {
    auto* a = new QAction(this);
    a->setShortcut(tasti);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, fai);
    addAction(a);
  };
  // F6 goes between the pane and the page.
  scorciatoia(QKeySequence(Qt::Key_F6), [this] {
    if (m_pagina->hasFocus())
      FuocoNelPannello();
    else
      m_pagina->setFocus();
  });
  scorciatoia(QKeySequence::Find, [this] { MostraTrova(); });
}

bool FrmGuida::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const int t = k->key();
    const bool scorre =
        t == Qt::Key_Up || t == Qt::Key_Down || t == Qt::Key_PageUp || t == Qt::Key_PageDown;
    // The word box moves the index under it, so the keyboard never leaves it.
    if (o == m_parola && scorre) {
      QKeyEvent copia(k->type(), t, k->modifiers(), k->text());
      QCoreApplication::sendEvent(m_indice, &copia);
      return true;
    }
    if (o == m_testo && t == Qt::Key_Down && m_risultati->count() > 0) {
      m_risultati->setFocus();
      if (!m_risultati->currentItem()) m_risultati->setCurrentRow(0);
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void FrmGuida::Porta() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void FrmGuida::FuocoNelPannello() {
  switch (m_pannelli->currentIndex()) {
    case 0:
      m_sommario->setFocus();
      break;
    case 1:
      m_parola->setFocus();
      m_parola->selectAll();
      break;
    default:
      m_testo->setFocus();
      m_testo->selectAll();
      break;
  }
}

void FrmGuida::MostraUrl(const QUrl& url) {
  if (!url.isValid()) return;
  if (SenzaFrammento(url) == SenzaFrammento(m_pagina->source()) && !url.fragment().isEmpty())
    m_pagina->scrollToAnchor(url.fragment());
  else if (url != m_pagina->source())
    m_pagina->setSource(url);
}

QUrl FrmGuida::PaginaCorrente() const { return m_pagina->source(); }

bool FrmGuida::MostraPagina(const QString& percorso) {
  const QUrl u = percorso.isEmpty() ? m_documento->PaginaIniziale() : m_documento->Pagina(percorso);
  if (!u.isValid()) {
    m_pagina->setHtml(QStringLiteral("<h1>Pagina non trovata</h1><p>La guida non contiene la "
                                     "pagina <b>%1</b>.</p><p>Il sommario (Alt+S) e l'indice "
                                     "(Alt+I) elencano tutte le pagine.</p>")
                          .arg(percorso.toHtmlEscaped()));
    AggiornaTitolo();
    return false;
  }
  MostraUrl(u);
  return true;
}

bool FrmGuida::MostraArgomento(quint32 argomento) {
  const QUrl u = m_documento->PaginaArgomento(argomento);
  if (!u.isValid()) {
    m_pagina->setHtml(QStringLiteral("<h1>Argomento non trovato</h1><p>La guida non ha una pagina "
                                     "per l'argomento numero <b>%1</b>.</p><p>Il sommario (Alt+S) "
                                     "e l'indice (Alt+I) elencano tutte le pagine.</p>")
                          .arg(argomento));
    AggiornaTitolo();
    return false;
  }
  MostraUrl(u);
  return true;
}

void FrmGuida::MostraSommario() {
  m_pannelli->setCurrentIndex(0);
  FuocoNelPannello();
}

void FrmGuida::MostraIndice(const QString& parola) {
  m_pannelli->setCurrentIndex(1);
  if (!parola.isEmpty()) m_parola->setText(parola);
  FuocoNelPannello();
}

void FrmGuida::MostraTrova(const QString& testo, bool esegui) {
  m_pannelli->setCurrentIndex(2);
  if (!testo.isEmpty()) m_testo->setText(testo);
  FuocoNelPannello();
  if (esegui && !testo.isEmpty()) Cerca(testo);
}

void FrmGuida::Cerca(const QString& testo) {
  const QString interrogazione = Interrogazione(testo);
  if (interrogazione.isEmpty()) return;
  if (m_indicizza) {
    m_inAttesa = testo;
    m_stato->setText(QStringLiteral("Preparazione dell'indice di ricerca…"));
    return;
  }
  m_stato->setText(QStringLiteral("Ricerca in corso…"));
  m_inCorso = testo;
  m_documento->Ricerca()->search(interrogazione);
}

void FrmGuida::RicercaConclusa(int risultati) {
  // Qt's engine may start indexing again on its own right after the index we
  // asked for: what a search read meanwhile is not to be trusted, so it runs
  // again on the finished index.
  const QString fatta = std::exchange(m_inCorso, QString());
  if (std::exchange(m_disturbata, false)) {
    Cerca(fatta);
    return;
  }
  m_risultati->clear();
  const QList<QHelpSearchResult> trovati = m_documento->Ricerca()->searchResults(0, risultati);
  for (const QHelpSearchResult& r : trovati) {
    auto* v = new QListWidgetItem(r.title().isEmpty() ? r.url().fileName() : r.title());
    v->setData(Qt::UserRole, r.url());
    v->setToolTip(r.snippet());
    m_risultati->addItem(v);
  }
  if (trovati.isEmpty())
    m_stato->setText(QStringLiteral("Nessuna pagina contiene il testo cercato."));
  else if (trovati.size() == 1)
    m_stato->setText(QStringLiteral("Una pagina trovata: Invio la apre."));
  else
    m_stato->setText(QStringLiteral("%1 pagine trovate: Freccia giù e Invio aprono la scelta.")
                         .arg(trovati.size()));
  if (!trovati.isEmpty()) m_risultati->setCurrentRow(0);
  Q_EMIT RicercaFinita(static_cast<int>(trovati.size()));
}

void FrmGuida::ApriVoceIndice(const QModelIndex& indice) {
  if (!indice.isValid()) return;
  MostraUnaDi(m_documento->PerParola(indice.data().toString()));
}

void FrmGuida::MostraUnaDi(const QList<QHelpLink>& pagine, bool chiedi) {
  if (pagine.isEmpty()) return;
  if (pagine.size() == 1 || !chiedi) {
    MostraUrl(pagine.first().url);
    return;
  }
  QMenu scelta(this);
  for (const QHelpLink& p : pagine) {
    QAction* a = scelta.addAction(p.title.isEmpty() ? p.url.fileName() : p.title);
    a->setData(p.url);
  }
  scelta.setActiveAction(scelta.actions().first());
  const QWidget* sotto = m_pannelli->currentWidget();
  if (QAction* a = scelta.exec(sotto->mapToGlobal(sotto->rect().center())))
    MostraUrl(a->data().toUrl());
}

void FrmGuida::SincronizzaSommario(const QUrl& url) {
  QHelpContentModel* m = m_documento->Sommario();
  const QUrl cercato = SenzaFrammento(url);
  if (!m || cercato.isEmpty() || m->isCreatingContents()) return;
  // The entry chosen in the tree already shows this page.
  if (QHelpContentItem* v = m->contentItemAt(m_sommario->currentIndex());
      v && SenzaFrammento(v->url()) == cercato)
    return;
  // A chapter opens on the page of its first entry: the entry is the one to show.
  std::function<QModelIndex(const QModelIndex&)> trova = [&](const QModelIndex& padre) {
    for (int r = 0; r < m->rowCount(padre); ++r) {
      const QModelIndex i = m->index(r, 0, padre);
      const QModelIndex sotto = trova(i);
      if (sotto.isValid()) return sotto;
      if (QHelpContentItem* v = m->contentItemAt(i); v && SenzaFrammento(v->url()) == cercato)
        return i;
    }
    return QModelIndex();
  };
  const QModelIndex i = trova(QModelIndex());
  if (!i.isValid() || i == m_sommario->currentIndex()) return;
  m_sincronizza = true;
  m_sommario->setCurrentIndex(i);
  m_sommario->scrollTo(i);
  m_sincronizza = false;
}

void FrmGuida::AggiornaTitolo() {
  const QString pagina = m_pagina->documentTitle();
  setWindowTitle(pagina.isEmpty() || pagina == kTitolo ? kTitolo
                                                       : kTitolo + QStringLiteral(" - ") + pagina);
}

void FrmGuida::Stampa() {
  QPrinter stampante(QPrinter::HighResolution);
  QPrintDialog dialogo(&stampante, this);
  dialogo.setWindowTitle(QStringLiteral("Stampa la pagina della guida"));
  if (dialogo.exec() == QDialog::Accepted) m_pagina->document()->print(&stampante);
}
