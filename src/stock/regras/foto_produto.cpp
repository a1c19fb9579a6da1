/*
 * Joins company, code and fixed folder or extension texts into photo paths and picture names, from
 * its arguments alone and without touching the disk.
 */
#include "stock/regras/foto_produto.h"

#include "shared/rotinas_numero.h"

namespace RegrasFotoProduto {

TCaminhoFoto CaminhoFotoArea(const QString& pastaFotos, const QString& drive, const QString& diretorioPrograma,
                             const QString& empresa, const QString& codigo) {
  const QString arquivo = empresa + codigo + QStringLiteral(".bmp");
  // No separator is added, so the folder must already end in one: "D:/fotos/" gives
  // "D:/fotos/01123.bmp".
  if (!pastaFotos.trimmed().isEmpty()) return {pastaFotos + arquivo, pastaFotos + arquivo};
  const QString armazenado = diretorioPrograma + QStringLiteral("/foto/") + arquivo;
  return {armazenado, drive + armazenado};
}

bool ConverterAntes(const QString& arquivo) { return arquivo.toUpper().contains(QLatin1String(".BMP")); }

QString NumeroImagemFast(const QString& numero) {
  return RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(numero), 3);
}

}  // namespace RegrasFotoProduto
