// What the complete bill prints of a ledger title: the title, its customer
// (by trade name) and the heading of the title's company. Failures throw
// ErroBanco.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

class TConexao;

struct TDadosFaturaCompleta {
  QString Documento, Nf, Empresa;
  double Valor = 0;
  QDate Vencimento;
  // The customer.
  QString Razao, Fantasia, Endereco, Numero, Bairro, Cidade, Uf, Cep, Cpf, Cgc, InscricaoEstadual;
};
std::optional<TDadosFaturaCompleta> LerFaturaCompleta(TConexao& rede, qint64 recno);

// The heading of a company in a group (`empresa` by its `Descricao`): the
// full name and two lines (empty when the row has neither a full name nor a
// legal name), its tax number, its logo and the row's own data; nothing when
// there is no row.
struct TCabecalhoEmpresa {
  QString Nome, Linha1, Linha2, Cnpj;
  QByteArray Logo;
  QString RazaoSocial, Fantasia, Endereco, Numero, Bairro, Cep, Telefone, InscricaoEstadual;
};
std::optional<TCabecalhoEmpresa> LerCabecalhoEmpresa(TConexao& rede, const QString& empresa);
