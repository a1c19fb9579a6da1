// The counter station's shell: the button bar with its hover pictures, the
// side panels, the module colours and currency captions, the grid layout,
// the keys of the entry field and the grid, the focus colours, the preview
// amounts filled as the seller leaves them, the preview panel's drag, the
// rights that open the grid to typing, and the scale at the opening.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/balanca_emulada.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_balcao.h"
#include "pos/regras/balanca_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/impressao_dav.h"

namespace {

const QString kAmareloBalcao = QStringLiteral("background-color: #FFFF80;");
const QString kPrataBalcao = QStringLiteral("background-color: #C0C0C0;");

// Every picture button of the bar: component, caption, hint, picture pair.
const struct {
  const char* nome;
  const char* texto;
  const char* dica;
  const char* figura;
} kBotoesBalcao[] = {
    {"BtHelp", "Ajuda", "Click botão direito do mouse em cima da dúvida", "ImHelp"},
    {"BtProduto", "Produto", "", "ImProduto"},
    {"BtCliente", "Cliente", "", "ImCliente"},
    {"BtExcluir", "Excluir", "", "ImExcluir"},
    {"BtPagar", "Pagar", "Forma de Pagamento", "ImPagar"},
    {"BtCalcular", "Calculadora", "Calculadora", "ImCalcular"},
    {"BtDav", "Orçamento", "Capturar DAV", "ImCapOr"},
    {"BtVendedor", "Vendedor", "", "ImVendedor"},
    {"BtPreVenda", "Pré-Venda", "Capturar balcão enviado pro caixa", "ImCapBalcao"},
    {"BtDesconto", "Desconto", "Desconto no Ítem", "ImDesconto"},
    {"BtTroca", "Troca", "", "ImTroca"},
    {"BtVidro", "Vidro", "Lançar cortes de vidro, Marmore etc", "ImVidro"},
    {"BtKit", "Kit", "Kit de venda de produtos", "Imkit"},
    {"BtSerie", "Série", "Lançar Vários Sériais para um único Produto", "ImSerial"},
    {"BtMedicao", "Medição", "Cadastro de Medições óticas", "ImMedicao"},
    {"BtMovimento", "Movimento", "Acesso a Movimento de Estoque", "ImMovimento"},
    {"btFarmaConsulta", "&Farmácia", "Estornar / Cancelar / Consultar", "imFarmaConsulta"},
    {"btfarmaciaSolicitar", "&Autorização", "Solicitação de autorização", "imFarmaSolicitar"},
    {"BtSaida", "Saída", "Saída ", "ImSaida"},
};

// The caption labels that take the module colour (those this screen has).
const char* const kRotulosCoresBalcao[] = {
    "LbTotalBalcao", "LbPreviaNumero", "LbDescontoPrevia", "LbDescontoPreviaPer", "LbDescontoBalcao",
    "LbLiquidoBalcao", "LbPreviaBanco", "LbPreviaAgencia", "LbPreviaCheque", "LbPreviaCartao", "LbPreviaObs",
    "LbValorBalcao", "LbPreviaForma", "LbPreviaData", "LbPreviaParcelas", "LbOperador", "DataNow", "HoraNow",
    "LbCaixa", "TipoAtendimento", "LbItens", "LbCodFab", "QtdeDisplay", "LbPagamento", "LbSerial", "LbUsar",
    "LbCodigoFabrica", "LbNomeProduto", "LbCodigo", "LbPreco", "LbQtde", "LbQuantidade", "LbValorTotal",
    "LbAltura", "LbLargura", "LbEspessura", "LbDescontoPer", "LbDescontoReal", "LbAcrescimoPer",
    "LbAcrescimoReal", "LbAcrescimoTotal"};

// Column widths in percent by visible position: without and with the
// "Empresa" column.
const int kLargurasBalcao[] = {5, 10, 40, 6, 9, 6, 6, 7};
const int kLargurasEmpresaBalcao[] = {5, 9, 35, 5, 9, 5, 5, 7, 10};

QString apelidoTelaBalcao() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

QColor corModuloBalcao() { return Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57); }
QColor letraModuloBalcao() { return Variaveis ? Variaveis->CorSolida.FontColor : QColor(Qt::white); }
int bgrBalcao(const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); }

bool filizolaAnexaBalcao(const QString& modelo) {
  return modelo == QLatin1String("Filizola BP15") || modelo == QLatin1String("Filizola MF-C 30");
}

}  // namespace

// ---------------------------------------------------------------------------
// Slots of the steps other windows of the counter own

GanchosBalcao::GanchosBalcao() {
  const auto indisponivel = [](const char* funcao) {
    return [funcao](TCaixaBalcao*) { AvisarIndisponivel(QString::fromUtf8(funcao)); };
  };
  VerCliente = [](TCaixaBalcao* b) { b->VerClienteClick(); };
  ComoPagar = [](TCaixaBalcao* b) { b->ComoPagarClick(); };
  Previa = [](TCaixaBalcao* b) { b->PreviaClick(); };
  Excluir = [](TCaixaBalcao* b) { b->ExcluirClick(); };
  Troca = indisponivel("A troca de mercadoria");
  Vidro = indisponivel("O corte de vidros");
  CapturarDav = [](TCaixaBalcao* b) { b->BtDavClick(); };
  CapturarBalcao = [](TCaixaBalcao* b) { b->CapturarBalcaoClick(); };
  Desconto = [](TCaixaBalcao* b) { b->DescontoClick(); };
  Serie = [](TCaixaBalcao* b) { b->BtSerieClick(); };
  LancarSerial = [](TCaixaBalcao* b, const QString& primeiro, const QString& ultimo) {
    b->LancarSerial(primeiro, ultimo);
  };
  Orcamento = [](TCaixaBalcao* b) { b->BtOrcamentoClick(); };
  NotaBalcao = [](TCaixaBalcao* b) { b->NotaBalcao(); };
  ImprimirDav = [](TCaixaBalcao* b, const QString& sqlCabecalho, const QString& sqlItens, const QString& modo,
                   const QString& extra) {
    ::ImprimirDav(sqlCabecalho, sqlItens, modo, QString(), extra, b ? b->DEntrada : nullptr);
  };
  // Each roll and fast-letter note routine waits for the sale notes.
  NotaTexto = [](TCaixaBalcao*, const QString& rotina, const QString&, const QString&, const QString&) {
    AvisarIndisponivel(QStringLiteral("A nota do balcão [ ") + rotina + QStringLiteral(" ]"));
  };
  // The pharmacy programme's authoriser: refund and query, and the request
  // of the sale being keyed.
  const auto farmacia = [](const char* acao) {
    return [acao](TCaixaBalcao*) {
      if (Vizinhos().ChamarModulo)
        Vizinhos().ChamarModulo(QStringLiteral("TformFarmacia.ExecutarAcao"), {QString::fromLatin1(acao), QString()});
      else
        AvisarIndisponivel(QStringLiteral("O programa farmácia popular"));
    };
  };
  FarmaciaConsulta = farmacia("CANCELAR");
  FarmaciaSolicitar = farmacia("ABRIR");
  Medicao = [](TCaixaBalcao* b) { b->BtOticaMedicoesClick(); };
  Movimento = [](TCaixaBalcao*) {
    if (Vizinhos().ChamarModulo)
      Vizinhos().ChamarModulo(QStringLiteral("TEstoqueSaida"), {});
    else
      AvisarIndisponivel(QStringLiteral("O movimento de estoque"));
  };
  MenuFiscal = [](TCaixaBalcao*) {
    if (Vizinhos().ChamarModulo)
      Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
    else
      AvisarIndisponivel(QStringLiteral("O menu fiscal"));
  };
  // The scale libraries of the models.
  AbrirBalanca = [](const QString& modelo) {
    if (filizolaAnexaBalcao(modelo)) {
      std::uint32_t handle = 0;
      return AttachScale(&handle, PortaBalanca, 2400, 7, 2, 2);
    }
    if (modelo == QLatin1String("Filizola BPS15")) {
      InicializaLeitura(0);
      return 0;
    }
    if (modelo == QLatin1String("Toledo")) return AbrePorta(PortaBalanca, BalancaBaudrate, BalancaDataBits, BalancaParity);
    return 0;
  };
  PesoBalanca = [](const QString& modelo) {
    if (filizolaAnexaBalcao(modelo))
      return CaixaBalcao ? double(RotinasNumero::TextoParaInteiro(CaixaBalcao->PesoBalanca(modelo))) / 1000.0 : 0.0;
    if (modelo == QLatin1String("Filizola BPS15")) return ObtemInformacao(0, 1) / 1000.0;
    if (modelo == QLatin1String("Toledo")) {
      if (AbrePorta(PortaBalanca, BalancaBaudrate, BalancaDataBits, BalancaParity) != 1) {
        MostrarMensagem(QStringLiteral("Falha na Abertura da Porta da Balança !!!"), QStringLiteral("Atenção"),
                        QStringLiteral("OK"));
        return 0.0;
      }
      QString peso;
      const QString pasta = FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/Txt/") : QString();
      if (PegaPeso(0, peso, pasta) == 1) return peso.trimmed().toInt() / 1000.0;
    }
    return 0.0;
  };
}

GanchosBalcao& GanchosDoBalcao() {
  static GanchosBalcao g;
  return g;
}

// ---------------------------------------------------------------------------
// Building the bar and the panels

void TCaixaBalcao::montarBarra() {
  PnBotoes = new QFrame(PnVenda);
  PnBotoes->setObjectName(QStringLiteral("ImBotao"));
  PnBotoes->setMouseTracking(true);
  PnBotoes->installEventFilter(this);
  auto* barra = new QHBoxLayout(PnBotoes);
  barra->setContentsMargins(0, 0, 0, 0);
  barra->setSpacing(2);
  GanchosBalcao& g = GanchosDoBalcao();
  for (const auto& b : kBotoesBalcao) {
    auto* botao = new QToolButton(PnBotoes);
    botao->setObjectName(QString::fromLatin1(b.nome));
    botao->setText(QString::fromUtf8(b.texto));
    botao->setToolTip(QString::fromUtf8(b.dica));
    botao->setProperty("Figura", QString::fromLatin1(b.figura));
    botao->setProperty("Tag", 0);
    botao->setAutoRaise(true);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->installEventFilter(this);
    barra->addWidget(botao);
    m_botoes << botao;
  }
  barra->addStretch();
  auto botao = [this](const char* nome) { return PnBotoes->findChild<QToolButton*>(QString::fromLatin1(nome)); };
  BtHelp = botao("BtHelp");
  BtProduto = botao("BtProduto");
  BtCliente = botao("BtCliente");
  BtExcluir = botao("BtExcluir");
  BtPagar = botao("BtPagar");
  BtCalcular = botao("BtCalcular");
  BtDav = botao("BtDav");
  BtVendedor = botao("BtVendedor");
  BtPreVenda = botao("BtPreVenda");
  BtDesconto = botao("BtDesconto");
  BtTroca = botao("BtTroca");
  BtVidro = botao("BtVidro");
  BtKit = botao("BtKit");
  BtSerie = botao("BtSerie");
  BtMedicao = botao("BtMedicao");
  BtMovimento = botao("BtMovimento");
  BtSaida = botao("BtSaida");
  btFarmaConsulta = botao("btFarmaConsulta");
  btfarmaciaSolicitar = botao("btfarmaciaSolicitar");
  for (QToolButton* b : {BtTroca, BtVidro, BtSerie, BtMedicao, BtMovimento, BtCalcular, btFarmaConsulta,
                         btfarmaciaSolicitar})
    b->hide();
  auto passo = [this](QToolButton* b, GanchosBalcao::Passo GanchosBalcao::*membro) {
    connect(b, &QToolButton::clicked, this, [this, membro] { (GanchosDoBalcao().*membro)(this); });
  };
  (void)g;
  connect(BtHelp, &QToolButton::clicked, this, [this] { MouseHelpClick(); });
  connect(BtProduto, &QToolButton::clicked, this, [this] { EstokClick(); });
  passo(BtCliente, &GanchosBalcao::VerCliente);
  passo(BtExcluir, &GanchosBalcao::Excluir);
  passo(BtPagar, &GanchosBalcao::ComoPagar);
  connect(BtCalcular, &QToolButton::clicked, this, [this] { CalcularClick(); });
  passo(BtDav, &GanchosBalcao::CapturarDav);
  connect(BtVendedor, &QToolButton::clicked, this, [this] { VendedorClick(); });
  passo(BtPreVenda, &GanchosBalcao::CapturarBalcao);
  passo(BtDesconto, &GanchosBalcao::Desconto);
  connect(BtTroca, &QToolButton::clicked, this, [this] { BtCaixaTrocaClick(); });
  connect(BtVidro, &QToolButton::clicked, this, [this] { BtVidroClick(); });
  connect(BtKit, &QToolButton::clicked, this, [this] { KitClick(); });
  passo(BtSerie, &GanchosBalcao::Serie);
  passo(BtMedicao, &GanchosBalcao::Medicao);
  connect(BtMovimento, &QToolButton::clicked, this, [this] { BtMovimentoClick(); });
  connect(btFarmaConsulta, &QToolButton::clicked, this, [this] { btFarmaConsultaClick(); });
  connect(btfarmaciaSolicitar, &QToolButton::clicked, this, [this] { btfarmaciaSolicitarClick(); });
  connect(BtSaida, &QToolButton::clicked, this, &TCaixaBalcao::SairClick);
}

void TCaixaBalcao::figurasDosBotoes(bool paf) {
  m_figuras.clear();
  for (QToolButton* b : m_botoes) {
    QString nome = b->property("Figura").toString();
    if (b == BtDav) {
      nome = paf ? QStringLiteral("ImDav") : QStringLiteral("ImCapOr");
      b->setText(paf ? QStringLiteral("DAV") : QStringLiteral("Orçamento"));
    }
    const auto figura = [&nome](char estado) {
      return Vizinhos().Botoes ? Vizinhos().Botoes(nome + QLatin1Char(estado)) : QPixmap();
    };
    const QPixmap normal = figura('0');
    m_figuras.insert(b, {normal, figura('1')});
    b->setIcon(QIcon(normal));
    b->setIconSize(QSize(28, 28));
    b->setToolButtonStyle(normal.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    b->setProperty("Tag", 0);
  }
}

void TCaixaBalcao::montarPaineis() {
  const auto painel = [this](const char* nome) { return PainelDoBalcao(this, nome); };
  // The payment preview, the item panel and the paper choice.
  montarPainelPrevia();
  montarPainelDesconto();
  PnSerie = painel("PnSerie");
  montarPainelSerie();
  // The factory code asked after an item.
  PnCodigoFabrica = painel("PnCodigoFabrica");
  auto* fabrica = new QVBoxLayout(PnCodigoFabrica);
  fabrica->addWidget(RotuloDoBalcao(PnCodigoFabrica, "LbCodigoFabrica", QStringLiteral("Código de Fábrica")));
  EdCodigoFabrica = new QLineEdit(PnCodigoFabrica);
  EdCodigoFabrica->setObjectName(QStringLiteral("EdCodigoFabrica"));
  EdCodigoFabrica->installEventFilter(this);
  fabrica->addWidget(EdCodigoFabrica);
  auto* linha = new QHBoxLayout;
  auto* siga = new QPushButton(QStringLiteral("Enter"), PnCodigoFabrica);
  siga->setObjectName(QStringLiteral("SigaCodigoFabrica"));
  auto* saida = new QPushButton(QStringLiteral("Esc"), PnCodigoFabrica);
  saida->setObjectName(QStringLiteral("SaidaCodigoFabrica"));
  linha->addWidget(siga);
  linha->addWidget(saida);
  fabrica->addLayout(linha);
  connect(siga, &QPushButton::clicked, this, [this] { SigaCodigoFabricaClick(); });
  connect(saida, &QPushButton::clicked, this, [this] { SaidaClick(); });
  // The entry field, the grid and the header's clickable pictures.
  DEntrada->installEventFilter(this);
  DbgVenda->installEventFilter(this);
  for (QWidget* w : {static_cast<QWidget*>(ImagemVendedor), static_cast<QWidget*>(NomeVendedor),
                     static_cast<QWidget*>(ImagemCliente), static_cast<QWidget*>(NomeCliente),
                     static_cast<QWidget*>(DataNow), static_cast<QWidget*>(HoraNow),
                     static_cast<QWidget*>(ImagemPaf), static_cast<QWidget*>(PnVenda)})
    w->installEventFilter(this);
  PnVenda->setMouseTracking(true);
  connect(DbgVenda, &QTableWidget::itemChanged, m_fim.Contexto(),
          [this](QTableWidgetItem* item) { alteracaoNaGrade(item->row(), item->column()); });
  connect(CbTipoPreco, qOverload<int>(&QComboBox::activated), this, [this](int) { CbTipoPrecoChange(); });
}

// ---------------------------------------------------------------------------
// Colours and grid

void TCaixaBalcao::Colorir() {
  const QString folha =
      QStringLiteral("background-color: %1; color: %2;").arg(corModuloBalcao().name(), letraModuloBalcao().name());
  for (const char* nome : kRotulosCoresBalcao)
    for (QLabel* l : findChildren<QLabel*>(QString::fromLatin1(nome))) l->setStyleSheet(folha);
  TotalDisplay->setStyleSheet(QStringLiteral("color: %1;").arg(corModuloBalcao().name()));
  PnBotoes->setStyleSheet(QStringLiteral("#ImBotao { background-color: %1; }").arg(corModuloBalcao().name()));
  const QString moeda = FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$");
  const struct {
    const char* nome;
    const char* texto;
  } captions[] = {{"LbDescontoReal", "Desconto "}, {"LbAcrescimoReal", "Acréscimo "}, {"LbUsar", "&Usar "},
                  {"LbTotalBalcao", "Total em "},   {"LbDescontoBalcao", "Desc "},      {"LbLiquidoBalcao", "Valor Líquido "}};
  for (const auto& c : captions)
    for (QLabel* l : findChildren<QLabel*>(QString::fromLatin1(c.nome))) l->setText(QString::fromUtf8(c.texto) + moeda);
}

void TCaixaBalcao::MontaTela() {
  if (layout()) layout()->activate();
  preencherGrade();
  ajustarColunas();
  // The title of the column the items are ordered by is green.
  const QString ordem = EstadoBalcao().OrdemProdutos;
  const int marcada = ordem == QLatin1String("codigo") ? 1 : ordem == QLatin1String("descricao") ? 2 : -1;
  DestacarTituloGrade(DbgVenda, bgrBalcao(corModuloBalcao()), bgrBalcao(letraModuloBalcao()), marcada);
  LbCodFab->setStyleSheet(ordem == QLatin1String("codigofornecedor")
                              ? QStringLiteral("background-color: #008000; color: white;")
                              : QStringLiteral("background-color: %1; color: %2;")
                                    .arg(corModuloBalcao().name(), letraModuloBalcao().name()));
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::ajustarColunas() {
  const bool empresa = !DbgVenda->isColumnHidden(9);
  const int* larguras = empresa ? kLargurasEmpresaBalcao : kLargurasBalcao;
  const int quantas = empresa ? int(std::size(kLargurasEmpresaBalcao)) : int(std::size(kLargurasBalcao));
  const int w = DbgVenda->width() - 20;
  int posicao = 0;
  for (int c = 0; c < DbgVenda->columnCount() && posicao < quantas; ++c) {
    if (DbgVenda->isColumnHidden(c)) continue;
    // Money and quantities keep room for "0,00".
    DbgVenda->setColumnWidth(c, std::max(c >= 3 ? 44 : 24, w * larguras[posicao++] / 100));
  }
  // The total takes what is left; on a narrow grid the description gives
  // up what the others need.
  if (!empresa) DbgVenda->setColumnWidth(8, std::max(60, w * 10 / 100));
  int soma = 0;
  for (int c = 0; c < DbgVenda->columnCount(); ++c)
    if (!DbgVenda->isColumnHidden(c)) soma += DbgVenda->columnWidth(c);
  if (soma > w) DbgVenda->setColumnWidth(2, std::max(80, DbgVenda->columnWidth(2) - (soma - w)));
}

void TCaixaBalcao::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  // The counter keeps which screen it is as its own (`Sistema`): a resize
  // no longer rewrites the program-wide module text, which the register
  // beside it would read.
  if (layout()) layout()->activate();
  ajustarColunas();
}

// ---------------------------------------------------------------------------
// Hover pictures

void TCaixaBalcao::BotaoMove(QToolButton* b) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  ResetaBotao(b);
  if (!b || !m_botoes.contains(b) || b->isHidden()) return;
  if (b->property("Tag").toInt() == 0) b->setIcon(QIcon(m_figuras.value(b).second));
  b->setProperty("Tag", 1);
}

void TCaixaBalcao::ResetaBotao(QToolButton* exceto) {
  for (QToolButton* b : m_botoes) {
    if (b == exceto || b->property("Tag").toInt() != 1) continue;
    // The pharmacy buttons take part only while shown.
    if ((b == btFarmaConsulta || b == btfarmaciaSolicitar) && b->isHidden()) continue;
    b->setIcon(QIcon(m_figuras.value(b).first));
    b->setProperty("Tag", 0);
  }
}

// ---------------------------------------------------------------------------
// Keys

bool TCaixaBalcao::DEntradaKeyDown(QObject* remetente, int tecla, Qt::KeyboardModifiers mods) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  const Qt::KeyboardModifiers m = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  // 1. Ctrl: shortcuts are Alt and the underlined letter.
  if (tecla == Qt::Key_Control || m == Qt::ControlModifier) {
    MostrarMensagem(apelidoTelaBalcao() + QStringLiteral(", para teclas de atalho use ALT + a letra sublinhada"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    TFormProceda::FocaControle(DEntrada);
    return true;
  }
  // 2.
  if (m == Qt::AltModifier && tecla == Qt::Key_F4) return true;
  if (m == Qt::AltModifier && tecla == Qt::Key_U) {
    TFormProceda::FocaControle(CbTipoPreco);
    return true;
  }
  if (tecla == Qt::Key_Insert) return true;
  if (tecla == Qt::Key_Tab) {
    TFormProceda::FocaControle(DEntrada);
    return true;
  }
  // 3. The function keys act while their button is there.
  GanchosBalcao& g = GanchosDoBalcao();
  const auto visivel = [](QWidget* w) { return w && !w->isHidden(); };
  switch (tecla) {
    case Qt::Key_F1: MouseHelpClick(); return true;
    case Qt::Key_F2:
      if (remetente != DbgVenda) EstokClick();
      return true;
    case Qt::Key_F3: g.VerCliente(this); return true;
    case Qt::Key_F4:
      if (visivel(BtExcluir)) g.Excluir(this);
      return true;
    case Qt::Key_F5:
      if (visivel(BtPagar)) g.Previa(this);
      return true;
    case Qt::Key_F6:
      if (BtCalcular->isEnabled() && visivel(BtCalcular)) CalcularClick();
      return true;
    case Qt::Key_F7:
      if (visivel(BtDav)) g.CapturarDav(this);
      return true;
    case Qt::Key_F8:
      if (visivel(BtVendedor)) VendedorClick();
      return true;
    case Qt::Key_F9:
      if (visivel(BtPreVenda)) g.CapturarBalcao(this);
      return true;
    case Qt::Key_F10:
      if (visivel(BtDesconto) && BtDesconto->isEnabled()) g.Desconto(this);
      return true;
    case Qt::Key_Escape:
      // Esc in the grid leaves the counter as in the entry field.
      if (remetente == DbgVenda) {
        SairClick();
        return true;
      }
      return false;
    default: break;
  }
  return false;
}

void TCaixaBalcao::keyPressEvent(QKeyEvent* evento) {
  // `FormKeyDown`.
  if (evento->key() == Qt::Key_F1) {
    MouseHelpClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

// ---------------------------------------------------------------------------
// Focus colours and side panels

void TCaixaBalcao::SomePanel(QWidget* remetente) {
  if (CaixaDb && remetente != DbgVenda) CaixaDb->ItBalcao.AntesInserir = nullptr;
  DbgVenda->setEnabled(true);
  DEntrada->setStyleSheet(kAmareloBalcao);
  PnUtil->hide();
  PnPrevia->hide();
  PnDesconto->hide();
}

void TCaixaBalcao::CorSaida(QWidget* campo) {
  auto* e = qobject_cast<QLineEdit*>(campo);
  if (e) e->setStyleSheet(e->isReadOnly() ? kPrataBalcao : QString());
  if (campo == DbgVenda && PnDesconto->isHidden()) {
    // Leaving the grid: the totals again, the last item current and the
    // insert guard removed.
    SomaTotal();
    if (CaixaDb) {
      if (CaixaDb->ItBalcao.Ativo() && !CaixaDb->ItBalcao.Editando()) CaixaDb->ItBalcao.Ultimo();
      CaixaDb->ItBalcao.AntesInserir = nullptr;
    }
    return;
  }
  int n = 0;
  for (int i = 1; i <= 4; ++i)
    if (campo == PreviaValor[i]) n = i;
  if (!n || !CaixaDb) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (!cf.Ativo() || cf.Vazio()) return;
  if (cf.Texto(QStringLiteral("tipovenda")) == QStringLiteral("Balcão") && PnPrevia->isHidden()) return;
  TFormProceda& p = *FormProceda;
  const TEstadoBalcao& est = EstadoBalcao();
  try {
    // The amount typed, then the next one: what is left to pay.
    cf.DefinirValor(QStringLiteral("pagamento%1").arg(n), TFormProceda::TextoParaValor(PreviaValor[n]->text()));
    cf.Gravar();
    if (n > 1) cf.Atualizar();
    if (n < 4) {
      double pagos[3] = {};
      for (int i = 1; i <= n; ++i) pagos[i - 1] = cf.Numero(QStringLiteral("pagamento%1").arg(i));
      const double proximo = ProximoPagamentoBalcao(est.TotalItensVenda, TFormProceda::DecimaisConfigurados(),
                                                    cf.Numero(QStringLiteral("desconto")), est.TotalDevolucao,
                                                    QList<double>(pagos, pagos + n));
      cf.DefinirValor(QStringLiteral("pagamento%1").arg(n + 1), proximo);
      cf.Gravar();
    }
    mostrarPagamentosPrevia();
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Executa Sql Local"), erro.Mensagem);
    if (cf.Editando()) cf.Cancelar();
  }
}

void TCaixaBalcao::SaidaClick() {
  if (CaixaDb) CaixaDb->SerialTmp.Fechar();
  PnSerie->hide();
  PnUtil->hide();
  PnCodigoFabrica->hide();
  TFormProceda::FocaControle(DEntrada);
}

// ---------------------------------------------------------------------------
// Small handlers

void TCaixaBalcao::CalcularClick() {
  if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("M"));
}

void TCaixaBalcao::CalendarioClick() { AbrirCalendario(nullptr, nullptr, 0, 0); }

void TCaixaBalcao::MouseHelpClick() {
  if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
}

void TCaixaBalcao::LbPagamentoMouseDown(const QPoint& global) {
  m_arrastando = true;
  m_arrasteInicio = global;
}

void TCaixaBalcao::LbPagamentoMouseMove(const QPoint&) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
}

void TCaixaBalcao::LbPagamentoMouseUp(const QPoint& global) {
  if (!m_arrastando) return;
  m_arrastando = false;
  PnPrevia->move(PnPrevia->pos() + (global - m_arrasteInicio));
}

// ---------------------------------------------------------------------------
// Events

bool TCaixaBalcao::eventFilter(QObject* objeto, QEvent* evento) {
  if (eventoDosPaineis(objeto, evento)) return true;
  const QEvent::Type tipo = evento->type();
  if (tipo == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // The serial panel: Enter on the serial, Esc leaves.
    if (PnSerie->isVisible() && (objeto == CodigoSerial || objeto == DbgSerie || objeto == SerialTotal ||
                                 objeto == SerialLancar)) {
      if (k->key() == Qt::Key_Escape) {
        SerieSairClick();
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        CodigoSerialKeyPress();
        return true;
      }
    }
    if (objeto == EdCodigoFabrica) {
      QChar c = TBalcao::CaractereDaTecla(k);
      if (c.isNull()) return false;
      EdCodigoFabricaKeyPress(c);
      return c.isNull();
    }
    if (objeto == DEntrada || objeto == DbgVenda) {
      if (DEntradaKeyDown(objeto, k->key(), k->modifiers())) return true;
      if (objeto == DbgVenda) {
        // `DbgVendaKeyPress`: Enter moves on, the discount columns take nothing.
        QChar c = TBalcao::CaractereDaTecla(k);
        if (c.isNull()) return false;
        const QChar original = c;
        DbgVendaKeyPress(c);
        return c != original;
      }
      if (objeto != DEntrada) return false;
      QChar c = TBalcao::CaractereDaTecla(k);
      if (k->key() == Qt::Key_Return && (k->modifiers() & Qt::ControlModifier)) c = QLatin1Char('\n');
      if (c.isNull()) return false;
      DEntradaKeyPress(c);
      if (c.isNull()) return true;
      if (c == QLatin1Char('\b')) return false;
      DEntrada->insert(QString(c));
      return true;
    }
  } else if (tipo == QEvent::FocusIn) {
    if (objeto == DEntrada || objeto == DbgVenda) {
      SomePanel(static_cast<QWidget*>(objeto));
      if (objeto == DbgVenda && CaixaDb) CaixaDb->ItBalcao.AntesInserir = [] { return false; };
    } else if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
      // `CorEntrada`.
      e->setStyleSheet(e->isReadOnly() ? kPrataBalcao : kAmareloBalcao);
      e->selectAll();
    }
  } else if (tipo == QEvent::FocusOut) {
    if (objeto == DbgVenda || qobject_cast<QLineEdit*>(objeto)) CorSaida(static_cast<QWidget*>(objeto));
  } else if (tipo == QEvent::Enter) {
    if (auto* b = qobject_cast<QToolButton*>(objeto)) BotaoMove(b);
  } else if (tipo == QEvent::MouseMove) {
    if (objeto == PnBotoes || objeto == PnVenda) {
      ResetaBotao();
      if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
    } else if (objeto == LbPagamento) {
      LbPagamentoMouseMove(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
    }
  } else if (tipo == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(evento);
    const QPoint global = m->globalPosition().toPoint();
    if (m->button() == Qt::RightButton && objeto->objectName() == QLatin1String("BtCaixaPapeImpressao")) {
      HelpVisual(static_cast<QWidget*>(objeto), global);
      return true;
    }
    if (m->button() == Qt::RightButton) {
      // `SocorroVarnel`: the help topic named after the control.
      if (FormProceda) FormProceda->ChamaAjuda(objeto->objectName());
      return true;
    }
    if (objeto == LbPagamento) {
      LbPagamentoMouseDown(global);
      return true;
    }
    if (objeto == ImagemVendedor || objeto == NomeVendedor) {
      VendedorClick();
      return true;
    }
    if (objeto == ImagemCliente || objeto == NomeCliente) {
      GanchosDoBalcao().VerCliente(this);
      return true;
    }
    if (objeto == DataNow || objeto == HoraNow) {
      CalendarioClick();
      return true;
    }
    if (objeto == ImagemPaf) {
      GanchosDoBalcao().MenuFiscal(this);
      return true;
    }
  } else if (tipo == QEvent::MouseButtonRelease && objeto == LbPagamento) {
    LbPagamentoMouseUp(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------
// Rights on the grid

void TCaixaBalcao::aplicarDireitos() {
  TFormProceda& p = *FormProceda;
  BtMovimento->setVisible(p.TemDireito(QStringLiteral("movimentover")));
  m_alterarQtde = p.TemDireito(QStringLiteral("BalcaoAlterarQtde"));
  m_alterarPreco = p.TemDireito(QStringLiteral("BalcaoAlterarPreco"));
  m_direitoExcluirItem = p.TemDireito(QStringLiteral("BalcaoExcluirItem"));
  m_direitoPessoaFisica = p.TemDireito(QStringLiteral("AutorizaPagamentoPessoaFisica"));
  DbgVenda->setEditTriggers(m_alterarQtde || m_alterarPreco
                                ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
  preencherGrade();
}

void TCaixaBalcao::alteracaoNaGrade(int linha, int coluna) {
  if (m_preenchendoGrade || !CaixaDb) return;
  const char* campo = coluna == 7 ? "qtde" : coluna == 4 ? "precovenda" : coluna == 8 ? "total" : nullptr;
  QTableWidgetItem* chave = DbgVenda->item(linha, 0);
  QTableWidgetItem* item = DbgVenda->item(linha, coluna);
  if (!campo || !chave || !item) return;
  // Without the right the typed value is ignored.
  const bool pode = coluna == 7 ? m_alterarQtde : m_alterarPreco;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (pode && it.IrPara(chave->text().toLongLong())) {
    try {
      CaixaDb->LiberaAlteracao(QString::fromLatin1(campo), item->text());
      if (it.Editando()) it.Gravar();
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelidoTelaBalcao() + QStringLiteral(", não foi possível gravar o ítem: ") + e.Mensagem,
                      QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      it.Cancelar();
    }
  }
  // The grid shows what the item holds (the rules may have refused it).
  QTimer::singleShot(0, this, [this] {
    preencherGrade();
    SomaTotal();
  });
}

// ---------------------------------------------------------------------------
// The scale at the opening

void TCaixaBalcao::abrirBalanca() {
  PnPeso->hide();
  const QString modelo = Balanca;
  GanchosBalcao& g = GanchosDoBalcao();
  if (filizolaAnexaBalcao(modelo)) {
    PnPeso->show();
    const int r = g.AbrirBalanca(modelo);
    if (r < 0)
      MostrarMensagem(apelidoTelaBalcao() + TextoErroConexaoBalanca(r), QStringLiteral("Atenção"), QStringLiteral("OK"));
  } else if (modelo == QLatin1String("Filizola BPS15")) {
    g.AbrirBalanca(modelo);
    TempoBalanca.start();
    PnPeso->show();
  } else if (modelo == QLatin1String("Toledo")) {
    PnPeso->show();
    if (g.AbrirBalanca(modelo) != 1)
      MostrarMensagem(QStringLiteral("Falha na Abertura da Porta da Balança!!!"), QStringLiteral("Atenção"),
                      QStringLiteral("OK"));
  } else if (modelo == QLatin1String("C&F P15")) {
    PnPeso->show();
    abrirPortaBalanca();
  }
}
