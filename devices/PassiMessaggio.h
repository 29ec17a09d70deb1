#pragma once
// The steps both keyers, CW and voice, take around each message: before it
// the cluster port stops raising its receive event and the status clock
// stops; after it the clock runs again and the node gets a carriage return,
// which has it send on what it held back meanwhile. A message cut short is
// told to whoever asked for it, or else in an error box.

#include <QString>
#include <functional>

class IFinestraTrasmissione;
class IMessaggi;
class PortaSeriale;

// Either may be null (no cluster port, no logging window).
void InizioMessaggio(PortaSeriale* cluster, IFinestraTrasmissione* finestra);
void FineMessaggio(PortaSeriale* cluster, IFinestraTrasmissione* finestra);

void SegnalaInterruzione(const std::function<void(const QString&)>& segnala, IMessaggi& messaggi,
                         const QString& testo);
