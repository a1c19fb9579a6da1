// The NF-e issuing screen's tests: a hub with the screen's tables, a
// recipient, the certificate chosen by script, and (NfeEmissaoAutoridade)
// the screen set for the emulated tax authority with a note of the send
// operation's making sent and recorded.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <optional>

#include "nfe/modulo_nfe.h"
#include "nfe/regras/webservices_teste.h"
#include "nfe/tela_nfe_teste.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/seletor_certificado.h"
#include "printing/pre_impressao_relatorio.h"
#include "platform/banco.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "support/impressora_arquivo.h"
#include "support/teste.h"

namespace {

// Two layered fixtures prepare a database, a certificate chooser and an issuing window for the
// tests built on them. A test inserts a `venda` row with Movimento, opens the window on it with
// Abrir or Tela, and reads the outcome back with Valor or LerIni. The chooser is a lambda that
// returns `escolha` and counts its calls, so a test sets `escolha` before the action that asks.
// The second fixture adds the emulated authority and Emitir, which goes from building a note to
// its recorded result. TearDown undoes the hooks and deletes the windows before the base fixture
// ends.
class NfeResultadosTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    PrepararImpressoraArquivo(Pasta());
    Conectar();
    CriarTabelasTelaNfe(*Proceda);
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->NumeroCaixa.Text = QStringLiteral("03");
    Rede("insert into cliente (nome,fantasia,cgc,uf,cidade) values ('A E B COMERCIO LTDA','A&B COMERCIO',"
         "'11.444.777/0001-61','SP','Sao Paulo')");
    // The hand-over values reach the session variables as in the program.
    RegistrarModuloNfe([](const QString&, std::function<bool(const QStringList&)>) {});
    DefinirSeletorCertificado([this](const QList<TCertificadoInfo>&, const QString&, const QString&) {
      ++selecoes;
      // The window that asked stays shown under the chooser.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TNotaFiscalEletronica*>(w) && w->isMinimized()) ++minimizadas;
      return escolha;
    });
  }
  void TearDown() override {
    // The installed chooser captures `this`, so it is replaced before the fixture object is
    // destroyed.
    DefinirSeletorCertificado({});
    RelatorioMostrado() = nullptr;
    Vizinhos().LiberacaoAutorizacao = nullptr;
    // Deleting one window can take others with it. A QPointer turns null in that case, and
    // deleting null does nothing, where a raw pointer would be deleted twice.
    QList<QPointer<TNotaFiscalEletronica>> telas;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TNotaFiscalEletronica*>(w)) telas << t;
    for (const auto& t : telas) delete t.data();
    RestaurarImpressoras();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString Ini() const { return Pasta() + QStringLiteral("/") + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral("-nfe.ini"); }
  // `emissao` is spliced in without quotes so that the default becomes an SQL null. A caller
  // passing a date includes the quotes, as in '2026-12-10'.
  void Movimento(const QString& numero, const QString& empresa = QStringLiteral("E1"),
                 const QString& emissao = QStringLiteral("null")) {
    Rede(QStringLiteral("insert into venda (numero,empresa,cliente,natureza,nf,emissao,data) values ('%1','%2',"
                        "'A&B COMERCIO','5102','00000123',%3,'2026-12-10')")
             .arg(numero, empresa, emissao));
  }
  TNotaFiscalEletronica* Abrir(const QString& numero, const QString& empresa = QStringLiteral("E1")) {
    auto* t = new TNotaFiscalEletronica;
    t->Argumentos = QStringList();
    t->MostrarNotaFiscal(QString(), empresa, numero, QString(), QStringLiteral("A&B COMERCIO"), 0, 0, 0, 0, 0, 0,
                         QStringLiteral("ESTOQUE"), QString());
    return t;
  }
  // The QSettings object writes its changes to disk when it goes out of scope, so a window opened
  // after this call finds them in the file.
  void EscreverIni(const QString& secao, const QList<std::pair<QString, QString>>& chaves) {
    QSettings s(Ini(), QSettings::IniFormat);
    for (const auto& [chave, valor] : chaves) s.setValue(secao + QLatin1Char('/') + chave, valor);
  }
  // The key includes its section, as in E1/UF. A missing key reads as an empty string.
  QString LerIni(const QString& chave) const { return QSettings(Ini(), QSettings::IniFormat).value(chave).toString(); }
  // Returns the first column of the first row; the marker text tells a query without rows from one
  // whose value is empty.
  QString Valor(const QString& sql) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? QStringLiteral("<nenhum>") : q.Fields(0).AsString();
  }

  int selecoes = 0;
  int minimizadas = 0;
  std::optional<TCertificadoInfo> escolha;
};

// --- recording, status and query against the emulated authority ------------------------

class NfeEmissaoAutoridade : public NfeResultadosTeste {
protected:
  void SetUp() override {
    NfeResultadosTeste::SetUp();
    TSefazEmulada& s = sefazDosTestes();
    // The emulated authority is reached through a shared accessor, so its behaviour and its
    // request log are reset here for the test about to run.
    s.DefinirComportamento(QStringLiteral("SP.homologacao"), {});
    s.LimparRequisicoes();
    NotaUtil::DefinirArquivoServidores(s.GravarArquivoServidores());
    const certificados_teste::TCertificadosTeste& c = certificados_teste::Certificados();
    // The section name is the default company of Movimento and Abrir; a test using another company
    // writes its own section.
    EscreverIni("E1", {{"numeroseriecertificado", c.A1.NumeroSerie}, {"UF", "SP"}, {"Ambiente", "1"}});
    EscreverIni("Certificado", {{"Senha", c.Senha}});
  }
  // The screen on the movement, set for the emulated authority.
  TNotaFiscalEletronica* Tela(const QString& numero) {
    TNotaFiscalEletronica* t = Abrir(numero);
    TConfiguracoes& c = t->VnlNFe1->Configuracoes;
    c.Certificados.PastaRepositorio = certificados_teste::Certificados().Repositorio;
    c.Geral.PathSchemas = kEsquemasWebServices;
    c.WebServices.ArquivoCA = sefazDosTestes().ArquivoCA();
    t->LerConfiguracao();
    // The wait between queries for the receipt becomes a no-op, so the tests don't sleep.
    if (auto* ws = dynamic_cast<TWebServices*>(&t->VnlNFe1->WebServices())) ws->RetRecepcao.Esperar = [](unsigned) {};
    return t;
  }
  // A note of the send operation's making, sent between the two recordings.
  QString Emitir(TNotaFiscalEletronica* t, int numero) {
    NotaFiscal& n = t->VnlNFe1->NotasFiscais.Add();
    nota_teste::MontarNota(n.NFe, 2);
    // The numbers are set before Assinar because the signature covers the note's content; changing
    // them afterwards would invalidate it.
    n.NFe.Ide.nNF = numero;
    n.NFe.Ide.cNF = numero;
    t->VnlNFe1->NotasFiscais.Assinar();
    t->RegistrarPendente();
    EXPECT_EQ(Valor("select autorizacao from danfe where numero='" + t->EdtNumeroDocumento->text() + "'"),
              "Pendente Autorização");
    EXPECT_TRUE(t->VnlNFe1->Enviar(1, false));
    t->RegistrarResultadoEnvio();
    // Drops the three letters "NFe" that precede the 44-digit access key in the Id.
    return n.NFe.infNFe.ID.mid(3);
  }
};

}  // namespace
