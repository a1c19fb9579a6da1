// Windows and devices the item entry of the register reaches that belong to
// other steps of the sale (the product search, kits, serial numbers, the
// product confirmation of captures, the scale, and the windows behind the
// function keys). Each slot has a stand-in that behaves as "not there"; the
// module that owns the step sets its slot at start-up.
#pragma once

#include <QString>
#include <functional>

class QWidget;
class TBalcao;

struct GanchosItensCaixa {
  // The product search window (`TListaProdutosCaixa`) of any sale screen
  // (the register, the counter) for a company, the active module and an
  // extra condition; the code chosen comes back in the hub's `Produto`.
  // `precoPercentual` enables its price panel. Stand-in: nothing is chosen.
  std::function<void(QWidget* tela, const QString& empresa, const QString& modulo, const QString& condicao,
                     bool precoPercentual)>
      ListaProdutos = [](QWidget*, const QString&, const QString&, const QString&, bool) {};
  // The kit launch: feeds the kit's components through the entry field.
  std::function<void(TBalcao* caixa, const QString& kit, const QString& empresa)> LancarKit =
      [](TBalcao*, const QString&, const QString&) {};
  // The serial launch of a range: feeds every serial from the first to the
  // last through the entry field.
  std::function<void(TBalcao* caixa, const QString& primeiro, const QString& ultimo)> LancarSerial =
      [](TBalcao*, const QString&, const QString&) {};
  // `TConfirmaProduto`: the product found shown for confirmation (code,
  // description, company, price text, factory code). Stand-in: confirmed.
  std::function<bool(const QString& codigo, const QString& descricao, const QString& empresa, const QString& preco,
                     const QString& fabricante)>
      ConfirmaProduto = [](const QString&, const QString&, const QString&, const QString&, const QString&) {
        return true;
      };
  // The weight on the scale of a model, in kilograms (0: no weight, the
  // quantity typed stays). The scale's own failures are told by it.
  // Stand-in: no scale.
  std::function<double(const QString& modelo)> PesoBalanca = [](const QString&) { return 0.0; };
  // The windows behind the function keys and the buttons of the sale panel.
  // Stand-ins: nothing opens.
  std::function<void(TBalcao*)> VerCliente = [](TBalcao*) {}, Vendedor = [](TBalcao*) {},
                                ExcluirItem = [](TBalcao*) {}, Pagamento = [](TBalcao*) {},
                                Troca = [](TBalcao*) {}, CapturarDav = [](TBalcao*) {},
                                CapturarPreVenda = [](TBalcao*) {}, Desconto = [](TBalcao*) {},
                                Utilitarios = [](TBalcao*) {}, MenuFiscal = [](TBalcao*) {};
};

GanchosItensCaixa& GanchosDosItens();
