// The register-table editor: one window that edits any of the small
// register tables (tax situations, PIS codes, SPED records, machines ...)
// in a grid. Each table has an entry (`EditarTributo`, ...) that resets the
// window, sets the buttons the user's rights offer and shows it, modal or
// not by the entry's mode. Rows are typed in the grid; Enter walks the
// columns and posts the row on the last one, leaving a changed row posts
// it, Esc cancels a change and, with nothing pending, closes the window.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

#include "tabelas/regras/valores_tabela.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TConexao;
class TConsulta;
struct TEntradaTabela;
struct TPaginaFiltro;

class TTabelasAdmin : public QDialog {
  Q_OBJECT
public:
  explicit TTabelasAdmin(QWidget* pai = nullptr);

  // Runs an entry on this fresh window with the caller's first argument;
  // returns once the window closed when it opens modally.
  void Editar(const TEntradaTabela& entrada, const QString& argumento);

  enum class Estado { Navegando, Editando, Inserindo };
  Estado EstadoAtual() const { return m_estado; }

  QLabel* Titulo = nullptr;
  QToolButton *Excluir = nullptr, *Incluir = nullptr, *Gravar = nullptr, *Imprimir = nullptr, *Alterar = nullptr,
              *Cancelar = nullptr, *Refresh = nullptr, *Sair = nullptr, *Filtro = nullptr, *BtClonar = nullptr,
              *BtGeraNumero = nullptr, *Bloqueio = nullptr, *Desbloqueio = nullptr;
  QTableWidget* Grid1 = nullptr;
  QTabWidget* Pg = nullptr;
  QWidget* PgMemo = nullptr;
  QPlainTextEdit* DbMemo = nullptr;

  // The filter panel: one page of fields for the table on screen.
  QFrame* PnFiltrar = nullptr;
  QLabel* LbFiltro = nullptr;
  QStackedWidget* PgFiltro = nullptr;
  QToolButton *SigaFiltrar = nullptr, *BtCancelar = nullptr, *SaidaFiltrarBordero = nullptr;

  // The filter panel's page of envelope numbers: the range to create and
  // the numbers of it that were there already.
  QWidget* PgEnvelope = nullptr;
  QLineEdit *NumeroInicial = nullptr, *NumeroFinal = nullptr;
  QPlainTextEdit* MemoNumeros = nullptr;

  // The clone panel of the raw-material kits: the target company (blank:
  // every company) and the company the raw materials are written off from.
  QFrame* PnClonar = nullptr;
  QLineEdit *EdClonarEmpresa = nullptr, *EdClonarEmpresaBaixa = nullptr;
  QToolButton *BtSigaClonar = nullptr, *BtSaidaClonar = nullptr;

  // The title last given to the table, its sort column and the filter in
  // force (empty, or " where " and its conditions).
  QString TituloAtual, OrdemAtual, FiltroAtual;

  // Resets the window for a new table.
  void Geral();
  // Binds the window to the table and shows it by the mode's rule.
  void DefineTabela(const QString& sql, const QString& janela, const QString& condicaoSql, const QString& modo,
                    const QString& titulo);

  void IncluirClick();
  // Posts the row being edited or inserted; false when refused or failed.
  bool GravarClick();
  void CancelarClick();
  void ExcluirClick();
  void AlterarClick();
  void RefreshClick();
  void Saida();

  // The filter panel (tabelas_admin_paineis.cpp): shown on the table's
  // page; "Siga" reopens the table with the filled fields' condition,
  // "Cancelar" drops the filter, "Esc" closes the panel.
  void FiltroClick();
  void SigaFiltrarClick();
  void BtCancelarClick();
  void SaidaFiltrarClick();
  // "&Preview": the table's listing in the report preview.
  void ImprimirClick();
  void ImpressaoGenerica(const QString& chave, TConsulta& dados);
  // "&Clonar" (the raw-material kits of a group of companies): the clone
  // panel; its "Siga" copies the current product's kit (one write).
  void BtClonarClick();
  // "Gerar Números" (envelopes): the filter panel on the range's page; its
  // "Siga" creates the numbers of the range that are missing.
  void BtGeraNumeroClick();
  // The active users: the selected user blocked ("S") or released (" ").
  void BloqueioClick();
  void DesbloqueioClick();
  void BtSigaClonarClick();

  // The rows on the screen: their count and a cell by column name.
  int Linhas() const;
  QString Celula(int linha, const QString& coluna) const;
  int ColunaDe(const QString& coluna) const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  friend class TDelegadoTabelasAdmin;
  struct Coluna {
    QString Nome;
    TipoColuna Tipo = TipoColuna::Texto;
    int Tamanho = 0;
  };
  bool carregar(const QString& sql, qint64 recnoAtual);
  void preencherLinha(int linha, const QStringList& valores, qint64 recno);
  void mostrarLinhaNaPagina();
  void marcarAlterada(int linha);
  void fecharEditorDaCelula();
  void enterNaGrade();
  void aoMudarLinha(int linha, int anterior);
  void ajustarBotoes();
  void ajustarTamanho();
  bool editavel(int linha) const;
  qint64 recnoDaLinha(int linha) const;
  TConexao* conexao() const;
  void montarPainelFiltro();
  void montarPainelClonar();
  void gerarNumeros();
  void bloquear(const QString& marca);
  QWidget* paginaFiltro(const TPaginaFiltro& pagina);
  QString tabelaAtual() const;

  const TEntradaTabela* m_entrada = nullptr;
  bool m_local = false;
  QString m_sql;
  std::vector<Coluna> m_colunas;  // the table's columns but recno
  std::vector<QStringList> m_originais;  // each row as read
  int m_linhaAtiva = -1;  // the row being edited or inserted
  int m_colunaMemo = -1;
  Estado m_estado = Estado::Navegando;
  bool m_preenchendo = false;
  bool m_podeAlterar = false, m_podeIncluir = false, m_podeExcluir = false, m_podeImprimir = false, m_podeGerarNumero = false;
};
