// The print work table imptab (on the workstation's scratch database):
// emptied and filled with the rows of a listing in one write, and the rows
// the kit, price-table and recipe listings put in it, read from the
// network database.
#pragma once

#include <QString>
#include <array>
#include <vector>

class TConexao;
class TConsulta;

// One imptab row: CustoSecundario1-4, varstring1-4, Vardouble1-4.
struct TLinhaImpTab {
  std::array<QString, 4> Custo;
  std::array<QString, 4> Texto;
  std::array<double, 4> Valor{};
};

// Empties imptab and writes the rows in order; all or nothing (throws
// ErroBanco).
void GravarLinhasImpTab(TConexao& tmp, const std::vector<TLinhaImpTab>& linhas);
// The same for rows of four texts only (CustoSecundario1 to 4).
void GravarImpTab(TConexao& tmp, const std::vector<std::array<QString, 4>>& linhas);

// The kit lines of `kit` (walked from its first row): kit code, product
// code and description, quantity, the line's description and its price
// (PrecoDaLinhaDoKit, the product's prices read from its company's stock).
std::vector<TLinhaImpTab> LinhasDoKit(TConexao& rede, TConsulta& kit);
// Each price table of `tabelas` (walked from its first row) with its items:
// table code and description, item code and description, price.
std::vector<TLinhaImpTab> LinhasDasTabelasDePrecos(TConexao& rede, TConsulta& tabelas);
// A finished product's recipe: one row per component with a code (company,
// product code and description, component code, the company its stock
// leaves, the component's description, quantity, cost, loss %).
std::vector<TLinhaImpTab> LinhasDaReceita(TConexao& rede, const QString& empresa, const QString& produto);
