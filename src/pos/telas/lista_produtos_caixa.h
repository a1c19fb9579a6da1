// The product search window of the sale screens (`TListaProdutosCaixa`,
// "Relação de Produtos e Serviços"): the products of `estoque` filtered as
// the user types, by description (four match methods), code, subgroup,
// extra field, factory code, supplier or barcode reference; the product
// chosen, and with prices by payment method the price, go back to the
// caller through the hub's `Produto`, `PrecoVenda` and `FormaPagamento`.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPair>
#include <QString>
#include <memory>
#include <vector>

#include "pos/regras/desconto_caixa.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TListaProdutosCaixa : public QDialog {
  Q_OBJECT
public:
  explicit TListaProdutosCaixa(QWidget* parent = nullptr);
  ~TListaProdutosCaixa() override;

  // Sets the base condition (company, capture flag "N" forbids taking a
  // product from another company, extra condition) and shows the window
  // modally; `modal` false leaves it shown (tests).
  void Mostrar(const QString& empresa, const QString& chamador, const QString& captura, const QString& condicao,
               bool modal = true);
  // The statement of the last search, and the one of the last page read
  // (with the index the server walks and the page's limit).
  QString SqlAtual() const { return m_sql; }
  QString SqlLido() const { return m_sqlLido; }
  // Keys typed in a search field or the grid (`tecla` a Qt key, `texto`
  // its character); true when taken.
  bool Tecla(QWidget* campo, int tecla, const QString& texto);
  void EscolherProduto();
  // The product's balance in the other companies (`BtBuscaProdutoCapturaClick`)
  // and the company chosen there (`Enter`) or the list left (`Esc`).
  void BtBuscaProdutoCapturaClick();
  void CapturaTecla(int tecla);
  // Leaving the supplier field: the supplier narrows every search after it.
  void EdFornecedorExit();
  void TransfereClick();
  void MostraPreco();
  // A click on a column title orders the list by that column.
  void TituloClick(int coluna);
  // The size/colour grid balance of the current product.
  void BtGradeClick();
  // The supplier search window into the supplier field.
  void LbFornecedorClick();
  // The columns' widths in the grid's width (`MontaDbg`).
  void MontaDbg();
  // The grid column of a field ("codigo", "precorevenda", ...).
  static int ColunaDoCampo(const char* campo);

  QLineEdit *DescricaoProduto = nullptr, *CodProduto = nullptr, *SubGrupo = nullptr, *CodExtra1 = nullptr,
            *CodFornecedor = nullptr, *EdFornecedor = nullptr, *EdReferencia = nullptr;
  QComboBox* ComoFiltrar = nullptr;
  QTableWidget *DbgProduto = nullptr, *DbgPreco = nullptr;
  QFrame *PnEscolha = nullptr, *PnPreco = nullptr, *PnCaptura = nullptr;
  QTableWidget* DbgCaptura = nullptr;
  QPushButton *BtBuscaProdutoSiga = nullptr, *BtBuscaProdutoCaptura = nullptr, *BtGrade = nullptr,
              *BtBuscaProdutohelp = nullptr, *BtBuscaProdutoSaida = nullptr, *LbFornecedor = nullptr;
  // The current product's details below the grid.
  QLineEdit *EdExtra1 = nullptr, *EdLocalizacao = nullptr, *EdEmbalagem = nullptr, *EdFornecedorProduto = nullptr,
            *EdObservacao = nullptr, *EdDetalhada = nullptr, *EdEmpresa = nullptr;
  QLabel *LbEmbalagem = nullptr, *LbEmpresa = nullptr, *LbDescricao = nullptr;
  QLabel* LbEscolha = nullptr;
  QPushButton *BtTransfere = nullptr, *BtFinalizar = nullptr, *BtRefazer = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

private:
  bool m_capturaPermitida = false;
  QString m_empresa, m_base, m_ordem = QStringLiteral("descricao"), m_sql, m_sqlLido;
  bool m_saldoMaior = false;
  int m_colunaOrdem = 3;
  MetodoBusca m_metodo;
  bool m_incremental = true;
  // The tax codes (code: rate, fiscal code), read once.
  QHash<QString, QPair<double, QString>> m_tributos;
  // Rows are read a page at a time, the next page as the grid is scrolled
  // to its end; `m_fim` once the last page came.
  int m_lidas = 0;
  bool m_fim = true;
  // The pages read, kept for the panels below the grid: each with its
  // first grid row and where its columns hold the details' fields.
  struct PaginaLida;
  std::vector<std::unique_ptr<PaginaLida>> m_paginas;
  // The details' field `campo` of the grid row `linha` (empty for none).
  QString detalheDaLinha(int linha, const char* campo);
  CaminhoBusca m_caminho = CaminhoBusca::Livre;
  void abrir(const QString& sql, CaminhoBusca caminho);
  void lerPagina();
  void buscar(QLineEdit* digitado, const QString& valor);
  QString textoCampo(const char* nome) const;
  void escolherPreco(bool segundo);
  void mostrarDetalhes(int linha);
  void destacarTitulos();
};

// The window shown for a caller (the module entry "TListaProdutosCaixa.Mostrar"
// of the counter, restaurant, workshop and fuel screens, and the register's
// slot); `precoPercentual` enables the price panel.
void MostrarListaProdutosCaixa(QWidget* chamador, const QString& empresa, const QString& modulo,
                               const QString& captura, const QString& condicao, bool precoPercentual);
