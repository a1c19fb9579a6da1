/*
 * Answers the calls of a coupon printer library by translating them into operations on the one
 * emulated printer that EcfEmulada() returns. A typical command logs itself, checks its arguments,
 * asks prontaSchalter whether the printer is there, runs the operation and lets codigoSchalter
 * turn the outcome into a number. The file's globals carry what the printer does not know between
 * calls: a header announced but not yet used, footer lines waiting for the closing, and the last
 * result number. A sale therefore runs header, items, optional discount, payments, footer lines
 * and end, in that order.
 */
#include "fiscal_printer/emulador/dll32phi.h"

#include <QByteArray>
#include <cstring>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

// The list lives inside the function, so it exists from the first call on, whatever the order in
// which globals are built. The reference lets a test read and empty it.
QStringList& Dll32phiChamadas() {
  static QStringList chamadas;
  return chamadas;
}

// Stays in force until someone writes 0 back; Dll32phiCarregar does not reset it.
int& Dll32phiFalha() {
  static int falha = 0;
  return falha;
}

namespace {

// The library's numbers: 0 done, 1 no answer, 2 a parameter that is not
// one, 3 refused by the printer's state, 4 out of paper, 5 a tax register
// not programmed.
constexpr int kSchalterSemResposta = 1, kSchalterParametro = 2, kSchalterRecusa = 3, kSchalterSemPapel = 4,
              kSchalterAliquota = 5;

// The header printed by ecfImpCab: the next document is the coupon its first
// item opens, or the supply or withdrawal of ecfVendaItem78.
bool g_cabecalhoSchalter = false;
// The footer's lines of the coupon being closed.
QStringList g_rodapeSchalter;
// The last failure, for the coupon status.
int g_erroSchalter = 0;
// The status texts handed out.
QByteArray g_statusCupomSchalter, g_statusImpSchalter, g_statusEquipoSchalter;

// Commands log before they check anything, so refused calls show up in the list too.
void chamadaSchalter(const char* funcao, std::initializer_list<const char*> argumentos) {
  FachadaEcf::registrar(Dll32phiChamadas(), funcao, argumentos);
}

// Hands its argument back so that a caller can record and answer in one statement. Recording 0
// wipes the previous failure.
int guardarSchalter(int codigo) {
  g_erroSchalter = codigo;
  return codigo;
}

// The number of an outcome.
int codigoSchalter(bool ok) {
  // The order of the tests is the order of precedence. A forced code or a silent printer wins even
  // when ok is true; the causes of a refusal are looked at only after ok has proved false, paper
  // before the status bits. An item refused with AliquotaNaoProgramada set while there is paper
  // gives 5; a refusal with neither bit set gives 3.
  if (Dll32phiFalha()) return guardarSchalter(Dll32phiFalha());
  const TEcfEmulada& e = EcfEmulada();
  if (e.CodigoForcado()) return guardarSchalter(e.CodigoForcado());
  if (e.SemResposta() || !e.Conectada()) return guardarSchalter(kSchalterSemResposta);
  if (ok) return guardarSchalter(0);
  if (e.Papel() == TPapelEcf::Acabou) return guardarSchalter(kSchalterSemPapel);
  if (e.St2() & StatusEcf::AliquotaNaoProgramada) return guardarSchalter(kSchalterAliquota);
  if (e.St2() & StatusEcf::TipoParametroInvalido) return guardarSchalter(kSchalterParametro);
  return guardarSchalter(kSchalterRecusa);
}

// The library opens its port on the first call; false when the printer is
// not there (the failure's number is kept).
bool prontaSchalter() {
  // A forced fault is tested first, so the port is not touched then. codigoSchalter(false) can't
  // yield 0, which is why callers may return g_erroSchalter directly after a false answer.
  if (Dll32phiFalha() || !FachadaEcf::porta()) {
    codigoSchalter(false);
    return false;
  }
  return true;
}

// Digits in centavos (blanks around them allowed); -1 when not all digits.
qint64 centavosSchalter(const char* digitos) {
  // The -1 lets callers reject bad text with a plain comparison: "< 0" where zero is a valid
  // amount, "<= 0" where it is not.
  return FachadaEcf::DigitosEmCentavos(QByteArray(digitos).trimmed().constData(), 2);
}

// The payment form of a two-digit register ("00" and "01" the first).
QString formaSchalter(const char* registrador) {
  // "02" gives index 1, the second form. A register past the last form gives an empty string, as
  // bad digits do, and ecfPagamento takes that as a wrong parameter.
  const QByteArray r = QByteArray(registrador).trimmed();
  bool ok = false;
  const int n = r.toInt(&ok);
  if (!ok || r.size() != 2) return {};
  const QStringList formas = EcfEmulada().FormasPagamento();
  return formas.value(n <= 0 ? 0 : n - 1);
}

// The first state that applies wins, since the answer has room for one only: an open coupon hides
// low paper, and missing paper hides an open coupon. A header still waiting for its first item
// counts as an open coupon.
int estadoSchalter() {
  const TEcfEmulada& e = EcfEmulada();
  if (e.SemResposta() || !e.Conectada()) return EstadoSchalter::SemResposta;
  if (e.Papel() == TPapelEcf::Acabou) return EstadoSchalter::SemPapel;
  if (e.CupomAberto() || g_cabecalhoSchalter) return EstadoSchalter::CupomAberto;
  return e.Papel() == TPapelEcf::Pouco ? EstadoSchalter::PoucoPapel : EstadoSchalter::Livre;
}

// Shared end of both item commands, which differ only in how they write the quantity. The item is
// built and checked in full before the printer is asked, so wrong arguments open no coupon and
// leave the pending header as it was.
int vendaSchalter(const char* codigo, const char* descricao, const QString& quantidade, const char* preco,
                  int registrador) {
  TItemEcf item;
  // The tax register travels as a two-digit code: 3 becomes "03".
  const QByteArray aliquota = FachadaEcf::zeros(registrador, 2).toLatin1();
  if (std::strlen(codigo) > 13 || registrador <= 0 || centavosSchalter(preco) < 0 ||
      !FachadaEcf::ItemVendido(QByteArray(codigo).trimmed().constData(), QByteArray(descricao).trimmed().constData(),
                               aliquota.constData(), "F", quantidade.toLatin1().constData(), 2,
                               QByteArray(preco).trimmed().constData(), item))
    return guardarSchalter(kSchalterParametro);
  // Registers count from 1, so with four programmed rates 4 is the last one accepted and 5 answers
  // the tax register error.
  if (registrador > EcfEmulada().Aliquotas().size()) return guardarSchalter(kSchalterAliquota);
  if (!prontaSchalter()) return g_erroSchalter;
  TEcfEmulada& e = EcfEmulada();
  // The coupon the header announced opens with its first item.
  if (g_cabecalhoSchalter && !e.CupomAberto()) {
    // When the opening fails the header stays pending, so the next item tries to open the coupon
    // again.
    if (!e.AbrirCupom()) return codigoSchalter(false);
    g_rodapeSchalter.clear();
  }
  // Dropped before the sale: once the coupon is open, the printer's own state tells so, even if
  // this item is refused.
  g_cabecalhoSchalter = false;
  return codigoSchalter(e.VenderItem(item));
}

}  // namespace

// Resets only this file's pending state. The emulated printer, the call log and a forced fault
// keep their values.
void Dll32phiCarregar() {
  g_cabecalhoSchalter = false;
  g_rodapeSchalter.clear();
  g_erroSchalter = 0;
}

// ---------------------------------------------------------------------------
// Readings

int ecfLeituraX(const char* texto) {
  chamadaSchalter("ecfLeituraX", {texto});
  if (!prontaSchalter()) return g_erroSchalter;
  return codigoSchalter(EcfEmulada().LeituraX());
}

int ecfReducaoZ(const char* texto) {
  chamadaSchalter("ecfReducaoZ", {texto});
  if (!prontaSchalter()) return g_erroSchalter;
  return codigoSchalter(EcfEmulada().ReducaoZ());
}

int ecfLeitMemFisc(const char* inicio, const char* fim) {
  chamadaSchalter("ecfLeitMemFisc", {inicio, fim});
  // This command does not go through prontaSchalter, so the forced fault is tested here, before
  // the reading can print anything.
  if (Dll32phiFalha()) return codigoSchalter(false);
  // Dates, or reduction numbers when they are not dates.
  const bool porData = FachadaEcf::data(inicio).isValid();
  // Only the first argument decides between dates and reductions, for both ends. An empty result
  // counts as failure, and codigoSchalter then finds the cause.
  return codigoSchalter(!FachadaEcf::Memoria(inicio, fim, porData).isEmpty());
}

// ---------------------------------------------------------------------------
// Status texts

const char* ecfStatusCupom(int& tipo) {
  chamadaSchalter("ecfStatusCupom", {QByteArray::number(tipo).constData()});
  TEcfEmulada& e = EcfEmulada();
  if (!prontaSchalter() || !e.Perguntar(QStringLiteral("ecfStatusCupom"))) {
    if (!g_erroSchalter) codigoSchalter(false);
    g_statusCupomSchalter = "Erro #" + FachadaEcf::zeros(g_erroSchalter, 3).toLatin1();
    return g_statusCupomSchalter.constData();
  }
  // The coupon open, or the one the next header opens.
  const int coo = e.CupomAberto() ? e.Coo() : e.Coo() + 1;
  const QDateTime agora = e.Agora();
  g_statusCupomSchalter = ("CUP: " + FachadaEcf::zeros(coo, 6) + agora.toString(QStringLiteral("hhmmss")) +
                           agora.toString(QStringLiteral("dd/MM/yy")))
                              .toLatin1();
  return g_statusCupomSchalter.constData();
}

const char* ecfStatusImp() {
  chamadaSchalter("ecfStatusImp", {});
  TEcfEmulada& e = EcfEmulada();
  if (!prontaSchalter() || !e.Perguntar(QStringLiteral("ecfStatusImp"))) {
    // A failed answer is just "ST999", with none of the counter columns after it; a reader has to
    // look at the state before cutting the rest.
    g_statusImpSchalter = "ST" + FachadaEcf::zeros(EstadoSchalter::SemResposta, 3).toLatin1();
    return g_statusImpSchalter.constData();
  }
  using FachadaEcf::zeros;
  // The zeros keep the date column eight wide when no movement is open.
  const QString movimento = e.DataMovimento().isValid() ? e.DataMovimento().toString(QStringLiteral("ddMMyyyy"))
                                                        : QStringLiteral("00000000");
  // Readers cut this text by position, so the order and widths are fixed: 2+3+6+6+6+4+4+4+4+18+8,
  // 65 characters while the values fit their columns.
  g_statusImpSchalter = (QStringLiteral("ST") + zeros(estadoSchalter(), 3) + zeros(e.Coo(), 6) + zeros(e.Ccf(), 6) +
                         zeros(e.Gnf(), 6) + zeros(e.Cdc(), 4) + zeros(e.Crz(), 4) + zeros(e.Cro(), 4) +
                         zeros(e.Cer(), 4) + zeros(e.GrandeTotal(), 18) + movimento)
                            .toLatin1();
  return g_statusImpSchalter.constData();
}

const char* ecfStatusEquipo() {
  chamadaSchalter("ecfStatusEquipo", {});
  TEcfEmulada& e = EcfEmulada();
  if (!prontaSchalter() || !e.Perguntar(QStringLiteral("ecfStatusEquipo"))) {
    g_statusEquipoSchalter = "Erro #" + FachadaEcf::zeros(g_erroSchalter, 3).toLatin1();
    return g_statusEquipoSchalter.constData();
  }
  // The true argument cuts longer texts as well as padding shorter ones, so each column keeps its
  // place: 10+19+9+20+7+2, 67 characters. A user number that is not numeric reads as 0 and prints
  // "00".
  g_statusEquipoSchalter = (e.Marca.leftJustified(10, QLatin1Char(' '), true) +
                            e.Modelo.leftJustified(19, QLatin1Char(' '), true) +
                            e.NumeroSerie.leftJustified(9, QLatin1Char(' '), true) +
                            e.NumeroFabricacao.leftJustified(20, QLatin1Char(' '), true) +
                            e.Tipo.leftJustified(7, QLatin1Char(' '), true) + FachadaEcf::zeros(e.NumeroUsuario.toInt(), 2))
                               .toLatin1();
  return g_statusEquipoSchalter.constData();
}

// ---------------------------------------------------------------------------
// The coupon

int ecfImpCab(int tipo) {
  chamadaSchalter("ecfImpCab", {QByteArray::number(tipo).constData()});
  if (tipo != 0) return guardarSchalter(kSchalterParametro);
  if (!prontaSchalter()) return g_erroSchalter;
  const TEcfEmulada& e = EcfEmulada();
  // One header at a time: a second one is refused until an item, a supply or withdrawal, or
  // ecfCancVenda has used up the first.
  if (e.CupomAberto() || g_cabecalhoSchalter) return guardarSchalter(kSchalterRecusa);
  if (e.Papel() == TPapelEcf::Acabou) return guardarSchalter(kSchalterSemPapel);
  // Nothing is sent to the printer here, because whether the document is a coupon or not depends
  // on the next command.
  g_cabecalhoSchalter = true;
  return guardarSchalter(0);
}

int ecfVenda_Item(const char* codigo, const char* descricao, const char* inteiros, const char* decimais,
                  const char* preco, int registrador) {
  chamadaSchalter("ecfVenda_Item", {codigo, descricao, inteiros, decimais, preco,
                                    QByteArray::number(registrador).constData()});
  const QByteArray i = QByteArray(inteiros).trimmed(), d = QByteArray(decimais).trimmed();
  // Both parts must have their full width after trimming; "0002" and "500" join into "0002,500",
  // while "2" and "500" are refused.
  if (i.size() != 4 || d.size() != 3) return guardarSchalter(kSchalterParametro);
  return vendaSchalter(codigo, descricao, QString::fromLatin1(i + ',' + d), preco, registrador);
}

int ecfVendaItem3d(const char* codigo, const char* descricao, const char* quantidade, const char* preco,
                   int registrador, const char* unidade, const char* casas) {
  chamadaSchalter("ecfVendaItem3d", {codigo, descricao, quantidade, preco, QByteArray::number(registrador).constData(),
                                     unidade, casas});
  if (std::strlen(unidade) > 2 || std::strcmp(casas, "2") != 0) return guardarSchalter(kSchalterParametro);
  return vendaSchalter(codigo, descricao, QString::fromLatin1(quantidade), preco, registrador);
}

int ecfDescItem(int tipo, const char* texto, const char* valor) {
  chamadaSchalter("ecfDescItem", {QByteArray::number(tipo).constData(), texto, valor});
  // Zero is refused along with text that is not digits; a discount must take something off.
  if (tipo != 0 || centavosSchalter(valor) <= 0) return guardarSchalter(kSchalterParametro);
  if (!prontaSchalter()) return g_erroSchalter;
  // On the item just sold.
  return codigoSchalter(EcfEmulada().DescontarItem(centavosSchalter(valor)));
}

int ecfCancItemDef(const char* item, const char* texto) {
  chamadaSchalter("ecfCancItemDef", {item, texto});
  bool ok = false;
  // The number is read in base ten, so "0012" is item 12. The length is checked on the text as
  // received, which means blanks count towards the four characters.
  const int posicao = QByteArray(item).trimmed().toInt(&ok);
  if (!ok || std::strlen(item) != 4) return guardarSchalter(kSchalterParametro);
  if (!prontaSchalter()) return g_erroSchalter;
  return codigoSchalter(EcfEmulada().CancelarItem(posicao));
}

int ecfCancAcresDescSubTotal(int acrescimo, int tipo, const char* texto, const char* valor) {
  chamadaSchalter("ecfCancAcresDescSubTotal",
                  {QByteArray::number(acrescimo).constData(), QByteArray::number(tipo).constData(), texto, valor});
  const qint64 quanto = centavosSchalter(valor);
  // Zero is allowed here, unlike in ecfDescItem: it starts the closing without a discount. Only
  // type 0 of both arguments is taken.
  if (acrescimo != 0 || tipo != 0 || quanto < 0) return guardarSchalter(kSchalterParametro);
  if (!prontaSchalter()) return g_erroSchalter;
  return codigoSchalter(EcfEmulada().IniciarFechamento(quanto));
}

int ecfPagamento(int tipo, const char* registrador, const char* valor, int modo) {
  chamadaSchalter("ecfPagamento", {QByteArray::number(tipo).constData(), registrador, valor,
                                   QByteArray::number(modo).constData()});
  const qint64 quanto = centavosSchalter(valor);
  const QString forma = formaSchalter(registrador);
  if (tipo != 0 || quanto <= 0 || forma.isEmpty()) return guardarSchalter(kSchalterParametro);
  if (!prontaSchalter()) return g_erroSchalter;
  // codigoSchalter goes along as the function that numbers the outcome, so g_erroSchalter is kept
  // as for other commands. The -2 is not one of this library's numbers and is turned into the
  // parameter error.
  const int r = FachadaEcf::PagamentoIniciandoFechamento(forma, quanto, codigoSchalter);
  return r == -2 ? guardarSchalter(kSchalterParametro) : r;
}

int ecfImpLinha(const char* texto) {
  chamadaSchalter("ecfImpLinha", {texto});
  if (!prontaSchalter()) return g_erroSchalter;
  const TEcfEmulada& e = EcfEmulada();
  // Footer lines are taken only once the coupon is being paid or is at its footer. They are held
  // here and reach the printer with ecfFimTrans.
  if (e.Estado() != TEstadoCupom::Pagando && e.Estado() != TEstadoCupom::Rodape)
    return guardarSchalter(kSchalterRecusa);
  g_rodapeSchalter << QString::fromLatin1(texto).trimmed();
  return guardarSchalter(0);
}

int ecfAbreGaveta() {
  chamadaSchalter("ecfAbreGaveta", {});
  if (!prontaSchalter()) return g_erroSchalter;
  return codigoSchalter(EcfEmulada().Perguntar(QStringLiteral("ecfAbreGaveta")));
}

int ecfFimTrans(const char* operador) {
  chamadaSchalter("ecfFimTrans", {operador});
  if (!prontaSchalter()) return g_erroSchalter;
  // The lines gathered by ecfImpLinha go out as one text, separated by newlines; with none
  // gathered it is empty.
  const QString rodape = g_rodapeSchalter.join(QLatin1Char('\n'));
  g_rodapeSchalter.clear();
  return codigoSchalter(EcfEmulada().TerminarFechamento(rodape));
}

int ecfLineFeed(int estacao, int linhas) {
  chamadaSchalter("ecfLineFeed", {QByteArray::number(estacao).constData(), QByteArray::number(linhas).constData()});
  if (!prontaSchalter()) return g_erroSchalter;
  // Station and line count are only logged; whatever they are, the printer is told to work its
  // paper cutter.
  return codigoSchalter(EcfEmulada().AcionarGuilhotina());
}

int ecfVendaItem78(const char* descricao, const char* valor, int tipo) {
  chamadaSchalter("ecfVendaItem78", {descricao, valor, QByteArray::number(tipo).constData()});
  const qint64 quanto = centavosSchalter(valor);
  if ((tipo != 0 && tipo != 1) || quanto <= 0) return guardarSchalter(kSchalterParametro);
  if (!prontaSchalter()) return g_erroSchalter;
  // Only after a header that opened no coupon.
  if (!g_cabecalhoSchalter || EcfEmulada().CupomAberto()) return guardarSchalter(kSchalterRecusa);
  // The header is used up even if the printer then refuses the amount, so another try needs a new
  // ecfImpCab.
  g_cabecalhoSchalter = false;
  TEcfEmulada& e = EcfEmulada();
  return codigoSchalter(tipo == 1 ? e.Sangria(quanto) : e.Suprimento(quanto));
}

int ecfCancDoc(const char* operador) {
  chamadaSchalter("ecfCancDoc", {operador});
  if (!prontaSchalter()) return g_erroSchalter;
  // Works on a finished document only; an open sale or a pending header belongs to ecfCancVenda.
  if (EcfEmulada().CupomAberto() || g_cabecalhoSchalter) return guardarSchalter(kSchalterRecusa);
  return codigoSchalter(EcfEmulada().CancelarCupom());
}

int ecfCancVenda(const char* operador) {
  chamadaSchalter("ecfCancVenda", {operador});
  if (!prontaSchalter()) return g_erroSchalter;
  TEcfEmulada& e = EcfEmulada();
  // A header with no item yet: nothing was printed under it.
  if (!e.CupomAberto()) {
    if (!g_cabecalhoSchalter) return guardarSchalter(kSchalterRecusa);
    g_cabecalhoSchalter = false;
    return guardarSchalter(0);
  }
  // Lines meant for the cancelled coupon go with it.
  g_rodapeSchalter.clear();
  return codigoSchalter(e.CancelarCupom());
}
