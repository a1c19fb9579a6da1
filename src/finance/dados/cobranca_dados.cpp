/*
 * Runs the SQL behind debt collection, turning rows of the network database into plain structs and
 * writing changes back. Reads open a TConsulta on m_rede; writes to that database run inside
 * RepetirEscrita, on the connection it hands to the lambda, so that the statements of one
 * operation stand or fall together. Only the instalment plan goes to the scratch database m_tmp,
 * under its own transaction. Where several statements must agree on the same rows, they share one
 * condition text and their row counts are compared before the write is accepted. No results are
 * kept between calls, so the methods need no particular order.
 */
#include "finance/dados/cobranca_dados.h"

#include "finance/dados/titulos_dados.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace {

// A column the result does not have gives an empty text instead of an error, which lets the
// "select *" readers below work on a table that lacks one of the optional columns.
QString textoCobranca(const TConsulta& c, const char* campo) {
  const std::optional<TCampo> f = c.FindField(QString::fromLatin1(campo));
  return f ? f->AsString() : QString();
}
// An invalid date becomes an empty QVariant, so that the column is written as null and not as some
// made-up day.
QVariant dataOuNuloCob(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant dataHoraOuNuloCob(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Joins record numbers for an "in (...)" list: 5 and 9 give "5,9". An empty vector gives an empty
// text, which would make "in ()" invalid SQL, so the caller must rule that out first.
QString listaRecnosCob(const std::vector<qint64>& recnos) {
  QStringList r;
  for (qint64 n : recnos) r << QString::number(n);
  return r.join(QLatin1Char(','));
}

// The open receivable a contact's document still names.
const char* const kAbertoCobranca =
    " left join recpag on recpag.documento=ocorreu.documento and recpag.tipo='2' where recpag.recno is null"
    " and ocorreu.recno<=";

}  // namespace

// Works by anti-join: the left join keeps a contact only when no recpag row of tipo '2' has its
// document. Such a contact appears exactly once in the join, so the rows copied and the rows
// deleted can be compared one to one.
int TCobrancaDados::Translacao() {
  // The highest record number is fixed before the write and limits both statements. With 120 as
  // the limit, a contact added as 121 during the move is neither copied nor deleted, and waits for
  // the next run.
  TConsulta limite(&m_rede);
  limite.SetSQL(QStringLiteral("select max(recno) from ocorreu"));
  limite.Open();
  // On an empty table max() still returns one row, holding null, so the null test is the one that
  // catches it.
  if (limite.Eof() || limite.Fields(0).IsNull()) return 0;
  const QString ate = QString::number(limite.Fields(0).AsInteger());
  return RepetirEscrita([&](EscritaRede& escrita) {
    const quint64 copiados = escrita.Executar(
        QStringLiteral("insert into ocorreuhst (Empresa,Documento,DataHoraContato,Contato,Cliente,Ocorrencia,Observacao,"
                       "Operador) select ocorreu.empresa,ocorreu.documento,ocorreu.datahoracontato,ocorreu.contato,"
                       "ocorreu.cliente,ocorreu.ocorrencia,ocorreu.observacao,ocorreu.operador from ocorreu") +
        QLatin1String(kAbertoCobranca) + ate + QStringLiteral(" order by ocorreu.recno"));
    // The copy has to come first, since this removes its source rows.
    const quint64 apagados = escrita.Executar(QStringLiteral("delete ocorreu from ocorreu") +
                                              QLatin1String(kAbertoCobranca) + ate);
    // Between the two statements another station may change which contacts qualify. If 10 were
    // copied but 11 deleted, one would be lost, so a difference abandons the whole move.
    if (copiados != apagados)
      throw ErroBanco(QStringLiteral("o arquivo de ocorrências mudou durante a cópia; nada foi arquivado"));
    return int(apagados);
  });
}

// The inner select reduces the joined rows to distinct titles and the outer one adds them up. A
// title of 100.00 joined to three contacts counts once, as 100.00. Because recno is among the
// distinct columns, two titles with equal value and due date still count as two.
TResumoCobranca TCobrancaDados::Resumo(const RegrasCobranca::TSelecao& s, const QDate& hoje) {
  const std::array<QString, 4> faixas = RegrasCobranca::CondicoesFaixas(hoje);
  QString sql = QStringLiteral("select count(*),sum(valorprevisto)");
  for (const QString& f : faixas) {
    QString condicao = f;
    // The bucket conditions name recpag, which is not visible outside the derived table; there the
    // column belongs to the alias t.
    condicao.replace(QStringLiteral("recpag.datavencimento"), QStringLiteral("t.datavencimento"));
    sql += QStringLiteral(",sum(case when ") + condicao + QStringLiteral(" then valorprevisto else 0 end)");
  }
  sql += QStringLiteral(" from (select distinct recpag.recno,recpag.valorprevisto,recpag.datavencimento ") +
         s.Cauda() + QStringLiteral(") t");
  TConsulta c(&m_rede);
  c.SetSQL(sql);
  c.Open();
  TResumoCobranca r;
  if (c.Eof()) return r;
  r.Quantidade = int(c.Fields(0).AsInteger());
  r.Total = c.Fields(1).AsFloat();
  // Follows the column order built above: 0 is the count, 1 the total, and 2 to 5 the four buckets
  // in the order CondicoesFaixas returns them.
  for (int i = 0; i < 4; ++i) r.Faixas[size_t(i)] = c.Fields(2 + i).AsFloat();
  return r;
}

// Cauda() supplies everything from the "from" clause on and must not bring an "order by" of its
// own. Because of the distinct, ordem should name columns of recpag: the server may refuse to sort
// by one outside the select list.
QString TCobrancaDados::SqlListagem(const RegrasCobranca::TSelecao& s, const QString& ordem) {
  return QStringLiteral("select distinct recpag.* ") + s.Cauda() + QStringLiteral(" order by ") + ordem;
}

// Without a settings row the defaults of the struct are returned: empty texts and Encargos 0.
// Encargos also stays 0 when its column is absent.
TConfigCobranca TCobrancaDados::Configuracao() {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select * from configkelvar limit 0,1"));
  c.Open();
  TConfigCobranca k;
  if (c.Eof()) return k;
  k.CidadeEstado = textoCobranca(c, "CobCidadeEstado");
  k.Endereco = textoCobranca(c, "CobEndereco");
  k.Cep = textoCobranca(c, "CobCep");
  k.Telefone = textoCobranca(c, "CobTelefone");
  k.Email = textoCobranca(c, "CobEmail");
  k.MensagemCarta = textoCobranca(c, "CobMensagemCarta");
  if (const auto e = c.FindField(QStringLiteral("CobEncargos"))) k.Encargos = e->AsFloat();
  return k;
}

// Returns nullopt when no customer has this trade name. Juros and Multa keep their 0 when the
// table lacks the column.
std::optional<TClienteCobranca> TCobrancaDados::Cliente(const QString& fantasia) {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select * from cliente where fantasia=:f limit 1"));
  c.ParamByName(QStringLiteral("f")) = fantasia;
  c.Open();
  if (c.Eof()) return std::nullopt;
  TClienteCobranca k;
  k.Fantasia = textoCobranca(c, "fantasia");
  k.Nome = textoCobranca(c, "nome");
  k.Endereco = textoCobranca(c, "endereco");
  k.Bairro = textoCobranca(c, "bairro");
  k.Cep = textoCobranca(c, "cep");
  k.Cidade = textoCobranca(c, "cidade");
  k.Uf = textoCobranca(c, "uf");
  k.FoneResidencial = textoCobranca(c, "foneresidencial");
  k.FoneComercial = textoCobranca(c, "fonecomercial");
  k.Fax = textoCobranca(c, "fax");
  k.Cpf = textoCobranca(c, "cpf");
  k.Cgc = textoCobranca(c, "cgc");
  k.Inscricao = textoCobranca(c, "inscricaoestadual");
  k.Vendedor = textoCobranca(c, "vendedor");
  k.Historico = textoCobranca(c, "historico");
  k.Logradouro = textoCobranca(c, "tipologradouro");
  k.Numero = textoCobranca(c, "numero");
  if (const auto j = c.FindField(QStringLiteral("juros"))) k.Juros = j->AsFloat();
  if (const auto m = c.FindField(QStringLiteral("multa"))) k.Multa = m->AsFloat();
  return k;
}

// Tries the two tables in turn and stops at the first row found, even if its phones are blank. The
// two numbers are joined by a space that is there regardless: two empty texts give " ", not an
// empty result.
QString TCobrancaDados::TelefoneVendedor(const QString& vendedor) {
  for (const char* sql : {"select fonecomercial,foneresidencial from vendedor where nome=:n limit 1",
                          "select fonecomercial,foneresidencial from revenda where fantasia=:n limit 1"}) {
    TConsulta c(&m_rede);
    c.SetSQL(QString::fromLatin1(sql));
    c.ParamByName(QStringLiteral("n")) = vendedor;
    try {
      c.Open();
    } catch (const ErroBanco& e) {
      // A database without this table counts as "not found here" and the search goes on; other
      // errors still reach the caller.
      if (e.Codigo != CodigoErro::TabelaInexistente) throw;
      continue;
    }
    if (!c.Eof()) return c.Fields(0).AsString() + QLatin1Char(' ') + c.Fields(1).AsString();
  }
  return {};
}

QStringList TCobrancaDados::Credor(const QString& empresa) {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select razaosocial,endereco,cnpj from empresa where descricao=:e limit 1"));
  c.ParamByName(QStringLiteral("e")) = empresa;
  c.Open();
  // Three entries are returned here too, so callers can index 0 to 2 without checking the size.
  if (c.Eof()) return {QString(), QString(), QString()};
  return {c.Fields(0).AsString(), c.Fields(1).AsString(), c.Fields(2).AsString()};
}

bool TCobrancaDados::TemAtendimento(const QString& cliente) {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select recno from atendcli where cliente=:c limit 1"));
  c.ParamByName(QStringLiteral("c")) = cliente;
  try {
    c.Open();
  } catch (const ErroBanco& e) {
    // Without the table there can be no activity, so the answer is no and not an error.
    if (e.Codigo == CodigoErro::TabelaInexistente) return false;
    throw;
  }
  return !c.Eof();
}

std::vector<TOcorrencia> TCobrancaDados::Ocorrencias(const QString& cliente) {
  TConsulta c(&m_rede);
  // The record number settles ties: of two contacts with the same time, 41 comes before 40.
  c.SetSQL(QStringLiteral("select * from ocorreu where cliente=:c order by datahoracontato desc,recno desc"));
  c.ParamByName(QStringLiteral("c")) = cliente;
  c.Open();
  std::vector<TOcorrencia> lista;
  for (c.First(); !c.Eof(); c.Next()) {
    TOcorrencia o;
    o.Recno = c.FieldByName(QStringLiteral("recno")).AsInteger();
    o.Empresa = textoCobranca(c, "empresa");
    o.Documento = textoCobranca(c, "documento");
    o.Contato = textoCobranca(c, "contato");
    o.Cliente = textoCobranca(c, "cliente");
    o.Ocorrencia = textoCobranca(c, "ocorrencia");
    o.Observacao = textoCobranca(c, "observacao");
    o.Operador = textoCobranca(c, "operador");
    o.Contatado = c.FieldByName(QStringLiteral("datahoracontato")).AsDateTime();
    o.Retornar = c.FieldByName(QStringLiteral("datahoraretornar")).AsDateTime();
    lista.push_back(std::move(o));
  }
  return lista;
}

bool TCobrancaDados::OcorrenciaCadastrada(const QString& ocorrencia) {
  TConsulta c(&m_rede);
  c.SetSQL(QStringLiteral("select ocorrencia from taboco where ocorrencia=:o limit 1"));
  c.ParamByName(QStringLiteral("o")) = ocorrencia;
  c.Open();
  return !c.Eof();
}

// Recno decides the statement: above 0 it updates that row, otherwise it inserts one.
qint64 TCobrancaDados::GravarOcorrencia(const TOcorrencia& o) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    c.SetSQL(o.Recno > 0 ? QStringLiteral("update ocorreu set empresa=:e,documento=:d,datahoracontato=:dc,contato=:co,"
                                          "datahoraretornar=:dr,cliente=:c,ocorrencia=:o,observacao=:ob,operador=:op "
                                          "where recno=:r")
                         : QStringLiteral("insert into ocorreu (empresa,documento,datahoracontato,contato,"
                                          "datahoraretornar,cliente,ocorrencia,observacao,operador) values (:e,:d,:dc,"
                                          ":co,:dr,:c,:o,:ob,:op)"));
    c.ParamByName(QStringLiteral("e")) = o.Empresa;
    c.ParamByName(QStringLiteral("d")) = o.Documento;
    c.ParamByName(QStringLiteral("dc")) = dataHoraOuNuloCob(o.Contatado);
    // Cuts the contact name to 20 characters; the other texts are bound whole.
    c.ParamByName(QStringLiteral("co")) = o.Contato.left(20);
    c.ParamByName(QStringLiteral("dr")) = dataHoraOuNuloCob(o.Retornar);
    c.ParamByName(QStringLiteral("c")) = o.Cliente;
    c.ParamByName(QStringLiteral("o")) = o.Ocorrencia;
    c.ParamByName(QStringLiteral("ob")) = o.Observacao;
    c.ParamByName(QStringLiteral("op")) = o.Operador;
    // Only the update text contains :r, so it is bound only in that case.
    if (o.Recno > 0) c.ParamByName(QStringLiteral("r")) = o.Recno;
    escrita.Executar(c);
    // The new number is read inside the write, straight after the insert, before another statement
    // can change the last id.
    const qint64 recno = o.Recno > 0 ? o.Recno : qint64(escrita.UltimoId());
    return recno;
  });
}

// The number of rows deleted is not examined, so a contact already removed elsewhere raises no
// error.
void TCobrancaDados::ExcluirOcorrencia(qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    escrita.Executar(QStringLiteral("delete from ocorreu where recno=") + QString::number(recno));
  });
}

bool TCobrancaDados::GravarHistorico(qint64 recno, const QString& historico) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    // The tipo condition sits in the update itself, so checking that the title is open and writing
    // to it are one step, with no gap for another station to settle it in between.
    c.SetSQL(QStringLiteral("update recpag set historico=:h where recno=:r and tipo in ('2','8')"));
    c.ParamByName(QStringLiteral("h")) = historico;
    c.ParamByName(QStringLiteral("r")) = recno;
    const bool gravado = escrita.Executar(c) == 1;
    return gravado;
  });
}

void TCobrancaDados::GravarParcelas(const std::vector<RegrasCobranca::TParcela>& parcelas) {
  // Clearing the table and filling it again are confirmed together at the end. An empty plan
  // simply leaves the table empty.
  TTransacao transacao(m_tmp);
  TConsulta c(&m_tmp);
  c.SetSQL(QStringLiteral("delete from parcela"));
  c.ExecSQL();
  c.SetSQL(QStringLiteral("insert into parcela (Recno,Documento,Vencimento,Valor,ValorSemEncargos,Cheque,Banco) "
                          "values (:r,:d,:v,:va,:vs,:ch,:b)"));
  int n = 0;
  for (const RegrasCobranca::TParcela& p : parcelas) {
    // Rows are numbered from 1 in the order of the vector, and this number is what preserves that
    // order. All seven parameters are set again on each pass, so nothing carries over from the
    // previous row.
    c.ParamByName(QStringLiteral("r")) = ++n;
    c.ParamByName(QStringLiteral("d")) = p.Documento;
    c.ParamByName(QStringLiteral("v")) = dataOuNuloCob(p.Vencimento);
    c.ParamByName(QStringLiteral("va")) = p.Valor;
    c.ParamByName(QStringLiteral("vs")) = p.ValorSemEncargos;
    c.ParamByName(QStringLiteral("ch")) = p.Cheque;
    c.ParamByName(QStringLiteral("b")) = p.Banco;
    c.ExecSQL();
  }
  transacao.ConfirmarSemFila();
}

void TCobrancaDados::Efetivar(const TRenegociacao& r) {
  // Checked before anything is written; it also guarantees that the "in (...)" list below is not
  // empty.
  if (r.Antigos.empty() || r.Novos.empty()) throw ErroBanco(QStringLiteral("nada a renegociar"));
  RepetirEscrita([&](EscritaRede& escrita) {
    // Built on the connection of the write, so that the new titles belong to the same transaction
    // as the archive and the deletion.
    TTitulosDados titulos(escrita.Conexao());
    for (const TTitulo& t : r.Novos) escrita.Executar(titulos.SqlInserir(t));
    for (const TLinhaBordero& b : r.Registro) {
      TConsulta c(&escrita.Conexao());
      c.SetSQL(QStringLiteral("insert into bordero (Empresa,Cliente,Documento,DataEmissao,DataVencimento,"
                              "ValorPrincipal,ValorNegociado,ValorSemEncargos,Plano,ValorParcela,DataPagamento,"
                              "Ocorrencia) values (:e,:c,:d,:em,:v,:p,:n,:s,:pl,:pa,:pg,:o)"));
      c.ParamByName(QStringLiteral("e")) = b.Empresa;
      c.ParamByName(QStringLiteral("c")) = b.Cliente.left(90);
      c.ParamByName(QStringLiteral("d")) = b.Documento;
      c.ParamByName(QStringLiteral("em")) = dataOuNuloCob(b.Emissao);
      c.ParamByName(QStringLiteral("v")) = dataOuNuloCob(b.Vencimento);
      c.ParamByName(QStringLiteral("p")) = b.Principal;
      c.ParamByName(QStringLiteral("n")) = b.Negociado;
      c.ParamByName(QStringLiteral("s")) = b.SemEncargos;
      c.ParamByName(QStringLiteral("pl")) = b.Plano;
      c.ParamByName(QStringLiteral("pa")) = b.Parcela;
      c.ParamByName(QStringLiteral("pg")) = dataOuNuloCob(b.Pagamento);
      c.ParamByName(QStringLiteral("o")) = b.Ocorrencia;
      escrita.Executar(c);
    }
    // The replaced titles are archived and removed only while still open.
    const QString onde = QStringLiteral(" from recpag where recno in (") + listaRecnosCob(r.Antigos) +
                         QStringLiteral(") and tipo in ('2','8')");
    // The archive takes the replaced title as closed today at its full expected value: one with
    // ValorPrevisto 150.00 gets ValorReal 150.00 and r.Hoje as DataPagamento.
    TConsulta arquivo(&escrita.Conexao());
    arquivo.SetSQL(QStringLiteral("insert into hstcobra (Empresa,FormaPagamento,Documento,DataDocumento,Cliente,"
                                  "DataVencimento,ValorPrevisto,DataPagamento,ValorReal,Historico) select Empresa,"
                                  "FormaPagamento,Documento,DataDocumento,Cliente,DataVencimento,ValorPrevisto,:hoje,"
                                  "ValorPrevisto,:h") +
                   onde + QStringLiteral(" order by recno"));
    arquivo.ParamByName(QStringLiteral("hoje")) = r.Hoje;
    arquivo.ParamByName(QStringLiteral("h")) = r.HistoricoArquivo.left(90);
    const quint64 arquivados = escrita.Executar(arquivo);
    // Uses the same condition as the archive select, and must run after it, while the rows to copy
    // still exist.
    const quint64 apagados = escrita.Executar(QStringLiteral("delete") + onde);
    // Both counts must equal the number of titles requested. With three requested and one settled
    // meanwhile, both are 2: they agree with each other, yet the write is refused. Antigos must
    // therefore hold no repeated number, as "in (5,5)" matches one row against a size of 2.
    if (arquivados != r.Antigos.size() || apagados != r.Antigos.size())
      throw ErroBanco(QStringLiteral("um dos títulos renegociados já não está em aberto (recebido ou excluído em "
                                     "outro terminal); nada foi gravado"));
  });
}
