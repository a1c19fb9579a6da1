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
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome,limitecredito,pais) from cliente where fantasia<>'CLIENTE PADRAO'"),
            "MARIA OLIVEIRA|MARIA OLIVEIRA|1500.00|BRASIL");

  // Her row again: Enter through the list's columns to the pages, Ctrl+Tab
  // to "Condições Comerciais", Enter down to the due day; the change
  // confirmed, Alt+S saves it from that field (nothing typed into it).
  AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuCliente"));
  TCadastroCliente* cad = CadastroCliente;
  ASSERT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
  Ativar(cad);
  ASSERT_EQ(Focado(), cad->DbgCliente) << NomeFocado().toStdString();
  for (int i = 0; i < 5 && cad->Campo("fantasia")->text() != "MARIA OLIVEIRA"; ++i) Tecla(Qt::Key_Down);
  ASSERT_EQ(cad->Campo("fantasia")->text(), "MARIA OLIVEIRA");
  for (int i = 0; i < 8 && Focado() == cad->DbgCliente; ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
  if ((Focado(), TF3ComboSql::Aberta())) Tecla(Qt::Key_Escape);  // the qualification's list
  for (int i = 0; i < 20 && cad->Pagina->currentWidget() != cad->PgCondicoes; ++i)
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(Focado(), cad->Campo("limitecredito")) << NomeFocado().toStdString();
  EnterAte(cad->Campo("vencimento"));
  Roteiro.Responder("SIM");  // she means to change her
  Digitar(QStringLiteral("10"));
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(cad->Campo("vencimento")->text(), "10");
  EXPECT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select vencimento from cliente where fantasia='MARIA OLIVEIRA'"), "10");

  // Her country, on "Endereço": typed into the field (its list left with
  // Esc) it must be one the table holds; "S" is refused, "JAP" is JAPÃO.
  // Alt+S saves what the window shows.
  Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(cad->Pagina->currentWidget(), cad->PgEndereco);
  TabAte(cad->Campo("pais"));  // the lists on the way, and its own, left with Esc
  ASSERT_EQ(TF3ComboSql::Aberta(), nullptr);
  Roteiro.Responder("SIM");  // she means to change her
  TrocarTextoEnter(QStringLiteral("S"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, [S] não está cadastrado, escolha um item da relação ou cadastre-o pela pesquisa "
                              "(F3) !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(cad->Campo("pais")->text(), "BRASIL");
  if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
  ASSERT_EQ(Focado(), cad->Campo("pais")) << NomeFocado().toStdString();
  TrocarTextoEnter(QStringLiteral("JAP"));
  EXPECT_EQ(cad->Campo("pais")->text(), "JAPÃO");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select pais from cliente where fantasia='MARIA OLIVEIRA'"), "JAPÃO");
  EXPECT_EQ(cad->Campo("pais")->text(), "JAPÃO");
  // Back to BRASIL through the country's list (it drops as the field is
  // come to from the state's): the change confirmed, Alt+S.
  TabAte(cad->Campo("estado"), Qt::Key_Backtab);
  Tecla(Qt::Key_Tab);
  ASSERT_NE((Focado(), TF3ComboSql::Aberta()), nullptr) << NomeFocado().toStdString();
  Roteiro.Responder("SIM");
  DigitarEnter(QStringLiteral("BRASIL"));
  EXPECT_EQ(cad->Campo("pais")->text(), "BRASIL");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(V("select pais from cliente where fantasia='MARIA OLIVEIRA'"), "BRASIL") << Roteiro.Textos().toStdString();
  EXPECT_EQ(cad->Campo("pais")->text(), "BRASIL");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CadastroCliente, nullptr);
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
  // Its tax situation on "Fiscal" (Alt+2): the code typed, Enter (on to the
  // next field, whose list may drop), and at once Alt+S, which saves it
  // from there (typed into no list or field).
  Tecla(Qt::Key_2, QString(), Qt::AltModifier);
  ASSERT_EQ(Focado(), cad->Campo("tributaria")) << NomeFocado().toStdString();
  Roteiro.Responder("SIM");
  DigitarEnter(QStringLiteral("000"));
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  EXPECT_FALSE(cad->Modulo->Estoque.Editando()) << NomeFocado().toStdString() << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',descricao,tributaria) from estoque where codigo='00010'"), "CAMISETA LISA|000")
      << Roteiro.Textos().toStdString();
}

// The unit's list, dropped on a new product's unit before anything is
// typed, holds every unit of the shop in order: the arrows alone pick one.
TEST_F(PrimeiroDiaCadastros, UnidadesNaListaAntesDaPrimeiraLetra) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  TEstoqueCadastro* cad = NovoProdutoAteAUnidade(menu, {"00010", "CAMISETA BASICA", "", "", "", ""});
  ASSERT_NE(cad, nullptr);
  TF3ComboSql* lista = TF3ComboSql::Aberta();
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(lista->isVisible());
  EXPECT_EQ(lista->Busca->text(), "");
  QStringList mostradas;
  for (int i = 0; i < lista->Lista->rowCount(); ++i)
    mostradas << (lista->Lista->item(i, 0) ? lista->Lista->item(i, 0)->text() : QString());
  const QStringList unidades = V("select group_concat(descricao order by descricao) from unidade").split(',');
  ASSERT_GT(unidades.size(), 1);
  EXPECT_EQ(mostradas, unidades);
  // Down into the list, Down to its second unit, Enter takes it.
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  EXPECT_EQ(qobject_cast<QLineEdit*>(cad->Campo("unidade"))->text(), unidades[1]);
  EXPECT_EQ(Focado(), cad->Campo("observacao")) << NomeFocado().toStdString();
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
