#pragma once
// The pieces the grid puts around Qt's item views: a selection model that
// asks the grid before the current cell moves (so a move can be cancelled),
// the cell editor's delegate (key codes, edited flag, commit through the
// grid's update events), a heading that can be dragged into the grouping area,
// and the table and tree views that honour the grid's Allow... settings.

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>
#include <functional>

class GrigliaDati;

class SelezioneGriglia : public QItemSelectionModel {
  Q_OBJECT
 public:
  using QItemSelectionModel::QItemSelectionModel;
  // Called before the current index moves; false keeps it where it is.
  std::function<bool(const QModelIndex&)> controllo;
  // Called after a move the check allowed.
  std::function<void()> dopo;
  // Moves without asking (the grid following its recordset).
  void ImpostaLibero(const QModelIndex& indice, QItemSelectionModel::SelectionFlags f);

  void setCurrentIndex(const QModelIndex& indice, QItemSelectionModel::SelectionFlags f) override;
  void select(const QModelIndex& indice, QItemSelectionModel::SelectionFlags f) override;
  void select(const QItemSelection& selezione, QItemSelectionModel::SelectionFlags f) override;

 private:
  bool m_libero = false;
  bool m_rifiutato = false;
};

class DelegatoGriglia : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit DelegatoGriglia(GrigliaDati* griglia);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o,
                        const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* m,
                    const QModelIndex& indice) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& indice) const override;
  // The current cell of a focused grid framed: its row is drawn selected
  // whole, and the operator must see which cell the next key changes.
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& indice) const override;

 protected:
  bool eventFilter(QObject* oggetto, QEvent* e) override;

 private:
  GrigliaDati* m_griglia;
};

// Drags a heading into the grouping area when the grid allows column moves.
class IntestazioneGriglia : public QHeaderView {
  Q_OBJECT
 public:
  IntestazioneGriglia(Qt::Orientation o, GrigliaDati* griglia, QWidget* parent);
  bool trascinaInGruppi = false;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  GrigliaDati* m_griglia;
  QPoint m_inizio;
  int m_sezione = -1;
};

// The record selector down the table's left side. Its only text is the
// current row's arrow, so its size comes from that glyph: Qt would measure
// the first and last hundred rows again after every row added, which on a
// full log costs more than writing the row.
class IntestazioneRecord : public QHeaderView {
  Q_OBJECT
 public:
  explicit IntestazioneRecord(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
  // True while the table shows the log's rows (not the form or the inverted view).
  void ImpostaSelettore(bool selettore);
  QSize sizeHint() const override;

 protected:
  void changeEvent(QEvent* e) override;

 private:
  bool m_selettore = false;
  mutable QSize m_misura;
};

class VistaTabellaGriglia : public QTableView {
  Q_OBJECT
 public:
  VistaTabellaGriglia(GrigliaDati* griglia, QWidget* parent);
  void setModel(QAbstractItemModel* modello) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool edit(const QModelIndex& indice, EditTrigger t, QEvent* e) override;

 private:
  GrigliaDati* m_griglia;
};

class VistaAlberoGriglia : public QTreeView {
  Q_OBJECT
 public:
  VistaAlberoGriglia(GrigliaDati* griglia, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool edit(const QModelIndex& indice, EditTrigger t, QEvent* e) override;

 private:
  GrigliaDati* m_griglia;
};
