#include "core/gui/riferimenti/FrmDatabase.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/gui/comuni/FrmAvanzamento.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/Maiuscole.h"
#include "core/impostazioni/Impostazioni.h"
#include "core/messaggi/Messaggi.h"
#include "core/riferimenti/RicostruzioneRiferimento.h"

namespace {

const char* const kAvvertenza[5] = {
    "ATTENZIONE: qualsiasi modifica verrà", "apportata al database, potrebbe compro-",
    "mettere il funzionamento di Quorvel. Se", "non siete sicuri della modifica da apportare",
    "chiedete all'autore del programma."};

}  // namespace

FrmDatabase::FrmDatabase(ContestoApp& app, QWidget* parent)
    : QDialog(parent),
      m_app(app),
      m_tipo(TipoTabellaRiferimento(app.g.contest.TabellaCorrente)),
      m_definizione(Frame(m_tipo)) {
  setObjectName("FrmDatabase");
  setWindowTitle(QStringLiteral("Gestione database Service"));
  setAttribute(Qt::WA_DeleteOnClose);

  m_tdata1 = new NavigatoreDati(this);
  m_tdata1->setObjectName("TData1");
  m_tdata1->SetMessaggi(&m_app.messaggi);
  m_tdata1->SetButtonAdd(true);
  m_tdata1->SetButtonDelete(true);
  // The navigator's own Add and Delete are always the window's.
  connect(m_tdata1, &NavigatoreDati::ButtonPressed, this, [this](int bottone, bool& annulla) {
    if (bottone == NavigatoreDati::Aggiungi) {
      annulla = true;
      Aggiungi();
    } else if (bottone == NavigatoreDati::Elimina) {
      annulla = true;
      Elimina();
    }
  });
  connect(m_tdata1, &NavigatoreDati::OpenDataComplete, this, &FrmDatabase::Ordina);
  m_griglia = new GrigliaDati(this);
  m_griglia->setObjectName("TDBGrid");
  m_griglia->SetMessaggi(&m_app.messaggi);
  // The keyboard's road to the navigator's Add and Delete: Ins anywhere, Del on the grid.
  auto* aggiungi = new QShortcut(QKeySequence(Qt::Key_Insert), this);
  connect(aggiungi, &QShortcut::activated, this,
          [this] { m_tdata1->PressButton(NavigatoreDati::Aggiungi); });
  auto* elimina = new QShortcut(QKeySequence(Qt::Key_Delete), m_griglia);
  elimina->setContext(Qt::WidgetWithChildrenShortcut);
  connect(elimina, &QShortcut::activated, this,
          [this] { m_tdata1->PressButton(NavigatoreDati::Elimina); });

  m_frame = new QGroupBox(QStringLiteral("Immissione dati"), this);
  m_frame->setObjectName("FrameImmissione");
  auto* campi = new QGridLayout(m_frame);
  for (std::size_t i = 0; i < m_definizione.caselle.size(); ++i) {
    const CasellaRiferimento& c = m_definizione.caselle[i];
    auto* casella = new QLineEdit(m_frame);
    casella->setObjectName(QStringLiteral("Text%1").arg(i));
    if (c.maiuscole) SoloMaiuscole(casella);
    casella->installEventFilter(this);
    auto* etichetta = new QLabel(QString::fromUtf8(c.etichetta), m_frame);
    etichetta->setBuddy(casella);
    campi->addWidget(etichetta, static_cast<int>(i), 0);
    campi->addWidget(casella, static_cast<int>(i), 1);
    m_caselle.push_back(casella);
  }
  m_aggiorna = new QPushButton(QStringLiteral("&Update"), m_frame);
  m_aggiorna->setObjectName(m_definizione.aggiorna);
  m_annulla = new QPushButton(QStringLiteral("A&nnulla"), m_frame);
  m_annulla->setObjectName(m_definizione.annulla);
  auto* bottoniFrame = new QHBoxLayout;
  bottoniFrame->addWidget(m_aggiorna);
  bottoniFrame->addWidget(m_annulla);
  campi->addLayout(bottoniFrame, static_cast<int>(m_caselle.size()), 0, 1, 2);
  connect(m_aggiorna, &QPushButton::clicked, this, &FrmDatabase::Aggiorna);
  connect(m_annulla, &QPushButton::clicked, this, &FrmDatabase::AnnullaImmissione);
  AbilitaFrame(false);

  auto* avvertenza = new QVBoxLayout;
  for (const char* riga : kAvvertenza) {
    auto* l = new QLabel(QString::fromUtf8(riga), this);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    avvertenza->addWidget(l);
  }
  m_esci = new QPushButton(QStringLiteral("&Esci"), this);
  m_esci->setObjectName("CmdEsci");
  m_help = new QPushButton(QStringLiteral("&Help"), this);
  m_help->setObjectName("CmdHelp");
  for (QPushButton* b : {m_aggiorna, m_annulla, m_esci, m_help}) b->setAutoDefault(false);
  connect(m_esci, &QPushButton::clicked, this, &FrmDatabase::Esci);
  connect(m_help, &QPushButton::clicked, this,
          [this] { Q_EMIT RichiestaGuida(m_definizione.argomentoGuida); });

  auto* destra = new QVBoxLayout;
  destra->addWidget(m_frame);
  destra->addLayout(avvertenza);
  destra->addStretch();
  auto* bottoni = new QHBoxLayout;
  bottoni->addWidget(m_esci);
  bottoni->addWidget(m_help);
  destra->addLayout(bottoni);
  auto* sinistra = new QVBoxLayout;
  sinistra->addWidget(m_griglia, 1);
  sinistra->addWidget(m_tdata1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(sinistra, 1);
  layout->addLayout(destra);
  resize(1000, 620);
  if (const QScreen* schermo = screen())
    move(schermo->availableGeometry().center() - rect().center());
}

FrmDatabase::~FrmDatabase() = default;

bool FrmDatabase::Carica(QString* errore) {
  m_tdata1->SetConnectionString(
      db::Database::NomeFile(m_app.percorsi.Risolvi(QStringLiteral("\\Database\\Service.mdb"))));
  m_tdata1->SetRecordSource(m_app.g.contest.TabellaCorrente);
  if (!m_tdata1->RetrieveFields(errore) || !m_tdata1->Refresh(errore)) return false;
  m_griglia->SetDataSource(m_tdata1);
  m_griglia->SetLayoutFileName(m_app.percorsi.Risolvi(QStringLiteral("\\GridLayout\\layout.grx")));
  m_griglia->SetLayoutName(QLatin1String(m_definizione.layout));
  if (!m_griglia->LoadLayout(errore)) return false;
  m_griglia->ReBind();
  m_tdata1->PressButton(NavigatoreDati::Ultimo);
  return true;
}

void FrmDatabase::Ordina() {
  db::Recordset* rs = m_tdata1->SourceRecordset();
  if (!rs) return;
  // A contest table keeps its ID order until the first change; then by prefix.
  QString campo = QLatin1String(m_definizione.ordine);
  if (m_tipo == TabellaRiferimento::Contest && m_cambiata) campo = QStringLiteral("Prefix");
  QString e;
  rs->Sort({campo}, &e);
}

void FrmDatabase::AbilitaFrame(bool si) {
  m_frame->setEnabled(si);
  m_aggiorna->setEnabled(si);
  m_annulla->setEnabled(si);
}

void FrmDatabase::Aggiungi() {
  m_cambiata = true;
  AbilitaFrame(true);
  m_caselle[0]->setFocus();
}

void FrmDatabase::Elimina() {
  db::Recordset* rs = m_tdata1->Recordset();
  if (!rs || !rs->SuRiga()) return;
  if (m_tipo == TabellaRiferimento::Generale && rs->RecordCount() <= 1) {
    MostraMessaggio(m_app, ErroreDatabase);
    return;
  }
  const RispostaBox r = m_app.messaggi.Mostra(
      TipoBox::Errore, QStringLiteral("Quorvel"),
      QStringLiteral("Attenzione, siete sicuri di voler eliminare il Qso dalla tabella?\r"
                     "Una volta eliminato, non potra essere più recuperato"),
      BottoniBox::OkAnnulla);
  if (r != RispostaBox::Ok) return;
  QString e;
  if (!rs->Delete(&e)) {
    m_app.messaggi.Mostra(TipoBox::InformazioneSistema, QStringLiteral("Quorvel"), e);
    return;
  }
  m_tdata1->EnableButton(NavigatoreDati::Aggiungi, true);
  m_cambiata = true;
}

void FrmDatabase::Aggiorna() {
  m_cambiata = true;
  db::Recordset* rs = m_tdata1->Recordset();
  if (!rs) return;
  QStringList testi;
  for (QLineEdit* c : m_caselle) testi << c->text();
  rs->MoveLast();
  QString e;
  if (!AggiungiRigaRiferimento(*rs, m_tipo, testi, &e)) {
    // The boxes keep what was typed.
    m_app.messaggi.Mostra(TipoBox::InformazioneSistema, QStringLiteral("Quorvel"), e);
    return;
  }
  for (QLineEdit* c : m_caselle) c->clear();
  AbilitaFrame(false);
  m_griglia->setFocus();
}

void FrmDatabase::AnnullaImmissione() {
  for (QLineEdit* c : m_caselle) c->clear();
  AbilitaFrame(false);
  m_griglia->setFocus();
}

bool FrmDatabase::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int tasto = static_cast<QKeyEvent*>(e)->key();
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
      for (int i = 0; i < NumeroCaselle(); ++i) {
        if (m_caselle[i] != o) continue;
        InvioCasella(i);
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

void FrmDatabase::InvioCasella(int i) {
  QLineEdit* casella = m_caselle[i];
  switch (VerificaCasella(m_definizione.caselle[i].controllo, casella->text())) {
    case EsitoCasella::Valida:
      m_caselle[(i + 1) % NumeroCaselle()]->setFocus();
      break;
    case EsitoCasella::Vuota:
      break;
    case EsitoCasella::NonAmmessa: {
      MostraMessaggio(m_app, ErroreITU);
      casella->setSelection(0, 5);
      casella->setFocus();
      break;
    }
  }
}

void FrmDatabase::Esci() {
  if (m_ricostruzione) return;
  if (m_cambiata) {
    db::Recordset* rs = m_tdata1->Recordset();
    db::Database* servizio = m_tdata1->Sorgente()->Database();
    if (!rs || !servizio) return;
    m_ricostruzione = true;
    FrmAvanzamento avanzamento(
        m_app.g.contest, [rs] { return rs->RecordCount(); }, this);
    QString errore;
    const EsitoRicostruzione esito =
        RicostruisciTabella(*servizio, m_app.g.contest.TabellaCorrente, *rs, m_app.g,
                            m_app.percorsi, &avanzamento, &errore);
    avanzamento.Chiudi();
    m_ricostruzione = false;
    if (esito == EsitoRicostruzione::TransitoNonCreabile) {
      MostraMessaggio(m_app, 7);
    } else if (esito == EsitoRicostruzione::Errore) {
      // The editor stays open; the table is as it was.
      m_app.messaggi.Mostra(TipoBox::InformazioneSistema, QStringLiteral("Quorvel"), errore);
      return;
    }
  }
  QDialog::done(Accepted);
}

// Esc and the close box leave as "Esci" does: a changed table left without its
// rebuild would no longer match the look-up's group pointers.
void FrmDatabase::reject() { Esci(); }

void FrmDatabase::done(int risultato) {
  // Leaving always empties the band and mode lists of the edited contest.
  m_cambiata = false;
  SvuotaBandeEModi(m_app.g.contest);
  QString e;
  ScriviIniConfigurazione(m_app.percorsi, m_app.g.configurazione, &e);
  QDialog::done(risultato);
}
