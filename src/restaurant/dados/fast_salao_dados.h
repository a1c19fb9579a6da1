// What the fast-food picture lists read of the network database: the
// groups, the products of a group and the kits with their pictures, a
// product as the list shows it and the rows of a kit. Failures throw
// ErroBanco; nothing here shows a window.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class TConexao;

// One item of a picture list: its caption (capitalised), picture index
// (never below 0), the code it stands for (the product's; the kit's), the
// description as stored, and whether it had no picture at all.
struct TFiguraFast {
  QString Legenda, Codigo, Descricao;
  int Imagem = 0;
  bool SemImagem = false;
};

// A product as the fast-food selection shows and prices it.
struct TProdutoFast {
  QString Codigo, Descricao, Tributaria;
  double PrecoVenda = 0, PrecoPromocao = 0, PrecoRevenda = 0, PrecoPromocaoRevenda = 0;
};

// One row of a kit.
struct TItemKit {
  QString CodigoProduto, TipoPreco;
  double Qtde = 0, Valor = 0;
};

class TFastDados {
 public:
  explicit TFastDados(TConexao& rede) : m_rede(rede) {}

  // The groups with a picture, by description; every group when none has one.
  std::vector<TFiguraFast> Grupos();
  // The company's products and services of a group (raw materials too with
  // `materiaPrima`), the service-charge product left out, by description.
  // With `todos` the group is ignored (the list of the whole register).
  std::vector<TFiguraFast> Produtos(const QString& grupo, const QString& empresa, bool materiaPrima, bool todos);
  // The kits with a picture, one per description.
  std::vector<TFiguraFast> Kits();
  std::optional<TProdutoFast> Produto(const QString& codigo, const QString& empresa);
  std::vector<TItemKit> ItensKit(const QString& empresa, const QString& descricao);

 private:
  TConexao& m_rede;
};
