// The master/detail report: for each row of the master data a section with
// its heading (a caption and a master field), the detail rows of that
// section (the detail data re-opened by the caller's hook whenever the
// master row changes) in numbered columns, an optional section sum, and at
// the end a summary of sums over the master rows. Logo and three titles on
// top of every page. The grouped listings print on it, through the
// master/detail templates `TImpGenerico02` and `TGenerico02`.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/impressora_relatorio.h"

class QLabel;
class TConsulta;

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
  // hint of `Db<nn>`; width in report pixels (96 per inch).
  QLabel* Lb(int n);
  QLabel* Db(int n);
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
  // The heading of the master row the data stands on, given the text of
  // its master field: the caption and that text.
  virtual QString TextoSecao(const QString& chave) const;

private:
  enum class Tipo { Secao, Detalhe, Parcial };
  struct Linha {
    Tipo Papel;
    std::vector<QString> Textos;
  };
  struct Pagina {
    std::vector<size_t> Linhas;
    bool Resumo = false;
  };
  std::vector<std::pair<QLabel*, QLabel*>> m_colunas;
  std::vector<Linha> m_linhas;
  std::vector<Pagina> m_paginas;
  std::vector<std::vector<int>> m_folhas;
  std::vector<QString> m_resumo;  // the summary's values, in the order of `Somas`
  double m_escala = 1;
  // What the pages of the last layout show, apart from the report.
  struct Desenho;
  std::shared_ptr<const Desenho> m_desenho;
  static void pintarDesenho(const Desenho& d, QPainter& pintor, int pagina);
};

// "1.234,50" (mask "#,##0.00") or the plain number (empty mask).
QString TextoSomaSecoes(double valor, const QString& mascara);
