// The restaurant data module (`TMelvoraDb`, global `MelvoraDb`): the datasets
// the restaurant screens bind to and the rules that run when a waiter, a
// cashier or a terminal adds, changes or removes an item of a table's sale:
// the table sale and its total (melv_arq.cpp), the terminal ordering
// interface (melv_arq_terminal.cpp), item removal and the cancellation sale
// (melv_arq_cancelamento.cpp), pizza by slices (melv_arq_pizza.cpp) and the
// counter and fast-food rules (melv_arq_balcao.cpp).
//
// The hall screen is reached through `IFormRestaurante` (telas/), never
// included. Every change that writes is one business write (one
// transaction, run again whole on a conflict, the user told when it fails);
// a rule that refuses shows its message and leaves the row as it was. The
// prints that later work fills (pre-bill, kitchen groups, cancellation
// slips) are named slots, recorded in `ImpressoesPedidas` while unset.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/banco.h"
#include "restaurant/dados/venda_mesa_dados.h"
#include "shared/registro_editavel.h"

class TFormProceda;
class IFormRestaurante;

// The prints the data module asks for (unset: the request is recorded).
struct TImpressoesMelvora {
  // The pre-bill printed without its dialog: table, persons, origin ("P"
  // for a terminal), printer, layout, waiter.
  std::function<void(const QString& mesa, const QString& pessoas, const QString& origem, const QString& impressora,
                     const QString& papel, const QString& garcom)>
      PreContaGenerica;
  // The kitchen orders of a sale's pending items by print group.
  std::function<void(const QString& tipo, const QString& mesa, const QString& numero)> CriaGrupoImpressao;
  // The cancellation slip of an item ("mesa - venda", recno, code, quantity
  // "0" for the whole item) and the kitchen's cancellation.
  std::function<void(const QString& mesa, qint64 recno, const QString& codigo, const QString& qtde)>
      ImprimeCancelamento;
  // False: the slip's printer is set but missing, and the caller stops.
  std::function<bool(const QString& mesa, const QString& codigo, const QString& qtde)> CancelamentoCozinha;
};

// An item the hall posts: the row's values, the table's row (0: none, as a
// delivery order), and the waiter the sale and the table take
// (`garcomgeral`; empty: none).
struct TItemSalao {
  std::vector<std::pair<QString, QVariant>> Valores;
  qint64 RecnoMesa = 0;
  QString Numero, Empresa, GarcomGeral;
  std::optional<TProdutoDoItemSalao> Produto;
  bool MesaDoUltimoItem = false;
  // The table's promotional-price switch as the item was priced by.
  QString PromocaoDaMesa;
};

class TMelvoraDb {
public:
  // Runs the creation steps (`CaixaDbCreate`).
  explicit TMelvoraDb(TFormProceda& proceda);
  ~TMelvoraDb();
  TMelvoraDb(const TMelvoraDb&) = delete;
  TMelvoraDb& operator=(const TMelvoraDb&) = delete;

  // The hall screen; none gives a base without hall (empty fields).
  void DefinirForm(IFormRestaurante* form);
  IFormRestaurante& Form() const { return *m_form; }

  // --- datasets (design statement in Sql()) ------------------------------------
  TRegistroEditavel Mesasx, VendaX, VendaDet, DetFast, Pizza, MesaPocket, VendaPocket, ProdutoPocket, ItBalcao,
      CfBalcao, PagarTmp;
  TConsulta EstoquePocket, RecPag, Estoque, Vendedor, Tributo, Cliente, KitPrima, Venda, FimDia, DetalheTmp;
  static QString Sql(const QString& dataset);

  // The quantity of the item being edited as it was before the edit.
  double QtdeAntesEdicao = 0;
  // The workstation's default customer (`configgrl.caixacliente`), read at
  // creation; the hall's own, when it has one, comes first.
  QString ClientePadrao;
  // The clock of the writes (the server's by default).
  std::function<QDateTime()> Relogio;
  // The document numbers of the writes: the next number of a kind for a
  // company (the hub's counters by default; empty when none was drawn),
  // not looked for among the documents: the header's insert checks it.
  std::function<QString(const QString& empresa, const QString& tipo)> Numerar;
  // A number drawn ahead of a write, as a write of its own (the hub's
  // counters, a failure only logged, by default; empty when none was drawn).
  std::function<QString(const QString& empresa, const QString& tipo)> NumerarAdiante;

  TImpressoesMelvora Impressoes;
  // Prints asked while their slot is unset: "PreContaGenerica|005|2|P|...".
  QStringList ImpressoesPedidas;

  // --- the table sale --------------------------------------------------------------
  // `CaixaDbCreate`: regional formats, sales and items left without a number
  // removed, the default customer read.
  void CaixaDbCreate();
  void Scroll();
  // The bill shown read again when another station changed it since (a
  // terminal's item, a cancellation): its total or its number of rows
  // differ from the stored ones. Nothing while a row of it is in edit.
  // Returns whether it was read again.
  bool AtualizarContaMudada();
  // Stores the sale's total and discount; with `consulta` it is read again,
  // and the hall shows its total. Returns the total (0 when not written).
  double SomaTotal(const QString& numero, const QString& empresa, const QString& desconto,
                   TRegistroEditavel* consulta = nullptr);
  // The calculated field `status` of the current table.
  QString MesasxStatus() const;
  void MesasxAfterScroll();
  // Before-insert guard the hall binds to a grid: nothing is inserted.
  static bool AborteInclusao() { return false; }
  // Text rules (a field of a dataset and what was typed).
  void BrancoNao(TRegistroEditavel& r, const QString& campo, const QString& texto);
  void ReadOnly(TRegistroEditavel& r, const QString& campo, const QString& texto);
  static void NaoAltera(TRegistroEditavel& r, const QString& campo, const QString& texto);
  void ValorNegativo(TRegistroEditavel& r, const QString& campo, const QString& texto);
  // `VendaDetBeforePost` / `VendaDetAfterPost` (bound to `VendaDet`).
  bool VendaDetBeforePost();
  void VendaDetAfterPost();
  // The hall's post of the item being edited, as one write with its total,
  // stock and taxes; false when refused or not written (the user told).
  bool GravarItem();
  // `VendaXBalcaoBeforePost` (bound to `VendaX`).
  bool VendaXBalcaoBeforePost();
  // The header of `VendaX` saved through its rules; false when refused.
  bool GravarVenda();

  // --- the hall's tables (melv_arq_salao.cpp) -----------------------------------------
  // Each one business write (see TVendaMesaDados); false (the user told)
  // when it failed. `CriaVenda`'s write: the number opened, or an empty
  // number (nothing written) when the people were missing or it failed.
  TVendaAberta AbrirVendaMesa(const TAberturaMesa& abertura);
  bool ReativarMesa(const QString& mesa, const QString& numero);
  bool LiberarMesa(const QString& mesa);
  // The waiter given to a free table (empty: none).
  QString ReservarMesa(const QString& mesa, const QString& cliente, const QString& garcomPadrao,
                       const QString& numero);
  // True when the table turned idle now.
  bool MarcarOciosa(qint64 recnoMesa);
  bool GravarPessoas(const QString& numero, int pessoas);
  bool SemearSalao();
  bool GarantirRepique();
  // The hall's item: the row appended through `VendaDet`'s rules (stock
  // checks, total, stock, taxes, the sale's total), the table's last order
  // and open state and the sale's waiter (`garcomgeral`), in one write.
  // The time it was posted at (the table's last order); none (nothing
  // written) when a rule refused it or the write failed.
  // `Produto`, when given, is the item's product as the screen read it (of
  // the stock's company): the save takes it instead of reading it again.
  // With `MesaDoUltimoItem` the table is taken as the screen's last item
  // left it: its stamp goes first and checks that it still holds the sale,
  // is not in pre-bill and prices as the item was priced; when not,
  // nothing is written and `mesaMudou` tells the screen to read the table.
  std::optional<QDateTime> LancarItemSalao(const TItemSalao& item, bool* mesaMudou = nullptr);
  // What the last item's save stored on its sale: the header's total and
  // discount, and the counted items' sum, for a screen that shows them
  // without reading the sale again. None before one, or when it failed.
  struct TSomaDoItem {
    QString Numero, Empresa;
    double Total = 0, Itens = 0, Desconto = 0;
  };
  std::optional<TSomaDoItem> SomaDoUltimoItem;
  // The waiter chosen for a table: its sale's (when it has one), the
  // table's, and with `padrao` the table's default waiter too.
  // The kitchen orders of a sale's pending items by print group (kind
  // "Salao", "Delivery", "Reimpressao"); false when the group print is not
  // there (the request recorded).
  bool CriaGrupoImpressao(const QString& tipo, const QString& mesa, const QString& numero);
  // The pizza's own row: its price and total the pizza's, marked "Master";
  // a flavour's row: the pizza's recno, its share, no waiter, commission,
  // price or total.
  bool MarcarPizzaMestre(qint64 recno, double valor);
  bool MarcarSaborPizza(qint64 recno, qint64 mestre, double fracao);
  bool GravarGarcomMesa(qint64 recnoMesa, const QString& numero, const QString& garcom, bool padrao);

  // --- delivery orders (melv_arq_delivery.cpp) -----------------------------------------------
  // Each one business write; false (the user told) when it failed.
  // A new order for a registered customer; its number, empty when the
  // customer is not registered or the write failed; `semEndereco` as the
  // data class says.
  QString AbrirPedidoDelivery(const QString& cliente, const QString& entregador, bool* semEndereco = nullptr);
  bool EstadoDelivery(const QString& numero, const QString& empresa, const QString& estado);
  // `concluido` false: the order has no titles (nothing changed).
  bool ConcluirDelivery(const QString& numero, const QString& empresa, bool porEmpresa, bool& concluido);
  bool ClienteDoPedido(qint64 recnoVenda, const QString& cliente);
  bool PagoComDelivery(qint64 recnoVenda, double valor);

  // --- the payment panel (melv_arq_pagamento.cpp) ----------------------------------------
  // Each one business write; false (the user told) when it failed.
  // The service of the table's bill off or on (`semcomissaotmp`), the
  // sale's service row removed with `apagarLinha`.
  bool ServicoDaMesa(const QString& mesa, const QString& numero, const QString& empresaVenda, bool tirar,
                     bool apagarLinha);
  bool TirarLinhaServico(const QString& numero, const QString& empresa);
  // The tip item replaced (value above 0) or removed, the total recomputed.
  bool GravarRepique(const TItemRepique& item);
  // The bill discount stored (`percentual` null: the percentage kept) and
  // the total recomputed.
  bool GravarDescontoTotal(const QString& numero, const QString& empresa, double desconto,
                           const QString& percentual = QString());
  // A table's consumption moved onto another table of the company (the
  // terminals' table transfer calls it too). `Feita` when it was written.
  TTransferenciaMesa TransferirMesa(const QString& origem, const QString& destino, const QString& empresa,
                                    bool preContaDaOrigem = false);

  // --- item transfer and cancellation (melv_arq_itens.cpp) --------------------------------
  // Each one business write (see TVendaMesaDados); on a failed write the
  // user was told and the result is empty or `Falhou`.
  QString CriaVendaMesa(const QString& garcom, const QString& mesa, const QString& cliente, const QString& empresa);
  bool AtualizaTotalVenda(const QString& numero, const QString& empresa);
  // The moved item's PIS and COFINS filled in the same write.
  TItemTransferido TransferirItem(const TTransferenciaItem& t);
  TItemCancelado CancelarItem(const TCancelamentoItem& c);
  // A handheld's cancellation (see TVendaMesaDados::CancelarItemHandheld),
  // then its slips: the cancellation receipt with `ImprimeCancelamento`,
  // the kitchen's always. The answer "Nao Concluido !!!" when the write failed.
  TCancelamentoHandheld CancelarItemHandheld(const QString& mesa, const QString& codigo, double qtde);
  // A handheld's order: the table's sale opened for the first item's
  // waiter and `cliente`, then every item posted, in one write. Empty when
  // all were posted; else the code of the first item whose product was not
  // found, and nothing is written (a failed write gives "-").
  QString LancarPedidoHandheld(const std::vector<TPedidoTerminal>& itens, const QString& cliente);

  // --- the terminal ordering interface ------------------------------------------------
  // Posts one item (see TVendaMesaDados::LancarVendaTerminal); the item's
  // record number goes into the hub's `RecnoMelvora`. False (nothing
  // written, `RecnoMelvora` untouched) when the table or the product is
  // missing or the write failed.
  bool LancarVendaTerminal(const QString& garcom, const QString& mesa, const QString& produto,
                           const QString& quantidade, const QString& observacao, const QString& empresa,
                           const QString& maquina, double preco);
  // A sale and its items in `VendaPocket` and `ProdutoPocket` (the terminal
  // pre-bill's total runs on them).
  void AbrirVendaPocket(const QString& numero);
  // `SomaTotalTerminal` for the sale of `VendaPocket`; `ProdutoPocketAfterPost`.
  void SomaTotalTerminal();
  void ProdutoPocketAfterPost();
  // Records a flavour when it fits; `fatiasAgora` gets the slices taken
  // with it ("9" for 1 more on 8 of 8).
  void LancarFatiasPizzaTerminal(const QString& terminal, const QString& codigo, const QString& totalFatias,
                                 const QString& fatias, QString& fatiasAgora);
  void ApagarFatiasPizzaTerminal(const QString& terminal);
  // Items a terminal posted in its current order taken back (unsent ones
  // only) in one write; the number removed, -1 when the write failed.
  int ApagarItensTerminal(const QList<qint64>& recnos);
  // `garcom` is the pre-bill's operator (a handheld's waiter).
  bool CriarPreContaTerminal(const QString& mesa, int pessoas, const QString& impressora, const QString& papel,
                             const QString& garcom = QString());
  bool CriaArqPreContaTerminal(const QString& terminal, const QString& mesa, const QString& pessoas,
                               const QString& impressora, const QString& papel);

  // --- removal and the cancellation sale ---------------------------------------------------
  bool CancelaVendaNovo(const QString& numero, qint64 recno, const QString& qtde);
  // `VendaDetBeforeDelete`, `VendaDetAfterDelete` (bound to `VendaDet`).
  bool VendaDetBeforeDelete();
  void VendaDetAfterDelete();
  // The hall's removal of the current item as one write; false when refused
  // or not written.
  bool ExcluirItem();
  // The same for the fast-food list (`DetFast`).
  bool DetFastBeforeDelete();
  void DetFastAfterDelete();
  bool ExcluirItemFast();
  // The current item of `VendaDet` copied into the run's removal document.
  void CancelaVendaDetalhe();
  // `VendaXBeforeDelete`: the removal header of the sale in `VendaX`.
  bool VendaXBeforeDelete();
  // A whole sale (the one in `VendaX`) removed for the reason the hall
  // asked: every item copied and removed, then the header, in one write.
  bool ExcluirVenda(const QString& motivo);

  // --- kitchen printing (melv_arq_cozinha.cpp) ------------------------------------------------
  // The hall's run (`CriaGrupoImpressao` once linked): the items not sent
  // yet of a table's sale (kinds "Salao", "Delivery", "Fast", "Reimpressao",
  // the reprint banner on the last) or of the fast-food list ("fastfood"),
  // on the printers this workstation has, one slip per printer in ascending
  // order of its name (`ImpGrupoNovo`); each item is marked sent once its
  // slip was taken, so what was not printed comes back in the next run.
  void CriaGrupoImpressaoSalao(const QString& tipo, const QString& mesa, const QString& numero);
  // A terminal's run: one slip per waiter and printer; false when a printer
  // is missing (told: that slip and the rest stay unsent for the next run).
  bool ImprimirProdutoTerminal(const QString& mesa, const QString& garcom, const QString& empresa);
  bool ImprimirCancelamentoTerminal(const QString& mesa, const QString& empresa);
  // "Cancelamento Item" on the product's kitchen printer (the default
  // printer, generic, when the product names none); false when its printers
  // are missing (told), so the caller may stop.
  bool CancelarProdutoCozinhaTerminal(const QString& mesa, const QString& codigo, const QString& qtde);
  // "CANCELAMENTO DE ITENS" on the pre-bill printer (the default one when
  // none is set); `qtde` "0": the item's whole quantity.
  void ImprimirCancelamento(const QString& mesa, const QString& recno, const QString& codigo, const QString& qtde);

  // --- pizza by slices -----------------------------------------------------------------------
  static QString QuantidadeFracionada(double quantidade);
  void PizzaCODIGOSetText(const QString& texto);
  bool PizzaCODIGOValidate();
  void PizzaFATIASSetText(const QString& texto);
  bool PizzaBeforeInsert();
  void PizzaAfterInsert();
  bool PizzaBeforePost();

  // --- counter and fast food --------------------------------------------------------------
  bool ItBalcaoBeforePost();
  void ItBalcaoAfterPost();
  void CfBalcaoDESCONTOValidate();

private:
  TFormProceda& m_p;
  std::unique_ptr<IFormRestaurante> m_semSalao;
  IFormRestaurante* m_form = nullptr;
  // Writes in progress (a write inside another joins it) and the steps
  // that wait for the outermost commit (screen and devices).
  int m_escrevendo = 0;
  std::vector<std::function<void()>> m_aposGravar;
  QString m_motivoExclusao;
  // The company a write is for when not the hub's (a terminal's transfer).
  std::optional<QString> m_empresaDaEscrita;
  // Sale numbers drawn ahead of the writes that open a sale (a terminal's
  // order on a free table), by company and kind, with their day. A write
  // that takes one and commits uses it up; one whose sale another terminal
  // opened first keeps it for the next sale this station opens.
  struct TNumeroAdiante {
    QString Numero;
    QDate Dia;
  };
  std::map<std::pair<QString, QString>, TNumeroAdiante> m_adiante;
  // Set while a write is run by `escreverNumerandoAntes`: a number it needs
  // and was not drawn ahead stops it (`TFaltaNumero`) instead of being
  // drawn inside it.
  bool m_pararSemNumero = false;
  struct TFaltaNumero {
    QString Empresa, Tipo;
    bool JaTomado;  // the one drawn ahead already taken by this attempt
  };

  TContextoMelvora contexto() const;
  // How this terminal rounds an item's total (`contexto().ModoTotal`, with
  // no clock read).
  TotalItemEcf::TModo modoTotal() const;
  // One business write of the module: `passo` over the write's data class;
  // the screen steps queued with aposGravar run once it committed. False
  // (the user told) when it failed. A write whose commit went out and whose
  // answer was lost with the connection is looked for by `guardada` (true
  // when what it wrote is on the server), read on a new connection: found,
  // it is done; not found, nothing was kept; without `guardada`, or when it
  // cannot be read, the user is told to look before writing again.
  bool escrever(const std::function<void(TVendaMesaDados&)>& passo, const std::function<bool()>& guardada = {});
  void aposGravar(std::function<void()> passo);
  // `escrever` with the sale number it needs drawn before it, as a write of
  // its own. Every terminal's draw takes the counter's row: drawn inside a
  // longer write, it held that row to the write's commit, where on a
  // cluster each register's draw committed meanwhile refused the write
  // (a certification conflict), again and again while a node rejoined. A
  // write finding it needs a number it does not hold stops before its
  // commit, the number is drawn, and the write runs again whole with it;
  // a number that cannot be drawn ahead is drawn inside the write, as
  // before.
  bool escreverNumerandoAntes(const std::function<void(TVendaMesaDados&)>& passo,
                              const std::function<bool()>& guardada = {});
  // The header held (`VendaX`), when it is sale `numero` of `empresa`,
  // takes the values a write has just stored in it.
  void cabecalhoGravado(const QString& numero, const QString& empresa,
                        std::initializer_list<std::pair<const char*, QVariant>> valores);
  // Whether the header held is sale `numero` of `empresa`, not being edited.
  bool cabecalhoGuardado(const QString& numero, const QString& empresa) const;
  QString apelido() const;
  bool mensagemParada(const QString& texto, const QString& titulo, const QString& tipo);
  // Whether any product has a technical sheet of raw materials: read once
  // for each screen the module serves (`DefinirForm`), each time without one.
  bool temKitPrima();
  // Keeps whether any raw-material kit exists, while a screen is served.
  void guardarKitPrima(bool tem);
  std::optional<bool> m_temKitPrima;
  // The product of the item being saved, as its stock check read it (or
  // the screen gave it): the save's later steps take it instead of reading
  // it again.
  std::optional<TProdutoDoItemSalao> m_produtoDoItem, m_produtoDado;
  // Whether the item being saved is a new one: its total then moves the
  // sale's by its own.
  bool m_itemNovo = false;
  void instalarRegras();
  void pedirImpressao(const QString& nome, const QStringList& argumentos);
  // The kitchen slips of a removed item (option `ImprimeCancelamento`) of
  // `qtde`: printed at once (`agora`), false when the kitchen's could not be
  // printed on the printer set for it and the removal is to stop; or, inside
  // a whole sale's removal, once that write committed.
  bool slipsCancelamento(qint64 recno, const QString& codigo, const QString& descricao, double qtde, bool agora);
  // The kitchen's cancellation slip (false: stop).
  bool cancelamentoCozinha(const QString& mesa, const QString& codigo, const QString& qtde);
  // slipsCancelamento at once for the item `r` is on, before its removal's
  // write; false when the removal is to stop.
  bool slipsAntesDaExclusao(TRegistroEditavel& r);
  // The item whose slips were printed before its removal's write began.
  qint64 m_slipsImpressos = 0;
  // The removal of an item of `VendaDet` or `DetFast` (numbers and stock).
  void removerItem(TRegistroEditavel& r, const QString& numero);
  QString textoDecimais(double valor) const;
  // A run's rows (the work table of the print) and their printing.
  struct TLinhaGrupo;
  void ImpGrupoNovo(const QString& mesa, const QString& numero, bool reimpressao, std::vector<TLinhaGrupo>& linhas);
  bool ImpGrupoTerminal(const QString& mesa, const QString& numero, const QString& setor,
                        std::vector<TLinhaGrupo>& linhas);
  void marcarEnviados(const std::vector<qint64>& recnos);
};

extern TMelvoraDb* MelvoraDb;
