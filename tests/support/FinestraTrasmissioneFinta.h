#pragma once
// The logging window as the keyers see it, writing down what they ask of it in
// order: "ferma" and "avvia" (the status clock), "dupe" or "dupe a tempo" (the
// notice), "fine dupe".

#include <QStringList>
#include <functional>

#include "devices/IFinestraTrasmissione.h"

class FinestraTrasmissioneFinta : public IFinestraTrasmissione {
 public:
  void FermaOrologioStato() override {
    eventi << "ferma";
    if (alFermare) alFermare();
  }
  void AvviaOrologioStato() override { eventi << "avvia"; }
  void MostraQsoDupe(bool temporizzato) override {
    eventi << (temporizzato ? "dupe a tempo" : "dupe");
  }
  void FineQsoDupe() override { eventi << "fine dupe"; }

  int Quante(const char* evento) const { return eventi.count(QString::fromLatin1(evento)); }

  QStringList eventi;
  // Run as the clock stops: what the keyer has done before it, a test reads here.
  std::function<void()> alFermare;
};
