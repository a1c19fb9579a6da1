// The launches of the fuel sale screen as business writes: a fuelling's
// document with its readings, the nozzle's totalizers, the tank and the
// stock; the refusals; a product joining a pending sale; a failure that
// leaves nothing; deleting a line or a sale giving everything back; and the
// concentrator's poll over the emulator on a pseudo-terminal.
#include "fuel/lume_teste.h"

#include "fuel/dados/bicos_lume.h"
#include "fuel/regras/caixa_lume_regras.h"

namespace {

class LancamentoLume : public TesteLume {};

TEST_F(LancamentoLume, AbastecimentoGravaDocumentoEContadores) {
  const struct {
    const char* modelo;
    const char* metodo;
    double total;
  } casos[] = {{"Daruma FS600", "A", 55.67}, {"Daruma FS600", "T", 55.66}, {"", "A", 55.68}, {"", "T", 55.67}};
  double litros = 0;
  for (const auto& c : casos) {
    TPedidoItemLume p = Pedido("01", "bomba", 10.1234, 55.67, "100");
    p.ModeloImpressora = QString::fromLatin1(c.modelo);
    p.MetodoAproximacao = QString::fromLatin1(c.metodo);
    const TResultadoItemLume r = TLancamentoLume::Lancar(p);
    ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
    EXPECT_NEAR(N("select total from venda where numero='" + r.Numero + "'"), c.total, 1e-9) << c.modelo << c.metodo;
    EXPECT_EQ(V("select concat_ws('|',tipo,modelo,placa,maquina,cliente,vendedor,operador) from venda where numero='" +
                r.Numero + "'"),
              "1|2D|Bico 01|07|CONSUMIDOR|JOAO|ANA");
    EXPECT_EQ(V("select concat_ws('|',codigo,descricao,cast(qtde as double),ifnull(converte,'')) from vendadet where numero='" +
                r.Numero + "'"),
              "100|GASOLINA COMUM|10.1234|");
    EXPECT_EQ(V("select concat_ws('|',statusabastecimento,bomba,tanque,cast(totallitros as double)) from moviment where numero='" +
                r.Numero + "'"),
              "PENDENTE|01|T1|10.1234");
    litros += 10.1234;
  }
  // The readings follow the nozzle's totalizer.
  EXPECT_EQ(V("select group_concat(concat(cast(iniciolitros as double),'-',cast(fimlitros as double)) order by recno separator "
              "' ') from moviment"),
            "1000-1010.1234 1010.1234-1020.2468 1020.2468-1030.3702 1030.3702-1040.4936");
  EXPECT_EQ(V("select status from bomba where nome='01'"), "A");
  EXPECT_NEAR(N("select encerrantefinal from bomba where nome='01'"), 1000 + litros, 1e-6);
  EXPECT_NEAR(N("select encerranteinicial from bomba where nome='01'"), 1000 + litros - 10.1234, 1e-6);
  EXPECT_NEAR(N("select marcalitros from bomba where nome='01'"), litros, 1e-6);
  EXPECT_NEAR(N("select ocupacao from tanque where nome='T1'"), 5000 - litros, 1e-6);
  EXPECT_NEAR(N("select saldo from estoque where codigo='100'"), 20000 - litros, 1e-6);
  EXPECT_EQ(V("select count(*) from venda"), "4");
  EXPECT_EQ(V("select group_concat(distinct funcionario) from moviment"), "JOAO");

  // No seller named on the screen: the fuelling is the logged user's (the
  // day's closing looks fuellings up by attendant). A nozzle with a tax
  // situation of its own gives it to its line.
  Local("update estoque set tributaria='T18' where codigo='100'");
  Local("update bomba set sittrib='F' where nome='02'");
  TPedidoItemLume p = Pedido("02", "bomba", 2, 11, "100");
  p.Vendedor = QStringLiteral(" ");
  p.OperadorNome = QStringLiteral("ANA MARIA");
  TResultadoItemLume r = TLancamentoLume::Lancar(p);
  ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
  EXPECT_EQ(V("select funcionario from moviment where numero='" + r.Numero + "'"), "ANA MARIA");
  EXPECT_EQ(V("select sittrib from vendadet where numero='" + r.Numero + "'"), "F");
  p.OperadorNome.clear();
  r = TLancamentoLume::Lancar(Pedido("01", "bomba", 1, 5.5, "100"));
  ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
  EXPECT_EQ(V("select sittrib from vendadet where numero='" + r.Numero + "'"), "T18");
  r = TLancamentoLume::Lancar(p);
  ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
  EXPECT_EQ(V("select funcionario from moviment where numero='" + r.Numero + "'"), "ANA");
}

TEST_F(LancamentoLume, RecusasNadaGravam) {
  Local("update tanque set ocupacao=10 where nome='T2'");
  // 10,5 L from a tank of 10 is refused, and so is 10,0004 L: the tank is
  // checked before the typed quantity is rounded to 10,000; 10 L leave it
  // empty.
  TResultadoItemLume r = TLancamentoLume::Lancar(Pedido("03", "manual", 10.5, 4, "200"));
  EXPECT_FALSE(r.Lancado);
  EXPECT_EQ(r.Recusa, ", o tanque [T2] não tem saldo suficiente para relizar abastecimento, operação não seré "
                      "efetivada. Verifique !!!");
  r = TLancamentoLume::Lancar(Pedido("03", "manual", 10.0004, 4, "200"));
  EXPECT_FALSE(r.Lancado);
  EXPECT_TRUE(r.Recusa.contains("não tem saldo suficiente")) << r.Recusa.toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "0");
  EXPECT_EQ(V("select status from bomba where nome='03'"), "L");
  r = TLancamentoLume::Lancar(Pedido("03", "manual", 10, 4, "200"));
  ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
  EXPECT_EQ(N("select ocupacao from tanque where nome='T2'"), 0);
  EXPECT_EQ(N("select total from venda"), 40);

  Local("update bomba set status='D' where nome='02'");
  r = TLancamentoLume::Lancar(Pedido("02", "bomba", 1, 5.5, "100"));
  EXPECT_EQ(r.Recusa, ", o Bico [02] está desativado. Verifique !!!");
  EXPECT_EQ(TLancamentoLume::Lancar(Pedido("", "manual", 1, 5.5, "100")).Recusa, ", defina o bico !!!");
  // A nozzle whose tank is not there: a missing tank holds nothing.
  Local("update bomba set tanque='T9' where nome='01'");
  EXPECT_TRUE(TLancamentoLume::Lancar(Pedido("01", "bomba", 1, 5.5, "100")).Recusa.contains("[T9]"));
  EXPECT_EQ(V("select count(*) from venda"), "1");
}

TEST_F(LancamentoLume, ProdutoJuntaAVendaPendente) {
  const TResultadoItemLume combustivel = TLancamentoLume::Lancar(Pedido("01", "manual", 10, 5.5, "100"));
  ASSERT_TRUE(combustivel.Lancado);
  // Joining the selected sale: one unit at the list price, whatever was asked.
  TPedidoItemLume p = Pedido("01", "produto", 3, 20, "0012");
  p.NumeroVenda = combustivel.Numero;
  TResultadoItemLume r = TLancamentoLume::Lancar(p);
  ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
  EXPECT_EQ(r.Numero, combustivel.Numero);
  EXPECT_EQ(V("select concat_ws('|',cast(qtde as double),cast(total as double),converte) from vendadet where codigo='0012'"), "1|20|P");
  EXPECT_EQ(N("select total from venda where numero='" + combustivel.Numero + "'"), 75);
  EXPECT_EQ(N("select saldo from estoque where codigo='0012'"), 99);
  // A screen holding the sale's lines has the line back as stored, with the
  // sale's total and lines as the write left them; the other servers are
  // sent the plain insert.
  Db->CriaSincronia(nullptr);
  Proceda->ReplicacaoLigada = true;
  p.DevolverLinha = true;
  r = TLancamentoLume::Lancar(p);
  ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
  ASSERT_TRUE(r.Linha && !r.Linha->Eof());
  EXPECT_EQ(r.Linha->FieldCount(),
            V("select count(*) from information_schema.columns where table_schema=database() and "
              "table_name='vendadet'")
                .toInt());
  EXPECT_EQ(r.RecnoItem, V("select max(recno) from vendadet").toLongLong());
  EXPECT_EQ(r.Linha->FieldByName("total").AsFloat(), 20);
  EXPECT_EQ(r.TotalVenda, 95);
  EXPECT_EQ(r.LinhasVenda, 3);
  EXPECT_EQ(r.UltimoRecno, r.RecnoItem);
  EXPECT_EQ(V("select count(*) from sincronia where arquivo='vendadet' and conteudospesquisacomando like 'insert into "
              "vendadet %' and conteudospesquisacomando not like '%returning%' and conteudospesquisacomando not like "
              "'%select%'"),
            "1");
  Proceda->ReplicacaoLigada = false;
  // A line another route wrote meanwhile counts among the sale's, and one of
  // another sale does not.
  Local(
      "insert into vendadet (numero,empresa,codigo,total,qtde) select numero,empresa,'0012',0,0 from vendadet where "
      "recno=" +
      QString::number(r.RecnoItem));
  Local("insert into vendadet (numero,empresa,codigo,total,qtde) values ('VN-OUTRA','" + p.Empresa + "','0012',0,0)");
  r = TLancamentoLume::Lancar(p);
  ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
  EXPECT_EQ(r.LinhasVenda, 5);
  EXPECT_EQ(r.UltimoRecno, r.RecnoItem);
  EXPECT_EQ(r.TotalVenda, 115);
  p.DevolverLinha = false;
  // No sale selected: a sale of its own with the quantity asked.
  r = TLancamentoLume::Lancar(Pedido("01", "produto", 3, 20, "0012"));
  ASSERT_TRUE(r.Lancado);
  EXPECT_NE(r.Numero, combustivel.Numero);
  EXPECT_EQ(N("select total from venda where numero='" + r.Numero + "'"), 60);
  EXPECT_EQ(V("select placa from venda where numero='" + r.Numero + "'"), "Bico 01");
  // A sale paid meanwhile takes nothing more.
  Local("update venda set cupomfiscal='000123' where numero='" + combustivel.Numero + "'");
  r = TLancamentoLume::Lancar(p);
  EXPECT_FALSE(r.Lancado);
  EXPECT_TRUE(r.Recusa.contains("não está mais pendente"));
}

TEST_F(LancamentoLume, FalhaNaoDeixaNada) {
  // The forecourt row cannot be written: the whole launch goes.
  Local("alter table moviment drop column tanque");
  EXPECT_THROW(TLancamentoLume::Lancar(Pedido("01", "manual", 10, 5.5, "100")), ErroBanco);
  EXPECT_EQ(V("select count(*) from venda"), "0");
  EXPECT_EQ(V("select count(*) from vendadet"), "0");
  EXPECT_EQ(V("select concat_ws('|',status,cast(encerrantefinal as double)) from bomba where nome='01'"), "L|1000");
  EXPECT_EQ(N("select ocupacao from tanque where nome='T1'"), 5000);
  EXPECT_EQ(N("select saldo from estoque where codigo='100'"), 20000);
}

TEST_F(LancamentoLume, ExclusaoDevolveTudo) {
  const TResultadoItemLume a = TLancamentoLume::Lancar(Pedido("02", "manual", 30, 5.5, "100"));
  ASSERT_TRUE(a.Lancado);
  TPedidoItemLume p = Pedido("02", "produto", 1, 20, "0012");
  p.NumeroVenda = a.Numero;
  ASSERT_TRUE(TLancamentoLume::Lancar(p).Lancado);
  const qint64 linhaCombustivel = V("select recno from vendadet where codigo='100'").toLongLong();
  // The fuel line goes: its nozzle (from the sale, not from the screen),
  // tank, stock and forecourt row back; the total follows.
  EXPECT_TRUE(TLancamentoLume::ExcluirItem("", a.Numero, linhaCombustivel, "ANA"));
  EXPECT_EQ(V("select concat_ws('|',cast(marcalitros as double),cast(encerrantefinal as double)) from bomba where nome='02'"), "0|1000");
  EXPECT_EQ(N("select ocupacao from tanque where nome='T1'"), 5000);
  EXPECT_EQ(N("select saldo from estoque where codigo='100'"), 20000);
  EXPECT_EQ(V("select count(*) from moviment"), "0");
  EXPECT_EQ(N("select total from venda where numero='" + a.Numero + "'"), 20);
  // The whole sale: the product's stock back and the header gone.
  EXPECT_TRUE(TLancamentoLume::ExcluirVenda("", a.Numero, "ANA"));
  EXPECT_EQ(N("select saldo from estoque where codigo='0012'"), 100);
  EXPECT_EQ(V("select count(*) from venda"), "0");
  EXPECT_EQ(V("select count(*) from vendadet"), "0");
  // A paid sale is not deleted.
  const TResultadoItemLume b = TLancamentoLume::Lancar(Pedido("02", "manual", 5, 5.5, "100"));
  Local("update venda set cupomfiscal='000001'");
  EXPECT_FALSE(TLancamentoLume::ExcluirVenda("", b.Numero, "ANA"));
  EXPECT_EQ(V("select count(*) from venda"), "1");
}

TEST_F(LancamentoLume, CapturaPeloConcentrador) {
  ComConcentrador();
  TBicosLume bicos(Proceda->VarnelRede);
  const TLancarAbastecimento lancar = [this](const QString& bico, double litros, double valor, const QString& codigo) {
    return TLancamentoLume::Lancar(Pedido(bico, "bomba", litros, valor, codigo));
  };
  // Three nozzles and five fuellings: three in one poll, two in the next.
  const std::pair<const char*, double> fila[] = {{"11", 10.0}, {"12", 20.0}, {"13", 5.0}, {"11", 1.5}, {"12", 2.0}};
  for (const auto& [codigo, litros] : fila) Concentrador.Abastecer(QString::fromLatin1(codigo), litros, litros * 5);
  TResultadoCaptura r = CapturarAbastecimentos(bicos, 4, lancar);
  ASSERT_TRUE(r.Comunicou);
  ASSERT_EQ(r.Ocorrencias.size(), 3u);
  EXPECT_EQ(V("select count(*) from venda"), "3");
  r = CapturarAbastecimentos(bicos, 4, lancar);
  ASSERT_EQ(r.Ocorrencias.size(), 2u);
  EXPECT_EQ(V("select count(*) from venda"), "5");
  EXPECT_EQ(V("select group_concat(concat(bomba,':',cast(iniciolitros as double),'-',cast(fimlitros as double)) order by recno separator ' ') from "
              "moviment"),
            "01:1000-1010 02:1000-1020 03:1000-1005 01:1010-1011.5 02:1020-1022");
  EXPECT_EQ(V("select group_concat(status order by nome) from bomba"), "A,A,A");
  EXPECT_EQ(N("select ocupacao from tanque where nome='T1'"), 5000 - 33.5);
  EXPECT_EQ(N("select ocupacao from tanque where nome='T2'"), 4995);

  // A code no nozzle has: told with the litres and the value, given back
  // to the concentrator (at the end of its queue) and the poll ends; the
  // next poll reads the others first, and the given-back one again.
  const QString vendas = V("select count(*) from venda");
  Concentrador.Abastecer("99", 3, 16.5);
  Concentrador.Abastecer("11", 1, 5.5);
  r = CapturarAbastecimentos(bicos, 4, lancar);
  ASSERT_EQ(r.Ocorrencias.size(), 1u);
  EXPECT_EQ(r.Ocorrencias[0].Ocorrencia, TOcorrenciaCaptura::Tipo::BicoDesconhecido);
  EXPECT_TRUE(r.Ocorrencias[0].Devolvida);
  EXPECT_EQ(r.Ocorrencias[0].Texto,
            ", não foi encontrado na tabela de bicos o bico [99] informado pelo concentrador: informe este número no "
            "campo \"Nº do Bico no Concentrador\" do bico na Tabela de bicos. Verifique !!! O abastecimento ficou no "
            "concentrador e será lido de novo. Abastecimento: 3,000 L, R$ 16,50.");
  EXPECT_EQ(Concentrador.NaFila(), 2);
  EXPECT_EQ(Concentrador.Devolvidos(), 1);
  EXPECT_EQ(V("select count(*) from venda"), vendas);
  r = CapturarAbastecimentos(bicos, 4, lancar);
  ASSERT_EQ(r.Ocorrencias.size(), 2u);
  EXPECT_EQ(r.Ocorrencias[0].Ocorrencia, TOcorrenciaCaptura::Tipo::Lancada);
  EXPECT_EQ(r.Ocorrencias[1].Codigo, "99");
  EXPECT_EQ(Concentrador.NaFila(), 1);
  // Once a nozzle has that number, the fuelling is recorded under it.
  Local("update bomba set bombamecanica='99' where nome='02'");
  r = CapturarAbastecimentos(bicos, 4, lancar);
  ASSERT_EQ(r.Ocorrencias.size(), 1u);
  EXPECT_EQ(r.Ocorrencias[0].Ocorrencia, TOcorrenciaCaptura::Tipo::Lancada);
  EXPECT_EQ(r.Ocorrencias[0].Bico, "02");
  EXPECT_EQ(Concentrador.NaFila(), 0);
  Local("update bomba set bombamecanica='12' where nome='02'");
  // A nozzle without tank, and a refused launch: given back too.
  Local("update bomba set tanque='' where nome='03'");
  Concentrador.Abastecer("13", 2, 8);
  r = CapturarAbastecimentos(bicos, 4, lancar);
  ASSERT_EQ(r.Ocorrencias.size(), 1u);
  EXPECT_EQ(r.Ocorrencias[0].Ocorrencia, TOcorrenciaCaptura::Tipo::SemTanque);
  EXPECT_EQ(Concentrador.NaFila(), 1);
  Concentrador.EsvaziarFila();
  Local("update tanque set ocupacao=0 where nome='T1'");
  Concentrador.Abastecer("11", 1, 5.5);
  Concentrador.Abastecer("12", 1, 5.5);
  r = CapturarAbastecimentos(bicos, 4, lancar);
  ASSERT_EQ(r.Ocorrencias.size(), 1u);
  EXPECT_EQ(r.Ocorrencias[0].Ocorrencia, TOcorrenciaCaptura::Tipo::Recusada);
  EXPECT_TRUE(r.Ocorrencias[0].Devolvida);
  EXPECT_EQ(Concentrador.NaFila(), 2);

  // A port that does not answer.
  r = CapturarAbastecimentos(bicos, 5, lancar);
  EXPECT_FALSE(r.Comunicou);
}

}  // namespace
