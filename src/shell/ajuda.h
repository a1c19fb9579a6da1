// The help window: the topics of the table `dicas` by context name, their
// cross references, a back trail, a search page with a tree of modules and
// topics, and, on the authoring workstation, the editing of the topics.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/banco.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

class THelpVarnel : public QWidget {
  Q_OBJECT
public:
  THelpVarnel();
  ~THelpVarnel() override;

  // Shows the help of a context, or the module's topic list when empty.
  void MontaHelp(const QString& contexto);

  // The identity (the hub's `InfoMaquina`) of the workstation where the
  // topics are written; empty: none. Read from the environment variable
  // VARNEL_ESTACAO_AUTORIA at start.
  static QString IdentidadeAutoria;
  bool EstacaoAutoria() const;

  // --- controls ------------------------------------------------------------
  QMenuBar* Menu;
  QMenu* MenuVejaTambem;
  QAction* VejaTambem[13];
  QAction* Voltar;
  QMenu* MenuImprimir;
  QTabWidget* Paginas;
  QWidget *PgAjuda, *PgMontagem, *PgPesquisa, *PgRegras;
  QLabel* TituloTopico;
  QTextEdit* Texto;
  QLineEdit* Busca;
  QTableWidget* ListaTopicos;
  QTreeWidget* Arvore;
  QTextEdit* TextoPesquisa;
  QTableWidget* GradeMontagem;

  // --- handlers ------------------------------------------------------------
  void VejaTambemClick(int i);
  void VoltarClick();
  void EntrarPesquisa();
  void TeclaBusca(const QString& texto);
  void ArvoreClick(QTreeWidgetItem* no);
  // Authoring: F3 in the master column picks the context of another topic.
  void F3Mestre();
  // Authoring: saves the grid row of the new or changed topic.
  void SalvarMontagem();

  QString Modulo() const { return m_modulo; }
  QString TopicoAtual() const;
  QString ContextoAtual() const;
  const QStringList& Trilha() const { return m_trilha; }
  int TopicosListados() const { return m_topicos.RecordCount(); }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  TConsulta m_topicos;
  QString m_modulo;
  QStringList m_trilha;
  bool m_montandoPesquisa = false;

  bool abrir(const QString& sql);
  void irPara(int linha);
  void moverTopico();
  void montarArvore();
  void prepararMontagem(const QString& contexto);
  void mostrarPaginasAutoria(bool mostrar);
};

// The help window of the running program (created on first use).
THelpVarnel* JanelaAjuda();
// Installs the window behind the hub's help routine.
void RegistrarAjuda();
