/*
 * Keeps one row of `cfbalcao` as the memory of a payment in progress, and settles what a stopped
 * run left there. `Acertar` reads the row, asks the caller's function about a "P" only, then
 * rewrites or empties the mark. The updates insert nothing, so the row has to exist beforehand,
 * which `Preparar` ensures.
 */
#include "fiscal_printer/dados/fechamento_pendente.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace FechamentoPendente {

TMarca Ler(TConexao& local) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select numero,coo,cupomfechado,fechamento from cfbalcao limit 0,1"));
  q.Open();
  TMarca m;
  if (q.Eof()) return m;
  m.Numero = q.Fields(0).AsString();
  m.Coo = q.Fields(1).AsString();
  m.Estado = q.Fields(2).AsString().trimmed();
  m.Guardado = q.Fields(3).AsString();
  // Text that is not a JSON object gives an empty origin, the same as the register's.
  m.Origem = QJsonDocument::fromJson(m.Guardado.toUtf8()).object().value(QStringLiteral("Origem")).toString();
  return m;
}

void Marcar(TConexao& local, const QString& numero, const QString& coo, const QString& estado,
            const QString& guardado) {
  TConsulta u(&local);
  u.SetSQL(QStringLiteral("update cfbalcao set numero=:n,coo=:c,cupomfechado=:f,fechamento=:g"));
  u.ParamByName(QStringLiteral("n")) = numero;
  u.ParamByName(QStringLiteral("c")) = coo;
  u.ParamByName(QStringLiteral("f")) = estado;
  u.ParamByName(QStringLiteral("g")) = guardado;
  u.ExecSQL();
}

void Limpar(TConexao& local) { Marcar(local, QString(), QString(), QString(), QString()); }

// The state is tested inside the update itself, so a repeated call matches no row and changes
// nothing.
void MarcarCancelamento(TConexao& local) {
  TConsulta u(&local);
  u.SetSQL(QStringLiteral("update cfbalcao set cupomfechado=:c where cupomfechado=:p"));
  u.ParamByName(QStringLiteral("c")) = Cancelando;
  u.ParamByName(QStringLiteral("p")) = Pendente;
  u.ExecSQL();
}

void Preparar(TConexao& local) {
  TConsulta i(&local);
  i.SetSQL(QStringLiteral("insert into cfbalcao (cliente) select '' from dual where not exists (select 1 from cfbalcao)"));
  i.ExecSQL();
}

TAcerto Acertar(TConexao& local, const std::function<TCupom(const QString&)>& cupom, const QString& origem) {
  const TMarca m = Ler(local);
  if (m.Vazia()) return TAcerto::Nenhum;
  // Compared before the state, so a "C" left by another screen is not dropped here.
  if (m.Origem != origem) return TAcerto::Pendente;
  if (m.Estado == Fechado) return TAcerto::Fechada;
  if (m.Estado == Cancelando) {
    Limpar(local);
    return TAcerto::Descartada;
  }
  switch (cupom(m.Coo)) {
    case TCupom::NaoSabe:
      return TAcerto::Pendente;
    case TCupom::NaoFechou:
      Limpar(local);
      return TAcerto::Descartada;
    case TCupom::Fechou:
      break;
  }
  // `Marcar` overwrites all four columns: the kept values are passed back, or the recording would
  // lose them and their "Origem".
  Marcar(local, m.Numero, m.Coo, Fechado, m.Guardado);
  return TAcerto::Fechada;
}

}  // namespace FechamentoPendente
