// The movement form's toolbar and footer, and how a kind's rows of the
// rights, buttons and columns tables are put on them.
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QComboBox>

#include "schema/carga_configuracao.h"
#include "shared/janelas_botoes.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "stock/dados/consignacao_dados.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/estoque_saida_colunas.h"
#include "stock/telas/grade_documentos.h"

using namespace RegrasTipoMovimento;

namespace {
using AtalhosHub::hub;

// The toolbar: button, hint, picture stem, caption under the picture; the
// first row holds the document commands.
struct BotaoBarra {
  // Dica and Texto are decoded as UTF-8, Nome and Figura as Latin-1, so accented text belongs only
  // in the first two. Nome becomes the button's object name, the key that Botao and
  // AplicarDireitosTipo search by.
  const char *Nome, *Dica, *Figura, *Texto;
  // Chooses both the layout the button goes into and the list that AjustarALarguraDaTela fits to
  // the screen, so the two stay in step.
  bool PrimeiraLinha;
};
// Table order is screen order within each row. SaidaGeral comes last because criarBotoes puts the
// stretch and the kind list just before it, which leaves both at the right end of the first row.
const BotaoBarra kBarra[] = {
    {"BtIncluir", "Incluir", "Im32Incluir", "Incluir", true},
    {"BtEditar", "Alterar", "Im32Editar", "Alterar", true},
    {"BtExcluir", "Excluir", "Im32Excluir", "Excluir", true},
    {"BtGravar", "Gravar", "Im32Gravar", "Gravar", true},
    {"Cancelar", "Cancelar", "Im32Cancelar", "Cancelar", true},
    {"FiltroOff", "Selecionar Lançamentos", "Im32FiltroOff", "Filtrar", true},
    {"FiltroOn", "Filtro Ativo", "Im32FiltroOn", "Filtro Ativo", true},
    {"PreviewGeral", "Preview Geral", "MovPreview", "Preview", true},
    {"BtHistorico", "Histórico de Lançamentos", "MovHistorico", "Histórico", true},
    {"BtAtivo", "Lancamentos ativos", "MovAtivo", "Ativos", true},
    {"ComoPagar", "Forma de Pagamento", "MovPagar", "Pagar", true},
    {"BtClonar", "Cria novo lançamento igual ao selecionado", "Im32Clonar", "Clonar", true},
    {"BtConverter", "Converter Movimento", "MovConverter", "Converter", true},
    {"BtCancelaVenda", "Cancelar movimento", "MovCancelarVenda", "Cancelar Mov.", true},
    {"VerProdutos", "Pesquisar Produtos", "MovProdutos", "Produtos", false},
    {"BtMenuEstoque", "Estoque de Produtos", "MovEstoque", "Estoque", false},
    {"BtMenuCliente", "Vida do Cliente", "MovCliente", "Cliente", false},
    {"BtClientePotencial", "Cliente Potencial", "MovClipot", "Potencial", false},
    {"BtFornecedor", "Ver Fornecedor", "MovFornecedor", "Fornecedor", false},
    {"BtGrade", "Grade relacionada", "MovGrade", "Grade", false},
    {"BtSerie", "Número de Série de Produtos Comprados", "MovSerie", "Série", false},
    {"BtValidade", "Validade de Produtos", "MovValidade", "Validade", false},
    {"BtKit", "Kit de Produtos", "MovKit", "Kit", false},
    {"CalcularPreco", "Calcular Preço de Venda Fórmula Personalizada", "MovCalcular", "Preço", false},
    {"BtEtiqueta", "Impressão de Etiqueta", "MovEtiqueta", "Etiqueta", false},
    {"BtPisCofins", "Pis e Cofins", "MovPisCofins", "Pis/Cofins", false},
    {"BtNfe", "Nota Fiscal Eletrônica de Produtos", "MovNfe", "NF-e", false},
    {"BtNfeSe", "Nota Fiscal Eletrônica de Serviços", "MovNfse", "NFS-e", false},
    {"BtCapturaXmlCompra", "Captura e lança compra baseado no Xml do Danfe da nota Fiscal do fornecedor", "MovXml",
     "Xml", false},
    {"BtBoleto", "Boleto bancário", "MovBoleto", "Boleto", false},
    {"BtExpedicao", "Enviar para Expedição", "MovExpedicao", "Expedição", false},
    {"BtTransfere", "Transferência Entre Empresas", "MovTransfere", "Transferir", false},
    {"BtVidro", "Lançar cortes de vidro, Marmore etc", "MovVidro", "Vidro", false},
    {"BtTessara", "Acesso a Ocorrências do Tessara", "MovTessara", "Tessara", false},
    {"BtCalcular", "Calculadora", "Im32Calculadora", "Calcular", false},
    {"BtHelp", "Click botão direito do mouse em cima da dúvida", "Im32Help", "Ajuda", false},
    {"SaidaGeral", "Saída", "Im32sair", "Saída", true},
};

// Lays one set of states over another, field by field: what novos leaves unset keeps its value in
// destino. With destino holding Visivel=false and novos only a Texto, the result has both.
void juntarEstados(QMap<QString, Estado>& destino, const QMap<QString, Estado>& novos) {
  for (auto it = novos.cbegin(); it != novos.cend(); ++it) {
    // operator[] creates an empty Estado for a column seen for the first time, so new keys are
    // added as well as old ones updated.
    Estado& d = destino[it.key()];
    const Estado& n = it.value();
    // The test is whether the optional holds something, not what it holds, so a Visivel of false
    // is copied too.
    if (n.Visivel) d.Visivel = n.Visivel;
    if (n.Habilitado) d.Habilitado = n.Habilitado;
    if (n.SomenteLeitura) d.SomenteLeitura = n.SomenteLeitura;
    if (n.Texto) d.Texto = n.Texto;
    if (n.Dica) d.Dica = n.Dica;
    if (n.Mascara) d.Mascara = n.Mascara;
    if (n.Formato) d.Formato = n.Formato;
    if (n.Manipulador) d.Manipulador = n.Manipulador;
    if (n.Posicao) d.Posicao = n.Posicao;
    if (n.Largura) d.Largura = n.Largura;
  }
}

// The grey background shows the lock. Unlocking sets an empty style sheet, which gives back the
// inherited look and drops any other sheet set on this edit.
void somenteLeitura(QLineEdit* e, bool leitura) {
  e->setReadOnly(leitura);
  e->setStyleSheet(leitura ? QStringLiteral("background: rgb(192,192,192);") : QString());
}
}  // namespace

// Builds both toolbar rows from kBarra and then fills the button members. It has to run before
// montarFaturamento, which connects to buttons it finds through Botao.
void TEstoqueSaida::criarBotoes(QLayout* barra) {
  m_linhaBarra1 = new QWidget(this);
  m_linhaBarra2 = new QWidget(this);
  auto* linha1 = new QHBoxLayout(m_linhaBarra1);
  auto* linha2 = new QHBoxLayout(m_linhaBarra2);
  linha1->setContentsMargins(0, 0, 0, 0);
  linha2->setContentsMargins(0, 0, 0, 0);
  for (const BotaoBarra& b : kBarra) {
    // The form is only the first parent: adding the button to a row's layout moves it under that
    // row's widget. It remains a descendant of the form, so findChild still reaches it.
    auto* botao = new TBotaoImagem(QString::fromLatin1(b.Figura), QString::fromUtf8(b.Texto),
                                   QString::fromUtf8(b.Dica), this);
    botao->setObjectName(QString::fromLatin1(b.Nome));
    // With Qt::TabFocus a mouse click does not move the focus, so clicking a button does not by
    // itself end the edit in the current field. Tab still reaches the buttons.
    botao->setFocusPolicy(Qt::TabFocus);
    Botoes << botao;
    // The kind list has no row of its own in kBarra; it is created when the loop comes to the exit
    // button, between the stretch and that button.
    if (QLatin1String(b.Nome) == QLatin1String("SaidaGeral")) {
      linha1->addStretch();
      // Alt+T reaches the kind list from any field (Tab would walk every
      // cell of the grids first).
      auto* rotulo = new QLabel(QStringLiteral("&Tipo"), this);
      linha1->addWidget(rotulo);
      CbTipo = new QComboBox(this);
      CbTipo->setObjectName(QStringLiteral("CbTipo"));
      CbTipo->setMinimumWidth(220);
      // The ampersand in the label works as a shortcut only once the label has a buddy to pass the
      // focus to.
      rotulo->setBuddy(CbTipo);
      linha1->addWidget(CbTipo);
    }
    (b.PrimeiraLinha ? linha1 : linha2)->addWidget(botao);
    (b.PrimeiraLinha ? m_botoesLinha1 : m_botoesLinha2) << botao;
  }
  linha2->addStretch();
  barra->addWidget(m_linhaBarra1);
  barra->addWidget(m_linhaBarra2);
  // These lookups search Botoes, so they can only come after the loop has filled it.
  BtIncluir = Botao(QStringLiteral("BtIncluir"));
  BtEditar = Botao(QStringLiteral("BtEditar"));
  BtExcluir = Botao(QStringLiteral("BtExcluir"));
  BtGravar = Botao(QStringLiteral("BtGravar"));
  Cancelar = Botao(QStringLiteral("Cancelar"));
  BtHistorico = Botao(QStringLiteral("BtHistorico"));
  BtAtivo = Botao(QStringLiteral("BtAtivo"));
  SaidaGeral = Botao(QStringLiteral("SaidaGeral"));
  // FiltroOff and FiltroOn are two faces of one command; the form starts with no filter marked, so
  // only FiltroOff is left showing.
  Botao(QStringLiteral("FiltroOn"))->hide();
}

// Each row is fitted on its own, since the rows hold different buttons. A screen 1366 wide leaves
// 1336 for each of them.
void TEstoqueSaida::AjustarALarguraDaTela(int larguraTela) {
  // Room for the window's margins and the window manager's frame.
  AjustarBotoesALargura(m_botoesLinha1, m_linhaBarra1, larguraTela - 30);
  AjustarBotoesALargura(m_botoesLinha2, m_linhaBarra2, larguraTela - 30);
  m_linhaBarra1->updateGeometry();
  m_linhaBarra2->updateGeometry();
}

// Linear search by object name; an unknown name gives nullptr. Callers that use the result
// directly rely on the name being in kBarra.
TBotaoImagem* TEstoqueSaida::Botao(const QString& nome) const {
  for (TBotaoImagem* b : Botoes)
    if (b->objectName() == nome) return b;
  return nullptr;
}

// Builds the footer grid under PnVenda. The object names matter, because AplicarDireitosTipo finds
// these widgets by name. It must run before montarFaturamento, which adds a button to the layout
// of PnRecibo.
void TEstoqueSaida::montarRodape(QLayout* rodape) {
  auto* painel = new QFrame(PnVenda);
  auto* g = new QGridLayout(painel);
  g->setContentsMargins(0, 0, 0, 0);
  const auto rotulo = [painel](const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, painel);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
  };
  const auto edit = [painel](const char* nome) {
    auto* e = new QLineEdit(painel);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(120);
    return e;
  };
  LbFrete = rotulo("LbFrete", QStringLiteral("    Frete em R$"));
  DbFrete = edit("DbFrete");
  LbIcmsFrete = rotulo("LbIcmsFrete", QStringLiteral("    Icms Frete em R$"));
  DbIcmsFrete = edit("DbIcmsFrete");
  QtConsignacaoDevolvida = edit("QtConsignacaoDevolvida");
  VlConsignacaoTotal = edit("VlConsignacaoTotal");
  DbAcrescimo = edit("DbAcrescimo");
  DbImportacao = edit("DbImportacao");
  g->addWidget(LbFrete, 0, 0);
  g->addWidget(DbFrete, 0, 1);
  g->addWidget(LbIcmsFrete, 1, 0);
  g->addWidget(DbIcmsFrete, 1, 1);
  g->addWidget(QtConsignacaoDevolvida, 1, 2);
  g->addWidget(rotulo("LbAcrescimo", QStringLiteral("Acréscimo")), 2, 0);
  g->addWidget(DbAcrescimo, 2, 1);
  g->addWidget(VlConsignacaoTotal, 2, 2);
  g->addWidget(rotulo("LbImportacao", QStringLiteral("Importação")), 3, 0);
  g->addWidget(DbImportacao, 3, 1);
  PnChaveAcesso = new QFrame(painel);
  PnChaveAcesso->setObjectName(QStringLiteral("PnChaveAcesso"));
  (new QHBoxLayout(PnChaveAcesso))->addWidget(new QLabel(QStringLiteral("Chave de Acesso"), PnChaveAcesso));
  g->addWidget(PnChaveAcesso, 0, 3);
  PnRecibo = new QFrame(painel);
  PnRecibo->setObjectName(QStringLiteral("PnRecibo"));
  BtRecibo = new QPushButton(QStringLiteral("Recibo"), PnRecibo);
  BtRecibo->setObjectName(QStringLiteral("BtRecibo"));
  (new QHBoxLayout(PnRecibo))->addWidget(BtRecibo);
  g->addWidget(PnRecibo, 1, 3);
  // These start hidden and appear only when something shows them, such as a kind's Visivel in
  // AplicarDireitosTipo. The surcharge and import fields and the receipt panel are not in the list
  // and start visible.
  for (QWidget* w : {static_cast<QWidget*>(LbFrete), static_cast<QWidget*>(DbFrete),
                     static_cast<QWidget*>(LbIcmsFrete), static_cast<QWidget*>(DbIcmsFrete),
                     static_cast<QWidget*>(QtConsignacaoDevolvida), static_cast<QWidget*>(VlConsignacaoTotal),
                     static_cast<QWidget*>(PnChaveAcesso)})
    w->hide();
  rodape->addWidget(painel);
}

// Gathers what ConfigurarTipo needs to decide a kind's rights. Without FormProceda the context
// goes back with its default values and no query is run.
ContextoTipo TEstoqueSaida::ContextoDoTipo() const {
  ContextoTipo c;
  if (!FormProceda) return c;
  c.VersaoPaf = hub().VersaoEspecial.Text == QStringLiteral("PAF");
  c.ImpressoraFiscal = !ImpressoraFiscal.trimmed().isEmpty();
  if (Variaveis) {
    c.Modulo = Variaveis->NomeModulo;
    c.Sistema = Variaveis->SistemaAtivo;
  }
  // Both callbacks look at FormProceda again because they run when the rules call them, not here;
  // with no main form they answer false.
  c.TemDireito = [](const QString& d) { return FormProceda && FormProceda->TemDireito(d); };
  c.Opcao = [](const QString& o) { return FormProceda && FormProceda->OpcaoAtiva(o); };
  c.ComissaoVisivel = ComissaoVisivel;
  c.ComissaoEditavel = ComissaoEditavel;
  // The query runs only while the member is empty; later calls reuse the answer. One row is
  // enough, as only the existence of a lot matters.
  if (!m_lotesCadastrados)
    m_lotesCadastrados =
        !hub().ValorSqlSeguro(QStringLiteral("select recno from validade limit 0,1"), &hub().VarnelRede).isEmpty();
  c.LotesCadastrados = *m_lotesCadastrados;
  c.Moeda = hub().Moeda.Text;
  c.FormatoDinheiro = hub().DisplayFinanceiro.Text;
  return c;
}

// Applies the current kind to the whole form. Widgets are set first, then the column states and
// permission flags, and the columns last because they read both. The toolbar and footer must
// already exist.
void TEstoqueSaida::AplicarDireitosTipo() {
  ConfigTipo = ConfigurarTipo(LegendaTipo(), ContextoDoTipo());
  if (ConfigTipo.Trava) NaoPodeAlterarPAF(*ConfigTipo.Trava);
  for (auto it = ConfigTipo.Controles.cbegin(); it != ConfigTipo.Controles.cend(); ++it) {
    // The search is recursive and by object name; a name with no widget on this form is skipped.
    QWidget* w = findChild<QWidget*>(it.key());
    if (!w) continue;
    const Estado& e = it.value();
    // Only values the kind states are applied. A widget it does not mention keeps what the
    // previous kind left on it.
    if (e.Visivel) w->setVisible(*e.Visivel);
    if (e.Habilitado) w->setEnabled(*e.Habilitado);
    if (e.Dica) w->setToolTip(*e.Dica);
    if (e.Texto)
      if (auto* l = qobject_cast<QLabel*>(w)) l->setText(*e.Texto);
    if (e.SomenteLeitura)
      if (auto* l = qobject_cast<QLineEdit*>(w)) somenteLeitura(l, *e.SomenteLeitura);
  }
  // The states are merged, not replaced, so a column setting from an earlier kind lasts until a
  // later kind sets the same field.
  juntarEstados(EstadoCabecalho, ConfigTipo.Cabecalho);
  juntarEstados(EstadoItens, ConfigTipo.Itens);
  // An absent value leaves the flag as it was. PodeAlterarValorTipo is read again by
  // aplicarColunas to lock the price.
  if (ConfigTipo.PodeAlterarDocumento) PodeAlterarDocumento = *ConfigTipo.PodeAlterarDocumento;
  if (ConfigTipo.PodeAlterarValor) PodeAlterarValorTipo = *ConfigTipo.PodeAlterarValor;
  if (ConfigTipo.PodeAlterarData) PodeAlterarData = *ConfigTipo.PodeAlterarData;
  if (ConfigTipo.DireitoExclusao) DireitoExclusao = *ConfigTipo.DireitoExclusao;
  // An unknown kind keeps the former cancellation right, which BtCancelaVendaClick passes to
  // PedirLiberacao.
  if (ConfigTipo.Conhecido) DireitoCancelamento = ConfigTipo.DireitoCancelamento;
  if (ConfigTipo.OrdemItens) OrdemItens = *ConfigTipo.OrdemItens;
  // The consigned items' work table starts empty for the consignment kinds.
  if (ConfigTipo.RecriarDetx && FormProceda) {
    // A database error here is only written to the event log, so the rest of the kind's setup
    // still goes ahead.
    try {
      TConsignacaoDados(hub().VarnelRede, hub().Tmp).RecriarTrabalho();
    } catch (const ErroBanco& e) {
      hub().RegistrarEvento(QStringLiteral("Movimento"), e.Mensagem);
    }
  }
  // The list's start date: free with the kind's right, else today and locked.
  if (ConfigTipo.Inicio == InicioFiltro::Livre) {
    // The date is cleared only when the field was locked until now, so one typed by the user
    // survives a change between two free kinds.
    if (InicioFiltro->isReadOnly()) InicioFiltro->clear();
    somenteLeitura(InicioFiltro, false);
  } else if (ConfigTipo.Inicio == InicioFiltro::Travado) {
    InicioFiltro->setText(FormProceda ? hub().DataDisplay.Text : QString());
    somenteLeitura(InicioFiltro, true);
  }
  // Placed after the merges and flags above, since the columns and the entry line are worked out
  // from them.
  aplicarColunas();
  // The kind's buttons shown, the toolbar fits the screen again.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) AjustarALarguraDaTela(tela->availableGeometry().width());
}

// CamposLista is rebuilt by aplicarColunas and holds only the columns shown, so this is false for
// every field until that has run. The argument may be in any case.
bool TEstoqueSaida::ColunaCabecalhoVisivel(const QString& campo) const {
  return CamposLista.contains(campo.toLower());
}
bool TEstoqueSaida::ColunaItemVisivel(const QString& campo) const { return CamposItens.contains(campo.toLower()); }

// Rebuilds both grids' columns from the catalogues and the merged states, then adjusts the edits
// that match those columns.
void TEstoqueSaida::aplicarColunas() {
  const bool multiEmpresa = FormProceda && hub().MultiEmpresa.Text == QStringLiteral("S");
  // Fills the field and title lists in parallel, so one index serves both. Each column takes the
  // kind's value where there is one and the catalogue's otherwise, and visivel has the last word.
  const auto montar = [](const QList<ColunaGrade>& catalogo, const QMap<QString, Estado>& estados,
                         const std::function<bool(const QString&, bool)>& visivel, QStringList& campos,
                         QStringList& titulos) {
    campos.clear();
    titulos.clear();
    for (const ColunaGrade& c : catalogo) {
      const QString campo = QString::fromLatin1(c.Campo);
      const Estado e = estados.value(campo);
      if (!visivel(campo, e.Visivel.value_or(c.Visivel))) continue;
      const QString titulo = e.Texto.value_or(QString::fromUtf8(c.Titulo));
      // A column placed first goes before the others.
      if (e.Posicao == 0) {
        campos.prepend(campo);
        titulos.prepend(titulo);
      } else {
        campos << campo;
        titulos << titulo;
      }
    }
  };
  QStringList titulos;
  // The company column depends on the multi-company setting alone, whatever the kind or the
  // catalogue says.
  montar(ColunasDocumento(), EstadoCabecalho,
         [multiEmpresa](const QString& campo, bool v) { return campo == QStringLiteral("empresa") ? multiEmpresa : v; },
         CamposLista, titulos);
  if (const int cliente = int(CamposLista.indexOf(QStringLiteral("cliente"))); cliente >= 0 && !LbCliente->text().isEmpty())
    titulos[cliente] = LbCliente->text();
  // Formats are looked up by field name after the list is complete, because columns moved to the
  // front no longer follow catalogue order.
  QVector<ColunaGrade::Tipo> formatos;
  for (const QString& campo : CamposLista) {
    ColunaGrade::Tipo f = ColunaGrade::Texto;
    for (const ColunaGrade& c : ColunasDocumento())
      if (campo == QLatin1String(c.Campo)) f = c.Formato;
    formatos << f;
  }
  DbgVenda->Modelo()->DefinirColunas(CamposLista, titulos, formatos);
  const auto largura = [](QTableView* g, const QStringList& campos, const char* campo, int pixels) {
    if (const int c = int(campos.indexOf(QString::fromLatin1(campo))); c >= 0) g->setColumnWidth(c, pixels);
  };
  largura(DbgVenda, CamposLista, "numero", 150);
  largura(DbgVenda, CamposLista, "cliente", 220);
  montar(ColunasItens(), EstadoItens, [](const QString&, bool v) { return v; }, CamposItens, titulos);
  // The column count is set first, since header labels are applied only to columns that exist.
  DbgVendaDetalhe->setColumnCount(int(CamposItens.size()));
  DbgVendaDetalhe->setHorizontalHeaderLabels(titulos);
  largura(DbgVendaDetalhe, CamposItens, "descricao", 280);
  // Header edits of the columns the kind hides or locks.
  const auto cabecalho = [this](QLineEdit* e, const char* campo) {
    const Estado s = EstadoCabecalho.value(QString::fromLatin1(campo));
    if (s.Visivel) e->setEnabled(*s.Visivel);
    if (s.Mascara) e->setPlaceholderText(*s.Mascara);
  };
  // The entry line below the item grid edits the item columns.
  const auto item = [this](QLineEdit* e, const char* campo) {
    // Without a state for the column the edit becomes writable, which also undoes a lock left by
    // an earlier kind.
    const Estado s = EstadoItens.value(QString::fromLatin1(campo));
    bool leitura = s.SomenteLeitura.value_or(false);
    // The price has a second condition: even when its column is free, it stays locked unless the
    // kind allows values to be changed.
    if (e == EdPreco) leitura = leitura || !PodeAlterarValorTipo;
    e->setReadOnly(leitura);
    if (s.Visivel) e->setVisible(*s.Visivel);
  };
  item(EdDescricao, "descricao");
  item(EdUnidade, "unidade");
  item(EdPreco, "precovenda");
  item(EdLote, "lote");
  cabecalho(EdPlaca, "placa");
  cabecalho(EdNf, "nf");
  cabecalho(EdVendedor, "vendedor");
  cabecalho(EdCliente, "cliente");
}
