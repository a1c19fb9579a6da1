// The rows of a query as the detail rows of a report layout.
#pragma once

#include "platform/banco.h"
#include "printing/regras/layout_relatorio.h"

class TDadosConsultaRelatorio : public TDadosRelatorio {
public:
  // The query must be open; the report walks it from its first row and puts
  // it back on the row it was on when the walk ends.
  explicit TDadosConsultaRelatorio(TConsulta& consulta) : m_consulta(consulta), m_inicio(consulta.RecNo()) {}
  bool Primeiro() override;
  bool Proximo() override;
  // A field's text as stored; a field the query does not have is empty.
  QString Valor(const QString& campo) const override;

private:
  TConsulta& m_consulta;
  int m_inicio;
};
