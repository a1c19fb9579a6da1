// Small helpers the fiscal day's routines of the layer share: the logged
// user's name that begins their messages, the configured model, the hub's
// notice and event log, the working date, the supervisor release with the
// session's colour, the mouse cursor back to normal, and queries with bound
// values.
#pragma once

#include <QApplication>
#include <QDate>
#include <QString>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/sql_valores.h"
#include "shared/variaveis.h"

namespace ApoioDiaFiscal {

using AtalhosHub::apelido;
inline const QString& modelo() { return IdentidadeEcf().ImpressoraFiscal; }
// The module the layer prints for: the screen of the coupon being printed,
// else the program-wide mode.
inline QString sistema() {
  if (GrImpFiscal && !GrImpFiscal->TelaDoCupom.isEmpty()) return GrImpFiscal->TelaDoCupom;
  return Variaveis ? QString(Variaveis->SistemaAtivo) : QString();
}
inline void aviso(const QString& texto) {
  if (FormProceda) FormProceda->Aviso(texto);
}
// A notice of a coupon's steps (opening, each item, totalling): painted at
// most once a frame, without turning the event loop.
inline void avisoDePasso(const QString& texto) {
  if (FormProceda) FormProceda->AvisoDePasso(texto);
}
inline void log(const QString& operacao, const QString& detalhe) {
  if (FormProceda) FormProceda->RegistraLog(operacao, detalhe);
}
inline QDate hoje() {
  return FormProceda ? QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")) : QDate();
}
inline void cursorPadrao() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
// The user's name and the text in the message box ("Atenção", red).
inline void erro(const QString& texto) {
  MostrarMensagem(apelido() + texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
}
// The release window of a guarded operation, in the session's colour.
inline bool liberar(const QString& operacao, const QString& chave, const QString& motivo) {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return PedirLiberacao(operacao, chave, motivo, false, (c.blue() << 16) | (c.green() << 8) | c.red(), 0, QString());
}

// A query on the network database with bound values; throws ErroBanco.
inline TConsulta abrirRede(const QString& sql, const ValoresSql& valores = {}) {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}
inline QString texto(const TConsulta& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }

}  // namespace ApoioDiaFiscal
