#pragma once
// Where the main window gets its serial ports (the CW, SSB and cluster
// ports), so that tests can hand it fakes instead.

#include <QString>
#include <memory>

#include "devices/PortaSeriale.h"

class IFabbricaPorte {
 public:
  virtual ~IFabbricaPorte() = default;
  // A closed port; `nome` is the control it serves ("MSCcw", "MSCSsb",
  // "MSCCluster") and becomes its object name.
  virtual std::unique_ptr<PortaSeriale> Crea(const QString& nome) = 0;
};

// Real ports, their numbers mapped through the program folder.
class FabbricaPorteQt : public IFabbricaPorte {
 public:
  explicit FabbricaPorteQt(QString cartellaProgramma) : m_cartella(std::move(cartellaProgramma)) {}
  std::unique_ptr<PortaSeriale> Crea(const QString& nome) override;

 private:
  QString m_cartella;
};
