#include "shell/configuracao_global.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QPointer>
#include <QFrame>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "nfe/regras/nfe_checagens.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"
#include "shell/configuracao_paginas.h"
#include "shell/controle_texto.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shared/escrita_rede.h"
#include "verticals/dados/gravacao_registro.h"

std::function<void(TConfiguracaoGlobal&)> TConfiguracaoGlobal::RoteiroExibir;
std::function<QString(const QString&)> TConfiguracaoGlobal::RoteiroArquivo;

namespace {

constexpr int kAmareloClaro = 0x80FFFF;

std::vector<std::pair<QString, MontagemPagina>>& montagens() {
  static std::vector<std::pair<QString, MontagemPagina>> m;
  return m;
}

void registrarPaginasPadrao();

using AtalhosHub::apelido;

void atencao(const QString& texto, QWidget* foco = nullptr) {
  MostrarMensagem(apelido() + texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
  if (foco) TFormProceda::FocaControle(foco);
}

// A value as its column takes it: a number typed with the decimal comma
// as the server reads it.
QVariant valorColuna(const TCampo& campo) {
  if (campo.IsNull()) return QVariant();
  QString texto = campo.AsString();
  if (campo.Info() && campo.Info()->Numerico) {
    if (texto.contains(QLatin1Char(','))) texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    if (texto.isEmpty()) texto = QStringLiteral("0");
  }
  return texto;
}

// The row of a data set, its record number aside, as its columns take it.
std::vector<std::pair<QString, QVariant>> linhaDe(const TConsulta& dados) {
  std::vector<std::pair<QString, QVariant>> linha;
  for (int i = 0; i < dados.FieldCount(); ++i) {
    const TCampo campo = dados.Fields(i);
    if (campo.FieldName().compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0)
      linha.emplace_back(campo.FieldName(), valorColuna(campo));
  }
  return linha;
}

// The page list: a page's name typed reaches it at the user's own pace.
// Its letters join into a word while they still begin a page's name and
// came less than a pause apart (by the key events' own times, not by when
// the window got to them: a page is built as the search reaches it, which
// on a slow machine took longer than the keyboard's interval); Backspace
// takes the word's last letter back, and an arrow or any other key that
// types nothing ends the word, as does coming back to the list by Tab or the
// mouse. Keys without a time (sent by a routine) are
// timed by the clock.
class TListaDePaginas : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;

protected:
  void keyPressEvent(QKeyEvent* evento) override {
    m_tecla = evento->timestamp() ? quint64(evento->timestamp()) : quint64(m_relogio.elapsed());
    if (evento->key() == Qt::Key_Backspace && evento->modifiers() == Qt::NoModifier) {
      m_palavra.chop(1);
      m_anterior = m_tecla;
      evento->accept();
      return;
    }
    // Shift and the other modifiers alone are part of the letter coming.
    const int tecla = evento->key();
    const bool modificador = tecla == Qt::Key_Shift || tecla == Qt::Key_Control || tecla == Qt::Key_Alt ||
                             tecla == Qt::Key_Meta || tecla == Qt::Key_AltGr || tecla == Qt::Key_CapsLock;
    const bool digita = !evento->text().isEmpty() && evento->text().front().isPrint() &&
                        !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!digita && !modificador) m_palavra.clear();
    QTreeWidget::keyPressEvent(evento);
  }
  // Come back to by the user (not by a page built taking the focus a moment).
  void focusInEvent(QFocusEvent* evento) override {
    const Qt::FocusReason r = evento->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) m_palavra.clear();
    QTreeWidget::focusInEvent(evento);
  }
  void keyboardSearch(const QString& busca) override {
    if (busca.isEmpty()) return;
    const bool continua = !m_palavra.isEmpty() && m_tecla >= m_anterior && m_tecla - m_anterior <= kPausa;
    m_anterior = m_tecla;
    QStringList nos;
    for (int i = 0; i < topLevelItemCount(); ++i) nos << topLevelItem(i)->text(0);
    const int pagina = PaginaPelaLetra(nos, std::max(0, indexOfTopLevelItem(currentItem())), m_palavra, busca, continua);
    if (pagina < 0) return;
    setCurrentItem(topLevelItem(pagina));
    scrollToItem(topLevelItem(pagina));
  }

private:
  // The longest pause between two letters of one word, in milliseconds.
  static constexpr quint64 kPausa = 2000;
  quint64 m_tecla = 0, m_anterior = 0;
  QString m_palavra;
  QElapsedTimer m_relogio = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
};

}  // namespace

void RegistrarPaginaConfiguracao(const QString& no, MontagemPagina montar) {
  for (auto& m : montagens())
    if (m.first == no) {
      m.second = std::move(montar);
      return;
    }
  montagens().emplace_back(no, std::move(montar));
}

// ---------------------------------------------------------------------------
// Creation

TConfiguracaoGlobal::TConfiguracaoGlobal(QWidget* parent)
    : QDialog(parent),
      ConfigGeral(nullptr, QStringLiteral("configgeral")),
      ConfigGrL(nullptr, QStringLiteral("configgrl")),
      ConfigSped(nullptr, QStringLiteral("configsped")),
      ConfigIntegrax(nullptr, QStringLiteral("configintegrax")),
      ConfigOficina(nullptr, QStringLiteral("configoficina")),
      ConfigKelvar(nullptr, QStringLiteral("configkelvar")),
      ConfigMelvora(nullptr, QStringLiteral("configmelvora")),
      ConfigProducao(nullptr, QStringLiteral("configproducao")),
      ConfigTablet(nullptr, QStringLiteral("configtablet")),
      ConfigLumeNegro(nullptr, QStringLiteral("configlumenegro")),
      Contador(nullptr, QStringLiteral("contador")),
      IpSincronia(nullptr, QStringLiteral("ipsincronia")),
      ImpressaoTipo(nullptr, QStringLiteral("impressaotipo")),
      MigraTxt(nullptr, QStringLiteral("migratxt")) {
  setObjectName(QStringLiteral("TConfiguracaoGlobal"));
  setWindowTitle(QStringLiteral("Configuração Global"));
  if (FormProceda) FormProceda->CarregaPerfilPais();

  auto* principal = new QVBoxLayout(this);
  // Tool panel.
  auto* icones = new QWidget(this);
  icones->setObjectName(QStringLiteral("PnIcones"));
  auto* li = new QHBoxLayout(icones);
  li->setContentsMargins(4, 4, 4, 4);
  auto figura = [](const char* nome) {
    return FormProceda ? QIcon(FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + QLatin1String(nome)) : QIcon();
  };
  GravarConfig = new QPushButton(figura("gravar.bmp"), QStringLiteral("&Salvar"), icones);
  GravarConfig->setObjectName(QStringLiteral("GravarConfig"));
  GravarConfig->setToolTip(QStringLiteral("Gravar Configuração"));
  Del = new QPushButton(figura("del.bmp"), QStringLiteral("Del"), icones);
  Del->setObjectName(QStringLiteral("Del"));
  Saida = new QPushButton(figura("saida.bmp"), QStringLiteral("Esc"), icones);
  Saida->setObjectName(QStringLiteral("Saida"));
  EdBusca = new QLineEdit(icones);
  EdBusca->setObjectName(QStringLiteral("EdBusca"));
  EdBusca->setPlaceholderText(QStringLiteral("texto da configuração"));
  BtLocalizar = new QPushButton(figura("busca.bmp"), QStringLiteral("Localizar"), icones);
  BtLocalizar->setObjectName(QStringLiteral("BtLocalizar"));
  PnProgresso = new QWidget(icones);
  PnProgresso->setObjectName(QStringLiteral("PnProgresso"));
  auto* lp = new QHBoxLayout(PnProgresso);
  lp->setContentsMargins(0, 0, 0, 0);
  Progresso = new QProgressBar(PnProgresso);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  lp->addWidget(Progresso);
  PnProgresso->hide();
  auto* corLocal = new QLabel(QStringLiteral("Cor das variaveis micro local apenas"), icones);
  corLocal->setStyleSheet(QStringLiteral("color: #800000;"));
  auto* corRede = new QLabel(QStringLiteral("Cor das variaveis globais todos os micros da rede"), icones);
  corRede->setStyleSheet(QStringLiteral("color: #000080;"));
  for (QWidget* w : {static_cast<QWidget*>(GravarConfig), static_cast<QWidget*>(Del), static_cast<QWidget*>(Saida),
                     static_cast<QWidget*>(EdBusca), static_cast<QWidget*>(BtLocalizar), PnProgresso})
    li->addWidget(w);
  auto* legendas = new QVBoxLayout;
  legendas->addWidget(corLocal);
  legendas->addWidget(corRede);
  li->addLayout(legendas);
  li->addStretch(1);
  principal->addWidget(icones);
  // The bar's buttons are pressed by their keys (Alt+S, Esc) or the mouse and
  // leave the focus where it was: after Salvar the keys go on in the field,
  // and Shift+Tab from a page leads back to the page list.
  for (QPushButton* b : {GravarConfig, Del, Saida}) b->setFocusPolicy(Qt::NoFocus);
  connect(GravarConfig, &QPushButton::clicked, this, &TConfiguracaoGlobal::GravarConfigClick);
  connect(Saida, &QPushButton::clicked, this, &QWidget::close);
  connect(BtLocalizar, &QPushButton::clicked, this, &TConfiguracaoGlobal::BtLocalizarClick);
  // Enter in EdBusca searches too: see keyPressEvent.
  connect(Del, &QPushButton::clicked, this, &TConfiguracaoGlobal::DelClick);

  // Navigation tree and pages.
  auto* corpo = new QHBoxLayout;
  tree = new TListaDePaginas(this);
  tree->setObjectName(QStringLiteral("tree"));
  tree->setHeaderHidden(true);
  tree->setFixedWidth(230);
  for (const QString& no : NosConfiguracao()) new QTreeWidgetItem(tree, {no});
  connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* no, QTreeWidgetItem*) {
    if (!no) return;
    // Walking the pages with the arrows keeps the focus on the tree.
    const bool naArvore = tree->hasFocus();
    treeChange(no->text(0));
    if (naArvore) tree->setFocus();
  });
  auto* direita = new QVBoxLayout;
  TituloPagina = new QLabel(this);
  TituloPagina->setObjectName(QStringLiteral("TituloPagina"));
  PintarTitulo(TituloPagina, 3);
  PgConfig = new QStackedWidget(this);
  PgConfig->setObjectName(QStringLiteral("PgConfig"));
  ComboPagina = new QComboBox(this);
  ComboPagina->setObjectName(QStringLiteral("ComboPagina"));
  ComboPagina->hide();
  direita->addWidget(TituloPagina);
  direita->addWidget(PgConfig, 1);
  corpo->addWidget(tree);
  corpo->addLayout(direita, 1);
  principal->addLayout(corpo, 1);
  resize(980, 640);
  registrarPaginasPadrao();
  montarPaginas();
}

TConfiguracaoGlobal::~TConfiguracaoGlobal() {
  if (!m_fechado) FormClose();
}

void TConfiguracaoGlobal::montarPaginas() {
  for (const QString& no : NosConfiguracao()) {
    const QString nome = PaginaDoNo(no);
    if (m_paginas.contains(nome.toLower())) continue;
    // A page scrolls when its fields outgrow the window.
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(nome);
    rolagem->setProperty("Legenda", LegendaDaPagina(no));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    // The page's fields take the focus, never the scrolling frame around
    // them (a stop that shows nothing); it still follows the focused field.
    rolagem->setFocusPolicy(Qt::NoFocus);
    auto* pagina = new QWidget;
    pagina->setObjectName(nome + QStringLiteral("Corpo"));
    rolagem->setWidget(pagina);
    auto* formulario = new QFormLayout(pagina);
    formulario->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    formulario->setRowWrapPolicy(QFormLayout::WrapLongRows);
    PgConfig->addWidget(rolagem);
    m_paginas.insert(nome.toLower(), rolagem);
    ComboPagina->addItem(nome);
    for (const auto& m : montagens())
      if (m.first == no && m.second) m.second(*this, pagina, formulario);
  }
}

QWidget* TConfiguracaoGlobal::Pagina(const QString& nome) const { return m_paginas.value(nome.toLower(), nullptr); }

QString TConfiguracaoGlobal::PaginaAtiva() const {
  return PgConfig->currentWidget() ? PgConfig->currentWidget()->objectName() : QString();
}

void TConfiguracaoGlobal::MontaTela(QLabel* imagem) {
  m_imagemLogo = imagem;
  AbrirArquivos();
  if (QWidget* balanca = Pagina(QStringLiteral("PgImpressoraFiscal")))
    balanca->setProperty("PAF", FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF"));
  if (const QScreen* tela = QApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move((r.width() - width()) / 2, std::max(0, (r.height() - height()) / 2));
  }
  if (SenhaKelvar) SenhaKelvar->setText(Valor(ConfigGrL, QStringLiteral("kelvarsenha")));
  ComboPagina->setCurrentIndex(ComboPagina->findText(QStringLiteral("PgGeralRede"), Qt::MatchFixedString));
  ComboPaginaChange();
  tree->setFocus();
}

void TConfiguracaoGlobal::Executar() {
  auto* janela = new TConfiguracaoGlobal;
  janela->setAttribute(Qt::WA_DeleteOnClose);
  janela->MontaTela();
  if (RoteiroExibir) {
    QPointer<TConfiguracaoGlobal> guarda(janela);
    RoteiroExibir(*janela);
    if (guarda) guarda->close();
  } else {
    janela->exec();
  }
}

// ---------------------------------------------------------------------------
// Tables

TConexao* TConfiguracaoGlobal::conexaoDe(const TConsulta& dados) const {
  if (!FormProceda) return nullptr;
  return &dados == &ConfigGrL ? &FormProceda->VarnelLocal : &FormProceda->VarnelRede;
}

QString TConfiguracaoGlobal::Valor(const TConsulta& dados, const QString& coluna) {
  if (!dados.Active() || dados.Eof()) return QString();
  const auto c = dados.FindField(coluna);
  return c ? c->AsString() : QString();
}

void TConfiguracaoGlobal::abrirTabela(TConsulta& dados, bool local) {
  if (!FormProceda) return;
  TConexao* c = conexaoDe(dados);
  if (!FormProceda->AbreQuery(dados, c, QStringLiteral("select * from ") + dados.Name + QStringLiteral(" limit 0,1"), true))
    return;
  m_editando.remove(dados.Name);
  // The option text is edited by its tree and stored at once; the data set
  // leaves it out, so that saving the page never writes back a stale copy
  // (nor logs the whole text with every save).
  QStringList colunas = dados.FieldNames();
  const int antes = int(colunas.size());
  colunas.removeIf([](const QString& c) {
    return c.compare(QLatin1String("configuracao"), Qt::CaseInsensitive) == 0 ||
           c.compare(QLatin1String("configuracaolocal"), Qt::CaseInsensitive) == 0;
  });
  if (colunas.size() != antes &&
      !FormProceda->AbreQuery(dados, c,
                              QStringLiteral("select ") + colunas.join(QLatin1Char(',')) + QStringLiteral(" from ") +
                                  dados.Name + QStringLiteral(" limit 0,1"),
                              true))
    return;
  if (dados.Eof()) return;
  m_lidos[dados.Name] = linhaDe(dados);
  // Every configuration table keeps one row.
  const QString apagar = QStringLiteral("delete from ") + dados.Name + QStringLiteral(" where recno<>") +
                         TextoSql(Valor(dados, QStringLiteral("recno")));
  if (local)
    ExecutaSqlLocal(apagar, true);
  else
    FormProceda->ExecutaSqlSemReplicar(apagar, &FormProceda->VarnelRede, true);
}

void TConfiguracaoGlobal::AbrirArquivos() {
  abrirTabela(ConfigGrL, true);
  for (TConsulta* t : {&ConfigGeral, &ConfigSped, &ConfigIntegrax, &ConfigMelvora, &ConfigProducao, &ConfigKelvar,
                       &ConfigLumeNegro, &ConfigOficina, &ConfigTablet})
    abrirTabela(*t, false);
  abrirTabela(Contador, false);
  carregarCampos();
}

void TConfiguracaoGlobal::carregarCampos() {
  for (const Ligacao& l : m_ligacoes) {
    if (!l.Controle) continue;
    const QString valor = Valor(*l.Dados, l.Coluna);
    QSignalBlocker bloqueio(l.Controle);
    if (auto* e = qobject_cast<QLineEdit*>(l.Controle.data())) {
      e->setText(valor);
    } else if (auto* c = qobject_cast<QComboBox*>(l.Controle.data())) {
      const int i = c->findText(valor, Qt::MatchFixedString);
      if (c->isEditable())
        c->setEditText(valor);
      else
        c->setCurrentIndex(i);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(l.Controle.data())) {
      if (m->toPlainText() != valor) m->setPlainText(valor);
    }
  }
}

bool TConfiguracaoGlobal::DefinirCampo(TConsulta& dados, const QString& coluna, const QString& texto,
                                       QWidget* controle) {
  if (!dados.Active() || dados.Eof()) return false;
  QString valor = texto;
  const QString c = coluna.toLower();
  if (&dados == &ConfigGrL) {
    QString erro;
    if (c == QLatin1String("duracaotelainatividade")) erro = ErroDuracaoInatividade(texto);
    if (c == QLatin1String("tipoprecoaplicar")) erro = ErroTipoPrecoAplicar(texto);
    if (c == QLatin1String("metodoaproximacao")) {
      erro = ErroMetodoAproximacao(texto);
      if (!erro.isEmpty()) {
        MostrarMensagem(apelido() + erro, QStringLiteral("Alerta"), QStringLiteral("ERRO"));
        return false;
      }
    }
    if (!erro.isEmpty()) {
      atencao(erro, controle);
      return false;
    }
    if (c == QLatin1String("backupprogramado")) valor = BackupProgramadoGravado(texto);
  }
  if (c.contains(QLatin1String("juros")) || c.contains(QLatin1String("desconto"))) valor = TaxaDigitada(texto);
  const auto campo = dados.FindField(coluna);
  if (!campo) return false;
  dados.SetValor(campo->FieldName(), valor);
  m_editando.insert(dados.Name);
  return true;
}

bool TConfiguracaoGlobal::antesDePostar(TConsulta& dados) {
  if (&dados == &ConfigGeral) {
    // The company's state registration goes into every fiscal file and
    // note: it must be the number of the company's state.
    const QString uf = Valor(dados, QStringLiteral("SiglaEstado"));
    const QString erro = RecusaInscricaoEstadual(Valor(dados, QStringLiteral("InscricaoEstadualEmpresa")), uf);
    if (!erro.isEmpty()) {
      const QString coluna = uf.trimmed().isEmpty() ? QStringLiteral("SiglaEstado") : QStringLiteral("InscricaoEstadualEmpresa");
      QWidget* controle = nullptr;
      for (const Ligacao& l : m_ligacoes)
        if (l.Dados == &dados && l.Controle && l.Coluna.compare(coluna, Qt::CaseInsensitive) == 0) controle = l.Controle;
      treeChange(QStringLiteral("Sped, Sintegra e DMS"));
      atencao(erro, controle);
      return false;
    }
    acertarEstadoEmpresa(dados);
    static const char* const kTitulos[][2] = {
        {"titulovenda", "Nota de Venda"},           {"titulocompra", "Nota de Compra"},
        {"tituloorcamento", "Orçamento"},           {"tituloentinterna", "Entrada Interna"},
        {"titulosaiinterna", "Saída Interna"},      {"titulopedido", "Pedido de Cliente"},
        {"titulodevcliente", "Devolução do Cliente"}, {"titulodevfornecedor", "Devolução pro Fornecedor"}};
    for (const auto& t : kTitulos)
      if (dados.FindField(QLatin1String(t[0])) && Valor(dados, QLatin1String(t[0])).isEmpty())
        dados.SetValor(dados.FindField(QLatin1String(t[0]))->FieldName(), QString::fromUtf8(t[1]));
  }
  if (&dados == &ConfigGrL) {
    if (const auto mesa = dados.FindField(QStringLiteral("mesapadrao")))
      dados.SetValor(mesa->FieldName(), MesaPadraoGravada(mesa->AsString()));
  }
  if (&dados == &ConfigIntegrax) {
    // The history defaults follow the buttons of the financial sub-pages.
    const struct {
      const BotoesHistorico* botoes;
      const char* coluna;
    } historicos[] = {{&HistoricoPagar, "historicodefaultp"},
                      {&HistoricoReceber, "historicodefaultr"},
                      {&HistoricoComissao, "historicodefaultc"}};
    for (const auto& h : historicos) {
      const auto campo = dados.FindField(QLatin1String(h.coluna));
      if (!campo) continue;
      const QString valor =
          HistoricoDosBotoes(h.botoes->Principal && h.botoes->Principal->isChecked(),
                             h.botoes->Secundario && h.botoes->Secundario->isChecked(), campo->AsString());
      if (valor != campo->AsString()) dados.SetValor(campo->FieldName(), valor);
    }
    const QString codigo = Valor(dados, QStringLiteral("cprnfeservicocodigoservico")).trimmed();
    if (!codigo.isEmpty() && FormProceda) {
      TConsulta produto(&FormProceda->VarnelRede);
      produto.SetSQL(QStringLiteral("select recno,tipoproduto,iss,codigoservico from estoque where codigo=:codigo"));
      produto.ParamByName(QStringLiteral("codigo")) = codigo;
      bool achado = false;
      QString servico, tipo;
      double iss = 0;
      try {
        produto.Open();
        achado = !produto.Eof();
        if (achado) {
          servico = produto.FieldByName(QStringLiteral("codigoservico")).AsString();
          tipo = produto.FieldByName(QStringLiteral("tipoproduto")).AsString();
          iss = produto.FieldByName(QStringLiteral("iss")).AsFloat();
        }
      } catch (const ErroBanco&) {
      }
      const QString erro = ErroCodigoServico(codigo, achado, servico, tipo, iss);
      if (!erro.isEmpty()) {
        treeChange(QStringLiteral("Nota Fiscal Eletrônica de Serviço"));
        atencao(erro);
        return false;
      }
    }
  }
  return true;
}

void TConfiguracaoGlobal::acertarEstadoEmpresa(TConsulta& dados) {
  // The company's state is kept twice: its code ("Sigla do Estado") on the
  // tax files' page and its name ("Estado da sua Empresa") on the global
  // variables' page, which the movement lines read for their ICMS. The one
  // typed now (or the only one filled) gives the other from the table of
  // states; a value the table lacks changes nothing.
  TConexao* c = conexaoDe(dados);
  if (!c) return;
  const QString sigla = Valor(dados, QStringLiteral("SiglaEstado")).trimmed().toUpper();
  const QString nome = Valor(dados, QStringLiteral("estadoempresa")).trimmed();
  QString siglaGravada, nomeGravado;
  try {
    TConsulta gravado(c);
    gravado.SetSQL(QStringLiteral("select siglaestado,estadoempresa from configgeral where recno=:recno"));
    gravado.ParamByName(QStringLiteral("recno")) = Valor(dados, QStringLiteral("recno"));
    gravado.Open();
    if (!gravado.Eof()) {
      siglaGravada = gravado.Fields(0).AsString().trimmed().toUpper();
      nomeGravado = gravado.Fields(1).AsString().trimmed();
    }
  } catch (const ErroBanco&) {
  }
  const auto doEstado = [c](const char* coluna, const char* chave, const QString& valor) {
    TConsulta q(c);
    q.SetSQL(QStringLiteral("select %1 from estado where %2=:valor limit 0,1").arg(QLatin1String(coluna), QLatin1String(chave)));
    q.ParamByName(QStringLiteral("valor")) = valor;
    try {
      q.Open();
      return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    } catch (const ErroBanco&) {
      return QString();
    }
  };
  const auto campoSigla = dados.FindField(QStringLiteral("SiglaEstado"));
  const auto campoNome = dados.FindField(QStringLiteral("estadoempresa"));
  if (!campoSigla || !campoNome) return;
  const bool siglaMudou = sigla != siglaGravada, nomeMudou = nome != nomeGravado;
  if (!sigla.isEmpty() && (nome.isEmpty() || (siglaMudou && !nomeMudou))) {
    const QString achado = doEstado("descricao", "codigo", sigla);
    if (!achado.isEmpty() && achado != nome) dados.SetValor(campoNome->FieldName(), achado);
  } else if (!nome.isEmpty() && (sigla.isEmpty() || (nomeMudou && !siglaMudou))) {
    const QString achado = doEstado("codigo", "descricao", nome).toUpper();
    if (!achado.isEmpty() && achado != sigla) dados.SetValor(campoSigla->FieldName(), achado);
  }
}

bool TConfiguracaoGlobal::Postar(TConsulta& dados) {
  if (!FormProceda || !dados.Active() || dados.Eof()) return false;
  return antesDePostar(dados) && gravarLinha(dados);
}

void TConfiguracaoGlobal::lidoComoEsta(const TConsulta& dados, const QString& coluna) {
  const auto campo = dados.FindField(coluna);
  if (!campo) return;
  for (auto& [nome, valor] : m_lidos[dados.Name])
    if (nome == campo->FieldName()) valor = valorColuna(*campo);
}

bool TConfiguracaoGlobal::gravarLinha(TConsulta& dados) {
  if (!FormProceda || !dados.Active() || dados.Eof()) return false;
  TConexao* c = conexaoDe(dados);
  const qint64 recno = Valor(dados, QStringLiteral("recno")).toLongLong();
  // Only what this window changed since it read the row is logged and
  // written, checked in the write against the stored row: another
  // station's change of another option stays, one of the same option is
  // told and nothing is written (the next save writes what was typed).
  auto campos = linhaDe(dados);
  auto& lidos = m_lidos[dados.Name];
  QStringList mudadas;
  for (const auto& [nome, valor] : campos) {
    const auto lido = std::find_if(lidos.begin(), lidos.end(), [&](const auto& l) { return l.first == nome; });
    if (lido == lidos.end() || lido->second != valor) mudadas << nome.toLower();
  }
  if (!mudadas.isEmpty()) {
    // The check first, so that only a change written is logged (and, with
    // replication on, before the log's own update for the other servers).
    const auto escrever = [&](EscritaRede& e) {
      ConferirRegistro(e, dados.Name, campos, recno, lidos);
      FormProceda->RegistrarAlteracao(dados, dados.Name, QString::number(recno), c, QString(), mudadas);
      GravarRegistro(e, dados.Name, campos, recno, &lidos);
    };
    try {
      if (c == &FormProceda->VarnelRede) {
        RepetirEscrita(escrever);
      } else {
        RepetirEscritaPropria([&] {
          EscritaRede e(*c);
          escrever(e);
          e.Confirmar();
        });
      }
    } catch (const ErroBanco& erro) {
      atencao(QStringLiteral(", ") + erro.Mensagem);
      return false;
    }
    lidos = std::move(campos);
  }
  m_editando.remove(dados.Name);
  return true;
}

// ---------------------------------------------------------------------------
// Navigation

void TConfiguracaoGlobal::treeChange(const QString& no) {
  const QString nome = PaginaDoNo(no);
  const int i = ComboPagina->findText(nome, Qt::MatchFixedString);
  if (i < 0) return;
  ComboPagina->setCurrentIndex(i);
  ComboPaginaChange();
}

void TConfiguracaoGlobal::ComboPaginaChange() {
  QWidget* pagina = Pagina(ComboPagina->currentText());
  if (!pagina) return;
  PgConfig->setCurrentWidget(pagina);
  TituloPagina->setText(pagina->property("Legenda").toString());
  PgConfigChange();
}

void TConfiguracaoGlobal::PgConfigChange() {
  const QString pagina = PaginaAtiva().toLower();
  // The tablet page shows its tables as stored, unless a page edited them:
  // what was typed on another page (the restaurant's times share the table)
  // waits for the Save button.
  if (pagina == QLatin1String("pgtablet")) {
    for (TConsulta* t : {&ConfigTablet, &ConfigMelvora})
      if (!EmEdicao(*t)) abrirTabela(*t, false);
    carregarCampos();
  }
  if (pagina == QLatin1String("pgmicrolocal")) MontaTreeLocal();
  if (pagina == QLatin1String("pggeralrede")) MontaTreeRede();
  prepararPagina(pagina);
}

void TConfiguracaoGlobal::BtLocalizarClick() {
  const QString busca = EdBusca->text().trimmed();
  if (busca.isEmpty()) return;
  QTreeWidget* arvore = TreeDirLocal;
  if (PaginaAtiva().compare(QLatin1String("PgMicroLocal"), Qt::CaseInsensitive) != 0) {
    treeChange(QStringLiteral("Geral Rede"));
    arvore = TreeDirRede;
  }
  if (!arvore) return;
  arvore->collapseAll();
  const QString procurado = TFormProceda::TextoMaiusculo(busca);
  bool achou = false;
  for (QTreeWidgetItemIterator it(arvore); *it; ++it)
    if (TFormProceda::TextoMaiusculo((*it)->text(0)).contains(procurado)) {
      arvore->setCurrentItem(*it);
      arvore->scrollToItem(*it);
      achou = true;
    }
  // The option found takes the keys: Enter on it switches it.
  if (achou) arvore->setFocus(Qt::OtherFocusReason);
  if (!achou)
    MostrarMensagem(apelido() + QStringLiteral(", não foi encontrado nenhuma configuração com o texto parecido com [") +
                        busca + QStringLiteral("] !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
}

// ---------------------------------------------------------------------------
// Saving

void TConfiguracaoGlobal::GravarConfigClick() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  const QString pagina = PaginaAtiva().toLower();
  if (pagina == QLatin1String("pgimpressaoextra")) {
    ImpressaoTipoPostar();
    return;
  }
  // The edit still being typed (Salvar pressed by its key leaves the focus
  // there) is taken before anything else: a counter is written at once, a
  // field goes into its table with the others.
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) {
    bool ligado = e->property("Contador").isValid();
    for (const Ligacao& l : m_ligacoes) ligado = ligado || l.Controle.data() == e;
    if (ligado) emit e->editingFinished();
  }
  // The scale driver reads its parameters from this file.
  if (Valor(ConfigGrL, QStringLiteral("balanca")) == QLatin1String(kBalancaParametros)) {
    QFile f(p.PastaPrograma() + QStringLiteral("/Sclpars0.sys"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      atencao(QStringLiteral(", não foi possível gravar o arquivo [") + f.fileName() + QStringLiteral("] !!!"));
      return;
    }
    f.write((LinhaParametrosBalanca(PortaBalanca) + QStringLiteral("\r\n")).toLatin1());
  }
  // A new automatic-login password is kept only in its stored form.
  if (SenhaKelvar && SenhaKelvar->text() != Valor(ConfigGrL, QStringLiteral("kelvarsenha"))) {
    SenhaKelvar->setText(TFormProceda::CodificaSenha(SenhaKelvar->text(), 20));
    DefinirCampo(ConfigGrL, QStringLiteral("kelvarsenha"), SenhaKelvar->text());
  }
  // The NF-e activities, changed on their page, go with their table's row.
  if (m_atividadesLidas && ListaAtividades) {
    QStringList atividades;
    for (int i = 0; i < ListaAtividades->count(); ++i) atividades << ListaAtividades->item(i)->text();
    if (atividades != *m_atividadesLidas)
      DefinirCampo(ConfigGeral, QStringLiteral("atividadenfeipibaseicms"), atividades.join(QStringLiteral("\r\n")));
  }
  // Every page's edits are written by this one save: the checks of all the
  // tables first, so that a refusal leaves every table as it was, then the
  // rows. A module table without its row (module never set up) has nothing
  // to write and stops nothing.
  std::vector<TConsulta*> tabelas;
  if (EmEdicao(ConfigGrL)) tabelas.push_back(&ConfigGrL);
  for (TConsulta* t : {&ConfigGeral, &ConfigSped, &ConfigIntegrax, &ConfigProducao, &ConfigKelvar, &ConfigLumeNegro,
                       &ConfigOficina, &ConfigMelvora, &ConfigTablet})
    if (t->Active() && !t->Eof()) tabelas.push_back(t);
  for (TConsulta* t : tabelas)
    if (!antesDePostar(*t)) return;
  for (TConsulta* t : tabelas)
    if (!gravarLinha(*t)) return;

  // Country: the profile and, on a change, the currency of the price tiers.
  if (NomePais) {
    const QString pais = NomePais->currentText();
    p.GravaPerfilPais(pais);
    if (pais != p.GlobalPais.Text) {
      const QString antiga = p.Moeda.Text, nova = MoedaDoPais(pais);
      const struct {
        const char* coluna;
        const char* sufixo;
      } precos[] = {{"nomeprecovenda", " Venda"},
                    {"nomeprecorevenda", " Revenda"},
                    {"nomeprecopromocao", " Promoção"},
                    {"nomeprecopromocaorevenda", " Promoção Revenda"}};
      for (const auto& pr : precos) {
        const QString nome = Valor(ConfigGeral, QLatin1String(pr.coluna));
        const QString novoNome = NomePrecoNoPais(nome, antiga, nova, QString::fromUtf8(pr.sufixo));
        if (novoNome != nome) DefinirCampo(ConfigGeral, QLatin1String(pr.coluna), novoNome);
      }
      if (!Postar(ConfigGeral)) return;
      p.CarregaPerfilPais();
    }
  }
  MostrarMensagem(QStringLiteral("Alterações Gravadas !!!"), QStringLiteral("Configuração"), QStringLiteral("OK"), 0,
                  CorMensagem::Verde);
  AbrirArquivos();
  // The activities shown are the ones stored now, what the next save
  // compares them with.
  if (pagina == QLatin1String("pgnotafiscaleletronica")) prepararPagina(pagina);
  if (pagina == QLatin1String("pggeralrede")) MontaTreeRede();
  if (pagina == QLatin1String("pgmicrolocal")) MontaTreeLocal();
  // The service-order header also lives as a picture file.
  if (pagina == QLatin1String("pgoficina")) gravarLogoVerso();
  // The page's work is saved: the keys go back to the page list, where the
  // next page is typed, not into the last field edited.
  tree->setFocus(Qt::OtherFocusReason);
}

void TConfiguracaoGlobal::DbMaquinaChange(const QString& maquina) {
  if (!FormProceda || maquina.isEmpty()) return;
  DefinirCampo(ConfigGrL, QStringLiteral("numerocaixa"), maquina);
  const QStringList& tabelas = TabelasMaquina();
  for (int i = 0; i < tabelas.size(); ++i) {
    FormProceda->Aviso(QStringLiteral("Não Interrompa - %1/49").arg(i, 2, 10, QLatin1Char('0')));
    // A table of a module this installation has not created yet has no
    // rows to stamp.
    if (!FormProceda->TabelaExiste(FormProceda->VarnelRede,
                                   QStringLiteral("select 1 from ") + tabelas[i] + QStringLiteral(" limit 0")))
      continue;
    ExecutaSqlSemReplicacao(QStringLiteral("update ") + tabelas[i] + QStringLiteral(" set maquina=") +
                                TextoSql(maquina) + QStringLiteral(" where maquina is null or maquina=''"),
                            &FormProceda->VarnelRede, true);
  }
  FormProceda->Aviso(QString());
}

// ---------------------------------------------------------------------------
// Option trees

void TConfiguracaoGlobal::montarArvore(QTreeWidget* arvore, ArvoreOpcoes& destino, TConsulta& dados,
                                       const QString& coluna, bool local) {
  if (!arvore || !FormProceda) return;
  TFormProceda& p = *FormProceda;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PnProgresso->show();
  arvore->clear();
  p.MemoApoio.clear();
  TConsulta q(conexaoDe(dados));
  if (p.AbreQuery(q, conexaoDe(dados),
                  QStringLiteral("select recno,") + coluna + QStringLiteral(" from ") + dados.Name +
                      QStringLiteral(" limit 0,1"),
                  true) &&
      !q.Eof()) {
    const QString apagar = QStringLiteral("delete from ") + dados.Name + QStringLiteral(" where recno<>") +
                           TextoSql(q.Fields(0).AsString());
    if (local)
      ExecutaSqlLocal(apagar, true);
    else
      p.ExecutaSqlSemReplicar(apagar, &p.VarnelRede, true);
    p.MemoApoio = LinhasDoTexto(q.Fields(1).AsString());
  }
  destino = MontarArvoreOpcoes(p.MemoApoio);
  Progresso->setMaximum(int(p.MemoApoio.size()));
  std::vector<QTreeWidgetItem*> itens;
  for (const NoOpcao& no : destino.Nos) {
    auto* item = no.Pai < 0 ? new QTreeWidgetItem(arvore) : new QTreeWidgetItem(itens[size_t(no.Pai)]);
    item->setText(0, no.Texto);
    item->setData(0, Qt::UserRole, no.Indice);
    if (no.Imagem > 0) item->setIcon(0, style()->standardIcon(no.Imagem == 2 ? QStyle::SP_DialogApplyButton
                                                                              : QStyle::SP_DialogCancelButton));
    item->setData(0, Qt::UserRole + 1, no.Imagem);
    itens.push_back(item);
  }
  // The keys work in the tree at once: its first node is the current one.
  if (arvore->topLevelItemCount() > 0) arvore->setCurrentItem(arvore->topLevelItem(0));
  Progresso->setValue(Progresso->maximum());
  PnProgresso->hide();
  QApplication::restoreOverrideCursor();
}

void TConfiguracaoGlobal::MontaTreeLocal() {
  montarArvore(TreeDirLocal, m_arvoreLocal, ConfigGrL, QStringLiteral("configuracaolocal"), true);
}

void TConfiguracaoGlobal::MontaTreeRede() {
  montarArvore(TreeDirRede, m_arvoreRede, ConfigGeral, QStringLiteral("configuracao"), false);
}

void TConfiguracaoGlobal::trocarOpcao(QTreeWidget*, ArvoreOpcoes& arvoreOpcoes, QTreeWidgetItem* no,
                                      const QString& tabela, const QString& coluna, bool local) {
  if (!no || !FormProceda) return;
  TFormProceda& p = *FormProceda;
  bool ligada = false;
  const QStringList novas = TrocarOpcao(arvoreOpcoes, p.MemoApoio, no->data(0, Qt::UserRole).toInt(), &ligada);
  if (novas.isEmpty()) return;
  const QString texto = novas.join(QStringLiteral("\r\n"));
  const QString sql = QStringLiteral("update ") + tabela + QStringLiteral(" set ") + coluna + QLatin1Char('=') +
                      TextoSql(texto);
  if (local)
    ExecutaSqlLocal(sql, true);
  else
    ExecutaSql(sql, &p.VarnelRede, true);
  const int imagem = ligada ? 2 : 1;
  no->setData(0, Qt::UserRole + 1, imagem);
  no->setIcon(0, style()->standardIcon(ligada ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton));
  arvoreOpcoes.Nos[size_t(no->data(0, Qt::UserRole).toInt())].Imagem = imagem;
  // The memo holds what was stored.
  const QString guardado = p.ValorSqlSeguro(QStringLiteral("select ") + coluna + QStringLiteral(" from ") + tabela +
                                                QStringLiteral(" limit 0,1"),
                                            local ? &p.VarnelLocal : &p.VarnelRede);
  p.MemoApoio = LinhasDoTexto(guardado);
  // The whole program follows the option at once: a module switched on or
  // off shows in the main menu while this window is still open.
  (local ? p.ListaConfigLocal : p.ListaConfigRede) = ChavesLigadas(guardado);
  if (MenuPrincipal && MenuPrincipal->MontaMenu) MenuPrincipal->MontaMenu();
}

void TConfiguracaoGlobal::TreeDirLocalDblClick(QTreeWidgetItem* no) {
  trocarOpcao(TreeDirLocal, m_arvoreLocal, no, QStringLiteral("configgrl"), QStringLiteral("configuracaolocal"), true);
}

void TConfiguracaoGlobal::TreeDirRedeDblClick(QTreeWidgetItem* no) {
  trocarOpcao(TreeDirRede, m_arvoreRede, no, QStringLiteral("configgeral"), QStringLiteral("configuracao"), false);
}

// ---------------------------------------------------------------------------
// Bound controls

QLineEdit* TConfiguracaoGlobal::CampoTexto(QFormLayout* formulario, TConsulta& dados, const QString& coluna,
                                           const QString& rotulo) {
  auto* e = new QLineEdit;
  e->setObjectName(QStringLiteral("Db") + coluna);
  e->installEventFilter(this);
  formulario->addRow(rotulo, e);
  m_ligacoes.push_back({&dados, coluna, e});
  connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, e, &dados, coluna] {
    if (Valor(dados, coluna) == e->text()) return;
    if (!DefinirCampo(dados, coluna, e->text(), e)) e->setText(Valor(dados, coluna));
  });
  return e;
}

QComboBox* TConfiguracaoGlobal::CampoLista(QFormLayout* formulario, TConsulta& dados, const QString& coluna,
                                           const QString& rotulo, const QStringList& escolhas) {
  auto* c = new QComboBox;
  c->setObjectName(QStringLiteral("Db") + coluna);
  c->addItems(escolhas);
  c->installEventFilter(this);
  formulario->addRow(rotulo, c);
  m_ligacoes.push_back({&dados, coluna, c});
  connect(c, &QComboBox::currentTextChanged, this, [this, &dados, coluna](const QString& texto) {
    if (Valor(dados, coluna) != texto) DefinirCampo(dados, coluna, texto);
  });
  return c;
}

QLineEdit* TConfiguracaoGlobal::CampoPesquisa(QFormLayout* formulario, TConsulta& dados, const QString& coluna,
                                              const QString& rotulo, const QString& tabela,
                                              const QString& colunaTabela, const QString& condicao) {
  QLineEdit* e = CampoTexto(formulario, dados, coluna, rotulo);
  e->setProperty("Pesquisa", true);
  e->setProperty("TabelaPesquisa", tabela);
  e->setProperty("ColunaPesquisa", colunaTabela);
  e->setProperty("CondicaoPesquisa", condicao);
  return e;
}

bool TConfiguracaoGlobal::SaidaDbEdit(QLineEdit* edit) {
  const ConsultaDaDica dica = LerDica(edit->toolTip());
  const QString valor = edit->text().trimmed();
  if (!dica.Valida() || valor.isEmpty() || !FormProceda) return true;
  TConsulta q(&FormProceda->ConexaoDaTabela(dica.Tabela, FormProceda->VarnelRede));
  QString sql = QStringLiteral("select count(*) from ") + dica.Tabela + QStringLiteral(" where ") + dica.Coluna +
                QStringLiteral("=:valor");
  if (!dica.Condicao.isEmpty()) sql += QStringLiteral(" and (") + dica.Condicao + QLatin1Char(')');
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("valor")) = valor;
  try {
    q.Open();
    if (!q.Eof() && q.Fields(0).AsInteger() > 0) return true;
  } catch (const ErroBanco&) {
    return true;  // a lookup that cannot be read refuses nothing
  }
  MostrarMensagem(apelido() + QStringLiteral(", Conteúdo Inexistente [") + valor + QStringLiteral("] !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
  return false;
}

// ---------------------------------------------------------------------------
// Keys, colours and closing

bool TConfiguracaoGlobal::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  // Ctrl+Tab on a field of a page's tabs turns them, a list included
  // (which would take the key for its search).
  if (w && evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    for (QWidget* acima = w->parentWidget(); acima && acima != this; acima = acima->parentWidget())
      if (auto* abas = qobject_cast<QTabWidget*>(acima)) {
        if (TrocarAbaPelasTeclas(abas, w, k->key(), k->modifiers())) return true;
        break;
      }
  }
  if (w && evento->type() == QEvent::FocusIn) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, CorDoValor(kAmareloClaro));
    w->setPalette(p);
    // A lookup edit drops its list under it when the user comes to it (not
    // when its window is only activated again, as when the list closes).
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
    if (w->property("Pesquisa").toBool() && FormProceda && razao != Qt::ActiveWindowFocusReason &&
        razao != Qt::PopupFocusReason) {
      auto* e = qobject_cast<QLineEdit*>(w);
      ArgumentosPesquisaCombo a;
      a.Tabela = w->property("TabelaPesquisa").toString();
      a.Banco = FormProceda->BancoDaTabela(a.Tabela, QStringLiteral("VarnelRede"));
      a.Coluna = w->property("ColunaPesquisa").toString();
      a.Condicao = w->property("CondicaoPesquisa").toString();
      const QPoint canto = w->mapToGlobal(QPoint(0, w->height()));
      a.Esquerda = canto.x();
      a.Topo = canto.y();
      a.Largura = std::max(w->width(), 200);
      a.Altura = 220;
      a.ControleDestino = e;
      a.SoDaLista = true;
      a.ProximoControle = w->nextInFocusChain();
      FormProceda->PesquisaCombo(a);
    }
  } else if (w && evento->type() == QEvent::FocusOut) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
    if (auto* e = qobject_cast<QLineEdit*>(w)) SaidaDbEdit(e);
  } else if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseMove) {
    ReiniciarTempoFilme();
    // Delete on the backup time clears the schedule at once.
    if (w && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete &&
        w->objectName().compare(QLatin1String("DbBackupProgramado"), Qt::CaseInsensitive) == 0) {
      if (const auto campo = ConfigGrL.FindField(QStringLiteral("BackupProgramado"))) {
        ConfigGrL.SetValor(campo->FieldName(), QVariant());
        m_editando.insert(ConfigGrL.Name);
        Postar(ConfigGrL);
      }
      carregarCampos();
      if (NomePais) TFormProceda::FocaControle(NomePais);
      return true;
    }
  } else if (w && evento->type() == QEvent::MouseButtonDblClick &&
             (w == Botao[0] || w->property("EscolheExecutavel").toBool())) {
    // The first shortcut button: a double click clears its picture, or picks
    // its program.
    if (w == Botao[0])
      LimparBotar();
    else
      EscolheExecutavel();
    return true;
  } else if (w && evento->type() == QEvent::MouseButtonPress &&
             static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton && FormProceda) {
    FormProceda->ChamaAjuda(w->objectName());
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TConfiguracaoGlobal::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Delete)
    for (const Ligacao& l : m_ligacoes)
      if (l.Controle && l.Controle == focusWidget() && qobject_cast<QComboBox*>(l.Controle.data())) {
        // Delete on a combo empties its column.
        DefinirCampo(*l.Dados, l.Coluna, QString());
        carregarCampos();
        return;
      }
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    // Enter in the search box searches (the option found takes the keys
    // there, and is not passed by); anywhere else it goes to the next field.
    if (focusWidget() == EdBusca)
      BtLocalizarClick();
    else
      focusNextChild();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void TConfiguracaoGlobal::closeEvent(QCloseEvent* evento) {
  if (!m_fechado) FormClose();
  QDialog::closeEvent(evento);
}

void TConfiguracaoGlobal::changeEvent(QEvent* evento) {
  QDialog::changeEvent(evento);
  if (evento->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && !m_fechado)
    // Decided once the new window is active.
    QTimer::singleShot(0, this, &TConfiguracaoGlobal::FormDeactivate);
}

void TConfiguracaoGlobal::FormDeactivate() {
  if (m_fechado || !isVisible() || isActiveWindow()) return;
  QWidget* ativa = QApplication::activeWindow();
  if (!ativa || ativa == this) return;
  // The window's own helpers: dialogs, the drop-down list, the help.
  const Qt::WindowType tipo = ativa->windowType();
  if (qobject_cast<QDialog*>(ativa) || tipo == Qt::Dialog || tipo == Qt::Popup || tipo == Qt::Tool ||
      tipo == Qt::ToolTip || ativa->objectName() == QLatin1String("HelpVarnel"))
    return;
  for (QWidget* w = ativa->parentWidget(); w; w = w->parentWidget())
    if (w == this) return;
  close();
}

void TConfiguracaoGlobal::FormClose() {
  m_fechado = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  fecharLeitor();
  if (FormProceda) {
    TFormProceda& p = *FormProceda;
    const QString logo = Valor(ConfigGeral, QStringLiteral("logomarca"));
    if (!logo.isEmpty()) {
      QPixmap figura;
      figura.loadFromData(ConfigGeral.FieldByName(QStringLiteral("logomarca")).AsBytes());
      p.LogoEmpresa = figura;
      if (m_imagemLogo) m_imagemLogo->setPixmap(figura);
    } else {
      if (m_imagemLogo) m_imagemLogo->setPixmap(p.LogoSql);
      QPixmap padrao(p.PastaPrograma() + QStringLiteral("/bmp/lg.bmp"));
      if (!padrao.isNull()) p.LogoEmpresa = padrao;
    }
  }
  for (TConsulta* t : {&ConfigGeral, &ConfigGrL, &ConfigSped, &ConfigIntegrax, &ConfigOficina, &ConfigKelvar,
                       &ConfigMelvora, &ConfigProducao, &ConfigTablet, &ConfigLumeNegro, &Contador, &IpSincronia,
                       &ImpressaoTipo, &MigraTxt})
    t->Close();
  // The whole program takes the stored configuration from here on.
  if (GenericoDb) GenericoDb->SetConfiguracaoGlobal();
  QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// The pages these windows own; the other pages are registered by their own
// code.

namespace {

void registrarPaginasPadrao() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  RegistrarPaginasCatalogo();
}

}  // namespace

void RegistrarConfiguracaoGlobal() {
  Modulos().Definir(QStringLiteral("TConfiguracaoGlobal.MontaTela"), [](const QStringList&) {
    TConfiguracaoGlobal::Executar();
    return true;
  });
}
