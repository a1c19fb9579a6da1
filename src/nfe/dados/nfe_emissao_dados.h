// Reads of the NF-e issuing screen when it opens a movement (a sale in
// `venda` or a service order in `os`): volumes and weights, the header, the
// issuer, the recipient and the freight. Every statement binds its values.
#pragma once

#include <QString>

class TConexao;

struct TVolumesNfe {
  double Quantidade = 0;
  double PesoBruto = 0;
  double PesoLiquido = 0;
};

struct TCabecalhoNfe {
  bool Lido = false;  // the header row exists
  QString Recno, Empresa, Numero, Natureza, Nf, Emissao, Observacao, Maquina;
  double AcrescimoTotal = 0;
  double Importacao = 0;
  // The date part of `emissao` (up to its first blank).
  QString DataEmissao() const;
};

struct TEmitenteNfe {
  QString Cnpj, Ie, Razao, Fantasia, Cidade, Uf, Logradouro, Numero, Complemento, Bairro, Cep, Fone;
};

struct TDestinatarioNfe {
  QString Base, Fantasia, Endereco, Numero, Bairro, Cidade, Telefone, Inscricao, RazaoSocial, Cnpj, Cpf, Cep, Uf,
      Email, Pais, Atividade;
};

namespace NfeEmissaoDados {

// Item lines of the document (type "R" left out): each adds its quantity to
// the count; a product found in `estoque` adds quantity x weight to the gross
// and quantity x net weight to the net weight, one not found adds its
// quantity to the gross weight only. The count is cut to a whole number.
TVolumesNfe SomarVolumes(TConexao& rede, const QString& tabelaItens, const QString& empresa,
                         const QString& numero);
// The totals into the local invoice work row.
void GravarVolumes(TConexao& local, const TVolumesNfe& volumes);
TCabecalhoNfe LerCabecalho(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero);
// The issuer: `configgeral` in single-company use, else the `empresa` row
// whose `descricao` is the company. False when there is no such row.
bool LerEmitente(TConexao& rede, bool multiEmpresa, const QString& empresa, TEmitenteNfe& emitente);
// The recipient by short name, from `fornec` or `cliente`. False when there
// is no such row.
bool LerDestinatario(TConexao& rede, bool fornecedor, const QString& fantasia, TDestinatarioNfe& destinatario);
// The freight of the document's lines (type "R" left out; lines without a
// company count).
double SomarFrete(TConexao& rede, const QString& tabelaItens, const QString& empresa, const QString& numero);

}  // namespace NfeEmissaoDados
