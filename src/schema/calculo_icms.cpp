#include "schema/calculo_icms.h"

#include <algorithm>

#include "schema/regras_icms.h"
#include "shared/rotinas_numero.h"

namespace {

double r2(double v) { return RotinasNumero::Arredonda2(v); }
double r4(double v) { return RotinasNumero::Arredonda4(v); }

// A value less its reduction in percent.
double reduzido(double valor, double percentual) { return valor - valor * percentual / 100; }

// Step A: the line's ICMS-ST, only for a line with an ST rate.
void somarSubstituicao(TotaisIcms& t, const LinhaIcms& l, const DocumentoIcms& d, const OpcoesIcms& o, double m) {
  const double T = l.Total, P = l.Icms, PST = l.IcmsSt, RB = l.ReducaoBase, RST = l.ReducaoSt;
  const double valor = o.BaseComFrete ? l.Frete + T : T;
  double b = (d.PessoaFisica && RB > 0 && o.ReducaoPessoaFisica) ? reduzido(valor, RB) : valor;
  if (RST > 0) b = reduzido(b, RST);
  b += l.Ipi;
  b += b * m;
  if (!CstTemSubstituicao(l.Situacao)) return;
  if (RST > 0 && !o.IcmsRetido) {
    t.BaseIcmsSt += b;
    t.ValorIcmsSt = r2(t.ValorIcmsSt + b * PST / 100);
  } else if (RST > 0) {
    // The own ICMS on the reduced own base; a line whose own ICMS exceeds its
    // ST owes no ST.
    t.BaseIcmsSt += b;
    const double proprio = P / 100 * reduzido(T, RB);
    t.ValorIcmsSt += std::max(0.0, r2(b * PST / 100 - proprio));
  } else {
    t.BaseIcmsSt = r4(t.BaseIcmsSt + b);
    if (o.IcmsRetido)
      t.ValorIcmsSt = r2(t.ValorIcmsSt + std::max(0.0, b * PST / 100 - P * T / 100));
    else
      t.ValorIcmsSt += b * PST / 100;
  }
}

// The ST of an imported line on its grossed-up base `b`, less the own ICMS
// `v` (the ST of an imported line uses the ICMS rate).
void somarSubstituicaoImportada(TotaisIcms& t, const LinhaIcms& l, double m, double b, double v) {
  if (!(m > 0)) return;
  b += b * m;
  b = reduzido(b, l.ReducaoSt);
  if (CstTemSubstituicao(l.Situacao)) {
    t.BaseIcmsSt += b;
    t.ValorIcmsSt = r2(t.ValorIcmsSt + std::max(0.0, l.Icms * b / 100 - v));
  }
}

// The import cases divide by the lines' sum and gross the base up by the
// rate: a document whose lines sum to 0, or a rate of 100 % or more, leaves
// the line out.
bool importacaoCalculavel(const LinhaIcms& l, const DocumentoIcms& d) { return d.SomaTotais != 0 && l.Icms < 100; }

// Step B, case 3: the regular own ICMS.
void somarIcmsRegular(TotaisIcms& t, const LinhaIcms& l, const DocumentoIcms& d, const OpcoesIcms& o) {
  const double T = l.Total, P = l.Icms, RB = l.ReducaoBase, VF = l.Frete, F = l.BaseFixa;
  if (!(P > 0) || !l.ProdutoExiste) return;
  const bool soma = CstSomaIcms(l.Situacao);
  // The surcharge that belongs to this line: its share of the document's.
  const double acrescimo = o.BaseComAcrescimo ? ParteDaLinha(d.AcrescimoTotal, l, d) : 0;
  if (F > 0) {
    if (!soma) return;
    const double base = o.BaseComFrete ? F + VF : F;
    t.BaseIcms += base;
    t.ValorIcms += base * P / 100;
  } else if (RB > 0) {
    if (!soma) return;
    const double x = o.BaseComFrete ? VF + T + acrescimo : T;
    t.BaseIcms += reduzido(x, RB);
    t.ValorIcms += P / 100 * reduzido(x, RB);
  } else if (l.Situacao.mid(1, 2) == QLatin1String("40")) {
    // Exempt without a reduction: no own ICMS.
  } else if (o.BaseComFrete) {
    if (!soma) return;
    t.BaseIcms += VF + T + acrescimo;
    t.ValorIcms += P / 100 * (VF + T + acrescimo);
  } else if (d.ValorImportacao == 0) {
    if (!soma) return;
    t.BaseIcms += T + acrescimo;
    t.ValorIcms += o.BaseComAcrescimo ? (acrescimo + T) * P / 100 : P * T / 100;
  }
}

// Step B: the line's own ICMS, by the first case that applies.
void somarIcmsProprio(TotaisIcms& t, const LinhaIcms& l, const DocumentoIcms& d, const OpcoesIcms& o, double m) {
  const double T = l.Total, P = l.Icms;
  if (o.ImportacaoAlternativa && d.FornecedorEstrangeiro) {
    if (!importacaoCalculavel(l, d)) return;
    const double imp = ParteDaLinha(d.ValorImportacao, l, d), fr = ParteDaLinha(d.FreteDocumento, l, d);
    const double b = (T + fr + l.Ipi + imp + l.Pis + l.Cofins + l.DespesaAduaneira) * 100 / (100 - P);
    const double v = P * b / 100;
    t.BaseIcms += b;
    t.ValorIcms += v;
    somarSubstituicaoImportada(t, l, m, b, v);
  } else if (d.ValorImportacao > 0) {
    if (!importacaoCalculavel(l, d)) return;
    const double imp = ParteDaLinha(d.ValorImportacao, l, d);
    const double b = (T + imp + l.Ipi) * 100 / (100 - P);
    // The own ICMS the ST deducts is that of the operation, also for a line
    // whose own ICMS does not enter the totals.
    const double v = P * b / 100;
    if (CstSomaIcms(l.Situacao)) {
      t.BaseIcms += b;
      t.ValorIcms += v;
    }
    somarSubstituicaoImportada(t, l, m, b, v);
  } else {
    somarIcmsRegular(t, l, d, o);
  }
}

// Step C: the line's IPI, and the IPI that enters the ICMS base.
void somarIpi(TotaisIcms& t, const LinhaIcms& l, const DocumentoIcms& d, const OpcoesIcms& o) {
  const bool soma = CstSomaIcms(l.Situacao);
  if (l.Tipo == QLatin1String("2")) {
    if (l.TipoProduto == QLatin1String("Consumo") && soma) t.BaseIcms += l.Ipi;
  } else if (o.BaseComIpi && d.PessoaFisica && soma) {
    t.BaseIcms += l.Ipi;
  }
  t.ValorIpi += l.Ipi;
}

}  // namespace

double MargemDaLinha(const LinhaIcms& linha, const DocumentoIcms& documento) {
  return linha.Mva > 0 ? linha.Mva : documento.MargemEstado;
}

double ParteDaLinha(double valorDocumento, const LinhaIcms& linha, const DocumentoIcms& documento) {
  if (documento.SomaTotais == 0) return 0;
  return valorDocumento * linha.Total / documento.SomaTotais;
}

void SomarLinhaIcms(TotaisIcms& totais, const LinhaIcms& linha, const DocumentoIcms& documento,
                    const OpcoesIcms& opcoes) {
  if (linha.Tipo == QLatin1String("R")) return;
  const double m = MargemDaLinha(linha, documento);
  if (linha.IcmsSt > 0) somarSubstituicao(totais, linha, documento, opcoes, m);
  somarIcmsProprio(totais, linha, documento, opcoes, m);
  somarIpi(totais, linha, documento, opcoes);
}

void DescontarIcmsDaFormula(TotaisIcms& totais, const OpcoesIcms& opcoes, double margemPrimeiraLinha,
                            const QString& situacaoUltimaLinha) {
  if (opcoes.IcmsRetido && margemPrimeiraLinha > 0 && CstIcmsRetido(situacaoUltimaLinha))
    totais.ValorIcmsSt = std::max(0.0, totais.ValorIcmsSt - totais.ValorIcms);
}

void FecharTotaisIcms(TotaisIcms& totais) {
  totais.BaseIcms = std::max(totais.BaseIcms, 0.0);
  if (totais.BaseIcms == 0) totais.ValorIcms = 0;
  if (totais.BaseIcmsSt == 0) totais.ValorIcmsSt = 0;
}

TotaisIcms CalcularTotaisIcms(const QList<LinhaIcms>& linhas, const DocumentoIcms& documento,
                              const OpcoesIcms& opcoes) {
  TotaisIcms totais;
  for (const LinhaIcms& l : linhas) SomarLinhaIcms(totais, l, documento, opcoes);
  FecharTotaisIcms(totais);
  return totais;
}
