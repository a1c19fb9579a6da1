// The help window: the topics of the table `dicas` by context name, their
// cross references, a back trail, a search page with a tree of modules and
// topics, and, on the authoring workstation, the editing of the topics.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/banco.h"

class QAction;
class QLabel;
class TBarraTitulo;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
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
  // The title's close button (its picture changes under the mouse).
  QPushButton* FecharTitulo;
  TBarraTitulo* BarraTitulo;
  QTextEdit* Texto;
  QLineEdit* Busca;
  QTableWidget* ListaTopicos;
  QTreeWidget* Arvore;
  QTextEdit* TextoPesquisa;
  QTableWidget* GradeMontagem;
  // Authoring: the sort choice, the column search, the cross-reference page
  // and the buttons.
  QRadioButton *RbTudo, *RbGeral;
  QLabel* RotuloPesquisar;
  QLineEdit* Pesquisar;
  QTabWidget* AbasMontagem;
  QWidget* PgVejaTambem;
  QLineEdit* BuscaAssunto;
  QTableWidget* ListaAssuntos;
  QPlainTextEdit* MemoVejaTambem;
  QPushButton *BtIns, *BtCancelar, *BtExcluir, *BtSalvar, *BtEsc, *BtPreview, *BtCor, *BtFonte;

  // --- handlers ------------------------------------------------------------
  void VejaTambemClick(int i);
  void VoltarClick();
  void EntrarPesquisa();
  void TeclaBusca(const QString& texto);
  void ArvoreClick(QTreeWidgetItem* no);
  // Authoring: F3 in the master column picks the context of another topic.
  void F3Mestre();
  // Authoring: saves the grid row of the new or changed topic (with its
  // cross references and its text when changed).
  void SalvarMontagem();
  // Authoring: a title click sorts by its column; "Tudo"/"Geral" re-sort.
  void TituloClick(int coluna);
  void OrdenarMontagem();
  // Authoring: a cell click picks the column searched by "Pesquisar".
  void CelulaMontagemClick(int linha, int coluna);
  void PesquisarChange(const QString& texto);
  // Authoring, page "Veja Tambem": topics by context; a double click adds
  // the topic's title to the current topic's cross references.
  void BuscaAssuntoChange(const QString& texto);
  void AssuntoDblClick(int linha);
  void InsClick();
  void CancelarClick();
  void ExcluirClick();
  // Colour, or font name, size and style, of the selected text.
  void AplicarCor(const QColor& cor);
  void AplicarFonte(const QFont& fonte);
  // The prints of the "Imprimir" menu and the "&Preview" button, each a
  // column list previewed with its print button: the topic index, every
  // topic of the module, the topic in focus and the module's summary.
  enum class ImpressaoAjuda { Indice, TodosTopicos, TopicoEmFoco, ResumoModulo };
  void ImprimirClick(ImpressaoAjuda impressao);
  QString CampoOrdem() const { return m_campoOrdem; }
  QString CampoPesquisa() const;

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
  QString m_sqlAtual;
  QString m_campoOrdem = QStringLiteral("Contexto");
  int m_colunaOrdem = 0;
  int m_colunaPesquisa = -1;
  int m_linhaNova = -1;

  void preencherMontagem();
  bool reabrirNoRegistro(const QString& recno);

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
