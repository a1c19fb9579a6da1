/*
 * Polls a group of order terminals and walks each through a dialogue: password, table, product,
 * quantity, kitchen note, confirmation. A timer visits the terminals in turn, sets TerminalAtual
 * and lets passo() run one step on that terminal's session, so nothing here waits for a key.
 * Helpers take the terminal from TerminalAtual, which must therefore be set before they are
 * called. Checks such as TestaMesa return the next state, while ChecaDados and the item lists set
 * Estado themselves. The same code serves the TCP and the RS-485 link, with m_rs485 choosing the
 * texts, masks, queries and the way messages are shown.
 */
#include "restaurant/telas/microterminal_rodiri.h"

#include "restaurant/telas/microterminal_comum.h"

#include <QCloseEvent>

#include "platform/wtechlpt.h"
#include "restaurant/melv_arq.h"
#include "restaurant/modulo_restaurant.h"
#include "pos/regras/itens_caixa.h"  // CodigosComZeros
#include "restaurant/regras/microterminal_regras.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

// Both pointers turn null by themselves when their form is deleted, which WA_DeleteOnClose does on
// closing. Only the first live instance of each kind registers itself.
QPointer<TROdiriTcpIp> ROdiriTcpIp;
QPointer<TMicroTerminal485> MicroTerminal485;

namespace {

QString empresaRodiri() { return FormProceda ? FormProceda->EmpresaPadrao.Text : QString(); }

// Returns the values in the order of `campos`. Callers treat an empty list as no matching row, so
// they test isEmpty() before using at().
QStringList linhaRodiri(const QString& sql, const QStringList& campos, const QVariantList& valores) {
  return PrimeiraLinhaTerminal(FormProceda->VarnelRede, sql, campos, valores);
}

}  // namespace

TROdiriTcpIp::TROdiriTcpIp(QWidget* pai) : TROdiriTcpIp(pai, false) {}

// The clock and the timer must exist before FormCreate, because Ginicia starts the timer. The
// ticks themselves come only once the event loop runs.
TROdiriTcpIp::TROdiriTcpIp(QWidget* pai, bool rs485) : QWidget(pai, Qt::Window), m_rs485(rs485) {
  setObjectName(rs485 ? QStringLiteral("MicroTerminal485") : QStringLiteral("ROdiriTcpIp"));
  setWindowTitle(rs485 ? QStringLiteral("Acessa Terminal RS - 485") : QStringLiteral("Acessa Terminal TCP-IP"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (!rs485 && !ROdiriTcpIp) ROdiriTcpIp = this;
  Relogio = RelogioDosTerminais();
  TimerLancamento = new QTimer(this);
  TimerLancamento->setObjectName(QStringLiteral("TimerLancamento"));
  TimerLancamento->setInterval(10);
  connect(TimerLancamento, &QTimer::timeout, this, [this] { TimerLancamentoTimer(); });
  FormCreate();
}

// The base constructor has already run FormCreate by the time the pointer is set, so nothing
// called from there can rely on MicroTerminal485.
TMicroTerminal485::TMicroTerminal485(QWidget* pai) : TROdiriTcpIp(pai, true) {
  if (!MicroTerminal485) MicroTerminal485 = this;
}

TROdiriTcpIp::~TROdiriTcpIp() {
  TimerLancamento->stop();
  FecharWTech();
}

// Polling stops here already, since WA_DeleteOnClose deletes the form later through the event loop
// and ticks could still arrive in between.
void TROdiriTcpIp::closeEvent(QCloseEvent* e) {
  TimerLancamento->stop();
  e->accept();
}

// On RS-485 a failed start is swallowed and the form still opens; on TCP the exception leaves the
// constructor. If the failure comes before TimerLancamento->start(), no terminal is polled.
void TROdiriTcpIp::FormCreate() {
  try {
    Ginicia();
  } catch (const std::exception&) {
    if (!m_rs485) throw;
  }
}

// This is the highest index, not a count: the loops run up to and including it. RS-485 visits 0 to
// 4; on TCP a MicroTerminalQtde of 40 is cut to 31.
int TROdiriTcpIp::UltimoTerminal() const { return m_rs485 ? 4 : std::min(MicroTerminalQtde, 31); }

// The shop variant exists only on RS-485. Over TCP this is false whatever the profile, so the
// waiter wording and the kitchen note stay.
bool TROdiriTcpIp::loja() const { return m_rs485 && MelvoraPerfil == QLatin1String("Loja"); }

void TROdiriTcpIp::Ginicia() {
  if (FormProceda) FormProceda->Aviso(QStringLiteral("Tentando Abrir Comunicacão com o Concentrador"));
  if (FormProceda)
    DefinirPastaWTech(FormProceda->PastaPrograma(), m_rs485 ? TLigacaoWTech::Serial : TLigacaoWTech::Tcp);
  ConfigLpt(888, int(RotinasNumero::TextoParaInteiro(MicroTerminalTimeOut)));
  TimerLancamento->start();
  if (FormProceda) FormProceda->Aviso(QString());
  // State -5 makes the first tick draw the password prompt. Equal ProximoSerial and FimSerial mean
  // that no serial output is waiting.
  for (int t = 0; t <= UltimoTerminal(); ++t) {
    TSessaoTerminal& x = Sessao[size_t(t)];
    x.Estado = -5;
    x.Mascara.clear();
    x.Cursor = 1;
    x.EntradaAtiva = false;
    x.SaidaSerial.clear();
    x.ProximoSerial = x.FimSerial = 1;
    for (int i = 0; i < (m_rs485 ? 2 : 5); ++i) Dll_Clear(std::uint8_t(t));
  }
}

// Each tick gives a terminal at most one step. While a message is held neither passo() nor the
// serial output runs, so keys are not read: a 2000 ms hold set at clock 1000 ends when the clock
// reads 3000. An exception at terminal 2 leaves terminals 3 and up unvisited for that tick.
void TROdiriTcpIp::TimerLancamentoTimer() {
  for (int t = 0; t <= UltimoTerminal(); ++t) {
    TerminalAtual = t;
    // A held message keeps this terminal where it is; the others go on.
    if (s().RetidoAte > Relogio()) continue;
    s().RetidoAte = 0;
    try {
      enviaSerial();
      passo();
    } catch (const std::exception&) {
      // Reported by the shared lookups; the next tick starts again from
      // terminal 0.
      return;
    }
  }
}

// Positions count from 1 and FimSerial is one past the last byte: with 1 and 3, the bytes at
// indexes 0 and 1 go out. When Dll_Serial returns false the position is kept, so the same byte is
// tried again on the next tick.
void TROdiriTcpIp::enviaSerial() {
  TSessaoTerminal& x = s();
  while (x.ProximoSerial != x.FimSerial) {
    if (!Dll_Serial(std::uint8_t(TerminalAtual), std::uint8_t(x.SaidaSerial.at(x.ProximoSerial - 1)))) return;
    ++x.ProximoSerial;
  }
  x.SaidaSerial.clear();
  x.ProximoSerial = x.FimSerial = 1;
}

// --- masked fields --------------------------------------------------------------------

void TROdiriTcpIp::IniciaCampo(const QString& mascara) {
  TSessaoTerminal& x = s();
  if (x.EntradaAtiva) return;
  x.EntradaAtiva = true;
  x.Cursor = 1;
  x.Mascara = mascara;
  x.Entrada.clear();
}

// Takes at most one key per call and returns true once, when the field ends: on Enter, on a filled
// mask, or on key 127 at the first position. False means either still typing or no open field, so
// callers simply ask again on the next tick. Cursor is the position in the mask, counted from 1.
bool TROdiriTcpIp::LeCampo() {
  TSessaoTerminal& x = s();
  const auto t = std::uint8_t(TerminalAtual);
  if (!x.EntradaAtiva) return false;
  const char k = Dll_Get(t);
  UltimaTecla = k;
  if (k == 13) {
    x.EntradaAtiva = false;
    return true;
  }
  if (k == 127) {
    // With nothing typed, the key ends the field and the caller receives the single character 127,
    // not an empty text.
    if (x.Cursor == 1) {
      x.Entrada = QString(QChar(127));
      x.EntradaAtiva = false;
      return true;
    }
    Dll_Echo(t, 8);
    --x.Cursor;
    return false;
  }
  if (k == 0) return false;
  // With mask XX99 and three keys typed, Cursor goes from 4 to 3 and Entrada keeps two characters.
  // A separator before the cursor is stepped over first, which takes a second backspace on the
  // display. At position 1 nothing happens.
  if (k == 8) {
    if (x.Cursor > 1) {
      const QChar antes = x.Mascara.at(x.Cursor - 2);
      if (antes == QLatin1Char('/') || antes == QLatin1Char('.')) {
        --x.Cursor;
        Dll_Echo(t, 8);
      }
      --x.Cursor;
      x.Entrada = x.Entrada.left(x.Cursor - 1);
      Dll_Echo(t, 8);
    }
    return false;
  }
  // Keeps the at() below within the mask, also for an empty mask.
  if (x.Cursor > x.Mascara.size()) return false;
  const QChar m = x.Mascara.at(x.Cursor - 1);
  // What is stored and what is echoed may differ: a '*' position stores the real key but shows an
  // asterisk, which hides the password.
  const auto aceitar = [&](char eco) {
    x.Entrada += QLatin1Char(k);
    ++x.Cursor;
    Dll_Echo(t, eco);
  };
  // X takes any key, 9 a digit, '-' or '/', A a capital letter. A key that does not fit is dropped
  // without an echo and the cursor stays.
  if (m == QLatin1Char('X')) {
    aceitar(k);
  } else if (m == QLatin1Char('9')) {
    if ((k >= '0' && k <= '9') || k == '-' || k == '/')
      aceitar(k);
    else if (k == '.')
      AlinhaDecimal();
  } else if (m == QLatin1Char('A')) {
    if (k >= 'A' && k <= 'Z') aceitar(k);
  } else if (m == QLatin1Char('*')) {
    aceitar('*');
  }
  // A full mask ends the field without Enter, which is why the one-character masks answer on a
  // single key.
  if (x.Cursor == x.Mascara.size() + 1) {
    x.EntradaAtiva = false;
    return true;
  }
  const QChar proximo = x.Mascara.at(x.Cursor - 1);
  if (proximo == QLatin1Char('/') || proximo == QLatin1Char('.')) {
    ++x.Cursor;
    Dll_Echo(t, proximo.toLatin1());
  }
  return false;
}

// Pads the digits typed so far so that they end at the mask's point. With mask 999.99 and "5"
// typed, one backspace is sent, "  5" is drawn and Cursor becomes 4, on the point; LeCampo then
// steps over it. A point in the mask's last position does not count, and without another one the
// key is ignored.
void TROdiriTcpIp::AlinhaDecimal() {
  TSessaoTerminal& x = s();
  const qsizetype p = x.Mascara.left(x.Mascara.size() - 1).indexOf(QLatin1Char('.'));
  if (p < 0) return;
  const QString alinhado = x.Entrada.rightJustified(p, QLatin1Char(' '));
  for (int i = 0; i < x.Cursor - 1; ++i) Dll_Echo(std::uint8_t(TerminalAtual), 8);
  x.Cursor = int(p) + 1;
  Dll_Display(std::uint8_t(TerminalAtual), alinhado.toLatin1().constData());
  x.Entrada = alinhado;
}

// --- screens --------------------------------------------------------------------------

void TROdiriTcpIp::prompt(const QString& texto, const QString& mascara) {
  const auto t = std::uint8_t(TerminalAtual);
  Dll_Clear(t);
  Dll_Display(t, texto.toLatin1().constData());
  IniciaCampo(mascara);
}

// RS-485 writes once and holds the terminal for `ms`, so the state the caller sets next waits for
// the message. TCP writes it twenty times and sets no hold: `ms` and `cursorZero` have no effect
// there, and the next tick may already draw another screen.
void TROdiriTcpIp::mensagem(const QString& texto, int ms, bool cursorZero) {
  const auto t = std::uint8_t(TerminalAtual);
  const QByteArray bytes = texto.toLatin1();
  Dll_Clear(t);
  if (!m_rs485) {
    for (int i = 0; i < 20; ++i) {
      Dll_PosCur(t, 0, 0);
      Dll_Display(t, bytes.constData());
    }
    return;
  }
  if (cursorZero) Dll_PosCur(t, 0, 0);
  Dll_Display(t, bytes.constData());
  s().RetidoAte = Relogio() + ms;
}

// Most steps come in pairs: one state draws the prompt and opens the field, the next polls LeCampo
// until it ends. A normal order runs -5, -4, 0, 1, 4, 5, 6, 7, 8, 9, 10, 11 and returns to 4 for
// the next product at the same table; the shop variant goes from 7 straight to 10.
void TROdiriTcpIp::passo() {
  TSessaoTerminal& x = s();
  const auto t = std::uint8_t(TerminalAtual);
  switch (x.Estado) {
    case -5:
      if (m_rs485) {
        Dll_Clear(t);
        x.NomeGarcom.clear();
      } else {
        for (int i = 0; i < 3; ++i) {
          Dll_Clear(t);
          x.NomeGarcom.clear();
          Dll_PosCur(t, 0, 0);
        }
        Dll_PosCur(t, 0, 0);
      }
      Dll_Display(t, loja() ? " Vendedor: " : "Garcom: ");
      IniciaCampo(QStringLiteral("**********"));
      x.Estado = -4;
      break;
    case -4:
      if (!LeCampo()) break;
      x.SenhaDigitada = x.Entrada;
      x.Estado = TestaSenha(x.SenhaDigitada);
      break;
    case 0:
      // The two leading X positions let the "." command through, which a 9 position would not
      // store. The product mask starts the same way for "." and the comma commands.
      prompt(loja() ? QStringLiteral(" Numero da Cartao: ") : QStringLiteral("Numero da Mesa: "), QStringLiteral("XX99"));
      x.Estado = 1;
      break;
    case 1:
      if (!LeCampo()) break;
      // Leaving the table prompt with "." signs the waiter out, back to the password.
      if (x.Entrada == QLatin1String(".")) {
        x.MesaDigitada.clear();
        x.Estado = -5;
      } else {
        x.MesaDigitada = x.Entrada;
        x.Estado = TestaMesa(x.MesaDigitada);
      }
      break;
    case 4:
      prompt(loja() ? QStringLiteral(" Codigo do Produto:") : QStringLiteral("Codigo do Produto:"),
             m_rs485 ? QStringLiteral("XX9999999999999999") : QStringLiteral("XX999999"));
      x.Estado = 5;
      break;
    case 5:
      if (LeCampo()) comandoProduto(x.Entrada);
      break;
    case 6:
      if (loja()) {
        x.QuantidadeDigitada.clear();
        Dll_Clear(t);
      }
      prompt(loja() ? QStringLiteral(" Quantidade:") : QStringLiteral("Quantidade:"), QStringLiteral("XXXX"));
      x.Estado = 7;
      break;
    case 7:
      if (!LeCampo()) break;
      x.QuantidadeDigitada = x.Entrada;
      x.Estado = TestaQuantidade(x.QuantidadeDigitada);
      break;
    case 8:
      prompt(QStringLiteral("Obs Cozinha:"), QString(30, QLatin1Char('X')));
      x.Estado = 9;
      break;
    case 9:
      if (!LeCampo()) break;
      x.ObsDigitada = x.Entrada;
      x.Estado = 10;
      break;
    case 10:
      Dll_Clear(t);
      // Estado changes only after the lookups, so a failed one leaves it at 10. On RS-485 the
      // exception ends the whole tick in TimerLancamentoTimer; on TCP it stops here and the
      // following terminals still get their step.
      if (m_rs485) {
        ChecaDados();
      } else {
        try {
          ChecaDados();
        } catch (const std::exception&) {
          // Tried again at the next tick while still in 10.
        }
      }
      break;
    case 11:
      if (!LeCampo()) break;
      x.Confirmacao = x.Entrada;
      // Only "N" cancels. Any other entry posts the item, including an empty one from Enter alone.
      if (x.Confirmacao == QLatin1String("N")) {
        mensagem(m_rs485 ? QStringLiteral(" Operacao nao foi Efetuada !!!") : QStringLiteral("Operacao nao foi Efetuada !!!"),
                 2000, false);
      } else {
        lancar();
        if (m_rs485) Dll_Clear(t);
      }
      x.Estado = 4;
      break;
    // States 14 and 15 alternate while the waiter browses the table's items: this one opens a
    // one-key field, the next passes the key to SituacaoEscolhida, which returns here.
    case 14:
      Dll_PosCur(t, 0, 40);
      IniciaCampo(QStringLiteral("X"));
      x.Estado = 15;
      break;
    case 15:
      if (LeCampo()) SituacaoEscolhida(x.Entrada);
      break;
    // Reached only over TCP, from the ",P" command. Any answer other than "S" goes back to the
    // product prompt without a pre-bill.
    case 16:
      if (!LeCampo()) break;
      if (x.Entrada == QLatin1String("S"))
        GarantirMelvoraDb().CriarPreContaTerminal(x.MesaAceita, 1, ImpressoraPadraoPreConta, QStringLiteral("Genérica"));
      x.Estado = 4;
      break;
    default:
      break;
  }
}

// Falls back to the default company when the session has no table company or only blanks.
QString TROdiriTcpIp::empresaDaMesa() const {
  const QString& e = Sessao[size_t(TerminalAtual)].EmpresaMesa;
  return e.trimmed().isEmpty() ? empresaRodiri() : e;
}

// Posts the values that passed the checks, not the raw typed ones, so it belongs after ChecaDados.
// The shop variant sends an empty note because it skips the note prompt.
void TROdiriTcpIp::lancar() {
  TSessaoTerminal& x = s();
  GarantirMelvoraDb().LancarVendaTerminal(x.NomeGarcom, x.MesaAceita, x.ProdutoAceito, x.QuantidadeAceita,
                                          loja() ? QString() : x.Observacao,
                                          m_rs485 ? empresaDaMesa() : empresaRodiri(),
                                          FormProceda->NumeroCaixa.Text, 0);
}

// Commands are tested before product codes. Any other text is taken as a code without a lookup:
// whether it exists is found out only in ChecaDados, after quantity and note. The ",P" command
// depends on the link: RS-485 sums one product at the table, as in ",P123", while TCP offers the
// pre-bill.
void TROdiriTcpIp::comandoProduto(const QString& texto) {
  TSessaoTerminal& x = s();
  if (texto.startsWith(QLatin1String(",P"))) {
    if (m_rs485) {
      ProcuraProdutoMesa(x.MesaDigitada, texto);
    } else {
      prompt(QStringLiteral("Deseja Imprimir Pre-Conta ?"), QStringLiteral("X"));
      x.Estado = 16;
    }
  } else if (texto.startsWith(QLatin1String(",M"))) {
    ProcuraMesa(x.MesaDigitada);
  } else if (texto == QLatin1String(".")) {
    x.ProdutoDigitado.clear();
    // Set before printing, so an exception from the print call leaves the terminal at the table
    // prompt and the print is not repeated.
    x.Estado = 0;
    if (TerminalImpAutomatica)
      GarantirMelvoraDb().ImprimirProdutoTerminal(x.MesaAceita, x.NomeGarcom, m_rs485 ? empresaDaMesa() : QString());
  } else if (texto.isEmpty()) {
    if (m_rs485) {
      Dll_Clear(std::uint8_t(TerminalAtual));
    } else {
      mensagem(QStringLiteral("Produto em Branco !!!! "));
    }
    x.Estado = 4;
  } else {
    x.ProdutoDigitado = texto;
    x.Estado = 6;
  }
}

// --- checks ---------------------------------------------------------------------------

int TROdiriTcpIp::TestaSenha(const QString& texto) {
  TSessaoTerminal& x = s();
  if (!m_rs485 && texto.trimmed().isEmpty()) {
    x.NomeGarcom.clear();
    mensagem(QStringLiteral("Senha em Branco !!!! "));
    return -5;
  }
  const QStringList r =
      linhaRodiri(QStringLiteral("select nome from vendedor where senha=:p0 limit 1"), {QStringLiteral("nome")}, {texto});
  if (!r.isEmpty()) {
    x.NomeGarcom = r.at(0);
    return 0;
  }
  x.NomeGarcom.clear();
  mensagem(m_rs485 ? QStringLiteral(" Senha Incorreta !!!! ") : QStringLiteral("Senha Incorreta !!!! "));
  return -5;
}

// Returns 4 to go on to products or 0 to ask for the table again. MesaAceita is set only after all
// checks have passed.
int TROdiriTcpIp::TestaMesa(const QString& texto) {
  TSessaoTerminal& x = s();
  // Clearing MesaAceita keeps a refused number from leaving the previous table in force.
  const auto recusar = [&](const QString& m) {
    x.MesaAceita.clear();
    mensagem(m);
    return 0;
  };
  if (texto.isEmpty()) return recusar(QStringLiteral("Mesa Incorreta !!!! "));
  const QString mesa = MesaDoTerminal(texto);
  try {
    QString situacao;
    if (m_rs485) {
      const QStringList daEmpresa =
          linhaRodiri(QStringLiteral("select empresa,setor from mesas where mesa=:p0 and empresa=:p1"),
                {QStringLiteral("empresa"), QStringLiteral("setor")}, {mesa, empresaDaMesa()});
      // If this lookup finds nothing, EmpresaMesa becomes empty: the sector query then uses the
      // default company, and the last query matches by table number alone.
      x.EmpresaMesa = daEmpresa.isEmpty() ? QString() : daEmpresa.at(0);
      const QStringList doSetor =
          linhaRodiri(QStringLiteral("select setor from mesas where mesa=:p0 and empresa=:p1"), {QStringLiteral("setor")},
                {mesa, empresaDaMesa()});
      x.SetorMesa = doSetor.isEmpty() ? QString() : doSetor.at(0);
      const QStringList m =
          x.EmpresaMesa.isEmpty()
              ? linhaRodiri(QStringLiteral("select garcompadrao,situacao from mesas where mesa=:p0"),
                      {QStringLiteral("garcompadrao"), QStringLiteral("situacao")}, {mesa})
              : linhaRodiri(QStringLiteral("select garcompadrao,situacao from mesas where mesa=:p0 and empresa=:p1"),
                      {QStringLiteral("garcompadrao"), QStringLiteral("situacao")}, {mesa, x.EmpresaMesa});
      if (m.isEmpty()) return recusar(QStringLiteral("Mesa Incorreta !!!! "));
      // A table with a sector takes orders only from its garcompadrao; one without a sector takes
      // them from any waiter. With garcompadrao A, waiter B is refused if the sector is filled and
      // accepted if it is empty.
      if (m.at(0) != x.NomeGarcom && !x.SetorMesa.isEmpty())
        return recusar(QStringLiteral("Mesa fora do seu Setor !!!! "));
      situacao = m.at(1);
    } else {
      const QStringList m =
          linhaRodiri(QStringLiteral("select situacao from mesas where mesa=:p0"), {QStringLiteral("situacao")}, {mesa});
      if (m.isEmpty()) return recusar(QStringLiteral("Mesa Incorreta !!!! "));
      situacao = m.at(0);
    }
    // Only a table in pre-bill is refused: a free, open or idle one takes orders.
    if (situacao == QLatin1String("C")) return recusar(QStringLiteral("Mesa em Pre-Conta !!!! "));
  } catch (const std::exception&) {
    if (!m_rs485) throw;
    return 0;
  }
  x.MesaAceita = mesa;
  return 4;
}

// Returns the next state: "2" leads to the note (8), or in the shop variant directly to the check
// (10), while "0" shows the refusal and asks again (6). On RS-485 "." drops the product and
// returns to its prompt without a message.
int TROdiriTcpIp::TestaQuantidade(const QString& texto) {
  TSessaoTerminal& x = s();
  if (m_rs485 && texto == QLatin1String(".")) return 4;
  x.QuantidadeAceita = x.QuantidadeDigitada = texto;
  if (RotinasNumero::TextoParaValor(texto) > 0) return loja() ? 10 : 8;
  x.QuantidadeAceita.clear();
  x.QuantidadeDigitada.clear();
  mensagem(QStringLiteral("Quantidade Incorreta !!!! "));
  return 6;
}

// Looks the product up and draws the confirmation line. RS-485 tries the supplier code first;
// then, on both links, the code variants are tried in order until one matches. Without a match
// ProdutoAceito is emptied and the terminal returns to the product prompt.
void TROdiriTcpIp::ChecaDados() {
  TSessaoTerminal& x = s();
  const auto t = std::uint8_t(TerminalAtual);
  x.ProdutoAceito = x.ProdutoDigitado;
  x.Observacao = x.ObsDigitada.trimmed();
  x.DescricaoProduto.clear();
  QStringList achado;
  if (m_rs485)
    achado = linhaRodiri(QStringLiteral("select descricao from estoque where codigofornecedor=:p0 and empresa=:p1 limit 1"),
                   {QStringLiteral("descricao")}, {x.ProdutoDigitado, empresaRodiri()});
  if (achado.isEmpty())
    for (const QString& c : CodigosComZeros(x.ProdutoDigitado)) {
      achado = linhaRodiri(QStringLiteral("select descricao,codigo from estoque where codigo=:p0 and empresa=:p1"),
                     {QStringLiteral("descricao"), QStringLiteral("codigo")}, {c, empresaRodiri()});
      if (!achado.isEmpty()) {
        // The stored code replaces the typed one, so the sale carries it with its leading zeros. A
        // match by supplier code keeps the code as typed.
        x.ProdutoAceito = achado.at(1);
        break;
      }
    }
  if (achado.isEmpty()) {
    x.ProdutoAceito.clear();
    mensagem(m_rs485 ? QStringLiteral("Produto nao Encontrato !!!! ") : QStringLiteral("Produto nao Existe !!!! "));
    x.Estado = 4;
    return;
  }
  x.DescricaoProduto = achado.at(0);
  Dll_Clear(t);
  Dll_PosCur(t, 0, 0);
  Dll_Display(t, x.MesaAceita.toLatin1().constData());
  Dll_PosCur(t, 0, 4);
  Dll_Display(t, x.DescricaoProduto.left(25).toLatin1().constData());
  // Drawn after the description on purpose of position: the description starts at 4, so beyond 22
  // characters its tail is covered by the quantity.
  Dll_PosCur(t, 0, 26);
  Dll_Display(t, ("QT:" + x.QuantidadeAceita).toLatin1().constData());
  Dll_PosCur(t, 0, 34);
  Dll_Display(t, "S/N( )");
  x.Estado = 11;
  // "S/N( )" starts at 34, which puts the blank between the parentheses at 38, where the answer is
  // echoed.
  Dll_PosCur(t, 0, 38);
  IniciaCampo(QStringLiteral("A"));
}

// --- the table's items ----------------------------------------------------------------

void TROdiriTcpIp::mostrarLinha() {
  TSessaoTerminal& x = s();
  const auto t = std::uint8_t(TerminalAtual);
  Dll_Clear(t);
  Dll_PosCur(t, 0, 1);
  Dll_Display(t, x.ListaMesa.value(x.LinhaAtual).toLatin1().constData());
}

// Builds one line per product with its summed quantity, then shows the first. Rows are grouped
// only while equal codes follow each other: rows of code 10 with quantities 2 and 1, then one of
// code 20, give a line with 3 for code 10 and a separate one for code 20. An empty table returns
// to the product prompt.
void TROdiriTcpIp::ProcuraMesa(const QString& mesa) {
  TSessaoTerminal& x = s();
  const auto t = std::uint8_t(TerminalAtual);
  const QString tres = MesaDoTerminal(mesa);
  const QStringList venda =
      m_rs485 ? linhaRodiri(QStringLiteral("select numerovenda from mesas where mesa=:p0 and empresa=:p1"),
                      {QStringLiteral("numerovenda")}, {tres, empresaDaMesa()})
              : linhaRodiri(QStringLiteral("select numerovenda from mesas where mesa=:p0"), {QStringLiteral("numerovenda")},
                      {tres});
  x.ListaMesa.clear();
  x.LinhaAtual = 0;
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("select codigo,descricao,qtde from vendadet where numero=:n order by descricao"));
  q.ParamByName(QStringLiteral("n")) = venda.value(0);
  q.Open();
  if (q.Eof()) {
    Dll_Clear(t);
    Dll_PosCur(t, 0, 1);
    Dll_Display(t, "nao foi encontrado Produto na mesa");
    if (m_rs485) x.RetidoAte = Relogio() + 3000;
    x.Estado = 4;
    return;
  }
  QString codigo, descricao;
  double soma = 0;
  // Adds the finished group. A null `codigo` means no group has begun yet, and lines beyond 101
  // are dropped.
  const auto fechar = [&] {
    if (!codigo.isNull() && x.ListaMesa.size() < 101)
      x.ListaMesa << QStringLiteral("  ") + codigo + QLatin1Char(' ') + descricao.left(21) + QStringLiteral(" = ") +
                         RotinasNumero::TextoGeral(soma).trimmed();
  };
  for (; !q.Eof(); q.Next()) {
    const QString c = q.FieldByName(QStringLiteral("codigo")).AsString();
    if (codigo.isNull() || c != codigo) {
      fechar();
      codigo = c;
      soma = 0;
    }
    descricao = q.FieldByName(QStringLiteral("descricao")).AsString();
    soma += q.FieldByName(QStringLiteral("qtde")).AsFloat();
  }
  // The last group has no following code to close it, so it is closed here.
  fechar();
  mostrarLinha();
  if (m_rs485) x.RetidoAte = Relogio() + 1000;
  x.Estado = 14;
}

// "Z" moves to the next line and "S" to the previous one, both stopping at the ends of the list;
// "." returns to the product prompt. Any other key just redraws the same line.
void TROdiriTcpIp::SituacaoEscolhida(const QString& tecla) {
  TSessaoTerminal& x = s();
  if (tecla == QLatin1String(".")) {
    Dll_Clear(std::uint8_t(TerminalAtual));
    Dll_PosCur(std::uint8_t(TerminalAtual), 0, 1);
    x.Estado = 4;
    return;
  }
  if (tecla == QLatin1String("Z") && !x.ListaMesa.value(x.LinhaAtual + 1).isEmpty()) ++x.LinhaAtual;
  if (tecla == QLatin1String("S") && x.LinhaAtual > 0) --x.LinhaAtual;
  mostrarLinha();
  x.Estado = 14;
}

// Sums one product's quantity at the table and holds the answer for two seconds before the product
// prompt returns. The code is what follows ",P", at most eight characters.
void TROdiriTcpIp::ProcuraProdutoMesa(const QString& mesa, const QString& texto) {
  TSessaoTerminal& x = s();
  const auto t = std::uint8_t(TerminalAtual);
  const QStringList venda = linhaRodiri(QStringLiteral("select numerovenda from mesas where mesa=:p0 and empresa=:p1"),
                                  {QStringLiteral("numerovenda")}, {MesaDoTerminal(mesa), empresaRodiri()});
  QString codigo = texto.mid(2, 8);
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("select codigo,descricao,qtde from vendadet where numero=:n order by codigo"));
  q.ParamByName(QStringLiteral("n")) = venda.value(0);
  q.Open();
  bool achou = q.Locate(QStringLiteral("codigo"), codigo);
  // Adds up to five leading zeros, one at a time: ",P123" tries 123, 0123 and so on to 00000123.
  // `codigo` keeps the last form tried, which is also the one shown when nothing is found.
  for (int i = 0; !achou && i < 5; ++i) {
    codigo.prepend(QLatin1Char('0'));
    achou = q.Locate(QStringLiteral("codigo"), codigo);
  }
  double soma = 0;
  QString descricao;
  if (achou)
    for (; !q.Eof(); q.Next())
      if (q.FieldByName(QStringLiteral("codigo")).AsString().compare(codigo, Qt::CaseInsensitive) == 0) {
        soma += q.FieldByName(QStringLiteral("qtde")).AsFloat();
        descricao = q.FieldByName(QStringLiteral("descricao")).AsString();
      }
  Dll_Clear(t);
  Dll_PosCur(t, 0, 1);
  // A zero sum is answered as not found, even when rows exist that cancel out, such as 2 and -2.
  const QString resposta = soma == 0 ? QStringLiteral("Produto [") + codigo + QStringLiteral("] nao encontrado na Mesa [") +
                                           mesa + QStringLiteral("] !!")
                                     : QStringLiteral(" Qtde = ") + RotinasNumero::TextoGeral(soma) +
                                           QStringLiteral("   ") + descricao;
  Dll_Display(t, resposta.toLatin1().constData());
  x.RetidoAte = Relogio() + 2000;
  x.Estado = 4;
}
