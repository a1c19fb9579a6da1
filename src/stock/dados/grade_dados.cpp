#include "stock/dados/grade_dados.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "shared/regras/lotes_sql.h"
#include "shared/rotinas_numero.h"

namespace {

// A whole-number sum as the cell balance reads it: empty or fractional is 0.
qint64 somaInteira(const TCampo& f) { return f.IsNull() ? 0 : SomaInteiraCelula(f.AsFloat()); }

const QString kTiposQueTiram = QStringLiteral("0158AP6MU");
// What a cell's movements add and take.
const QString kSomasCelula = QStringLiteral("sum(if(locate(tipo,'") + kTiposQueTiram +
                             QStringLiteral("')=0,qtde,null)),sum(if(locate(tipo,'") + kTiposQueTiram +
                             QStringLiteral("')>0,qtde,null))");

}  // namespace

QString SomasCelulaSql() { return kSomasCelula; }

bool TiraDaCelula(const QString& tipo) { return kTiposQueTiram.contains(tipo, Qt::CaseInsensitive); }

qint64 SomaInteiraCelula(double soma) { return std::floor(soma) == soma ? qint64(soma) : 0; }

qint64 TGradeDados::SaldoCelula(const QString& celula) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select ") + kSomasCelula + QStringLiteral(" from grademovimento where id_grade=:celula"));
  c.ParamByName(QStringLiteral("celula")) = celula.trimmed();
  c.Open();
  return c.Eof() ? 0 : somaInteira(c.Fields(0)) - somaInteira(c.Fields(1));
}

QHash<qint64, qint64> TGradeDados::SaldosCelulas(const QList<qint64>& celulas) {
  QHash<qint64, qint64> saldos;
  QStringList numeros;
  for (const qint64 c : celulas) numeros << QString::number(c);
  const QString cabeca = QStringLiteral("select id_grade,") + kSomasCelula +
                         QStringLiteral(" from grademovimento where id_grade in () group by id_grade");
  // As many cells a statement as one takes.
  for (const auto& [de, ate] : LotesSql(size_t(numeros.size()), TamanhoLoteSql(0) - cabeca.size(),
                                        [&](size_t i) { return numeros[qsizetype(i)].size() + 1; })) {
    TConsulta c(&m_conexao);
    c.SetSQL(QStringLiteral("select id_grade,") + kSomasCelula + QStringLiteral(" from grademovimento where id_grade in (") +
             numeros.mid(qsizetype(de), qsizetype(ate - de)).join(QLatin1Char(',')) + QStringLiteral(") group by id_grade"));
    c.Open();
    for (c.First(); !c.Eof(); c.Next())
      saldos.insert(c.Fields(0).AsInteger(), somaInteira(c.Fields(1)) - somaInteira(c.Fields(2)));
  }
  return saldos;
}

QList<TCelulaGrade> TGradeDados::Celulas(const QString& recnoEstoque) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral(
      "select g.recno,g.id_gradedesc1,g.id_gradedesc2,d1.gradedesc1,d2.gradedesc2,g.codigofornecedor from grade g "
      "left join gradedesc1 d1 on d1.recno=g.id_gradedesc1 left join gradedesc2 d2 on d2.recno=g.id_gradedesc2 "
      "where g.id_estoque=:estoque order by g.id_gradedesc1,g.id_gradedesc2,g.recno"));
  c.ParamByName(QStringLiteral("estoque")) = recnoEstoque.trimmed();
  c.Open();
  QList<TCelulaGrade> celulas;
  for (c.First(); !c.Eof(); c.Next()) {
    TCelulaGrade g;
    g.Recno = c.Fields(0).AsInteger();
    g.IdDesc1 = c.Fields(1).AsString();
    g.IdDesc2 = c.Fields(2).AsString();
    g.Descricao = c.Fields(3).AsString();
    g.Descricao2 = c.Fields(4).AsString();
    g.CodigoFornecedor = c.Fields(5).AsString();
    g.Saldo = SaldoCelula(QString::number(g.Recno));
    celulas << g;
  }
  return celulas;
}

bool TGradeDados::SemSegundaDescricao() {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select recno from gradedesc2 limit 0,1"));
  c.Open();
  return c.Eof();
}

QString TGradeDados::RecnoDescricao(int dimensao, const QString& descricao) {
  const QString tabela = dimensao == 2 ? QStringLiteral("gradedesc2") : QStringLiteral("gradedesc1");
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select recno from ") + tabela + QStringLiteral(" where ") + tabela +
           QStringLiteral("=:descricao order by recno limit 0,1"));
  c.ParamByName(QStringLiteral("descricao")) = descricao;
  c.Open();
  return c.Eof() ? QString() : c.Fields(0).AsString();
}

bool TGradeDados::TemMovimento(const QString& empresa, const QString& codigo) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select recno from grademovimento where codigo=:codigo and empresa=:empresa limit 0,1"));
  c.ParamByName(QStringLiteral("codigo")) = codigo;
  c.ParamByName(QStringLiteral("empresa")) = empresa;
  c.Open();
  return !c.Eof();
}
