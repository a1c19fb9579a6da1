/*
 * Moves stock balances and answers two read-only questions, one about a group's profit margin and
 * one about a client's debts. A balance can be moved one line at a time on a connection, or for a
 * whole list of lines through an EscritaRede. Both ways find the product's own unit, look up a
 * conversion when the line uses another one, take the change from VariacaoDoSaldo and let the
 * server add it to the stored balance. No transaction is opened here, so grouping these writes
 * with others is left to the caller.
 */
#include "schema/verificacoes_dados.h"

#include <QStringList>
#include <functional>
#include <map>
#include <optional>

#include "platform/banco.h"
#include "schema/credito_cliente.h"
#include "schema/regras_estoque.h"
#include "shared/carimbo_fiscal.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/regras/lotes_sql.h"
#include "shared/rotinas_numero.h"

namespace {

// The first column of each row of a query with bound values.
QStringList coluna(TConexao& conexao, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  // Values are bound by name, so callers pass them raw; text placed directly in the SQL has to go
  // through TextoSql first.
  TConsulta q(&conexao);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(QLatin1String(nome)) = valor;
  q.Open();
  QStringList linhas;
  for (; !q.Eof(); q.Next()) linhas << q.Fields(0).AsString();
  return linhas;
}

double numero(const QString& texto) { return RotinasNumero::TextoParaValor(texto); }

}  // namespace

// Returns false, with nothing written, when the company has no such product or the unit has no
// conversion row. True means the update was issued.
bool MoverSaldoEstoque(TConexao& conexao, const QString& empresa, const QString& codigo, const QString& tipo,
                       const QString& unidade, double quantidade, QStringList* comandos) {
  // Both values go in with a single arg call, so a percent sequence inside the company text is not
  // taken for the second placeholder. The same condition serves the read and the update.
  const QString onde = QStringLiteral(" where empresa=%1 and codigo=%2").arg(TextoSql(empresa), TextoSql(codigo));
  const QStringList propria = coluna(conexao, QStringLiteral("select unidade from estoque") + onde, {});
  if (propria.isEmpty()) return false;
  double fator = 1;
  // This comparison is exact, case included, so a unit differing only in case still goes through
  // the conversion table.
  if (unidade != propria.first()) {
    const QStringList relacao =
        coluna(conexao, QStringLiteral("select relacao from unidade where descricao=:unidade"), {{"unidade", unidade}});
    if (relacao.isEmpty()) return false;
    fator = numero(relacao.first());
  }
  // The server does the addition, so a change made by another workstation since the read above is
  // kept. A null balance counts as zero: a change of -3 leaves -3.
  const QString atualizar = QStringLiteral("update estoque set saldo=coalesce(saldo,0)+") +
                            RotinasNumero::NumeroSql(VariacaoDoSaldo(tipo, quantidade, fator)) + onde;
  // Keyed by company and code, it is told the result of the update before it is asked for the
  // stamp, so these steps keep their order.
  TLinhasFiscais fiscais(
      TCarimboFiscal::Chave(QStringLiteral("estoque"), {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), codigo}}),
      conexao);
  fiscais.Executou(conexao.Executar(atualizar));
  const QString carimbo = fiscais.Carimbar();
  // The caller's list is appended to, not cleared, and receives the update ahead of its stamp,
  // which may be empty.
  if (comandos) {
    *comandos << atualizar;
    if (!carimbo.isEmpty()) *comandos << carimbo;
  }
  return true;
}

// Lines without a product or a conversion are skipped without notice, where the single-line
// version returns false. The result adds up what each executed update returned.
quint64 MoverSaldosEstoque(EscritaRede& escrita, const QString& empresa, const std::vector<TMovimentoSaldo>& movimentos) {
  // A few hundred kilobytes a statement: the lists are short (a code and a
  // number a line) and fit under any server's packet.
  constexpr qsizetype kLote = 256 * 1024;
  const auto lotes = [&](const std::function<qsizetype(size_t)>& tamanho) {
    return LotesSql(movimentos.size(), kLote, tamanho);
  };
  const auto consulta = [&](const QString& sql, const std::function<void(TConsulta&)>& linha) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) linha(q);
  };
  // Each line's product rows, as the server matches the code (its
  // collation), the first row by record number giving the product's unit.
  std::vector<std::vector<qint64>> registros(movimentos.size());
  std::vector<QString> unidadePropria(movimentos.size());
  const QString daEmpresa = TextoSql(empresa);
  // The 24 extra characters allow for the line's index and punctuation around the code.
  for (const auto& [inicio, fim] : lotes([&](size_t i) { return movimentos[i].Codigo.size() + 24; })) {
    QStringList chaves;
    // The line's position travels with its code, so each returned row finds its movement again
    // even when codes repeat.
    for (size_t i = inicio; i < fim; ++i) chaves << QStringLiteral("(%1,%2)").arg(i).arg(TextoSql(movimentos[i].Codigo));
    consulta(QStringLiteral("with k(i,c) as (values ") + chaves.join(QLatin1Char(',')) +
                 QStringLiteral(") select k.i,e.recno,e.unidade from k join estoque e on e.codigo=k.c where e.empresa=") +
                 daEmpresa + QStringLiteral(" order by k.i,e.recno"),
             [&](TConsulta& q) {
               const size_t i = size_t(q.Fields(0).AsInteger());
               if (registros[i].empty()) unidadePropria[i] = q.Fields(2).AsString();
               registros[i].push_back(q.Fields(1).AsInteger());
             });
  }
  // The conversions of the lines in another unit than their product's; a
  // unit without a conversion row moves nothing.
  std::vector<std::optional<double>> fator(movimentos.size());
  // Holds positions in movimentos; the batches below count over this shorter list, so n must be
  // translated back through it.
  std::vector<size_t> convertidos;
  for (size_t i = 0; i < movimentos.size(); ++i) {
    if (registros[i].empty()) continue;
    if (movimentos[i].Unidade != unidadePropria[i]) convertidos.push_back(i);
    else fator[i] = 1;
  }
  for (const auto& [inicio, fim] :
       LotesSql(convertidos.size(), kLote, [&](size_t n) { return movimentos[convertidos[n]].Unidade.size() + 24; })) {
    QStringList unidades;
    for (size_t n = inicio; n < fim; ++n)
      unidades << QStringLiteral("(%1,%2)").arg(convertidos[n]).arg(TextoSql(movimentos[convertidos[n]].Unidade));
    // The exists column tells a unit that has no row from one whose relacao is null; only the
    // first leaves the factor unset.
    consulta(QStringLiteral("with k(i,u) as (values ") + unidades.join(QLatin1Char(',')) +
                 QStringLiteral(") select k.i,(select relacao from unidade where descricao=k.u limit 1),"
                                "exists(select 1 from unidade where descricao=k.u) from k"),
             [&](TConsulta& q) {
               if (q.Fields(2).AsInteger()) fator[size_t(q.Fields(0).AsInteger())] = numero(q.Fields(1).AsString());
             });
  }
  // The lines of one product (the same rows) add up, under the first
  // line's code: every code of the group names the same rows.
  struct Produto {
    QString codigo;
    QStringList parcelas;
  };
  std::vector<Produto> produtos;
  std::map<std::vector<qint64>, size_t> porRegistros;
  for (size_t i = 0; i < movimentos.size(); ++i) {
    // An unset factor covers both a missing product and a missing conversion. It also keeps lines
    // with no rows from being grouped together under the same empty key.
    if (!fator[i]) continue;
    const auto [it, novo] = porRegistros.emplace(registros[i], produtos.size());
    if (novo) produtos.push_back({movimentos[i].Codigo, {}});
    produtos[it->second].parcelas
        << QLatin1Char('(') +
               RotinasNumero::NumeroSql(VariacaoDoSaldo(movimentos[i].Tipo, movimentos[i].Quantidade, *fator[i])) +
               QLatin1Char(')');
  }
  quint64 alteradas = 0;
  const QString digesto = AtribuicaoDigesto(QStringLiteral("estoque"));
  // The code counts twice because it is written in both the case and the in list; each term is
  // estimated at 16 characters.
  for (const auto& [inicio, fim] : LotesSql(produtos.size(), kLote, [&](size_t n) {
         return 2 * produtos[n].codigo.size() + 16 * produtos[n].parcelas.size() + 24;
       })) {
    QString casos;
    QStringList codigos;
    for (size_t n = inicio; n < fim; ++n) {
      const QString codigo = TextoSql(produtos[n].codigo);
      casos += QStringLiteral(" when ") + codigo + QStringLiteral(" then ") + produtos[n].parcelas.join(QLatin1Char('+'));
      codigos << codigo;
    }
    // Terms of 5 and -2 become (5)+(-2), taking a balance of 10 to 13. The digest text follows the
    // expression with no separator, so it has to bring its own comma when it is not empty.
    alteradas += escrita.Executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+coalesce(case codigo") +
                                  casos + QStringLiteral(" end,0)") + digesto + QStringLiteral(" where empresa=") + daEmpresa +
                                  QStringLiteral(" and codigo in (") + codigos.join(QLatin1Char(',')) +
                                  QLatin1Char(')'));
  }
  return alteradas;
}

// False also covers the cases with nothing to compare: product not found, product without a group,
// or group without a row.
bool MargemDoGrupoNaoAlcancada(TConexao& conexao, const QString& codigo, const QString& empresa,
                               double precoUnitario) {
  TConsulta produto(&conexao);
  produto.SetSQL(QStringLiteral("select grupo,precocompra from estoque where Codigo=:codigo and Empresa=:empresa"));
  produto.ParamByName(QStringLiteral("codigo")) = codigo;
  produto.ParamByName(QStringLiteral("empresa")) = empresa;
  produto.Open();
  if (produto.Eof() || produto.Fields(0).AsString().isEmpty()) return false;
  const QStringList margem = coluna(conexao, QStringLiteral("select margemlucro from grupo where descricao=:grupo"),
                                    {{"grupo", produto.Fields(0).AsString()}});
  if (margem.isEmpty()) return false;
  return MargemAbaixoDoGrupo(precoUnitario, numero(produto.Fields(1).AsString()), numero(margem.first()));
}

// Each kind of entry reaches AvisoDeDebito once, however many entries the client has; a client
// with none gives it an empty list.
QString DebitoDoCliente(TConexao& conexao, const QString& cliente) {
  return AvisoDeDebito(
      coluna(conexao, QStringLiteral("select distinct tipo from recpag where Cliente=:cliente"), {{"cliente", cliente}}));
}
