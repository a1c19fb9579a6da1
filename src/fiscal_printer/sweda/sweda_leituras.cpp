// The Sweda driver's identity, counters and registration, readings, the Z
// and the day's opening, management reports, fiscal-memory readings, the
// Ato Cotepe file and the CAT-52 records.
#include <QDir>

#include "fiscal_printer/emulador/convecf.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/registro_ecf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

QByteArray textoLatin1Sweda(const QString& s) { return s.toLatin1(); }

// A call of one buffer (`tamanho`) for the counters the PAF cash rows need.
struct TContadorSweda {
  const char* chave;
  int (*ler)(char*);
  int tamanho;
};
const TContadorSweda kContadoresSweda[] = {
    {"coo", ECF_NumeroCupom, 6},
    {"ccf", ECF_ContadorCupomFiscalMFD, 6},
    {"ccf_cvc_cbp", ECF_ContadorCupomFiscalMFD, 6},
    {"gnf", ECF_NumeroOperacoesNaoFiscais, 6},
    {"grg", ECF_ContadorRelatoriosGerenciaisMFD, 6},
    {"cdc", ECF_ContadorComprovantesCreditoMFD, 4},
};

}  // namespace

QString TSwedaImp::SwedaPegaNumeroSerie() {
  QByteArray b(20, ' ');
  const int codigo = ECF_NumeroSerieMFD(b.data());
  return SwedaRetorno(QString(), codigo) ? QString::fromLatin1(b).trimmed() : QString();
}

QString TSwedaImp::SwedaRetornaInformacao(const QString& chave) {
  int codigo = 1;
  QString valor;
  const auto um = [&](int tamanho, int (*f)(char*)) {
    QByteArray b(tamanho, ' ');
    codigo = f(b.data());
    return QString::fromLatin1(b);
  };
  if (chave == QLatin1String("mfadicional")) {
    QByteArray a(20, ' '), b(20, ' '), c(5, ' ');
    codigo = ECF_DataHoraGravacaoUsuarioSWBasicoMFAdicional(a.data(), b.data(), c.data());
    valor = QString::fromLatin1(c);
  } else if (chave == QLatin1String("versaosb")) {
    valor = um(4, ECF_VersaoFirmware);
  } else if (chave == QLatin1String("modeloecf") || chave == QLatin1String("marcaecf") ||
             chave == QLatin1String("tipoecf")) {
    QByteArray marca(15, ' '), modelo(20, ' '), tipo(7, ' ');
    codigo = ECF_MarcaModeloTipoImpressoraMFD(marca.data(), modelo.data(), tipo.data());
    valor = QString::fromLatin1(chave == QLatin1String("modeloecf") ? modelo
                                : chave == QLatin1String("marcaecf") ? marca
                                                                      : tipo);
  } else if (chave == QLatin1String("cro")) {
    valor = um(4, ECF_NumeroIntervencoes);
  } else if (chave == QLatin1String("crz")) {
    valor = um(4, ECF_NumeroReducoes);
  } else if (chave == QLatin1String("cooinicial") || chave == QLatin1String("coofinal")) {
    QByteArray inicial(6, ' '), final(6, ' ');
    codigo = ECF_COO(inicial.data(), final.data());
    valor = QString::fromLatin1(chave == QLatin1String("cooinicial") ? inicial : final);
  } else if (chave == QLatin1String("numeroserie") || chave == QLatin1String("numfab")) {
    valor = um(20, ECF_NumeroSerieMFD);
  } else if (chave == QLatin1String("gt")) {
    valor = um(18, ECF_GrandeTotal);
  } else if (chave == QLatin1String("cnpjusuario")) {
    valor = um(20, ECF_CNPJMFD);
  } else if (chave == QLatin1String("ieusuario")) {
    valor = um(20, ECF_InscricaoEstadualMFD);
  }
  SwedaRetorno(chave, codigo);
  return codigo > 0 ? valor : QString();
}

QString TSwedaImp::RetornaInformacao(const QString& chaveDada) {
  const QString chave = chaveDada.toLower();
  for (const TContadorSweda& c : kContadoresSweda) {
    if (chave != QLatin1String(c.chave)) continue;
    QByteArray b(c.tamanho, ' ');
    return SwedaRetorno(chave, c.ler(b.data())) ? QString::fromLatin1(b).trimmed() : QString();
  }
  if (chave == QLatin1String("numerousuario")) return IdentidadeEcf().NumeroUsuarioEcf.isEmpty() ? QStringLiteral("1") : IdentidadeEcf().NumeroUsuarioEcf;
  if (chave == QLatin1String("cer")) return RetornaInformacao(QStringLiteral("grg")).right(4);
  const QString v = SwedaRetornaInformacao(chave);
  return chave == QLatin1String("modeloecf") || chave == QLatin1String("numfab") ? v.left(20) : v;
}

bool TSwedaImp::SwedaGravaNumeroSerie() {
  const QString serie = SwedaPegaNumeroSerie();
  if (serie.isEmpty()) return false;
  IdentidadeEcf().NumeroSerieEcf = serie.left(30).trimmed();
  const auto informacao = [this](const QString& chave) {
    return GrImpFiscal ? GrImpFiscal->RetornaInformacao(chave) : RetornaInformacao(chave);
  };
  const QString gt = RotinasNumero::TextoGeral(RotinasNumero::TextoParaValor(informacao(QStringLiteral("gt")).trimmed()));
  const QString crz = informacao(QStringLiteral("Crz"));
  RegistrarImpressoraEcf(informacao(QStringLiteral("numfab")), crz, gt);
  return true;
}

// ---------------------------------------------------------------------------
// Readings and reports

void TSwedaImp::SwedaLeituraX() { SwedaRetorno(QString(), ECF_LeituraX()); }
void TSwedaImp::SwedaReducaoZ() { SwedaRetorno(QString(), ECF_ReducaoZ("", "")); }
void TSwedaImp::SwedaAberturaDoDia() { SwedaRetorno(QStringLiteral("abrir dia"), ECF_AberturaDoDia("", "")); }

int TSwedaImp::SwedaRelatorioGerencial(const QString& texto) {
  const int codigo = ECF_RelatorioGerencial(textoLatin1Sweda(texto).constData());
  SwedaRetorno(QString(), codigo);
  return codigo;
}

void TSwedaImp::SwedaFechaRelatorioGerencial() {
  SwedaRetorno(QString(), ECF_FechaRelatorioGerencial());
  SwedaEcf.VinculadoAberto = false;
}

void TSwedaImp::SwedaRelatorioCompleto(const QStringList& memo) {
  SwedaRetorno(QString(), ECF_AbreRelatorioGerencial());
  SwedaRetorno(QString(), ECF_EnviarTextoCNF(textoLatin1Sweda(memo.join(QStringLiteral("\r\n"))).constData()));
  SwedaRetorno(QString(), ECF_FechaRelatorioGerencial());
}

void TSwedaImp::SwedaRelatorioTipo60Analitico() { SwedaRetorno(QString(), ECF_RelatorioTipo60Analitico()); }
void TSwedaImp::SwedaRelatorioTipo60Mestre() { SwedaRetorno(QString(), ECF_RelatorioTipo60Mestre()); }
void TSwedaImp::SwedaMapaResumoMFD() { SwedaRetorno(QString(), ECF_MapaResumoMFD()); }

int TSwedaImp::SwedaMemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo) {
  return RetornoEcf = ECF_LeituraMemoriaFiscalDataMFD(textoLatin1Sweda(inicio).constData(),
                                                      textoLatin1Sweda(fim).constData(), textoLatin1Sweda(tipo).constData());
}

int TSwedaImp::SwedaMemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo) {
  return RetornoEcf = ECF_LeituraMemoriaFiscalReducaoMFD(
             textoLatin1Sweda(inicio).constData(), textoLatin1Sweda(fim).constData(), textoLatin1Sweda(tipo).constData());
}

void TSwedaImp::SwedaMemoriaFiscalSerial(const QString& inicio, const QString& fim, const QString& tipo) {
  SwedaRetorno(QString(), ECF_LeituraMemoriaFiscalSerialReducaoMFD(textoLatin1Sweda(inicio).constData(),
                                                                   textoLatin1Sweda(fim).constData(),
                                                                   textoLatin1Sweda(tipo).constData()));
}

void TSwedaImp::SwedaMemoriaFiscalSerialData(const QString& inicio, const QString& fim, const QString& tipo) {
  if (SwedaRetorno(QString(), ECF_LeituraMemoriaFiscalSerialDataMFD(textoLatin1Sweda(inicio).constData(),
                                                                    textoLatin1Sweda(fim).constData(),
                                                                    textoLatin1Sweda(tipo).constData())))
    MostrarMensagem(QStringLiteral("Arquivo [ RETORNO.TXT ] Gerado no Diretório Raiz !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Verde);
}

int TSwedaImp::SwedaGerarCotep1704(const QString& inicio, const QString& fim, const QString& tipo,
                                   const QString& destino) {
  // The setting's failure does not stop the file.
  ECF_Registry_AlteraRegistry("Ass", "1");
  const QString binario = QDir(pastaLocal()).filePath(QStringLiteral("MFISCAL.BIN"));
  ECF_DownloadMF(textoLatin1Sweda(binario).constData());
  return RetornoEcf = ECF_ReproduzirMemoriaFiscalMFD(textoLatin1Sweda(destino).constData(),
                                                     textoLatin1Sweda(inicio).constData(), textoLatin1Sweda(fim).constData(),
                                                     textoLatin1Sweda(tipo).constData(), textoLatin1Sweda(binario).constData());
}

int TSwedaImp::SwedaGerarCotep1704Redu(const QString& inicio, const QString& fim, const QString& tipo,
                                       const QString& destino) {
  return SwedaGerarCotep1704(inicio, fim, tipo, destino);
}

int TSwedaImp::SwedaRelatorioCAT52(const QString& data) {
  if (FormProceda) FormProceda->Aviso(QStringLiteral("Gerando Cat52. Aguarde"));
  const int codigo = ECF_GeraRegistrosCAT52MFD("", textoLatin1Sweda(data).constData());
  if (FormProceda) FormProceda->Aviso(QString());
  RetornoEcf = codigo;
  if (codigo == 1)
    MostrarMensagem(QStringLiteral("Arquivo COTEPE Gerado na pasta ") + pastaLocal() +
                        QStringLiteral("/SWEDA/RFD/S E F A Z - ArqDigital = [CD] & [Transmitir]"),
                    QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  else
    SwedaRetorno(QString::number(codigo), 0);
  return codigo;
}

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TSwedaImp::LeituraX() { return resposta(ECF_LeituraX()); }
TRespostaEcf TSwedaImp::ReducaoZ() { return resposta(ECF_ReducaoZ("", "")); }
TRespostaEcf TSwedaImp::AberturaDoDia() { return resposta(ECF_AberturaDoDia("", "")); }

QDate TSwedaImp::DataMovimento() {
  QByteArray d(6, ' ');
  if ((RetornoEcf = ECF_DataMovimento(d.data())) != 1) return {};
  return QDate::fromString(QString::fromLatin1(d), QStringLiteral("ddMMyy")).addYears(100);
}

TRespostaEcf TSwedaImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                          bool emArquivo) {
  if (emArquivo)
    return resposta(ECF_LeituraMemoriaFiscalSerialDataMFD(textoLatin1Sweda(inicio).constData(),
                                                          textoLatin1Sweda(fim).constData(),
                                                          textoLatin1Sweda(tipo).constData()));
  return resposta(SwedaMemoriaFiscalData(inicio, fim, tipo));
}

TRespostaEcf TSwedaImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                             bool emArquivo) {
  if (emArquivo)
    return resposta(ECF_LeituraMemoriaFiscalSerialReducaoMFD(textoLatin1Sweda(inicio).constData(),
                                                             textoLatin1Sweda(fim).constData(),
                                                             textoLatin1Sweda(tipo).constData()));
  return resposta(SwedaMemoriaFiscalReducao(inicio, fim, tipo));
}

TRespostaEcf TSwedaImp::ImprimirGerencial(const QString& texto) {
  return resposta(ECF_RelatorioGerencial(textoLatin1Sweda(texto).constData()));
}

TRespostaEcf TSwedaImp::FecharGerencial() {
  SwedaEcf.VinculadoAberto = false;
  return resposta(ECF_FechaRelatorioGerencial());
}

TRespostaEcf TSwedaImp::AssinarArquivo(const QString& caminho) {
  return resposta(AssinarComChavesDaInstalacao(caminho) == 1 ? 1 : -1);
}
