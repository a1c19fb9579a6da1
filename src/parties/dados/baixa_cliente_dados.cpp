/*
 * Settles, prolongs, splits and re-projects a customer's titles in recpag, and books the money in
 * caixa. Each operation runs as a block given to RepetirEscrita, so that its title, cash and fee
 * rows stand or fall together. Settling, prolonging and splitting change an existing title only
 * through baixarAberto, which demands that it is still open at the value the screen showed; if
 * not, recusarBaixa abandons the write and returns who changed it. Log and receipt rows are only
 * collected in TResultadoBaixa for the caller. GravarRecibo stands apart and fills the receipt
 * table on a connection of its own.
 */
#include "parties/dados/baixa_cliente_dados.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <QVariantMap>

#include "shared/dinheiro_venda.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"

using RegrasVida::TLinhaDistribuicao;
using RegrasVida::TLinhaRecibo;

namespace {

// Runs a statement with bound values inside the business write.
void executar(EscritaRede& e, const QString& sql, const QVariantMap& valores) {
  TConsulta c(&e.Conexao());
  c.SetSQL(sql);
  // The map's keys are the parameter names without the colon, so a key and its place in the SQL
  // must be renamed together.
  for (auto it = valores.begin(); it != valores.end(); ++it) c.ParamByName(it.key()) = it.value();
  e.Executar(c);
}

// An invalid date is bound as a null value, so the column gets NULL and not a made-up day.
QVariant dataOuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The condition that a title is still open as the screen read it: to
// receive, with the expected value it showed.
const QString kAindaAberto =
    QStringLiteral(" where recno=:recno and tipo='2' and abs(valorprevisto-:previsto)<0.005");

// The refusal of a write whose title another terminal (or an older screen)
// changed first: who changed it, read past the write's own snapshot.
TResultadoBaixa recusarBaixa(EscritaRede& e, qint64 recno) {
  // The locking read returns the latest committed row, where a plain select inside the transaction
  // could still show the older one. It has to run before Desistir ends the write. If the row was
  // deleted meanwhile, BaixadoPor stays empty and Recusada alone tells the refusal.
  TResultadoBaixa r;
  r.Recusada = true;
  TConsulta q(&e.Conexao());
  q.SetSQL(QStringLiteral("select operador from recpag where recno=:recno lock in share mode"));
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.Open();
  if (!q.Eof()) r.BaixadoPor = q.Fields(0).AsString().trimmed();
  // What the write did before it found the title settled is undone.
  e.Desistir();
  return r;
}

// Runs a settling statement (ending in `kAindaAberto`) for title `t`; false
// when the title was no longer open.
bool baixarAberto(EscritaRede& e, const QString& sql, QVariantMap valores, const TTituloVida& t) {
  // The map is taken by value so that the two keys of the condition can be added without touching
  // the caller's. A statement passed here must not use :recno or :previsto for anything else, nor
  // bring a where of its own.
  valores.insert(QStringLiteral("recno"), t.Recno);
  valores.insert(QStringLiteral("previsto"), t.Valor);
  TConsulta c(&e.Conexao());
  c.SetSQL(sql + kAindaAberto);
  for (auto it = valores.begin(); it != valores.end(); ++it) c.ParamByName(it.key()) = it.value();
  // The test and the change are one statement, so no other terminal can step in between. The count
  // of rows decides: a title shown at 150.30 still matches 150.304, but not 150.31, and then no
  // row is touched and the answer is false.
  return e.Executar(c) > 0;
}

// One :valor fills both valorprevisto and valororiginal, so a new title starts with the two equal.
const QString kInserirTitulo = QStringLiteral(
    "insert into recpag (empresa,custosecundario,custoprincipal,historico,tipolancamento,tipo,documento,"
    "datadocumento,formapagamento,clienteconta,cliente,conciliado,datavencimento,valorprevisto,valororiginal,"
    "datapagamento,valorreal,operador,datahoraatualizado,numerodocumento,anexado) values (:empresa,:secundario,"
    ":principal,:historico,:lancamento,:tipo,:documento,:emissao,:forma,:conta,:cliente,'NÃO',:vencimento,:valor,"
    ":valor,:pagamento,:real,:operador,:agora,:referencia,:anexado)");

}  // namespace

// Gives the values the new titles have in common. It leaves out tipo, documento, forma, vencimento
// and valor, so a caller must add these five before running kInserirTitulo; the null entries are
// defaults it may replace.
QVariantMap TBaixasCliente::novoTitulo(const TTituloVida& t, const QString& historico) const {
  return {{"empresa", t.Empresa},     {"secundario", t.CustoSecundario}, {"principal", t.CustoPrincipal},
          {"historico", historico},    {"lancamento", QStringLiteral("NORMAL")}, {"emissao", m_s.Hoje},
          {"cliente", m_s.Fantasia},   {"conta", QVariant()},            {"pagamento", QVariant()},
          {"real", QVariant()},        {"operador", m_s.Operador},       {"agora", m_s.Agora},
          {"referencia", QVariant()},  {"anexado", m_s.NumeroCaixa}};
}

QString TBaixasCliente::texto(double v) const { return RotinasNumero::TextoAgrupado(v, m_s.Decimais, 15); }

void TBaixasCliente::lancarRecebimento(EscritaRede& e, const QString& documento, const QString& descricao,
                                       double valor, const QString& forma) {
  // The mark is the time followed by a random number below 99999, such as "14:05:09" and 4821
  // giving "14:05:094821". It goes into the documento column, while the title's number goes into
  // numerodocumento. Since it starts with a time, Quitar's search for a sale's cash row by
  // documento doesn't pick up a row written here for a title such as 1234.
  const QString marca = m_s.Agora.time().toString(QStringLiteral("hh:mm:ss")) +
                        QString::number(QRandomGenerator::global()->bounded(99999));
  executar(e,
           QStringLiteral("insert into caixa (dataemissao,datahoraemissao,empresa,formapagamento,cliente,operador,"
                          "numerocaixa,numerodocumento,documento,vendedor,valor) values (:data,:agora,:empresa,"
                          ":descricao,'Integrax',:operador,:caixa,:numero,:documento,:forma,:valor)"),
           {{"data", m_s.Hoje},
            {"agora", m_s.Agora},
            {"empresa", m_s.Empresa},
            {"descricao", (QStringLiteral("( + ) ") + descricao).left(80)},
            {"operador", m_s.Apelido},
            {"caixa", m_s.NumeroCaixa},
            {"numero", documento},
            {"documento", marca},
            {"forma", forma},
            {"valor", valor}});
}

// Settles one title, in full or in part. Both ways close the title as tipo 4 and book the payment
// in the cash; a part payment then opens a new title for the rest, and a full one adds a settled
// title for each further instalment.
TResultadoBaixa TBaixasCliente::Quitar(const TPagamentoTitulo& p) {
  TResultadoBaixa r;
  const TTituloVida& t = p.Titulo;
  // Without data for the payment form the defaults apply, and a count of zero or less is one
  // instalment, so the first instalment always exists.
  const TFormaPagVida forma = p.DadosForma.value_or(TFormaPagVida{});
  const int parcelas = std::max(p.Parcelas, 1);
  // A part payment stores the net amount whole on the title. A full one stores only the first
  // instalment there, and the others become rows of their own further down.
  const auto cartao = RegrasVida::ValoresCartao(p.Valor, forma.Administracao, parcelas, m_s.Decimais);
  const bool parcial = RegrasVida::ClassificarBaixa(p.Corrigido, p.Valor) == RegrasVida::TipoBaixa::Parcial;
  const QString hojeTexto = m_s.Hoje.toString(QStringLiteral("dd/MM/yyyy"));

  // The order of preference turns round: a part payment takes the screen's account first and the
  // payment form's when that is empty, a full payment the form's first and then the screen's.
  QString conta = parcial ? (m_s.ContaTela.isEmpty() ? forma.Conta : m_s.ContaTela)
                          : (forma.Conta.isEmpty() ? m_s.ContaTela : forma.Conta);
  const QString historico = parcial ? QStringLiteral("Diferença Doc:") + t.Documento + QStringLiteral(" [") +
                                          hojeTexto + QLatin1Char(']')
                                    : t.Historico + QStringLiteral(" [") + hojeTexto + QLatin1Char(']');
  return RepetirEscrita([&](EscritaRede& e) {
    // The result lives outside the block, which may run more than once. Emptying it here keeps the
    // log and receipt rows of an abandoned run from being added to those of the next.
    r = TResultadoBaixa{};
    // The title first, settled only if still open: nothing else is written
    // for a title settled elsewhere.
    const bool baixou =
        parcial ? baixarAberto(e,
                               QStringLiteral("update recpag set valorreal=:real,clienteconta=:conta,formapagamento=:forma,"
                                              "datapagamento=:pagamento,numerodocumento=:referencia,operador=:operador,"
                                              "datahoraatualizado=:agora,anexado=:caixa,historico=:historico,tipo='4'"),
                               {{"real", cartao.Liquido},
                                {"conta", conta},
                                {"forma", p.Forma},
                                {"pagamento", p.Pagamento.addDays(forma.Dias)},
                                {"referencia", p.Referencia},
                                {"operador", m_s.Operador},
                                {"agora", m_s.Agora},
                                {"caixa", m_s.NumeroCaixa},
                                {"historico", historico}},
                               t)
                : baixarAberto(e,
                               QStringLiteral("update recpag set valorreal=:real,clienteconta=:conta,formapagamento=:forma,"
                                              "datapagamento=:pagamento,operador=:operador,datahoraatualizado=:agora,"
                                              "numerodocumento=:referencia,historico=:historico,anexado=:caixa,tipo='4'"),
                               {{"real", cartao.Parcelas[0]},
                                {"conta", conta},
                                {"forma", p.Forma},
                                {"pagamento", p.Pagamento.addDays(forma.Dias)},
                                {"operador", m_s.Operador},
                                {"agora", m_s.Agora},
                                {"referencia", p.Referencia},
                                {"historico", historico},
                                {"caixa", m_s.NumeroCaixa}},
                               t);
    if (!baixou) return recusarBaixa(e, t.Recno);
    // The cash gets the gross amount the customer paid; the card's share is booked apart, by the
    // fee entries.
    lancarRecebimento(e, t.Documento, m_s.Fantasia + QStringLiteral(" (") + t.Documento + QLatin1Char(')'), p.Valor,
                      p.Forma);
    // One fee entry per instalment, each on its own day: with Dias 30 and three instalments they
    // fall 30, 60 and 90 days after the payment. They need the setting as well as a card
    // administration.
    if (m_s.TaxaCartao && forma.Administracao > 0)
      for (int i = 1; i <= parcelas; ++i)
        LancarTaxaCartao(e, t.Documento + QLatin1Char('D'), t.Empresa, m_s.Fantasia, p.Forma,
                         p.Pagamento.addDays(qint64(forma.Dias) * i), conta, cartao.TaxaPorParcela, p.Valor, false);
    r.Log.push_back({QStringLiteral("Baixa Pagamento"),
                     QStringLiteral("Documento ") + t.Documento + QStringLiteral(" Pagamento=") +
                         p.Pagamento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Valor Pago=") +
                         texto(p.Valor) + QStringLiteral("  Cliente:") + m_s.Fantasia});
    r.TotalRecebido = p.Valor;

    if (parcial) {
      // A title whose number gives no sale number has no cash row to correct, so this step is
      // skipped for it.
      const QString numeroVenda = RegrasVida::NumeroVenda(t.Documento);
      if (!numeroVenda.isEmpty()) {
        // A cash row of the same day for the sale gives back what this payment
        // took: the row of this title (or of the title it came from, or of the
        // whole sale), never the row of another instalment of the sale.
        TConsulta q(&e.Conexao());
        // A row matches when its documento is the beginning of the title's number, and the longest
        // wins. For title 1234D the rows 1234D and 1234 both match and 1234D is taken; a row 1234E
        // doesn't match at all.
        q.SetSQL(QStringLiteral("select recno from caixa where documento like :venda and dataemissao=:hoje and "
                                "left(:titulo,length(documento))=documento order by length(documento) desc limit 0,1"));
        q.ParamByName(QStringLiteral("venda")) = numeroVenda + QLatin1Char('%');
        q.ParamByName(QStringLiteral("hoje")) = m_s.Hoje;
        q.ParamByName(QStringLiteral("titulo")) = t.Documento;
        q.Open();
        if (!q.Eof())
          executar(e, QStringLiteral("update caixa set valor=valor-:valor where recno=:recno"),
                   {{"valor", p.Valor}, {"recno", q.Fields(0).AsInteger()}});
      }
      // Taken from the corrected value, so fine and interest stay due: a title corrected to 110.00
      // with 60.00 paid leaves 50.00.
      const double diferenca = p.Corrigido - p.Valor;
      r.Recibo.push_back({t.Documento, t.Emissao, t.Vencimento, p.Valor, QStringLiteral("DISTRIBUIDO")});
      // The rest still to receive, an open title as the others: in the
      // account of the title it comes from, nothing received yet.
      QVariantMap diferencaTitulo = novoTitulo(t, historico);
      // Inserting a map replaces the keys that already exist, so conta and real override the nulls
      // from novoTitulo. The number gets a D at its end and is cut to 20 characters.
      diferencaTitulo.insert({{"tipo", QStringLiteral("2")},
                              {"documento", (t.Documento + QLatin1Char('D')).left(20)},
                              {"forma", p.FormaDiferenca},
                              {"conta", t.Conta.isEmpty() ? QVariant() : QVariant(t.Conta)},
                              {"vencimento", dataOuNulo(p.DataDiferenca)},
                              {"valor", RotinasNumero::Arredondar(4, diferenca)},
                              {"real", 0.0}});
      executar(e, kInserirTitulo, diferencaTitulo);
    } else {
      const bool prefixoCartao = forma.Administracao > 0 && m_s.CartaoValorCheio;
      // The first instalment is the title itself, settled above.
      for (int i = 2; i <= parcelas; ++i) {
        // Instalments count from 1 and the vector from 0, so instalment 2 is Parcelas[1].
        // ValoresCartao was given the same parcelas, which must stay so for this index to hold.
        const double valor = cartao.Parcelas[size_t(i - 1)];
        // Follows on from the title itself, which took the payment date plus Dias once. With Dias
        // 30, a payment on 10/03 puts the first on 09/04 and the second on 09/05.
        const QDate quando = p.Pagamento.addDays(qint64(forma.Dias) * i);
        QVariantMap parcela = novoTitulo(t, historico);
        // These rows are born settled: tipo 4, due and paid on the same day, expected and received
        // values equal.
        parcela.insert({{"tipo", QStringLiteral("4")},
                        {"documento", RegrasVida::DocumentoParcela(t.Documento, i, prefixoCartao)},
                        {"forma", p.Forma},
                        {"conta", conta},
                        {"vencimento", quando},
                        {"valor", valor},
                        {"pagamento", quando},
                        {"real", valor}});
        executar(e, kInserirTitulo, parcela);
      }
      // The receipt shows the payment as one line with the full amount, however many instalments
      // were written.
      r.Recibo.push_back({t.Documento, t.Emissao, t.Vencimento, p.Valor, QStringLiteral("NORMAL")});
    }
    return r;
  });
}

// Moves an open title to a new due date without settling it. The value can only rise: a title of
// 100.00 corrected to 107.50 becomes 107.50, while a corrected value of 95.00 leaves it at 100.00.
TResultadoBaixa TBaixasCliente::Prorrogar(const TPagamentoTitulo& p, const QDate& novoVencimento) {
  TResultadoBaixa r;
  const TTituloVida& t = p.Titulo;
  const TFormaPagVida forma = p.DadosForma.value_or(TFormaPagVida{});
  // Fine and interest are charged into the title at the prolongation.
  const double novoValor = std::max(t.Valor, p.Corrigido);
  // The block returns only whether it succeeded. The log is built after it, outside, so repeated
  // runs can't double it.
  const bool prorrogou = RepetirEscrita([&](EscritaRede& e) {
    // With a card administration only the due date, payment form and value change, besides the
    // operator and time. Otherwise the title is also dated today, takes the screen's account and
    // reference, and loses any received value. The condition still compares the old value,
    // t.Valor, although the statement writes a new one.
    const bool feito =
        forma.Administracao > 0
            ? baixarAberto(e,
                           QStringLiteral("update recpag set datavencimento=:vencimento,formapagamento=:forma,"
                                          "valorprevisto=:valor,operador=:operador,datahoraatualizado=:agora"),
                           {{"vencimento", novoVencimento},
                            {"forma", p.Forma},
                            {"valor", novoValor},
                            {"operador", m_s.Operador},
                            {"agora", m_s.Agora}},
                           t)
            : baixarAberto(e,
                           QStringLiteral("update recpag set datavencimento=:vencimento,formapagamento=:forma,"
                                          "numerodocumento=:referencia,clienteconta=:conta,datadocumento=:hoje,"
                                          "valorprevisto=:valor,valorreal=null,anexado=:caixa,operador=:operador,"
                                          "datahoraatualizado=:agora"),
                           {{"vencimento", novoVencimento},
                            {"forma", p.Forma},
                            {"referencia", p.Referencia},
                            {"conta", m_s.ContaTela},
                            {"hoje", m_s.Hoje},
                            {"valor", novoValor},
                            {"caixa", m_s.NumeroCaixa},
                            {"operador", m_s.Operador},
                            {"agora", m_s.Agora}},
                           t);
    // The refusal is stored in r here because the block itself returns a bool; the caller gets it
    // through the early return below.
    if (!feito) r = recusarBaixa(e, t.Recno);
    return feito;
  });
  if (!prorrogou) return r;
  r.Log.push_back({QStringLiteral("Prorrogação"),
                   QStringLiteral("Prorrogado ") + t.Documento + QStringLiteral(" de Vencimento=") +
                       t.Vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" para Vencimento=") +
                       novoVencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Cliente:") +
                       m_s.Fantasia});
  r.Prorrogadas.push_back({t.Documento.left(20), t.Emissao, novoVencimento, novoValor, QStringLiteral("NORMAL")});
  return r;
}

// Replaces titles by the lines typed on the screen. With no marked titles, t is deleted and the
// lines take its place. With marked ones, t serves as the model for the new rows (company, cost
// centres, number) and the marked titles are settled as DISTRIBUIDO. A refusal at any title also
// undoes the lines inserted before it.
TResultadoBaixa TBaixasCliente::Distribuir(const TTituloVida& t, const std::vector<TLinhaDistribuicao>& linhas,
                                           const std::vector<TTituloVida>& marcados, double multa, double juros,
                                           int carencia) {
  const bool multipla = !marcados.empty();
  const auto dia = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
  return RepetirEscrita([&](EscritaRede& e) {
    // Declared inside the block, so every run starts with an empty result, and so do the log text
    // and the line counter.
    TResultadoBaixa r;
    QString log = QStringLiteral("Venc:") + dia(t.Vencimento) + QStringLiteral(" Vl:") + texto(t.Valor) +
                  QStringLiteral(" Doc:") + t.Documento + QStringLiteral(" Forma:") + t.Forma + QStringLiteral("\r\n");
    int n = 0;
    for (const TLinhaDistribuicao& l : linhas) {
      ++n;
      // The counter goes up for paid and open lines alike, so a line's number follows its place in
      // the list.
      const QString doc = RegrasVida::DocumentoDistribuido(t.Documento, n);
      if (l.Paga()) {
        log += QStringLiteral(" Venc:") + dia(l.Vencimento) + QStringLiteral("   Vl:") + texto(l.Valor) +
               QStringLiteral("  Doc:") + doc + QStringLiteral("  Pag:") + dia(l.Pagamento) + QStringLiteral(" Vl  :") +
               texto(l.Recebido) + QStringLiteral(" Forma:") + l.Forma + QStringLiteral("\r\n");
        r.TotalRecebido += l.Recebido;
      } else {
        log += QStringLiteral(" Venc:") + dia(l.Vencimento) + QStringLiteral("   Vl:") + texto(l.Valor) +
               QStringLiteral("  Doc:") + doc + QStringLiteral(" Forma:") + l.Forma + QStringLiteral("\r\n");
      }
      // A line's own type wins, unless it is blank or NORMAL in any case of letters; then the
      // default decides, DISTRIBUIDOR for several titles and NORMAL for one.
      QString lancamento = multipla ? QStringLiteral("DISTRIBUIDOR") : QStringLiteral("NORMAL");
      if (!l.TipoLancamento.trimmed().isEmpty() && l.TipoLancamento.toUpper() != QLatin1String("NORMAL"))
        lancamento = l.TipoLancamento;
      QDate emissao = m_s.ManterDataDocumento ? t.Emissao : m_s.Hoje;
      // An open line worth the whole title is the same debt with another due date, so it keeps the
      // original issue date whatever the setting says. The values are compared in whole cents,
      // where 80.1 and 80.10000001 are both 8010, because doubles may differ in the last digits.
      if (!l.Paga() && std::llround(l.Valor * 100) == std::llround(t.Valor * 100)) emissao = t.Emissao;
      QVariantMap linha = novoTitulo(t, t.Historico);
      // The new keys override those from novoTitulo; anexado goes back to null, so these rows
      // don't carry the cash register's number.
      linha.insert({{"lancamento", lancamento},
                    {"tipo", l.Paga() ? QStringLiteral("4") : QStringLiteral("2")},
                    {"documento", doc},
                    {"emissao", dataOuNulo(emissao)},
                    {"forma", l.Forma},
                    {"conta", l.Conta},
                    {"vencimento", dataOuNulo(l.Vencimento)},
                    {"valor", l.Valor},
                    {"pagamento", dataOuNulo(l.Pagamento)},
                    {"real", l.Recebido - l.TaxaCartao},
                    {"referencia", l.Referencia},
                    {"anexado", QVariant()}});
      executar(e, kInserirTitulo, linha);
      if (l.Paga()) {
        if (m_s.TaxaCartao && l.TaxaCartao > 0)
          LancarTaxaCartao(e, t.Documento, t.Empresa, m_s.Fantasia, l.Forma, l.Vencimento, l.Conta, l.TaxaCartao,
                           l.Recebido, false);
        // The receipt shows the line net of the card fee, whereas TotalRecebido adds up the gross
        // amounts.
        r.Recibo.push_back({doc, m_s.Hoje, l.Vencimento, l.Recebido - l.TaxaCartao, QStringLiteral("DISTRIBUIDOR")});
      } else {
        // One open line is enough to mark the result as prolonged; the open lines are listed apart
        // from the paid ones.
        r.Prorrogou = true;
        r.Prorrogadas.push_back({doc, m_s.Hoje, l.Vencimento, l.Valor, QStringLiteral("DISTRIBUIDOR")});
      }
      lancarRecebimento(e, doc, m_s.Fantasia + QStringLiteral(" (") + doc + QLatin1Char(')'),
                        l.Recebido > 0 ? l.Recebido : l.Valor, l.Forma);
    }
    // The title leaves the ledger only after the lines that replace it were written.
    if (!multipla && !baixarAberto(e, QStringLiteral("delete from recpag"), {}, t)) return recusarBaixa(e, t.Recno);
    r.Log.push_back({QStringLiteral("Distribuir"), log});

    if (multipla) {
      QString baixas;
      for (const TTituloVida& m : marcados) {
        // The title is read again on the write's own connection, so the correction and the log use
        // its present value and due date and not those of the screen. A title that is gone refuses
        // the whole distribution.
        const auto atual = TVidaClienteDados(e.Conexao()).Titulo(m.Recno);
        if (!atual) return recusarBaixa(e, m.Recno);
        // Here the received value is worked out from the due date up to today with the fine,
        // interest and grace days given, not typed by the user.
        const double valor =
            RegrasVida::ValorCorrigido(atual->Valor, atual->Vencimento, m_s.Hoje, multa, juros, carencia);
        r.Recibo.push_back({atual->Documento, atual->Emissao, atual->Vencimento, valor, QStringLiteral("DISTRIBUIDO")});
        if (!baixarAberto(e,
                          QStringLiteral("update recpag set datapagamento=:hoje,valorreal=:valor,tipo='4',tipolancamento="
                                         "'DISTRIBUIDO',operador=:operador,datahoraatualizado=:agora"),
                          {{"hoje", m_s.Hoje}, {"valor", valor}, {"operador", m_s.Operador}, {"agora", m_s.Agora}}, m))
          return recusarBaixa(e, m.Recno);
        baixas += QStringLiteral("Documento:") + atual->Documento + QStringLiteral(" Vencimento:") +
                  dia(atual->Vencimento) + QStringLiteral(" Previsto:") + texto(atual->Valor) +
                  QStringLiteral(" Real:") + texto(valor) + QStringLiteral("\r\n");
      }
      r.Log.push_back({QStringLiteral("Baixa Pagamento"), baixas + QStringLiteral("Cliente:") + m_s.Fantasia});
    }
    return r;
  });
}

// Recalculates the expected value of the given titles up to today, all in one write. The start is
// the original value and not the last projection, so a second run on a title of 100.00 counts from
// 100.00 again and doesn't charge interest on interest.
void TBaixasCliente::Projetar(const std::vector<TTituloVida>& titulos, double multa, double juros) {
  RepetirEscrita([&](EscritaRede& e) {
    for (const TTituloVida& t : titulos) {
      // A title without an original value uses its present one, which the update then stores as
      // valororiginal for later runs.
      const double original = t.ValorOriginal > 0 ? t.ValorOriginal : t.Valor;
      const double valor = RegrasVida::ValorProjetado(original, t.Vencimento, m_s.Hoje, multa, juros);
      executar(e,
               QStringLiteral("update recpag set valorprevisto=:valor,valororiginal=:original,operador=:operador,"
                              "datahoraatualizado=:agora where recno=:recno"),
               {{"valor", valor}, {"original", original}, {"operador", m_s.Operador}, {"agora", m_s.Agora},
                {"recno", t.Recno}});
    }
  });
}

// Changes this one column alone; operator and update time stay as the last real movement left
// them.
void TBaixasCliente::Anexar(qint64 recno, const QString& anexado) {
  RepetirEscrita([&](EscritaRede& e) {
    executar(e, QStringLiteral("update recpag set anexado=:anexado where recno=:recno"),
             {{"anexado", anexado}, {"recno", recno}});
  });
}

// Refills recpagtp for one receipt. The old rows go first, so the table holds just the given
// lines, and an empty list leaves it empty. It runs on the connection passed in and outside
// RepetirEscrita, so a failure here doesn't undo a settlement already written.
void TBaixasCliente::GravarRecibo(TConexao& tmp, const std::vector<TLinhaRecibo>& linhas) {
  tmp.Executar(QStringLiteral("delete from recpagtp"));
  for (const TLinhaRecibo& l : linhas) {
    TConsulta c(&tmp);
    c.SetSQL(QStringLiteral("insert into recpagtp (documento,datadocumento,datavencimento,valorprevisto,"
                            "TipoLancamento) VALUES (:documento,:emissao,:vencimento,:valor,:tipo)"));
    // The number is cut here because some receipt lines, such as those of Quitar, carry the
    // title's number at its full length.
    c.ParamByName(QStringLiteral("documento")) = l.Documento.left(20);
    c.ParamByName(QStringLiteral("emissao")) = dataOuNulo(l.Emissao);
    c.ParamByName(QStringLiteral("vencimento")) = dataOuNulo(l.Vencimento);
    c.ParamByName(QStringLiteral("valor")) = l.Valor;
    c.ParamByName(QStringLiteral("tipo")) = l.TipoLancamento;
    c.ExecSQL();
  }
}
