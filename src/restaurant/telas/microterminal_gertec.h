// The Gertec micro-terminals' driver (`TMicroTerminalGertec`, never shown):
// the terminals' server started with the form; each key or finished edit
// string of a terminal runs one step of that terminal's dialogue (waiter
// password, table, products with a note code and quantity, pending items,
// pre-bill, pizza by slices), drawn on its 2x20 display.
//
// A screen shown for a while holds only its terminal: the next screen comes
// from the form's timer once `Relogio` passed the time, and what the waiter
// types meanwhile waits for it; the other terminals and the hall go on.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

struct TEstTermPreConta {
  QString ipterminal, impressora, precontapapel;
};

struct TEstCharArmazenados {
  int NumeroTerminal = 0;
  QString Entrada, Garcom, Mesa, Produto, Descricao, Grupo, Unidade, Quantidade, Observacao, CodigoObs,
      DescricaoObs;
  int Pessoas = 0;
  QString Senha;
  int Estado = 0, Modo = 0;
  QString EnderecoTerminal, ImpressoraPreConta, PapelPreConta;
  int Pizza = 0;
  QString FatiasPizza, FatiasSabor;
  double PrecoPizza = 0;
  // The code as shown on the display.
  QString CodigoMostrado;
  // Items this terminal posted in its current order (taken back by "0").
  QList<qint64> RecnosPedido;
  // A screen held until this moment, what follows it, and the events that
  // came meanwhile (WParam and the key or edit text).
  qint64 RetidoAte = 0;
  std::function<void()> Depois;
  std::deque<std::pair<int, QByteArray>> Pendentes;
};

class TMicroTerminalGertec : public QWidget {
public:
  explicit TMicroTerminalGertec(QWidget* pai = nullptr);
  ~TMicroTerminalGertec() override;

  // 256 records, one per number the server knows.
  std::vector<TEstCharArmazenados> Terminais;
  TEstTermPreConta TermPreConta;
  QTimer* TimerServidor;
  std::function<qint64()> Relogio;
  bool ServidorIniciado = false;

  void FormCreate();
  // One notification of the server (WParam 29 key, 45 edit string; the
  // terminal in the low 16 bits of LParam).
  void WndProc(int wparam, int lparam);
  // The server's queue and the held screens.
  void TimerServidorTimer();

  void gWrite(int terminal, const QString& texto);
  void gWriteLN(int terminal, const QString& texto);
  void LimpaRecordCharTerm(int terminal);
  QString IpDoTerminal(int terminal);
  static QString FiltraCaractere(const QString& texto);
  void VerificaSeTerminalEhPreConta(const QString& endereco, TEstTermPreConta& r);
  bool VerificarSeExisteItemParaImpressao(int terminal);
  void ApagarItensPendentesMesa(int terminal);

private:
  TEstCharArmazenados& r(int t) { return Terminais[size_t(t)]; }
  void evento(int t, int wparam, const QByteArray& dados);
  void passo(int t, int wparam, const QByteArray& dados);
  // Screen of two lines (line 2 empty: none), cursor at (linha, coluna).
  void tela(int t, const QString& l1, const QString& l2, int linha, int coluna);
  // The current screen held `ms`, then `depois`.
  void reter(int t, int ms, std::function<void()> depois);
  void iniciarEdicao(int t);
  void telaSenha(int t);
  void telaMesa(int t);
  void telaProduto(int t, bool curta = false);
  void linhaProduto(int t, const QString& prefixo, const QString& sufixo);
  void boasVindas(int t);
  void imprimirPedido(int t, bool ignorarErros);
  void tecla(int t, char k, const QByteArray& buffer);
  void enter(int t);
  // Esc, or "1" on pending items: the kitchen order printed (errors
  // ignored), back to the password, the order's texts cleared.
  void encerrarPedido(int t);
  void estrela(int t);
  void senha(int t);
  void estadoMesa(int t);
  // Product lookups; with `pizza` the pizza product's (state 10).
  void resolverProduto(int t, bool pizza);
  void quantidade(int t);
  void preConta(int t);
  // The slices typed (true) or the refusal shown and held.
  bool fatiasAceitas(int t, QString& fatias);
  void fatiasPizza(int t);
  void sabor(int t);
  void fatiasSabor(int t);
  void confirmarPizza(int t);
  bool lancar(int t, const QString& codigo, const QString& qtde, const QString& obs, double preco);
};

extern QPointer<TMicroTerminalGertec> MicroTerminalGertec;
