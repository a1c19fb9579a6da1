// The document list of the movement form: kinds offered, the filter's
// condition, the list statement, its count and the items statement.
#include "stock/regras/lista_movimento.h"

#include <gtest/gtest.h>

using namespace RegrasListaMovimento;
using RegrasTipoMovimento::ContextoTipo;

namespace {

ContextoTipo com(const QStringList& direitos, bool paf = false, bool impressora = false,
                 const QString& modulo = QStringLiteral("VENDAS")) {
  ContextoTipo c;
  c.TemDireito = [direitos](const QString& d) { return direitos.contains(d, Qt::CaseInsensitive); };
  c.VersaoPaf = paf;
  c.ImpressoraFiscal = impressora;
  c.Modulo = modulo;
  return c;
}

TEST(ListaMovimento, TiposOferecidosEInicial) {
  const QStringList todos = {"InternoEntVer", "osver", "locacaover", "orcamentocanceladover", "davconvertidover",
                             "consignacaover", "vendaver", "compraver"};
  EXPECT_EQ(TiposVisiveis(com(todos)),
            QStringList({"Entrada Interna", "Compra", "Ordem de Serviço", "Locação", "Orçamento Cancelado",
                         "Venda Consignada", "Venda"}));
  EXPECT_EQ(TiposVisiveis(com(todos, false, false, RegrasTipoMovimento::ModuloAlternativo)).mid(0, 3),
            QStringList({"Transferência Entrada", "Compra", "Adesão"}));
  // PAF edition with a printer outside the back office: no rental, no consignment, the converted DAV.
  EXPECT_EQ(TiposVisiveis(com(todos, true, true)),
            QStringList({"Entrada Interna", "Compra", "Ordem de Serviço", "Dav convertido", "Venda"}));
  EXPECT_TRUE(TiposVisiveis(com(todos, true, true, "ESTOQUE")).contains("Venda Consignada"));
  EXPECT_TRUE(TiposVisiveis(com({})).isEmpty());

  EXPECT_EQ(TipoInicial({"Entrada Interna", "Compra", "Venda"}), "Venda");
  EXPECT_EQ(TipoInicial({"Entrada Interna", "Compra", "Ordem de Serviço"}), "Compra");
  EXPECT_EQ(TipoInicial({"Perdas", "Consumo"}), "Perdas");
  EXPECT_EQ(TipoInicial({}), "");

  EXPECT_EQ(LegendaDoNumero("CP-00000005/24"), "Compra");
  EXPECT_EQ(LegendaDoNumero(" OS-00000012/25"), "Ordem de Serviço");
  EXPECT_EQ(LegendaDoNumero("GS-00000001/25"), "Grade Saída");
  EXPECT_EQ(LegendaDoNumero("XX-00000001/25"), "");
}

TEST(ListaMovimento, FiltroDocumentoEMaquina) {
  TFiltroMovimento f;
  f.Documento = "VN-0000";
  f.Maquina = "01";
  const FiltroMontado r = MontarFiltro(f, "venda", "vendadet", "1", true);
  EXPECT_EQ(r.Condicao, "venda.Numero like 'VN-0000%' and venda.maquina='01'");
  EXPECT_EQ(r.Consulta, "");
  EXPECT_FALSE(r.PorItens);

  PedidoLista p{"venda", "1", r, "", "Numero", "desc", false, 10, true};
  EXPECT_EQ(SqlMovimento(p),
            "select distinct venda.* from venda where Tipo='1' and venda.Numero like 'VN-0000%' and "
            "venda.maquina='01' order by Numero desc");
  EXPECT_EQ(SqlContagem(SqlMovimento(p), "venda"),
            "select count(distinct venda.recno) from venda where Tipo='1' and venda.Numero like 'VN-0000%' and "
            "venda.maquina='01' ");
}

TEST(ListaMovimento, CadaCriterioNaOrdemDaTabela) {
  TFiltroMovimento f;
  f.Recno = "12";
  f.NotaFiscal = "0001";
  f.Inicio = "01/02/2025";
  f.Fim = "28/02/2025";
  f.CliFor = "MARIA";
  f.Funcionario = "ANA";
  f.Empresa = "LOJA";
  f.Placa = "ABC";
  f.CupomFiscal = "55";
  f.Obs = "urgente";
  f.Operador = "JOSE";
  f.Documento = "   ";  // blanks only: not filled
  EXPECT_EQ(MontarFiltro(f, "os", "osdet", "0", false).Condicao,
            "os.recno='12' and os.NF like '0001%' and os.Data>='2025-02-01' and os.Data<='2025-02-28' and "
            "os.Cliente like 'MARIA%' and os.Vendedor like 'ANA%' and os.Empresa like 'LOJA%' and os.Placa like "
            "'ABC%' and os.CupomFiscal like '55%' and os.Observacao like '%urgente%' and os.Operador like 'JOSE%'");
  f.PlacaVisivel = false;
  EXPECT_FALSE(MontarFiltro(f, "os", "osdet", "0", false).Condicao.contains("Placa"));
  // Typed quotes and backslashes stay inside their literal.
  TFiltroMovimento aspas;
  aspas.CliFor = "D'AVILA\\";
  aspas.Documento = "x' or '1'='1";
  EXPECT_EQ(MontarFiltro(aspas, "venda", "vendadet", "1", true).Condicao,
            "venda.Numero like 'x\\' or \\'1\\'=\\'1%' and venda.Cliente like 'D\\'AVILA\\\\%'");
}

TEST(ListaMovimento, CriteriosEspeciais) {
  TFiltroMovimento f;
  f.CodigoProduto = "P1";
  f.CliFor = "MARIA";
  FiltroMontado r = MontarFiltro(f, "venda", "vendadet", "1", true);
  EXPECT_TRUE(r.PorItens);
  EXPECT_EQ(r.Consulta,
            "select distinct venda.* from venda inner join vendadet on vendadet.codigo='P1' where "
            "venda.numero=vendadet.numero and venda.tipo='1'");
  EXPECT_EQ(r.Condicao, "venda.Cliente like 'MARIA%' and vendadet.codigo like 'P1%'");
  // The whole statement ignores the other criteria and orders by the qualified field.
  PedidoLista p{"venda", "1", r, "", "data", "desc", true, 10, true};
  EXPECT_EQ(SqlMovimento(p), r.Consulta + " order by venda.data desc limit 0,10");
  p.FiltroAtivo = false;
  EXPECT_EQ(SqlMovimento(p), r.Consulta + " order by venda.data desc limit 0,10");

  // Later criteria win: serial over return date over factory code over activity.
  f = {};
  f.AtividadePotencial = "PADARIA";
  r = MontarFiltro(f, "os", "osdet", "3", false);
  EXPECT_EQ(r.Consulta, " join clipot on os.cliente=clipot.fantasia");
  EXPECT_EQ(r.Condicao, "clipot.atividade like 'PADARIA%'");
  EXPECT_FALSE(r.PorItens);
  EXPECT_EQ(SqlMovimento({"os", "3", r, "", "data", "", false, 10, true}),
            "select distinct os.* from os join clipot on os.cliente=clipot.fantasia where Tipo='3' and "
            "clipot.atividade like 'PADARIA%' order by data ");
  f.CodigoFabrica = "F-9";
  f.DataDevolucaoConsignacao = "05/03/2025 10:30";
  r = MontarFiltro(f, "venda", "vendadet", "A", false);
  EXPECT_EQ(r.Consulta,
            "select distinct venda.* from venda inner join vendadet on vendadet.TerminoServico='2025-03-05 10:30:00' "
            "where venda.numero=vendadet.numero and venda.tipo='A'");
  f.SerialCompra = "SN1";
  EXPECT_EQ(MontarFiltro(f, "venda", "vendadet", "2", false).Consulta,
            "select distinct venda.* from venda inner join seriecp on venda.numero=seriecp.numero where "
            "seriecp.codigobarra='SN1'");
  EXPECT_TRUE(MontarFiltro(f, "venda", "vendadet", "1", true).Consulta.contains("inner join serievn"));
}

TEST(ListaMovimento, LimiteIncluidosEDatas) {
  PedidoLista p{"venda", "2", {}, "venda.recno='7' or venda.recno='9'", "Recno", "desc", true, 10, false};
  EXPECT_EQ(SqlMovimento(p),
            "select distinct venda.* from venda where Tipo='2' or (venda.recno='7' or venda.recno='9') order by "
            "Recno desc limit 0,10");

  TFiltroMovimento f;
  EXPECT_FALSE(DataInvalida(f).has_value());
  f.Inicio = "  /  /    ";
  f.Fim = "31/02/2025";
  ASSERT_TRUE(DataInvalida(f).has_value());
  EXPECT_EQ(DataInvalida(f)->Campo, "FimFiltro");
  EXPECT_EQ(DataInvalida(f)->Nome, "a data Final");
  f.Inicio = "1x/01/2025";
  EXPECT_EQ(DataInvalida(f)->Nome, "a data Inicial");
  EXPECT_FALSE(MontarFiltro(TFiltroMovimento{.Inicio = "  /  /    "}, "venda", "vendadet", "1", true).Condicao.size());
}

TEST(ListaMovimento, Itens) {
  EXPECT_EQ(OrdemDetalhe("Codigo", "Venda", false), " order by Codigo");
  EXPECT_EQ(OrdemDetalhe("", "Venda", false), " order by Recno");
  EXPECT_EQ(OrdemDetalhe("", "Venda", true), "");
  EXPECT_EQ(OrdemDetalhe("", "Orçamento", false), "");
  EXPECT_EQ(SqlItens("vendadet", "LOJA", "VN-00000001/25", "01", " order by Recno", "Venda"),
            "select * from vendadet where empresa='LOJA' and numero='VN-00000001/25' and (maquina='01' or "
            "maquina='' or maquina is null)  order by Recno");
  EXPECT_EQ(SqlItens("osdet", "LOJA", "OR-00000001/25", "01", "", "Orçamento"), "select * from osdet limit 0,0");
  EXPECT_EQ(SqlItens("vendadet", "LOJA", "", "01", " order by Recno", "Venda"), "select * from vendadet limit 0,0");
}

}  // namespace
