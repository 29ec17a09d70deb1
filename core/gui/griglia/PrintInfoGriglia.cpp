#include "core/gui/griglia/PrintInfoGriglia.h"

#include <QAbstractItemView>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/ModelloRecordset.h"

namespace {

constexpr char kTestata[] = "QuorvelPagina 1";
constexpr int kLarghezzaPredefinita = 1500;  // twips, for a column without a width

QString Numero(double v) { return QString::number(v, 'f', 2); }

// Left, centred and right parts of a header or footer text.
void TestoDiviso(QPainter& p, const QRectF& area, const QString& testo, int pagina) {
  QString t = testo;
  t.replace(QLatin1String("\\p"), QString::number(pagina));
  const QStringList parti = t.split(QLatin1Char('\t'));
  const Qt::Alignment allinea[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  for (int i = 0; i < parti.size() && i < 3; ++i)
    p.drawText(area, static_cast<int>(allinea[i] | Qt::AlignVCenter), parti[i]);
}

}  // namespace

PrintInfoGriglia::PrintInfoGriglia(GrigliaDati* griglia)
    : m_griglia(griglia),
      m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
               QPageLayout::Millimeter) {}

QByteArray PrintInfoGriglia::Settings() const {
  const QPageLayout l = m_layout;
  const QSizeF mm = l.pageSize().size(QPageSize::Millimeter);
  const QMarginsF m = l.margins(QPageLayout::Millimeter);
  QStringList righe;
  righe << QString::fromLatin1(kTestata) << QStringLiteral("Formato=") + l.pageSize().key()
        << QStringLiteral("Larghezza=") + Numero(mm.width())
        << QStringLiteral("Altezza=") + Numero(mm.height())
        << QStringLiteral("Orientamento=") + (l.orientation() == QPageLayout::Landscape
                                                  ? QStringLiteral("Orizzontale")
                                                  : QStringLiteral("Verticale"))
        << QStringLiteral("Margini=%1;%2;%3;%4")
               .arg(Numero(m.left()), Numero(m.top()), Numero(m.right()), Numero(m.bottom()));
  return righe.join(QLatin1Char('\n')).toUtf8() + '\n';
}

bool PrintInfoGriglia::SetSettings(const QByteArray& blocco) {
  const QStringList righe = QString::fromUtf8(blocco).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (righe.isEmpty() || righe[0] != QLatin1String(kTestata)) return false;
  QString formato, orientamento;
  double larghezza = 0, altezza = 0;
  QStringList margini;
  for (const QString& r : righe.mid(1)) {
    const int uguale = r.indexOf(QLatin1Char('='));
    if (uguale < 0) return false;
    const QString chiave = r.left(uguale), valore = r.mid(uguale + 1);
    if (chiave == QLatin1String("Formato"))
      formato = valore;
    else if (chiave == QLatin1String("Larghezza"))
      larghezza = valore.toDouble();
    else if (chiave == QLatin1String("Altezza"))
      altezza = valore.toDouble();
    else if (chiave == QLatin1String("Orientamento"))
      orientamento = valore;
    else if (chiave == QLatin1String("Margini"))
      margini = valore.split(QLatin1Char(';'));
  }
  if (larghezza <= 0 || altezza <= 0 || margini.size() != 4) return false;
  // A named size is taken by its name, any other by its measures.
  QPageSize pagina;
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    const QPageSize candidata(static_cast<QPageSize::PageSizeId>(id));
    if (candidata.isValid() && candidata.key() == formato) {
      pagina = candidata;
      break;
    }
  }
  if (!pagina.isValid())
    pagina = QPageSize(QSizeF(larghezza, altezza), QPageSize::Millimeter, formato);
  const QMarginsF m(margini[0].toDouble(), margini[1].toDouble(), margini[2].toDouble(),
                    margini[3].toDouble());
  const QPageLayout l(
      pagina,
      orientamento == QLatin1String("Orizzontale") ? QPageLayout::Landscape : QPageLayout::Portrait,
      m, QPageLayout::Millimeter);
  if (!l.isValid()) return false;
  m_layout = l;
  return true;
}

void PrintInfoGriglia::Prepara(QPrinter& printer) const { printer.setPageLayout(m_layout); }

bool PrintInfoGriglia::PageSetup(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  Prepara(printer);
  QPageSetupDialog d(&printer, parent);
  d.setWindowTitle(QStringLiteral("Imposta stampante"));
  if (d.exec() != QDialog::Accepted) return false;
  m_layout = printer.pageLayout();
  return true;
}

void PrintInfoGriglia::PrintPreview(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  Prepara(printer);
  QPrintPreviewDialog d(&printer, parent);
  d.setWindowTitle(QStringLiteral("Anteprima"));
  if (const QScreen* schermo = parent ? parent->screen() : nullptr) {
    const QRect area = schermo->availableGeometry();
    d.resize(area.width() * 85 / 100, area.height() * 90 / 100);
  }
  QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d,
                   [this](QPrinter* p) { Stampa(*p); });
  d.exec();
}

void PrintInfoGriglia::Stampa(QPrinter& printer) const {
  QPainter p;
  if (!p.begin(&printer)) return;
  const ModelloRecordset* modello = m_griglia->Modello();
  const double dpi = printer.resolution();
  const QRectF pagina(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());

  struct Colonna {
    int campo;
    double larghezza;
    Qt::Alignment allinea;
  };
  std::vector<Colonna> colonne;
  double totale = 0;
  for (int campo : m_griglia->OrdineCampi()) {
    if (campo < 0 || campo >= static_cast<int>(modello->Colonne().size())) continue;
    const StatoColonna& c = modello->Colonne()[static_cast<size_t>(campo)];
    if (!c.visibile) continue;
    const double l = (c.larghezza > 0 ? c.larghezza : kLarghezzaPredefinita) * dpi / 1440.0;
    Qt::Alignment a = Qt::AlignLeft;
    if (c.allineamento == Allineamento::Destra ||
        (c.allineamento == Allineamento::Generale && c.tipo != db::TipoCampo::Text))
      a = Qt::AlignRight;
    else if (c.allineamento == Allineamento::Centro)
      a = Qt::AlignHCenter;
    colonne.push_back({campo, l, a});
    totale += l;
  }
  // Columns wider than the paper are narrowed together to fit it, and their
  // text with them.
  const double scala = totale > pagina.width() ? pagina.width() / totale : 1.0;
  for (Colonna& c : colonne) c.larghezza *= scala;

  // The widths are the screen's, so the screen's fonts fit them: what the
  // grid shows whole prints whole.
  const auto inScala = [scala](QFont f) {
    f.setPointSizeF((f.pointSizeF() > 0 ? f.pointSizeF() : 9.0) * scala);
    return f;
  };
  const QWidget* vista = m_griglia->VistaCorrente();
  const QFont cella = inScala(vista ? vista->font() : m_griglia->font());
  const QFont& titoli = cella;
  QFont testata = PageHeaderFont;
  QFont piede(QStringLiteral("Arial"));
  piede.setPointSizeF(9);
  const double hRiga = QFontMetricsF(cella, &printer).height() * 1.35;
  const double hTestata =
      PageHeader.isEmpty() ? 0 : QFontMetricsF(testata, &printer).height() * 1.6;
  const double hPiede = PageFooter.isEmpty() ? 0 : QFontMetricsF(piede, &printer).height() * 1.6;
  const double margine = dpi / 48.0 * scala;  // a little air inside each cell, as on screen

  const int righe = modello->rowCount();
  int numero = 1;
  int r = 0;
  do {
    if (numero > 1) printer.newPage();
    double y = 0;
    if (hTestata > 0) {
      p.setFont(testata);
      TestoDiviso(p, QRectF(0, 0, pagina.width(), hTestata), PageHeader, numero);
      y = hTestata;
    }
    const double fondo = pagina.height() - hPiede;
    auto disegna = [&](const QFont& font, auto testo) {
      p.setFont(font);
      double x = 0;
      for (const Colonna& c : colonne) {
        const QRectF cellaR(x, y, c.larghezza, hRiga);
        p.drawRect(cellaR);
        // As on screen: a text wider than its cell ends in an ellipsis.
        const QRectF interno = cellaR.adjusted(margine, 0, -margine, 0);
        const QString t = QFontMetricsF(font, &printer)
                              .elidedText(testo(c.campo), Qt::ElideRight, interno.width());
        p.drawText(interno, static_cast<int>(c.allinea | Qt::AlignVCenter), t);
        x += c.larghezza;
      }
      y += hRiga;
    };
    if (numero == 1 || RepeatColumnHeaders)
      disegna(titoli,
              [&](int campo) { return modello->Colonne()[static_cast<size_t>(campo)].titolo; });
    // At least one row a page, so a page too short still ends.
    for (int n = 0; r < righe && (n == 0 || y + hRiga <= fondo); ++r, ++n)
      disegna(cella, [&](int campo) {
        return FormattaTesto(modello->Testo(r, campo),
                             modello->Colonne()[static_cast<size_t>(campo)].formato);
      });
    if (hPiede > 0) {
      p.setFont(piede);
      TestoDiviso(p, QRectF(0, pagina.height() - hPiede, pagina.width(), hPiede), PageFooter,
                  numero);
    }
    ++numero;
  } while (r < righe);
  p.end();
}
