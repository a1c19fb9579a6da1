#include "payment/telas/caixa_geral_relatorio.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>
#include <iterator>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

using AtalhosHub::hub;

const QString kMascaraDataRelCaixa = QStringLiteral("99/99/9999");
const QString kMascaraDataHoraRelCaixa = QStringLiteral("99/99/9999 99:99");
// Light yellow while a field has the focus; silver when it cannot change.
const QString kCampoAtivoRelCaixa = QStringLiteral("background-color: #FFFF80;");
const QString kCampoFixoRelCaixa = QStringLiteral("background-color: #C0C0C0;");

int corTemaRelCaixa() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}

}  // namespace

TCaixaGeralRelatorio::TCaixaGeralRelatorio(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CaixaGeralRelatorio"));
  setWindowTitle(QStringLiteral("Relatório caixa"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint);
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  PnSangria = new QFrame(this);
  PnSangria->setObjectName(QStringLiteral("PnSangria"));
  PnSangria->setAutoFillBackground(true);
  QPalette fundo = PnSangria->palette();
  fundo.setColor(QPalette::Window, QColor(0, 0, 0x80));
  PnSangria->setPalette(fundo);
  fora->addWidget(PnSangria);
  auto* grade = new QGridLayout(PnSangria);
  grade->setHorizontalSpacing(8);

  ImTitulo = new QLabel(PnSangria);
  ImTitulo->setObjectName(QStringLiteral("ImTitulo"));
  ImTitulo->setScaledContents(true);
  ImTitulo->setMinimumHeight(34);
  LbTitulo = new QLabel(QStringLiteral("Relatório de Movimento de Caixa"), ImTitulo);
  LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
  QFont fonteTitulo = LbTitulo->font();
  fonteTitulo.setPointSize(fonteTitulo.pointSize() + 5);
  fonteTitulo.setBold(true);
  LbTitulo->setFont(fonteTitulo);
  auto* titulo = new QHBoxLayout(ImTitulo);
  titulo->setContentsMargins(8, 2, 8, 2);
  titulo->addWidget(LbTitulo);
  grade->addWidget(ImTitulo, 0, 0, 1, 4);

  const auto opcao = [this](const char* nome, const QString& texto) {
    auto* r = new QRadioButton(texto, PnSangria);
    r->setObjectName(QLatin1String(nome));
    r->installEventFilter(this);
    return r;
  };
  CkCaixaTela = opcao("CkCaixaTela", QStringLiteral("&1 Fechamento de Caixa"));
  CkCaixaTelaHora = opcao("CkCaixaTelaHora", QStringLiteral("&2 Fechamento de Caixa por Horário"));
  CkDemonstrativoVenda = opcao("CkDemonstrativoVenda", QStringLiteral("&3 Demonstrativo de Venda"));
  CkDetalheRecebimento = opcao("CkDetalheRecebimento", QStringLiteral("&4 Pagamentos e Recebimentos detalhados"));
  CkCaixaTela->setChecked(true);
  auto* opcoes = new QVBoxLayout;
  for (QRadioButton* r : {CkCaixaTela, CkCaixaTelaHora, CkDemonstrativoVenda, CkDetalheRecebimento})
    opcoes->addWidget(r);
  grade->addLayout(opcoes, 1, 0, 1, 4);

  const auto rotulo = [this](const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, PnSangria);
    l->setObjectName(QLatin1String(nome));
    return l;
  };
  const auto campo = [this](const char* nome) {
    auto* e = new QLineEdit(PnSangria);
    e->setObjectName(QLatin1String(nome));
    e->installEventFilter(this);
    return e;
  };
  const QString bmp = (FormProceda ? FormProceda->PastaPrograma() : QString()) + QStringLiteral("/bmp/");
  const auto calendario = [this, &bmp](const char* nome, QLineEdit* data) {
    auto* b = new QPushButton(PnSangria);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(QIcon(bmp + QStringLiteral("data.bmp")));
    b->setToolTip(QStringLiteral("Calendário"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(28);
    connect(b, &QPushButton::clicked, this, [b, data] { CalendarioEm(data, b->mapToGlobal(QPoint(0, b->height()))); });
    return b;
  };
  LbInicio = rotulo("LbInicio", QStringLiteral(" Início"));
  DataInicioSangria = campo("DataInicioSangria");
  ImDataInicial = calendario("ImDataInicial", DataInicioSangria);
  LbFim = rotulo("LbFim", QStringLiteral("  Fim"));
  DataFimSangria = campo("DataFimSangria");
  ImDataFinal = calendario("ImDataFinal", DataFimSangria);
  for (QLineEdit* d : {DataInicioSangria, DataFimSangria}) {
    d->setInputMask(kMascaraDataRelCaixa);
    d->setMinimumWidth(130);
  }
  auto* datas = new QHBoxLayout;
  datas->addWidget(DataInicioSangria);
  datas->addWidget(ImDataInicial);
  datas->addSpacing(12);
  datas->addWidget(LbFim);
  datas->addSpacing(4);
  datas->addWidget(DataFimSangria);
  datas->addWidget(ImDataFinal);
  datas->addStretch();
  grade->addWidget(LbInicio, 2, 0);
  grade->addLayout(datas, 2, 1, 1, 3);

  LbCaixa = rotulo("LbCaixa", QStringLiteral(" Número do Caixa"));
  EdCaixa = campo("EdCaixa");
  EdCaixa->setMaximumWidth(60);
  LbOperador = rotulo("LbOperador", QStringLiteral("  Usuário Específico"));
  CbOperador = campo("CbOperador");
  LbEmpresa = rotulo("LbEmpresa", QStringLiteral("  Empresa Específica"));
  CbEmpresa = campo("CbEmpresa");
  for (QLineEdit* e : {EdCaixa, CbEmpresa})
    connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      const int cursor = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(cursor);
    });
  LbEmpresa->hide();
  CbEmpresa->hide();
  grade->addWidget(LbCaixa, 3, 0);
  grade->addWidget(EdCaixa, 3, 1);
  grade->addWidget(LbOperador, 4, 0);
  grade->addWidget(CbOperador, 4, 1, 1, 2);
  grade->addWidget(LbEmpresa, 5, 0);
  grade->addWidget(CbEmpresa, 5, 1, 1, 2);

  const auto marca = [this](const char* nome, const QString& texto) {
    auto* c = new QCheckBox(texto, PnSangria);
    c->setObjectName(QLatin1String(nome));
    c->installEventFilter(this);
    return c;
  };
  CkOperador = marca("CkOperador", QStringLiteral("Todos os Usuários"));
  CkVendas = marca("CkVendas", QStringLiteral("Mostre Todas as Vendas"));
  CkProdutos = marca("CkProdutos", QStringLiteral("Mostre os Produtos e Serviços"));
  CkOs = marca("CkOs", QStringLiteral("Mostre Todas as Ordem de Serviço com Pagamento"));
  CkDiretoImpressora = marca("CkDiretoImpressora", QStringLiteral("Direto na Impressora"));
  CkDiretoImpressora->hide();
  grade->addWidget(CkOperador, 4, 3);
  grade->addWidget(CkVendas, 6, 0, 1, 2);
  grade->addWidget(CkProdutos, 6, 2, 1, 2);
  grade->addWidget(CkOs, 7, 0, 1, 3);
  grade->addWidget(CkDiretoImpressora, 8, 0, 1, 2);

  PnProgresso = new QFrame(PnSangria);
  PnProgresso->setObjectName(QStringLiteral("PnProgresso"));
  auto* progresso = new QHBoxLayout(PnProgresso);
  progresso->setContentsMargins(0, 0, 0, 0);
  Etapa = new QProgressBar(PnProgresso);
  Etapa->setObjectName(QStringLiteral("Etapa"));
  Etapa->setMaximumWidth(90);
  Progresso = new QProgressBar(PnProgresso);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  progresso->addWidget(Etapa);
  progresso->addWidget(Progresso);
  PnProgresso->hide();
  grade->addWidget(PnProgresso, 9, 0, 1, 4);

  SangriaSiga = new QPushButton(QIcon(bmp + QStringLiteral("siga.bmp")), QStringLiteral("&Siga"), PnSangria);
  SangriaSiga->setObjectName(QStringLiteral("SangriaSiga"));
  SangriaSaida = new QPushButton(QIcon(bmp + QStringLiteral("saida.bmp")), QStringLiteral("Esc"), PnSangria);
  SangriaSaida->setObjectName(QStringLiteral("SangriaSaida"));
  for (QPushButton* b : {SangriaSiga, SangriaSaida}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
  }
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(SangriaSiga);
  botoes->addWidget(SangriaSaida);
  grade->addLayout(botoes, 10, 0, 1, 4);

  // The texts over the navy panel take the theme's font colour.
  const QColor letra = Variaveis ? Variaveis->CorSolida.FontColor : QColor(Qt::white);
  for (QWidget* w : std::initializer_list<QWidget*>{LbTitulo, LbInicio, LbFim, LbCaixa, LbOperador, LbEmpresa,
                                                    CkCaixaTela, CkCaixaTelaHora, CkDemonstrativoVenda,
                                                    CkDetalheRecebimento, CkOperador, CkVendas, CkProdutos, CkOs,
                                                    CkDiretoImpressora}) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, letra);
    w->setPalette(p);
  }

  // Tab order: options 2, 3, 4, the fields, the check boxes, option 1.
  QWidget* ordem[] = {CkCaixaTelaHora, CkDemonstrativoVenda, CkDetalheRecebimento, DataInicioSangria, DataFimSangria,
                      EdCaixa, CbOperador, CbEmpresa, CkDiretoImpressora, CkOperador, CkVendas, CkOs, CkProdutos,
                      CkCaixaTela, SangriaSiga, SangriaSaida};
  for (size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

  connect(CkCaixaTela, &QRadioButton::clicked, this, [this] { opcaoClicada(false); });
  connect(CkCaixaTelaHora, &QRadioButton::clicked, this, [this] { opcaoClicada(true); });
  connect(CkDemonstrativoVenda, &QRadioButton::clicked, this, [this] { opcaoClicada(false); });
  connect(CkDetalheRecebimento, &QRadioButton::clicked, this, [this] { opcaoClicada(false); });
  connect(CkOperador, &QCheckBox::toggled, this, [this](bool todos) {
    if (todos)
      CbOperador->clear();
    else if (CbOperador->text().isEmpty() && FormProceda)
      CbOperador->setText(FormProceda->ApelidoUsuario.Text);
  });
  connect(CbOperador, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!t.trimmed().isEmpty()) CkOperador->setChecked(false);
  });
  connect(SangriaSiga, &QPushButton::clicked, this, [this] { SangriaSigaClick(); });
  connect(SangriaSaida, &QPushButton::clicked, this, [this] { SangriaSaidaClick(); });
  MostrarModal = [this] { ExecutarModal(*this); };
}

bool TCaixaGeralRelatorio::FormCreate() {
  TFormProceda& p = hub();
  TFormProceda::TipoVideo(this);
  DataInicioSangria->setText(p.DataDisplay.Text);
  DataFimSangria->setText(p.DataDisplay.Text);
  if (Variaveis && !Variaveis->DegradeePadrao.isNull()) ImTitulo->setPixmap(Variaveis->DegradeePadrao);
  if (p.MultiEmpresa.Text == QLatin1String("S")) {
    LbEmpresa->show();
    CbEmpresa->show();
    CbEmpresa->setText(p.EmpresaPadrao.Text.trimmed());
    if (!p.TemDireito(QStringLiteral("relatoriocaixaalterarempresa"))) {
      CbEmpresa->setEnabled(false);
      CbEmpresa->setStyleSheet(kCampoFixoRelCaixa);
    }
  }
  CbOperador->setText(p.ApelidoUsuario.Text);
  EdCaixa->setText(p.NumeroCaixa.Text);
  return PedirLiberacao(QStringLiteral("Autorização para Relatório"), QStringLiteral("RelatorioCaixaTela"),
                        QStringLiteral("Liberação de para emitir relatório de caixa, local caixa [") +
                            p.NumeroCaixa.Text + QLatin1Char(']'),
                        true, corTemaRelCaixa(), 0, QString());
}

void TCaixaGeralRelatorio::executar() {
  adjustSize();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->geometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
  // The checked option first, with its fields shown.
  CkCaixaTela->setFocus();
  if (MostrarModal) MostrarModal();
}

void TCaixaGeralRelatorio::opcaoClicada(bool comHora) {
  const QString texto = comHora ? hub().DataHoraDisplay.Text : hub().DataDisplay.Text;
  for (QLineEdit* d : {DataInicioSangria, DataFimSangria}) {
    d->setInputMask(comHora ? kMascaraDataHoraRelCaixa : kMascaraDataRelCaixa);
    d->setText(texto);
  }
}

void TCaixaGeralRelatorio::opcaoFocada(int opcao) {
  CkVendas->setVisible(opcao <= 2);
  CkProdutos->setVisible(opcao <= 2);
  CkOs->setVisible(opcao == 1);
  CbOperador->setVisible(opcao != 3);
  LbOperador->setVisible(opcao != 3);
  CkOperador->setVisible(opcao <= 2);
  CkDiretoImpressora->setVisible(opcao == 3);
}

void TCaixaGeralRelatorio::entrouNoCampo(QLineEdit* campo) {
  if (campo->isEnabled()) campo->setStyleSheet(kCampoAtivoRelCaixa);
  campo->selectAll();
  if (!FormProceda || (campo != CbOperador && campo != CbEmpresa)) return;
  ArgumentosPesquisaCombo a;
  a.Banco = QStringLiteral("VarnelRede");
  if (campo == CbOperador) {
    a.Tabela = QStringLiteral("vendedor");
    a.Coluna = QStringLiteral("Apelido");
    a.Condicao = QStringLiteral(" where direitosenha is not null and direitosenha<>'' and (demissao is null or "
                                "demissao=0)");
    a.ProximoControle = CbEmpresa->isVisible() ? static_cast<QWidget*>(CbEmpresa) : CkOperador;
  } else {
    a.Tabela = QStringLiteral("empresa");
    a.Coluna = QStringLiteral("descricao");
    a.ProximoControle = CkVendas;
  }
  ListaSobCampo(a, campo, 8);
  a.Largura = campo->width();
  FormProceda->PesquisaCombo(a);
}

bool TCaixaGeralRelatorio::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn) {
    if (auto* campo = qobject_cast<QLineEdit*>(objeto)) entrouNoCampo(campo);
    const QObject* opcoes[] = {CkCaixaTela, CkCaixaTelaHora, CkDemonstrativoVenda, CkDetalheRecebimento};
    for (int i = 0; i < 4; ++i)
      if (objeto == opcoes[i]) opcaoFocada(i + 1);
  } else if (evento->type() == QEvent::FocusOut) {
    if (auto* campo = qobject_cast<QLineEdit*>(objeto); campo && campo->isEnabled()) campo->setStyleSheet(QString());
  } else if (evento->type() == QEvent::KeyPress) {
    ReiniciarTempoFilme();
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (objeto == DataFimSangria && DataFimSangria->text() != DataInicioSangria->text())
      CkOperador->setChecked(true);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TCaixaGeralRelatorio::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void TCaixaGeralRelatorio::andamento(int etapa, int linha, int total) {
  if (etapa >= 0) Etapa->setValue(std::min(etapa, Etapa->maximum()));
  if (total >= 0) Progresso->setMaximum(std::max(total, 1));
  if (linha >= 0) Progresso->setValue(std::min(linha, Progresso->maximum()));
}

void TCaixaGeralRelatorio::SangriaSigaClick() {
  TFormProceda& p = hub();
  // The date of each field, and its time with option 2: a text that is no
  // date (or no time) is refused with the field named.
  const bool comHora = CkCaixaTelaHora->isChecked();
  const auto verificar = [comHora](QLineEdit* campo, const QString& nome) {
    const QString t = campo->text().trimmed();
    const bool horaBoa = !comHora || QTime::fromString(t.mid(11).trimmed(), QStringLiteral("hh:mm")).isValid();
    RotinasValidacao::VerificaData(horaBoa ? t.left(10) : QString(), nome, campo);
  };
  try {
    verificar(DataInicioSangria, QStringLiteral("a data Início da Sangria do Caixa"));
    verificar(DataFimSangria, QStringLiteral("a data Fim da Sangria do Caixa"));
  } catch (const EAbort&) {
    return;
  }
  p.RegistraLog(QStringLiteral("RELATÓRIO"), QStringLiteral("Relatório de Caixa"));
  const QString empresa = CbEmpresa->text(), usuario = CbOperador->text(), caixa = EdCaixa->text(),
                inicio = DataInicioSangria->text(), fim = DataFimSangria->text();
  if (CkCaixaTela->isChecked() || CkCaixaTelaHora->isChecked())
    GerarFechamentoCaixa(empresa, usuario, caixa, inicio, fim, Variaveis ? QString(Variaveis->SistemaAtivo) : QString());
  else if (CkDemonstrativoVenda->isChecked())
    GerarDemonstrativoVenda(empresa, usuario, caixa, inicio, fim);
  else
    GerarRecebimentoDetalhado(empresa, usuario, caixa, inicio, fim);
}

void AbrirRelatorioCaixa() {
  TCaixaGeralRelatorio dialogo;
  if (dialogo.FormCreate()) dialogo.executar();
}
