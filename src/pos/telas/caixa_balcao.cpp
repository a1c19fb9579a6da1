#include "pos/telas/caixa_balcao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/leitor_serial.h"
#include "pos/abertura_balcao.h"
#include "pos/caixa_configuracao.h"
#include "pos/caixa_db.h"
#include "pos/regras/caixa_regras.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/figura_venda.h"
#include "pos/telas/grade_itens_venda.h"
#include "platform/balanca_emulada.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/dados/configuracao.h"
#include "shared/localizar.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/variaveis.h"

TCaixaBalcao* CaixaBalcao = nullptr;

TEstadoBalcao& EstadoBalcao() {
  static TEstadoBalcao estado;
  return estado;
}

namespace {

const QString kBalcaoLivre = QStringLiteral("  Balcão Livre");
const QString kBalcaoIncompleta = QStringLiteral("Configuração Incompleta");
// The picture the counter shows where the register's draw keeps the logo.
const QString kSorteioBalcao = QStringLiteral("/bmp/lg.bmp");
// The reader model read by the counter's own thread.
const QString kLeitorProprioBalcao = QStringLiteral("Symbol LS7708");

TFormProceda& hubBalcao() { return *FormProceda; }
QString apelidoBalcao() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
QString ativoBalcao() { return Variaveis ? QString(Variaveis->SistemaAtivo) : QString(); }

// True when the statement yields a row (an existence query: never the rows).
bool existeBalcao(TConexao& conexao, const QString& sql) {
  try {
    TConsulta q(&conexao);
    q.SetSQL(sql);
    q.Open();
    return !q.Eof();
  } catch (const ErroBanco& e) {
    hubBalcao().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return false;
  }
}

// The counter's columns of the terminal's settings row; none when missing.
TAjustesBalcao lerAjustesBalcao(TFormProceda& p) {
  TAjustesBalcao a;
  TConsulta q(&p.VarnelLocal);
  if (!p.AbreQuery(q, &p.VarnelLocal, QStringLiteral("select * from configgrl limit 0,1"), false) || q.Eof())
    return a;
  auto c = [&q](const char* coluna) {
    const auto campo = q.FindField(QString::fromUtf8(coluna));
    return campo ? campo->AsString() : QString();
  };
  a.OrdemImpressao = c("OrdemImpressao");
  a.OrdemProdutos = c("OrdemProdutos");
  a.BalcaoCliente = c("BalcaoCliente").trimmed();
  a.BalcaoVendedor = c("BalcaoVendedor").trimmed();
  a.CodigoFilizola = c("CodigoFilizola");
  a.CodigoToledo = c("CodigoToledo");
  a.CodigoPesagemAutomatico = c("codigopesagemautomatico");
  a.LeitorSerial = c("LeitorSerial");
  a.LeitorPorta = c("LeitorPorta");
  a.LeitorBaudrate = c("LeitorBaudrate");
  a.LeitorDataBits = c("LeitorDataBits");
  a.LeitorStopBits = c("LeitorStopBits");
  a.TipoPrecoAplicar = c("TipoPrecoAplicar");
  a.NumeroCaixa = c("numerocaixa");
  a.BalcaoPapel = c("balcaopapel");
  a.TituloBalcao = c("titulobalcao");
  a.ObsOrcamento = c("ObsOrcamento");
  a.PerLiberacaoLimiteCredito = c("PerLiberacaoLimiteCredito");
  a.FormaPagamentoDias = c("FormaPagamentoDias");
  a.FormaPagamentoSenha = c("FormaPagamentoSenha");
  a.FormaPagamentoPessoaFisica = c("FormaPagamentoPessoaFisica");
  return a;
}

}  // namespace

QFrame* PainelDoBalcao(QWidget* pai, const char* nome) {
  auto* f = new QFrame(pai);
  f->setObjectName(QString::fromLatin1(nome));
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Raised);
  f->setAutoFillBackground(true);
  f->hide();
  return f;
}

QLabel* RotuloDoBalcao(QWidget* pai, const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

TCaixaBalcao::TCaixaBalcao(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TCaixaBalcao"));
  setWindowTitle(QStringLiteral("Balcão"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnVenda = new QFrame(this);
  PnVenda->setObjectName(QStringLiteral("PnVenda"));
  raiz->addWidget(PnVenda);
  auto* venda = new QVBoxLayout(PnVenda);
  venda->setContentsMargins(6, 4, 6, 6);
  venda->setSpacing(4);

  // The button bar.
  montarBarra();
  venda->addWidget(PnBotoes);

  // The header: seller, date, time, operator, register; customer, price
  // tier, document; the product line, item count and balance; the total.
  auto* cabecalho = new QGridLayout;
  cabecalho->setHorizontalSpacing(6);
  cabecalho->setVerticalSpacing(2);
  ImagemVendedor = RotuloDoBalcao(PnVenda, "ImagemVendedor", QStringLiteral("Vendedor:"));
  NomeVendedor = RotuloDoBalcao(PnVenda, "NomeVendedor");
  DataNow = RotuloDoBalcao(PnVenda, "DataNow");
  HoraNow = RotuloDoBalcao(PnVenda, "HoraNow");
  LbOperador = RotuloDoBalcao(PnVenda, "LbOperador", QStringLiteral("Operador"));
  NomeUsuario = RotuloDoBalcao(PnVenda, "NomeUsuario");
  TipoAtendimento = RotuloDoBalcao(PnVenda, "TipoAtendimento", QStringLiteral("Balcão"));
  PnCarga = new QFrame(PnVenda);
  PnCarga->setObjectName(QStringLiteral("PnCarga"));
  PnCarga->hide();
  auto* carga = new QHBoxLayout(PnCarga);
  carga->setContentsMargins(0, 0, 0, 0);
  ImReplicacao = RotuloDoBalcao(PnCarga, "ImReplicacao");
  ImReplicacao->setProperty("Tag", 0);
  carga->addWidget(ImReplicacao);
  NumCaixa = RotuloDoBalcao(PnVenda, "NumCaixa");
  ImagemCliente = RotuloDoBalcao(PnVenda, "ImagemCliente", QStringLiteral("Cliente:"));
  NomeCliente = RotuloDoBalcao(PnVenda, "NomeCliente");
  CbTipoPreco = new QComboBox(PnVenda);
  CbTipoPreco->setObjectName(QStringLiteral("CbTipoPreco"));
  CbTipoPreco->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  TotalDisplay = RotuloDoBalcao(PnVenda, "TotalDisplay", QStringLiteral("0,00"));
  TotalDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TotalDisplay->setMinimumWidth(200);
  QFont grande = TotalDisplay->font();
  grande.setPointSize(22);
  grande.setBold(true);
  TotalDisplay->setFont(grande);
  PnNumeroVenda = RotuloDoBalcao(PnVenda, "PnNumeroVenda");
  PnNumeroVenda->hide();
  ImagemPaf = RotuloDoBalcao(PnVenda, "ImagemPaf", QStringLiteral("PAF-ECF"));
  ImagemPaf->hide();
  PnProduto = RotuloDoBalcao(PnVenda, "PnProduto", kBalcaoLivre);
  QFont produto = PnProduto->font();
  produto.setBold(true);
  PnProduto->setFont(produto);
  // A long item line (or customer's name) never widens the window: it is
  // cut at the window's edge, the total and the entry row stay on screen.
  for (QLabel* l : {PnProduto, NomeCliente, NomeVendedor}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  LbCodFab = RotuloDoBalcao(PnVenda, "LbCodFab", QStringLiteral("Cód.Fab."));
  PnCod = RotuloDoBalcao(PnVenda, "PnCod");
  TotalItens = RotuloDoBalcao(PnVenda, "TotalItens", QStringLiteral("0"));
  PnSaldo = RotuloDoBalcao(PnVenda, "PnSaldo", QStringLiteral("Saldo = 0,00"));
  PnSaldo->hide();
  LbUsar = RotuloDoBalcao(PnVenda, "LbUsar", QStringLiteral("&Usar"));
  LbUsar->setBuddy(CbTipoPreco);
  cabecalho->addWidget(ImagemVendedor, 0, 0);
  cabecalho->addWidget(NomeVendedor, 0, 1, 1, 2);
  cabecalho->addWidget(DataNow, 0, 3);
  cabecalho->addWidget(HoraNow, 0, 4);
  cabecalho->addWidget(LbOperador, 0, 5);
  cabecalho->addWidget(NomeUsuario, 0, 6);
  cabecalho->addWidget(TipoAtendimento, 0, 7);
  cabecalho->addWidget(RotuloDoBalcao(PnVenda, "LbCaixa", QStringLiteral("Cx")), 0, 8);
  cabecalho->addWidget(NumCaixa, 0, 9);
  cabecalho->addWidget(PnCarga, 0, 10);
  cabecalho->addWidget(ImagemCliente, 1, 0);
  cabecalho->addWidget(NomeCliente, 1, 1, 1, 4);
  cabecalho->addWidget(LbUsar, 1, 5);
  cabecalho->addWidget(CbTipoPreco, 1, 6, 1, 2);
  cabecalho->addWidget(PnNumeroVenda, 1, 8, 1, 2);
  cabecalho->addWidget(ImagemPaf, 1, 10);
  cabecalho->addWidget(RotuloDoBalcao(PnVenda, "LbTotalBalcao", QStringLiteral("Total em R$")), 0, 11);
  cabecalho->addWidget(TotalDisplay, 1, 11, 2, 1);
  cabecalho->addWidget(PnProduto, 2, 0, 1, 6);
  cabecalho->addWidget(LbCodFab, 2, 6);
  cabecalho->addWidget(PnCod, 2, 7);
  cabecalho->addWidget(RotuloDoBalcao(PnVenda, "LbItens", QStringLiteral("Itens")), 2, 8);
  cabecalho->addWidget(TotalItens, 2, 9);
  cabecalho->addWidget(PnSaldo, 2, 10);
  cabecalho->setColumnStretch(1, 2);
  cabecalho->setColumnStretch(2, 1);
  venda->addLayout(cabecalho);

  // The item grid and the product photo.
  auto* meio = new QHBoxLayout;
  DbgVenda = new TGradeItensVenda(0, 10, PnVenda);
  DbgVenda->setObjectName(QStringLiteral("DbgVenda"));
  DbgVenda->setHorizontalHeaderLabels({QStringLiteral("it"), QStringLiteral("código"), QStringLiteral("descrição do ítem"),
                                       QStringLiteral("un"), QStringLiteral("R$"), QStringLiteral("dsc"),
                                       QStringLiteral("Acrés"), QStringLiteral("qt"), QStringLiteral("R$ total"),
                                       QStringLiteral("Empresa")});
  DbgVenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgVenda->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgVenda->verticalHeader()->hide();
  DbgVenda->setWordWrap(false);
  // The selected cell: yellow with black text.
  DbgVenda->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: #FFFF00; selection-color: black; }"));
  DbgVenda->horizontalHeader()->setStretchLastSection(false);
  meio->addWidget(DbgVenda, 3);
  PnFigura = new QFrame(PnVenda);
  PnFigura->setObjectName(QStringLiteral("PnFigura"));
  PnFigura->setFrameShape(QFrame::StyledPanel);
  auto* figura = new QVBoxLayout(PnFigura);
  figura->setContentsMargins(2, 2, 2, 2);
  BcFigura = RotuloDoBalcao(PnFigura, "BcFigura");
  ImLogo = RotuloDoBalcao(PnFigura, "ImLogo");
  for (QLabel* l : {BcFigura, ImLogo}) {
    l->setMinimumSize(160, 120);
    l->setAlignment(Qt::AlignCenter);
    figura->addWidget(l);
  }
  ImLogo->hide();
  figura->addStretch();
  meio->addWidget(PnFigura, 1);
  venda->addLayout(meio, 1);

  // The entry field with the pending quantity, the weight and the discount.
  auto* entrada = new QHBoxLayout;
  DEntrada = new QLineEdit(PnVenda);
  DEntrada->setObjectName(QStringLiteral("DEntrada"));
  QFont fonteEntrada = DEntrada->font();
  fonteEntrada.setPointSize(16);
  DEntrada->setFont(fonteEntrada);
  QtdeDisplay = RotuloDoBalcao(PnVenda, "QtdeDisplay", QStringLiteral("1"));
  QtdeDisplay->setFont(fonteEntrada);
  QtdeDisplay->setMinimumWidth(60);
  QtdeDisplay->setAlignment(Qt::AlignCenter);
  PnPeso = new QFrame(PnVenda);
  PnPeso->setObjectName(QStringLiteral("PnPeso"));
  auto* peso = new QHBoxLayout(PnPeso);
  peso->setContentsMargins(0, 0, 0, 0);
  PesoLiquido = RotuloDoBalcao(PnPeso, "PesoLiquido", QStringLiteral("0,000"));
  peso->addWidget(PesoLiquido);
  PnPeso->hide();
  DescontoBalcaoConcedido = new QLineEdit(PnVenda);
  DescontoBalcaoConcedido->setObjectName(QStringLiteral("DescontoBalcaoConcedido"));
  DescontoBalcaoConcedido->setReadOnly(true);
  DescontoBalcaoConcedido->setMaximumWidth(80);
  entrada->addWidget(DEntrada, 2);
  entrada->addWidget(QtdeDisplay);
  entrada->addWidget(PnPeso);
  entrada->addWidget(RotuloDoBalcao(PnVenda, "LbDescontoConcedido", QStringLiteral("Desc. %")));
  entrada->addWidget(DescontoBalcaoConcedido);
  venda->addLayout(entrada);

  // The side panels over the sale (hidden until their step opens them).
  montarPaineis();

  Relogio.setInterval(60000);
  TempoBalanca.setInterval(3000);
  connect(&Relogio, &QTimer::timeout, this, &TCaixaBalcao::RelogioTimer);
  connect(&TempoBalanca, &QTimer::timeout, this, &TCaixaBalcao::TempoBalancaTimer);
  // The row the user moves to shows its product's picture (with photos in use).
  connect(DbgVenda, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior) {
    if (m_preenchendoGrade || linha < 0 || linha == anterior || !(m_flagFoto || m_opcoes.mostrefotoproduto)) return;
    const QTableWidgetItem* codigo = DbgVenda->item(linha, 1);
    MostrarFiguraVenda({ImLogo, BcFigura, kSorteioBalcao}, codigo ? codigo->text() : QString(), QString(),
                       m_opcoes.mostrefotoproduto, m_opcoes.FiguraRandomica);
  });
  if (auto* papel = PnUtil->findChild<QWidget*>(QStringLiteral("BtCaixaPapeImpressao"))) papel->installEventFilter(this);
}

TCaixaBalcao::~TCaixaBalcao() {
  FormDestroy();
  if (CaixaBalcao == this) CaixaBalcao = nullptr;
}

TCaixaBalcao* TCaixaBalcao::Abrir() {
  if (CaixaBalcao) {
    CaixaBalcao->showMaximized();
    CaixaBalcao->raise();
    return CaixaBalcao;
  }
  auto* b = new TCaixaBalcao;
  CaixaBalcao = b;
  try {
    b->FormCreate();
    if (!b->m_recusada) b->FormaAtende();
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(apelidoBalcao() + QStringLiteral(", não foi possível abrir o balcão: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    b->m_recusada = true;
    b->FormCloseErro();
  }
  return b->m_recusada ? nullptr : b;
}

void TCaixaBalcao::FormCreate() {
  TFormProceda& p = hubBalcao();
  // The counter knows which screen it is from the module the menu opened it
  // in, kept as its own.
  m_sistema = ativoBalcao();
  // The terminal's scratch tables hold one sale at a time: a sale the
  // register beside has on its screen is not taken away.
  if (Balcao && Balcao->VendaEmAndamento()) {
    MostrarMensagem(apelidoBalcao() + QStringLiteral(", o caixa deste terminal tem uma venda em andamento: conclua ou "
                                                     "cancele a venda do caixa antes de abrir o balcão !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    m_recusada = true;
    FormCloseErro();
    return;
  }
  // 1. The pharmacy programme's buttons: the pharmacy edition with a
  // programme payment form on the default company.
  const QString& ativo = m_sistema;
  bool farmacia = false;
  if (ativo == QLatin1String("Mirel") || ativo == QStringLiteral("Mirel Balcão")) {
    QString forma;
    LocalizarCampos(QStringLiteral("empresa"), p.VarnelRede, QStringLiteral("Descricao"), p.EmpresaPadrao.Text,
                    QStringLiteral("farmaciapagamento"), QString(), forma);
    farmacia = !forma.isEmpty();
  }
  btFarmaConsulta->setVisible(farmacia);
  btfarmaciaSolicitar->setVisible(farmacia);
  // 2, 3. The own reader: the model is read now, so the first opening of
  // the run starts it too.
  p.SistemaStatus.Text.clear();
  m_ajustes = lerAjustesBalcao(p);
  EstadoBalcao().LeitorSerial = m_ajustes.LeitorSerial;
  if (EstadoBalcao().LeitorSerial == kLeitorProprioBalcao)
    AbrirPortaLeitorSerial();
  else if (!EstadoBalcao().LeitorSerial.trimmed().isEmpty())
    abrirComPort1();
  // 4. The data module lives as long as the window: the counter's own,
  // named after the counter it opened as (a register open beside it keeps
  // its own).
  m_caixaDb = std::make_unique<TCaixaDb>(p, m_sistema);
  CaixaDb = m_caixaDb.get();
  ligarItens();
  CaixaDb->Tela.MostraFigura = [this] { MostraFigura(); };
  // 5.
  DbgVenda->setMinimumWidth(0);
  DescontoEspecial->setText(QStringLiteral("&Desconto"));
  DescontoEspecial->setEnabled(p.EhConfigLocal(QStringLiteral("BalcaoAlternaPreco")));
  // 6.
  RelogioTimer();
  // 8.
  Colorir();
  ResetaBotao();
}

void TCaixaBalcao::FormaAtende(const QString&, const QString&) {
  TFormProceda& p = hubBalcao();
  TCaixaDb& db = *CaixaDb;
  TEstadoBalcao& e = EstadoBalcao();
  const bool recuperacao = p.DesligadoAnormal.Text == QLatin1String("S");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // 1. The network tables the screen reads exist.
  TConsulta tabela(&p.VarnelRede);
  p.AbreQuery(tabela, &p.VarnelRede, QStringLiteral("select fantasia from cliente limit 0,1"), false);
  p.AbreQuery(tabela, &p.VarnelRede, QStringLiteral("select descricao from estado limit 0,1"), false);
  tabela.Close();
  // 2, 3. The header always has its one row.
  NomeUsuario->setText(p.ApelidoUsuario.Text);
  db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  if (db.CfBalcao.Vazio()) {
    db.CfBalcao.Inserir();
    db.CfBalcao.Gravar();
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  }
  // 4. Product photos: existence queries only.
  m_opcoes = LerOpcoesTerminalCaixa(p, false);
  m_flagFoto = existeBalcao(p.VarnelRede, QStringLiteral("select 1 from grupo where jpeg<>'' and jpeg is not null limit 1")) ||
               m_opcoes.mostrefotoproduto ||
               existeBalcao(p.VarnelRede, QStringLiteral("select 1 from subgrupo where jpeg<>'' and jpeg is not null limit 1")) ||
               existeBalcao(p.VarnelRede, QStringLiteral("select 1 from estoque where LocalFotoProduto<>'' and "
                                                         "LocalFotoProduto is not null limit 1"));
  // 5.
  m_juntarItens = p.OpcaoAtiva(QStringLiteral("balcaojuntaritens"));
  m_exigeConfirmacao = p.EhConfigLocal(QStringLiteral("caixaexigeconfirmacao"));
  // 6.
  e.QuantidadeMultiplicar = 1;
  QtdeDisplay->setText(QStringLiteral("1"));
  PnFigura->show();
  // 7.
  AssimilaConfiguracao();
  // 9.
  BtTroca->setVisible(p.EhConfigLocal(QStringLiteral("trocabalcao")));
  DEntrada->show();
  BtExcluir->show();
  PnProduto->setText(kBalcaoLivre);
  // 12. After an abnormal end the keyed items stay.
  if (recuperacao) {
    db.AbrirItens(e.OrdemProdutos);
    MontaTela();
  } else {
    LimparDados();
  }
  // 13. Multi-company data needs a default company that exists.
  const QString empresa = p.EmpresaPadrao.Text.trimmed();
  if (existeBalcao(p.VarnelRede, QStringLiteral("select 1 from empresa limit 1"))) {
    QString texto;
    if (empresa.isEmpty()) {
      texto = apelidoBalcao() + QStringLiteral(", Você está utilizando o Caixa Multi Empresa porém ") +
              QStringLiteral("não definiu na Configuração qual o nome da Empresa para assumir nas Vendas. Entre na "
                             "Configuração e Defina para solucionar o problema.");
    } else {
      bool achou = false;
      try {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select 1 from empresa where descricao=:e limit 1"));
        q.ParamByName(QStringLiteral("e")) = empresa;
        q.Open();
        achou = !q.Eof();
      } catch (const ErroBanco& erro) {
        p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
      }
      if (!achou)
        texto = apelidoBalcao() + QStringLiteral(", Você está utilizando o Caixa Multi Empresa porém ") +
                QStringLiteral("a Empresa [") + empresa +
                QStringLiteral("] Definida no Arquivo de Configuração não foi Encontrada na Tabela de Empresas. ") +
                QStringLiteral("Entre na Configuração para solucionar o problema.");
    }
    if (!texto.isEmpty()) {
      QApplication::restoreOverrideCursor();
      MostrarMensagem(texto, kBalcaoIncompleta, QStringLiteral("OK"));
      FecharArquivos(QString());
      m_recusada = true;
      FormCloseErro();
      return;
    }
  }
  // 14. Rights of the logged user.
  aplicarDireitos();
  // 15.
  const bool verDesconto = p.EhConfigLocal(QStringLiteral("BalcaoVerDesconto"));
  BtDesconto->setEnabled(verDesconto);
  // 16.
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  BtPreVenda->setVisible(!paf);
  BtDav->setToolTip(paf ? QStringLiteral("Capturar DAV") : QStringLiteral("Capturar Orçamento"));
  ImagemPaf->setVisible(paf);
  figurasDosBotoes(paf);
  // 17.
  SomaTotal();
  QApplication::restoreOverrideCursor();
  Relogio.start();
  showMaximized();
  DEntrada->setFocus();
}

void TCaixaBalcao::AssimilaConfiguracao() {
  TFormProceda& p = hubBalcao();
  TCaixaDb& db = *CaixaDb;
  TEstadoBalcao& e = EstadoBalcao();
  const bool recuperacao = p.DesligadoAnormal.Text == QLatin1String("S");
  m_ajustes = lerAjustesBalcao(p);
  const TAjustesBalcao& a = m_ajustes;
  m_controleSerial = existeBalcao(p.VarnelRede, QStringLiteral("select 1 from serie limit 1"));
  BtSerie->setVisible(m_controleSerial);
  m_estoqueNegativoOrcamento = p.OpcaoAtiva(QStringLiteral("EstoqueNegativoOrcamento"));
  m_vendedorClienteFixo = p.OpcaoAtiva(QStringLiteral("caixabalcaovendedorclientefixo"));
  m_vendedorFixo = p.OpcaoAtiva(QStringLiteral("balcaovendedorfixo"));
  BtMedicao->setVisible(m_sistema == QStringLiteral("Ótica"));
  BtVidro->setVisible(p.EhConfigLocal(QStringLiteral("CorteVisivel")));
  BtCalcular->setVisible(m_opcoes.CalculadoraVisivel);
  e.CodigoPesagemAutomatico = a.CodigoPesagemAutomatico;
  if (!a.CodigoPesagemAutomatico.trimmed().isEmpty()) TempoBalanca.start();
  e.OrdemImpressao = OrdemItensBalcao(a.OrdemImpressao, e.OrdemImpressao);
  e.OrdemProdutos = OrdemItensBalcao(a.OrdemProdutos, e.OrdemProdutos);
  m_velocidadeLeitor = VelocidadeLeitorBalcao(a.LeitorBaudrate);
  e.LeitorSerial = a.LeitorSerial;
  NumCaixa->setText(a.NumeroCaixa);
  PapelBalcao = a.BalcaoPapel.trimmed();
  e.CodigoFilizola = a.CodigoFilizola;
  e.CodigoToledo = a.CodigoToledo;
  // The sale data module's rules read the program-wide copies of the same
  // settings.
  CodigoFilizola = a.CodigoFilizola;
  CodigoToledo = a.CodigoToledo;
  CodigoPesagemAutomatico = a.CodigoPesagemAutomatico;
  // The names on screen: cleared unless the interrupted sale comes back.
  if (!recuperacao) {
    NomeVendedor->clear();
    NomeCliente->clear();
    db.CfBalcao.DefinirValor(QStringLiteral("vendedor"), QString());
    db.CfBalcao.DefinirValor(QStringLiteral("cliente"), QString());
    db.CfBalcao.Gravar();
  } else {
    NomeVendedor->setText(QLatin1Char(' ') + db.CfBalcao.Texto(QStringLiteral("vendedor")));
    NomeCliente->setText(QLatin1Char(' ') + db.CfBalcao.Texto(QStringLiteral("cliente")));
  }
  e.ClientePadrao = a.BalcaoCliente;
  e.VendedorPadrao = a.BalcaoVendedor;
  if (!recuperacao) gravarNomes();
  // Price tiers.
  CbTipoPreco->clear();
  CbTipoPreco->addItems({QStringLiteral("Todos"), NomePrecoVenda, NomePrecoPromocao, NomePrecoRevenda,
                         NomePrecoPromocaoRevenda});
  const EscolhaTipoPreco tipo = TipoPrecoDoCaixa(a.TipoPrecoAplicar);
  if (tipo.Indice >= 0) CbTipoPreco->setCurrentIndex(tipo.Indice);
  CbTipoPreco->setEnabled(tipo.Habilitado);
  e.TipoPreco = QString::number(CbTipoPreco->currentIndex());
  db.RotuloPrecoVenda = NomePrecoVenda;
  db.RotuloPrecoPromocao = NomePrecoPromocao;
  db.RestricaoDescontoPromocao = m_opcoes.PromocaoDesconto;
  // A company configured on a single-company installation is erased.
  ApagarEmpresaSemTabela(p);
  // The pre-dated forms list.
  QStringList formas;
  try {
    TConsulta q(&p.ConexaoFormas());
    q.SetSQL(QStringLiteral("select Descricao from formapag where dias>0 and (Administracao=0 or Administracao is null)"));
    q.Open();
    for (; !q.Eof(); q.Next()) formas << q.Fields(0).AsString();
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
  }
  e.FormasPreDatadas = FormasPreDatadasBalcao(formas);
  // The scale of the terminal.
  abrirBalanca();
}

void TCaixaBalcao::gravarNomes() {
  TFormProceda& p = hubBalcao();
  TEstadoBalcao& e = EstadoBalcao();
  if (NomeCliente->text().trimmed().isEmpty()) NomeCliente->setText(QLatin1Char(' ') + e.ClientePadrao);
  if (NomeVendedor->text().trimmed().isEmpty())
    NomeVendedor->setText(QLatin1Char(' ') + (m_opcoes.CaixaOperadorVendedor ? p.ApelidoUsuario.Text : e.VendedorPadrao));
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  cf.DefinirValor(QStringLiteral("vendedor"), NomeVendedor->text().trimmed());
  cf.DefinirValor(QStringLiteral("cliente"), NomeCliente->text().trimmed());
  cf.Gravar();
}

void TCaixaBalcao::LimparDados() {
  TFormProceda& p = hubBalcao();
  TCaixaDb& db = *CaixaDb;
  TEstadoBalcao& e = EstadoBalcao();
  // 1.
  p.Relogio.start();
  PnSaldo->hide();
  PnSaldo->setText(QStringLiteral("Saldo = 0,00"));
  PnNumeroVenda->clear();
  PnNumeroVenda->hide();
  for (TEditTexto* t : {&p.ClienteVendedor, &p.ClienteFormaPagamento, &p.LimiteCredito, &p.Filtro}) t->Text.clear();
  // 2. The header back to an empty sale.
  if (!db.CfBalcao.Ativo()) db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  if (!db.CfBalcao.Vazio()) LimparCabecalhoVenda(p, db.CfBalcao);
  // 3. The item table is dropped and created again.
  db.ItBalcao.Fechar();
  // What the last sale's items read once is read again for the next.
  db.EsquecerLidoDaVenda();
  ExecutaSqlLocal(QStringLiteral("drop table if exists itbalcao"));
  ComEsquema([](TGenericoDb& esquema) { esquema.CriaLocItBalcao(); });
  // 4.
  e.TotalItensVenda = e.TotalDevolucao = e.DescontoItens = 0;
  TotalDisplay->setText(QStringLiteral("0,00"));
  TotalItens->setText(QStringLiteral("0"));
  // 5.
  PnProduto->setText(kBalcaoLivre);
  NomeCliente->setText(QLatin1Char(' ') + e.ClientePadrao);
  NomeVendedor->setText(QLatin1Char(' ') + (m_opcoes.CaixaOperadorVendedor ? p.ApelidoUsuario.Text : e.VendedorPadrao));
  gravarNomes();
  // 6. The ICMS rate of the default customer's state.
  e.IcmsEstadoCliente = IcmsDoClientePadrao(p, e.ClientePadrao);
  // 7.
  db.AbrirItens(e.OrdemProdutos);
  MontaTela();
}

void TCaixaBalcao::SomaTotal(bool pelasLinhas) {
  TFormProceda& p = hubBalcao();
  TEstadoBalcao& e = EstadoBalcao();
  double qtde = 0;
  e.TotalItensVenda = e.TotalDevolucao = e.DescontoItens = 0;
  TRegistroEditavel* itens = CaixaDb ? &CaixaDb->ItBalcao : nullptr;
  bool somadas = false, gradeFeita = false;
  if (pelasLinhas && itens && !itens->Editando() && itens->LinhasDaTabela()) {
    // The grid follows the item set first (only the line that changed),
    // keeping each line's share of the sums; the sums add the shares in the
    // rows' order: an item costs its own line, not the lines before it.
    somadas = preencherGrade(true);
    gradeFeita = true;
    if (somadas) {
      TSomasBalcao s;
      for (const TSomasBalcao& l : m_somasLinhas) {
        s.Qtde += l.Qtde;
        s.Vendido += l.Vendido;
        s.Desconto += l.Desconto;
        s.Devolvido += l.Devolvido;
      }
      qtde = s.Qtde;
      e.TotalItensVenda = s.Vendido;
      e.DescontoItens = s.Desconto;
      e.TotalDevolucao = s.Devolvido;
    }
  }
  if (!somadas) {
    try {
      TConsulta q(&p.VarnelLocal);
      // The items sold (not removed) and the goods taken back, in one read.
      q.SetSQL(QStringLiteral("select sum(case when tipo<>'D' and imprimiu<>'E' then qtde end),"
                              "sum(case when tipo<>'D' and imprimiu<>'E' then total end),"
                              "sum(case when tipo<>'D' and imprimiu<>'E' then vldesconto*qtde end),"
                              "sum(case when tipo='D' then total end) from itbalcao"));
      q.Open();
      if (!q.Eof()) {
        qtde = q.Fields(0).AsFloat();
        e.TotalItensVenda = q.Fields(1).AsFloat();
        e.DescontoItens = q.Fields(2).AsFloat();
        e.TotalDevolucao = q.Fields(3).AsFloat();
      }
    } catch (const ErroBanco& erro) {
      p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
    }
  }
  const TTotaisBalcao t =
      TotaisBalcao(qtde, e.TotalItensVenda, e.DescontoItens, e.TotalDevolucao, p.Decimais.Text.toInt());
  TotalItens->setText(t.TotalItens);
  if (!t.DescontoConcedido.isEmpty()) DescontoBalcaoConcedido->setText(t.DescontoConcedido);
  TotalDisplay->setText(t.TotalDisplay);
  PreviaTotal->setText(t.PreviaTotal);
  PreviaLiquido->setText(t.PreviaLiquido);
  if (!gradeFeita) preencherGrade(pelasLinhas);
}

void TCaixaBalcao::RelogioTimer() {
  TFormProceda& p = hubBalcao();
  const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  DataNow->setText(QLatin1Char(' ') + RotinasData::DataComDiaSemana(hoje.isValid() ? hoje : QDate::currentDate()));
  const QString dh = p.DataHoraDisplay.Text;
  const qsizetype branco = dh.indexOf(QLatin1Char(' '));
  HoraNow->setText(branco >= 0 ? dh.mid(branco, 6) : QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("hh:mm")));
  if (!PnCarga->isHidden()) MostrarReplicacaoVenda(ImReplicacao);
}

void TCaixaBalcao::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous() && CaixaDb && !m_recusada) FormShow();
}

void TCaixaBalcao::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_caixaDb && !m_recusada) {
    // The window the seller works in is the one the sale routines serve.
    CaixaDb = m_caixaDb.get();
    FormActivate();
  }
}

void TCaixaBalcao::FormShow() {
  TFormProceda& p = hubBalcao();
  // The replication indicator while this workstation replicates.
  PnCarga->setVisible(p.ReplicacaoLigada);
  RelogioTimer();
  if (Balanca == QLatin1String("Filizola BPS15")) {
    // `ObtemConfiguracoes`: the scale's parameters and name are asked.
    int modelo = 0, capacidade = 0, divisao = 0;
    if (ObtemParametrosBalanca(0, modelo, capacidade, divisao)) ObtemNomeBalanca(modelo);
  }
  p.Relogio.start();
  if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != this && !m_quemAbriu) m_quemAbriu = ativa;
  RecolherPainelMensageiro();
  PnVenda->show();
  EstadoBalcao().NumeroDocumentoBalcao.clear();
  MostraRarurevi();
  if (m_flagFoto) MostraFigura();
  ImLogo->hide();
  BcFigura->show();
  ImagemPaf->setVisible(p.VersaoEspecial.Text == QLatin1String("PAF"));
  DEntrada->setFocus();
}

void TCaixaBalcao::FormActivate() {
  TFormProceda& p = hubBalcao();
  TConsulta& caixa = CaixaDb->Caixa;
  caixa.Close();
  caixa.Connection = &p.VarnelRede;
  caixa.SetSQL(QStringLiteral("select * from caixa where Empresa=:empresa and (NumeroCaixa=:caixa or NumeroCaixa is "
                              "null) and Operador=:operador and DataEmissao=:data and FormaPagamento=' CAIXA INICIAL'"));
  caixa.ParamByName(QStringLiteral("empresa")) = p.EmpresaPadrao.Text;
  caixa.ParamByName(QStringLiteral("caixa")) = NumCaixa->text();
  caixa.ParamByName(QStringLiteral("operador")) = p.ApelidoUsuario.Text;
  caixa.ParamByName(QStringLiteral("data")) = RotinasData::TextoParaData(p.DataDisplay.Text);
  try {
    caixa.Open();
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
  }
}

void TCaixaBalcao::MostraRarurevi() { MostrarLogoVenda({ImLogo, BcFigura, kSorteioBalcao}); }

void TCaixaBalcao::MostraFigura() {
  if (!CaixaDb) return;
  const TRegistroEditavel& it = CaixaDb->ItBalcao;
  MostrarFiguraVenda({ImLogo, BcFigura, kSorteioBalcao}, it.Texto(QStringLiteral("codigo")),
                     it.Texto(QStringLiteral("empresa")), m_opcoes.mostrefotoproduto, m_opcoes.FiguraRandomica);
}

void TCaixaBalcao::HelpVisual(QWidget* controle, const QPoint& global) {
  if (FormProceda) FormProceda->MostrarCursoMenu(controle, global);
}

bool TCaixaBalcao::preencherGrade(bool soAMudanca) {
  if (!CaixaDb || !CaixaDb->ItBalcao.Ativo()) {
    DbgVenda->setRowCount(0);
    m_geracaoGrade = 0;
    m_somasLinhas.clear();
    return false;
  }
  TFormProceda& p = hubBalcao();
  // The rows the item set holds, in its order (no reading of its own); the
  // cells change only where their text or their typing rights do.
  static const char* const colunas[] = {"recno", "codigo", "descricao", "unidade", "precovenda",
                                        "vldesconto", "vlacrescimo", "qtde", "total", "empresabaixa"};
  TConsulta& q = CaixaDb->ItBalcao.Consulta;
  int indices[10];
  for (int c = 0; c < 10; ++c) {
    indices[c] = -1;
    for (int i = 0; i < q.FieldCount(); ++i)
      if (q.FieldInfo(i).Nome.compare(QLatin1String(colunas[c]), Qt::CaseInsensitive) == 0) indices[c] = i;
  }
  // The columns that colour a row.
  int marcas[4] = {-1, -1, -1, -1};
  static const char* const colunasCor[] = {"imprimiu", "tipo", "tipoproduto", "empresa"};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < q.FieldCount(); ++i)
      if (q.FieldInfo(i).Nome.compare(QLatin1String(colunasCor[c]), Qt::CaseInsensitive) == 0) marcas[c] = i;
  const auto marca = [&q, &marcas](int c) { return marcas[c] >= 0 ? q.Fields(marcas[c]).AsString().trimmed() : QString(); };
  // The columns of a line's share of the sums under the grid.
  int somas[5] = {-1, -1, -1, -1, -1};
  static const char* const colunasSomas[] = {"tipo", "imprimiu", "qtde", "total", "vldesconto"};
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < q.FieldCount(); ++i)
      if (q.FieldInfo(i).Nome.compare(QLatin1String(colunasSomas[c]), Qt::CaseInsensitive) == 0) somas[c] = i;
  const bool comSomas = std::all_of(std::begin(somas), std::end(somas), [](int i) { return i >= 0; });
  const auto texto = [&q](int i) {
    const TCampo c = q.Fields(i);
    return c.IsNull() ? std::nullopt : std::optional<QString>(c.AsString());
  };
  // The grid line of the query's current row.
  const auto preencherLinha = [&](int linha) {
    if (comSomas && linha >= 0 && size_t(linha) < m_somasLinhas.size()) {
      TSomasBalcao parte;
      SomarLinhaBalcao(parte, texto(somas[0]), texto(somas[1]), q.Fields(somas[2]).AsFloat(),
                       q.Fields(somas[3]).AsFloat(), q.Fields(somas[4]).AsFloat());
      m_somasLinhas[size_t(linha)] = parte;
    }
    const CoresLinha cores = CoresDaLinha(marca(0), marca(1), marca(2), marca(3));
    QFont fonte = DbgVenda->font();
    fonte.setBold(true);
    fonte.setItalic(cores.Italico);
    fonte.setStrikeOut(cores.Riscado);
    for (int c = 0; c < 10; ++c) {
      const bool dinheiro = c == 4 || c == 5 || c == 6 || c == 8;
      QString texto;
      if (indices[c] >= 0) {
        const TCampo campo = q.Fields(indices[c]);
        texto = dinheiro ? TextoDinheiro(campo.AsFloat()) : c == 7 ? TextoQuantidade(campo.AsFloat()) : campo.AsString();
      }
      // A new cell is made whole before it enters the grid.
      QTableWidgetItem* const existente = DbgVenda->item(linha, c);
      QTableWidgetItem* item = existente ? existente : new QTableWidgetItem;
      if (item->text() != texto) item->setText(texto);
      // Quantity, price and total open to typing by the user's rights.
      const bool editavel = (c == 7 && m_alterarQtde) || ((c == 4 || c == 8) && m_alterarPreco);
      const Qt::ItemFlags flags = editavel ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                                           : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
      if (item->flags() != flags) item->setFlags(flags);
      item->setBackground(cores.Fundo);
      item->setForeground(cores.Letra);
      item->setFont(fonte);
      if (!existente) DbgVenda->setItem(linha, c, item);
    }
  };
  m_preenchendoGrade = true;
  const int antes = DbgVenda->rowCount();
  const int atual = q.RecNo();
  // Each line's share follows its line.
  const auto linhas = [this](int linha, int passo) { SeguirLinhasDaGrade(m_somasLinhas, linha, passo); };
  AtualizarGradeItens(DbgVenda, CaixaDb->ItBalcao, m_geracaoGrade, soAMudanca, preencherLinha, linhas);
  // Shares that lost step with the grid (its lines changed elsewhere): all
  // lines again.
  if (m_somasLinhas.size() != size_t(DbgVenda->rowCount()))
    AtualizarGradeItens(DbgVenda, CaixaDb->ItBalcao, m_geracaoGrade, false, preencherLinha, linhas);
  q.SetRecNo(atual);
  m_preenchendoGrade = false;
  if (DbgVenda->rowCount() > antes) DbgVenda->scrollToBottom();
  DbgVenda->setColumnHidden(6, p.VersaoEspecial.Text == QLatin1String("PAF"));
  DbgVenda->setColumnHidden(9, !p.OpcaoAtiva(QStringLiteral("caixavendaexibirempresa")));
  return comSomas;
}

bool TCaixaBalcao::FecharArquivos(const QString& modo) {
  TFormProceda& p = hubBalcao();
  if (modo == QLatin1String("?") && !p.TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"))) {
    const QString texto =
        PnNumeroVenda->isVisible()
            ? apelidoBalcao() + QStringLiteral(", os dados serão devolvidos para a fila de Orçamento. Deseja sair deste módulo ?")
            : apelidoBalcao() + QStringLiteral(", Foram Feitos Lançamentos porém não foi concluído a Venda. ") +
                  QStringLiteral("A venda só é concluída com a efetivação do pagamento. ") +
                  QStringLiteral("Se você optar por sair todos os itens desta venda serão excluídos.") +
                  QStringLiteral(" Deseja sair deste módulo ?");
    if (MostrarMensagem(texto, QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("NAO")) return false;
  }
  try {
    p.Tmp.Executar(QStringLiteral("delete from serialtmp"));
  } catch (const ErroBanco&) {
    // No serial scratch table yet: nothing to clear.
  }
  return true;
}

void TCaixaBalcao::CloseArquivos() {
  if (CaixaDb) CaixaDb->FecharConsultas();
}

void TCaixaBalcao::FormCloseErro() {
  hubBalcao().DesligadoAnormal.Text = QStringLiteral("N");
  m_fechandoErro = true;
  close();
  deleteLater();
}

void TCaixaBalcao::SairClick() { close(); }

void TCaixaBalcao::closeEvent(QCloseEvent* ev) {
  if (m_fechandoErro) {
    ev->accept();
    return;
  }
  hubBalcao().DesligadoAnormal.Text = QStringLiteral("N");
  if (!FecharArquivos(QStringLiteral("?"))) {
    ev->ignore();
    return;
  }
  // `FormCloseQuery`: the own reader's port released.
  if (EstadoBalcao().LeitorSerial == kLeitorProprioBalcao && LeitorLigado()) FecharPortaLeitorSerial();
  ev->accept();
}

bool TCaixaBalcao::VendaEmAndamento() const {
  return m_caixaDb && m_caixaDb->ItBalcao.Ativo() && !m_caixaDb->ItBalcao.Vazio();
}

void TCaixaBalcao::FormDestroy() {
  FecharPortaLeitorSerial();
  DevolverPainelMensageiro(m_quemAbriu);
  if (!m_caixaDb || !FormProceda) return;
  // What follows closes the counter's own module.
  CaixaDb = m_caixaDb.get();
  ExecutaSqlLocal(QStringLiteral("update cfbalcao set desconto=0"));
  CloseArquivos();
  TempoBalanca.stop();
  Relogio.stop();
  // The terminal's items are this sale's, unless the register beside holds
  // its own sale in them.
  if (!(Balcao && Balcao->VendaEmAndamento())) ExecutaSqlLocal(QStringLiteral("delete from itbalcao"));
  m_caixaDb.reset();
  // The sale routines serve the register when it is still open.
  if (!CaixaDb && Balcao) CaixaDb = Balcao->Db();
}

// ---------------------------------------------------------------------------
// The own barcode reader: the register's reader thread on the reader port

bool TCaixaBalcao::AbrirPortaLeitorSerial() {
  if (!m_leitor)
    m_leitor = new TMultlinha(
        [this](const QString& texto) {
          // The code in the entry field, then Enter on the focused control.
          DEntrada->setText(texto);
          PostarEnter(DEntrada);
        },
        this);
  if (m_leitor->Abrir(m_ajustes.LeitorPorta)) return true;
  MostrarMensagem(QStringLiteral("Um outro programa já está usando a porta, ou a mesma não existe!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

void TCaixaBalcao::FecharPortaLeitorSerial() {
  if (m_leitor) m_leitor->Fechar();
}

bool TCaixaBalcao::LeitorLigado() const { return m_leitor && m_leitor->Ligado(); }
