#pragma once
// The main window: the frame that holds the logging window and carries the menus.

#include <QHash>
#include <QMainWindow>

#include "core/SceltaTabella.h"
#include "core/gui/ContestoApp.h"

class FrmApri;
class QMdiArea;
class QMenu;

class Contest : public QMainWindow {
  Q_OBJECT
 public:
  explicit Contest(ContestoApp& app, QWidget* parent = nullptr);

  // Every menu item by its object name ("MnuChiudi", "MnuPreferenze7", ...).
  QAction* Azione(const QString& nome) const { return m_azioni.value(nome); }
  QMenu* Menu(const QString& nome) const { return m_menu.value(nome); }
  QMdiArea* Area() const { return m_area; }

  // Enabled states with no log open (also what "Chiudi" restores).
  void StatoSenzaLog();
  // Enabled states while a log is open; `vuoto`: the log has no QSO yet.
  void StatoLogAperto(bool vuoto);

  // Shows the table chooser in the mode set in Globali::apri; its hand-overs
  // come out as this window's signals below.
  FrmApri* MostraSceltaTabella();

 Q_SIGNALS:
  void RichiestaRegolamento(const QString& file);
  // From the table chooser (FrmApri's signals of the same names).
  void ApriLog(const AperturaLog& apertura);
  void UnisciTabella(std::shared_ptr<TabellaDaUnire> tabella);
  void AccodaEasyLog(const QString& cartella, const QString& file);
  void AccodaLogTavrel(const QString& cartella, const QString& file);

 private:
  QAction* Voce(QMenu* menu, const QString& nome, const QString& testo, bool abilitata = true);
  QMenu* Sottomenu(QMenu* menu, const QString& nome, const QString& testo);
  void CreaMenu();
  void CreaMenuRegolamento(QMenu* menu);
  void MostraRegolamento(const QString& file);
  void Compatta();
  void Ripara();
  void CollegaSceltaTabella();

  ContestoApp& m_app;
  QMdiArea* m_area;
  QHash<QString, QAction*> m_azioni;
  QHash<QString, QMenu*> m_menu;
};
