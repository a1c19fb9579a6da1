// The serial numbers and lots of a document line, the line's seller and
// commission with the other item field rules, and the entry of a line by
// supplier code, barcode or the serial of one unit.
#include <cmath>

#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "stock/estoque_arq.h"

namespace {
using AtalhosHub::hub;
using AtalhosHub::apelido;
const QString kAtencaoSeries = QStringLiteral("Atenção");
// Shows the text in red and gives false, so a check can refuse with a single return. The kind of
// message comes before the title here, the reverse of MostrarMensagem.
bool avisoSeries(const QString& texto, const QString& tipo = QStringLiteral("OK"),
                 const QString& titulo = QStringLiteral("Atenção")) {
  MostrarMensagem(texto, titulo, tipo, 0, CorMensagem::Vermelho);
  return false;
}
// The captions that bring goods in. VendaDetCODIGOFORNECEDORSetText uses it to skip the balance
// check, which is applied to every other caption that gets that far.
bool entradaPorFornecedor(const QString& l) {
  static const QStringList entradas = {"Compra", "Compra Consignada", "Entrada Interna", "Transferência Entrada",
                                       "Devolução do Cliente"};
  return entradas.contains(l);
}
// The word shown in the message about too many serials. A caption outside these five gives an
// empty word.
QString palavraDoTipo(const QString& l) {
  if (l == QStringLiteral("Devolução do Cliente")) return QStringLiteral("Devolução Cliente");
  static const QStringList proprias = {"Entrada Interna", "Transferência Entrada", "Compra", "Compra Consignada"};
  return proprias.contains(l) ? l : QString();
}
}  // namespace

// --- serials --------------------------------------------------------------------

TSerieLinha TEstoqueArq::SerieCpAfterInsert() {
  TSerieLinha s;
  s.Empresa = Venda.Empresa;
  // A line without a number of its own yet takes the document's. SeriesDaLinha falls back the same
  // way, so a serial created here is found again when the line's serials are listed.
  s.Numero = Item.Numero.isEmpty() ? Venda.Numero : Item.Numero;
  s.Codigo = Item.Codigo;
  s.Maquina = Venda.Maquina;
  return s;
}

// Refuses every edit. Posting a serial also moves it in or out of stock, and only ExcluirSerie
// followed by GravarSerie undoes the old movement and makes the new one.
bool TEstoqueArq::SerieCpBeforeEdit() {
  return avisoSeries(QStringLiteral("Não é possível alterar um Código de Barra é necessário excluir e lançar outra vez !!!"));
}

// A database error is shown and gives an empty list, so an empty result alone does not prove that
// the line has no serials.
QList<TSerieLinha> TEstoqueArq::SeriesDaLinha() {
  try {
    return TChecagemItemDados(hub().VarnelRede)
        .SeriesDaLinha(TabelaSerieCp(), Venda.Empresa, Item.Numero.isEmpty() ? Venda.Numero : Item.Numero,
                       Venda.Maquina, Item.Codigo);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencaoSeries, QStringLiteral("ERRO"));
    return {};
  }
}

// Checks a serial before GravarSerie writes it, and changes two things on the way: the scanner's
// characters are cut from s, and the form's count goes up when inserting. Calling it twice for the
// same serial would cut and count twice.
bool TEstoqueArq::SerieCpBeforePost(TSerieLinha& s, bool inserindo) {
  try {
    TChecagemItemDados dados(hub().VarnelRede);
    // 1.
    if (hub().MultiEmpresa.Text == QStringLiteral("S") && !dados.EmpresaExiste(s.Empresa))
      return avisoSeries(QStringLiteral("Empresa [") + s.Empresa + QStringLiteral("]  não Encontrada !!!"));
    // 2, 3. The kind's word, the scanner's leading characters.
    const QString palavra = palavraDoTipo(legenda());
    // With 3 characters to discard, "ABC98765" becomes "98765", cut to 30 characters at most. A
    // code no longer than the discarded part ends up empty and is refused just below.
    if (DescartarDigitos > 0) s.CodigoBarra = s.CodigoBarra.mid(DescartarDigitos).left(30);
    // 4.
    if (s.CodigoBarra.trimmed().isEmpty())
      return avisoSeries(QStringLiteral("Não é possível gravar um Código em Branco !!!"));
    // 5, 6.
    if (SerieEntrada()) {
      // A serial already bought is refused only when both document numbers begin with the same two
      // characters: "XX0100" blocks "XX0250" but not "YY0250".
      if (const auto comprada = dados.SerieComprada(s.CodigoBarra);
          comprada && comprada->Numero.left(2) == s.Numero.left(2))
        return avisoSeries(QStringLiteral("Este Código de Barra já existe para o produto (") + comprada->Codigo +
                           QLatin1Char(' ') + comprada->Empresa + QLatin1Char(' ') + comprada->Numero +
                           QStringLiteral(") !!!"));
    } else if (!dados.EmEstoque(s.CodigoBarra)) {
      return avisoSeries(QStringLiteral("este número de série não está disponível para venda !!!"));
    }
    // 7. No more serials than the line's quantity.
    TContadoresSerie c = Form.ContadoresSerie();
    // Only the local copy is raised, so a refusal leaves the form's count alone. With 3 permitted
    // and 2 entered, the new one makes 3 and passes; the next makes 4 and is refused.
    if (inserindo) ++c.SeriesLancadas;
    if (c.SeriesLancadas > c.SeriesPermitidas) {
      avisoSeries(QStringLiteral("A quantidade de Números de Série [") + QString::number(c.SeriesLancadas) +
                  QStringLiteral("] está maior que a quantidade da ") + palavra + QStringLiteral(" [") +
                  RotinasNumero::TextoGeral(Item.Qtde) + QStringLiteral("], Inclusão Abortada !!!"));
      return false;  // the count stays as it was
    }
    // The new serial is counted on the form before anything is written, so GravarSerie has to take
    // it back if the write fails.
    Form.DefinirContadoresSerie(c);
  } catch (const ErroBanco& e) {
    return avisoSeries(e.Mensagem, QStringLiteral("ERRO"));
  }
  return true;
}

// Checks the serial, then in one write inserts its row, recounts the line's serials and moves the
// unit in or out of stock. On success s comes back with its code as stored and its record number.
bool TEstoqueArq::GravarSerie(TSerieLinha& s) {
  if (!SerieCpBeforePost(s)) return false;
  const QString tabela = TabelaSerieCp();
  // Read after the check, so SeriesLancadas already includes this serial.
  TContadoresSerie c = Form.ContadoresSerie();
  // The serial as the check left it. The write may run again after a conflict, and each run starts
  // from this copy instead of from a record number set by a run that was undone.
  const TSerieLinha lida = s;
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      s = lida;
      TChecagemItemDados dados(escrita.Conexao(), EscritorDe(escrita));
      s.Recno = dados.InserirSerie(tabela, s);
      // An id reported by the write replaces the number returned by the insert; zero means there
      // is none to take.
      if (const quint64 id = escrita.UltimoId()) s.Recno = qint64(id);
      // Counted from the table after the insert, not added up, so a repeated run gives the same
      // figure. With a maximum of 5 and 3 rows, 2 remain and an entry line is marked "R"; with 5
      // rows none remain and it is marked "G".
      c.QtLancado = int(dados.SeriesDaLinha(tabela, s.Empresa, s.Numero, Venda.Maquina, s.Codigo).size());
      c.QtResta = c.QtdeMaxima - c.QtLancado;
      if (SerieEntrada()) {
        // The line is complete once every unit has its serial; the serial is in stock.
        dados.Converte(Item.Recno, c.QtResta > 0 ? QStringLiteral("R") : QStringLiteral("G"));
        // A serial already in stock for this company and product is not entered a second time.
        if (!dados.EmEstoque(s.CodigoBarra, s.Empresa, s.Codigo))
          dados.EntrarEstoque(s.Empresa, s.Codigo, s.CodigoBarra, s.Numero);
      } else {
        dados.SairEstoque(s.Codigo, s.CodigoBarra);
      }
    });
  } catch (const ErroBanco& e) {
    // The counters worked out inside the write are dropped and read again from the form, then the
    // one added by SerieCpBeforePost is taken off.
    c = Form.ContadoresSerie();
    --c.SeriesLancadas;
    Form.DefinirContadoresSerie(c);
    return avisoSeries(apelido() + QStringLiteral(", não foi possível gravar o número de série: ") + e.Mensagem,
                       QStringLiteral("ERRO"));
  }
  // The form gets the new counters only once the write has succeeded.
  Form.DefinirContadoresSerie(c);
  return true;
}

// Undoes GravarSerie: a serial brought in leaves the stock, and one sold goes back unless it is
// already there. For entries the form must also allow the deletion; exits do not ask.
bool TEstoqueArq::ExcluirSerie(const TSerieLinha& s) {
  const QString tabela = TabelaSerieCp();
  const bool entrada = SerieEntrada();
  if (entrada && !Form.SerieExcluirHabilitado()) return false;
  TContadoresSerie c = Form.ContadoresSerie();
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      // Read again at the start of each run, because the count is lowered below and a repeated run
      // would otherwise lower it twice.
      c = Form.ContadoresSerie();
      TChecagemItemDados dados(escrita.Conexao(), EscritorDe(escrita));
      if (entrada)
        dados.SairEstoque(QString(), s.CodigoBarra, s.Empresa, s.Numero);  // brought in by this document
      else if (!dados.EmEstoque(s.CodigoBarra, s.Empresa))
        dados.EntrarEstoque(s.Empresa, s.Codigo, s.CodigoBarra, Venda.Numero);  // sold, back in stock
      // The row goes before the recount, so QtLancado and QtResta describe the serials that are
      // left. With a maximum of 5 and 5 rows, deleting one leaves 4 entered and 1 remaining.
      dados.ExcluirSerieLinha(tabela, s.Recno);
      --c.SeriesLancadas;
      c.QtLancado = int(dados.SeriesDaLinha(tabela, s.Empresa, s.Numero, Venda.Maquina, s.Codigo).size());
      c.QtResta = c.QtdeMaxima - c.QtLancado;
      if (legenda() == QStringLiteral("Compra"))
        dados.Converte(Item.Recno, c.QtResta > 0 ? QStringLiteral("R") : QStringLiteral("G"));
    });
  } catch (const ErroBanco& e) {
    return avisoSeries(apelido() + QStringLiteral(", não foi possível excluir o número de série: ") + e.Mensagem,
                       QStringLiteral("ERRO"));
  }
  Form.DefinirContadoresSerie(c);
  return true;
}

// --- lots -------------------------------------------------------------------------

TLoteLinha TEstoqueArq::ValidadeAfterInsert() {
  TLoteLinha lote;
  lote.Codigo = Item.Codigo;
  lote.Empresa = Venda.Empresa;
  lote.Lote = Item.Lote;
  return lote;
}

// Only the presence of a valid date is checked; a date already past is accepted.
bool TEstoqueArq::ValidadeBeforePost(const TLoteLinha& lote) {
  if (lote.Validade.isValid()) return true;
  avisoSeries(QStringLiteral("A Data não pode ficar em Branco !!!"), QStringLiteral("ERRO"));
  Form.FocarValidade();
  return false;
}

// The date is checked before the write opens, so a refusal touches nothing in the database.
bool TEstoqueArq::GravarValidade(TLoteLinha& lote) {
  if (!ValidadeBeforePost(lote)) return false;
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      TChecagemItemDados(escrita.Conexao(), EscritorDe(escrita))
          .GravarLote(lote);
    });
  } catch (const ErroBanco& e) {
    return avisoSeries(e.Mensagem, QStringLiteral("ERRO"));
  }
  return true;
}

// --- seller and commission of a line ---------------------------------------------------

bool TEstoqueArq::VendaDetVENDEDORSetText(const QString& texto) {
  // Clearing the seller also clears the percent and the amount, so no commission stays on a line
  // without a seller.
  if (texto.trimmed().isEmpty()) {
    Item.Vendedor.clear();
    Item.Comissao = 0;
    Item.VlComissao = 0;
    return true;
  }
  const QString nome = texto.trimmed().toUpper();
  try {
    TChecagemItemDados dados(hub().VarnelRede);
    // Each lookup has three answers: nothing when the name is not found, true when it is barred,
    // false when it can be used. An employee found and active therefore skips the reseller lookup,
    // and only a name missing from both is reported as not registered.
    if (const auto demitido = dados.VendedorDemitido(nome)) {
      if (*demitido)
        return avisoSeries(apelido() + QStringLiteral(", Funcionário/Vendedor foi demitido não será possível usar esse "
                                                      "nome !!!"));
    } else if (const auto desativada = dados.RevendaDesativada(nome)) {
      if (*desativada)
        return avisoSeries(apelido() + QStringLiteral(", funcionário / revenda foi demitido ou desativada, não será "
                                                      "possível usar esse nome !!!"));
    } else {
      return avisoSeries(apelido() + QStringLiteral(", funcionário / revenda não Cadastrado !!!"));
    }
  } catch (const ErroBanco& e) {
    return avisoSeries(e.Mensagem, QStringLiteral("ERRO"));
  }
  // The line changes only after every check has passed; a refused name or a database error leaves
  // the old seller and commission in place.
  Item.Vendedor = nome;
  VendaDetVENDEDORValidate();
  return true;
}

// Looks for the commission in order: the seller's own percent, which ends the search, then the
// product's percent, then the product's fixed amount per unit.
void TEstoqueArq::VendaDetVENDEDORValidate() {
  if (Item.Vendedor.isEmpty()) return;
  try {
    TChecagemItemDados dados(hub().VarnelRede);
    // The line's company decides, and the document's is used while the line has none.
    const QString empresa = Item.Empresa.isEmpty() ? Venda.Empresa : Item.Empresa;
    if (const auto percentual = dados.ComissaoDoVendedor(Item.Vendedor, Item.Codigo, empresa)) {
      Item.Comissao = *percentual;
      VendaDetCOMISSAOValidate();
      return;
    }
    const auto produto = dados.Produto(Item.Codigo, empresa);
    if (!produto) return;
    // The product's percent applies only when the document carries no commission of its own. With
    // 5 percent on a total of 200 the amount is 10; a fixed 3 per unit on 4 units then replaces it
    // with 12, while the percent stays at 5.
    if (produto->ComissaoProduto > 0 && Venda.Comissao == 0) {
      Item.Comissao = produto->ComissaoProduto;
      VendaDetCOMISSAOValidate();
    }
    // A fixed amount per unit wins over the amount of the percent.
    if (produto->ComissaoValorProduto > 0) Item.VlComissao = produto->ComissaoValorProduto * Item.Qtde;
  } catch (const ErroBanco&) {
    // The commission stays as it was.
  }
}

// The amount follows the line's total, so it has to run again whenever the percent changes: 4
// percent of 250 gives 10.
void TEstoqueArq::VendaDetCOMISSAOValidate() { Item.VlComissao = Item.Total * Item.Comissao / 100; }

void TEstoqueArq::VendaDetVLCOMISSAOSetText(const QString& texto) {
  Item.VlComissao = RotinasNumero::TextoParaValor(texto.trimmed());
  // The typed amount is kept, but a zero total cannot be divided by to find a percent.
  if (Item.Total == 0) return;  // the percent stays as it was
  // Typing 10 on a total of 250 gives 4 percent; the amount is then worked out again from that
  // percent so the two agree.
  Item.Comissao = Item.VlComissao * 100 / Item.Total;
  VendaDetCOMISSAOValidate();
}

namespace {
// A posted line's service start or end changes only with its right.
bool servicoAlteravel(TEstoqueArq& arq, bool direito, const QString& qual) {
  // A line being inserted is free, and so is a call outside editing; the right matters only when a
  // line already posted is being changed.
  if (!arq.ItemEditando || arq.ItemInserindo || direito) return true;
  arq.CancelarItem();
  MostrarMensagem(apelido() + QStringLiteral(", você não tem direito a alterar o ") + qual + QStringLiteral(" do serviço !!!"),
                  QStringLiteral("Atenção..."), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  arq.Form.FocarItens();
  return false;
}
}  // namespace

bool TEstoqueArq::VendaDetinicioservicoValidate() {
  return servicoAlteravel(*this, OsAlterarInicioServico, QStringLiteral("início"));
}

bool TEstoqueArq::VendaDetterminoservicoValidate() {
  return servicoAlteravel(*this, OsAlterarFimServico, QStringLiteral("final"));
}

// The quantity to convert may go from zero to the line's quantity, both included. On a line of 10,
// 10 passes, while 10.5 and -1 are refused, each with its own message, and the edit is cancelled.
bool TEstoqueArq::OsDetALTURAValidate(double altura) {
  if (altura == 0 || (altura > 0 && altura <= Item.Qtde)) return true;
  avisoSeries(apelido() + (altura > 0 ? QStringLiteral(", a quantidade a ser convertida não pode ser maior que a "
                                                       "quantidade orçada !!!")
                                      : QStringLiteral(", a quantidade a ser convertida não pode ser negativo !!!")),
              QStringLiteral("ERRO"), QStringLiteral("Atenção !!!"));
  CancelarItem();
  Form.SelecionarColunaItem(QStringLiteral("QTDE"));
  Form.SelecionarColunaItem(QStringLiteral("ALTURA"));
  Form.FocarItens();
  return false;
}

// Holds only under the "Expedição" caption, where the value checked is the quantity dispatched;
// dispatching exactly what was sold is allowed. A refusal does not cancel the line here, it only
// returns false.
bool TEstoqueArq::VendaDetLUCROPRESUMIDOValidate(double expedida) {
  if (legenda() != QStringLiteral("Expedição") || expedida <= Item.Qtde) return true;
  avisoSeries(apelido() + QStringLiteral(" a quantidade expedida não pode ser maior que a vendida !!!"));
  // The module's remembered values are cleared as after a cancel.
  VendedorAntesEdicao.clear();
  VendedorAnterior.clear();
  NotaFiscalAnterior.clear();
  ClienteAnterior.clear();
  return false;
}

// Writes the product's minimum price from its cost and returns it. No value comes back both when
// the percentage is not above zero and when the write failed; only the failure shows a message.
std::optional<double> TEstoqueArq::EstoquePRECOCUSTOValidate(qint64 recnoProduto, double precoCusto) {
  if (!(PercentualMenorPreco > 0)) return std::nullopt;
  // A cost of 80 with a percentage of 25 gives a minimum of 100.
  const double minimo = precoCusto * (1 + PercentualMenorPreco / 100);
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      TChecagemItemDados(escrita.Conexao(), EscritorDe(escrita))
          .PrecoMinimo(recnoProduto, minimo);
    });
  } catch (const ErroBanco& e) {
    avisoSeries(e.Mensagem, QStringLiteral("ERRO"));
    return std::nullopt;
  }
  return minimo;
}

// --- a line by supplier code, barcode or serial -------------------------------------------

bool TEstoqueArq::paradaNaGrade(const QString& texto) {
  // The refused code is cleared before the message, so it does not stay on the line, and the focus
  // goes to the documents grid.
  Item.CodigoFornecedor.clear();
  MostrarMensagem(texto, kAtencaoSeries, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  Form.FocarDocumentos();
  return false;
}

// Tries the typed text in a fixed order: the consigned sale's lines, the product already on the
// line, a supplier code, then the serial of a unit bought. The first that applies decides.
// ItemPorSerie starts false and is set only on the serial paths.
bool TEstoqueArq::VendaDetCODIGOFORNECEDORSetText(const QString& texto) {
  ItemPorSerie = false;
  if (!ItemEditando) return false;
  const QString l = legenda();
  QString s = texto.toUpper();
  try {
    TChecagemItemDados dados(hub().VarnelRede);
    // 1. A consigned sale's return takes the sale's line.
    if (l == QStringLiteral("Devolução Venda Consignada")) {
      // The same code may appear only once in a return.
      if (dados.LinhaComFornecedor(Venda.Empresa, Venda.Numero, s))
        return paradaNaGrade(apelido() + QStringLiteral(" já existe um ítem com esse código lançado !!!"));
      const auto linhas = dados.LinhasConsignadas(Venda.Empresa, Venda.Placa, s);
      // When several lines of the sale match the code, each overwrites the one before and the last
      // one's values remain. With no match the line is left untouched and the refusal follows.
      for (const auto& c : linhas) {
        Item.CodigoFornecedor = s;
        Item.Codigo = c.Codigo;
        Item.Descricao = c.Descricao;
        Item.Detalhada = c.Detalhada;
        Item.PrecoVenda = c.PrecoVenda;
        Item.Unidade = c.Unidade;
        Item.Qtde = c.Qtde;
      }
      if (linhas.isEmpty())
        return avisoSeries(apelido() + QStringLiteral(" código do produto não existe na venda consignada de número [") +
                           Venda.Placa + QStringLiteral("] !!!"));
      return true;
    }
    // 2. The scanner's leading characters.
    if (DescartarDigitos > 0) {
      // Cut again from the text as typed. While characters are being discarded, a code that is not
      // blank must already be some product's supplier code, or the entry stops here before any
      // serial is looked up.
      s = texto.mid(DescartarDigitos).toUpper().left(30);
      if (!s.isEmpty() && !dados.ProdutoPorFornecedor(Venda.Empresa, s))
        return paradaNaGrade(apelido() + QStringLiteral(" código do produto do fabricante [") + s +
                             QStringLiteral("] não existe"));
    }
    // 3. A line with its product: the code, or one unit's serial on a posted line.
    if (!Item.Codigo.isEmpty()) {
      // During insertion, or when no serials have been bought, the text is simply kept as the
      // supplier code. Otherwise it is taken as the serial of one unit and the posted line is
      // split.
      if (ItemInserindo || dados.SeriesCompradasVazias()) {
        Item.CodigoFornecedor = s;
        return true;
      }
      return separarPorSerie(s);
    }
    // Fills the line from the product found. The code goes in first because the validation works
    // on the line; the supplier code is set between the two passes and the description after them.
    // A pass that returns false stops the filling and leaves what was already set.
    const auto preencher = [this, &s](const TChecagemItemDados::ProdutoFornecedor& p) {
      Item.Codigo = p.Codigo;
      if (!VendaDetCODIGOValidate(true)) return false;
      Item.CodigoFornecedor = s;
      if (!VendaDetCODIGOValidate(false)) return false;
      Item.Descricao = p.Descricao;
      return VendaDetDESCRICAOValidate();
    };
    // 7. Exits need a balance.
    const auto saida = [&](const TChecagemItemDados::ProdutoFornecedor& p) {
      static const QStringList semSaldo = {"Orçamento", "Pedido para Fornecedor", "Pré-Pedido", "Nova Versão"};
      // Refuses a balance of zero or less unless negative stock is allowed, the caption is one of
      // those listed or the product is a service. The quantity is not compared here: a balance of
      // 1 passes.
      if (p.Saldo <= 0 && !EstoqueNegativo && !semSaldo.contains(l) && p.TipoProduto != QStringLiteral("Serviço"))
        return paradaNaGrade(apelido() + QStringLiteral(" produto com saldo insuficiente = ") +
                             RotinasNumero::TextoGeral(p.Saldo) + QStringLiteral(" !!!"));
      return preencher(p);
    };
    // 4. A product's supplier code.
    if (const auto p = dados.ProdutoPorFornecedor(Venda.Empresa, s)) {
      // Only an explicit "N" blocks the product; any other value lets it through.
      if (p->Ativo == QStringLiteral("N"))
        return paradaNaGrade(apelido() + QStringLiteral(", Produto [") + s +
                             QStringLiteral("] Inativo. Verifique no Cadastro de Estoque !!!"));
      return entradaPorFornecedor(l) ? preencher(*p) : saida(*p);
    }
    // 5. The serial of a unit bought.
    const auto comprada = dados.SerieComprada(s, Venda.Empresa);
    if (!comprada) return paradaNaGrade(apelido() + QStringLiteral(" código de produto do fabricante não existe"));
    const bool devolucao = l == QStringLiteral("Devolução do Cliente");
    // Looked up in the company that bought the unit. A customer's return needs the serial out of
    // stock, and any other caption needs it in stock.
    const bool emEstoque = dados.EmEstoque(s, comprada->Empresa);
    if (devolucao && emEstoque)
      return paradaNaGrade(apelido() + QStringLiteral(" número de série já está disponivel no estoque !!!"));
    if (!devolucao && !emEstoque)
      return paradaNaGrade(apelido() + QStringLiteral(" Número de Série não Disponivel no Estoque !!!"));
    // Set only once the serial is known and its stock state suits the document.
    ItemPorSerie = true;
    // The purchase gives the product's own code, which leads to the product in the document's
    // company. The filling below then stores the serial in the line's supplier code field.
    const auto p = dados.ProdutoPorCodigo(Venda.Empresa, comprada->Codigo);
    if (!p)
      return paradaNaGrade(apelido() + (devolucao ? QStringLiteral(" Código do Produto não Existe")
                                                  : QStringLiteral(" código do produto não existe")));
    return entradaPorFornecedor(l) ? preencher(*p) : saida(*p);
  } catch (const ErroBanco& e) {
    return avisoSeries(e.Mensagem, QStringLiteral("ERRO"));
  }
}

// Turns a posted line into lines of one unit and ties the serial to the first. It is called from
// inside the caller's try, so a database error in the opening lookups is reported there.
bool TEstoqueArq::separarPorSerie(const QString& serial) {
  TChecagemItemDados leitura(hub().VarnelRede);
  const auto comprada = leitura.SerieComprada(serial);
  if (!comprada || comprada->Codigo != Item.Codigo || !leitura.EmEstoque(serial, Item.Empresa)) {
    // A serial of this very product that is not in stock still sets ItemPorSerie, although the
    // entry is refused with the same message.
    const bool achado = comprada && comprada->Codigo == Item.Codigo;
    if (achado) ItemPorSerie = true;
    return paradaNaGrade(apelido() + QStringLiteral(" número de série não encontrado !!!"));
  }
  ItemPorSerie = true;
  // Serialised products are counted in whole units.
  if (Item.Qtde != std::floor(Item.Qtde))
    return paradaNaGrade(apelido() + QStringLiteral(", a quantidade [") + RotinasNumero::TextoGeral(Item.Qtde) +
                         QStringLiteral("] não é inteira, não é possível separar o ítem por número de série !!!"));
  // The line becomes lines of one unit, the first with the serial; the
  // units were counted in stock when the line was posted, so nothing moves.
  TItemMovimento primeira = Item;
  // The changes go into a copy; Item takes them only after the write, so a failure leaves its
  // quantity and total as they were.
  primeira.CodigoFornecedor = serial;
  // Stays zero for a line of a single unit, and then no copies are made.
  int n = 0;
  if (primeira.Qtde > 1) {
    n = int(primeira.Qtde);
    // The total is worked out again for one unit: a price of 100 plus 5 of importation less 10 of
    // discount gives 95. The copies take the same total.
    primeira.Total = primeira.PrecoVenda + primeira.ValorImportacao - primeira.VlDesconto;
    primeira.Qtde = 1;
  }
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      TChecagemItemDados dados(escrita.Conexao(), EscritorDe(escrita));
      TItensDados itens(escrita.Conexao(), EscritorDe(escrita));
      // The serial leaves the stock in the same write that splits the line, so neither can happen
      // without the other.
      dados.SairEstoque(QString(), serial, Item.Empresa);
      // The posted row itself becomes the first unit and the loop adds the others: with a quantity
      // of 3, one row is updated and two are inserted.
      itens.Atualizar(tabelaItens(), primeira);
      for (int k = 1; k < n; ++k) {
        // Starts blank and takes only the fields named below. The record number and the serial are
        // left out on purpose of the split, since each copy is a new row and the serial belongs to
        // the first unit alone.
        TItemMovimento copia;
        copia.Codigo = primeira.Codigo;
        copia.Data = primeira.Data;
        copia.Descricao = primeira.Descricao;
        copia.Unidade = primeira.Unidade;
        copia.Desconto = primeira.Desconto;
        copia.Acrescimo = primeira.Acrescimo;
        copia.Icms = primeira.Icms;
        copia.SitTrib = primeira.SitTrib;
        copia.PrecoVenda = primeira.PrecoVenda;
        copia.Vendedor = primeira.Vendedor;
        copia.Comissao = primeira.Comissao;
        copia.VlComissao = primeira.VlComissao;
        copia.Total = primeira.Total;
        copia.Numero = primeira.Numero;
        copia.Detalhada = primeira.Detalhada;
        copia.Empresa = primeira.Empresa;
        copia.Tipo = primeira.Tipo;
        copia.VlDesconto = primeira.VlDesconto;
        copia.VlAcrescimo = primeira.VlAcrescimo;
        copia.Qtde = 1;
        itens.Inserir(tabelaItens(), copia);
      }
    });
  } catch (const ErroBanco& e) {
    // Nothing was split, so only the supplier code is cleared and the line stays in editing.
    Item.CodigoFornecedor.clear();
    return avisoSeries(apelido() + QStringLiteral(", não foi possível separar o ítem: ") + e.Mensagem,
                       QStringLiteral("ERRO"));
  }
  // The line is posted as split.
  Item = primeira;
  // The write above has already saved the row, so the line leaves editing without going through
  // the normal posting.
  ItemInserindo = ItemEditando = false;
  // The remembered quantity must match the row as it now stands, one unit, and not the quantity
  // before the split.
  QtdeAnterior = primeira.Qtde;
  Form.MostrarStatus(QStringLiteral("Gravado"));
  return true;
}
