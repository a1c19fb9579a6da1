/*
 * Carries out the sale steps that need the network database: customer prices, item cost,
 * PIS/COFINS columns, the table's service charge and the register's grid-cell movements. Rows are
 * mostly read through one opener that logs failures, and a failed or empty read usually falls back
 * to a neutral answer such as the default price. PIS/COFINS data goes from the item line and the
 * product's situations through a rule cache to a column list, then to update commands. The service
 * charge replaces its own line within a repeatable write.
 */
#include "stock/produto_venda.h"

#include <QDateTime>
#include <cmath>
#include <map>
#include <optional>

#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/grade_dados.h"
#include "stock/regras/grade_venda_regras.h"
#include "stock/telas/estoque_escolher_preco.h"

namespace {

using N = RotinasNumero;
using AtalhosHub::hub;

using Parametros = std::map<QString, QVariant>;

// Opens a statement with bound values on the network connection; the first
// row is current. False (logged) when the statement failed.
bool abrir(TConsulta& c, const QString& sql, const Parametros& p, TConexao* conexao = nullptr) {
  // Code inside a write passes that write's connection, so that it reads the rows as the write has
  // left them; other callers get the hub's network connection.
  c.Connection = conexao ? conexao : &hub().VarnelRede;
  c.SetSQL(sql);
  // Values are bound by name, so the map's alphabetical order does not matter.
  for (const auto& [nome, valor] : p) c.ParamByName(nome) = valor;
  try {
    c.Open();
    return true;
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Rotinas de venda"), sql + QLatin1Char('\n') + e.Mensagem);
    return false;
  }
}

// An absent column and a missing row both count as 0, so callers cannot tell them from a stored
// zero.
double campo(const TConsulta& c, const char* nome) {
  const std::optional<TCampo> f = c.FindField(QString::fromLatin1(nome));
  return f && !c.Eof() ? f->AsFloat() : 0.0;
}

QString texto(const TConsulta& c, const char* nome) {
  const std::optional<TCampo> f = c.FindField(QString::fromLatin1(nome));
  return f && !c.Eof() ? f->AsString() : QString();
}

// The hub's clock (its date-time display), else this machine's.
QDateTime agora() {
  // The display has to match the whole pattern; one without seconds, for instance, does not parse
  // and the machine's clock is used.
  const QDateTime d = QDateTime::fromString(hub().DataHoraDisplay.Text.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  return d.isValid() ? d : QDateTime::currentDateTime();
}

// Begins with " and", so it must follow another condition, and the statement has to bind :empresa.
// Lines without a company count for whichever company is asked; lines of type R do not, nor do
// those with a null type, since the comparison is then not true.
const QString kCondicaoBruta = QStringLiteral(" and (Empresa=:empresa or empresa is null) and tipo<>'R'");

}  // namespace

// A failed read answers "0" instead of throwing. LancaCelulaGradeCaixa then refuses any positive
// quantity when negative stock is not allowed.
QString SaldoCelulaGrade(const QString& celula) {
  try {
    return QString::number(TGradeDados(hub().VarnelRede).SaldoCelula(celula));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Rotinas de venda"), QStringLiteral("saldo da grade ") + celula + QLatin1Char('\n') +
                                                              e.Mensagem);
    return QStringLiteral("0");
  }
}

void EscolherPrecoItem(const QString& recno, const QString& naoLido, const QString& data) {
  TEstoqueEscolherPreco janela;
  janela.Executar(recno, naoLido, data);
}

// Gathers the cost inputs from the current rows of the header, item and product queries and leaves
// the arithmetic to CustoDoItem. The cursors are only read, so each must already stand on the
// right row; a column a query lacks enters as 0.
double CalculaCustoItem(const TConsulta& h, const TConsulta& i, const TConsulta& p, const TConsulta* unidade,
                        double base, double mva) {
  TCustoCabecalho cab{campo(h, "Frete"), campo(h, "importacao"), campo(h, "AcrescimoTotal"), campo(h, "DescontoTotal")};
  TCustoLinha linha{campo(i, "qtde"),  campo(i, "Total"),           campo(i, "PrecoVenda"),
                    campo(i, "IPI"),   campo(i, "mva"),             campo(i, "Icms"),
                    campo(i, "IcmsSubstituicao"), campo(i, "VlDesconto"), campo(i, "VlAcrescimo")};
  TCustoProduto produto{campo(p, "Pis"), campo(p, "cofins")};
  std::optional<double> relacao;
  // No unit query leaves the relation absent, while a unit query without a row gives a relation of
  // 0; CustoDoItem receives these as two different cases.
  if (unidade) relacao = campo(*unidade, "relacao");
  return CustoDoItem(cab, linha, produto, base, mva, relacao);
}

// The customer's table price comes first, then a promotion in force, then the default. With a
// promotion of 8 in force and a default of 10, a table price of 9 gives 9, and a table price of 0
// gives 8.
double PrecoVendaClienteLido(const std::optional<double>& precoTabela, const QDateTime& inicio, const QDateTime& fim,
                             double promocao, double padrao) {
  if (precoTabela && *precoTabela > 0) return *precoTabela;
  // The clock is read only for a promotion price (none is in force without one).
  if (promocao > 0 && PromocaoVigente(inicio, fim, promocao, agora())) return promocao;
  return padrao;
}

// Reads the table price and the promotion in one query. The one-row `um` on the left of the join
// keeps a row coming back even when the product is not registered for the company, so the table
// price is still looked at. A failed read gives the default price.
double PrecoVendaCliente(const QString& cliente, const QString& codigo, const QString& empresa, double padrao) {
  TConsulta c;
  if (!abrir(c,
             QStringLiteral("select ") + SubconsultaPrecoTabelaCliente(QStringLiteral(":codigo")) +
                 QStringLiteral(",e.PromocaoInicio,e.PromocaoFim,e.PrecoPromocao from (select 1) um left join "
                                "estoque e on e.empresa=:empresa and e.codigo=:codigo limit 0,1"),
             {{QStringLiteral("cliente_tabela"), cliente.trimmed()},
              {QStringLiteral("empresa"), empresa},
              {QStringLiteral("codigo"), codigo}}) ||
      c.Eof())
    return padrao;
  // A null subquery result is passed on as no table price; PrecoVendaClienteLido treats a stored 0
  // the same way.
  const std::optional<double> tabela = c.Fields(0).IsNull() ? std::nullopt : std::optional<double>(c.Fields(0).AsFloat());
  return PrecoVendaClienteLido(tabela, c.Fields(1).AsDateTime(), c.Fields(2).AsDateTime(), c.Fields(3).AsFloat(),
                               padrao);
}

// Gives the columns to write for both taxes, PIS before COFINS, each group opening with its CST
// column; comandosPisCofins relies on that order to split the list. The caller owns `regras`, and
// passing the same map for several items saves reading a situation's rule again.
std::vector<std::pair<QString, QVariant>> ColunasPisCofins(const QString& situacaoPis, const QString& situacaoCofins,
                                                           double qtde, double preco, double total,
                                                           TRegrasPisCofinsLidas& regras) {
  // One tax: its situation, the rule of that situation, the columns written.
  struct Imposto {
    QString situacao;
    // Apart from colunaCst, the names on this line are columns of the rule row. The two lines
    // below name the item columns written, first for the tax itself and then for its substitution
    // part.
    const char *colunaCst, *isento, *valor, *aliquota, *valorSt, *aliquotaSt;
    const char *tipo, *valorAliquota, *base, *percentual, *montante;
    const char *tipoSt, *valorAliquotaSt, *baseSt, *percentualSt, *montanteSt;
  } impostos[] = {
      {situacaoPis.trimmed(), "piscst", "isento", "valorpis", "aliquotapis", "valorpisst", "aliquotapisst",
       "tipodecalculopis", "pisvaliqprod", "PisVbc", "pisppis", "pisvpis", "tipodecalculopisst", "pisstvaliqprod",
       "pisstvbc", "pisstppis", "pisstvpis"},
      {situacaoCofins.trimmed(), "cofcst", "isento", "valorcofins", "aliquotacofins", "valorcofinsst",
       "aliquotacofinsst", "tipodecalculocofins", "cofvaliqprod", "CofVbc", "cofpcofins", "cofvcofins",
       "tipodecalculocofinsst", "cofstvaliqprod", "CofstVbc", "cofstpcofins", "cofstvcofins"},
  };
  std::vector<std::pair<QString, QVariant>> colunas;
  for (const Imposto& imp : impostos) {
    // A product without a situation for this tax gets no columns for it; the other tax is still
    // worked out.
    if (imp.situacao.isEmpty()) continue;
    auto lida = regras.find(imp.situacao);
    if (lida == regras.end()) {
      // The situation's rule, read once.
      std::optional<QMap<QString, QPair<QString, double>>> linha;
      TConsulta regra;
      if (abrir(regra, QStringLiteral("select * from tribpiscofins where codigo=:codigo limit 0,1"),
                {{QStringLiteral("codigo"), imp.situacao}}) &&
          !regra.Eof()) {
        linha.emplace();
        // Names are stored in lower case because the lookup below lowers them too, so the spelling
        // in the database does not matter. Each value is kept both as text and as number, since
        // the exemption mark is read as one and the rates as the other.
        for (int i = 0; i < regra.FieldCount(); ++i)
          linha->insert(regra.Fields(i).FieldName().toLower(),
                        qMakePair(regra.Fields(i).AsString(), regra.Fields(i).AsFloat()));
      }
      // An absent rule or a failed read is stored as well, as an empty entry, so the same
      // situation is not queried again through this map.
      lida = regras.emplace(imp.situacao, linha).first;
    }
    // Without a rule not even the CST is written, so a PIS situation lacking one leaves the line's
    // piscst as it was.
    if (!lida->second) continue;
    const auto& regra = *lida->second;
    // A column missing from the rule gives an empty text and 0, hence not exempt and no rate.
    const auto campoRegra = [&regra](const char* nome) { return regra.value(QString::fromLatin1(nome).toLower()); };
    TRegraPisCofins r;
    r.Isento = campoRegra(imp.isento).first == QLatin1String("S");
    r.Valor = campoRegra(imp.valor).second;
    r.Aliquota = campoRegra(imp.aliquota).second;
    r.ValorSt = campoRegra(imp.valorSt).second;
    r.AliquotaSt = campoRegra(imp.aliquotaSt).second;
    const TCalculoPisCofins calc = CalculaPisCofins(r, qtde, preco, total);
    colunas.emplace_back(QString::fromLatin1(imp.colunaCst), imp.situacao);
    // Adds one part's type followed by its four values, in the order of `nomes`. A part without a
    // type does not apply and adds nothing.
    const auto escrever = [&](const TParteCalculo& c, const char* tipo, const char* const nomes[4]) {
      if (c.Tipo.isEmpty()) return;
      colunas.emplace_back(QString::fromLatin1(tipo), c.Tipo);
      const double valores[4] = {c.ValorAliquota, c.Base, c.Percentual, c.Valor};
      // When the calculation asks for clearing, the four values of the tax's own part are written
      // as null while its type stays; the substitution part keeps its numbers. The test compares
      // pointers, not texts, and holds because the call below passes imp.tipo itself.
      for (int k = 0; k < 4; ++k)
        colunas.emplace_back(QString::fromLatin1(nomes[k]),
                             calc.Limpar && tipo == imp.tipo ? QVariant() : QVariant(valores[k]));
    };
    const char* const proprias[4] = {imp.valorAliquota, imp.base, imp.percentual, imp.montante};
    const char* const st[4] = {imp.valorAliquotaSt, imp.baseSt, imp.percentualSt, imp.montanteSt};
    escrever(calc.Proprio, imp.tipo, proprias);
    escrever(calc.St, imp.tipoSt, st);
  }
  return colunas;
}

// Runs the updates at once, at most one per tax. The whole list is built before the first one
// runs, so filling piscst does not stop the COFINS update of the same line.
bool CalculaPisCofinsItem(qint64 recnoItem, const QString& tipoDocumento) {
  for (const QString& comando : ComandosPisCofinsItem(recnoItem, tipoDocumento)) ExecutaSql(comando);
  return false;
}

namespace {

// Says which table holds the item line and whether the product's purchase situations apply instead
// of its sale ones. The defaults suit an ordinary sale.
struct TTabelaPisCofins {
  QString Tabela = QStringLiteral("vendadet");
  bool Compra = false;
};

TTabelaPisCofins tabelaPisCofins(const QString& tipoDocumento) {
  TTabelaPisCofins t;
  // Types "0" and "3" keep their lines in `osdet`. Type "2" stays in `vendadet` and differs only
  // in taking the purchase situations.
  if (tipoDocumento == QLatin1String("0") || tipoDocumento == QLatin1String("3")) t.Tabela = QStringLiteral("osdet");
  else if (tipoDocumento == QLatin1String("lumenegrocompra")) t.Tabela = QStringLiteral("movdet");
  t.Compra = tipoDocumento == QLatin1String("2");
  return t;
}

// The line, unless its `piscst` is filled already (then nothing is to be done).
std::optional<TConsulta> linhaPisCofins(qint64 recnoItem, const TTabelaPisCofins& t) {
  TConsulta item;
  // A failed read and a missing line end like a line already filled: no value, and so no commands.
  if (!abrir(item, QStringLiteral("select empresa,codigo,piscst,cofcst,qtde,precovenda,total from ") + t.Tabela +
                       QStringLiteral(" where recno=:recno"),
             {{QStringLiteral("recno"), recnoItem}}) ||
      item.Eof() || !texto(item, "piscst").trimmed().isEmpty())
    return std::nullopt;
  return item;
}

TValoresLinhaPisCofins valoresPisCofins(const TConsulta& item) {
  return {texto(item, "piscst"), campo(item, "qtde"), campo(item, "precovenda"), campo(item, "total")};
}

// Turns the columns into update texts without running them. The rule map lives for this one line,
// so it helps only when both taxes share a situation: with "01" for each, the rule is read once.
QStringList comandosPisCofins(qint64 recnoItem, const QString& tabela, const TValoresLinhaPisCofins& item,
                              const TSituacoesPisCofins& produto) {
  QStringList comandos;
  TRegrasPisCofinsLidas regras;
  const auto colunas = ColunasPisCofins(produto.Pis, produto.Cofins, item.Qtde, item.Preco, item.Total, regras);
  // One update per tax, each from its situation column on.
  QStringList sets;
  // Closes the update gathered so far and empties the list for the next tax. The list is empty
  // when PIS gave no columns and cofcst comes first, and then no command is made.
  const auto gravar = [&] {
    if (sets.isEmpty()) return;
    comandos << QStringLiteral("update ") + tabela + QStringLiteral(" set ") + sets.join(QLatin1Char(',')) +
                    QStringLiteral(" where recno=") + TextoSql(QString::number(recnoItem));
    sets.clear();
  };
  for (const auto& [coluna, valor] : colunas) {
    // The COFINS group starts at this column, so the PIS columns before it go out as an update of
    // their own.
    if (coluna == QLatin1String("cofcst")) gravar();
    // Situation codes are written as text, so that a code such as "01" keeps its leading zero;
    // LiteralSql writes the types, numbers and nulls.
    sets << coluna + QLatin1Char('=') + (coluna.endsWith(QLatin1String("cst")) ? TextoSql(valor.toString()) : LiteralSql(valor));
  }
  gravar();
  return comandos;
}

}  // namespace

// The fullest of the three forms: it reads both the line and its product. The line comes first, so
// one already filled costs no product query, and its own company and code then find the product. A
// missing product gives no commands.
QStringList ComandosPisCofinsItem(qint64 recnoItem, const QString& tipoDocumento) {
  const TTabelaPisCofins t = tabelaPisCofins(tipoDocumento);
  const std::optional<TConsulta> item = linhaPisCofins(recnoItem, t);
  if (!item) return {};
  TConsulta produto;
  if (!abrir(produto,
             t.Compra ? QStringLiteral("select PISCSTCompra,COFCSTCompra from estoque where empresa=:empresa and "
                                       "codigo=:codigo limit 0,1")
                      : QStringLiteral("select PISCST,COFCST from estoque where empresa=:empresa and codigo=:codigo "
                                       "limit 0,1"),
             {{QStringLiteral("empresa"), texto(*item, "empresa")}, {QStringLiteral("codigo"), texto(*item, "codigo")}}) ||
      produto.Eof())
    return {};
  return comandosPisCofins(recnoItem, t.Tabela, valoresPisCofins(*item),
                           {produto.Fields(0).AsString(), produto.Fields(1).AsString()});
}

// For callers that already hold the product's situations: only the line is read, and the document
// type serves just to find its table.
QStringList ComandosPisCofinsItem(qint64 recnoItem, const QString& tipoDocumento, const TSituacoesPisCofins& produto) {
  const TTabelaPisCofins t = tabelaPisCofins(tipoDocumento);
  const std::optional<TConsulta> item = linhaPisCofins(recnoItem, t);
  if (!item) return {};
  return comandosPisCofins(recnoItem, t.Tabela, valoresPisCofins(*item), produto);
}

// With the line's values given too, only the tax rules are read. The filled-already test uses the
// caller's piscst, so that value has to reflect the stored line.
QStringList ComandosPisCofinsItem(qint64 recnoItem, const QString& tipoDocumento, const TValoresLinhaPisCofins& linha,
                                  const TSituacoesPisCofins& produto) {
  if (!linha.PisCst.trimmed().isEmpty()) return {};
  return comandosPisCofins(recnoItem, tabelaPisCofins(tipoDocumento).Tabela, linha, produto);
}

// Refuses only on a clear finding: no list of whole-number units, an unknown product or a failed
// read all let the quantity pass. A refusal also tells the user, so callers need no message of
// their own.
bool VerificaQuantidadeInteira(const QString& empresa, const QString& codigo, const QString& quantidade) {
  if (UnidadeInteira.trimmed().isEmpty()) return true;
  TConsulta c;
  if (!abrir(c, QStringLiteral("select recno,descricao,unidade from estoque where empresa=:empresa and codigo=:codigo "
                               "limit 0,1"),
             {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), codigo}}) ||
      c.Eof())
    return true;
  if (QuantidadeInteiraPermitida(c.Fields(2).AsString(), UnidadeInteira, quantidade)) return true;
  MostrarMensagem(hub().ApelidoUsuario.Text + QStringLiteral(" o ítem [") + c.Fields(1).AsString() +
                      QStringLiteral(" ] só pode ter quantidade inteira !!!"),
                  QStringLiteral("Dados Incorretos !!!"), QStringLiteral("OK"));
  return false;
}

// The service charge and the cover fee are lines of the same table, so they are left out by their
// codes; lines of type R go through the shared condition. A failed read gives 0.
double TotalMesaSemTaxas(const QString& empresa, const QString& numero) {
  TConsulta c;
  if (!abrir(c,
             QStringLiteral("select sum(total) from vendadet where numero=:numero") + kCondicaoBruta +
                 QStringLiteral(" and codigo<>'TXSERVICO' and codigo<>'COUVERT'"),
             {{QStringLiteral("numero"), numero}, {QStringLiteral("empresa"), empresa}}) ||
      c.Eof())
    return 0;
  return c.Fields(0).AsFloat();
}

// Collects the table's settings, the tax data of the charge product and the sale's header, then
// replaces the charge line in one write. A typed amount above zero is used as it is, otherwise the
// charge is worked out. The formatted amount is returned even when the table is not charged or the
// write failed, so it does not prove that a line exists.
QString LancaTaxaServicoMesa(const QString& mesa, const QString& numero, const QString& empresa, const QString& valor,
                             const QString& data, const QString& vendedor, const QString& terminal) {
  // These hold when no table is given or its row is not found: the service is charged and there is
  // no commission exemption.
  QString cobrar = QStringLiteral("S"), semComissao = QStringLiteral("N");
  TConsulta c;
  if (!mesa.isEmpty() &&
      abrir(c, QStringLiteral("select CobrarServicos,semcomissaotmp from mesas where empresa=:empresa and mesa=:mesa "
                              "limit 0,1"),
            {{QStringLiteral("empresa"), empresa}, {QStringLiteral("mesa"), mesa}}) &&
      !c.Eof()) {
    cobrar = c.Fields(0).AsString();
    semComissao = c.Fields(1).AsString();
  }
  QString tributaria;
  double icms = 0;
  if (abrir(c, QStringLiteral("select Tributaria,icms from estoque where codigo='TXSERVICO' limit 0,1"), {}) &&
      !c.Eof()) {
    tributaria = c.Fields(0).AsString();
    icms = c.Fields(1).AsFloat();
  }
  double desconto = 0;
  // The caller's seller and date take priority; the sale's own fill in only where these are blank.
  QString vendedorLinha = vendedor, dataLinha = data;
  if (abrir(c, QStringLiteral("select descontototal,vendedor,data from venda where empresa=:empresa and numero=:numero "
                              "limit 0,1"),
            {{QStringLiteral("empresa"), empresa}, {QStringLiteral("numero"), numero}}) &&
      !c.Eof()) {
    desconto = c.Fields(0).AsFloat();
    if (vendedorLinha.trimmed().isEmpty()) vendedorLinha = c.Fields(1).AsString();
    // "/  /" is what an empty date mask leaves once its outer spaces are trimmed, so it counts as
    // no date.
    if (dataLinha.trimmed().isEmpty() || dataLinha.trimmed() == QLatin1String("/  /"))
      dataLinha = c.Fields(2).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
  }
  // One write: every earlier charge line goes (so that the new charge never
  // counts one) and the new line comes.
  const double taxaDigitada = N::TextoParaValor(valor);
  // Kept outside the write so that the amount finally used can be returned; the typed amount stays
  // apart, unchanged.
  double taxa = taxaDigitada;
  try {
    RepetirEscrita([&](EscritaRede& w) {
      // The body may run more than once. Without this reset, a second try would take the charge
      // worked out by the first for a typed one and skip the calculation.
      taxa = taxaDigitada;
      if (abrir(c, QStringLiteral("select recno from vendadet where empresa=:empresa and numero=:numero and "
                                  "codigo='TXSERVICO'"),
                {{QStringLiteral("empresa"), empresa}, {QStringLiteral("numero"), numero}}, &w.Conexao())) {
        for (c.First(); !c.Eof(); c.Next())
          w.Executar(QStringLiteral("delete from vendadet where recno=") + TextoSql(c.Fields(0).AsString()));
      }
      // A typed 15 stays 15, while a typed 0 or a negative amount leads to the calculation.
      if (!(taxa > 0)) {
        // The sum is read on the write's own connection, where the old charge lines are already
        // gone. The coalesce keeps lines with a null code in it, which a plain comparison would
        // drop. If the read fails, the calculation starts from 0.
        double linhas = 0;
        // The tip is no consumption: the service is taken on the items alone.
        if (abrir(c, QStringLiteral("select sum(total) from vendadet where numero=:numero and coalesce(codigo,'')<>"
                                    "'REPIQUE'") + kCondicaoBruta,
                  {{QStringLiteral("numero"), numero}, {QStringLiteral("empresa"), empresa}}, &w.Conexao()) &&
            !c.Eof())
          linhas = c.Fields(0).AsFloat();
        taxa = TaxaServico(linhas, desconto);
      }
      // Asked only after the deletion, so a table that is not to be charged still loses its
      // earlier charge line and gets no new one.
      if (CobraTaxaServico(cobrar, semComissao, !ServicoOpcionalAtivo)) {
        // Used as both price and total, which agree because the quantity is 1.
        const QString t = TextoSql(N::NumeroSql(taxa));
        // The values stand in the order of the insert's column list below; a column added to one
        // has to be added at the same place in the other.
        const QStringList valores{TextoSql(numero),
                                  TextoSql(terminal),
                                  TextoSql(QStringLiteral("G")),
                                  RotinasData::DataSql(dataLinha),
                                  TextoSql(QStringLiteral("TXSERVICO")),
                                  TextoSql(empresa),
                                  TextoSql(QStringLiteral("TXSERVICO")),
                                  TextoSql(QStringLiteral("UND")),
                                  TextoSql(QStringLiteral("TAXA DE SERVIÇOS")),
                                  TextoSql(QStringLiteral("TAXA DE SERVIÇOS")),
                                  t,
                                  TextoSql(QStringLiteral("1")),
                                  t,
                                  TextoSql(N::NumeroSql(icms)),
                                  TextoSql(vendedorLinha.trimmed()),
                                  TextoSql(QStringLiteral("T")),
                                  TextoSql(QStringLiteral("P")),
                                  TextoSql(tributaria)};
        w.Executar(QStringLiteral("insert into vendadet (numero,maquina,tipo,data,codigo,empresa,codigofornecedor,"
                                  "unidade,descricao,Detalhada,precovenda,qtde,total,icms,vendedor,indic_arrend_truc,"
                                  "indic_producao,sittrib)   VALUES (") +
                       valores.join(QLatin1Char(',')) + QLatin1Char(')'),
                   TCarimboFiscal::Inseridos(QStringLiteral("vendadet")));
      }
    });
  } catch (const ErroBanco& e) {
    // The failure ends here, with a message; callers still receive the amount and no exception.
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  }
  return N::TextoAgrupado(taxa, 2, 10);
}

// Finds the grid cell whose supplier code equals the bar code, within the company, and hands it
// on. False can mean that the code is no grid cell, without a message, or that the quantity was
// refused, with one.
bool LancaGradeCaixa(const QString& codigoBarra, const QString& empresa, const QString& quantidade,
                     const QString& origem) {
  TConsulta c;
  if (!abrir(c,
             QStringLiteral("select grade.recno,id_estoque,id_GradeDesc1,id_GradeDesc2,estoque.codigo from grade "
                            "inner join estoque on grade.id_estoque=estoque.recno where "
                            "grade.codigofornecedor=:codigo and estoque.empresa=:empresa limit 0,1"),
             {{QStringLiteral("codigo"), codigoBarra}, {QStringLiteral("empresa"), empresa}}) ||
      c.Eof())
    return false;
  return LancaCelulaGradeCaixa(c.Fields(0).AsString(), c.Fields(4).AsString(), empresa, quantidade, origem);
}

// Builds one search for ProdutosDasBuscas: its rank, the cell and the product, in the order of
// that query's column list. The caller has to bind :c and :grade_empresa. The brackets keep the
// limit to this search when several are joined.
QString ParteCelulaGradeCaixa(int ordem) {
  return QStringLiteral("(select %1,grade.recno,estoque.recno from grade inner join estoque on "
                        "grade.id_estoque=estoque.recno where grade.codigofornecedor=:c and "
                        "estoque.empresa=:grade_empresa limit 0,1)")
      .arg(ordem);
}

// Needs at least one search, each giving rank, cell and product key in that order. Since they are
// joined with union all, a product found by two searches comes back twice, told apart by
// ordem_busca. No row order is set here. `colunasExtras` goes straight after estoque.* and so must
// start with a comma when it is not empty.
QString ProdutosDasBuscas(const QStringList& buscas, const QString& colunasExtras) {
  // The searches carry keys only: the wide product row and the columns
  // worked out for it are read once for what was found, not planned and
  // read again in every search.
  return QStringLiteral("with b(ordem_busca,celula_grade,id_produto) as (") +
         buscas.join(QStringLiteral(" union all ")) +
         QStringLiteral(") select b.ordem_busca,b.celula_grade,estoque.*") + colunasExtras +
         QStringLiteral(" from b left join estoque on estoque.recno=b.id_produto");
}

// Checks the balance, puts the product in the hub's field and then records the movement, in that
// order, so a refusal changes nothing. With a balance of 5 and no negative stock allowed, 5 passes
// and 6 is refused.
bool LancaCelulaGradeCaixa(const QString& celula, const QString& codigo, const QString& empresa,
                           const QString& quantidade, const QString& origem) {
  TFormProceda& p = hub();
  const double qtde = QuantidadeDoTexto(quantidade);
  // Selling above the cell's balance is refused only where negative stock is not allowed.
  if (!EstoqueNegativo && qtde > double(N::TextoParaInteiro(SaldoCelulaGrade(celula)))) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", quantidade solicitada maior que a disponível !!!"),
                    QStringLiteral("Atenção  !!!"), QStringLiteral("OK"));
    return false;
  }
  // Set before the origin is looked at, so callers of other origins get the product's code too.
  p.Produto.Text = codigo;
  QString tipo;
  // The register and the exchange each have a movement type; for another origin the result is true
  // and no movement is written.
  if (origem == QLatin1String("caixa")) tipo = QStringLiteral("1");
  else if (origem == QLatin1String("troca")) tipo = QStringLiteral("7");
  if (tipo.isEmpty()) return true;
  const QString terminal = p.NumeroCaixa.Text;
  // The terminal's number is put before the one following the last `local` of itbalcao, as text
  // and not as a sum: terminal 2 with a last value of 40 gives "241".
  const QString linha = terminal + QString::number(UltimoValor(QStringLiteral("itbalcao"), QStringLiteral("local")) + 1);
  // Follows the column order of the insert below, so both lists have to change together.
  const QStringList valores{TextoSql(linha), TextoSql(celula),  TextoSql(tipo),    TextoSql(N::NumeroSql(qtde)),
                            TextoSql(codigo), TextoSql(empresa), TextoSql(QString()), TextoSql(terminal)};
  ExecutaSql(QStringLiteral("insert into grademovimento (id_vendadet,id_grade,tipo,qtde,codigo,empresa,numero,maquina) "
                            "VALUES (") +
                 valores.join(QLatin1Char(',')) + QLatin1Char(')'),
             nullptr, true);
  return true;
}
