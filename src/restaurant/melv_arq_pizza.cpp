// Pizza by slices in the hall, and the counter and fast-food item rules.
#include "restaurant/melv_arq.h"

#include "fiscal_printer/torre.h"
#include "restaurant/regras/melvora_regras.h"
#include "restaurant/telas/form_restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/rotinas_estoque.h"

namespace {

// The sums of the flavours stored for the pizza being composed.
struct TSomaPizza {
  double Fatias = 0, Qtde = 0, Valor = 0;
};

// Sums every row of the temporary pizza table. An empty table gives zeros through coalesce, and a
// failed query gives zeros through the struct's defaults, so callers need no separate check.
TSomaPizza somaPizza(TFormProceda& p) {
  TSomaPizza s;
  TConsulta q(&p.Tmp);
  if (p.AbreQuery(q, &p.Tmp,
                  QStringLiteral("select coalesce(sum(fatias),0),coalesce(sum(qtde),0),coalesce(sum(valor),0) from pizza"),
                  false) &&
      !q.Eof()) {
    s.Fatias = q.Fields(0).AsFloat();
    s.Qtde = q.Fields(1).AsFloat();
    s.Valor = q.Fields(2).AsFloat();
  }
  return s;
}

}  // namespace

// Accepts a code typed without its leading zeros and stores the form found in estoque for the
// default company. With no match the field is emptied, the user is told and the focus returns to
// the grid.
void TMelvoraDb::PizzaCODIGOSetText(const QString& texto) {
  const QString codigo = texto.trimmed();
  if (codigo.isEmpty()) {
    // Blank input clears the code without a message; PizzaBeforePost is what refuses a row that
    // still has none.
    Pizza.DefinirValor(QStringLiteral("codigo"), QVariant());
    return;
  }
  TConsulta q(&m_p.VarnelRede);
  for (int zeros = 0; zeros <= 5; ++zeros) {
    // Typing "12" tries "12", "012", "0012" and so on up to five added zeros, "0000012". The first
    // match wins, so a code that exists exactly as typed comes before its padded forms.
    const QString tentativa = QString(zeros, QLatin1Char('0')) + codigo;
    q.SetSQL(QStringLiteral("select codigo from estoque where empresa=:e and codigo=:c limit 0,1"));
    q.ParamByName(QStringLiteral("e")) = m_p.EmpresaPadrao.Text;
    q.ParamByName(QStringLiteral("c")) = tentativa;
    try {
      q.Open();
    } catch (const ErroBanco& e) {
      m_p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
      // A database error ends the search and falls through to the same path as an unknown code,
      // with the cause left in the log.
      break;
    }
    if (!q.Eof()) {
      Pizza.DefinirValor(QStringLiteral("codigo"), tentativa);
      return;
    }
  }
  Pizza.DefinirValor(QStringLiteral("codigo"), QVariant());
  MostrarMensagem(apelido() + QStringLiteral(", código de Produto não existe !!!"), QStringLiteral("Atenção !!!"),
                  QStringLiteral("ERRO"));
  m_form->FocarDbgPizza();
}

// Checks the flavour against the main product's subgroup, then fills its description, stock
// company and value. A blank code, or one with no product row, returns true without touching those
// fields; a failed query or a different subgroup returns false.
bool TMelvoraDb::PizzaCODIGOValidate() {
  const QString codigo = Pizza.Texto(QStringLiteral("codigo"));
  if (codigo.trimmed().isEmpty()) return true;
  TConsulta produto(&m_p.VarnelRede);
  produto.SetSQL(QStringLiteral("select subgrupo,descricao,empresa,precovenda from estoque where empresa=:e and "
                                "codigo=:c limit 0,1"));
  produto.ParamByName(QStringLiteral("e")) = m_p.EmpresaPadrao.Text;
  produto.ParamByName(QStringLiteral("c")) = codigo;
  try {
    produto.Open();
  } catch (const ErroBanco& e) {
    m_p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
    return false;
  }
  if (produto.Eof()) return true;
  if (produto.Fields(0).AsString() != m_form->PizzaSubGrupo()) {
    MostrarMensagem(apelido() + QStringLiteral(", Sub-Grupo deste Produto diferente do Produto Principal impossível "
                                               "usar !!!"),
                    QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    m_form->FocarDbgPizza();
    return false;
  }
  Pizza.DefinirValor(QStringLiteral("descricao"), produto.Fields(1).AsString());
  Pizza.DefinirValor(QStringLiteral("empresabaixa"), produto.Fields(2).AsString());
  const bool maior = m_form->Opcoes().MaiorValorPizza;
  const double preco = produto.Fields(3).AsFloat();
  // The rule takes the value held by the form and this flavour's price. Its result is put back in
  // the form, so the next flavour validated starts from it.
  const double valorPizza = RegrasMelvora::ValorPizza(maior, m_form->PizzaValor(), preco);
  m_form->DefinirPizzaValor(valorPizza);
  // Read from the table rather than from the row being edited, so the value rule receives the
  // quantity and value of the flavours already stored.
  const TSomaPizza s = somaPizza(m_p);
  Pizza.DefinirValor(QStringLiteral("valor"),
                     RegrasMelvora::ValorSabor(maior, m_form->PizzaFatia(), s.Qtde, s.Valor, valorPizza, preco));
  return true;
}

void TMelvoraDb::PizzaFATIASSetText(const QString& texto) {
  const int digitado = int(RotinasNumero::TextoParaInteiro(texto));
  const int total = m_form->PizzaFatia();
  const int usadas = int(somaPizza(m_p).Fatias);
  // The stored sum covers every row of the table, so the row's present slice count is passed along
  // with it to the rule.
  const int atual = int(Pizza.Numero(QStringLiteral("fatias")));
  if (const auto resto = RegrasMelvora::FatiasRecusadas(total, usadas, digitado, atual)) {
    MostrarMensagem(apelido() + QStringLiteral(", Quantidade de Fatias está superior ao Total de Fatias Definida !!!"),
                    QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    // A refusal supplies the number to use instead. It replaces what was typed, and the cursor
    // returns to the slices column for another try.
    Pizza.DefinirValor(QStringLiteral("fatias"), *resto);
    m_form->ColunaPizza(QStringLiteral("fatias"));
    return;
  }
  Pizza.DefinirValor(QStringLiteral("fatias"), digitado);
}

bool TMelvoraDb::PizzaBeforeInsert() {
  // A new flavour is allowed only while slices remain: with 8 in the pizza and 5 stored the insert
  // goes on, with 8 stored it does not. The user is then asked whether to finish now, and either
  // answer returns false, so no further row is opened.
  if (somaPizza(m_p).Fatias < m_form->PizzaFatia()) return true;
  if (MostrarMensagem(apelido() + QStringLiteral(", gostaria de efetivar agora ?"), kResponda, QStringLiteral("?")) ==
      QLatin1String("SIM"))
    m_form->PizzaSigaClick();
  else
    m_form->FocarDbgPizza();
  return false;
}

void TMelvoraDb::PizzaAfterInsert() {
  // Proposes all the slices still free: 8 in the pizza with 5 stored starts the new row at 3. The
  // user may lower it to leave room for another flavour.
  Pizza.DefinirValor(QStringLiteral("fatias"), m_form->PizzaFatia() - int(somaPizza(m_p).Fatias));
  m_form->ColunaPizza(QStringLiteral("codigo"));
  m_form->FocarDbgPizza();
}

// Last check before a flavour is stored. The code is tested before the slices, and each refusal
// moves to the column that needs correcting.
bool TMelvoraDb::PizzaBeforePost() {
  if (Pizza.Texto(QStringLiteral("codigo")).trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", código de Produto não pode ficar em Branco !!!"),
                    QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    m_form->ColunaPizza(QStringLiteral("codigo"));
    return false;
  }
  // Zero or a negative count stops here, while 1 passes. The upper limit is not tested here;
  // PizzaFATIASSetText applies it when the number is typed.
  if (Pizza.Numero(QStringLiteral("fatias")) < 1) {
    MostrarMensagem(apelido() + QStringLiteral(", a quantidade de Fatias tem que ser no mínimo 1 !!!"),
                    QStringLiteral("Alerta"), QStringLiteral("ERRO"));
    m_form->ColunaPizza(QStringLiteral("fatias"));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Counter and fast food

bool TMelvoraDb::ItBalcaoBeforePost() {
  // Must be set before baixa is worked out, since an item with no stock company of its own falls
  // back on this one.
  ItBalcao.DefinirValor(QStringLiteral("empresa"), m_p.EmpresaPadrao.Text);
  const QString baixa = ItBalcao.Texto(QStringLiteral("empresabaixa")).trimmed().isEmpty()
                            ? ItBalcao.Texto(QStringLiteral("empresa"))
                            : ItBalcao.Texto(QStringLiteral("empresabaixa"));
  const QString codigo = ItBalcao.Texto(QStringLiteral("codigo"));
  // Both stock checks refuse in the same way: the pending row is cancelled, the entry field gets
  // the focus and false stops the post.
  const auto recusar = [this] {
    ItBalcao.Cancelar();
    m_form->FocarEntrada();
    return false;
  };
  // Raw materials are checked only when EstoqueNegativo is off and temKitPrima() holds. The
  // product's own balance check below is called in either case.
  if (!EstoqueNegativo && temKitPrima() && !VerificaSaldoMateriaPrima(baixa, codigo)) return recusar();
  if (!VerificaSaldoProduto(QString(), baixa, codigo,
                            RotinasNumero::TextoGeral(ItBalcao.Numero(QStringLiteral("qtde")))))
    return recusar();
  return true;
}

void TMelvoraDb::ItBalcaoAfterPost() {
  const QString descricao = ItBalcao.Texto(QStringLiteral("descricao"));
  const double qtde = ItBalcao.Numero(QStringLiteral("qtde"));
  if (m_p.EhConfigLocal(QStringLiteral("displaytorregertec")))
    EscreveTorre(1, 1,
                 RegrasMelvora::LinhaTorreItem(descricao, ItBalcao.Numero(QStringLiteral("precovenda")), qtde,
                                               ItBalcao.Numero(QStringLiteral("total"))));
  // Only rows marked "E" go on to the fast-food marker; for the others the work ends with the
  // tower display.
  if (ItBalcao.Texto(QStringLiteral("imprimiu")) != QLatin1String("E")) return;
  const QString cliente = m_form->NomeCliente();
  escrever([&](TVendaMesaDados& d) { d.MarcadorFastFood(cliente, qtde, descricao); });
}

void TMelvoraDb::CfBalcaoDESCONTOValidate() {
  // The rule may give no percentage for this discount and total; the one on the form is then left
  // as it was.
  const auto percentual =
      RegrasMelvora::PercentualDesconto(CfBalcao.Numero(QStringLiteral("desconto")), m_form->TotalFastFood());
  if (percentual) m_form->DefinirDbFastPercentual(textoDecimais(*percentual));
}
