// The data module of the fuel sale screen (`TLumeCxDb`): the scratch sale
// of the terminal (items `itbalcao`, header `cfbalcao`, instalments
// `pagartmp`), the pending sales of the chosen nozzle (`venda` rows of its
// plate with no coupon, no receivable and no cash row) with the lines of the one under
// the cursor, and the field and save rules of each: negative values
// refused, discounts refused on promotion and resale prices, unit
// conversion, minimum price and largest discount, quantity, price and total
// derived from each other, the 99999 limit of a fiscal printer, the line
// total cut or rounded on saving, the zero-total refusal, the numbering of
// a saved header and its plate.
//
// It reaches the screen only through `TTelaLumeCx` (what the rules read of
// it and ask of it, messages included) and never shows a window itself; the
// settings it works with come as one value (`TAjustesLumeCx`). A refusal
// shows its message, drops the pending edit and ends the step.
#pragma once

#include <QString>

#include "shared/registro_editavel.h"

class TConexao;

// What the rules need of the screen.
class TTelaLumeCx {
public:
  virtual ~TTelaLumeCx() = default;
  // The message box: the answer ("SIM"/"NAO"); `cor` 0x00BBGGRR.
  virtual QString Avisar(const QString& texto, const QString& titulo, const QString& tipo, int cor) = 0;
  // `EdValor`: the amount of a fuelling typed by value.
  virtual QString ValorDigitado() const = 0;
  // The item panel `PnDesconto` is open.
  virtual bool PainelItemAberto() const = 0;
  // The components of a kit are being posted.
  virtual bool LancandoKit() const = 0;
  // `SaldoDisponivel`: the quantity may be sold.
  virtual bool SaldoDisponivel(const QString& codigo, qint64 recno, double qtde) = 0;
  // `SomaTotal`: the sale total recomputed and shown.
  virtual void SomaTotal() = 0;
  // The item controls enabled again; the focus on the item's quantity (the
  // panel's field, else the sale grid).
  virtual void HabilitarItens() = 0;
  virtual void FocarQuantidadeDoItem() = 0;
  virtual void MostrarQuantidade(const QString& texto) = 0;
  // `ScrollBico`: the pending sale under the cursor (an empty number: none).
  virtual void MostrarVendaPendente(const QString& numero, const QString& vendedor, const QString& cliente,
                                    double total) = 0;
  // The total of the sale after a line went.
  virtual void MostrarTotal(double total) = 0;
  // The number a saved header took, for the hub's last-sale display.
  virtual void UltimaVenda(const QString& numero) = 0;
  // A supervisor's release; true when released.
  virtual bool PedirLiberacao(const QString& titulo, const QString& direito, const QString& texto) = 0;
  // The whole-quantity rule of the product register (warns by itself).
  virtual bool QuantidadeInteira(const QString& empresa, const QString& codigo, const QString& qtde) = 0;
  // The margin warning of the product's group.
  virtual void MargemDoGrupo(const QString& codigo, const QString& empresa, double valorUnitario) = 0;
  // The PIS and COFINS of a saved sale line.
  virtual void PisCofinsDoItem(qint64 recno) = 0;
  // The next number of a counter kind (`ProximoNumero`).
  virtual QString ProximoNumero(const QString& empresa, const QString& tipo, const QString& tabela) = 0;
};

// The settings the rules read, taken when the screen opens.
struct TAjustesLumeCx {
  QString ImpressoraFiscal;   // empty: no fiscal printer
  QString MetodoAproximacao;  // "T" cuts the saved totals
  QString EmpresaPadrao, Apelido, EstadoEmpresa;
  double DescontoMaximo = 0;
  int Decimais = 2;
  bool PromocaoDesconto = false, ExibirMargemAbaixo = false;
  // The right `CaixaAlterarPreco` outside the PAF edition: price and total
  // may be typed.
  bool PrecoLivre = false;
  bool Impressora() const { return !ImpressoraFiscal.isEmpty(); }
};

class TLumeCxDb {
public:
  TLumeCxDb(TConexao& rede, TConexao& local, TConexao& tmp, TTelaLumeCx& tela);

  TAjustesLumeCx Ajustes;

  TRegistroEditavel ItBalcao, CfBalcao, PagarTmp, VendaBico, VendaDetX, VendaX;

  // The before- and after-save rules of `ItBalcao` (the screen attaches
  // them at its opening; a kit or an unprinted line's removal works
  // without them for a moment).
  void LigarRegrasItens(bool ligar);
  bool RegrasItensLigadas() const { return m_regrasItens; }
  // The typing rules of price and total follow the user's right (see
  // `TAjustesLumeCx::PrecoLivre`); run after the settings change.
  void AplicarDireitos();

  // `MontaVendaLume`: the pending sales of a nozzle, the header of the
  // first one; `ScrollBico` then shows the one under the cursor.
  void AbrirVendasDoBico(const QString& bico);
  void ScrollBico();

  // Rules of a typed quantity, price or total (`LiberaAlteracao`).
  void LiberaAlteracao(const QString& campo, const QString& texto);
  // `ItBalcaoBeforePost`, `ItBalcaoAfterPost`.
  bool ItBalcaoBeforePost();
  void ItBalcaoAfterPost();
  // `VendaBalcaoBeforePost`: numbering and plate of a saved header.
  bool VendaBalcaoBeforePost();

private:
  TConexao& m_rede;
  TConexao& m_local;
  TTelaLumeCx& m_tela;
  bool m_regrasItens = false;
  void recusarItem(const QString& texto, int cor = 0x0000FF);
  void naoAltera(const QString& campo);
  bool valorNegativo(TRegistroEditavel& r, const QString& texto);
  void unidadeSetText(const QString& texto);
  struct ProdutoLume;
  ProdutoLume produto();
};
