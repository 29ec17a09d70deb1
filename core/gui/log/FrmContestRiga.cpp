// The entry line of the logging window: what each key and change in the call,
// exchange and locator boxes does.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "core/db/Recordset.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/FrmContest.h"
#include "core/log/ITrasmissione.h"
#include "core/log/RegistraQso.h"
#include "core/log/RigaQso.h"

namespace {

bool Invio(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace

bool FrmContest::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (o == m_txtCall && NotiziaDupe() && TastoDuranteDupe(k)) return true;
  if (o == m_txtCall) {
    // A space acts as Enter and is never typed into the call box.
    if (Invio(k) || k->key() == Qt::Key_Space) {
      InvioNominativo();
      return true;
    }
  } else if (o == m_txtChange || o == m_txtLocator) {
    if (Invio(k)) {
      // While "Qso Dupe" shows there is no call to save or key.
      if (!m_app.g.trasmissione.InTrasmissione && !NotiziaDupe()) {
        if (o == m_txtChange)
          InvioCambio();
        else
          InvioLocator();
      }
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void FrmContest::CambioNominativo(const QString& testo) {
  m_lblLavorati->clear();
  if (testo.isEmpty() || testo == TestoNotiziaDupe) return;
  if (m_app.g.log.ModoCheckPartial) MostraCheckPartial();
  const int righe = m_navigatore->Recordset() ? m_navigatore->Recordset()->RecordCount() : 0;
  m_lblLavorati->setText(LineaLavorati(m_app.g, righe, testo));
}

void FrmContest::InvioNominativo() {
  Globali& g = m_app.g;
  const QString call = m_txtCall->text();
  const bool direct = g.log.ModoImmissione == "Direct";
  const bool pounce = g.log.ModoImmissione == "Pounce";
  if (NotiziaDupe()) return;
  if (call.isEmpty() || call == TestoNotiziaDupe) {
    if (!call.isEmpty()) return;
    if (m_trasmissione) {
      if (CwAttivo(g) && direct)
        m_trasmissione->GestisciInvioCw(false, QString());
      else if (SsbAttivo(g) && direct)
        m_trasmissione->GestisciInvioSsb(false, QString());
      const auto& pg = g.configurazione.ParametriGenerali;
      if (pg[10] == "1" && g.log.ModoCorrente == "CW" && pg[9] == "1")
        m_trasmissione->GeneraChiamante();
    }
    return;
  }
  const int righe = m_navigatore->Recordset()->RecordCount();
  const bool dupe = VerificaDupe(g, call, righe);
  if (dupe && g.configurazione.ParametriGenerali[12] != "1") {
    m_griglia->MostraRiga(g.log.RigaDupe, 1);
    // The keyers show the notice and end it; what the operator types
    // meanwhile is the next call (FineQsoDupe).
    if (m_trasmissione && CwAttivo(g) && direct)
      m_trasmissione->GestisciInvioCw(true, call);
    else if (m_trasmissione && SsbAttivo(g) && direct)
      m_trasmissione->GestisciInvioSsb(true, call);
    else
      MostraQsoDupe(true);
    return;
  }
  m_ricerca.CercaPrefisso(call, g.paese);
  m_lblLavorati->setText(LineaPaese(g.paese));
  if (g.paese.PrefissoPaese.isEmpty()) {
    // Always audible: the operator must notice an unknown country.
    m_app.suono.Riproduci(m_app.percorsi.Risolvi("\\Sound\\Pericolo"), ModoSuono::Asincrono);
    m_txtCall->setSelection(0, 15);
    m_txtCall->setFocus();
    return;
  }
  if (!g.log.ModoDxpedition) {
    if (const auto preset = TestoPresetCambio(g)) m_txtChange->setText(*preset);
    m_txtChange->setFocus();
    m_txtChange->setSelection(0, 3);
  }
  if (m_trasmissione) {
    if (CwAttivo(g) && direct)
      m_trasmissione->GestisciInvioCw(dupe, call);
    else if (CwAttivo(g) && pounce)
      m_trasmissione->GestisciInvioCw(dupe, QString());
    else if (SsbAttivo(g) && direct)
      m_trasmissione->GestisciInvioSsb(dupe, call);
    else if (SsbAttivo(g) && pounce)
      m_trasmissione->GestisciInvioSsb(dupe, QString());
  }
  if (g.log.ModoDxpedition) {
    if (g.log.DxpeditionNormale) {
      Registra();
      m_txtCall->setSelection(0, 15);
      m_txtCall->setFocus();
    } else {
      m_txtLocator->setFocus();
    }
  } else if (m_trasmissione) {
    const auto& pg = g.configurazione.ParametriGenerali;
    if (pg[10] == "1" && pg[9] == "1") m_trasmissione->RispondiCambioSimulato();
  }
}

bool FrmContest::NotiziaDupe() const { return m_txtCall->isReadOnly(); }

bool FrmContest::TastoDuranteDupe(const QKeyEvent* k) {
  if (Invio(k) || k->key() == Qt::Key_Space) {
    m_invioDopoDupe = true;
    return true;
  }
  if (k->key() == Qt::Key_Backspace) {
    m_tastiDupe.chop(1);
    return true;
  }
  const QString testo = k->text();
  if (testo.isEmpty() || !testo.at(0).isPrint() ||
      (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  // As the box itself would: upper case, no more than it holds.
  if (m_tastiDupe.size() < m_txtCall->maxLength()) m_tastiDupe += testo.toUpper();
  return true;
}

void FrmContest::FineQsoDupe() {
  m_timerDupe->stop();
  m_txtCall->setReadOnly(false);
  if (m_maiuscoleCall) m_txtCall->setValidator(m_maiuscoleCall);
  // The next call, typed while the notice showed, takes its place.
  m_txtCall->setText(m_tastiDupe.left(m_txtCall->maxLength()));
  m_tastiDupe.clear();
  m_txtCall->setFocus();
  if (m_invioDopoDupe) {
    m_invioDopoDupe = false;
    InvioNominativo();
  }
}

void FrmContest::InvioCambio() {
  if (m_txtChange->text().isEmpty()) return;
  if (ContestConLocator(m_app.g.contest.CodiceContest)) {
    m_txtLocator->setFocus();
    return;
  }
  InvioPounce();
  Registra();
}

void FrmContest::InvioLocator() {
  if (m_txtLocator->text().isEmpty()) return;
  InvioPounce();
  Registra();
  m_txtLocator->clear();
}

void FrmContest::InvioPounce() {
  const Globali& g = m_app.g;
  if (!m_trasmissione || g.log.ModoImmissione != "Pounce") return;
  if (CwAttivo(g))
    m_trasmissione->GestisciInvioCw(false, m_txtCall->text());
  else if (SsbAttivo(g))
    m_trasmissione->GestisciInvioSsb(false, m_txtCall->text());
}

void FrmContest::Registra() {
  // While "Qso Dupe" shows, the call box holds the notice, not a call: no
  // road saves it.
  if (NotiziaDupe()) return;
  ContestoQso c{m_app.g, *m_navigatore->Recordset(), *this, *this, m_ricerca, m_app.orologio};
  QString errore;
  const EsitoRegistrazione esito = RegistraQso(c, &errore);
  if (esito == EsitoRegistrazione::Errore || esito == EsitoRegistrazione::TroppoLungo ||
      esito == EsitoRegistrazione::NonAmmesso)
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", "Il QSO non è stato registrato:\r" + errore);
}
