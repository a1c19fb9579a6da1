// Reads and writes of building an NF-e from a movement document: the lines
// and header of the document, the nature's name, the country code, the
// product's fiscal data, the custom tax formulas of a line, the instalments,
// the number given to the document and its instalments, the Simples credit
// sentence written back and the mark of a complemented note. Every value is
// bound; table names come only from the issuing screen's code (`venda`,
// `os` and their line tables).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "nfe/regras/nfe_criacao_regras.h"

class TConexao;

struct TCabecalhoCriacaoNfe {
  double Total = 0, DescontoTotal = 0, Frete = 0;
  int Serie = 0;
  QString Observacao;
};

struct TProdutoFiscalNfe {
  QString Ncm, CodigoFabricanteImportacao, CodigoAnp;
};

struct TParcelaNfe {
  qint64 Recno = 0;
  QString Documento, FormaPagamento;
  QDate Vencimento;
  bool Paga = false;  // has a payment date
  double ValorPrevisto = 0;
};

// The transport data of the note being issued (local `dadosnf`).
struct TDadosNFCriacao {
  QString Nome, Numero, Qtde, Especie, Marca, PesoLiquido, PesoBruto;
};

// A carrier of `transpor`.
struct TTransportadoraNfe {
  QString Nome, Cnpj, Endereco, Municipio, Uf2, Inscricao, Placa, Uf;
};

namespace NfeCriacaoDados {

TDadosNFCriacao LerDadosNF(TConexao& local);
// The carrier of that name, letter case aside; none when not registered.
std::optional<TTransportadoraNfe> LerTransportadora(TConexao& rede, const QString& nome);

// Whether `tabela` is one of the movement tables the screen issues from.
bool TabelaDeMovimento(const QString& tabela);
// The invoiced lines (type "R" out) in the order of `ordem` (a column name;
// anything else orders by `codigo`).
QList<NfeCriacao::TLinhaNfe> LerLinhas(TConexao& rede, const QString& tabela, const QString& empresa,
                                       const QString& numero, const QString& ordem);
// The totals of all the lines of the document (type "R" too).
double SomarTotaisTodas(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero);
TCabecalhoCriacaoNfe LerCabecalho(TConexao& rede, const QString& tabela, const QString& empresa,
                                  const QString& numero);
// `venda.placa` of the document (the object sent as the order number).
QString LerObjeto(TConexao& rede, const QString& empresa, const QString& numero);
// The description of the nature of operation.
QString NaturezaOperacao(TConexao& rede, const QString& codigo);
// The code of a country of table `pais`; none when it is not there.
std::optional<int> CodigoPais(TConexao& rede, const QString& pais);
std::optional<TProdutoFiscalNfe> ProdutoFiscal(TConexao& rede, const QString& empresa, const QString& codigo);
// The custom formulas (`impostoformula` row 1) evaluated on a line of the
// document's line table; none when there is no formula row.
std::optional<NfeCriacao::TFormulaLinha> FormulaDaLinha(TConexao& rede, const QString& tabelaLinhas, qint64 recno);
// Any invoiced line without its PIS or COFINS code.
bool LinhaSemPisCofins(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero);
// The document's instalments: the party's (its short name as the list keeps
// it, as a LIKE prefix) and
// the document's (its number as a prefix), in document order.
QList<TParcelaNfe> LerParcelas(TConexao& rede, const QString& cliente, const QString& documento);
// Gives the document its NF-e number (six digits) and marks it issued
// electronically, and writes the number on its instalments; one write.
void Numerar(TConexao& rede, const QString& tabela, const QString& recno, const QString& numeroNf,
             const QString& documento, const QString& empresa);
// The header's observation.
void GravarObservacao(TConexao& rede, const QString& tabela, const QString& recno, const QString& texto);
// The header of a complementary note's document names the note it refers to.
void MarcarReferenciada(TConexao& rede, const QString& tabela, const QString& recno, const QString& notaFiscal);

}  // namespace NfeCriacaoDados
