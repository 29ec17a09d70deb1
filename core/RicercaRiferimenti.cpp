#include "core/RicercaRiferimenti.h"

#include "core/CercaPrefisso.h"
#include "core/TabelleRiferimento.h"

QString RicercaRiferimenti::CercaPrefisso(const QString& nominativo, DatiPaese& paese) {
  if (!m_g.riferimenti) {
    paese.Svuota();
    return {};
  }
  return ::CercaPrefisso(*m_g.riferimenti, nominativo, paese);
}
