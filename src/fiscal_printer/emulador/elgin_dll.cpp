/*
 * Answers the Elgin_ calls by checking their text arguments and passing the work to the shared
 * emulated printer, directly or through FachadaEcf. Success is 1 here, and any other code names a
 * failure, which codigoElgin derives from the printer's state. The last code stays in
 * g_ultimoCodigoElgin, where Elgin_RetornoImpressora picks it up with its text. Fiscal memory
 * readings and type-60 reports do not come back through arguments: their lines go to one return
 * file in the configured folder. The port must be configured before Elgin_AbrePortaSerial, which
 * takes no port name.
 */
#include "fiscal_printer/emulador/elgin_dll.h"

#include <QDir>
#include <QMap>
#include <cstring>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

namespace {

QString g_pastaElgin;
// Starts at the success value, so Elgin_RetornoImpressora reports no error before the first
// command.
int g_ultimoCodigoElgin = 1;
// Management report names by index. They are kept here, not in the printer, and ElginNomeRelatorio
// reads them back.
QMap<QString, QString> g_relatoriosElgin;

constexpr int kElginForaDeSequencia = 8000, kElginValorInvalido = 8001, kElginAliquota = 8005,
              kElginFormaNaoDefinida = 8014, kElginSemPapel = 7003, kElginForaDeLinha = 15017;

// Logs the arguments as received, before any check. The calls that only read a value or a status
// do not use it.
void chamadaElgin(const char* funcao, std::initializer_list<const char*> argumentos) {
  FachadaEcf::registrar(ElginDllChamadas(), funcao, argumentos);
}

// Tests run from the strongest cause to the weakest. A forced code replaces even a success, then
// comes a printer off line, and only then does `ok` count. After a refusal, missing paper is
// reported before the St2 flags: paper out together with an unprogrammed rate gives 7003, not
// 8005. A refusal with no known cause is taken as a command out of sequence, 8000.
int codigoElgin(bool ok) {
  const TEcfEmulada& e = EcfEmulada();
  int r = 1;
  if (e.CodigoForcado()) r = e.CodigoForcado();
  else if (e.SemResposta() || !e.Conectada()) r = kElginForaDeLinha;
  else if (ok) r = 1;
  else if (e.Papel() == TPapelEcf::Acabou) r = kElginSemPapel;
  else if (e.St2() & StatusEcf::AliquotaNaoProgramada) r = kElginAliquota;
  else if (e.St2() & StatusEcf::TipoParametroInvalido) r = kElginValorInvalido;
  else r = kElginForaDeSequencia;
  return g_ultimoCodigoElgin = r;
}

// Used when an argument is refused before the printer is involved. The code is set directly, so
// neither a forced code nor a printer off line changes it.
int invalidoElgin() { return g_ultimoCodigoElgin = kElginValorInvalido; }

// Runs a printer command that takes no arguments, given as a member pointer. If the port check
// fails the command is skipped and the code comes from the printer's state.
int comandoElgin(bool (TEcfEmulada::*comando)()) {
  if (!FachadaEcf::porta()) return codigoElgin(false);
  return codigoElgin((EcfEmulada().*comando)());
}

// Puts a named question to the printer and answers 1 if it replied. Callers compare the result
// with 1, not 0, before reading values.
int consultaElgin(const char* nome) {
  if (!FachadaEcf::porta() || !EcfEmulada().Perguntar(QLatin1String(nome))) return codigoElgin(false);
  return g_ultimoCodigoElgin = 1;
}

// The file name is fixed, so readings and reports share it: a caller should take one result before
// asking for the next.
QString arquivoElgin() {
  return QDir(g_pastaElgin.isEmpty() ? QDir::currentPath() : g_pastaElgin).filePath(QStringLiteral("retorno.txt"));
}

int gravarElgin(const QStringList& linhas) {
  // No lines means that the printer gave no answer, so the failure is looked for in its state and
  // no file is written. A file that cannot be written is a different failure, 10000, which
  // ElginTextoDoCodigo covers through its group.
  if (linhas.isEmpty()) return codigoElgin(false);
  return g_ultimoCodigoElgin = FachadaEcf::gravarLinhas(arquivoElgin(), linhas) ? 1 : 10000;
}

// The type-60 reports in the library's own labels: the name filled with
// blanks to column 26, ":" and the value.
QStringList rotulosElgin(const QStringList& linhas) {
  // The keys are the names as FachadaEcf writes them, without their filling dots. A name not
  // listed here is kept unchanged.
  static const QMap<QString, QString> kNomesElgin{{QStringLiteral("Número de série"), QStringLiteral("Numero de serie")},
                                                  {QStringLiteral("Data de emissão"), QStringLiteral("Data de emissao")},
                                                  {QStringLiteral("Cancelamentos"), QStringLiteral("Cancelamentos ICMS")},
                                                  {QStringLiteral("Contador de reduções"), QStringLiteral("Contador de reducoes")},
                                                  {QStringLiteral("COO inicial"), QStringLiteral("COO Inicial")},
                                                  {QStringLiteral("COO final"), QStringLiteral("COO Final")}};
  QStringList l;
  for (const QString& linha : linhas) {
    // Only the first colon separates name and value, so a value such as "12:30:00" keeps its own.
    // Lines without a colon, such as titles, pass through untouched.
    const int doisPontos = int(linha.indexOf(QLatin1Char(':')));
    if (doisPontos < 0) {
      l << linha;
      continue;
    }
    // The filling dots must go before the lookup, or no name would match the table. "COO
    // inicial....: 000123" is looked up as "COO inicial" and becomes "COO Inicial".
    QString nome = linha.left(doisPontos);
    while (nome.endsWith(QLatin1Char('.'))) nome.chop(1);
    nome = kNomesElgin.value(nome, nome);
    // The last argument also cuts names longer than 26 characters, so the colon stands at the same
    // place in each rewritten line. The text after the colon is copied as it is, with its leading
    // blanks.
    l << nome.leftJustified(26, QLatin1Char(' '), true) + QLatin1Char(':') + linha.mid(doisPontos + 1);
  }
  return l;
}

}  // namespace

QString ElginTextoDoCodigo(int codigo) {
  static const QMap<int, const char*> kTextosElgin{
      {0, "Erro na execução do comando"},
      {1000, "Memória Fiscal foi desconectada."},
      {1004, "Memória Fiscal está lotada."},
      {2000, "Erro de leitura no dispositivo físico."},
      {4000, "Erro de leitura no dispositivo físico."},
      {6000, "Relógio do ECF inconsistente."},
      {7003, "Impressora está sem papel para imprimir."},
      {8000, "Comando fora de seqüência."},
      {8005, "Alíquota não carregada."},
      {8011, "Índice do Meio de Pagamento não válido."},
      {8014, "Meio de Pagamento não definido."},
      {8017, "Total pago inferior ao total do cupom."},
      {8072, "Valor insuficiente para pagar o cupom."},
      {8096, "Comando válido somente após a abertura do dia."},
      {9003, "Cartucho de MFD desconectado ou com problemas."},
      {11007, "Estado atual não permite a execução deste comando."},
      {15007, "Dia já Fechado."},
      {15009, "Falta reducao Z."},
      {15017, "ECF não encontra-se em linha para executar o comando."},
  };
  // The groups of the table: first code, last code, name.
  static const struct {
    // Both limits belong to the group. The ranges do not overlap, so their order in the table does
    // not affect the result.
    int primeiro, ultimo;
    const char* nome;
  } kGruposElgin[] = {{1000, 1012, "Erro na Memória Fiscal."},
                      {2000, 2002, "Erro no dispositivo de transação."},
                      {3000, 3003, "Erro no registro de transação."},
                      {4000, 4004, "Erro no dispositivo de contexto."},
                      {5000, 5002, "Erro no contexto fiscal."},
                      {6000, 6001, "Erro no relógio do ECF."},
                      {7000, 7004, "Erro no mecanismo de impressão ou no papel."},
                      {8000, 8096, "Erro de comando ou de valor."},
                      {9000, 9010, "Erro no cartucho de MFD."},
                      {10000, 10003, "Erro interno do ECF."},
                      {11000, 11019, "Erro no protocolo de comando."},
                      {15001, 15017, "Erro de estado do ECF."}};
  // The code's own text comes first, then its group's. 8014 has its own text, 8001 has none and
  // gets the text of the group 8000 to 8096, and 5 is in neither table and gives an empty string.
  if (const char* t = kTextosElgin.value(codigo, nullptr)) return QString::fromUtf8(t);
  for (const auto& g : kGruposElgin)
    if (codigo >= g.primeiro && codigo <= g.ultimo) return QString::fromUtf8(g.nome);
  return {};
}

void ElginDllDefinirPasta(const QString& pasta) { g_pastaElgin = pasta; }
// Gives the setting as it stands, empty when none was made. The fallback to the current directory
// happens in arquivoElgin.
QString ElginDllPasta() { return g_pastaElgin; }
QStringList& ElginDllChamadas() {
  static QStringList chamadas;
  return chamadas;
}
QString ElginNomeRelatorio(const QString& indice) { return g_relatoriosElgin.value(indice); }

int Elgin_AbrePortaSerial() {
  chamadaElgin("Elgin_AbrePortaSerial", {});
  TEcfEmulada& e = EcfEmulada();
  // A printer already connected on the configured port is left alone and the call succeeds. If the
  // configured port has changed since, the call connects to the new one.
  if (e.Conectada() && e.Porta() == FachadaEcf::PortaConfigurada()) return g_ultimoCodigoElgin = 1;
  return codigoElgin(e.Conectar(FachadaEcf::PortaConfigurada()));
}

int Elgin_FechaPortaSerial() {
  chamadaElgin("Elgin_FechaPortaSerial", {});
  EcfEmulada().Desconectar();
  return g_ultimoCodigoElgin = 1;
}

int Elgin_VerificaImpressoraLigada() { return consultaElgin("VerificaImpressoraLigada"); }

int Elgin_RetornoImpressora(int& numero, char* texto) {
  // Translates the library's success, 1, into the 0 that means no error for this call. Other codes
  // pass unchanged, so 8000 stays 8000 and brings its text.
  numero = g_ultimoCodigoElgin == 1 ? 0 : g_ultimoCodigoElgin;
  FachadaEcf::escrever(texto, 100, numero ? ElginTextoDoCodigo(numero) : QString());
  // Ends the text inside the buffer whatever its length, so the caller must supply at least 100
  // bytes. The call itself answers 1 and leaves the last code alone, so it can be repeated.
  texto[99] = '\0';
  return 1;
}

// ---------------------------------------------------------------------------
// The coupon

int Elgin_AbreCupomMFD(const char* documento, const char* nome, const char* endereco) {
  chamadaElgin("Elgin_AbreCupomMFD", {documento, nome, endereco});
  // The lengths are measured on the text as sent, before trimming, so blanks around a name count
  // towards its 30.
  if (std::strlen(documento) > 26 || std::strlen(nome) > 30 || std::strlen(endereco) > 80) return invalidoElgin();
  if (!FachadaEcf::porta()) return codigoElgin(false);
  return codigoElgin(EcfEmulada().AbrirCupom(QString::fromLatin1(documento).trimmed(), QString::fromLatin1(nome).trimmed(),
                                             QString::fromLatin1(endereco).trimmed()));
}

int Elgin_NumeroCupom(char* coo) {
  // On failure the caller's buffer is left as it was, so the code has to be checked before the
  // number is used.
  if (const int r = consultaElgin("NumeroCupom"); r != 1) return r;
  FachadaEcf::escrever(coo, 6, FachadaEcf::zeros(EcfEmulada().Coo(), 6));
  return 1;
}

int Elgin_VendeItem(const char* codigo, const char* descricao, const char* aliquota, const char* unidade,
                    const char* quantidade, int casas, const char* valorUnitario, const char* tipoDesconto,
                    const char* desconto) {
  // Holds the text of the number for as long as the log call needs its pointer.
  const QByteArray c = QByteArray::number(casas);
  chamadaElgin("Elgin_VendeItem", {codigo, descricao, aliquota, unidade, quantidade, c.constData(), valorUnitario,
                                   tipoDesconto, desconto});
  TItemEcf item;
  // "-2", "-3", "-4": substitution, exempt, not taxed.
  const QByteArray a = QByteArray(aliquota).trimmed();
  // Any other rate is passed on as it came, and ItemVendido decides whether it is acceptable.
  const QByteArray taxa = a == "-2" ? "FF" : a == "-3" ? "II" : a == "-4" ? "NN" : a;
  // The comma decides the kind of quantity: "1,500" is sent as "F", a fraction, and "2" as "I", a
  // whole number.
  const char* tipo = std::strchr(quantidade, ',') ? "F" : "I";
  // ItemVendido fills the item and DescontoDoItem then works on that same item, so their order
  // matters. A failure in either, or a code over 14 characters, refuses the sale before the
  // printer sees it.
  if (!FachadaEcf::ItemVendido(codigo, descricao, taxa.constData(), tipo, quantidade, casas, valorUnitario, item) ||
      !FachadaEcf::DescontoDoItem(tipoDesconto, desconto, item) || std::strlen(codigo) > 14)
    return invalidoElgin();
  if (!FachadaEcf::porta()) return codigoElgin(false);
  return codigoElgin(EcfEmulada().VenderItem(item));
}

int Elgin_CancelaItemGenerico(const char* item) {
  chamadaElgin("Elgin_CancelaItemGenerico", {item});
  bool ok = false;
  const int posicao = QByteArray(item).trimmed().toInt(&ok);
  // "012" is read as item 12, while "abc" or a text of four characters is refused. Whether that
  // item exists is left to CancelarItem.
  if (!ok || std::strlen(item) > 3) return invalidoElgin();
  if (!FachadaEcf::porta()) return codigoElgin(false);
  return codigoElgin(EcfEmulada().CancelarItem(posicao));
}

int Elgin_CancelaCupom() {
  chamadaElgin("Elgin_CancelaCupom", {});
  return comandoElgin(&TEcfEmulada::CancelarCupom);
}

int Elgin_AcrescimoDescontoSubtotalMFD(const char* acrescimoDesconto, const char* tipo, const char* v) {
  chamadaElgin("Elgin_AcrescimoDescontoSubtotalMFD", {acrescimoDesconto, tipo, v});
  QByteArray t = QByteArray(v).trimmed();
  // The sign is dropped, so "-5,00" and "5,00" mean the same amount. The direction comes from the
  // first argument, where a leading "D" makes it a discount.
  if (t.startsWith('-')) t.remove(0, 1);
  const qint64 quanto = FachadaEcf::valor(t.constData());
  // Only amounts in money are taken, so a kind other than "$" is refused along with text that is
  // not a value. Zero is accepted and starts the closing without a discount.
  if (quanto < 0 || std::strcmp(tipo, "$") != 0) return invalidoElgin();
  if (!FachadaEcf::porta()) return codigoElgin(false);
  return codigoElgin(EcfEmulada().IniciarFechamento(acrescimoDesconto[0] == 'D' ? quanto : 0));
}

int Elgin_EfetuaFormaPagamentoMFD(const char* forma, const char* v, const char* parcelas, const char* descricao) {
  chamadaElgin("Elgin_EfetuaFormaPagamentoMFD", {forma, v, parcelas, descricao});
  const qint64 quanto = FachadaEcf::valor(v);
  // Zero is refused here, unlike in the subtotal call.
  if (quanto <= 0) return invalidoElgin();
  const QString nome = FachadaEcf::FormaDoCodigo(forma);
  // Names are compared without regard to case. For an undefined form the printer is still asked
  // about it by name, but the answer is 8014 whatever it replies, and no payment is made.
  if (!EcfEmulada().FormasPagamento().contains(nome, Qt::CaseInsensitive)) {
    EcfEmulada().Perguntar(QStringLiteral("FormaPagamento:") + nome);
    return g_ultimoCodigoElgin = kElginFormaNaoDefinida;
  }
  // The shared code receives codigoElgin as a function, so it reports in this library's codes.
  return FachadaEcf::PagamentoIniciandoFechamento(nome, quanto, codigoElgin);
}

int Elgin_ProgramaOperador(const char* operador) {
  chamadaElgin("Elgin_ProgramaOperador", {operador});
  // The operator is only logged. The call succeeds even with the port closed.
  return g_ultimoCodigoElgin = 1;
}

int Elgin_TerminaFechamentoCupom(const char* mensagem) {
  chamadaElgin("Elgin_TerminaFechamentoCupom", {mensagem});
  if (!FachadaEcf::porta()) return codigoElgin(false);
  return codigoElgin(EcfEmulada().TerminarFechamento(QString::fromLatin1(mensagem)));
}

// ---------------------------------------------------------------------------
// The day, readings, cash, drawer

int Elgin_AberturaDoDia(const char* v, const char* forma) {
  chamadaElgin("Elgin_AberturaDoDia", {v, forma});
  // An empty amount opens the day with zero, while text that is not an amount gives a negative
  // value and is refused below.
  const qint64 quanto = QByteArray(v).trimmed().isEmpty() ? 0 : FachadaEcf::valor(v);
  if (quanto < 0) return invalidoElgin();
  if (!FachadaEcf::porta()) return codigoElgin(false);
  return codigoElgin(EcfEmulada().AberturaDoDia(quanto, QString::fromLatin1(forma).trimmed()));
}

int Elgin_LeituraX() {
  chamadaElgin("Elgin_LeituraX", {});
  return comandoElgin(&TEcfEmulada::LeituraX);
}

int Elgin_ReducaoZ(const char* data, const char* hora) {
  chamadaElgin("Elgin_ReducaoZ", {data, hora});
  // Date and hour are only logged; the printer's ReducaoZ takes neither.
  return comandoElgin(&TEcfEmulada::ReducaoZ);
}

int Elgin_Sangria(const char* v) {
  chamadaElgin("Elgin_Sangria", {v});
  const int r = FachadaEcf::Sangria(v, codigoElgin);
  // -2 is the shared code's sign for a refused value. It is not a code of this library, so it is
  // turned into 8001 here; other results have already been through codigoElgin.
  return r == -2 ? invalidoElgin() : r;
}

int Elgin_Suprimento(const char* v, const char* forma) {
  chamadaElgin("Elgin_Suprimento", {v, forma});
  const int r = FachadaEcf::Suprimento(v, forma, codigoElgin);
  return r == -2 ? invalidoElgin() : r;
}

int Elgin_AcionaGaveta() {
  chamadaElgin("Elgin_AcionaGaveta", {});
  return consultaElgin("AcionaGaveta");
}

int Elgin_Autenticacao() {
  chamadaElgin("Elgin_Autenticacao", {});
  return comandoElgin(&TEcfEmulada::Autenticar);
}

// ---------------------------------------------------------------------------
// Non-fiscal documents

int Elgin_AbreComprovanteNaoFiscalVinculadoMFD(const char* forma, const char* v, const char* coo, const char* cpf,
                                               const char* nome, const char* endereco) {
  chamadaElgin("Elgin_AbreComprovanteNaoFiscalVinculadoMFD", {forma, v, coo, cpf, nome, endereco});
  // Keeps the form's name in a variable because the next call uses a pointer into it.
  const QByteArray f = FachadaEcf::FormaDoCodigo(forma).toLatin1();
  const int r = FachadaEcf::AbrirVinculado(f.constData(), v, coo, codigoElgin);
  return r == -2 ? invalidoElgin() : r;
}

int Elgin_UsaComprovanteNaoFiscalVinculado(const char* texto) {
  chamadaElgin("Elgin_UsaComprovanteNaoFiscalVinculado", {texto});
  if (!FachadaEcf::porta()) return codigoElgin(false);
  TEcfEmulada& e = EcfEmulada();
  // The same call feeds two kinds of document. An open linked receipt takes the text first;
  // otherwise it goes to an open management report, with carriage returns removed. With neither
  // open nothing is printed and codigoElgin(false) names the failure.
  if (e.VinculadoAberto()) return FachadaEcf::UsarVinculado(texto, codigoElgin);
  return codigoElgin(e.RelatorioAberto() && e.RelatorioGerencial(QString::fromLatin1(texto).remove(QLatin1Char('\r'))));
}

int Elgin_FechaComprovanteNaoFiscalVinculado() {
  chamadaElgin("Elgin_FechaComprovanteNaoFiscalVinculado", {});
  return comandoElgin(&TEcfEmulada::FecharVinculado);
}

int Elgin_AbreRelatorioGerencialMFD(const char* indice) {
  chamadaElgin("Elgin_AbreRelatorioGerencialMFD", {indice});
  // The index is only logged, so the opening does not depend on a name having been given to that
  // report.
  return comandoElgin(&TEcfEmulada::AbrirRelatorioGerencial);
}

int Elgin_FechaRelatorioGerencial() {
  chamadaElgin("Elgin_FechaRelatorioGerencial", {});
  return comandoElgin(&TEcfEmulada::FecharRelatorioGerencial);
}

int Elgin_NomeiaRelatorioGerencialMFD(const char* indice, const char* nome) {
  chamadaElgin("Elgin_NomeiaRelatorioGerencialMFD", {indice, nome});
  if (std::strlen(nome) > 15) return invalidoElgin();
  if (const int r = consultaElgin("NomeiaRelatorioGerencial"); r != 1) return r;
  // Stored only after the printer has answered. Naming an index again replaces its earlier name,
  // and blanks around either text are dropped, so " 01" and "01" are the same report.
  g_relatoriosElgin.insert(QString::fromLatin1(indice).trimmed(), QString::fromLatin1(nome).trimmed());
  return 1;
}

// ---------------------------------------------------------------------------
// Identity, clock, fiscal memory and the type-60 reports

int Elgin_DataHoraImpressora(char* data, char* hora) {
  const int r = FachadaEcf::DataHoraImpressora(data, hora, codigoElgin);
  // Stores the result whichever way the shared code ended, so Elgin_RetornoImpressora speaks of
  // this call and not of an earlier one.
  return g_ultimoCodigoElgin = r;
}

int Elgin_NumeroSerie(char* serie) {
  if (const int r = consultaElgin("NumeroSerie"); r != 1) return r;
  FachadaEcf::escrever(serie, 20, EcfEmulada().NumeroSerie);
  return 1;
}

namespace {

// Shared by the reading by dates and the reading by reductions. The letter's case chooses the
// output: "C" and "S" write the lines to the return file, while "c" and "s" only report that the
// reading was made.
int memoriaElgin(const char* inicio, const char* fim, const char* tipo, bool porData) {
  const QByteArray t(tipo);
  if (t != "c" && t != "s" && t != "C" && t != "S") return invalidoElgin();
  if (porData && (!FachadaEcf::data(inicio).isValid() || !FachadaEcf::data(fim).isValid())) return invalidoElgin();
  // Reductions must ascend, so "5" to "3" is refused and "3" to "3" is accepted. For dates only
  // their validity is checked here, not their order.
  if (!porData && QByteArray(inicio).trimmed().toInt() > QByteArray(fim).trimmed().toInt()) return invalidoElgin();
  const QStringList linhas = FachadaEcf::Memoria(inicio, fim, porData);
  // Tested before the output is chosen, so a printer that gives nothing is a failure for the
  // lowercase kinds too.
  if (linhas.isEmpty()) return codigoElgin(false);
  // The assignment belongs to the last branch alone; gravarElgin stores its own code.
  return t == "C" || t == "S" ? gravarElgin(linhas) : g_ultimoCodigoElgin = 1;
}

}  // namespace

int Elgin_LeituraMemoriaFiscalData(const char* inicio, const char* fim, const char* tipo) {
  chamadaElgin("Elgin_LeituraMemoriaFiscalData", {inicio, fim, tipo});
  return memoriaElgin(inicio, fim, tipo, true);
}

int Elgin_LeituraMemoriaFiscalReducao(const char* inicio, const char* fim, const char* tipo) {
  chamadaElgin("Elgin_LeituraMemoriaFiscalReducao", {inicio, fim, tipo});
  return memoriaElgin(inicio, fim, tipo, false);
}

int Elgin_MapaResumoMFD() {
  chamadaElgin("Elgin_MapaResumoMFD", {});
  // The printer is asked first, so a failed question leaves the return file untouched.
  if (const int r = consultaElgin("MapaResumoMFD"); r != 1) return r;
  return gravarElgin(rotulosElgin(FachadaEcf::RelatorioMapaResumo(EcfEmulada())));
}

int Elgin_RelatorioTipo60AnaliticoMFD() {
  chamadaElgin("Elgin_RelatorioTipo60AnaliticoMFD", {});
  if (const int r = consultaElgin("RelatorioTipo60Analitico"); r != 1) return r;
  return gravarElgin(rotulosElgin(FachadaEcf::RelatorioAnalitico(EcfEmulada())));
}

int Elgin_RelatorioTipo60Mestre() {
  chamadaElgin("Elgin_RelatorioTipo60Mestre", {});
  if (const int r = consultaElgin("RelatorioTipo60Mestre"); r != 1) return r;
  return gravarElgin(rotulosElgin(FachadaEcf::RelatorioMestre(EcfEmulada(), {"Reinicio de Operacao", 28, 28, 28})));
}

int Elgin_LeInformacao(const char* chave, char* v) {
  // Empties the answer before anything can fail, so an unknown key or a silent printer does not
  // leave an old value behind.
  FachadaEcf::escrever(v, 30, QString());
  if (const int r = consultaElgin("LeInformacao"); r != 1) return r;
  const TEcfEmulada& e = EcfEmulada();
  // Keys match without regard to case or outer blanks: " COO " finds "coo".
  const QString k = QString::fromLatin1(chave).trimmed().toLower();
  // The values are gathered at each call, so they follow the printer's present state.
  const QMap<QString, QString> informacoes{
      {QStringLiteral("coo"), FachadaEcf::zeros(e.Coo(), 6)},
      {QStringLiteral("ccf"), FachadaEcf::zeros(e.Ccf(), 6)},
      {QStringLiteral("gnf"), FachadaEcf::zeros(e.Gnf(), 6)},
      {QStringLiteral("grg"), FachadaEcf::zeros(e.Grg(), 6)},
      {QStringLiteral("cdc"), FachadaEcf::zeros(e.Cdc(), 4)},
      {QStringLiteral("crz"), FachadaEcf::zeros(e.Crz(), 4)},
      {QStringLiteral("cro"), FachadaEcf::zeros(e.Cro(), 4)},
      {QStringLiteral("cer"), FachadaEcf::zeros(e.Cer(), 4)},
      {QStringLiteral("gt"), QString::number(e.GrandeTotal())},
      {QStringLiteral("numfab"), e.NumeroFabricacao},
      {QStringLiteral("marcaecf"), e.Marca},
      {QStringLiteral("modeloecf"), e.Modelo},
      {QStringLiteral("tipoecf"), e.Tipo},
      {QStringLiteral("numerousuario"), e.NumeroUsuario},
      {QStringLiteral("datamovimento"), e.DataMovimento().isValid() ? e.DataMovimento().toString(QStringLiteral("ddMMyyyy"))
                                                                    : QStringLiteral("00000000")},
      {QStringLiteral("cupomaberto"), e.CupomAberto() ? QStringLiteral("1") : QStringLiteral("0")},
      {QStringLiteral("papel"), QString::number(int(e.Papel()))}};
  // The key is checked after the printer's answer, so with the printer off line even a wrong key
  // reports 15017, unless a code is forced.
  if (!informacoes.contains(k)) return invalidoElgin();
  FachadaEcf::escrever(v, 30, informacoes.value(k));
  return 1;
}
