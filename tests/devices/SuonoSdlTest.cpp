#include <gtest/gtest.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>
#include <memory>
#include <vector>

#include "devices/SuonoSdl.h"
#include "support/Supporto.h"

namespace {

// A PCM WAV file of 8- or 16-bit samples, interleaved when stereo.
QByteArray Wav(int frequenza, int canali, int bit, const std::vector<int>& campioni) {
  QByteArray dati;
  for (int v : campioni) {
    if (bit == 8) {
      dati.append(static_cast<char>(v + 128));
    } else {
      char b[2];
      qToLittleEndian<qint16>(static_cast<qint16>(v), b);
      dati.append(b, 2);
    }
  }
  auto u32 = [](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
  };
  auto u16 = [](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
  };
  const int perCampione = canali * bit / 8;
  QByteArray f = "RIFF" + u32(36 + dati.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(canali) +
                 u32(frequenza) + u32(frequenza * perCampione) + u16(perCampione) + u16(bit) +
                 "data" + u32(dati.size()) + dati;
  return f;
}

std::vector<int> Costante(int n, int valore) { return std::vector<int>(n, valore); }

class SuonoSdlTest : public ::testing::Test {
 protected:
  // The disk driver writes what the device was given to a file, in the
  // device's format (mono 16-bit at the player's rate).
  void SuDisco() {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(cartella.Percorso() + "/uscita.raw"));
  }
  void Nullo() { qputenv("SDL_AUDIODRIVER", "dummy"); }
  void TearDown() override { qputenv("SDL_AUDIODRIVER", "dummy"); }

  std::vector<qint16> Suonato() const {
    const QByteArray b = cartella.Leggi("uscita.raw");
    std::vector<qint16> v(static_cast<std::size_t>(b.size()) / 2);
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i] = qFromLittleEndian<qint16>(b.constData() + 2 * i);
    return v;
  }
  static long Conta(const std::vector<qint16>& v, int valore) {
    return static_cast<long>(std::count(v.begin(), v.end(), static_cast<qint16>(valore)));
  }

  CartellaProva cartella;
};

TEST_F(SuonoSdlTest, NomeSenzaEstensioneEMaiuscoleQualsiasi) {
  cartella.Scrivi("Sound/Medio 5.wav", "x");
  cartella.Scrivi("Sound/Ssb/Italiano/Short/A.wav", "x");
  const QString base = cartella.Percorso();
  EXPECT_EQ(SuonoSdl::FileSuono(base + "\\Sound\\medio 5"), base + "/Sound/Medio 5.wav");
  EXPECT_EQ(SuonoSdl::FileSuono(base + "/sound/ssb/italiano/short/a.wav"),
            base + "/Sound/Ssb/Italiano/Short/A.wav");
  EXPECT_TRUE(SuonoSdl::FileSuono(base + "/Sound/Basso 1").isEmpty());
  EXPECT_TRUE(SuonoSdl::FileSuono(base + "/Sound/").isEmpty());
  EXPECT_TRUE(SuonoSdl::FileSuono(QString()).isEmpty());
}

TEST_F(SuonoSdlTest, FileMancanteOGuastoNonSuonaENonBlocca) {
  Nullo();
  cartella.Scrivi("Sound/Guasto.wav", "RIFF non proprio");
  SuonoSdl s;
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(s.Riproduci(cartella.Percorso() + "/Sound/Spot", ModoSuono::Asincrono));
  EXPECT_FALSE(s.Riproduci(cartella.Percorso() + "/Sound/Spot", ModoSuono::AllaFine));
  EXPECT_FALSE(s.Riproduci(cartella.Percorso() + "/Sound/Guasto", ModoSuono::AllaFine));
  EXPECT_FALSE(s.Riproduci(cartella.Percorso() + "/Sound/Guasto", ModoSuono::Ciclico));
  EXPECT_LT(t.elapsed(), 2000);
  s.FermaTutto();
}

TEST_F(SuonoSdlTest, SenzaSchedaAudioNonSuonaENonBlocca) {
  qputenv("SDL_AUDIODRIVER", "nessuna-scheda");
  cartella.Scrivi("Sound/Talk.wav", Wav(44100, 1, 16, Costante(44100 * 2, 3000)));
  SuonoSdl s;
  s.FermaTutto();  // before anything was opened
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(s.Riproduci(cartella.Percorso() + "/Sound/Talk", ModoSuono::AllaFine));
  EXPECT_FALSE(s.Riproduci(cartella.Percorso() + "/Sound/Talk", ModoSuono::Ciclico));
  EXPECT_LT(t.elapsed(), 1000);
  EXPECT_FALSE(s.DispositivoAperto());
  s.FermaTutto();
}

TEST_F(SuonoSdlTest, AllaFineAttendeLaFineDelSuono) {
  Nullo();
  cartella.Scrivi("Sound/Breve.wav", Wav(44100, 1, 16, Costante(44100 / 4, 3000)));  // 250 ms
  SuonoSdl s;
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(s.Riproduci(cartella.Percorso() + "/Sound/Breve", ModoSuono::AllaFine));
  const qint64 trascorsi = t.elapsed();
  EXPECT_GE(trascorsi, 200);
  EXPECT_LT(trascorsi, 3000);
  EXPECT_TRUE(s.DispositivoAperto());
}

TEST_F(SuonoSdlTest, ICampioniArrivanoAlDispositivo) {
  SuDisco();
  cartella.Scrivi("Sound/Uno.wav", Wav(44100, 1, 16, Costante(8820, 10000)));  // 200 ms
  {
    SuonoSdl s;
    ASSERT_TRUE(s.Riproduci(cartella.Percorso() + "/Sound/Uno", ModoSuono::AllaFine));
    ASSERT_EQ(s.Frequenza(), 44100);
  }
  const auto v = Suonato();
  EXPECT_EQ(Conta(v, 10000), 8820);
}

TEST_F(SuonoSdlTest, FormatiDiversiVengonoConvertiti) {
  SuDisco();
  // 22050 Hz, stereo, 8-bit: 100 ms, the same value on both channels.
  std::vector<int> stereo(2 * 2205, 100);
  cartella.Scrivi("Sound/Vecchio.wav", Wav(22050, 2, 8, stereo));
  {
    SuonoSdl s;
    ASSERT_TRUE(s.Riproduci(cartella.Percorso() + "/Sound/Vecchio", ModoSuono::AllaFine));
  }
  const auto v = Suonato();
  long forti = 0;
  for (qint16 c : v) forti += c > 20000 ? 1 : 0;  // 100/128 of full scale
  EXPECT_NEAR(forti, 4410, 100);
}

TEST_F(SuonoSdlTest, CiclicoRipeteFinoAFermaTutto) {
  SuDisco();
  // A ramp 1..441 (10 ms), so that each repetition shows as 441 followed by 1.
  std::vector<int> rampa(441);
  for (int i = 0; i < 441; ++i) rampa[i] = i + 1;
  cartella.Scrivi("Sound/Alto 1.wav", Wav(44100, 1, 16, rampa));
  {
    SuonoSdl s;
    ASSERT_TRUE(s.Riproduci(cartella.Percorso() + "/Sound/Alto 1", ModoSuono::Ciclico));
    QThread::msleep(300);
    s.FermaTutto();
    QThread::msleep(400);
  }
  const auto v = Suonato();
  int ripetizioni = 0;
  std::size_t ultimo = 0;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) {
    if (v[i] == 441 && v[i + 1] == 1) ++ripetizioni;
    if (v[i] != 0) ultimo = i;
  }
  EXPECT_GE(ripetizioni, 10);
  // After FermaTutto only silence: at least 50 ms of it at the end.
  EXPECT_GT(v.size() - ultimo, 2205u);
}

TEST_F(SuonoSdlTest, UnNuovoSuonoSostituisceQuelloInCorso) {
  SuDisco();
  cartella.Scrivi("Sound/Lungo.wav", Wav(44100, 1, 16, Costante(44100 * 3, 1000)));
  cartella.Scrivi("Sound/Corto.wav", Wav(44100, 1, 16, Costante(4410, 2000)));
  {
    SuonoSdl s;
    ASSERT_TRUE(s.Riproduci(cartella.Percorso() + "/Sound/Lungo", ModoSuono::Asincrono));
    QThread::msleep(100);
    ASSERT_TRUE(s.Riproduci(cartella.Percorso() + "/Sound/Corto", ModoSuono::AllaFine));
    QThread::msleep(100);
  }
  const auto v = Suonato();
  EXPECT_EQ(Conta(v, 2000), 4410);
  const auto primoCorto = std::find(v.begin(), v.end(), 2000);
  ASSERT_NE(primoCorto, v.end());
  EXPECT_GT(Conta(std::vector<qint16>(v.begin(), primoCorto), 1000), 0);
  EXPECT_EQ(std::count(primoCorto, v.end(), 1000), 0);  // the long one does not resume
}

}  // namespace

namespace {

TEST(SuoniDelProgramma, OgniFileGeneratoSiRiproduce) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  const QString cartella = QStringLiteral(QUORVEL_CARTELLA_BUILD) + "/Sound";
  QStringList file;
  QDirIterator it(cartella, {"*.wav"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) file << it.next();
  if (file.isEmpty()) GTEST_SKIP() << "no sounds made in " << cartella.toStdString();
  SuonoSdl s;
  for (const QString& f : file) {
    SCOPED_TRACE(f.toStdString());
    EXPECT_TRUE(s.Riproduci(f, ModoSuono::Asincrono));
  }
  s.FermaTutto();
  // Names as the program writes them: no extension, any case.
  EXPECT_TRUE(s.Riproduci(cartella + "\\medio 5", ModoSuono::Asincrono));
  EXPECT_TRUE(s.Riproduci(cartella + "/Ssb/Inglese/Mnemonico/Z", ModoSuono::Asincrono));
  s.FermaTutto();
}

}  // namespace
