#include "devices/ConfigurazionePorte.h"

QString TestoParametriCluster(const Configurazione& c) {
  const auto& p = c.ParametriGenerali;
  return ComponiParametriLinea(p[14], p[15], p[16], p[17]);
}

bool ConfiguraPortaCluster(PortaSeriale& porta, const Configurazione& c, QString* errore) {
  Handshaking h = Handshaking::Nessuno;
  return porta.ImpostaNumero(NumeroPortaDaTesto(c.ParametriGenerali[13]), errore) &&
         LeggiHandshaking(c.ParametriGenerali[18], &h, errore) &&
         porta.ImpostaHandshaking(h, errore) &&
         porta.ImpostaParametri(TestoParametriCluster(c), errore);
}
