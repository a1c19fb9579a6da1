// The movement form's prints that are not notes: the mailing labels of the
// listed documents' customers and the duplicates of the document's titles on
// the bill stationery. The print panel calls them; they read the document
// into values and hand them to the printed forms.
#include <QApplication>
#include <QPlainTextEdit>
#include <optional>

#include "platform/banco.h"
#include "printing/dados/fatura_movimento_dados.h"
#include "printing/dados/contrato_dados.h"
#include "printing/dados/texto_movimento_dados.h"
#include "printing/fatura.h"
#include "printing/fatura_especial.h"
#include "printing/mala_direta.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/mensagem.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"
#include "stock/dados/etiquetas_dados.h"
#include "stock/estoque_arq.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

// Shows the text after the user's alias, which is why the texts passed in start with a comma. It
// returns false so that a caller can report the failure, move the focus and leave in a single
// return statement.
bool avisoNotasMovimento(const QString& texto, QWidget* foco = nullptr) {
  MostrarMensagem(AtalhosHub::apelido() + texto, kAtencao, QStringLiteral("ERRO"));
  if (foco) foco->setFocus();
  return false;
}

}  // namespace

// Takes the customers from the rows as the grid lists them now, not from a new query. A customer
// with two listed documents goes into the list twice, since nothing here removes repeats. The
// result is what MostrarMalaDireta returns, or false when the label rows could not be written.
bool TEstoqueSaida::MontaEtiqueta() {
  TFormProceda& p = AtalhosHub::hub();
  const int coluna = ColunaDoCampo(QStringLiteral("cliente"));
  const int linhaAtual = DbgVenda->currentRow();
  QStringList clientes;
  // ColunaDoCampo gives a negative number when the grid has no such column. The list then stays
  // empty and is still handed on. Rows whose recno is not above zero hold no document and are left
  // out.
  if (coluna >= 0)
    for (int i = 0; i < DbgVenda->rowCount(); ++i)
      if (DbgVenda->recno(i) > 0) clientes << DbgVenda->texto(i, coluna).trimmed();
  try {
    GravarEtiquetasMovimento(p.VarnelRede, p.Tmp, p.VarnelLocal, clientes);
  } catch (const ErroBanco& e) {
    return avisoNotasMovimento(QStringLiteral(", não foi possível montar as etiquetas: ") + e.Mensagem +
                                   QStringLiteral(" !!!"),
                               DbgVenda);
  }
  FocoAposImpressao = DbgVenda;
  const bool ok = MostrarMalaDireta(this);
  // Puts back the row noted at the start; -1 means there was none, and the grid is left alone.
  // currentColumn can also be -1, so it is raised to 0 to name a real cell.
  if (linhaAtual >= 0) DbgVenda->setCurrentCell(linhaAtual, std::max(0, DbgVenda->currentColumn()));
  return ok;
}

// Arq must be set, which BtFaturaClick checks first. A database error is not caught here: it goes
// up to that caller, which shows the message.
void TEstoqueSaida::MontaDuplicata() {
  TFormProceda& p = AtalhosHub::hub();
  QList<qint64> recnos;
  for (const TParcelaMovimento& t : Arq->RecPag) recnos << t.Recno;
  // The titles are read as an argument, so the read has ended before the write begins. If it
  // throws, GravarDuplicatasMovimento is not called at all.
  GravarDuplicatasMovimento(p.VarnelLocal, p.VarnelRede, LerTitulosDuplicata(p.VarnelRede, recnos));
}

// True means that the duplicates were written and the print was requested. The outcome of
// ImprimirNotaFatura is not looked at.
bool TEstoqueSaida::BtFaturaClick() {
  if (!Arq || Arq->RecPag.isEmpty())
    return avisoNotasMovimento(QStringLiteral(", Não existe Pagamentos Associados Impossível Imprimir Fatura."),
                               DbgRecPag);
  try {
    MontaDuplicata();
  } catch (const ErroBanco& e) {
    return avisoNotasMovimento(QStringLiteral(", não foi possível montar as faturas: ") + e.Mensagem +
                                   QStringLiteral(" !!!"),
                               DbgRecPag);
  }
  ImprimirNotaFatura({QStringLiteral("VNF")});
  return true;
}

// Builds the bill form in memory and hands it over only when complete. A database error on the way
// returns false, and the unique_ptr drops the half-filled form, so no partial bill reaches the
// print.
bool TEstoqueSaida::FaturaCompleta(double csll, double pis, double cofins, const QString& modo) {
  if (!Arq || Arq->RecPag.isEmpty())
    return avisoNotasMovimento(QStringLiteral(", Não existe Pagamentos Associados Impossível Imprimir Fatura."),
                               DbgRecPag);
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = Arq->Venda;
  const int decimais = RotinasNumero::DecimaisConfigurados();
  const auto dinheiro = [decimais](double x) { return RotinasNumero::TextoAgrupado(x, decimais, 10); };
  auto f = std::make_unique<TFaturaEspecial>();
  f->Imagem = p.LogoEmpresa;
  f->QrMensagem = p.EnderecoEmpresa1.Text;
  f->QrDados = p.EnderecoEmpresa2.Text;
  f->QrCNPJ = p.CnpjEmpresa.Text;
  f->QrNatureza = v.Natureza;
  f->Total = dinheiro(v.Total);
  const QString tipo = LegendaTipo();
  // The type is recognised by its caption, accents included. If LegendaTipo changes its wording,
  // this test must change too, or service documents get the sales text.
  const bool servico = tipo == QStringLiteral("Ordem de Serviço") || tipo == QStringLiteral("Adesão");
  f->QRMemo1 = (servico ? OrcamentoMemo : VendaMemo) + QStringLiteral("\r\n") + (MemoVenda ? MemoVenda->toPlainText() : QString());
  try {
    // An unknown customer gives an empty map. Lookups in it return empty strings, so the bill goes
    // on without those data instead of failing.
    f->Cliente = LerClientePorFantasia(p.VarnelRede, v.Cliente).value_or(QMap<QString, QString>());
    const QString cpf = f->Cliente.value(QStringLiteral("cpf"));
    // The cpf is used when its digits convert to a number above zero. One filled with zeros, such
    // as 000.000.000-00, gives 0 and the cgc is taken instead.
    f->CpfCnpj = RotinasNumero::TextoParaInteiro(RotinasTexto::SoNumeros(cpf)) > 0 ? cpf : f->Cliente.value(QStringLiteral("cgc"));
    QList<qint64> recnos;
    for (const TParcelaMovimento& t : Arq->RecPag) recnos << t.Recno;
    // Worked out once, on the document's total rather than on a title's value. With three titles,
    // the bills differ in number, due date and amount but repeat the same tax and net figures.
    const RegrasFaturaMovimento::TImpostosFatura impostos =
        RegrasFaturaMovimento::ImpostosFatura(v.Total, v.IcmsFrete, csll, pis, cofins, decimais);
    // One bill per title.
    for (const TTituloDuplicata& t : LerTitulosDuplicata(p.VarnelRede, recnos)) {
      const RegrasFaturaMovimento::TNumerosFatura n = RegrasFaturaMovimento::NumerosFaturaCompleta(t.Documento, tipo);
      // The values are matched to the fields by position, so this order must follow the
      // declaration of the title's struct.
      f->Titulos.push_back({n.NumeroFatura, n.Fatura, t.Vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                            dinheiro(t.Valor), RotinasNumero::ValorExtenso(t.Valor).toUpper(), dinheiro(impostos.Imposto),
                            dinheiro(impostos.Csll), dinheiro(impostos.Pis), dinheiro(impostos.Cofins),
                            dinheiro(impostos.Liquido)});
    }
    TConsulta itens(&p.VarnelRede);
    // Without the coalesce, a null tipo compared with 'R' would give null and the line would be
    // lost. The table name is joined to the text because SQL parameters stand for values, not for
    // names.
    itens.SetSQL(QStringLiteral("select detalhada,descricao,total from ") + TabelaDet +
                 QStringLiteral(" where empresa=:e and numero=:n and coalesce(tipo,'')<>'R' order by recno"));
    itens.ParamByName(QStringLiteral("e")) = v.Empresa;
    itens.ParamByName(QStringLiteral("n")) = v.Numero;
    itens.Open();
    // The field numbers follow the order of the select: 0 is the detailed text, 1 the plain
    // description used when the detailed one is blank, 2 the total.
    for (itens.First(); !itens.Eof(); itens.Next())
      f->Itens.push_back({itens.Fields(0).AsString().trimmed().isEmpty() ? itens.Fields(1).AsString() : itens.Fields(0).AsString(),
                          dinheiro(itens.Fields(2).AsFloat())});
  } catch (const ErroBanco& e) {
    return avisoNotasMovimento(QStringLiteral(", não foi possível montar a fatura: ") + e.Mensagem + QStringLiteral(" !!!"),
                               DbgRecPag);
  }
  FocoAposImpressao = DbgRecPag;
  // The move passes ownership of the form, so f is empty from here on and must not be used. An
  // empty mode becomes "V".
  EntregarRelatorio(this, std::move(f), modo.isEmpty() ? QStringLiteral("V") : modo);
  return true;
}

bool TEstoqueSaida::BtEtiquetaClick() {
  if (!Arq || !FormProceda) return false;
  TFormProceda& p = AtalhosHub::hub();
  // Qt keeps override cursors on a stack, so this call needs one matching restore on either way
  // out, the error path included.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The products of the lines in one read.
    const QList<TItemMovimento> itens = Arq->Itens();
    const std::vector<TextoMovimento::Item> produtos = ProdutosDosItens(itens);
    std::vector<TLinhaFilaEtiqueta> fila;
    for (int k = 0; k < itens.size(); ++k) {
      const TItemMovimento& i = itens.at(k);
      // Products are paired with lines by position: entry k belongs to line k. ProdutosDosItens
      // must therefore return one entry per line, in the same order.
      const TextoMovimento::Item& produto = produtos[size_t(k)];
      if (i.Tipo == QLatin1String("R") || !produto.Produto) continue;
      TLinhaFilaEtiqueta l;
      l.Numero = i.Numero;
      l.Empresa = i.Empresa;
      l.Item.Codigo = i.Codigo;
      l.Item.CodigoFornecedor = i.CodigoFornecedor;
      l.Item.Descricao = i.Descricao;
      l.Item.Precos[0] = produto.PrecoVendaProduto;
      l.Item.Extra1 = produto.Extra1;
      l.Item.Extra2 = produto.Extra2;
      l.Item.Extra3 = produto.Extra3;
      l.Item.Qtde = i.Qtde;
      fila.push_back(l);
    }
    TEtiquetasDados dados(p.VarnelLocal, p.Tmp, p.VarnelRede);
    // Clearing must come before inserting, or it would wipe the new rows. The lines and products
    // have been read by now, so an error in those reads leaves the previous queue as it was. A
    // document with no usable line still empties the queue.
    dados.LimparFila();
    dados.InserirVarias(fila);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    return avisoNotasMovimento(QStringLiteral(", não foi possível montar as etiquetas: ") + e.Mensagem +
                                   QStringLiteral(" !!!"),
                               DbgVenda);
  }
  QApplication::restoreOverrideCursor();
  // The label window belongs to another module and is reached through a hook that may be unset. In
  // that case the queue is written, no window opens, and the result is still true.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCodigoBarra.MostraCpEtiqueta"), {});
  update();
  return true;
}
