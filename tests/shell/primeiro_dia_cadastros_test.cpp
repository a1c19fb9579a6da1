// The first day's registers through their windows alone, on the shop the
// owner has just opened: a supplier, a product with its unit and prices, a
// customer with a credit limit and the payment forms. Every key
// goes to the widget that has the focus, as a person's keys do; after each
// register the database holds what was typed. Run at the screen it is given
// (1024x768 and 1366x768); each window is saved as a picture when
// VARNEL_CAPTURA names a folder.
#include "support/primeiro_dia.h"

namespace {

class PrimeiroDiaCadastros : public CadastrosDoPrimeiroDia {
protected:
  void SetUp() override {
    CadastrosDoPrimeiroDia::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
};

TEST_F(PrimeiroDiaCadastros, Fornecedor) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  CadastrarFornecedor(menu, SufixoTela());
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome,contato,tipocli,endereco,logradouro,bairro,numero,cep,pais,cidade,"
              "uf,fonecomercial) from fornec where fantasia<>'FORNECEDOR PADRAO'"),
            "Tecidos Alfa|Tecidos Alfa Ltda|Carlos|BOM|Rua das Flores|Rua|CENTRO|100|01001-000|BRASIL|SAO PAULO|SP|"
            "(11) 3333-4444");
  // The state's name, given by its code.
  EXPECT_EQ(V("select count(*) from fornec f join estado e on e.descricao=f.estado where f.fantasia='Tecidos Alfa' "
              "and e.codigo='SP'"),
            "1");
  EXPECT_EQ(V("select count(*) from bairro where bairro='CENTRO'"), "1");
}

TEST_F(PrimeiroDiaCadastros, Cliente) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  CadastrarCliente(menu, SufixoTela());
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome,limitecredito) from cliente where fantasia<>'CLIENTE PADRAO'"),
            "MARIA OLIVEIRA|MARIA OLIVEIRA|1500.00");
}

TEST_F(PrimeiroDiaCadastros, ProdutoPeloTeclado) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  TEstoqueCadastro* cad = CadastrarProduto(menu, {"00010", "CAMISETA BASICA", "UND", "2,50", "12,50", ""},
                                           "primeiro-dia-produto" + SufixoTela() + ".png");
  ASSERT_NE(cad, nullptr);
  EXPECT_EQ(V("select concat_ws('|',codigo,descricao,tipoproduto,unidade,format(precocompra,2),format(precovenda,2)) "
              "from estoque where codigo='00010'"),
            "00010|CAMISETA BASICA|Produto|UND|2.50|12.50");
  // Renamed in the list: the description's cell typed over, one Alt+S
  // (the cell being typed is taken first).
  cad->DbgEstoque->setFocus();
  for (int i = 0; i < 10 && cad->DbgEstoque->currentColumn() < 3; ++i) Tecla(Qt::Key_Right);
  for (int i = 0; i < 10 && cad->DbgEstoque->currentColumn() > 3; ++i) Tecla(Qt::Key_Left);
  ASSERT_EQ(cad->DbgEstoque->currentColumn(), 3);
  Digitar(QStringLiteral("CAMISETA LISA"));
  Roteiro.Responder("SIM");  // she means to change it
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_FALSE(cad->Modulo->Estoque.Editando()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select descricao from estoque where codigo='00010'"), "CAMISETA LISA") << Roteiro.Textos().toStdString();
}

// A product sold in sizes and colours: its cells by keys on the "Grade"
// tab, the sizes and the colour registered on the way.
TEST_F(PrimeiroDiaCadastros, ProdutoComGrade) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  TEstoqueCadastro* cad = CadastrarProduto(menu, {"00011", "CALCA JEANS", "UND", "40,00", "89,90", ""});
  ASSERT_NE(cad, nullptr);
  GradeDoProduto(cad, {{"P", "AZUL"}, {"M", "AZUL"}}, "primeiro-dia-produto-grade" + SufixoTela() + ".png");
  EXPECT_EQ(V("select group_concat(concat_ws('|',d1.gradedesc1,d2.gradedesc2) order by g.recno) from grade g "
              "join estoque e on e.recno=g.id_estoque join gradedesc1 d1 on d1.recno=g.id_gradedesc1 "
              "join gradedesc2 d2 on d2.recno=g.id_gradedesc2 where e.codigo='00011'"),
            "P|AZUL,M|AZUL");
  EXPECT_EQ(V("select count(*) from gradedesc2"), "1");
}

TEST_F(PrimeiroDiaCadastros, FormasDePagamento) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  CadastrarFormaPagamento(menu, SufixoTela(), "CARTAO ELO", "3,50");
  EXPECT_EQ(L("select administracao from formapag where descricao='CARTAO ELO'"), "3,5");
}

}  // namespace
