/*
 * Attaches the typing, save and delete rules of the fuel sale to six editable records held on the
 * local, scratch and network connections. Typed text passes through a field rule, which stores,
 * adjusts or refuses it; the save rules then check the record as a whole and derive its amounts.
 * Moving in VendaBico runs ScrollBico, which reopens VendaDetX and VendaX on the sale under the
 * cursor, so these two follow that list. The rules read Ajustes when they run, except that
 * AplicarDireitos picks the price and total rules once and has to run again after the settings
 * change. The item save rules work only after LigarRegrasItens(true).
 */
#include "fuel/dados/lume_cx_db.h"

#include <QDate>
#include <algorithm>

#include "fiscal_printer/dados/vendas_bico.h"
#include "fuel/dados/lancamento_lume.h"
#include "fuel/regras/caixa_lume_regras.h"
#include "pos/regras/caixa_regras.h"
#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

const QString kAlertaLume = QStringLiteral("Alerta");
const QString kErroLume = QStringLiteral("ERRO");
// Colours are 0x00BBGGRR, with the red byte lowest: 0x0000FF is red and 0x00FFFF, red plus green,
// is yellow.
constexpr int kVermelhoLume = 0x0000FF, kAmareloLume = 0x00FFFF;

double valorDigitadoLume(const QString& texto) { return RotinasNumero::TextoParaValor(texto.trimmed()); }

}  // namespace

// What produto() finds in the stock register. With no row, Existe stays false and both prices stay
// 0, so the minimum price tests pass.
struct TLumeCxDb::ProdutoLume {
  bool Existe = false;
  QString Unidade;
  double PrecoVenda = 0, PrecoMinimo = 0;
};

// The rules capture `this`, so the object has to stay at one address while its records are in use.
// VendaBico and VendaX both work on `venda`: the first holds the short list of pending sales, the
// second the full row of the current one, which is the one edited and saved.
TLumeCxDb::TLumeCxDb(TConexao& rede, TConexao& local, TConexao& tmp, TTelaLumeCx& tela)
    : ItBalcao(&local, QStringLiteral("itbalcao")),
      CfBalcao(&local, QStringLiteral("cfbalcao")),
      PagarTmp(&tmp, QStringLiteral("pagartmp")),
      VendaBico(&rede, QStringLiteral("venda")),
      VendaDetX(&rede, QStringLiteral("vendadet")),
      VendaX(&rede, QStringLiteral("venda")),
      m_rede(rede),
      m_local(local),
      m_tela(tela) {
  // --- scratch items ---------------------------------------------------------
  ItBalcao.DepoisInserir = [this] { ItBalcao.DefinirValor(QStringLiteral("imprimiu"), QStringLiteral("N")); };
  // One rule serves four fields. The price type test applies to the two whose name contains
  // "desconto"; a surcharge goes from the negative test straight to being stored.
  for (const char* campo : {"acrescimo", "vlacrescimo", "desconto", "vldesconto"}) {
    const QString nome = QString::fromLatin1(campo);
    ItBalcao.RegraTexto[nome] = [this, nome](const QString& texto) {
      if (valorNegativo(ItBalcao, texto)) return;
      if (nome.contains(QLatin1String("desconto")) &&
          DescontoRecusadoPeloPreco(Ajustes.PromocaoDesconto, ItBalcao.Texto(QStringLiteral("tipopreco")))) {
        recusarItem(QStringLiteral(", não é permitido dar desconto, nesse Item, pois o valor é de Revenda ou de "
                                   "Promoção !!!"));
        return;
      }
      // DefinirValor is how a rule stores its result; it does not run the typing rule again, or
      // naoAltera would call itself without end.
      ItBalcao.DefinirValor(nome, valorDigitadoLume(texto));
    };
  }
  // Keeps the percentage in step with a surcharge typed as an amount, computed over the unit
  // price. When no percentage can be derived the old one stays, and the field is accepted either
  // way.
  ItBalcao.Verificacao[QStringLiteral("vlacrescimo")] = [this] {
    const Percentual p = PercentualAcrescimo(ItBalcao.Numero(QStringLiteral("vlacrescimo")),
                                             ItBalcao.Numero(QStringLiteral("precovenda")));
    if (p.Ok) ItBalcao.DefinirValor(QStringLiteral("acrescimo"), p.Valor);
    return true;
  };
  // Looks at the value already in the record, whereas the typing rule of the same field,
  // LiberaAlteracao, looks at the text.
  ItBalcao.Verificacao[QStringLiteral("qtde")] = [this] {
    if (ItBalcao.Numero(QStringLiteral("qtde")) >= 0) return true;
    m_tela.Avisar(QStringLiteral("Não são permitidos valores negativos !!!"), QStringLiteral("Atenção"), kErroLume,
                  kVermelhoLume);
    return false;
  };
  // An empty tax code is accepted unchecked. An unknown one holds the field when there is a fiscal
  // printer; without a printer the user is warned, the code is cleared and the field is accepted.
  ItBalcao.Verificacao[QStringLiteral("sittrib")] = [this] {
    const QString codigo = ItBalcao.Texto(QStringLiteral("sittrib")).trimmed();
    if (codigo.isEmpty()) return true;
    TConsulta q(&m_local);
    q.SetSQL(QStringLiteral("select codigo from tributo where codigo=:c limit 0,1"));
    q.ParamByName(QStringLiteral("c")) = codigo;
    q.Open();
    if (!q.Eof()) return true;
    m_tela.Avisar(QStringLiteral("Situação Tributária do Produto não existe na tabela de Tributos, Verifique !!!"),
                  QStringLiteral("Atenção !!!"), QStringLiteral("OK"), kVermelhoLume);
    if (Ajustes.Impressora()) return false;
    ItBalcao.DefinirValor(QStringLiteral("sittrib"), QString());
    return true;
  };
  ItBalcao.RegraTexto[QStringLiteral("unidade")] = [this](const QString& t) { unidadeSetText(t); };
  ItBalcao.RegraTexto[QStringLiteral("qtde")] = [this](const QString& t) { LiberaAlteracao(QStringLiteral("qtde"), t); };
  for (const char* campo : {"codigo", "descricao"}) {
    const QString nome = QString::fromLatin1(campo);
    ItBalcao.RegraTexto[nome] = [this, nome](const QString&) { naoAltera(nome); };
  }
  // Only logs the item, before its values are gone; it returns true in every case, so it does not
  // stop the deletion, and without NucleoDados nothing is logged.
  ItBalcao.AntesExcluir = [this] {
    if (NucleoDados)
      NucleoDados->RegistraLog(QStringLiteral("Excluir Ítem"), QStringLiteral("Códido:") +
                                                                  ItBalcao.Texto(QStringLiteral("codigo")) +
                                                                  QStringLiteral("\r\nDescrição:") +
                                                                  ItBalcao.Texto(QStringLiteral("descricao")));
    return true;
  };
  // At this point Ajustes still has its defaults, with PrecoLivre false, so price and total start
  // locked until the caller fills the settings and runs AplicarDireitos again.
  AplicarDireitos();

  // --- scratch header and instalments -----------------------------------------
  for (const char* campo : {"desconto", "pagamento1", "pagamento2", "pagamento3", "pagamento4"}) {
    const QString nome = QString::fromLatin1(campo);
    // Emptying one of these fields stores 0 instead of leaving the text to the number conversion.
    CfBalcao.RegraTexto[nome] = [this, nome](const QString& texto) {
      if (valorNegativo(CfBalcao, texto)) return;
      CfBalcao.DefinirValor(nome, texto.trimmed().isEmpty() ? 0.0 : valorDigitadoLume(texto));
    };
  }
  // A blank date mask undoes the payment: the date becomes null and the amount received goes to 0
  // with it, so that no amount remains without its date.
  PagarTmp.RegraTexto[QStringLiteral("datapagamento")] = [this](const QString& texto) {
    if (DataVaziaMascara(texto)) {
      PagarTmp.DefinirValor(QStringLiteral("datapagamento"), QVariant());
      PagarTmp.DefinirValor(QStringLiteral("valorreal"), 0.0);
      return;
    }
    PagarTmp.DefinirValor(QStringLiteral("datapagamento"), texto);
  };
  // Refuses an instalment whose due date lies further ahead than its payment form allows. DINHEIRO
  // is accepted before any query. The form's limit is read from the local database when there is a
  // fiscal printer, else from the network, and counts as 0 when the form is not found.
  PagarTmp.AntesGravar = [this] {
    const QString forma = PagarTmp.Texto(QStringLiteral("formapagamento"));
    if (forma == QLatin1String("DINHEIRO")) return true;
    TConsulta q(Ajustes.Impressora() ? &m_local : &m_rede);
    q.SetSQL(QStringLiteral("select maxdias from formapag where descricao=:d limit 0,1"));
    q.ParamByName(QStringLiteral("d")) = forma;
    q.Open();
    const int maximo = q.Eof() ? 0 : int(q.Fields(0).AsInteger());
    if (!VencimentoAlemDoLimite(forma, maximo, PagarTmp.Campo(QStringLiteral("datavencimento")).toDate(),
                                QDate::currentDate()))
      return true;
    m_tela.Avisar(QStringLiteral("A quantidade de Dias pra Receber esta maior que a Definida na Forma de Pagamento [ ") +
                      forma + QLatin1Char('=') + QString::number(maximo) +
                      QStringLiteral(" dia(s) ] Impossível Continuar !!!"),
                  QStringLiteral("Atenção !!!"), QStringLiteral("OK"), kVermelhoLume);
    return false;
  };

  // --- pending sales ------------------------------------------------------------
  VendaBico.DepoisRolar = [this] { ScrollBico(); };
  VendaX.AntesGravar = [this] { return VendaBalcaoBeforePost(); };
  // With method "T" the line total is computed again from quantity, price, discount and surcharge
  // at each save, replacing what the field held; with another method the total is saved as it
  // stands.
  VendaDetX.AntesGravar = [this] {
    if (Ajustes.MetodoAproximacao == QLatin1String("T"))
      VendaDetX.DefinirValor(QStringLiteral("total"),
                             TotalCortadoLinha(VendaDetX.Numero(QStringLiteral("qtde")),
                                               VendaDetX.Numero(QStringLiteral("precovenda")),
                                               VendaDetX.Numero(QStringLiteral("vldesconto")),
                                               VendaDetX.Numero(QStringLiteral("vlacrescimo"))));
    return true;
  };
  // Runs after the save because the screen is given the record number of the stored line.
  VendaDetX.DepoisGravar = [this] { m_tela.PisCofinsDoItem(VendaDetX.Recno()); };
  // A line of a pending sale goes with everything its launch moved.
  VendaDetX.ExcluirLinha = [this](qint64 recno) {
    TLancamentoLume::ExcluirItem(Ajustes.EmpresaPadrao, VendaDetX.Texto(QStringLiteral("numero")), recno,
                                 Ajustes.Apelido);
  };
  // The deletion changes the sale's total in the database, not in the open record, so VendaX is
  // read again before its total is shown; in the other order the screen would keep the old amount.
  VendaDetX.DepoisExcluir = [this] {
    if (VendaX.Ativo()) VendaX.Atualizar();
    m_tela.MostrarTotal(VendaX.Numero(QStringLiteral("total")));
  };
}

// Attaches or removes both save rules together and remembers which, for RegrasItensLigadas. The
// typing rules and field checks of ItBalcao stay active either way.
void TLumeCxDb::LigarRegrasItens(bool ligar) {
  m_regrasItens = ligar;
  ItBalcao.AntesGravar = ligar ? std::function<bool()>([this] { return ItBalcaoBeforePost(); }) : nullptr;
  ItBalcao.DepoisGravar = ligar ? std::function<void()>([this] { ItBalcaoAfterPost(); }) : nullptr;
}

// Replaces the rules of price and total as a pair: with the right, typed text goes to
// LiberaAlteracao; without it, naoAltera puts the old value back. It can be run repeatedly, since
// each run overwrites the previous rule.
void TLumeCxDb::AplicarDireitos() {
  for (const char* campo : {"precovenda", "total"}) {
    const QString nome = QString::fromLatin1(campo);
    if (Ajustes.PrecoLivre)
      ItBalcao.RegraTexto[nome] = [this, nome](const QString& t) { LiberaAlteracao(nome, t); };
    else
      ItBalcao.RegraTexto[nome] = [this, nome](const QString&) { naoAltera(nome); };
  }
}

// Warns and then drops the edit in progress on the item. A caller has to return right after it,
// because a later DefinirValor would work on a record whose edit has been cancelled.
void TLumeCxDb::recusarItem(const QString& texto, int cor) {
  m_tela.Avisar(Ajustes.Apelido + texto, kAlertaLume, kErroLume, cor);
  ItBalcao.Cancelar();
}

// Writes the field's own value over itself, so the typed text is discarded and the rest of the
// edit survives.
void TLumeCxDb::naoAltera(const QString& campo) { ItBalcao.DefinirValor(campo, ItBalcao.Campo(campo)); }

// Returns true when the text was refused, and the caller then has to stop. The record is a
// parameter because items and header share the rule and the edit cancelled has to be that of the
// field typed in.
bool TLumeCxDb::valorNegativo(TRegistroEditavel& r, const QString& texto) {
  if (!ValorNegativo(texto)) return false;
  m_tela.Avisar(Ajustes.Apelido + QStringLiteral(", não são permitidos valores negativos !!!"), kAlertaLume, kErroLume,
                kVermelhoLume);
  r.Cancelar();
  return true;
}

// Queries the stock register at each call, so callers compare against the registered prices and
// not against what was typed on the line.
TLumeCxDb::ProdutoLume TLumeCxDb::produto() {
  ProdutoLume p;
  const QString empresa = ItBalcao.Texto(QStringLiteral("empresa")).trimmed();
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select unidade,precovenda,precominimo from estoque where codigo=:c and empresa=:e limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = ItBalcao.Texto(QStringLiteral("codigo"));
  // A line without a company of its own is looked up under the default one.
  q.ParamByName(QStringLiteral("e")) = empresa.isEmpty() ? Ajustes.EmpresaPadrao : empresa;
  q.Open();
  if (q.Eof()) return p;
  p.Existe = true;
  p.Unidade = q.Fields(0).AsString();
  p.PrecoVenda = q.Fields(1).AsFloat();
  p.PrecoMinimo = q.Fields(2).AsFloat();
  return p;
}

// Changes the unit and reprices the line by the unit's `relacao`. An unknown unit, or one related
// to a unit that conflicts with the product's, leaves both unit and price untouched.
void TLumeCxDb::unidadeSetText(const QString& texto) {
  const QString unidade = RotinasTexto::TextoMaiusculo(texto);
  TConsulta u(&m_rede);
  u.SetSQL(QStringLiteral("select relacao,unidade from unidade where descricao=:d limit 0,1"));
  u.ParamByName(QStringLiteral("d")) = unidade;
  u.Open();
  if (u.Eof()) {
    m_tela.Avisar(QStringLiteral("Unidade não Cadastrada na Tabela de Unidades !!!"), QStringLiteral("Dados Incorretos !!!"),
                  kErroLume, kVermelhoLume);
    return;
  }
  const ProdutoLume p = produto();
  if (!p.Existe)
    m_tela.Avisar(QStringLiteral("Produto não Encontrado na Arquivo de Estoque !!!"), QStringLiteral("Dados Incorretos !!!"),
                  kErroLume, kVermelhoLume);
  const QString relacionada = u.Fields(1).AsString();
  if (UnidadeEmConflito(unidade, relacionada, p.Unidade)) {
    m_tela.Avisar(QStringLiteral("A Unidade Relacionada na Tabela de Unidade é [") + relacionada + QStringLiteral("] e ") +
                      QStringLiteral("está diferente da Unidade Padrão do Arquivo de Estoque que ") +
                      QStringLiteral("é [") + p.Unidade + QStringLiteral("] ") + QStringLiteral("Corrija este Conflito !!!"),
                  QStringLiteral("Operação Incorreta !!!"), kErroLume, kVermelhoLume);
    return;
  }
  // From the list price: choosing a unit twice does not multiply twice.
  ItBalcao.DefinirValor(QStringLiteral("unidade"), unidade);
  ItBalcao.DefinirValor(QStringLiteral("precovenda"),
                        PrecoPelaUnidade(p.Existe ? p.PrecoVenda : ItBalcao.Numero(QStringLiteral("precovenda")),
                                         u.Fields(0).AsFloat()));
}

// Typed quantity, price and total share the first three refusals (printer limit, line already
// printed, negative value); then each field recalculates the others its own way. The refusals come
// first so that nothing has been stored when one of them applies.
void TLumeCxDb::LiberaAlteracao(const QString& campo, const QString& texto) {
  if (Ajustes.Impressora() && ExcedeItensImpressora(texto)) {
    recusarItem(QStringLiteral(", Esta impressora Fiscal só está preparada para emitir até 99999 ítens, texte quebrar a "
                               "venda !!!"));
    return;
  }
  if (ItBalcao.Texto(QStringLiteral("imprimiu")) == QLatin1String("*")) {
    recusarItem(QStringLiteral(", Este item já foi impresso na Impressora Fiscal não é possível altera-lo será "
                               "necessário excluir e incluir outra vez."));
    return;
  }
  if (valorNegativo(ItBalcao, texto)) return;
  const double v = valorDigitadoLume(texto);
  // Reads the record when called, not when defined, so each branch has to store its new value
  // before calling it.
  const auto totalAtual = [this] {
    return TotalDaLinha(ItBalcao.Numero(QStringLiteral("qtde")), ItBalcao.Numero(QStringLiteral("precovenda")),
                        ItBalcao.Numero(QStringLiteral("vldesconto")), ItBalcao.Numero(QStringLiteral("vlacrescimo")),
                        Ajustes.Decimais);
  };
  if (campo == QLatin1String("qtde")) {
    // The balance test gets the line's record number along with the product and the new quantity,
    // which is not yet stored at that point.
    if (m_tela.SaldoDisponivel(ItBalcao.Texto(QStringLiteral("codigo")), ItBalcao.Recno(), v)) {
      ItBalcao.DefinirValor(QStringLiteral("qtde"), v);
      m_tela.HabilitarItens();
    } else {
      // The controls are enabled before the focus moves, since a disabled control cannot take it.
      // The old quantity stays, and the total below is computed from it.
      m_tela.HabilitarItens();
      m_tela.FocarQuantidadeDoItem();
    }
    ItBalcao.DefinirValor(QStringLiteral("total"), totalAtual());
  } else if (campo == QLatin1String("total")) {
    ItBalcao.DefinirValor(QStringLiteral("total"), v);
    const double preco = ItBalcao.Numero(QStringLiteral("precovenda"));
    // A price of 0 gives nothing to divide by, so the quantity then stays as it was.
    if (preco > 0) ItBalcao.DefinirValor(QStringLiteral("qtde"), QuantidadePeloTotal(v, preco));
    ItBalcao.DefinirValor(QStringLiteral("precovenda"),
                          RotinasNumero::ArredondaDecimais(Ajustes.Decimais, produto().PrecoVenda));
  } else if (campo == QLatin1String("precovenda")) {
    const ProdutoLume p = produto();
    if (v < p.PrecoMinimo) {
      recusarItem(QStringLiteral(", Valor não pode ser menor que o Mínimo definido no cadastro do Produto !!"),
                  kAmareloLume);
      return;
    }
    // A DescontoMaximo of 0 sets no limit. The discount is measured from the registered price to
    // the typed one.
    if (Ajustes.DescontoMaximo > 0 && DescontoAcimaDoMaximo(p.PrecoVenda, v, Ajustes.DescontoMaximo)) {
      m_tela.Avisar(Ajustes.Apelido + QStringLiteral(", Não é possível dar um desconto acima do Permitido !!!"),
                    kAlertaLume, kErroLume, kVermelhoLume);
      return;
    }
    ItBalcao.DefinirValor(QStringLiteral("precovenda"), v);
    ItBalcao.DefinirValor(QStringLiteral("total"), totalAtual());
  }
}

// Last check of an item before it is saved; returning false stops the save. Kit components skip it
// whole, derived total and commission included. The total has to be settled before the commission
// and the zero test, as both read it.
bool TLumeCxDb::ItBalcaoBeforePost() {
  if (m_tela.LancandoKit()) return true;
  const ProdutoLume p = produto();
  const QString codigo = ItBalcao.Texto(QStringLiteral("codigo"));
  const double preco = ItBalcao.Numero(QStringLiteral("precovenda")),
               vlDesconto = ItBalcao.Numero(QStringLiteral("vldesconto"));
  // The minimum holds for the price before and after the discount. With a minimum of 10.00, a
  // price of 10.50 and a discount of 1.00, the price passes but 9.50 does not, so a release is
  // asked for. A minimum of 0 means none.
  if (p.PrecoMinimo > 0 && (p.PrecoMinimo > preco || p.PrecoMinimo > preco - vlDesconto)) {
    const QString texto = QStringLiteral("Preço de Venda do Produto [") + codigo + QLatin1Char(' ') +
                          ItBalcao.Texto(QStringLiteral("descricao")) + QStringLiteral("] Menor Preço [") +
                          RotinasNumero::TextoSimples(p.PrecoMinimo, 2) + QStringLiteral("] Preço de Venda [") +
                          RotinasNumero::TextoSimples(std::min(preco - vlDesconto, preco), Ajustes.Decimais) +
                          QLatin1Char(']');
    if (!m_tela.PedirLiberacao(QStringLiteral("Preço abaixo do Mínimo"), QStringLiteral("CaixaLiberaPrecoMenorMinimo"),
                               texto))
      return false;
  }
  if (!m_tela.QuantidadeInteira(Ajustes.EmpresaPadrao, codigo,
                                RotinasNumero::TextoGeral(ItBalcao.Numero(QStringLiteral("qtde")))))
    return false;
  // When an amount was typed on the screen the total is kept as it is; recomputing it from a
  // rounded quantity could miss that amount by a cent.
  if (m_tela.ValorDigitado().trimmed().isEmpty())
    ItBalcao.DefinirValor(QStringLiteral("total"),
                          TotalAoGravarLinha(ItBalcao.Numero(QStringLiteral("qtde")), preco, vlDesconto,
                                             ItBalcao.Numero(QStringLiteral("vlacrescimo")), Ajustes.Impressora(),
                                             Ajustes.MetodoAproximacao, Ajustes.Decimais));
  // Read back from the record, as it may be either the recomputed or the kept total. A commission
  // of 5 on a total of 80.00 stores 4.00.
  const double total = ItBalcao.Numero(QStringLiteral("total"));
  ItBalcao.DefinirValor(QStringLiteral("vlcomissao"),
                        RotinasNumero::Arredondar(2, ItBalcao.Numero(QStringLiteral("comissao")) * total / 100));
  const QString imprimiu = ItBalcao.Texto(QStringLiteral("imprimiu"));
  // A zero total passes only with a fiscal printer and a line marked "E" or "T".
  const bool isento = Ajustes.Impressora() && (imprimiu == QLatin1String("E") || imprimiu == QLatin1String("T"));
  if (total == 0 && !isento) {
    m_tela.Avisar(Ajustes.Apelido + QStringLiteral(", não é possível Total Zerado !!!"), kAlertaLume, kErroLume,
                  kVermelhoLume);
    return false;
  }
  return true;
}

void TLumeCxDb::ItBalcaoAfterPost() {
  if (Ajustes.ExibirMargemAbaixo) {
    const double qtde = ItBalcao.Numero(QStringLiteral("qtde"));
    // The margin is judged on the unit value after discounts and surcharges: a total of 45.00 for
    // 10 units gives 4.50. A quantity of 0 is skipped, as it cannot divide.
    if (qtde != 0)
      m_tela.MargemDoGrupo(ItBalcao.Texto(QStringLiteral("codigo")), Ajustes.EmpresaPadrao,
                           ItBalcao.Numero(QStringLiteral("total")) / qtde);
  }
  m_tela.SomaTotal();
  m_tela.MostrarQuantidade(QStringLiteral("1"));
}

// Completes a header before it is saved and does not refuse it. A number already present is kept,
// so saving a sale again uses up no other number.
bool TLumeCxDb::VendaBalcaoBeforePost() {
  const QString tipo = VendaX.Texto(QStringLiteral("tipo"));
  if (VendaX.Texto(QStringLiteral("numero")).trimmed().isEmpty()) {
    // A sale type without a numbering rule leaves the number blank.
    if (const auto n = NumeracaoDoTipoVenda(tipo)) {
      const QString numero = m_tela.ProximoNumero(VendaX.Texto(QStringLiteral("empresa")), n->Tipo, n->TabelaContador);
      VendaX.DefinirValor(QStringLiteral("numero"), numero);
      if (n->MostraUltima) m_tela.UltimaVenda(numero);
    }
  }
  // Comes after the numbering because the plate is worked out from the sale number too.
  VendaX.DefinirValor(QStringLiteral("placa"), PlacaDoCabecalho(VendaX.Texto(QStringLiteral("placa")),
                                                                 VendaX.Texto(QStringLiteral("numero")), tipo,
                                                                 Ajustes.EstadoEmpresa));
  return true;
}

void TLumeCxDb::AbrirVendasDoBico(const QString& bico) {
  // The leading 0 keeps the list from being empty, which SQL does not accept: no pending sale
  // gives `in (0)`, and sales 12 and 15 give `in (0,12,15)`.
  QStringList pendentes{QStringLiteral("0")};
  for (qint64 recno : VendasBico::Pendentes(m_rede, PlacaDoBico(bico))) pendentes << QString::number(recno);
  VendaBico.Abrir(QStringLiteral("select recno,numero,data,total,cliente,placa,vendedor from venda where recno in (") +
                  pendentes.join(QLatin1Char(',')) + QStringLiteral(") order by recno"));
}

// Reopens lines and header for the current row of VendaBico. With an empty list both are still
// reopened, with a blank number and record 0, so the previous sale does not stay on screen. The
// header has to be open before the last call, which takes the total from it.
void TLumeCxDb::ScrollBico() {
  const bool vazio = VendaBico.Vazio();
  const QString numero = vazio ? QString() : VendaBico.Texto(QStringLiteral("numero"));
  VendaDetX.Abrir(QStringLiteral("select * from vendadet where numero=") + TextoSql(numero) +
                  QStringLiteral(" and empresa=") + TextoSql(Ajustes.EmpresaPadrao) + QStringLiteral(" order by recno"));
  VendaX.Abrir(QStringLiteral("select * from venda where recno=") + QString::number(vazio ? 0 : VendaBico.Recno()));
  // The total as the header just read holds it: the list's may be older (a
  // product joins the sale on screen without the list read again).
  m_tela.MostrarVendaPendente(numero, vazio ? QString() : VendaBico.Texto(QStringLiteral("vendedor")),
                              vazio ? QString() : VendaBico.Texto(QStringLiteral("cliente")),
                              VendaX.Vazio() ? 0.0 : VendaX.Numero(QStringLiteral("total")));
}
