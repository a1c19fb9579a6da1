// The work rows of the stock listings, written on the scratch connection:
// the work tables emptied, one transaction per listing, rows sent in
// statements as long as the scratch server takes, the product query only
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

// Type 41: one scratch `vendadet` row per product of the photo statement,
// with its photo: the stored one as it is, else the picture of its file when
// the file exists and holds at most 50,000 bytes (a JPEG that cannot be read
// is told to `danificada` with the reader's error, the product's company and
// code, and the product goes without a photo).
using FotoDanificada = std::function<void(const QString& erro, const QString& empresa, const QString& codigo)>;
void PreencherFotos(TConexao& tmp, TConsulta& produtos, const FotoDanificada& danificada,
                    const Progresso& progresso = {});
// The photo of one product as the listing prints it (empty: none).
// `erroJpeg` gets the reader's error of a JPEG file that cannot be read.
QByteArray FotoDaListagem(const QByteArray& guardada, const QString& arquivo, QString* erroJpeg = nullptr);

// The grouped types (11, 12, 22, 23, 24, 30, 33, 37, 43): one `movitot` row
// per section (keys matched without regard to case, the first spelling
// kept) with its sums, and one `moviment` row per listed product.
void PreencherGrupos(TConexao& tmp, TConsulta& produtos, int tipo, const QMap<QString, Tributo>& tributos,
                     const Progresso& progresso = {});

}  // namespace ListagensEstoqueDados
