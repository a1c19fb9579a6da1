/*
 * Reads the label settings from the local database and refills the work table `etiqueta` in the
 * temporary one, a row per line of labels.
 */
#include "parties/dados/mala_direta_dados.h"

#include <QMap>

#include "platform/banco.h"

// An empty `configgrl` passes an empty map on to RegrasMalaDireta::LerConfig.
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
  // Clearing and filling share one transaction, confirmed only after the last insert.
  TTransacao t(m_tmp);
  TConsulta limpar(&m_tmp);
  limpar.SetSQL(QStringLiteral("delete from etiqueta"));
  limpar.ExecSQL();
  for (const auto& l : linhas) {
    TConsulta q(&m_tmp);
    q.SetSQL(QStringLiteral("insert into etiqueta (Etiqueta1,Etiqueta2,Etiqueta3,Etiqueta4,Etiqueta5,Etiqueta6) values "
                            "(:e1,:e2,:e3,:e4,:e5,:e6)"));
    // kMaximoColunas must match the six placeholders; index 0 binds `:e1`.
    for (int k = 0; k < RegrasMalaDireta::kMaximoColunas; ++k)
      // An unused slot is an empty text, not a null.
      q.ParamByName(QStringLiteral("e%1").arg(k + 1)) = l[size_t(k)].isNull() ? QStringLiteral("") : l[size_t(k)];
    q.ExecSQL();
  }
  t.Confirmar();
}
