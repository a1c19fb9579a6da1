/*
 * Builds the setup of a document kind's window by interpreting short text scripts. ConfigurarTipo
 * runs the common reset scripts, applies the rights cells of the kind's table row, and then runs
 * that row's own scripts for buttons, header and items. The scripts go through one Leitor, which
 * writes straight into the shared ConfiguracaoTipo, so a later token overrules an earlier one and
 * the order of the calls matters. The rights for deleting a single item live in a separate table
 * at the end and do not use the scripts.
 */
#include "stock/regras/direitos_movimento.h"

namespace RegrasTipoMovimento {
namespace {

// A cell of the rights table: "" unchanged, "*" always, "-" never, or a
// right (ending in "$" when the fiscal-printer rule applies), followed by
// "|cond:cell" alternatives that win when their condition holds. The
// history cell also takes "+" (enabled), "-" (hidden) and "~" (disabled).
struct LinhaTipo {
  // Captions in one row share all its cells and scripts. The reader's {legenda} placeholder still
  // tells them apart in texts.
  QStringList Legendas;
  // The table fills these by position, so a row must give its nine cells in exactly this order; a
  // swapped pair would still compile.
  const char *Incluir, *Excluir, *Preview, *AlterarDocumento, *AlterarValor, *AlterarData, *Inicio, *Historico,
      *Cancelar;
  bool Recibo;              // `BtRecibo` follows the right "EmitirRecibo"
  const char* Exclusao;     // nullptr: the delete cell's right; "=": unchanged; else that right
  const char* Botoes;       // buttons and panels (notation of the header)
  const char* Cabecalho;    // header columns
  const char* Itens;        // item columns
};

// Shared by the consignment and the rental.
#define ITENS_CONSIGNACAO                                                                                         \
  "+inicioservico +terminoservico +dias +QtdeDev +QtdeAtual +TotalAtual @impostos +Vendedor @comissao @st+ @lote " \
  "=detx"
// The parts join into one literal, so each must end in a blank or be followed by one. The
// consignment row adds " frete>VendaFRETESetText" to it and needs that leading blank to start a
// new token.
#define CABECALHO_CONSIGNACAO                                                                                      \
  "+natureza +serie *placa +destinatario !destinatario destinatario=\"Devolução\" "                                \
  "c.LbFrete=\"    Frete em {moeda}\" +c.LbFrete +c.DbFrete c.LbIcmsFrete=\"Total Devolvido {moeda}\" +c.LbIcmsFrete " \
  "+c.DbIcmsFrete !c.DbIcmsFrete +c.QtConsignacaoDevolvida +c.VlConsignacaoTotal"

// Built once on the first call; linhaDe returns pointers into it. A caption belongs in one row,
// because the search stops at the first row that holds it. An empty cell and "-" differ: the first
// gives no answer, the second refuses.
const QList<LinhaTipo>& Tabela() {
  static const QList<LinhaTipo> linhas = {
      {{"Venda"}, "VendaIncluir", "VendaExcluir|paf:-", "vendaImprimir", "vendaalterar$|paf:*", "VendaValor",
       "VendaMudaAntigo", "vendaretroativo", "vendahistorico", "vendacancelar|paf:*", true, nullptr,
       "+BtGrade +BtBoleto +BtNfe +BtSerie +BtValidade BtCancelaVenda:\"Cancelar Venda\" +BtExpedicao?vendaexpedicao "
       "[retaguarda]^BtConverter [paf]-BtSerie [paf]-BtValidade [paf]-BtExpedicao [paf]-BtAtivo [paf]-PnRecibo",
       "+placa placa>\"\" +cupomfiscal +serie [melvora]+frete [melvora]frete=\"Pessoas\" [melvora]frete~ "
       "[melvora]+icmsfrete [melvora]icmsfrete=\"Dura(min)\" [paf]!cupomfiscal [!dir:VendaMudaAntigo]!data",
       "@impostos +Vendedor +ReducaoBase @natureza @st+ @comissao @lote "
       "[op:movimentovendavalorfretenoproduto]+valorFrete [paf]!UNIDADE [paf]!PRECOVENDA [paf]!DESCRICAO "
       "[paf]+NATUREZA [paf]NATUREZA=\"CFOP\""},
      {{"Compra"}, "compraincluir", "compraexcluir", "compraimprimir", "compraalterar", "compravalor",
       "compramudaantigo", "compraretroativo", "comprahistorico", "", false, nullptr,
       "+PnChaveAcesso +BtGrade +BtCapturaXmlCompra +BtNfe +BtSerie +BtEtiqueta +CalcularPreco +BtValidade +BtKit "
       "+ComoPagar +BtTransfere",
       "+serie *placa @totais",
       "+despesaaduaneira +valorimportacao +ReducaoBase +SitTrib +Icms @natureza +Ipi +VlIpi +ipicst +Lote "
       "+IcmsSubstituicao +mva -EmpresaBaixa PRECOVENDA~ =ordem:Recno =seriecp"},
      {{"Orçamento"}, "OrcamentoIncluir|impressora:-", "OrcamentoExcluir", "orcamentoimprimir", "OrcamentoAlterar",
       "orcamentovalor", "orcamentomudaantigo", "", "-", "", false, nullptr,
       "+BtClientePotencial +LbAtividadePotencial +AtividadePotencial +BtClonar +PnRecibo$ "
       "+BtConverter?orcamentoconverter$ +ComoPagar?orcamentolancarpagamento -BtNfe -BtHistorico [paf]-ComoPagar "
       "[paf]~ComoPagar [paf]~BtConverter [paf]-BtClonar [paf]-BtPisCofins [paf]-BtKit [paf]-BtRecibo [paf]-BtEditar "
       "[paf]~BtExcluir [paf]~BtHistorico [paf]=naoaltera",
       "+placa +nf [op:movimentoorcamentokm]+km [paf&impressora]=trava [paf&!impressora]=destrava",
       "=ordem:LucroPresumido +LucroPresumido LucroPresumido@0 LucroPresumido=\"Ítem\" =osdet +reducaobase +LOTE "
       "+SITTRIB +ICMS +IPI +VENDEDOR +CLASSIFICACAOFISCAL +LUCROPRESUMIDO -INICIOSERVICO -TERMINOSERVICO "
       "-empresabaixa +ALTURA ALTURA=\"Qtde Converter\" @st @comissao"},
      {{"Ordem de Serviço", "Adesão"}, "osincluir$", "osexcluir$", "osimprimir", "osalterar$", "osalteravalor",
       "osmudaantigo", "osretroativo", "+", "oscancelar$", true, nullptr,
       "+BtExpedicao?osexpedicao +BtGrade +BtBoleto +BtNfe +BtNfeSe +BtClonar$ "
       "BtCancelaVenda:\"Cancelar Ordem de Serviço\" [!impressora]+ComoPagar [impressora]-ComoPagar",
       "+tiposervico +serie +cupomfiscal +placa placa%15 [op:movimentoordemservicokm]+km @totais "
       "c.LbFrete=\"    % IRRF \" c.LbIcmsFrete=\"  IRRF {moeda} / ISS %\"",
       "=osdet +ICMS +SITTRIB +INICIOSERVICO +TERMINOSERVICO +Vendedor -LOTE -LUCROPRESUMIDO -ReducaoBase "
       "[op:movimentoordemservicoipi]+ipi [op:movimentoordemservicoipi]+vlipi [op:movimentoordemservicoipi]+ipicst "
       "@comissao @st @natureza [cinelor]-ClassificacaoFiscal"},
      {{"Entrada Interna", "Transferência Entrada"}, "InternoEntIncluir", "InternoEntExcluir", "InternoEntImprimir",
       "internoentalterar", "internoentvalor", "internoentmudaantigo", "internoentretroativo", "InternoEntHistorico",
       "", false, nullptr, "+PnChaveAcesso +BtGrade +BtNfe +BtSerie +BtTransfere +ComoPagar$ -PnRecibo -BtKit",
       "+placa *placa +serie [alternativo]+destinatario [alternativo]*destinatario "
       "[alternativo]destinatario=\"Cliente Cedente [ F3 ]\"",
       "+ReducaoBase @natureza @impostos +IcmsSubstituicao +mva -EmpresaBaixa =seriecp"},
      {{"Saída Interna", "Transferência Saída"}, "InternoSaiIncluir", "InternoSaiExcluir", "InternoSaiImprimir",
       "internosaialterar", "internosaivalor", "internasaimudaantigo", "internosairetroativo", "InternoSaiHistorico",
       "InternaSaiCancelar", true, nullptr,
       "+BtGrade +BtNfe +BtSerie +BtTransfere BtCancelaVenda:\"Cancelar {legenda}\" +ComoPagar$ [paf]-ComoPagar",
       "+placa +serie [melvora|frentecaixa]placa=\"Venda\" [melvora|frentecaixa]placa@7 [melvora|frentecaixa]placa%20 "
       "[melvora|frentecaixa]!placa [melvora|frentecaixa]+destinatario [melvora|frentecaixa]!destinatario "
       "[melvora|frentecaixa]destinatario=\"Kit relacionado\"",
       "+ReducaoBase @natureza @st @impostos @lote"},
      {{"Pré-Pedido", "Nova Versão"}, "prepedidoincluir$", "prepedidoexcluir", "prepedidoimprimir$",
       "prepedidoalterar$", "prepedidovalor", "prepedidodata", "", "-", "prepedidocancelar$", true, nullptr,
       "+BtBoleto +BtNfe +BtConverter +ComoPagar?prepedidopagar$ -BtHistorico", "+serie +nf",
       "=ordem:LucroPresumido +LucroPresumido LucroPresumido@0 LucroPresumido=\"Ítem\" @st +Lote Lote=\"Prazo\" "
       "@impostos +Vendedor @natureza @comissao"},
      {{"Pedido Cliente", "Desenvolvimento"}, "pedidoincluir$", "pedidoexcluir$", "pedidoimprimir", "pedidoalterar$",
       "pedidovalor", "pedidomudaantigo", "pedidoretroativo", "pedidohistorico", "pedidocancelar$", true, nullptr,
       "+BtGrade +BtNfe +BtValidade BtCancelaVenda:\"Cancelar Pedido de Cliente\" +ComoPagar$ +BtConverter$",
       "+serie +placa placa=\"Objeto\" +cupomfiscal",
       "@natureza +ReducaoBase @st+ @lote @impostos +Vendedor @comissao"},
      {{"Pedido para Fornecedor"}, "PedidoFornIncluir", "PedidoFornExcluir", "PedidoFornImprimir", "pedidofornalterar",
       "pedidofornvalor", "pedidofornmudaantigo", "pedidofornretroativo", "+", "", false, nullptr,
       "+BtClonar +BtConverter +ComoPagar -BtNfe -BtBoleto", "@totais",
       "@natureza @st +Ipi +VlIpi +ipicst +SitTrib +Icms +Lote Lote=\"Prazo\""},
      {{"Devolução do Cliente"}, "DevClienteIncluir", "DevClienteExcluir", "devclienteimprimir", "devclientealterar",
       "devclientevalor", "devclientemudaantigo", "devclienteretroativo", "DevClienteHistorico", "devclientecancelar",
       false, nullptr, "+BtGrade +BtNfe +BtSerie +BtValidade -ComoPagar -PnRecibo", "+serie +comissao +vlcomissao",
       "@lote @st @impostos +Vendedor +Comissao +VlComissao +ReducaoBase @natureza "
       "[op:movimentovendavalorfretenoproduto]+valorFrete [cinelor]+Lote [cinelor]Lote=\"Dev Prev\""},
      {{"Devolução para Fornecedor"}, "DevFornecedorIncluir", "DevFornecedorExcluir", "devfornecedorimprimir",
       "devfornecedoralterar", "*", "devfornecedormudaantigo", "devolucaofornecedorretroativo",
       "devfornecedorhistorico", "devfornecedorcancelar", false, nullptr,
       "+BtGrade +BtNfe +BtSerie +BtValidade -ComoPagar -PnRecibo", "+serie @totais frete>VendaFRETESetText",
       "@lote @st @impostos +ReducaoBase @natureza =valor"},
      {{"Venda Consignada"}, "consignacaoincluir", "consignacaoexcluir", "consignacaoimprimir", "consignacaoalterar",
       "consignacaoalteravalor", "consignacaomudaantigo", "", "-", "consignacaocancelar", true, nullptr,
       "+BtBoleto +BtGrade +BtNfe +BtValidade +BtClonar BtCancelaVenda:\"Cancelar Consignação\" +ComoPagar "
       "+BtConverter -BtHistorico",
       CABECALHO_CONSIGNACAO " frete>VendaFRETESetText", ITENS_CONSIGNACAO},
      {{"Devolução Venda Consignada"}, "DevConsignacaoIncluir", "devconsignacaoexcluir", "devconsignacaoimprimir",
       "devconsignacaoalterar", "devconsignacaovalor", "devconsignacaomudaantigo", "devconsignacaoretroativo", "+", "",
       false, nullptr, "+BtGrade +BtConverter -PnRecibo -ComoPagar",
       "+natureza +serie +nf +placa placa=\"Venda [F3]\"",
       "Descricao=\"Descrição Resumida do Produto\" +ICMS +IPI @st @lote !descricao !unidade !desconto !vldesconto "
       "!acrescimo !vlacrescimo !precovenda !codigofornecedor =detx"},
      {{"Compra Consignada"}, "compraconsignadaincluir", "compraconsignadaexcluir", "compraconsignadaimprimir",
       "compraconsignadaalterar", "compraconsignadavalor", "compraconsignadamudaantigo", "", "+", "", false, nullptr,
       "+BtGrade +BtValidade +ComoPagar -BtKit",
       // The return date is prepared on `placa`, which stays hidden.
       "+serie @totais placa=\"Data Devolução\" placa#\"99/99/9999\" placa>DataValida *placa",
       "+SitTrib +Icms @natureza +Ipi +VlIpi +ipicst +Lote +IcmsSubstituicao +mva =ordem:Recno"},
      {{"Locação"}, "locacaoincluir", "locacaoexcluir", "locacaoimprimir", "locacaoalterar", "locacaoalteravalor",
       "locacaomudaantigo", "", "-", "locacaocancelar", true, nullptr,
       "+BtBoleto +BtValidade +BtClonar BtCancelaVenda:\"Cancelar Locação\" +ComoPagar +BtConverter -BtHistorico",
       CABECALHO_CONSIGNACAO, ITENS_CONSIGNACAO},
      {{"Frete / Remessa"}, "FreteIncluir", "freteexcluir", "freteimprimir", "fretealterar", "fretevalor",
       "fretemudaantigo", "", "+", "", false, nullptr, "+ComoPagar -BtKit",
       "+serie +placa *placa placa=\"1=CIF 2=FOB\"",
       "+ipi +mva +valorfrete +SitTrib +ReducaoBase +Icms [op:UsoNaturezaProduto]+vlipi "
       "[op:UsoNaturezaProduto]+ICMSSUBSTITUICAO @natureza =ordem:Recno"},
      {{"Transportes"}, "transportesincluir", "transportesexcluir", "transportesimprimir", "transportesalterar",
       "transportesalteravalor", "transportesmudaantigo", "", "+", "transportescancelar", false, nullptr,
       "+ComoPagar -BtKit",
       "+destinatario *destinatario destinatario=\"Destinatário [ F3 ]\" +serie serie=\"1=Cif 2=Fob 0=Out\" +placa "
       "*placa placa=\"mm/s/ss/Conhec\" placa#\"AA/A/AA/999999\" +cupomfiscal cupomfiscal=\"Modelo/Série NF\" "
       "cupomfiscal#\"99/AAA\"",
       "+SitTrib +Icms @natureza +ClassificacaoFiscal ClassificacaoFiscal=\"Nota Fiscal\" =ordem:Recno"},
      {{"Consumo"}, "consumoincluir", "consumoexcluir", "consumoImprimir|paf:-", "consumoalterar", "consumoalterar",
       "*", "consumoretroativo", "consumohistorico", "", false, nullptr, "+BtGrade +BtNfe -ComoPagar [paf]~PreviewGeral",
       "+serie +placa *placa", "@natureza @st +Icms +SitTrib"},
      {{"Perdas"}, "perdaincluir", "perdaexcluir", "perdaImprimir", "perdaalterar", "perdaalteravalor", "perdaalteradata",
       "perdaretroativo", "perdaHistorico", "", false, nullptr, "+BtGrade +ComoPagar -BtKit -BtFornecedor",
       "+natureza +vendedor +nf +serie", "+ReducaoBase @natureza @impostos @st+ -Desconto -VlDesconto -acrescimo"},
      {{"Grade Saída"}, "gradesaidaincluir", "gradesaidaexcluir", "gradesaidaImprimir", "gradesaidaalterar",
       "gradesaidaalteravalor", "gradesaidaalteradata", "gradesaidaretroativo", "gradesaidaHistorico", "", false,
       nullptr, "+BtGrade -PnRecibo -BtPisCofins -BtVidro -BtKit -BtFornecedor -ComoPagar",
       "-cliente -natureza -modelo -vendedor -nf -serie",
       "-mva -LucroPresumido -reducaoicmssubstituicao -Desconto -VlDesconto -acrescimo"},
      {{"Grade Entrada"}, "gradeentradaincluir", "gradeentradaexcluir", "gradeentradaImprimir", "gradeentradaalterar",
       "gradeentradaalteravalor", "gradeentradaalteradata", "gradeentradaretroativo", "gradeentradaHistorico", "",
       false, nullptr, "+BtGrade -PnRecibo -BtPisCofins -BtVidro -BtKit -BtFornecedor -ComoPagar",
       "-cliente -natureza -modelo -vendedor -nf -serie",
       "-mva -LucroPresumido -reducaoicmssubstituicao -Desconto -VlDesconto -acrescimo"},
      {{"Expedição"}, "-", "expedicaoexcluir", "expedicaoimprimir", "expedicaoalterar", "-", "", "expedicaoretroativo",
       "expedicaohistorico", "", false, nullptr, "-ComoPagar -PnRecibo",
       "-natureza -total +placa !placa placa%15 +cupomfiscal !cupomfiscal +nf !nf +modelo !modelo",
       "-SitTrib -Desconto -Acrescimo -PrecoVenda -Total +LucroPresumido LucroPresumido=\"Qtde Entregue\""},
      {{"Cancelada"}, "-", "canceladaexcluir", "canceladaimprimir", "-", "-", "-", "canceladaretroativo", "+", "", false,
       "VendaExcluir", "-PnRecibo -ComoPagar -BtValidade", "+cupomfiscal +serie",
       "@impostos +Vendedor @comissao @st+ @lote"},
      {{"Dav convertido"}, "-", "-", "-", "-", "-", "-", "", "~", "", false, "=",
       "-BtGrade -BtNfe -ComoPagar -BtPisCofins -BtKit -BtRecibo -BtEditar ~BtGravar ~BtExcluir ~BtIncluir "
       "~BtHistorico ~PreviewGeral",
       "+serie +placa +cupomfiscal =trava",
       "=ordem:LucroPresumido +LucroPresumido LucroPresumido@0 LucroPresumido=\"Ítem\" =osdet -lucropresumido "
       "@natureza @st +Icms +SitTrib"},
  };
  return linhas;
}

// The common reset every kind starts from.
const char* const kResetBotoes =
    "-BtGrade -BtCapturaXmlCompra -BtNfeSe -BtEtiqueta -BtClientePotencial ~BtClientePotencial "
    "-LbAtividadePotencial -AtividadePotencial -CalcularPreco ^Cancelar ^BtGravar +BtKit -BtSerie -BtClonar "
    "-BtTransfere -BtValidade -BtBoleto -BtCancelaVenda -BtExpedicao -PnChaveAcesso ~PreviewGeral ~BtConverter "
    "+PnRecibo ~BtRecibo ^BtHistorico -QtConsignacaoDevolvida -VlConsignacaoTotal +BtVidro ^BtVidro?cortevidrover";
// The "c." names reach controls outside the grid, though this script is read with the header as
// its default target. Opposite conditions come in pairs, such as [comissaoeditavel] and
// [!comissaoeditavel], so that one of the two settles the property whatever the context says.
const char* const kResetCabecalho =
    "-placa placa=\"Objeto\" placa#\"\" -tiposervico -frete frete~\"#,##0.00\" frete>\"\" -icmsfrete "
    "[op:visiveldestinatario]+destinatario [!op:visiveldestinatario]-destinatario serie=\"Ser NF\" *data "
    "[!dir:movimentoobjetoaltera]!placa [dir:movimentoobjetoaltera]*placa placa@15 placa%10 placa>Maiusculas "
    "+cliente +nf +vendedor +natureza cupomfiscal=\"Cupom\" cupomfiscal#\"\" -cupomfiscal -comissao -vlcomissao "
    "[!comissaoeditavel]!comissao [!comissaoeditavel]!vlcomissao [comissaoeditavel]*comissao "
    "[comissaoeditavel]*vlcomissao +total c.LbIcmsFrete=\"    Icms Frete em {moeda}\" "
    "c.LbFrete=\"    Frete em {moeda}\" -c.LbFrete -c.LbIcmsFrete -c.DbFrete -c.DbIcmsFrete *c.DbIcmsFrete";
// Hidden columns still get their caption, width and position here, so a kind's script can show one
// with a bare "+Lote" and change just what differs. Letter case does not matter for columns:
// "precovenda" and "PrecoVenda" set up the same one.
const char* const kResetItens =
    "ClassificacaoFiscal=\"Class Fisc\" -despesaaduaneira -valorimportacao -QtdeAtual -QtdeDev -TotalAtual -dias "
    "-inicioservico -terminoservico -Natureza -IcmsSubstituicao -mva -precocusto -ultimavenda -margem -Lote "
    "Lote=\"Lote [F3]\" Lote@18 -LucroPresumido LucroPresumido=\"Lc Presum\" LucroPresumido@10 "
    "[op:estoquereducaoicmssubstituicao]+reducaoicmssubstituicao "
    "[!op:estoquereducaoicmssubstituicao]-reducaoicmssubstituicao -valorFrete precovenda~\"{dinheiro}\" "
    "*descricao *unidade *desconto *vldesconto *acrescimo *vlacrescimo *precovenda *codigofornecedor +PrecoVenda "
    "+Desconto +Acrescimo +Total -ClassificacaoFiscal -ReducaoBase -Vendedor -Icms -SitTrib -Ipi -VlIpi -ipicst "
    "-Comissao -VlComissao precovenda>TotalProduto Descricao=\"Descrição Resumida do Produto [ F3 ]\"";

// Expands an "@name" token into more tokens, which may carry conditions of their own. An unknown
// name gives an empty text and so changes nothing.
QString grupo(const QString& nome) {
  if (nome == QStringLiteral("impostos")) return QStringLiteral("+Icms +SitTrib +Ipi +VlIpi +ipicst");
  if (nome == QStringLiteral("st"))
    return QStringLiteral("[!op:EstoqueIcmsSubstituicao]+IcmsSubstituicao [!op:EstoqueIcmsSubstituicao]+mva");
  // Adds to the "st" group instead of repeating it, so a change to that group reaches both.
  if (nome == QStringLiteral("st+")) return grupo(QStringLiteral("st")) + QStringLiteral(" [!op:EstoqueIcmsSubstituicao]+LucroPresumido");
  if (nome == QStringLiteral("natureza")) return QStringLiteral("[op:UsoNaturezaProduto]+Natureza");
  if (nome == QStringLiteral("lote")) return QStringLiteral("[lote]+Lote");
  // The "i." and "h." prefixes send each token to its own grid. One "@comissao" in the item script
  // therefore also shows the two commission columns of the header.
  if (nome == QStringLiteral("comissao"))
    return QStringLiteral("[comissao]+i.Comissao [comissao]+i.VlComissao [comissao]+h.comissao [comissao]+h.vlcomissao");
  if (nome == QStringLiteral("totais")) return QStringLiteral("+c.LbFrete +c.DbFrete +c.LbIcmsFrete +c.DbIcmsFrete");
  return {};
}

// Blank-separated tokens; a quoted text keeps its blanks.
QStringList tokens(const QString& texto) {
  QStringList saida;
  QString atual;
  bool aspas = false;
  // The quotes stay in the token and are taken off later by texto(). For example, `+placa
  // placa="Kit relacionado"` gives two tokens, the second with its blank kept. Each quote flips
  // the state, so a text cannot contain a quote of its own.
  for (const QChar c : texto) {
    if (c == QLatin1Char('"')) aspas = !aspas;
    if (c == QLatin1Char(' ') && !aspas) {
      // Repeated blanks produce no empty token, which token() could not take because it reads the
      // first character.
      if (!atual.isEmpty()) saida << atual;
      atual.clear();
    } else {
      atual += c;
    }
  }
  // The last token has no blank after it to close it.
  if (!atual.isEmpty()) saida << atual;
  return saida;
}

// The part of the result a name without a prefix belongs to.
enum class Alvo { Cabecalho, Itens, Controles };

// Reads the scripts and applies each token at once. It keeps references to the context and the
// result, so both must outlive it, and several Ler calls on one object add up in the same result.
class Leitor {
public:
  Leitor(const QString& legenda, const ContextoTipo& c, ConfiguracaoTipo& r) : m_legenda(legenda), m_c(c), m_r(r) {}

  // Also called from token() for groups, with the same default target, so a group's names land
  // where the "@" token stood.
  void Ler(const QString& texto, Alvo padrao) {
    for (const QString& t : tokens(texto)) token(t, padrao);
  }

  // "|" separates alternatives and "&" binds tighter: "paf&!impressora" holds when VersaoPaf is
  // set and ImpressoraFiscal is not, while "melvora|frentecaixa" holds when either does.
  bool Condicao(const QString& cond) const {
    for (const QString& alternativa : cond.split(QLatin1Char('|'))) {
      bool todas = true;
      for (QString atomo : alternativa.split(QLatin1Char('&'))) {
        const bool negado = atomo.startsWith(QLatin1Char('!'));
        if (negado) atomo.remove(0, 1);
        // An atom fails when its value equals the negation flag: true under "!" or false without
        // it.
        if (atomoVale(atomo) == negado) todas = false;
      }
      if (todas) return true;
    }
    return false;
  }

private:
  QString m_legenda;
  const ContextoTipo& m_c;
  ConfiguracaoTipo& m_r;

  // An unknown atom reads as false and reports nothing, so a misspelled one switches its token
  // off, while its negated form switches the token on.
  bool atomoVale(const QString& a) const {
    if (a == QStringLiteral("paf")) return m_c.VersaoPaf;
    if (a == QStringLiteral("impressora")) return m_c.ImpressoraFiscal;
    if (a == QStringLiteral("retaguarda")) return m_c.Retaguarda();
    if (a == QStringLiteral("alternativo")) return m_c.Alternativo();
    if (a == QStringLiteral("regrapaf")) return m_c.RegraPaf();
    if (a == QStringLiteral("melvora"))
      return m_c.Modulo == QStringLiteral("MELVORA") || m_c.Sistema == QStringLiteral("Melvora");
    if (a == QStringLiteral("frentecaixa"))
      return m_c.Modulo == QStringLiteral("FRENTE DE CAIXA") || m_c.Sistema == QStringLiteral("Frente de Caixa");
    if (a == QStringLiteral("cinelor")) return m_c.Sistema == QStringLiteral("CINELOR");
    if (a == QStringLiteral("comissao")) return m_c.ComissaoVisivel;
    if (a == QStringLiteral("comissaoeditavel")) return m_c.ComissaoEditavel;
    // Lots count when some are registered or when the option demands them, so the column can
    // appear before the first lot exists.
    if (a == QStringLiteral("lote")) return m_c.LotesCadastrados || m_c.Ligada(QStringLiteral("movimentoexigirlote"));
    // What follows the prefix is passed on as the option name: "op:movimentoorcamentokm" asks
    // Ligada for "movimentoorcamentokm". The next line does the same for rights.
    if (a.startsWith(QStringLiteral("op:"))) return m_c.Ligada(a.mid(3));
    if (a.startsWith(QStringLiteral("dir:"))) return m_c.Direito(a.mid(4));
    return false;
  }

  // Takes off a surrounding pair of quotes, then fills the placeholders. An unquoted value such as
  // VendaFRETESetText passes through, and `""` becomes an empty text, which is how the reset
  // clears a mask. "Cancelar {legenda}" becomes "Cancelar Transferência Saída" for that caption.
  QString texto(QString t) const {
    if (t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')) && t.size() >= 2) t = t.mid(1, t.size() - 2);
    t.replace(QStringLiteral("{moeda}"), m_c.Moeda);
    t.replace(QStringLiteral("{dinheiro}"), m_c.FormatoDinheiro);
    t.replace(QStringLiteral("{legenda}"), m_legenda);
    return t;
  }

  // Finds the state a name refers to. A prefix of "h.", "i." or "c." overrides the default target,
  // so any script can reach any of the three groups.
  Estado& estado(QString nome, Alvo padrao) {
    Alvo alvo = padrao;
    if (nome.startsWith(QStringLiteral("h."))) alvo = Alvo::Cabecalho;
    else if (nome.startsWith(QStringLiteral("i."))) alvo = Alvo::Itens;
    else if (nome.startsWith(QStringLiteral("c."))) alvo = Alvo::Controles;
    // The prefix has done its work and must go, or "c.LbFrete" would be stored under a key other
    // than "LbFrete".
    if (nome.size() > 2 && nome.at(1) == QLatin1Char('.')) nome.remove(0, 2);
    switch (alvo) {
      // Column keys are lower case, so "NATUREZA" and "Natureza" meet in one entry. Control keys
      // keep their case and must be spelled the same everywhere, including in aplicarDireitos.
      case Alvo::Cabecalho: return m_r.Cabecalho[nome.toLower()];
      case Alvo::Itens: return m_r.Itens[nome.toLower()];
      default: return m_r.Controles[nome];
    }
  }

  // Handles the "=" tokens, which change the result as a whole and not one column or control. An
  // unknown word is ignored. "naoaltera" withdraws all three permissions, which works because the
  // scripts of a kind run after its rights have been set.
  void ajuste(const QString& t) {
    if (t == QStringLiteral("osdet")) m_r.ItensOs = true;
    else if (t == QStringLiteral("seriecp")) m_r.SqlSerieCp = QStringLiteral("select * from seriecp");
    else if (t == QStringLiteral("detx")) m_r.RecriarDetx = true;
    else if (t == QStringLiteral("trava") || t == QStringLiteral("destrava")) m_r.Trava = t;
    else if (t == QStringLiteral("valor")) m_r.PodeAlterarValor = true;
    else if (t == QStringLiteral("naoaltera")) m_r.PodeAlterarDocumento = m_r.PodeAlterarValor = m_r.PodeAlterarData = false;
    else if (t.startsWith(QStringLiteral("ordem:"))) m_r.OrdemItens = t.mid(6);
  }

  // The forms are tried in a fixed order: condition, group, adjustment, leading operator, and last
  // a name with a property. The condition comes first because it may stand before any of the
  // others, as in "[paf]=naoaltera".
  void token(QString t, Alvo padrao) {
    if (t.startsWith(QLatin1Char('['))) {
      const int fim = t.indexOf(QLatin1Char(']'));
      // In "[paf]-BtSerie" the bracket closes at 4, which gives the condition "paf" and leaves
      // "-BtSerie". A condition that fails drops the whole token, so the property keeps its
      // earlier value. Something must follow the bracket, since the first character is read below.
      if (!Condicao(t.mid(1, fim - 1))) return;
      t = t.mid(fim + 1);
    }
    if (t.startsWith(QLatin1Char('@'))) return Ler(grupo(t.mid(1)), padrao);
    if (t.startsWith(QLatin1Char('='))) return ajuste(t.mid(1));
    const QChar op = t.at(0);
    if (QStringLiteral("+-^~!*").contains(op)) {
      QString nome = t.mid(1);
      bool valor = true;
      // The "$" has to come off before the "?" is looked for, as it ends the whole token.
      // "+BtConverter?orcamentoconverter$" needs both RegraPaf() and the right
      // "orcamentoconverter", and the name left over is "BtConverter".
      if (nome.endsWith(QLatin1Char('$'))) {
        nome.chop(1);
        valor = m_c.RegraPaf();
      }
      if (const int q = nome.indexOf(QLatin1Char('?')); q >= 0) {
        valor = valor && m_c.Direito(nome.mid(q + 1));
        nome = nome.left(q);
      }
      // Only for controls does "+" also enable; a shown column keeps its Habilitado as it was.
      const bool controle = padrao == Alvo::Controles || nome.startsWith(QStringLiteral("c."));
      Estado& e = estado(nome, padrao);
      // When the rule or right is missing, `valor` is false and the operator writes the opposite
      // instead of doing nothing: "+ComoPagar$" without RegraPaf() hides and disables the control,
      // even if an earlier token had shown it.
      switch (op.unicode()) {
        case '+':
          e.Visivel = valor;
          // This is why the reset writes "+BtVidro ^BtVidro?cortevidrover": the first token shows
          // and enables the button, the second then ties the enabling to the right.
          if (controle) e.Habilitado = valor;
          break;
        // Hiding leaves Habilitado alone, so a script that wants a control both hidden and
        // disabled needs "-" and "~".
        case '-': e.Visivel = !valor; break;
        case '^': e.Habilitado = valor; break;
        case '~': e.Habilitado = !valor; break;
        case '!': e.SomenteLeitura = valor; break;
        case '*': e.SomenteLeitura = !valor; break;
      }
      return;
    }
    // name followed by a property
    int i = 0;
    while (i < t.size() && !QStringLiteral("=:#@%~>").contains(t.at(i))) ++i;
    // The name ends at the first property sign, and later signs belong to the value: `serie="1=Cif
    // 2=Fob 0=Out"` gives the name "serie" and keeps the other equals signs. A "~" at the start of
    // a token disables, while one after a name sets the format.
    Estado& e = estado(t.left(i), padrao);
    if (i >= t.size()) return;
    const QString resto = t.mid(i + 1);
    switch (t.at(i).unicode()) {
      case '=': e.Texto = texto(resto); break;
      case ':': e.Dica = texto(resto); break;
      case '#': e.Mascara = texto(resto); break;
      // Position and width are plain numbers, as in "placa@15" and "placa%10"; a text that is no
      // number becomes 0.
      case '@': e.Posicao = resto.toInt(); break;
      case '%': e.Largura = resto.toInt(); break;
      case '~': e.Formato = texto(resto); break;
      case '>': e.Manipulador = texto(resto); break;
    }
  }
};

// A rights cell: nullopt unchanged, else the grant.
std::optional<bool> celula(const char* cru, const Leitor& leitor, const ContextoTipo& c) {
  // The first part is the default and the rest are "condition:cell" alternatives.
  // "vendaalterar$|paf:*" turns into "*" and grants when VersaoPaf is set; otherwise it needs
  // RegraPaf() and the right "vendaalterar".
  QStringList partes = QString::fromUtf8(cru).split(QLatin1Char('|'));
  QString escolhida = partes.takeFirst();
  for (const QString& alternativa : partes) {
    // The cut is at the first colon, so a condition here must use plain atoms such as "paf" or
    // "impressora"; an "op:" or "dir:" atom would be split in its middle.
    const int dois = alternativa.indexOf(QLatin1Char(':'));
    // The loop does not stop at a match, so the last alternative that holds wins.
    if (leitor.Condicao(alternativa.left(dois))) escolhida = alternativa.mid(dois + 1);
  }
  // No answer is different from a refusal: the caller can leave the earlier state in place.
  if (escolhida.isEmpty()) return std::nullopt;
  if (escolhida == QStringLiteral("*")) return true;
  if (escolhida == QStringLiteral("-")) return false;
  if (escolhida.endsWith(QLatin1Char('$'))) return c.RegraPaf() && c.Direito(escolhida.chopped(1));
  return c.Direito(escolhida);
}

// The right named by a cell, without its mark and alternatives.
QString direitoDe(const char* cru) {
  // Names the right of the default part even when an alternative decides the grant:
  // "vendacancelar|paf:*" gives "vendacancelar". The marks "*" and "-" name no right and give an
  // empty text.
  QString d = QString::fromUtf8(cru).section(QLatin1Char('|'), 0, 0);
  if (d.endsWith(QLatin1Char('$'))) d.chop(1);
  return d == QStringLiteral("*") || d == QStringLiteral("-") ? QString() : d;
}

// Compares whole captions, accents included, and gives null for a caption no row lists.
const LinhaTipo* linhaDe(const QString& legenda) {
  for (const LinhaTipo& l : Tabela())
    if (l.Legendas.contains(legenda)) return &l;
  return nullptr;
}

// Turns the rights cells of a row into control states and permissions. It must run after the
// reset, whose values it overwrites, and before the row's scripts, which may overrule it.
void aplicarDireitos(const LinhaTipo& l, const Leitor& leitor, const ContextoTipo& c, ConfiguracaoTipo& r) {
  // Writes only when the cell gave an answer, so an empty cell keeps what the reset put there.
  const auto habilitar = [&r](const char* controle, std::optional<bool> v) {
    if (v) r.Controles[QString::fromLatin1(controle)].Habilitado = *v;
  };
  habilitar("BtIncluir", celula(l.Incluir, leitor, c));
  habilitar("BtExcluir", celula(l.Excluir, leitor, c));
  habilitar("PreviewGeral", celula(l.Preview, leitor, c));
  // The three permissions keep the optional itself, so an empty cell stays visible to the reader
  // of the result: "Expedição" has no date cell and leaves PodeAlterarData without a value.
  r.PodeAlterarDocumento = celula(l.AlterarDocumento, leitor, c);
  r.PodeAlterarValor = celula(l.AlterarValor, leitor, c);
  r.PodeAlterarData = celula(l.AlterarData, leitor, c);
  // A granted right frees the start of the filter and a refused one locks it; an empty cell leaves
  // the default of the result.
  if (const auto inicio = celula(l.Inicio, leitor, c))
    r.Inicio = *inicio ? InicioFiltro::Livre : InicioFiltro::Travado;
  // This cell does not go through celula(), because its marks mean something else: "-" hides the
  // button here, where elsewhere it refuses a right. "+" and "~" touch the enabling alone, and any
  // other text is taken as a right's name.
  const QString historico = QString::fromUtf8(l.Historico);
  Estado& h = r.Controles[QStringLiteral("BtHistorico")];
  if (historico == QStringLiteral("+")) h.Habilitado = true;
  else if (historico == QStringLiteral("-")) h.Visivel = false;
  else if (historico == QStringLiteral("~")) h.Habilitado = false;
  else h.Habilitado = c.Direito(historico);
  const auto cancelar = celula(l.Cancelar, leitor, c);
  // The cancel button is shown or hidden, not enabled or disabled, and an empty cell hides it,
  // unlike the empty cells above that change nothing.
  r.Controles[QStringLiteral("BtCancelaVenda")].Visivel = cancelar.value_or(false);
  r.DireitoCancelamento = direitoDe(l.Cancelar);
  // Without an entry of its own the row reports the right of its delete cell. "Cancelada" enables
  // the button by "canceladaexcluir" but reports "VendaExcluir", and "=" leaves the field as it
  // was.
  if (!l.Exclusao) r.DireitoExclusao = direitoDe(l.Excluir);
  else if (QString::fromUtf8(l.Exclusao) != QStringLiteral("=")) r.DireitoExclusao = QString::fromUtf8(l.Exclusao);
  // Both are needed, the kind's flag and the right. The value is written in either case, so a row
  // without the flag disables the button whatever rights are held.
  r.Controles[QStringLiteral("BtRecibo")].Habilitado = l.Recibo && c.Direito(QStringLiteral("EmitirRecibo"));
}

}  // namespace

// The result is built from scratch on each call, so nothing carries over from the kind shown
// before.
ConfiguracaoTipo ConfigurarTipo(const QString& legenda, const ContextoTipo& contexto) {
  ConfiguracaoTipo r;
  Leitor leitor(legenda, contexto, r);
  leitor.Ler(QString::fromUtf8(kResetBotoes), Alvo::Controles);
  leitor.Ler(QString::fromUtf8(kResetCabecalho), Alvo::Cabecalho);
  leitor.Ler(QString::fromUtf8(kResetItens), Alvo::Itens);
  // Set before the table lookup so that an unknown caption ends with no permission to change
  // values; a known one gets the answer of its cell instead.
  r.PodeAlterarValor = false;
  // The default query; the "=seriecp" token in the item script of a kind such as "Compra" replaces
  // it later.
  r.SqlSerieCp = QStringLiteral("select * from serievn");
  const LinhaTipo* l = linhaDe(legenda);
  // An unknown caption returns with the reset state and these defaults, and Conhecido is not set.
  if (!l) return r;
  r.Conhecido = true;
  aplicarDireitos(*l, leitor, contexto, r);
  // Buttons after the rights: their PAF-version lines overrule the grants.
  leitor.Ler(QString::fromUtf8(l->Botoes), Alvo::Controles);
  // The header and item scripts come last. The group tokens in them may also reach the other grid
  // or the controls, so swapping the scripts can change which token wins.
  leitor.Ler(QString::fromUtf8(l->Cabecalho), Alvo::Cabecalho);
  leitor.Ler(QString::fromUtf8(l->Itens), Alvo::Itens);
  return r;
}

// Lists the captions in table order, with those of a shared row next to each other.
QStringList LegendasComDireitos() {
  QStringList s;
  for (const LinhaTipo& l : Tabela()) s << l.Legendas;
  return s;
}

// Finds the right that allows deleting one item of a document. "Perdas" passes false as its second
// value, which keeps the general right "movimentoexcluiritem" from counting for it. Captions
// outside this table, such as "Consumo" or "Expedição", give nullopt even though they have a row
// in the rights table.
std::optional<DireitoExcluirItem> DireitoExcluirItemDe(const QString& legenda) {
  static const QList<std::pair<QStringList, DireitoExcluirItem>> tabela = {
      {{"Venda"}, {"movimentovendaexcluiritem"}},
      {{"Pedido Cliente", "Desenvolvimento"}, {"movimentopedidoexcluiritem"}},
      {{"Ordem de Serviço", "Adesão"}, {"movimentoosexcluiritem"}},
      {{"Venda Consignada"}, {"movimentoconsignacaoexcluiritem"}},
      {{"Locação"}, {"locacaoexcluiritem"}},
      {{"Cancelada"}, {"movimentovendacanceladaexcluiritem"}},
      {{"Pré-Pedido", "Nova Versão"}, {"movimentoprepedidoexcluiritem"}},
      {{"Orçamento"}, {"movimentoorcamentoexcluiritem"}},
      {{"Compra"}, {"movimentocompraexcluiritem"}},
      {{"Pedido para Fornecedor"}, {"movimentopedidofornecedorexcluiritem"}},
      {{"Entrada Interna", "Transferência Entrada"}, {"movimentoentradainternaexcluiritem"}},
      {{"Saída Interna", "Transferência Saída"}, {"movimentosaidainternaexcluiritem"}},
      {{"Devolução para Fornecedor"}, {"movimentodevolucaofornecedorexcluiritem"}},
      {{"Compra Consignada"}, {"movimentocompraconsignadaexcluiritem"}},
      {{"Devolução Venda Consignada"}, {"movimentodevolucaoconsignadaexcluiritem"}},
      {{"Devolução do Cliente"}, {"movimentodevolucaoclienteexcluiritem"}},
      {{"Frete / Remessa"}, {"movimentofreteexcluiritem"}},
      {{"Transportes"}, {"movimentotransporteexcluiritem"}},
      {{"Perdas"}, {"perdaexcluir", false}},
  };
  for (const auto& [legendas, direito] : tabela)
    if (legendas.contains(legenda)) return direito;
  return std::nullopt;
}

// Nullopt means that the caption has no item right at all, which a caller must tell apart from
// false, a refusal.
std::optional<bool> ExcluirItemHabilitado(const QString& legenda, const ContextoTipo& contexto) {
  static const QStringList fiscais = {"Venda",      "Pedido Cliente", "Desenvolvimento", "Ordem de Serviço",
                                      "Adesão",     "Locação",        "Nova Versão",     "Venda Consignada",
                                      "Cancelada",  "Pré-Pedido"};
  const auto direito = DireitoExcluirItemDe(legenda);
  if (!direito) return std::nullopt;
  // Tested before any right, so for these kinds a fiscal printer outside Retaguarda() refuses the
  // deletion even to a user who holds both rights.
  if (fiscais.contains(legenda) && contexto.ImpressoraFiscal && !contexto.Retaguarda()) return false;
  // Either right is enough: the general one, where the kind accepts it, or the kind's own.
  return (direito->GeralConta && contexto.Direito(QStringLiteral("movimentoexcluiritem"))) ||
         contexto.Direito(direito->Direito);
}

}  // namespace RegrasTipoMovimento
