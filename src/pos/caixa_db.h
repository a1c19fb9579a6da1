// The sale data module (`TCaixaDb`, global `CaixaDb`) shared by the sale
// screens: the register, the counter and the dispatch station. It owns the
// datasets of the sale being keyed at this terminal (the items `itbalcao` and
// the header `cfbalcao` in the local database, the instalments `pagartmp` and
// the serial numbers `serialtmp` in the scratch database), the queries on
// the shared tables the screens read, and the field rules of those
// datasets. Each screen makes its own module and names itself when it does
// ("Frente de Caixa", "Balcão", "Expedição" ...): which screen a rule
// serves is that name, kept by the module, never the program-wide module
// text another window may rewrite. The screens hand their own steps in
// through the function slots below, so the module never includes a form.
//
// Every rule that writes runs bound statements; a rule that refuses shows
// its message in the shared message box and leaves the row as it was.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/banco.h"
#include "pos/regras/caixa_regras.h"
#include "shared/registro_editavel.h"

class TFormProceda;

class TCaixaDb {
public:
  // The creation steps (`CaixaDbCreate`): the card-exchange folders, the
  // money formats and the connection of the payment forms and tax codes.
  TCaixaDb(TFormProceda& proceda, const QString& sistema);
  ~TCaixaDb();
  TCaixaDb(const TCaixaDb&) = delete;
  TCaixaDb& operator=(const TCaixaDb&) = delete;

  // The screen the module serves, as it named itself, and its group.
  const QString& Sistema() const { return m_sistema; }
  GrupoTela GrupoDoSistema() const { return m_grupo; }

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
  // Display labels of the product query's sale and promotion prices: the
  // register names them after the first two price tiers when it opens.
  QString RotuloPrecoVenda = QStringLiteral("Preço Venda"), RotuloPrecoPromocao = QStringLiteral("Preço Promoção");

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

  // --- item posting, change and deletion, the item line, the credit left
  // and the printing of each item on the open coupon (caixa_db_itens.cpp) ---
  // What the rules need of the screen of the active group (unset: nothing).
  struct TelaDosItens {
    // The screen's stock check (code, record number left out, quantity).
    std::function<bool(const QString& codigo, qint64 excluido, double qtde)> SaldoDisponivel;
    std::function<void()> SomaTotal;
    // The item line above the grid.
    std::function<void(const QString& linha)> MostrarLinhaItem;
    // The credit panel: whether it is shown, and its new text.
    std::function<bool()> SaldoVisivel;
    std::function<void(const QString& texto)> MostrarSaldo;
    // The picture of the current item.
    std::function<void()> MostraFigura;
    std::function<void(bool)> HabilitarPagar;
    // The whole form refusing the user's input while the printer works.
    std::function<void(bool)> HabilitarTela;
    // The focus back where the cashier types (the entry field, or the
    // quantity edit of the open item panel).
    std::function<void()> FocarEntrada;
    // The customer named on the fiscal coupon (none for the default one).
    std::function<QString()> NomeCliente;
    // The size/colour distribution window of a product (key prefix, code,
    // quantity text, company); the key its rows were written under.
    std::function<QString(const QString& prefixo, const QString& codigo, const QString& qtde,
                          const QString& empresa)>
        AbrirCamposGrade;
  } Tela;
  // Hangs the posting, change, deletion and scroll rules of the sale screens
  // on the item table (the register and the counter call it when they open).
  void InstalarRegrasLancamento();
  // `ItBalcaoBeforePost`: false when the item was refused (the edit cancelled).
  bool ItBalcaoBeforePost();
  // `ItBalcaoAfterPost`: pole display, totals, credit, picture, and in the
  // PAF edition the item sold on the coupon.
  void ItBalcaoAfterPost();
  // `ItBalcaoBeforeDelete`: serial, grid movement and credit given back.
  bool ItBalcaoBeforeDelete();
  // `LiberaAlteracao`: a quantity, price or total typed in the item grid.
  void LiberaAlteracao(const QString& campo, const QString& texto);
  // Sells the current row (`recno`) on the open coupon and marks it
  // printed; false when it was not sold. `emSequencia`: one of several rows
  // sold one after another (a captured document, the rows a coupon left
  // unprinted), which give the screen its turn at most once a frame; a row
  // typed alone has it when its key is handled.
  bool ImpressaoConcumitante(qint64 recno, bool emSequencia);
  // Every row of the sale not yet on the coupon sold on it, in the order
  // they were written, the coupon opened first when this sale has none on
  // the printer (a coupon the printer holds that none of the sale's rows is
  // on is settled before), each marked printed as the printer takes it;
  // `atual` is the row just posted (dropped when the coupon did not open).
  // False when a row was not sold.
  bool ImprimirItensPendentes(qint64 atual = 0);
  // This module's sale has its coupon open on the printer (set by the
  // opening of the coupon, cleared when the sale's rows are gone).
  bool CupomDaVenda() const { return m_cupomDaVenda; }
  void EsquecerCupomDaVenda() { m_cupomDaVenda = false; }
  // Before the payment: the sale's coupon on the printer holds every row of
  // the sale; a coupon gone since (cancelled, or settled at an opening) is
  // opened again with them. False when it could not be.
  bool GarantirCupomDaVenda();
  // `MostraLimite`: the remaining credit changed by x and shown.
  void MostraLimite(double x);
  // The item line for the current row (`AntesScroll`).
  void MostrarLinhaAtual();
  // True when the last post ended without the row (refused at the printer).
  bool ItemDescartado() const { return m_itemDescartado; }
  // Rows read from a one-time reference barcode carry this mark in
  // `checado`; their references go back to stock when the row leaves the
  // sale (deleted, or the whole sale abandoned: `recno` 0).
  static constexpr const char* MarcaReferencia = "RF";
  void DevolverReferencias(qint64 recno = 0);
  // A column of a query's current row (empty or 0 without a row or column).
  static QString CampoTexto(const TConsulta& q, const char* nome);
  static double CampoNumero(const TConsulta& q, const char* nome);
  // On while the counter posts the lines of a kit or of serial numbers itself.
  bool LancandoKitSerialBalcao = false;
  // On while the register posts the lines of a document captured from
  // another station (no size/colour distribution is asked for them).
  bool CapturandoDocumento = false;
  // The code of the product the register's entry found without a
  // size/colour grid (in the default company) for the row it is about to
  // post: the posting asks the grid of no other; empty: asked.
  QString ProdutoSemGrade;
  // The tax code the entry has just found in the tax table for the row it
  // builds: the check of the row's situation takes it without a read
  // (once); empty: read.
  QString SituacaoLida;
  // What an item reads of the terminal's own tables for its product, in
  // one read (`LerLidoDoItem`): the quantity of the code already on the sale
  // less what was taken back (of the company `empresa`, or of any company
  // when none is given), the highest item number, the number of items and
  // the tax code's row (whose code then passes the row's situation check
  // without a read). Item rows held in memory that no longer match the
  // number of items and the highest number (a row written by another
  // window) are read again there.
  struct TLidoDoItem {
    bool Lido = false;
    // Taken from the rows held, not read (see below).
    bool DasLinhas = false;
    QString Codigo;
    std::optional<QString> Empresa;
    double NoCupom = 0;
    qint64 Ultimo = 0, Linhas = 0;
    bool TributoAchou = false;
    double Icms = 0, Reducao = 0;
    QString CodigoFiscal;
  };
  // Once the sale's rows held are checked by each insert
  // (`TRegistroEditavel::ConferirNaInsercao`) and the tax code was read for
  // this sale, nothing is read: the rows held give the quantity, the
  // highest number and the count.
  TLidoDoItem LerLidoDoItem(const QString& codigo, const std::optional<QString>& empresa, const QString& tributaria);
  // The quantity of a code (`:c`) on the sale as a column, leaving out the
  // row `:x` (0: none), for the company `:e` or for any.
  static QString SqlNoCupom(bool daEmpresa);
  // A stock check that the rows held refuse is confirmed against the
  // table: its count and highest number read, and the rows read again when
  // another route changed them (goods taken back written by another window).
  // The item's quantity on the sale then again from the rows held; none when
  // they were already the table's.
  std::optional<double> NoCupomConferido(TLidoDoItem& lido);
  // The same quantity over the item rows held, compared as the server
  // compares the columns (case and trailing blanks aside).
  double NoCupomDasLinhas(const QString& codigo, const std::optional<QString>& empresa, qint64 excluido);

  // --- what the items of one sale read once ---------------------------------
  // The customer's price table and the seller's commission come with the
  // product read of the sale's first item (and again when the customer or
  // the seller changes): the next items' product reads ask for the
  // product's price in that table only (nothing without a table) and not for
  // the commission. The tax codes' rows read for the sale's items are kept
  // too (forgotten too when the printer refuses an item: its tax code may be
  // mended before the next). All of it is forgotten when the sale is cleared.
  struct TLidoDaVenda {
    struct Tributo {
      bool Achou = false;
      double Icms = 0, Reducao = 0;
      QString CodigoFiscal;
    };
    std::map<QString, Tributo> Tributos;
    // The tax codes the item rows' check found in the tax table (a capture
    // of many lines of one code reads it once).
    std::set<QString> TributosConferidos;
    // The customer whose table is known, and the table (null: none).
    std::optional<QString> Cliente;
    QVariant Tabela;
    // The company and seller whose commission is known (null: no seller).
    std::optional<QString> Vendedor;
    QVariant Percentual;
  } LidoDaVenda;
  void EsquecerLidoDaVenda() { LidoDaVenda = TLidoDaVenda{}; }
  // The columns a product read adds for the customer's price in his table
  // ("preco_tabela_cliente", for the product's code column `colunaCodigo`)
  // and the seller's commission ("percentual_vendedor"), as far as the sale
  // does not know them; bound as `VincularDaVenda` binds them (the customer
  // `:cliente_tabela`, the company `:ep`, the seller `:vn`).
  QString ColunasDaVenda(const QString& colunaCodigo, const QString& cliente, const QString& empresa,
                         const QString& vendedor) const;
  void VincularDaVenda(TConsulta& q, const QString& cliente, const QString& empresa, const QString& vendedor) const;
  // What the product read of the first item told, kept for the sale.
  void GuardarDaVenda(const TConsulta& produto, const QString& cliente, const QString& empresa,
                      const QString& vendedor);
  // The customer's price in his table as the product read gave it (none:
  // no table or no price there).
  static std::optional<double> PrecoTabelaLido(const TConsulta& produto);
  // The seller's commission: null when no seller of that name is known.
  QVariant PercentualVendedor(const TConsulta& produto, const QString& empresa, const QString& vendedor) const;

private:
  TFormProceda& m_proceda;
  const QString m_sistema;
  const GrupoTela m_grupo;
  bool m_itemDescartado = false;
  bool m_cupomDaVenda = false;
  // When the screen last had its turn between items sold.
  QElapsedTimer m_vezDaTela;
  // `aberto`: what the printer said of an open coupon (none: nothing to settle).
  bool abrirCupomDaVenda(std::optional<bool> aberto);
  // The record number of the last item row held (0: none).
  qint64 ultimoDasLinhas();
  // What the item rows held sum by code (as the server compares the codes),
  // for `NoCupomDasLinhas`: summed over the rows once, then each row added
  // at their end adds its own, and a row changed in a way that leaves its
  // share as it was (its sold mark) changes nothing; any other change of the
  // rows sums them again.
  struct TQuantidadesDasLinhas {
    struct DoCodigo {
      double Vendido = 0, Devolvido = 0;
      QHash<QString, double> VendidoNaEmpresa;
    };
    // A row's share as it was summed.
    struct DaLinha {
      QString Codigo, Empresa;
      int Parte = 0;
      double Qtde = 0;
      bool operator==(const DaLinha&) const = default;
    };
    quint64 Geracao = 0;  // of the rows summed; 0: none
    QHash<QString, DoCodigo> PorCodigo;
    std::vector<DaLinha> Linhas;  // in the rows' order
  };
  TQuantidadesDasLinhas m_quantidades;
  const TQuantidadesDasLinhas& quantidadesDasLinhas();
  void marcarImpresso(qint64 recno);
  // The item rows meeting `condicao`, by record number.
  QList<qint64> recnosDaVenda(const QString& condicao);
  // The row that failed at the printer leaves the sale with its serial,
  // reference and grid movement given back.
  void descartarItem(qint64 recno, bool pelaTabela);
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
