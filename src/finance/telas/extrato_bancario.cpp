/*
 * Turns one account, a period and a few choices into a printed bank statement. The constructor
 * lays out the controls, GeraExtrato loads the accounts and the default period and shows the
 * window, and the run button calls GerarExtrato. That method checks the fields, has
 * TContasBancariasDados fill the work table `extrat`, takes the final balance from its last row
 * and hands the same open query to the column report and the preview. SaldoAnteriorExtrato and
 * SaldoFinal carry the two balances from the database steps to the headings and totals.
 * EntradaGeraExtrato opens the window for the module entry and needs FormProceda to exist.
 */
#include "finance/telas/extrato_bancario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

#include "finance/dados/contas_bancarias_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "schema/generico_db.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

namespace {

QString valorExtrato(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }

// The statement's columns: caption, width, field, alignment.
struct TColunaExtrato {
  // Read with fromUtf8 because captions such as "Histórico" hold accents, while Campo is read with
  // fromLatin1 and has to match a field name of `extrat`.
  const char* Titulo;
  int Largura;
  const char* Campo;
  Qt::Alignment Alinhamento;
};
// Row order is column order, since GerarExtrato numbers the columns as it walks the array. The
// widths here add up to 698. The table for several companies reaches 708: it gains a 50-wide
// Empresa column and takes 40 back from Histórico.
const TColunaExtrato kColunasUmaEmpresa[] = {
    {"Data", 50, "Data", Qt::AlignHCenter},
    {"Centro Resultado", 98, "CustoPrincipal", Qt::AlignLeft},
    {"Plano Conta", 102, "CustoSecundario", Qt::AlignLeft},
    {"Histórico", 220, "Historico", Qt::AlignLeft},
    {"Cheque", 58, "NumeroDocumento", Qt::AlignLeft},
    {"Valor", 60, "Valor", Qt::AlignRight},
    {"Saldo", 70, "Saldo", Qt::AlignRight},
    {"Conc.", 40, "Conciliado", Qt::AlignHCenter},
};
const TColunaExtrato kColunasVariasEmpresas[] = {
    {"Empresa", 50, "empresa", Qt::AlignLeft},
    {"Data", 50, "Data", Qt::AlignHCenter},
    {"Centro Resultado", 90, "CustoPrincipal", Qt::AlignLeft},
    {"Plano de Conta", 110, "CustoSecundario", Qt::AlignLeft},
    {"Histórico", 180, "Historico", Qt::AlignLeft},
    {"Cheque", 58, "NumeroDocumento", Qt::AlignLeft},
    {"Valor", 60, "Valor", Qt::AlignRight},
    {"Saldo", 70, "Saldo", Qt::AlignRight},
    {"Conc.", 40, "Conciliado", Qt::AlignHCenter},
};

}  // namespace

TExtratoBancario::TExtratoBancario(QWidget* parent)
    : TJanelaContaBancaria(QStringLiteral("ExtratoBancario"), QStringLiteral("Extrato Bancário"),
                           QStringLiteral(" Extrato Bancário "), parent) {
  auto* g = new QGridLayout;
  Corpo->addLayout(g);
  auto* lbConta = new QLabel(QStringLiteral("Conta Corrente"), Painel);
  lbConta->setObjectName(QStringLiteral("LbConta"));
  ComboConta = new QComboBox(Painel);
  ComboConta->setObjectName(QStringLiteral("ComboConta"));
  ComboConta->setMinimumWidth(260);
  Vigiar(ComboConta);
  g->addWidget(lbConta, 0, 0);
  g->addWidget(ComboConta, 0, 1, 1, 3);

  // Fills the member passed by reference. Adding the button to the group box's layout moves it
  // from Painel into that box, and radio buttons exclude each other per parent, so the type and
  // the print order stay two independent choices.
  const auto radio = [this](QRadioButton*& r, const char* nome, const QString& texto, QLayout* l) {
    r = new QRadioButton(texto, Painel);
    r->setObjectName(QString::fromLatin1(nome));
    Vigiar(r);
    l->addWidget(r);
  };
  auto* tipo = new QGroupBox(QStringLiteral(" Tipo de Extrato "), Painel);
  auto* lt = new QVBoxLayout(tipo);
  radio(Conciliado, "Conciliado", QStringLiteral("Conciliado"), lt);
  radio(Realizado, "Realizado", QStringLiteral("Realizado e Conciliado"), lt);
  radio(Futuro, "Futuro", QStringLiteral("Futuro"), lt);
  Conciliado->setChecked(true);
  auto* ordem = new QGroupBox(QStringLiteral(" Ordem de Impressão "), Painel);
  auto* lo = new QVBoxLayout(ordem);
  radio(Data, "Data", QStringLiteral("por Data"), lo);
  radio(Cheque, "Cheque", QStringLiteral("por Número do Cheque"), lo);
  Data->setChecked(true);
  g->addWidget(tipo, 1, 0, 1, 2);
  g->addWidget(ordem, 1, 2, 1, 2);

  GrupoData = new QGroupBox(QStringLiteral(" Data do Pagamento "), Painel);
  GrupoData->setObjectName(QStringLiteral("GrupoData"));
  auto* ld = new QHBoxLayout(GrupoData);
  Inicio = CampoData("Inicio", &ImInicio, "ImInicio");
  Fim = CampoData("Fim", &ImFim, "ImFim");
  auto* lbInicio = new QLabel(QStringLiteral("Início"), GrupoData);
  lbInicio->setObjectName(QStringLiteral("LbInicio"));
  auto* lbFim = new QLabel(QStringLiteral("Fim"), GrupoData);
  lbFim->setObjectName(QStringLiteral("LbFim"));
  // CampoData creates the fields and their calendar buttons on Painel; adding them to this layout
  // makes them children of GrupoData.
  for (QWidget* w : std::initializer_list<QWidget*>{lbInicio, Inicio, ImInicio, lbFim, Fim, ImFim}) ld->addWidget(w);
  g->addWidget(GrupoData, 2, 0, 1, 4);
  // One change of choice makes two buttons emit toggled. The handler looks at Futuro itself and
  // ignores the signal's argument, so the title ends up right whichever signal comes last. The
  // initial title already fits Conciliado, which was checked before this connection.
  for (QRadioButton* r : {Conciliado, Realizado, Futuro})
    connect(r, &QRadioButton::toggled, this, [this] {
      GrupoData->setTitle(Futuro->isChecked() ? QStringLiteral(" Data do Vencimento ")
                                              : QStringLiteral(" Data do Pagamento "));
    });
  CkSaldoConciliado = new QCheckBox(QStringLiteral("Saldo Anterior Conciliado"), Painel);
  CkSaldoConciliado->setObjectName(QStringLiteral("CkSaldoConciliado"));
  CkSaldoConciliado->setChecked(true);
  Vigiar(CkSaldoConciliado);
  g->addWidget(CkSaldoConciliado, 3, 0, 1, 4);
  // Progresso and LinhaBotoes append to Corpo, so calling them after the grid was added puts the
  // gauge and then the buttons below the fields.
  ProgressoExtrato = Progresso("ProgressoExtrato");
  QHBoxLayout* botoes = LinhaBotoes();
  // The base class knows the run button only as Siga. Without this assignment neither Recusar nor
  // the focus handling could enable the button again after GerarExtrato disables it.
  Siga = SigaExtrato = Botao("SigaExtrato", QStringLiteral("&Siga"), "siga.bmp");
  MouseHelp = Botao("MouseHelp", QStringLiteral("F1 Help"), "help.bmp");
  SaidaExtrato = Botao("SaidaExtrato", QStringLiteral("Esc"), "saida.bmp");
  Calculadora = Botao("Calculadora", QStringLiteral("&Total"), "maquina.bmp");
  for (QToolButton* b : {SigaExtrato, MouseHelp, SaidaExtrato, Calculadora}) botoes->addWidget(b);
  connect(SigaExtrato, &QToolButton::clicked, this, [this] { GerarExtrato(); });
  connect(MouseHelp, &QToolButton::clicked, this, [] { FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR")); });
  connect(SaidaExtrato, &QToolButton::clicked, this, &QWidget::close);
  connect(Calculadora, &QToolButton::clicked, this, [] { FormProceda->ChamaCalculadora(QStringLiteral("N")); });
  // Enter moves on through focusNextChild, so this chain is also the path that Enter follows from
  // field to field.
  setTabOrder(ComboConta, Conciliado);
  setTabOrder(Conciliado, Data);
  setTabOrder(Data, Inicio);
  setTabOrder(Inicio, Fim);
  setTabOrder(Fim, CkSaldoConciliado);
  setTabOrder(CkSaldoConciliado, SigaExtrato);
}

void TExtratoBancario::GeraExtrato() {
  TFormProceda& p = *FormProceda;
  SigaExtrato->setEnabled(true);
  PeriodoDoMes(Inicio, Fim);
  // Inactive accounts are left out for everybody. Accounts of tipo 'I' and 'S' are offered only to
  // users holding the right cpracessoinvestimento.
  PreencherCombo(ComboConta, p.VarnelRede, QStringLiteral("conta"), QStringLiteral("ClienteConta"),
                 p.TemDireito(QStringLiteral("cpracessoinvestimento"))
                     ? QStringLiteral(" where ativa<>'N'")
                     : QStringLiteral("where tipo<>'I' and tipo<>'S' and ativa<>'N'"),
                 QString(), true, true);
  Posicionar(27, 20);
  show();
  TFormProceda::FocaControle(ComboConta);
}

// Works in a fixed order: check the fields, get the previous balance, fill `extrat`, read the
// final balance, set up the report, preview. Each false return comes after a Recusar that has told
// the user why; true means that the preview call has returned, not that anything reached paper.
bool TExtratoBancario::GerarExtrato() {
  using namespace RegrasContaBancaria;
  TFormProceda& p = *FormProceda;
  // Keeps a second click from starting another run. Recusar enables the button again on the
  // refusal paths, and the successful path does so just before the preview.
  SigaExtrato->setEnabled(false);
  QDate inicio, fim;
  if (!RotinasValidacao::LeData(Inicio->text(), &inicio)) {
    Recusar(QStringLiteral(", a data Início está incorreta !!!"), Inicio);
    return false;
  }
  if (!RotinasValidacao::LeData(Fim->text(), &fim)) {
    Recusar(QStringLiteral(", a data Fim está incorreta !!!"), Fim);
    return false;
  }
  const QString conta = ComboConta->currentText().trimmed();
  if (conta.isEmpty()) {
    Recusar(QStringLiteral(", Informe a Conta para Extrato !!!"), ComboConta);
    return false;
  }
  // Futuro is the fallback when neither of the other two buttons is checked.
  const TipoExtrato tipo = Conciliado->isChecked()  ? TipoExtrato::Conciliado
                           : Realizado->isChecked() ? TipoExtrato::Realizado
                                                    : TipoExtrato::Futuro;
  TContasBancariasDados dados(p.VarnelRede, p.Tmp);
  TContasBancariasDados::TDadosConta dadosConta;
  try {
    // Asked before the wait cursor is set, so this refusal has no cursor to restore. Should the
    // query itself throw, the handler's restoreOverrideCursor finds nothing stacked and Qt does
    // nothing.
    if (dados.LedgerVazio()) {
      Recusar(QStringLiteral(", Nada a Processar !!!"), nullptr);
      return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dadosConta = dados.Conta(conta);
    // The previous balance: the end of the day before the start.
    TGenericoDb* local = GenericoDb ? nullptr : new TGenericoDb;
    // The check box affects the opening balance only: it is passed here and not copied into the
    // request, whose lines depend on Tipo. A run can therefore list realized entries over a
    // reconciled opening balance.
    SaldoAnteriorExtrato = (GenericoDb ? GenericoDb : local)
                               ->SaldoAnterior(conta, inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                               CkSaldoConciliado->isChecked() ? kConciliadoSim : kConciliadoNao);
    // Null when the shared GenericoDb was used, which makes this a no-op; the shared object must
    // outlive the window and is not deleted here.
    delete local;
    TContasBancariasDados::TPedidoExtrato pedido;
    pedido.Conta = conta;
    pedido.Tipo = tipo;
    pedido.Inicio = inicio;
    pedido.Fim = fim;
    pedido.PorCheque = Cheque->isChecked();
    pedido.SaldoAnterior = SaldoAnteriorExtrato;
    dados.MontarExtrato(pedido);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    Recusar(QStringLiteral(", o extrato não foi montado: ") + e.Mensagem, SigaExtrato, QStringLiteral("ERRO"));
    return false;
  }
  ProgressoExtrato->setValue(0);

  // Declared outside the try block because the report reads its rows from this same query further
  // down.
  TConsulta extrat(&p.Tmp);
  try {
    // The order matters for the balance as well as for printing: the last row by recno is the one
    // whose Saldo closes the statement.
    extrat.SetSQL(QStringLiteral("select * from extrat order by recno"));
    extrat.Open();
    // The final balance is the last line's.
    SaldoFinal = SaldoAnteriorExtrato;
    if (!extrat.Eof()) {
      extrat.Last();
      SaldoFinal = extrat.FieldByName(QStringLiteral("Saldo")).AsFloat();
    }
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    Recusar(QStringLiteral(", o extrato não foi montado: ") + e.Mensagem, SigaExtrato, QStringLiteral("ERRO"));
    return false;
  }
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.TamanhoFonte = 7;
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloPrincipal->setText(TituloExtrato(tipo));
  // The account line is skipped when no record was found for the account; the period line and the
  // balances are still set.
  if (dadosConta.Existe)
    g.TituloSecundario->setText(QStringLiteral("Conta:") + conta + QStringLiteral("  Número:") +
                                dadosConta.NumeroConta + QStringLiteral("  Banco:") + dadosConta.NomeBanco +
                                QStringLiteral("  Agência:") + dadosConta.Agencia);
  // The balance is labelled with the day before the start: a period from 01/03/2024 shows "Saldo
  // em: 29/02/2024".
  g.TituloTerciario->setText(QStringLiteral("Período de ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" até ") + fim.toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral("  Limite = ") + valorExtrato(dadosConta.Limite) +
                             QStringLiteral("  Saldo em: ") +
                             inicio.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" = ") +
                             valorExtrato(SaldoAnteriorExtrato));
  // Incremented before each use, so the columns are numbered from 1.
  int n = 0;
  if (p.MultiEmpresa.Text == QLatin1String("S"))
    for (const auto& c : kColunasVariasEmpresas)
      g.DefinirColuna(++n, QString::fromUtf8(c.Titulo), c.Largura, QString::fromLatin1(c.Campo), c.Alinhamento);
  else
    for (const auto& c : kColunasUmaEmpresa)
      g.DefinirColuna(++n, QString::fromUtf8(c.Titulo), c.Largura, QString::fromLatin1(c.Campo), c.Alinhamento);
  // The first two entries name a field to be totalled, Entrada and Saida, neither of which is a
  // printed column. The last two carry finished text and an empty field name. A limit of 500.00
  // with a final balance of -120.00 prints 380.00 as "Saldo com Limite".
  g.Somas = {{QStringLiteral("Total Entrada:"), 10, QStringLiteral("Entrada"), 85, 130},
             {QStringLiteral("Total Saídas:"), 230, QStringLiteral("Saida"), 300, 130},
             {QStringLiteral("Saldo com Limite: ") + valorExtrato(dadosConta.Limite + SaldoFinal), 435, {}, 0, 0},
             {QStringLiteral("Saldo: ") + valorExtrato(SaldoFinal), 617, {}, 0, 0}};
  SigaExtrato->setEnabled(true);
  // Reading the final balance left the query on its last row, so it goes back to the first one
  // before the list uses it.
  extrat.First();
  // A named local, so that it lives until the preview call below has returned.
  const TDadosDaLista lista(*g.PrGenerico01, extrat);
  PreImpressaoRelatorio(this, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
  return true;
}

// The window has no parent and no pointer to it is kept: WA_DeleteOnClose, set in the base
// constructor, frees it when it closes. The check comes first because GeraExtrato dereferences
// FormProceda at once. True means that the window was shown, not that a statement was made.
bool EntradaGeraExtrato(const QStringList&) {
  if (!FormProceda) return false;
  (new TExtratoBancario)->GeraExtrato();
  return true;
}
