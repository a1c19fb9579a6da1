// A move between live and history tables, slice by slice: each slice of the
// period is one write in which each step's rows are locked, copied by the
// target's columns (the record number given anew) and removed from where
// they were, the two counts compared. A failure undoes the slice it met
// (throws ErroBanco); the slices before it stay moved, so a move cut short
// and run again moves each row once.
#pragma once

#include <QDate>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class EscritaRede;
class TConexao;
struct TPassoArquivo;
struct TPlanoArquivo;

// The select list that fills `destino`'s columns, in its order, from
// `origem`'s: "null" for recno, the column where the source has it (names
// compared whole, any case); where it has not, '' when `tolerante`, else
// the name itself (the server then refuses the copy).
QString ColunasDeCopia(const QStringList& destino, const QStringList& origem, bool tolerante = true);

// The rows of the plan per day of its date column, over the steps that
// have a date of their own (read on `c`).
std::vector<std::pair<QDate, qint64>> LinhasPorDia(TConexao& c, const TPlanoArquivo& plano);

// Each table's columns as a move read them, by table: the slices of one
// move read them once.
using TColunasArquivo = std::map<QString, QStringList>;

// One slice's plan moved within `escrita`; `aoPasso` hears of each step
// before it runs (of a step `SoComLinhas`, only when it has rows). A step
// whose copy finds no rows sends no removal and queues nothing for
// replication.
// A table's columns are taken from `colunas` when it holds them; read
// otherwise, and kept there when it is given. The rows each step moved.
std::vector<quint64> ExecutarArquivamento(EscritaRede& escrita, const TPlanoArquivo& plano,
                                          const std::function<void(const TPassoArquivo&)>& aoPasso = {},
                                          TColunasArquivo* colunas = nullptr);

// About this many source rows are moved in one write.
constexpr qint64 kLinhasPorFatia = 10000;

struct TResultadoArquivo {
  int Fatias = 0;       // the slices of the period
  int Movidas = 0;      // the slices moved (all of them unless `Erro`)
  quint64 Linhas = 0;   // the rows copied
  QString Erro;         // the failure that stopped the move (empty: none)
};

// The whole move: the period cut into slices of about `limite` rows, each
// slice planned by `plano(inicio, fim)` and moved in a write of its own, run
// again whole on a conflict with another write; the move stops at the first
// slice that fails. `aviso` hears of each step with its slice ("Lote 2/5").
TResultadoArquivo ArquivarPorFatias(const QDate& inicio, const QDate& fim,
                                    const std::function<TPlanoArquivo(const QDate&, const QDate&)>& plano,
                                    const std::function<void(const QString&)>& aviso, qint64 limite = kLinhasPorFatia);

// Called after each slice's write committed (its number from 1): the tests
// cut a move short there.
std::function<void(int fatia)>& AposFatiaArquivada();
