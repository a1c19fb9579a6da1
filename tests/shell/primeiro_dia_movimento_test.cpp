// The owner's first documents in "Estoque", "Movimentação", by keys alone on
// the shop she has just opened: the company's state given by its code on
// the tax files' page, a product taxed at 18 %, a customer with a credit
// limit; a purchase whose lines ask nothing about the company's state; two
// sales in a row typed the same way ("Novo Ítem" by its key, the code,
// Enter, the quantity typed over, Enter on), each saved with its line and
// total; a line over the customer's limit refused, the entry line emptied
// and the next line saved; and a code typed in "Código" with no "Novo Ítem"
// first, which starts the line; two sales in a row of a product with no stock
// and no minimum, neither warning of a minimum. What the windows stored is
// read after each step. Run at 1024x768 and 1366x768.
#include <QLineEdit>
#include <QMouseEvent>

#include "support/primeiro_dia.h"

namespace {

class PrimeiroDiaMovimento : public LojaDoDia {
protected:
  void SetUp() override {
    LojaDoDia::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
  // A line as the owner types it: "Novo Ítem" (Alt+I), the code, Enter,
  // Enter to the quantity, Ctrl+A and the quantity over the one offered,
  // Enter on to the end of the line.
  void LinhaPelasTeclas(QWidget* mov, const QString& codigo, const QString& qtde) {
    Tecla(Qt::Key_I, QString(), Qt::AltModifier);
    ASSERT_EQ(NomeFocado(), "EdCodigo") << Roteiro.Textos().toStdString();
    DigitarEnter(codigo);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(NomeFocado(), "EdQtde") << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
    Digitar(qtde);
    for (int i = 0; i < 6 && !Controle<QLineEdit>(mov, "EdCodigo")->text().isEmpty(); ++i)
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
  }
  // A click of the mouse's left button on the middle of `alvo`, which takes
  // the focus as a click gives it.
  static void Clicar(QWidget* alvo) {
    alvo->setFocus(Qt::MouseFocusReason);
    const QPoint meio = alvo->rect().center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(tipo, meio, alvo->mapToGlobal(meio), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(alvo, &e);
    }
    QCoreApplication::processEvents();
  }
  QString EntradaDaLinha(QWidget* mov) {
    QStringList textos;
    for (const char* c : {"EdCodigo", "EdQtde", "EdPreco", "EdTotalItem"}) textos << Controle<QLineEdit>(mov, c)->text();
    return textos.join('|');
  }
};

TEST_F(PrimeiroDiaMovimento, CompraEVendasSeguidasPeloTeclado) {
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  CadastrarEmpresa(menu, sufixo);
  NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) { NumeroDoCaixa(j, "07"); });
  EXPECT_EQ(V("select concat_ws('|',siglaestado,estadoempresa) from configgeral"), "SP|SÃO PAULO");
  CadastrarTributos(menu, {{"000", "T18", "18"}}, sufixo);
  ASSERT_NE(CadastrarProduto(menu, {"00010", "CAMISETA", "UND", "20,00", "39,90", "000"}), nullptr);
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  CadastrarCliente(menu, sufixo, "500,00", "MARIA");
  Roteiro.Limpar();

  // The purchase: nothing asked about the company's state.
  QWidget* mov = NovaCompra(menu, QStringLiteral("FORNECEDOR PADRAO"));
  ASSERT_NE(mov, nullptr) << Roteiro.Textos().toStdString();
  LinhaDoDocumento(mov, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("20,00"));
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_FALSE(Roteiro.Mostrou("o Estado da sua empresa está em branco")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat_ws('|',codigo,unidade,format(qtde,3),format(total,2))) from vendadet "
              "where tipo='2'"),
            "00010|UND|20.000|400.00")
      << Roteiro.Textos().toStdString();

  // Two sales to MARIA in a row, typed the same way: each keeps its line.
  for (const char* qtde : {"3", "2"}) {
    SCOPED_TRACE(qtde);
    NovaVenda(mov, QStringLiteral("MARIA"));
    ASSERT_FALSE(HasFatalFailure());
    LinhaPelasTeclas(mov, QStringLiteral("10"), QString::fromLatin1(qtde));
    EXPECT_EQ(EntradaDaLinha(mov), "|||") << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    const QString venda = V("select max(recno) from venda where tipo='1'");
    const double total = QString::fromLatin1(qtde).toInt() * 39.90;
    EXPECT_EQ(V("select format(total,2) from venda where recno=" + venda), QString::number(total, 'f', 2))
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(d.total),2)) from vendadet d join venda v on "
                "v.numero=d.numero and v.tipo=d.tipo where v.recno=" + venda),
              "1|" + QString::number(total, 'f', 2));
  }

  // Over her limit (thirteen at 39,90 past her 500,00): the line refused,
  // the entry line emptied; a smaller line is saved.
  NovaVenda(mov, QStringLiteral("MARIA"));
  LinhaAlemDoLimite(mov, QStringLiteral("00010"), QStringLiteral("13"));
  EXPECT_EQ(EntradaDaLinha(mov), "|||");
  LinhaDoDocumento(mov, QStringLiteral("00010"), QStringLiteral("1"), QString());
  // A code typed in "Código" with no "Novo Ítem" first starts the line (the
  // mouse, as the shop uses it: a click on "Código"; Tab stays in the grid).
  Clicar(Controle(mov, "EdCodigo"));
  ASSERT_EQ(NomeFocado(), "EdCodigo");
  Roteiro.Responder("SIM");  // the T-shirt again on the same document
  DigitarEnter(QStringLiteral("10"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, código [00010] já lançado, deseja lançar outra vez ?"));
  EXPECT_EQ(Controle<QLineEdit>(mov, "EdDescricao")->text(), "CAMISETA") << Roteiro.Textos().toStdString();
  EnterAte(Controle(mov, "EdQtde"));
  Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
  Digitar(QStringLiteral("1"));
  for (int i = 0; i < 6 && !Controle<QLineEdit>(mov, "EdCodigo")->text().isEmpty(); ++i)
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  const QString ultima = V("select max(recno) from venda where tipo='1'");
  EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(d.total),2)) from vendadet d join venda v on "
              "v.numero=d.numero and v.tipo=d.tipo where v.recno=" + ultima),
            "2|79.80")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select format(total,2) from venda where recno=" + ultima), "79.80");

  // The product the shop comes with, none in stock and no minimum set: two
  // sales of it in a row, each line typed by the same keys (the code, Enter
  // past the unit, the quantity, Enter on to the price), each saved with its
  // line; its balance gone below zero after the first warns of no minimum
  // (a warning's OK would take the Enter meant for the unit).
  Roteiro.Limpar();
  for (const char* qtde : {"2", "1"}) {
    SCOPED_TRACE(qtde);
    NovaVenda(mov, QStringLiteral("MARIA"));
    ASSERT_FALSE(HasFatalFailure());
    Tecla(Qt::Key_I, QString(), Qt::AltModifier);
    ASSERT_EQ(NomeFocado(), "EdCodigo");
    DigitarEnter(QStringLiteral("00001"));
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    DigitarEnter(QString::fromLatin1(qtde));
    for (int i = 0; i < 3; ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(EntradaDaLinha(mov), "|||") << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    const QString venda = V("select max(recno) from venda where tipo='1'");
    const QString total = QString::number(QString::fromLatin1(qtde).toInt() * 10.0, 'f', 2);
    EXPECT_EQ(V("select concat_ws('|',v.cliente,d.codigo,format(d.qtde,0),format(d.total,2),format(v.total,2)) from "
                "vendadet d join venda v on v.numero=d.numero and v.tipo=d.tipo where v.recno=" + venda),
              "MARIA|00001|" + QString::fromLatin1(qtde) + "|" + total + "|" + total)
        << Roteiro.Textos().toStdString();
  }
  EXPECT_FALSE(Roteiro.Textos().contains(QStringLiteral("abaixo do mínimo"), Qt::CaseInsensitive))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select format(saldo,0) from estoque where codigo='00001'"), "-3");
  mov->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A purchase edited after its payment, by keys: ten T-shirts at 20,00 and
// five of the shop's own product at 10,00 (250,00), paid in two boletos of
// 125,00. End and Enter on the document's row take the keys to its lines,
// F2 opens the first on its quantity: twelve, Enter on saves it, and the
// question whether the open payables follow the new total, answered "Sim",
// makes them 145,00 each. The second line removed (Down, Alt+E): asked
// again, "Não" keeps them as they are, the question having told the sum.
TEST_F(PrimeiroDiaMovimento, CompraEditadaDepoisDoPagamento) {
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  CadastrarEmpresa(menu, sufixo);
  NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) { NumeroDoCaixa(j, "07"); });
  CadastrarTributos(menu, {{"000", "T18", "18"}}, sufixo);
  ASSERT_NE(CadastrarProduto(menu, {"00010", "CAMISETA", "UND", "20,00", "39,90", "000"}), nullptr);
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ConfigurarContas(menu);
  Roteiro.Limpar();

  QWidget* mov = NovaCompra(menu, QStringLiteral("FORNECEDOR PADRAO"));
  ASSERT_NE(mov, nullptr) << Roteiro.Textos().toStdString();
  LinhaDoDocumento(mov, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("20,00"));
  LinhaDoDocumento(mov, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10,00"));
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  const QString compra = "select %1 from venda where tipo='2'";
  ASSERT_EQ(V(compra.arg("format(total,2)")), "250.00") << Roteiro.Textos().toStdString();
  PagarAPrazo(QStringLiteral("BOLETO"), QStringLiteral("2"));
  const QString parcelas = "select group_concat(concat_ws('|',tipo,formapagamento,format(valorprevisto,2)) order by "
                           "datavencimento) from recpag where documento like concat((" +
                           compra.arg("numero") + "),'%')";
  ASSERT_EQ(V(parcelas), "1|BOLETO|125.00,1|BOLETO|125.00") << Roteiro.Textos().toStdString();

  // Back from the payment on the documents: End and Enter on the
  // document's row take the keys to its lines, on the first; F2 opens it on
  // its quantity, typed over.
  ASSERT_EQ(NomeFocado(), "DbgVenda") << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_End);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  auto* linhas = Controle<QTableWidget>(mov, "DbgVendaDetalhe");
  ASSERT_EQ(Focado(), linhas) << NomeFocado().toStdString();
  EXPECT_EQ(linhas->currentRow(), 0);
  Tecla(Qt::Key_F2);
  ASSERT_EQ(NomeFocado(), "EdQtde") << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
  Digitar(QStringLiteral("12"));
  const QString pergunta = QStringLiteral("deseja ajustar as parcelas em aberto ao novo total ?");
  Roteiro.ResponderA(pergunta, QStringLiteral("SIM"));
  EnterAte(linhas);
  // The line saved stays the current one.
  EXPECT_EQ(linhas->currentRow(), 0);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("passou a [290,00] e as suas parcelas somam [250,00], ") + pergunta))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(compra.arg("format(total,2)")), "290.00");
  EXPECT_EQ(V(parcelas), "1|BOLETO|145.00,1|BOLETO|145.00") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select format(saldo,0) from estoque where codigo='00010'"), "12");

  // The second line removed: the payables stay at the answer "Não".
  Roteiro.Limpar();
  Roteiro.ResponderA(pergunta, QStringLiteral("NAO"));
  Roteiro.ResponderA(QStringLiteral("excluir"), QStringLiteral("SIM"));
  Tecla(Qt::Key_Down);
  ASSERT_EQ(linhas->currentRow(), 1);
  Tecla(Qt::Key_E, QString(), Qt::AltModifier);
  EXPECT_EQ(V(compra.arg("format(total,2)")), "240.00") << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("passou a [240,00] e as suas parcelas somam [290,00], ") + pergunta))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(parcelas), "1|BOLETO|145.00,1|BOLETO|145.00");
  mov->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
