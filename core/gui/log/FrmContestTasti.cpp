// The logging window's keyboard commands: the key preview that sees every key
// before the focused control (function keys in CW or voice, the CW speed, Esc,
// the list panel's views), and the window's side of the keyers (the status
// clock, the "Qso Dupe" notice).

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "core/log/RigaQso.h"
#include "devices/ISimulatore.h"
#include "devices/Morse.h"
#include "devices/TrasmissioneStazione.h"

namespace {

// Hands the logging window each key pressed inside it, once, before anything
// else sees it; the key then goes on to the control as usual.
class AnteprimaTasti : public QObject {
 public:
  explicit AnteprimaTasti(FrmContest& finestra) : QObject(&finestra), m_finestra(finestra) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    // A key goes first to the focus widget, then climbs to its parents if
    // nobody took it: only the first delivery counts.
    QWidget* fuoco = QApplication::focusWidget();
    if (fuoco ? w != fuoco : w != w->window()) return false;
    if (w != &m_finestra && !m_finestra.isAncestorOf(w)) return false;
    m_finestra.TastoGiu(static_cast<const QKeyEvent*>(e));
    return false;
  }

 private:
  FrmContest& m_finestra;
};

bool Diretta(const QString& modo) { return modo.compare("Direct", Qt::CaseInsensitive) == 0; }

}  // namespace

void FrmContest::CreaTrasmissione() {
  m_stazione =
      std::make_unique<TrasmissioneStazione>(m_app.g, m_app.percorsi, m_app.suono, m_app.messaggi);
  m_stazione->ImpostaPorte(&m_principale.MSCcw(), &m_principale.MSCSsb(),
                           &m_principale.MSCCluster());
  m_stazione->ImpostaFinestra(this);
  m_stazione->SimulazioneCw().ImpostaNominativoDigitato([this] { return m_txtCall->text(); });
  m_trasmissione = m_stazione.get();
  qApp->installEventFilter(new AnteprimaTasti(*this));
}

bool FrmContest::TastiCw() const { return CwAttivo(m_app.g); }
bool FrmContest::TastiSsb() const { return SsbAttivo(m_app.g); }

bool FrmContest::Simulatore() const {
  const QAction* voce = m_principale.Azione("MnuPreferenze4");
  return voce && voce->isChecked();
}

void FrmContest::TastoGiu(const QKeyEvent* k) {
  Globali& g = m_app.g;
  const int tasto = k->key();
  if (tasto == Qt::Key_Escape) {
    // The keyer stops after the character it is keying.
    g.trasmissione.InterrompiTrasmissione = true;
    return;
  }
  if (g.trasmissione.InTrasmissione) return;
  if (tasto == Qt::Key_F11) {
    MostraQsoPrecedenti();
    return;
  }
  if (tasto == Qt::Key_F12) {
    CommutaCheckPartial();
    return;
  }

  // The arrows of the keypad are the same keys.
  const Qt::KeyboardModifiers tasti = k->modifiers() & ~Qt::KeypadModifier;
  const int f = tasto - Qt::Key_F2;  // F2..F8: 0..6
  const bool tastoF = f >= 0 && f <= 6;
  ISimulatore* simulatore = m_stazione->Simulatore();
  if (TastiCw()) {
    if (tasti == Qt::NoModifier) {
      if (tasto == Qt::Key_PageUp) {
        if (!m_txtCall->text().isEmpty() && Diretta(g.log.ModoImmissione) && !Simulatore()) {
          // The call again, from the exchange box.
          m_txtChange->setFocus();
          m_stazione->Cw().Invia(m_txtCall->text());
        } else if (Simulatore() && simulatore) {
          simulatore->ConfermaNominativoSimulato();
        }
      } else if (tasto == Qt::Key_Up) {
        CambiaVelocita(5);
      } else if (tasto == Qt::Key_Down) {
        CambiaVelocita(-5);
      } else if (tastoF) {
        const bool ripete = f <= 1 && Simulatore();
        // The simulated station's last text is what it repeats.
        const QString suo = g.trasmissione.TestoDaTrasmettere;
        InviaColonna(f);
        if (ripete) {
          g.trasmissione.TestoDaTrasmettere = suo;
          if (simulatore) f == 0 ? simulatore->RipetiChiamante() : simulatore->RipetiChiamanteF3();
        }
      }
    } else if (tasti == Qt::ShiftModifier && tastoF) {
      if (f == 5)
        m_stazione->Cw().Invia(
            CambioTastoCw(g.configurazione.TestiTasti[1][12], g.log.UltimoIdQso + 1));
      else
        InviaColonna(f + 7);
    }
    return;
  }
  if (TastiSsb() && tastoF) {
    if (tasti == Qt::NoModifier)
      m_stazione->Ssb().RiproduciTasto(f);
    else if (tasti == Qt::ShiftModifier && f != 5)
      m_stazione->Ssb().RiproduciTasto(f + 7);
  }
}

void FrmContest::InviaColonna(int k) {
  m_stazione->Cw().Invia(m_app.g.configurazione.TestiTasti[1][k]);
}

void FrmContest::CambiaVelocita(int passo) {
  auto& p = m_app.g.configurazione.ParametriCw;
  if (passo > 0) {
    p[10] = static_cast<std::int16_t>(std::min(p[10] + passo, kVelocitaMassima));
    if (p[10] > p[11]) p[11] = p[10];
  } else {
    p[10] = static_cast<std::int16_t>(std::max(p[10] + passo, kVelocitaMinima));
  }
  m_status->showMessage(
      QStringLiteral("Velocità CW: %1 caratteri al minuto (veloce: %2)").arg(p[10]).arg(p[11]),
      3000);
}

// IFinestraTrasmissione

void FrmContest::FermaOrologioStato() { m_timerStatus->stop(); }
void FrmContest::AvviaOrologioStato() { m_timerStatus->start(); }

void FrmContest::MostraQsoDupe(bool temporizzato) {
  // The notice keeps its own letters: no upper-casing while it shows.
  if (m_txtCall->validator()) m_maiuscoleCall = m_txtCall->validator();
  m_txtCall->setValidator(nullptr);
  m_txtCall->setText(TestoNotiziaDupe);
  m_txtCall->setReadOnly(true);
  m_tastiDupe.clear();
  m_invioDopoDupe = false;
  if (temporizzato) m_timerDupe->start();
}
