// What the restaurant data module reads and writes of the hall screen: its
// fields (the focused table, the sale shown, customer, waiter, total,
// discount, persons, kitchen note, pizza and fast-food fields), its pages
// and panels, the options it loaded, the run's cancellation number and the
// operations the module calls back (item grid rebuilt, pizza posted,
// payment, kitchen slip). The hall screen implements it; where no hall is
// open (a station that only serves terminals) the module works with this
// base, whose fields are empty and whose operations do nothing.
//
// Values only: no widget crosses this interface.
#pragma once

#include <QString>

class IFormRestaurante {
public:
  virtual ~IFormRestaurante() = default;

  // The pages of the hall.
  enum class TPagina { Mesas, Linear, Delivery, FastFood, Grade };

  // Options the hall reads when it opens (off until then, but the persons
  // option, whose meaning is "the number of persons is not required").
  struct TOpcoes {
    bool QtdePessoasObrigatorio = true;  // `qtdepessoasobrigatorio`
    bool ImpressaoAutomatica = false;    // `ImpressaoAutomatica`
    bool MaiorValorPizza = false;        // `MaiorValorPizza`
    bool ImprimeCancelamento = false;    // `ImprimeCancelamento`
    bool FracaoPizza = false;            // `fracaopizza`
    // The blank lines above (at least 1 once the hall read it) and below a
    // slip (`configmelvora`) and the fast-food ticket printer's model.
    int LinhasTopo = 0, LinhasRodape = 0;
    QString FastFoodPapel;
  };
  virtual TOpcoes Opcoes() const { return {}; }

  // --- table and sale in focus ------------------------------------------------
  virtual QString MesaFocada() const { return {}; }
  // `DbMesa` and `MesaFocada` together (the linear view's cursor).
  virtual void DefinirMesaFocada(const QString&) {}
  // The hall's current sale number and its field `NumeroVenda`.
  virtual QString NumeroVendaAtual() const { return {}; }
  virtual void DefinirNumeroVenda(const QString&) {}
  // `NomeCliente`, the profile caption `PnPerfil` and the waiter `NomeVendedor`.
  virtual QString NomeCliente() const { return {}; }
  virtual void DefinirNomeCliente(const QString&) {}
  virtual void DefinirPerfil(const QString&) {}
  virtual void DefinirNomeVendedor(const QString&) {}
  // The workstation's default customer (`caixacliente`).
  virtual QString CaixaCliente() const { return {}; }
  // `TotalDisplay`, the discount caption `PnDescTot`, persons `DbPessoas`.
  virtual QString TotalDisplay() const { return {}; }
  virtual void DefinirTotalDisplay(const QString&) {}
  virtual QString PnDescTot() const { return {}; }
  virtual void DefinirPnDescTot(const QString&) {}
  virtual QString DbPessoas() const { return {}; }
  virtual void DefinirDbPessoas(const QString&) {}
  // The kitchen note memo `EdObsCozinha`.
  virtual QString EdObsCozinha() const { return {}; }
  virtual void LimparEdObsCozinha() {}
  // One more line in `EdObsCozinha` (the pre-defined notes).
  virtual void AcrescentarEdObsCozinha(const QString&) {}
  // The fast-food ticket number (0 or less: none).
  virtual int SenhaFastFood() const { return 0; }
  // The waiter-of-product captions `PnGarcomProduto` and `PgGarcom`.
  virtual void DefinirGarcomProduto(const QString&) {}
  // The removal reason `MemoExcluir`.
  virtual QString MemoExcluir() const { return {}; }
  // The run's cancellation document number ("CV"), empty until drawn.
  virtual QString NumeroCancelamento() const { return m_numeroCancelamento; }
  virtual void DefinirNumeroCancelamento(const QString& numero) { m_numeroCancelamento = numero; }

  // --- pages and panels ----------------------------------------------------------
  virtual TPagina Pagina() const { return TPagina::Mesas; }
  virtual bool PnFastFoodVisivel() const { return false; }
  virtual bool PnBalcaoVisivel() const { return false; }
  virtual bool ListProdutoVisivel() const { return false; }

  // --- where the focus goes ---------------------------------------------------------
  // The entry point: in fast-food mode the product list when visible, else
  // the fast-food table list; otherwise the entry field `DEntrada`.
  virtual void FocarEntrada() {}
  virtual void FocarDbMesa() {}
  virtual void FocarDbPessoas() {}
  virtual void FocarDbgVenda() {}
  virtual void FocarDbgPizza() {}
  virtual void FocarDbgFastFood() {}

  // --- pizza ------------------------------------------------------------------------
  virtual int PizzaFatia() const { return 0; }
  virtual QString PizzaSubGrupo() const { return {}; }
  virtual double PizzaValor() const { return 0; }
  virtual void DefinirPizzaValor(double) {}
  // The pizza grid's cursor moved to a column ("codigo", "fatias").
  virtual void ColunaPizza(const QString&) {}

  // --- fast food ------------------------------------------------------------------------
  // The fast-food running total and the percentage field `DbFastPercentual`.
  virtual double TotalFastFood() const { return 0; }
  virtual QString DbFastPercentual() const { return {}; }
  virtual void DefinirDbFastPercentual(const QString&) {}

  // --- operations of the hall ----------------------------------------------------------
  virtual void MontaVenda() {}
  virtual void MudaTituloProdutos() {}
  virtual void PizzaSigaClick() {}
  virtual void FastFoodMostraTotal() {}
  virtual void ComoPagarClick() {}
  // Whether the payment panel is open (the bill accepted).
  virtual bool PagamentoAberto() const { return true; }
  // The first payment form `Forma1` and its amount `ValorPagamento1` focused.
  virtual void DefinirForma1(const QString&) {}
  virtual void FocarValorPagamento1() {}
  virtual void ExecutarPagamentoClick() {}
  // The kitchen order slip of the focused sale on that printer.
  virtual void ImprimirProduto(const QString& impressora, const QString& impressoraRede, const QString& papel) {
    (void)impressora, (void)impressoraRede, (void)papel;
  }
  // The delivery grid's titles coloured again.
  virtual void DestacarDbgDelivery() {}

private:
  QString m_numeroCancelamento;
};
