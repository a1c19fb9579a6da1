// Rules of the counter's quotes, captures and printed notes, free of screens
// and data: the line total a quote stores, its header total, the preview form
// that needs a release, the number a capture completes from what was typed,
// the counter type of a captured pre-sale line, the layout a paper setting
// names and the weight the personalised note prints.
#pragma once

#include <QString>
#include <vector>

// The total of a quote line: with truncation (`metodoaproximacao` "T") the
// quantity times the unit price cut to two decimals, less the unit discount
// and plus the unit increase times the quantity, cut to two decimals;
// otherwise the total the line holds.
double TotalItemOrcamento(bool truncar, double qtde, double preco, double vlDesconto, double vlAcrescimo,
                          double totalGravado);

// The header total: the items less the discount and the returned goods,
// never below zero.
double TotalOrcamentoBalcao(double totalItens, double desconto, double devolucao);

// The first preview form (1 to 4) whose name is not empty, is found inside
// the list of forms that need a release and carries an amount above zero;
// 0 when none.
int FormaComLiberacao(const QString& lista, const QString (&formas)[4], const double (&valores)[4]);

// The document number a capture looks up from what was typed: a text with
// "OR" as typed; otherwise "OR-" and the number (before any "/") in eight
// digits, then "/" and the two characters after the typed "/", or, without
// one, the station label (when not empty) or the two last digits of the
// working year.
QString NumeroCapturaBalcao(const QString& digitado, const QString& rotuloCaixa, int anoTrabalho);

// The counter type of a captured pre-sale line: "D" for an exchanged or
// returned line ("T", "D"), "E" for a cancelled one, "B" otherwise.
QString TipoItemCapturado(const QString& tipoTransito);

// How the counter prints a note or a quote on a paper setting.
struct TLayoutNotaBalcao {
  enum Tipo { Nenhum, A5, A4, Texto } Forma = Nenhum;
  // The raw-text routine of the roll and fast-letter papers
  // ("ImprimirBobina7cm", ...) and its note source ("BalcãoVenda", ...).
  QString Rotina, Fonte;
};
// The report papers ("A5", "A4", "CARTA", "ESPECIAL COM DOLAR",
// "PERSONALIZADO") are compared as stored, the others trimmed.
TLayoutNotaBalcao LayoutNotaBalcao(const QString& papel);
// The quote source of a note source ("BalcãoVenda" gives
// "BalcãoOrçamento"; the "Balcão" of the plain rolls stays).
QString FonteOrcamentoBalcao(const QString& fonteNota);

// The weight of a personalised note: quantity times the product's weight,
// over the lines whose product was found.
struct TPesoItemNota {
  double Qtde = 0;
  bool ProdutoEncontrado = false;
  double Peso = 0;
};
double PesoNotaBalcao(const std::vector<TPesoItemNota>& itens);

// The CPF or CNPJ a note prints: the A4 note the CPF when its first three
// characters read as a number above zero, else the CGC; the A5 note the
// CGC when it holds a digit, else the CPF.
QString DocumentoNotaA4(const QString& cpf, const QString& cgc);
QString DocumentoNotaA5(const QString& cpf, const QString& cgc);
