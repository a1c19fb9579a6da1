#include "stock/regras/formula_preco.h"

#include "shared/regras/calculo_expressao.h"
#include "shared/rotinas_numero.h"

namespace RegrasFormulaPreco {

namespace {

double cortePreco(double x) { return RotinasNumero::TruncaDecimais(x); }

// x * 100 / divisor; a divisor of 0 leaves the price as it was.
double porDivisor(double x, double divisor, double anterior) {
  return divisor == 0 ? anterior : cortePreco(x * 100 / divisor);
}

}  // namespace

TPrecosCalculados CalcularPreco1(const TValoresPreco& v) {
  TPrecosCalculados r{v.PrecoVenda, v.PrecoRevenda};
  const double frete = v.PrecoCusto * v.CustoFrete / 100;
  const double ipi = v.PrecoCusto * v.Ipi / 100;
  const double credito = (v.CreditoIcms / 100) * (v.PrecoCusto + ipi);
  const double inicial = v.PrecoCusto + frete + ipi - credito;
  double venda = cortePreco(inicial);
  if (v.CustoOperacional > 0) venda = porDivisor(venda, 100 - v.CustoOperacional, venda);
  const double operacional = venda * v.ComissaoProduto / 100;
  if (v.ComissaoProduto > 0)
    venda = porDivisor(venda + v.ComissaoProduto / 100 * operacional, 100 - v.ComissaoProduto, venda);
  const double comissao = venda * v.ComissaoProduto / 100;
  if (v.DebitoIcms > 0)
    venda = porDivisor(venda + v.DebitoIcms / 100 * (operacional + comissao + frete), 100 - v.DebitoIcms, venda);
  const double debito = venda * v.DebitoIcms / 100;
  if (v.Impostos > 0)
    venda = porDivisor(venda + v.Impostos / 100 * (operacional + comissao + frete + debito), 100 - v.Impostos, venda);
  const double s = v.Impostos + v.DebitoIcms + v.ComissaoProduto + v.CustoOperacional;
  const double divisorVenda = (100 - v.MargemLucro) - s;
  if (s != 0 && divisorVenda > 0) {
    venda = cortePreco(inicial * 100 / divisorVenda + v.ValorAdicional);
  } else if (s != 0) {
    r.PrecoRevenda = cortePreco(venda + v.MargemLucroRevenda * venda / 100);
    venda = cortePreco(venda + v.MargemLucro * venda / 100);
  } else {
    venda = cortePreco(v.MargemLucro * inicial / 100 + inicial + v.ValorAdicional);
  }
  r.PrecoVenda = venda;
  const double divisorRevenda = (100 - v.MargemLucroRevenda) - s;
  if (s > 0) {
    if (divisorRevenda + v.ValorAdicional > 0 && divisorRevenda != 0)
      r.PrecoRevenda = cortePreco(inicial * 100 / divisorRevenda + v.ValorAdicional);
  } else {
    r.PrecoRevenda = cortePreco(v.MargemLucroRevenda * inicial / 100 + inicial + v.ValorAdicional);
  }
  return r;
}

TPrecosCalculados CalcularPreco2(const TValoresPreco& v) {
  TPrecosCalculados r{v.PrecoVenda, v.PrecoRevenda};
  double base = v.PrecoCusto;
  const auto somar = [&base](double p) {
    if (p > 0) base += base * p / 100;
  };
  somar(v.CustoOperacional);
  somar(v.CustoFrete);
  somar(v.ComissaoProduto);
  if (v.CreditoIcms > 0) base -= base * v.CreditoIcms / 100;
  somar(v.DebitoIcms);
  somar(v.Impostos);
  somar(v.Ipi);
  if (v.MargemLucroRevenda > 0)
    r.PrecoRevenda = cortePreco(base + base * v.MargemLucroRevenda / 100) + v.ValorAdicional;
  const double venda = v.MargemLucro > 0 ? cortePreco(base + base * v.MargemLucro / 100) : base;
  r.PrecoVenda = venda + v.ValorAdicional;
  return r;
}

QStringList ExplicacaoCalculo1(const QString& m) {
  return {
      "(VL Frete = " + m + " de Custo * Custo Frete) / 100 ",
      "(VL IPI = " + m + " de Custo * IPI ) /100 ",
      "(VL Crédito Icms =(Credito Icms/100)*(" + m + " Custo + VL IPI)",
      "(" + m + " Venda =(" + m + " de Custo)+(VL Frete)+(VL IPI)-(VL Crédito Icms)",
      "(" + m + " Custo Inicial =(" + m + " Custo)+(VL Frete)+(VL IPI)-(VL Crédito Icms)",
      " Se Custo Operacional>0 então ",
      "(" + m + " Venda =(100*(" + m + " Venda))/(100-Custo Operacional)",
      "(Se Comissão Produto>0 então ",
      "(" + m + " Venda =(100*(" + m + " Venda+(Comissão Produto/100*VL Operacional)))/(100-Comissão Produto)",
      "(VL Operacional = " + m + " Venda * Comissão Produto/100)",
      "(VL Comissão = " + m + " Venda * Comissão Produto/100)",
      " Se Déb Icms>0 então ",
      "(" + m + " Venda =(100*(" + m + " Venda+(Déb Icms/100*(VL Operacional+VL Comissão+VL Frete))))/(100-Déb Icms)",
      "(VL Déb Icms = " + m + " Venda * Déb Icms/100)",
      " Se Imposto>0 então ",
      "(" + m + " Venda =((100*(" + m +
          " Venda+(Imposto/100*(VL Operacional+VL Comissão+VL Frete+VL Déb Icms))))/(100-Imposto)",
      "(VL Imposto = " + m + " Venda * Imposto/100)",
      " Se Imposto+Déb Icms+Comissão Produto+Custo Operacional<>0 então ",
      "(" + m + " Venda = (100*" + m +
          " Custo Inicial)/(100-Margem Lucro-(Imposto+Déb Icms+Comissão Produto+Custo Operacional))+Valor Adicional",
      " Caso Contrário ",
      "(" + m + " Venda = (Margem Lucro * " + m + " Custo Inicial/100)+" + m + " Custo Inicial+Valor Adicional)",
      " Se Imposto+Déb Icms+Comissão Produto+Custo Operacional>0 então ",
      "(" + m + " Revenda = (100*" + m +
          " Custo Inicial)/(100-Margem Lucro Revenda-(Imposto+Déb Icms+Comissão Produto+Custo Operacional))+Valor "
          "Adicional)",
      " Caso Contrário ",
      "(" + m + " Revenda =(Margem Lucro Revenda * " + m + " Custo Inicial/100)+" + m +
          " Custo Inicial+Valor Adicional)",
  };
}

QStringList ComoMontarFormula() {
  return {
      " Considere que: (C=Preco de Custo) (P=Preco de Compra) (O=%Custo Operacional) (F=% Frete)",
      "(S=% comissão Produto) (G=Crédito Icms) (D=Débito Icms) (I=Impostos) (H=IPI) (M=%Margem",
      "Lucro) (K=% Margem Lucro Revenda) (Y=Custo Médio) defina a Fórmula usando os Principios",
      "matemáticos de Adição, multipicação e divisão no Tocante a parenteses.",
      "    (V=Preco Venda) (R=Preco Revenda) (X=Promoção) (Z=Promoção Revenda)",
      "    Multiplicar = ( * )    Dividir =  ( / )",
      "    Exemplo: V=(C*O)+(C*F)+((C*F)+(C*O)*I) ; R=(C*F)+(I*O) ",
      "             X=(C*O)+(C*F)",
      "             Z=(C*O)*I",
  };
}

QString NormalizarFormula(const QString& texto) {
  QString t = texto;
  t.remove(QLatin1Char(' '));
  return t.trimmed().toUpper();
}

QString SubstituirLetras(const QString& formula, const TValoresPreco& v, int decimais) {
  const std::pair<QChar, double> letras[] = {
      {u'P', v.PrecoCompra}, {u'C', v.PrecoCusto},   {u'O', v.CustoOperacional}, {u'F', v.CustoFrete},
      {u'S', v.ComissaoProduto}, {u'G', v.CreditoIcms}, {u'D', v.DebitoIcms},  {u'I', v.Impostos},
      {u'H', v.Ipi},         {u'M', v.MargemLucro}, {u'K', v.MargemLucroRevenda}, {u'Y', v.CustoMedio}};
  QString t = formula;
  for (const auto& [letra, valor] : letras) {
    // Fixed notation, 10 significant digits, no thousands points.
    const QString numero = RotinasNumero::TextoAgrupado(valor, decimais, 10).remove(QLatin1Char('.'));
    t.replace(letra, numero);
  }
  return t.replace(QLatin1Char(','), QLatin1Char('.'));
}

TPartesFormula PartesVendaRevenda(const QString& t) {
  TPartesFormula p;
  const qsizetype v = t.indexOf(QLatin1String("V=")), r = t.indexOf(QLatin1String("R=")),
                  ponto = t.indexOf(QLatin1Char(';'));
  if (ponto >= 0) {
    if (v >= 0) p.Venda = t.mid(v + 2, std::max<qsizetype>(ponto - 2, 0));
    if (r >= 0) p.Revenda = t.mid(r + 2, 500).trimmed();
  } else if (v >= 0) {
    p.Venda = t.mid(v + 2, 300);
  } else if (r >= 0) {
    p.Revenda = t.mid(r + 2, 300).trimmed();
  } else {
    p.Venda = t;
  }
  p.Venda = p.Venda.trimmed();
  return p;
}

QString ParteMarcada(const QString& t, const QString& marcador) {
  const qsizetype i = t.indexOf(marcador);
  return (i >= 0 ? t.mid(i + marcador.size(), 900) : t).trimmed();
}

double AvaliarFormula(const QString& expressao, int decimais) {
  if (expressao.trimmed().isEmpty()) return 0;
  int erro = ErroExpressao::Nenhum;
  const double valor = AvaliarExpressao(expressao, erro);
  if (erro != ErroExpressao::Nenhum) return 0;
  return RotinasNumero::TextoParaValor(TextoResultado(valor, decimais));
}

QString TextoResultado(double valor, int decimais) { return RotinasNumero::TextoAgrupado(valor, decimais, 10); }

TResultadosFormula AvaliarFormulas(const QString& formula, const QString& formulaPro, const QString& formulaProRev,
                                   const TValoresPreco& v, int decimais) {
  TResultadosFormula r;
  r.Transformado = SubstituirLetras(formula, v, decimais);
  const TPartesFormula partes = PartesVendaRevenda(r.Transformado);
  r.Venda = AvaliarFormula(partes.Venda, decimais);
  if (partes.Revenda) r.Revenda = AvaliarFormula(*partes.Revenda, decimais);
  r.TransformadoPro = SubstituirLetras(formulaPro, v, decimais);
  r.Promocao = AvaliarFormula(ParteMarcada(r.TransformadoPro, QStringLiteral("X=")), decimais);
  r.TransformadoProRev = SubstituirLetras(formulaProRev, v, decimais);
  r.PromocaoRevenda = AvaliarFormula(ParteMarcada(r.TransformadoProRev, QStringLiteral("Z=")), decimais);
  return r;
}

}  // namespace RegrasFormulaPreco
