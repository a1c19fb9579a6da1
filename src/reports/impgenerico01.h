// The flat list on the second report engine: the caller places every
// caption (`Lb01`-`Lb14`: caption, left edge and width) and names each
// cell's field (`Db01`-`Db14`, `DataField`; a cell still named as itself is
// unused); the list lines the cells up under their captions, puts a
// separator 5 pixels before each used caption from the second on (`Sh01`
// always, before `Lb02`), adds the computed column `F01` (a formula over the
// row), the sums `Soma1`-`Soma5` (expressions of SUM(Tabela.Campo) terms)
// with their labels (`SomaLabel1`-`SomaLabel3`, "Total....:" until the
// caller changes or clears them) and the text `Observacao` after the sums
// when the caller enables `Rodape`. Rows alternate white and light yellow
// when the workstation prints in colour.
#pragma once

#include <QPointer>
#include <QStringList>

#include "reports/generico01.h"

class TImpGenerico01 : public TRelatorio {
  Q_OBJECT
public:
  explicit TImpGenerico01(QWidget* parent = nullptr);

  QLabel* Imagem;
  QLabel* TituloPrincipal;
  QLabel* TituloSecundario;
  QLabel* TituloTerciario;
  // The rows listed, walked from the first.
  TConsulta* Dados = nullptr;
  QWidget* BandaDados;  // one row, 18 high
  TCelulaLista* F01;    // the computed column (`DataFormula`), at the right end
  QWidget* Totalizador;
  QWidget* Rodape;
  QStringList Observacao;

  QLabel* Lb(int n);         // 1 to 14
  TCelulaLista* Db(int n);   // 1 to 14
  QWidget* Sh(int n);        // caption separators, 1 to 13
  QWidget* Shd(int n);       // row separators, 1 to 13
  QLabel* SomaLabel(int n);  // 1 to 4 (the fourth never prints)
  TCelulaLista* Soma(int n); // 1 to 5
  // Column n in one call: caption, left edge and width, field and alignment.
  void DefinirColuna(int n, const QString& titulo, int esquerda, int largura, const QString& campo,
                     Qt::Alignment alinhamento = Qt::AlignLeft);
  // A sum: its expression ("SUM(Apurado.ValorSistema)") under the caption
  // of column `coluna` (its left edge and width).
  void DefinirSoma(int n, const QString& expressao, int coluna);

  // Enables what the caller filled and lines the cells and separators up
  // under their captions (done again by every preparation).
  void Arrumar();
  // The value of a sum's expression over the rows.
  double ValorSoma(const QString& expressao) const;

  int PrepararPaginas(QPainter& pintor) override;
  std::function<void(QPainter&)> FolhaAdiada(int pagina) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  QLabel* m_lb[14];
  TCelulaLista* m_db[14];
  QWidget* m_sh[13];
  QWidget* m_shd[13];
  QLabel* m_somaLabel[4];
  TCelulaLista* m_soma[5];
  struct Desenho;
  std::shared_ptr<const Desenho> m_desenho;
  static void pintarDesenho(const Desenho& d, QPainter& pintor, int pagina);
};

// Created by the caller for one print (`new`), freed after it.
extern QPointer<TImpGenerico01> ImpGenerico01;
