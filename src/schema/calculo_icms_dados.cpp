// The document tax totals read from the database: the item lines, the party,
// the product rows and the company options, handed to the rules of
// schema/calculo_icms.h.
#include <QHash>
#include <optional>

#include "platform/nome_sql.h"
#include "schema/calculo_icms.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

// Reads a document's customer, state margin, company options and item lines, then totals them by
// the fixed tax rules or, when the company has the option on, by its custom formulas. The lines
// are all loaded before the first is computed, because a line's share of the document amounts
// needs the sum of the totals and the products are looked up together. Product requests are
// collected during the read, answered afterwards and copied into the lines. The result is returned
// and also left in these globals, which are zeroed on entry so that an early return does not leave
// the previous document's figures.
double TotalBaseIcms = 0, TotalValorIcms = 0, TotalBaseIcmsSt = 0, TotalValorIcmsSt = 0, TotalValorIpi = 0;

namespace {

// The first value of a one-row query on a connection; empty when there is
// none or the query fails (the hub logs the failure).
QString valor(TConexao* conexao, const QString& sql) {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  if (!p.AbreQuery(q, conexao, sql, false) || q.Eof()) return {};
  return q.Fields(0).AsString();
}

// No row, a failed query and a stored 0 all come back as 0, so callers can't tell them apart; a
// state that isn't found simply gives a margin of 0.
double valorNumerico(TConexao* conexao, const QString& sql) {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  if (!p.AbreQuery(q, conexao, sql, false) || q.Eof()) return 0;
  return q.Fields(0).AsFloat();
}

// The lines are read with `select *` from a table the caller names, so a column may be absent; it
// then counts as 0 instead of failing the read.
double campoNumero(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsFloat() : 0.0;
}

QString campoTexto(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsString() : QString();
}

OpcoesIcms lerOpcoes(const QString& empresa) {
  // The answers come back by position: this list and the indices 0 to 6 below must stay in the
  // same order, or one option silently takes another's value.
  const QList<bool> a = FormProceda->OpcoesAtivas(
      {QStringLiteral("usarformulapersonalizadaicm"), QStringLiteral("calcularicmsretido"),
       QStringLiteral("calcularreducaoicmscpf"), QStringLiteral("nfebasecalculocomfrete"),
       QStringLiteral("nfebasecalculocomacrescimo"), QStringLiteral("nfebasecalculocomipi"),
       QStringLiteral("nfecalcimportacaoalternativo")},
      empresa);
  OpcoesIcms o;
  o.FormulaPersonalizada = a[0];
  o.IcmsRetido = a[1];
  o.ReducaoPessoaFisica = a[2];
  o.BaseComFrete = a[3];
  o.BaseComAcrescimo = a[4];
  o.BaseComIpi = a[5];
  o.ImportacaoAlternativa = a[6];
  return o;
}

// The rules see only `valores`; the other fields are the keys for finding the product, the formula
// and the row again.
struct LinhaLida {
  LinhaIcms valores;
  QString recno, natureza, empresa, codigo;
};

// The product data of the lines: every product asked for is read by one
// statement, its first row as a read of it alone would find it; a product
// that statement leaves unanswered (none there, or one the server takes for
// another asked for, its code differing only in case or trailing blanks) is
// read alone.
class Produtos {
 public:
  explicit Produtos(const QString& empresaDocumento) : m_empresa(empresaDocumento) {}
  // The product of a line of company `empresaLinha`; the consumption-goods
  // rule also looks at the product of the document's company.
  void Pedir(const QString& empresaLinha, const QString& codigo, const QString& tipoLinha) {
    // Both requests go through the duplicate check, so a line of the document's own company asks
    // for its product once, even with type "2".
    pedir(empresaLinha, codigo);
    if (tipoLinha == QLatin1String("2")) pedir(m_empresa, codigo);
  }
  // Runs once, after the last `Pedir` and before the first `Completar`. The `case` turns each row
  // into the position of its request in `m_chaves`: with requests (1, A) and (1, B), a row of code
  // B comes back with `chave` 1.
  void Ler() {
    // Without requests the `case` would have no branch and the `in` lists would be empty, which is
    // not valid SQL.
    if (m_chaves.isEmpty()) return;
    TFormProceda& p = *FormProceda;
    QString qual = QStringLiteral("case");
    QStringList codigos, empresas;
    for (qsizetype i = 0; i < m_chaves.size(); ++i) {
      const auto& [empresa, codigo] = m_chaves[i];
      qual += QStringLiteral(" when e.Empresa=%1 and e.Codigo=%2 then %3")
                  .arg(TextoSql(empresa), TextoSql(codigo), QString::number(i));
      codigos << TextoSql(codigo);
      empresas << TextoSql(empresa);
    }
    empresas.removeDuplicates();
    codigos.removeDuplicates();
    TConsulta q;
    if (p.AbreQuery(q, &p.VarnelRede,
                    QStringLiteral("select ") + qual +
                        QStringLiteral(" end as chave,e.BaseCalculoIcmsFixa,e.tipoproduto from estoque e where "
                                       "e.Codigo in (") +
                        codigos.join(QLatin1Char(',')) + QStringLiteral(") and e.Empresa in (") +
                        empresas.join(QLatin1Char(',')) + QStringLiteral(") order by e.recno"),
                    false))
      for (q.First(); !q.Eof(); q.Next()) {
        // The two `in` lists also match pairs nobody asked for: requests (1, A) and (2, B) bring
        // in (1, B) as well. Such a row fits no branch, so its key is null.
        if (q.Fields(0).IsNull()) continue;
        const qsizetype i = q.Fields(0).AsInteger();
        // Rows arrive by recno, so keeping the first one found makes the lowest recno win when a
        // product is stored twice.
        if (i >= 0 && i < m_chaves.size() && !m_achados.contains(i))
          m_achados.insert(i, {q.Fields(1).AsFloat(), q.Fields(2).AsString()});
      }
    // Unanswered: each read alone.
    for (qsizetype i = 0; i < m_chaves.size(); ++i) {
      if (m_achados.contains(i)) continue;
      const auto& [empresa, codigo] = m_chaves[i];
      TConsulta sozinho;
      if (p.AbreQuery(sozinho, &p.VarnelRede,
                      QStringLiteral("select BaseCalculoIcmsFixa,tipoproduto from estoque where Empresa=%1 and "
                                     "Codigo=%2 limit 0,1")
                          .arg(TextoSql(empresa), TextoSql(codigo)),
                      false) &&
          !sozinho.Eof())
        m_achados.insert(i, {sozinho.Fields(0).AsFloat(), sozinho.Fields(1).AsString()});
    }
  }
  void Completar(LinhaIcms& l, const QString& empresaLinha, const QString& codigo) const {
    const Achado* produto = achado(empresaLinha, codigo);
    // Without a product the regular own ICMS leaves the line out; its ST and IPI are still added.
    // A fixed base of 0 means that the product sets none.
    l.ProdutoExiste = produto != nullptr;
    l.BaseFixa = produto ? produto->Base : 0;
    // Must be the same test as in `Pedir`, which requests the document company's product only for
    // these lines.
    if (l.Tipo == QLatin1String("2")) {
      const Achado* doDocumento = achado(m_empresa, codigo);
      l.TipoProduto = doDocumento ? doDocumento->Tipo : QString();
    }
  }

 private:
  struct Achado {
    double Base = 0;
    QString Tipo;
  };
  // The line break keeps the two parts apart: company 1 with code 23 and company 12 with code 3
  // would otherwise share the key 123.
  static QString chave(const QString& empresa, const QString& codigo) { return empresa + QLatin1Char('\n') + codigo; }
  void pedir(const QString& empresa, const QString& codigo) {
    const QString c = chave(empresa, codigo);
    if (m_indices.contains(c)) return;
    // The size before the append is the position the pair is about to take, so this has to come
    // before the append.
    m_indices.insert(c, m_chaves.size());
    m_chaves.append({empresa, codigo});
  }
  // Null for a product never requested as well as for one not found. The pointer refers into
  // `m_achados` and holds only until that hash changes.
  const Achado* achado(const QString& empresa, const QString& codigo) const {
    const auto i = m_indices.constFind(chave(empresa, codigo));
    if (i == m_indices.cend()) return nullptr;
    const auto a = m_achados.constFind(*i);
    return a == m_achados.cend() ? nullptr : &*a;
  }
  QString m_empresa;
  // `m_indices` leads from a key to its position in `m_chaves`, and `m_achados` from that position
  // to the data; a position missing there had no product.
  QHash<QString, qsizetype> m_indices;
  QList<std::pair<QString, QString>> m_chaves;
  QHash<qsizetype, Achado> m_achados;
};

// The totals of the custom formulas: the first line's operation nature picks
// the formula row, whose four expressions are summed over every line.
TotaisIcms calcularPorFormula(const QList<LinhaLida>& linhas, const QString& tabela, TConexao* conexao,
                              const DocumentoIcms& documento, const OpcoesIcms& opcoes) {
  TFormProceda& p = *FormProceda;
  TotaisIcms t;
  // Needs at least one line, which the caller ensures. Only the first line's nature is looked at,
  // and its formula then serves all the lines.
  const QString natureza = linhas.first().natureza.trimmed();
  if (natureza.isEmpty()) {
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(" , o sistema está configurado para usar a fórmula personalizado em função da "
                                       "CFOP(natureza da operação), por este motivo você deve preencher em todos os "
                                       "itensa sua natureza, Operação abortada"),
                    QStringLiteral("Alerta !!!"), QStringLiteral("ERRO"));
    // Sets this outcome apart from a document whose totals are really 0; a nature without a
    // formula row is only logged and still counts as calculated.
    t.Calculado = false;
    return t;
  }
  TConsulta formula;
  if (!p.AbreQuery(formula, &p.VarnelRede,
                   QStringLiteral("select * from impostoformula where cfop=") + TextoSql(natureza), false) ||
      formula.Eof()) {
    p.RegistrarEvento(QStringLiteral("Fórmula ICMS"),
                      QStringLiteral("Sem fórmula personalizada para a CFOP ") + natureza + QStringLiteral(" !!!"));
    FecharTotaisIcms(t);
    return t;
  }
  const QString expressoes[4] = {campoTexto(formula, "baseicms"), campoTexto(formula, "valoricms"),
                                 campoTexto(formula, "baseicmsst"), campoTexto(formula, "valoricmsst")};
  // Same order as the expressions above, since the loop pairs them by index. The IPI total has no
  // formula and stays 0 in this mode.
  double* destinos[4] = {&t.BaseIcms, &t.ValorIcms, &t.BaseIcmsSt, &t.ValorIcmsSt};
  for (const LinhaLida& l : linhas) {
    for (int i = 0; i < 4; ++i) {
      // A blank expression leaves its total at 0; it would also make the statement invalid.
      if (expressoes[i].trimmed().isEmpty()) continue;
      // The expressions are the installation's own SQL over the line's columns.
      TConsulta q;
      // The expression is evaluated on the line's own row: `total*0.18` over lines of 100 and 50
      // adds 18 and then 9, giving 27. If one fails, it adds nothing and the others go on.
      if (p.AbreQuery(q, conexao,
                      QStringLiteral("select %1 as total from %2 where recno=%3")
                          .arg(expressoes[i], tabela, QString::number(l.recno.toLongLong())),
                      false) &&
          !q.Eof())
        *destinos[i] += q.Fields(0).AsFloat();
    }
  }
  // Deducts the own ICMS from the ST, so it must follow the complete sums and precede the close,
  // which may set the own ICMS to 0.
  DescontarIcmsDaFormula(t, opcoes, MargemDaLinha(linhas.first().valores, documento), linhas.last().valores.Situacao);
  FecharTotaisIcms(t);
  return t;
}

}  // namespace

// A blank `recnoLinha` computes the whole document, otherwise just that line. `conexao` serves the
// line table only; customer, state, product, formula and freight are read from `VarnelRede`, which
// is also the default for a null connection.
TotaisIcms TGenericoDb::CalcularIcms(const QString& tabela, const QString& parte, const QString& empresa,
                                     const QString& numero, const QString& acrescimoTotal,
                                     const QString& valorImportacao, const QString& recnoLinha, TConexao* conexao) {
  TFormProceda& p = *FormProceda;
  TotalBaseIcms = TotalValorIcms = TotalBaseIcmsSt = TotalValorIcmsSt = TotalValorIpi = 0;
  TotaisIcms totais;
  if (!conexao) conexao = &p.VarnelRede;
  // The line table's name comes from the callers' code; anything else is refused.
  if (!NomeSqlSimples(tabela)) return totais;

  DocumentoIcms documento;
  documento.ValorImportacao = RotinasNumero::TextoParaValor(valorImportacao);
  documento.AcrescimoTotal = RotinasNumero::TextoParaValor(acrescimoTotal);
  // Shared by the customer and the supplier lookup: the party is found by the same name in both
  // tables.
  const QString filtroParte = QStringLiteral(" where fantasia=") + TextoSql(parte) + QStringLiteral(" limit 0,1");
  TConsulta cliente;
  QString uf;
  if (p.AbreQuery(cliente, &p.VarnelRede, QStringLiteral("select cpf,uf from cliente") + filtroParte, false) &&
      !cliente.Eof()) {
    documento.PessoaFisica = !cliente.Fields(0).AsString().trimmed().isEmpty();
    uf = cliente.Fields(1).AsString();
  }
  // Without a state the margin stays 0, and only lines with a margin of their own have one.
  if (!uf.isEmpty())
    documento.MargemEstado =
        valorNumerico(&p.VarnelRede, QStringLiteral("select mva from estado where codigo=") + TextoSql(uf));
  const OpcoesIcms opcoes = lerOpcoes(empresa);

  // The lines, in the order they were entered.
  const QString documentoFiltro = QStringLiteral(" where Empresa=%1 and numero=%2 and coalesce(tipo,'')<>'R'")
                                      .arg(TextoSql(empresa), TextoSql(numero));
  // A single line is chosen by recno alone, without the filter on company, number and type.
  const QString filtro = recnoLinha.trimmed().isEmpty()
                             ? documentoFiltro + QStringLiteral(" order by recno")
                             : QStringLiteral(" where recno=") + QString::number(recnoLinha.trimmed().toLongLong());
  TConsulta consulta;
  if (!p.AbreQuery(consulta, conexao, QStringLiteral("select * from ") + tabela + filtro, false)) return totais;
  Produtos produtos(empresa);
  QList<LinhaLida> linhas;
  double soma = 0;
  for (consulta.First(); !consulta.Eof(); consulta.Next()) {
    LinhaLida l;
    LinhaIcms& v = l.valores;
    v.Tipo = campoTexto(consulta, "tipo");
    // Still needed for a single line, whose query does not exclude "R" lines.
    if (v.Tipo == QLatin1String("R")) continue;
    v.Situacao = campoTexto(consulta, "sittrib");
    v.Total = campoNumero(consulta, "total");
    v.Icms = campoNumero(consulta, "icms");
    v.IcmsSt = campoNumero(consulta, "icmssubstituicao");
    v.ReducaoBase = campoNumero(consulta, "reducaobase");
    v.ReducaoSt = campoNumero(consulta, "reducaoicmssubstituicao");
    v.Mva = campoNumero(consulta, "mva");
    v.Frete = campoNumero(consulta, "valorfrete");
    v.Ipi = campoNumero(consulta, "vlipi");
    v.DespesaAduaneira = campoNumero(consulta, "despesaaduaneira");
    v.Pis = campoNumero(consulta, "pisvpis");
    v.Cofins = campoNumero(consulta, "cofvcofins");
    l.recno = campoTexto(consulta, "recno");
    l.natureza = campoTexto(consulta, "natureza");
    l.empresa = campoTexto(consulta, "empresa");
    l.codigo = campoTexto(consulta, "codigo");
    // The custom formulas work on the line's columns alone, so no product is read for them.
    if (!opcoes.FormulaPersonalizada) produtos.Pedir(l.empresa, l.codigo, v.Tipo);
    // The divisor of the shares: with lines of 100 and 300 and an import value of 80, the first
    // line carries 80 * 100 / 400 = 20.
    soma += v.Total;
    linhas << l;
  }
  if (!opcoes.FormulaPersonalizada) {
    produtos.Ler();
    for (LinhaLida& l : linhas) produtos.Completar(l.valores, l.empresa, l.codigo);
  }

  if (!linhas.isEmpty()) {
    // Country and freight matter only to the alternative import calculation, so the queries are
    // skipped without it. The country must read exactly "BRASIL", apart from outer blanks, to
    // count as domestic.
    if (opcoes.ImportacaoAlternativa) {
      const QString pais = valor(&p.VarnelRede, QStringLiteral("select pais from fornec") + filtroParte).trimmed();
      documento.FornecedorEstrangeiro = !pais.isEmpty() && pais != QLatin1String("BRASIL");
      if (documento.FornecedorEstrangeiro)
        documento.FreteDocumento =
            valorNumerico(&p.VarnelRede, QStringLiteral("select frete from venda where Empresa=%1 and numero=%2 "
                                                        "limit 0,1")
                                             .arg(TextoSql(empresa), TextoSql(numero)));
    }
    // The shares of the import value, freight and surcharge are taken over
    // the whole document, also when a single line is computed.
    documento.SomaTotais =
        recnoLinha.trimmed().isEmpty()
            ? soma
            : valorNumerico(conexao, QStringLiteral("select sum(total) from ") + tabela + documentoFiltro);
    if (opcoes.FormulaPersonalizada) {
      totais = calcularPorFormula(linhas, tabela, conexao, documento, opcoes);
    } else {
      // The close waits for the last line: setting a negative base to 0 midway would lose an
      // amount that later lines should offset.
      for (const LinhaLida& l : linhas) SomarLinhaIcms(totais, l.valores, documento, opcoes);
      FecharTotaisIcms(totais);
    }
  }
  TotalBaseIcms = totais.BaseIcms;
  TotalValorIcms = totais.ValorIcms;
  TotalBaseIcmsSt = totais.BaseIcmsSt;
  TotalValorIcmsSt = totais.ValorIcmsSt;
  TotalValorIpi = totais.ValorIpi;
  return totais;
}
