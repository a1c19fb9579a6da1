/*
 * Runs a fiscal printer driver whose commands are given by name: the caller adds named parameters,
 * executes a command and then asks for the error or the returned values. executarDllg2 picks the
 * operation on the shared emulated printer, and names beginning with "le" go on to
 * lerRegistroDllg2, which reads registers. Parameters, returns, last error and a pending
 * non-fiscal item are globals, so there is one set of them whatever number the caller passes
 * first. Parameters outlive a command and must be cleared before the next one is prepared; returns
 * last until the next command.
 */
#include "fiscal_printer/emulador/dllg2.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

namespace {

// Values of whatever kind are held as text, and the command that uses one parses it.
struct TParametroDllg2 {
  QString Valor;
  int Tipo = 7;
};

// Where retorno.txt is written; while it is empty, the current directory serves.
QString g_pastaDllg2;
QMap<QString, TParametroDllg2> g_parametrosDllg2;  // by name in lower case
int g_erroDllg2 = 0;
// The returns of the last command: its text and its named values.
QString g_retornosDllg2;
// Unlike the parameters, these names keep their case, so "ValorData" must be asked for exactly so.
QMap<QString, QString> g_valoresDllg2;
// The non-fiscal item of a withdrawal or supply waiting for its end, and
// the payment form of a supply.
qint64 g_naoFiscalDllg2 = 0;
// Still empty when the document ends, it marks the pending item as a withdrawal; filled by
// PagaCupom, as a supply.
QString g_formaNaoFiscalDllg2;

// A parameter never added reads as empty text; where the difference matters, temDllg2 tells.
QString parametroDllg2(const char* nome) { return g_parametrosDllg2.value(QString::fromLatin1(nome).toLower()).Valor; }
bool temDllg2(const char* nome) { return g_parametrosDllg2.contains(QString::fromLatin1(nome).toLower()); }

// The printer's outcome of a command: 0 done, 1 not (the error kept).
int resultadoDllg2(bool ok) {
  // The first test that holds names the error, so a forced code or a silent printer counts as
  // failure even when ok is true. The return value says only done or not; the reason has to be
  // read from g_erroDllg2. A refusal without either status bit, such as a command in the wrong
  // state, ends as UranoEstado.
  const TEcfEmulada& e = EcfEmulada();
  if (e.CodigoForcado()) g_erroDllg2 = e.CodigoForcado();
  else if (e.SemResposta() || !e.Conectada()) g_erroDllg2 = UranoSemResposta;
  else if (ok) g_erroDllg2 = 0;
  else if (e.St2() & StatusEcf::AliquotaNaoProgramada) g_erroDllg2 = UranoAliquota;
  else if (e.St2() & StatusEcf::TipoParametroInvalido) g_erroDllg2 = UranoParametro;
  else g_erroDllg2 = UranoEstado;
  return g_erroDllg2 == 0 ? 0 : 1;
}

int erroDllg2(int codigo) {
  g_erroDllg2 = codigo;
  return 1;
}

// The sign is taken off before parsing, so "-1,50" and "1,50" read alike and a negative result is
// left to mean that the text is no amount. Callers that give the sign a meaning look at the raw
// text again.
qint64 moedaDllg2(const char* nome) {
  QString v = parametroDllg2(nome).trimmed();
  if (v.startsWith(QLatin1Char('-'))) v.remove(0, 1);
  return FachadaEcf::valor(v.toLatin1().constData());
}

// 123456 centavos at width 8 give "01234,56", and 5 give "00000,05". A longer number is not cut
// and exceeds the width.
QString valorMoedaDllg2(qint64 centavos, int largura) {
  return QStringLiteral("%1,%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0')).rightJustified(largura, QLatin1Char('0'));
}

// A report ends when the next document begins.
void encerrarRelatorioDllg2() {
  TEcfEmulada& e = EcfEmulada();
  if (e.RelatorioAberto()) e.FecharRelatorioGerencial();
}

// The same answer is kept in two forms: the bare value for DLLG2_Retorno, and "name=text" for
// DLLG2_ObtemRetornos. For a date these are 05/03/2024 and ValorData=#05/03/2024#.
void responderDllg2(const QString& nome, const QString& valor, const QString& texto) {
  g_valoresDllg2.insert(nome, valor);
  g_retornosDllg2 = nome + QLatin1Char('=') + texto;
}

// The reduction `n` of the fiscal memory (null when there is none).
const TReducaoEcf* reducaoDllg2(const QList<TReducaoEcf>& memoria, int n) {
  // The pointer leads into the caller's list and is good only while that list lives unchanged.
  for (const TReducaoEcf& z : memoria)
    if (z.Crz == n) return &z;
  return nullptr;
}

// The registers: 0 answered, else the error.
int lerRegistroDllg2(const QString& comando, const QString& registro) {
  const TEcfEmulada& e = EcfEmulada();
  const QString r = registro.trimmed().toLower();
  // A named local list, because ultima and z point into it until the function returns.
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  const TReducaoEcf* ultima = memoria.isEmpty() ? nullptr : &memoria.last();
  // After the reduction no movement is open, and the day's values are then taken from that last
  // reduction. The flag implies that ultima is not null, so the uses below need no test of their
  // own.
  const bool diaFechado = !e.DataMovimento().isValid() && ultima;
  // Splits names such as "totalaliquota03reducao[12]" into "totalaliquota", "03" and "12". The two
  // digits are optional: "datareducao[12]" leaves the second part empty.
  static const QRegularExpression kIndice(QStringLiteral("^([a-z]+?)(\\d\\d)?reducao\\[(\\d+)\\]$"));
  const QRegularExpressionMatch m = kIndice.match(r);
  // The number in brackets is the reduction's own Crz, not its place in the list. z stays null
  // when that reduction does not exist, and the branches below then answer UranoParametro.
  const TReducaoEcf* z = m.hasMatch() ? reducaoDllg2(memoria, m.captured(3).toInt()) : nullptr;
  if (comando == QLatin1String("ledata")) {
    QDate d;
    if (r == QLatin1String("data")) d = e.Agora().date();
    else if (r == QLatin1String("datamovimento")) d = e.DataMovimento();
    else if (m.hasMatch() && m.captured(1) == QLatin1String("data") && z) d = z->DataMovimento;
    else return UranoParametro;
    // Having no open movement is a valid answer, written as zeros, and not an error.
    const QString t = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("00/00/0000");
    responderDllg2(QStringLiteral("ValorData"), t, QLatin1Char('#') + t + QLatin1Char('#'));
    return 0;
  }
  if (comando == QLatin1String("lehora")) {
    if (r != QLatin1String("hora")) return UranoParametro;
    const QString t = e.Agora().toString(QStringLiteral("hh:mm:ss"));
    responderDllg2(QStringLiteral("ValorHora"), t, QLatin1Char('#') + t + QLatin1Char('#'));
    return 0;
  }
  if (comando == QLatin1String("leinteiro")) {
    // On an open day "cooiniciodia" is the number after the last reduction's final one: 121 when
    // that ended at 120, and 1 when there has been no reduction. With the day closed, both ends
    // come from the last reduction.
    const QMap<QString, qint64> inteiros{
        {QStringLiteral("coo"), diaFechado ? ultima->CooFinal : e.Coo()},
        {QStringLiteral("ccf"), e.Ccf()},
        {QStringLiteral("gnf"), e.Gnf()},
        {QStringLiteral("grg"), e.Grg()},
        {QStringLiteral("cdc"), e.Cdc()},
        {QStringLiteral("crz"), e.Crz()},
        {QStringLiteral("cro"), e.Cro()},
        {QStringLiteral("cer"), e.Cer()},
        {QStringLiteral("cooiniciodia"), diaFechado ? ultima->CooInicial : (memoria.isEmpty() ? 1 : memoria.last().CooFinal + 1)},
        {QStringLiteral("ecf"), e.NumeroUsuario.toLongLong()},
        {QStringLiteral("cupomaberto"), e.CupomAberto() ? 1 : 0},
        {QStringLiteral("papel"), int(e.Papel())}};
    // Tested first because value() would give 0 for an unknown name, which looks like a real
    // counter.
    if (!inteiros.contains(r)) return UranoParametro;
    // Padded with blanks, not zeros: 42 comes out as six blanks and "42".
    const QString t = QString::number(inteiros.value(r)).rightJustified(8, QLatin1Char(' '));
    responderDllg2(QStringLiteral("ValorInteiro"), t, t);
    return 0;
  }
  if (comando == QLatin1String("letexto")) {
    QString t;
    // Before the first reduction "dadosultimareducaoz" is 34 zeros, the sum of its columns
    // 14+4+3+13, so a reader can cut it the same way.
    if (r == QLatin1String("numeroserieecf")) t = e.NumeroSerie;
    else if (r == QLatin1String("numerofabricacao")) t = e.NumeroFabricacao;
    else if (r == QLatin1String("marca")) t = e.Marca;
    else if (r == QLatin1String("modelo")) t = e.Modelo;
    else if (r == QLatin1String("tipo")) t = e.Tipo;
    else if (r == QLatin1String("numerousuario")) t = e.NumeroUsuario;
    else if (r == QLatin1String("dadosultimareducaoz")) {
      // Emission ddmmyyyy hhmmss, CRZ (4), CRO (3), the cancellations (13).
      t = ultima ? ultima->Emissao.toString(QStringLiteral("ddMMyyyyhhmmss")) + FachadaEcf::zeros(ultima->Crz, 4) +
                       FachadaEcf::zeros(ultima->Cro, 3) + FachadaEcf::zeros(ultima->Cancelamentos, 13)
                 : QString(34, QLatin1Char('0'));
    } else {
      return UranoParametro;
    }
    responderDllg2(QStringLiteral("ValorTexto"), t, t);
    return 0;
  }
  if (comando == QLatin1String("lemoeda")) {
    // The day's totals by tax key; a key with no sales is absent and reads as 0.
    const QMap<QString, qint64> dia = diaFechado ? ultima->Totais : e.TotaisDia();
    qint64 v = 0;
    // The grand total alone is written wider, at 20.
    int largura = 8;
    if (r == QLatin1String("gt")) {
      v = e.GrandeTotal();
      largura = 20;
    } else if (r == QLatin1String("totaldiavendabruta")) v = diaFechado ? ultima->VendaBruta : e.VendaBrutaDia();
    else if (r == QLatin1String("totaldiadescontos")) v = diaFechado ? ultima->Descontos : e.DescontosDia();
    else if (r == QLatin1String("totaldiasubstituicaotributariaicms")) v = dia.value(QStringLiteral("FF"));
    else if (r == QLatin1String("totaldiaisencaoicms")) v = dia.value(QStringLiteral("II"));
    else if (r == QLatin1String("totaldianaotributadoicms")) v = dia.value(QStringLiteral("NN"));
    else if (m.hasMatch() && z) {
      // Totals whose key starts with S are the service tax ones; with S0300 at 500 and S0500 at
      // 1000 the sum is 1500.
      qint64 issReducao = 0;
      for (auto it = z->Totais.cbegin(); it != z->Totais.cend(); ++it)
        if (it.key().startsWith(QLatin1Char('S'))) issReducao += it.value();
      // The two digits count from zero, so "00" is the first rate, looked up among the rates
      // programmed now. A rate "1800" finds its total under "T1800", while "S0500" is already the
      // key. As a rate, "S0500" gives 500, written "00005,00". An empty place answers zero.
      const int slot = m.captured(2).toInt();
      const QString aliquota = e.Aliquotas().value(slot);
      if (m.captured(1) == QLatin1String("aliquotais") && m.captured(2).isEmpty()) v = issReducao;
      else if (m.captured(1) == QLatin1String("aliquota") && !m.captured(2).isEmpty())
        v = aliquota.isEmpty() ? 0 : aliquota.right(4).toLongLong();
      else if (m.captured(1) == QLatin1String("totalaliquota") && !m.captured(2).isEmpty())
        v = aliquota.isEmpty() ? 0 : z->Totais.value(aliquota.startsWith(QLatin1Char('S')) ? aliquota : QStringLiteral("T") + aliquota);
      else return UranoParametro;
    } else {
      return UranoParametro;
    }
    const QString t = valorMoedaDllg2(v, largura);
    responderDllg2(QStringLiteral("ValorMoeda"), t, t);
    return 0;
  }
  return UranoParametro;
}

int executarDllg2(const QString& comando) {
  TEcfEmulada& e = EcfEmulada();
  // Command names are compared in lower case, so the literals below must be written in lower case
  // too.
  const QString c = comando.toLower();
  // Emptied before anything can fail, so a failed read does not leave the previous answer to be
  // taken for its own.
  g_retornosDllg2.clear();
  g_valoresDllg2.clear();
  if (c.startsWith(QLatin1String("le"))) {
    const char* nomes[] = {"NomeData", "NomeHora", "NomeTexto", "NomeInteiro", "NomeDadoMonetario"};
    QString registro;
    // The loop does not stop at the first hit: if several of these names are present, the last in
    // the list wins, so NomeInteiro beats a NomeData left from an earlier read.
    for (const char* n : nomes)
      if (temDllg2(n)) registro = parametroDllg2(n);
    if (!FachadaEcf::porta() || !e.Perguntar(comando + QLatin1Char(':') + registro)) return resultadoDllg2(false);
    const int r = lerRegistroDllg2(c, registro);
    if (r) return erroDllg2(r);
    g_erroDllg2 = 0;
    return 0;
  }
  // From here on the commands act on the printer, so none is tried while the port is not
  // available.
  if (!FachadaEcf::porta()) return resultadoDllg2(false);
  if (c == QLatin1String("abrecupomfiscal")) {
    encerrarRelatorioDllg2();
    return resultadoDllg2(e.AbrirCupom(parametroDllg2("IdConsumidor"), parametroDllg2("NomeConsumidor"),
                                       parametroDllg2("EnderecoConsumidor")));
  }
  if (c == QLatin1String("vendeitem")) {
    // Negative codes stand for the untaxed cases; other codes pass through as they are.
    const QString a = parametroDllg2("CodAliquota").trimmed();
    const QString aliquota = a == QLatin1String("-2")   ? QStringLiteral("FF")
                             : a == QLatin1String("-3") ? QStringLiteral("II")
                             : a == QLatin1String("-4") ? QStringLiteral("NN")
                                                        : a;
    // A comma in the quantity marks it as fractional: "1,500" is passed as "F" and "2" as "I".
    const QByteArray quantidade = parametroDllg2("Quantidade").toLatin1();
    TItemEcf item;
    if (!FachadaEcf::ItemVendido(parametroDllg2("CodProduto").toLatin1().constData(),
                                 parametroDllg2("NomeProduto").toLatin1().constData(), aliquota.toLatin1().constData(),
                                 quantidade.contains(',') ? "F" : "I", quantidade.constData(), 2,
                                 parametroDllg2("PrecoUnitario").toLatin1().constData(), item))
      return erroDllg2(UranoParametro);
    return resultadoDllg2(e.VenderItem(item));
  }
  if (c == QLatin1String("acresceitemfiscal")) {
    const qint64 v = moedaDllg2("ValorAcrescimo");
    if (v < 0) return erroDllg2(UranoParametro);
    // A negative amount is a discount on the item just sold; the printer
    // takes no increase on an item here.
    if (parametroDllg2("ValorAcrescimo").trimmed().startsWith(QLatin1Char('-'))) return resultadoDllg2(e.DescontarItem(v));
    return resultadoDllg2(e.Perguntar(QStringLiteral("AcresceItemFiscal")) && e.Estado() == TEstadoCupom::Vendendo &&
                          !e.Itens().isEmpty());
  }
  if (c == QLatin1String("cancelaitemfiscal")) return resultadoDllg2(e.CancelarItem(parametroDllg2("NumItem").toInt()));
  if (c == QLatin1String("acrescesubtotal")) {
    const qint64 v = moedaDllg2("ValorAcrescimo");
    if (v < 0) return erroDllg2(UranoParametro);
    // Only an amount with a minus sign is a discount: "-2,00" starts the closing with 200, "2,00"
    // starts it with 0.
    return resultadoDllg2(e.IniciarFechamento(parametroDllg2("ValorAcrescimo").trimmed().startsWith(QLatin1Char('-')) ? v : 0));
  }
  if (c == QLatin1String("pagacupom")) {
    const qint64 v = moedaDllg2("Valor");
    if (v <= 0) return erroDllg2(UranoParametro);
    const QString forma = FachadaEcf::FormaDoCodigo(parametroDllg2("CodMeioPagamento").toLatin1().constData());
    // The form must be among those the printer has programmed, compared without regard to case;
    // this is checked before looking for a pending non-fiscal item, so it holds for supplies too.
    if (!e.FormasPagamento().contains(forma, Qt::CaseInsensitive)) return erroDllg2(UranoMeioPagamento);
    // While a non-fiscal item waits, the payment only names its form. The amount registered later
    // is the one given with the item.
    if (g_naoFiscalDllg2 > 0) {
      g_formaNaoFiscalDllg2 = forma;
      return erroDllg2(0);
    }
    return FachadaEcf::PagamentoIniciandoFechamento(forma, v, resultadoDllg2);
  }
  if (c == QLatin1String("emiteitemnaofiscal")) {
    const qint64 v = moedaDllg2("Valor");
    if (v <= 0) return erroDllg2(UranoParametro);
    encerrarRelatorioDllg2();
    // Refused while a coupon is open, since the end of the document would otherwise have two
    // candidates.
    if (!e.Perguntar(QStringLiteral("EmiteItemNaoFiscal")) || e.CupomAberto()) return resultadoDllg2(false);
    g_naoFiscalDllg2 = v;
    // A form left from an earlier document would turn this withdrawal into a supply.
    g_formaNaoFiscalDllg2.clear();
    return erroDllg2(0);
  }
  if (c == QLatin1String("encerradocumento")) {
    // The pending item comes first, then the coupon, then the linked document; with none of these,
    // the printer is asked to close a management report and its answer stands.
    if (g_naoFiscalDllg2 > 0) {
      const qint64 v = g_naoFiscalDllg2;
      // Cleared before the printer acts, so a refused one is not registered again by the next
      // EncerraDocumento.
      g_naoFiscalDllg2 = 0;
      // For 5000 centavos with no PagaCupom in between this is Sangria(5000); with a form given it
      // is a supply in that form.
      return resultadoDllg2(g_formaNaoFiscalDllg2.isEmpty() ? e.Sangria(v) : e.Suprimento(v, g_formaNaoFiscalDllg2));
    }
    if (e.CupomAberto()) return resultadoDllg2(e.TerminarFechamento(parametroDllg2("TextoPromocional")));
    if (e.VinculadoAberto()) return resultadoDllg2(e.FecharVinculado());
    return resultadoDllg2(e.FecharRelatorioGerencial());
  }
  if (c == QLatin1String("cancelacupom")) {
    // A pending item has not reached the printer yet, so forgetting it here is all its cancelling
    // takes.
    g_naoFiscalDllg2 = 0;
    return resultadoDllg2(e.CancelarCupom());
  }
  if (c == QLatin1String("emiteleiturax")) {
    encerrarRelatorioDllg2();
    return resultadoDllg2(e.LeituraX());
  }
  if (c == QLatin1String("emitereducaoz")) {
    encerrarRelatorioDllg2();
    return resultadoDllg2(e.ReducaoZ());
  }
  if (c == QLatin1String("emiteleituramf")) {
    // The mere presence of DataInicial selects dates, even if reduction numbers were added as
    // well.
    const bool porData = temDllg2("DataInicial");
    const QByteArray inicio = parametroDllg2(porData ? "DataInicial" : "ReducaoInicial").toLatin1();
    const QByteArray fim = parametroDllg2(porData ? "DataFinal" : "ReducaoFinal").toLatin1();
    // Dates must both be valid. Reduction numbers must not run backwards: "10" to "5" is refused,
    // "5" to "5" is one reduction.
    if (porData ? !FachadaEcf::data(inicio).isValid() || !FachadaEcf::data(fim).isValid() : inicio.toInt() > fim.toInt())
      return erroDllg2(UranoParametro);
    const QStringList linhas = FachadaEcf::Memoria(inicio.constData(), fim.constData(), porData);
    if (linhas.isEmpty()) return resultadoDllg2(false);
    // Destino is compared exactly, as a capital A. The file gets the same lines as the reading,
    // and a failure to write it is reported as UranoEstado.
    if (parametroDllg2("Destino") == QLatin1String("A") &&
        !FachadaEcf::gravarLinhas(QDir(g_pastaDllg2.isEmpty() ? QDir::currentPath() : g_pastaDllg2).filePath(QStringLiteral("retorno.txt")), linhas))
      return erroDllg2(UranoEstado);
    return erroDllg2(0);
  }
  if (c == QLatin1String("abrecreditodebito")) {
    const qint64 v = moedaDllg2("Valor");
    if (v < 0) return erroDllg2(UranoParametro);
    return resultadoDllg2(e.AbrirVinculado(FachadaEcf::FormaDoCodigo(parametroDllg2("CodMeioPagamento").toLatin1().constData()),
                                           temDllg2("Valor") ? v : 0, QString()));
  }
  if (c == QLatin1String("imprimetexto")) {
    const QString t = parametroDllg2("TextoLivre").remove(QLatin1Char('\r'));
    // An open linked document takes the text; otherwise it goes to the management report.
    return resultadoDllg2(e.VinculadoAberto() ? e.UsarVinculado(t) : e.RelatorioGerencial(t));
  }
  if (c == QLatin1String("abregerencial")) {
    encerrarRelatorioDllg2();
    return resultadoDllg2(e.AbrirRelatorioGerencial());
  }
  return erroDllg2(UranoParametro);
}

}  // namespace

void Dllg2DefinirPasta(const QString& pasta) { g_pastaDllg2 = pasta; }
QString Dllg2Pasta() { return g_pastaDllg2; }
QStringList& Dllg2Chamadas() {
  static QStringList chamadas;
  return chamadas;
}

int DLLG2_IniciaDriver(const char* porta) {
  TEcfEmulada& e = EcfEmulada();
  const QString p = QString::fromLatin1(porta).trimmed();
  Dllg2Chamadas() << QStringLiteral("IniciaDriver:") + p;
  // Starting again on the port already in use succeeds without reconnecting; another port goes
  // through Conectar.
  if (e.Conectada() && e.Porta() == p) return 0;
  return e.Conectar(p) ? 0 : -1;
}

// Ends the connection only: parameters, last error and a pending non-fiscal item stay as they are.
int DLLG2_EncerraDriver(int) {
  EcfEmulada().Desconectar();
  return 0;
}

// Executing a command does not do this, so a caller that skips it hands old parameters to the next
// command.
int DLLG2_LimpaParams(int) {
  g_parametrosDllg2.clear();
  return 0;
}

// Adding a name again replaces its value, and "valor" and "Valor" are the same name.
int DLLG2_AdicionaParam(int, const char* nome, const char* valor, int tipo) {
  g_parametrosDllg2.insert(QString::fromLatin1(nome).toLower(), TParametroDllg2{QString::fromLatin1(valor), tipo});
  return 0;
}

// Logged before it runs, so refused commands appear too. An entry reads like
// "PagaCupom:codmeiopagamento=1|valor=10,00", with the names in lower case and sorted.
int DLLG2_ExecutaComando(int, const char* comando) {
  QStringList p;
  // In the order they were added is lost in the map; by name is enough to read.
  for (auto it = g_parametrosDllg2.cbegin(); it != g_parametrosDllg2.cend(); ++it)
    p << it.key() + QLatin1Char('=') + it.value().Valor;
  Dllg2Chamadas() << QString::fromLatin1(comando) + QLatin1Char(':') + p.join(QLatin1Char('|'));
  return executarDllg2(QString::fromLatin1(comando));
}

// Reading the error does not clear it; it stands until a command sets another.
int DLLG2_ObtemCodErro(int) { return g_erroDllg2; }

// An error without a name of its own, a forced code included, is given as ErroEstadoNaoPermite;
// with no error the text is empty.
int DLLG2_ObtemNomeErro(int, char* nome, int tamanho) {
  const QString t = g_erroDllg2 == 0                    ? QString()
                    : g_erroDllg2 == UranoSemResposta   ? QStringLiteral("ErroComunicacao")
                    : g_erroDllg2 == UranoParametro     ? QStringLiteral("ErroParametroInvalido")
                    : g_erroDllg2 == UranoAliquota      ? QStringLiteral("ErroAliquotaNaoCarregada")
                    : g_erroDllg2 == UranoMeioPagamento ? QStringLiteral("ErroMeioPagamentoNaoDefinido")
                                                        : QStringLiteral("ErroEstadoNaoPermite");
  FachadaEcf::escrever(nome, tamanho, t);
  return 0;
}

int DLLG2_ObtemCircunstancia(int, char* texto, int tamanho) {
  // Coarser than the error's name: the tax rate and payment form errors share the text of a wrong
  // state.
  const QString t = g_erroDllg2 == UranoSemResposta ? QStringLiteral("Sem sinal de CTS")
                    : g_erroDllg2 == UranoParametro ? QStringLiteral("Parametro invalido")
                    : g_erroDllg2 != 0              ? QStringLiteral("Comando nao permitido no estado atual")
                                                    : QString();
  FachadaEcf::escrever(texto, tamanho, t);
  return 0;
}

int DLLG2_ObtemRetornos(int, char* retornos, int tamanho) {
  FachadaEcf::escrever(retornos, tamanho, g_retornosDllg2);
  return 0;
}

// An unknown name is answered with UranoParametro directly; the caller's buffer and the stored
// error are left as they were.
int DLLG2_Retorno(int, const char* nome, char* valor, int tamanho) {
  const QString n = QString::fromLatin1(nome);
  if (!g_valoresDllg2.contains(n)) return UranoParametro;
  FachadaEcf::escrever(valor, tamanho, g_valoresDllg2.value(n));
  return 0;
}
