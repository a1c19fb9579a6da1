// Where a product's photo files go and how a chosen picture file is read.
#pragma once

#include <QString>

namespace RegrasFotoProduto {

// A photo pasted from the clipboard as the product's photo file: the path
// stored in the product (`Armazenado`) and the file written (`Arquivo`).
// With a photo folder configured both are that folder followed directly by
// company, code and ".bmp"; without one the stored path is the program's
// folder (without the drive) + "/foto/" + company + code + ".bmp" and the
// file is that path under the drive.
struct TCaminhoFoto {
  QString Armazenado, Arquivo;
};
TCaminhoFoto CaminhoFotoArea(const QString& pastaFotos, const QString& drive, const QString& diretorioPrograma,
                             const QString& empresa, const QString& codigo);

// A chosen file whose name has no ".BMP" in any case is read as a JPEG
// picture; a bitmap goes through the JPEG conversion first.
bool ConverterAntes(const QString& arquivo);

// The fast-food picture number as its three-digit work file name part
// ("7" gives "007"); -1 and words read as 0 are kept as read.
QString NumeroImagemFast(const QString& numero);

}  // namespace RegrasFotoProduto
