#include "platform/impressora_sistema.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

#include "platform/aplicacao.h"

namespace {

QString g_pasta;
std::function<int(QDialog&)> g_roteiroModal;

// Runs a CUPS client program; false when it could not run or failed.
bool executar(const QString& programa, const QStringList& argumentos, const QByteArray& entrada, QByteArray* saida,
              QString* erro) {
  // A program that is not there is not started: no process is created only
  // to learn that it could not run.
  const QString executavel = programa.contains(QLatin1Char('/')) ? programa : QStandardPaths::findExecutable(programa);
  if (executavel.isEmpty() || !QFileInfo(executavel).isExecutable()) {
    if (erro) *erro = QStringLiteral("Programa não encontrado: ") + programa;
    return false;
  }
  QProcess p;
  p.start(executavel, argumentos);
  if (!p.waitForStarted(5000)) {
    if (erro) *erro = p.errorString();
    return false;
  }
  if (!entrada.isEmpty()) p.write(entrada);
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished(1000);
    if (erro) *erro = p.errorString();
    return false;
  }
  if (saida) *saida = p.readAllStandardOutput();
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    if (erro) *erro = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return false;
  }
  return true;
}

QString caminhoDaPasta(const QString& caminho) {
  return QDir::isAbsolutePath(caminho) ? caminho : QDir(SistemaImpressao::Pasta()).filePath(caminho);
}

QString padraoCups() {
  QByteArray saida;
  if (!executar(SistemaImpressao::ProgramaLpstat(), {QStringLiteral("-d")}, {}, &saida, nullptr)) return {};
  // "system default destination: NAME"
  const QString texto = QString::fromLocal8Bit(saida).trimmed();
  const int p = texto.indexOf(QLatin1Char(':'));
  if (p < 0 || !texto.startsWith(QLatin1String("system default destination"))) return {};
  return texto.mid(p + 1).trimmed();
}

}  // namespace

namespace SistemaImpressao {

void DefinirPasta(const QString& pasta) { g_pasta = pasta; }
QString Pasta() { return g_pasta.isEmpty() ? PastaExecutavel() : g_pasta; }
QString ArquivoConfiguracao() { return QDir(Pasta()).filePath(QStringLiteral("impressoras.ini")); }

QString& ProgramaLp() {
  static QString p = QStringLiteral("lp");
  return p;
}
QString& ProgramaLpstat() {
  static QString p = QStringLiteral("lpstat");
  return p;
}

QList<ImpressoraInstalada> Instaladas() {
  QList<ImpressoraInstalada> lista;
  QByteArray saida;
  if (executar(ProgramaLpstat(), {QStringLiteral("-e")}, {}, &saida, nullptr)) {
    for (const QByteArray& linha : saida.split('\n')) {
      const QString nome = QString::fromLocal8Bit(linha).trimmed();
      if (!nome.isEmpty()) lista.append({nome, QStringLiteral("CUPS"), nome});
    }
  }
  QSettings ini(ArquivoConfiguracao(), QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("impressoras"));
  for (const QString& nome : ini.childKeys())
    lista.append({nome, QStringLiteral("ARQUIVO"), caminhoDaPasta(ini.value(nome).toString())});
  return lista;
}

QStringList Nomes() {
  QStringList nomes;
  for (const ImpressoraInstalada& i : Instaladas()) nomes.append(i.Nome);
  return nomes;
}

bool GravarImpressoraArquivo(const QString& nome, const QString& arquivo, QString* erro) {
  const auto recusar = [erro](const QString& texto) {
    if (erro) *erro = texto;
    return false;
  };
  const QString n = nome.trimmed(), a = arquivo.trimmed();
  if (n.isEmpty()) return recusar(QStringLiteral("o nome da impressora não pode ficar em branco"));
  if (a.isEmpty()) return recusar(QStringLiteral("o arquivo da impressora não pode ficar em branco"));
  // The name is a key of the settings file and a part of the default
  // printer's entry ("name,driver,port").
  for (const QChar c : {QLatin1Char(','), QLatin1Char('['), QLatin1Char(']'), QLatin1Char('/'), QLatin1Char('\\'),
                        QLatin1Char('='), QLatin1Char(';')})
    if (n.contains(c)) return recusar(QStringLiteral("o nome da impressora não pode ter [") + c + QLatin1Char(']'));
  for (const ImpressoraInstalada& i : Instaladas())
    if (!i.EhArquivo() && i.Nome.compare(n, Qt::CaseInsensitive) == 0)
      return recusar(QStringLiteral("já existe uma impressora do sistema com o nome [") + n + QLatin1Char(']'));
  // Its jobs are added to the file when printed: a folder that is not there
  // (or a folder given as the file) would fail only then.
  const QFileInfo destino(caminhoDaPasta(a));
  if (destino.isDir()) return recusar(QStringLiteral("[") + a + QStringLiteral("] é uma pasta, não um arquivo"));
  if (!destino.absoluteDir().exists())
    return recusar(QStringLiteral("a pasta [") + QDir::toNativeSeparators(destino.absolutePath()) +
                   QStringLiteral("] do arquivo da impressora não existe"));
  QSettings ini(ArquivoConfiguracao(), QSettings::IniFormat);
  ini.setValue(QStringLiteral("impressoras/") + n, a);
  ini.sync();
  if (ini.status() != QSettings::NoError) return recusar(QStringLiteral("não foi possível gravar ") + ArquivoConfiguracao());
  return true;
}

bool ExcluirImpressoraArquivo(const QString& nome, QString* erro) {
  QSettings ini(ArquivoConfiguracao(), QSettings::IniFormat);
  const QString chave = QStringLiteral("impressoras/") + nome.trimmed();
  if (!ini.contains(chave)) {
    if (erro) *erro = QStringLiteral("a impressora [") + nome.trimmed() + QStringLiteral("] não é uma impressora de arquivo do programa");
    return false;
  }
  ini.remove(chave);
  // It was the default printer: the program has none of its own again.
  if (ini.value(QStringLiteral("windows/device")).toString().section(QLatin1Char(','), 0, 0).trimmed() == nome.trimmed())
    ini.remove(QStringLiteral("windows/device"));
  ini.sync();
  if (ini.status() != QSettings::NoError) {
    if (erro) *erro = QStringLiteral("não foi possível gravar ") + ArquivoConfiguracao();
    return false;
  }
  return true;
}

ImpressoraInstalada Procurar(const QString& nome) {
  if (nome.isEmpty()) return {};
  for (const ImpressoraInstalada& i : Instaladas())
    if (i.Nome == nome) return i;
  return {};
}

QString LerDispositivo() {
  QSettings ini(ArquivoConfiguracao(), QSettings::IniFormat);
  const QVariant valor = ini.value(QStringLiteral("windows/device"));
  // A hand-written entry without quotes reads as a list of its parts.
  if (valor.isValid()) return valor.typeId() == QMetaType::QStringList ? valor.toStringList().join(QLatin1Char(',')) : valor.toString();
  const QString cups = padraoCups();
  return cups.isEmpty() ? QString() : cups + QStringLiteral(",CUPS,") + cups;
}

bool GravarDispositivo(const QString& valor) {
  QSettings ini(ArquivoConfiguracao(), QSettings::IniFormat);
  ini.setValue(QStringLiteral("windows/device"), valor);
  ini.sync();
  return ini.status() == QSettings::NoError;
}

Aviso& Avisos() {
  static Aviso a;
  return a;
}

void AvisarMudanca(const QString& secao) { emit Avisos().ConfiguracaoMudou(secao); }

bool EnviarRaw(const ImpressoraInstalada& impressora, const QByteArray& dados, QString* erro) {
  if (!impressora.EhArquivo())
    return executar(ProgramaLp(), {QStringLiteral("-d"), impressora.Porta, QStringLiteral("-o"), QStringLiteral("raw")},
                    dados, nullptr, erro);
  // The job is added to what the file holds; the file is replaced whole, so a
  // failed job leaves it as it was.
  QByteArray conteudo;
  QFile antigo(impressora.Porta);
  if (antigo.exists()) {
    if (!antigo.open(QIODevice::ReadOnly)) {
      if (erro) *erro = antigo.errorString();
      return false;
    }
    conteudo = antigo.readAll();
  }
  conteudo += dados;
  QSaveFile arquivo(impressora.Porta);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit()) {
    if (erro) *erro = arquivo.errorString();
    return false;
  }
  return true;
}

}  // namespace SistemaImpressao

namespace {
// No window the user types in has the keys: none is active, the active one
// is going, or it is a side panel that shows without taking the keys (a
// window manager hands the keys to the window on top when a dialog closes,
// and such a panel stays on top).
bool semDonoDasTeclas(const QWidget* fechada) {
  const QWidget* ativa = QApplication::activeWindow();
  return !ativa || ativa == fechada || !ativa->isVisible() || ativa->testAttribute(Qt::WA_ShowWithoutActivating);
}
}  // namespace

void DevolverTeclas(QWidget* anterior, const QDialog& janela) {
  QWidget* volta = anterior && anterior != &janela && anterior->isVisible()
                       ? anterior
                       : (janela.parentWidget() ? janela.parentWidget()->window() : nullptr);
  // The closed window may still be named the active one until the window
  // system's news of its hiding arrives.
  if (volta && volta->isVisible() && semDonoDasTeclas(&janela)) volta->activateWindow();
}

void RetomarTeclas(QWidget* janela) {
  if (janela && janela->isVisible() && semDonoDasTeclas(nullptr)) janela->window()->activateWindow();
}

void PreencherListaImpressoras(QComboBox* lista) {
  if (!lista) return;
  const QSignalBlocker bloqueio(lista);
  const QString atual = lista->currentText();
  lista->clear();
  lista->addItem(QStringLiteral("    "));
  lista->addItems(SistemaImpressao::Nomes());
  if (lista->isEditable())
    lista->setEditText(atual);
  else
    lista->setCurrentIndex(std::max(0, lista->findText(atual)));
}

int ExecutarModal(QDialog& janela) {
  const QPointer<QWidget> anterior = QApplication::activeWindow();
  // A window deleted on its close is gone when exec() returns (exec() deletes
  // it): the keys then go back to the one that was active or its owner.
  const QPointer<QDialog> aberta = &janela;
  const QPointer<QWidget> dono = janela.parentWidget() ? janela.parentWidget()->window() : nullptr;
  const int resultado = g_roteiroModal ? g_roteiroModal(janela) : janela.exec();
  if (aberta) {
    DevolverTeclas(anterior, *aberta);
  } else {
    QWidget* volta = anterior && anterior->isVisible() ? anterior.data() : dono.data();
    if (volta && volta->isVisible() && semDonoDasTeclas(nullptr)) volta->activateWindow();
  }
  return resultado;
}
void DefinirRoteiroModal(std::function<int(QDialog&)> roteiro) { g_roteiroModal = std::move(roteiro); }
