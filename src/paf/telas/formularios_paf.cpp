/*
 * Five dialogs turn a period or a choice into a fiscal report, a text file or a call to a
 * generator module. The constructors place the controls in the inherited Grade and wire the Enter
 * button to the click handler, which does all the work. A handler leaves at once when FormProceda
 * is null, reads the dates where the form has them, gathers the rows, builds the lines and only
 * then prints or saves. An ErroBanco caught around a query is told to the operator, and nothing is
 * printed or saved. FormProceda is the state they share: connection, default company, decimals,
 * log and the MemoApoio buffer.
 */
#include "paf/telas/formularios_paf.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/menu_paf.h"
#include "nfe/regras/nfe_texto.h"
#include "paf/arquivo_paf.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Enter and Esc in the grid's last row, on the right.
void botoesFormularioPaf(QGridLayout* grade, int linha, QPushButton* siga, QPushButton* saida) {
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(siga);
  botoes->addWidget(saida);
  // The button row spans the four columns that a period row fills, so the buttons do not stretch
  // any single column.
  grade->addLayout(botoes, linha, 0, 1, 4);
}

// Used by the catch blocks below: the operator sees the apelido, a comma and the exception's own
// message.
void erroBancoPaf(const ErroBanco& e) { AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem); }

// Uses FormProceda without testing it, so it may be called only after a handler's own null check.
QString pastaProgramaPaf() { return QDir(FormProceda->PastaPrograma()).path(); }

}  // namespace

// ---------------------------------------------------------------------------
// DAVs issued

TMenuPafDavEmitidos::TMenuPafDavEmitidos(QWidget* parent)
    : TJanelaPaf(QStringLiteral("TMenuPafDavEmitidos"), QStringLiteral("Rel. Gerencial de DAV Emitidos"), parent) {
  // Row 0 already holds the title, so a form's own rows begin at 1.
  const TPeriodoPaf p = adicionarPeriodo(1, QStringLiteral("InicioPerDavEmitido"), QStringLiteral("FinalPerDavEmitido"));
  InicioPerDavEmitido = p.Inicio;
  FinalPerDavEmitido = p.Fim;
  CkDavArquivo = new QCheckBox(QStringLiteral("Arquivo"), this);
  CkDavArquivo->setObjectName(QStringLiteral("CkDavArquivo"));
  Grade->addWidget(CkDavArquivo, 2, 1);
  BtnGerarDavEmitidoSiga = botao(QStringLiteral("BtnGerarDavEmitidoSiga"), QStringLiteral("Enter"), QStringLiteral("siga"));
  BtnGerarDavEmitidoSaida = botao(QStringLiteral("BtnGerarDavEmitidoSaida"), QStringLiteral("Esc"), QStringLiteral("saida"));
  botoesFormularioPaf(Grade, 3, BtnGerarDavEmitidoSiga, BtnGerarDavEmitidoSaida);
  connect(BtnGerarDavEmitidoSiga, &QPushButton::clicked, this, [this] { BtnGerarDavEmitidoSigaClick(); });
  connect(BtnGerarDavEmitidoSaida, &QPushButton::clicked, this, &QDialog::close);
}

void TMenuPafDavEmitidos::BtnGerarDavEmitidoSigaClick() {
  if (!FormProceda) return;
  QDate inicio, fim;
  // The || stops at the first date refused, so the end date is not read when the start date fails,
  // and the click ends before MemoApoio is cleared.
  if (!LerDataPaf(InicioPerDavEmitido, QStringLiteral("a data Início"), inicio) ||
      !LerDataPaf(FinalPerDavEmitido, QStringLiteral("a data Fim"), fim))
    return;
  FormProceda->MemoApoio.clear();
  andamento(QStringLiteral("Aguarde ... "));
  if (CkDavArquivo->isChecked()) {
    // arquivo tells its own failures and returns nothing, so control goes on to the hide and close
    // below in either case. A database error in the report branch returns earlier and keeps the
    // form open.
    arquivo(inicio, fim);
  } else {
    QList<TDavRelatorioPaf> orcamentos, os;
    try {
      DavsRelatorioPaf(FormProceda->VarnelRede, inicio, fim, orcamentos, os);
    } catch (const ErroBanco& e) {
      lblAndamento->hide();
      erroBancoPaf(e);
      return;
    }
    // The report is printed even when both lists are empty; the message about no movement follows
    // it and does not replace it.
    ImprimirGerencialPaf(LinhasDavEmitidosPaf(orcamentos, os));
    if (orcamentos.isEmpty() && os.isEmpty())
      MostrarMensagem(QStringLiteral("Não Existe Movimento neste Periodo!!!"), QStringLiteral("Sucesso"),
                      QStringLiteral("OK"), 0, CorMensagem::Verde);
  }
  lblAndamento->hide();
  close();
}

// Builds the file from one D1 record for the issuer, a D2 for each DAV, a D3 for each item and a
// closing D9 with both counts. Two DAVs with five items in total make D9 receive 2 and 5.
// FormProceda must not be null here, which the click handler has already checked.
void TMenuPafDavEmitidos::arquivo(const QDate& inicio, const QDate& fim) {
  TFormProceda& p = *FormProceda;
  const TEmitentePaf emitente = EmitenteDoTerminalPaf();
  TDavsEmitidosPaf davs;
  try {
    davs = DavsEmitidosPaf(p.VarnelRede, inicio, fim, p.EmpresaPadrao.Text, VerificacaoDoTerminalPaf());
  } catch (const ErroBanco& e) {
    erroBancoPaf(e);
    return;
  }
  const TEcfArquivoPaf ecf = EcfDoTerminalPaf();
  QStringList linhas{RegistroD1(emitente)};
  // Text that is not a whole number gives 0 decimals, because toInt returns 0 when it cannot
  // convert.
  const int decimais = p.Decimais.Text.toInt();
  // The lambda appends to linhas by reference. When MontarLinhasPaf gives false the partly filled
  // list is dropped with the method, and no file is touched.
  if (!MontarLinhasPaf([&] {
        for (const TDavPaf& d : davs.Davs) linhas << RegistroD2(emitente, ecf, d);
        for (const TItemDavPaf& i : davs.Itens) linhas << RegistroD3(i, decimais);
        linhas << RegistroD9(emitente, int(davs.Davs.size()), int(davs.Itens.size()));
      }))
    return;
  // Written in the txt folder through a file beside it, so a failure leaves
  // no half file and nothing signed or announced.
  GravarArquivoPaf(QStringLiteral("ArqDavEmitidosPaf.txt"), linhas);
}

// ---------------------------------------------------------------------------
// Means of payment

TMenuPafMeiosPagamentos::TMenuPafMeiosPagamentos(QWidget* parent)
    : TJanelaPaf(QStringLiteral("TMenuPafMeiosPagamentos"), QStringLiteral("Rel. Ger. de Forma Pagamento"), parent) {
  const TPeriodoPaf p = adicionarPeriodo(1, QStringLiteral("InicioRelFormaPag"), QStringLiteral("FinalRelFormaPag"));
  InicioRelFormaPag = p.Inicio;
  FinalRelFormaPag = p.Fim;
  BtnPafFormaPagamentoSiga = botao(QStringLiteral("BtnPafFormaPagamentoSiga"), QStringLiteral("Enter"), QStringLiteral("siga"));
  BtnPafFormaPagamentoSaida = botao(QStringLiteral("BtnPafFormaPagamentoSaida"), QStringLiteral("Esc"), QStringLiteral("saida"));
  botoesFormularioPaf(Grade, 2, BtnPafFormaPagamentoSiga, BtnPafFormaPagamentoSaida);
  connect(BtnPafFormaPagamentoSiga, &QPushButton::clicked, this, [this] { BtnPafFormaPagamentoSigaClick(); });
  connect(BtnPafFormaPagamentoSaida, &QPushButton::clicked, this, &QDialog::close);
}

// Works in the same order as the DAV report, but has no file option. An empty list of sums is
// still sent to the printer, without a message, and a database error leaves the form open with its
// dates.
void TMenuPafMeiosPagamentos::BtnPafFormaPagamentoSigaClick() {
  if (!FormProceda) return;
  QDate inicio, fim;
  if (!LerDataPaf(InicioRelFormaPag, QStringLiteral("a data Início"), inicio) ||
      !LerDataPaf(FinalRelFormaPag, QStringLiteral("a data Fim"), fim))
    return;
  FormProceda->MemoApoio.clear();
  andamento(QStringLiteral("Aguarde ... "));
  QList<TPagamentoPaf> somas;
  try {
    // All the arguments are evaluated inside the try, so an ErroBanco raised while the company
    // filter is worked out would be caught here too.
    somas = PagamentosPaf(FormProceda->VarnelRede, inicio, fim, EmpresaDoFiltroPaf());
  } catch (const ErroBanco& e) {
    lblAndamento->hide();
    erroBancoPaf(e);
    return;
  }
  ImprimirGerencialPaf(LinhasMeiosPagamentoPaf(somas));
  lblAndamento->hide();
  close();
}

// ---------------------------------------------------------------------------
// Sales of the period

TMenuPafVendasDoPeriodo::TMenuPafVendasDoPeriodo(QWidget* parent)
    : TJanelaPaf(QStringLiteral("TMenuPafVendasDoPeriodo"), QStringLiteral("Vendas do Período"), parent) {
  Grade->addWidget(new QLabel(QStringLiteral("Convênio 57/95"), this), 1, 0, 1, 4);
  const TPeriodoPaf sintegra = adicionarPeriodo(2, QStringLiteral("InicioVdSintegra"), QStringLiteral("FimVdSintegra"));
  BtnVendasPeriodoSiga = botao(QStringLiteral("BtnVendasPeriodoSiga"), QStringLiteral("Enter"), QStringLiteral("siga"));
  // Column 4 lies to the right of the four that a period row fills, which gives each of the two
  // periods its own Enter button on its own row.
  Grade->addWidget(BtnVendasPeriodoSiga, 2, 4);
  Grade->addWidget(new QLabel(QStringLiteral("Ato Cotepe 09/08"), this), 3, 0, 1, 4);
  // The second period names its labels itself because the first has already taken the default
  // names LbInicioData and LbFimData; a search by object name would otherwise match two labels.
  const TPeriodoPaf sped = adicionarPeriodo(4, QStringLiteral("iniciospedfiscal"), QStringLiteral("FimSpedFiscal"),
                                            QStringLiteral("LbInicioRedu"), QStringLiteral("LbFimRedu"));
  btnspeedfiscal = botao(QStringLiteral("btnspeedfiscal"), QStringLiteral("Enter"), QStringLiteral("siga"));
  Grade->addWidget(btnspeedfiscal, 4, 4);
  InicioVdSintegra = sintegra.Inicio;
  FimVdSintegra = sintegra.Fim;
  iniciospedfiscal = sped.Inicio;
  FimSpedFiscal = sped.Fim;
  BtnVendasPeriodoSaida = botao(QStringLiteral("BtnVendasPeriodoSaida"), QStringLiteral("Esc"), QStringLiteral("saida"));
  Grade->addWidget(BtnVendasPeriodoSaida, 5, 4);
  connect(BtnVendasPeriodoSiga, &QPushButton::clicked, this, [this] { BtnVendasPeriodoSigaClick(); });
  connect(btnspeedfiscal, &QPushButton::clicked, this, [this] { btnspeedfiscalClick(); });
  connect(BtnVendasPeriodoSaida, &QPushButton::clicked, this, &QDialog::close);
  // Both handlers call Relogio without testing it, and calling an empty std::function throws, so
  // whoever replaces it must put a callable in its place.
  Relogio = [] { return QDateTime::currentDateTime(); };
}

// With laudo "ABC" and a clock at 5 March 2024, 14:07:09, the name is "ABC20240305140709.txt". The
// name is precise to the second, so two calls within one second give the same name.
QString TMenuPafVendasDoPeriodo::NomeArquivo(const QString& laudo, const QDateTime& agora) {
  return laudo + agora.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".txt");
}

// Leaves the progress text showing when it returns true, so the caller has to hide it on each of
// its own exits. On a refused date it hides the text itself, and de and ate must not be used.
bool TMenuPafVendasDoPeriodo::periodo(QLineEdit* inicio, QLineEdit* fim, QDate& de, QDate& ate) {
  andamento(QStringLiteral("Aguarde ... "));
  if (LerDataPaf(inicio, QStringLiteral("a data Início da Venda do Periodo"), de) &&
      LerDataPaf(fim, QStringLiteral("a data Fim da Venda do Periodo"), ate))
    return true;
  lblAndamento->hide();
  return false;
}

// The callers do not look at what the generator module returns, so the presence of the file in the
// txt folder is the test of its success. A missing file and a failed signature each have their own
// message here; success is silent, and the caller announces it.
bool TMenuPafVendasDoPeriodo::assinarGerado(const QString& nome) {
  const QString pasta = PastaTxtPaf();
  if (!ExisteArquivo(pasta + nome)) {
    AvisarPaf(QStringLiteral("Arquivo não pode ser gerado !!!"));
    return false;
  }
  if (AssinarArquivoPaf(pasta, nome)) return true;
  InformarFalhaAssinaturaPaf(nome);
  return false;
}

void TMenuPafVendasDoPeriodo::BtnVendasPeriodoSigaClick() {
  if (!FormProceda) return;
  QDate de, ate;
  if (!periodo(InicioVdSintegra, FimVdSintegra, de, ate)) return;
  const QString inicio = de.toString(QStringLiteral("dd/MM/yyyy")), fim = ate.toString(QStringLiteral("dd/MM/yyyy"));
  if (!PerguntarPaf(QStringLiteral(", Deseja Realmente Emitir Vendas do Periodo, convênio 57/95 ?"))) {
    lblAndamento->hide();
    return;
  }
  // Logged after the confirmation and before the generation: a refused question leaves no entry,
  // while a generation that fails still has one.
  FormProceda->RegistraLog(QStringLiteral("Vendas do Periodo"), QStringLiteral("Vendas do Periodo, Sintegra por data de ") +
                                                                    inicio + QStringLiteral(" até ") + fim +
                                                                    QLatin1Char(' ') + NumeroFabricacaoEcf);
  // The clock is read once and the name kept, because generating, checking, signing and announcing
  // must all use the same file. A second reading could fall in the next second and name another
  // one.
  const QString nome = NomeArquivo(ConfiguracaoEcf().LaudoPaf, Relogio());
  // The inventory date is the period's end.
  ChamarModuloPaf(QStringLiteral("TFrmRelSintegraAtual.GerarSintegra"),
                  {inicio, fim, fim, FormProceda->EmpresaPadrao.Text, nome});
  // Told once signed: the file is whole then.
  if (assinarGerado(nome)) InformarArquivoPaf(nome, QStringLiteral("Gerado no Diretório"));
  lblAndamento->hide();
}

// Follows the Sintegra handler's steps with its own pair of dates. A refused question skips the
// whole block and reaches the hide at the end, so the form stays open for another try.
void TMenuPafVendasDoPeriodo::btnspeedfiscalClick() {
  if (!FormProceda) return;
  QDate de, ate;
  if (!periodo(iniciospedfiscal, FimSpedFiscal, de, ate)) return;
  const QString inicio = de.toString(QStringLiteral("dd/MM/yyyy")), fim = ate.toString(QStringLiteral("dd/MM/yyyy"));
  if (PerguntarPaf(QStringLiteral(", deseja realmente emitir vendas do período, ato cotepe 09/08 ?"))) {
    FormProceda->RegistraLog(QStringLiteral("Vendas do Periodo"),
                             QStringLiteral("Vendas do Periodo, SpeedFiscal por data de ") + inicio +
                                 QStringLiteral(" até ") + fim + QLatin1Char(' ') + NumeroFabricacaoEcf);
    const QString nome = NomeArquivo(ConfiguracaoEcf().LaudoPaf, Relogio());
    // The SPED entry takes the name, the inventory flag (block H), the
    // inventory date (the period's end), the end and the start.
    ChamarModuloPaf(QStringLiteral("TFrmSpedFiscal.GerarSpedPaf"), {nome, QStringLiteral("S"), fim, fim, inicio});
    FormProceda->Aviso(QStringLiteral("Assinando arquivo"));
    const bool assinado = assinarGerado(nome);
    // Comes before the result is tested, so the signing notice is ended after a failed signature
    // as well as after a good one.
    FormProceda->Aviso(QString());
    if (assinado) {
      InformarArquivoPaf(nome, QStringLiteral("Gerado no Diretório"));
      // Only a signed file closes the form; a missing or unsigned one leaves it open with the
      // dates still typed.
      close();
    }
  }
  lblAndamento->hide();
}

// ---------------------------------------------------------------------------
// Pump meters

TMenuPafEncerrantes::TMenuPafEncerrantes(QWidget* parent)
    : TJanelaPaf(QStringLiteral("TMenuPafEncerrantes"), QStringLiteral("Controle de Encerrantas"), parent) {
  rbImpressao = new QRadioButton(QStringLiteral("Impressão do Encerrante"), this);
  rbImpressao->setObjectName(QStringLiteral("rbImpressao"));
  rbArquivo = new QRadioButton(QStringLiteral("Gravar em Arquivo do Encerrante"), this);
  rbArquivo->setObjectName(QStringLiteral("rbArquivo"));
  // Radio buttons with the same parent exclude each other, so one is always checked from here on
  // and the click handler needs to test only rbImpressao.
  rbImpressao->setChecked(true);
  Grade->addWidget(rbImpressao, 1, 0, 1, 4);
  Grade->addWidget(rbArquivo, 2, 0, 1, 4);
  btEncerranteSiga = botao(QStringLiteral("btEncerranteSiga"), QStringLiteral("Enter"), QStringLiteral("siga"));
  btEncerranteSaida = botao(QStringLiteral("btEncerranteSaida"), QStringLiteral("Esc"), QStringLiteral("saida"));
  botoesFormularioPaf(Grade, 3, btEncerranteSiga, btEncerranteSaida);
  connect(btEncerranteSiga, &QPushButton::clicked, this, [this] { btEncerranteSigaClick(); });
  connect(btEncerranteSaida, &QPushButton::clicked, this, &QDialog::close);
}

// The report branch loads the whole list of bicos and prints it. The file branch instead streams
// its rows into linhas and saves them at the end. Neither closes the form.
void TMenuPafEncerrantes::btEncerranteSigaClick() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  if (rbImpressao->isChecked()) {
    lblAndamento->show();
    if (!PerguntarPaf(QStringLiteral(", Deseja Emitir Relatório de Encerrante ?"))) return;
    p.MemoApoio.clear();
    QList<TBicoPaf> bicos;
    try {
      bicos = BicosPaf(p.VarnelRede);
    } catch (const ErroBanco& e) {
      lblAndamento->hide();
      erroBancoPaf(e);
      return;
    }
    andamento(QStringLiteral("Aguarde [") + QString::number(bicos.size()) + QLatin1Char(']'));
    lblAndamento->hide();
    ImprimirGerencialPaf(LinhasEncerrantesPaf(bicos));
    return;
  }
  p.MemoApoio.clear();
  p.Aviso(QStringLiteral("Gerando arquivo Aguarde"));
  const TEmitentePaf emitente = EmitenteDoTerminalPaf();
  // The check answers true for an intact table, hence the negation. An altered table does not stop
  // the file: the flag is passed to the header record and the work goes on.
  const bool tabelaAlterada = !p.VerificarIntegridadePaf(QStringLiteral("moviment"), QString(), QString());
  const QString empresa = EmpresaDoFiltroPaf();
  const TVerificacaoPaf verificacao = VerificacaoDoTerminalPaf();
  QStringList linhas{CabecalhoPaf(QLatin1Char('C'), emitente, tabelaAlterada)};
  // The query runs inside the lambda here, not before it as in the other forms, so the catch for
  // ErroBanco has to enclose MontarLinhasPaf as well.
  try {
    // Each fuelling's record made as its row arrives.
    const bool montado = MontarLinhasPaf([&] {
      const int abastecimentos = AbastecimentosPaf(p.VarnelRede, empresa, verificacao,
                                                   [&](const TAbastecimentoPaf& a) { linhas << RegistroC2(emitente, a); });
      // The footer needs the count that AbastecimentosPaf returns, which is known only after the
      // last row, so it is appended after the query and inside the same lambda.
      linhas << RodapePaf(QLatin1Char('C'), emitente, abastecimentos);
    });
    // Ends the notice for both results of MontarLinhasPaf; the catch does the same for a database
    // error, so no way out leaves it showing.
    p.Aviso(QString());
    if (!montado) return;
  } catch (const ErroBanco& e) {
    p.Aviso(QString());
    erroBancoPaf(e);
    return;
  }
  // Reached only with header, rows and footer all in place; the earlier returns keep a partial
  // list from being saved.
  GravarArquivoPaf(QStringLiteral("Encerrante.txt"), linhas);
}

// ---------------------------------------------------------------------------
// Pump maintenance

TMenuPafManutencaoBombaCombust::TMenuPafManutencaoBombaCombust(QWidget* parent)
    : TJanelaPaf(QStringLiteral("TMenuPafManutencaoBombaCombust"), QStringLiteral("Rel.Manutenção de Bomba Combustivél"),
                 parent) {
  const TPeriodoPaf p = adicionarPeriodo(1, QStringLiteral("InicioManutBomba"), QStringLiteral("FinalManutBomba"));
  InicioManutBomba = p.Inicio;
  FinalManutBomba = p.Fim;
  BtnGerar = botao(QStringLiteral("BtnGerar"), QStringLiteral("Enter"), QStringLiteral("siga"));
  BtnSaida = botao(QStringLiteral("BtnSaida"), QStringLiteral("Esc"), QStringLiteral("saida"));
  botoesFormularioPaf(Grade, 2, BtnGerar, BtnSaida);
  connect(BtnGerar, &QPushButton::clicked, this, [this] { BtnGerarClick(); });
  connect(BtnSaida, &QPushButton::clicked, this, &QDialog::close);
}

// The query finishes before the first line is built, so a database error ends the click with no
// list begun and the form still open.
void TMenuPafManutencaoBombaCombust::BtnGerarClick() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  QDate inicio, fim;
  if (!LerDataPaf(InicioManutBomba, QStringLiteral("a data Início"), inicio) ||
      !LerDataPaf(FinalManutBomba, QStringLiteral("a data Fim"), fim))
    return;
  const QString empresa = EmpresaDoFiltroPaf();
  // The company is part of the name but the period is not: company "02" gives
  // "ManutencaoBombaCombust02.txt" for whatever dates are typed, so a later run for that company
  // aims at the same file.
  const QString nome = QStringLiteral("ManutencaoBombaCombust") + empresa + QStringLiteral(".txt");
  const TEmitentePaf emitente = EmitenteDoTerminalPaf();
  QList<TIntervencaoPaf> intervencoes;
  try {
    intervencoes = IntervencoesPaf(p.VarnelRede, inicio, fim, empresa);
  } catch (const ErroBanco& e) {
    erroBancoPaf(e);
    return;
  }
  QStringList linhas{CabecalhoPaf(QLatin1Char('B'), emitente, false)};
  // The footer counts only the interventions, not the header or itself: four of them give 4. With
  // none, the file is still made, from the header and a footer with 0.
  if (!MontarLinhasPaf([&] {
        for (const TIntervencaoPaf& i : intervencoes) linhas << RegistroB2(emitente, i);
        linhas << RodapePaf(QLatin1Char('B'), emitente, int(intervencoes.size()));
      }))
    return;
  // The message carries the full path, and the form closes only when GravarArquivoPaf gives true,
  // so after a failure the operator can press Enter again.
  if (GravarArquivoPaf(nome, linhas,
                       QStringLiteral("Arquivo Gerado (") + pastaProgramaPaf() + QStringLiteral("/txt/") + nome +
                           QStringLiteral(") !")))
    close();
}
