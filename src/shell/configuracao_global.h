// The configuration window ("Configuração Global"): the workstation's row of
// `configgrl`, the company row of `configgeral` and the single-row module
// tables, edited page by page. The pages are added by data: every node of the
// navigation tree names a page, and a page's controls come from the builder
// registered for it (RegistrarPaginaConfiguracao); a node without a builder
// shows an empty page.
#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <functional>
#include <vector>

#include "platform/banco.h"
#include "shell/configuracao_global_regras.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TConfiguracaoGlobal;

// A page's builder: adds its controls to the page (a form layout is ready).
using MontagemPagina = std::function<void(TConfiguracaoGlobal& janela, QWidget* pagina, QFormLayout* formulario)>;
// Registers the builder of the page of a node caption.
void RegistrarPaginaConfiguracao(const QString& no, MontagemPagina montar);

class TConfiguracaoGlobal : public QDialog {
  Q_OBJECT
public:
  explicit TConfiguracaoGlobal(QWidget* parent = nullptr);
  ~TConfiguracaoGlobal() override;

  // The picture that receives the company logo when the window closes.
  void MontaTela(QLabel* imagem = nullptr);
  // Creates, shows modally and frees the window (the main window's entry).
  static void Executar();
  // Replaces the modal run in the tests: drives the shown window.
  static std::function<void(TConfiguracaoGlobal&)> RoteiroExibir;

  // --- data sets (named after their tables) -----------------------------------
  TConsulta ConfigGeral, ConfigGrL, ConfigSped, ConfigIntegrax, ConfigOficina, ConfigKelvar, ConfigMelvora,
      ConfigProducao, ConfigTablet, ConfigLumeNegro, Contador;

  // --- frame ----------------------------------------------------------------
  QTreeWidget* tree;
  QStackedWidget* PgConfig;
  QComboBox* ComboPagina;
  QLabel* TituloPagina;
  QPushButton *GravarConfig, *Del, *Saida, *BtLocalizar;
  QLineEdit* EdBusca;
  QWidget* PnProgresso;
  QProgressBar* Progresso;
  QTreeWidget* TreeDirLocal = nullptr;
  QTreeWidget* TreeDirRede = nullptr;
  QComboBox* NomePais = nullptr;
  QComboBox* DbMaquina = nullptr;
  // The automatic-login password of the Kelvar module, shown in its stored form.
  QLineEdit* SenhaKelvar = nullptr;
  // The history-default buttons of a financial sub-page ("Custo Principal",
  // "Custo Secundário" and the caption-less one beside the history text).
  struct BotoesHistorico {
    QRadioButton* Principal = nullptr;
    QRadioButton* Secundario = nullptr;
    QRadioButton* Nenhum = nullptr;
  };
  BotoesHistorico HistoricoPagar, HistoricoReceber, HistoricoComissao;

  // --- behaviour --------------------------------------------------------------
  void AbrirArquivos();
  void treeChange(const QString& no);
  void ComboPaginaChange();
  void PgConfigChange();
  QString PaginaAtiva() const;
  QWidget* Pagina(const QString& nome) const;
  void BtLocalizarClick();
  void GravarConfigClick();
  // Writes a typed value into its data set, running the field's checks;
  // false (with the message shown) when the value is refused.
  bool DefinirCampo(TConsulta& dados, const QString& coluna, const QString& texto, QWidget* controle = nullptr);
  // Posts a data set: the checks before posting, the write and the change log.
  bool Postar(TConsulta& dados);
  bool EmEdicao(const TConsulta& dados) const { return m_editando.contains(dados.Name); }
  void DbMaquinaChange(const QString& maquina);
  void MontaTreeLocal();
  void MontaTreeRede();
  void TreeDirLocalDblClick(QTreeWidgetItem* no);
  void TreeDirRedeDblClick(QTreeWidgetItem* no);
  // The closing steps: the logo, the data sets and the configuration reload.
  void FormClose();
  // The window closes itself when another window of the program takes the
  // activation (a layout designer, say); the windows it opens for its own
  // fields (message box, drop-down list, search-and-pick, help, dialogs) do
  // not close it, nor does switching to another program.
  void FormDeactivate();

  // A data-aware edit, a combo of fixed choices and a lookup edit (the
  // drop-down list under it) bound to a column of a data set.
  QLineEdit* CampoTexto(QFormLayout* formulario, TConsulta& dados, const QString& coluna, const QString& rotulo);
  QComboBox* CampoLista(QFormLayout* formulario, TConsulta& dados, const QString& coluna, const QString& rotulo,
                        const QStringList& escolhas);
  QLineEdit* CampoPesquisa(QFormLayout* formulario, TConsulta& dados, const QString& coluna, const QString& rotulo,
                           const QString& tabela, const QString& colunaTabela, const QString& condicao = QString());
  // Leaving an edit whose hint names a lookup: a value that no row of that
  // table holds is refused (message, focus kept). True when accepted.
  bool SaidaDbEdit(QLineEdit* edit);
  // The value of a column of a data set's row.
  static QString Valor(const TConsulta& dados, const QString& coluna);

protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  struct Ligacao {
    TConsulta* Dados;
    QString Coluna;
    QPointer<QWidget> Controle;
  };
  std::vector<Ligacao> m_ligacoes;
  QSet<QString> m_editando;
  QMap<QString, QWidget*> m_paginas;
  ArvoreOpcoes m_arvoreLocal, m_arvoreRede;
  QPointer<QLabel> m_imagemLogo;
  bool m_fechado = false;

  TConexao* conexaoDe(const TConsulta& dados) const;
  void abrirTabela(TConsulta& dados, bool local);
  void carregarCampos();
  void montarPaginas();
  bool antesDePostar(TConsulta& dados);
  void montarArvore(QTreeWidget* arvore, ArvoreOpcoes& destino, TConsulta& dados, const QString& coluna, bool local);
  void trocarOpcao(QTreeWidget* arvore, ArvoreOpcoes& arvoreOpcoes, QTreeWidgetItem* no, const QString& tabela,
                   const QString& coluna, bool local);
};

// Installs the window behind the main window's configuration button.
void RegistrarConfiguracaoGlobal();
