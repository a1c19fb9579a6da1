// A plain hall for the restaurant rules: every field the data module reads
// or writes of the hall screen held as a value, the options and pages set
// by the test, and every operation the module calls back recorded by name
// (with its arguments) in `Chamadas`.
#pragma once

#include <QString>
#include <QStringList>

#include "restaurant/telas/form_restaurante.h"

class TFormRestauranteTeste : public IFormRestaurante {
public:
  TOpcoes Opcoes_;
  TPagina Pagina_ = TPagina::Mesas;
  QString Mesa, Numero, Cliente, Perfil, Vendedor, ClientePadrao, Total, Desconto, Pessoas, ObsCozinha,
      GarcomProduto, MotivoExclusao, SubGrupo, FastPercentual, Forma1;
  int Fatias = 0;
  double ValorPizza = 0, TotalFast = 0;
  bool FastFood = false, Balcao = false, ListaProdutos = false;
  QStringList Chamadas;

  TOpcoes Opcoes() const override { return Opcoes_; }
  QString MesaFocada() const override { return Mesa; }
  void DefinirMesaFocada(const QString& m) override { Mesa = m; }
  QString NumeroVendaAtual() const override { return Numero; }
  void DefinirNumeroVenda(const QString& n) override { Numero = n; }
  QString NomeCliente() const override { return Cliente; }
  void DefinirNomeCliente(const QString& c) override { Cliente = c; }
  void DefinirPerfil(const QString& p) override { Perfil = p; }
  void DefinirNomeVendedor(const QString& v) override { Vendedor = v; }
  QString CaixaCliente() const override { return ClientePadrao; }
  QString TotalDisplay() const override { return Total; }
  void DefinirTotalDisplay(const QString& t) override { Total = t; }
  QString PnDescTot() const override { return Desconto; }
  void DefinirPnDescTot(const QString& d) override { Desconto = d; }
  QString DbPessoas() const override { return Pessoas; }
  void DefinirDbPessoas(const QString& p) override { Pessoas = p; }
  QString EdObsCozinha() const override { return ObsCozinha; }
  void LimparEdObsCozinha() override { ObsCozinha.clear(); }
  void AcrescentarEdObsCozinha(const QString& linha) override {
    ObsCozinha += (ObsCozinha.isEmpty() ? QString() : QStringLiteral("\n")) + linha;
  }
  int Senha = 0;
  int SenhaFastFood() const override { return Senha; }
  void DefinirGarcomProduto(const QString& g) override { GarcomProduto = g; }
  QString MemoExcluir() const override { return MotivoExclusao; }
  TPagina Pagina() const override { return Pagina_; }
  bool PnFastFoodVisivel() const override { return FastFood; }
  bool PnBalcaoVisivel() const override { return Balcao; }
  bool ListProdutoVisivel() const override { return ListaProdutos; }
  void FocarEntrada() override { Chamadas << "FocarEntrada"; }
  void FocarDbMesa() override { Chamadas << "FocarDbMesa"; }
  void FocarDbPessoas() override { Chamadas << "FocarDbPessoas"; }
  void FocarDbgVenda() override { Chamadas << "FocarDbgVenda"; }
  void FocarDbgPizza() override { Chamadas << "FocarDbgPizza"; }
  void FocarDbgFastFood() override { Chamadas << "FocarDbgFastFood"; }
  int PizzaFatia() const override { return Fatias; }
  QString PizzaSubGrupo() const override { return SubGrupo; }
  double PizzaValor() const override { return ValorPizza; }
  void DefinirPizzaValor(double v) override { ValorPizza = v; }
  void ColunaPizza(const QString& c) override { Chamadas << "ColunaPizza " + c; }
  double TotalFastFood() const override { return TotalFast; }
  QString DbFastPercentual() const override { return FastPercentual; }
  void DefinirDbFastPercentual(const QString& p) override { FastPercentual = p; }
  void MontaVenda() override { Chamadas << "MontaVenda"; }
  void MudaTituloProdutos() override { Chamadas << "MudaTituloProdutos"; }
  void PizzaSigaClick() override { Chamadas << "PizzaSigaClick"; }
  void FastFoodMostraTotal() override { Chamadas << "FastFoodMostraTotal"; }
  void ComoPagarClick() override { Chamadas << "ComoPagarClick"; }
  void DefinirForma1(const QString& f) override { Forma1 = f; }
  void FocarValorPagamento1() override { Chamadas << "FocarValorPagamento1"; }
  void ExecutarPagamentoClick() override { Chamadas << "ExecutarPagamentoClick"; }
  void ImprimirProduto(const QString& impressora, const QString& rede, const QString& papel) override {
    Chamadas << "ImprimirProduto " + impressora + "|" + rede + "|" + papel;
  }
  void DestacarDbgDelivery() override { Chamadas << "DestacarDbgDelivery"; }
};
