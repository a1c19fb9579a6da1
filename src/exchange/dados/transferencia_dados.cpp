/*
 * Reads stock for a transfer between two companies and posts the chosen rows as paired documents.
 * Sugerir first loads the destination's balances by product code, then walks the origin's products
 * and lets LinhaSugerida decide which become rows. Those rows come back to PostarTransferencia,
 * which opens both headers, writes an entry and an exit line per row while moving both balances,
 * and closes the headers last, once the total and both numbers are known. Every write goes through
 * the caller's EscritaRede, which no line here starts or confirms.
 */
#include "exchange/dados/transferencia_dados.h"

#include <QHash>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

double numero(const TConsulta& q, const char* campo) {
  const TCampo c = q.FieldByName(QString::fromLatin1(campo));
  return c.IsNull() ? 0 : c.AsFloat();
}

// Unlike numero, keeps a null apart from a stored zero, so that the suggestion rule can tell an
// unset balance or minimum from one that is really 0.
std::optional<double> numeroOuNada(const TConsulta& q, const char* campo) {
  const TCampo c = q.FieldByName(QString::fromLatin1(campo));
  if (c.IsNull()) return std::nullopt;
  return c.AsFloat();
}

// " and estoque.<coluna> in (:f0,:f1,...)", its values kept for after the
// statement is set; nothing for an empty list.
QString condicaoLista(QList<std::pair<QString, QString>>& valores, const char* coluna, const QStringList& lista) {
  if (lista.isEmpty()) return {};
  QStringList marcas;
  for (const QString& v : lista) {
    // The name comes from the size of the shared list, so it stays unique across calls. With
    // "origem" already in the list, two suppliers take f1 and f2 and the first group takes f3.
    const QString nome = QStringLiteral("f%1").arg(valores.size());
    marcas << QLatin1Char(':') + nome;
    valores.append({nome, v});
  }
  return QStringLiteral(" and estoque.%1 in (%2)").arg(QLatin1String(coluna), marcas.join(QLatin1Char(',')));
}

}  // namespace

QStringList TTransferenciaEmpresasDados::Lista(const char* tabela, const char* coluna) {
  TConsulta q(&m_c);
  // Table and column names cannot be bound, so both go into the text as given and must be names
  // fixed by the program, not typed text. The <>'' test drops nulls as well, since comparing a
  // null is never true.
  q.SetSQL(QStringLiteral("select distinct %2 from %1 where %2<>'' order by %2")
               .arg(QLatin1String(tabela), QLatin1String(coluna)));
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

std::vector<TLinhaTransfere> TTransferenciaEmpresasDados::Sugerir(const TFiltroTransferencia& filtro) {
  // The destination's balances and minimums by code.
  QHash<QString, TDestinoTransfere> destino;
  {
    TConsulta q(&m_c);
    q.SetSQL(QStringLiteral("select codigo,saldo,minimo from estoque where empresa=:e"));
    q.ParamByName(QStringLiteral("e")) = filtro.Destino;
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString codigo = q.Fields(0).AsString();
      // If a code is repeated within the company, the first row read wins; a plain insert would
      // let the last one overwrite it.
      if (!destino.contains(codigo)) destino.insert(codigo, {numeroOuNada(q, "saldo"), numeroOuNada(q, "minimo")});
    }
  }
  QList<std::pair<QString, QString>> valores{{QStringLiteral("origem"), filtro.Origem}};
  QString sql = QStringLiteral("select recno,codigo,ativo,codigofornecedor,descricao,unidade,fornecedor,precocusto,"
                               "minimo,saldo,peso from estoque where estoque.empresa=:origem");
  sql += condicaoLista(valores, "fornecedor", filtro.Fornecedores);
  sql += condicaoLista(valores, "grupo", filtro.Grupos);
  sql += condicaoLista(valores, "subgrupo", filtro.SubGrupos);
  TConsulta q(&m_c);
  q.SetSQL(sql + QStringLiteral(" order by codigo"));
  // Binding waits for the finished statement, because the number of parameters depends on how many
  // filter values were chosen.
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  std::vector<TLinhaTransfere> r;
  for (; !q.Eof(); q.Next()) {
    TLinhaTransfere l;
    l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    l.Codigo = q.FieldByName(QStringLiteral("codigo")).AsString();
    // Starts from the product's "ativo" value; the row then passes through LinhaSugerida, and what
    // that returns is what gets listed.
    l.Transfere = q.FieldByName(QStringLiteral("ativo")).AsString();
    l.CodigoFornecedor = q.FieldByName(QStringLiteral("codigofornecedor")).AsString();
    l.Descricao = q.FieldByName(QStringLiteral("descricao")).AsString();
    l.Unidade = q.FieldByName(QStringLiteral("unidade")).AsString();
    l.Fornecedor = q.FieldByName(QStringLiteral("fornecedor")).AsString();
    l.PrecoCusto = numero(q, "precocusto");
    l.MinimoOrigem = numero(q, "minimo");
    l.SaldoOrigem = numero(q, "saldo");
    l.Peso = numero(q, "peso");
    const auto d = destino.constFind(l.Codigo);
    // A code missing from the destination is passed as nullopt, while a product that exists there
    // with null fields is passed as a TDestinoTransfere holding empty values. An empty result
    // leaves the product out of the list.
    if (auto s = LinhaSugerida(l, d == destino.constEnd() ? std::nullopt : std::optional(*d))) r.push_back(*s);
  }
  // Rows to transfer first.
  std::stable_sort(r.begin(), r.end(), [](const TLinhaTransfere& a, const TLinhaTransfere& b) {
    return a.Transfere > b.Transfere;
  });
  return r;
}

std::optional<TDocumentosTransferencia> PostarTransferencia(EscritaRede& escrita,
                                                            const std::vector<TLinhaTransfere>& linhas,
                                                            const TParametrosTransferencia& p) {
  // Tested before the headers are written, so an empty transfer leaves no document behind.
  if (!TemAlgoATransferir(linhas)) return std::nullopt;
  TRotinasMovimento rotinas(escrita, p.Data, p.Maquina);
  const auto cabecalho = [&](const QString& empresa, const char* especie, const char* tipo) {
    TCabecalhoGravacao c;
    c.Empresa = empresa;
    c.Especie = QString::fromLatin1(especie);
    c.Tipo = QString::fromLatin1(tipo);
    c.Maquina = p.Maquina;
    c.Operador = p.Operador;
    c.Cliente = QStringLiteral("AJUSTE DE ESTOQUE");
    c.Vendedor = QStringLiteral("Varnel");
    return rotinas.GravaCabecalho(c);
  };
  // Both headers are needed before any line: the lines carry their document's number, and each
  // header is later closed with the number of the other.
  const TLinhaGravada saida = cabecalho(p.Origem, "SI", "5");
  const TLinhaGravada entrada = cabecalho(p.Destino, "EI", "4");
  TDocumentosTransferencia r{entrada.Numero, saida.Numero, 0};
  // Adds to the stored balance instead of writing one computed from the row, so a sale made since
  // the suggestion was read is not lost. A null balance counts as 0: null with a delta of 5
  // becomes 5.
  const auto saldo = [&](const QString& empresa, const QString& codigo, double delta) {
    TConsulta c(&escrita.Conexao());
    c.SetSQL(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+:q where empresa=:e and codigo=:c"));
    c.ParamByName(QStringLiteral("q")) = delta;
    c.ParamByName(QStringLiteral("e")) = empresa;
    c.ParamByName(QStringLiteral("c")) = codigo;
    escrita.Executar(c, TCarimboFiscal::Chave(QStringLiteral("estoque"),
                                              {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), codigo}}));
  };
  for (const TLinhaTransfere& l : linhas) {
    if (!l.Vai()) continue;
    TItemGravacao i;
    i.Codigo = l.Codigo;
    i.Descricao = l.Descricao;
    i.Detalhada = l.Descricao;
    i.CodigoFornecedor = l.CodigoFornecedor;
    i.Unidade = l.Unidade;
    // The line is valued at cost, so the price field receives PrecoCusto.
    i.PrecoVenda = l.PrecoCusto;
    i.Qtde = l.Sugestao;
    i.Total = TotalLinhaTransfere(l);
    i.Tipo = QStringLiteral("4");
    rotinas.GravaItem(QStringLiteral("vendadet"), p.Destino, entrada.Numero, i, false, false);
    saldo(p.Destino, l.Codigo, l.Sugestao);
    // The same item serves both documents; only Tipo changes, matching the "4" and "5" given to
    // the headers.
    i.Tipo = QStringLiteral("5");
    rotinas.GravaItem(QStringLiteral("vendadet"), p.Origem, saida.Numero, i, false, false);
    saldo(p.Origem, l.Codigo, -l.Sugestao);
    // Added once per row although two lines were written, because each document carries the total
    // of its own side only.
    r.Total += i.Total;
  }
  // Clears binary residue from the sum, such as 0.30000000000000004 for 0.1 + 0.2. It must come
  // before fechar, which reads r.Total by reference.
  r.Total = std::round(r.Total * 100.0) / 100.0;
  const QString quando = p.Agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  const auto fechar = [&](qint64 recno, const QString& placa, const QString& observacao) {
    TConsulta c(&escrita.Conexao());
    c.SetSQL(QStringLiteral("update venda set placa=:p,observacao=:o,total=:t where recno=:r"));
    c.ParamByName(QStringLiteral("p")) = placa;
    c.ParamByName(QStringLiteral("o")) = observacao;
    c.ParamByName(QStringLiteral("t")) = r.Total;
    c.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(c, TCarimboFiscal::Registros(QStringLiteral("venda"), {recno}));
  };
  // The numbers cross here: with entry 120 and exit 121, the entry's placa becomes 121 and the
  // exit's 120.
  fechar(entrada.Recno, saida.Numero,
         QStringLiteral("Transferido de [") + saida.Numero + QStringLiteral("] em ") + quando);
  fechar(saida.Recno, entrada.Numero,
         QStringLiteral("Transferido Para [") + entrada.Numero + QStringLiteral("] em ") + quando);
  return r;
}
