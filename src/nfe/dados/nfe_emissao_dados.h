// Reads of the NF-e issuing screen when it opens a movement (a sale in
// `venda` or a service order in `os`): volumes and weights, the header, the
// issuer, the recipient and the freight. Every statement binds its values.
#pragma once

#include <QList>
#include <QString>

#include "nfe/regras/nfe_emissao_regras.h"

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

// One row of `danfe`: an NF-e issued for a movement.
struct TLinhaDanfe {
  qint64 Recno = 0;
  QString Empresa, Maquina, Cliente, NotaFiscal, Danfe, Numero, Ambiente, Autorizacao, NRegDPEC, DhRegDPEC;
  QString Xmlx;  // read only where asked for
};

// The list's filter as typed: number, dates ("dd/mm/yyyy hh:mm"; a date
// counts when its day is above 0) and company.
struct TFiltroDanfe {
  QString Numero, Empresa, Inicio, Fim;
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

// The first `danfe` row of a movement (of any company when `empresa` is
// empty), its XML included. False when there is none.
bool LerDanfeDoMovimento(TConexao& rede, const QString& empresa, const QString& numero, TLinhaDanfe& linha);
// The pending row of a send: the movement's first row takes the values (its
// key only when `linha.Danfe` is not empty), or a row is added.
void GravarPendente(TConexao& rede, const TLinhaDanfe& linha);
// The result of a send: the row of the key (of the company, in
// multi-company use) takes the XML, status and environment; without one a
// row is added with every value.
void GravarResultado(TConexao& rede, const QString& chave, bool multiEmpresa, const TLinhaDanfe& linha);
// Adds a row; returns its recno.
qint64 InserirDanfe(TConexao& rede, const TLinhaDanfe& linha);
// A queried note's XML and status on its row.
void AtualizarDanfe(TConexao& rede, qint64 recno, const QString& xmlx, const QString& autorizacao);
// The XML of a row.
QString XmlDaDanfe(TConexao& rede, qint64 recno);
// Removes a row; false when it was already gone.
bool ExcluirDanfe(TConexao& rede, qint64 recno);
// The rows of the list without their XML: those of the movement (empresa
// and numero), or, when `filtro` is given, those the filter reads.
QList<TLinhaDanfe> ListarDanfe(TConexao& rede, const QString& empresa, const QString& numero);
QList<TLinhaDanfe> ListarDanfe(TConexao& rede, const TFiltroDanfe& filtro);
// The rows of the highest note numbers, at most `quantos`.
QList<TLinhaDanfe> ListarUltimasDanfe(TConexao& rede, int quantos);
// The rows of one key ("<key>-nfe").
QList<TLinhaDanfe> ListarDanfePorChave(TConexao& rede, const QString& danfe);

// The movement of a list row: its date, emission and nature, from `venda`,
// else from `os`. False when in neither.
struct TMovimentoDanfe {
  QString Tabela, Data, Emissao, Natureza;
  qint64 Recno = 0;
  bool Emitido = false;  // `tiponota` is "E"
};
bool LerMovimentoDanfe(TConexao& rede, const QString& empresa, const QString& numero, TMovimentoDanfe& movimento);
// Marks the movement electronically invoiced (`tiponota` "E"), replicated.
void MarcarMovimentoEmitido(TConexao& rede, const QString& tabela, qint64 recno);
// Stamps a queried movement: emission date-time and `tiponota` "E", only
// while its emission stamp is empty; replicated. True when stamped.
bool CarimbarMovimento(TConexao& rede, const QString& tabela, const QString& recno, const QDateTime& agora);
// The movement number of a note's XML: its recipient found by CNPJ or CPF
// (`fornec` first for an entry, then the other table; the number stored
// with or without its dots), and the movement of
// that recipient with that invoice number. Empty when none.
QString NumeroDoMovimentoXml(TConexao& rede, const QString& tabela, const NfeEmissao::TMovimentoXml& xml);

}  // namespace NfeEmissaoDados
