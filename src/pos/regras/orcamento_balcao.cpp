/*
 * Works out, from plain values, what the counter's quotes and notes show: totals, the number a
 * capture looks up, the code of a captured line, the print layout and the customer's document. The
 * functions keep no state, so they can be called in any order. Two are linked by a text: the note
 * source LayoutNotaBalcao puts in Fonte is what FonteOrcamentoBalcao turns into the quote's
 * source.
 */
#include "pos/regras/orcamento_balcao.h"

#include <algorithm>

#include "pos/regras/validacao_pagamento.h"
#include "shared/rotinas_numero.h"

double TotalItemOrcamento(bool truncar, double qtde, double preco, double vlDesconto, double vlAcrescimo,
                          double totalGravado) {
  if (!truncar) return totalGravado;
  // The price is cut before it is multiplied, so 2 units at 2.509 give 5.00 and not 5.01; discount
  // and increase enter uncut, and the sum is cut once more.
  return RotinasNumero::TruncarDecimais(
      2, qtde * RotinasNumero::TruncarValor(2, preco) - qtde * vlDesconto + qtde * vlAcrescimo);
}

double TotalOrcamentoBalcao(double totalItens, double desconto, double devolucao) {
  return std::max(0.0, totalItens - desconto - devolucao);
}

int FormaComLiberacao(const QString& lista, const QString (&formas)[4], const double (&valores)[4]) {
  if (lista.isEmpty()) return 0;
  // The first match wins; the index is shifted by one so that 0 stays free to mean none.
  for (int i = 0; i < 4; ++i)
    if (FormaListada(lista, formas[i]) && valores[i] > 0) return i + 1;
  return 0;
}

QString NumeroCapturaBalcao(const QString& digitado, const QString& rotuloCaixa, int anoTrabalho) {
  if (digitado.contains(QLatin1String("OR"))) return digitado;
  const qsizetype barra = digitado.indexOf(QLatin1Char('/'));
  const QString numero = barra < 0 ? digitado : digitado.left(barra);
  // A typed slash wins over the station label, and the label over the year: 123/24 gives
  // OR-00000123/24, while 123 with an empty label in 2005 gives OR-00000123/05.
  const QString sufixo = barra >= 0 ? digitado.mid(barra + 1, 2)
                         : !rotuloCaixa.isEmpty()
                             ? rotuloCaixa
                             : RotinasNumero::ZerosEsquerda(anoTrabalho % 100, 2);
  return QStringLiteral("OR-") + RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(numero), 8) +
         QLatin1Char('/') + sufixo;
}

QString TipoItemCapturado(const QString& tipoTransito) {
  if (tipoTransito == QLatin1String("T") || tipoTransito == QLatin1String("D")) return QStringLiteral("D");
  if (tipoTransito == QLatin1String("E")) return QStringLiteral("E");
  return QStringLiteral("B");
}

TLayoutNotaBalcao LayoutNotaBalcao(const QString& papel) {
  if (papel == QLatin1String("A5")) return {TLayoutNotaBalcao::A5, {}, {}};
  for (const char* a4 : {"A4", "CARTA", "ESPECIAL COM DOLAR", "PERSONALIZADO"})
    if (papel == QLatin1String(a4)) return {TLayoutNotaBalcao::A4, {}, {}};
  const QString p = papel.trimmed();
  // The whole text must match, so the order of the rows has no effect. Papers sharing a routine
  // are told apart by fonte. Names and sources hold accents, hence fromUtf8 on both.
  const struct {
    const char* papel;
    const char* rotina;
    const char* fonte;
  } textos[] = {
      {"BOBINA", "ImprimirBobina", "Balcão"},
      {"BOBINA 16 cm", "ImprimirBobina16", "Balcão"},
      {"CARTA RAPIDO", "ImprimirCartaRapido", ""},
      {"CARTA RAPIDO COMPRIMIDA", "ImprimirCartaRapidoComprimida", ""},
      {"BOBINA 12 cm", "ImprimirBobina12cm", "BalcãoVenda"},
      {"BOBINA 12 cm com Localização", "ImprimirBobina12cm", "BalcãoVendaLocalização"},
      {"BOBINA 12 cm sem Código de Barra", "ImprimirBobina12cmSemBarra", "BalcãoVenda"},
      {"BOBINA 7 cm", "ImprimirBobina7cm", "BalcãoVenda"},
      {"BEMATECH - MP20MI", "ImprimirBobina12cmSemBarra", "BalcãoVendaMI"},
      {"BEMATECH - MP20CI", "ImprimirBobina12cmSemBarra", "BalcãoVendaMI"},
  };
  for (const auto& t : textos)
    if (p == QString::fromUtf8(t.papel))
      return {TLayoutNotaBalcao::Texto, QString::fromLatin1(t.rotina), QString::fromUtf8(t.fonte)};
  return {};
}

QString FonteOrcamentoBalcao(const QString& fonteNota) {
  QString f = fonteNota;
  // 11 is the length of BalcãoVenda in QChars and must follow that text; the tail is kept, so
  // BalcãoVendaMI becomes BalcãoOrçamentoMI.
  if (f.startsWith(QStringLiteral("BalcãoVenda"))) f.replace(0, 11, QStringLiteral("BalcãoOrçamento"));
  return f;
}

double PesoNotaBalcao(const std::vector<TPesoItemNota>& itens) {
  double peso = 0;
  for (const TPesoItemNota& i : itens)
    if (i.ProdutoEncontrado) peso += i.Qtde * i.Peso;
  return peso;
}

QString DocumentoNotaA4(const QString& cpf, const QString& cgc) {
  return RotinasNumero::TextoParaInteiro(cpf.left(3)) > 0 ? cpf : cgc;
}

QString DocumentoNotaA5(const QString& cpf, const QString& cgc) {
  return std::any_of(cgc.begin(), cgc.end(), [](QChar c) { return c.isDigit(); }) ? cgc : cpf;
}
