// The movement form's A4 note with product pictures: the supplier's
// document with each product's picture beside its line.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "platform/banco.h"
#include "printing/dados/texto_movimento_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/nota_simples_a4_foto.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "stock/telas/entrega_nota.h"
#include "stock/telas/estoque_saida.h"

namespace {

// Fills the note from the movement open in the form: settings and header first, then the party,
// then the item lines and their sums. It dereferences f.Arq unchecked, so it relies on the test
// NotaA4Foto makes before passing it on as a callback.
void preencherNotaFoto(TEstoqueSaida& f, TNotaSimplesA4Foto& n) {
  TFormProceda& p = AtalhosHub::hub();
  // The configured decimals apply to the note's totals only; unit price and line total below are
  // given a fixed 2.
  const int decimais = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
  const auto dinheiro = [decimais](double v) { return RotinasNumero::TextoAgrupado(v, decimais, 15); };
  const TCabecalhoMovimento& v = f.Arq->Venda;
  const QString moeda = p.Moeda.Text;
  n.LbTotalNota->setText(QStringLiteral("Total  da Nota ") + moeda + QStringLiteral(" :"));
  n.LbTotalPagar->setText(QStringLiteral("Total  a Pagar ") + moeda + QStringLiteral(" :"));
  n.LbPrecoVenda->setText(QString::fromUtf8("Preço ") + moeda);
  n.LbPagar->setText(QStringLiteral("Pagar ") + moeda);
  n.LbOutrosDescontos->setText(QStringLiteral("Outros Desc.") + moeda + QLatin1Char(':'));
  n.LbTotIpi->setText(QStringLiteral("Total de Ipi ") + moeda + QLatin1Char(':'));
  n.QrApelido->setText(f.Att->text());
  n.DataVenda->setText(v.Data.toString(QStringLiteral("dd/MM/yyyy")));
  n.Imagem->setPixmap(p.LogoEmpresa);
  n.EmpresaVenda->setText(p.NomeEmpresa.Text);
  n.QrDados->setText(p.EnderecoEmpresa2.Text);
  n.QrMensagem->setText(p.EnderecoEmpresa1.Text);
  n.QrTipoNota->setText(TituloCompra);
  n.Numero->setText(v.Numero);
  n.NF->setText(v.Nf);
  n.QrVendedor->setText(v.Vendedor);
  n.QrCliente->setText(v.Cliente);
  // Always the supplier.
  if (const auto c = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("fornec"), v.Cliente)) {
    // These labels are written only when the record is found; otherwise they keep what the note
    // already held.
    n.Nome->setText(c->Nome);
    n.QrInscricaoEstadual->setText(c->InscricaoEstadual);
    n.Fantasia->setText(c->Fantasia);
    n.FoneCom->setText(c->FoneComercial);
    n.FoneRes->setText(c->FoneResidencial);
    n.Cep->setText(c->Cep);
    n.Bairro->setText(c->Bairro);
    n.Cidade->setText(c->Cidade);
    n.Estado->setText(c->Estado);
    n.Endereco->setText(c->Endereco);
    n.CpfCnpj->setText(c->Cgc);
  }
  n.Liquido->setText(dinheiro(v.Total));
  if (v.DescontoTotal > 0) n.Desconto->setText(dinheiro(v.DescontoTotal));
  // The lines whose product is registered, pictures read once for the note.
  std::vector<TextoMovimento::Item> produtos;
  const QList<TItemMovimento> itens = f.Arq->Itens();
  // Every item gets an entry, even those not printed, because the second loop pairs produtos[k]
  // with itens[k]. Skipping one here would put the next product's picture on the wrong line.
  for (const TItemMovimento& i : itens) {
    TextoMovimento::Item t;
    t.Tipo = i.Tipo;
    t.Empresa = v.Empresa;
    t.Codigo = i.Codigo;
    produtos.push_back(t);
  }
  // Must run before the loop below, which tests Produto and reads Foto from these entries.
  TextoMovimentoDados::CompletarProdutos(p.VarnelRede, produtos);
  std::vector<QStringList> linhas;
  double qtde = 0, total = 0, ipi = 0;
  for (int k = 0; k < itens.size(); ++k) {
    const TItemMovimento& i = itens.at(k);
    const TextoMovimento::Item& produto = produtos[size_t(k)];
    // Skipped lines are left out of the sums too. With a line of 10.00 and an "R" line of 5.00,
    // Soma shows 10.00, while Liquido still shows the header's own total.
    if (i.Tipo == QLatin1String("R") || !produto.Produto) continue;
    qtde += i.Qtde;
    total += i.Total;
    ipi += i.VlIpi;
    // The cells are positional, with the picture last. The detailed description wins unless it is
    // blank or only spaces.
    linhas.push_back({i.Codigo, i.CodigoFornecedor, i.Detalhada.trimmed().isEmpty() ? i.Descricao : i.Detalhada,
                      i.Unidade, RotinasNumero::TextoGeral(i.Qtde), RotinasNumero::TextoGeral(i.Ipi),
                      RotinasNumero::TextoAgrupado(i.PrecoVenda, 2, 15), RotinasNumero::TextoAgrupado(i.Total, 2, 15),
                      produto.Foto.trimmed()});
  }
  n.DefinirItens(linhas);
  n.QtdeItens->setText(RotinasNumero::TextoGeral(qtde));
  n.Soma->setText(dinheiro(total));
  n.Ipi->setText(dinheiro(ipi));
  // The exact comparison works for lines without this tax, since adding zeros to 0 leaves exactly
  // 0.
  if (ipi == 0) {
    n.Ipi->hide();
    n.LbTotIpi->hide();
  }
}

}  // namespace

bool TEstoqueSaida::NotaA4Foto() {
  if (!Arq || !FormProceda) return false;
  static const QStringList tipos = {QStringLiteral("Venda"), QStringLiteral("Pedido Cliente"),
                                    QStringLiteral("Desenvolvimento")};
  // The question appears only when there are no instalments and the kind is one of the three. Only
  // the answer "NAO" cancels; any other goes on to print.
  if (Arq->RecPag.isEmpty() && tipos.contains(LegendaTipo()) &&
      MostrarMensagem(AtalhosHub::apelido() +
                          QString::fromUtf8(", não existe pagamentos associados deseja imprimir mesmo assim ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("NAO"))
    return false;
  // The lambda fills the note that EntregarNotaMovimento hands it, and that call's result becomes
  // this method's.
  return EntregarNotaMovimento<TNotaSimplesA4Foto>(this, ModoImpressao,
                                                   [this](TNotaSimplesA4Foto& n) { preencherNotaFoto(*this, n); });
}
