// The start of a shop's fiscal month through its windows, on one empty
// database that only the windows fill: the company with its state
// registration and address, its city's IBGE code typed in the city table,
// the terminal and the tax code, a customer with CNPJ and state
// registration, a product with its NCM, and a sale paid in two boletos; then
// the NF-e screen from the movement window: the shop's A1 certificate
// imported and the emulated authority's CA typed on its settings. Every key
// goes to the widget that has the focus. Run at 1024x768 and 1366x768; every window of
// the road is kept as a picture when VARNEL_CAPTURA names a folder.
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include "nfe/dados/nfe_emissao_config.h"
#include "nfe/servicos/nfe_enderecos.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/seletor_certificado.h"
#include "platform/sefaz_emulada.h"
#include "shared/janelas_botoes.h"
#include "support/certificados_teste.h"
#include "support/primeiro_dia.h"

namespace {

// The emulated tax authority of the shop's state (homologation), one for the
// whole run, checking what it takes against the published schemas.
TSefazEmulada& AutoridadeSp() {
  static TSefazEmulada* s = [] {
    auto* a = new TSefazEmulada(certificados_teste::Certificados().CaPem, QStringLiteral(VARNEL_ESQUEMAS_NFE));
    a->AdicionarHost(QStringLiteral("SP.homologacao"));
    return a;
  }();
  return *s;
}

class MesFiscalInteiro : public RoteiroDaLoja {
protected:
  void SetUp() override {
    RoteiroDaLoja::SetUp();
    if (IsSkipped()) return;
    // The authority as `varnel-sefaz` leaves it: its hosts written for the
    // program; its CA is typed on the NF-e settings.
    TSefazEmulada& s = AutoridadeSp();
    s.DefinirComportamento(QStringLiteral("SP.homologacao"), {});
    s.LimparRequisicoes();
    NotaUtil::DefinirArquivoServidores(s.GravarArquivoServidores());
    QFile::copy(s.ArquivoCA(), QDir(Pasta()).filePath("sefaz-ca.pem"));
    // The shop's own store of certificates, in its folder.
    qputenv("VARNEL_CERTIFICADOS", QDir(Pasta()).filePath("certificados").toLocal8Bit());
    PrepararImpressoraArquivo(Pasta());
  }
  void TearDown() override {
    qunsetenv("VARNEL_CERTIFICADOS");
    RoteiroDaLoja::TearDown();
  }

  // Tables, "Tabela de cidades": a new city with its IBGE code.
  void CadastrarCidade(TMenuModulos* menu, const QString& cidade, const QString& codigo, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuCidade"));
    auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    ConferirNaTela(t);
    ASSERT_EQ(Focado(), t->Grid1);
    Tecla(Qt::Key_Insert);
    // The name, Enter (the row saved, the next one started: Esc gives it
    // up), then its code in the column before it.
    ASSERT_EQ(t->Grid1->currentColumn(), t->ColunaDe("cidade"));
    DigitarEnter(cidade);
    Tecla(Qt::Key_Escape);
    ASSERT_EQ(t->Celula(t->Grid1->currentRow(), "cidade"), cidade);
    const int alvo = t->ColunaDe("cidadecodigo");
    for (int i = 0; i < 20 && t->Grid1->currentColumn() != alvo; ++i)
      Tecla(t->Grid1->currentColumn() < alvo ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(t->Grid1->currentColumn(), alvo);
    Digitar(codigo);
    FotografarJanela(t, "mes-fiscal-cidade" + sufixo + ".png");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Tables, "Tabela de cliente": a company that buys, with its CNPJ and
  // state registration on "Dados Complementares" and its address (the
  // district registered on the way, the city chosen) on "Endereço".
  void CadastrarClienteEmpresa(TMenuModulos* menu, const QString& sufixo) {
    NovoCliente(menu, QStringLiteral("Mercado Boa Vista"));
    ASSERT_FALSE(HasFatalFailure());
    TCadastroCliente* cad = CadastroCliente;
    TrocarTextoEnter(QStringLiteral("MERCADO BOA VISTA LTDA"));
    const auto ate = [&](const char* nome) { TabAte(cad->Campo(nome)); };
    const auto campo = [&](const char* nome, const QString& texto) {
      ate(nome);
      if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
      Digitar(texto);
      Tecla(Qt::Key_Tab);
    };
    campo("cgc", QStringLiteral("11.444.777/0001-61"));
    campo("inscricaoestadual", QStringLiteral("110.042.490.114"));
    for (int i = 0; i < 20 && cad->Pagina->currentWidget() != cad->PgEndereco; ++i)
      Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(cad->Pagina->currentWidget(), cad->PgEndereco);
    campo("cep", QStringLiteral("01310-100"));
    campo("endereco", QStringLiteral("Avenida Paulista"));
    campo("numero", QStringLiteral("1000"));
    // A new shop's districts are registered through the search (F3); the
    // city is the one of the city table.
    for (const auto& [nome, valor] : {std::pair{"bairro", QStringLiteral("BELA VISTA")},
                                      std::pair{"cidade", QStringLiteral("SAO PAULO")}}) {
      ate(nome);
      if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
      ASSERT_TRUE(FocoEm(cad->Campo(nome))) << NomeFocado().toStdString();
      F3NaBusca(valor);
    }
    campo("uf", QStringLiteral("SP"));
    if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
    FotografarJanela(cad, "mes-fiscal-cliente" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // save
    EXPECT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Navegando) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The movement window's toolbar: Alt+T, back (Shift+Tab) along it to the
  // button `botao`, Space.
  void NaBarra(QWidget* mov, const char* botao) {
    Ativar(mov);
    Tecla(Qt::Key_T, QString(), Qt::AltModifier);
    TeclaAte(Controle(mov, botao), Qt::Key_Backtab, Qt::ShiftModifier);
    Tecla(Qt::Key_Space, QStringLiteral(" "));
  }

  // On the NF-e screen's "Configuração": the A1 file and its password,
  // "Importar"; on "WebService" the authority's CA, "Homologação", "Salvar".
  void ConfigurarNfe(TNotaFiscalEletronica& t, const QString& sufixo) {
    // The settings panel opens on "Dados": back to the panel's tabs, Left
    // to "Configuração".
    Apertar(t.BtnConfigurar);
    QTabBar* abas = nullptr;
    for (QTabBar* b : t.Page->findChildren<QTabBar*>())
      if (b->parentWidget() == t.Page) abas = b;
    ASSERT_NE(abas, nullptr);
    TeclaAte(abas, Qt::Key_Backtab, Qt::ShiftModifier);
    const int configuracao = t.Page->indexOf(t.PgConfiguracao);
    for (int i = 0; i < 10 && t.Page->currentIndex() != configuracao; ++i)
      Tecla(t.Page->currentIndex() < configuracao ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(t.Page->currentWidget(), t.PgConfiguracao) << NomeFocado().toStdString();
    const auto& c = certificados_teste::Certificados();
    TeclaAte(t.edtCaminho);
    Digitar(c.A1Pfx);
    TeclaAte(t.edtSenha);
    Digitar(c.Senha);
    Apertar(t.btnImportarCertificado);
    EXPECT_TRUE(Roteiro.Mostrou("] importado e selecionado, válido até")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(t.edtNumSerie->text(), c.A1.NumeroSerie);
    FotografarJanela(&t, "mes-fiscal-nfe-certificado" + sufixo + ".png");
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(t.PgConfiguracao->currentIndex(), 1) << NomeFocado().toStdString();
    EXPECT_EQ(t.cbUF->currentText(), "SP");
    TeclaAte(t.edtArquivoCA);
    Digitar(QDir(Pasta()).filePath("sefaz-ca.pem"));
    FotografarJanela(&t, "mes-fiscal-nfe-webservice" + sufixo + ".png");
    Apertar(t.btnSalvarConfig1);
  }
};

TEST_F(MesFiscalInteiro, DaEmpresaAConfiguracaoDaNfe) {
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirProgramaNovo("ANA", "SEGREDO", sufixo);
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();

  // São Paulo with its IBGE code, then the company in it, with its state
  // registration and address, on the page of the tax files.
  CadastrarCidade(menu, QStringLiteral("SAO PAULO"), QStringLiteral("3550308"), sufixo);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(V("select concat_ws('|',cidade,cidadecodigo) from cidade"), "SAO PAULO|3550308");
  NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
    CamposDaConfiguracao(j, "Sped, Sintegra e DMS",
                         {{"CNPJEmpresa", "11.222.333/0001-81"},
                          {"InscricaoEstadualEmpresa", "111.111.111.111"},
                          {"RazaoSocial", "ANA MODAS LTDA"},
                          {"fantasiaempresa", "LOJA DA ANA"},
                          {"Endereco", "RUA AUGUSTA"},
                          {"Numero", "500"},
                          {"Bairro", "CONSOLACAO"},
                          {"cidadeempresa", "SAO PAULO"},
                          {"Cep", "01304000"},
                          {"SiglaEstado", "SP"},
                          {"Telefone", "1133334444"}});
    FotografarJanela(&j, "mes-fiscal-empresa" + sufixo + ".png");
    CamposDaConfiguracao(j, "Variavéis Globais", {{"estadoempresa", "SÃO PAULO"}});
  });
  EXPECT_EQ(V("select concat_ws('|',cnpjempresa,inscricaoestadualempresa,cidadeempresa,siglaestado) from configgeral"),
            "11.222.333/0001-81|111.111.111.111|SAO PAULO|SP");

  // The machine's number and the fiscal printer's model; the tax code, the
  // accounts of sales.
  ConfigurarTerminal(menu, sufixo);
  CadastrarTributos(menu, {{"000", "T18", "18"}}, sufixo);
  ConfigurarContas(menu);

  // The customer, a company of São Paulo; the product with its NCM.
  CadastrarClienteEmpresa(menu, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(V("select concat_ws('|',fantasia,cgc,inscricaoestadual,bairro,cidade,uf) from cliente where "
              "fantasia<>'CLIENTE PADRAO'"),
            "MERCADO BOA VISTA|11.444.777/0001-61|110.042.490.114|BELA VISTA|SAO PAULO|SP");
  TEstoqueCadastro* cad =
      CadastrarProduto(menu, {"00010", "CAMISETA BASICA", "UND", "20,00", "39,90", "000", QString(), QString(),
                              "61091000"});
  ASSERT_NE(cad, nullptr);
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(V("select concat_ws('|',codigo,ncm,tributaria) from estoque where codigo='00010'"), "00010|61091000|000");

  // The sale of ten T-shirts, paid in two boletos 30 days apart.
  AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuMovimento"));
  QWidget* mov = Janela("TEstoqueSaida");
  ASSERT_NE(mov, nullptr) << Roteiro.Textos().toStdString();
  NovaVenda(mov, QStringLiteral("MERCADO BOA VISTA"));
  ASSERT_FALSE(HasFatalFailure());
  LinhaDoDocumento(mov, QStringLiteral("10"), QStringLiteral("10"), QString());
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  const QString venda = V("select max(recno) from venda where tipo='1'");
  EXPECT_EQ(V("select concat_ws('|',cliente,format(total,2)) from venda where recno=" + venda),
            "MERCADO BOA VISTA|399.00")
      << Roteiro.Textos().toStdString();
  PagarAPrazo(QStringLiteral("BOLETO"), QStringLiteral("2"), {"VENDAS", "VENDA DE PRODUTOS", "CAIXA"},
              "mes-fiscal-venda-pagamento" + sufixo + ".png");
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,format(valorprevisto,2)) order by datavencimento) "
              "from recpag where cliente='MERCADO BOA VISTA'"),
            "BOLETO|199.50,BOLETO|199.50")
      << Roteiro.Textos().toStdString();

  // The NF-e screen from the movement's toolbar: its settings.
  bool abriu = false;
  QuandoAbrir("TNotaFiscalEletronica", [&](QWidget& w) {
    auto* t = qobject_cast<TNotaFiscalEletronica*>(&w);
    ASSERT_NE(t, nullptr);
    abriu = true;
    ConferirNaTela(t);
    ConfigurarNfe(*t, sufixo);
    Tecla(Qt::Key_Escape);
  });
  // With no certificate chosen yet, the screen opens on the store's
  // chooser, empty: Esc, told where to import one.
  QuandoAbrir("TFormSeletorCertificado", [](QWidget&) { Tecla(Qt::Key_Escape); });
  NaBarra(mov, "BtNfe");
  EXPECT_TRUE(abriu) << Roteiro.Textos().toStdString();
  // The settings kept: the certificate in the shop's store, the
  // authority's CA typed.
  const QSettings ini(NfeConfiguracaoTela::ArquivoPadrao(FormProceda->PastaPrograma()), QSettings::IniFormat);
  EXPECT_EQ(ini.value("WebService/ArquivoCA").toString(), QDir(Pasta()).filePath("sefaz-ca.pem"));
  EXPECT_EQ(TRepositorioCertificados().Certificados().size(), 1);
  mov->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
