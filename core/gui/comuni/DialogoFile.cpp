#include "core/gui/comuni/DialogoFile.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>

QStringList FiltriDialogo(const QString& filtro) {
  const QStringList parti = filtro.split('|');
  QStringList filtri;
  for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
    QString testo = parti[i];
    QString schema = parti[i + 1];
    schema.replace(QLatin1String("*.*"), QLatin1String("*"));
    testo.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
    if (!testo.contains('(')) testo += QStringLiteral(" (") + schema + ')';
    filtri << testo;
  }
  return filtri;
}

QString DialogoFileQt::ApriFile(const RichiestaFile& r) {
  QFileDialog d(m_genitore, r.titolo, r.cartella);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setFileMode(QFileDialog::ExistingFile);
  // The detail view's size, type and date columns as wide as what they show:
  // at Qt's own widths the size heading and the dates are cut short.
  d.setOption(QFileDialog::DontUseNativeDialog);
  if (auto* vista = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    for (int c = 1; c < vista->header()->count(); ++c)
      vista->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
  d.resize(d.sizeHint().expandedTo(QSize(760, 460)));
  const QStringList filtri = FiltriDialogo(r.filtro);
  d.setNameFilters(filtri);
  if (r.indiceFiltro >= 1 && r.indiceFiltro <= filtri.size())
    d.selectNameFilter(filtri[r.indiceFiltro - 1]);
  if (d.exec() != QDialog::Accepted) return QString();
  return d.selectedFiles().value(0);
}
