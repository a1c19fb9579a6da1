// The three builders of the cash report dialog: each reads the period once,
// builds its work rows by the rules of `RelatorioCaixa`, writes them to the
// scratch database and previews its printout.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QCheckBox>
#include <QFrame>

#include "payment/dados/relatorios_caixa_dados.h"
#include "payment/telas/caixa_geral_relatorio.h"
#include "payment/telas/relatorios_caixa_impressos.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico02.h"
#include "shared/dados/configuracao.h"
#include "schema/movitot_detalhe.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

using AtalhosHub::apelido;
using AtalhosHub::hub;

// While a report is built: the hourglass and the gauges, both put back at
// the end whatever happens.
class TAndamentoRelCaixa {
public:
  // The step count is the highest step number the builder reports, so the gauge starts at zero out
  // of that total: 4 for the closing, 1 for the receipts.
  TAndamentoRelCaixa(QFrame* painel, QProgressBar* etapa, int etapas) : m_painel(painel) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    etapa->setMaximum(etapas);
    etapa->setValue(0);
    painel->show();
  }
  // Runs on each return and when an exception leaves the builder, so the panel cannot stay on
  // screen after a failed read.
  ~TAndamentoRelCaixa() {
    m_painel->hide();
    Normal();
  }
  // Empties the whole stack of override cursors, including one set before this object existed. The
  // builders call it early, before a preview or a message; the later call from the destructor then
  // finds nothing to pop.
  void Normal() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

private:
  QFrame* m_painel;
};

// Reads only the first ten characters after trimming, so "05/03/2024 14:30" gives 5 March 2024.
// Empty text or an impossible day such as "31/02/2024" gives no value instead of an invalid date.
std::optional<QDate> dataRelCaixa(const QString& texto) {
  const QDate d = QDate::fromString(texto.trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// A read that failed: the report is not shown, the user is told why.
void falhaRelCaixa(const ErroBanco& e) {
  // The log entry is written before the message box opens, so the error is recorded while the user
  // still has the box in front of them.
  hub().RegistraLog(QStringLiteral("Relatório de Caixa"), e.Mensagem);
  MostrarMensagem(apelido() + QStringLiteral(", não foi possível gerar o relatório de caixa: ") + e.Mensagem +
                      QStringLiteral(" !!!"),
                  kAtencao, QStringLiteral("ERRO"));
}

// The cash rows of the statement and the receipts: each filter only when given.
TRelatoriosCaixaDados::TFiltroCaixa filtroCaixaRelCaixa(const QString& empresa, const QString& usuario,
                                                        const QString& caixa, const QString& inicio,
                                                        const QString& fim) {
  TRelatoriosCaixaDados::TFiltroCaixa filtro;
  // A date that does not parse leaves the optional empty, exactly as if no date had been given.
  filtro.Inicio = dataRelCaixa(inicio);
  filtro.Fim = dataRelCaixa(fim);
  filtro.Empresa = empresa.trimmed();
  filtro.Caixa = caixa.trimmed();
  filtro.Usuario = usuario.trimmed();
  return filtro;
}

// Blank is judged on the trimmed text, but a text that is not blank comes back as it was typed,
// spaces included.
QString ouTodosRelCaixa(const QString& texto) {
  return texto.trimmed().isEmpty() ? QStringLiteral("Todos") : texto;
}

}  // namespace

// Works in two stages with separate error handling: first the period is read, summed up and
// written to the scratch database, then the report object is filled and shown. A database error in
// the first stage ends the method, so no preview opens on half-built rows.
void TCaixaGeralRelatorio::GerarFechamentoCaixa(const QString& empresa, const QString& usuario, const QString& caixa,
                                                const QString& inicio, const QString& fim, const QString& modulo) {
  TFormProceda& p = hub();
  TAndamentoRelCaixa andando(PnProgresso, Etapa, 4);
  const bool porHora = CkCaixaTelaHora->isChecked();
  // The same uppercased user goes into the rules, both sales and order reads and the printed
  // header, so they cannot disagree on the spelling.
  const QString usuarioMaiusculo = RotinasTexto::TextoMaiusculo(usuario).trimmed();
  RelatorioCaixa::TFiltroFechamento filtro;
  filtro.Empresa = empresa;
  filtro.Usuario = usuarioMaiusculo;
  filtro.Caixa = caixa;
  filtro.Modulo = modulo;
  filtro.MostrarVendas = CkVendas->isChecked();
  filtro.MostrarProdutos = CkProdutos->isChecked();
  RelatorioCaixa::TFechamentoCaixa fechamento(filtro);
  const QDate dataInicio = dataRelCaixa(inicio).value_or(QDate());
  const QDate dataFim = dataRelCaixa(fim).value_or(QDate());
  // Declared outside the try because the report keeps a pointer to it and reads it during the
  // preview, after the block has ended.
  std::vector<RelatorioCaixa::TLinhaFimDia> gravadas;
  try {
    // The work table is emptied by the write of its new rows.
    TRelatoriosCaixaDados dados(p.VarnelRede);
    andamento(1, 0, -1);
    // With the hour option the whole text is parsed, so "05/03/2024 14:30" keeps its 14:30, and a
    // text without a time gives an invalid value. Without the option both limits are midnight of
    // their day, and the read is told through porHora which case it has.
    const auto momento = [porHora](const QString& t, const QDate& d) {
      return porHora ? QDateTime::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm")) : QDateTime(d, QTime());
    };
    // This read is limited by company and period only. The user and the drawer are not passed
    // here; they reach the closing through its filter.
    fechamento.Caixa(dados.CaixaFechamento(empresa, momento(inicio, dataInicio), momento(fim, dataFim), porHora),
                     [this](int linha, int total) { andamento(-1, linha, total); });
    andamento(3, 0, -1);
    // Sales and service orders by date, also with option 2.
    if (filtro.MostrarVendas)
      for (const auto& v : dados.VendasFechamento(empresa, usuarioMaiusculo, dataInicio, dataFim)) fechamento.Venda(v);
    // Orders are read whether or not sales are shown; the products option is only handed on to the
    // read.
    for (const auto& os : dados.OrdensPagas(empresa, usuarioMaiusculo, dataInicio, dataFim, filtro.MostrarProdutos))
      fechamento.OrdemServico(os);
    andamento(4, 0, -1);
    GravarFimDia(p.Tmp, fechamento.Linhas());
    // The printout reads the rows as written, without reading them back.
    gravadas = FimDiaGravada(p.Tmp, fechamento.Linhas());
  } catch (const ErroBanco& e) {
    // The pointer goes back to normal before the message box opens; the destructor alone would act
    // only after the user had closed it.
    andando.Normal();
    falhaRelCaixa(e);
    return;
  }

  const RelatorioCaixa::TResumoFechamento& resumo = fechamento.Resumo();
  const int decimais = RotinasNumero::DecimaisConfigurados();
  const auto n = [decimais](double v) { return RelatorioCaixa::N(v, 10, decimais); };
  // One lambda fills both the previewed report and the one printed again, so the two carry the
  // same header, totals and rows. It captures by reference and is used only within this method.
  const auto preencher = [&](TRelatorioFechamentoCaixaImp& r) {
    r.Empresa->setText(empresa);
    r.Operador->setText(ouTodosRelCaixa(usuarioMaiusculo));
    r.QrCaixa->setText(ouTodosRelCaixa(caixa));
    r.DataInicio->setText(inicio);
    r.DataFim->setText(fim);
    r.TotalVenda->setText(n(resumo.EmCaixa));
    r.TotalServicos->setText(n(resumo.Servicos));
    r.TotalVendedor->setText(n(resumo.Vendedor));
    r.ItensVendidos->setText(RotinasNumero::TextoGeral(resumo.ItensVendidos));
    r.ItensTrocados->setText(RotinasNumero::TextoGeral(resumo.ItensTrocados));
    r.Vendas->setText(n(resumo.Vendas));
    r.TotalDesconto->setText(n(resumo.Descontos));
    r.TotalSaida->setText(n(resumo.Saidas));
    r.TotalEntrada->setText(n(resumo.Entradas));
    r.MostrarVendas = filtro.MostrarVendas;
    r.ImprimeAmarelo = ImprimeAmarelo;
    // The rows by code, each code in the order it was written.
    r.FimDia.SetSQL(QStringLiteral("select * from fimdia order by Tipo,Forma,Recno"));
    // With the rows given here the report does not run the query above for its detail. It takes
    // them in vector order, and its headings depend on that order.
    r.Linhas = &gravadas;
  };
  try {
    {
      TRelatorioFechamentoCaixaImp r(p.Tmp);
      preencher(r);
      // The preview needs the normal pointer, since the user works in it while this method waits.
      andando.Normal();
      p.PrepararRelatorio(this, &r, nullptr, nullptr, nullptr, QStringLiteral("V"));
    }
    // The preview chose another printer or a page range: printed there again.
    if (p.DefaultImpressao.Text == QLatin1String("NAO") || p.ImpressoraNova.Text != p.ImpressoraAtual.Text) {
      TRelatorioFechamentoCaixaImp r(p.Tmp);
      // The page range comes as text; anything that is not a number becomes 0.
      r.PaginaInicial = p.PaginaInicial.Text.toInt();
      r.PaginaFinal = p.PaginaFinal.Text.toInt();
      preencher(r);
      p.PrepararRelatorio(this, &r, nullptr, nullptr, nullptr, QStringLiteral("P"));
    }
  } catch (const ErroBanco& e) {
    falhaRelCaixa(e);
  }
}

// Reading, rules, writing and preview share one try block, so an error in any of them ends in the
// same message. Unlike the closing, the printout reads its lines back from the scratch table
// instead of receiving them in memory.
void TCaixaGeralRelatorio::GerarDemonstrativoVenda(const QString& empresa, const QString& usuario,
                                                   const QString& caixa, const QString& inicio, const QString& fim) {
  TFormProceda& p = hub();
  TAndamentoRelCaixa andando(PnProgresso, Etapa, 6);
  const TRelatoriosCaixaDados::TFiltroCaixa filtro = filtroCaixaRelCaixa(empresa, usuario, caixa, inicio, fim);
  RelatorioCaixa::TFiltroDemonstrativo regras;
  regras.Empresa = empresa;
  regras.Caixa = caixa;
  regras.Moeda = p.Moeda.Text;
  regras.Decimais = RotinasNumero::DecimaisConfigurados();
  try {
    TRelatoriosCaixaDados dados(p.VarnelRede);
    const auto caixaLida = dados.CaixaPeriodo(filtro);
    andamento(-1, int(caixaLida.size()), int(caixaLida.size()));
    // The cash read takes the optional dates of the filter, while sales and titles take plain
    // dates: a missing limit reaches them as a null date.
    const QDate di = filtro.Inicio.value_or(QDate()), df = filtro.Fim.value_or(QDate());
    GravarFimDia(p.Tmp, RelatorioCaixa::DemonstrativoVenda(caixaLida, dados.VendasPeriodo(di, df),
                                                           dados.TitulosPeriodo(di, df), regras,
                                                           [this](int etapa) { andamento(etapa, -1, -1); }));
    TDemonstrativoVenda r(p.Tmp);
    r.Empresa->setText(empresa);
    r.Operador->setText(ouTodosRelCaixa(usuario));
    r.QrCaixa->setText(ouTodosRelCaixa(caixa));
    r.DataInicio->setText(inicio);
    r.DataFim->setText(fim);
    // Opened while the wait pointer still shows; the report finds the query active when it
    // prepares its pages and does not open it again.
    r.FimDia.Open();
    andando.Normal();
    p.PrepararRelatorio(this, &r, nullptr, nullptr, nullptr, QStringLiteral("V"));
  } catch (const ErroBanco& e) {
    andando.Normal();
    falhaRelCaixa(e);
  }
}

// Builds a master and detail report: movitot supplies the groups by payment form, moviment the
// receipts inside each, and moving to another group reloads the detail.
void TCaixaGeralRelatorio::GerarRecebimentoDetalhado(const QString& empresa, const QString& usuario,
                                                     const QString& caixa, const QString& inicio, const QString& fim) {
  TFormProceda& p = hub();
  TAndamentoRelCaixa andando(PnProgresso, Etapa, 1);
  const TRelatoriosCaixaDados::TFiltroCaixa filtro = filtroCaixaRelCaixa(empresa, usuario, caixa, inicio, fim);
  // Both queries are local, while the report only borrows pointers to them. That is why they are
  // detached on both ways out of the preview.
  TConsulta moviTot(&p.Tmp, QStringLiteral("MoviTot")), moviment(&p.Tmp, QStringLiteral("Moviment"));
  TGenerico02& g = CriarGenerico02();
  TRelatorioSecoes& r = *g.PrGenerico02;
  try {
    // Both work tables are cleared before the period is read, so rows of an earlier run cannot mix
    // with the new ones.
    p.LimparTabela(QStringLiteral("movitot"), QStringLiteral("tmp"));
    p.LimparTabela(QStringLiteral("moviment"), QStringLiteral("tmp"));
    const auto caixaLida = TRelatoriosCaixaDados(p.VarnelRede).CaixaPeriodo(filtro);
    GravarRecebimentos(p.Tmp, RelatorioCaixa::RecebimentoDetalhado(
                                  caixaLida, [this](int linha, int total) { andamento(-1, linha, total); }));
    moviTot.SetSQL(QStringLiteral("select descricao,valorentrada from movitot order by descricao"));
    moviTot.Open();
  } catch (const ErroBanco& e) {
    andando.Normal();
    falhaRelCaixa(e);
    // Leaves before the report has received any pointer to the local queries, so there is nothing
    // to detach here.
    return;
  }
  r.Limpar();
  if (!p.LogoEmpresa.isNull()) g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloPrincipal->setText(QStringLiteral("Recebimento Detalhado no Caixa"));
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloTerciario->setText(RelatorioCaixa::FiltroRecebimento(empresa, usuario, caixa, inicio, fim));
  g.MasterLabel->setText(QStringLiteral("Forma"));
  g.MasterDb->setToolTip(QStringLiteral("Descricao"));
  // The column numbers matter further down: the group total is placed under column 5, so moving
  // the amount column means changing ColunaParcial too. The five widths add up to 660.
  r.DefinirColuna(1, QStringLiteral("Data"), 80, QStringLiteral("Data"));
  r.DefinirColuna(2, QStringLiteral("Cliente"), 330, QStringLiteral("Nome"));
  r.DefinirColuna(3, QStringLiteral("Documento"), 100, QStringLiteral("Grupo"), Qt::AlignHCenter);
  r.DefinirColuna(4, QStringLiteral("Desconto"), 60, QStringLiteral("Desconto"), Qt::AlignRight);
  r.DefinirColuna(5, QStringLiteral("Valor ") + p.Moeda.Text, 90, QStringLiteral("ValorSaida"), Qt::AlignRight);
  r.RotuloParcial = QStringLiteral("Total da Forma:");
  r.CampoParcial = QStringLiteral("ValorSaida");
  r.ColunaParcial = 5;
  // The group total adds ValorSaida of the detail rows, but the grand total adds ValorEntrada of
  // the group rows, because the detail query holds only one group at a time.
  r.Somas = {{QStringLiteral("Total Geral:"), QStringLiteral("SUM(MoviTot.ValorEntrada)")}};
  // The detail follows the group being printed.
  r.Mestre = &moviTot;
  r.Detalhe = &moviment;
  r.AoMudarMestre = [&moviTot, &moviment] { MoviTotScroll(moviTot, moviment); };
  andando.Normal();
  try {
    PreImpressaoRelatorio(&g, &r, QString(), true, QStringLiteral("V"), QString());
  } catch (...) {
    // Any exception has to pass through here, since the queries end with this method and the
    // report would keep pointers to them. It is then passed on to the caller, without the message
    // used for failed reads.
    r.AoMudarMestre = nullptr;
    r.Mestre = r.Detalhe = nullptr;
    throw;
  }
  // The same detaching for the normal end of the preview.
  r.AoMudarMestre = nullptr;
  r.Mestre = r.Detalhe = nullptr;
}
