// The parts the stock, counter and tank recounts share: the recount's own
// connection, the captions and gauge of the hub's stock-count window, and
// the balance rebuild of one scope of products.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class TConexao;

// What one balance rebuild covers and does.
struct TRecontagem {
  QString Alvo = QStringLiteral("estoque");  // the product table whose `saldo` is rewritten
  QString Limite = QStringLiteral("9999-12-30");  // lines dated on or before it count
  QString Codigo;                             // one product, or every one when empty
  bool PorEmpresa = false;                    // one company: its own lines and lines taking its stock
  QString Empresa;
  QString Condicao;                           // an extra condition on the lines and the target rows
  bool Fiscal = false;                        // only documents with an invoice or a fiscal coupon
  bool Lotes = false;                         // batch balances of the scope rebuilt too
  bool Arredondar = false;                    // prices of every product rounded (the full run)
};

// The recount's connection: a copy of the network connection's settings,
// kept open between recounts and following the network connection.
TConexao& ConexaoDaContagem();
// The tables among `nomes` (lower case) that the connection's database
// holds. A database where all of them were once seen is not asked again.
QSet<QString> TabelasPresentes(TConexao& conexao, const QStringList& nomes);
// The caption of the hub's stock-count window, and one step of its gauge.
void LegendaContagem(const QString& legenda);
void PassoContagem();
// Rebuilds the balances of the scope from the movement lines on that
// connection (its work tables are temporary tables of the connection).
void Recontar(TConexao& conexao, const TRecontagem& r);
