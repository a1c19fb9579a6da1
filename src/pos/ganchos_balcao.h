// Steps of the counter station that belong to other windows of the counter
// (customer choice, payment preview, item panel, item deletion, exchange,
// glass cutting, captures, serial numbers, pharmacy programme, optical
// measurements, stock movement, fiscal menu) and its scale. Each slot
// starts with a stand-in that tells the step is not available in this
// installation; the module that builds the window sets its slot at start-up.
#pragma once

#include <QString>
#include <functional>

class TCaixaBalcao;

struct GanchosBalcao {
  using Passo = std::function<void(TCaixaBalcao*)>;
  // `VerClienteClick` (F3, the customer picture and name).
  Passo VerCliente;
  // `ComoPagarClick` (payment button), `PreviaClick` (F5).
  Passo ComoPagar, Previa;
  // `ExcluirClick` (F4, the current item deleted).
  Passo Excluir;
  // `BtCaixaTrocaClick`, `BtVidroClick`.
  Passo Troca, Vidro;
  // `BtDavClick` (F7), `CapturarBalcaoClick` (F9).
  Passo CapturarDav, CapturarBalcao;
  // `DescontoClick` (F10, the item panel).
  Passo Desconto;
  // `BtSerieClick`; a serial range typed in the entry field ("first-last").
  Passo Serie;
  std::function<void(TCaixaBalcao*, const QString& primeiro, const QString& ultimo)> LancarSerial;
  // `BtOrcamentoClick` ("&Gerar Orçamento" of the payment preview).
  Passo Orcamento;
  // `NotaBalcao`: the counter note of the pre-sale just sent (its number in
  // the counter's `NumeroDocumentoBalcao`).
  Passo NotaBalcao;
  // `ImprimirDav`: a DAV printed (header and item statements, mode "P" or
  // "V", the extra text under the payments).
  std::function<void(TCaixaBalcao*, const QString& sqlCabecalho, const QString& sqlItens, const QString& modo,
                     const QString& extra)>
      ImprimirDav;
  // The raw-text notes of the roll and fast-letter papers: the routine
  // ("ImprimirBobina7cm", ...), its source ("BalcãoVenda" for the pre-sale
  // just sent, "BalcãoOrçamento" for a quote), the title and the number of
  // the document printed.
  std::function<void(TCaixaBalcao*, const QString& rotina, const QString& fonte, const QString& titulo,
                     const QString& numero)>
      NotaTexto;
  // The pharmacy programme ("CANCELAR" and "ABRIR"), the optical
  // measurements, the stock movement window and the fiscal menu.
  Passo FarmaciaConsulta, FarmaciaSolicitar, Medicao, Movimento, MenuFiscal;
  // The scale of a model attached at the opening: the library's answer (a
  // negative code is a failure; "Toledo" answers 1 when its port opened).
  std::function<int(const QString& modelo)> AbrirBalanca;
  // The weight on the scale of a model, in kilograms (0: none; the quantity
  // stays as it was).
  std::function<double(const QString& modelo)> PesoBalanca;

  GanchosBalcao();
};

GanchosBalcao& GanchosDoBalcao();
