/*
 * Prints text by three routes: single lines to the raw printer or a text file, a whole list of
 * lines to a thermal printer, and a report template filled with named values. A job of ImprimirDos
 * spans several calls, so its state lives between them: the open file and the failure flag are
 * kept here, and the raw printer belongs to FormProceda. ImprimirTermica uses that same raw
 * printer for its own jobs. Opening comes first, then the lines, then the close, which either
 * finishes the job or abandons it.
 */
#include "shared/print_dos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QThread>
#include <memory>

#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_raw.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// The text file of the running job of `ImprimirDos` (mode "F").
std::unique_ptr<QSaveFile> g_arquivo;
// Set by the first failure of a file job and cleared when the next one opens. While it is set,
// further lines are skipped, the close discards the file and the viewer is not called.
bool g_falhou = false;

void avisarFalha(const QString& texto) {
  MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Impressão"), texto);
}

void falhaArquivo(const QString& nome, const QString& erro) {
  if (!g_falhou)
    avisarFalha(QStringLiteral("Não foi possível gravar o arquivo (") + nome + QStringLiteral(") ") + erro);
  g_falhou = true;
}

void fecharArquivo(const QString& nome) {
  if (!g_arquivo) return;
  // The job leaves the global before any step that can fail, so after this line a late call or a
  // second close finds no open file. The local pointer frees the object on every way out.
  std::unique_ptr<QSaveFile> arquivo = std::move(g_arquivo);
  if (g_falhou) {
    arquivo->cancelWriting();
    return;
  }
  // QSaveFile writes to a temporary file and puts it under the final name only here, so a
  // cancelled or failed job leaves an earlier file of that name untouched.
  if (!arquivo->commit()) {
    falhaArquivo(nome, arquivo->errorString());
    return;
  }
  // The copy changes the current folder: the written file is named in full.
  const QString escrito = arquivo->fileName();
  // FormProceda is used without a test because ImprimirDos, the only caller, has already returned
  // when it is null.
  if (!FormProceda->CopiaArquivo(escrito, FormProceda->PastaPrograma() + QStringLiteral("/txt/") + nome))
    g_falhou = true;
  QFile::remove(escrito);
}

// A failed raw job is abandoned, so the next one starts clean.
void falhaRaw(TRAWPrinter& impressora) {
  // The error text is read before the Abort below, while the failed job is still the current one.
  avisarFalha(QStringLiteral("Não foi possível imprimir na impressora [") + impressora.PrinterName +
              QStringLiteral("] ") + impressora.UltimoErro());
  impressora.Abort();
}

// The drawn thermal job on the selected printer; the printer's error when
// it was not taken (empty: printed).
QString desenharTermica(const QStringList& linhas) {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  if (!impressora.BeginDoc()) return impressora.UltimoErro();
  QFont fonte(QStringLiteral("Courier New"), 7);
  fonte.setBold(true);
  // Narrowed to the paper when its lines are wider; a line past the paper's
  // foot goes on the next page.
  impressora.DesenharLinhas(linhas, fonte, 10, 0, 30);
  // The spooler of some thermal drivers needs the pause before the job ends.
  if (EsperaTermicaMs > 0) QThread::msleep(static_cast<unsigned long>(EsperaTermicaMs));
  // An empty result means printed, so an end that fails without an error text returns "?" to stay
  // distinct from success.
  if (!impressora.EndDoc()) return impressora.UltimoErro().isEmpty() ? QStringLiteral("?") : impressora.UltimoErro();
  return {};
}

bool ehTermicaDesenhada(const QString& modelo) {
  // The list is cut at its commas and compared whole and case-sensitively: "Bematech - MP4200TH"
  // matches, while "MP4200TH" alone does not and goes to the raw route.
  return QString::fromLatin1(ModelosTermicaDesenho).split(QLatin1Char(',')).contains(modelo);
}

void imprimirDesenhado(const QStringList& linhas) {
  const QString erro = desenharTermica(linhas);
  if (!erro.isEmpty()) avisarFalha(erro);
}

}  // namespace

// Each call carries its own line, the opening and closing ones included, so in file mode an empty
// text there writes a bare CR LF. One call may open, write and close at once. The file name must
// be the same in every call of a job, because the close uses it to name the copy.
void ImprimirDos(const QString& modo, const QString& linha, QWidget* memo, bool mostrar, const QString& arquivo,
                 bool abrir, bool fechar) {
  if (!FormProceda) return;
  const QString nome = TFormProceda::TextoOuPadrao(arquivo, QStringLiteral("PrintDos.txt"));
  const bool emArquivo = modo == QLatin1String("F");
  TRAWPrinter& impressora = FormProceda->PrintDos;
  try {
    if (abrir) {
      if (emArquivo) {
        g_falhou = false;
        // A name without a folder is the program folder's: never the
        // process's current folder, which any window's file copy moves (and
        // which may since have gone).
        g_arquivo = std::make_unique<QSaveFile>(QDir::isRelativePath(nome)
                                                    ? QDir(FormProceda->PastaPrograma()).filePath(nome)
                                                    : nome);
        if (!g_arquivo->open(QIODevice::WriteOnly)) falhaArquivo(nome, g_arquivo->errorString());
      } else {
        impressora.SetDefaultPrinter();
        if (!impressora.BeginDoc()) falhaRaw(impressora);
      }
    }
    if (emArquivo) {
      if (g_arquivo && !g_falhou) {
        // Latin-1 takes one byte a character, so "Total" becomes 7 bytes with its line end. A
        // write that takes fewer counts as a failure.
        const QByteArray bytes = linha.toLatin1() + "\r\n";
        if (g_arquivo->write(bytes) != bytes.size()) falhaArquivo(nome, g_arquivo->errorString());
      }
    } else if (impressora.Estado() == 3) {
      impressora.WriteLn(linha);
    }
    if (fechar) {
      if (emArquivo)
        fecharArquivo(nome);
      else if (impressora.Estado() != 0 && !impressora.EndDoc())
        falhaRaw(impressora);
    }
    // Placed after the close so that a call with both flags shows a finished file. The viewer
    // receives the name as it was passed in, not the full path.
    if (mostrar && emArquivo && !g_falhou && Vizinhos().MostrarMemo)
      Vizinhos().MostrarMemo(memo, nome, QString(), QString());
  } catch (const EAbort&) {
  } catch (...) {
  }
}

int EsperaTermicaMs = 1000;

bool ImprimirTermicaNa(TRAWPrinter& raw, const QString& modelo, const QString& nome, const QStringList& linhas) {
  if (ehTermicaDesenhada(modelo)) {
    // A named local, so that it lives until the drawing on the same line below has finished.
    const TImpressoraDoTrabalho daImpressao(nome);
    return daImpressao.Instalada() && desenharTermica(linhas).isEmpty();
  }
  // A blank name leaves the printer that the raw object already had.
  if (!nome.trimmed().isEmpty()) raw.PrinterName = nome.trimmed();
  if (!raw.BeginDoc()) {
    raw.Abort();
    return false;
  }
  bool escrito = true;
  // After the first refused line the && skips the remaining ones, and the job is then aborted
  // instead of ended.
  for (const QString& linha : linhas) escrito = escrito && raw.WriteLn(linha);
  if (escrito && raw.EndDoc()) return true;
  raw.Abort();
  return false;
}

void ImprimirTermica(const QString& modelo) {
  if (!FormProceda) return;
  const QStringList linhas = FormProceda->MemoApoio;
  if (ehTermicaDesenhada(modelo)) {
    imprimirDesenhado(linhas);
    return;
  }
  TRAWPrinter& impressora = FormProceda->PrintDos;
  if (!impressora.BeginDoc()) {
    falhaRaw(impressora);
    return;
  }
  for (const QString& linha : linhas) impressora.WriteLn(linha);
  if (!impressora.EndDoc()) falhaRaw(impressora);
}

// False is also the answer after a download was requested, so a caller that wants to go on must
// look for the file again itself.
bool GarantirArquivo(const QString& pasta, const QString& caminhoRemoto, const QString& arquivo,
                     const QString& semPergunta) {
  if (QFile::exists(pasta + arquivo)) return true;
  if (!FormProceda) return false;
  FormProceda->MudaPasta(FormProceda->PastaPrograma());
  if (semPergunta != QLatin1String("S")) {
    const QString quebra = QStringLiteral("\r\n\r\n");
    const QString texto =
        QStringLiteral("  ") + FormProceda->ApelidoUsuario.Text + QStringLiteral(", não encontrei o arquivo [ ") +
        pasta + arquivo +
        QStringLiteral(" ] sem esse arquivo não será possível executar a função solicitada "
                       "podemos resolver o problema com um dos passos a seguir.") +
        quebra +
        QStringLiteral("1 - posso baixar o arquivo imediatamente desde que você esteja conectado a internet.") +
        quebra + QStringLiteral("2 - baixar direto esses arquivos do site ") + FormProceda->EnderecoSite +
        QStringLiteral(" em [ downloads ].") + quebra + QStringLiteral("       Para opção 1 click em SIM. ");
    // The message box takes half the screen's width, 960 on a screen 1920 wide, or 0 when there is
    // no screen.
    const QScreen* tela = QGuiApplication::primaryScreen();
    const int largura = tela ? tela->size().width() / 2 : 0;
    if (MostrarMensagem(texto, QStringLiteral("Falta de Arquivo"), QStringLiteral("?"), 0, CorMensagem::Amarelo, 0,
                        largura) != QLatin1String("SIM"))
      return false;
  }
  if (Vizinhos().InternetReceber) Vizinhos().InternetReceber(pasta, caminhoRemoto, arquivo);
  return false;
}

bool ImprimirFastReport(const QString& arquivo, const QString& titulo1, const QString& titulo2,
                        const QString& titulo3, QWidget* controle) {
  if (!FormProceda) return false;
  bool resultado = true;
  const QString pasta = FormProceda->PastaPrograma() + QStringLiteral("/frp/");
  if (!GarantirArquivo(pasta, QStringLiteral("/public/versao460/fastreport/") + arquivo, arquivo,
                       QStringLiteral("N"))) {
    TFormProceda::FocaControle(controle);
    resultado = false;
  }
  // Looked for again because GarantirArquivo returns false even when it has asked for the
  // download: a template that has arrived by now runs in this same call, though the result stays
  // false.
  if (QFile::exists(pasta + arquivo) && Vizinhos().ExecutarModeloRelatorio) {
    const QMap<QString, QString> valores{
        {QStringLiteral("TituloPrincipal"), titulo1},
        {QStringLiteral("TituloSecundario"), titulo2},
        {QStringLiteral("TituloTerciario"), titulo3},
        {QStringLiteral("Operador"), FormProceda->ApelidoUsuario.Text},
        {QStringLiteral("versaosistema"), FormProceda->VersaoModulo.Text},
        {QStringLiteral("LogoTipo"), FormProceda->PastaPrograma() + QStringLiteral("/bmp/logotipo.bmp")}};
    Vizinhos().ExecutarModeloRelatorio(pasta + arquivo, valores);
  }
  return resultado;
}
