#include "shell/cadastro_log.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QPointer<TCadastroLog> CadastroLog;

namespace {

struct ColunaLog {
  const char* Campo;
  const char* Titulo;
};
const ColunaLog kColunas[] = {
    {"sistema", "Sistema"}, {"data", "Data"}, {"operacao", "Operação"}, {"usuario", "Usuário"}, {"empresa", "Empresa"}};

// The operations always offered, before those found in the month's table.
const char* const kOperacoes[] = {
    "Agenda Visita Exclusão", "Altera Data", "Altera Valor", "Alteração", "Alteração Arquivo", "Arquivamento",
    "Ativamento", "Aviso", "Backup", "Backup Programado", "Baixa Multipla", "Baixa Pagamento", "Capturar HD",
    "Capturar Internet", "Capturar Preço", "Cheque Multiplo", "Cheque Simples", "Comando Sql", "Config", "Contagem",
    "Conversão", "Data Antiga", "Desconto Liberação", "Desfragmentação", "Direitos", "Distribuir", "Doc",
    "Duplicação Autorizada", "Email", "Email Inexistente", "Entrada Automática", "Erro", "Excluir Ítem", "Exclusão",
    "Exclusão Caixa", "Exclusão de Movimento", "Exclusão Devolução", "Expedição", "Filial Receber", "Fiscal",
    "Fragmento", "Fundos Perdidos Ativado", "Fundos Perdidos Envio", "Melvora", "Graficos", "Impressora",
    "Inatividade", "Inclusão", "Inclusão a Pagar", "Inclusão a Receber", "Inclusão Com Pagar", "Inclusão Com Pagas",
    "Inclusão de Clientes", "Inclusão Pagas", "Indexa Sql", "Informativo Ignorado", "Informativo Recebido",
    "Liberação Atendimento", "Liberação Forma Pagamento", "Liberação Remota", "Marcação Dentista Diferente",
    "Matriz Enviar", "Matriz Receber", "Memória Fiscal", "Númeração de Envelope", "Númeração de Nota Fiscal",
    "Ponto Ocorrência", "Preço Abaixo do Mínimo", "Produto Desativado", "Projeçao de Multa", "Prorrogação",
    "Prorrogação Impressão", "Reimpressão de Nota Fiscal", "Reimpressão de Produto", "Restauração", "Retroativo",
    "Saída", "Senha", "Senha Alterar", "Senha Email", "Senha Errada", "System Comando", "System Open",
    "TEF Confirmação", "Tempo Relatório"};

QDate hoje() {
  const QDate d = FormProceda ? QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")) : QDate();
  return d.isValid() ? d : QDate::currentDate();
}

// A masked date-time field: invalid when it starts blank; nullopt when it
// cannot be read.
std::optional<QDateTime> lerDataHora(const QLineEdit* e) {
  const QString t = e->text();
  if (t.isEmpty() || t.at(0) == QLatin1Char(' ')) return QDateTime();
  const QDateTime d = QDateTime::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm"));
  if (!d.isValid()) return std::nullopt;
  return d;
}

}  // namespace

TCadastroLog::TCadastroLog(QWidget* parent) : QWidget(parent, Qt::Window), m_lista(nullptr, QStringLiteral("Log")) {
  setObjectName(QStringLiteral("TCadastroLog"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Log de Atividades"));
  auto* layout = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  auto botao = [&](const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(b);
    return b;
  };
  Busca = botao("Busca", QStringLiteral("&Busca"), QStringLiteral("Localizar Evento"));
  Preview = botao("Preview", QStringLiteral("&Preview"), QStringLiteral("Preview de Impressão"));
  Total = botao("Total", QStringLiteral("&Total"), QStringLiteral("Calculadora"));
  Filtro = botao("Filtro", QStringLiteral("&Filtro"), QStringLiteral("Selecionar Lançamentos"));
  Saida = botao("Saida", QStringLiteral("Esc"), QStringLiteral("Saída "));
  barra->addStretch();
  layout->addLayout(barra);
  connect(Preview, &QPushButton::clicked, this, &TCadastroLog::ImprimirClick);
  connect(Total, &QPushButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("N"));
  });
  connect(Filtro, &QPushButton::clicked, this, &TCadastroLog::FiltroClick);
  connect(Saida, &QPushButton::clicked, this, &QWidget::close);

  DbgLog = new QTableWidget(0, int(std::size(kColunas)), this);
  DbgLog->setObjectName(QStringLiteral("DbgLog"));
  QStringList titulos;
  for (const ColunaLog& c : kColunas) titulos << QString::fromUtf8(c.Titulo);
  DbgLog->setHorizontalHeaderLabels(titulos);
  DbgLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgLog->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgLog->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgLog->verticalHeader()->hide();
  DbgLog->setAlternatingRowColors(true);
  DbgLog->setStyleSheet(QStringLiteral("QTableWidget { alternate-background-color: #DFEFFF; }"
                                       "QTableWidget::item:selected { background: yellow; color: black; }"));
  DbgLog->setColumnWidth(0, 110);
  DbgLog->setColumnWidth(1, 130);
  DbgLog->setColumnWidth(2, 170);
  DbgLog->setColumnWidth(3, 120);
  DbgLog->setColumnWidth(4, 110);
  connect(DbgLog->horizontalHeader(), &QHeaderView::sectionClicked, this, &TCadastroLog::TituloClick);
  connect(DbgLog, &QTableWidget::currentCellChanged, this, [this] { mostrarDetalhe(); });
  layout->addWidget(DbgLog, 3);
  layout->addWidget(new QLabel(QStringLiteral("Descrição Detalhada da Atividade"), this));
  Detalhe = new QPlainTextEdit(this);
  Detalhe->setObjectName(QStringLiteral("Detalhe"));
  Detalhe->setReadOnly(true);
  layout->addWidget(Detalhe, 1);
  auto* status = new QHBoxLayout;
  Maiusculas = new QLabel(this);
  Numerico = new QLabel(this);
  status->addWidget(Maiusculas);
  status->addWidget(Numerico);
  status->addStretch();
  layout->addLayout(status);

  // The filter panel, over the list.
  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  PnFiltro->setFrameShape(QFrame::Panel);
  PnFiltro->setAutoFillBackground(true);
  auto* form = new QFormLayout(PnFiltro);
  form->addRow(new QLabel(QStringLiteral("<b>Filtrar Log</b>"), PnFiltro));
  CbOperacao = new QComboBox(PnFiltro);
  CbOperacao->setObjectName(QStringLiteral("CbOperacao"));
  CbOperacao->setEditable(true);
  form->addRow(QStringLiteral("Operação"), CbOperacao);
  EdUsuario = new QLineEdit(PnFiltro);
  EdUsuario->setObjectName(QStringLiteral("EdUsuario"));
  form->addRow(QStringLiteral("Usuário"), EdUsuario);
  EdEmpresa = new QLineEdit(PnFiltro);
  EdEmpresa->setObjectName(QStringLiteral("EdEmpresa"));
  LbEmpresa = new QLabel(QStringLiteral("Empresa"), PnFiltro);
  form->addRow(LbEmpresa, EdEmpresa);
  EdTexto = new QLineEdit(PnFiltro);
  EdTexto->setObjectName(QStringLiteral("EdTexto"));
  form->addRow(QStringLiteral("Texto"), EdTexto);
  CbSistema = new QComboBox(PnFiltro);
  CbSistema->setObjectName(QStringLiteral("CbSistema"));
  CbSistema->setEditable(true);
  CbSistema->addItems({QString(), QStringLiteral("Integrax"), QStringLiteral("Frente de Caixa")});
  form->addRow(QStringLiteral("Sistema"), CbSistema);
  EdInicio = new QLineEdit(PnFiltro);
  EdInicio->setObjectName(QStringLiteral("EdInicio"));
  EdInicio->setInputMask(QStringLiteral("99/99/9999 99:99;_"));
  form->addRow(QStringLiteral("Início"), EdInicio);
  EdFim = new QLineEdit(PnFiltro);
  EdFim->setObjectName(QStringLiteral("EdFim"));
  EdFim->setInputMask(QStringLiteral("99/99/9999 99:99;_"));
  form->addRow(QStringLiteral("Fim"), EdFim);
  auto* botoes = new QHBoxLayout;
  SigaFiltroLog = new QPushButton(QStringLiteral("&Filtrar"), PnFiltro);
  SigaFiltroLog->setToolTip(QStringLiteral("Executar"));
  SaidaFiltro = new QPushButton(QStringLiteral("Esc"), PnFiltro);
  SaidaFiltro->setToolTip(QStringLiteral("Saída"));
  CancelarFiltro = new QPushButton(QStringLiteral("Cancelar"), PnFiltro);
  CancelarFiltro->setToolTip(QStringLiteral("Cancelar Filtro"));
  botoes->addWidget(SigaFiltroLog);
  botoes->addWidget(SaidaFiltro);
  botoes->addWidget(CancelarFiltro);
  form->addRow(botoes);
  connect(SigaFiltroLog, &QPushButton::clicked, this, [this] { SigaFiltroLogClick(); });
  connect(SaidaFiltro, &QPushButton::clicked, this, [this] {
    PnFiltro->hide();
    DbgLog->setFocus();
  });
  connect(CancelarFiltro, &QPushButton::clicked, this, &TCadastroLog::CancelarFiltroClick);
  PnFiltro->hide();
  resize(720, 560);
}

TCadastroLog::~TCadastroLog() { m_privada.Disconnect(); }

QStringList TCadastroLog::camposGrade() const {
  QStringList c;
  for (const ColunaLog& k : kColunas) c << QString::fromLatin1(k.Campo);
  return c;
}

void TCadastroLog::EditarLog() {
  FormProceda->CopiarConexaoRede(m_privada);
  const bool multi = FormProceda->MultiEmpresa.Text == QLatin1String("S");
  DbgLog->setColumnHidden(4, !multi);
  EdEmpresa->setVisible(multi);
  LbEmpresa->setVisible(multi);
  m_ordem = QStringLiteral("data");
  m_destaque = 1;
  m_tabela = FormProceda->NomeTabelaTmp();
  setWindowTitle(QStringLiteral("Log de Atividades"));
  const QDate d = hoje();
  EdInicio->setText(d.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:01"));
  EdFim->setText(d.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59"));
  CbOperacao->clear();
  CbOperacao->addItem(QString());
  for (const char* op : kOperacoes) CbOperacao->addItem(QString::fromUtf8(op));
  try {
    TLogAtividades log(m_privada, m_tabela);
    for (const QString& op : log.Operacoes(TFormProceda::TabelaLogDoMes(d)))
      if (CbOperacao->findText(op) < 0) CbOperacao->addItem(op);
  } catch (const ErroBanco&) {
    // Without the month's operations the fixed list is offered.
  }
  pintarTitulos();
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  show();
}

void TCadastroLog::paintEvent(QPaintEvent* evento) {
  QWidget::paintEvent(evento);
  if (m_avisou) return;
  m_avisou = true;
  // Once per window: what to do first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        MostrarMensagem(QStringLiteral("Defina no Filtro o que deseja Ver !!!"), QStringLiteral("Atenção"),
                        QStringLiteral("OK"), 0, CorMensagem::Amarelo);
        FiltroClick();
      },
      Qt::QueuedConnection);
}

void TCadastroLog::FiltroClick() {
  PnFiltro->adjustSize();
  PnFiltro->move((width() - PnFiltro->width()) / 2, (height() - PnFiltro->height()) / 2);
  PnFiltro->show();
  PnFiltro->raise();
  CbOperacao->setFocus();
}

bool TCadastroLog::SigaFiltroLogClick() {
  FiltroLog f;
  f.Operacao = CbOperacao->currentText().trimmed();
  f.Usuario = EdUsuario->text().trimmed();
  f.Empresa = EdEmpresa->isVisible() || FormProceda->MultiEmpresa.Text == QLatin1String("S") ? EdEmpresa->text().trimmed()
                                                                                              : QString();
  f.Texto = EdTexto->text().trimmed();
  f.Sistema = CbSistema->currentText().trimmed();
  const auto inicio = lerDataHora(EdInicio);
  const auto fim = lerDataHora(EdFim);
  if (!inicio || !fim || !inicio->isValid() || !fim->isValid()) {
    // Without both dates there is no period to gather.
    MostrarMensagem(FormProceda->ApelidoUsuario.Text + QStringLiteral(", data inválida no Filtro !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  f.Inicio = *inicio;
  f.Fim = *fim;
  m_descricao = DescricaoFiltroLog(f);
  m_lidas = TabelasLogDoPeriodo(f.Inicio, f.Fim);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int linhas = 0;
  try {
    // Each run on a fresh private connection.
    m_lista.Close();
    m_privada.Disconnect();
    FormProceda->CopiarConexaoRede(m_privada);
    TLogAtividades log(m_privada, m_tabela);
    for (const QString& t : m_lidas) FormProceda->Aviso(QStringLiteral("Montando o Arquivo de Log [ ") + t +
                                                        QStringLiteral(" ]  Aguarde !!!"));
    linhas = log.Reunir(f);
    log.Abrir(m_lista, m_ordem);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    FormProceda->Aviso(QString());
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  FormProceda->Aviso(QString());
  QApplication::restoreOverrideCursor();
  preencherGrade();
  Filtro->setToolTip(QStringLiteral("Filtro Ativo"));
  setWindowTitle(QStringLiteral("%1 Evento(s)").arg(linhas));
  PnFiltro->hide();
  DbgLog->setFocus();
  return true;
}

void TCadastroLog::CancelarFiltroClick() {
  try {
    if (!m_privada.Connected()) FormProceda->CopiarConexaoRede(m_privada);
    TLogAtividades log(m_privada, m_tabela);
    log.Abrir(m_lista, m_ordem);
  } catch (const ErroBanco&) {
    // No filter ran yet: the list stays empty.
    m_lista.Close();
  }
  preencherGrade();
  setWindowTitle(QStringLiteral("%1 Evento(s)").arg(m_lista.Active() ? m_lista.RecordCount() : 0));
  PnFiltro->hide();
  Filtro->setToolTip(QStringLiteral("Selecionar Lançamentos"));
  m_descricao.clear();
}

void TCadastroLog::TituloClick(int coluna) {
  if (coluna < 0 || coluna >= int(std::size(kColunas))) return;
  m_ordem = QString::fromLatin1(kColunas[coluna].Campo);
  m_destaque = coluna;
  try {
    TLogAtividades log(m_privada, m_tabela);
    log.Abrir(m_lista, m_ordem, 500);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  preencherGrade();
}

void TCadastroLog::pintarTitulos() {
  for (int c = 0; c < DbgLog->columnCount(); ++c) {
    QTableWidgetItem* t = DbgLog->horizontalHeaderItem(c);
    if (!t) continue;
    t->setBackground(c == m_destaque ? QColor(Qt::green) : QColor(Qt::darkBlue));
    t->setForeground(QColor(Qt::white));
  }
}

void TCadastroLog::preencherGrade() {
  DbgLog->setRowCount(0);
  if (m_lista.Active()) {
    DbgLog->setRowCount(m_lista.RecordCount());
    int linha = 0;
    for (m_lista.First(); !m_lista.Eof(); m_lista.Next(), ++linha) {
      const bool erro = m_lista.FieldByName(QStringLiteral("usuario")).AsString() == QLatin1String("ERRO");
      for (int c = 0; c < int(std::size(kColunas)); ++c) {
        const QString campo = QString::fromLatin1(kColunas[c].Campo);
        QString texto = m_lista.FieldByName(campo).AsString();
        if (campo == QLatin1String("data"))
          texto = m_lista.FieldByName(campo).AsDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        auto* item = new QTableWidgetItem(texto);
        if (erro) {
          item->setBackground(QColor(0x80, 0, 0));
          item->setForeground(QColor(Qt::white));
        }
        DbgLog->setItem(linha, c, item);
      }
    }
    m_lista.First();
  }
  pintarTitulos();
  if (DbgLog->rowCount() > 0) DbgLog->setCurrentCell(0, 0);
  mostrarDetalhe();
}

void TCadastroLog::mostrarDetalhe() {
  const int linha = DbgLog->currentRow();
  if (!m_lista.Active() || linha < 0 || linha >= m_lista.RecordCount()) {
    Detalhe->clear();
    return;
  }
  m_lista.SetRecNo(linha + 1);
  Detalhe->setPlainText(m_lista.FieldByName(QStringLiteral("detalhe")).AsString());
  const bool erro = m_lista.FieldByName(QStringLiteral("usuario")).AsString() == QLatin1String("ERRO");
  Detalhe->setStyleSheet(erro ? QStringLiteral("QPlainTextEdit { background: red; color: white; }") : QString());
}

int TCadastroLog::Linhas() const { return DbgLog->rowCount(); }

QString TCadastroLog::Celula(int linha, const QString& campo) const {
  const int c = camposGrade().indexOf(campo.toLower());
  return c >= 0 && DbgLog->item(linha, c) ? DbgLog->item(linha, c)->text() : QString();
}

void TCadastroLog::ImprimirClick() {
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.Imagem->setPixmap(FormProceda->LogoEmpresa);
  g.TituloPrincipal->setText(QStringLiteral("Log de Atividades "));
  g.TituloSecundario->setText(FormProceda->NomeEmpresa.Text);
  g.TituloTerciario->setText(QLatin1Char('(') +
                             (m_descricao.isEmpty() ? QStringLiteral("Todo o Arquivo") : m_descricao) +
                             QLatin1Char(')'));
  g.DefinirColuna(1, QStringLiteral("Sistema"), 70, QStringLiteral("Sistema"));
  g.DefinirColuna(2, QStringLiteral("Data"), 60, QStringLiteral("Data"), Qt::AlignHCenter);
  g.DefinirColuna(3, QStringLiteral("Usuário"), 80, QStringLiteral("usuario"));
  g.DefinirColuna(4, QStringLiteral("Operação"), 80, QStringLiteral("operacao"));
  // The activity grows with its text, below the row.
  g.DbTexto->setToolTip(QStringLiteral("detalhe"));
  if (m_lista.Active()) m_lista.First();
  const TDadosDaLista dados(*g.PrGenerico01, m_lista);
  FocoAposImpressao = DbgLog;
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
  DbgLog->setFocus();
}

void TCadastroLog::keyPressEvent(QKeyEvent* evento) {
  if (FormProceda) FormProceda->KeyPress(evento->key());
  if (evento->key() == Qt::Key_Escape) {
    if (PnFiltro->isVisible()) {
      PnFiltro->hide();
      DbgLog->setFocus();
    } else {
      close();
    }
    return;
  }
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && PnFiltro->isVisible()) {
    if (EdFim->hasFocus())
      SigaFiltroLogClick();
    else
      focusNextChild();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TCadastroLog::closeEvent(QCloseEvent* evento) {
  m_lista.Close();
  m_privada.Disconnect();
  QWidget::closeEvent(evento);
}

bool EntradaEditarLog(const QStringList&) {
  if (!CadastroLog) CadastroLog = new TCadastroLog;
  CadastroLog->EditarLog();
  return true;
}
