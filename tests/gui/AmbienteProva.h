#pragma once
// What a window under test reaches: a program folder of its own, the shared
// state and fakes of the boxes, the sound and the clock, tied into the
// ContestoApp the windows take.

#include "core/gui/comuni/ContestoApp.h"
#include "support/Supporto.h"

struct AmbienteProva {
  CartellaProva cartella;
  Globali g;
  Percorsi percorsi{cartella.Percorso()};
  MessaggiFinti messaggi;
  SuonoFinto suono;
  OrologioFinto orologio;
  ContestoApp app{g, percorsi, messaggi, suono, orologio};
};
