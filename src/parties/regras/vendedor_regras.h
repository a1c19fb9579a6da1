// The person row of the employee, seller and user register and its rules:
// the kind of a person, the texts typed into its fields (names, code,
// dates, clock times), the monthly payroll total, the checks before a save
// in the order the user meets them, the rename cascade's tables and the
// rights lines (grant, revoke, everything, the selected right) and the
// remote-password formula. No widgets and no database here.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/linha_cadastro.h"

namespace RegrasVendedor {

// The columns of `vendedor` the register reads and writes (lower case): all
// but the rights text, `checadodireitos` and the four photos.
const QStringList& Colunas();
bool ColunaConhecida(const QString& coluna);
// Kinds of value of a column, for binding (an empty text goes as null).
bool ColunaData(const QString& coluna);
bool ColunaDataHora(const QString& coluna);
bool ColunaHorario(const QString& coluna);
bool ColunaNumero(const QString& coluna);
// The 28 expected clock times, weekday by weekday.
const QStringList& ColunasHorario();
// The monthly payroll items summed into the total.
const QStringList& ColunasSalario();

enum class TTipoPessoa { Desativado, FuncionarioUsuario, Funcionario, Revenda };
TTipoPessoa TipoPessoa(const TLinhaCadastro& v);
QString LegendaTipo(TTipoPessoa tipo);

// A number as stored ("1500.5") or as typed ("1.500,50"); 0 when none.
double Numero(const QString& texto);
// Sum of the payroll items (an empty value counts 0).
double TotalMensal(const TLinhaCadastro& v);

// Field texts as stored.
QString TextoSemSql(const QString& texto);   // capitals, without ' % ; " \ `, trimmed
// The code zero-padded to four digits; empty for an empty text.
QString CodigoPadronizado(const QString& texto);
// A clock time "hh:mm": empty when the hour is not above zero; nullopt when
// it is not a time (the caller says "Horário Invalido !!!" and stores empty).
std::optional<QString> HorarioDigitado(const QString& texto);
// A date "dd/mm/yyyy" (or "yyyy-mm-dd"): empty when the day is not above
// zero; nullopt when it is not a date.
std::optional<QString> DataDigitada(const QString& texto);

// Settings the save checks read.
struct TOpcoesVendedor {
  QString Pais = QStringLiteral("BRASIL");
  bool MultiEmpresa = false;
  QStringList EmpresasVisiveis;
  QStringList Ligadas;  // option keys switched on
  bool Ativa(const QString& chave) const { return Ligadas.contains(chave, Qt::CaseInsensitive); }
};
// The option keys the checks read.
const QStringList& OpcoesLidas();

// Lookups: the `nome` of another row (recno other than `exceto`) whose
// column holds the value.
using TOutroCom = std::function<std::optional<QString>(const QString& coluna, const QString& valor, qint64 exceto)>;

// CPF of a person: check digits and another holder, only for BRASIL.
std::optional<TRecusaCadastro> ChecarCpf(const TLinhaCadastro& v, const QString& pais, const TOutroCom& outro,
                                         const QString& apelido);

// The save checks in their order; the first refusal, or none. Normalises
// the row on the way (names, company, sexo, code; a profile model keeps no
// password). Every text begins with `apelido`.
std::optional<TRecusaCadastro> ChecarGravacao(TLinhaCadastro& v, const TOpcoesVendedor& opcoes,
                                              const TOutroCom& outro, const QString& apelido);

// The rename cascade: each update renames `Coluna` of `Tabela`; guarded
// steps run only when the guard table holds a row.
struct TRenomeacao {
  QString Tabela, Coluna, Aviso, Guarda;
  QStringList SoTipos;
};
const std::vector<TRenomeacao>& Renomeacoes();

// The refusal text of a delete, naming the ledger title's document.
QString TextoExclusaoRecusada(const QString& documento);
// The refusal of a delete while a movement document names the person.
QString TextoExclusaoMovimento(const QString& documento);

// --- rights ------------------------------------------------------------------
// The part of a line from the first `inicio` to the first `fim` after it,
// delimiters included; empty when either is missing.
QString Parte(const QString& linha, QChar inicio, QChar fim);
// The key part "{key}" of a line.
inline QString ChaveDaLinha(const QString& linha) { return Parte(linha, QLatin1Char('{'), QLatin1Char('}')); }
// The line of the tree list tagged with a node's number; -1 when none.
int LinhaDoNo(const QStringList& lista, int no);
// What a click on a node selects: the key followed by "[T]", and the path
// shown ("<subgroup>(item)|sub-item!").
struct TSelecaoDireito {
  QString Direito, Caminho;
};
TSelecaoDireito SelecaoDaLinha(const QString& linha);
// A double click: flips the rights line of the node's key in `direitos` when
// the node is an item or a sub-item. Returns the node's new picture (2
// granted, 1 not), or nullopt when nothing changed.
std::optional<int> AlternarDireito(QStringList& direitos, const QString& linhaDoNo, const QString& textoDoNo);
// Every non-blank catalogue line with "[T]" or "[F]"; `semValorPadrao` cuts
// each line in front of its "#".
QStringList DireitosDoCatalogo(const QStringList& catalogo, bool concedido, bool semValorPadrao);

// The remote password: the formula with the five digits in place of the
// letters A to E, and its whole-number value (0 when not whole or invalid).
struct TSenhaRemota {
  QString Transformado;
  qint64 Senha = 0;
};
TSenhaRemota CalcularSenhaRemota(const QString& formula, const QString& numero);
// A five-digit number whose digits are 1 to 9, from a source of integers.
QString NumeroSenhaRemota(const std::function<int()>& sorteio);

}  // namespace RegrasVendedor
