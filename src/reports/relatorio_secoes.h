// The master/detail report: for each row of the master data a section with
// its heading (a caption and a master field), the detail rows of that
// section (the detail data re-opened by the caller's hook whenever the
// master row changes) in numbered columns, an optional section sum, and at
// the end a summary of sums over the master rows. Logo and three titles on
// top of every page. The grouped listings print on it, through the
// master/detail templates `TImpGenerico02` and `TGenerico02`.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/impressora_relatorio.h"

#include "reports/generico01.h"

class QLabel;
class TConsulta;

class TEscritaCelulas;

class TRelatorioSecoes : public TRelatorio {
  Q_OBJECT
public:
  explicit TRelatorioSecoes(QWidget* parent = nullptr);

  QLabel* Imagem;
  QLabel* TituloPrincipal;
  QLabel* TituloSecundario;
  QLabel* TituloTerciario;
  // The section heading: caption `MasterLabel`, and `MasterDb` whose hint
  // names the master field printed after it.
  QLabel* MasterLabel;
  QLabel* MasterDb;
  int TamanhoFonte = 8;

  // The master rows, walked from the first; the detail rows of the current
  // master row, re-opened by `AoMudarMestre` (called with the master on
  // that row).
  TConsulta* Mestre = nullptr;
  TConsulta* Detalhe = nullptr;
  std::function<void()> AoMudarMestre;
  // Instead of re-opening the detail per section: the detail read once with
  // the rows of every section, in print order within each; the rows of a
  // section are those whose field `DetalheSecao` holds the master row's
  // `MestreSecao`.
  QString DetalheSecao;
  QString MestreSecao;

  // Column n (from 1): title `Lb<nn>` over the detail field named in the
  // hint of `Db<nn>` (or in its `DataField`, or the formula in its
  // `DataFormula`); width in report pixels (96 per inch).
  QLabel* Lb(int n);
  TCelulaLista* Db(int n);

  // The plain layout (`TImpGenerico02`, `TImpGenerico04`) moves nothing: every
  // caption stands at the left edge and width the caller gave it (report
  // pixels from the band's left), its cell under it, and a separator 5
  // pixels before each used caption from the second on (before the second
  // always). A caption given only a width follows the one before it, 5
  // pixels after its right edge. A value that needs more room than its
  // column shrinks to the legible minimum and, when it must print whole and
  // still does not fit, is told in `NaoImpressos`.
  void DefinirColuna(int n, const QString& titulo, int esquerda, int largura, const QString& campo,
                     Qt::Alignment alinhamento = Qt::AlignLeft);
  // The page of the plain layout: margins in millimetres, band heights in
  // report pixels, and the light colour behind the column captions.
  struct Medidas {
    double Esquerda = 10, Direita = 5, Topo = 2.6, Base = 14.6;
    int Cabecalho = 79, Mestre = 42, Detalhe = 18, Parcial = 24;
    QColor FundoLegendas = Qt::transparent;
    QColor FundoResumo = Qt::transparent;
  } Folha;

  // The grouped list's own layout (the master/detail template): every
  // master in a box of its own (`MasterLabel`, `MasterDb` and, when given,
  // `MasterComplementoLabel` and `MasterComplemento`, right-justified with
  // `Tag` 1), its captions under it only when it has detail rows, the cells
  // packed from the left with a separator between two used ones, an extra
  // memo column `Lbx`/`Mbx`, the memo `MbDetalhada` under each row (rows 38
  // high), partial sums per master and the grand sums where the caller
  // placed them.
  bool MestreEmCaixa = false;
  QLabel* MasterComplementoLabel;
  TCelulaLista* MasterComplemento;
  QLabel* Lbx;
  TCelulaLista* Mbx;
  TCelulaLista* MbDetalhada;
  // Partial sums over each master's rows: `SomaParcial1` a field or formula,
  // 2 to 5 a field; the band prints when 1, 2 or 3 sum something. Labels 1
  // to 4 print when their caption is not their own name (4: nor empty).
  QWidget* TotalizadorParcial;
  TCelulaLista* SomaParcial(int n);       // 1 to 5
  QLabel* SomaParcialLabel(int n);        // 1 to 4
  // Grand sums (over the sum's `DataSource`, else the master rows): 1 a
  // field or formula, 2 and 3 a field; the band prints when a sum or
  // `SomaLabel1` does.
  QWidget* Totalizador;
  TCelulaLista* SomaGeral(int n);         // 1 to 3
  QLabel* SomaLabel(int n);               // 1 to 3
  // Text after the grand sums, when the caller shows `QrRodape`.
  QWidget* QrRodape;
  QStringList QrMemo1;
  void DefinirColuna(int n, const QString& titulo, int largura, const QString& campo,
                     Qt::Alignment alinhamento = Qt::AlignLeft);

  // The section sum: the caption and the sum of a detail field under its
  // column (from 1); no field, no section footer.
  QString RotuloParcial;
  QString CampoParcial;
  int ColunaParcial = 0;
  // Every section from the top of a page of its own.
  bool SecaoPorPagina = false;

  // The summary at the end, one line each: caption and an expression of
  // sums over the master rows, "SUM(Tabela.Campo)" terms joined by + or -,
  // shown in the mask "#,##0.00" (empty mask: the plain number).
  struct Soma {
    QString Rotulo;
    QString Expressao;
    QString Mascara = QStringLiteral("#,##0.00");
  };
  std::vector<Soma> Somas;

  // Clears the columns, titles, heading, sums and data.
  void Limpar();

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  // A page is drawn when first shown or printed, from what the layout kept
  // (titles, columns, lines, summary and the time of issue).
  std::function<void(QPainter&)> FolhaAdiada(int pagina) override;
  // The printed lines of each page of the last layout: section headings
  // and detail rows, numbered in print order (the summary not counted).
  const std::vector<std::vector<int>>& Folhas() const { return m_folhas; }
  // The value of a summary expression over the master rows.
  double ValorExpressao(const QString& expressao) const;

protected:
  // The master values the plain layout prints on top of each section: a
  // caption and its value, each at its own place in the band (report
  // pixels); `Juntos` prints the value right after the caption, on one
  // line (the value sizes itself to its text).
  struct ParMestre {
    QString Rotulo, Texto;
    QRectF AreaRotulo, AreaTexto;
    bool Juntos = false;
  };
  // The pairs of the master row the data stands on, given the text of its
  // master field (`MasterLabel` and `MasterDb`, unless a template has its own).
  virtual std::vector<ParMestre> ParesMestre(const QString& chave) const;

private:
  enum class Tipo { Secao, Detalhe, Parcial, ParcialBanda };
  struct Linha {
    Linha(Tipo papel, std::vector<QString> textos = {}) : Papel(papel), Textos(std::move(textos)) {}
    Tipo Papel;
    std::vector<QString> Textos;
    bool Amarela = false;   // a shaded detail row
    bool ComLinhas = true;  // a master with detail rows (its captions print)
    QString Memo;           // the memo under a detail row
    int LinhasTexto = 1;    // the lines a section heading takes
  };
  TCelulaLista* m_somasParciais[5] = {};
  QLabel* m_rotulosParciais[4] = {};
  TCelulaLista* m_somasGerais[3] = {};
  QLabel* m_rotulosGerais[3] = {};
  struct Pagina {
    std::vector<size_t> Linhas;
    bool Resumo = false;
  };
  std::vector<std::pair<QLabel*, TCelulaLista*>> m_colunas;
  std::vector<bool> m_posicionada;  // a caption given its own left edge
  void limparBandas();
  // The pages of the grouped list's own layout.
  int prepararCaixas(QPainter& pintor);
  std::vector<Linha> m_linhas;
  std::vector<Pagina> m_paginas;
  std::vector<std::vector<int>> m_folhas;
  std::vector<QString> m_resumo;  // the summary's values, in the order of `Somas`
  std::vector<QString> m_somasTotal;  // the boxed layout's grand sums, while laying out
  double m_escala = 1;
  // What the pages of the last layout show, apart from the report.
  struct Desenho;
  std::shared_ptr<const Desenho> m_desenho;
  // A page painted through `escrita` (a checking writer paints no text and
  // notes what would not fit).
  static void pintarDesenho(const Desenho& d, const TEscritaCelulas& escrita, int pagina);
  static void pintarCaixas(const Desenho& d, const TEscritaCelulas& escrita, int pagina);
};

// "1.234,50" (mask "#,##0.00") or the plain number (empty mask).
QString TextoSomaSecoes(double valor, const QString& mascara);
