// The import of a supplier's NF-e file as a purchase, driven through its
// window by keys: the supplier registered when new (or found by its CPF),
// one purchase with its lines, the stock raised and the payables of the
// duplicates, all in one write; the same note twice, or a product not
// registered, writes nothing. The files come signed from the test
// certificate and pass the published schema and xmlsec1 before they are
// read.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "nfe/modulo_nfe.h"
#include "nfe/nota_teste.h"
#include "nfe/regras/webservices_teste.h"
#include "nfe/tela_nfe_teste.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/telas/nota_entrada_xml.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "schema/generico_db.h"
#include "support/teclas_teste.h"
#include "shared/vizinhos.h"
#include "support/teste.h"

namespace {

class NotaEntradaXmlTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasTelaNfe(*Proceda);
    TGenericoDb db;
    db.CriaContador();
    db.CriaRecPag();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("E1");
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    Rede("delete from fornec");
    for (const char* p : {"P0001", "P0002"})
      Rede(QStringLiteral("insert into estoque (empresa,codigo,codigofornecedor,descricao,tipoproduto,saldo) values "
                          "('E1','%1','','PRODUTO %1','Produto',10)")
               .arg(QLatin1String(p)));
  }
  void TearDown() override {
    delete janela;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString Valor(const QString& sql) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? QStringLiteral("<nenhum>") : q.Fields(0).AsString();
  }
  // A supplier's note of two items and three duplicates, signed, checked by
  // the schema and xmlsec1, written to a file; `ajustar` changes it first.
  QString Arquivo(const QString& nome, const std::function<void(TNFe&)>& ajustar = {}) {
    TVnlNFe gerador;
    const certificados_teste::TCertificadosTeste& c = certificados_teste::Certificados();
    gerador.Configuracoes.Certificados.SetNumeroSerie(c.A1.NumeroSerie);
    gerador.Configuracoes.Certificados.Senha = c.Senha;
    gerador.Configuracoes.Certificados.PastaRepositorio = c.Repositorio;
    NotaFiscal& n = gerador.NotasFiscais.Add();
    nota_teste::MontarNota(n.NFe, 2);
    TDupCollectionItem& terceira = n.NFe.Cobr.Dup.Add();
    terceira.nDup = QStringLiteral("123/3");
    terceira.dVenc = QDateTime(QDate(2012, 6, 15), QTime(0, 0));
    terceira.vDup = TMoeda::DeReal(1);
    if (ajustar) ajustar(n.NFe);
    gerador.NotasFiscais.Assinar();
    const QString arquivo = Pasta() + QLatin1Char('/') + nome;
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(n.TextoXML.toUtf8());
    f.close();
    EXPECT_EQ(xmllintEsquema(n.TextoXML, kEsquemasWebServices + QStringLiteral("/nfe_v2.00.xsd")).toStdString(), "");
    EXPECT_EQ(ferramentaWebServices(QStringLiteral("xmlsec1"),
                                    {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), c.CaPem,
                                     QStringLiteral("--id-attr:Id"),
                                     QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo})
                  .toStdString(),
              "");
    return arquivo;
  }
  // The window opened by its entry, as the movement form opens it.
  void AbrirJanela() {
    NotaEletronicaCompra({});
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* j = qobject_cast<TNotaEntradaXml*>(w)) janela = j;
    ASSERT_NE(janela, nullptr);
    janela->activateWindow();
    QApplication::processEvents();
  }
  // Tab until the control has the focus, then Space on it.
  void Apertar(QWidget* alvo) {
    for (int i = 0; i < 20 && QApplication::focusWidget() != alvo; ++i) {
      TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab);
      QApplication::processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), alvo) << alvo->objectName().toStdString();
    TeclaTeste(alvo, Qt::Key_Space, QStringLiteral(" "));
    QApplication::processEvents();
  }
  // The window opened, the file typed and "Siga" reached by Tab.
  void Importar(const QString& arquivo) {
    AbrirJanela();
    janela->EdNomeXml->setFocus();
    janela->EdNomeXml->clear();
    DigitarTeste(janela->EdNomeXml, arquivo);
    Apertar(janela->SigaCapturaXml);
  }
  QPointer<TNotaEntradaXml> janela;
};

TEST_F(NotaEntradaXmlTeste, CompraComFornecedorNovoEstoqueEParcelas) {
  const QString arquivo = Arquivo(QStringLiteral("compra.xml"));
  Roteiro.Responder("SIM");  // register the supplier
  Roteiro.Responder("SIM");  // the payables
  Importar(arquivo);
  ASSERT_TRUE(Roteiro.Mostrou("Arquivo XML incluido no movimento de estoque/Compra com o número [CP-"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o cgc (11222333/0001-81)não foi encontrado na tabela de fornecedor"));
  const QString numero = Valor("select numero from venda");
  EXPECT_EQ(Valor("select count(*) from venda"), "1");
  EXPECT_EQ(Valor("select concat(empresa,'|',tipo,'|',nf,'|',cliente) from venda"),
            "E1|2|000123|VARNEL COMERCIO DE UTILIDADES LTDA");
  EXPECT_EQ(Valor("select concat(cgc,'|',fantasia,'|',cep) from fornec"),
            "11222333/0001-81|VARNEL COMERCIO DE UTILIDADES LTDA|01001-000");
  EXPECT_EQ(Valor("select group_concat(concat(codigo,':',sittrib,':',round(qtde)) order by codigo) from vendadet"),
            "P0001:000:1,P0002:010:2");
  EXPECT_EQ(Valor("select group_concat(round(saldo) order by codigo) from estoque"), "11,12");
  EXPECT_EQ(Valor("select group_concat(documento order by documento) from recpag"),
            numero + "-F01," + numero + "-F02," + numero + "-F03");
  EXPECT_TRUE(Valor("select historico from recpag where documento like '%-F02'")
                  .startsWith("Pag. Pré, Prestação 02/03 Ref.: " + numero + " Associado a NFe: NFe"));
  EXPECT_EQ(Valor("select group_concat(concat(tipo,nf,conciliado)) from recpag"),
            QString::fromUtf8("1000123NÃO,1000123NÃO,1000123NÃO"));

  // The same note again: refused, nothing more written.
  Roteiro.Limpar();
  Importar(arquivo);
  EXPECT_TRUE(Roteiro.Mostrou("já foi capturada")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select count(*) from venda"), "1");
  EXPECT_EQ(Valor("select count(*) from recpag"), "3");
  EXPECT_EQ(Valor("select group_concat(round(saldo) order by codigo) from estoque"), "11,12");

  // Leaving: the movement form is asked to show its documents again.
  QStringList chamadas;
  const auto antes = Vizinhos().ChamarModulo;
  Vizinhos().ChamarModulo = [&chamadas](const QString& entrada, const QStringList&) {
    chamadas << entrada;
    return true;
  };
  janela->SaidaCapturaXml->click();
  Vizinhos().ChamarModulo = antes;
  EXPECT_EQ(chamadas, QStringList{"TEstoqueSaida.DefineNota"});
}

TEST_F(NotaEntradaXmlTeste, ImportacaoTomaODestinatarioAchadoPeloCpf) {
  Rede("insert into fornec (empresa,nome,fantasia,cpf) values ('E1','JOSE DA SILVA','SITIO BOA VISTA',"
       "'123.456.789-09')");
  const QString arquivo = Arquivo(QStringLiteral("importacao.xml"), [](TNFe& n) {
    n.Ide.tpAmb = TpcnTipoAmbiente::taProducao;
    n.Ide.natOp = QStringLiteral("IMPORTACAO");
    n.Dest.CNPJCPF = QStringLiteral("12345678909");
    n.Dest.IE.clear();
  });
  Importar(arquivo);  // no payables ("NAO")
  ASSERT_TRUE(Roteiro.Mostrou("Compra com o número")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("não foi encontrado na tabela de fornecedor"));
  EXPECT_EQ(Valor("select cliente from venda"), "SITIO BOA VISTA");
  EXPECT_EQ(Valor("select count(*) from recpag"), "0");
  EXPECT_EQ(Valor("select count(*) from fornec"), "1");
}

TEST_F(NotaEntradaXmlTeste, ProdutoNaoCadastradoNaoGravaNada) {
  Rede("delete from estoque where codigo='P0002'");
  const QString arquivo = Arquivo(QStringLiteral("compra.xml"));
  Roteiro.Responder("SIM");
  Importar(arquivo);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi encontrado codigo [ P0002 ] no cadastro de estoque"))
      << Roteiro.Textos().toStdString();
  for (const char* tabela : {"venda", "vendadet", "recpag", "fornec"})
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), "0") << tabela;
  EXPECT_EQ(Valor("select group_concat(round(saldo) order by codigo) from estoque"), "10");
}

// The window at the screen it opens on: every control inside it.
TEST_F(NotaEntradaXmlTeste, JanelaCabeNaTela) {
  AbrirJanela();
  const QRect tela = QApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(janela->width(), tela.width());
  EXPECT_LE(janela->height(), tela.height());
  for (QWidget* c : janela->findChildren<QWidget*>())
    if (c->isVisible()) {
      EXPECT_TRUE(janela->rect().contains(QRect(c->mapTo(janela, QPoint(0, 0)), c->size())))
          << c->objectName().toStdString();
    }
  const QString arquivo = qEnvironmentVariable("VARNEL_CAPTURA_NFE_ENTRADA");
  if (!arquivo.isEmpty()) janela->grab().save(arquivo);
}

// The window's other pages, reached from the capture panel by keys: the
// certificate and logo files by their dialogs, the certificate of the NF-e
// component by its serial number, the notices of the component's steps;
// Esc goes back to the capture.
TEST_F(NotaEntradaXmlTeste, PaginasDoCertificadoELogoPeloTeclado) {
  AbrirJanela();
  QStringList dialogos;
  const auto escolherAntes = TNotaFiscalEletronica::EscolherArquivo;
  TNotaFiscalEletronica::EscolherArquivo = [&dialogos](QWidget*, const QString& titulo, const QString& pasta,
                                                       const QString& filtro) {
    dialogos << titulo + "|" + pasta + "|" + filtro;
    return titulo.contains("Logo") ? QStringLiteral("/x/logo.bmp") : QStringLiteral("/x/certificado.pfx");
  };
  DefinirSeletorCertificado([](const QList<TCertificadoInfo>&, const QString&, const QString&) {
    TCertificadoInfo c;
    c.NumeroSerie = QStringLiteral("0A1B2C");
    return std::optional<TCertificadoInfo>(c);
  });
  janela->EdNomeXml->setFocus();
  Apertar(janela->BtConfiguracoes);
  ASSERT_TRUE(janela->PnGeral->isVisible());
  EXPECT_FALSE(janela->PnCapturaXml->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), janela->edtCaminho);
  Apertar(janela->ImCertificado);
  Apertar(janela->btnCertificado);
  Apertar(janela->ImLogoMarca);
  const QString programa = Proceda->PastaPrograma();
  EXPECT_EQ(dialogos, QStringList({"Selecione o Certificado|" + programa + "|Arquivos PFX (*.pfx);;Todos os Arquivos (*)",
                                   "Selecione o Logo|" + programa + "/nfe/XmlCompra|Arquivos BMP (*.bmp);;Todos os "
                                                                    "Arquivos (*)"}));
  EXPECT_EQ(janela->edtCaminho->text(), "/x/certificado.pfx");
  EXPECT_EQ(janela->edtLogoMarca->text(), "/x/logo.bmp");
  EXPECT_EQ(janela->edtNumSerie->text(), "0A1B2C");
  EXPECT_TRUE(janela->edtNumSerie->styleSheet().contains("silver"));
  EXPECT_EQ(janela->VnlNFe1->Configuracoes.Certificados.NumeroSerie(), "0A1B2C");
  const QString pasta = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!pasta.isEmpty()) janela->grab().save(pasta + "/nfe-entrada-xml-certificado.png");
  for (QWidget* c : {static_cast<QWidget*>(janela->edtCaminho), static_cast<QWidget*>(janela->ImLogoMarca),
                     static_cast<QWidget*>(janela->BtVoltarCaptura)})
    EXPECT_TRUE(janela->rect().contains(QRect(c->mapTo(janela, QPoint(0, 0)), c->size()))) << c->objectName().toStdString();

  // The notices follow the component's steps; a step without a notice keeps
  // the last one.
  const struct {
    TStatusNFe status;
    const char* texto;
  } avisos[] = {{TStatusNFe::snStatusServico, "Verificando Status do servico..."},
                {TStatusNFe::snRecepcao, "Enviando dados da NFe..."},
                {TStatusNFe::snRetRecepcao, "Recebendo dados da NFe..."},
                {TStatusNFe::snConsulta, "Consultando NFe..."},
                {TStatusNFe::snCancelamento, "Enviando cancelamento de NFe..."},
                {TStatusNFe::snInutilizacao, "Enviando pedido de Inutilização..."},
                {TStatusNFe::snRecibo, "Consultando Recibo de Lote..."},
                {TStatusNFe::snCadastro, "Consultando Recibo de Lote..."},
                {TStatusNFe::snOcioso, ""}};
  for (const auto& a : avisos) {
    janela->VnlNFe1->SetStatus(a.status);
    EXPECT_EQ(janela->StatusTexto->text(), QString::fromUtf8(a.texto)) << int(a.status);
  }

  // Esc: back to the capture.
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(janela->PnCapturaXml->isVisible());
  EXPECT_FALSE(janela->PnGeral->isVisible());
  EXPECT_TRUE(janela->isVisible());
  TNotaFiscalEletronica::EscolherArquivo = escolherAntes;
  DefinirSeletorCertificado({});
}

}  // namespace
