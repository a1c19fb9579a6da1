// The NF-e component's settings: the state, environment and emission codes,
// the corrected retry values, the save and filing folders, the file writer
// and the certificate of the personal store.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_configuracoes.h"
#include "nfe/servicos/nfe_excecao.h"
#include "support/certificados_teste.h"

namespace {

QString mensagemConf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EVnlNFeException& e) {
    return e.Mensagem();
  }
  return {};
}

TEST(ConfiguracoesNFe, EstadoAmbienteEFormaDeEmissaoDaoSeusCodigos) {
  TConfiguracoes c;
  EXPECT_EQ(c.WebServices.UF(), QStringLiteral("SP"));
  EXPECT_EQ(c.WebServices.UFCodigo(), 35);
  EXPECT_EQ(c.WebServices.AmbienteCodigo(), 2);
  EXPECT_EQ(c.Geral.FormaEmissaoCodigo(), 1);
  c.WebServices.SetUF(QStringLiteral("PR"));
  EXPECT_EQ(c.WebServices.UFCodigo(), 41);
  for (const char* ruim : {"sp", "XX", "EX", ""}) {
    EXPECT_EQ(mensagemConf([&] { c.WebServices.SetUF(QString::fromLatin1(ruim)); }), QStringLiteral("UF inválida"))
        << ruim;
    EXPECT_EQ(c.WebServices.UF(), QStringLiteral("PR"));
    EXPECT_EQ(c.WebServices.UFCodigo(), 41);
  }
  c.WebServices.SetAmbiente(TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(c.WebServices.AmbienteCodigo(), 1);
  const std::pair<TpcnTipoEmissao, int> formas[] = {{TpcnTipoEmissao::teContingencia, 2}, {TpcnTipoEmissao::teSCAN, 3},
                                                    {TpcnTipoEmissao::teDPEC, 4},         {TpcnTipoEmissao::teFSDA, 5},
                                                    {TpcnTipoEmissao::teSVCRS, 7},        {TpcnTipoEmissao::teSVCSP, 8}};
  for (const auto& [forma, codigo] : formas) {
    c.Geral.SetFormaEmissao(forma);
    EXPECT_EQ(c.Geral.FormaEmissaoCodigo(), codigo);
  }
}

TEST(ConfiguracoesNFe, TentativasEIntervaloSaoCorrigidos) {
  TWebServicesConf w;
  const std::pair<int, int> tentativas[] = {{0, 5}, {-3, 5}, {1, 1}, {12, 12}};
  for (const auto& [dado, lido] : tentativas) {
    w.SetTentativas(dado);
    EXPECT_EQ(w.Tentativas(), lido) << dado;
  }
  const std::pair<unsigned, unsigned> intervalos[] = {{1, 1000}, {999, 1000}, {0, 0}, {1000, 1000}, {2500, 2500}};
  for (const auto& [dado, lido] : intervalos) {
    w.SetIntervaloTentativas(dado);
    EXPECT_EQ(w.IntervaloTentativas(), lido) << dado;
  }
}

TEST(ConfiguracoesNFe, PastaSalvarEPastasDeArquivamento) {
  QTemporaryDir tmp;
  TConfiguracoes c;
  EXPECT_EQ(c.Geral.GetPathSalvar(), NotaUtil::PastaAplicacao());
  EXPECT_TRUE(c.Geral.GetPathSalvar().endsWith(QLatin1Char('/')));
  c.Geral.SetPathSalvar(QStringLiteral("  ") + tmp.path() + QStringLiteral("/nfe  "));
  EXPECT_EQ(c.Geral.GetPathSalvar(), tmp.path() + QStringLiteral("/nfe/"));

  const QString mes = QDate::currentDate().toString(QStringLiteral("yyyyMM"));
  TArquivosConf& a = c.Arquivos;
  a.PastaMensal = true;
  a.AdicionarLiteral = true;
  EXPECT_EQ(a.GetPathCan(), tmp.path() + QStringLiteral("/nfe/") + mes + QStringLiteral("/Can"));
  EXPECT_TRUE(QDir(a.GetPathCan()).exists());
  a.EmissaoPathNFe = true;
  EXPECT_EQ(a.GetPathNFe(QDate(2012, 3, 15)), tmp.path() + QStringLiteral("/nfe/201203/NFe"));
  // A folder that already holds the month, or already ends in the literal.
  a.PathDPEC = tmp.path() + QLatin1Char('/') + mes + QStringLiteral("/DPEC");
  EXPECT_EQ(a.GetPathDPEC(), a.PathDPEC);
  a.PathDPEC = tmp.path() + QLatin1Char('/') + mes + QStringLiteral("/dpec");
  EXPECT_EQ(a.GetPathDPEC(), a.PathDPEC + QStringLiteral("/DPEC"));
  a.PastaMensal = false;
  a.PathCCe = tmp.path() + QStringLiteral("/cartas/");
  EXPECT_EQ(a.GetPathCCe(), tmp.path() + QStringLiteral("/cartas/CCe"));
}

TEST(ConfiguracoesNFe, GravarArquivoEscreveLinhasComCRLF) {
  QTemporaryDir tmp;
  TGeralConf g;
  g.SetPathSalvar(tmp.path());
  auto ler = [](const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("sem arquivo");
  };
  EXPECT_TRUE(g.GravarArquivo(QStringLiteral("a-env.xml"), QStringLiteral("<a>\n<b/></a>")));
  EXPECT_EQ(ler(tmp.path() + QStringLiteral("/a-env.xml")), QByteArray("<a>\r\n<b/></a>\r\n"));
  // The name's own folder wins over the folder argument.
  const QString propria = tmp.path() + QStringLiteral("/propria/");
  EXPECT_TRUE(g.GravarArquivo(propria + QStringLiteral("b.xml"), QStringLiteral("x"), tmp.path() + QStringLiteral("/outra")));
  EXPECT_EQ(ler(propria + QStringLiteral("b.xml")), QByteArray("x\r\n"));
  EXPECT_FALSE(QDir(tmp.path() + QStringLiteral("/outra")).exists());
  EXPECT_TRUE(g.GravarArquivo(QStringLiteral("c.xml"), QStringLiteral("y"), tmp.path() + QStringLiteral("/outra")));
  EXPECT_EQ(ler(tmp.path() + QStringLiteral("/outra/c.xml")), QByteArray("y\r\n"));
  // A folder where a file stands cannot be written.
  QFile bloqueio(tmp.path() + QStringLiteral("/arquivo"));
  ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
  bloqueio.close();
  EXPECT_TRUE(mensagemConf([&] { g.GravarArquivo(QStringLiteral("d.xml"), QStringLiteral("z"), bloqueio.fileName()); })
                  .startsWith(QStringLiteral("Erro ao salvar .")));
}

TEST(ConfiguracoesNFe, CertificadoDoRepositorioPessoal) {
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  TCertificadosConf c;
  c.PastaRepositorio = t.Repositorio;
  EXPECT_FALSE(c.DataVenc().isValid());
  EXPECT_EQ(mensagemConf([&] { c.GetCertificado(); }),
            QStringLiteral("Número de Série do Certificado Digital não especificado !"));
  c.SetNumeroSerie(QStringLiteral(" 1a 2b3c 4d "));
  EXPECT_EQ(c.NumeroSerie(), QStringLiteral("1A2B3C4D"));
  EXPECT_EQ(c.NumeroSerie(), t.A1.NumeroSerie);

  c.Senha = QStringLiteral("errada");
  EXPECT_EQ(mensagemConf([&] { c.GetCertificado(); }), QStringLiteral("Erro ao criar a chave do CSP."));
  c.Senha = t.Senha;
  const TCertificadoNFe cert = c.GetCertificado();
  EXPECT_EQ(cert.Info.NomeTitular, QStringLiteral("EMPRESA TESTE LTDA:11222333000181"));
  EXPECT_EQ(c.DataVenc(), t.A1.ValidoAte);
  // The key stays open for the process while the serial is the same.
  const int aberturas = TRepositorioCertificados::AberturasDeChave();
  c.GetCertificado();
  EXPECT_EQ(TRepositorioCertificados::AberturasDeChave(), aberturas);
  // Looked up by subject name, without any password.
  EXPECT_EQ(TRepositorioCertificados(t.Repositorio).PorNomeTitular(cert.Info.NomeTitular)->NumeroSerie.isEmpty(), false);

  TCertificadosConf exp;
  exp.PastaRepositorio = t.Repositorio;
  exp.Senha = t.Senha;
  exp.SetNumeroSerie(t.Expirado.NumeroSerie);
  EXPECT_EQ(exp.DataVenc(), t.Expirado.ValidoAte);
  EXPECT_LT(exp.DataVenc(), QDateTime::currentDateTimeUtc());

  exp.SetNumeroSerie(QStringLiteral("DEADBEEF"));
  EXPECT_EQ(mensagemConf([&] { exp.GetCertificado(); }), QStringLiteral("Certificado Digital não encontrado!"));
}

TEST(ConfiguracoesNFe, SelecionarCertificadoPeloDialogo) {
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  TCertificadosConf c;
  c.PastaRepositorio = t.Repositorio;
  QString titulo;
  QStringList oferecidos;
  DefinirSeletorCertificado([&](const QList<TCertificadoInfo>& lista, const QString& t1, const QString&) {
    titulo = t1;
    for (const TCertificadoInfo& i : lista) oferecidos << i.NumeroSerie;
    return std::optional<TCertificadoInfo>(lista.last());
  });
  const QString escolhido = c.SelecionarCertificado();
  ASSERT_EQ(oferecidos.size(), 2);
  EXPECT_EQ(escolhido, oferecidos.last());
  EXPECT_EQ(titulo, QStringLiteral("Certificado(s) Digital(is) disponível(is)"));
  EXPECT_EQ(oferecidos.size(), 2);
  // Cancelled: both values stay.
  const QDateTime venc = c.DataVenc();
  DefinirSeletorCertificado([](const QList<TCertificadoInfo>&, const QString&, const QString&) {
    return std::optional<TCertificadoInfo>();
  });
  EXPECT_EQ(c.SelecionarCertificado(), oferecidos.last());
  EXPECT_EQ(c.DataVenc(), venc);
  DefinirSeletorCertificado({});
}

}  // namespace
