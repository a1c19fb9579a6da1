// What the handheld exchange reads of the network database: the register of
// handheld devices of the restaurant (`pocketof`, module "Melvora"), the
// terminals with a pre-bill printer (`termpreconta`), a table by its number
// alone, and the first row of a product on a sale. Failures throw
// ErroBanco; nothing here shows a window or writes.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TConexao;

// A table as a handheld request meets it: empty state when it does not exist.
struct TMesaHandheld {
  bool Existe = false;
  QString Situacao, NumeroVenda, Empresa, GarcomPadrao;
};

// The first row of a product on a sale (removed rows left out).
struct TItemHandheld {
  qint64 Recno = 0;
  double Qtde = 0;
  QString Descricao;
};

class THandheldDados {
public:
  explicit THandheldDados(TConexao& rede) : m_rede(rede) {}
  // The restaurant's devices in the register's order, trimmed.
  QStringList Dispositivos();
  // The digits of every pre-bill terminal's address, in the table's order
  // ("192.168.0.20" gives "192168020"; an address without digits is left out).
  QStringList TerminaisPreConta();
  TMesaHandheld Mesa(const QString& mesa);
  std::optional<TItemHandheld> PrimeiroItem(const QString& numero, const QString& codigo);
  // Whether a product exists by its code, else its supplier code (of the
  // company when one is given).
  bool ProdutoExiste(const QString& codigo, const std::optional<QString>& empresa);
  // The client of a sale of a company (any company when `empresa` is null).
  QString ClienteDaVenda(const QString& numero, const std::optional<QString>& empresa);
  // The sum of a sale's items (removed rows and the service charge left
  // out; of the company when one is given).
  double TotalItens(const QString& numero, const std::optional<QString>& empresa);
  // A table's sale number of a company (any company when none is given).
  QString NumeroDaMesa(const QString& mesa, const std::optional<QString>& empresa);
  // A sale's items for a table-total answer: description, quantity, total,
  // by description (of the company when one is given).
  struct TLinhaTotal {
    QString Descricao;
    double Qtde = 0, Total = 0;
  };
  std::vector<TLinhaTotal> ItensDaVenda(const QString& numero, const std::optional<QString>& empresa);
  // The total of a sale's header; none when there is no header.
  std::optional<double> TotalDaVenda(const QString& numero);

private:
  TConexao& m_rede;
};
