// Draws the toolbar pictures, one 32 x 32 BMP per button key.
//
//   genera_icone <output folder> <key>...
//
// One look for the whole set: a rounded tile whose colour tells the button's
// group (HF bands, VHF/UHF bands, modes, entry modes, grid views, the rest)
// with a short white label or a simple white pictogram on it.

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr int kLato = 32;
const QColor kSfondo(240, 240, 240);  // the toolbar's own grey around the tile
const QColor kBandeHf(31, 95, 191);
const QColor kBandeVhf(14, 138, 126);
const QColor kModi(217, 115, 13);
const QColor kImmissione(46, 125, 50);
const QColor kViste(74, 72, 160);
const QColor kAltro(84, 110, 122);
const QColor kZone(0, 131, 143);

void Piastrella(QPainter& p, const QColor& colore) {
  const QRectF r(0.5, 0.5, kLato - 1, kLato - 1);
  QLinearGradient sfumatura(0, 0, 0, kLato);
  sfumatura.setColorAt(0, colore.lighter(130));
  sfumatura.setColorAt(1, colore.darker(115));
  p.setPen(QPen(colore.darker(160), 1));
  p.setBrush(sfumatura);
  p.drawRoundedRect(r, 5, 5);
}

// The largest bold text of at most `massimo` pixels that fits `area`.
void Testo(QPainter& p, const QRectF& area, const QString& testo, int massimo) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setStyleStrategy(QFont::PreferAntialias);
  for (int px = massimo; px >= 6; --px) {
    f.setPixelSize(px);
    f.setStretch(testo.size() > 3 ? QFont::Condensed : QFont::Unstretched);
    const QFontMetricsF m(f);
    if (m.horizontalAdvance(testo) <= area.width() && m.capHeight() <= area.height()) break;
  }
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(area, Qt::AlignCenter, testo);
}

QPen Tratto(qreal larghezza) {
  return QPen(Qt::white, larghezza, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A band: the number large, the unit small below it.
void Banda(QPainter& p, const QString& chiave) {
  const bool vhf = chiave == "6m" || chiave == "2m" || chiave == "70cm";
  Piastrella(p, vhf ? kBandeVhf : kBandeHf);
  const QString unita = chiave.endsWith("cm") ? QStringLiteral("cm") : QStringLiteral("m");
  const QString numero = chiave.left(chiave.size() - unita.size());
  Testo(p, QRectF(2, 2, 28, 19), numero, 17);
  Testo(p, QRectF(2, 19, 28, 11), unita, 10);
}

void Modo(QPainter& p, const QString& chiave) {
  Piastrella(p, kModi);
  Testo(p, QRectF(2, 4, 28, 24), chiave, 15);
}

void Direct(QPainter& p) {
  Piastrella(p, kImmissione);
  Testo(p, QRectF(2, 2, 28, 15), QStringLiteral("CQ"), 14);
  // Waves going out below the call: the station is calling.
  p.setPen(Tratto(1.6));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    const qreal r = 2.5 + i * 3;
    p.drawArc(QRectF(16 - r, 29 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
  }
}

void Pounce(QPainter& p) {
  Piastrella(p, kImmissione);
  p.setBrush(Qt::NoBrush);
  p.setPen(Tratto(2.6));
  p.drawEllipse(QPointF(13.5, 13.5), 7, 7);
  p.setPen(Tratto(4));
  p.drawLine(QPointF(19, 19), QPointF(25.5, 25.5));
}

void After(QPainter& p) {
  Piastrella(p, kImmissione);
  p.setPen(Tratto(2));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(6, 8 + i * 5), QPointF(22, 8 + i * 5));
  p.setPen(Tratto(3));
  p.drawLine(QPointF(22, 17), QPointF(22, 27));
  p.drawLine(QPointF(17, 22), QPointF(27, 22));
}

void Edit(QPainter& p) {
  Piastrella(p, kImmissione);
  p.save();
  p.translate(16, 16);
  p.rotate(135);  // tip down to the left, where it writes
  p.setPen(QPen(Qt::white, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(-7, -3, 14, 6));  // body
  p.setBrush(QColor(255, 200, 200));
  p.drawRect(QRectF(-11, -3, 3, 6));  // eraser
  QPainterPath punta;
  punta.moveTo(7.5, -3);
  punta.lineTo(12.5, 0);
  punta.lineTo(7.5, 3);
  punta.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(punta);
  p.restore();
  p.setPen(Tratto(1.5));
  p.drawLine(QPointF(9, 27.5), QPointF(20, 27.5));  // the line being written
}

void Ricalc(QPainter& p) {
  Piastrella(p, kImmissione);
  p.setBrush(Qt::NoBrush);
  p.setPen(Tratto(2.2));
  const QRectF cerchio(5, 5, 22, 22);
  p.drawArc(cerchio, 110 * 16, 290 * 16);
  // Arrowhead at the arc's end, pointing along the turn.
  QPainterPath freccia;
  freccia.moveTo(8.5, 2.5);
  freccia.lineTo(14.5, 6.5);
  freccia.lineTo(8.0, 10.5);
  freccia.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(freccia);
  Testo(p, QRectF(9, 9, 14, 14), QString(QChar(0x03A3)), 12);  // sigma: the score sum
}

// The frame of a small table.
void Tabella(QPainter& p, const QRectF& r) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 1.4));
  p.drawRect(r);
}

void Normal(QPainter& p) {
  Piastrella(p, kViste);
  const QRectF r(5.5, 6.5, 21, 19);
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 5), Qt::white);
  Tabella(p, r);
  p.setPen(QPen(Qt::white, 1));
  for (int i = 1; i < 3; ++i)
    p.drawLine(QPointF(r.left(), 11.5 + i * 4.5), QPointF(r.right(), 11.5 + i * 4.5));
  p.drawLine(QPointF(13, r.top()), QPointF(13, r.bottom()));
  p.drawLine(QPointF(20, r.top()), QPointF(20, r.bottom()));
}

void Group(QPainter& p) {
  Piastrella(p, kViste);
  // The grouping bar on top, then groups with their rows indented.
  p.fillRect(QRectF(5, 5, 22, 5), Qt::white);
  p.setPen(QPen(Qt::white, 1.6));
  p.setBrush(Qt::white);
  for (int g = 0; g < 2; ++g) {
    const qreal y = 13 + g * 8;
    p.drawRect(QRectF(6, y, 3, 3));
    p.drawLine(QPointF(12, y + 1.5), QPointF(26, y + 1.5));
    p.drawLine(QPointF(12, y + 5), QPointF(26, y + 5));
  }
}

void Form(QPainter& p) {
  Piastrella(p, kViste);
  const QRectF r(5.5, 5.5, 21, 21);
  Tabella(p, r);
  p.setPen(QPen(Qt::white, 1.6));
  for (int i = 0; i < 3; ++i) {
    const qreal y = 10.5 + i * 5.5;
    p.drawLine(QPointF(8, y), QPointF(12, y));  // label
    p.drawRect(QRectF(14, y - 1.8, 9.5, 3.6));  // field
  }
}

void Inverted(QPainter& p) {
  Piastrella(p, kViste);
  const QRectF r(5.5, 6.5, 21, 19);
  p.fillRect(QRectF(r.left(), r.top(), 6, r.height()), Qt::white);
  Tabella(p, r);
  p.setPen(QPen(Qt::white, 1));
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(r.left(), r.top() + i * 4.75), QPointF(r.right(), r.top() + i * 4.75));
  p.drawLine(QPointF(18.5, r.top()), QPointF(18.5, r.bottom()));
}

void Persona(QPainter& p, qreal x, qreal y, qreal scala, const QColor& colore) {
  p.setPen(QPen(kAltro.darker(130), 1));
  p.setBrush(colore);
  p.drawEllipse(QPointF(x, y), 4 * scala, 4 * scala);
  QPainterPath spalle;
  spalle.moveTo(x - 8 * scala, y + 13 * scala);
  spalle.cubicTo(x - 8 * scala, y + 4 * scala, x + 8 * scala, y + 4 * scala, x + 8 * scala,
                 y + 13 * scala);
  spalle.closeSubpath();
  p.drawPath(spalle);
}

void Multi(QPainter& p) {
  Piastrella(p, kAltro);
  p.save();
  p.setClipRect(QRectF(1, 1, 30, 29));
  Persona(p, 20.5, 10, 1.0, QColor(200, 215, 220));
  Persona(p, 12, 14, 1.05, Qt::white);
  p.restore();
}

// The zone view of the worked list: a globe.
void Calendar(QPainter& p) {
  Piastrella(p, kZone);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 2));
  const QPointF c(16, 16);
  p.drawEllipse(c, 11, 11);
  p.setPen(QPen(Qt::white, 1.3));
  p.drawEllipse(c, 4.5, 11);
  p.drawLine(QPointF(5, 16), QPointF(27, 16));
  p.drawLine(QPointF(7, 10.5), QPointF(25, 10.5));
  p.drawLine(QPointF(7, 21.5), QPointF(25, 21.5));
  p.drawLine(QPointF(16, 5), QPointF(16, 27));
}

using Disegno = std::function<void(QPainter&, const QString&)>;

const std::map<QString, Disegno>& Disegni() {
  static const std::map<QString, Disegno> disegni = [] {
    std::map<QString, Disegno> d;
    for (const char* b :
         {"160m", "80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m", "6m", "2m", "70cm"}) {
      d[b] = Banda;
    }
    for (const char* m : {"CW", "SSB", "RTTY"}) d[m] = Modo;
    auto solo = [](void (*f)(QPainter&)) { return [f](QPainter& p, const QString&) { f(p); }; };
    d["Direct"] = solo(Direct);
    d["Pounce"] = solo(Pounce);
    d["After"] = solo(After);
    d["Edit"] = solo(Edit);
    d["Ricalc"] = solo(Ricalc);
    d["Normal"] = solo(Normal);
    d["Group"] = solo(Group);
    d["Form"] = solo(Form);
    d["Inverted"] = solo(Inverted);
    d["Multi"] = solo(Multi);
    d["Calendar"] = solo(Calendar);
    return d;
  }();
  return disegni;
}

}  // namespace

int main(int argc, char** argv) {
  // Runs during the build, where there is no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList argomenti = app.arguments();
  if (argomenti.size() < 3) {
    std::fprintf(stderr, "usage: genera_icone <output folder> <key>...\n");
    return 2;
  }
  const QDir cartella(argomenti.at(1));
  if (!QDir().mkpath(cartella.path())) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(cartella.path()));
    return 1;
  }
  for (qsizetype i = 2; i < argomenti.size(); ++i) {
    const QString& chiave = argomenti.at(i);
    const auto disegno = Disegni().find(chiave);
    if (disegno == Disegni().end()) {
      std::fprintf(stderr, "no picture for the key %s\n", qPrintable(chiave));
      return 1;
    }
    QImage immagine(kLato, kLato, QImage::Format_RGB32);
    immagine.fill(kSfondo);
    {
      QPainter p(&immagine);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      disegno->second(p, chiave);
    }
    const QString file = cartella.filePath(chiave + QStringLiteral(".bmp"));
    if (!immagine.save(file, "BMP")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
