// The counter's serial panel `PnSerie` (" Lançamento de Serial"): the
// seller types or scans the serial numbers of the goods sold unit by unit
// into the scratch `serialtmp`; leaving the panel puts each product on the
// sale once, with the quantity of its serials, and links the serials to
// that line. Also a range of serial codes typed in the entry field.
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "pos/caixa_db.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {


// A serial of `serialtmp` as the grid shows it.
struct SerialBalcao {
  // Row key in `serialtmp`. The grid carries it along so that a delete hits exactly the chosen
  // row, whatever the sort order.
  qint64 Recno = 0;
  QString Serial, Codigo, Descricao;
  // True only when the column holds exactly "S"; any other value means the serial is still waiting
  // to go on the sale.
  bool Lancado = false;
};

// Reads the whole scratch table, serials already on the sale included. Database errors are not
// caught here; `TotalSerial` handles them.
std::vector<SerialBalcao> seriaisBalcao(TFormProceda& p) {
  std::vector<SerialBalcao> lista;
  TConsulta q(&p.Tmp);
  // The column order must match the `Fields` indexes below, which fill the struct by position.
  q.SetSQL(QStringLiteral("select recno,codigofornecedor,codigo,descricao,lancado from serialtmp order by codigofornecedor"));
  q.Open();
  for (; !q.Eof(); q.Next())
    lista.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                     q.Fields(4).AsString() == QLatin1String("S")});
  return lista;
}

}  // namespace

// Builds the widgets once as children of `PnSerie`, which then owns them. The other methods of the
// panel use these pointers without checking them, so this has to run before any of them.
void TCaixaBalcao::montarPainelSerie() {
  auto* g = new QGridLayout(PnSerie);
  QLabel* titulo = RotuloDoBalcao(PnSerie, "LbSerial", QStringLiteral(" Lançamento de Serial"));
  QFont negrito = titulo->font();
  negrito.setBold(true);
  titulo->setFont(negrito);
  g->addWidget(titulo, 0, 0, 1, 3);
  SerialProduto = RotuloDoBalcao(PnSerie, "SerialProduto");
  g->addWidget(SerialProduto, 1, 0, 1, 3);
  g->addWidget(RotuloDoBalcao(PnSerie, "LbCodigoSerial", QStringLiteral("Sérial")), 2, 0);
  CodigoSerial = new QLineEdit(PnSerie);
  CodigoSerial->setObjectName(QStringLiteral("CodigoSerial"));
  g->addWidget(CodigoSerial, 2, 1, 1, 2);
  DbgSerie = new QTableWidget(0, 3, PnSerie);
  DbgSerie->setObjectName(QStringLiteral("DbgSerie"));
  DbgSerie->setHorizontalHeaderLabels({QStringLiteral("Sérial"), QStringLiteral("Código"), QStringLiteral("Descrição")});
  DbgSerie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgSerie->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgSerie->verticalHeader()->hide();
  DbgSerie->horizontalHeader()->setStretchLastSection(true);
  g->addWidget(DbgSerie, 3, 0, 1, 3);
  g->addWidget(RotuloDoBalcao(PnSerie, "LbSerialTotal", QStringLiteral("Total a Lançar")), 4, 0);
  g->addWidget(RotuloDoBalcao(PnSerie, "LbSerialLancar", QStringLiteral("Falta Lançar")), 4, 1);
  SerialTotal = new QLineEdit(PnSerie);
  SerialTotal->setObjectName(QStringLiteral("SerialTotal"));
  SerialLancar = new QLineEdit(PnSerie);
  SerialLancar->setObjectName(QStringLiteral("SerialLancar"));
  // Both totals are computed by `TotalSerial`, so the seller cannot type over them.
  for (QLineEdit* e : {SerialTotal, SerialLancar}) e->setReadOnly(true);
  g->addWidget(SerialTotal, 5, 0);
  g->addWidget(SerialLancar, 5, 1);
  const auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QPushButton(texto, PnSerie);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    // Without focus on the buttons, a mouse click leaves the keyboard in the entry field and the
    // next scan still lands there.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  SigaSerial = botao("SigaSerial", QStringLiteral("Efetivar"), QStringLiteral("Efetivar Utilização de Serial"));
  SerieExcluir = botao("SerieExcluir", QStringLiteral("Excluir"), QString());
  SerieSair = botao("SerieSair", QStringLiteral("Esc"), QString());
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {SigaSerial, SerieExcluir, SerieSair}) botoes->addWidget(b);
  g->addLayout(botoes, 6, 0, 1, 3);
  PnSerie->resize(460, 380);
  // The confirm button does nothing here: the serials go on the sale as the
  // panel is left.
  connect(SerieExcluir, &QPushButton::clicked, this, [this] { SerieExcluirClick(); });
  connect(SerieSair, &QPushButton::clicked, this, [this] { SerieSairClick(); });
  // No key signal is connected in this method; the key events of these four widgets reach this
  // object through its event filter before the widgets themselves see them.
  for (QWidget* w : {static_cast<QWidget*>(CodigoSerial), static_cast<QWidget*>(DbgSerie),
                     static_cast<QWidget*>(SerialTotal), static_cast<QWidget*>(SerialLancar)})
    w->installEventFilter(this);
}

void TCaixaBalcao::BtSerieClick() {
  // 1. The customer and the seller first.
  if (NomeCliente->text().trimmed().isEmpty()) {
    // The click ends here. This method does not resume once the customer is chosen, and the same
    // goes for the seller below.
    VerClienteClick();
    return;
  }
  if (NomeVendedor->text().trimmed().isEmpty()) {
    VendedorClick();
    return;
  }
  // 2.
  DestacarTituloGrade(DbgSerie, 0x575757, 0xFFFFFF, -1);
  CodigoSerial->clear();
  // Shows the description of the current sale item, or nothing when there is no data module or the
  // sale has no items.
  SerialProduto->setText(CaixaDb && !CaixaDb->ItBalcao.Vazio() ? CaixaDb->ItBalcao.Texto(QStringLiteral("descricao"))
                                                               : QString());
  TFormProceda::CentralizaPainel(PnSerie, CodigoSerial, width(), height(), true);
  PnSerie->raise();
  TotalSerial();
}

// Redraws the grid and both totals from the database. Call it after every change to `serialtmp`,
// since nothing else refreshes the panel.
void TCaixaBalcao::TotalSerial() {
  TFormProceda& p = *FormProceda;
  std::vector<SerialBalcao> lista;
  try {
    // If the read fails, the list stays empty: the error is only logged, the grid is cleared and
    // the missing quantity equals the full one.
    lista = seriaisBalcao(p);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  DbgSerie->setRowCount(int(lista.size()));
  for (int i = 0; i < int(lista.size()); ++i) {
    const SerialBalcao& s = lista[size_t(i)];
    const QString textos[] = {s.Serial, s.Codigo, s.Descricao};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      // Every cell of the row gets the row key; `SerieExcluirClick` reads it back from column 0.
      item->setData(Qt::UserRole, s.Recno);
      // `DbgSerieDrawColumnCell`: the serials on the sale bold italic blue.
      QFont f = DbgSerie->font();
      // The bold font is more than looks: `SerieExcluirClick` tests it to tell whether the serial
      // is already on the sale. Changing this style means changing that test too.
      f.setBold(s.Lancado);
      f.setItalic(s.Lancado);
      item->setFont(f);
      item->setForeground(s.Lancado ? QColor(Qt::blue) : QColor(Qt::black));
      item->setBackground(Qt::white);
      DbgSerie->setItem(i, c, item);
    }
  }
  const double qtde = CaixaDb && !CaixaDb->ItBalcao.Vazio() ? CaixaDb->ItBalcao.Numero(QStringLiteral("qtde")) : 0;
  SerialTotal->setText(RotinasNumero::TextoGeral(qtde));
  // Item quantity less all rows in the grid, those already on the sale included. With a quantity
  // of 5 and 3 rows it shows 2.
  SerialLancar->setText(RotinasNumero::TextoGeral(qtde - double(lista.size())));
}

// Checks the typed serial in three steps: not yet in the scratch table, known in `serie` for this
// company, and its product found in `estoque`. Only then is it stored.
void TCaixaBalcao::CodigoSerialKeyPress() {
  TFormProceda& p = *FormProceda;
  const QString serial = CodigoSerial->text();
  try {
    TConsulta q(&p.Tmp);
    // The duplicate check comes first because a serial entered twice would count twice in the
    // quantity sold.
    q.SetSQL(QStringLiteral("select 1 from serialtmp where codigofornecedor=:s limit 1"));
    q.ParamByName(QStringLiteral("s")) = serial;
    q.Open();
    if (!q.Eof()) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Sérial já foi Lançado, Verifique !!!"), kAtencao,
                      QStringLiteral("OK"));
      CodigoSerial->clear();
    } else {
      TConsulta serie(&p.VarnelRede);
      serie.SetSQL(QStringLiteral("select codigo from serie where empresa=:e and codigobarra=:s limit 0,1"));
      serie.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
      serie.ParamByName(QStringLiteral("s")) = serial;
      serie.Open();
      if (serie.Eof()) {
        MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Sérial não encontrado, Verifique !!!"), kAtencao,
                        QStringLiteral("OK"));
      } else {
        TConsulta produto(&p.VarnelRede);
        produto.SetSQL(QStringLiteral("select codigo,descricao,unidade from estoque where codigo=:c and empresa=:e "
                                      "limit 0,1"));
        produto.ParamByName(QStringLiteral("c")) = serie.Fields(0).AsString();
        produto.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
        produto.Open();
        if (!produto.Eof()) {
          TConsulta c(&p.Tmp);
          // One row is one unit, hence the fixed quantity of 1. `lancado` and `registro` are left
          // out on purpose of the insert, as `SerieSairClick` picks pending rows by their being
          // unset.
          c.SetSQL(QStringLiteral("insert into serialtmp (codigofornecedor,codigo,descricao,unidade,qtde) values "
                                  "(:s,:c,:d,:u,1)"));
          c.ParamByName(QStringLiteral("s")) = serial;
          c.ParamByName(QStringLiteral("c")) = produto.Fields(0).AsString();
          c.ParamByName(QStringLiteral("d")) = produto.Fields(1).AsString();
          c.ParamByName(QStringLiteral("u")) = produto.Fields(2).AsString();
          c.ExecSQL();
        }
      }
      CodigoSerial->clear();
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível lançar o serial: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  // Runs after success, refusal and error alike. After a database error the field has not been
  // cleared, so the typed serial is still there to try again.
  TotalSerial();
  TFormProceda::FocaControle(CodigoSerial);
}

void TCaixaBalcao::SerieExcluirClick() {
  TFormProceda& p = *FormProceda;
  // `currentRow` is -1 when no row is current; then nothing is deleted and only the focus moves
  // back.
  const int linha = DbgSerie->currentRow();
  QTableWidgetItem* item = linha >= 0 ? DbgSerie->item(linha, 0) : nullptr;
  if (item) {
    const bool lancado = item->font().bold();
    if (lancado) {
      MostrarMensagem(QStringLiteral("Não é possível excluir um Serial já lançado na Venda, será necessário fazer a "
                                     "exclusão do ítem na Venda !!!"),
                      kAtencao, QStringLiteral("ERRO"));
    } else if (MostrarMensagem(QStringLiteral("Deseja realmente excluir o Serial [ ") + item->text() + QStringLiteral(" ] ?"),
                               kResponda, QStringLiteral("?")) == QLatin1String("SIM")) {
      try {
        TConsulta c(&p.Tmp);
        // Only a serial not yet on the sale leaves.
        c.SetSQL(QStringLiteral("delete from serialtmp where recno=:r and (lancado is null or lancado<>'S')"));
        c.ParamByName(QStringLiteral("r")) = item->data(Qt::UserRole).toLongLong();
        c.ExecSQL();
      } catch (const ErroBanco& e) {
        p.RegistraLog(QStringLiteral("Excluir Serial"), e.Mensagem);
      }
      TotalSerial();
    }
  }
  TFormProceda::FocaControle(CodigoSerial);
}

// Returns false only when the seller declines to put the pending serials on the sale, in which
// case the panel stays open. Otherwise it leaves through `SaidaClick` and returns true.
bool TCaixaBalcao::SerieSairClick() {
  TFormProceda& p = *FormProceda;
  if (!p.TabelaVazia(QStringLiteral("serialtmp"), QStringLiteral("tmp"))) {
    // 1. The serials not yet on the sale, summed per product and line.
    const QString tabela = p.NomeTabelaTmp();
    // Set only once the create has succeeded, so the cleanup does not run for a table that was
    // never made.
    bool criada = false;
    bool fica = false;
    try {
      p.Tmp.Executar(QStringLiteral("create table ") + tabela +
                     QStringLiteral(" select codigo,sum(qtde) as qtde from serialtmp where lancado is null or "
                                    "lancado='' group by codigo,registro"));
      criada = true;
      std::vector<std::pair<QString, double>> grupos;
      TConsulta q(&p.Tmp);
      q.SetSQL(QStringLiteral("select codigo,qtde from ") + tabela);
      q.Open();
      // The groups are copied to memory first, so the launching loop does not read from the query
      // while it changes the sale.
      for (; !q.Eof(); q.Next()) grupos.emplace_back(q.Fields(0).AsString(), q.Fields(1).AsFloat());
      // 2.
      if (!grupos.empty()) {
        if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", os seriais serão lançados na venda agora concorda ?"),
                            kResponda, QStringLiteral("?")) != QLatin1String("SIM")) {
          fica = true;
        } else {
          for (const auto& [codigo, qtde] : grupos) {
            // Quantity and product go through the same entry as typed text, quantity first. Three
            // pending serials of product 1001 send "*3" and then "1001".
            LancarTexto(QLatin1Char('*') + RotinasNumero::TextoGeral(qtde));
            // Reset before each product so that a value left by the previous one is not mistaken
            // for a new line. If it is still 0 afterwards, the serials of this product stay
            // pending.
            m_ultimoItem = 0;
            LancarTexto(codigo);
            if (m_ultimoItem == 0) continue;
            TConsulta c(&p.Tmp);
            // Ties the serials to the sale line just made. The null test keeps serials of the same
            // product that already belong to another line from being moved to this one.
            c.SetSQL(QStringLiteral("update serialtmp set lancado='S',registro=:r where codigo=:c and registro is null"));
            c.ParamByName(QStringLiteral("r")) = m_ultimoItem;
            c.ParamByName(QStringLiteral("c")) = codigo;
            c.ExecSQL();
          }
          if (CaixaDb) CaixaDb->MostrarLinhaAtual();
        }
      }
    } catch (const ErroBanco& e) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível lançar os seriais: ") + e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
    }
    // 3.
    if (criada) {
      try {
        p.Tmp.Executar(QStringLiteral("drop table if exists ") + tabela);
      } catch (const ErroBanco& e) {
        p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
      }
    }
    // Checked only after the work table is dropped, so declining leaves no table behind.
    if (fica) {
      TFormProceda::FocaControle(CodigoSerial);
      return false;
    }
  }
  // 4.
  SaidaClick();
  return true;
}

// Launches every code from first to last, both included. If the last is lower than the first,
// nothing is launched and only the total is recomputed.
void TCaixaBalcao::LancarSerial(const QString& primeiro, const QString& ultimo) {
  const qint64 de = RotinasNumero::TextoParaInteiro(primeiro), ate = RotinasNumero::TextoParaInteiro(ultimo);
  // Converting to a number loses leading zeros, so each code is padded back to the length of the
  // first. From "0098" to "0101" this launches 0098, 0099, 0100 and 0101.
  const int largura = int(primeiro.size());
  // Stays on for the whole range and is turned off before the total is summed.
  if (CaixaDb) CaixaDb->LancandoKitSerialBalcao = true;
  for (qint64 n = de; n <= ate; ++n) LancarTexto(RotinasNumero::ZerosEsquerda(n, largura));
  if (CaixaDb) CaixaDb->LancandoKitSerialBalcao = false;
  SomaTotal();
}
