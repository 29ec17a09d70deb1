#pragma once
// A program folder with the delivered reference data and a station database
// holding one empty log, and the main window that opens it as the table
// chooser would.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "core/impostazioni/Impostazioni.h"
#include "core/impostazioni/Stazione.h"
#include "core/log/TabellaQso.h"
#include "devices/PortaSerialeFinta.h"
#include "gui/AmbienteProva.h"

struct Postazione : AmbienteProva {
  FabbricaPorteFinte porte;
  std::unique_ptr<Contest> principale;

  Postazione(const QString& tabella, const QString& codice, const QString& tipo = "HF") {
    orologio.adesso = QDateTime(QDate(2005, 11, 26), QTime(12, 0));
    for (const char* f :
         {"Database/Service.mdb", "InitConfig.Ini", "Record.Ini", "GridLayout/layout.grx"})
      cartella.CopiaDalProgramma(f);
    g.stazione.MioNominativo = "IK0XYZ";
    g.stazione.MioLocator = "JN61FV";
    QString e;
    auto db = db::Database::Crea(PercorsoDatabaseStazione(percorsi, "IK0XYZ"), &e);
    EXPECT_FALSE(CreaTabellaQso(*db, tabella));
    db->Chiudi();
    g.contest.TabellaCorrente = tabella;
    g.contest.CodiceContest = codice;
    g.contest.TipoContest = tipo;
    Mostra();
  }
  void Mostra() {
    principale = std::make_unique<Contest>(app, porte);
    principale->show();
    QApplication::setActiveWindow(principale.get());
  }
  FrmContest& Log() { return *principale->FinestraLog(); }
  db::Recordset& Righe() { return *Log().ControlloDati()->Recordset(); }
  void Scrivi(QLineEdit* casella, const QString& testo, int tasto = Qt::Key_Return) {
    casella->setFocus();
    casella->selectAll();
    QTest::keyClicks(casella, testo);
    QTest::keyClick(casella, static_cast<Qt::Key>(tasto));
  }
  // Changes one line of InitConfig.Ini (1-based) before the log is opened.
  void Imposta(int riga, const QByteArray& valore) {
    QList<QByteArray> righe = cartella.Leggi("InitConfig.Ini").split('\n');
    righe[riga - 1] = valore + "\r";
    cartella.Scrivi("InitConfig.Ini", righe.join('\n'));
  }
  void Qso(const QString& call, const QString& cambio = {}) {
    Scrivi(Log().TxtCall(), call);
    if (!cambio.isEmpty() || Log().TxtChange()->hasFocus()) Scrivi(Log().TxtChange(), cambio);
  }
};
