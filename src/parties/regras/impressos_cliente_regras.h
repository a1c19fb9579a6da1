// Rules of the customer account prints: the value a title shows on the
// statement (with the late fine and interest, or the projected fine), the
// statement's text lines, and the pairing of titles on booklet leaves.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// One title of the customer's account as the prints read it.
struct TituloConta {
  QString Cliente, Documento, Empresa;
  QDate Emissao, Vencimento;
  double Valor = 0;  // the expected value (`ValorPrevisto`)
};

// The rates typed on the account screen.
struct TaxasExtrato {
  double Multa = 0;   // late fine, percent
  double Juros = 0;   // interest, percent per day
  bool Projetar = false;
};

// A title's value on `hoje`: overdue titles carry the fine and the daily
// interest when a rate is set; titles not yet due carry the fine when the
// projection is asked.
double ValorExtrato(const TituloConta& t, const TaxasExtrato& taxas, const QDate& hoje);

// What the statement's header names.
struct CabecalhoExtrato {
  QString Empresa, Endereco;  // company name and its first address line
  QString CodigoCliente, Cliente;
  QString LimiteCredito;      // already formatted
  QString SaldoDisponivel;    // the available credit as the screen shows it
  QDate Hoje;
  QString Hora;               // the time of the print
  int Decimais = 2;
};

// The 48-column lines of the statement of open debts, in print order (the
// eleven empty lines of the end included).
QStringList LinhasExtrato(const CabecalhoExtrato& c, const std::vector<TituloConta>& titulos,
                          const TaxasExtrato& taxas);

// A booklet leaf pair: the title printed on both halves of the first leaf
// and, when there is one, the next title on the second.
struct FolhaCarne {
  int Primeiro = -1;
  int Segundo = -1;  // -1: the second leaf stays empty
};
std::vector<FolhaCarne> FolhasCarne(int titulos);

