#include "parties/telas/cadastro_vendedor.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "parties/dados/vendedor_dados.h"
#include "parties/regras/vendedor_filtro.h"
#include "parties/regras/vendedor_regras.h"
#include "parties/telas/ajudas_cadastro.h"
#include "parties/telas/janela_cadastro.h"
#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "shared/expressao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/janelas_rolagem.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"
#include "shared/senha_segura.h"

namespace RV = RegrasVendedor;

TCadastroVendedor* CadastroVendedor = nullptr;

void TComboSetor::showPopup() {
  if (AoAbrir) AoAbrir();
  QComboBox::showPopup();
}

namespace {
// Grid columns: field and caption.
const char* const kColunasGradeVendedor[][2] = {
    {"empresa", "Empresa (F3)"}, {"nome", "Nome do Funcionário"}, {"codigo", "Código"},
    {"ctps", "CTPS"},            {"sexo", "Sexo"},                {"apelido", "Apelido"},
    {"percentual", "Comissão %"}, {"valorfixo", "Comissão Fixa"}, {"foneresidencial", "Fone Residêncial"},
};
constexpr int kNumColunasVendedor = 9;

// The picture of a person's kind, drawn at the left of the name.
QIcon IconeTipo(RV::TTipoPessoa tipo) {
  static const QColor cores[] = {QColor(200, 40, 40), QColor(30, 90, 200), QColor(40, 150, 60), QColor(150, 150, 150)};
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(cores[int(tipo)]);
  pintor.setPen(Qt::NoPen);
  pintor.drawEllipse(2, 2, 12, 12);
  return QIcon(p);
}

// The picture of a rights node: 2 granted, 1 not.
QIcon IconeDireito(int imagem) {
  QPixmap p(12, 12);
  p.fill(imagem == 2 ? QColor(40, 160, 60) : QColor(200, 60, 60));
  return QIcon(p);
}

QStringList LinhasDoTexto(const QString& texto) {
  QStringList r;
  for (const QString& l : texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
    if (!l.trimmed().isEmpty()) r << l;
  return r;
}

void PintarNos(QTreeWidgetItem* no) {
  const QVariant imagem = no->data(0, Qt::UserRole + 1);
  if (imagem.isValid()) no->setIcon(0, IconeDireito(imagem.toInt()));
  for (int i = 0; i < no->childCount(); ++i) PintarNos(no->child(i));
}
}  // namespace

TCadastroVendedor::TCadastroVendedor(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TCadastroVendedor"));
  setAttribute(Qt::WA_DeleteOnClose);
  FiltroCondicao = QLatin1String(RV::kFiltroAtivos);
  montarTela();
  CadastroVendedor = this;
}

TCadastroVendedor::~TCadastroVendedor() {
  if (CadastroVendedor == this) CadastroVendedor = nullptr;
}

TVendedoresDados& TCadastroVendedor::dados() {
  if (!m_dados) m_dados = std::make_unique<TVendedoresDados>(FormProceda->VarnelRede);
  return *m_dados;
}

QString TCadastroVendedor::apelido() const { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

bool TCadastroVendedor::direito(const char* chave) const {
  return !FormProceda || FormProceda->TemDireito(QLatin1String(chave));
}

QLineEdit* TCadastroVendedor::campo(QWidget* pagina, const QString& coluna, const QString& rotulo, QComboBox* lista) {
  // A drop-down list's edit box is the field's box.
  auto* e = lista ? lista->lineEdit() : new QLineEdit(pagina);
  e->setObjectName(coluna);
  if (lista) lista->setObjectName(QStringLiteral("Cb") + coluna);
  if (auto* f = qobject_cast<QFormLayout*>(pagina->layout())) {
    f->addRow(rotulo, lista ? static_cast<QWidget*>(lista) : e);
    m_rotulos[coluna] = qobject_cast<QLabel*>(f->labelForField(lista ? static_cast<QWidget*>(lista) : e));
  }
  m_campos[coluna] = e;
  connect(e, &QLineEdit::textChanged, this, [this, e] { aoEditarCampo(e); });
  return e;
}

void TCadastroVendedor::montarTela() {
  setWindowTitle(QStringLiteral("Vendedor e Direitos"));
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  const auto botao = [&](QToolButton*& b, const char* nome, const QString& texto, const QString& dica,
                         const std::function<void()>& acao) { b = BotaoBarra(this, barra, nome, texto, dica, acao); };

  botao(Excluir, "Excluir", "&Excluir", "Excluir Registro", [this] { ExcluirClick(); });
  botao(Cancelar, "Cancelar", "Cance&Lar", "Cancelar", [this] { CancelarClick(); });
  botao(Incluir, "Incluir", "Incluir", "Incluir Novo", [this] { IncluirClick(); });
  botao(Alterar, "Alterar", "Alterar", "Alterar", [this] { AlterarClick(); });
  botao(Salvar, "Salvar", "&Salvar", "Salvar Registro", [this] { SalvarClick(); });
  botao(BtDireitosClonar, "BtDireitosClonar", "Copiar", "Copiar perfil de senha de outro usuário",
        [this] { PoCopiarPerfil->popup(QCursor::pos()); });
  botao(FiltroOff, "FiltroOff", "&Filtro", "Filtrar Funcionário", [this] { FiltroClick(); });
  botao(FiltroOn, "FiltroOn", "&Filtro", "Filtro Ativo", [this] { FiltroClick(); });
  FiltroOn->setVisible(false);
  botao(Imprimir, "Imprimir", "&Imprimir", "Imprimir Funcionário", [this] { ImprimirClick(); });
  botao(ListaEmail, "ListaEmail", "Lista Email", "Gera Arquivo com Lista de Email", [this] { ListaEmailClick(); });
  botao(Saida, "Saida", "Esc", "Saída ", [this] { SaidaClick(); });
  barra->addStretch();
  raiz->addLayout(barra);
  PoCopiarPerfil = new QMenu(this);
  PoCopiarPerfil->addAction(QStringLiteral("Copiar perfil de um usuário existente"), this, [this] { CopiarPerfilClick(); });
  PoCopiarPerfil->addAction(QStringLiteral("Criar direito a tudo"), this, [this] { CriarDireitoTudoClick(); });
  PoCopiarPerfil->addAction(QStringLiteral("Criar sem direito nenhum para definir depois"), this,
                            [this] { CriarSemDireitoClick(); });
  PoCopiarPerfil->addAction(QStringLiteral("Copiar perfil da base de perfis pré-definida"))->setEnabled(false);

  // Grid with its legend, the photo slots at the left.
  auto* meio = new QHBoxLayout;
  auto* colunaFotos = new QVBoxLayout;
  // The four photo slots under their caption bars; a press on either opens
  // the photo menu.
  const char* const vagas[][2] = {{"Im100", "Jpg 100 x 100"}, {"Im48", "Jpg 48 x 48"}, {"Im32", "Jpg 32 x 32"},
                                  {"Im22", "Jpg 22 x 22"}};
  for (int i = 0; i < 4; ++i) {
    TitulosFoto[i] = new QLabel(QLatin1String(vagas[i][1]), this);
    TitulosFoto[i]->setObjectName(QLatin1String(vagas[i][0]) + QStringLiteral("Titulo"));
    TitulosFoto[i]->setStyleSheet(QStringLiteral("background:#0054A8;color:white;"));
    TitulosFoto[i]->setAlignment(Qt::AlignCenter);
    TitulosFoto[i]->setFixedWidth(96);
    Fotos[i] = new QLabel(this);
    Fotos[i]->setObjectName(QLatin1String(vagas[i][0]));
    Fotos[i]->setFixedSize(96, i == 0 ? 96 : 56);
    Fotos[i]->setFrameShape(QFrame::Box);
    Fotos[i]->setAlignment(Qt::AlignCenter);
    Fotos[i]->setToolTip(QStringLiteral("Click para alterar foto"));
    for (QLabel* l : {TitulosFoto[i], Fotos[i]}) l->installEventFilter(this);
    colunaFotos->addWidget(TitulosFoto[i]);
    colunaFotos->addWidget(Fotos[i]);
  }
  colunaFotos->addStretch();
  meio->addLayout(colunaFotos);
  auto* direita = new QVBoxLayout;
  DbgVendedor = new QTableWidget(0, kNumColunasVendedor, this);
  DbgVendedor->setObjectName(QStringLiteral("DbgVendedor"));
  QStringList titulos;
  for (const auto& c : kColunasGradeVendedor) titulos << QString::fromUtf8(c[1]);
  DbgVendedor->setHorizontalHeaderLabels(titulos);
  DbgVendedor->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgVendedor->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgVendedor->setAlternatingRowColors(true);
  DbgVendedor->setStyleSheet(QStringLiteral("QTableWidget{alternate-background-color:#DFEFFF;}"
                                            "QHeaderView::section{background:#0054A8;color:white;}"));
  DbgVendedor->horizontalHeader()->setStretchLastSection(true);
  for (auto [coluna, largura] : {std::pair{0, 110}, {1, 230}, {2, 60}, {3, 120}, {4, 45}, {5, 110}, {6, 85}, {7, 95}})
    DbgVendedor->setColumnWidth(coluna, largura);
  connect(DbgVendedor, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (!m_preenchendo && linha != m_linhaAtual) IrParaLinha(linha);
  });
  connect(DbgVendedor->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { DbgVendedorTitleClick(c); });
  direita->addWidget(DbgVendedor, 1);
  auto* legenda = new QHBoxLayout;
  for (RV::TTipoPessoa t : {RV::TTipoPessoa::Desativado, RV::TTipoPessoa::FuncionarioUsuario,
                            RV::TTipoPessoa::Funcionario, RV::TTipoPessoa::Revenda}) {
    auto* figura = new QLabel(this);
    figura->setPixmap(IconeTipo(t).pixmap(16, 16));
    legenda->addWidget(figura);
    legenda->addWidget(new QLabel(RV::LegendaTipo(t), this));
    legenda->addSpacing(16);
  }
  legenda->addStretch();
  direita->addLayout(legenda);
  meio->addLayout(direita, 1);
  raiz->addLayout(meio, 2);

  // The person's identification, above the tabs.
  auto* dados = new QWidget(this);
  auto* grade = new QGridLayout(dados);
  grade->setContentsMargins(0, 0, 0, 0);
  int n = 0;
  for (auto [c, r] : {std::pair{"nome", "Nome do Funcionário"}, {"apelido", "Apelido"}, {"codigo", "Código"},
                      {"sexo", "Sexo"}, {"ctps", "CTPS"}, {"empresa", "Empresa (F3)"},
                      {"percentual", "Comissão %"}, {"valorfixo", "Comissão Fixa"}}) {
    auto* e = new QLineEdit(dados);
    e->setObjectName(QLatin1String(c));
    m_campos[QLatin1String(c)] = e;
    connect(e, &QLineEdit::textChanged, this, [this, e] { aoEditarCampo(e); });
    grade->addWidget(new QLabel(QString::fromUtf8(r), dados), n / 4, (n % 4) * 2);
    grade->addWidget(e, n / 4, (n % 4) * 2 + 1);
    ++n;
  }
  AoSairAlterado(Campo("codigo"), m_fim.Contexto(), [this] { CodigoSetText(Campo("codigo")->text()); });
  raiz->addWidget(dados);

  PgVendedor = new QTabWidget(this);
  PgVendedor->setObjectName(QStringLiteral("PgVendedor"));
  const auto pagina = [this](const char* nome, const QString& titulo) {
    auto* p = new QWidget(PgVendedor);
    p->setObjectName(QLatin1String(nome));
    auto* f = new QFormLayout(p);
    f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    PgVendedor->addTab(p, titulo);
    return p;
  };
  QWidget* complemento = pagina("PgComplemento", QStringLiteral("Complemento"));
  for (auto [c, r] : {std::pair{"identidade", "Identidade"}, {"cpf", "C.P.F."}, {"aniversario", "Nascimento"},
                      {"endereco", "Endereço"}, {"bairro", "Bairro"}, {"cep", "Cep"}, {"cidade", "Cidade"},
                      {"estado", "Estado"}, {"zona", "Zona"}, {"foneresidencial", "Tel Fixo"},
                      {"fonecomercial", "Tel Comercial"}, {"fonecelular", "Celular"}, {"email", "E-Mail Particular"},
                      {"situacaosaude", "Situação Física"}, {"dataperiodico", "Último Períodico"},
                      {"dadosbancarios", "Dados Bancários"}})
    campo(complemento, QLatin1String(c), QString::fromUtf8(r));
  AoSairAlterado(Campo("cpf"), m_fim.Contexto(), [this] { CpfValidate(); });
  QWidget* operacional = pagina("PgOperacional", QStringLiteral("Operacional"));
  for (auto [c, r] : {std::pair{"tipo", "Função na Empresa"}, {"profissao", "Profissão"}})
    campo(operacional, QLatin1String(c), QString::fromUtf8(r));
  // The sectors are read again every time their list drops.
  CbSetor = new TComboSetor(operacional);
  CbSetor->setEditable(true);
  CbSetor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  CbSetor->AoAbrir = [this] { preencherSetores(); };
  campo(operacional, QStringLiteral("setor"), QStringLiteral("Setor"), CbSetor);
  for (auto [c, r] : {std::pair{"admissao", "Admissão"}, {"demissao", "Demissão"}, {"feriasinicio", "Ferias Início"},
                      {"feriasfim", "Ferias Fim"}, {"exibiragendavisita", "Agenda Visita"},
                      {"loginrede", "Login Rede"}, {"senharede", "Senha Rede"}, {"emailempresa", "E-Mail Empresa"},
                      {"descontopercentual", "Desconto % máximo"}, {"crfnum", "Número do CRF"},
                      {"crfuf", "UF origem do CRF"}})
    campo(operacional, QLatin1String(c), QString::fromUtf8(r));
  PgSalario = pagina("PgSalario", QStringLiteral("Salário"));
  for (auto [c, r] : {std::pair{"salario", "Salário"}, {"valorhora", "Valor Hora"}, {"fgts", "FGTS"},
                      {"decimoterceiro", "13 salário"}, {"saude", "Médico"}, {"ferias", "Férias"}, {"inss", "Inss"},
                      {"dentista", "Dentista"}, {"alimentacao", "Alimentação"}, {"bonificacao", "Bonificação"},
                      {"transporte", "Transporte"}, {"anuenio", "Anuênio"}, {"bonustecnico", "Bônus Técnico"},
                      {"gruposalarial", "Grupo salarial"}, {"nivelsalarial", "Nível salarial"}})
    campo(PgSalario, QLatin1String(c), QString::fromUtf8(r));
  EdTotalDespesas = new QLabel(PgSalario);
  EdTotalDespesas->setObjectName(QStringLiteral("EdTotalDespesas"));
  static_cast<QFormLayout*>(PgSalario->layout())->addRow(QStringLiteral("Total Mensal"), EdTotalDespesas);

  auto* ponto = new QWidget(PgVendedor);
  ponto->setObjectName(QStringLiteral("PgPontoEletronico"));
  // The week's times in eight tight rows, the clock's switch and password
  // beside them: the whole schedule fits under the list on a 768-line
  // screen.
  auto* gp = new QGridLayout(ponto);
  gp->setContentsMargins(6, 4, 6, 4);
  gp->setVerticalSpacing(2);
  PgVendedor->addTab(ponto, QStringLiteral("Ponto Eletrônico"));
  gp->addWidget(new QLabel(QStringLiteral("Registra Ponto Eletrônico"), ponto), 1, 6);
  auto* registra = new QLineEdit(ponto);
  registra->setObjectName(QStringLiteral("registrapontoeletronico"));
  m_campos[registra->objectName()] = registra;
  gp->addWidget(registra, 2, 6);
  gp->addWidget(new QLabel(QStringLiteral("Senha pocket / Ponto"), ponto), 3, 6);
  auto* senhaPonto = new QLineEdit(ponto);
  senhaPonto->setObjectName(QStringLiteral("senha"));
  senhaPonto->setEchoMode(QLineEdit::Password);
  senhaPonto->setMaxLength(10);
  m_campos[senhaPonto->objectName()] = senhaPonto;
  gp->addWidget(senhaPonto, 4, 6);
  gp->setColumnMinimumWidth(5, 16);
  const char* const dias[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
  const char* const turnos[] = {"Entrada Manhã", "Saída Manhã", "Entrada Tarde", "Saída Tarde"};
  for (int t = 0; t < 4; ++t) gp->addWidget(new QLabel(QString::fromUtf8(turnos[t]), ponto), 0, t + 1);
  for (int d = 0; d < 7; ++d) {
    gp->addWidget(new QLabel(QString::fromUtf8(dias[d]), ponto), d + 1, 0);
    for (int t = 0; t < 4; ++t) {
      // Entrada and saída of the morning shift, then of the afternoon shift.
      const QString coluna = RV::ColunasHorario()[d * 4 + t];
      auto* e = new QLineEdit(ponto);
      e->setObjectName(coluna);
      e->setInputMask(QStringLiteral("99:99;_"));
      m_campos[coluna] = e;
      connect(e, &QLineEdit::textChanged, this, [this, e] { aoEditarCampo(e); });
      AoSairAlterado(e, m_fim.Contexto(), [this, e] { HorarioSetText(e->objectName(), e->text()); });
      gp->addWidget(e, d + 1, t + 1);
    }
  }
  for (QLineEdit* e : {registra, senhaPonto}) connect(e, &QLineEdit::textChanged, this, [this, e] { aoEditarCampo(e); });
  senhaPonto->installEventFilter(this);

  QWidget* obs = pagina("PgObservacao", QStringLiteral("Observações"));
  DbObservacao = new QPlainTextEdit(obs);
  DbObservacao->setObjectName(QStringLiteral("DbObservacao"));
  DbObservacao->setReadOnly(true);
  DbObservacao->viewport()->installEventFilter(this);
  static_cast<QFormLayout*>(obs->layout())->addRow(DbObservacao);
  campo(obs, QStringLiteral("historico"), QStringLiteral("Histórico"));
  BtIncluirObs = new QPushButton(QStringLiteral("Incluir"), obs);
  BtIncluirObs->setObjectName(QStringLiteral("BtIncluirObs"));
  connect(BtIncluirObs, &QPushButton::clicked, this, [this] { BtIncluirObsClick(); });
  static_cast<QFormLayout*>(obs->layout())->addRow(QString(), BtIncluirObs);
  PgInternet = pagina("PgInternet", QStringLiteral("Internet"));
  for (auto [c, r] : {std::pair{"homepage", "Sites acessíveis pelo Varnel ® Web Browser  [ Defina Sites Seguros ] "},
                      {"emailassinatura", "Assinatura Email"}, {"emailusuario", "Email usuário"},
                      {"emailsenha", "Email senha"}})
    campo(PgInternet, QLatin1String(c), QString::fromUtf8(r));

  // Rights.
  PgDireito = new QWidget(PgVendedor);
  PgDireito->setObjectName(QStringLiteral("PgDireito"));
  auto* ld = new QGridLayout(PgDireito);
  PgVendedor->addTab(PgDireito, QStringLiteral("Direitos de uso no sistema"));
  Apelido = new QLineEdit(PgDireito);
  Apelido->setReadOnly(true);
  EditSenha = new QLineEdit(PgDireito);
  EditSenha->setObjectName(QStringLiteral("EditSenha"));
  EditSenha->setEchoMode(QLineEdit::Password);
  DigitacaoEmMaiusculas(EditSenha);
  connect(EditSenha, &QLineEdit::textEdited, this, [this] { aoEditarCampo(EditSenha); });
  EditSenha->installEventFilter(this);
  DbTipoUsuario = new QComboBox(PgDireito);
  DbTipoUsuario->addItems({QStringLiteral("NORMAL"), QStringLiteral("SUPERVISOR"), QStringLiteral("MODELO")});
  connect(DbTipoUsuario, &QComboBox::activated, this, [this] {
    if (m_estado == Estado::Navegando && !m_atual.Recno) return;
    const QString escolhido = DbTipoUsuario->currentText();
    if (m_estado == Estado::Navegando && !AntesEditar()) return;
    DbTipoUsuario->setCurrentText(escolhido);
  });
  DireitoTotal = new QPushButton(QStringLiteral("&Direito a Tudo..."), PgDireito);
  NenhumDireito = new QPushButton(QStringLiteral("Nenhum Direito"), PgDireito);
  EdBusca = new QLineEdit(PgDireito);
  BtLocalizar = new QPushButton(QStringLiteral("Localizar"), PgDireito);
  BtLocalizar->setToolTip(QStringLiteral("Localizar Configuração"));
  EdFiltroDireito = new QLineEdit(PgDireito);
  EdFiltroDireito->setReadOnly(true);
  BtFiltrar = new QPushButton(QStringLiteral("&Filtrar"), PgDireito);
  BtFiltrar->setToolTip(QStringLiteral("Filtrar Usuário"));
  BtFiltrar->setEnabled(false);
  TreeDir = new QTreeWidget(PgDireito);
  TreeDir->setObjectName(QStringLiteral("TreeDir"));
  TreeDir->setHeaderHidden(true);
  PnProgresso = new QFrame(PgDireito);
  auto* lp = new QHBoxLayout(PnProgresso);
  Progresso = new QProgressBar(PnProgresso);
  lp->addWidget(Progresso);
  PnProgresso->hide();
  ld->addWidget(new QLabel(QStringLiteral("Usuário"), PgDireito), 0, 0);
  ld->addWidget(Apelido, 0, 1);
  ld->addWidget(new QLabel(QStringLiteral("Senha"), PgDireito), 0, 2);
  ld->addWidget(EditSenha, 0, 3);
  ld->addWidget(new QLabel(QStringLiteral("Tipo Usuário"), PgDireito), 0, 4);
  ld->addWidget(DbTipoUsuario, 0, 5);
  ld->addWidget(DireitoTotal, 1, 0, 1, 2);
  ld->addWidget(NenhumDireito, 1, 2, 1, 2);
  ld->addWidget(new QLabel(QStringLiteral("Direito Localizar"), PgDireito), 2, 0);
  ld->addWidget(EdBusca, 2, 1, 1, 3);
  ld->addWidget(BtLocalizar, 2, 4);
  ld->addWidget(new QLabel(QStringLiteral("Direito Filtrar"), PgDireito), 3, 0);
  ld->addWidget(EdFiltroDireito, 3, 1, 1, 3);
  ld->addWidget(BtFiltrar, 3, 4);
  ld->addWidget(TreeDir, 4, 0, 1, 6);
  // The rights tree takes the page's height, and keeps a readable share of
  // it where the window scrolls.
  ld->setRowStretch(4, 1);
  TreeDir->setMinimumHeight(260);
  ld->addWidget(PnProgresso, 5, 0, 1, 6);
  connect(DireitoTotal, &QPushButton::clicked, this, [this] { DireitoTotalClick(); });
  connect(NenhumDireito, &QPushButton::clicked, this, [this] { NenhumDireitoClick(); });
  connect(BtLocalizar, &QPushButton::clicked, this, [this] { BtLocalizarClick(); });
  connect(EdBusca, &QLineEdit::returnPressed, this, [this] { BtLocalizarClick(); });
  connect(BtFiltrar, &QPushButton::clicked, this, [this] { BtFiltrarClick(); });
  connect(EdFiltroDireito, &QLineEdit::textChanged, this, [this] { BtFiltrar->setEnabled(true); });
  connect(TreeDir, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) { TreeDirClick(no); });
  // A double click or Enter on a right grants or revokes it.
  connect(TreeDir, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* no) { TreeDirDblClick(no); });

  // Remote password.
  PgSenhaRemota = pagina("PgSenhaRemota", QStringLiteral("Senha Remota"));
  auto* fr = static_cast<QFormLayout*>(PgSenhaRemota->layout());
  campo(PgSenhaRemota, QStringLiteral("algoritimo"), QStringLiteral("Monte a Fórmula"));
  TestarFormula = new QPushButton(QStringLiteral("Testar"), PgSenhaRemota);
  connect(TestarFormula, &QPushButton::clicked, this, [this] { TestarFormulaClick(); });
  LbNumero = new QLabel(QStringLiteral("00000"), PgSenhaRemota);
  LbSenhaCalculo = new QLabel(PgSenhaRemota);
  Transformado = new QLineEdit(PgSenhaRemota);
  Transformado->setReadOnly(true);
  fr->addRow(QString(), TestarFormula);
  fr->addRow(QStringLiteral("Número:"), LbNumero);
  fr->addRow(QStringLiteral("Transformado"), Transformado);
  fr->addRow(QStringLiteral("Senha:"), LbSenhaCalculo);
  auto* memo1 = new QLabel(
      QStringLiteral("O sistema sempre fornece um número de cinco dígitos: A é o primeiro dígito, B o segundo e "
                     "assim por diante. Escreva a fórmula diretamente, por exemplo (A+B*C*D) ou (A+B+C+D+E*10)*2, "
                     "e não use divisão."),
      PgSenhaRemota);
  memo1->setWordWrap(true);
  fr->addRow(memo1);

  // Supervisor's raw rights.
  PgDireitoEspecial = new QWidget(PgVendedor);
  PgDireitoEspecial->setObjectName(QStringLiteral("PgDireitoEspecial"));
  auto* le = new QVBoxLayout(PgDireitoEspecial);
  MemoDireito = new QPlainTextEdit(PgDireitoEspecial);
  Button1 = new QPushButton(QStringLiteral("Gravar"), PgDireitoEspecial);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  le->addWidget(MemoDireito);
  le->addWidget(Button1);
  PgVendedor->addTab(PgDireitoEspecial, QStringLiteral("Direitos supervisor"));

  QWidget* tessara = pagina("PgTessara", QStringLiteral("Tessara"));
  campo(tessara, QStringLiteral("tessarainiciodesativar"), QStringLiteral("Início não receber Tessara"));
  campo(tessara, QStringLiteral("tessarafimdesativar"), QStringLiteral("Fim não receber Tessara"));
  for (const char* c : {"tessarainiciodesativar", "tessarafimdesativar"}) {
    QLabel* rotulo = Rotulo(QLatin1String(c));
    rotulo->setObjectName(QLatin1String(c[7] == 'i' ? "LbDesativarTessaraInicio" : "LbDesativarTessaraFim"));
    rotulo->installEventFilter(this);
  }
  montarFerramentas();
  QWidget* tablet = pagina("Tablet", QStringLiteral("Tablet"));
  campo(tablet, QStringLiteral("tabletsenha"), QStringLiteral("Senha"))->setEchoMode(QLineEdit::Password);
  campo(tablet, QStringLiteral("tabletemailrelatorio"),
        QStringLiteral("E-Mail para envio de relatórios e gráficos pelo tablet"));
  QWidget* farmacia = pagina("TabSheet1", QStringLiteral("Mirel Farmácia"));
  campo(farmacia, QStringLiteral("farmaciasenha"), QStringLiteral("Senha Farmácia popular"))
      ->setEchoMode(QLineEdit::Password);
  for (const QString& c : RV::Colunas())
    if (RV::ColunaData(c) && Campo(c)) {
      QLineEdit* e = Campo(c);
      AoSairAlterado(e, m_fim.Contexto(), [this, e] { DataSetText(e->objectName(), e->text()); });
    }
  // Leaving the bank details or the history saves the person being edited.
  for (const char* c : {"dadosbancarios", "historico"})
    connect(Campo(QLatin1String(c)), &QLineEdit::editingFinished, m_fim.Contexto(), [this, c] {
      QLineEdit* e = Campo(QLatin1String(c));
      if (!e->isModified()) return;
      e->setModified(false);
      if (m_estado != Estado::Navegando && SalvarClick()) DbgVendedor->setFocus();
    });
  connect(PgVendedor, &QTabWidget::currentChanged, this, [this] {
    atualizarAbas();
    // The page chosen is brought into the window's view (the window scrolls
    // on a short screen): its first and its last rows both shown where the
    // page fits, the first one where it does not.
    QTimer::singleShot(0, this, [this] { mostrarPaginaInteira(); });
  });
  raiz->addWidget(PgVendedor, 3);

  BarraStatus(this, raiz, Status, StatusMaiusculas, StatusNumerico);

  // Copy panel.
  PnPesquisar = new QFrame(this);
  PnPesquisar->setFrameShape(QFrame::Panel);
  PnPesquisar->setAutoFillBackground(true);
  auto* fp = new QFormLayout(PnPesquisar);
  TituloPesquisar = new QLabel(PnPesquisar);
  fp->addRow(TituloPesquisar);
  EdCliente = new QLineEdit(PnPesquisar);
  fp->addRow(QStringLiteral("Nome do Funcionário"), EdCliente);
  auto* siga = new QPushButton(QStringLiteral("Siga"), PnPesquisar);
  auto* sair = new QPushButton(QStringLiteral("Esc"), PnPesquisar);
  fp->addRow(siga, sair);
  connect(siga, &QPushButton::clicked, this, [this] { SigaCopiarClick(); });
  connect(EdCliente, &QLineEdit::returnPressed, this, [this] { SigaCopiarClick(); });
  connect(sair, &QPushButton::clicked, this, [this] { SaidaCopiarClick(); });
  PnPesquisar->hide();
  montarPaineisListagem();
  montarAjudas();
  // The tabs hold more rows than a small screen is tall: they scroll.
  ConteudoRolavel(this);
  resize(1000, 700);
}

void TCadastroVendedor::mostrarPaginaInteira() {
  QScrollArea* area = nullptr;
  for (QWidget* w = PgVendedor->parentWidget(); w && !area; w = w->parentWidget()) area = qobject_cast<QScrollArea*>(w);
  QWidget* pagina = PgVendedor->currentWidget();
  if (!area || !area->widget() || !pagina) return;
  const QRect filhos = pagina->childrenRect();
  if (filhos.isEmpty()) return;
  const QPoint baixo = pagina->mapTo(area->widget(), filhos.bottomLeft());
  const QPoint alto = pagina->mapTo(area->widget(), filhos.topLeft());
  area->ensureVisible(baixo.x(), baixo.y(), 0, 8);
  area->ensureVisible(alto.x(), alto.y() - PgVendedor->tabBar()->height(), 0, 8);
}

void TCadastroVendedor::montarAjudas() {
  Ajudas = AjudasDoCadastro(this, &m_preenchendo, StatusMaiusculas, StatusNumerico,
                            [this](QWidget* w, int tecla, const QString& texto, Qt::KeyboardModifiers mod) {
                              return Tecla(w, tecla, texto, mod);
                            });
  const auto lista = [this](QLineEdit* campo, const char* tabela, const char* coluna, QWidget* proximo, int alturas,
                            const QString& condicao = QString()) {
    TListaCampo l;
    l.Tabela = QLatin1String(tabela);
    l.Coluna = QLatin1String(coluna);
    l.Condicao = condicao;
    l.Proximo = proximo;
    l.Alturas = alturas;
    Ajudas->Lista(campo, l);
  };
  lista(Campo("estado"), "estado", "descricao", Campo("zona"), 5);
  // The function is one of its table's: the typed text takes the entry it
  // selects ("GAR" the waiter's "GARÇOM"), one the table lacks is refused
  // and registered through the search (F3) or the caption's editor.
  lista(Campo("tipo"), "funcao", "descricao", Campo("salario"), 8);
  lista(Campo("profissao"), "profissao", "descricao", CbSetor, 8);
  // The profile to copy: users with rights and a password still working.
  lista(EdCliente, "vendedor", "apelido", nullptr, 7,
        QStringLiteral(" where direitos<>'' and direitos is not null and  (demissao is null or demissao=0) and "
                       "(direitosenha is not null and direitosenha<>'')"));
  const auto rotulo = [this](const char* coluna, const char* tabela, const char* titulo, const char* direito,
                             const char* dica) {
    Ajudas->Rotulo(m_rotulos.value(QLatin1String(coluna)),
                   TRotuloTabela{QLatin1String(tabela), QString::fromUtf8(titulo), QLatin1String(direito),
                                 Campo(QLatin1String(coluna)), {}, {}},
                   QString::fromUtf8(dica));
  };
  rotulo("tipo", "funcao", "Função", "tessaraorganizerfuncaover", "Click aqui para Editar a Tabela de Função");
  rotulo("profissao", "profissao", "Profissão", "secundariaprofissaover", "Click aqui para Editar a Tabela de Profissão");
  rotulo("gruposalarial", "vendedorgruposalario", "Grupo salarial", "vendedorgruposalariover",
         "Click aqui para Editar a Tabela de Grupo salarial");
  // The sectors' editor: the list is read again and the row found back.
  Ajudas->Rotulo(m_rotulos.value(QStringLiteral("setor")),
                 TRotuloTabela{QStringLiteral("setor"), QStringLiteral("Setor"), QString(), CbSetor, [this] {
                                 const qint64 recno = m_atual.Recno;
                                 if (m_estado == Estado::Navegando) {
                                   abrirListaFiltrada(500);
                                   for (int i = 0; i < int(m_linhas.size()); ++i)
                                     if (m_linhas[size_t(i)].Recno == recno) IrParaLinha(i);
                                 }
                                 preencherSetores();
                               }, {}},
                 QStringLiteral("Click aqui para Editar a Tabela de Setor"));
}

void TCadastroVendedor::preencherSetores() {
  if (!FormProceda) return;
  const QString atual = CbSetor->currentText();
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  FormProceda->PreencheCombo(CbSetor, FormProceda->VarnelRede, QStringLiteral("setor"), QStringLiteral("Descricao"),
                             QString(), true);
  CbSetor->setCurrentText(atual);
  m_preenchendo = antes;
}

bool TCadastroVendedor::Tecla(QWidget* controle, int tecla, const QString& texto, Qt::KeyboardModifiers mod) {
  // Ctrl+Tab (Ctrl+Shift+Tab back) changes the tab from any field, the
  // person's identification above the tabs included, into the new tab's
  // first field; inside the tabs their own keys do it.
  const bool ctrl = (mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == Qt::ControlModifier;
  if (ctrl && (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) && controle && !PgVendedor->isAncestorOf(controle)) {
    VirarPaginaPeloTeclado(PgVendedor, tecla == Qt::Key_Backtab || (mod & Qt::ShiftModifier));
    return true;
  }
  if (controle == DbObs && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
    DbObsEnter();
    return true;
  }
  if (controle == DbObs && tecla == Qt::Key_Escape) {
    SaidaClick();
    return true;
  }
  if (controle == DbgAtividade && tecla == Qt::Key_F3) {
    EscolherAtividade();
    return true;
  }
  if (controle == DbgAtividade && tecla == Qt::Key_Insert) {
    if (BtAtividadeIncluir->isEnabled()) BtAtividadeIncluirClick();
    return true;
  }
  if (controle == DbgEmpresa && tecla == Qt::Key_F3) {
    EscolherEmpresa();
    return true;
  }
  if (controle == DbgVendedor) {
    const int coluna = DbgVendedor->currentColumn();
    if (tecla == Qt::Key_F3) {
      if (coluna != 0 || DbgVendedor->isColumnHidden(0)) return true;
      if (m_estado == Estado::Navegando && !AntesEditar()) return true;
      PesquisarF3(QStringLiteral("EmpresaV"), QStringLiteral("Tmp"), QStringLiteral("Descricao"),
                  QStringLiteral("Empresas do Grupo"), Campo("empresa"));
      return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab) {
      int proxima = coluna + 1;
      while (proxima < DbgVendedor->columnCount() && DbgVendedor->isColumnHidden(proxima)) ++proxima;
      if (tecla != Qt::Key_Tab && proxima < DbgVendedor->columnCount()) {
        MarcarCelula(DbgVendedor, m_preenchendo, std::max(0, DbgVendedor->currentRow()), proxima);
        return true;
      }
      if (proxima < DbgVendedor->columnCount()) return false;  // Tab inside the grid
      FocarProximo(DbgVendedor);
      return true;
    }
    return false;
  }
  auto* e = qobject_cast<QLineEdit*>(controle);
  if (!e || !m_campos.values().contains(e)) return false;  // the panels keep their own keys
  // The commission takes "." as the decimal comma.
  if (texto == QLatin1String(".") && e == Campo("percentual")) {
    e->insert(QStringLiteral(","));
    return true;
  }
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
  emit e->editingFinished();
  FocarProximo(e);
  return true;
}


void TCadastroVendedor::mensagem(const QString& texto, const QString& tipo, QWidget* foco, int cor,
                                 const QString& titulo) {
  MostrarMensagem(texto, titulo, tipo, 0, cor ? cor : CorMensagem::Vermelho);
  if (foco) foco->setFocus();
}

QString TCadastroVendedor::perguntar(const QString& texto) { return PerguntaCadastro(texto); }

// --- opening and the list ---------------------------------------------------

void TCadastroVendedor::EditarFuncionario(const QString& Nome, QWidget* Controle, const QString& Modo) {
  const bool multi = FormProceda && FormProceda->MultiEmpresa.Text != QLatin1String("N");
  DbgVendedor->setColumnHidden(0, !multi);
  Campo("empresa")->setEnabled(multi);
  preencherSetores();
  TFormProceda::MostraTeclasStatus(StatusMaiusculas, StatusNumerico);
  // Rights of the buttons and tabs.
  Excluir->setVisible(direito("VendedorExcluir"));
  Incluir->setVisible(direito("VendedorIncluir"));
  Alterar->setEnabled(direito("VendedorAlterar"));
  Salvar->setEnabled(direito("VendedorIncluir") || direito("VendedorAlterar"));
  BtDireitosClonar->setEnabled(!FormProceda || FormProceda->TipoUsuario.Text == QLatin1String("SUPERVISOR"));
  const auto aba = [this](const char* nome, bool visivel) {
    for (int i = 0; i < PgVendedor->count(); ++i)
      if (PgVendedor->widget(i)->objectName() == QLatin1String(nome)) PgVendedor->setTabVisible(i, visivel);
  };
  aba("PgComplemento", direito("vendedorcomplementover"));
  aba("PgOperacional", direito("vendedoroperacionalver"));
  aba("PgSalario", direito("vendedorsalariover"));
  aba("PgPontoEletronico", direito("vendedorpontoeletronicover"));
  aba("PgObservacao", direito("vendedorobservacaover"));
  aba("PgInternet", direito("vendedorinternetver"));
  aba("PgDireito", direito("utilitariodireitos"));
  aba("PgDireitoEspecial",
      direito("utilitariodireitos") && (!FormProceda || FormProceda->TipoUsuario.Text == QLatin1String("SUPERVISOR")));
  aba("PgTessara", direito("vendedortessaraver"));
  for (int i = 0; i < PgVendedor->count(); ++i) {
    const QString nome = PgVendedor->widget(i)->objectName();
    if (nome == QLatin1String("PgComplemento")) PgVendedor->widget(i)->setEnabled(direito("vendedorcomplementoalterar"));
    if (nome == QLatin1String("PgOperacional")) PgVendedor->widget(i)->setEnabled(direito("vendedoroperacionalalterar"));
    if (nome == QLatin1String("PgTessara")) PgVendedor->widget(i)->setEnabled(direito("vendedortessaraalterar"));
  }
  PgVendedor->setCurrentWidget(Modo == QLatin1String("senha") ? PgInternet : PgVendedor->widget(0));
  const QString nome = Nome.trimmed();
  if (!nome.isEmpty()) {
    abrirLista(QStringLiteral("nome=:valor"), QString(), 0, nome);
    if (m_linhas.empty()) {
      if (Incluir->isHidden()) return;
      IncluirClick();
      Campo("nome")->setText(nome);
      m_atual.Definir("nome", nome);
      setWindowModality(Qt::ApplicationModal);
    } else if (!Controle) {
      setWindowModality(Qt::ApplicationModal);
    }
    show();
    if (Controle) Controle->setFocus();
    return;
  }
  abrirListaFiltrada(500);
  contarNoTitulo(QStringLiteral(" Funcionário(s)"));
  show();
  if (Controle)
    Controle->setFocus();
  else
    DbgVendedor->setFocus();
}

void TCadastroVendedor::abrirLista(const QString& condicao, const QString& ordem, int limite, const QString& valor) {
  try {
    m_linhas = dados().Listar(condicao, ordem, limite, valor);
  } catch (const ErroBanco& e) {
    m_linhas.clear();
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  m_linhaAtual = -1;
  preencherGrade();
}

void TCadastroVendedor::abrirListaFiltrada(int limite) {
  m_limiteLista = limite;
  try {
    m_linhas = dados().Listar(FiltroCondicao, FiltroValores, CampoOrdem, limite);
  } catch (const ErroBanco& e) {
    m_linhas.clear();
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  m_linhaAtual = -1;
  preencherGrade();
  DestacarTituloGrade(DbgVendedor, 0xA85400, 0xFFFFFF, ColunaOrdem);
}

void TCadastroVendedor::contarNoTitulo(const QString& palavras) {
  m_palavrasTitulo = palavras;
  setWindowTitle(QString::number(m_linhas.size()) + palavras);
}

void TCadastroVendedor::preencherGrade() {
  if (!m_palavrasTitulo.isEmpty()) setWindowTitle(QString::number(m_linhas.size()) + m_palavrasTitulo);
  m_preenchendo = true;
  DbgVendedor->setRowCount(int(m_linhas.size()));
  for (int i = 0; i < int(m_linhas.size()); ++i) {
    const TLinhaCadastro& v = m_linhas[size_t(i)];
    for (int c = 0; c < kNumColunasVendedor; ++c) {
      const QString coluna = QLatin1String(kColunasGradeVendedor[c][0]);
      QString texto = v.Valor(coluna);
      if (RV::ColunaNumero(coluna)) texto = FormatarComMascara(RV::Numero(texto), QStringLiteral("#,##0.00"));
      auto* item = new QTableWidgetItem(texto);
      if (coluna == QLatin1String("nome")) item->setIcon(IconeTipo(RV::TipoPessoa(v)));
      DbgVendedor->setItem(i, c, item);
    }
  }
  m_preenchendo = false;
  if (m_linhas.empty()) {
    m_atual = TLinhaCadastro{};
    m_linhaAtual = -1;
    preencherTela();
    return;
  }
  const int linha = std::clamp(m_linhaAtual, 0, int(m_linhas.size()) - 1);
  MarcarCelula(DbgVendedor, m_preenchendo, linha, DbgVendedor->isColumnHidden(0) ? 1 : 0);
  mostrarLinha(linha);
}

void TCadastroVendedor::IrParaLinha(int linha) {
  if (linha < 0 || linha >= int(m_linhas.size())) return;
  if (m_estado != Estado::Navegando) {
    // The person being edited stays current until saved or cancelled.
    MarcarCelula(DbgVendedor, m_preenchendo, std::max(0, m_linhaAtual), DbgVendedor->currentColumn());
    return;
  }
  gravarDireitosAlterados();
  mostrarLinha(linha);
}

void TCadastroVendedor::mostrarLinha(int indice) {
  if (indice < 0 || indice >= int(m_linhas.size())) return;
  m_linhaAtual = indice;
  m_atual = m_linhas[size_t(indice)];
  preencherTela();
  carregarFotos();
  atualizarAbas();
  if (m_estado == Estado::Navegando) Status->clear();
}

void TCadastroVendedor::preencherTela() {
  m_preenchendo = true;
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
    it.value()->setText(m_atual.Valor(it.key()));
    it.value()->setModified(false);
  }
  Apelido->setText(m_atual.Valor("apelido").toUpper());
  DbObservacao->setPlainText(m_atual.Valor("observacao"));
  EditSenha->setText(m_atual.Valor("direitosenha"));
  const QString tipo = m_atual.Valor("tipousuario").trimmed().toUpper();
  DbTipoUsuario->setCurrentIndex(std::max(0, DbTipoUsuario->findText(tipo.isEmpty() ? QStringLiteral("NORMAL") : tipo)));
  m_preenchendo = false;
}

void TCadastroVendedor::lerTela() {
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
    QString t = it.value()->text();
    if (RV::ColunaHorario(it.key()) && RV::HorarioDigitado(t) == QString()) t.clear();
    m_atual.Definir(it.key(), t);
  }
  m_atual.Definir("tipousuario", DbTipoUsuario->currentText());
}

void TCadastroVendedor::carregarFotos() {
  static const char* const colunas[] = {"foto", "foto48x48", "foto32x32", "foto22x22"};
  for (int i = 0; i < 4; ++i) {
    Fotos[i]->clear();
    if (!m_atual.Recno) continue;
    try {
      const QByteArray bytes = dados().LerFoto(m_atual.Recno, QLatin1String(colunas[i]));
      QPixmap p;
      if (!bytes.isEmpty() && p.loadFromData(bytes))
        Fotos[i]->setPixmap(p.scaled(Fotos[i]->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const ErroBanco&) {
    }
  }
}

void TCadastroVendedor::atualizarAbas() {
  BtFiltrar->setEnabled(false);
  EdTotalDespesas->setText(FormatarComMascara(RV::TotalMensal(m_atual), QStringLiteral("#,##0.00")));
  QWidget* aba = PgVendedor->currentWidget();
  if (aba == PgDireito || aba == PgDireitoEspecial) CarregarDireitos();
  if (aba == PgAtividade) CarregarAtividades();
  if (aba == PgEmpresa) CarregarEmpresas();
}

// --- field rules -------------------------------------------------------------

void TCadastroVendedor::aoEditarCampo(QLineEdit* e) {
  if (m_preenchendo || m_estado != Estado::Navegando) return;
  const QString digitado = e->text();
  if (m_linhas.empty() || !AntesEditar()) {
    preencherTela();
    return;
  }
  e->setText(digitado);
  e->setModified(true);
}

void TCadastroVendedor::CodigoSetText(const QString& texto) {
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  const QString anterior = m_atual.Valor("codigo");
  const QString codigo = RV::CodigoPadronizado(texto);
  if (!codigo.isEmpty()) {
    bool usado = false;
    try {
      usado = dados().NomeDeOutro(QStringLiteral("codigo"), codigo, m_atual.Recno).has_value();
    } catch (const ErroBanco&) {
    }
    if (usado) {
      mensagem(QStringLiteral("Código já Cadastrado !!!"), QStringLiteral("ERRO"));
      Campo("codigo")->setText(anterior);
      return;
    }
  }
  m_atual.Definir("codigo", codigo);
  Campo("codigo")->setText(codigo);
}

void TCadastroVendedor::HorarioSetText(const QString& coluna, const QString& texto) {
  QLineEdit* e = Campo(coluna);
  if (!e) return;
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  const auto horario = RV::HorarioDigitado(texto);
  if (!horario) mensagem(QStringLiteral("Horário Invalido !!!"));
  m_atual.Definir(coluna, horario.value_or(QString()));
  e->setText(horario.value_or(QString()));
}

void TCadastroVendedor::DataSetText(const QString& coluna, const QString& texto) {
  QLineEdit* e = Campo(coluna);
  if (!e) return;
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  const auto data = RV::DataDigitada(texto);
  if (!data) mensagem(apelido() + QStringLiteral(", data invalida !!!"));
  m_atual.Definir(coluna, data.value_or(QString()));
  e->setText(data.value_or(QString()));
}

bool TCadastroVendedor::CpfValidate() {
  TLinhaCadastro v = m_atual;
  v.Definir("cpf", Campo("cpf")->text());
  std::optional<TRecusaCadastro> recusa;
  try {
    recusa = RV::ChecarCpf(v, FormProceda ? FormProceda->GlobalPais.Text : QStringLiteral("BRASIL"),
                           [this](const QString& c, const QString& valor, qint64 exceto) {
                             return dados().NomeDeOutro(c, valor, exceto);
                           },
                           apelido());
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  if (recusa) {
    mensagem(recusa->Texto, recusa->Tipo, Campo("cpf"),
             recusa->Tipo == QLatin1String("ERRO") ? CorMensagem::Amarelo : CorMensagem::Vermelho);
    Campo("cpf")->setText(m_atual.Valor("cpf"));
    return false;
  }
  m_atual.Definir("cpf", v.Valor("cpf").trimmed());
  return true;
}

void TCadastroVendedor::focarCampo(const QString& coluna) { FocarNaAba(PgVendedor, Campo(coluna)); }

// --- insert, edit, save, delete ---------------------------------------------

void TCadastroVendedor::IncluirClick() {
  if (m_estado != Estado::Navegando || Incluir->isHidden()) return;
  gravarDireitosAlterados();
  m_atual = TLinhaCadastro{};
  if (FormProceda) {
    m_atual.Definir("estado", FormProceda->EstadoEmpresa.Text);
    m_atual.Definir("empresa", FormProceda->EmpresaPadrao.Text);
  }
  m_atual.Definir("tipousuario", QStringLiteral("NORMAL"));
  m_estado = Estado::Inserindo;
  NomeAntigo.clear();
  m_listApoio.clear();
  m_memoApoio.clear();
  TreeDir->clear();
  MemoDireito->clear();
  preencherTela();
  for (QLabel* f : Fotos) f->clear();
  PgVendedor->setCurrentIndex(0);
  Status->setText(QStringLiteral("Inclusão"));
  Campo("nome")->setFocus();
}

bool TCadastroVendedor::AntesEditar() {
  if (m_estado != Estado::Navegando) return true;
  if (!m_atual.Recno) return false;
  if (!ConfirmarEdicao(Alterar->isEnabled(), apelido())) {
    preencherTela();
    return false;
  }
  AlterarClick();
  return true;
}

void TCadastroVendedor::AlterarClick() {
  if (m_estado != Estado::Navegando || !m_atual.Recno || !Alterar->isEnabled()) return;
  m_estado = Estado::Editando;
  m_original = m_atual;
  NomeAntigo = m_atual.Valor("nome");
  Status->setText(QStringLiteral("Alteração"));
}

bool TCadastroVendedor::SalvarClick() {
  if (m_estado == Estado::Navegando) {
    if (!Salvar->isEnabled() || !m_atual.Recno) return false;
    m_estado = Estado::Editando;
    m_original = m_atual;
    NomeAntigo = m_atual.Valor("nome");
  }
  // The stored password, before the screen's values are read.
  const QString senhaGuardada = m_atual.Valor("direitosenha");
  lerTela();
  for (const QString& c : RV::ColunasHorario())
    if (!RV::HorarioDigitado(m_atual.Valor(c))) HorarioSetText(c, m_atual.Valor(c));
  for (const QString& c : RV::Colunas())
    if (RV::ColunaData(c) && !RV::DataDigitada(m_atual.Valor(c))) DataSetText(c, m_atual.Valor(c));
  m_atual.Definir("direitosenha", senhaGuardada);
  if (FormProceda) FormProceda->Aviso(QStringLiteral("salvando informações..."));
  RV::TOpcoesVendedor o;
  if (FormProceda) {
    o.Pais = FormProceda->GlobalPais.Text;
    o.MultiEmpresa = FormProceda->MultiEmpresa.Text != QLatin1String("N");
    o.EmpresasVisiveis = FormProceda->EmpresaVisivel;
    for (const QString& k : RV::OpcoesLidas())
      if (FormProceda->OpcaoAtiva(k)) o.Ligadas << k;
  }
  std::optional<TRecusaCadastro> recusa;
  try {
    recusa = RV::ChecarGravacao(
        m_atual, o,
        [this](const QString& c, const QString& v, qint64 exceto) { return dados().NomeDeOutro(c, v, exceto); },
        apelido());
  } catch (const ErroBanco& e) {
    recusa = TRecusaCadastro{e.Mensagem, {}, {}, QStringLiteral("ERRO")};
  }
  if (FormProceda) FormProceda->Aviso(QString());
  if (recusa) {
    const QString senhaDigitada = EditSenha->text();
    preencherTela();
    EditSenha->setText(senhaDigitada);
    if (!recusa->Campo.isEmpty()) focarCampo(recusa->Campo);
    if (!recusa->Texto.isEmpty()) mensagem(recusa->Texto, recusa->Tipo);
    if (Campo(recusa->Campo)) Campo(recusa->Campo)->setFocus();
    return false;
  }
  // The password: a profile model keeps none; a typed one is stored as its
  // salted hash, in capitals as the login reads it; an untouched box keeps
  // the stored value.
  const bool modelo = m_atual.Valor("tipousuario").trimmed().toUpper() == QLatin1String("MODELO");
  const QString digitada = EditSenha->text();
  if (!modelo && digitada != senhaGuardada) {
    const QString senha = digitada.trimmed().toUpper();
    const QString hash = senha.isEmpty() ? QString() : GerarHashSenha(senha);
    if (!senha.isEmpty() && hash.isEmpty()) {
      mensagem(apelido() + QStringLiteral(", não foi possível gravar a senha, tente novamente !!!"));
      return false;
    }
    m_atual.Definir("direitosenha", hash);
  }
  TVendedoresDados::TGravacao extra;
  if (DireitosAlterados) extra.Direitos = m_memoApoio.join(kNl);
  if (m_estado == Estado::Editando) {
    extra.NomeAntigo = NomeAntigo;
    extra.ApelidoAntigo = m_original.Valor("apelido");
  }
  extra.Aviso = [](const QString& texto) {
    if (FormProceda) FormProceda->Aviso(texto);
  };
  const bool novo = m_estado == Estado::Inserindo;
  if (novo) m_atual.Definir("inclusao", QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
  if (!novo) extra.Lido = &m_original;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    m_atual.Recno = dados().Gravar(m_atual, extra);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    if (FormProceda) FormProceda->Aviso(QString());
    mensagem(apelido() + QStringLiteral(", não foi possível gravar o funcionário, nada foi gravado: ") + e.Mensagem +
                 QStringLiteral(" !!!"),
             QStringLiteral("ERRO"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  if (FormProceda) {
    if (novo)
      FormProceda->RegistraLog(QStringLiteral("Inclusão Arquivo"),
                               QStringLiteral("vendedor recno=") + QString::number(m_atual.Recno) + QStringLiteral(" ") +
                                   m_atual.Valor("nome"));
    else if (const QStringList linhas = LinhasAlteracao(RV::Colunas(), m_original.Campos, m_atual.Campos,
                                                         QStringLiteral("vendedor"), m_atual.Recno);
             !linhas.isEmpty())
      // The fields that changed, one line each.
      FormProceda->RegistraLog(QStringLiteral("Alteração Arquivo"), linhas.join(QStringLiteral("\r\n")));
  }
  DireitosAlterados = false;
  NomeAntigo.clear();
  m_estado = Estado::Navegando;
  // The saved row, as stored, in the list.
  std::optional<TLinhaCadastro> salvo;
  try {
    salvo = dados().Ler(m_atual.Recno);
  } catch (const ErroBanco&) {
  }
  if (salvo) m_atual = *salvo;
  m_linhaAtual = LinhaGravada(m_linhas, m_atual);
  preencherGrade();
  Status->setText(QStringLiteral("Gravado"));
  return true;
}

void TCadastroVendedor::CancelarClick() {
  if (m_estado == Estado::Navegando) return;
  m_estado = Estado::Navegando;
  NomeAntigo.clear();
  Status->clear();
  if (m_linhaAtual >= 0 && m_linhaAtual < int(m_linhas.size()))
    mostrarLinha(m_linhaAtual);
  else {
    m_atual = TLinhaCadastro{};
    preencherTela();
  }
}

void TCadastroVendedor::ExcluirClick() {
  if (Excluir->isHidden() || !Excluir->isEnabled()) return;
  if (m_estado != Estado::Navegando) CancelarClick();
  if (!m_atual.Recno) return;
  if (ConfirmaExclusao &&
      perguntar(apelido() + QStringLiteral(", Deseja Excluir este Registro ?")) != QLatin1String("SIM"))
    return;
  try {
    const QString recusa = dados().RecusaExclusao(m_atual.Valor("nome"));
    if (!recusa.isEmpty()) {
      mensagem(recusa, QStringLiteral("ERRO"), DbgVendedor);
      return;
    }
    dados().Excluir(m_atual.Recno, m_atual.Valor("apelido"));
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Exclusão"), "Excluído Vendedor " + m_atual.Valor("nome"));
  DireitosAlterados = false;
  m_linhas.erase(m_linhas.begin() + m_linhaAtual);
  preencherGrade();
  Status->clear();
}

void TCadastroVendedor::SaidaClick() {
  if (DireitosAlterados &&
      perguntar(apelido() + QStringLiteral(", houve alterações nos direitos deseja salvar ?")) == QLatin1String("SIM"))
    gravarDireitosDe(m_atual.Recno, m_memoApoio);
  DireitosAlterados = false;
  close();
}

// --- rights ------------------------------------------------------------------

void TCadastroVendedor::CarregarDireitos() {
  const QStringList alterados = DireitosAlterados ? m_memoApoio : QStringList();
  m_listApoio.clear();
  m_memoApoio.clear();
  QString texto;
  if (m_estado == Estado::Inserindo && !m_atual.Recno) {
    // A person being registered shows the whole catalogue at once, every
    // right off; what is granted before the first save is saved with her.
    texto = (DireitosAlterados
                 ? alterados
                 : RV::DireitosDoCatalogo(FormProceda ? FormProceda->SenhaBase : QStringList(), false, true))
                .join(kNl);
  } else if (m_atual.Recno) {
    try {
      texto = dados().LerDireitos(m_atual.Recno);
    } catch (const ErroBanco& e) {
      if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Direitos"), e.Mensagem);
    }
  }
  m_memoApoio = LinhasDoTexto(texto);
  m_listApoio = m_memoApoio;
  MemoDireito->setPlainText(texto);
  if (PgVendedor->currentWidget() != PgDireito) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (FormProceda) FormProceda->MontaArvoreOpcoes(TreeDir, Progresso, PnProgresso, m_listApoio, false);
  for (int i = 0; i < TreeDir->topLevelItemCount(); ++i) PintarNos(TreeDir->topLevelItem(i));
  QApplication::restoreOverrideCursor();
  if (TreeDir->topLevelItemCount() == 0 && m_atual.Recno && m_estado == Estado::Navegando) {
    PgVendedor->setCurrentIndex(0);
    mensagem(apelido() + QStringLiteral(", esse funcionário ainda não tem nenhum direito definido click no botao "
                                        "(copiar) para criar o perfil de direitos !!!"),
             QStringLiteral("OK"), nullptr, CorMensagem::Amarelo);
  }
}

void TCadastroVendedor::TreeDirClick(QTreeWidgetItem* no) {
  if (TreeDir->topLevelItemCount() == 0) {
    mensagem(apelido() + QStringLiteral(", esse funcionário ainda não tem nenhum direito definido click no botao "
                                        "(copiar) para criar o perfil de direitos !!!"),
             QStringLiteral("OK"), DbgVendedor, CorMensagem::Amarelo);
    return;
  }
  if (!no) return;
  const int i = RV::LinhaDoNo(m_listApoio, no->data(0, Qt::UserRole).toInt());
  if (i < 0) return;
  const RV::TSelecaoDireito s = RV::SelecaoDaLinha(m_listApoio[i]);
  DireitoSelecionado = s.Direito;
  EdFiltroDireito->setText(s.Caminho);
}

void TCadastroVendedor::TreeDirDblClick(QTreeWidgetItem* no) {
  DireitosAlterados = true;
  if (!no) return;
  const int i = RV::LinhaDoNo(m_listApoio, no->data(0, Qt::UserRole).toInt());
  if (i < 0) return;
  if (const auto imagem = RV::AlternarDireito(m_memoApoio, m_listApoio[i], no->text(0))) {
    no->setData(0, Qt::UserRole + 1, *imagem);
    no->setIcon(0, IconeDireito(*imagem));
  }
}

void TCadastroVendedor::gerarDireitos(bool concedido) {
  if (!m_atual.Recno && m_estado != Estado::Inserindo) return;
  DireitosAlterados = true;
  m_memoApoio = RV::DireitosDoCatalogo(FormProceda ? FormProceda->SenhaBase : QStringList(), concedido, true);
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Direitos"),
                             (concedido ? QStringLiteral("foi gerado direito a tudo para ")
                                        : QStringLiteral("foi tirado todos os direitos no sistema de ")) +
                                 m_atual.Valor("nome"));
  if (SalvarClick() && PgVendedor->currentWidget() == PgDireito) CarregarDireitos();
}

void TCadastroVendedor::DireitoTotalClick() { gerarDireitos(true); }
void TCadastroVendedor::NenhumDireitoClick() { gerarDireitos(false); }

QTreeWidgetItem* TCadastroVendedor::NoDoTexto(const QString& texto) const {
  QTreeWidgetItemIterator it(TreeDir);
  for (; *it; ++it)
    if ((*it)->text(0) == texto) return *it;
  return nullptr;
}

void TCadastroVendedor::BtLocalizarClick() {
  const QString busca = RotinasTexto::TextoMaiusculo(EdBusca->text().trimmed());
  if (busca.isEmpty()) return;
  // The first right after the one shown whose words are the ones typed
  // (from the top again past the last): opened down to it and shown, so
  // that searching again goes on to the next. A right is found by the words
  // of its own line and of the branches above it ("caixa ver": the "Ver" of
  // a "Caixa"), at least one of them its own.
  const QStringList palavras = busca.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const auto encontra = [&palavras](QTreeWidgetItem* no) {
    const QString proprio = RotinasTexto::TextoMaiusculo(no->text(0));
    QString caminho = proprio;
    for (QTreeWidgetItem* pai = no->parent(); pai; pai = pai->parent())
      caminho += QLatin1Char(' ') + RotinasTexto::TextoMaiusculo(pai->text(0));
    bool algumaPropria = false;
    for (const QString& p : palavras) {
      if (!caminho.contains(p)) return false;
      algumaPropria = algumaPropria || proprio.contains(p);
    }
    return algumaPropria;
  };
  QList<QTreeWidgetItem*> achados;
  int depoisDoAtual = -1;
  for (QTreeWidgetItemIterator it(TreeDir); *it; ++it) {
    if (*it == TreeDir->currentItem()) depoisDoAtual = int(achados.size());
    if (encontra(*it)) achados << *it;
  }
  const bool achou = !achados.isEmpty();
  if (achou) {
    const int proximo = depoisDoAtual < 0 ? 0 : depoisDoAtual % int(achados.size());
    QTreeWidgetItem* no = achados[proximo];
    if (no == TreeDir->currentItem() && achados.size() > 1) no = achados[(proximo + 1) % achados.size()];
    TreeDir->collapseAll();
    for (QTreeWidgetItem* pai = no->parent(); pai; pai = pai->parent()) pai->setExpanded(true);
    TreeDir->setCurrentItem(no);
    TreeDir->scrollToItem(no);
  }
  if (!achou)
    mensagem(apelido() + QStringLiteral(", não foi encontrado nenhum direito com o texto parecido com [") +
             EdBusca->text().trimmed() + QStringLiteral("] !!!"));
}

void TCadastroVendedor::BtFiltrarClick() {
  if (DireitoSelecionado.isEmpty()) {
    mensagem(apelido() + QStringLiteral(", você deve primeiro clicar no direito que deseja filtrar !!!"),
             QStringLiteral("ERRO"), nullptr, CorMensagem::Vermelho, QStringLiteral("Atenção..."));
    return;
  }
  PgVendedor->setCurrentIndex(0);
  // The granted line of the key, also when it keeps its "#T"/"#F" part.
  const QString chave = DireitoSelecionado.left(DireitoSelecionado.size() - 3);
  const QString condicao = "(direitos like " + TextoSql("%" + DireitoSelecionado + "%") + " or direitos like " +
                           TextoSql("%" + chave + "#T[T]%") + " or direitos like " + TextoSql("%" + chave + "#F[T]%") +
                           ")";
  abrirLista(condicao, QStringLiteral("apelido"), 0);
  contarNoTitulo(QStringLiteral(" Funcionários"));
  PgVendedor->setCurrentWidget(PgDireito);
}

void TCadastroVendedor::Button1Click() {
  if (!m_atual.Recno) return;
  try {
    dados().GravarDireitos(m_atual.Recno, MemoDireito->toPlainText());
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
}

void TCadastroVendedor::gravarDireitosDe(qint64 recno, const QStringList& linhas) {
  if (!recno) return;
  try {
    dados().GravarDireitos(recno, linhas.join(kNl));
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
}

void TCadastroVendedor::gravarDireitosAlterados() {
  if (!DireitosAlterados) return;
  gravarDireitosDe(m_atual.Recno, m_memoApoio);
  DireitosAlterados = false;
}

void TCadastroVendedor::CopiarPerfilClick() {
  if (!m_atual.Recno) return;
  TituloPesquisar->setText(QStringLiteral("  Copiar perfil existente"));
  EdCliente->clear();
  PnPesquisar->resize(PnPesquisar->sizeHint().expandedTo(QSize(360, 0)));
  PnPesquisar->move((width() - PnPesquisar->width()) / 2, (height() - PnPesquisar->height()) / 2);
  PnPesquisar->show();
  PnPesquisar->raise();
  EdCliente->setFocus();
}

void TCadastroVendedor::SigaCopiarClick() {
  const QString origem = EdCliente->text().trimmed();
  if (origem.isEmpty()) {
    mensagem(apelido() + QStringLiteral(", nome do usuário do perfil origem não pode ficar em branco  !!!"),
             QStringLiteral("OK"), EdCliente);
    return;
  }
  if (perguntar(apelido() + QStringLiteral(", o perfil de direitos de [") + m_atual.Valor("apelido") +
                QStringLiteral("] será substituído pelo perfil de [") + origem + QStringLiteral("] confirma ?")) !=
      QLatin1String("SIM")) {
    mensagem(apelido() + QStringLiteral(", Operação não efetivada, cancelada pelo usuário  !!!"), QStringLiteral("OK"),
             EdCliente);
    return;
  }
  std::optional<qint64> recno;
  try {
    recno = dados().RecnoDoApelido(origem);
    if (recno) {
      m_memoApoio = LinhasDoTexto(dados().LerDireitos(*recno));
      MemoDireito->setPlainText(m_memoApoio.join(kNl));
    }
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  // An unknown nickname has no rights to copy: nothing is written.
  if (!recno) {
    mensagem(apelido() + QStringLiteral(", não existe usuário com o apelido [") + origem +
                 QStringLiteral("], nenhum direito foi copiado !!!"),
             QStringLiteral("OK"), EdCliente);
    return;
  }
  gravarDireitosDe(m_atual.Recno, m_memoApoio);
  DireitosAlterados = false;
  SaidaCopiarClick();
  if (PgVendedor->currentWidget() == PgDireito) CarregarDireitos();
}

void TCadastroVendedor::SaidaCopiarClick() {
  PnPesquisar->hide();
  DbgVendedor->setFocus();
}

void TCadastroVendedor::CriarDireitoTudoClick() {
  if (!m_atual.Recno) return;
  m_memoApoio = RV::DireitosDoCatalogo(FormProceda ? FormProceda->SenhaBase : QStringList(), true, false);
  gravarDireitosDe(m_atual.Recno, m_memoApoio);
  DireitosAlterados = false;
  mensagem(apelido() + QStringLiteral(", direito a tudo gerado !!!"), QStringLiteral("OK"), nullptr,
           CorMensagem::Verde);
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Direitos"),
                             QStringLiteral("foi gerado direito a tudo para ") + m_atual.Valor("nome"));
  if (PgVendedor->currentWidget() == PgDireito) CarregarDireitos();
}

void TCadastroVendedor::CriarSemDireitoClick() {
  if (!m_atual.Recno) return;
  m_memoApoio = RV::DireitosDoCatalogo(FormProceda ? FormProceda->SenhaBase : QStringList(), false, false);
  gravarDireitosDe(m_atual.Recno, m_memoApoio);
  DireitosAlterados = false;
  mensagem(apelido() + QStringLiteral(", foi gerado direito em branco e deve ser definido !!!"), QStringLiteral("OK"),
           nullptr, CorMensagem::Verde);
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Direitos"),
                             QStringLiteral("foi gerado direito a nada para ") + m_atual.Valor("nome"));
  if (PgVendedor->currentWidget() == PgDireito) CarregarDireitos();
}

void TCadastroVendedor::TestarFormulaClick() {
  LbNumero->setText(QStringLiteral("00000"));
  const QString numero = RV::NumeroSenhaRemota(
      Sorteio ? Sorteio : [] { return int(QRandomGenerator::global()->bounded(99999)); });
  LbNumero->setText(numero);
  const RV::TSenhaRemota r = RV::CalcularSenhaRemota(Campo("algoritimo")->text(), numero);
  Transformado->setText(r.Transformado);
  LbSenhaCalculo->setText(QString::number(r.Senha));
}

// --- window -----------------------------------------------------------------

void TCadastroVendedor::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Insert && !Incluir->isHidden()) {
    IncluirClick();
    return;
  }
  if (evento->key() == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier)) return;
  if (evento->key() == Qt::Key_Escape) {
    if (!PnListaEmail->isHidden())
      SaidaListaEmailClick();
    else if (!PnFiltroVendedor->isHidden() || !PnImprimir->isHidden())
      FecharPaineis();
    else if (!PnPesquisar->isHidden())
      SaidaCopiarClick();
    else if (m_estado == Estado::Navegando)
      SaidaClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TCadastroVendedor::closeEvent(QCloseEvent* evento) { QWidget::closeEvent(evento); }

bool EntradaEditarFuncionario(const QStringList& a) {
  if (!FormProceda) return false;
  if (CadastroVendedor) {
    CadastroVendedor->raise();
    CadastroVendedor->activateWindow();
    return false;
  }
  auto* janela = new TCadastroVendedor;
  janela->EditarFuncionario(a.value(0), nullptr, a.value(1));
  return true;
}
