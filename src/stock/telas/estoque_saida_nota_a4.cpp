// The movement form's A4 simple note: the document in the chosen model
// (lines through the work table or straight from the item grid), its party,
// totals and memo of titles, printed or previewed; and the receipt, which
// is the same note with the receipt's header and memo.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <memory>

#include "platform/banco.h"
#include "printing/cabecalho_empresa.h"
#include "printing/dados/nota_a4_dados.h"
#include "printing/dados/texto_movimento_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/nota_a4.h"
#include "printing/regras/nota_locacao.h"
#include "printing/telas/notas_simples.h"
#include "stock/telas/entrega_nota.h"
#include "printing/telas/nota_simples_a4.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

// Gives an empty string when the list is missing or has no current item; the layout step then
// matches none of its model names and leaves the note's own columns.
QString modeloNotaA4(const TEstoqueSaida& f) {
  return f.CbTipoListagem && f.CbTipoListagem->currentItem() ? f.CbTipoListagem->currentItem()->text() : QString();
}

// The hub holds the number of decimals as text. It rules the money cells and totals of these
// notes, while the tax, discount and surcharge cells of a line are formatted with a fixed 2.
int decimaisNotaA4() { return int(RotinasNumero::TextoParaInteiro(AtalhosHub::hub().Decimais.Text)); }

QString dinheiroNotaA4(double v, int decimais) { return RotinasNumero::TextoAgrupado(v, decimais, 15); }

// The question when a sale or order has no titles; false: the user declined.
bool confirmarSemPagamentosA4(const TEstoqueSaida& f) {
  static const QStringList tipos = {QStringLiteral("Venda"), QStringLiteral("Pedido Cliente"),
                                    QStringLiteral("Desenvolvimento")};
  // Passes without a question when there is at least one title, or when the kind is outside the
  // list, as a budget or an expedition is.
  if (!f.Arq->RecPag.isEmpty() || !tipos.contains(f.LegendaTipo())) return true;
  // Just the exact answer NAO stops the print; whatever else the message returns counts as
  // consent.
  return MostrarMensagem(AtalhosHub::apelido() +
                             QString::fromUtf8(", não existe pagamentos associados deseja imprimir mesmo assim ?"),
                         QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("NAO");
}

// The money columns and totals a model without values hides.
void semValoresNotaA4(TNotaSimplesA4& n) {
  TNotaSimplesA4::Ocultar({n.LbPrecoVenda, n.QrPrecoVenda, n.LbPagar, n.QrTotal, n.LbDesconto, n.QrDesconto,
                           n.LbAcrescimo, n.QrAcrescimo, n.LbTotalNota, n.Soma, n.LbOutrosDescontos, n.Desconto,
                           n.LbTotIpi, n.Ipi, n.LbTotalPagar, n.Liquido});
  // Hiding the labels is not enough, because ColocaDadosA4 shows the discount again when the
  // document has one. It tests this flag first, so the hidden totals stay hidden.
  n.SemValores = true;
}

// Step 1 of the fill: the columns each model hides, moves or re-captions.
void layoutModeloNotaA4(TNotaSimplesA4& n, const QString& modelo) {
  if (modelo == QString::fromUtf8("Nota Simples A4 sem Preços") || NotaA4Regras::ModeloExpedicao(modelo)) {
    semValoresNotaA4(n);
    // The second and third arguments are the left edge and the width. Without prices the columns
    // spread to the right: description 198 to 626, unit 632 to 666, quantity 672 to 750, with a
    // gap of 6 between them. Change one and the others must follow.
    TNotaSimplesA4::Coluna(n.LbQtde, 672, 78);
    TNotaSimplesA4::Coluna(n.LbUnidade, 632, 34);
    TNotaSimplesA4::Coluna(n.LbDescricao, 198, 428);
    if (NotaA4Regras::ModeloExpedicao(modelo)) {
      TNotaSimplesA4::Ocultar({n.LbIPI, n.QrIpi});
      n.CampoDescricao = QStringLiteral("DESCRICAO");
    }
  } else if (modelo == QString::fromUtf8("Nota Simples A4 sem Código de Fábrica")) {
    TNotaSimplesA4::Ocultar({n.LbCodigoFornecedor, n.QrCodigoFornecedor});
    // The description widens from 222 to 302, so it runs from 113 to 415, over the room that the
    // supplier code column left free.
    TNotaSimplesA4::Coluna(n.LbDescricao, 113, 222 + 80);
  } else if (modelo == QString::fromUtf8("Nota Simples sem Preço Formulário Customizado")) {
    semValoresNotaA4(n);
    // The tax caption is reused for a column with nothing printed under it: the caption says
    // Produzido and the value field QrIpi is hidden.
    n.LbIPI->setText(QStringLiteral("Produzido"));
    TNotaSimplesA4::Coluna(n.LbIPI, 499, 174);
    n.QrIpi->hide();
    n.LbPagar->setText(QStringLiteral("Visto"));
    // Must come after semValoresNotaA4, which has just hidden this label. The text Visto is also a
    // mark: the step for notes without IPI looks for it and then leaves the Produzido column
    // alone.
    n.LbPagar->show();
  } else if (modelo == QString::fromUtf8("Nota Simples A4 com Localização")) {
    n.QrLocal->show();
    n.LbDescricao->setText(QString::fromUtf8("Descrição + Localização"));
  } else if (modelo == QStringLiteral("Carta / A4 com Dolar")) {
    // On kinds that print an item number, ColocaDadosA4 replaces this caption with Prazo later in
    // the fill.
    n.LbAcrescimo->setText(QStringLiteral("US$"));
  }
}

// The party of the note by the document's kind.
struct ParteNotaA4 {
  // Empty when no register had the name. Fornecedor depends on the kind alone, so it can be true
  // with no party found.
  std::optional<TextoMovimento::Cliente> Parte;
  bool Fornecedor = false;
};

// Looks the name up in one register after another and writes the first hit to the labels. A
// supplier kind reads fornec alone; a budget tries clipot, then cliente, then revenda; other kinds
// start at cliente. With recibo set, clipot and revenda are skipped. The receipt runs this a
// second time over labels that ColocaDadosA4 has filled, so a later call must overwrite what an
// earlier one wrote.
ParteNotaA4 preencherParteNotaA4(TNotaSimplesA4& n, const QString& tipo, const QString& fantasia, bool recibo) {
  TFormProceda& p = AtalhosHub::hub();
  ParteNotaA4 r;
  r.Fornecedor = NotaA4Regras::TipoFornecedor(tipo);
  bool potencial = false;
  if (r.Fornecedor) {
    r.Parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("fornec"), fantasia);
  } else {
    if (!recibo && tipo == QString::fromUtf8("Orçamento")) {
      // A database error on clipot counts as not found and the search goes on to cliente. Errors
      // from fornec and cliente are not caught here and reach the caller.
      try {
        r.Parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("clipot"), fantasia);
      } catch (const ErroBanco&) {
      }
      // Remembers that the hit came from clipot, since the address and the document number are put
      // together differently for that register.
      potencial = bool(r.Parte);
    }
    if (!r.Parte) r.Parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("cliente"), fantasia);
    if (!r.Parte && !recibo) {
      // Last resort for a name missing from cliente. An error here leaves the party empty and the
      // note goes on with blank party fields.
      try {
        r.Parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("revenda"), fantasia);
      } catch (const ErroBanco&) {
      }
    }
  }
  // With no party an empty record is used, so the labels are blanked instead of keeping earlier
  // text.
  const TextoMovimento::Cliente c = r.Parte.value_or(TextoMovimento::Cliente{});
  n.Fantasia->setText(c.Fantasia);
  n.Nome->setText(c.Nome);
  n.FoneCom->setText(c.FoneComercial);
  n.FoneRes->setText(c.FoneResidencial);
  n.QrInscricaoEstadual->setText(c.InscricaoEstadual);
  n.Fax->setText(c.Fax);
  n.Bairro->setText(c.Bairro);
  n.Cidade->setText(c.Cidade);
  n.Estado->setText(c.Estado);
  n.Cep->setText(c.Cep);
  if (r.Fornecedor) {
    // The supplier register has no reference.
    TNotaSimplesA4::Ocultar({n.LbReferencia, n.QrReferencia});
    n.Endereco->setText(c.Endereco.trimmed());
    n.CpfCnpj->setText(c.Cgc);
  } else if (potencial) {
    n.QrReferencia->setText(c.Referencia);
    n.Endereco->setText(c.Endereco);
    // The two numbers are joined without a separator, so a record with one of them filled shows
    // that one.
    n.CpfCnpj->setText(c.Cgc + c.Cpf);
  } else {
    n.QrReferencia->setText(c.Referencia);
    // Street type, street and number are joined with spaces and trimmed at the ends: "Rua", "A"
    // and "12" give "Rua A 12", and three empty fields give an empty text.
    n.Endereco->setText((c.Logradouro + QLatin1Char(' ') + c.Endereco + QLatin1Char(' ') + c.Numero).trimmed());
    // The CPF is chosen when its digits form a number above zero, otherwise the Cgc. A CPF of
    // "000.000.000-00" comes out as 0, so the Cgc is printed.
    n.CpfCnpj->setText(RotinasNumero::TextoParaInteiro(RotinasTexto::SoNumeros(c.Cpf)) > 0 ? c.Cpf : c.Cgc);
  }
  return r;
}

// Builds the 13 cells of one printed line. They are handed on by position, so their order must
// agree with what DefinirItens expects. Both descriptions and the lot travel in the row even when
// the model does not show them, because CampoDescricao and CampoAcrescimo name the field to print.
QStringList linhaNotaA4(const NotaA4Regras::Linha& l, const QString& item, int decimais) {
  return {item,
          l.Codigo,
          l.CodigoFornecedor,
          l.Detalhada,
          l.Descricao,
          l.Lote,
          l.Unidade,
          RotinasNumero::TextoGeral(l.Qtde),
          RotinasNumero::TextoAgrupado(l.Ipi, 2, 15),
          dinheiroNotaA4(l.PrecoVenda, decimais),
          RotinasNumero::TextoAgrupado(l.Desconto, 2, 15),
          RotinasNumero::TextoAgrupado(l.Acrescimo, 2, 15),
          dinheiroNotaA4(l.Total, decimais)};
}

}  // namespace

// Handed to GravarTrabalho as a callback by the A4 fill and by the A5 Letter fill, so both notes
// share the same work tables.
void TEstoqueSaida::CriarTrabalhoNota() {
  TGenericoDb db;
  db.CriaTmpVendaDet();
  db.CriaTmpDetalhe();
}

// Returns one entry per item, in the order of the items and with removed lines included, because
// the caller pairs both lists by index. Filtering or sorting here would put one product's weight
// and prices on another product's line.
std::vector<TextoMovimento::Item> TEstoqueSaida::ProdutosDosItens(const QList<TItemMovimento>& itens) const {
  std::vector<TextoMovimento::Item> produtos;
  for (const TItemMovimento& i : itens) {
    TextoMovimento::Item t;
    t.Tipo = i.Tipo;
    // An item without a company of its own is looked up under the document's company.
    t.Empresa = i.Empresa.isEmpty() ? Arq->Venda.Empresa : i.Empresa;
    t.Codigo = i.Codigo;
    produtos.push_back(t);
  }
  // Fills the products in place, in a single call for the whole list rather than one per line.
  TextoMovimentoDados::CompletarProdutos(AtalhosHub::hub().VarnelRede, produtos);
  return produtos;
}

// Fills the whole note for the given model; NotaA4 and ReciboSigaClick both pass through here
// after checking Arq. The order matters: the model's layout comes first, and later steps read its
// captions and positions or override them. Database errors are not caught, except for the two
// lookups inside preencherNotaA4's party step.
void TEstoqueSaida::ColocaDadosA4(TNotaSimplesA4& n, const QString& modelo) {
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = Arq->Venda;
  const QString tipo = LegendaTipo();
  // Decides where the printed rows come from: the work table for the Trabalho group, the
  // document's own items for the rest.
  const NotaA4Regras::Grupo grupo = NotaA4Regras::GrupoDoModelo(modelo);
  const int decimais = decimaisNotaA4();
  const bool restante = modelo == QStringLiteral("Nota Simples A4 Restante da Venda");
  // Set early because the captions and the payment lines below are built with it.
  n.Moeda = p.Moeda.Text;
  // 1-2. The model's columns; attention of and the date.
  layoutModeloNotaA4(n, modelo);
  // The attention field may not exist on the form; the label is then blank.
  n.QrApelido->setText(Att ? Att->text() : QString());
  n.DataVenda->setText(v.Data.toString(QStringLiteral("dd/MM/yyyy")));
  // 3. The totals' captions of the work-table models.
  if (grupo == NotaA4Regras::Grupo::Trabalho) {
    n.LbTotalNota->setText(QStringLiteral("Total  da Nota ") + n.Moeda + QStringLiteral(" :"));
    n.LbTotalPagar->setText(QStringLiteral("Total  a Pagar ") + n.Moeda + QStringLiteral(" :"));
  }
  // 4. The company block of the document's company.
  const TCabecalhoImpresso empresa = CabecalhoEmpresa(v.Empresa);
  n.EmpresaVenda->setText(empresa.Nome);
  n.QrDados->setText(empresa.Linha1);
  n.QrMensagem->setText(empresa.Linha2);
  n.Imagem->setPixmap(empresa.Logo);
  n.Numero->setText(v.Numero);
  n.Empresa->setText(v.Empresa);
  n.QrNf->setText(v.Nf);
  n.QrVendedor->setText(v.Vendedor);
  n.QrClienteCiente->setText(v.Cliente);
  // 5. The code column, or the item number and the term on budgets.
  if (!NotaA4Regras::TipoComItem(tipo)) {
    // Without an item number the code column starts at the left margin, from 4 to 108.
    TNotaSimplesA4::Coluna(n.LbCodigo, 4, 104);
  } else {
    n.LbItem->show();
    n.QrItem->show();
    // Has to run after the layout step, as it replaces the US$ caption of the dollar model. The
    // column then prints the lot field in place of the surcharge.
    n.LbAcrescimo->setText(QStringLiteral("Prazo"));
    n.CampoAcrescimo = QStringLiteral("LOTE");
  }
  // 6-8. The lines with their products (one read for the note).
  NotaA4Regras::Entrada e;
  e.Modelo = modelo;
  e.TipoNome = tipo;
  e.ImprimeLote = p.OpcaoAtiva(QStringLiteral("movimentoimprimaloteproduto"));
  // The rate is read for the document's date, and just for the dollar model; other models keep the
  // default of Entrada.
  if (modelo == QStringLiteral("Carta / A4 com Dolar")) e.Cambio = NotaA4Dados::LerCambio(p.VarnelRede, v.Data);
  // Taken once, so that itens, produtos and linhas keep the same length and order through the loop
  // below.
  const QList<TItemMovimento> itens = Arq->Itens();
  const std::vector<TextoMovimento::Item> produtos = ProdutosDosItens(itens);
  QList<qint64> recnos;
  for (const TItemMovimento& i : itens) recnos << i.Recno;
  QHash<qint64, double> devolvidos;
  // Returned quantities are keyed by the line's Recno. For other models the table stays empty and
  // the lookup below gives 0 for each line.
  if (restante) devolvidos = NotaA4Dados::LerDevolucoes(p.VarnelRede, TabelaDet, recnos);
  std::vector<NotaA4Regras::Item> linhas;
  for (int k = 0; k < itens.size(); ++k) {
    const TItemMovimento& i = itens.at(k);
    // Valid because ProdutosDosItens keeps one entry per item, removed ones included.
    const TextoMovimento::Item& pr = produtos[size_t(k)];
    NotaA4Regras::Item a;
    a.Recno = i.Recno;
    a.Tipo = i.Tipo;
    a.Empresa = i.Empresa;
    a.Numero = i.Numero;
    a.Codigo = i.Codigo;
    a.Descricao = i.Descricao;
    // A detailed description made of blanks counts as missing, and the plain one is used.
    a.Detalhada = i.Detalhada.trimmed().isEmpty() ? i.Descricao : i.Detalhada;
    a.CodigoFornecedor = i.CodigoFornecedor;
    a.Unidade = i.Unidade;
    a.Lote = i.Lote;
    a.Qtde = i.Qtde;
    a.PrecoVenda = i.PrecoVenda;
    a.Total = i.Total;
    a.VlIpi = i.VlIpi;
    a.Ipi = i.Ipi;
    a.Desconto = i.Desconto;
    a.VlDesconto = i.VlDesconto;
    a.Acrescimo = i.Acrescimo;
    // Filled from the item's LucroPresumido. The rows taken straight from the grid print this
    // value in their item cell.
    a.Entregue = i.LucroPresumido;
    a.Devolvido = devolvidos.value(i.Recno);
    a.Produto = pr.Produto;
    a.Peso = pr.Peso;
    a.PrecoVendaProduto = pr.PrecoVendaProduto;
    a.PrecoCusto = pr.PrecoCusto;
    a.PrecoCustoAntigo = pr.PrecoCustoAntigo;
    a.PrecoVendaAntigo = pr.PrecoVendaAntigo;
    a.Localizacao = pr.Localizacao;
    a.GrupoProduto = pr.Grupo;
    linhas.push_back(a);
  }
  // Receives the removed lines too. Its sum, IPI, weight and item count are used for both kinds of
  // row, even where the printed lines do not come from its result.
  const NotaA4Regras::Resultado r = NotaA4Regras::MontarLinhas(linhas, e);
  std::vector<QStringList> rows;
  if (grupo == NotaA4Regras::Grupo::Trabalho) {
    // 9. Through the work table: by lot, then in the document's order.
    for (const NotaA4Regras::Linha& l : NotaA4Dados::GravarTrabalho(p.Tmp, r.Linhas, restante, true, CriarTrabalhoNota))
      rows.push_back(linhaNotaA4(l, QString(), decimais));
  } else {
    // The item grid's rows in its order, removed lines left out as on every
    // printed document.
    for (const NotaA4Regras::Item& i : linhas) {
      if (i.Tipo == QLatin1String("R")) continue;
      // The values come from linhas, not from the lines that MontarLinhas returned.
      NotaA4Regras::Linha l;
      l.Codigo = i.Codigo;
      l.CodigoFornecedor = i.CodigoFornecedor;
      l.Detalhada = i.Detalhada;
      l.Descricao = i.Descricao;
      l.Lote = i.Lote;
      l.Unidade = i.Unidade;
      l.Qtde = i.Qtde;
      l.Ipi = i.Ipi;
      l.PrecoVenda = i.PrecoVenda;
      l.Desconto = i.Desconto;
      l.Acrescimo = i.Acrescimo;
      l.Total = i.Total;
      rows.push_back(linhaNotaA4(l, RotinasNumero::TextoGeral(i.Entregue), decimais));
    }
  }
  n.DefinirItens(rows);
  n.QtdeItens->setText(RotinasNumero::TextoGeral(r.QtdeItens));
  n.TotalIpi = r.Ipi;
  // 10. No IPI: the quantity and the price take the IPI column's room.
  if (r.Ipi == 0 && n.LbPagar->text() != QLatin1String("Visto")) {
    TNotaSimplesA4::Ocultar({n.LbIPI, n.QrIpi});
    TNotaSimplesA4::Coluna(n.LbQtde, n.LbQtde->geometry().left(), 51);
    TNotaSimplesA4::Coluna(n.LbPrecoVenda, 512, 70);
  }
  // 11. The weight.
  if (r.Peso > 0) {
    n.LbPeso->show();
    n.QrPEso->show();
    n.QrPEso->setText(RotinasNumero::TextoGeral(r.Peso));
  }
  // 12. The party.
  const ParteNotaA4 parte = preencherParteNotaA4(n, tipo, v.Cliente, false);
  if (parte.Fornecedor) {
    TNotaSimplesA4::Ocultar({n.QrVisto, n.QrAceiteCliente});
    // The cost captions apply when the party is a supplier; with the same model on a customer's
    // document the usual captions stay. They come after the earlier steps so that nothing
    // overwrites them.
    if (modelo == QStringLiteral("Nota Simples A4 Preço de Custo")) {
      TNotaSimplesA4::Ocultar({n.LbUnidade, n.QrUnidade, n.LbIPI, n.QrIpi});
      TNotaSimplesA4::Coluna(n.LbDescricao, n.LbDescricao->geometry().left(), 255);
      n.LbPrecoVenda->setText(n.Moeda + QStringLiteral(" Custo"));
      n.LbDesconto->setText(QStringLiteral("Novo"));
      n.LbAcrescimo->setText(QStringLiteral("Venda"));
      n.LbPagar->setText(QStringLiteral("Novo"));
    }
  }
  // 13. The title of the kind.
  n.QrTipoNota->setText(p.TituloNotaA4.Text);
  // 14-15. Totals and memo.
  if (tipo != QString::fromUtf8("Expedição")) {
    n.Soma->setText(dinheiroNotaA4(r.Soma, decimais));
    // Both are hidden first and shown again by the case that applies. The discount wins: with a
    // discount of 10 and a surcharge of 5, just the 10 is printed.
    TNotaSimplesA4::Ocultar({n.Desconto, n.LbOutrosDescontos});
    if (!n.SemValores && v.DescontoTotal > 0) {
      n.Desconto->setText(dinheiroNotaA4(v.DescontoTotal, decimais));
      n.Desconto->show();
      n.LbOutrosDescontos->show();
    } else if (!n.SemValores && v.AcrescimoTotal > 0) {
      n.Desconto->setText(dinheiroNotaA4(v.AcrescimoTotal, decimais));
      // The surcharge has no field of its own in the totals, so it borrows the discount's field
      // under another caption.
      n.LbOutrosDescontos->setText(QString::fromUtf8("Acréscimo:"));
      n.Desconto->show();
      n.LbOutrosDescontos->show();
    }
    // The net value is the document's stored total, whereas the sum above comes from the lines.
    n.Liquido->setText(dinheiroNotaA4(v.Total, decimais));
    n.Ipi->setText(dinheiroNotaA4(r.Ipi, decimais));
    QList<qint64> parcelas;
    for (const TParcelaMovimento& t : Arq->RecPag) parcelas << t.Recno;
    std::vector<NotaA4Regras::Titulo> titulos;
    // The titles are read from the database by the Recno of the form's instalments, so the memo
    // shows what is stored there.
    for (const TextoMovimento::Titulo& t : TextoMovimentoDados::LerTitulos(p.VarnelRede, parcelas)) {
      const auto bruto = [&](double valor) {
        return p.TaxaAdministracao(t.FormaPagamento, QString::number(t.Recno), valor,
                                   QStringLiteral("select * from recpag"));
      };
      // Both amounts go through TaxaAdministracao with the title's payment form. An amount
      // received of zero or less is passed on as plain 0, without that call.
      titulos.push_back({t.Documento, t.Nf, t.Tipo, t.Vencimento, t.Pagamento, t.FormaPagamento, t.NumeroDocumento,
                         bruto(t.ValorPrevisto), t.ValorReal > 0 ? bruto(t.ValorReal) : 0});
    }
    QStringList memo = NotaA4Regras::LinhasPagamento(titulos, v.Tipo, n.Moeda, decimais);
    const QString observacao = v.Observacao.trimmed();
    if (!observacao.isEmpty()) memo << observacao;
    // The reference point needs a party that was found, is not a supplier and has a reference, and
    // the company option turned on.
    if (parte.Parte && !parte.Fornecedor && Configuracao().Empresa.ReferenciaRodape &&
        !parte.Parte->Referencia.trimmed().isEmpty())
      memo << QString::fromUtf8("Ponto Referência:") + parte.Parte->Referencia;
    n.QrMemo1 = memo;
  } else if (modelo == QString::fromUtf8("Nota Expedição")) {
    // Replaces the memo as a whole: titles and observation are not printed on an expedition.
    n.QrMemo1 = QStringList{QStringLiteral("Confirmo Recebimento de Todas as Mercadorias acima citadas.")};
  } else {
    n.QrMemo1 = QStringList{
        QString::fromUtf8("As Mercadorias Relacionadas nesta nota de Custódia devem ser Retiradas no prazo máximo de 5 "
                          "dias. "),
        QString::fromUtf8("Atenção: O extravio desta Nota de Custódia impossibilitará a Retirada dos Materiais acima.")};
  }
  // The rest of a consigned sale: what was returned and what remains.
  if (restante) {
    // Must follow the totals step, because it overwrites the sum and the net value with the
    // consignment figures of the form. If one of those form fields does not exist, the figure
    // already written stays.
    n.LbTotalNota->setText(QString::fromUtf8("Total Devolução:"));
    if (QtConsignacaoDevolvida) n.Soma->setText(QtConsignacaoDevolvida->text());
    if (VlConsignacaoTotal) n.Liquido->setText(VlConsignacaoTotal->text());
  }
  // 16. A budget without prices on its lines.
  if (tipo == QString::fromUtf8("Orçamento") && modelo == QString::fromUtf8("Nota Simples A4 sem Preço nos Itens")) {
    // Hides the prices of the lines and nothing else; the totals at the foot remain.
    TNotaSimplesA4::Ocultar({n.LbIPI, n.QrIpi, n.LbPrecoVenda, n.QrPrecoVenda, n.LbDesconto, n.QrDesconto,
                             n.LbAcrescimo, n.QrAcrescimo, n.LbPagar, n.QrTotal});
    const QRect acrescimo = n.LbAcrescimo->geometry(), pagar = n.LbPagar->geometry(),
                descricao = n.LbDescricao->geometry();
    TNotaSimplesA4::Coluna(n.LbUnidade, acrescimo.left(), acrescimo.width());
    TNotaSimplesA4::Coluna(n.LbQtde, pagar.left(), pagar.width());
    // The description doubles its width but stops 4 before the unit column's new place. With a
    // left edge of 100, a width of 250 and the surcharge at 500, the limit is 500 - 4 - 100 = 396,
    // less than 500, so 396 is used.
    TNotaSimplesA4::Coluna(n.LbDescricao, descricao.left(),
                           std::min(2 * descricao.width(), acrescimo.left() - 4 - descricao.left()));
  }
  // The country's captions and the dollar line.
  n.Angola = p.GlobalPais.Text == QLatin1String("ANGOLA");
  if (n.Angola) {
    n.RotuloNif = Configuracao().Empresa.NomeNif;
    // Uses the date text that was written to DataVenda at the start, so that label must be filled
    // before this line.
    n.ValorDolar = dinheiroNotaA4(p.ValorEmDolar(n.DataVenda->text(), v.Total), decimais);
  }
  // Comes after the rows, captions and column positions are set, since those are what the note is
  // assembled from.
  n.Monta();
}

// False means that nothing was printed: no document, the user declined, or the delivery failed.
// The question about titles comes before the choice of printer, so it also covers Modelo Novo,
// which leaves through ImprimirOrcamentoModelo and skips the fill.
bool TEstoqueSaida::NotaA4() {
  if (!Arq || !FormProceda) return false;
  const QString modelo = modeloNotaA4(*this);
  if (!confirmarSemPagamentosA4(*this)) return false;
  if (modelo == QStringLiteral("Modelo Novo")) return ImprimirOrcamentoModelo();
  // The fill is passed as a function that holds references to this call's variables, so it has to
  // run before EntregarNotaMovimento returns.
  const bool ok =
      EntregarNotaMovimento<TNotaSimplesA4>(this, ModoImpressao, [&](TNotaSimplesA4& n) { ColocaDadosA4(n, modelo); });
  DbgVenda->setFocus();
  return ok;
}

// Checks that the party is registered, then runs the normal note fill and changes the result into
// a receipt. There is no question about missing titles here; an empty list just gives the memo an
// empty document number.
bool TEstoqueSaida::ReciboSigaClick() {
  if (!Arq || !FormProceda) return false;
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = Arq->Venda;
  const QString tipo = LegendaTipo();
  const bool fornecedor = tipo == QStringLiteral("Compra Consignada");
  // 1. The party must be registered.
  bool registrado = false;
  // A database error leaves registrado false, so the user sees the same message as for a name that
  // was not found.
  try {
    registrado = bool(TextoMovimentoDados::LerParte(p.VarnelRede, fornecedor ? QStringLiteral("fornec")
                                                                             : QStringLiteral("cliente"),
                                                    v.Cliente));
  } catch (const ErroBanco&) {
  }
  if (!registrado) {
    MostrarMensagem(AtalhosHub::apelido() +
                        (fornecedor ? QString::fromUtf8(", Fornecedor não Cadastrado, use F3 para Pesquisar Fornecedor. "
                                                        "É necessário que o Fornecedor Esteja Cadastrado para emissão "
                                                        "do Recibo.")
                                    : QString::fromUtf8(" cliente não cadastrado, use F3 para pesquisar clientes. É "
                                                        "necessário que o cliente esteja cadastrado para emissão do "
                                                        "recibo.")),
                    kAtencao, QStringLiteral("OK"));
    const int coluna = ColunaDoCampo(QStringLiteral("cliente"));
    // Puts the cursor on the party's cell, where the search key can be used. currentRow is -1 when
    // no row is current, hence the lower bound of 0; a column that is not in the grid is skipped.
    if (coluna >= 0 && DbgVenda->rowCount() > 0) DbgVenda->setCurrentCell(std::max(0, DbgVenda->currentRow()), coluna);
    DbgVenda->setFocus();
    return false;
  }
  const bool ok = EntregarNotaMovimento<TNotaSimplesA4>(this, ModoImpressao, [&](TNotaSimplesA4& n) {
    // 2. The note's fill, then the receipt's header, party and memo.
    ColocaDadosA4(n, QStringLiteral("Recibo"));
    n.Imagem->setPixmap(p.LogoEmpresa);
    n.QrMensagem->setText(p.EnderecoEmpresa1.Text);
    n.QrDados->setText(p.EnderecoEmpresa2.Text);
    n.EmpresaVenda->setText(p.NomeEmpresa.Text);
    n.Numero->hide();
    n.QrTipoNota->setText(QStringLiteral("RECIBO"));
    n.AlturaTitulo = 40;
    n.TamanhoTitulo = 20;
    const QString tipoParte = fornecedor ? QStringLiteral("Compra") : QStringLiteral("Venda");
    // The second party fill replaces the first. The receipt accepts a party from fornec or cliente
    // alone, the registers checked above, so data that a budget took from clipot is overwritten
    // with the registered customer's.
    preencherParteNotaA4(n, tipoParte, v.Cliente, true);
    TNotaSimplesA4::Ocultar({n.LbEmpresa, n.Empresa, n.LbData, n.DataVenda, n.LbNF, n.QrNf});
    const int decimais = decimaisNotaA4();
    // Appended, so the receipt's text follows the payment lines and the observation that the fill
    // put there. The document number is that of the last title.
    n.QrMemo1 << NotaA4Regras::MemoRecibo(v.Total, RotinasNumero::ValorExtenso(v.Total), decimais,
                                          Arq->RecPag.isEmpty() ? QString() : Arq->RecPag.last().Documento);
    n.FonteMemo = QStringLiteral("Courier New");
    // Emptied after the fill, because ColocaDadosA4 has written to several of them.
    for (QLabel* l : {n.LbTotalNota, n.QrItens, n.QtdeItens, n.QrResponsavel, n.Soma, n.Desconto}) l->clear();
    TNotaSimplesA4::Ocultar({n.LbOutrosDescontos, n.QrVendedor});
    // The fill leaves the net value unset for an expedition, so it is written here for whatever
    // kind the receipt has.
    n.Liquido->setText(dinheiroNotaA4(v.Total, decimais));
  });
  DbgVenda->setFocus();
  return ok;
}

// Fills a different report from ColocaDadosA4: the rows come straight from the items, with no work
// table and no model. No question is asked about missing titles.
bool TEstoqueSaida::NotaA4UnidadeRelacionada() {
  if (!Arq || !FormProceda) return false;
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = Arq->Venda;
  const int decimais = decimaisNotaA4();
  // Always a preview, whatever the print mode.
  const bool ok = EntregarNotaMovimento<TCaixaSimplesA4>(this, QStringLiteral("V"), [&](TCaixaSimplesA4& n) {
    // The header, the lines without the removed ones and the customer.
    n.QrNumero->setText(v.Numero);
    n.Cliente = v.Cliente;
    n.Vendedor = v.Vendedor;
    n.Nf = v.Nf;
    // Adds up quantities, not lines: two lines of 2 and 3.5 print 5.5.
    double qtde = 0;
    std::vector<TItemNotaSimples> itens;
    for (const TItemMovimento& i : Arq->Itens()) {
      if (i.Tipo == QLatin1String("R")) continue;
      qtde += i.Qtde;
      itens.push_back({i.Codigo, i.CodigoFornecedor, i.Detalhada.trimmed().isEmpty() ? i.Descricao : i.Detalhada,
                       i.Unidade, RotinasNumero::TextoGeral(i.Qtde), dinheiroNotaA4(i.PrecoVenda, decimais),
                       RotinasNumero::TextoAgrupado(i.Acrescimo, 2, 15), RotinasNumero::TextoAgrupado(i.Desconto, 2, 15),
                       dinheiroNotaA4(i.Total, decimais)});
    }
    n.DefinirItens(itens);
    // Looks in cliente whatever the document's kind. When the name is not there, the customer
    // fields are left as they are and the note still goes on.
    if (const auto c = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("cliente"), v.Cliente)) {
      n.ClienteX = {{QStringLiteral("nome"), c->Nome},
                    {QStringLiteral("inscricaoestadual"), c->InscricaoEstadual},
                    {QStringLiteral("fonecomercial"), c->FoneComercial},
                    {QStringLiteral("foneresidencial"), c->FoneResidencial},
                    {QStringLiteral("fax"), c->Fax},
                    {QStringLiteral("endereco"), c->Endereco},
                    {QStringLiteral("numero"), c->Numero},
                    {QStringLiteral("cidade"), c->Cidade},
                    {QStringLiteral("bairro"), c->Bairro},
                    {QStringLiteral("estado"), c->Estado},
                    {QStringLiteral("cep"), c->Cep},
                    {QStringLiteral("referencia"), c->Referencia}};
      n.QrNome->setText(c->Nome);
      // Same choice as on the other A4 note: the CPF if its digits are above zero, else the Cgc.
      n.CpfCnpj->setText(RotinasNumero::TextoParaInteiro(RotinasTexto::SoNumeros(c->Cpf)) > 0 ? c->Cpf : c->Cgc);
    }
    // The hub's company block and the document's title.
    n.DataVenda->setText(v.Data.toString(QStringLiteral("dd/MM/yyyy")));
    n.Imagem->setPixmap(p.LogoEmpresa);
    n.QrMensagem->setText(p.EnderecoEmpresa1.Text);
    n.QrDados->setText(p.EnderecoEmpresa2.Text);
    n.EmpresaVenda->setText(p.NomeEmpresa.Text);
    n.QrTipoNota->setText(p.TituloNotaA4.Text);
    // The titles (card fee added), then the observation.
    QStringList memo;
    QList<qint64> recnos;
    for (const TParcelaMovimento& t : Arq->RecPag) recnos << t.Recno;
    for (const TextoMovimento::Titulo& t : TextoMovimentoDados::LerTitulos(p.VarnelRede, recnos)) {
      const auto bruto = [&](double valor) {
        return p.TaxaAdministracao(t.FormaPagamento, QString::number(t.Recno), valor,
                                   QStringLiteral("select * from recpag"));
      };
      // As on the other note, an amount received that is not above zero goes in as 0 without a
      // fee.
      memo << NotaLocacao::LinhaParcela({t.Documento, t.Vencimento, t.Pagamento, t.FormaPagamento, t.NumeroDocumento,
                                         bruto(t.ValorPrevisto), t.ValorReal > 0 ? bruto(t.ValorReal) : 0},
                                        p.Moeda.Text, decimais);
    }
    // Blanks alone do not count as an observation, but a real one is added untrimmed.
    if (!v.Observacao.trimmed().isEmpty()) memo << v.Observacao;
    n.QrMemo1->setText(memo.join(QLatin1Char('\n')));
    // Totals.
    n.Soma->setText(dinheiroNotaA4(v.Total + v.DescontoTotal, decimais));
    if (v.DescontoTotal > 0) {
      n.Desconto->setText(dinheiroNotaA4(v.DescontoTotal, decimais));
    } else {
      n.Desconto->hide();
      n.LbOutrosDescontos->hide();
    }
    n.Liquido->setText(dinheiroNotaA4(v.Total, decimais));
    n.QtdeItens->setText(RotinasNumero::TextoGeral(qtde));
  });
  DbgVenda->setFocus();
  return ok;
}
