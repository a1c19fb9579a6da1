// Identity and counters of the printer, the grand-total file, the ini
// values and the signing of the PAF-ECF text files.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/arquivos.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

using AtalhosHub::apelido;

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

// A grand total of zero, in any width, with or without its comma.
bool grandeTotalZero(const QString& gt) {
  const QString t = QString(gt).remove(QLatin1Char(',')).trimmed();
  return t.isEmpty() || t <= QLatin1String("0") || (!t.isEmpty() && t.count(QLatin1Char('0')) == t.size());
}

// The ini files of the layer (IdentificaGT.ini, Md5doArq.ini, Bemafi32.ini)
// as the vendor tools read and write them: "[section]" lines and
// "key=value" lines, names in any case, values as they stand.
QStringList linhasIni(const QString& arquivo, QByteArray* bruto = nullptr) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray texto = f.readAll();
  if (bruto) *bruto = texto;
  QStringList linhas = QString::fromLatin1(texto).split(QLatin1Char('\n'));
  for (QString& l : linhas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
  return linhas;
}

QString secaoIni(const QString& linha) {
  const QString t = linha.trimmed();
  return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) ? t.mid(1, t.size() - 2).trimmed() : QString();
}

// The line of a key within a section, from the section's header line.
int linhaChaveIni(const QStringList& linhas, int cabecalho, const QString& chave) {
  for (int i = cabecalho + 1; i < linhas.size() && secaoIni(linhas[i]).isEmpty(); ++i) {
    const int igual = int(linhas[i].indexOf(QLatin1Char('=')));
    if (igual > 0 && linhas[i].left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

int cabecalhoIni(const QStringList& linhas, const QString& secao) {
  for (int i = 0; i < linhas.size(); ++i)
    if (secaoIni(linhas[i]).compare(secao, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Sets keys of a section in one write that a program dying in the middle
// cannot leave half done: a text of the file's own length (the grand total
// after every coupon: fixed-width values) goes over it in place in one write
// of less than a page; any other through a temporary file and a rename. It
// is not flushed to the disk: a file one coupon behind after a power cut is
// what the opening's grand-total check recomposes.
void gravarChavesIni(const QString& arquivo, const QString& secao, const QList<QPair<QString, QString>>& valores) {
  QByteArray antigo;
  QStringList linhas = linhasIni(arquivo, &antigo);
  for (const auto& [chave, valor] : valores) {
    int cabecalho = cabecalhoIni(linhas, secao);
    if (cabecalho < 0) {
      if (!linhas.isEmpty()) linhas << QString();
      linhas << QLatin1Char('[') + secao + QLatin1Char(']');
      cabecalho = int(linhas.size()) - 1;
    }
    const int i = linhaChaveIni(linhas, cabecalho, chave);
    if (i >= 0) {
      linhas[i] = chave + QLatin1Char('=') + valor;
      continue;
    }
    int fim = cabecalho + 1;
    while (fim < linhas.size() && secaoIni(linhas[fim]).isEmpty()) ++fim;
    while (fim > cabecalho + 1 && linhas[fim - 1].trimmed().isEmpty()) --fim;
    linhas.insert(fim, chave + QLatin1Char('=') + valor);
  }
  const QByteArray novo = (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
  if (novo == antigo) return;
  if (!antigo.isEmpty() && novo.size() == antigo.size() && novo.size() < 4096) {
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_WRONLY | O_CLOEXEC);
    const bool gravou = fd >= 0 && ::pwrite(fd, novo.constData(), size_t(novo.size()), 0) == novo.size();
    if (fd >= 0) ::close(fd);
    if (gravou) return;
  }
  const QString temporario = arquivo + QStringLiteral(".tmp");
  {
    QFile f(temporario);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(novo);
  }
  MoverArquivo(temporario, arquivo);
}

}  // namespace

QString TGrImpFiscal::RetornaInformacao(const QString& chave) {
  const QString k = chave.toLower();
  // By the brand's PAF code: "03" Bematech, "07" Sweda, "25" Daruma FS600 and
  // FS700, "26" Daruma FS345; each driver answers the layer's keys, the
  // Daruma grand total getting its decimal comma here; other brands and
  // keys answer empty.
  // The thermal Epson, Elgin FIT/K and Urano FIT printers answer the
  // counters and identity their drivers read, so that a sale and its PAF
  // cash rows carry the coupon's counters; the Epson's grand total is its
  // gross total as the printer gives it.
  TEpsonTermicaImp* epson = DriverDe<TEpsonTermicaImp>();
  if (epson || DriverDe<TElginTermicaImp>() || DriverDe<TUranoTermicaImp>()) {
    if (epson && k == QLatin1String("gt")) return epson->TotalBruto().trimmed();
    // The last coupon and the fiscal coupon counter by the layer's other names.
    const QString chaveDriver = k == QLatin1String("coofinal")      ? QStringLiteral("coo")
                                : k == QLatin1String("ccf_cvc_cbp") ? QStringLiteral("ccf")
                                                                    : k;
    return m_driver->RetornaInformacao(chaveDriver).trimmed();
  }
  static const QStringList marcas{QStringLiteral("03"), QStringLiteral("07"), QStringLiteral("25"), QStringLiteral("26")};
  if (!m_driver || !marcas.contains(CodigoMarcaEcf)) return QString();
  QString valor = m_driver->RetornaInformacao(k);
  if (CodigoMarcaEcf == QLatin1String("25") && k == QLatin1String("gt") && valor.size() > 2)
    valor.insert(valor.size() - 2, QLatin1Char(','));
  return valor;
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
  gravarChavesIni(arquivo, kSecaoPaf,
                  {{QStringLiteral("NUMEROFABRICACAO"), TFormProceda::CodificaTexto(NumeroSerieEcf)},
                   {QStringLiteral("GRANDETOTAL"), TFormProceda::CodificaTexto(gt)}});
}

QString TGrImpFiscal::LerIni(const QString& arquivo, const QString& secao, const QString& chave) {
  const QStringList linhas = linhasIni(arquivo);
  const int cabecalho = cabecalhoIni(linhas, secao);
  const int i = cabecalho < 0 ? -1 : linhaChaveIni(linhas, cabecalho, chave);
  if (i < 0) return {};
  return linhas[i].mid(linhas[i].indexOf(QLatin1Char('=')) + 1).trimmed();
}

void TGrImpFiscal::GravarIni(const QString& arquivo, const QString& secao, const QString& chave, QString& status,
                             const QString& valor) {
  gravarChavesIni(arquivo, secao, {{chave, valor}});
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
