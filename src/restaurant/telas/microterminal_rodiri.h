// The Rodiri micro-terminal drivers: "Acessa Terminal TCP-IP"
// (`TROdiriTcpIp`, the concentrator over TCP) and "Acessa Terminal RS - 485"
// (`TMicroTerminal485`, over a serial line, terminals 0 to 4, the "Loja"
// wording, tables by company and sector, supplier codes, the product-on-table
// query). Every 10 ms each terminal takes one step of its dialogue: waiter
// password, table, product, quantity, kitchen note, confirmation; a
// confirmed item goes to the table's sale through the restaurant data module.
//
// A message the RS-485 terminals hold on their display holds that terminal
// only: its next screen comes with a later tick, the other terminals and the
// hall go on. The clock is `Relogio` (tests set their own).
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

class TROdiriTcpIp : public QWidget {
public:
  explicit TROdiriTcpIp(QWidget* pai = nullptr);
  ~TROdiriTcpIp() override;

  struct TSessaoTerminal {
    int Estado = -5;
    bool EntradaAtiva = false;
    QString Mascara;
    int Cursor = 1;
    QString Entrada, SenhaDigitada, MesaDigitada, ProdutoDigitado, QuantidadeDigitada, ObsDigitada, Confirmacao;
    QString NomeGarcom, MesaAceita, ProdutoAceito, QuantidadeAceita, Observacao, DescricaoProduto;
    QByteArray SaidaSerial;
    int ProximoSerial = 1, FimSerial = 1;
    // The table-items listing this terminal asked for, and the company and
    // sector of the table it checked last.
    QStringList ListaMesa;
    int LinhaAtual = 0;
    QString EmpresaMesa, SetorMesa;
    // A message held on the display until this moment (ms of `Relogio`).
    qint64 RetidoAte = 0;
  };

  QTimer* TimerLancamento;
  std::array<TSessaoTerminal, 32> Sessao;
  int TerminalAtual = 0;
  char UltimaTecla = 0;
  // Milliseconds of a steady clock.
  std::function<qint64()> Relogio;

  void FormCreate();
  void Ginicia();
  void TimerLancamentoTimer();
  // The highest terminal served.
  int UltimoTerminal() const;

  // Masked fields of the current terminal.
  void IniciaCampo(const QString& mascara);
  bool LeCampo();
  void AlinhaDecimal();

  int TestaSenha(const QString& texto);
  int TestaMesa(const QString& texto);
  int TestaQuantidade(const QString& texto);
  void ChecaDados();
  void ProcuraMesa(const QString& mesa);
  void SituacaoEscolhida(const QString& tecla);
  void ProcuraProdutoMesa(const QString& mesa, const QString& texto);

protected:
  // The RS-485 form.
  TROdiriTcpIp(QWidget* pai, bool rs485);
  void closeEvent(QCloseEvent* e) override;

private:
  bool m_rs485;
  TSessaoTerminal& s() { return Sessao[size_t(TerminalAtual)]; }
  bool loja() const;
  void passo();
  void prompt(const QString& texto, const QString& mascara);
  // A refusal shown on the current terminal: written 20 times (TCP), or once
  // and held for `ms` (RS-485; `cursorZero` false: the cursor not moved).
  void mensagem(const QString& texto, int ms = 1000, bool cursorZero = true);
  void comandoProduto(const QString& texto);
  void lancar();
  void enviaSerial();
  QString empresaDaMesa() const;
  void mostrarLinha();
};

class TMicroTerminal485 : public TROdiriTcpIp {
public:
  explicit TMicroTerminal485(QWidget* pai = nullptr);
};

extern QPointer<TROdiriTcpIp> ROdiriTcpIp;
extern QPointer<TMicroTerminal485> MicroTerminal485;
