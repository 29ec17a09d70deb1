#include "core/gui/griglia/GrigliaDati.h"

#include <QHeaderView>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/gui/griglia/AreaGruppi.h"
#include "core/gui/griglia/ModelloGruppi.h"
#include "core/gui/griglia/ModelloRecordset.h"
#include "core/gui/griglia/ModelloTrasposto.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/griglia/SorgenteDati.h"
#include "core/gui/griglia/VisteGriglia.h"

const QString GrigliaDati::TitoloErrori = QStringLiteral("Quorvel 3.0");

namespace {

constexpr int LarghezzaPredefinita = 100;  // pixels, for columns without a width

QString FoglioIntestazione(const StileGriglia& s) {
  if (!s.BackColor.isValid() && !s.ForeColor.isValid()) return {};
  QString regole;
  if (s.BackColor.isValid())
    regole += QStringLiteral("background-color: %1;").arg(s.BackColor.name());
  if (s.ForeColor.isValid()) regole += QStringLiteral("color: %1;").arg(s.ForeColor.name());
  return QStringLiteral("QHeaderView::section { %1 border: 1px solid palette(mid); padding: 2px; }")
      .arg(regole);
}

}  // namespace

QColor ColoreDaValore(const QString& valore) {
  bool ok = false;
  const qlonglong v = valore.trimmed().toLongLong(&ok);
  if (!ok || v < 0 || v > 0xFFFFFF) return {};
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QString ValoreDaColore(const QColor& colore) {
  if (!colore.isValid()) return {};
  return QString::number(colore.red() | (colore.green() << 8) | (colore.blue() << 16));
}

GrigliaDati::GrigliaDati(QWidget* parent)
    : QWidget(parent),
      m_modello(new ModelloRecordset(this)),
      m_invertito(new ModelloTrasposto(m_modello, false, this)),
      m_scheda(new ModelloTrasposto(m_modello, true, this)),
      m_gruppi(new ModelloGruppi(m_modello, this)) {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  m_area = new AreaGruppi(this);
  m_area->hide();
  l->addWidget(m_area);
  m_pila = new QStackedWidget(this);
  l->addWidget(m_pila, 1);

  m_tabella = new VistaTabellaGriglia(this, m_pila);
  // One delegate per view: a delegate's close and commit signals reach every view it serves.
  m_tabella->setItemDelegate(new DelegatoGriglia(this));
  m_pila->addWidget(m_tabella);
  m_albero = new VistaAlberoGriglia(this, m_pila);
  m_albero->setItemDelegate(new DelegatoGriglia(this));
  m_albero->setModel(m_gruppi);
  auto* sel = new SelezioneGriglia(m_gruppi, m_albero);
  sel->controllo = [this](const QModelIndex& i) { return ConsentiSpostamento(i); };
  sel->dopo = [this] { DopoSpostamento(); };
  delete m_albero->selectionModel();
  m_albero->setSelectionModel(sel);
  m_pila->addWidget(m_albero);

  QHeaderView* h = m_albero->header();
  connect(h, &QHeaderView::sectionResized, this,
          [this, h](int s, int v, int n) { SuRidimensionata(h, s, v, n); });
  connect(m_albero->header(), &QHeaderView::sectionMoved, this, &GrigliaDati::SuSpostata);
  connect(m_gruppi, &QAbstractItemModel::modelReset, this, [this] {
    m_albero->expandAll();
    // Group rows span the whole width, whatever column stands first.
    std::function<void(const QModelIndex&)> estendi = [&](const QModelIndex& p) {
      for (int r = 0; r < m_gruppi->rowCount(p); ++r) {
        const QModelIndex i = m_gruppi->index(r, 0, p);
        if (!m_gruppi->RigaDiGruppo(i)) return;
        m_albero->setFirstColumnSpanned(r, p, true);
        estendi(i);
      }
    };
    estendi({});
    if (m_vista == Gruppi) {
      ApplicaColonne();  // the indentation follows the number of group levels
      SincronizzaVista();
    }
  });

  connect(m_modello, &ModelloRecordset::ColonneRicostruite, this,
          &GrigliaDati::SuColonneRicostruite);
  connect(m_modello, &ModelloRecordset::PosizioneCambiata, this, &GrigliaDati::SuPosizione);
  connect(m_modello, &ModelloRecordset::ErroreDati, this, &GrigliaDati::SegnalaErrore);
  for (QAbstractItemModel* m :
       {static_cast<QAbstractItemModel*>(m_modello), static_cast<QAbstractItemModel*>(m_invertito),
        static_cast<QAbstractItemModel*>(m_scheda)})
    connect(m, &QAbstractItemModel::modelReset, this, [this, m] {
      // A reset gives the header fresh sections: put the columns back.
      if (m_tabella->model() != m) return;
      ApplicaColonne();
      SincronizzaVista();
    });
  connect(m_area, &AreaGruppi::ColonnaRilasciata, this, &GrigliaDati::AggiungiColonnaGruppo);
  connect(m_area, &AreaGruppi::ColonnaTolta, this, &GrigliaDati::TogliColonnaGruppo);

  ImpostaModelloTabella();
}

GrigliaDati::~GrigliaDati() {
  // The views go before the models they show.
  m_editor = nullptr;
  delete m_pila;
}

void GrigliaDati::SetDataSource(NavigatoreDati* navigatore) {
  SetDataSource(navigatore ? navigatore->Sorgente() : nullptr);
}

void GrigliaDati::SetDataSource(SorgenteDati* sorgente) {
  if (m_sorgente) disconnect(m_sorgente, nullptr, this, nullptr);
  m_sorgente = sorgente;
  if (m_sorgente) connect(m_sorgente, &SorgenteDati::RecordsetCambiato, this, &GrigliaDati::ReBind);
  ReBind();
}

void GrigliaDati::ReBind() {
  ChiudiEditor(true);
  db::Recordset* rs = m_sorgente ? m_sorgente->Recordset() : nullptr;
  m_modello->SetRecordset(rs, m_tieniCampi);
  AggiornaPermessi();
  ApplicaColonne();
  SincronizzaVista();
}

void GrigliaDati::Refresh() {
  ChiudiEditor(true);
  m_modello->Ricarica();
  update();
}

void GrigliaDati::SuColonneRicostruite() {
  m_ordine = m_modello->ApplicaLayout(m_haLayout ? &m_layout : nullptr);
  m_gruppi->SetColonneGruppo({});
  AggiornaArea();
  if (m_col >= ColumnsCount()) m_col = 0;
}

bool GrigliaDati::LoadLayout(QString* errore) {
  LayoutGriglia l;
  QString e;
  if (!CaricaLayoutGriglia(m_fileLayout, m_nomeLayout, &l, &e)) {
    if (errore) *errore = e;
    return false;
  }
  m_layout = std::move(l);
  m_haLayout = true;
  m_tieniCampi = false;
  m_ordine = m_modello->ApplicaLayout(&m_layout);
  ApplicaColonne();
  AggiornaArea();
  return true;
}

void GrigliaDati::SetDataView(int vista) {
  if (vista != Normale && vista != Gruppi && vista != Scheda && vista != Invertita) return;
  ChiudiEditor(true);
  m_vista = vista;
  m_gruppi->SetAttivo(vista == Gruppi);
  if (vista == Gruppi) {
    m_pila->setCurrentWidget(m_albero);
  } else {
    ImpostaModelloTabella();
    m_pila->setCurrentWidget(m_tabella);
  }
  m_area->setVisible(vista == Gruppi);
  AggiornaPermessi();
  ApplicaColonne();
  ApplicaStili();
  SincronizzaVista();
}

void GrigliaDati::ImpostaModelloTabella() {
  QAbstractItemModel* m = m_vista == Invertita ? static_cast<QAbstractItemModel*>(m_invertito)
                          : m_vista == Scheda  ? static_cast<QAbstractItemModel*>(m_scheda)
                                               : static_cast<QAbstractItemModel*>(m_modello);
  if (m_tabella->model() == m) return;
  m_tabella->setModel(m);
  auto* sel = new SelezioneGriglia(m, m_tabella);
  sel->controllo = [this](const QModelIndex& i) { return ConsentiSpostamento(i); };
  sel->dopo = [this] { DopoSpostamento(); };
  delete m_tabella->selectionModel();
  m_tabella->setSelectionModel(sel);
  m_tabella->setSelectionBehavior(m_vista == Invertita ? QAbstractItemView::SelectColumns
                                  : m_vista == Scheda  ? QAbstractItemView::SelectItems
                                                       : QAbstractItemView::SelectRows);
  // setModel gives fresh headers their sections; the handlers stay on the header objects.
  static const char* collegata = "quorvel_collegata";
  for (QHeaderView* h : {m_tabella->horizontalHeader(), m_tabella->verticalHeader()}) {
    if (h->property(collegata).toBool()) continue;
    h->setProperty(collegata, true);
    connect(h, &QHeaderView::sectionResized, this,
            [this, h](int s, int v, int n) { SuRidimensionata(h, s, v, n); });
    connect(h, &QHeaderView::sectionMoved, this, &GrigliaDati::SuSpostata);
  }
}

QAbstractItemView* GrigliaDati::VistaCorrente() const {
  return m_vista == Gruppi ? static_cast<QAbstractItemView*>(m_albero)
                           : static_cast<QAbstractItemView*>(m_tabella);
}

QHeaderView* GrigliaDati::IntestazioneCampi() const {
  if (m_vista == Gruppi) return m_albero->header();
  return m_vista == Normale ? m_tabella->horizontalHeader() : m_tabella->verticalHeader();
}

QHeaderView* GrigliaDati::IntestazioneRecord() const {
  if (m_vista == Gruppi) return nullptr;
  return m_vista == Normale ? m_tabella->verticalHeader() : m_tabella->horizontalHeader();
}

int GrigliaDati::Pixel(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }
int GrigliaDati::Twips(int pixel) const { return qRound(pixel * 1440.0 / logicalDpiX()); }

void GrigliaDati::ApplicaColonne() {
  m_applicando = true;
  QHeaderView* h = IntestazioneCampi();
  const auto& colonne = m_modello->Colonne();
  const bool orizzontale = m_vista == Normale || m_vista == Gruppi;
  // In the inverted view a record's column shows each of its fields: it is as
  // wide as the layout's widest visible field, so that none is cut short.
  // (Set first: a new default size resizes every section.)
  int record = LarghezzaPredefinita;
  if (m_vista == Invertita)
    for (const auto& c : colonne)
      if (c.visibile && c.larghezza > 0) record = qMax(record, Pixel(c.larghezza));
  QHeaderView* alto = m_tabella->horizontalHeader();
  if (alto->defaultSectionSize() != record) alto->setDefaultSectionSize(record);
  if (m_vista == Invertita) {
    // The heading along the top held the fields a moment ago, and keeps their
    // order, hidden columns and widths: the records take none of them.
    const int campi = qMin(static_cast<int>(colonne.size()), alto->count());
    for (int r = 0; r < campi; ++r) {
      if (alto->visualIndex(r) != r) alto->moveSection(alto->visualIndex(r), r);
      alto->setSectionHidden(r, false);
      alto->resizeSection(r, record);
    }
  }
  for (int c = 0; c < static_cast<int>(colonne.size()) && c < h->count(); ++c) {
    h->setSectionHidden(c, !colonne[c].visibile);
    if (orizzontale)
      h->resizeSection(
          c, colonne[c].larghezza > 0 ? Pixel(colonne[c].larghezza) : LarghezzaPredefinita);
  }
  for (int v = 0; v < static_cast<int>(m_ordine.size()); ++v)
    if (m_ordine[v] < h->count() && h->visualIndex(m_ordine[v]) != v)
      h->moveSection(h->visualIndex(m_ordine[v]), v);
  // In the grouped view the tree's indentation takes room in the first
  // column: it gets that much more, so its values stay whole.
  if (const int primo = PrimaColonnaAlbero();
      primo >= 0 && primo < static_cast<int>(colonne.size()))
    h->resizeSection(primo, (colonne[primo].larghezza > 0 ? Pixel(colonne[primo].larghezza)
                                                          : LarghezzaPredefinita) +
                                RientroAlbero());
  if (m_vista == Scheda)
    m_tabella->horizontalHeader()->setStretchLastSection(true);
  else
    m_tabella->horizontalHeader()->setStretchLastSection(false);
  m_applicando = false;
}

void GrigliaDati::SuRidimensionata(QHeaderView* h, int sezione, int vecchia, int nuova) {
  if (m_applicando || h != IntestazioneCampi() || (m_vista != Normale && m_vista != Gruppi)) return;
  StatoColonna* s = Stato(sezione);
  if (!s) return;
  bool annulla = false;
  Q_EMIT ColResize(sezione, annulla);
  if (annulla) {
    m_applicando = true;
    h->resizeSection(sezione, vecchia);
    m_applicando = false;
    return;
  }
  s->larghezza = Twips(sezione == PrimaColonnaAlbero() ? qMax(1, nuova - RientroAlbero()) : nuova);
}

int GrigliaDati::PrimaColonnaAlbero() const {
  if (m_vista != Gruppi) return -1;
  const QHeaderView* h = m_albero->header();
  for (int v = 0; v < h->count(); ++v)
    if (!h->isSectionHidden(h->logicalIndex(v))) return h->logicalIndex(v);
  return -1;
}

int GrigliaDati::RientroAlbero() const {
  const int livelli =
      static_cast<int>(m_gruppi->ColonneGruppo().size()) + (m_albero->rootIsDecorated() ? 1 : 0);
  return m_albero->indentation() * livelli;
}

void GrigliaDati::SuSpostata() {
  if (m_applicando) return;
  QHeaderView* h = IntestazioneCampi();
  m_ordine.clear();
  for (int v = 0; v < h->count(); ++v) m_ordine.push_back(h->logicalIndex(v));
  // Another column may now stand first under the tree's indentation.
  if (m_vista == Gruppi) ApplicaColonne();
}

void GrigliaDati::AggiornaPermessi() {
  const bool sorgenteScrivibile = !(m_sorgente && m_sorgente->ReadOnly());
  m_modello->SetAggiornabile(m_allowUpdate && sorgenteScrivibile);
  const auto modifica = m_allowUpdate && m_splitFocus ? QAbstractItemView::DoubleClicked |
                                                            QAbstractItemView::SelectedClicked |
                                                            QAbstractItemView::EditKeyPressed |
                                                            QAbstractItemView::AnyKeyPressed
                                                      : QAbstractItemView::NoEditTriggers;
  for (QAbstractItemView* v :
       {static_cast<QAbstractItemView*>(m_tabella), static_cast<QAbstractItemView*>(m_albero)}) {
    v->setEditTriggers(modifica);
    v->setFocusPolicy(m_splitFocus ? Qt::StrongFocus : Qt::NoFocus);
  }
  for (QHeaderView* h :
       {m_tabella->horizontalHeader(), m_tabella->verticalHeader(), m_albero->header()}) {
    h->setSectionsMovable(false);
    h->setSectionsClickable(false);
  }
  QHeaderView* campi = IntestazioneCampi();
  campi->setSectionsMovable(m_allowColMove);
  campi->setSectionsClickable(m_allowColSelect);
  static_cast<IntestazioneGriglia*>(m_albero->header())->trascinaInGruppi = m_allowColMove;
}

void GrigliaDati::SetAllowUpdate(bool v) {
  if (!v) ChiudiEditor(true);
  m_allowUpdate = v;
  AggiornaPermessi();
}

void GrigliaDati::SetAllowColMove(bool v) {
  m_allowColMove = v;
  AggiornaPermessi();
}

void GrigliaDati::SetAllowColSelect(bool v) {
  m_allowColSelect = v;
  AggiornaPermessi();
}

void GrigliaDati::SetSplitAllowFocus(bool v) {
  if (!v) ChiudiEditor(true);
  m_splitFocus = v;
  AggiornaPermessi();
}

void GrigliaDati::SetFocus() {
  // An open cell keeps the keys: the focus goes back into it.
  if (m_editor)
    m_editor->setFocus();
  else
    VistaCorrente()->setFocus();
}

void GrigliaDati::ApplicaStili() {
  m_tabella->horizontalHeader()->setStyleSheet({});
  m_tabella->verticalHeader()->setStyleSheet({});
  IntestazioneCampi()->setStyleSheet(FoglioIntestazione(m_stili[0]));
  if (QHeaderView* r = IntestazioneRecord()) r->setStyleSheet(FoglioIntestazione(m_stili[1]));
  m_modello->SetColoriRighe(m_stili[2].BackColor, m_stili[2].ForeColor, m_stili[3].BackColor,
                            m_stili[3].ForeColor);
}

void GrigliaDati::SetHeadingStyle(const StileGriglia& s) {
  m_stili[0] = s;
  ApplicaStili();
}
void GrigliaDati::SetRecordSelectorStyle(const StileGriglia& s) {
  m_stili[1] = s;
  ApplicaStili();
}
void GrigliaDati::SetOddRowStyle(const StileGriglia& s) {
  m_stili[2] = s;
  ApplicaStili();
}
void GrigliaDati::SetEvenRowStyle(const StileGriglia& s) {
  m_stili[3] = s;
  ApplicaStili();
}

void GrigliaDati::Close(bool ridisegna) {
  if (m_chiusa) return;
  ChiudiEditor(true);
  m_chiusa = true;
  if (!ridisegna) m_pila->setUpdatesEnabled(false);
  m_modello->SetChiuso(true);
}

void GrigliaDati::ReOpen() {
  if (!m_chiusa) return;
  m_modello->SetChiuso(false);
  m_chiusa = false;
  m_pila->setUpdatesEnabled(true);
  SincronizzaVista();
  update();
}

std::vector<ColonnaGriglia> GrigliaDati::GroupColumns() {
  std::vector<ColonnaGriglia> v;
  for (int c : m_gruppi->ColonneGruppo()) v.push_back(ColonnaGriglia(this, c));
  return v;
}

void GrigliaDati::AggiungiColonnaGruppo(int colonna) {
  std::vector<int> c = m_gruppi->ColonneGruppo();
  if (!Stato(colonna) || std::find(c.begin(), c.end(), colonna) != c.end()) return;
  c.push_back(colonna);
  m_gruppi->SetColonneGruppo(c);
  AggiornaArea();
  Q_EMIT GroupColMove();
}

void GrigliaDati::TogliColonnaGruppo(int colonna) {
  std::vector<int> c = m_gruppi->ColonneGruppo();
  const auto i = std::find(c.begin(), c.end(), colonna);
  if (i == c.end()) return;
  c.erase(i);
  m_gruppi->SetColonneGruppo(c);
  AggiornaArea();
  Q_EMIT GroupColMove();
}

void GrigliaDati::AggiornaArea() {
  std::vector<std::pair<int, QString>> v;
  for (int c : m_gruppi->ColonneGruppo())
    if (const StatoColonna* s = Stato(c)) v.emplace_back(c, s->titolo);
  m_area->Mostra(v);
}

void GrigliaDati::SetGroupByCaption(const QString& testo) { m_area->SetCaption(testo); }
QString GrigliaDati::GroupByCaption() const { return m_area->Caption(); }

int GrigliaDati::ColumnsCount() const { return static_cast<int>(m_modello->Colonne().size()); }

ColonnaGriglia GrigliaDati::Columns(int indice) { return ColonnaGriglia(this, indice); }

ColonnaGriglia GrigliaDati::Columns(const QString& campo) {
  return ColonnaGriglia(this, m_modello->IndiceColonna(campo));
}

StatoColonna* GrigliaDati::Stato(int colonna) {
  auto& c = m_modello->Colonne();
  return colonna >= 0 && colonna < static_cast<int>(c.size()) ? &c[colonna] : nullptr;
}

const StatoColonna* GrigliaDati::Stato(int colonna) const {
  const auto& c = m_modello->Colonne();
  return colonna >= 0 && colonna < static_cast<int>(c.size()) ? &c[colonna] : nullptr;
}

void GrigliaDati::SegnalaErrore(const QString& testo) {
  Q_EMIT ErroreDati(testo);
  if (m_messaggi) m_messaggi->Mostra(TipoBox::Errore, TitoloErrori, testo);
}

std::pair<int, int> GrigliaDati::Logico(const QModelIndex& vista) const {
  if (!vista.isValid()) return {-1, -1};
  switch (m_vista) {
    case Gruppi:
      return {m_gruppi->Riga(vista), vista.column()};
    case Scheda:
      return {m_scheda->Riga(vista), m_scheda->Campo(vista)};
    case Invertita:
      return {m_invertito->Riga(vista), m_invertito->Campo(vista)};
    default:
      return {vista.row(), vista.column()};
  }
}

QModelIndex GrigliaDati::IndiceVista(int riga, int colonna) const {
  if (riga < 0 || colonna < 0 || colonna >= ColumnsCount()) return {};
  switch (m_vista) {
    case Gruppi:
      return m_gruppi->Indice(riga, colonna);
    case Scheda:
      return m_scheda->Indice(riga, colonna);
    case Invertita:
      return m_invertito->Indice(riga, colonna);
    default:
      return m_modello->index(riga, colonna);
  }
}
