#include "payment/telas/caixa_geral_entrada_dinheiro.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/dados/caixa_dados.h"
#include "payment/regras/entrada_dinheiro.h"
#include "platform/impressora_sistema.h"
#include "schema/carga_configuracao.h"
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

TCaixaGeralEntradaDinheiro::TCaixaGeralEntradaDinheiro(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CaixaGeralEntradaDinheiro"));
  setWindowTitle(QStringLiteral("Outros Recebimentos no Caixa"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  PnReceber = new QFrame(this);
  PnReceber->setObjectName(QStringLiteral("PnReceber"));
  fora->addWidget(PnReceber);
  auto* grade = new QGridLayout(PnReceber);
  LbRecebimento = new QLabel(QStringLiteral("  Outros Recebimentos"), PnReceber);
  LbRecebimento->setObjectName(QStringLiteral("LbRecebimento"));
  const bool lumeNegro = Variaveis && QString(Variaveis->SistemaAtivo) == QLatin1String("Lume Negro");
  QPalette titulo = LbRecebimento->palette();
  titulo.setColor(QPalette::Window, Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57));
  titulo.setColor(QPalette::WindowText, lumeNegro ? Qt::black : Qt::white);
  LbRecebimento->setAutoFillBackground(true);
  LbRecebimento->setPalette(titulo);
  QFont fonte = LbRecebimento->font();
  fonte.setPointSize(fonte.pointSize() + 4);
  fonte.setBold(true);
  LbRecebimento->setFont(fonte);
  grade->addWidget(LbRecebimento, 0, 0, 1, 2);
  const auto campo = [&](const char* nome, const char* rotulo, int linha) {
    auto* l = new QLabel(QString::fromUtf8(rotulo), PnReceber);
    l->setObjectName(QStringLiteral("Lb") + QString::fromLatin1(nome));
    auto* e = new QLineEdit(PnReceber);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    grade->addWidget(l, linha, 0);
    grade->addWidget(e, linha, 1);
    return e;
  };
  EdCaixa = campo("EdCaixa", " Caixa", 1);
  EdCaixa->setReadOnly(true);
  EdCaixa->setMaximumWidth(60);
  ValorReceber = campo("ValorReceber", " Valor", 2);
  ValorReceber->setText(QStringLiteral("0,00"));
  FormaReceber = campo("FormaReceber", " Forma de Pagamento", 3);
  FinalidadeReceber = campo("FinalidadeReceber", " Finalidade", 4);
  auto* botoes = new QHBoxLayout;
  BtSiga = new QPushButton(QStringLiteral("Siga"), PnReceber);
  BtSiga->setObjectName(QStringLiteral("BtSiga"));
  BtSiga->setToolTip(QStringLiteral("Executar"));
  BtSair = new QPushButton(QStringLiteral("Sair"), PnReceber);
  BtSair->setObjectName(QStringLiteral("BtSair"));
  BtSair->setToolTip(QStringLiteral("saída"));
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QString();
  BtSiga->setIcon(QIcon(pasta + QStringLiteral("/bmp/siga.bmp")));
  BtSair->setIcon(QIcon(pasta + QStringLiteral("/bmp/saida.bmp")));
  botoes->addStretch();
  botoes->addWidget(BtSiga);
  botoes->addWidget(BtSair);
  grade->addLayout(botoes, 5, 0, 1, 2);
  connect(BtSiga, &QPushButton::clicked, this, [this] { BtSigaClick(BtSiga); });
  connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
  MostrarModal = [this] { ExecutarModal(*this); };
}

void TCaixaGeralEntradaDinheiro::focar(QWidget* controle) { TFormProceda::FocaControle(controle); }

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
    ImprimirTermica(PreContaPapel);
  }
  p.Documento.Text.clear();
  accept();
  return true;
}

void TCaixaGeralEntradaDinheiro::BtSairClick() { reject(); }

bool TCaixaGeralEntradaDinheiro::eventFilter(QObject* objeto, QEvent* evento) {
  auto* edit = qobject_cast<QLineEdit*>(objeto);
  if (!edit) return QDialog::eventFilter(objeto, evento);
  if (evento->type() == QEvent::FocusIn) {
    if (!edit->isReadOnly()) edit->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    edit->selectAll();
    BtSiga->setEnabled(true);
    if (edit == FormaReceber && !edit->isReadOnly() && FormProceda) {
      ArgumentosPesquisaCombo a;
      a.Tabela = QStringLiteral("formapag");
      a.Banco = QStringLiteral("VarnelLocal");
      a.Coluna = QStringLiteral("descricao");
      a.Condicao = QStringLiteral("where Descricao<>'TROCA' and Descricao not like 'SANGRIA%'");
      const QPoint canto = edit->mapToGlobal(QPoint(0, edit->height()));
      a.Topo = canto.y();
      a.Esquerda = canto.x();
      a.Largura = edit->width();
      a.Altura = 150;
      a.ControleDestino = edit;
      a.ProximoControle = FinalidadeReceber;
      FormProceda->PesquisaCombo(a);
    }
  } else if (evento->type() == QEvent::FocusOut) {
    if (!edit->isReadOnly()) edit->setStyleSheet(QString());
  } else if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      if (edit == FinalidadeReceber)
        BtSigaClick(BtSiga);
      else
        focusNextChild();
      return true;
    }
    if (tecla->text() == QLatin1String(".")) {
      edit->insert(QStringLiteral(","));
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void SaldoInicialCaixa() {
  TCaixaGeralEntradaDinheiro dialogo;
  dialogo.SaldoInicial();
}
