/*
 * Runs the ordering dialogue of up to 256 keypad terminals, each with its own record in Terminais
 * and its step in Estado. A notification goes from WndProc through evento to passo; a finished
 * edit line goes on to senha, a key to tecla, and Enter to the handler of the current step. A 10
 * ms timer gives the PMTG library its turn and ends the holds set by reter, during which a message
 * stays on the display and input waits in Pendentes. Items are posted as soon as their quantity is
 * accepted, and RecnosPedido remembers them so that the waiter can still drop the current order.
 */
#include "restaurant/telas/microterminal_gertec.h"

#include <arpa/inet.h>

#include "platform/pmtg.h"
#include "restaurant/melv_arq.h"
#include "restaurant/modulo_restaurant.h"
#include "pos/regras/itens_caixa.h"  // CodigosComZeros
#include "restaurant/regras/microterminal_regras.h"
#include "restaurant/telas/form_restaurante.h"
#include "restaurant/telas/microterminal_comum.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

QPointer<TMicroTerminalGertec> MicroTerminalGertec;


namespace {

QString empresaGertec() { return FormProceda ? FormProceda->EmpresaPadrao.Text : QString(); }
QString caixaGertec() { return FormProceda ? FormProceda->NumeroCaixa.Text : QString(); }
// The configured maximum can only raise the limit: a setting of 500 still gives 100000.
double maximoGertec() { return std::max<double>(MelvoraQtdeMaximaItens, 100000); }

// Needs FormProceda to exist, unlike the two helpers above, which return an empty text without it.
QStringList redeGertec(const QString& sql, const QStringList& campos, const QVariantList& valores) {
  return PrimeiraLinhaTerminal(FormProceda->VarnelRede, sql, campos, valores);
}

// The typed quantity with its first "." as the decimal comma ("1" when empty).
QString textoQuantidadeGertec(const QString& entrada) {
  if (entrada.isEmpty()) return QStringLiteral("1");
  QString q = entrada;
  const qsizetype p = q.indexOf(QLatin1Char('.'));
  // "1.5" becomes "1,5"; a second point is left, so "1.2.3" becomes "1,2.3".
  if (p >= 0) q[p] = QLatin1Char(',');
  return q;
}

// Each screen line is 20 characters wide. "Prod:" fills 5 columns, so its callers put the cursor
// at column 6; "Sabor:" and "Fatia:" fill 6, so theirs use column 7.
const QString kTelaProdutoGertec = QStringLiteral("Prod:          Qt:  ");
const QString kTelaPizzaGertec = QStringLiteral("Prod:          Ft:  ");
const QString kTelaSaborGertec = QStringLiteral("Sabor:         Ft:  ");
const QString kTelaFatiaGertec = QStringLiteral("Fatia:         Ft:  ");

}  // namespace

// Terminais gets its 256 records here and is indexed by terminal number. The clock and the timer
// must exist before FormCreate, which starts the server and then the timer.
TMicroTerminalGertec::TMicroTerminalGertec(QWidget* pai) : QWidget(pai, Qt::Window), Terminais(256) {
  setObjectName(QStringLiteral("MicroTerminalGertec"));
  if (!MicroTerminalGertec) MicroTerminalGertec = this;
  Relogio = RelogioDosTerminais();
  TimerServidor = new QTimer(this);
  TimerServidor->setObjectName(QStringLiteral("TimerServidor"));
  TimerServidor->setInterval(10);
  connect(TimerServidor, &QTimer::timeout, this, [this] { TimerServidorTimer(); });
  FormCreate();
}

TMicroTerminalGertec::~TMicroTerminalGertec() {
  // The timer stops first, so that no tick works on a server already finished.
  TimerServidor->stop();
  mt_finishserver();
}

void TMicroTerminalGertec::FormCreate() {
  // The library's folder has to be set before the server is started.
  if (FormProceda) DefinirPastaPMTG(FormProceda->PastaPrograma());
  // The callback is handed to the library, so it holds a guarded pointer: a notification that
  // comes after the window is gone does nothing.
  QPointer<TMicroTerminalGertec> eu(this);
  const int r = mt_startserver(
      [eu](int wparam, int lparam) {
        if (eu) eu->WndProc(wparam, lparam);
      },
      0, 0);
  // Only a result of 1 counts as started. Otherwise the timer stays off and no terminal is served.
  ServidorIniciado = r == 1;
  if (!ServidorIniciado) {
    MostrarMensagem(QStringLiteral("Falha na Inicialização do Servidor"), QString(), QStringLiteral("OK"));
    return;
  }
  TimerServidor->start();
}

void TMicroTerminalGertec::TimerServidorTimer() {
  ProcessarPMTG();
  const qint64 agora = Relogio();
  for (int t = 0; t < int(Terminais.size()); ++t) {
    TEstCharArmazenados& x = r(t);
    // Zero means the terminal is not held; any other value is the clock time at which its hold
    // ends.
    if (x.RetidoAte == 0 || agora < x.RetidoAte) continue;
    // Cleared before the delayed step runs, because that step may call reter and set a new hold
    // that must survive.
    x.RetidoAte = 0;
    // The step is moved to a local variable, so a reter called inside it can store the next step
    // without overwriting the one that is running.
    if (auto depois = std::move(x.Depois)) {
      // A failure in one terminal's delayed step must not keep the loop from serving the others.
      try {
        depois();
      } catch (const std::exception&) {
      }
    }
    // Replays the input that arrived during the hold, in order. If one event starts a new hold the
    // loop stops and the rest waits for that hold to end.
    while (x.RetidoAte == 0 && !x.Pendentes.empty()) {
      const auto e = x.Pendentes.front();
      x.Pendentes.pop_front();
      evento(t, e.first, e.second);
    }
  }
}

// --- display and lookups -----------------------------------------------------------------

void TMicroTerminalGertec::gWrite(int terminal, const QString& texto) {
  mt_dispstr(terminal, texto.left(255).toLatin1().constData());
}

void TMicroTerminalGertec::gWriteLN(int terminal, const QString& texto) {
  // The carriage return and line feed come before the text, so it lands at the start of the next
  // line.
  mt_carret(terminal);
  mt_linefeed(terminal);
  gWrite(terminal, texto);
}

void TMicroTerminalGertec::LimpaRecordCharTerm(int terminal) {
  // Works on the display only. What was typed stays in Entrada until a handler clears it.
  mt_linefeed(terminal);
  mt_linefeed(terminal);
  mt_carret(terminal);
  mt_gotoxy(terminal, 1, 1);
}

QString TMicroTerminalGertec::IpDoTerminal(int terminal) {
  std::uint32_t lista[256] = {};
  mt_connectlist(lista);
  in_addr a{};
  a.s_addr = terminal >= 0 && terminal < 256 ? lista[terminal] : 0;
  return QString::fromLatin1(inet_ntoa(a));
}

QString TMicroTerminalGertec::FiltraCaractere(const QString& texto) {
  // Exactly one character is expected: an empty or longer text gives an empty result and so adds
  // nothing to the input.
  if (texto.size() != 1) return QString();
  const QChar c = texto.at(0);
  const bool aceito = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                      (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || QStringLiteral("/*+-.,").contains(c);
  return aceito ? texto : QString();
}

void TMicroTerminalGertec::VerificaSeTerminalEhPreConta(const QString& endereco, TEstTermPreConta& x) {
  const QStringList l = redeGertec(QStringLiteral("select ipterminal,impressora,precontapapel from termpreconta where "
                                            "ipterminal=:p0"),
                             {QStringLiteral("ipterminal"), QStringLiteral("impressora"), QStringLiteral("precontapapel")},
                             {endereco});
  // With no row x is left as it was, which is why passo empties it before the call.
  if (l.isEmpty()) return;
  x = {l.at(0), l.at(1), l.at(2)};
}

bool TMicroTerminalGertec::VerificarSeExisteItemParaImpressao(int t) {
  const QStringList venda =
      redeGertec(QStringLiteral("select numerovenda from mesas where mesa=:p0"), {QStringLiteral("numerovenda")}, {r(t).Mesa});
  // An item counts as unsent while converte is empty or null. The search covers the table's whole
  // sale, whoever posted the item, so it can find more than ApagarItensPendentesMesa would delete.
  return !redeGertec(QStringLiteral("select recno from vendadet where numero=:p0 and empresa=:p1 and "
                              "(converte='' or converte is null) limit 1"),
               {QStringLiteral("recno")}, {venda.value(0), empresaGertec()})
              .isEmpty();
}

void TMicroTerminalGertec::ApagarItensPendentesMesa(int t) {
  // Only what this terminal posted in its current order: another
  // terminal's or the hall's unsent items stay.
  if (GarantirMelvoraDb().ApagarItensTerminal(r(t).RecnosPedido) >= 0) r(t).RecnosPedido.clear();
}

// --- screens ---------------------------------------------------------------------------

void TMicroTerminalGertec::tela(int t, const QString& l1, const QString& l2, int linhaGertec, int coluna) {
  // The cursor is placed last because writing moves it; the keys typed next are echoed where it is
  // left. Estado is not touched here, so callers set the step themselves.
  LimpaRecordCharTerm(t);
  gWrite(t, l1);
  if (!l2.isEmpty()) gWriteLN(t, l2);
  mt_gotoxy(t, linhaGertec, coluna);
}

void TMicroTerminalGertec::reter(int t, int ms, std::function<void()> depois) {
  // At clock 12000 a hold of 500 ms ends at 12500. The minimum of 1 keeps a hold set at clock 0
  // from reading as "not held". A second call replaces both the time and the step of the first.
  r(t).RetidoAte = std::max<qint64>(1, Relogio() + ms);
  r(t).Depois = std::move(depois);
}

void TMicroTerminalGertec::iniciarEdicao(int t) {
  // The password is typed in the terminal's own line editing and arrives as one edit notification,
  // not key by key. A screen that asks for it must therefore come through here.
  r(t).Estado = 1;
  mt_seteditstring(t, "", 1, 1);
}

void TMicroTerminalGertec::telaSenha(int t) {
  tela(t, QStringLiteral("Senha do Garcom!    "), QString(), 2, 1);
  iniciarEdicao(t);
}

void TMicroTerminalGertec::boasVindas(int t) {
  tela(t, QStringLiteral("Seja bem vindo!     "), QString(), 1, 1);
  // Set at once, although the password screen and its line editing only come when the hold ends.
  r(t).Estado = 1;
  reter(t, 500, [this, t] { telaSenha(t); });
}

void TMicroTerminalGertec::telaMesa(int t) {
  // Modo 1 asks for a pre-bill and Modo 0 takes an order. The prompt "Informe a Mesa:" has 15
  // characters, hence the cursor at column 16.
  tela(t, r(t).Modo == 1 ? QStringLiteral("**** PRE-CONTA *****") : QStringLiteral("LANCAMENTO DE PEDIDO"),
       QStringLiteral("Informe a Mesa:     "), 2, 16);
}

void TMicroTerminalGertec::telaProduto(int t, bool curta) {
  tela(t, curta ? QStringLiteral("Prod:          Qt:") : kTelaProdutoGertec, QString(), 1, 6);
}

void TMicroTerminalGertec::linhaProduto(int t, const QString& prefixo, const QString& sufixo) {
  const TEstCharArmazenados& x = r(t);
  // For code "12" shown as "   12" the line is "Prod:   12 Qt:1", 15 characters long. The cursor
  // goes to column 15, on the suggested 1, so a typed quantity overwrites it. An observation ".3"
  // moves both two columns to the right.
  const QString l1 = prefixo + x.CodigoMostrado + (x.CodigoObs.isEmpty() ? QString() : "." + x.CodigoObs) + sufixo;
  tela(t, l1, x.Descricao.left(20), 1, int(l1.size()));
}

void TMicroTerminalGertec::imprimirPedido(int t, bool ignorarErros) {
  if (!TerminalImpAutomatica) return;
  // With errors not ignored an exception climbs to evento and ends the step there, so the caller's
  // next lines, such as the return to the password, do not run.
  if (!ignorarErros) {
    GarantirMelvoraDb().ImprimirProdutoTerminal(r(t).Mesa, r(t).Garcom, empresaGertec());
    return;
  }
  try {
    GarantirMelvoraDb().ImprimirProdutoTerminal(r(t).Mesa, r(t).Garcom, empresaGertec());
  } catch (const std::exception&) {
  }
}

bool TMicroTerminalGertec::lancar(int t, const QString& codigo, const QString& qtde, const QString& obs,
                                  double preco) {
  TMelvoraDb& db = GarantirMelvoraDb();
  if (!db.LancarVendaTerminal(r(t).Garcom, r(t).Mesa, codigo, qtde, obs, empresaGertec(), caixaGertec(), preco)) return false;
  // The new item's record number is read from RecnoMelvora straight after the posting, before
  // another posting can change it. ApagarItensPendentesMesa deletes by this list.
  r(t).RecnosPedido << FormProceda->RecnoMelvora.Text.toLongLong();
  return true;
}

// --- notifications -----------------------------------------------------------------------

void TMicroTerminalGertec::WndProc(int wparam, int lparam) {
  if (wparam != kNotificacaoTecla && wparam != kNotificacaoEdicao) return;
  // The low 16 bits carry the terminal number: 0x00010005 is terminal 5.
  const int t = lparam & 0xFFFF;
  // Numbers outside the server's list are no terminal of ours.
  if (t >= int(Terminais.size())) return;
  // Zeroed, so that the text ends at the first unused byte.
  char buffer[256] = {};
  if (wparam == kNotificacaoTecla)
    mt_getkey(t, buffer);
  else
    mt_geteditstring(t, buffer);
  const QByteArray dados(buffer);
  // The input was already fetched above, so the queue keeps the typed data itself and not just the
  // notice that something came.
  if (r(t).RetidoAte != 0) {
    r(t).Pendentes.emplace_back(wparam, dados);
    return;
  }
  evento(t, wparam, dados);
}

void TMicroTerminalGertec::evento(int t, int wparam, const QByteArray& dados) {
  try {
    passo(t, wparam, dados);
  } catch (const std::exception&) {
    // A database failure was told by the shared routines; the event ends
    // here and the terminal keeps the state it had reached.
  }
}

void TMicroTerminalGertec::passo(int t, int wparam, const QByteArray& dados) {
  TEstCharArmazenados& x = r(t);
  x.NumeroTerminal = t;
  // An edit notification is taken as a password whatever Estado says, and it ends here without the
  // pre-bill printer lookup below.
  if (wparam == kNotificacaoEdicao) {
    x.Entrada += QString::fromLatin1(dados);
    senha(t);
    return;
  }
  // A listed terminal is looked up once. One without a row keeps an empty address, so the query
  // runs again at each key.
  if (x.EnderecoTerminal.trimmed().isEmpty()) {
    // A fresh lookup each time: a terminal without a pre-bill printer never
    // takes the last one found for another.
    TermPreConta = {};
    VerificaSeTerminalEhPreConta(IpDoTerminal(t), TermPreConta);
    x.EnderecoTerminal = TermPreConta.ipterminal;
    x.ImpressoraPreConta = TermPreConta.impressora;
    x.PapelPreConta = TermPreConta.precontapapel;
  }
  // No data becomes character 0, which is neither echoed nor added to the input.
  tecla(t, dados.isEmpty() ? char(0) : dados.at(0), dados);
}

void TMicroTerminalGertec::tecla(int t, char k, const QByteArray& buffer) {
  TEstCharArmazenados& x = r(t);
  // The keys '*' and '/' are commands here and so do not reach Entrada from the keypad, although
  // FiltraCaractere would accept them.
  switch (k) {
    case '*':
      estrela(t);
      return;
    case 13:
      enter(t);
      return;
    case 8:
      mt_dispch(t, 8);
      // On an empty input this changes nothing.
      x.Entrada.chop(1);
      return;
    case 27:
      encerrarPedido(t);
      return;
    case '/':
      // What was ordered so far is printed before the switch to pre-bill mode, and a print failure
      // does not stop the switch.
      imprimirPedido(t, true);
      x.Modo = 1;
      telaMesa(t);
      x.Estado = 2;
      return;
    default:
      if (k != 0) mt_dispch(t, k);
      x.Entrada += FiltraCaractere(QString::fromLatin1(buffer));
      return;
  }
}

void TMicroTerminalGertec::encerrarPedido(int t) {
  TEstCharArmazenados& x = r(t);
  // Errors are ignored so that the terminal always gets back to the password and is free for the
  // next waiter.
  imprimirPedido(t, true);
  telaSenha(t);
  x.Produto.clear();
  x.Quantidade.clear();
  x.Observacao.clear();
  x.Modo = 0;
  // From here on the items belong to a closed order, and a later "delete pending" must not reach
  // them.
  x.RecnosPedido.clear();
}

void TMicroTerminalGertec::estrela(int t) {
  TEstCharArmazenados& x = r(t);
  // The star goes one step back: table to password, people to table, quantity to product without
  // posting. Steps not listed, among them those of the pizza, ignore it.
  switch (x.Estado) {
    case 1:
      boasVindas(t);
      break;
    case 2:
      telaSenha(t);
      break;
    case 4:
      // Leaving the product step with unsent items on the table first asks whether to print them;
      // step 5 takes the answer.
      if (VerificarSeExisteItemParaImpressao(t)) {
        tela(t, QStringLiteral("Imprimir pendentes  "), QStringLiteral("[0-Não] [1-Sim] [  ]"), 2, 18);
        x.Estado = 5;
      } else {
        x.Modo = 0;
        telaMesa(t);
        x.Estado = 2;
      }
      break;
    case 6:
      x.Modo = 1;
      telaMesa(t);
      x.Estado = 2;
      break;
    case 7:
      telaProduto(t);
      x.Estado = 4;
      break;
    default:
      break;
  }
}

void TMicroTerminalGertec::enter(int t) {
  TEstCharArmazenados& x = r(t);
  const QString entrada = x.Entrada;
  // Two points switch between pizza and ordinary entry, and are tested before the step so that
  // they work in any of them.
  if (entrada == QLatin1String("..")) {
    x.Entrada.clear();
    if (x.Pizza == 1) {
      telaProduto(t, true);
      x.Estado = 4;
      x.Pizza = 0;
    } else {
      tela(t, QStringLiteral("**** MODO PIZZA ****"), QString(), 1, 1);
      // Slices left from an unfinished pizza on this terminal would otherwise count towards the
      // new one.
      GarantirMelvoraDb().ApagarFatiasPizzaTerminal(IpDoTerminal(t));
      x.Pizza = 1;
      x.Estado = 10;
      reter(t, 800, [this, t] { tela(t, kTelaPizzaGertec, QString(), 1, 6); });
    }
    return;
  }
  // The steps are 0 idle, 2 table, 3 table already in pre-bill, 4 product, 5 print or delete
  // pending items, 6 number of people and 7 quantity; for a pizza, 10 product, 11 total slices, 12
  // flavour, 13 slices of the flavour and 14 confirmation. Step 1, the password, has no case
  // because it comes through line editing.
  switch (x.Estado) {
    case 0:
      if (entrada != QLatin1String("*")) boasVindas(t);
      break;
    case 2: {
      if (entrada.isEmpty() || entrada == QLatin1String("*")) break;
      const qint64 n = RotinasNumero::TextoParaInteiro(entrada);
      if (n < 1) {
        x.Mesa.clear();
        telaMesa(t);
        break;
      }
      // Tables are looked up with three digits, so a typed 7 becomes "007".
      x.Mesa = RotinasNumero::ZerosEsquerda(n, 3);
      estadoMesa(t);
      break;
    }
    case 3:
      if (entrada == QLatin1String("1")) {
        telaProduto(t);
        x.Estado = 4;
      } else if (entrada == QLatin1String("0")) {
        telaMesa(t);
        x.Estado = 2;
      }
      break;
    case 4:
      resolverProduto(t, false);
      break;
    case 5:
      if (entrada == QLatin1String("0")) {
        // Answer 0 deletes just what this terminal posted in the current order; answer 1 prints
        // and closes it. Another answer leaves the question open.
        ApagarItensPendentesMesa(t);
        tela(t, QStringLiteral("Itens Excluidos"), QString(), 2, 1);
        x.Estado = 2;
        x.Modo = 0;
        reter(t, 600, [this, t] { telaMesa(t); });
      } else if (entrada == QLatin1String("1")) {
        encerrarPedido(t);
      }
      break;
    case 6:
      if (entrada == QLatin1String("*")) break;
      x.Pessoas = int(RotinasNumero::TextoParaInteiro(entrada));
      // A refused count keeps step 6, so the number can be typed again.
      if (x.Pessoas < 1) {
        tela(t, MicroTerminal == QLatin1String("Gertec MT720") ? QStringLiteral("Qtd. invalida!      ")
                                                                 : QStringLiteral("Quantidade invalida!"),
             QString(), 2, 1);
      } else {
        preConta(t);
      }
      break;
    case 7:
      quantidade(t);
      break;
    case 10:
      resolverProduto(t, true);
      break;
    case 11:
      fatiasPizza(t);
      break;
    case 12:
      sabor(t);
      break;
    case 13:
      fatiasSabor(t);
      break;
    case 14:
      confirmarPizza(t);
      break;
    default:
      break;
  }
  // Cleared at the end because the handlers above read x.Entrada themselves.
  if (!x.Entrada.trimmed().isEmpty()) x.Entrada.clear();
}

void TMicroTerminalGertec::senha(int t) {
  TEstCharArmazenados& x = r(t);
  if (x.Entrada == QLatin1String("*")) return;
  // Enter alone ended the terminal's line editing: it starts again, or the
  // terminal would take no password until it reconnected.
  if (x.Entrada.isEmpty()) {
    // telaSenha draws the prompt and opens a new edit line.
    telaSenha(t);
    return;
  }
  x.Senha = x.Entrada;
  // Emptied before the lookup, or a wrong password would become the start of the next attempt.
  x.Entrada.clear();
  try {
    const QStringList g =
        redeGertec(QStringLiteral("select nome from vendedor where senha=:p0 limit 1"), {QStringLiteral("nome")}, {x.Senha});
    if (!g.isEmpty()) {
      x.Garcom = g.at(0);
      telaMesa(t);
      x.Estado = 2;
    } else {
      tela(t, QStringLiteral("Senha incorreta     "), QString(), 1, 1);
      reter(t, 500, [this, t] { telaSenha(t); });
    }
  } catch (const std::exception&) {
    // Handled here and not left to evento, which would end the step with the line editing closed
    // and no way to type again.
    telaSenha(t);
  }
}

void TMicroTerminalGertec::estadoMesa(int t) {
  TEstCharArmazenados& x = r(t);
  // The query selects two columns but only situacao is asked for, so it is the item at index 0.
  const QStringList m =
      redeGertec(QStringLiteral("select mesa,situacao from mesas where mesa=:p0"), {QStringLiteral("situacao")}, {x.Mesa});
  const QString situacao = m.value(0);
  if (m.isEmpty()) {
    tela(t, QStringLiteral("Mesa nao existe!    "), QString(), 1, 1);
    x.Mesa.clear();
    x.Estado = 2;
    reter(t, 600, [this, t] { telaMesa(t); });
    return;
  }
  // An idle table ("D": open, no order for a while) is a table in use.
  if (situacao == QLatin1String("F") || situacao == QLatin1String("I") || situacao == QLatin1String("D")) {
    // A table in use takes more items in order mode, or goes on to the number of people in
    // pre-bill mode.
    if (x.Modo == 0) {
      telaProduto(t, true);
      x.Estado = 4;
      // A new order begins: items from an earlier one can no longer be deleted from this terminal.
      x.RecnosPedido.clear();
    } else {
      tela(t, QStringLiteral("Qtd. de pessoas:    "), QString(), 2, 1);
      x.Estado = 6;
    }
  } else if (situacao == QLatin1String("L")) {
    if (x.Modo == 0) {
      telaProduto(t);
      x.Estado = 4;
      x.RecnosPedido.clear();
    } else {
      // A free table has nothing to bill, so pre-bill mode refuses it and asks for another.
      tela(t, QStringLiteral("A mesa esta livre!  "), QString(), 1, 1);
      x.Estado = 2;
      reter(t, 600, [this, t] { telaMesa(t); });
    }
  } else if (situacao == QLatin1String("C")) {
    if (x.Modo == 0) {
      // A table already in pre-bill takes new items only after the waiter confirms with 1 in step
      // 3.
      tela(t, QStringLiteral("Mesa em Pre-conta!  "), QStringLiteral("1-Continuar 0-Outra "), 2, 20);
      x.Estado = 3;
      x.RecnosPedido.clear();
    } else {
      tela(t, QStringLiteral("Qtd. de pessoas:    "), QString(), 2, 1);
      x.Estado = 6;
    }
  }
}

void TMicroTerminalGertec::resolverProduto(int t, bool pizza) {
  TEstCharArmazenados& x = r(t);
  const int estado = pizza ? 10 : 4;
  // Passed to reter after a refusal: when the message has been read it draws the entry screen
  // again and restores the step, 10 for a pizza and 4 otherwise.
  const auto voltar = [this, t, pizza, estado] {
    tela(t, pizza ? kTelaPizzaGertec : kTelaProdutoGertec, QString(), 1, 6);
    r(t).Estado = estado;
  };
  x.CodigoObs.clear();
  x.DescricaoObs.clear();
  x.Observacao.clear();
  const QString entrada = x.Entrada;
  QString produto = entrada;
  const qsizetype p = entrada.indexOf(QLatin1Char('.'));
  // "12.3" is product 12 with observation 3. A leading point is not a separator, so "." alone
  // stays whole and is recognised below as the end of the order.
  if (p >= 1) {
    produto = entrada.left(p);
    x.CodigoObs = entrada.mid(p + 1);
    x.DescricaoObs =
        redeGertec(QStringLiteral("select descricao from obscoz where codigo=:p0"), {QStringLiteral("descricao")}, {x.CodigoObs})
            .value(0);
    // An unknown observation refuses the whole entry, so no item is posted without the note the
    // waiter meant.
    if (x.DescricaoObs.trimmed().isEmpty()) {
      tela(t, QStringLiteral("Obs nao localizada  "), QStringLiteral("Tente novamente     "), 1, 1);
      x.Estado = estado;
      x.Entrada.clear();
      reter(t, 500, voltar);
      return;
    }
    x.Observacao = x.DescricaoObs;
  }
  if (entrada.isEmpty()) {
    tela(t, QStringLiteral("Atencao:"), QStringLiteral("Informa o produto"), 2, 20);
    x.Estado = estado;
    reter(t, 400, voltar);
    return;
  }
  if (entrada == QLatin1String(".")) {
    // Errors are let through here: if printing fails the step ends before the password screen, and
    // RecnosPedido still holds the order.
    imprimirPedido(t, false);
    telaSenha(t);
    x.RecnosPedido.clear();
    return;
  }
  // Tries the forms of the code that CodigosComZeros returns, and the first one found in the
  // company's stock wins.
  for (const QString& c : CodigosComZeros(produto)) {
    const QStringList e = redeGertec(QStringLiteral("select descricao,grupo,unidade from estoque where empresa=:p0 and codigo=:p1"),
                               {QStringLiteral("descricao"), QStringLiteral("grupo"), QStringLiteral("unidade")},
                               {empresaGertec(), c});
    if (e.isEmpty()) continue;
    x.Descricao = e.at(0);
    // For a pizza the group is kept, because sabor accepts only flavours of the same group.
    if (pizza) x.Grupo = e.at(1);
    x.Unidade = e.at(2);
    x.Produto = c;
    // Short codes are padded on the left to 5 columns; longer ones are shown whole.
    x.CodigoMostrado = c.rightJustified(5, QLatin1Char(' '));
    x.Estado = pizza ? 11 : 7;
    linhaProduto(t, QStringLiteral("Prod:"), pizza ? QStringLiteral(" Ft:1") : QStringLiteral(" Qt:1"));
    return;
  }
  // The supplier's code is tried only when no stock code matched, and exactly as it was typed.
  const QStringList f =
      redeGertec(QStringLiteral("select descricao,grupo,unidade from estoque where empresa=:p0 and codigofornecedor=:p1"),
           {QStringLiteral("descricao"), QStringLiteral("grupo"), QStringLiteral("unidade")}, {empresaGertec(), produto});
  if (!f.isEmpty()) {
    x.Descricao = f.at(0);
    x.Grupo = f.at(1);
    x.Unidade = f.at(2);
    x.Produto = produto;
    x.CodigoMostrado = produto;
    x.Estado = pizza ? 11 : 7;
    linhaProduto(t, QStringLiteral("Prod:"), pizza ? QStringLiteral(" Ft:1") : QStringLiteral(" Qt:1"));
    return;
  }
  tela(t, QStringLiteral("Prod. nao cadastrado"), QString(), 2, 1);
  x.Estado = estado;
  reter(t, 1000, voltar);
}

void TMicroTerminalGertec::quantidade(int t) {
  TEstCharArmazenados& x = r(t);
  const auto deNovo = [this, t] { linhaProduto(t, QStringLiteral("Prod:"), QStringLiteral(" Qt:1")); };
  try {
    // Enter alone means a quantity of 1, the value already shown on the line.
    const QString q = textoQuantidadeGertec(x.Entrada);
    const double v = RotinasNumero::TextoParaValor(q);
    if (v < 0) {
      tela(t, QStringLiteral("Qtd. negativa       "), QStringLiteral("Informar novamente"), 1, 1);
      reter(t, 1000, deNovo);
      return;
    }
    // For a unit sold whole a decimal comma is enough to refuse the quantity: "1,5" is rejected,
    // and so is "2,0".
    const bool inteira = !x.Unidade.isEmpty() && UnidadeInteira.contains(x.Unidade) && q.contains(QLatin1Char(','));
    if (v > maximoGertec() || inteira) {
      tela(t, QStringLiteral("Qtd. nao permitida  ") + q, QString(), 1, 1);
      reter(t, 1000, deNovo);
      return;
    }
    x.Quantidade = q;
    if (q != QLatin1String("*") && v > 0) {
      // Price 0 is what ordinary items pass; only a pizza may pass a price of its own.
      lancar(t, x.Produto, q, x.Observacao, 0);
      x.PrecoPizza = 0;
      telaProduto(t);
      // Back to the product step on the same table, so that items can follow one another without a
      // new password.
      x.Estado = 4;
      x.Produto.clear();
      x.Quantidade.clear();
      x.Observacao.clear();
    } else if (v == 0) {
      // Zero posts nothing: the line is shown again with 1 and the step stays at quantity.
      tela(t, QStringLiteral("Prod: ") + x.Produto + QStringLiteral(" Qt:1"), x.Descricao.left(20), 1, 16);
    }
  } catch (const std::exception&) {
    tela(t, QStringLiteral("Qtd. incorreta      "), QString(), 1, 1);
    reter(t, 1000, deNovo);
  }
}

void TMicroTerminalGertec::preConta(int t) {
  TEstCharArmazenados& x = r(t);
  const QString endereco = IpDoTerminal(t).trimmed();
  TMelvoraDb& db = GarantirMelvoraDb();
  // The request's trail in the event log: the terminal, then whether it is
  // one of the listed terminals (whose station prints the pre-bill).
  const auto registrar = [](const QString& texto) {
    if (FormProceda) FormProceda->RegistraLog(QStringLiteral("terminal"), texto);
  };
  registrar(QStringLiteral("1 - numero ip terminal [") + endereco + QLatin1Char(']'));
  const bool listado = !redeGertec(QStringLiteral("select recno from termpreconta where ipterminal=:p0"),
                             {QStringLiteral("recno")}, {endereco})
                            .isEmpty();
  registrar((listado ? QStringLiteral("2 - ip encontrato na tabela, [") : QStringLiteral("2 - sem Ip tabela, [")) +
            x.Mesa + QLatin1Char(']'));
  if (listado)
    db.CriaArqPreContaTerminal(endereco, x.Mesa, RotinasNumero::InteiroParaTexto(x.Pessoas), x.ImpressoraPreConta,
                               x.PapelPreConta);
  else
    db.CriarPreContaTerminal(x.Mesa, x.Pessoas, x.ImpressoraPreConta, x.PapelPreConta);
  if (MicroTerminal == QLatin1String("Gertec MT720"))
    tela(t, QStringLiteral("Pre-conta Impressa? "), QStringLiteral("Tecle ENTER         "), 2, 20);
  else
    tela(t, QStringLiteral("Pre-conta Impressa? Tecle ENTER!"), QString(), 2, 13);
  // Step 0 makes the ENTER asked for on the display lead to the welcome and then the password.
  x.Estado = 0;
  x.Modo = 0;
}

// --- pizza by slices ----------------------------------------------------------------------

bool TMicroTerminalGertec::fatiasAceitas(int t, QString& fatias) {
  // A refused count shows the product line again with 1 slice.
  const auto deNovo = [this, t, &fatias] {
    // This runs when the hold ends, after fatiasAceitas has returned, so the reference must
    // outlive the call. Callers pass FatiasPizza or FatiasSabor of the terminal's record, never a
    // local variable.
    fatias = QStringLiteral("1");
    linhaProduto(t, QStringLiteral("Prod:"), QStringLiteral(" Ft:1"));
  };
  const QString q = textoQuantidadeGertec(r(t).Entrada);
  const double v = RotinasNumero::TextoParaValor(q);
  if (v < 0) {
    tela(t, QStringLiteral("Qtd. negativa       "), QStringLiteral("Informar novamente"), 1, 1);
    reter(t, 1000, deNovo);
    return false;
  }
  if (v > maximoGertec()) {
    tela(t, QStringLiteral("Qtd. nao permitida  "), QStringLiteral("Informar novamente"), 1, 1);
    reter(t, 800, deNovo);
    return false;
  }
  // Stored as text with the decimal comma, the form TextoParaValor reads again in fatiasSabor.
  fatias = q;
  return true;
}

void TMicroTerminalGertec::fatiasPizza(int t) {
  TEstCharArmazenados& x = r(t);
  // On a refusal the step stays at 11 and the count is asked again.
  if (!fatiasAceitas(t, x.FatiasPizza)) return;
  tela(t, kTelaSaborGertec, QString(), 1, 7);
  x.Estado = 12;
  x.Entrada.clear();
}

void TMicroTerminalGertec::sabor(int t) {
  TEstCharArmazenados& x = r(t);
  x.CodigoObs.clear();
  x.DescricaoObs.clear();
  x.Observacao.clear();
  const auto telaFatia = [this, t] { tela(t, kTelaFatiaGertec, QString(), 1, 7); };
  if (x.Entrada.isEmpty()) {
    tela(t, QStringLiteral("Atencao:"), QStringLiteral("Informa o sabor"), 2, 20);
    reter(t, 400, telaFatia);
    return;
  }
  // A point alone does not end the order here: the flavour is still expected.
  if (x.Entrada == QLatin1String(".")) return;
  for (const QString& c : CodigosComZeros(x.Entrada)) {
    const QStringList e = redeGertec(QStringLiteral("select descricao,grupo,unidade from estoque where empresa=:p0 and codigo=:p1"),
                               {QStringLiteral("descricao"), QStringLiteral("grupo"), QStringLiteral("unidade")},
                               {empresaGertec(), c});
    if (e.isEmpty()) continue;
    x.Descricao = e.at(0);
    x.Unidade = e.at(2);
    // The group was set by the product chosen in step 10. A flavour of another group is refused
    // and the step stays at 12.
    if (e.at(1) != x.Grupo) {
      tela(t, QStringLiteral("  Grupo de Produto  "), QStringLiteral("   nao associado!   "), 1, 1);
      x.Entrada.clear();
      reter(t, 800, [this, t] { tela(t, kTelaSaborGertec, QString(), 1, 7); });
      return;
    }
    // Replaces the product of step 10 with the flavour, the code that fatiasSabor records with its
    // slices.
    x.Produto = c;
    x.CodigoMostrado = c.rightJustified(5, QLatin1Char(' '));
    x.Estado = 13;
    linhaProduto(t, QStringLiteral("Fatia:"), QStringLiteral(" Ft:1"));
    return;
  }
  tela(t, QStringLiteral("Prod. nao cadastrado"), QStringLiteral("nao associado a grupo"), 2, 1);
  x.Entrada.clear();
  reter(t, 1000, telaFatia);
}

void TMicroTerminalGertec::fatiasSabor(int t) {
  TEstCharArmazenados& x = r(t);
  if (!fatiasAceitas(t, x.FatiasSabor)) return;
  QString soma;
  GarantirMelvoraDb().LancarFatiasPizzaTerminal(IpDoTerminal(t), x.Produto, x.FatiasPizza, x.FatiasSabor, soma);
  x.Entrada.clear();
  const double agora = RotinasNumero::TextoParaValor(soma), total = RotinasNumero::TextoParaValor(x.FatiasPizza);
  // With 8 slices in all, flavours of 3 and 5 add up to 8 and lead to the confirmation. After the
  // 3 alone the next flavour is asked for, and a sum of 9 shows the excess message first.
  if (agora == total) {
    tela(t, QStringLiteral("Efetivar a pizza    "), QStringLiteral("agora? 1-Sim 0-Nao  "), 2, 20);
    x.Estado = 14;
    return;
  }
  x.Estado = 12;
  if (agora > total) {
    tela(t, QStringLiteral("Atencao:            "), QStringLiteral("Fatias excedente    "), 2, 20);
    reter(t, 800, [this, t] { tela(t, kTelaSaborGertec, QString(), 1, 7); });
    return;
  }
  tela(t, kTelaSaborGertec, QString(), 1, 7);
}

void TMicroTerminalGertec::confirmarPizza(int t) {
  TEstCharArmazenados& x = r(t);
  const QString endereco = IpDoTerminal(t);
  TMelvoraDb& db = GarantirMelvoraDb();
  if (x.Entrada == QLatin1String("0")) {
    // Nothing of the pizza was posted yet: only its composition goes.
    db.ApagarFatiasPizzaTerminal(endereco);
    tela(t, QStringLiteral("Sabores Excluidos   "), QString(), 2, 1);
    x.Modo = 0;
    x.Estado = 2;
    reter(t, 600, [this, t] { telaMesa(t); });
    return;
  }
  // Any answer other than 0 or 1 leaves the question waiting.
  if (x.Entrada != QLatin1String("1")) return;
  x.PrecoPizza = 0;
  TConsulta q(&FormProceda->Tmp);
  q.SetSQL(QStringLiteral("select recno,terminal,codigo,fatias,totalfatias from pizzaterm where terminal=:t order by recno"));
  q.ParamByName(QStringLiteral("t")) = endereco;
  q.Open();
  // With this option the whole pizza is charged at the price of its dearest flavour: flavours at
  // 30 and 42 are both posted at 42. Otherwise the price stays 0, as for an ordinary item.
  if (db.Form().Opcoes().MaiorValorPizza)
    for (q.First(); !q.Eof(); q.Next()) {
      const QStringList p = redeGertec(QStringLiteral("select precovenda from estoque where codigo=:p0"),
                                 {QStringLiteral("precovenda")}, {q.FieldByName(QStringLiteral("codigo")).AsString()});
      // The price is read as text with a decimal point, which is changed to the comma that
      // TextoParaValor takes.
      if (!p.isEmpty()) x.PrecoPizza = std::max(x.PrecoPizza, RotinasNumero::TextoParaValor(QString(p.at(0)).replace('.', ',')));
    }
  double soma = 0;
  const int linhas = q.RecordCount();
  int n = 0;
  // Goes back to the first row, since the price search above may have run to the end. Each flavour
  // is then posted as an item of its own, with its share of the pizza as the quantity.
  for (q.First(); !q.Eof(); q.Next()) {
    ++n;
    const double total = q.FieldByName(QStringLiteral("totalfatias")).AsFloat();
    // The share is cut to two decimals; a total of 0 gives 0 and avoids the division.
    double parte = RotinasNumero::TruncarValor(2, total == 0 ? 0 : q.FieldByName(QStringLiteral("fatias")).AsFloat() / total);
    soma += parte;
    // The last flavour takes what the cuts left over, so that the shares add up to 1. With three
    // flavours of one slice in 3, two get 0.33 and the last gets 1 - 0.99 + 0.33 = 0.34.
    if (n == linhas) parte = 1 - soma + parte;
    lancar(t, q.FieldByName(QStringLiteral("codigo")).AsString(), RotinasNumero::TextoGeral(RotinasNumero::Arredonda4(parte)),
           QString(), x.PrecoPizza);
  }
  x.PrecoPizza = 0;
  // Removed only after the postings, so that the next pizza on this terminal starts with no
  // slices.
  db.ApagarFatiasPizzaTerminal(endereco);
  tela(t, kTelaProdutoGertec, QString(), 1, 6);
  x.Estado = 4;
  x.Produto.clear();
  x.Quantidade.clear();
  x.Observacao.clear();
}
