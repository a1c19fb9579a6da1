// The note printer (`TCaixaImpressao`, global `CaixaImpressao`): prints the
// non-fiscal note of a stored sale in the layout the terminal's paper
// setting names: a text note on the raw receipt printer (once per copy) or
// the drawn A5 or A4 note (once). The register calls `NotaVenda` after a
// sale was recorded; the cashier's reprint calls `Executar` on the
// workstation's last sale. The form lives for one print and is never seen.
//
// The counter's notes (`NotaBalcao`, `NotaOrcamento`) print the counter's
// document from the transit tables, the counter's scratch rows and what the
// counter screen shows.
#pragma once

#include <QWidget>

#include "pos/regras/nota_venda.h"

class QLabel;
class QLineEdit;
class TCaixaBalcao;
class TCaixaSimplesA4;

class TCaixaImpressao : public QWidget {
  Q_OBJECT
public:
  explicit TCaixaImpressao(QWidget* parent = nullptr);
  ~TCaixaImpressao() override;

  // The settings, read afresh for each print.
  void FormCreate();
  // Prints the stored document (header table, items table, print kind "P"
  // prints, "V" previews the drawn notes, number, company); closes the form.
  void NotaVenda(const QString& cabecalho, const QString& itens, const QString& tipo, const QString& numero,
                 const QString& empresa);
  // The workstation's last sale.
  void Executar();

  // The layouts (the text ones once per call).
  void ImprimirBobina7cm();
  void ImprimirBobina();
  void ImprimirBobina12cm();
  void ImprimirBobina12cmSemBarra(const QString& fonte);
  void ImprimirNotaA4();
  void ImprimirNotaA5();

  // The document being printed (read by `NotaVenda`).
  NotasVenda::TNotaCaixa Nota;
  QString TipoImpressao, Observacao, Papel;
  int Vias = 1;
  bool ImprimeRazaoSocial = false;

  QLabel* NomeCliente = nullptr;
  QLineEdit* FocoImpressao = nullptr;

  // The last A4 note laid out (tests read its controls).
  static TCaixaSimplesA4* UltimaNotaA4();

private:
  QString m_cabecalho, m_itens, m_empresa;
  void prepararTela(NotasVenda::TNotaCaixa& n);
};

// The counter's notes of the pre-sale just sent to the register (its number
// in the counter's document number) and of a saved quote.
void NotaBalcao(TCaixaBalcao* balcao);
void NotaOrcamento(TCaixaBalcao* balcao, const QString& numero);
// The counter's document as its notes print it, from the tables and the
// screen.
NotasVenda::TNotaBalcao LerNotaBalcao(TCaixaBalcao* balcao, const QString& numero);

// Text lines to the raw receipt printer as one job: through the print
// routine that opens and closes it (`porImprimirDos`), or straight.
void ImprimirLinhasNota(const QStringList& linhas, bool porImprimirDos);
