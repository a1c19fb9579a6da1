#include "fiscal_printer/emulador/daruma32.h"

#include "fiscal_printer/emulador/ato_cotepe_ecf.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <cstring>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/identidade_ecf.h"

using namespace FachadaEcf;

namespace {

QString g_pastaDaruma;
QMap<QString, QString> g_registroDaruma;
// The consumer identified for the next coupon.
QString g_consumidorNome, g_consumidorEndereco, g_consumidorDocumento;

void chamadaDaruma(const char* funcao, std::initializer_list<const char*> argumentos) {
  registrar(Daruma32Chamadas(), funcao, argumentos);
}

// The code of the command the printer has just been given.
int codigoDaruma(bool ok) { return CodigoComum(ok, -1, -1); }
int comandoDaruma(bool (TEcfEmulada::*comando)()) { return Comando(comando, codigoDaruma); }
int consultaDaruma(const char* nome) { return Consulta(nome, codigoDaruma); }

QString arquivoDaruma(const QString& nome) {
  return QDir(g_pastaDaruma.isEmpty() ? QDir::currentPath() : g_pastaDaruma).filePath(nome);
}

int gravarDaruma(const QString& nome, const QStringList& linhas) {
  if (linhas.isEmpty()) return codigoDaruma(false);
  return gravarLinhas(arquivoDaruma(nome), linhas) ? 1 : -8;
}

QString textoDe(const char* t) { return QString::fromLatin1(t); }

#define DARUMA_CONSULTA(nome)           \
  const int r = consultaDaruma(nome);   \
  if (r != 1) return r;                 \
  const TEcfEmulada& e = EcfEmulada()

// The last reduction's data, 1164 characters: its movement date ddmmyyyy
// first, its first COO at 936.
QString dadosReducao(const TEcfEmulada& e) {
  QString t(1164, QLatin1Char(' '));
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  if (memoria.isEmpty()) return t;
  const TReducaoEcf& z = memoria.last();
  t.replace(0, 8, z.DataMovimento.toString(QStringLiteral("ddMMyyyy")));
  t.replace(8, 4, zeros(z.Crz, 4));
  t.replace(12, 18, zeros(z.GrandeTotal, 18));
  t.replace(30, 14, zeros(z.VendaBruta, 14));
  t.replace(935, 6, zeros(z.CooInicial, 6));
  t.replace(941, 6, zeros(z.CooFinal, 6));
  return t;
}

// What the MFD holds for the PAF-ECF files: identity, journal and reductions.
QStringList conteudoDaruma(const char* titulo, const char* inicio, const char* fim) {
  const TEcfEmulada& e = EcfEmulada();
  QStringList l{QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(titulo), e.NumeroFabricacao, e.Marca, e.Modelo),
                QStringLiteral("INTERVALO %1 %2").arg(textoDe(inicio), textoDe(fim))};
  for (const TReducaoEcf& z : e.MemoriaFiscal())
    l << QStringLiteral("Z %1 %2 %3")
             .arg(zeros(z.Crz, 4), z.DataMovimento.toString(QStringLiteral("dd/MM/yyyy")), zeros(z.GrandeTotal, 18));
  return l;
}

int arquivoMfdDaruma(const char* funcao, const char* titulo, const char* nome, const char* inicio, const char* fim) {
  chamadaDaruma(funcao, {inicio, fim});
  const int r = consultaDaruma(funcao);
  if (r != 1) return r;
  if (EcfEmulada().MemoriaFiscal().isEmpty()) return -110;
  return gravarDaruma(QLatin1String(nome), conteudoDaruma(titulo, inicio, fim));
}

}  // namespace

void Daruma32DefinirPasta(const QString& pasta) { g_pastaDaruma = pasta; }
QString Daruma32Pasta() { return g_pastaDaruma; }
QStringList& Daruma32Chamadas() {
  static QStringList chamadas;
  return chamadas;
}
QString Daruma32Registro(const QString& chave) { return g_registroDaruma.value(chave); }

int Daruma_FI_AbrePortaSerial() {
  chamadaDaruma("Daruma_FI_AbrePortaSerial", {});
  TEcfEmulada& e = EcfEmulada();
  if (e.Conectada() && e.Porta() == PortaConfigurada()) return 1;
  return e.Conectar(PortaConfigurada()) ? 1 : (e.CodigoForcado() ? e.CodigoForcado() : -5);
}

int Daruma_FI_FechaPortaSerial() {
  EcfEmulada().Desconectar();
  return 1;
}

// ---------------------------------------------------------------------------
// The coupon

int Daruma_FI_IdentificaConsumidor(const char* nome, const char* endereco, const char* documento) {
  chamadaDaruma("Daruma_FI_IdentificaConsumidor", {nome, endereco, documento});
  if (std::strlen(nome) > 48 || std::strlen(documento) > 42) return -2;
  g_consumidorNome = textoDe(nome).trimmed();
  g_consumidorEndereco = textoDe(endereco).trimmed();
  g_consumidorDocumento = textoDe(documento).trimmed();
  return 1;
}

int Daruma_FI_NumeroCupom(char* coo) {
  DARUMA_CONSULTA("NumeroCupom");
  escrever(coo, 6, zeros(e.Coo(), 6));
  return 1;
}

int Daruma_FI_AbreCupom(const char* portaTexto) {
  chamadaDaruma("Daruma_FI_AbreCupom", {portaTexto});
  if (!porta()) return codigoDaruma(false);
  const bool ok = EcfEmulada().AbrirCupom(g_consumidorDocumento, g_consumidorNome, g_consumidorEndereco);
  if (ok) g_consumidorNome = g_consumidorEndereco = g_consumidorDocumento = QString();
  return codigoDaruma(ok);
}

int Daruma_FI_VendeItem(const char* codigo, const char* descricao, const char* aliquota, const char* tipoQuantidade,
                        const char* quantidade, int decimais, const char* valorUnitario, const char* tipoDesconto,
                        const char* desconto) {
  const QByteArray casas = QByteArray::number(decimais);
  chamadaDaruma("Daruma_FI_VendeItem", {codigo, descricao, aliquota, tipoQuantidade, quantidade, casas.constData(),
                                        valorUnitario, tipoDesconto, desconto});
  TItemEcf item;
  if (!ItemVendido(codigo, descricao, aliquota, tipoQuantidade, quantidade, decimais, valorUnitario, item) ||
      !DescontoDoItem(tipoDesconto, desconto, item) || std::strlen(codigo) > 14)
    return -2;
  if (!porta()) return codigoDaruma(false);
  return codigoDaruma(EcfEmulada().VenderItem(item));
}

int Daruma_FI_CancelaItemGenerico(const char* item) {
  chamadaDaruma("Daruma_FI_CancelaItemGenerico", {item});
  return CancelarItem(item, codigoDaruma);
}

int Daruma_FI_CancelaCupom() {
  chamadaDaruma("Daruma_FI_CancelaCupom", {});
  return comandoDaruma(&TEcfEmulada::CancelarCupom);
}

int Daruma_FI_IniciaFechamentoCupom(const char* acrescimoDesconto, const char* tipo, const char* v) {
  chamadaDaruma("Daruma_FI_IniciaFechamentoCupom", {acrescimoDesconto, tipo, v});
  return IniciarFechamento(acrescimoDesconto, tipo, v, codigoDaruma);
}

int Daruma_FI_EfetuaFormaPagamento(const char* forma, const char* v) {
  chamadaDaruma("Daruma_FI_EfetuaFormaPagamento", {forma, v});
  const int r = Pagamento(forma, v, codigoDaruma);
  TEcfEmulada& e = EcfEmulada();
  if (r == -1 && !e.FormasPagamento().contains(QString::fromLatin1(forma).trimmed(), Qt::CaseInsensitive)) return -24;
  return r;
}

int Daruma_FI_TerminaFechamentoCupom(const char* mensagem) {
  chamadaDaruma("Daruma_FI_TerminaFechamentoCupom", {mensagem});
  if (!porta()) return codigoDaruma(false);
  return codigoDaruma(EcfEmulada().TerminarFechamento(textoDe(mensagem)));
}

int Daruma_FI_VerificaDescricaoFormasPagamento(char* formas) {
  DARUMA_CONSULTA("VerificaDescricaoFormasPagamento");
  QString t;
  for (const QString& f : e.FormasPagamento()) t += f.leftJustified(16, QLatin1Char(' '), true);
  escrever(formas, 275, t);
  return 1;
}

// ---------------------------------------------------------------------------
// Status

int Daruma_FI_VerificaImpressoraLigada() { return consultaDaruma("VerificaImpressoraLigada"); }

int Daruma_FI_RetornoImpressora(int& ack, int& st1, int& st2) {
  return RetornoImpressora(ack, st1, st2);
}

int Daruma_FI_VerificaEstadoImpressora(int& ack, int& st1, int& st2) {
  return EstadoImpressora(ack, st1, st2, codigoDaruma);
}

int Daruma_FI_RetornaErroExtendido(char* erro) {
  DARUMA_CONSULTA("RetornaErroExtendido");
  escrever(erro, 4, zeros(e.St2() ? 1 : 0, 3));
  return 1;
}

int Daruma_FI_StatusComprovanteNaoFiscalVinculado(char* status) {
  DARUMA_CONSULTA("StatusComprovanteNaoFiscalVinculado");
  escrever(status, 2, e.VinculadoAberto() ? QStringLiteral("1") : QStringLiteral("0"));
  return 1;
}

int Daruma_FI_StatusRelatorioGerencial(char* status) {
  DARUMA_CONSULTA("StatusRelatorioGerencial");
  escrever(status, 2, e.RelatorioAberto() ? QStringLiteral("1") : QStringLiteral("0"));
  return 1;
}

int Daruma_FI_DataHoraImpressora(char* dataTexto, char* hora) {
  return DataHoraImpressora(dataTexto, hora, codigoDaruma);
}

// ---------------------------------------------------------------------------
// Non-fiscal documents, cash, drawer, cutter

int Daruma_FI_AbreComprovanteNaoFiscalVinculado(const char* forma, const char* v, const char* coo) {
  chamadaDaruma("Daruma_FI_AbreComprovanteNaoFiscalVinculado", {forma, v, coo});
  return AbrirVinculado(forma, v, coo, codigoDaruma);
}

int Daruma_FI_UsaComprovanteNaoFiscalVinculado(const char* texto) {
  chamadaDaruma("Daruma_FI_UsaComprovanteNaoFiscalVinculado", {texto});
  return UsarVinculado(texto, codigoDaruma);
}

int Daruma_FI_FechaComprovanteNaoFiscalVinculado() {
  chamadaDaruma("Daruma_FI_FechaComprovanteNaoFiscalVinculado", {});
  return comandoDaruma(&TEcfEmulada::FecharVinculado);
}

int Daruma_FI_AbreRelatorioGerencial() {
  chamadaDaruma("Daruma_FI_AbreRelatorioGerencial", {});
  return comandoDaruma(&TEcfEmulada::AbrirRelatorioGerencial);
}

int Daruma_FI_RelatorioGerencial(const char* texto) {
  chamadaDaruma("Daruma_FI_RelatorioGerencial", {texto});
  return RelatorioGerencial(texto, codigoDaruma);
}

int Daruma_FI_FechaRelatorioGerencial() {
  chamadaDaruma("Daruma_FI_FechaRelatorioGerencial", {});
  return comandoDaruma(&TEcfEmulada::FecharRelatorioGerencial);
}

int Daruma_FI_EnviarTextoCNF(const char* texto) { return Daruma_FI_RelatorioGerencial(texto); }

int Daruma_FI_AcionaGaveta() {
  chamadaDaruma("Daruma_FI_AcionaGaveta", {});
  return consultaDaruma("AcionaGaveta");
}

int Daruma_FIMFD_AcionarGuilhotina() {
  chamadaDaruma("Daruma_FIMFD_AcionarGuilhotina", {});
  return comandoDaruma(&TEcfEmulada::AcionarGuilhotina);
}

int Daruma_FI_Suprimento(const char* v, const char* forma) {
  chamadaDaruma("Daruma_FI_Suprimento", {v, forma});
  return FachadaEcf::Suprimento(v, forma, codigoDaruma);
}

int Daruma_FI_Sangria(const char* v) {
  chamadaDaruma("Daruma_FI_Sangria", {v});
  return FachadaEcf::Sangria(v, codigoDaruma);
}

// ---------------------------------------------------------------------------
// Identity, counters and settings

int Daruma_FI_NumeroSerie(char* serie) {
  DARUMA_CONSULTA("NumeroSerie");
  escrever(serie, 15, e.NumeroSerie);
  return 1;
}

int Daruma_FIMFD_RetornaInformacao(const char* indice, char* v) {
  chamadaDaruma("Daruma_FIMFD_RetornaInformacao", {indice});
  DARUMA_CONSULTA("RetornaInformacao");
  const int i = QByteArray(indice).trimmed().toInt();
  const QString formato = QStringLiteral("ddMMyyyyhhmmss");
  struct TInformacao {
    int indice, tamanho;
    QString valor;
  };
  const TInformacao informacoes[] = {
      {1, 18, zeros(e.GrandeTotal(), 18)},
      {2, 18, zeros(0, 18)},
      {70, 8, e.DataMovimento().isValid() ? e.DataMovimento().toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000")},
      {23, 4, zeros(e.Cro(), 4)},
      {24, 4, zeros(e.Crz(), 4)},
      {26, 6, zeros(e.Coo(), 6)},
      {28, 6, zeros(e.Gnf(), 6)},
      {30, 6, zeros(e.Ccf(), 6)},
      {33, 6, zeros(e.Grg(), 6)},
      {44, 80, zeros(e.Cer(), 4)},
      {45, 4, zeros(e.Cdc(), 4)},
      {78, 21, e.NumeroFabricacao.leftJustified(20, QLatin1Char(' '), true) + e.MfAdicional},
      {79, 7, e.Tipo},
      {80, 20, e.Marca},
      {81, 20, e.Modelo},
      {83, 6, e.VersaoSb},
      {85, 14, e.GravacaoSb.toString(formato)},
      {90, 20, e.Cnpj},
      {91, 20, e.Ie},
      {94, 2, zeros(e.NumeroUsuario.toLongLong(), 2)},
      {107, 3, zeros(e.NumeroUsuario.toLongLong(), 3)},
      {109, 1, QStringLiteral("0")},
      {140, 1164, dadosReducao(e)},
  };
  for (const TInformacao& x : informacoes) {
    if (x.indice != i) continue;
    escrever(v, x.tamanho, x.valor);
    v[x.tamanho] = '\0';
    return 1;
  }
  return -2;
}

int Daruma_FI_COO(char* inicial, char* final) {
  return CooDoDia(inicial, final, codigoDaruma);
}

int Daruma_FI_DataHoraReducao(char* dataTexto, char* hora) {
  DARUMA_CONSULTA("DataHoraReducao");
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  escrever(dataTexto, 6, memoria.isEmpty() ? QStringLiteral("000000") : memoria.last().DataMovimento.toString(QStringLiteral("ddMMyy")));
  escrever(hora, 6, memoria.isEmpty() ? QStringLiteral("000000") : memoria.last().Emissao.toString(QStringLiteral("hhmmss")));
  return 1;
}

int Daruma_FI_VerificaZPendente(char* pendente) {
  DARUMA_CONSULTA("VerificaZPendente");
  escrever(pendente, 2, e.ReducaoPendente() ? QStringLiteral("1") : QStringLiteral("0"));
  return 1;
}

int Daruma_FI_RetornoAliquotas(char* aliquotas) {
  DARUMA_CONSULTA("RetornoAliquotas");
  QStringList l;
  for (const QString& a : e.Aliquotas()) l << (a.startsWith(QLatin1Char('S')) ? a.mid(1) : a);
  escrever(aliquotas, 79, l.join(QLatin1Char(',')));
  return 1;
}

int Daruma_FI_UltimoItemVendido(char* item) {
  DARUMA_CONSULTA("UltimoItemVendido");
  escrever(item, 4, zeros(e.Itens().size(), 4));
  return 1;
}

int Daruma_FI_TipoUltimoDocumento(char* tipo) {
  DARUMA_CONSULTA("TipoUltimoDocumento");
  const QStringList fita = e.Fita();
  QString t = QStringLiteral("CPF");
  for (auto l = fita.crbegin(); l != fita.crend(); ++l) {
    if (l->contains(QLatin1String("LEITURA X"))) t = QStringLiteral("LXX");
    else if (l->contains(QStringLiteral("REDUÇÃO Z")) || l->contains(QLatin1String("REDUCAO Z"))) t = QStringLiteral("LRZ");
    else if (l->contains(QStringLiteral("RELATÓRIO GERENCIAL")) || l->contains(QLatin1String("RELATORIO GERENCIAL"))) t = QStringLiteral("LRG");
    else if (l->contains(QStringLiteral("COMPROVANTE NÃO FISCAL VINCULADO")) || l->contains(QLatin1String("CCD"))) t = QStringLiteral("CNV");
    else continue;
    break;
  }
  escrever(tipo, 4, t);
  return 1;
}

int Daruma_Registry_ZAutomatica(const char* flag) {
  chamadaDaruma("Daruma_Registry_ZAutomatica", {flag});
  g_registroDaruma.insert(QStringLiteral("ZAutomatica"), textoDe(flag));
  return 1;
}

int Daruma_Registry_AplMensagem2(const char* texto) {
  chamadaDaruma("Daruma_Registry_AplMensagem2", {texto});
  g_registroDaruma.insert(QStringLiteral("AplMensagem2"), textoDe(texto));
  return 1;
}

int Daruma_Registry_MFD_LeituraMFCompleta(const char* flag) {
  chamadaDaruma("Daruma_Registry_MFD_LeituraMFCompleta", {flag});
  if (std::strcmp(flag, "0") != 0 && std::strcmp(flag, "1") != 0) return -2;
  g_registroDaruma.insert(QStringLiteral("LeituraMFCompleta"), textoDe(flag));
  return 1;
}

// ---------------------------------------------------------------------------
// Readings and files

int Daruma_FI_LeituraX() {
  chamadaDaruma("Daruma_FI_LeituraX", {});
  return comandoDaruma(&TEcfEmulada::LeituraX);
}

int Daruma_FI_ReducaoZ(const char* dataTexto, const char* hora) {
  chamadaDaruma("Daruma_FI_ReducaoZ", {dataTexto, hora});
  return comandoDaruma(&TEcfEmulada::ReducaoZ);
}

int Daruma_FI_LeituraMemoriaFiscalData(const char* inicio, const char* fim) {
  chamadaDaruma("Daruma_FI_LeituraMemoriaFiscalData", {inicio, fim});
  return codigoDaruma(!Memoria(inicio, fim, true).isEmpty());
}

int Daruma_FI_LeituraMemoriaFiscalReducao(const char* inicio, const char* fim) {
  chamadaDaruma("Daruma_FI_LeituraMemoriaFiscalReducao", {inicio, fim});
  return codigoDaruma(!Memoria(inicio, fim, false).isEmpty());
}

int Daruma_FI_LeituraMemoriaFiscalSerialData(const char* inicio, const char* fim) {
  chamadaDaruma("Daruma_FI_LeituraMemoriaFiscalSerialData", {inicio, fim});
  return gravarDaruma(QStringLiteral("retorno.txt"), Memoria(inicio, fim, true));
}

int Daruma_FI_LeituraMemoriaFiscalSerialReducao(const char* inicio, const char* fim) {
  chamadaDaruma("Daruma_FI_LeituraMemoriaFiscalSerialReducao", {inicio, fim});
  return gravarDaruma(QStringLiteral("retorno.txt"), Memoria(inicio, fim, false));
}

namespace {
// The Ato Cotepe 17/04 file "ATOCOTEPE_DARUMA.TXT" of a range; -110 when
// the range holds no movement.
int atoCotepeDaruma(const char* funcao, bool porData, const char* inicio, const char* fim) {
  chamadaDaruma(funcao, {inicio, fim});
  const int r = consultaDaruma(funcao);
  if (r != 1) return r;
  const QStringList registros = AtoCotepeEcf(EcfEmulada(), porData, textoDe(inicio), textoDe(fim));
  if (registros.size() <= 2) return registros.isEmpty() ? -2 : -110;
  return gravarDaruma(QStringLiteral("ATOCOTEPE_DARUMA.TXT"), registros);
}
}  // namespace

int Daruma_FIMFD_GerarAtoCotepePafData(const char* inicio, const char* fim) {
  if (!data(inicio).isValid() || !data(fim).isValid()) return -2;
  return atoCotepeDaruma("Daruma_FIMFD_GerarAtoCotepePafData", true, inicio, fim);
}

int Daruma_FIMFD_GerarAtoCotepePafCOO(const char* inicio, const char* fim) {
  return atoCotepeDaruma("Daruma_FIMFD_GerarAtoCotepePafCOO", false, inicio, fim);
}

int Daruma_FIMFD_DownloadDaMFD(const char* inicio, const char* fim) {
  return arquivoMfdDaruma("Daruma_FIMFD_DownloadDaMFD", "ESPELHO DA MFD", "retorno.txt", inicio, fim);
}

int Daruma_FIMFD_GerarMFPAF_Data(const char* inicio, const char* fim) {
  return arquivoMfdDaruma("Daruma_FIMFD_GerarMFPAF_Data", "MEMORIA FISCAL", "MF_PAF.TXT", inicio, fim);
}

int Daruma_FIMFD_GerarMFPAF_CRZ(const char* inicio, const char* fim) {
  return arquivoMfdDaruma("Daruma_FIMFD_GerarMFPAF_CRZ", "MEMORIA FISCAL", "MF_PAF.TXT", inicio, fim);
}

int Daruma_FI_MapaResumo() {
  chamadaDaruma("Daruma_FI_MapaResumo", {});
  DARUMA_CONSULTA("MapaResumo");
  return gravarDaruma(QStringLiteral("retorno.txt"), RelatorioMapaResumo(e));
}

int Daruma_FI_RelatorioTipo60Analitico() {
  chamadaDaruma("Daruma_FI_RelatorioTipo60Analitico", {});
  DARUMA_CONSULTA("RelatorioTipo60Analitico");
  return gravarDaruma(QStringLiteral("retorno.txt"), RelatorioAnalitico(e));
}

int Daruma_FI_RelatorioTipo60Mestre() {
  chamadaDaruma("Daruma_FI_RelatorioTipo60Mestre", {});
  DARUMA_CONSULTA("RelatorioTipo60Mestre");
  // The gross sale from column 40, the first and last COO from column 45.
  return gravarDaruma(QStringLiteral("retorno.txt"), RelatorioMestre(e, {"Reinicio de Operacao", 40, 45, 0}));
}

int Daruma_RFD_GerarArquivo(const char* inicio, const char* fim) {
  if (!data(inicio).isValid() || !data(fim).isValid()) return -2;
  return arquivoMfdDaruma("Daruma_RFD_GerarArquivo", "CAT52", "CAT52/CAT52.TXT", inicio, fim);
}

int Daruma_RSA_CriarAssinatura(const char* arquivo, char* chave, char* assinatura) {
  chamadaDaruma("Daruma_RSA_CriarAssinatura", {arquivo});
  const TConfiguracaoEcf& c = ConfiguracaoEcf();
  char ead[257] = {};
  // The signature only: the caller writes it into the file.
  if (generateEAD(arquivo, c.ChaveEadPublica.toLatin1().constData(), c.ChaveEadPrivada.toLatin1().constData(), ead,
                  0) != 1)
    return -1;
  escrever(chave, 260, c.ChaveEadPublica.left(260));
  escrever(assinatura, 260, QString::fromLatin1(ead, 256));
  return 1;
}
