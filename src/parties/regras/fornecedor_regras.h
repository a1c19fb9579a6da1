// The supplier row and its rules: the defaults of a new supplier, the texts
// typed into its fields (CNPJ, CPF, participant code), the checks before a
// save in their order (later pending messages replacing earlier ones), the
// checks of a rating, the rename cascade of a trade name, the delete
// refusals and the list filter. No widgets and no database here: what must
// be looked up is asked through `TConsultasFornecedor`.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/linha_cadastro.h"

namespace RegrasFornecedor {

const QStringList& Colunas();
bool ColunaConhecida(const QString& coluna);
bool ColunaData(const QString& coluna);
bool ColunaDataHora(const QString& coluna);
bool ColunaNumero(const QString& coluna);
// The columns of the contacts and of the ratings.
const QStringList& ColunasContato();
const QStringList& ColunasAvaliacao();

// A new supplier: quality "BOM", the company's state and the given company.
TLinhaCadastro NovoFornecedor(const QString& empresa, const QString& estado, const QString& nome = QString());
// Trimmed, without ' % ; " \ and ` (company, names, activity).
QString TextoSemSql(const QString& texto);

// Settings the checks read.
struct TOpcoesFornecedor {
  QString Pais = QStringLiteral("BRASIL");
  bool MultiEmpresa = false;  // the installation is not one of a single company ("N")
  QStringList EmpresasVisiveis;
  bool FoneComercialObriga = false, ContatoObriga = false;
};

struct TConsultasFornecedor {
  // recno of a supplier with that trade name (another than `exceto`).
  std::function<std::optional<qint64>(const QString& fantasia, qint64 exceto)> FantasiaDeOutro;
  std::function<bool(const QString& atividade)> AtividadeExiste;
  // "<trade name>|<legal name>" of another supplier holding the CNPJ or CPF
  // whose trade name and legal name both differ from the given ones.
  std::function<std::optional<QStringList>(const QString& coluna, const QString& valor, const QString& fantasia,
                                            const QString& nome)>
      DocumentoDeOutro;
  // The two-letter code of a state name; empty when unknown.
  std::function<QString(const QString& estado)> UfDoEstado;
};

// The CNPJ typed: empty, the empty mask or a country other than BRASIL pass.
std::optional<TRecusaCadastro> ChecarCnpjDigitado(const QString& cnpj, const QString& pais, const QString& apelido);
// The CPF typed: check digits and another holder, only for BRASIL.
std::optional<TRecusaCadastro> ChecarCpfDigitado(const TLinhaCadastro& f, const QString& pais,
                                                 const TConsultasFornecedor& consultas, const QString& apelido);
// The participant code typed: empty, or a whole number above zero.
bool CodigoParticipanteValido(const QString& codigo);

// The save checks in order; the refusal shown, or none. Normalises the row
// (texts, legal name, UF from the state). `perguntar` answers the CNPJ
// repeat question ("SIM" goes on).
std::optional<TRecusaCadastro> ChecarGravacao(TLinhaCadastro& f, const TOpcoesFornecedor& opcoes,
                                              const TConsultasFornecedor& consultas, const QString& apelido,
                                              const std::function<QString(const QString&)>& perguntar);
// The checks of a rating before its save.
std::optional<TRecusaCadastro> ChecarAvaliacao(const TLinhaCadastro& a, const QString& apelido);

// The rename of a trade name: column of table, only rows of these types.
struct TRenomeacao {
  QString Tabela, Coluna, Aviso;
  QStringList SoTipos;
};
const std::vector<TRenomeacao>& Renomeacoes();

// The list filter.
struct TFiltroFornecedor {
  QString Nome, Qualidade, Empresa, Cgc, Bairro, Atividade, Cidade, Uf;
  QString FundacaoInicio, FundacaoFim;  // "dd/mm"
};
struct TClausula {
  QString Sql;  // without "where"
  QMap<QString, QVariant> Valores;
  QString Descricao;
};
TClausula MontarFiltro(const TFiltroFornecedor& filtro);

QString TituloLista(int total);

}  // namespace RegrasFornecedor
