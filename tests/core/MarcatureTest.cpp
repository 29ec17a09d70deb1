// The hashed duplicate pass and multiplier markers against the plain walks
// over every later row that they replace, on random logs with many repeats.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <functional>
#include <memory>

#include "core/base/ValoreNumerico.h"
#include "scoring/MarcaDupe.h"
#include "scoring/PassiRicalcolo.h"

namespace {

using Cella = std::optional<QString>;

bool Esatto(const Cella& a, const Cella& b) { return a && b && *a == *b; }
bool SenzaCaso(const Cella& a, const Cella& b) {
  return a && b && a->compare(*b, Qt::CaseInsensitive) == 0;
}

struct LogCasuale {
  int n;
  LogMemoria lm;
  std::vector<QString> prefissi;
};

// Few distinct values in mixed letter case, some cells without a value.
LogCasuale Casuale(quint32 seme, int n) {
  QRandomGenerator rng(seme);
  auto scegli = [&](std::initializer_list<const char*> v) -> Cella {
    const int i = rng.bounded(static_cast<int>(v.size()) + 1);
    if (i == static_cast<int>(v.size())) return rng.bounded(4) == 0 ? Cella() : Cella(QString());
    return QString::fromLatin1(v.begin()[i]);
  };
  LogCasuale l{n, {}, {}};
  for (int r = 0; r < n; ++r) {
    Cella call = scegli({"DL1AB", "dl1ab", "K1XX/M", "W2YY/MM", "UA3A", "Deleted QSO",
                         "no assigned qrz", "OH2BH", "VE3AA"});
    l.lm.Imposta(r, LogMemoria::Nominativo, call);
    l.lm.Imposta(r, LogMemoria::Banda, scegli({"20m", "20M", "40m"}));
    l.lm.Imposta(r, LogMemoria::Modo, scegli({"CW", "cw", "SSB"}));
    l.lm.Imposta(r, LogMemoria::Cambio, scegli({"5", "005", "MA", "ma", "UR", "14"}));
    l.lm.Imposta(r, LogMemoria::Molt, scegli({"stale"}));
    l.prefissi.push_back(
        scegli({"K", "VE", "KH6", "KL", "UR", "UA", "UA9", "DL", "MA", "5"}).value_or(QString()));
  }
  return l;
}

// The duplicate pass as a walk from every row over all the later ones.
void DoppiLenti(const LogMemoria& lm, StatoRicalcolo& s, Ambito k) {
  const bool banda = k == Ambito::Banda || k == Ambito::BandaModo;
  const bool modo = k == Ambito::Modo || k == Ambito::BandaModo;
  for (int r = 0; r + 1 < s.n; ++r) {
    if (s.Speciale(r) || s.punti[r] == "Dupe") continue;
    for (int t = r + 1; t < s.n; ++t) {
      if (!SenzaCaso(lm.Cella(t, 2), lm.Cella(r, 2))) continue;
      if (banda && !SenzaCaso(lm.Cella(t, 0), lm.Cella(r, 0))) continue;
      if (modo && !SenzaCaso(lm.Cella(t, 1), lm.Cella(r, 1))) continue;
      s.punti[t] = "Dupe";
      s.errori.Aggiungi(t, " = Il Qso è un doppione di un qso precedente");
    }
  }
}

StatoRicalcolo Stato(const LogCasuale& l, quint32 seme) {
  StatoRicalcolo s;
  s.n = l.n;
  s.lm = &l.lm;
  s.errori = ListaErrori(10 * l.n);
  s.punti.assign(l.n, QString());
  QRandomGenerator rng(seme);
  for (auto& p : s.punti)
    if (rng.bounded(10) == 0) p = "Dupe";  // a check may have marked a row already
  return s;
}

TEST(Marcature, PassoDoppiComeIlConfrontoConOgniRigaSuccessiva) {
  for (auto chiave : {Ambito::Contest, Ambito::Banda, Ambito::Modo, Ambito::BandaModo}) {
    for (quint32 seme = 1; seme <= 30; ++seme) {
      const LogCasuale l = Casuale(seme, 120);
      StatoRicalcolo veloce = Stato(l, seme);
      StatoRicalcolo lento = Stato(l, seme);
      PassoDoppi(l.lm, veloce, chiave);
      DoppiLenti(l.lm, lento, chiave);
      ASSERT_EQ(veloce.punti, lento.punti) << "seme " << seme;
      ASSERT_EQ(veloce.errori.Righe(), lento.errori.Righe()) << "seme " << seme;
    }
  }
}

// The six members as a walk over the later rows, from their definitions.
using Condizione = std::function<bool(const LogCasuale&, int a, int b)>;

bool Mobile(const Cella& call) { return call && (call->endsWith("/M") || call->endsWith("/MM")); }
bool In(const QString& p, std::initializer_list<const char*> v) {
  for (const char* x : v)
    if (p == x) return true;
  return false;
}
Cella T(const QString& s) { return s; }

const Condizione kStessaBandaPrefisso = [](const LogCasuale& l, int a, int b) {
  return Esatto(l.lm.Cella(b, 0), l.lm.Cella(a, 0)) && Esatto(T(l.prefissi[b]), l.lm.Cella(a, 4));
};

struct Membro {
  const char* nome;
  std::function<std::unique_ptr<MarcaDupe>(const LogCasuale&)> crea;
  Condizione condizione;
};

const Membro kMembri[] = {
    {"YO", [](const LogCasuale& l) { return std::make_unique<MarcaDupeYO>(l.lm, l.prefissi); },
     kStessaBandaPrefisso},
    {"Ari", [](const LogCasuale& l) { return std::make_unique<MarcaDupeAri>(l.lm, l.prefissi); },
     [](const LogCasuale& l, int a, int b) {
       return !Esatto(l.lm.Cella(a, 4), T("Dupe")) && kStessaBandaPrefisso(l, a, b);
     }},
    {"Ukraina",
     [](const LogCasuale& l) { return std::make_unique<MarcaDupeUkraina>(l.lm, l.prefissi); },
     [](const LogCasuale& l, int a, int b) {
       if (!Esatto(l.lm.Cella(b, 0), l.lm.Cella(a, 0))) return false;
       if (l.prefissi[a] == "UR") return Esatto(l.lm.Cella(b, 3), l.lm.Cella(a, 4));
       return Esatto(T(l.prefissi[b]), l.lm.Cella(a, 4));
     }},
    {"Rus", [](const LogCasuale& l) { return std::make_unique<MarcaDupeRus>(l.lm, l.prefissi); },
     [](const LogCasuale& l, int a, int b) {
       if (!Esatto(l.lm.Cella(b, 0), l.lm.Cella(a, 0))) return false;
       if (In(l.prefissi[a], {"UA", "UA2", "UA9", "UW9"}))
         return Esatto(l.lm.Cella(b, 3), l.lm.Cella(a, 4));
       return Esatto(T(l.prefissi[b]), l.lm.Cella(a, 4));
     }},
    {"CQ160",
     [](const LogCasuale& l) { return std::make_unique<MarcaDupeCQ160>(l.lm, l.prefissi); },
     [](const LogCasuale& l, int a, int b) {
       if (!Esatto(l.lm.Cella(b, 1), l.lm.Cella(a, 1))) return false;
       if (In(l.prefissi[b], {"K", "VE"})) return Esatto(l.lm.Cella(b, 3), l.lm.Cella(a, 3));
       return Esatto(T(l.prefissi[b]), l.lm.Cella(a, 4));
     }},
    {"Arrl10",
     [](const LogCasuale& l) { return std::make_unique<MarcaDupeArrl10>(l.lm, l.prefissi); },
     [](const LogCasuale& l, int a, int b) {
       if (!Esatto(l.lm.Cella(b, 1), l.lm.Cella(a, 1))) return false;
       if (In(l.prefissi[b], {"K", "VE", "KH6", "KL"}))
         return Esatto(l.lm.Cella(b, 3), l.lm.Cella(a, 3));
       const Cella& ea = l.lm.Cella(a, 3);
       const Cella& eb = l.lm.Cella(b, 3);
       if (Mobile(l.lm.Cella(a, 2)))
         return Mobile(l.lm.Cella(b, 2)) && ea && eb && ValoreNumerico(*ea) == ValoreNumerico(*eb);
       return !Mobile(l.lm.Cella(b, 2)) && Esatto(T(l.prefissi[b]), l.lm.Cella(a, 4));
     }},
};

TEST(Marcature, MembriMarcaDupeComeIlConfrontoConOgniRigaSuccessiva) {
  for (const Membro& m : kMembri) {
    for (quint32 seme = 1; seme <= 30; ++seme) {
      LogCasuale lento = Casuale(seme, 150);
      LogCasuale veloce = Casuale(seme, 150);
      QRandomGenerator rng(seme * 7);
      std::vector<bool> salta(150);
      std::vector<QString> molt(150);
      for (int r = 0; r < 150; ++r) {
        salta[r] = rng.bounded(6) == 0;
        const char* v[] = {"DL", "K", "MA", "ma", "5", "UR", "Dupe", ""};
        molt[r] = v[rng.bounded(8)];
      }
      // Every later row walked for each scored row.
      for (int a = 0; a < 150; ++a) {
        if (salta[a]) continue;
        if (!Esatto(lento.lm.Cella(a, 4), T("Dupe"))) lento.lm.Imposta(a, 4, molt[a]);
        if (SenzaCaso(lento.lm.Cella(a, 4), T("Dupe"))) continue;
        for (int b = a + 1; b < 150; ++b)
          if (m.condizione(lento, a, b)) lento.lm.Imposta(b, 4, QString("Dupe"));
      }
      auto marcatore = m.crea(veloce);
      for (int r = 0; r < 150; ++r)
        if (!salta[r]) marcatore->Applica(veloce.lm, r, molt[r]);
      for (int r = 0; r < 150; ++r) {
        if (salta[r]) continue;
        ASSERT_EQ(veloce.lm.Cella(r, 4), lento.lm.Cella(r, 4))
            << m.nome << " seme " << seme << " riga " << r;
      }
    }
  }
}

}  // namespace
