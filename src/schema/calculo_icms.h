// The ICMS, ICMS-ST and IPI totals of a movement document as rules over
// values: one item line at a time is added to the running totals, then the
// totals are closed. The data routine `TGenericoDb::CalcularIcms` reads the
// lines, the party and the company options and hands them here.
//
// Rounding happens only at the steps the tax rules name (two decimals on the
// running ST value, four on the unreduced ST base), with the hub's
// half-away-from-zero roundings.
#pragma once

#include <QList>
#include <QString>

// The company options that change the calculation (`empresa` columns).
struct OpcoesIcms {
  bool FormulaPersonalizada = false;   // usarformulapersonalizadaicm
  bool IcmsRetido = false;             // calcularicmsretido: ST less the line's own ICMS
  bool ReducaoPessoaFisica = false;    // calcularreducaoicmscpf: base reduction also on the ST base
  bool BaseComFrete = false;           // nfebasecalculocomfrete
  bool BaseComAcrescimo = false;       // nfebasecalculocomacrescimo
  bool BaseComIpi = false;             // nfebasecalculocomipi (natural-person customer)
  bool ImportacaoAlternativa = false;  // nfecalcimportacaoalternativo
};

// One item line with what the calculation needs of its product.
struct LinhaIcms {
  QString Tipo;                 // "R" lines are skipped; "2" takes the IPI rule of consumption goods
  QString Situacao;             // sittrib: CST or CSOSN text
  double Total = 0;             // T
  double Icms = 0;              // P, percent
  double IcmsSt = 0;            // PST, percent
  double ReducaoBase = 0;       // RB, percent
  double ReducaoSt = 0;         // RST, percent
  double Mva = 0;               // added-value margin as a fraction (0,4 is 40 %)
  double Frete = 0;             // VF
  double Ipi = 0;               // the line's IPI value
  double DespesaAduaneira = 0;  // the alternative import base only
  double Pis = 0;
  double Cofins = 0;
  // The product row of the line's company and code.
  bool ProdutoExiste = false;
  double BaseFixa = 0;  // BaseCalculoIcmsFixa
  QString TipoProduto;  // of the document's company
};

// What the whole document contributes.
struct DocumentoIcms {
  bool PessoaFisica = false;           // the customer has a CPF
  double MargemEstado = 0;             // the customer's state margin, a fraction
  bool FornecedorEstrangeiro = false;  // the supplier's country is given and not "BRASIL"
  double ValorImportacao = 0;          // header's import value
  double AcrescimoTotal = 0;           // header's surcharge total
  double FreteDocumento = 0;           // venda.frete of the document
  double SomaTotais = 0;               // sum of the totals of the document's lines ("R" lines out)
};

struct TotaisIcms {
  double BaseIcms = 0;
  double ValorIcms = 0;
  double BaseIcmsSt = 0;
  double ValorIcmsSt = 0;
  double ValorIpi = 0;
  // False when the calculation was refused (the user was told why); the
  // totals are then all 0.
  bool Calculado = true;
};

// The margin a line uses: its own when above 0, else the state's.
double MargemDaLinha(const LinhaIcms& linha, const DocumentoIcms& documento);

// The line's share of a document amount (import value, freight, surcharge),
// in proportion to its total; 0 when the lines sum to 0.
double ParteDaLinha(double valorDocumento, const LinhaIcms& linha, const DocumentoIcms& documento);

// Adds one line: its ST (only with an ST rate), then its own ICMS, then its
// IPI. An "R" line adds nothing. No line ever lowers the ST value.
void SomarLinhaIcms(TotaisIcms& totais, const LinhaIcms& linha, const DocumentoIcms& documento,
                    const OpcoesIcms& opcoes);

// With custom formulas and the retained-ICMS option: the ST value less the
// own ICMS when the first line has a margin and the last line's situation
// says ST was already charged (never below 0).
void DescontarIcmsDaFormula(TotaisIcms& totais, const OpcoesIcms& opcoes, double margemPrimeiraLinha,
                            const QString& situacaoUltimaLinha);

// The close after the last line: a negative ICMS base ends 0, a base of 0
// takes its value to 0, and an ST base of 0 its ST value.
void FecharTotaisIcms(TotaisIcms& totais);

// Every line in order, then the close (the formula mode is the data
// routine's).
TotaisIcms CalcularTotaisIcms(const QList<LinhaIcms>& linhas, const DocumentoIcms& documento, const OpcoesIcms& opcoes);

// The totals of the most recent `TGenericoDb::CalcularIcms`, kept for the
// readers that take them right after the call (the call also returns them).
extern double TotalBaseIcms, TotalValorIcms, TotalBaseIcmsSt, TotalValorIcmsSt, TotalValorIpi;
