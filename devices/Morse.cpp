#include "devices/Morse.h"

#include <algorithm>

namespace {

struct VoceMorse {
  char carattere;
  const char* pattern;
};

// "-" is the double-dash sign, not the hyphen.
constexpr VoceMorse kTabella[] = {
    {' ', " "},      {'<', "<"},      {'>', ">"},     {'A', ".-"},    {'B', "-..."},
    {'C', "-.-."},   {'D', "-.."},    {'E', "."},     {'F', "..-."},  {'G', "--."},
    {'H', "...."},   {'I', ".."},     {'J', ".---"},  {'K', "-.-"},   {'L', ".-.."},
    {'M', "--"},     {'N', "-."},     {'O', "---"},   {'P', ".--."},  {'Q', "--.-"},
    {'R', ".-."},    {'S', "..."},    {'T', "-"},     {'U', "..-"},   {'V', "...-"},
    {'W', ".--"},    {'X', "-..-"},   {'Y', "-.--"},  {'Z', "--.."},  {'1', ".----"},
    {'2', "..---"},  {'3', "...--"},  {'4', "....-"}, {'5', "....."}, {'6', "-...."},
    {'7', "--..."},  {'8', "---.."},  {'9', "----."}, {'0', "-----"}, {'/', "-..-."},
    {'?', "..--.."}, {'.', ".-.-.-"}, {'-', "-...-"},
};

}  // namespace

QString PatternMorse(QChar carattere) {
  // Only the 26 ASCII letters fold: "à" has no pattern, nor does any letter
  // that upper-cases to one of them from outside ASCII.
  char c = carattere.unicode() < 128 ? static_cast<char>(carattere.unicode()) : '\0';
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == '\0') return {};
  for (const VoceMorse& v : kTabella)
    if (v.carattere == c) return QString::fromLatin1(v.pattern);
  return {};
}

void ConvertiInMorse(StatoTrasmissione& t) {
  // Emptied first: a longer text converted earlier and never sent must not
  // leave its tail behind a shorter one.
  for (QString& e : t.BufferMorse) e.clear();
  const int n = std::min<int>(t.TestoDaTrasmettere.size(), StatoTrasmissione::ElementiMorse);
  for (int i = 0; i < n; ++i) t.BufferMorse[i] = PatternMorse(t.TestoDaTrasmettere[i]);
}

TempiCw TempiDaVelocita(int v) {
  v = std::clamp(v, kVelocitaMinima, kVelocitaMassima);
  return {6000 / v, 18000 / v, 12000 / v, 6000 / v, 12000 / v};
}

QString NumeroCw(int numero, const Configurazione& c) {
  const auto& p = c.ParametriCw;
  const QString cifre = QString::number(std::max(numero, 0));
  int larghezza = 0;
  if (p[6] != 0)
    larghezza = 3;
  else if (p[5] != 0)
    larghezza = 2;
  const bool tagliati = p[7] != 0;
  const QChar zero = !tagliati ? u'0' : (p[8] != 0 ? u'O' : u'T');
  QString testo(std::max<int>(larghezza - cifre.size(), 0), zero);
  for (QChar d : cifre) {
    if (tagliati && d == u'1')
      testo += u'A';
    else if (tagliati && d == u'9')
      testo += u'N';
    else if (d == u'0')
      testo += zero;
    else
      testo += d;
  }
  return testo;
}

QString CambioCw(const QString& modello, int numero, const Configurazione& c) {
  return QString(modello).replace(u'#', NumeroCw(numero, c));
}

QString CambioTastoCw(const QString& modello, int numero) {
  return QString(modello).replace(u'#', ' ' + QString::number(numero).rightJustified(3, u'0'));
}

void ComponiCambioCw(Globali& g, const QString& nominativoDigitato) {
  StatoTrasmissione& t = g.trasmissione;
  if (g.log.ModoImmissione.compare("Direct", Qt::CaseInsensitive) == 0)
    t.TestoDaTrasmettere = nominativoDigitato + ' ';
  t.TestoDaTrasmettere +=
      CambioCw(g.configurazione.TestiTasti[1][12], g.log.UltimoIdQso + 1, g.configurazione);
  ConvertiInMorse(t);
}
