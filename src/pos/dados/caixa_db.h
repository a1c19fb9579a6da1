// The sale data module (`TCaixaDb`, global `CaixaDb`) shared by the sale
// screens: the register, the counter and the dispatch station. It owns the
// datasets of the sale being keyed at this terminal (the items `itbalcao` and
// the header `cfbalcao` in the local database, the instalments `pagartmp` and
// the serial numbers `serialtmp` in the scratch database), the queries on
// the shared tables the screens read, and the field rules of those
// datasets. Which screen a rule updates is decided by the active module
// text (`Variaveis.SistemaAtivo`); the screens hand their own steps in
// through the function slots below, so the module never includes a form.
//
// Every rule that writes runs bound statements; a rule that refuses shows
// its message in the shared message box and leaves the row as it was.
#pragma once

#include <QString>
#include <functional>

#include "platform/banco.h"
#include "pos/regras/caixa_regras.h"
#include "shared/registro_editavel.h"

class TFormProceda;

class TCaixaDb {
public:
  // The creation steps (`CaixaDbCreate`): the card-exchange folders, the
  // money formats and the connection of the payment forms and tax codes.
  explicit TCaixaDb(TFormProceda& proceda);
  ~TCaixaDb();
  TCaixaDb(const TCaixaDb&) = delete;
  TCaixaDb& operator=(const TCaixaDb&) = delete;

  // --- the working tables of the sale being keyed ---------------------------
  TRegistroEditavel ItBalcao;   // local "itbalcao"
  TRegistroEditavel CfBalcao;   // local "cfbalcao"
  TRegistroEditavel PagarTmp;   // tmp "pagartmp"
  TRegistroEditavel SerialTmp;  // tmp "serialtmp"
  // Network movement rows the captures and prints edit.
  TRegistroEditavel VendaX;     // "venda"
  TRegistroEditavel VendaDetX;  // "vendadet"

  // --- queries on the shared tables (design statement in Sql()) -------------
  TConsulta FormaPag, Tributo, Conta, FPagar, Empresa, Cliente, Vendedor, Unidade, RecPag, Estoque,
      EstoqueImagem, Detalhe, OrDet, Serie, Kit, Grupo, SubGrupo, Dolar, Caixa, Transito, ItTrans, Apurado,
      ApuradoDet, Tanque, Estado, FimDia, Sangria, ReceTmp, Moviment, MoviTot, ServicoTmp, DetTmp, DetalheTmp,
      Server, Local;
  // The design statement of a dataset by its name ("select * from tributo").
  static QString Sql(const QString& dataset);

  // Display formats the creation set (the hub's money format; "0.0000" for
  // quantities with four decimals).
  QString FormatoDinheiro, FormatoQuantidade = QStringLiteral("0.000");

  // The promotional-price discount restriction: the terminal option
  // `PromocaoDesconto` as the counter screen loads it when it opens; off
  // until then.
  bool RestricaoDescontoPromocao = false;

  // --- rules the screens call directly ---------------------------------------
  // The unit-change rule of an item (`ItBalcaoUnidadeSetText`).
  void ItBalcaoUnidadeSetText(const QString& texto);
  // `PagamentoVindoBalcao`: the text rule of the header's DESCONTO and
  // PAGAMENTO1..PAGAMENTO4.
  void PagamentoVindoBalcao(const QString& campo, const QString& texto);
  // `SerialTmpBeforeDelete` (every screen but the dispatch).
  bool SerialTmpBeforeDelete();
  // `PagarTmpBeforePost`: the due-date limit of the payment form.
  bool PagarTmpBeforePost();
  // Generic text rules offered to other datasets.
  static void DataValida(TRegistroEditavel& r, const QString& campo, const QString& texto);
  static void Zerar(TRegistroEditavel& r, const QString& campo, const QString& texto);
  static void ReadOnly(TRegistroEditavel&, const QString&, const QString&) {}

  // Closes every query the register uses (`TBalcao.CloseArquivos`).
  void FecharConsultas();

  // --- steps of the screens (set by each screen; unset: nothing) -------------
  // The item table opened: the screen lays its grid out.
  std::function<void()> AoAbrirItens;
  // An item edit was cancelled: the register enables its pay button.
  std::function<void()> AoCancelarItem;
  // The serial numbers changed: the screen shows those still to type.
  std::function<void()> RecalculaSerial;
  // Gives a removed movement line's stock back (the movement routines);
  // unset, a movement line is not deleted through this module.
  std::function<bool(qint64 recno)> EstornaItemEstoque;

  // The item table opened with the register's order ("select * from
  // itbalcao order by " + clause); runs the after-open step.
  void AbrirItens(const QString& ordem);

private:
  TFormProceda& m_proceda;
  QString apelido() const;
  void instalarRegrasItens();
  void instalarRegrasCabecalho();
  void instalarRegrasParcelas();
  void instalarRegrasSeriais();
  void instalarRegrasMovimento();
  // A money text that is below zero: the message, the edit cancelled.
  bool recusarNegativo(TRegistroEditavel& r, const QString& texto, const QString& titulo, bool comApelido);
};

extern TCaixaDb* CaixaDb;
