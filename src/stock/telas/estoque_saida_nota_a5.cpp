// The movement form's half-sheet notes: the document, its party, its lines
// and its titles on the A5 note (A4 sheet) or the A5 Letter note, printed
// or previewed through the hub's report entry.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <memory>

#include "platform/banco.h"
#include "printing/dados/nota_a4_dados.h"
#include "printing/dados/texto_movimento_dados.h"
#include "printing/regras/nota_a5.h"
#include "printing/telas/nota_simples_a5.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

// Compared with the text of the selected model, so it must match the list's item exactly, accent
// included.
const QString kSemPrecoA5 = QString::fromUtf8("Nota Simples A5 sem Preço");

// The question when a sale or order has no titles; false: the user declined.
bool confirmarSemPagamentosA5(const TEstoqueSaida& f, const QString& texto) {
  // The kinds that are expected to have titles; the rest are printed without a question.
  static const QStringList tipos = {QStringLiteral("Venda"), QStringLiteral("Pedido Cliente"),
                                    QStringLiteral("Desenvolvimento")};
  if (!f.Arq->RecPag.isEmpty() || !tipos.contains(f.LegendaTipo())) return true;
  // The caller supplies the wording. As on the A4 note, whatever is not NAO lets the print go on.
  return MostrarMensagem(AtalhosHub::apelido() + texto, QStringLiteral("Responda-me"), QStringLiteral("?")) !=
         QLatin1String("NAO");
}

// Common path of both half-sheet notes: ask, build the note, fill it, hand it to the hub and
// restore the form. False comes back when there is no document, the user declines or the fill
// meets a database error; true means that the report was handed over.
bool imprimirNotaA5(TEstoqueSaida& f, bool letter) {
  if (!f.Arq || !FormProceda) return false;
  const QString pergunta = letter ? QString::fromUtf8(", não existe pagamentos associados deseja imprimir mesmo assim ?")
                                  : QString::fromUtf8(", Não existem pagamentos associados deseja imprimir mesmo assim ?");
  if (!confirmarSemPagamentosA5(f, pergunta)) return false;
  // Override cursors are stacked by Qt, so this one needs a matching restore on the error path as
  // well as on the normal one.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Both kinds are held through the base type; the shared fill tells them apart by asking
  // Letter().
  std::unique_ptr<TNotaSimplesA5> nota = letter ? std::make_unique<TNotaSimplesA5Letter>()
                                                : std::make_unique<TNotaSimplesA5>();
  try {
    if (letter)
      f.ColocaDadosA5Letter(*nota);
    else
      f.ColocaDadosA5(*nota);
  } catch (const ErroBanco& e) {
    // Restored before the message, so the user does not answer it under a wait cursor.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  // The hub gets a plain pointer while nota keeps the ownership, so the note must live until this
  // call returns. It is released right after.
  AtalhosHub::hub().PrepararRelatorio(&f, nota.get(), nullptr, nullptr, nullptr, f.ModoImpressao);
  nota.reset();
  // Rebuilds the detail grid in its current order once the report is done.
  f.MontaDetalhe(f.OrdemItens);
  f.DbgVenda->setFocus();
  return true;
}

QString dinheiroA5(double v, int decimais) { return RotinasNumero::TextoAgrupado(v, decimais, 10); }

// The fill shared by both notes; `linhas` are the printed items.
void preencherNotaA5(TEstoqueSaida& f, TNotaSimplesA5& n, const std::vector<QStringList>& linhas) {
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = f.Arq->Venda;
  const QString tipo = f.LegendaTipo();
  const QString modelo = f.CbTipoListagem->currentItem() ? f.CbTipoListagem->currentItem()->text() : QString();
  // The model without prices exists for the A5 note alone; on the Letter note the selected model
  // has no effect here.
  const bool semPreco = !n.Letter() && modelo == kSemPrecoA5;
  const int decimais = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
  // 1. Company block: the hub's, or the document's company row.
  n.Imagem->setPixmap(p.LogoEmpresa);
  // The hub's data is written first as the default, and the company row below replaces just the
  // parts it has.
  n.QrMensagem->setText(p.EnderecoEmpresa1.Text);
  n.QrDados->setText(p.EnderecoEmpresa2.Text);
  n.EmpresaVenda->setText(p.NomeEmpresa.Text);
  if (p.MultiEmpresa.Text == QLatin1String("S")) {
    if (const auto e = TextoMovimentoDados::LerEmpresa(p.VarnelRede, v.Empresa)) {
      // The logo and the texts are decided separately. A company with a logo but no name keeps the
      // hub's name and address under its own logo.
      if (!e->Logomarca.trimmed().isEmpty()) n.Imagem->setPixmap(QPixmap(e->Logomarca));
      if (!e->RazaoSocial.trimmed().isEmpty()) {
        n.EmpresaVenda->setText(e->RazaoSocial);
        n.QrDados->setText(e->Endereco);
        n.QrMensagem->setText(e->Bairro + QStringLiteral(" Cep:") + e->Cep + QStringLiteral(" Tel.:") + e->Telefone);
      }
    }
  }
  // 2. The party, by kind.
  std::optional<TextoMovimento::Cliente> parte;
  bool cliente = false;
  if (NotaA5::TipoFornecedor(tipo)) {
    parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("fornec"), v.Cliente);
    if (parte) n.CpfCnpj->setText(parte->Cgc);
  } else {
    if (tipo == QString::fromUtf8("Orçamento")) {
      // Same rule as on the A4 note: an error on clipot counts as not found, and cliente is tried
      // next.
      try {
        parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("clipot"), v.Cliente);
      } catch (const ErroBanco&) {
      }
      if (parte) n.CpfCnpj->setText(parte->Cpf + parte->Cgc);
    }
    if (!parte) {
      parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("cliente"), v.Cliente);
      // True for a hit in cliente alone, which is what adds the reference to the address further
      // down.
      cliente = bool(parte);
      if (parte)
        n.CpfCnpj->setText(RotinasNumero::TextoParaInteiro(RotinasTexto::SoNumeros(parte->Cpf)) > 0 ? parte->Cpf
                                                                                                     : parte->Cgc);
    }
  }
  // An unknown party prints as blanks; the address and the document number are then not written at
  // all.
  const TextoMovimento::Cliente c = parte.value_or(TextoMovimento::Cliente{});
  n.Nome->setText(semPreco ? c.Fantasia : c.Nome);
  n.QrInscricaoEstadual->setText(c.InscricaoEstadual);
  n.QRDBText3->setText(c.Cep);
  n.QRDBText4->setText(c.FoneComercial);
  if (parte) {
    // Gives for example "Rua A,12 - Centro - Cidade"; the separators stay even when a part is
    // empty.
    QString endereco = c.Endereco + QLatin1Char(',') + c.Numero + QStringLiteral(" - ") + c.Bairro +
                       QStringLiteral(" - ") + c.Cidade;
    if (cliente) endereco += QLatin1Char(' ') + c.Referencia;
    n.QrEndereco->setText(endereco);
  }
  // 3. The emission stamp of orders, by option.
  if ((tipo == QLatin1String("Pedido Cliente") || tipo == QLatin1String("Desenvolvimento")) &&
      !p.OpcaoAtiva(QStringLiteral("pedidoimprimeemissao"))) {
    n.LbEmissao->hide();
    n.DataHoraVendaX->hide();
  }
  // 4. Dates, number, invoice and seller.
  n.DataVendaX->setText(v.Data.toString(QStringLiteral("dd/MM/yyyy")));
  // The emission stamp is the hub's displayed date and time, apart from the document's own date
  // above it.
  n.DataHoraVendaX->setText(p.DataDisplay.Text + QLatin1Char(' ') + p.HoraDisplay.Text);
  n.Numero->setText(v.Numero);
  n.NF->setText(v.Nf);
  n.QrVendedor->setText(v.Vendedor);
  // 5. Totals.
  const NotaA5::Totais t = NotaA5::TotaisNota(v.Total, v.DescontoTotal, v.AcrescimoTotal);
  n.Soma->setText(dinheiroA5(t.Soma, decimais));
  n.Liquido->setText(dinheiroA5(t.Liquido, decimais));
  n.Desconto->setText(dinheiroA5(t.Desconto, decimais));
  // A surcharge is printed in the discount's field under this caption.
  if (t.Acrescimo) n.LbOutrosDescontos->setText(QString::fromUtf8("Acréscimo:"));
  if (!t.MostraDesconto) {
    n.LbOutrosDescontos->hide();
    n.Desconto->hide();
  }
  // 6. Payment lines (none on the note without prices).
  QStringList pagamentos;
  if (!semPreco) {
    // The titles are read again by Recno. Here the amounts go to the payment lines as stored,
    // without the TaxaAdministracao step that the A4 note applies.
    QList<qint64> recnos;
    for (const TParcelaMovimento& r : f.Arq->RecPag) recnos << r.Recno;
    std::vector<NotaA5::Titulo> titulos;
    for (const TextoMovimento::Titulo& r : TextoMovimentoDados::LerTitulos(p.VarnelRede, recnos))
      titulos.push_back({r.Empresa, r.Documento, r.Tipo, r.Vencimento, r.Pagamento, r.FormaPagamento,
                         r.NumeroDocumento, r.ValorPrevisto, r.ValorReal});
    pagamentos = NotaA5::LinhasPagamento(titulos, {v.Empresa, v.Numero, v.Nf.trimmed(), v.Tipo}, p.Moeda.Text, decimais);
  }
  // 7. The footer's height, then the observation after the payment lines.
  const QString observacao = f.MemoVenda->toPlainText();
  // Splitting an empty text still gives one piece, so that case is set to 0 by hand. "a\nb" counts
  // 2, and a line break at the end adds one more.
  const int linhasObs = observacao.isEmpty() ? 0 : int(observacao.split(QLatin1Char('\n')).size());
  if (const auto a = NotaA5::AlturasRodape(linhasObs, int(pagamentos.size()), observacao.trimmed().isEmpty(),
                                           n.AlturaMoldura)) {
    // Reached when AlturasRodape returns heights; with no result the note keeps the ones it has.
    n.AlturaMemo = a->Memo;
    n.AlturaRodape = a->Rodape;
  }
  // Assigned first and then appended to, which keeps the payment lines above the observation. The
  // observation goes in as a single entry even when it has several lines.
  n.QRMemo1 = pagamentos;
  if (!observacao.trimmed().isEmpty()) n.QRMemo1 << observacao;
  // 8. The model without prices.
  if (semPreco) {
    // Hidden at this point so that the totals step, which ran before, cannot leave one of them
    // visible.
    for (QLabel* l : {n.QrPrecoVenda, n.QrTotal, n.Soma, n.Desconto, n.Liquido, n.LbTotal, n.LbOutrosDescontos,
                      n.LbTotalPagar, n.LbLinha, n.LbAcres, n.LbPreco})
      l->hide();
    n.LbData->setText(QStringLiteral("Entrega"));
    n.QrVisto->setText(QStringLiteral("Volume"));
    // The captions of hidden values are reused for columns to be filled in by hand.
    n.LbPagar->setText(QStringLiteral("Visto"));
    n.LbDesconto->setText(QStringLiteral("Produzido"));
    n.LarguraDesconto = 70;
  }
  // 9. The title of the kind.
  if (const auto titulo = NotaA5::TituloDoTipo(
          tipo, {TituloVenda, TituloCompra, TituloOrcamento, TituloEntInterna, TituloPedido, TituloSaiInterna,
                 TituloDevCliente, TituloDevFornecedor, TituloOrdemServico}))
    n.QrTipoNota->setText(*titulo);
  n.DefinirItens(linhas);
  QString nif;
  const bool angola = p.GlobalPais.Text == QLatin1String("ANGOLA");
  // Read for Angola alone; elsewhere nif stays empty.
  if (angola) nif = p.ValorSqlSeguro(QStringLiteral("select AngolaNif from configgeral limit 0,1"), &p.VarnelRede);
  // Comes last, when the rows, the captions and the footer heights are in place.
  n.Monta(p.Moeda.Text, angola, nif);
}

// Turns the items into rows of 8 cells, leaving out the removed ones. The caller's function
// chooses the description. The cells go by position, so this order must stay equal to the one
// ColocaDadosA5Letter builds.
std::vector<QStringList> linhasNotaA5(const QList<TItemMovimento>& itens, int decimais,
                                      const std::function<QString(const TItemMovimento&)>& descricao) {
  std::vector<QStringList> linhas;
  for (const TItemMovimento& i : itens) {
    if (i.Tipo == QLatin1String("R")) continue;
    linhas.push_back({i.Codigo, descricao(i), i.Unidade, RotinasNumero::TextoGeral(i.Qtde),
                      RotinasNumero::TextoAgrupado(i.PrecoVenda, decimais, 15),
                      RotinasNumero::TextoAgrupado(i.Desconto, 2, 15), RotinasNumero::TextoAgrupado(i.Acrescimo, 2, 15),
                      RotinasNumero::TextoAgrupado(i.Total, decimais, 15)});
  }
  return linhas;
}

}  // namespace

bool TEstoqueSaida::NotaA5() { return imprimirNotaA5(*this, false); }

bool TEstoqueSaida::NotaA5Letter() { return imprimirNotaA5(*this, true); }

void TEstoqueSaida::ColocaDadosA5(TNotaSimplesA5& nota) {
  // Line prices and totals use 2 decimals here, while the note's totals follow the hub's setting
  // inside preencherNotaA5.
  preencherNotaA5(*this, nota,
                  linhasNotaA5(Arq->Itens(), 2, [](const TItemMovimento& i) {
                    // A detailed description of blanks falls back to the plain one.
                    return i.Detalhada.trimmed().isEmpty() ? i.Descricao : i.Detalhada;
                  }));
}

// Differs from ColocaDadosA5 just in how the rows are made; both end in the same fill.
void TEstoqueSaida::ColocaDadosA5Letter(TNotaSimplesA5& nota) {
  // The lines are copied to the scratch table and printed from the copy;
  // the description carries the product's place in the stock when the
  // option asks for it (products read once for the whole note).
  TFormProceda& p = AtalhosHub::hub();
  const bool localizacao = p.OpcaoAtiva(QStringLiteral("notaa5letterlocalizacao"));
  std::vector<TextoMovimento::Item> produtos;
  std::vector<NotaA4Regras::Linha> copia;
  for (const TItemMovimento& i : Arq->Itens()) {
    // Skipped before both lists grow, so produtos and copia stay the same length and can be paired
    // by index below.
    if (i.Tipo == QLatin1String("R")) continue;
    TextoMovimento::Item t;
    t.Empresa = i.Empresa;
    t.Codigo = i.Codigo;
    produtos.push_back(t);
    NotaA4Regras::Linha l;
    l.Numero = i.Numero;
    l.Codigo = i.Codigo;
    l.Unidade = i.Unidade;
    l.Desconto = i.Desconto;
    l.Acrescimo = i.Acrescimo;
    l.CodigoFornecedor = i.CodigoFornecedor;
    l.Qtde = i.Qtde;
    l.PrecoVenda = i.PrecoVenda;
    l.Total = i.Total;
    l.Detalhada = i.Detalhada.trimmed().isEmpty() ? i.Descricao : i.Detalhada;
    copia.push_back(l);
  }
  if (localizacao) {
    // Products are read just when the option is on; otherwise the list built above is not used.
    TextoMovimentoDados::CompletarProdutos(p.VarnelRede, produtos);
    // A line whose product was not found keeps its description. A found one gets the place at the
    // end: "Parafuso" stored at "A3" becomes "Parafuso (A3)".
    for (size_t k = 0; k < copia.size(); ++k)
      if (produtos[k].Produto)
        copia[k].Detalhada += QStringLiteral(" (") + produtos[k].Localizacao + QLatin1Char(')');
  }
  std::vector<QStringList> linhas;
  // The printed rows are those that GravarTrabalho returns, so the location must already be in the
  // description when the copy is written.
  for (const NotaA4Regras::Linha& l : NotaA4Dados::GravarTrabalho(p.Tmp, copia, false, false, CriarTrabalhoNota))
    linhas.push_back({l.Codigo, l.Detalhada, l.Unidade, RotinasNumero::TextoGeral(l.Qtde),
                      RotinasNumero::TextoAgrupado(l.PrecoVenda, 2, 15), RotinasNumero::TextoAgrupado(l.Desconto, 2, 15),
                      RotinasNumero::TextoAgrupado(l.Acrescimo, 2, 15), RotinasNumero::TextoAgrupado(l.Total, 2, 15)});
  preencherNotaA5(*this, nota, linhas);
}
