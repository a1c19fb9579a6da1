/*
 * Turns a concluded dispatch into paper, as laid-out pages or as raw text lines.
 * ImprimirNotaExpedicao is the entry and settles the path from the station's paper setting. The
 * page path builds one or two notes from the items the station holds in memory; the raw path reads
 * the document back from the database through DadosNotaBobinaExpedicao, so its rows must already
 * be stored under the given number. Both take the company texts and the date from the shared hub,
 * and both find the customer by trade name.
 */
#include "pos/telas/expedicao_nota.h"

#include <QLabel>
#include <memory>

#include "pos/dados/expedicao_dados.h"
#include "pos/regras/expedicao_regras.h"
#include "pos/telas/expedicao.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/relatorio_layout.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/texto_like.h"

namespace {

// Reads a column as text without failing: a column the query lacks, or a query with no current
// row, gives an empty string. That lets the callers copy customer fields straight after Open
// without testing whether the customer was found.
QString campoNotaExpedicao(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsString() : QString();
}

// The simple A4 note with quantities and no prices: code, factory code,
// detailed description, unit and quantity. It owns its rows: a preview lays
// the pages out again when the user prints from it.
class TNotaA4Expedicao : public TRelatorioLayout {
 public:
  // The report's Dados is a bare pointer to this object, so the rows must live as long as the
  // report does; keeping them in the report itself ties the two lifetimes together.
  std::unique_ptr<TDadosTabelaRelatorio> Linhas;
};

// Builds the layout only. The bracketed marks [CpfCnpj] and [QtdeItens] are left in the texts and
// get their values from Valores, and the detail fields name columns that must exist in the table
// the caller attaches as Dados.
std::unique_ptr<TNotaA4Expedicao> notaA4Expedicao(const QString& tipoNota, const QString& memo, const QString& cliente,
                                                  const QString& numeroNota) {
  TFormProceda& h = AtalhosHub::hub();
  auto r = std::make_unique<TNotaA4Expedicao>();
  using T = TipoCampoRelatorio;
  TBandaRelatorio titulo;
  titulo.Tipo = TipoBandaRelatorio::Titulo;
  titulo.Altura = 120;
  // Positions are x, y and width on a page 718 units wide, and fields that close a row end exactly
  // there: the date at 560 + 158, the customer's document at 500 + 218.
  titulo.Campos = {CampoRelatorio(T::Rotulo, 0, 0, 718, h.NomeEmpresa.Text, {}, true),
                   CampoRelatorio(T::Rotulo, 0, 18, 718, h.EnderecoEmpresa1.Text),
                   CampoRelatorio(T::Rotulo, 0, 36, 718, h.EnderecoEmpresa2.Text),
                   CampoRelatorio(T::Rotulo, 0, 60, 300, tipoNota, {}, true),
                   CampoRelatorio(T::Rotulo, 300, 60, 250, QStringLiteral("Número: ") + numeroNota),
                   CampoRelatorio(T::Rotulo, 560, 60, 158, h.DataDisplay.Text),
                   CampoRelatorio(T::Rotulo, 0, 80, 500, QStringLiteral("Cliente: ") + cliente),
                   CampoRelatorio(T::Rotulo, 500, 80, 218, QStringLiteral("[CpfCnpj]"))};
  // The larger type is set by position in the list: 0 is the company name, 3 the kind of note.
  // Inserting or moving a field above means changing these indexes too.
  titulo.Campos[0].Tamanho = 14;
  titulo.Campos[3].Tamanho = 14;
  TBandaRelatorio cabecalho;
  cabecalho.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cabecalho.Altura = 20;
  cabecalho.Campos = {CampoRelatorio(T::Rotulo, 0, 0, 90, QStringLiteral("Código"), {}, true),
                      CampoRelatorio(T::Rotulo, 90, 0, 100, QStringLiteral("Cód.Fábrica"), {}, true),
                      CampoRelatorio(T::Rotulo, 190, 0, 481, QStringLiteral("Descrição"), {}, true),
                      CampoRelatorio(T::Rotulo, 560, 0, 50, QStringLiteral("Un"), {}, true),
                      CampoRelatorio(T::Rotulo, 618, 0, 100, QStringLiteral("Qtde"), {}, true)};
  // Index 4 is the quantity heading; it is right-aligned like the quantity column of the detail
  // band so that the two line up.
  cabecalho.Campos[4].Alinhamento = Qt::AlignRight;
  TBandaRelatorio detalhe;
  detalhe.Tipo = TipoBandaRelatorio::Detalhe;
  detalhe.Altura = 18;
  // These names are matched with the column list in imprimirA4Expedicao. The x positions repeat
  // those of the page header, and the description stops at 190 + 365 = 555, just short of the unit
  // column at 560.
  detalhe.Campos = {CampoRelatorio(T::Texto, 0, 0, 90, {}, QStringLiteral("CODIGO")),
                    CampoRelatorio(T::Texto, 90, 0, 100, {}, QStringLiteral("CODIGOFORNECEDOR")),
                    CampoRelatorio(T::Texto, 190, 0, 365, {}, QStringLiteral("DETALHADA")),
                    CampoRelatorio(T::Texto, 560, 0, 50, {}, QStringLiteral("UNIDADE")),
                    CampoRelatorio(T::Texto, 618, 0, 100, {}, QStringLiteral("QTDE"))};
  detalhe.Campos[4].Alinhamento = Qt::AlignRight;
  TBandaRelatorio sumario;
  sumario.Tipo = TipoBandaRelatorio::Sumario;
  sumario.AlinharNaBase = true;
  sumario.Altura = 110;
  sumario.Campos = {CampoRelatorio(T::Rotulo, 0, 0, 300, QStringLiteral("Qtde Itens: [QtdeItens]"), {}, true),
                    CampoRelatorio(T::Memo, 0, 24, 718, memo),
                    CampoRelatorio(T::Rotulo, 400, 80, 318, QStringLiteral("Recebido"))};
  // The memo starts at 24, so a height of 40 ends it at 64 and leaves the line at 80 free for the
  // receipt.
  sumario.Campos[1].Height = 40;
  // The bands are put into the layout last, once the sizes and alignments above are set; changing
  // the local variables after this point would not reach the report.
  r->Layout.Bandas = {titulo, cabecalho, detalhe, sumario};
  return r;
}

// Finds the customer's document by trade name, preferring cpf and falling back to cgc when the
// first character of cpf is blank or missing. An unknown customer or a failed query gives an empty
// text, so the note is still issued, just without the document.
QString documentoClienteExpedicao(const QString& cliente) {
  TFormProceda& h = AtalhosHub::hub();
  TConsulta q(&h.VarnelRede);
  q.SetSQL(QStringLiteral("select cpf,cgc from cliente where fantasia=:f limit 0,1"));
  q.ParamByName(QStringLiteral("f")) = cliente;
  try {
    q.Open();
  } catch (const ErroBanco&) {
    return {};
  }
  const QString cpf = campoNotaExpedicao(q, "cpf");
  return cpf.left(1).trimmed().isEmpty() ? campoNotaExpedicao(q, "cgc") : cpf;
}

// Issues one note when modo is "Expedição" and otherwise two, delivery and custody, splitting each
// item by Altura, which holds the quantity handed over now.
void imprimirA4Expedicao(TExpedicao& e, const QString& modo, const QString& numero, const TConclusaoExpedicao& c) {
  const QString cliente = e.NomeCliente->text().trimmed();
  // The note carries the sale's number; the dispatch number stands in only when the conclusion has
  // no sale number.
  const QString notaNumero = c.NumeroVenda.trimmed().isEmpty() ? numero : c.NumeroVenda;
  const QString cpf = documentoClienteExpedicao(cliente);
  // The order here is the order in which each row's values are pushed below, so a new column has
  // to be added in both places and in the detail band.
  const QStringList campos = {QStringLiteral("CODIGO"), QStringLiteral("CODIGOFORNECEDOR"), QStringLiteral("DETALHADA"),
                              QStringLiteral("UNIDADE"), QStringLiteral("QTDE")};
  // Builds and issues one note. The rows are attached before the print call because the report
  // reads them through Dados while it is being laid out.
  auto imprimir = [&](const QString& tipo, const QString& memo, const std::vector<QStringList>& linhas, double qtde,
                      const QString& modoImpressao) {
    auto r = notaA4Expedicao(tipo, memo, cliente, notaNumero);
    r->Linhas = std::make_unique<TDadosTabelaRelatorio>(campos, linhas);
    r->Dados = r->Linhas.get();
    r->setWindowTitle(tipo);
    r->Valores = {{QStringLiteral("QtdeItens"), RotinasNumero::TextoGeral(qtde)}, {QStringLiteral("CpfCnpj"), cpf}};
    // What happens to the report afterwards depends on the mode: with "P" it is destroyed when
    // this lambda ends, otherwise the station becomes its parent and deletes it with its own
    // children.
    PreImpressaoRelatorio(&e, r.get(), QString(), false, modoImpressao, QString());
    // A preview keeps the report it shows.
    if (modoImpressao != QLatin1String("P")) r.release()->setParent(&e);
  };
  const QString confirmo = QStringLiteral("Confirmo Recebimento de Todas as Mercadorias acima citadas.");
  if (modo == QStringLiteral("Expedição")) {
    // A complete dispatch lists the full Qtde of each item, and the total comes from the
    // conclusion instead of being summed here.
    std::vector<QStringList> linhas;
    for (const TItemExpedicao& i : e.Itens())
      linhas.push_back({i.Codigo, i.CodigoFornecedor, i.Detalhada.isEmpty() ? i.Descricao : i.Detalhada, i.Unidade,
                        RotinasNumero::TextoGeral(i.Qtde)});
    imprimir(QStringLiteral("Expedição"), confirmo, linhas, c.TotalEntregue, QStringLiteral("V"));
    return;
  }
  std::vector<QStringList> entregues, custodia;
  double qtdeEntregue = 0, qtdeCustodia = 0;
  for (const TItemExpedicao& i : e.Itens()) {
    const QString detalhada = i.Detalhada.isEmpty() ? i.Descricao : i.Detalhada;
    // An item can land on both notes. With Qtde 10 and Altura 4, the delivery note gets 4 and the
    // custody note 6; with Altura 0 it appears only under custody, and with Altura 10 only under
    // delivery.
    if (i.Altura > 0) {
      entregues.push_back({i.Codigo, i.CodigoFornecedor, detalhada, i.Unidade, RotinasNumero::TextoGeral(i.Altura)});
      qtdeEntregue += i.Altura;
    }
    if (i.Qtde != i.Altura) {
      custodia.push_back(
          {i.Codigo, i.CodigoFornecedor, detalhada, i.Unidade, RotinasNumero::TextoGeral(i.Qtde - i.Altura)});
      qtdeCustodia += i.Qtde - i.Altura;
    }
  }
  // Each note gets the total summed from its own rows, so "Qtde Itens" agrees with the quantities
  // printed above it.
  imprimir(QStringLiteral("Expedição"), confirmo, entregues, qtdeEntregue, QStringLiteral("P"));
  imprimir(QStringLiteral("Custódia"),
           QStringLiteral("As Mercadorias Relacionadas nesta nota de Custódia devem ser Retiradas no prazo máximo de "
                          "5 dias. ") +
               kNl +
               QStringLiteral("Atenção: O extravio desta Nota de Custódia impossibilitará a Retirada dos "
                              "Materiais acima."),
           custodia, qtdeCustodia, QStringLiteral("P"));
}

}  // namespace

// Gathers everything the raw note shows in one value, so that the formatting functions need no
// database. Query errors are not caught here: the caller must be ready for ErroBanco.
TNotaBobinaExpedicao DadosNotaBobinaExpedicao(const QString& numero, const QString& empresa, const QString& cliente,
                                              const TConclusaoExpedicao& c) {
  TFormProceda& h = AtalhosHub::hub();
  TNotaBobinaExpedicao n;
  n.Empresa = h.NomeEmpresa.Text;
  n.Endereco1 = h.EnderecoEmpresa1.Text;
  n.Endereco2 = h.EnderecoEmpresa2.Text;
  n.Numero = numero;
  n.Cliente = cliente;
  n.Venda = c.NumeroVenda;
  n.DataHora = h.DataHoraDisplay.Text;
  n.Moeda = h.Moeda.Text;
  // Text that is not a number gives 0 decimals.
  n.Decimais = h.Decimais.Text.toInt();
  n.TotalItens = c.TotalEntregue;
  TConsulta q(&h.VarnelRede);
  q.SetSQL(
      QStringLiteral("select endereco,referencia,bairro,cidade,uf,apelido,numero,fonecomercial,foneresidencial "
                     "from cliente where fantasia=:f limit 0,1"));
  q.ParamByName(QStringLiteral("f")) = cliente.trimmed();
  q.Open();
  // The customer's fields are copied out now because the same query object is given new SQL
  // further down, which ends access to this row.
  n.Endereco = campoNotaExpedicao(q, "endereco");
  n.NumeroEndereco = campoNotaExpedicao(q, "numero");
  n.Referencia = campoNotaExpedicao(q, "referencia");
  n.Bairro = campoNotaExpedicao(q, "bairro");
  n.Cidade = campoNotaExpedicao(q, "cidade");
  n.Uf = campoNotaExpedicao(q, "uf");
  n.Apelido = campoNotaExpedicao(q, "apelido");
  n.FoneComercial = campoNotaExpedicao(q, "fonecomercial");
  n.FoneResidencial = campoNotaExpedicao(q, "foneresidencial");
  q.SetSQL(QStringLiteral("select * from vendadet where Empresa=:e and Numero=:n order by recno"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    // The quantity is stored twice in the line, as formatted text and as a number.
    const double qtde = q.FieldByName(QStringLiteral("qtde")).AsFloat();
    n.Linhas.push_back({campoNotaExpedicao(q, "codigo"), campoNotaExpedicao(q, "descricao"),
                        campoNotaExpedicao(q, "unidade"), RotinasNumero::TextoGeral(qtde), qtde,
                        q.FieldByName(QStringLiteral("lucropresumido")).AsFloat()});
  }
  q.SetSQL(QStringLiteral("select numero,total,empresa,nf,cliente from venda where numero=:n limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = c.NumeroVenda;
  q.Open();
  // Without a matching sale, the total and the payments keep their initial values and the note is
  // still produced.
  if (!q.Eof()) {
    n.TotalVenda = q.FieldByName(QStringLiteral("total")).AsFloat();
    const QString nf = campoNotaExpedicao(q, "nf").trimmed();
    // A second query object is needed here, since q still has to supply the sale's number and
    // customer for the parameters.
    TConsulta t(&h.VarnelRede);
    // Receivables are matched by the start of their document, so sale 1234 also finds "1234/1".
    // The invoice condition is added only when nf is filled: with a blank one the pattern would be
    // a bare "%" and match every receivable of the customer.
    t.SetSQL(QStringLiteral("select formapagamento,valorprevisto from recpag where (documento like :d") +
             (nf.isEmpty() ? QString() : QStringLiteral(" or documento like :nf")) +
             QStringLiteral(") and cliente=:c order by recno"));
    t.ParamByName(QStringLiteral("d")) = EscaparLike(campoNotaExpedicao(q, "numero")) + QLatin1Char('%');
    t.ParamByName(QStringLiteral("nf")) = EscaparLike(nf) + QLatin1Char('%');
    t.ParamByName(QStringLiteral("c")) = campoNotaExpedicao(q, "cliente");
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
      n.Pagamentos.emplace_back(campoNotaExpedicao(t, "formapagamento"),
                                t.FieldByName(QStringLiteral("valorprevisto")).AsFloat());
  }
  return n;
}

// Does nothing unless imprimir is exactly "Sim". The page papers also need ImprimeNota; without it
// they fall through to the paper test below and nothing is printed. The raw paper does not depend
// on that option.
void ImprimirNotaExpedicao(TExpedicao& e, const QString& modo, const QString& numero, const QString& imprimir,
                           const TConclusaoExpedicao& c) {
  if (imprimir != QLatin1String("Sim")) return;
  const QString papel = e.Papel();
  if (e.ImprimeNota() &&
      (papel == QLatin1String("A4") || papel == QLatin1String("CARTA") || papel == QLatin1String("PERSONALIZADO"))) {
    imprimirA4Expedicao(e, modo, numero, c);
    return;
  }
  if (papel != QLatin1String("BOBINA 15 CM")) return;
  TFormProceda& h = AtalhosHub::hub();
  QStringList linhas;
  // All lines are prepared before the printer is opened, so a database error ends in a message and
  // never in a half-written print job.
  try {
    const TNotaBobinaExpedicao n =
        DadosNotaBobinaExpedicao(numero, h.EmpresaPadrao.Text, e.NomeCliente->text().trimmed(), c);
    linhas = modo == QStringLiteral("Expedição") ? BobinaExpedicao(n) : BobinaCustodia(n);
  } catch (const ErroBanco& erro) {
    MostrarMensagem(erro.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  TRAWPrinter& p = h.PrintDos;
  if (!p.BeginDoc()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível imprimir a nota: ") + p.UltimoErro(),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  for (const QString& l : linhas) p.WriteLn(l);
  // Ending the job can fail even after a good start, so it is checked and reported separately.
  if (!p.EndDoc())
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível imprimir a nota: ") + p.UltimoErro(),
                    kAtencao, QStringLiteral("ERRO"));
}
