// The "Financeiro" page of the charts window: the ledger charts, their
// drill-down and the cost-centre line charts.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/telas/grafico04.h"
#include "reports/telas/grafico_desenho.h"
#include "reports/telas/graficos.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

using namespace RegrasGraficos;

namespace {

// Given to RegistraLog as its first argument when opening a slice fails on a database error.
const char* const kFinanceiro = "Gráficos";

// Looks for digits, not for empty text, so a field holding just separators counts as blank. One
// end is enough: with a start typed and the end blank it returns true, and GraficoContas then
// checks both dates.
bool periodoDigitado(const QLineEdit* inicio, const QLineEdit* fim) {
  const auto digito = [](const QString& t) { return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }); };
  return digito(inicio->text()) || digito(fim->text());
}

// The date starts out null, so when LeData leaves it unset the caller gets an invalid QDate.
// EspecificoNovo relies on this to skip its reads.
QDate dataCpr(const QLineEdit* e) {
  QDate d;
  RotinasValidacao::LeData(e->text(), &d);
  return d;
}

// Currency sign and decimal places come from FormProceda; without that form the amounts fall back
// to "R$" and two places.
QString valorCpr(double v) {
  return ValorTitulo(v, FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$"),
                     FormProceda ? FormProceda->Decimais.Text.toInt() : 2);
}

// The text is joined straight onto the nickname, so each message passed in starts with a space.
void avisoCpr(const char* texto) {
  MostrarMensagem(AtalhosHub::apelido() + QString::fromUtf8(texto), QStringLiteral("Atenção"), QStringLiteral("ERRO"));
}

// Adapts drill-down rows to the row type the drawing takes. The label goes into CustoSecundario
// and the amount into Saldo because those are the two fields the series of mostrarExtrato and
// imprimirExtrato name; the other fields keep their defaults.
std::vector<LinhaGrafico> comoLinhas(const std::vector<LinhaExtrato>& extrato) {
  std::vector<LinhaGrafico> r;
  for (const auto& e : extrato) {
    LinhaGrafico l;
    l.CustoSecundario = e.Rotulo;
    l.Saldo = e.Saldo;
    r.push_back(l);
  }
  return r;
}

}  // namespace

// With no item selected the answer is Nenhum, for which GraficoContas runs no chart.
TipoFinanceiro TGraficos::TipoFinanceiroSelecionado() const {
  return CbTipo->currentItem() ? TipoFinanceiroDoItem(CbTipo->currentItem()->text()) : TipoFinanceiro::Nenhum;
}

// Whatever is not one of the three options tested is read as all centres, so that is also the
// answer when no option is checked.
AlvoFinanceiro TGraficos::AlvoSelecionado() const {
  if (CustoSecundario->isChecked()) return AlvoFinanceiro::TodosPlanos;
  if (UmCustoPrincipal->isChecked()) return AlvoFinanceiro::UmCentro;
  if (UmCustoSecundario->isChecked()) return AlvoFinanceiro::UmPlano;
  return AlvoFinanceiro::TodosCentros;
}

// FormProceda must exist here, since its connections are used without a test. The callback holds a
// pointer to this window, so the returned object must not outlive it; the callers keep it inside
// one routine. Each pass is capped at the gauge's maximum because QProgressBar ignores a value
// outside its range.
TGraficosFinanceiroDados TGraficos::dadosCpr() {
  TGraficosFinanceiroDados d(FormProceda->VarnelRede, FormProceda->Tmp);
  d.AoPassar = [this](int p) { Etapa->setValue(std::min(Etapa->maximum(), p)); };
  return d;
}

// Collects the controls into a plain structure for the filter rules. It asks isHidden and not
// isVisible: isVisible is also false when a parent, such as another tab page, is not on screen,
// and the fields would then be dropped by mistake.
EntradaCpr TGraficos::entradaCpr() const {
  EntradaCpr e;
  e.Tipo = TipoFinanceiroSelecionado();
  e.AlvoVisivel = !CustoPrincipal->isHidden();
  e.Alvo = AlvoSelecionado();
  e.Emissao = {InicioEmissao->text(), FimEmissao->text()};
  e.Vencimento = {InicioVencimento->text(), FimVencimento->text()};
  e.Pagamento = {InicioPagamento->text(), FimPagamento->text()};
  // A period hidden for the kind is not read.
  if (PeriodoEmissao->isHidden()) e.Emissao = {};
  if (PeriodoPagamento->isHidden()) e.Pagamento = {};
  // A name left over in a hidden edit is passed on as empty, so it cannot narrow a chart that does
  // not offer that choice.
  e.Centro = CbCustoPrincipal->isHidden() ? QString() : CbCustoPrincipal->text();
  e.Plano = CbCustoSecundario->isHidden() ? QString() : CbCustoSecundario->text();
  // The companies are listed with their check marks even when the list is hidden; this flag tells
  // the filter which case it is.
  e.EmpresasVisiveis = !CbEmpresaCpr->isHidden();
  for (int i = 0; i < CbEmpresaCpr->count(); ++i)
    e.Empresas.push_back({CbEmpresaCpr->item(i)->text(), CbEmpresaCpr->item(i)->checkState() == Qt::Checked});
  return e;
}

// Rebuilds the shared condition from the controls as they stand now, so it has to run before
// CondicaoCpr or TituloGrafico is used. The drill-down calls it again at each level.
void TGraficos::FiltroCpr() {
  // EmpresasGrafico is both input and result: the text left by the previous chart goes in, and the
  // last assignment below replaces it.
  CondicaoCpr = MontarFiltroCpr(entradaCpr(), EmpresasGrafico);
  CondicaoGrafico = CondicaoCpr.Condicao;
  TituloGrafico = CondicaoCpr.TituloGrafico;
  CampoDataGrafico = CondicaoCpr.CampoDataGrafico;
  EmpresasGrafico = CondicaoCpr.EmpresasGrafico;
}

// Entry point for the ledger page: it validates first, then hands over to one routine per kind. A
// missing period or name shows a message, moves the focus and throws EAbort, so no chart is
// started.
void TGraficos::GraficoContas() {
  m_imprimeEstoque = false;
  // The period is built with an empty end, so only start dates count here. If the due end is the
  // sole date typed, the message below still appears.
  const auto inicioDigitado = [](const QLineEdit* e) { return PeriodoCpr{e->text(), {}}.Dado(); };
  const bool algum = (!PeriodoEmissao->isHidden() && inicioDigitado(InicioEmissao)) ||
                     inicioDigitado(InicioVencimento) || (!PeriodoPagamento->isHidden() && inicioDigitado(InicioPagamento));
  if (!algum) {
    avisoCpr(" é necessário definir um dos períodos primeiro !!!");
    TFormProceda::FocaControle(PeriodoEmissao->isHidden() ? InicioVencimento : InicioEmissao);
    throw EAbort();
  }
  // Each period typed must hold two dates (the message names the field).
  const struct {
    QGroupBox* grupo;
    QLineEdit *inicio, *fim;
    const char *nomeInicio, *nomeFim;
  } periodos[] = {{PeriodoEmissao, InicioEmissao, FimEmissao, "a data de Emissão Início", "a data de Emissão Fim"},
                  {PeriodoVencimento, InicioVencimento, FimVencimento, "a data do Vencimento Início",
                   "a data do Vencimento Fim"},
                  {PeriodoPagamento, InicioPagamento, FimPagamento, "a data do Pagamento Início",
                   "a data do Pagamento Fim"}};
  // Hidden and blank periods are skipped, while a half-typed one has both its fields checked. With
  // an issue start of 01/03/2024 and no end, VerificaData is called for the start and then for the
  // blank end.
  for (const auto& p : periodos) {
    if (p.grupo->isHidden() || !periodoDigitado(p.inicio, p.fim)) continue;
    RotinasValidacao::VerificaData(p.inicio->text(), QString::fromUtf8(p.nomeInicio), p.inicio);
    RotinasValidacao::VerificaData(p.fim->text(), QString::fromUtf8(p.nomeFim), p.fim);
  }
  switch (TipoFinanceiroSelecionado()) {
    case TipoFinanceiro::Diario: CalculaReceitaDiaria(); break;
    case TipoFinanceiro::SaldoLiquido: CalculaSaldoLiquido(); break;
    case TipoFinanceiro::ComparativoAnual: GraficoAnual(); break;
    case TipoFinanceiro::ComparativoEmpresas: SaldoLiquidoEmp(); break;
    case TipoFinanceiro::PrevisaoLucro: PrevisaoLucro(); break;
    case TipoFinanceiro::Entradas:
    case TipoFinanceiro::Saidas:
      // For income and expenses the target option picks the chart: all centres or all plans give a
      // pie, a single centre or plan gives the month-by-month chart.
      if (CustoPrincipal->isChecked() || CustoSecundario->isChecked()) {
        DespesaGlobal();
      } else if (UmCustoPrincipal->isChecked()) {
        // Trimmed, so a name made of spaces is refused too.
        if (CbCustoPrincipal->text().trimmed().isEmpty()) {
          avisoCpr(" Defina primeiro qual o centro de resultado a Analisar !!!");
          TFormProceda::FocaControle(CbCustoPrincipal);
          throw EAbort();
        }
        Especifico();
      } else if (UmCustoSecundario->isChecked()) {
        if (CbCustoSecundario->text().trimmed().isEmpty()) {
          avisoCpr(" Defina primeiro qual o plano de contas a Analisar !!!");
          TFormProceda::FocaControle(CbCustoSecundario);
          throw EAbort();
        }
        Especifico();
      }
      break;
    default: break;
  }
}

// Builds the distribution pie by centre or by plan. The rows pass through the scratch table: they
// are stored here and MontaGrafico reads them back, so the titles and the rows must both be ready
// before it is called.
void TGraficos::DespesaGlobal() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  iniciarGrafico(7);
  Grafico1View->setToolTip(QStringLiteral("Click no Pedaço da Pizza para Extratificar"));
  // Read at the end of MontaGrafico, which then connects the slices to the drill-down.
  m_extratifica = true;
  FiltroCpr();
  const bool saidas = TipoFinanceiroSelecionado() == TipoFinanceiro::Saidas;
  const bool porPlano = CustoSecundario->isChecked();
  TGraficosFinanceiroDados d = dadosCpr();
  std::vector<LinhaGrafico> linhas = porPlano ? d.PorPlano(CondicaoCpr, saidas) : d.PorCentro(CondicaoCpr, saidas);
  // Summed before the cut below, so the subtitle shows the total of all the rows read, whatever
  // number of slices is asked for.
  const double total = TotalCpr(linhas, saidas);
  // The namespace is spelled out because inside the class QtdePedacos names the edit, which hides
  // the function.
  linhas = CortarPizzaCpr(std::move(linhas), saidas, porPlano, RegrasGraficos::QtdePedacos(QtdePedacos->text()));
  SubTituloGrafico = QStringLiteral("(Total ") + valorCpr(total) + QLatin1Char(')');
  dadosGraficos().Gravar(linhas);
  QApplication::restoreOverrideCursor();
  MontaGrafico();
}

// Month-by-month chart of one centre or one plan, with total and mean in the subtitle. The mean
// divides by the rows returned: income of 300, 600 and 0 in three rows gives a total of 900 and a
// mean of 300.
void TGraficos::Especifico() {
  iniciarGrafico(7);
  FiltroCpr();
  const bool saidas = TipoFinanceiroSelecionado() == TipoFinanceiro::Saidas;
  const std::vector<LinhaGrafico> linhas = dadosCpr().MesAMes(CondicaoCpr, saidas);
  double entrada = 0, saida = 0;
  for (const auto& l : linhas) {
    entrada += l.Entrada;
    saida += l.Saida;
  }
  // Kept at one or more so that an empty result cannot lead to a division by zero.
  const double n = double(std::max<size_t>(1, linhas.size()));
  // The second part is appended with +=, so text left by an earlier chart would otherwise stay in
  // front when there is no income.
  SubTituloGrafico.clear();
  if (entrada > 0)
    SubTituloGrafico = QStringLiteral("(Entrada - Total ") + valorCpr(entrada) + QStringLiteral(" Média ") + valorCpr(entrada / n) +
                       QLatin1Char(')');
  if (saida > 0)
    SubTituloGrafico += QStringLiteral(" (Saída - Total ") + valorCpr(saida) + QStringLiteral(" Média ") + valorCpr(saida / n) +
                        QLatin1Char(')');
  dadosGraficos().Gravar(linhas);
  MontaGrafico();
}

namespace {

// "( Média Bruta R$ x) ( Média Líquida R$ y )" over the rows; empty without rows.
QString mediasCpr(const std::vector<LinhaGrafico>& linhas) {
  // Without this return the means would be 0/0, which is NaN in floating point.
  if (linhas.empty()) return {};
  double bruta = 0, liquida = 0;
  for (const auto& l : linhas) {
    bruta += l.ReceitaBruta;
    liquida += l.ReceitaLiquida;
  }
  const double n = double(linhas.size());
  return QStringLiteral("( Média Bruta ") + valorCpr(bruta / n) + QStringLiteral(") ( Média Líquida ") + valorCpr(liquida / n) +
         QStringLiteral(" )");
}

}  // namespace

// SaldoLiquidoEmp and PrevisaoLucro follow the same steps and differ in the read. The filter comes
// first because the read takes CondicaoCpr; subtitle and stored rows come before MontaGrafico,
// which uses both.
void TGraficos::CalculaSaldoLiquido() {
  iniciarGrafico(12);
  FiltroCpr();
  const auto linhas = dadosCpr().SaldoLiquido(CondicaoCpr);
  SubTituloGrafico = mediasCpr(linhas);
  dadosGraficos().Gravar(linhas);
  MontaGrafico();
}

void TGraficos::SaldoLiquidoEmp() {
  iniciarGrafico(12);
  FiltroCpr();
  const auto linhas = dadosCpr().SaldoEmpresas(CondicaoCpr);
  SubTituloGrafico = mediasCpr(linhas);
  dadosGraficos().Gravar(linhas);
  MontaGrafico();
}

// Unlike the other balance charts, the subtitle carries totals over the rows, not means.
void TGraficos::GraficoAnual() {
  iniciarGrafico(12);
  FiltroCpr();
  const auto linhas = dadosCpr().Anual(CondicaoCpr);
  SubTituloGrafico.clear();
  if (!linhas.empty()) {
    double bruta = 0, liquida = 0;
    for (const auto& l : linhas) {
      bruta += l.ReceitaBruta;
      liquida += l.ReceitaLiquida;
    }
    SubTituloGrafico = QStringLiteral("( Total Bruto ") + valorCpr(bruta) + QStringLiteral(") ( Líquido ") + valorCpr(liquida) +
                       QStringLiteral(" )");
  }
  dadosGraficos().Gravar(linhas);
  MontaGrafico();
}

void TGraficos::PrevisaoLucro() {
  iniciarGrafico(12);
  FiltroCpr();
  const auto linhas = dadosCpr().Previsao(CondicaoCpr);
  SubTituloGrafico = mediasCpr(linhas);
  dadosGraficos().Gravar(linhas);
  MontaGrafico();
}

// Does not call FiltroCpr: it needs just two dates and sets its own title, so CondicaoCpr keeps
// what an earlier chart left in it.
void TGraficos::CalculaReceitaDiaria() {
  iniciarGrafico(1);
  // The period typed (the due period first), read on the payment date.
  QLineEdit* inicio = InicioVencimento;
  QLineEdit* fim = FimVencimento;
  // The start dates decide, in the order due, payment, issue. With the due start blank and a
  // payment start of 01/03/2024, both ends are taken from the payment fields.
  if (!PeriodoCpr{inicio->text(), {}}.Dado()) {
    inicio = PeriodoCpr{InicioPagamento->text(), {}}.Dado() ? InicioPagamento : InicioEmissao;
    fim = inicio == InicioPagamento ? FimPagamento : FimEmissao;
  }
  // Start and end always come from the same period, since the end was switched together with the
  // start.
  const QDate de = dataCpr(inicio), ate = dataCpr(fim);
  const auto linhas = dadosCpr().Diario(de, ate);
  TituloGrafico = QStringLiteral("Total de receitas e despesas diário");
  SubTituloGrafico = SubTitulo(de, ate);
  dadosGraficos().Gravar(linhas);
  MontaGrafico();
  // Printing is switched off for the daily chart, after MontaGrafico has put the panel up.
  Imprimir->setEnabled(false);
}

// Draws from the rows stored in the scratch table, not from the caller's vector, because the order
// of the rows belongs to the drawing chosen for the kind and target.
void TGraficos::MontaGrafico() {
  Etapa->setValue(0);
  Progresso->setValue(0);
  const DesenhoEstoque desenho = DesenhoFinanceiro(TipoFinanceiroSelecionado(), AlvoSelecionado());
  // A kind with no series has nothing to draw, and returning here also keeps the front() call
  // below from reading an empty list.
  if (desenho.Series.empty()) return;
  LinhasDesenhadas = dadosGraficos().Ler(desenho.Ordem);
  DesenharGrafico(Grafico1, desenho, LinhasDesenhadas, {TituloGrafico, SubTituloGrafico}, LegendaVisivel->isChecked());
  // The grid of titles may still be open from an earlier drill-down. Hiding it and setting the
  // stretch to 1 and 0 gives the chart the whole height again.
  PnGrid->hide();
  if (auto* v = qobject_cast<QVBoxLayout*>(PnGrafico->layout())) {
    v->setStretch(0, 1);
    v->setStretch(1, 0);
  }
  MostrarPainelGrafico();
  // Runs after the drawing because it connects the slices that now exist in the chart.
  if (m_extratifica && desenho.Series.front().Pizza) ligarFatias();
  // Qt ignores a restore when no override cursor is set, so routines that already restored theirs
  // can pass through here too.
  QApplication::restoreOverrideCursor();
}

// Has to be repeated for each pie that should open, as the connections belong to the slice
// objects. The name is taken from the slice's "Rotulo" property, not from the label drawn on it.
void TGraficos::ligarFatias() {
  // An index picked on the previous pie would point at an unrelated slice of this one.
  m_fatiaEscolhida = -1;
  for (QAbstractSeries* s : Grafico1->series())
    if (auto* pizza = qobject_cast<QPieSeries*>(s))
      for (QPieSlice* fatia : pizza->slices())
        connect(fatia, &QPieSlice::clicked, this,
                [this, fatia] { Grafico1ClickSeries(fatia->property("Rotulo").toString()); });
  // The chart takes the focus: the arrows pick a slice and Enter opens it.
  Grafico1View->setFocusPolicy(Qt::StrongFocus);
  TFormProceda::FocaControle(Grafico1View);
}

// Keyboard selection on the first pie found: a step of 0 opens the picked slice, another step
// moves the pick and wraps round at the ends.
void TGraficos::escolherFatia(int passo) {
  QPieSeries* pizza = nullptr;
  for (QAbstractSeries* s : Grafico1->series())
    if ((pizza = qobject_cast<QPieSeries*>(s))) break;
  if (!pizza || pizza->count() == 0) return;
  if (passo == 0) {
    // Emitting the slice's own signal sends the keyboard down the same path as the mouse. The
    // handler may redraw the chart, so nothing touches the pie afterwards.
    if (m_fatiaEscolhida >= 0 && m_fatiaEscolhida < pizza->count()) emit pizza->slices().at(m_fatiaEscolhida)->clicked();
    return;
  }
  const int n = pizza->count();
  // With five slices, a first step of +1 picks 0 and a first step of -1 picks 4. Later, from 0
  // with -1, (0 - 1 + 5) % 5 gives 4; adding n keeps the remainder from going negative.
  m_fatiaEscolhida = m_fatiaEscolhida < 0 ? (passo > 0 ? 0 : n - 1) : (m_fatiaEscolhida + passo + n) % n;
  // Pulls out the picked slice and pushes the others back, so one at most stands out.
  for (int i = 0; i < n; ++i) pizza->slices().at(i)->setExploded(i == m_fatiaEscolhida);
}

// The level is 0 on the first pie, 1 after one slice is opened and 2 on the titles, where clicks
// are ignored. It is raised before the work starts, so each path that opens nothing must lower it
// again: podeExtratificarCpr, the last branch and the catch.
void TGraficos::Grafico1ClickSeries(const QString& rotulo) {
  if (NivelExtratificacao >= 2) return;
  ++NivelExtratificacao;
  Grafico1View->setToolTip(QString());
  try {
    // The Voltar button doubles as state: it is hidden on the first pie and shown by
    // mostrarExtrato once a slice has been opened.
    if (Voltar->isHidden()) {
      ItemExtratificado = rotulo;
      if (PageGrafico->currentWidget() == Contas) {
        // An empty ItemHistorico marks the plans level, and ImprimirCPR picks the column heading
        // by it.
        ItemHistorico.clear();
        GeraExtratificado();
      } else {
        GeraExtratificadoSubGrupo();
      }
    } else if (PageGrafico->currentWidget() == Contas) {
      ItemHistorico = rotulo;
      GeraHistorico();
    } else {
      // Off the ledger page there is no second level, so the count goes back to where it was.
      --NivelExtratificacao;
    }
  } catch (const ErroBanco& e) {
    // The drill-down routines set the wait cursor and mostrarExtrato normally removes it; a failed
    // read never gets that far.
    QApplication::restoreOverrideCursor();
    --NivelExtratificacao;
    FormProceda->RegistraLog(QString::fromUtf8(kFinanceiro), e.Mensagem);
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" não foi possível montar o gráfico: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  }
}

// Common end of the three drill-down routines, which fill LinhasExtrato and set the wait cursor
// first. It draws from memory and leaves the scratch table of the main chart as it was.
void TGraficos::mostrarExtrato(const QString& item) {
  TotalExtratificado = 0;
  for (const auto& l : LinhasExtrato) TotalExtratificado += l.Saldo;
  DesenhoEstoque desenho;
  desenho.Series = {{QStringLiteral("Series1"), true, QString(), QStringLiteral("CustoSecundario"), QStringLiteral("Saldo")}};
  DesenharGrafico(Grafico1, desenho, comoLinhas(LinhasExtrato),
                  {QStringLiteral("Extratificação de ") + item + QLatin1Char(' ') + valorCpr(TotalExtratificado)},
                  LegendaVisivel->isChecked());
  Voltar->show();
  Voltar->setEnabled(true);
  QApplication::restoreOverrideCursor();
}

namespace {

// Only a centre of the centres' pie opens; "Aglutinados" never (the level
// stays where it was).
bool podeExtratificarCpr(TGraficos& g, const char* aglutinados) {
  // Null means the slice may open. The grouped slice is tested first, so it gets its own message
  // even when the pie is not by centre.
  const char* recusa = g.ItemExtratificado == QString::fromUtf8(kAglutinados) ? aglutinados
                       : !g.CustoPrincipal->isChecked() ? " Não é possível extratificar este tipo de gráfico !!!"
                                                         : nullptr;
  if (!recusa) return true;
  // Takes back the step counted by Grafico1ClickSeries; otherwise refused clicks would use up the
  // two levels.
  --g.NivelExtratificacao;
  avisoCpr(recusa);
  return false;
}

}  // namespace

// Opens one centre into its account plans. The condition is rebuilt from the controls, so it
// reflects their state at the click, not when the first pie was drawn.
void TGraficos::GeraExtratificado() {
  if (!podeExtratificarCpr(*this, " Não é possível extratificar aglutinados !!!")) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FiltroCpr();
  // Works on a copy, so the restriction to one centre does not stay in the shared CondicaoCpr.
  RegrasGraficos::FiltroCpr f = CondicaoCpr;
  if (Distribuicao(TipoFinanceiroSelecionado())) f = ComColuna(f, QStringLiteral("CustoPrincipal"), ItemExtratificado);
  TGraficosFinanceiroDados d = dadosCpr();
  // The extract is written before it is read back, and the read is what puts it in order.
  d.GravarExtrato(d.Extratificar(f));
  LinhasExtrato = d.LerExtrato(QStringLiteral("order by recno"));
  mostrarExtrato(ItemExtratificado);
  // The new pie has new slices; connecting them lets a click on a plan go on to GeraHistorico.
  ligarFatias();
}

// The drill-down for pages other than the ledger one. It builds a separate filter from the clicked
// name without touching CondicaoCpr, and does not connect the new slices, so the path ends here.
void TGraficos::GeraExtratificadoSubGrupo() {
  if (!podeExtratificarCpr(*this, " Não é possível Extratificar Aglutinados !!!")) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const RegrasGraficos::FiltroCpr f = FiltroEmpresaCpr(entradaCpr(), ItemExtratificado);
  TGraficosFinanceiroDados d = dadosCpr();
  d.GravarExtrato(d.Extratificar(f, true));
  LinhasExtrato = d.LerExtrato(QStringLiteral("order by CustoSecundario"));
  mostrarExtrato(ItemExtratificado);
}

// Last level: the titles appear as a pie and, below it, as a grid filled from the same
// LinhasExtrato, so row i of the grid is entry i of the vector.
void TGraficos::GeraHistorico() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FiltroCpr();
  RegrasGraficos::FiltroCpr f = CondicaoCpr;
  if (Distribuicao(TipoFinanceiroSelecionado()) && (CustoSecundario->isChecked() || CustoPrincipal->isChecked()))
    f = ComColuna(f, QStringLiteral("CustoSecundario"), ItemHistorico);
  TGraficosFinanceiroDados d = dadosCpr();
  d.GravarExtrato(d.Historico(f));
  // Ordered by amount from the lowest up, with ties in record order.
  LinhasExtrato = d.LerExtrato(QStringLiteral("order by saldo,recno"));
  mostrarExtrato(ItemHistorico);
  // The titles under the pie: record, history and amount.
  const bool saidas = TipoFinanceiroSelecionado() == TipoFinanceiro::Saidas;
  // clear() also drops the header texts, which is why they are set again on each call.
  DbgHistorico->clear();
  DbgHistorico->setColumnCount(3);
  DbgHistorico->setHorizontalHeaderLabels(
      {QStringLiteral("Registro"), QStringLiteral("Histórico"), saidas ? QStringLiteral("Saída R$") : QStringLiteral("Entrada R$")});
  DbgHistorico->setRowCount(int(LinhasExtrato.size()));
  for (int i = 0; i < int(LinhasExtrato.size()); ++i) {
    const auto& l = LinhasExtrato[size_t(i)];
    DbgHistorico->setItem(i, 0, new QTableWidgetItem(l.Registro));
    DbgHistorico->setItem(i, 1, new QTableWidgetItem(l.Rotulo));
    auto* valor = new QTableWidgetItem(RotinasNumero::TextoAgrupado(l.Saldo, 2, 15));
    valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DbgHistorico->setItem(i, 2, valor);
  }
  DbgHistorico->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  DestacarTituloGrade(DbgHistorico, 0x808000, 0xFFFFFF, 2);
  // Shares the height 7 to 3 between chart and grid; MontaGrafico undoes this for the next chart.
  if (auto* v = qobject_cast<QVBoxLayout*>(PnGrafico->layout())) {
    v->setStretch(0, 7);
    v->setStretch(1, 3);
  }
  PnGrid->show();
  // Gives the grid a current row from the start, which DbgHistoricoDblClick needs to find the
  // record.
  if (DbgHistorico->rowCount() > 0) DbgHistorico->setCurrentCell(0, 0);
  TFormProceda::FocaControle(DbgHistorico);
}

void TGraficos::DbgHistoricoDblClick() {
  const int linha = DbgHistorico->currentRow();
  // currentRow is -1 when nothing is selected, and item returns null for a cell never filled.
  if (linha < 0 || !DbgHistorico->item(linha, 0)) return;
  const QString registro = DbgHistorico->item(linha, 0)->text();
  if (!registro.isEmpty()) EditarDocumento(QStringLiteral("Financeiro"), registro, this);
}

namespace {

// One centre (or plan) chosen: the other edit emptied, the focus on its own.
void umAlvoCpr(TGraficos& g, QLineEdit* proprio, QLineEdit* outro) {
  // The edit emptied here belongs to the option not chosen, so a name typed earlier does not stay
  // beside the new target.
  outro->clear();
  TFormProceda::FocaControle(proprio);
  g.Grafico1View->setToolTip(QString());
}

// A name typed picks its month-by-month chart; emptied, back to all centres.
void alvoDigitadoCpr(TGraficos& g, QLineEdit* proprio, QRadioButton* opcao, QLineEdit* outro) {
  if (proprio->text().isEmpty()) {
    // The test on the option matters: emptying an edit whose option is not chosen must leave the
    // current target alone.
    if (opcao->isChecked()) g.CustoPrincipal->setChecked(true);
    return;
  }
  // Acts on the first character only; once the option is checked, further typing changes nothing
  // here.
  if (!opcao->isChecked()) {
    opcao->setChecked(true);
    outro->clear();
    g.Grafico1View->setToolTip(QString());
  }
}

}  // namespace

void TGraficos::UmCustoPrincipalClick() { umAlvoCpr(*this, CbCustoPrincipal, CbCustoSecundario); }
void TGraficos::UmCustoSecundarioClick() { umAlvoCpr(*this, CbCustoSecundario, CbCustoPrincipal); }
void TGraficos::CbCustoPrincipalChange() { alvoDigitadoCpr(*this, CbCustoPrincipal, UmCustoPrincipal, CbCustoSecundario); }
void TGraficos::CbCustoSecundarioChange() { alvoDigitadoCpr(*this, CbCustoSecundario, UmCustoSecundario, CbCustoPrincipal); }

// While Voltar is showing, the drilled pie is printed from memory; otherwise the main chart is
// printed from the scratch table.
void TGraficos::ImprimirCPR() {
  if (!Voltar->isHidden()) {
    if (ItemHistorico.isEmpty())
      imprimirExtrato(QStringLiteral("Custo Secundário"), ItemExtratificado);
    else
      imprimirExtrato(QStringLiteral("Histórico"), ItemHistorico);
    return;
  }
  const TipoFinanceiro tipo = TipoFinanceiroSelecionado();
  if (tipo == TipoFinanceiro::ComparativoAnual) {
    // Each year against the year before of the same company.
    std::vector<LinhaGrafico> linhas = dadosGraficos().Ler(QStringLiteral("order by recno"));
    PercentualAnual(linhas);
    // Written back because imprimirGrafico reads the table itself and would not see percentages
    // held only in this vector.
    dadosGraficos().Gravar(linhas);
  }
  imprimirGrafico(ImpressaoFinanceira(tipo, AlvoSelecionado(), FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$")));
}

// Reads the rows again, since the printed list can need another order than the screen. Inactive
// columns and sums are left out of the report.
void TGraficos::imprimirGrafico(const ImpressaoGrafico& impressao) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto relatorio = std::make_unique<TRelatorioGrafico>();
  relatorio->Desenho = impressao.Desenho;
  relatorio->Linhas = dadosGraficos().Ler(impressao.Ordem);
  relatorio->Titulo = {TituloGrafico, SubTituloGrafico};
  relatorio->Marcas = LegendaVisivel->isChecked();
  // The band's positions on the page (10 pixels in).
  for (const auto& c : impressao.Colunas)
    if (c.Ativa) relatorio->Colunas.push_back({c.Titulo, c.Campo, 10 + c.Esquerda, c.Largura, ColunaDeValor(c.Campo)});
  // Sums get the same shift of 10 as the columns, so a column and a sum both defined at 100 land
  // at 110, one under the other.
  for (const auto& s : impressao.Somas)
    if (s.Ativa) relatorio->Somas.push_back({s.Campo, 10 + s.Esquerda, s.Largura});
  if (impressao.Separadores) relatorio->Separadores = {76, 215, 405, 528, 642};
  QApplication::restoreOverrideCursor();
  // The report is moved away here and must not be used afterwards; the wait cursor is already gone
  // by then.
  EntregarRelatorio(this, std::move(relatorio), QString());
}

// Prints LinhasExtrato and TotalExtratificado as mostrarExtrato left them, so paper and screen
// show the same slices and total with no new read.
void TGraficos::imprimirExtrato(const QString& primeiraColuna, const QString& item) {
  auto relatorio = std::make_unique<TRelatorioGrafico>();
  relatorio->Desenho.Series = {
      {QStringLiteral("Series7"), true, QString(), QStringLiteral("CustoSecundario"), QStringLiteral("Saldo")}};
  relatorio->Linhas = comoLinhas(LinhasExtrato);
  relatorio->Titulo = {QStringLiteral("Extratificação de ") + item + QLatin1Char(' ') + valorCpr(TotalExtratificado) +
                       QStringLiteral(" - (Emissão: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                       QLatin1Char(')')};
  relatorio->Marcas = LegendaVisivel->isChecked();
  relatorio->AlturaGrafico = 426;
  // The label column runs from 14 to 374 and the amounts start at 390, so the separator at 386
  // falls between them. The sum repeats 390 and 200 to sit under the amounts.
  relatorio->Colunas = {{primeiraColuna, QStringLiteral("CustoSecundario"), 14, 360, false},
                        {QStringLiteral("Valor R$"), QStringLiteral("Saldo"), 390, 200, true}};
  relatorio->Somas = {{QStringLiteral("Saldo"), 390, 200}};
  relatorio->Separadores = {386};
  relatorio->Rodape = QStringLiteral("Varnel - Análise de Resultados por Gráficos");
  EntregarRelatorio(this, std::move(relatorio), QString());
}

void TGraficos::EspecificoNovo() {
  m_imprimeEstoque = false;
  Etapa->setMaximum(100);
  Etapa->setValue(30);
  // The destructor clears both gauges on any way out, including an exception from the reads or the
  // report.
  struct Zerar {
    TGraficos* g;
    ~Zerar() {
      g->Etapa->setValue(0);
      g->Progresso->setValue(0);
    }
  } zerar{this};
  // Only the payment period is used here, whatever is typed in the others.
  const QDate inicio = dataCpr(InicioPagamento), fim = dataCpr(FimPagamento);
  // The report takes its dates as text, and an invalid one is passed as the word null.
  const auto iso = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("null"); };
  const QString centro = CbCustoPrincipal->text();
  ModoVariacao modo = ModoVariacao::TodosPrincipais;
  bool comModo = true;
  if (UmCustoPrincipal->isChecked())
    modo = ModoVariacao::Um;
  else if (CustoSecundario->isChecked())
    modo = ModoVariacao::TodosSecundarios;
  else if (!CustoPrincipal->isChecked())
    comModo = false;  // the one-plan option: nothing to chart
  // Emptied before the test below, so rows of an earlier run are gone even when nothing is
  // calculated this time.
  FormProceda->LimparTabela(QStringLiteral("variacaomedia"), QStringLiteral("Tmp"));
  std::vector<LinhaVariacao> linhas;
  // With the one-plan option or a date that is not valid the list stays empty, and the report is
  // still built and delivered.
  if (comModo && inicio.isValid() && fim.isValid()) linhas = dadosCpr().CalculaVariacaoMedia(modo, centro, inicio, fim);
  Etapa->setValue(50);
  auto relatorio = std::make_unique<TGrafico04>();
  relatorio->GeraRelatorio(linhas, modo, centro, iso(inicio), iso(fim));
  relatorio->QrVersao = FormProceda->VersaoModulo.Text;
  // Uses the date and time shown by the main form and falls back to the system clock when that
  // text is blank.
  relatorio->QrDataHora = FormProceda->DataHoraDisplay.Text.isEmpty()
                              ? QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                              : FormProceda->DataHoraDisplay.Text;
  relatorio->QrOperador = FormProceda->ApelidoUsuario.Text;
  Etapa->setValue(100);
  EntregarRelatorio(this, std::move(relatorio), QString());
}
