// The table sale in the hall: an item posted with its total, stock and pole
// line, the quantity and price rules, the sale's total and discount, the
// persons check and a sale whose number cannot be drawn.
#include <algorithm>

#include "fiscal_printer/torre.h"
#include "melvora_teste.h"
#include "platform/sonda_banco.h"

namespace {

class MelvoraSalao : public TesteMelvora {
protected:
  // A new item of the focused table's sale typed in the hall and posted
  // (`vlDesconto`: its discount a unit).
  bool Lancar(const QString& codigo, const QString& descricao, double qtde, double preco,
              const QString& empresaBaixa = QString(), double vlDesconto = 0) {
    TRegistroEditavel& d = Melvora->VendaDet;
    if (!d.Inserir()) return false;
    d.DefinirValor("empresa", "");
    if (!empresaBaixa.isEmpty()) d.DefinirValor("empresabaixa", empresaBaixa);
    if (vlDesconto != 0) d.DefinirValor("vldesconto", vlDesconto);
    d.DefinirValor("codigo", codigo);
    d.DefinirValor("descricao", descricao);
    d.DefinirValor("qtde", qtde);
    d.DefinirValor("precovenda", preco);
    d.DefinirValor("tipo", "1");
    return Melvora->GravarItem();
  }
};

TEST_F(MelvoraSalao, ItemComTorreSaldoQuantidadeEServico) {
  Proceda->ListaConfigLocal = QStringList{"displaytorregertec"};
  Produto("10", "AGUA MINERAL", 3.5);
  Produto("20", "SUCO", 10);
  Produto("30", "MUSICA AO VIVO", 8, "tipoproduto='Serviço'");
  Produto("40", "PIZZA GRANDE", 45, "impressoramelvora='cozinha'");
  ASSERT_TRUE(Pedir("005", "20"));
  Focar("005");
  ASSERT_FALSE(Salao.Numero.isEmpty());

  ASSERT_TRUE(Lancar("10", "AGUA MINERAL", 2, 3.5)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(N("select total from vendadet where codigo='10'"), 7);
  EXPECT_EQ(Saldo("10"), 98);
  EXPECT_EQ(LinhasTorre().value(0).trimmed(), "AGUA MINERAL        R$ 3,50x2=7,00");
  // The sale's total follows: 10,00 of the terminal order and 7,00.
  EXPECT_EQ(N("select total from venda where numero='" + Salao.Numero + "'"), 17);
  EXPECT_EQ(Salao.Total, "17,00");

  // A quantity keeps three decimals and the total is computed from it.
  ASSERT_TRUE(Lancar("20", "SUCO", 1.23456, 10));
  EXPECT_EQ(V("select qtde from vendadet where codigo='20' and qtde<>1"), "1,235");
  EXPECT_EQ(N("select total from vendadet where codigo='20' and qtde<>1"), 12.35);

  // 2 -> 3 with the right: one more leaves the stock, the item is posted.
  Proceda->ListaDireitos << "melvoraalterarqtde";
  Melvora->VendaDet.IrPara(V("select recno from vendadet where codigo='10'").toLongLong());
  Melvora->VendaDet.DefinirTexto("qtde", "3");
  EXPECT_EQ(N("select qtde from vendadet where codigo='10'"), 3);
  EXPECT_EQ(N("select total from vendadet where codigo='10'"), 10.5);
  EXPECT_EQ(Saldo("10"), 97);

  // A service never moves its balance.
  ASSERT_TRUE(Lancar("30", "MUSICA AO VIVO", 1, 8));
  EXPECT_EQ(Saldo("30"), 100);

  // A product with a kitchen printer refuses the quantity edit.
  ASSERT_TRUE(Lancar("40", "PIZZA GRANDE", 1, 45));
  Roteiro.Limpar();
  Melvora->VendaDet.IrPara(V("select recno from vendadet where codigo='40'").toLongLong());
  Melvora->VendaDet.DefinirTexto("qtde", "2");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não é permitido alterar a quantidade com impressora associada ao produto, cancele "
                              "e lance novamente !!!"));
  EXPECT_FALSE(Melvora->VendaDet.Editando());
  EXPECT_EQ(N("select qtde from vendadet where codigo='40'"), 1);
  EXPECT_EQ(Saldo("40"), 99);
}

// The item's kitchen printer and stock come from the product of the stock's
// company, its PIS and COFINS from the product of its own company.
TEST_F(MelvoraSalao, ItemComImpressoraEstoqueEPisCofinsDoProduto) {
  Db->CriaTribpiscofins();
  Rede("delete from tribpiscofins");
  Rede("insert into tribpiscofins (codigo,isento,valorpis,aliquotapis,valorcofins,aliquotacofins) values "
       "('01','N',0,1.65,0,0),('02','N',0,0,0.5,0),('03','N',0.10,0,0,0)");
  Produto("10", "AGUA MINERAL", 3.5);
  Produto("50", "CHOPP", 10, "PISCST='01',COFCST='02',impressoramelvora=' cozinha '");
  Rede("insert into estoque (empresa,codigo,descricao,precovenda,tipoproduto,saldo,ativo,PISCST,COFCST,"
       "impressoramelvora,impressoramelvorarede,impressoramelvorapapel) values "
       "('DEP','50','CHOPP',10,'Produto',100,'S','03','','bar','rede1','80')");
  Salao.Opcoes_.ImpressaoAutomatica = true;
  ASSERT_TRUE(Pedir("005", "10"));
  Focar("005");
  const auto linha = [&](const char* colunas, const QString& baixa) {
    return V(QStringLiteral("select concat_ws('|',%1) from vendadet where codigo='50' and coalesce(empresabaixa,'')='%2'")
                 .arg(QLatin1String(colunas), baixa));
  };
  const auto saldo = [&](const QString& empresa) {
    return N("select saldo from estoque where codigo='50' and empresa='" + empresa + "'");
  };

  ASSERT_TRUE(Lancar("50", "CHOPP", 1, 10, "DEP")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(linha("piscst,tipodecalculopis,format(pisvpis,2),cofcst,tipodecalculocofins,format(cofvcofins,2)", "DEP"),
            "01|Percentual|0.17|02|Em Valor|0.50");
  EXPECT_EQ(saldo("DEP"), 99);
  EXPECT_EQ(saldo(""), 100);
  EXPECT_TRUE(Salao.Chamadas.contains("ImprimirProduto BAR|REDE1|80"));

  Salao.Chamadas.clear();
  // Of its own company, the rules are read with the product and the columns
  // written with the line: the product (in the write, for its stock check),
  // the line, the sale's total raised from the one the screen holds, and
  // the stock, 6 statements with the write's own two; 7 when the sale's
  // sums were read, 11 when each rule was read and each tax written apart.
  QList<QByteArray> enviados;
  SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) { enviados << sql; };
  const bool lancou = Lancar("50", "CHOPP", 2, 10);
  SondaDoBanco().AoEnviar = nullptr;
  ASSERT_TRUE(lancou) << Roteiro.Textos().toStdString();
  EXPECT_EQ(enviados.size(), 6) << enviados.join('\n').toStdString();
  // With negative stock allowed, whether kits exist is never asked.
  for (const QByteArray& sql : enviados) {
    EXPECT_FALSE(sql.startsWith("update vendadet")) << sql.toStdString();
    EXPECT_FALSE(sql.contains("kitprima")) << sql.toStdString();
  }
  EXPECT_EQ(linha("piscst,format(pisvpis,2),cofcst,format(cofvcofins,2)", ""), "01|0.33|02|1.00");
  EXPECT_EQ(linha("tipodecalculopis,format(pisvbc,2),format(pisppis,2),tipodecalculocofins,format(cofvaliqprod,2)", ""),
            "Percentual|20.00|1.65|Em Valor|0.50");
  EXPECT_EQ(saldo(""), 98);
  EXPECT_TRUE(Salao.Chamadas.contains("ImprimirProduto COZINHA||"));
  EXPECT_EQ(N("select total from venda where numero='" + Salao.Numero + "'"), 33.5);
}

// A dish made of raw materials is refused while one of them lacks stock,
// the product's read telling whether any kit exists (no statement of its
// own, and asked once while the screen is served), and posted once the
// material is there.
TEST_F(MelvoraSalao, PratoComMateriaPrimaEmFalta) {
  Produto("60", "X-BURGER", 20);
  Produto("61", "PAO", 1, "saldo=1");
  Rede("insert into kitprima (empresa,codigoproduto,codigo,qtde) values ('','60','61',2)");
  ASSERT_TRUE(Pedir("005", "61"));
  Focar("005");
  EstoqueNegativo = false;  // the fixture allows negative stock
  QList<QByteArray> enviados;
  SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) { enviados << sql; };
  Roteiro.Limpar();
  EXPECT_FALSE(Lancar("60", "X-BURGER", 1, 20));
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_TRUE(Roteiro.Mostrou("matéria prima [PAO] com saldo insuficiente Solicitado [ 2 ] Disponível [ 0 ]"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet where codigo='60'"), "0");
  const auto perguntas = [&enviados] {
    return std::count_if(enviados.cbegin(), enviados.cend(), [](const QByteArray& sql) {
      return sql.startsWith("select recno from kitprima") || sql.contains("exists(select 1 from kitprima)");
    });
  };
  EXPECT_EQ(perguntas(), 1) << enviados.join('\n').toStdString();
  Rede("update estoque set saldo=5 where codigo='61'");
  enviados.clear();
  SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) { enviados << sql; };
  const bool lancou = Lancar("60", "X-BURGER", 1, 20);
  SondaDoBanco().AoEnviar = nullptr;
  ASSERT_TRUE(lancou) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet where codigo='60'"), "1");
  EXPECT_EQ(perguntas(), 0) << enviados.join('\n').toStdString();
}

TEST_F(MelvoraSalao, PrecoSemDireitoPedeLiberacao) {
  Produto("10", "AGUA MINERAL", 3.5);
  ASSERT_TRUE(Pedir("005", "10"));
  Focar("005");
  Melvora->VendaDet.Primeiro();
  Melvora->VendaDet.DefinirTexto("precovenda", "4,00");
  EXPECT_EQ(Liberacoes, QStringList{"Senha para Alterar Preço"});
  Melvora->GravarItem();
  EXPECT_EQ(N("select precovenda from vendadet where codigo='10'"), 3.5);
  Liberar = true;
  Melvora->VendaDet.DefinirTexto("precovenda", "4,00");
  ASSERT_TRUE(Melvora->GravarItem());
  EXPECT_EQ(N("select precovenda from vendadet where codigo='10'"), 4);
  EXPECT_EQ(N("select total from vendadet where codigo='10'"), 4);
  // Zero is refused whatever the rights, and so are typed codes and negatives.
  Roteiro.Limpar();
  Melvora->VendaDet.DefinirTexto("precovenda", "0");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não são permitidos valores menores ou igual a zero !!!"));
  Melvora->VendaDet.DefinirTexto("codigo", "99");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, este Campo não pode ser Alterado !!!"));
  Melvora->VendaDet.DefinirTexto("desconto", "-1");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não são permitidos valores negativos !!!"));
  Melvora->VendaDet.Cancelar();
  EXPECT_EQ(V("select codigo from vendadet"), "10");
}

TEST_F(MelvoraSalao, SomaTotalComDescontoEPessoas) {
  Produto("10", "PRATO", 30);
  Produto("20", "SOBREMESA", 12.5);
  Produto("30", "CAFE", 5);
  for (const char* c : {"10", "20", "30"}) ASSERT_TRUE(Pedir("005", c));
  Focar("005");
  const QString n = Salao.Numero;
  Rede("update vendadet set tipo='R' where codigo='30'");
  Rede("update venda set serie='5,88' where numero='" + n + "'");
  const auto venda = [&](const char* coluna) { return V(QStringLiteral("select %1 from venda where numero='%2'").arg(coluna, n)); };

  EXPECT_EQ(Melvora->SomaTotal(n, "", "0"), 42.5);
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 42.5);
  EXPECT_EQ(venda("serie"), "");
  Rede("update venda set serie='5,88' where numero='" + n + "'");
  EXPECT_EQ(Melvora->SomaTotal(n, "", "2,50", &Melvora->VendaX), 40);
  EXPECT_EQ(N("select descontototal from venda where numero='" + n + "'"), 2.5);
  EXPECT_EQ(venda("serie"), "5,88");
  EXPECT_EQ(Salao.Total, "40,00");
  EXPECT_EQ(Salao.Desconto, "Desc 2,50");
  // An empty discount keeps the stored one.
  EXPECT_EQ(Melvora->SomaTotal(n, "", ""), 40);

  // Persons required (the option off): a table sale of 0 persons is refused.
  Salao.Opcoes_.QtdePessoasObrigatorio = false;
  Melvora->VendaX.DefinirValor("frete", 0);
  EXPECT_FALSE(Melvora->GravarVenda());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, preencha a quantidade de pessoas por Mesa, definido como obrigatório na "
                              "configuração !!!"));
  EXPECT_TRUE(Salao.Chamadas.contains("FocarDbPessoas"));
  Melvora->VendaX.DefinirValor("frete", 2);
  EXPECT_TRUE(Melvora->GravarVenda());
  EXPECT_EQ(venda("frete"), "2");
}

// A new item moves the sale's total by its own where nothing else follows
// the items: the discount stored kept (none stored as 0, its mark
// cleared), the screen showing what was stored. A sale holding a service
// row, or an item not in whole centavos, has its lines summed instead, so
// that the total stays the lines' sum less the discount, to the centavo.
TEST_F(MelvoraSalao, ItemMoveOTotalDaVendaPeloSeu) {
  Produto("10", "PRATO", 30);
  Produto("20", "SOBREMESA", 12.5);
  ASSERT_TRUE(Pedir("005", "10"));
  Focar("005");
  const QString n = Salao.Numero;
  const auto venda = [&] {
    return V("select concat_ws('|',format(total,2),format(descontototal,2),serie) from venda where numero='" + n +
             "'");
  };
  const auto somaDasLinhas = [&] {
    return V("select format(round(sum(d.total)-coalesce(v.descontototal,0),2),2) from vendadet d join venda v on "
             "v.numero=d.numero where d.numero='" + n + "' and coalesce(d.tipo,'')<>'R'");
  };
  const auto lancar = [&](double preco, double vlDesconto) {
    return Lancar("20", "SOBREMESA", 1, preco, QString(), vlDesconto);
  };
  struct Caso {
    const char* nome;
    const char* antes;  // the sale set up before the item (null: as it is)
    double preco, vlDesconto;
    const char* venda;
    const char* tela;
  };
  const Caso casos[] = {
      {"no discount stored", "descontototal=null,serie='5,88'", 12.5, 0, "42.50|0.00|", "42,50"},
      {"a discount stored", "descontototal=2.5,total=total-2.5,serie='5,88'", 12.5, 0, "52.50|2.50|5,88", "52,50"},
      // Three items of 4,996: raised each by its own rounded, the total
      // would drift to 67,50.
      {"part of a centavo", nullptr, 5, 0.004, "57.50|2.50|5,88", "57,50"},
      {"part of a centavo", nullptr, 5, 0.004, "62.49|2.50|5,88", "62,49"},
      {"part of a centavo", nullptr, 5, 0.004, "67.49|2.50|5,88", "67,49"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.antes) Rede(QStringLiteral("update venda set %1 where numero='%2'").arg(QLatin1String(c.antes), n));
    ASSERT_TRUE(lancar(c.preco, c.vlDesconto)) << Roteiro.Textos().toStdString();
    EXPECT_EQ(venda(), c.venda);
    EXPECT_EQ(Salao.Total, c.tela);
    EXPECT_EQ(V("select format(total,2) from venda where numero='" + n + "'"), somaDasLinhas());
  }
  EXPECT_EQ(Salao.Desconto, "Desc 2,50");

  // A service row follows the items, the delivery order's fee does not.
  Rede("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) values ('','" + n +
       "','TXSERVICO','TAXA DE SERVIÇOS',1,0,0,'1')");
  ASSERT_TRUE(lancar(12.5, 0));
  const double servico = N("select total from vendadet where codigo='TXSERVICO'");
  EXPECT_GT(servico, 0);
  EXPECT_EQ(V("select format(total,2) from venda where numero='" + n + "'"), somaDasLinhas());
  Rede("update venda set tipo='6' where numero='" + n + "'");
  const double antes = N("select total from venda where numero='" + n + "'");
  ASSERT_TRUE(lancar(12.5, 0));
  EXPECT_EQ(N("select total from vendadet where codigo='TXSERVICO'"), servico);
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), antes + 12.5);
  EXPECT_EQ(V("select format(total,2) from venda where numero='" + n + "'"), somaDasLinhas());

  // A second service row, of no company: the fee is charged once, in the
  // company's row.
  Rede("update venda set tipo='1' where numero='" + n + "'");
  Rede("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) values (null,'" + n +
       "','TXSERVICO','TAXA DE SERVIÇOS',1,0,0,'1')");
  ASSERT_TRUE(lancar(12.5, 0));
  EXPECT_EQ(V("select group_concat(total>0 order by empresa is null) from vendadet where codigo='TXSERVICO' and "
              "numero='" + n + "'"),
            "1,0");
  EXPECT_EQ(V("select format(total,2) from venda where numero='" + n + "'"), somaDasLinhas());
}

TEST_F(MelvoraSalao, NumeroQueNaoSePodeTirarNaoGravaNada) {
  Melvora->VendaX.Abrir("select * from venda limit 0");
  ASSERT_TRUE(Melvora->VendaX.Inserir());
  Melvora->VendaX.DefinirValor("tipo", "1");
  Melvora->VendaX.DefinirValor("frete", 2);
  Melvora->VendaX.DefinirValor("empresa", "");
  Rede("drop table contador");
  EXPECT_FALSE(Melvora->GravarVenda());
  EXPECT_EQ(Liberacoes, QStringList{"Venda não efetivada"});
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Venda não foi efetivada, o número da venda não pôde ser obtido, nada foi gravado !!!"));
  EXPECT_EQ(V("select count(*) from venda"), "0");
}

}  // namespace
