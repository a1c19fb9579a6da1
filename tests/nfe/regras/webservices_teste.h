// The fixture of the web-service tests: one emulated tax authority on
// loopback for the whole run (the hosts of SP, SCAN, AN, MG and SVAN in
// homologation), a component with the test certificate, the save folder in a
// temporary folder, the polling's waits recorded and the log kept.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "nfe/nota_teste.h"
#include "nfe/regras/xml_teste.h"
#include "nfe/servicos/nfe_repasse.h"
#include "nfe/servicos/nfe_webservices.h"
#include "platform/sefaz_emulada.h"
#include "support/certificados_teste.h"
#include "nfe/erro_nfe_teste.h"

namespace {

const QString kEsquemasWebServices = QStringLiteral(VARNEL_ESQUEMAS_NFE);

TSefazEmulada*& sefazCriada() {
  static TSefazEmulada* s = nullptr;
  return s;
}

TSefazEmulada& sefazDosTestes() {
  TSefazEmulada*& s = sefazCriada();
  if (!s) {
    s = new TSefazEmulada(certificados_teste::Certificados().CaPem, kEsquemasWebServices);
    for (const char* h : {"SP.homologacao", "SCAN.homologacao", "AN.homologacao", "MG.homologacao", "SVAN.homologacao"})
      s->AdicionarHost(QLatin1String(h));
  }
  return *s;
}

// The authority ends with the run, and its folder of certificates and hosts
// with it, before the certificates' own folder goes.
class FimDaSefazDosTestes : public ::testing::Environment {
public:
  void TearDown() override {
    delete sefazCriada();
    sefazCriada() = nullptr;
  }
};
[[maybe_unused]] ::testing::Environment* const kFimDaSefazDosTestes =
    ::testing::AddGlobalTestEnvironment(new FimDaSefazDosTestes);

class WebServicesNFe : public ::testing::Test {
protected:
  void SetUp() override {
    TSefazEmulada& s = sefazDosTestes();
    for (const char* h : {"SP.homologacao", "SCAN.homologacao", "AN.homologacao", "MG.homologacao", "SVAN.homologacao"})
      s.DefinirComportamento(QLatin1String(h), {});
    s.LimparRequisicoes();
    NotaUtil::DefinirArquivoServidores(s.GravarArquivoServidores());
    const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
    TConfiguracoes& c = nfe.Configuracoes;
    c.Certificados.SetNumeroSerie(t.A1.NumeroSerie);
    c.Certificados.Senha = t.Senha;
    c.Certificados.PastaRepositorio = t.Repositorio;
    c.Geral.PathSchemas = kEsquemasWebServices;
    c.Geral.SetPathSalvar(pasta.path());
    c.Geral.Salvar = true;
    c.WebServices.ArquivoCA = s.ArquivoCA();
    c.WebServices.SetAmbiente(TpcnTipoAmbiente::taHomologacao);
    auto servicos = std::make_unique<TWebServices>(nfe);
    ws = servicos.get();
    ws->RetRecepcao.Esperar = [this](unsigned ms) { esperas << ms; };
    nfe.DefinirWebServices(std::move(servicos));
    nfe.OnGerarLog = [this](const QString& texto) { log << texto; };
  }

  NotaFiscal& novaNota(int numero, int cNF = 12345678) {
    NotaFiscal& n = nfe.NotasFiscais.Add();
    nota_teste::MontarNota(n.NFe, 2);
    n.NFe.Ide.nNF = numero;
    n.NFe.Ide.cNF = cNF;
    return n;
  }

  static QString erroDe(const std::function<void()>& f) { return ErroNFeDe(f); }

  QStringList acoes() const {
    QStringList r;
    for (const TSefazEmulada::Requisicao& q : sefazDosTestes().Requisicoes())
      r << q.Host + QLatin1Char(' ') + q.SoapAction.section(QLatin1Char('/'), -1);
    return r;
  }

  QTemporaryDir pasta;
  TVnlNFe nfe;
  TWebServices* ws = nullptr;
  QList<unsigned> esperas;
  QStringList log;
};

// A tool's complaint: empty when it ran without one.
inline QString ferramentaWebServices(const QString& programa, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(programa, args);
  p.waitForFinished(60000);
  return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAll());
}

}  // namespace
