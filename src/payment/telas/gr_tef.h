// The TEF form `TGrTef` ("Rotinas Genéricas Fiscais"): one card payment,
// cheque query or administrative function through the TEF clients' exchange
// files (platform/tef_troca.h), the card panel shown to the operator, the
// printing of the card receipt on the fiscal printer with the input block,
// the administrative panels and the recovery of a transaction left pending.
//
// Each user makes and owns its form: the register one for each card, the
// fiscal layer one for each card of a whole coupon, the fiscal functions one
// for the administrative panel, the recovery one for its check. A form keeps
// its transaction's state and its blocking form to itself, so that two forms
// alive at once never read or end each other's transaction.
//
// Files: gr_tef.cpp (form, exchange, transaction), gr_tef_impressao.cpp
// (receipt printing, input block), gr_tef_administrativa.cpp (administrative
// functions, recovery).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "payment/regras/tef_regras.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// Settings of the exchange. The pauses and waits default to the clients'
// needs; tests shorten them.
struct TAjustesTef {
  QString Raiz;  // root of the exchange folders; empty: the program folder
  int IntervaloConsultaMs = 2000;  // polling for the response
  int PausaPagamentoMs = 5000;     // after a payment, before the receipt
  int PausaCurtaMs = 300, PausaMediaMs = 500, PausaLongaMs = 1000;
  int PausaGerenciadorMs = 3000;   // after "manager not active" (dial)
  int PausaSotechMs = 4000;        // after "manager not active" (Sotech)
  int LimiteGerenciadorMs = 5000;  // the dial manager's answer to ATV
  int LimiteNaoConfirmacaoMs = 30000;  // the recovery's wait for an answer
  int LimiteRespostaMs = 0;        // a transaction's response; 0: no limit
  int LimiteImpressoraMs = 0;      // the printer back after an abandon; 0: no limit
  int RepeticoesGerenciador = 0;   // repeated manager checks; 0: until it answers
  // Milliseconds of a steady clock; empty: the machine's.
  std::function<qint64()> RelogioMs;
  // Whether a process of that name runs (compared without letter case);
  // empty: the machine's process list.
  std::function<bool(const QString&)> ProcessoAtivo;
};
TAjustesTef& AjustesTef();

// The state of a form's transaction: its identification, the mode, the
// receipt and the last response the form read.
struct TEstadoTef {
  QString IdentificacaoTef;
  bool ModoAdministrativoTef = false;
  QStringList LinhasComprovanteTef;
  int QtdeLinhasTef = 0;
  TRespostaTef Resposta;   // the last response read
  QString ValorResposta;   // its amount text
};

// The cancellation mode of the program run: "CANC" once the alternative
// panel's cancellation was used; every administrative request after it asks
// for a cancellation.
QString& CancelamentoTef();

class TGrTefBloqueio;

class TGrTef : public QWidget {
  Q_OBJECT
public:
  explicit TGrTef(QWidget* parent = nullptr);
  ~TGrTef() override;

  // --- state of the transaction in progress ------------------------------
  TEstadoTef Estado;
  QLineEdit *EdNomeRede, *NCupom, *ValorVenda, *EdNumeroTransacao;
  QPlainTextEdit *msgoperador, *msgcliente;
  QStringList TEFBuffer, TEFCupom;  // raw response lines, receipt lines
  QComboBox* moeda;
  QTimer* TimerTef;
  // --- card panel ------------------------------------------------------------
  QFrame* PnVendaCartao;
  QLabel* PnTitVendaCartao;
  QFrame *MensagemDados, *MensagemCliente, *MensagemOperador, *PnBotoes;
  QLabel *LbDocumento, *LbRede, *LbTransacao, *LbValorVenda, *LbMensagemCliente, *LbMensagemOperador;
  QPushButton* ButOK;
  // --- administrative panels ----------------------------------------------------
  QFrame* PnAdmTEF;
  QPushButton *AdminTEFTecBan, *AdminCancHiperTEF, *AdminTEF_Visa_RedeCard, *SaidaTef;
  QFrame* PnAdmTefSotech;
  QPushButton *ReimpressaoSotech, *CancalamentoSotech, *SaidaSotech;
  QString ModoSotech;

  // --- the exchange and the transaction (gr_tef.cpp) ------------------------------
  // True when the TEF manager answers (by `TipoTef`).
  bool TefNoAr();
  // The check repeated until the manager answers (or the set number of
  // times); false when it never did.
  bool TefNoArRepetido();
  // One card payment ("Pagamento") or administrative function ("ADM") on
  // this form. True: approved, with the receipt in `LinhasComprovanteTef`.
  // A payment not approved ends the calling operation silently (EAbort) after
  // telling the operator; a manager that does not answer gives false.
  bool Transacao(const QString& Documento, QWidget* Forma, double Valor, const QString& Descricao,
                 const QString& Rede, const QString& Tipo);
  void GeraTransacaoCRT();
  void ConsultarChequeRedeCard();
  void ConsultarChequeTECBAN();
  bool LerRespostaTEF(const QString& Documento = QString());
  void GeraRespostaTEF();
  void GeraConfirmacao();
  void GeraNaoConfirmacao();
  void AtivaPnVendaCartao(const QString& Modo);
  void LimpaVariaveisTef();
  // Removes the exchange files and the kept answer; `manter`, a request
  // just written, stays for the client.
  void TefDeletaArqTef(const char* manter = nullptr);
  void TimerTefTimer();
  void ButOKClick();

  // --- receipt printing (gr_tef_impressao.cpp) ----------------------------------
  bool ImprimeImagemTEF(const QString& FormaPagamento, const QString& NaoUsado, const QString& Cupom, double Valor,
                        bool NaoAbrir, bool ManterAberto, bool Abrir, const QString& Tipo);
  // The input block while the receipt prints: on, this program's keyboard
  // and mouse input is held back, the cursor hidden and this form's blocking
  // form shown; off, the input queued meanwhile is discarded and the
  // blocking form freed. A form freed with its block on takes it off.
  void BloqueiaEntrada(bool Ativar);
  // The blocking form while this form's block is on; null otherwise.
  TGrTefBloqueio* Bloqueio() const { return m_bloqueio.get(); }

  // --- administrative functions and recovery (gr_tef_administrativa.cpp) ----------
  // Shows the administrative panel modally (through `MostrarModal` when set).
  int executar();
  std::function<void()> MostrarModal;
  void GeraAdministrativa();
  void GeraCancelamentoTEF(const QString& Identificacao, const QString& Documento, const QString& Rede,
                           const QString& Nsu, const QString& Data, const QString& Hora, double Valor);
  bool verificarcancelamentoTEF(bool LimparVenda);
  void EfetuarNaoConfirmacaoTEF();
  // The other side of the recovery: a dial transaction answered but not
  // confirmed whose payment the fiscal coupon did take (the program stopped
  // after closing it) is confirmed from its kept answer. True when it ran
  // through (with or without something pending).
  bool ConfirmarPendenteTEF();
  void AdminTEF_Visa_RedeCardClick();
  void AdminCancHiperTEFClick();
  void actTecBanExecute();
  void SaidaCupomClick();
  void ReimpressaoSotechClick();
  void CancalamentoSotechClick();
  void AdminCancTEFClick();
  void AdminCancTEFHiperClick();
  void AdminCancTEFTecBanClick();

  // A file of the exchange (relative to the root) and one of the program folder.
  QString ArquivoTroca(const char* relativo) const;
  QString ArquivoLocal(const QString& nome) const;

protected:
  void keyPressEvent(QKeyEvent* evento) override;

private:
  bool m_abandonado = false, m_rodapeImpresso = false;
  bool m_copiaFeita = false;
  std::unique_ptr<TGrTefBloqueio> m_bloqueio;

  TDadosRequisicaoTef dados() const;
  void ligarTimer();
  void gravarMarcador();
  void esperarMarcador(int limiteMs);
  void novaIdentificacao();
  bool identificacaoDifere() const;
  // Writes a request as the local "intpos.001" and copies it to the folder.
  bool gravarRequisicao(const QStringList& linhas, const char* destino, bool substituir, bool apagarLocal);
  bool trocaBanese(double valor, QWidget* forma);
  // Receipt printing steps.
  bool imprimirLinha(const QString& linha, bool vinculado, bool ManterAberto, bool Abrir, const QString& forma,
                     const QString& cupom, double valor, bool& resultado);
  bool dialogoA(bool vinculado, bool ManterAberto, bool& resultado);
  bool dialogoB(bool ManterAberto, bool& resultado);
  void imprimirTexto(const QString& texto, bool vinculado);
  void montarTela();
};

// The blocking form of a card form's input block (`TGrTef::BloqueiaEntrada`):
// borderless, out of sight, taking every key.
class TGrTefBloqueio : public QWidget {
  Q_OBJECT
public:
  explicit TGrTefBloqueio(QWidget* parent = nullptr);
  ~TGrTefBloqueio() override;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
};

// Clears the register's sale in progress (`TBalcao.LimparDados`); set by the
// register's module. Unset: nothing to clear.
extern std::function<void()> LimparVendaTef;

// Sets the fiscal layer's pending-transaction check to the recovery, on a
// form made for the check alone: it reads the pending transaction from the
// exchange files, never from a form another window holds.
void LigarRecuperacaoTef();
// Sets the card payments of the fiscal layer's whole coupons to this form,
// one form made for each card (gr_tef_cupom.cpp).
void LigarCartaoTefCupom();
