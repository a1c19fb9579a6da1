/*
 * Builds a grid of picture buttons from a table, hides those the user's rights, the printer model
 * or the edition rule out, and turns clicks and keys into calls to other windows. The constructor
 * creates the buttons, then sets their visibility, then draws their pictures, since the later
 * steps look the buttons up by name. Most clicks and several function keys meet in Clicar, which
 * reaches other modules by a text entry through Vizinhos() or builds a window of its own on the
 * stack. The Tag property of each button records whether its highlighted picture is showing, and
 * the mouse handling depends on it. At the end, the hooks of the sale screens are set to open
 * these windows.
 */
#include "pos/telas/caixa_geral_utilitario.h"

#include "platform/arquivos.h"
#include "platform/impressora_sistema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QToolButton>

#include "fiscal_printer/catalogo_ecf.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_balcao.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/telas/cx_geral_cartao_banese.h"
#include "pos/telas/cx_trocar_produto.h"
#include "pos/telas/vidracaria.h"
#include "pos/telas/cx_geral_estorna_venda.h"
#include "pos/telas/cx_reimprimir_venda.h"
#include "shared/carimbo_fiscal.h"
#include "shared/janelas_comum.h"
#include <cstring>

#include "shared/carga_replicacao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

// One row of the button table. Linha and Coluna count from 1, Figura is the middle part of a
// picture name, and Nome is the key by which the rest of the code finds the button, so a renamed
// row must be renamed in every lookup too.
struct BotaoUtilitario {
  const char* Nome;
  const char* Dica;
  const char* Legenda;
  int Linha, Coluna;
  const char* Figura;
};

// The 5 x 5 grid of the window; empty cells stay empty.
const BotaoUtilitario kBotoesUtilitario[] = {
    {"BtSangria", "Gerar relatório de movimento", "Relatório", 1, 1, "RelMovimento"},
    {"BtMenuCargaServidor", "Carga de dados servidor remoto - replicação", "&Carga", 1, 2, "CargaDados"},
    {"BtFuncoesImpressoraFiscal", "Funcoes especiais Impressora Fiscal", "Funções ECF", 1, 3,
     "FuncoesImpressoraFiscal"},
    {"BtFtp", "Enviar / Receber dados via Ftp Internet", "F&tp", 1, 4, "Ftp"},
    {"BtSair", "Saída", "Saída", 1, 5, "Sair"},
    {"BtCaixaRetirada", "Retirada de dinheiro no caixa", "Retirada", 2, 1, "CaixaRetirada"},
    {"BtCaixaEntrada", "Entrada de dinheiro no caixa", "Entrada", 2, 2, "CaixaEntrada"},
    {"BtCalcular", "Calculadora", "Calculadora", 2, 3, "Calcular"},
    {"BtFitaDetalhe", "Capturar fita detalhe imp fiscal", "Fita &Detalhe", 2, 5, "FitaDetalhe"},
    {"BtSintegra60", "Capturar dados da Impressora fiscal para o Sintegra 60A", "Sintegra &60", 3, 1, "Sintegra60"},
    {"BtNotaFiscalPaulista", "Gerar arquivo nota fiscal paulista", "NF &Paulista", 3, 2, "NotaFiscalPaulista"},
    {"BtFechamentoOperadora", "Fechamento de caixa pelo(a) usuário(a)", "Fechamento", 3, 4, "FechamentoOperadora"},
    {"BtTabelaImpressora", "Tabela de Impressora Fiscal", "&Impressoras", 3, 5, "ImpresssoraFiscal"},
    {"BtReimprimirVenda", "Reimprimir venda", "Reimprimir", 4, 1, "ReimprimirVenda"},
    {"BtNotaFiscal", "Emissão de Nota Fiscal", "Nota Fiscal", 4, 2, "NotaFiscal"},
    {"BtFechamentoSupervisor", "Conferência de caixa supervisor(a)", "Conferência", 4, 3, "FechamentoSupervisor"},
    {"BtEditarMovimento", "Movimento de Vendas", "Movimento", 4, 5, "EditarMovimento"},
    {"BtEditarCaixa", "Editar arquivo de movimento de caixa", "Editar Cai&xa", 5, 1, "EditarCaixa"},
    {"BtCartaoBanese", "Transações cartão Banese", "&Banese", 5, 2, "CartaoBanese"},
    {"BtExcluirVenda", "Excluir operação", "Excl&uir", 5, 4, "ExcluirVenda"},
    {"BtEstorno", "Estornar Produtos", "E&stornar", 5, 5, "Estorno"},
};

// The buttons a function key of the window presses: the key stands in the
// caption and the hint, so the cashier sees it. Every other button is
// pressed by Alt and the letter underlined in its caption.
const std::pair<const char*, const char*> kTeclasUtilitario[] = {
    {"BtSangria", "F2"},          {"BtCaixaRetirada", "F3"},        {"BtCaixaEntrada", "F4"},
    {"BtFechamentoOperadora", "F5"}, {"BtCalcular", "F6"},          {"BtFechamentoSupervisor", "F7"},
    {"BtReimprimirVenda", "F8"},  {"BtEditarMovimento", "F9"},      {"BtNotaFiscal", "F10"},
    {"BtFuncoesImpressoraFiscal", "F12"}, {"BtSair", "Esc"}};

// Searches the key table by the button's name. An empty answer means the button has no function
// key, and the constructor then falls back on the letter in the caption.
QString teclaDoBotao(const char* nome) {
  for (const auto& [botao, tecla] : kTeclasUtilitario)
    if (std::strcmp(botao, nome) == 0) return QString::fromLatin1(tecla);
  return QString();
}

// The hint's key of a button pressed by Alt and its caption's letter.
QString mnemonicoDoBotao(const QString& legenda) {
  // For "F&tp" the mark stands at 1 and the next letter gives "Alt+T". A caption with no mark, or
  // with the mark as its last character, gives an empty string, so the position after it is never
  // read past the end.
  const int i = int(legenda.indexOf(QLatin1Char('&')));
  return i >= 0 && i + 1 < legenda.size() ? QStringLiteral("Alt+") + legenda.at(i + 1).toUpper() : QString();
}

// The printer models whose day totals feed the Sintegra type-60 records.
bool sintegra60Utilitario(const QString& modelo) {
  // Built once, at the first call. The comparison is exact, case and spaces included, so a model
  // must be spelled here just as ImpressoraFiscal holds it; the Sweda models are recognised by
  // ModeloSweda instead of being listed.
  static const QStringList modelos = {
      "Yanco 8000", "Bematech - MP25-FI 2", "Daruma FS345", "Daruma FS600", "Daruma FS700", "Bematech - MP20-FI 2",
      "Bematech - MP3000 TH FI", "Bematech - MP2000 TH FI", "Bematech - MP2100 TH FI", "Bematech - MP6000 TH FI",
      "Bematech - MP4000 TH FI", "Elgin FIT", "Elgin K", "Urano FIT", "Epson TM-T81FII"};
  return modelos.contains(modelo) || ModeloSweda(modelo);
}

// Puts the picture name together from the figure and the state: "Ftp" with 0 asks for
// "ImUtilFtp0", the picture at rest, and with 1 for "ImUtilFtp1", the one under the pointer.
// Without the picture hook the result is a null pixmap and the button shows its caption alone.
QPixmap figuraUtilitario(const char* figura, int estado) {
  if (!Vizinhos().Botoes) return {};
  return Vizinhos().Botoes(QStringLiteral("ImUtil") + QString::fromLatin1(figura) + QString::number(estado));
}

// The hook is tested before it is called because calling an empty std::function throws. False
// therefore also stands for a hook that was not set.
bool chamarUtilitario(const QString& entrada, const QStringList& argumentos = {}) {
  return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
}

}  // namespace

TCaixaGeralUtilitario::TCaixaGeralUtilitario(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("CaixaGeralUtilitario"), QStringLiteral("  Ferramentas uteis"),
                        QStringLiteral("Ferramentas úteis"), parent) {
  // FormProceda is tested at each call and not once here; while it is null both functions answer
  // false.
  TestarServidor = [](const QString& host) { return FormProceda && FormProceda->TestarServidorReplicacao(host); };
  CargaDadosServidor = [] { return FormProceda && FormProceda->CargaDadosServidor(QString()); };
  PnUtil = new QWidget(this);
  PnUtil->setObjectName(QStringLiteral("PnUtil"));
  // Qt sends move events with no mouse button pressed only to widgets that track the mouse. The
  // highlight in eventFilter needs them from the panel as well as from the buttons, to notice the
  // pointer leaving a button for the space between.
  PnUtil->setMouseTracking(true);
  PnUtil->installEventFilter(this);
  QFont fonte(QStringLiteral("Comic Sans MS"));
  fonte.setBold(true);
  PnUtil->setFont(fonte);
  auto* grade = new QGridLayout(PnUtil);
  // The minimum sizes keep the room of cells without a button, such as row 2, column 4, and of
  // buttons hidden later, so the others do not move.
  for (int i = 0; i < 5; ++i) {
    grade->setColumnMinimumWidth(i, 96);
    grade->setRowMinimumHeight(i, 92);
  }
  for (const BotaoUtilitario& b : kBotoesUtilitario) {
    auto* botao = new QToolButton(PnUtil);
    const QString nome = QString::fromLatin1(b.Nome);
    botao->setObjectName(nome);
    const QString tecla = teclaDoBotao(b.Nome);
    const QString legenda = QString::fromUtf8(b.Legenda);
    // The function key comes first and the caption's letter is the fallback. BtSangria gets the
    // caption "F2 Relatório" and a hint ending in "(F2)"; BtFtp keeps its caption and its hint
    // ends in "(Alt+T)".
    const QString dica = tecla.isEmpty() ? mnemonicoDoBotao(legenda) : tecla;
    botao->setToolTip(QString::fromUtf8(b.Dica) + (dica.isEmpty() ? QString() : QStringLiteral(" (") + dica + ')'));
    botao->setText((tecla.isEmpty() ? QString() : tecla + QLatin1Char(' ')) + legenda);
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setIconSize(QSize(48, 48));
    botao->setFixedSize(88, 80);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setAutoRaise(true);
    botao->setMouseTracking(true);
    // Tag is 0 at rest and 1 while highlighted. Figura is kept on the button so that its picture
    // can be rebuilt without going back to the table.
    botao->setProperty("Tag", 0);
    botao->setProperty("Figura", QString::fromLatin1(b.Figura));
    botao->installEventFilter(this);
    // The table counts from 1 and the layout from 0, so BtSair at 1, 5 goes to cell 0, 4.
    grade->addWidget(botao, b.Linha - 1, b.Coluna - 1);
    m_botoes.insert(nome, botao);
    // The map sorts its keys by name, so the order of the grid is kept in a list of its own for
    // Visiveis.
    m_ordem << nome;
    // The name is captured by value because the loop's copy is gone by the time a click arrives.
    connect(botao, &QToolButton::clicked, this, [this, nome] { Clicar(nome); });
  }
  Corpo->addWidget(PnUtil);
  if (Variaveis) {
    QPalette p = PnUtil->palette();
    p.setColor(QPalette::WindowText, Variaveis->CorLetraDegradee.FontColor);
    p.setColor(QPalette::ButtonText, Variaveis->CorLetraDegradee.FontColor);
    PnUtil->setPalette(p);
  }
  aplicarVisibilidade();
  // With no button to spare and the second argument true, every button is drawn at rest, whatever
  // its Tag.
  resetaBotao(nullptr, true);
}

// Sets the buttons that depend on a right, a setting, the user type or the printer; those not
// named here, such as BtSair and BtFtp, stay visible. Each name must exist in the map, since the
// looked-up pointer is used without a test.
void TCaixaGeralUtilitario::aplicarVisibilidade() {
  TFormProceda& p = AtalhosHub::hub();
  const auto direito = [&p](const char* d) { return p.TemDireito(QString::fromLatin1(d)); };
  const auto mostrar = [this](const char* nome, bool sim) { m_botoes.value(QString::fromLatin1(nome))->setVisible(sim); };
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  mostrar("BtSintegra60", sintegra60Utilitario(ImpressoraFiscal));
  mostrar("BtSangria", p.EhConfigLocal(QStringLiteral("GerarRelatorio")));
  mostrar("BtExcluirVenda", direito("CaixaExcluir"));
  mostrar("BtEditarCaixa", direito("caixaeditacaixa"));
  mostrar("BtMenuCargaServidor", direito("replicacaocargadados"));
  mostrar("BtFechamentoSupervisor", p.TipoUsuario.Text == QLatin1String("SUPERVISOR"));
  mostrar("BtCaixaRetirada", direito("caixaexefetivasangria"));
  mostrar("BtCaixaEntrada", direito("caixaexefetivasuprimento"));
  mostrar("BtNotaFiscalPaulista", p.OpcaoAtiva(QStringLiteral("notafiscalpaulista")));
  mostrar("BtNotaFiscal", direito("MovimentoVer"));
  mostrar("BtEditarMovimento", direito("MovimentoVer"));
  // This has to come after the rules above because it overrides some of them: in the PAF edition
  // BtExcluirVenda disappears even for a user with the CaixaExcluir right. The fiscal printer
  // functions are shown in that edition only.
  if (!paf) {
    mostrar("BtFuncoesImpressoraFiscal", false);
    mostrar("BtEstorno", direito("CaixaEstornar"));
  } else {
    mostrar("BtEstorno", false);
    mostrar("BtReimprimirVenda", false);
    mostrar("BtExcluirVenda", false);
  }
}

void TCaixaGeralUtilitario::Executar() {
  TFormProceda& p = AtalhosHub::hub();
  if (Variaveis && Variaveis->SistemaAtivo == QLatin1String("Melvora")) {
    // These three are hidden here whatever the rights allowed in the constructor, so a window that
    // was built but not yet executed may still list them in Visiveis.
    for (const char* nome : {"BtEstorno", "BtExcluirVenda", "BtReimprimirVenda"})
      m_botoes.value(QString::fromLatin1(nome))->hide();
    // Disabled and not hidden: the button keeps the visibility given by its other right, but
    // Clicar refuses it.
    m_botoes.value(QStringLiteral("BtEditarCaixa"))->setEnabled(p.TemDireito(QStringLiteral("MelvoraEditarCaixa")));
  }
  MostrarModal();
}

// isHidden tells only whether the button itself was hidden, unlike isVisible, which is also false
// while the window is not on the screen. The list is therefore right before the window is shown.
QStringList TCaixaGeralUtilitario::Visiveis() const {
  QStringList r;
  for (const QString& nome : m_ordem)
    if (!m_botoes.value(nome)->isHidden()) r << nome;
  return r;
}

void TCaixaGeralUtilitario::porCima(const std::function<void()>& abrir) {
  // The window opened from here opens over this one, which stays as it is:
  // hidden, it would leave that window over an owner the window system no
  // longer shows (and so never paints), and hiding a modal window ends its
  // own modal loop, leaving the register's keys to nobody.
  abrir();
  // Its keys back once the other window is gone.
  RetomarTeclas(this);
}

void TCaixaGeralUtilitario::relatorio() {
  porCima([] { chamarUtilitario(QStringLiteral("TCaixaGeralRelatorio.executar")); });
}

void TCaixaGeralUtilitario::calculadora() {
  if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("M"));
}

void TCaixaGeralUtilitario::funcoesFiscais() { chamarUtilitario(QStringLiteral("TGrImpFiscal.EditarFuncoesFiscais")); }

// Clicks and the keys handled through the table arrive here. The first branches return on their
// own; the remaining names go through porCima, which takes the keys back afterwards.
void TCaixaGeralUtilitario::Clicar(const QString& nome) {
  QToolButton* b = m_botoes.value(nome);
  // The mouse cannot press a hidden or disabled button, but a key can ask for one: F3 for a user
  // without the right to withdraw cash ends here.
  if (!b || b->isHidden() || !b->isEnabled()) return;
  if (nome == QLatin1String("BtSangria")) return relatorio();
  if (nome == QLatin1String("BtMenuCargaServidor")) return BtMenuCargaServidorClick();
  if (nome == QLatin1String("BtFuncoesImpressoraFiscal")) return funcoesFiscais();
  if (nome == QLatin1String("BtFtp")) return BtFtpClick();
  if (nome == QLatin1String("BtSair")) {
    // Ends the modal loop started by Executar, and with it the window.
    accept();
    return;
  }
  if (nome == QLatin1String("BtCalcular")) return calculadora();
  if (nome == QLatin1String("BtSintegra60")) {
    chamarUtilitario(QStringLiteral("TGrImpFiscal.Sintegra60Click"));
    return;
  }
  if (nome == QLatin1String("BtExcluirVenda")) return;  // no action of its own
  if (nome == QLatin1String("BtEditarMovimento")) {
    // The movement window opens over this one, modal to it, and comes back
    // here once left: this one stays where it is, on the screen.
    chamarUtilitario(QStringLiteral("TEstoqueSaida.ShowModal"));
    return;
  }
  // The release is asked for before anything opens, and a refusal leaves this window as it was.
  // Other names skip the request because the comparison fails first.
  if (nome == QLatin1String("BtReimprimirVenda") &&
      !PedirLiberacao(QStringLiteral("Reimpressão Venda"), QStringLiteral("CaixaLiberaReimpressao"),
                      QStringLiteral("Reimpressão Venda"), false, CorSolidaManutencao(), 0, QString()))
    return;
  // Capturing the name by reference is sound because porCima runs the function before it returns;
  // a version that ran it later would need a copy.
  porCima([this, &nome] {
    if (nome == QLatin1String("BtCaixaRetirada")) chamarUtilitario(QStringLiteral("TCaixaGeralSaidaDinheiro.Executar"));
    else if (nome == QLatin1String("BtCaixaEntrada"))
      chamarUtilitario(QStringLiteral("TCaixaGeralEntradaDinheiro.Executar"));
    else if (nome == QLatin1String("BtFitaDetalhe"))
      chamarUtilitario(QStringLiteral("TCaixaGeralCapturarFitaDetalhe.Executar"));
    else if (nome == QLatin1String("BtNotaFiscalPaulista"))
      chamarUtilitario(QStringLiteral("TCaixaGeralNotaPaulistaCat52.executar"));
    else if (nome == QLatin1String("BtFechamentoOperadora"))
      chamarUtilitario(QStringLiteral("TCxFechaCaixaOperador.executar"));
    else if (nome == QLatin1String("BtTabelaImpressora"))
      chamarUtilitario(QStringLiteral("TTabelasAdmin.EditarImpFiscal"), {QStringLiteral("M")});
    else if (nome == QLatin1String("BtFechamentoSupervisor"))
      chamarUtilitario(QStringLiteral("TCxFechaCaixaSupervidor.EditarCaixaGerente"), {QStringLiteral("Show")});
    else if (nome == QLatin1String("BtEditarCaixa"))
      chamarUtilitario(QStringLiteral("TApuracaoCaixa.EditarCaixa"), {QStringLiteral("Caixa")});
    else if (nome == QLatin1String("BtReimprimirVenda")) {
      // The windows built in these branches live on the stack, so each is destroyed before porCima
      // takes the keys back.
      TCxReimprimirVenda janela(this);
      janela.Executar();
    } else if (nome == QLatin1String("BtNotaFiscal")) {
      TCxNotaFiscal janela(this);
      janela.Executar();
    } else if (nome == QLatin1String("BtCartaoBanese")) {
      TCxGeralCartaoBaneseFrm janela(this);
      janela.executar();
    } else if (nome == QLatin1String("BtEstorno")) {
      TCxGeralEstornaVendaFrm janela(this);
      janela.ExecutarEstorno();
    }
  });
}

// Clears old success marks, runs the exchange program and then judges the result by whether a new
// mark is there. The order matters: a mark left by an earlier exchange would pass for success in
// the last test.
void TCaixaGeralUtilitario::BtFtpClick() {
  TFormProceda& p = AtalhosHub::hub();
  const QString pasta = p.PastaPrograma();
  // The name is looked for without regard to case, and an empty answer means that nothing was
  // found.
  if (ArquivoSemCaixa(pasta, QStringLiteral("ondara")).isEmpty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o programa de transferência de dados [ondara] não foi "
                                                           "encontrado, instale-o na pasta do sistema [") +
                        pasta + QStringLiteral("] !!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  // The buttons stay hidden after the exchange: only Esc is left.
  PnUtil->hide();
  QApplication::restoreOverrideCursor();
  // The mark of a received package ("Sucesso.db"), whatever its case.
  const QString recebido = pasta + QStringLiteral("/internet/recebido");
  for (const QString& pastaMarca : {pasta + QStringLiteral("/internet/enviar"), recebido})
    while (true) {
      // The search repeats because a file system that tells case apart can hold both "Sucesso.db"
      // and "SUCESSO.DB". It stops when none is left, or when a removal fails, which would
      // otherwise find the same file for ever.
      const QString marca = ArquivoSemCaixa(pastaMarca, QStringLiteral("sucesso.db"));
      if (marca.isEmpty() || !QFile::remove(marca)) break;
    }
  chamarUtilitario(QStringLiteral("TAutoria.MostraOndara"), {QStringLiteral("FILIAL")});
  // Balances are zeroed only when both hold: the mark lies in the received folder once the call
  // has returned, and the terminal's ZerarEstoque setting is on.
  if (!ArquivoSemCaixa(recebido, QStringLiteral("sucesso.db")).isEmpty() && p.EhConfigLocal(QStringLiteral("ZerarEstoque"))) {
    p.Aviso(QStringLiteral("Zerando Saldo de Arquivo de Estoque"));
    // The condition uses the null-safe comparison, so it also selects rows whose balance is null;
    // a plain "saldo<>0" would leave them out.
    ExecutaSql(QStringLiteral("update estoque set saldo=0"),
               TCarimboFiscal::Antes(QStringLiteral("estoque"), QStringLiteral("not (saldo<=>0)")));
    p.Aviso(QString());
  }
}

// The two functions are read at the click, so replacements set after construction are the ones
// used.
void TCaixaGeralUtilitario::BtMenuCargaServidorClick() { CargaServidorReplicacao(ReplicacaoAtiva, TestarServidor, CargaDadosServidor); }

// In the usual call only highlighted buttons other than the spared one are redrawn, which keeps a
// mouse move from rebuilding every picture.
void TCaixaGeralUtilitario::resetaBotao(QToolButton* poupar, bool todos) {
  for (QToolButton* b : std::as_const(m_botoes)) {
    if (b == poupar || (!todos && b->property("Tag").toInt() != 1)) continue;
    b->setProperty("Tag", 0);
    // The temporary byte array lives until the end of the whole expression, so the pointer stays
    // valid during the call; it must not be stored for later.
    b->setIcon(QIcon(figuraUtilitario(b->property("Figura").toString().toLatin1().constData(), 0)));
  }
}

void TCaixaGeralUtilitario::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  switch (evento->key()) {
    case Qt::Key_F1:
      if (FormProceda) FormProceda->ChamaAjuda(objectName());
      return;
    case Qt::Key_F2:
      relatorio();
      return;
    case Qt::Key_F6:
      if (m_botoes.value(QStringLiteral("BtCalcular"))->isEnabled()) calculadora();
      return;
    case Qt::Key_F12: {
      QToolButton* f = m_botoes.value(QStringLiteral("BtFuncoesImpressoraFiscal"));
      if (!f->isHidden() && f->isEnabled()) funcoesFiscais();
      return;
    }
    default:
      // The remaining keys go through Clicar and its tests: F7 finds BtFechamentoSupervisor and
      // does nothing when that button is hidden. Esc stands in the table only for the caption and
      // hint, and is left to the base class along with unknown keys.
      for (const auto& [botao, tecla] : kTeclasUtilitario)
        if (QKeySequence(QString::fromLatin1(tecla)) == QKeySequence(evento->key()) && evento->key() != Qt::Key_Escape) {
          Clicar(QString::fromLatin1(botao));
          return;
        }
      TJanelaManutencao::keyPressEvent(evento);
  }
}

bool TCaixaGeralUtilitario::eventFilter(QObject* objeto, QEvent* evento) {
  // Null when the event comes from the panel, which the tests below use to tell the two apart.
  auto* botao = qobject_cast<QToolButton*>(objeto);
  // A button reached by Tab is pressed by Enter as by Space.
  if (botao && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      botao->click();
      // The key stops here, so it does not go on to the window and act a second time.
      return true;
    }
  }
  if (evento->type() == QEvent::MouseMove && (botao || objeto == PnUtil)) {
    ReiniciarTempoFilme();
    // The other buttons go back to rest first, sparing the one under the pointer; over the bare
    // panel nothing is spared. The new picture is then set only if Tag is still 0, so moving
    // within one button does not load it again.
    resetaBotao(botao, false);
    if (botao && botao->property("Tag").toInt() == 0)
      botao->setIcon(QIcon(figuraUtilitario(botao->property("Figura").toString().toLatin1().constData(), 1)));
    if (botao) botao->setProperty("Tag", 1);
  }
  if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton &&
      (botao || objeto == PnUtil)) {
    // Help is asked for by object name, so a right click on a button gives that button's topic and
    // one between the buttons gives the panel's.
    if (FormProceda) FormProceda->ChamaAjuda(objeto->objectName());
    return true;
  }
  return TJanelaManutencao::eventFilter(objeto, evento);
}

// Fills three hooks with functions that capture nothing and build their window at the call, with
// the calling sale screen as parent.
void LigarJanelasManutencao() {
  GanchosDosItens().Utilitarios = [](TBalcao* b) {
    {
      // The inner block destroys the window before the items are opened again.
      TCaixaGeralUtilitario janela(b);
      janela.Executar();
    }
    // Items may have come back from a reversed sale.
    if (CaixaDb) CaixaDb->AbrirItens(b->OrdemItens());
    // Comes after the items are reopened so that the total is worked out on what the sale now
    // holds.
    b->SomaTotal();
  };
  GanchosDoBalcao().Troca = [](TCaixaBalcao* b) {
    TCxTrocarProduto janela(b);
    janela.executar(b->NomeCliente->text().trimmed(), b->NomeVendedor->text().trimmed(), EstadoBalcao().TipoPreco);
  };
  GanchosDoBalcao().Vidro = [](TCaixaBalcao* b) {
    TVidracaria janela(b);
    janela.Executar(b->NomeVendedor->text().trimmed(), QStringLiteral("B"), QString(), QString(), QString(), QString());
  };
}
