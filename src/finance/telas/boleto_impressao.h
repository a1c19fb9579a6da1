// The pre-printed boleto: the seven variable fields of each work row printed
// on the bank's own form at the positions kept per bank, and the designer
// ("Definição do Formato de Boleto Bancário") where the user drags the
// fields over the form and saves their positions.
#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

#include "finance/dados/boleto_dados.h"
#include "printing/relatorio_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The report: one band `BandaDados` per work row.
class TBoletoImpressao : public QWidget {
  Q_OBJECT
public:
  explicit TBoletoImpressao(QWidget* parent = nullptr);
  ~TBoletoImpressao() override;
  TRelatorioLayout* PrBoletoImpressao;
  // The band's field of a position stem ("Valor").
  TCampoRelatorio* Campo(const QString& nome);
  // Fills the band's rows.
  void Carregar(std::vector<QStringList> linhas);

private:
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};

// Sets the seven fields at the bank's positions; the place of payment shows
// only with `EmitirLocal` "T".
void MontaBoleto(TBoletoImpressao& relatorio, const TPosicoesBoleto& posicoes);
// The work rows previewed on the pre-printed form (EAbort after the preview).
void PreverBoletoPreImpresso(TBoletoDados& dados, const TPosicoesBoleto& posicoes);

class TDefineBoleto : public QWidget {
  Q_OBJECT
public:
  explicit TDefineBoleto(QWidget* parent = nullptr);
  ~TDefineBoleto() override;

  QWidget* ModeloNotaFiscal = nullptr;
  // The seven sample fields, in the order of `TPosicoesBoleto::Campos`.
  QLabel* Campos[TPosicoesBoleto::kCampos] = {};
  QPushButton *Gravar = nullptr, *Imprimir = nullptr, *Sair = nullptr;
  QLabel *LbAtualizado = nullptr, *Status = nullptr, *PosicaoObjeto = nullptr, *Tamanho = nullptr;
  QComboBox* NomeBanco = nullptr;
  QCheckBox* EmitirLocal = nullptr;
  QPlainTextEdit* Instrucao = nullptr;

  bool LayoutAlterado = false;
  int DeslocamentoX = 0, DeslocamentoY = 0;

  // Makes current the bank of that description (ignoring case; the first
  // bank otherwise) and lays its fields out.
  void Abrir(const QString& descricao);
  // Writes the default layout onto a bank never laid out, then places the
  // fields.
  void AssimilaBanco();
  void GravaBanco();
  // Saves, then previews the work rows on the form.
  void ImprimirClick();
  void Definicao(QLabel* campo);
  const std::optional<TBancoBoleto>& Banco() const { return m_banco; }

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  TBoletoDados m_dados;
  std::vector<TBancoBoleto> m_bancos;
  std::optional<TBancoBoleto> m_banco;
  QLabel* m_arrastado = nullptr;
  bool m_dimensionando = false;
  bool m_primeiroMovimento = false;
  void escolherBanco(int indice);
  TPosicoesBoleto posicoesDaTela() const;
};

// "TDefineBoleto.TestaBoleto": the designer opened modally on a bank.
bool TestaBoleto(const QStringList& argumentos);
