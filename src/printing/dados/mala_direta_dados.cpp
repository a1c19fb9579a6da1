/*
 * Reads the label settings from the local database and reloads the etiqueta table of the scratch
 * one.
 */
#include "printing/dados/mala_direta_dados.h"

#include <QMap>
#include <QStringList>
#include <algorithm>

#include "platform/banco.h"
#include "shared/dados/tabela_trabalho.h"

RegrasMalaDireta::TConfigMalaDireta TMalaDiretaDados::LerConfig() {
  TConsulta q(&m_local);
  q.SetSQL("select " + RegrasMalaDireta::ColunasConfig() + " from configgrl limit 0,1");
  q.Open();
  // Keys are stored in lower case whatever the column's spelling; without a settings row the map
  // stays empty and is still passed on.
  QMap<QString, double> colunas;
  if (!q.IsEmpty())
    for (int i = 0; i < q.FieldCount(); ++i) colunas[q.Fields(i).FieldName().toLower()] = q.Fields(i).AsFloat();
  return RegrasMalaDireta::LerConfig(colunas);
}

void TMalaDiretaDados::Gravar(const std::vector<std::array<QString, RegrasMalaDireta::kMaximoColunas>>& linhas) {
  ReescreverTrabalho(m_tmp, QStringLiteral("etiqueta"), [&] {
    TCargaTrabalho carga(QStringLiteral("etiqueta"),
                         QStringLiteral("Etiqueta1,Etiqueta2,Etiqueta3,Etiqueta4,Etiqueta5,Etiqueta6"));
    for (const auto& linha : linhas)
      for (int k = 0; k < RegrasMalaDireta::kMaximoColunas; ++k) {
        AnexarCampoCarga(carga.Linhas, linha[size_t(k)]);
        // A tab separates the columns and a newline ends the row, so each row must give one value
        // for each of the six columns named above.
        carga.Linhas += k + 1 < RegrasMalaDireta::kMaximoColunas ? '\t' : '\n';
      }
    carga.Enviar(m_tmp);
  });
}
