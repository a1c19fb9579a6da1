// The hub's file routines: folders, copies and renames, small text files,
// zip packages, pictures and sounds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QThread>

#include "platform/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/sistema_windows.h"
#include "platform/zip.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// The text without leading and trailing blanks and control characters.
QString semEspacos(const QString& texto) {
  qsizetype i = 0, f = texto.size();
  while (i < f && texto.at(i).unicode() <= 32) ++i;
  while (f > i && texto.at(f - 1).unicode() <= 32) --f;
  return texto.mid(i, f - i);
}

// A number text as an integer: trimmed, one ".", "/" or "*" dropped; 0 when
// it is not a number.
qint64 textoInteiro(const QString& texto) {
  QString t = semEspacos(texto);
  for (QChar c : {QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('*')}) {
    const qsizetype p = t.indexOf(c);
    if (p >= 0) {
      t.remove(p, 1);
      break;
    }
  }
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  return ok ? v : 0;
}

// The lines of a text file's content, as a Delphi text file reads them: CR,
// LF or CR LF end a line; a final line end adds no empty line.
QStringList linhasDe(const QByteArray& conteudo) {
  QStringList r;
  QByteArray linha;
  for (qsizetype i = 0; i < conteudo.size(); ++i) {
    const char c = conteudo.at(i);
    if (c == '\r' || c == '\n') {
      r << QString::fromLatin1(linha);
      linha.clear();
      if (c == '\r' && i + 1 < conteudo.size() && conteudo.at(i + 1) == '\n') ++i;
    } else {
      linha += c;
    }
  }
  if (!linha.isEmpty()) r << QString::fromLatin1(linha);
  return r;
}

[[noreturn]] void falhaTexto(const QString& texto) {
  MostrarMensagem(texto, kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  throw EAbort{};
}

// Writes a text file or shows the failure and ends the calling operation.
void gravarTexto(const QString& arquivo, const QByteArray& conteudo) {
  if (!GravarArquivoInteiro(arquivo, conteudo)) falhaTexto(TextoFalhaGravacao(arquivo));
}

QByteArray lerTexto(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly))
    falhaTexto(QStringLiteral("Não foi possível ler o arquivo (") + arquivo + QStringLiteral(")"));
  return f.readAll();
}

QByteArray juntarLinhas(const QStringList& linhas) {
  QByteArray r;
  for (const QString& l : linhas) r += l.toLatin1() + "\r\n";
  return r;
}

// The rewrite of a text file with its last line completed.
void reescrever(const QString& arquivo, const QString& texto1, const QString& texto2, bool comFinal) {
  const QStringList linhas = linhasDe(lerTexto(arquivo));
  if (linhas.isEmpty()) return;  // no last line to complete
  QByteArray saida = juntarLinhas(linhas.mid(0, linhas.size() - 1));
  saida += (semEspacos(linhas.last()) + texto1 + texto2).toLatin1();
  if (comFinal) saida += "\r\n";
  gravarTexto(arquivo, saida);
}

// A path under the program folder is lower-cased below it; a relative path
// wholly; any other path is left as it is.
QString caminhoTrabalho(const QString& pastaPrograma, const QString& caminho) {
  const QString base = pastaPrograma + QLatin1Char('/');
  if (caminho.startsWith(base)) return base + caminho.mid(base.size()).toLower();
  if (QDir::isRelativePath(caminho)) return caminho.toLower();
  return caminho;
}

}  // namespace

void TFormProceda::CriaPasta(const QString& pasta) { QDir().mkpath(caminhoTrabalho(PastaPrograma(), pasta)); }

void TFormProceda::MudaPasta(const QString& pasta) { QDir::setCurrent(caminhoTrabalho(PastaPrograma(), pasta)); }

void TFormProceda::ApagaArquivo(const QString& arquivo) {
  if (QFileInfo(arquivo).isFile()) QFile::remove(arquivo);
}

void TFormProceda::ApagaArquivos(const QString& mascara) {
  const QFileInfo info(mascara);
  QDir pasta(info.path());
  const QStringList nomes =
      pasta.entryList({info.fileName()}, QDir::Files | QDir::Hidden | QDir::System, QDir::IgnoreCase);
  for (const QString& nome : nomes) QFile::remove(pasta.filePath(nome));
}

bool TFormProceda::CopiaArquivo(const QString& origem, const QString& destino) {
  if (QDir::currentPath() != QDir(PastaPrograma()).absolutePath()) QDir::setCurrent(PastaPrograma());
  if (CopiarArquivoInteiro(origem, destino)) return true;
  MostrarMensagem(QStringLiteral("Não foi possível fazer a cópia do arquivo (") + origem + QStringLiteral(") para (") +
                      destino + QStringLiteral(")"),
                  kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  return false;
}

bool TFormProceda::RenomeiaArquivo(const QString& antigo, const QString& novo, const QString& avisar) {
  // The new name is replaced only by a rename that succeeds: a failure
  // leaves both files as they were.
  for (int tentativa = 0; tentativa < 2; ++tentativa)
    if (MoverArquivo(antigo, novo)) return true;
  RegistraLog(QStringLiteral("Renomear Arquivo"),
              QStringLiteral("não foi possível Renomear o arquivo \\r\\n Origem = ") + antigo +
                  QStringLiteral("\\r") + QStringLiteral("\\n") + QStringLiteral("Destino = ") + novo);
  if (avisar == QStringLiteral("S"))
    MostrarMensagem(QStringLiteral("Não foi possível Renomear o arquivo (") + antigo + QStringLiteral(") para (") +
                        novo + QStringLiteral(")"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  return false;
}

qint64 TFormProceda::TamanhoArquivo(const QString& arquivo) const {
  const QFileInfo info(arquivo);
  return info.isFile() ? info.size() : 50;
}

QString TFormProceda::DiretorioWindows() const { return PastaWindows(); }

QString TFormProceda::PegaVersao(const QString& arquivo) const {
  const QString versao = VersaoRecursoArquivo(arquivo);
  if (versao.isEmpty()) return QString();
  // "1.00.0002.0015" gives "1.00.002-15".
  const QString resto = versao.mid(5, 10);
  const qsizetype ponto = resto.indexOf(QLatin1Char('.'));
  const QString maior = ponto < 0 ? resto : resto.left(ponto);
  const QString menor = ponto < 0 ? QString() : resto.mid(ponto + 1, 5);
  return versao.left(5) + QStringLiteral("%1").arg(textoInteiro(maior), 3, 10, QLatin1Char('0')) +
         QStringLiteral("-") + QString::number(textoInteiro(menor));
}

void TFormProceda::EscreveTxt(const QString& arquivo, const QString& texto) {
  gravarTexto(arquivo, juntarLinhas({texto}));
}

void TFormProceda::EscreveTxtMemoApoio(const QString& arquivo) { gravarTexto(arquivo, juntarLinhas(MemoApoio)); }

QString TFormProceda::LerTxt(const QString& arquivo, const QString& modo) {
  if (!QFileInfo(arquivo).isFile()) return QString();
  const QStringList linhas = linhasDe(lerTexto(arquivo));
  if (modo != QStringLiteral("N")) return linhas.value(0);
  MemoApoio = linhas;
  return linhas.isEmpty() ? QString() : linhas.last();
}

void TFormProceda::ReEscreveTxt(const QString& arquivo, const QString& texto1, const QString& texto2) {
  reescrever(arquivo, texto1, texto2, true);
}

void TFormProceda::ReEscreveTxtSemFinal(const QString& arquivo, const QString& texto1, const QString& texto2) {
  // Pauses kept for the fiscal programs that watch this file.
  QThread::msleep(500);
  reescrever(arquivo, texto1, texto2, false);
  QThread::msleep(500);
}

bool TFormProceda::CompactaArquivo(const QString& arquivo, const QString& arquivoZip) {
  QString erro;
  if (ZipAdicionar(arquivoZip, arquivo, &erro)) return true;
  MostrarMensagem(QStringLiteral("Não foi possível compactar o arquivo (") + arquivo + QStringLiteral(") em (") +
                      arquivoZip + QStringLiteral(") : ") + erro,
                  kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  return false;
}

bool TFormProceda::DescompactarArquivo(const QString& pasta, const QString& arquivo, const QString& pastaDestino) {
  QTimer* timers[] = {&TimerQuorel, &Ativador, &Relogio};
  bool ativos[3];
  for (int i = 0; i < 3; ++i) {
    ativos[i] = timers[i]->isActive();
    timers[i]->stop();
  }
  const QString caminho =
      pasta.isEmpty() || pasta.endsWith(QLatin1Char('/')) ? pasta + arquivo : pasta + QLatin1Char('/') + arquivo;
  Aviso(QStringLiteral("Descomprimindo ") + arquivo);
  QString erro;
  const bool ok = ZipExtrair(caminho, pastaDestino, &erro);
  for (int i = 0; i < 3; ++i)
    if (ativos[i]) timers[i]->start();
  Aviso(QString());
  if (!ok)
    MostrarMensagem(QStringLiteral("Não foi possível descompactar o arquivo (") + caminho + QStringLiteral(") : ") +
                        erro,
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  return ok;
}

bool TFormProceda::BmpParaJpg(const QString& arquivoBmp) {
  const QFileInfo info(arquivoBmp);
  const QString sufixo = info.suffix();
  const QString extensao =
      sufixo == sufixo.toLower() && !sufixo.isEmpty() ? QStringLiteral(".jpg") : QStringLiteral(".JPG");
  const QString destino = info.path() + QLatin1Char('/') + info.completeBaseName() + extensao;
  const QImage imagem(arquivoBmp);
  if (!imagem.isNull() && GravarImagem(destino, imagem, "JPEG", 100)) return true;
  MostrarMensagem(QStringLiteral("Não foi possível converter a imagem (") + arquivoBmp + QStringLiteral(")"), kAtencao,
                  QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  return false;
}

bool TFormProceda::ConverterImagem(const QString& origem, const QString& destino) {
  const QString nome = origem.toUpper();
  const char* formato = nome.contains(QStringLiteral(".BMP"))   ? "BMP"
                        : nome.contains(QStringLiteral(".JPG")) ? "JPEG"
                                                                : nullptr;
  if (!formato) {
    MostrarMensagem(ApelidoUsuario.Text + QStringLiteral(" ,Imagem não suportada pela função "), kAtencao,
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  }
  const QFileInfo info(destino);
  const QString png = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
  QImageReader leitor(origem, formato);
  const QImage imagem = leitor.read();
  if (!imagem.isNull() && GravarImagem(png, imagem, "PNG")) return true;
  MostrarMensagem(QStringLiteral("Não foi possível converter a imagem (") + origem + QStringLiteral(")"), kAtencao,
                  QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  return false;
}

void TFormProceda::TocaSom(const QString& arquivo) {
  if (QFileInfo(arquivo).isFile()) TocarSomArquivo(arquivo);
}

QString TFormProceda::BackupXmlNfe(const QString& numero) {
  const QString numeroNota = QStringLiteral("%1").arg(textoInteiro(numero), 9, 10, QLatin1Char('0'));
  const QDir pasta(PastaPrograma() + QStringLiteral("/nfe/backup"));
  // The access key opens the name: its characters 26 to 34 are the number.
  const QStringList nomes = pasta.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& nome : nomes)
    if (nome.mid(25, 9) == numeroNota) return nome;
  return QString();
}

bool TFormProceda::RegistrarCapicom() {
  const QString sistema = DiretorioWindows();
  if (sistema.isEmpty()) return false;  // no Windows folder on this platform
  for (const char* nome : {"capicom.dll", "msxml5.dll", "msxml5r.dll"}) {
    const QString destino = sistema + QStringLiteral("/System32/") + QString::fromLatin1(nome);
    if (!QFileInfo::exists(destino)) {
      const QString local = PastaPrograma() + QLatin1Char('/') + QString::fromLatin1(nome);
      if (QFileInfo::exists(local)) CopiaArquivo(local, destino);
    }
    if (QFileInfo::exists(destino)) RegistrarBibliotecaCom(destino);
  }
  return false;
}
