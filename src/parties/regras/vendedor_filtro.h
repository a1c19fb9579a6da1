// The employee register's filter panel as a value, the list condition it
// gives (bound values, never the typed text pasted into the statement) with
// its readable description, and the e-mail list file of a list of people.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "parties/regras/cliente_regras.h"

namespace RegrasVendedor {

struct TFiltroVendedor {
  QString Nome, Funcao, Cpf, Identidade, Setor, Empresa, Apelido;
  bool Ativo = true, Demitido = true, Salario = false;
  QString AdmissaoInicio, AdmissaoFim;        // "dd/mm/yyyy"; blanks: none
  QString AniversarioInicio, AniversarioFim;  // "dd/mm"; blanks: none
  QString MesContratacao;                     // "01" to "12"; empty: none
};

// The list's condition (without "where") and the description of the
// criteria, in the panel's order. Both status boxes ticked, or neither, add
// no status condition. A birthday range compares (month, day) pairs and
// wraps over the year's end (25/12 to 05/01 takes the last days of December
// and the first of January).
RegrasCliente::TClausula MontarFiltroVendedor(const TFiltroVendedor& f);

// The condition as a reader sees it: each bound value in its place, quoted
// (the synthetic listing prints it as its third title).
QString CondicaoLegivel(const QString& condicao, const QMap<QString, QVariant>& valores);

// A "dd/mm" text as month * 100 + day; 0 when it is not a day of a month
// ("25/12" gives 1225; "25/1 " gives 0).
int DiaMesDigitado(const QString& texto);

// The condition the register opens with: people without a dismissal date.
inline const char* kFiltroAtivos = "(demissao is null or demissao=' ')";

}  // namespace RegrasVendedor

namespace RegrasListaEmail {

// The file name typed: ".txt" appended unless the name holds it already.
QString NomeArquivo(const QString& digitado);
// One run of "<name><<address>>;" entries without line breaks (each on a
// line of its own, CR LF, with `umPorLinha`), in the order given; people
// without an address are left out.
QString Texto(const std::vector<std::pair<QString, QString>>& nomesEmails, bool umPorLinha = false);

}  // namespace RegrasListaEmail
