// The toolbar pictures the build puts in the program folder: one readable
// 32 x 32 picture for every button key an ordinary or DXpedition toolbar uses.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

namespace {

const char* const kChiavi[] = {
    "160m", "80m",    "40m",    "30m",   "20m",  "17m",      "15m",    "12m",     "10m",
    "6m",   "2m",     "70cm",   "CW",    "SSB",  "RTTY",     "Direct", "Pounce",  "After",
    "Edit", "Ricalc", "Normal", "Group", "Form", "Inverted", "Multi",  "Calendar"};

QSet<QRgb> Colori(const QImage& immagine) {
  QSet<QRgb> colori;
  for (int y = 0; y < immagine.height(); ++y) {
    for (int x = 0; x < immagine.width(); ++x) colori.insert(immagine.pixel(x, y));
  }
  return colori;
}

TEST(Icone, UnaPerOgniChiaveDellaBarra) {
  QSet<QByteArray> viste;
  for (const char* chiave : kChiavi) {
    SCOPED_TRACE(chiave);
    const QImage immagine(QStringLiteral(QUORVEL_CARTELLA_BUILD "/Icone/%1.bmp").arg(chiave));
    ASSERT_FALSE(immagine.isNull());
    EXPECT_EQ(immagine.size(), QSize(32, 32));
    // A drawing, not a flat square: tile, border and a label or pictogram.
    EXPECT_GT(Colori(immagine).size(), 8);
    // No two keys share a picture.
    const QByteArray pixel(reinterpret_cast<const char*>(immagine.constBits()),
                           immagine.sizeInBytes());
    EXPECT_FALSE(viste.contains(pixel));
    viste.insert(pixel);
  }
}

}  // namespace
