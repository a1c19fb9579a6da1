// The prospect register's filter panel as a value: the list condition its
// twenty criteria give (typed values bound, never pasted into the
// statement) and its readable description, and the third title of the
// printed listing.
#pragma once

#include <QString>

#include "parties/regras/cliente_regras.h"

namespace RegrasClipot {

struct TFiltroClipot {
  // Each criterion starts empty, so a filter names only the ones it sets.
  QString Nome{}, TipoCliente{}, RazaoSocial{}, Contato{}, Indicador{}, Observacao{}, Cpf{}, Empresa{}, PlanoSaude{},
      Email{}, Cgc{}, Bairro{}, Vendedor{}, Atividade{}, Cidade{};
  QString InclusaoInicio{}, InclusaoFim{};        // "dd/mm/yyyy hh:mm"; a day not above zero: none
  QString Uf{};                                   // exact
  QString TipoPessoa{};                           // "Física", "Juridica" or empty
  QString AniversarioInicio{}, AniversarioFim{};  // "dd/mm"; a blank in either: none
};

// The condition without "where" (empty when no criterion counts) and the
// description, one bracketed item per criterion in the panel's order. The
// birthday group is one "Aniversario='dd/mm'" item per day joined by " or ",
// joined to the rest by "and(" and wrapping over the year end.
RegrasCliente::TClausula MontarFiltro(const TFiltroClipot& f);

// The third title of the listing: the description of the filter in force
// ("Todo o Arquivo" without one), then ", Total de Clientes " and the count.
QString TituloListagem(const QString& descricao, int total);

}  // namespace RegrasClipot
