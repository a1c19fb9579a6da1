// What the ledger's printed outputs are made of, as rules over values: the
// lines of the text export, the party behind a title for the phone and
// address of the listings, the column layouts of the column listings, and
// the numbers and documents of the bills and service invoices printed from
// titles.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace RegrasImpressaoContas {

// One line of the text export: each field's text followed by ";".
QString LinhaTxt(const QStringList& campos);

// Where the phone and address of a title's party are read: table, the column
// that holds the party's name, and whether the address is read.
struct TBuscaParte {
  QString Tabela, Chave;
  bool Endereco = false;
};
std::optional<TBuscaParte> BuscaParte(const QString& tipo);
// The caption of the party column: "Fornecedor", "Cliente" or "Vendedor"
// (empty for other kinds).
QString TituloParte(const QString& tipo);
// The first non-blank of two texts.
QString PrimeiroPreenchido(const QString& a, const QString& b);

// A column of a listing: caption, width (report pixels), field, alignment
// ("L", "C" or "R").
struct TColuna {
  QString Titulo;
  int Largura = 0;
  QString Campo;
  char Alinhamento = 'L';
};
// A total under a listing: label at its left, the summed field at its own.
struct TSomaListagem {
  QString Rotulo;
  int EsquerdaRotulo = 0;
  QString Campo;
  int EsquerdaSoma = 0, Largura = 100;
};
struct TLayoutListagem {
  QString Titulo;
  std::vector<TColuna> Colunas;
  std::vector<TSomaListagem> Somas;
  bool ComHistorico = false;  // the history printed under each row
  int TamanhoFonte = 9;
};
// The layouts "CprSintetico", "CprHistorico", "Romaneio de Cobrança" and
// "Boletos Emitidos" for a listing kind; `tituloConta` names the kind
// ("Contas a Pagar"), `moeda` the currency symbol.
TLayoutListagem Layout(const QString& nome, const QString& tipo, const QString& tituloConta, const QString& moeda);

// The marked-only choice means something for every entry but the cheque
// copy and the bill.
bool MostraApenasSelecionados(const QString& entrada);
// The subtitle of a listing.
QString TituloTerciario(const QString& descricaoFiltro, bool apenasSelecionados);

// The bill of an instalment: the document before its first "-F", or the
// whole document.
QString FaturaDoDocumento(const QString& documento);
// The movement a title was born from: the document before its first "-F";
// empty without one.
QString MovimentoDoDocumento(const QString& documento);
// The invoice number a title already has: its `nf` as six digits when it is
// a whole number other than zero.
std::optional<QString> NumeroNota(const QString& nf);

}  // namespace RegrasImpressaoContas
