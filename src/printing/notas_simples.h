// The simple sale notes on sheets: the A5 note `TNotaSimplesVendaA5` and the A4 note
// `TNotaSimplesVendaA4`. A caller fills the named texts of the form (company
// block, title, number, date, customer and document, seller, totals, the
// payment memo, the weight) and its item rows, then hands the form to the
// shared print and preview entry. A text or caption made invisible is left
// out of the page.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class TNotaSimplesVenda : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TNotaSimplesVenda(bool a5, QWidget* parent = nullptr);

  // The company block, the note's title and its number and date.
  QString Imagem, EmpresaVenda, QrDados, QrMensagem, QrTipoNota, QrNumero, DataVenda;
  // The customer, its CPF or CNPJ, the seller and the number of items.
  QString Fantasia, CpfCnpj, QrNomeVendedor, QtdeItens;
  // Totals: the gross sum, the discount (with its caption `LbOutrosDescontos`)
  // and the net amount; the payment memo; the weight (caption `LbPeso`).
  QString Soma, Desconto, Liquido, QrMemo1, QrPEso;
  bool DescontoVisivel = true, PesoVisivel = false;
  // Item rows: code, description, quantity, unit, price, discount, total.
  std::vector<QStringList> Itens;

  // The layout laid from the texts (called by the print entry through
  // `PrepararPaginas`).
  int PrepararPaginas(QPainter& pintor) override;

private:
  bool m_a5;
  std::unique_ptr<TDadosTabelaRelatorio> m_linhas;
  void montar();
};

class TNotaSimplesVendaA5 : public TNotaSimplesVenda {
  Q_OBJECT
public:
  explicit TNotaSimplesVendaA5(QWidget* parent = nullptr) : TNotaSimplesVenda(true, parent) {}
};

class TNotaSimplesVendaA4 : public TNotaSimplesVenda {
  Q_OBJECT
public:
  explicit TNotaSimplesVendaA4(QWidget* parent = nullptr) : TNotaSimplesVenda(false, parent) {}
};
