// The logging window's toolbar actions and entry states: bands, modes, entry
// modes, grid views, multi-operator mode and the whole-log recalculation.

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "core/base/ValoreNumerico.h"
#include "core/db/Recordset.h"
#include "core/gui/comuni/FrmAvanzamento.h"
#include "core/gui/griglia/ColonnaGriglia.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/griglia/SorgenteDati.h"
#include "core/gui/log/BarraWidget.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/log/ListaPrefissi.h"
#include "core/gui/log/RichiestaMulti.h"
#include "core/gui/principale/Contest.h"
#include "core/impostazioni/Impostazioni.h"
#include "core/log/RegistraQso.h"
#include "core/riferimenti/TrattiContest.h"
#include "scoring/Ricalcolo.h"

// Carries out the toolbar's actions on the logging window. A click goes through ClickBarra to
// m_barra, which is handed this window as the object to act on; its methods then switch the entry
// line, navigator, grid and button states together. Button states are changed in m_barra first and
// reach the visible toolbar only through AggiornaBarra, so a method that changes them ends its
// changes with that call. AbilitaImmissione is the common way back from the adding, editing and
// special view states. While Ricalcola runs, m_ricalcoloInCorso makes ClickBarra drop clicks.
void FrmContest::ClickBarra(const QString& chiave, bool premuto) {
  // Nothing of the toolbar acts while a recalculation runs.
  if (m_ricalcoloInCorso) {
    // The click was not passed to m_barra, so copying its state back brings the visible buttons in
    // line with it again.
    AggiornaBarra();
    return;
  }
  m_barra.Premi(chiave);
  m_barra.Click(chiave, premuto, m_app.g, *this);
  AggiornaBarra();
  // After a run only "Direct" and "Pounce" act: the keyboard lands there.
  if (chiave == QLatin1String("Ricalc") && m_app.g.log.ModoImmissione == QLatin1String("Ricalc"))
    if (QWidget* w = m_tool->widgetForAction(m_tool->Pulsante("Direct"))) w->setFocus();
}

void FrmContest::AggiornaBarra() { m_tool->Aggiorna(m_barra); }

// Plays only when Opzioni[2] is set, and asynchronously, so the caller does not wait for the sound
// to end.
void FrmContest::SuonaNotifica(const QString& nome) {
  if (m_app.g.configurazione.Opzioni[2])
    m_app.suono.Riproduci(m_app.percorsi.Risolvi("\\Sound\\" + nome), ModoSuono::Asincrono);
}

void FrmContest::SalvaImpostazioni() {
  QString errore;
  if (!ScriviIniConfigurazione(m_app.percorsi, m_app.g.configurazione, &errore))
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
}

void FrmContest::AbilitaRigaImmissione(bool abilitata) {
  bool conFuoco = false;
  for (QWidget* w :
       std::initializer_list<QWidget*>{m_txtCall, m_txtChange, m_txtLocator, m_lstPrefissi}) {
    // Focus is read before the widget is disabled, because Qt takes the focus away from a widget
    // that becomes disabled.
    conFuoco = conFuoco || w->hasFocus();
    w->setEnabled(abilitata);
  }
  // A locked entry line hands the keys to the grid, where "After", "Edit" and
  // the grouped view work, not to whatever widget comes next.
  if (!abilitata && conFuoco) m_griglia->SetFocus();
}

void FrmContest::AbilitaImmissione() {
  m_navigatore->SetButtonAdd(false);
  m_navigatore->SetButtonDelete(true);
  m_navigatore->SetButtonBookmark(true);
  m_navigatore->SetButtonFind(true);
  m_navigatore->SetButtonFirst(true);
  m_navigatore->SetButtonNext(true);
  m_navigatore->SetButtonPage(true);
  AbilitaRigaImmissione(true);
  // Turns on every button, not just those DisabilitaImmissione turned off, so it also undoes the
  // longer lists switched off by the grouped, form and inverted views.
  m_barra.AbilitaTutti(true);
  AggiornaBarra();
  // Must follow AbilitaRigaImmissione(true): a disabled box cannot take the keyboard.
  m_txtCall->setFocus();
}

void FrmContest::DisabilitaImmissione() {
  m_navigatore->SetButtonDelete(false);
  m_navigatore->SetButtonBookmark(false);
  m_navigatore->SetButtonFind(false);
  m_navigatore->SetButtonFirst(false);
  m_navigatore->SetButtonNext(false);
  m_navigatore->SetButtonPage(false);
  AbilitaRigaImmissione(false);
  // "After" and "Edit" are left as they are; in ModoDxpedition "Form" and "Inverted" are too.
  m_barra.Abilita("Group", false);
  if (!m_app.g.log.ModoDxpedition) {
    m_barra.Abilita("Form", false);
    m_barra.Abilita("Inverted", false);
  }
  AggiornaBarra();
}

void FrmContest::Ridisegna() { repaint(); }

void FrmContest::AvviaAggiunta() {
  DisabilitaImmissione();
  // Paints at once, so the locked entry line is already visible when the question box opens.
  repaint();
  Globali& g = m_app.g;
  int quanti = 1;
  if (g.configurazione.Opzioni[1]) {
    bool ok = false;
    const QString risposta = QInputDialog::getText(this, "Quorvel", "Numero Qso da aggiungere",
                                                   QLineEdit::Normal, "1", &ok);
    if (!ok || risposta.trimmed().isEmpty()) return;
    // The cast drops any fraction: a value of 2.7 would reserve 2 numbers.
    quanti = static_cast<int>(ValoreNumerico(risposta));
  }
  RiservaNumeri(quanti);
  AggiornaNumeroQso(g, *this);
}

void FrmContest::TerminaAggiunta() {
  m_navigatore->SetButtonAdd(false);
  m_navigatore->SetButtonDelete(true);
  AbilitaImmissione();
}

void FrmContest::AvviaModifica() {
  m_navigatore->SetButtonAdd(false);
  m_navigatore->SetButtonUpdate(false);
  m_navigatore->SetButtonDelete(false);
  GrigliaInModifica(true);
  DisabilitaImmissione();
}

// The order matters for the keyboard: GrigliaInModifica ends by focusing the grid, then
// AbilitaImmissione moves the focus to the call box.
void FrmContest::TerminaModifica() {
  m_navigatore->SetButtonAdd(false);
  m_navigatore->SetButtonUpdate(false);
  m_navigatore->SetButtonDelete(true);
  GrigliaInModifica(false);
  AbilitaImmissione();
}

void FrmContest::GrigliaInModifica(bool modifica) {
  // Locking is the inverse of editing: with modifica true the columns below get SetLocked(false).
  const bool bloccata = !modifica;
  m_griglia->SetAllowUpdate(modifica);
  m_griglia->SetAllowArrows(modifica);
  m_griglia->SetSplitAllowFocus(modifica);
  m_griglia->Columns("QTH").SetLocked(bloccata);
  // ID goes the opposite way from the other columns: it can take the focus only while the grid is
  // not being edited.
  m_griglia->Columns("ID").SetAllowFocus(bloccata);
  if (!m_app.g.log.ModoDxpedition) {
    m_griglia->Columns("Points").SetLocked(bloccata);
    m_griglia->Columns("Mult").SetLocked(bloccata);
  }
  m_griglia->Columns("State").SetLocked(bloccata);
  // For contests without the ZonaModificabile trait, the Zone column's lock is not touched in
  // either direction.
  if (Tratti(m_app.g.contest.CodiceContest).Ha(ZonaModificabile))
    m_griglia->Columns("Zone").SetLocked(bloccata);
  m_griglia->SetCol(modifica ? 1 : 0);
  m_griglia->SetFocus();
}

// Returns false without starting when there is no recordset or database, or when a run is already
// going; otherwise returns what RicalcolaContest reports.
bool FrmContest::Ricalcola() {
  db::Recordset* rs = m_navigatore->Recordset();
  db::Database* database = m_navigatore->Sorgente()->Database();
  if (!rs || !database || m_ricalcoloInCorso) return false;
  // No other command may change the log until the run returns: the progress
  // window is modal and the menus are off meanwhile.
  m_ricalcoloInCorso = true;
  m_principale.BloccaComandi(true);
  // The record count is passed as a function, so it is read from the recordset when asked for
  // rather than fixed here.
  FrmAvanzamento avanzamento(
      m_app.g.contest, [rs] { return rs->RecordCount(); }, this);
  ContestoRicalcolo c{m_app.g, m_app.percorsi, *database,   *rs,
                      *this,   *this,          avanzamento, m_ricerca};
  const bool fatto = RicalcolaContest(c);
  avanzamento.hide();
  // Commands and toolbar clicks are released whether the run succeeded or not, since the result is
  // only returned afterwards.
  m_principale.BloccaComandi(false);
  m_ricalcoloInCorso = false;
  return fatto;
}

void FrmContest::DopoRicalcolo() {
  m_navigatore->PressButton(NavigatoreDati::Ultimo);
  m_griglia->ReBind();
}

void FrmContest::ImpostaVistaNormale() {
  m_navigatore->SetEnabled(true);
  // Every toolbar button comes back with the entry line.
  AbilitaImmissione();
  m_griglia->SetAllowColMove(false);
  m_griglia->SetAllowColSelect(false);
  // Binds the grid to the navigator's records again, after the grouped view had put it on
  // m_datiQuery.
  m_griglia->SetDataSource(m_navigatore);
  m_griglia->SetDataView(0);
}

void FrmContest::ImpostaVistaGruppi() {
  QString errore;
  // The grouped view reads its own query, not the navigator's records, so it is refreshed before
  // the grid is bound to it.
  if (!m_datiQuery->Refresh(&errore)) m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
  m_griglia->SetAllowColMove(true);
  m_griglia->SetAllowColSelect(true);
  m_griglia->SetDataSource(m_datiQuery);
  m_griglia->SetGroupByCaption(
      "Selezionate una colonna con un click e spostatela in questa posizione");
  m_griglia->SetDataView(2);
  // The grid no longer follows the navigator here, so its buttons are switched off until
  // ImpostaVistaNormale.
  m_navigatore->SetEnabled(false);
  // DisabilitaImmissione would also turn off "Group", the button of this very view; locking just
  // the entry line leaves it usable.
  AbilitaRigaImmissione(false);
  m_barra.Abilita("Edit", false);
  m_barra.Abilita("After", false);
  if (!m_app.g.log.ModoDxpedition)
    for (const char* k : {"Multi", "Inverted", "Form", "Ricalc"}) m_barra.Abilita(k, false);
  AggiornaBarra();
}

void FrmContest::ImpostaVistaScheda() {
  // "Form" is missing from the list on purpose of use: it stays clickable while its own view
  // shows. The inverted view does the same with "Inverted".
  for (const char* k : {"Multi", "Inverted", "Group", "Ricalc", "Edit", "After"})
    m_barra.Abilita(k, false);
  AggiornaBarra();
  m_griglia->SetDataView(3);
}

void FrmContest::ImpostaVistaInvertita() {
  for (const char* k : {"Multi", "Form", "Group", "Ricalc", "Edit", "After"})
    m_barra.Abilita(k, false);
  AggiornaBarra();
  m_griglia->SetDataView(4);
}

void FrmContest::MostraRichiestaMulti() {
  RichiestaMulti dialogo(m_app, *m_navigatore->Recordset(), *this, this);
  dialogo.exec();
  // The outcome is read from the setting, not from exec(): "1" means multi-operator mode is on,
  // and any other value releases the button.
  if (m_app.g.configurazione.ParametriGenerali[2] != "1") {
    // Cancelled: the button comes up again.
    if (PulsanteBarra* p = m_barra.Trova("Multi")) p->premuto = false;
    AggiornaBarra();
  }
}

// True only for OK; any other answer counts as a refusal.
bool FrmContest::ConfermaFineMulti() {
  return m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel",
                               QString::fromUtf8("Siete in modalità MultiOperatore.\r"
                                                 "Se premete OK saranno annullati\r"
                                                 "tutti i controlli di immissione e\r"
                                                 "ritornerete alla modalità singolo operatore"),
                               BottoniBox::OkAnnulla) == RispostaBox::Ok;
}
