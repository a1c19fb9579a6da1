#include "payment/telas/caixa_geral_entrada_dinheiro.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/dados/caixa_dados.h"
#include "payment/regras/entrada_dinheiro.h"
#include "platform/impressora_raw.h"
#include "platform/impressora_sistema.h"
#include "schema/carga_configuracao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

using AtalhosHub::hub;
using AtalhosHub::apelido;

}  // namespace

std::function<bool(const QString&, const QString&, const QString&)>& SuprimentoFiscal() {
  static std::function<bool(const QString&, const QString&, const QString&)> suprimento;
  return suprimento;
}

void LigarSuprimentoFiscal() {
  SuprimentoFiscal() = [](const QString& valor, const QString& forma, const QString& finalidade) {
    if (GrImpFiscal) return GrImpFiscal->Suprimento(valor, forma, finalidade);
    MostrarMensagem(apelido() + QStringLiteral(", Não foi possível Fazer Suprimento, Erro ao Inicializar Porta da "
                                               "Impressora !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  };
}

TCaixaGeralEntradaDinheiro::TCaixaGeralEntradaDinheiro(QWidget* parent)
    : TDialogoMovimentoCaixa({"ValorReceber", "FormaReceber", "FinalidadeReceber",
                              QStringLiteral("  Outros Recebimentos"),
                              QStringLiteral("where Descricao<>'TROCA' and Descricao not like 'SANGRIA%'")},
                             parent) {
  setObjectName(QStringLiteral("CaixaGeralEntradaDinheiro"));
  setWindowTitle(QStringLiteral("Outros Recebimentos no Caixa"));
  LbRecebimento->setObjectName(QStringLiteral("LbRecebimento"));
  MostrarModal = [this] { ExecutarModal(*this); };
}

void TCaixaGeralEntradaDinheiro::modoAbertura() {
  LbRecebimento->setText(QStringLiteral("Saldo Inicial Caixa"));
  FinalidadeReceber->setText(QStringLiteral("CAIXA INICIAL"));
  FinalidadeReceber->setReadOnly(true);
  FinalidadeReceber->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
  FormaReceber->setText(QStringLiteral("DINHEIRO"));
}

void TCaixaGeralEntradaDinheiro::Executar() {
  EdCaixa->setText(hub().NumeroCaixa.Text);
  adjustSize();
  // Wide enough for the window's title beside the frame's buttons, centred
  // on the screen.
  const int titulo = QFontMetrics(font()).horizontalAdvance(windowTitle()) + 160;
  if (width() < titulo) resize(titulo, height());
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  if (MostrarModal) MostrarModal();
}

void TCaixaGeralEntradaDinheiro::SaldoInicial() {
  TFormProceda& p = hub();
  const QString saudacao = RegrasEntradaDinheiro::Saudacao(Relogio().toString(QStringLiteral("hh")));
  bool existe = false;
  try {
    existe = TCaixaDados(p.VarnelRede)
                 .ExisteAbertura(p.EmpresaPadrao.Text, p.NumeroCaixa.Text, p.ApelidoUsuario.Text,
                                 RotinasData::TextoParaData(p.DataDisplay.Text));
  } catch (const ErroBanco& e) {
    // The drawer cannot be read now: the question waits for the next activation.
    p.RegistrarEvento(QStringLiteral("Saldo Inicial"), e.Mensagem);
    reject();
    return;
  }
  if (existe) {
    reject();
    return;
  }
  EdCaixa->setText(p.NumeroCaixa.Text);
  const QString resposta =
      MostrarMensagem(apelido() + RegrasEntradaDinheiro::PerguntaAbertura(saudacao, p.NumeroCaixa.Text),
                      QStringLiteral("Saldo Inicial do Caixa"), QStringLiteral("?"));
  if (resposta == QLatin1String("SIM")) {
    modoAbertura();
    Executar();
  } else {
    BtSigaClick(nullptr);
  }
}

bool TCaixaGeralEntradaDinheiro::BtSigaClick(QObject* sender) {
  TFormProceda& p = hub();
  BtSiga->setEnabled(false);
  const double valor = RotinasNumero::TextoParaValor(ValorReceber->text());
  if (valor < 0) {
    MostrarMensagem(apelido() + QStringLiteral(", valor não pode ser menor que zero !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    focar(ValorReceber);
    return false;
  }
  ValorReceber->setText(RotinasNumero::TextoAgrupado(valor, 2, 15));
  const QString forma = FormaReceber->text();
  const QString finalidade = FinalidadeReceber->text();
  QString codigo = CodigoCaixa::CaixaInicial;
  if (sender) {
    if (RotinasValidacao::ValidarCaracteres(finalidade, QStringLiteral("'"))) {
      focar(FinalidadeReceber);
      return false;
    }
    if (forma.trimmed().isEmpty()) {
      MostrarMensagem(apelido() + QStringLiteral(", você deve especificar qual a forma do Recebimento."), kAtencao,
                      QStringLiteral("ERRO"));
      focar(FormaReceber);
      return false;
    }
    if (finalidade.trimmed().isEmpty()) {
      MostrarMensagem(apelido() + QStringLiteral(", você deve especificar qual a finalidade do Recebimento."),
                      kAtencao, QStringLiteral("ERRO"));
      focar(FinalidadeReceber);
      return false;
    }
    if (MostrarMensagem(apelido() + QStringLiteral(", Confirma Recebimento de (") + ValorReceber->text() +
                            QStringLiteral(") Finalidade (") + finalidade + QStringLiteral(") ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
      focar(ValorReceber);
      return false;
    }
    if (!FinalidadeReceber->isReadOnly()) codigo = RegrasCaixa::CodigoEntrada(finalidade);
  }

  // With a fiscal printer the supply is registered first, as the withdrawal
  // does, so a refused supply leaves no row behind.
  if (!ImpressoraFiscal.isEmpty()) {
    auto& suprimento = SuprimentoFiscal();
    if (!suprimento) {
      MostrarMensagem(apelido() + QStringLiteral(", Não foi possível Fazer Suprimento, Erro ao Inicializar Porta da "
                                                 "Impressora !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      return false;
    }
    if (!suprimento(ValorReceber->text(), forma, finalidade)) return false;
  }

  TLinhaCaixa linha;
  linha.NumeroCaixa = EdCaixa->text();
  linha.DataEmissao = RotinasData::TextoParaData(p.DataDisplay.Text);
  linha.Empresa = p.EmpresaPadrao.Text;
  linha.Cliente = CodigoCaixa::ClienteMovimento;
  linha.Documento = RegrasCaixa::EtiquetaMovimento(Relogio(), int(QRandomGenerator::global()->bounded(99999)));
  linha.Valor = valor;
  linha.Operador = p.ApelidoUsuario.Text;
  linha.DataHoraEmissao = RotinasData::TextoParaDataHora(p.DataHoraDisplay.Text);
  linha.FormaPagamento = codigo;
  linha.NumeroDocumento = p.Documento.Text;
  linha.Vendedor = forma;
  try {
    GravarLinhaCaixa(linha);
  } catch (const ErroBanco&) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o recebimento no caixa, nada foi lançado, "
                                               "tente novamente !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    BtSiga->setEnabled(true);
    return false;
  }

  const QString sistema = Variaveis ? QString(Variaveis->SistemaAtivo) : QString();
  if (RegrasEntradaDinheiro::ImprimeComprovante(sistema, p.EhConfigLocal(QStringLiteral("imprimirnotaretiradacaixa")),
                                                p.EhConfigLocal(QStringLiteral("imprimirnotaretiradamelvora")))) {
    RegrasEntradaDinheiro::TComprovante c;
    c.Largura = RegrasEntradaDinheiro::LarguraComprovante(sistema, PreContaPapel);
    c.NomeEmpresa = p.NomeEmpresa.Text;
    c.Data = p.DataDisplay.Text;
    c.DataHora = p.DataHoraDisplay.Text;
    c.Valor = ValorReceber->text();
    c.Forma = forma;
    c.Operador = p.ApelidoUsuario.Text;
    c.Motivo = finalidade;
    p.MemoApoio = RegrasEntradaDinheiro::LinhasComprovante(c);
    // On the terminal's own printer when one is set and installed (the
    // restaurant's "Impressora Padrão Local"), else on the default printer;
    // a job not taken is told.
    TRAWPrinter& raw = p.PrintDos;
    raw.SetDefaultPrinter();
    QString impressora = ImpressoraPadraoLocal.trimmed();
    if (impressora.isEmpty() || !p.VerificarImpressora(impressora, QStringLiteral("N"))) impressora = raw.PrinterName;
    if (!ImprimirTermicaNa(raw, PreContaPapel, impressora, p.MemoApoio))
      MostrarMensagem(apelido() + QStringLiteral(", o valor foi lançado no caixa mas não foi possível imprimir o "
                                                 "comprovante na impressora [") +
                          impressora + QStringLiteral("] !!!"),
                      kAtencao, QStringLiteral("ERRO"));
  }
  p.Documento.Text.clear();
  accept();
  return true;
}

void SaldoInicialCaixa() {
  TCaixaGeralEntradaDinheiro dialogo;
  dialogo.SaldoInicial();
}
