#include "printing/dados/nota_a4_dados.h"

#include <QStringList>
#include <optional>

#include "platform/banco.h"
#include "shared/rotinas_numero.h"

namespace {

const char* const kColunasTrabalhoA4 =
    "Numero,Codigo,Descricao,PrecoVenda,CodigoFornecedor,Detalhada,Unidade,Qtde,IPI,Desconto,Lote,Acrescimo,Total";

QString numeroTrabalhoA4(double v) { return RotinasNumero::NumeroSql(v); }

// The work tables emptied and the rows written in one statement (whole or
// not at all) need no transaction of their own: a note whose write fails
// half-way finds them empty and prints nothing from them, and each statement
// alone is one commit less to wait for. They are one transaction when the
// rows left without quantity are dropped after them, or inside a transaction
// already open on the connection (which they join).
void escreverTrabalhoA4(TConexao& tmp, const std::vector<NotaA4Regras::Linha>& linhas, bool semZeradas,
                        bool limparDetalhe) {
  std::optional<TTransacao> t;
  if (semZeradas || tmp.EmTransacao()) t.emplace(tmp);
  tmp.Executar(QStringLiteral("delete from vendadet"));
  if (limparDetalhe) tmp.Executar(QStringLiteral("delete from detalhe"));
  if (!linhas.empty()) {
    QStringList valores;
    valores.reserve(qsizetype(linhas.size()));
    for (const NotaA4Regras::Linha& l : linhas)
      valores << QLatin1Char('(') +
                     QStringList{TextoSql(l.Numero.left(20)), TextoSql(l.Codigo.left(11)),
                                 TextoSql(l.Descricao.left(80)), numeroTrabalhoA4(l.PrecoVenda),
                                 TextoSql(l.CodigoFornecedor.left(22)), TextoSql(l.Detalhada),
                                 TextoSql(l.Unidade.left(3)), numeroTrabalhoA4(l.Qtde), numeroTrabalhoA4(l.Ipi),
                                 numeroTrabalhoA4(l.Desconto), TextoSql(l.Lote.left(10)),
                                 numeroTrabalhoA4(l.Acrescimo), numeroTrabalhoA4(l.Total)}
                         .join(QLatin1Char(',')) +
                     QLatin1Char(')');
    tmp.Executar(QStringLiteral("insert into vendadet (") + QLatin1String(kColunasTrabalhoA4) +
                 QStringLiteral(") values ") + valores.join(QLatin1Char(',')));
  }
  if (semZeradas) tmp.Executar(QStringLiteral("delete from vendadet where qtde=0 or qtde is null"));
  if (t) t->Confirmar();
}

}  // namespace

namespace NotaA4Dados {

std::vector<NotaA4Regras::Linha> GravarTrabalho(TConexao& tmp, const std::vector<NotaA4Regras::Linha>& linhas,
                                                bool semZeradas, bool limparDetalhe,
                                                const std::function<void()>& criar) {
  try {
    escreverTrabalhoA4(tmp, linhas, semZeradas, limparDetalhe);
  } catch (const ErroBanco& e) {
    if (e.Codigo != CodigoErro::TabelaInexistente || !criar) throw;
    criar();
    escreverTrabalhoA4(tmp, linhas, semZeradas, limparDetalhe);
  }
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
