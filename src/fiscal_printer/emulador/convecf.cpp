#include "fiscal_printer/emulador/convecf.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <cstring>
#include <utility>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

using namespace FachadaEcf;

namespace {

QString g_pastaSweda;
QMap<QString, QString> g_registroSweda;
int g_falhaRegistroSweda = 0;

void chamadaSweda(const char* funcao, std::initializer_list<const char*> argumentos) {
  registrar(ConvecfChamadas(), funcao, argumentos);
}

int codigoSweda(bool ok) { return CodigoComum(ok, -3, -1); }
int comandoSweda(bool (TEcfEmulada::*comando)()) { return Comando(comando, codigoSweda); }
int consultaSweda(const char* nome) { return Consulta(nome, codigoSweda); }

QString arquivoSweda(const QString& nome) {
  return QDir(g_pastaSweda.isEmpty() ? QDir::currentPath() : g_pastaSweda).filePath(nome);
}

int gravarSweda(const QString& nome, const QStringList& linhas) {
  if (linhas.isEmpty()) return codigoSweda(false);
  return gravarLinhas(arquivoSweda(nome), linhas) ? 1 : -8;
}

QString textoSweda(const char* t) { return QString::fromLatin1(t); }

#define SWEDA_CONSULTA(nome)          \
  const int r = consultaSweda(nome);  \
  if (r != 1) return r;               \
  const TEcfEmulada& e = EcfEmulada()

int contadorSweda(const char* nome, char* buffer, int tamanho, int (TEcfEmulada::*contador)() const) {
  SWEDA_CONSULTA(nome);
  escrever(buffer, tamanho, zeros((e.*contador)(), tamanho));
  return 1;
}

int textoIdentidade(const char* nome, char* buffer, int tamanho, QString TEcfEmulada::*campo) {
  SWEDA_CONSULTA(nome);
  escrever(buffer, tamanho, e.*campo);
  return 1;
}

// The printer's extended error of the last command (0 carried out).
int erroEstendido(const TEcfEmulada& e) {
  const int st1 = e.St1(), st2 = e.St2();
  if (st1 & StatusEcf::FimDePapel) return 11;
  if (st2 & StatusEcf::AliquotaNaoProgramada) return 14;
  if (st2 & StatusEcf::TipoParametroInvalido) return 4;
  if (st1 & StatusEcf::CupomAberto) return 7;
  if (st2 & StatusEcf::ComandoNaoExecutado) return 18;
  return 0;
}

}  // namespace

void ConvecfDefinirPasta(const QString& pasta) { g_pastaSweda = pasta; }
QString ConvecfPasta() { return g_pastaSweda; }
QStringList& ConvecfChamadas() {
  static QStringList chamadas;
  return chamadas;
}
QString ConvecfRegistro(const QString& chave) { return g_registroSweda.value(chave); }
void ConvecfFalharRegistro(int codigo) { g_falhaRegistroSweda = codigo; }

int ECF_AbrePortaSerial() {
  chamadaSweda("ECF_AbrePortaSerial", {});
  TEcfEmulada& e = EcfEmulada();
  if (e.Conectada() && e.Porta() == PortaConfigurada()) return 1;
  return e.Conectar(PortaConfigurada()) ? 1 : (e.CodigoForcado() ? e.CodigoForcado() : -5);
}

int ECF_FechaPortaSerial() {
  EcfEmulada().Desconectar();
  return 1;
}

// ---------------------------------------------------------------------------
// The coupon

int ECF_AbreCupomMFD(const char* documento, const char* nome, const char* endereco) {
  chamadaSweda("ECF_AbreCupomMFD", {documento, nome, endereco});
  if (std::strlen(documento) > 29 || std::strlen(nome) > 30 || std::strlen(endereco) > 80) return -2;
  if (!porta()) return codigoSweda(false);
  return codigoSweda(EcfEmulada().AbrirCupom(textoSweda(documento).trimmed(), textoSweda(nome).trimmed(),
                                             textoSweda(endereco).trimmed()));
}

int ECF_NumeroCupom(char* coo) { return contadorSweda("NumeroCupom", coo, 6, &TEcfEmulada::Coo); }

int ECF_VendeItem(const char* codigo, const char* descricao, const char* aliquota, const char* tipoQuantidade,
                  const char* quantidade, int decimais, const char* valorUnitario, const char* tipoDesconto,
                  const char* desconto) {
  const QByteArray casas = QByteArray::number(decimais);
  chamadaSweda("ECF_VendeItem", {codigo, descricao, aliquota, tipoQuantidade, quantidade, casas.constData(),
                                 valorUnitario, tipoDesconto, desconto});
  TItemEcf item;
  if (!ItemVendido(codigo, descricao, aliquota, tipoQuantidade, quantidade, decimais, valorUnitario, item) ||
      !DescontoDoItem(tipoDesconto, desconto, item) || std::strlen(descricao) > 29)
    return -2;
  if (!porta()) return codigoSweda(false);
  return codigoSweda(EcfEmulada().VenderItem(item));
}

int ECF_CancelaItemGenerico(const char* item) {
  chamadaSweda("ECF_CancelaItemGenerico", {item});
  return CancelarItem(item, codigoSweda);
}

int ECF_CancelaCupomMFD(const char* cpf, const char* nome, const char* endereco) {
  chamadaSweda("ECF_CancelaCupomMFD", {cpf, nome, endereco});
  return comandoSweda(&TEcfEmulada::CancelarCupom);
}

int ECF_IniciaFechamentoCupomMFD(const char* acrescimoDesconto, const char* tipo, const char* acrescimo,
                                 const char* desconto) {
  chamadaSweda("ECF_IniciaFechamentoCupomMFD", {acrescimoDesconto, tipo, acrescimo, desconto});
  if (valor(acrescimo) < 0) return -2;
  return IniciarFechamento(acrescimoDesconto, tipo, desconto, codigoSweda);
}

int ECF_EfetuaFormaPagamento(const char* forma, const char* v) {
  chamadaSweda("ECF_EfetuaFormaPagamento", {forma, v});
  const int r = Pagamento(forma, v, codigoSweda);
  if (r == -1 && !EcfEmulada().FormasPagamento().contains(textoSweda(forma).trimmed(), Qt::CaseInsensitive)) return -24;
  return r;
}

int ECF_EfetuaFormaPagamentoMFD(const char* forma, const char* v) { return ECF_EfetuaFormaPagamento(forma, v); }

int ECF_TerminaFechamentoCupom(const char* mensagem) {
  chamadaSweda("ECF_TerminaFechamentoCupom", {mensagem});
  if (!porta()) return codigoSweda(false);
  // Each line's lead (0x10 "B") is the printer's own control, not text.
  QString t = textoSweda(mensagem);
  t.remove(QStringLiteral("\x10" "B")).remove(QLatin1Char('\r'));
  return codigoSweda(EcfEmulada().TerminarFechamento(t));
}

// ---------------------------------------------------------------------------
// Status

int ECF_VerificaEstadoImpressora(int& ack, int& st1, int& st2) {
  return EstadoImpressora(ack, st1, st2, codigoSweda);
}

int ECF_HabilitaDesabilitaRetornoEstendidoMFD(const char* flag) {
  if (std::strcmp(flag, "0") != 0 && std::strcmp(flag, "1") != 0) return -2;
  return 1;
}

int ECF_RetornoImpressora(int& ack, int& st1, int& st2) {
  int erro = 0;
  return ECF_RetornoImpressoraMFD(ack, st1, st2, erro);
}

int ECF_RetornoImpressoraMFD(int& ack, int& st1, int& st2, int& erro) {
  erro = 0;
  const int r = RetornoImpressora(ack, st1, st2);
  if (r == 1) erro = erroEstendido(EcfEmulada());
  return r;
}

int ECF_VerificaImpressoraLigada() { return consultaSweda("VerificaImpressoraLigada"); }

int ECF_DataHoraImpressora(char* dataTexto, char* hora) {
  return DataHoraImpressora(dataTexto, hora, codigoSweda);
}

// ---------------------------------------------------------------------------
// Non-fiscal documents, cash, drawer, authentication

int ECF_AbreComprovanteNaoFiscalVinculado(const char* forma, const char* v, const char* coo) {
  chamadaSweda("ECF_AbreComprovanteNaoFiscalVinculado", {forma, v, coo});
  return AbrirVinculado(forma, v, coo, codigoSweda);
}

int ECF_UsaComprovanteNaoFiscalVinculadoTEF(const char* texto) {
  chamadaSweda("ECF_UsaComprovanteNaoFiscalVinculadoTEF", {texto});
  return UsarVinculado(texto, codigoSweda);
}

int ECF_FechaComprovanteNaoFiscalVinculado() {
  chamadaSweda("ECF_FechaComprovanteNaoFiscalVinculado", {});
  return comandoSweda(&TEcfEmulada::FecharVinculado);
}

int ECF_AbreRelatorioGerencial() {
  chamadaSweda("ECF_AbreRelatorioGerencial", {});
  return comandoSweda(&TEcfEmulada::AbrirRelatorioGerencial);
}

int ECF_RelatorioGerencial(const char* texto) {
  chamadaSweda("ECF_RelatorioGerencial", {texto});
  return RelatorioGerencial(texto, codigoSweda);
}

int ECF_EnviarTextoCNF(const char* texto) { return ECF_RelatorioGerencial(texto); }

int ECF_FechaRelatorioGerencial() {
  chamadaSweda("ECF_FechaRelatorioGerencial", {});
  return comandoSweda(&TEcfEmulada::FecharRelatorioGerencial);
}

int ECF_AcionaGaveta() {
  chamadaSweda("ECF_AcionaGaveta", {});
  return consultaSweda("AcionaGaveta");
}

int ECF_AutenticacaoMFD(const char* linhas, const char* texto) {
  chamadaSweda("ECF_AutenticacaoMFD", {linhas, texto});
  return comandoSweda(&TEcfEmulada::Autenticar);
}

int ECF_Suprimento(const char* v, const char* forma) {
  chamadaSweda("ECF_Suprimento", {v, forma});
  return FachadaEcf::Suprimento(v, forma, codigoSweda);
}

int ECF_Sangria(const char* v) {
  chamadaSweda("ECF_Sangria", {v});
  return FachadaEcf::Sangria(v, codigoSweda);
}

// ---------------------------------------------------------------------------
// Identity and counters

int ECF_NumeroSerieMFD(char* serie) { return textoIdentidade("NumeroSerieMFD", serie, 20, &TEcfEmulada::NumeroSerie); }

int ECF_DataHoraGravacaoUsuarioSWBasicoMFAdicional(char* usuario, char* swBasico, char* mfAdicional) {
  SWEDA_CONSULTA("DataHoraGravacaoUsuarioSWBasicoMFAdicional");
  const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
  escrever(usuario, 20, e.GravacaoUsuario.toString(formato));
  escrever(swBasico, 20, e.GravacaoSb.toString(formato));
  escrever(mfAdicional, 5, e.MfAdicional);
  return 1;
}

int ECF_VersaoFirmware(char* versao) { return textoIdentidade("VersaoFirmware", versao, 4, &TEcfEmulada::VersaoSb); }

int ECF_MarcaModeloTipoImpressoraMFD(char* marca, char* modelo, char* tipo) {
  SWEDA_CONSULTA("MarcaModeloTipoImpressoraMFD");
  escrever(marca, 15, e.Marca);
  escrever(modelo, 20, e.Modelo);
  escrever(tipo, 7, e.Tipo);
  return 1;
}

int ECF_NumeroIntervencoes(char* cro) { return contadorSweda("NumeroIntervencoes", cro, 4, &TEcfEmulada::Cro); }
int ECF_NumeroReducoes(char* crz) { return contadorSweda("NumeroReducoes", crz, 4, &TEcfEmulada::Crz); }

int ECF_COO(char* inicial, char* final) {
  return CooDoDia(inicial, final, codigoSweda);
}

int ECF_GrandeTotal(char* gt) {
  SWEDA_CONSULTA("GrandeTotal");
  escrever(gt, 18, zeros(e.GrandeTotal(), 18));
  return 1;
}

int ECF_CNPJMFD(char* cnpj) { return textoIdentidade("CNPJMFD", cnpj, 20, &TEcfEmulada::Cnpj); }
int ECF_InscricaoEstadualMFD(char* ie) { return textoIdentidade("InscricaoEstadualMFD", ie, 20, &TEcfEmulada::Ie); }
int ECF_ContadorCupomFiscalMFD(char* ccf) { return contadorSweda("ContadorCupomFiscalMFD", ccf, 6, &TEcfEmulada::Ccf); }
int ECF_NumeroOperacoesNaoFiscais(char* gnf) {
  return contadorSweda("NumeroOperacoesNaoFiscais", gnf, 6, &TEcfEmulada::Gnf);
}
int ECF_ContadorRelatoriosGerenciaisMFD(char* grg) {
  return contadorSweda("ContadorRelatoriosGerenciaisMFD", grg, 6, &TEcfEmulada::Grg);
}
int ECF_ContadorComprovantesCreditoMFD(char* cdc) {
  return contadorSweda("ContadorComprovantesCreditoMFD", cdc, 4, &TEcfEmulada::Cdc);
}

int ECF_DataMovimento(char* dataTexto) {
  SWEDA_CONSULTA("DataMovimento");
  escrever(dataTexto, 6,
           e.DataMovimento().isValid() ? e.DataMovimento().toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000"));
  return 1;
}

// ---------------------------------------------------------------------------
// Readings, reports and files

int ECF_LeituraX() {
  chamadaSweda("ECF_LeituraX", {});
  return comandoSweda(&TEcfEmulada::LeituraX);
}

int ECF_ReducaoZ(const char* dataTexto, const char* hora) {
  chamadaSweda("ECF_ReducaoZ", {dataTexto, hora});
  return comandoSweda(&TEcfEmulada::ReducaoZ);
}

int ECF_AberturaDoDia(const char* v, const char* forma) {
  chamadaSweda("ECF_AberturaDoDia", {v, forma});
  const qint64 quanto = QByteArray(v).trimmed().isEmpty() ? 0 : valor(v);
  if (quanto < 0) return -2;
  if (!porta()) return codigoSweda(false);
  return codigoSweda(EcfEmulada().AberturaDoDia(quanto, textoSweda(forma).trimmed()));
}

int ECF_RelatorioTipo60Analitico() {
  chamadaSweda("ECF_RelatorioTipo60Analitico", {});
  SWEDA_CONSULTA("RelatorioTipo60Analitico");
  return gravarSweda(QStringLiteral("RETORNO.TXT"), RelatorioAnalitico(e));
}

int ECF_RelatorioTipo60Mestre() {
  chamadaSweda("ECF_RelatorioTipo60Mestre", {});
  SWEDA_CONSULTA("RelatorioTipo60Mestre");
  return gravarSweda(QStringLiteral("RETORNO.TXT"), RelatorioMestre(e, {"Reinicio de Operacao", 28, 28, 28}));
}

int ECF_MapaResumoMFD() {
  chamadaSweda("ECF_MapaResumoMFD", {});
  SWEDA_CONSULTA("MapaResumoMFD");
  return gravarSweda(QStringLiteral("RETORNO.TXT"), RelatorioMapaResumo(e));
}

int ECF_LeituraMemoriaFiscalDataMFD(const char* inicio, const char* fim, const char* tipo) {
  chamadaSweda("ECF_LeituraMemoriaFiscalDataMFD", {inicio, fim, tipo});
  return codigoSweda(!Memoria(inicio, fim, true).isEmpty());
}

int ECF_LeituraMemoriaFiscalReducaoMFD(const char* inicio, const char* fim, const char* tipo) {
  chamadaSweda("ECF_LeituraMemoriaFiscalReducaoMFD", {inicio, fim, tipo});
  return codigoSweda(!Memoria(inicio, fim, false).isEmpty());
}

int ECF_LeituraMemoriaFiscalSerialReducaoMFD(const char* inicio, const char* fim, const char* tipo) {
  chamadaSweda("ECF_LeituraMemoriaFiscalSerialReducaoMFD", {inicio, fim, tipo});
  return gravarSweda(QStringLiteral("RETORNO.TXT"), Memoria(inicio, fim, false));
}

int ECF_LeituraMemoriaFiscalSerialDataMFD(const char* inicio, const char* fim, const char* tipo) {
  chamadaSweda("ECF_LeituraMemoriaFiscalSerialDataMFD", {inicio, fim, tipo});
  return gravarSweda(QStringLiteral("RETORNO.TXT"), Memoria(inicio, fim, true));
}

int ECF_Registry_AlteraRegistry(const char* chave, const char* v) {
  chamadaSweda("ECF_Registry_AlteraRegistry", {chave, v});
  if (g_falhaRegistroSweda) return std::exchange(g_falhaRegistroSweda, 0);
  g_registroSweda.insert(textoSweda(chave), textoSweda(v));
  return 1;
}

int ECF_DownloadMF(const char* arquivo) {
  chamadaSweda("ECF_DownloadMF", {arquivo});
  SWEDA_CONSULTA("DownloadMF");
  QStringList l{QStringLiteral("MF %1 %2 %3").arg(e.NumeroFabricacao, e.Marca, e.Modelo)};
  for (const TReducaoEcf& z : e.MemoriaFiscal())
    l << QStringList{QString::number(z.Crz), z.DataMovimento.toString(QStringLiteral("ddMMyyyy")),
                     QString::number(z.Cro), QString::number(z.CooInicial), QString::number(z.CooFinal),
                     QString::number(z.VendaBruta), QString::number(z.GrandeTotal)}
             .join(QLatin1Char('|'));
  return gravarLinhas(textoSweda(arquivo), l) ? 1 : -8;
}

int ECF_ReproduzirMemoriaFiscalMFD(const char* destino, const char* inicio, const char* fim, const char* tipo,
                                   const char* binario) {
  chamadaSweda("ECF_ReproduzirMemoriaFiscalMFD", {destino, inicio, fim, tipo, binario});
  QFile f(textoSweda(binario));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  if (linhas.isEmpty()) return 0;
  // The period by dates, or by reductions when both ends are numbers.
  const QDate de = data(inicio), ate = data(fim);
  const bool porData = de.isValid() && ate.isValid();
  QStringList saida{QStringLiteral("ATO COTEPE 17/04 ") + linhas.first(),
                    QStringLiteral("INTERVALO %1 %2 %3").arg(textoSweda(inicio), textoSweda(fim), textoSweda(tipo))};
  for (const QString& l : linhas.mid(1)) {
    const QStringList c = l.split(QLatin1Char('|'));
    const QDate dia = QDate::fromString(c.value(1), QStringLiteral("ddMMyyyy"));
    const int crz = c.value(0).toInt();
    const bool dentro = porData ? dia >= de && dia <= ate
                                : crz >= textoSweda(inicio).toInt() && crz <= textoSweda(fim).toInt();
    if (dentro) saida << QStringLiteral("E14") + l;
  }
  if (saida.size() == 2) return -3;
  return gravarLinhas(textoSweda(destino), saida) ? 1 : 0;
}

int ECF_GeraRegistrosCAT52MFD(const char* arquivo, const char* dataTexto) {
  chamadaSweda("ECF_GeraRegistrosCAT52MFD", {arquivo, dataTexto});
  if (!data(dataTexto).isValid()) return -2;
  SWEDA_CONSULTA("GeraRegistrosCAT52MFD");
  QStringList l{QStringLiteral("CAT52 %1 %2").arg(e.NumeroFabricacao, textoSweda(dataTexto))};
  for (const TReducaoEcf& z : e.MemoriaFiscal())
    if (z.DataMovimento == data(dataTexto)) l << QStringLiteral("Z %1 %2").arg(zeros(z.Crz, 4), zeros(z.GrandeTotal, 18));
  return gravarSweda(QStringLiteral("SWEDA/RFD/") + data(dataTexto).toString(QStringLiteral("ddMMyyyy")) +
                         QStringLiteral(".TXT"),
                     l);
}
