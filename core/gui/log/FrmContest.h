#pragma once
// The logging window: the open log's grid and navigator, the toolbar, the
// entry line, the score labels, the list panel, the cluster text and the
// status bar. It is the entry line the QSO save talks to.

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "core/gui/comuni/ContestoApp.h"
#include "core/log/IRigaImmissione.h"
#include "core/log/PannelloPrefissi.h"
#include "core/messaggi/IMessaggiNumerati.h"
#include "core/modelli/BarraStrumenti.h"
#include "core/riferimenti/RicercaRiferimenti.h"
#include "devices/IFinestraTrasmissione.h"
#include "devices/gui/CasellaCluster.h"

class BarraWidget;
class CheckPartial;
class Contest;
class FrmSpot;
class FrmTalk;
class GrigliaDati;
class GrigliaInModificaDati;
class GrigliaQsoDati;
class ITrasmissione;
class QKeyEvent;
class TrasmissioneStazione;
class ListaPrefissi;
class ModificaQso;
class NavigatoreDati;
class PannelloPrefissi;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QValidator;
class SorgenteDati;

class FrmContest : public QWidget,
                   public IRigaImmissione,
                   public IAzioniBarra,
                   public IMessaggiNumerati,
                   public IFinestraTrasmissione {
  Q_OBJECT
 public:
  FrmContest(ContestoApp& app, Contest& principale, QWidget* parent = nullptr);
  ~FrmContest() override;

  // The load: binds the open table (TabellaCorrente), reads the settings and
  // the contest definition, builds the toolbar, fills LogMemoria and the
  // totals, opens the ports the settings switch on and starts the clock.
  bool Carica(QString* errore);

  // What the entry line calls to send: the station's keyers on the main
  // window's ports unless a test sets another.
  void ImpostaTrasmissione(ITrasmissione* t) { m_trasmissione = t; }
  // The CW and voice keyers and the simulator's place.
  TrasmissioneStazione& Stazione() { return *m_stazione; }

  // The key preview: every key of the window, before the focused control.
  void TastoGiu(const QKeyEvent* tasto);
  // The list panel's columns: 5 in the check-partial view, 6 otherwise.
  int ColonneLista() const;

  // Controls, for the main window and the tests.
  QLineEdit* TxtCall() const { return m_txtCall; }
  QLineEdit* TxtChange() const { return m_txtChange; }
  QLineEdit* TxtLocator() const { return m_txtLocator; }
  QLabel* LblLavorati() const { return m_lblLavorati; }
  QLabel* LblTotMult() const { return m_lblTotMult; }
  QLabel* LblTotPunti() const { return m_lblTotPunti; }
  QLabel* LblQso() const { return m_lblQso; }
  QLabel* Label1() const { return m_label1; }
  QLabel* Label4() const { return m_label4; }
  QLabel* Label7() const { return m_label7; }
  ListaPrefissi* LstPrefissi() const { return m_lstPrefissi; }
  CasellaCluster* TxtCluster() const { return m_txtCluster; }
  QPushButton* CmdCommand(int i) const { return m_cmdCommand[i]; }
  GrigliaDati* Griglia() const { return m_griglia; }
  NavigatoreDati* ControlloDati() const { return m_navigatore; }
  BarraWidget* Tool() const { return m_tool; }
  BarraStrumenti& Barra() { return m_barra; }
  // The grid and window colours of the settings, applied at once.
  void ApplicaColori();
  // Double click on the "Data" panel: the desktop's date and time settings.
  void PannelloDataOra();
  QString Pannello(const QString& chiave) const;
  QTimer* TimerStatus() const { return m_timerStatus; }
  QTimer* TimerQsoDupe() const { return m_timerDupe; }

  // The list panel (FrmContestLista.cpp), for the keys and the preferences:
  // F11 the earlier QSOs of the typed call, F12 the check-partial view on or
  // off, "Country da Lavorare" what the contest still needs.
  void MostraQsoPrecedenti();
  void CommutaCheckPartial();
  void MostraCheckPartial();
  void MostraDaLavorare();

  // A click on a toolbar button by key, as the operator would make it;
  // ignored while a recalculation runs.
  void ClickBarra(const QString& chiave, bool premuto = true);
  bool RicalcoloInCorso() const { return m_ricalcoloInCorso; }
  void AbilitaCluster(bool abilitato);
  // A click on cluster button 0..8; nothing at all while the cluster port is closed.
  void ComandoCluster(int indice);
  // The spot and talk dialogs while they are open, else null.
  FrmSpot* Spot() const;
  FrmTalk* Talk() const;
  // The simulator leaves only the six HF band buttons usable.
  void BarraPerSimulatore(bool simulatore);
  // RsCalls, the simulator's stations (a failure is told in a box).
  bool ApriCalls();
  void ChiudiCalls();

  // IRigaImmissione
  QString Testo(Casella casella) const override;
  void ImpostaTesto(Casella casella, const QString& testo) override;
  void Fuoco(Casella casella) override;
  void Seleziona(Casella casella, int inizio, int lunghezza) override;
  void ImpostaTotaleMoltiplicatori(const QString& testo) override;
  void ImpostaTotalePunti(const QString& testo) override;
  void ImpostaProssimoQso(const QString& testo) override;
  void ImpostaPannelloOre(const QString& testo) override;
  void PremiUltimo() override;
  void DisabilitaImmissione() override;
  void MostraMoltLavorati() override;
  void DisabilitaImporta() override;
  void ChiudiGriglia() override;
  void RiapriGriglia() override;

  // IAzioniBarra (the rest)
  void SuonaNotifica(const QString& nome) override;
  void MostraPannello(const QString& chiave, const QString& testo) override;
  void SalvaImpostazioni() override;
  void TerminaAggiunta() override;
  void TerminaModifica() override;
  void AvviaAggiunta() override;
  void AvviaModifica() override;
  void AbilitaImmissione() override;
  void Ridisegna() override;
  bool Ricalcola() override;
  void DopoRicalcolo() override;
  void ImpostaVistaNormale() override;
  void ImpostaVistaGruppi() override;
  void ImpostaVistaScheda() override;
  void ImpostaVistaInvertita() override;
  void MostraRichiestaMulti() override;
  bool ConfermaFineMulti() override;
  bool ModoCheckPartial() const override { return m_app.g.log.ModoCheckPartial; }
  void MostraCambiZone() override;

  // IMessaggiNumerati
  void MostraMessaggio(int codice, int numero = 0) override;

  // IFinestraTrasmissione
  void FermaOrologioStato() override;
  void AvviaOrologioStato() override;
  void MostraQsoDupe(bool temporizzato) override;
  void FineQsoDupe() override;
 Q_SIGNALS:
  // A Help button of the cluster terminal or its dialogs asks for a topic.
  void Aiuto(int argomento);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreaControlli();
  void CreaTrasmissione();
  void AggiornaPannelli();
  void ApriPorte();
  void AggiornaBarra();
  // The call, exchange and locator boxes and the list panel, on or off together.
  void AbilitaRigaImmissione(bool abilitata);
  // The grid opened for the toolbar's Modifica (the cells the operator may
  // change, the first one after ID in focus), or closed again.
  void GrigliaInModifica(bool modifica);
  // Entry road.
  void CambioNominativo(const QString& testo);
  void InvioNominativo();
  void InvioCambio();
  void InvioLocator();
  void InvioPounce();  // the exchange message before a save, in Pounce mode
  void Registra();
  // Function keys.
  bool TastiCw() const;
  bool TastiSsb() const;
  bool Simulatore() const;
  void InviaColonna(int k);
  void CambiaVelocita(int passo);
  // Cluster terminal.
  void CollegaCluster();
  int RigheLog() const;
  void RicevutoCluster();
  void ErroreCluster(int evento, const QString& descrizione);
  CasellaCluster::Esito TastoCluster(const QString& carattere);
  void MostraSpot();
  void MostraTalk();
  // List panel (FrmContestLista.cpp).
  void CollegaPannello();
  void ApriCheckPartial();
  PannelloPrefissi& Pannello();
  void Spunta(EsitoPannello esito);
  // Grid editing and the navigator's Add and Delete (FrmContestGriglia.cpp).
  void CollegaGriglia();
  void RigaGrigliaCambiata();
  void OrdinaGruppi();
  void PulsanteNavigatore(int bottone, bool& annulla);
  void AggiungiNumero();
  void EliminaCorrente();
  void RiservaNumeri(int quanti);
  // Keys typed into the call box while "Qso Dupe" shows: kept for when it clears.
  bool TastoDuranteDupe(const QKeyEvent* k);
  // The notice shows, timed or for as long as the CW reply is keyed: the call
  // box is read-only then and only then.
  bool NotiziaDupe() const;

  ContestoApp& m_app;
  Contest& m_principale;
  std::unique_ptr<TrasmissioneStazione> m_stazione;
  ITrasmissione* m_trasmissione = nullptr;
  BarraStrumenti m_barra;
  RicercaRiferimenti m_ricerca;

  NavigatoreDati* m_navigatore = nullptr;
  SorgenteDati* m_datiQuery = nullptr;
  GrigliaDati* m_griglia = nullptr;
  std::unique_ptr<GrigliaInModificaDati> m_cellaInModifica;
  std::unique_ptr<GrigliaQsoDati> m_grigliaQso;
  std::unique_ptr<ModificaQso> m_modifica;
  std::unique_ptr<CheckPartial> m_check;  // DbCheck
  std::unique_ptr<PannelloPrefissi> m_pannello;
  BarraWidget* m_tool = nullptr;
  QStatusBar* m_status = nullptr;
  QHash<QString, QLabel*> m_pannelli;
  QTimer* m_timerStatus = nullptr;
  QTimer* m_timerDupe = nullptr;
  QLineEdit* m_txtCall = nullptr;
  const QValidator* m_maiuscoleCall = nullptr;  // set aside while "Qso Dupe" shows
  QString m_tastiDupe;                          // what the operator typed meanwhile
  bool m_invioDopoDupe = false;                 // and whether Enter or Space was among it
  bool m_ricalcoloInCorso = false;
  QLineEdit* m_txtChange = nullptr;
  QLineEdit* m_txtLocator = nullptr;
  QLabel* m_label1 = nullptr;
  QLabel* m_label4 = nullptr;
  QLabel* m_label7 = nullptr;
  QLabel* m_lblLavorati = nullptr;
  QLabel* m_lblTotMult = nullptr;
  QLabel* m_lblTotPunti = nullptr;
  QLabel* m_lblQso = nullptr;
  ListaPrefissi* m_lstPrefissi = nullptr;
  CasellaCluster* m_txtCluster = nullptr;
  std::array<QPushButton*, 9> m_cmdCommand{};
  QPointer<FrmSpot> m_frmSpot;
  QPointer<FrmTalk> m_frmTalk;
};
