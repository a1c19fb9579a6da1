// The DAV notes ("Documento Auxiliar de Venda") on A4 paper: `TNotaSimplesDav`
// (report `PrNotaSimplesDav`, quotes) and `TNotaSimplesDavOs`
// (`PrNotaSimplesDavOs`, service orders, with the phones and the vehicle
// block and without the IPI column). The caller fills the texts and the item
// lines and hands the form to the shared print entry; at print time an item
// of kind "R" (cancelled) reads " [ Cancelado ] " + its description and the
// whole line is struck out, and the "Total de Ipi" row is left out when the
// IPI total is 0.
#pragma once

#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

class TConsulta;

struct TItemDav {
  QString Tipo, Item, Codigo, CodigoFornecedor, Detalhada, Unidade, Qtde, Ipi, PrecoVenda, Desconto, Acrescimo, Total;
};

class TNotaSimplesDav : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TNotaSimplesDav(QWidget* parent = nullptr) : TNotaSimplesDav(false, parent) {}

  // Header, filled by the caller.
  QPixmap Imagem;
  QString QrNomeEmitente, QrEmitenteCnpj, QrDestinatarioNome, QrDestinatarioCnpj, QrNumero;
  // The summary: the header's seller and customer, the item count, the
  // totals (`Ipi` read as a number decides the IPI row) and a message.
  QString QrVendedor, QrClienteCiente, QtdeItens, Soma, Desconto, Ipi, Liquido, QrMemo1;
  // "Ítem" column (hidden at design).
  bool LbItemVisivel = false;
  // The footer band `Rodape` on the bottom of the last page (else right
  // after the items).
  bool RodapeNaBase = false;
  // The items (`OsDet`), in print order.
  std::vector<TItemDav> OsDet;
  // Reads the items from an open query (fields TIPO, LUCROPRESUMIDO, CODIGO,
  // CODIGOFORNECEDOR, DETALHADA, UNIDADE, QTDE, IPI, PRECOVENDA, DESCONTO,
  // ACRESCIMO, TOTAL; missing ones stay empty) with the amount formats.
  void LerItens(TConsulta& itens);

  // The report handed to the print entry (the form itself).
  TRelatorio* Relatorio() { return this; }
  int PrepararPaginas(QPainter& pintor) override;

protected:
  TNotaSimplesDav(bool os, QWidget* parent);
  // Runs before the report prints: binds the items, the money captions and
  // the IPI row.
  void Monta();
  bool m_os;
  // The service order's extras.
  QString m_numero1, m_foneComercial, m_foneResidencial;
  QString m_placa, m_marca, m_modelo, m_ano, m_chassi, m_cor, m_observacao, m_defeito;

private:
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};

class TNotaSimplesDavOs : public TNotaSimplesDav {
  Q_OBJECT
public:
  explicit TNotaSimplesDavOs(QWidget* parent = nullptr) : TNotaSimplesDav(true, parent) {}
  // The document number at the top, the phones and the vehicle captions'
  // completions ("Placa:" + LbPlaca ...).
  QString& QrNumero1 = m_numero1;
  QString& QrFoneComercial = m_foneComercial;
  QString& QrFoneResidencial = m_foneResidencial;
  QString &LbPlaca = m_placa, &LbMarca = m_marca, &LbModelo = m_modelo, &LbAno = m_ano, &LbChassi = m_chassi,
          &LbCor = m_cor, &LbObservacao = m_observacao, &LbDefeito = m_defeito;
};
