#pragma once
// What every window reaches: the run's shared state, the program folder and
// the outside services (boxes, sound, clock). The application owns them;
// tests build their own.

#include "core/base/Globali.h"
#include "core/base/Interfacce.h"
#include "core/base/Percorsi.h"
#include "core/messaggi/Messaggi.h"

struct ContestoApp {
  Globali& g;
  const Percorsi& percorsi;
  IMessaggi& messaggi;
  ISuono& suono;
  const IOrologio& orologio;
};

// A numbered message from a window that has no grid cell open for editing.
inline void MostraMessaggio(ContestoApp& app, int codice, int numero = 0) {
  ContestoMessaggi c{app.g, app.percorsi, app.messaggi, app.suono};
  MostraMessaggio(c, codice, numero);
}
