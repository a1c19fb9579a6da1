// The reseller row of the reseller register and its rules: the columns the
// window reads and writes, the texts typed into its fields, the checks
// before a save in the order the user meets them, the search, the filter
// panel's condition (bound values) with its printed description, and the
// tables a rename reaches. No widgets and no database here.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/cliente_regras.h"
#include "parties/regras/linha_cadastro.h"

namespace RegrasRevenda {

// The columns of `revenda` the register keeps (lower case), photo aside.
const QStringList& Colunas();
bool ColunaConhecida(const QString& coluna);
// "admissao", "aniversario", "demissao", "feriasinicio", "feriasfim".
bool ColunaData(const QString& coluna);
bool ColunaDataHora(const QString& coluna);  // "inclusao"
bool ColunaNumero(const QString& coluna);    // "percentual", "ordem", "graduacao"

// A reseller with a dismissal date is inactive ("" and " " are none).
bool Demitido(const TLinhaCadastro& r);

// The condition the register opens with: resellers without a dismissal date.
inline const char* kFiltroAtivos = "(demissao is null or demissao=' ')";

// Settings the save checks read.
struct TOpcoesRevenda {
  QString Pais = QStringLiteral("BRASIL");
  bool MultiEmpresa = false;
  QStringList EmpresasVisiveis;
  QStringList Ligadas;  // option keys switched on
  bool Ativa(const QString& chave) const { return Ligadas.contains(chave, Qt::CaseInsensitive); }
};
// The option keys the checks read ("revendacepobriga", ...).
const QStringList& OpcoesLidas();

// The reseller (trade name) of another row whose CPF is `cpf`; none when free.
using TDonoCpf = std::function<std::optional<QString>(const QString& cpf, qint64 exceto)>;

// The CPF typed: a text beginning with a blank stores none; for BRASIL the
// check digits and another holder refuse it (the field keeps its value).
std::optional<TRecusaCadastro> ChecarCpf(const TLinhaCadastro& r, const QString& pais, const TDonoCpf& dono,
                                         const QString& apelido);

// The save checks in their order; the first refusal, or none. Normalises the
// row on the way (company, trade and legal names in capitals without the
// characters that break statements). Every text begins with `apelido`;
// `Pagina` names the tab ("Cadastro", "Site - Adicional"), `Campo` the field
// ("grade:<column>" for a column of the list grid).
std::optional<TRecusaCadastro> ChecarGravacao(TLinhaCadastro& r, const TOpcoesRevenda& opcoes,
                                              const QString& apelido);

// The filter panel.
struct TFiltroRevenda {
  // Each criterion starts empty, so a filter names only the ones it sets.
  QString Nome{}, Setor{}, Funcao{}, Identidade{};
  bool Ativo = false, Demitido = false;
  QString AniversarioInicio{}, AniversarioFim{};  // "dd/mm"; blanks: none
  QString AdmissaoInicio{}, AdmissaoFim{};        // "dd/mm/yyyy"; a leading blank: none
};
// The list's condition (without "where", bound values) and the description
// printed on the analytic listing. Both status boxes or neither put no
// condition on the dismissal. A birthday range compares (month, day) and
// wraps over the year end; "Função" tests the profession column.
RegrasCliente::TClausula MontarFiltro(const TFiltroRevenda& f);

// The search: the first row whose trade name begins with `texto`, ignoring
// case; -1 when none.
int LinhaDaBusca(const std::vector<TLinhaCadastro>& linhas, const QString& texto);

// The rename cascade: each update renames `Coluna` of `Tabela` from the old
// trade name to the new; `SoTipos` limits it to those ledger kinds.
struct TRenomeacao {
  QString Tabela, Coluna, Aviso;
  QStringList SoTipos;
};
const std::vector<TRenomeacao>& Renomeacoes();

// Refusals of a delete, naming the document.
QString TextoExclusaoComissao(const QString& documento);
QString TextoExclusaoMovimento(const QString& documento);

// A note added to the history: "<now> <user> - <text>", newest first.
QString HistoricoComNota(const QString& historico, const QString& agora, const QString& apelido,
                         const QString& texto);

}  // namespace RegrasRevenda
