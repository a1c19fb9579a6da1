// The drawn sale notes: the A5 note (`TNSimplesA5`) and the A4 note
// (`TCaixaSimplesA4`, report `PrCaixaSimplesA4`). The note printers set the
// values on the named controls and hand the report to the shared print
// entry; the page is laid out from those controls when it is printed or
// previewed: company heading with the logo, document, customer, the items,
// the instalment memo and the totals.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class QLabel;

class TNotaSimplesDesenhada : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TNotaSimplesDesenhada(QWidget* parent = nullptr);
  ~TNotaSimplesDesenhada() override;

  // The document's items: code, description, unit, quantity, unit price
  // and total, one list per item.
  void DefinirItens(const std::vector<QStringList>& linhas);
  int QuantidadeItens() const { return int(m_linhas.size()); }

  QLabel *DataVenda = nullptr, *CpfCnpj = nullptr, *Imagem = nullptr, *QrMensagem = nullptr, *QrDados = nullptr,
         *EmpresaVenda = nullptr, *QrTipoNota = nullptr, *Soma = nullptr, *Desconto = nullptr, *Liquido = nullptr;

  int PrepararPaginas(QPainter& pintor) override;

protected:
  QLabel* rotulo(const char* nome, const QString& texto = QString());
  // The bands: heading, item titles and items; the caller adds the rest.
  void montarCabecalho(const QString& numero, const QString& cliente, const QString& extra);
  std::vector<TCampoRelatorio> camposTotais(int topo);
  virtual void montar() = 0;

private:
  std::vector<QStringList> m_linhas;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
  QTemporaryDir m_pasta;
};

class TNSimplesA5 : public TNotaSimplesDesenhada {
  Q_OBJECT
public:
  explicit TNSimplesA5(QWidget* parent = nullptr);
  QLabel *QrNF = nullptr, *QRMemo1 = nullptr;
  // The footer band (its height follows the memo's).
  QWidget* Rodape = nullptr;
  QString Cliente;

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
         *LbOutrosDescontos = nullptr, *LbPeso = nullptr, *QrPEso = nullptr;
  QString Cliente;

protected:
  void montar() override;
};
