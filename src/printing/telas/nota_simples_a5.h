// The half-sheet notes of a movement document: `TNotaSimplesA5` on the left
// half of a landscape A4 sheet and `TNotaSimplesA5Letter` on a landscape
// Letter sheet. The movement form sets the named controls and the item rows
// and hands the report to the shared print entry; the page is laid out from
// the controls when it is printed or previewed: the company and document
// block, the party, the column titles, one line per item and the footer
// with the totals and the memo of payments and observation.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class QLabel;

class TNotaSimplesA5 : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TNotaSimplesA5(QWidget* parent = nullptr, bool letter = false);
  ~TNotaSimplesA5() override;

  // The items: code, description, unit, quantity, price, discount %,
  // increase % and total, as printed.
  void DefinirItens(const std::vector<QStringList>& linhas) { m_linhas = linhas; }
  int QuantidadeItens() const { return int(m_linhas.size()); }
  bool Letter() const { return m_letter; }

  // The money captions with the currency symbol (unless the model without
  // prices took them) and the country's captions.
  void Monta(const QString& moeda, bool angola, const QString& rotuloNif);

  // Controls of the page header, columns and footer.
  QLabel *Imagem = nullptr, *EmpresaVenda = nullptr, *QrDados = nullptr, *QrMensagem = nullptr, *QrTipoNota = nullptr,
         *Numero = nullptr, *NF = nullptr, *LbData = nullptr, *DataVendaX = nullptr, *LbEmissao = nullptr,
         *DataHoraVendaX = nullptr, *Nome = nullptr, *LbCpf = nullptr, *CpfCnpj = nullptr, *QrEndereco = nullptr,
         *LbInscricaoEstadual = nullptr, *QrInscricaoEstadual = nullptr, *LbCep = nullptr, *QRDBText3 = nullptr,
         *QRDBText4 = nullptr, *LbPreco = nullptr, *LbDesconto = nullptr, *LbAcres = nullptr, *LbPagar = nullptr,
         *LbLinha = nullptr, *QrPrecoVenda = nullptr, *QrTotal = nullptr, *QrVisto = nullptr, *QrVendedor = nullptr,
         *LbTotal = nullptr, *Soma = nullptr, *LbOutrosDescontos = nullptr, *Desconto = nullptr,
         *LbTotalPagar = nullptr, *Liquido = nullptr;
  // The memo of payment lines and the observation, one entry a line.
  QStringList QRMemo1;
  // Heights of the footer band, its memo and the memo's frame.
  int AlturaRodape = 177, AlturaMemo = 69, AlturaMoldura = 79;
  // Width of the "% Desc." column (the model without prices widens it).
  int LarguraDesconto = 33;

  int PrepararPaginas(QPainter& pintor) override;

private:
  QLabel* rotulo(const char* nome, const QString& texto = QString());
  bool m_letter = false;
  std::vector<QStringList> m_linhas;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};

class TNotaSimplesA5Letter : public TNotaSimplesA5 {
  Q_OBJECT
public:
  explicit TNotaSimplesA5Letter(QWidget* parent = nullptr) : TNotaSimplesA5(parent, true) {}
};
