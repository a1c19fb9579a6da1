// Rules of the product register window that need no window: the list's
// columns and opening statement, the caption after opening, and the colours
// of a product grid cell.
#pragma once

#include <QString>
#include <QStringList>

namespace RegrasCadastroEstoque {

// The columns of `estoque` the list reads, in the list's order (the
// pictures are read by record number when their tab needs them).
const QStringList& Colunas();
QString ListaColunas();
// "select <columns> from estoque order by codigo,empresa limit 0,100".
QString SqlPadrao();

inline const QString kTitulo = QStringLiteral("Cadastro de Estoque (Produtos, Serviços e Matéria Prima) -  ");

// How the window opens its list: up to 100 products the open statement; an
// open statement holding "limit" (the default one) with more products the
// 100 updated last; an opener's own statement on one product as it is.
struct TAbertura {
  QString Sql;
  enum class Titulo { Linhas, Ultimos, Especifico } Tipo = Titulo::Linhas;
};
TAbertura Abertura(int contagemProdutos, const QString& sqlAbertura);
// The caption once the list is open (`linhas`: rows of the result).
QString TituloAbertura(const TAbertura& abertura, int contagemProdutos, int linhas);

// A cell's colours as 0xRRGGBB.
struct TCor {
  unsigned Fundo = 0xFFFFFF;
  unsigned Texto = 0x000000;
  bool operator==(const TCor& o) const { return Fundo == o.Fundo && Texto == o.Texto; }
};
struct TCelula {
  int Linha = 1;  // the row number (1 = first)
  bool SomenteLeitura = false;
  bool ColunaSaldo = false;
  QString TipoProduto, Ativo;
  double Minimo = 0, Saldo = 0;
  bool SelecionadaComFoco = false;
};
TCor CorCelula(const TCelula& c);

}  // namespace RegrasCadastroEstoque
