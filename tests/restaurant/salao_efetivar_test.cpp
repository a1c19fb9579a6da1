// Paying a table by keys: the first F2 with more money shows the change and
// the tip, the second records the payment in one write (the received and
// open titles, the cash entries with their fiscal records, the voucher and
// tip entries, the stamps, the commission following the service, the table
// freed) and shows the change; a short payment taken out of the service or
// refused; a sale another terminal is paying refused with nothing written;
// a payment left between its coupon and its recording settled once at the
// next opening; the receipt and the voucher on the file printer.
#include "salao_teste.h"

#include "fiscal_printer/emulador_teste.h"
#include "support/outra_estacao.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <functional>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "platform/mp2032.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/pagamento_venda.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "restaurant/dados/gravacao_pagamento_mesa.h"
#include "restaurant/telas/melvora_preconta.h"
#include "restaurant/telas/melvora_troco.h"
#include "shared/dados/configuracao.h"
#include "shared/integridade_fiscal.h"
#include "shared/print_dos.h"
#include "shared/vizinhos.h"
#include "support/impressora_arquivo.h"
#include "stock/rotinas_estoque.h"
#include "support/cupons_jornal.h"
#include "support/preconta_generica.h"
#include "support/teclas_teste.h"

namespace {

class EfetivarSalao : public TesteSalao {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    CriarTabelasDoPagamento();
    PrepararImpressoraArquivo(Pasta());
    EsperaTermicaMs = 0;
    Proceda->ListaConfigLocal << "comprovantepagamento" << "lancarautomatico";
    Proceda->ListaConfigLocal.sort();
    ServicoOpcionalAtivo = true;
    PreContaPapel.clear();
    ImpressoraPadraoPreConta.clear();
    CaixaForma2.clear();
    Rede("insert into formapag (descricao,administracao,tarifa,dias) values ('CREDITO 30',3,0,30)");
    DefinirRoteiroModal([this](QDialog& d) {
      if (auto* t = dynamic_cast<TMelvoraTroco*>(&d)) Trocos << t->PnLbTroco->text();
      return 0;
    });
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    RestaurarImpressoras();
    PreContaPapel.clear();
    TesteSalao::TearDown();
  }
  // The hall opened at a size, the products posted on a table (without
  // service unless `servico`), F5 and the table typed: the panel filled.
  TRestaurante* Mesa(const QString& mesa, const QStringList& codigos, bool servico = false, QSize tamanho = {1366, 768}) {
    Local("update configgrl set motoboypadrao='JOAO'");
    Rede("update mesas set cobrarservicos='" + QString(servico ? "S" : "N") + "' where mesa='" + mesa + "'");
    TRestaurante* r = Restaurante ? Restaurante : Abrir();
    r->resize(tamanho);
    r->SetaMesaPerifericaNovo(mesa);
    for (const QString& codigo : codigos) {
      r->DEntrada->setFocus();
      DigitarTeste(r->DEntrada, codigo);
      TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
    }
    r->DEntrada->setFocus();
    TeclaTeste(r->DEntrada, Qt::Key_F5);
    EXPECT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    r->EdMesaPagamento->setText(mesa);
    TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
    return r;
  }
  // The hall opened as the counter's opening leaves it (its map holds "BLC"
  // alone, without service).
  TRestaurante* AbrirBalcao() {
    TRestaurante* r = Abrir();
    Rede("update mesas set cobrarservicos='N' where mesa='BLC'");
    r->ModoBalcao = true;
    r->MontaMesa(r->DbMesa);
    return r;
  }
  // The emulated fiscal printer on through `camada` for the counter: its
  // product "10" (LANCHE at `preco`), the payment forms `formas`
  // (FormasDoSalao) and its default waiter.
  TEcfEmulada& BalcaoNaImpressoraFiscal(TGrImpFiscal& camada, double preco, const QString& formas) {
    TEcfEmulada& ecf = LigarFiscal(camada);
    Produto("10", "LANCHE", preco);
    FormasDoSalao(formas);
    Local("update configgrl set motoboypadrao='JOAO'");
    return ecf;
  }
  // `qtde` of the product "10" typed at the counter, F5 and "BLC" typed:
  // the panel filled. The counter's sale (empty when none was made).
  QString PagarNoBalcao(TRestaurante* r, const QString& qtde) {
    DigitarMesa(r, "BLC");
    r->QtdeProdutos->setFocus();
    r->QtdeProdutos->selectAll();
    DigitarTeste(r->QtdeProdutos, qtde);
    r->DEntrada->setFocus();
    DigitarTeste(r->DEntrada, "10");
    TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
    const QString n = Venda("BLC");
    PainelDoBalcao(r);
    return n;
  }
  // F5 at the counter and "BLC" typed: the panel filled on its sale.
  void PainelDoBalcao(TRestaurante* r) {
    r->DEntrada->setFocus();
    TeclaTeste(r->DEntrada, Qt::Key_F5);
    EXPECT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    r->EdMesaPagamento->setText("BLC");
    TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
  }
  QString Venda(const QString& mesa) { return V("select numerovenda from mesas where mesa='" + mesa + "'"); }
  // The rows of a query as "a|b;c|d" (`colunas` is the concat_ws list).
  QString Linhas(const QString& colunas, const QString& ordem, const QString& resto) {
    return V("select group_concat(concat_ws('|'," + colunas + ") order by " + ordem + " separator ';') " + resto);
  }
  QString Impresso() {
    QFile f(Pasta() + "/laser.prn");
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(f.readAll());
  }
  QString TextoPdf(const QString& nome) {
    if (!QFile::exists(Pasta() + "/" + nome)) return QString();
    QProcess p;
    p.start("pdftotext", {"-layout", Pasta() + "/" + nome, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  QStringList Trocos;
};

TEST_F(EfetivarSalao, DinheiroComTrocoEmDuasTeclas) {
  Produto("10", "PRATO", 100);
  const struct {
    const char* mesa;
    QSize tamanho;
  } casos[] = {{"005", {1024, 768}}, {"006", {1366, 768}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mesa);
    Trocos.clear();
    TRestaurante* r = Mesa(c.mesa, {"10"}, false, c.tamanho);
    const QString n = Venda(c.mesa);
    ASSERT_EQ(r->ValorTotal->text(), "100,00");
    Valor(r, 1, "120,00");
    F2(r);
    EXPECT_EQ(r->LbTroco->text(), "Troco R$ 20,00");
    EXPECT_TRUE(r->EdRepique->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), r->EdRepique);
    // The panel with the change shown, kept as a picture of the road.
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty() && c.tamanho.width() == 1366)
      r->PnForma->grab().save(captura + "/restaurante-troco.png");
    EXPECT_EQ(V("select count(*) from caixa"), c.mesa == QString("005") ? "0" : "1");
    F2(r);
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(r->PnForma->isVisible());
    EXPECT_EQ(V("select concat_ws('|',valor,formapagamento) from caixa where documento='" + n + "-F01'"),
              "100.0000|DINHEIRO");
    EXPECT_EQ(V("select numerodocumento from caixa where documento='" + n + "-F01'"),
              V("select placa from venda where numero='" + n + "'"));
    EXPECT_EQ(V("select concat_ws('|',documento,tipo,valorprevisto,valorreal,historico) from recpag where documento like '" +
                n + "-%'"),
              n + "-F00|4|100.0000|100.0000|Pg a Vista Ref.: " + n);
    EXPECT_EQ(V("select count(*) from caixapaf where valor=100 and formapagamento='DINHEIRO'"),
              c.mesa == QString("005") ? "1" : "2");
    EXPECT_EQ(V("select situacao from mesas where mesa='" + QString(c.mesa) + "'"), "L");
    EXPECT_EQ(V("select operador from venda where numero='" + n + "'"), "ANA");
    EXPECT_TRUE(V("select observacao from venda where numero='" + n + "'").contains("Saida:["));
    EXPECT_EQ(Trocos, QStringList({"R$ 20,00"}));
    EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
  }
}

TEST_F(EfetivarSalao, DinheiroECartaoComTaxaEPrazo) {
  Produto("15", "RODIZIO", 150);
  TRestaurante* r = Mesa("005", {"15"});
  const QString n = Venda("005");
  Valor(r, 1, "50,00");
  Valor(r, 2, "100,00", "CREDITO 30");
  F2(r);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  const QDate hoje = QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy");
  const QString prazo = hoje.addDays(30).toString("yyyy-MM-dd");
  EXPECT_EQ(Linhas("documento,tipo,valorprevisto,coalesce(valorreal,'-'),datavencimento", "documento",
                   "from recpag where documento like '" + n + "-%'"),
            n + "-F01|4|50.0000|50.0000|" + hoje.toString("yyyy-MM-dd") + ";" + n + "-F02|2|97.0000|-|" + prazo);
  EXPECT_EQ(Linhas("documento,valor,formapagamento", "documento", "from caixa where documento like '" + n + "-%'"),
            n + "-F01|50.0000|DINHEIRO;" + n + "-F02|100.0000|CREDITO 30");
  EXPECT_EQ(V("select count(*) from caixapaf where denominacao='CC'"), "2");
}

TEST_F(EfetivarSalao, PagamentoMenorAbateServicoOuERecusado) {
  Proceda->ListaConfigRede << "melvoraabaterservico";
  Proceda->ListaConfigRede.sort();
  Produto("10", "PRATO", 100);
  // 95,00 for 110,00 with a service of 10,00: refused, nothing written.
  TRestaurante* r = Mesa("007", {"10"}, true);
  ASSERT_EQ(r->ValorTotal->text(), "110,00") << Roteiro.Textos().toStdString();
  Valor(r, 1, "95,00");
  F2(r);
  EXPECT_TRUE(Roteiro.Mostrou("menos a Taxa de Serviço [10,00]")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(N("select total from vendadet where codigo='TXSERVICO'"), 10);
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  EXPECT_TRUE(r->PnForma->isVisible());
  // 105,00: the service becomes 5,00 and the bill 105,00.
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  Valor(r, 1, "105,00");
  F2(r);
  EXPECT_TRUE(Roteiro.Mostrou("será abatida de [10,00] e terá valor de [5,00] confirma operação ?"))
      << Roteiro.Textos().toStdString();
  const QString n = V("select numero from venda limit 1");
  EXPECT_EQ(N("select precovenda from vendadet where codigo='TXSERVICO'"), 5);
  EXPECT_EQ(N("select total from vendadet where codigo='TXSERVICO'"), 5);
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 105);
  EXPECT_EQ(N("select sum(valorreal) from recpag"), 105);
  EXPECT_EQ(V("select situacao from mesas where mesa='007'"), "L");
}

// A short payment whose service the operator agreed to take down while
// another terminal ordered an item on the table (its line and its raise of
// the total committed after the bill was read): nothing is taken down or
// paid, the operator is told and the panel shows the bill as it stands; the
// payment taken again then covers the item (before, the total was written
// down to the payment and the item was left out of it).
TEST_F(EfetivarSalao, PagamentoMenorComItemDeOutroTerminalNaoPerdeOItem) {
  Proceda->ListaConfigRede << "melvoraabaterservico";
  Proceda->ListaConfigRede.sort();
  Produto("10", "PRATO", 100);
  TRestaurante* r = Mesa("007", {"10"}, true);
  ASSERT_EQ(r->ValorTotal->text(), "110,00") << Roteiro.Textos().toStdString();
  const QString n = Venda("007");
  TOutraEstacao outra(Proceda->VarnelRede);
  ASSERT_FALSE(HasFatalFailure());
  outra.EnviarAntesDe(
      "select total from vendadet where codigo='TXSERVICO'",
      {"insert into vendadet (numero,empresa,codigo,descricao,qtde,precovenda,total,tipo,data) values ('" + n +
           "','','10','PRATO',1,20,20,'1','2025-03-14')",
       "update venda set total=total+20 where numero='" + n + "'"});
  Roteiro.Responder("SIM");
  Valor(r, 1, "105,00");
  F2(r);
  ASSERT_TRUE(outra.Concluiu());
  EXPECT_TRUE(Roteiro.Mostrou("será abatida de [10,00] e terá valor de [5,00] confirma operação ?"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("a conta foi alterada por outro terminal, verifique !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(N("select total from vendadet where codigo='TXSERVICO'"), 10);
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 130);
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  EXPECT_EQ(V("select situacao from mesas where mesa='007'"), "F");
  EXPECT_EQ(r->ValorTotal->text(), "130,00");
  // Taken again for the whole bill: the item paid with the rest.
  Roteiro.Limpar();
  Valor(r, 1, "130,00");
  F2(r);
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 130);
  EXPECT_EQ(N("select sum(valorreal) from recpag"), 130);
  EXPECT_EQ(V("select situacao from mesas where mesa='007'"), "L");
}

TEST_F(EfetivarSalao, ComissaoSegueOServico) {
  Produto("10", "PRATO", 60);
  Produto("11", "VINHO", 40);
  const struct {
    const char* mesa;
    bool servico;
    const char* comissao;
  } casos[] = {{"008", true, "10.0000"}, {"009", false, "5.0000"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mesa);
    TRestaurante* r = Mesa(c.mesa, {"10", "11"}, c.servico);
    const QString n = Venda(c.mesa);
    Rede("update vendadet set comissao=5,vlcomissao=total*5/100 where codigo in ('10','11') and numero='" + n + "'");
    r->ValorPagamento[1]->setFocus();
    F2(r);
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select group_concat(distinct comissao) from vendadet where codigo in ('10','11') and numero='" + n + "'"), c.comissao);
  }
}

TEST_F(EfetivarSalao, ContraValeRepiqueEComprovante) {
  Produto("10", "PRATO", 100);
  // The voucher printed raw but on the Bematech models; the receipt raw,
  // drawn ("Procomp") or on the thermal model's drawing.
  const struct {
    const char* papel;
    const char* mesa;
    bool vale, reciboRaw, reciboDesenhado;
  } casos[] = {{"", "010", true, true, false},
               {"Bematech - MP4200TH", "011", false, false, true},
               {"Procomp", "012", true, false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.papel);
    QFile::remove(Pasta() + "/laser.prn");
    QFile::remove(Pasta() + "/laser.prn.pdf");
    PreContaPapel = c.papel;
    TRestaurante* r = Mesa(c.mesa, {"10"});
    const QString n = Venda(c.mesa);
    // Another sale whose number begins with this one's: not on this receipt.
    Rede("insert into caixa (empresa,documento,valor,formapagamento) values ('','" + n + "0-F01',55,'OUTRA VENDA')");
    Valor(r, 1, "120,00");
    F2(r);
    // The tip out of the change, and a voucher.
    DigitarTeste(r->EdRepique, "3,00");
    r->EdContraVale->setFocus();
    DigitarTeste(r->EdContraVale, "7,50");
    F2(r);
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    // One voucher entry, on every model.
    EXPECT_EQ(Linhas("documento,valor,formapagamento", "recno", "from caixa where documento like '" + n + "-%'"),
              n + "-F01|100.0000|DINHEIRO;" + n + "-F00|3.0000|REPIQUE;" + n + "-F00|7.5000|CONTRA VALE");
    EXPECT_EQ(V("select count(*) from caixapaf where formapagamento in ('REPIQUE','CONTRA VALE')"), "0");
    // "REPIQUE" is no title and the titles add up to the bill.
    EXPECT_EQ(N("select sum(valorreal) from recpag where documento like '" + n + "-%'"), 100);
    const QString raw = Impresso();
    EXPECT_EQ(raw.contains("  Contra Vale R$ 7,50"), c.vale) << raw.toStdString();
    EXPECT_EQ(raw.contains("Repique:3,00"), c.reciboRaw) << raw.toStdString();
    const QString desenhado = TextoPdf("laser.prn.pdf");
    EXPECT_EQ(desenhado.contains("Repique:3,00"), c.reciboDesenhado) << desenhado.toStdString();
    const QString recibo = raw + desenhado;
    EXPECT_FALSE(recibo.contains("OUTRA VENDA")) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains(QRegularExpression("REPIQUE +3,00")));
    EXPECT_TRUE(recibo.contains(QRegularExpression("CONTRA VALE +7,50")));
    EXPECT_EQ(Trocos.value(Trocos.size() - 1), "R$ 9,50");
  }
}

TEST_F(EfetivarSalao, VendaSendoPagaEmOutroTerminalNaoGravaNada) {
  Produto("10", "PRATO", 100);
  TRestaurante* r = Mesa("005", {"10"});
  const QString n = Venda("005");
  Rede("insert into pagamentomesa (empresa,numero,maquina,coo) values ('','" + n + "','02','000123')");
  r->ValorPagamento[1]->setFocus();
  F2(r);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esta venda já foi paga ou está sendo paga em outro terminal !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "F");

  // Two writes of one payment: the second finds the table freed.
  Rede("delete from pagamentomesa");
  TPagamentoMesa pg;
  pg.Numero = n;
  pg.Mesa = "005";
  pg.Placa = "Mesa 5";
  pg.Operador = "ANA";
  pg.Data = QDate(2025, 3, 14);
  pg.Emissao = QDateTime(pg.Data, QTime(13, 0));
  pg.Caixa = {{"-F01", "DINHEIRO", 100, 100}};
  EXPECT_EQ(GravarPagamentoMesa(pg), TEstadoPagamentoMesa::Gravado);
  EXPECT_EQ(GravarPagamentoMesa(pg), TEstadoPagamentoMesa::JaPago);
  EXPECT_EQ(V("select count(*) from caixa"), "1");

  // Two terminals reserving one sale for their coupons: the second is refused.
  Pedir("012", "10");
  TPagamentoMesa a;
  a.Numero = Venda("012");
  a.Mesa = "012";
  a.Maquina = "01";
  a.Cupom = "000010";
  TPagamentoMesa b = a;
  b.Maquina = "02";
  EXPECT_EQ(ReservarPagamentoMesa(a), TEstadoPagamentoMesa::Gravado);
  EXPECT_EQ(ReservarPagamentoMesa(b), TEstadoPagamentoMesa::JaPago);
  EXPECT_EQ(GravarPagamentoMesa(b), TEstadoPagamentoMesa::JaPago);
  EXPECT_EQ(V("select maquina from pagamentomesa"), "01");
  DesfazerReservaMesa("", a.Numero, "01");
  EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
}

TEST_F(EfetivarSalao, FormaSemCodigoNaImpressoraFiscalParaAntesDoCupom) {
  Produto("10", "PRATO", 100);
  Configuracao().Terminal.ImpressoraFiscal = "Daruma FS700";
  TRestaurante* r = Mesa("005", {"10"});
  r->ValorPagamento[1]->setFocus();
  F2(r);
  Configuracao().Terminal.ImpressoraFiscal.clear();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a forma de [Pagamento 1] está sem [Código da forma de pagamento na Imp Fiscal] "
                              "Solução: click na imagem"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), r->Forma[1]);
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
  EXPECT_TRUE(r->ExecutarPagamentoNormal->isEnabled());

  // The form that needs the customer's signature, paid by the walk-in
  // customer: told, the panel closed, nothing written.
  Local("update configgrl set formapagamentoassinatura='DINHEIRO'");
  delete Restaurante;
  Roteiro.Limpar();
  r = Mesa("005", {});
  r->ValorPagamento[1]->setFocus();
  F2(r);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você está utilizando uma forma de pagamento que requer assinatura do cliente"))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(r->PnForma->isVisible());
  EXPECT_EQ(V("select count(*) from caixa"), "0");
}

TEST_F(EfetivarSalao, TicketsEIngressos) {
  Produto("10", "SHOW", 30);
  Produto("11", "CHOPP", 8);
  TRestaurante* r = Mesa("005", {"10", "11"});
  r->SaidaFormaClick();
  const QString n = Venda("005");
  Rede("update vendadet set qtde=3 where codigo='10' and numero='" + n + "'");
  Rede("update vendadet set qtde=1.5 where codigo='11' and numero='" + n + "'");
  Fiscal01 = QString(50, 'F');
  Fiscal02 = "Boa festa";
  // Raw: three tickets of the whole quantity, none of 1,5; the box lines closed at 47.
  r->ImprimirIngresso();
  QString impresso = Impresso();
  EXPECT_EQ(impresso.count("I N G R E S S O"), 3);
  EXPECT_FALSE(impresso.contains("CHOPP"));
  EXPECT_TRUE(impresso.contains("|" + QString(46, 'F') + ">|"));
  EXPECT_TRUE(impresso.contains("|Boa festa" + QString(38, ' ') + "|"));
  QFile::remove(Pasta() + "/laser.prn");
  r->ImprimirTicketsProduto(n);
  EXPECT_EQ(Impresso().count("V A L E"), 3);
  // The thermal printer's library, in its order, the cut after each ticket.
  PreContaPapel = "bematech - mp2100th";
  TMp2032& mp = Mp2032();
  mp.Chamadas.clear();
  mp.Esperar = false;
  mp.FalharModelo = true;
  r->ImprimirIngresso();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, ocorreu erro ao tentar imprimir !!!"));
  const QStringList& c = mp.Chamadas;
  ASSERT_GE(c.size(), 4);
  EXPECT_EQ(c.mid(0, 3), QStringList({"ConfiguraModeloImpressora(0)", "FechaPorta()", "IniciaPorta()"}));
  EXPECT_EQ(c.filter("AcionaGuilhotina(1)").size(), 3);
  EXPECT_EQ(c.filter("ImprimeCodigoBarrasCODE39(012457875)").size(), 3);
  const int barras = int(c.indexOf("ImprimeCodigoBarrasCODE39(012457875)"));
  EXPECT_EQ(c[barras - 1], "ConfiguraCodigoBarras(90,1,0,1,0)");
  EXPECT_TRUE(c.contains("FormataTX(   I N G R E S S O,3,0,0,1,1)"));
  EXPECT_EQ(c.last(), "FechaPorta()");
  mp.FalharModelo = false;
  Fiscal01.clear();
  Fiscal02.clear();
}

// Bills in a row on the fiscal printer, each paid as a cashier pays them:
// cash, cash with change (0,85 kg at 59,90, which the printer set to cut
// takes as 50,91, the amount stored), card, cash and card, a discount on
// the bill, and cash above the bill with a card. Every coupon of the journal equals the sale
// stored, to the centavo, the discount a line of its own.
TEST_F(EfetivarSalao, CincoContasCadaCupomIgualASuaVenda) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = LigarFiscal(camada);
  ASSERT_TRUE(ecf.Truncamento());
  Produto("10", "PRATO", 100);
  Produto("20", "QUILO", 59.90);
  FormasDoSalao("('CARTAO','Cartao',0,0,0)");
  const auto conferir = [&](const QString& n) {
    ConferirCupomComVenda(CuponsDoJornal(ecf.Fita()).last(), VendaGuardada([this](const QString& q) { return V(q); }, n));
    EXPECT_EQ(V("select cupomfiscal from venda where numero='" + n + "'").toInt(), CuponsDoJornal(ecf.Fita()).last().Coo);
  };
  const int cupons = ecf.Ccf();
  // Cash.
  TRestaurante* r = Mesa("005", {"10"});
  QString n = Venda("005");
  Valor(r, 1, "100,00");
  F2(r);
  conferir(n);
  // Cash with change: 0,85 kg.
  r->SetaMesaPerifericaNovo("006");
  r->QtdeProdutos->setFocus();
  r->QtdeProdutos->selectAll();
  DigitarTeste(r->QtdeProdutos, "0,85");
  r->DEntrada->setFocus();
  DigitarTeste(r->DEntrada, "20");
  TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
  r = Mesa("006", {});
  n = Venda("006");
  EXPECT_EQ(r->ValorTotal->text(), "50,91");
  Valor(r, 1, "60,00");
  F2(r);
  F2(r);
  conferir(n);
  EXPECT_EQ(CuponsDoJornal(ecf.Fita()).last().Troco, 909);
  // Card.
  r = Mesa("007", {"10"});
  n = Venda("007");
  Valor(r, 1, "0,00");
  Valor(r, 2, "100,00", "CARTAO");
  F2(r);
  conferir(n);
  // Cash and card.
  r = Mesa("008", {"10", "10"});
  n = Venda("008");
  Valor(r, 1, "50,00");
  Valor(r, 2, "150,00", "CARTAO");
  F2(r);
  conferir(n);
  // A discount of 10 % on the bill.
  r = Mesa("009", {"10"});
  n = Venda("009");
  TeclaTeste(r->ValorPagamento[1], Qt::Key_D, "d", Qt::AltModifier);
  TeclaTeste(r->DbDesconto, Qt::Key_Return, "\r");
  r->DescontoPercentual->setText("10");
  TeclaTeste(r->DescontoPercentual, Qt::Key_Return, "\r");
  EXPECT_EQ(r->ValorPagamento[1]->text(), "90,00");
  r->ValorPagamento[1]->setFocus();
  F2(r);
  conferir(n);
  EXPECT_EQ(CuponsDoJornal(ecf.Fita()).last().Desconto, 1000);
  // Cash above the bill and a card, at 1024x768: the change shown is the
  // change printed, the card taken before the cash.
  r = Mesa("010", {"10"}, false, {1024, 768});
  n = Venda("010");
  PagarEConferirCupom(r, ecf, n, int(CuponsDoJornal(ecf.Fita()).size()) + 1, "120,00", "30,00", "");
  EXPECT_EQ(CuponsDoJornal(ecf.Fita()).last().Troco, 5000);
  EXPECT_EQ(CuponsDoJornal(ecf.Fita()).last().Pagamentos,
            (QList<QPair<QString, qint64>>{{"Cartao", 3000}, {"DINHEIRO", 12000}}));
  DesligarFiscal();
  EXPECT_EQ(ecf.Ccf(), cupons + 6) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(ecf.CupomAberto());
  EXPECT_EQ(V("select count(*) from mesas where mesa in ('005','006','007','008','009','010') and situacao='L'"), "6");
}

// The counter's sales in a row on its table "BLC", by keys: cash, cash
// with change, card, cash and card, a discount, and cash above the bill
// with a card. Every coupon of
// the journal equals the sale stored, to the centavo, and the counter's
// table is free after each.
TEST_F(EfetivarSalao, BalcaoCincoVendasCadaCupomIgualASuaVenda) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = BalcaoNaImpressoraFiscal(camada, 12, "('CARTAO','Cartao',0,0,0)");
  TRestaurante* r = AbrirBalcao();
  const struct {
    const char *nome, *qtde, *dinheiro, *cartao, *desconto;
  } vendas[] = {
      {"dinheiro", "3", "36,00", "", ""},          {"dinheiro com troco", "2", "30,00", "", ""},
      {"cartão", "1", "0,00", "12,00", ""},        {"dinheiro e cartão", "4", "20,00", "28,00", ""},
      {"desconto de 10 %", "5", "54,00", "", "10"},
      {"dinheiro acima da conta e cartão", "1", "20,00", "2,00", ""},
  };
  int cupons = 0;
  for (const auto& venda : vendas) {
    SCOPED_TRACE(venda.nome);
    const QString n = PagarNoBalcao(r, venda.qtde);
    ASSERT_FALSE(n.isEmpty()) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    PagarEConferirCupom(r, ecf, n, ++cupons, venda.dinheiro, venda.cartao, venda.desconto);
    if (HasFatalFailure()) return;
    EXPECT_EQ(V("select situacao from mesas where mesa='BLC'"), "L");
  }
  DesligarFiscal();
  const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
  EXPECT_EQ(jornal[1].Troco, 600);
  EXPECT_EQ(jornal[4].Desconto, 600);
  // 20,00 in cash and 2,00 by card on 12,00: the card first, the change of
  // 10,00 out of the cash.
  EXPECT_EQ(jornal[5].Pagamentos, (QList<QPair<QString, qint64>>{{"Cartao", 200}, {"DINHEIRO", 2000}}));
  EXPECT_EQ(jornal[5].Troco, 1000);
}

// A form refused at a table: VISA refused before the coupon opens, the
// card refused after the cash with the coupon kept and the rest paid in
// cash, then refused and cancelled (FormaRecusadaNoMeio); the table freed
// by the payment that closed, kept open with its sale by the one cancelled,
// and freed by that sale's next payment.
TEST_F(EfetivarSalao, FormaRecusadaNoMeioDoPagamento) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = LigarFiscal(camada);
  Produto("10", "PRATO", 100);
  FormasDoSalao("('CARTAO','Cartao',0,0,0),('VISA','',0,0,0)");
  const QStringList mesas{"005", "006"};
  int vez = 0;
  QString cancelada;
  FormaRecusadaNoMeio(
      ecf,
      [&] {
        const QString mesa = mesas[vez++];
        if (vez == 2) { EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "L"); }
        Mesa(mesa, {"10"});
        return cancelada = Venda(mesa);
      },
      [&] {
        EXPECT_EQ(V("select numerovenda from mesas where mesa='006'"), cancelada);
        Restaurante->SaidaFormaClick();
        Mesa("006", {});
      });
  DesligarFiscal();
  EXPECT_EQ(V("select situacao from mesas where mesa='006'"), "L");
}

// A form refused at the counter (FormaRecusadaNoMeio): its table "BLC"
// keeps the cancelled payment's sale for the next payment, and is free
// after it.
TEST_F(EfetivarSalao, BalcaoFormaRecusadaNoMeioDoPagamento) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = BalcaoNaImpressoraFiscal(camada, 100, "('CARTAO','Cartao',0,0,0),('VISA','',0,0,0)");
  TRestaurante* r = AbrirBalcao();
  QString cancelada;
  FormaRecusadaNoMeio(
      ecf, [&] { return cancelada = PagarNoBalcao(r, "1"); },
      [&] {
        EXPECT_EQ(Venda("BLC"), cancelada);
        if (r->PnForma->isVisible()) r->SaidaFormaClick();
        PainelDoBalcao(r);
      });
  DesligarFiscal();
  EXPECT_EQ(V("select situacao from mesas where mesa='BLC'"), "L");
}

// The service row in whole centavos, as the coupon prints it, following
// the items: 10 % of a bill of 94,91 is 9,49 (never 9,491) and the panel
// shows that; an item a terminal adds to the table afterwards takes the
// service with it.
TEST_F(EfetivarSalao, ServicoEmCentavosSegueOsItens) {
  Produto("10", "PRATO", 94.91);
  Produto("11", "SUCO", 5.09);
  TRestaurante* r = Mesa("005", {"10"}, true);
  const QString n = Venda("005");
  const auto servico = [&] {
    return V("select format(total,3) from vendadet where numero='" + n + "' and codigo='TXSERVICO'");
  };
  EXPECT_EQ(servico(), "9.490");
  EXPECT_EQ(r->EdServico->text(), "9,49");
  EXPECT_EQ(V("select format(total,2) from venda where numero='" + n + "'"), "104.40");
  r->SaidaFormaClick();
  ASSERT_TRUE(Pedir("005", "11"));
  EXPECT_EQ(servico(), "10.000");
  EXPECT_EQ(V("select format(total,2) from venda where numero='" + n + "'"), "110.00");
}

// A bill with service and a discount, however the payment panel is reached:
// the service is 10 % of the items less the discount, stored, shown in
// "% serviço", printed on the pre-bill and on the coupon alike; the panel
// opened again finds the same service and total. Items of 100,00 on each
// table; each case ends paying the bill and comparing its coupon.
TEST_F(EfetivarSalao, ServicoComDescontoIgualNoPainelNaPreContaENoCupom) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = LigarFiscal(camada);
  Produto("10", "PRATO", 100);
  // The bill discount's fields shown in the payment panel.
  Proceda->ListaConfigLocal << "precontadesconto";
  Proceda->ListaConfigLocal.sort();
  PreContaPapel = QStringLiteral("Genérica");
  ImpressoraPadraoPreConta = "PRECONTA";
  {
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue("impressoras/PRECONTA", "preconta.prn");
  }
  Proceda->ListarImpressoras();
  struct Volta {
    decltype(Vizinhos().ChamarModulo) chamar = Vizinhos().ChamarModulo;
    ~Volta() { Vizinhos().ChamarModulo = chamar; }
  } volta;
  Vizinhos().ChamarModulo = [](const QString& entrada, const QStringList& a) {
    if (entrada != "TMelvoraPreconta.Executar") return false;
    (new TMelvoraPreconta)->Executar(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6));
    return true;
  };
  // The pre-bill confirmed with a percentage, printed to its file.
  DefinirRoteiroModal([](QDialog& d) {
    if (auto* f = dynamic_cast<TMelvoraPreconta*>(&d)) {
      EXPECT_TRUE(f->EdMesaPrecontaExit());
      f->EdDescontoPreConta->setText("10,00");
      f->PreContaSigaClick();
    }
    return 0;
  });
  // The bill discount by keys: Alt+D, then the value or (Enter) the percentage.
  const auto desconto = [this](TRestaurante* r, const QString& valor, const QString& percentual) {
    TeclaTeste(r->ValorPagamento[1], Qt::Key_D, "d", Qt::AltModifier);
    if (!valor.isEmpty()) r->DbDesconto->setText(valor);
    TeclaTeste(r->DbDesconto, Qt::Key_Return, "\r");
    // The percent shown is of the items (100,00 in every case), the
    // service not counted in.
    if (!valor.isEmpty()) EXPECT_EQ(r->DescontoPercentual->text(), valor + ",00");
    if (percentual.isEmpty()) return;
    ASSERT_EQ(QApplication::focusWidget(), r->DescontoPercentual) << Roteiro.Textos().toStdString();
    r->DescontoPercentual->setText(percentual);
    TeclaTeste(r->DescontoPercentual, Qt::Key_Return, "\r");
  };
  const auto alt = [this](TRestaurante* r, Qt::Key tecla, const char* texto) {
    TeclaTeste(QApplication::focusWidget(), tecla, texto, Qt::AltModifier);
    ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  };
  const struct {
    const char* nome;
    const char* mesa;
    std::function<void(TRestaurante*&, const char*)> passos;
    const char *servico, *descontoTotal, *total, *preConta, *percentual;
  } casos[] = {
      {"10 % no painel", "005", [&](TRestaurante*& r, const char*) { desconto(r, "", "10"); }, "9,00", "10,00",
       "99,00", "", "10,00"},
      {"15,00 no painel", "006", [&](TRestaurante*& r, const char*) { desconto(r, "15", ""); }, "8,50", "15,00",
       "93,50", "", "15,00"},
      {"serviço tirado e reposto depois do desconto", "007",
       [&](TRestaurante*& r, const char* mesa) {
         desconto(r, "", "10");
         // Alt+S, the release given: off, then on again.
         Liberar = true;
         alt(r, Qt::Key_S, "s");
         EXPECT_EQ(Liberacoes.value(0), "Senha para tirar Serviço");
         EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO' and numero='" + Venda(mesa) + "'"), "0");
         EXPECT_EQ(r->EdServico->text(), "");
         EXPECT_EQ(r->ValorTotal->text(), "90,00");
         alt(r, Qt::Key_S, "s");
       },
       "9,00", "10,00", "99,00", "", "10,00"},
      {"um item a mais depois do desconto", "008",
       [&](TRestaurante*& r, const char* mesa) {
         desconto(r, "", "10");
         r->SaidaFormaClick();
         r = Mesa(mesa, {"10"}, true);
       },
       "19,00", "10,00", "209,00", "", "5,00"},
      {"pré-conta com 10 %", "009",
       [&](TRestaurante*& r, const char* mesa) {
         r->SaidaFormaClick();
         r->PreContaClick();
         r = Mesa(mesa, {}, true);
       },
       "9,00", "10,00", "99,00", "99,00", "10,00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    QFile::remove(Pasta() + "/preconta.prn");
    TRestaurante* r = Mesa(c.mesa, {"10"}, true);
    const QString n = Venda(c.mesa);
    ASSERT_EQ(r->EdServico->text(), "10,00");
    ASSERT_EQ(r->ValorTotal->text(), "110,00");
    c.passos(r, c.mesa);
    if (HasFatalFailure()) return;
    const auto conferir = [&](const char* quando) {
      SCOPED_TRACE(quando);
      EXPECT_EQ(V("select format(total,2,'de_DE') from vendadet where codigo='TXSERVICO' and numero='" + n + "'"),
                c.servico);
      EXPECT_EQ(V("select concat_ws('|',format(descontototal,2,'de_DE'),format(total,2,'de_DE')) from venda where "
                  "numero='" + n + "'"),
                QString(c.descontoTotal) + "|" + c.total);
      EXPECT_EQ(r->EdServico->text(), c.servico);
      EXPECT_EQ(r->ValorTotal->text(), c.total);
      EXPECT_EQ(r->ValorPagamento[1]->text(), c.total);
    };
    conferir("depois do desconto");
    if (*c.preConta) {
      QFile f(Pasta() + "/preconta.prn");
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const PreContaGenericaLida l = LerPreContaGenerica(f.readAll());
      ASSERT_TRUE(l.Erro.isEmpty()) << l.Erro.toStdString();
      EXPECT_EQ(l.Servico, c.servico);
      EXPECT_EQ(l.Desconto, c.descontoTotal);
      EXPECT_EQ(l.Total, c.preConta);
    }
    // Esc and the panel opened again on the table.
    r->SaidaFormaClick();
    r = Mesa(c.mesa, {}, true);
    conferir("reaberto");
    r->ValorPagamento[1]->setFocus();
    F2(r);
    EXPECT_FALSE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    // F2 showed the discount as the percent of the items.
    EXPECT_EQ(r->DescontoPercentual->text(), c.percentual);
    const TCupomJornal cupom = CuponsDoJornal(ecf.Fita()).last();
    ConferirCupomComVenda(cupom, VendaGuardada([this](const QString& q) { return V(q); }, n));
    EXPECT_EQ(cupom.Itens.last().Total, QString(c.servico).remove(',').toLongLong());
  }
  DesligarFiscal();
}

TEST_F(EfetivarSalao, PagamentoDeCupomFechadoGravadoUmaVezNaAbertura) {
  Produto("10", "PRATO", 100);
  TRestaurante* r = Mesa("005", {"10"});
  const QString n = Venda("005");
  r->SaidaFormaClick();
  // What a run stopped after its coupon closed left: the pending row and
  // the terminal's mark.
  TPagamentoMesa pg;
  pg.Numero = n;
  pg.Mesa = "005";
  pg.Maquina = "01";
  pg.Placa = "Mesa 5";
  pg.Data = QDate(2025, 3, 14);
  pg.Emissao = QDateTime(pg.Data, QTime(13, 0));
  pg.Cupom = "000042";
  pg.Caixa = {{"-F01", "DINHEIRO", 100, 100}};
  TParcela t;
  t.Documento = n + "-F01";
  t.Vencimento = t.Pagamento = pg.Data;
  t.ValorPrevisto = t.ValorReal = 100;
  t.Forma = "DINHEIRO";
  pg.Titulos = {t};
  ASSERT_EQ(ReservarPagamentoMesa(pg), TEstadoPagamentoMesa::Gravado);
  FechamentoPendente::Marcar(Proceda->VarnelLocal, n, pg.Cupom, FechamentoPendente::Fechado, pg.ParaTexto());
  for (int vez = 0; vez < 2; ++vez) {
    delete Restaurante;
    Abrir();
  }
  EXPECT_EQ(V("select count(*) from caixa where documento='" + n + "-F01'"), "1");
  EXPECT_EQ(V("select count(*) from recpag where documento='" + n + "-F01'"), "1");
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "L");
  EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
  EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
}

TEST_F(EfetivarSalao, CupomFiscalSemRepiqueGravadoUmaVez) {
  const QString modelo = "Bematech - MP4000 TH FI";
  TGrImpFiscal camada;
  ASSERT_TRUE(LigarImpressoraFiscal(camada, modelo)) << Roteiro.Textos().toStdString();
  Produto("10", "PRATO", 100);
  TEcfEmulada& ecf = EcfEmulada();
  const int cupons = ecf.Ccf();
  TRestaurante* r = Mesa("005", {"10"});
  const QString n = Venda("005");
  Valor(r, 1, "120,00");
  F2(r);
  DigitarTeste(r->EdRepique, "3,00");
  r->EdContraVale->setFocus();
  F2(r);
  Configuracao().Terminal.ImpressoraFiscal.clear();
  GrImpFiscal = nullptr;
  EXPECT_EQ(ecf.Ccf(), cupons + 1) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(ecf.CupomAberto());
  const QString fita = ecf.Fita().join('\n');
  EXPECT_TRUE(fita.contains("PRATO")) << fita.toStdString();
  EXPECT_FALSE(fita.contains("REPIQUE")) << fita.toStdString();
  EXPECT_EQ(Linhas("documento,valor,formapagamento", "recno", "from caixa where documento like '" + n + "-%'"),
            n + "-F01|100.0000|DINHEIRO;" + n + "-F00|3.0000|REPIQUE");
  EXPECT_EQ(V("select count(*) from caixapaf where formapagamento='DINHEIRO' and coalesce(coo,'')<>''"), "1");
  EXPECT_EQ(V("select modelo_ecf from venda where numero='" + n + "'"), ModeloEcf.trimmed());
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "L");
  EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
  EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());

  // Another terminal paying the same sale meanwhile: told, nothing printed.
  GrImpFiscal = &camada;
  Configuracao().Terminal.ImpressoraFiscal = modelo;
  r = Mesa("006", {"10"});
  const QString outra = Venda("006");
  Rede("insert into pagamentomesa (empresa,numero,maquina,coo) values ('','" + outra + "','02','000900')");
  Roteiro.Limpar();
  r->ValorPagamento[1]->setFocus();
  F2(r);
  Configuracao().Terminal.ImpressoraFiscal.clear();
  GrImpFiscal = nullptr;
  EXPECT_TRUE(Roteiro.Mostrou("em outro terminal")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Ccf(), cupons + 1);
  EXPECT_EQ(V("select count(*) from caixa where documento like '" + outra + "-%'"), "0");
  EXPECT_EQ(V("select situacao from mesas where mesa='006'"), "F");
}

// The last item of a table removed in the fiscal edition: the bill is paid
// in cash at once and its coupon cancelled. When nothing is left to pay the
// panel refuses the bill: no coupon is opened and the coupon printed before
// (another table's) stays as it was.
TEST_F(EfetivarSalao, UltimoItemNaVersaoFiscalPagaECancelaSoOProprioCupom) {
  const QString modelo = "Bematech - MP4000 TH FI";
  TGrImpFiscal camada;
  ASSERT_TRUE(LigarImpressoraFiscal(camada, modelo)) << Roteiro.Textos().toStdString();
  LigarEstornoCupomFiscal();
  Proceda->VersaoEspecial.Text = "PAF";
  Produto("10", "PRATO", 100);
  Produto("11", "SUCO", 8);
  Local("update configgrl set motoboypadrao='JOAO'");
  TEcfEmulada& ecf = EcfEmulada();

  struct Caso {
    const char* mesa;
    QStringList codigos;
    bool sucoRemovido;  // "11" marked removed before (as the item-cancel dialog marks it)
    int cupons;
    qint64 cancelado;  // centavos
    QSize tela;
  };
  const Caso casos[] = {
      // The removed drink comes back so the coupon shows the whole bill
      // (8,00 and its service), then the coupon is cancelled.
      {"005", {"10", "11"}, true, 1, 880, {1366, 768}},
      {"006", {"10"}, false, 0, 0, {1024, 768}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mesa);
    TRestaurante* r = Restaurante ? Restaurante : Abrir();
    r->resize(c.tela);
    r->SetaMesaPerifericaNovo(c.mesa);
    for (const QString& codigo : c.codigos) {
      r->DEntrada->setFocus();
      DigitarTeste(r->DEntrada, codigo);
      TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
    }
    const QString n = Venda(c.mesa);
    ASSERT_FALSE(n.isEmpty()) << Roteiro.Textos().toStdString();
    if (c.sucoRemovido) Rede("update vendadet set tipo='R' where codigo='11' and numero='" + n + "'");
    const int cupons = ecf.Ccf();
    const qint64 cancelado = ecf.CancelamentosDia();
    Roteiro.Limpar();
    // The item removed from the hall's grid, the operation run as the
    // hall runs its events (an abort ends it silently).
    ASSERT_TRUE(MelvoraDb->VendaDet.IrPara(
        V("select recno from vendadet where codigo='10' and numero='" + n + "'").toLongLong()));
    try {
      MelvoraDb->ExcluirItem();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(ecf.Ccf(), cupons + c.cupons) << Roteiro.Textos().toStdString();
    EXPECT_EQ(ecf.CancelamentosDia(), cancelado + c.cancelado) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_EQ(V("select count(*) from vendadet where codigo='10' and numero='" + n + "'"), "0");
  }
  EXPECT_TRUE(Roteiro.Mostrou("o valor total da conta não pode ser menor nem igual a zero"));
  EXPECT_FALSE(Roteiro.Mostrou("Erro na Impressora"));
  RotinasEstornoVenda() = TRotinasEstornoVenda{};
  Configuracao().Terminal.ImpressoraFiscal.clear();
  GrImpFiscal = nullptr;
}

// A restaurant day in the fiscal edition: orders from the terminals and from
// the hall, the tables paid by keys on the fiscal printer. Every row the day
// wrote carries the digest of its own values (the sale whose total a
// terminal's order adds up in a subquery among them, the items whose digest
// reads the printer the payment wrote on their sale), and the event log
// holds no failed statement.
TEST_F(EfetivarSalao, DiaFiscalCarimbaCadaLinhaGravada) {
  Proceda->VersaoEspecial.Text = "PAF";
  TGrImpFiscal camada;
  LigarFiscal(camada);
  Produto("10", "PRATO", 100);
  Produto("11", "SUCO", 8);
  QStringList eventos;
  Proceda->AoRegistrarEvento = [&](const QString& operacao, const QString& detalhe) {
    eventos << operacao + QStringLiteral(": ") + detalhe.left(300);
  };
  ASSERT_TRUE(Pedir("005", "10"));
  ASSERT_TRUE(Pedir("005", "11", "2"));
  ASSERT_TRUE(Pedir("006", "11"));
  for (const char* mesa : {"005", "006"}) {
    SCOPED_TRACE(mesa);
    TRestaurante* r = Mesa(mesa, {"10"});
    Valor(r, 1, "300,00");
    F2(r);
    F2(r);
    EXPECT_EQ(V(QStringLiteral("select situacao from mesas where mesa='%1'").arg(QLatin1String(mesa))), "L")
        << Roteiro.Textos().toStdString();
  }
  DesligarFiscal();
  Proceda->AoRegistrarEvento = {};

  // The products: the two sold and the hall's own service rows, written by
  // the hall; the new database's sample product is the schema's, not the
  // day's.
  const struct {
    const char* tabela;
    const char* linhas;
    int quantas;
  } tabelas[] = {{"venda", "1", 2},
                 {"vendadet", "1", 5},
                 {"estoque", "estoque.codigo<>'00001'", 4},
                 {"caixapaf", "1", 2}};
  for (const auto& t : tabelas) {
    const QString tabela = QLatin1String(t.tabela), linhas = QLatin1String(t.linhas);
    EXPECT_EQ(V(QStringLiteral("select count(*) from %1 where %2").arg(tabela, linhas)).toInt(), t.quantas) << t.tabela;
    EXPECT_EQ(V(QStringLiteral("select group_concat(%1.recno) from %1%2 where (%1.md5 is null or %1.md5<>%3) and %4")
                    .arg(tabela, JuncaoDigesto(tabela), ExpressaoDigesto(tabela), linhas)),
              QString())
        << t.tabela;
  }
  EXPECT_TRUE(Proceda->VerificarIntegridadePaf("caixapaf", "14/03/2025", "14/03/2025"));
  EXPECT_TRUE(eventos.filter(QRegularExpression("md5|Executa Sql|system open", QRegularExpression::CaseInsensitiveOption))
                  .isEmpty())
      << eventos.join('\n').toStdString();
}

// The counter: the hall without a view of its tables, the sale on "BLC"
// typed with its quantity and paid by keys on the fiscal printer; one
// coupon, titles and cash entries adding up to the bill, the counter's
// table free again and one product ticket per whole unit.
TEST_F(EfetivarSalao, BalcaoComCupomETicketsDeProduto) {
  for (const char* d : {"melvoraperifericaver", "melvoralinearver", "melvoradeliveryver"})
    Proceda->ListaDireitos.removeAll(QString::fromLatin1(d));
  Local("update configgrl set melvorabalcaopapel='Ticket de Produto',motoboypadrao='JOAO'");
  Produto("10", "LANCHE", 12);
  TGrImpFiscal camada;
  TEcfEmulada& ecf = LigarFiscal(camada);
  const int cupons = ecf.Ccf();
  TRestaurante* r = AbrirBalcao();
  ASSERT_TRUE(r->PnBalcao->isVisible());
  const QString n = PagarNoBalcao(r, "3");
  ASSERT_FALSE(n.isEmpty()) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(r->ValorTotal->text(), "36,00") << Roteiro.Textos().toStdString();
  Valor(r, 1, "40,00");
  F2(r);
  EXPECT_EQ(r->LbTroco->text(), "Troco R$ 4,00");
  F2(r);
  DesligarFiscal();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Ccf(), cupons + 1);
  EXPECT_FALSE(ecf.CupomAberto());
  const QString fita = ecf.Fita().join('\n');
  EXPECT_TRUE(fita.contains("LANCHE")) << fita.toStdString();
  EXPECT_EQ(Linhas("documento,valor,formapagamento", "recno", "from caixa where documento like '" + n + "-%'"),
            n + "-F01|36.0000|DINHEIRO");
  EXPECT_EQ(N("select sum(valorreal) from recpag where documento like '" + n + "-%'"), 36);
  EXPECT_EQ(V("select count(*) from caixapaf where formapagamento='DINHEIRO' and coalesce(coo,'')<>''"), "1");
  EXPECT_EQ(V("select situacao from mesas where mesa='BLC'"), "L");
  EXPECT_EQ(Trocos, QStringList({"R$ 4,00"}));
  // Three tickets of the three sandwiches.
  const QString impresso = Impresso();
  EXPECT_EQ(impresso.count("V A L E"), 3) << impresso.toStdString();
  EXPECT_EQ(impresso.count("LANCHE"), 3);
}

// A delivery order (as its window leaves it: the order, its items and its
// total) paid by keys in the delivery tab: the coupon, the titles and cash
// entries, the change kept on the order, no table touched, and the keys
// back on the order list, where F6 brings its slip.
TEST_F(EfetivarSalao, DeliveryPagoComCupomETroco) {
  Produto("10", "PIZZA", 45);
  const QString n = "PD-00000012/25";
  Rede("insert into venda (numero,tipo,empresa,placa,cliente,total,data,nf) values ('" + n +
       "','6','','3333-4444','MARIA',45,'2025-03-14','FAZENDO')");
  Rede("insert into vendadet (numero,empresa,codigo,descricao,qtde,precovenda,total,tipo,data) values ('" + n +
       "','','10','PIZZA',1,45,45,'1','2025-03-14')");
  TGrImpFiscal camada;
  TEcfEmulada& ecf = LigarFiscal(camada);
  const int cupons = ecf.Ccf();
  TRestaurante* r = Abrir();
  const QString mesas = V("select group_concat(concat_ws('|',mesa,situacao) order by mesa) from mesas");
  r->Pagina_->setCurrentWidget(r->PgDelivery);
  MelvoraDb->VendaX.Abrir("select * from venda where numero='" + n + "'");
  MelvoraDb->Scroll();
  r->QtdeProdutos->setFocus();
  TeclaTeste(r->QtdeProdutos, Qt::Key_F5);
  ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(r->LbMesaPagamento->text(), "Pagamento " + n);
  Valor(r, 1, "50,00");
  F2(r);
  EXPECT_EQ(r->LbTroco->text(), "Troco R$ 5,00");
  F2(r);
  // The keys back on the order list, where Esc leaves and F6 brings the
  // order's slip.
  EXPECT_EQ(QApplication::focusWidget(), r->DbgDelivery);
  TeclaTeste(r->DbgDelivery, Qt::Key_F6);
  EXPECT_TRUE(r->PnPreDelivery->isVisible());
  EXPECT_EQ(r->EdPedidoDelivery->text(), n);
  DesligarFiscal();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Ccf(), cupons + 1);
  EXPECT_TRUE(ecf.Fita().join('\n').contains("PIZZA"));
  EXPECT_EQ(Linhas("documento,valor,formapagamento", "recno", "from caixa where documento like '" + n + "-%'"),
            n + "-F01|45.0000|DINHEIRO");
  EXPECT_EQ(N("select sum(valorreal) from recpag where documento like '" + n + "-%'"), 45);
  EXPECT_EQ(N("select icmsfrete from venda where numero='" + n + "'"), 5);
  EXPECT_EQ(V("select group_concat(concat_ws('|',mesa,situacao) order by mesa) from mesas"), mesas);
  EXPECT_EQ(Trocos, QStringList({"R$ 5,00"}));
}

// "Pagamento Detalhado" ticked by keys: the payment writes its cash entries
// but no titles; the distribution dialog opens on the sale with its F8
// caption, and F7, F8 there post the titles of the bill.
TEST_F(EfetivarSalao, PagamentoDetalhadoDistribuiOsTitulos) {
  Db->CriaConta();
  Db->CriaCliente();
  Rede("insert into cliente (fantasia) values ('CONSUMIDOR')");
  Produto("10", "PRATO", 100);
  TRestaurante* r = Mesa("005", {"10"});
  const QString n = Venda("005");
  QString legenda, titulosAntes;
  int dialogos = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* p = qobject_cast<TPagamentoVenda*>(&d);
    if (!p) return 0;
    ++dialogos;
    legenda = p->EnviarParaContas->text();
    titulosAntes = V("select count(*) from recpag");
    EXPECT_EQ(p->windowTitle(), "Lançar Recebimentos [" + n + "]");
    TeclaTeste(p, Qt::Key_F7);
    TeclaTeste(p, Qt::Key_F8);
    return 0;
  });
  // The company's defaults the dialog starts from.
  VendaCustoPrincipal = "VENDAS";
  VendaContaCliente = "CAIXA";
  VendaCustoSecundario = "REFEICOES";
  VendaFormaPagamento = "DINHEIRO";
  r->CkPagamentoDetalhado->setFocus();
  TeclaTeste(r->CkPagamentoDetalhado, Qt::Key_Space, " ");
  ASSERT_TRUE(r->CkPagamentoDetalhado->isChecked());
  Valor(r, 1, "100,00");
  F2(r);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  VendaCustoPrincipal.clear();
  VendaContaCliente.clear();
  VendaCustoSecundario.clear();
  VendaFormaPagamento.clear();
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(legenda, "F8 - Distribua os Valores acima para Contas a Receber / Recebidas");
  EXPECT_EQ(titulosAntes, "0");
  EXPECT_EQ(N("select sum(valorreal) from recpag where documento like '" + n + "-%'"), 100);
  EXPECT_EQ(N("select sum(valor) from caixa where documento like '" + n + "-%'"), 100);
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "L");
}

}  // namespace
