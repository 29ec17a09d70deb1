#pragma once
// The open-file dialog in tests: it records what it was asked and answers
// with `risposta` ("" is Cancel).

#include <vector>

#include "core/gui/comuni/DialogoFile.h"

struct DialogoFinto : IDialogoFile {
  QString ApriFile(const RichiestaFile& r) override {
    richieste.push_back(r);
    return risposta;
  }
  std::vector<RichiestaFile> richieste;
  QString risposta;
};
