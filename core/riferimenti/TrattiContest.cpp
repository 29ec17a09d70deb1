#include "core/riferimenti/TrattiContest.h"

#include "core/riferimenti/CodiciContest.h"

namespace {

constexpr unsigned L = ConLocator;
constexpr unsigned SM = SenzaMoltiplicatori;
constexpr unsigned DB = DupeSoloBanda;
constexpr unsigned SS = SenzaSimulatore;
constexpr unsigned SL = SenzaListaPaesi;
constexpr unsigned M2 = Molt2InMemoria;
constexpr unsigned ZM = ZonaModificabile;
constexpr unsigned BZ = BottoneZone;
constexpr unsigned PD = PuntiDaDistanza;
constexpr unsigned SC = SezioniCabrillo;

using S = SecondoCampo;
using C = PresetCambio;
using A = ChiaveAvvisoCluster;
using X = CambioCabrillo;
using D = ListaDaLavorare;
using G = AmbitoLista;
using K = ControlloCambio;

// The simulated station's number after its report.
using N = NumeroSimulato::Tipo;
constexpr NumeroSimulato N1999{N::Casuale, 1999};
constexpr NumeroSimulato N68{N::Casuale, 68};
constexpr NumeroSimulato N50{N::Casuale, 50};
constexpr NumeroSimulato N500{N::Fisso, 500};
constexpr NumeroSimulato NCq{N::ZonaCq};
constexpr NumeroSimulato NItu{N::ZonaItu};

// Alphabetical by code, then the three codes without scoring rules.
// clang-format off
const std::vector<TrattiContest> kTratti = {
    {.codice = "Ari", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Ari_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SC, .avvisoCluster = A::Paese,
     .cambioGriglia = K::Seriale, .daLavorare = D::Dxcc, .ambitoCambi = G::Banda,
     .ambitoDxcc = G::Banda, .numeroSimulato = N1999},
    {.codice = "Ari4080", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Ari4080_HF", .layout = "Normal", .preset = C::Nessuno,
     .tratti = SS | SC, .daLavorare = D::Cambi},
    {.codice = "Arrl", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Arrl_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = 0, .daLavorare = D::Cambi,
     .numeroSimulato = N500},
    {.codice = "Arrl10", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Arrl10_HF", .layout = "Normal", .preset = C::Nessuno,
     .tratti = SS, .avvisoCluster = A::Paese, .cabrillo = X::NumeroSenzaZeri,
     .daLavorare = D::Cambi},
    {.codice = "Asian", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Asian_HF", .layout = "Normal", .preset = C::Nessuno,
     .tratti = SL, .avvisoCluster = A::Prefisso, .continenteAvviso = "AS",
     .cambioGriglia = K::Seriale, .numeroSimulato = N68},
    {.codice = "CQ160", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_CQ160_HF", .layout = "Normal", .preset = C::Nessuno, .tratti = 0,
     .cabrillo = X::Nessuno, .cambioGriglia = K::ListaUaKVe},
    {.codice = "Cqww", .famiglia = "HF", .secondo = S::Zone, .tabellaSicurezza = "Copia_Cqww_HF",
     .layout = "Cqww", .preset = C::ZonaCq, .tratti = M2 | ZM | BZ, .avvisoCluster = A::Paese,
     .cabrillo = X::UltimeDue, .cambioGriglia = K::Seriale, .daLavorare = D::Dxcc,
     .numeroSimulato = NCq},
    {.codice = "Croatian", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Croatian_HF", .layout = "Normal", .preset = C::Nessuno, .tratti = 0,
     .avvisoCluster = A::Paese, .cambioGriglia = K::Seriale, .daLavorare = D::Dxcc,
     .numeroSimulato = N1999},
    {.codice = "Garg", .famiglia = "50", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Garg_50",
     .layout = "50Mhz", .preset = C::Nessuno, .tratti = L | SM | DB | SS | SL | PD,
     .cabrillo = X::Nessuno},
    {.codice = "Ha", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Ha_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS, .ambitoLavorati = G::Banda,
     .daLavorare = D::Cambi},
    {.codice = "Helv", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Helv_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = DB | SS, .daLavorare = D::Cambi},
    {.codice = "Iaru", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Iaru_HF",
     .layout = "Normal", .preset = C::ZonaItu, .tratti = 0, .avvisoCluster = A::ZonaItu,
     .cabrillo = X::UltimeDueSeNumero, .ambitoLavorati = G::Banda, .daLavorare = D::ZoneItu,
     .numeroSimulato = NItu},
    {.codice = "Ja", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Ja_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = 0, .cambioGriglia = K::Seriale,
     .daLavorare = D::Cambi, .numeroSimulato = N50},
    {.codice = "Kcj", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Kcj_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS, .daLavorare = D::Cambi},
    {.codice = "Lario", .famiglia = "50", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Lario_50", .layout = "50Mhz", .preset = C::Nessuno,
     .tratti = L | SM | DB | SS | SL | PD, .cabrillo = X::Nessuno},
    {.codice = "Lazio", .famiglia = "50", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Lazio_50", .layout = "50Mhz", .preset = C::Nessuno,
     .tratti = SM | DB | SS | SL | PD, .cabrillo = X::Nessuno, .daLavorare = D::Dxcc},
    {.codice = "Lz", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Lz_HF",
     .layout = "Normal", .preset = C::ZonaItu, .tratti = 0, .cambioGriglia = K::SerialeLz,
     .daLavorare = D::ZoneItu, .numeroSimulato = NItu},
    {.codice = "Marconi", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Marconi_HF", .layout = "Normal", .preset = C::Nessuno, .tratti = 0,
     .avvisoCluster = A::Paese, .cambioGriglia = K::Seriale, .daLavorare = D::Dxcc,
     .numeroSimulato = N1999},
    {.codice = "OkOm", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_OkOm_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS, .daLavorare = D::Cambi},
    {.codice = "Pacc", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Pacc_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = DB | SS, .ambitoLavorati = G::Banda,
     .daLavorare = D::Cambi, .ambitoCambi = G::Banda},
    {.codice = "Prov", .famiglia = "50", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Prov_50",
     .layout = "Normal", .preset = C::Nessuno, .tratti = DB, .cabrillo = X::Nessuno,
     .ambitoLavorati = G::Banda, .daLavorare = D::Cambi},
    {.codice = "Rac", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Rac_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = DB, .daLavorare = D::Cambi},
    {.codice = "Rdac", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Rdac_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = 0, .cabrillo = X::Nessuno,
     .ambitoLavorati = G::Tutto, .daLavorare = D::Cambi, .ambitoCambi = G::Tutto},
    {.codice = "Ref", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Ref_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS | SL},
    {.codice = "Romagna", .famiglia = "50", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Romagna_50", .layout = "50Mhz", .preset = C::Nessuno,
     .tratti = L | SM | DB | SS | SL | PD, .cabrillo = X::Nessuno},
    {.codice = "Rus", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Rus_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS, .avvisoCluster = A::Paese,
     .cambioGriglia = K::SerialeUa, .daLavorare = D::Cambi},
    {.codice = "SAmerican", .famiglia = "HF", .secondo = S::Zone,
     .tabellaSicurezza = "Copia_Samerican_HF", .layout = "Cqww", .preset = C::ZonaCq,
     .tratti = SS | SL, .avvisoCluster = A::Prefisso, .continenteAvviso = "SA",
     .cambioGriglia = K::Continente},
    {.codice = "ScanActivity", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Scan_HF", .layout = "Normal", .preset = C::Nessuno,
     .tratti = SL, .cambioGriglia = K::Seriale, .numeroSimulato = N1999},
    {.codice = "Sezioni", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Sezioni_HF", .layout = "Normal", .preset = C::Nessuno,
     .tratti = SS | SC, .cambioGriglia = K::Seriale, .daLavorare = D::Cambi},
    {.codice = "Sicilia", .famiglia = "50", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Sicilia_50", .layout = "50Mhz", .preset = C::Nessuno,
     .tratti = L | SM | DB | SS | SL | PD, .cabrillo = X::Nessuno},
    {.codice = "Sp", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Sp_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS, .ambitoLavorati = G::Banda,
     .daLavorare = D::Cambi},
    {.codice = "Toec", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Toec_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS | SL},
    {.codice = "Uba", .famiglia = "HF", .secondo = S::Prov, .tabellaSicurezza = "Copia_Uba_HF",
     .layout = "Uba", .preset = C::Nessuno, .tratti = SS | M2 | BZ, .cambioGriglia = K::Seriale,
     .daLavorare = D::Cambi},
    {.codice = "Uk", .famiglia = "HF", .secondo = S::Prov, .tabellaSicurezza = "Copia_Uk_HF",
     .layout = "Uba", .preset = C::Nessuno, .tratti = M2, .cabrillo = X::Nessuno,
     .cambioGriglia = K::Seriale},
    {.codice = "Ukraina", .famiglia = "HF", .secondo = S::Nessuno,
     .tabellaSicurezza = "Copia_Ukraina_HF", .layout = "Normal", .preset = C::Nessuno,
     .tratti = SS, .avvisoCluster = A::Paese, .cambioGriglia = K::SerialeUaUr,
     .ambitoLavorati = G::Banda, .daLavorare = D::Cambi},
    {.codice = "VkZl", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_VKZL_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS | SL, .avvisoCluster = A::Prefisso,
     .continenteAvviso = "OC", .cambioGriglia = K::Seriale},
    {.codice = "Wag", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Wag_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS | SL, .ambitoLavorati = G::Banda},
    {.codice = "Wpx", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Wpx_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SL, .avvisoCluster = A::Prefisso,
     .cambioGriglia = K::Seriale, .ambitoLavorati = G::Modo, .numeroSimulato = N1999},
    {.codice = "WWLC", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_WWLC_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SS | SL | PD,
     .ambitoLavorati = G::Banda},
    {.codice = "YO", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Yo_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = DB, .avvisoCluster = A::ZonaItu,
     .daLavorare = D::Cambi, .numeroSimulato = NItu},
    {.codice = "Yu", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Yu_HF",
     .layout = "Normal", .preset = C::ZonaItu, .tratti = SS, .avvisoCluster = A::Paese,
     .cambioGriglia = K::Seriale, .ambitoLavorati = G::Banda, .daLavorare = D::ZoneItu,
     .ambitoCambi = G::Banda, .ambitoItu = G::Banda},
    {.codice = "Yv", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "Copia_Yv_HF",
     .layout = "Normal", .preset = C::Nessuno, .tratti = 0, .cambioGriglia = K::Seriale,
     .daLavorare = D::Dxcc, .numeroSimulato = N1999},
    {.codice = "WAE", .famiglia = "HF", .secondo = S::Wae, .tabellaSicurezza = "",
     .layout = "Normal", .preset = C::Nessuno, .tratti = 0, .cabrillo = X::Nessuno},
    {.codice = "Inorc", .famiglia = "HF", .secondo = S::Nessuno, .tabellaSicurezza = "",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SL, .cabrillo = X::Nessuno,
     .ambitoLavorati = G::Modo},
    {.codice = "DXpedition", .famiglia = "DX", .secondo = S::Nessuno, .tabellaSicurezza = "",
     .layout = "Normal", .preset = C::Nessuno, .tratti = SL, .cabrillo = X::Nessuno,
     .daLavorare = D::Dxcc},
};
// clang-format on

const TrattiContest kSconosciuto = {.codice = "",
                                    .famiglia = "",
                                    .secondo = S::Nessuno,
                                    .tabellaSicurezza = "",
                                    .layout = "Normal",
                                    .preset = C::Nessuno,
                                    .tratti = 0,
                                    .cabrillo = X::Nessuno};

}  // namespace

QString TrattiContest::NomeSecondoCampo() const {
  switch (secondo) {
    case SecondoCampo::Zone:
      return QStringLiteral("Zone");
    case SecondoCampo::Prov:
      return QStringLiteral("Prov");
    default:
      return QString();
  }
}

const std::vector<TrattiContest>& TabellaTratti() { return kTratti; }

const TrattiContest* CercaTratti(const QString& codice) {
  for (const TrattiContest& t : kTratti)
    if (CodiceE(codice, t.codice)) return &t;
  return nullptr;
}

const TrattiContest& Tratti(const QString& codice) {
  const TrattiContest* t = CercaTratti(codice);
  return t ? *t : kSconosciuto;
}
