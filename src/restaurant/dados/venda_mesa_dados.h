// The writes of the restaurant's table sales, each inside the business write
// it is given (EscritaRede): an item ordered from a terminal into a table's
// sale or a delivery order, the sale's total, the stock an item takes, the
// terminal pre-bill's service charge and table state, the cancellation
// documents and their cash marker rows. Values are bound; a state a write
// depends on (a free table, an emptied header) is checked in the statement
// that changes it, and a table another device took meanwhile throws a
// conflict (1213) so that the whole write runs again. Failures throw
// ErroBanco; nothing here shows a window.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "fiscal_printer/regras/total_item_ecf.h"
#include "shared/carimbo_fiscal.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/dados/regras_pis_cofins.h"

class EscritaRede;
class TConexao;
class TConsulta;
struct TMesaLida;

// Who writes, where and when: the hub's company, the logged user, the cash
// desk, the workstation's default customer and the server's clock.
struct TContextoMelvora {
  QString Empresa, Operador, Maquina, ClientePadrao;
  QDateTime Agora;
  // The workstation's fiscal printer (empty texts without one), as a new
  // table header carries it: `NumeroFabricacao`, `Numero_Usuario`,
  // `mf_adicional`, `Modelo_Ecf`.
  QString NumeroFabricacao, NumeroUsuario, MfAdicional, ModeloEcf;
  // The multi-company flag ("S"): a terminal item's stock is then the
  // product of the hub's company.
  bool MultiEmpresa = false;
  // How the terminal's fiscal printer takes an item's total to the centavo.
  TotalItemEcf::TModo ModoTotal = TotalItemEcf::TModo::Arredondar;
  QDate Hoje() const { return Agora.date(); }
  // "dd/mm/yyyy hh:mm:ss", as the stamps carry it.
  QString DataHora() const;
};

// One item ordered from a terminal (or a flavour of the hall's pizza).
struct TPedidoTerminal {
  QString Garcom, Mesa, Produto, Quantidade, Observacao, Empresa, Maquina;
  double Preco = 0;
  // The highest-flavour-price option and the hall's pizza value (delivery).
  bool MaiorValorPizza = false;
  double ValorPizza = 0;
};

// The product row of an item saved in the hall, read once inside the write
// for all it needs: the stock row's type, the kitchen printer columns and
// the sale's PIS/COFINS situations.
struct TProdutoItemSalao {
  QString TipoProduto, Impressora, ImpressoraRede, Papel, PisCst, CofinsCst;
};

// An item's product by company and code, read once for the item's save:
// what the stock check takes (`Saldo`) and what the save then needs (its
// stock type, kitchen printers and taxes, the rules of its PIS and COFINS
// situations read with it), and, when `perguntarKits`, whether any
// raw-material kit exists (asked in the same statement; unknown when the
// kits' table is missing or it was not asked); none when there is no such
// product. Throws ErroBanco.
struct TProdutoDoItemSalao {
  QString Codigo, Empresa;  // as asked
  TProdutoSaldo Saldo;
  TProdutoItemSalao Produto;
  TRegrasPisCofinsLidas RegrasPisCofins;
  std::optional<bool> TemKitPrima;
};
std::optional<TProdutoDoItemSalao> LerProdutoDoItemSalao(TConexao& conexao, const QString& codigo,
                                                         const QString& empresa, bool perguntarKits = true);
// The columns of `estoque` (as `e`) a hall item's save takes of its product,
// for a statement that reads it ("e.recno,...,cof_r.aliquotacofinsst") with
// JuncaoRegrasPisCofins("e"); and the product they read on a row.
QString ColunasProdutoDoItemSalao();
TProdutoDoItemSalao ProdutoDoItemSalaoDaConsulta(const TConsulta& q, const QString& codigo, const QString& empresa);

struct TItemLancado {
  bool Lancado = false;
  qint64 Recno = 0;
  QString Numero;
};

// The sale the hall opens on the table in focus (`CriaVenda`): the
// customer shown, the waiter shown (the table's default waiter comes
// first), the people typed and whether they are required.
struct TAberturaMesa {
  QString Mesa, Cliente, Garcom;
  int Pessoas = 0;
  bool ExigePessoas = false;
};
struct TVendaAberta {
  QString Numero;
  // Nothing written: the people are required and none were typed.
  bool SemPessoas = false;
  // Nothing written: the table is in pre-bill (`Numero` its sale); the
  // operator is asked before it is made active again.
  bool EmPreConta = false;
  // `Numero` was drawn just now for a header of its own: no item holds it.
  bool NumeroNovo = false;
  // That header as its insert wrote it, for the screen to take without
  // reading it (none when it is read: in the PAF edition, or on a header
  // taken over).
  std::optional<TConsulta> Cabecalho;
};

// What the terminal pre-bill wrote: the 3-digit table, the sale, its total.
struct TPreContaGravada {
  QString Mesa, Numero;
  double Taxa = 0, Total = 0;
};

// The tip item of a sale (`valor` 0: the tip taken away).
struct TItemRepique {
  QString Numero, Empresa, Garcom;
  double Valor = 0, Icms = 0;
};

// What a table transfer did, or why it did nothing.
struct TTransferenciaMesa {
  enum class TResultado {
    Feita,
    OrigemInexistente,
    OrigemLivre,
    // The origin is occupied but holds no sale (the screen offers to free it).
    OrigemSemVenda,
    DestinoInexistente,
    OrigemEmPreConta,
    DestinoEmPreConta,
    MesmaMesa,
    // The write failed (the user was told).
    Falhou
  };
  TResultado Resultado = TResultado::Falhou;
  // The origin's sale, the destination's after the move (the origin's when
  // the destination was free), and the origin's items without service.
  QString VendaOrigem, VendaDestino;
  double TotalOrigem = 0;
  bool Juntou = false;
};

// One item (all or part of it) moved from a table to another by the hall's
// item-transfer dialog: the origin's sale and the item's company, the
// client and waiter shown and the people typed for a new destination sale.
struct TTransferenciaItem {
  QString Origem, Destino, NumeroOrigem, EmpresaItem, Cliente, Garcom;
  qint64 Recno = 0;
  double Qtde = 0;
  int Ocupantes = 0;
};
// What an item transfer did, or why it did nothing.
struct TItemTransferido {
  enum class TResultado {
    Feito,
    OrigemEmPreConta,
    DestinoEmPreConta,
    DestinoInexistente,
    MesmaMesa,
    // The item was removed, moved or lowered meanwhile.
    ItemMudou,
    Falhou
  };
  TResultado Resultado = TResultado::Falhou;
  QString VendaDestino;
  // The destination's new row (its taxes are filled after it).
  qint64 RecnoCopia = 0;
  // The origin lost its last item and was freed.
  bool OrigemLiberada = false;
};

// One item taken off a sale (all or part of it) by the hall's item-cancel
// dialog; `Mesa` empty for a sale without table. `Paf`: the removed part
// stays on the sale as a removed row ("R").
struct TCancelamentoItem {
  QString Mesa, Numero, Empresa;
  qint64 Recno = 0;
  double Qtde = 0;
  bool Paf = false;
};
enum class TItemCancelado {
  Feito,
  JaExcluido,
  MesaEmPreConta,
  // The item is gone or now holds less than asked.
  ItemMudou,
  Falhou
};

// A handheld's item cancellation (`pei`): the answer for the device and,
// when it was made, the cancelled row and the cancellation sale.
struct TCancelamentoHandheld {
  QString Resposta, Codigo, Descricao, Numero, NumeroCv;
  qint64 Recno = 0;
  bool Feito = false;
};

class TVendaMesaDados {
public:
  // `numerar` draws the next number of a kind ("VN", "PD", "CV") for a
  // company on the write's connection; empty means it could not.
  TVendaMesaDados(EscritaRede& escrita, const TContextoMelvora& contexto,
                  std::function<QString(const QString& empresa, const QString& tipo)> numerar);

  // --- terminal orders ----------------------------------------------------------
  // Posts the item: the table's sale found, reused or opened, the table
  // occupied, the item appended, the sale's total and the product's stock
  // moved (a delivery order "PD-..." only gets its item). Nothing is
  // written when the table or the product is not found (`Lancado` false).
  TItemLancado LancarVendaTerminal(const TPedidoTerminal& p);
  // The sale's total from its items not removed, less its discount; with
  // `padroes`, in the same statement, the order's waiter and customer where
  // the header has none and the entry note where it has none. Its service
  // row follows the items first, unless `servico` is false: the caller knows
  // the sale holds none. With `acrescimo` (and no service row) the total is
  // instead raised by that much, the total of an item just appended to a
  // sale whose total held its other items: its lines are not gone over again,
  // and an item costs the same however long the sale.
  struct TPadroesCabecalho {
    QString Garcom, Cliente, Entrada;
  };
  void SomaTotalTerminal(const QString& numero, const QString& empresa,
                         const std::optional<TPadroesCabecalho>& padroes = std::nullopt, bool servico = true,
                         std::optional<double> acrescimo = std::nullopt);
  // Items a terminal posted (their recnos) taken back while not yet sent to
  // the kitchen: the rows removed, their stock returned, each sale's total
  // recomputed. The number removed.
  int ApagarItensTerminal(const QList<qint64>& recnos);

  // --- the hall ------------------------------------------------------------------
  // `SomaTotal`: with the discount text exactly "0" the discount and its
  // percentage are cleared; otherwise a discount of 0 (or empty) keeps the
  // stored one. Returns the total stored.
  double SomaTotal(const QString& numero, const QString& empresa, const QString& desconto);
  // `SomaTotal` after an item was saved: the discount the sale holds (read
  // by `empresaVenda`, the item's company) kept, read in the same statement
  // as the items' sum. Returns the total, the items' sum and the discount,
  // and the sale's rows of that company as the same read counted them (how
  // many, the highest record number): a screen holding them checks its
  // rows against these instead of counting them again.
  // `linhaNova`: the total of the counted item just inserted. Where the
  // sale holds no service row to follow its items (or is a delivery order,
  // whose fee does not) and that total is in whole centavos, the sale's
  // total is raised by it and its lines are counted from their index, not
  // summed again: an item costs the same on a long sale as on a short one.
  // `guardado`: the total and discount the screen last stored or read.
  // While the header still holds them, no line another station added or
  // removed has moved the sale: the total is raised in the statement that
  // checks it, and the rows are not read (`LinhasLidas` false).
  struct TTotalDoItem {
    double Total = 0, Itens = 0, Desconto = 0;
    qint64 Linhas = 0, UltimoRecno = 0;
    bool LinhasLidas = true;
  };
  struct TTotalGuardado {
    double Total = 0, Desconto = 0;
  };
  TTotalDoItem SomaTotalDoItem(const QString& numero, const QString& empresaVenda,
                               std::optional<double> linhaNova = {},
                               std::optional<TTotalGuardado> guardado = {});
  // The sale's total from its items not removed (the discount not taken
  // off), as an item removal leaves it. Returns the sum.
  double TotalSemRemovidos(const QString& numero, const QString& empresa);
  // Moves a product's balance by an item's quantity (a sale; negative gives
  // it back); services never move.
  void MoverEstoque(const QString& codigo, const QString& empresa, double qtde);
  // The product of a hall item (by code, of the stock's company); empty
  // when there is none.
  std::optional<TProdutoItemSalao> ProdutoItemSalao(const QString& codigo, const QString& empresa);
  // MoverEstoque for the product just read.
  void MoverEstoque(const TProdutoItemSalao& produto, const QString& codigo, const QString& empresa, double qtde);
  // The event log row inside the write.
  void Log(const QString& operacao, const QString& detalhe);

  // --- the hall's tables (venda_mesa_salao.cpp) ---------------------------------------
  // Opens (or takes up again) the sale of a table: the table's sale when it
  // has one (its people stored), else an emptied header of the company
  // taken over, else a new "VN" number; the table held until the write
  // ends, claimed while it has no sale, and marked open ("F", opening time,
  // waiter). An empty number: the table does not exist. A table in
  // pre-bill is only reported.
  TVendaAberta AbrirVendaMesa(const TAberturaMesa& a);
  // A table in pre-bill made active again: "C" becomes "F" (only while it
  // is "C"), the sale's service item removed and its total recomputed
  // keeping its discount. False when the table was no longer in pre-bill.
  bool ReativarMesa(const QString& mesa, const QString& numero);
  // The table freed: "L", no sale, customer, waiter, times, commission or total.
  void LiberarMesa(const QString& mesa);
  // The same for the table row already read (and locked) by this write.
  void LiberarMesaLida(qint64 recno);
  // A customer given to the table: a free table becomes "F" with the
  // customer (and the waiter when it has none); an occupied one takes the
  // customer when it had another, and so does its sale (`numero`), whose
  // operator is set when empty. Returns the waiter given to a free table
  // (empty when none was).
  QString ReservarMesa(const QString& mesa, const QString& cliente, const QString& garcomPadrao,
                       const QString& numero);
  // An open table ("F") without orders for too long turns idle ("D").
  // Returns the rows changed (0 when it was no longer "F").
  quint64 MarcarOciosa(qint64 recnoMesa);
  // The people at the table of a sale.
  void GravarPessoas(const QString& numero, int pessoas);
  // The hall's own rows, once: the service and cover-charge products and
  // the counter's table "BLC" (per company with several companies).
  void SemearSalao(bool multiEmpresa);
  // The payment form "REPIQUE" (tips) on the network database.
  void GarantirRepique();

  // --- the payment panel (venda_mesa_pagamento.cpp) ----------------------------------
  // The service of a table's current bill switched off (`semcomissaotmp`
  // "S") or on ("N") on the company's row of the table; with `apagarLinha`
  // the sale's service row goes too. False when the table does not exist.
  bool ServicoDaMesa(const QString& mesa, const QString& numero, const QString& empresaVenda, bool tirar,
                     bool apagarLinha);
  // The sale's service row removed and its total recomputed (discount kept).
  void TirarLinhaServico(const QString& numero, const QString& empresa);
  // The tip item "REPIQUE" of a sale: the earlier one replaced (`valor`
  // above 0) or only removed; the sale's total recomputed keeping its
  // discount. Returns the total.
  double GravarRepique(const TItemRepique& item);
  // The bill discount stored and the total recomputed. Returns the total.
  double GravarDescontoTotal(const QString& numero, const QString& empresa, double desconto, const QString& percentual);
  // A table's consumption moved to another table of the company (see
  // TTransferenciaMesa): onto a free table the sale follows the table, onto
  // an occupied one the items join its sale. States are checked in the
  // statements; a destination another device took meanwhile is a conflict.
  // With `preContaDaOrigem` the origin's pre-bill was just printed for the
  // move (which put it in pre-bill state): it still moves.
  TTransferenciaMesa TransferirMesa(const QString& origem, const QString& destino, bool preContaDaOrigem = false);

  // --- item transfer and cancellation (venda_mesa_itens.cpp) ------------------------------
  // `CriaVendaMesa`: the table's (3 digits) open sale for a waiter and
  // client in a company: the sale it names (its header written again when
  // missing, the table left as it is), else an emptied header of the
  // company taken over, else a new "VN" number; then the table marked open
  // ("F", times, client, waiter). Empty when the table does not exist.
  QString CriaVendaMesa(const QString& garcom, const QString& mesa, const QString& cliente, const QString& empresa);
  // `AtualizaTotalVenda`: the sale's total from its items not removed, less
  // its discount (SomaTotal keeping the discount).
  double AtualizaTotalVenda(const QString& numero, const QString& empresa);
  // The item moved (see TTransferenciaItem): a copy with the moved quantity
  // and its share of the surcharge on the destination's sale (opened when
  // the table has none), the rest left at the origin; an origin left
  // without items is freed and its header emptied for reuse. Both tables'
  // states and the item's quantity are checked in the write.
  TItemTransferido TransferirItem(const TTransferenciaItem& t);
  // The item cancelled (see TCancelamentoItem): the cancelled quantity back
  // in stock, the row removed, lowered or (PAF) split into a removed row and
  // a row with the rest; the sale's total recomputed.
  // `enviado` receives the product's code when the item had been sent to
  // the kitchen (its cancellation slip is then due).
  TItemCancelado CancelarItem(const TCancelamentoItem& c, QString* enviado = nullptr);
  // A handheld's cancellation of `qtde` of the first row of a product on a
  // table's sale (the table found by its number alone): a cancellation sale
  // for it, the quantity back in stock, the row deleted or lowered, the
  // total recomputed; refused (the answer says why, nothing written) for a
  // table in pre-bill or without a sale, an unknown product, a quantity
  // above the row's or not above zero.
  TCancelamentoHandheld CancelarItemHandheld(const QString& mesa, const QString& codigo, double qtde);

  // --- delivery orders (venda_mesa_delivery.cpp) ----------------------------------------
  // A new order ("PD" number, kind "6", state "FAZENDO") for a registered
  // customer (`fantasia`), carried by `entregador`: the customer's phones
  // and history (its own text and the items of its last three sales of
  // kinds "6" and "1"). Empty when the customer is not registered.
  // `semEndereco` (when given) tells whether the customer's street
  // address is blank: the slip would go out without one.
  QString AbrirPedidoDelivery(const QString& cliente, const QString& entregador, bool* semEndereco = nullptr);
  // The order's preparation state ("FAZENDO", "VIAJANDO").
  void EstadoDelivery(const QString& numero, const QString& empresa, const QString& estado);
  // The order concluded (empty state), only while it has titles of its own
  // (document = the number, or the number followed by "-"); with
  // `porEmpresa` only the company's titles count. False when it had none.
  bool ConcluirDelivery(const QString& numero, const QString& empresa, bool porEmpresa);
  // The order given to another customer (its home phone as the plate).
  void ClienteDoPedido(qint64 recnoVenda, const QString& cliente);
  // What the customer pays the order with (`frete`), while it has a total.
  void PagoComDelivery(qint64 recnoVenda, double valor);

  // --- the terminal pre-bill ----------------------------------------------------------
  // The service charge (unless `semServico`), the totals and the table put
  // in pre-bill state ("C").
  TPreContaGravada CriarPreContaTerminal(const QString& mesa, bool semServico);
  // The waiter of a table (3 digits) of the hub's company.
  QString GarcomDaMesa(const QString& mesa);

  // --- cancellations --------------------------------------------------------------------
  // The cancellation sale of one item: a new "CV" number, the cash marker
  // row, the header and the item copy carrying the cancelled quantity and
  // its share of the item's total. Returns the number (empty when the item
  // or the sale is gone).
  QString CancelaVendaNovo(const QString& numeroVenda, qint64 recnoItem, double qtde);
  // The copy of an item into the run's whole-sale removal document
  // (`numeroCv`, drawn here when empty).
  void CancelaVendaDetalhe(QString& numeroCv, qint64 recnoItem);
  // The header of a removed sale under the run's number (drawn when empty),
  // with the fiscal printer's identity; returns the log detail of the
  // removal.
  QString CabecalhoVendaExcluida(QString& numeroCv, qint64 recnoVenda, const QString& motivo,
                                 const std::vector<std::pair<QString, QString>>& identidadeEcf);
  // The exit document an item generated for its raw materials (its `placa`
  // holds the item's record number in parentheses), given back and deleted.
  void ExcluirVendasGeradas(qint64 recnoItem);
  // The cash marker row of an item taken out of a fast-food sale.
  void MarcadorFastFood(const QString& cliente, double qtde, const QString& descricao);

  // A statement with bound values inside the write; the fiscal rows
  // `carimbo` names are stamped right after it.
  quint64 Executar(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {},
                   const TCarimboFiscal& carimbo = {});
  TConsulta Abrir(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {});

private:
  // The table (as DadosSalao::SqlMesa, held) and the header of the sale it
  // names ("venda_recno", "venda_vendedor", "venda_data"; null without one),
  // and whether that sale holds a service row ("venda_servico"). (An order
  // goes mostly to a table that has its sale: the emptied headers' subquery
  // would be planned for every order and used by few.)
  static QString SqlMesaComVenda();
  // The hall's table read (DadosSalao::SqlMesa, held) with the first
  // emptied header of the company beside it (`ColunaCabecalhoVazio`).
  static QString SqlMesaParaAbrir();
  double gravarTotal(const QString& numero, const QString& empresa, const QString& desconto, double itens);
  // The sale's service row, when it has one, follows its items whenever
  // they change (in the hall, from a terminal or a handheld): 10 % of the
  // items (the tip and the service itself left out) less the sale's
  // discount (`desconto` when given, else the one the sale holds), in whole
  // centavos: what the payment panel shows, the pre-bill and the coupon print.
  // Its one read: the sale's counted items' sum and its discount (good for
  // the total only when it wrote nothing: no service row, or a delivery's),
  // and the sale's rows of `empresa`, how many and the highest record number.
  struct TLeituraServico {
    bool Escreveu = false;
    double Itens = 0, Desconto = 0;
    qint64 Linhas = 0, UltimoRecno = 0;
  };
  TLeituraServico recalcularServico(const QString& numero, const QString& empresa,
                                    std::optional<double> desconto = {});
  EscritaRede& m_escrita;
  TContextoMelvora m_ctx;
  std::function<QString(const QString&, const QString&)> m_numerar;
  // The next number of a kind, asked up to three times; throws when none came.
  QString numero(const QString& empresa, const QString& tipo);
  // A new sale header of `empresa` (`campos`, its number left out) with the
  // next "VN" number, inserted by a statement that checks no sale of the
  // company (of any, without one) holds the number: such a number is
  // passed over for the next. Its number and record number; with
  // `cabecalho`, the header as the insert wrote it (none in the PAF edition,
  // whose digest is stamped after it: the header is then read).
  QString inserirVendaNumerada(const QString& empresa, const std::vector<std::pair<QString, QVariant>>& campos,
                               qint64& recno, std::optional<TConsulta>* cabecalho = nullptr);
  // A statement of this write with its bound values.
  TConsulta comando(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores);
  // An emptied header of the company (kind "1", no plate) holding no item
  // of its own date (looked for in one statement), claimed by its empty
  // plate and rewritten with `novos`; its number (empty when none could be
  // taken) and record number. With `mesa`, the table's read that looked for
  // the first one (`ColunaCabecalhoVazio`): none is looked for again when it
  // found none, nor when the one it found is claimed.
  QString tomarCabecalhoVazio(const QString& empresa, const std::vector<std::pair<QString, QVariant>>& novos,
                              qint64& recno, const TConsulta* mesa = nullptr);
  // A column of a table's read (named "cabecalho_vazio", bound `:ev`: the
  // header's company) with the first emptied header of the company,
  // "recno:number", when the table names no sale (`numeroVenda`, its
  // column): empty when there is none, null when the table names a sale.
  static QString ColunaCabecalhoVazio(const QString& numeroVenda);
  // The table's row marked open by `numero` with `novos`, while it still
  // holds the sale `lido`; another device's sale meanwhile is a conflict.
  void ocuparMesa(qint64 recnoMesa, const QString& mesa, const QString& lido, const QString& numero,
                  const std::vector<std::pair<QString, QVariant>>& novos);
  qint64 inserir(const QString& tabela, const std::vector<std::pair<QString, QVariant>>& campos);
  // The header of the sale a table names (`colunas` of it), read after the
  // table's row was taken and held with it. A plain read would see the
  // database as it stood at the write's first read, before the table was
  // granted, and miss the sale another terminal opened for it meanwhile.
  TConsulta vendaDaMesaTravada(const QString& colunas, const QString& numero, const QString& empresa);
  // Two tables held until the write ends, the lower number first, so two
  // stations moving between the same tables wait for each other.
  std::pair<std::optional<TMesaLida>, std::optional<TMesaLida>> lerDuasMesas(const QString& origem,
                                                                                     const QString& destino);
  // A table's sale header (kind "1", "Mesa " plate, the opening stamp;
  // with `comEcf` the workstation's fiscal printer).
  void inserirCabecalhoMesa(const QString& empresa, const QString& numero, const QString& mesa,
                            const QString& cliente, const QString& garcom, const QVariant& pessoas,
                            bool comEcf = false);
  // The same with the next "VN" number (inserirVendaNumerada): its number.
  QString inserirCabecalhoNumerado(const QString& empresa, const QString& mesa, const QString& cliente,
                                   const QString& garcom, const QVariant& pessoas, bool comEcf = false,
                                   std::optional<TConsulta>* cabecalho = nullptr);
  std::vector<std::pair<QString, QVariant>> camposCabecalhoMesa(const QString& empresa, const QString& mesa,
                                                                const QString& cliente, const QString& garcom,
                                                                const QVariant& pessoas, bool comEcf);
};

// Reading a field of a query that may be empty (empty text, 0).
QString TextoDaConsulta(const TConsulta& q, const char* nome);
double NumeroDaConsulta(const TConsulta& q, const char* nome);
