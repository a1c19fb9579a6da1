// The picture columns of one product, read and written apart from the
// product list (which does not read them). Values reach the server bound.
// Throws ErroBanco.
#pragma once

#include <QByteArray>
#include <QString>

class TConexao;

struct TFotoProduto {
  qint64 Recno = 0;
  QString Empresa, Codigo, Descricao, LocalFotoProduto, CodImgTablet;
  QByteArray FotoProduto, ImgTablet;
};

// The picture row of the product `recno` (Recno 0 when there is none).
TFotoProduto LerFotoProduto(TConexao& rede, qint64 recno);
// The photo file's path alone.
QString LocalFotoDoProduto(TConexao& rede, qint64 recno);
// Stores a picture in "fotoproduto" or "imgtablet" (empty: none).
void GravarImagemProduto(TConexao& rede, qint64 recno, bool tablet, const QByteArray& imagem);
// The photo file's path; the stored photo emptied when `limparFoto`.
void GravarLocalFotoProduto(TConexao& rede, qint64 recno, const QString& caminho, bool limparFoto);
