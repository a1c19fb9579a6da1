// The pharmacy programme's authoriser (`TformFarmacia`, "Autorizador
// Farmácia Popular - SUS"): the request of the sale being keyed at the
// counter, its confirmation with the fiscal coupon and the payment split,
// the receipt with its linked receipt printed, and the refund and query of
// past requests. The counter and the register drive it through
// `ExecutarAcao` with an action word and the sale number.
#pragma once

#include <QDialog>
#include <QList>
#include <memory>

#include "shared/fim_da_janela.h"
#include "verticals/dados/farmacia_dados.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class ServicoSolicitacaoWS;
struct SolicitacaoDTO;
struct UsuarioFarmaciaDTO;

class TformFarmacia : public QDialog {
  Q_OBJECT
public:
  // `FormCreate`: reads the company's programme settings and sets the service up.
  explicit TformFarmacia(QWidget* parent = nullptr);
  ~TformFarmacia() override;

  // "ABRIR", "CONFIRMAR", "VINCULADO", "CANCELAR" in any case; other words
  // do nothing.
  void ExecutarAcao(const QString& acao, const QString& numero);
  // The next request code of the company and terminal.
  QString ProximoCodigoSolicitacao();

  QLabel* Titulo = nullptr;
  QTableWidget* Grade = nullptr;
  QPlainTextEdit* Mensagens = nullptr;
  QPushButton *btEnviaSolicitacao = nullptr, *btEstorno = nullptr, *btConsultar = nullptr, *BtAlterar = nullptr,
              *FiltroOff = nullptr, *BtGravar = nullptr, *BtSaida = nullptr;
  QWidget* PainelFiltro = nullptr;
  QLineEdit *EdCodigoAutorizacao = nullptr, *EdDataSolicitacao = nullptr, *EdCpfCliente = nullptr,
            *EdCodFornecedor = nullptr;
  QPushButton *BtFiltrar = nullptr, *BtFiltroCancelar = nullptr, *BtFiltroFechar = nullptr;

  void btEnviaSolicitacaoClick();
  void btEstornoClick();
  void btConsultarClick();
  void BtAlterarClick();
  void FiltroOffClick();
  void BtGravarClick();
  void BtSaidaClick();
  void BtFiltrarClick();
  void BtFiltroCancelarClick();

  // The rows on the list, as read.
  const QList<TLinhaFarmacia>& Linhas() const { return m_linhas; }

  void reject() override;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  enum class Modo { Solicitacao, Cancelamento };
  void abrir();
  void mostrarModal(Modo modo, const QList<TLinhaFarmacia>& linhas);
  SolicitacaoDTO montaSolicitacao(const TLinhaFarmacia& linha, const QDate& dataEstacao,
                                  const QList<TLinhaFarmacia>& linhas) const;
  void confirmar(const QString& numero);
  void vinculado(const QString& numero);
  void cancelar();
  bool confirmaRecebimento(const QList<TLinhaFarmacia>& linhas);
  void imprimirVinculado(const QString& numero, const QList<TLinhaFarmacia>& linhas);
  UsuarioFarmaciaDTO montaCredenciais();
  void mostrar(const QList<TLinhaFarmacia>& linhas);
  void mostrarLinha(int linha);
  void colunasValores(bool visiveis);
  TLinhaFarmacia linhaDaGrade(int linha) const;
  TChaveSolicitacao chave(const TLinhaFarmacia& linha) const;
  bool gravarLinha(int linha, bool avisar);
  void avancarColuna();
  void falhaDoServico(const std::exception& erro);
  bool podeFechar();
  TFarmaciaDados m_dados;
  TEmpresaFarmacia m_empresa;
  std::unique_ptr<ServicoSolicitacaoWS> m_servico;
  QList<TLinhaFarmacia> m_linhas;
  QString m_numero;
  Modo m_modo = Modo::Solicitacao;
  bool m_editaDevolvida = false;
  bool m_fechando = false;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
