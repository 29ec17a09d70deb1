#pragma once
// What a listener copies from a keying line: key-down lengths make dots and
// dashes, the silences between them letters and words. For the tests of the
// keyer and of the keys that drive it.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "devices/LineaRegistrata.h"
#include "devices/Morse.h"

inline QString Decodifica(const std::vector<CambioLinea>& cambi) {
  static const std::map<QString, QChar> inversa = [] {
    std::map<QString, QChar> m;
    for (char c : QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/?.-")) {
      if (!c) break;
      m[PatternMorse(QChar(c))] = QChar(c);
    }
    return m;
  }();
  std::vector<std::pair<qint64, qint64>> segni;  // key down, key up (us)
  bool giu = false;
  for (const CambioLinea& c : cambi) {
    if (c.linea != CambioLinea::Linea::Dtr) continue;
    const qint64 t = std::chrono::duration_cast<std::chrono::microseconds>(c.istante).count();
    if (c.livello && !giu) segni.push_back({t, t});
    if (!c.livello && giu) segni.back().second = t;
    giu = c.livello;
  }
  if (segni.empty()) return {};
  qint64 punto = segni[0].second - segni[0].first;
  for (const auto& s : segni) punto = std::min(punto, s.second - s.first);
  QString testo, lettera;
  auto chiudiLettera = [&] {
    auto it = inversa.find(lettera);
    testo += it != inversa.end() ? it->second : QChar(u'#');
    lettera.clear();
  };
  for (std::size_t i = 0; i < segni.size(); ++i) {
    if (i > 0) {
      const qint64 pausa = segni[i].first - segni[i - 1].second;
      if (pausa > 2 * punto) {
        chiudiLettera();
        if (pausa > 6 * punto) testo += u' ';
      }
    }
    lettera += (segni[i].second - segni[i].first) > 2 * punto ? u'-' : u'.';
  }
  chiudiLettera();
  return testo;
}

// The line's changes cut into messages: each one begins where RTS goes on.
inline std::vector<std::vector<CambioLinea>> DividiMessaggi(const std::vector<CambioLinea>& cambi) {
  std::vector<std::vector<CambioLinea>> messaggi;
  for (const CambioLinea& c : cambi) {
    if (messaggi.empty() || (c.linea == CambioLinea::Linea::Rts && c.livello))
      messaggi.emplace_back();
    messaggi.back().push_back(c);
  }
  return messaggi;
}

// What a listener copies, one text per message.
inline QStringList DecodificaMessaggi(const std::vector<CambioLinea>& cambi) {
  QStringList testi;
  for (const auto& m : DividiMessaggi(cambi)) testi << Decodifica(m);
  return testi;
}
