// The organizer's filter panel: its fields, "&Filtrar" (the filter's text
// and the tree), "&Limpar", "&Anular" and "Esc".
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "crm/telas/organizador.h"
#include "shared/janelas_ajudas.h"
#include "shared/proceda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

void TTessaraOrganizerGestaoAtividade::criarFiltro() {
  QVBoxLayout* raiz = nullptr;
  PnFiltro = painelFlutuante("PnFiltro", "  Filtrar Atividade", raiz);

  const auto edit = [this](const char* nome, const char* mascara = nullptr, bool maiusculas = false) {
    auto* e = new QLineEdit(PnFiltro);
    e->setObjectName(QString::fromLatin1(nome));
    if (mascara) e->setInputMask(QString::fromLatin1(mascara));
    if (maiusculas) DigitacaoEmMaiusculas(e);
    e->installEventFilter(this);
    return e;
  };
  const auto lista = [this](const char* nome) {
    auto* c = new QComboBox(PnFiltro);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
  };
  const auto rotulo = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), PnFiltro); };
  const auto linha = [&](QWidget* pai) {
    auto* l = new QHBoxLayout(pai);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
  };

  // Opening and conclusion periods.
  auto* periodos = new QWidget(PnFiltro);
  auto* lp = linha(periodos);
  InicioAbertura = edit("InicioAbertura", "99/99/9999;_");
  FimAbertura = edit("FimAbertura", "99/99/9999;_");
  InicioConclusao = edit("InicioConclusao", "99/99/9999;_");
  FimConclusao = edit("FimConclusao", "99/99/9999;_");
  lp->addWidget(rotulo(" Período da Abertura  "));
  lp->addWidget(rotulo("  Início :"));
  lp->addWidget(InicioAbertura);
  lp->addWidget(rotulo(" Fim :"));
  lp->addWidget(FimAbertura);
  lp->addWidget(rotulo(" Período da Conclusão "));
  lp->addWidget(InicioConclusao);
  lp->addWidget(FimConclusao);
  raiz->addWidget(periodos);

  auto* campos = new QGridLayout;
  campos->setHorizontalSpacing(4);
  FtCliente = edit("FtCliente", nullptr, true);
  FtRecno = edit("FtRecno");
  FtRecno->hide();
  campos->addWidget(rotulo("  Cliente / Assunto :"), 0, 0);
  campos->addWidget(FtCliente, 0, 1, 1, 5);
  CkAtraso = new QCheckBox(QStringLiteral("Atraso na Execução"), PnFiltro);
  CkAtraso->setObjectName(QStringLiteral("CkAtraso"));
  CkNaoConcluido = new QCheckBox(QStringLiteral("Não Concluído"), PnFiltro);
  CkNaoConcluido->setObjectName(QStringLiteral("CkNaoConcluido"));
  CkFiltrar50 = new QCheckBox(QStringLiteral("Exibir 50"), PnFiltro);
  CkFiltrar50->setObjectName(QStringLiteral("CkFiltrar50"));
  campos->addWidget(CkAtraso, 1, 1);
  campos->addWidget(CkNaoConcluido, 1, 2);
  campos->addWidget(CkFiltrar50, 1, 3);
  FtResumoProblema = lista("FtResumoProblema");
  FtAssunto = lista("FtAssunto");
  auto* lbAtividade = botao(PnFiltro, "LbFtAtividade", "          Atividade :", kDicaAtividade, true);
  auto* lbAssunto = botao(PnFiltro, "LbFtAssunto", "          Assunto :", kDicaAssunto, true);
  campos->addWidget(lbAtividade, 2, 0);
  campos->addWidget(FtResumoProblema, 2, 1, 1, 5);
  campos->addWidget(lbAssunto, 3, 0);
  campos->addWidget(FtAssunto, 3, 1, 1, 5);
  FtOperador = lista("FtOperador");
  CbTecnico = lista("CbTecnico");
  FtNumero = edit("FtNumero", nullptr, true);
  FtPrioridade = lista("FtPrioridade");
  FtSetor = lista("FtSetor");
  FtDocumento = edit("FtDocumento", nullptr, true);
  FtContato = edit("FtContato", nullptr, true);
  FtAviso = edit("FtAviso", nullptr, true);
  const struct {
    const char* rotulo;
    QWidget* campo;
  } pares[] = {{"Criador", FtOperador},          {"Responsável", CbTecnico}, {"Número", FtNumero},
               {"Prioridade", FtPrioridade},     {"Setor Responsável", FtSetor}, {"Documento", FtDocumento},
               {"Contato", FtContato},           {"Avisos", FtAviso}};
  for (int i = 0; i < int(std::size(pares)); ++i) {
    campos->addWidget(rotulo(pares[i].rotulo), 4 + i / 2, (i % 2) * 2);
    campos->addWidget(pares[i].campo, 4 + i / 2, (i % 2) * 2 + 1);
  }
  raiz->addLayout(campos);

  LinhaSistemaFiltro = new QWidget(PnFiltro);
  auto* ls = linha(LinhaSistemaFiltro);
  FtSistema = edit("FtSistema", nullptr, true);
  FtVersao = edit("FtVersao");
  ls->addWidget(rotulo("Sistema"));
  ls->addWidget(FtSistema);
  ls->addWidget(rotulo("Versão"));
  ls->addWidget(FtVersao);
  raiz->addWidget(LinhaSistemaFiltro);
  LinhaEmpresaFiltro = new QWidget(PnFiltro);
  auto* le = linha(LinhaEmpresaFiltro);
  FtEmpresa = edit("FtEmpresa", nullptr, true);
  le->addWidget(rotulo(" Empresa "));
  le->addWidget(FtEmpresa);
  raiz->addWidget(LinhaEmpresaFiltro);

  auto* andamento = new QGroupBox(QStringLiteral(" Andamento "), PnFiltro);
  andamento->setObjectName(QStringLiteral("GrupoAndamento"));
  auto* ga = new QGridLayout(andamento);
  Inicioalerta = edit("Inicioalerta", "99/99/9999 99:99;_");
  FimAlerta = edit("FimAlerta", "99/99/9999 99:99;_");
  FtAcompanhamento = lista("FtAcompanhamento");
  ga->addWidget(new QLabel(QStringLiteral("  Início alerta :"), andamento), 0, 0);
  ga->addWidget(Inicioalerta, 0, 1);
  ga->addWidget(new QLabel(QStringLiteral(" Fim alerta :"), andamento), 0, 2);
  ga->addWidget(FimAlerta, 0, 3);
  ga->addWidget(new QLabel(QStringLiteral("Acompanhamento"), andamento), 1, 0);
  ga->addWidget(FtAcompanhamento, 1, 1, 1, 3);
  auto* opcoes = new QButtonGroup(andamento);
  const auto opcao = [&](QRadioButton*& r, const char* nome, const char* texto, int l, int c) {
    r = new QRadioButton(QString::fromUtf8(texto), andamento);
    r->setObjectName(QString::fromLatin1(nome));
    opcoes->addButton(r);
    ga->addWidget(r, l, c);
  };
  opcao(NaoVisto, "NaoVisto", "Não Visto", 2, 0);
  opcao(PendenteConclusao, "PendenteConclusao", "Pendente de Conclusão", 2, 1);
  opcao(NaoCiente, "NaoCiente", "Não Ciente", 2, 2);
  opcao(Concluido, "Concluido", "Concluído", 3, 0);
  opcao(NaoConcluido, "NaoConcluido", "Não Concluído", 3, 1);
  raiz->addWidget(andamento);

  auto* botoes = new QHBoxLayout;
  BtFiltroSiga = botao(PnFiltro, "BtFiltroSiga", "&Filtrar");
  BtLimparFiltro = botao(PnFiltro, "BtLimparFiltro", "&Limpar");
  BtAnulaFiltro = botao(PnFiltro, "BtAnulaFiltro", "&Anular");
  BtFiltroEsc = botao(PnFiltro, "BtFiltroEsc", "Esc");
  botoes->addStretch();
  for (QToolButton* b : {BtFiltroSiga, BtLimparFiltro, BtAnulaFiltro, BtFiltroEsc}) botoes->addWidget(b);
  raiz->addLayout(botoes);

  connect(BtFiltroSiga, &QToolButton::clicked, this, [this] { BtFiltroSigaClick(); });
  connect(BtLimparFiltro, &QToolButton::clicked, this, [this] { LimparFiltroClick(); });
  connect(BtAnulaFiltro, &QToolButton::clicked, this, [this] { BtAnulaFiltroClick(); });
  connect(BtFiltroEsc, &QToolButton::clicked, this, [this] { BtFiltroEscClick(); });
  connect(lbAtividade, &QToolButton::clicked, this, [this] { EditarAtividadeClick(); });
  connect(lbAssunto, &QToolButton::clicked, this, [this] { EditarAssuntoClick(FtAssunto->lineEdit()); });
}

FiltroAtividades::TFiltro TTessaraOrganizerGestaoAtividade::FiltroDaTela() const {
  FiltroAtividades::TFiltro f;
  f.Recno = FtRecno->text();
  f.Cliente = FtCliente->text();
  f.Contato = FtContato->text();
  f.Documento = FtDocumento->text();
  f.Prioridade = FtPrioridade->currentText();
  f.Versao = FtVersao->text();
  f.Numero = FtNumero->text();
  f.Criador = FtOperador->currentText();
  f.Avisos = FtAviso->text();
  f.Responsavel = CbTecnico->currentText();
  f.Atividade = FtResumoProblema->currentText();
  f.Assunto = FtAssunto->currentText();
  f.Sistema = FtSistema->text();
  f.Setor = FtSetor->currentText();
  f.Empresa = FtEmpresa->text();
  f.InicioAbertura = InicioAbertura->text();
  f.FimAbertura = FimAbertura->text();
  f.InicioConclusao = InicioConclusao->text();
  f.FimConclusao = FimConclusao->text();
  f.Atraso = CkAtraso->isChecked();
  f.NaoConcluido = CkNaoConcluido->isChecked();
  f.Exibir50 = CkFiltrar50->isChecked();
  f.InicioAlerta = Inicioalerta->text();
  f.FimAlerta = FimAlerta->text();
  f.Seguidor = FtAcompanhamento->currentText();
  using O = FiltroAtividades::Acompanhamento;
  f.Opcao = NaoVisto->isChecked()            ? O::NaoVisto
            : PendenteConclusao->isChecked() ? O::PendenteConclusao
            : NaoCiente->isChecked()         ? O::NaoCiente
            : Concluido->isChecked()         ? O::Concluido
            : NaoConcluido->isChecked()      ? O::NaoConcluido
                                             : O::Nenhum;
  return f;
}

void TTessaraOrganizerGestaoAtividade::FiltroOffClick() {
  FiltroOff->setEnabled(false);
  FiltroOn->setEnabled(false);
  BtFiltroSiga->setEnabled(true);
  PnFiltro->adjustSize();
  TFormProceda::CentralizaPainel(PnFiltro, FtCliente, width(), height(), true);
  PnFiltro->raise();
}

void TTessaraOrganizerGestaoAtividade::BtFiltroSigaClick() {
  FiltroAtividades::TContexto x;
  x.TabelaAtividade = TabelaAtividade();
  x.TabelaAndamento = TabelaAndamento();
  x.Usuario = apelido();
  x.Supervisor = hub().TipoUsuario.Text == QLatin1String("SUPERVISOR");
  x.Agora = agora();
  const FiltroAtividades::TFiltroMontado m = FiltroAtividades::Montar(FiltroDaTela(), x);
  CondicaoFiltro = m.Condicao;
  TituloFiltro = m.Titulo;
  LegendaFiltro = m.Legenda;
  JuncaoFiltro = m.Juncao;
  // A caller's record id applies to one run only.
  FtRecno->clear();
  MontaTree();
  BtFiltroEscClick();
}

void TTessaraOrganizerGestaoAtividade::BtAnulaFiltroClick() {
  LimparFiltroClick();
  CondicaoFiltro.clear();
  BtFiltroSigaClick();
}

void TTessaraOrganizerGestaoAtividade::BtFiltroEscClick() {
  PnFiltro->hide();
  BtFiltroSiga->setEnabled(false);
  const bool ativo = !CondicaoFiltro.isEmpty();
  FiltroOn->setVisible(ativo);
  FiltroOn->setEnabled(ativo);
  FiltroOff->setVisible(!ativo);
  FiltroOff->setEnabled(!ativo);
  TFormProceda::FocaControle(TreeAtividade);
}

void TTessaraOrganizerGestaoAtividade::LimparFiltroClick() {
  for (QComboBox* c : {CbTecnico, FtOperador, FtAssunto, FtPrioridade, FtAcompanhamento, FtResumoProblema}) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  for (QLineEdit* e : {FtAviso, FtCliente, FtContato, FtVersao, FtDocumento, FtNumero, FtSistema, InicioAbertura,
                       FimAbertura, InicioConclusao, FimConclusao})
    e->clear();
  QButtonGroup* grupo = NaoVisto->group();
  grupo->setExclusive(false);
  for (QRadioButton* r : {NaoVisto, NaoCiente, Concluido, PendenteConclusao, NaoConcluido}) r->setChecked(false);
  grupo->setExclusive(true);
}
