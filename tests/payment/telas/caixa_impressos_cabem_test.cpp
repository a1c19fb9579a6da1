// The cash reports printed with the longest values their rows hold (a
// month's payment texts of 80 characters, sales of 60-character customers,
// items with 80-character descriptions, amounts in the millions, 100 sales
// and 100 items) and read back from the PDF: nothing cut that must print
// whole, nothing overlapping or crossing a rule.
#include <QLabel>
#include <functional>

#include "payment/regras/relatorios_caixa.h"
#include "payment/telas/relatorios_caixa_impressos.h"
#include "printing/impressao_teste.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/conferencia_impressa.h"
#include "support/valores_longos.h"

namespace {

using namespace ValoresLongos;
using namespace RelatorioCaixa;

// Fills the closing report and the sales statement with the longest values and gathers what the
// printed-page check finds wrong. The closing report reads its rows straight from a vector in
// memory, while the statement's rows are first built by DemonstrativoVenda and stored in the
// fimdia table of Proceda->Tmp, the database its form is given. Both tests start from
// linhasFechamento; the second overwrites one column of the sales and only lays the report out,
// with no PDF. The row vectors are handed over by address, so each must outlive the form that
// points to it.
class CaixaImpressosCabem : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    Proceda->Moeda.Text = QStringLiteral("R$");
  }
};

// left(20) gives back the whole text when it is shorter, so a document number here never passes 20
// characters.
const QString kNumero = kDocumento.left(20);
const QString kFabrica = QStringLiteral("FAB-ABCDEFGHIJ-1234567");
// Seven whole digits and two decimals; the totals use it negated, which adds the width of a minus
// sign.
constexpr double kMilhoes = 9999999.99;

// The closing's rows: payment totals, seller totals, 100 sales and 100 items.
TLinhaFimDia linhaDoTipo(const char* tipo) {
  TLinhaFimDia l;
  l.Tipo = QLatin1String(tipo);
  return l;
}

std::vector<TLinhaFimDia> linhasFechamento() {
  std::vector<TLinhaFimDia> r;
  const auto total = [&r](const char* tipo, const QString& forma) {
    TLinhaFimDia l = linhaDoTipo(tipo);
    l.Forma = forma;
    l.Valor = -kMilhoes;
    r.push_back(l);
  };
  r.push_back(linhaDoTipo("C"));
  for (int i = 0; i < 5; ++i) total("C", Texto(80));
  r.push_back(linhaDoTipo("D"));
  for (int i = 0; i < 5; ++i) total("D", Texto(40));
  r.push_back(linhaDoTipo("F"));
  for (int i = 0; i < 100; ++i) {
    TLinhaFimDia l;
    l.Tipo = QStringLiteral("G");
    l.Numero = kNumero;
    l.Cliente = kNome;
    l.Vendedor = Texto(40);
    l.CupomFiscal = QStringLiteral("99999999");
    l.Data = QDate(2026, 12, 31);
    l.DescontoTotal = l.Total = kMilhoes;
    r.push_back(l);
  }
  for (int i = 0; i < 100; ++i) {
    TLinhaFimDia l;
    l.Tipo = QStringLiteral("I");
    l.Numero = kNumero;
    l.Codigo = QStringLiteral("12345678901");
    l.CodigoFornecedor = kFabrica;
    l.Descricao = Texto(80);
    l.Fornecedor = kNome;
    l.Qtde = 9999.999;
    l.VlDesconto = l.VlAcrescimo = l.TotalProdutos = kMilhoes;
    r.push_back(l);
  }
  return r;
}

TEST_F(CaixaImpressosCabem, RelatoriosDeCaixaComOsValoresMaisLongos) {
  const std::vector<TLinhaFimDia> fechamento = linhasFechamento();
  // The statement's lines as its rule writes them for the longest values.
  TCaixaLida caixa;
  caixa.FormaPagamento = Texto(40);
  caixa.Vendedor = Texto(40);
  caixa.Valor = kMilhoes;
  caixa.DataEmissao = QDate(2026, 12, 31);
  TDocumentoLido venda;
  venda.Numero = kNumero;
  venda.Cliente = kNome;
  venda.Vendedor = Texto(40);
  venda.Tipo = QStringLiteral("C");
  venda.Data = QDate(2026, 12, 31);
  venda.Total = venda.DescontoTotal = kMilhoes;
  TTituloLido titulo;
  titulo.Documento = kNumero;
  titulo.FormaPagamento = Texto(20);
  titulo.Cliente = kNome;
  titulo.Tipo = QStringLiteral("2");
  titulo.DataDocumento = titulo.DataVencimento = QDate(2026, 12, 31);
  titulo.ValorPrevisto = kMilhoes;
  std::vector<TDocumentoLido> vendas(100, venda);
  // The loop walks a second, temporary vector because pushing into vendas while iterating over it
  // would invalidate the iterators. The result is 200 sales, 100 of type C followed by 100 of type
  // 1.
  for (TDocumentoLido& v : std::vector<TDocumentoLido>(100, venda)) {
    v.Tipo = QStringLiteral("1");
    vendas.push_back(v);
  }
  const std::vector<TLinhaFimDia> demonstrativo = RelatorioCaixa::DemonstrativoVenda(
      std::vector<TCaixaLida>(100, caixa), vendas, std::vector<TTituloLido>(100, titulo), {});
  // The table has to exist before the inserts below, which fill only the three columns tipo, forma
  // and totalizador.
  TGenericoDb().CriaTmpFimDia(Proceda.get());
  for (const TLinhaFimDia& l : demonstrativo) {
    TConsulta q(&Proceda->Tmp);
    q.SetSQL(QStringLiteral("insert into fimdia (tipo,forma,totalizador) values (:t,:f,:z)"));
    q.ParamByName(QStringLiteral("t")) = l.Tipo;
    q.ParamByName(QStringLiteral("f")) = l.Forma;
    q.ParamByName(QStringLiteral("z")) = l.Totalizador;
    q.ExecSQL();
  }
  // Guards against a pass on a nearly empty statement: with fewer than 200 lines the layout would
  // not be put under load.
  ASSERT_GE(demonstrativo.size(), 200u);

  // Generic on the form's type, since the two reports are separate classes that share these label
  // names.
  const auto cabecalho = [](auto* r) {
    r->Empresa->setText(kNome);
    r->Operador->setText(Texto(40));
    r->QrCaixa->setText(QStringLiteral("99"));
    r->DataInicio->setText(kData);
    r->DataFim->setText(kData);
  };
  const struct {
    const char* nome;
    std::function<TRelatorio*()> montar;
    QStringList inteiros;
  } casos[] = {
      {"caixa-fechamento",
       [&] {
         auto* r = new TRelatorioFechamentoCaixaImp(Proceda->Tmp);
         cabecalho(r);
         // The form keeps a pointer to fechamento; it is destroyed at the end of its loop pass,
         // well before the vector.
         r->Linhas = &fechamento;
         r->MostrarVendas = true;
         for (QLabel* v : {r->TotalVenda, r->TotalServicos, r->TotalVendedor, r->Vendas, r->TotalDesconto,
                           r->TotalSaida, r->TotalEntrada})
           v->setText(QStringLiteral("-") + kValor);
         r->ItensVendidos->setText(QStringLiteral("9999999"));
         r->ItensTrocados->setText(QStringLiteral("9999999"));
         return r;
       },
       {kValor, kNumero, kFabrica, QStringLiteral("12345678901"), QStringLiteral("99999999"), kData}},
      {"caixa-demonstrativo",
       [&] {
         auto* r = new TDemonstrativoVenda(Proceda->Tmp);
         cabecalho(r);
         return r;
       },
       {kValor, kNumero}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // montar returns a bare new object, so ownership is taken here and one form is gone before the
    // next is built.
    std::unique_ptr<TRelatorio> form(c.montar());
    const QString pdf = Pasta() + QLatin1Char('/') + QLatin1String(c.nome) + QStringLiteral(".pdf");
    const QStringList falhas =
        TConferenciaImpressa::Imprimir(*form, ImpressoraDesenho(), pdf, c.inteiros, {kNome});
    // At most 30 failures are shown, as one bad column can repeat over 100 rows.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
  }
}

// A value its column cannot hold even narrowed across is told as soon as the
// closing is laid out, as a form painted at once tells it: its pages are
// painted only when first shown or printed.
TEST_F(CaixaImpressosCabem, ValorSemLugarDitoAoPreparar) {
  std::vector<TLinhaFimDia> linhas = linhasFechamento();
  for (TLinhaFimDia& l : linhas)
    if (l.Tipo == QLatin1String("G")) l.CupomFiscal = kDocumento;
  TRelatorioFechamentoCaixaImp r(Proceda->Tmp);
  r.Linhas = &linhas;
  r.MostrarVendas = true;
  r.Prepare();
  // All 100 sales carry the overlong text, yet one entry is expected: a value that does not fit is
  // listed once, not per row.
  EXPECT_EQ(r.NaoImpressos, QStringList{kDocumento});
}

}  // namespace
