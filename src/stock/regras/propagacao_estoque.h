// What a product save carries into the rows that copy the product: a changed
// code or description into the document lines, histories, kits, production
// orders, counts, quotations and multiple prices; the attributes and, on
// request, the prices into the same code of the other companies; a changed
// unit into the document lines. Each step is a notice and its statements,
// with bound values; the data class runs them all in one transaction.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <vector>

namespace RegrasPropagacaoEstoque {

// Where a table lives: the network database, or this workstation's own
// (the stock adjustment worksheet `ajuste`).
enum class Banco { Rede, Local };

struct TComando {
  QString Tabela;
  QString Sql;
  std::map<QString, QVariant> Valores;
  Banco Onde = Banco::Rede;
  // The rows the statement changes, named as they were before it ran (its
  // own condition, over the same values): their fiscal digests are stamped.
  QString Linhas;
};

struct TPasso {
  QString Aviso;  // the notice shown while it runs (may be empty)
  std::vector<TComando> Comandos;
};

// The group options, each governing the attribute it names.
struct TSincronizar {
  bool Peso = false, Tipo = false, Unidade = false, Detalhada = false, Localizacao = false, Grupo = false,
       SubGrupo = false, Fornecedor = false;
};

struct TEntrada {
  QString CodigoAntigo, CodigoNovo, DescricaoAntiga, DescricaoNova;
  QString Empresa;  // the save company
  QString Codigo;   // the saved row's code (already the new one)
  // Values at edit start and saved values, as text, by column name
  // ("TipoProduto", "Peso", "PrecoVenda" ...); the saved ones also carry
  // "MargemLucro" and "MargemLucroRevenda".
  std::map<QString, QString> Inicio, Gravado;
  QStringList EmpresasVisiveis;
  TSincronizar Sincronizar;
  QDate Hoje = QDate::currentDate();
};

// A price that differs from its value at edit start: the question, and the
// statements (one per other visible company) run on "SIM".
struct TPrecoGrupo {
  QString Campo, Pergunta;
  TPasso Passo;
};

std::vector<TPasso> PassosCodigo(const TEntrada& e);
std::vector<TPasso> PassosDescricao(const TEntrada& e);
std::vector<TPasso> PassosSincronizacao(const TEntrada& e);
std::vector<TPrecoGrupo> PrecosGrupo(const TEntrada& e);
std::vector<TPasso> PassosUnidade(const TEntrada& e);

}  // namespace RegrasPropagacaoEstoque
