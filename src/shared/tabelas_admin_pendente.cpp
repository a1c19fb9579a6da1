/*
 * Keeps a log of requests to open a table editor and answers each with a read-only grid of the
 * rows. The entry name picks the table, the title and the connection, a blank statement becomes a
 * select of the whole table, and the mode decides whether the caller waits. The main form owns the
 * connections, so without it a request is logged and no window opens.
 */
#include "shared/tabelas_admin_pendente.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shared/proceda.h"
#include "shared/vizinhos.h"

std::vector<ChamadaTabelasAdmin>& ChamadasTabelasAdmin() {
  static std::vector<ChamadaTabelasAdmin> chamadas;
  return chamadas;
}

namespace {

struct TabelaDaEntrada {
  const char* entrada;
  const char* tabela;
  const char* titulo;
  bool scratch = false;  // the table lives in this station's scratch database
};
// An entry that leaves out the last value gets scratch false and reads the network database.
const TabelaDaEntrada kEntradas[] = {
    {"EditarGradeDesc1", "gradedesc1", "Descrição 1 da Grade"},
    {"EditarGradeDesc2", "gradedesc2", "Descrição 2 da Grade"},
    {"EditarGradeMovimento", "grademovimento", "Movimentação de Grade"},
    {"EditarSaldo", "saldo", "Saldo bancário", true},
};

}  // namespace

void TabelasAdminPendente(const QString& entrada, const QString& modo, const QString& sql, const QString& legenda) {
  // Logged before the early return, so calls made without a main form count too.
  ChamadasTabelasAdmin().push_back({entrada, modo, sql, legenda});
  if (!FormProceda) return;
  QString tabela, titulo = entrada;
  TConexao* conexao = &FormProceda->VarnelRede;
  for (const auto& e : kEntradas)
    if (entrada == QLatin1String(e.entrada)) {
      tabela = QString::fromLatin1(e.tabela);
      titulo = QString::fromUtf8(e.titulo);
      if (e.scratch) conexao = &FormProceda->Tmp;
    }
  // With a blank sql, "EditarSaldo" runs "select * from saldo" on Tmp; an unknown entry with an
  // empty sql leaves comando empty and the grid unfilled.
  const QString comando = sql.trimmed().isEmpty() && !tabela.isEmpty() ? QStringLiteral("select * from ") + tabela : sql;

  auto* janela = new QDialog;
  janela->setObjectName(QStringLiteral("TabelasAdminPendente"));
  janela->setAttribute(Qt::WA_DeleteOnClose);
  janela->setWindowTitle(legenda.isEmpty() ? titulo : titulo + QStringLiteral("  ") + legenda);
  auto* l = new QVBoxLayout(janela);
  l->addWidget(new QLabel(QStringLiteral("Editor de tabelas ainda não disponível: somente consulta"), janela));
  auto* grade = new QTableWidget(janela);
  grade->setObjectName(QStringLiteral("Grade"));
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->addWidget(grade);
  TConsulta c;
  if (!comando.isEmpty() && FormProceda->AbreQuery(c, conexao, comando, true)) {
    grade->setColumnCount(c.FieldCount());
    grade->setHorizontalHeaderLabels(c.FieldNames());
    // Rows and columns must exist before setItem can place a cell.
    grade->setRowCount(c.RecordCount());
    int linha = 0;
    for (c.First(); !c.Eof(); c.Next(), ++linha)
      for (int i = 0; i < c.FieldCount(); ++i) grade->setItem(linha, i, new QTableWidgetItem(c.Fields(i).AsString()));
  }
  grade->horizontalHeader()->setStretchLastSection(true);
  janela->resize(640, 400);
  // The dialog deletes itself on closing, so nothing may touch janela after this.
  if (modo == QLatin1String("M"))
    janela->exec();
  else
    janela->show();
}
