// The organizer's inclusion panel ("Inclusão de Atividade"): the client's
// checks on leaving its field, the responsible's sector, the deadline of the
// activity name, the followers by name or by sector, and "&Siga", which
// numbers and writes the activity with its first entries as one write.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <tuple>

#include "crm/telas/organizador.h"
#include "platform/aplicacao.h"
#include "schema/verificacoes_dados.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
namespace RO = RegrasOrganizador;

namespace {

const char* const kLegendaClienteLivre =
    "Atividade ou [F3-Cliente] [F4-Cliente Potencial] [F5-Revenda] [F6-Fornecedor]";
const char* const kLegendaClienteObrigatorio = "[F3] Cliente ou Cliente Potencial, [F4] Fornecedor, [F5] Revenda";

// A refusal of the panel: the message after the nickname, the focus on the
// field.
void recusarInclusao(const QString& mensagem, QWidget* campo) {
  MostrarMensagem(apelido() + mensagem, kAtencao, QStringLiteral("OK"));
  TFormProceda::FocaControle(campo);
}

}  // namespace

void TTessaraOrganizerGestaoAtividade::criarInclusao() {
  QVBoxLayout* raiz = nullptr;
  PnIncluir = painelFlutuante("PnIncluir", "  Inclusão de Atividade", raiz);

  const auto edit = [this](const char* nome, const char* mascara = nullptr) {
    auto* e = new QLineEdit(PnIncluir);
    e->setObjectName(QString::fromLatin1(nome));
    if (mascara) e->setInputMask(QString::fromLatin1(mascara));
    e->installEventFilter(this);
    return e;
  };
  const auto linha = [this, raiz](QWidget*& w) {
    w = new QWidget(PnIncluir);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(w);
    return l;
  };
  const auto rotulo = [this](const char* texto) {
    auto* l = new QLabel(QString::fromUtf8(texto), PnIncluir);
    l->setMinimumWidth(110);
    return l;
  };
  // The labels that open their table's editor.
  const auto rotuloTabela = [this](const char* nome, const char* texto, const char* dica = nullptr) {
    QToolButton* b = botao(PnIncluir, nome, texto, dica, true);
    b->setMinimumWidth(110);
    return b;
  };

  LbIncluirCliente = new QLabel(QString::fromUtf8(kLegendaClienteLivre), PnIncluir);
  LbIncluirCliente->setObjectName(QStringLiteral("LbIncluirCliente"));
  raiz->addWidget(LbIncluirCliente);
  auto* linhaCliente = new QHBoxLayout;
  IncluirCliente = edit("IncluirCliente");
  IncluirCliente->setMaxLength(60);
  IncluirPrivado = new QCheckBox(QStringLiteral("Privado - Apenas envolvidos"), PnIncluir);
  IncluirPrivado->setObjectName(QStringLiteral("IncluirPrivado"));
  linhaCliente->addWidget(IncluirCliente, 1);
  linhaCliente->addWidget(IncluirPrivado);
  raiz->addLayout(linhaCliente);

  QHBoxLayout* l = linha(LinhaContato);
  IncluirContato = edit("IncluirContato");
  l->addWidget(rotulo("Contato"));
  l->addWidget(IncluirContato);
  l = linha(LinhaPrioridade);
  IncluirPrioridade = new QComboBox(PnIncluir);
  IncluirPrioridade->setObjectName(QStringLiteral("IncluirPrioridade"));
  auto* lbPrioridade = rotuloTabela("LbIncluirPrioridade", "Prioridade");
  l->addWidget(lbPrioridade);
  l->addWidget(IncluirPrioridade, 1);
  // Subject and activity name: picked from their tables, whose editors the
  // labels open.
  QToolButton *lbAssunto = nullptr, *lbAtividade = nullptr;
  for (auto [w, e, b, nome, rotuloNome, texto, dica] :
       {std::tuple{&LinhaAssunto, &IncluirAssunto, &lbAssunto, "IncluirAssunto", "LbIncluirAssunto", "Assunto",
                   kDicaAssunto},
        std::tuple{&LinhaAtividade, &IncluirProblema, &lbAtividade, "IncluirProblema", "LbIncluirProblema",
                   "Atividade", kDicaAtividade}}) {
    l = linha(*w);
    *e = edit(nome);
    (*e)->setMaxLength(100);
    *b = rotuloTabela(rotuloNome, texto, dica);
    l->addWidget(*b);
    l->addWidget(*e);
  }
  l = linha(LinhaDocumento);
  IncluirDocumento = edit("IncluirDocumento");
  IncluirDocumento->setMaxLength(40);
  l->addWidget(rotulo("Relação"));
  l->addWidget(IncluirDocumento);
  l = linha(LinhaPrazo);
  IncluirPrazo = edit("IncluirPrazo", "99/99/9999 99:99;_");
  IncluirCalendario = botao(PnIncluir, "IncluirCalendario", "...");
  l->addWidget(rotulo("Prazo"));
  l->addWidget(IncluirPrazo);
  l->addWidget(IncluirCalendario);
  l->addStretch();
  l = linha(LinhaSistema);
  IncluirSistema = new QComboBox(PnIncluir);
  IncluirSistema->setObjectName(QStringLiteral("IncluirSistema"));
  IncluirVersao = edit("IncluirVersao", "9.99.999-999;_");
  l->addWidget(rotulo("Sistema"));
  l->addWidget(IncluirSistema, 1);
  l->addWidget(new QLabel(QStringLiteral("Versão"), PnIncluir));
  l->addWidget(IncluirVersao);
  l = linha(LinhaValor);
  IncluirValor = edit("IncluirValor");
  IncluirPerfil = edit("IncluirPerfil");
  LbIncluirPerfil = botao(PnIncluir, "LbIncluirPerfil", "Perfil", nullptr, true);
  l->addWidget(rotulo("Valor R$"));
  l->addWidget(IncluirValor);
  l->addWidget(LbIncluirPerfil);
  l->addWidget(IncluirPerfil, 1);

  raiz->addWidget(new QLabel(QStringLiteral("Descrição da Atividade"), PnIncluir));
  IncluirDescricao = new QPlainTextEdit(PnIncluir);
  IncluirDescricao->setObjectName(QStringLiteral("IncluirDescricao"));
  IncluirDescricao->setTabChangesFocus(true);
  IncluirDescricao->installEventFilter(this);
  IncluirDescricao->setFixedHeight(70);
  raiz->addWidget(IncluirDescricao);
  IncluirSituacao = new QPlainTextEdit(PnIncluir);
  IncluirSituacao->setObjectName(QStringLiteral("IncluirSituacao"));
  IncluirSituacao->setReadOnly(true);
  IncluirSituacao->hide();
  IncluirObservacao = new QPlainTextEdit(PnIncluir);
  IncluirObservacao->setObjectName(QStringLiteral("IncluirObservacao"));
  IncluirObservacao->hide();

  auto* responsavel = new QHBoxLayout;
  IncluirResponsavel = new QComboBox(PnIncluir);
  IncluirResponsavel->setObjectName(QStringLiteral("IncluirResponsavel"));
  responsavel->addWidget(rotulo("Responsável"));
  responsavel->addWidget(IncluirResponsavel, 1);
  raiz->addLayout(responsavel);
  auto* seguidores = new QHBoxLayout;
  PgSeguidores = new QTabWidget(PnIncluir);
  PgSeguidores->setObjectName(QStringLiteral("PgSeguidores"));
  SeguidoresNome = new QListWidget(PgSeguidores);
  SeguidoresNome->setObjectName(QStringLiteral("SeguidoresNome"));
  SeguidoresSetor = new QListWidget(PgSeguidores);
  SeguidoresSetor->setObjectName(QStringLiteral("SeguidoresSetor"));
  PgSeguidores->addTab(SeguidoresNome, QStringLiteral("Por Nome"));
  PgSeguidores->addTab(SeguidoresSetor, QStringLiteral("Por Setor"));
  PgSeguidores->setFixedHeight(120);
  seguidores->addWidget(PgSeguidores, 1);
  auto* marcas = new QVBoxLayout;
  MarcarTodos = botao(PnIncluir, "MarcarTodos", "Todos");
  DesmarcarTodos = botao(PnIncluir, "DesmarcarTodos", "Nenhum");
  marcas->addWidget(MarcarTodos);
  marcas->addWidget(DesmarcarTodos);
  marcas->addStretch();
  seguidores->addLayout(marcas);
  raiz->addLayout(seguidores);

  auto* botoes = new QHBoxLayout;
  SigaInclusao = botao(PnIncluir, "SigaInclusao", "&Siga");
  SaidaInclusao = botao(PnIncluir, "SaidaInclusao", "Esc");
  botoes->addStretch();
  botoes->addWidget(SigaInclusao);
  botoes->addWidget(SaidaInclusao);
  raiz->addLayout(botoes);
  PnIncluir->setMinimumWidth(560);

  connect(IncluirResponsavel, &QComboBox::currentIndexChanged, this, [this] { IncluirResponsavelChange(); });
  for (QLineEdit* e : {IncluirProblema, IncluirAssunto, IncluirPerfil})
    connect(e, &QLineEdit::textChanged, this, [this] { IncluirProblemaChange(); });
  connect(MarcarTodos, &QToolButton::clicked, this, [this] { MarcarTodosClick(); });
  connect(DesmarcarTodos, &QToolButton::clicked, this, [this] { DesmarcarTodosClick(); });
  connect(SigaInclusao, &QToolButton::clicked, this, [this] { SigaInclusaoClick(); });
  connect(SaidaInclusao, &QToolButton::clicked, this, [this] { SaidaInclusaoClick(); });
  connect(lbPrioridade, &QToolButton::clicked, this, [this] { EditarPrioridadeClick(); });
  connect(lbAssunto, &QToolButton::clicked, this, [this] { EditarAssuntoClick(IncluirAssunto); });
  connect(lbAtividade, &QToolButton::clicked, this, [this] { EditarAtividadeClick(); });
  connect(LbIncluirPerfil, &QToolButton::clicked, this, [this] { EditarPerfilClick(); });
  connect(IncluirCalendario, &QToolButton::clicked, this, [this] {
    if (!IncluirPrazo->isEnabled()) return;
    const QPoint p = IncluirCalendario->mapTo(this, QPoint(0, IncluirCalendario->height()));
    AbrirCalendario(IncluirPrazo, nullptr, p.y() + 10, p.x());
  });
  connect(IncluirValor, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    IncluirValor->setText(RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(IncluirValor->text()),
                                                       hub().Decimais.Text.toInt(), 15)
                              .trimmed());
  });
}

RO::TLinhasInclusao TTessaraOrganizerGestaoAtividade::linhasInclusao() const {
  RO::TLinhasInclusao l;
  l.Contato = !LinhaContato->isHidden();
  l.Prioridade = !LinhaPrioridade->isHidden();
  l.Assunto = !LinhaAssunto->isHidden();
  l.Atividade = !LinhaAtividade->isHidden();
  l.Prazo = !LinhaPrazo->isHidden();
  l.Valor = !LinhaValor->isHidden();
  l.Sistema = l.Versao = !LinhaSistema->isHidden();
  l.Perfil = !IncluirPerfil->isHidden();
  return l;
}

void TTessaraOrganizerGestaoAtividade::limparInclusao() {
  IncluirSituacao->clear();
  for (QLineEdit* e : {IncluirCliente, IncluirContato, IncluirDocumento, IncluirVersao, IncluirPrazo}) e->clear();
  IncluirDescricao->clear();
  for (QComboBox* c : {IncluirPrioridade, IncluirSistema}) c->setCurrentIndex(-1);
  IncluirResponsavel->blockSignals(true);
  IncluirResponsavel->setCurrentIndex(-1);
  IncluirResponsavel->blockSignals(false);
  SetorResponsavel.clear();
  IncluirValor->setText(QStringLiteral("0,00"));
  IncluirPrivado->setChecked(false);
  DesmarcarTodosClick();
}

void TTessaraOrganizerGestaoAtividade::IncluirClick() {
  ClienteObrigatorio = hub().OpcaoAtiva(QStringLiteral("tessaraclienteobrigatorio"));
  LbIncluirCliente->setText(
      QString::fromUtf8(ClienteObrigatorio ? kLegendaClienteObrigatorio : kLegendaClienteLivre));
  limparInclusao();
  PnIncluir->adjustSize();
  TFormProceda::CentralizaPainel(PnIncluir, IncluirCliente, width(), height(), true);
  PnIncluir->raise();
}

void TTessaraOrganizerGestaoAtividade::SaidaInclusaoClick() {
  PnIncluir->hide();
  TFormProceda::FocaControle(TreeAtividade);
}

bool TTessaraOrganizerGestaoAtividade::IncluirClienteExit() {
  if (!PnIncluir->isVisible()) return true;
  m_saindoCliente = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{m_saindoCliente};
  TFormProceda& p = hub();
  IncluirSituacao->clear();
  const QString cliente = IncluirCliente->text();
  if (cliente.trimmed().isEmpty()) {
    recusarInclusao(QStringLiteral(", nome do cliente não pode ficar em branco !!!"), IncluirCliente);
    return false;
  }
  bool registrado = false;
  try {
    TAtividadesDados d = dados();
    if (ClienteObrigatorio) {
      const OrigemCliente origem = d.ProcurarCliente(cliente);
      if (origem == OrigemCliente::Nenhuma) {
        recusarInclusao(QStringLiteral(", esse nome [") + cliente +
                            QStringLiteral("] não foi encontrado em cliente, cliente potencial, fornecedor e revenda, "
                                           "você pode definir na configuração global rede se deve ser obrigatório "
                                           "preencher esse campo exclusivamente com  clientes cadastrados !!!"),
                        IncluirCliente);
        return false;
      }
      registrado = origem == OrigemCliente::Cliente;
    }
    if (const std::optional<TClienteAtividade> c = d.Cliente(cliente)) {
      IncluirContato->setText(c->Apelido + QLatin1Char('-') + c->FoneComercial);
      const QString historico = c->Historico.trimmed();
      if (!historico.isEmpty()) {
        if (MostrarMensagem(apelido() + QStringLiteral(", ") + historico +
                                QStringLiteral(", Tecle em (SIM) para estar Ciente !!!"),
                            QStringLiteral("Aviso Importante, Responda !!!"), QStringLiteral("?"), 0,
                            CorMensagem::Amarelo) != QLatin1String("SIM")) {
          TFormProceda::FocaControle(IncluirCliente);
          return false;
        }
        p.RegistraLog(QStringLiteral("Aviso"), historico);
      }
    }
    if (d.TemAtividadeAberta(cliente) &&
        MostrarMensagem(apelido() + QStringLiteral(", já existe atendimento aberta para este cliente gostaria de "
                                                   "criar mesmo assim ?"),
                        kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM")) {
      IncluirCliente->clear();
      TFormProceda::FocaControle(IncluirCliente);
      return false;
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (SoftwareHouse && registrado) {
    QString situacao;
    if (!VerificarContratoCliente(cliente, situacao)) {
      PnIncluir->hide();
      TFormProceda::FocaControle(TreeAtividade);
      return false;
    }
    IncluirSituacao->appendPlainText(situacao);
    QString aviso;
    try {
      aviso = DebitoDoCliente(p.VarnelRede, cliente);
    } catch (const ErroBanco& e) {
      p.RegistrarEvento(QStringLiteral("Checa Debito"), cliente + QStringLiteral("\r\n") + e.Mensagem);
    }
    if (!aviso.isEmpty()) {
      IncluirSituacao->appendPlainText(aviso);
      MostrarMensagem(aviso, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
      p.RegistraLog(QStringLiteral("Aviso"), QStringLiteral("Cliente:") + cliente + QLatin1Char(' ') + aviso);
      if (!PedirLiberacao(QStringLiteral("Liberação Atendimento"), QStringLiteral("contratosoftwarever"),
                          QStringLiteral("Liberação de Atendimento com pagamento em aberto para o cliente:") + cliente +
                              QStringLiteral("()") + aviso,
                          true, 0, 0, QString())) {
        PnIncluir->hide();
        TFormProceda::FocaControle(TreeAtividade);
        return false;
      }
    }
  }
  return true;
}

void TTessaraOrganizerGestaoAtividade::IncluirResponsavelChange() {
  const QString escolhido = IncluirResponsavel->currentText();
  SetorResponsavel.clear();
  if (escolhido.isEmpty()) return;
  try {
    SetorResponsavel = dados().SetorDoUsuario(escolhido);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (!SetorResponsavel.isEmpty()) return;
  // Without a sector the user cannot be the responsible: the choice is undone.
  IncluirResponsavel->blockSignals(true);
  IncluirResponsavel->setCurrentIndex(-1);
  IncluirResponsavel->blockSignals(false);
  recusarInclusao(QStringLiteral(", o setor do responsável está vazio no arquivo de senhas e direitos do usuário, "
                                 "não será possível definir [") +
                      escolhido + QStringLiteral("] como Responsável !!!"),
                  IncluirResponsavel);
}

void TTessaraOrganizerGestaoAtividade::IncluirProblemaChange() {
  int dias = 0;
  try {
    dias = dados().PrazoDaAtividade(IncluirProblema->text().trimmed());
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  const QDateTime prazo = RO::PrazoDaAtividade(dias, agora());
  if (prazo.isValid()) {
    IncluirPrazo->setText(prazo.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    IncluirPrazo->setEnabled(false);
  } else if (!IncluirPrazo->isEnabled()) {
    // Only a deadline the activity name set is emptied.
    IncluirPrazo->setEnabled(true);
    IncluirPrazo->clear();
  }
}

void TTessaraOrganizerGestaoAtividade::MarcarTodosClick() {
  if (PgSeguidores->currentWidget() == SeguidoresNome) {
    for (int i = 0; i < SeguidoresNome->count(); ++i) {
      QListWidgetItem* item = SeguidoresNome->item(i);
      if (!RO::MesmoUsuario(item->text(), apelido())) item->setCheckState(Qt::Checked);
    }
  } else {
    for (int i = 0; i < SeguidoresSetor->count(); ++i) SeguidoresSetor->item(i)->setCheckState(Qt::Checked);
  }
}

void TTessaraOrganizerGestaoAtividade::DesmarcarTodosClick() {
  QListWidget* lista = qobject_cast<QListWidget*>(PgSeguidores->currentWidget());
  if (!lista) return;
  for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(Qt::Unchecked);
}

QString TTessaraOrganizerGestaoAtividade::SigaInclusaoClick() {
  TFormProceda& p = hub();
  RO::TCamposInclusao c;
  c.Contato = IncluirContato->text();
  c.Prioridade = IncluirPrioridade->currentText();
  c.Assunto = IncluirAssunto->text();
  c.Sistema = IncluirSistema->currentText();
  c.Versao = IncluirVersao->text();
  c.Atividade = IncluirProblema->text();
  c.Perfil = IncluirPerfil->text();
  c.Prazo = IncluirPrazo->text();
  c.Descricao = IncluirDescricao->toPlainText();
  c.Responsavel = IncluirResponsavel->currentText();
  const RO::TRecusa recusa = RO::ChecarInclusao(c, linhasInclusao());
  if (recusa.Campo != RO::CampoInclusao::Nenhum) {
    using C = RO::CampoInclusao;
    QWidget* campo = nullptr;
    switch (recusa.Campo) {
      case C::Contato: campo = IncluirContato; break;
      case C::Prioridade: campo = IncluirPrioridade; break;
      case C::Assunto: campo = IncluirAssunto; break;
      case C::Sistema: campo = IncluirSistema; break;
      case C::Versao: campo = IncluirVersao; break;
      case C::Atividade: campo = IncluirProblema; break;
      case C::Perfil: campo = IncluirPerfil; break;
      case C::Prazo: campo = IncluirPrazo; break;
      case C::Descricao: campo = IncluirDescricao; break;
      case C::Responsavel: campo = IncluirResponsavel; break;
      case C::Nenhum: break;
    }
    recusarInclusao(recusa.Mensagem, campo);
    return {};
  }
  PnIncluir->hide();

  TNovaAtividade n;
  n.SetorResponsavel = SetorResponsavel;
  n.Privado = IncluirPrivado->isChecked();
  n.Criador = apelido();
  n.Cliente = IncluirCliente->text();
  n.Contato = IncluirContato->text();
  n.Sistema = IncluirSistema->currentText();
  n.Assunto = IncluirAssunto->text();
  n.Perfil = IncluirPerfil->text();
  n.Versao = IncluirVersao->text();
  n.Prioridade = IncluirPrioridade->currentText();
  n.Responsavel = IncluirResponsavel->currentText();
  n.Atividade = IncluirProblema->text();
  n.Descricao = IncluirDescricao->toPlainText();
  n.Situacao = IncluirSituacao->toPlainText();
  n.Documento = IncluirDocumento->text();
  n.Observacao = IncluirObservacao->toPlainText();
  n.Agora = agora();
  n.Prazo = RO::LerPrazo(IncluirPrazo->text());
  n.Total = RotinasNumero::TextoParaValor(IncluirValor->text());
  n.ReplicarPrazo = p.OpcaoAtiva(QStringLiteral("tessarareplicarprazo"));
  QString numero;
  try {
    TAtividadesDados d = dados();
    n.SetorCriador = RotinasTexto::TextoOuPadrao(d.SetorDoUsuario(apelido()), p.EmpresaPadrao.Text);
    // Followers by sector: the active users of the sectors ticked.
    QStringList setores;
    for (int i = 0; i < SeguidoresSetor->count(); ++i)
      if (SeguidoresSetor->item(i)->checkState() == Qt::Checked) setores << SeguidoresSetor->item(i)->text();
    if (PgSeguidores->currentWidget() == SeguidoresSetor && !setores.isEmpty()) {
      const QStringList doSetor = d.ApelidosDosSetores(setores);
      for (int i = 0; i < SeguidoresNome->count(); ++i)
        SeguidoresNome->item(i)->setCheckState(doSetor.contains(SeguidoresNome->item(i)->text()) ? Qt::Checked
                                                                                                  : Qt::Unchecked);
    }
    PgSeguidores->setCurrentWidget(SeguidoresNome);
    for (int i = 0; i < SeguidoresNome->count(); ++i) {
      const QListWidgetItem* item = SeguidoresNome->item(i);
      if (item->checkState() == Qt::Checked && item->text() != n.Responsavel) n.Seguidores << item->text();
    }
    numero = GravarNovaAtividade(n, [&p] { return p.ProximoNumero(QString(), QStringLiteral("AT"), QStringLiteral("concluid")); });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar a atividade, nada foi gravado: ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("OK"));
    PnIncluir->show();
    return {};
  } catch (const EAbort&) {
    // The numbering told the user already.
    PnIncluir->show();
    return {};
  }
  PnIncluir->hide();
  TFormProceda::FocaControle(TreeAtividade);
  MontaTree();
  return numero;
}
