/*
 * Copies a finished counter sale from the local database to the network, where a register can pick
 * it up. Enviar reads the local lines first, then writes the header, the lines and the optional
 * envelope and pharmacy marks through one EscritaRede, so they share a single write. The number
 * must already be in the structure: ProximoNumero finds it beforehand, and that same number ties
 * the rows of `transito`, `ittrans`, `envelope` and `farmaciapopular` together. Only Enviar uses
 * the local connection; the static methods work on the network database alone.
 */
#include "pos/dados/transito_balcao.h"

#include "pos/regras/previa_balcao.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"

namespace {

// An invalid date becomes an empty QVariant, so an unused start date is not sent as a made-up day.
QVariant dataTransito(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }


}  // namespace

// Enviar reads its text columns through this, so a local table that lacks one of them still gives
// a row to send, with empty text in that place. The field and the current row are both checked
// before the value is read.
QString TextoLinhaBalcao(const TConsulta& q, const char* coluna) {
  const auto c = q.FindField(QString::fromLatin1(coluna));
  return c && !q.Eof() ? c->AsString() : QString();
}

// The numeric twin of TextoLinhaBalcao: 0.0 stands for a missing column or no current row, so a
// caller cannot tell those cases from a stored zero.
double NumeroLinhaBalcao(const TConsulta& q, const char* coluna) {
  const auto c = q.FindField(QString::fromLatin1(coluna));
  return c && !q.Eof() ? c->AsFloat() : 0.0;
}

// Statements run in a fixed order: header, lines, envelope, pharmacy rows. Each goes through
// `escrita.Executar`, which is what keeps them in the same write; a statement run directly on the
// connection would bypass it.
void TTransitoBalcao::Enviar(const TPreVendaBalcao& v) {
  // The local lines are read before the write opens.
  TConsulta itens(&m_local);
  // Ordering by recno sends the lines in the order of their local record numbers, and AntesDoItem
  // counts positions in that same order.
  itens.SetSQL(QStringLiteral("select * from itbalcao order by recno"));
  itens.Open();

  // The lambda sets up all its own state (queries, `posicao`, the cursor position), so running it
  // again starts the whole document from the beginning. Keep anything that accumulates inside it.
  RepetirEscrita([&](EscritaRede& escrita) {
    TConexao& rede = escrita.Conexao();
    {
      TConsulta c(&rede);
      c.SetSQL(QStringLiteral(
          "insert into transito (cliente,Data,vendedor,empresa,maquina,origem,tipovenda,desconto,total,pagamento1,"
          "pagamento2,pagamento3,pagamento4,forma2,forma3,forma4,data2,data3,data4,observacoes,numero,banco,agencia,"
          "numerocheque,numerocartao,q2,q3,q4,p1,p2,p3,p4,p5,p6,p7,p8,p9,p10,formapagamento) values (:cliente,:data,"
          ":vendedor,:empresa,:maquina,'B',:tipovenda,:desconto,:total,:pg1,:pg2,:pg3,:pg4,:f2,:f3,:f4,:d2,:d3,:d4,"
          ":obs,:numero,:banco,:agencia,:cheque,:cartao,:q2,:q3,:q4,:p1,:p2,:p3,:p4,:p5,:p6,:p7,:p8,:p9,:p10,:memo)"));
      c.ParamByName(QStringLiteral("cliente")) = v.Cliente;
      c.ParamByName(QStringLiteral("data")) = dataTransito(v.Data);
      c.ParamByName(QStringLiteral("vendedor")) = v.Vendedor;
      c.ParamByName(QStringLiteral("empresa")) = v.Empresa;
      c.ParamByName(QStringLiteral("maquina")) = v.Maquina;
      c.ParamByName(QStringLiteral("tipovenda")) = QStringLiteral("Balcão");
      c.ParamByName(QStringLiteral("desconto")) = v.Desconto;
      c.ParamByName(QStringLiteral("total")) = v.Total;
      // The amounts bind as pg1 to pg4 because p1 to p10 are already taken by the day counts
      // below.
      for (int i = 0; i < 4; ++i) c.ParamByName(QStringLiteral("pg%1").arg(i + 1)) = v.Pagamento[i];
      // Forms 2 to 4 sit at indexes 0 to 2 here, while their amounts sit at 1 to 3 of Pagamento.
      // For i = 0 the parameters are f2, d2 and q2, and the matching amount is Pagamento[1], bound
      // above as pg2.
      for (int i = 0; i < 3; ++i) {
        c.ParamByName(QStringLiteral("f%1").arg(i + 2)) = v.Forma[i];
        c.ParamByName(QStringLiteral("d%1").arg(i + 2)) = dataTransito(v.Inicio[i]);
        c.ParamByName(QStringLiteral("q%1").arg(i + 2)) = v.Parcelas[i];
      }
      c.ParamByName(QStringLiteral("obs")) = v.Observacoes;
      c.ParamByName(QStringLiteral("numero")) = v.Numero;
      c.ParamByName(QStringLiteral("banco")) = v.Banco;
      c.ParamByName(QStringLiteral("agencia")) = v.Agencia;
      c.ParamByName(QStringLiteral("cheque")) = v.NumeroCheque;
      c.ParamByName(QStringLiteral("cartao")) = v.NumeroCartao;
      // Dias[0] goes to p1 and Dias[9] to p10.
      for (int i = 0; i < 10; ++i) c.ParamByName(QStringLiteral("p%1").arg(i + 1)) = v.Dias[i];
      c.ParamByName(QStringLiteral("memo")) = v.FormaPagamento;
      escrita.Executar(c);
    }
    int posicao = 0;
    // First() rewinds the cursor, which a previous pass of the lambda would have left at the end;
    // without it a second pass would write a header with no lines.
    for (itens.First(); !itens.Eof(); itens.Next()) {
      if (AntesDoItem) AntesDoItem(++posicao);
      TConsulta c(&rede);
      c.SetSQL(QStringLiteral(
          "insert into ittrans (numero,codigo,codigofornecedor,sittrib,unidade,descricao,detalhada,empresa,maquina,"
          "empresabaixa,FormaPagamento,classificacaofiscal,tipo,vendedor,tipoproduto,tipopreco,precovenda,vldesconto,"
          "vlacrescimo,icms,basereducao,qtde,total,desconto,acrescimo,comissao,vlcomissao) values (:numero,:codigo,"
          ":fornecedor,:sittrib,:unidade,:descricao,:detalhada,:empresa,:maquina,:baixa,:forma,:classificacao,:tipo,"
          ":vendedor,:tipoproduto,:tipopreco,:preco,:vldesconto,:vlacrescimo,:icms,:reducao,:qtde,:total,:desconto,"
          ":acrescimo,:comissao,:vlcomissao)"));
      const QString empresa = TextoLinhaBalcao(itens, "empresa").trimmed();
      c.ParamByName(QStringLiteral("numero")) = v.Numero;
      c.ParamByName(QStringLiteral("codigo")) = TextoLinhaBalcao(itens, "codigo");
      c.ParamByName(QStringLiteral("fornecedor")) = TextoLinhaBalcao(itens, "codigofornecedor");
      c.ParamByName(QStringLiteral("sittrib")) = TextoLinhaBalcao(itens, "sittrib");
      c.ParamByName(QStringLiteral("unidade")) = TextoLinhaBalcao(itens, "unidade");
      c.ParamByName(QStringLiteral("descricao")) = TextoLinhaBalcao(itens, "descricao");
      c.ParamByName(QStringLiteral("detalhada")) = TextoLinhaBalcao(itens, "detalhada");
      // A line keeps its own company when it has one. With v.Empresa "01", a line holding only
      // spaces is written as "01" and a line holding "02" stays "02".
      c.ParamByName(QStringLiteral("empresa")) = empresa.isEmpty() ? v.Empresa : empresa;
      c.ParamByName(QStringLiteral("maquina")) = v.Maquina;
      c.ParamByName(QStringLiteral("baixa")) = TextoLinhaBalcao(itens, "empresabaixa");
      c.ParamByName(QStringLiteral("forma")) = TextoLinhaBalcao(itens, "formapagamento");
      c.ParamByName(QStringLiteral("classificacao")) = TextoLinhaBalcao(itens, "classificacaofiscal");
      // The line's type is not copied as it stands: TipoItemTransito works it out from the
      // `imprimiu` and `tipo` columns together.
      c.ParamByName(QStringLiteral("tipo")) =
          TipoItemTransito(TextoLinhaBalcao(itens, "imprimiu"), TextoLinhaBalcao(itens, "tipo"));
      c.ParamByName(QStringLiteral("vendedor")) = TextoLinhaBalcao(itens, "vendedor");
      c.ParamByName(QStringLiteral("tipoproduto")) = TextoLinhaBalcao(itens, "tipoproduto");
      c.ParamByName(QStringLiteral("tipopreco")) = TextoLinhaBalcao(itens, "tipopreco");
      // Pairs each parameter with its local column, since some differ: `preco` reads precovenda
      // and `reducao` reads reducaobase. A new numeric column needs an entry here as well as in
      // the insert above.
      const struct {
        const char* parametro;
        const char* coluna;
      } numeros[] = {{"preco", "precovenda"}, {"vldesconto", "vldesconto"}, {"vlacrescimo", "vlacrescimo"},
                     {"icms", "icms"},        {"reducao", "reducaobase"},   {"qtde", "qtde"},
                     {"total", "total"},      {"desconto", "desconto"},     {"acrescimo", "acrescimo"},
                     {"comissao", "comissao"}, {"vlcomissao", "vlcomissao"}};
      for (const auto& n : numeros)
        c.ParamByName(QString::fromLatin1(n.parametro)) = NumeroLinhaBalcao(itens, n.coluna);
      escrita.Executar(c);
    }
    if (!v.Envelope.isEmpty()) {
      TConsulta c(&rede);
      c.SetSQL(QStringLiteral("update envelope set usado='S',numeroorcamento=:n where numero=:e"));
      c.ParamByName(QStringLiteral("n")) = v.Numero;
      c.ParamByName(QStringLiteral("e")) = v.Envelope;
      escrita.Executar(c);
    }
    // Only rows still without a number are stamped, so rows that already carry an earlier
    // pre-sale's number keep it when the same terminal sends the next one.
    if (v.CarimbarFarmacia) {
      TConsulta c(&rede);
      c.SetSQL(QStringLiteral("update farmaciapopular set numero=:n,cupomfiscal='' where status=:s and empresa=:e and "
                              "maquina=:m and (numero is null or numero='')"));
      c.ParamByName(QStringLiteral("n")) = v.Numero;
      c.ParamByName(QStringLiteral("s")) = QStringLiteral("Pré-Autorizado");
      c.ParamByName(QStringLiteral("e")) = v.Empresa;
      c.ParamByName(QStringLiteral("m")) = v.Maquina;
      escrita.Executar(c);
    }
  });
}

// The core numbers against `transito`, and each candidate is then looked up in `os`. If it offers
// a number that `os` holds for the company, the loop asks again, so it relies on each request
// moving on to a further number. An empty answer is handed back at once, and the caller has to
// treat it as no number obtained.
QString TTransitoBalcao::ProximoNumero(const QString& empresa, bool paf) {
  TNucleoDados& p = *NucleoDados;
  const QString tipo = paf ? QStringLiteral("PV") : QStringLiteral("OR");
  for (;;) {
    const QString numero = p.ProximoNumero(empresa, tipo, QStringLiteral("transito"));
    if (numero.isEmpty()) return numero;
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select 1 from os where empresa=:e and numero=:n limit 1"));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.ParamByName(QStringLiteral("n")) = numero;
    q.Open();
    if (q.Eof()) return numero;
  }
}

// Counts exactly the rows ExcluirFarmaciaPendente would delete; the two filters must change
// together, or the count shown would not match what is removed.
int TTransitoBalcao::FarmaciaPendente(const QString& maquina, const QString& empresa) {
  TConsulta q(&NucleoDados->VarnelRede);
  q.SetSQL(QStringLiteral("select count(*) from farmaciapopular where maquina=:m and empresa=:e and status='Aberto'"));
  q.ParamByName(QStringLiteral("m")) = maquina;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return q.Eof() ? 0 : int(q.Fields(0).AsInteger());
}

// Opens its own write, apart from Enviar. Rows in another status, such as the "Pré-Autorizado"
// ones Enviar stamps, are left alone.
void TTransitoBalcao::ExcluirFarmaciaPendente(const QString& maquina, const QString& empresa) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    c.SetSQL(QStringLiteral("delete from farmaciapopular where maquina=:m and empresa=:e and status='Aberto'"));
    c.ParamByName(QStringLiteral("m")) = maquina;
    c.ParamByName(QStringLiteral("e")) = empresa;
    escrita.Executar(c);
  });
}
