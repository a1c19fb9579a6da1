// The work rows of the stock listings, written on the scratch connection:
// one transaction per listing, rows sent in batches, the product query only
// read (nothing here writes a business table).
#pragma once

#include <QMap>
#include <QString>
#include <functional>

class TConexao;
class TConsulta;

namespace ListagensEstoqueDados {

// Told the number of each product as it is walked (from 1).
using Progresso = std::function<void(int)>;

// The tax codes read once: code -> ICMS rate (a number literal, empty when
// none) and fiscal code.
struct Tributo {
  QString Icms, CodigoFiscal;
};
QMap<QString, Tributo> LerTributos(TConexao& conexao);

// Types 04, 25 and 29: one `moviment` row per product.
void PreencherMoviment(TConexao& tmp, TConsulta& produtos, int tipo, const QMap<QString, Tributo>& tributos,
                       const Progresso& progresso = {});

// Types 31 and 40: one scratch `vendadet` row per product (31: only products
// with serial numbers, their list in `Detalhada`).
void PreencherVendaDet(TConexao& tmp, TConexao& rede, TConsulta& produtos, int tipo, const Progresso& progresso = {});

// The grouped types (11, 12, 22, 23, 24, 30, 33, 37, 43): one `movitot` row
// per section (keys matched without regard to case, the first spelling
// kept) with its sums, and one `moviment` row per listed product.
void PreencherGrupos(TConexao& tmp, TConsulta& produtos, int tipo, const QMap<QString, Tributo>& tributos,
                     const Progresso& progresso = {});

}  // namespace ListagensEstoqueDados
