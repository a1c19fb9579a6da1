// The rental note of a movement document (`TNotaLocacao`, report
// `PrNotaLocacao`): the company and document block, the party, one line per
// rented item with its return date and days, and the summary with the
// rental total, discount, freight, the amount to pay and the memo of
// instalments and observation. The movement form sets the named controls
// and the rows and hands the report to the shared report entry.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class QLabel;

class TNotaLocacao : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TNotaLocacao(QWidget* parent = nullptr);
  ~TNotaLocacao() override;

  // The items: code, supplier code, description, unit, quantity, price,
  // return date, days and amount, as printed.
  void DefinirItens(const std::vector<QStringList>& linhas) { m_linhas = linhas; }
  int QuantidadeItens() const { return int(m_linhas.size()); }
  TRelatorio* PrNotaLocacao = this;

  QLabel *Imagem = nullptr, *EmpresaVenda = nullptr, *QrDados = nullptr, *QrMensagem = nullptr, *QrTipoNota = nullptr,
         *QrNumero = nullptr, *Fantasia = nullptr, *QrNome = nullptr, *DataVenda = nullptr, *LbCpf = nullptr,
         *CpfCnpj = nullptr, *LbInscricaoEstadual = nullptr, *InscricaoEstadual = nullptr, *FoneCom = nullptr,
         *FoneRes = nullptr, *Fax = nullptr, *Endereco = nullptr, *Numero = nullptr, *Cidade = nullptr,
         *Bairro = nullptr, *Estado = nullptr, *LbCep = nullptr, *Cep = nullptr, *NF = nullptr, *Referencia = nullptr,
         *LbPreco = nullptr, *Lb07 = nullptr, *Lb08 = nullptr, *LbTotal = nullptr, *QrNomeVendedor = nullptr,
         *QrCliente = nullptr, *QtdeItens = nullptr, *LbTotalNota = nullptr, *Soma = nullptr,
         *LbOutrosDescontos = nullptr, *Desconto = nullptr, *LbDolar = nullptr, *QrDolar = nullptr,
         *LbTotalPagar = nullptr, *Liquido = nullptr;
  QStringList QrMemo1;

  int PrepararPaginas(QPainter& pintor) override;

private:
  QLabel* rotulo(const char* nome, const QString& texto = QString());
  std::vector<QStringList> m_linhas;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};
