// The hall's writes of its tables: a table's sale opened, a table in
// pre-bill made active again, freed, given a customer or turned idle, the
// people of a sale, and the hall's own seed rows.
#include "restaurant/dados/salao_dados.h"
#include "restaurant/dados/venda_mesa_dados.h"
#include "restaurant/regras/melvora_regras.h"
#include "shared/escrita_rede.h"

namespace {

using ValoresSalao = std::vector<std::pair<QString, QVariant>>;

// A query that is not active counts as empty, and that is tested first so IsEmpty is only asked of
// an active one.
bool vazioSalao(const TConsulta& q) { return !q.Active() || q.IsEmpty(); }

}  // namespace

// Gives the table a sale, or returns the one it has. The caller tells the outcomes apart by the
// result: EmPreConta or SemPessoas set means refused, an empty Numero with neither flag means the
// table was not found, and otherwise Numero is the open sale. NumeroNovo is set only when a fresh
// number was drawn.
TVendaAberta TVendaMesaDados::AbrirVendaMesa(const TAberturaMesa& a) {
  TVendaAberta r;
  const QString& empresa = m_ctx.Empresa;
  // The table, held until the write ends: a second station opening it
  // waits here and then finds the sale this one opened. An emptied header
  // to reuse is looked for in the same read.
  const TConsulta lida =
      Abrir(SqlMesaParaAbrir(),
            {{QStringLiteral("m"), a.Mesa}, {QStringLiteral("e"), empresa}, {QStringLiteral("ev"), empresa}});
  const auto mesa = DadosSalao::MesaDaConsulta(lida);
  if (!mesa) return r;
  // A table in pre-bill is made active again only when the operator says so.
  if (mesa->Situacao.startsWith(QLatin1Char('C'))) {
    r.EmPreConta = true;
    r.Numero = mesa->NumeroVenda;
    return r;
  }
  // The waiter fixed on the table wins over the one in the request, which counts only when the
  // table's is blank.
  const QString garcom = mesa->GarcomPadrao.trimmed().isEmpty() ? a.Garcom.trimmed() : mesa->GarcomPadrao;
  // Zero people is a refusal only where the count is demanded; with ExigePessoas false the sale
  // opens with whatever count was given.
  const bool semPessoas = a.ExigePessoas && a.Pessoas <= 0;
  const QString placa = RegrasMelvora::PlacaMesa(a.Mesa);
  const QString entrada = RegrasMelvora::CarimboEntrada(m_ctx.DataHora());
  const ValoresSalao abertura = {{QStringLiteral("abertura"), m_ctx.Agora}, {QStringLiteral("garcom"), garcom}};
  // Rebuilds a header under a number already known, in contrast to inserirCabecalhoNumerado below,
  // which yields the number.
  const auto novoCabecalho = [&](const QString& numero) {
    inserirCabecalhoMesa(empresa, numero, a.Mesa, a.Cliente.trimmed(), garcom, a.Pessoas);
  };

  if (!mesa->NumeroVenda.isEmpty()) {
    const TConsulta venda = vendaDaMesaTravada(QStringLiteral("recno"), mesa->NumeroVenda, empresa);
    if (!vazioSalao(venda)) {
      // Returns before the update, so the stored count is not replaced by zero. Numero stays empty
      // in this answer even though the table has a sale.
      if (semPessoas) {
        r.SemPessoas = true;
        return r;
      }
      // The header's frete column holds the number of people at the table.
      Executar(QStringLiteral("update venda set frete=:p where recno=:r"),
               {{QStringLiteral("p"), a.Pessoas}, {QStringLiteral("r"), venda.Fields(0).AsInteger()}});
    } else {
      // The table names a sale whose header is gone: the header again.
      novoCabecalho(mesa->NumeroVenda);
      // The table's present number and the number to hold are the same here; the opening of a new
      // sale further down passes an empty present number.
      ocuparMesa(mesa->Recno, a.Mesa, mesa->NumeroVenda, mesa->NumeroVenda, abertura);
    }
    r.Numero = mesa->NumeroVenda;
    return r;
  }

  // Tested before any header is taken or inserted, so a refused opening uses up no number.
  if (semPessoas) {
    r.SemPessoas = true;
    return r;
  }
  qint64 recnoVenda = 0;
  // Tries an emptied header first and refills its fields for this table. lida is handed over
  // because the read of the table already searched for one. An empty answer means there was none
  // to reuse.
  r.Numero = tomarCabecalhoVazio(empresa,
                                 {{QStringLiteral("placa"), placa},
                                  {QStringLiteral("operador"), m_ctx.Operador},
                                  {QStringLiteral("data"), m_ctx.Hoje()},
                                  {QStringLiteral("cliente"), a.Cliente.trimmed()},
                                  {QStringLiteral("vendedor"), garcom},
                                  {QStringLiteral("frete"), a.Pessoas},
                                  {QStringLiteral("observacao"), entrada}},
                                 recnoVenda, &lida);
  if (r.Numero.isEmpty()) {
    r.Numero = inserirCabecalhoNumerado(empresa, a.Mesa, a.Cliente.trimmed(), garcom, a.Pessoas, false, &r.Cabecalho);
    r.NumeroNovo = true;
  }
  // The table is pointed at the sale only once the header exists, whichever way it was obtained.
  ocuparMesa(mesa->Recno, a.Mesa, QString(), r.Numero, abertura);
  return r;
}

// The change from 'C' to 'F' is the gate: only if exactly one row changed are the service row
// removed and the total redone. A second call finds 'F', changes nothing and returns false.
bool TVendaMesaDados::ReativarMesa(const QString& mesa, const QString& numero) {
  const QString& empresa = m_ctx.Empresa;
  const auto lida = DadosSalao::MesaDaConsulta(
      Abrir(DadosSalao::SqlMesa(true), {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), empresa}}));
  // The state is tested again inside the update, so a table that is no longer in pre-bill is left
  // alone. The test of lida must stay first, since Recno is read from it.
  if (!lida || Executar(QStringLiteral("update mesas set situacao='F' where recno=:r and situacao='C'"),
                        {{QStringLiteral("r"), lida->Recno}}) != 1)
    return false;
  // The sale is the one the caller names; it is not compared with the number on the table.
  Executar(QStringLiteral("delete from vendadet where codigo='TXSERVICO' and numero=:n and (empresa=:e or empresa is "
                          "null)"),
           {{QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
  SomaTotal(numero, empresa, QString());
  return true;
}

// An unknown table is passed over silently. Only the table row is cleared; the sale's header and
// items stay as they are.
void TVendaMesaDados::LiberarMesa(const QString& mesa) {
  const auto lida = DadosSalao::MesaDaConsulta(
      Abrir(DadosSalao::SqlMesa(true), {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), m_ctx.Empresa}}));
  if (lida) LiberarMesaLida(lida->Recno);
}

// Works by record number with no condition on state or sale, so the caller must already have
// decided that the table may be emptied.
void TVendaMesaDados::LiberarMesaLida(qint64 recno) {
  Executar(QStringLiteral("update mesas set situacao='L',cliente='',garcom='',semcomissaotmp='N',abertura=null,"
                          "numerovenda='',comissaoper=0,comissaors=0,total=0,ultimopedido=null where recno=:r"),
           {{QStringLiteral("r"), recno}});
}

// A free table is taken for the customer; an occupied one only has its customer changed, on the
// table and on the sale named by numero. The return value is the waiter of a table just taken, and
// null in the other cases: table not found, no longer free, or already occupied.
QString TVendaMesaDados::ReservarMesa(const QString& mesa, const QString& cliente, const QString& garcomPadrao,
                                      const QString& numero) {
  const QString& empresa = m_ctx.Empresa;
  const auto lida = DadosSalao::MesaDaConsulta(
      Abrir(DadosSalao::SqlMesa(true), {{QStringLiteral("m"), mesa}, {QStringLiteral("e"), empresa}}));
  if (!lida) return {};
  QString garcomDado;
  if (lida->Situacao.startsWith(QLatin1Char('L'))) {
    // A free table is taken for the customer, with a waiter unless it has one.
    const QString garcom = lida->GarcomPadrao.trimmed().isEmpty() ? garcomPadrao : lida->GarcomPadrao;
    ValoresSalao valores = {{QStringLiteral("c"), cliente}, {QStringLiteral("r"), lida->Recno}};
    QString sql = QStringLiteral("update mesas set situacao='F',cliente=:c");
    // A waiter already on the row is kept. Otherwise the table's fixed waiter is used, and the
    // argument only if that is blank too: with both blank and garcomPadrao "7", the row gets "7"
    // and "7" is returned.
    if (lida->Garcom.trimmed().isEmpty()) {
      sql += QStringLiteral(",garcom=:g");
      valores.emplace_back(QStringLiteral("g"), garcom);
    }
    // The waiter is reported only if the row was still 'L' when written; losing the table to
    // another write returns null.
    if (Executar(sql + QStringLiteral(" where recno=:r and situacao='L'"), valores) == 1)
      garcomDado = lida->Garcom.trimmed().isEmpty() ? garcom : lida->Garcom;
    return garcomDado;
  }
  // An unchanged customer skips both updates, the sale's included.
  if (lida->Cliente != cliente.trimmed()) {
    Executar(QStringLiteral("update mesas set cliente=:c where recno=:r"),
             {{QStringLiteral("c"), cliente}, {QStringLiteral("r"), lida->Recno}});
    if (!numero.trimmed().isEmpty())
      Executar(QStringLiteral("update venda set cliente=:c,operador=if(coalesce(operador,'')='',:o,operador) where "
                              "numero=:n and empresa=:e"),
               {{QStringLiteral("c"), cliente},
                {QStringLiteral("o"), m_ctx.Operador},
                {QStringLiteral("n"), numero},
                {QStringLiteral("e"), empresa}});
  }
  return garcomDado;
}

// Only an 'F' table turns 'D'; free or pre-bill tables are untouched. The returned count of
// changed rows is 0 when the state had already moved on.
quint64 TVendaMesaDados::MarcarOciosa(qint64 recnoMesa) {
  return Executar(QStringLiteral("update mesas set situacao='D' where recno=:r and situacao='F'"),
                  {{QStringLiteral("r"), recnoMesa}});
}

// Changes the header's people count alone, in the same frete column that AbrirVendaMesa writes; no
// total is redone.
void TVendaMesaDados::GravarPessoas(const QString& numero, int pessoas) {
  Executar(QStringLiteral("update venda set frete=:p where numero=:n and empresa=:e"),
           {{QStringLiteral("p"), pessoas}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), m_ctx.Empresa}});
}

// Can be run repeatedly: each row is looked for first and inserted only if missing, so with
// TXSERVICO present and COUVERT absent just COUVERT is added.
void TVendaMesaDados::SemearSalao(bool multiEmpresa) {
  const QString& empresa = m_ctx.Empresa;
  // One company: any row of the product or of the counter's table will do
  // (the table shared by every company counts); several: the company's own.
  const QString daEmpresa = multiEmpresa ? QStringLiteral(" and empresa=:e")
                                         : QStringLiteral(" and (empresa=:e or empresa='' or empresa is null)");
  const ValoresSalao chave = {{QStringLiteral("e"), empresa}};
  for (const auto& [codigo, descricao] : {std::pair{QStringLiteral("TXSERVICO"), QStringLiteral("TAXA DE SERVIÇOS")},
                                          std::pair{QStringLiteral("COUVERT"), QStringLiteral("COUVERT")}}) {
    ValoresSalao valores = chave;
    valores.emplace_back(QStringLiteral("c"), codigo);
    // The company condition is added only with several companies; with one, the code alone is
    // searched, under any company.
    if (!vazioSalao(Abrir(QStringLiteral("select recno from estoque where codigo=:c") +
                              (multiEmpresa ? daEmpresa : QString()) + QStringLiteral(" limit 0,1"),
                          valores)))
      continue;
    ValoresSalao produto = {{QStringLiteral("Codigo"), codigo},
                            {QStringLiteral("CodigoFornecedor"), codigo},
                            {QStringLiteral("Descricao"), descricao},
                            {QStringLiteral("Unidade"), QStringLiteral("UND")},
                            {QStringLiteral("Ativo"), QStringLiteral("S")},
                            {QStringLiteral("TipoProduto"), QStringLiteral("Serviço")}};
    // With one company the row is inserted without naming Empresa, leaving that column to the
    // database's default.
    if (multiEmpresa) produto.insert(produto.begin(), {QStringLiteral("Empresa"), empresa});
    inserir(QStringLiteral("estoque"), produto);
  }
  // The counter's table BLC is seeded as free, and unlike the products its search carries a
  // company condition in both modes.
  if (vazioSalao(
          Abrir(QStringLiteral("select recno from mesas where mesa='BLC'") + daEmpresa + QStringLiteral(" limit 0,1"),
                chave))) {
    ValoresSalao balcao = {{QStringLiteral("mesa"), QStringLiteral("BLC")},
                           {QStringLiteral("situacao"), QStringLiteral("L")}};
    if (multiEmpresa) balcao.insert(balcao.begin(), {QStringLiteral("Empresa"), empresa});
    inserir(QStringLiteral("mesas"), balcao);
  }
}

// Adds the tip's payment form once; it is recognised by its description alone, with no company in
// the test.
void TVendaMesaDados::GarantirRepique() {
  if (!vazioSalao(Abrir(QStringLiteral("select descricao from formapag where descricao='REPIQUE' limit 0,1")))) return;
  Executar(QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias) VALUES ('REPIQUE',0,0,0)"));
}
