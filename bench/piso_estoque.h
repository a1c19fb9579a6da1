// What the stock and register-table benchmarks share: a path and its floor
// measured in turns (TParPiso) together with the statements each sent (the
// server's global count around each, outside the timed part), reported
// with the goals; and the bare drawing a floor does where the path fills a
// grid or a tree.
#pragma once

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "bench_servidor.h"

// The statements a piece of work sends (the server's count around it, less
// the count's own read), its seconds into `segundos`.
inline double ComandosDaEtapa(TConexao& contador, const std::function<void()>& etapa, double* segundos = nullptr) {
  const qint64 antes = ComandosRecebidos(contador);
  const double s = MedirSegundos(etapa);
  if (segundos) *segundos = s;
  return double(ComandosRecebidos(contador) - antes - 1);
}

// A path next to its necessary floor, round by round, with the statements
// of each per operation (`porUnidade` operations a round: items, searches,
// calls). `contador` is any connection to the benchmark's server.
class TParComandos {
public:
  explicit TParComandos(TConexao& contador, double porUnidade = 1) : m_contador(contador), m_unidades(porUnidade) {}
  // One round: the floor, then the path.
  void Medir(const std::function<void()>& caminho, const std::function<void()>& piso) {
    double p = 0, c = 0;
    m_comandosPiso = ComandosDaEtapa(m_contador, piso, &p) / m_unidades;
    m_comandos = ComandosDaEtapa(m_contador, caminho, &c) / m_unidades;
    m_par.Adicionar(c, p);
  }
  // One round the other way round (a floor that needs what the path did).
  void MedirCaminhoPrimeiro(const std::function<void()>& caminho, const std::function<void()>& piso) {
    double p = 0, c = 0;
    m_comandos = ComandosDaEtapa(m_contador, caminho, &c) / m_unidades;
    m_comandosPiso = ComandosDaEtapa(m_contador, piso, &p) / m_unidades;
    m_par.Adicionar(c, p);
  }
  // A round measured elsewhere.
  void Adicionar(double caminho, double piso, double comandos, double comandosPiso) {
    m_par.Adicionar(caminho, piso);
    m_comandos = comandos / m_unidades;
    m_comandosPiso = comandosPiso / m_unidades;
  }
  const TParPiso& Par() const { return m_par; }
  double Comandos() const { return m_comandos; }
  double ComandosPiso() const { return m_comandosPiso; }
  // The times per operation, their ratio, the statements of both and the
  // goals: within `metaRazao` of the floor, at most `metaComandos`
  // statements an operation.
  void Relatar(benchmark::State& state, double metaRazao, double metaComandos,
               const std::string& prefixo = std::string()) const {
    m_par.Relatar(state, prefixo, m_unidades);
    RelatarMetas(state, metaRazao, metaComandos, m_comandos, m_comandosPiso, prefixo);
  }

private:
  TConexao& m_contador;
  double m_unidades;
  TParPiso m_par;
  double m_comandos = 0, m_comandosPiso = 0;
};

// The rows of a query put bare into a grid: every field of every row a
// text cell, the grid's rows set once (the cells it had are dropped).
inline void PreencherGradePiso(QTableWidget& grade, TConsulta& q) {
  const int colunas = q.FieldCount();
  grade.setUpdatesEnabled(false);
  grade.setRowCount(0);
  grade.setColumnCount(colunas);
  grade.setRowCount(q.RecordCount());
  int linha = 0;
  for (q.First(); !q.Eof(); q.Next(), ++linha)
    for (int c = 0; c < colunas; ++c) grade.setItem(linha, c, new QTableWidgetItem(q.Fields(c).AsString()));
  grade.setUpdatesEnabled(true);
}

// A grid over a query's rows as a bare model: the view asks only for the
// cells it paints, each read from the query's row in memory.
class TModeloPiso : public QAbstractTableModel {
public:
  void Definir(TConsulta* q) {
    beginResetModel();
    m_q = q;
    endResetModel();
  }
  int rowCount(const QModelIndex& = QModelIndex()) const override { return m_q ? m_q->RecordCount() : 0; }
  int columnCount(const QModelIndex& = QModelIndex()) const override { return m_q ? m_q->FieldCount() : 0; }
  QVariant data(const QModelIndex& i, int papel) const override {
    if (papel != Qt::DisplayRole || !i.isValid() || !m_q) return {};
    m_q->SetRecNo(i.row() + 1);
    return m_q->Fields(i.column()).AsString();
  }

private:
  TConsulta* m_q = nullptr;
};

// A widget shown and painted once, as a window is when it opens.
inline void PintarPiso(QWidget& w) {
  w.show();
  w.repaint();
  QCoreApplication::processEvents();
}
