#include "stock/dados/foto_produto_dados.h"

#include "platform/banco.h"

TFotoProduto LerFotoProduto(TConexao& rede, qint64 recno) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno,empresa,codigo,descricao,localfotoproduto,codimgtablet,fotoproduto,imgtablet "
                          "from estoque where recno=:recno"));
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.Open();
  TFotoProduto f;
  if (q.IsEmpty()) return f;
  f.Recno = q.Fields(0).AsInteger();
  f.Empresa = q.Fields(1).AsString();
  f.Codigo = q.Fields(2).AsString();
  f.Descricao = q.Fields(3).AsString();
  f.LocalFotoProduto = q.Fields(4).AsString();
  f.CodImgTablet = q.Fields(5).AsString();
  f.FotoProduto = q.Fields(6).AsBytes();
  f.ImgTablet = q.Fields(7).AsBytes();
  return f;
}

QString LocalFotoDoProduto(TConexao& rede, qint64 recno) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select localfotoproduto from estoque where recno=:recno"));
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

void GravarImagemProduto(TConexao& rede, qint64 recno, bool tablet, const QByteArray& imagem) {
  TConsulta q(&rede);
  q.SetSQL(tablet ? QStringLiteral("update estoque set imgtablet=:imagem where recno=:recno")
                  : QStringLiteral("update estoque set fotoproduto=:imagem where recno=:recno"));
  q.ParamByName(QStringLiteral("imagem")) = imagem.isEmpty() ? QVariant() : QVariant(imagem);
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.ExecSQL();
}

void GravarLocalFotoProduto(TConexao& rede, qint64 recno, const QString& caminho, bool limparFoto) {
  TConsulta q(&rede);
  q.SetSQL(limparFoto ? QStringLiteral("update estoque set localfotoproduto=:caminho,fotoproduto=null where recno=:recno")
                      : QStringLiteral("update estoque set localfotoproduto=:caminho where recno=:recno"));
  q.ParamByName(QStringLiteral("caminho")) = caminho;
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.ExecSQL();
}
