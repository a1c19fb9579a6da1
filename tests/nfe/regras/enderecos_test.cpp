// The service address table, with the hosts of a file that points every
// authority at loopback; and the schema folder and file messages.
#include <QDir>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_enderecos.h"
#include "nfe/servicos/nfe_excecao.h"
#include "nfe/servicos/nfe_validacao.h"

namespace {

// Each host names its own key, so a case shows which host it took.
void servidoresDeTeste(QTemporaryDir& pasta) {
  QFile f(pasta.filePath(QStringLiteral("nfe_servidores.ini")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("# test hosts\n");
  for (const char* a : {"AM", "BA", "CE", "GO", "MT", "MS", "MG", "PR", "PE", "RS", "SP", "SVRS", "SVAN", "AN"})
    for (const char* amb : {"producao", "homologacao"})
      f.write(QStringLiteral("%1.%2=127.0.0.1:8443/%1-%2\n").arg(QLatin1String(a), QLatin1String(amb)).toLatin1());
  f.write("SCAN.producao = 127.0.0.1:8443/SCAN-producao\nRS.cadastro=127.0.0.1:8443/RS-cadastro\n");
  f.close();
  NotaUtil::DefinirArquivoServidores(f.fileName());
}

QString urlOuErro(int uf, int amb, TServicoNFe servico, int forma) {
  QString url;
  try {
    NotaUtil::ObterURL(uf, amb, url, servico, forma);
  } catch (const EVnlNFeException& e) {
    return e.Mensagem();
  }
  return url.remove(QStringLiteral("https://127.0.0.1:8443/"));
}

TEST(EnderecosNFe, TabelaDeEnderecos) {
  QTemporaryDir pasta;
  servidoresDeTeste(pasta);
  const QString semUrl = QStringLiteral("URL não disponível para o estado solicitado.");
  struct Caso {
    int uf, amb;
    TServicoNFe servico;
    int forma;
    const char* esperado;
  };
  const Caso casos[] = {
      {35, 1, svRecepcao, 1, "SP-producao/nfeweb/services/nferecepcao2.asmx"},
      {35, 2, svRecepcao, 1, "SP-homologacao/nfeweb/services/NfeRecepcao2.asmx"},
      {35, 0, svRecepcao, 1, "SP-homologacao/nfeweb/services/NfeRecepcao2.asmx"},
      {35, 2, svCadastro, 1, "SP-homologacao/nfeWEB/services/cadconsultacadastro2.asmx"},
      {35, 1, svEvento, 1, "SP-producao/eventosWEB/services/RecepcaoEvento.asmx"},
      {35, 1, svEventoAN, 1, "AN-producao/RecepcaoEvento/RecepcaoEvento.asmx"},
      {33, 1, svConsulta, 1, "SVRS-producao/ws/NfeConsulta/NfeConsulta2.asmx"},
      {33, 2, svStatusServico, 2, "SVRS-homologacao/ws/NfeStatusServico/NfeStatusServico2.asmx"},
      {33, 1, svCadastro, 1, nullptr},
      {15, 1, svConsulta, 3, "SCAN-producao/NfeConsulta2/NfeConsulta2.asmx"},
      {15, 2, svConsulta, 3, "AN-homologacao/SCAN/NfeConsulta2/NfeConsulta2.asmx"},
      {15, 1, svStatusServico, 3, "SCAN-producao/NFeStatusServico2/NFeStatusServico2.asmx"},
      {15, 1, svCadastro, 3, nullptr},
      {15, 1, svConsulta, 1, "SVAN-producao/nfeconsulta2/nfeconsulta2.asmx"},
      {21, 1, svCadastro, 1, nullptr},
      {29, 1, svEnvDPEC, 4, "AN-producao/SCERecepcaoRFB/SCERecepcaoRFB.asmx"},
      {33, 2, svConsultaDPEC, 4, "AN-homologacao/SCEConsultaRFB/SCEConsultaRFB.asmx"},
      {29, 1, svRecepcao, 4, "BA-producao/webservices/nfenw/NfeRecepcao2.asmx"},
      {35, 1, svRecepcao, 7, nullptr},
      {35, 1, svConsulta, 8, nullptr},
      {43, 1, svCadastro, 1, "RS-cadastro/ws/cadconsultacadastro/cadconsultacadastro2.asmx"},
      {43, 2, svCadastro, 1, "RS-cadastro/ws/cadconsultacadastro/cadconsultacadastro2.asmx"},
      {43, 2, svRecepcao, 1, "RS-homologacao/ws/Nferecepcao/NFeRecepcao2.asmx"},
      {50, 1, svCartaCorrecao, 1, "MS-producao/producao/services2/RecepcaoEvento"},
      {31, 2, svStatusServico, 1, "MG-homologacao/nfe2/services/NfeStatus2"},
      {41, 2, svEvento, 1, "PR-homologacao/nfe-evento/NFeRecepcaoEvento"},
      {26, 2, svEvento, 1, "PE-homologacao/nfe-service/services/RecepcaoEvento?wsdl"},
      {35, 2, svConsNFeDest, 1, "AN-homologacao/NFeConsultaDest/NFeConsultaDest.asmx"},
      {35, 1, svDownloadNFe, 1, "SVAN-producao/NfeDownloadNF/NfeDownloadNF.asmx"},
      {0, 1, svRecepcao, 1, nullptr},
      {99, 1, svRecepcao, 1, nullptr},
      {35, 1, TServicoNFe(12), 1, nullptr},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(urlOuErro(c.uf, c.amb, c.servico, c.forma), c.esperado ? QString::fromLatin1(c.esperado) : semUrl)
        << c.uf << " " << c.amb << " " << int(c.servico) << " " << c.forma;
  // A host the file lacks is named, not guessed.
  QFile::remove(pasta.filePath(QStringLiteral("nfe_servidores.ini")));
  NotaUtil::DefinirArquivoServidores(pasta.filePath(QStringLiteral("nfe_servidores.ini")));
  EXPECT_EQ(urlOuErro(35, 1, svRecepcao, 1), QStringLiteral("Servidor não configurado: SP.producao"));
  NotaUtil::DefinirArquivoServidores({});
}

// With no file named, the program folder's hosts (those the emulated
// authority writes for a shop's folder) come before the ones installed
// beside the executable.
TEST(EnderecosNFe, ArquivoDaPastaDoProgramaPrimeiro) {
  QTemporaryDir pasta;
  const QByteArray antes = qgetenv("VARNEL_HOME");
  qputenv("VARNEL_HOME", pasta.path().toLocal8Bit());
  QFile f(pasta.filePath(QStringLiteral("nfe_servidores.ini")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("SP.homologacao=127.0.0.1:9443\n");
  f.close();
  NotaUtil::DefinirArquivoServidores({});
  const QString url = urlOuErro(35, 2, svRecepcao, 1);
  EXPECT_TRUE(url.startsWith(QLatin1String("https://127.0.0.1:9443/"))) << url.toStdString();
  // Without it, the installed file (or none) answers: not the folder's host.
  QFile::remove(f.fileName());
  NotaUtil::DefinirArquivoServidores({});
  EXPECT_FALSE(urlOuErro(35, 2, svRecepcao, 1).contains(QLatin1String("9443")));
  if (antes.isEmpty())
    qunsetenv("VARNEL_HOME");
  else
    qputenv("VARNEL_HOME", antes);
  NotaUtil::DefinirArquivoServidores({});
}

// The shop edits the hosts file while the program runs (a service moved):
// the next address follows it, as when the host is taken out (named as
// missing) and put back; the folder's own file, put there after the first
// address, is taken too.
TEST(EnderecosNFe, ArquivoRelidoQuandoMuda) {
  QTemporaryDir pasta;
  const QByteArray antes = qgetenv("VARNEL_HOME");
  qputenv("VARNEL_HOME", pasta.path().toLocal8Bit());
  const QString arquivo = pasta.filePath(QStringLiteral("nfe_servidores.ini"));
  // Every edit keeps the file's time as it was (a copy may keep the
  // original's): its text alone tells it changed.
  QDateTime hora;
  auto escrever = [&](const QByteArray& conteudo) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
    f.flush();
    if (!hora.isValid()) hora = QFileInfo(f).lastModified();
    ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
  };
  NotaUtil::DefinirArquivoServidores({});
  EXPECT_FALSE(urlOuErro(35, 2, svRecepcao, 1).contains(QLatin1String("9443")));
  const struct {
    const char* conteudo;
    const char* esperado;
  } passos[] = {
      {"SP.homologacao=127.0.0.1:9443\n", "https://127.0.0.1:9443/"},
      // The same length, another port.
      {"SP.homologacao=127.0.0.1:9444\n", "https://127.0.0.1:9444/"},
      {"# moved\nSP.homologacao=10.0.0.9:7443\n", "https://10.0.0.9:7443/"},
      {"SVRS.homologacao=10.0.0.9:7443\n", "Servidor não configurado: SP.homologacao"},
      {"SP.homologacao=127.0.0.1:9445\n", "https://127.0.0.1:9445/"},
  };
  for (const auto& p : passos) {
    SCOPED_TRACE(p.conteudo);
    escrever(p.conteudo);
    const QString url = urlOuErro(35, 2, svRecepcao, 1);
    EXPECT_TRUE(url.startsWith(QString::fromUtf8(p.esperado))) << url.toStdString();
  }
  QFile::remove(arquivo);
  if (antes.isEmpty())
    qunsetenv("VARNEL_HOME");
  else
    qputenv("VARNEL_HOME", antes);
  NotaUtil::DefinirArquivoServidores({});
}

TEST(ValidacaoNFe, PastaEArquivoDeEsquemas) {
  auto erro = [](const QString& xml, const QString& pasta) {
    QString mensagem;
    try {
      NotaUtil::Validar(xml, mensagem, pasta);
    } catch (const EVnlNFeException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("sem erro: ") + mensagem;
  };
  const QString nota = QStringLiteral("<NFe><infNFe Id=\"NFe1\"/></NFe>");
  QTemporaryDir vazia;
  EXPECT_EQ(erro(nota, vazia.path() + QStringLiteral("/nada")),
            QStringLiteral("Diretório de Schemas não encontrado\r\n") + vazia.path() + QStringLiteral("/nada/"));
  EXPECT_EQ(erro(nota, vazia.path()),
            QStringLiteral("Arquivo ") + vazia.path() + QStringLiteral("/nfe_v2.00.xsd não encontrado"));
  EXPECT_EQ(erro(QStringLiteral("<envDPEC/>"), vazia.path()),
            QStringLiteral("Arquivo ") + vazia.path() + QStringLiteral("/envDPEC_v1.01.xsd não encontrado"));
  // Blank: the program's own "Schemas" folder, which the build puts beside
  // the program: the note is checked against its schema there.
  EXPECT_EQ(NotaUtil::PastaSchemas(QStringLiteral("  ")), NotaUtil::PastaAplicacao() + QStringLiteral("Schemas"));
  ASSERT_TRUE(QDir(NotaUtil::PastaAplicacao() + QStringLiteral("Schemas")).exists());
  const QString propria = erro(nota, QStringLiteral(" "));
  EXPECT_TRUE(propria.startsWith(QStringLiteral("sem erro: "))) << propria.toStdString();
  EXPECT_GT(propria.size(), 10) << "the schema's complaint about the empty note";
  const std::pair<const char*, const char*> arquivos[] = {
      {"<cancNFe><infCanc/></cancNFe>", "cancNFe_v2.00.xsd"},
      {"<inutNFe><infInut/></inutNFe>", "inutNFe_v2.00.xsd"},
      {"<envEvento><evento><infEvento><tpEvento>210210</tpEvento></infEvento></evento></envEvento>",
       "envConfRecebto_v1.00.xsd"},
      {"<envEvento><evento><infEvento><tpEvento>110110</tpEvento></infEvento></evento></envEvento>",
       "envCCe_v1.00.xsd"},
      {"<qualquer/>", "envDPEC_v1.01.xsd"}};
  for (const auto& [xml, arquivo] : arquivos)
    EXPECT_EQ(NotaUtil::ArquivoSchema(NotaUtil::TipoDocumento(QString::fromLatin1(xml))), QString::fromLatin1(arquivo));
  // Not well-formed: false with the parser's reason.
  QString mensagem;
  EXPECT_FALSE(NotaUtil::Validar(QStringLiteral("<NFe><infNFe Id=\"x\"></NFe>"), mensagem,
                                 QStringLiteral(VARNEL_ESQUEMAS_NFE)));
  EXPECT_FALSE(mensagem.isEmpty());
}

}  // namespace
