#include "devices/FabbricaPorte.h"

#include "devices/PortaSerialeQt.h"

std::unique_ptr<PortaSeriale> FabbricaPorteQt::Crea(const QString& nome) {
  auto porta = std::make_unique<PortaSerialeQt>(m_cartella);
  porta->setObjectName(nome);
  return porta;
}
