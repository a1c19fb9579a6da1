// The printed forms of the cash reports, laid out in bands over the work
// table `fimdia` (scratch database), A4 portrait in report pixels (96 to the
// inch):
// - `TRelatorioFechamentoCaixaImp` ("Fechamento de Caixa"): one detail band
//   per row, laid out by the row's code (totals by payment text, the seller
//   title under the "D" row, the sale headings under the "F" row, the sale
//   rows "G" and the item rows "I" with their headings once), then the
//   drawer's summary and the signature places;
// - `TDemonstrativoVenda` ("Demonstrativo de Vendas"): one fixed-pitch text
//   line per row (`Totalizador`).
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <vector>

#include "platform/banco.h"
#include "platform/impressora_relatorio.h"

// The bands of one printout and their pages.
class TBandasRelatorioCaixa {
public:
  struct Texto {
    QRect Area;
    QString Valor;
    Qt::Alignment Alinhamento;
    QFont Fonte;
  };
  struct Banda {
    int Altura = 0;
    QColor Fundo = Qt::white;
    std::vector<Texto> Textos;
    std::vector<int> Regras;  // rules across the page, at these heights
    // The title band under the page header while this band prints.
    QString TituloPagina;
    int AlturaTituloPagina = 0;
  };
  std::vector<Banda> Bandas;
  // The page header's height, and where a page's body ends.
  int AlturaCabecalho = 0, FimCorpo = 0;
  // Splits the bands into pages (`Paginas`).
  void Paginar();
  std::vector<std::vector<int>> Paginas;
  void Pintar(QPainter& pintor, int pagina) const;
  QStringList Textos() const;
};

class TRelatorioFechamentoCaixaImp : public TRelatorio {
  Q_OBJECT
public:
  explicit TRelatorioFechamentoCaixaImp(TConexao& tmp, QWidget* parent = nullptr);

  // The rows, read on the scratch database ("select * from fimdia").
  TConsulta FimDia;
  QLabel *Imagem, *Empresa, *Operador, *QrCaixa, *DataInicio, *DataFim;
  // The summary values and their captions.
  QLabel *TotalVenda, *TotalServicos, *TotalVendedor, *ItensVendidos, *ItensTrocados, *Vendas, *TotalDesconto,
      *TotalSaida, *TotalEntrada;
  QLabel *LbEmCaixa, *LbServicos, *LbVendedor, *LbItensVenda, *LbItensDevolucao, *LbVendas, *LbDesc, *LbSaidas,
      *LbEntradas;
  // "Mostre Todas as Vendas" of the dialog, and rows alternating in yellow.
  bool MostrarVendas = false, ImprimeAmarelo = false;

  // Before printing: the captions with the currency symbol, the logo.
  void BeforePrint();
  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  int Paginas() const { return int(m_bandas.Paginas.size()); }
  // The texts of the last layout, one line per band (texts joined by "|").
  QStringList TextosImpressos() const { return m_bandas.Textos(); }
  // The background of each detail row of the last layout.
  std::vector<QColor> CoresLinhas() const;

private:
  void montarBandas();
  TBandasRelatorioCaixa m_bandas;
  int m_linhasDetalhe = 0;
  double m_escala = 1;
};

class TDemonstrativoVenda : public TRelatorio {
  Q_OBJECT
public:
  explicit TDemonstrativoVenda(TConexao& tmp, QWidget* parent = nullptr);

  TConsulta FimDia;
  QLabel *Empresa, *Operador, *QrCaixa, *DataInicio, *DataFim;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  int Paginas() const { return int(m_bandas.Paginas.size()); }
  QStringList TextosImpressos() const { return m_bandas.Textos(); }

private:
  TBandasRelatorioCaixa m_bandas;
  double m_escala = 1;
};
