/*
 * Reads what a service note (NFS-e) is built from, namely header, items, issuer, recipient and
 * weights, and writes back the progress of its issue. Table names from the caller first pass
 * through cabecalhoNfseDados or itensNfseDados, because they become part of the SQL text. A header
 * or document that is read carries its `recno`, and the later updates of RPS, protocol, note
 * number and emission find the row by it. Those updates run inside RepetirEscrita on its own
 * connection, while GravarPesos writes directly to the local work table.
 */
#include "nfe/dados/nfse_dados.h"

#include <QRegularExpression>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// Only the names TabelasNfse gives reach a statement.
QString cabecalhoNfseDados(const QString& tabela) {
  // An unknown name falls back to `venda` instead of raising an error. The comparison is
  // case-sensitive, so "OS" ends up there as well, and so does an item table such as "osdet".
  if (tabela == QLatin1String("os") || tabela == QLatin1String("producao")) return tabela;
  return QStringLiteral("venda");
}
// The same rule for item tables, with `vendadet` as the fallback. The two lists share no name, so
// a header table passed here also gives `vendadet`.
QString itensNfseDados(const QString& tabela) {
  if (tabela == QLatin1String("osdet") || tabela == QLatin1String("produtos")) return tabela;
  return QStringLiteral("vendadet");
}

// Fields are found by name, so the order of the selected columns is free, but each name read must
// be in the select. The filtered variant also passes the text through FiltrarCaracteres.
QString campoNfseDados(const TConsulta& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }
QString filtradoNfseDados(const TConsulta& q, const char* nome) { return FiltrarCaracteres(campoNfseDados(q, nome)); }

// Expects SQL with the placeholders `:n` and `:e`, and leaves the query open for the caller to
// read.
void abrirNfseDados(TConsulta& q, const QString& sql, const QString& empresa, const QString& numero) {
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
}

TCabecalhoNfse lerCabecalhoNfseDados(TConsulta& q) {
  TCabecalhoNfse c;
  // No row gives a default header whose `Lido` is false, which is how a caller tells a missing
  // movement from an empty one.
  if (q.IsEmpty()) return c;
  c.Lido = true;
  c.Recno = campoNfseDados(q, "recno");
  c.Serie = campoNfseDados(q, "serie");
  c.Rps = campoNfseDados(q, "rps");
  c.Empresa = campoNfseDados(q, "empresa");
  c.Numero = campoNfseDados(q, "numero");
  c.Natureza = campoNfseDados(q, "natureza");
  c.Nf = campoNfseDados(q, "nf");
  c.CupomFiscal = campoNfseDados(q, "cupomfiscal");
  c.Emissao = campoNfseDados(q, "emissao");
  c.Observacao = campoNfseDados(q, "observacao");
  c.Protocolo = campoNfseDados(q, "protocolo");
  c.Cliente = campoNfseDados(q, "cliente");
  c.AcrescimoTotal = q.FieldByName(QStringLiteral("acrescimototal")).AsFloat();
  c.Total = q.FieldByName(QStringLiteral("total")).AsFloat();
  return c;
}

// An empty result gives an empty list. The query must already be open and hold the columns of
// kColunasDocumentoNfse.
QList<TDocumentoNfse> documentosNfseDados(TConsulta& q) {
  QList<TDocumentoNfse> r;
  for (q.First(); !q.Eof(); q.Next()) {
    TDocumentoNfse d;
    d.Recno = campoNfseDados(q, "recno");
    d.Numero = campoNfseDados(q, "numero");
    d.Empresa = campoNfseDados(q, "empresa");
    d.Cliente = campoNfseDados(q, "cliente");
    d.Natureza = campoNfseDados(q, "natureza");
    d.CupomFiscal = campoNfseDados(q, "cupomfiscal");
    d.Observacao = campoNfseDados(q, "observacao");
    d.Total = q.FieldByName(QStringLiteral("total")).AsFloat();
    r << d;
  }
  return r;
}

// Ends in an open `where`: the caller puts the table in `%1` and appends its own condition.
const char kColunasDocumentoNfse[] =
    "select recno,numero,empresa,cliente,natureza,cupomfiscal,observacao,total from %1 where ";

const char kColunasCabecalhoNfse[] =
    "select recno,serie,rps,empresa,data,numero,natureza,nf,cupomfiscal,emissao,observacao,acrescimototal,"
    "protocolo,cliente,total from %1 where ";

}  // namespace

// For an `Emissao` of "2024-05-10 14:30:00" this is "2024-05-10".
QString TCabecalhoNfse::DataEmissao() const { return RotinasTexto::PrimeiraPalavra(Emissao); }

namespace NfseDados {

void SomarPesos(TConexao& rede, const QString& tabelaItens, const QString& empresa, const QString& numero,
                double& quantidade, double& peso) {
  // Cleared first, since the loop adds to the caller's variables; a movement without items leaves
  // both at 0.
  quantidade = peso = 0;
  TConsulta itens(&rede);
  abrirNfseDados(itens,
                 QStringLiteral("select codigo,descricao,qtde,unidade,empresa from %1 where numero=:n and empresa=:e")
                     .arg(itensNfseDados(tabelaItens)),
                 empresa, numero);
  // The SQL is set once, and each item binds its own code and opens the query again.
  TConsulta produto(&rede);
  produto.SetSQL(QStringLiteral("select peso from estoque where empresa=:e and codigo=:c limit 1"));
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const double qtde = itens.FieldByName(QStringLiteral("qtde")).AsFloat();
    produto.ParamByName(QStringLiteral("e")) = empresa;
    produto.ParamByName(QStringLiteral("c")) = campoNfseDados(itens, "codigo");
    produto.Open();
    // A product missing from `estoque` counts as weight 1 per unit. Two units of a product
    // weighing 1.5 and three of an unknown one give 2 x 1.5 + 3 = 6, with a quantity of 5.
    peso += produto.IsEmpty() ? qtde : qtde * produto.FieldByName(QStringLiteral("peso")).AsFloat();
    quantidade += qtde;
  }
}

// The same weight goes to gross and net, as SomarPesos yields a single figure. The update has no
// `where`, so every row of `dadosnf` takes it, and nothing is replicated.
void GravarPesos(TConexao& local, double quantidade, double peso) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("update dadosnf set transqtde=:q,transpesobruto=:p,TransPesoLiquido=:p"));
  q.ParamByName(QStringLiteral("q")) = quantidade;
  q.ParamByName(QStringLiteral("p")) = peso;
  q.ExecSQL();
}

TCabecalhoNfse LerCabecalho(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  abrirNfseDados(q,
                 QString::fromLatin1(kColunasCabecalhoNfse).arg(cabecalhoNfseDados(tabela)) +
                     QStringLiteral("numero=:n and empresa=:e"),
                 empresa, numero);
  return lerCabecalhoNfseDados(q);
}

// Finds the header by row instead of by number and company. A `recno` text that is not a number
// converts to 0.
TCabecalhoNfse LerCabecalhoPorRecno(TConexao& rede, const QString& tabela, const QString& recno) {
  TConsulta q(&rede);
  q.SetSQL(QString::fromLatin1(kColunasCabecalhoNfse).arg(cabecalhoNfseDados(tabela)) + QStringLiteral("recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno.toLongLong();
  q.Open();
  return lerCabecalhoNfseDados(q);
}

// Single-company use reads the settings, multi-company use the `empresa` row. `e` is cleared at
// the start, so a false result leaves it empty instead of holding an earlier issuer.
bool LerEmitente(TConexao& rede, bool multiEmpresa, const QString& empresa, TEmitenteNfse& e) {
  e = TEmitenteNfse{};
  TConsulta q(&rede);
  if (!multiEmpresa) {
    // Both settings tables are read with this one column list; only the name in `%1` changes.
    const QString colunas = QStringLiteral(
        "select CNPJEmpresa,InscricaoEstadualEmpresa,InscricaoMunicipal,RazaoSocial,fantasiaempresa,CidadeEmpresa,"
        "SiglaEstado,Endereco,Numero,Bairro,Cep,complemento,telefone,codigocnae from %1 limit 0,1");
    bool lido = false;
    try {
      q.SetSQL(colunas.arg(QStringLiteral("configgr")));
      q.Open();
      lido = !q.IsEmpty();
    } catch (const ErroBanco&) {
      // An installation without the older table: the settings are in configgeral.
    }
    // Reached with `lido` false when `configgr` failed and also when it exists but has no row.
    // This second query is outside the try, so a database error here goes to the caller.
    if (!lido) {
      q.SetSQL(colunas.arg(QStringLiteral("configgeral")));
      q.Open();
      if (q.IsEmpty()) return false;
    }
    e.Cnpj = campoNfseDados(q, "CNPJEmpresa");
    e.Ie = filtradoNfseDados(q, "InscricaoEstadualEmpresa");
    e.Im = filtradoNfseDados(q, "InscricaoMunicipal");
    e.Razao = filtradoNfseDados(q, "RazaoSocial");
    e.Fantasia = filtradoNfseDados(q, "fantasiaempresa");
    e.Cidade = campoNfseDados(q, "CidadeEmpresa");
    e.Uf = campoNfseDados(q, "SiglaEstado");
    e.Logradouro = filtradoNfseDados(q, "Endereco");
    e.Numero = filtradoNfseDados(q, "Numero");
    e.Bairro = filtradoNfseDados(q, "Bairro");
    e.Cep = campoNfseDados(q, "Cep");
    e.Complemento = filtradoNfseDados(q, "complemento");
    e.Fone = filtradoNfseDados(q, "telefone");
    e.Cnae = filtradoNfseDados(q, "codigocnae");
  } else {
    // The company is matched by its `descricao`, the text that the movements keep in `empresa`.
    q.SetSQL(QStringLiteral("select cnpj,fantasia,InscricaoEstadual,InscricaoMunicipal,RazaoSocial,Cidade,SiglaEstado,"
                            "Endereco,numero,complemento,bairro,cep,telefone,codigocnae from empresa where "
                            "descricao=:e limit 0,1"));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.Open();
    if (q.IsEmpty()) return false;
    e.Cnpj = campoNfseDados(q, "cnpj");
    // Reduced to digits here, whereas the single-company branch keeps what FiltrarCaracteres
    // leaves.
    e.Ie = RotinasTexto::SoNumeros(campoNfseDados(q, "InscricaoEstadual")).trimmed();
    e.Im = filtradoNfseDados(q, "InscricaoMunicipal");
    e.Razao = filtradoNfseDados(q, "RazaoSocial");
    e.Fantasia = filtradoNfseDados(q, "fantasia");
    e.Cidade = filtradoNfseDados(q, "Cidade");
    e.Uf = campoNfseDados(q, "SiglaEstado");
    e.Logradouro = filtradoNfseDados(q, "Endereco");
    e.Numero = filtradoNfseDados(q, "numero");
    e.Complemento = filtradoNfseDados(q, "complemento");
    e.Bairro = filtradoNfseDados(q, "bairro");
    e.Cep = campoNfseDados(q, "cep");
    e.Fone = campoNfseDados(q, "telefone");
    e.Cnae = filtradoNfseDados(q, "codigocnae");
  }
  // Runs after both branches because it needs the city just read. The name is compared as it now
  // stands in `e`, so in multi-company use it is the filtered spelling that has to match.
  e.CodCidade = CodigoCidade(rede, e.Cidade);
  return true;
}

// Suppliers and customers share one select; the extra column and the table depend on `fornecedor`.
// `logradouro` is selected for suppliers alone, so `TipoEndereco` stays empty for a customer.
bool LerDestinatario(TConexao& rede, bool fornecedor, const QString& fantasia, TDestinatarioNfse& d) {
  d = TDestinatarioNfse{};
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select cgc,cpf,nome,fantasia,fonecomercial,cep,cidade,numero,bairro,uf,endereco,"
                          "InscricaoEstadual,InscricaoMunicipal,email%1 from %2 where fantasia=:f limit 0,1")
               .arg(fornecedor ? QStringLiteral(",logradouro") : QString(),
                    fornecedor ? QStringLiteral("fornec") : QStringLiteral("cliente")));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  if (q.IsEmpty()) return false;
  if (fornecedor) {
    // 14 and 11 are the digit counts of a CNPJ and a CPF. A customer's numbers, in the other
    // branch, are taken as stored.
    d.Cnpj = RotinasTexto::SoNumeros(campoNfseDados(q, "cgc"), 14);
    d.Cpf = RotinasTexto::SoNumeros(campoNfseDados(q, "cpf"), 11);
    d.TipoEndereco = campoNfseDados(q, "logradouro");
  } else {
    d.Cnpj = campoNfseDados(q, "cgc");
    d.Cpf = campoNfseDados(q, "cpf");
  }
  d.Fantasia = filtradoNfseDados(q, "fantasia");
  d.Endereco = filtradoNfseDados(q, "endereco");
  d.Numero = filtradoNfseDados(q, "numero");
  d.Bairro = filtradoNfseDados(q, "bairro");
  d.Cidade = filtradoNfseDados(q, "cidade");
  d.Telefone = filtradoNfseDados(q, "fonecomercial");
  d.Inscricao = filtradoNfseDados(q, "InscricaoEstadual");
  d.InscricaoMunicipal = filtradoNfseDados(q, "InscricaoMunicipal");
  d.RazaoSocial = filtradoNfseDados(q, "nome");
  d.Cep = campoNfseDados(q, "cep");
  d.Uf = campoNfseDados(q, "uf");
  d.Email = campoNfseDados(q, "email");
  d.CodigoCidade = CodigoCidade(rede, d.Cidade);
  return true;
}

// The city is matched by name alone, and an unknown one gives an empty code rather than an error,
// so the callers still return true without it.
QString CodigoCidade(TConexao& rede, const QString& cidade) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select cidadecodigo from cidade where cidade=:c limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = cidade;
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
}

QList<TItemNfse> LerItens(TConexao& rede, const QString& tabelaItens, const QString& empresa, const QString& numero,
                          const QString& ordem) {
  static const QRegularExpression nomeColuna(QStringLiteral("^[A-Za-z0-9_]+$"));
  // A column name cannot be bound, so `ordem` is accepted only as one plain word: "total" sorts by
  // total, while "total desc" contains a blank and falls back to `codigo`. A plain word that is no
  // column of the table still makes the query fail.
  const QString coluna = nomeColuna.match(ordem).hasMatch() ? ordem : QStringLiteral("codigo");
  TConsulta q(&rede);
  // The service code comes from a subselect rather than a join, so an item without a product in
  // `estoque` keeps its line, with no code. Its `limit 1` matters too: a subselect used as a value
  // may not return several rows.
  abrirNfseDados(q,
                 QStringLiteral("select d.codigo,d.descricao,d.qtde,d.unidade,d.total,d.vldesconto,d.detalhada,d.iss,"
                                "(select e.codigoservico from estoque e where e.empresa=:e and e.codigo=d.codigo "
                                "limit 1) as codigoservico from %1 d where d.numero=:n and d.empresa=:e order by d.%2")
                     .arg(itensNfseDados(tabelaItens), coluna),
                 empresa, numero);
  QList<TItemNfse> itens;
  for (q.First(); !q.Eof(); q.Next()) {
    TItemNfse i;
    i.Codigo = campoNfseDados(q, "codigo");
    i.Descricao = campoNfseDados(q, "descricao");
    i.Unidade = campoNfseDados(q, "unidade");
    i.Detalhada = campoNfseDados(q, "detalhada");
    i.CodigoServico = campoNfseDados(q, "codigoservico").trimmed();
    i.Iss = campoNfseDados(q, "iss").trimmed();
    i.Qtde = q.FieldByName(QStringLiteral("qtde")).AsFloat();
    i.Total = q.FieldByName(QStringLiteral("total")).AsFloat();
    i.VlDesconto = q.FieldByName(QStringLiteral("vldesconto")).AsFloat();
    itens << i;
  }
  return itens;
}

int ContarCabecalhos(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  abrirNfseDados(q, QStringLiteral("select count(*) from %1 where numero=:n and empresa=:e").arg(cabecalhoNfseDados(tabela)),
                 empresa, numero);
  // `count(*)` returns one row even when nothing matches, so the field is read without asking
  // IsEmpty.
  return int(q.Fields(0).AsInteger());
}

// With `comoLote` the RPS number also serves as the batch number: "123" is stored as text in `rps`
// and as 123 in `loterecibo`.
void GravarRps(const QString& tabela, const QString& recno, const QString& rps, bool comoLote) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("update %1 set rps=:rps%2 where recno=:r")
                 .arg(cabecalhoNfseDados(tabela), comoLote ? QStringLiteral(",loterecibo=:lote") : QString()));
    q.ParamByName(QStringLiteral("rps")) = rps;
    // Bound under the same condition that put `:lote` in the statement.
    if (comoLote) q.ParamByName(QStringLiteral("lote")) = rps.toLongLong();
    q.ParamByName(QStringLiteral("r")) = recno.toLongLong();
    escrita.Executar(q);
  });
}

// Two updates in one write, so protocol and emission stamp are saved together. The first replaces
// protocol and batch each time; the second acts on a movement not yet stamped.
void GravarLoteAceito(const QString& tabela, const QString& recno, const QString& protocolo, const QString& lote,
                      const QDateTime& emissao) {
  const QString t = cabecalhoNfseDados(tabela);
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("update %1 set protocolo=:p,loterecibo=:l where recno=:r").arg(t));
    q.ParamByName(QStringLiteral("p")) = protocolo;
    q.ParamByName(QStringLiteral("l")) = lote.toLongLong();
    q.ParamByName(QStringLiteral("r")) = recno.toLongLong();
    escrita.Executar(q);
    TConsulta e(&escrita.Conexao());
    // Null, empty text and the zero date all count as not stamped; the cast lets them be compared
    // as text. A movement that already has a date keeps it, and its `tiponota` is then left alone
    // too.
    e.SetSQL(QStringLiteral("update %1 set emissao=:d,tiponota='E' where recno=:r and "
                            "(emissao is null or cast(emissao as char) in ('','0000-00-00 00:00:00'))")
                 .arg(t));
    e.ParamByName(QStringLiteral("d")) = emissao;
    e.ParamByName(QStringLiteral("r")) = recno.toLongLong();
    escrita.Executar(e);
  });
}

// Touches `nf` alone; the emission date and `tiponota` come from GravarLoteAceito or
// MarcarEmitidos.
void GravarNumeroNfse(const QString& tabela, const QString& recno, const QString& numero) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("update %1 set nf=:nf where recno=:r").arg(cabecalhoNfseDados(tabela)));
    q.ParamByName(QStringLiteral("nf")) = numero;
    q.ParamByName(QStringLiteral("r")) = recno.toLongLong();
    escrita.Executar(q);
  });
}

QList<TDocumentoNfse> LerDocumentosPeriodo(TConexao& rede, const QString& tabela, const QString& empresa,
                                           const QDate& inicio, const QDate& fim, bool servicosNaoEmitidos) {
  TConsulta q(&rede);
  // Both dates are included. The `is null` test is needed because in SQL a null `tiponota`
  // compared with 'E' is not true, and movements with no mark at all would drop out of the list.
  q.SetSQL(QString::fromLatin1(kColunasDocumentoNfse).arg(cabecalhoNfseDados(tabela)) +
           QStringLiteral("data>=:i and data<=:f and empresa=:e") +
           (servicosNaoEmitidos ? QStringLiteral(" and tipo=0 and (tiponota is null or tiponota<>'E')") : QString()));
  q.ParamByName(QStringLiteral("i")) = inicio;
  q.ParamByName(QStringLiteral("f")) = fim;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return documentosNfseDados(q);
}

// Restricted to `tipo` 0 like the filtered period list, but without looking at `tiponota`, so an
// order already issued is returned as well.
QList<TDocumentoNfse> LerOrdemServico(TConexao& rede, const QString& tabela, const QString& empresa,
                                      const QString& numero) {
  TConsulta q(&rede);
  abrirNfseDados(q,
                 QString::fromLatin1(kColunasDocumentoNfse).arg(cabecalhoNfseDados(tabela)) +
                     QStringLiteral("numero=:n and empresa=:e and tipo=0"),
                 empresa, numero);
  return documentosNfseDados(q);
}

// Unlike LerDestinatario, this copies the customer's fields as stored, without FiltrarCaracteres,
// and looks up no city code. Both outputs are cleared before the query, so nothing of an earlier
// customer remains when it returns false.
bool LerClienteArquivo(TConexao& rede, const QString& fantasia, TDestinatarioNfse& c, QString& referencia) {
  c = TDestinatarioNfse{};
  referencia.clear();
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select cgc,cpf,nome,fantasia,fonecomercial,cep,cidade,numero,bairro,uf,endereco,"
                          "InscricaoEstadual,InscricaoMunicipal,email,logradouro,referencia from cliente where "
                          "fantasia=:f limit 0,1"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  if (q.IsEmpty()) return false;
  c.Cnpj = campoNfseDados(q, "cgc");
  c.Cpf = campoNfseDados(q, "cpf");
  c.RazaoSocial = campoNfseDados(q, "nome");
  c.Fantasia = campoNfseDados(q, "fantasia");
  c.Telefone = campoNfseDados(q, "fonecomercial");
  c.Cep = campoNfseDados(q, "cep");
  c.Cidade = campoNfseDados(q, "cidade");
  c.Numero = campoNfseDados(q, "numero");
  c.Bairro = campoNfseDados(q, "bairro");
  c.Uf = campoNfseDados(q, "uf");
  c.Endereco = campoNfseDados(q, "endereco");
  c.Inscricao = campoNfseDados(q, "InscricaoEstadual");
  c.InscricaoMunicipal = campoNfseDados(q, "InscricaoMunicipal");
  c.Email = campoNfseDados(q, "email");
  c.TipoEndereco = campoNfseDados(q, "logradouro");
  referencia = campoNfseDados(q, "referencia");
  return true;
}

// One update per movement inside a single write, all with the same `quando`. It has no condition
// on the present stamp, so an earlier emission date is replaced, which GravarLoteAceito avoids.
void MarcarEmitidos(const QString& tabela, const QStringList& recnos, const QDateTime& quando) {
  RepetirEscrita([&](EscritaRede& escrita) {
    for (const QString& recno : recnos) {
      TConsulta q(&escrita.Conexao());
      q.SetSQL(QStringLiteral("update %1 set emissao=:d,tiponota='E' where recno=:r").arg(cabecalhoNfseDados(tabela)));
      q.ParamByName(QStringLiteral("d")) = quando;
      q.ParamByName(QStringLiteral("r")) = recno.toLongLong();
      escrita.Executar(q);
    }
  });
}

}  // namespace NfseDados
