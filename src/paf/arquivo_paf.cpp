/*
 * Shared steps for producing the PAF files: finding the folder, writing, signing, checking the
 * signature and telling the user. GravarArquivoPaf joins them for the common case, while the
 * smaller functions serve callers that need one step. The rest reads the terminal's data through
 * the global FormProceda, with a fallback for when it is null, or wraps messages, printing and
 * input checks.
 */
#include "paf/arquivo_paf.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>

#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/menu_paf.h"
#include "paf/regras/formatos_paf.h"
#include "paf/regras/registros_paf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

// Returns the folder with its trailing slash, because callers append the file name directly. The
// result of mkpath is not looked at; a folder that could not be created shows up when the file
// fails to open.
QString PastaTxtPaf() {
  const QString programa = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  const QString pasta = QDir(programa).filePath(QStringLiteral("txt"));
  QDir().mkpath(pasta);
  return pasta + QLatin1Char('/');
}

bool GravarLinhasPaf(const QString& caminho, const QStringList& linhas) {
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(ConteudoArquivoPaf(linhas));
  // QSaveFile writes to a temporary file and replaces the target here. An earlier write error
  // makes commit fail, so one result covers both and an existing file is not left half written.
  return f.commit();
}

bool AssinarArquivoPaf(const QString& pasta, const QString& nome) {
  if (GrImpFiscal)
    GrImpFiscal->AssinarArquivoEAD(pasta, nome, ConfiguracaoEcf().ChaveEadPublica, ConfiguracaoEcf().ChaveEadPrivada);
  else
    AssinarComChavesDaInstalacao(pasta + nome);
  // Success is judged by checking the signed file against the configured public key, whichever
  // branch signed it. Signing with a pair that does not match that key therefore counts as
  // failure.
  return VerificarEAD(pasta + nome, ConfiguracaoEcf().ChaveEadPublica);
}

void InformarArquivoPaf(const QString& nome, const QString& verbo) {
  // Rebuilds the path for display alone; it has to follow the folder chosen in PastaTxtPaf.
  const QString programa = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  MostrarMensagem(QStringLiteral("Arquivo (") + nome + QStringLiteral(") ") + verbo + QStringLiteral(" (") +
                      QDir(programa).path() + QStringLiteral("/txt)"),
                  QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
}

void InformarFalhaAssinaturaPaf(const QString& nome) {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o arquivo (") + nome +
                      QStringLiteral(") foi gerado mas não pôde ser assinado; verifique as chaves da instalação !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

// Writes, signs, then informs, stopping at the first failure with its own message. When signing
// fails the file stays on disk although the result is false. The title is used only together with
// a notice; an empty notice gives the standard text.
bool GravarArquivoPaf(const QString& nome, const QStringList& linhas, const QString& aviso, const QString& titulo) {
  const QString pasta = PastaTxtPaf();
  if (!GravarLinhasPaf(pasta + nome, linhas)) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Não foi possível gravar o arquivo (") + pasta + nome +
                        QStringLiteral(") !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  }
  if (!AssinarArquivoPaf(pasta, nome)) {
    InformarFalhaAssinaturaPaf(nome);
    return false;
  }
  if (aviso.isEmpty())
    InformarArquivoPaf(nome, QStringLiteral("Gerado no Diretório"));
  else
    MostrarMensagem(aviso, titulo, QStringLiteral("OK"), 0, CorMensagem::Verde);
  return true;
}

bool PerguntarPaf(const QString& pergunta) {
  // Only the answer "SIM" counts as yes; any other reply is a refusal.
  return MostrarMensagem(AtalhosHub::apelido() + pergunta, kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
         QLatin1String("SIM");
}

void AvisarPaf(const QString& texto) { MostrarMensagem(texto, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho); }

bool ImprimirGerencialPaf(const QStringList& linhas) {
  if (!FormProceda) return false;
  // The printing routine takes no arguments, so the report is handed over in MemoApoio, replacing
  // what was there.
  FormProceda->MemoApoio = linhas;
  if (ImprimirMemoGerencial()) return true;
  AvisarPaf(AtalhosHub::apelido() +
            (IdentidadeEcf().ImpressoraFiscal.isEmpty()
                 ? QStringLiteral(", Nenhuma Impressora Fiscal configurada neste terminal: o relatório não foi "
                                  "impresso !!!")
                 : QStringLiteral(", a Impressora Fiscal não imprimiu o relatório !!!")));
  return false;
}

// Runs the builder and turns an ErroCampoFixo into a message and false. Other exceptions pass
// through, and lines the builder had already added before the throw are not undone.
bool MontarLinhasPaf(const std::function<void()>& montar) {
  try {
    montar();
    return true;
  } catch (const ErroCampoFixo& e) {
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem());
    return false;
  }
}

bool ChamarModuloPaf(const QString& entrada, const QStringList& argumentos) {
  // The hook may be unset; testing it first gives false instead of calling an empty function.
  return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
}

TVerificacaoPaf VerificacaoDoTerminalPaf() {
  TVerificacaoPaf v;
  if (!FormProceda) return v;
  TFormProceda& p = *FormProceda;
  // An empty otm field, blanks included, is what turns the verification on.
  v.Verificar = p.ValorSqlSeguro(QStringLiteral("select otm from configgrl limit 0,1"), &p.VarnelLocal).trimmed().isEmpty();
  v.IdentificacaoFiscal =
      p.ValorSqlSeguro(QStringLiteral("select identificacaofiscal from configgrl limit 0,1"), &p.VarnelLocal);
  return v;
}

TEmitentePaf EmitenteDoTerminalPaf() {
  if (!FormProceda) return {};
  TFormProceda& p = *FormProceda;
  return LerEmitentePaf(p.VarnelRede, p.MultiEmpresa.Text == QLatin1String("S"), p.EmpresaPadrao.Text);
}

TEcfArquivoPaf EcfDoTerminalPaf() {
  // Filled by position, so the order here must match the members of TEcfArquivoPaf.
  return TEcfArquivoPaf{NumeroFabricacaoEcf, MfAdicionalEcf, TipoEcf, MarcaEcf, ModeloEcf};
}

// Gives the default company only in multi-company mode, marked by exactly "S"; otherwise the text
// is empty.
QString EmpresaDoFiltroPaf() {
  return FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S") ? FormProceda->EmpresaPadrao.Text
                                                                              : QString();
}

bool LerDataPaf(QLineEdit* edit, const QString& campo, QDate& data) {
  if (RotinasValidacao::LeData(edit->text(), &data) && data.isValid()) return true;
  AvisarPaf(AtalhosHub::apelido() + QLatin1Char(' ') + campo + QStringLiteral(" está Incorreta, por favor Verifique."));
  edit->setFocus();
  return false;
}

// Filters a file onto itself: lines are read from the original while the kept ones go to
// QSaveFile's temporary file, so the original is untouched until commit. Types that need no filter
// succeed without opening anything.
bool FiltrarArquivoCotepe(const QString& caminho, const QString& tipo) {
  if (!TipoCotepeFiltrado(tipo)) return true;
  QFile origem(caminho);
  QSaveFile filtrado(caminho);
  bool ok = origem.open(QIODevice::ReadOnly) && filtrado.open(QIODevice::WriteOnly);
  while (ok && !origem.atEnd()) {
    const QByteArray linha = origem.readLine();
    // The first three characters identify the record: "E01..." is tested as "E01". readLine keeps
    // the line ending, so kept lines are copied byte for byte. A short write ends the loop.
    if (LinhaCotepeMantida(tipo, QString::fromLatin1(linha.left(3))) && filtrado.write(linha) != linha.size()) ok = false;
  }
  // The read error is tested too, since a failed read would otherwise pass for a shorter file and
  // replace the original.
  if (ok && origem.error() == QFileDevice::NoError && filtrado.commit()) return true;
  filtrado.cancelWriting();
  AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", Não foi possível filtrar o arquivo (") + caminho +
            QStringLiteral(") !!!"));
  return false;
}
