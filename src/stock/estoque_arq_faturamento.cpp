// The billing writes of the movement data module: prices by formula, the
// freight payable, consigned lines billed into the current document, the
// boleto rows, the cancellation of an invoiced document and the document
// discount spread over its lines. Each write is one transaction: a failing
// statement undoes all of it and the user is told.
#include <QDateTime>

#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/faturamento_dados.h"
#include "stock/dados/itens_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/estoque_arq.h"

namespace {
using AtalhosHub::apelido;
using AtalhosHub::hub;

// Places used when rounding the formula prices. Text that is not a whole number reads as 0 and a
// negative value is raised to 0, so "2" gives 2 while "" and "-1" both give 0.
int decimaisFaturamento() { return std::max(0, hub().Decimais.Text.toInt()); }

// Shared ending of the catch blocks below. The caller passes a phrase with its verb in the
// infinitive, such as "lançar o frete", which is fitted into the middle of the sentence. It says
// nothing was changed, so use it only where the whole write has been undone.
void falhaFaturamento(const QString& oque, const ErroBanco& e) {
  MostrarMensagem(apelido() + QStringLiteral(", não foi possível ") + oque + QStringLiteral(", nada foi alterado: ") +
                      e.Mensagem,
                  kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
}

// True for the two legends whose documents are kept in os and osdet and not in venda and vendadet.
// Cancelling has to copy such a document into the sales tables, where a sale is just renumbered in
// place.
bool ehOrdemServico(const QString& legenda) {
  return legenda == QStringLiteral("Ordem de Serviço") || legenda == QStringLiteral("Adesão");
}

// Runs one statement inside the caller's open write, binding values by parameter name. A name used
// twice in the SQL needs a single entry in the map. The result is compared with 1 by callers that
// must know their row was still there; the others ignore it.
quint64 executarFaturamento(EscritaRede& escrita, const QString& sql, const QMap<QString, QVariant>& valores,
                            const TCarimboFiscal& carimbo = {}) {
  TConsulta q(&escrita.Conexao());
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  return escrita.Executar(q, carimbo);
}

QString numeroNovo(const QString& empresa, const QString& prefixo, const QString& tabela) {
  const QString n = hub().ProximoNumero(empresa, prefixo, tabela);
  // Throwing here makes the enclosing write roll back, so no document is ever stored under an
  // empty number.
  if (n.isEmpty()) throw ErroBanco(QStringLiteral("sem número para ") + prefixo);
  return n;
}
}  // namespace

// --- prices by formula ---------------------------------------------------------

bool TEstoqueArq::CalcularPrecos(const RegrasFaturamento::TFormulas& formulas) {
  // The products are read first, on the ordinary connection, and the write then stores one set of
  // prices per product. Each set is worked out from the product's own values and its old sale
  // price. The result is true only when the write ran to its end.
  try {
    TFaturamentoDados leitura(hub().VarnelRede);
    const QList<TProdutoFormula> produtos = leitura.ProdutosDasLinhas(tabelaItens(), Venda.Empresa, Venda.Numero);
    return escreverDocumento([&](EscritaRede& escrita) {
      TFaturamentoDados dados(escrita.Conexao(), EscritorDe(escrita));
      for (const TProdutoFormula& p : produtos)
        dados.GravarPrecos(p, RegrasFaturamento::PrecosPorFormula(formulas, p.Valores, p.PrecoVendaAntigo,
                                                                  decimaisFaturamento()));
      return true;
    });
  } catch (const ErroBanco& e) {
    falhaFaturamento(QStringLiteral("calcular os preços"), e);
    return false;
  }
}

// --- freight payable -------------------------------------------------------------

bool TEstoqueArq::LancarFrete(TFretePagar frete) {
  // The freight arrives by value, so company and document are always those of the current
  // document, whatever the caller filled in, and the caller's own copy stays untouched.
  frete.Empresa = Venda.Empresa;
  frete.Documento = Venda.Numero;
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      TFaturamentoDados dados(escrita.Conexao(), EscritorDe(escrita));
      dados.LancarFrete(frete);
    });
  } catch (const ErroBanco& e) {
    falhaFaturamento(QStringLiteral("lançar o frete"), e);
    return false;
  }
  // Reached only after the write succeeded, since a failure has already returned above.
  Debitos(QStringLiteral("Documento"));
  return true;
}

// Reads straight from the lines' table on each call. There is no catch here, so a database error
// travels on to the caller as ErroBanco.
double TEstoqueArq::DescontoItens() {
  return TFaturamentoDados(hub().VarnelRede).DescontoItens(tabelaItens(), Venda.Empresa, Venda.Numero);
}

// --- consignment billing -----------------------------------------------------------

bool TEstoqueArq::FaturarConsignacao(const QString& empresaConsignacao, const QString& numeroConsignacao,
                                     const QList<QPair<qint64, double>>& vendidas) {
  // The sold lines need a saved, numbered document to hang on; without one the call ends silently,
  // with no message.
  if (Venda.Recno <= 0 || Venda.Numero.isEmpty()) return false;
  try {
    // This reading happens before the write and serves twice: to check the quantities asked for,
    // and later as the expected old value in each delete or update of a consigned line.
    TItensDados leitura(hub().VarnelRede);
    const QList<TItemMovimento> consignadas = leitura.Listar(QStringLiteral("vendadet"), empresaConsignacao,
                                                             numeroConsignacao);
    // Billing more than is with the customer is refused before anything is written.
    for (const auto& [recno, qtde] : vendidas)
      for (const TItemMovimento& c : consignadas)
        if (c.Recno == recno && qtde > c.Qtde + 1e-9) {
          // The 1e-9 margin absorbs floating point noise: with 5 consigned, 5 is accepted and
          // 5.001 is refused. One excess refuses the whole request, including the lines already
          // checked.
          recusar(QStringLiteral(", a quantidade vendida de [") + c.Descricao +
                  QStringLiteral("] é maior que a quantidade consignada !!!"));
          return false;
        }
    escreverDocumento([&](EscritaRede& escrita) {
      TItensDados itens(escrita.Conexao(), EscritorDe(escrita));
      TMovimentoDados movimento(escrita.Conexao(), EscritorDe(escrita));
      for (const auto& [recno, qtde] : vendidas) {
        // A line left at zero was not sold and stays in the consignment as it is.
        if (qtde <= 0) continue;
        for (const TItemMovimento& c : consignadas) {
          if (c.Recno != recno) continue;
          // The billed line starts as a full copy, so product, price, unit discount and surcharge
          // come from the consignment. Number, date, type, quantity and total are then replaced,
          // and Recno 0 drops the link to the original row.
          TItemMovimento nova = c;
          nova.Recno = 0;
          nova.Numero = Venda.Numero;
          nova.Data = Venda.Data;
          nova.Tipo = QStringLiteral("1");
          nova.Qtde = qtde;
          // Discount and surcharge are amounts per unit. Selling 3 at 10.00 with 1.00 off and 0.50
          // added gives 30.00 - 3.00 + 1.50 = 28.50.
          nova.Total = qtde * c.PrecoVenda - qtde * c.VlDesconto + qtde * c.VlAcrescimo;
          itens.Inserir(tabelaItens(), nova);
          // The consigned line goes or shrinks only while it still holds what was read.
          const bool toda = std::abs(qtde - c.Qtde) < 1e-9;
          // With 10 read and 4 sold the row drops to 6, and with 10 sold it is deleted. The test
          // on the old quantity makes a row altered by another terminal match nothing, so the
          // count comes back as 0.
          const quint64 mudou =
              toda ? executarFaturamento(escrita, QStringLiteral("delete from vendadet where recno=:r and qtde=:q"),
                                         {{"r", recno}, {"q", c.Qtde}})
                   : executarFaturamento(escrita,
                                         QStringLiteral("update vendadet set qtde=qtde-:v where recno=:r and qtde=:q"),
                                         {{"r", recno}, {"v", qtde}, {"q", c.Qtde}},
                                         TCarimboFiscal::Registros(QStringLiteral("vendadet"), {recno}));
          // The new line was already inserted above; throwing takes it back together with every
          // line handled before it.
          if (mudou != 1) throw ErroBanco(QStringLiteral("a consignação mudou em outro terminal"));
          break;
        }
      }
      // The document's total by its own rule, the consignment's from its lines left.
      Venda.Total = totalizar(movimento, Venda);
      // With several companies a number may repeat between them, so the inner sum is narrowed by
      // company. The outer condition names :e in both cases, so the value is always bound.
      const QString daEmpresa = hub().MultiEmpresa.Text == QStringLiteral("S") ? QStringLiteral(" and empresa=:e")
                                                                                : QString();
      executarFaturamento(escrita,
                          QStringLiteral("update venda set total=(select coalesce(sum(total),0) from vendadet where "
                                         "numero=:n") +
                              daEmpresa + QStringLiteral(") where empresa=:e and numero=:n"),
                          {{"n", numeroConsignacao}, {"e", empresaConsignacao}},
                          CarimboDocumento(QStringLiteral("venda"), numeroConsignacao, empresaConsignacao));
    });
  } catch (const ErroBanco& e) {
    falhaFaturamento(QStringLiteral("faturar a consignação"), e);
    return false;
  }
  totalGuardado();
  return true;
}

// --- boletos ------------------------------------------------------------------------

int TEstoqueArq::PrepararBoletos() {
  // Gives the number of boleto rows written, 0 when no instalment qualified, or -1 after a failure
  // that has already been told to the user.
  try {
    TFaturamentoDados dados(hub().VarnelRede);
    // An empty set of marks means no selection was made, and then every instalment of the document
    // is taken.
    const QSet<qint64> marcas = TFaturamentoDados::Marcas(hub().Tmp);
    QList<TTituloParaBoleto> linhas;
    for (const TParcelaMovimento& p : RecPag) {
      if (!marcas.isEmpty() && !marcas.contains(p.Recno)) continue;
      std::optional<TTituloParaBoleto> l = dados.LinhaDoTitulo(p.Recno);
      // An instalment whose title is not found is passed over, so the count returned can be lower
      // than the number marked.
      if (!l) continue;
      const std::optional<RegrasFaturamento::TSacado> sacado = dados.Sacado(l->Cliente);
      // Without payer data the complement is built from an empty record, so the title still gets
      // its row.
      l->Complemento = RegrasFaturamento::ComplementoBoleto(sacado.value_or(RegrasFaturamento::TSacado{}));
      linhas << *l;
    }
    // Written once, after all titles are read: an error while reading leaves the temporary table
    // untouched.
    TFaturamentoDados::GravarBoletos(hub().Tmp, linhas);
    return int(linhas.size());
  } catch (const ErroBanco& e) {
    falhaFaturamento(QStringLiteral("preparar os boletos"), e);
    return -1;
  }
}

// --- cancelling ------------------------------------------------------------------------

bool TEstoqueArq::CancelarDocumento(bool manter) {
  // There are two ways to cancel. Without manter, instalments, cash entries and stock effects are
  // undone and the document itself becomes the cancelled record. With manter, the document lives
  // on under a new number with its lines and instalments, a cancelled record is left beside it,
  // and no stock is reversed because the goods stay with the kept document.
  const QString l = legenda();
  // Number and company are copied up front, so every statement and the closing log entry speak of
  // the document as it was before renumbering.
  const QString n = Venda.Numero, e = Venda.Empresa;
  const qint64 r = Venda.Recno;
  if (r <= 0 || n.isEmpty()) return false;
  const bool os = ehOrdemServico(l);
  const QString tabela = Form.TabelaMovimento(), itensTabela = tabelaItens();
  // Logged before the write, so an attempt that fails leaves its trace too; the entry at the end
  // is made only on success.
  hub().RegistraLog(QStringLiteral("Movimento"), QString());
  try {
    escreverDocumento([&](EscritaRede& escrita) {
      TItensDados itens(escrita.Conexao(), EscritorDe(escrita));
      const QString cancelado = QStringLiteral("C");
      // The header becomes (or is copied into) the cancelled record; it must
      // still carry its number: another terminal may have cancelled it.
      const auto registroCancelado = [&](const QString& c) {
        // A service order's header is copied into venda here, and its original is deleted further
        // down by each branch. In both forms placa keeps the old number: VN100 cancelled as CV7
        // ends with numero CV7 and placa VN100.
        if (os) {
          if (CopiarRegistros(escrita, tabela, QStringLiteral("venda"), QStringLiteral("recno=:r and numero=:n"),
                              {{"r", r}, {"n", n}}, {{"numero", c}, {"tipo", cancelado}, {"placa", n}}) != 1)
            throw ErroBanco(QStringLiteral("o movimento ") + n + QStringLiteral(" já foi alterado em outro terminal"));
          return;
        }
        // Matching both recno and number is what detects a second cancellation: the first one
        // replaced the number, so this update finds no row and the write is undone.
        if (executarFaturamento(escrita,
                                QStringLiteral("update venda set numero=:c,tipo='C',placa=:n where recno=:r and numero=:n"),
                                {{"c", c}, {"n", n}, {"r", r}},
                                TCarimboFiscal::Registros(QStringLiteral("venda"), {r})) != 1)
          throw ErroBanco(QStringLiteral("o movimento ") + n + QStringLiteral(" já foi alterado em outro terminal"));
      };
      if (!manter) {
        for (const TParcelaMovimento& p : RecPag) itens.ExcluirParcela(p.Recno);
        executarFaturamento(escrita, QStringLiteral("delete from caixa where empresa=:e and documento like :n"),
                            {{"e", e}, {"n", n + QLatin1Char('%')}});
        // A placa starting with DV ties the document to a return, which is removed in this same
        // write, so that the two go together or not at all.
        if (Venda.Placa.startsWith(QStringLiteral("DV"))) {
          TRotinasMovimento rotinas(escrita, RotinasData::TextoParaData(hub().DataDisplay.Text), hub().NumeroCaixa.Text);
          rotinas.ExcluirDevolucao(e, Venda.Placa, n);
        }
        // Lines of type R are excluded items and those of type C are already cancelled, so neither
        // is reversed. This must run before the lines are renumbered or deleted, because they are
        // listed by the old number. A unit that is not registered throws UnidadeAusente and stops
        // everything.
        for (const TItemMovimento& linha : itens.Listar(itensTabela, e, n))
          if (linha.Tipo != QStringLiteral("R") && linha.Tipo != cancelado) estornarLinha(itens, linha);
        executarFaturamento(escrita, QStringLiteral("delete from grademovimento where numero=:n and empresa=:e"),
                            {{"n", n}, {"e", e}});
        const QString c = numeroNovo(e, QStringLiteral("CV"), QStringLiteral("Venda"));
        registroCancelado(c);
        if (os) {
          // The copy has to come before the two deletes below, which remove its source rows.
          CopiarRegistros(escrita, itensTabela, QStringLiteral("vendadet"), QStringLiteral("numero=:n and empresa=:e"),
                          {{"n", n}, {"e", e}}, {{"numero", c}, {"tipo", cancelado}});
          executarFaturamento(escrita, QStringLiteral("delete from osdet where numero=:n and empresa=:e"),
                              {{"n", n}, {"e", e}});
          executarFaturamento(escrita, QStringLiteral("delete from os where numero=:n and empresa=:e"),
                              {{"n", n}, {"e", e}});
        } else {
          // A sale's lines follow their header to the new number. The stamp picks its rows by the
          // old number, the very value this update replaces.
          executarFaturamento(escrita, QStringLiteral("update vendadet set numero=:c,tipo='C' where numero=:n and empresa=:e"),
                              {{"c", c}, {"n", n}, {"e", e}},
                              TCarimboFiscal::Antes(QStringLiteral("vendadet"), QStringLiteral("numero=:n and empresa=:e"),
                                                    {{QStringLiteral("n"), n}, {QStringLiteral("e"), e}}));
        }
      } else {
        const RegrasFaturamento::TNumeroMantido novo = RegrasFaturamento::NumeroMantido(l);
        // An empty prefix marks a document type that cannot be kept. Nothing has been written yet
        // in this branch, and the text reaches the user through the ErroBanco handler.
        if (novo.Prefixo.isEmpty()) throw ErroBanco(QStringLiteral("o movimento deste tipo não pode ser mantido"));
        const QString m = numeroNovo(e, novo.Prefixo, novo.Tabela);
        // The kept document: the header under the new number, no invoice number.
        CopiarRegistros(escrita, tabela, tabela, QStringLiteral("recno=:r"), {{"r", r}}, {{"numero", m}, {"nf", QString()}});
        const QString c = numeroNovo(e, QStringLiteral("CV"), QStringLiteral("Venda"));
        // The cancelled record gets copies of the lines; the lines themselves
        // go with the kept document.
        CopiarRegistros(escrita, itensTabela, QStringLiteral("vendadet"), QStringLiteral("numero=:n and empresa=:e"),
                        {{"n", n}, {"e", e}}, {{"numero", c}, {"tipo", cancelado}});
        // The || binds tighter than the conditional: the company filter applies to service orders
        // always, and to other documents only when several companies are in use.
        const QString daEmpresa = os || hub().MultiEmpresa.Text == QStringLiteral("S") ? QStringLiteral(" and empresa=:e")
                                                                                        : QString();
        // Must follow the copy above: once the lines carry the new number, a search by the old one
        // would find none to copy. The table name cannot be a bound parameter, so it passes
        // through TabelaSegura before joining the text.
        executarFaturamento(escrita,
                            QStringLiteral("update ") + TMovimentoDados::TabelaSegura(itensTabela) +
                                QStringLiteral(" set numero=:m where numero=:n") + daEmpresa,
                            {{"m", m}, {"n", n}, {"e", e}},
                            TCarimboFiscal::Antes(TMovimentoDados::TabelaSegura(itensTabela),
                                                  QStringLiteral("numero=:n") + daEmpresa,
                                                  {{QStringLiteral("n"), n}, {QStringLiteral("e"), e}}));
        // The instalments stay owed, now under the kept document. Each document text is rebuilt
        // around the new number, and nf is emptied to agree with the kept header, which has no
        // invoice number either.
        for (const TParcelaMovimento& p : RecPag)
          executarFaturamento(escrita,
                              QStringLiteral("update recpag set documento=:d,datahoraatualizado=:agora,nf='' where recno=:r"),
                              {{"d", RegrasFaturamento::DocumentoRenumerado(p.Documento, m)},
                               {"agora", QDateTime::currentDateTime()},
                               {"r", p.Recno}});
        // Runs after the header was copied for the kept document. In the other order that copy
        // would inherit type C and the old number in placa.
        registroCancelado(c);
        // For a service order the header was only copied to venda, so the original still stands in
        // os. Deleting by recno leaves the kept copy alone, as that is a row of its own.
        if (os) {
          executarFaturamento(escrita, QStringLiteral("delete from os where recno=:r"), {{"r", r}});
        }
        // The size and colour rows go with the kept lines, not with the cancelled copies.
        executarFaturamento(escrita, QStringLiteral("update grademovimento set numero=:m where numero=:n and empresa=:e"),
                            {{"m", m}, {"n", n}, {"e", e}});
      }
    });
  } catch (const ErroBanco& erro) {
    falhaFaturamento(QStringLiteral("cancelar o movimento"), erro);
    return false;
  } catch (const UnidadeAusente&) {
    // Warnings gathered while reversing lots describe moves that were just undone, so they are
    // dropped and only the missing unit is told.
    m_avisos.clear();
    unidadeNaoCadastrada();
    return false;
  }
  hub().RegistraLog(QStringLiteral("Cancelamento de Movimento"), n);
  return true;
}

// --- the total discount over the lines --------------------------------------------

bool TEstoqueArq::RatearDescontoTotal() {
  const QString tabela = TMovimentoDados::TabelaSegura(tabelaItens());
  // Stays empty when no line can take a share, which is told apart from a database failure: that
  // one returns from the catch.
  std::optional<double> total;
  try {
    total = escreverDocumento([&](EscritaRede& escrita) -> std::optional<double> {
      TItensDados itens(escrita.Conexao(), EscritorDe(escrita));
      // Base and shares over one set of lines: the live lines with a total,
      // services left out of both.
      TConsulta q = AbrirConsulta(escrita.Conexao(),
                                  QStringLiteral("select d.recno,d.codigo,d.qtde,d.empresa,d.desconto,d.vldesconto,"
                                                 "d.precovenda,d.acrescimo,d.vlacrescimo,d.total from ") +
                                      tabela +
                                      QStringLiteral(" d where d.numero=:n and (d.empresa=:e or d.empresa is null) and "
                                                     "d.total>0 and coalesce(d.tipo,'')<>'R' and exists (select 1 from "
                                                     "estoque p where p.empresa=d.empresa and p.codigo=d.codigo and "
                                                     "p.tipoproduto<>'Serviço') order by d.recno"),
                                  {{"n", Venda.Numero}, {"e", Venda.Empresa}});
      // All rows are collected before the first update, since the shares need the complete base.
      QList<RegrasFaturamento::TLinhaRateio> linhas;
      double base = 0;
      for (; !q.Eof(); q.Next()) {
        RegrasFaturamento::TLinhaRateio l;
        l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
        l.Qtde = q.FieldByName(QStringLiteral("qtde")).AsFloat();
        l.PrecoVenda = q.FieldByName(QStringLiteral("precovenda")).AsFloat();
        l.VlDesconto = q.FieldByName(QStringLiteral("vldesconto")).AsFloat();
        l.Desconto = q.FieldByName(QStringLiteral("desconto")).AsFloat();
        l.Acrescimo = q.FieldByName(QStringLiteral("acrescimo")).AsFloat();
        l.Total = q.FieldByName(QStringLiteral("total")).AsFloat();
        // The base is gross, before any line discount: 2 at 50.00 and 1 at 100.00 give 200.00,
        // even if a line already has its own discount.
        base += l.Qtde * l.PrecoVenda;
        linhas << l;
      }
      // Covers both no eligible lines and lines whose prices are all zero. It leaves before any
      // update, so there is nothing to undo.
      if (base <= 0) return std::nullopt;
      for (const RegrasFaturamento::TLinhaRateio& l :
           RegrasFaturamento::RatearDesconto(linhas, Venda.DescontoTotal, base, Venda.Total))
        executarFaturamento(escrita,
                            QStringLiteral("update ") + tabela +
                                QStringLiteral(" set vldesconto=:v,desconto=:d,total=:t where recno=:r"),
                            {{"v", l.VlDesconto}, {"d", l.Desconto}, {"t", l.Total}, {"r", l.Recno}},
                            TCarimboFiscal::Registros(tabela, {l.Recno}));
      // Summed after the updates, in the same write, so the new line totals are seen. This set is
      // wider than the base: services count here too. The coalesce keeps lines whose tipo is null,
      // which a plain comparison with 'R' would drop.
      TConsulta somas = AbrirConsulta(escrita.Conexao(),
                                      QStringLiteral("select coalesce(sum(total),0),coalesce(sum(vlipi),0) from ") + tabela +
                                          QStringLiteral(" where numero=:n and (empresa=:e or empresa is null) and "
                                                         "coalesce(tipo,'')<>'R'"),
                                      {{"n", Venda.Numero}, {"e", Venda.Empresa}});
      // The discount is not subtracted again, as the line totals already carry it. With a
      // surcharge of 5.00, lines adding up to 180.00 and IPI of 10.00 the document comes to
      // 195.00.
      const double novo = Venda.AcrescimoTotal + somas.Fields(0).AsFloat() + somas.Fields(1).AsFloat();
      // Clearing descontototal together with the new total keeps the discount from counting both
      // in the lines and in the header.
      executarFaturamento(escrita,
                          QStringLiteral("update ") + TMovimentoDados::TabelaSegura(Form.TabelaMovimento()) +
                              QStringLiteral(" set descontototal=null,total=:t where recno=:r"),
                          {{"t", novo}, {"r", Venda.Recno}},
                          TCarimboFiscal::Registros(TMovimentoDados::TabelaSegura(Form.TabelaMovimento()), {Venda.Recno}));
      return novo;
    });
  } catch (const ErroBanco& e) {
    falhaFaturamento(QStringLiteral("ratiar o desconto"), e);
    return false;
  }
  // The message and the change of focus wait until the write is over, so no dialog holds a
  // transaction open.
  if (!total) {
    recusar(QStringLiteral(", não existem produtos para ratiar o desconto total !!!"));
    Form.FocarDocumentos();
    return false;
  }
  // The document in memory is changed only now, after the write succeeded; a failed one leaves its
  // discount and total as they were.
  Venda.DescontoTotal = 0;
  Venda.Total = *total;
  totalGuardado(true);
  return true;
}
