// The DANFE drawn by the program on an A4 page, portrait
// (`TfrlDANFeRLRetrato`) or landscape (`TfrlDANFeRLPaisagem`): the receipt
// stub, the page header with the issuer, DANFE and key boxes, the recipient,
// invoice, tax and transport bands on the first page, the items (with their
// observation lines) on as many pages as they need, the ISSQN and
// additional-data bands at the foot of the first page and the continuation of
// the additional information after the last item.
//
// A form serves one note: `Preparar` takes the note and the settings and
// works out every text; the report's pages are then laid out and painted
// like any other report of the program (preview, drawn printer, PDF).
#pragma once

#include <QDateTime>
#include <QImage>
#include <vector>

#include "nfe/regras/danfe_regras.h"
#include "platform/impressora_relatorio.h"

class TNFe;

class TfrlDANFeRL : public TRelatorio {
  Q_OBJECT
public:
  // Works out the content of the note (`RLNFeBeforePrint`); the report's
  // title becomes the 44-digit key.
  void Preparar(const TNFe& nfe, const TOpcoesDanfe& opcoes, const QDateTime& agora = QDateTime::currentDateTime());
  const TConteudoDanfe& Conteudo() const { return m_conteudo; }
  const TOpcoesDanfe& Opcoes() const { return m_opcoes; }
  bool Paisagem() const { return m_medidas.Paisagem; }

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

  // One fresh form of the layout for the note, printed on the printer named
  // in the settings (or the current one) with its copies, or shown in a
  // modal preview; freed afterwards.
  static void Imprimir(TpcnTipoImpressao tipo, const TNFe& nfe, const TOpcoesDanfe& opcoes);
  // The same, written as a PDF file (raises EVnlNFeException when the file
  // cannot be written).
  static void SalvarPDF(TpcnTipoImpressao tipo, const TNFe& nfe, const TOpcoesDanfe& opcoes, const QString& arquivo);
  // A form of the layout (portrait or landscape).
  static std::unique_ptr<TfrlDANFeRL> Criar(TpcnTipoImpressao tipo);

  // Items and bands of one page, as laid out.
  struct TPaginaDanfe {
    int PrimeiroItem = 0;
    int Itens = 0;
    bool CabecalhoItens = true;
    // The continuation band, where it starts (report pixels) and which of
    // its lines it carries.
    bool Continuacao = false;
    int TopoContinuacao = 0;
    int PrimeiraLinhaContinuacao = 0;
    int LinhasContinuacao = 0;
  };
  const std::vector<TPaginaDanfe>& Distribuicao() const { return m_paginas; }

protected:
  explicit TfrlDANFeRL(const TMedidasDanfe& medidas);

private:
  // Geometry of the page.
  int larguraPagina() const;
  int alturaPagina() const;
  int margem(double centimetros) const;
  int esquerda(int pagina) const;
  int largura(int pagina) const;

  // Heights of the bands.
  int alturaCanhoto() const;
  int alturaCabecalho() const;
  int alturaDestinatario() const;
  int alturaFatura() const;
  int alturaImposto() const;
  int alturaTransporte() const;
  int alturaAviso() const;
  int alturaCabecalhoItens() const;
  int alturaISSQN() const;
  int alturaAdicionais() const;
  int alturaItem(int indice) const;
  int alturaObservacao(int indice) const;
  int topoItens(int pagina) const;
  int fundoItens(int pagina) const;

  // Painting of the bands; each returns its height.
  void pintarCanhoto(QPainter& p, const QRect& area) const;
  void pintarCorte(QPainter& p, const QRect& area, bool vertical) const;
  int pintarCabecalho(QPainter& p, int x, int y, int w, int pagina) const;
  int pintarDestinatario(QPainter& p, int x, int y, int w) const;
  int pintarFatura(QPainter& p, int x, int y, int w) const;
  int pintarImposto(QPainter& p, int x, int y, int w) const;
  int pintarTransporte(QPainter& p, int x, int y, int w) const;
  int pintarAviso(QPainter& p, int x, int y, int w) const;
  int pintarCabecalhoItens(QPainter& p, int x, int y, int w, bool continuacao) const;
  int pintarItem(QPainter& p, int x, int y, int w, int indice) const;
  int pintarISSQN(QPainter& p, int x, int y, int w) const;
  int pintarAdicionais(QPainter& p, int x, int y, int w) const;
  int pintarContinuacao(QPainter& p, int x, int y, int w, const TPaginaDanfe& pg) const;
  void pintarMarcaDagua(QPainter& p, int pagina) const;
  // The title of a band: a row above it in portrait, a turned label at its
  // left edge in landscape; returns the area left for the band.
  QRect titulo(QPainter& p, const QRect& banda, const QString& texto, const QString& texto2 = {}) const;
  int alturaTitulo() const;
  int larguraTitulo() const;

  // Column edges of the item table for a width.
  std::vector<int> colunasItens(int w) const;
  int duplicatasPorLinha() const;

  QFont fonte(double pixels, bool negrito = false, bool mono = false) const;

  TMedidasDanfe m_medidas;
  TOpcoesDanfe m_opcoes;
  TConteudoDanfe m_conteudo;
  // The widths the items' code and fixed columns need for their widest
  // values (pixels), measured once per note.
  std::vector<int> m_largurasItens;
  QImage m_logo;
  QImage m_marcaDagua;
  std::vector<TPaginaDanfe> m_paginas;
};

class TfrlDANFeRLRetrato : public TfrlDANFeRL {
  Q_OBJECT
public:
  TfrlDANFeRLRetrato();
};

class TfrlDANFeRLPaisagem : public TfrlDANFeRL {
  Q_OBJECT
public:
  TfrlDANFeRLPaisagem();
};
