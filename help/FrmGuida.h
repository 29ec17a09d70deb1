#pragma once
// "Guida di Quorvel": the help viewer. On the left the contents tree
// ("Sommario"), the keyword index ("Indice") and the full-text search
// ("Trova"); on the right the page. Everything works from the keyboard:
// Alt+S, Alt+I, Alt+T choose the pane, F6 moves between pane and page,
// Alt+Left and Alt+Right go back and forward, Alt+Home to the start page,
// Ctrl+P prints the page, Esc closes the window.
//
// One viewer per help file; it owns the open help file and is deleted when
// closed. It belongs to no window, so a modal dialog does not block it.

#include <QUrl>
#include <QWidget>
#include <memory>

class DocumentoGuida;
class PaginaGuida;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QModelIndex;
class QTabWidget;
class QTreeView;
struct QHelpLink;

class FrmGuida : public QWidget {
  Q_OBJECT
 public:
  // Null with the reason when the help file cannot be opened.
  static FrmGuida* Apri(const QString& qch, QString* errore);
  ~FrmGuida() override;

  const DocumentoGuida& Documento() const { return *m_documento; }

  // Shows, raises and activates the window.
  void Porta();
  // The page of a topic number; a number the help does not know gives a page
  // that says so (false).
  bool MostraArgomento(quint32 argomento);
  // A page by its path inside the help; the empty path is the start page.
  bool MostraPagina(const QString& percorso);
  void MostraUrl(const QUrl& url);
  void MostraSommario();
  void MostraIndice(const QString& parola = {});
  void MostraTrova(const QString& testo = {}, bool esegui = false);
  // Several pages for one entry: the user picks one (the first without asking
  // when `chiedi` is false).
  void MostraUnaDi(const QList<QHelpLink>& pagine, bool chiedi = true);
  QUrl PaginaCorrente() const;

  // Controls, for the tests.
  QTabWidget* Pannelli() const { return m_pannelli; }
  QTreeView* Sommario() const { return m_sommario; }
  QListView* Indice() const { return m_indice; }
  QLineEdit* ParolaIndice() const { return m_parola; }
  QLineEdit* TestoTrova() const { return m_testo; }
  QListWidget* Risultati() const { return m_risultati; }
  QLabel* StatoTrova() const { return m_stato; }
  PaginaGuida* Pagina() const { return m_pagina; }
  // The search index is being built.
  bool Indicizzazione() const { return m_indicizza; }

 Q_SIGNALS:
  void RicercaFinita(int risultati);
  void PaginaCambiata(const QUrl& url);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  explicit FrmGuida(std::unique_ptr<DocumentoGuida> documento);
  void CreaControlli();
  void CreaAzioni();
  void Cerca(const QString& testo);
  void RicercaConclusa(int risultati);
  void ApriVoceIndice(const QModelIndex& indice);
  void SincronizzaSommario(const QUrl& url);
  void AggiornaTitolo();
  void FuocoNelPannello();
  void Stampa();

  std::unique_ptr<DocumentoGuida> m_documento;
  QTabWidget* m_pannelli = nullptr;
  QTreeView* m_sommario = nullptr;
  QListView* m_indice = nullptr;
  QLineEdit* m_parola = nullptr;
  QLineEdit* m_testo = nullptr;
  QListWidget* m_risultati = nullptr;
  QLabel* m_stato = nullptr;
  PaginaGuida* m_pagina = nullptr;
  bool m_indicizza = false;
  bool m_sincronizza = false;  // moving the tree to the page shown
  QString m_inAttesa;          // a search typed while the index is built
  QString m_inCorso;           // the search the engine is running
  bool m_disturbata = false;   // the index was being rebuilt while it ran
};
