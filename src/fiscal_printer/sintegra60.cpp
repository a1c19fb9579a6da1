// The capture of a Z reduction's day totals into the printer's `sint60a`
// row: the printer library writes its type-60 reports to its reply file,
// kept as txt/analitico.txt, txt/mestre.txt and txt/resumo.txt, which are
// read into the row of the printer and the movement date.
#include <QDir>
#include <QFile>

#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/emulador/elgin_dll.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/dados/sint60a.h"
#include "fiscal_printer/emulador/convecf.h"
#include "fiscal_printer/emulador/daruma32.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "fiscal_printer/cupom_fiscal.h"
#include <QThread>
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
  // The file is read whole and cut at each line feed, so a file that ends in one gives a last,
  // empty line, and an empty file gives a single empty line instead of an empty list.
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
  // Reports with CR LF line ends keep the CR after the split; it is cut here so that the readers
  // get the bare text of the line.
  for (QString& l : linhas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return linhas;
}

}  // namespace

// Runs the capture from the screen. Only a database error is caught here: the notice set by the
// capture is emptied first, because the capture empties it only at its normal end, and then the
// error text follows. Any other exception passes through to the caller.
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

// Gathers the row as column name and value pairs, from the report files and, for some printers,
// from the driver itself, and writes it once at the end. A later assignment to a column replaces
// an earlier one, so the order of the blocks decides which source wins. The method has one exit,
// with true; a failure of the database leaves it as an exception.
bool TGrImpFiscal::CapturaDadosReducaoZ() {
  aviso(QStringLiteral("Capturando Informações da Impressora Fiscal"));
  const TIdentidadeEcf& id = IdentidadeEcf();
  const QDir pasta(pastaPrograma());
  // The folder must exist before the replies are copied into it, since QFile::copy creates no
  // folders.
  pasta.mkpath(QStringLiteral("txt"));
  const QString analitico = pasta.filePath(QStringLiteral("txt/analitico.txt"));
  const QString mestre = pasta.filePath(QStringLiteral("txt/mestre.txt"));
  const QString resumo = pasta.filePath(QStringLiteral("txt/resumo.txt"));
  // The copies of an earlier capture go first for two reasons: QFile::copy refuses to overwrite a
  // file, and a report the printer did not produce this time would otherwise be read from the
  // earlier day's copy.
  for (const QString& copia : {analitico, mestre, resumo}) QFile::remove(copia);

  // 1. The printer's reports, through its reply file.
  const TFamiliaCaptura familia = FamiliaCaptura(id.ImpressoraFiscal);
  // Each family's three reports and the reply file its library writes them
  // to.
  std::function<int()> pedidos[3];
  // Stays empty when no branch below matches both the family and the driver in use. The whole
  // report step is then skipped, and the readers further down receive empty lists.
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
    // The Sweda report calls are followed by RetornoEcf to give the lambda the same int result as
    // the other families'. The loop below does not look at that number.
    pedidos[0] = [sw] { sw->SwedaRelatorioTipo60Analitico(); return RetornoEcf; };
    pedidos[1] = [sw] { sw->SwedaRelatorioTipo60Mestre(); return RetornoEcf; };
    pedidos[2] = [sw] { sw->SwedaMapaResumoMFD(); return RetornoEcf; };
  } else if (TElginTermicaImp* el = DriverDe<TElginTermicaImp>(); familia == TFamiliaCaptura::ElginTermica && el) {
    resposta = QDir(ElginDllPasta().isEmpty() ? pasta.path() : ElginDllPasta()).filePath(QStringLiteral("retorno.txt"));
    pedidos[0] = [el] { return int(el->RelatorioTipo60Analitico()); };
    pedidos[1] = [el] { return int(el->RelatorioTipo60Mestre()); };
    pedidos[2] = [el] { return int(el->MapaResumoMFD()); };
  }
  if (!resposta.isEmpty()) {
    // A reply left by an earlier command would pass for the first report, because the existence of
    // this file is the loop's only test of success.
    QFile::remove(resposta);
    log(QStringLiteral("Redução Z"), QStringLiteral("relatório analítico"));
    // Ties each request to its copy and its two texts. The request is held by reference, so
    // `pedidos` must outlive this table.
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
    // The three reports share one reply file, so each must be copied and removed before the next
    // is requested. A report that produced no file is told and logged, and the loop goes on to the
    // next one.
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
  // A first value, taken from the analytic report. The Daruma, Epson and Urano drivers are asked
  // below, and their date replaces this one only when it parses as a valid date.
  QDate movimento = DataMovimentoDoAnalitico(familia, linhasAnalitico, hoje);
  TDarumaImp* daruma = familia == TFamiliaCaptura::Daruma ? DriverDe<TDarumaImp>() : nullptr;
  if (daruma) {
    // The FS345's date of its last reduction; the others' from the data of
    // the last reduction (ddmmyyyy first).
    const QString t = id.ImpressoraFiscal == QLatin1String("Daruma FS345")
                          ? daruma->RetornarDataUltimoMovimento().trimmed()
                          : daruma->DarumaRetornaInformacao(QStringLiteral("140"), QStringLiteral("1164")).trimmed();
    // Eight or more characters are read as ddMMyyyy: "05032024" is 5 March 2024. A shorter answer
    // is read as ddMMyy, where Qt puts two-digit years in the 1900s: "050324" gives 1924, and the
    // added hundred years make it 2024.
    const QDate lida = t.size() >= 8 ? QDate::fromString(t.left(8), QStringLiteral("ddMMyyyy"))
                                     : QDate::fromString(t.left(6), QStringLiteral("ddMMyy")).addYears(100);
    if (lida.isValid()) movimento = lida;
  }
  TEpsonTermicaImp* epson = DriverDe<TEpsonTermicaImp>();
  if (epson) {
    const QDate lida = QDate::fromString(epson->DadosReducao(QStringLiteral("data movimento")), QStringLiteral("dd/MM/yyyy"));
    if (lida.isValid()) movimento = lida;
  }
  TUranoTermicaImp* urano = DriverDe<TUranoTermicaImp>();
  QString crzUrano;
  if (urano) {
    // The driver is started on the configured port before its first reading. The counter read next
    // is kept, because the date, the ISS total and the rate totals are all requested by it and
    // must belong to the same reduction.
    urano->IniciaDriver(id.PortaEcf);
    crzUrano = urano->LeCRZ();
    const QDate lida = QDate::fromString(urano->DataReducao(crzUrano), QStringLiteral("dd/MM/yyyy"));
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
  // Passed as a function, not as a value: the printer is asked for this number only if the reader
  // of the report calls it.
  contexto.NumeroFabricacao = [this] { return RetornaInformacao(QStringLiteral("numfab")); };
  // Half of the row's key, together with the movement date. It comes from the configured identity,
  // except for the Epson, whose own answer replaces it below.
  QString numeroSerie = id.NumeroSerieEcf;
  if (epson) {
    // The Epson's reduction data and the rate totals the Z read before it.
    const auto item = [epson](const char* chave) { return epson->DadosReducao(QLatin1String(chave)); };
    const auto valor = [](const QString& t) { return NumeroDoTexto(t); };
    colunas[QStringLiteral("Emissao")] = hoje;
    colunas[QStringLiteral("EmissaoHora")] = FormProceda->HoraDisplay.Text;
    colunas[QStringLiteral("PrimeiroCupom")] = item("coo inicial");
    colunas[QStringLiteral("UltimoCupom")] = item("coo final");
    colunas[QStringLiteral("ContadorZ")] = item("crz");
    colunas[QStringLiteral("ContadorReinicio")] = item("cro");
    colunas[QStringLiteral("TotalizadorGeral")] = valor(item("totalizador geral"));
    colunas[QStringLiteral("ImpCancelamento")] = valor(item("cancelamento icms"));
    colunas[QStringLiteral("ImpDesconto")] = valor(item("desconto icms"));
    // A one-character column: the first character of the value.
    colunas[QStringLiteral("desc_issqn")] = item("desconto issqn").left(1);
    colunas[QStringLiteral("VendaBruta")] = valor(item("venda bruta anterior"));
    numeroSerie = item("numero serie memoria");
    colunas[QStringLiteral("NumeroFabricacao")] = item("numero serie mfd");
    colunas[QStringLiteral("Modelo_Ecf")] = item("modelo do ecf");
    // The keys of this map are used as column names just as they stand, and their texts are turned
    // into numbers like the values above.
    for (auto it = TotaisAliquotaEpson().cbegin(); it != TotaisAliquotaEpson().cend(); ++it)
      colunas[it.key()] = valor(it.value());
  }
  // The report readers run after the Epson block and before those of the Daruma and the Urano, so
  // what these two drivers answer replaces what the reports gave for the same column.
  LerAnalitico(familia, linhasAnalitico, contexto, colunas);
  LerMestre(familia, linhasDoArquivo(mestre), colunas);
  if (daruma) {
    colunas[QStringLiteral("Numero_Usuario")] = daruma->DarumaRetornaInformacao(QStringLiteral("94"), QStringLiteral("2")).trimmed();
    colunas[QStringLiteral("dataMovimento")] = movimento;
    colunas[QStringLiteral("Emissao")] = hoje;
    colunas[QStringLiteral("EmissaoHora")] = FormProceda->HoraDisplay.Text;
    colunas[QStringLiteral("NumeroSequencial")] = RetornaInformacao(QStringLiteral("numerosequencialecf"));
    colunas[QStringLiteral("desc_issqn")] = daruma->DarumaRetornaInformacao(QStringLiteral("109"), QStringLiteral("1")).trimmed();
    // Takes the 21st character of the answer, index 20 after trimming; a shorter answer gives an
    // empty column.
    colunas[QStringLiteral("mf_adicional")] =
        daruma->DarumaRetornaInformacao(QStringLiteral("78"), QStringLiteral("21")).trimmed().mid(20, 1);
    colunas[QStringLiteral("Modelo_Ecf")] = daruma->DarumaRetornaInformacao(QStringLiteral("81"), QStringLiteral("20")).trimmed();
  }
  if (urano) {
    // The printer's registers are read one by one, paced as it needs.
    const auto pausa = [] {
      // Zero or a negative wait turns the pauses off. The sleep blocks the thread that runs the
      // capture.
      if (EsperaUranoMs > 0) QThread::msleep(ulong(EsperaUranoMs));
    };
    colunas[QStringLiteral("VendaBruta")] = NumeroDoTexto(urano->TotalDiaVendaBruta());
    colunas[QStringLiteral("ImpDesconto")] = NumeroDoTexto(urano->TotalDiaDescontos());
    colunas[QStringLiteral("NumeroSequencial")] = urano->NumeroEcf();
    colunas[QStringLiteral("ImpSubs")] = NumeroDoTexto(urano->TotalDiaSubstituicaoTributaria());
    colunas[QStringLiteral("ImpIsento")] = NumeroDoTexto(urano->TotalDiaIsencao());
    colunas[QStringLiteral("ImpNaoIncidente")] = NumeroDoTexto(urano->TotalDiaNaoTributado());
    colunas[QStringLiteral("ImpISS")] = NumeroDoTexto(urano->AliquotaISReducao(crzUrano));
    colunas[QStringLiteral("TotalizadorGeral")] = urano->LeGT();
    colunas[QStringLiteral("UltimoCupom")] = urano->COO().trimmed();
    colunas[QStringLiteral("PrimeiroCupom")] = urano->COOInicioDia().trimmed();
    colunas[QStringLiteral("ImpCancelamento")] = NumeroDoTexto(urano->DadosUltimaReducaoZ());
    // Each rate, written as the driver expects it, with the column that receives its total:
    // "12,00" goes to `Imp12`. The flag asks for a pause after the reading, which the first three
    // rates do without.
    static const struct {
      const char* aliquota;
      const char* coluna;
      bool pausa;
    } kAliquotasUrano[] = {{"05,00", "Imp5", false},  {"07,00", "Imp7", false},  {"12,00", "Imp12", false},
                           {"13,00", "Imp13", true},  {"17,00", "Imp17", true},  {"18,00", "Imp18", true},
                           {"19,00", "Imp19", true},  {"25,00", "Imp25", true},  {"27,00", "Imp27", true}};
    for (const auto& a : kAliquotasUrano) {
      colunas[QLatin1String(a.coluna)] = NumeroDoTexto(urano->TotalAliquotaReducao(crzUrano, QLatin1String(a.aliquota)));
      if (a.pausa) pausa();
    }
    colunas[QStringLiteral("ContadorReinicio")] = urano->LeCRO().trimmed();
    colunas[QStringLiteral("Emissao")] = hoje;
    pausa();
    colunas[QStringLiteral("EmissaoHora")] = FormProceda->HoraDisplay.Text;
    // The counter read at the start, not a new reading, so that it matches the date and the totals
    // requested with it.
    colunas[QStringLiteral("ContadorZ")] = crzUrano;
  }
  // The lambda holds only the write: all the printer's answers are already in `colunas`, so
  // running it again would ask the printer nothing.
  RepetirEscrita([&](EscritaRede& escrita) {
    TSint60a(escrita).GravarDia(numeroSerie, movimento, colunas);
  });

  aviso(QString());
  return true;
}
