// The employee register's tools over the whole list: the filter panel and
// the order by column title, the printed listings and the e-mail list file.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

#include "parties/dados/vendedor_dados.h"
#include "parties/regras/vendedor_filtro.h"
#include "parties/telas/cadastro_vendedor.h"
#include "parties/telas/janela_cadastro.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/impgenerico03.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {
// The grid's columns by number: the field the list is ordered by.
const char* const kCamposOrdemVendedor[] = {"empresa", "nome", "codigo", "ctps", "sexo",
                                            "apelido", "percentual", "valorfixo", "foneresidencial"};
}  // namespace

void TCadastroVendedor::centrarPainel(QFrame* painel) { CentrarPainel(this, painel); }

void TCadastroVendedor::montarPaineisListagem() {
  QVBoxLayout* lf = nullptr;
  PnFiltroVendedor = PainelFlutuante(this, "PnFiltroVendedor", QStringLiteral("  Filtrar Funcionário"), lf);
  auto* g = new QGridLayout;
  lf->addLayout(g);
  const auto texto = [this](QLineEdit*& e, const char* nome, const QString& mascara = QString()) {
    e = new QLineEdit(PnFiltroVendedor);
    e->setObjectName(QLatin1String(nome));
    if (!mascara.isEmpty()) e->setInputMask(mascara);
    // Enter moves to the next box.
    connect(e, &QLineEdit::returnPressed, this, [e] { FocarProximo(e); });
    return e;
  };
  int linha = 0;
  const auto par = [&](const QString& rotulo, QWidget* w, int coluna) {
    g->addWidget(new QLabel(rotulo, PnFiltroVendedor), linha, coluna * 2);
    g->addWidget(w, linha, coluna * 2 + 1);
  };
  par(QStringLiteral("Nome"), texto(EdFtNome, "EdFtNome"), 0);
  par(QStringLiteral("Apelido"), texto(EdFtApelido, "EdFtApelido"), 1);
  DigitacaoEmMaiusculas(EdFtApelido);
  ++linha;
  par(QStringLiteral("Função"), texto(EdFtFuncao, "EdFtFuncao"), 0);
  par(QStringLiteral("Setor"), texto(EdFtSetor, "EdFtSetor"), 1);
  ++linha;
  par(QStringLiteral("CPF"), texto(EdFtCpf, "EdFtCpf"), 0);
  par(QStringLiteral("Identidade"), texto(EdFtIdentidade, "EdFtIdentidade"), 1);
  ++linha;
  par(QStringLiteral("Empresa"), texto(EdFtEmpresa, "EdFtEmpresa"), 0);
  CbFtMesContratacao = new QComboBox(PnFiltroVendedor);
  CbFtMesContratacao->setObjectName(QStringLiteral("CbFtMesContratacao"));
  CbFtMesContratacao->addItem(QString());
  for (int m = 1; m <= 12; ++m) CbFtMesContratacao->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  par(QStringLiteral("Mês admissão"), CbFtMesContratacao, 1);
  ++linha;
  // The admission dates, each with the calendar beside it.
  const auto dataComCalendario = [&](QLineEdit*& e, const char* nome, QToolButton*& calendario) {
    auto* caixa = new QWidget(PnFiltroVendedor);
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(texto(e, nome, QStringLiteral("99/99/9999")));
    calendario = new QToolButton(caixa);
    calendario->setText(QStringLiteral("..."));
    calendario->setToolTip(QStringLiteral("Calendário"));
    QLineEdit* alvo = e;
    QToolButton* botao = calendario;
    connect(calendario, &QToolButton::clicked, this, [alvo, botao] {
      const QPoint p = botao->mapToGlobal(QPoint(0, botao->height()));
      AbrirCalendario(alvo, nullptr, p.y(), p.x());
    });
    h->addWidget(calendario);
    return caixa;
  };
  par(QStringLiteral("Admissão Início"), dataComCalendario(AdmissaoInicio, "AdmissaoInicio", CalendarioInicio), 0);
  par(QStringLiteral("Admissão Fim"), dataComCalendario(AdmissaoFim, "AdmissaoFim", CalendarioFim), 1);
  ++linha;
  auto* aniversario = new QWidget(PnFiltroVendedor);
  auto* ha = new QHBoxLayout(aniversario);
  ha->setContentsMargins(0, 0, 0, 0);
  ha->addWidget(texto(AniversarioInicio, "AniversarioInicio", QStringLiteral("99/99")));
  ha->addWidget(new QLabel(QStringLiteral("a"), aniversario));
  ha->addWidget(texto(AniversarioFim, "AniversarioFim", QStringLiteral("99/99")));
  par(QStringLiteral("Aniversário dia/mês"), aniversario, 0);
  ++linha;
  CkAtivo = new QCheckBox(QStringLiteral("Funcionário Ativo"), PnFiltroVendedor);
  CkAtivo->setObjectName(QStringLiteral("CkAtivo"));
  CkAtivo->setChecked(true);
  CkDemitido = new QCheckBox(QStringLiteral("Funcionário Demitido"), PnFiltroVendedor);
  CkDemitido->setObjectName(QStringLiteral("CkDemitido"));
  CkSalario = new QCheckBox(QStringLiteral("Salário definido"), PnFiltroVendedor);
  CkSalario->setObjectName(QStringLiteral("CkSalario"));
  g->addWidget(CkAtivo, linha, 1);
  g->addWidget(CkDemitido, linha, 2, 1, 2);
  ++linha;
  g->addWidget(CkSalario, linha, 1);
  auto* botoes = new QHBoxLayout;
  const auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, void (TCadastroVendedor::*acao)()) {
    b = new QPushButton(texto, PnFiltroVendedor);
    b->setObjectName(QLatin1String(nome));
    connect(b, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
    botoes->addWidget(b);
  };
  botao(BtFiltrarSiga, "BtFiltrarSiga", QStringLiteral("&Filtrar"), &TCadastroVendedor::BtFiltrarSigaClick);
  botao(BtFiltrarLimpar, "BtFiltrarLimpar", QStringLiteral("Limpar"), &TCadastroVendedor::BtFiltrarLimparClick);
  botao(BtFiltrarCancelar, "BtFiltrarCancelar", QStringLiteral("Cancelar"),
        &TCadastroVendedor::BtFiltrarCancelarClick);
  botao(BtFiltrarSaida, "BtFiltrarSaida", QStringLiteral("Esc"), &TCadastroVendedor::FecharPaineis);
  BtFiltrarSiga->setEnabled(false);
  lf->addLayout(botoes);

  // Listings.
  QVBoxLayout* li = nullptr;
  PnImprimir = PainelFlutuante(this, "PnImprimir", QStringLiteral("  Imprimir Funcionário"), li);
  CbTipoListagem = new QComboBox(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  CbTipoListagem->addItems({QStringLiteral("Listagem Analítica"), QStringLiteral("Listagem Sintética"),
                            QStringLiteral("Despesas trabalhistas com funcionário")});
  li->addWidget(CbTipoListagem);
  const TBotoesPainel bi = BotoesSigaEsc(PnImprimir, li, "SigaImprimir", "SaidaImprimir",
                                         [this] { SigaImprimirClick(); }, [this] { FecharPaineis(); });
  SigaImprimir = bi.Siga;
  SaidaImprimir = bi.Saida;

  // E-mail list.
  MontarPainelListaEmail(this, PnListaEmail, NomeLista, SigaListaEmail, SaidaListaEmail,
                         [this] { SigaListaEmailClick(); }, [this] { SaidaListaEmailClick(); });
}

// --- filter --------------------------------------------------------------------------------------

void TCadastroVendedor::FiltroClick() {
  BtFiltrarSiga->setEnabled(true);
  BtFiltrar->setEnabled(false);
  FiltroOff->setEnabled(false);
  FiltroOn->setEnabled(false);
  centrarPainel(PnFiltroVendedor);
  EdFtNome->setFocus();
}

void TCadastroVendedor::BtFiltrarLimparClick() {
  for (QLineEdit* e : {EdFtNome, EdFtFuncao, EdFtCpf, EdFtIdentidade, EdFtSetor, AdmissaoInicio, AdmissaoFim,
                       EdFtEmpresa, AniversarioInicio, AniversarioFim, EdFtApelido})
    e->clear();
  CbFtMesContratacao->setCurrentIndex(0);
  CkSalario->setChecked(false);
  CkAtivo->setChecked(true);
  CkDemitido->setChecked(true);
}

void TCadastroVendedor::BtFiltrarSigaClick() {
  // A date typed in part, or no date at all, is refused at its box.
  for (QLineEdit* e : {AdmissaoInicio, AdmissaoFim}) {
    const QString t = e->displayText();
    if (t.isEmpty() || t.at(0) == QLatin1Char(' ')) continue;
    if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid()) {
      mensagem(apelido() + QStringLiteral(", data invalida !!!"), QStringLiteral("OK"), e);
      return;
    }
  }
  const bool direitos = PgVendedor->currentWidget() == PgDireito;
  if (direitos) PgVendedor->setCurrentIndex(0);
  RegrasVendedor::TFiltroVendedor f;
  f.Nome = EdFtNome->text();
  f.Funcao = EdFtFuncao->text();
  f.Cpf = EdFtCpf->text();
  f.Identidade = EdFtIdentidade->text();
  f.Setor = EdFtSetor->text();
  f.Empresa = EdFtEmpresa->text();
  f.Apelido = EdFtApelido->text();
  f.Ativo = CkAtivo->isChecked();
  f.Demitido = CkDemitido->isChecked();
  f.Salario = CkSalario->isChecked();
  f.AdmissaoInicio = AdmissaoInicio->displayText();
  f.AdmissaoFim = AdmissaoFim->displayText();
  f.AniversarioInicio = AniversarioInicio->displayText();
  f.AniversarioFim = AniversarioFim->displayText();
  f.MesContratacao = CbFtMesContratacao->currentText();
  const RegrasCliente::TClausula c = RegrasVendedor::MontarFiltroVendedor(f);
  FiltroCondicao = c.Sql;
  FiltroValores = c.Valores;
  FiltroDescricao = c.Descricao;
  FiltroOn->setVisible(!FiltroCondicao.isEmpty());
  FiltroOff->setVisible(FiltroCondicao.isEmpty());
  // Without any criterion the whole list is read again, so the list never
  // shows a former filter's rows under the inactive filter icon.
  abrirListaFiltrada(0);
  if (direitos) PgVendedor->setCurrentWidget(PgDireito);
  contarNoTitulo(QStringLiteral(" Funcionário(s)"));
  FecharPaineis();
}

void TCadastroVendedor::BtFiltrarCancelarClick() {
  FiltroCondicao.clear();
  FiltroValores.clear();
  FiltroDescricao.clear();
  CkAtivo->setChecked(true);
  CkDemitido->setChecked(true);
  abrirListaFiltrada(500);
  FiltroOff->setVisible(true);
  FiltroOn->setVisible(false);
  contarNoTitulo(QStringLiteral(" Funcionários"));
  FecharPaineis();
}

void TCadastroVendedor::FecharPaineis() {
  PnFiltroVendedor->hide();
  PnImprimir->hide();
  PnPesquisar->hide();
  FiltroOff->setEnabled(true);
  FiltroOn->setEnabled(true);
  BtFiltrarSiga->setEnabled(false);
  DbgVendedor->setFocus();
  if (!m_linhas.empty())
    MarcarCelula(DbgVendedor, m_preenchendo, std::max(0, DbgVendedor->currentRow()),
                 DbgVendedor->isColumnHidden(0) ? 1 : 0);
}

void TCadastroVendedor::DbgVendedorTitleClick(int coluna) {
  if (m_estado != Estado::Navegando || coluna < 0 || coluna >= int(std::size(kCamposOrdemVendedor))) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ColunaOrdem = coluna;
  CampoOrdem = QLatin1String(kCamposOrdemVendedor[coluna]);
  abrirListaFiltrada(0);
  QApplication::restoreOverrideCursor();
}

// --- listings ------------------------------------------------------------------------------------

void TCadastroVendedor::ImprimirClick() {
  CbTipoListagem->setCurrentIndex(0);
  centrarPainel(PnImprimir);
  CbTipoListagem->setFocus();
}

void TCadastroVendedor::SigaImprimirClick() {
  TFormProceda& p = AtalhosHub::hub();
  // The listed people, as the grid shows them.
  TConsulta lista(&p.VarnelRede);
  try {
    dados().AbrirLista(lista, FiltroCondicao, FiltroValores, CampoOrdem, m_limiteLista);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  lista.First();
  const int tipo = CbTipoListagem->currentIndex();
  if (tipo == 0) {
    DbgVendedor->setEnabled(false);
    const QString descricao = FiltroDescricao.isEmpty() ? QStringLiteral("Todo o Arquivo") : FiltroDescricao;
    TImpGenerico03& r = CriarImpGenerico03();
    r.Limpar();
    r.Orientacao = QPageLayout::Portrait;
    r.TituloPrincipal->setText(QStringLiteral("Cadastro de Vendedores"));
    r.TituloSecundario->setText(p.NomeEmpresa.Text);
    r.TituloTerciario->setText(QStringLiteral("(") + descricao + QStringLiteral(") (Total de Vendedores ") +
                               QString::number(lista.RecordCount()) + QLatin1Char(')'));
    r.Imagem->setPixmap(p.LogoEmpresa);
    r.AlturaBanda = 70;
    r.DefinirPares({
        {"Nome", 5, 28, "nome", 36, 295, 2},
        {"Identidade", 337, 47, "Identidade", 392, 113, 2},
        {"CPF:", 513, 21, "Cpf", 540, 103, 2},
        {"Nascimento", 647, 52, "Aniversario", 702, 60, 2},
        {"Endereço:", 5, 42, "Endereco", 52, 279, 18},
        {"Bairro:", 337, 28, "Bairro", 372, 135, 18},
        {"Estado:", 513, 31, "Estado", 548, 93, 18},
        {"CEP:", 647, 21, "Cep", 672, 63, 18},
        {"Cidade:", 5, 31, "Cidade", 42, 133, 34},
        {"Email:", 179, 27, "Email", 208, 160, 34},
        {"Telefones", 370, 67, "FoneComercial", 458, 145, 34},
        {"", 513, 72, "FoneResidencial", 590, 145, 34},
        {"Histórico:", 5, 39, "Historico", 46, 283, 49},
        {"% Comissão:", 337, 51, "Percentual", 394, 45, 49},
        {"Valor Fixo:", 513, 45, "ValorFixo", 564, 41, 49},
        {"Admissão:", 647, 40, "Admissao", 690, 60, 49},
    });
    DbgVendedor->setEnabled(true);
    r.Dados = &lista;
    FocoAposImpressao = DbgVendedor;
    PreImpressaoRelatorio(this, &r, QString(), true, QStringLiteral("V"), QString());
    r.Dados = nullptr;
    return;
  }
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  int n = 0;
  if (tipo == 1) {
    g.TituloPrincipal->setText(QStringLiteral("Listagem Sintética de Funcionário"));
    g.TituloTerciario->setText(RegrasVendedor::CondicaoLegivel(FiltroCondicao, FiltroValores));
    g.DefinirColuna(++n, QStringLiteral("Nome"), 150, QStringLiteral("nome"));
    g.DefinirColuna(++n, QStringLiteral("Admissão"), 54, QStringLiteral("admissao"));
    g.DefinirColuna(++n, QStringLiteral("Função"), 80, QStringLiteral("tipo"));
    g.DefinirColuna(++n, QStringLiteral("Nascimento"), 58, QStringLiteral("aniversario"), Qt::AlignHCenter);
    g.DefinirColuna(++n, QStringLiteral("Dados Bancários"), 84, QStringLiteral("dadosbancarios"));
    // Salaries only for a logged supervisor.
    const bool supervisor = p.TipoUsuario.Text == QLatin1String("SUPERVISOR");
    if (supervisor) g.DefinirColuna(++n, QStringLiteral("Salário"), 60, QStringLiteral("salario"), Qt::AlignRight);
    g.DefinirColuna(++n, QStringLiteral("Telefone"), 90, QStringLiteral("foneresidencial"));
    g.DefinirColuna(++n, QStringLiteral("Endereco"), supervisor ? 120 : 130, QStringLiteral("endereco"));
  } else {
    // The labour expenses: each person's monthly payroll total.
    g.TituloPrincipal->setText(QStringLiteral("Despesas com Funcionarios"));
    g.TituloTerciario->setText(FiltroDescricao.isEmpty() ? QStringLiteral("Todo o Arquivo") : FiltroDescricao);
    g.DefinirColuna(++n, QStringLiteral("Nome"), 220, QStringLiteral("nome"));
    g.DefinirColuna(++n, QStringLiteral("Função"), 110, QStringLiteral("tipo"));
    g.DefinirColuna(++n, QStringLiteral("Setor"), 110, QStringLiteral("setor"));
    g.DefinirColuna(++n, QStringLiteral("Admissão"), 70, QStringLiteral("admissao"));
    g.DefinirColuna(++n, QStringLiteral("Total Mensal"), 90, QStringLiteral("total"), Qt::AlignRight);
    TGenerico01::Soma soma;
    soma.Rotulo = QStringLiteral("Total:");
    soma.Campo = QStringLiteral("total");
    soma.ColunaSoma = n;
    soma.ColunaRotulo = n - 1;
    g.Somas.push_back(soma);
  }
  FocoAposImpressao = DbgVendedor;
  const TDadosDaLista dadosLista(*g.PrGenerico01, lista);
  PreImpressaoRelatorio(this, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
}

// --- e-mail list ---------------------------------------------------------------------------------

void TCadastroVendedor::ListaEmailClick() {
  centrarPainel(PnListaEmail);
  NomeLista->setFocus();
}

void TCadastroVendedor::SigaListaEmailClick() {
  std::vector<std::pair<QString, QString>> pessoas;
  for (const TLinhaCadastro& v : m_linhas) pessoas.emplace_back(v.Valor("nome"), v.Valor("email"));
  if (GerarListaEmail(NomeLista, pessoas)) PnListaEmail->hide();
}

void TCadastroVendedor::SaidaListaEmailClick() {
  PnListaEmail->hide();
  DbgVendedor->setFocus();
}
