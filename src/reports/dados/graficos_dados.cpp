/*
 * Gathers the figures behind the report charts: a query method runs grouped SQL on each source,
 * adds the rows into LinhaGrafico lines shared by all sources, then works out shares and may sort
 * or cut the list. A source is a header table with its item table, and those the database lacks
 * are passed over. LinhaGrafico has general-purpose columns, so what Entrada or Saldo holds
 * depends on the method. Figures are read through m_rede, while Gravar, Ler and the table helpers
 * keep finished lines in scratch tables through m_tmp.
 */
#include "reports/dados/graficos_dados.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

#include "platform/banco.h"
#include "platform/catalogo_banco.h"
#include "shared/rotinas_data.h"

using namespace RegrasGraficos;

namespace {

// An invalid date becomes null, and a comparison with null is not true for any row, so such a
// period selects nothing.
QString dataSqlDados(const QDate& d) {
  return d.isValid() ? QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'')
                     : QStringLiteral("null");
}

// The join of a header (h) with its items (i).
QString juncaoDados(const FonteGrafico& f) {
  // Both tables have Empresa and Numero, so a filter on this join has to name h or i; hence
  // Condicao("h.") in the callers. The closing space lets a where follow directly.
  return QStringLiteral(" from ") + f.Cabecalho + QStringLiteral(" h join ") + f.Itens +
         QStringLiteral(" i on i.Empresa=h.Empresa and i.Numero=h.Numero ");
}

// Gravar and Ler both go by this order: five texts, then thirteen numbers. A column added or moved
// here must be added or moved in both.
const QString& colunasGravadas() {
  static const QString c = QStringLiteral(
      "MesAno,CustoPrincipal,Indicacao,Empresa,CustoSecundario,Entrada,Saida,Month,Percentual,Percentual1,Exclui,"
      "Saldo,MediaEntrada,MediaSaida,ReceitaBruta,Despesas,Comissoes,ReceitaLiquida");
  return c;
}

// The year and day only make a valid date to take the name from. A number outside 1 to 12 gives an
// empty label.
QString nomeMesDados(int mes) { return mes >= 1 && mes <= 12 ? RotinasData::NomeMes(QDate(2000, mes, 1)) : QString(); }

}  // namespace

std::vector<FonteGrafico> TGraficosDados::Fontes(bool comProducao) {
  std::vector<FonteGrafico> f = {{QStringLiteral("movihst"), QStringLiteral("dethst")},
                                 {QStringLiteral("oshst"), QStringLiteral("osdethst")},
                                 {QStringLiteral("venda"), QStringLiteral("vendadet")},
                                 {QStringLiteral("os"), QStringLiteral("osdet")}};
  if (comProducao) {
    f.push_back({QStringLiteral("producao"), QStringLiteral("produtos")});
    f.push_back({QStringLiteral("prodhst"), QStringLiteral("prodthst")});
  }
  return f;
}

// The tables are looked up once for all sources, before the loop. A missing source is skipped
// without an error, yet passar still gets its number, so the count runs to the same end whatever
// the database holds. With comItens false the header alone is enough.
void TGraficosDados::cadaFonte(const std::vector<FonteGrafico>& fontes, bool comItens,
                               const std::function<void(const FonteGrafico&)>& ler) {
  QStringList nomes;
  for (const auto& f : fontes) nomes << f.Cabecalho << f.Itens;
  const QSet<QString> existem = TabelasExistentesGrafico(m_rede, nomes);
  int passo = 0;
  for (const auto& f : fontes) {
    passar(++passo);
    if (existem.contains(f.Cabecalho) && (!comItens || existem.contains(f.Itens))) ler(f);
  }
}

QSet<QString> TabelasExistentesGrafico(TConexao& conexao, const QStringList& tabelas) {
  const QStringList presentes = TabelasNoBanco(conexao, tabelas);
  return QSet<QString>(presentes.begin(), presentes.end());
}

// Each day owns a slot from the start, day 1 in slot 0 up to day 31 in slot 30, so the sources add
// up in place and the result is in day order without a sort. Entrada counts documents here; the
// money is in ReceitaBruta. The 5th of March and the 5th of April share a line.
ResultadoGrafico TGraficosDados::Dia(const FiltroGrafico& filtro) {
  ResultadoGrafico r;
  std::vector<LinhaGrafico> dias(31);
  for (int d = 0; d < 31; ++d) {
    dias[size_t(d)].MesAno = QStringLiteral("%1").arg(d + 1, 2, 10, QLatin1Char('0'));
    dias[size_t(d)].Month = d + 1;
  }
  cadaFonte(Fontes(), false, [&](const FonteGrafico& f) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select day(Data),count(*),sum(Total) from ") + f.Cabecalho + QStringLiteral(" where ") +
             filtro.Condicao() + QStringLiteral(" group by day(Data)"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const int d = int(q.Fields(0).AsInteger());
      if (d < 1 || d > 31) continue;
      dias[size_t(d - 1)].Entrada += double(q.Fields(1).AsInteger());
      dias[size_t(d - 1)].ReceitaBruta += q.Fields(2).AsFloat();
      r.TotalDocumentos += q.Fields(2).AsFloat();
    }
  });
  // Days without documents are left out, so a line's position does not tell its day; MesAno and
  // Month do.
  for (auto& d : dias)
    if (d.Entrada != 0) r.Linhas.push_back(d);
  return r;
}

ResultadoGrafico TGraficosDados::MesAno(const FiltroGrafico& filtro) {
  ResultadoGrafico r;
  // Ordered by month number, so January comes first even in a period from November to February.
  // Equal months of different years fall together.
  std::map<int, double> entrada, documentos;
  std::map<int, bool> comItens;
  double descontos = 0, comDesconto = 0;
  cadaFonte(Fontes(), true, [&](const FonteGrafico& f) {
    // The documents per month (k=0) and the items of registered products
    // per month (k=1), in one statement.
    TConsulta q(&m_rede);
    // Both halves give six columns, as union all needs, the second filling the last two with
    // zeros. DescontoTotal>0 is 1 or 0 in MySQL, so its sum counts the discounted documents. The
    // product is tested with exists and not joined: a code registered for three companies would
    // otherwise count its item three times.
    q.SetSQL(QStringLiteral("select 0 k,month(Data),count(*),sum(Total),sum(DescontoTotal>0),"
                            "sum(case when DescontoTotal>0 then DescontoTotal else 0 end) from ") +
             f.Cabecalho + QStringLiteral(" where ") + filtro.Condicao() +
             QStringLiteral(" group by month(Data) union all select 1,month(h.Data),count(*),sum(i.Total),0,0") +
             juncaoDados(f) + QStringLiteral("where ") + filtro.Condicao(QStringLiteral("h.")) +
             QStringLiteral(" and exists (select 1 from estoque e where e.Codigo=i.Codigo) group by month(h.Data)"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const int m = int(q.Fields(1).AsInteger());
      if (q.Fields(0).AsInteger() == 0) {
        documentos[m] += double(q.Fields(2).AsInteger());
        r.TotalDocumentos += q.Fields(3).AsFloat();
        comDesconto += double(q.Fields(4).AsInteger());
        descontos += q.Fields(5).AsFloat();
      } else {
        // The month is marked even if its items add up to zero. A month with documents but no
        // registered product gets no line, though its value is in TotalDocumentos.
        comItens[m] = true;
        entrada[m] += q.Fields(3).AsFloat();
      }
    }
  });
  // The discounts become a line before the shares are worked out, so they take part in them. Here
  // Entrada is the amount taken off and Saldo the number of documents that had a discount.
  if (comDesconto > 0) {
    LinhaGrafico d;
    d.CustoPrincipal = QString::fromUtf8(kDescontos);
    d.Entrada = descontos;
    d.Saldo = comDesconto;
    r.Linhas.push_back(d);
  }
  for (const auto& [m, tem] : comItens) {
    (void)tem;
    LinhaGrafico l;
    l.CustoPrincipal = nomeMesDados(m);
    l.Entrada = entrada[m];
    l.Saldo = documentos[m];
    r.Linhas.push_back(l);
  }
  PercentuaisDeValor(r.Linhas);
  return r;
}

ResultadoGrafico TGraficosDados::MesLinear(const FiltroGrafico& filtro) {
  ResultadoGrafico r;
  cadaFonte(Fontes(), false, [&](const FonteGrafico& f) {
    TConsulta q(&m_rede);
    // Ordering by min(Data) puts a source's months in calendar order: from November to February
    // they come as 11, 12, 1, 2, where the month number would start at 1. Later sources add to the
    // line of the same label.
    q.SetSQL(QStringLiteral("select month(Data),sum(Total),count(*),min(Data) p from ") + f.Cabecalho +
             QStringLiteral(" where ") + filtro.Condicao() + QStringLiteral(" group by month(Data) order by p"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      LinhaGrafico& l = LinhaDoRotulo(r.Linhas, nomeMesDados(int(q.Fields(0).AsInteger())));
      l.Entrada += q.Fields(1).AsFloat();
      l.Saldo += double(q.Fields(2).AsInteger());
      r.TotalDocumentos += q.Fields(1).AsFloat();
    }
  });
  PercentuaisDeValor(r.Linhas);
  return r;
}

// Sets companies side by side. The key is the first 7 characters of Empresa and is stored in
// MesAno, which Gravar cuts to the same 7. The Media columns hold summed quantities; nothing is
// divided here.
ResultadoGrafico TGraficosDados::Comparativo(const FiltroGrafico& filtro) {
  ResultadoGrafico r;
  cadaFonte(Fontes(), true, [&](const FonteGrafico& f) {
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select left(i.Empresa,7) k,i.Tipo,sum(i.Total),sum(i.Qtde)") + juncaoDados(f) +
             QStringLiteral("where ") + filtro.Condicao(QStringLiteral("h.")) +
             QStringLiteral(" and exists (select 1 from estoque e where e.Codigo=i.Codigo) group by k,i.Tipo"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString chave = q.Fields(0).AsString(), tipo = q.Fields(1).AsString();
      // A new key opens a line before its type is looked at, so a company whose items are neither
      // outgoing nor incoming still appears, with zeros.
      auto it = std::find_if(r.Linhas.begin(), r.Linhas.end(), [&](const LinhaGrafico& l) { return l.MesAno == chave; });
      if (it == r.Linhas.end()) {
        r.Linhas.push_back({});
        r.Linhas.back().MesAno = chave;
        it = r.Linhas.end() - 1;
      }
      if (TipoSaida(tipo)) {
        it->Saida += q.Fields(2).AsFloat();
        it->MediaSaida += q.Fields(3).AsFloat();
      } else if (TipoEntrada(tipo)) {
        it->Entrada += q.Fields(2).AsFloat();
        it->MediaEntrada += q.Fields(3).AsFloat();
      }
    }
  });
  std::stable_sort(r.Linhas.begin(), r.Linhas.end(), [](const LinhaGrafico& a, const LinhaGrafico& b) {
    return a.MesAno.toUpper() < b.MesAno.toUpper();
  });
  // Numbered after the sort, so Month is the place in the final list, counted from 1.
  for (size_t i = 0; i < r.Linhas.size(); ++i) r.Linhas[i].Month = double(i + 1);
  return r;
}

// Does the common work of Grupo and SubGrupo. rotulo is SQL for one item's label and may use the
// aliases h and i. Items with a null label go under semRotulo, or are dropped when semRotulo is a
// null QString; an empty but not null one would count as a label.
ResultadoGrafico TGraficosDados::pizzaItens(const FiltroGrafico& filtro, const std::vector<FonteGrafico>& fontes,
                                            const QString& rotulo, const QString& semRotulo, bool descontos) {
  ResultadoGrafico r;
  double desconto = 0, comDesconto = 0;
  cadaFonte(fontes, true, [&](const FonteGrafico& f) {
    // The documents' totals (k=0) and the items per label (k=1), in one
    // statement.
    TConsulta q(&m_rede);
    // The label is worked out per item in the inner select and grouped outside it. The documents'
    // totals come from the header alone; taken from the join, a document of 100 with 3 items would
    // count as 300.
    q.SetSQL(QStringLiteral("select 0 k,null r,sum(Total),sum(DescontoTotal>0),sum(case when DescontoTotal>0 then "
                            "DescontoTotal else 0 end) from ") +
             f.Cabecalho + QStringLiteral(" where ") + filtro.Condicao() +
             QStringLiteral(" union all select 1,r,sum(t),sum(n),0 from (select ") + rotulo +
             QStringLiteral(" r,i.Total t,i.Qtde n") + juncaoDados(f) + QStringLiteral("where ") +
             filtro.Condicao(QStringLiteral("h.")) + QStringLiteral(") x group by r"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      if (q.Fields(0).AsInteger() == 0) {
        r.TotalDocumentos += q.Fields(2).AsFloat();
        comDesconto += double(q.Fields(3).AsInteger());
        desconto += q.Fields(4).AsFloat();
        continue;
      }
      if (q.Fields(1).IsNull() && semRotulo.isNull()) continue;
      QString nome = q.Fields(1).IsNull() ? semRotulo : q.Fields(1).AsString();
      LinhaGrafico& l = LinhaDoRotulo(r.Linhas, nome);
      l.Entrada += q.Fields(2).AsFloat();
      l.Saldo += q.Fields(3).AsFloat();
    }
  });
  // Discounts lower the value, so unlike in MesAno the amount is negative: three documents with 50
  // off in all add 3 to Saldo and -50 to Entrada.
  if (descontos && comDesconto > 0) {
    LinhaGrafico& d = LinhaDoRotulo(r.Linhas, QString::fromUtf8(kDescontos));
    d.Saldo += comDesconto;
    d.Entrada -= desconto;
  }
  PercentuaisDeQuantidade(r.Linhas);
  return r;
}

ResultadoGrafico TGraficosDados::Grupo(const FiltroGrafico& filtro, int pedacos) {
  // A product without group is "Em Branco"; one not registered for the
  // item's company, "Produto não Encontrado".
  ResultadoGrafico r = pizzaItens(
      filtro, Fontes(true),
      QStringLiteral("(select case when coalesce(e.Grupo,'')='' then ") + TextoSql(QString::fromUtf8(kEmBranco)) +
          QStringLiteral(" else e.Grupo end from estoque e where e.Codigo=i.Codigo and e.Empresa=i.Empresa limit 1)"),
      QString::fromUtf8(kSemProduto), true);
  // The cut comes first, so whatever lines it returns are then ordered by falling value.
  r.Linhas = CortarPorEntrada(std::move(r.Linhas), pedacos);
  std::stable_sort(r.Linhas.begin(), r.Linhas.end(),
                   [](const LinhaGrafico& a, const LinhaGrafico& b) { return a.Entrada > b.Entrada; });
  return r;
}

ResultadoGrafico TGraficosDados::SubGrupo(const FiltroGrafico& filtro, int pedacos) {
  // The company is not part of the match, so a product registered only for another company still
  // gives its subgroup. limit 1 keeps the subquery to one value; several registrations would
  // otherwise be an error. The null QString drops items of unregistered products, while their
  // documents still count in TotalDocumentos.
  ResultadoGrafico r = pizzaItens(
      filtro, Fontes(),
      QStringLiteral("(select case when coalesce(e.SubGrupo,'')='' then ") + TextoSql(QString::fromUtf8(kEmBranco)) +
          QStringLiteral(" else e.SubGrupo end from estoque e where e.Codigo=i.Codigo limit 1)"),
      QString(), true);
  r.Linhas = CortarPorEntrada(std::move(r.Linhas), pedacos);
  return r;
}

ResultadoGrafico TGraficosDados::Atividade(const FiltroGrafico& filtro, int pedacos) {
  // Items of products registered for their company; the customer's activity
  // by the header's customer name (empty when not registered).
  ResultadoGrafico r;
  // coalesce gives an unregistered customer and a null activity the same empty label, so unlike in
  // pizzaItens no label has to be tested for null. Items of unregistered products fall out in the
  // exists test, but their documents stay in TotalDocumentos, which is read from the headers.
  cadaFonte(Fontes(), true, [&](const FonteGrafico& f) {
    TConsulta q(&m_rede);
    // The documents' total (k=0) and the items per activity (k=1), in one
    // statement.
    q.SetSQL(QStringLiteral("select 0 k,null r,sum(Total),0 from ") + f.Cabecalho + QStringLiteral(" where ") +
             filtro.Condicao() +
             QStringLiteral(" union all select 1,r,sum(t),sum(n) from (select coalesce((select c.Atividade from cliente "
                            "c where c.Fantasia=h.Cliente limit 1),'') r,i.Total t,i.Qtde n") +
             juncaoDados(f) + QStringLiteral("where ") + filtro.Condicao(QStringLiteral("h.")) +
             QStringLiteral(" and exists (select 1 from estoque e where e.Codigo=i.Codigo and e.Empresa=i.Empresa)) x "
                            "group by r"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      if (q.Fields(0).AsInteger() == 0) {
        r.TotalDocumentos += q.Fields(2).AsFloat();
        continue;
      }
      LinhaGrafico& l = LinhaDoRotulo(r.Linhas, q.Fields(1).AsString());
      l.Entrada += q.Fields(2).AsFloat();
      l.Saldo += q.Fields(3).AsFloat();
    }
  });
  PercentuaisDeQuantidade(r.Linhas);
  // The largest activities first, as the group pies.
  std::stable_sort(r.Linhas.begin(), r.Linhas.end(),
                   [](const LinhaGrafico& a, const LinhaGrafico& b) { return a.Entrada > b.Entrada; });
  r.Linhas = AglutinarApos(std::move(r.Linhas), pedacos);
  return r;
}

ResultadoGrafico TGraficosDados::Midia(const QDate& inicio, const QDate& fim, const QStringList& marcados) {
  ResultadoGrafico r;
  QStringList vendas;
  if (marcados.contains(QStringLiteral("Venda"))) vendas << QStringLiteral("Tipo=1");
  if (marcados.contains(QStringLiteral("Pedido de Cliente"))) vendas << QStringLiteral("Tipo=6");
  // The brackets keep the or apart from the dates it is joined to by and. With neither type marked
  // the text is just (), which never reaches the database because roda is then false.
  const QString condVenda = QLatin1Char('(') + vendas.join(QStringLiteral(" or ")) + QLatin1Char(')');
  const struct {
    const char* tabela;
    bool roda;
    QString tipos;
  } passos[] = {
      {"venda", !vendas.isEmpty(), condVenda},
      {"movihst", !vendas.isEmpty(), condVenda},
      {"os", marcados.contains(QStringLiteral("Ordem de Serviço")), QStringLiteral("Tipo=0")},
      {"oshst", marcados.contains(QStringLiteral("Ordem de Serviço")), QStringLiteral("Tipo=0")},
      {"radiog", marcados.contains(QStringLiteral("Tratamento")), QStringLiteral("(Tipo=2 or Tipo=3 or Tipo=4)")},
      {"radioghst", marcados.contains(QStringLiteral("Tratamento")), QStringLiteral("(Tipo=2 or Tipo=3 or Tipo=4)")},
  };
  const QString semInformacao = QString::fromUtf8(kSemInformacao);
  QStringList nomes;
  for (const auto& p : passos)
    if (p.roda) nomes << QString::fromLatin1(p.tabela);
  const QSet<QString> existem = nomes.isEmpty() ? QSet<QString>() : TabelasExistentesGrafico(m_rede, nomes);
  int passo = 0;
  for (const auto& p : passos) {
    passar(++passo);
    const QString tabela = QString::fromLatin1(p.tabela);
    if (!p.roda || !existem.contains(tabela)) continue;
    TConsulta q(&m_rede);
    // The inner select sums per customer first, so the indication is looked up once for each
    // customer and not for each document. nullif turns an empty indication into null, and coalesce
    // then gives it the same label as a customer who is not registered.
    q.SetSQL(QStringLiteral("select coalesce(nullif((select c.indicacao from cliente c where c.fantasia=t.cliente "
                            "limit 1),''),") +
             TextoSql(semInformacao) + QStringLiteral(") m,sum(t.total) from (select cliente,sum(total) total from ") +
             tabela + QStringLiteral(" where data>=") + dataSqlDados(inicio) + QStringLiteral(" and data<=") +
             dataSqlDados(fim) + QStringLiteral(" and ") + p.tipos + QStringLiteral(" group by cliente) t group by m"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString m = q.Fields(0).AsString();
      // The label lives in Indicacao, which Gravar cuts to 60 characters, so lines are matched
      // here at that length. Both sides go through ChaveRotulo with the same limit, or one label
      // could open two lines.
      const QString chave = ChaveRotulo(m, 60);
      auto it = std::find_if(r.Linhas.begin(), r.Linhas.end(),
                             [&](const LinhaGrafico& l) { return ChaveRotulo(l.Indicacao, 60) == chave; });
      if (it == r.Linhas.end()) {
        r.Linhas.push_back({});
        r.Linhas.back().Indicacao = m.left(60);
        it = r.Linhas.end() - 1;
      }
      it->Entrada += q.Fields(1).AsFloat();
    }
  }
  PercentuaisDeValor(r.Linhas);
  for (const auto& l : r.Linhas) r.TotalDocumentos += l.Entrada;
  return r;
}

// Adds up sellers' items of products registered for the item's company. With clienteDiario a
// seller is credited with one document per customer and day, and Saldo counts item rows; otherwise
// all the filtered documents count and Saldo is the quantity sold.
ResultadoGrafico TGraficosDados::MelhorVendedor(const FiltroGrafico& filtro, int pedacos, bool clienteDiario) {
  ResultadoGrafico r;
  const QString comProduto =
      QStringLiteral(" and exists (select 1 from estoque e where e.Codigo=i.Codigo and e.Empresa=i.Empresa)");
  // Declared outside the loop over sources, so a customer, seller and day found in one source is
  // not counted again in a later one. The set answers the test; the list keeps the order and the
  // spelling for the table.
  QSet<QString> atendidos;
  QStringList atendidosEmOrdem;
  cadaFonte(Fontes(), true, [&](const FonteGrafico& f) {
    TConsulta q(&m_rede);
    if (!clienteDiario) {
      q.SetSQL(QStringLiteral("select left(h.Vendedor,30) v,sum(i.Total),sum(i.Qtde),min(h.recno) o") + juncaoDados(f) +
               QStringLiteral("where ") + filtro.Condicao(QStringLiteral("h.")) + comProduto +
               QStringLiteral(" group by v order by o"));
      q.Open();
      for (; !q.Eof(); q.Next()) {
        LinhaGrafico& l = LinhaDoRotulo(r.Linhas, q.Fields(0).AsString());
        l.Entrada += q.Fields(1).AsFloat();
        l.Saldo += q.Fields(2).AsFloat();
      }
      return;
    }
    // Each document's counted items, then the documents in their order: the
    // first of a customer, seller and day counts, the others are passed over.
    QHash<qint64, std::pair<double, double>> itens;
    q.SetSQL(QStringLiteral("select h.recno,sum(i.Total),count(*)") + juncaoDados(f) + QStringLiteral("where ") +
             filtro.Condicao(QStringLiteral("h.")) + comProduto + QStringLiteral(" group by h.recno"));
    q.Open();
    for (; !q.Eof(); q.Next())
      itens.insert(q.Fields(0).AsInteger(), {q.Fields(1).AsFloat(), double(q.Fields(2).AsInteger())});
    q.SetSQL(QStringLiteral("select recno,Cliente,left(Vendedor,30),Data from ") + f.Cabecalho +
             QStringLiteral(" where ") + filtro.Condicao() + QStringLiteral(" order by recno"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString texto = q.Fields(1).AsString() + q.Fields(2).AsString() +
                            q.Fields(3).AsDate().toString(QStringLiteral("yyyy-MM-dd"));
      const QString chave = ChaveRotulo(texto, 200);
      if (atendidos.contains(chave)) continue;
      // Marked before the items are looked up: if the day's first document has no counted item it
      // still uses up the day, and a second one with items worth 80 adds nothing.
      atendidos.insert(chave);
      atendidosEmOrdem << texto.left(200);
      const auto it = itens.constFind(q.Fields(0).AsInteger());
      if (it == itens.constEnd()) continue;
      LinhaGrafico& l = LinhaDoRotulo(r.Linhas, q.Fields(2).AsString());
      l.Entrada += it->first;
      l.Saldo += it->second;
    }
  });
  PercentuaisDeQuantidade(r.Linhas);
  // The largest share first; equal shares in the order the sellers were met.
  std::stable_sort(r.Linhas.begin(), r.Linhas.end(),
                   [](const LinhaGrafico& a, const LinhaGrafico& b) { return a.Percentual < b.Percentual; });
  r.Linhas = AglutinarApos(std::move(r.Linhas), pedacos);
  for (const auto& l : r.Linhas) r.TotalDocumentos += l.Entrada;
  if (clienteDiario) {
    // The customers, sellers and days counted, in the scratch table `texto`.
    TTransacao t(m_tmp);
    // The delete and the inserts share one transaction, confirmed after the last batch. An empty
    // list still clears the table; 1200 keys go in as 500, 500 and 200.
    m_tmp.Executar(QStringLiteral("delete from texto"));
    for (qsizetype inicio = 0; inicio < atendidosEmOrdem.size(); inicio += 500) {
      QByteArray sql = QByteArrayLiteral("insert into texto (Dados1) values ");
      for (qsizetype i = inicio; i < std::min(atendidosEmOrdem.size(), inicio + 500); ++i) {
        if (i > inicio) sql += ',';
        sql += '(';
        AnexarTextoSql(sql, atendidosEmOrdem[i]);
        sql += ')';
      }
      m_tmp.ExecutarLatin1(sql);
    }
    t.Confirmar();
  }
  return r;
}

// modo picks the amounts: total takes the documents, produto the items, and ambos adds both into
// the same seller's line. Another value runs no query and gives an empty result.
ResultadoGrafico TGraficosDados::MelhorVendedorPeriodo(const QDate& inicio, const QDate& fim, const QString& modo,
                                                       const QStringList& empresas) {
  ResultadoGrafico r;
  // The period and the companies, of the table named by its alias.
  const auto condicao = [&](const QString& a) {
    // An empty list puts no limit on the company. Companies A and B give a bracketed or in front
    // of the dates; without the brackets the dates would bind to B alone.
    QString c;
    if (!empresas.isEmpty()) {
      QStringList e;
      for (const QString& n : empresas) e << a + QStringLiteral(".Empresa=") + TextoSql(n);
      c = QStringLiteral(" (") + e.join(QStringLiteral(" or ")) + QStringLiteral(") and ");
    }
    return c + QLatin1Char(' ') + a + QStringLiteral(".data>=") + dataSqlDados(inicio) + QStringLiteral(" and ") + a +
           QStringLiteral(".data<=") + dataSqlDados(fim);
  };
  const bool total = modo == QLatin1String("total") || modo == QLatin1String("ambos");
  const bool produto = modo == QLatin1String("produto") || modo == QLatin1String("ambos");
  QStringList nomes;
  for (const auto& f : Fontes()) nomes << f.Cabecalho << f.Itens;
  const QSet<QString> existem = TabelasExistentesGrafico(m_rede, nomes);
  // An item sold with no seller of its own (a table's dish: the waiter is
  // the sale's) is its document's seller's.
  const QString vendedorDoItem =
      QStringLiteral("case when coalesce(i.vendedor,'')='' then c.vendedor else i.vendedor end");
  int passo = 0;
  for (const auto& f : Fontes()) {
    passar(++passo);
    // cadaFonte does not fit here, because the two queries need different tables: the documents'
    // needs the header, while the items' can do without it.
    QStringList consultas;
    if (total && existem.contains(f.Cabecalho))
      consultas << QStringLiteral("select sum(c.total),c.vendedor from ") + f.Cabecalho + QStringLiteral(" c where ") +
                       condicao(QStringLiteral("c")) +
                       QStringLiteral(" and c.tipo=1 and c.vendedor<>'' group by c.vendedor order by c.vendedor");
    if (produto && existem.contains(f.Itens)) {
      const bool comCabecalho = existem.contains(f.Cabecalho);
      const QString vendedor = comCabecalho ? vendedorDoItem : QStringLiteral("i.vendedor");
      // The left join keeps items whose document is not found, and <=> matches two null companies,
      // which = would not. The seller expression is repeated in the where because the alias v is
      // not known there; an item with no seller on either side drops out, as null<>'' is not true.
      // Items coded TXSERVICO stay out of the sum.
      consultas << QStringLiteral("select sum(i.total),") + vendedor + QStringLiteral(" v from ") + f.Itens +
                       QStringLiteral(" i ") +
                       (comCabecalho ? QStringLiteral("left join ") + f.Cabecalho +
                                           QStringLiteral(" c on c.numero=i.numero and c.empresa<=>i.empresa ")
                                     : QString()) +
                       QStringLiteral("where ") + condicao(QStringLiteral("i")) +
                       QStringLiteral(" and i.codigo<>'TXSERVICO' and i.tipo=1 and ") + vendedor +
                       QStringLiteral("<>'' group by v order by v");
    }
    for (const QString& sql : consultas) {
      TConsulta q(&m_rede);
      q.SetSQL(sql);
      q.Open();
      for (; !q.Eof(); q.Next()) {
        LinhaGrafico& l = LinhaDoRotulo(r.Linhas, q.Fields(1).AsString());
        l.Entrada += q.Fields(0).AsFloat();
        // Counts the grouped result rows that fed the line, not documents or quantities.
        l.Saldo += 1;
      }
    }
  }
  PercentuaisDeValor(r.Linhas);
  for (const auto& l : r.Linhas) r.TotalDocumentos += l.Entrada;
  return r;
}

// Replaces the whole content of the table in one transaction; with no lines it is left empty. The
// table name goes into the SQL as it is, so it has to be a plain identifier.
void TGraficosDados::Gravar(const std::vector<LinhaGrafico>& linhas, const QString& tabela) {
  TTransacao t(m_tmp);
  m_tmp.Executar(QStringLiteral("delete from ") + tabela);
  constexpr size_t kPorInsert = 500;
  for (size_t inicio = 0; inicio < linhas.size(); inicio += kPorInsert) {
    QByteArray sql = QByteArrayLiteral("insert into ") + tabela.toLatin1() + " (" + colunasGravadas().toLatin1() +
                     ") values ";
    for (size_t i = inicio; i < std::min(linhas.size(), inicio + kPorInsert); ++i) {
      const LinhaGrafico& l = linhas[i];
      if (i > inicio) sql += ',';
      sql += '(';
      // The five texts are cut to 7, 30, 60, 15 and 30 characters; what lies beyond is gone when
      // Ler brings the line back.
      AnexarTextoSql(sql, l.MesAno.left(7));
      sql += ',';
      AnexarTextoSql(sql, l.CustoPrincipal.left(30));
      sql += ',';
      AnexarTextoSql(sql, l.Indicacao.left(60));
      sql += ',';
      AnexarTextoSql(sql, l.Empresa.left(15));
      sql += ',';
      AnexarTextoSql(sql, l.CustoSecundario.left(30));
      // These follow colunasGravadas from Entrada on. All are numbers, so two swapped here would
      // be stored under each other's names without an error.
      for (double v : {l.Entrada, l.Saida, l.Month, l.Percentual, l.Percentual1, l.Exclui, l.Saldo, l.MediaEntrada,
                       l.MediaSaida, l.ReceitaBruta, l.Despesas, l.Comissoes, l.ReceitaLiquida}) {
        sql += ',';
        AnexarLiteralSql(sql, v);
      }
      sql += ')';
    }
    m_tmp.ExecutarLatin1(sql);
  }
  t.Confirmar();
}

// ordem goes in after the table name, so it can be an order by or another clause valid there, or
// nothing. TotalDocumentos is not stored and does not come back.
std::vector<LinhaGrafico> TGraficosDados::Ler(const QString& ordem, const QString& tabela) {
  TConsulta q(&m_tmp);
  q.SetSQL(QStringLiteral("select ") + colunasGravadas() + QStringLiteral(" from ") + tabela + QLatin1Char(' ') + ordem);
  q.Open();
  std::vector<LinhaGrafico> r;
  for (; !q.Eof(); q.Next()) {
    LinhaGrafico l;
    l.MesAno = q.Fields(0).AsString();
    l.CustoPrincipal = q.Fields(1).AsString();
    l.Indicacao = q.Fields(2).AsString();
    l.Empresa = q.Fields(3).AsString();
    l.CustoSecundario = q.Fields(4).AsString();
    // Pointers into this row's line, in the order of the columns from the sixth on, so that one
    // loop fills all thirteen. They are made again for each row because l is new each time.
    double* campos[] = {&l.Entrada, &l.Saida, &l.Month, &l.Percentual, &l.Percentual1, &l.Exclui, &l.Saldo,
                        &l.MediaEntrada, &l.MediaSaida, &l.ReceitaBruta, &l.Despesas, &l.Comissoes, &l.ReceitaLiquida};
    for (int i = 0; i < 13; ++i) *campos[i] = q.Fields(5 + i).AsFloat();
    r.push_back(l);
  }
  return r;
}

void TGraficosDados::Limpar(const QString& tabela) { m_tmp.Executar(QStringLiteral("delete from ") + tabela); }

void TGraficosDados::CriarCopiaGrafico(const QString& nome) {
  // like takes over the columns and indexes of grafico but none of its rows, so the copy can serve
  // Gravar and Ler as tabela. The statement fails if the name is taken; Descartar frees it.
  m_tmp.Executar(QStringLiteral("create table ") + nome + QStringLiteral(" like grafico"));
}

void TGraficosDados::Descartar(const QString& nome) {
  m_tmp.Executar(QStringLiteral("drop table if exists ") + nome);
}
