// The Epson TM-T81FII, Elgin FIT and Urano FIT printers through the layer:
// what each driver sends to its library for the consumer, an item, the
// closing and its payments, the cash and the fiscal day; the rules of their
// amounts and reduction data.
#include "cupom_fiscal_teste.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/emulador/dllg2.h"
#include "fiscal_printer/emulador/elgin_dll.h"
#include "fiscal_printer/emulador/interface_epson.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "platform/aplicacao.h"

namespace {

// A parameter of a command of the Urano library ("" when not sent).
QString Parametro(const QString& chamada, const QString& nome) {
  for (const QString& p : chamada.section(':', 1).split('|'))
    if (p.section('=', 0, 0) == nome.toLower()) return p.section('=', 1);
  return {};
}

TEST(RegrasTermicas, ValoresDaReducaoEpson) {
  const struct {
    const char* digitos;
    const char* valor;
  } casos[] = {{"000000000000123456", "1234,56"}, {"000000000000000005", "0,05"}, {"0000", "0"},
               // A grand total beyond 32 bits is read whole.
               {"000000003000000000", "30000000,00"}};
  for (const auto& c : casos) EXPECT_EQ(ValorReducaoEpson(c.digitos), c.valor) << c.digitos;

  // The rate table: a rate record, the substitution total, a rate the
  // printer lacks.
  const QString tabela = QStringLiteral("T11700") + QString("5").rightJustified(17, '0') + QStringLiteral("F    ") +
                         QString("3000000000").rightJustified(18, '0');
  const QMap<QString, QString> totais = TotaisDaTabelaEpson(tabela);
  EXPECT_EQ(totais.value("Imp17"), "0,05");
  EXPECT_EQ(totais.value("ImpSubs"), "30000000,00");
  EXPECT_EQ(totais.value("Imp12"), "0");
  EXPECT_EQ(totais.size(), 13);

  EXPECT_EQ(NumeroPortaEpson("COM3"), 3);
  EXPECT_EQ(NumeroPortaEpson("Emul"), 0);
}

TEST(RegrasTermicas, MoedaEAliquotaUrano) {
  EXPECT_EQ(MoedaUrano(1234.5), "1234,50");
  EXPECT_EQ(MoedaUrano(5, true), "-5,00");
  const struct {
    const char* codigo;
    const char* enviado;
  } casos[] = {{"FF", "-2"}, {"II", "-3"}, {"NN", "-4"}, {"T18", "T18"}, {"1700", "1700"}};
  for (const auto& c : casos) EXPECT_EQ(AliquotaUrano(c.codigo), c.enviado) << c.codigo;
}

TEST(RegrasTermicas, TextosDosCodigosElgin) {
  const struct {
    int codigo;
    const char* texto;
  } casos[] = {{8014, "Meio de Pagamento não definido."},
               {4000, "Erro de leitura no dispositivo físico."},
               {1005, "Erro na Memória Fiscal."},  // listed without a text of its own: its group's
               {8050, "Erro de comando ou de valor."},
               {1, ""},
               {2, ""},
               {12000, ""}};  // not in the table
  for (const auto& c : casos) EXPECT_EQ(ElginTextoDoCodigo(c.codigo), QString::fromUtf8(c.texto)) << c.codigo;
}

TEST_F(CupomFiscal, EpsonPortaDiaCaixaEFechamento) {
  Preparar(QStringLiteral("Epson TM-T81FII"));
  TEpsonTermicaImp* ep = camada->DriverDe<TEpsonTermicaImp>();
  ASSERT_NE(ep, nullptr);
  TEcfEmulada& e = EcfEmulada();

  // "COM3" opens port 3 once; a second opening calls nothing.
  {
    TEpsonTermicaImp outro;
    e.Desconectar();
    InterfaceEpsonChamadas().clear();
    ASSERT_TRUE(outro.AbrePortaEpson("COM3"));
    EXPECT_EQ(InterfaceEpsonChamadas(), QStringList{"EPSON_Serial_Abrir_Porta:38400|3"});
    EXPECT_EQ(e.Porta(), "COM3");
    ASSERT_TRUE(outro.AbrePortaEpson("COM3"));
    EXPECT_EQ(InterfaceEpsonChamadas().size(), 1);
    e.Desconectar();
    e.Conectar("Emul");
  }

  // The day opened once: journey "11" opens it, "10" refuses with its message.
  camada->AbrirDiaFiscalClick();
  EXPECT_TRUE(e.DataMovimento().isValid()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("Já foi aberto o dia fiscal hoje !!!"));
  camada->AbrirDiaFiscalClick();
  EXPECT_TRUE(Roteiro.Mostrou("Já foi aberto o dia fiscal hoje !!!"));
  EXPECT_EQ(ChamadasDe(InterfaceEpsonChamadas(), "EPSON_RelatorioFiscal_Abrir_Dia").size(), 1);

  // A withdrawal of 100,00: its digits with three decimals.
  ASSERT_TRUE(camada->Suprimento("150,00", "Dinheiro", "TROCO")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(camada->Sangria("100,00", "Dinheiro", "BANCO")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(InterfaceEpsonChamadas(), "EPSON_NaoFiscal_Sangria"),
            QStringList{"EPSON_NaoFiscal_Sangria:100000|3"});
  EXPECT_EQ(e.SangriasDia(), 10000);

  // The consumer's document: the CNPJ when the customer has one, else the
  // CPF; the customer by the exact name.
  ImprimeNumVenCupom = true;
  const struct {
    const char* cliente;
    const char* documento;
    const char* endereco;
  } consumidores[] = {{"MARIA CLARA", "11222333000181", "RUA B 20 SAVASSI BH"},
                      {"MARIA", "12345678909", "RUA A 10 CENTRO BH"},
                      {"MARI", "", ""}};
  for (const auto& c : consumidores) {
    SCOPED_TRACE(c.cliente);
    InterfaceEpsonChamadas().clear();
    ASSERT_TRUE(ep->AbrirCupom(c.cliente, QString()));
    const QString abertura = ChamadasDe(InterfaceEpsonChamadas(), "EPSON_Fiscal_Abrir_Cupom").value(0);
    EXPECT_EQ(Argumento(abertura, 0), c.documento);
    EXPECT_EQ(Argumento(abertura, 1), QString(c.cliente).leftJustified(30));
    EXPECT_EQ(Argumento(abertura, 2), QString(c.endereco).leftJustified(40));
    ASSERT_TRUE(ep->CancelaCupom());
  }
  ImprimeNumVenCupom = false;

  // 50,00 and 40,00 with an exchange credit of 10,00 on 100,00: the credit
  // under its form, then each payment with its own amount.
  e.ProgramarFormaPagamento("Troca");
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(1, {"1", "ITEM", "01", 1, 100.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(2, {"2", "SEM ALIQUOTA", "00", 2, 0.5, ""})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Argumento(ChamadasDe(InterfaceEpsonChamadas(), "EPSON_Fiscal_Vender_Item").value(0), 2), "1000");
  EXPECT_EQ(Argumento(ChamadasDe(InterfaceEpsonChamadas(), "EPSON_Fiscal_Vender_Item").value(1), 7), "Ta");
  EXPECT_GT(camada->DriverDe<TEpsonTermicaImp>()->CancelaItem("002"), -1);
  EXPECT_TRUE(e.Itens()[1].Cancelado);
  InterfaceEpsonChamadas().clear();
  Pagamentos(50, 40, "Cartao");
  ValorTroca = 10;
  TotalVenda = 100;
  FormaPagamentoTroca = QStringLiteral("Troca");
  ASSERT_TRUE(Fechar({"Dinheiro", "Cartao"})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(InterfaceEpsonChamadas(), "EPSON_Fiscal_Pagamento"),
            (QStringList{"EPSON_Fiscal_Pagamento:Troca|1000|2||", "EPSON_Fiscal_Pagamento:Dinheiro|5000|2||",
                         "EPSON_Fiscal_Pagamento:Cartao|4000|2||"}));
  // No captured pre-sale or DAV: the document line is the sale's number.
  EXPECT_EQ(Argumento(ChamadasDe(InterfaceEpsonChamadas(), "EPSON_Fiscal_Imprimir_Mensagem").value(0), 1), "000123");
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.CooUltimoCupom());
  // The grand total and the counters the sale records.
  EXPECT_EQ(camada->RetornaInformacao("gt").toLongLong(), e.GrandeTotal());
  EXPECT_EQ(camada->RetornaInformacao("coo").toInt(), e.Coo());
  EXPECT_EQ(camada->RetornaInformacao("ccf").toInt(), e.Ccf());
}

TEST_F(CupomFiscal, ElginAberturaFechamentoEMensagens) {
  Preparar(QStringLiteral("Elgin FIT"));
  TElginTermicaImp* el = camada->DriverDe<TElginTermicaImp>();
  ASSERT_NE(el, nullptr);
  TEcfEmulada& e = EcfEmulada();
  // The report named at the serial capture.
  EXPECT_EQ(ElginNomeRelatorio("01"), "PRE-COMPRA");

  // A document and a name: the document unchanged, 80 blanks of address;
  // a name only: the register's CPF and address.
  ElginDllChamadas().clear();
  ASSERT_TRUE(el->AbrirCupom("MARIA", "99988877766"));
  ASSERT_TRUE(el->CancelaCupom());
  ASSERT_TRUE(el->AbrirCupom("MARIA", QString()));
  ASSERT_TRUE(el->CancelaCupom());
  const QStringList aberturas = ChamadasDe(ElginDllChamadas(), "Elgin_AbreCupomMFD");
  ASSERT_EQ(aberturas.size(), 2);
  EXPECT_EQ(aberturas[0], "Elgin_AbreCupomMFD:" + QString("99988877766").leftJustified(26) + "|" +
                              QString("MARIA").leftJustified(30) + "|" + QString(80, ' '));
  EXPECT_EQ(Argumento(aberturas[1], 0), QString("12345678909").leftJustified(26));
  EXPECT_EQ(Argumento(aberturas[1], 2), QString("RUA A 10 CENTRO BH").leftJustified(80));

  // Paid wholly by the exchange credit, without forms: the default form
  // ("-2" when none is given) pays the total.
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(1, {"1", "ITEM", "01", 1, 20.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(2, {"2", "SEM SITUACAO", "", 1, 1.0, ""}));
  EXPECT_EQ(Argumento(ChamadasDe(ElginDllChamadas(), "Elgin_VendeItem").value(1), 2), "-3");
  EXPECT_EQ(el->CancelaItem("002"), 1);
  ElginDllChamadas().clear();
  ValorTroca = TotalVenda = 20;
  ASSERT_TRUE(Fechar({})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(ElginDllChamadas(), "Elgin_EfetuaFormaPagamentoMFD"),
            QStringList{"Elgin_EfetuaFormaPagamentoMFD:-2|20,00|1|"});
  // The document number line: the label and blanks only.
  const QString rodape = ChamadasDe(ElginDllChamadas(), "Elgin_TerminaFechamentoCupom").value(0);
  EXPECT_TRUE(rodape.contains("Numero:" + QString(41, ' '))) << rodape.toStdString();
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.CooUltimoCupom());

  // A second payment the printer refuses: its code's text, the message
  // naming it (3), no footer.
  ValorTroca = TotalVenda = 0;
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(3, {"1", "ITEM", "01", 1, 20.0, ""}));
  ElginDllChamadas().clear();
  Pagamentos(10, 10, "Vale");
  TotalVenda = 20;
  EXPECT_THROW(Fechar({"Dinheiro", "Vale"}), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("Meio de Pagamento não definido."));
  EXPECT_TRUE(Roteiro.Mensagens().back().Texto.endsWith("(3) !!!")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(ChamadasDe(ElginDllChamadas(), "Elgin_TerminaFechamentoCupom").isEmpty());
  EXPECT_TRUE(e.CupomAberto());
}

TEST_F(CupomFiscal, UranoItensFechamentoEImpressoraDesligada) {
  Preparar(QStringLiteral("Urano FIT"));
  TUranoTermicaImp* u = camada->DriverDe<TUranoTermicaImp>();
  ASSERT_NE(u, nullptr);
  TEcfEmulada& e = EcfEmulada();
  Sql("insert into tributo values ('02','FF'),('03','II'),('04','NN'),('05','T18')", Nome());

  // Opening without a customer sends no consumer parameter.
  Dllg2Chamadas().clear();
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(Dllg2Chamadas(), "AbreCupomFiscal"), QStringList{"AbreCupomFiscal:"});
  EXPECT_EQ(NumeroCupomFiscal.toInt(), e.Coo());

  const struct {
    const char* sitTrib;
    const char* codigo;
  } aliquotas[] = {{"02", "-2"}, {"03", "-3"}, {"04", "-4"}, {"01", "1700"}};
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(Vender(i + 1, {"1", "ITEM", aliquotas[i].sitTrib, 1, 1234.5, ""})) << Roteiro.Textos().toStdString();
  // A code the printer lacks goes as it is, and is refused.
  EXPECT_FALSE(Vender(5, {"1", "ITEM", "05", 1, 1.0, ""}));
  const QStringList vendas = ChamadasDe(Dllg2Chamadas(), "VendeItem");
  ASSERT_EQ(vendas.size(), 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Parametro(vendas[i], "CodAliquota"), aliquotas[i].codigo) << i;
  EXPECT_EQ(Parametro(vendas[4], "CodAliquota"), "T18");
  EXPECT_EQ(Parametro(vendas[0], "PrecoUnitario"), "1234,50");
  // No line discount: no increase command.
  EXPECT_TRUE(ChamadasDe(Dllg2Chamadas(), "AcresceItemFiscal").isEmpty());
  EXPECT_EQ(u->CancelaItem("2"), 0);
  EXPECT_TRUE(e.Itens()[1].Cancelado);

  // The exchange credit first, under the default form; the discount as a
  // negative increase.
  Dllg2Chamadas().clear();
  Pagamentos(3700, 0, QString());
  Sql("update venda set descontototal=5", Nome());
  ValorTroca = 10;
  TotalVenda = 3703.5 - 5;
  ASSERT_TRUE(camada->FecharCupom("000123", QString(), QString(), {"Dinheiro"}, "venda", nullptr, QString(), "3", "0"))
      << Roteiro.Textos().toStdString();
  const QStringList pagamentos = ChamadasDe(Dllg2Chamadas(), "PagaCupom");
  ASSERT_EQ(pagamentos.size(), 2);
  EXPECT_EQ(Parametro(pagamentos[0], "CodMeioPagamento"), "3");
  EXPECT_EQ(Parametro(pagamentos[0], "Valor"), "10,00");
  EXPECT_EQ(Parametro(pagamentos[1], "Valor"), "3700,00");
  EXPECT_EQ(Parametro(ChamadasDe(Dllg2Chamadas(), "AcresceSubtotal").value(0), "ValorAcrescimo"), "-5,00");
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.CooUltimoCupom());

  // A printer that does not answer: the cable text.
  e.DefinirSemResposta(true);
  EXPECT_FALSE(u->LeituraXUrano());
  e.DefinirSemResposta(false);
  EXPECT_TRUE(Roteiro.Mensagens().back().Texto.startsWith(
      "ANA Impressora fiscal desligada, favor verificar os cabos e tentar novamente Erro Nº 1 - "))
      << Roteiro.Textos().toStdString();
}

// A whole document's coupon without payment forms: the Epson and Elgin
// closings pay the document's payment rows (read with the query handed to
// them), each under its printer form.
class CupomTermicoDocumento : public CupomFiscal, public ::testing::WithParamInterface<const char*> {};

TEST_P(CupomTermicoDocumento, PagaAsLinhasDoDocumento) {
  Preparar(QLatin1String(GetParam()));
  Sql("create table pagamentos (formapagamento varchar(30), valorprevisto double, valororiginal double)", Nome());
  Sql("insert into pagamentos values ('DINHEIRO',15,15),('VISA',5,5),('VALE',0,0)", Nome());
  Sql("insert into formapag values ('DINHEIRO','Dinheiro'),('VISA','Cartao')", Nome());
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(1, {"1", "ITEM", "01", 1, 20.0, ""})) << Roteiro.Textos().toStdString();
  TotalVenda = 20;
  ASSERT_TRUE(camada->FecharCupom("000123", QString(), QString(), {}, "venda", nullptr,
                                  "select formapagamento,valorprevisto,valororiginal from pagamentos", QString(), "0"))
      << Roteiro.Textos().toStdString();
  TEcfEmulada& e = EcfEmulada();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(e.PagoNaForma("Dinheiro"), 1500);
  EXPECT_EQ(e.PagoNaForma("Cartao"), 500);
}

INSTANTIATE_TEST_SUITE_P(Termicas, CupomTermicoDocumento, ::testing::Values("Epson TM-T81FII", "Elgin FIT"));

}  // namespace
