/*
 * Settles recpag titles in bulk by a filter or through one cheque, posts the titles that come from
 * a payment difference, links titles to a service order, and fills the tables boleto and recpagtp.
 * Changes to recpag run inside RepetirEscrita, one transaction per call, and what a call collects
 * is reset or reassigned within it. The boleto and recpagtp rows go through m_tmp, outside those
 * transactions, and each fill first empties its table. Rules such as the selection, the columns to
 * set and the payer's text come from RegrasBaixa; the code here binds and runs them.
 */
#include "finance/dados/baixas_dados.h"

#include <algorithm>

#include <QHash>
#include <QSet>

#include "finance/dados/titulos_dados.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace {

// Binds each entry to the placeholder named by its key, so the map's keys must match the names in
// the statement.
void ligarValoresBaixa(TConsulta& q, const QVariantMap& valores) {
  for (auto v = valores.cbegin(); v != valores.cend(); ++v) q.ParamByName(v.key()) = v.value();
}

// The open-title test repeated in every update of a run: a title settled
// meanwhile is not touched again.
// An empty date goes as null.
QVariant dataBaixa(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Titles a settling statement names (a record number is at most eleven
// characters: a statement stays well under the server's packet limit).
constexpr size_t kTitulosPorBaixa = 20000;

// An open title has a real value that is null, zero or negative, and still has the open type bound
// as :s_tipo. The leading " and" is four characters long, which BaixarPorFiltro cuts off when the
// test comes first after "where".
const QString kAindaAbertoBaixa = QStringLiteral(" and (recpag.valorreal<=0 or recpag.valorreal is null) and recpag.tipo=:s_tipo");

}  // namespace

// Selects the record numbers first and then settles by number. A type without a settling pair
// returns an empty result with nothing written.
TBaixasDados::TResultadoMultipla TBaixasDados::BaixarPorFiltro(const RegrasBaixa::TFiltroBaixa& filtro,
                                                               const RegrasBaixa::TCompletarBaixa& completar,
                                                               const QString& usuario, const QDateTime& agora) {
  TResultadoMultipla r;
  // The pair holds the type a title must have now and the type it gets when settled.
  const auto tipos = RegrasBaixa::TiposBaixa(filtro.Tipo);
  if (!tipos) return r;
  const RegrasBaixa::TSqlBaixa selecao = RegrasBaixa::SelecaoBaixa(filtro);
  const RegrasBaixa::TSqlBaixa set = RegrasBaixa::CompletarBaixa(completar, tipos->second, usuario, agora);
  RepetirEscrita([&](EscritaRede& escrita) {
    // Reset inside the write, so that running it again doesn't add to the count of an earlier
    // attempt.
    r.Baixados = 0;
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("select recpag.recno from recpag ") + selecao.Juncao + QStringLiteral(" where ") +
             selecao.Condicao);
    ligarValoresBaixa(q, selecao.Valores);
    q.Open();
    std::vector<qint64> recnos;
    recnos.reserve(size_t(q.RecordCount()));
    for (; !q.Eof(); q.Next()) recnos.push_back(q.Fields(0).AsInteger());
    q.Close();
    // The titles settled by their record numbers, many to a statement (so
    // that only they are locked, not every title the selection scanned),
    // each still open when the statement reaches it; its values rendered
    // once.
    TConsulta u;
    // mid(4) turns " and (recpag.valorreal..." into " (recpag.valorreal...", which fits after "
    // where". The parenthesis opened at the end is closed when each batch is run.
    u.SetSQL(QStringLiteral("update recpag ") + set.Condicao + QStringLiteral(" where") + kAindaAbertoBaixa.mid(4) +
             QStringLiteral(" and recpag.recno in ("));
    ligarValoresBaixa(u, set.Valores);
    u.ParamByName(QStringLiteral("s_tipo")) = tipos->first;
    // The text with its values already in place; every batch starts from it and only adds numbers,
    // so nothing is bound again.
    const QString prefixo = u.TextoFinal();
    // With 45,000 titles there are three statements, of 20,000, 20,000 and 5,000 numbers. With
    // none selected the loop doesn't run, which also avoids an empty "in ()".
    for (size_t inicio = 0; inicio < recnos.size(); inicio += kTitulosPorBaixa) {
      QString sql = prefixo;
      const size_t fim = std::min(recnos.size(), inicio + kTitulosPorBaixa);
      for (size_t i = inicio; i < fim; ++i) {
        if (i > inicio) sql += QLatin1Char(',');
        sql += QString::number(recnos[i]);
      }
      // Counts the rows changed, not the rows selected: a title settled by someone else in between
      // fails the open test and is left out.
      r.Baixados += int(escrita.Executar(sql + QLatin1Char(')')));
    }
  });
  // This query is never executed; it only renders the selection and the new values as one readable
  // update for the log text, followed by the count. Both maps are bound to the same query, so
  // their placeholder names must not overlap, or the second would replace the first.
  TConsulta texto;
  texto.SetSQL(QStringLiteral("update recpag ") + selecao.Juncao + QLatin1Char(' ') + set.Condicao +
               QStringLiteral(" where ") + selecao.Condicao);
  ligarValoresBaixa(texto, selecao.Valores);
  ligarValoresBaixa(texto, set.Valores);
  r.Registro = texto.TextoFinal() + QStringLiteral(" ( Qtde=") + QString::number(r.Baixados) + QStringLiteral(" )");
  return r;
}

// Commission is tested before receivable, and whatever is neither counts as a payable and becomes
// Pago.
QString TBaixasDados::TipoPagamentoCheque(const QString& tipoTela) {
  if (RegrasTitulo::TipoComissao(tipoTela)) return TipoTitulo::ComissaoPaga;
  if (RegrasTitulo::TipoReceber(tipoTela)) return TipoTitulo::Recebido;
  return TipoTitulo::Pago;
}

// Writes one title for the cheque itself and ties the marked titles to it. The result holds the
// record number of the cheque's title first, then those of the marked titles still found, in the
// order they were marked.
std::vector<qint64> TBaixasDados::BaixarComCheque(const TPedidoCheque& p) {
  const QString tipo = TipoPagamentoCheque(p.TipoTela);
  const QString conciliado = p.Conciliado ? kConciliadoSim : kConciliadoNao;
  TTitulo pagamento;
  pagamento.Empresa = p.Empresa;
  pagamento.Cliente = p.Favorecido;
  pagamento.DataPagamento = pagamento.DataVencimento = p.Pagamento;
  pagamento.DataDocumento = p.Hoje;
  pagamento.Documento = p.Documento;
  // The cheque's title is born settled: forecast and real value are both the total. It is the
  // distributor, and the marked titles become DISTRIBUIDO below.
  pagamento.ValorPrevisto = pagamento.ValorReal = p.Total;
  pagamento.Conciliado = conciliado;
  pagamento.Tipo = tipo;
  pagamento.CustoSecundario = p.Secundario;
  pagamento.CustoPrincipal = p.Principal;
  pagamento.FormaPagamento = p.Forma;
  pagamento.NumeroDocumento = p.NumeroCheque;
  pagamento.ClienteConta = p.Conta;
  pagamento.TipoLancamento = TipoLancamento::Distribuidor;
  pagamento.Operador = p.Usuario;
  pagamento.DataHoraAtualizado = p.Agora;
  pagamento.Historico = QStringLiteral("Ref: ") + p.Documentos.trimmed();

  std::vector<qint64> escritos;
  return RepetirEscrita([&](EscritaRede& escrita) {
    // Emptied at the start, so a repeated write doesn't return numbers from an attempt that was
    // undone.
    escritos.clear();
    TTitulosDados titulos(escrita.Conexao());
    escrita.Executar(titulos.SqlInserir(pagamento));
    // Read right after the insert, before another statement can change the last id.
    escritos.push_back(qint64(escrita.UltimoId()));
    TConsulta ler(&escrita.Conexao());
    // The row is locked until the commit, so the amount read here is still the stored one when the
    // update below runs.
    ler.SetSQL(QStringLiteral("select valorprevisto,valorreal from recpag where recno=:r for update"));
    TConsulta u(&escrita.Conexao());
    const QString comum = QStringLiteral(
        "update recpag set clienteconta=:conta,TipoLancamento='DISTRIBUIDO',NumeroDocumento=:ref,operador=:operador,"
        "DataHoraAtualizado=:quando,tipo=:tipo,conciliado=:conciliado");
    for (qint64 recno : p.Marcas) {
      ler.ParamByName(QStringLiteral("r")) = recno;
      ler.Open();
      if (ler.Eof()) continue;  // deleted meanwhile: nothing to settle
      const double previsto = ler.Fields(0).AsFloat();
      // A title that already has a real value keeps its payment date and amount and is only tied
      // to the cheque. Forecast 200.00 with real 0 gets the cheque's date and a real value of
      // 200.00; forecast 200.00 with real 150.00 stays at 150.00.
      const bool pago = ler.Fields(1).AsFloat() != 0;
      ler.Close();
      // The statement is rebuilt for each title because two of its placeholders exist only for
      // unpaid ones; they are bound under the same condition further down.
      u.SetSQL(comum + (pago ? QString() : QStringLiteral(",datapagamento=:pagamento,valorreal=:previsto")) +
               QStringLiteral(" where recno=:r"));
      u.ParamByName(QStringLiteral("conta")) = p.Conta;
      // The reference repeats the document of the cheque's title, which is how a marked title
      // leads back to it: document DC100 gives "Ref.DC100".
      u.ParamByName(QStringLiteral("ref")) = QStringLiteral("Ref.") + p.Documento;
      u.ParamByName(QStringLiteral("operador")) = p.Usuario;
      u.ParamByName(QStringLiteral("quando")) = p.Agora;
      u.ParamByName(QStringLiteral("tipo")) = tipo;
      u.ParamByName(QStringLiteral("conciliado")) = conciliado;
      if (!pago) {
        u.ParamByName(QStringLiteral("pagamento")) = p.Pagamento;
        u.ParamByName(QStringLiteral("previsto")) = previsto;
      }
      u.ParamByName(QStringLiteral("r")) = recno;
      escrita.Executar(u);
      escritos.push_back(recno);
    }
    return escritos;
  });
}

// Three cases: a title to store is inserted or updated; without one, a positive record number has
// its stored row marked; with neither, only the new titles are written. Returns the record number
// of the title concerned, which is new only after an insert.
qint64 TBaixasDados::LancarDiferenca(const TTitulo* gravar, bool inclusao, qint64 recno,
                                     const RegrasBaixa::TLancamentoDiferenca& l, const QString& usuario,
                                     const QDateTime& agora) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TTitulosDados titulos(escrita.Conexao());
    if (gravar) {
      escrita.Executar(inclusao ? titulos.SqlInserir(*gravar) : titulos.SqlAtualizar(*gravar));
      // Taken before the new titles below are inserted, as each of those would replace the last
      // id.
      if (inclusao) recno = qint64(escrita.UltimoId());
    } else if (recno > 0) {
      TConsulta u(&escrita.Conexao());
      // concat gives null when one part is null, hence the coalesce: null becomes 'D' and 'A'
      // becomes 'AD'.
      u.SetSQL(QStringLiteral("update recpag set anexado=concat(coalesce(anexado,''),'D') where recno=:r"));
      u.ParamByName(QStringLiteral("r")) = recno;
      escrita.Executar(u);
      // Read only in this branch. When a whole title is passed for storing, its tipolancamento is
      // written as the caller set it.
      if (l.TituloDistribuidor) {
        u.SetSQL(QStringLiteral("update recpag set tipolancamento='DISTRIBUIDOR',operador=:operador,"
                                "datahoraatualizado=:quando where recno=:r"));
        u.ParamByName(QStringLiteral("operador")) = usuario;
        u.ParamByName(QStringLiteral("quando")) = agora;
        u.ParamByName(QStringLiteral("r")) = recno;
        escrita.Executar(u);
      }
    }
    // In the same transaction as the title above, so the difference is never posted without it,
    // nor the title changed without its difference.
    for (const TTitulo& n : l.Novas) escrita.Executar(titulos.SqlInserir(n));
    return recno;
  });
}

// Replaces the content of boleto with one row per title of the list and returns the size of the
// list. An empty list still empties the table.
int TBaixasDados::GravarBoletos(const std::vector<TTitulo>& lista, const std::function<void(int)>& progresso) {
  // Every customer of the list read once, in one query.
  QSet<QString> nomes;
  // The set drops repeated names. With no names the query is skipped, since "in ()" isn't valid
  // SQL.
  for (const TTitulo& t : lista) nomes.insert(t.Cliente);
  QHash<QString, RegrasBaixa::TSacado> sacados;
  if (!nomes.isEmpty()) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select fantasia,cgc,nome,cpf,enderecocob,bairrocob,cidadecob,ufcob,cepcob,endereco,"
                            "numero,bairro,cidade,uf,cep from cliente where fantasia in (") +
             TextosSql(QStringList(nomes.cbegin(), nomes.cend())) + QLatin1Char(')'));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const auto c = [&q](int i) { return q.Fields(i).AsString(); };
      RegrasBaixa::TSacado s{c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7),
                             c(8), c(9), c(10), c(11), c(12), c(13), c(14)};
      // The first row of a name, as a lookup by name would read it.
      if (!sacados.contains(s.Fantasia.toUpper())) sacados.insert(s.Fantasia.toUpper(), s);
    }
  }
  TConsulta w(&m_tmp);
  w.SetSQL(QStringLiteral("delete from boleto"));
  w.ExecSQL();
  const QString cabeca = QStringLiteral("insert into boleto (DATADOCUMENTO,numerodocumento,DATAVENCIMENTO,nf,"
                                        "VALORPREVISTO,DOCUMENTO,cliente,clienteconta,COMPLEMENTO) values ");
  QStringList linhas;
  // Writes the rows gathered so far and empties the list. Doing nothing without rows matters for
  // the last call, which may come just after a full batch was written.
  const auto gravarLote = [&] {
    if (linhas.isEmpty()) return;
    w.SetSQL(cabeca + linhas.join(QLatin1Char(',')));
    w.ExecSQL();
    linhas.clear();
  };
  qsizetype tamanho = 0;
  for (const TTitulo& t : lista) {
    // Looked up in capitals, as the names were stored, so a difference in case doesn't lose the
    // customer. One not found gives an empty payer, and the row is written all the same.
    const RegrasBaixa::TSacado s = sacados.value(t.Cliente.toUpper());
    const QVariantList v{dataBaixa(t.DataDocumento), t.NumeroDocumento, dataBaixa(t.DataVencimento), t.Nf,
                         t.ValorPrevisto, t.Documento, t.Cliente, t.ClienteConta,
                         RegrasBaixa::ComplementoBoleto(s)};
    QStringList l;
    for (const QVariant& x : v) l << LiteralSql(x);
    linhas << QLatin1Char('(') + l.join(QLatin1Char(',')) + QLatin1Char(')');
    // Rows to a statement up to half a megabyte, well under the server's
    // packet limit.
    tamanho += linhas.back().size() + 1;
    // Tested after the row was added, so a statement may pass the limit by part of its last row.
    // The size counts characters, with one more per row for the comma.
    if (tamanho >= 512 * 1024) {
      gravarLote();
      tamanho = 0;
    }
    // The position is worked out from the element's address in the vector, which needs t to be a
    // reference: the third title reports 3.
    if (progresso) progresso(int(&t - lista.data()) + 1);
  }
  gravarLote();
  return int(lista.size());
}

// Replaces the content of recpagtp with the given titles. The insert is set once and bound anew
// for each row, so every placeholder must be assigned on every pass, or it would keep the previous
// title's value.
void TBaixasDados::GravarCopiaCheque(const std::vector<TTitulo>& lista) {
  TConsulta w(&m_tmp);
  w.SetSQL(QStringLiteral("delete from recpagtp"));
  w.ExecSQL();
  w.SetSQL(QStringLiteral("insert into recpagtp (VALORPREVISTO,historico,CLIENTE,DOCUMENTO,CUSTOPRINCIPAL,"
                          "CUSTOSECUNDARIO,NF,NUMERODOCUMENTO,clienteconta) values (:v,:h,:c,:d,:p,:s,:nf,:n,:conta)"));
  for (const TTitulo& t : lista) {
    // The column is VALORPREVISTO, but it receives the amount the rules say the cheque paid for
    // this title, not its plain forecast value.
    w.ParamByName(QStringLiteral("v")) = RegrasBaixa::ValorPagoPeloCheque(t);
    w.ParamByName(QStringLiteral("h")) = t.Historico;
    w.ParamByName(QStringLiteral("c")) = t.Cliente;
    w.ParamByName(QStringLiteral("d")) = t.Documento;
    w.ParamByName(QStringLiteral("p")) = t.CustoPrincipal;
    w.ParamByName(QStringLiteral("s")) = t.CustoSecundario;
    w.ParamByName(QStringLiteral("nf")) = t.Nf;
    w.ParamByName(QStringLiteral("n")) = t.NumeroDocumento;
    w.ParamByName(QStringLiteral("conta")) = t.ClienteConta;
    w.ExecSQL();
  }
}

// Writes the number to every title that has this document and customer, replacing any earlier
// auxiliary document. Finding no such title isn't treated as an error.
void TBaixasDados::VincularOrdemServico(const QString& documento, const QString& cliente, const QString& numero) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta u(&escrita.Conexao());
    u.SetSQL(QStringLiteral("update recpag set documentoauxiliar=:n where documento=:d and cliente=:c"));
    u.ParamByName(QStringLiteral("n")) = numero;
    u.ParamByName(QStringLiteral("d")) = documento;
    u.ParamByName(QStringLiteral("c")) = cliente;
    escrita.Executar(u);
  });
}
