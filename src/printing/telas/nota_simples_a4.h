// The A4 simple note of a movement document (`TNotaSimplesA4`, report
// `PrNotaSimplesA4`): the company block beside the logo, the title box with
// the number, the party, one line per item under the column headings, and
// the summary with the seller, the signatures, the quantities, the totals
// and the memo of titles and observation. The movement form moves, hides
// and re-captions the named headings and fields per model, sets the values
// and the rows, and hands the report to the shared report entry; the page is
// laid out from the controls when it is printed or previewed. A detail
// field prints at its heading's left and width.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class QLabel;

class TNotaSimplesA4 : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TNotaSimplesA4(QWidget* parent = nullptr);
  ~TNotaSimplesA4() override;
  TRelatorio* PrNotaSimplesA4 = this;

  // The rows, by the columns of `Campos()`.
  static const QStringList& Campos();
  void DefinirItens(const std::vector<QStringList>& linhas) { m_linhas = linhas; }
  const std::vector<QStringList>& Itens() const { return m_linhas; }

  // Money captions, the IPI total line and the country's rules; run by the
  // fill and again before every output.
  void Monta();
  // What `Monta` reads: the currency, the note's IPI total, the country's
  // tax-number label (set: "ANGOLA") and the amount to pay in dollars.
  QString Moeda = QStringLiteral("R$");
  double TotalIpi = 0;
  bool Angola = false;
  QString RotuloNif, ValorDolar;
  // A model without money columns and totals (the IPI line stays hidden).
  bool SemValores = false;

  // The columns the item fields read (the "Prazo" column of budgets reads
  // the lot; the dispatch notes print the short description).
  QString CampoDescricao = QStringLiteral("DETALHADA"), CampoAcrescimo = QStringLiteral("ACRESCIMO");
  // The memo (one entry a line) and its font ("FixedSys" on the receipt).
  QStringList QrMemo1;
  QString FonteMemo;
  // The title's height and size (the receipt's title is larger).
  int AlturaTitulo = 16;
  double TamanhoTitulo = 10;

  QLabel *Imagem = nullptr, *EmpresaVenda = nullptr, *QrDados = nullptr, *QrMensagem = nullptr, *QrTipoNota = nullptr,
         *Numero = nullptr, *LbEmpresa = nullptr, *Empresa = nullptr, *RLLabel3 = nullptr, *Fantasia = nullptr,
         *QrRsocial = nullptr, *Nome = nullptr, *LbData = nullptr, *DataVenda = nullptr, *LbCpf = nullptr,
         *CpfCnpj = nullptr, *LbInscricaoEstadual = nullptr, *QrInscricaoEstadual = nullptr, *FoneCom = nullptr,
         *FoneRes = nullptr, *Fax = nullptr, *Endereco = nullptr, *LbReferencia = nullptr, *QrReferencia = nullptr,
         *Bairro = nullptr, *Cidade = nullptr, *QrApelido = nullptr, *Estado = nullptr, *LbCep = nullptr,
         *Cep = nullptr, *LbPeso = nullptr, *QrPEso = nullptr, *LbNF = nullptr, *QrNf = nullptr;
  // Headings and the item fields under them.
  QLabel *LbItem = nullptr, *LbCodigo = nullptr, *LbCodigoFornecedor = nullptr, *LbDescricao = nullptr,
         *LbUnidade = nullptr, *LbQtde = nullptr, *LbIPI = nullptr, *LbPrecoVenda = nullptr, *LbDesconto = nullptr,
         *LbAcrescimo = nullptr, *LbPagar = nullptr;
  QLabel *QrItem = nullptr, *QrCodigo = nullptr, *QrCodigoFornecedor = nullptr, *QrDetalhada = nullptr,
         *QrLocal = nullptr, *QrUnidade = nullptr, *QrQtde = nullptr, *QrIpi = nullptr, *QrPrecoVenda = nullptr,
         *QrDesconto = nullptr, *QrAcrescimo = nullptr, *QrTotal = nullptr;
  QLabel *QrResponsavel = nullptr, *QrVendedor = nullptr, *QrVisto = nullptr, *QrAceiteCliente = nullptr,
         *QrClienteCiente = nullptr, *QrItens = nullptr, *QtdeItens = nullptr, *LbTotalNota = nullptr, *Soma = nullptr,
         *LbOutrosDescontos = nullptr, *Desconto = nullptr, *LbTotIpi = nullptr, *Ipi = nullptr,
         *LbTotalPagar = nullptr, *Liquido = nullptr;

  // Moves a heading (and so its field) to a left and width.
  static void Coluna(QLabel* titulo, int left, int width);
  static void Ocultar(std::initializer_list<QLabel*> controles);

  int PrepararPaginas(QPainter& pintor) override;

private:
  std::vector<QStringList> m_linhas;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};
