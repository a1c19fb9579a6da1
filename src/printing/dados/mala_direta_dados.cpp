#include "printing/dados/mala_direta_dados.h"

#include <QMap>
#include <QStringList>
#include <algorithm>

#include "platform/banco.h"

RegrasMalaDireta::TConfigMalaDireta TMalaDiretaDados::LerConfig() {
  TConsulta q(&m_local);
  q.SetSQL("select " + RegrasMalaDireta::ColunasConfig() + " from configgrl limit 0,1");
  q.Open();
  QMap<QString, double> colunas;
  if (!q.IsEmpty())
    for (int i = 0; i < q.FieldCount(); ++i) colunas[q.Fields(i).FieldName().toLower()] = q.Fields(i).AsFloat();
  return RegrasMalaDireta::LerConfig(colunas);
}

void TMalaDiretaDados::Gravar(const std::vector<std::array<QString, RegrasMalaDireta::kMaximoColunas>>& linhas) {
  TTransacao t(m_tmp);
  TConsulta limpar(&m_tmp);
  limpar.SetSQL(QStringLiteral("delete from etiqueta"));
  limpar.ExecSQL();
  // Every row in one statement, the texts escaped.
  if (!linhas.empty()) {
    QStringList valores;
    valores.reserve(qsizetype(linhas.size()));
    for (const auto& linha : linhas) {
      QStringList v;
      for (int k = 0; k < RegrasMalaDireta::kMaximoColunas; ++k) v << TextoSql(linha[size_t(k)]);
      valores << QLatin1Char('(') + v.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    TConsulta q(&m_tmp);
    q.SetSQL(QStringLiteral("insert into etiqueta (Etiqueta1,Etiqueta2,Etiqueta3,Etiqueta4,Etiqueta5,Etiqueta6) values ") +
             valores.join(QLatin1Char(',')));
    q.ExecSQL();
  }
  t.Confirmar();
}
