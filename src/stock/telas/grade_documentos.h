// The document grid of the movement form: a view over the list as the server
// sent it. A cell's text is made when the cell is painted or asked for, so a
// list of fifty thousand documents costs its reading and no more; the grid
// keeps the cell-and-row vocabulary the form speaks (current cell, a row's
// record number, a column's title).
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPair>
#include <QColor>
#include <QTableView>
#include <QVector>

#include "stock/dados/lista_movimento_dados.h"
#include "stock/telas/estoque_saida_colunas.h"

// A value as its grid column shows it (dates dd/mm/yyyy, money with two
// decimals and thousands, quantities with three).
QString TextoDaColuna(const QVariant& valor, ColunaGrade::Tipo formato);

class TModeloDocumentos : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

  // The columns shown: field of the list, title and format of each.
  void DefinirColunas(const QStringList& campos, const QStringList& titulos, const QVector<ColunaGrade::Tipo>& formatos);
  // A new reading (the row of a new document, if any, goes).
  void DefinirLista(const TListaLida& lista);
  // An empty row after the list for the document being added.
  void AcrescentarLinhaNova();
  // Colours: the sort column's title; columns painted silver; the dispatch
  // rows whose `serie` is not "OK" in blue on white.
  void DefinirCores(int colunaOrdem, const QVector<bool>& prata, bool expedicao);

  QString Texto(int linha, int coluna) const;
  // A value the document being edited took (a pick of its search) shown in
  // its cell until the next reading.
  void DefinirTexto(int linha, int coluna, const QString& texto);
  qint64 Recno(int linha) const;
  QString Titulo(int coluna) const { return m_titulos.value(coluna); }

private:
  TListaLida m_lista;
  QHash<QPair<int, int>, QString> m_editados;
  QStringList m_campos, m_titulos;
  QVector<ColunaGrade::Tipo> m_formatos;
  QVector<int> m_origem;  // of each column in the list; -1 when the list lacks it
  int m_recno = -1, m_serie = -1;
  bool m_linhaNova = false, m_expedicao = false;
  int m_colunaOrdem = -1;
  QVector<bool> m_prata;
  void ligar();
};

class TGradeDocumentos : public QTableView {
  Q_OBJECT
public:
  explicit TGradeDocumentos(QWidget* pai = nullptr);
  TModeloDocumentos* Modelo() const { return m_modelo; }

  int rowCount() const { return m_modelo->rowCount(); }
  int columnCount() const { return m_modelo->columnCount(); }
  int currentRow() const { return currentIndex().row(); }
  int currentColumn() const { return currentIndex().column(); }
  void setCurrentCell(int linha, int coluna);
  // What a cell shows, a row's record number (0 for the new document's row)
  // and a column's title.
  QString texto(int linha, int coluna) const { return m_modelo->Texto(linha, coluna); }
  qint64 recno(int linha) const { return m_modelo->Recno(linha); }
  QString titulo(int coluna) const { return m_modelo->Titulo(coluna); }

signals:
  void currentCellChanged(int linha, int coluna, int linhaAnterior, int colunaAnterior);
  void cellDoubleClicked(int linha, int coluna);

private:
  TModeloDocumentos* m_modelo;
};
