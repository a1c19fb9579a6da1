// What the handheld exchange reads of the network database: the register of
// handheld devices of the restaurant (`pocketof`, module "Melvora"), the
// terminals with a pre-bill printer (`termpreconta`), a table by its number
// alone, and the first row of a product on a sale. Failures throw
// ErroBanco; nothing here shows a window or writes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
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

  // --- the lists a device loads -------------------------------------------
  // Every client's trade name, by name.
  QStringList NomesClientes();
  // The waiters with a password who have not left, by name (of the company
  // when one is given).
  struct TGarcomCarga {
    QString Nome, Senha;
  };
  std::vector<TGarcomCarga> GarconsCarga(const std::optional<QString>& empresa);
  // The products a device may order, by code: products and services with a
  // price, the service charge and inactive ones left out (tablets take
  // `ativo` other than "N" with the picture, pocket devices `ativo` "S" and
  // distinct rows). Each row is handed over as it is read.
  struct TProdutoCarga {
    QString Codigo, CodigoFornecedor, Descricao, Unidade, CodImg;
    double Preco = 0;
    QByteArray Imagem;
  };
  void ProdutosCarga(bool tablet, const std::optional<QString>& empresa,
                     const std::function<void(const TProdutoCarga&)>& cada);
  // The groups with a picture code, by that code.
  struct TGrupoCarga {
    QString Descricao, CodImg;
    QByteArray Imagem;
  };
  std::vector<TGrupoCarga> GruposCarga();
  // Every kit component, by kit and product.
  struct TKitCarga {
    QString KitCodigo, Descricao, CodigoProduto, CodImg, Qtde;
    double Valor = 0;
    QByteArray Imagem;
  };
  std::vector<TKitCarga> KitsCarga();
  // One product's stock (of the company when one is given); none when the
  // code is unknown.
  struct TSaldoCarga {
    QString Codigo, Descricao, Unidade;
    double Saldo = 0, Preco = 0;
  };
  std::optional<TSaldoCarga> SaldoProduto(const QString& codigo, const std::optional<QString>& empresa);

private:
  TConexao& m_rede;
};
