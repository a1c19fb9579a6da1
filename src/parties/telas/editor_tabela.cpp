#include "parties/telas/editor_tabela.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "parties/telas/janela_cadastro.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

struct EditorConhecido {
  const char *nome, *tabela, *coluna;
};
// Editor names as the registers' captions call them.
const EditorConhecido kEditores[] = {
    {"atividad", "atividad", "atividade"},     {"civil", "civil", "descricao"},
    {"tipocli", "tipocli", "tipo"},            {"origemindicacao", "ciente", "descricao"},
    {"logradouro", "logradouro", "logradouro"}, {"indicacao", "indica", "indicacao"},
    {"cep", "cep", "cep"},                     {"bairro", "bairro", "bairro"},
    {"estado", "estado", "descricao"},         {"cidade", "cidade", "cidade"},
    {"pais", "pais", "pais"},                  {"planosaude", "convenio", "planosaude"},
    {"funcao", "funcao", "descricao"},         {"profissao", "profissao", "descricao"},
    {"emailpergunta", "emailpergunta", "pergunta"}, {"estoquepreco", "estoquepreco", "tabelacodigo"},
    {"setor", "setor", "descricao"},           {"vendedorgruposalario", "vendedorgruposalario", "grupo"},
};

// Server types of text columns (an empty text stays a text; other columns
// take null).
bool ColunaTexto(int tipo) { return tipo == 15 || tipo == 252 || tipo == 253 || tipo == 254; }

QString Apelido() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

}  // namespace

std::optional<TTabelaEditavel> TabelaDoEditor(const QString& nome) {
  for (const auto& e : kEditores)
    if (nome.compare(QLatin1String(e.nome), Qt::CaseInsensitive) == 0)
      return TTabelaEditavel{QLatin1String(e.tabela), QLatin1String(e.coluna)};
  return std::nullopt;
}

std::function<void(TEditorTabela&)> TEditorTabela::RoteiroExibir;

TEditorTabela::TEditorTabela(const TTabelaEditavel& tabela, const QString& titulo, QWidget* parent)
    : QDialog(parent), m_tabela(tabela) {
  setObjectName(QStringLiteral("TEditorTabela"));
  setWindowTitle(titulo);
  auto* raiz = new QVBoxLayout(this);
  Titulo = new QLabel(titulo, this);
  Titulo->setObjectName(QStringLiteral("Titulo"));
  Titulo->setAlignment(Qt::AlignCenter);
  Titulo->setStyleSheet(QStringLiteral("QLabel{background:#5C5C5C;color:white;font-weight:bold;padding:4px;}"));
  raiz->addWidget(Titulo);
  auto* barra = new QHBoxLayout;
  BtIncluir = BotaoBarra(this, barra, "BtIncluir", QStringLiteral("Incluir"), QStringLiteral("Incluir Novo"),
                         [this] { IncluirClick(); });
  BtGravar = BotaoBarra(this, barra, "BtGravar", QStringLiteral("&Salvar"), QStringLiteral("Salvar Registro"),
                        [this] { GravarClick(); });
  BtExcluir = BotaoBarra(this, barra, "BtExcluir", QStringLiteral("&Excluir"), QStringLiteral("Excluir Registro"),
                         [this] { ExcluirClick(); });
  BtEscolher = BotaoBarra(this, barra, "BtEscolher", QStringLiteral("Enter"), QStringLiteral("Escolher"),
                          [this] { EscolherClick(); });
  BtSaida = BotaoBarra(this, barra, "BtSaida", QStringLiteral("Esc"), QStringLiteral("Saída"), [this] { SaidaClick(); });
  barra->addStretch();
  raiz->addLayout(barra);
  Grade = new QTableWidget(this);
  Grade->setObjectName(QStringLiteral("Grade"));
  Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grade->setSelectionMode(QAbstractItemView::SingleSelection);
  Grade->setAlternatingRowColors(true);
  Grade->horizontalHeader()->setStretchLastSection(true);
  Grade->setStyleSheet(QStringLiteral("QTableWidget{alternate-background-color:#DFEEFF;}"
                                      "QHeaderView::section{background:#800000;color:white;}"));
  connect(Grade, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int linha) {
    if (!m_preenchendo && linha >= 0 && linha < int(m_alteradas.size())) m_alteradas[size_t(linha)] = true;
  });
  connect(Grade, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior) {
    // Leaving a changed row writes it, as the register lists do.
    if (m_preenchendo || anterior < 0 || anterior == linha || anterior >= int(m_alteradas.size()) ||
        !m_alteradas[size_t(anterior)])
      return;
    const int destino = linha;
    m_preenchendo = true;
    Grade->setCurrentCell(anterior, 0);
    m_preenchendo = false;
    if (GravarClick()) {
      m_preenchendo = true;
      Grade->setCurrentCell(std::min(destino, Grade->rowCount() - 1), 0);
      m_preenchendo = false;
    }
  });
  connect(Grade, &QTableWidget::cellDoubleClicked, this, [this] { EscolherClick(); });
  raiz->addWidget(Grade);
  resize(560, 420);
  carregar();
}

int TEditorTabela::Linhas() const { return Grade->rowCount(); }

int TEditorTabela::colunaDe(const QString& coluna) const {
  for (int i = 0; i < m_colunas.size(); ++i)
    if (m_colunas[i].compare(coluna, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

qint64 TEditorTabela::recnoDaLinha(int linha) const {
  const QTableWidgetItem* item = linha >= 0 ? Grade->item(linha, 0) : nullptr;
  return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void TEditorTabela::carregar(qint64 recnoAtual) {
  m_preenchendo = true;
  Grade->clear();
  m_colunas.clear();
  m_tipos.clear();
  TConsulta q;
  int atual = 0;
  if (FormProceda &&
      FormProceda->AbreQuery(q, &FormProceda->VarnelRede,
                             QStringLiteral("select * from ") + m_tabela.Tabela + QStringLiteral(" order by ") +
                                 m_tabela.Coluna,
                             true)) {
    int colunaRecno = -1;
    for (int c = 0; c < q.FieldCount(); ++c) {
      if (q.FieldInfo(c).Nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) {
        colunaRecno = c;
        continue;
      }
      m_colunas << q.FieldInfo(c).Nome.toLower();
      m_tipos.push_back(q.FieldInfo(c).Tipo);
    }
    Grade->setColumnCount(int(m_colunas.size()));
    Grade->setHorizontalHeaderLabels(m_colunas);
    Grade->setRowCount(q.RecordCount());
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha) {
      int i = 0;
      for (int c = 0; c < q.FieldCount(); ++c) {
        if (c == colunaRecno) continue;
        Grade->setItem(linha, i++, new QTableWidgetItem(q.Fields(c).AsString()));
      }
      const qint64 recno = colunaRecno >= 0 ? q.Fields(colunaRecno).AsInteger() : 0;
      if (Grade->item(linha, 0)) Grade->item(linha, 0)->setData(Qt::UserRole, recno);
      if (recno == recnoAtual && recnoAtual) atual = linha;
    }
  }
  m_alteradas.assign(size_t(Grade->rowCount()), false);
  if (Grade->rowCount() > 0) Grade->setCurrentCell(atual, 0);
  m_preenchendo = false;
}

void TEditorTabela::DefinirCelula(int linha, const QString& coluna, const QString& texto) {
  const int c = colunaDe(coluna);
  if (linha < 0 || linha >= Grade->rowCount() || c < 0) return;
  if (QTableWidgetItem* item = Grade->item(linha, c))
    item->setText(texto);
  else
    Grade->setItem(linha, c, new QTableWidgetItem(texto));
}

QString TEditorTabela::Celula(int linha, const QString& coluna) const {
  const int c = colunaDe(coluna);
  const QTableWidgetItem* item = c >= 0 ? Grade->item(linha, c) : nullptr;
  return item ? item->text() : QString();
}

void TEditorTabela::IncluirClick() {
  if (m_colunas.isEmpty()) return;
  m_preenchendo = true;
  const int linha = Grade->rowCount();
  Grade->insertRow(linha);
  for (int c = 0; c < m_colunas.size(); ++c) Grade->setItem(linha, c, new QTableWidgetItem);
  Grade->item(linha, 0)->setData(Qt::UserRole, qint64(0));
  m_alteradas.push_back(true);
  Grade->setCurrentCell(linha, std::max(0, colunaDe(m_tabela.Coluna)));
  m_preenchendo = false;
  Grade->setFocus();
}

bool TEditorTabela::GravarClick() {
  const int linha = Grade->currentRow();
  if (linha < 0 || linha >= int(m_alteradas.size()) || !m_alteradas[size_t(linha)]) return false;
  if (const int c = colunaDe(m_tabela.Coluna); c >= 0 && Celula(linha, m_tabela.Coluna).trimmed().isEmpty()) {
    MostrarMensagem(Apelido() + QStringLiteral(", o campo [") + m_tabela.Coluna +
                        QStringLiteral("] não pode ficar em branco !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    Grade->setCurrentCell(linha, c);
    return false;
  }
  const qint64 recno = recnoDaLinha(linha);
  QStringList partes;
  for (const QString& c : m_colunas)
    partes << (recno ? c + QStringLiteral("=:") + c : QStringLiteral(":") + c);
  TConsulta comando(FormProceda ? &FormProceda->VarnelRede : nullptr);
  comando.SetSQL(recno ? QStringLiteral("update ") + m_tabela.Tabela + QStringLiteral(" set ") +
                             partes.join(QLatin1Char(',')) + QStringLiteral(" where recno=:recno")
                       : QStringLiteral("insert into ") + m_tabela.Tabela + QStringLiteral(" (") +
                             m_colunas.join(QLatin1Char(',')) + QStringLiteral(") values (") +
                             partes.join(QLatin1Char(',')) + QLatin1Char(')'));
  for (int c = 0; c < m_colunas.size(); ++c) {
    const QString texto = Celula(linha, m_colunas[c]);
    comando.ParamByName(m_colunas[c]) = texto.isEmpty() && !ColunaTexto(m_tipos[size_t(c)]) ? QVariant() : QVariant(texto);
  }
  if (recno) comando.ParamByName(QStringLiteral("recno")) = recno;
  qint64 gravado = recno;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      escrita.Executar(comando, recno ? TCarimboFiscal::Registros(m_tabela.Tabela, {recno})
                                      : TCarimboFiscal::Inseridos(m_tabela.Tabela));
      if (!recno) gravado = qint64(escrita.UltimoId());
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(Apelido() + QStringLiteral(", não foi possível gravar: ") + e.Mensagem + QStringLiteral(" !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  carregar(gravado);
  return true;
}

void TEditorTabela::ExcluirClick() {
  const int linha = Grade->currentRow();
  if (linha < 0) return;
  const qint64 recno = recnoDaLinha(linha);
  if (PerguntaCadastro(Apelido() + QStringLiteral(", deseja excluir este registro ?")) != QLatin1String("SIM")) return;
  if (recno) {
    TConsulta comando(FormProceda ? &FormProceda->VarnelRede : nullptr);
    comando.SetSQL(QStringLiteral("delete from ") + m_tabela.Tabela + QStringLiteral(" where recno=:recno"));
    comando.ParamByName(QStringLiteral("recno")) = recno;
    try {
      RepetirEscrita([&](EscritaRede& escrita) {
        escrita.Executar(comando);
      });
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      return;
    }
  }
  carregar(recnoDaLinha(linha + 1 < Grade->rowCount() ? linha + 1 : linha - 1));
}

void TEditorTabela::EscolherClick() {
  const int linha = Grade->currentRow();
  if (linha < 0) return;
  if (linha < int(m_alteradas.size()) && m_alteradas[size_t(linha)]) {
    const QString valor = Celula(linha, m_tabela.Coluna);
    if (!GravarClick()) return;
    m_escolhido = valor;
  } else {
    m_escolhido = Celula(linha, m_tabela.Coluna);
  }
  accept();
}

void TEditorTabela::SaidaClick() {
  m_escolhido.clear();
  reject();
}

void TEditorTabela::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Escape: SaidaClick(); return;
    case Qt::Key_Insert: IncluirClick(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: EscolherClick(); return;
    default: QDialog::keyPressEvent(evento);
  }
}

QString TEditorTabela::Executar() {
  m_escolhido.clear();
  const QPointer<QWidget> anterior = QApplication::activeWindow();
  if (RoteiroExibir)
    RoteiroExibir(*this);
  else
    exec();
  // The keys go back to the window that opened the editor, also where no
  // window manager activates it again.
  DevolverTeclas(anterior, *this);
  return m_escolhido;
}

std::function<QString(const QString& nome, const QString& titulo)> EditorTabelaPorNome =
    [](const QString& nome, const QString& titulo) {
      const auto tabela = TabelaDoEditor(nome);
      if (!tabela) return QString();
      TEditorTabela editor(*tabela, titulo);
      return editor.Executar();
    };

namespace {

// A value picked in the editor goes into the control that asked for it.
void escreverEscolhido(QWidget* controle, const QString& escolhido) {
  if (escolhido.isEmpty()) return;
  if (auto* e = qobject_cast<QLineEdit*>(controle)) {
    e->setText(escolhido);
    e->setModified(true);
    emit e->editingFinished();
  } else if (auto* c = qobject_cast<QComboBox*>(controle)) {
    if (c->findText(escolhido) < 0) c->addItem(escolhido);
    c->setCurrentText(escolhido);
  }
}

}  // namespace

bool EntradaEditorTabela(const QString& nome) {
  if (!TabelaDoEditor(nome) || !EditorTabelaPorNome) return false;
  const QString titulo = TextoDaTabela().isEmpty() ? nome : TextoDaTabela();
  escreverEscolhido(ControleDaTabela(), EditorTabelaPorNome(nome, titulo));
  return true;
}

void RegistrarEditoresTabela(const std::function<void(const QString&, std::function<bool(const QStringList&)>)>& definir) {
  for (const auto& [nome, entrada] : EntradasDasTabelas())
    if (TabelaDoEditor(nome))
      definir(QStringLiteral("TTabelasAdmin.") + entrada, [nome = nome](const QStringList&) { return EntradaEditorTabela(nome); });
}

bool EditarTabelaDoCampo(const QString& nome, const QString& titulo, const QString& direito, QWidget* controle) {
  // Without the program's module entries (a register run on its own) the
  // plain editor answers the register-table entries.
  const auto rotaAnterior = Vizinhos().ChamarModulo;
  if (!rotaAnterior) {
    Vizinhos().ChamarModulo = [](const QString& entrada, const QStringList&) {
      for (const auto& [n, e] : EntradasDasTabelas())
        if (entrada == QStringLiteral("TTabelasAdmin.") + e) return EntradaEditorTabela(n);
      return false;
    };
  }
  bool aberto = true;
  try {
    EditarTabelaPorNome(nome, titulo, direito, controle, QString());
  } catch (const EAbort&) {
    aberto = false;
  }
  if (!rotaAnterior) Vizinhos().ChamarModulo = nullptr;
  return aberto;
}
