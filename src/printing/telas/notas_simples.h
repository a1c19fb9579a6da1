// The simple sale notes on plain paper: the A5 note (`TNSimplesA5`, the left
// half of an A4 landscape sheet) and the A4 note (`TCaixaSimplesA4`, report
// `PrCaixaSimplesA4`). The note printers set the values on the named
// controls, the sale's header texts, the customer record and the items, and
// hand the report to the shared print entry; the page is laid out from them
// when it is printed or previewed. A control made invisible is left out of
// the page.
#pragma once

#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class QLabel;

// One item line: the columns of the item query.
struct TItemNotaSimples {
  QString Codigo, CodigoFornecedor, Detalhada, Unidade, Qtde, PrecoVenda, Acrescimo, Desconto, Total;
};

class TNotaSimplesDesenhada : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TNotaSimplesDesenhada(QWidget* parent = nullptr);
  ~TNotaSimplesDesenhada() override;

  // The sale's items (`VendaDetX`), in print order.
  void DefinirItens(const std::vector<TItemNotaSimples>& itens);
  int QuantidadeItens() const { return int(m_itens.size()); }

  QLabel *DataVenda = nullptr, *CpfCnpj = nullptr, *Imagem = nullptr, *QrMensagem = nullptr, *QrDados = nullptr,
         *EmpresaVenda = nullptr, *QrTipoNota = nullptr, *Soma = nullptr, *Desconto = nullptr, *Liquido = nullptr;
  // The sale's header (`VendaX`): its customer, seller and invoice number.
  QString Cliente, Vendedor, Nf;
  // The customer's record (`Cliente`/`ClienteX`) by lower-case column name.
  QMap<QString, QString> ClienteX;

  int PrepararPaginas(QPainter& pintor) override;

protected:
  QLabel* rotulo(const char* nome, const QString& texto = QString());
  // A value of the page by name ("[nome]" in the layout).
  QString valor(const QString& nome, const QString& texto);
  virtual void montar() = 0;
  std::vector<TItemNotaSimples> m_itens;

private:
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};

class TNSimplesA5 : public TNotaSimplesDesenhada {
  Q_OBJECT
public:
  explicit TNSimplesA5(QWidget* parent = nullptr);
  QLabel *QrNF = nullptr, *LnNf = nullptr, *QRMemo1 = nullptr;
  // The page footer (its height follows the memo's).
  QWidget* Rodape = nullptr;
  // The number of the sale (`numero` of `VendaX`).
  QString Numero;

protected:
  void montar() override;
};

class TCaixaSimplesA4 : public TNotaSimplesDesenhada {
  Q_OBJECT
public:
  explicit TCaixaSimplesA4(QWidget* parent = nullptr);
  // The report handed to the print entry (the form itself).
  TRelatorio* PrCaixaSimplesA4 = nullptr;
  QLabel *QtdeItens = nullptr, *QrRsocial = nullptr, *QrNome = nullptr, *QrNumero = nullptr, *QrMemo1 = nullptr,
         *LbOutrosDescontos = nullptr, *LbPeso = nullptr, *QrPEso = nullptr, *QrNomeVendedor = nullptr,
         *LbCpf = nullptr, *LbInscricaoEstadual = nullptr, *InscricaoEstadual = nullptr, *LbCep = nullptr,
         *LbDolar = nullptr, *QrDolar = nullptr, *LbTotalNota = nullptr, *LbTotalPagar = nullptr;

protected:
  void montar() override;

private:
  // Before the report prints: money captions and the country's rules.
  void PrCaixaSimplesA4BeforePrint();
};
