// The records and report lines of the PAF-ECF files built from the
// database: the product table (P), the technical index table, the record
// filter of the printer readings, the stock (E), the DAVs issued (D), the
// means-of-payment report, the pump meters (C) and the pump maintenance
// (B). Plain values in, fixed-width text out.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "paf/regras/formatos_paf.h"

// --- product table and stock -------------------------------------------------

// A row of the PAF stock snapshot.
struct TProdutoPaf {
  QString Codigo, Descricao, Unidade, IndicArredondamento, IndicProducao, CobrarIcms, CobrarIcmsSubstituicao;
  // The ICMS rate of the product's tax code (percent).
  double Aliquota = 0, Preco = 0, Saldo = 0;
  // The row failed its integrity check.
  bool Alterado = false;
};
// "F" with tax substitution, else "T" when ICMS is charged, else "I".
QString SituacaoTributariaPaf(const TProdutoPaf& p);
QString RegistroP2(const TEmitentePaf& e, const TProdutoPaf& p);

// The printer that E1 names.
struct TEcfArquivoPaf {
  QString Serie, MfAdicional, Tipo, Marca, Modelo;
};
// E1: the issuer, the printer (its model "?"-filled when a listed product
// failed its check) and the stock position's date and time.
QString RegistroE1(const TEmitentePaf& e, bool tabelaAlterada, const TEcfArquivoPaf& ecf, bool produtoAlterado,
                   const QDateTime& posicao);
QString RegistroE2(const TEmitentePaf& e, const TProdutoPaf& p);
// The stock position: the later of the last coupon and the last service
// document of the day (either may be missing), else `agora`.
QDateTime PosicaoEstoquePaf(const QDateTime& ultimoCupom, const QDateTime& ultimaOs, const QDateTime& agora);

// --- technical index table ----------------------------------------------------

struct TComposicaoPaf {
  QString Produto;  // the manufactured product's description
  QString Materia, Unidade, Quantidade;
};
// The report's lines: title, each product with its materials, closing.
QStringList LinhasIndiceTecnicoPaf(const QList<TComposicaoPaf>& linhas);

// --- record filter of the printer readings --------------------------------------

// Whether the kind ("LMFC", "Arq.MFD") filters its file at all.
bool TipoCotepeFiltrado(const QString& tipo);
// Whether a line of a file of that kind is kept (its record type is one the
// kind asks for).
bool LinhaCotepeMantida(const QString& tipo, const QString& linha);

// --- DAVs issued -------------------------------------------------------------------

// The 13-digit DAV number: ten characters of the number after its
// three-character prefix, zero-filled.
QString NumeroDavPaf(const QString& numero);
struct TDavPaf {
  QString Numero, NumeroPaf, Cliente, DocumentoCliente, CupomFiscal, Coo, NumeroUsuario;
  QDate Data;
  double Total = 0;
  bool Alterado = false;
};
// The printer that issued the DAVs printed on it.
QString RegistroD1(const TEmitentePaf& e);
QString RegistroD2(const TEmitentePaf& e, const TEcfArquivoPaf& ecf, const TDavPaf& d);
struct TItemDavPaf {
  QString NumeroDav;  // the DAV's number ("DAV..." or its numeropaf)
  QDate Data;
  int Item = 0;
  QString Codigo, Descricao, Unidade;
  double Quantidade = 0, Unitario = 0, Desconto = 0, Acrescimo = 0, Total = 0, Icms = 0;
  QString Situacao;  // S, I, N, F or T
  bool Cancelado = false, Alterado = false;
};
// The item's tax situation from the product's kind, the tax code's fiscal
// code and its rate.
QString SituacaoTributariaDavPaf(const QString& tipoProduto, const QString& codigoFiscal, double icms);
QString RegistroD3(const TItemDavPaf& i, int decimais);
QString RegistroD9(const TEmitentePaf& e, int davs, int itens);
// The printed report's lines of the quotes (with their title when there is
// any) and of the service documents.
struct TDavRelatorioPaf {
  QString Numero, CupomFiscal, Coo;
  QDate Data;
  double Total = 0;
};
QStringList LinhasDavEmitidosPaf(const QList<TDavRelatorioPaf>& orcamentos, const QList<TDavRelatorioPaf>& os);

// --- means of payment ------------------------------------------------------------

struct TPagamentoPaf {
  QDate Dia;
  QString Forma;
  bool Cupom = false;  // a fiscal coupon ("CC"), else a non-fiscal receipt
  double Valor = 0;
};
// The report from the sums per day, means and document kind, in day order.
QStringList LinhasMeiosPagamentoPaf(const QList<TPagamentoPaf>& somas);

// --- pump meters ----------------------------------------------------------------

struct TBicoPaf {
  QString Tanque, BombaMecanica, Nome, Combustivel, EncerranteInicial, EncerranteFinal, MarcaLitros;
};
QStringList LinhasEncerrantesPaf(const QList<TBicoPaf>& bicos);
struct TAbastecimentoPaf {
  QString SerieBomba, Tanque, BombaMecanica, Bico, Combustivel, Status, SerieEcf, Cupom, NotaFiscal;
  QTime Hora;  // the emission's time of day (invalid: none, the field is left empty)
  QDate Data;
  double InicioLitros = 0, FimLitros = 0, Volume = 0;
  bool Alterado = false;
};
QString RegistroC2(const TEmitentePaf& e, const TAbastecimentoPaf& a);

// --- pump maintenance -------------------------------------------------------------

struct TIntervencaoPaf {
  QString Bomba, Bico, Motivo, CnpjInterventor, CpfTecnico, LacreRemovido, LacreNovo, EncerranteAntes,
      EncerranteDepois;
  QDateTime Data;
};
QString RegistroB2(const TEmitentePaf& e, const TIntervencaoPaf& i);
