// The customer register's printed listings: the choices of the print panel,
// the columns of the five column listings, the caption and field pairs of
// the analytic listing, and the third title that says what is listed.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

namespace RegrasListagensCliente {

inline constexpr const char* kAnalitica = "Listagem Analítica de Clientes";

// The listings in the order of the panel (the contracts are added after
// them).
QStringList Listagens();
// "Contrato 1 - <name>" ... for the three names of the contracts.
QStringList Contratos(const QStringList& nomes);
// 1 to 3 for a contract entry ("Contrato 2 - ..."), 0 otherwise.
int NumeroContrato(const QString& escolha);

struct TColunaListagem {
  QString Titulo;
  int Largura = 0;
  QString Campo;
  Qt::Alignment Alinhamento = Qt::AlignLeft;
};
struct TListagemColunas {
  QString Titulo;
  std::vector<TColunaListagem> Colunas;
};
// The column listing of a choice; no columns for any other choice (the
// analytic listing, a contract). `rotuloRazao` is the caption the search
// panel gives the company name.
TListagemColunas ListagemColunas(const QString& escolha, const QString& rotuloRazao);

// A caption and field pair of the analytic listing (report units).
struct TParAnalitico {
  const char* Rotulo;
  int EsquerdaRotulo, LarguraRotulo;
  const char* Campo;
  int EsquerdaCampo, LarguraCampo, Topo;
};
const std::vector<TParAnalitico>& ParesAnaliticos();

// "<filter description or Todo o Arquivo>, Total de Clientes <n>".
QString TituloTerciario(const QString& filtroDescricao, int total);

}  // namespace RegrasListagensCliente
