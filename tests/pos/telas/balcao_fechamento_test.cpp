// A sale closed at the register offscreen, in the PAF edition with the
// emulated printer and the scripted TEF client: three items typed (an
// EAN-13 barcode, "*2" and a code, a Filizola scale label), part cash and
// part card; the journal, the recorded sale, its stock, cash, PAF and
// ledger rows, the delivery receipt. A coupon the printer did not
// close records nothing. The same sale with the closing killed at every
// statement of its recording: the next opening records it exactly once,
// with no second coupon and no second card transaction. The closing killed
// before and after every statement the database client library sends from
// the confirmation on, for the card sale and for a cash sale: after the
// reopening the coupon closed and the sale is recorded once (its card
// confirmed), or the coupon is still open, nothing is recorded and the card
// is reversed. The change panel's OK and its receipt.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QToolButton>
#include <functional>

#include "../caixa_teste.h"
#include "../morte_no_comando.h"
#include "../venda_caixa_teste.h"
#include "support/cupons_jornal.h"
#include "support/teclas_teste.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "payment/telas/gr_tef.h"
#include "payment/telas/tef_teste.h"
#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "platform/tef_cliente_emulado.h"
#include "platform/tef_troca.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/gravacao_venda.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/dinheiro_venda.h"
#include "shared/integridade_registro.h"
#include "shared/vizinhos.h"

namespace {

const char* const kModelo = "Bematech - MP4000 TH FI";

// The TEF exchange of the terminal: the scripted client's folders in the
// program folder, no pauses.
void PrepararTef(const QString& pasta) {
  AjustarTefDeTeste(QDir(pasta).filePath("troca"));
  // The client here always runs: a pass it takes late on a loaded machine
  // (its folder on a disk busy with other servers' writes) is waited for,
  // never taken for a manager that is not running.
  AjustesTef().LimiteGerenciadorMs = 15000;
  TipoTef = QStringLiteral("Discado");
  ViaTef = 1;
  LigarRecuperacaoTef();
}

// The session of the terminal that sells (the test and its child process).
void PrepararSessaoBalcao(TFormProceda& p) {
  p.ApelidoUsuario.Text = QStringLiteral("ANA");
  p.NumeroCaixa.Text = QStringLiteral("07");
  p.MultiEmpresa.Text = QStringLiteral("N");
  p.DesligadoAnormal.Text = QStringLiteral("N");
  p.EmpresaPadrao.Text.clear();
  p.VersaoEspecial.Text = QStringLiteral("PAF");
  p.DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
  p.DataHoraDisplay.Text = QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss");
  p.NomeEmpresa.Text = QStringLiteral("MERCADO SÃO JOSÉ");
  p.ListaConfigLocal = QStringList{"lancarautomatico"};
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  ExisteSerie = false;
  CodigoFilizola = QStringLiteral("2");
  EsperaItemCupomMs = EsperaDataHoraMs = 0;
  CartaoPrincipal.clear();
}

class FechamentoTeste : public TesteCaixa {
 protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    for (auto cria :
         {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaContador, &TGenericoDb::CriaVendedor,
          &TGenericoDb::CriaRecPag, &TGenericoDb::CriaSincronia, &TGenericoDb::CriaCaixaPaf, &TGenericoDb::CriaKitPrima,
          &TGenericoDb::CriaGrade, &TGenericoDb::CriaEstoqueReferencia, &TGenericoDb::CriaKit, &TGenericoDb::CriaDolar})
      (Db.get()->*cria)(nullptr);
    Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)");
    Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
    Local("update formapag set codigoformapagamento='Cartao',tefredecartao='REDECARD' where descricao='VISA'");
    Produto("100", "ACHOCOLATADO", 10, "codigofornecedor='7891000315507'");
    Produto("00123", "ARROZ", 10);
    Produto("20012", "QUEIJO KG", 4.99, "pesavel='S'");
    ComImpressoraFiscal(true, Modelo());
    PrepararSessaoBalcao(*Proceda);
    PrepararTef(Proceda->PastaPrograma());
    cliente = std::make_unique<TClienteTefEmulado>(AjustesTef().Raiz);
    cliente->Iniciar(2);
    TGravacaoVenda::AntesDoPasso = {};
  }
  void TearDown() override {
    TGravacaoVenda::AntesDoPasso = {};
    cliente.reset();
    FecharCaixa();
    VerificarCancelamentoTef = nullptr;
    LimparVendaTef = nullptr;
    TipoTef.clear();
    ViaTef = 0;
    AjustesTef() = TAjustesTef{};
    CodigoFilizola.clear();
    TesteCaixa::TearDown();
  }
  double N(const QString& sql) { return V(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
  QList<TRequisicaoTef> Pedidos(const QString& tipo) const { return PedidosTef(*cliente, tipo); }
  // What the database holds of one recorded sale.
  void VendaGravadaUmaVez(const QString& contexto) {
    SCOPED_TRACE(contexto.toStdString());
    ConferirVendaGravada([this](const QString& sql) { return V(sql); });
  }

  // The terminal's printer model.
  virtual QString Modelo() const { return QLatin1String(kModelo); }

  // The databases, printer and TEF folders back to the three items about
  // to be sold on a new printer.
  void Semear() {
    for (const char* t : {"venda", "vendadet", "recpag", "caixa", "caixapaf", "itbalcao", "sincronia"})
      Local(QStringLiteral("delete from ") + t);
    Local("update estoque set saldo=100");
    Local("update configgrl set ultimavenda=''");
    Local("update cfbalcao set numero='',coo='',cupomfechado='',fechamento=''");
    GrImpFiscal = nullptr;
    camada.reset();
    EcfEmulada().UsarArquivo(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
    EcfEmulada().Zerar();
    QFile::remove(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
    PrepararImpressoraDeTeste(Modelo(), Proceda->PastaPrograma());
    EcfEmulada().Conectar("Emul");
    QDir(AjustesTef().Raiz).removeRecursively();
    for (const char* f : {"intpos.999", "result.001"}) QFile::remove(QDir(Proceda->PastaPrograma()).filePath(f));
  }

  std::unique_ptr<TClienteTefEmulado> cliente;
};

TEST_F(FechamentoTeste, VendaComDinheiroECartao) {
  // The delivery receipt goes to the default printer, a file here.
  Proceda->ListaConfigLocal = QStringList{"imprimirdelivery", "lancarautomatico"};
  QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
  ini.setValue("impressoras/BALCAO", "balcao.prn");
  ini.setValue("windows/device", "BALCAO,ARQUIVO,x");
  ini.sync();
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(VenderTresItens(b)) << Roteiro.Textos().toStdString();

  // One coupon with its three items and two payments, one linked receipt
  // with the card's lines, the card confirmed after it was printed.
  ConferirCupomEVinculado(EcfEmulada());
  EXPECT_EQ(Pedidos("CRT").size(), 1);
  EXPECT_EQ(Pedidos("CRT")[0].Campo("003"), "1123");
  EXPECT_EQ(Pedidos("CNF").size(), 1);

  VendaGravadaUmaVez("venda");
  EXPECT_FALSE(V("select cupomfiscal from venda").isEmpty());
  EXPECT_FALSE(QFile::exists(ArquivoMarcaCupom()));
  // The delivery receipt, 48 columns, each line ended by LF CR.
  QFile f(QDir(SistemaImpressao::Pasta()).filePath("balcao.prn"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> linhas = f.readAll().split('\n');
  ASSERT_GE(linhas.size(), 42);
  EXPECT_EQ(linhas[3], "\r\x14" + QByteArray(16, ' ') + "MERCADO SAO JOSE");
  EXPECT_EQ(linhas[7], "\r                D E L I V E R Y                 ");
  EXPECT_EQ(linhas[11], "\rNumero :" + V("select numero from venda").toLatin1());
  EXPECT_EQ(linhas[22], "\r1    ACHOCOLATADO" + QByteArray(28, ' '));
  EXPECT_EQ(linhas[24], "\r0,247 QUEIJO KG" + QByteArray(31, ' '));
  // The register is free for the next sale.
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
  EXPECT_FALSE(b->PnForma->isVisible());
}

// The closing on a register with a fiscal printer in the PAF edition on a
// workstation of a central server: the register's tables on its own
// database, the network one keeping none of them (and no payment forms).
// The card's network is read on the register's own forms: the card is
// asked for, printed and confirmed, and the sale recorded on the network
// database once.
class FechamentoNaEstacao : public FechamentoTeste {
 protected:
  void SetUp() override {
    FechamentoTeste::SetUp();
    if (HasFatalFailure()) return;
    BancoLocalAParte();
    for (const char* t : {"cfbalcao", "itbalcao", "configgrl", "tributo", "formapag"}) {
      Sql(QStringLiteral("create table `%1`.%3 like `%2`.%3").arg(BancoLocal(), Nome(), QLatin1String(t)));
      Sql(QStringLiteral("insert into `%1`.%3 select * from `%2`.%3").arg(BancoLocal(), Nome(), QLatin1String(t)));
      Sql(QStringLiteral("drop table `%1`.%2").arg(Nome(), QLatin1String(t)));
    }
  }
};

TEST_F(FechamentoNaEstacao, CartaoPelaRedeDaFormaDoCaixa) {
  ASSERT_EQ(ConexaoFormaPagamento, &Proceda->VarnelLocal);
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(VenderTresItens(b)) << Roteiro.Textos().toStdString();
  ConferirCupomEVinculado(EcfEmulada());
  ASSERT_EQ(Pedidos("CRT").size(), 1);
  EXPECT_EQ(Pedidos("CRT")[0].Campo("003"), "1123");
  EXPECT_EQ(Pedidos("CNF").size(), 1);
  // Each table read where it is kept.
  ConferirVendaGravada([this](const QString& sql) {
    static const QRegularExpression doCaixa(QStringLiteral("\\b(cfbalcao|itbalcao|configgrl|tributo|formapag)\\b"));
    return sql.contains(doCaixa) ? Valor(sql, BancoLocal()) : V(sql);
  });
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
}

// The same sale on the Daruma, Sweda, Epson, Elgin FIT and Urano FIT
// printers: one coupon and one linked receipt, the sale recorded with the
// coupon's number and every counter of its PAF cash rows; then a cash sale
// whose coupon the last-coupon key cancels on the printer.
class FechamentoMarca : public FechamentoTeste, public ::testing::WithParamInterface<const char*> {
 protected:
  QString Modelo() const override { return QLatin1String(GetParam()); }
};

TEST_P(FechamentoMarca, VendaComDinheiroECartaoECancelamento) {
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(VenderTresItens(b)) << Roteiro.Textos().toStdString();
  TEcfEmulada& e = EcfEmulada();
  ConferirCupomEVinculado(e);
  VendaGravadaUmaVez("venda");
  EXPECT_EQ(V("select cupomfiscal from venda").toInt(), e.CooUltimoCupom());
  EXPECT_EQ(V("select count(*) from caixapaf where coalesce(coo,'')<>'' and coalesce(ccf,'')<>'' and "
              "coalesce(gnf,'')<>'' and coalesce(grg,'')<>'' and coalesce(cdc,'')<>''"),
            "2");
  EXPECT_FALSE(QFile::exists(ArquivoMarcaCupom()));

  // A cash sale, then its coupon cancelled from the last-coupon key.
  DigitarNoCaixa(b, "00123");
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  b->Valor[1]->setText("10,00");
  ASSERT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
  const qint64 gt = e.GrandeTotal();
  ASSERT_EQ(gt, 3123 + 1000);
  // The key's sale: the terminal's last one.
  Proceda->LastBuy.Text = V("select ultimavenda from configgrl");
  try {
    GrImpFiscal->CancelaFiscalClick(nullptr);
  } catch (const EAbort&) {
  }
  EXPECT_TRUE(e.Chamadas.join(',').contains("CancelarCupom")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(e.Fita().join('\n').contains("CUPOM FISCAL CANCELADO")) << e.Fita().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Marcas, FechamentoMarca,
                         ::testing::Values("Daruma FS600", "Sweda IF ST200", "Epson TM-T81FII", "Elgin FIT",
                                           "Urano FIT"));

TEST_F(FechamentoTeste, CupomQueNaoFechouNaoGravaNada) {
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // The printer stops answering at the close.
  DigitarNoCaixa(b, "*2");
  DigitarNoCaixa(b, "00123");
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  b->Valor[1]->setText("20,00");
  EcfEmulada().DefinirSemResposta(true);
  b->ExecutarPagamentoClick();
  EcfEmulada().DefinirSemResposta(false);
  EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal não foi fechado")) << Roteiro.Textos().toStdString();
  for (const char* t : {"venda", "vendadet", "caixa", "caixapaf", "recpag"})
    EXPECT_EQ(V(QStringLiteral("select count(*) from ") + t), "0") << t;
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00123'"), 100);
  EXPECT_EQ(V("select count(*) from itbalcao"), "1");
  EXPECT_EQ(V("select coalesce(cupomfechado,'') from cfbalcao"), "");
}

// Part of the sale paid with the customer's loyalty bonus. A bonus short of
// that part is refused before the printer closes the coupon: the sale stays
// on the screen with its coupon open, nothing recorded and no bonus spent,
// the loyalty line has the keys. With bonus enough the same coupon closes,
// the sale is recorded and its part of the bonus spent.
TEST_F(FechamentoTeste, BonusDeFidelidadeCurtoRecusadoAntesDoCupom) {
  const auto config = qScopeGuard([antes = ConfigDinheiro().FormaPagamentoFidelidade] {
    ConfigDinheiro().FormaPagamentoFidelidade = antes;
  });
  ConfigDinheiro().FormaPagamentoFidelidade = QStringLiteral("FIDELIDADE");
  Db->CriaClienteFidelidade(nullptr);
  Local("insert into formapag (descricao,codigoformapagamento) values ('FIDELIDADE','Dinheiro')");
  Local("insert into clientefidelidade (fantasia,valorbonus,valorutilizado,dataprocessado) values "
        "('CONSUMIDOR',5,0,current_date)");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  DigitarNoCaixa(b, "*2");
  DigitarNoCaixa(b, "00123");
  const auto pagar = [&] {
    b->ComoPagarClick();
    ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    b->Valor[1]->setText("12,00");
    b->Forma[2]->setCurrentIndex(b->Forma[2]->findText("FIDELIDADE"));
    ASSERT_EQ(b->Forma[2]->currentText(), "FIDELIDADE");
    b->Valor[2]->setText("8,00");
  };
  pagar();
  ASSERT_FALSE(HasFatalFailure());
  b->ExecutarPagamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor solicitado [8,00] do cliente [ CONSUMIDOR ] é maior que o bônus disponível"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(EcfEmulada().CupomAberto());
  for (const char* t : {"venda", "vendadet", "caixa", "caixapaf", "recpag"})
    EXPECT_EQ(V(QStringLiteral("select count(*) from ") + t), "0") << t;
  EXPECT_EQ(V("select format(valorutilizado,2) from clientefidelidade"), "0.00");
  EXPECT_EQ(V("select count(*) from itbalcao"), "1");
  EXPECT_TRUE(b->PnForma->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), b->Forma[2]);
  EXPECT_TRUE(b->ExecutarPagamentoNormal->isEnabled());

  // The customer earns more: the same coupon closes, the bonus spent.
  Local("update clientefidelidade set valorbonus=10");
  Roteiro.Limpar();
  pagar();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(EcfEmulada().CupomAberto());
  EXPECT_EQ(V("select concat_ws('|',format(total,2),format(valorfidelidade,2)) from venda"), "20.00|8.00");
  EXPECT_EQ(V("select format(valorutilizado,2) from clientefidelidade"), "8.00");
  EXPECT_EQ(V("select group_concat(concat(formapagamento,' ',format(valor,2)) order by recno) from caixa where "
              "numerodocumento='PRODUTO'"),
            "DINHEIRO 12.00,FIDELIDADE 8.00");
}

// A cashier who types the payment at once: F5, the cash and F2 come while
// the printer still prints the sale's first item (handled as the register
// lets the screen breathe after the printer's answer). The item goes on the
// coupon once, the coupon closes paid (50,00 for its 10,00) and the sale is
// recorded; the next sales, typed at the same pace, too. The item typed or
// chosen from the product list (F2); either way the change's OK has the
// keys once the item's entry is over, and Enter there frees the register.
// F5 alone typed meanwhile leaves the keys on the cash line, for the amount
// typed next.
TEST_F(FechamentoTeste, PagamentoDigitadoEnquantoOItemImprime) {
  const auto ganchos = qScopeGuard([antes = GanchosDosItens()] { GanchosDosItens() = antes; });
  GanchosDosItens().ListaProdutos = [](QWidget*, const QString&, const QString&, const QString&, bool) {
    FormProceda->Produto.Text = QStringLiteral("00123");
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->activateWindow();
  const struct {
    const char* Como;
    std::function<void()> Lancar;
    bool Confirmado;  // F2 typed meanwhile too
  } vendas[] = {
      {"typed", [&] { DigitarNoCaixa(b, "00123"); }, true},
      {"from the product list", [&] { TeclaTeste(b->DEntrada, Qt::Key_F2); }, true},
      {"typed, F5 alone meanwhile", [&] { DigitarNoCaixa(b, "00123"); }, false},
  };
  int venda = 0;
  for (const auto& v : vendas) {
    SCOPED_TRACE(v.Como);
    ++venda;
    const int chamadas = int(EcfEmulada().Chamadas.size());
    bool pago = false, fechou = false;
    std::function<void()> pagar = [&] {
      if (!EcfEmulada().CupomAberto() || EcfEmulada().Itens().isEmpty()) {
        QMetaObject::invokeMethod(b, pagar, Qt::QueuedConnection);
        return;
      }
      pago = true;
      b->ComoPagarClick();
      if (!b->PnForma->isVisible() || !v.Confirmado) return;
      b->Valor[1]->setText("50,00");
      fechou = b->ExecutarPagamentoClick();
    };
    QMetaObject::invokeMethod(b, pagar, Qt::QueuedConnection);
    v.Lancar();
    QCoreApplication::processEvents();
    ASSERT_TRUE(pago);
    if (!v.Confirmado) {
      ASSERT_TRUE(b->PnForma->isVisible());
      ASSERT_EQ(QApplication::focusWidget(), b->Valor[1]);
      b->Valor[1]->setText("50,00");
      fechou = b->ExecutarPagamentoClick();
    }
    EXPECT_TRUE(fechou) << Roteiro.Textos().toStdString();
    const QStringList desta = EcfEmulada().Chamadas.mid(chamadas);
    EXPECT_EQ(desta.filter(QRegularExpression("^VenderItem:")).size(), 1) << desta.join(",").toStdString();
    EXPECT_TRUE(desta.contains("TerminarFechamento")) << desta.join(",").toStdString();
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(total),2)) from venda"),
              QStringLiteral("%1|%2").arg(venda).arg(venda * 10).append(".00"));
    EXPECT_EQ(V("select count(*) from vendadet"), QString::number(venda));
    EXPECT_EQ(V("select count(*) from itbalcao"), "0");
    ASSERT_TRUE(b->PnTroco->isVisible());
    EXPECT_EQ(TextoTroco, "40,00");
    EXPECT_EQ(QApplication::focusWidget(), b->TrocoOk);
    TeclaTeste(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(b->PnTroco->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), b->DEntrada);
  }
}

// Cash typed short and left (the rest goes to line 2, with no form), then
// corrected and confirmed from the cash field: F2 reads the cash as left,
// line 2 back to 0,00, and the first F2 closes the sale, paid in cash.
TEST_F(FechamentoTeste, DinheiroCorrigidoFechaNoPrimeiroF2) {
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->activateWindow();
  QApplication::setActiveWindow(b);
  int venda = 0;
  for (const char* dinheiro : {"20,00", "10,00"}) {
    SCOPED_TRACE(dinheiro);
    ++venda;
    DigitarNoCaixa(b, "00123");
    b->ComoPagarClick();
    ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    b->Valor[1]->setFocus();
    b->Valor[1]->setText("4,00");
    b->Valor[2]->setFocus();
    ASSERT_EQ(V("select concat(format(pagamento1,2),'/',format(pagamento2,2)) from cfbalcao"), "4.00/6.00");
    b->Valor[1]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), b->Valor[1]);
    b->Valor[1]->setText(dinheiro);
    Roteiro.Limpar();
    EXPECT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(total),2)) from venda"),
              QStringLiteral("%1|%2").arg(venda).arg(venda * 10).append(".00"));
    EXPECT_EQ(TextoTroco, venda == 1 ? "10,00" : "0,00");
    if (b->PnTroco->isVisible()) b->TrocoOkClick();
  }
  const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
  ASSERT_EQ(jornal.size(), 2);
  for (const TCupomJornal& c : jornal) EXPECT_EQ(c.Total, 1000);
}

// The printer refuses a command part-way through the closing and the coupon
// stays open on it with what it took. The card's payment refused after the
// cash: the card transaction is undone, the cashier asked, and the rest paid
// in cash closes the same coupon, recorded once with its payments adding up
// to its total. The footer refused: F2 again closes it without paying twice.
// A coupon refused part-way and cancelled: nothing recorded, the register
// free. Each time the next sale goes through on the same link.
TEST_F(FechamentoTeste, CupomRecusadoNoMeioDoPagamento) {
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  TEcfEmulada& e = EcfEmulada();

  // The card refused: the rest in cash.
  Roteiro.ResponderA("Deseja cancelar o cupom", "NAO");
  VenderTresItens(b, [&] { e.RecusarComando("Pagar:Cartao"); });
  EXPECT_TRUE(Roteiro.Mostrou("a impressora fiscal recusou a Forma de Pagamento 2 [Cartao]; o cupom continua aberto e "
                              "ela já recebeu Dinheiro 20,00"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal continua aberto na impressora, que já recebeu Dinheiro 20,00"));
  EXPECT_EQ(e.Estado(), TEstadoCupom::Pagando);
  EXPECT_EQ(e.PagoCupom(), 2000);
  EXPECT_EQ(V("select count(*) from venda"), "0");
  EXPECT_EQ(V("select coalesce(cupomfechado,'') from cfbalcao"), "");
  EXPECT_EQ(Pedidos("CRT").size(), 1);
  EXPECT_EQ(Pedidos("CNF").size(), 0);
  EXPECT_EQ(Pedidos("NCN").size(), 1);
  ASSERT_TRUE(b->PnForma->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), b->Forma[2]);
  b->Valor[1]->setText("31,23");
  b->Valor[2]->setText("0,00");
  ASSERT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.Ccf(), 1);
  EXPECT_EQ(e.Chamadas.filter("IniciarFechamento").size(), 1);
  EXPECT_EQ(e.Chamadas.filter("Pagar:").join(','), "Pagar:Dinheiro=20,00,Pagar:Cartao=11,23,Pagar:Dinheiro=11,23");
  EXPECT_EQ(e.PagoNaForma("Dinheiro"), 3123);
  EXPECT_EQ(e.GrandeTotal(), 3123);
  EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(total),2)) from venda"), "1|31.23");
  EXPECT_EQ(V("select cupomfiscal from venda").toInt(), e.CooUltimoCupom());
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,format(valor,2)) order by recno) from caixa"),
            "DINHEIRO|31.23");
  EXPECT_EQ(V("select format(sum(valor),2) from caixapaf"), "31.23");
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_EQ(Pedidos("CNF").size(), 0);

  // The footer refused: confirmed again.
  DigitarNoCaixa(b, "00123");
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  b->Valor[1]->setText("10,00");
  e.RecusarComando("TerminarFechamento");
  Roteiro.ResponderA("Deseja cancelar o cupom", "NAO");
  ASSERT_TRUE(b->ExecutarPagamentoClick());
  EXPECT_EQ(e.Estado(), TEstadoCupom::Rodape);
  EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal continua aberto na impressora, que já recebeu Dinheiro 10,00"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_EQ(QApplication::focusWidget(), b->Valor[1]);
  ASSERT_TRUE(b->ExecutarPagamentoClick());
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.Chamadas.filter("Pagar:Dinheiro=10,00").size(), 1);
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda"), "31.23,10.00");
  EXPECT_EQ(V("select format(sum(valor),2) from caixa"), "41.23");

  // Refused and cancelled.
  DigitarNoCaixa(b, "00123");
  b->ComoPagarClick();
  b->Valor[1]->setText("5,00");
  b->Forma[2]->setCurrentIndex(b->Forma[2]->findText("VISA"));
  b->Valor[2]->setText("5,00");
  b->Contagem[2]->setText(QDate::currentDate().toString("dd/MM/yyyy"));
  b->Parcelas[2]->setText("1");
  e.RecusarComando("Pagar:Cartao");
  Roteiro.ResponderA("Deseja cancelar o cupom", "SIM");
  // The cancel is released under its own right.
  const auto anterior = Vizinhos().LiberacaoAutorizacao;
  QStringList liberacoes;
  Vizinhos().LiberacaoAutorizacao = [&](const QString&, const QString& funcao, const QString&, bool, int, double,
                                        const QString&) {
    liberacoes << funcao;
    return true;
  };
  const int ccf = e.Ccf();
  ASSERT_TRUE(b->ExecutarPagamentoClick());
  Vizinhos().LiberacaoAutorizacao = anterior;
  EXPECT_EQ(liberacoes.join(','), "CaixaCancelaCupomAberto");
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(e.Fita().last().contains("CUPOM CANCELADO")) << e.Fita().join('\n').toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "2");
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_FALSE(b->PnForma->isVisible());
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
  EXPECT_EQ(e.GrandeTotal(), 3123 + 1000);

  // The next sale on the same link.
  DigitarNoCaixa(b, "00123");
  b->ComoPagarClick();
  b->Valor[1]->setText("10,00");
  ASSERT_TRUE(b->ExecutarPagamentoClick());
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.Ccf(), ccf + 1);
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda"), "31.23,10.00,10.00");
  EXPECT_EQ(V("select format(sum(valor),2) from caixa"), "51.23");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
}

TEST_F(FechamentoTeste, TrocoComComprovante) {
  Local("update formapag set tefredecartao='' where descricao='VISA'");
  QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
  ini.setValue("impressoras/BALCAO", "balcao.prn");
  ini.setValue("windows/device", "BALCAO,ARQUIVO,x");
  ini.sync();
  Proceda->ListaConfigLocal = QStringList{"caixaimprimetroco"};
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  DigitarNoCaixa(b, "00123");
  b->ComoPagarClick();
  b->Valor[1]->setText("50,00");
  ASSERT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(b->PnTroco->isVisible());
  EXPECT_EQ(TextoTroco, "40,00");
  // A cash sale: no change outflow, only the receipt.
  b->TrocoOkClick();
  EXPECT_FALSE(b->PnTroco->isVisible());
  EXPECT_EQ(V("select count(*) from caixa where formapagamento='( - ) Troco'"), "0");
  QFile f(QDir(SistemaImpressao::Pasta()).filePath("balcao.prn"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> linhas = f.readAll().split('\n');
  ASSERT_GE(linhas.size(), 19);
  EXPECT_EQ(linhas[4], QByteArray("\r" + QByteArray(15, ' ') + "MERCADO SAO JOSE"));
  EXPECT_EQ(linhas[9], QByteArray("\r\x0E Valor:R$ 40,00"));
  // Cash row of 10,00, clock time of the computer.
  EXPECT_EQ(V("select format(valor,2) from caixa where numerodocumento='PRODUTO'"), "10.00");
}

// --- every coupon equal to its sale ------------------------------------------------

// The sale the register stored last, as its coupon must show it.
TVendaGuardada VendaDoCaixa(const std::function<QString(const QString&)>& v) {
  return VendaGuardada(v, v("select numero from venda order by recno desc limit 1"));
}

// Five sales in a row at the register, each paid as a cashier pays them:
// cash, cash with change (0,85 kg at 59,90, which the printer programmed to
// round takes as 50,92), card through TEF, cash and card, and a discount on
// the sale. Each coupon of the journal equals the sale stored, to the
// centavo, and the discount is a line of its own.
TEST_F(FechamentoTeste, CincoVendasCadaCupomIgualASuaVenda) {
  MetodoAproximacao = QStringLiteral("A");
  ASSERT_TRUE(camada->InicializaImpressora());
  EXPECT_FALSE(EcfEmulada().Truncamento());
  Produto("30030", "QUEIJO FINO", 59.90, "pesavel='S'");
  Proceda->ListaConfigLocal = QStringList{"caixadescontototalvisivel", "lancarautomatico"};
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  const auto v = [this](const QString& sql) { return V(sql); };
  const auto pagar = [&](const QString& dinheiro, const QString& cartao = QString(),
                         const QString& desconto = QString()) {
    b->ComoPagarClick();
    if (!b->PnForma->isVisible()) return false;
    if (!desconto.isEmpty()) {
      b->DbDesconto->setText(desconto);
      b->DbDescontoExit();
    }
    b->Valor[1]->setText(dinheiro);
    if (!cartao.isEmpty()) {
      b->Forma[2]->setCurrentIndex(b->Forma[2]->findText("VISA"));
      b->Valor[2]->setText(cartao);
      b->Contagem[2]->setText(QDate::currentDate().toString("dd/MM/yyyy"));
      b->Parcelas[2]->setText("1");
    }
    TFormProceda::FocaControle(b->Valor[1]);
    TeclaTeste(b->Valor[1], Qt::Key_F2);
    return !b->PnForma->isVisible();
  };
  struct Venda {
    const char* nome;
    QStringList itens;
    QString dinheiro, cartao, desconto;
  };
  const Venda vendas[] = {
      {"dinheiro", {"00123"}, "10,00", "", ""},
      {"dinheiro com troco", {"*0,85", "30030"}, "60,00", "", ""},
      {"cartão", {"*2", "00123"}, "0,00", "20,00", ""},
      {"duas formas", {"7891000315507", "00123"}, "5,00", "15,00", ""},
      {"desconto", {"00123", "00123"}, "15,00", "", "5,00"},
  };
  int cupons = 0;
  for (const Venda& venda : vendas) {
    SCOPED_TRACE(venda.nome);
    for (const QString& item : venda.itens) DigitarNoCaixa(b, item);
    ASSERT_TRUE(pagar(venda.dinheiro, venda.cartao, venda.desconto)) << Roteiro.Textos().toStdString();
    b->TrocoOkClick();
    ++cupons;
    const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
    ASSERT_EQ(jornal.size(), cupons) << EcfEmulada().Fita().join('\n').toStdString();
    ConferirCupomComVenda(jornal.last(), VendaDoCaixa(v));
    EXPECT_EQ(V("select count(*) from venda"), QString::number(cupons));
    EXPECT_EQ(V("select cupomfiscal from venda order by recno desc limit 1").toInt(), jornal.last().Coo);
    EXPECT_FALSE(EcfEmulada().CupomAberto());
  }
  const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
  EXPECT_EQ(jornal[1].Itens.value(0).Total, 5092);
  EXPECT_EQ(jornal[1].Troco, 6000 - 5092);
  EXPECT_EQ(jornal[4].Desconto, 500);
  EXPECT_EQ(jornal[4].Total, 1500);
  EXPECT_EQ(V("select format(sum(desconto),2) from caixa where documento like '" +
              V("select numero from venda order by recno desc limit 1") + "-%'"),
            "5.00");
}

// The register with the counter window opened beside it: the counter names
// itself, its window resizes, and the register, taken back, still prints
// and records its second and third sales (the counter rewriting the
// program's module text changes nothing of the register's).
TEST_F(FechamentoTeste, CaixaComBalcaoAoLadoVendeSegundaETerceira) {
  Local("update formapag set tefredecartao='' where descricao='VISA'");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  const auto vender = [&](const QString& codigo, const QString& valor) {
    DigitarNoCaixa(b, codigo);
    b->ComoPagarClick();
    if (!b->PnForma->isVisible()) return false;
    b->Valor[1]->setText(valor);
    return b->ExecutarPagamentoClick();
  };
  ASSERT_TRUE(vender("00123", "10,00")) << Roteiro.Textos().toStdString();
  Variaveis->SistemaAtivo = QStringLiteral("Balcão");
  TCaixaBalcao* balcao = TCaixaBalcao::Abrir();
  ASSERT_NE(balcao, nullptr) << Roteiro.Textos().toStdString();
  balcao->resize(900, 700);
  balcao->resize(1024, 768);
  EXPECT_EQ(balcao->Sistema(), "Balcão");
  // The cashier goes back to the register.
  b->activateWindow();
  QApplication::setActiveWindow(b);
  QCoreApplication::processEvents();
  EXPECT_EQ(b->Sistema(), "Frente de Caixa");
  ASSERT_TRUE(vender("00123", "10,00")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(vender("7891000315507", "10,00")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "3");
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_EQ(EcfEmulada().Ccf(), 3);
  EXPECT_FALSE(EcfEmulada().CupomAberto());
  const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
  ASSERT_EQ(jornal.size(), 3);
  for (const TCupomJornal& c : jornal) EXPECT_EQ(c.Total, 1000);
  delete balcao;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // With the counter gone the register goes on with its own module.
  ASSERT_TRUE(vender("00123", "10,00")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "4");
}

// A coupon left open on the printer when the register stopped (items on
// it, nothing paid): the next opening cancels it and says so in one
// message, the items stay on the screen unprinted, and F2 prints them on a
// new coupon recorded once. F4 with no coupon open takes the terminal's
// items away without cancelling the last coupon, whose sale stays.
TEST_F(FechamentoTeste, CupomDeixadoAbertoCanceladoNaAbertura) {
  Local("update formapag set tefredecartao='' where descricao='VISA'");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  DigitarNoCaixa(b, "00123");
  DigitarNoCaixa(b, "7891000315507");
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(e.CupomAberto());
  ASSERT_EQ(e.Itens().size(), 2);
  // The program stops with the sale on the screen: its items stay in the
  // terminal's table, as a stop leaves them.
  Local("create table itbalcao_parado as select * from itbalcao");
  Proceda->DesligadoAnormal.Text = QStringLiteral("S");
  FecharCaixa();
  Local("insert into itbalcao select * from itbalcao_parado");
  Local("drop table itbalcao_parado");
  camada = std::make_unique<TGrImpFiscal>();
  GrImpFiscal = camada.get();
  ASSERT_TRUE(camada->InicializaImpressora());
  Roteiro.Limpar();
  b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(e.Fita().contains("CUPOM CANCELADO"));
  EXPECT_TRUE(Roteiro.Mostrou("ficou aberto na impressora sem ser pago e foi cancelado")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(imprimiu order by recno) from itbalcao"), "N,N");
  Proceda->DesligadoAnormal.Text = QStringLiteral("N");
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  b->Valor[1]->setText("20,00");
  ASSERT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(e.Ccf(), 2);
  const QList<TCupomJornal> jornal = CuponsDoJornal(e.Fita());
  ASSERT_EQ(jornal.size(), 2);
  EXPECT_TRUE(jornal[0].Cancelado);
  ConferirCupomComVenda(jornal[1], VendaDoCaixa([this](const QString& sql) { return V(sql); }));
  EXPECT_EQ(V("select count(*) from venda"), "1");
  // The new coupon's footer names its sale, as every coupon's does.
  EXPECT_TRUE(e.Fita().join('\n').contains(V("select numero from venda") + QStringLiteral("  Vendedor:")))
      << e.Fita().join('\n').toStdString();

  // Items on the screen with no coupon open: F4 takes them away, and the
  // last coupon (the sale just recorded) is not cancelled.
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) values "
        "('00123','ARROZ',1,10,10,'C','N')");
  const int coo = e.Coo();
  const auto anterior = Vizinhos().LiberacaoAutorizacao;
  Vizinhos().LiberacaoAutorizacao = [](const QString&, const QString&, const QString&, bool, int, double,
                                       const QString&) { return true; };
  try {
    GrImpFiscal->CancelaCupomAbertoClick(nullptr);
  } catch (const EAbort&) {
  }
  Vizinhos().LiberacaoAutorizacao = anterior;
  EXPECT_EQ(e.Coo(), coo);
  EXPECT_FALSE(e.Fita().contains("CUPOM FISCAL CANCELADO"));
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_EQ(V("select count(*) from venda"), "1");
}

// --- the closing killed at each statement of its recording --------------------

const char* const kPasso = "VARNEL_FECHAMENTO_PASSO";

// A child's session, TEF folders and printer: the parent's, as it left them.
void UsarImpressoraDoPai(TFormProceda& proceda) { UsarEcfDoPai(proceda, QString::fromLatin1(kModelo)); }

// The child, in the program started on the parent's databases
// (`IniciarFilho`): sells on the parent's printer and TEF folders and is
// killed at the statement of the recording it was told (0: never; it then
// prints how many there were).
void VenderAteMorrerNoPasso() {
  RoteiroDeTeste roteiro;
  TFilhoDeMorte& filho = *FilhoIniciado();
  filho.Reabrir();
  TFormProceda& proceda = *filho.Proceda;
  PrepararSessaoBalcao(proceda);
  PrepararTef(proceda.PastaPrograma());
  TClienteTefEmulado cliente(AjustesTef().Raiz);
  cliente.Iniciar(2);
  UsarImpressoraDoPai(proceda);
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  ASSERT_TRUE(camada.InicializaImpressora());
  filho.MorrerNoPasso(TGravacaoVenda::AntesDoPasso, qEnvironmentVariableIntValue(kPasso));
  TBalcao* b = TBalcao::Abrir();
  ASSERT_NE(b, nullptr) << roteiro.Textos().toStdString();
  ASSERT_TRUE(VenderTresItens(b)) << roteiro.Textos().toStdString();
  filho.ContarPassos();
  delete b;
  GrImpFiscal = nullptr;
}

// The children are forked from a process made with the fixture, before it connects.
class FechamentoMortoNoPasso : public FechamentoTeste {
 protected:
  TFabricaDeFilhos Filhos;
};

TEST_F(FechamentoMortoNoPasso, EmCadaPassoDaGravacaoGravaUmaVezNaAbertura) {
  cliente.reset();  // each child runs the client of its card transaction
  const auto filho = [&](int passo, QString* saida) {
    qputenv(kPasso, QByteArray::number(passo));
    return Filhos.Filho(VenderAteMorrerNoPasso, saida);
  };
  // The whole closing once: how many statements its recording has.
  Semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_FALSE(filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 10) << saida.toStdString();

  for (int n = 1; n <= passos; ++n) {
    SCOPED_TRACE(n);
    Semear();
    ASSERT_TRUE(filho(n, &saida)) << "statement " << n << saida.toStdString();
    // The next opening: the printer as the child left it, the pending card
    // transaction looked for, the sale recorded once.
    EcfEmulada().UsarArquivo(QString());
    EcfEmulada().UsarArquivo(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
    const int cupons = EcfEmulada().Ccf(), comprovantes = EcfEmulada().Cdc();
    TClienteTefEmulado tef(AjustesTef().Raiz);
    tef.Iniciar(2);
    TBalcao* b = Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    VendaGravadaUmaVez(QStringLiteral("statement %1").arg(n));
    EXPECT_EQ(cupons, 1);
    // The card's linked receipt follows the recording: a closing stopped
    // during the recording printed none, and its card is confirmed at the
    // reopening.
    EXPECT_EQ(comprovantes, 0);
    EXPECT_EQ(EcfEmulada().Ccf(), 1);
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    tef.Processar();
    EXPECT_FALSE(tef.TiposRecebidos().contains("CRT")) << tef.TiposRecebidos().join(",").toStdString();
    EXPECT_FALSE(tef.TiposRecebidos().contains("NCN")) << tef.TiposRecebidos().join(",").toStdString();
    EXPECT_TRUE(tef.TiposRecebidos().contains("CNF")) << tef.TiposRecebidos().join(",").toStdString();
    delete b;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// --- the closing killed at each statement the client library sends -------------

const char* const kVendaMorta = "VARNEL_FECHAMENTO_VENDA";
const char* const kTrechoMorto = "VARNEL_FECHAMENTO_TRECHO";

// Pays the three items all in cash.
void SoDinheiro(TBalcao* b) {
  b->Forma[2]->setCurrentIndex(-1);
  b->Valor[2]->setText("0,00");
  b->Valor[1]->setText("31,23");
}

// Pays the three items all by card.
void SoCartao(TBalcao* b) {
  b->Valor[1]->setText("0,00");
  b->Valor[2]->setText("31,23");
}

// The child, in the program started on the parent's databases
// (`IniciarFilho`): sells ("cartao": 20,00 in cash and the rest by card;
// "so cartao"; "dinheiro") on the parent's printer
// and TEF folders; the statements are counted from the confirmation on, and
// it is killed at the point it was told (0: never; it then prints how many
// statements the closing sent).
// A kill test's child, in the program started on the parent's databases:
// the register's session on the parent's printer and TEF folders (its own
// TEF client running), and `corpo` run on them; it prints how many
// statements were counted.
void NoCaixaDoFilho(bool anormal, const std::function<void()>& corpo) {
  TFilhoDeMorte& filho = *FilhoIniciado();
  filho.Reabrir();
  TFormProceda& proceda = *filho.Proceda;
  PrepararSessaoBalcao(proceda);
  if (anormal) proceda.DesligadoAnormal.Text = QStringLiteral("S");
  PrepararTef(proceda.PastaPrograma());
  TClienteTefEmulado cliente(AjustesTef().Raiz);
  cliente.Iniciar(2);
  UsarImpressoraDoPai(proceda);
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  ASSERT_TRUE(camada.InicializaImpressora());
  corpo();
  MorteNoComando::Desarmar();
  // A child that failed tells no count: the parent sees the failure.
  if (!::testing::Test::HasFailure()) std::printf("PASSOS=%d\n", MorteNoComando::Contados());
  std::fflush(stdout);
  GrImpFiscal = nullptr;
}

void VenderAteMorrerNoComando() {
  RoteiroDeTeste roteiro;
  NoCaixaDoFilho(false, [&] {
    TBalcao* b = TBalcao::Abrir();
    ASSERT_NE(b, nullptr) << roteiro.Textos().toStdString();
    const QString venda = qEnvironmentVariable(kVendaMorta);
    const int ponto = qEnvironmentVariableIntValue(kPasso);
    // Counted from the first statement holding the text given, when one is.
    static const QByteArray trecho = qgetenv(kTrechoMorto);
    const bool confirmou = VenderTresItens(b, [&] {
      if (venda == QLatin1String("dinheiro")) SoDinheiro(b);
      if (venda == QLatin1String("so cartao")) SoCartao(b);
      if (trecho.isEmpty())
        MorteNoComando::Armar(ponto);
      else
        MorteNoComando::ArmarAPartirDe(ponto, trecho.constData());
    });
    MorteNoComando::Desarmar();
    EXPECT_TRUE(confirmou) << roteiro.Textos().toStdString();
    delete b;
  });
}

class FechamentoMorto : public FechamentoTeste {
 protected:
  // The children are forked from a process made with the fixture, before it connects.
  TFabricaDeFilhos Filhos;
  bool Filho(const char* venda, int ponto, QString* saida) {
    qputenv(kVendaMorta, venda);
    qputenv(kPasso, QByteArray::number(ponto));
    const bool morto = Filhos.Filho(VenderAteMorrerNoComando, saida);
    qunsetenv(kVendaMorta);
    return morto;
  }
  // A card answer the TEF client gave and nobody confirmed or reversed yet.
  bool CartaoPendente() const {
    return QFile::exists(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("intpos.999"))) ||
           QFile::exists(QDir(AjustesTef().Raiz).filePath(QString::fromLatin1(TrocaTef::DialResp)));
  }
  // The closing of `venda` killed at every point from the confirmation on;
  // each reopening leaves the coupon closed with its sale recorded once,
  // or the coupon open with nothing recorded.
  // `parte` of `partes`: the kill points are shared among the parts, which
  // run as tests of their own.
  void MatarEmCadaComando(const char* venda, const std::function<void(const QString&)>& vendaGravada, int parte,
                          int partes) {
    cliente.reset();  // each child runs the client of its card transaction
    Semear();
    ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
    QString saida;
    ASSERT_FALSE(Filho(venda, 0, &saida)) << saida.toStdString();
    const int passos = PassosDoFilho(saida);
    ASSERT_GT(passos, 10) << saida.toStdString();
    int fechados = 0, abertos = 0;
    int tentados = 0;
    for (int ponto = 1 + parte; ponto <= 2 * passos; ponto += partes) {
      ++tentados;
      const QString contexto = QStringLiteral("%1, ponto %2 (%3 o comando %4)")
                                   .arg(QString::fromLatin1(venda))
                                   .arg(ponto)
                                   .arg(ponto % 2 ? QStringLiteral("antes d") : QStringLiteral("depois d"))
                                   .arg((ponto + 1) / 2);
      SCOPED_TRACE(contexto.toStdString());
      Semear();
      TClienteTefEmulado::LimparDiario(AjustesTef().Raiz);
      // The card's wait logs each look at the TEF folder: a run that looked
      // fewer times ends before the point.
      if (!Filho(venda, ponto, &saida)) {
        ASSERT_TRUE(saida.contains("PASSOS=")) << saida.toStdString();
        ASSERT_LT(2 * PassosDoFilho(saida), ponto) << saida.toStdString();
      }
      // The program starts again after the stop, with the printer and the
      // TEF client as the child left them.
      Proceda->DesligadoAnormal.Text = QStringLiteral("S");
      EcfEmulada().UsarArquivo(QString());
      EcfEmulada().UsarArquivo(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
      camada = std::make_unique<TGrImpFiscal>();
      GrImpFiscal = camada.get();
      ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
      // The start-up's structure check makes the scratch tables a stop may
      // have left dropped.
      Db->CriaLocItBalcao();
      TClienteTefEmulado tef(AjustesTef().Raiz);
      tef.Processar();  // what the child's client left unanswered
      tef.LimparRecebidas();
      const bool pendente = CartaoPendente();
      const bool registroPendente = V("select cupomfechado from cfbalcao") == "P";
      tef.Iniciar(2);
      TBalcao* b = Abrir();
      ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
      tef.Processar();
      const QStringList pedidos = tef.TiposRecebidos();
      EXPECT_FALSE(pedidos.contains("CRT")) << pedidos.join(",").toStdString();
      EXPECT_EQ(EcfEmulada().Ccf(), 1);
      // The opening leaves no coupon open: one paid whole is ended and
      // recorded, one not paid is cancelled.
      EXPECT_FALSE(EcfEmulada().CupomAberto());
      const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
      if (jornal.isEmpty() || !jornal.last().Cancelado) {
        // Closed: the sale recorded once, the register empty, its card confirmed.
        ++fechados;
        vendaGravada(contexto);
        EXPECT_EQ(V("select count(*) from itbalcao"), "0");
        EXPECT_EQ(b->TotalDisplay->text(), "0,00");
        EXPECT_FALSE(pedidos.contains("NCN")) << pedidos.join(",").toStdString();
        if (pendente) {
          EXPECT_TRUE(pedidos.contains("CNF")) << pedidos.join(",").toStdString();
        }
        // A card paid and printed is confirmed, by the closing or, when it
        // stopped before, by the reopening; never undone.
        const QStringList diario = TClienteTefEmulado::Diario(AjustesTef().Raiz);
        if (diario.contains("CRT")) {
          EXPECT_TRUE(diario.contains("CNF")) << diario.join(",").toStdString();
          EXPECT_FALSE(diario.contains("NCN")) << diario.join(",").toStdString();
        }
      } else {
        // Not closed: the coupon cancelled, nothing recorded, the card
        // reversed, the items back unprinted when the closing had kept
        // them as pending.
        ++abertos;
        for (const char* t : {"venda", "vendadet", "caixa", "caixapaf", "recpag"})
          EXPECT_EQ(V(QStringLiteral("select count(*) from ") + t), "0") << t;
        EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00123'"), 100);
        EXPECT_EQ(V("select coalesce(cupomfechado,'') from cfbalcao"), "");
        EXPECT_EQ(V("select count(*) from itbalcao where imprimiu='*'"), "0");
        EXPECT_FALSE(pedidos.contains("CNF")) << pedidos.join(",").toStdString();
        if (pendente) {
          EXPECT_TRUE(pedidos.contains("NCN")) << pedidos.join(",").toStdString() << "\n"
                                               << Roteiro.Textos().toStdString();
        }
        if (registroPendente) {
          EXPECT_EQ(V("select count(*) from itbalcao"), "3");
        }
        if (abertos == 1 && V("select count(*) from itbalcao") == "3") {
          // The sale on the screen sells on a new coupon, in cash.
          Proceda->DesligadoAnormal.Text = QStringLiteral("N");
          b->ComoPagarClick();
          ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
          SoDinheiro(b);
          EXPECT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
          EXPECT_FALSE(EcfEmulada().CupomAberto());
          EXPECT_EQ(EcfEmulada().Ccf(), 2);
          EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(total),2)) from venda"), "1|31.23");
          EXPECT_EQ(V("select count(*) from itbalcao"), "0");
        }
      }
      EXPECT_FALSE(CartaoPendente());
      delete b;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      Proceda->DesligadoAnormal.Text = QStringLiteral("N");
    }
    std::printf("%s, parte %d de %d: %d pontos de morte tentados (de %d, %d comandos), %d cupons fechados, "
                "%d abertos\n",
                venda, parte + 1, partes, tentados, 2 * passos, passos, fechados, abertos);
    EXPECT_GT(fechados, 0);
    EXPECT_GT(abertos, 0);
  }
};

// The points of each sale in eight parts (every eighth point each, so each
// part sees coupons both closed and left open), which the test run runs side
// by side as tests of their own.
class FechamentoMortoParte : public FechamentoMorto, public ::testing::WithParamInterface<int> {};
constexpr int kPartesMorte = 8;

TEST_P(FechamentoMortoParte, VendaComCartaoMortaEmCadaComando) {
  MatarEmCadaComando(
      "cartao", [this](const QString& contexto) { VendaGravadaUmaVez(contexto); }, GetParam(), kPartesMorte);
}

TEST_P(FechamentoMortoParte, VendaEmDinheiroMortaEmCadaComando) {
  MatarEmCadaComando("dinheiro", [this](const QString& contexto) {
    SCOPED_TRACE(contexto.toStdString());
    ASSERT_EQ(V("select count(*) from venda"), "1");
    const QString numero = V("select numero from venda");
    EXPECT_EQ(V("select group_concat(concat(codigo,' ',format(qtde,3)) order by recno) from vendadet"),
              "100 1.000,00123 2.000,20012 0.247");
    EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00123'"), 98);
    EXPECT_EQ(V("select group_concat(concat(documento,' ',formapagamento,' ',format(valor,2))) from caixa where "
                "numerodocumento='PRODUTO'"),
              numero + "-F01 DINHEIRO 31.23");
    EXPECT_EQ(V("select count(*) from recpag"), "0");
    EXPECT_EQ(V("select coalesce(cupomfechado,'') from cfbalcao"), "");
  }, GetParam(), kPartesMorte);
}

INSTANTIATE_TEST_SUITE_P(Partes, FechamentoMortoParte, ::testing::Range(0, kPartesMorte));

// --- the opening's settlement killed in its turn ------------------------------------

// The settlement's statements: from its first reading of the terminal's
// mark to the mark cleared.
const char* const kInicioAcerto = "select numero,coo,cupomfechado,fechamento from cfbalcao";
const char* const kFimAcerto = "update cfbalcao set numero=''";

// The child of the second stop: the register opened after the first stop,
// on the parent's printer and TEF folders, killed at the point of its
// settlement it was told (0: never; it prints how many statements it had).
void AbrirAteMorrerNoAcerto() {
  RoteiroDeTeste roteiro;
  NoCaixaDoFilho(true, [] {
    MorteNoComando::ArmarEntre(qEnvironmentVariableIntValue(kPasso), kInicioAcerto, kFimAcerto);
    TBalcao* b = TBalcao::Abrir();
    MorteNoComando::Desarmar();
    delete b;
  });
}

// A first stop of the closing, where it leaves the sale.
struct TPrimeiraMorte {
  const char* Nome;
  const char* Venda;  // "dinheiro", "cartao" (cash and card) or "so cartao"
  const char* Trecho;
  int Ponto;
};

class AcertoMorto : public FechamentoMorto, public ::testing::WithParamInterface<TPrimeiraMorte> {
 protected:
  // What the program finds as it starts again after a stop: the printer
  // and the TEF client as the child left them, the scratch tables made.
  void Religar() {
    Proceda->DesligadoAnormal.Text = QStringLiteral("S");
    EcfEmulada().UsarArquivo(QString());
    EcfEmulada().UsarArquivo(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
    Db->CriaLocItBalcao();
    TClienteTefEmulado tef(AjustesTef().Raiz);
    tef.Processar();
  }
  // The first stop, then the settlement's.
  bool DuasMortes(const TPrimeiraMorte& m, int ponto, QString* saida) {
    Semear();
    TClienteTefEmulado::LimparDiario(AjustesTef().Raiz);
    qputenv(kTrechoMorto, m.Trecho);
    const bool primeira = Filho(m.Venda, m.Ponto, saida);
    qunsetenv(kTrechoMorto);
    if (!primeira) return false;
    Religar();
    qputenv(kPasso, QByteArray::number(ponto));
    Filhos.Filho(AbrirAteMorrerNoAcerto, saida);
    Religar();
    return true;
  }
};

// The closing stopped once where it leaves the sale (its coupon open, its
// coupon closed, its card approved), then the opening's settlement stopped
// at each of its statements (before and after each): the third opening and
// the cashier paying what the register shows again leave no sale twice, no
// sale and no card confirmation without a closed coupon, nothing unpayable
// and the stock taken once, by the recorded sale.
TEST_P(AcertoMorto, AcertoMortoEmCadaComando) {
  const TPrimeiraMorte m = GetParam();
  cliente.reset();  // each child runs the client of its card transaction
  Semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_TRUE(DuasMortes(m, 0, &saida)) << "the first stop " << m.Nome << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 2) << saida.toStdString();
  int tentados = 0, duasVezes = 0, semCupom = 0, cartaoSemCupom = 0, impagaveis = 0, estoqueTomado = 0;
  for (int ponto = 1; ponto <= 2 * passos; ++ponto) {
    const QString contexto = QStringLiteral("%1, acerto morto no ponto %2 de %3").arg(m.Nome).arg(ponto).arg(2 * passos);
    SCOPED_TRACE(contexto.toStdString());
    ++tentados;
    ASSERT_TRUE(DuasMortes(m, ponto, &saida)) << saida.toStdString();
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
    TClienteTefEmulado tef(AjustesTef().Raiz);
    tef.Iniciar(2);
    TBalcao* b = Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    EXPECT_EQ(V("select coalesce(cupomfechado,'') from cfbalcao"), "");
    // The register shows the sale to pay again, or nothing once it was recorded.
    const QString itens = V("select count(*) from itbalcao");
    const bool gravada = V("select count(*) from venda") != "0";
    if (itens == "3") {
      Proceda->DesligadoAnormal.Text = QStringLiteral("N");
      b->ComoPagarClick();
      if (!b->PnForma->isVisible()) {
        ++impagaveis;
      } else {
        SoDinheiro(b);
        if (!b->ExecutarPagamentoClick()) ++impagaveis;
      }
      EXPECT_EQ(V("select count(*) from itbalcao"), "0") << Roteiro.Textos().toStdString();
    } else {
      EXPECT_EQ(itens, "0");
      // Nothing on the screen: the sale must be the recorded one.
      if (!gravada) ++impagaveis;
    }
    tef.Processar();
    const int vendas = V("select count(*) from venda").toInt();
    int fechados = 0;
    for (const TCupomJornal& c : CuponsDoJornal(EcfEmulada().Fita()))
      if (c.Fechado && !c.Cancelado) ++fechados;
    if (vendas > 1) ++duasVezes;
    if (vendas > fechados) ++semCupom;
    const QStringList diario = TClienteTefEmulado::Diario(AjustesTef().Raiz);
    // The card's confirmation only for a card paid on a coupon that closed
    // and is recorded.
    if (diario.contains("CNF") && !(gravada && fechados > 0)) ++cartaoSemCupom;
    if (N("select saldo from estoque where codigo='00123'") != 100 - 2 * vendas) ++estoqueTomado;
    EXPECT_EQ(vendas, 1) << Roteiro.Textos().toStdString();
    EXPECT_EQ(fechados, 1) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(CartaoPendente());
    delete b;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Proceda->DesligadoAnormal.Text = QStringLiteral("N");
  }
  std::printf("%s: %d pontos de morte do acerto tentados (de %d, %d comandos); vendidas duas vezes %d, vendas sem "
              "cupom fechado %d, cartões confirmados sem cupom %d, impagáveis %d, estoque tomado a mais %d\n",
              m.Nome, tentados, 2 * passos, passos, duasVezes, semCupom, cartaoSemCupom, impagaveis, estoqueTomado);
  EXPECT_EQ(duasVezes, 0);
  EXPECT_EQ(semCupom, 0);
  EXPECT_EQ(cartaoSemCupom, 0);
  EXPECT_EQ(impagaveis, 0);
  EXPECT_EQ(estoqueTomado, 0);
}

// After the pending mark: the coupon open (the printer about to close it);
// after the closed mark: the coupon closed, the sale not recorded; the card
// sale's the same, its card approved and not confirmed; before the closed
// mark: the coupon closed under a pending mark.
INSTANTIATE_TEST_SUITE_P(
    PrimeiraMorte, AcertoMorto,
    ::testing::Values(TPrimeiraMorte{"dinheiro, cupom aberto", "dinheiro", "cupomfechado='P'", 2},
                      TPrimeiraMorte{"dinheiro, cupom fechado", "dinheiro", "cupomfechado='S'", 2},
                      TPrimeiraMorte{"cartao aprovado, cupom aberto", "cartao", "cupomfechado='P'", 2},
                      TPrimeiraMorte{"cartao aprovado, cupom fechado", "cartao", "cupomfechado='S'", 1},
                      TPrimeiraMorte{"so cartao aprovado, cupom aberto", "so cartao", "cupomfechado='P'", 2},
                      TPrimeiraMorte{"so cartao aprovado, cupom fechado", "so cartao", "cupomfechado='S'", 1}),
    [](const ::testing::TestParamInfo<TPrimeiraMorte>& i) { return std::to_string(i.index); });

}  // namespace
