/*
 * Prepares ledger titles for export and printing. One path reads rows by record number and turns
 * them into text lines; the others fill work tables, namely `recpagtp` for listed titles, `impdup`
 * for duplicatas, and `servico` with `detalhe` for a single service. Each filling method empties
 * its tables, inserts the new rows and confirms at the end of one transaction, so a call replaces
 * what the previous one left. Party details come from the network database through `m_rede`, while
 * the work tables are written through `m_tmp` or `m_local`.
 */
#include "finance/dados/impressao_contas_dados.h"

#include <QHash>
#include <map>

#include "finance/regras/impressao_contas.h"
#include "platform/banco.h"
#include "shared/rotinas_numero.h"

namespace {

// Server column types of the text and binary columns the export leaves out.
bool colunaTextoLongo(int tipo) { return tipo >= 249 && tipo <= 252; }
// Server column types of dates, date-times and floating numbers.
enum : int { kImpDate = 10, kImpNewDate = 14, kImpDateTime = 12, kImpTimestamp = 7, kImpFloat = 4, kImpDouble = 5 };

// Formats by column type, not by the look of the value. 4 March 2024 becomes "04/03/2024", and a
// date-time adds the 24-hour time. Null gives empty text, so the field keeps its place in the
// line.
QString textoCampoTxt(const TCampo& f, int tipo) {
  if (f.IsNull()) return {};
  switch (tipo) {
    case kImpDate:
    case kImpNewDate:
      return f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    case kImpDateTime:
    case kImpTimestamp:
      return f.AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case kImpFloat:
    case kImpDouble:
      return RotinasNumero::TextoGeral(f.AsFloat());
    default:
      return f.AsString();
  }
}

// A column the table lacks reads as empty text instead of failing. `GravarLinhas` depends on this,
// since it asks for the same column names whichever table `BuscaParte` chose.
QString campoImpressao(const TConsulta& q, const char* nome) {
  const auto f = q.FindField(QString::fromLatin1(nome));
  return f ? f->AsString() : QString();
}

// An invalid date becomes an empty variant, so a title without a payment date, for instance, binds
// no date at all.
QVariant dataImpressao(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

}  // namespace

QStringList TImpressaoContasDados::LinhasTxt(const QString& tabela, const std::vector<qint64>& recnos) {
  // Any name other than "hstconta" falls back to `recpag`, so the text joined into the SQL is one
  // of two fixed names.
  const QString nome = tabela == QLatin1String("hstconta") ? QStringLiteral("hstconta") : QStringLiteral("recpag");
  std::map<qint64, QString> porRecno;
  constexpr size_t kLoteTxt = 500;
  // Keeps each `in` list to 500 numbers: 1200 records take three queries, the last with 200. An
  // empty list runs none and returns no lines.
  for (size_t inicio = 0; inicio < recnos.size(); inicio += kLoteTxt) {
    QStringList lista;
    for (size_t i = inicio; i < std::min(recnos.size(), inicio + kLoteTxt); ++i) lista << QString::number(recnos[i]);
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select * from ") + nome + QStringLiteral(" where recno in (") +
             lista.join(QLatin1Char(',')) + QLatin1Char(')'));
    q.Open();
    // `select *` promises no position for `recno`, so it is searched by name, once per batch and
    // without regard to case.
    const int recno = [&q] {
      for (int i = 0; i < q.FieldCount(); ++i)
        if (q.FieldInfo(i).Nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) return i;
      return -1;
    }();
    for (q.First(); !q.Eof(); q.Next()) {
      QStringList campos;
      // Long text columns are dropped by type, leaving no empty field behind, so all lines of a
      // table have the same number of fields.
      for (int i = 0; i < q.FieldCount(); ++i)
        if (!colunaTextoLongo(q.FieldInfo(i).Tipo)) campos << textoCampoTxt(q.Fields(i), q.FieldInfo(i).Tipo);
      porRecno[recno >= 0 ? q.Fields(recno).AsInteger() : 0] = RegrasImpressaoContas::LinhaTxt(campos);
    }
  }
  QStringList linhas;
  for (qint64 r : recnos)
    if (const auto it = porRecno.find(r); it != porRecno.end()) linhas << it->second;
  return linhas;
}

// Writes one row per line, joining the title with the contact of its party. Contacts are cached
// for the duration of the call, so a customer with many titles is read once.
void TImpressaoContasDados::GravarLinhas(const std::vector<TLinhaTrabalho>& linhas) {
  struct TContato {
    QString Telefone, Endereco, CpfCnpj;
  };
  QHash<QString, TContato> contatos;
  // The title's `Tipo` decides which table holds the party. When `BuscaParte` returns nothing, the
  // contact stays blank and no query is sent.
  const auto contato = [this, &contatos](const TTitulo& t) {
    const auto busca = RegrasImpressaoContas::BuscaParte(t.Tipo);
    if (!busca) return TContato{};
    // The table is part of the key because the same name may exist in two tables with different
    // contacts.
    const QString chave = busca->Tabela + QLatin1Char('|') + t.Cliente.toUpper();
    if (const auto it = contatos.constFind(chave); it != contatos.cend()) return *it;
    TContato c;
    TConsulta q(&m_rede);
    // Table and column names can't be bound, so they are joined from the result of `BuscaParte`;
    // the party's name is bound.
    q.SetSQL(QStringLiteral("select * from ") + busca->Tabela + QStringLiteral(" where ") + busca->Chave +
             QStringLiteral("=:n limit 1"));
    q.ParamByName(QStringLiteral("n")) = t.Cliente;
    q.Open();
    if (!q.Eof()) {
      c.Telefone = RegrasImpressaoContas::PrimeiroPreenchido(campoImpressao(q, "FoneComercial"),
                                                              campoImpressao(q, "FoneResidencial"));
      // The address is looked up only when the rule for this kind asks for it; otherwise it stays
      // blank.
      if (busca->Endereco)
        c.Endereco = RegrasImpressaoContas::PrimeiroPreenchido(campoImpressao(q, "EnderecoCob"),
                                                                campoImpressao(q, "Endereco"));
      c.CpfCnpj = RegrasImpressaoContas::PrimeiroPreenchido(campoImpressao(q, "cgc"), campoImpressao(q, "cpf"));
    }
    // Blank contacts are stored too, so a name that was not found is not searched again.
    contatos.insert(chave, c);
    return c;
  };
  // Opened before the delete, so that emptying the table and refilling it are confirmed together.
  TTransacao transacao(m_tmp);
  TConsulta c(&m_tmp);
  c.SetSQL(QStringLiteral("delete from recpagtp"));
  c.ExecSQL();
  c.SetSQL(QStringLiteral(
      "insert into recpagtp (Recno,Empresa,Tipo,CustoSecundario,CustoPrincipal,Historico,FormaPagamento,Documento,"
      "DataDocumento,Cliente,DataVencimento,ValorPrevisto,DataPagamento,ValorReal,ClienteConta,NumeroDocumento,"
      "TipoLancamento,Conciliado,Telefone,Endereco,nf,CpfCnpj,DiasAtraso,Corrigido) values (:r,:em,:ti,:cs,:cp,:h,"
      ":fp,:doc,:dd,:cli,:dv,:vp,:dp,:vr,:cc,:nd,:tl,:co,:fone,:ende,:nf,:cpf,:dias,:corr)"));
  // `Recno` in the work table is the place in the list (1, 2, ...), not the title's own record
  // number, which keeps the order of `linhas`.
  int ordem = 0;
  for (const TLinhaTrabalho& l : linhas) {
    const TTitulo& t = l.Titulo;
    const TContato k = contato(t);
    // Texts other than the history are cut to a fixed length before binding: a customer name of 70
    // characters keeps its first 60. The keys must match the markers of the insert, so a new
    // column needs a change in the column list, the markers and this map.
    const QVariantMap v{{QStringLiteral("r"), ++ordem},
                        {QStringLiteral("em"), t.Empresa.left(15)},
                        {QStringLiteral("ti"), t.Tipo.left(1)},
                        {QStringLiteral("cs"), t.CustoSecundario.left(30)},
                        {QStringLiteral("cp"), t.CustoPrincipal.left(30)},
                        {QStringLiteral("h"), t.Historico},
                        {QStringLiteral("fp"), t.FormaPagamento.left(30)},
                        {QStringLiteral("doc"), t.Documento.left(30)},
                        {QStringLiteral("dd"), dataImpressao(t.DataDocumento)},
                        {QStringLiteral("cli"), t.Cliente.left(60)},
                        {QStringLiteral("dv"), dataImpressao(t.DataVencimento)},
                        {QStringLiteral("vp"), t.ValorPrevisto},
                        {QStringLiteral("dp"), dataImpressao(t.DataPagamento)},
                        {QStringLiteral("vr"), t.ValorReal},
                        {QStringLiteral("cc"), t.ClienteConta.left(20)},
                        {QStringLiteral("nd"), t.NumeroDocumento.left(30)},
                        {QStringLiteral("tl"), t.TipoLancamento.left(15)},
                        {QStringLiteral("co"), t.Conciliado.left(3)},
                        {QStringLiteral("fone"), k.Telefone.left(40)},
                        {QStringLiteral("ende"), k.Endereco.left(250)},
                        {QStringLiteral("nf"), t.Nf.left(10)},
                        {QStringLiteral("cpf"), k.CpfCnpj.left(20)},
                        {QStringLiteral("dias"), l.DiasAtraso},
                        {QStringLiteral("corr"), l.Corrigido}};
    // All markers are bound again for each line, so nothing carries over from the line before.
    for (auto it = v.cbegin(); it != v.cend(); ++it) c.ParamByName(it.key()) = it.value();
    c.ExecSQL();
  }
  transacao.ConfirmarSemFila();
}

// Writes one row per title. If the customer is not found, the register fields are blank but the
// row is still written with the title's dates, amounts and document.
void TImpressaoContasDados::GravarDuplicatas(const std::vector<TTitulo>& titulos) {
  TTransacao transacao(m_local);
  TConsulta c(&m_local);
  c.SetSQL(QStringLiteral("delete from impdup"));
  c.ExecSQL();
  c.SetSQL(QStringLiteral("insert into impdup (Emissao,Cliente,Endereco,Bairro,CEP,Municipio,UF,InscricaoEstadual,"
                          "FoneFax,CPFCGC,ValorFatura,ValorDuplicata,Duplicata,VencimentoFatura,Extenso,Fatura) "
                          "values (:em,:cli,:ende,:bai,:cep,:mun,:uf,:ie,:fone,:cpf,:vf,:vd,:dup,:venc,:ext,:fat)"));
  // The lookup's text is set once and only its parameter changes per title; the query is closed at
  // the end of each pass before it is opened again.
  TConsulta cliente(&m_rede);
  cliente.SetSQL(QStringLiteral("select * from cliente where fantasia=:f limit 1"));
  for (const TTitulo& t : titulos) {
    cliente.ParamByName(QStringLiteral("f")) = t.Cliente;
    cliente.Open();
    const bool achou = !cliente.Eof();
    const auto campo = [&cliente, achou](const char* nome) { return achou ? campoImpressao(cliente, nome) : QString(); };
    c.ParamByName(QStringLiteral("em")) = dataImpressao(t.DataDocumento);
    c.ParamByName(QStringLiteral("cli")) = campo("Nome").left(60);
    c.ParamByName(QStringLiteral("ende")) =
        achou ? (campo("Endereco") + QLatin1Char(',') + campo("Numero")).left(60) : QString();
    c.ParamByName(QStringLiteral("bai")) = campo("Bairro").left(30);
    c.ParamByName(QStringLiteral("cep")) = campo("CEP").left(12);
    c.ParamByName(QStringLiteral("mun")) = campo("Cidade").left(30);
    c.ParamByName(QStringLiteral("uf")) = campo("UF").left(2);
    c.ParamByName(QStringLiteral("ie")) = campo("InscricaoEstadual").left(20);
    c.ParamByName(QStringLiteral("fone")) =
        RegrasImpressaoContas::PrimeiroPreenchido(campo("FoneComercial"), campo("FoneResidencial")).left(40);
    c.ParamByName(QStringLiteral("cpf")) = RegrasImpressaoContas::PrimeiroPreenchido(campo("Cgc"), campo("CPF")).left(20);
    // Invoice and duplicata amounts both take the title's expected value.
    c.ParamByName(QStringLiteral("vf")) = t.ValorPrevisto;
    c.ParamByName(QStringLiteral("vd")) = t.ValorPrevisto;
    c.ParamByName(QStringLiteral("dup")) = t.Documento;
    c.ParamByName(QStringLiteral("venc")) = dataImpressao(t.DataVencimento);
    c.ParamByName(QStringLiteral("ext")) = RotinasNumero::ValorExtenso(t.ValorPrevisto).toUpper().left(200);
    c.ParamByName(QStringLiteral("fat")) = RegrasImpressaoContas::FaturaDoDocumento(t.Documento);
    c.ExecSQL();
    cliente.Close();
  }
  transacao.ConfirmarSemFila();
}

bool TImpressaoContasDados::ExisteMovimento(const QString& numero) {
  // A blank number answers no without a query; otherwise it would match any sale whose own number
  // is blank.
  if (numero.isEmpty()) return false;
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno from venda where numero=:n limit 1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  return !q.Eof();
}

// Leaves `detalhe` empty and `servico` with exactly one row. The quantity is fixed at 1, so the
// price and the total are the same amount: 150 is written as 150 in both.
void TImpressaoContasDados::GravarServico(const QString& descricao, double valor) {
  TTransacao transacao(m_tmp);
  TConsulta c(&m_tmp);
  c.SetSQL(QStringLiteral("delete from detalhe"));
  c.ExecSQL();
  c.SetSQL(QStringLiteral("delete from servico"));
  c.ExecSQL();
  c.SetSQL(QStringLiteral("insert into servico (descricao,precovenda,total,qtde,iss,unidade) values "
                          "(:d,:v,:v,1,0,'UND')"));
  c.ParamByName(QStringLiteral("d")) = descricao.left(100);
  // The marker `:v` appears twice in the insert and is bound once, by name.
  c.ParamByName(QStringLiteral("v")) = valor;
  c.ExecSQL();
  transacao.ConfirmarSemFila();
}
