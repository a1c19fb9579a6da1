// The printed forms of the cash reports, laid out in bands over the rows of
// the work table `fimdia` (scratch database), A4 portrait in report pixels (96 to the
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
#include <functional>
#include <memory>
#include <vector>

#include "payment/regras/relatorios_caixa.h"
#include "platform/banco.h"
#include "platform/impressora_relatorio.h"
#include "printing/regras/texto_celula.h"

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
  // Each text is fitted to its area (printing/regras/texto_celula.h); the
  // values that must print whole and did not fit are added to `naoCouberam`.
  void Pintar(QPainter& pintor, int pagina, QStringList* naoCouberam = nullptr) const;
  // Adds to `naoCouberam` what the pages would not fit, painting nothing
  // (measured on the painter's device).
  void Conferir(QPainter& pintor, QStringList& naoCouberam) const;
  QStringList Textos() const;
  // The page header, painted on every page; the function holds what it
  // shows (texts, logo, the time of issue), so a page can be painted after
  // the form is gone.
  std::function<void(QPainter&)> Cabecalho;
  // From report pixels to the page's device.
  double Escala = 1;
  // One whole page: the header and the page's bands, at the scale.
  void PintarFolha(QPainter& pintor, int pagina, QStringList* naoCouberam = nullptr) const;

private:
  void pintar(const TEscritaCelulas& escrever, int pagina) const;
};

class TRelatorioFechamentoCaixaImp : public TRelatorio {
  Q_OBJECT
public:
  explicit TRelatorioFechamentoCaixaImp(TConexao& tmp, QWidget* parent = nullptr);

  // The rows, read on the scratch database ("select * from fimdia")...
  TConsulta FimDia;
  // ...unless given here as the table holds them, in print order (the rows
  // just written, laid out without reading them back).
  const std::vector<RelatorioCaixa::TLinhaFimDia>* Linhas = nullptr;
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
  std::function<void(QPainter&)> FolhaAdiada(int pagina) override;
  int Paginas() const { return int(m_bandas->Paginas.size()); }
  // The texts of the last layout, one line per band (texts joined by "|").
  QStringList TextosImpressos() const { return m_bandas->Textos(); }
  // The background of each detail row of the last layout.
  std::vector<QColor> CoresLinhas() const;

private:
  void montarBandas();
  // Each layout makes new bands: pages recorded later keep the bands they
  // were laid out with.
  std::shared_ptr<TBandasRelatorioCaixa> m_bandas = std::make_shared<TBandasRelatorioCaixa>();
  int m_linhasDetalhe = 0;
};

class TDemonstrativoVenda : public TRelatorio {
  Q_OBJECT
public:
  explicit TDemonstrativoVenda(TConexao& tmp, QWidget* parent = nullptr);

  TConsulta FimDia;
  QLabel *Empresa, *Operador, *QrCaixa, *DataInicio, *DataFim;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  std::function<void(QPainter&)> FolhaAdiada(int pagina) override;
  int Paginas() const { return int(m_bandas->Paginas.size()); }
  QStringList TextosImpressos() const { return m_bandas->Textos(); }

private:
  std::shared_ptr<TBandasRelatorioCaixa> m_bandas = std::make_shared<TBandasRelatorioCaixa>();
};
