/*
 * Fills picture lists from grupo, estoque and kit, and reads the details behind one picked item.
 * Grupos, Produtos and Kits prepare the SQL, figurasFast opens it and walks the rows, and
 * figuraFast turns the current row into a TFiguraFast. Produto and ItensKit then read one product
 * by code or one kit's rows by description. No state is kept beyond the connection, and rows come
 * back in the order the SQL gives.
 */
#include "restaurant/dados/fast_salao_dados.h"

#include <algorithm>

#include "platform/banco.h"
#include "shared/rotinas_texto.h"

namespace {

QString textoFast(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c ? c->AsString() : QString();
}

double numeroFast(const TConsulta& q, const char* nome) {
  const auto c = q.FindField(QString::fromLatin1(nome));
  return c ? c->AsFloat() : 0;
}

TFiguraFast figuraFast(const TConsulta& q, const QString& legenda, const QString& codigo) {
  TFiguraFast f;
  f.Descricao = textoFast(q, "descricao");
  f.Legenda = RotinasTexto::PrimeiraMaiuscula(legenda);
  f.Codigo = codigo;
  // imfast takes three paths: null or not selected gives SemImagem true and Imagem 0; -1 gives
  // SemImagem false and Imagem 0; 5 gives SemImagem false and Imagem 5.
  const auto imagem = q.FindField(QStringLiteral("imfast"));
  f.SemImagem = !imagem || imagem->IsNull();
  f.Imagem = f.SemImagem ? 0 : std::max<int>(0, int(imagem->AsInteger()));
  return f;
}

// With produtos false the code is read from kitcodigo, which the group statements do not select,
// so a group's Codigo is empty.
std::vector<TFiguraFast> figurasFast(TConsulta& q, bool produtos) {
  std::vector<TFiguraFast> r;
  for (q.Open(); !q.Eof(); q.Next()) {
    const QString descricao = textoFast(q, "descricao");
    if (!produtos) {
      r.push_back(figuraFast(q, descricao, textoFast(q, "kitcodigo")));
      continue;
    }
    // A product's observacao, when not blank, replaces the description as the caption; Descricao
    // keeps the description either way.
    const QString observacao = textoFast(q, "observacao");
    r.push_back(figuraFast(q, observacao.trimmed().isEmpty() ? descricao : observacao, textoFast(q, "codigo")));
  }
  return r;
}

}  // namespace

std::vector<TFiguraFast> TFastDados::Grupos() {
  TConsulta q(&m_rede);
  // A null imfast fails the > -1 test just as -1 does, so the second statement runs when no group
  // has an index of 0 or more.
  q.SetSQL(QStringLiteral("select descricao,imfast from grupo where imfast>-1 order by descricao"));
  auto r = figurasFast(q, false);
  if (!r.empty()) return r;
  q.Close();
  q.SetSQL(QStringLiteral("select descricao,imfast from grupo order by descricao"));
  return figurasFast(q, false);
}

std::vector<TFiguraFast> TFastDados::Produtos(const QString& grupo, const QString& empresa, bool materiaPrima,
                                             bool todos) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select descricao,observacao,codigo,imfast from estoque where codigo<>'TXSERVICO' and ") +
           (todos ? QString() : QStringLiteral("grupo=:g and ")) +
           QStringLiteral("empresa=:e and (tipoproduto='servico' or tipoproduto='produto'") +
           (materiaPrima ? QStringLiteral(" or tipoproduto='materia prima'") : QString()) + QStringLiteral(")") +
           (todos ? QString() : QStringLiteral(" order by descricao")));
  if (!todos) q.ParamByName(QStringLiteral("g")) = grupo;
  q.ParamByName(QStringLiteral("e")) = empresa;
  return figurasFast(q, true);
}

std::vector<TFiguraFast> TFastDados::Kits() {
  TConsulta q(&m_rede);
  // min works on each column by itself, so where the rows of one kit differ, its picture index and
  // its code can come from different rows.
  q.SetSQL(QStringLiteral("select descricao,min(imfast) as imfast,min(kitcodigo) as kitcodigo from kit "
                          "where imfast>-1 group by descricao order by descricao"));
  return figurasFast(q, false);
}

std::optional<TProdutoFast> TFastDados::Produto(const QString& codigo, const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select codigo,descricao,tributaria,precovenda,precopromocao,precorevenda,"
                          "precopromocaorevenda from estoque where empresa=:e and codigo=:c limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.Open();
  if (q.Eof()) return std::nullopt;
  TProdutoFast p;
  p.Codigo = textoFast(q, "codigo");
  p.Descricao = textoFast(q, "descricao");
  p.Tributaria = textoFast(q, "tributaria");
  p.PrecoVenda = numeroFast(q, "precovenda");
  p.PrecoPromocao = numeroFast(q, "precopromocao");
  p.PrecoRevenda = numeroFast(q, "precorevenda");
  p.PrecoPromocaoRevenda = numeroFast(q, "precopromocaorevenda");
  return p;
}

std::vector<TItemKit> TFastDados::ItensKit(const QString& empresa, const QString& descricao) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select codigoproduto,kitqtde,tipopreco,valor from kit where empresa=:e and descricao=:d "
                          "order by recno"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("d")) = descricao;
  std::vector<TItemKit> r;
  for (q.Open(); !q.Eof(); q.Next())
    r.push_back({textoFast(q, "codigoproduto"), textoFast(q, "tipopreco"), numeroFast(q, "kitqtde"),
                 numeroFast(q, "valor")});
  return r;
}
