/*
 * Reserves, records or cancels the payment of a stored sale, each step being one write on the
 * network database. ReservarPagamentoLume and GravarPagamentoLume both start with
 * estadoDaVendaLume, which locks the header and decides whether the sale may still be paid, and
 * they return that state. DesfazerReservaLume instead puts its conditions in the update itself.
 * Between reserving and recording, the payment travels as JSON text through ParaTexto and DeTexto.
 * Without Confirmar at its end a write does not stand.
 */
#include "fuel/gravacao_pagamento_lume.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "fiscal_printer/dados/vendas_bico.h"
#include "fuel/regras/caixa_lume_regras.h"
#include "platform/banco.h"
#include "pos/fechamento_venda.h"
#include "pos/gravacao_venda.h"
#include "shared/escrita_rede.h"
#include "shared/proceda.h"
#include "shared/texto_like.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

// Written under "Origem" to tell whose text it is. DeTexto does not check it, so the caller has to
// know which kind of text it passes.
const QString kOrigemPagamentoLume = QStringLiteral("LUME");

// The dash before the wildcard keeps other sales out: number 123 gives "123-%", which finds
// "123-F01" and "123-T0" but not "1234-F01".
QString documentoCaixaLume(const QString& numero) { return EscaparLike(numero) + QStringLiteral("-%"); }

// The header locked for the write; its state read under the lock.
// The sale's header locked for the write, with whether it already has cash
// rows of its own (read in the same statement, their range locked too).
TEstadoPagamentoLume estadoDaVendaLume(EscritaRede& escrita, const QString& empresa, const QString& numero,
                                       const QString& cupom) {
  TConsulta v(&escrita.Conexao());
  // "for update" holds the header until the write ends, so two terminals paying the same sale take
  // turns, and the second one reads what the first one left.
  v.SetSQL(QStringLiteral("select coalesce(v.cupomfiscal,''),exists(select 1 from caixa c where c.documento like :d and "
                          "c.empresa=:e) from venda v where v.empresa=:e and v.numero=:n for update"));
  v.ParamByName(QStringLiteral("e")) = empresa;
  v.ParamByName(QStringLiteral("n")) = numero;
  v.ParamByName(QStringLiteral("d")) = documentoCaixaLume(numero);
  v.Open();
  if (v.Eof()) return TEstadoPagamentoLume::NaoEncontrado;
  const QString atual = v.Fields(0).AsString().trimmed();
  bool n1 = false, n2 = false;
  const int lido = atual.toInt(&n1), guardado = cupom.trimmed().toInt(&n2);
  // The coupon matches as text or as a positive number, so "000123" on the header is the same
  // coupon as "123". The test for above zero keeps "0" and "000" from matching as numbers.
  const bool mesmoCupom = atual == cupom.trimmed() || (n1 && n2 && lido == guardado && lido > 0);
  // A header without a coupon passes, and so does one that already holds this very coupon. With an
  // empty `cupom`, any number on the header refuses the sale.
  if (!atual.isEmpty() && !mesmoCupom) return TEstadoPagamentoLume::JaPago;
  // Gravado means here that the sale is free to be written, not that it has been. Cash rows refuse
  // it even when the coupon matches, which is what stops a payment from being recorded twice.
  return v.Fields(1).AsInteger() == 0 ? TEstadoPagamentoLume::Gravado : TEstadoPagamentoLume::JaPago;
}

// Runs one statement inside the caller's write, with the stamp that goes with it. Callers also
// list values such as :c and :e when the text they built leaves those names out.
void executarLume(EscritaRede& escrita, const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores,
                  const TCarimboFiscal& carimbo = {}) {
  TConsulta u(&escrita.Conexao());
  u.SetSQL(sql);
  for (const auto& [nome, valor] : valores) u.ParamByName(nome) = valor;
  TGravacaoVenda::Passo();
  escrita.Executar(u, carimbo);
}

}  // namespace

// The keys here and in DeTexto have to stay the same, because a renamed or forgotten one is not
// reported: the field just comes back empty, zero or false.
QString TPagamentoLume::ParaTexto() const {
  QJsonObject o;
  o[QStringLiteral("Origem")] = kOrigemPagamentoLume;
  const auto t = [&o](const char* nome, const QString& v) { o[QString::fromLatin1(nome)] = v; };
  t("Numero", Numero);
  t("Empresa", Empresa);
  t("NumeroCaixa", NumeroCaixa);
  t("Operador", Operador);
  t("Maquina", Maquina);
  t("Data", Data.toString(Qt::ISODate));
  // The ISO format has no milliseconds, so the moment of issue comes back cut to the second.
  t("Emissao", Emissao.toString(Qt::ISODate));
  t("Cliente", Cliente);
  t("Vendedor", Vendedor);
  o[QStringLiteral("MultiEmpresa")] = MultiEmpresa;
  o[QStringLiteral("LancarRecPag")] = LancarRecPag;
  o[QStringLiteral("EnviarPagamentosAvista")] = EnviarPagamentosAvista;
  o[QStringLiteral("CentroCartao")] = CentroCartao;
  t("CustoPrincipal", CustoPrincipal);
  t("CustoSecundario", CustoSecundario);
  o[QStringLiteral("Valor")] = Caixa.Valor;
  o[QStringLiteral("Desconto")] = Caixa.Desconto;
  o[QStringLiteral("TotalTroca")] = Caixa.TotalTroca;
  o[QStringLiteral("Troco")] = Caixa.Troco;
  QJsonArray pagamentos, formas;
  for (double v : Caixa.Pagamento) pagamentos.append(v);
  for (const QString& f : Caixa.Forma) formas.append(f);
  o[QStringLiteral("Pagamentos")] = pagamentos;
  o[QStringLiteral("Formas")] = formas;
  t("Placa", Placa);
  t("Hodometro", Hodometro);
  t("NumeroFabricacao", NumeroFabricacao);
  t("Cupom", Cupom);
  t("Bico", Bico);
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Never fails on bad text: what is not a JSON object reads as an empty one, giving empty texts,
// zeros, false flags and invalid dates. A caller can recognise that by the empty `Numero`.
TPagamentoLume TPagamentoLume::DeTexto(const QString& texto) {
  const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8()).object();
  const auto t = [&o](const char* nome) { return o.value(QString::fromLatin1(nome)).toString(); };
  TPagamentoLume p;
  p.Numero = t("Numero");
  p.Empresa = t("Empresa");
  p.NumeroCaixa = t("NumeroCaixa");
  p.Operador = t("Operador");
  p.Maquina = t("Maquina");
  p.Data = QDate::fromString(t("Data"), Qt::ISODate);
  p.Emissao = QDateTime::fromString(t("Emissao"), Qt::ISODate);
  p.Cliente = t("Cliente");
  p.Vendedor = t("Vendedor");
  p.MultiEmpresa = o.value(QStringLiteral("MultiEmpresa")).toBool();
  p.LancarRecPag = o.value(QStringLiteral("LancarRecPag")).toBool();
  p.EnviarPagamentosAvista = o.value(QStringLiteral("EnviarPagamentosAvista")).toBool();
  p.CentroCartao = o.value(QStringLiteral("CentroCartao")).toBool();
  p.CustoPrincipal = t("CustoPrincipal");
  p.CustoSecundario = t("CustoSecundario");
  // The step type and the change-row flag are not in the text; they are fixed values for this kind
  // of sale.
  p.Caixa.Tipo = PassoCaixa::Produto;
  p.Caixa.Valor = o.value(QStringLiteral("Valor")).toDouble();
  p.Caixa.Desconto = o.value(QStringLiteral("Desconto")).toDouble();
  p.Caixa.TotalTroca = o.value(QStringLiteral("TotalTroca")).toDouble();
  p.Caixa.Troco = o.value(QStringLiteral("Troco")).toDouble();
  p.Caixa.TrocoNaLinhaT0 = true;
  const QJsonArray pagamentos = o.value(QStringLiteral("Pagamentos")).toArray();
  const QJsonArray formas = o.value(QStringLiteral("Formas")).toArray();
  // The limits are the four amounts and the three forms (2 to 4) of the cash entry. A shorter list
  // leaves the remaining places at their initial value, and a longer one is cut.
  for (int i = 0; i < 4 && i < pagamentos.size(); ++i) p.Caixa.Pagamento[i] = pagamentos[i].toDouble();
  for (int i = 0; i < 3 && i < formas.size(); ++i) p.Caixa.Forma[i] = formas[i].toString();
  p.Placa = t("Placa");
  p.Hodometro = t("Hodometro");
  p.NumeroFabricacao = t("NumeroFabricacao");
  p.Cupom = t("Cupom");
  p.Bico = t("Bico");
  return p;
}

TEstadoPagamentoLume ReservarPagamentoLume(const QString& empresa, const QString& numero, double desconto) {
  TEstadoPagamentoLume estado = TEstadoPagamentoLume::NaoEncontrado;
  // The block may run again after a conflict, so the write is opened inside it and the state is
  // read afresh on each attempt.
  RepetirEscrita([&] {
    EscritaRede escrita;
    estado = estadoDaVendaLume(escrita, empresa, numero, QString());
    if (estado != TEstadoPagamentoLume::Gravado) return;
    // Only the discount is set; `total` stays gross until GravarPagamentoLume takes the discount
    // off.
    executarLume(escrita, QStringLiteral("update venda set descontototal=:d where empresa=:e and numero=:n"),
                 {{QStringLiteral("d"), desconto}, {QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
    escrita.Confirmar();
  });
  return estado;
}

// All conditions are in the one update, so a sale with another coupon or with cash rows is left as
// it is. The caller gets no sign of whether a row changed. The numeric comparison applies only
// when :k is above zero: a coupon text that is no number gives 0, and would otherwise match any
// header whose coupon also casts to 0.
void DesfazerReservaLume(const QString& empresa, const QString& numero, const QString& cupom) {
  RepetirEscrita([&] {
    EscritaRede escrita;
    executarLume(escrita,
                 QStringLiteral("update venda set cupomfiscal='',descontototal=0 where empresa=:e and numero=:n and "
                                "(coalesce(cupomfiscal,'')='' or cupomfiscal=:c or (:k>0 and cast(cupomfiscal as "
                                "unsigned)=:k)) and not exists (select 1 from caixa where documento like :d and "
                                "empresa=:e)"),
                 {{QStringLiteral("e"), empresa},
                  {QStringLiteral("n"), numero},
                  {QStringLiteral("c"), cupom},
                  {QStringLiteral("k"), cupom.trimmed().toLongLong()},
                  {QStringLiteral("d"), documentoCaixaLume(numero)}});
    escrita.Confirmar();
  });
}

bool ComLinhaDeTroco(const TEntradaCaixaVenda& e) { return TrocoEmLinhaPropria(e) > 0; }

TEstadoPagamentoLume GravarPagamentoLume(const TPagamentoLume& p) {
  TEstadoPagamentoLume estado = TEstadoPagamentoLume::NaoEncontrado;
  // The closing data and the cash entry depend only on `p`, so they are prepared once and shared
  // by the attempts.
  TFechamentoVenda f;
  f.Numero = p.Numero;
  f.Empresa = p.Empresa;
  f.NumeroCaixa = p.NumeroCaixa;
  f.Operador = p.Operador;
  f.Data = p.Data;
  f.Emissao = p.Emissao;
  f.Cliente = p.Cliente;
  f.Vendedor = p.Vendedor;
  f.MultiEmpresa = p.MultiEmpresa;
  f.EnviarPagamentosAvista = p.EnviarPagamentosAvista;
  f.CustoPrincipal = p.CustoPrincipal;
  f.CustoSecundario = p.CustoSecundario;
  f.CentroCartao = p.CentroCartao;
  TEntradaCaixaVenda caixa = p.Caixa;
  // Set again here, so that a payment filled in directly gets the same cash rows as one read by
  // DeTexto.
  caixa.Tipo = PassoCaixa::Produto;
  // The discount is the sale's once: on its first cash row.
  caixa.TrocoNaLinhaT0 = true;
  // Narrows the fuelling and title updates to the company in a multi-company installation only.
  // The header is always found by company and number.
  const QString empresa = p.MultiEmpresa ? QStringLiteral(" and empresa=:e") : QString();
  RepetirEscrita([&] {
    EscritaRede escrita;
    estado = estadoDaVendaLume(escrita, p.Empresa, p.Numero, p.Cupom);
    if (estado != TEstadoPagamentoLume::Gravado) return;
    // Built on the same write, so the cash rows and titles posted through it stand or fall with
    // the header.
    TRotinasMovimento r(escrita, p.Data, p.Maquina);
    // The discount replaces the reserved one but is subtracted from the total: 100,00 with 5,00
    // off stores 5,00 and 95,00. Subtracting twice would be wrong, so this has to stay behind the
    // state check above.
    const double desconto = p.Caixa.Desconto;
    const QString cupom = p.Cupom.trimmed();
    // The header's discount and net total, and the coupon's number with it.
    executarLume(escrita,
                 QStringLiteral("update venda set descontototal=:d,total=total-:d") +
                     (cupom.isEmpty() ? QString() : QStringLiteral(",cupomfiscal=:c,modelo='2D'")) +
                     QStringLiteral(" where empresa=:e and numero=:n"),
                 {{QStringLiteral("d"), desconto},
                  {QStringLiteral("c"), cupom},
                  {QStringLiteral("e"), p.Empresa},
                  {QStringLiteral("n"), p.Numero}},
                 CarimboDocumento(QStringLiteral("venda"), p.Numero, p.Empresa));
    LancarCaixa(r, f, caixa);
    // Has to come before the update of the titles' history below, which finds only titles already
    // posted.
    if (p.LancarRecPag) LancarRecPag(r, f);
    const qint64 km = RotinasNumero::TextoParaInteiro(p.Hodometro);
    // The stamp's key names the same columns as the update's condition, with the company only when
    // that filters too.
    TCarimboFiscal::Colunas fuelling{{QStringLiteral("numero"), p.Numero}};
    if (p.MultiEmpresa) fuelling.emplace_back(QStringLiteral("empresa"), p.Empresa);
    // The fuelling's printer, vehicle and, with a coupon, its number, in one
    // statement.
    executarLume(escrita,
                 QStringLiteral("update moviment set NumeroFabricacao=:f,placa=:p,km=:k") +
                     (cupom.isEmpty() ? QString() : QStringLiteral(",cupom=:c,statusabastecimento='EMITIDO CF'")) +
                     QStringLiteral(" where numero=:n") + empresa,
                 {{QStringLiteral("f"), p.NumeroFabricacao},
                  {QStringLiteral("p"), p.Placa},
                  {QStringLiteral("k"), km},
                  {QStringLiteral("c"), cupom},
                  {QStringLiteral("n"), p.Numero},
                  {QStringLiteral("e"), p.Empresa}},
                 TCarimboFiscal::Chave(QStringLiteral("moviment"), fuelling));
    // The nozzle is free once none of its sales waits: another fuelling
    // of it keeps it waiting.
    const QString bico = p.Bico.trimmed();
    // Asked on the write's own connection and after the cash rows are posted, so this sale no
    // longer counts as waiting. Asked earlier, it would keep its own nozzle busy. Nozzle "01" is
    // looked up as "Bico 01".
    if (!bico.isEmpty() && VendasBico::Pendentes(escrita.Conexao(), PlacaDoBico(bico), true).isEmpty())
      executarLume(escrita, VendasBico::SqlLiberar, {{QStringLiteral("bico"), bico}});
    // The titles this write posted name the coupon (a sale paid here has no
    // titles of an earlier payment: it would carry cash rows).
    if (!cupom.isEmpty() && p.LancarRecPag)
      executarLume(escrita,
                   QStringLiteral("update recpag set historico=concat(coalesce(historico,''),:h) where documento like :d") +
                       empresa,
                   {{QStringLiteral("h"), QStringLiteral(" CP=") + cupom},
                    {QStringLiteral("d"), EscaparLike(p.Numero) + QLatin1Char('%')},
                    {QStringLiteral("e"), p.Empresa}});
    escrita.Confirmar();
  });
  return estado;
}
