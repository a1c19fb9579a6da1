// The grid of the current product in the product data module: rights, the
// description and barcode checks of a cell, no delete of a cell with
// movements, and the calculated columns.
#include "../grade_teste.h"

#include "janela_estoque_teste.h"
#include "stock/telas/estoque_arquivos.h"
#include "stock/telas/grade_produto.h"

namespace {

// Drives TGradeProduto through the product data module, with a test window standing in for the
// form, and checks what reaches the grade table. The grid follows the module's current product and
// reloads when that record set moves while the Grade tab is open. Rights come from
// Proceda->ListaDireitos and are consulted at each operation, so a test can withdraw them midway.
// Refusals are observed as messages in Roteiro, which Incluir hands back as its result.
class GradeProduto : public TesteGrade {
protected:
  void SetUp() override {
    TesteGrade::SetUp();
    Proceda->ListaDireitos = {QStringLiteral("gradealterar"), QStringLiteral("gradeexcluir"),
                              QStringLiteral("gradeincluir")};
    produto = Produto(QStringLiteral("001"));
    Produto(QStringLiteral("777"));
    Produto(QStringLiteral("888"), QStringLiteral("FILIAL"));
    m = Descricao(1, QStringLiteral("M"));
    g = Descricao(1, QStringLiteral("G"));
    azul = Descricao(2, QStringLiteral("AZUL"));
    modulo = std::make_unique<TEstoqueArquivos>(&janela);
    modulo->Estoque.Abrir(QStringLiteral("select * from estoque order by recno"));
    grade = std::make_unique<TGradeProduto>(*modulo);
    // The tab must be set before the move to the product, because the scroll step loads the grid
    // only for the open tab.
    janela.Aba = QStringLiteral("Grade");
    modulo->Estoque.IrPara(produto.toLongLong());
  }
  // The grid was built on a reference to the module, and the module on a pointer to the window.
  // They are released in that order, while the window member still exists.
  void TearDown() override {
    grade.reset();
    modulo.reset();
    TesteGrade::TearDown();
  }
  // Adds a cell through the record set; the message shown when refused.
  QString Incluir(const QString& d1, const QString& d2, const QString& barra) {
    // The log is never emptied here, so growth during this call is what tells a refusal from a
    // success. An empty result means that no message was shown.
    const size_t antes = Roteiro.Mensagens().size();
    TRegistroEditavel& r = grade->GradeNovo;
    // Inserting can already be refused, as when the right is missing; then there is no pending
    // record to fill or cancel.
    if (r.Inserir()) {
      r.DefinirValor(QStringLiteral("id_gradedesc1"), d1);
      if (!d2.isEmpty()) r.DefinirValor(QStringLiteral("id_gradedesc2"), d2);
      if (!barra.isEmpty()) r.DefinirValor(QStringLiteral("codigofornecedor"), barra);
      // A refused record would stay pending, so it is cancelled to let the next attempt start
      // afresh.
      if (!r.Gravar()) r.Cancelar();
    }
    return Roteiro.Mensagens().size() > antes ? Roteiro.Mensagens().back().Texto : QString();
  }
  QString Celulas() { return ValorRede("select count(*) from grade where id_estoque=" + produto); }

  JanelaEstoqueTeste janela;
  std::unique_ptr<TEstoqueArquivos> modulo;
  std::unique_ptr<TGradeProduto> grade;
  QString produto, m, g, azul;
};

TEST_F(GradeProduto, DescricoesECodigosDeBarra) {
  // Belongs to another product, so it provides the barcode clash without counting in Celulas.
  Celula(ValorRede("select recno from estoque where codigo='777'"), m, QString(), QStringLiteral("CEL777"));
  // The rows build on each other, so their order matters: the second plain M is refused only
  // because the one with B-M was stored before it. G alone with 888 passes because both earlier
  // attempts at G alone were refused and left nothing.
  struct {
    const char *d1, *d2, *barra, *mensagem;
  } casos[] = {
      {"", "", "", "ANA, não pode ficar em branco !!!"},
      {"99", "", "", "ANA, descrição 1 não existe !!!"},
      {"M", "99", "", "ANA, descrição 2 não existe !!!"},
      {"M", "", "B-M", ""},
      {"M", "", "", "ANA, já existe essa descrição na grade !!!"},
      {"G", "AZUL", "", ""},
      {"G", "AZUL", "", ""},  // a repeated pair is accepted
      {"G", "", "777", "ANA, já existe um produto [LOJA 777] com esse código de fornecedor !!!"},
      {"G", "", "CEL777", "ANA, já existe uma grade no produto [LOJA 777] com esse código de fornecedor !!!"},
      {"G", "", "888", ""},  // the code of a product of another company
  };
  // Turns the readable names into record numbers. Other text passes through unchanged, so 99
  // serves as a number without a description and an empty string as a blank field.
  const auto id = [&](const char* t) {
    const QString s = QString::fromLatin1(t);
    return s == QLatin1String("M") ? m : s == QLatin1String("G") ? g : s == QLatin1String("AZUL") ? azul : s;
  };
  int aceitas = 0;
  for (const auto& c : casos) {
    EXPECT_EQ(Incluir(id(c.d1), id(c.d2), QString::fromLatin1(c.barra)), QString::fromUtf8(c.mensagem))
        << c.d1 << "/" << c.d2 << "/" << c.barra;
    if (!*c.mensagem) ++aceitas;
  }
  // Four attempts expect no message: M, G/AZUL twice, and G with 888. A refused attempt that still
  // left a row would raise the count.
  EXPECT_EQ(Celulas(), QString::number(aceitas));
  EXPECT_TRUE(janela.Focos.contains(QStringLiteral("DbgGradeNovo")));
}

TEST_F(GradeProduto, DireitosEExclusao) {
  EXPECT_EQ(Incluir(m, QString(), QString()), QString());
  EXPECT_EQ(Incluir(g, QString(), QString()), QString());
  grade->MontaGrade();
  ASSERT_EQ(grade->GradeNovo.Quantidade(), 2);
  // Ordered by description: G was described after M, so M comes first.
  grade->GradeNovo.Primeiro();
  const QString celulaM = QString::number(grade->GradeNovo.Recno());
  Movimento(celulaM, QStringLiteral("2"), 1);
  EXPECT_FALSE(grade->GradeNovo.Excluir());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não é possível excluir esta grade pois existem lançamentos")));
  // G has no movements, so the same delete that was refused for M goes through, leaving one cell.
  grade->GradeNovo.Proximo();
  EXPECT_TRUE(grade->GradeNovo.Excluir());
  EXPECT_EQ(Celulas(), QStringLiteral("1"));

  Proceda->ListaDireitos.clear();
  // G was deleted above, so a duplicate cannot be the cause of this refusal; only the missing
  // right is.
  EXPECT_EQ(Incluir(g, QString(), QString()), QStringLiteral("ANA, você não tem direito a incluir itens da grade  !!!"));
  EXPECT_FALSE(grade->GradeNovo.Editar());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, você não tem direito a alterar itens da grade  !!!")));
  // The cell left is M, which has a movement as well, yet the message expected is the one about
  // the right.
  EXPECT_FALSE(grade->GradeNovo.Excluir());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, você não tem direito a excluir itens da grade  !!!")));
  EXPECT_EQ(Celulas(), QStringLiteral("1"));
}

TEST_F(GradeProduto, AbaGradeSegueOProduto) {
  const QString c1 = Celula(produto, g, azul, QStringLiteral("B1"));
  Celula(produto, m, QString(), QStringLiteral("B2"));
  Movimento(c1, QStringLiteral("4"), 10);
  Movimento(c1, QStringLiteral("1"), 3);
  int montagens = 0;
  // Set after SetUp has already moved to the product, so only the loads from here on are counted.
  // Moving to the same product again still triggers one.
  grade->AoMontar = [&] { ++montagens; };
  modulo->Estoque.IrPara(produto.toLongLong());  // the after-scroll step loads the open tab
  EXPECT_EQ(montagens, 1);
  ASSERT_EQ(grade->GradeNovo.Quantidade(), 2);
  grade->GradeNovo.Primeiro();
  // The calculated fields describe the current record, so they are read again after each move. M
  // has no movements and gives "0", not an empty text.
  TCamposGrade c = grade->CamposCalculados();
  EXPECT_EQ(c.Descricao, QStringLiteral("M"));
  EXPECT_EQ(c.Saldo, QStringLiteral("0"));
  grade->GradeNovo.Proximo();
  c = grade->CamposCalculados();
  // Type 4 adds and type 1 subtracts: 10 - 3 = 7.
  EXPECT_EQ(c.Descricao + "/" + c.Descricao2 + "/" + c.Saldo, QStringLiteral("G/AZUL/7"));
  EXPECT_EQ(TGradeProduto::RotuloDescricao1(), QStringLiteral("Tamanho [F3]"));
  // With no title set for the second description, the label falls back to a prompt to configure
  // it.
  TituloGrade2.clear();
  EXPECT_EQ(TGradeProduto::RotuloDescricao2(), QStringLiteral("Descrição 2 - configure [F3]"));
  // Another product: its own (empty) grid.
  modulo->Estoque.IrPara(ValorRede("select recno from estoque where codigo='777'").toLongLong());
  // Product 777 has no cells in this test, so a count of 0 shows that the two rows of the previous
  // product were dropped.
  EXPECT_EQ(grade->GradeNovo.Quantidade(), 0);
}

}  // namespace
