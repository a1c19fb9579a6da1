// The payment panel's writes of a table's sale: the service of the bill
// switched off and on, the tip item, the bill discount, and a table's
// consumption moved to another table.
#include "restaurant/dados/salao_dados.h"
#include "restaurant/dados/venda_mesa_dados.h"
#include "restaurant/regras/melvora_regras.h"
#include "restaurant/regras/pagamento_mesa.h"
#include "shared/escrita_rede.h"

namespace {

using ValoresPagamento = std::vector<std::pair<QString, QVariant>>;

// The items of a sale (of the company, or of none) that count in its total.
const char* const kItensDaVendaPagamento =
    "numero=:n and (empresa=:e or empresa is null) and coalesce(tipo,'')<>'R'";

// Raised when a guarded update of a table row touches no row, so TransferirMesa leaves by
// exception and never reports Feita. The throw undoes nothing by itself: statements already issued
// in the transfer are only taken back if the caller runs it inside a transaction.
[[noreturn]] void conflitoTransferencia(const QString& texto) { throw ErroBanco(texto, 1213); }

}  // namespace

// Writes the flag on the table row first, then removes the TXSERVICO item only if apagarLinha asks
// for it; the two choices are independent. The table is looked up by the context's company, while
// the sale's items use empresaVenda, so the two may differ. False means the table was not found
// and nothing was written.
bool TVendaMesaDados::ServicoDaMesa(const QString& mesa, const QString& numero, const QString& empresaVenda,
                                    bool tirar, bool apagarLinha) {
  const auto lida = DadosSalao::MesaDaConsulta(
      Abrir(DadosSalao::SqlMesa(true), {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), m_ctx.Empresa}}));
  if (!lida) return false;
  // The flag is stored negated: 'S' means the table goes without the service, 'N' that it is
  // charged.
  Executar(QStringLiteral("update mesas set semcomissaotmp=:s where recno=:r"),
           {{QStringLiteral("s"), tirar ? QStringLiteral("S") : QStringLiteral("N")},
            {QStringLiteral("r"), lida->Recno}});
  // The empty number is kept out because numero='' would match item rows that carry a blank number
  // instead of one sale's rows.
  if (apagarLinha && !numero.isEmpty()) {
    Executar(QStringLiteral("delete from vendadet where codigo='TXSERVICO' and numero=:n and "
                            "(empresa=:e or empresa is null)"),
             {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresaVenda}});
    // Has to follow the delete, so that the sum no longer meets the service row.
    SomaTotal(numero, empresaVenda, QString());
  }
  // True says the table was found and its flag written, not that a service row existed.
  return true;
}

// Takes only the item row away and leaves semcomissaotmp on the table as it was, unlike
// ServicoDaMesa. There is no check for an empty numero here, so the caller must pass a real sale.
void TVendaMesaDados::TirarLinhaServico(const QString& numero, const QString& empresa) {
  Executar(QStringLiteral("delete from vendadet where codigo='TXSERVICO' and numero=:n and "
                          "(empresa=:e or empresa is null)"),
           {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
  SomaTotal(numero, empresa, QString());
}

// Replaces the tip instead of adding to it: the old REPIQUE row is deleted, then a new one
// inserted. A tip of 10 followed by one of 15 leaves a single row of 15, not 25. A value of zero
// or less just removes the tip. Returns what SomaTotal gives for the sale afterwards.
double TVendaMesaDados::GravarRepique(const TItemRepique& item) {
  const ValoresPagamento chave = {{QStringLiteral("n"), item.Numero}, {QStringLiteral("e"), item.Empresa}};
  Executar(QStringLiteral("delete from vendadet where codigo='REPIQUE' and numero=:n and "
                          "(empresa=:e or empresa is null)"),
           chave);
  if (item.Valor > 0) {
    // The tip row borrows date, machine and type from the sale's header, so that it matches the
    // sale it belongs to.
    const TConsulta venda = Abrir(
        QStringLiteral("select data,maquina,tipo from venda where numero=:n and empresa=:e limit 0,1"), chave);
    // Without a header there is nothing to copy from and no tip row is written, though the old one
    // is already gone.
    if (venda.Active() && !venda.IsEmpty())
      inserir(QStringLiteral("vendadet"), {{QStringLiteral("empresa"), item.Empresa},
                                           {QStringLiteral("numero"), item.Numero},
                                           {QStringLiteral("data"), venda.Fields(0).AsDate()},
                                           {QStringLiteral("maquina"), venda.Fields(1).AsString()},
                                           {QStringLiteral("codigo"), QStringLiteral("REPIQUE")},
                                           {QStringLiteral("descricao"), QStringLiteral("REPIQUE")},
                                           {QStringLiteral("detalhada"), QStringLiteral("REPIQUE")},
                                           {QStringLiteral("icms"), item.Icms},
                                           {QStringLiteral("precovenda"), item.Valor},
                                           {QStringLiteral("qtde"), 1},
                                           {QStringLiteral("total"), item.Valor},
                                           {QStringLiteral("unidade"), QStringLiteral("UND")},
                                           {QStringLiteral("tipo"), venda.Fields(2).AsString()},
                                           {QStringLiteral("vendedor"), item.Garcom}});
  }
  // Runs even when nothing was inserted, since the delete alone can change the sum.
  return SomaTotal(item.Numero, item.Empresa, QString());
}

// Writes the discount on the sale's header and then has the total worked out again, returning that
// result. The percentage is optional and travels as text.
double TVendaMesaDados::GravarDescontoTotal(const QString& numero, const QString& empresa, double desconto,
                                            const QString& percentual) {
  ValoresPagamento valores = {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa},
                              {QStringLiteral("d"), desconto}};
  QString sql = QStringLiteral("update venda set descontototal=:d");
  // Null and empty differ here: a null percentual leaves the stored serie untouched, while an
  // empty but non-null one overwrites it with an empty text.
  if (!percentual.isNull()) {
    sql += QStringLiteral(",serie=:p");
    // The value is bound only when its placeholder was added to the statement; the two must stay
    // together.
    valores.emplace_back(QStringLiteral("p"), percentual);
  }
  Executar(sql + QStringLiteral(" where numero=:n and empresa=:e"), valores);
  // A discount of 12.5 passes a null text as the third argument; 0 or a negative one passes "0".
  // The update comes first so that the sum is made with the new discount in place.
  return SomaTotal(numero, empresa, desconto > 0 ? QString() : QStringLiteral("0"));
}

// All refusals return before the first write of this method. Past them the order matters: service
// rows go, the origin is summed and its row read, the destination is written by joining or by
// taking the sale over, the origin is cleared, and the destination is set to 'F' last. A table
// that changed meanwhile ends in an exception, not in a Resultado.
TTransferenciaMesa TVendaMesaDados::TransferirMesa(const QString& origem, const QString& destino,
                                                   bool preContaDaOrigem) {
  using R = TTransferenciaMesa::TResultado;
  TTransferenciaMesa t;
  const QString& empresa = m_ctx.Empresa;
  // Must come before anything else: moving a table onto itself would end with the clearing of the
  // very row just written.
  if (origem == destino) {
    t.Resultado = R::MesmaMesa;
    return t;
  }
  // Either side may come back empty, so the pre-bill tests check for presence first. Because they
  // precede the existence tests, an origin in pre-bill is reported even when the destination does
  // not exist.
  auto [o, d] = lerDuasMesas(origem, destino);
  if (o && o->Situacao.startsWith(QLatin1Char('C')) && !preContaDaOrigem) {
    t.Resultado = R::OrigemEmPreConta;
    return t;
  }
  // preContaDaOrigem lifts the refusal for the origin only; a destination in pre-bill is refused
  // regardless.
  if (d && d->Situacao.startsWith(QLatin1Char('C'))) {
    t.Resultado = R::DestinoEmPreConta;
    return t;
  }
  if (!d) {
    t.Resultado = R::DestinoInexistente;
    return t;
  }
  if (!o) {
    t.Resultado = R::OrigemInexistente;
    return t;
  }
  if (o->Situacao.startsWith(QLatin1Char('L'))) {
    t.Resultado = R::OrigemLivre;
    return t;
  }
  // A table can be taken without having a sale, for example after ReservarMesa, and then there is
  // no consumption to move.
  if (o->NumeroVenda.isEmpty()) {
    t.Resultado = R::OrigemSemVenda;
    return t;
  }
  // A reference into o, used until the end of the method, so o must not be reassigned.
  const QString& vendaO = o->NumeroVenda;
  t.VendaOrigem = vendaO;
  const ValoresPagamento chaveO = {{QStringLiteral("n"), vendaO}, {QStringLiteral("e"), empresa}};
  // The service rows go: the next pre-bill or payment computes them again.
  Executar(QStringLiteral("delete from vendadet where numero=:n and codigo='TXSERVICO' and "
                          "(empresa=:e or empresa is null)"),
           chaveO);
  // Summed after the service rows are deleted and before the items change number. Items of 30 and
  // 20 with a service row of 5 give 50; a sale with no counting items gives 0.
  t.TotalOrigem = Abrir(QStringLiteral("select coalesce(sum(total),0) from vendadet where ") +
                            QLatin1String(kItensDaVendaPagamento),
                        chaveO)
                      .Fields(0)
                      .AsFloat();
  // Read now because the origin's row is blanked at the end. The column order must equal that of
  // colunas below, as values are matched by position.
  const TConsulta linhaO = Abrir(
      QStringLiteral("select situacao,cliente,total,comissaoper,comissaors,semcomissaotmp,abertura,ultimopedido,"
                     "garcom from mesas where recno=:r"),
      {{QStringLiteral("r"), o->Recno}});
  // Built once and appended to the observation of whichever sale ends up on the destination.
  const QString linha = RegrasPagamentoMesa::LinhaTransferencia(origem, vendaO, t.TotalOrigem);
  const auto acrescentarObservacao = [&](const QString& numero) {
    Executar(QStringLiteral("update venda set observacao=concat(coalesce(observacao,''),:l) where empresa=:e and "
                            "numero=:n"),
             {{QStringLiteral("l"), linha}, {QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
  };
  // The destination takes the origin's state and people at the table.
  ValoresPagamento copia = {{QStringLiteral("r"), d->Recno}};
  // Adding a column means changing this list, the select above and the loop's limit of 9 together.
  const char* const colunas[] = {"situacao", "cliente", "total", "comissaoper", "comissaors",
                                 "semcomissaotmp", "abertura", "ultimopedido", "garcom"};
  QStringList sets;
  for (int i = 0; i < 9; ++i) {
    const QString c = QString::fromLatin1(colunas[i]);
    // Gives pieces such as "situacao=:c_situacao"; the c_ prefix keeps these names apart from :r
    // and :v, which the same statement also binds.
    sets << c + QStringLiteral("=:c_") + c;
    copia.emplace_back(QStringLiteral("c_") + c, linhaO.Fields(i).Value());
  }

  // The destination's own sale number decides the case, not its situacao: a table taken but
  // without a sale goes the second way.
  if (!d->NumeroVenda.isEmpty()) {
    // Onto an occupied table: the items join its sale.
    t.Juntou = true;
    const QString& vendaD = d->NumeroVenda;
    t.VendaDestino = vendaD;
    const ValoresPagamento chaveD = {{QStringLiteral("n"), vendaD}, {QStringLiteral("e"), empresa}};
    // The destination may name a sale whose header does not exist; the header is then created
    // under that same number before items are moved to it.
    const TConsulta cabecalho =
        Abrir(QStringLiteral("select recno from venda where empresa=:e and numero=:n limit 0,1"), chaveD);
    if (!cabecalho.Active() || cabecalho.IsEmpty())
      inserir(QStringLiteral("venda"),
              {{QStringLiteral("empresa"), empresa},
               {QStringLiteral("operador"), m_ctx.Operador},
               {QStringLiteral("tipo"), QStringLiteral("1")},
               {QStringLiteral("data"), m_ctx.Hoje()},
               {QStringLiteral("numero"), vendaD},
               {QStringLiteral("placa"), RegrasMelvora::PlacaMesa(destino)},
               {QStringLiteral("cliente"), d->Cliente.trimmed()},
               {QStringLiteral("vendedor"), d->GarcomPadrao.trimmed().isEmpty() ? d->Garcom : d->GarcomPadrao},
               {QStringLiteral("frete"), 0},
               {QStringLiteral("maquina"), m_ctx.Maquina},
               {QStringLiteral("observacao"), RegrasMelvora::CarimboEntrada(m_ctx.DataHora())}});
    // The destination's service row goes as well, since it was worked out before the new items
    // arrived.
    Executar(QStringLiteral("delete from vendadet where numero=:n and codigo='TXSERVICO' and "
                            "(empresa=:e or empresa is null)"),
             chaveD);
    // The items change their sale's number: named before, by record number.
    Executar(QStringLiteral("update vendadet set mesaorigem=:o,numero=:d where numero=:n and "
                            "(empresa=:e or empresa is null)"),
             {{QStringLiteral("o"), origem}, {QStringLiteral("d"), vendaD}, {QStringLiteral("n"), vendaO},
              {QStringLiteral("e"), empresa}},
             TCarimboFiscal::Antes(QStringLiteral("vendadet"), QStringLiteral("numero=:n and empresa=:e"),
                                   {{QStringLiteral("n"), vendaO}, {QStringLiteral("e"), empresa}}));
    // Only now do the items of both sales carry vendaD, so the sum covers them together.
    SomaTotal(vendaD, empresa, QString());
    acrescentarObservacao(vendaD);
    copia.emplace_back(QStringLiteral("v"), vendaD);
    // The :v test makes the write conditional on the destination still holding the sale that was
    // read; zero rows changed means it does not.
    if (Executar(QStringLiteral("update mesas set ") + sets.join(QLatin1Char(',')) +
                     QStringLiteral(",numerovenda=:v where recno=:r and numerovenda=:v"),
                 copia) == 0)
      conflitoTransferencia(QStringLiteral("a mesa destino mudou durante a transferência"));
    // The emptied origin sale stops being a table's.
    Executar(QStringLiteral("update venda set placa=' ',total=0 where empresa=:e and numero=:n"), chaveO,
             CarimboDocumento(QStringLiteral("venda"), vendaO, empresa));
  } else {
    // Onto a free table: the sale follows the table.
    t.VendaDestino = vendaO;
    copia.emplace_back(QStringLiteral("v"), vendaO);
    // Here the condition is the opposite: the destination must still have no number, blanks and
    // null included, or another sale would be overwritten.
    if (Executar(QStringLiteral("update mesas set ") + sets.join(QLatin1Char(',')) +
                     QStringLiteral(",numerovenda=:v where recno=:r and coalesce(trim(numerovenda),'')=''"),
                 copia) == 0)
      conflitoTransferencia(QStringLiteral("a mesa destino foi ocupada durante a transferência"));
    Executar(QStringLiteral("update venda set placa=:p where empresa=:e and numero=:n"),
             {{QStringLiteral("p"), RegrasMelvora::PlacaMesa(destino)}, {QStringLiteral("e"), empresa},
              {QStringLiteral("n"), vendaO}});
    // The items keep their number, as the sale itself moved; they only record the table they came
    // from.
    Executar(QStringLiteral("update vendadet set mesaorigem=:o where numero=:n and (empresa=:e or empresa is null)"),
             {{QStringLiteral("o"), origem}, {QStringLiteral("n"), vendaO}, {QStringLiteral("e"), empresa}});
    acrescentarObservacao(vendaO);
  }
  // The origin freed, while it still holds its sale.
  if (Executar(QStringLiteral("update mesas set situacao='L',cliente='',total=0,semcomissaotmp='N',comissaoper=0,"
                              "comissaors=0,ultimopedido=null,abertura=null,numerovenda='',garcom='' where recno=:r "
                              "and numerovenda=:n"),
               {{QStringLiteral("r"), o->Recno}, {QStringLiteral("n"), vendaO}}) == 0)
    conflitoTransferencia(QStringLiteral("a mesa origem mudou durante a transferência"));
  // Undoes a copied 'C': with preContaDaOrigem true, an origin in pre-bill passes its 'C' to the
  // destination through colunas, and the table would otherwise stay in pre-bill although its
  // service rows were removed.
  Executar(QStringLiteral("update mesas set situacao='F' where recno=:r"), {{QStringLiteral("r"), d->Recno}});
  t.Resultado = R::Feita;
  return t;
}
