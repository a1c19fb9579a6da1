/*
 * Reads what a payment split must know beforehand and builds and runs the statements that post it.
 * The lookups go through two connections: payment methods come from `m_formas`, the others from
 * `m_conexao`. Posting turns each title into one SQL text, an insert for a new title or an update
 * for an open account title, and runs it through the `EscritaRede` of a single `RepetirEscrita`
 * block. The two helpers in the unnamed namespace only produce text; nothing is written until
 * `GravarLancamento` executes it.
 */
#include "payment/dados/lancamento_dados.h"

#include "finance/dados/titulos_dados.h"
#include "payment/dados/caixa_dados.h"
#include "shared/dinheiro_venda.h"
#include "shared/escrita_rede.h"

// No match gives nullopt, which a caller can tell from a method found with a zero fee and zero
// days. The description is trimmed and compared in upper case on both sides, so " visa " finds
// "Visa".
std::optional<TRedeCartao> TLancamentoDados::Rede(const QString& descricao) {
  TConsulta c(&m_formas);
  c.SetSQL(QStringLiteral("select administracao,dias from formapag where upper(descricao)=upper(:descricao) "
                          "limit 0,1"));
  c.ParamByName(QStringLiteral("descricao")) = descricao.trimmed();
  c.Open();
  if (c.Eof()) return std::nullopt;
  return TRedeCartao{c.Fields(0).AsFloat(), int(c.Fields(1).AsInteger())};
}

// Shared probe of the existence checks: `sql` must name its one parameter `:v`, and a single row
// is enough to answer true.
bool TLancamentoDados::existe(const QString& sql, const QString& valor) {
  TConsulta c(&m_conexao);
  c.SetSQL(sql);
  c.ParamByName(QStringLiteral("v")) = valor;
  c.Open();
  return !c.Eof();
}

bool TLancamentoDados::ContaExiste(const QString& conta) {
  return existe(QStringLiteral("select recno from conta where clienteconta=:v limit 0,1"), conta);
}

bool TLancamentoDados::ClienteCadastrado(const QString& fantasia) {
  // The registers are tried in turn and the first hit ends the search. The try sits inside the
  // loop so that an absent table only skips to the next one, while other database errors leave the
  // method.
  for (const char* tabela : {"cliente", "clipot", "revenda"}) {
    try {
      if (existe(QStringLiteral("select recno from %1 where fantasia=:v limit 0,1").arg(QLatin1String(tabela)),
                 fantasia))
        return true;
    } catch (const ErroBanco& e) {
      // A register not installed holds nobody.
      if (e.Codigo != CodigoErro::TabelaInexistente) throw;
    }
  }
  return false;
}

bool TLancamentoDados::FornecedorCadastrado(const QString& fantasia) {
  return existe(QStringLiteral("select recno from fornec where fantasia=:v limit 0,1"), fantasia);
}

// One pass over the customer's titles of type 2, in recno order. Titles of 100 and 50 that are
// both open give Saldo 150 and the higher recno in RecnoAberto; with none open, RecnoAberto stays
// 0 even though TemTitulos may be true.
TContaCliente TLancamentoDados::ContaDoCliente(const QString& fantasia) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select recno,documento,valorreal,tipo,valorprevisto,cliente from recpag "
                          "where cliente=:cliente and tipo='2' order by recno"));
  c.ParamByName(QStringLiteral("cliente")) = fantasia;
  c.Open();
  TContaCliente r;
  for (c.First(); !c.Eof(); c.Next()) {
    r.TemTitulos = true;
    r.UltimoCliente = c.Fields(5).AsString();
    // Open means the document is "C.CLIENTE" and nothing was paid yet; other titles still set
    // TemTitulos and UltimoCliente.
    if (c.Fields(1).AsString() == QLatin1String("C.CLIENTE") && c.Fields(2).AsFloat() == 0 &&
        c.Fields(3).AsString() == QLatin1String("2")) {
      r.RecnoAberto = c.Fields(0).AsInteger();
      r.Saldo += c.Fields(4).AsFloat();
    }
  }
  return r;
}

// `for update` locks the row until the surrounding transaction ends, so a balance computed from
// this value is not overtaken by another writer if read and write share that transaction.
double TLancamentoDados::ValorPrevisto(qint64 recno) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select valorprevisto from recpag where recno=:recno for update"));
  c.ParamByName(QStringLiteral("recno")) = recno;
  c.Open();
  return c.Eof() ? 0 : c.Fields(0).AsFloat();
}

namespace {

// The insert of a title with the register (`maquina`) and invoice columns
// the ledger's own statement leaves out.
QString sqlInserir(TConexao& conexao, const TLancamentoTitulo& l) {
  // Relies on the statement containing ") values (" and ending with the closing parenthesis of its
  // values.
  QString sql = TTitulosDados(conexao).SqlInserir(l.Titulo);
  TConsulta extra(&conexao);
  extra.SetSQL(QStringLiteral(":maquina,:nf"));
  extra.ParamByName(QStringLiteral("maquina")) = l.Maquina;
  extra.ParamByName(QStringLiteral("nf")) = l.Titulo.Nf;
  const qsizetype valores = sql.indexOf(QStringLiteral(") values ("));
  // The values go in before the column names: inserting at the end first leaves the position in
  // `valores` correct. "insert into t (a) values (1)" becomes "insert into t (a,Maquina,nf) values
  // (1,'X','9')" for maquina X and nf 9.
  sql.insert(sql.size() - 1, QLatin1Char(',') + extra.TextoFinal());
  sql.insert(valores, QStringLiteral(",Maquina,nf"));
  return sql;
}

// The open account title takes the new balance; its payment is not touched.
QString sqlContaCliente(TConexao& conexao, const TLancamentoTitulo& l) {
  const TTitulo& t = l.Titulo;
  TConsulta c(&conexao);
  c.SetSQL(QStringLiteral(
      "update recpag set Empresa=:empresa,Tipo=:tipo,CustoSecundario=:secundario,CustoPrincipal=:principal,"
      "Historico=:historico,FormaPagamento=:forma,Documento=:documento,DataDocumento=:datadocumento,"
      "Cliente=:cliente,nf=:nf,DaTaVencimento=:vencimento,Operador=:operador,Maquina=:maquina,"
      "DataHoraAtualizado=:atualizado,ValorOriginal=:valor,ValorPrevisto=:valor,ClienteConta=:conta,"
      "NumeroDocumento=:numero,TipoLancamento=:lancamento,Conciliado=:conciliado where recno=:recno"));
  c.ParamByName(QStringLiteral("empresa")) = t.Empresa;
  c.ParamByName(QStringLiteral("tipo")) = t.Tipo;
  c.ParamByName(QStringLiteral("secundario")) = t.CustoSecundario;
  c.ParamByName(QStringLiteral("principal")) = t.CustoPrincipal;
  c.ParamByName(QStringLiteral("historico")) = t.Historico;
  c.ParamByName(QStringLiteral("forma")) = t.FormaPagamento;
  c.ParamByName(QStringLiteral("documento")) = t.Documento;
  c.ParamByName(QStringLiteral("datadocumento")) =
      t.DataDocumento.isValid() ? QVariant(t.DataDocumento) : QVariant();
  c.ParamByName(QStringLiteral("cliente")) = t.Cliente;
  c.ParamByName(QStringLiteral("nf")) = t.Nf;
  c.ParamByName(QStringLiteral("vencimento")) = t.DataVencimento.isValid() ? QVariant(t.DataVencimento) : QVariant();
  c.ParamByName(QStringLiteral("operador")) = t.Operador;
  c.ParamByName(QStringLiteral("maquina")) = l.Maquina;
  c.ParamByName(QStringLiteral("atualizado")) =
      t.DataHoraAtualizado.isValid() ? QVariant(t.DataHoraAtualizado) : QVariant();
  // One parameter fills both ValorOriginal and ValorPrevisto, so the two stay equal after the
  // update.
  c.ParamByName(QStringLiteral("valor")) = t.ValorPrevisto;
  c.ParamByName(QStringLiteral("conta")) = t.ClienteConta;
  c.ParamByName(QStringLiteral("numero")) = t.NumeroDocumento;
  c.ParamByName(QStringLiteral("lancamento")) = t.TipoLancamento;
  c.ParamByName(QStringLiteral("conciliado")) = t.Conciliado;
  c.ParamByName(QStringLiteral("recno")) = l.RecnoExistente;
  return c.TextoFinal();
}

}  // namespace

void GravarLancamento(const std::vector<TLancamentoTitulo>& titulos, const QString& cliente, const QString& forma) {
  // The block changes nothing outside itself, so a further run starts from the same titles.
  RepetirEscrita([&](EscritaRede& escrita) {
    TConexao& conexao = escrita.Conexao();
    for (const TLancamentoTitulo& l : titulos) {
      if (l.Caixa) escrita.Executar(TCaixaDados(conexao).SqlInserir(*l.Caixa));
      // A positive RecnoExistente selects the update of that title; zero or less inserts a new
      // one.
      escrita.Executar(l.RecnoExistente > 0 ? sqlContaCliente(conexao, l) : sqlInserir(conexao, l));
      const QString& tipo = l.Titulo.Tipo;
      // Fee titles follow only receivable or received titles with a positive rate; payables skip
      // this step.
      if ((tipo == TipoTitulo::AReceber || tipo == TipoTitulo::Recebido) && l.TaxaCartao > 0)
        LancarTaxaCartao(escrita, l.Titulo.Documento, l.Titulo.Empresa, l.Titulo.Cliente, l.Titulo.FormaPagamento,
                         l.Titulo.DataVencimento, l.Titulo.ClienteConta, l.TaxaCartao, l.Titulo.ValorPrevisto, true);
    }
    if (!cliente.trimmed().isEmpty()) {
      TConsulta c(&conexao);
      c.SetSQL(QStringLiteral("update cliente set formapagamento=:forma where fantasia=:cliente"));
      c.ParamByName(QStringLiteral("forma")) = forma;
      c.ParamByName(QStringLiteral("cliente")) = cliente;
      escrita.Executar(c);
    }
  });
}
