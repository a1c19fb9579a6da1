// The floors of items typed at the register and the counter (a sale begun
// empty).
//
// The necessary statements, written bare: each product read by its code (an
// indexed select, its row read whole; the sale's first with the seller's
// commission and the customer's price table, which the line's values need)
// and the line the screen writes of it written, its values worked out of the
// product's row by the screens' own rules (price, quantity, total, ICMS,
// commission) and checked after each round against the rows the screen
// wrote; on the fiscal printer the row is marked sold once the printer took
// it (the row is written before the printer sells it: a coupon cannot be
// taken back). Each item's line is drawn after its statements and before the
// next item's, as a sale typed item by item has it.
//
// The necessary drawing of the lines, written bare: each line's cells made
// with the texts the screen shows on that line (one font and one pair of
// colours for the line, as the screen styles a line) and put into a grid of
// the screen's columns, widths, size, font and scroll bars; the grid's geometry brought up
// to the new number of lines; the grid scrolled to its bottom, as the screen
// follows the new line down (the lines already drawn move with the scroll,
// only the strip that came into view is painted); then the new line and the
// scroll bar at its new place painted, and nothing else of the grid. Qt's
// own table repaints its whole viewport whenever its number of lines
// changes: the floor's grid lays its lines out without that repaint, as a
// careful hand writes it for a grid that only grows at the bottom.
#pragma once

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bench_servidor.h"
#include "pos/regras/itens_caixa.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "stock/produto_venda.h"

// The item rows in the table as they stand, in their order, each column
// but the record number and the service times (`LinhasComoTexto`).
inline QStringList LinhasDosItens(TConexao& conexao) {
  return LinhasComoTexto(conexao, QStringLiteral("itbalcao"), QString(), QStringLiteral("recno"),
                         {QStringLiteral("recno"), QStringLiteral("inicioservico"), QStringLiteral("fimservico")});
}

// How a sale screen writes an item's line of the product it read: its kind
// ("B" at the counter, "C" at the register), whether its totals are cut
// instead of rounded, and the texts typed (a priced scale label gives the
// line's quantity from its amount).
struct TLinhasDoPiso {
  QString Tipo;
  bool Truncar = false;
  QStringList Entradas;
};

// What a sale's first product read asks besides the product, as the
// screens read it once a sale: the seller JOAO's commission and whether the
// customer CONSUMIDOR prices by a table of his own, as columns put before
// those of the read `leitura` (a select).
inline QByteArray ComOsDadosDaVenda(QByteArray leitura) {
  return leitura.replace(0, 7,
                         "select (select coalesce(v.percentual,0) from vendedor v where v.nome='JOAO' limit 0,1) as "
                         "percentual_vendedor,(select nullif(trim(cl.tabelapreco),'') from cliente cl where "
                         "cl.fantasia='CONSUMIDOR' limit 0,1) as tabela_cliente,");
}

// The insert of the line a sale screen writes of product `e` (the row
// read) at the entry `entrada`: the product's own columns, its ICMS (the
// tax code's rate from `aliquotas` where the product charges it by its
// code), the seller's commission `percentual`, the price and the quantity
// (one, or a priced label's), the total rounded or cut as the screen does.
inline QByteArray InsercaoDaLinhaPiso(const TConsulta& e, const TLinhasDoPiso& como, const QString& entrada,
                                      double percentual,
                                      const std::map<QString, std::pair<double, double>>& aliquotas) {
  const auto texto = [&e](const char* c) { return e.FieldByName(QLatin1String(c)).AsString(); };
  const auto numero = [&e](const char* c) { return e.FieldByName(QLatin1String(c)).AsFloat(); };
  const auto aliquota = aliquotas.find(texto("tributaria"));
  const IcmsItem icms =
      IcmsDoItem(texto("cobraricms"), numero("icms"), numero("reducaobase"), aliquota != aliquotas.end(),
                 aliquota != aliquotas.end() ? aliquota->second.first : 0,
                 aliquota != aliquotas.end() ? aliquota->second.second : 0, 0);
  const double preco = TFormProceda::Arredonda2(PrecoVendaClienteLido(
      std::nullopt, e.FieldByName(QStringLiteral("promocaoinicio")).AsDateTime(),
      e.FieldByName(QStringLiteral("promocaofim")).AsDateTime(), numero("precopromocao"), numero("precovenda")));
  const bool etiqueta = EhEtiquetaBalanca(entrada, CodigoFilizola, CodigoToledo, CodigoPesagemAutomatico);
  const double qtde = etiqueta ? TFormProceda::QuantidadePorValor(ValorEtiquetaBalanca(entrada).value_or(0), preco) : 1;
  const double total = TotalDeEntrada(qtde, preco, como.Truncar);
  const Comissao comissao = ComissaoDoItem(percentual, numero("comissaoproduto"), numero("comissaovalorproduto"));
  if (comissao.ValorUnitario > 0) throw std::runtime_error("the floor writes no commission by value");
  const double vlcomissao = comissao.Percentual > 0 ? TFormProceda::Arredondar(TFormProceda::DecimaisConfigurados(),
                                                                               total * comissao.Percentual / 100)
                                                    : 0;
  QByteArray sql =
      "insert into itbalcao (codigo,codigofornecedor,descricao,precovenda,icms,sittrib,unidade,qtde,total,"
      "tipo,comissao,vlcomissao,ipi,vendedor,tipoproduto,imprimiu,empresabaixa,formapagamento,empresa,"
      "classificacaofiscal,reducaobase,detalhada,indic_arrend_truc,indic_producao) values (";
  for (const char* c : {"codigo", "codigofornecedor", "descricao"}) {
    AnexarTextoSql(sql, texto(c));
    sql += ',';
  }
  for (const double v : {preco, icms.Icms}) {
    AnexarLiteralSql(sql, v);
    sql += ',';
  }
  for (const char* c : {"tributaria", "unidade"}) {
    AnexarTextoSql(sql, texto(c));
    sql += ',';
  }
  for (const double v : {qtde, total}) {
    AnexarLiteralSql(sql, v);
    sql += ',';
  }
  AnexarTextoSql(sql, como.Tipo);
  for (const double v : {comissao.Percentual, vlcomissao, numero("ipi")}) {
    sql += ',';
    AnexarLiteralSql(sql, v);
  }
  sql += ",'JOAO',";
  AnexarTextoSql(sql, texto("tipoproduto").left(1));
  sql += ",'N','','','LOJA',";
  AnexarTextoSql(sql, texto("classificacaofiscal"));
  sql += ',';
  AnexarLiteralSql(sql, icms.ReducaoBase);
  for (const char* c : {"detalhada", "indic_arredondamento", "indic_producao"}) {
    sql += ',';
    AnexarTextoSql(sql, texto(c));
  }
  return sql + ')';
}

// The necessary statements of the items bare, on the hub's connections,
// each item's drawing (`desenharItem`, given the item) after its statements
// as a sale typed item by item has it: an item is shown before the next is
// typed, so the server waits for the next item's statements as long as the
// drawing takes (sent back to back, a server kept busy answers them several
// times faster than any entry of items can be answered). Each item's
// product read whole (the sale's first with the seller's commission and the
// customer's table, a tax code's rate read the first time a product charges
// ICMS by it) and the line the screen writes of it written (`como`). The
// seconds the statements took, the drawing's apart, and the statements the
// server received per item; with `doCaminho` (the rows the screen wrote,
// `LinhasDosItens`), whether the floor wrote the same. The rows written are
// taken out afterwards, not timed. `leitura` gives an item's product read
// where the screen must look for the product among more than its own code
// (the statement, given the item, the product's columns as `e`); without it
// the product is read by its code.
struct TPisoNecessario {
  double Segundos = 0, SegundosDesenho = 0, ComandosPorItem = 0;
  bool MesmasLinhas = true;
};
using TLeituraPiso = std::function<QByteArray(int)>;
inline TPisoNecessario PisoNecessarioDaVenda(const QStringList& codigos, bool marcarVendido, const TLinhasDoPiso& como,
                                             const std::function<void(int)>& desenharItem = {},
                                             const TLeituraPiso& leitura = {}, const QStringList& doCaminho = {}) {
  TFormProceda& p = *FormProceda;
  TPisoNecessario r;
  const qint64 antes = ComandosRecebidos(p.VarnelRede);
  const double tudo = MedirSegundos([&] {
    double percentual = 0;
    std::map<QString, std::pair<double, double>> aliquotas;
    for (int i = 0; i < codigos.size(); ++i) {
      const QString& codigo = codigos[i];
      QByteArray sql = leitura ? leitura(i)
                               : QByteArrayLiteral("select e.* from estoque e where e.codigo='") + codigo.toLatin1() +
                                     QByteArrayLiteral("' and e.empresa='LOJA' limit 0,1");
      if (i == 0) sql = ComOsDadosDaVenda(sql);
      TConsulta e(&p.VarnelRede);
      e.SetSQL(QString::fromLatin1(sql));
      e.Open();
      while (!e.Eof() && e.FieldByName(QStringLiteral("codigo")).AsString() != codigo) e.Next();
      if (e.Eof()) throw std::runtime_error("the floor found no product " + codigo.toStdString());
      // A read that asks for a size/colour cell, a reference or the product's
      // grid: the floor sells the bare product of none.
      for (const char* c : {"celula", "referencia", "grade_produto"})
        if (const std::optional<TCampo> f = e.FindField(QLatin1String(c)); f && !f->IsNull())
          throw std::runtime_error(std::string("the floor sells no product by its ") + c);
      if (i == 0) {
        if (!e.FieldByName(QStringLiteral("tabela_cliente")).IsNull())
          throw std::runtime_error("the floor prices by no customer's table");
        percentual = e.FieldByName(QStringLiteral("percentual_vendedor")).AsFloat();
      }
      const QString tributo = e.FieldByName(QStringLiteral("tributaria")).AsString();
      if (e.FieldByName(QStringLiteral("cobraricms")).AsString() == QLatin1String("T") && !aliquotas.count(tributo)) {
        TConsulta t(&p.VarnelLocal);
        t.SetSQL(QStringLiteral("select icms,reducao from tributo where codigo=") + TextoSql(tributo));
        t.Open();
        if (!t.Eof()) aliquotas[tributo] = {t.Fields(0).AsFloat(), t.Fields(1).AsFloat()};
      }
      p.VarnelLocal.ExecutarLatin1(InsercaoDaLinhaPiso(e, como, como.Entradas.value(i), percentual, aliquotas));
      if (marcarVendido)
        p.VarnelLocal.ExecutarLatin1(QByteArrayLiteral("update itbalcao set imprimiu='*' where recno=last_insert_id()"));
      if (desenharItem) r.SegundosDesenho += MedirSegundos([&] { desenharItem(i); });
    }
  });
  r.Segundos = tudo - r.SegundosDesenho;
  r.ComandosPorItem = codigos.isEmpty() ? 0 : double(ComandosRecebidos(p.VarnelRede) - antes - 1) / codigos.size();
  if (!doCaminho.isEmpty()) r.MesmasLinhas = MesmasLinhas(LinhasDosItens(p.VarnelLocal), doCaminho, "item");
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
  return r;
}

// The items' own statements (recorded as they ran) replayed bare on an
// emptied item table (their inserts carry the rows' numbers); the seconds it
// took. The replay's rows are taken out afterwards, not timed.
inline double ReproducaoDaVenda(TComandosDoPasso& comandos) {
  TFormProceda& p = *FormProceda;
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
  const double s = comandos.Reproduzir();
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
  return s;
}

class TGradePiso : public QTableWidget {
public:
  // A grid like the screen's `daTela`, on the screen as the screen's is
  // (shown and exposed: a window never exposed draws nothing).
  explicit TGradePiso(const QTableWidget& daTela) : m_tela(daTela) {
    // The screen's window laid out first: the screen's grid has its size only
    // then, and a floor's grid sized before it is given none (never exposed,
    // it draws nothing at all).
    QCoreApplication::processEvents();
    setColumnCount(daTela.columnCount());
    setFont(daTela.font());
    setVerticalScrollMode(daTela.verticalScrollMode());
    setVerticalScrollBarPolicy(daTela.verticalScrollBarPolicy());
    setHorizontalScrollBarPolicy(daTela.horizontalScrollBarPolicy());
    verticalHeader()->setVisible(!daTela.verticalHeader()->isHidden());
    verticalHeader()->setDefaultSectionSize(daTela.verticalHeader()->defaultSectionSize());
    horizontalHeader()->setVisible(!daTela.horizontalHeader()->isHidden());
    for (int c = 0; c < daTela.columnCount(); ++c) {
      setColumnWidth(c, daTela.columnWidth(c));
      setColumnHidden(c, daTela.isColumnHidden(c));
    }
    resize(daTela.size());
    show();
    ExigirPisoNaTela(*this, "item grid");
    if (size() != daTela.size())
      throw std::runtime_error(QStringLiteral("the floor's item grid is %1x%2, the screen's %3x%4")
                                   .arg(width())
                                   .arg(height())
                                   .arg(daTela.width())
                                   .arg(daTela.height())
                                   .toStdString());
    m_fonte = font();
    m_fonte.setBold(true);
  }
  // The grid emptied (not timed), drawn whole once.
  void Limpar() {
    setRowCount(0);
    viewport()->update();
    QCoreApplication::processEvents();
  }
  // One line more, drawn as the necessary work draws it.
  void DesenharLinha(int i) {
    const int linha = rowCount();
    insertRow(linha);
    const QBrush fundo(linha % 2 ? QColor(0x57, 0x57, 0x57) : QColor(0, 0, 215)), letra(Qt::white);
    for (int c = 0; c < columnCount(); ++c) {
      // The texts the screen's grid shows on the same line, once the
      // items were typed there.
      const QTableWidgetItem* daTela = i < m_tela.rowCount() ? m_tela.item(i, c) : nullptr;
      auto* item = new QTableWidgetItem(daTela ? daTela->text() : QStringLiteral("PRODUTO %1").arg(i));
      item->setFont(m_fonte);
      item->setBackground(fundo);
      item->setForeground(letra);
      setItem(linha, c, item);
    }
    // The geometry for the new count, and the scroll to the new line.
    scrollToBottom();
    const QRect r = visualRect(model()->index(linha, 0));
    viewport()->repaint(QRect(0, r.top(), viewport()->width(), r.height()));
  }
  // The seconds `linhas` lines take to be drawn on the emptied grid, with
  // what else the screen shows after each (`depois`, given the line).
  double Desenhar(int linhas, const std::function<void(int)>& depois = {}) {
    Limpar();
    return MedirSegundos([&] {
      for (int i = 0; i < linhas; ++i) {
        DesenharLinha(i);
        if (depois) depois(i);
      }
    });
  }

  // The layout of a grid that grows at the bottom: its geometry, no repaint
  // of the lines already drawn.
  void doItemsLayout() override { updateGeometries(); }

private:
  const QTableWidget& m_tela;
  QFont m_fonte;
};


// The labels a sale screen shows beside its grid after an item (the item's
// line, the sale's total, the quantity for the next item, the count of
// items) and its entry field, drawn bare: copies of the screen's with their
// fonts, sizes, frames and colours, in a window of their own, each painted
// only when its text changed, and the entry field, holding the code typed,
// cleared and painted.
class TRotulosPiso : public QWidget {
public:
  TRotulosPiso(const QList<const QLabel*>& daTela, const QLineEdit& entrada) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSizeConstraint(QLayout::SetFixedSize);
    for (const QLabel* t : daTela) {
      auto* r = new QLabel(this);
      r->setFont(t->font());
      r->setAlignment(t->alignment());
      r->setPalette(t->palette());
      r->setAutoFillBackground(t->autoFillBackground());
      r->setFrameShape(t->frameShape());
      r->setFrameShadow(t->frameShadow());
      r->setLineWidth(t->lineWidth());
      r->setMargin(t->margin());
      r->setIndent(t->indent());
      r->setWordWrap(t->wordWrap());
      r->setStyleSheet(t->styleSheet());
      r->setText(t->text());
      r->setFixedSize(t->size());
      l->addWidget(r);
      m_rotulos << r;
    }
    m_entrada = new QLineEdit(this);
    m_entrada->setFont(entrada.font());
    m_entrada->setPalette(entrada.palette());
    m_entrada->setStyleSheet(entrada.styleSheet());
    m_entrada->setPlaceholderText(entrada.placeholderText());
    m_entrada->setFixedSize(entrada.size());
    l->addWidget(m_entrada);
    show();
    ExigirPisoNaTela(*this, "labels");
  }
  // The texts the labels show now.
  static QStringList Textos(const QList<const QLabel*>& rotulos) {
    QStringList t;
    for (const QLabel* l : rotulos) t << l->text();
    return t;
  }
  // The labels back to `textos` (not timed).
  void Iniciar(const QStringList& textos) {
    for (int i = 0; i < m_rotulos.size() && i < textos.size(); ++i) m_rotulos[i]->setText(textos[i]);
    QCoreApplication::processEvents();
  }
  // After an item: the labels' texts as the screen showed them, and the
  // code typed into the entry field cleared.
  void Mostrar(const QStringList& textos, const QString& digitado) {
    for (int i = 0; i < m_rotulos.size() && i < textos.size(); ++i) {
      if (m_rotulos[i]->text() == textos[i]) continue;
      m_rotulos[i]->setText(textos[i]);
      m_rotulos[i]->repaint();
    }
    m_entrada->setText(digitado);
    m_entrada->clear();
    m_entrada->repaint();
  }

private:
  QList<QLabel*> m_rotulos;
  QLineEdit* m_entrada = nullptr;
};

// The necessary work of a sale typed item by item (`PisoNecessarioDaVenda`)
// with each item's line drawn into `grade` and the labels shown as the
// screen showed them after it (`mostrados`, beside the text typed, in
// `como`), from the labels' texts before the first item (`iniciais`); its
// lines checked against the screen's (`doCaminho`).
inline TPisoNecessario PisoDaVendaDigitada(const QStringList& codigos, bool marcarVendido, const TLinhasDoPiso& como,
                                           TGradePiso& grade, TRotulosPiso& rotulos, const QStringList& iniciais,
                                           const std::vector<QStringList>& mostrados, const QStringList& doCaminho,
                                           const TLeituraPiso& leitura = {}) {
  rotulos.Iniciar(iniciais);
  grade.Limpar();
  return PisoNecessarioDaVenda(
      codigos, marcarVendido, como,
      [&](int i) {
        grade.DesenharLinha(i);
        rotulos.Mostrar(mostrados[i], como.Entradas[i]);
      },
      leitura, doCaminho);
}
