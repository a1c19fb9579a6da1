// What the brand drivers' coupon roads share: the registered customer the
// coupon is opened and closed for, the printer code of a payment form and of
// a tax situation, the captured document the footer names and the
// product's advertising line.
#pragma once

#include <QDateTime>
#include <QString>
#include <QList>
#include <optional>

// The customer's row, by the exact name (bound); `Achou` false for an empty
// name or one not registered.
struct TClienteCupom {
  QString Endereco, Numero, Bairro, Cidade, Uf, Cgc, Cpf;
  bool Achou = false;
};
TClienteCupom LerClienteCupom(const QString& nome);
// The address the thermal printers print under the header: the first 48
// characters of the street, the number, the district and the city.
QString EnderecoClienteCupom(const TClienteCupom& c);

// One payment row of a stored document (`formapagamento` as the printer
// names it, `valorprevisto`, `valororiginal`).
struct TLinhaPagamentoCupom {
  QString Forma;
  double Previsto = 0, Original = 0;
};
// The rows `sql` selects on the network database; none when the read failed
// (empty for an empty `sql`).
std::optional<QList<TLinhaPagamentoCupom>> LinhasPagamentoCupom(const QString& sql);

// One value of a row of the local database by a bound key (`:chave`): empty
// when there is no row, none when the read failed.
std::optional<QString> LocalizarLocal(const QString& sql, const QString& chave);
// The printer's name of a payment form (`FormaPag.CodigoFormaPagamento` by
// its description); the description itself when it has none.
QString CodigoFormaPagamentoEcf(const QString& descricao);
// The printer's rate code of a tax situation (`tributo.codigofiscal`); none
// when the read failed.
std::optional<QString> CodigoFiscalDaSituacao(const QString& sitTrib);
// The rate code of a tax situation as the sale screen read it with its item
// (trimmed; empty: no row): the next CodigoFiscalDaSituacao of that same
// situation answers it without a read of its own. An empty situation
// forgets it.
void CodigoFiscalLidoDaSituacao(const QString& sitTrib, const QString& codigo);

// The captured pre-sale (12 characters) or DAV (13; in the workshop its
// first 3 characters, "-OS" and 10 from its third); empty when none.
QString DocumentoCapturadoCupom();
// The text the Daruma and Sweda libraries share for a return code (", ..."
// ending " !!!"); empty for a code they do not name alike.
QString TextoRetornoVendor(int codigo);

// Whether the printer's clock, its date ("dd/mm/yyyy") and its time read
// from it, is within the lawful 15 minutes of the computer's: by the time of
// day, or by date and time together, so that a printer still at 23:59 when
// the computer has just passed midnight is one minute off, not a day.
bool HoraImpressoraConfere(const QString& dataImpressora, const QTime& horaImpressora, const QDateTime& computador);
// The printer's time of day as read ("hh:mm"), as QTime::fromString reads
// it with that format: the usual text, two digits, a colon and two digits,
// read directly (the clock is checked at every item sold), any other left to
// the general parser.
QTime HoraDaImpressora(const QString& texto);

// The product's advertising line, 48 columns.
QString LinhaProdutoCupom();
