// The field rules of the hall: every bound field turns light yellow when
// entered and back when left; leaving one runs its rule (checks, the table
// typed, the people of the sale, the pizza code, and the amounts each
// payment field suggests for the next). The fields of the panels other work
// builds are found by name, so a panel only binds its fields (LigarCampo).
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/telas/restaurante.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// Null-tolerant on purpose: `qobject_cast` of a null pointer gives null, so a field that
// `findChild` did not find reads as an empty text. That is why `CorSaida` can read `ValorTotal`,
// `EdRepique` or `PizzaValor` without asking first whether their panel exists.
QString textoCampoSalao(QWidget* campo) {
  if (auto* e = qobject_cast<QLineEdit*>(campo)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(campo)) return c->currentText();
  if (auto* m = qobject_cast<QPlainTextEdit*>(campo)) return m->toPlainText();
  return {};
}

// Writes line edits and nothing else; a combo box, a text box or a null pointer is passed over in
// silence. The pizza and payment rules count on this when they fill fields of a panel that may not
// be built.
void definirCampoSalao(QWidget* campo, const QString& texto) {
  if (auto* e = qobject_cast<QLineEdit*>(campo)) e->setText(texto);
}

// The number in a payment field ("ValorPagamento3" gives 3; 0 for others).
int numeroDoCampo(const QString& nome, const QString& prefixo) {
  // `toInt` gives 0 when what follows the prefix is not a plain number. With the prefix "Valor",
  // "Valor2" gives 2 but "ValorPagamento2" leaves "Pagamento2" and gives 0, which keeps the two
  // families of payment fields apart.
  return nome.startsWith(prefixo) ? nome.mid(prefixo.size()).toInt() : 0;
}

}  // namespace

// The colour comes before the database check, so a field is still highlighted while there is no
// `MelvoraDb`; the preparations chosen by field name need it and are skipped then.
void TRestaurante::CorEntrada(QWidget* campo) {
  if (!campo) return;
  campo->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
  const QString nome = campo->objectName();
  if (!MelvoraDb) return;
  TMelvoraDb& db = *MelvoraDb;
  if (nome == QLatin1String("DescontoP")) {
    // The rule is kept in `VendaDet` under the column's name and stays there after the field is
    // left. It holds a reference to the data object, not a copy of it.
    db.VendaDet.RegraTexto[QStringLiteral("desconto")] = [&db](const QString& t) {
      db.ValorNegativo(db.VendaDet, QStringLiteral("desconto"), t);
    };
  } else if (nome == QLatin1String("PizzaFatia")) {
    // A pizza edit still open is dropped when the slice field is entered.
    if (db.Pizza.Editando()) db.Pizza.Cancelar();
  } else if (nome == QLatin1String("EdMesaPagamento")) {
    if (auto* pagar = findChild<QWidget*>(QStringLiteral("ExecutarPagamentoNormal"))) pagar->setEnabled(true);
  } else if (nome == QLatin1String("Forma1")) {
    // Tag 0 is what `CorSaida` asks for before it suggests the second payment on leaving this
    // field; any other value set later turns the suggestion off.
    campo->setProperty("Tag", 0);
  }
}

// The result tells whether the leave is accepted: false means a rule refused it, and `recusa` has
// by then shown the message and placed the focus. The order of the blocks matters, since several
// return early: the first group, the stop by Tag, the people, pizza and table rules, and the
// payment suggestions last.
bool TRestaurante::CorSaida(QWidget* campo) {
  if (!campo) return true;
  // A read-only table field goes back to grey; any other field gets an empty style sheet, which
  // removes the yellow.
  campo->setStyleSheet(campo == DbMesa && DbMesa->isReadOnly() ? QStringLiteral("background-color: #C0C0C0;")
                                                               : QString());
  if (!MelvoraDb) return true;
  TMelvoraDb& db = *MelvoraDb;
  TFormProceda& p = hub();
  const QString nome = campo->objectName();
  const QString texto = textoCampoSalao(campo);
  // A check that fails: its message, the focus back, nothing more.
  const auto recusa = [&](const QString& mensagem, const QString& titulo, const QString& tipo, QWidget* foco) {
    MostrarMensagem(apelido() + mensagem, titulo, tipo);
    TFormProceda::FocaControle(foco);
    return false;
  };
  const auto campoDe = [this](const QString& n) { return findChild<QWidget*>(n); };

  // The first group: one of them at most.
  if (nome == QLatin1String("FastMesa")) {
    QWidget* mesas = campoDe(QStringLiteral("PgMesas"));
    if (mesas && mesas->isVisible()) {
      DefinirMesaFocada(texto);
      const auto mesa = TSalaoDados(p.VarnelRede).LerMesa(texto, p.EmpresaPadrao.Text);
      // A table that is not found clears the sale number, so the items listed next are not those
      // of the table typed before.
      DefinirNumeroVenda(mesa ? mesa->NumeroVenda : QString());
      MontaItensMesaFast();
    }
  } else if (nome == QLatin1String("QtdeProdutos")) {
    if (!RegrasSalao::QuantidadeAceita(RotinasNumero::TextoParaValor(texto)))
      return recusa(QStringLiteral(", quantidade errada !!!"), kAtencao, QStringLiteral("OK"), campo);
  } else if (nome == QLatin1String("EdContraVale")) {
    const double valor = RotinasNumero::Arredonda2(RotinasNumero::TextoParaValor(texto));
    // The rounded amount is written back before the check, so what is compared with the total is
    // what the operator sees.
    definirCampoSalao(campo, RotinasNumero::TextoSimples(valor, 2));
    const double total = RotinasNumero::TextoParaValor(textoCampoSalao(campoDe(QStringLiteral("ValorTotal"))));
    if (!RegrasSalao::ContraValeAceito(valor, total))
      return recusa(QStringLiteral(", o Contra Vale não poder ser maior que o total da conta !!!"), kAtencao,
                    QStringLiteral("OK"), campo);
  }
  // Tag -1 on the payment table field ends the leave here. The colour and the first group's checks
  // have run by now; the people, pizza, table and payment rules have not.
  if (QWidget* mesaPagamento = campoDe(QStringLiteral("EdMesaPagamento"));
      mesaPagamento && mesaPagamento->property("Tag").toInt() == -1)
    return true;

  if (nome == QLatin1String("DbPessoas")) {
    const int pessoas = RegrasSalao::PessoasDigitadas(texto);
    // Stored when the text gives a positive number and a sale is open; otherwise the leave goes on
    // without a message.
    if (pessoas > 0 && !NumeroVendaAtual().isEmpty()) db.GravarPessoas(NumeroVendaAtual(), pessoas);
  }
  if (nome == QLatin1String("PizzaCodigo") && !texto.trimmed().isEmpty()) {
    TSalaoDados dados(p.VarnelRede);
    std::optional<TProdutoSalao> produto;
    // One typed code may stand for several candidates; they are tried in the order given and the
    // first one that exists for the company is taken.
    for (const QString& codigo : RegrasSalao::CodigosPizza(texto.trimmed())) {
      produto = dados.Produto(codigo, p.EmpresaPadrao.Text);
      if (produto) break;
    }
    if (!produto) {
      // Emptied before the refusal: an empty code skips this rule, so the operator can leave the
      // field afterwards without typing a valid one.
      definirCampoSalao(campo, QString());
      return recusa(QStringLiteral(", código de Produto não existe !!!"), QStringLiteral("Atenção !!!"),
                    QStringLiteral("ERRO"), campo);
    }
    definirCampoSalao(campo, produto->Codigo);
    const double atual = RotinasNumero::TextoParaValor(textoCampoSalao(campoDe(QStringLiteral("PizzaValor"))));
    // With `MaiorValorPizza` the dearest flavour sets the price: 35 on the panel and a product of
    // 30 keep 35, a product of 40 raises it to 40. Without it the last product's price replaces
    // the old one.
    const double preco = m_ajustes.MaiorValorPizza ? std::max(produto->PrecoVenda, atual) : produto->PrecoVenda;
    definirCampoSalao(campoDe(QStringLiteral("PizzaValor")), RotinasNumero::TextoSimples(preco, 2));
    definirCampoSalao(campoDe(QStringLiteral("PizzaDescricao")), produto->Descricao);
    definirCampoSalao(campoDe(QStringLiteral("PizzaSubGrupo")), produto->SubGrupo);
  }
  if (campo == DbgVenda) {
    db.VendaDet.AntesInserir = nullptr;
    db.VendaDet.RegraTexto[QStringLiteral("desconto")] = [&db](const QString& t) {
      db.ValorNegativo(db.VendaDet, QStringLiteral("desconto"), t);
    };
  }
  if (campo == DbMesa) return DbMesaSaida();
  // Focus passes to the first payment form; the suggestion for the second amount waits until that
  // field is left.
  if (nome == QLatin1String("ValorPagamento1")) {
    TFormProceda::FocaControle(campoDe(QStringLiteral("Forma1")));
    return true;
  }

  // The payment fields suggest the next amount.
  int k = 0;
  if (nome == QLatin1String("Forma1") && campo->property("Tag").toInt() == 0) {
    TFormProceda::FocaControle(campoDe(QStringLiteral("ValorPagamento2")));
    k = 1;
  } else if (const int n = numeroDoCampo(nome, QStringLiteral("ValorPagamento")); n >= 2 && n <= 11) {
    // `k` is the number of the payment just left, and the suggestion is for payment k + 1. The
    // limit of 11 keeps `novos[k]` inside the twelve entries.
    k = n;
  }
  if (k > 0) {
    TRegistroEditavel& cf = db.CfBalcao;
    if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
    if (!cf.Editando()) cf.Atualizar();
    std::array<double, 12> valores{};
    // The array counts from 0 and the columns from 1: `valores[0]` is `pagamento1`. So leaving
    // `ValorPagamento3` gives k = 3, and `novos[3]` belongs to `pagamento4`.
    for (int i = 0; i < 12; ++i) valores[size_t(i)] = cf.Numero(QStringLiteral("pagamento%1").arg(i + 1));
    const double repique = RotinasNumero::TextoParaValor(textoCampoSalao(campoDe(QStringLiteral("EdRepique"))));
    const auto novos = RegrasSalao::CascataPagamento(db.VendaX.Numero(QStringLiteral("total")), valores, repique, k);
    // Written when the suggestion differs from the stored amount and there is a row to hold it.
    // The next field shows the suggestion in either case.
    if (novos[size_t(k)] != valores[size_t(k)] && !cf.Vazio()) {
      cf.DefinirValor(QStringLiteral("pagamento%1").arg(k + 1), novos[size_t(k)]);
      cf.Gravar();
    }
    definirCampoSalao(campoDe(QStringLiteral("ValorPagamento%1").arg(k + 1)),
                      RotinasNumero::TextoSimples(novos[size_t(k)], 2));
    return true;
  }

  // The fast-food payment.
  const auto desconto = [&] {
    // Opens `cfbalcao` on first use, for the discount fields and for the `Valor` fields below.
    TRegistroEditavel& cf = db.CfBalcao;
    if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
    return &cf;
  };
  if (nome == QLatin1String("DbFastDesconto") || nome == QLatin1String("DbFastPercentual")) {
    TRegistroEditavel& cf = *desconto();
    LerValoresFast();
    const QString mensagem = QStringLiteral(" Desconto Total não pode ser maior ou igual ao valor total da conta !!!");
    RegrasSalao::TDescontoFast r;
    if (nome == QLatin1String("DbFastPercentual")) {
      const double percentual = RotinasNumero::TextoParaValor(texto);
      // Refused before anything is calculated or stored.
      if (percentual >= 100)
        return recusa(mensagem, kAtencao, QStringLiteral("OK"), campoDe(QStringLiteral("DbFastDesconto")));
      // The percentage's discount is taken before the discount's own rule
      // looks at it (and shown, refused or not).
      r = RegrasSalao::PercentualFast(TotalAPagar, percentual);
      if (!cf.Vazio() && (cf.Editando() || cf.Editar())) cf.DefinirValor(QStringLiteral("desconto"), r.Desconto);
      MostrarValoresFast();
    }
    // Read back from the record, so a typed discount and one just derived from a percentage pass
    // through the same rule.
    r = RegrasSalao::DescontoFast(TotalAPagar, cf.Numero(QStringLiteral("desconto")));
    if (r.Recusado) return recusa(mensagem, kAtencao, QStringLiteral("OK"), campoDe(QStringLiteral("DbFastDesconto")));
    if (!cf.Vazio() && (cf.Editando() || cf.Editar())) cf.DefinirValor(QStringLiteral("pagamento1"), r.Pagamento1);
    if (cf.Editando()) cf.Gravar();
    MostrarValoresFast();
    return true;
  }
  if (const int n = numeroDoCampo(nome, QStringLiteral("Valor")); n >= 1 && n <= 3) {
    TRegistroEditavel& cf = *desconto();
    LerValoresFast();
    if (!cf.Editando()) cf.Atualizar();
    std::array<double, 4> pagamentos{};
    for (int i = 0; i < 4; ++i) pagamentos[size_t(i)] = cf.Numero(QStringLiteral("pagamento%1").arg(i + 1));
    if (n == 1) TFormProceda::FocaControle(campoDe(QStringLiteral("ValorPagamento2")));
    const auto novos = RegrasSalao::CascataFast(TotalAPagar, cf.Numero(QStringLiteral("desconto")), pagamentos, n);
    if (novos != pagamentos && !cf.Vazio()) {
      // Starts at 1 because the first payment is not rewritten: the loop stores `pagamento2` to
      // `pagamento4`.
      for (int i = 1; i < 4; ++i) cf.DefinirValor(QStringLiteral("pagamento%1").arg(i + 1), novos[size_t(i)]);
      cf.Gravar();
      MostrarValoresFast();
    }
  }
  return true;
}
