#include "schema/verificacoes_dados.h"

#include <QStringList>

#include "platform/banco.h"
#include "schema/credito_cliente.h"
#include "schema/regras_estoque.h"
#include "shared/carimbo_fiscal.h"
#include "shared/integridade_fiscal.h"
#include "shared/rotinas_numero.h"

namespace {

// The first column of each row of a query with bound values.
QStringList coluna(TConexao& conexao, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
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

bool MoverSaldoEstoque(TConexao& conexao, const QString& empresa, const QString& codigo, const QString& tipo,
                       const QString& unidade, double quantidade, QStringList* comandos) {
  const QString onde = QStringLiteral(" where empresa=%1 and codigo=%2").arg(TextoSql(empresa), TextoSql(codigo));
  const QStringList propria = coluna(conexao, QStringLiteral("select unidade from estoque") + onde, {});
  if (propria.isEmpty()) return false;
  double fator = 1;
  if (unidade != propria.first()) {
    const QStringList relacao =
        coluna(conexao, QStringLiteral("select relacao from unidade where descricao=:unidade"), {{"unidade", unidade}});
    if (relacao.isEmpty()) return false;
    fator = numero(relacao.first());
  }
  const QString atualizar = QStringLiteral("update estoque set saldo=coalesce(saldo,0)+") +
                            RotinasNumero::NumeroSql(VariacaoDoSaldo(tipo, quantidade, fator)) + onde;
  TLinhasFiscais fiscais(
      TCarimboFiscal::Chave(QStringLiteral("estoque"), {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), codigo}}),
      conexao);
  fiscais.Executou(conexao.Executar(atualizar));
  const QString carimbo = fiscais.Carimbar();
  if (comandos) {
    *comandos << atualizar;
    if (!carimbo.isEmpty()) *comandos << carimbo;
  }
  return true;
}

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

QString DebitoDoCliente(TConexao& conexao, const QString& cliente) {
  return AvisoDeDebito(
      coluna(conexao, QStringLiteral("select distinct tipo from recpag where Cliente=:cliente"), {{"cliente", cliente}}));
}
