// The consumer notes (model 02) of block C for profile A: one C350 per
// printed note of the period with its items (C370) and its lines by tax
// situation (C390). Three set queries: the notes, their items, their sums by
// situation.
#include <QHash>

#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "platform/banco.h"
#include "shared/rotinas_texto.h"

namespace {

// The header conditions of a consumer note in table `h`: kinds of the run,
// in the period, with a printed number.
QString notasConsumidorSped(bool multiEmpresa) {
  // The blank kind is ruled out first because locate of an empty text gives 1, which would let it
  // through. The :caixa mark stands in the electronic-note test whether or not the run is
  // multi-company, so it must be bound in both cases.
  return QStringLiteral("h.tipo<>'' and locate(h.tipo,:tipos)>0 and h.data between :ini and :fim and "
                        "coalesce(h.nf,'')<>'' and ") +
         CondicaoNotaConsumidorSped(QStringLiteral("h"), QStringLiteral(":caixa")) +
         (multiEmpresa ? QStringLiteral(" and h.empresa=:caixa") : QString());
}

// Binds the marks written by notasConsumidorSped, which stand in both halves of the union. The
// notes query has one more mark, :padrao, and binds it itself.
void ParametrosNotasConsumidorSped(TConsulta& q, const TExecucaoSped& e) {
  q.ParamByName(QStringLiteral("tipos")) = e.Tipos;
  q.ParamByName(QStringLiteral("ini")) = e.Inicio;
  q.ParamByName(QStringLiteral("fim")) = e.Fim;
  q.ParamByName(QStringLiteral("caixa")) = e.EmpresaCaixa;
}

// The same select over sales and service orders: `%1` the header table,
// `%2` its lines.
QString UniaoVendaOsSped(const QString& parte, const QString& ordem) {
  // The template is copied before replacing, because replace changes the text in place and the
  // second table pair needs the marks intact.
  const auto de = [&parte](const char* cabecalho, const char* linhas) {
    return QString(parte).replace(QLatin1String("%1"), QLatin1String(cabecalho)).replace(QLatin1String("%2"), QLatin1String(linhas));
  };
  // The order by comes after the last select and so sorts the whole union; `ordem` may therefore
  // name result columns only, not h. or d. ones.
  return de("venda", "vendadet") + QStringLiteral(" union all ") + de("os", "osdet") + QStringLiteral(" order by ") +
         ordem;
}

// A situation whose last two digits say the ICMS is not charged here.
bool SemBaseConsumidorSped(const QString& cst) {
  static const QStringList kSemBase{QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("41"),
                                    QStringLiteral("50"), QStringLiteral("60")};
  // "060" ends in 60 and has no base; "000" has one. A situation that is not three characters
  // long, such as "60" or a blank, is treated as having a base.
  return cst.size() == 3 && kSemBase.contains(cst.right(2));
}

}  // namespace

// `empresa` is pasted in as SQL, so it must be a parameter mark or an already quoted value. The
// coalesce calls keep the tests from becoming null: block C negates this same condition to leave
// these notes out of C100, and a null would drop a note from both places. Both texts go in by one
// arg call, so a percent mark inside the company is not replaced again.
QString CondicaoNotaConsumidorSped(const QString& h, const QString& empresa) {
  return QStringLiteral(
             "coalesce(%1.serie,'') in ('D1','02','2') and coalesce(%1.cupomfiscal,'')='' and "
             "coalesce(%1.tiponota,'')<>'E' and not exists (select 1 from danfe x where x.numero=%1.numero and "
             "x.empresa=%2)")
      .arg(h, empresa);
}

// Reads headers, items and situation sums into memory and joins them by note number while writing,
// so no query runs per note except for a product not yet registered. With no notes it returns
// before touching C001.
void TPreenchimentoSpedDados::PreencherNotasConsumidor(const std::function<void(int, int)>& progresso) {
  TBloco_C& bc = sped_.Bloco_C();
  const QString filtro = notasConsumidorSped(execucao_.MultiEmpresa);

  struct Nota {
    QString numero, nf, documento;
    QDate data;
    double total = 0;
  };
  std::vector<Nota> notas;
  {
    TConsulta q(&rede_);
    q.SetSQL(UniaoVendaOsSped(
        QStringLiteral("select h.numero,h.nf,h.data,coalesce(h.total,0) as total,"
                       "(select coalesce(nullif(c.cpf,''),c.cgc) from cliente c where c.fantasia=h.cliente and "
                       "c.empresa=:padrao order by c.recno limit 1) as documento from %1 h where ") +
            filtro,
        QStringLiteral("data,numero")));
    ParametrosNotasConsumidorSped(q, execucao_);
    q.ParamByName(QStringLiteral("padrao")) = execucao_.EmpresaPadrao;
    q.Open();
    for (; !q.Eof(); q.Next())
      notas.push_back({q.FieldByName(QStringLiteral("numero")).AsString(), q.FieldByName(QStringLiteral("nf")).AsString(),
                       RotinasTexto::SoNumeros(q.FieldByName(QStringLiteral("documento")).AsString()),
                       q.FieldByName(QStringLiteral("data")).AsDate(), q.FieldByName(QStringLiteral("total")).AsFloat()});
  }
  if (notas.empty()) return;

  // The items of every note, in their order.
  struct Item {
    QString codigo, unidade;
    double qtde = 0, total = 0, desconto = 0;
  };
  // Keyed by the number alone, with the rows of vendadet and osdet in the same map; lines of kind
  // R are left out by the query.
  QHash<QString, std::vector<Item>> itens;
  {
    TConsulta q(&rede_);
    q.SetSQL(UniaoVendaOsSped(
        QStringLiteral("select d.numero,d.recno,d.codigo,coalesce(d.unidade,'') as unidade,coalesce(d.qtde,0) as qtde,"
                       "coalesce(d.total,0) as total,coalesce(d.vldesconto,0) as vldesconto from %2 d inner join %1 h "
                       "on h.numero=d.numero and h.empresa=d.empresa where d.tipo<>'R' and ") +
            filtro,
        QStringLiteral("numero,recno")));
    ParametrosNotasConsumidorSped(q, execucao_);
    q.Open();
    for (; !q.Eof(); q.Next())
      itens[q.FieldByName(QStringLiteral("numero")).AsString()].push_back(
          {q.FieldByName(QStringLiteral("codigo")).AsString(), q.FieldByName(QStringLiteral("unidade")).AsString(),
           q.FieldByName(QStringLiteral("qtde")).AsFloat(), q.FieldByName(QStringLiteral("total")).AsFloat(),
           q.FieldByName(QStringLiteral("vldesconto")).AsFloat()});
  }

  // The sale lines of every note by tax situation.
  QHash<QString, std::vector<TRegistroC390>> analiticos;
  {
    TConsulta q(&rede_);
    // One row per note and situation: the amounts are summed, while the rate, reduction and
    // operation take their maximum. Two lines of 10.00 and 15.00 in situation 000 at 18 give
    // VL_OPR 25.00 and VL_ICMS 4.50.
    q.SetSQL(UniaoVendaOsSped(
        QStringLiteral("select d.numero,coalesce(d.sittrib,'') as sittrib,max(coalesce(nullif(d.natureza,''),"
                       "h.natureza)) as natureza,max(coalesce(d.icms,0)) as icms,max(coalesce(d.reducaobase,0)) as "
                       "reducaobase,sum(coalesce(d.total,0)) as total from %2 d inner join %1 h on h.numero=d.numero "
                       "and h.empresa=d.empresa where d.data between :ini and :fim and d.tipo in ('0','1') and ") +
            filtro + QStringLiteral(" group by d.numero,sittrib"),
        QStringLiteral("numero,sittrib")));
    ParametrosNotasConsumidorSped(q, execucao_);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      TRegistroC390 a;
      a.CST_ICMS = q.FieldByName(QStringLiteral("sittrib")).AsString();
      a.CFOP = RotinasTexto::SoNumeros(q.FieldByName(QStringLiteral("natureza")).AsString());
      const double icms = q.FieldByName(QStringLiteral("icms")).AsFloat();
      const double total = q.FieldByName(QStringLiteral("total")).AsFloat();
      a.ALIQ_ICMS = ValorSped(icms);
      a.VL_OPR = ValorSped(total);
      // Without a base there is no ICMS to debit.
      if (!SemBaseConsumidorSped(a.CST_ICMS)) {
        a.VL_BC_ICMS = a.VL_OPR;
        a.VL_ICMS = ValorSped(total * icms / 100.0);
      }
      a.VL_RED_BC = ValorSped(q.FieldByName(QStringLiteral("reducaobase")).AsFloat());
      analiticos[q.FieldByName(QStringLiteral("numero")).AsString()].push_back(a);
    }
  }

  bc.RegistroC001().IND_MOV = 0;
  // codigoUnidade below only looks up what this loads. AdicionarProduto would load it too, but not
  // for an item that is already registered.
  lerUnidadesENaturezas();
  int feitos = 0;
  for (const Nota& n : notas) {
    TRegistroC350& c350 = bc.NovoRegistroC350();
    c350.SER = QStringLiteral("02");
    c350.NUM_DOC = n.nf;
    c350.DT_DOC = n.data;
    c350.CNPJ_CPF = n.documento;
    // The document value is the header's total, not the sum of the items, which goes to VL_MERC.
    c350.VL_DOC = ValorSped(n.total);
    int contador = 0;
    for (const Item& i : itens.value(n.numero)) {
      AdicionarProduto(i.codigo);
      TRegistroC370& c370 = bc.NovoRegistroC370();
      // Padded to at least three digits: 7 becomes "007".
      c370.NUM_ITEM = QStringLiteral("%1").arg(++contador, 3, 10, QLatin1Char('0'));
      c370.COD_ITEM = i.codigo;
      c370.QTD = i.qtde;
      c370.VL_ITEM = ValorSped(i.total);
      c370.UNID = codigoUnidade(i.unidade);
      // The stored discount is per unit, so 0.50 on 3 units gives 1.50; zero or a negative
      // discount leaves the amount empty.
      c370.VL_DESC = i.desconto > 0 ? ValorSped(i.desconto * i.qtde) : TMoeda();
      // Summed as whole ten-thousandths from the converted item values, so the note's total
      // matches its items without floating-point drift.
      c350.VL_MERC.DezMilesimos += c370.VL_ITEM.DezMilesimos;
      c350.VL_DESC.DezMilesimos += c370.VL_DESC.DezMilesimos;
    }
    for (const TRegistroC390& a : analiticos.value(n.numero)) {
      bc.NovoRegistroC390() = a;
      // Ten-thousandths become cents with the half rounded up: 45050 gives 451.
      execucao_.Acumuladores.IcmsNotasConsumidor += (a.VL_ICMS.DezMilesimos + 50) / 100;
    }
    if (progresso) progresso(++feitos, int(notas.size()));
  }
}
