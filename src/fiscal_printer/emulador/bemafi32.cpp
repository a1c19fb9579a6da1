#include "fiscal_printer/emulador/bemafi32.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

#include "fiscal_printer/emulador/ato_cotepe_ecf.h"
#include "fiscal_printer/emulador/bemafi32_interno.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/sign_bema.h"

namespace Bemafi32Interno {

QString g_pasta;

void registrar(const char* funcao, std::initializer_list<const char*> argumentos) {
  FachadaEcf::registrar(Bemafi32Chamadas(), funcao, argumentos);
}

// The code of the command the printer has just been given.
int codigo(bool ok) { return CodigoComum(ok, -3, -27); }

// A question: the printer answers from its memory unless it is silent or a
// failure is forced on this call.
int consulta(const char* nome) { return Consulta(nome, codigo); }

int memoriaEmArquivo(const QStringList& linhas) {
  if (linhas.isEmpty()) return codigo(false);
  QFile f(QDir(g_pasta.isEmpty() ? QDir::currentPath() : g_pasta).filePath(QStringLiteral("retorno.txt")));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
  // Latin-1 text with CR LF line ends, as the library writes its files.
  f.write(linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
  return 1;
}

}  // namespace Bemafi32Interno

using namespace Bemafi32Interno;

QStringList& Bemafi32Chamadas() {
  static QStringList chamadas;
  return chamadas;
}

void Bemafi32DefinirPorta(const QString& p) { PortaConfigurada() = p; }
void Bemafi32DefinirPasta(const QString& pasta) { g_pasta = pasta; }
QString Bemafi32Pasta() { return g_pasta; }

int Bematech_FI_AbrePortaSerial() {
  TEcfEmulada& e = EcfEmulada();
  if (e.Conectada() && e.Porta() == PortaConfigurada()) return 1;
  return e.Conectar(PortaConfigurada()) ? 1 : (e.CodigoForcado() ? e.CodigoForcado() : -4);
}

int Bematech_FI_FechaPortaSerial() {
  EcfEmulada().Desconectar();
  return 1;
}

// ---------------------------------------------------------------------------
// Identity and counters

#define VARNEL_CONSULTA(nome)        \
  const int r = consulta(nome);      \
  if (r != 1) return r;              \
  const TEcfEmulada& e = EcfEmulada()

int Bematech_FI_NumeroSerieMFD(char* numeroSerie) {
  VARNEL_CONSULTA("NumeroSerieMFD");
  escrever(numeroSerie, 20, e.NumeroSerie);
  return 1;
}

int Bematech_FI_NumeroSerie(char* numeroSerie) {
  VARNEL_CONSULTA("NumeroSerie");
  escrever(numeroSerie, 15, e.NumeroSerie);
  return 1;
}

int Bematech_FI_MarcaModeloTipoImpressoraMFD(char* marca, char* modelo, char* tipo) {
  VARNEL_CONSULTA("MarcaModeloTipoImpressoraMFD");
  escrever(marca, 15, e.Marca);
  escrever(modelo, 20, e.Modelo);
  escrever(tipo, 7, e.Tipo);
  return 1;
}

int Bematech_FI_DataHoraGravacaoUsuarioSWBasicoMFAdicional(char* dataUsuario, char* dataSwBasico,
                                                           char* mfAdicional) {
  VARNEL_CONSULTA("DataHoraGravacaoUsuarioSWBasicoMFAdicional");
  const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
  escrever(dataUsuario, 20, e.GravacaoUsuario.toString(formato));
  escrever(dataSwBasico, 20, e.GravacaoSb.toString(formato));
  escrever(mfAdicional, 1, e.MfAdicional);
  return 1;
}

int Bematech_FI_NumeroCaixa(char* numeroCaixa) {
  VARNEL_CONSULTA("NumeroCaixa");
  escrever(numeroCaixa, 4, zeros(e.NumeroUsuario.toLongLong(), 4));
  return 1;
}

int Bematech_FI_CNPJMFD(char* cnpj) {
  VARNEL_CONSULTA("CNPJMFD");
  escrever(cnpj, 20, e.Cnpj);
  return 1;
}

int Bematech_FI_InscricaoEstadualMFD(char* ie) {
  VARNEL_CONSULTA("InscricaoEstadualMFD");
  escrever(ie, 20, e.Ie);
  return 1;
}

int Bematech_FI_VersaoFirmware(char* versao) {
  VARNEL_CONSULTA("VersaoFirmware");
  escrever(versao, 4, e.VersaoSb);
  return 1;
}

int Bematech_FI_GrandeTotal(char* grandeTotal) {
  VARNEL_CONSULTA("GrandeTotal");
  escrever(grandeTotal, 18, zeros(e.GrandeTotal(), 18));
  return 1;
}

int Bematech_FI_NumeroCupom(char* coo) {
  VARNEL_CONSULTA("NumeroCupom");
  escrever(coo, 6, zeros(e.Coo(), 6));
  return 1;
}

int Bematech_FI_ContadorCupomFiscalMFD(char* ccf) {
  VARNEL_CONSULTA("ContadorCupomFiscalMFD");
  escrever(ccf, 6, zeros(e.Ccf(), 6));
  return 1;
}

int Bematech_FI_NumeroOperacoesNaoFiscais(char* gnf) {
  VARNEL_CONSULTA("NumeroOperacoesNaoFiscais");
  escrever(gnf, 6, zeros(e.Gnf(), 6));
  return 1;
}

int Bematech_FI_ContadorComprovantesCreditoMFD(char* cdc) {
  VARNEL_CONSULTA("ContadorComprovantesCreditoMFD");
  escrever(cdc, 4, zeros(e.Cdc(), 4));
  return 1;
}

int Bematech_FI_ContadorRelatoriosGerenciaisMFD(char* grg) {
  VARNEL_CONSULTA("ContadorRelatoriosGerenciaisMFD");
  escrever(grg, 6, zeros(e.Grg(), 6));
  return 1;
}

int Bematech_FI_NumeroReducoes(char* crz) {
  VARNEL_CONSULTA("NumeroReducoes");
  escrever(crz, 4, zeros(e.Crz(), 4));
  return 1;
}

int Bematech_FI_NumeroIntervencoes(char* cro) {
  VARNEL_CONSULTA("NumeroIntervencoes");
  escrever(cro, 4, zeros(e.Cro(), 4));
  return 1;
}

int Bematech_FI_DadosUltimaReducaoMFD(char* dados) {
  VARNEL_CONSULTA("DadosUltimaReducaoMFD");
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  QString texto;
  if (!memoria.isEmpty()) {
    const TReducaoEcf& z = memoria.last();
    texto = QStringLiteral("00,%1,%2,%3,%4,%5,%6,%7")
                .arg(zeros(z.Cro, 4), zeros(z.Crz, 4), zeros(z.CooFinal, 6), zeros(e.Gnf(), 6), zeros(e.Ccf(), 6),
                     zeros(z.VendaBruta, 14), z.DataMovimento.toString(QStringLiteral("ddMMyy")));
  }
  escrever(dados, 1278, texto);
  return 1;
}

int Bematech_FI_VerificaRelatorioGerencialMFD(char* relatorios) {
  VARNEL_CONSULTA("VerificaRelatorioGerencialMFD");
  escrever(relatorios, 660, zeros(e.Cer(), 4));
  return 1;
}

int Bematech_FI_RetornoAliquotas(char* aliquotas) {
  VARNEL_CONSULTA("RetornoAliquotas");
  QStringList l;
  for (const QString& a : e.Aliquotas()) l << (a.startsWith(QLatin1Char('S')) ? a.mid(1) : a);
  escrever(aliquotas, 79, l.join(QLatin1Char(',')));
  return 1;
}

int Bematech_FI_VerificaFormasPagamento(char* formas) {
  VARNEL_CONSULTA("VerificaFormasPagamento");
  QString t;
  for (const QString& f : e.FormasPagamento())
    t += f.left(16).leftJustified(16, QLatin1Char(' ')) + zeros(0, 20) + zeros(e.PagoNaForma(f), 20) +
         QStringLiteral("0,");
  escrever(formas, 3016, t);
  return 1;
}

int Bematech_FI_DataHoraImpressora(char* data, char* hora) {
  return DataHoraImpressora(data, hora, codigo);
}

int Bematech_FI_DataMovimento(char* data) {
  VARNEL_CONSULTA("DataMovimento");
  escrever(data, 6,
           e.DataMovimento().isValid() ? e.DataMovimento().toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000"));
  return 1;
}

// ---------------------------------------------------------------------------
// Status

int Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD(const char* flag) {
  if (std::strcmp(flag, "0") != 0 && std::strcmp(flag, "1") != 0) return -2;
  return 1;
}

int Bematech_FI_RetornoImpressora(int& ack, int& st1, int& st2) {
  int st3 = 0;
  return Bematech_FI_RetornoImpressoraMFD(ack, st1, st2, st3);
}

int Bematech_FI_RetornoImpressoraMFD(int& ack, int& st1, int& st2, int& st3) {
  st3 = 0;
  return RetornoImpressora(ack, st1, st2);
}

// ---------------------------------------------------------------------------
// Documents

int Bematech_FI_AbreCupom(const char* cpfCnpj) {
  registrar("AbreCupom", {cpfCnpj});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().AbrirCupom(QString::fromLatin1(cpfCnpj).trimmed()));
}

int Bematech_FI_VendeItem(const char* codigoItem, const char* descricao, const char* aliquota,
                          const char* tipoQuantidade, const char* quantidade, int casasDecimais,
                          const char* valorUnitario, const char* tipoDesconto, const char* desconto) {
  const QString casas = QString::number(casasDecimais);
  registrar("VendeItem", {codigoItem, descricao, aliquota, tipoQuantidade, quantidade, casas.toLatin1().constData(),
                          valorUnitario, tipoDesconto, desconto});
  TItemEcf item;
  if (!ItemVendido(codigoItem, descricao, aliquota, tipoQuantidade, quantidade, casasDecimais, valorUnitario, item) ||
      !DescontoDoItem(tipoDesconto, desconto, item) || std::strlen(codigoItem) > 13 || std::strlen(descricao) > 29)
    return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().VenderItem(item));
}

int Bematech_FI_IniciaFechamentoCupom(const char* acrescimoDesconto, const char* tipo, const char* v) {
  registrar("IniciaFechamentoCupom", {acrescimoDesconto, tipo, v});
  return IniciarFechamento(acrescimoDesconto, tipo, v, codigo);
}

int Bematech_FI_EfetuaFormaPagamento(const char* forma, const char* v) {
  registrar("EfetuaFormaPagamento", {forma, v});
  return Pagamento(forma, v, codigo);
}

int Bematech_FI_TerminaFechamentoCupom(const char* mensagem) {
  registrar("TerminaFechamentoCupom", {mensagem});
  if (!porta()) return codigo(false);
  // The printer prints the footer in lines of its width.
  TEcfEmulada& e = EcfEmulada();
  const int largura = e.Modelo == QLatin1String("YANCO 8000") || e.Modelo == QLatin1String("MP-20 FI") ? 42 : 48;
  QStringList linhas;
  for (const QString& parte : QString::fromLatin1(mensagem).split(QLatin1Char('\n')))
    for (int i = 0; i < parte.size(); i += largura) linhas << parte.mid(i, largura).trimmed();
  return codigo(e.TerminarFechamento(linhas.join(QLatin1Char('\n'))));
}

int Bematech_FI_CancelaCupom() {
  registrar("CancelaCupom", {});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().CancelarCupom());
}

int Bematech_FI_AbreCupomMFD(const char* cpfCnpj, const char* nome, const char* endereco) {
  registrar("AbreCupomMFD", {cpfCnpj, nome, endereco});
  if (std::strlen(nome) > 40) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().AbrirCupom(QString::fromLatin1(cpfCnpj).trimmed(), QString::fromLatin1(nome).trimmed(),
                                        QString::fromLatin1(endereco).trimmed()));
}

int Bematech_FI_UsaUnidadeMedida(const char* unidade) {
  registrar("UsaUnidadeMedida", {unidade});
  if (std::strlen(unidade) == 0 || std::strlen(unidade) > 2) return -2;
  return consulta("UsaUnidadeMedida");
}

int Bematech_FI_CancelaItemGenerico(const char* item) {
  registrar("CancelaItemGenerico", {item});
  return CancelarItem(item, codigo);
}

int Bematech_FI_IniciaFechamentoCupomMFD(const char* acrescimoDesconto, const char* tipo, const char* acrescimo,
                                         const char* desconto) {
  registrar("IniciaFechamentoCupomMFD", {acrescimoDesconto, tipo, acrescimo, desconto});
  const qint64 quanto = valor(desconto);
  if (quanto < 0 || valor(acrescimo) < 0 || std::strlen(tipo) != 1) return -2;
  if (!porta()) return codigo(false);
  TEcfEmulada& e = EcfEmulada();
  return codigo(e.IniciarFechamento(tipo[0] == '%' ? e.TotalCupom() * quanto / 10000 : quanto));
}

int Bematech_FI_VerificaEstadoImpressora(int& ack, int& st1, int& st2) {
  return EstadoImpressora(ack, st1, st2, codigo);
}

int Bematech_FI_AcionaGaveta() {
  registrar("AcionaGaveta", {});
  return consulta("AcionaGaveta");
}

int Bematech_FI_ProgramaIdAplicativoMFD(const char* identificacao) {
  registrar("ProgramaIdAplicativoMFD", {identificacao});
  return consulta("ProgramaIdAplicativoMFD");
}

int Bematech_FI_ProgramaArredondamento() {
  registrar("ProgramaArredondamento", {});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().ProgramarTruncamento(false));
}

int Bematech_FI_ProgramaTruncamento() {
  registrar("ProgramaTruncamento", {});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().ProgramarTruncamento(true));
}

int Bematech_FI_VerificaTruncamento(char* flag) {
  VARNEL_CONSULTA("VerificaTruncamento");
  escrever(flag, 1, e.Truncamento() ? QStringLiteral("1") : QStringLiteral("0"));
  return 1;
}

int Bematech_FI_LeituraX() {
  registrar("LeituraX", {});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().LeituraX());
}

int Bematech_FI_ReducaoZ(const char* data, const char* hora) {
  registrar("ReducaoZ", {data, hora});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().ReducaoZ());
}

// ---------------------------------------------------------------------------
// Fiscal memory

namespace {

// The library's flag: "c" the complete reading, "s" the simplified one.
QStringList memoriaPorData(const char* inicio, const char* fim, const char* tipo) {
  if (!porta()) return {};
  return EcfEmulada().LeituraMemoriaFiscal(data(inicio), data(fim), QString::fromLatin1(tipo ? tipo : ""));
}

QStringList memoriaPorReducao(const char* inicio, const char* fim, const char* tipo) {
  if (!porta()) return {};
  return EcfEmulada().LeituraMemoriaFiscal(QString::fromLatin1(inicio).trimmed().toInt(),
                                           QString::fromLatin1(fim).trimmed().toInt(),
                                           QString::fromLatin1(tipo ? tipo : ""));
}

}  // namespace

int Bematech_FI_LeituraMemoriaFiscalDataMFD(const char* inicio, const char* fim, const char* tipo) {
  return codigo(!memoriaPorData(inicio, fim, tipo).isEmpty());
}

int Bematech_FI_LeituraMemoriaFiscalReducaoMFD(const char* inicio, const char* fim, const char* tipo) {
  return codigo(!memoriaPorReducao(inicio, fim, tipo).isEmpty());
}

int Bematech_FI_LeituraMemoriaFiscalSerialDataMFD(const char* inicio, const char* fim, const char* tipo) {
  return memoriaEmArquivo(memoriaPorData(inicio, fim, tipo));
}

int Bematech_FI_LeituraMemoriaFiscalSerialReducaoMFD(const char* inicio, const char* fim, const char* tipo) {
  return memoriaEmArquivo(memoriaPorReducao(inicio, fim, tipo));
}

// ---------------------------------------------------------------------------
// Printer state

int Bematech_FI_VerificaImpressoraLigada() { return consulta("VerificaImpressoraLigada"); }

int Bematech_FI_StatusEstendidoMFD(int& estado) {
  estado = 0;
  VARNEL_CONSULTA("StatusEstendidoMFD");
  if (e.VinculadoAberto() || e.RelatorioAberto()) estado |= 1;
  if (e.VinculadoAberto()) estado |= 2;
  if (e.RelatorioAberto()) estado |= 4;
  if (e.ReducaoPendente()) estado |= 8;
  if (e.Estado() == TEstadoCupom::Totalizando || e.Estado() == TEstadoCupom::Pagando) estado |= 16;
  if (e.Estado() == TEstadoCupom::Rodape) estado |= 32;
  return 1;
}

// ---------------------------------------------------------------------------
// MFD files

namespace {

QString pastaArquivo(const QString& nome) {
  return QDir(g_pasta.isEmpty() ? QDir::currentPath() : g_pasta).filePath(nome);
}

// What the detail memory holds: the identity, the journal and the reductions.
QStringList conteudoMfd(const char* tipo, const char* inicio, const char* fim) {
  const TEcfEmulada& e = EcfEmulada();
  QStringList l{QStringLiteral("MFD %1 %2 %3").arg(e.NumeroFabricacao, e.Marca, e.Modelo),
                QStringLiteral("INTERVALO %1 %2 %3")
                    .arg(QString::fromLatin1(tipo), QString::fromLatin1(inicio), QString::fromLatin1(fim))};
  // The identity and every reduction also in fields, as the MFD library
  // reads them back.
  l << QStringList{QStringLiteral("ID"), e.NumeroFabricacao, e.MfAdicional, e.Tipo, e.Marca, e.Modelo, e.Cnpj, e.Ie}
           .join(QLatin1Char('|'));
  l << e.Fita();
  for (const TReducaoEcf& z : e.MemoriaFiscal()) {
    l << QStringLiteral("Z %1 %2 %3")
             .arg(zeros(z.Crz, 4), z.DataMovimento.toString(QStringLiteral("dd/MM/yyyy")), zeros(z.GrandeTotal, 18));
    l << QStringList{QStringLiteral("RZ"), QString::number(z.Crz), z.DataMovimento.toString(QStringLiteral("yyyyMMdd")),
                     QString::number(z.GrandeTotal), QString::number(z.Cro), QString::number(z.CooInicial),
                     QString::number(z.CooFinal), QString::number(z.VendaBruta)}
             .join(QLatin1Char('|'));
    for (auto t = z.Totais.cbegin(); t != z.Totais.cend(); ++t)
      l << QStringList{QStringLiteral("TZ"), QString::number(z.Crz), t.key(), QString::number(t.value())}.join(
          QLatin1Char('|'));
  }
  return l;
}

int assinarSeguindo(const QString& caminho, const char* publica, const char* privada);

}  // namespace

int Bematech_FI_DownloadMFD(const char* arquivo, const char* tipo, const char* inicio, const char* fim,
                            const char*) {
  const int r = consulta("DownloadMFD");
  if (r != 1) return r;
  return gravarLinhas(QString::fromLocal8Bit(arquivo), conteudoMfd(tipo, inicio, fim)) ? 1 : -1;
}

int Bematech_FI_FormatoDadosMFD(const char* origem, const char* destino, const char*, const char*, const char*,
                                const char*, const char*) {
  QFile f(QString::fromLocal8Bit(origem));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QStringList download = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  QStringList linhas{QStringLiteral("ESPELHO DA MFD"), download.value(0)};
  linhas << FachadaEcf::EspelhoMfdEcf(download);
  return gravarLinhas(QString::fromLocal8Bit(destino), linhas) ? 1 : -1;
}

int Bematech_FI_EspelhoMFD(const char* arquivo, const char* inicio, const char* fim, const char* tipo, const char*,
                           const char* publica, const char* privada) {
  const int r = consulta("EspelhoMFD");
  if (r != 1) return r;
  const QStringList mfd = conteudoMfd(tipo, inicio, fim);
  QStringList linhas{QStringLiteral("ESPELHO DA MFD"), mfd.value(0)};
  linhas << FachadaEcf::EspelhoMfdEcf(mfd);
  const QString caminho = QString::fromLocal8Bit(arquivo);
  if (!gravarLinhas(caminho, linhas)) return -1;
  return assinarSeguindo(caminho, publica, privada);
}

int Bematech_FI_ArquivoMFD(const char* origem, const char* inicio, const char* fim, const char* tipo, const char*,
                           int, const char* publica, const char* privada, int assinar) {
  const int r = consulta("ArquivoMFD");
  if (r != 1) return r;
  const bool porData = QByteArray(tipo).toUpper() == "D";
  if (!porData && QByteArray(tipo).toUpper() != "C") return -2;
  const QStringList registros =
      FachadaEcf::AtoCotepeEcf(EcfEmulada(), porData, QString::fromLatin1(inicio), QString::fromLatin1(fim));
  if (registros.isEmpty()) return -2;
  // Without a file name: "<serial>_<start>_<end>.TXT", the range as digits.
  const QString nome = QString::fromLocal8Bit(origem).trimmed();
  const auto digitos = [](const char* t) { return QString::fromLatin1(t).remove(QRegularExpression(QStringLiteral("\\D"))); };
  const QString caminho =
      nome.isEmpty() ? pastaArquivo(EcfEmulada().NumeroFabricacao + QLatin1Char('_') + digitos(inicio) +
                                    QLatin1Char('_') + digitos(fim) + QStringLiteral(".TXT"))
                     : nome;
  if (!gravarLinhas(caminho, registros)) return -1;
  return assinar == 1 ? assinarSeguindo(caminho, publica, privada) : 1;
}

int Bematech_FI_GeraRegistrosCAT52MFD(const char* arquivo, const char* data) {
  QFile f(QString::fromLocal8Bit(arquivo));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  QStringList linhas{QStringLiteral("CAT52 ") + QString::fromLatin1(data)};
  linhas << QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  return gravarLinhas(pastaArquivo(QStringLiteral("CAT52.txt")), linhas) ? 1 : -1;
}

int Bematech_FI_ModeloImpressora(char* modelo) {
  VARNEL_CONSULTA("ModeloImpressora");
  // The library's short name of the model: "MP-20 FI" answers "MP20FI".
  escrever(modelo, 10, QString(e.Modelo).remove(QLatin1Char('-')).remove(QLatin1Char(' ')));
  return 1;
}

namespace {
int assinarSeguindo(const QString& caminho, const char* publica, const char* privada) {
  char ead[256];
  return generateEAD(caminho.toLocal8Bit().constData(), publica, privada, ead, 1) == 1 ? 1 : -1;
}
}  // namespace

// ---------------------------------------------------------------------------
// Sintegra

namespace {

QString alfa(const char* t, int largura) {
  return QString::fromLatin1(t).trimmed().left(largura).leftJustified(largura, QLatin1Char(' '));
}
QString alfa(const QString& t, int largura) { return alfa(t.toLatin1().constData(), largura); }
QString digitos(const QString& t) {
  QString d;
  for (const QChar c : t)
    if (c.isDigit()) d += c;
  return d;
}
QString num(const QString& t, int largura) {
  return digitos(t).right(largura).rightJustified(largura, QLatin1Char('0'));
}

// The state (60A) of a totaliser of the fiscal memory.
QString situacao(const QString& totalizador) {
  if (totalizador.startsWith(QLatin1Char('T'))) return totalizador.mid(1, 4);
  if (totalizador.startsWith(QLatin1Char('S'))) return QStringLiteral("ISS");
  return totalizador.left(1);  // "FF", "II", "NN"
}

}  // namespace

int Bematech_FI_RelatorioSintegraMFD(int registros, const char* arquivo, const char* mes, const char* ano,
                                     const char* razaoSocial, const char* endereco, const char* numero,
                                     const char* complemento, const char* bairro, const char* cidade,
                                     const char* cep, const char* telefone, const char* fax, const char* contato) {
  const int m = QByteArray(mes).trimmed().toInt(), a = QByteArray(ano).trimmed().toInt();
  const QDate inicio(a, m, 1);
  if (registros < 1 || registros > 3 || a < 1000 || !inicio.isValid()) return -2;
  const int r = consulta("RelatorioSintegraMFD");
  if (r != 1) return r;
  const TEcfEmulada& e = EcfEmulada();
  const QDate fim = inicio.addMonths(1).addDays(-1);
  const QString cnpj = num(e.Cnpj, 14), ie = alfa(digitos(e.Ie), 14), serie = alfa(e.NumeroFabricacao, 20);
  QString municipio = QString::fromLatin1(cidade).trimmed(), uf;
  if (municipio.size() > 3 && municipio.at(municipio.size() - 3) == QLatin1Char('/')) {
    uf = municipio.right(2).toUpper();
    municipio.chop(3);
  }

  QStringList l;
  l << QStringLiteral("10") + cnpj + ie + alfa(razaoSocial, 35) + alfa(municipio, 30) + alfa(uf, 2) +
           num(QString::fromLatin1(fax), 10) + inicio.toString(QStringLiteral("yyyyMMdd")) +
           fim.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("331");
  l << QStringLiteral("11") + alfa(endereco, 34) + num(QString::fromLatin1(numero), 5) + alfa(complemento, 22) +
           alfa(bairro, 15) + num(QString::fromLatin1(cep), 8) + alfa(contato, 28) +
           num(QString::fromLatin1(telefone), 12);
  int registros60 = 0;
  for (const TReducaoEcf& z : e.MemoriaFiscal()) {
    if (z.DataMovimento < inicio || z.DataMovimento > fim) continue;
    const QString dia = z.DataMovimento.toString(QStringLiteral("yyyyMMdd"));
    if (registros & 1) {
      l << QStringLiteral("60M") + dia + serie + num(e.NumeroUsuario, 3) + QStringLiteral("2D") +
               zeros(z.CooInicial, 6) + zeros(z.CooFinal, 6) + zeros(z.Crz, 6) + zeros(z.Cro, 3) +
               zeros(z.VendaBruta, 16) + zeros(z.GrandeTotal, 16) + QString(37, QLatin1Char(' '));
      ++registros60;
    }
    if (registros & 2) {
      QMap<QString, qint64> porSituacao;
      for (auto t = z.Totais.cbegin(); t != z.Totais.cend(); ++t) porSituacao[situacao(t.key())] += t.value();
      if (z.Cancelamentos) porSituacao[QStringLiteral("CANC")] += z.Cancelamentos;
      if (z.Descontos) porSituacao[QStringLiteral("DESC")] += z.Descontos;
      for (auto t = porSituacao.cbegin(); t != porSituacao.cend(); ++t) {
        l << QStringLiteral("60A") + dia + serie + alfa(t.key(), 4) + zeros(t.value(), 12) +
                 QString(79, QLatin1Char(' '));
        ++registros60;
      }
    }
  }
  // One record 90: the count of the 60 records and of all records (itself
  // included), its own count in the last position.
  QString noventa = QStringLiteral("90") + cnpj + ie;
  if (registros60) noventa += QStringLiteral("60") + zeros(registros60, 8);
  noventa += QStringLiteral("99") + zeros(l.size() + 1, 8);
  l << noventa.leftJustified(125, QLatin1Char(' ')) + QLatin1Char('1');

  const QString nome = QString::fromLocal8Bit(arquivo).trimmed();
  return gravarLinhas(pastaArquivo(nome.isEmpty() ? QStringLiteral("Sintegra.txt") : nome), l) ? 1 : -1;
}
