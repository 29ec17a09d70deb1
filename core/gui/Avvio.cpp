#include "core/gui/Avvio.h"

#include <QApplication>
#include <memory>

#include "core/FileStazione.h"
#include "core/Impostazioni.h"
#include "core/Stazione.h"
#include "core/gui/Contest.h"
#include "core/gui/FrmInizializza.h"
#include "core/gui/FrmSplash.h"
#include "core/gui/MessaggiQt.h"
#include "devices/FabbricaPorte.h"
#include "devices/SuonoSdl.h"

namespace Avvio {

int Esegui(QApplication& app) {
  const Percorsi percorsi(Percorsi::CartellaEseguibile());
  Globali g;
  MessaggiQt messaggi;
  SuonoSdl suono;
  OrologioSistema orologio;
  ContestoApp contesto{g, percorsi, messaggi, suono, orologio};
  FabbricaPorteQt porte(percorsi.CartellaProgramma());
  std::unique_ptr<Contest> principale;

  // The main window's load reads every setting; a damaged settings file ends
  // the start with a message that names the file and the line.
  auto mostraPrincipale = [&] {
    QString errore;
    if (!LeggiIniConfigurazione(percorsi, g.configurazione, &errore)) {
      messaggi.Mostra(TipoBox::Errore, "Quorvel",
                      "Impossibile leggere le impostazioni del programma.\r" + errore);
      app.exit(1);
      return;
    }
    principale = std::make_unique<Contest>(contesto, porte);
    principale->showMaximized();
  };
  auto mostraSplash = [&] {
    auto* splash = new FrmSplash;
    QObject::connect(splash, &FrmSplash::Chiuso, &app, mostraPrincipale);
    splash->show();
  };

  if (LeggiDatiStazione(percorsi, g.stazione)) {
    mostraSplash();
  } else {
    auto* primo = new FrmInizializza(messaggi, [&](const DatiStazione& d, QString* errore) {
      return RegistraStazione(percorsi, d, errore);
    });
    primo->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(primo, &FrmInizializza::Salvato, &app, [&, primo] {
      g.stazione = primo->Dati();
      mostraSplash();
    });
    QObject::connect(primo, &FrmInizializza::FineProgramma, &app, [&] { app.exit(0); });
    primo->show();
  }
  return app.exec();
}

}  // namespace Avvio
