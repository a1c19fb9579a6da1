// The Daruma driver's identity, counters and registration, readings and the
// Z, management reports, fiscal-memory readings and the PAF-ECF files.
#include <QFile>

#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/emulador/daruma32.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/registro_ecf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

QByteArray textoLatin1Daruma(const QString& s) { return s.toLatin1(); }
QString bufferDaruma(const QByteArray& b) { return QString::fromLatin1(b.constData()); }

// The information index and size of a layer's key on the FS600 and FS700,
// and what is kept of the answer: `inicio` and `tamanho` of the trimmed text
// (0: the whole), trimmed or not.
struct TInformacaoDaruma {
  const char* chave;
  const char* indice;
  const char* tamanho;
  bool aparada;
  int inicio = 0, corte = 0;
};
const TInformacaoDaruma kInformacoesDaruma[] = {
    {"tipoecf", "79", "7", false},       {"marcaecf", "80", "20", false},   {"modeloecf", "81", "20", true},
    {"versaosb", "83", "6", false},      {"cnpjusuario", "90", "20", false}, {"ieusuario", "91", "20", false},
    {"numerousuario", "94", "2", true},  {"numfab", "78", "20", false},     {"datasb", "85", "14", false, 0, 8},
    {"horasb", "85", "14", false, 8, 6}, {"gt", "1", "18", true},            {"gti", "2", "18", false},
    {"cooinicial", "140", "1164", true, 935, 6}, {"coofinal", "26", "6", true}, {"ccf", "30", "6", true},
    {"ccf_cvc_cbp", "30", "6", true},    {"gnf", "28", "6", true},          {"grg", "33", "6", true},
    {"cdc", "45", "4", true},            {"crz", "24", "4", true},          {"cro", "23", "4", false},
    {"cer", "44", "80", false, 0, 4},    {"numerosequencialecf", "107", "3", false},
};

}  // namespace

QString TDarumaImp::PegaNumeroSerie() {
  QByteArray b(15, ' ');
  const int codigo = Daruma_FI_NumeroSerie(b.data());
  RetornoDaruma(codigo);
  return codigo > 0 ? QString::fromLatin1(b).trimmed() : QString();
}

QString TDarumaImp::DarumaRetornaInformacao(const QString& indice, const QString& tamanho) {
  QByteArray b(tamanho.toInt() + 1, ' ');
  RetornoEcf = Daruma_FIMFD_RetornaInformacao(textoLatin1Daruma(indice).constData(), b.data());
  return RetornoEcf == 1 ? bufferDaruma(b) : QString();
}

void TDarumaImp::DarumaCOO(QString& inicial, QString& final) {
  QByteArray a(6, ' '), b(6, ' ');
  RetornoEcf = Daruma_FI_COO(a.data(), b.data());
  inicial = RetornoEcf == 1 ? QString::fromLatin1(a) : QString();
  final = RetornoEcf == 1 ? QString::fromLatin1(b) : QString();
}

QString TDarumaImp::DarumaRetornaInformacaoFS345(const QString& chave) {
  QString inicial, final;
  if (chave == QLatin1String("cooinicial") || chave == QLatin1String("coofinal")) {
    DarumaCOO(inicial, final);
    return chave == QLatin1String("cooinicial") ? inicial : final;
  }
  if (chave == QLatin1String("numeroserie")) return PegaNumeroSerie();
  return {};
}

QString TDarumaImp::RetornaInformacao(const QString& chaveDada) {
  const QString chave = chaveDada.toLower();
  // The coupon counter through the coupon number, on every model: the PAF
  // cash rows and files need it.
  if (chave == QLatin1String("coo")) {
    QByteArray b(6, ' ');
    RetornoEcf = Daruma_FI_NumeroCupom(b.data());
    return RetornoEcf == 1 ? QString::fromLatin1(b).trimmed() : QString();
  }
  if (chave == QLatin1String("numeroserie")) return PegaNumeroSerie();
  if (fs345()) return DarumaRetornaInformacaoFS345(chave);
  if (chave == QLatin1String("mfadicional")) return DarumaRetornaInformacao(QStringLiteral("78"), QStringLiteral("21")).trimmed().mid(20, 1);
  for (const TInformacaoDaruma& i : kInformacoesDaruma) {
    if (chave != QLatin1String(i.chave)) continue;
    QString v = DarumaRetornaInformacao(QLatin1String(i.indice), QLatin1String(i.tamanho));
    if (i.aparada) v = v.trimmed();
    if (i.corte) v = v.mid(i.inicio, i.corte);
    return v;
  }
  return {};
}

bool TDarumaImp::GravaNumeroSerie() {
  const QString serie = PegaNumeroSerie();
  if (serie.isEmpty()) return false;
  TIdentidadeEcf& id = IdentidadeEcf();
  id.NumeroSerieEcf = serie.left(20).trimmed();
  // The layer's grand total already carries its decimal comma.
  QString gt = GrImpFiscal ? GrImpFiscal->RetornaInformacao(QStringLiteral("gt")).trimmed() : QString();
  if (!GrImpFiscal) {
    gt = RetornaInformacao(QStringLiteral("gt"));
    if (gt.size() > 2) gt.insert(gt.size() - 2, QLatin1Char(','));
  }
  gt = RotinasNumero::TextoGeral(RotinasNumero::TextoParaValor(gt));
  const QString crz = GrImpFiscal ? GrImpFiscal->RetornaInformacao(QStringLiteral("Crz")) : RetornaInformacao(QStringLiteral("crz"));
  RegistrarImpressoraEcf(id.NumeroFabricacaoEcf, crz, gt);
  return true;
}

QString TDarumaImp::RetornarDataUltimoMovimento() {
  QByteArray d(6, ' '), h(6, ' ');
  Daruma_FI_DataHoraReducao(d.data(), h.data());
  return QString::fromLatin1(d);
}

bool TDarumaImp::VerificaReducaoZ_Pendente() {
  QByteArray b(2, ' ');
  RetornoEcf = Daruma_FI_VerificaZPendente(b.data());
  return QString::fromLatin1(b).trimmed() == QLatin1String("1");
}

int TDarumaImp::RegistrarReducaoZ_Automatica(const QString& flag) {
  return RetornoEcf = Daruma_Registry_ZAutomatica(textoLatin1Daruma(flag).constData());
}

void TDarumaImp::ProgramaMensagem1() {
  const QString id =
      FormProceda ? FormProceda->SistemaHomologadoPaf.Text + QLatin1Char(' ') + FormProceda->VersaoPaf.Text : QString();
  RetornoDaruma(Daruma_Registry_AplMensagem2(textoLatin1Daruma(id).constData()));
}

QString TDarumaImp::RetornaAliquotaImpressora() {
  QByteArray b(79, ' ');
  RetornoEcf = Daruma_FI_RetornoAliquotas(b.data());
  return QString::fromLatin1(b);
}

QString TDarumaImp::RetornaNumeroItemVenda() {
  QByteArray b(4, ' ');
  RetornoEcf = Daruma_FI_UltimoItemVendido(b.data());
  return QString::fromLatin1(b);
}

QString TDarumaImp::RetornaTipoDocumentoImpresso() {
  QByteArray b(4, ' ');
  RetornoEcf = Daruma_FI_TipoUltimoDocumento(b.data());
  static const char* const tipos[][2] = {{"CPF", "CF"}, {"CNF", "CN"}, {"LXG", "XG"}, {"LRG", "RG"},
                                         {"CNV", "CV"}, {"LMF", "MF"}, {"LXX", "LX"}, {"LRZ", "LZ"}};
  const QString lido = QString::fromLatin1(b).trimmed();
  for (const auto& t : tipos)
    if (lido == QLatin1String(t[0])) return QLatin1String(t[1]);
  return {};
}

// ---------------------------------------------------------------------------
// Readings, reports and files

TRespostaEcf TDarumaImp::LeituraX() { return resposta(Daruma_FI_LeituraX()); }
TRespostaEcf TDarumaImp::ReducaoZ() { return resposta(ReducaoZ(QString(), QString())); }
int TDarumaImp::ReducaoZ(const QString& data, const QString& hora) {
  return RetornoEcf = Daruma_FI_ReducaoZ(textoLatin1Daruma(data).constData(), textoLatin1Daruma(hora).constData());
}

// The Daruma printers open their day with the day's first document.
TRespostaEcf TDarumaImp::AberturaDoDia() { return {TResultadoEcf::NaoSuportado, 0}; }

QDate TDarumaImp::DataMovimento() {
  const QString d = DarumaRetornaInformacao(QStringLiteral("70"), QStringLiteral("8")).trimmed();
  return QDate::fromString(d, QStringLiteral("ddMMyyyy"));
}

void TDarumaImp::AbreRelatorioGerencial() {
  RetornoEcf = Daruma_FI_AbreRelatorioGerencial();
  RelatorioGerencialAberto = true;
  VinculadoAberto = false;
}

void TDarumaImp::RelatorioGerencial(const QString& texto) {
  RetornoEcf = Daruma_FI_RelatorioGerencial(textoLatin1Daruma(texto).constData());
}

void TDarumaImp::FecharRelatorioGerencial() {
  RetornoEcf = Daruma_FI_FechaRelatorioGerencial();
  RelatorioGerencialAberto = VinculadoAberto = false;
}

int TDarumaImp::RelatorioCompleto(const QStringList& memo) {
  Daruma_FI_AbreRelatorioGerencial();
  for (const QString& l : memo) Daruma_FI_RelatorioGerencial(textoLatin1Daruma(l).constData());
  Daruma_FI_FechaRelatorioGerencial();
  return 1;
}

int TDarumaImp::MemoriaFiscalData(const QString& inicio, const QString& fim) {
  return RetornoEcf = Daruma_FI_LeituraMemoriaFiscalData(textoLatin1Daruma(inicio).constData(), textoLatin1Daruma(fim).constData());
}
int TDarumaImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim) {
  return RetornoEcf = Daruma_FI_LeituraMemoriaFiscalReducao(textoLatin1Daruma(inicio).constData(), textoLatin1Daruma(fim).constData());
}
int TDarumaImp::MemoriaFiscalArquivoData(const QString& inicio, const QString& fim) {
  return RetornoEcf =
             Daruma_FI_LeituraMemoriaFiscalSerialData(textoLatin1Daruma(inicio).constData(), textoLatin1Daruma(fim).constData());
}
int TDarumaImp::MemoriaFiscalArquivoReducao(const QString& inicio, const QString& fim) {
  return RetornoEcf = Daruma_FI_LeituraMemoriaFiscalSerialReducao(textoLatin1Daruma(inicio).constData(),
                                                                  textoLatin1Daruma(fim).constData());
}

TRespostaEcf TDarumaImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                           bool emArquivo) {
  RegistryMFDLeituraMFCompleta(tipo == QLatin1String("c") ? QStringLiteral("1") : QStringLiteral("0"));
  return resposta(emArquivo ? MemoriaFiscalArquivoData(inicio, fim) : MemoriaFiscalData(inicio, fim));
}

TRespostaEcf TDarumaImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                              bool emArquivo) {
  RegistryMFDLeituraMFCompleta(tipo == QLatin1String("c") ? QStringLiteral("1") : QStringLiteral("0"));
  return resposta(emArquivo ? MemoriaFiscalArquivoReducao(inicio, fim) : MemoriaFiscalReducao(inicio, fim));
}

void TDarumaImp::RegistryMFDLeituraMFCompleta(const QString& completa) {
  if (completa == QLatin1String("0") || completa == QLatin1String("1"))
    Daruma_Registry_MFD_LeituraMFCompleta(textoLatin1Daruma(completa).constData());
}

int TDarumaImp::GerarCotep1704(const QString& inicio, const QString& fim) {
  const QString de = QString(inicio).remove(QLatin1Char('/')).trimmed(), ate = QString(fim).remove(QLatin1Char('/')).trimmed();
  return RetornoEcf = Daruma_FIMFD_GerarAtoCotepePafData(textoLatin1Daruma(de).constData(), textoLatin1Daruma(ate).constData());
}

int TDarumaImp::GerarCotep1704Redu(const QString& inicio, const QString& fim) {
  return RetornoEcf = Daruma_FIMFD_GerarAtoCotepePafCOO(textoLatin1Daruma(inicio).constData(), textoLatin1Daruma(fim).constData());
}

void TDarumaImp::DownloadEspelhoMFD(const QString& inicio, const QString& fim) {
  RetornoEcf = Daruma_FIMFD_DownloadDaMFD(textoLatin1Daruma(inicio).constData(), textoLatin1Daruma(fim).constData());
}

void TDarumaImp::DarumaDownloadDaMFD(const QString& inicio, const QString& fim) {
  DownloadEspelhoMFD(inicio.trimmed(), fim.trimmed());
}

int TDarumaImp::MemoriaLmfcData(const QString& inicio, const QString& fim) {
  return RetornoEcf = Daruma_FIMFD_GerarMFPAF_Data(textoLatin1Daruma(inicio).constData(), textoLatin1Daruma(fim).constData());
}

int TDarumaImp::MemoriaLmfcRedu(const QString& inicio, const QString& fim) {
  return RetornoEcf = Daruma_FIMFD_GerarMFPAF_CRZ(textoLatin1Daruma(inicio).constData(), textoLatin1Daruma(fim).constData());
}

int TDarumaImp::MapaResumoMFD() { return RetornoEcf = Daruma_FI_MapaResumo(); }
int TDarumaImp::RelatorioTipo60Analitico() { return RetornoEcf = Daruma_FI_RelatorioTipo60Analitico(); }
int TDarumaImp::RelatorioTipo60Mestre() { return RetornoEcf = Daruma_FI_RelatorioTipo60Mestre(); }

void TDarumaImp::RelatorioCAT52(const QString& inicio, const QString& fim) {
  const QString titulo = QStringLiteral("Varnel");
  if (MostrarMensagem(QStringLiteral("Este Procedimento levará varios minutos, deseja continuar?"), titulo,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  if (MostrarMensagem(QStringLiteral("Atenção! Não desligue, nem tire de linha a impressora enquanto estiver "
                                     "apitando, deseja continuar?"),
                      titulo, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  RetornoEcf = Daruma_RFD_GerarArquivo(textoLatin1Daruma(inicio.trimmed()).constData(),
                                       textoLatin1Daruma(fim.trimmed()).constData());
  if (RetornoEcf == 1)
    MostrarMensagem(QStringLiteral("Sucesso ao Gerar o Arquivo"), titulo, QStringLiteral("OK"), 0, CorMensagem::Verde);
  else
    MostrarMensagem(QStringLiteral("Erro ao Gerar o Arquivo"), titulo, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
}

void TDarumaImp::GerarAssinatura(const QString& arquivo) {
  QByteArray chave(260, ' '), assinatura(260, ' ');
  RetornoEcf = Daruma_RSA_CriarAssinatura(textoLatin1Daruma(arquivo).constData(), chave.data(), assinatura.data());
  if (RetornoEcf != 1) return;
  // The signature line closes the file.
  QFile f(arquivo);
  if (!f.open(QIODevice::Append)) {
    RetornoEcf = -1;
    return;
  }
  f.write("EAD" + assinatura.trimmed() + "\r\n");
}

TRespostaEcf TDarumaImp::AssinarArquivo(const QString& caminho) {
  GerarAssinatura(caminho);
  return resposta(RetornoEcf);
}
