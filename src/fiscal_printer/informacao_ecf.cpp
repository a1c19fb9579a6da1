// Identity and counters of the printer, the grand-total file, the ini
// values and the signing of the PAF-ECF text files.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QThread>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

QString apelido() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

void esperar() {
  if (ConfiguracaoEcf().EsperaMs > 0) QThread::msleep(ulong(ConfiguracaoEcf().EsperaMs));
}

const QString kSecaoPaf = QStringLiteral("PAF");

// Counters compare by their number when both are numbers (the printer gives
// them zero-filled to its own width).
bool mesmoContador(const QString& a, const QString& b) {
  bool okA = false, okB = false;
  const qint64 na = a.trimmed().toLongLong(&okA), nb = b.trimmed().toLongLong(&okB);
  return okA && okB ? na == nb : a.trimmed() == b.trimmed();
}

// A grand total of zero, in any width.
bool grandeTotalZero(const QString& gt) {
  const QString t = gt.trimmed();
  return t.isEmpty() || t <= QLatin1String("0") || (!t.isEmpty() && t.count(QLatin1Char('0')) == t.size());
}

}  // namespace

QString TGrImpFiscal::RetornaInformacao(const QString& chave) {
  const QString k = chave.toLower();
  if (CodigoMarcaEcf == QLatin1String("03") && m_driver) return m_driver->RetornaInformacao(k);
  // The Daruma, Sweda and Epson routes answer once their drivers exist; the
  // other brands and unknown keys answer empty.
  return QString();
}

bool TGrImpFiscal::VerificaGrandeTotal() {
  // Terminals with the grand-total check switched off ("#" in `otm`).
  if (ConfiguracaoEcf().Otm == QLatin1String("#")) return true;
  const QString gt = RetornaInformacao(QStringLiteral("gt"));
  const QString arquivo = QDir(pastaPrograma()).filePath(QStringLiteral("IdentificaGT.ini"));
  QString guardado;
  if (QFile::exists(arquivo))
    guardado = TFormProceda::DecodificaTexto(LerIni(arquivo, kSecaoPaf, QStringLiteral("GRANDETOTAL")));

  // A printer that is asked for its grand total and gives none cannot be
  // told apart from a different printer: the coupon is refused.
  const bool perguntado = CodigoMarcaEcf == QLatin1String("03") && m_driver &&
                          MembroDaLista(IdentidadeEcf().ImpressoraFiscal, ListasEcf::BematechTh5Informacao);
  if (perguntado && gt.trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível ler o Grande Total da impressora fiscal, "
                                               "verifique se está ligada !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  if (gt == guardado || grandeTotalZero(gt)) return true;

  const QString diferente = apelido() + QStringLiteral(", O Grande Total está diferente ao configurado na impressora !!!");
  if (!MembroDaLista(IdentidadeEcf().ImpressoraFiscal, ListasEcf::BematechMfd7)) {
    MostrarMensagem(diferente, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  // A Bematech MFD printer whose reduction and restart counters are those of
  // its latest reduction on record gets the file rewritten.
  bool recompor = false;
  if (FormProceda) {
    try {
      TConsulta q(&FormProceda->VarnelRede);
      q.SetSQL(QStringLiteral("select recno,vendabruta,contadorz,ContadorReinicio from sint60a where "
                              "datamovimento<=:hoje and numeroserie=:serie order by datamovimento desc limit 0,1"));
      q.ParamByName(QStringLiteral("hoje")) =
          QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
      q.ParamByName(QStringLiteral("serie")) = NumeroSerieEcf;
      q.Open();
      if (!q.Eof()) {
        const QString crz = RetornaInformacao(QStringLiteral("crz"));
        const QString cro = RetornaInformacao(QStringLiteral("cro"));
        recompor = !crz.trimmed().isEmpty() && mesmoContador(crz, q.FieldByName(QStringLiteral("contadorz")).AsString()) &&
                   mesmoContador(cro, q.FieldByName(QStringLiteral("ContadorReinicio")).AsString());
      }
    } catch (const ErroBanco& e) {
      FormProceda->RegistraLog(QStringLiteral("Grande Total"), e.Mensagem);
    }
  }
  if (!recompor) {
    MostrarMensagem(diferente, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  MostrarMensagem(apelido() + QStringLiteral(", O grande total está diferente ao configurado na impressora. O "
                                             "sistema tentará recompor !"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  GravaGrandeTotal();
  MostrarMensagem(apelido() + QStringLiteral(", O Grande Total foi atualizado com sucesso!"), QStringLiteral("Atenção"),
                  QStringLiteral("OK"));
  return true;
}

void TGrImpFiscal::GravaGrandeTotal() {
  const QString gt = RetornaInformacao(QStringLiteral("gt"));
  // A printer that did not answer leaves the stored grand total as it was.
  if (gt.trimmed().isEmpty()) return;
  const QString arquivo = QDir(pastaPrograma()).filePath(QStringLiteral("IdentificaGT.ini"));
  QString status;
  GravarIni(arquivo, kSecaoPaf, QStringLiteral("NUMEROFABRICACAO"), status,
            TFormProceda::CodificaTexto(NumeroSerieEcf));
  GravarIni(arquivo, kSecaoPaf, QStringLiteral("GRANDETOTAL"), status, TFormProceda::CodificaTexto(gt));
}

QString TGrImpFiscal::LerIni(const QString& arquivo, const QString& secao, const QString& chave) {
  QSettings ini(arquivo, QSettings::IniFormat);
  return ini.value(secao + QLatin1Char('/') + chave).toString();
}

void TGrImpFiscal::GravarIni(const QString& arquivo, const QString& secao, const QString& chave, QString& status,
                             const QString& valor) {
  {
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.setValue(secao + QLatin1Char('/') + chave, valor);
    ini.sync();
  }
  status = QStringLiteral("ok");
}

void TGrImpFiscal::AssinarArquivoEAD(const QString& pasta, const QString& arquivo, const QString&, const QString&) {
  esperar();
  // The signing belongs to the Bematech library whatever the printer: a
  // driver object of its own signs, and the configured one stays as it was.
  {
    TYancoImp assinador(QStringLiteral("Bematech - MP4000 TH FI"));
    const QString caminho = pasta + arquivo;
    if (assinador.AssinarEADArq(caminho) != 1 && FormProceda)
      FormProceda->RegistraLog(QStringLiteral("Assinatura EAD"), QStringLiteral("não assinado: ") + caminho);
  }
  esperar();
}
