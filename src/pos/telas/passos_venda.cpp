/*
 * Supplies the sale screens with the steps that reach outside the window: picking a seller or
 * customer, judging a payment form, reading instalments, printing the change receipt and sorting
 * keys. The two choosers share a pattern: a search window answers through shared state or a
 * pointer, the choice is written to the local `cfbalcao`, and the open `CaixaDb` copy is reread.
 * The steps that read data or print need `FormProceda` to exist already. Queries that fail with
 * `ErroBanco` are logged and read as no data, so the screens get a plain result.
 */
#include "pos/telas/passos_venda.h"

#include "payment/dados/pagar_tmp_dados.h"
#include "platform/impressora_raw.h"
#include "pos/caixa_db.h"
#include "pos/regras/fechamento_caixa.h"
#include "shared/rotinas_texto.h"
#include "shared/dados/configuracao.h"
#include "shared/rotinas_numero.h"
#include "shared/proceda.h"
#include "shared/sql_valores.h"
#include "shared/vizinhos.h"

QString EscolherVendedorDaVenda(QWidget* dono) {
  TFormProceda& p = *FormProceda;
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("vendedor");
  a.Banco = QStringLiteral("Rede");
  a.Coluna1 = QStringLiteral("nome");
  a.ColunaRetorno = QStringLiteral("nome");
  a.Titulo = QStringLiteral("Definição do ") + QStringLiteral("Vendedor");
  a.Largura = 450;
  // Each group of alternatives stands in parentheses because the check below appends a further
  // `and (...)` to this same text. Without them the last `or` would let through rows that fail the
  // name test.
  a.Condicao = QStringLiteral(" where (Demissao='' or Demissao is null) and (tipo='vendedor' or tipo='' or tipo is "
                              "null) and (Empresa=") +
               TextoSql(p.EmpresaPadrao.Text) + QStringLiteral(" or empresa is null or empresa='')");
  a.Resultado = &escolhido;
  a.Dono = dono;
  p.PesquisaF3(a);
  // Leaves before any write, so closing the search without a choice keeps the seller already in
  // `cfbalcao`.
  if (escolhido.trimmed().isEmpty()) return QString();
  // The search may take a typed text ("Aceite"): a name that is no seller
  // of the table never becomes the sale's seller, or each item would be
  // told it is unknown while the sale kept it.
  {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select 1 from vendedor") + a.Condicao +
             QStringLiteral(" and (nome=:n or apelido=:n) limit 0,1"));
    q.ParamByName(QStringLiteral("n")) = escolhido.trimmed();
    // Stays false when the query fails, so an unchecked name is treated as unknown: the warning is
    // shown and the header is not changed.
    bool conhecido = false;
    try {
      q.Open();
      conhecido = !q.Eof();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Executa Sql"), e.Mensagem);
    }
    if (!conhecido) {
      AvisarVendedorNaoEncontrado(escolhido.trimmed(), p.EmpresaPadrao.Text);
      return QString();
    }
  }
  ExecutaSqlLocalValores(QStringLiteral("update cfbalcao set vendedor=:v"), {{QStringLiteral("v"), escolhido}});
  // Rereads the open header so that it has the new seller, but not while it is being edited.
  if (CaixaDb && CaixaDb->CfBalcao.Ativo() && !CaixaDb->CfBalcao.Editando()) CaixaDb->CfBalcao.Atualizar();
  return escolhido;
}

// The middle piece closes the first bracket and leaves its own open for the last piece to close.
// Seller X of company 01 reads "Vendedor [X] Empresa [01] não Encontrado"; without a company it
// reads "Vendedor [X] não Encontrado".
void AvisarVendedorNaoEncontrado(const QString& vendedor, const QString& empresa) {
  MostrarMensagem(QStringLiteral("Vendedor [") + vendedor +
                      (empresa.isEmpty() ? QString() : QStringLiteral("] Empresa [") + empresa) +
                      QStringLiteral("] não Encontrado !!! Cadestre na Tabela de Vendedores !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("ERRO"));
}

// Any key restarts the `TempoFilme` timer, not only Enter and Esc. The key is cleared before the
// callback runs, so `tecla` is not touched once `siga` or `saida` has done its work.
void TeclaCodigoFabrica(QChar& tecla, const std::function<void()>& siga, const std::function<void()>& saida) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  if (tecla == QLatin1Char('\r')) {
    tecla = QChar();
    siga();
  } else if (tecla == QChar(0x1b)) {
    tecla = QChar();
    saida();
  }
}

// Returns the first reason found: price tiers come before the single-form rule. A form with no row
// in `formapag` passes, as there is nothing to judge it by.
QString RecusaDaFormaNaVenda(const QString& forma, bool tiposDePreco, bool precoPercentual) {
  TFormProceda& p = *FormProceda;
  // A first row of a bound statement (failures logged, read as none).
  const auto primeira = [&p](TConsulta& q) {
    try {
      q.Open();
      return !q.Eof();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), q.SQL() + QLatin1Char('\n') + e.Mensagem);
      return false;
    }
  };
  TConsulta f(CaixaDb && CaixaDb->FormaPag.Connection ? CaixaDb->FormaPag.Connection : &p.ConexaoFormas());
  f.SetSQL(QStringLiteral("select * from formapag where descricao=:d limit 1"));
  f.ParamByName(QStringLiteral("d")) = forma;
  if (!primeira(f)) return QString();
  // The caller owns `q`, so the row found can still be read after the call, as the last message
  // below does. `:f` is bound only when the condition names it; the price tier conditions do not.
  // False covers both no match and a failed query.
  const auto item = [&](const QString& condicao, const QString& valor, TConsulta& q) {
    q.Connection = &p.VarnelLocal;
    q.SetSQL(QStringLiteral("select formapagamento,descricao from itbalcao where ") + condicao + QStringLiteral(" limit 1"));
    if (condicao.contains(QLatin1String(":f"))) q.ParamByName(QStringLiteral("f")) = valor;
    return primeira(q);
  };
  // 1. Price tiers the form does not take.
  if (tiposDePreco) {
    // Pairs a column of the form with the items it governs. With `revenda` at "N" and one item of
    // `TipoPreco` 'R', the sale is refused and `NomePrecoRevenda` is named.
    const struct {
      const char* coluna;
      const char* condicao;
      const QString& rotulo;
    } regras[] = {{"avista", "TipoPreco=' ' or TipoPreco='' or TipoPreco is null", NomePrecoVenda},
                  {"promocao", "TipoPreco='P'", NomePrecoPromocao},
                  {"revenda", "TipoPreco='R'", NomePrecoRevenda},
                  {"promocaorevenda", "TipoPreco='M'", NomePrecoPromocaoRevenda}};
    for (const auto& r : regras) {
      const auto c = f.FindField(QString::fromLatin1(r.coluna));
      // Only an "N", in either case and with blanks around it, closes a tier. A missing column, a
      // blank or any other value leaves it open.
      if (!c || c->AsString().trimmed().toUpper() != QLatin1String("N")) continue;
      TConsulta q(&p.VarnelLocal);
      if (!item(QString::fromLatin1(r.condicao), QString(), q)) continue;
      return QStringLiteral(", a Forma de Pagamento [") + forma + QStringLiteral("] não esta liberada para Preços de [") +
             r.rotulo + QStringLiteral("] e existem produto(s) na venda com este tipo de Preço !!!");
    }
  }
  // 2. One payment form per sale.
  if (precoPercentual) {
    // Two searches together prove that the form is the only one: some item must have it, and none
    // may have another. For items A, A, B and the form A, the first search succeeds, the second
    // finds B, and the message names B with its product.
    TConsulta q(&p.VarnelLocal);
    if (!item(QStringLiteral("formapagamento=:f"), forma, q))
      return QStringLiteral(", a Forma de Pagamento [") + forma +
             QStringLiteral("] não foi encontrada em Nenhum dos Produtos da Venda !!!");
    TConsulta o(&p.VarnelLocal);
    if (item(QStringLiteral("formapagamento<>:f"), forma, o))
      return QStringLiteral(", Forma de Pagamento [") + o.Fields(0).AsString() + QStringLiteral("] foi encontrada no Produto [") +
             o.Fields(1).AsString() + QStringLiteral("] só é possível uma única Forma de Pagamento nos Produtos !!!");
  }
  return QString();
}

// Runs in two parts: the choice, stored only when a name comes back, and then the register read,
// done in either case. If that read fails, the chosen name and seller are still returned, with
// `Achado` false.
TClienteEscolhido EscolherClienteDaVenda(const QString& nomeAtual, const QString& clientePadrao) {
  TFormProceda& p = *FormProceda;
  TClienteEscolhido r;
  // The account window answers through these two shared texts. They are cleared first, since a
  // name left from an earlier sale would pass for a new choice.
  p.VidaCliente.Text.clear();
  p.ClienteVendedor.Text.clear();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                            {nomeAtual, p.EmpresaPadrao.Text, VendaContaCliente, clientePadrao, QStringLiteral("Caixa"),
                             QStringLiteral("NAO"), QString()});
  r.Nome = p.VidaCliente.Text.trimmed();
  if (!r.Nome.isEmpty()) {
    r.Vendedor = p.ClienteVendedor.Text;
    // The seller is replaced along with the customer, even by an empty one, so the header does not
    // keep the seller of the customer before.
    ExecutaSqlLocalValores(QStringLiteral("update cfbalcao set vendedor=:v,cliente=:c"),
                           {{QStringLiteral("v"), r.Vendedor}, {QStringLiteral("c"), r.Nome}});
    if (CaixaDb && CaixaDb->CfBalcao.Ativo() && !CaixaDb->CfBalcao.Editando()) CaixaDb->CfBalcao.Atualizar();
  }
  try {
    TConsulta q(&p.VarnelRede);
    // The fields are read below by position, 0 for `preco` to 5 for `codigo`, so a change in this
    // list must be carried into those numbers. The left join keeps the customer's row when its
    // state is not in `estado`.
    q.SetSQL(QStringLiteral("select c.preco,c.cgc,c.inscricaoestadual,c.uf,e.icmsvenda,e.codigo from cliente c "
                            "left join estado e on e.codigo=c.uf where c.fantasia=:c limit 0,1"));
    q.ParamByName(QStringLiteral("c")) = r.Nome.isEmpty() ? nomeAtual : r.Nome;
    q.Open();
    if (!q.Eof()) {
      r.Achado = true;
      r.Preco = RotinasNumero::TextoParaInteiro(q.Fields(0).AsString());
      const QString cgc = q.Fields(1).AsString().trimmed();
      // Looks at the first three characters only: "000.000" gives 0 and counts as no document,
      // "012.345" gives 12 and counts as one.
      r.SemDocumento = RotinasNumero::TextoParaInteiro(cgc.left(3)) == 0;
      // The rate is taken only when the state is filled in and known to `estado`, and both the CGC
      // and the state registration are present. `codigo` is null when the join found no state.
      // Otherwise `Icms` stays 0.
      if (!q.Fields(3).AsString().trimmed().isEmpty() && !q.Fields(5).IsNull() && !cgc.isEmpty() &&
          !q.Fields(2).AsString().trimmed().isEmpty())
        r.Icms = q.Fields(4).AsFloat();
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  return r;
}

TeclaPainel TeclaDoPainel(QChar& tecla) {
  if (tecla == QChar(0x1b) || tecla == QLatin1Char('\r')) {
    // Noted before the key is cleared, as afterwards Esc and Enter could not be told apart.
    const bool esc = tecla == QChar(0x1b);
    tecla = QChar();
    return esc ? TeclaPainel::Esc : TeclaPainel::Enter;
  }
  // The changed key still reports `Outra`, so the field goes on to take it: typing 12.5 enters
  // 12,5.
  if (tecla == QLatin1Char('.')) tecla = QLatin1Char(',');
  return TeclaPainel::Outra;
}

void ImprimirReciboTroco(const QDate& data, double troco) {
  TFormProceda& p = *FormProceda;
  TRAWPrinter& impressora = p.PrintDos;
  impressora.SetDefaultPrinter();
  // When the document cannot be started nothing is written, and `EndDoc` is not called either.
  if (!impressora.BeginDoc()) return;
  for (const QString& linha : LinhasReciboTroco(RotinasTexto::TirarAcento(p.NomeEmpresa.Text),
                                                data.toString(QStringLiteral("dd/MM/yyyy")), p.Moeda.Text, troco))
    impressora.WriteLn(linha);
  impressora.EndDoc();
}

std::vector<TParcela> ParcelasDaVenda() {
  TFormProceda& p = *FormProceda;
  try {
    // Nothing is kept between calls: each one reads the rows as they stand in `Tmp` at that
    // moment.
    return TPagarTmpDados(p.Tmp).Ler();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
    return {};
  }
}
