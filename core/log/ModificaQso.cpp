#include "core/log/ModificaQso.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include "core/log/CampiQso.h"
#include "core/log/IRigaImmissione.h"
#include "core/log/RegistraQso.h"
#include "core/log/TabellaQso.h"
#include "core/messaggi/IMessaggiNumerati.h"
#include "core/messaggi/Messaggi.h"
#include "core/riferimenti/CercaPrefisso.h"
#include "core/riferimenti/IRicerca.h"
#include "core/riferimenti/TrattiContest.h"
#include "scoring/AiutiPunti.h"

namespace {

bool SoloCifre(const QString& t) {
  for (const QChar c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// The list check: an entry of the exchange list, written as the list has it;
// an empty text is the list's closing empty entry.
std::optional<QString> DallaLista(const ParametriContest& p, const QString& cambio) {
  if (cambio.isEmpty()) return QString();
  const int i = CercaCambio(p, cambio);
  if (i < 0) return std::nullopt;
  return CodiceCambio(p, i);
}

std::optional<QString> ComeSeriale(const QString& cambio) {
  const QString s = NormalizzaSeriale(cambio);
  if (s == kNonSeriale) return std::nullopt;
  return s;
}

int AnnoDueCifre(int aa) { return aa < 30 ? 2000 + aa : 1900 + aa; }

}  // namespace

std::optional<QString> NormalizzaData(const QString& testo) {
  if (testo.size() != 6 || !SoloCifre(testo)) return std::nullopt;
  const QDate d(AnnoDueCifre(testo.mid(4, 2).toInt()), testo.mid(2, 2).toInt(),
                testo.left(2).toInt());
  if (!d.isValid() || d.year() < 2000 || d.year() > 2050) return std::nullopt;
  return d.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QString> NormalizzaOra(const QString& testo) {
  if (testo.size() != 4 || !SoloCifre(testo)) return std::nullopt;
  // Hours and minutes are checked here too, so a refused time never reaches the row.
  if (!QTime(testo.left(2).toInt(), testo.right(2).toInt()).isValid()) return std::nullopt;
  return testo.left(2) + ':' + testo.right(2);
}

bool DataValida(const QString& testo) {
  static const QRegularExpression gma(
      QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
  const auto m = gma.match(testo.trimmed());
  if (!m.hasMatch()) return false;
  int anno = m.captured(3).toInt();
  if (m.captured(3).size() == 2) anno = AnnoDueCifre(anno);
  return QDate(anno, m.captured(2).toInt(), m.captured(1).toInt()).isValid();
}

bool OraValida(const QString& testo) {
  static const QRegularExpression om(QStringLiteral("^(\\d{1,2})[.:](\\d{2})(?:[.:](\\d{2}))?$"));
  const auto m = om.match(testo.trimmed());
  return m.hasMatch() &&
         QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

std::optional<QString> NormalizzaBanda(const ParametriContest& contest, const QString& testo) {
  for (int i = 0; i < 16 && i < contest.ListaBande.size(); ++i) {
    const QString& banda = contest.ListaBande[i];
    if (banda.isEmpty()) break;
    if (StessoTesto(testo, banda) || StessoTesto(testo + 'm', banda)) return banda;
  }
  return std::nullopt;
}

std::optional<QString> NormalizzaModo(const ParametriContest& contest, const QString& testo) {
  for (int i = 0; i < 6 && i < contest.ListaModi.size(); ++i) {
    const QString& modo = contest.ListaModi[i];
    if (modo.isEmpty()) break;
    if (StessoTesto(testo, modo)) return testo;
  }
  return std::nullopt;
}

std::optional<QString> NormalizzaCambio(const Globali& g, IRicerca& ricerca,
                                        const QString& nominativo, const QString& cambio) {
  const ParametriContest& p = g.contest;
  const ControlloCambio controllo = Tratti(p.CodiceContest).cambioGriglia;
  if (controllo == ControlloCambio::Nessuno) return cambio;
  if (controllo == ControlloCambio::Continente) {
    if (UnoDi(cambio, {"NA", "SA", "AF", "EU", "AS", "OC"})) return cambio;
    return std::nullopt;
  }
  DatiPaese paese;
  ricerca.CercaPrefisso(nominativo, paese);
  const QString& prefisso = paese.PrefissoPaese;
  switch (controllo) {
    case ControlloCambio::Seriale:
    case ControlloCambio::SerialeLz:
      if (controllo == ControlloCambio::SerialeLz && StessoTesto(prefisso, QStringLiteral("LZ")))
        return DallaLista(p, cambio);
      if (prefisso.startsWith('G', Qt::CaseInsensitive)) return DallaLista(p, cambio);
      if (StessoTesto(prefisso, QStringLiteral("ON"))) return cambio;
      return ComeSeriale(cambio);
    case ControlloCambio::SerialeUa:
    case ControlloCambio::SerialeUaUr:
    case ControlloCambio::ListaUaKVe:
      if (UnoDi(prefisso, {"UA", "UA2", "UA9", "UW9"})) return DallaLista(p, cambio);
      if (controllo == ControlloCambio::SerialeUaUr && StessoTesto(prefisso, QStringLiteral("UR")))
        return DallaLista(p, cambio);
      if (controllo != ControlloCambio::ListaUaKVe) return ComeSeriale(cambio);
      if (UnoDi(prefisso, {"K", "VE"})) return DallaLista(p, cambio);
      return cambio;
    default:
      return cambio;
  }
}

bool ModificaQso::Rifiuta(int messaggio) {
  m_c.messaggi.MostraMessaggio(messaggio, 0);
  m_c.griglia.Fuoco();
  return false;
}

int ModificaQso::CampoSecondo() const {
  const QString nome = Tratti(m_c.g.contest.CodiceContest).NomeSecondoCampo();
  return nome.isEmpty() ? -1 : m_c.griglia.Campo(nome);
}

ContributoQso ModificaQso::ContributoAttuale(int campoCambiato, const QString& testo) const {
  auto leggi = [&](int campo) {
    if (campo < 0) return QString();
    return campo == campoCambiato ? testo : m_c.griglia.Testo(campo);
  };
  return Contributo(Tratti(m_c.g.contest.CodiceContest), leggi(CampoQso::Points),
                    leggi(CampoQso::Mult), leggi(CampoSecondo()));
}

bool ModificaQso::PrimaDiAggiornare(int campo, const QString& vecchio) {
  Globali& g = m_c.g;
  IGrigliaQso& griglia = m_c.griglia;
  m_prima = ContributoAttuale(campo, vecchio);
  switch (campo) {
    case CampoQso::Date: {
      griglia.ImpostaFormato(campo, QString());
      const auto data = NormalizzaData(griglia.Testo(campo));
      if (!data) return Rifiuta(ErroreData);
      griglia.ImpostaTesto(campo, *data);
      griglia.ImpostaFormato(campo, QStringLiteral("Short Date"));
      return true;
    }
    case CampoQso::Time: {
      griglia.ImpostaFormato(campo, QString());
      const auto ora = NormalizzaOra(griglia.Testo(campo));
      if (!ora) return Rifiuta(ErroreOra);
      griglia.ImpostaTesto(campo, *ora);
      griglia.ImpostaFormato(campo, QStringLiteral("Short Time"));
      return true;
    }
    case CampoQso::Band: {
      const auto banda = NormalizzaBanda(g.contest, griglia.Testo(campo));
      if (!banda) return Rifiuta(ErroreBanda);
      griglia.ImpostaTesto(campo, *banda);
      return true;
    }
    case CampoQso::Mode:
      if (!NormalizzaModo(g.contest, griglia.Testo(campo))) return Rifiuta(ErroreModo);
      return true;
    case CampoQso::Call: {
      const QString call = griglia.Testo(campo);
      m_qth.clear();
      if (call.isEmpty()) {
        griglia.ImpostaTesto(campo, TestoQrzNonAssegnato);
      } else {
        DatiPaese paese;
        if (!m_c.ricerca.CercaPrefisso(call, paese).isEmpty())
          m_qth = paese.PrefissoPaese.left(kLunghezzaQth);
      }
      return true;
    }
    case CampoQso::Change: {
      const auto cambio =
          NormalizzaCambio(g, m_c.ricerca, griglia.Testo(CampoQso::Call), griglia.Testo(campo));
      if (!cambio) {
        griglia.ImpostaTesto(campo, QString());
        return Rifiuta(ErroreCambio);
      }
      griglia.ImpostaTesto(campo, *cambio);
      return true;
    }
    default:
      return true;
  }
}

bool ModificaQso::DopoAggiornamento(int campo) {
  Globali& g = m_c.g;
  IGrigliaQso& griglia = m_c.griglia;
  const bool dx = g.log.ModoDxpedition;
  if (campo == CampoQso::Call) {
    // Only once the call is on disk does the rest of the row follow it.
    griglia.ImpostaTesto(CampoQso::QTH, m_qth);
    if (!dx) {
      griglia.ImpostaTesto(CampoQso::Mult, QString());
      griglia.ImpostaTesto(CampoQso::Points, QString());
    }
    const int stato = griglia.Campo(QStringLiteral("State"));
    if (stato >= 0) griglia.ImpostaTesto(stato, QString());
    if (!dx) griglia.ImpostaColonna(CampoQso::RSTr);
  }
  if (dx) return false;
  RigaInMemoria();
  const ContributoQso dopo = ContributoAttuale(-1, QString());
  if (dopo.punti == m_prima.punti && dopo.moltiplicatori == m_prima.moltiplicatori) return false;
  SpostaTotali(g.log, m_prima, dopo);
  MostraTotali(g, m_c.riga);
  return true;
}

void ModificaQso::RigaInMemoria() {
  Globali& g = m_c.g;
  IGrigliaQso& griglia = m_c.griglia;
  const int riga = griglia.Testo(CampoQso::ID).toInt() - 1;
  if (!LogMemoria::RigaValida(riga)) return;
  LogMemoria& lm = g.logMemoria;
  lm.Imposta(riga, LogMemoria::Banda, griglia.Testo(CampoQso::Band));
  lm.Imposta(riga, LogMemoria::Modo, griglia.Testo(CampoQso::Mode));
  lm.Imposta(riga, LogMemoria::Nominativo, griglia.Testo(CampoQso::Call));
  lm.Imposta(riga, LogMemoria::Cambio, griglia.Testo(CampoQso::Change));
  lm.Imposta(riga, LogMemoria::Molt, griglia.Testo(CampoQso::Mult));
  const int secondo = CampoSecondo();
  if (secondo >= 0) lm.Imposta(riga, LogMemoria::Molt2, griglia.Testo(secondo));
}

void ModificaQso::DopoModifica(int campo) {
  if (campo != CampoQso::Mode) return;
  const QString rapporto = QString::number(RapportoDelModo(m_c.griglia.Testo(CampoQso::Mode)));
  m_c.griglia.ImpostaTesto(CampoQso::RSTs, rapporto);
  m_c.griglia.ImpostaTesto(CampoQso::RSTr, rapporto);
}

void ModificaQso::Cambio(int riga, int campo) {
  m_rigaModificata = riga;
  m_campoModificato = campo;
}

void ModificaQso::ModificaAnnullata() {
  m_rigaModificata = -1;
  m_campoModificato = -1;
}

bool ModificaQso::PrimaDiSpostarsi(int riga, int campo) {
  // Only the cell just typed into: moving across rows whose cells are empty
  // (reserved and deleted numbers) is never refused.
  if (riga != m_rigaModificata || campo != m_campoModificato) return true;
  const QString testo = m_c.griglia.Testo(campo);
  int rifiuto = 0;
  switch (campo) {
    case CampoQso::Date:
      if (!DataValida(testo)) rifiuto = ErroreData;
      break;
    case CampoQso::Time:
      if (!OraValida(testo)) rifiuto = ErroreOra;
      break;
    case CampoQso::Band:
      if (testo.isEmpty()) rifiuto = ErroreBanda;
      break;
    case CampoQso::Mode:
      if (testo.isEmpty()) rifiuto = ErroreModo;
      break;
    default:
      break;
  }
  if (rifiuto) return Rifiuta(rifiuto);
  ModificaAnnullata();
  return true;
}
