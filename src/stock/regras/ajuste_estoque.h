// Rules of the stock adjustment worksheet: where a count file's line holds
// the product code and the counted quantity, what one line reads as, the
// difference and value of a worksheet row, which listing shows which rows,
// and what a grid cell needs to end at the quantity typed for it. Plain
// functions over values.
#pragma once

#include <QString>

// Positions in a count-file line, counted from 1.
struct TPosicoesContagem {
  int CodigoPosicao = 1, CodigoComprimento = 14, QtdePosicao = 15, QtdeComprimento = 6;
};

// The positions from the four company settings (texts of up to 3
// characters); a setting that is empty, zero or no number takes its default.
TPosicoesContagem PosicoesContagem(const QString& codigoPosicao, const QString& codigoComprimento,
                                   const QString& qtdePosicao, const QString& qtdeComprimento);

// One counted line: the code as it stands in its field (blanks included)
// and the whole quantity (0 when the field holds no number or is missing).
struct TLinhaContagem {
  QString Codigo;
  qint64 Qtde = 0;
};
TLinhaContagem LerLinhaContagem(const QString& linha, const TPosicoesContagem& posicoes);

// Difference and value of a worksheet row: desired − current, and the sale
// price times the difference.
struct TDiferencaAjuste {
  double Diferenca = 0, Valor = 0;
};
TDiferencaAjuste DiferencaAjuste(double desejado, double atual, double precoVenda);

// The three printed listings of the worksheet.
enum class TListagemAjuste { Padrao, Falta, Sobra };
// The listing of the caption "Listagem padrão", "Listagem de falta" or
// "Listagem de sobra" (the standard one for anything else).
TListagemAjuste ListagemAjustePorNome(const QString& nome);
// Its report title: "Ajuste de Estoque - <caption>".
QString TituloListagemAjuste(TListagemAjuste listagem);
// The condition on the worksheet's difference (empty for the standard one).
QString CondicaoListagemAjuste(TListagemAjuste listagem);

// The movement document type of a row: "4" (internal entry) for a
// difference above zero, "5" (internal exit) otherwise.
QString TipoAjuste(double diferenca);

// What a touched grid cell needs to end at the quantity typed for it, both
// as whole numbers: above zero a grid-entry line of that many, below zero a
// grid-exit line of its opposite, zero nothing.
qint64 AcertoCelulaAjuste(qint64 saldo, qint64 digitado);
