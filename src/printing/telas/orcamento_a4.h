// The plain A4 budget sheet of a movement document (`TOrcamentoA4`): the
// company block beside the logo, the title box with the number, the party
// with the attention-of text, one line per item (description, quantity,
// price and amount; a line without price prints its description alone) and
// the summary with the observation, the totals, the seller and the
// customer's acceptance. The movement form sets the named controls and the
// rows and hands the report to the hub's report set-up.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class QLabel;

class TOrcamentoA4 : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TOrcamentoA4(QWidget* parent = nullptr);
  ~TOrcamentoA4() override;

  // The rows: description, quantity, price and amount as printed (a line
  // without price has only its description).
  void DefinirItens(const std::vector<QStringList>& linhas) { m_linhas = linhas; }
  const std::vector<QStringList>& Itens() const { return m_linhas; }

  // The money captions and the country's tax-number label; a switched-off
  // label stays off.
  void Monta(const QString& moeda, bool angola, const QString& rotuloNif);

  QLabel *Imagem = nullptr, *EmpresaVenda = nullptr, *QrDados = nullptr, *QrMensagem = nullptr, *QrTipoNota = nullptr,
         *Numero = nullptr, *Fantasia = nullptr, *QrAtt = nullptr, *QrApelido = nullptr, *QrEndereco = nullptr,
         *LbCPF = nullptr, *CpfCnpj = nullptr, *FoneCom = nullptr, *FoneRes = nullptr, *LbDescricao = nullptr,
         *LbQtde = nullptr, *LbPreco = nullptr, *LbPagar = nullptr, *QrPrecoVenda = nullptr, *QrTotal = nullptr,
         *LbTotalNota = nullptr, *Soma = nullptr, *LbOutrosDescontos = nullptr, *Desconto = nullptr,
         *LbTotalPagar = nullptr, *Liquido = nullptr, *QrResponsavel = nullptr, *QrVendedor = nullptr,
         *QrAceiteCliente = nullptr;
  // The observation, one entry a line.
  QStringList QRMemo1;

  int PrepararPaginas(QPainter& pintor) override;

private:
  std::vector<QStringList> m_linhas;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};
