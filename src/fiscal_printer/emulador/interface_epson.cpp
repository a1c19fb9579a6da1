/*
 * Answers the library's EPSON_ calls from the single emulated printer behind EcfEmulada(). A
 * typical command is recorded with its arguments, has them checked, opens the port, runs one
 * printer method and has codigoEpson turn the outcome into a return code. A question blanks the
 * caller's buffer first and fills it only once the printer has answered, so a failed one leaves
 * blanks. The calls share three globals: the last code, which the state answer reports, the
 * message waiting for the coupon's closing, and the output folder. The order of calls within a
 * coupon is judged by the printer, whose refusal comes back as a code.
 */
#include "fiscal_printer/emulador/interface_epson.h"

#include <QDir>
#include <cstring>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

namespace {

// While this is empty, the fiscal-memory reading writes to the current directory.
QString g_pastaEpson;
// The code of the last command, which the state answer repeats.
int g_ultimoCodigoEpson = 0;
// The message lines of the coupon being closed.
QString g_mensagemEpson;

// Commands call this before checking their arguments, so a call refused for a bad parameter is in
// the list too.
void chamadaEpson(const char* funcao, std::initializer_list<const char*> argumentos) {
  FachadaEcf::registrar(InterfaceEpsonChamadas(), funcao, argumentos);
}

// The order of the tests matters. A forced code wins even over a command that succeeded, and no
// answer comes before `ok`. The status bits are looked at only after a failure, the unprogrammed
// rate ahead of the invalid parameter. With `ok` false the result is never 0, which callers rely
// on when they return codigoEpson(false) as an error.
int codigoEpson(bool ok) {
  const TEcfEmulada& e = EcfEmulada();
  int r = 0;
  if (e.CodigoForcado()) r = e.CodigoForcado();
  else if (e.SemResposta() || !e.Conectada()) r = EpsonSemResposta;
  else if (ok) r = 0;
  else if (e.St2() & StatusEcf::AliquotaNaoProgramada) r = EpsonAliquota;
  else if (e.St2() & StatusEcf::TipoParametroInvalido) r = EpsonParametroInvalido;
  else r = EpsonRecusado;
  // Stores and returns in one step, so a helper given this function as its `codigo` also updates
  // the last code.
  return g_ultimoCodigoEpson = r;
}

// For arguments refused before the printer is reached: neither a forced code nor the printer's
// status has a say here.
int parametroEpson() { return g_ultimoCodigoEpson = EpsonParametroInvalido; }

// Runs a printer method that takes no arguments. When the port does not open the method is not
// run, and the code comes from the connection state.
int comandoEpson(bool (TEcfEmulada::*comando)()) {
  if (!FachadaEcf::porta()) return codigoEpson(false);
  return codigoEpson((EcfEmulada().*comando)());
}

// A question about the printer's memory: 0 when it answers.
int consultaEpson(const char* nome) {
  // Success returns 0 without storing it, so asking something does not erase the code of the
  // command before it. A failure is stored like that of a command.
  if (!FachadaEcf::porta() || !EcfEmulada().Perguntar(QLatin1String(nome))) return codigoEpson(false);
  return 0;
}

// Four upper-case digits, so 3 gives "0003". The mask keeps a negative code within the field: -1
// gives "FFFF" rather than eight digits.
QString hexaEpson(int v) { return QStringLiteral("%1").arg(v & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper(); }
// An invalid date becomes eight zeros, since an empty text would shift the fields that follow it
// in the fixed layouts.
QString dataEpson(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"); }

}  // namespace

// The list is created on first use and handed out by reference, so a caller can empty it between
// checks. Nothing here empties it.
QStringList& InterfaceEpsonChamadas() {
  static QStringList chamadas;
  return chamadas;
}
void InterfaceEpsonDefinirPasta(const QString& pasta) { g_pastaEpson = pasta; }
QString InterfaceEpsonPasta() { return g_pastaEpson; }

// ---------------------------------------------------------------------------
// Port and state

int EPSON_Serial_Abrir_Porta(int velocidade, int numero) {
  const QByteArray v = QByteArray::number(velocidade), n = QByteArray::number(numero);
  chamadaEpson("EPSON_Serial_Abrir_Porta", {v.constData(), n.constData()});
  const QString nome = numero > 0 ? QStringLiteral("COM%1").arg(numero) : FachadaEcf::PortaConfigurada();
  TEcfEmulada& e = EcfEmulada();
  // Opening the port already in use is a success without a new connection. It does not pass
  // through codigoEpson, so a forced failure does not show on this path.
  if (e.Conectada() && e.Porta() == nome) return g_ultimoCodigoEpson = 0;
  return codigoEpson(e.Conectar(nome));
}

// Leaves the last code as it was and answers 0 whatever the connection was.
int EPSON_Serial_Fechar_Porta() {
  chamadaEpson("EPSON_Serial_Fechar_Porta", {});
  EcfEmulada().Desconectar();
  return 0;
}

int EPSON_Obter_Estado_Impressora(char* estado) {
  FachadaEcf::escrever(estado, 20, QString());
  const int anterior = g_ultimoCodigoEpson;
  if (const int r = consultaEpson("EstadoImpressora")) return r;
  const TEcfEmulada& e = EcfEmulada();
  const int impressora = (e.Papel() == TPapelEcf::Pouco ? 1 : 0) | (e.Papel() == TPapelEcf::Acabou ? 2 : 0);
  // The bits add up: a coupon open (1) within an open journey (2) gives 3, sent as "0003".
  const int fiscal = (e.CupomAberto() ? 1 : 0) | (e.DataMovimento().isValid() ? 2 : 0) | (e.ReducaoPendente() ? 4 : 0);
  // Four characters of field error and field plus four groups of four make the 20. The last group
  // is the code of the previous command, not of this question.
  FachadaEcf::escrever(estado, 20,
                       QStringLiteral("0000") + hexaEpson(0) + hexaEpson(impressora) + hexaEpson(fiscal) + hexaEpson(anterior));
  return 0;
}

int EPSON_Obter_Dados_Jornada(char* jornada) {
  FachadaEcf::escrever(jornada, 70, QString());
  if (const int r = consultaEpson("DadosJornada")) return r;
  const TEcfEmulada& e = EcfEmulada();
  const QDateTime agora = e.Agora();
  const QDate movimento = e.DataMovimento().isValid() ? e.DataMovimento() : agora.date();
  QString t = dataEpson(agora.date()) + agora.toString(QStringLiteral("hhmmss")) + dataEpson(movimento) +
              FachadaEcf::zeros(e.Coo(), 6) + FachadaEcf::zeros(e.Crz(), 6) + FachadaEcf::zeros(e.Cro(), 6);
  // The fields before this take 8 + 6 + 8 + 18 = 40 characters. Padding to 64 puts the journey
  // state at 65-66, where callers read it by position.
  t = t.leftJustified(64, QLatin1Char(' ')) + (e.DataMovimento().isValid() ? QStringLiteral("10") : QStringLiteral("11"));
  FachadaEcf::escrever(jornada, 70, t);
  return 0;
}

int EPSON_Obter_Contadores(char* contadores) {
  FachadaEcf::escrever(contadores, 100, QString());
  if (const int r = consultaEpson("Contadores")) return r;
  const TEcfEmulada& e = EcfEmulada();
  QString t;
  // The order of the list is the layout: callers find each counter by its position, six digits
  // apart. The 48 characters are followed by blanks.
  for (int v : {e.Coo(), e.Ccf(), e.Gnf(), e.Grg(), e.Cdc(), e.Crz(), e.Cro(), e.Cer()}) t += FachadaEcf::zeros(v, 6);
  FachadaEcf::escrever(contadores, 100, t);
  return 0;
}

int EPSON_Obter_Hora_Relogio(char* relogio) {
  FachadaEcf::escrever(relogio, 15, QString());
  if (const int r = consultaEpson("HoraRelogio")) return r;
  FachadaEcf::escrever(relogio, 15, EcfEmulada().Agora().toString(QStringLiteral("ddMMyyyyhhmmss")));
  return 0;
}

int EPSON_Obter_Dados_Impressora(char* dados) {
  FachadaEcf::escrever(dados, 110, QString());
  if (const int r = consultaEpson("DadosImpressora")) return r;
  const TEcfEmulada& e = EcfEmulada();
  // Cuts as well as pads to 20, because a longer serial number or model would push the later
  // fields out of their columns. The widths add up to 110: five times 20, then 8 and 2.
  const auto campo = [](const QString& s) { return s.leftJustified(20, QLatin1Char(' '), true); };
  FachadaEcf::escrever(dados, 110,
                       campo(e.NumeroSerie) + campo(e.NumeroFabricacao) + campo(e.Marca) + campo(e.Modelo) +
                           campo(e.Tipo) + e.VersaoSb.leftJustified(8, QLatin1Char(' '), true) +
                           FachadaEcf::zeros(e.NumeroUsuario.toLongLong(), 2));
  return 0;
}

int EPSON_Obter_Total_Bruto(char* total) {
  FachadaEcf::escrever(total, 50, QString());
  if (const int r = consultaEpson("TotalBruto")) return r;
  FachadaEcf::escrever(total, 50, FachadaEcf::zeros(EcfEmulada().GrandeTotal(), 20));
  return 0;
}

int EPSON_Obter_Venda_Bruta(char* atual, char* anterior) {
  FachadaEcf::escrever(atual, 15, QString());
  FachadaEcf::escrever(anterior, 15, QString());
  if (const int r = consultaEpson("VendaBruta")) return r;
  const TEcfEmulada& e = EcfEmulada();
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  FachadaEcf::escrever(atual, 15, FachadaEcf::zeros(e.VendaBrutaDia(), 15));
  // Before the first reduction there is no last entry to read, and the previous gross sale is
  // given as zero.
  FachadaEcf::escrever(anterior, 15, FachadaEcf::zeros(memoria.isEmpty() ? 0 : memoria.last().VendaBruta, 15));
  return 0;
}

// Builds records of 23 characters one after another, with no separator, so a field of another
// width would displace all the records after it.
int EPSON_Obter_Tabela_Aliquotas(char* tabela) {
  FachadaEcf::escrever(tabela, 553, QString());
  if (const int r = consultaEpson("TabelaAliquotas")) return r;
  const TEcfEmulada& e = EcfEmulada();
  const QMap<QString, qint64> totais = e.TotaisDia();
  QString t;
  const QStringList aliquotas = e.Aliquotas();
  for (int i = 0; i < aliquotas.size(); ++i) {
    const QString a = aliquotas[i];
    // The printer's list marks an ISS rate with a leading "S" and leaves the others bare, while
    // the day's totals are keyed with the letter in both cases. The letter is taken off for the
    // four-digit field and put back for the lookup, which keeps an ISS rate apart from an ordinary
    // one of the same value.
    const bool iss = a.startsWith(QLatin1Char('S'));
    const QString taxa = iss ? a.mid(1) : a;
    // Base 36 keeps the position to one character up to the 35th rate: the tenth is "a". A first
    // rate "1700" with 34,00 sold gives "T11700" and then 3400 zero-filled to 17 digits. A rate
    // without sales gets a zero total.
    t += (iss ? QStringLiteral("S") : QStringLiteral("T")) + QString::number(i + 1, 36) + taxa +
         FachadaEcf::zeros(totais.value((iss ? QStringLiteral("S") : QStringLiteral("T")) + taxa, 0), 17);
  }
  // Sums the day's totals under keys starting with "S", for the "IS" record that closes the table.
  qint64 iss = 0;
  for (auto it = totais.cbegin(); it != totais.cend(); ++it)
    if (it.key().startsWith(QLatin1Char('S'))) iss += it.value();
  const struct {
    const char* rotulo;
    qint64 total;
  } outros[] = {{"F ", totais.value(QStringLiteral("FF"))},
                {"I ", totais.value(QStringLiteral("II"))},
                {"N ", totais.value(QStringLiteral("NN"))},
                {"IS", iss}};
  // Label 2, blanks 3 and total 18 again make 23, so a reader can step through the whole table
  // with one record size.
  for (const auto& o : outros) t += QLatin1String(o.rotulo) + QStringLiteral("   ") + FachadaEcf::zeros(o.total, 18);
  FachadaEcf::escrever(tabela, 553, t);
  return 0;
}

// Lays the last reduction over a blank text by zero-based offsets, one less than the positions
// counted from 1. With no reduction in memory the answer is still 0 and the buffer stays blank, so
// the code alone does not tell that there is data.
int EPSON_Obter_Dados_Ultima_RZ(char* dados) {
  FachadaEcf::escrever(dados, 1167, QString());
  if (const int r = consultaEpson("DadosUltimaRZ")) return r;
  const QList<TReducaoEcf> memoria = EcfEmulada().MemoriaFiscal();
  QString t(1167, QLatin1Char(' '));
  if (!memoria.isEmpty()) {
    const TReducaoEcf& z = memoria.last();
    // Each replacement must be exactly as long as the stretch it replaces; a longer or shorter one
    // would move everything after it.
    t.replace(0, 14, z.Emissao.toString(QStringLiteral("ddMMyyyyhhmmss")));
    const int contadores[] = {z.CooInicial, z.CooFinal, z.Crz, z.Cro, 0, 0, 0, 0, 0, 0, 0, 0};
    // Twelve counters of 6 from offset 14 end at 86, where the grand total begins. Those not taken
    // from the reduction are sent as zeros, not blanks, so they still read as numbers.
    for (int i = 0; i < 12; ++i) t.replace(14 + 6 * i, 6, FachadaEcf::zeros(contadores[i], 6));
    t.replace(86, 18, FachadaEcf::zeros(z.GrandeTotal, 18));
    const qint64 valores[] = {z.Cancelamentos, 0, 0, z.Descontos, 0, 0, 0, 0, 0};
    // Nine amounts of 17 from offset 104, three each for cancellations, discounts and increases.
    // Index 0 is thus the first cancellation field and index 3 the first discount field.
    for (int i = 0; i < 9; ++i) t.replace(104 + 17 * i, 17, FachadaEcf::zeros(valores[i], 17));
    // The field has a single character, so the count stops at 9: twelve entries are sent as "9".
    t.replace(1158, 1, QString::number(qMin<qsizetype>(9, z.Totais.size())));
    t.replace(1159, 8, dataEpson(z.DataMovimento));
  }
  FachadaEcf::escrever(dados, 1167, t);
  return 0;
}

// ---------------------------------------------------------------------------
// The coupon

int EPSON_Fiscal_Abrir_Cupom(const char* documento, const char* nome, const char* endereco1, const char* endereco2,
                             int posicao) {
  const QByteArray p = QByteArray::number(posicao);
  chamadaEpson("EPSON_Fiscal_Abrir_Cupom", {documento, nome, endereco1, endereco2, p.constData()});
  // The limits count the bytes as sent, before trimming, so trailing blanks use up room. The
  // pointers must not be null, since strlen reads them.
  if (std::strlen(documento) > 20 || std::strlen(nome) > 30 || std::strlen(endereco1) > 40 ||
      std::strlen(endereco2) > 40)
    return parametroEpson();
  if (!FachadaEcf::porta()) return codigoEpson(false);
  // The outer trim removes the joining blank when either half of the address is empty.
  const QString endereco =
      (QString::fromLatin1(endereco1).trimmed() + QLatin1Char(' ') + QString::fromLatin1(endereco2).trimmed()).trimmed();
  return codigoEpson(EcfEmulada().AbrirCupom(QString::fromLatin1(documento).trimmed(),
                                             QString::fromLatin1(nome).trimmed(), endereco));
}

int EPSON_Fiscal_Vender_Item(const char* codigo, const char* descricao, const char* quantidade, int casasQuantidade,
                             const char* unidade, const char* preco, int casasPreco, const char* aliquota, int linhas) {
  const QByteArray cq = QByteArray::number(casasQuantidade), cp = QByteArray::number(casasPreco),
                   l = QByteArray::number(linhas);
  chamadaEpson("EPSON_Fiscal_Vender_Item", {codigo, descricao, quantidade, cq.constData(), unidade, preco,
                                            cp.constData(), aliquota, l.constData()});
  // The quantity in thousandths, written with its comma for the printer.
  qint64 milesimos = FachadaEcf::DigitosEmCentavos(quantidade, 2);
  if (milesimos < 0 || casasQuantidade < 0 || casasQuantidade > 3) return parametroEpson();
  // Multiplies by ten for each decimal missing from three: "15" with 1 decimal becomes 1500
  // thousandths, written "1,500" below.
  for (int i = casasQuantidade; i < 3; ++i) milesimos *= 10;
  const QByteArray qtde = QStringLiteral("%1,%2").arg(milesimos / 1000).arg(milesimos % 1000, 3, 10, QLatin1Char('0')).toLatin1();
  // "Ta" is the first programmed rate.
  const QByteArray taxa = QByteArray(aliquota).trimmed() == "Ta" ? QByteArray("01") : QByteArray(aliquota).trimmed();
  TItemEcf item;
  // The unit and `linhas` are not passed on; they appear only in the recorded call.
  if (!FachadaEcf::ItemVendido(codigo, descricao, taxa.constData(), "F", qtde.constData(), casasPreco, preco, item) ||
      std::strlen(codigo) > 14)
    return parametroEpson();
  if (!FachadaEcf::porta()) return codigoEpson(false);
  return codigoEpson(EcfEmulada().VenderItem(item));
}

int EPSON_Fiscal_Desconto_Acrescimo_Item(const char* valor, int casas, int desconto, int percentual) {
  const QByteArray c = QByteArray::number(casas), d = QByteArray::number(desconto), p = QByteArray::number(percentual);
  chamadaEpson("EPSON_Fiscal_Desconto_Acrescimo_Item", {valor, c.constData(), d.constData(), p.constData()});
  const qint64 quanto = FachadaEcf::DigitosEmCentavos(valor, casas);
  // Zero is refused too, unlike in the subtotal call.
  if (quanto <= 0) return parametroEpson();
  TEcfEmulada& e = EcfEmulada();
  if (desconto != 1) {
    // The printer takes no increase on an item here.
    if (const int r = consultaEpson("AcrescimoItem")) return r;
    return codigoEpson(e.Estado() == TEstadoCupom::Vendendo && !e.Itens().isEmpty());
  }
  if (!FachadaEcf::porta()) return codigoEpson(false);
  // On the item just sold: an amount, or hundredths of a percent of it.
  const TItemEcf ultimo = e.Itens().value(e.Itens().size() - 1);
  // For a percentage `quanto` is in hundredths of a percent: "1000" with 2 decimals is 10%, and on
  // an item of 50,00 gives 5000 * 1000 / 10000 = 500, that is 5,00. The division drops fractions
  // of a centavo.
  return codigoEpson(e.DescontarItem(percentual ? e.ValorBruto(ultimo) * quanto / 10000 : quanto));
}

int EPSON_Fiscal_Cancelar_Item(const char* item) {
  chamadaEpson("EPSON_Fiscal_Cancelar_Item", {item});
  bool ok = false;
  const int posicao = QByteArray(item).trimmed().toInt(&ok);
  // The length is taken with its blanks: " 12" is item 12, while "0012" is refused. An empty text
  // fails the conversion.
  if (!ok || std::strlen(item) > 3) return parametroEpson();
  if (!FachadaEcf::porta()) return codigoEpson(false);
  return codigoEpson(EcfEmulada().CancelarItem(posicao));
}

int EPSON_Fiscal_Desconto_Acrescimo_Subtotal(const char* valor, int casas, int desconto, int percentual) {
  const QByteArray c = QByteArray::number(casas), d = QByteArray::number(desconto), p = QByteArray::number(percentual);
  chamadaEpson("EPSON_Fiscal_Desconto_Acrescimo_Subtotal", {valor, c.constData(), d.constData(), p.constData()});
  const qint64 quanto = FachadaEcf::DigitosEmCentavos(valor, casas);
  // Zero is accepted because this call also starts the closing, with or without a discount.
  // Percentages are refused as a parameter.
  if (quanto < 0 || percentual != 0) return parametroEpson();
  if (!FachadaEcf::porta()) return codigoEpson(false);
  return codigoEpson(EcfEmulada().IniciarFechamento(desconto ? quanto : 0));
}

int EPSON_Fiscal_Pagamento(const char* forma, const char* valor, int casas, const char* texto1, const char* texto2) {
  const QByteArray c = QByteArray::number(casas);
  chamadaEpson("EPSON_Fiscal_Pagamento", {forma, valor, c.constData(), texto1, texto2});
  const qint64 quanto = FachadaEcf::DigitosEmCentavos(valor, casas);
  if (quanto <= 0 || std::strlen(forma) == 0) return parametroEpson();
  // Handing over codigoEpson lets the shared helper answer in this library's codes and update the
  // last code.
  return FachadaEcf::PagamentoIniciandoFechamento(FachadaEcf::FormaDoCodigo(forma), quanto, codigoEpson);
}

// Only keeps the lines; nothing reaches the printer until the coupon is closed. A new call
// replaces the earlier message, while one with a line over 56 bytes is refused and leaves the
// earlier message in place.
int EPSON_Fiscal_Imprimir_Mensagem(const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
                                   const char* l6, const char* l7, const char* l8) {
  chamadaEpson("EPSON_Fiscal_Imprimir_Mensagem", {l1, l2, l3, l4, l5, l6, l7, l8});
  QStringList linhas;
  for (const char* l : {l1, l2, l3, l4, l5, l6, l7, l8}) {
    if (std::strlen(l) > 56) return parametroEpson();
    const QString t = QString::fromLatin1(l);
    // Blank lines are dropped, but the others keep their own leading and trailing blanks, which
    // may serve as alignment.
    if (!t.trimmed().isEmpty()) linhas << t;
  }
  g_mensagemEpson = linhas.join(QLatin1Char('\n'));
  return g_ultimoCodigoEpson = 0;
}

int EPSON_Fiscal_Fechar_Cupom(int cortar, int adicional) {
  const QByteArray c = QByteArray::number(cortar), a = QByteArray::number(adicional);
  chamadaEpson("EPSON_Fiscal_Fechar_Cupom", {c.constData(), a.constData()});
  if (!FachadaEcf::porta()) return codigoEpson(false);
  const int r = codigoEpson(EcfEmulada().TerminarFechamento(g_mensagemEpson));
  // After a failure the message is kept, so the closing can be tried again with it. After success
  // it must go, or the next coupon would print it.
  if (r == 0) g_mensagemEpson.clear();
  return r;
}

int EPSON_Fiscal_Cancelar_Cupom() {
  chamadaEpson("EPSON_Fiscal_Cancelar_Cupom", {});
  // Dropped before the outcome is known, so the message is lost even when the printer refuses the
  // cancel.
  g_mensagemEpson.clear();
  return comandoEpson(&TEcfEmulada::CancelarCupom);
}

// ---------------------------------------------------------------------------
// Readings, the day, cash and non-fiscal documents

int EPSON_RelatorioFiscal_LeituraX() {
  chamadaEpson("EPSON_RelatorioFiscal_LeituraX", {});
  return comandoEpson(&TEcfEmulada::LeituraX);
}

int EPSON_RelatorioFiscal_RZ(const char* data, const char* hora, int horarioVerao, char* resposta) {
  const QByteArray v = QByteArray::number(horarioVerao);
  chamadaEpson("EPSON_RelatorioFiscal_RZ", {data, hora, v.constData()});
  // The date, the time and the summer-time flag are only recorded; the reduction takes no
  // arguments.
  const int r = comandoEpson(&TEcfEmulada::ReducaoZ);
  // Filled on failure too, with 20 zeros. The counter is read after the command, so it is the
  // value the reduction left.
  FachadaEcf::escrever(resposta, 20, FachadaEcf::zeros(r == 0 ? EcfEmulada().Crz() : 0, 20));
  return r;
}

int EPSON_RelatorioFiscal_Abrir_Dia() {
  chamadaEpson("EPSON_RelatorioFiscal_Abrir_Dia", {});
  if (!FachadaEcf::porta()) return codigoEpson(false);
  return codigoEpson(EcfEmulada().AberturaDoDia());
}

int EPSON_RelatorioFiscal_Leitura_MF(const char* inicio, const char* fim, int modo, char* resposta, int tamanho,
                                     const char* arquivo) {
  const QByteArray m = QByteArray::number(modo);
  chamadaEpson("EPSON_RelatorioFiscal_Leitura_MF", {inicio, fim, m.constData(), arquivo});
  FachadaEcf::escrever(resposta, tamanho, QString());
  if (modo != 4 && modo != 5) return parametroEpson();
  // Only the validity of the dates is checked here, not their order; the reduction numbers of mode
  // 4 are checked for order instead.
  if (modo == 5 && (!FachadaEcf::data(inicio).isValid() || !FachadaEcf::data(fim).isValid())) return parametroEpson();
  // A text that is not a number counts as 0 in this comparison.
  if (modo == 4 && QByteArray(inicio).trimmed().toInt() > QByteArray(fim).trimmed().toInt()) return parametroEpson();
  const QStringList linhas = FachadaEcf::Memoria(inicio, fim, modo == 5);
  // No lines means a refusal, so the code is worked out from the printer's status. `resposta` was
  // blanked above and stays so on every failing path.
  if (linhas.isEmpty()) return codigoEpson(false);
  // The file of the drive named, which here is the library's folder.
  const QString destino = QDir(g_pastaEpson.isEmpty() ? QDir::currentPath() : g_pastaEpson).filePath(QStringLiteral("retorno.txt"));
  // A file that cannot be written goes through the same failure codes; the line count is given
  // only once the file is there.
  if (!FachadaEcf::gravarLinhas(destino, linhas)) return codigoEpson(false);
  FachadaEcf::escrever(resposta, tamanho, QString::number(linhas.size()));
  return g_ultimoCodigoEpson = 0;
}

int EPSON_NaoFiscal_Sangria(const char* valor, int casas) {
  const QByteArray c = QByteArray::number(casas);
  chamadaEpson("EPSON_NaoFiscal_Sangria", {valor, c.constData()});
  const qint64 quanto = FachadaEcf::DigitosEmCentavos(valor, casas);
  // The amount must be above zero: "5000" with 2 decimals is a withdrawal of 50,00.
  if (quanto <= 0) return parametroEpson();
  if (!FachadaEcf::porta()) return codigoEpson(false);
  return codigoEpson(EcfEmulada().Sangria(quanto));
}

int EPSON_NaoFiscal_Fundo_Troco(const char* valor, int casas) {
  const QByteArray c = QByteArray::number(casas);
  chamadaEpson("EPSON_NaoFiscal_Fundo_Troco", {valor, c.constData()});
  const qint64 quanto = FachadaEcf::DigitosEmCentavos(valor, casas);
  if (quanto <= 0) return parametroEpson();
  if (!FachadaEcf::porta()) return codigoEpson(false);
  return codigoEpson(EcfEmulada().Suprimento(quanto));
}

int EPSON_NaoFiscal_Abrir_CCD(const char* forma, const char* valor, int casas, const char* parcelas) {
  const QByteArray c = QByteArray::number(casas);
  chamadaEpson("EPSON_NaoFiscal_Abrir_CCD", {forma, valor, c.constData(), parcelas});
  const qint64 quanto = FachadaEcf::DigitosEmCentavos(valor, casas);
  // Zero passes here, unlike in the withdrawal and the supply; only a text that is not all digits
  // or an empty form is refused.
  if (quanto < 0 || std::strlen(forma) == 0) return parametroEpson();
  if (!FachadaEcf::porta()) return codigoEpson(false);
  return codigoEpson(EcfEmulada().AbrirVinculado(FachadaEcf::FormaDoCodigo(forma), quanto, QString()));
}

int EPSON_NaoFiscal_Fechar_CCD(int cortar) {
  const QByteArray c = QByteArray::number(cortar);
  chamadaEpson("EPSON_NaoFiscal_Fechar_CCD", {c.constData()});
  return comandoEpson(&TEcfEmulada::FecharVinculado);
}

// `indice` is recorded but does not choose a report.
int EPSON_NaoFiscal_Abrir_Relatorio_Gerencial(const char* indice) {
  chamadaEpson("EPSON_NaoFiscal_Abrir_Relatorio_Gerencial", {indice});
  return comandoEpson(&TEcfEmulada::AbrirRelatorioGerencial);
}

int EPSON_NaoFiscal_Imprimir_Linha(const char* texto) {
  chamadaEpson("EPSON_NaoFiscal_Imprimir_Linha", {texto});
  if (!FachadaEcf::porta()) return codigoEpson(false);
  TEcfEmulada& e = EcfEmulada();
  const QString t = QString::fromLatin1(texto).remove(QLatin1Char('\r'));
  // The same call serves both documents: an open linked receipt takes the text first, otherwise it
  // goes to the management report. CR is removed so that line ends reach the printer as LF alone.
  return codigoEpson(e.VinculadoAberto() ? e.UsarVinculado(t) : e.RelatorioGerencial(t));
}

int EPSON_NaoFiscal_Fechar_Relatorio_Gerencial(int cortar) {
  const QByteArray c = QByteArray::number(cortar);
  chamadaEpson("EPSON_NaoFiscal_Fechar_Relatorio_Gerencial", {c.constData()});
  return comandoEpson(&TEcfEmulada::FecharRelatorioGerencial);
}

int EPSON_Impressora_Abrir_Gaveta() {
  chamadaEpson("EPSON_Impressora_Abrir_Gaveta", {});
  // Opening the drawer is a command although it is sent as a question. consultaEpson does not
  // store a success, so it is stored here for the state answer.
  return g_ultimoCodigoEpson = consultaEpson("AcionaGaveta");
}

int EPSON_Autenticar_Imprimir(const char* texto) {
  chamadaEpson("EPSON_Autenticar_Imprimir", {texto});
  // The text is only recorded; the printer's method takes none.
  return comandoEpson(&TEcfEmulada::Autenticar);
}
