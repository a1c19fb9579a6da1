// The head office's merge of one branch's movement package into the network
// database. Merging a package is one business write (EscritaRede, run again
// whole after a conflict) that also records the package's id in
// `pacoterecebido` (keyed by the id; a table of the schema): a package
// already recorded is refused, and
// a write cut short leaves nothing of it. The caller deletes the package
// file only once this returns `Recebido`.
//
// Rows of the branch in the period replace the head office's: cash rows,
// the month's event log, titles (while unpaid at the head office), customers,
// suppliers, sales and service orders with their lines, cash counts. The
// lines of a replaced document come off the stock balances before the
// merged lines are counted. A received table lacking a column of the head
// office's table skips its stage (nothing deleted) and is reported.
#pragma once

#include <QString>
#include <QStringList>

class TConexao;

struct TResultadoRecepcao {
  enum class Estado { Recebido, JaRecebido, SemPacote, Recusado };
  Estado Situacao = Estado::SemPacote;
  QString Motivo;        // why refused (damaged package, another sender)
  QString Pacote;        // the package id read from the manifest
  QStringList Log;       // event-log details of the stages, in order
  QStringList Falhas;    // stages skipped, each with its reason
};

struct TPedidoRecepcao {
  QString Arquivo;       // the package file
  QString Filial;        // the branch code {X}
  QString Inicio, Fim;   // the period as typed ("dd/mm/yyyy")
  QString TabelaLog;     // the head office's event-log table of the month ("lg032026")
};

// Runs on the hub's network connection (the one EscritaRede writes on).
// Throws ErroBanco when the write failed (everything undone).
TResultadoRecepcao ReceberPacoteFilial(const TPedidoRecepcao& pedido);

// The branch's reception of the head office's package, one write recorded
// like the head office's: the registers the package carries replace the
// branch's (products and users: the branch's own company's rows only, and
// only when the package has some), the own company's titles replace those
// of the same document, customer, history and company (every instalment
// kept), the own company's purchases and internal entries and exits replace
// those of the same number with their lines. `Log` holds the tags of the
// tables taken ("[Estoque][Financeiro]...").
struct TPedidoRecepcaoFilial {
  QString Arquivo;  // the package file
  QString Filial;   // the branch's own company code
  QString Matriz;   // the head office's code (the package's sender)
};
TResultadoRecepcao ReceberPacoteMatriz(const TPedidoRecepcaoFilial& pedido);

// The capture of one item of a company's data from local packages (the
// items of ItensCaptura, exchange/regras/pacote_troca.h): the company's rows
// (for movement, those of the period) give way to the packages' in one
// write recorded like a received package, so a package is captured once.
// Titles settled at the head office (an amount received) stay; orders and
// documents replace those of their numbers with their lines, and the
// purchases and internal entries move the balances (the replaced lines off,
// the captured ones on). A package missing leaves `Arquivos` empty and
// nothing done; `Vazio`: the packages hold nothing of the company (nothing
// written). The caller deletes `Arquivos` once the item was captured,
// refused as captured already, or found empty; a damaged package or a stage
// that cannot take its table (`Falhas`) keeps them. Throws ErroBanco when
// the write failed (everything undone).
struct TPedidoCaptura {
  QString Pasta;        // the local folder
  QString Empresa;      // the company captured
  QString Inicio, Fim;  // the period as typed ("dd/mm/yyyy")
};
struct TResultadoCapturaLocal : TResultadoRecepcao {
  bool Vazio = false;
  QStringList Arquivos;
};
TResultadoCapturaLocal CapturarItem(const TPedidoCaptura& pedido, const QString& item);
