// "Receita retida" (`TMirelReceitaRetida`): the prescriptions the pharmacy
// keeps at the counter, each tied to the sale (or order) whose fiscal
// document it belongs to. Rows are typed in the grid; a save checks the
// required fields and the sale's invoice or coupon, and is one write.
// Created by the main menu for each use, modal, freed when closed.
#pragma once

#include <QDialog>

#include "shared/fim_da_janela.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QToolButton;

class TMirelReceitaRetida : public QDialog {
  Q_OBJECT
public:
  explicit TMirelReceitaRetida(QWidget* parent = nullptr);

  // The grid's columns, in order (`recno` kept in each row's first cell).
  enum Coluna { cEmpresa, cNumero, cMedico, cData, cRegistro, cTipoReceita, cTipoUso, cConselho, cConselhoUf, cColunas };
  static QString CampoDaColuna(int coluna);

  void FormShow();
  // Reopens the list with a condition (" where ..." or empty) and its values.
  void Abrir(const QString& condicao = QString(), const QString& numero = QString(), const QDate& data = QDate());
  void BtIncluirClick();
  void BtCancelarClick();
  // Saves the row being typed; false when a check refused it (the row stays).
  bool BtGravarClick();
  void BtExcluirClick();
  void BtFiltroClick();
  void FiltrarClick();
  void AnulaClick();
  void SaidaFiltroClick();
  // F3 on the company or the kind of prescription.
  void PesquisarEmpresa();
  void AbrirTipos();
  void AceitarTipoClick();
  void BtMenuPafClick();

  enum class Estado { Navegacao, Edicao, Insercao };
  Estado EstadoLinha() const { return m_estado; }

  QTableWidget* DbgitemReceita = nullptr;
  QLabel* Status = nullptr;
  QToolButton *BtGravar = nullptr, *BtSaida = nullptr, *BtIncluir = nullptr, *BtCancelar = nullptr,
              *BtExcluir = nullptr, *BtFiltro = nullptr, *BtMenuPaf = nullptr;
  QFrame *PnTipos = nullptr, *PnFiltro = nullptr;
  QListWidget* TipoReceita = nullptr;
  QToolButton *Aceitar = nullptr, *SaidaTipos = nullptr, *Filtrar = nullptr, *Anula = nullptr, *SaidaFiltro = nullptr;
  QLineEdit *EdtPesqNumero = nullptr, *DataPesquisa = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  Estado m_estado = Estado::Navegacao;
  int m_linha = -1;  // the row being typed
  bool m_preenchendo = false;
  bool m_mostrada = false;
  bool m_multi = false;
  void montar();
  QString celula(int linha, int coluna) const;
  void focarColuna(int coluna);
  void editar();
  void proximaColuna();
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
