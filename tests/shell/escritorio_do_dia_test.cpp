// The back office's half of the shop's day at the keyboard alone: every key
// goes to the widget that has the focus, as a person's keys do. The owner
// opens the movement window from the menu, enters a purchase of two
// products from the supplier and pays it in two instalments (the stock
// rises, the payables show in the ledger screen), and sells to MARIA on
// credit in three instalments (her overdue title asks for the supervisor's
// release, a line past her credit limit is refused; the stock falls, the
// receivables appear). Then MARIA pays in her account window (the
// toolbar's "Cliente"): her late title with its fine and interest, the
// receipt printed on the file printer, and an instalment in part, the rest
// a new title. The tables hold exactly those rows, to the centavo. Run at
// the screen it is given (1024x768 and 1366x768); the windows are saved as
// pictures when VARNEL_CAPTURA names a folder (docs/, at 1366x768).
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "parties/telas/vida_cliente.h"
#include "support/loja_teste.h"
#include "support/primeiro_dia.h"

namespace {

TEST_F(DiaDeLoja, EscritorioDoDiaPeloTeclado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = tela.width() >= 1366 ? QString() : QStringLiteral("-1024");
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  // MARIA's title of 70 days ago, 40 days overdue.
  const QString antigo = MontarEscritorio(menu, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(antigo.isEmpty());
  // Not a title of hers but the old one.
  const QString deMaria = "select %1 from recpag where cliente='MARIA' and documento like 'VN-%' and documento<>'" +
                          antigo + "' %2";

  // The movement window from the stock panel of the menu.
  AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuMovimento"));
  QWidget* mov = Janela("TEstoqueSaida");
  ASSERT_NE(mov, nullptr) << Roteiro.Textos().toStdString();
  auto* tipo = Controle<QComboBox>(mov, "CbTipo");
  Ativar(mov);
  ConferirNaTela(mov);

  // A purchase: the kind, Insert, the supplier, two lines, Alt+S.
  Tecla(Qt::Key_T, QString(), Qt::AltModifier);
  EscolherNaLista(tipo, QStringLiteral("Compra"));
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(NomeFocado(), "EdCliente") << Roteiro.Textos().toStdString();
  DigitarEnter(QStringLiteral("Tecidos Alfa"));
  EXPECT_EQ(NomeFocado(), "EdVendedor") << Roteiro.Textos().toStdString();
  LinhaDoDocumento(mov, QStringLiteral("00123"), QStringLiteral("20"), QStringLiteral("6,50"));
  LinhaDoDocumento(mov, QStringLiteral("00100"), QStringLiteral("12"), QStringLiteral("4,25"));
  FotografarJanela(mov, "escritorio-compra" + sufixo + ".png");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,cliente,format(total,2)) order by recno) from venda where "
              "tipo='2'"),
            "2|Tecidos Alfa|900.00,2|Tecidos Alfa|181.00")
      << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00123'"), 110);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00100'"), 112);

  // Alt+P: the payment in two instalments of BOLETO, 30 days apart.
  PagarAPrazo(QStringLiteral("BOLETO"), QStringLiteral("2"), {}, "escritorio-compra-pagamento" + sufixo + ".png");
  EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,cliente,format(valorprevisto,2)) order by datavencimento) "
              "from recpag where cliente='Tecidos Alfa'"),
            "1|Tecidos Alfa|90.50,1|Tecidos Alfa|90.50")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(NomeFocado(), "DbgVenda");  // back in the list, on the purchase

  // The payables in the ledger screen, from the finance panel of the menu.
  AbrirPeloMenu(menu, QStringLiteral("Financeiro"), QStringLiteral("BtMenuPagar"));
  QWidget* contas = Janela("TCprContas");
  ASSERT_NE(contas, nullptr) << Roteiro.Textos().toStdString();
  Ativar(contas);
  ConferirNaTela(contas);
  const QStringList pagar = TextosDaGrade(Controle<QTableWidget>(contas, "DbgRecPag"));
  EXPECT_EQ(pagar.filter("Tecidos Alfa").size(), 2) << pagar.join('\n').toStdString();
  EXPECT_EQ(pagar.filter("90,50").size(), 2) << pagar.join('\n').toStdString();
  FotografarJanela(contas, "escritorio-contas-pagar" + sufixo + ".png");
  contas->close();

  // A sale to MARIA on credit. Her title 40 days overdue (30 tolerated):
  // told; the owner, the supervisor, releases her by her own right (the
  // release is logged).
  NovaVenda(mov, QStringLiteral("MARIA"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(
      "ANA Cliente com pendência Financeira em aberto maior que a qtde de dias Suportavel que é = 30")))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Controle<QLineEdit>(mov, "EdCliente")->text(), "MARIA");
  EXPECT_EQ(V(QStringLiteral("select count(*) from lg%1 where detalhe like '%Liberada Venda / Pedido para o "
                             "Cliente(a) MARIA%'")
                  .arg(QDate::currentDate().toString(QStringLiteral("MMyyyy")))),
            "1");
  // 12 of each product at 10,00. Fifty would pass her limit of 500,00
  // (100,00 owed): the line is refused.
  LinhaDoDocumento(mov, QStringLiteral("00123"), QStringLiteral("12"), QString());
  LinhaAlemDoLimite(mov, QStringLiteral("00100"), QStringLiteral("50"));
  LinhaDoDocumento(mov, QStringLiteral("00100"), QStringLiteral("12"), QString());
  FotografarJanela(mov, "escritorio-venda" + sufixo + ".png");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,cliente,format(total,2)) order by recno) from venda where "
              "tipo='1'"),
            "1|MARIA|100.00,1|MARIA|240.00")
      << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00123'"), 98);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00100'"), 100);

  // Alt+P: three instalments of CREDIARIO.
  PagarAPrazo(QStringLiteral("CREDIARIO"), QStringLiteral("3"), {}, "escritorio-venda-pagamento" + sufixo + ".png");
  EXPECT_EQ(V(deMaria.arg("group_concat(concat_ws('|',tipo,formapagamento,format(valorprevisto,2)) order by "
                           "datavencimento)",
                           "")),
            "2|CREDIARIO|80.00,2|CREDIARIO|80.00,2|CREDIARIO|80.00")
      << Roteiro.Textos().toStdString();

  EXPECT_EQ(V("select concat_ws('|',tipo,format(valorprevisto,2)) from recpag where documento='" + antigo + "'"),
            "2|100.00");

  // MARIA comes to pay. The toolbar's "Cliente" opens her account: Enter
  // finds her, Enter shows her titles, Tab goes down to them.
  // The late title first: 100,00 + 2 % of fine + 40 days of 0,1 % = 106,00
  // in cash, more than its value (asked), and the receipt printed. Then the
  // first instalment of the sale in part: 50,00, the 30,00 left a new title
  // due in ten days.
  PrepararImpressoraArquivo(Pasta());
  const QDate hoje = QDate::currentDate();
  const QString primeira = V(deMaria.arg("documento", "order by datavencimento,documento limit 1"));
  const bool contaAberta = ContaDoCliente(mov, [&](TVidaCliente& j) {
    TVidaCliente* vida = &j;
    ASSERT_EQ(Focado(), vida->NomePesquisaCliente) << NomeFocado().toStdString();
    EXPECT_EQ(vida->NomePesquisaCliente->text(), "MARIA");
    TitulosDoCliente(vida);
    ASSERT_EQ(vida->DbgDebitos->rowCount(), 4);
    EXPECT_EQ(vida->DbgDebitos->item(0, 0)->text(), antigo);
    EXPECT_EQ(vida->DbgDebitos->item(0, 5)->text(), "Vencido");
    AbrirBaixa(vida, QStringLiteral("106,00"), QStringLiteral("DINHEIRO"));
    FotografarJanela(vida, "escritorio-conta-baixa" + sufixo + ".png");
    Roteiro.Responder("SIM");  // more than the title's value: its fine and interest
    Roteiro.Responder("SIM");  // the receipt
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(vida->PnBaixa->isVisible()) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Deseja Imprimir Recibo de Pagamento ? ")));

    // Back to her titles: the list, Enter, Tab.
    TitulosDoCliente(vida);
    ASSERT_EQ(vida->DbgDebitos->rowCount(), 3);
    EXPECT_EQ(vida->DbgDebitos->item(0, 0)->text(), primeira);
    AbrirBaixa(vida, QStringLiteral("80,00"), QStringLiteral("DINHEIRO"));
    // The difference: its form (the title's), Enter, its date, Enter.
    PagarEmParte(vida, QStringLiteral("50,00"), QStringLiteral("30,00"), QStringLiteral("CREDIARIO"), hoje.addDays(10),
                 "escritorio-conta-parcial" + sufixo + ".png");
    ASSERT_EQ(vida->DbgDebitos->rowCount(), 3);
    FotografarJanela(vida, "escritorio-conta" + sufixo + ".png");
    Tecla(Qt::Key_Escape);
  });
  EXPECT_TRUE(contaAberta) << Roteiro.Textos().toStdString();
  // The ledger: the late title received with its charges, the instalment
  // received in part and its difference to receive; the cash rows of the
  // two receipts.
  EXPECT_EQ(V("select concat_ws('|',tipo,format(valorprevisto,2),format(valorreal,2),datapagamento=curdate(),"
              "formapagamento) from recpag where documento='" + antigo + "'"),
            "4|100.00|106.00|1|DINHEIRO");
  EXPECT_EQ(V(QStringLiteral("select concat_ws('|',tipo,format(valorprevisto,2),format(valorreal,2),formapagamento) "
                             "from recpag where documento='%1'").arg(primeira)),
            "4|80.00|50.00|DINHEIRO");
  EXPECT_EQ(V(QStringLiteral("select concat_ws('|',tipo,format(valorprevisto,2),datavencimento,formapagamento) from "
                             "recpag where documento='%1D'").arg(primeira)),
            "2|30.00|" + hoje.addDays(10).toString(Qt::ISODate) + "|CREDIARIO");
  EXPECT_EQ(V("select format(sum(valorprevisto),2) from recpag where cliente='MARIA' and tipo='2'"), "190.00");
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,vendedor,cliente,format(valor,2)) order by recno) "
              "from caixa where formapagamento like '( + )%'"),
            "( + ) MARIA (" + antigo + ")|DINHEIRO|Integrax|106.00,( + ) MARIA (" + primeira +
                ")|DINHEIRO|Integrax|50.00");
  // The receipt, two copies on the file printer: the late title and what
  // she still owes.
  const QString impresso = ReciboImpresso(QStringLiteral("MARIA"), QStringLiteral("106,00"));
  EXPECT_EQ(impresso.count(QString(" %1 %2 %3   106,00")
                               .arg(antigo, -18)
                               .arg(hoje.addDays(-70).toString("dd/MM/yy"), hoje.addDays(-40).toString("dd/MM/yy"))),
            2)
      << impresso.toStdString();
  ConferirSemErros();
}

}  // namespace
