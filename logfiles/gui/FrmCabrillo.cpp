#include "logfiles/gui/FrmCabrillo.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/Codifica.h"
#include "core/gui/log/Maiuscole.h"
#include "core/messaggi/Messaggi.h"

namespace {

// The widest call and sent report the fixed columns of a "QSO:" line hold.
constexpr int kMassimoNominativo = 14;
constexpr int kMassimoRapporto = 7;

}  // namespace

FrmCabrillo::FrmCabrillo(ContestoApp& app, const QString& punti, const ElenchiSezioni& elenchi,
                         bool sezioni, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_app(app) {
  setObjectName("FrmCabrillo");
  setWindowTitle("Esporta in Cabrillo versione 2.0");
  const DatiStazione& s = app.g.stazione;

  m_txtCall = Casella("TxtCall", 10, true, s.MioNominativo);
  m_txtCall->setMaxLength(qMax(kMassimoNominativo, int(s.MioNominativo.size())));
  m_cmbCategoria = Lista("CmbCategoria", CategorieCabrillo(), false);
  m_cmbBanda = Lista("CmbBanda", BandeCabrillo(), false);
  m_cmbPotenza = Lista("CmbPotenza", PotenzeCabrillo(), false);
  m_cmbModo = Lista("CmbModo", ModiCabrillo(), false);
  m_txtRapporto = Casella("TxtRapporto", 15, true);
  m_txtRapporto->setMaxLength(kMassimoRapporto);
  m_cmbContest = Lista("CmbContest", ContestCabrillo(), false);
  m_cmbProvincia = Lista("CmbProvincia", elenchi.province, true);
  m_cmbSezione = Lista("CmbSezione", elenchi.sezioni, true);
  m_cmbNumSezione = Lista("CmbNumSezione", elenchi.numeriSezione, true);
  for (QComboBox* c : {m_cmbProvincia, m_cmbSezione, m_cmbNumSezione}) c->setEnabled(sezioni);
  m_txtPunti = Casella("TxtPunti", 15, false, punti);
  m_txtCognome = Casella("TxtCognome", 30, false, s.MioNome + ' ' + s.MioCognome);
  m_txtIndirizzo = Casella("TxtIndirizzo", 50, false, s.MioIndirizzo);
  m_txtCitta = Casella("TxtCitta", 20, false, s.MioCap + ' ' + s.MiaCitta);
  m_txtNazione = Casella("TxtNazione", 20, true, s.MiaNazione);
  m_txtOperatori = Casella("TxtOperatori", 50, true);
  for (int i = 0; i < 3; ++i)
    m_txtCommento[i] =
        Casella(QStringLiteral("TxtCommento%1").arg(i).toLatin1().constData(), 50, false);

  m_cmdEsporta = new QPushButton("&Esporta", this);
  m_cmdEsporta->setObjectName("CmdEsporta");
  m_cmdEsci = new QPushButton("E&sci", this);
  m_cmdEsci->setObjectName("CmdEsci");
  m_cmdHelp = new QPushButton("Help", this);
  m_cmdHelp->setObjectName("CmdHelp");
  m_cmdHelp->setToolTip("Help (F1)");
  // Enter in any box exports; on a button, it presses that button.
  m_cmdEsporta->setDefault(true);
  connect(m_cmdEsporta, &QPushButton::clicked, this, &FrmCabrillo::ClickEsporta);
  connect(m_cmdEsci, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_cmdHelp, &QPushButton::clicked, this, [this] { Q_EMIT Aiuto(kArgomentoAiuto); });
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, m_cmdHelp, &QPushButton::click);

  auto* titolo = new QLabel("Esporta in modalità Cabrillo Vers. 2.0", this);
  QFont grande = titolo->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.3);
  titolo->setFont(grande);
  titolo->setAlignment(Qt::AlignCenter);

  auto* g = new QGridLayout;
  g->setHorizontalSpacing(12);
  int riga = 0;
  auto voce = [&](int colonna, const char* testo, QWidget* w) {
    auto* l = new QLabel(QString::fromUtf8(testo), this);
    l->setBuddy(w);
    g->addWidget(l, riga, colonna);
    g->addWidget(w, riga + 1, colonna);
  };
  // Left column: the contest and the station's category; right: who sends it.
  const struct {
    const char* sinistra;
    QWidget* ws;
    const char* destra;
    QWidget* wd;
  } righe[] = {
      {"&Nominativo utilizzato nel Contest", m_txtCall, "Punti dic&hiarati", m_txtPunti},
      {"Se&lezionare categoria", m_cmbCategoria, "Nome e Co&gnome", m_txtCognome},
      {"Selezionare &Banda", m_cmbBanda, "Indiri&zzo", m_txtIndirizzo},
      {"&Potenza", m_cmbPotenza, "&Citta", m_txtCitta},
      {"Mo&do", m_cmbModo, "N&azione", m_txtNazione},
      {"&Rapporto trasmesso", m_txtRapporto, "Operator&i", m_txtOperatori},
      {"Nome del con&test che si vuole esportare", m_cmbContest, "Co&mmenti", m_txtCommento[0]},
  };
  for (const auto& r : righe) {
    voce(0, r.sinistra, r.ws);
    voce(1, r.destra, r.wd);
    riga += 2;
  }
  auto* sezione = new QHBoxLayout;
  const struct {
    const char* testo;
    QComboBox* lista;
  } italiane[] = {
      {"Pro&v:", m_cmbProvincia}, {"N&ome Sez:", m_cmbSezione}, {"N&um. Sez:", m_cmbNumSezione}};
  for (const auto& i : italiane) {
    auto* l = new QLabel(QString::fromUtf8(i.testo), this);
    l->setBuddy(i.lista);
    l->setEnabled(sezioni);
    sezione->addWidget(l);
    // Section names are city names, the widest of the three.
    sezione->addWidget(i.lista, i.lista == m_cmbSezione ? 3 : 1);
  }
  g->addLayout(sezione, riga, 0);
  g->addWidget(m_txtCommento[1], riga, 1);
  g->addWidget(m_txtCommento[2], riga + 1, 1);
  g->setColumnMinimumWidth(0, 300);
  g->setColumnMinimumWidth(1, 360);

  auto* bottoni = new QHBoxLayout;
  bottoni->addWidget(m_cmdEsporta);
  bottoni->addWidget(m_cmdEsci);
  bottoni->addStretch();
  bottoni->addWidget(m_cmdHelp);

  auto* principale = new QVBoxLayout(this);
  principale->addWidget(titolo);
  principale->addSpacing(6);
  principale->addLayout(g);
  principale->addSpacing(8);
  principale->addLayout(bottoni);

  // Tab goes through the boxes in the order of the header they feed.
  QWidget* ordine[] = {m_txtCall,        m_cmbCategoria,   m_cmbBanda,       m_cmbPotenza,
                       m_cmbModo,        m_txtRapporto,    m_cmbContest,     m_cmbProvincia,
                       m_cmbSezione,     m_cmbNumSezione,  m_txtPunti,       m_txtCognome,
                       m_txtIndirizzo,   m_txtCitta,       m_txtNazione,     m_txtOperatori,
                       m_txtCommento[0], m_txtCommento[1], m_txtCommento[2], m_cmdEsporta,
                       m_cmdEsci,        m_cmdHelp};
  for (size_t i = 0; i + 1 < std::size(ordine); ++i) setTabOrder(ordine[i], ordine[i + 1]);
  setFixedSize(sizeHint());
}

QLineEdit* FrmCabrillo::Casella(const char* nome, int selezione, bool maiuscole,
                                const QString& valore) {
  auto* c = new QLineEdit(valore, this);
  c->setObjectName(nome);
  if (maiuscole) SoloMaiuscole(c);
  c->installEventFilter(this);
  m_caselle << c;
  m_selezione.insert(c, selezione);
  m_predefinito.insert(c, valore);
  return c;
}

QComboBox* FrmCabrillo::Lista(const char* nome, const QStringList& voci, bool ordinata) {
  auto* c = new QComboBox(this);
  c->setObjectName(nome);
  QStringList v = voci;
  if (ordinata)
    std::stable_sort(v.begin(), v.end(), [](const QString& a, const QString& b) {
      return a.compare(b, Qt::CaseInsensitive) < 0;
    });
  c->addItems(v);
  if (c->count() > 0) c->setCurrentIndex(0);
  return c;
}

void FrmCabrillo::showEvent(QShowEvent* e) {
  if (QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
  QDialog::showEvent(e);
}

bool FrmCabrillo::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    if (auto* c = qobject_cast<QLineEdit*>(o); c && m_selezione.contains(c)) {
      // After the focus change has settled, so that a click does not undo it.
      const int n = m_selezione.value(c);
      QTimer::singleShot(0, c, [c, n] {
        if (c->hasFocus()) c->setSelection(0, qMin(n, int(c->text().size())));
      });
    }
  }
  return QDialog::eventFilter(o, e);
}

void FrmCabrillo::Messaggio(int codice) {
  ContestoMessaggi c{m_app.g, m_app.percorsi, m_app.messaggi, m_app.suono};
  MostraMessaggio(c, codice);
}

IntestazioneCabrillo FrmCabrillo::Intestazione() const {
  IntestazioneCabrillo h;
  h.nominativo = m_txtCall->text();
  h.categoria = m_cmbCategoria->currentText();
  h.banda = m_cmbBanda->currentText();
  h.potenza = m_cmbPotenza->currentText();
  h.modo = m_cmbModo->currentText();
  h.rapporto = m_txtRapporto->text();
  h.contest = m_cmbContest->currentText();
  h.provincia = m_cmbProvincia->currentText();
  h.sezione = m_cmbSezione->currentText();
  h.numeroSezione = m_cmbNumSezione->currentText();
  h.punti = m_txtPunti->text();
  h.cognome = m_txtCognome->text();
  h.indirizzo = m_txtIndirizzo->text();
  h.citta = m_txtCitta->text();
  h.nazione = m_txtNazione->text();
  h.operatori = m_txtOperatori->text();
  for (int i = 0; i < 3; ++i) h.commenti[i] = m_txtCommento[i]->text();
  return h;
}

void FrmCabrillo::ClickEsporta() {
  for (QLineEdit* c :
       {m_txtCall, m_txtNazione, m_txtCognome, m_txtIndirizzo, m_txtPunti, m_txtCitta}) {
    if (!c->text().isEmpty()) continue;
    Messaggio(ErroreCabrillo);
    c->setText(m_predefinito.value(c));
    c->setFocus();
    return;
  }
  // The file is written in the Windows code page: a character it lacks would
  // reach the sponsor as "?".
  for (QLineEdit* c : m_caselle) {
    if (RappresentabileInWindows1252(c->text())) continue;
    m_app.messaggi.Mostra(TipoBox::Avviso, "Quorvel",
                          "Il testo contiene caratteri che il file Cabrillo non può "
                          "contenere:\r" +
                              c->text());
    c->setFocus();
    return;
  }
  Q_EMIT Esporta(Intestazione());
}
