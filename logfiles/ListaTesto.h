#pragma once
// The text listings of the open log (menu Esporta > Testo and > Disco): the
// dupes, per band, per mode, all QSOs in QSO or call order, and alphabetical
// per band or per mode. Each listing selects its rows with a query on the
// station database and writes one fixed-column line per QSO under a
// four-line header, into "\Esporta\" + own call + "." + extension, or onto
// drive A: after the disk prompt. A file is written whole or not at all.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/base/Globali.h"
#include "core/base/Interfacce.h"
#include "core/base/Percorsi.h"
#include "core/messaggi/IMessaggiNumerati.h"
#include "logfiles/FileEsporta.h"
#include "logfiles/LettoreLog.h"

struct ContestoLista {
  const Globali& g;
  const Percorsi& percorsi;
  IMessaggi& messaggi;          // the disk prompt and the failures
  IMessaggiNumerati& numerati;  // message 15 for an empty selection
  IAvanzamento& avanzamento;    // FrmAvanzamento
  int righeLog;                 // the open log's record count
};

inline const QString TestoDiscoLista =
    QStringLiteral("Inserire un disco vuoto e formattato nell'unità A:");

// The current output of a listing: its bytes are kept until Chiudi writes the
// file whole.
class FileLista {
 public:
  explicit FileLista(QString percorso) : m_percorso(std::move(percorso)) {}
  const QString& Percorso() const { return m_percorso; }
  // One line, ended by CR LF, in the code page.
  void Scrivi(const QString& riga) { m_testo.Riga(riga); }
  // The line of the reader's current row.
  void ScriviRiga(const LettoreLog& riga);
  bool Chiudi(QString* errore) const;

 private:
  QString m_percorso;
  TestoEsportato m_testo;
  QByteArray m_riga;  // the line being built, its room kept from one to the next
};

// The output file with its four header lines: in "\Esporta\" of the program
// folder, or "A:" + own call + "." + extension.
FileLista ApriFileListaCartella(const ContestoLista& c, const QString& estensione);
FileLista ApriFileListaDischetto(const ContestoLista& c, const QString& estensione);

// Writes the line of the reader's current row, or nothing for a deleted or
// unassigned row.
void ScriviRigaLista(FileLista& file, const LettoreLog& riga);

// The seven listings. `destinazione`: any non-empty text for the program's
// folder ("Testo"), the empty text for drive A:. False when the job stopped
// on a failure (shown to the user); an empty selection is no failure.
bool EsportaQsoDupe(ContestoLista& c, const QString& destinazione);
bool EsportaPerBanda(ContestoLista& c, const QString& destinazione);
bool EsportaPerModo(ContestoLista& c, const QString& destinazione);
bool EsportaOrdineCollegamento(ContestoLista& c, const QString& destinazione);
bool EsportaOrdineAlfabetico(ContestoLista& c, const QString& destinazione);
bool EsportaAlfabeticoPerBanda(ContestoLista& c, const QString& destinazione);
bool EsportaAlfabeticoPerModo(ContestoLista& c, const QString& destinazione);

// The seven in menu order (item n of "Testo" and of "Disco").
using ProceduraLista = bool (*)(ContestoLista&, const QString&);
const std::array<ProceduraLista, 7>& ProcedureLista();
