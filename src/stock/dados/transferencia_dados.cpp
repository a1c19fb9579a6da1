/*
 * Copies a stock document into one or two new documents, working in two phases inside Transferir.
 * The first phase locks the source header, reads its company (O) and number (N), and runs all
 * refusals while nothing has been inserted or updated. The second writes headers, then the link on
 * the source, then each line with its grid rows, balances and serials. Both phases share one open
 * result, linhas, and the lambdas of the second phase read whatever row it stands on, so they work
 * only inside a loop over it. produto and celulaDestino serve both phases, which is why the writes
 * can rely on what the checks found.
 */
#include "stock/dados/transferencia_dados.h"

#include <utility>
#include <vector>

#include "shared/carimbo_fiscal.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

using ValoresTransferencia = std::vector<std::pair<QString, QVariant>>;

// Decodes as UTF-8 so that the accented letters in the message literals survive.
QString transfTexto(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// The routines are kept by reference and must outlive this object, while the context is moved in
// and owned here.
TTransferenciaDados::TTransferenciaDados(TRotinasMovimento& rotinas, TContextoTransferencia contexto)
    : m_rot(rotinas), m_ctx(std::move(contexto)) {}

// Gives the recno of a product code within one company. The same code has a separate estoque row
// per company, so both values are needed. No row gives nullopt, which the checks in Transferir
// test for directly.
std::optional<qint64> TTransferenciaDados::produto(const QString& codigo, const QString& empresa) {
  TConsulta q = AbrirConsulta(m_rot.Conexao(), QStringLiteral("select recno from estoque where codigo=:c and empresa=:e"),
                              {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}});
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("recno")).AsInteger();
}

// Translates a grid cell of one product into the equivalent cell of another by comparing
// description ids, since each product has its own grade rows. A cell with descriptions 3 and 7
// finds a receiving cell with 3 and 7, or one with 3 and no second description; the lowest recno
// wins if several fit.
qint64 TTransferenciaDados::celulaDestino(qint64 idGrade, qint64 produtoDestino) {
  TConexao& c = m_rot.Conexao();
  TConsulta cel = AbrirConsulta(c, QStringLiteral("select id_gradedesc1,id_gradedesc2 from grade where recno=:r"),
                                {{QStringLiteral("r"), idGrade}});
  // Zero covers both an unknown source cell and, below, a receiving product without a match.
  // Callers take a value above zero as found.
  if (cel.IsEmpty()) return 0;
  TConsulta d = AbrirConsulta(c,
                              QStringLiteral("select recno from grade where id_estoque=:p and id_gradedesc1=:d1 and "
                                             "(id_gradedesc2=:d2 or id_gradedesc2 is null) order by recno limit 1"),
                              {{QStringLiteral("p"), produtoDestino},
                               {QStringLiteral("d1"), LerValor(cel, QStringLiteral("id_gradedesc1"))},
                               {QStringLiteral("d2"), LerValor(cel, QStringLiteral("id_gradedesc2"))}});
  return d.IsEmpty() ? 0 : d.FieldByName(QStringLiteral("recno")).AsInteger();
}

TResultadoTransferencia TTransferenciaDados::Transferir(const TPedidoTransferencia& p) {
  TResultadoTransferencia r;
  TConexao& c = m_rot.Conexao();
  // Fills the refusal and returns a copy of r, so a check can refuse and leave in one statement.
  // An empty foco names no field to focus.
  const auto recusa = [&r](const QString& texto, const QString& foco, const QString& tipo = QStringLiteral("ERRO")) {
    r.Recusa = TMensagemConversao{texto, QStringLiteral("Atenção"), tipo, true};
    r.Foco = foco;
    return r;
  };
  // D is the receiving company in both modes: EmpresaEntrada for entry kinds, EmpresaTransfere for
  // a plain transfer. Entries, costs and mapped cells below are all written for D.
  const QString D = p.Entrada ? p.EmpresaEntrada : p.EmpresaTransfere;
  // The source read and held for this write: a second transfer waits and then sees the first.
  TConsulta cab = AbrirConsulta(c, QStringLiteral("select * from venda where recno=:r for update"),
                                {{QStringLiteral("r"), p.Recno}});
  if (cab.IsEmpty()) return recusa(transfTexto(" o documento a transferir não foi encontrado !!!"), QString());
  // Company and number come from the locked row and not from the request, so the later queries on
  // lines and stock match the document as stored.
  const QString O = LerTexto(cab, QStringLiteral("empresa"));
  const QString N = LerTexto(cab, QStringLiteral("numero"));
  const QString placa = LerTexto(cab, QStringLiteral("placa"));

  // Checks, before anything is written.
  const auto existe = [&c](const QString& tabela, const QString& valor) {
    // The table name is joined into the SQL text because a parameter cannot stand for a name. Pass
    // fixed literals only, as both callers do; the value itself is bound.
    return !AbrirConsulta(c, QStringLiteral("select recno from ") + tabela + QStringLiteral(" where fantasia=:f limit 1"),
                          {{QStringLiteral("f"), valor}})
                .IsEmpty();
  };
  // The blank test comes before the lookup so that an empty field gets its own message instead of
  // "não encontrado".
  if (p.ClienteSaida.trimmed().isEmpty())
    return recusa(transfTexto(" cliente destino não pode ficar em branco."), QStringLiteral("EdClienteSaida"));
  if (!existe(QStringLiteral("cliente"), p.ClienteSaida))
    return recusa(transfTexto(" cliente destino não encontrado."), QStringLiteral("EdClienteSaida"));
  // Only entry kinds need a supplier, as it becomes the CLIENTE of the entry header. Only a plain
  // transfer is refused here when the receiving company equals the source's.
  if (p.Entrada) {
    if (p.FornecedorEntrada.trimmed().isEmpty())
      return recusa(transfTexto(" Fornecedor destino não pode ficar em branco."), QStringLiteral("EdFornecedorEntrada"));
    if (!existe(QStringLiteral("fornec"), p.FornecedorEntrada))
      return recusa(transfTexto(" Fornecedor destino não encontrado."), QStringLiteral("EdFornecedorEntrada"));
  } else if (p.EmpresaTransfere == O) {
    return recusa(transfTexto(" a Empresa destino não pode ser igual a Empresa Origem."),
                  QStringLiteral("CbEmpresaTransfere"));
  }
  if (p.Entrada && p.EmpresaEntrada.trimmed().isEmpty())
    return recusa(transfTexto(" a Empresa Entrada não pode ficar Branco."), QStringLiteral("CbEmpresaEntrada"));
  // placa doubles as the link to a document already generated. A filled placa alone does not
  // refuse; it must also match the numero of an existing venda row.
  if (!placa.trimmed().isEmpty() &&
      !AbrirConsulta(c, QStringLiteral("select recno from venda where numero=:n limit 1"), {{QStringLiteral("n"), placa}})
           .IsEmpty())
    return recusa(transfTexto(", esta Saída Interna já gerou uma Entrada Interna = ") + placa + QStringLiteral(" !!!"),
                  QString());

  // Lines of tipo R stay out of the transfer. The "is null" part is needed because in SQL a null
  // compared with <> is not true, so lines without a tipo would otherwise be dropped. This result
  // is walked three times: two checks, then the writes.
  TConsulta linhas = AbrirConsulta(c,
                                   QStringLiteral("select * from vendadet where numero=:n and empresa=:e and "
                                                  "(tipo<>'R' or tipo is null) order by recno"),
                                   {{QStringLiteral("n"), N}, {QStringLiteral("e"), O}});
  // Every product must exist where the goods go (and, for entry kinds,
  // where they leave from).
  QStringList empresasProduto{p.EmpresaTransfere};
  // D is added only when it differs, which spares a second identical lookup per line. In a plain
  // transfer D already is EmpresaTransfere, so D is covered in both modes.
  if (p.Entrada && D != p.EmpresaTransfere) empresasProduto << D;
  for (linhas.First(); !linhas.Eof(); linhas.Next())
    for (const QString& e : empresasProduto)
      if (!produto(LerTexto(linhas, QStringLiteral("codigo")), e)) {
        // Built by hand rather than through recusa because the title, the type and the last flag
        // differ from the other refusals.
        r.Recusa = TMensagemConversao{QStringLiteral("O Produto de Código=") + LerTexto(linhas, QStringLiteral("codigo")) +
                                          QStringLiteral(" não existe para a Empresa ") + e,
                                      QStringLiteral("Atenção !!!"), QStringLiteral("OK"), false};
        r.Foco = QStringLiteral("EdClienteSaida");
        return r;
      }
  // Every grid cell must have its counterpart in the receiving product.
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    const QString codigo = LerTexto(linhas, QStringLiteral("codigo"));
    // The loop above has already refused any code missing in D, so the zero fallback only
    // satisfies the type.
    const qint64 destino = produto(codigo, D).value_or(0);
    TConsulta g = AbrirConsulta(c, QStringLiteral("select id_grade from grademovimento where id_vendadet=:r"),
                                {{QStringLiteral("r"), LerValor(linhas, QStringLiteral("recno"))}});
    for (g.First(); !g.Eof(); g.Next()) {
      const qint64 idGrade = g.FieldByName(QStringLiteral("id_grade")).AsInteger();
      // Cells with a counterpart pass. The first one without stops the whole transfer, so no grid
      // row is later written with cell 0.
      if (celulaDestino(idGrade, destino) > 0) continue;
      // Looks up the two description texts of the unmatched cell, purely to let the message name
      // it for the user.
      TConsulta d = AbrirConsulta(
          c,
          QStringLiteral("select (select gradedesc1 from gradedesc1 where recno=g.id_gradedesc1) d1,"
                         "(select gradedesc2 from gradedesc2 where recno=g.id_gradedesc2) d2 from grade g where g.recno=:r"),
          {{QStringLiteral("r"), idGrade}});
      // A company that has not named its grid columns still gets a readable label in the message.
      const QString t1 = m_ctx.TituloGrade1.trimmed().isEmpty() ? transfTexto("Descrição 1 - configure") : m_ctx.TituloGrade1;
      const QString t2 = m_ctx.TituloGrade2.trimmed().isEmpty() ? transfTexto("Descrição 2 - configure") : m_ctx.TituloGrade2;
      r.Recusa = TMensagemConversao{
          QStringLiteral(", não foi encontrado a grade referente a  empresa destino [") + D + QStringLiteral("] produto [") +
              codigo + QStringLiteral("] ") + t1 + QStringLiteral(" [") + LerTexto(d, QStringLiteral("d1")) +
              QStringLiteral("] ") + t2 + QStringLiteral(" [") + LerTexto(d, QStringLiteral("d2")) +
              transfTexto("] não será possível continuar com a transferência até ser resolvido esse problema !!!!"),
          QStringLiteral("Atenção"), QStringLiteral("OK"), true};
      // This is the one refusal that also closes the dialog; the others leave Fechar false so the
      // user can correct a field.
      r.Fechar = true;
      return r;
    }
  }

  // The headers.
  const QString observacao =
      QStringLiteral("Transferido de [") + O + QLatin1Char(' ') + N + QStringLiteral("] em ") + m_ctx.DataHora;
  // Writes one venda header from the source's values. Number, tipo, company and client change per
  // document, NATUREZA comes from the request's Cfop, and the observation names the source, for
  // example "Transferido de [01 123] em" followed by DataHora.
  const auto cabecalho = [&](const QString& numero, const QString& tipo, const QString& empresa,
                             const QString& cliente, bool comNf) {
    ValoresTransferencia v{{QStringLiteral("DATA"), LerValor(cab, QStringLiteral("data"))},
                           {QStringLiteral("TIPO"), tipo},
                           {QStringLiteral("NUMERO"), numero},
                           {QStringLiteral("EMPRESA"), empresa},
                           {QStringLiteral("operador"), m_ctx.Usuario},
                           {QStringLiteral("CLIENTE"), cliente},
                           {QStringLiteral("VENDEDOR"), LerValor(cab, QStringLiteral("vendedor"))},
                           {QStringLiteral("PLACA"), LerValor(cab, QStringLiteral("placa"))},
                           {QStringLiteral("TOTAL"), LerNumero(cab, QStringLiteral("total"))},
                           {QStringLiteral("DESCONTOTOTAL"), LerNumero(cab, QStringLiteral("descontototal"))},
                           {QStringLiteral("ACRESCIMOTOTAL"), LerNumero(cab, QStringLiteral("acrescimototal"))},
                           {QStringLiteral("NATUREZA"), p.Cfop},
                           {QStringLiteral("OBSERVACAO"), observacao},
                           {QStringLiteral("maquina"), m_ctx.Maquina}};
    // The source's NF is carried over only by the plain transfer, where the entry is the sole new
    // document.
    if (comNf) v.emplace_back(QStringLiteral("NF"), LerValor(cab, QStringLiteral("nf")));
    m_rot.Inserir(QStringLiteral("venda"), v);
  };
  if (p.Entrada) {
    // The exit is numbered and written before the entry, and each number is kept in r because
    // lines, grid rows, serials and the final message all use it.
    r.Saida = m_ctx.ProximoNumero(p.EmpresaTransfere, QStringLiteral("SI"), QStringLiteral("Venda"));
    cabecalho(r.Saida, QStringLiteral("5"), p.EmpresaTransfere, p.ClienteSaida, false);
    r.Entrada = m_ctx.ProximoNumero(D, QStringLiteral("EI"), QStringLiteral("Venda"));
    cabecalho(r.Entrada, QStringLiteral("4"), D, p.FornecedorEntrada, false);
  } else {
    r.Entrada = m_ctx.ProximoNumero(D, QStringLiteral("EI"), QStringLiteral("Venda"));
    cabecalho(r.Entrada, QStringLiteral("4"), D, p.ClienteSaida, true);
  }
  // The source points at the first new document.
  const QString primeiro = p.Entrada ? r.Saida : r.Entrada;
  // Taken from the row read at the start, so the new note is appended below the existing text on
  // its own line and does not replace it.
  const QString antiga = LerTexto(cab, QStringLiteral("observacao"));
  const QString nota = QStringLiteral("Transferido Para [") + D + QLatin1Char(' ') + primeiro + QStringLiteral("] em ") +
                       m_ctx.DataHora;
  // Setting placa is what makes the earlier check work. If the first new document got number 57,
  // placa becomes 57, and a second transfer of the same source finds 57 in venda and is refused.
  m_rot.Executar(QStringLiteral("update venda set placa=:p,observacao=:o where recno=:r"),
                 {{QStringLiteral("p"), primeiro},
                  {QStringLiteral("o"), antiga.isEmpty() ? nota : antiga + QStringLiteral("\r\n") + nota},
                  {QStringLiteral("r"), p.Recno}});

  // The lines.
  const auto inserirLinha = [&](const QString& numero, const QString& empresa, const QString& tipo, bool comIcms) {
    ValoresTransferencia v{{QStringLiteral("numero"), numero},
                           {QStringLiteral("data"), LerValor(linhas, QStringLiteral("data"))},
                           {QStringLiteral("Total"), LerNumero(linhas, QStringLiteral("total"))},
                           {QStringLiteral("qtde"), LerNumero(linhas, QStringLiteral("qtde"))},
                           {QStringLiteral("codigo"), LerTexto(linhas, QStringLiteral("codigo"))},
                           {QStringLiteral("empresa"), empresa},
                           {QStringLiteral("tipo"), tipo},
                           {QStringLiteral("maquina"), m_ctx.Maquina}};
    // These columns are copied under the same name, with whatever value the source line holds. A
    // column that must follow the goods unchanged belongs in this list.
    QStringList copiados{QStringLiteral("descricao"), QStringLiteral("codigofornecedor"), QStringLiteral("unidade")};
    // ICMS rate and tax situation go along only in a plain transfer; both internal documents of an
    // entry kind are written without them.
    if (comIcms) copiados << QStringLiteral("icms") << QStringLiteral("sittrib");
    copiados << QStringLiteral("precovenda") << QStringLiteral("icmssubstituicao") << QStringLiteral("mva")
             << QStringLiteral("lucropresumido") << QStringLiteral("desconto") << QStringLiteral("vldesconto")
             << QStringLiteral("acrescimo") << QStringLiteral("vlacrescimo") << QStringLiteral("detalhada");
    for (const QString& f : copiados) v.emplace_back(f, LerValor(linhas, f));
    // The returned key of the new line becomes id_vendadet of its grid rows, so a line must be
    // inserted before grades runs for it.
    return m_rot.Inserir(QStringLiteral("vendadet"), v);
  };
  // Copies the grid rows of the current source line to linhaNova. Without produtoDestino the cells
  // are kept as they are, which suits the exit in the source's own company; with it each cell is
  // translated to the receiving product.
  const auto grades = [&](qint64 linhaNova, const QString& empresa, const QString& numero, const QString& tipo,
                          std::optional<qint64> produtoDestino) {
    TConsulta g = AbrirConsulta(c, QStringLiteral("select id_grade,qtde,codigo from grademovimento where id_vendadet=:r"),
                                {{QStringLiteral("r"), LerValor(linhas, QStringLiteral("recno"))}});
    for (g.First(); !g.Eof(); g.Next()) {
      // The second check loop ran the same lookup for each of these cells, so a mapped cell is
      // above zero here.
      const qint64 celula = produtoDestino ? celulaDestino(g.FieldByName(QStringLiteral("id_grade")).AsInteger(), *produtoDestino)
                                           : g.FieldByName(QStringLiteral("id_grade")).AsInteger();
      m_rot.Inserir(QStringLiteral("grademovimento"), {{QStringLiteral("empresa"), empresa},
                                                       {QStringLiteral("numero"), numero},
                                                       {QStringLiteral("maquina"), m_ctx.Maquina},
                                                       {QStringLiteral("codigo"), LerValor(g, QStringLiteral("codigo"))},
                                                       {QStringLiteral("id_vendadet"), linhaNova},
                                                       {QStringLiteral("id_grade"), celula},
                                                       {QStringLiteral("tipo"), tipo},
                                                       {QStringLiteral("qtde"), LerNumero(g, QStringLiteral("qtde"))}});
    }
  };
  // The receiving product takes the goods and the source's costs.
  const auto entrada = [&](const QString& codigo, double qtde) {
    TConsulta o = AbrirConsulta(c, QStringLiteral("select precocusto,customedio from estoque where codigo=:c and empresa=:e"),
                                {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), O}});
    const double P = LerNumero(o, QStringLiteral("precocusto"));
    const double M = LerNumero(o, QStringLiteral("customedio"));
    TConsulta d = AbrirConsulta(c, QStringLiteral("select recno,customedio from estoque where codigo=:c and empresa=:e"),
                                {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), D}});
    // The key handed over with the update names the same row as its where clause, so the two must
    // be changed together.
    if (!d.IsEmpty())
      m_rot.Executar(QStringLiteral("update estoque set saldo=saldo+:q,validade=:h,precocusto=:p,customedio=:m where recno=:r"),
                     {{QStringLiteral("q"), qtde},
                      {QStringLiteral("h"), m_ctx.Hoje},
                      {QStringLiteral("p"), P},
                      {QStringLiteral("m"), M > 0 ? M : (P + LerNumero(d, QStringLiteral("customedio"))) / 2},
                      {QStringLiteral("r"), LerValor(d, QStringLiteral("recno"))}},
                     TCarimboFiscal::Chave(QStringLiteral("estoque"),
                                           {{QStringLiteral("recno"), LerValor(d, QStringLiteral("recno"))}}));
    // The callback is optional, and calling an empty std::function would throw. The cost goes as
    // SQL number text, since the callback takes a string.
    if (m_ctx.CustoKit) m_ctx.CustoKit(D, codigo, RotinasNumero::NumeroSql(P));
  };
  // Last walk over linhas, now writing. Each turn completes one line in all its documents before
  // moving on.
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    const QString codigo = LerTexto(linhas, QStringLiteral("codigo"));
    const double qtde = LerNumero(linhas, QStringLiteral("qtde"));
    // Entry kinds write a pair per line: an exit that lowers the balance in O, then an entry that
    // raises it in D. With a quantity of 5, O loses 5 and D gains 5.
    if (p.Entrada) {
      const qint64 saida = inserirLinha(r.Saida, O, QStringLiteral("5"), false);
      m_rot.Executar(QStringLiteral("update estoque set saldo=saldo-:q,validade=:h where codigo=:c and empresa=:e"),
                     {{QStringLiteral("q"), qtde}, {QStringLiteral("h"), m_ctx.Hoje}, {QStringLiteral("c"), codigo},
                      {QStringLiteral("e"), O}},
                     TCarimboFiscal::Chave(QStringLiteral("estoque"),
                                           {{QStringLiteral("codigo"), codigo}, {QStringLiteral("empresa"), O}}));
      // nullopt keeps the original cells, because the exit concerns the same product the source
      // line refers to.
      grades(saida, O, r.Saida, QStringLiteral("5"), std::nullopt);
      const qint64 linhaEntrada = inserirLinha(r.Entrada, D, QStringLiteral("4"), false);
      entrada(codigo, qtde);
      grades(linhaEntrada, D, r.Entrada, QStringLiteral("4"), produto(codigo, D).value_or(0));
      continue;
    }
    // A plain transfer writes the entry alone and changes no balance of O here.
    const qint64 linhaEntrada = inserirLinha(r.Entrada, D, QStringLiteral("4"), true);
    grades(linhaEntrada, D, r.Entrada, QStringLiteral("4"), produto(codigo, D).value_or(0));
    // Serials sold go with the goods.
    const auto serial = [&](const QString& codigoBarra) {
      for (const char* t : {"seriecp", "serie"})
        m_rot.Inserir(QString::fromLatin1(t), {{QStringLiteral("empresa"), D},
                                               {QStringLiteral("codigobarra"), codigoBarra},
                                               {QStringLiteral("codigo"), codigo},
                                               {QStringLiteral("numero"), r.Entrada}});
    };
    // Serials are found through the source line's own company and number, not the new ones,
    // because serievn refers to the source document.
    TConsulta s = AbrirConsulta(c, QStringLiteral("select codigobarra from serievn where empresa=:e and numero=:n and codigo=:c"),
                                {{QStringLiteral("e"), LerValor(linhas, QStringLiteral("empresa"))},
                                 {QStringLiteral("n"), LerValor(linhas, QStringLiteral("numero"))},
                                 {QStringLiteral("c"), codigo}});
    for (s.First(); !s.Eof(); s.Next()) serial(LerTexto(s, QStringLiteral("codigobarra")));
    const QString fornecedor = LerTexto(linhas, QStringLiteral("codigofornecedor"));
    // The line's codigofornecedor may itself hold a serial. It is treated as one only when seriecp
    // of the source company knows it; otherwise it is an ordinary code and nothing is registered.
    if (!fornecedor.trimmed().isEmpty() &&
        !AbrirConsulta(c, QStringLiteral("select recno from seriecp where codigobarra=:b and empresa=:e limit 1"),
                       {{QStringLiteral("b"), fornecedor}, {QStringLiteral("e"), O}})
             .IsEmpty())
      serial(fornecedor);
    entrada(codigo, qtde);
  }
  // Reached only after all lines are written. Entry kinds report the exit number, the same one the
  // source now points at, and a plain transfer reports the entry number.
  r.Sucesso = p.Entrada ? transfTexto("Transferência Efetivada com Sucesso Saída Interna Gerada com Número (") + r.Saida +
                              QLatin1Char(')')
                        : transfTexto("Transferência Efetivada com Sucesso entrada interna gerada com número (") +
                              r.Entrada + QLatin1Char(')');
  return r;
}
