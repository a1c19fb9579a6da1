/*
 * Turns each AFRAC_ call into work on the one emulated printer that EcfEmulada() returns, and its
 * outcome into a numeric code. A call is logged with its raw text, its arguments are checked and
 * converted, and FachadaEcf::porta() has to agree before a printer command runs. The result then
 * passes through codigoAfrac, which stores it in g_ultimoCodigoAfrac for AFRAC_PegarCodigoErro to
 * explain later. The non-fiscal document lives in two globals here, not in the printer: it is
 * opened, given its supply, and reaches paper only when AFRAC_FecharCupom closes it.
 */
#include "fiscal_printer/emulador/ecfafrac.h"

#include <QDir>
#include <QMap>
#include <cstring>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

namespace {

QString g_pastaAfrac;
// Reading the code does not clear it, so AFRAC_PegarCodigoErro can be called twice and answer the
// same.
int g_ultimoCodigoAfrac = 0;
// The open non-fiscal document and the supply registered in it (-1: none).
bool g_naoFiscalAfrac = false;
qint64 g_suprimentoAfrac = -1;

// codigoAfrac never picks the last two, since the printer state does not show them: the payment
// and file calls set them directly.
constexpr int kAfracForaDeLinha = 1, kAfracValorInvalido = 2, kAfracForaDeSequencia = 3, kAfracSemPapel = 4,
              kAfracAliquota = 5, kAfracFormaNaoDefinida = 6, kAfracArquivo = 7;

// Runs before the arguments are checked, so refused calls are in the list too.
void chamadaAfrac(const char* funcao, std::initializer_list<const char*> argumentos) {
  FachadaEcf::registrar(EcfafracChamadas(), funcao, argumentos);
}

// The order of the tests is the rule. A forced code wins even when the command succeeded, and a
// printer off line wins over `ok`. Paper and the St2 flags are looked at only after a refusal:
// with the paper out and the rate flag set, the answer is 4, not 5. A refusal that none of them
// explains becomes 3.
int codigoAfrac(bool ok) {
  const TEcfEmulada& e = EcfEmulada();
  int r = 0;
  if (e.CodigoForcado()) r = e.CodigoForcado();
  else if (e.SemResposta() || !e.Conectada()) r = kAfracForaDeLinha;
  else if (ok) r = 0;
  else if (e.Papel() == TPapelEcf::Acabou) r = kAfracSemPapel;
  else if (e.St2() & StatusEcf::AliquotaNaoProgramada) r = kAfracAliquota;
  else if (e.St2() & StatusEcf::TipoParametroInvalido) r = kAfracValorInvalido;
  else r = kAfracForaDeSequencia;
  return g_ultimoCodigoAfrac = r;
}

// For arguments refused here, before the printer is asked. It skips codigoAfrac, so a code forced
// on the printer does not replace the 2.
int invalidoAfrac() { return g_ultimoCodigoAfrac = kAfracValorInvalido; }

// Takes a printer command without arguments as a member pointer. When the port check fails the
// command is not run, and codigoAfrac(false) picks the code from the printer's state.
int comandoAfrac(bool (TEcfEmulada::*comando)()) {
  if (!FachadaEcf::porta()) return codigoAfrac(false);
  return codigoAfrac((EcfEmulada().*comando)());
}

// For calls that only ask the printer something. Success stores 0 directly, and only a failure
// goes through codigoAfrac.
int consultaAfrac(const char* nome) {
  if (!FachadaEcf::porta() || !EcfEmulada().Perguntar(QLatin1String(nome))) return codigoAfrac(false);
  return g_ultimoCodigoAfrac = 0;
}

// "12.50" in centavos; -1 when it is not an amount.
qint64 valorAfrac(const char* texto) {
  // FachadaEcf::valor is given a decimal comma, so "12.50" goes in as "12,50" and comes back as
  // 1250. Blank text gives -1 without reaching it.
  const QByteArray t = QByteArray(texto).trimmed().replace('.', ',');
  return t.isEmpty() ? -1 : FachadaEcf::valor(t.constData());
}

// The library's rate as the printer knows it: "MI00" exempt, "MF00"
// substitution, "MN00" not taxed, "MT18", "MT1750" or "M1700" a percentage.
QByteArray aliquotaAfrac(const char* aliquota) {
  const QByteArray a = QByteArray(aliquota).trimmed().toUpper();
  if (a == "MI00") return "II";
  if (a == "MF00") return "FF";
  if (a == "MN00") return "NN";
  if (!a.startsWith('M')) return {};
  // "MT" has to be tried before the plain "M", or the T would stay and the number would not parse.
  // "MT18" leaves "18", which becomes "1800"; "M1700" leaves "1700", kept as it is. "MT5" leaves
  // one digit and gives an empty rate, which AFRAC_VenderItem refuses.
  const QByteArray p = a.mid(a.startsWith("MT") ? 2 : 1);
  bool ok = false;
  p.toInt(&ok);
  if (!ok) return {};
  return p.size() == 2 ? p + "00" : p.size() == 4 ? p : QByteArray();
}

// A reading by its arguments: refused ones are the library's, an empty
// answer the printer's.
int leituraAfrac(const char* tipo, const char* inicio, const char* fim, QStringList& linhas) {
  const QByteArray t = QByteArray(tipo).trimmed();
  // Both limits need exactly 8 characters even for reductions, so reduction 12 is sent as
  // "00000012".
  if (std::strlen(inicio) != 8 || std::strlen(fim) != 8 || (t != "1" && t != "2")) return invalidoAfrac();
  // Kind "1" needs two valid dates, whose order is not compared here. Kind "2" needs numbers in
  // ascending order: "00000005" to "00000003" is refused, while equal limits ask for a single
  // reduction.
  if (t == "1" ? !FachadaEcf::data(inicio).isValid() || !FachadaEcf::data(fim).isValid()
               : QByteArray(inicio).toInt() > QByteArray(fim).toInt())
    return invalidoAfrac();
  linhas = FachadaEcf::Memoria(inicio, fim, t == "1");
  return linhas.isEmpty() ? codigoAfrac(false) : (g_ultimoCodigoAfrac = 0);
}

}  // namespace

void EcfafracDefinirPasta(const QString& pasta) { g_pastaAfrac = pasta; }
// The current directory is looked up at each call while no folder is set, so the answer follows a
// change of directory.
QString EcfafracPasta() { return g_pastaAfrac.isEmpty() ? QDir::currentPath() : g_pastaAfrac; }
// The list is built on first use and returned by reference, so a caller can clear it as well as
// read it.
QStringList& EcfafracChamadas() {
  static QStringList chamadas;
  return chamadas;
}

int AFRAC_AbrirPorta(const char* porta) {
  chamadaAfrac("AFRAC_AbrirPorta", {porta});
  TEcfEmulada& e = EcfEmulada();
  const QString p = QString::fromLatin1(porta).trimmed();
  if (p.isEmpty()) return invalidoAfrac();
  // Stored before connecting, so the port stays configured even when the connection fails.
  FachadaEcf::PortaConfigurada() = p;
  // Opening the port that is already open is a success and does not reconnect. Another port name
  // goes on to Conectar.
  if (e.Conectada() && e.Porta() == p) return g_ultimoCodigoAfrac = 0;
  return codigoAfrac(e.Conectar(p));
}

int AFRAC_FecharPorta() {
  chamadaAfrac("AFRAC_FecharPorta", {});
  EcfEmulada().Desconectar();
  return g_ultimoCodigoAfrac = 0;
}

int AFRAC_PegarCodigoErro(char* codigo, char* mensagem, char* extra) {
  static const QMap<int, const char*> kTextosAfrac{
      {kAfracForaDeLinha, "Impressora desligada ou fora de linha"},
      {kAfracValorInvalido, "Parametro invalido"},
      {kAfracForaDeSequencia, "Comando fora de sequencia"},
      {kAfracSemPapel, "Impressora sem papel"},
      {kAfracAliquota, "Aliquota nao programada"},
      {kAfracFormaNaoDefinida, "Forma de pagamento nao definida"},
      {kAfracArquivo, "Erro ao gravar o arquivo"}};
  const int c = g_ultimoCodigoAfrac;
  std::snprintf(codigo, 6, "%d", c);
  // A code outside the table, such as one forced on the printer, gets the general text; 0 gives an
  // empty one. The sizes passed to snprintf include the closing zero, so the caller's buffers must
  // be at least 6, 81 and 7 bytes.
  std::snprintf(mensagem, 81, "%s", c ? kTextosAfrac.value(c, "Erro na execucao do comando") : "");
  std::snprintf(extra, 7, "%s", "0");
  return 0;
}

int AFRAC_LerInformacaoImpressora(const char* indice, char* resposta) {
  // Clears the whole answer first, so a failed call leaves an empty string. The caller must supply
  // at least 301 bytes.
  std::memset(resposta, 0, 301);
  if (const int r = consultaAfrac("LerInformacaoImpressora"); r != 0) return r;
  const TEcfEmulada& e = EcfEmulada();
  // Built anew on each call, because the counters, clock and paper change between calls.
  const QMap<QByteArray, QString> informacoes{
      {IndiceAfrac::Serie, e.NumeroSerie},
      {IndiceAfrac::DataHora, e.Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
      {IndiceAfrac::Coo, FachadaEcf::zeros(e.Coo(), 6)},
      {IndiceAfrac::Ccf, FachadaEcf::zeros(e.Ccf(), 6)},
      {IndiceAfrac::Gnf, FachadaEcf::zeros(e.Gnf(), 6)},
      {IndiceAfrac::Cdc, FachadaEcf::zeros(e.Cdc(), 4)},
      {IndiceAfrac::Crz, FachadaEcf::zeros(e.Crz(), 4)},
      {IndiceAfrac::Cro, FachadaEcf::zeros(e.Cro(), 4)},
      {IndiceAfrac::Cer, FachadaEcf::zeros(e.Cer(), 4)},
      {IndiceAfrac::GrandeTotal, QString::number(e.GrandeTotal())},
      {IndiceAfrac::NumeroFabricacao, e.NumeroFabricacao},
      {IndiceAfrac::Marca, e.Marca},
      {IndiceAfrac::Modelo, e.Modelo},
      {IndiceAfrac::Tipo, e.Tipo},
      {IndiceAfrac::NumeroUsuario, e.NumeroUsuario},
      {IndiceAfrac::DataMovimento, e.DataMovimento().isValid() ? e.DataMovimento().toString(QStringLiteral("ddMMyyyy"))
                                                               : QStringLiteral("00000000")},
      {IndiceAfrac::CupomAberto, e.CupomAberto() ? QStringLiteral("1") : QStringLiteral("0")},
      {IndiceAfrac::Papel, QString::number(int(e.Papel()))}};
  const QByteArray k = QByteArray(indice).trimmed();
  // Checked only after the printer has answered, so a printer off line is reported before an
  // unknown index.
  if (!informacoes.contains(k)) return invalidoAfrac();
  std::snprintf(resposta, 301, "%s", informacoes.value(k).toLatin1().constData());
  return 0;
}

// ---------------------------------------------------------------------------
// The coupon

int AFRAC_AbrirCupom() {
  chamadaAfrac("AFRAC_AbrirCupom", {});
  if (!FachadaEcf::porta()) return codigoAfrac(false);
  return codigoAfrac(EcfEmulada().AbrirCupom());
}

int AFRAC_VenderItem(const char* codigo, const char* descricao, const char* quantidade, const char* unitario,
                     const char* a5, const char* a6, const char* desconto, const char* a8, const char* aliquota,
                     const char* unidade, const char* a11, int a12) {
  // Keeps the text of the number alive while the log call uses its pointer.
  const QByteArray ultimo = QByteArray::number(a12);
  chamadaAfrac("AFRAC_VenderItem", {codigo, descricao, quantidade, unitario, a5, a6, desconto, a8, aliquota, unidade,
                                    a11, ultimo.constData()});
  const QByteArray taxa = aliquotaAfrac(aliquota);
  const QByteArray q = QByteArray(quantidade).trimmed().replace('.', ',');
  const QByteArray p = QByteArray(unitario).trimmed().replace('.', ',');
  TItemEcf item;
  // An empty discount means none, while one that is not an amount refuses the sale. These checks
  // come before the port check, so a bad rate answers 2 even with the port closed. The discount is
  // stored after ItemVendido has filled the item.
  if (taxa.isEmpty() || std::strlen(codigo) > 20 || (*desconto && valorAfrac(desconto) < 0) ||
      !FachadaEcf::ItemVendido(codigo, descricao, taxa.constData(), "F", q.constData(), 2, p.constData(), item))
    return invalidoAfrac();
  // The discount of the line, an amount.
  if (*desconto) item.Desconto = valorAfrac(desconto);
  if (!FachadaEcf::porta()) return codigoAfrac(false);
  return codigoAfrac(EcfEmulada().VenderItem(item));
}

int AFRAC_AcrescimoDescontoCupom(const char* flag, const char* tipo, const char* v, const char* descricao) {
  chamadaAfrac("AFRAC_AcrescimoDescontoCupom", {flag, tipo, v, descricao});
  const qint64 quanto = valorAfrac(v);
  if (quanto < 0 || (std::strcmp(flag, "0") != 0 && std::strcmp(flag, "1") != 0)) return invalidoAfrac();
  if (!FachadaEcf::porta()) return codigoAfrac(false);
  // Starting the closing is what moves the coupon on to its payments. With flag "1", "12.50" goes
  // to the printer as a discount of 1250.
  return codigoAfrac(EcfEmulada().IniciarFechamento(std::strcmp(flag, "1") == 0 ? quanto : 0));
}

int AFRAC_FecharAcrescimoDesconto(const char* desconto, const char* acrescimo, const char* ambos) {
  chamadaAfrac("AFRAC_FecharAcrescimoDesconto", {desconto, acrescimo, ambos});
  if (!FachadaEcf::porta()) return codigoAfrac(false);
  // Sends nothing to the printer: it only confirms that the closing has begun, by the coupon's
  // state.
  return codigoAfrac(EcfEmulada().Estado() == TEstadoCupom::Totalizando ||
                     EcfEmulada().Estado() == TEstadoCupom::Pagando);
}

int AFRAC_FormaPagamento(const char* descricao, const char* indice, const char* v, const char* texto) {
  chamadaAfrac("AFRAC_FormaPagamento", {descricao, indice, v, texto});
  const qint64 quanto = valorAfrac(v);
  if (quanto <= 0) return invalidoAfrac();
  const QString nome = FachadaEcf::FormaDoCodigo(indice);
  // An undefined form is answered before any port check. The question sent to the printer carries
  // the form's name, and its result is not used: the answer is 6 either way.
  if (!EcfEmulada().FormasPagamento().contains(nome, Qt::CaseInsensitive)) {
    EcfEmulada().Perguntar(QStringLiteral("FormaPagamento:") + nome);
    return g_ultimoCodigoAfrac = kAfracFormaNaoDefinida;
  }
  // codigoAfrac goes along as a function, so the shared payment code can answer in this library's
  // codes.
  return FachadaEcf::PagamentoIniciandoFechamento(nome, quanto, codigoAfrac);
}

int AFRAC_FecharCupom(const char* a1, const char* a2) {
  chamadaAfrac("AFRAC_FecharCupom", {a1, a2});
  if (!FachadaEcf::porta()) return codigoAfrac(false);
  if (g_naoFiscalAfrac) {
    // The supply registered in the open non-fiscal document is printed now.
    const qint64 quanto = g_suprimentoAfrac;
    // Both globals are reset before printing, so the document is closed even if the printer
    // refuses the supply. With nothing registered, `quanto` is -1 and nothing is printed.
    g_naoFiscalAfrac = false;
    g_suprimentoAfrac = -1;
    return codigoAfrac(quanto > 0 && EcfEmulada().Suprimento(quanto, QStringLiteral("Dinheiro")));
  }
  return codigoAfrac(EcfEmulada().TerminarFechamento());
}

int AFRAC_CancelarCupom() {
  chamadaAfrac("AFRAC_CancelarCupom", {});
  // The amount may stay behind: it is read only while the flag is set, and opening a new document
  // resets it.
  g_naoFiscalAfrac = false;
  return comandoAfrac(&TEcfEmulada::CancelarCupom);
}

int AFRAC_AbrirGaveta() {
  chamadaAfrac("AFRAC_AbrirGaveta", {});
  return consultaAfrac("AcionaGaveta");
}

// ---------------------------------------------------------------------------
// Readings and the supply

int AFRAC_LeituraX() {
  chamadaAfrac("AFRAC_LeituraX", {});
  return comandoAfrac(&TEcfEmulada::LeituraX);
}

int AFRAC_ReducaoZ(const char* data) {
  chamadaAfrac("AFRAC_ReducaoZ", {data});
  // The date is only checked; the printer's ReducaoZ takes no argument.
  if (std::strlen(data) != 8 || !FachadaEcf::data(data).isValid()) return invalidoAfrac();
  return comandoAfrac(&TEcfEmulada::ReducaoZ);
}

int AFRAC_AbrirNaoFiscalNaoVinculado() {
  chamadaAfrac("AFRAC_AbrirNaoFiscalNaoVinculado", {});
  if (const int r = consultaAfrac("AbrirNaoFiscalNaoVinculado"); r != 0) return r;
  // A coupon and a non-fiscal document exclude each other, and a second non-fiscal document is
  // refused until the first is closed or cancelled.
  if (EcfEmulada().CupomAberto() || g_naoFiscalAfrac) return g_ultimoCodigoAfrac = kAfracForaDeSequencia;
  g_naoFiscalAfrac = true;
  g_suprimentoAfrac = -1;
  return 0;
}

int AFRAC_RegistrarNaoFiscal(const char* tipo, const char* v, const char* texto) {
  chamadaAfrac("AFRAC_RegistrarNaoFiscal", {tipo, v, texto});
  const qint64 quanto = valorAfrac(v);
  if (std::strcmp(tipo, "16") != 0 || quanto <= 0) return invalidoAfrac();
  if (!g_naoFiscalAfrac) return g_ultimoCodigoAfrac = kAfracForaDeSequencia;
  // Keeps one amount, not a sum: "10.00" followed by "5.00" leaves 500 to be printed.
  g_suprimentoAfrac = quanto;
  return g_ultimoCodigoAfrac = 0;
}

int AFRAC_EmitirLeituraMemoriaFiscal(const char* tipo, const char* inicio, const char* fim) {
  chamadaAfrac("AFRAC_EmitirLeituraMemoriaFiscal", {tipo, inicio, fim});
  QStringList linhas;
  return leituraAfrac(tipo, inicio, fim, linhas);
}

int AFRAC_GravarLeituraMemoriaFiscal(const char* tipo, const char* inicio, const char* fim, const char* caminho) {
  chamadaAfrac("AFRAC_GravarLeituraMemoriaFiscal", {tipo, inicio, fim, caminho});
  if (!*caminho) return invalidoAfrac();
  QStringList linhas;
  // The whole reading is obtained before the file is touched, so a refused or empty one writes
  // nothing.
  if (const int r = leituraAfrac(tipo, inicio, fim, linhas); r != 0) return r;
  return g_ultimoCodigoAfrac = FachadaEcf::gravarLinhas(QString::fromLocal8Bit(caminho), linhas) ? 0 : kAfracArquivo;
}
