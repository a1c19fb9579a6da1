// The payment split dialog (`TPagamentoVenda`, global `PagamentoVenda`): the
// amount of one finished document becomes the instalments the ledger holds.
// The user picks a mode on a tab (cash, pre-dated, card, customer account),
// distributes it with F7 into the scratch table `pagartmp`, corrects or adds
// rows in the grid and posts them with F8 as ledger titles and, for
// receivables, cash rows, all in one transaction. Every sale screen, the
// movement document form, the workshop, the fuel screens and the organizer
// open it through `PagamentoMostrar`.
#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "payment/regras/planos_pagamento.h"
#include "platform/banco.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class TBotaoImagem;
class EscritaRede;

class TPagamentoVenda : public QDialog {
  Q_OBJECT
public:
  explicit TPagamentoVenda(QWidget* parent = nullptr);
  ~TPagamentoVenda() override;

  // The document row; the caller gives it its SQL before the call.
  TConsulta Os;
  TConsulta OsApoio;

  // Prepares the dialog for one document and shows it modally. Arguments 7,
  // 8 and 13 are not used.
  void PagamentoMostrar(const QString& empresa, const QString& documento, const QString& custoPrincipal,
                        const QString& custoSecundario, const QString& conta, const QString& forma,
                        const QString& texto1, const QString& texto2, const QString& modos, const QString& parte,
                        const QString& vendedor, const QDate& emissao, double valor, double descontoItens,
                        const QString& empresaTitulos, const QString& terminal);

  // F7: the rows of the active tab. False when a check stopped it.
  bool SigaPagamentoClick();
  // F8: posts every row; on success `PagamentoLancado` is "S" and the dialog
  // closes. False, with the dialog open and nothing written, otherwise.
  bool EnviarParaContasClick();
  // Grid commands: add a row, store the current row, delete or cancel it.
  void IncluirClick();
  bool GravarPagarClick();
  void ExcluirPagarClick();
  void SaidaPagamentoClick();
  // Leaving the discount fields: the value (checked against the limit, a
  // supervisor releasing what is above it) or the percentage of the gross
  // total becomes the document's discount, written at once.
  void DbDescontoExit();
  void DescontoPercentualExit();
  // The settlement of the current row with a percentage discount: the panel,
  // "Siga" (false when nothing was settled) and "Esc".
  void RealizarPagarClick();
  bool PagamentoDescontoSigaClick();
  void PagamentoDescontoSaidaClick();
  // F2 to F6: empties the rows and shows the tab (index of `TSForma`).
  void MudarAba(int indice);

  // The on-screen calculator (modal), the help topic "COMOUSAR" and the
  // calendar for `DataContagem` beside its picture.
  void CalculadoraClick();
  void BtHelpClick();
  void Image8Click();
  // Entering a field with a drop-down search opens it under the field, and
  // so does Down in it; false for a field without one.
  bool CampoEntrada(QLineEdit* campo);

  // The modal show of `PagamentoMostrar` (tests replace it).
  std::function<void()> MostrarModal;
  // A check the caller runs inside F8's write, before the titles go in: it
  // throws ErroBanco to refuse, and nothing is written.
  std::function<void(EscritaRede&)> ConferirNaGravacao;
  // What the caller prints of the rows F8 is about to write, once every
  // check passed and before anything is written (a fiscal coupon of the
  // document): false stops F8 with nothing written and the dialog open.
  std::function<bool(const std::vector<TParcela>&)> AntesDaGravacao;

  bool ModoReceber() const { return m_receber; }

  QTabWidget* TSForma = nullptr;
  QWidget *PgaVista = nullptr, *PgPreDatado = nullptr, *PgCartaoPre = nullptr, *PgContaCliente = nullptr,
          *PgMultiplo = nullptr;
  QLineEdit *CbForma = nullptr, *ChequeBanco = nullptr;
  QLineEdit *DataEntrada = nullptr, *Entrada = nullptr, *CbFormaEntrada = nullptr, *DataContagem = nullptr,
            *Frequencia = nullptr, *QtdeParcelas = nullptr, *juros = nullptr, *CbFormaParcela = nullptr;
  QLineEdit* P[6] = {};
  QCheckBox* IncrementarMes = nullptr;
  QLineEdit *DataEntradaCartao = nullptr, *ValorEntradaCartao = nullptr, *CartaoPreEntrada = nullptr,
            *NomeCartaoPre = nullptr, *NumeroCartaoPre = nullptr, *DataContagemCartao = nullptr;
  QLineEdit* CartaoP[6] = {};
  QLineEdit *CCFantasia = nullptr, *CCSaldo = nullptr, *CCCredito = nullptr, *CCDia = nullptr, *CbFormaCc = nullptr;
  QLineEdit* Pagamento[4] = {};
  QLineEdit *CbPrincipal = nullptr, *CbSecundario = nullptr, *CbConta = nullptr, *DbDesconto = nullptr,
            *DescontoPercentual = nullptr, *ValorTotal = nullptr, *DataEmissao = nullptr, *EdMelhorDia = nullptr,
            *Total = nullptr;
  QTableWidget* DbgPagar = nullptr;
  QPlainTextEdit* Historico = nullptr;
  QPushButton *SigaPagamento = nullptr, *EnviarParaContas = nullptr, *Incluir = nullptr, *ExcluirPagar = nullptr,
              *GravarPagar = nullptr, *RealizarPagar = nullptr;
  // The calculator, help and exit pictures, and the calendar picture of the
  // first count date.
  QToolButton *Calculadora = nullptr, *BtHelp = nullptr, *SaidaPagamento = nullptr, *Image8 = nullptr;
  QLabel* Status[4] = {};
  QFrame* PnPagamentoDesconto = nullptr;
  QLineEdit* EdPagamentoDesconto = nullptr;
  QPlainTextEdit* PagamentoDescontoHistorico = nullptr;
  QPushButton *PagamentoDescontoSiga = nullptr, *PagamentoDescontoSaida = nullptr;
  // The session's gradient stretched behind the whole dialog.
  QLabel* ImFundo = nullptr;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // From the issue date (where a page change leaves the keys) the next field
  // is the shown page's first, and back from that field the issue date.
  bool focusNextPrevChild(bool proximo) override;

private:
  // Arguments and document of this call.
  QString m_empresa, m_empresaTitulos, m_terminal, m_vendedor, m_parte, m_documentoArgumento;
  double m_descontoItens = 0;
  QString m_numero, m_empresaDocumento, m_nf, m_tipoDocumento;
  double m_total = 0, m_descontoTotal = 0, m_totalBruto = 0;
  bool m_organizador = false;
  bool m_receber = true;
  qint64 m_recnoContaAberta = 0;
  QString m_documentoLembrado;
  bool m_inclusao = false;
  // Enter is moving the focus on (the field it reaches was not chosen by
  // the user's Tab or click).
  bool m_seguindoComEnter = false;
  QList<TBotaoImagem*> m_figuras;
  std::vector<TParcela> m_linhas;

  void montarTela();
  void lerDocumento();
  void carregarParte();
  void recarregarGrade();
  void esvaziar();
  void abaMudou();
  // The shown page's first field in the Tab order (none on a page without).
  QWidget* primeiroDaPagina() const;
  bool gravarLinhas(const TResultadoPlano& plano);
  bool recusar(const TRecusaPlano& r);
  QWidget* campo(const QString& nome);
  TBasePlano base() const;
  TParcela linhaDaGrade(int linha) const;
  void escreverLinha(int linha, const TParcela& p);
  QString m_historicoCliente;
  // Writes the discount and the total (gross − discount) to the document
  // row; false (and the fields back) when the write failed.
  bool gravarDesconto(double desconto);
  // The supervisor's release of a discount above the limit; true when none
  // is needed or it was granted.
  bool liberarDesconto(double desconto);
  void focarAba(bool percentual);
  // F3 in the grid: the search of the current column fills it.
  void pesquisarColuna();
  QDate hoje() const;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern TPagamentoVenda* PagamentoVenda;
