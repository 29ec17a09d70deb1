#include "scoring/PassiRicalcolo.h"

#include <QHash>
#include <algorithm>

#include "core/log/TabellaQso.h"

namespace {
constexpr QChar kSeparatore = QChar(0x1F);
}  // namespace

void ListaErrori::Aggiungi(int riga, const QString& testo) {
  AggiungiRiga(QStringLiteral("Qso n° ") + QString::number(riga + 1) + testo);
}

void ListaErrori::AggiungiRiga(const QString& riga) {
  if (Conteggio() >= m_capienza) {
    m_traboccata = true;
    return;
  }
  m_righe.append(riga);
}

bool StatoRicalcolo::Speciale(int r) const {
  return ChiamataSpeciale(lm->Cella(r, LogMemoria::Nominativo));
}

std::optional<QString> ChiaveDi(std::initializer_list<std::optional<QString>> parti,
                                bool conMaiuscole) {
  QString k;
  for (const auto& p : parti) {
    if (!p) return std::nullopt;
    k += conMaiuscole ? *p : p->toCaseFolded();
    k += kSeparatore;
  }
  return k;
}

QString ChiaveNumero(double valore) { return QString::number(valore, 'g', 17); }

std::optional<QString> ChiaveNelloScopo(const LogMemoria& lm, int r, Ambito ambito,
                                        const std::optional<QString>& valore) {
  const std::optional<QString> tutte = QString();
  const bool banda = ambito == Ambito::Banda || ambito == Ambito::BandaModo;
  const bool modo = ambito == Ambito::Modo || ambito == Ambito::BandaModo;
  return ChiaveDi({banda ? lm.Cella(r, LogMemoria::Banda) : tutte,
                   modo ? lm.Cella(r, LogMemoria::Modo) : tutte, valore},
                  false);
}

void PassoDoppi(const LogMemoria& lm, StatoRicalcolo& s, Ambito ambito, IAvanzamento* avanzamento) {
  QHash<QString, int> primo;
  std::vector<std::pair<int, int>> doppi;  // (first row of the key, repeat)
  for (int r = 0; r < s.n; ++r) {
    if (avanzamento) avanzamento->ImpostaValore(r);
    if (s.Speciale(r)) continue;
    const auto k = ChiaveNelloScopo(lm, r, ambito, lm.Cella(r, LogMemoria::Nominativo));
    if (!k) continue;
    const auto it = primo.constFind(*k);
    if (it != primo.constEnd()) {
      doppi.emplace_back(*it, r);
      s.punti[r] = TestoDupe;
    } else if (s.punti[r] != TestoDupe) {
      primo.insert(*k, r);
    }
  }
  std::stable_sort(doppi.begin(), doppi.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [capo, r] : doppi) s.errori.Aggiungi(r, kErroreDoppio);
}
