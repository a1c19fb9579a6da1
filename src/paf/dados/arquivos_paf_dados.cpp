/*
 * Builds the SQL behind the PAF records, runs it on the connection the caller hands in and copies
 * the rows into plain structs; no state is kept between calls. The integrity mark is an expression
 * from AlteradoSqlPaf spliced into a select under the name "alterado", so the server compares the
 * digests and the reader just tests a number. The list readers open a TConsulta and return what it
 * gives, while products and fuellings use it to bind values and then stream its final text through
 * TLeituraLinhas to a callback. Database errors pass to the caller, except in LerEmitentePaf.
 */
#include "paf/dados/arquivos_paf_dados.h"

#include "platform/banco.h"
#include "platform/leitura_linhas.h"
#include "shared/integridade_fiscal.h"

namespace {

QString textoArq(const TConsulta& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }
double valorArq(const TConsulta& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsFloat(); }

// The select must name its AlteradoSqlPaf expression "alterado", since the mark is looked up by
// that name.
bool marcadoArq(const TConsulta& q) { return q.FieldByName(QStringLiteral("alterado")).AsInteger() != 0; }

// The time of day of a date-time field as DataHora reads it (none for a
// null or a field without a date), without the local date-time itself: a
// file reads one per row, and each local one asks the system for its time
// zone. The digits of "YYYY-MM-DD HH:MM:SS"; anything else through DataHora.
QTime horaArq(const TLeituraLinhas& l, int coluna) {
  // The raw bytes are tested for length before the separators, so the fixed positions below stay
  // inside the field. With "2024-03-05 14:07:09" the two-digit reads at 11, 14 and 17 give 14, 7
  // and 9.
  const QByteArrayView b = l.Bytes(coluna);
  if (b.size() >= 19 && b[13] == ':' && b[16] == ':') {
    // Gives -1 when either byte is not a digit, which makes the QTime below invalid and sends the
    // field on to DataHora instead of yielding a wrong hour.
    const auto dois = [&b](int de) {
      return b[de] < '0' || b[de] > '9' || b[de + 1] < '0' || b[de + 1] > '9' ? -1 : (b[de] - '0') * 10 + (b[de + 1] - '0');
    };
    const QTime t(dois(11), dois(14), dois(17));
    // A good time alone is not enough: when the date part is not a valid date the answer is an
    // empty time, the same as the slower path gives for an invalid date-time.
    if (t.isValid()) return l.Data(coluna).isValid() ? t : QTime();
  }
  const QDateTime d = l.DataHora(coluna);
  return d.isValid() ? d.time() : QTime();
}

// " and <coluna> in (:<prefixo>0,...)" with each value bound.
QString condicaoListaArq(const QString& coluna, const QString& prefixo, const QStringList& valores) {
  // The list must hold at least one value, because "in ()" is not valid SQL; ProdutosPaf checks
  // that before calling. Two values with the prefix "c" give "in (:c0,:c1)".
  QStringList nomes;
  for (int i = 0; i < valores.size(); ++i) nomes << QLatin1Char(':') + prefixo + QString::number(i);
  return QStringLiteral(" and ") + coluna + QStringLiteral(" in (") + nomes.join(QLatin1Char(',')) + QLatin1Char(')');
}
void vincularListaArq(TConsulta& q, const QString& prefixo, const QStringList& valores) {
  // Uses the same prefix and numbering as condicaoListaArq, so both must be given the same list.
  // An empty list binds nothing.
  for (int i = 0; i < valores.size(); ++i) q.ParamByName(prefixo + QString::number(i)) = valores[i];
}

// The lines of a memo that hold something, trimmed.
QStringList preenchidasArq(const QStringList& linhas) {
  // Blank lines are dropped so that a memo holding just spaces counts as no filter, rather than as
  // a search for an empty code.
  QStringList r;
  for (const QString& l : linhas)
    if (!l.trimmed().isEmpty()) r << l.trimmed();
  return r;
}

}  // namespace

// The result is text to be placed in a select, not a value: the digest is worked out by the server
// for each row. The table and alias go in unquoted, so they must be plain SQL names.
QString AlteradoSqlPaf(const QString& tabela, const QString& alias, const TVerificacaoPaf& v) {
  // A constant 0 keeps the "alterado" column in the select, so the readers need no second form of
  // query when nothing is verified.
  if (!v.Verificar) return QStringLiteral("0");
  // The null test is needed because comparing a null md5 with "<>" gives null, not true, and a row
  // without a digest would then pass as intact. Both arguments go in with a single arg call, so a
  // percent sign inside the digest expression is not taken for a placeholder.
  const QString diferente = QStringLiteral("(%1.md5 is null or %1.md5<>%2)")
                                .arg(tabela, ExpressaoDigesto(tabela, v.IdentificacaoFiscal));
  const QString juncao = JuncaoDigesto(tabela);
  // The bare comparison works only when the digest needs no joined table and the query calls the
  // table by its own name. Otherwise the row is found again by recno inside an exists, where the
  // table's own name and its join are available.
  if (juncao.isEmpty() && alias == tabela) return diferente;
  // A row read through a join that finds no partner counts as intact.
  return QStringLiteral("exists(select 1 from %1%2 where %1.recno=%3.recno and %4)").arg(tabela, juncao, alias, diferente);
}

QString DocumentoClienteSqlPaf(const QString& cliente) {
  // The digits 1 to 9 are what tell a real CNPJ from an empty mask: "00.000.000/0000-00" has none,
  // so the CPF is taken. The limit keeps the subquery to one row, as a value in a select requires,
  // even when two customers share the name.
  return QStringLiteral("(select if(coalesce(c.cgc,'') regexp '[1-9]',c.cgc,c.cpf) from cliente c where "
                        "c.fantasia=%1 limit 0,1)")
      .arg(cliente);
}

// The two sources differ in table and column names, but both selects rename their columns alike so
// that one block reads either. Unlike the other readers, this one absorbs ErroBanco: the caller
// gets empty fields and no sign that the read failed.
TEmitentePaf LerEmitentePaf(TConexao& conexao, bool multiEmpresa, const QString& empresa) {
  TEmitentePaf e;
  try {
    TConsulta q(&conexao);
    if (multiEmpresa) {
      q.SetSQL(QStringLiteral("select razaosocial,inscricaoestadual,inscricaomunicipal,cnpj from empresa where "
                              "descricao=:empresa limit 0,1"));
      q.ParamByName(QStringLiteral("empresa")) = empresa;
    } else {
      q.SetSQL(QStringLiteral("select CNPJEmpresa as cnpj,InscricaoEstadualEmpresa as inscricaoestadual,RazaoSocial "
                              "as razaosocial,InscricaoMunicipal as inscricaomunicipal from configgeral limit 0,1"));
    }
    q.Open();
    // No matching company is treated like an unreadable table: the fields stay empty.
    if (q.Eof()) return e;
    e.Cnpj = textoArq(q, "cnpj");
    e.InscricaoEstadual = textoArq(q, "inscricaoestadual");
    e.InscricaoMunicipal = textoArq(q, "inscricaomunicipal");
    e.RazaoSocial = textoArq(q, "razaosocial");
  } catch (const ErroBanco&) {
    // The company fields stay empty.
  }
  return e;
}

int ProdutosPaf(TConexao& conexao, const QString& empresa, const TVerificacaoPaf& v,
                const std::function<void(const TProdutoPaf&)>& produto, const QStringList& codigos,
                const QStringList& descricoes, bool tributacao) {
  // Codes take precedence: when at least one is given, the descriptions are ignored. With neither,
  // the whole snapshot is read.
  const QStringList porCodigo = preenchidasArq(codigos), porDescricao = preenchidasArq(descricoes);
  // The coalesce on Ativo keeps products whose flag is null, since null compared with 'N' would
  // drop them. The rate comes from a subquery on tributo, so a product with an unknown tax code is
  // still listed.
  QString sql = QStringLiteral("select estimgpaf.codigo,estimgpaf.descricao,estimgpaf.unidade,estimgpaf.saldo,") +
                (tributacao ? QStringLiteral("estimgpaf.indic_producao,estimgpaf.indic_arredondamento,"
                                             "estimgpaf.PrecoVenda,estimgpaf.CobrarIcms,estimgpaf.CobrarIcmsSubstituicao,"
                                             "(select tributo.icms from tributo where "
                                             "tributo.codigo=estimgpaf.tributaria limit 0,1) as aliquota,")
                            : QString()) +
                AlteradoSqlPaf(QStringLiteral("estimgpaf"), QStringLiteral("estimgpaf"), v) +
                QStringLiteral(" as alterado from estimgpaf where coalesce(estimgpaf.Ativo,'')<>'N' and "
                               "estimgpaf.codigo<>'TXSERVICO' and estimgpaf.codigo<>'COUVERT'");
  // The placeholder is added under the same test that binds it further down; the two conditions
  // must change together.
  if (!empresa.isEmpty()) sql += QStringLiteral(" and estimgpaf.empresa=:empresa");
  if (!porCodigo.isEmpty())
    sql += condicaoListaArq(QStringLiteral("estimgpaf.codigo"), QStringLiteral("c"), porCodigo);
  else if (!porDescricao.isEmpty())
    sql += condicaoListaArq(QStringLiteral("estimgpaf.descricao"), QStringLiteral("d"), porDescricao);
  // The recno breaks ties between rows of equal code, so the order of the output is the same from
  // one run to the next.
  sql += QStringLiteral(" order by estimgpaf.codigo,estimgpaf.recno");
  // This query is never opened. It only takes the bound values, and its final text is what the
  // streaming reader runs.
  TConsulta q(&conexao);
  q.SetSQL(sql);
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("empresa")) = empresa;
  if (!porCodigo.isEmpty())
    vincularListaArq(q, QStringLiteral("c"), porCodigo);
  else
    vincularListaArq(q, QStringLiteral("d"), porDescricao);
  // Streamed: the snapshot's rows are not kept, each is read once into its
  // product.
  TLeituraLinhas l(conexao, q.TextoFinal(), TLeituraLinhas::Modo::EmFluxo);
  // Column positions are looked up once, before the loop, because a name search for each field of
  // each row would add up on a large snapshot.
  const int codigo = l.Coluna("codigo"), descricao = l.Coluna("descricao"), unidade = l.Coluna("unidade"),
            saldo = l.Coluna("saldo"), alterado = l.Coluna("alterado");
  // Without "tributacao" these columns are not in the select; their positions are then left
  // unused, as the loop reads them under the same flag.
  const int producao = l.Coluna("indic_producao"), arredondamento = l.Coluna("indic_arredondamento"),
            preco = l.Coluna("PrecoVenda"), icms = l.Coluna("CobrarIcms"),
            substituicao = l.Coluna("CobrarIcmsSubstituicao"), aliquota = l.Coluna("aliquota");
  int lidos = 0;
  // One product object serves the whole loop and is overwritten at each row, so the callback must
  // copy whatever it wants to keep. Without "tributacao" its tax fields are never assigned.
  TProdutoPaf p;
  for (; !l.Eof(); l.Next(), ++lidos) {
    p.Codigo = l.Texto(codigo);
    p.Descricao = l.Texto(descricao);
    p.Unidade = l.Texto(unidade);
    p.Saldo = l.Numero(saldo);
    if (tributacao) {
      p.IndicProducao = l.Texto(producao);
      p.IndicArredondamento = l.Texto(arredondamento);
      p.Preco = l.Numero(preco);
      p.CobrarIcms = l.Texto(icms);
      p.CobrarIcmsSubstituicao = l.Texto(substituicao);
      p.Aliquota = l.Numero(aliquota);
    }
    p.Alterado = l.Inteiro(alterado) != 0;
    produto(p);
  }
  return lidos;
}

// The table name is never taken from the argument as text: "os" selects os, and anything else
// selects venda. A document counts as printed when its cupomfiscal is neither null nor empty.
QDateTime UltimaEmissaoPaf(TConexao& conexao, const QString& tabela, const QDate& dia) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select emissao from ") + (tabela == QLatin1String("os") ? QStringLiteral("os") : QStringLiteral("venda")) +
           QStringLiteral(" where data=:dia and coalesce(cupomfiscal,'')<>'' and emissao is not null order by "
                          "emissao desc limit 0,1"));
  q.ParamByName(QStringLiteral("dia")) = dia;
  q.Open();
  return q.Eof() ? QDateTime() : q.FieldByName(QStringLiteral("emissao")).AsDateTime();
}

QList<TComposicaoPaf> ComposicoesPaf(TConexao& conexao, const QString& empresa) {
  // Each description of the product's own company when one is given; the
  // first product of that code otherwise.
  const QString daEmpresa = empresa.isEmpty() ? QString() : QStringLiteral(" and estoque.empresa=:empresa");
  // Writes a one-value subquery on the stock for the current kitprima row. For example,
  // estoque("unidade", "codigo") looks up the unit of the raw material, while "codigoproduto"
  // leads to the manufactured product. A code missing from the stock gives null and the
  // composition row is still returned.
  const auto estoque = [&](const char* coluna, const char* codigo) {
    return QStringLiteral("(select estoque.%1 from estoque where estoque.codigo=kitprima.%2%3 limit 0,1)")
        .arg(QLatin1String(coluna), QLatin1String(codigo), daEmpresa);
  };
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select ") + estoque("descricao", "codigoproduto") + QStringLiteral(" as produtodescricao,") +
           estoque("unidade", "codigo") + QStringLiteral(" as unidade,") + estoque("descricao", "codigo") +
           QStringLiteral(" as matprima,kitprima.qtde from kitprima") +
           (empresa.isEmpty() ? QString() : QStringLiteral(" where kitprima.empresa=:empresa")) +
           QStringLiteral(" order by kitprima.codigoproduto,kitprima.recno"));
  // Bound once by name, although the placeholder then stands in the three subqueries as well as in
  // the outer condition.
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.Open();
  QList<TComposicaoPaf> r;
  for (; !q.Eof(); q.Next())
    r << TComposicaoPaf{textoArq(q, "produtodescricao"), textoArq(q, "matprima"), textoArq(q, "unidade"),
                        textoArq(q, "qtde")};
  return r;
}

TDavsEmitidosPaf DavsEmitidosPaf(TConexao& conexao, const QDate& inicio, const QDate& fim, const QString& empresa,
                                 const TVerificacaoPaf& v) {
  TDavsEmitidosPaf r;
  TConsulta q(&conexao);
  // The ordering key is the number itself when it contains "DAV", and numeropaf otherwise, so
  // service orders sort by the number given to them as DAVs.
  q.SetSQL(QStringLiteral(
               "select os.coo,os.cupomfiscal,os.cliente,os.numero,os.numeropaf,os.data,os.total,os.numero_usuario,"
               "if(locate('DAV',os.numero)>0,os.numero,os.numeropaf) as ordempaf,") +
           DocumentoClienteSqlPaf(QStringLiteral("os.cliente")) + QStringLiteral(" as documento,") +
           AlteradoSqlPaf(QStringLiteral("os"), QStringLiteral("os"), v) +
           QStringLiteral(" as alterado from os where os.tipo in ('3','V','0') and os.data>=:inicio and "
                          "os.data<=:fim order by ordempaf,os.recno"));
  q.ParamByName(QStringLiteral("inicio")) = inicio;
  q.ParamByName(QStringLiteral("fim")) = fim;
  q.Open();
  for (; !q.Eof(); q.Next()) {
    TDavPaf d;
    d.Numero = textoArq(q, "numero");
    d.NumeroPaf = textoArq(q, "numeropaf");
    d.Cliente = textoArq(q, "cliente");
    d.DocumentoCliente = textoArq(q, "documento");
    d.CupomFiscal = textoArq(q, "cupomfiscal");
    d.Coo = textoArq(q, "coo");
    d.NumeroUsuario = textoArq(q, "numero_usuario");
    d.Data = q.FieldByName(QStringLiteral("data")).AsDate();
    d.Total = valorArq(q, "total");
    d.Alterado = marcadoArq(q);
    r.Davs << d;
  }

  TConsulta itens(&conexao);
  // The company serves only to find the parent order's number and the product's type; it does not
  // restrict the items themselves. Type 'R' is selected here, though not among the DAVs above, so
  // that cancelled items are listed too.
  itens.SetSQL(QStringLiteral(
                   "select osdet.numero,osdet.data,osdet.qtde,osdet.codigo,osdet.descricao,osdet.unidade,osdet.tipo,"
                   "osdet.precovenda,osdet.vldesconto,osdet.vlacrescimo,osdet.total,osdet.icms,"
                   "if(osdet.numero like 'DAV%',osdet.numero,(select os.numeropaf from os where "
                   "os.numero=osdet.numero and os.empresa=:empresa limit 0,1)) as numerodav,"
                   "(select estoque.tipoproduto from estoque where estoque.codigo=osdet.codigo and "
                   "estoque.empresa=:empresa limit 0,1) as tipoproduto,(select tributo.codigofiscal from tributo "
                   "where tributo.codigo=osdet.sittrib limit 0,1) as codigofiscal,") +
               AlteradoSqlPaf(QStringLiteral("osdet"), QStringLiteral("osdet"), v) +
               QStringLiteral(" as alterado from osdet where osdet.tipo in ('0','3','R','V') and "
                              "osdet.data>=:inicio and osdet.data<=:fim order by numerodav,osdet.recno"));
  itens.ParamByName(QStringLiteral("empresa")) = empresa;
  itens.ParamByName(QStringLiteral("inicio")) = inicio;
  itens.ParamByName(QStringLiteral("fim")) = fim;
  itens.Open();
  QString anterior;
  int numero = 0;
  for (; !itens.Eof(); itens.Next()) {
    TItemDavPaf i;
    i.NumeroDav = textoArq(itens, "numerodav");
    // Restarts at 1 whenever the DAV number changes, which works only because the query sorts by
    // numerodav. Rows of DAV1, DAV1, DAV2 become items 1, 2, 1, and cancelled items take a number
    // like the others.
    numero = (r.Itens.isEmpty() || i.NumeroDav != anterior) ? 1 : numero + 1;
    anterior = i.NumeroDav;
    i.Item = numero;
    i.Data = itens.FieldByName(QStringLiteral("data")).AsDate();
    i.Codigo = textoArq(itens, "codigo");
    i.Descricao = textoArq(itens, "descricao");
    i.Unidade = textoArq(itens, "unidade");
    i.Quantidade = valorArq(itens, "qtde");
    i.Unitario = valorArq(itens, "precovenda");
    i.Desconto = valorArq(itens, "vldesconto");
    i.Acrescimo = valorArq(itens, "vlacrescimo");
    i.Total = valorArq(itens, "total");
    i.Icms = valorArq(itens, "icms");
    // Needs the rate read just above, so this must stay after the assignment of Icms.
    i.Situacao = SituacaoTributariaDavPaf(textoArq(itens, "tipoproduto"), textoArq(itens, "codigofiscal"), i.Icms);
    i.Cancelado = textoArq(itens, "tipo") == QLatin1String("R");
    i.Alterado = marcadoArq(itens);
    r.Itens << i;
  }
  return r;
}

// Rows are appended to the two lists without clearing them, so what the caller already had there
// stays in front.
void DavsRelatorioPaf(TConexao& conexao, const QDate& inicio, const QDate& fim, QList<TDavRelatorioPaf>& orcamentos,
                      QList<TDavRelatorioPaf>& os) {
  // Each entry gives the column shown as the number, the filter and the list to fill. The texts go
  // into the SQL as they are, so they must remain constants written here.
  const struct {
    const char* numero;
    const char* condicao;
    QList<TDavRelatorioPaf>* destino;
  } partes[] = {
      {"numero", "os.tipo in ('3','V') and os.numero like 'DAV%'", &orcamentos},
      {"numeropaf", "coalesce(os.numeropaf,'')<>''", &os},
  };
  for (const auto& parte : partes) {
    TConsulta q(&conexao);
    // The sort names os.numero with its table, because the bare name would mean the alias, which
    // in the second pass is numeropaf.
    q.SetSQL(QStringLiteral("select os.%1 as numero,os.cupomfiscal,os.coo,os.data,os.total from os where %2 and "
                            "os.data>=:inicio and os.data<=:fim order by os.numero,os.recno")
                 .arg(QLatin1String(parte.numero), QLatin1String(parte.condicao)));
    q.ParamByName(QStringLiteral("inicio")) = inicio;
    q.ParamByName(QStringLiteral("fim")) = fim;
    q.Open();
    for (; !q.Eof(); q.Next())
      *parte.destino << TDavRelatorioPaf{textoArq(q, "numero"), textoArq(q, "cupomfiscal"), textoArq(q, "coo"),
                                         q.FieldByName(QStringLiteral("data")).AsDate(), valorArq(q, "total")};
  }
}

QList<TPagamentoPaf> PagamentosPaf(TConexao& conexao, const QDate& inicio, const QDate& fim, const QString& empresa) {
  TConsulta q(&conexao);
  // The document kind is part of the grouping, so one means of payment can give two rows on a day:
  // 10 and 5 under 'CC' with 7 under another kind give 15 and 7. A null denominacao counts as not
  // 'CC', rather than forming a third group.
  q.SetSQL(QStringLiteral("select dataemissao,formapagamento,coalesce(denominacao,'')='CC' as cupom,sum(valor) as "
                          "valor from caixapaf where dataemissao>=:inicio and dataemissao<=:fim") +
           (empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:empresa")) +
           QStringLiteral(" group by dataemissao,formapagamento,cupom order by dataemissao,formapagamento,cupom"));
  q.ParamByName(QStringLiteral("inicio")) = inicio;
  q.ParamByName(QStringLiteral("fim")) = fim;
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.Open();
  QList<TPagamentoPaf> r;
  for (; !q.Eof(); q.Next())
    r << TPagamentoPaf{q.FieldByName(QStringLiteral("dataemissao")).AsDate(), textoArq(q, "formapagamento"),
                       q.FieldByName(QStringLiteral("cupom")).AsInteger() != 0, valorArq(q, "valor")};
  return r;
}

QList<TBicoPaf> BicosPaf(TConexao& conexao) {
  TConsulta q(&conexao);
  // The meter readings are kept as text, as read from the row, with no conversion to a number. A
  // nozzle whose tank is not found is still listed, without a fuel.
  q.SetSQL(QStringLiteral("select bomba.tanque,bomba.bombamecanica,bomba.nome,bomba.EncerranteInicial,"
                          "bomba.EncerranteFinal,bomba.MarcaLitros,(select tanque.Material from tanque where "
                          "tanque.nome=bomba.tanque limit 0,1) as combustivel from bomba order by bomba.nome,bomba.recno"));
  q.Open();
  QList<TBicoPaf> r;
  for (; !q.Eof(); q.Next())
    r << TBicoPaf{textoArq(q, "tanque"),           textoArq(q, "bombamecanica"),   textoArq(q, "nome"),
                  textoArq(q, "combustivel"),      textoArq(q, "EncerranteInicial"), textoArq(q, "EncerranteFinal"),
                  textoArq(q, "MarcaLitros")};
  return r;
}

int AbastecimentosPaf(TConexao& conexao, const QString& empresa, const TVerificacaoPaf& v,
                      const std::function<void(const TAbastecimentoPaf&)>& abastecimento) {
  TConsulta q(&conexao);
  // Pump serial, mechanical pump and fuel come from subqueries rather than joins, so a fuelling is
  // neither lost when its nozzle is gone nor repeated when two nozzles share a name.
  q.SetSQL(QStringLiteral("select moviment.tanque,moviment.bomba,moviment.data,moviment.emissao,"
                          "moviment.iniciolitros,moviment.fimlitros,moviment.totallitros,moviment.statusabastecimento,"
                          "moviment.numerofabricacao,moviment.cupom,moviment.nf,(select bomba.serie from bomba where "
                          "bomba.nome=moviment.bomba limit 0,1) as serie,(select bomba.bombamecanica from bomba where "
                          "bomba.nome=moviment.bomba limit 0,1) as bombamecanica,(select tanque.Material from tanque where tanque.nome=moviment.tanque limit 0,1) as "
                          "combustivel,") +
           AlteradoSqlPaf(QStringLiteral("moviment"), QStringLiteral("moviment"), v) +
           QStringLiteral(" as alterado from moviment where moviment.tipo='1'") +
           (empresa.isEmpty() ? QString() : QStringLiteral(" and moviment.empresa=:empresa")) +
           QStringLiteral(" order by moviment.data,moviment.recno"));
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("empresa")) = empresa;
  // Streamed as the products are (ProdutosPaf).
  TLeituraLinhas l(conexao, q.TextoFinal(), TLeituraLinhas::Modo::EmFluxo);
  const int serie = l.Coluna("serie"), tanque = l.Coluna("tanque"), mecanica = l.Coluna("bombamecanica"),
            bico = l.Coluna("bomba"), combustivel = l.Coluna("combustivel"), status = l.Coluna("statusabastecimento"),
            ecf = l.Coluna("numerofabricacao"), cupom = l.Coluna("cupom"), nota = l.Coluna("nf"),
            data = l.Coluna("data"), emissao = l.Coluna("emissao"), inicio = l.Coluna("iniciolitros"),
            fim = l.Coluna("fimlitros"), volume = l.Coluna("totallitros"), alterado = l.Coluna("alterado");
  int lidos = 0;
  // Reused for each row like the product in ProdutosPaf, so the callback must copy what it keeps.
  TAbastecimentoPaf a;
  for (; !l.Eof(); l.Next(), ++lidos) {
    a.SerieBomba = l.Texto(serie);
    a.Tanque = l.Texto(tanque);
    a.BombaMecanica = l.Texto(mecanica);
    a.Bico = l.Texto(bico);
    a.Combustivel = l.Texto(combustivel);
    a.Status = l.Texto(status);
    a.SerieEcf = l.Texto(ecf);
    a.Cupom = l.Texto(cupom);
    a.NotaFiscal = l.Texto(nota);
    a.Data = l.Data(data);
    // Only the time comes from emissao; the day comes from the separate data column.
    a.Hora = horaArq(l, emissao);
    a.InicioLitros = l.Numero(inicio);
    a.FimLitros = l.Numero(fim);
    a.Volume = l.Numero(volume);
    a.Alterado = l.Inteiro(alterado) != 0;
    abastecimento(a);
  }
  return lidos;
}

QList<TIntervencaoPaf> IntervencoesPaf(TConexao& conexao, const QDate& inicio, const QDate& fim, const QString& empresa) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select Bomba,Bico,Data,MotInterv,CnpjInterv,CpfInterv,NumLacreRem,NumLacreNov,"
                          "EncerraAntSub,EncerraAposSub from regsubstplbomba where Data>=:inicio and Data<=:fim") +
           (empresa.isEmpty() ? QString() : QStringLiteral(" and Empresa=:empresa")) +
           QStringLiteral(" order by Data,recno"));
  // The bounds carry a time because Data holds one: an end bound without it would mean midnight
  // and leave out the interventions made later on the last day.
  q.ParamByName(QStringLiteral("inicio")) = QDateTime(inicio, QTime(0, 0, 0));
  q.ParamByName(QStringLiteral("fim")) = QDateTime(fim, QTime(23, 59, 59));
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.Open();
  QList<TIntervencaoPaf> r;
  for (; !q.Eof(); q.Next()) {
    TIntervencaoPaf i;
    i.Bomba = textoArq(q, "Bomba");
    i.Bico = textoArq(q, "Bico");
    i.Data = q.FieldByName(QStringLiteral("Data")).AsDateTime();
    i.Motivo = textoArq(q, "MotInterv");
    i.CnpjInterventor = textoArq(q, "CnpjInterv");
    i.CpfTecnico = textoArq(q, "CpfInterv");
    i.LacreRemovido = textoArq(q, "NumLacreRem");
    i.LacreNovo = textoArq(q, "NumLacreNov");
    i.EncerranteAntes = textoArq(q, "EncerraAntSub");
    i.EncerranteDepois = textoArq(q, "EncerraAposSub");
    r << i;
  }
  return r;
}
