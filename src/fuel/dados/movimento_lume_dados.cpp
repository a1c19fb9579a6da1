/*
 * Reads and writes the fuel movement documents of one type: headers in `moviment`, lines in
 * `movdet` and their instalments in `recpag`. Each write runs inside RepetirEscrita, with its
 * reads on the same connection, and moves tank and stock by differences: the stored litres are
 * undone first, then the new ones applied. Purchase lines add litres and the others take them
 * away. A document other than a purchase moves the tank from its header while it has no lines;
 * once it has lines, they do the moving and supply the totals.
 */
#include "fuel/dados/movimento_lume_dados.h"

#include "fuel/regras/movimento_lume_regras.h"
#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "stock/dados/rotinas_movimento.h"

// Gives the SQL statements to run for a purchase line, from its record number. GravarLinha runs
// them inside its own write; while it is unset, none are run.
std::function<QStringList(qint64)> TMovimentoLumeDados::PisCofinsCompra;

namespace {

using ValoresMovLume = std::vector<std::pair<QString, QVariant>>;

// Binds each value by parameter name and returns the query already open. The connection passed
// decides what the read belongs to: inside a write it has to be that write's own, or the read
// would neither see its changes nor hold its locks.
TConsulta lerMovLume(TConexao& c, const QString& sql, const ValoresMovLume& valores = {}) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}

// A column the query lacks gives an empty text, so one reader can serve tables whose columns
// differ.
QString textoMovLume(const TConsulta& q, const char* campo) {
  const auto f = q.FindField(QString::fromLatin1(campo));
  return f ? f->AsString() : QString();
}
double numeroMovLume(const TConsulta& q, const char* campo) {
  const auto f = q.FindField(QString::fromLatin1(campo));
  return f ? f->AsFloat() : 0;
}
// A null or absent date becomes an invalid QDate; diaMovLume does the reverse on the way back, so
// an empty date is stored as null.
QDate dataMovLume(const TConsulta& q, const char* campo) {
  const auto f = q.FindField(QString::fromLatin1(campo));
  return f && !f->IsNull() ? f->AsDate() : QDate();
}
QVariant diaMovLume(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// A LIKE pattern for "begins with" a text taken as it is.
QString comecaMovLume(QString t) {
  // The backslash has to be escaped first; done last, it would double the ones just added for %
  // and _. For example `A_1` becomes `A\_1%`, where the underscore matches only itself.
  t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
      .replace(QLatin1Char('%'), QStringLiteral("\\%"))
      .replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return t + QLatin1Char('%');
}

// The ledger rows of a document: its party and company, the document
// beginning with its number or its invoice.
QString parcelasMovLume(const TCabecalhoLume& c, ValoresMovLume& v) {
  // Returns the condition and fills v with its values, discarding what v held. The parentheses
  // keep the `or` inside the party and company tests. The caller has to make sure the number is
  // not blank: its pattern would be a bare % and take in every document of that party.
  QString sql = QStringLiteral("cliente=:c and empresa=:e and (documento like :n");
  v = {{QStringLiteral("c"), c.Cliente}, {QStringLiteral("e"), c.Empresa}, {QStringLiteral("n"), comecaMovLume(c.Numero)}};
  // A blank invoice is left out for the same reason: its pattern would match everything.
  if (!c.NF.trimmed().isEmpty()) {
    sql += QStringLiteral(" or documento like :nf");
    v.emplace_back(QStringLiteral("nf"), comecaMovLume(c.NF.trimmed()));
  }
  return sql + QLatin1Char(')');
}

// Builds a header from the current row. The other columns may be missing from the query, but the
// record number is read with FieldByName because the later writes depend on it.
TCabecalhoLume cabecalhoMovLume(const TConsulta& q) {
  TCabecalhoLume c;
  c.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  c.Numero = textoMovLume(q, "numero");
  c.Empresa = textoMovLume(q, "empresa");
  c.Tipo = textoMovLume(q, "tipo");
  c.Funcionario = textoMovLume(q, "funcionario");
  c.Bomba = textoMovLume(q, "bomba");
  c.Tanque = textoMovLume(q, "tanque");
  c.Cliente = textoMovLume(q, "cliente");
  c.NF = textoMovLume(q, "nf");
  c.Serie = textoMovLume(q, "serie");
  c.Placa = textoMovLume(q, "placa");
  c.Cupom = textoMovLume(q, "cupom");
  const auto km = q.FindField(QStringLiteral("km"));
  // A null km gives an empty text and not zeros, so that "not informed" survives reading and
  // saving.
  c.Km = km && !km->IsNull() ? RegrasMovimentoLume::SeisDigitos(km->AsString()) : QString();
  c.ClassificacaoFiscal = textoMovLume(q, "classificacaofiscal");
  c.Natureza = textoMovLume(q, "natureza");
  c.Status = textoMovLume(q, "statusabastecimento");
  c.Data = dataMovLume(q, "data");
  c.InicioLitros = numeroMovLume(q, "iniciolitros");
  c.FimLitros = numeroMovLume(q, "fimlitros");
  c.PrecoLitro = numeroMovLume(q, "precolitro");
  c.TotalLitros = numeroMovLume(q, "totallitros");
  c.Total = numeroMovLume(q, "total");
  c.DescontoTotal = numeroMovLume(q, "descontototal");
  c.AcrescimoTotal = numeroMovLume(q, "acrescimototal");
  return c;
}

// Tank occupation and its product's balance in `empresa` moved by `litros`
// (a tank without product code moves only itself).
void moverTanqueLume(TRotinasMovimento& m, const QString& tanque, const QString& empresa, double litros) {
  // Positive litres go in, negative ones come out. A blank tank or 0 litres does nothing, which
  // lets callers pass the empty "before" values of a new document without testing them.
  if (tanque.trimmed().isEmpty() || litros == 0) return;
  const TConsulta t = lerMovLume(m.Conexao(), QStringLiteral("select codigo from tanque where nome=:t limit 1"),
                                 {{QStringLiteral("t"), tanque}});
  // An unknown tank also leaves the stock alone, since the product code comes from the tank's row.
  if (t.Eof()) return;
  // The change is relative to the stored value, so movements made by other terminals are kept; a
  // null occupation counts as 0.
  m.Executar(QStringLiteral("update tanque set ocupacao=coalesce(ocupacao,0)+:d where nome=:t"),
             {{QStringLiteral("d"), litros}, {QStringLiteral("t"), tanque}});
  const QString codigo = t.Fields(0).AsString().trimmed();
  if (codigo.isEmpty()) return;
  m.Executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+:d where codigo=:c and empresa=:e"),
             {{QStringLiteral("d"), litros}, {QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}},
             TCarimboFiscal::Chave(QStringLiteral("estoque"),
                                   {{QStringLiteral("codigo"), codigo}, {QStringLiteral("empresa"), empresa}}));
}

// The header's totals from its lines (a purchase's average price with them).
void totaisMovLume(TRotinasMovimento& m, const QString& empresa, const QString& numero, const QString& tipo) {
  // Each total is a subquery over the lines, so it can be run again without adding anything twice,
  // and a document left without lines gets 0.
  const QString soma = QStringLiteral(
      "(select coalesce(sum(d.%1),0) from movdet d where d.empresa=:e and d.numero=:n and d.tipo=:t)");
  QString sql = QStringLiteral("update moviment set total=") + soma.arg(QStringLiteral("total")) +
                QStringLiteral(", totallitros=") + soma.arg(QStringLiteral("totallitros"));
  // The assignments are made from left to right, as MySQL does, so the price uses the totals just
  // set and has to come after them. Lines of 1000 litres for 5000.00 and 500 litres for 2650.00
  // give 7650.00 / 1500 = 5.10. With 0 litres the old price stays.
  if (tipo == QLatin1String("2"))
    sql += QStringLiteral(", precolitro=if(totallitros>0,total/totallitros,precolitro)");
  m.Executar(sql + QStringLiteral(" where empresa=:e and numero=:n and tipo=:t"),
             {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}, {QStringLiteral("t"), tipo}},
             TCarimboFiscal::Chave(QStringLiteral("moviment"), {{QStringLiteral("empresa"), empresa},
                                                                {QStringLiteral("numero"), numero},
                                                                {QStringLiteral("tipo"), tipo}}));
}

bool temLinhasMovLume(TConexao& c, const QString& empresa, const QString& numero, const QString& tipo) {
  return !lerMovLume(c, QStringLiteral("select 1 from movdet where empresa=:e and numero=:n and tipo=:t limit 1"),
                     {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}, {QStringLiteral("t"), tipo}})
              .Eof();
}

}  // namespace

// --- lists ----------------------------------------------------------------------------

TConsulta TMovimentoLumeDados::ConsultaCabecalhos(const QString& ordem, const TFiltroLume* filtro, bool todos) {
  if (todos)
    return lerMovLume(m_rede, QStringLiteral("select * from moviment where tipo=:t order by numero,recno"),
                      {{QStringLiteral("t"), m_tipo}});
  // A column name cannot be a bound parameter and goes into the SQL as text, so only names in this
  // list are let through; another one falls back to `numero`. A new sortable column has to be
  // added here.
  static const QStringList colunas{"numero", "empresa", "data", "nf", "natureza", "serie", "tanque", "cliente",
                                   "funcionario", "totallitros", "total", "bomba", "placa", "km", "cupom",
                                   "statusabastecimento", "precolitro", "descontototal", "iniciolitros", "fimlitros"};
  const QString coluna = colunas.contains(ordem.toLower()) ? ordem.toLower() : QStringLiteral("numero");
  QString sql = QStringLiteral("select * from moviment where tipo=:tipo");
  ValoresMovLume v{{QStringLiteral("tipo"), m_tipo}};
  if (filtro) {
    const TFiltroLume& f = *filtro;
    // Adds a condition and its value in one step, so the text and the bound parameters cannot get
    // out of step; the name has to be the one after the colon.
    const auto condicao = [&](const QString& texto, const QString& nome, const QVariant& valor) {
      sql += QStringLiteral(" and ") + texto;
      v.emplace_back(nome, valor);
    };
    if (f.Inicio.isValid()) condicao(QStringLiteral("data>=:inicio"), QStringLiteral("inicio"), f.Inicio);
    if (f.Fim.isValid()) condicao(QStringLiteral("data<=:fim"), QStringLiteral("fim"), f.Fim);
    // The invoice range applies only when both ends are given; one end alone is ignored.
    if (!f.NfDe.isEmpty() && !f.NfAte.isEmpty()) {
      condicao(QStringLiteral("nf>=:nfde"), QStringLiteral("nfde"), f.NfDe);
      condicao(QStringLiteral("nf<=:nfate"), QStringLiteral("nfate"), f.NfAte);
    }
    if (!f.Serie.isEmpty()) condicao(QStringLiteral("serie>=:serie"), QStringLiteral("serie"), f.Serie);
    if (!f.Numero.isEmpty()) condicao(QStringLiteral("numero=:numero"), QStringLiteral("numero"), f.Numero);
    if (!f.Bomba.isEmpty()) condicao(QStringLiteral("bomba=:bomba"), QStringLiteral("bomba"), f.Bomba);
    if (!f.Empresa.isEmpty()) condicao(QStringLiteral("empresa=:empresa"), QStringLiteral("empresa"), f.Empresa);
    if (!f.Cliente.isEmpty()) condicao(QStringLiteral("cliente=:cliente"), QStringLiteral("cliente"), f.Cliente);
    if (!f.Funcionario.isEmpty())
      condicao(QStringLiteral("funcionario=:funcionario"), QStringLiteral("funcionario"), f.Funcionario);
  }
  // The record number breaks ties, so that rows with equal values keep a fixed order and the 50
  // rows kept are the same at each read.
  return lerMovLume(m_rede, sql + QStringLiteral(" order by ") + coluna + QStringLiteral(" desc, recno desc limit 0,50"), v);
}

std::vector<TCabecalhoLume> TMovimentoLumeDados::Cabecalhos(const QString& ordem, const TFiltroLume* filtro, bool todos) {
  TConsulta q = ConsultaCabecalhos(ordem, filtro, todos);
  std::vector<TCabecalhoLume> r;
  for (; !q.Eof(); q.Next()) r.push_back(cabecalhoMovLume(q));
  return r;
}

// Looks up by record number alone, without testing the document type.
std::optional<TCabecalhoLume> TMovimentoLumeDados::Cabecalho(qint64 recno) {
  const TConsulta q = lerMovLume(m_rede, QStringLiteral("select * from moviment where recno=:r"),
                                 {{QStringLiteral("r"), recno}});
  if (q.Eof()) return std::nullopt;
  return cabecalhoMovLume(q);
}

// Lines are tied to their header by company, number and type, not by record number, and the type
// is that of this object, not the one in c.
std::vector<TLinhaLume> TMovimentoLumeDados::Linhas(const TCabecalhoLume& c) {
  TConsulta q = lerMovLume(m_rede,
                           QStringLiteral("select * from movdet where empresa=:e and numero=:n and tipo=:t order by recno"),
                           {{QStringLiteral("e"), c.Empresa}, {QStringLiteral("n"), c.Numero}, {QStringLiteral("t"), m_tipo}});
  std::vector<TLinhaLume> r;
  for (; !q.Eof(); q.Next()) {
    TLinhaLume l;
    l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    l.Empresa = textoMovLume(q, "empresa");
    l.Numero = textoMovLume(q, "numero");
    l.Tipo = textoMovLume(q, "tipo");
    l.Tanque = textoMovLume(q, "tanque");
    l.Bomba = textoMovLume(q, "bomba");
    l.Codigo = textoMovLume(q, "codigo");
    l.Data = dataMovLume(q, "data");
    l.InicioLitros = numeroMovLume(q, "iniciolitros");
    l.FimLitros = numeroMovLume(q, "fimlitros");
    l.TotalLitros = numeroMovLume(q, "totallitros");
    l.Total = numeroMovLume(q, "total");
    r.push_back(l);
  }
  return r;
}

std::vector<TParcelaLume> TMovimentoLumeDados::Parcelas(const TCabecalhoLume& c) {
  std::vector<TParcelaLume> r;
  // Without a number the prefix condition would bring every instalment of the party, so the answer
  // is none.
  if (c.Numero.trimmed().isEmpty()) return r;
  ValoresMovLume v;
  // v is filled while the SQL text is being built. That works because lerMovLume takes it by
  // reference and binds the values only once it runs.
  TConsulta q = lerMovLume(
      m_rede, QStringLiteral("select * from recpag where ") + parcelasMovLume(c, v) + QStringLiteral(" order by documento"), v);
  for (; !q.Eof(); q.Next()) {
    TParcelaLume p;
    p.Documento = textoMovLume(q, "documento");
    p.NumeroDocumento = textoMovLume(q, "numerodocumento");
    p.Forma = textoMovLume(q, "formapagamento");
    p.ClienteConta = textoMovLume(q, "clienteconta");
    p.Tipo = textoMovLume(q, "tipo");
    p.Cliente = textoMovLume(q, "cliente");
    p.Empresa = textoMovLume(q, "empresa");
    p.NF = textoMovLume(q, "nf");
    p.Vencimento = dataMovLume(q, "datavencimento");
    p.Pagamento = dataMovLume(q, "datapagamento");
    p.DataDocumento = dataMovLume(q, "datadocumento");
    p.Previsto = numeroMovLume(q, "valorprevisto");
    p.Real = numeroMovLume(q, "valorreal");
    r.push_back(p);
  }
  return r;
}

// --- look-ups --------------------------------------------------------------------------

bool TMovimentoLumeDados::Existe(const char* tabela, const char* coluna, const QString& valor) {
  // Only the value is bound; table and column are joined into the SQL as they come, so callers
  // have to pass fixed names and not typed text.
  return !lerMovLume(m_rede,
                     QStringLiteral("select 1 from ") + QString::fromLatin1(tabela).toLower() + QStringLiteral(" where ") +
                         QString::fromLatin1(coluna) + QStringLiteral("=:v limit 1"),
                     {{QStringLiteral("v"), valor}})
              .Eof();
}

std::optional<TBicoPista> TMovimentoLumeDados::Bico(const QString& nome) {
  // The fields are taken by position, so the order of this select and that of the result's members
  // have to change together.
  const TConsulta q = lerMovLume(m_rede, QStringLiteral("select tanque,marcalitros,preco from bomba where nome=:b limit 1"),
                                 {{QStringLiteral("b"), nome}});
  if (q.Eof()) return std::nullopt;
  return TBicoPista{q.Fields(0).AsString(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()};
}

std::optional<TPrecoClientePista> TMovimentoLumeDados::PrecoCliente(const QString& cliente) {
  const TConsulta q = lerMovLume(
      m_rede, QStringLiteral("select preco,desconto,clientepreco from preco where cliente=:c limit 1"),
      {{QStringLiteral("c"), cliente}});
  if (q.Eof()) return std::nullopt;
  return TPrecoClientePista{q.Fields(0).AsFloat(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()};
}

std::optional<double> TMovimentoLumeDados::LimiteCredito(const QString& cliente) {
  const TConsulta q = lerMovLume(m_rede, QStringLiteral("select limitecredito from cliente where fantasia=:c limit 1"),
                                 {{QStringLiteral("c"), cliente}});
  if (q.Eof()) return std::nullopt;
  return q.Fields(0).AsFloat();
}

std::optional<QString> TMovimentoLumeDados::NotaRepetida(const QString& nf, qint64 recno) {
  // The document's own record is excluded, so that saving it again does not report itself; with
  // record 0, for a new document, nothing is excluded.
  const TConsulta q = lerMovLume(
      m_rede, QStringLiteral("select numero from moviment where nf=:nf and tipo=:t and recno<>:r limit 1"),
      {{QStringLiteral("nf"), nf}, {QStringLiteral("t"), m_tipo}, {QStringLiteral("r"), recno}});
  if (q.Eof()) return std::nullopt;
  return q.Fields(0).AsString();
}

std::optional<TMovimentoLumeDados::TanqueNota> TMovimentoLumeDados::Tanque(const QString& nome) {
  const TConsulta t = lerMovLume(m_rede, QStringLiteral("select material,codigo,empresa from tanque where nome=:t limit 1"),
                                 {{QStringLiteral("t"), nome}});
  if (t.Eof()) return std::nullopt;
  // The unit starts as LT and is replaced only when the tank's product is found, in the tank's own
  // company, with a unit that is not blank.
  TanqueNota n{t.Fields(0).AsString(), QStringLiteral("LT")};
  const TConsulta e = lerMovLume(m_rede, QStringLiteral("select unidade from estoque where codigo=:c and empresa=:e limit 1"),
                                 {{QStringLiteral("c"), t.Fields(1).AsString()}, {QStringLiteral("e"), t.Fields(2).AsString()}});
  if (!e.Eof() && !e.Fields(0).AsString().trimmed().isEmpty()) n.Unidade = e.Fields(0).AsString().trimmed();
  return n;
}

// --- writes ----------------------------------------------------------------------------

TMovimentoLumeDados::Gravacao TMovimentoLumeDados::GravarCabecalho(TCabecalhoLume& c) {
  Gravacao g;
  // RepetirEscrita may run the block more than once. Each run starts again from this copy, because
  // an undone attempt may have left a number and a record number in c, and the next run would then
  // update a row that does not exist.
  const TCabecalhoLume dado = c;
  RepetirEscrita([&](EscritaRede& e) {
    c = dado;
    g = Gravacao{};
    TRotinasMovimento m(e, QDate::currentDate(), QString());
    TConexao& k = e.Conexao();
    double litrosAntes = 0;
    QString tanqueAntes, empresaAntes;
    bool linhas = false;
    if (c.Recno) {
      // The row is locked until the write ends, so that another terminal cannot change the litres
      // between this read and their return to the tank.
      const TConsulta antes = lerMovLume(
          k, QStringLiteral("select totallitros,tanque,empresa,numero from moviment where recno=:r for update"),
          {{QStringLiteral("r"), c.Recno}});
      if (!antes.Eof()) {
        litrosAntes = antes.Fields(0).AsFloat();
        tanqueAntes = antes.Fields(1).AsString();
        empresaAntes = antes.Fields(2).AsString();
        // Searched under the stored company and number, the ones the lines were saved with, since
        // c may bring others.
        linhas = temLinhasMovLume(k, empresaAntes, antes.Fields(3).AsString(), m_tipo);
      }
    }
    // Only a blank number is filled, from a counter that differs between purchases and the other
    // documents.
    if (c.Numero.trimmed().isEmpty())
      c.Numero = NucleoDados->ProximoNumero(c.Empresa, Compra() ? QStringLiteral("CP") : QStringLiteral("VN"),
                                            QStringLiteral("Moviment"));
    c.Tipo = m_tipo;
    ValoresMovLume campos{{QStringLiteral("numero"), c.Numero},
                          {QStringLiteral("empresa"), c.Empresa},
                          {QStringLiteral("tipo"), m_tipo},
                          {QStringLiteral("data"), diaMovLume(c.Data)},
                          {QStringLiteral("funcionario"), c.Funcionario},
                          {QStringLiteral("cliente"), c.Cliente},
                          {QStringLiteral("nf"), c.NF},
                          {QStringLiteral("serie"), c.Serie},
                          {QStringLiteral("natureza"), c.Natureza},
                          {QStringLiteral("tanque"), c.Tanque},
                          {QStringLiteral("classificacaofiscal"), c.ClassificacaoFiscal},
                          {QStringLiteral("descontototal"), c.DescontoTotal},
                          {QStringLiteral("acrescimototal"), c.AcrescimoTotal}};
    // The totals of a document with lines (of a purchase, always once
    // saved) come from its lines only: a header saved from a screen read
    // before a line changed never puts them back.
    const bool dasLinhas = c.Recno && (Compra() || linhas);
    // A new document, or a sale without lines, stores the totals it brings, because no line can
    // supply them.
    if (!dasLinhas) {
      campos.emplace_back(QStringLiteral("totallitros"), c.TotalLitros);
      campos.emplace_back(QStringLiteral("total"), c.Total);
    }
    // The price of a purchase is stored only on creation; from then on totaisMovLume keeps it as
    // the average of the lines, and a header save would overwrite that average.
    if (!Compra() || !c.Recno) campos.emplace_back(QStringLiteral("precolitro"), c.PrecoLitro);
    // Columns that purchases leave untouched. A blank km is stored as null and not as 0.
    if (!Compra())
      for (const auto& [nome, valor] :
           ValoresMovLume{{QStringLiteral("bomba"), c.Bomba},
                          {QStringLiteral("placa"), c.Placa},
                          {QStringLiteral("km"), c.Km.trimmed().isEmpty() ? QVariant() : QVariant(c.Km.toLongLong())},
                          {QStringLiteral("cupom"), c.Cupom},
                          {QStringLiteral("statusabastecimento"), c.Status},
                          {QStringLiteral("iniciolitros"), c.InicioLitros},
                          {QStringLiteral("fimlitros"), c.FimLitros}})
        campos.emplace_back(nome, valor);
    if (c.Recno) {
      QStringList sets;
      for (const auto& [nome, valor] : campos) sets << nome + QStringLiteral("=:") + nome;
      // Added after the list of assignments is built, so it serves the `where` and does not become
      // a column to set.
      campos.emplace_back(QStringLiteral("recno_mov"), c.Recno);
      m.Executar(QStringLiteral("update moviment set ") + sets.join(QLatin1Char(',')) +
                     QStringLiteral(" where recno=:recno_mov"),
                 campos, TCarimboFiscal::Registros(QStringLiteral("moviment"), {c.Recno}));
    } else {
      // The new record number goes into c for the caller, and the nozzle statement below needs it
      // too.
      c.Recno = m.Inserir(QStringLiteral("moviment"), campos);
    }
    // A purchase stops here: it has no nozzle mark, and its litres enter the tank through its
    // lines.
    if (Compra()) return;
    if (!c.Bomba.trimmed().isEmpty()) {
      if (lerMovLume(k, QStringLiteral("select 1 from bomba where nome=:b limit 1"), {{QStringLiteral("b"), c.Bomba}})
              .Eof()) {
        // An unknown nozzle is reported in the result but does not undo the save.
        g.BicoInexistente = true;
      } else {
        // An older document edited leaves the mark where the later ones put it.
        m.Executar(QStringLiteral("update bomba set marcalitros=:m where nome=:b and not exists (select 1 from moviment "
                                  "where bomba=:b2 and tipo='1' and recno>:r)"),
                   {{QStringLiteral("m"), c.FimLitros},
                    {QStringLiteral("b"), c.Bomba},
                    {QStringLiteral("b2"), c.Bomba},
                    {QStringLiteral("r"), c.Recno}});
      }
    }
    // A document with lines moves tanks and stock through its lines.
    if (!linhas) {
      // Gives the old litres back before taking the new ones, each from its own tank. Changing 100
      // litres to 120 in the same tank adds 100 and takes 120, a net 20 less; if the tank changed,
      // the old one recovers 100 and the new one loses 120. For a new document the first call has
      // 0 litres and does nothing.
      moverTanqueLume(m, tanqueAntes, empresaAntes, litrosAntes);
      moverTanqueLume(m, c.Tanque, c.Empresa, -c.TotalLitros);
    }
  });
  return g;
}

// Saves a line and carries its effect to the tank, the stock and the header in one write. As in
// GravarCabecalho, each attempt starts from a copy of what the caller sent.
void TMovimentoLumeDados::GravarLinha(TLinhaLume& l) {
  const TLinhaLume dado = l;
  // The direction of the litres: a purchase line fills the tank, another one empties it. Undoing a
  // line uses the opposite sign.
  const double sinal = Compra() ? 1 : -1;
  RepetirEscrita([&](EscritaRede& e) {
    l = dado;
    TRotinasMovimento m(e, QDate::currentDate(), QString());
    TConexao& k = e.Conexao();
    if (l.Recno) {
      const TConsulta antes = lerMovLume(k, QStringLiteral("select tanque,empresa,totallitros from movdet where recno=:r for update"),
                                         {{QStringLiteral("r"), l.Recno}});
      // Undoes the line as stored, with its old tank, company and litres. A purchase line changed
      // from 1000 to 1200 litres takes 1000 out here and puts 1200 in further down.
      if (!antes.Eof()) moverTanqueLume(m, antes.Fields(0).AsString(), antes.Fields(1).AsString(), -sinal * antes.Fields(2).AsFloat());
    }
    const TConsulta t = lerMovLume(k, QStringLiteral("select codigo from tanque where nome=:t limit 1"),
                                   {{QStringLiteral("t"), l.Tanque}});
    // The product is the one the tank holds; a code sent by the caller is replaced, and an unknown
    // tank leaves it empty.
    l.Codigo = t.Eof() ? QString() : t.Fields(0).AsString();
    l.Tipo = m_tipo;
    ValoresMovLume campos{{QStringLiteral("empresa"), l.Empresa},     {QStringLiteral("numero"), l.Numero},
                          {QStringLiteral("tipo"), m_tipo},          {QStringLiteral("tanque"), l.Tanque},
                          {QStringLiteral("bomba"), l.Bomba},        {QStringLiteral("codigo"), l.Codigo},
                          {QStringLiteral("data"), diaMovLume(l.Data)}, {QStringLiteral("iniciolitros"), l.InicioLitros},
                          {QStringLiteral("fimlitros"), l.FimLitros}, {QStringLiteral("totallitros"), l.TotalLitros},
                          {QStringLiteral("total"), l.Total}};
    // Purchase lines carry their litres in `qtde` as well, so the two columns have to be written
    // together.
    if (Compra()) campos.emplace_back(QStringLiteral("qtde"), l.TotalLitros);
    if (l.Recno) {
      QStringList sets;
      for (const auto& [nome, valor] : campos) sets << nome + QStringLiteral("=:") + nome;
      campos.emplace_back(QStringLiteral("recno_det"), l.Recno);
      m.Executar(QStringLiteral("update movdet set ") + sets.join(QLatin1Char(',')) + QStringLiteral(" where recno=:recno_det"),
                 campos);
    } else {
      l.Recno = m.Inserir(QStringLiteral("movdet"), campos);
    }
    moverTanqueLume(m, l.Tanque, l.Empresa, sinal * l.TotalLitros);
    // Placed after the insert because the statements are built from the line's record number,
    // which a new line does not have before it.
    if (Compra() && PisCofinsCompra)
      for (const QString& s : PisCofinsCompra(l.Recno)) m.Executar(s);
    // Last, so that the sums already include the line just written.
    totaisMovLume(m, l.Empresa, l.Numero, m_tipo);
  });
}

void TMovimentoLumeDados::ExcluirLinha(qint64 recno) {
  const double sinal = Compra() ? 1 : -1;
  RepetirEscrita([&](EscritaRede& e) {
    TRotinasMovimento m(e, QDate::currentDate(), QString());
    // The values are read before the delete, as the tank and the header are corrected from them
    // afterwards.
    const TConsulta antes = lerMovLume(
        e.Conexao(), QStringLiteral("select tanque,empresa,totallitros,numero from movdet where recno=:r for update"),
        {{QStringLiteral("r"), recno}});
    // A line already gone changes nothing, so deleting it twice does not move its litres twice.
    if (antes.Eof()) return;
    m.Executar(QStringLiteral("delete from movdet where recno=:r"), {{QStringLiteral("r"), recno}});
    moverTanqueLume(m, antes.Fields(0).AsString(), antes.Fields(1).AsString(), -sinal * antes.Fields(2).AsFloat());
    // After the delete, so that the sums no longer count the line.
    totaisMovLume(m, antes.Fields(1).AsString(), antes.Fields(3).AsString(), m_tipo);
  });
}

// Returns false only when the document still has lines, with nothing changed. A document that no
// longer exists counts as deleted.
bool TMovimentoLumeDados::ExcluirCabecalho(qint64 recno) {
  return RepetirEscrita([&](EscritaRede& e) {
    TRotinasMovimento m(e, QDate::currentDate(), QString());
    const TConsulta q = lerMovLume(e.Conexao(), QStringLiteral("select * from moviment where recno=:r for update"),
                                   {{QStringLiteral("r"), recno}});
    if (q.Eof()) return true;
    // The stored row, and not what the screen holds, says which tank gets its litres back and
    // which instalments go.
    const TCabecalhoLume c = cabecalhoMovLume(q);
    // The lines are looked for by the statement itself.
    if (!m.Executar(QStringLiteral("delete from moviment where recno=:r and not exists (select 1 from movdet where "
                                   "empresa=:e and numero=:n and tipo=:t)"),
                    {{QStringLiteral("r"), recno},
                     {QStringLiteral("e"), c.Empresa},
                     {QStringLiteral("n"), c.Numero},
                     {QStringLiteral("t"), m_tipo}}))
      return false;
    // Past the delete the document is known to have had no lines, so its litres had left the tank
    // through the header and are returned here. A purchase header moves no litres itself.
    if (!Compra()) moverTanqueLume(m, c.Tanque, c.Empresa, c.TotalLitros);
    // With a blank number the condition would reach all the instalments of the party, so none are
    // deleted.
    if (!c.Numero.trimmed().isEmpty()) {
      ValoresMovLume v;
      m.Executar(QStringLiteral("delete from recpag where ") + parcelasMovLume(c, v), v);
    }
    return true;
  });
}

// Refills the scratch table `boleto` with one row for each instalment received, all with the same
// payer text.
void TMovimentoLumeDados::PrepararBoletos(TConexao& tmp, const TCabecalhoLume& c,
                                          const std::vector<TParcelaLume>& parcelas) {
  RegrasMovimentoLume::TPagadorPista p;
  const TConsulta q = lerMovLume(m_rede, QStringLiteral("select * from cliente where fantasia=:f limit 1"),
                                 {{QStringLiteral("f"), c.Cliente}});
  // When the party is not in the register the payer stays empty and the rows are still written.
  if (!q.Eof()) {
    // Filled by position, so this order has to follow the members of the structure: the billing
    // address comes before the ordinary one, and swapping two texts would still compile.
    p = {textoMovLume(q, "nome"),      textoMovLume(q, "fantasia"),  textoMovLume(q, "cgc"),
         textoMovLume(q, "cpf"),       textoMovLume(q, "enderecocob"), textoMovLume(q, "bairrocob"),
         textoMovLume(q, "cepcob"),    textoMovLume(q, "cidadecob"), textoMovLume(q, "ufcob"),
         textoMovLume(q, "endereco"),  textoMovLume(q, "bairro"),    textoMovLume(q, "cep"),
         textoMovLume(q, "cidade"),    textoMovLume(q, "uf")};
  }
  const QString complemento = RegrasMovimentoLume::ComplementoBoletoPista(p);
  TConsulta w(&tmp);
  // The rows of an earlier run are removed first, so that the table holds only this document's
  // instalments.
  w.SetSQL(QStringLiteral("delete from boleto"));
  w.ExecSQL();
  w.SetSQL(QStringLiteral("insert into boleto (DATADOCUMENTO,DOCUMENTO,DATAVENCIMENTO,nf,VALORPREVISTO,COMPLEMENTO) "
                          "values (:emissao,:doc,:venc,:nf,:valor,:complemento)"));
  // One statement is reused for all the rows. Each of its six parameters is set again on every
  // pass, so no value carries over from the instalment before.
  for (const TParcelaLume& t : parcelas) {
    w.ParamByName(QStringLiteral("emissao")) = diaMovLume(t.DataDocumento);
    w.ParamByName(QStringLiteral("doc")) = t.Documento;
    w.ParamByName(QStringLiteral("venc")) = diaMovLume(t.Vencimento);
    w.ParamByName(QStringLiteral("nf")) = t.NF;
    w.ParamByName(QStringLiteral("valor")) = t.Previsto;
    w.ParamByName(QStringLiteral("complemento")) = complemento;
    w.ExecSQL();
  }
}
