// The A4 simple note with a picture of each product (`TNotaSimplesA4Foto`,
// report `PrNotaSimplesA4Foto`): the company and document block, the
// supplier, one 49-unit line per item with the product's picture beside it
// (an empty cell when there is none or it cannot be read), and the summary
// with the quantities and totals. The movement form sets the named controls
// and the rows and hands the report to the shared report entry.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class QLabel;

class TNotaSimplesA4Foto : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TNotaSimplesA4Foto(QWidget* parent = nullptr);
  ~TNotaSimplesA4Foto() override;

  // The items: code, supplier code, description, unit, quantity, IPI %,
  // price, amount and the picture file (empty: no picture).
  void DefinirItens(const std::vector<QStringList>& linhas) { m_linhas = linhas; }
  const std::vector<QStringList>& Itens() const { return m_linhas; }
  TRelatorio* PrNotaSimplesA4Foto = this;

  QLabel *Imagem = nullptr, *EmpresaVenda = nullptr, *QrDados = nullptr, *QrMensagem = nullptr, *QrTipoNota = nullptr,
         *NF = nullptr, *Numero = nullptr, *DataVenda = nullptr, *QrApelido = nullptr, *Fantasia = nullptr,
         *Nome = nullptr, *CpfCnpj = nullptr, *QrInscricaoEstadual = nullptr, *FoneCom = nullptr, *FoneRes = nullptr,
         *Fax = nullptr, *Endereco = nullptr, *Bairro = nullptr, *Cidade = nullptr, *Estado = nullptr, *Cep = nullptr,
         *QrVendedor = nullptr, *QrCliente = nullptr, *QtdeItens = nullptr, *LbTotalNota = nullptr, *Soma = nullptr,
         *LbOutrosDescontos = nullptr, *Desconto = nullptr, *LbTotIpi = nullptr, *Ipi = nullptr,
         *LbTotalPagar = nullptr, *Liquido = nullptr, *LbPrecoVenda = nullptr, *LbPagar = nullptr;

  int PrepararPaginas(QPainter& pintor) override;

private:
  std::vector<QStringList> m_linhas;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};
