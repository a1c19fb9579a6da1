/*
 * Lets the operator pick a product kit and posts its components to a sale or service document.
 * MontarKit rebuilds the temporary table kittmp from the kit definitions, then either posts a kit
 * given by code at once or lists the kits for choosing. The filter field reads the list again
 * through mostrar, and KitSigaClick takes the current row. With a document number the kit goes to
 * LancarProdutosKit; without one its code is only left in the hub's product field.
 * PrecificarComponenteKit stands apart from the window and corrects the price and quantity of one
 * itbalcao line.
 */
#include "pos/telas/kit_tmp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QLocale>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "platform/banco.h"
#include "pos/regras/kit_caixa.h"
#include "shared/carimbo_fiscal.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/sql_valores.h"
#include "stock/rotinas_estoque.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

using AtalhosHub::apelido;
using AtalhosHub::hub;

// One component row of a kit. Qtde is the quantity in a single kit, so it is multiplied by the
// number of kits before it is checked or written.
struct ComponenteKitTmp {
  QString Codigo, TipoPreco;
  double Qtde = 0, Valor = 0;
};

// Reads the components in the order they were recorded, which is also the order in which they are
// checked and posted. An unknown kit gives an empty list, and a database error is left to the
// caller.
std::vector<ComponenteKitTmp> componentesDoKit(const QString& empresa, const QString& kit) {
  std::vector<ComponenteKitTmp> r;
  TConsulta q(&hub().VarnelRede);
  q.SetSQL(QStringLiteral("select CodigoProduto,KitQtde,tipopreco,valor from kit where kitcodigo=:k and empresa=:e "
                          "order by recno"));
  q.ParamByName(QStringLiteral("k")) = kit;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  // The fields follow the struct's order, not the select's: tipopreco (field 2) comes before
  // KitQtde (field 1).
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsString(), q.Fields(2).AsString(), q.Fields(1).AsFloat(), q.Fields(3).AsFloat()});
  return r;
}

// The price of a component: its product's column by the price kind when a
// kind is set, else the component's own value; nullopt without the product.
std::optional<double> precoDoComponenteKitTmp(const QString& empresa, const ComponenteKitTmp& c) {
  if (c.TipoPreco.isEmpty()) return c.Valor;
  TConsulta q(&hub().VarnelRede);
  q.SetSQL(QStringLiteral("select precovenda,precorevenda,precopromocao,precopromocaorevenda from estoque "
                          "where empresa=:e and codigo=:c limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("c")) = c.Codigo;
  q.Open();
  if (q.Eof()) return std::nullopt;
  // The name returned by ColunaPrecoKit has to be among the four columns selected above, as the
  // field is looked up by that name.
  return q.FieldByName(ColunaPrecoKit(c.TipoPreco, true)).AsFloat();
}

}  // namespace

TKitTmpForm::TKitTmpForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TKitTmpForm"));
  setWindowTitle(QStringLiteral("Kit de Produtos"));
  // The object must outlive its closing: MontarKit still reads m_lancou after exec returns, and
  // the window can be opened again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  topo->addWidget(new QLabel(QStringLiteral("Filtrar Descrição"), this));
  DescricaoProduto = new QLineEdit(this);
  DescricaoProduto->setObjectName(QStringLiteral("DescricaoProduto"));
  topo->addWidget(DescricaoProduto, 1);
  topo->addWidget(new QLabel(QStringLiteral("Qtde de Kits"), this));
  EdQtde = new QLineEdit(QStringLiteral("1"), this);
  EdQtde->setObjectName(QStringLiteral("EdQtde"));
  EdQtde->setMaximumWidth(80);
  topo->addWidget(EdQtde);
  raiz->addLayout(topo);
  DbgKit = new QTableWidget(0, 3, this);
  DbgKit->setObjectName(QStringLiteral("DbgKit"));
  DbgKit->setHorizontalHeaderLabels({QStringLiteral("Código do Kit"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
  DbgKit->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgKit->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgKit->verticalHeader()->hide();
  DbgKit->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  raiz->addWidget(DbgKit, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  BtSiga = new QPushButton(QStringLiteral("Transfere"), this);
  BtSiga->setObjectName(QStringLiteral("BtSiga"));
  BtSaida = new QPushButton(QStringLiteral("saída"), this);
  BtSaida->setObjectName(QStringLiteral("BtSaida"));
  botoes->addWidget(BtSiga);
  botoes->addWidget(BtSaida);
  raiz->addLayout(botoes);
  connect(BtSiga, &QPushButton::clicked, this, [this] { KitSigaClick(); });
  connect(BtSaida, &QPushButton::clicked, this, [this] { reject(); });
  connect(DbgKit, &QTableWidget::cellDoubleClicked, this, [this] { KitSigaClick(); });
  // The three widgets send their keys through eventFilter first, which gives Enter, Escape and the
  // typed letters their meaning here.
  for (QWidget* w : {static_cast<QWidget*>(DescricaoProduto), static_cast<QWidget*>(EdQtde),
                     static_cast<QWidget*>(DbgKit)})
    w->installEventFilter(this);
  resize(620, 420);
}

// Returns true only when a kit was posted to the document. A choice made without a document number
// therefore returns false, its code being in the hub's product field. When shown without modal,
// the call returns before the operator has chosen, so the result is false then too.
bool TKitTmpForm::MontarKit(const QString& empresa, const QString& numero, const QString& tipo,
                            const QString& maquina, const QString& kit, bool modal) {
  m_empresa = empresa;
  m_numero = numero;
  m_tipo = tipo;
  m_maquina = maquina;
  m_lancou = false;
  if (!CriarKitTmp(empresa)) return false;
  // A kit given by code is posted without showing the window, but only after CriarKitTmp has found
  // that the company has kits.
  if (!kit.isEmpty()) return LancarProdutosKit(empresa, numero, kit);
  // FormShow.
  mostrar(QStringLiteral("select * from kittmp order by descricao"));
  if (QScreen* tela = QGuiApplication::primaryScreen()) move(tela->geometry().center() - rect().center());
  DescricaoProduto->setFocus();
  if (modal) exec();
  else show();
  return m_lancou;
}

// Fills kittmp with one priced row per kit of the company. Returns false, with a message already
// shown, when there are no kits or the database fails, so the caller needs no message of its own.
bool TKitTmpForm::CriarKitTmp(const QString& empresa) {
  TFormProceda& p = hub();
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select kitcodigo,descricao,codigoproduto,kitqtde,tipopreco,valor from kit "
                            "where empresa=:e order by recno"));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.Open();
    if (q.Eof()) {
      MostrarMensagem(apelido() + QStringLiteral(" não existem kits definidos para a empresa [") + empresa +
                          QStringLiteral("] !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      return false;
    }
    p.Tmp.Executar(QStringLiteral("create table if not exists kittmp (recno int not null auto_increment primary key,"
                                  "kitcodigo varchar(10),descricao varchar(30),valor double(16,4))"));
    // The table is reused between openings; without emptying it, the kits of the previous opening
    // would be listed again beside the new ones.
    p.Tmp.Executar(QStringLiteral("delete from kittmp"));
    p.Aviso(QStringLiteral("Montando Kit"));
    // One row per kit, its value the sum of its components.
    QStringList ordem;
    // The hash keeps no order, so ordem remembers the codes as they first appear and the rows are
    // inserted in that sequence.
    QHash<QString, QPair<QString, double>> kits;
    for (; !q.Eof(); q.Next()) {
      const QString codigo = q.Fields(0).AsString();
      const ComponenteKitTmp c{q.Fields(2).AsString(), q.Fields(4).AsString(), q.Fields(3).AsFloat(),
                               q.Fields(5).AsFloat()};
      const std::optional<double> preco = precoDoComponenteKitTmp(empresa, c);
      if (!kits.contains(codigo)) {
        ordem << codigo;
        kits.insert(codigo, {q.Fields(1).AsString(), 0.0});
      }
      auto& k = kits[codigo];
      // The description comes from the first of the kit's rows that has one; later rows do not
      // replace it.
      if (k.first.isEmpty()) k.first = q.Fields(1).AsString();
      // A component whose product is not found adds nothing to the sum. Two units at 3.50 and one
      // at 10.00 make a kit of 17.00.
      if (preco) k.second += c.Qtde * *preco;
    }
    for (const QString& codigo : ordem) {
      TConsulta i(&p.Tmp);
      i.SetSQL(QStringLiteral("insert into kittmp (kitcodigo,descricao,valor) values (:k,:d,:v)"));
      i.ParamByName(QStringLiteral("k")) = codigo;
      i.ParamByName(QStringLiteral("d")) = kits[codigo].first;
      i.ParamByName(QStringLiteral("v")) = kits[codigo].second;
      i.ExecSQL();
    }
    p.Aviso(QString());
  } catch (const ErroBanco& e) {
    // The error skipped the clearing at the end of the block, so the notice is taken down here as
    // well.
    p.Aviso(QString());
    p.RegistraLog(QStringLiteral("Montar Kit"), e.Mensagem);
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível montar os kits: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Replaces the grid's rows with the result of the statement, which must bring the columns
// kitcodigo, descricao and valor. An error is only logged, leaving in the grid the rows read until
// then.
void TKitTmpForm::mostrar(const QString& sql) {
  DbgKit->setRowCount(0);
  try {
    TConsulta q(&hub().Tmp);
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const int r = DbgKit->rowCount();
      DbgKit->insertRow(r);
      DbgKit->setItem(r, 0, new QTableWidgetItem(q.FieldByName(QStringLiteral("kitcodigo")).AsString()));
      DbgKit->setItem(r, 1, new QTableWidgetItem(q.FieldByName(QStringLiteral("descricao")).AsString()));
      // The value is text in the Brazilian format, 1234.5 appearing as 1.234,50, and is meant for
      // reading only: posting a kit prices its components again.
      auto* valor = new QTableWidgetItem(
          QLocale(QLocale::Portuguese, QLocale::Brazil).toString(q.FieldByName(QStringLiteral("valor")).AsFloat(), 'f', 2));
      valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      DbgKit->setItem(r, 2, valor);
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Montar Kit"), e.Mensagem);
  }
  // A current row is set so that Enter in the grid or the transfer button has a kit to take
  // without a click.
  if (DbgKit->rowCount() > 0) DbgKit->setCurrentCell(0, 0);
}

// Gives each row as code, description and value joined by spaces. It relies on mostrar having
// filled all three cells of each row.
QStringList TKitTmpForm::Listados() const {
  QStringList r;
  for (int i = 0; i < DbgKit->rowCount(); ++i)
    r << DbgKit->item(i, 0)->text() + QLatin1Char(' ') + DbgKit->item(i, 1)->text() + QLatin1Char(' ') +
             DbgKit->item(i, 2)->text();
  return r;
}

// Handles a key before the field receives it and returns whether the key is consumed; false lets
// the field type it as usual. Since the field does not hold the key yet, it is added to the text
// here: with CA in the field and S typed, the pattern is CAS% and the kits whose description
// begins with CAS are listed.
bool TKitTmpForm::TeclaFiltro(int tecla, const QString& texto) {
  ReiniciarTimer(hub().TempoFilme);
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    DbgKit->setFocus();
    return true;
  }
  if (tecla == Qt::Key_Backspace) return false;
  if (DescricaoProduto->text().isEmpty()) {
    mostrar(QStringLiteral("select * from kittmp order by descricao"));
    return false;
  }
  // Keys that type nothing, such as the arrows, leave the list as it is.
  if (texto.isEmpty()) return false;
  // The filter is the field as it will be once the key is typed (the key
  // bound as a value, never pasted into the statement).
  mostrar(QStringLiteral("select * from kittmp where descricao like ") +
          TextoSql(DescricaoProduto->text() + texto.toUpper() + QLatin1Char('%')) + QStringLiteral(" order by descricao"));
  return false;
}

// Acts on key presses alone. In the grid, Enter takes the kit and Escape closes the window, while
// other keys return false so that the grid keeps its own navigation.
bool TKitTmpForm::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  if (objeto == DbgKit) {
    ReiniciarTimer(hub().TempoFilme);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      KitSigaClick();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    return false;
  }
  if (objeto == DescricaoProduto && !k->text().isEmpty() && k->text().at(0).isLetter() &&
      k->text() != k->text().toUpper()) {
    // Upper case as typed.
    QKeyEvent maiuscula(QEvent::KeyPress, k->key(), k->modifiers(), k->text().toUpper());
    // The list is filtered before the letter is inserted, because TeclaFiltro adds the letter to
    // what the field holds. In the opposite order, CA followed by S would search for CASS%. The
    // original key is then consumed, or the lower case letter would be typed as well.
    TeclaFiltro(k->key(), maiuscula.text());
    DescricaoProduto->insert(maiuscula.text());
    return true;
  }
  return TeclaFiltro(k->key(), k->text());
}

// Takes the current row's kit and closes the window. The window is accepted even when the posting
// failed or no row was current; m_lancou, not the dialog's result, tells whether the kit was
// posted.
void TKitTmpForm::KitSigaClick() {
  if (RotinasNumero::TextoParaValor(EdQtde->text()) <= 0) EdQtde->setText(QStringLiteral("1"));
  const int linha = DbgKit->currentRow();
  const QString kit = linha >= 0 && DbgKit->item(linha, 0) ? DbgKit->item(linha, 0)->text() : QString();
  if (!m_numero.isEmpty()) {
    if (!kit.isEmpty()) m_lancou = LancarProdutosKit(m_empresa, m_numero, kit);
  } else {
    hub().Produto.Text = kit;
  }
  accept();
}

// Posts the components of a kit to the document, multiplied by the quantity field. Returns false
// when they cannot be read, when the balance check refuses one of them or when the write fails.
bool TKitTmpForm::LancarProdutosKit(const QString& empresa, const QString& numero, const QString& kit) {
  TFormProceda& p = hub();
  // The quantity is never below one kit: 0 and 0.5 both count as 1, while 2.5 stays 2.5.
  const double kits = std::max(1.0, RotinasNumero::TextoParaValor(EdQtde->text()));
  std::vector<ComponenteKitTmp> componentes;
  try {
    componentes = componentesDoKit(empresa, kit);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Montar Kit"), e.Mensagem);
    return false;
  }
  // Every component checked before anything is written.
  for (const ComponenteKitTmp& c : componentes) {
    // The balance is asked for the whole quantity to be posted: three units per kit and two kits
    // ask for six.
    if (!VerificaSaldoProduto(QString(), empresa, c.Codigo, RotinasNumero::NumeroSql(c.Qtde * kits))) {
      MostrarMensagem(apelido() + QStringLiteral(" não será possível lançar os itens do kit [") + kit +
                          QStringLiteral("] corrija o problema e volte a tentar !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      return false;
    }
  }
  // The first two characters of the number choose the tables: OS and OR go to osdet and os, any
  // other prefix to vendadet and venda. OR differs from OS only in passing N instead of S as the
  // stock argument of GravaItemMovimento.
  const QString prefixo = numero.left(2);
  const bool os = prefixo == QLatin1String("OS") || prefixo == QLatin1String("OR");
  const QString itens = os ? QStringLiteral("osdet") : QStringLiteral("vendadet");
  const QString cabecalho = os ? QStringLiteral("os") : QStringLiteral("venda");
  const QString estoque = prefixo == QLatin1String("OR") ? QStringLiteral("N") : QStringLiteral("S");
  try {
    // The kit's lines and the document's total are one write: a component
    // that cannot be written leaves none of them. Each line and the total
    // move from what they hold when written, so that another station's post
    // of the same product meanwhile is kept in both.
    RepetirEscrita([&](EscritaRede&) {
      for (const ComponenteKitTmp& c : componentes) {
        TConsulta pr(&p.VarnelRede);
        pr.SetSQL(QStringLiteral("select codigo,descricao,codigofornecedor,detalhada,classificacaofiscal,tributaria,"
                                 "unidade,precovenda,precorevenda,precopromocao,precopromocaorevenda,reducaobase,icms,"
                                 "iss,tipoproduto from estoque where codigo=:c and empresa=:e limit 0,1"));
        pr.ParamByName(QStringLiteral("c")) = c.Codigo;
        pr.ParamByName(QStringLiteral("e")) = empresa;
        pr.Open();
        // Gives empty text when the product row was not found, so the item below can be filled
        // without testing for it at each field.
        const auto campo = [&](const char* n) {
          return pr.Eof() ? QString() : pr.FieldByName(QString::fromLatin1(n)).AsString();
        };
        // The component's own value serves when it has no price kind and also when its product is
        // missing, where a price column could not be read.
        const double unitario = c.TipoPreco.isEmpty() || pr.Eof()
                                    ? c.Valor
                                    : pr.FieldByName(ColunaPrecoKit(c.TipoPreco, true)).AsFloat();
        // Two units per kit in three kits give a quantity of 6, and at 4.50 each a total of 27.00.
        const double qtde = c.Qtde * kits;
        const double total = qtde * unitario;
        TConsulta linha(&p.VarnelRede);
        linha.SetSQL(QStringLiteral("select recno,qtde,total from ") + itens +
                     QStringLiteral(" where numero=:n and codigo=:c limit 0,1"));
        linha.ParamByName(QStringLiteral("n")) = numero;
        linha.ParamByName(QStringLiteral("c")) = c.Codigo;
        linha.Open();
        // A product already in the document has its line increased instead of gaining a second
        // one: a line of 2 units and 9.00 receiving 6 units and 27.00 becomes 8 units and 36.00.
        // The coalesce matters because in SQL a null plus a number stays null.
        if (!linha.Eof()) {
          ExecutaSqlValores(QStringLiteral("update ") + itens +
                                QStringLiteral(" set qtde=coalesce(qtde,0)+:q,total=coalesce(total,0)+:t where "
                                               "recno=:r"),
                            {{QStringLiteral("q"), qtde},
                             {QStringLiteral("t"), total},
                             {QStringLiteral("r"), linha.Fields(0).AsInteger()}},
                            TCarimboFiscal::Registros(itens, {linha.Fields(0).AsInteger()}));
        } else {
          TItemGravacao item;
          item.Codigo = c.Codigo;
          item.Descricao = campo("descricao");
          item.CodigoFornecedor = campo("codigofornecedor");
          item.Detalhada = campo("detalhada");
          item.ClassificacaoFiscal = campo("classificacaofiscal");
          item.SitTrib = campo("tributaria");
          item.Unidade = campo("unidade");
          item.Icms = RotinasNumero::TextoParaValor(campo("icms"));
          item.ReducaoBase = RotinasNumero::TextoParaValor(campo("reducaobase"));
          item.Iss = RotinasNumero::TextoParaValor(campo("iss"));
          item.Tipo = m_tipo;
          item.PrecoVenda = unitario;
          item.Qtde = qtde;
          item.Total = total;
          GravaItemMovimento(itens, estoque, empresa, numero, m_maquina, item);
        }
        // The document's total grows by one component at a time, so after the loop it has risen by
        // the sum of the lines posted.
        QString sql = QStringLiteral("update ") + cabecalho + QStringLiteral(" set total=total+:t where numero=:n");
        ValoresSql valores{{QStringLiteral("t"), total}, {QStringLiteral("n"), numero}};
        TCarimboFiscal::Colunas chave{{QStringLiteral("numero"), numero}};
        // The company enters the condition, the values and the stamp's key together; the three
        // must name the same document row, or the stamp would be made for other rows than the
        // update changed.
        if (p.MultiEmpresa.Text == QLatin1String("S")) {
          sql += QStringLiteral(" and empresa=:e");
          valores.push_back({QStringLiteral("e"), empresa});
          chave.emplace_back(QStringLiteral("empresa"), empresa);
        }
        ExecutaSqlValores(sql, valores, TCarimboFiscal::Chave(cabecalho, chave));
      }
    });
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Montar Kit"), e.Mensagem);
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível lançar o kit: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Corrects the price, total and quantity of the itbalcao line whose recno is item.
// LinhaDoComponente decides whether there is anything to correct and supplies the quantity, and
// the hub must already exist because FormProceda is used without a test.
void PrecificarComponenteKit(const ComponenteKit& c, double kits, bool fiscal, const QString& empresa, qint64 item) {
  LinhaComponenteKit l = LinhaDoComponente(c, kits, fiscal);
  if (!l.Corrigir) return;
  TFormProceda& p = *FormProceda;
  // A column name means the price is read from the product in estoque; without one, the price
  // already in the line is kept. The column goes into the statement as it is, whereas the code and
  // the company pass through TextoSql.
  if (!l.Coluna.isEmpty())
    l.Preco = p.ValorSqlSeguro(QStringLiteral("select ") + l.Coluna + QStringLiteral(" from estoque where codigo=") +
                                   TextoSql(c.Codigo) + QStringLiteral(" and empresa=") + TextoSql(empresa) +
                                   QStringLiteral(" limit 0,1"),
                               &p.VarnelRede)
                  .toDouble();
  // The total is computed from the same price and quantity written beside it, so the three agree:
  // 4.50 and 6 units store 27.00.
  ExecutaSqlLocalValores(QStringLiteral("update itbalcao set precovenda=:p,total=:t,qtde=:q where recno=:r"),
                         {{QStringLiteral("p"), l.Preco},
                          {QStringLiteral("t"), l.Preco * l.Qtde},
                          {QStringLiteral("q"), l.Qtde},
                          {QStringLiteral("r"), item}});
}
