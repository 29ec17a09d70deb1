#include "core/gui/griglia/VisteGriglia.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionHeader>

#include "core/gui/griglia/AreaGruppi.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/ModelloRecordset.h"

void SelezioneGriglia::ImpostaLibero(const QModelIndex& indice,
                                     QItemSelectionModel::SelectionFlags f) {
  m_libero = true;
  m_rifiutato = false;
  QItemSelectionModel::setCurrentIndex(indice, f);
  m_libero = false;
}

void SelezioneGriglia::setCurrentIndex(const QModelIndex& indice,
                                       QItemSelectionModel::SelectionFlags f) {
  if (!m_libero && indice != currentIndex() && controllo && !controllo(indice)) {
    // The selection the view makes next (same click, same key) is dropped too.
    m_rifiutato = true;
    return;
  }
  m_rifiutato = false;
  QItemSelectionModel::setCurrentIndex(indice, f);
  if (!m_libero && dopo) dopo();
}

void SelezioneGriglia::select(const QModelIndex& indice, QItemSelectionModel::SelectionFlags f) {
  if (m_rifiutato) return;
  QItemSelectionModel::select(indice, f);
}

void SelezioneGriglia::select(const QItemSelection& selezione,
                              QItemSelectionModel::SelectionFlags f) {
  if (m_rifiutato) return;
  QItemSelectionModel::select(selezione, f);
}

DelegatoGriglia::DelegatoGriglia(GrigliaDati* griglia)
    : QStyledItemDelegate(griglia), m_griglia(griglia) {}

QWidget* DelegatoGriglia::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& indice) const {
  auto* e = new QLineEdit(parent);
  e->setFrame(false);
  m_griglia->EditorCreato(e, indice);
  return e;
}

void DelegatoGriglia::setEditorData(QWidget* editor, const QModelIndex& indice) const {
  // Never over what is being typed.
  if (editor == m_griglia->m_editor && m_griglia->m_editorModificato) return;
  static_cast<QLineEdit*>(editor)->setText(indice.data(Qt::EditRole).toString());
}

void DelegatoGriglia::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const {
  // Written through the grid's events, once; a refusal here just drops the text.
  if (editor == m_griglia->m_editor) m_griglia->ConfermaEditor();
}

void DelegatoGriglia::destroyEditor(QWidget* editor, const QModelIndex& indice) const {
  if (editor == m_griglia->m_editor) {
    m_griglia->m_editor = nullptr;
    m_griglia->m_editorModificato = false;
  }
  QStyledItemDelegate::destroyEditor(editor, indice);
}

void DelegatoGriglia::paint(QPainter* p, const QStyleOptionViewItem& o,
                            const QModelIndex& indice) const {
  QStyledItemDelegate::paint(p, o, indice);
  if (!(o.state & QStyle::State_HasFocus)) return;
  const QColor colore = o.palette.color(
      (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Highlight);
  p->save();
  p->setPen(QPen(colore, 2));
  p->setBrush(Qt::NoBrush);
  p->drawRect(QRectF(o.rect).adjusted(1, 1, -1, -1));
  p->restore();
}

bool DelegatoGriglia::eventFilter(QObject* oggetto, QEvent* e) {
  auto* editor = qobject_cast<QLineEdit*>(oggetto);
  if (!editor || editor != m_griglia->m_editor) return QStyledItemDelegate::eventFilter(oggetto, e);
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (m_griglia->TastoEditor(editor, k)) return true;
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Closed at once (Qt would close it later), so the next cell can open its own.
        if (!m_griglia->ConfermaEditor()) return true;
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        if (!m_griglia->ConfermaEditor()) return true;  // cancelled: the cell stays open
        break;
      case Qt::Key_Escape:
        m_griglia->AnnullaEditor();
        break;
      default:
        break;
    }
  } else if (e->type() == QEvent::FocusOut) {
    // A box the update's own events open (a refusal's message) or another
    // window takes the focus for a while: the cell stays open as it is.
    const auto motivo = static_cast<QFocusEvent*>(e)->reason();
    if (m_griglia->m_inAggiornamento || motivo == Qt::ActiveWindowFocusReason ||
        motivo == Qt::PopupFocusReason)
      return true;
    if (m_griglia->m_editorModificato && !m_griglia->ConfermaEditor()) return true;
  }
  return QStyledItemDelegate::eventFilter(oggetto, e);
}

IntestazioneGriglia::IntestazioneGriglia(Qt::Orientation o, GrigliaDati* griglia, QWidget* parent)
    : QHeaderView(o, parent), m_griglia(griglia) {}

void IntestazioneGriglia::mousePressEvent(QMouseEvent* e) {
  m_inizio = e->position().toPoint();
  m_sezione = e->button() == Qt::LeftButton ? logicalIndexAt(m_inizio) : -1;
  QHeaderView::mousePressEvent(e);
}

void IntestazioneGriglia::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Leaving the heading upwards with a pressed column starts a drag to the grouping area.
  if (trascinaInGruppi && m_sezione >= 0 && (e->buttons() & Qt::LeftButton) && p.y() < 0 &&
      (p - m_inizio).manhattanLength() >= QApplication::startDragDistance()) {
    const int sezione = m_sezione;
    m_sezione = -1;
    auto* dati = new QMimeData;
    dati->setData(AreaGruppi::TipoMime, QByteArray::number(sezione));
    auto* drag = new QDrag(this);
    drag->setMimeData(dati);
    drag->exec(Qt::MoveAction);
    return;
  }
  QHeaderView::mouseMoveEvent(e);
}

void IntestazioneRecord::ImpostaSelettore(bool selettore) {
  if (m_selettore == selettore) return;
  m_selettore = selettore;
  m_misura = QSize();
  updateGeometry();
}

QSize IntestazioneRecord::sizeHint() const {
  if (!m_selettore) return QHeaderView::sizeHint();
  if (!m_misura.isValid()) {
    // As Qt sizes a section that shows the arrow, in bold to be safe.
    QStyleOptionHeader opzione;
    initStyleOption(&opzione);
    opzione.text = ModelloRecordset::Selettore;
    QFont grassetto = font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    const int margine = style()->pixelMetric(QStyle::PM_HeaderMargin, &opzione, this) * 2;
    QSize testo = fm.size(0, opzione.text);
    testo.rwidth() += margine;
    testo.rheight() += margine;
    m_misura = style()->sizeFromContents(QStyle::CT_HeaderSection, &opzione, testo, this);
    m_misura.setHeight(qMax(m_misura.height(), defaultSectionSize()));
  }
  return m_misura;
}

void IntestazioneRecord::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_misura = QSize();
  QHeaderView::changeEvent(e);
}

VistaTabellaGriglia::VistaTabellaGriglia(GrigliaDati* griglia, QWidget* parent)
    : QTableView(parent), m_griglia(griglia) {
  setVerticalHeader(new IntestazioneRecord(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(true);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setMinimumWidth(18);
}

void VistaTabellaGriglia::setModel(QAbstractItemModel* modello) {
  QTableView::setModel(modello);
  static_cast<IntestazioneRecord*>(verticalHeader())
      ->ImpostaSelettore(qobject_cast<ModelloRecordset*>(modello) != nullptr);
}

void VistaTabellaGriglia::keyPressEvent(QKeyEvent* e) {
  if (!m_griglia->TastoVista(this, e)) QTableView::keyPressEvent(e);
}

bool VistaTabellaGriglia::edit(const QModelIndex& indice, EditTrigger t, QEvent* e) {
  if (!m_griglia->PuoModificare(indice)) return false;
  return QTableView::edit(indice, t, e);
}

VistaAlberoGriglia::VistaAlberoGriglia(GrigliaDati* griglia, QWidget* parent)
    : QTreeView(parent), m_griglia(griglia) {
  setHeader(new IntestazioneGriglia(Qt::Horizontal, griglia, this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
}

void VistaAlberoGriglia::keyPressEvent(QKeyEvent* e) {
  if (!m_griglia->TastoVista(this, e)) QTreeView::keyPressEvent(e);
}

bool VistaAlberoGriglia::edit(const QModelIndex& indice, EditTrigger t, QEvent* e) {
  if (!m_griglia->PuoModificare(indice)) return false;
  return QTreeView::edit(indice, t, e);
}
