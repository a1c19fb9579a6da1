// The tank register (`TTabelasLume`, global `TabelasLume`, "Tanque de
// Armazenamento - n Itens"): the tank list typed in a grid, the level of the
// tank under the cursor on a vertical gauge, its daily closings and its
// movement history by day. A saved name change reaches the tables that name
// the tank in the same write; a tank goes with its closings. The buttons
// follow the user's rights (`TanqueIncluir`, `TanqueExcluir`,
// `TanqueAlterar`, `TanqueImprimir`, `TanqueIncluirFechamento`,
// `TanqueExcluirFechamento`).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "fuel/dados/tanques_dados.h"
#include "shared/fim_da_janela.h"

class QLabel;
class QProgressBar;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TTabelasLume : public QWidget {
  Q_OBJECT
public:
  explicit TTabelasLume(QWidget* parent = nullptr);

  // Starts the screen afresh and shows it (also on an open screen).
  void Editartanque();
  void DefineTabela(const QString& titulo);
  void Geral();

  // Toolbar.
  void GravarClick();
  void CancelarClick();
  void RefreshClick();
  void ExcluirClick();
  void IncluirClick();
  void ImprimirClick();
  void Saida();
  // Closings page.
  void IncluirFechamentoClick();
  void ExcluirFechamentoClick();
  void SalvarFechamentoClick();
  // The row under the cursor moved (or the lower page changed).
  void Rolar();
  void DbgTabelaTitleClick(int coluna);

  // "Inclusão", "Alteração", "Gravado" or empty.
  QString Status() const;
  enum class Estado { Navegacao, Edicao, Insercao };
  Estado EstadoTanque() const { return m_estado; }
  // The Enter of the tank grid: one column right, on the last the row saved
  // and back to the first.
  void EnterNaGrade();

  QToolButton *BtSalvar = nullptr, *BtCancelar = nullptr, *BtRefresh = nullptr, *BtExcluir = nullptr,
              *BtIns = nullptr, *BtPreview = nullptr, *BtSaida = nullptr, *BtPaf = nullptr, *BtAlterar = nullptr;
  QToolButton *BtInsFechamento = nullptr, *BtExcluirFechamento = nullptr, *BtSalvarFechamento = nullptr;
  QTableWidget *DbgTabela = nullptr, *DbgFechamento = nullptr, *DbgHistorico = nullptr;
  QProgressBar* Medidor = nullptr;
  QTabWidget* Paginas = nullptr;
  QLabel* BarraStatus = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  TTanquesDados m_dados;
  std::vector<TTanque> m_tanques;
  std::vector<TFechamentoTanque> m_fechamentos;
  Estado m_estado = Estado::Navegacao;
  bool m_carregando = false, m_multiEmpresa = false;
  QString m_nomeAntigo, m_nomeNovo, m_ordem = QStringLiteral("recno");
  void carregar(qint64 recno = 0);
  void mostrarLinha(int linha, const TTanque& t);
  TTanque tanqueDaLinha(int linha) const;
  void celulaMudou(int linha, int coluna);
  bool iniciarEdicao(int linha);
  void esquecerNomes();
  void status(const QString& texto);
  void aplicarDireitos();
  void carregarFechamentos();
  void selecionarColuna(const QString& coluna);
  int colunaDe(const QString& campo) const;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

extern QPointer<TTabelasLume> TabelasLume;
