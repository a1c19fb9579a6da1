// The movement form's plain A4 budget sheet ("Modelo Novo"): the hub's
// company block, the budget's party (a potential client or a customer), its
// lines (a line without price shows its description alone), the totals and
// the observation.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "platform/banco.h"
#include "printing/dados/texto_movimento_dados.h"
#include "printing/telas/orcamento_a4.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

// Needs Arq to be set, which ImprimirOrcamentoModelo checks. A database error from the customer
// read is left to that caller too.
void TEstoqueSaida::ColocaDadosOrcamentoModelo(TOrcamentoA4& o) {
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = Arq->Venda;
  const int decimais = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
  const auto dinheiro = [decimais](double x) { return RotinasNumero::TextoAgrupado(x, decimais, 15); };
  // 1. Attention of and the hub's company block.
  o.QrApelido->setText(Att ? Att->text() : QString());
  o.Imagem->setPixmap(p.LogoEmpresa);
  o.EmpresaVenda->setText(p.NomeEmpresa.Text);
  o.QrDados->setText(p.EnderecoEmpresa2.Text);
  o.QrMensagem->setText(p.EnderecoEmpresa1.Text);
  // 2. The lines; removed lines print nothing and count in no total.
  double soma = 0;
  std::vector<QStringList> linhas;
  for (const TItemMovimento& i : Arq->Itens()) {
    if (i.Tipo == QLatin1String("R")) continue;
    soma += i.Total;
    const QString descricao = i.Detalhada.trimmed().isEmpty() ? i.Descricao : i.Detalhada;
    // The line's total has already been added to the sum, so a line with price 0 and total 40
    // prints only its description while the 40 still counts. The empty cells keep the row at four
    // columns.
    if (i.PrecoVenda == 0)
      linhas.push_back({descricao, QString(), QString(), QString()});
    else
      linhas.push_back({descricao, RotinasNumero::TextoGeral(i.Qtde), dinheiro(i.PrecoVenda), dinheiro(i.Total)});
  }
  o.DefinirItens(linhas);
  // 3. The party: a potential client, else a registered customer.
  std::optional<TextoMovimento::Cliente> parte;
  // A failed read here counts as "not a potential client", and the customer register is tried
  // next. That second read is outside the try, so its error ends the sheet.
  try {
    parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("clipot"), v.Cliente);
  } catch (const ErroBanco&) {
  }
  if (parte) {
    o.QrEndereco->setText(parte->Endereco + QLatin1Char(',') + parte->Bairro);
    o.CpfCnpj->setText(parte->Cgc + parte->Cpf);
  } else {
    parte = TextoMovimentoDados::LerParte(p.VarnelRede, QStringLiteral("cliente"), v.Cliente);
    // A party found in neither register gives a warning but does not stop the sheet. The empty
    // record used below then prints blank name and phones.
    if (!parte) {
      MostrarMensagem(AtalhosHub::apelido() + QString::fromUtf8(", Cliente não Cadastrado !!!"), kAtencao,
                      QStringLiteral("ERRO"));
    } else {
      // The cpf counts only if its digits make a number above zero; otherwise the cgc is shown.
      o.CpfCnpj->setText(RotinasNumero::TextoParaInteiro(RotinasTexto::SoNumeros(parte->Cpf)) > 0 ? parte->Cpf
                                                                                                  : parte->Cgc);
      o.QrEndereco->setText(parte->Endereco + QLatin1Char(',') + parte->Numero + QLatin1Char(',') + parte->Bairro);
    }
  }
  const TextoMovimento::Cliente c = parte.value_or(TextoMovimento::Cliente{});
  o.Fantasia->setText(c.Fantasia);
  o.FoneCom->setText(c.FoneComercial);
  o.FoneRes->setText(c.FoneResidencial);
  // 4. Totals.
  o.Soma->setText(dinheiro(soma));
  // Hidden first and shown again only for a discount above zero, so a document without one has
  // neither the label nor the value.
  o.Desconto->hide();
  o.LbOutrosDescontos->hide();
  if (v.DescontoTotal > 0) {
    o.Desconto->setText(dinheiro(v.DescontoTotal));
    o.Desconto->show();
    o.LbOutrosDescontos->show();
  }
  // The net amount is the document's stored total, not the sum above less the discount. A change
  // to how lines are summed does not alter it.
  o.Liquido->setText(dinheiro(v.Total));
  // 5. Number, title, observation and seller.
  o.Numero->setText(v.Numero);
  o.QrTipoNota->setText(p.TituloNotaA4.Text);
  if (!v.Observacao.trimmed().isEmpty()) o.QRMemo1 << v.Observacao;
  o.QrVendedor->setText(v.Vendedor);
  // 6. Descriptions and quantities only, by option.
  if (p.OpcaoAtiva(QStringLiteral("movimentoimprimaorcamentosempreco"))) {
    o.LbPreco->hide();
    o.LbPagar->hide();
    // The headings are hidden, but the two value columns are narrowed to zero width instead. This
    // has to happen before Monta, which is called last, once the fields, lines and widths are set.
    o.QrPrecoVenda->resize(0, o.QrPrecoVenda->height());
    o.QrTotal->resize(0, o.QrTotal->height());
  }
  const bool angola = p.GlobalPais.Text == QLatin1String("ANGOLA");
  o.Monta(p.Moeda.Text, angola, Configuracao().Empresa.NomeNif);
}

// Returns false without a document or the hub, or when the data cannot be read. A missing customer
// alone does not make it fail.
bool TEstoqueSaida::ImprimirOrcamentoModelo() {
  if (!Arq || !FormProceda) return false;
  auto orcamento = std::make_unique<TOrcamentoA4>();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    ColocaDadosOrcamentoModelo(*orcamento);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // The wait cursor covers only the gathering of data and is removed before the report is handed
  // over.
  QApplication::restoreOverrideCursor();
  // The sheet is lent by raw pointer and destroyed on the next line, so it must not be used once
  // this call returns.
  AtalhosHub::hub().PrepararRelatorio(this, orcamento.get(), nullptr, nullptr, nullptr, ModoImpressao);
  orcamento.reset();
  DbgVenda->setFocus();
  return true;
}
