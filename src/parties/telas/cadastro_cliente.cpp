#include "parties/telas/cadastro_cliente.h"

#include <QApplication>
#include <algorithm>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "parties/dados/cliente_dados.h"
#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

using RegrasCliente::TCliente;

TCadastroCliente* CadastroCliente = nullptr;

namespace {
// Grid columns: field and caption.
const char* const kColunasGrade[][2] = {
    {"empresa", "Empresa (F3)"}, {"fantasia", "Nome Fantasia"}, {"nome", "Razão Social"},
    {"apelido", "Nome Contato"}, {"atividade", "Atividade [ F3 ]"},
};
constexpr int kNumColunas = 5;
// Option keys the save checks read.
const char* const kOpcoes[] = {
    "ClientePaisObriga", "ClienteCpfObriga", "ClienteCnpjObriga", "ClienteEnderecoObriga", "clientecodigoobriga",
    "ClienteBairroObriga", "clientevendedorobriga", "clientecidadeobriga", "clienteestadoobriga",
    "clienteindicacaoobriga", "clienteorigemindicacaoobriga", "clienteatividadeobriga", "clienterazaosocialobriga",
    "clientecepobriga", "clienteinscricaoestadualobriga", "clientetelefoneresidencialobriga",
    "clientetelefonecomercialobriga", "clienteemailobriga", "clientealertaemail", "clienteconvenioobriga",
    "clientedoutorobriga", "clientepermitecpfigual"};
QString Agora() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }
}  // namespace

TCadastroCliente::TCadastroCliente(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TCadastroCliente"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  montarTela();
  CadastroCliente = this;
  const bool multi = FormProceda && FormProceda->MultiEmpresa.Text != QLatin1String("N");
  DbgCliente->setColumnHidden(0, !multi);
  ColunaOrdem = multi ? 0 : 1;
  CampoOrdem = QLatin1String(kColunasGrade[ColunaOrdem][0]);
  if (FormProceda) {
    BtExcluir->setVisible(FormProceda->TemDireito(QStringLiteral("AeiExcluirCliente")));
    const bool incluir = FormProceda->TemDireito(QStringLiteral("AeiIncluirCliente"));
    BtIncluir->setVisible(incluir);
    BtClienteClonar->setVisible(incluir);
    if (!FormProceda->TemDireito(QStringLiteral("aeiclientevercodigo"))) Campo("codigo")->setVisible(false);
    if (!FormProceda->TemDireito(QStringLiteral("movimentovendedorloginver"))) {
      m_filtro["EdVendedor"]->setText(FormProceda->ApelidoUsuario.Text);
      m_filtro["EdVendedor"]->setReadOnly(true);
    }
  }
}

TCadastroCliente::~TCadastroCliente() {
  if (CadastroCliente == this) CadastroCliente = nullptr;
}

TClientesDados& TCadastroCliente::dados() {
  if (!m_dados) m_dados = std::make_unique<TClientesDados>(FormProceda->VarnelRede);
  return *m_dados;
}

QString TCadastroCliente::apelido() const { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

QLineEdit* TCadastroCliente::campo(QWidget* pagina, const QString& coluna, const QString& rotulo) {
  auto* e = new QLineEdit(pagina);
  e->setObjectName(coluna);
  static_cast<QFormLayout*>(pagina->layout())->addRow(rotulo, e);
  m_campos[coluna] = e;
  connect(e, &QLineEdit::textEdited, this, [this] { aoEditarCampo(); });
  return e;
}

void TCadastroCliente::montarTela() {
  setWindowTitle(QStringLiteral("Cadastro de Clientes"));
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  const auto botao = [&](QToolButton*& b, const char* nome, const QString& texto, const QString& dica,
                         auto acao) {
    b = new QToolButton(this);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    connect(b, &QToolButton::clicked, this, acao);
    barra->addWidget(b);
  };
  botao(BtIncluir, "BtIncluir", "Incluir", "Incluir Novo", [this] { IncluirClick(); });
  botao(BtGravar, "BtGravar", "Salvar", "Salvar Registro", [this] { GravarClick(); });
  botao(BtCancelar, "BtCancelar", "Cancelar", "Cancelar", [this] { CancelarClick(); });
  botao(BtExcluir, "BtExcluir", "Excluir", "Excluir Registro", [this] { ExcluirClick(); });
  botao(BtBusca, "BtBusca", "Localizar", "Localizar Evento", [this] { PesquisarClick(); });
  botao(FiltroOff, "FiltroOff", "Filtro", "Selecionar Clientes", [this] { FiltroOffClick(); });
  botao(FiltroOn, "FiltroOn", "Filtro Ativo", "Filtro Ativo", [this] { FiltroOffClick(); });
  botao(BtClienteClonar, "BtClienteClonar", "Clonar", "Clonar Cliente", [this] { BtClienteClonarClick(); });
  botao(BtRefresh, "BtRefresh", "Atualizar", "Atualizar dados", [this] { RefreshClick(); });
  botao(BtSaida, "BtSaida", "Saída", "Saída", [this] { close(); });
  FiltroOn->setVisible(false);
  barra->addStretch();
  raiz->addLayout(barra);

  auto* meio = new QHBoxLayout;
  DbgCliente = new QTableWidget(0, kNumColunas, this);
  DbgCliente->setObjectName(QStringLiteral("DbgCliente"));
  QStringList titulos;
  for (const auto& c : kColunasGrade) titulos << QString::fromUtf8(c[1]);
  DbgCliente->setHorizontalHeaderLabels(titulos);
  DbgCliente->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCliente->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgCliente->setAlternatingRowColors(true);
  DbgCliente->setStyleSheet(QStringLiteral("QTableWidget{alternate-background-color:#DFEEFF;}"
                                           "QHeaderView::section{background:#800000;color:white;}"));
  DbgCliente->horizontalHeader()->setStretchLastSection(true);
  connect(DbgCliente->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { DbgClienteTitleClick(c); });
  connect(DbgCliente, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (m_estado == Estado::Navegando && !m_preenchendo) mostrarLinha(linha);
  });
  meio->addWidget(DbgCliente, 3);
  ImagemFoto = new QLabel(this);
  ImagemFoto->setObjectName(QStringLiteral("Foto"));
  ImagemFoto->setFixedSize(140, 160);
  ImagemFoto->setFrameShape(QFrame::Box);
  ImagemFoto->setAlignment(Qt::AlignCenter);
  meio->addWidget(ImagemFoto);
  raiz->addLayout(meio, 2);

  Pagina = new QTabWidget(this);
  Pagina->setObjectName(QStringLiteral("Pagina"));
  const auto pagina = [this](const QString& titulo) {
    auto* p = new QWidget(Pagina);
    auto* f = new QFormLayout(p);
    f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    Pagina->addTab(p, titulo);
    return p;
  };
  QWidget* dc = pagina(QStringLiteral("Dados Complementares"));
  for (auto [c, r] : {std::pair{"fantasia", "Nome Fantasia"}, {"nome", "Razão Social"}, {"apelido", "Nome Contato"},
                      {"foneresidencial", "Fone Residencial"}, {"fonecomercial", "Fone Comercial"},
                      {"nascimento", "Nascimento"}, {"cpf", "CPF"}, {"identidade", "Identidade"}, {"cgc", "CNPJ"},
                      {"inscricaoestadual", "Inscrição Estadual"}, {"codigo", "Código"}, {"tipocli", "Qualificação"},
                      {"vendedor", "Vendedor"}, {"atividade", "Atividade"}, {"ciente", "Mídia de Indicação"},
                      {"zona", "Zona"}})
    campo(dc, QLatin1String(c), QString::fromUtf8(r));
  QWidget* en = pagina(QStringLiteral("Endereço"));
  for (auto [c, r] : {std::pair{"cep", "Cep"}, {"endereco", "Endereço + Número"}, {"numero", "Número"},
                      {"logradouro", "Logradouro"}, {"bairro", "Bairro"}, {"cidade", "Cidade"}, {"uf", "UF"},
                      {"estado", "Estado"}, {"pais", "País"}, {"referencia", "Referência"}, {"email", "Email"},
                      {"matriz", "Empresa Matriz"}})
    campo(en, QLatin1String(c), QString::fromUtf8(r));
  QWidget* cc = pagina(QStringLiteral("Condições Comerciais"));
  for (auto [c, r] : {std::pair{"limitecredito", "Limite de Crédito"}, {"multa", "Multa por Atraso"},
                      {"juros", "Juros Dia"}, {"vencimento", "Vencimento"}, {"formapagamento", "Forma de Pagamento"},
                      {"preco", "Preço Praticado"}, {"tabelapreco", "Tabela de Preço"},
                      {"contribuinte", "Contibuinte que paga ICMS"}, {"indicacao", "Indicação"},
                      {"civil", "Estado Civil"}})
    campo(cc, QLatin1String(c), QString::fromUtf8(r));
  QWidget* cl = pagina(QStringLiteral("Clínica"));
  for (auto [c, r] : {std::pair{"planosaude", "Plano de Saúde"}, {"carteiraplano", "Carteira"},
                      {"dentista", "Dentista / Médico"}, {"sexo", "Sexo"}})
    campo(cl, QLatin1String(c), QString::fromUtf8(r));
  QWidget* ac = pagina(QStringLiteral("Análise de Crédito"));
  for (auto [c, r] : {std::pair{"salariobruto", "Salário Bruto"}, {"salarioliquido", "Salário Líquido"},
                      {"empresatrabalho", "Empresa"}, {"profissao", "Profissão"}})
    campo(ac, QLatin1String(c), QString::fromUtf8(r));
  ImagemAssinatura = new QLabel(ac);
  ImagemAssinatura->setFixedSize(200, 60);
  ImagemAssinatura->setFrameShape(QFrame::Box);
  static_cast<QFormLayout*>(ac->layout())->addRow(QStringLiteral("Assinatura"), ImagemAssinatura);
  QWidget* in = pagina(QStringLiteral("Internet"));
  for (auto [c, r] : {std::pair{"emailconfirmadoquem", "Quem Confirmou"},
                      {"emailconfirmadoquando", "Quando Confirmou"}, {"email1", "Email Alternativo"},
                      {"email1confirmadoquem", "Quem Confirmou"}, {"email1confirmadoquando", "Quando Confirmou"}})
    campo(in, QLatin1String(c), QString::fromUtf8(r));
  for (const char* c : {"emailconfirmadoquem", "emailconfirmadoquando", "email1confirmadoquem",
                        "email1confirmadoquando"})
    m_campos[QLatin1String(c)]->setReadOnly(true);
  QWidget* fi = pagina(QStringLiteral("Fiscal"));
  campo(fi, QStringLiteral("suframa"), QStringLiteral("Suframa"));
  campo(fi, QStringLiteral("codigoparticipante"), QStringLiteral("Identificação do Participante"));
  raiz->addWidget(Pagina, 3);

  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  raiz->addWidget(Status);

  // Search panel.
  PnPesquisar = new QFrame(this);
  PnPesquisar->setFrameShape(QFrame::Panel);
  auto* fp = new QFormLayout(PnPesquisar);
  for (auto [e, r] : {std::pair{&EdCliente, "Nome Fantasia"}, {&EdRazaoSocial, "Razão Social"}, {&BcCpf, "CPF"},
                      {&BcCnpj, "CNPJ"}}) {
    *e = new QLineEdit(PnPesquisar);
    fp->addRow(QString::fromUtf8(r), *e);
  }
  for (QLineEdit* e : {EdCliente, EdRazaoSocial, BcCpf, BcCnpj})
    connect(e, &QLineEdit::textEdited, this, [this, e] {
      for (QLineEdit* o : {EdCliente, EdRazaoSocial, BcCpf, BcCnpj})
        if (o != e) o->clear();
    });
  connect(BcCnpj, &QLineEdit::returnPressed, this, [this] { SigaPesquisarClick(); });
  PnPesquisar->hide();

  // Filter panel.
  PnFiltro = new QFrame(this);
  PnFiltro->setFrameShape(QFrame::Panel);
  auto* ff = new QFormLayout(PnFiltro);
  for (const char* n : {"EdNomeCliente", "EdRazao", "EdTipoCliente", "FiltroContato", "EdCPF", "EdPlanoSaude",
                        "EdZona", "EdCodigo", "EdExtra1", "EdExtra2", "EdEmpresa", "FiltroTelefone", "EdCGC",
                        "FiltroBairro", "FiltroEmail", "EdVendedor", "FiltroIndicador", "FiltroMidiaIndicacao",
                        "EdAtividade", "EdCidade", "EdUF", "DataInicio", "DataFim", "InicioFiltro", "FimFiltro"}) {
    auto* e = new QLineEdit(PnFiltro);
    e->setObjectName(QLatin1String(n));
    ff->addRow(QLatin1String(n), e);
    m_filtro[QLatin1String(n)] = e;
  }
  PessoaFisica = new QCheckBox(QStringLiteral("Pessoa Física"), PnFiltro);
  PessoaJuridica = new QCheckBox(QStringLiteral("Pessoa Jurídica"), PnFiltro);
  ff->addRow(PessoaFisica, PessoaJuridica);
  auto* siga = new QPushButton(QStringLiteral("&Filtro"), PnFiltro);
  connect(siga, &QPushButton::clicked, this, [this] { SigaFiltroClick(); });
  auto* cancela = new QPushButton(QStringLiteral("Cancelar"), PnFiltro);
  connect(cancela, &QPushButton::clicked, this, [this] { CancelaFiltroClick(); });
  ff->addRow(siga, cancela);
  PnFiltro->hide();
  resize(900, 640);
}

void TCadastroCliente::mensagem(const QString& texto, const QString& tipo, QWidget* foco, const QString& titulo) {
  const int cor = tipo == QLatin1String("ERRO") ? CorMensagem::Vermelho : CorMensagem::Amarelo;
  MostrarMensagem(texto, titulo, tipo, 0, cor);
  if (foco) foco->setFocus();
}

QString TCadastroCliente::perguntar(const QString& texto) {
  return MostrarMensagem(texto, QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo);
}

RegrasCliente::TOpcoesCliente TCadastroCliente::opcoes() const {
  RegrasCliente::TOpcoesCliente o;
  if (!FormProceda) return o;
  o.PaisInstalacao = FormProceda->GlobalPais.Text.trimmed().toUpper();
  o.MultiEmpresa = FormProceda->MultiEmpresa.Text == QLatin1String("S");
  o.EmpresasVisiveis = FormProceda->EmpresaVisivel;
  o.PermiteEmailIgual = FormProceda->OpcaoAtiva(QStringLiteral("clienteemailigual"));
  o.PaginaMelvora = Variaveis && Variaveis->NomeModulo == QLatin1String("MELVORA");
  for (const char* k : kOpcoes)
    if (FormProceda->OpcaoAtiva(QLatin1String(k))) o.Ligadas << QLatin1String(k);
  return o;
}

void TCadastroCliente::enfileirar(const QStringList& escritos) {
  EscritaRede::EnfileirarConfirmados(escritos);
}

// --- list -------------------------------------------------------------------

void TCadastroCliente::carregarLista(const RegrasCliente::TClausula& filtro, const QString& ordem, int limite) {
  try {
    m_linhas = dados().Listar(filtro, ordem, limite);
  } catch (const ErroBanco& e) {
    m_linhas.clear();
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  preencherGrade();
}

void TCadastroCliente::preencherGrade() {
  m_preenchendo = true;
  DbgCliente->setRowCount(int(m_linhas.size()));
  for (int i = 0; i < int(m_linhas.size()); ++i)
    for (int c = 0; c < kNumColunas; ++c)
      DbgCliente->setItem(i, c, new QTableWidgetItem(m_linhas[size_t(i)].Valor(QLatin1String(kColunasGrade[c][0]))));
  m_preenchendo = false;
  if (!m_linhas.empty()) {
    DbgCliente->setCurrentCell(0, ColunaOrdem);
    mostrarLinha(0);
  } else {
    m_atual = TCliente{};
    preencherTela(m_atual);
  }
}

void TCadastroCliente::MontaIndice(const QString& campoOrdem) {
  const QString ordem = OrdemPrefixo + (campoOrdem.isEmpty() ? QStringLiteral("fantasia") : campoOrdem);
  if (!FiltroSql.isEmpty()) {
    carregarLista(RegrasCliente::MontarFiltro(filtroAtual()), ordem, 0);
    setWindowTitle(RegrasCliente::TituloLista(int(m_linhas.size()), true));
    return;
  }
  int total = 0;
  try {
    total = dados().Contar();
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  carregarLista({}, ordem, total > RegrasCliente::kLimiteLista ? RegrasCliente::kLimiteLista : 0);
  setWindowTitle(RegrasCliente::TituloLista(total, false));
}

void TCadastroCliente::mostrarLinha(int indice) {
  if (indice < 0 || indice >= int(m_linhas.size())) return;
  m_atual = m_linhas[size_t(indice)];
  preencherTela(m_atual);
  carregarImagens();
  if (m_estado == Estado::Navegando) Status->clear();
}

void TCadastroCliente::carregarImagens() {
  ImagemFoto->clear();
  ImagemAssinatura->clear();
  if (m_atual.Recno == 0) return;
  try {
    for (auto [coluna, rotulo] : {std::pair{"foto", ImagemFoto}, {"assinatura", ImagemAssinatura}}) {
      const QByteArray bytes = dados().LerImagem(m_atual.Recno, QLatin1String(coluna));
      QPixmap p;
      if (!bytes.isEmpty() && p.loadFromData(bytes))
        rotulo->setPixmap(p.scaled(rotulo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
  } catch (const ErroBanco&) {
  }
}

void TCadastroCliente::preencherTela(const TCliente& c) {
  m_preenchendo = true;
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) it.value()->setText(c.Valor(it.key()));
  m_preenchendo = false;
}

void TCadastroCliente::lerTela() {
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) m_atual.Definir(it.key(), it.value()->text());
}

void TCadastroCliente::posicionar(const QString& fantasia) {
  for (int i = 0; i < int(m_linhas.size()); ++i)
    if (m_linhas[size_t(i)].Valor("fantasia").startsWith(fantasia, Qt::CaseInsensitive)) {
      DbgCliente->setCurrentCell(i, std::max(0, DbgCliente->currentColumn()));
      mostrarLinha(i);
      return;
    }
}

// --- entry ------------------------------------------------------------------

void TCadastroCliente::EditarCliente(const QString& Nome, const QString& Empresa, const QString& Modo,
                                     const QString& Telefone, QWidget* ControleFoco) {
  ExecutaSql(QStringLiteral("delete from cliente where Fantasia='' or fantasia is null or fantasia='0'"));
  limparLembrados();
  const QString nome = Nome.trimmed();
  if (!nome.isEmpty()) {
    std::optional<TCliente> achado;
    try {
      achado = dados().LerPorFantasia(nome);
    } catch (const ErroBanco&) {
    }
    if (achado) {
      m_linhas = {*achado};
      preencherGrade();
      setWindowTitle(QStringLiteral(" Edição de Cliente Específico"));
    } else {
      m_linhas.clear();
      preencherGrade();
      FiltroOff->setEnabled(false);
      FiltroOn->setEnabled(false);
      if (FormProceda && !FormProceda->TemDireito(QStringLiteral("AeiIncluirCliente"))) {
        close();
        return;
      }
      IncluirClick();
      m_atual.Definir("foneresidencial", Telefone);
      m_atual.Definir("tipocli", "BOM");
      m_atual.Definir("empresa", Empresa);
      m_atual.Definir("fantasia", nome.toUpper());
      m_atual.Definir("nome", nome.toUpper());
      m_atual.Definir("cgc", QString());
      preencherTela(m_atual);
      GravarESair = true;
      setWindowTitle(QStringLiteral("Inclusão de Clientes"));
    }
  } else {
    MontaIndice(CampoOrdem);
  }
  if ((Modo == QLatin1String("M") || !nome.isEmpty()) && !ControleFoco) setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  if (ControleFoco)
    ControleFoco->setFocus();
  else
    DbgCliente->setFocus();
}

// --- insert, edit, save -----------------------------------------------------

void TCadastroCliente::limparLembrados() {
  FantasiaAnterior.clear();
  FantasiaNova.clear();
  LimiteAnterior.clear();
  VencimentoAnterior.clear();
}

void TCadastroCliente::IncluirClick() {
  if (m_estado != Estado::Navegando) return;
  limparLembrados();
  RegrasCliente::TPadroesNovo p;
  if (FormProceda) {
    p.Estado = FormProceda->EstadoEmpresa.Text;
    p.Cidade = FormProceda->CidadePadrao.Text;
    p.Empresa = FormProceda->EmpresaPadrao.Text;
    p.Pais = FormProceda->GlobalPais.Text;
  }
  m_atual = RegrasCliente::NovoCliente(p);
  try {
    m_atual.Definir("id_cliente", QString::number(dados().ProximoIdCliente()));
  } catch (const ErroBanco&) {
  }
  m_estado = Estado::Inserindo;
  preencherTela(m_atual);
  ImagemFoto->clear();
  ImagemAssinatura->clear();
  Pagina->setCurrentIndex(0);
  Status->setText(QStringLiteral("Inclusão"));
  Campo("fantasia")->setFocus();
}

bool TCadastroCliente::AntesEditar() {
  if (m_estado != Estado::Navegando) return true;
  if (m_atual.Recno == 0) return false;
  if (FormProceda && !FormProceda->TemDireito(QStringLiteral("AeiAlterarCliente"))) {
    mensagem(apelido() + QStringLiteral(" Você não tem Direito a Alterar este arquivo, operação Abortada !!!"));
    preencherTela(m_atual);
    return false;
  }
  if (perguntar(apelido() + QStringLiteral(", Deseja Realmente alterar este Arquivo ?")) != QLatin1String("SIM")) {
    preencherTela(m_atual);
    return false;
  }
  m_estado = Estado::Editando;
  FantasiaAnterior = m_atual.Valor("fantasia");
  LimiteAnterior = m_atual.Valor("limitecredito");
  VencimentoAnterior = m_atual.Valor("vencimento");
  Status->setText(QStringLiteral("Alteração"));
  return true;
}

void TCadastroCliente::aoEditarCampo() {
  if (m_preenchendo || m_estado != Estado::Navegando) return;
  if (m_linhas.empty()) return;
  // The typed text is kept when the edit is granted.
  QLineEdit* e = qobject_cast<QLineEdit*>(sender());
  const QString digitado = e ? e->text() : QString();
  if (AntesEditar() && e) e->setText(digitado);
}

bool TCadastroCliente::GravarClick() {
  if (m_estado == Estado::Navegando) return false;
  lerTela();
  // Texts of the protected fields in capitals (the edit right checked).
  const bool podeCampos = !FormProceda || FormProceda->TemDireito(QStringLiteral("ClienteAlterarCampos"));
  for (const char* c : {"fantasia", "nome"}) {
    const QString novo = m_atual.Valor(QLatin1String(c)).trimmed().toUpper();
    if (m_estado == Estado::Editando && !podeCampos) {
      const auto antigo = std::find_if(m_linhas.begin(), m_linhas.end(),
                                       [this](const TCliente& l) { return l.Recno == m_atual.Recno; });
      if (antigo != m_linhas.end() && antigo->Valor(QLatin1String(c)) != m_atual.Valor(QLatin1String(c))) {
        mensagem(apelido() + QStringLiteral(", Você não direito de Alterar este campo !!!"), QStringLiteral("OK"),
                 nullptr, QStringLiteral("Atenção !!!"));
        m_atual.Definir(QLatin1String(c), antigo->Valor(QLatin1String(c)));
        continue;
      }
    }
    m_atual.Definir(QLatin1String(c), novo);
  }
  if (m_estado == Estado::Inserindo && m_atual.Valor("nome").isEmpty())
    m_atual.Definir("nome", m_atual.Valor("fantasia"));
  FantasiaNova = m_atual.Valor("fantasia");
  try {
    if (m_atual.Valor("codigoparticipante").trimmed().isEmpty())
      m_atual.Definir("codigoparticipante", dados().ProximoCodigoParticipante());
  } catch (const ErroBanco&) {
  }
  RegrasCliente::TConsultasCliente consultas;
  consultas.FantasiaDeOutro = [this](const QString& c, const QString& v, qint64 exceto) {
    return dados().FantasiaDeOutro(c, v, exceto);
  };
  consultas.TabelaPrecoExiste = [this](const QString& t) {
    return dados().Existe(QStringLiteral("estoquepreco"), QStringLiteral("tabelacodigo"), t);
  };
  consultas.AtividadeExiste = [this](const QString& a) {
    return dados().Existe(QStringLiteral("atividad"), QStringLiteral("atividade"), a);
  };
  std::optional<RegrasCliente::TRecusa> recusa;
  try {
    recusa = RegrasCliente::ChecarGravacao(m_atual, opcoes(), consultas, apelido(),
                                           [this](const RegrasCliente::TRecusa& r) { return perguntar(r.Texto); });
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  preencherTela(m_atual);
  if (recusa) {
    for (int i = 0; i < Pagina->count(); ++i)
      if (Pagina->tabText(i) == recusa->Pagina) Pagina->setCurrentIndex(i);
    if (!recusa->Texto.isEmpty()) mensagem(recusa->Texto, recusa->Tipo, Campo(recusa->Campo));
    return false;
  }
  m_atual.Definir("atualizado", Agora());
  const bool novo = m_estado == Estado::Inserindo;
  // A new fantasia is carried into every table in the same transaction.
  const bool renomeia = !novo && !FantasiaAnterior.trimmed().isEmpty() && FantasiaAnterior != FantasiaNova &&
                        !FantasiaNova.trimmed().isEmpty();
  QString escrito;
  QStringList escritos;
  try {
    if (novo) {
      m_atual.Recno = dados().Inserir(m_atual, &escrito);
      if (FormProceda)
        FormProceda->RegistraLog(QStringLiteral("Inclusão de Clientes"),
                                 "Incluído cliente " + m_atual.Valor("fantasia") +
                                     " Vencimento=" + m_atual.Valor("vencimento") +
                                     " Limite=" + m_atual.Valor("limitecredito"));
    } else if (renomeia) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const auto aviso = [](const QString& texto) {
        if (FormProceda) FormProceda->Aviso(texto);
      };
      escritos = dados().AtualizarERenomear(m_atual, FantasiaAnterior, false, aviso);
      aviso(QString());
      QApplication::restoreOverrideCursor();
    } else {
      dados().Atualizar(m_atual, &escrito);
    }
  } catch (const ErroBanco& e) {
    if (renomeia) {
      if (FormProceda) FormProceda->Aviso(QString());
      QApplication::restoreOverrideCursor();
      mensagem(apelido() + ", não foi possível alterar o nome fantasia de [" + FantasiaAnterior + "] para [" +
                   FantasiaNova + "], nada foi gravado: " + e.Mensagem + " !!!",
               QStringLiteral("ERRO"));
      return false;
    }
    mensagem(apelido() + ", não foi possível gravar o cliente: " + e.Mensagem + " !!!", QStringLiteral("ERRO"));
    return false;
  }
  if (!escrito.isEmpty()) escritos << escrito;
  enfileirar(escritos);
  m_estado = Estado::Navegando;
  if (GravarESair) {
    GravarSair();
    return true;
  }
  Gravado();
  return true;
}

void TCadastroCliente::Gravado() {
  const QString fantasia = m_atual.Valor("fantasia");
  if (!FantasiaAnterior.trimmed().isEmpty() && FantasiaAnterior != FantasiaNova && !FantasiaNova.trimmed().isEmpty() &&
      FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Alteração Cliente"),
                             "Alterado Nome Fantasia de [" + FantasiaAnterior + "] para [" + FantasiaNova + "] !!!!");
  if (FormProceda && m_atual.Valor("limitecredito") != LimiteAnterior)
    FormProceda->RegistraLog(QStringLiteral("Alteração Cliente"), "Alterado Limite de Crédito do Cliente [" +
                                                                      fantasia + "] de [" + LimiteAnterior +
                                                                      "] para [" + m_atual.Valor("limitecredito") +
                                                                      "] !!!!");
  // Refresh the row in the list.
  auto it = std::find_if(m_linhas.begin(), m_linhas.end(), [this](const TCliente& l) { return l.Recno == m_atual.Recno; });
  if (it != m_linhas.end())
    *it = m_atual;
  else
    m_linhas.push_back(m_atual);
  const int linha = int(std::distance(m_linhas.begin(), std::find_if(m_linhas.begin(), m_linhas.end(), [this](const TCliente& l) {
                                        return l.Recno == m_atual.Recno;
                                      })));
  preencherGrade();
  DbgCliente->setCurrentCell(linha, std::max(0, ColunaOrdem));
  mostrarLinha(linha);
  const QString matriz = m_atual.Valor("matriz").trimmed();
  if (!matriz.isEmpty()) {
    bool existe = true;
    try {
      existe = dados().Existe(QStringLiteral("cliente"), QStringLiteral("fantasia"), matriz);
    } catch (const ErroBanco&) {
    }
    if (!existe) {
      Pagina->setCurrentIndex(1);
      limparLembrados();
      mensagem(apelido() + QStringLiteral(", empresa matriz não existe !!!"), QStringLiteral("OK"), Campo("matriz"));
      return;
    }
  }
  if (FormProceda && m_atual.Valor("vencimento") != VencimentoAnterior)
    FormProceda->RegistraLog(QStringLiteral("Alteração Cliente"), "Alterado Vencimento do Cliente (" + fantasia +
                                                                      ") de (" + VencimentoAnterior + ") para (" +
                                                                      m_atual.Valor("vencimento") + ") !!!!");
  limparLembrados();
  Status->setText(QStringLiteral("Gravado"));
}

void TCadastroCliente::GravarSair() {
  if (FormProceda) FormProceda->NomeCliente.Text = m_atual.Valor("fantasia");
  close();
}

void TCadastroCliente::CancelarClick() {
  limparLembrados();
  if (m_estado == Estado::Navegando) return;
  m_estado = Estado::Navegando;
  Status->clear();
  const int linha = DbgCliente->currentRow();
  if (linha >= 0 && linha < int(m_linhas.size()))
    mostrarLinha(linha);
  else {
    m_atual = TCliente{};
    preencherTela(m_atual);
  }
}

void TCadastroCliente::RefreshClick() { MontaIndice(CampoOrdem); }

// --- delete -----------------------------------------------------------------

void TCadastroCliente::ExcluirClick() {
  if (m_estado != Estado::Navegando) CancelarClick();
  if (m_linhas.empty() || m_atual.Recno == 0) {
    mensagem(apelido() + QStringLiteral(", Nno Existe nada a excluir, arquivo vazio !!!"), QStringLiteral("OK"),
             DbgCliente);
    return;
  }
  const QString fantasia = m_atual.Valor("fantasia");
  try {
    if (dados().Existe(QStringLiteral("contat"), QStringLiteral("fantasia"), fantasia)) {
      mensagem(apelido() + QStringLiteral(", exclua primeiro o arquivo de contatos !!!"), QStringLiteral("OK"),
               DbgCliente);
      return;
    }
    if (ConfirmaExclusao &&
        perguntar(apelido() + QStringLiteral(", deseja excluir este registro ?")) != QLatin1String("SIM"))
      return;
    const QString recusa = dados().RecusaExclusao(fantasia);
    if (!recusa.isEmpty()) {
      mensagem(recusa, QStringLiteral("OK"), DbgCliente);
      return;
    }
    QString escrito;
    dados().Excluir(m_atual.Recno, &escrito);
    enfileirar({escrito});
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  limparLembrados();
  MontaIndice(CampoOrdem);
  DbgCliente->setFocus();
}

// --- clone ------------------------------------------------------------------

void TCadastroCliente::BtClienteClonarClick() {
  if (m_estado != Estado::Navegando && !GravarClick()) return;
  if (m_linhas.empty() || m_atual.Recno == 0) {
    DbgCliente->setFocus();
    return;
  }
  try {
    if (dados().Existe(QStringLiteral("cliente"), QStringLiteral("fantasia"), RegrasCliente::kClonePendente)) {
      mensagem(apelido() +
               ", Existe um Clone gerado pendente de alteração no nome Fantasia, só será possível fazer outro clone "
               "depois que essa alteração for feita, procure pelo Cliente de Nome Fantasia [" +
               RegrasCliente::kClonePendente +
               "] e proceda a alteração então volte a tentar fazer novos clones !!!");
      auto pendente = dados().LerPorFantasia(RegrasCliente::kClonePendente);
      if (pendente) {
        if (std::none_of(m_linhas.begin(), m_linhas.end(), [&](const TCliente& l) { return l.Recno == pendente->Recno; })) {
          m_linhas.push_back(*pendente);
          preencherGrade();
        }
        posicionar(RegrasCliente::kClonePendente);
      }
      DbgCliente->setFocus();
      return;
    }
    if (perguntar(apelido() + QStringLiteral(", Deseja Clonar este Cliente ?")) != QLatin1String("SIM")) return;
    QStringList escritos;
    dados().Clonar(m_atual.Recno, &escritos);
    enfileirar(escritos);
    m_linhas.clear();
    if (auto clone = dados().LerPorFantasia(RegrasCliente::kClonePendente)) m_linhas.push_back(*clone);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  preencherGrade();
  MostrarMensagem(apelido() + QStringLiteral(", Clone Gerado com Sucesso !!!"), QStringLiteral("Atenção"),
                  QStringLiteral("OK"), 0, CorMensagem::Verde);
  DbgCliente->setFocus();
}

// --- search, filter, order --------------------------------------------------

void TCadastroCliente::PesquisarClick() {
  PnPesquisar->show();
  PnPesquisar->raise();
  PnPesquisar->move((width() - PnPesquisar->sizeHint().width()) / 2, (height() - PnPesquisar->sizeHint().height()) / 2);
  PnPesquisar->resize(PnPesquisar->sizeHint());
  EdCliente->setFocus();
}

void TCadastroCliente::SigaPesquisarClick() {
  bool achou = false;
  const auto localizar = [this](const char* coluna, const QString& valor) {
    for (int i = 0; i < int(m_linhas.size()); ++i)
      if (m_linhas[size_t(i)].Valor(QLatin1String(coluna)).startsWith(valor, Qt::CaseInsensitive)) {
        DbgCliente->setCurrentCell(i, std::max(0, DbgCliente->currentColumn()));
        mostrarLinha(i);
        return true;
      }
    return false;
  };
  if (!EdCliente->text().isEmpty()) achou = localizar("fantasia", EdCliente->text());
  if (!EdRazaoSocial->text().isEmpty()) achou = localizar("nome", EdRazaoSocial->text());
  for (auto [edit, coluna] : {std::pair{BcCpf, "cpf"}, {BcCnpj, "cgc"}}) {
    const QString texto = edit->text().trimmed();
    if (RegrasCliente::SoDigitos(texto).isEmpty()) continue;
    try {
      TClientesDados& d = dados();
      const auto dono = d.FantasiaDeOutro(QLatin1String(coluna), texto, -1);
      achou = dono.has_value() && localizar("fantasia", *dono);
    } catch (const ErroBanco&) {
      achou = false;
    }
  }
  if (!achou)
    mensagem(apelido() + QStringLiteral(", não foi localizado nada parecido com o que vc solicitou na Busca !!!"));
  FantasiaNova = FantasiaAnterior;
  SaidaPesquisarClick();
}

void TCadastroCliente::SaidaPesquisarClick() {
  PnPesquisar->hide();
  DbgCliente->setFocus();
}

void TCadastroCliente::FiltroOffClick() {
  PnFiltro->show();
  PnFiltro->raise();
  PnFiltro->resize(PnFiltro->sizeHint());
  PnFiltro->move((width() - PnFiltro->width()) / 2, std::max(0, (height() - PnFiltro->height()) / 2));
  BtGravar->setEnabled(false);
  FiltroOff->setEnabled(false);
  FiltroOn->setEnabled(false);
  m_filtro["EdNomeCliente"]->setFocus();
}

RegrasCliente::TFiltroCliente TCadastroCliente::filtroAtual() const {
  RegrasCliente::TFiltroCliente f;
  const auto v = [this](const char* n) { return m_filtro.value(QLatin1String(n))->text(); };
  f.Fantasia = v("EdNomeCliente");
  f.Razao = v("EdRazao");
  f.TipoCliente = v("EdTipoCliente");
  f.Contato = v("FiltroContato");
  f.Cpf = v("EdCPF");
  f.PlanoSaude = v("EdPlanoSaude");
  f.Zona = v("EdZona");
  f.Codigo = v("EdCodigo");
  f.Extra1 = v("EdExtra1");
  f.Extra2 = v("EdExtra2");
  f.Empresa = v("EdEmpresa");
  f.Telefone = v("FiltroTelefone");
  f.Cgc = v("EdCGC");
  f.Bairro = v("FiltroBairro");
  f.Email = v("FiltroEmail");
  f.Vendedor = v("EdVendedor");
  f.Indicador = v("FiltroIndicador");
  f.Midia = v("FiltroMidiaIndicacao");
  f.Atividade = v("EdAtividade");
  f.Cidade = v("EdCidade");
  f.Uf = v("EdUF");
  f.DataInicio = v("DataInicio");
  f.DataFim = v("DataFim");
  f.AniversarioInicio = v("InicioFiltro");
  f.AniversarioFim = v("FimFiltro");
  f.PessoaFisica = PessoaFisica->isChecked();
  f.PessoaJuridica = PessoaJuridica->isChecked();
  return f;
}

void TCadastroCliente::SigaFiltroClick() {
  if (PessoaFisica->isChecked() && PessoaJuridica->isChecked()) {
    PessoaFisica->setChecked(false);
    PessoaJuridica->setChecked(false);
  }
  const RegrasCliente::TClausula clausula = RegrasCliente::MontarFiltro(filtroAtual());
  FiltroSql = clausula.Sql;
  FiltroDescricao = clausula.Descricao;
  FiltroOff->setVisible(FiltroSql.isEmpty());
  FiltroOn->setVisible(!FiltroSql.isEmpty());
  MontaIndice(CampoOrdem);
  SaidaFiltrarClick();
}

void TCadastroCliente::CancelaFiltroClick() {
  FiltroSql.clear();
  OrdemPrefixo.clear();
  FiltroOff->setVisible(true);
  FiltroOn->setVisible(false);
  RegrasCliente::TFiltroCliente f;
  if (m_filtro["EdVendedor"]->isReadOnly()) f.Vendedor = m_filtro["EdVendedor"]->text();
  RegrasCliente::TClausula c = RegrasCliente::MontarFiltro(f);
  carregarLista(c, CampoOrdem, 0);
  setWindowTitle(RegrasCliente::TituloLista(int(m_linhas.size()), true));
  SaidaFiltrarClick();
}

void TCadastroCliente::SaidaFiltrarClick() {
  FiltroOff->setEnabled(true);
  FiltroOn->setEnabled(true);
  PnFiltro->hide();
  BtGravar->setEnabled(true);
  DbgCliente->setFocus();
}

void TCadastroCliente::DefnirOrdem(const QString& rotulo) {
  const QString colunas = RegrasCliente::ColunasDoRotulo(rotulo);
  if (colunas.isEmpty()) return;
  OrdemPrefixo += colunas + QLatin1Char(',');
  MontaIndice(CampoOrdem);
}

void TCadastroCliente::DbgClienteTitleClick(int coluna) {
  if (m_estado != Estado::Navegando) {
    mensagem(apelido() +
                 QStringLiteral(" Você está em modo de Inclusão não é possível redefinir order de exibição !!!"),
             QStringLiteral("OK"), DbgCliente);
    return;
  }
  if (coluna < 0 || coluna >= kNumColunas) return;
  ColunaOrdem = coluna;
  CampoOrdem = QLatin1String(kColunasGrade[coluna][0]);
  MontaIndice(CampoOrdem);
}

// --- field aids -------------------------------------------------------------

void TCadastroCliente::ClienteCEPSetText(const QString& cep) {
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  if (FormProceda) FormProceda->Aviso(QStringLiteral("Localizando CEP"));
  std::optional<TCep> achado;
  try {
    achado = dados().BuscarCep(cep);
    if (achado) {
      dados().GarantirValor(QStringLiteral("bairro"), QStringLiteral("bairro"), achado->Bairro);
      dados().GarantirValor(QStringLiteral("logradouro"), QStringLiteral("logradouro"), achado->TipoLogradouro);
    }
  } catch (const ErroBanco& e) {
    if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Localizar CEP"), e.Mensagem);
  }
  if (FormProceda) FormProceda->Aviso(QString());
  Campo("cep")->setText(cep);
  if (!achado) {
    mensagem(apelido() + ", não encontrei o CEP [" + cep +
             "] na tabela de CEP assim que puder faça o cadastro desse novo CEP !!!");
  } else {
    const QString rua = Campo("endereco")->text().trimmed();
    const bool preencher =
        rua.isEmpty() || rua == achado->Logradouro ||
        perguntar(apelido() + ", já existe um endereço cadastrado [" + rua + "] deseja substitur por [" +
                  achado->Logradouro + "] ?") == QLatin1String("SIM");
    if (preencher) {
      Campo("endereco")->setText(achado->Logradouro);
      Campo("bairro")->setText(achado->Bairro);
      Campo("logradouro")->setText(achado->TipoLogradouro);
      Campo("uf")->setText(achado->Uf);
      Campo("cidade")->setText(achado->Cidade);
      if (Campo("pais")->text().trimmed().isEmpty()) Campo("pais")->setText(QStringLiteral("BRASIL"));
    }
  }
  Campo("numero")->setFocus();
}

bool TCadastroCliente::CapturarFotoClick(const QString& arquivo, bool assinatura) {
  if (!QFileInfo::exists(arquivo)) return false;
  if (m_linhas.empty() && m_estado == Estado::Navegando) IncluirClick();
  if (m_estado == Estado::Navegando && !AntesEditar()) return false;
  QImage imagem;
  if (!imagem.load(arquivo)) return false;  // a picture that cannot be loaded is ignored
  // Every picture is kept as JPEG (a bitmap is converted).
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "JPG", 100);
  if (!GravarClick()) return false;
  try {
    dados().GravarImagem(m_atual.Recno, assinatura ? QStringLiteral("assinatura") : QStringLiteral("foto"), jpeg);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  carregarImagens();
  return true;
}

void TCadastroCliente::LimparImagemClick(bool assinatura) {
  if (m_atual.Recno == 0) return;
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  try {
    dados().GravarImagem(m_atual.Recno, assinatura ? QStringLiteral("assinatura") : QStringLiteral("foto"), {});
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  carregarImagens();
}

void TCadastroCliente::ConfirmarEmail(bool alternativo) {
  const QString quem = alternativo ? QStringLiteral("email1confirmadoquem") : QStringLiteral("emailconfirmadoquem");
  const QString quando =
      alternativo ? QStringLiteral("email1confirmadoquando") : QStringLiteral("emailconfirmadoquando");
  if (!Campo(quem)->text().trimmed().isEmpty()) {
    mensagem(apelido() + (alternativo ? QStringLiteral(", esse email alternativo já foi confirmado !!!")
                                      : QStringLiteral(", esse email já foi confirmado !!!")));
    return;
  }
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  Campo(quem)->setText(apelido());
  Campo(quando)->setText(Agora());
  const QString email = Campo(alternativo ? QStringLiteral("email1") : QStringLiteral("email"))->text();
  if (GravarClick() && FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Alteração"), "Confirmação de Email :" + email);
}

void TCadastroCliente::AbrirTabela(const QString& tabela, const QString& titulo, const QString& direito) {
  if (FormProceda && !direito.isEmpty() && !FormProceda->TemDireito(direito)) {
    mensagem(apelido() + QStringLiteral(", você não tem direito a ver essa tabela, fale com seu SUPERVISOR !!!"));
    return;
  }
  if (EditorTabela) {
    EditorTabela(tabela, titulo);
  } else if (FormProceda) {
    ArgumentosPesquisaF3 a;
    a.Tabela = tabela;
    a.Coluna1 = tabela;
    a.Titulo = titulo;
    FormProceda->PesquisaF3(a);
  }
  MontaIndice(CampoOrdem);
}

// --- window -----------------------------------------------------------------

void TCadastroCliente::keyPressEvent(QKeyEvent* evento) {
  const bool alt = evento->modifiers() & Qt::AltModifier;
  if (alt) {
    switch (evento->key()) {
      case Qt::Key_N: if (BtClienteClonar->isVisible()) BtClienteClonarClick(); return;
      case Qt::Key_R: RefreshClick(); return;
      case Qt::Key_D: FiltroOffClick(); return;
      case Qt::Key_S: if (BtGravar->isEnabled()) GravarClick(); return;
      case Qt::Key_L: CancelarClick(); return;
      case Qt::Key_B: PesquisarClick(); return;
      case Qt::Key_E: if (BtExcluir->isVisible()) ExcluirClick(); return;
      default: break;
    }
  }
  if (evento->key() == Qt::Key_Insert && BtIncluir->isVisible()) {
    IncluirClick();
    return;
  }
  if (evento->key() == Qt::Key_Escape) {
    if (PnPesquisar->isVisible()) SaidaPesquisarClick();
    else if (PnFiltro->isVisible()) SaidaFiltrarClick();
    else close();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TCadastroCliente::closeEvent(QCloseEvent* evento) {
  ExecutaSql(QStringLiteral("delete from cliente where Fantasia='' or fantasia is null or fantasia='0'"));
  FiltroSql.clear();
  QWidget::closeEvent(evento);
}

bool EntradaEditarCliente(const QStringList& a) {
  if (!FormProceda) return false;
  if (CadastroCliente) {
    CadastroCliente->raise();
    CadastroCliente->activateWindow();
    return false;
  }
  auto* janela = new TCadastroCliente;
  janela->EditarCliente(a.value(0), a.value(1), a.value(2), a.value(3));
  return true;
}
