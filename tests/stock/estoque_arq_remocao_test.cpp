// Removing one line of a document, against the private server: the
// reversal of its stock, lot and serial, the fiscal edition's mark, the
// release, and the header total of the lines left, each as one write.
#include "movimento_teste.h"
#include "support/outra_estacao.h"

namespace {

class RemocaoItem : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    Direitos({"MovimentoExcluirItem"});
    form.NosItens = true;
  }
  void TearDown() override {
    Proceda->VersaoEspecial.Text.clear();
    MovimentoTeste::TearDown();
  }
  TItemMovimento Linha(qint64 recno) {
    for (const TItemMovimento& i : arq->Itens())
      if (i.Recno == recno) return i;
    return {};
  }
  double Lote(const QString& codigo) {
    return NumeroRede("select saldo from validade where codigo='" + codigo + "' and lote='L1'");
  }
  double TotalDoDocumento() {
    return NumeroRede("select total from " + form.Tabela + " where recno=" + QString::number(arq->Venda.Recno));
  }
};

TEST_F(RemocaoItem, EstornoPorTipoUnidadeELote) {
  Rede("update unidade set relacao=12,unidade='UN' where descricao='CX'");
  Produto("A", 100);
  Rede("insert into validade (empresa,codigo,lote,saldo) values ('LOJA','A','L1',100)");
  NovoDocumento();
  ASSERT_TRUE(NovaLinha("A", 4, "UN", 10, "L1"));
  const qint64 venda = arq->Item.Recno;
  EXPECT_DOUBLE_EQ(Saldo("A"), 96);
  EXPECT_DOUBLE_EQ(Lote("A"), 96);
  ASSERT_TRUE(NovaLinha("A", 1));
  // The grid's delete removes one line, never the document.
  ASSERT_TRUE(arq->VendaDetBeforeDelete(Linha(venda))) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("A"), 99);
  EXPECT_DOUBLE_EQ(Lote("A"), 100);
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "1");
  EXPECT_EQ(ValorRede("select count(*) from venda"), "1");
  EXPECT_DOUBLE_EQ(TotalDoDocumento(), 10);

  // A purchase line of 2 boxes of 12 takes 24 out.
  form.Legenda = "Compra";
  NovoDocumento("FORNECEDOR");
  ASSERT_TRUE(NovaLinha("A", 2, "CX", 120));
  EXPECT_DOUBLE_EQ(Saldo("A"), 123);
  ASSERT_TRUE(arq->VendaDetBeforeDelete(Linha(arq->Item.Recno)));
  EXPECT_DOUBLE_EQ(Saldo("A"), 99);

  // A quote moves nothing.
  form.Legenda = "Orçamento";
  form.Tabela = "os";
  form.Itens = "osdet";
  NovoDocumento();
  ASSERT_TRUE(NovaLinha("A", 3));
  ASSERT_TRUE(arq->VendaDetBeforeDelete(Linha(arq->Item.Recno)));
  EXPECT_DOUBLE_EQ(Saldo("A"), 99);
  EXPECT_EQ(ValorRede("select count(*) from osdet"), "0");
  EXPECT_EQ(Proceda->VarnelRede.EmTransacao(), false);
}

// A line removed while another station posts one on the same document (its
// line and its raise of the total committed just before this write sums the
// lines left): the header's total is the lines' (before, the lines were read
// from the write's snapshot and the other station's line was written out).
TEST_F(RemocaoItem, LinhaDeOutraEstacaoDuranteARemocaoEntraNoTotal) {
  Produto("A", 100);
  NovoDocumento();
  ASSERT_TRUE(NovaLinha("A", 4));
  const qint64 removida = arq->Item.Recno;
  ASSERT_TRUE(NovaLinha("A", 1));
  const QString numero = arq->Venda.Numero, recno = QString::number(arq->Venda.Recno);
  TOutraEstacao outra(Proceda->VarnelRede);
  ASSERT_FALSE(HasFatalFailure());
  outra.EnviarAntesDe("select total,vlipi,icmssubstituicao",
                      {"insert into vendadet (numero,empresa,codigo,descricao,unidade,qtde,precovenda,total,tipo) "
                       "values ('" +
                           numero + "','LOJA','A','PRODUTO A','UN',5,10,50,'1')",
                       "update venda set total=total+50 where recno=" + recno});
  EXPECT_TRUE(arq->VendaDetBeforeDelete(Linha(removida))) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(outra.Concluiu());
  EXPECT_DOUBLE_EQ(NumeroRede("select sum(total) from vendadet where numero='" + numero + "'"), 60);
  EXPECT_DOUBLE_EQ(TotalDoDocumento(), 60);
}

TEST_F(RemocaoItem, EdicaoFiscalMarcaALinhaSoDepoisDaLiberacao) {
  Produto("A", 100);
  NovoDocumento();
  arq->Editar();
  arq->Venda.Importacao = 5;
  arq->Venda.AcrescimoTotal = 2;
  arq->Venda.DescontoTotal = 1;
  ASSERT_TRUE(arq->Gravar());
  ASSERT_TRUE(NovaLinha("A", 4));
  const qint64 primeira = arq->Item.Recno;
  ASSERT_TRUE(NovaLinha("A", 2));
  const qint64 segunda = arq->Item.Recno;
  Proceda->VersaoEspecial.Text = "PAF";
  // Without the right, a refused release leaves the line live and unmarked.
  Direitos({});
  Liberar = false;
  EXPECT_FALSE(arq->VendaDetBeforeDelete(Linha(primeira)));
  ASSERT_EQ(Liberacoes.size(), 1);
  EXPECT_TRUE(Liberacoes[0].startsWith("Exclusão de Ítem|MovimentoExcluirItem|Liberada Exclusão do ítemA do Movimento="));
  EXPECT_EQ(Linha(primeira).Tipo, "1");
  EXPECT_DOUBLE_EQ(Saldo("A"), 94);
  // Released: the line stays, marked, its stock back and the total without it.
  Liberar = true;
  ASSERT_TRUE(arq->VendaDetBeforeDelete(Linha(primeira))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha(primeira).Tipo, "R");
  EXPECT_DOUBLE_EQ(Saldo("A"), 98);
  EXPECT_DOUBLE_EQ(TotalDoDocumento(), 20 + 5 - 1 + 2);
  // A second removal is refused; the stock does not move twice.
  EXPECT_FALSE(arq->VendaDetBeforeDelete(Linha(primeira)));
  EXPECT_TRUE(Roteiro.Mostrou("ANA esse ítem já foi excluído !!!"));
  EXPECT_DOUBLE_EQ(Saldo("A"), 98);
  // The last live line gone: import − discount + increase.
  ASSERT_TRUE(arq->VendaDetBeforeDelete(Linha(segunda)));
  EXPECT_DOUBLE_EQ(TotalDoDocumento(), 5 - 1 + 2);
  EXPECT_EQ(ValorRede("select count(*) from vendadet where tipo='R'"), "2");
}

TEST_F(RemocaoItem, SeriaisEDevolucaoImpedemARemocao) {
  Produto("A", 10);
  // A line whose serials were typed goes only after them; nothing is marked.
  Proceda->VersaoEspecial.Text = "PAF";
  NovoDocumento();
  ASSERT_TRUE(NovaLinha("A", 1));
  const qint64 linha = arq->Item.Recno;
  Rede("insert into serievn (empresa,numero,codigo,codigobarra) values ('LOJA','" + arq->Venda.Numero + "','A','S1')");
  EXPECT_FALSE(arq->VendaDetBeforeDelete(Linha(linha)));
  EXPECT_TRUE(Roteiro.Mostrou("ANA será necessário apagar os seriais associados a " + arq->Venda.Numero +
                              " antes de excluir o produto !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha(linha).Tipo, "1");
  EXPECT_DOUBLE_EQ(Saldo("A"), 9);
  Proceda->VersaoEspecial.Text.clear();

  // A sold serial removed with its line is back in stock under the sale's number.
  Rede("delete from serievn");
  Rede("insert into seriecp (empresa,numero,codigo,codigobarra) values ('LOJA','CP-1','A','S9')");
  ASSERT_TRUE(NovaLinha("A", 1));
  Rede("update vendadet set codigofornecedor='S9' where recno=" + QString::number(arq->Item.Recno));
  ASSERT_TRUE(arq->VendaDetBeforeDelete(Linha(arq->Item.Recno)));
  EXPECT_EQ(ValorRede("select numero from serie where codigobarra='S9'"), arq->Venda.Numero);
}

}  // namespace
