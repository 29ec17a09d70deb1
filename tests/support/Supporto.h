#pragma once
// Helpers shared by the tests: scratch folders and fakes of the core's interfaces.

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <mutex>
#include <vector>

#include "core/base/Interfacce.h"

// A program folder of its own for one test, removed afterwards.
class CartellaProva {
 public:
  CartellaProva();
  const QString& Percorso() const { return m_percorso; }
  // Writes a file below the folder (creating folders), with the bytes as given.
  void Scrivi(const QString& nome, const QByteArray& contenuto) const;
  QByteArray Leggi(const QString& nome) const;
  // Copies a file of the built program folder ("Database/Service.mdb",
  // "InitConfig.Ini", ...) into this folder under the same name.
  void CopiaDalProgramma(const QString& nome) const;

 private:
  QTemporaryDir m_dir;
  QString m_percorso;
};

struct BoxMostrato {
  TipoBox tipo;
  QString titolo;
  QString testo;
  BottoniBox bottoni;
};

class MessaggiFinti : public IMessaggi {
 public:
  RispostaBox Mostra(TipoBox tipo, const QString& titolo, const QString& testo,
                     BottoniBox bottoni) override {
    mostrati.push_back({tipo, titolo, testo, bottoni});
    RispostaBox r = bottoni == BottoniBox::SiNo ? RispostaBox::Si : RispostaBox::Ok;
    if (!risposte.empty()) {
      r = risposte.front();
      risposte.erase(risposte.begin());
    }
    if (alRispondere) alRispondere();
    return r;
  }
  std::vector<BoxMostrato> mostrati;
  std::vector<RispostaBox> risposte;  // answers to give, in order; then OK
  // Runs once each box is answered (the user does something before the click).
  std::function<void()> alRispondere;
};

struct SuonoSuonato {
  QString percorso;
  ModoSuono modo;
};

// The keyers play from threads of their own: calls are taken under a lock;
// read the record once nothing is playing.
class SuonoFinto : public ISuono {
 public:
  bool Riproduci(const QString& percorso, ModoSuono modo) override {
    std::lock_guard<std::mutex> blocco(m_mutex);
    suonati.push_back({percorso, modo});
    if (alSuonare) alSuonare(percorso, modo);
    return true;
  }
  void FermaTutto() override {
    std::lock_guard<std::mutex> blocco(m_mutex);
    ++fermate;
  }
  std::vector<SuonoSuonato> suonati;
  int fermate = 0;
  // Runs inside each Riproduci (a recording that takes time, a log of events).
  std::function<void(const QString&, ModoSuono)> alSuonare;

 private:
  std::mutex m_mutex;
};

class OrologioFinto : public IOrologio {
 public:
  explicit OrologioFinto(QDateTime t = QDateTime(QDate(2005, 11, 26), QTime(12, 34, 56)))
      : adesso(t) {}
  QDateTime Adesso() const override { return adesso; }
  void Avanza(qint64 ms) { adesso = adesso.addMSecs(ms); }
  QDateTime adesso;
};
