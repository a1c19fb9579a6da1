// Small helpers of the sale's data classes: a statement with bound `:name`
// values opened or run on a connection, and a column of the current row by
// name (empty or 0 when the row has no such column). Throw ErroBanco.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/banco.h"

namespace ConsultaVenda {

using Valores = std::vector<std::pair<QString, QVariant>>;

TConsulta Abrir(TConexao& conexao, const QString& sql, const Valores& valores = {});
// The rows the statement changed.
quint64 Executar(TConexao& conexao, const QString& sql, const Valores& valores = {});
QString Texto(const TConsulta& q, const char* nome);
double Numero(const TConsulta& q, const char* nome);

}  // namespace ConsultaVenda

struct ComponenteKit;
// The component rows of a kit of a company, in their order.
QList<ComponenteKit> ComponentesDoKit(TConexao& conexao, const QString& kit, const QString& empresa);
