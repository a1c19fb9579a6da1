// The customer row and its rules: defaults of a new customer, the checks
// before a save (in the order the user meets them), code, price tier and due
// day normalisation, the delete refusal texts, the rename cascade's steps,
// and the list filter and order. No widgets and no database here: what must
// be looked up is asked through `TConsultasCliente`.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/linha_cadastro.h"

namespace RegrasCliente {

// The placeholder fantasia of a freshly cloned customer.
inline const QString kClonePendente = QStringLiteral("CLONE ALTERE AQUI O NOME FANTASIA");

// The columns of `cliente` the register reads and writes (lower case), the
// pictures excluded: they are loaded for the current row only.
const QStringList& Colunas();
bool ColunaConhecida(const QString& coluna);

// One customer row as values; columns by their lower-case name.
struct TCliente {
  qint64 Recno = 0;  // 0 = not stored yet
  QMap<QString, QString> Campos;
  QString Valor(const QString& coluna) const { return Campos.value(coluna.toLower()); }
  void Definir(const QString& coluna, const QString& valor) { Campos[coluna.toLower()] = valor; }
};

// What a new row takes from the session.
struct TPadroesNovo {
  QString Estado, Cidade, Empresa, Pais, Telefone, Nome;
  QDate Hoje = QDate::currentDate();
};
TCliente NovoCliente(const TPadroesNovo& padroes);

QString SoDigitos(const QString& texto);
// A code of digits (and slashes) zero-padded to 10 places; anything else in capitals.
QString NormalizarCodigo(const QString& codigo);
// The price tier as stored: "0" becomes empty; nullopt when it is not 0..4.
std::optional<QString> NormalizarPreco(const QString& preco);
// Blank, or a whole number from 1 to 31.
bool VencimentoValido(const QString& vencimento);
// "dd/mm" of a birth date given as "yyyy-mm-dd" or "dd/mm/yyyy"; empty otherwise.
QString Aniversario(const QString& nascimento);
// A CNPJ without any digit is stored empty.
QString NormalizarCnpj(const QString& cnpj);

// Settings the checks read: installation country, options switched on.
struct TOpcoesCliente {
  QString PaisInstalacao = QStringLiteral("BRASIL");
  bool PaginaMelvora = false;
  bool MultiEmpresa = false;
  bool PermiteEmailIgual = false;
  QStringList EmpresasVisiveis;
  QStringList Ligadas;  // option keys switched on (compared without case)
  bool Ativa(const QString& chave) const { return Ligadas.contains(chave, Qt::CaseInsensitive); }
};

// A refusal: the text (after the user's nickname), the page to show and
// the field to focus.
struct TRecusa {
  QString Texto;
  QString Pagina;
  QString Campo;
  QString Tipo = QStringLiteral("OK");
  bool Pergunta = false;  // a question: "SIM" lets the save go on
};

// Lookups the checks need.
struct TConsultasCliente {
  // Fantasia of another row (recno other than `exceto`) whose column equals the value.
  std::function<std::optional<QString>(const QString& coluna, const QString& valor, qint64 exceto)> FantasiaDeOutro;
  std::function<bool(const QString& codigo)> TabelaPrecoExiste;
  std::function<bool(const QString& atividade)> AtividadeExiste;
  // The e-mail's text check (it tells the user why it refuses).
  std::function<bool(const QString& email)> EmailValido;
};

// The save checks in their order; the first refusal, or none. Normalises
// the row on the way (price tier, birthday). `apelido` begins each text.
// `respostas` answers the questions (CPF repeated with the option on, CNPJ
// repeated, empty e-mail alert); a missing answer is "NAO".
std::optional<TRecusa> ChecarGravacao(TCliente& cliente, const TOpcoesCliente& opcoes,
                                      const TConsultasCliente& consultas, const QString& apelido,
                                      const std::function<QString(const TRecusa&)>& perguntar);

// The CPF and CNPJ fields' own checks, as the save runs them too: only a
// number with digits in a Brazilian installation; the check digits, then a
// repeat in another row (a CPF refused, or asked with the option
// `clientepermitecpfigual`; a CNPJ asked). A question answered other than
// "SIM" refuses with an empty text.
std::optional<TRecusa> ChecarCpf(const TCliente& cliente, const TOpcoesCliente& opcoes,
                                 const TConsultasCliente& consultas, const QString& apelido,
                                 const std::function<QString(const TRecusa&)>& perguntar);
std::optional<TRecusa> ChecarCnpj(const TCliente& cliente, const TOpcoesCliente& opcoes,
                                  const TConsultasCliente& consultas, const QString& apelido,
                                  const std::function<QString(const TRecusa&)>& perguntar);

// A new contact of the customer: its fantasia, "N" for the message flag.
TLinhaCadastro NovoContato(const QString& fantasia);
// The checks of a contact before it is saved, in order: "S" or "N" as its
// message flag, an e-mail the hub's check accepts (it tells why it does
// not), a name. The refusal's field is the contacts grid column.
std::optional<TRecusa> ChecarContato(const TLinhaCadastro& contato, const QString& apelido,
                                     const std::function<bool(const QString& email)>& emailValido);

// The labels of the ledger title kinds that stop a delete (each once, in
// the order met); lost titles (kind 8) stop it too.
QString RotulosTitulos(const QStringList& tipos);

// One step of the rename cascade: the guard table, the notice, the updates.
struct TAtualizacaoNome {
  QString Tabela, Coluna;
  QStringList SoTipos;      // only rows of these `Tipo`s
  QStringList ExcetoTipos;  // rows of every `Tipo` but these
};
struct TPassoCascata {
  QString Guarda;  // empty: always runs
  QString Aviso;
  std::vector<TAtualizacaoNome> Atualizacoes;
};
const std::vector<TPassoCascata>& PassosCascata(bool edicaoContrato);

// The list filter of the register.
struct TFiltroCliente {
  QString Fantasia, Razao, TipoCliente, Contato, Cpf, PlanoSaude, Zona, Codigo, Extra1, Extra2, Empresa, Telefone,
      Cgc, Bairro, Email, Vendedor, Indicador, Midia, Atividade, Cidade, Uf;
  QString RotuloExtra1 = QStringLiteral("Extra 1"), RotuloExtra2 = QStringLiteral("Extra 2");
  bool PessoaFisica = false, PessoaJuridica = false;
  QString DataInicio, DataFim;              // "dd/mm/yyyy"
  QString AniversarioInicio, AniversarioFim;  // "dd/mm"
};
// A where clause with its bound values and its readable description.
struct TClausula {
  QString Sql;
  QMap<QString, QVariant> Valores;
  QString Descricao;
  bool Vazia() const { return Sql.isEmpty(); }
};
TClausula MontarFiltro(TFiltroCliente filtro);
// The birthday terms from "dd/mm" to "dd/mm" ("Aniversario='dd/mm' or ..."),
// the months wrapping over the year end; empty when a text is incomplete.
QString TermosAniversario(const QString& inicio, const QString& fim);

// The order columns of the filter labels (by caption); empty when unknown.
QString ColunasDoRotulo(const QString& rotulo);

// The list's caption for a total and whether the list was capped at 100.
inline constexpr int kLimiteLista = 100;
QString TituloLista(int total, bool comFiltro);

}  // namespace RegrasCliente
