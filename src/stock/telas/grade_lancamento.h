// The size/colour grid entry window of a document item: the item's quantity
// is split over the cells of its product (5 shirts: 2 of M/blue, 3 of G/red),
// one row per chosen cell in a work table of this workstation, and when all
// of it is distributed and the user confirms, the rows are written to
// `grademovimento` (or to the terminal's staging table for a register line
// being edited and for the stock adjustment).
//
// Callers create the window, call `AbrirCamposGrade` once (it shows the
// window modally) and get back the key under which the rows were written,
// "0" when the user abandoned the distribution.
//
// Origins: "caixa" (register lines and exchange), "estoque" (grid buttons of
// the register and of the movement document), "estoquecompra" (movement item
// posting), "ajuste" (stock adjustment worksheet).
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "shared/registro_editavel.h"
#include "stock/dados/grade_dados.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TGradeLancamento : public QDialog {
public:
  explicit TGradeLancamento(QWidget* parent = nullptr);
  ~TGradeLancamento() override;

  // --- components ------------------------------------------------------
  QFrame *PnGrade = nullptr, *PnEscolhaItemGrade = nullptr;
  QLabel *PnDistribuir = nullptr, *ImTitulo = nullptr, *ImSelecao = nullptr;
  QLineEdit* EdtQtdeSolicitadaMovimento = nullptr;
  QTableWidget *DbgGradeMovimento = nullptr, *DbgGradeSelecao = nullptr;
  QPushButton *BtIncluirItenGrade = nullptr, *BtExcluirIten = nullptr, *BtSalvar = nullptr, *BtSiga = nullptr,
              *BtSaldo = nullptr, *BtSair = nullptr, *BtSigaSelecao = nullptr, *BtSairSelecao = nullptr;
  // The rows being entered (the work table) and the product's cells.
  TRegistroEditavel GradeMovimento;
  QList<TCelulaGrade> GradeNovo;

  // --- entry -------------------------------------------------------------
  // Key, product code, company, document number, quantity, type, origin.
  // Prepares the work table, shows the window modally and returns the key
  // the rows were written under ("0": abandoned).
  QString AbrirCamposGrade(const QString& chave, const QString& codigo, const QString& empresa,
                           const QString& numero, const QString& qtde, const QString& tipo, const QString& origem);
  void AbrirCamposGrade(const QString& chave, const QString& codigo, const QString& empresa, const QString& numero,
                        const QString& qtde, const QString& tipo, const QString& origem, QString& resultado);

  // The quantity already distributed (sum of the work rows).
  double TotalDistribuido();
  // Writes the distribution back after the confirmation (mode 0 new item, 1
  // existing item) and closes the window; anything but "SIM" changes nothing.
  void EfetivaTransferencia(int modo);
  // Opens the cell chooser.
  void MontaSelecao();

  // --- what the user does ------------------------------------------------
  // Chooses the chooser's row (Enter, double click or its "Enter" button).
  void EscolherCelula(int linha);
  void DbgGradeSelecaoDblClick();
  void BtSairSelecaoClick();
  // Types a quantity into the current row (starts editing it when needed);
  // false when refused.
  bool DigitarQuantidade(const QString& texto);
  // Enter in the row grid: on the quantity column posts the row being
  // edited, elsewhere moves to the description column.
  void TeclaEnter(bool colunaQtde = true);
  void TeclaF3();
  // Makes row `linha` of the row grid current (refused while editing).
  bool IrParaLinha(int linha);
  void BtIncluirItenGradeClick();
  void BtExcluirItenClick();
  void BtSalvarClick();
  void BtSigaClick();
  void BtSaldoClick();
  void BtSairClick();

  // --- state -------------------------------------------------------------
  QString Resultado() const { return m_resultado; }
  QString Restante() const { return m_restante; }
  int Modo() const { return m_modo; }
  QString TabelaTrabalho() const { return m_tabela; }
  QString RecnoProduto() const { return m_recnoProduto; }
  bool SelecaoVisivel() const;

  // Column titles of the row grid and of the chooser.
  QString GradeDescricao(int linha) const;
  QString GradeTipo(int linha) const;

protected:
  void showEvent(QShowEvent* evento) override;
  void done(int resultado) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QString m_qtde, m_recnoProduto, m_tipo, m_tabela, m_origem, m_empresa, m_numero, m_codigo, m_resultado,
      m_restante, m_prefixo;
  int m_modo = 0;
  bool m_esc = false, m_efetivado = false, m_fechado = false, m_suspenso = false, m_segundaDescricao = true;
  // The quantity a chosen cell starts with is typed over by the first key.
  bool m_qtdeSugerida = false;

  QString apelido() const;
  QString tabelaTerminal() const;
  void depoisGravar();
  bool antesGravar();
  void depoisExcluir();
  bool postar();
  void recalcular();
  void mostrarLinhas();
  void fecharSelecao();
  QString chaveLivre();
  const TCelulaGrade* celula(const QString& recno) const;
  QString numeroDoProduto(const QString& codigo, const QString& empresa, bool porFornecedor);
};

extern TGradeLancamento* GradeLancamento;
