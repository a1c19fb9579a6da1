/*
 * Lets the user browse, add, change and delete the companies of the group, held in the table
 * empresa. recarregar reads the table into m_empresa and the grid, and mostrarLinha moves the
 * dataset to the chosen row and fills the pages from it. A first change takes m_estado from
 * Navegar to Editar, IncluirClick takes it to Inserir, and GravarClick or CancelarClick brings it
 * back through a reload. While code fills the controls, m_carregando keeps their signals from
 * starting an edit. Grid row n stands for record n+1, except for a row being inserted, which has
 * no record yet.
 */
#include "shell/tabela_empresa.h"

#include <QApplication>
#include <algorithm>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "nfe/regras/nfe_checagens.h"
#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shell/empresas_grupo.h"

// A QPointer turns null when the window, which deletes itself on closing, is gone, so
// EntradaTabelaEmpresa can tell whether it has to make a new one.
QPointer<TTabelaEmpresa> TabelaEmpresa;

namespace {

// Ties a column of empresa to its title on the screen. The names stay in lower case because they
// are looked up in m_colunas, which holds lower-case names; a capital here would make the column
// count as absent and leave its field disabled. Titles hold accents and are read with fromUtf8.
struct ColunaTela {
  const char* Coluna;
  const char* Titulo;
  int Tamanho = 0;  // characters the column stores (0: no limit here)
};

// The position in this list is the grid's column number, for the delegate, valoresDaTela,
// DefinirCampo and the widths set in the constructor. The short name has to stay first:
// LocalizarEmpresa searches column 0 and a refused name sends the cursor there.
const ColunaTela kGrade[] = {{"descricao", "Nome Empresa", 15},
                             {"fantasia", "Fantasia", 60},
                             {"razaosocial", "Razão Social", 60},
                             {"cnpj", "CNPJ", 30},
                             {"cga", "CGA", 30}};

// A cell of the grid takes as many characters as its column stores: a
// longer name is stopped as it is typed, never cut when saved.
class TDelegadoGradeEmpresa : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The base class chooses the editor, and one that is not a QLineEdit is returned untouched. In
  // column 0 the limit is 15, so a sixteenth letter of the short name is not accepted. The index
  // is tested before it reaches kGrade.
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    auto* texto = qobject_cast<QLineEdit*>(editor);
    if (texto && indice.column() >= 0 && indice.column() < int(std::size(kGrade)) && kGrade[indice.column()].Tamanho > 0)
      texto->setMaxLength(kGrade[indice.column()].Tamanho);
    return editor;
  }
};

// Shown as check boxes: "T" in the column is checked, and another value, a blank too, shows
// unchecked and goes back as "F" when the row is next saved.
const ColunaTela kFiscal[] = {
    {"atividadenfeipibaseicms", "IPI na base do ICMS (atividade)"},
    {"nfebasecalculocomfrete", "Base de cálculo com frete"},
    {"nfebasecalculocomacrescimo", "Base de cálculo com acréscimo"},
    {"nfeobservacaopadrao", "Observação padrão na NF-e"},
    {"nfedestacaricmsnormal", "Destacar ICMS normal"},
    {"nfebasecalculocomipi", "Base de cálculo com IPI"},
    {"calcularicmsretido", "Calcular ICMS retido"},
    {"calcularreducaoicmscpf", "Calcular redução de ICMS para CPF"},
    {"empresasimplesnacional", "Minha empresa está enquadrada no Simples Nacional"},
    {"icmsvendaestadocliente", "ICMS da venda pelo estado do cliente"},
    {"usarformulapersonalizadaicm", "Usar fórmula personalizada de ICMS"},
    {"nfecalcimportacaoalternativo", "Cálculo alternativo de importação"}};

// siglaestado and inscricaoestadual belong together: GravarClick checks the registration with the
// state, and a refusal holds back the whole row.
const ColunaTela kNota[] = {{"inscricaoestadual", "Inscrição Estadual"},
                            {"endereco", "Endereço (34 Caracteres)"},
                            {"cidade", "Cidade"},
                            {"cep", "CEP (8 Caracteres)"},
                            {"codigoconvenio", "Convênio"},
                            {"bairro", "Bairro (15 Caracteres)"},
                            {"siglaestado", "Estado"},
                            {"contato", "Nome Contato (28 Caracteres)"},
                            {"codigonatureza", "Nat Operação"},
                            {"faxestado", "Fax"},
                            {"codigoarquivo", "Código Arquivo"},
                            {"complemento", "Complemento  (22 Caracteres)"},
                            {"numero", "Número"},
                            {"telefone", "Telefone"},
                            {"inscricaomunicipal", "Inscrição Municipal"},
                            {"codigocnae", "CNAE"},
                            {"serial", "Serial da Impressora"},
                            {"numerosequencial", "Número Sequencial"},
                            {"spedidentificacaoestabelecimento", "Identificação do Estabelecimento"}};

const ColunaTela kComplemento[] = {{"empresanomecompleto", "Nome da Empresa"},
                                   {"vendamensagem", "Mensagem que deve aparecer no Topo das Notas"},
                                   {"vendadados", "( Endereço + CGC + Telefone ) para o topo das Notas"}};

const ColunaTela kSped[] = {{"spedcontadornome", "Contador"},       {"spedcontadorcrc", "CRC"},
                            {"spedcontadorendereco", "Endereço"},   {"spedcontadorcep", "CEP"},
                            {"spedcontadorcomplemento", "Complemento"}, {"spedcontadornum", "Número"},
                            {"spedcontadorcidade", "Cidade"},       {"spedcontadorcidadecodigo", "Código Cidade"},
                            {"spedcontadorcnpj", "CNPJ"},           {"spedcontadorcpf", "CPF"},
                            {"spedcontadoremail", "E-mail"},        {"spedcontadorbairro", "Bairro"},
                            {"spedcontadorfone", "Telefone"},       {"spedcontadorfax", "Fax"},
                            {"suframa", "Suframa"}};

// farmaciapagamento has to stay in this list, since the constructor installs an event filter on
// its field without testing for null.
const ColunaTela kFarmacia[] = {{"farmaciausuario", "Usuário"},
                                {"farmaciasenha", "Senha"},
                                {"farmaciaambiente", "Ambiente (Produção ou Homologação)"},
                                {"farmaciapagamento", "Forma de Pagamento"},
                                {"farmaciahost", "Servidor do programa (host[:porta])"},
                                {"farmacianamespace", "Namespace do serviço"},
                                {"farmaciaca", "Certificado da AC do servidor (PEM)"}};

// The position is the column number in Numeracao, for mostrarLinha, valoresDaTela and
// DefinirCampo. GravarClick also uses the list to tell counters from text, so a column added here
// is saved as a whole number.
const ColunaTela kContadores[] = {
    {"numerovenda", "Venda"},
    {"numerocompra", "Compra"},
    {"numeroorcamento", "Orçamento"},
    {"numeroorcamentocancelado", "Orç cancelado"},
    {"numeroordemservico", "Ordem Serviço"},
    {"numeroentradainterna", "Ent.Interna"},
    {"numerosaidainterna", "Saída Interna"},
    {"numeropedido", "Pedido"},
    {"numerodevolucaofornecedor", "Dev.Fornecedor"},
    {"numeropedidofornecedor", "Ped.Fornecedor"},
    {"numnotafiscal", "Nota Fiscal"},
    {"numnotafiscalservico", "Nota Fiscal de Serviço"},
    {"numnotafiscaleletronica", "NFe"},
    {"numnotafiscaleletronicaservico", "NFe Serviço"},
    {"numerorps", "RPS"},
    {"numerocompraconsignada", "Compra Consignada"},
    {"numerorateio", "Rateio"},
    {"numerorateioautomatico", "Rateio aut"},
    {"numerodistribuir", "Distribuir"},
    {"numeroconsumo", "Consumo"},
    {"numerobens", "Bens"},
    {"numeronumdocumento", "Documento"},
    {"numeroproducao", "Produção"},
    {"numeroproducaoorcamento", "Produção Orç"},
    {"numeroproducaoorcamentocancelado", "Prod Orç cancelado"},
    {"numerovendacancelada", "Venda Cance"},
    {"numerovendaconsignada", "Consignação"},
    {"numerodevolucaocliente", "Dev Cliente"},
    {"numeroperda", "Perda"},
    {"numeroatendimento", "Dental"},
    {"numerotransporte", "Transporte"},
    {"numerokelvar", "Kelvar"},
    {"numerodevolucaoconsignacao", "Dev Consignação"},
    {"numeroexpedicao", "Expedição"},
    {"numerodoc", "Doc"},
    {"numeroprepedido", "Pré-Pedido"},
    {"numerotessara", "Tessara"},
    {"numerofrete", "Frete"},
    {"numerodav", "Dav"},
    {"numeroprevenda", "Pré venda"},
    {"numerogradeentrada", "Grade Entrada"},
    {"numerogradesaida", "Grade Saída"},
    {"numerohomereserved", "Reservado"}};

// Columns kept in capitals, without the characters the fiscal files refuse.
bool colunaMaiuscula(const QString& coluna) {
  return coluna == QLatin1String("razaosocial") || coluna == QLatin1String("endereco");
}

using AtalhosHub::apelido;

}  // namespace

// Builds the controls and their connections only. No company is read here, because m_empresa gets
// its connection in FormShow.
TTabelaEmpresa::TTabelaEmpresa(QWidget* parent) : QDialog(parent), m_empresa(nullptr, QStringLiteral("Empresa")) {
  setObjectName(QStringLiteral("TTabelaEmpresa"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);

  auto* barra = new QHBoxLayout;
  // Makes one button of the bar and stores it in the given member. The object name also picks the
  // icon: "Incluir" looks for bmp/incluir.bmp in the program's folder, and without that file the
  // button shows its text alone.
  auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, void (TTabelaEmpresa::*acao)()) {
    b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    // Without a focus policy the button stays out of the Tab order, and a click on it leaves the
    // keys where they were.
    b->setFocusPolicy(Qt::NoFocus);
    const QString figura = FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp/") +
                                             QString::fromLatin1(nome).toLower() + QStringLiteral(".bmp")
                                       : QString();
    if (!figura.isEmpty() && QFile::exists(figura)) b->setIcon(QIcon(figura));
    connect(b, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
    barra->addWidget(b);
  };
  botao(Gravar, "Gravar", QStringLiteral("&Salvar"), nullptr);
  // The helper has just tied the click to a null member pointer, which must not be called. This
  // drops the button's connections to the window, so it has to come before the real handler is
  // connected. GravarClick returns bool and does not fit the helper's void type.
  disconnect(Gravar, nullptr, this, nullptr);
  connect(Gravar, &QPushButton::clicked, this, [this] { GravarClick(); });
  botao(Incluir, "Incluir", QStringLiteral("Ins"), &TTabelaEmpresa::IncluirClick);
  botao(Excluir, "Excluir", QStringLiteral("&Excluir"), &TTabelaEmpresa::ExcluirClick);
  botao(Cancelar, "Cancelar", QStringLiteral("Cance&Lar"), &TTabelaEmpresa::CancelarClick);
  botao(Saida, "Saida", QStringLiteral("Esc"), nullptr);
  // The same removal as for Gravar; close() belongs to QWidget and leads to closeEvent.
  disconnect(Saida, nullptr, this, nullptr);
  connect(Saida, &QPushButton::clicked, this, &QWidget::close);
  barra->addStretch();
  barra->addWidget(new QLabel(QStringLiteral("Localizar:"), this));
  Localizar = new QLineEdit(this);
  Localizar->setObjectName(QStringLiteral("Localizar"));
  // textEdited comes only from typing, so text set by code would start no search.
  connect(Localizar, &QLineEdit::textEdited, this, &TTabelaEmpresa::LocalizarEmpresa);
  barra->addWidget(Localizar);
  layout->addLayout(barra);

  DbgEmpresa = new QTableWidget(0, int(std::size(kGrade)), this);
  DbgEmpresa->setObjectName(QStringLiteral("DbgEmpresa"));
  QStringList titulos;
  for (const ColunaTela& c : kGrade) titulos << QString::fromUtf8(c.Titulo);
  DbgEmpresa->setHorizontalHeaderLabels(titulos);
  DbgEmpresa->setSelectionMode(QAbstractItemView::SingleSelection);
  // A view does not own its delegate; the grid is given as parent so that the two are freed
  // together.
  DbgEmpresa->setItemDelegate(new TDelegadoGradeEmpresa(DbgEmpresa));
  DbgEmpresa->verticalHeader()->hide();
  DbgEmpresa->setColumnWidth(0, 120);
  DbgEmpresa->setColumnWidth(1, 200);
  DbgEmpresa->setColumnWidth(2, 220);
  DbgEmpresa->setColumnWidth(3, 130);
  DbgEmpresa->setColumnWidth(4, 100);
  DbgEmpresa->setStyleSheet(QStringLiteral("QHeaderView::section { background: navy; color: white; }"
                                           "QTableWidget::item:selected { background: yellow; color: black; }"));
  // Follows the cursor from company to company. A move within the same row ends at once, as only
  // the row decides what the pages show.
  connect(DbgEmpresa, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (m_carregando || linha == anterior) return;
    // Leaving a row with a pending change posts it, as the grid always did.
    if (m_estado != Estado::Navegar && anterior >= 0) {
      // GravarClick reads the grid at its current row, so the cursor first returns to the changed
      // row, with m_carregando up to keep this handler from being entered again. A refused save
      // ends the handler, and the row the user was heading for is not shown.
      m_carregando = true;
      DbgEmpresa->setCurrentCell(anterior, DbgEmpresa->currentColumn());
      m_carregando = false;
      if (!GravarClick()) return;
    }
    // The current row is asked again instead of using linha, because a save reloads the grid and
    // may have moved the cursor.
    mostrarLinha(DbgEmpresa->currentRow());
  });
  // recarregar and IncluirClick also change items but raise m_carregando first; what arrives with
  // the flag down comes from the user or from DefinirCampo.
  connect(DbgEmpresa, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
    if (!m_carregando) comecarEdicao();
  });
  layout->addWidget(DbgEmpresa, 1);

  DbgEmpresa->installEventFilter(this);
  Paginas = new QTabWidget(this);
  Paginas->setObjectName(QStringLiteral("Paginas"));
  // Makes a page from a column list, two fields to a row: index 5 lands on row 2, grid column 2.
  // The column name becomes the control's object name and its key in m_checks or m_edits.
  // mostrarLinha and valoresDaTela walk those maps, so a column added to a list is shown and read
  // with no other change here.
  auto paginaCampos = [&](const QString& titulo, const ColunaTela* colunas, size_t n, bool checks) {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    for (size_t i = 0; i < n; ++i) {
      const QString coluna = QString::fromLatin1(colunas[i].Coluna);
      const int linha = int(i) / 2, col = int(i % 2) * 2;
      if (checks) {
        auto* c = new QCheckBox(QString::fromUtf8(colunas[i].Titulo), pagina);
        c->setObjectName(coluna);
        connect(c, &QCheckBox::toggled, this, [this] {
          if (!m_carregando) comecarEdicao();
        });
        m_checks.insert(coluna, c);
        // A check box carries its own title and so spans both the label and the field column.
        grade->addWidget(c, linha, col, 1, 2);
      } else {
        auto* e = new QLineEdit(pagina);
        e->setObjectName(coluna);
        connect(e, &QLineEdit::textChanged, this, [this] {
          if (!m_carregando) comecarEdicao();
        });
        m_edits.insert(coluna, e);
        grade->addWidget(new QLabel(QString::fromUtf8(colunas[i].Titulo), pagina), linha, col);
        grade->addWidget(e, linha, col + 1);
      }
    }
    // The spare height goes below the fields: 19 fields end on row 9, and row 10 takes the
    // stretch.
    grade->setRowStretch(int(n) / 2 + 1, 1);
    Paginas->addTab(pagina, titulo);
  };

  auto* logo = new QWidget;
  auto* logoLayout = new QHBoxLayout(logo);
  Logomarca = new QLabel(logo);
  Logomarca->setObjectName(QStringLiteral("Logomarca"));
  Logomarca->setFixedSize(140, 60);
  Logomarca->setFrameShape(QFrame::Box);
  Logomarca->setScaledContents(true);
  logoLayout->addWidget(Logomarca);
  LogoJPG = new QPushButton(QStringLiteral("Logotipo Formato JPG"), logo);
  LogoJPG->setObjectName(QStringLiteral("LogoJPG"));
  LogoBMP = new QPushButton(QStringLiteral("Logotipo Formato BMP"), logo);
  LogoBMP->setObjectName(QStringLiteral("LogoBMP"));
  for (QPushButton* b : {LogoJPG, LogoBMP}) {
    // Worked out now and captured by value, because the loop's b no longer exists when the click
    // comes.
    const bool jpg = b == LogoJPG;
    connect(b, &QPushButton::clicked, this, [this, jpg] {
      const QString pasta = FormProceda ? FormProceda->PastaPrograma() + (jpg ? QString() : QStringLiteral("/bmp"))
                                        : QString();
      const QString arquivo = QFileDialog::getOpenFileName(
          this, QStringLiteral("Logotipo"), pasta, jpg ? QStringLiteral("JPEG (*.jpg *.jpeg)") : QStringLiteral("Bitmap (*.bmp)"));
      // A cancelled dialog gives an empty name, and the present logo stays.
      if (!arquivo.isEmpty()) CarregarLogo(arquivo);
    });
    logoLayout->addWidget(b);
  }
  auto* ajuda = new QLabel(QStringLiteral("Use um logotipo de 60 pixels de altura por 140 de largura (1,60 cm por 3,80 cm)."), logo);
  ajuda->setWordWrap(true);
  logoLayout->addWidget(ajuda, 1);
  Paginas->addTab(logo, QStringLiteral("Logomarca"));
  paginaCampos(QStringLiteral("Fiscal"), kFiscal, std::size(kFiscal), true);
  paginaCampos(QStringLiteral("Nota Eletrônica, Sintegra, Sped e DMS"), kNota, std::size(kNota), false);

  // Holds the counters of the current company only; row 0 is the one row the other methods read
  // and write.
  Numeracao = new QTableWidget(1, int(std::size(kContadores)));
  Numeracao->setObjectName(QStringLiteral("Numeracao"));
  QStringList contadores;
  for (const ColunaTela& c : kContadores) contadores << QString::fromUtf8(c.Titulo);
  Numeracao->setHorizontalHeaderLabels(contadores);
  Numeracao->verticalHeader()->hide();
  connect(Numeracao, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
    if (!m_carregando) comecarEdicao();
  });
  Paginas->addTab(Numeracao, QStringLiteral("Numeração"));
  paginaCampos(QStringLiteral("Complemento Venda"), kComplemento, std::size(kComplemento), false);
  paginaCampos(QStringLiteral("Sped Fiscal"), kSped, std::size(kSped), false);
  paginaCampos(QStringLiteral("Mirel Farmácia"), kFarmacia, std::size(kFarmacia), false);
  // The pharmacy's payment method is picked from the payment methods.
  m_edits.value(QStringLiteral("farmaciapagamento"))->installEventFilter(this);
  layout->addWidget(Paginas);

  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  layout->addWidget(Status);
  resize(820, 560);
}

// Puts the result of apelido() before the text, which is why texts passed here begin with a comma
// or a space. The kinds "?" and "ERRO1", whose answer the callers compare with "SIM", are shown in
// yellow and the others in red.
QString TTabelaEmpresa::mensagem(const QString& texto, const QString& titulo, const QString& tipo, QWidget* foco) {
  (void)foco;
  return MostrarMensagem(apelido() + texto, titulo, tipo, 0, tipo == QLatin1String("?") || tipo == QLatin1String("ERRO1")
                                                                   ? CorMensagem::Amarelo
                                                                   : CorMensagem::Vermelho);
}

void TTabelaEmpresa::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // A window can be shown more than once; with m_mostrada set, a later show does not reload the
  // table and so does not drop a pending edit.
  if (!m_mostrada) FormShow();
}

// Runs at the first show and needs FormProceda. The connection has to be set before recarregar
// opens the query, and the rights to add and delete decide whether those buttons are seen at all.
void TTabelaEmpresa::FormShow() {
  m_mostrada = true;
  m_empresa.Connection = &FormProceda->VarnelRede;
  Excluir->setVisible(FormProceda->TemDireito(QStringLiteral("EmpresaExcluir")));
  Incluir->setVisible(FormProceda->TemDireito(QStringLiteral("EmpresaIncluir")));
  // A missing right to change is only remembered: the fields still accept typing, and GravarClick
  // refuses when an edit is to be saved. Adding a company does not depend on it.
  m_semAlterar = !FormProceda->TemDireito(QStringLiteral("EmpresaAlterar"));
  recarregar();
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  DbgEmpresa->setFocus();
}

// Reads the whole table again and rebuilds the grid. A pending change is dropped, as the state
// returns to Navegar and the old name is cleared. The cursor goes to the company whose short name
// equals posicionarEm exactly, or to row 0 when that is empty or not found.
void TTabelaEmpresa::recarregar(const QString& posicionarEm) {
  m_carregando = true;
  FormProceda->AbreQuery(m_empresa, &FormProceda->VarnelRede,
                         QStringLiteral("select * from empresa order by descricao"), true);
  // The columns the table really has: mostrarLinha disables the page fields of the others and
  // GravarClick leaves them out of its statement.
  m_colunas.clear();
  for (const QString& c : m_empresa.FieldNames()) m_colunas << c.toLower();
  DbgEmpresa->setRowCount(0);
  int alvo = 0;
  int linha = 0;
  // linha counts along with the records in the query's order, which is what lets mostrarLinha find
  // a record from a grid row.
  for (m_empresa.First(); !m_empresa.Eof(); m_empresa.Next(), ++linha) {
    DbgEmpresa->insertRow(linha);
    for (int c = 0; c < int(std::size(kGrade)); ++c) {
      const auto campo = m_empresa.FindField(QString::fromLatin1(kGrade[c].Coluna));
      DbgEmpresa->setItem(linha, c, new QTableWidgetItem(campo ? campo->AsString() : QString()));
    }
    if (!posicionarEm.isEmpty() &&
        m_empresa.FieldByName(QStringLiteral("descricao")).AsString() == posicionarEm)
      alvo = linha;
  }
  m_estado = Estado::Navegar;
  m_nomeAntigo.clear();
  setWindowTitle(QStringLiteral(" Tabela de Empresas do Grupo ( Total = %1 )").arg(m_empresa.RecordCount()));
  m_carregando = false;
  if (DbgEmpresa->rowCount() > 0) {
    // With the flag up, the move does not reach the handler of currentCellChanged, and the call of
    // mostrarLinha below fills the pages once. It also covers the empty table, with -1.
    m_carregando = true;
    DbgEmpresa->setCurrentCell(alvo, 0);
    m_carregando = false;
  }
  mostrarLinha(DbgEmpresa->rowCount() > 0 ? alvo : -1);
}

// Shows the record of a grid row on the pages; records count from 1, so row 0 is record 1. A row
// outside the records, as for a new company or an empty table, blanks the fields and sets m_recno
// to 0. The dataset stays on the record, since comecarEdicao and GravarClick read the stored
// values from it later. m_estado is left to the callers.
void TTabelaEmpresa::mostrarLinha(int linha) {
  m_carregando = true;
  const bool temLinha = linha >= 0 && linha < m_empresa.RecordCount();
  if (temLinha) m_empresa.SetRecNo(linha + 1);
  auto valor = [&](const QString& coluna) {
    if (!temLinha) return QString();
    const auto campo = m_empresa.FindField(coluna);
    return campo ? campo->AsString() : QString();
  };
  m_recno = temLinha ? valor(QStringLiteral("recno")).toLongLong() : 0;
  for (auto it = m_edits.begin(); it != m_edits.end(); ++it) {
    it.value()->setText(valor(it.key()));
    it.value()->setEnabled(m_colunas.contains(it.key()));
  }
  for (auto it = m_checks.begin(); it != m_checks.end(); ++it) {
    it.value()->setChecked(valor(it.key()) == QLatin1String("T"));
    it.value()->setEnabled(m_colunas.contains(it.key()));
  }
  for (int c = 0; c < Numeracao->columnCount(); ++c)
    Numeracao->setItem(0, c, new QTableWidgetItem(valor(QString::fromLatin1(kContadores[c].Coluna))));
  // Stays empty when there is no row, no such column or no readable picture, which also removes
  // the logo of the company shown before.
  QPixmap figura;
  if (temLinha) {
    if (const auto logo = m_empresa.FindField(QStringLiteral("logomarca"))) figura.loadFromData(logo->AsBytes());
  }
  Logomarca->setPixmap(figura);
  m_carregando = false;
}

// Turns the first change of a row into an edit. Later changes return at once, so m_nomeAntigo
// keeps the name stored before any typing, and changes to a row being inserted leave the state at
// Inserir.
void TTabelaEmpresa::comecarEdicao() {
  if (m_estado != Estado::Navegar) return;
  // With no company yet there is nothing to edit: "Ins" starts one.
  const int linha = DbgEmpresa->currentRow();
  if (linha < 0 || linha >= m_empresa.RecordCount()) return;
  // Edit start: the short name the row has now.
  m_nomeAntigo = m_empresa.FieldByName(QStringLiteral("descricao")).AsString();
  m_estado = Estado::Editar;
  Status->setText(QStringLiteral("Alterando"));
}

// Opens a blank row at the end of the grid; nothing reaches the database until GravarClick. The
// button is hidden without the right to add, so testing it here also covers the Ins key.
void TTabelaEmpresa::IncluirClick() {
  if (!Incluir->isVisible() || !Incluir->isEnabled()) return;
  // A pending change is saved first, and a refusal stops the insert. The row count is read only
  // afterwards, since the save rebuilds the grid.
  if (m_estado != Estado::Navegar && !GravarClick()) return;
  m_carregando = true;
  const int linha = DbgEmpresa->rowCount();
  DbgEmpresa->insertRow(linha);
  for (int c = 0; c < DbgEmpresa->columnCount(); ++c) DbgEmpresa->setItem(linha, c, new QTableWidgetItem);
  DbgEmpresa->setCurrentCell(linha, 0);
  m_carregando = false;
  // There is no record behind the new row, so -1 clears the pages of the previous company's values
  // and logo.
  mostrarLinha(-1);
  m_recno = 0;
  m_nomeAntigo.clear();
  m_estado = Estado::Inserir;
  m_incluiu = true;
  Status->setText(QStringLiteral("Incluindo"));
  DbgEmpresa->setFocus();
}

// Sets a value by column name as if the user had typed it, so that an edit starts. The name may
// come in capitals. A grid column needs a current row with its items in place, and a name found in
// no list is passed over silently.
void TTabelaEmpresa::DefinirCampo(const QString& coluna, const QString& valor) {
  const QString c = coluna.toLower();
  for (int i = 0; i < int(std::size(kGrade)); ++i)
    if (c == QLatin1String(kGrade[i].Coluna)) {
      DbgEmpresa->item(DbgEmpresa->currentRow(), i)->setText(valor);
      return;
    }
  if (QLineEdit* e = m_edits.value(c)) {
    // setText signals only when the text differs, so the edit is also started directly, even for
    // an equal value.
    e->setText(valor);
    comecarEdicao();
    return;
  }
  if (QCheckBox* k = m_checks.value(c)) {
    // A check box signals only when its state turns; giving it the value it already has starts no
    // edit.
    k->setChecked(valor == QLatin1String("T"));
    return;
  }
  for (int i = 0; i < Numeracao->columnCount(); ++i)
    if (c == QLatin1String(kContadores[i].Coluna)) Numeracao->item(0, i)->setText(valor);
}

// Gives what the screen holds now, unsaved typing included. Check boxes answer "T" or "F", and an
// unknown column gives an empty string.
QString TTabelaEmpresa::Campo(const QString& coluna) const { return valoresDaTela().value(coluna.toLower()); }

int TTabelaEmpresa::Linhas() const { return DbgEmpresa->rowCount(); }
int TTabelaEmpresa::LinhaAtual() const { return DbgEmpresa->currentRow(); }

// Gathers the current grid row, the pages and the counters into one map by column name. It may
// hold columns the table lacks, which GravarClick filters out. Without a current row the grid's
// columns come back empty.
QMap<QString, QString> TTabelaEmpresa::valoresDaTela() const {
  QMap<QString, QString> v;
  const int linha = DbgEmpresa->currentRow();
  for (int i = 0; i < int(std::size(kGrade)); ++i)
    v.insert(QString::fromLatin1(kGrade[i].Coluna),
             linha >= 0 && DbgEmpresa->item(linha, i) ? DbgEmpresa->item(linha, i)->text() : QString());
  for (auto it = m_edits.begin(); it != m_edits.end(); ++it) v.insert(it.key(), it.value()->text());
  for (auto it = m_checks.begin(); it != m_checks.end(); ++it)
    v.insert(it.key(), it.value()->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
  for (int i = 0; i < Numeracao->columnCount(); ++i)
    v.insert(QString::fromLatin1(kContadores[i].Coluna), Numeracao->item(0, i) ? Numeracao->item(0, i)->text() : QString());
  return v;
}

// Posts the pending change; true means that nothing is pending, and callers move on only then. The
// right to change, the name, the registration, the first-company question and a blank name are
// checked before anything is written. A refused name or registration, or a database error in the
// write, keeps m_estado so that the user can correct and save again; the other refusals go through
// CancelarClick.
bool TTabelaEmpresa::GravarClick() {
  if (m_estado == Estado::Navegar) return true;
  QMap<QString, QString> v = valoresDaTela();
  const QString nome = v.value(QStringLiteral("descricao")).trimmed();
  v[QStringLiteral("descricao")] = nome;

  if (m_semAlterar && m_estado == Estado::Editar) {
    mensagem(QStringLiteral(" Você não tem Direito a Alterar esta Tabela, operação Abortada !!!"),
             QStringLiteral("Atenção"), QStringLiteral("OK"));
    CancelarClick();
    return false;
  }
  TEmpresasGrupo dados(FormProceda->VarnelRede);
  try {
    // For a name with an apostrophe the lookup is skipped and counts as not found;
    // RecusaNomeEmpresa still receives the name to judge.
    const QString recusa = RecusaNomeEmpresa(nome, !nome.contains(QLatin1Char('\'')) && dados.NomeExiste(nome, m_recno));
    if (!recusa.isEmpty()) {
      mensagem(recusa, QStringLiteral("Atenção"), QStringLiteral("OK"));
      DbgEmpresa->setCurrentCell(DbgEmpresa->currentRow(), 0);
      DbgEmpresa->setFocus();
      return false;
    }
    // The company's state registration, for the notes and fiscal files.
    const QString uf = v.value(QStringLiteral("siglaestado"));
    const QString erroIe = RecusaInscricaoEstadual(v.value(QStringLiteral("inscricaoestadual")), uf);
    if (!erroIe.isEmpty()) {
      mensagem(erroIe, QStringLiteral("Atenção"), QStringLiteral("OK"));
      // A blank state sends the user to the state field, otherwise to the registration. The
      // field's parent is its page, which has to be in front before the field can take the keys.
      if (QLineEdit* e = m_edits.value(uf.trimmed().isEmpty() ? QStringLiteral("siglaestado")
                                                               : QStringLiteral("inscricaoestadual"))) {
        Paginas->setCurrentWidget(e->parentWidget());
        e->setFocus();
      }
      return false;
    }
    // Asked only before the first company is added; an answer other than "SIM" drops the new row.
    if (dados.Quantidade() == 0 && m_estado == Estado::Inserir) {
      const QString resposta = mensagem(
          QStringLiteral(", você está Preenchendo a Tabela de Multi-Empresa "
                         "ela foi criada para gerenciar varias empresas de um Mesmo Grupo, ou seja se você quer "
                         "gerenciar varias Empresas ou Filiais pertencentes a você preencha aqui o nome de todas elas "
                         "porém se você quer cadastrar apenas uma empresa coloque o nome dela em (Utilitários) e depois "
                         "(Configuração). Depois deste esclarecimento você ainda quer gravar esta empresa ?"),
          QStringLiteral("Atenção"), QStringLiteral("ERRO1"));
      if (resposta != QLatin1String("SIM")) {
        CancelarClick();
        return false;
      }
    }
    // A row whose short name is blank is not kept (other tables would be
    // left pointing at an empty company).
    if (nome.isEmpty()) {
      CancelarClick();
      return false;
    }

    // The row's columns that the table has, bound; the names come from the
    // screen's own list.
    QStringList colunas, parametros;
    TConsulta comando(&FormProceda->VarnelRede);
    QMap<QString, QVariant> valores;
    QStringList mudancas;
    // An insert takes every screen column that the table has. An edit takes just those that differ
    // from the stored record, and the same differences make up the log text.
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!m_colunas.contains(it.key())) continue;
      QString valor = it.value();
      if (colunaMaiuscula(it.key())) valor = TFormProceda::TextoMaiusculo(valor).trimmed();
      bool contador = false;
      for (const ColunaTela& k : kContadores) contador = contador || it.key() == QLatin1String(k.Coluna);
      // A blank counter is bound as null, the others as whole numbers. A typed "0042" becomes 42
      // and equals a stored "42", so it causes no update.
      QVariant final = contador ? (valor.trimmed().isEmpty() ? QVariant() : QVariant(valor.trimmed().toLongLong()))
                                : QVariant(valor);
      if (m_estado == Estado::Editar) {
        // m_empresa still stands on the edited record, where mostrarLinha placed it.
        const QString antes = m_empresa.FieldByName(it.key()).AsString();
        if (antes == final.toString()) continue;
        mudancas << QStringLiteral("Campo [") + it.key() + QStringLiteral("] (") + antes + QStringLiteral(") ==>  (") +
                        final.toString() + QLatin1Char(')');
      }
      colunas << it.key();
      valores.insert(it.key(), final);
    }
    // The row and the cascade of its name are written in the same RepetirEscrita call. The lambda
    // rebuilds the statement and clears parametros at its start, so a further run would not double
    // the list. For a new company m_nomeAntigo is empty, so its cascade runs too.
    RepetirEscrita([&](EscritaRede& escrita) {
      parametros.clear();
      if (m_estado == Estado::Inserir) {
        for (const QString& c : colunas) parametros << QLatin1Char(':') + c;
        comando.SetSQL(QStringLiteral("insert into empresa (") + colunas.join(QLatin1Char(',')) +
                       QStringLiteral(") values (") + parametros.join(QLatin1Char(',')) + QLatin1Char(')'));
      } else {
        for (const QString& c : colunas) parametros << c + QStringLiteral("=:") + c;
        // A change of fantasia alone gives "update empresa set fantasia=:fantasia where
        // recno=:recno_linha". When no column differs the text stays empty and the execution below
        // is skipped.
        comando.SetSQL(parametros.isEmpty() ? QString()
                                            : QStringLiteral("update empresa set ") + parametros.join(QLatin1Char(',')) +
                                                  QStringLiteral(" where recno=:recno_linha"));
        comando.ParamByName(QStringLiteral("recno_linha")) = m_recno;
      }
      for (auto it = valores.begin(); it != valores.end(); ++it) comando.ParamByName(it.key()) = it.value();
      if (!comando.SQL().isEmpty()) escrita.Executar(comando);
      // A rename, or a new company, is carried into every table that stores it.
      if (nome != m_nomeAntigo)
        for (const QString& sql : dados.Cascata(m_estado == Estado::Inserir ? QString() : m_nomeAntigo, nome))
          escrita.Executar(sql);
    });
    // The log comes after the write, so a write that failed leaves no entry. An insert never fills
    // mudancas and takes the second branch.
    if (!mudancas.isEmpty())
      FormProceda->RegistraLog(QStringLiteral("Alteração Arquivo"),
                               mudancas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nAlteração Empresa (Registro=") +
                                   QString::number(m_recno) + QLatin1Char(')'));
    else if (m_estado == Estado::Inserir)
      FormProceda->RegistraLog(QStringLiteral("Inclusão"), QStringLiteral("Empresa [") + nome + QLatin1Char(']'));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  // The reload finds the saved company by its new name, sets the state to Navegar and gives
  // m_recno the number of a row just inserted, which CarregarLogo relies on.
  recarregar(nome);
  Status->setText(QStringLiteral("Gravado"));
  DbgEmpresa->setFocus();
  return true;
}

// Drops the pending change by reading the table again. After an edit the cursor returns to the
// company by its stored name; otherwise it goes to the first row. The name is taken first because
// recarregar resets the state.
void TTabelaEmpresa::CancelarClick() {
  const QString nome = m_estado == Estado::Editar ? m_nomeAntigo : QString();
  recarregar(nome);
  Status->clear();
}

// During an insert this only discards the new row, as nothing of it is stored yet. Otherwise the
// company is deleted after the user's "SIM", unless EmUso reports that it is in use.
void TTabelaEmpresa::ExcluirClick() {
  if (m_estado == Estado::Inserir) {
    CancelarClick();
    return;
  }
  if (m_empresa.RecordCount() == 0) {
    mensagem(QStringLiteral(", Impossível Excluir, Arquivo Vazio !!!"), QStringLiteral("Erro"), QStringLiteral("ERRO"));
    return;
  }
  if (mensagem(QStringLiteral(", Deseja Excluir este Registro ?"), QStringLiteral("Responda-me"), QStringLiteral("?")) !=
      QLatin1String("SIM"))
    return;
  if (!Excluir->isEnabled()) return;
  // A pending edit is dropped before the name is read, so that the use check, the delete and the
  // log all concern the stored company.
  if (m_estado != Estado::Navegar) CancelarClick();
  const QString nome = m_empresa.FieldByName(QStringLiteral("descricao")).AsString().trimmed();
  try {
    TEmpresasGrupo dados(FormProceda->VarnelRede);
    // A blank name gives nothing to look for in other tables, so the use check is passed over.
    if (!nome.isEmpty()) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const auto uso = dados.EmUso(nome);
      QApplication::restoreOverrideCursor();
      if (uso) {
        mensagem(uso->Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
        return;
      }
    }
    TConsulta apagar(&FormProceda->VarnelRede);
    apagar.SetSQL(QStringLiteral("delete from empresa where recno=:recno"));
    apagar.ParamByName(QStringLiteral("recno")) = m_recno;
    RepetirEscrita([&](EscritaRede& escrita) {
      escrita.Executar(apagar);
    });
    // Reached only when the delete raised no error.
    FormProceda->RegistraLog(QStringLiteral("Exclusão"), QStringLiteral("Empresa [") + nome + QLatin1Char(']'));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  // Without a name to find, the cursor goes to the first company.
  recarregar();
}

// Stores a picture file as the current company's logo and returns false when the file cannot be
// read as an image, the company has no stored row or the table has no logomarca column. The
// picture is encoded again as JPEG at quality 100, so a bitmap also ends up as JPEG.
bool TTabelaEmpresa::CarregarLogo(const QString& arquivo) {
  QImage imagem(arquivo);
  if (imagem.isNull()) return false;
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "JPG", 100);
  // The update below needs a record number, which a new company gets only by being saved; a
  // refused save ends the load.
  if (m_estado == Estado::Inserir && !GravarClick()) return false;
  if (m_recno <= 0 || !m_colunas.contains(QStringLiteral("logomarca"))) return false;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      // The bytes go in as a hexadecimal literal: a JPEG beginning with the bytes FF D8 gives
      // 0xffd8 and so on. Only hex digits and a number are joined to the text, so it needs no
      // quotes.
      escrita.Executar(QStringLiteral("update empresa set logomarca=0x") + QString::fromLatin1(jpeg.toHex()) +
                       QStringLiteral(" where recno=") + QString::number(m_recno));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  recarregar(m_empresa.FieldByName(QStringLiteral("descricao")).AsString());
  return true;
}

// Goes to the first company whose short name begins with the text, capitals or not, and stays put
// when none does. An empty text is left out because every name begins with it. The move passes
// through the row handler, so a pending change is posted first.
void TTabelaEmpresa::LocalizarEmpresa(const QString& texto) {
  if (texto.isEmpty()) return;
  for (int i = 0; i < DbgEmpresa->rowCount(); ++i)
    if (DbgEmpresa->item(i, 0) && DbgEmpresa->item(i, 0)->text().startsWith(texto, Qt::CaseInsensitive)) {
      DbgEmpresa->setCurrentCell(i, 0);
      return;
    }
}

bool TTabelaEmpresa::eventFilter(QObject* objeto, QEvent* evento) {
  // Ctrl+Tab and Ctrl+Shift+Tab on the companies' grid (whose own Tab walks
  // its cells and wraps, so no key left it) show the next or previous page
  // with the keys on its first field.
  if (objeto == DbgEmpresa && evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    // Qt usually reports Shift+Tab as Backtab, so both keys are accepted here, and either Backtab
    // or Shift means going back.
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    if (tab && (k->modifiers() & Qt::ControlModifier) && !(k->modifiers() & Qt::AltModifier)) {
      const bool voltar = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
      // When VirarPaginaPeloTeclado answers false, the page in front takes the keys itself.
      if (!VirarPaginaPeloTeclado(Paginas, voltar)) Paginas->currentWidget()->setFocus(Qt::TabFocusReason);
      // The key ends here; passed on, it would reach the grid as well.
      return true;
    }
  }
  // The programme's payment form is chosen in the forms' list, which drops
  // under the field when the keys or the mouse bring it there (not when
  // its window only comes back to the front, as when the list closes) and
  // hands the keys on to the next field.
  QLineEdit* pagamento = m_edits.value(QStringLiteral("farmaciapagamento"));
  // The cast holds for focus events only. As a lambda it runs just where it is called, after the
  // type has been tested in the condition below.
  const auto razao = [&] { return static_cast<QFocusEvent*>(evento)->reason(); };
  if (objeto == pagamento && evento->type() == QEvent::FocusIn && FormProceda && !m_carregando &&
      razao() != Qt::ActiveWindowFocusReason && razao() != Qt::PopupFocusReason) {
    ArgumentosPesquisaCombo a;
    a.Tabela = QStringLiteral("formapag");
    a.Banco = FormProceda->BancoFormas();
    a.Coluna = QStringLiteral("descricao");
    a.ControleDestino = pagamento;
    // Looks for the field to receive the keys after the choice: the next one in the focus chain
    // that accepts Tab and is not hidden, which passes over the buttons of the bar and the pages
    // behind. The chain is a ring, so coming back to the payment field ends the search.
    a.ProximoControle = pagamento->nextInFocusChain();
    while (a.ProximoControle && a.ProximoControle != pagamento &&
           !((a.ProximoControle->focusPolicy() & Qt::TabFocus) && a.ProximoControle->isVisibleTo(this)))
      a.ProximoControle = a.ProximoControle->nextInFocusChain();
    // The list's place is the lower left corner of the field in screen coordinates.
    const QPoint canto = pagamento->mapToGlobal(QPoint(0, pagamento->height()));
    a.Esquerda = canto.x();
    a.Topo = canto.y();
    // A narrow field still gets a readable list: 150 pixels wide gives 200, while 320 stays 320.
    a.Largura = std::max(pagamento->width(), 200);
    a.Altura = 220;
    FormProceda->PesquisaCombo(a);
  }
  return QDialog::eventFilter(objeto, evento);
}

// FormProceda is told of the key before the window acts on it. Esc goes through close(), like the
// button Saida, and so reaches closeEvent.
void TTabelaEmpresa::keyPressEvent(QKeyEvent* evento) {
  if (FormProceda) FormProceda->KeyPress(evento->key());
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Only with the keys on the grid itself; in a page field Ins keeps its usual meaning.
  if (evento->key() == Qt::Key_Insert && DbgEmpresa->hasFocus() && Incluir->isVisible()) {
    IncluirClick();
    return;
  }
  // Ctrl+Delete stops here and is not handed on to QDialog.
  if (evento->key() == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier)) return;
  QDialog::keyPressEvent(evento);
}

// Besides closing, brings the program's settings in line with the table: with no company left,
// MultiEmpresa becomes "N" and the default company is cleared, both in memory and in configgrl;
// otherwise it becomes "S".
void TTabelaEmpresa::closeEvent(QCloseEvent* evento) {
  // A pending change is discarded.
  m_estado = Estado::Navegar;
  m_empresa.Close();
  if (GenericoDb) GenericoDb->EmpresaAcesso();
  TEmpresasGrupo dados(FormProceda->VarnelRede);
  qint64 quantas = 0;
  try {
    quantas = dados.Quantidade();
  } catch (const ErroBanco&) {
    // A count that failed is taken as one company, so that a database error does not wipe the
    // default company.
    quantas = 1;
  }
  if (quantas == 0) {
    FormProceda->MultiEmpresa.Text = QStringLiteral("N");
    FormProceda->EmpresaPadrao.Text.clear();
    ExecutaSqlLocal(QStringLiteral("update configgrl set empresalocal=''"));
  } else {
    FormProceda->MultiEmpresa.Text = QStringLiteral("S");
  }
  QDialog::closeEvent(evento);
}

// Shows the window modally, making it when there is none. The arguments are not used, and the
// result is true whatever the user did.
bool EntradaTabelaEmpresa(const QStringList&) {
  if (!TabelaEmpresa) TabelaEmpresa = new TTabelaEmpresa;
  ExecutarModal(*TabelaEmpresa);
  return true;
}
