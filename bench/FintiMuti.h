#pragma once
// Silent fakes of the core's reporting interfaces for the benchmarks and the
// fuzz targets: they show, play and move nothing, so that only the work under
// measure takes time, and they keep the little a run checks afterwards (the
// last numbered message, the grid closed and reopened, the sounds started).
// Core only: the fuzz targets link no window library.

#include <QString>

#include "core/base/Interfacce.h"
#include "core/log/IRigaImmissione.h"
#include "core/messaggi/IMessaggiNumerati.h"

// The entry line: the boxes keep what is written into them (the QSO save
// reads the call and the exchange back); the rest is a no-op.
class RigaMuta : public IRigaImmissione {
 public:
  QString Testo(Casella c) const override { return m_testi[static_cast<int>(c)]; }
  void ImpostaTesto(Casella c, const QString& t) override { m_testi[static_cast<int>(c)] = t; }
  void Fuoco(Casella) override {}
  void Seleziona(Casella, int, int) override {}
  void ImpostaTotaleMoltiplicatori(const QString&) override {}
  void ImpostaTotalePunti(const QString&) override {}
  void ImpostaProssimoQso(const QString&) override {}
  void ImpostaPannelloOre(const QString&) override {}
  void PremiUltimo() override {}
  void DisabilitaImmissione() override {}
  void MostraMoltLavorati() override {}
  void DisabilitaImporta() override {}
  void ChiudiGriglia() override { ++chiusa; }
  void RiapriGriglia() override { --chiusa; }
  int chiusa = 0;  // closings not yet matched by a reopening

 private:
  QString m_testi[3];
};

class MessaggiNumeratiMuti : public IMessaggiNumerati {
 public:
  void MostraMessaggio(int codice, int numero) override {
    ++quanti;
    ultimo = codice;
    this->numero = numero;
  }
  int quanti = 0, ultimo = 0, numero = 0;
};

class MessaggiMuti : public IMessaggi {
 public:
  RispostaBox Mostra(TipoBox, const QString&, const QString&, BottoniBox) override {
    return RispostaBox::Ok;
  }
};

class AvanzamentoMuto : public IAvanzamento {
 public:
  void ImpostaTitolo(const QString&) override {}
  void ImpostaEtichetta(const QString&) override {}
  void ImpostaIntervallo(int, int) override {}
  void ImpostaValore(int) override {}
  void Cedi() override {}
};

class SuonoMuto : public ISuono {
 public:
  bool Riproduci(const QString&, ModoSuono) override {
    ++suonati;
    return true;
  }
  void FermaTutto() override {}
  long suonati = 0;
};
