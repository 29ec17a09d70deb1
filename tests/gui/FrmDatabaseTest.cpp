// The reference-table editor from the Database menu: the input frame and its
// checks, deletion through the navigator, the rebuild on "Esci".

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/riferimenti/FrmDatabase.h"
#include "gui/PostazioneProva.h"

namespace {

struct Editor : Postazione {
  FrmDatabase* f = nullptr;
  Editor() : Postazione("TEST2005_Cqww_HF", "Cqww") {}
  FrmDatabase* Apri(const char* voce) {
    principale->Azione(voce)->trigger();
    f = principale->findChild<FrmDatabase*>("FrmDatabase");
    return f;
  }
  db::Recordset& Righe() { return *f->TData1()->Recordset(); }
  void Invio(int casella, const QString& testo) {
    QLineEdit* c = f->Casella(casella);
    c->setFocus();
    c->setText(testo);
    QTest::keyClick(c, Qt::Key_Return);
  }
  QString Servizio(const QString& sql) {
    QString e;
    auto d = db::Database::Apri(percorsi.Risolvi("\\Database\\Service.mdb"), &e);
    auto r = d->ApriSelect(sql, {}, &e);
    return r && r->RecordCount() ? r->ValoreRiga(0, 0).toString() : QString();
  }
};

}  // namespace

TEST(FrmDatabase, AggiungiConIControlliEUscitaRicostruisce) {
  Editor p;
  ASSERT_TRUE(p.Apri("MnuTabellaPrefissi"));
  EXPECT_EQ(p.f->windowTitle(), "Gestione database Service");
  EXPECT_FALSE(p.f->FrameImmissione()->isEnabled());
  const int righe = p.Righe().RecordCount();
  p.f->TData1()->PressButton(NavigatoreDati::Aggiungi);
  EXPECT_TRUE(p.f->FrameImmissione()->isEnabled());
  EXPECT_EQ(p.Righe().RecordCount(), righe);  // the navigator's own Add does nothing

  p.Invio(0, "ZZZZZ");
  EXPECT_EQ(p.f->focusWidget(), p.f->Casella(1));
  p.messaggi.mostrati.clear();
  p.Invio(2, "41");  // CQ zone out of range: message 23, the text selected
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(p.messaggi.mostrati[0].testo.startsWith("I dati presenti nella colonna CQ"));
  EXPECT_EQ(p.f->Casella(2)->selectedText(), "41");
  p.Invio(2, "40");
  p.Invio(4, "eu");  // upper-cased while typed, compared without case anyway
  EXPECT_EQ(p.messaggi.mostrati.size(), 1u);
  for (auto [i, t] : {std::pair{1, "ZZ"}, {3, "90"}, {5, "Prova"}}) p.f->Casella(i)->setText(t);
  p.f->CmdUpdate()->click();
  EXPECT_EQ(p.Righe().RecordCount(), righe + 1);
  EXPECT_FALSE(p.f->FrameImmissione()->isEnabled());
  EXPECT_TRUE(p.f->Casella(0)->text().isEmpty());

  // Esci: renumbered in prefix order, the pointers of "\Record.Ini" follow.
  p.f->CmdEsci()->click();
  QApplication::processEvents();
  EXPECT_EQ(p.Servizio("SELECT ID FROM Prefissi WHERE Prefisso='ZZZZZ'"),
            p.Servizio("SELECT MAX(ID) FROM Prefissi"));
  const QStringList record =
      QString::fromLatin1(p.cartella.Leggi("Record.Ini")).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(record.size(), 11);
  EXPECT_EQ(record[10], p.Servizio("SELECT MAX(ID) FROM Prefissi"));
}

TEST(FrmDatabase, EliminaChiedeConfermaEGeneraleTieneLUltimaRiga) {
  Editor p;
  ASSERT_TRUE(p.Apri("MnuTabellaDxcc"));
  const int righe = p.Righe().RecordCount();
  ASSERT_GT(righe, 1);
  p.messaggi.risposte = {RispostaBox::Annulla};
  p.f->TData1()->PressButton(NavigatoreDati::Elimina);
  ASSERT_FALSE(p.messaggi.mostrati.empty());
  EXPECT_EQ(p.messaggi.mostrati.back().bottoni, BottoniBox::OkAnnulla);
  EXPECT_TRUE(p.messaggi.mostrati.back().testo.startsWith("Attenzione, siete sicuri"));
  EXPECT_EQ(p.Righe().RecordCount(), righe);
  EXPECT_FALSE(p.f->Cambiata());
  p.messaggi.risposte = {RispostaBox::Ok};
  p.f->TData1()->PressButton(NavigatoreDati::Elimina);
  EXPECT_EQ(p.Righe().RecordCount(), righe - 1);
  EXPECT_TRUE(p.f->Cambiata());
  p.f->CmdEsci()->click();
  QApplication::processEvents();
  EXPECT_EQ(p.Servizio("SELECT COUNT(*) FROM Prefissidxcc"), QString::number(righe - 1));
  EXPECT_EQ(p.Servizio("SELECT MAX(ID) FROM Prefissidxcc"), QString::number(righe - 1));
}

TEST(FrmDatabase, GeneraleConUnaSolaRigaRifiutaLEliminazione) {
  Editor p;
  {
    QString e;
    auto d = db::Database::Apri(p.percorsi.Risolvi("\\Database\\Service.mdb"), &e);
    ASSERT_GE(d->Esegui("DELETE FROM Generale WHERE ID > (SELECT MIN(ID) FROM Generale)", {}, &e),
              0);
  }
  ASSERT_TRUE(p.Apri("MnuTabellaGenerale"));
  ASSERT_EQ(p.Righe().RecordCount(), 1);
  p.messaggi.mostrati.clear();
  p.f->TData1()->PressButton(NavigatoreDati::Elimina);
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(p.Righe().RecordCount(), 1);
  EXPECT_TRUE(p.messaggi.mostrati[0].testo.startsWith("In questa tabella non ha importanza"));
}

TEST(FrmDatabase, EsciSenzaModificheNonScriveNiente) {
  Editor p;
  const QByteArray record = p.cartella.Leggi("Record.Ini");
  ASSERT_TRUE(p.Apri("MnuTabellaPrefissi"));
  const QString primo = p.Servizio("SELECT Prefisso FROM Prefissi WHERE ID = 1");
  p.f->CmdEsci()->click();
  QApplication::processEvents();
  EXPECT_EQ(p.cartella.Leggi("Record.Ini"), record);
  EXPECT_EQ(p.Servizio("SELECT Prefisso FROM Prefissi WHERE ID = 1"), primo);
  EXPECT_TRUE(p.g.contest.ListaBande.join("").isEmpty());
}

TEST(FrmDatabase, TabellaContestTieneFlagBandeEModi) {
  Editor p;
  QAction* ari = nullptr;
  for (int i = 0; QAction* a = p.principale->Azione(QStringLiteral("MnuTabellaContest%1").arg(i));
       ++i)
    if (a->data().toString() == "Ari4080") ari = a;
  ASSERT_TRUE(ari);
  ari->trigger();
  p.f = p.principale->findChild<FrmDatabase*>("FrmDatabase");
  ASSERT_TRUE(p.f);
  const QString banda1 = p.Servizio("SELECT Banda FROM Ari4080 WHERE ID = 1");
  p.f->TData1()->PressButton(NavigatoreDati::Aggiungi);
  p.f->Casella(0)->setText("ZZ");
  p.f->Casella(1)->setText("Zeta");
  p.f->CmdUpdate()->click();
  p.f->CmdEsci()->click();
  QApplication::processEvents();
  EXPECT_EQ(p.Servizio("SELECT Banda FROM Ari4080 WHERE ID = 1"), banda1);
  EXPECT_EQ(p.Servizio("SELECT Citta FROM Ari4080 WHERE Prefix = 'ZZ'"), "Zeta");
}

TEST(FrmDatabase, LaCroceDopoUnaModificaRicostruisceComeEsci) {
  Editor p;
  ASSERT_TRUE(p.Apri("MnuTabellaAllenamento"));
  const int righe = p.Righe().RecordCount();
  p.messaggi.risposte = {RispostaBox::Ok};
  p.f->TData1()->PressButton(NavigatoreDati::Primo);
  p.f->TData1()->PressButton(NavigatoreDati::Elimina);
  p.f->close();
  QApplication::processEvents();
  EXPECT_EQ(p.Servizio("SELECT MAX(ID) FROM Calls"), QString::number(righe - 1));
  EXPECT_EQ(p.g.configurazione.ParametriGenerali[19], QString::number(righe - 1));
}
