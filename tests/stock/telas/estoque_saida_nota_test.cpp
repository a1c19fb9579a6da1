// The movement form's invoice models: a sale's lines into the invoice work
// tables (goods, services, the removed line left out, the special discount),
// the volume preset and the number handed to the invoice windows.
#include <QComboBox>
#include <QLineEdit>

#include "stock/movimento_teste.h"
#include "stock/telas/estoque_saida.h"

namespace {

// Runs one sale through the form and checks what its invoice models leave behind. The fixture
// creates the invoice work tables and replaces the hook that opens other modules' windows with one
// that records each call as text, entry name first and arguments joined by '|'. The test saves a
// sale, alters its rows directly in the database, reloads it and picks an invoice model, then
// compares the work tables and the recorded calls.
class NotaDoMovimento : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    modulo->CriaTmpDetalhe();
    modulo->CriaTmpServico();
    modulo->CriaLocDadosNF();
    // Keep the shared hooks before replacing one: the lambda captures this fixture, so it must not
    // stay installed after the test ends.
    m_vizinhos = Vizinhos();
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& argumentos) {
      Chamadas << entrada + QLatin1Char('|') + argumentos.join(QLatin1Char('|'));
      return true;
    };
  }
  void TearDown() override {
    delete janela;
    Vizinhos() = m_vizinhos;
    MovimentoTeste::TearDown();
  }
  // Adds one item through the form's own fields; false when either opening the item or saving it
  // is refused.
  bool Linha(const QString& codigo, const QString& qtde, const QString& preco) {
    if (!janela->IncluirItemClick()) return false;
    janela->EdCodigo->setText(codigo);
    janela->EdDescricao->setText("PRODUTO " + codigo);
    janela->EdUnidade->setText("un");
    janela->EdQtde->setText(qtde);
    janela->EdPreco->setText(preco);
    return janela->GravarItemClick();
  }
  QString Tmp(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->Tmp); }
  QStringList Chamadas;
  TEstoqueSaida* janela = nullptr;
  ServicosVizinhos m_vizinhos;
};

TEST_F(NotaDoMovimento, LinhasVolumesENumeroDaNota) {
  Produto("A", 100);
  Produto("B", 100);
  Produto("S", 0, "UN", "LOJA", "Serviço");
  Produto("C", 100);
  // Only A is given a weight, so the sale should weigh 3 x 1.5 = 4.5.
  Rede("update estoque set peso=1.5 where codigo='A'");
  Direitos({"VendaIncluir", "VendaExcluir", "vendaalterar", "VendaValor", "VendaMudaAntigo"});
  janela = new TEstoqueSaida;
  janela->resize(1100, 700);
  janela->EscolherTipo("Venda");
  ASSERT_TRUE(janela->BtIncluirClick());
  janela->EdCliente->setText("MARIA");
  ASSERT_TRUE(Linha("A", "3", "10,00")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Linha("B", "2", "7,50")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Linha("S", "1", "50,00")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Linha("C", "4", "1,00")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(janela->GravarClick()) << Roteiro.Textos().toStdString();
  // A removed line, a discount value on a line and on the document, an
  // apostrophe typed in a description, the invoice number 45.
  Rede("update vendadet set tipo='R' where codigo='C'");
  Rede("update vendadet set vldesconto=1, detalhada='CAIXA D''AGUA' where codigo='A'");
  Rede("update venda set descontototal=10, nf='45', acrescimototal=2.5");
  // The updates went straight to the tables, so the sale is positioned again before the form uses
  // it.
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));

  janela->NotaFiscalClick(QStringLiteral("Nota Fiscal de Produtos e Serviços"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Tmp("select count(*) from detalhe"), "3");
  // The 13,00 is the document's 10 plus 1 on each of A's 3 units; it takes a goods row of its own,
  // which makes three with A and B.
  EXPECT_EQ(Tmp("select group_concat(detalhada order by codigo separator '|') from detalhe"),
            "Desconto Especial...:  R$ 13,00|CAIXA D'AGUA|PRODUTO B");
  // Multiplying by 1e0 turns the decimal into a double, so trailing zeros do not affect the
  // comparison.
  EXPECT_EQ(Tmp("select concat_ws('|',recno,codigo,qtde*1e0,total*1e0) from servico"), "1|S|1|50");
  // Five volumes are 3 of A plus 2 of B; the service and the removed C do not count.
  EXPECT_EQ(Proceda->ValorSql("select concat_ws('|',transpesobruto,transpesoliquido,transqtde,outrasdespesas*1e0) "
                              "from dadosnf",
                              &Proceda->VarnelLocal),
            "4,5|4,5|5|2.5");
  ASSERT_EQ(Chamadas.size(), 1);
  EXPECT_TRUE(Chamadas[0].startsWith("TNotaFiscalVenda.MostrarNotaFiscal|00000045|LOJA|" + janela->Arq->Venda.Numero))
      << Chamadas[0].toStdString();
  EXPECT_TRUE(Chamadas[0].endsWith("|ESTOQUE"));

  // The service models open the service invoice window on the document.
  Rede("update venda set nf=''");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  janela->NotaFiscalClick(QStringLiteral("Nota Fiscal Serviço Fatura"));
  ASSERT_EQ(Chamadas.size(), 2);
  const QStringList a = Chamadas[1].split(QLatin1Char('|'));
  // The entry name plus eleven arguments; stopping here on a mismatch keeps the indexes below in
  // range.
  ASSERT_EQ(a.size(), 12);
  EXPECT_EQ(a[0], "TNotaFiscalServico.NotaServicoShow");
  EXPECT_EQ(a[1], "Nota Fiscal Serviço Fatura");
  EXPECT_EQ(a[2], "OS");
  EXPECT_FALSE(a[3].isEmpty());  // the counter's next service number
  EXPECT_EQ(a[8], "Prestação de Serviço " + janela->Arq->Venda.Numero);
  EXPECT_EQ(a[9], "venda");
  EXPECT_EQ(a[10], "vendadet");

  // A document without a total prints nothing.
  Rede("update venda set total=0");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  janela->NotaFiscalClick(QStringLiteral("Nota Fiscal de Serviços"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA O Total a Pagar está Zerado!!!  Verifique Por Favor."))
      << Roteiro.Textos().toStdString();
  // Still the two earlier calls: the zero total stops the third model before any window is asked
  // for.
  EXPECT_EQ(Chamadas.size(), 2);
}

}  // namespace
