/*
 * Recomputes what is left of a consignment sale after its returns. The sale's live lines are
 * loaded into memory, the return documents are subtracted from them, and the result is written
 * line by line to the work table and to the sale, then summed up on the header. Quantities and the
 * total are derived again from the stored lines on each call rather than adjusted from the last
 * result. The work table belongs to one sale at a time, since each call empties it first.
 */
#include "stock/dados/consignacao_dados.h"

#include "shared/carimbo_fiscal.h"
#include "stock/dados/consulta_dados.h"

#include <QHash>
#include <QList>

namespace {
// One live line of the sale. `Qtde` starts as the quantity sold and drops with each return, while
// `Total` stays the value sold.
struct LinhaConsignada {
  qint64 Recno = 0;
  QString Codigo, CodigoFornecedor, Descricao, Unidade;
  double Desconto = 0, VlDesconto = 0, Acrescimo = 0, Qtde = 0, PrecoVenda = 0, Total = 0;
};
}  // namespace

void TConsignacaoDados::escrever(TConsulta& q, const TCarimboFiscal& carimbo) {
  EscreverConsulta(m_rede, m_escrever, q, carimbo);
}

void TConsignacaoDados::RecriarTrabalho() {
  m_tmp.Executar(QStringLiteral("drop table if exists detx"));
  m_tmp.Executar(QStringLiteral("create table detx select * from detalhe limit 0,0"));
}

TRelacaoConsignacao TConsignacaoDados::Relacionar(const QString& empresa, const QString& numero,
                                                  const std::function<double(const TCabecalhoMovimento&)>& icmsSt) {
  TRelacaoConsignacao r;
  try {
    // Emptying the table fails if it does not exist yet, and it is then created. Either way it has
    // no rows when the relation is built.
    m_tmp.Executar(QStringLiteral("delete from detx"));
  } catch (const ErroBanco&) {
    RecriarTrabalho();
  }
  // Inside the caller's write, the sale, its lines and its returns are read
  // as they stand and held to the write's end: a return another station
  // posts meanwhile is in the relation, not left out of its total.
  const QString travadas = m_escrever ? QStringLiteral(" for update") : QString();
  const QMap<QString, QVariant> documento = {{"e", empresa}, {"n", numero}};
  const TConsulta cabecalho = AbrirConsulta(
      m_rede, QStringLiteral("select * from venda where empresa=:e and numero=:n limit 1") + travadas, documento);
  // An unknown sale returns with `Existe` false and nothing written on the network, but the work
  // table has already been emptied.
  if (cabecalho.IsEmpty()) return r;
  const TCabecalhoMovimento venda = TMovimentoDados::Cabecalho(cabecalho);
  const qint64 recno = venda.Recno;
  r.Existe = true;
  // Clears every line of the sale, removed ones included. The loop further down writes only the
  // live lines, so a removed line is left at 0.
  TConsulta zerar(&m_rede);
  zerar.SetSQL(QStringLiteral("update vendadet set reducaobase=0 where empresa=:e and numero=:n"));
  zerar.ParamByName("e") = empresa;
  zerar.ParamByName("n") = numero;
  escrever(zerar);

  // The sale's lines (a line removed in the fiscal edition is not in the sale).
  QList<LinhaConsignada> linhas;
  // Maps a sale line's record number, as text, to its position in `linhas`. Return lines name
  // their sale line by that text in `classificacaofiscal`.
  QHash<QString, int> porRecno;
  double vendido = 0;
  TConsulta q = AbrirConsulta(m_rede,
                      QStringLiteral("select recno,codigo,codigofornecedor,descricao,unidade,desconto,vldesconto,"
                                     "acrescimo,qtde,precovenda,total from vendadet where empresa=:e and numero=:n "
                                     "and (tipo<>'R' or tipo is null) order by recno") +
                          travadas,
                      documento);
  for (q.First(); !q.Eof(); q.Next()) {
    LinhaConsignada l;
    l.Recno = q.FieldByName("recno").AsInteger();
    l.Codigo = q.FieldByName("codigo").AsString();
    l.CodigoFornecedor = q.FieldByName("codigofornecedor").AsString();
    l.Descricao = q.FieldByName("descricao").AsString();
    l.Unidade = q.FieldByName("unidade").AsString();
    l.Desconto = q.FieldByName("desconto").AsFloat();
    l.VlDesconto = q.FieldByName("vldesconto").AsFloat();
    l.Acrescimo = q.FieldByName("acrescimo").AsFloat();
    l.Qtde = q.FieldByName("qtde").AsFloat();
    l.PrecoVenda = q.FieldByName("precovenda").AsFloat();
    l.Total = q.FieldByName("total").AsFloat();
    vendido += l.Total;
    porRecno.insert(QString::number(l.Recno), int(linhas.size()));
    linhas << l;
  }

  // What the return documents gave back, line by line.
  TConsulta devolucoes = AbrirConsulta(
      m_rede, QStringLiteral("select numero from venda where empresa=:e and placa=:n order by recno") + travadas,
      documento);
  // A return is a document of the same company whose `placa` holds the number of this sale.
  for (devolucoes.First(); !devolucoes.Eof(); devolucoes.Next()) {
    const QString devolucao = devolucoes.FieldByName("numero").AsString();
    r.Devolucoes += QLatin1Char('[') + devolucao + QLatin1Char(']');
    TConsulta d = AbrirConsulta(m_rede,
                        QStringLiteral("select classificacaofiscal,qtde,total from vendadet where empresa=:e and "
                                       "numero=:n and (tipo<>'R' or tipo is null)") +
                            travadas,
                        {{"e", empresa}, {"n", devolucao}});
    for (d.First(); !d.Eof(); d.Next()) {
      const auto achada = porRecno.constFind(d.FieldByName("classificacaofiscal").AsString().trimmed());
      // A return line that names no live line of this sale is passed over, and counts neither in
      // the value returned nor in a quantity.
      if (achada == porRecno.constEnd()) continue;
      r.Devolvido += d.FieldByName("total").AsFloat();
      // Several returns of one line add up: 10 sold, with returns of 3 and 2, leave 5.
      linhas[*achada].Qtde -= d.FieldByName("qtde").AsFloat();
    }
  }

  for (const LinhaConsignada& l : linhas) {
    TConsulta trabalho(&m_tmp);
    trabalho.SetSQL(QStringLiteral(
        "insert into detx (codigo,CodigoFornecedor,descricao,unidade,desconto,vldesconto,acrescimo,qtde,"
        "classificacaofiscal,precovenda) values (:c,:f,:d,:u,:desc,:vd,:a,:q,:cf,:p)"));
    trabalho.ParamByName("c") = l.Codigo;
    trabalho.ParamByName("f") = l.CodigoFornecedor;
    trabalho.ParamByName("d") = l.Descricao;
    trabalho.ParamByName("u") = l.Unidade;
    trabalho.ParamByName("desc") = l.Desconto;
    trabalho.ParamByName("vd") = l.VlDesconto;
    trabalho.ParamByName("a") = l.Acrescimo;
    trabalho.ParamByName("q") = l.Qtde;
    // The record number is stored in the same text form that return lines are matched by above.
    trabalho.ParamByName("cf") = QString::number(l.Recno);
    trabalho.ParamByName("p") = l.PrecoVenda;
    trabalho.ExecSQL();
    TConsulta resta(&m_rede);
    resta.SetSQL(QStringLiteral("update vendadet set reducaobase=:q where recno=:r"));
    resta.ParamByName("q") = l.Qtde;
    resta.ParamByName("r") = l.Recno;
    escrever(resta);
  }

  // The sum starts from the lines and not from the total stored on the header, so a second run
  // does not take the returns off twice. With a surcharge of 10, 200 sold, 50 returned, a discount
  // of 5 and ST of 3 it gives 10 + 150 - 5 + 3 = 158. Without `icmsSt` the tax part is 0.
  r.Total = venda.AcrescimoTotal + (vendido - r.Devolvido) - venda.DescontoTotal + (icmsSt ? icmsSt(venda) : 0);
  TConsulta relacao(&m_rede);
  // The header keeps the relation in columns with other names: `icmsfrete` takes the value
  // returned and `destinatario` the bracketed list of return numbers.
  relacao.SetSQL(QStringLiteral("update venda set icmsfrete=:r,destinatario=:t,total=:d where recno=:recno"));
  relacao.ParamByName("r") = r.Devolvido;
  relacao.ParamByName("t") = r.Devolucoes;
  relacao.ParamByName("d") = r.Total;
  relacao.ParamByName("recno") = recno;
  // This write changes the sale's total and names the header row for stamping; the writes to the
  // lines above pass no stamp.
  escrever(relacao, TCarimboFiscal::Registros(QStringLiteral("venda"), {recno}));
  return r;
}
