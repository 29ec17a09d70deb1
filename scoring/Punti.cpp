#include "scoring/Punti.h"

#include "scoring/Zone.h"

namespace {

// name, procedure, and whether it takes the locator box.
#define VOCE(codice, proc) \
  { codice, #proc, nullptr, false }
#define VOCE_FATTA(codice, proc) \
  { codice, #proc, &proc, false }
#define VOCE_LOCATOR(codice, proc) \
  { codice, #proc, nullptr, true }

// Contests whose rules are not built yet have no procedure: the save then
// writes the QSO without points or multipliers, as for WAE and Inorc.
const std::vector<VocePunti> kTabellaPunti = {
    VOCE("Ari", CalcolaPuntiAri),
    VOCE_FATTA("Cqww", CalcolaPuntiCqww),
    VOCE("Ari4080", CalcolaPuntiAri4080),
    VOCE("Arrl", CalcolaPuntiArrl),
    VOCE("CQ160", CalcolaPuntiCQ160),
    VOCE("Wpx", CalcolaPuntiWpx),
    VOCE("Ja", CalcolaPuntiJa),
    VOCE("Uba", CalcolaPuntiUba),
    VOCE("Ha", CalcolaPuntiHa),
    VOCE("Pacc", CalcolaPuntiPacc),
    VOCE("Ref", CalcolaPuntiRef),
    VOCE("Rus", CalcolaPuntiRus),
    VOCE("Yu", CalcolaPuntiYu),
    VOCE("Helv", CalcolaPuntiHelv),
    VOCE("Asian", CalcolaPuntiAsian),
    VOCE_FATTA("SAmerican", CalcolaPuntiSAmerican),
    VOCE("Sezioni", CalcolaPuntiSezioni),
    VOCE("Marconi", CalcolaPuntiMarconi),
    VOCE("Toec", CalcolaPuntiToec),
    VOCE_FATTA("Iaru", CalcolaPuntiIaru),
    VOCE("Ukraina", CalcolaPuntiUkraina),
    VOCE("Yv", CalcolaPuntiYv),
    VOCE("Kcj", CalcolaPuntiKcj),
    VOCE("VKZL", CalcolaPuntiVKZL),
    VOCE("YO", CalcolaPuntiYO),
    VOCE("Croatian", CalcolaPuntiCroatian),
    VOCE("Arrl10", CalcolaPuntiArrl10),
    VOCE("ScanActivity", CalcolaPuntiScanActivity),
    VOCE("Lz", CalcolaPuntiLz),
    VOCE("OkOm", CalcolaPuntiOkOm),
    VOCE("Rac", CalcolaPuntiRac),
    VOCE("Lazio", CalcolaPuntiLazio),
    VOCE("WWLC", CalcolaPuntiWWLC),
    VOCE("Sp", CalcolaPuntiSp),
    VOCE("Wag", CalcolaPuntiWag),
    VOCE_LOCATOR("Garg", CalcolaPuntiGarg),
    VOCE_LOCATOR("Lario", CalcolaPuntiLario),
    VOCE_LOCATOR("Romagna", CalcolaPuntiRomagna),
    VOCE_LOCATOR("Sicilia", CalcolaPuntiSicilia),
    VOCE("Uk", CalcolaPuntiUk),
    VOCE("Prov", CalcolaPuntiProv),
    VOCE("Rdac", CalcolaPuntiRdac),
};

#undef VOCE
#undef VOCE_FATTA
#undef VOCE_LOCATOR

const std::vector<DatiContest> kTabellaContest = {
    {"Ari", "HF", "", "Copia_Ari_HF"},
    {"Ari4080", "HF", "", "Copia_Ari4080_HF"},
    {"Arrl", "HF", "", "Copia_Arrl_HF"},
    {"Arrl10", "HF", "", "Copia_Arrl10_HF"},
    {"Asian", "HF", "", "Copia_Asian_HF"},
    {"CQ160", "HF", "", "Copia_CQ160_HF"},
    {"Cqww", "HF", "Zone", "Copia_Cqww_HF"},
    {"Croatian", "HF", "", "Copia_Croatian_HF"},
    {"Garg", "50", "", "Copia_Garg_50"},
    {"Ha", "HF", "", "Copia_Ha_HF"},
    {"Helv", "HF", "", "Copia_Helv_HF"},
    {"Iaru", "HF", "", "Copia_Iaru_HF"},
    {"Ja", "HF", "", "Copia_Ja_HF"},
    {"Kcj", "HF", "", "Copia_Kcj_HF"},
    {"Lario", "50", "", "Copia_Lario_50"},
    {"Lazio", "50", "", "Copia_Lazio_50"},
    {"Lz", "HF", "", "Copia_Lz_HF"},
    {"Marconi", "HF", "", "Copia_Marconi_HF"},
    {"OkOm", "HF", "", "Copia_OkOm_HF"},
    {"Pacc", "HF", "", "Copia_Pacc_HF"},
    {"Prov", "50", "", "Copia_Prov_50"},
    {"Rac", "HF", "", "Copia_Rac_HF"},
    {"Rdac", "HF", "", "Copia_Rdac_HF"},
    {"Ref", "HF", "", "Copia_Ref_HF"},
    {"Romagna", "50", "", "Copia_Romagna_50"},
    {"Rus", "HF", "", "Copia_Rus_HF"},
    {"SAmerican", "HF", "Zone", "Copia_Samerican_HF"},
    {"ScanActivity", "HF", "", "Copia_Scan_HF"},
    {"Sezioni", "HF", "", "Copia_Sezioni_HF"},
    {"Sicilia", "50", "", "Copia_Sicilia_50"},
    {"Sp", "HF", "", "Copia_Sp_HF"},
    {"Toec", "HF", "", "Copia_Toec_HF"},
    {"Uba", "HF", "Prov", "Copia_Uba_HF"},
    {"Uk", "HF", "Prov", "Copia_Uk_HF"},
    {"Ukraina", "HF", "", "Copia_Ukraina_HF"},
    {"VkZl", "HF", "", "Copia_VKZL_HF"},
    {"Wag", "HF", "", "Copia_Wag_HF"},
    {"Wpx", "HF", "", "Copia_Wpx_HF"},
    {"WWLC", "HF", "", "Copia_WWLC_HF"},
    {"YO", "HF", "", "Copia_Yo_HF"},
    {"Yu", "HF", "", "Copia_Yu_HF"},
    {"Yv", "HF", "", "Copia_Yv_HF"},
};

bool NelloScopo(const LogMemoria& lm, int r, Ambito ambito, const QString& banda,
                const QString& modo, Qt::CaseSensitivity cs) {
  auto uguale = [&](int col, const QString& t) {
    const auto& v = lm.Cella(r, col);
    return v.has_value() && v->compare(t, cs) == 0;
  };
  switch (ambito) {
    case Ambito::Banda:
      return uguale(LogMemoria::Banda, banda);
    case Ambito::BandaModo:
      return uguale(LogMemoria::Banda, banda) && uguale(LogMemoria::Modo, modo);
    case Ambito::Modo:
      return uguale(LogMemoria::Modo, modo);
    case Ambito::Contest:
      return true;
  }
  return false;
}

void AzzeraEsatto(ContestoPunti& c, Ambito ambito) {
  QString& molt = c.g.punti.MoltQso;
  const LogMemoria& lm = c.g.logMemoria;
  for (int r = 0; r < c.righeLog; ++r) {
    if (lm.UgualeEsatto(r, LogMemoria::Molt, molt) &&
        NelloScopo(lm, r, ambito, c.g.log.BandaCorrente, c.g.log.ModoCorrente, Qt::CaseSensitive)) {
      molt.clear();
      return;
    }
  }
}

}  // namespace

const std::vector<VocePunti>& TabellaPunti() { return kTabellaPunti; }

const VocePunti* CercaPunti(const QString& codice) {
  for (const VocePunti& v : kTabellaPunti)
    if (CodiceE(codice, v.codice)) return &v;
  return nullptr;
}

const std::vector<DatiContest>& TabellaContest() { return kTabellaContest; }

const DatiContest* CercaContest(const QString& codice) {
  for (const DatiContest& d : kTabellaContest)
    if (CodiceE(codice, d.codice)) return &d;
  return nullptr;
}

bool GiaNelLog(const ContestoPunti& c, int colonna, const QString& valore, Ambito ambito) {
  const LogMemoria& lm = c.g.logMemoria;
  for (int r = 0; r < c.righeLog; ++r) {
    if (lm.Uguale(r, colonna, valore) &&
        NelloScopo(lm, r, ambito, c.g.log.BandaCorrente, c.g.log.ModoCorrente, Qt::CaseInsensitive))
      return true;
  }
  return false;
}

void AzzeraMoltBandaAri(ContestoPunti& c) { AzzeraEsatto(c, Ambito::Banda); }
void AzzeraMoltBandaYO(ContestoPunti& c) { AzzeraEsatto(c, Ambito::Banda); }
void AzzeraMoltBandaNonNullo(ContestoPunti& c) { AzzeraEsatto(c, Ambito::Banda); }
void AzzeraMoltModo(ContestoPunti& c) { AzzeraEsatto(c, Ambito::Modo); }

QString SenzaSpaziIniziali(const QString& testo) {
  qsizetype i = 0;
  while (i < testo.size() && testo[i] == u' ') ++i;
  return testo.mid(i);
}
