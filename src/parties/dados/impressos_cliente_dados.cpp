/*
 * Gathers a customer's titles, sales, service orders and dental documents from the network
 * connection and lays them out in work tables on a second connection. The class reads titles
 * through `ler` and spreads them over the slots of `impcarne`. `PreencherMovimentoCliente` empties
 * four work tables and rebuilds them one document at a time: the items, then the `sangria` row,
 * then `AdicionaPagamento`, which needs that row's number. Sums are built by adding to stored
 * rows, so the emptying at the start and the grand total at the end must keep their places.
 */
#include "parties/dados/impressos_cliente_dados.h"

#include "parties/regras/vida_cliente_regras.h"
#include "shared/texto_like.h"

// Expects the statement set and its parameters bound, and a result with these six columns. The
// struct is filled by position, so the order of the values must follow the order of its fields.
std::vector<TituloConta> TImpressosClienteDados::ler(TConsulta& q) {
  q.Open();
  std::vector<TituloConta> t;
  for (; !q.Eof(); q.Next())
    t.push_back({q.FieldByName(QStringLiteral("cliente")).AsString(), q.FieldByName(QStringLiteral("documento")).AsString(),
                 q.FieldByName(QStringLiteral("empresa")).AsString(),
                 q.FieldByName(QStringLiteral("datadocumento")).AsDate(),
                 q.FieldByName(QStringLiteral("datavencimento")).AsDate(),
                 q.FieldByName(QStringLiteral("valorprevisto")).AsFloat()});
  return t;
}

std::vector<TituloConta> TImpressosClienteDados::TitulosCarne(const QString& cliente, const QDate& emissao,
                                                              const QString& prefixo) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select * from recpag where cliente=:cliente and tipo=2 and documento like :prefixo "
                          "and datadocumento=:emissao order by datavencimento"));
  q.ParamByName(QStringLiteral("cliente")) = cliente;
  // The prefix is escaped before the % is added, so only its end is open: VN10 finds VN10 and also
  // VN10-1.
  q.ParamByName(QStringLiteral("prefixo")) = EscaparLike(prefixo) + QLatin1Char('%');
  q.ParamByName(QStringLiteral("emissao")) = emissao;
  return ler(q);
}

// Reads the titles whose mark `DesmarcarTitulos` clears, so it has to be called before that one;
// afterwards it finds none.
std::vector<TituloConta> TImpressosClienteDados::TitulosMarcados(const QString& cliente) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select * from recpag where (tipo=2 or tipo=8) and anexado='C' and cliente=:cliente "
                          "order by datavencimento"));
  q.ParamByName(QStringLiteral("cliente")) = cliente;
  return ler(q);
}

// Selects by the two types alone and sorts by issue date, where the other two reads sort by due
// date.
std::vector<TituloConta> TImpressosClienteDados::TitulosEmAberto(const QString& cliente) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select * from recpag where cliente=:cliente and (tipo=8 or tipo=2) order by datadocumento"));
  q.ParamByName(QStringLiteral("cliente")) = cliente;
  return ler(q);
}

// There is no test of the type here: marked titles outside types 2 and 8, which `TitulosMarcados`
// does not return, lose the mark too.
void TImpressosClienteDados::DesmarcarTitulos(const QString& cliente) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("update recpag set anexado='' where anexado='C' and cliente=:cliente"));
  q.ParamByName(QStringLiteral("cliente")) = cliente;
  q.ExecSQL();
}

// The total comes back as text so that the caller can tell "no sale found" (empty) from a sale of
// zero. Only documents that begin with VN or OS are looked up, by company and number together.
QString TImpressosClienteDados::TotalVendaDoTitulo(const TituloConta& titulo) {
  const QString numero = RegrasVida::NumeroVenda(titulo.Documento);
  if (!titulo.Documento.startsWith(QLatin1String("VN")) && !titulo.Documento.startsWith(QLatin1String("OS")))
    return QString();
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select total from venda where empresa=:empresa and numero=:numero limit 1"));
  q.ParamByName(QStringLiteral("empresa")) = titulo.Empresa;
  q.ParamByName(QStringLiteral("numero")) = numero;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

// The table is emptied first, so it holds only the titles of the latest call. One row is written
// for each `FolhaCarne`, and the count of rows is returned.
int TImpressosClienteDados::PreencherImpCarne(const std::vector<TituloConta>& titulos, const QString& endereco) {
  m_local.Executar(QStringLiteral("delete from impcarne"));
  int linhas = 0;
  for (const FolhaCarne& f : FolhasCarne(int(titulos.size()))) {
    // A negative `Segundo` means the row has one title only. Its insert then names just slots 1
    // and 2, and the columns of slots 3 and 4 are left to the table's defaults.
    const int vagas = f.Segundo >= 0 ? 4 : 2;
    QStringList nomes, valores;
    for (int slot = 1; slot <= vagas; ++slot)
      for (const char* c : {"cli", "end", "emi", "ven", "doc", "val", "tot"}) {
        nomes << QString::fromLatin1(c) + QString::number(slot);
        valores << QLatin1Char(':') + QString::fromLatin1(c) + QString::number(slot);
      }
    TConsulta ins(&m_local);
    ins.SetSQL(QStringLiteral("insert into impcarne (") + nomes.join(QLatin1Char(',')) + QStringLiteral(") values (") +
               valores.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (int slot = 1; slot <= vagas; ++slot) {
      // Slots 1 and 2 are the two halves of the first leaf, 3 and 4 of the next.
      const TituloConta& t = titulos[size_t(slot <= 2 ? f.Primeiro : f.Segundo)];
      const QString s = QString::number(slot);
      ins.ParamByName(QStringLiteral("cli") + s) = t.Cliente;
      ins.ParamByName(QStringLiteral("end") + s) = endereco;
      ins.ParamByName(QStringLiteral("emi") + s) = t.Emissao;
      ins.ParamByName(QStringLiteral("ven") + s) = t.Vencimento;
      ins.ParamByName(QStringLiteral("doc") + s) = t.Documento;
      ins.ParamByName(QStringLiteral("val") + s) = t.Valor;
      const QString total = TotalVendaDoTitulo(t);
      // No total is stored as null and not as 0, which would read as a sale worth nothing.
      ins.ParamByName(QStringLiteral("tot") + s) = total.isEmpty() ? QVariant() : QVariant(total.toDouble());
    }
    ins.ExecSQL();
    ++linhas;
  }
  return linhas;
}

// Counts the filled columns among dente0 to dente15, so the result runs from 0 to 16. A column the
// row lacks, or one with only spaces, does not count. `PreencherMovimentoCliente` uses the number
// as the item's quantity.
int DentesTratados(const TConsulta& linha) {
  int n = 0;
  for (int i = 0; i <= 15; ++i) {
    const auto f = linha.FindField(QStringLiteral("dente%1").arg(i));
    if (f && !f->AsString().trimmed().isEmpty()) ++n;
  }
  return n;
}

namespace {

// The one failure this code forgives, since an installation may lack a table; callers throw the
// others on.
bool tabelaFalta(const ErroBanco& e) { return e.Codigo == CodigoErro::TabelaInexistente; }

// A column the result lacks gives 0 and not an error. This lets one loop read several header and
// item tables through "select *", but a misspelt name also goes unnoticed.
double campo(const TConsulta& q, const char* nome) {
  const auto f = q.FindField(QString::fromLatin1(nome));
  return f ? f->AsFloat() : 0;
}
// The same tolerance for text: a missing column reads as empty.
QString textoImpresso(const TConsulta& q, const char* nome) {
  const auto f = q.FindField(QString::fromLatin1(nome));
  return f ? f->AsString() : QString();
}

// Writes the document's row and returns its number, which `AdicionaPagamento` takes as
// `recnoSangria`. Both payment totals start at 0 and not null, because adding to null in SQL gives
// null.
qint64 inserirDocumento(TConexao& tmp, const QString& documento, const QString& nf, const QString& cliente,
                        const QDate& data, double acrescimo, double descontos, double total, const QString& vendedor,
                        const QString& cupom, const QString& serie) {
  TConsulta ins(&tmp);
  ins.SetSQL(QStringLiteral("insert into sangria (documento,notafiscal,cliente,data,acrescimo,descontos,total,vendedor,"
                            "qtde,unidade,customedio,lucro,descricao,cupomfiscal,serie,totalpagamentosprevisto,"
                            "totalpagamentosrealizado) values (:documento,:nf,:cliente,:data,:acrescimo,:descontos,"
                            ":total,:vendedor,0,'',0,0,'',:cupom,:serie,0,0)"));
  ins.ParamByName(QStringLiteral("documento")) = documento;
  ins.ParamByName(QStringLiteral("nf")) = nf;
  ins.ParamByName(QStringLiteral("cliente")) = cliente;
  ins.ParamByName(QStringLiteral("data")) = data;
  ins.ParamByName(QStringLiteral("acrescimo")) = acrescimo;
  ins.ParamByName(QStringLiteral("descontos")) = descontos;
  ins.ParamByName(QStringLiteral("total")) = total;
  ins.ParamByName(QStringLiteral("vendedor")) = vendedor;
  ins.ParamByName(QStringLiteral("cupom")) = cupom;
  ins.ParamByName(QStringLiteral("serie")) = serie;
  // Run as a plain statement: the connection keeps the new row's number.
  tmp.Executar(ins.TextoFinal());
  return qint64(tmp.LastInsertId());
}

// The five numbers are all doubles passed by position, so a swapped pair would compile: quantity,
// entry value, exit value, discount, surcharge.
void inserirItem(TConexao& tmp, const QString& codigo, const QString& descricao, const QString& documento,
                 double qtde, double entrada, double saida, double desconto, double acrescimo) {
  TConsulta ins(&tmp);
  ins.SetSQL(QStringLiteral("insert into moviment (codigo,descricao,documento,qtdeentrada,valorentrada,valorsaida,"
                            "desconto,acrescimo) values (:codigo,:descricao,:documento,:qtde,:entrada,:saida,"
                            ":desconto,:acrescimo)"));
  ins.ParamByName(QStringLiteral("codigo")) = codigo;
  ins.ParamByName(QStringLiteral("descricao")) = descricao;
  ins.ParamByName(QStringLiteral("documento")) = documento;
  ins.ParamByName(QStringLiteral("qtde")) = qtde;
  ins.ParamByName(QStringLiteral("entrada")) = entrada;
  ins.ParamByName(QStringLiteral("saida")) = saida;
  ins.ParamByName(QStringLiteral("desconto")) = desconto;
  ins.ParamByName(QStringLiteral("acrescimo")) = acrescimo;
  ins.ExecSQL();
}

}  // namespace

// Books the titles of one document in three places: the sums by payment form in `fpagar`, one row
// per title in `recetmp`, and the two payment totals of the `sangria` row. That row must exist
// already. Call it once per document, since the sums are added to and a second call would double
// them.
void AdicionaPagamento(TConexao& rede, TConexao& tmp, const QString& cliente, const QString& documento,
                       const QString& empresa, const QString& notaFiscal, qint64 recnoSangria,
                       const ValorBrutoTitulo& bruto) {
  // The document's titles in the ledger, else in its archive.
  QString tabela;
  TConsulta titulos(&rede);
  for (const char* t : {"recpag", "hstconta"}) {
    // Kept outside the loop because after the break it still names the table the titles came from.
    // `bruto` receives it with each `recno`, which alone does not say which table it belongs to.
    tabela = QLatin1String(t);
    QString sql = QStringLiteral("select recno,datapagamento,valorreal,formapagamento,clienteconta,datavencimento,"
                                 "valorprevisto from ") +
                  tabela + QStringLiteral(" where cliente=:cliente and empresa=:empresa and (documento like :documento");
    // A blank invoice number must not reach the pattern: it would become a bare %, which matches
    // every title the customer has in that company. The same test guards the binding below, as the
    // parameter exists only when this text was added.
    if (!notaFiscal.trimmed().isEmpty()) sql += QStringLiteral(" or documento like :nf");
    sql += tabela == QLatin1String("recpag") ? QStringLiteral(") order by datavencimento")
                                             : QStringLiteral(") order by datapagamento");
    titulos.SetSQL(sql);
    titulos.ParamByName(QStringLiteral("cliente")) = cliente;
    titulos.ParamByName(QStringLiteral("empresa")) = empresa;
    titulos.ParamByName(QStringLiteral("documento")) = EscaparLike(documento) + QLatin1Char('%');
    if (!notaFiscal.trimmed().isEmpty())
      titulos.ParamByName(QStringLiteral("nf")) = EscaparLike(notaFiscal.trimmed()) + QLatin1Char('%');
    try {
      titulos.Open();
    } catch (const ErroBanco& e) {
      // An installation without the archive has no archived titles.
      if (!tabelaFalta(e)) throw;
      continue;
    }
    // Titles found in the first table end the search, so the second is read only when the first
    // has none or does not exist.
    if (!titulos.IsEmpty()) break;
  }
  // `Active` is asked first because the last `Open` may have failed on a missing table. Without
  // titles the document keeps its payment totals of 0.
  if (!titulos.Active() || titulos.IsEmpty()) return;

  double previsto = 0, realizado = 0;
  for (titulos.First(); !titulos.Eof(); titulos.Next()) {
    const qint64 recno = titulos.FieldByName(QStringLiteral("recno")).AsInteger();
    const QString forma = textoImpresso(titulos, "formapagamento");
    // Without a `bruto` function the stored value is used as it is.
    const double esperado = bruto ? bruto(forma, recno, tabela, campo(titulos, "valorprevisto"))
                                  : campo(titulos, "valorprevisto");
    const double recebido = campo(titulos, "valorreal");
    // A title counts as paid by the value received, whatever its payment date says.
    const bool pago = recebido > 0;
    // An unpaid title adds 0 and `bruto` is not asked about it. A title of 100 still open adds 100
    // to the expected sum and nothing to the received one.
    const double recebidoBruto = !pago ? 0 : bruto ? bruto(forma, recno, tabela, recebido) : recebido;

    TConsulta existe(&tmp);
    existe.SetSQL(QStringLiteral("select recno from fpagar where formapagamento=:forma limit 0,1"));
    existe.ParamByName(QStringLiteral("forma")) = forma;
    existe.Open();
    // The form's row is created with zeros before the sum, because the update below would
    // otherwise find no row and the value would be lost. Two titles of 50 and 30 in one form end
    // as a single row with 80.
    if (existe.Eof()) {
      TConsulta nova(&tmp);
      nova.SetSQL(QStringLiteral("insert into fpagar (formapagamento,entrada,saida) values (:forma,0,0)"));
      nova.ParamByName(QStringLiteral("forma")) = forma;
      nova.ExecSQL();
    }
    TConsulta soma(&tmp);
    // In this table `entrada` carries what was expected and `saida` what was received.
    soma.SetSQL(QStringLiteral("update fpagar set entrada=entrada+:entrada,saida=saida+:saida where formapagamento=:forma"));
    soma.ParamByName(QStringLiteral("entrada")) = esperado;
    soma.ParamByName(QStringLiteral("saida")) = recebidoBruto;
    soma.ParamByName(QStringLiteral("forma")) = forma;
    soma.ExecSQL();

    TConsulta parcela(&tmp);
    parcela.SetSQL(QStringLiteral("insert into recetmp (custoprincipal,formapagamento,clienteconta,data,valorprevisto,"
                                  "datapagamento,valorreal) values (:documento,:forma,:conta,:vencimento,:previsto,"
                                  ":pagamento,:real)"));
    parcela.ParamByName(QStringLiteral("documento")) = documento;
    parcela.ParamByName(QStringLiteral("forma")) = forma;
    parcela.ParamByName(QStringLiteral("conta")) = textoImpresso(titulos, "clienteconta");
    const auto vencimento = titulos.FieldByName(QStringLiteral("datavencimento"));
    // A title without a due date keeps it null in the work table.
    parcela.ParamByName(QStringLiteral("vencimento")) = vencimento.IsNull() ? QVariant() : QVariant(vencimento.AsDate());
    parcela.ParamByName(QStringLiteral("previsto")) = esperado;
    const auto pagamento = titulos.FieldByName(QStringLiteral("datapagamento"));
    // The payment date is copied only with a value received, so an open title shows neither.
    parcela.ParamByName(QStringLiteral("pagamento")) =
        pago && !pagamento.IsNull() ? QVariant(pagamento.AsDate()) : QVariant();
    // Null keeps an open title apart from one with a figure; the running sum below takes 0 for it.
    parcela.ParamByName(QStringLiteral("real")) = pago ? QVariant(recebidoBruto) : QVariant();
    parcela.ExecSQL();
    previsto += esperado;
    realizado += recebidoBruto;
  }
  TConsulta totais(&tmp);
  totais.SetSQL(QStringLiteral("update sangria set totalpagamentosprevisto=totalpagamentosprevisto+:previsto,"
                               "totalpagamentosrealizado=totalpagamentosrealizado+:realizado where recno=:recno"));
  totais.ParamByName(QStringLiteral("previsto")) = previsto;
  totais.ParamByName(QStringLiteral("realizado")) = realizado;
  totais.ParamByName(QStringLiteral("recno")) = recnoSangria;
  totais.ExecSQL();
}

// Both dates belong to the period. The returned totals are summed by document type while the rows
// are written, and `Documentos` counts the documents of all the steps.
TotaisMovimentoCliente PreencherMovimentoCliente(TConexao& rede, TConexao& tmp, const QString& cliente,
                                                 const QDate& inicio, const QDate& fim, const ValorBrutoTitulo& bruto,
                                                 const ProgressoMovimento& progresso) {
  TotaisMovimentoCliente t;
  // The progress function may be empty. Stage 0 is the dental step and 1 to 4 are the pairs of
  // tables in `passos`.
  const auto avancar = [&progresso](int etapa, int documentos, int atual) {
    if (progresso) progresso(etapa, documentos, atual);
  };
  // Needed before anything is added: rows left by an earlier run would be summed into this one,
  // above all in `fpagar`, whose rows are reused by payment form.
  for (const char* tabela : {"sangria", "moviment", "fpagar", "recetmp"})
    tmp.Executar(QStringLiteral("delete from ") + QLatin1String(tabela));

  // Dental treatments and budgets.
  try {
    TConsulta cab(&rede);
    cab.SetSQL(QStringLiteral("select tipo,total,numero,cliente,data,descontototal,dentista,empresa from radiog "
                              "where cliente=:cliente and data>=:inicio and data<=:fim"));
    cab.ParamByName(QStringLiteral("cliente")) = cliente;
    cab.ParamByName(QStringLiteral("inicio")) = inicio;
    cab.ParamByName(QStringLiteral("fim")) = fim;
    cab.Open();
    avancar(0, cab.RecordCount(), 0);
    for (; !cab.Eof(); cab.Next()) {
      const QString tipo = textoImpresso(cab, "tipo");
      // Type 1 goes to the budgets and type 2 to the treatments. A document of another type is
      // still written and counted but enters neither total.
      if (tipo == QLatin1String("1")) t.OrcamentosDentais += campo(cab, "total");
      if (tipo == QLatin1String("2")) t.TratamentosDentais += campo(cab, "total");
      const QString numero = textoImpresso(cab, "numero");
      TConsulta linhas(&rede);
      linhas.SetSQL(QStringLiteral("select * from radiogdt where numero=:numero"));
      linhas.ParamByName(QStringLiteral("numero")) = numero;
      linhas.Open();
      // Starts from the discount of the header and gathers that of each line, both as amounts.
      double descontos = campo(cab, "descontototal");
      for (; !linhas.Eof(); linhas.Next()) {
        descontos += campo(linhas, "desconto");
        // The entry value is the line before its discount: a total of 90 with a discount of 10
        // gives 100 in and 90 out.
        inserirItem(tmp, textoImpresso(linhas, "planosaude"), textoImpresso(linhas, "ocorrencia"), numero, DentesTratados(linhas),
                    campo(linhas, "total") + campo(linhas, "desconto"), campo(linhas, "total"),
                    campo(linhas, "desconto"), 0);
      }
      // Comes after the lines, when the sum of discounts is complete, and before the payments,
      // which need the number it returns.
      const qint64 linha = inserirDocumento(tmp, numero, QString(), textoImpresso(cab, "cliente"),
                                            cab.FieldByName(QStringLiteral("data")).AsDate(), 0, descontos,
                                            campo(cab, "total"), textoImpresso(cab, "dentista"), QString(), QString());
      AdicionaPagamento(rede, tmp, cliente, numero, textoImpresso(cab, "empresa"), QString(), linha, bruto);
      ++t.Documentos;
    }
  } catch (const ErroBanco& e) {
    if (!tabelaFalta(e)) throw;
  }

  // Archived sales, archived service orders, sales, service orders.
  const char* const passos[][2] = {{"movihst", "dethst"}, {"oshst", "osdethst"}, {"venda", "vendadet"}, {"os", "osdet"}};
  int etapa = 0;
  // Each pair is a header table and its item table. The archives come before the current tables,
  // and the position in the list gives the stage reported.
  for (const auto& passo : passos) {
    ++etapa;
    // The try is inside the loop, so a missing table ends only its own step and the next pair is
    // still read.
    try {
      TConsulta cab(&rede);
      cab.SetSQL(QStringLiteral("select * from ") + QLatin1String(passo[0]) +
                 QStringLiteral(" where cliente=:cliente and (tipo=1 or tipo=0 or tipo=6 or tipo=7) and data>=:inicio "
                                "and data<=:fim"));
      cab.ParamByName(QStringLiteral("cliente")) = cliente;
      cab.ParamByName(QStringLiteral("inicio")) = inicio;
      cab.ParamByName(QStringLiteral("fim")) = fim;
      cab.Open();
      avancar(etapa, cab.RecordCount(), 0);
      for (; !cab.Eof(); cab.Next()) {
        const QString tipo = textoImpresso(cab, "tipo");
        const double total = campo(cab, "total");
        // The type of the row decides the total, not the table it came from: a type 1 row adds to
        // the sales in each of the four steps.
        if (tipo == QLatin1String("0")) t.OrdensServico += total;
        if (tipo == QLatin1String("1")) t.Vendas += total;
        if (tipo == QLatin1String("6")) t.Pedidos += total;
        if (tipo == QLatin1String("7")) t.Devolucoes += total;
        const QString numero = textoImpresso(cab, "numero");
        double descontos = campo(cab, "descontototal"), acrescimos = campo(cab, "acrescimototal");
        TConsulta itens(&rede);
        itens.SetSQL(QStringLiteral("select codigo,descricao,numero,qtde,precovenda,total,desconto,acrescimo from ") +
                     QLatin1String(passo[1]) + QStringLiteral(" where empresa=:empresa and numero=:numero"));
        itens.ParamByName(QStringLiteral("empresa")) = textoImpresso(cab, "empresa");
        itens.ParamByName(QStringLiteral("numero")) = numero;
        itens.Open();
        for (; !itens.Eof(); itens.Next()) {
          const double preco = campo(itens, "precovenda");
          // Here the item's discount and surcharge are percentages of its price, unlike the
          // amounts in the dental lines: 5 on a price of 200 gives 10. They become amounts before
          // joining the header's totals.
          const double desconto = campo(itens, "desconto") * preco / 100;
          const double acrescimo = campo(itens, "acrescimo") * preco / 100;
          descontos += desconto;
          acrescimos += acrescimo;
          inserirItem(tmp, textoImpresso(itens, "codigo"), textoImpresso(itens, "descricao"), numero, campo(itens, "qtde"), preco,
                      campo(itens, "total"), desconto, acrescimo);
        }
        const qint64 linha = inserirDocumento(tmp, numero, textoImpresso(cab, "nf"), textoImpresso(cab, "cliente"),
                                              cab.FieldByName(QStringLiteral("data")).AsDate(), acrescimos, descontos,
                                              total, textoImpresso(cab, "vendedor"), textoImpresso(cab, "cupomfiscal"),
                                              textoImpresso(cab, "serie"));
        // The invoice number goes along so that titles filed under it are found as well as those
        // under the document's number.
        AdicionaPagamento(rede, tmp, cliente, numero, textoImpresso(cab, "empresa"), textoImpresso(cab, "nf"), linha, bruto);
        const auto recno = cab.FindField(QStringLiteral("recno"));
        avancar(etapa, cab.RecordCount(), recno ? int(recno->AsInteger()) : cab.RecNo());
        ++t.Documentos;
      }
    } catch (const ErroBanco& e) {
      // An installation without the archive tables has no archived rows.
      if (!tabelaFalta(e)) throw;
    }
  }
  // Must stay last, as it sums the rows present at that moment and a form added later would not be
  // in it. With no payments the sums are null, and `coalesce` turns them into a total row of
  // zeros.
  tmp.Executar(QStringLiteral("insert into fpagar (formapagamento,entrada,saida) select 'Total Geral',"
                              "coalesce(sum(entrada),0),coalesce(sum(saida),0) from fpagar"));
  return t;
}
