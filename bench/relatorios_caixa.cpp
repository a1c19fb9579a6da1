// The cash reports over a month of 20,000 cash rows and 10,000 sales with
// 40,000 items: the closing with "Mostre Todas as Vendas" and "Mostre os
// Produtos e Serviços" on (until its pages are laid out and the first is
// painted, as the preview shows it; and its rows alone, the preview doing
// nothing), and the sales statement the same way, each next to its floor in
// the same run, in turns. The floor is the necessary work written bare:
// - the dialog's event row ("RELATÓRIO", the hub's log: its insert, and the
//   server's clock when the hub reads it) and the period's rows read by bare
//   selects: the closing's cash rows, its sales, their items with the
//   product's type and manufacturer, and its paid service orders (4
//   statements); the statement's cash rows, sales and ledger titles (3);
// - the same `fimdia` rows the report writes (as `GravarFimDia` writes them,
//   taken once from the table), emptied and filled by inserts of up to 4 MB
//   (3 statements for the month's 50,000 rows), in a transaction when the
//   table keeps one (the work table here keeps none, nor does the path's);
// - where the path lays pages out: each row's texts formatted and put at
//   the report's positions in its band, the amounts, dates and numbers that
//   must print whole measured in the report's letters (each distinct text
//   once), the bands broken into the report's pages and the first page
//   drawn with QPainter (texts, rules, header), no report engine.
// The floor neither runs the report's rules over the rows (it writes the
// rows they made) nor orders them: it is lower than any path can be.
// Goals: within 1.5x of the floor, and statements within the floor's plus
// (the closing, with or without its pages, 3):
//   1 the work table's widths read as the printout's rows are made from what
//     was written, not read back;
//   1 the rows of the codes with a payment text read back in the server's
//     order (the server's collation orders them);
//   1 the server's clock, which the hub reads for its event rows now and
//     then: in a path's round and not in its floor's;
// (the statement, 2): its rows read back to be laid out, and the clock.
// Each figure starts once the server has purged what the previous one
// deleted.
#include <QCheckBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QThread>
#include <algorithm>
#include <bit>
#include <functional>

#include "bench_servidor.h"
#include "par_comandos.h"
#include "payment/dados/relatorios_caixa_dados.h"
#include "payment/telas/caixa_geral_relatorio.h"
#include "platform/impressora_relatorio.h"
#include "shared/rotinas_numero.h"
#include "schema/generico_db.h"
#include "shared/vizinhos.h"

namespace {

constexpr int kCaixa = 20000, kVendas = 10000, kItensPorVenda = 4;
const int kVezes = VezesBench(5);

QString diaRelCaixaBench(int i, int total) {
  return QDate(2024, 3, 1).addDays(i * 30 / total).toString(Qt::ISODate);
}

void Povoar() {
  TConexao& c = FormProceda->VarnelRede;
  const char* formas[] = {"DINHEIRO", "CHEQUE", "CARTAO", "( - ) SANGRIA", "( + ) REFORCO"};
  for (int inicio = 0; inicio < kCaixa; inicio += 2000) {
    QStringList v;
    for (int i = inicio; i < inicio + 2000; ++i) {
      const char* forma = formas[i % 5];
      const bool movimento = forma[0] == '(';
      v << QStringLiteral("('LOJA','%1','%2 12:00:00','%3','%4','D%5','%6',%7,'%8','ANA','01')")
               .arg(diaRelCaixaBench(i, kCaixa), diaRelCaixaBench(i, kCaixa),
                    movimento ? QStringLiteral("Integrax") : QStringLiteral("MARIA"), QLatin1String(forma))
               .arg(i, 6, 10, QLatin1Char('0'))
               .arg(QString::number(i))
               .arg(movimento && forma[2] == '-' ? -(i % 50 + 1) : i % 300 + 1)
               .arg(movimento ? QStringLiteral("DINHEIRO") : QStringLiteral("VENDEDOR%1").arg(i % 7));
    }
    c.Executar(QStringLiteral("insert into caixa (Empresa,DataEmissao,DataHoraEmissao,Cliente,FormaPagamento,"
                              "Documento,NumeroDocumento,Valor,Vendedor,Operador,NumeroCaixa) values ") +
               v.join(QLatin1Char(',')));
  }
  for (int inicio = 0; inicio < kVendas; inicio += 1000) {
    QStringList v, itens;
    for (int i = inicio; i < inicio + 1000; ++i) {
      const QString numero = QStringLiteral("VN-%1/24").arg(i, 8, 10, QLatin1Char('0'));
      v << QStringLiteral("('LOJA','%1','%2','%3','MARIA','JOAO','ANA',100,%4,'01')")
               .arg(numero, i % 20 == 0 ? QStringLiteral("C") : QStringLiteral("1"), diaRelCaixaBench(i, kVendas))
               .arg(i % 3 == 0 ? 5 : 0);
      for (int k = 0; k < kItensPorVenda; ++k)
        itens << QStringLiteral("('LOJA','%1','1','P%2','PRODUTO %2',1,25,0,25,'01')").arg(numero).arg((i + k) % 500);
    }
    c.Executar(QStringLiteral("insert into venda (empresa,numero,tipo,data,cliente,vendedor,operador,total,"
                              "descontototal,maquina) values ") +
               v.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into vendadet (empresa,numero,tipo,codigo,descricao,qtde,precovenda,"
                              "vldesconto,total,maquina) values ") +
               itens.join(QLatin1Char(',')));
  }
  QStringList produtos;
  for (int p = 0; p < 500; ++p)
    produtos << QStringLiteral("('LOJA','P%1','%2','MOINHO')")
                    .arg(p)
                    .arg(p % 10 == 0 ? QStringLiteral("Serviço") : QStringLiteral("Produto"));
  c.Executar(QStringLiteral("insert into estoque (empresa,codigo,tipoproduto,fornecedor) values ") +
             produtos.join(QLatin1Char(',')));
}

// --- the floor ------------------------------------------------------------------

// The period's rows read bare, every field taken as the report needs it.
void LerBare(TConexao& c, const char* sql) {
  TConsulta q(&c);
  q.SetSQL(QString::fromLatin1(sql));
  q.Open();
  const int n = q.FieldCount();
  for (q.First(); !q.Eof(); q.Next())
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(q.Fields(i).AsString());
}

void LerFechamentoBare(TConexao& c) {
  FormProceda->RegistraLog(QStringLiteral("RELATÓRIO"), QStringLiteral("Relatório de Caixa"));
  for (const char* sql :
       {"select empresa,documento,numerodocumento,operador,numerocaixa,formapagamento,vendedor,cliente,valor,desconto,"
        "dataemissao from caixa where DataEmissao>='2024-03-01' and DataEmissao<='2024-03-31' "
        "order by DataEmissao,Documento",
        "select numero,maquina,tipo,cliente,data,descontototal,total,cupomfiscal,vendedor,empresa,placa from venda "
        "where Tipo in ('1','7','E') and Data>='2024-03-01' and Data<='2024-03-31' "
        "order by Data,Numero",
        "select d.numero,d.maquina,d.tipo,d.empresa,d.codigo,d.descricao,d.codigofornecedor,d.qtde,d.precovenda,"
        "d.vldesconto,d.vlacrescimo,d.total,d.lucropresumido,e.tipoproduto,e.fornecedor from vendadet d "
        "join venda v on v.numero=d.numero and v.empresa=d.empresa left join estoque e on e.codigo=d.codigo and "
        "e.empresa=d.empresa where v.Tipo in ('1','7','E') and v.Data>='2024-03-01' and v.Data<='2024-03-31' and "
        "d.tipo<>'X'",
        "select numero,maquina,tipo,cliente,data,descontototal,total,cupomfiscal,vendedor,empresa from os where "
        "Tipo='0' and Data>='2024-03-01' and Data<='2024-03-31' and exists (select 1 from recpag r "
        "where r.empresa=os.empresa and (r.documento like concat(os.numero,'%') or (coalesce(os.nf,'')<>'' and "
        "r.documento like concat(os.nf,'%'))))"})
    LerBare(c, sql);
}

void LerDemonstrativoBare(TConexao& c) {
  FormProceda->RegistraLog(QStringLiteral("RELATÓRIO"), QStringLiteral("Relatório de Caixa"));
  for (const char* sql :
       {"select empresa,documento,numerodocumento,operador,numerocaixa,formapagamento,vendedor,cliente,valor,desconto,"
        "dataemissao from caixa where dataemissao>='2024-03-01' and dataemissao<='2024-03-31' and NumeroCaixa='01' "
        "order by recno",
        "select numero,maquina,empresa,tipo,descontototal,total,cliente,vendedor,data,observacao from venda where "
        "data>='2024-03-01' and data<='2024-03-31' order by data,recno",
        "select empresa,documento,anexado,maquina,tipo,formapagamento,valorprevisto,cliente,datadocumento,"
        "datavencimento from recpag where DataDocumento>='2024-03-01' and DataDocumento<='2024-03-31' "
        "order by DataDocumento,recno"})
    LerBare(c, sql);
}

// The rows written again as the report writes them: emptied and filled by
// multi-row inserts, in one transaction when the table keeps one.
void GravarFimDiaBare(TConexao& tmp, bool transacional, const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas) {
  if (transacional) tmp.Executar(QStringLiteral("start transaction"));
  tmp.Executar(QStringLiteral("delete from fimdia"));
  const QByteArray cabecalho =
      "insert into fimdia (Tipo,Forma,Numero,Cliente,Vendedor,CupomFiscal,Codigo,Descricao,CodigoFornecedor,"
      "Fornecedor,Totalizador,Valor,DescontoTotal,Total,PrecoVenda,Qtde,VlDesconto,VlAcrescimo,TotalProdutos,Data) "
      "values ";
  constexpr qsizetype kBytes = 4 << 20;
  QByteArray sql;
  sql.reserve(kBytes + 4096);
  for (size_t i = 0; i < linhas.size(); ++i) {
    const RelatorioCaixa::TLinhaFimDia& l = linhas[i];
    sql += sql.isEmpty() ? cabecalho + '(' : QByteArray(",(");
    for (const QString* t : {&l.Tipo, &l.Forma, &l.Numero, &l.Cliente, &l.Vendedor, &l.CupomFiscal, &l.Codigo,
                             &l.Descricao, &l.CodigoFornecedor, &l.Fornecedor, &l.Totalizador}) {
      AnexarTextoSql(sql, *t);
      sql += ',';
    }
    for (double n : {l.Valor, l.DescontoTotal, l.Total, l.PrecoVenda, l.Qtde, l.VlDesconto, l.VlAcrescimo,
                     l.TotalProdutos}) {
      AnexarLiteralSql(sql, n);
      sql += ',';
    }
    AnexarLiteralSql(sql, l.Data);
    sql += ')';
    if (sql.size() >= kBytes || i + 1 == linhas.size()) {
      tmp.ExecutarLatin1(sql);
      sql.clear();
    }
  }
  if (transacional) tmp.Executar(QStringLiteral("commit"));
}

// A page's texts at the report's positions (report pixels, A4 at 96 dpi).
constexpr int kLarguraPiso = 794, kAlturaPiso = 1123, kMargemPiso = 30, kDireitaPiso = kLarguraPiso - kMargemPiso;

struct TTextoPiso {
  QRect Area;
  QString Texto;
  const QFont* Fonte;
  Qt::Alignment Alinhamento;
};
struct TBandaPiso {
  int Altura = 0;
  std::vector<TTextoPiso> Textos;
  int Regra = -1;
};

QFont FontePiso(int pixels, bool negrito = false, bool italico = false, const char* familia = "Arial") {
  QFont f(QString::fromLatin1(familia));
  f.setPixelSize(pixels);
  f.setBold(negrito);
  f.setItalic(italico);
  return f;
}

// The bands broken into pages of `corpo` pixels, the texts that must print
// whole (`inteiros`) measured once each, and the first page drawn under its
// header; the pages.
int PaginarEPintar(const std::vector<TBandaPiso>& bandas, const std::vector<const TTextoPiso*>& inteiros, int topo,
                   const std::function<void(QPainter&)>& cabecalho) {
  QHash<QString, int> medidos;
  int naoCabem = 0;
  for (const TTextoPiso* t : inteiros) {
    auto m = medidos.constFind(t->Texto);
    if (m == medidos.cend()) m = medidos.insert(t->Texto, QFontMetrics(*t->Fonte).horizontalAdvance(t->Texto));
    if (*m > t->Area.width()) ++naoCabem;
  }
  benchmark::DoNotOptimize(naoCabem);
  const int corpo = kAlturaPiso - kMargemPiso - topo;
  std::vector<size_t> inicios{0};
  int usado = 0;
  for (size_t i = 0; i < bandas.size(); ++i) {
    if (usado > 0 && usado + bandas[i].Altura > corpo) {
      inicios.push_back(i);
      usado = 0;
    }
    usado += bandas[i].Altura;
  }
  QImage pagina(kLarguraPiso, kAlturaPiso, QImage::Format_RGB32);
  pagina.fill(Qt::white);
  QPainter pintor(&pagina);
  cabecalho(pintor);
  const size_t fim = inicios.size() > 1 ? inicios[1] : bandas.size();
  int y = topo;
  for (size_t i = 0; i < fim; ++i) {
    const TBandaPiso& b = bandas[i];
    for (const TTextoPiso& t : b.Textos) {
      pintor.setFont(*t.Fonte);
      pintor.drawText(t.Area.translated(0, y), int(t.Alinhamento | Qt::AlignVCenter), t.Texto);
    }
    if (b.Regra >= 0) pintor.drawLine(kMargemPiso, y + b.Regra, kDireitaPiso, y + b.Regra);
    y += b.Altura;
  }
  return int(inicios.size());
}

// The closing's pages: a band per row in print order (totals by payment
// text, the seller heading, the sale headings and rows, the item headings
// and rows), the drawer's summary and the signatures.
void PaginasFechamentoBare(const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas) {
  static const QFont total = FontePiso(13), linha = FontePiso(10, false, false, "Serif"),
                     titulo = FontePiso(14, true, true), cabeca = FontePiso(10, true, false, "Serif"),
                     pequena = FontePiso(11), resumo = FontePiso(12, true, true);
  struct Coluna {
    int x, w;
    Qt::Alignment a;
  };
  static const Coluna venda[7] = {{30, 104, Qt::AlignLeft},  {136, 200, Qt::AlignLeft},   {338, 110, Qt::AlignLeft},
                                  {450, 60, Qt::AlignRight}, {514, 78, Qt::AlignHCenter}, {594, 64, Qt::AlignRight},
                                  {660, 74, Qt::AlignRight}};
  static const Coluna item[9] = {{30, 96, Qt::AlignLeft},   {128, 56, Qt::AlignLeft},  {186, 126, Qt::AlignLeft},
                                 {314, 114, Qt::AlignLeft}, {430, 62, Qt::AlignLeft},  {494, 44, Qt::AlignRight},
                                 {542, 62, Qt::AlignRight}, {608, 62, Qt::AlignRight}, {674, 60, Qt::AlignRight}};
  static const char* const titulosVenda[7] = {"Venda", "Cliente", "Vendedor/Oper", "Cupom", "Data", "Desc", "Total"};
  static const char* const titulosItem[9] = {"Número", "Código", "Cód Fab", "Descrição", "Fabricante",
                                             "Qtde",   "Desc",   "Acrés",   "Total"};
  QHash<quint64, QString> dinheiros;
  const auto dinheiro = [&dinheiros](double v) {
    const quint64 k = std::bit_cast<quint64>(v);
    auto i = dinheiros.constFind(k);
    if (i == dinheiros.cend()) i = dinheiros.insert(k, RotinasNumero::TextoAgrupado(v, 2, 18));
    return *i;
  };
  std::vector<TBandaPiso> bandas;
  bandas.reserve(linhas.size() + 2);
  bool itens = false;
  int altura = 22;
  for (const RelatorioCaixa::TLinhaFimDia& l : linhas) {
    TBandaPiso b;
    const bool forma = !l.Forma.trimmed().isEmpty();
    if (forma) {
      b.Textos.push_back({QRect(30, 2, 110, 18), dinheiro(l.Valor), &total, Qt::AlignRight});
      b.Textos.push_back({QRect(150, 2, 500, 18), l.Forma, &total, Qt::AlignLeft});
    }
    const QChar tipo = l.Tipo.isEmpty() ? QChar() : l.Tipo[0];
    if (!forma && !itens && tipo != u'I') {
      const QString t[7] = {l.Numero,
                            l.Cliente,
                            l.Vendedor,
                            l.CupomFiscal,
                            l.Data.isValid() ? l.Data.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                            dinheiro(l.DescontoTotal),
                            dinheiro(l.Total)};
      for (int i = 0; i < 7; ++i) b.Textos.push_back({QRect(venda[i].x, 0, venda[i].w, 16), t[i], &linha, venda[i].a});
    }
    int depois = -1;
    if (tipo == u'C') {
      altura = 22;
    } else if (tipo == u'D') {
      altura = 55;
      b.Textos.push_back({QRect(kMargemPiso, 24, kDireitaPiso - kMargemPiso, 20), QStringLiteral("Total por Vendedor"),
                          &titulo, Qt::AlignHCenter});
      b.Regra = 46;
      depois = 22;
    } else if (tipo == u'F') {
      if (!itens) {
        for (int i = 0; i < 7; ++i)
          b.Textos.push_back({QRect(venda[i].x, 23, venda[i].w, 16), QString::fromUtf8(titulosVenda[i]), &cabeca,
                              venda[i].a});
        altura = 55;
        b.Regra = 46;
      }
      depois = 18;
    } else if (tipo == u'I') {
      int topo = 0;
      if (!itens) {
        itens = true;
        altura = 45;
        for (int i = 0; i < 9; ++i)
          b.Textos.push_back(
              {QRect(item[i].x, 0, item[i].w, 16), QString::fromUtf8(titulosItem[i]), &cabeca, item[i].a});
        b.Regra = 20;
        topo = 23;
      }
      const QString t[9] = {l.Numero,     l.Codigo,     l.CodigoFornecedor,        l.Descricao,
                            l.Fornecedor, RotinasNumero::TextoGeral(l.Qtde), dinheiro(l.VlDesconto),
                            dinheiro(l.VlAcrescimo), dinheiro(l.TotalProdutos)};
      for (int i = 0; i < 9; ++i) b.Textos.push_back({QRect(item[i].x, topo, item[i].w, 16), t[i], &linha, item[i].a});
      depois = 18;
    }
    b.Altura = altura;
    bandas.push_back(std::move(b));
    if (depois >= 0) altura = depois;
  }
  TBandaPiso soma;
  soma.Altura = 44;
  soma.Regra = 2;
  const int largura = (kDireitaPiso - kMargemPiso) / 9;
  for (int i = 0; i < 9; ++i) {
    soma.Textos.push_back({QRect(kMargemPiso + i * largura, 6, largura - 4, 16), QStringLiteral("Vendas R$"), &linha,
                           Qt::AlignRight});
    soma.Textos.push_back({QRect(kMargemPiso + i * largura, 24, largura - 4, 18), dinheiro(i), &resumo, Qt::AlignRight});
  }
  bandas.push_back(std::move(soma));
  TBandaPiso assinaturas;
  assinaturas.Altura = 64;
  for (const char* lugar : {"Ass. Operador", "Visto 1", "Visto 2"})
    assinaturas.Textos.push_back({QRect(kMargemPiso + 10, 40, 220, 18), QString::fromUtf8(lugar), &pequena,
                                  Qt::AlignHCenter});
  bandas.push_back(std::move(assinaturas));
  // The amounts, dates, numbers and quantities print whole.
  std::vector<const TTextoPiso*> inteiros;
  for (const TBandaPiso& b : bandas)
    for (const TTextoPiso& t : b.Textos)
      if (t.Alinhamento & (Qt::AlignRight | Qt::AlignHCenter)) inteiros.push_back(&t);
  const QString emissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  benchmark::DoNotOptimize(
      PaginarEPintar(bandas, inteiros, kMargemPiso + 80 + 24, [&emissao](QPainter& p) {
        const int m = kMargemPiso;
        p.setFont(FontePiso(16, true, true));
        p.drawText(QRect(m + 130, m, 400, 22), Qt::AlignCenter, QStringLiteral("Fechamento de Caixa"));
        p.setFont(FontePiso(13, true, true));
        p.drawText(QRect(m + 130, m + 22, 400, 18), Qt::AlignCenter, QStringLiteral("LOJA"));
        p.setFont(FontePiso(11));
        p.drawText(QRect(m + 130, m + 42, 400, 16), Qt::AlignCenter, QStringLiteral("De: 01/03/2024   Até: 31/03/2024"));
        p.drawText(QRect(m + 534, m, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Operador(a): ANA"));
        p.drawText(QRect(m + 534, m + 18, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Caixa: 01"));
        p.drawText(QRect(m + 534, m + 36, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Emissão: ") + emissao);
        p.drawLine(m, m + 74, kDireitaPiso, m + 74);
        p.setFont(FontePiso(14, true, true));
        p.drawText(QRect(m, m + 80, kDireitaPiso - m, 24), Qt::AlignCenter, QStringLiteral("Total por Forma de Pagamento"));
      }));
}

// The statement's pages: one fixed-pitch line per row.
void PaginasDemonstrativoBare(const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas) {
  static const QFont fixa = [] {
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(12);
    return f;
  }();
  std::vector<TBandaPiso> bandas;
  bandas.reserve(linhas.size());
  for (const RelatorioCaixa::TLinhaFimDia& l : linhas) {
    TBandaPiso b;
    b.Altura = 15;
    b.Textos.push_back({QRect(kMargemPiso, 0, kDireitaPiso - kMargemPiso, 15), l.Totalizador, &fixa, Qt::AlignLeft});
    bandas.push_back(std::move(b));
  }
  const QString emissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
  benchmark::DoNotOptimize(PaginarEPintar(bandas, {}, kMargemPiso + 50, [&emissao](QPainter& p) {
    const int m = kMargemPiso;
    QFont t = FontePiso(16, true, true);
    t.setUnderline(true);
    p.setFont(t);
    p.drawText(QRect(m, m, 260, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Demonstrativo de Vendas"));
    p.setFont(FontePiso(11));
    p.drawText(QRect(m + 270, m, 230, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("De: 01/03/2024 a 31/03/2024"));
    p.drawText(QRect(m + 510, m, 224, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Operador(a): ANA"));
    p.drawText(QRect(m + 270, m + 22, 230, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Emissão: ") + emissao);
    p.drawText(QRect(m + 510, m + 22, 224, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Caixa: 01"));
    p.setFont(FontePiso(12, true, true));
    p.drawText(QRect(m, m + 22, 260, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LOJA"));
    p.drawLine(m, m + 46, kDireitaPiso, m + 46);
  }));
}

// Waits (at most a few seconds) until the server has purged the rows a
// report deleted: that work runs in the server's background after the
// report, and would otherwise fall on whatever is measured next.
void EsperarPurga() {
  for (int i = 0; i < 100; ++i) {
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(QStringLiteral("select count from information_schema.innodb_metrics where name='trx_rseg_history_len'"));
    q.Open();
    if (q.Eof() || q.Fields(0).AsInteger() < 100) return;
    QThread::msleep(50);
  }
}

// The rows the last report left in `fimdia`, in the order written or in
// the order the printout shows them.
std::vector<RelatorioCaixa::TLinhaFimDia> LinhasFimDia(const char* ordem) {
  TConsulta q(&FormProceda->Tmp);
  q.SetSQL(QStringLiteral("select * from fimdia order by ") + QString::fromLatin1(ordem));
  return LerFimDia(q);
}

bool FimDiaTransacional() {
  TConsulta q(&FormProceda->Tmp);
  q.SetSQL(QStringLiteral("select engine from information_schema.tables where table_schema=database() and "
                          "table_name='fimdia'"));
  q.Open();
  return q.Eof() || q.Fields(0).AsString().compare(QLatin1String("InnoDB"), Qt::CaseInsensitive) == 0;
}

void RelatoriosDeCaixa(benchmark::State& state) {
  TGenericoDb db;
  db.CriaCaixa();
  db.CriaVenda();
  db.CriaVendaDet();
  db.CriaOs();
  db.CriaOsDet();
  db.CriaRecPag();
  db.CriaEstoque();
  db.CriaTmpFimDia();
  Povoar();
  // The preview lays the pages out and paints the first, as it does before
  // showing it (the rows alone are measured too, the preview doing nothing).
  bool paginas = true;
  TRelatorio::Visualizador() = [&paginas](TRelatorio& r) {
    if (!paginas) return;
    r.Prepare();
    QImage primeira(794, 1123, QImage::Format_RGB32);
    primeira.fill(Qt::white);
    QPainter pintor(&primeira);
    if (const TFolhaRelatorio* f = r.Paginas().Pagina(1)) f->Pintar(&pintor);
  };
  Vizinhos().LiberacaoAutorizacao = [](const QString&, const QString&, const QString&, bool, int, double,
                                       const QString&) { return true; };
  TCaixaGeralRelatorio dialogo;
  dialogo.FormCreate();
  dialogo.CkOperador->setChecked(true);
  dialogo.DataInicioSangria->setText(QStringLiteral("01/03/2024"));
  dialogo.DataFimSangria->setText(QStringLiteral("31/03/2024"));
  dialogo.CkVendas->setChecked(true);
  dialogo.CkProdutos->setChecked(true);
  TFormProceda& p = *FormProceda;
  // The floor's own connections to the same databases.
  TConexao rede, tmp;
  rede.CopiarDe(p.VarnelRede);
  rede.Connect();
  tmp.CopiarDe(p.Tmp);
  tmp.Connect();
  const bool transacional = FimDiaTransacional();
  // Each figure in turns with its floor, kVezes rounds; the floor's rows
  // are the ones the report wrote in its first round.
  const auto medir = [&](TParComandos& par, const std::function<void()>& nosso,
                         const std::function<void()>& piso) {
    for (int i = 0; i < kVezes; ++i) {
      EsperarPurga();
      double c = 0, s = 0;
      const double comandos = ComandosDaEtapa(p.VarnelRede, nosso, &c);
      EsperarPurga();
      const double comandosPiso = ComandosDaEtapa(p.VarnelRede, piso, &s);
      par.Adicionar(c, s, comandos, comandosPiso);
    }
  };
  for (auto _ : state) {
    dialogo.CkCaixaTela->setChecked(true);
    paginas = false;
    dialogo.SangriaSigaClick();
    const std::vector<RelatorioCaixa::TLinhaFimDia> escritas = LinhasFimDia("recno"),
                                                    impressas = LinhasFimDia("Tipo,Forma,Recno");
    TParComandos soLinhas(p.VarnelRede), fechamento(p.VarnelRede), demonstrativo(p.VarnelRede);
    medir(soLinhas, [&] { dialogo.SangriaSigaClick(); },
          [&] {
            LerFechamentoBare(rede);
            GravarFimDiaBare(tmp, transacional, escritas);
          });
    paginas = true;
    medir(fechamento, [&] { dialogo.SangriaSigaClick(); },
          [&] {
            LerFechamentoBare(rede);
            GravarFimDiaBare(tmp, transacional, escritas);
            PaginasFechamentoBare(impressas);
          });
    state.counters["linhas_fimdia"] = double(escritas.size());
    dialogo.CkDemonstrativoVenda->setChecked(true);
    dialogo.SangriaSigaClick();
    const std::vector<RelatorioCaixa::TLinhaFimDia> demonstradas = LinhasFimDia("Tipo,Forma,Recno");
    medir(demonstrativo, [&] { dialogo.SangriaSigaClick(); },
          [&] {
            LerDemonstrativoBare(rede);
            GravarFimDiaBare(tmp, transacional, demonstradas);
            PaginasDemonstrativoBare(demonstradas);
          });
    state.counters["linhas_demonstrativo"] = double(demonstradas.size());
    state.SetIterationTime(fechamento.Caminho() + demonstrativo.Caminho());
    fechamento.Relatar(state, 1.5, fechamento.ComandosPiso() + 3, "fechamento_");
    soLinhas.Relatar(state, 1.5, soLinhas.ComandosPiso() + 3, "fechamento_linhas_");
    demonstrativo.Relatar(state, 1.5, demonstrativo.ComandosPiso() + 2, "demonstrativo_");
  }
}

BENCHMARK(RelatoriosDeCaixa)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_relatorios_caixa"), pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QStringLiteral("01/03/2024");
  });
}
