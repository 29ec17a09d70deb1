#pragma once
// The CW keyer keying a recording line on a clock the test moves, in a
// program folder of its own, with fakes of the boxes and the sound: where the
// tests of the keyer and of what drives it (trainer, simulator) start.

#include <memory>

#include "devices/LineaRegistrata.h"
#include "devices/ManipolatoreCw.h"
#include "devices/OrologioTasto.h"
#include "support/Supporto.h"

struct ManipolatoreSuLinea {
  ManipolatoreSuLinea() {
    cw.ImpostaOrologio(&orologio);
    cw.ImpostaLinea(linea);
  }

  CartellaProva cartella;
  Percorsi percorsi{cartella.Percorso()};
  Globali g;
  SuonoFinto suono;
  MessaggiFinti messaggi;
  OrologioTastoVirtuale orologio;
  std::shared_ptr<LineaRegistrata> linea = std::make_shared<LineaRegistrata>(orologio);
  ManipolatoreCw cw{g, percorsi, suono, messaggi};
};
