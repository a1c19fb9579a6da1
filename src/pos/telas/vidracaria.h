// " Corte de Vidro" (`TVidracaria`): measured pieces of sheet goods (glass,
// marble) turned into sale items. Each piece is a product, a quantity, a
// height and a width; the window works out the area cut and the area
// charged by the product's rounding rule, prices the pieces by area, prints
// the cut list for the workshop and transfers the pieces into the counter's
// items (mode "B") or into the lines of a movement document, moving its
// stock (mode "M").
#pragma once

#include <QString>
#include <vector>

#include "pos/regras/manutencao_caixa.h"
#include "pos/telas/janela_manutencao.h"
#include "shared/fim_da_janela.h"

class QTableWidget;

class TVidracaria : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TVidracaria(QWidget* parent = nullptr);

  // Seller (or user), mode "B" (counter) or "M" (movement document) and, in
  // mode "M", the document's type, machine, number and company.
  void Executar(const QString& vendedor, const QString& modo, const QString& tipo, const QString& maquina,
                const QString& numero, const QString& empresa);
  // Reads the pieces of the scratch table into the grid.
  void Abrir();

  // The grid's rows as the user edits them.
  struct Linha {
    qint64 Recno = 0;  // 0: not stored yet
    PecaVidro Peca;
    double Cortar = 0, Base = 0;
  };
  const std::vector<Linha>& Linhas() const { return m_linhas; }

  // A new row (Insert): quantity 1 and the code of the row stored last.
  void IncluirLinha();
  // A cell of the current row typed (column names as the grid's: "Codigo",
  // "Qtde", "Altura", "Largura"); false when a code was not found.
  bool DefinirCelula(const QString& coluna, const QString& texto);
  // Stores the current row; false when a check refused it.
  bool GravarLinha();
  void VidroExcluirClick();
  void VidroLimparClick();
  // The cut list sent to the text printer; its lines.
  QStringList VidroImprimirClick();
  // "&Cortar" (pieces of one product summed into one counter item) and
  // "&Orçamento" (one item per piece).
  bool VidroTransferirClick();
  bool BtOrcarClick();

  QTableWidget* DbgVidro = nullptr;
  QLineEdit *EdCentro = nullptr, *VidroDataEntrega = nullptr;
  QPushButton *VidroExcluir = nullptr, *VidroIncluir = nullptr, *VidroImprimir = nullptr, *VidroLimpar = nullptr,
              *VidroTransferir = nullptr, *BtOrcar = nullptr, *VidroSaida = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool transferir(bool somar);
  void recalcular(Linha& l, const QString& mudou);
  void mostrar();
  int atual() const;
  QString m_vendedor, m_modo, m_tipo, m_maquina, m_numero, m_empresa, m_ultimoCodigo, m_ultimaDescricao;
  std::vector<Linha> m_linhas;
  bool m_mostrando = false;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
