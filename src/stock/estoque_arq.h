// The movement data module `TEstoqueArq` (global `EstoqueArq`): the header of
// the movement document being edited, its defaults, the checks and the save
// of a header with everything that follows it, the header totals and the
// document's instalment grid. It runs without a window: what it needs of the
// movement form (kind caption, tables shown, history view, list filter ...)
// comes through `IFormMovimento`, which the form implements.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "schema/calculo_icms.h"
#include "stock/dados/movimento_dados.h"
#include "stock/regras/tipos_movimento.h"

// What the freight panel of the form is filled with.
struct TPainelFrete {
  QString Valor, Fornecedor, Vencimento, Historico;
};

class IFormMovimento {
public:
  virtual ~IFormMovimento() = default;
  virtual QString LegendaTipo() const = 0;      // CbTipo caption
  virtual QString TabelaMovimento() const = 0;  // "venda", "os" or a history table
  virtual QString TabelaItens() const = 0;
  // The table of the items dataset in use (`DetalheAtual`).
  virtual QString DetalheAtual() const { return TabelaItens(); }
  virtual int QtdeItensDetalhe() const { return 0; }
  virtual QString FiltroMovimento() const { return {}; }
  virtual QString FiltroRecnos() const { return {}; }
  virtual void DefinirFiltroRecnos(const QString&) {}
  virtual bool HistoricoVisivel() const { return false; }  // BtAtivo visible
  // Whether a header column is shown ("EMPRESA", "NATUREZA", "SERIE", "destinatario").
  virtual bool ColunaVisivel(const QString&) const { return false; }
  virtual bool ItensVisiveis() const { return false; }
  virtual bool MostraMargem() const { return false; }
  virtual QString ColunaDebitos() const { return QStringLiteral("Documento"); }
  virtual bool RateandoDesconto() const { return false; }
  virtual int TotalRegistros() const { return 0; }
  virtual QString Caption() const { return {}; }
  virtual void DefinirCaption(const QString&) {}
  virtual void MostrarStatus(const QString&) {}
  virtual void DocumentoIncluido() {}  // QtdeIncluidos grows by one
  virtual void MontaDetalhe() {}
  virtual void FiltroSigaClick() {}
  virtual void CriaRelacaoDevolucaoConsignacao(const QString&, const QString&, const QString&) {}
  virtual void MostrarPainelFrete(const TPainelFrete&) {}
  // Company choice of a multi-company installation; empty when none chosen.
  virtual QString EscolherEmpresa(const QString& padrao) { return padrao; }
};

// Calls into routines of other parts of the program; each has a default and
// can be replaced (by the tests, or by the part that owns the routine).
struct GanchosMovimento {
  // The document's tax totals (ST and own ICMS are read from the result).
  std::function<TotaisIcms(const QString& tabelaItens, const TCabecalhoMovimento&)> CalcularIcms;
  std::function<bool(const QString& cliente, double valor)> VerificarLimiteCredito;
  // Landed unit cost of a purchase line; 0 on error.
  std::function<double(const TCabecalhoMovimento&, const TItemCompra&, const TProdutoCusto&, double valorItens,
                       std::optional<double> relacao)>
      CalculaCustoItem;
  std::function<void(const QString& empresa, const QString& codigo, const QString& custo)> AtualizaCustoKitPrima;
};
GanchosMovimento& Ganchos();
// Puts back the defaults (the schema module's routines, the line price as cost).
void RestaurarGanchos();

class TEstoqueArq {
public:
  explicit TEstoqueArq(IFormMovimento& form);

  IFormMovimento& Form;

  // The header being edited and the module's memory between events.
  TCabecalhoMovimento Venda;
  bool Inserindo = false;
  bool Editando = false;
  double TotalAnterior = 0;
  QString EmpresaAnterior, ClienteAnterior, VendedorAntesEdicao, VendedorAnterior, NotaFiscalAnterior;
  QString SerieNotaFiscal;
  qint64 ProximaNotaD1 = 0;
  QString RecnosIncluidos;
  QString UltimoVendedorItem;
  double UltimaComissaoItem = 0;
  bool TotalDigitado = false;
  bool DocumentoIncluido = false;
  // The instalments shown beside the document.
  QList<TParcela> RecPag;
  // Display settings fixed at creation.
  QString FormatoDataCabecalho, FormatoDinheiro, RotuloComissao, RotuloTotal, RotuloValor, RotuloIpi;
  bool EmissaoEditavel = false;

  void EstoqueArqCreate();

  // A new header with its defaults; false when it was cancelled.
  bool VendaAfterInsert();
  // Moves to a stored header (the list's cursor): remembers its company,
  // customer and invoice number and refreshes the grids.
  bool Posicionar(qint64 recno);
  // Starts editing the current header.
  void Editar();
  void Cancelar();
  // Checks, numbers and saves the header and carries it over to what depends
  // on it, as one write. False when refused (the user was told why).
  bool Gravar();
  // The checks before the write; false when refused. Numbering happens in Gravar.
  bool VendaBeforePost();
  // Effects of the saved header (called by Gravar; `comDataset` false for the
  // form's discount apportionment, which forces the cost update).
  void VendaAfterPost(bool comDataset = true);

  // Totals.
  void TotalizaMovimento(qint64 recno);
  bool VendaAcrescimoTotalSetText(const QString& texto);
  bool VendaDescontoTotalSetText(const QString& texto);
  bool VendaFRETESetText(const QString& texto);
  void VendaComissaoValidate();
  void VendaVlComissaoSetText(const QString& texto);
  // The unit price of a typed line total; nullopt (after the message) for a
  // quantity not above zero.
  std::optional<double> TotalInvertido(double totalDigitado, double quantidade, double descontoPercentual);

  // Instalment grid and browsing.
  void Debitos(const QString& ordem = QString());
  void ScrollVenda();

private:
  QString m_debitosSql;
  QMap<QString, QVariant> m_debitosValores;
  bool recusar(const QString& texto, const QString& titulo = QStringLiteral("Atenção"),
               const QString& tipo = QStringLiteral("ERRO"));
  bool perguntar(const QString& texto);
  void efeitosGravados(TMovimentoDados& dados, bool comDataset, bool& perguntarFrete);
  void custosCompra(TMovimentoDados& dados, bool comDataset);
  void perguntaFrete();
  QString legenda() const { return Form.LegendaTipo(); }
};

extern TEstoqueArq* EstoqueArq;
