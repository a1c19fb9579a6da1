// The capture of a Z reduction's day totals into the printer's `sint60a`
// row: the printer library writes its type-60 reports to its reply file,
// kept as txt/analitico.txt, txt/mestre.txt and txt/resumo.txt, which are
// read into the row of the printer and the movement date.
#include <QDir>
#include <QFile>

#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/dados/sint60a.h"
#include "fiscal_printer/emulador/convecf.h"
#include "fiscal_printer/emulador/daruma32.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/regras/captura_reducao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using namespace ApoioDiaFiscal;

namespace {

// A report file's lines (the libraries write Latin-1); none when missing.
QStringList linhasDoArquivo(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
  for (QString& l : linhas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return linhas;
}

}  // namespace

void TGrImpFiscal::Sintegra60Click() {
  try {
    CapturaDadosReducaoZ();
  } catch (const ErroBanco& e) {
    aviso(QString());
    erro(QStringLiteral(", ") + e.Mensagem);
    return;
  }
  MostrarMensagem(apelido() + QStringLiteral(", captura de dados da impressora fiscal realizado com sucesso, tecle "
                                             "enter !!!"),
                  QStringLiteral("Sucesso !!!"), QStringLiteral("OK"), 0, CorMensagem::Verde);
}

bool TGrImpFiscal::CapturaDadosReducaoZ() {
  aviso(QStringLiteral("Capturando Informações da Impressora Fiscal"));
  const TIdentidadeEcf& id = IdentidadeEcf();
  const QDir pasta(pastaPrograma());
  pasta.mkpath(QStringLiteral("txt"));
  const QString analitico = pasta.filePath(QStringLiteral("txt/analitico.txt"));
  const QString mestre = pasta.filePath(QStringLiteral("txt/mestre.txt"));
  const QString resumo = pasta.filePath(QStringLiteral("txt/resumo.txt"));
  for (const QString& copia : {analitico, mestre, resumo}) QFile::remove(copia);

  // 1. The printer's reports, through its reply file.
  const TFamiliaCaptura familia = FamiliaCaptura(id.ImpressoraFiscal);
  // Each family's three reports and the reply file its library writes them
  // to.
  std::function<int()> pedidos[3];
  QString resposta;
  if (TYancoImp* yanco = YancoImp(); familia == TFamiliaCaptura::Bematech && yanco) {
    resposta = pasta.filePath(QStringLiteral("retorno.txt"));
    pedidos[0] = [yanco] { return yanco->RelatorioTipo60Analitico(); };
    pedidos[1] = [yanco] { return yanco->RelatorioTipo60Mestre(); };
    pedidos[2] = [yanco] { return yanco->MapaResumoMFD(); };
  } else if (TDarumaImp* d = DriverDe<TDarumaImp>(); familia == TFamiliaCaptura::Daruma && d) {
    resposta = QDir(Daruma32Pasta().isEmpty() ? pasta.path() : Daruma32Pasta()).filePath(QStringLiteral("retorno.txt"));
    pedidos[0] = [d] { return d->RelatorioTipo60Analitico(); };
    pedidos[1] = [d] { return d->RelatorioTipo60Mestre(); };
    pedidos[2] = [d] { return d->MapaResumoMFD(); };
  } else if (TSwedaImp* sw = DriverDe<TSwedaImp>(); familia == TFamiliaCaptura::Sweda && sw) {
    resposta = QDir(ConvecfPasta().isEmpty() ? pasta.path() : ConvecfPasta()).filePath(QStringLiteral("RETORNO.TXT"));
    pedidos[0] = [sw] { sw->SwedaRelatorioTipo60Analitico(); return RetornoEcf; };
    pedidos[1] = [sw] { sw->SwedaRelatorioTipo60Mestre(); return RetornoEcf; };
    pedidos[2] = [sw] { sw->SwedaMapaResumoMFD(); return RetornoEcf; };
  }
  if (!resposta.isEmpty()) {
    QFile::remove(resposta);
    log(QStringLiteral("Redução Z"), QStringLiteral("relatório analítico"));
    const struct {
      const std::function<int()>& pedir;
      QString copia;
      const char* mensagem;
      const char* detalhe;
    } relatorios[] = {
        {pedidos[0], analitico, ", não foi gerado arquivo Analitico [", "não foi gerado arquivo Analitico ["},
        {pedidos[1], mestre, ", não foi gerado arquivo Mestre [", "não foi gerado arquivo Meste ["},
        {pedidos[2], resumo, ", não foi gerado arquivo Mapa Resumo [", "não foi gerado arquivo ["},
    };
    for (const auto& r : relatorios) {
      r.pedir();
      if (QFile::exists(resposta)) {
        QFile::copy(resposta, r.copia);
        QFile::remove(resposta);
      } else {
        erro(QString::fromUtf8(r.mensagem) + resposta + QStringLiteral("] !!!"));
        log(QStringLiteral("Redução Z"), QString::fromUtf8(r.detalhe) + resposta);
      }
    }
  }

  // 2. The movement date the reduction closed.
  const QDate hoje = QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  const QStringList linhasAnalitico = linhasDoArquivo(analitico);
  QDate movimento = DataMovimentoDoAnalitico(familia, linhasAnalitico, hoje);
  TDarumaImp* daruma = familia == TFamiliaCaptura::Daruma ? DriverDe<TDarumaImp>() : nullptr;
  if (daruma) {
    // The FS345's date of its last reduction; the others' from the data of
    // the last reduction (ddmmyyyy first).
    const QString t = id.ImpressoraFiscal == QLatin1String("Daruma FS345")
                          ? daruma->RetornarDataUltimoMovimento().trimmed()
                          : daruma->DarumaRetornaInformacao(QStringLiteral("140"), QStringLiteral("1164")).trimmed();
    const QDate lida = t.size() >= 8 ? QDate::fromString(t.left(8), QStringLiteral("ddMMyyyy"))
                                     : QDate::fromString(t.left(6), QStringLiteral("ddMMyy")).addYears(100);
    if (lida.isValid()) movimento = lida;
  }

  // 3. The row of the printer and the day.
  TColunasSint60 colunas{{QStringLiteral("Empresa"), FormProceda->EmpresaPadrao.Text},
                         {QStringLiteral("Modelo_Ecf"), id.ModeloEcf},
                         {QStringLiteral("mf_adicional"), id.MfAdicionalEcf},
                         {QStringLiteral("Numero_Usuario"), id.NumeroUsuarioEcf}};
  TContextoCaptura contexto;
  contexto.Emissao = hoje;
  contexto.EmissaoHora = FormProceda->HoraDisplay.Text;
  contexto.DataMovimento = movimento;
  contexto.NumeroFabricacao = [this] { return RetornaInformacao(QStringLiteral("numfab")); };
  LerAnalitico(familia, linhasAnalitico, contexto, colunas);
  LerMestre(familia, linhasDoArquivo(mestre), colunas);
  if (daruma) {
    colunas[QStringLiteral("Numero_Usuario")] = daruma->DarumaRetornaInformacao(QStringLiteral("94"), QStringLiteral("2")).trimmed();
    colunas[QStringLiteral("dataMovimento")] = movimento;
    colunas[QStringLiteral("Emissao")] = hoje;
    colunas[QStringLiteral("EmissaoHora")] = FormProceda->HoraDisplay.Text;
    colunas[QStringLiteral("NumeroSequencial")] = RetornaInformacao(QStringLiteral("numerosequencialecf"));
    colunas[QStringLiteral("desc_issqn")] = daruma->DarumaRetornaInformacao(QStringLiteral("109"), QStringLiteral("1")).trimmed();
    colunas[QStringLiteral("mf_adicional")] =
        daruma->DarumaRetornaInformacao(QStringLiteral("78"), QStringLiteral("21")).trimmed().mid(20, 1);
    colunas[QStringLiteral("Modelo_Ecf")] = daruma->DarumaRetornaInformacao(QStringLiteral("81"), QStringLiteral("20")).trimmed();
  }
  EscritaRede escrita;
  TSint60a(escrita).GravarDia(id.NumeroSerieEcf, movimento, colunas);
  escrita.Confirmar();

  aviso(QString());
  return true;
}
