// The fiscal coupon of the register on an emulated Bematech printer: open,
// items, item cancellation, the closing with payments and footer, and the
// printer's faults on the way.
#include "cupom_fiscal_teste.h"

namespace {

TEST_F(CupomFiscal, VendaDeTresItensPagaComTroco) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(camada->AbrirCupom(QStringLiteral("MARIA"), QStringLiteral("S")));
  EXPECT_TRUE(CupomMarcadoAberto());
  // The consumer of exactly that name (not "MARIA CLARA"), with CPF and name.
  EXPECT_EQ(Chamadas("AbreCupomMFD"), QStringList{"AbreCupomMFD:12345678909|MARIA|"});
  EXPECT_TRUE(EcfEmulada().Fita().join('\n').contains("Nome: MARIA"));
  EXPECT_EQ(Valor("select ultimavenda from configgrl", Nome()), "");

  const ItemVenda itens[] = {{"7891000100103", "ARROZ 5KG", "01", 2, 10.0, ""},
                             {"78910001001039", "QUEIJO MINAS", "00", 0.75, 40.0, ""},
                             {"7891000100110", "CAFE 500G", "01", 1, 30.0, ""}};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Vender(i + 1, itens[i])) << Roteiro.Textos().toStdString();
    EXPECT_EQ(e.TotalCupom(), TotalItens()) << i;
    // The rates are read once per coupon.
    if (i == 0) Sql("update tributo set codigofiscal='1200' where codigo='01'", Nome());
  }
  const QStringList vendas = Chamadas("VendeItem");
  ASSERT_EQ(vendas.size(), 3);
  EXPECT_EQ(vendas[0].split('|')[4], "2000");
  EXPECT_EQ(vendas[0].split('|')[2], "1700");
  EXPECT_EQ(vendas[1].split('|')[4], "750");
  EXPECT_EQ(vendas[1].split('|')[2], "II");  // empty tax code
  EXPECT_EQ(vendas[2].split('|')[2], "1700");
  EXPECT_EQ(vendas[1].section(':', 1).split('|')[0], "7891000100103");  // cut to 13
  EXPECT_TRUE(Roteiro.Mostrou("Tamanho do código maior que o suportado"));
  EXPECT_EQ(Chamadas("UsaUnidadeMedida").size(), 3);

  Pagamentos(100, 20, "Cartao");
  TotalVenda = 80;
  ASSERT_TRUE(Fechar()) << Roteiro.Textos().toStdString();
  const QStringList pagos = Chamadas("EfetuaFormaPagamento");
  ASSERT_EQ(pagos.size(), 2);
  EXPECT_EQ(pagos[0], "EfetuaFormaPagamento:Cartao|20,00");
  EXPECT_EQ(pagos[1], "EfetuaFormaPagamento:Dinheiro|100,00");
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(e.Fita().join('\n').contains("TROCO R$ 40,00"));

  const QString coo = QStringLiteral("%1").arg(e.Coo(), 6, 10, QLatin1Char('0'));
  EXPECT_EQ(Valor("select cupomfiscal from venda where numero='000123'", Nome()), coo);
  EXPECT_EQ(Valor("select ultimavenda from configgrl", Nome()), "000123");
  EXPECT_FALSE(CupomMarcadoAberto());
  EXPECT_EQ(e.GrandeTotal(), 8000);
  EXPECT_EQ(e.GrandeTotal(), TotalItens());
  const QString gt = TFormProceda::DecodificaTexto(TGrImpFiscal::LerIni(
      QDir(Proceda->PastaPrograma()).filePath("IdentificaGT.ini"), "PAF", "GRANDETOTAL"));
  EXPECT_EQ(gt.toLongLong(), e.GrandeTotal());
}

// The footer names the captured pre-sale and the sale apart, each readable.
TEST_F(CupomFiscal, RodapeSeparaAPreVendaDaVenda) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  NumeroPreVendaCapturada = QStringLiteral("PV0000000001");
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(1, {"7891000100103", "ARROZ 5KG", "01", 1, 10.0, ""})) << Roteiro.Textos().toStdString();
  Pagamentos(10, 0, QString());
  TotalVenda = 10;
  ASSERT_TRUE(Fechar()) << Roteiro.Textos().toStdString();
  NumeroPreVendaCapturada.clear();
  const QString rodape = Chamadas("TerminaFechamentoCupom").value(0);
  const QString venda = Proceda->LastBuy.Text;
  ASSERT_FALSE(venda.isEmpty());
  EXPECT_TRUE(rodape.contains("PV0000000001 " + venda)) << rodape.toStdString();
  EXPECT_FALSE(rodape.contains("PV0000000001" + venda)) << rodape.toStdString();
}

TEST_F(CupomFiscal, RetornoYancoCodigosEStatus) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TYancoImp* yanco = camada->YancoImp();
  ASSERT_NE(yanco, nullptr);
  EcfEmulada().DefinirPapel(TPapelEcf::Acabou);  // ST1 = 128 + 64
  EXPECT_TRUE(yanco->RetornoYanco(1));
  ASSERT_FALSE(Roteiro.Mensagens().empty());
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, Fim do Papel !\rPouco Papel !\r");
  EcfEmulada().DefinirPapel(TPapelEcf::Ok);

  const struct {
    int codigo;
    const char* texto;
  } casos[] = {{-24, "Forma de pagamento não programada !!!"},
               {-9, "Erro ao fechar a porta  de comunicação !"},
               {-77, "Erro desconhecido ou ECF desligado"}};
  for (const auto& c : casos) {
    EXPECT_FALSE(yanco->RetornoYanco(c.codigo));
    EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, " + QString::fromUtf8(c.texto));
    EXPECT_EQ(RetornoBematech, c.codigo);
  }
}

TEST(LinhaMinasLegal, QuarentaEOitoColunas) {
  const QString l = MontarLinhaMinasLegal(QStringLiteral("11.222.333/0001-81"), QDate(2026, 12, 12), 1234.5);
  EXPECT_EQ(l, QStringLiteral("Minas Legal:11222333000181 12122026 1.234,50    "));
  EXPECT_EQ(l.size(), 48);
}

TEST_F(CupomFiscal, PosicaoCancelamentoEItemR) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  // Written out of order: the coupon's order is that of the record numbers.
  const int recnos[] = {50, 10, 40, 20, 30};
  for (int r : recnos) Sql(QStringLiteral("insert into itbalcao (recno) values (%1)").arg(r), Nome());
  QString posicao;
  camada->NumeroItemCupom("30", "3", QString(), posicao, "select recno from itbalcao");
  EXPECT_EQ(posicao, "003");
  camada->NumeroItemCupom("99", "3", QString(), posicao, "select recno from itbalcao");
  EXPECT_TRUE(posicao.isEmpty());
  Sql("delete from itbalcao", Nome());

  for (int r = 10; r <= 50; r += 10) ASSERT_TRUE(Vender(r, {"123", "ITEM", "01", 1, r / 10.0, ""}));
  camada->NumeroItemCupom("30", "3", QString(), posicao, "select recno from itbalcao");
  TConsulta itens(&Proceda->VarnelLocal);
  itens.SetSQL("select * from itbalcao where recno=30");
  itens.Open();
  camada->CancelaItem(itens, posicao, QString(), "30", nullptr, nullptr);
  EXPECT_EQ(Chamadas("CancelaItemGenerico"), QStringList{"CancelaItemGenerico:003"});
  EXPECT_EQ(Valor("select imprimiu from itbalcao where recno=30", Nome()), "E");
  EXPECT_TRUE(e.Itens()[2].Cancelado);
  EXPECT_EQ(e.TotalCupom(), TotalItens());

  // A second cancel of the same position is refused by the printer: the
  // row is not marked again, the user is told.
  Sql("update itbalcao set imprimiu='S' where recno=30", Nome());
  itens.Open();
  camada->CancelaItem(itens, posicao, QString(), "30", nullptr, nullptr);
  EXPECT_EQ(Valor("select imprimiu from itbalcao where recno=30", Nome()), "S");
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível cancelar o item"));
  Sql("update itbalcao set imprimiu='E' where recno=30", Nome());

  // An item of type "R" is printed and cancelled at once, at its position.
  ASSERT_TRUE(Vender(60, {"456", "BRINDE", "01", 1, 5.0, "R"}));
  EXPECT_EQ(Chamadas("CancelaItemGenerico").last(), "CancelaItemGenerico:006");
  EXPECT_TRUE(e.Itens().last().Cancelado);
  EXPECT_EQ(e.TotalCupom(), TotalItens());
}

// The first-generation MP-20 FI models sell through the Bematech driver:
// the older opening command, no unit of measure, the closing.
class CupomFiscalMp20 : public CupomFiscal, public ::testing::WithParamInterface<const char*> {};

TEST_P(CupomFiscalMp20, AbreVendeEFecha) {
  Preparar(QLatin1String(GetParam()));
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Chamadas("AbreCupom").size(), 1);
  ASSERT_TRUE(Vender(1, {"123", "ITEM", "01", 1, 7.0, ""})) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Chamadas("UsaUnidadeMedida").isEmpty());
  Pagamentos(7, 0, QString());
  TotalVenda = 7;
  ASSERT_TRUE(Fechar()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.Coo());
  EXPECT_EQ(e.GrandeTotal(), 700);
}

INSTANTIATE_TEST_SUITE_P(Modelos, CupomFiscalMp20,
                         ::testing::Values("Bematech - MP20-FI", "Bematech - MP20-FI 2"));

// The only item of the sale removed with a rights key: the open coupon is
// cancelled on the printer (released by the supervisor) with the terminal's
// pending items, and no item cancel follows it.
TEST_F(CupomFiscal, UnicoItemCancelaOCupomAberto) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  QStringList liberacoes;
  const auto liberacaoAnterior = Vizinhos().LiberacaoAutorizacao;
  Vizinhos().LiberacaoAutorizacao = [&](const QString& titulo, const QString& funcao, const QString&, bool, int, double,
                                        const QString&) {
    liberacoes << titulo + QLatin1Char('|') + funcao;
    return true;
  };
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(1, {"123", "ITEM", "01", 1, 7.0, ""}));
  TConsulta itens(&Proceda->VarnelLocal);
  itens.SetSQL("select * from itbalcao where recno=1");
  itens.Open();
  camada->CancelaItem(itens, "001", "CaixaExcluirItem", "1", nullptr, nullptr);
  Vizinhos().LiberacaoAutorizacao = liberacaoAnterior;
  EXPECT_EQ(liberacoes, QStringList{"Cancela Cupom Aberto|CaixaCancelaCupomAberto"});
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(e.Fita().contains("CUPOM CANCELADO"));
  EXPECT_TRUE(Chamadas("CancelaItemGenerico").isEmpty());
  EXPECT_EQ(Valor("select count(*) from itbalcao", Nome()), "0");
  EXPECT_FALSE(CupomMarcadoAberto());
}

TEST_F(CupomFiscal, FalhasDaImpressoraNoCaminho) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(camada->AbrirCupom(QStringLiteral("MARIA"), QString()));
  ASSERT_TRUE(Vender(1, {"123", "ITEM UM", "01", 1, 30.0, ""}));
  // Paper out at the second item: not printed, the coupon stays with one.
  e.DefinirPapel(TPapelEcf::Acabou);
  EXPECT_FALSE(Vender(2, {"124", "ITEM DOIS", "01", 1, 10.0, ""}));
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível Lançar o item"));
  EXPECT_TRUE(e.CupomAberto());
  EXPECT_EQ(e.Itens().size(), 1);
  Sql("delete from itbalcao where recno=2", Nome());
  EXPECT_EQ(e.TotalCupom(), TotalItens());
  e.DefinirPapel(TPapelEcf::Ok);

  // No answer at the closing: false, no coupon number, the marker stays.
  Pagamentos(30, 0, QString());
  TotalVenda = 30;
  e.DefinirSemResposta(true);
  EXPECT_FALSE(Fechar());
  e.DefinirSemResposta(false);
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()), "");
  EXPECT_TRUE(CupomMarcadoAberto());
  EXPECT_TRUE(e.CupomAberto());

  // Switched off and on: the open coupon is still there and closes.
  e.Religar();
  EXPECT_TRUE(e.CupomAberto());
  EXPECT_EQ(e.Itens().size(), 1);
  ASSERT_TRUE(Fechar()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_FALSE(CupomMarcadoAberto());
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.Coo());
  EXPECT_EQ(e.GrandeTotal(), TotalItens());
}

TEST_F(CupomFiscal, PagamentosIlegiveisRecusamOFechamento) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(1, {"123", "ITEM", "01", 1, 30.0, ""}));
  // No sale header row: nothing of an earlier coupon may be paid.
  Sql("delete from cfbalcao", Nome());
  EXPECT_FALSE(Fechar());
  EXPECT_TRUE(Chamadas("EfetuaFormaPagamento").isEmpty());
  EXPECT_TRUE(EcfEmulada().CupomAberto());
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()), "");
}

TEST_F(CupomFiscal, YancoRodapeDe42ColunasEFormaDeTroca) {
  Preparar(QStringLiteral("Yanco 8000"));
  TEcfEmulada& e = EcfEmulada();
  e.Conectar("Emul");
  for (int i = 1; i <= 11; ++i) ASSERT_TRUE(e.ProgramarAliquota(QString::number(2000 + i)));
  ASSERT_TRUE(e.ProgramarFormaPagamento("TROCA"));
  Md5ArquivoExecutaveis = QStringLiteral("0123456789abcdef0123456789abcdef");
  Fiscal01 = QStringLiteral("OBRIGADO PELA PREFERENCIA");
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  EXPECT_EQ(Chamadas("AbreCupom").size(), 1);
  ASSERT_TRUE(Vender(1, {"123", "ITEM", "00", 1, 25.0, ""})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Chamadas("VendeItem")[0].split('|')[2], "15");  // the Yanco's rate for an empty code

  // No payment forms, an exchange credit: the exchange form with the total.
  // A company of "MG": the state-programme line in the footer.
  Sql("update configgeral set siglaestado='MG'", Nome());
  Pagamentos(0, 0, QString());
  ValorTroca = 10;
  TotalVenda = 25;
  ASSERT_TRUE(camada->FecharCupom(QString(), "MARIA", "JOAO", {}, "venda", nullptr, QString(), QString(), "0"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Chamadas("EfetuaFormaPagamento"), QStringList{"EfetuaFormaPagamento:TROCA|25,00"});
  const QString rodape = Chamadas("TerminaFechamentoCupom")[0].mid(QStringLiteral("TerminaFechamentoCupom:").size());
  EXPECT_EQ(rodape.mid(0, 42), QString(42, ' '));  // no document line
  EXPECT_EQ(rodape.mid(42, 42), LinhaColunas("MD-5:0123456789abcdef0123456789abcdef", 42));
  const QDate hoje = QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy");
  EXPECT_EQ(rodape.mid(2 * 42, 42), LinhaColunas("Minas Legal:11222333000181 " + hoje.toString("ddMMyyyy") + " 25,00", 42));
  EXPECT_EQ(rodape.mid(4 * 42, 42), LinhaColunas(Fiscal01, 42));
  EXPECT_EQ(rodape.size(), 8 * 42 + 2 * 48);
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(e.GrandeTotal(), 2500);
}

}  // namespace

namespace {

TEST_F(CupomFiscal, DocumentoDoConsumidorNotaPaulista) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  Proceda->ListaConfigRede = {QStringLiteral("notafiscalpaulista")};
  PedirDocumentoConsumidor = [&](const QString& cliente) {
    Sql("insert into cfbalcao (cliente,cpf) values ('" + cliente + "','52998224725')", Nome());
  };
  // "SIM": the name and CPF of the consumer-document window.
  Roteiro.Responder("SIM");
  ASSERT_TRUE(camada->AbrirCupom(QStringLiteral("MARIA CLARA"), QStringLiteral("S")));
  EXPECT_TRUE(Roteiro.Mostrou("deseja informar CPF do consumidor para Nota Fiscal Paulista ?"));
  EXPECT_EQ(Chamadas("AbreCupomMFD"), QStringList{"AbreCupomMFD:52998224725|MARIA CLARA|"});
  ASSERT_TRUE(EcfEmulada().CancelarCupom());

  // "NAO": the registered customer's CNPJ (the CPF only when it is blank).
  Roteiro.Responder("NAO");
  ASSERT_TRUE(camada->AbrirCupom(QStringLiteral("MARIA CLARA"), QStringLiteral("S")));
  EXPECT_EQ(Chamadas("AbreCupomMFD").last(), "AbreCupomMFD:11222333000181|MARIA CLARA|");
  PedirDocumentoConsumidor = nullptr;
}

}  // namespace
