// The movement form's rental note: the document read again from the live
// tables by company and number, its party, the rented lines with their
// return dates and days, the instalments and the totals, always previewed.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <memory>

#include "platform/banco.h"
#include "printing/dados/texto_movimento_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/nota_locacao.h"
#include "printing/telas/nota_locacao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "stock/dados/itens_dados.h"
#include "stock/dados/movimento_dados.h"
#include "stock/telas/entrega_nota.h"
#include "stock/telas/estoque_saida.h"

namespace {

// Fills the note widget from a fresh read of the document. It is handed to EntregarNotaMovimento
// as a callback and dereferences f.Arq without a check, so NotaA4Locacao must have tested it
// first. The order matters near the end: the Angola branch rewrites captions and values set
// earlier and reads one of them back.
void preencherLocacao(TEstoqueSaida& f, TNotaLocacao& n) {
  TFormProceda& p = AtalhosHub::hub();
  // The configured decimals apply to the totals and instalments; the unit price and total of each
  // rented line always use 2.
  const int decimais = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
  const QString moeda = p.Moeda.Text;
  const auto dinheiro = [decimais](double v) { return RotinasNumero::TextoAgrupado(v, decimais, 15); };
  const TCabecalhoMovimento& atual = f.Arq->Venda;
  TMovimentoDados cabecalhos(p.VarnelRede);
  // A record number above zero means the document was found in the table. When it was not found,
  // or the read comes back empty, the form's own header is used, so the note is still filled.
  const qint64 recno = cabecalhos.RecnoDoNumero(QStringLiteral("venda"), atual.Empresa, atual.Numero);
  const TCabecalhoMovimento v = recno > 0 ? cabecalhos.Ler(QStringLiteral("venda"), recno).value_or(atual) : atual;
  n.QrNumero->setText(v.Numero);
  // The lines of the live table; removed lines are left out, as from the totals.
  std::vector<QStringList> linhas;
  double qtde = 0;
  // Lines are looked up with the keys of the header just chosen. The "R" test comes before the
  // sum, so a removed line counts neither as a row nor as quantity: lines of 2, 3 and a removed 4
  // give two rows and a quantity of 5.
  for (const TItemMovimento& i : TItensDados(p.VarnelRede).Listar(QStringLiteral("vendadet"), v.Empresa, v.Numero)) {
    if (i.Tipo == QLatin1String("R")) continue;
    qtde += i.Qtde;
    // No value here leaves the days cell blank, which keeps it distinct from a computed 0.
    const std::optional<int> dias = NotaLocacao::Dias(i.InicioServico, i.TerminoServico);
    // Cells are positional: the seventh is the return date and the eighth the days, matching the
    // captions given to Lb07 and Lb08 below. The detailed text wins over the short description
    // unless it is blank, and an invalid date prints as nothing.
    linhas.push_back({i.Codigo, i.CodigoFornecedor, i.Detalhada.trimmed().isEmpty() ? i.Descricao : i.Detalhada,
                      i.Unidade, RotinasNumero::TextoGeral(i.Qtde), RotinasNumero::TextoAgrupado(i.PrecoVenda, 2, 15),
                      i.TerminoServico.isValid() ? i.TerminoServico.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                      dias ? QString::number(*dias) : QString(), RotinasNumero::TextoAgrupado(i.Total, 2, 15)});
  }
  n.DefinirItens(linhas);
  // The note's own party.
  const TextoMovimento::Cliente c =
      TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("cliente"), v.Cliente).value_or(TextoMovimento::Cliente{});
  // The CPF is chosen only if its digits form a number above zero, so a zero-filled one such as
  // 000.000.000-00 falls through to the Cgc.
  n.CpfCnpj->setText(RotinasNumero::TextoParaInteiro(RotinasTexto::SoNumeros(c.Cpf)) > 0 ? c.Cpf : c.Cgc);
  n.Fantasia->setText(v.Cliente);
  n.QrNome->setText(c.Nome);
  n.InscricaoEstadual->setText(c.InscricaoEstadual);
  n.FoneCom->setText(c.FoneComercial);
  n.FoneRes->setText(c.FoneResidencial);
  n.Endereco->setText(c.Endereco);
  n.Numero->setText(c.Numero);
  n.Cidade->setText(c.Cidade);
  n.Bairro->setText(c.Bairro);
  n.Estado->setText(c.Estado);
  n.Cep->setText(c.Cep);
  n.Referencia->setText(c.Referencia);
  n.NF->setText(v.Nf);
  n.DataVenda->setText(v.Data.toString(QStringLiteral("dd/MM/yyyy")));
  n.Imagem->setPixmap(p.LogoEmpresa);
  n.EmpresaVenda->setText(p.NomeEmpresa.Text);
  n.QrDados->setText(p.EnderecoEmpresa2.Text);
  n.QrMensagem->setText(p.EnderecoEmpresa1.Text);
  n.QrTipoNota->setText(QString::fromUtf8("Locação"));
  // Instalments (card fee added), then the observation.
  QList<qint64> recnos;
  // Which instalments appear is decided by the form's list in memory; only their contents are read
  // again, by record number.
  for (const TParcelaMovimento& t : f.Arq->RecPag) recnos << t.Recno;
  for (const TextoMovimento::Titulo& t : TextoMovimentoDados::LerTitulos(p.VarnelRede, recnos)) {
    // Both amounts of an instalment go through this same fee calculation, keyed by its payment
    // form and record number.
    const auto bruto = [&](double valor) {
      return p.TaxaAdministracao(t.FormaPagamento, QString::number(t.Recno), valor,
                                 QStringLiteral("select * from recpag"));
    };
    // An instalment with nothing received passes a plain 0 as its paid amount, without going
    // through the fee calculation.
    n.QrMemo1 << NotaLocacao::LinhaParcela({t.Documento, t.Vencimento, t.Pagamento, t.FormaPagamento,
                                            t.NumeroDocumento, bruto(t.ValorPrevisto),
                                            t.ValorReal > 0 ? bruto(t.ValorReal) : 0},
                                           moeda, decimais);
  }
  if (!v.Observacao.trimmed().isEmpty()) n.QrMemo1 << v.Observacao;
  // Totals and the rental captions.
  const NotaLocacao::Totais t = NotaLocacao::TotaisLocacao(v.Total, v.DescontoTotal, v.Frete, v.AcrescimoTotal);
  n.Soma->setText(dinheiro(t.Soma));
  n.Desconto->setText(dinheiro(t.Desconto));
  // Caption and value are hidden together. The caption gets its text further down, which does not
  // make it visible again.
  if (!t.MostraDesconto) {
    n.Desconto->hide();
    n.LbOutrosDescontos->hide();
  }
  n.Liquido->setText(dinheiro(t.Liquido));
  n.QtdeItens->setText(RotinasNumero::TextoGeral(qtde));
  n.LbTotal->setText(QStringLiteral("Valor Total"));
  n.LbPreco->setText(QString::fromUtf8("R$ unitário"));
  n.Lb07->setText(QString::fromUtf8("Data Devolução"));
  n.Lb08->setText(QStringLiteral("Dias"));
  n.LbTotalNota->setText(QString::fromUtf8("Total Locação ") + moeda);
  // This caption and value pair carries the freight by default; the Angola branch below reuses it
  // for the dollar amount, so that branch has to stay after these lines.
  n.LbDolar->setText(QStringLiteral("Frete:"));
  n.QrDolar->setText(dinheiro(t.Frete));
  n.LbDolar->show();
  n.QrDolar->show();
  n.LbTotalPagar->setText(QStringLiteral("Total a Pagar ") + moeda + QLatin1Char(':'));
  n.LbOutrosDescontos->setText(QStringLiteral("Outros Desc.") + moeda + QLatin1Char(':'));
  n.QrCliente->setText(v.Cliente);
  n.QrNomeVendedor->setText(v.Vendedor);
  if (p.GlobalPais.Text == QLatin1String("ANGOLA")) {
    n.LbInscricaoEstadual->hide();
    n.InscricaoEstadual->hide();
    // The configured text is used as the caption of the tax number field, with "NIF" when it is
    // blank.
    const QString nif = p.ValorSqlSeguro(QStringLiteral("select AngolaNif from configgeral limit 0,1"), &p.VarnelRede);
    n.LbCpf->setText(nif.trimmed().isEmpty() ? QStringLiteral("NIF") : nif);
    n.LbCep->setText(QStringLiteral("C.P."));
    // The amount to pay in dollars at the rate of the note's date takes the
    // line, captioned as what it shows (the freight is in the amount).
    n.LbDolar->setText(QStringLiteral("Valor US$:"));
    // The date is read back from the DataVenda field, so that field must already be filled, in its
    // dd/MM/yyyy form.
    n.QrDolar->setText(dinheiro(p.ValorEmDolar(n.DataVenda->text(), t.Liquido)));
  }
}

}  // namespace

bool TEstoqueSaida::NotaA4Locacao() {
  // Returns false before any note is created when the form has no document or the hub is absent,
  // since the filling code relies on both.
  if (!Arq || !FormProceda) return false;
  // Always a preview; the note lives as long as its preview window.
  return EntregarNotaMovimento<TNotaLocacao>(this, QStringLiteral("V"),
                                             [this](TNotaLocacao& n) { preencherLocacao(*this, n); });
}
