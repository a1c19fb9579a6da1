/*
 * Takes a table's or delivery order's payment from reservation to final record, so that a sale is
 * paid once even with several terminals at work. ReservarPagamentoMesa leaves a row in
 * pagamentomesa naming the terminal, GravarPagamentoMesa later demands that row when there is a
 * coupon and deletes it, and DesfazerReservaMesa removes it if the payment falls through. Both
 * payment steps lock the sale first and then check that it is still open. ParaTexto and DeTexto
 * carry the whole payment as JSON, so it can be stored and written later from the text alone.
 */
#include "restaurant/dados/gravacao_pagamento_mesa.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

#include "payment/dados/caixa_dados.h"
#include "platform/banco.h"
#include "restaurant/dados/pagamento_mesa_dados.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/dados/venda_mesa_dados.h"
#include "restaurant/regras/pagamento_mesa.h"
#include "shared/escrita_rede.h"
#include "shared/texto_like.h"

namespace {

using ValoresGravacaoMesa = std::vector<std::pair<QString, QVariant>>;
namespace EP = EfetivarPagamento;


// The result is what e.Executar returns; abaterServicoMesa relies on it being 0 when the update
// touched no row. carimbo names the rows whose fiscal stamp goes with the statement, and stays
// empty for writes that pass none.
quint64 executarMesa(EscritaRede& e, const QString& sql, const ValoresGravacaoMesa& valores,
                     const TCarimboFiscal& carimbo = {}) {
  TConsulta q(&e.Conexao());
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  return e.Executar(q, carimbo);
}

// Runs on the write's own connection, so the rows its "for update" statements lock are held by the
// same write that later changes them. The query comes back open on its first row, or at Eof when
// nothing matched.
TConsulta abrirMesa(EscritaRede& e, const QString& sql, const ValoresGravacaoMesa& valores) {
  TConsulta q(&e.Conexao());
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}

// An invalid date becomes a null that still has the date type, so the column receives NULL and not
// a made-up day.
QVariant dataMesa(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

// The sale's header locked for the write, with the terminal holding its
// pending row (empty: none; null: the sale is gone), in one statement.
std::optional<QString> travarVendaMesa(EscritaRede& e, const QString& empresa, const QString& numero) {
  // The left join keeps the sale's row when pagamentomesa has none, and coalesce then gives ''.
  // That is how "no reservation" (empty text) stays apart from "no sale" (nullopt); an inner join
  // would turn both into nullopt.
  const TConsulta q = abrirMesa(e,
                                QStringLiteral("select v.recno,coalesce(p.maquina,'') from venda v left join "
                                               "pagamentomesa p on p.empresa=v.empresa and p.numero=v.numero where "
                                               "v.empresa=:e and v.numero=:n limit 1 for update"),
                                {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  if (q.Eof()) return std::nullopt;
  return q.Fields(1).AsString();
}

// Whether the table still holds the sale (a delivery order: the sale has no
// cash entries yet, unless they are being redone), and the table's row as
// read and locked (none for a delivery order).
struct MesaEmAberto {
  bool Aberta = false;
  std::optional<TMesaLida> Mesa;
};
// Returns Aberta false when a payment row already exists or the table has moved on. A delivery
// order has no table to look at, so the cash check alone decides for it, and with Refazer it
// counts as open without any check. Call it after travarVendaMesa: both callers take the sale's
// lock first, which keeps the order of locks the same.
MesaEmAberto vendaEmAbertoMesa(EscritaRede& e, const TPagamentoMesa& p) {
  if (!p.Refazer) {
    // The sale's payment rows by the company and document index (a
    // condition on a function of the document would read, and lock, every
    // cash row of the company).
    TConsulta c =
        abrirMesa(e, QStringLiteral("select documento from caixa where empresa=:e and documento like :d for update"),
                  {{QStringLiteral("e"), p.Empresa}, {QStringLiteral("d"), EscaparLike(p.Numero) + QStringLiteral("-F__")}});
    // The pattern is only a first sieve. For sale 1234 it is 1234-F__, where each underscore
    // stands for one character, so 1234-F01 fits and so would 1234-Fxy; DocumentoDoPagamento
    // decides which ones count. EscaparLike keeps a % or _ inside the number from acting as a
    // wildcard.
    for (; !c.Eof(); c.Next())
      if (RegrasPagamentoMesa::DocumentoDoPagamento(p.Numero, c.Fields(0).AsString())) return {};
  }
  if (p.Delivery) return {true, std::nullopt};
  const auto lida = DadosSalao::MesaDaConsulta(
      abrirMesa(e, DadosSalao::SqlMesa(true), {{QStringLiteral("m"), p.Mesa}, {QStringLiteral("e"), p.Empresa}}));
  // A table that was freed and given to another sale still has a row, so finding it is not enough:
  // its number must be this sale's.
  if (!lida || lida->NumeroVenda != p.Numero) return {};
  return {true, lida};
}

bool abaterServicoMesa(EscritaRede& e, const TServicoAbatido& a) {
  const ValoresGravacaoMesa chave{{QStringLiteral("e"), a.Empresa},      {QStringLiteral("n"), a.Numero},
                                  {QStringLiteral("s"), a.Servico},      {QStringLiteral("t"), a.Total},
                                  {QStringLiteral("sl"), a.ServicoLido}, {QStringLiteral("tl"), a.TotalLido}};
  // Each row while it holds what the operator confirmed: an item another
  // terminal ordered since (the total raised) or a service row changed is
  // not written over.
  const auto desistir = [&e] {
    e.Desistir();
    return false;
  };
  if (executarMesa(e,
                   QStringLiteral("update venda set total=:t where numero=:n and empresa=:e and "
                                  "round(coalesce(total,0),2)=round(:tl,2)"),
                   chave, CarimboDocumento(QStringLiteral("venda"), a.Numero, a.Empresa)) == 0)
    return desistir();
  // By now the header is already changed, so a service row that no longer matches has to give up
  // the whole write; returning false alone would leave a total that disagrees with its items.
  if (executarMesa(e,
                   QStringLiteral("update vendadet set precovenda=:s,total=:s where codigo='TXSERVICO' and numero=:n "
                                  "and empresa=:e and round(coalesce(total,0),2)=round(:sl,2)"),
                   chave,
                   TCarimboFiscal::Chave(QStringLiteral("vendadet"),
                                         {{QStringLiteral("codigo"), QStringLiteral("TXSERVICO")},
                                          {QStringLiteral("numero"), a.Numero},
                                          {QStringLiteral("empresa"), a.Empresa}})) == 0)
    return desistir();
  return true;
}

// The short keys are a contract with parcelaDeJson: change one in both places, or the value comes
// back empty or 0. An invalid date is written as empty text and reads back as invalid, which is
// how an unpaid instalment survives the trip.
QJsonObject parcelaJson(const TParcela& t) {
  return {{QStringLiteral("v"), t.Vencimento.toString(Qt::ISODate)},
          {QStringLiteral("p"), t.ValorPrevisto},
          {QStringLiteral("d"), t.Pagamento.toString(Qt::ISODate)},
          {QStringLiteral("r"), t.ValorReal},
          {QStringLiteral("f"), t.Forma},
          {QStringLiteral("doc"), t.Documento},
          {QStringLiteral("c"), t.ClienteConta},
          {QStringLiteral("nd"), t.NumeroDocumento},
          {QStringLiteral("h"), t.Historico}};
}

TParcela parcelaDeJson(const QJsonObject& o) {
  TParcela t;
  t.Vencimento = QDate::fromString(o.value(QStringLiteral("v")).toString(), Qt::ISODate);
  // ValorOriginal is not in the text, so it is refilled from the expected value; an original that
  // differed from it does not come back.
  t.ValorPrevisto = t.ValorOriginal = o.value(QStringLiteral("p")).toDouble();
  t.Pagamento = QDate::fromString(o.value(QStringLiteral("d")).toString(), Qt::ISODate);
  t.ValorReal = o.value(QStringLiteral("r")).toDouble();
  t.Forma = o.value(QStringLiteral("f")).toString();
  t.Documento = o.value(QStringLiteral("doc")).toString();
  t.ClienteConta = o.value(QStringLiteral("c")).toString();
  t.NumeroDocumento = o.value(QStringLiteral("nd")).toString();
  t.Historico = o.value(QStringLiteral("h")).toString();
  return t;
}

// Keys of the text fields in the JSON, matched to campoTextoMesa by position alone: index 13 is
// "Cupom" here and &p.Cupom there. Add or move an entry in both lists at the same place, since the
// loops take their length from this one and would otherwise swap fields or run past the end of the
// other. Renaming a key makes text saved earlier read back empty for that field.
const char* const kTextosMesa[] = {"Numero", "Empresa", "Mesa", "Placa", "Maquina", "NumeroCaixa", "Operador",
                                   "Cliente", "Vendedor", "CustoPrincipal", "CustoSecundario", "MesaFocada",
                                   "Observacao", "Cupom", "NumeroFabricacao", "NumeroUsuario", "MfAdicional",
                                   "ModeloEcf", "Ccf", "Gnf", "Grg", "Cdc"};

// Gives a writable pointer so that one list serves both reading and writing; i has to be below the
// size of kTextosMesa, as nothing checks it here. The pointer is into p and lasts only as long as
// p does.
QString* campoTextoMesa(TPagamentoMesa& p, int i) {
  QString* campos[] = {&p.Numero, &p.Empresa, &p.Mesa, &p.Placa, &p.Maquina, &p.NumeroCaixa, &p.Operador,
                       &p.Cliente, &p.Vendedor, &p.CustoPrincipal, &p.CustoSecundario, &p.MesaFocada,
                       &p.Observacao, &p.Cupom, &p.NumeroFabricacao, &p.NumeroUsuario, &p.MfAdicional,
                       &p.ModeloEcf, &p.Ccf, &p.Gnf, &p.Grg, &p.Cdc};
  return campos[i];
}

}  // namespace

// The string is a function static, so the reference stays valid for callers to keep. ParaTexto
// stores it under "Origem"; DeTexto does not look at it, so telling this text from another kind is
// left to the caller.
const QString& OrigemPagamentoMesa() {
  static const QString origem = QStringLiteral("MESA");
  return origem;
}

QString TPagamentoMesa::ParaTexto() const {
  QJsonObject o;
  o[QStringLiteral("Origem")] = OrigemPagamentoMesa();
  // campoTextoMesa needs an object it may write to, and this method is const, hence the copy.
  TPagamentoMesa copia = *this;
  for (int i = 0; i < int(std::size(kTextosMesa)); ++i)
    o[QString::fromLatin1(kTextosMesa[i])] = *campoTextoMesa(copia, i);
  o[QStringLiteral("Data")] = Data.toString(Qt::ISODate);
  // This format carries no fractions of a second, so the time read back is whole seconds.
  o[QStringLiteral("Emissao")] = Emissao.toString(Qt::ISODate);
  o[QStringLiteral("MultiEmpresa")] = MultiEmpresa;
  o[QStringLiteral("Delivery")] = Delivery;
  o[QStringLiteral("PedidoFast")] = PedidoFast;
  o[QStringLiteral("Refazer")] = Refazer;
  o[QStringLiteral("Desconto")] = Desconto;
  o[QStringLiteral("ContraVale")] = ContraVale;
  // Absence is the value here: no key means no freight ICMS, while a 0 is written and comes back
  // as 0. GravarPagamentoMesa depends on the difference, because only a present value overwrites
  // icmsfrete. The "paf" key of the cash rows works the same way.
  if (IcmsFrete) o[QStringLiteral("IcmsFrete")] = *IcmsFrete;
  QJsonArray titulos, caixa;
  for (const TParcela& t : Titulos) titulos.append(parcelaJson(t));
  for (const EP::TLinhaCaixaMesa& l : Caixa) {
    QJsonObject c{{QStringLiteral("s"), l.Sufixo}, {QStringLiteral("f"), l.Forma}, {QStringLiteral("v"), l.Valor}};
    if (l.Paf) c[QStringLiteral("paf")] = *l.Paf;
    caixa.append(c);
  }
  o[QStringLiteral("Titulos")] = titulos;
  o[QStringLiteral("Caixa")] = caixa;
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object raises no error: it gives a payment with empty strings, zeros,
// false flags and no titles or cash rows. A missing key does the same for its own field.
TPagamentoMesa TPagamentoMesa::DeTexto(const QString& texto) {
  const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8()).object();
  TPagamentoMesa p;
  for (int i = 0; i < int(std::size(kTextosMesa)); ++i)
    *campoTextoMesa(p, i) = o.value(QString::fromLatin1(kTextosMesa[i])).toString();
  p.Data = QDate::fromString(o.value(QStringLiteral("Data")).toString(), Qt::ISODate);
  p.Emissao = QDateTime::fromString(o.value(QStringLiteral("Emissao")).toString(), Qt::ISODate);
  p.MultiEmpresa = o.value(QStringLiteral("MultiEmpresa")).toBool();
  p.Delivery = o.value(QStringLiteral("Delivery")).toBool();
  p.PedidoFast = o.value(QStringLiteral("PedidoFast")).toBool();
  p.Refazer = o.value(QStringLiteral("Refazer")).toBool();
  p.Desconto = o.value(QStringLiteral("Desconto")).toDouble();
  p.ContraVale = o.value(QStringLiteral("ContraVale")).toDouble();
  if (o.contains(QStringLiteral("IcmsFrete"))) p.IcmsFrete = o.value(QStringLiteral("IcmsFrete")).toDouble();
  for (const QJsonValue& v : o.value(QStringLiteral("Titulos")).toArray()) p.Titulos.push_back(parcelaDeJson(v.toObject()));
  for (const QJsonValue& v : o.value(QStringLiteral("Caixa")).toArray()) {
    const QJsonObject c = v.toObject();
    EP::TLinhaCaixaMesa l{c.value(QStringLiteral("s")).toString(), c.value(QStringLiteral("f")).toString(),
                          c.value(QStringLiteral("v")).toDouble(), std::nullopt};
    if (c.contains(QStringLiteral("paf"))) l.Paf = c.value(QStringLiteral("paf")).toDouble();
    p.Caixa.push_back(l);
  }
  return p;
}

// Claims the sale for one terminal before its coupon is closed. JaPago covers three cases: the
// sale is gone, some terminal already has a pending row (this one included), or the sale is no
// longer open. The sale's lock makes a second terminal wait, and it then sees the row inserted
// here.
TEstadoPagamentoMesa ReservarPagamentoMesa(const TPagamentoMesa& p) {
  return RepetirEscrita([&](EscritaRede& e) {
    const std::optional<QString> pendente = travarVendaMesa(e, p.Empresa, p.Numero);
    // The order of the tests matters: pendente may only be dereferenced once it is known to hold a
    // value, and the reads of cash and table are spared when a reservation already answers the
    // question.
    if (!pendente || !pendente->isEmpty() || !vendaEmAbertoMesa(e, p).Aberta) {
      e.Desistir();
      return TEstadoPagamentoMesa::JaPago;
    }
    executarMesa(e,
                 QStringLiteral("insert into pagamentomesa (empresa,numero,maquina,coo,datahora) values "
                                "(:e,:n,:m,:c,:d)"),
                 {{QStringLiteral("e"), p.Empresa},
                  {QStringLiteral("n"), p.Numero},
                  {QStringLiteral("m"), p.Maquina},
                  {QStringLiteral("c"), p.Cupom},
                  {QStringLiteral("d"), p.Emissao}});
    return TEstadoPagamentoMesa::Gravado;
  });
}

bool AbaterServicoMesa(const TServicoAbatido& abatido) {
  return RepetirEscrita([&](EscritaRede& e) { return abaterServicoMesa(e, abatido); });
}

// The delete also asks for the terminal, so undoing here cannot drop a reservation another
// terminal holds. The coupon is compared as a number because its text may be padded: a stored
// 000123 equals a cupom of 123. A different coupon on the sale is left as it is, and a blank cupom
// skips that step.
void DesfazerReservaMesa(const QString& empresa, const QString& numero, const QString& maquina,
                         const QString& cupom) {
  RepetirEscrita([&](EscritaRede& e) {
    executarMesa(e, QStringLiteral("delete from pagamentomesa where empresa=:e and numero=:n and maquina=:m"),
                 {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}, {QStringLiteral("m"), maquina}});
    // The coupon the printer opened for the sale (and cancelled, or never
    // closed) is no coupon of the sale.
    if (!cupom.trimmed().isEmpty())
      executarMesa(e,
                   QStringLiteral("update venda set cupomfiscal='' where empresa=:e and numero=:n and cupomfiscal<>'' "
                                  "and cast(cupomfiscal as unsigned)=:c"),
                   {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero},
                    {QStringLiteral("c"), cupom.trimmed().toLongLong()}});
  });
}

// Writes the payment in a fixed order: lock and checks, removal of earlier entries, printer data,
// titles, cash, closing stamps, commission, table and reservation. Any result other than Gravado
// is decided before the first insert and goes through desistir, so a refused payment leaves
// nothing behind.
TEstadoPagamentoMesa GravarPagamentoMesa(const TPagamentoMesa& p) {
  return RepetirEscrita([&](EscritaRede& e) {
    const auto desistir = [&](TEstadoPagamentoMesa estado) {
      e.Desistir();
      return estado;
    };
    // Three cases, with this terminal called T1: no coupon and no pending row goes on; a coupon
    // with a row of T1 goes on; a coupon with no row, or with a row of T2, ends as JaPago. So does
    // a payment without a coupon that finds any row at all.
    const std::optional<QString> pendente = travarVendaMesa(e, p.Empresa, p.Numero);
    if (!pendente) return desistir(TEstadoPagamentoMesa::JaPago);
    // With a coupon the row is this terminal's; without one there is none.
    if (p.Cupom.isEmpty() ? !pendente->isEmpty() : *pendente != p.Maquina)
      return desistir(TEstadoPagamentoMesa::JaPago);
    const MesaEmAberto aberta = vendaEmAbertoMesa(e, p);
    if (!aberta.Aberta) return desistir(TEstadoPagamentoMesa::JaPago);
    // Must run before the new titles and cash rows go in: it is given just the number and company,
    // which the new rows share with the old ones. When it returns false the payment ends as
    // Quitado.
    if (p.Refazer && !RemoverLancamentosAnteriores(e, p.Numero, p.Empresa))
      return desistir(TEstadoPagamentoMesa::Quitado);
    const ValoresGravacaoMesa chave{{QStringLiteral("e"), p.Empresa}, {QStringLiteral("n"), p.Numero}};
    if (!p.Cupom.isEmpty()) {
      executarMesa(e,
                   QStringLiteral("update venda set NumeroFabricacao=:f,Numero_Usuario=:u,mf_adicional=:m,"
                                  "Modelo_Ecf=:o where numero=:n and empresa=:e"),
                   {{QStringLiteral("f"), p.NumeroFabricacao.trimmed()},
                    {QStringLiteral("u"), p.NumeroUsuario.trimmed()},
                    {QStringLiteral("m"), p.MfAdicional.trimmed()},
                    {QStringLiteral("o"), p.ModeloEcf.trimmed()},
                    chave[0],
                    chave[1]},
                   CarimboDocumento(QStringLiteral("venda"), p.Numero, p.Empresa));
      // The items' digests read their sale's printer.
      e.Carimbar(CarimboDocumento(QStringLiteral("vendadet"), p.Numero, p.Empresa));
    }
    // The ledger titles, as the instalments were built.
    for (const TParcela& t : p.Titulos) {
      // A title counts as received only with both a valid payment date and an amount above 0. With
      // 50.00 and a date it is written as type 4 with datapagamento and valorreal 50.00; with a
      // date but an amount of 0 it is type 2, and both of those columns are null.
      const bool recebido = t.Pagamento.isValid() && t.ValorReal > 0;
      ValoresGravacaoMesa v{{QStringLiteral("doc"), t.Documento},
                            {QStringLiteral("e"), p.Empresa},
                            {QStringLiteral("dd"), dataMesa(p.Data)},
                            {QStringLiteral("cli"), p.Cliente},
                            {QStringLiteral("tipo"), recebido ? QStringLiteral("4") : QStringLiteral("2")},
                            {QStringLiteral("cp"), p.CustoPrincipal},
                            {QStringLiteral("cs"), p.CustoSecundario},
                            {QStringLiteral("h"), t.Historico + QLatin1Char(' ') + p.Numero},
                            {QStringLiteral("f"), t.Forma},
                            {QStringLiteral("dv"), dataMesa(t.Vencimento)},
                            {QStringLiteral("dp"), recebido ? dataMesa(t.Pagamento) : dataMesa(QDate())},
                            {QStringLiteral("nd"), t.NumeroDocumento},
                            {QStringLiteral("conta"), t.ClienteConta},
                            {QStringLiteral("op"), p.Operador},
                            {QStringLiteral("at"), p.Emissao},
                            {QStringLiteral("vp"), t.ValorPrevisto},
                            {QStringLiteral("vr"), recebido ? QVariant(t.ValorReal) : QVariant()}};
      executarMesa(e,
                   QStringLiteral("insert into recpag (Documento,Empresa,DataDocumento,Cliente,Tipo,CustoPrincipal,"
                                  "CustoSecundario,Historico,FormaPagamento,Datavencimento,datapagamento,"
                                  "NumeroDocumento,TipoLancamento,Conciliado,ClienteConta,Operador,"
                                  "DataHoraAtualizado,ValorPrevisto,valorreal) values (:doc,:e,:dd,:cli,:tipo,:cp,:cs,"
                                  ":h,:f,:dv,:dp,:nd,'NORMAL','NÃO',:conta,:op,:at,:vp,:vr)"),
                   v);
    }
    // The cash entries, each after its fiscal payment record (the sale's
    // closing time is written with its stamps below).
    TCaixaDados caixa(e.Conexao());
    // Fills one cash row from the payment's shared data plus the parts that differ, so each entry
    // of the sale carries the same time, operator and register. It runs through e, keeping the row
    // inside this write.
    const auto lancar = [&](const QString& documento, const QString& forma, double valor, const QString& numeroDocumento,
                            std::optional<double> desconto) {
      TLinhaCaixa c;
      c.Empresa = p.Empresa;
      c.Cliente = p.Cliente;
      c.NumeroCaixa = p.NumeroCaixa;
      c.NumeroDocumento = numeroDocumento;
      c.DataEmissao = p.Data;
      c.DataHoraEmissao = p.Emissao;
      c.Documento = documento;
      c.Valor = valor;
      c.Desconto = desconto;
      c.FormaPagamento = forma;
      c.Vendedor = p.Vendedor;
      c.Operador = p.Operador;
      e.Executar(caixa.SqlInserir(c));
    };
    // Paf is optional and separate from Valor: a row without it gets a cash entry and no caixapaf
    // record. The cash document is the sale's number plus the row's suffix, so 1234 with -F01
    // gives 1234-F01, the form vendaEmAbertoMesa searches for to tell that a sale is paid.
    for (const EP::TLinhaCaixaMesa& l : p.Caixa) {
      if (l.Paf)
        executarMesa(e,
                     QStringLiteral("insert into caixapaf (Empresa,DataEmissao,Valor,Operador,DataHoraEmissao,"
                                    "numerofabricacao,FormaPagamento,coo,ccf,gnf,grg,denominacao,cdc) values (:e,:d,:v,"
                                    ":o,:t,:f,:fp,:coo,:ccf,:gnf,:grg,'CC',:cdc)"),
                     {{QStringLiteral("e"), p.Empresa},
                      {QStringLiteral("d"), dataMesa(p.Data)},
                      {QStringLiteral("v"), *l.Paf},
                      {QStringLiteral("o"), p.Operador},
                      {QStringLiteral("t"), p.Emissao},
                      {QStringLiteral("f"), p.NumeroFabricacao.trimmed()},
                      {QStringLiteral("fp"), l.Forma},
                      {QStringLiteral("coo"), p.Cupom},
                      {QStringLiteral("ccf"), p.Ccf},
                      {QStringLiteral("gnf"), p.Gnf},
                      {QStringLiteral("grg"), p.Grg},
                      {QStringLiteral("cdc"), p.Cdc}},
                     TCarimboFiscal::Inseridos(QStringLiteral("caixapaf")));
      lancar(p.Numero + l.Sufixo, l.Forma, l.Valor, p.Placa, p.Desconto);
    }
    // Suffix 00 sets the voucher apart and still fits the -F__ search. This row carries no
    // discount, and its document number names the table instead of Placa.
    if (EP::FormaUsada(p.ContraVale))
      lancar(p.Numero + QStringLiteral("-F00"), QStringLiteral("CONTRA VALE"), p.ContraVale,
             QStringLiteral("Mesa ") + p.MesaFocada, std::nullopt);
    // The closing and exit stamps.
    ValoresGravacaoMesa stamp{{QStringLiteral("t"), p.Emissao}, {QStringLiteral("o"), p.Operador},
                              {QStringLiteral("obs"), p.Observacao}, chave[0], chave[1]};
    // icmsfrete joins the statement only when a value is present, so a payment without one leaves
    // the stored figure alone. The text and its parameter are added together for that reason.
    QString sql = QStringLiteral("update venda set emissao=:t,operador=:o,observacao=:obs");
    if (p.IcmsFrete) {
      sql += QStringLiteral(",icmsfrete=:i");
      stamp.emplace_back(QStringLiteral("i"), *p.IcmsFrete);
    }
    executarMesa(e, sql + QStringLiteral(" where numero=:n and empresa=:e"), stamp);
    // The commission follows the service charge: whether the sale has
    // commissioned items and the service item, what its other items add up
    // to and its total, read at once.
    const QString daVenda = QStringLiteral(" where numero=:n and (empresa=:e or empresa is null)");
    // Four figures in one row: 0 tells whether an item has commission, 1 whether the service item
    // exists, 2 is the sum of the items other than service and type R, and 3 is the sale's total.
    // coalesce turns the nulls of a sale without items into 0.
    const TConsulta itens =
        abrirMesa(e,
                  QStringLiteral("select coalesce(max(vlcomissao>0),0),coalesce(max(codigo='TXSERVICO'),0),"
                                 "coalesce(sum(if(coalesce(tipo,'')<>'R' and codigo<>'TXSERVICO',total,0)),0),(select "
                                 "total from venda where numero=:n and empresa=:e) from vendadet") +
                      daVenda,
                  chave);
    if (itens.Fields(0).AsInteger() != 0 && itens.Fields(1).AsInteger() != 0) {
      // No value from ComissaoDoServico leaves the commissions as they were. With one, say 10, an
      // item totalling 25.00 gets vlcomissao 2.50; items whose comissao is 0 or null are passed
      // over, so they do not start earning.
      if (const auto pc = EP::ComissaoDoServico(itens.Fields(3).AsFloat(), itens.Fields(2).AsFloat())) {
        ValoresGravacaoMesa c = chave;
        c.emplace_back(QStringLiteral("p"), *pc);
        executarMesa(e, QStringLiteral("update vendadet set comissao=:p,vlcomissao=:p*total/100") + daVenda +
                            QStringLiteral(" and comissao>0"),
                     c);
      }
    }
    // The table freed (read and held since the check above).
    if (aberta.Mesa) {
      // A delivery order has no Mesa and skips this. The row is freed by the Recno read under lock
      // at the start, so it is the very row whose sale number was checked.
      TContextoMelvora contexto;
      contexto.Empresa = p.Empresa;
      TVendaMesaDados(e, contexto, {}).LiberarMesaLida(aberta.Mesa->Recno);
    }
    // The terminal's pending row (a payment without a coupon has none: it
    // was refused above otherwise).
    if (!pendente->isEmpty())
      executarMesa(e, QStringLiteral("delete from pagamentomesa where empresa=:e and numero=:n"), chave);
    return TEstadoPagamentoMesa::Gravado;
  });
}
