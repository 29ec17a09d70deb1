#include "devices/PassiMessaggio.h"

#include "core/base/Interfacce.h"
#include "devices/IFinestraTrasmissione.h"
#include "devices/PortaSeriale.h"

void InizioMessaggio(PortaSeriale* cluster, IFinestraTrasmissione* finestra) {
  if (cluster && cluster->Aperta()) cluster->ImpostaSogliaRicezione(0);
  if (finestra) finestra->FermaOrologioStato();
}

void FineMessaggio(PortaSeriale* cluster, IFinestraTrasmissione* finestra) {
  if (finestra) finestra->AvviaOrologioStato();
  if (cluster && cluster->Aperta()) {
    cluster->ImpostaSogliaRicezione(1);
    cluster->Scrivi(QStringLiteral("\r"));
  }
}

void SegnalaInterruzione(const std::function<void(const QString&)>& segnala, IMessaggi& messaggi,
                         const QString& testo) {
  if (segnala)
    segnala(testo);
  else
    messaggi.Mostra(TipoBox::Errore, QStringLiteral("Quorvel"), testo);
}
