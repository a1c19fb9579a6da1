#include "printing/dados/nota_a4_dados.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "platform/banco.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

const char* const kColunasTrabalhoA4 =
    "Numero,Codigo,Descricao,PrecoVenda,CodigoFornecedor,Detalhada,Unidade,Qtde,IPI,Desconto,Lote,Acrescimo,Total";

QString numeroTrabalhoA4(double v) { return RotinasNumero::NumeroSql(v); }

// A row as the work table keeps it: its texts cut to their columns, its
// numbers to their four decimals.
NotaA4Regras::Linha comoNaTabelaA4(const NotaA4Regras::Linha& l) {
  NotaA4Regras::Linha r = l;
  r.Numero = l.Numero.left(20);
  r.Codigo = l.Codigo.left(11);
  r.Descricao = l.Descricao.left(80);
  r.CodigoFornecedor = l.CodigoFornecedor.left(22);
  r.Unidade = l.Unidade.left(3);
  r.Lote = l.Lote.left(10);
  for (double* v : {&r.PrecoVenda, &r.Qtde, &r.Ipi, &r.Desconto, &r.Acrescimo, &r.Total})
    *v = RotinasNumero::Arredonda4(*v);
  return r;
}

// A lot of printable ASCII only is ordered here as the server orders it
// (CompararComoOServidor); one with any other character is left to the
// server, and the rows are then read back from the table.
bool loteSimplesA4(const QString& lote) {
  for (QChar c : lote)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return true;
}

// The work tables emptied and the rows written in one statement (whole or
// not at all) need no transaction of their own: a note whose write fails
// half-way finds them empty and prints nothing from them, and each statement
// alone is one commit less to wait for. Inside a transaction already open on
// the connection they join it. The rows without quantity are left out of
// the write when asked. The answer is the rows as written, by lot and then
// in their order, as the table gives them back; empty when a lot can only
// be ordered by the server.
std::optional<std::vector<NotaA4Regras::Linha>> escreverTrabalhoA4(TConexao& tmp,
                                                                   const std::vector<NotaA4Regras::Linha>& linhas,
                                                                   bool semZeradas, bool limparDetalhe) {
  std::vector<NotaA4Regras::Linha> escritas;
  escritas.reserve(linhas.size());
  bool simples = true;
  for (const NotaA4Regras::Linha& l : linhas) {
    NotaA4Regras::Linha escrita = comoNaTabelaA4(l);
    if (semZeradas && escrita.Qtde == 0) continue;
    simples = simples && loteSimplesA4(escrita.Lote);
    escritas.push_back(std::move(escrita));
  }
  std::optional<TTransacao> t;
  if (tmp.EmTransacao()) t.emplace(tmp);
  tmp.Executar(QStringLiteral("delete from vendadet"));
  if (limparDetalhe) tmp.Executar(QStringLiteral("delete from detalhe"));
  if (!escritas.empty()) {
    QStringList valores;
    valores.reserve(qsizetype(escritas.size()));
    for (const NotaA4Regras::Linha& l : escritas)
      valores << QLatin1Char('(') +
                     QStringList{TextoSql(l.Numero), TextoSql(l.Codigo), TextoSql(l.Descricao),
                                 numeroTrabalhoA4(l.PrecoVenda), TextoSql(l.CodigoFornecedor), TextoSql(l.Detalhada),
                                 TextoSql(l.Unidade), numeroTrabalhoA4(l.Qtde), numeroTrabalhoA4(l.Ipi),
                                 numeroTrabalhoA4(l.Desconto), TextoSql(l.Lote), numeroTrabalhoA4(l.Acrescimo),
                                 numeroTrabalhoA4(l.Total)}
                         .join(QLatin1Char(',')) +
                     QLatin1Char(')');
    tmp.Executar(QStringLiteral("insert into vendadet (") + QLatin1String(kColunasTrabalhoA4) +
                 QStringLiteral(") values ") + valores.join(QLatin1Char(',')));
  }
  if (t) t->Confirmar();
  if (!simples) return std::nullopt;
  std::stable_sort(escritas.begin(), escritas.end(), [](const NotaA4Regras::Linha& a, const NotaA4Regras::Linha& b) {
    return CompararComoOServidor(a.Lote, b.Lote) < 0;
  });
  return escritas;
}

std::vector<NotaA4Regras::Linha> lerTrabalhoA4(TConexao& tmp) {
  TConsulta q(&tmp);
  q.SetSQL(QStringLiteral("select ") + QLatin1String(kColunasTrabalhoA4) +
           QStringLiteral(" from vendadet order by lote,recno"));
  std::vector<NotaA4Regras::Linha> r;
  for (q.Open(); !q.Eof(); q.Next()) {
    NotaA4Regras::Linha l;
    l.Numero = q.Fields(0).AsString();
    l.Codigo = q.Fields(1).AsString();
    l.Descricao = q.Fields(2).AsString();
    l.PrecoVenda = q.Fields(3).AsFloat();
    l.CodigoFornecedor = q.Fields(4).AsString();
    l.Detalhada = q.Fields(5).AsString();
    l.Unidade = q.Fields(6).AsString();
    l.Qtde = q.Fields(7).AsFloat();
    l.Ipi = q.Fields(8).AsFloat();
    l.Desconto = q.Fields(9).AsFloat();
    l.Lote = q.Fields(10).AsString();
    l.Acrescimo = q.Fields(11).AsFloat();
    l.Total = q.Fields(12).AsFloat();
    r.push_back(l);
  }
  return r;
}

}  // namespace

namespace NotaA4Dados {

std::vector<NotaA4Regras::Linha> GravarTrabalho(TConexao& tmp, const std::vector<NotaA4Regras::Linha>& linhas,
                                                bool semZeradas, bool limparDetalhe,
                                                const std::function<void()>& criar) {
  std::optional<std::vector<NotaA4Regras::Linha>> escritas;
  try {
    escritas = escreverTrabalhoA4(tmp, linhas, semZeradas, limparDetalhe);
  } catch (const ErroBanco& e) {
    if (e.Codigo != CodigoErro::TabelaInexistente || !criar) throw;
    criar();
    escritas = escreverTrabalhoA4(tmp, linhas, semZeradas, limparDetalhe);
  }
  return escritas ? std::move(*escritas) : lerTrabalhoA4(tmp);
}

QHash<qint64, double> LerDevolucoes(TConexao& rede, const QString& tabelaItens, const QList<qint64>& recnos) {
  QHash<qint64, double> r;
  if (recnos.isEmpty()) return r;
  QStringList lista;
  for (qint64 n : recnos) lista << TextoSql(QString::number(n));
  // The items table's name comes from the movement form's constants.
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select classificacaofiscal,sum(qtde) from ") + tabelaItens +
           QStringLiteral(" where classificacaofiscal in (") + lista.join(QLatin1Char(',')) +
           QStringLiteral(") group by classificacaofiscal"));
  for (q.Open(); !q.Eof(); q.Next()) r.insert(q.Fields(0).AsString().trimmed().toLongLong(), q.Fields(1).AsFloat());
  return r;
}

double LerCambio(TConexao& rede, const QDate& data) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select valor from dolar where data=:d limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = data;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    if (e.Codigo == CodigoErro::TabelaInexistente) return 1;
    throw;
  }
  return q.Eof() || q.Fields(0).AsFloat() == 0 ? 1 : q.Fields(0).AsFloat();
}

}  // namespace NotaA4Dados
