// The settings window's "General Setting" and "Tasti funzione" tabs.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "core/gui/log/Maiuscole.h"
#include "devices/SchedeImpostazioni.h"
#include "devices/gui/FrmSetting.h"

namespace {

// Enter in a function-key box moves to the next one (from the last back to the first).
class InvioAvanti : public QObject {
 public:
  InvioAvanti(std::array<QLineEdit*, 7>& caselle, QObject* parent)
      : QObject(parent), m_caselle(caselle) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    for (int i = 0; i < 7; ++i) {
      if (m_caselle[i] != o) continue;
      QLineEdit* prossima = m_caselle[(i + 1) % 7];
      prossima->setFocus();
      prossima->selectAll();
      return true;
    }
    return false;
  }

 private:
  std::array<QLineEdit*, 7>& m_caselle;
};

}  // namespace

QWidget* FrmSetting::CreaGenerale() {
  auto* pagina = new QWidget;
  auto* layout = new QVBoxLayout(pagina);
  layout->addWidget(new QLabel(QStringLiteral("Quando selezionati ATTIVA il comando"), pagina));

  const struct {
    int indice;
    const char* testo;
  } controlli[] = {{0, "Aggiornamento prefissi"},
                   {1, "Richiesta numerazione AFTER"},
                   {2, "Avvisi Sonori"},
                   {4, "Suoni altoparlanti di sistema"}};
  auto* checks = new QGridLayout;
  int riga = 0;
  for (const auto& c : controlli) {
    auto* chk = new QCheckBox(QLatin1String(c.testo), pagina);
    chk->setObjectName(QStringLiteral("ChkGeneral%1").arg(c.indice));
    m_chkGeneral[c.indice] = chk;
    const int i = c.indice;
    connect(chk, &QCheckBox::toggled, this, [this, i](bool acceso) {
      m_c.Opzioni[i] = acceso ? 1 : 0;
      if (i == 4) {
        m_frameSuono->setEnabled(acceso);
        m_cmdProva->setEnabled(acceso);
      }
    });
    checks->addWidget(chk, riga / 2, riga % 2);
    ++riga;
  }
  layout->addLayout(checks);

  m_frameSuono = new QGroupBox(QStringLiteral("Selezionare suono"), pagina);
  m_frameSuono->setObjectName("FrameSuono");
  m_optMusica = new QButtonGroup(this);
  auto* toni = new QGridLayout(m_frameSuono);
  const QStringList nomi = schede::NomiToni();
  for (int i = 0; i < schede::kToni; ++i) {
    auto* o = new QRadioButton(nomi[i], m_frameSuono);
    o->setObjectName(QStringLiteral("OptMusica%1").arg(i));
    m_optMusica->addButton(o, i);
    toni->addWidget(o, i % 5, i / 5);
  }
  connect(m_optMusica, &QButtonGroup::idClicked, this,
          [this](int i) { schede::ScegliTono(m_c, i); });
  TabSullaScelta(m_optMusica);
  m_cmdProva = new QPushButton(QStringLiteral("Prova"), pagina);
  m_cmdProva->setObjectName("CmdProva");
  connect(m_cmdProva, &QPushButton::clicked, this, &FrmSetting::Prova);
  auto* suono = new QHBoxLayout;
  suono->addWidget(m_frameSuono, 1);
  suono->addWidget(m_cmdProva, 0, Qt::AlignBottom);
  layout->addLayout(suono);

  auto* allenamento = new QGroupBox(QStringLiteral("Modalita Allenamento"), pagina);
  m_optAllenamento = new QButtonGroup(this);
  auto* g = new QGridLayout(allenamento);
  const char* const contenuti[3] = {"Solo Lettere", "Solo Numeri", "Lettere e Numeri"};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QLatin1String(contenuti[i]), allenamento);
    o->setObjectName(QStringLiteral("OptAllenamento%1").arg(i));
    m_optAllenamento->addButton(o, i);
    g->addWidget(o, i, 0);
  }
  connect(m_optAllenamento, &QButtonGroup::idClicked, this,
          [this](int i) { schede::ScegliAllenamento(m_c, i); });
  TabSullaScelta(m_optAllenamento);
  const char* const caselle[2] = {"Numero Gruppi", "Caratteri per gruppo"};
  for (int i = 0; i < 2; ++i) {
    auto* t = new QLineEdit(allenamento);
    t->setObjectName(QStringLiteral("TxtAllenamento%1").arg(i));
    // Only a number 0..255 can be kept.
    t->setValidator(new QIntValidator(0, 255, t));
    t->setMaxLength(3);
    t->setMaximumWidth(80);
    m_txtAllenamento[i] = t;
    auto* e = new QLabel(QLatin1String(caselle[i]), allenamento);
    e->setBuddy(t);
    g->addWidget(e, i, 1);
    g->addWidget(t, i, 2);
    connect(t, &QLineEdit::textChanged, this, [this, i](const QString& testo) {
      if (!m_riempimento) schede::ImpostaAllenamento(m_c, i, testo);
    });
  }
  layout->addWidget(allenamento);
  layout->addStretch();
  return pagina;
}

void FrmSetting::EntraInGenerale() {
  for (int i : {0, 1, 2, 4}) m_chkGeneral[i]->setChecked(m_c.Opzioni[i] != 0);
  const bool tono = m_c.Opzioni[4] != 0;
  m_frameSuono->setEnabled(tono);
  m_cmdProva->setEnabled(tono);
  const int scelto = schede::PrimoAcceso(m_c.Opzioni, 5, schede::kToni);
  if (tono) Seleziona(m_optMusica, scelto);
  Seleziona(m_optAllenamento, schede::PrimoAcceso(m_c.Opzioni, 20, 3));
  for (int i = 0; i < 2; ++i) m_txtAllenamento[i]->setText(QString::number(m_c.Opzioni[23 + i]));
}

void FrmSetting::Prova() {
  if (m_cmdProva->text() == QLatin1String("Alt")) {
    m_cmdProva->setText(QStringLiteral("Prova"));
    m_app.suono.FermaTutto();
    return;
  }
  const int i = m_optMusica->checkedId();
  const QString nome = i >= 0 ? schede::NomiToni()[i] : QString();
  // Kept below the program folder like the delivered value, so the settings
  // still hold when the folder moves.
  m_c.ParametriGenerali[6] = QStringLiteral("\\Sound\\") + nome;
  if (!nome.isEmpty())
    m_app.suono.Riproduci(m_app.percorsi.Risolvi(m_c.ParametriGenerali[6]), ModoSuono::Ciclico);
  m_cmdProva->setText(QStringLiteral("Alt"));
}

// ---- "Tasti funzione"

QWidget* FrmSetting::CreaTasti() {
  auto* pagina = new QWidget;
  auto* layout = new QVBoxLayout(pagina);
  m_lblTesto = new QLabel(pagina);
  m_lblTesto->setObjectName("LblTesto");
  QFont f = m_lblTesto->font();
  f.setBold(true);
  m_lblTesto->setFont(f);
  layout->addWidget(m_lblTesto);
  auto* g = new QGridLayout;
  auto* invio = new InvioAvanti(m_txtTasti, this);
  for (int k = 0; k < 7; ++k) {
    auto* t = new QLineEdit(pagina);
    t->setObjectName(QStringLiteral("TxtTasti%1").arg(k));
    t->setMaxLength(50);
    SoloMaiuscole(t);
    t->installEventFilter(invio);
    m_txtTasti[k] = t;
    auto* e = new QLabel(QStringLiteral("Tasto F%1").arg(k + 2), pagina);
    e->setBuddy(t);
    g->addWidget(e, k, 0);
    g->addWidget(t, k, 1);
    connect(t, &QLineEdit::textChanged, this, [this, k](const QString& testo) {
      if (m_riempimento) return;
      schede::TestoTasto(m_c, m_modoTasti == QLatin1String("CW"),
                         m_bancoTasti == QLatin1String("Shift"), k) = testo;
    });
  }
  layout->addLayout(g);
  auto* bottoni = new QHBoxLayout;
  const struct {
    const char* nome;
    const char* testo;
  } voci[4] = {
      {"CmdNormal", "&Normal"}, {"CmdAlt", "Shi&ft"}, {"CmdCW", "C&w"}, {"CmdSSB", "&Ssb"}};
  for (const auto& v : voci) {
    auto* b = new QPushButton(QString::fromLatin1(v.testo), pagina);
    b->setObjectName(v.nome);
    bottoni->addWidget(b);
    const QString nome = QLatin1String(v.nome);
    connect(b, &QPushButton::clicked, this, [this, nome] {
      // Every box is already stored as typed; the buttons only choose what is shown.
      if (nome == QLatin1String("CmdNormal")) m_bancoTasti = QStringLiteral("Normal");
      if (nome == QLatin1String("CmdAlt")) m_bancoTasti = QStringLiteral("Shift");
      if (nome == QLatin1String("CmdCW")) m_modoTasti = QStringLiteral("CW");
      if (nome == QLatin1String("CmdSSB")) m_modoTasti = QStringLiteral("SSB");
      MostraTasti();
    });
  }
  layout->addLayout(bottoni);
  layout->addStretch();
  return pagina;
}

void FrmSetting::MostraTasti() {
  m_lblTesto->setText(QString::fromUtf8("Contenuto tasti funzione %1 in modalità %2")
                          .arg(m_bancoTasti, m_modoTasti));
  const QScopedValueRollback<bool> riempimento(m_riempimento, true);
  for (int k = 0; k < 7; ++k)
    m_txtTasti[k]->setText(schede::TestoTasto(m_c, m_modoTasti == QLatin1String("CW"),
                                              m_bancoTasti == QLatin1String("Shift"), k));
}

void FrmSetting::EntraInTasti() {
  m_bancoTasti = QStringLiteral("Normal");
  m_modoTasti = QStringLiteral("CW");
  MostraTasti();
  m_txtTasti[0]->setFocus();
  m_txtTasti[0]->selectAll();
}
