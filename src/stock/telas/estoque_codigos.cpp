/*
 * Builds and runs two modal windows over a product's extra codes. The serial window loads its rows
 * once and only displays them. The alternate-code window works on a list in memory whose positions
 * match the grid rows: typing in a cell changes the list, and the database changes only when a row
 * is saved or deleted. Each of these writes hands its statements to the network queue after it
 * succeeds. Database errors are logged, and those from saving or deleting are also shown to the
 * user.
 */
#include "stock/telas/estoque_codigos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shared/escrita_rede.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

QTableWidget* gradeCodigosProduto(QWidget* pai, const char* nome, const QStringList& titulos) {
  // The grid starts with no rows and takes its column count from the titles; the callers set the
  // row count when they fill it.
  auto* g = new QTableWidget(0, int(titulos.size()), pai);
  g->setObjectName(QLatin1String(nome));
  g->setHorizontalHeaderLabels(titulos);
  g->horizontalHeader()->setStretchLastSection(true);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  return g;
}

QPushButton* botaoCodigosProduto(QWidget* pai, QLayout* onde, const char* nome, const char* texto,
                                 const char* dica = "") {
  auto* b = new QPushButton(QString::fromUtf8(texto), pai);
  b->setObjectName(QLatin1String(nome));
  b->setToolTip(QString::fromUtf8(dica));
  onde->addWidget(b);
  return b;
}

}  // namespace

// ---------------------------------------------------------------------------
// Serial numbers

TEstoqueSerial::TEstoqueSerial(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TEstoqueSerial"));
  setWindowTitle(QStringLiteral("Estoque Serial"));
  auto* l = new QVBoxLayout(this);
  DbgSerie = gradeCodigosProduto(this, "DbgSerie", {QStringLiteral("Código de Barra"), QStringLiteral("Número Compra")});
  DbgSerie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->addWidget(DbgSerie);
  auto* baixo = new QHBoxLayout;
  PnDisplay = new QLabel(this);
  PnDisplay->setObjectName(QStringLiteral("PnDisplay"));
  baixo->addWidget(PnDisplay, 1);
  SaidaProdutosAssociados = botaoCodigosProduto(this, baixo, "SaidaProdutosAssociados", "Esc", "Saída");
  connect(SaidaProdutosAssociados, &QPushButton::clicked, this, &QDialog::reject);
  l->addLayout(baixo);
  resize(460, 360);
  LigarSocorro(this);
}

void TEstoqueSerial::Preencher(const QString& empresa, const QString& codigo) {
  // The list stays empty when the query fails, so the grid drops to no rows and the count to 0
  // instead of keeping another product's serials.
  std::vector<TSerieProduto> series;
  try {
    series = SeriesDoProduto(AtalhosHub::hub().VarnelRede, empresa, codigo);
  } catch (const ErroBanco& e) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Estoque Serial"), e.Mensagem);
  }
  DbgSerie->setRowCount(int(series.size()));
  for (int i = 0; i < int(series.size()); ++i) {
    // The grid owns the items and deletes the ones they replace, so the window can be filled
    // repeatedly.
    DbgSerie->setItem(i, 0, new QTableWidgetItem(series[size_t(i)].CodigoBarra));
    DbgSerie->setItem(i, 1, new QTableWidgetItem(series[size_t(i)].Numero));
  }
  PnDisplay->setText(QStringLiteral("Produtos associados = ") + QString::number(series.size()));
}

void TEstoqueSerial::Executar(const QString& empresa, const QString& codigo) {
  // Filling comes first because exec() returns only when the window is closed.
  Preencher(empresa, codigo);
  exec();
}

// ---------------------------------------------------------------------------
// Alternate codes

TEstoqueReferencia::TEstoqueReferencia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TEstoqueReferencia"));
  setWindowTitle(QStringLiteral("Estoque Referência"));
  auto* l = new QVBoxLayout(this);
  Dbg = gradeCodigosProduto(this, "Dbg", {QStringLiteral("Código de Barra")});
  // Escape and Insert are caught in eventFilter before the grid handles them.
  Dbg->installEventFilter(this);
  l->addWidget(Dbg);
  auto* qtde = new QHBoxLayout;
  qtde->addWidget(new QLabel(QStringLiteral("Qtde Produtos"), this));
  EdtQtde = new QLineEdit(this);
  EdtQtde->setObjectName(QStringLiteral("EdtQtde"));
  EdtQtde->setReadOnly(true);
  qtde->addWidget(EdtQtde);
  qtde->addStretch();
  l->addLayout(qtde);
  auto* botoes = new QHBoxLayout;
  BtIncluir = botaoCodigosProduto(this, botoes, "BtIncluir", "&Incluir");
  BtExcluir = botaoCodigosProduto(this, botoes, "BtExcluir", "&Excluir");
  BtSalvar = botaoCodigosProduto(this, botoes, "BtSalvar", "&Salvar");
  BtSaida = botaoCodigosProduto(this, botoes, "BtSaida", "Esc", "Saída");
  l->addLayout(botoes);
  connect(BtIncluir, &QPushButton::clicked, this, [this] { IncluirClick(); });
  connect(BtExcluir, &QPushButton::clicked, this, [this] { ExcluirClick(); });
  connect(BtSalvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
  connect(BtSaida, &QPushButton::clicked, this, &QDialog::reject);
  // The receiver is the context of m_fim, not the window. An editor closed while the window is
  // being destroyed could otherwise reach this lambda after m_linhas is gone. This depends on
  // m_fim staying the last member, since members are destroyed in reverse order.
  connect(Dbg, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    // Changes made by mostrar() are skipped, as they come from m_linhas itself. Typed text is
    // stored trimmed, so " 789 " becomes "789" in the list.
    if (m_preenchendo || item->row() >= int(m_linhas.size())) return;
    m_linhas[size_t(item->row())].CodigoBarra = item->text().trimmed();
  });
  BtIncluir->setEnabled(AtalhosHub::hub().TemDireito(QStringLiteral("estreferenciaincluir")));
  BtExcluir->setEnabled(AtalhosHub::hub().TemDireito(QStringLiteral("estreferenciaexcluir")));
  resize(420, 360);
  LigarSocorro(this);
}

void TEstoqueReferencia::mostrar() {
  // Rebuilds the grid so that row i shows m_linhas[i]; saving and deleting use the grid row as an
  // index into the list. The flag keeps the itemChanged signals raised by filling from writing
  // back into the list.
  m_preenchendo = true;
  Dbg->setRowCount(int(m_linhas.size()));
  for (int i = 0; i < int(m_linhas.size()); ++i) Dbg->setItem(i, 0, new QTableWidgetItem(m_linhas[size_t(i)].CodigoBarra));
  m_preenchendo = false;
}

void TEstoqueReferencia::Preencher(const QString& recno, const QString& descricao) {
  // Text that is not a number gives 0, and " 42 " gives 42.
  m_idEstoque = recno.trimmed().toLongLong();
  // Clearing before the query means a failed read shows an empty list and not the previous
  // product's codes.
  m_linhas.clear();
  try {
    m_linhas = TReferenciasProduto(AtalhosHub::hub().VarnelRede, m_idEstoque).Listar();
  } catch (const ErroBanco& e) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Estoque Referência"), e.Mensagem);
  }
  EdtQtde->setText(QString::number(m_linhas.size()));
  setWindowTitle(QStringLiteral(" Referência associada a ") + descricao);
  mostrar();
}

void TEstoqueReferencia::Executar(const QString& recno, const QString& descricao) {
  Preencher(recno, descricao);
  exec();
}

void TEstoqueReferencia::IncluirClick() {
  // Record number 0 marks a row that exists only in memory. SalvarClick gives it a real number,
  // and ExcluirClick drops it without touching the database.
  m_linhas.push_back({0, QString()});
  mostrar();
  // The new row is made current because SalvarClick saves the current row and no other.
  Dbg->setCurrentCell(int(m_linhas.size()) - 1, 0);
  Dbg->setFocus();
}

bool TEstoqueReferencia::SalvarClick() {
  const int linha = Dbg->currentRow();
  // currentRow() is -1 when no cell is current.
  if (linha < 0 || linha >= int(m_linhas.size())) return false;
  // This is a reference, so the number returned by Gravar lands in the list. Saving the row again
  // then passes that number and not 0.
  TReferenciaProduto& r = m_linhas[size_t(linha)];
  const QString nome = AtalhosHub::hub().ApelidoUsuario.Text;
  try {
    TReferenciasProduto dados(AtalhosHub::hub().VarnelRede, m_idEstoque);
    // Shows the reason, puts the focus back on the grid and returns false, so each refusal below
    // can end the method in one statement.
    const auto recusar = [&](const char* texto, const char* tipo) {
      MostrarMensagem(nome + QString::fromUtf8(texto), kAtencao, QString::fromLatin1(tipo));
      Dbg->setFocus();
      return false;
    };
    // Every refusal returns from here, so Gravar is reached only with Nenhuma. The refused text
    // stays in the grid to be corrected.
    switch (dados.Verificar(r.CodigoBarra, r.Recno)) {
      case TRecusaReferencia::Vazio: return recusar(", código não pode ficar em branco !!!", "ERRO");
      case TRecusaReferencia::CodigoProduto:
        return recusar(", código já existe no cadastro de estoque impossivel incluir !!!", "ERRO");
      case TRecusaReferencia::CodigoFornecedor:
        return recusar(", já existe um código de fornecedor cadastrado no estoque impossivel incluir !!!", "ERRO");
      case TRecusaReferencia::Repetido: return recusar(", código já existe !!!", "OK");
      case TRecusaReferencia::Nenhuma: break;
    }
    r.Recno = dados.Gravar(r.Recno, r.CodigoBarra);
    // Reached only when Gravar did not throw, so the statements of a failed write are not queued.
    EscritaRede::EnfileirarConfirmados(dados.Escritos);
  } catch (const ErroBanco& e) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Estoque Referência"), e.Mensagem);
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  EdtQtde->setText(QString::number(m_linhas.size()));
  return true;
}

void TEstoqueReferencia::ExcluirClick() {
  const int linha = Dbg->currentRow();
  if (linha < 0 || linha >= int(m_linhas.size())) return;
  const TReferenciaProduto r = m_linhas[size_t(linha)];
  if (MostrarMensagem(AtalhosHub::hub().ApelidoUsuario.Text + QStringLiteral(", deseja excluir [") + r.CodigoBarra +
                          QStringLiteral("] ?"),
                      kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  // Only rows already stored need a delete in the database. If it fails, the return below keeps
  // the row in the list.
  if (r.Recno > 0) {
    try {
      TReferenciasProduto dados(AtalhosHub::hub().VarnelRede, m_idEstoque);
      dados.Excluir(r.Recno);
      EscritaRede::EnfileirarConfirmados(dados.Escritos);
    } catch (const ErroBanco& e) {
      AtalhosHub::hub().RegistraLog(QStringLiteral("Estoque Referência"), e.Mensagem);
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
      return;
    }
  }
  // Later rows move up by one, so the grid is rebuilt at once: after deleting row 1 of 4, the old
  // row 2 is row 1 in both places.
  m_linhas.erase(m_linhas.begin() + linha);
  EdtQtde->setText(QString::number(m_linhas.size()));
  mostrar();
}

bool TEstoqueReferencia::eventFilter(QObject* objeto, QEvent* evento) {
  // Arrows below the last row add nothing: only "Incluir" does.
  if (objeto == Dbg && evento->type() == QEvent::KeyPress) {
    ReiniciarTempoFilme();
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape) {
      // Returning true stops the key here, so the grid does not also act on it.
      reject();
      return true;
    }
    if (tecla == Qt::Key_Insert) return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

bool EntradaEstoqueSerial(const QStringList& argumentos) {
  TEstoqueSerial janela;
  // value() gives an empty string for a missing argument instead of failing. The result is true
  // once the window closes, whatever was found.
  janela.Executar(argumentos.value(0), argumentos.value(1));
  return true;
}

bool EntradaEstoqueReferencia(const QStringList& argumentos) {
  TEstoqueReferencia janela;
  // The result does not tell whether codes were changed, since each save or delete was already
  // carried out inside the window.
  janela.Executar(argumentos.value(0), argumentos.value(1));
  return true;
}
