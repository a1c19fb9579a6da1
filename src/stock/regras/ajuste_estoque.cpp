/*
 * Turns count-file text and worksheet figures into values, titles, conditions and type codes,
 * keeping no state between calls. PosicoesContagem comes first when a file is read, because
 * LerLinhaContagem relies on its positions being 1 or more. The sign of desired minus current
 * links the rest: above zero goes with the Falta condition and type "4", below zero with Sobra and
 * "5".
 */
#include "stock/regras/ajuste_estoque.h"

#include "shared/rotinas_numero.h"

namespace {

// Blanks around the number are ignored, so " 7 " gives 7; text that toInt rejects, zero and
// negatives give `padrao`.
int posicaoOuPadrao(const QString& texto, int padrao) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok && n > 0 ? n : padrao;
}

}  // namespace

TPosicoesContagem PosicoesContagem(const QString& codigoPosicao, const QString& codigoComprimento,
                                   const QString& qtdePosicao, const QString& qtdeComprimento) {
  const TPosicoesContagem padrao;
  return {posicaoOuPadrao(codigoPosicao, padrao.CodigoPosicao),
          posicaoOuPadrao(codigoComprimento, padrao.CodigoComprimento),
          posicaoOuPadrao(qtdePosicao, padrao.QtdePosicao), posicaoOuPadrao(qtdeComprimento, padrao.QtdeComprimento)};
}

TLinhaContagem LerLinhaContagem(const QString& linha, const TPosicoesContagem& p) {
  TLinhaContagem r;
  // Positions count from 1 and mid from 0, hence the minus one: by default the code is mid(0, 14)
  // and the quantity mid(14, 6). A line that ends early yields a shorter or empty field.
  r.Codigo = linha.mid(p.CodigoPosicao - 1, p.CodigoComprimento);
  r.Qtde = RotinasNumero::TextoParaInteiro(linha.mid(p.QtdePosicao - 1, p.QtdeComprimento));
  return r;
}

// Desired 7, current 10 and price 5 give -3 and -15, so both results carry the same sign.
TDiferencaAjuste DiferencaAjuste(double desejado, double atual, double precoVenda) {
  const double diferenca = desejado - atual;
  return {diferenca, precoVenda * diferenca};
}

TListagemAjuste ListagemAjustePorNome(const QString& nome) {
  if (nome == QStringLiteral("Listagem de falta")) return TListagemAjuste::Falta;
  if (nome == QStringLiteral("Listagem de sobra")) return TListagemAjuste::Sobra;
  return TListagemAjuste::Padrao;
}

QString TituloListagemAjuste(TListagemAjuste listagem) {
  switch (listagem) {
    case TListagemAjuste::Falta: return QStringLiteral("Ajuste de Estoque - Listagem de falta");
    case TListagemAjuste::Sobra: return QStringLiteral("Ajuste de Estoque - Listagem de sobra");
    case TListagemAjuste::Padrao: break;
  }
  return QStringLiteral("Ajuste de Estoque - Listagem padrão");
}

QString CondicaoListagemAjuste(TListagemAjuste listagem) {
  switch (listagem) {
    case TListagemAjuste::Falta: return QStringLiteral("saldodiferenca>0");
    case TListagemAjuste::Sobra: return QStringLiteral("saldodiferenca<0");
    case TListagemAjuste::Padrao: break;
  }
  return {};
}

QString TipoAjuste(double diferenca) { return diferenca > 0 ? QStringLiteral("4") : QStringLiteral("5"); }

// A balance of 5 with 3 typed gives -2, an exit of 2.
qint64 AcertoCelulaAjuste(qint64 saldo, qint64 digitado) { return digitado - saldo; }
