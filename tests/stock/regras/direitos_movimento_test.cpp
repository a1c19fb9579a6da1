// The per-kind tables of the movement form: rights, buttons and columns.
#include "stock/regras/direitos_movimento.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace RegrasTipoMovimento;

namespace {

// Builds the answers that ConfigurarTipo and ExcluirItemHabilitado ask for. Right names are
// lowercased both when stored and when looked up, so "vendaImprimir" and "VendaImprimir" are the
// same right, while options must match in exact case. With only the rights given, the context is
// outside the PAF edition, has no fiscal printer and runs in module VENDAS.
ContextoTipo contexto(const QStringList& direitos, bool paf = false, bool impressora = false,
                      const QString& modulo = QStringLiteral("VENDAS"), const QStringList& opcoes = {}) {
  ContextoTipo c;
  QSet<QString> d;
  for (const QString& s : direitos) d.insert(s.toLower());
  // The set is captured by copy, because d is a local that is gone by the time the rules call this
  // function. The option list below is copied for the same reason.
  c.TemDireito = [d](const QString& s) { return d.contains(s.toLower()); };
  c.Opcao = [opcoes](const QString& o) { return opcoes.contains(o); };
  c.VersaoPaf = paf;
  c.ImpressoraFiscal = impressora;
  c.Modulo = modulo;
  return c;
}

// A button whose enabled state was left unset counts as disabled here, so a false answer does not
// tell "refused" from "never mentioned". Only a true answer proves that the rules enabled it.
bool habilitado(const ConfiguracaoTipo& r, const char* c) { return r.Controle(c).Habilitado.value_or(false); }
// The default is the opposite of the one in habilitado: an unset visibility counts as shown. Here
// only a false answer proves a decision, namely that the rules hid the control.
bool visivel(const ConfiguracaoTipo& r, const char* c) { return r.Controle(c).Visivel.value_or(true); }

// Each row gives a kind and the rights held, then the whole outcome expected. Venda appears twice,
// with its rights and with none, so both sides of each of its rights are seen. Some permissions
// need no right: Consumo holds only consumoalterar and may still change values and dates.
TEST(DireitosMovimento, DireitosPorTipoPresentesEAusentes) {
  struct Caso {
    const char* legenda;
    QStringList direitos;
    // The first three are read through habilitado, where unset passes as false. The document
    // permission is an optional compared directly, and an empty optional is not equal to false, so
    // a row expecting false needs a stored refusal.
    bool incluir, excluir, preview, alterar, valor, data;
    // The starting date follows the "retroativo" right and the date permission follows the
    // "mudaantigo" one. Transferência Entrada holds only the first and gets Livre with data false;
    // Orçamento holds only the second and gets data true, with its start left as Inalterado.
    InicioFiltro inicio;
    // This is the name of the right reported for deletion, expected whether or not the user holds
    // it. It can differ from the right that enables the button: the Cancelada row enables
    // BtExcluir through canceladaexcluir and still reports VendaExcluir.
    const char* exclusao;
    const char* cancelamento;
    // Since visivel reads unset as shown, a false here requires that the rules hide the button.
    // Devolução para Fornecedor shows why this is apart from the name: it has a cancel right, the
    // user lacks it, and the button is hidden.
    bool cancelaVisivel;
  } casos[] = {
      {"Venda", {"VendaIncluir", "VendaExcluir", "vendaImprimir", "vendaalterar", "VendaValor", "VendaMudaAntigo",
                 "vendaretroativo", "vendacancelar"},
       true, true, true, true, true, true, InicioFiltro::Livre, "VendaExcluir", "vendacancelar", true},
      {"Venda", {}, false, false, false, false, false, false, InicioFiltro::Travado, "VendaExcluir", "vendacancelar", false},
      {"Compra", {"compraincluir", "compravalor"}, true, false, false, false, true, false, InicioFiltro::Travado,
       "compraexcluir", "", false},
      {"Transferência Entrada", {"InternoEntIncluir", "internoentretroativo"}, true, false, false, false, false, false,
       InicioFiltro::Livre, "InternoEntExcluir", "", false},
      {"Devolução para Fornecedor", {}, false, false, false, false, true, false, InicioFiltro::Travado,
       "DevFornecedorExcluir", "devfornecedorcancelar", false},
      {"Consumo", {"consumoalterar"}, false, false, false, true, true, true, InicioFiltro::Travado, "consumoexcluir", "",
       false},
      {"Cancelada", {"canceladaexcluir", "canceladaretroativo"}, false, true, false, false, false, false,
       InicioFiltro::Livre, "VendaExcluir", "", false},
      {"Orçamento", {"OrcamentoIncluir", "orcamentomudaantigo"}, true, false, false, false, false, true,
       InicioFiltro::Inalterado, "OrcamentoExcluir", "", false},
      {"Saída Interna", {"InternaSaiCancelar"}, false, false, false, false, false, false, InicioFiltro::Travado,
       "InternoSaiExcluir", "InternaSaiCancelar", true},
  };
  for (const Caso& c : casos) {
    // The legend alone would not identify a failing row, as Venda occurs twice, so the rights are
    // added to the trace.
    SCOPED_TRACE(std::string(c.legenda) + " with " + c.direitos.join(',').toStdString());
    const ConfiguracaoTipo r = ConfigurarTipo(QString::fromUtf8(c.legenda), contexto(c.direitos));
    EXPECT_TRUE(r.Conhecido);
    EXPECT_EQ(habilitado(r, "BtIncluir"), c.incluir);
    EXPECT_EQ(habilitado(r, "BtExcluir"), c.excluir);
    EXPECT_EQ(habilitado(r, "PreviewGeral"), c.preview);
    EXPECT_EQ(r.PodeAlterarDocumento, c.alterar);
    EXPECT_EQ(r.PodeAlterarValor, c.valor);
    EXPECT_EQ(r.PodeAlterarData, c.data);
    EXPECT_EQ(r.Inicio, c.inicio);
    // The placeholder matches no row's expected name, so a kind that leaves the delete right unset
    // fails with a readable message instead of reading an empty optional.
    EXPECT_EQ(r.DireitoExclusao.value_or("(inalterado)"), QString::fromUtf8(c.exclusao));
    EXPECT_EQ(r.DireitoCancelamento, QString::fromUtf8(c.cancelamento));
    EXPECT_EQ(visivel(r, "BtCancelaVenda"), c.cancelaVisivel);
  }
  // The converted DAV keeps the previous delete right and leaves nothing open.
  const ConfiguracaoTipo dav = ConfigurarTipo("Dav convertido", contexto({"VendaIncluir"}));
  EXPECT_FALSE(dav.DireitoExclusao.has_value());
  EXPECT_FALSE(habilitado(dav, "BtGravar"));
  EXPECT_FALSE(habilitado(dav, "BtHistorico"));
  EXPECT_FALSE(visivel(dav, "BtEditar"));
  EXPECT_EQ(dav.Trava, "trava");
}

TEST(DireitosMovimento, VersaoPafEImpressoraFiscal) {
  // With these rights held, the refusals checked below for quotes, service orders and customer
  // orders come from the edition, the printer or the module, not from a missing right.
  const QStringList todos = {"VendaIncluir", "VendaExcluir", "vendaalterar", "OrcamentoIncluir", "OrcamentoExcluir",
                             "OrcamentoAlterar", "osincluir", "osalterar", "oscancelar", "orcamentoconverter",
                             "EmitirRecibo", "consumoImprimir", "pedidoincluir"};
  // Sale in the PAF edition: no deletion, always alterable, cancel shown, items' texts locked.
  const ConfiguracaoTipo venda = ConfigurarTipo("Venda", contexto({"VendaIncluir", "VendaExcluir"}, true));
  EXPECT_FALSE(habilitado(venda, "BtExcluir"));
  EXPECT_EQ(venda.PodeAlterarDocumento, true);
  EXPECT_TRUE(visivel(venda, "BtCancelaVenda"));
  EXPECT_FALSE(visivel(venda, "BtSerie"));
  EXPECT_FALSE(visivel(venda, "PnRecibo"));
  EXPECT_EQ(venda.ColunaCabecalho("cupomfiscal").SomenteLeitura, true);
  for (const char* campo : {"UNIDADE", "PRECOVENDA", "DESCRICAO"})
    EXPECT_EQ(venda.ColunaItem(campo).SomenteLeitura, true) << campo;
  EXPECT_EQ(venda.ColunaItem("natureza").Texto, "CFOP");

  // A quote is never added here with a printer model; in the PAF edition it is locked.
  const ConfiguracaoTipo orcamento = ConfigurarTipo("Orçamento", contexto(todos, true, true, "ESTOQUE"));
  EXPECT_FALSE(habilitado(orcamento, "BtIncluir"));
  EXPECT_FALSE(habilitado(orcamento, "BtExcluir"));
  EXPECT_FALSE(habilitado(orcamento, "BtConverter"));
  EXPECT_FALSE(visivel(orcamento, "BtClonar"));
  EXPECT_EQ(orcamento.PodeAlterarDocumento, false);
  EXPECT_EQ(orcamento.PodeAlterarData, false);
  EXPECT_EQ(orcamento.Trava, "trava");
  // The same rights with both flags off enable adding and converting, which shows that the rights
  // were sufficient and the flags caused the refusals above. Trava must be empty here, not merely
  // a different text.
  const ConfiguracaoTipo semImpressora = ConfigurarTipo("Orçamento", contexto(todos, false, false));
  EXPECT_TRUE(habilitado(semImpressora, "BtIncluir"));
  EXPECT_TRUE(habilitado(semImpressora, "BtConverter"));
  EXPECT_FALSE(semImpressora.Trava.has_value());

  // Service orders: added, altered and cancelled only in the back office with a printer; payment hidden.
  const ConfiguracaoTipo osBalcao = ConfigurarTipo("Ordem de Serviço", contexto(todos, true, true, "BALCAO"));
  EXPECT_FALSE(habilitado(osBalcao, "BtIncluir"));
  EXPECT_EQ(osBalcao.PodeAlterarDocumento, false);
  EXPECT_FALSE(visivel(osBalcao, "BtCancelaVenda"));
  EXPECT_FALSE(visivel(osBalcao, "ComoPagar"));
  EXPECT_TRUE(habilitado(osBalcao, "BtRecibo"));
  const ConfiguracaoTipo osRetaguarda = ConfigurarTipo("Ordem de Serviço", contexto(todos, true, true, "ESTOQUE"));
  EXPECT_TRUE(habilitado(osRetaguarda, "BtIncluir"));
  EXPECT_TRUE(visivel(osRetaguarda, "BtCancelaVenda"));
  EXPECT_EQ(osRetaguarda.Controle("BtCancelaVenda").Dica, "Cancelar Ordem de Serviço");
  // Orders follow the same rule; consumption has no preview in the PAF edition.
  EXPECT_FALSE(habilitado(ConfigurarTipo("Pedido Cliente", contexto(todos, true, true, "BALCAO")), "BtIncluir"));
  // PAF stays on and only the printer goes away, and adding is allowed again at the counter. The
  // block on the line above therefore depends on the printer, not on the edition alone.
  EXPECT_TRUE(habilitado(ConfigurarTipo("Pedido Cliente", contexto(todos, true, false, "BALCAO")), "BtIncluir"));
  // The two Consumo calls hold consumoImprimir and differ only in the PAF flag, so the flag
  // overrides a right that is held.
  EXPECT_FALSE(habilitado(ConfigurarTipo("Consumo", contexto(todos, true)), "PreviewGeral"));
  EXPECT_TRUE(habilitado(ConfigurarTipo("Consumo", contexto(todos)), "PreviewGeral"));
}

TEST(DireitosMovimento, BotoesEColunasPorTipo) {
  // One context serves the whole test, so differences between kinds come from the kind. It is the
  // back office without PAF or printer, and it holds only the receipt and dispatch rights, hence
  // columns that need a further right are read-only or hidden.
  const ContextoTipo c = contexto({"EmitirRecibo", "vendaexpedicao"}, false, false, "ESTOQUE",
                                  {"UsoNaturezaProduto", "EstoqueIcmsSubstituicao"});
  const ConfiguracaoTipo venda = ConfigurarTipo("Venda", c);
  // Because visivel takes unset as shown, this loop only proves that the sale does not hide these
  // controls. The purchase loop below is stricter: it compares Visivel with true, which an unset
  // value would fail.
  for (const char* b : {"BtGrade", "BtBoleto", "BtNfe", "BtSerie", "BtValidade", "BtExpedicao", "PnRecibo"})
    EXPECT_TRUE(visivel(venda, b)) << b;
  EXPECT_TRUE(habilitado(venda, "BtConverter"));  // back office
  EXPECT_TRUE(habilitado(venda, "BtRecibo"));
  EXPECT_EQ(venda.ColunaItem("natureza").Visivel, true);          // nature rule on
  EXPECT_EQ(venda.ColunaItem("icmssubstituicao").Visivel, false);  // ST rule off
  EXPECT_EQ(venda.ColunaItem("icms").Visivel, true);
  EXPECT_EQ(venda.ColunaItem("lote").Visivel, false);              // no lots, no option
  EXPECT_EQ(venda.ColunaCabecalho("placa").Visivel, true);
  EXPECT_EQ(venda.ColunaCabecalho("placa").SomenteLeitura, true);  // no right to change the object
  EXPECT_EQ(venda.ColunaCabecalho("data").SomenteLeitura, true);   // without VendaMudaAntigo

  const ConfiguracaoTipo compra = ConfigurarTipo("Compra", c);
  for (const char* b : {"PnChaveAcesso", "BtCapturaXmlCompra", "BtEtiqueta", "CalcularPreco", "ComoPagar", "BtTransfere",
                        "LbFrete", "DbIcmsFrete"})
    EXPECT_EQ(compra.Controle(b).Visivel, true) << b;
  EXPECT_FALSE(visivel(compra, "BtCancelaVenda"));
  // The receipt right is held and enables this button for the sale above, so the kind matters as
  // well as the right.
  EXPECT_FALSE(habilitado(compra, "BtRecibo"));
  EXPECT_EQ(compra.OrdemItens, "Recno");
  EXPECT_EQ(compra.SqlSerieCp, "select * from seriecp");
  EXPECT_EQ(compra.ColunaItem("lote").Visivel, true);
  EXPECT_EQ(compra.ColunaItem("precovenda").Formato, "");
  // Under the same rights this column is read-only for a sale and writable for a purchase.
  EXPECT_EQ(compra.ColunaCabecalho("placa").SomenteLeitura, false);

  const ConfiguracaoTipo orcamento = ConfigurarTipo("Orçamento", c);
  EXPECT_TRUE(orcamento.ItensOs);
  // The sort column is the one captioned "Ítem" below, and altura is captioned "Qtde Converter".
  // For a quote these column names do not say what the user sees in them, so renaming or reusing
  // one affects both caption and order.
  EXPECT_EQ(orcamento.OrdemItens, "LucroPresumido");
  EXPECT_EQ(orcamento.ColunaItem("altura").Texto, "Qtde Converter");
  EXPECT_EQ(orcamento.ColunaItem("lucropresumido").Texto, "Ítem");
  EXPECT_FALSE(visivel(orcamento, "BtHistorico"));
  EXPECT_FALSE(visivel(orcamento, "ComoPagar"));  // without the payment right

  const ConfiguracaoTipo os = ConfigurarTipo("Ordem de Serviço", c);
  EXPECT_EQ(os.Controle("LbIcmsFrete").Texto, "  IRRF R$ / ISS %");
  EXPECT_EQ(os.ColunaCabecalho("placa").Largura, 15);
  EXPECT_TRUE(visivel(os, "ComoPagar"));

  const ConfiguracaoTipo consignada = ConfigurarTipo("Venda Consignada", c);
  EXPECT_TRUE(consignada.RecriarDetx);
  EXPECT_EQ(consignada.ColunaCabecalho("destinatario").Texto, "Devolução");
  EXPECT_EQ(consignada.ColunaCabecalho("frete").Manipulador, "VendaFRETESetText");
  EXPECT_EQ(consignada.Controle("DbIcmsFrete").SomenteLeitura, true);
  // Unset and empty both pass: value_or turns a missing handler into an empty text, whose size of
  // 0 converts to false. Only a handler name would fail.
  EXPECT_FALSE(ConfigurarTipo("Locação", c).ColunaCabecalho("frete").Manipulador.value_or("").size());

  const ConfiguracaoTipo saida = ConfigurarTipo("Transferência Saída", c);
  EXPECT_EQ(saida.Controle("BtCancelaVenda").Dica, "Cancelar Transferência Saída");
  const ConfiguracaoTipo grade = ConfigurarTipo("Grade Saída", c);
  EXPECT_EQ(grade.ColunaCabecalho("cliente").Visivel, false);
  EXPECT_FALSE(visivel(grade, "BtVidro"));
  const ConfiguracaoTipo transportes = ConfigurarTipo("Transportes", c);
  EXPECT_EQ(transportes.ColunaCabecalho("placa").Mascara, "AA/A/AA/999999");
  EXPECT_EQ(transportes.ColunaCabecalho("cupomfiscal").Texto, "Modelo/Série NF");

  // A kind without rows gets the reset alone.
  const ConfiguracaoTipo cancelado = ConfigurarTipo("Orçamento Cancelado", c);
  EXPECT_FALSE(cancelado.Conhecido);
  // An empty optional differs from the stored false that a quote gets in the PAF edition: for this
  // kind nothing was decided, and a caller must not read it as a refusal.
  EXPECT_FALSE(cancelado.PodeAlterarDocumento.has_value());
  EXPECT_EQ(cancelado.ColunaCabecalho("placa").Texto, "Objeto");
}

TEST(DireitosMovimento, ModulosEOpcoes) {
  // No rights are granted, so the captions, formats and lot column below come from the module name
  // and the one option.
  const ContextoTipo melvora = contexto({}, false, false, "MELVORA", {"movimentoexigirlote"});
  const ConfiguracaoTipo venda = ConfigurarTipo("Venda", melvora);
  EXPECT_EQ(venda.ColunaCabecalho("frete").Texto, "Pessoas");
  EXPECT_EQ(venda.ColunaCabecalho("frete").Formato, "");
  EXPECT_EQ(venda.ColunaCabecalho("icmsfrete").Texto, "Dura(min)");
  EXPECT_EQ(venda.ColunaItem("lote").Visivel, true);  // the option asks for lots
  EXPECT_FALSE(habilitado(venda, "BtConverter"));      // not the back office
  // The module's captions also depend on the kind: here placa and destinatario are renamed, where
  // the sale had frete and icmsfrete changed.
  const ConfiguracaoTipo saida = ConfigurarTipo("Saída Interna", melvora);
  EXPECT_EQ(saida.ColunaCabecalho("placa").Texto, "Venda");
  EXPECT_EQ(saida.ColunaCabecalho("destinatario").Texto, "Kit relacionado");
  ContextoTipo alternativo = contexto({"comissaoverper"}, false, false, ModuloAlternativo);
  // The commission switch is set by hand because contexto has no parameter for it. Together with
  // the comissaoverper right it shows the commission columns below, but the header column remains
  // read-only.
  alternativo.ComissaoVisivel = true;
  EXPECT_EQ(ConfigurarTipo("Transferência Entrada", alternativo).ColunaCabecalho("destinatario").Texto,
            "Cliente Cedente [ F3 ]");
  const ConfiguracaoTipo pedido = ConfigurarTipo("Desenvolvimento", alternativo);
  EXPECT_EQ(pedido.ColunaCabecalho("comissao").Visivel, true);
  EXPECT_EQ(pedido.ColunaItem("vlcomissao").Visivel, true);
  EXPECT_EQ(pedido.ColunaCabecalho("comissao").SomenteLeitura, true);
}

// The answer has three states: true and false are decisions, and nullopt, expected for Consumo,
// means that the rules have none for this kind. General and specific rights differ by kind:
// movimentoexcluiritem is enough for Venda but not for Perdas, which needs perdaexcluir.
TEST(DireitosMovimento, ExcluirItemPorTipo) {
  struct Caso {
    const char* legenda;
    QStringList direitos;
    // One flag feeds both the PAF and the printer arguments of contexto, so a row switches them
    // together. With them on, a sale loses the general right at the counter and keeps it in
    // ESTOQUE, while a purchase keeps it at the counter too.
    bool impressora;
    const char* modulo;
    std::optional<bool> esperado;
  } casos[] = {
      {"Venda", {"movimentovendaexcluiritem"}, false, "BALCAO", true},
      {"Venda", {"movimentoexcluiritem"}, false, "BALCAO", true},
      {"Venda", {"movimentoexcluiritem"}, true, "BALCAO", false},
      {"Venda", {"movimentoexcluiritem"}, true, "ESTOQUE", true},
      {"Compra", {"movimentoexcluiritem"}, true, "BALCAO", true},
      {"Compra", {}, false, "ESTOQUE", false},
      {"Perdas", {"movimentoexcluiritem"}, false, "ESTOQUE", false},
      {"Perdas", {"perdaexcluir"}, false, "ESTOQUE", true},
      {"Consumo", {"movimentoexcluiritem"}, false, "ESTOQUE", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.legenda);
    EXPECT_EQ(ExcluirItemHabilitado(QString::fromUtf8(c.legenda),
                                    contexto(c.direitos, c.impressora, c.impressora, c.modulo)),
              c.esperado);
  }
}

}  // namespace
