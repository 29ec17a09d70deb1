// The settings window's device tabs: "Serial Setting", "Cw Setting",
// "Ssb Setting" and "Tnc Setting".

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/gui/log/Maiuscole.h"
#include "devices/SchedeImpostazioni.h"
#include "devices/gui/FrmSetting.h"

namespace {

// A frame of exclusive options; a click writes the choice through `scelta`.
QButtonGroup* Opzioni(QWidget* pagina, QGroupBox*& frame, const QString& titolo,
                      const QString& nome, const QStringList& voci, int colonne,
                      std::function<void(int)> scelta, QObject* proprietario) {
  frame = new QGroupBox(titolo, pagina);
  auto* gruppo = new QButtonGroup(proprietario);
  auto* g = new QGridLayout(frame);
  const int righe = (voci.size() + colonne - 1) / colonne;
  for (int i = 0; i < voci.size(); ++i) {
    auto* o = new QRadioButton(voci[i], frame);
    o->setObjectName(QStringLiteral("%1%2").arg(nome).arg(i));
    gruppo->addButton(o, i);
    g->addWidget(o, i % righe, i / righe);
  }
  QObject::connect(gruppo, &QButtonGroup::idClicked, proprietario, std::move(scelta));
  FrmSetting::TabSullaScelta(gruppo);
  return gruppo;
}

QStringList Porte(bool conNessuna) {
  QStringList voci;
  if (conNessuna) voci << QStringLiteral("None");
  for (int n = 1; n <= 8; ++n) voci << QStringLiteral("Com %1").arg(n);
  return voci;
}

// What each port reaches on this machine, under the choices.
QLabel* NotaPorte(QWidget* pagina, const QString& cartella) {
  QStringList righe{QStringLiteral("Le porte su questo computer:")};
  for (int n = 1; n <= 8; ++n)
    righe << QStringLiteral("Com %1: %2").arg(n).arg(schede::DescriviPorta(cartella, n));
  auto* nota = new QLabel(righe.join('\n'), pagina);
  nota->setObjectName("LblDispositivi");
  QFont f = nota->font();
  f.setPointSizeF(f.pointSizeF() * 0.9);
  nota->setFont(f);
  nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return nota;
}

}  // namespace

// ---- "Serial Setting"

QWidget* FrmSetting::CreaSeriale() {
  auto* pagina = new QWidget;
  const QString cartella = m_app.percorsi.CartellaProgramma();
  QGroupBox *fCom, *fBaud, *fParity, *fDati, *fStop, *fHand, *fEcho;
  m_optCom = Opzioni(
      pagina, fCom, QStringLiteral("Porta Comunicazione"), "OptCom", Porte(false), 2,
      [this](int i) { schede::ScegliPortaCluster(m_c, i); }, this);
  m_optBaud = Opzioni(
      pagina, fBaud, QString::fromUtf8("Velocità comunicazione TNC"), "OptBaud",
      {"1200", "2400", "4800", "9600", "19200", "38400"}, 2,
      [this](int i) { schede::ScegliBaud(m_c, i); }, this);
  m_optParity = Opzioni(
      pagina, fParity, QString::fromUtf8("Parità"), "OptParity", {"Nessuna", "Pari", "Dispari"}, 1,
      [this](int i) { schede::ScegliParita(m_c, i); }, this);
  m_optDati = Opzioni(
      pagina, fDati, QStringLiteral("Bit Dati"), "OptDati", {"7 Bit", "8 Bit"}, 1,
      [this](int i) { schede::ScegliBitDati(m_c, i); }, this);
  m_optStop = Opzioni(
      pagina, fStop, QStringLiteral("Bit Stop"), "OptStop", {"1 Bit", "1,5 Bit", "2 Bit"}, 1,
      [this](int i) { schede::ScegliBitStop(m_c, i); }, this);
  m_optHand = Opzioni(
      pagina, fHand, QStringLiteral("Controllo di flusso (Handshaking)"), "OptHand",
      {"NONE", "xON/xOFF", "RTS/CTS", "xON/xOFF RTS/CTS"}, 1,
      [this](int i) { schede::ScegliHandshaking(m_c, i); }, this);
  m_optEcho = Opzioni(
      pagina, fEcho, QStringLiteral("Echo"), "OptEcho", {"Echo On", "Echo Off"}, 1,
      [this](int i) { schede::ImpostaEco(m_c, i == 0); }, this);
  auto* g = new QGridLayout(pagina);
  g->addWidget(fCom, 0, 0);
  g->addWidget(fBaud, 0, 1);
  g->addWidget(fParity, 0, 2);
  g->addWidget(fDati, 1, 0);
  g->addWidget(fStop, 1, 1);
  g->addWidget(fHand, 1, 2);
  g->addWidget(fEcho, 2, 0);
  g->addWidget(NotaPorte(pagina, cartella), 2, 1, 1, 2);
  g->setRowStretch(3, 1);
  return pagina;
}

void FrmSetting::EntraInSeriale() {
  const auto& ps = m_c.ParametriSeriale;
  Seleziona(m_optCom, schede::PortaClusterScelta(m_c));
  Seleziona(m_optBaud, schede::PrimoAcceso(ps, 4, 6));
  Seleziona(m_optParity, schede::PrimoAcceso(ps, 10, 3));
  Seleziona(m_optDati, ps[13] != 0 ? 0 : 1);
  Seleziona(m_optStop, schede::PrimoAcceso(ps, 15, 3));
  Seleziona(m_optHand, schede::PrimoAcceso(ps, 18, 4));
  Seleziona(m_optEcho, ps[26] == 1 ? 0 : 1);
}

// ---- "Cw Setting"

QWidget* FrmSetting::CreaCw() {
  auto* pagina = new QWidget;
  const QString cartella = m_app.percorsi.CartellaProgramma();
  QGroupBox *fPorta, *fCifre;
  m_optPorta = Opzioni(
      pagina, fPorta, QStringLiteral("Porta di trasmissione"), "OptPorta", Porte(false), 2,
      [this](int i) { schede::ScegliPortaCw(m_c, i); }, this);
  m_optNumCifre = Opzioni(
      pagina, fCifre, QStringLiteral("Numero cifre"), "OptNumCifre",
      {"Naturale", "2 Cifre", "3 Cifre"}, 1, [this](int i) { schede::ScegliCifreCw(m_c, i); },
      this);
  m_chkLettere = new QCheckBox(QStringLiteral("Numeri letterali"), pagina);
  m_chkLettere->setObjectName("ChkLettere");
  m_optNumLet = Opzioni(
      pagina, m_frameLettere, QStringLiteral("Lettere"), "OptNumLet", {"Lettera O", "Lettera T"}, 1,
      [this](int i) { schede::ScegliLetteraZero(m_c, i); }, this);
  connect(m_chkLettere, &QCheckBox::toggled, this, [this](bool acceso) {
    schede::ImpostaNumeriLetterali(m_c, acceso);
    m_frameLettere->setEnabled(acceso);
  });

  auto velocita = [&](const char* titolo, const char* nome, QScrollBar*& barra, QLabel*& etichetta,
                      QProgressBar*& progresso) {
    auto* frame = new QGroupBox(QString::fromUtf8(titolo), pagina);
    barra = new QScrollBar(Qt::Horizontal, frame);
    barra->setObjectName(nome);
    barra->setRange(schede::kVelocitaMinima, schede::kVelocitaMassima);
    barra->setPageStep(10);
    barra->setSingleStep(1);
    barra->setFocusPolicy(Qt::StrongFocus);
    etichetta = new QLabel(frame);
    etichetta->setMinimumWidth(40);
    progresso = new QProgressBar(frame);
    progresso->setRange(schede::kVelocitaMinima, schede::kVelocitaMassima);
    progresso->setTextVisible(false);
    auto* h = new QHBoxLayout;
    h->addWidget(barra, 1);
    h->addWidget(etichetta);
    auto* v = new QVBoxLayout(frame);
    v->addLayout(h);
    v->addWidget(progresso);
    return frame;
  };
  QGroupBox* fBase =
      velocita("Seleziona la velocità di base", "ScrollBase", m_scrollBase, m_lblBase, m_barraBase);
  QGroupBox* fIncremento = velocita("Seleziona la velocita di incremento", "ScrollIncremento",
                                    m_scrollIncremento, m_lblIncremento, m_barraIncremento);
  m_lblBase->setObjectName("LblBase");
  m_lblIncremento->setObjectName("LblIncremento");
  connect(m_scrollBase, &QScrollBar::valueChanged, this, [this](int v) {
    m_lblBase->setText(QString::number(v));
    m_barraBase->setValue(v);
    if (m_riempimento) return;
    schede::ImpostaVelocitaBase(m_c, v);
    if (m_scrollIncremento->value() < v) m_scrollIncremento->setValue(v);
  });
  connect(m_scrollIncremento, &QScrollBar::valueChanged, this, [this](int v) {
    if (!m_riempimento) {
      const int tenuto = schede::ImpostaVelocitaVeloce(m_c, v);
      if (tenuto != v) {
        m_scrollIncremento->setValue(tenuto);
        return;
      }
    }
    m_lblIncremento->setText(QString::number(v));
    m_barraIncremento->setValue(v);
  });

  auto* g = new QGridLayout(pagina);
  g->addWidget(fPorta, 0, 0, 2, 1);
  g->addWidget(fCifre, 0, 1);
  auto* lettere = new QVBoxLayout;
  lettere->addWidget(m_chkLettere);
  lettere->addWidget(m_frameLettere);
  g->addLayout(lettere, 1, 1);
  g->addWidget(fBase, 2, 0, 1, 2);
  g->addWidget(fIncremento, 3, 0, 1, 2);
  g->addWidget(NotaPorte(pagina, cartella), 0, 2, 2, 1);
  g->setRowStretch(4, 1);
  return pagina;
}

void FrmSetting::EntraInCw() {
  const auto& pc = m_c.ParametriCw;
  Seleziona(m_optPorta, schede::PortaCwScelta(m_c));
  Seleziona(m_optNumCifre, schede::PrimoAcceso(pc, 4, 3));
  m_chkLettere->setChecked(pc[7] != 0);
  m_frameLettere->setEnabled(pc[7] != 0);
  Seleziona(m_optNumLet, schede::PrimoAcceso(pc, 8, 2));
  m_scrollIncremento->setValue(pc[11]);
  m_scrollBase->setValue(pc[10]);
  for (auto [barra, etichetta, progresso] :
       {std::tuple{m_scrollBase, m_lblBase, m_barraBase},
        std::tuple{m_scrollIncremento, m_lblIncremento, m_barraIncremento}}) {
    etichetta->setText(QString::number(barra->value()));
    progresso->setValue(barra->value());
  }
}

// ---- "Ssb Setting"

QWidget* FrmSetting::CreaSsb() {
  auto* pagina = new QWidget;
  const QString cartella = m_app.percorsi.CartellaProgramma();
  QGroupBox *fPorta, *fLingua, *fTipo, *fCifre;
  m_ssbPorta = Opzioni(
      pagina, fPorta, QStringLiteral("Porta di trasmissione"), "SsbPorta", Porte(true), 3,
      [this](int i) { schede::ScegliPortaSsb(m_c, i); }, this);
  m_optLingua = Opzioni(
      pagina, fLingua, QStringLiteral("Lingua da utilizzare"), "OptLingua", {"Italiano", "Inglese"},
      1, [this](int i) { schede::ScegliLingua(m_c, i); }, this);
  m_optTipo = Opzioni(
      pagina, fTipo, QString::fromUtf8("Modalità tasmissione"), "OptTipo",
      {"Short", "Long", "Mnemonico"}, 1, [this](int i) { schede::ScegliSerie(m_c, i); }, this);
  m_optCifre = Opzioni(
      pagina, fCifre, QStringLiteral("Numero cifre"), "OptCifre",
      {"Naturale", "A 2 cifre", "A 3 cifre"}, 1, [this](int i) { schede::ScegliCifreSsb(m_c, i); },
      this);
  m_chkNoTrs = new QCheckBox(QStringLiteral("No ref. no Sound"), pagina);
  m_chkNoTrs->setObjectName("ChkNoTrs");
  connect(m_chkNoTrs, &QCheckBox::toggled, this,
          [this](bool acceso) { m_c.ParametriSsb[13] = acceso ? 1 : 0; });
  const char* const nota[6] = {"Non utlizzando nessuna porta di comunicazione",
                               "dovrà essere usato il Vox del ricetrasmettitore,",
                               "con i dovuti problemi con questo tipo di trasmis-",
                               "sione. Si consiglia sempre di utilizzare una porta",
                               "di comunicazione effettuando lo stesso tipo di ",
                               "collegamento utilizzato per il CW."};
  auto* note = new QVBoxLayout;
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(QString::fromUtf8(nota[i]), pagina);
    l->setObjectName(QStringLiteral("Label%1").arg(i));
    note->addWidget(l);
  }
  auto* g = new QGridLayout(pagina);
  g->addWidget(fPorta, 0, 0, 1, 2);
  g->addWidget(fLingua, 1, 0);
  g->addWidget(fTipo, 1, 1);
  g->addWidget(fCifre, 2, 0);
  g->addWidget(m_chkNoTrs, 2, 1);
  g->addLayout(note, 3, 0, 1, 2);
  g->addWidget(NotaPorte(pagina, cartella), 0, 2, 4, 1);
  g->setRowStretch(4, 1);
  return pagina;
}

void FrmSetting::EntraInSsb() {
  const auto& s = m_c.ParametriSsb;
  Seleziona(m_ssbPorta, schede::PortaSsbScelta(m_c));
  Seleziona(m_optLingua, schede::PrimoAcceso(s, 5, 2));
  Seleziona(m_optTipo, schede::PrimoAcceso(s, 7, 3));
  Seleziona(m_optCifre, schede::PrimoAcceso(s, 10, 3));
  m_chkNoTrs->setChecked(s[13] != 0);
}

// ---- "Tnc Setting"

QWidget* FrmSetting::CreaTnc() {
  auto* pagina = new QWidget;
  auto* fNome = new QGroupBox(QStringLiteral("Comando connessione"), pagina);
  m_txtNomeCluster = new QLineEdit(fNome);
  m_txtNomeCluster->setObjectName("TxtNomeCluster");
  SoloMaiuscole(m_txtNomeCluster);
  connect(m_txtNomeCluster, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!m_riempimento) m_c.ParametriGenerali[8] = t;
  });
  auto* vNome = new QVBoxLayout(fNome);
  auto* e1 = new QLabel(QStringLiteral("Inserire il &nominativo del Cluster"), fNome);
  e1->setBuddy(m_txtNomeCluster);
  vNome->addWidget(e1);
  vNome->addWidget(m_txtNomeCluster);
  auto* e2 =
      new QLabel(QStringLiteral("Inserire la sola stringa del nominativo per connettersi al "
                                "cluster di appoggio senza utilizzare tasti funzione o altro"),
                 fNome);
  e2->setWordWrap(true);
  vNome->addWidget(e2);

  // A check box writes its FiltriCluster element at once.
  auto spunta = [this](QWidget* frame, const QString& testo, const QString& nome, int elemento) {
    auto* c = new QCheckBox(testo, frame);
    c->setObjectName(nome);
    connect(c, &QCheckBox::toggled, this,
            [this, elemento](bool acceso) { m_c.FiltriCluster[elemento] = acceso ? 1 : 0; });
    return c;
  };
  auto frameModi = [&](const QString& titolo, const char* nome, std::array<QCheckBox*, 2>& c,
                       int base, const QStringList& voci) {
    auto* f = new QGroupBox(titolo, pagina);
    auto* v = new QVBoxLayout(f);
    for (int i = 0; i < 2; ++i) {
      c[i] = spunta(f, voci[i], QStringLiteral("%1%2").arg(QLatin1String(nome)).arg(i), base + i);
      v->addWidget(c[i]);
    }
    return f;
  };
  const QStringList bande = {"430 Mhz", "144 Mhz", "50 Mhz", "28 Mhz", "24.5 Mhz", "21 Mhz",
                             "18 Mhz",  "14 Mhz",  "10 Mhz", "7 Mhz",  "3.5 Mhz",  "1.8 Mhz"};
  auto frameBande = [&](const QString& titolo, const char* nome, std::array<QCheckBox*, 12>& c,
                        int base) {
    auto* f = new QGroupBox(titolo, pagina);
    auto* g = new QGridLayout(f);
    for (int i = 0; i < 12; ++i) {
      c[i] = spunta(f, bande[i], QStringLiteral("%1%2").arg(QLatin1String(nome)).arg(i), base + i);
      g->addWidget(c[i], i % 6, i / 6);
    }
    return f;
  };
  auto* g = new QGridLayout(pagina);
  g->addWidget(fNome, 0, 0, 1, 3);
  g->addWidget(frameModi(QStringLiteral("Rifiuta Modi"), "ChkRifiutaModo", m_chkRifiutaModo, 24,
                         {"CW", "SSB"}),
               1, 0);
  g->addWidget(frameModi(QStringLiteral("Avvisa per Modi"), "ChkNonAvvisareModo",
                         m_chkNonAvvisareModo, 26, {"CW", "SSB"}),
               2, 0);
  g->addWidget(frameBande(QStringLiteral("Rfiuta Bande"), "ChkRifiutaBanda", m_chkRifiutaBanda, 0),
               1, 1, 2, 1);
  g->addWidget(frameBande(QStringLiteral("Avvisa per Bande"), "ChkNonAvvisareperBanda",
                          m_chkNonAvvisareperBanda, 12),
               1, 2, 2, 1);
  g->addWidget(frameModi(QStringLiteral("Avvisi sonori"), "ChkSonoro", m_chkSonoro, 28,
                         {"Attiva avviso sonoro per DX", "Attiva avviso sonoro per TALK"}),
               3, 0, 1, 3);
  g->setRowStretch(4, 1);
  return pagina;
}

void FrmSetting::EntraInTnc() {
  const auto& f = m_c.FiltriCluster;
  for (int i = 0; i < 2; ++i) {
    m_chkRifiutaModo[i]->setChecked(f[24 + i] != 0);
    m_chkNonAvvisareModo[i]->setChecked(f[26 + i] != 0);
    m_chkSonoro[i]->setChecked(f[28 + i] != 0);
  }
  for (int i = 0; i < 12; ++i) {
    m_chkRifiutaBanda[i]->setChecked(f[i] != 0);
    m_chkNonAvvisareperBanda[i]->setChecked(f[12 + i] != 0);
  }
  m_txtNomeCluster->setText(m_c.ParametriGenerali[8]);
  m_txtNomeCluster->setSelection(0, 12);
  m_txtNomeCluster->setFocus();
}
