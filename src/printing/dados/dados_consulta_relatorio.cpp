/*
 * Walks an open query as report rows.
 */
#include "printing/dados/dados_consulta_relatorio.h"

bool TDadosConsultaRelatorio::Primeiro() {
  m_consulta.First();
  return !m_consulta.Eof();
}

bool TDadosConsultaRelatorio::Proximo() {
  m_consulta.Next();
  if (!m_consulta.Eof()) return true;
  // This leaves the end state, so Valor then reads the starting row again; a start of 0 stays at
  // the end.
  if (m_inicio > 0) m_consulta.SetRecNo(m_inicio);
  return false;
}

QString TDadosConsultaRelatorio::Valor(const QString& campo) const {
  if (m_consulta.Eof()) return {};
  const std::optional<TCampo> f = m_consulta.FindField(campo);
  return f ? f->AsString() : QString();
}
