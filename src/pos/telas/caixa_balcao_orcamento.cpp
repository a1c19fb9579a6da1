// "&Gerar Orçamento" of the counter's payment preview: the sale on screen
// kept as a quote ("OR" numbers) or, in the PAF edition, as a DAV, in
// `os`/`osdet`, announced and printed; the counter emptied afterwards.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "pos/caixa_db.h"
#include "pos/dados/orcamento_balcao_dados.h"
#include "pos/ganchos_balcao.h"
#include "pos/regras/orcamento_balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"

namespace {


// A refusal with the focus on a control: the message, the step ended.
bool recusarOrcamentoBalcao(const QString& texto, QWidget* foco, const QString& tipo) {
  // Returns false in every case, so that a step can show its message and end in one "return"
  // statement. A null control leaves the focus where it is.
  MostrarMensagem(AtalhosHub::apelido() + texto, kAtencao, tipo);
  if (foco) TFormProceda::FocaControle(foco);
  return false;
}

// Medicines of the pharmacy programme at this terminal still waiting for
// their request or pre-authorised, on the shared table.
bool farmaciaPendenteOrcamento(TFormProceda& p) {
  // A medicine counts as pending when it has no request number, null or empty, and its status is
  // open or pre-authorised; once numbered it no longer holds back the quote. One row is enough for
  // the answer, hence the limit. Database errors go up to the caller.
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select recno from farmaciapopular where maquina=:m and empresa=:e and "
                          "((numero is null) or (numero='')) and ((status='Aberto') or (status=:pre)) limit 1"));
  q.ParamByName(QStringLiteral("m")) = p.NumeroCaixa.Text;
  q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
  q.ParamByName(QStringLiteral("pre")) = QStringLiteral("Pré-Autorizado");
  q.Open();
  return !q.Eof();
}

}  // namespace

// True means that the quote is stored, its number was announced and the counter was emptied,
// whether or not it was printed. On false the quote was not stored and the items stay on the
// counter. The order is fixed: checks, release, number, write, print, and the clearing last.
bool TCaixaBalcao::BtOrcamentoClick() {
  if (!CaixaDb) return false;
  TFormProceda& p = *FormProceda;
  TEstadoBalcao& e = EstadoBalcao();
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  const QString empresa = p.EmpresaPadrao.Text;
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  try {
    // 1. The pharmacy programme's pending medicines.
    if (!btFarmaConsulta->isHidden() && farmaciaPendenteOrcamento(p)) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", existe medicamento(s) pendente(s) de solicitação ou "
                                                                "pré-Autorizado. Utilize apenas ENVIAR CAIXA!"),
                      kAtencao, QStringLiteral("OK"));
      return false;
    }
    // 2. Returned goods go to the register only.
    TConsulta devolvido(&p.VarnelLocal);
    // Returned goods are the lines of tipo "D", the ones the grid shows in cyan. One such line is
    // enough to refuse the quote.
    devolvido.SetSQL(QStringLiteral("select recno from itbalcao where tipo='D' limit 1"));
    devolvido.Open();
    if (!devolvido.Eof())
      return recusarOrcamentoBalcao(QStringLiteral(", não é permitido gerar orçamento com itens devolvidos use opção "
                                                   "enviar para o caixa !!! Verifique !!!"),
                                    SigaPrevia, QStringLiteral("ERRO"));
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
  }
  // 3. The preview comes first.
  if (PreviaPagamento->toPlainText().isEmpty())
    return recusarOrcamentoBalcao(QStringLiteral(", não é possível gerar orçamento sem gerar a previa primeiro !!! "
                                                 "Verifique !!!"),
                                  SigaPrevia, QStringLiteral("ERRO"));
  // 4.
  PnPrevia->hide();
  // The sale is added up again before the payments, discount and totals are read below, so that
  // the quote carries current figures.
  SomaTotal();
  // 5. A payment form that needs a release, asked once.
  const QString formas[4] = {PreviaForma1->text(), PreviaForma[2]->currentText(), PreviaForma[3]->currentText(),
                             PreviaForma[4]->currentText()};
  // Runs parallel to formas: position 0 pairs PreviaForma1 with pagamento1 and position 3 pairs
  // PreviaForma[4] with pagamento4. The first form has its own control, which is why the combo
  // indexes start at 2.
  const double valores[4] = {cf.Numero(QStringLiteral("pagamento1")), cf.Numero(QStringLiteral("pagamento2")),
                             cf.Numero(QStringLiteral("pagamento3")), cf.Numero(QStringLiteral("pagamento4"))};
  if (FormaComLiberacao(Ajustes().FormaPagamentoSenha, formas, valores) > 0) {
    const QColor cor = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
    if (!PedirLiberacao(QStringLiteral("Liberação de Forma de Pagamento"), QStringLiteral("liberaformapagamentoespecial"),
                        QStringLiteral("Liberado Forma de Pagamento [ ") + formas[0] + QLatin1Char(' ') + formas[1] +
                            QLatin1Char(' ') + formas[2] + QLatin1Char(' ') + formas[3] + QStringLiteral(" ]"),
                        false, (cor.blue() << 16) | (cor.green() << 8) | cor.red(), 0, QString())) {
      // Refused before a number is asked for, so a denied release does not use one up. The focus
      // goes to the first payment value.
      TFormProceda::FocaControle(PreviaValor[1]);
      return false;
    }
    // Read after the release was granted, because the name logged is that of the user who gave it.
    p.RegistraLog(QStringLiteral("Liberação Forma Pagamento"),
                  QStringLiteral("Liberado Pagamento Cliente:") + NomeCliente->text().trimmed() +
                      QStringLiteral(" Forma:(") + formas[1] + QLatin1Char(',') + formas[2] + QLatin1Char(',') +
                      formas[3] + QStringLiteral("), Liberado por:") + p.UsuarioLiberadorSenha.Text);
  }
  TOrcamentoBalcaoDados dados(p.VarnelLocal, p.VarnelRede);
  try {
    // 6. The number: always a new DAV; a captured quote keeps its number
    // while `convorcsemapagar` is on and it is no longer in `os`.
    const bool mantem = p.EhConfigLocal(QStringLiteral("convorcsemapagar"));
    QString numero;
    if (paf) {
      // The number is decided by case. A DAV gets a new one each time. Otherwise a sale without a
      // number, or with convorcsemapagar off, gets a new "OR" number. With the setting on, a
      // captured quote numbered 15 stays 15 if os no longer holds it, and gets a new number if it
      // does, so that two quotes never share one.
      numero = p.ProximoNumero(empresa, QStringLiteral("DAV"), QStringLiteral("os"));
    } else if (e.NumeroDocumentoBalcao.isEmpty() || !mantem) {
      numero = p.ProximoNumero(empresa, QStringLiteral("OR"), QStringLiteral("os"));
    } else {
      numero = dados.Existe(empresa, e.NumeroDocumentoBalcao)
                   ? p.ProximoNumero(empresa, QStringLiteral("OR"), QStringLiteral("os"))
                   : e.NumeroDocumentoBalcao;
      p.LastBuy.Text = numero;
    }
    // Set before the write, so the catch below has to clear it again; otherwise the next attempt
    // would take the sale for a captured quote with this number.
    e.NumeroDocumentoBalcao = numero;
    // 7, 8, 9. The header with the document commission and the lines, in
    // one write.
    TOrcamentoBalcao o;
    o.Numero = numero;
    // The date shown must be in exactly this form; any other text gives an invalid QDate.
    o.Data = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
    o.Empresa = empresa;
    o.Maquina = p.NumeroCaixa.Text;
    o.Cliente = NomeCliente->text().trimmed();
    o.Operador = p.ApelidoUsuario.Text.trimmed();
    o.Vendedor = NomeVendedor->text().trimmed();
    o.Desconto = cf.Numero(QStringLiteral("desconto"));
    // Built from the items, the discount and the returns that SomaTotal left in the state. It must
    // be set before the commission, which is a percentage of it.
    o.Total = TotalOrcamentoBalcao(e.TotalItensVenda, o.Desconto, e.TotalDevolucao);
    o.ComissaoProduto = p.EhConfigLocal(QStringLiteral("ComissaoProduto"));
    o.Truncar = MetodoAproximacao == QLatin1String("T");
    o.OrdemItens = e.OrdemProdutos;
    double percentual = 0;
    // The document commission is worked out only when commission is not kept per product and the
    // seller has a percentage. With 3 percent on 333,33 the result is 9,9999, rounded to 10,00.
    // Otherwise both commission fields keep their defaults.
    if (!o.ComissaoProduto && dados.PercentualVendedor(empresa, o.Vendedor, percentual)) {
      o.Comissao = percentual;
      o.VlComissao = RotinasNumero::Arredondar(2, percentual * o.Total / 100);
    }
    dados.Gravar(o);
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Executa Sql Rede"), erro.Mensagem);
    e.NumeroDocumentoBalcao.clear();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar o orçamento, nada foi gravado: ") +
                        erro.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DEntrada);
    return false;
  }
  // A copy, because the state's number is cleared before the method ends, while the message and
  // the print still need it.
  const QString numero = e.NumeroDocumentoBalcao;
  // 10.
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Número do Orçamento = [ ") + numero + QStringLiteral(" ]."),
                  kAtencao, QStringLiteral("ERRO"));
  // 11. The print.
  if (ImpressoraFiscal.isEmpty()) {
    // Without a fiscal printer the seller is asked, and only "SIM" prints. With one there is no
    // question: the DAV is printed if the setting is on and the edition is PAF, and in other cases
    // the quote is stored without paper.
    if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", deseja imprimir orçamento ?"), kResponda,
                        QStringLiteral("?")) == QLatin1String("SIM"))
      NotaOrcamento(numero);
  } else if (p.EhConfigLocal(QStringLiteral("BalcaoImprimeNota")) && paf) {
    const QString chave = QStringLiteral(" where numero='") + EscaparSql(numero) + QStringLiteral("' and empresa='") +
                          EscaparSql(empresa) + QLatin1Char('\'');
    GanchosDoBalcao().ImprimirDav(this, QStringLiteral("select * from os") + chave,
                                  QStringLiteral("select * from osdet") + chave, QStringLiteral("P"), QString());
  }
  // 12.
  e.NumeroDocumentoBalcao.clear();
  LimparDados();
  TFormProceda::FocaControle(DEntrada);
  return true;
}
