// "F2 - Efetivar Pagamento": the payment run of the hall (`ExecutarPagamentoClick`)
// with its checks, the fiscal coupon, the instalments (`PagarAVistaClick`),
// the receivables and cash entries it records in one write (`LancarRecPag`,
// `LancarCaixa`), the receipt, the voucher, the counter's product and entry
// tickets, the table freed and the change shown; and the settling of a
// payment a stop left between its coupon and its recording.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "payment/telas/pagamento_venda.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_raw.h"
#include "platform/impressora_sistema.h"
#include "platform/mp2032.h"
#include "pos/cupom_pendente.h"
#include "fiscal_printer/cupom_venda.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "restaurant/dados/gravacao_pagamento_mesa.h"
#include "restaurant/dados/pagamento_mesa_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/efetivar_pagamento.h"
#include "restaurant/telas/melvora_preconta.h"
#include "restaurant/telas/melvora_troco.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"
#include "shared/sql_valores.h"
#include "stock/rotinas_estoque.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using N = RotinasNumero;
namespace EP = EfetivarPagamento;

namespace {

// The check in step 11 asks whether the configured model's text occurs in this one string, so a
// model is added by its full configured name. A printer found here stops the payment when a used
// form has no code; with others the form's description goes in the code's place.
const char* const kModelosComCodigo = "Elgin,Schalter 5SFI 1E,Yanco 8000,Daruma FS600,Daruma FS700,Daruma FS345";

// The date of a start-date field (invalid when blank or not a date).
QDate dataEfetivar(const QLineEdit* campo) {
  return QDate::fromString(campo->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The slashes and underscores of an empty date mask don't count as content: "__/__/____" and ""
// are both blank, while "1_/__/____" is not and goes on to be checked as a date.
bool campoDataEmBranco(const QLineEdit* campo) {
  QString t = campo->text();
  t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
  return t.trimmed().isEmpty();
}

// Never returns: the `EAbort` at the end leaves the whole run, so callers write no `return` after
// it. Whatever must be put back, such as the payment button enabled again, has to be done before
// the call. `foco` may be null, and then the focus stays where it is.
void pararEfetivar(const QString& texto, QWidget* foco, const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(apelido() + texto, kAtencao, tipo);
  if (foco) TFormProceda::FocaControle(foco);
  throw EAbort();
}

// Has the signature `PlanoPagamentoMesa` takes for its lookup, so the plan can ask for each form
// without knowing the connection.
EP::TFormaMesa formaEfetivar(const QString& descricao) {
  return LerFormaMesa(hub().ConexaoFormas(), descricao);
}

// An empty answer is a case the caller handles: step 11 either stops the payment or uses the
// description instead.
QString codigoFiscalEfetivar(const QString& descricao) {
  return CodigoFiscalForma(hub().ConexaoFormas(), descricao);
}

// A raw job on the pre-bill printer (the default one when none is set).
void imprimirRawEfetivar(const QStringList& linhas) { ImprimirRawSalao(linhas, ImpressoraPadraoPreConta); }

}  // namespace

// ---------------------------------------------------------------------------
// The run

void TRestaurante::ExecutarPagamentoClick() { ExecutarPagamento(nullptr); }

// A null `sender`, as `ExecutarPagamentoClick` passes, makes `origem` "N"; with a sender it is
// "S", and it is handed on to the coupon. Up to step 13 a refusal costs the cashier nothing but
// another click. From step 14 the payment button is disabled, so an early exit that lets the
// cashier try again has to enable it first.
void TRestaurante::ExecutarPagamento(QObject* sender) {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const bool delivery = Pagina() == TPagina::Delivery;
  // 1. The people at the table.
  if (!m_ajustes.QtdePessoasObrigatorio && !delivery && !PnFastFoodVisivel() &&
      N::TextoParaInteiro(DbPessoas_->text()) == 0) {
    PnForma->hide();
    MostrarMensagem(apelido() + QStringLiteral(", preencha a quantidade de pessoas por Mesa, definido como obrigatório "
                                               "na configuração !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DbPessoas_);
    return;
  }
  // 2, 3.
  const QString origem = sender ? QStringLiteral("S") : QStringLiteral("N");
  // Thirteen entries so that index 1 to 12 is the form's own number, as in `forma` and
  // `pagamento`. Entry 0 stays empty and is dropped by `mid(1)` before the coupon.
  QStringList codigos(13);
  // 4. The start dates.
  for (int i = 2; i <= 4; ++i)
    if (!campoDataEmBranco(Contagem_[i]))
      RotinasValidacao::VerificaData(Contagem_[i]->text(), QStringLiteral("a data inicial para Pagamento"), Contagem_[i]);
  // 5. The forms in the scratch row.
  QString forma[13];
  // A combo with nothing selected gives an empty form whatever text it shows; step 10 then refuses
  // an amount beside it.
  for (int i = 1; i <= 12; ++i) forma[i] = Forma[i]->currentIndex() >= 0 ? Forma[i]->currentText() : QString();
  {
    // Form 1 is not part of this update, which starts at 2. Only the column names are put together
    // in the text, from the loop's number; the descriptions travel as bound values, so a quote in
    // one can't break the statement.
    QStringList sets;
    ValoresSql valores;
    for (int i = 2; i <= 12; ++i) {
      sets << QStringLiteral("Forma%1=:f%1").arg(i);
      valores.emplace_back(QStringLiteral("f%1").arg(i), forma[i]);
    }
    ExecutaSqlLocalValores(QStringLiteral("update cfbalcao set ") + sets.join(QLatin1Char(',')), valores, true);
  }
  // 6. A post-dated start in the past.
  const QDate hoje = HojeDoHub();
  // Today itself is accepted: on the 10th a start on the 10th passes and one on the 9th stops the
  // payment. A blank date is invalid here and is skipped, as is a date whose form is empty.
  for (int i = 2; i <= 4; ++i)
    if (!forma[i].isEmpty() && dataEfetivar(Contagem_[i]).isValid() && hoje > dataEfetivar(Contagem_[i]))
      pararEfetivar(QStringLiteral(", A data Inicial para Contagem de Pré-Datado não pode ser Menor que a data de Hoje."),
                    Contagem_[i]);
  // 7. The form that needs the customer's name.
  const QString assinatura = m_ajustes.FormaPagamentoAssinatura.trimmed();
  // Looks only at form 1, and only stops when the sale still carries the default customer
  // `CaixaCliente`. The same form later prints the signature copy in step 15.
  if (!assinatura.isEmpty() && forma[1] == assinatura &&
      db.VendaX.Texto(QStringLiteral("cliente")) == m_ajustes.CaixaCliente) {
    MostrarMensagem(apelido() + QStringLiteral(", você está utilizando uma forma de pagamento que requer assinatura do "
                                               "cliente, será necessário definir o nome do cliente !!!"),
                    kAtencao, QStringLiteral("OK"));
    SaidaFormaClick();
    return;
  }
  // 8. The amounts.
  TRegistroEditavel& cf = db.CfBalcao;
  // The amounts come from the scratch row, not from the fields on screen. Without a row every
  // amount is zero, so a bill above zero ends in the short payment of step 9.
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  double pagamento[13] = {};
  double soma = 0;
  // The sum is kept unrounded and goes through `Arredonda2` at each comparison. Without that,
  // binary fractions would make an exact payment differ from the bill: 0.10 plus 0.20 is not
  // exactly 0.30 in a double.
  for (int i = 1; i <= 12; ++i) {
    pagamento[i] = cf.Vazio() ? 0 : cf.Numero(QStringLiteral("pagamento%1").arg(i));
    soma += pagamento[i];
  }
  const double repique = N::Arredonda2(N::TextoParaValor(EdRepique->text()));
  const double contraVale = N::Arredonda2(N::TextoParaValor(EdContraVale->text()));
  const QString numero = NumeroVendaAtual();
  // A sale without a company takes the terminal's default. The same value then goes into the item
  // queries, the reservation and the recording, so they all look for the same sale.
  const QString empresa = db.VendaX.Texto(QStringLiteral("empresa")).isEmpty() ? p.EmpresaPadrao.Text
                                                                                : db.VendaX.Texto(QStringLiteral("empresa"));
  // The tip is an item of the sale: the bill is the total without it.
  const auto itemRepique = [&] {
    // `coalesce` turns a sale with no tip row into 0 instead of null. Rows without a company count
    // too, so a tip stored that way is still taken out of the bill.
    TConsulta r(&p.VarnelRede);
    r.SetSQL(QStringLiteral("select coalesce(sum(total),0) from vendadet where codigo='REPIQUE' and numero=:n and "
                            "(empresa=:e or empresa is null)"));
    r.ParamByName(QStringLiteral("n")) = numero;
    r.ParamByName(QStringLiteral("e")) = empresa;
    r.Open();
    return r.Fields(0).AsFloat();
  };
  const double tipItem = itemRepique();
  // With a sale total of 110.00 and a tip item of 10.00 the bill is 100.00. The forms are compared
  // with this figure; the tip itself is handled through `repique`.
  double bill = N::Arredonda2(db.VendaX.Numero(QStringLiteral("total")) - tipItem);
  // 9. A short payment.
  if (bill > N::Arredonda2(soma)) {
    // Without `AbaterServico` any shortfall ends here. With it, the missing amount may come out of
    // the service row, and the steps below find out whether it fits and ask the operator.
    if (!m_ajustes.AbaterServico)
      pararEfetivar(QStringLiteral(", A Soma dos valores Pagos pelo Cliente tem que ser igual ou maior que o valor da "
                                   "Conta, por favor verifique !!!"),
                    ValorPagamento[1]);
    TConsulta s(&p.VarnelRede);
    s.SetSQL(QStringLiteral("select total from vendadet where codigo='TXSERVICO' and numero=:n and empresa=:e"));
    s.ParamByName(QStringLiteral("n")) = numero;
    s.ParamByName(QStringLiteral("e")) = empresa;
    s.Open();
    const double servico = s.Eof() ? 0 : s.Fields(0).AsFloat();
    // A shortfall larger than the service is refused: never a negative service row.
    const std::optional<double> abatido = EP::ServicoAbatido(servico, bill, N::Arredonda2(soma));
    // No value back means the service can't cover what is missing: on a bill of 110.00 with 10.00
    // of service, a payment of 95.00 is 15.00 short and is refused.
    if (!abatido)
      pararEfetivar(QStringLiteral(", A Soma dos valores Pagos pelo Cliente tem que ser igual ou maior que o valor da "
                                   "Conta menos a Taxa de Serviço [") +
                        N::TextoAgrupado(servico, 2, 18) + QStringLiteral("], por favor verifique !!!"),
                    ValorPagamento[1]);
    // Any answer other than "SIM" leaves the sale as it was and returns to the first amount;
    // nothing has been written yet.
    if (MostrarMensagem(apelido() + QStringLiteral(", o cliente está pagando o valor menor que o total da conta + Taxa de "
                                                   "Serviço, o valor da taxa de serviço será abatida de [") +
                            N::TextoAgrupado(servico, 2, 18) + QStringLiteral("] e terá valor de [") +
                            N::TextoAgrupado(*abatido, 2, 18) + QStringLiteral("] confirma operação ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
      TFormProceda::FocaControle(ValorPagamento[1]);
      return;
    }
    // The service and total this terminal saw go along with the new ones, and a false result is
    // taken as a bill changed elsewhere. The new total adds the tip back, because the sum paid was
    // compared without it: 105.00 paid and a 10.00 tip make a sale total of 115.00.
    const bool abateu = AbaterServicoMesa({empresa, numero, servico, db.VendaX.Numero(QStringLiteral("total")),
                                           *abatido, N::Arredonda2(soma + tipItem)});
    // Both datasets are read again whether or not the write went through: the refusal shows the
    // current total, and the bill below is worked out from the refreshed header.
    db.VendaX.Atualizar();
    db.VendaDet.Atualizar();
    if (!abateu) {
      // The bill as it stands now, for the operator to take the payment again.
      MostrarTotalPagamento();
      pararEfetivar(QStringLiteral(", a conta foi alterada por outro terminal, verifique !!!"), ValorPagamento[1]);
    }
    // The bill must follow the lowered total, or the change, the instalments and the cash entries
    // would still be worked out on the old service.
    bill = N::Arredonda2(db.VendaX.Numero(QStringLiteral("total")) - tipItem);
  }
  // 10. An amount without its form.
  for (int i = 1; i <= 12; ++i)
    if (pagamento[i] > 0 && forma[i].trimmed().isEmpty())
      pararEfetivar(QStringLiteral(", Valor sem Forma de Pagamento Associada !!!"), Forma[i]);
  // 11. The forms' codes on the fiscal printer.
  const QString modelo = Configuracao().Terminal.ImpressoraFiscal;
  // Unused forms keep an empty code, so the list given to the printer still has each code at its
  // form's position.
  for (int i = 1; i <= 12; ++i) {
    if (!EP::FormaUsada(pagamento[i])) continue;
    codigos[i] = codigoFiscalEfetivar(forma[i]);
    // A missing code stops only the models listed in `kModelosComCodigo`. With any other model, or
    // with none configured, the description takes the code's place.
    if (codigos[i].isEmpty()) {
      if (!modelo.isEmpty() && QString::fromLatin1(kModelosComCodigo).contains(modelo))
        pararEfetivar(QStringLiteral(", a forma de [Pagamento %1] está sem [Código da forma de pagamento na Imp Fiscal] "
                                     "Solução: click na imagem ao lado direito da Forma de Pagamento 2 e defina o código "
                                     "correspondente na Impressora Fiscal.")
                          .arg(i),
                      Forma[i]);
      codigos[i] = forma[i];
    }
  }
  // Every form of the payment known to the printer before its coupon opens.
  if (!modelo.isEmpty() && GrImpFiscal) {
    // The codes are tried one at a time, so that the refusal can put the focus on the form that
    // caused it. For form 1 the focus goes to its amount instead of its combo.
    for (int i = 1; i <= 12; ++i) {
      if (!EP::FormaUsada(pagamento[i])) continue;
      const QString recusa = CupomVenda::RecusaDasFormas({codigos[i]});
      if (recusa.isEmpty()) continue;
      MostrarMensagem(recusa, kAtencao, QStringLiteral("OK"));
      TFormProceda::FocaControle(i == 1 ? static_cast<QWidget*>(ValorPagamento[1]) : Forma[i]);
      throw EAbort();
    }
  }
  // 12.
  TrocoValor = EP::TrocoMesa(pagamento, repique, contraVale, bill, N::DecimaisConfigurados());
  // 13. More money than the bill: the change shown and the tip offered first.
  const double mostrado = N::TextoParaValor(ValorTotal->text());
  // The first click only shows the change and offers the tip, then returns. `LbTroco` is then no
  // longer hidden, so the second click passes this test and pays. With 87.50 shown and 100.00
  // paid, the label gets the text for 12.50.
  if (N::Arredonda2(soma) > N::Arredonda2(mostrado) && LbTroco->isHidden()) {
    LbTroco->setText(RegrasPagamentoMesa::TextoTroco(N::Arredonda2(soma - mostrado)));
    LbTroco->show();
    LbRepique->show();
    EdRepique->show();
    SaltarPagamento(EdRepique);
    return;
  }
  // 14.
  ExecutarPagamentoNormal->setEnabled(false);
  // 15. The signature copy.
  if (!assinatura.isEmpty() && forma[1] == assinatura && BtPreConta->isVisible()) {
    TMelvoraPreconta preConta;
    preConta.ImprimirPreContaGenerica(EdMesaPagamento->text(), numero, p.ApelidoUsuario.Text, QStringLiteral("S"),
                                      QString(), QString(), QString(), QString(), PreContaPapel);
  }

  // The instalments come before the coupon: a form missing from the table
  // stops the payment with nothing printed.
  EP::TEntradaPlanoMesa plano;
  // The plan's input holds all that the instalments depend on, read from the screen once.
  // `PagarAVistaClick` passes it on unchanged, so a new input has to be filled in here.
  plano.Numero = numero;
  plano.Total = bill;
  for (int i = 1; i <= 12; ++i) {
    plano.Forma[i] = forma[i];
    plano.Pagamento[i] = pagamento[i];
  }
  for (int i = 2; i <= 4; ++i) plano.Contagem[i] = dataEfetivar(Contagem_[i]);
  plano.Repique = repique;
  plano.ContraVale = contraVale;
  plano.Doc = Doc->text();
  plano.Banco = Banco->text();
  plano.Agencia = Agencia->text();
  plano.NumeroCartao = NumeroCartao->text();
  plano.ContaVenda = VendaContaCliente;
  // Two dates go in: the hub's, which also dates the payment, and this computer's own clock. They
  // can differ, so one must not stand in for the other.
  plano.Hoje = hoje;
  plano.HojeComputador = QDate::currentDate();
  plano.Decimais = N::DecimaisConfigurados();
  EP::TPlanoMesa parcelas;
  // A bill of zero still goes through the plan. A negative one skips it, which leaves `parcelas`
  // at its defaults, with no instalments to record.
  if (bill >= 0) {
    parcelas = PagarAVistaClick(plano);
    // `FormaAusente` is the number of the form not found, and 0 means that all were found, so it
    // serves both as the test and as the index of the combo to focus.
    if (parcelas.FormaAusente) {
      ExecutarPagamentoNormal->setEnabled(true);
      MostrarMensagem(apelido() + EP::TextoFormaAusente(parcelas.FormaAusente, forma[parcelas.FormaAusente]),
                      QStringLiteral("Operação Abortada"), QStringLiteral("OK"));
      // `PagarAVistaClick` has hidden the panel by now; it must be shown again before one of its
      // combos can take the focus.
      PnForma->show();
      TFormProceda::FocaControle(Forma[parcelas.FormaAusente]);
      return;
    }
  }
  const QString trocoTexto = N::TextoAgrupado(parcelas.Troco, N::DecimaisConfigurados(), 18);

  // What the recording writes.
  const bool temItens = !db.VendaDet.Vazio();
  // Everything the recording needs is gathered before the coupon starts, because `ParaTexto`
  // stores it with the mark and `AcertarPagamentoPendente` rebuilds it with `DeTexto`, perhaps
  // after a restart, when the screen is gone. A value added to the recording has to survive that
  // round trip too.
  TPagamentoMesa pg;
  pg.Numero = numero;
  pg.Empresa = empresa;
  pg.Mesa = delivery ? QString() : EdMesaPagamento->text();
  pg.Placa = db.VendaX.Texto(QStringLiteral("placa"));
  pg.Maquina = p.NumeroCaixa.Text;
  pg.NumeroCaixa = p.NumeroCaixa.Text;
  pg.Operador = p.ApelidoUsuario.Text;
  pg.Data = hoje;
  pg.Emissao = AgoraDoHub();
  pg.Cliente = NomeCliente().trimmed();
  pg.Vendedor = NomeVendedor->text().trimmed();
  pg.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  pg.Delivery = delivery;
  // True when this sale is the one whose entries are being made again. The recording can then
  // answer `Quitado`, which is handled after the write.
  pg.Refazer = RefazerLancamentos() == numero;
  if (temItens && !CkPagamentoDetalhado->isChecked() && m_ajustes.LancarAutomatico && bill > 0)
    pg.Titulos = parcelas.Linhas;
  pg.CustoPrincipal = VendaCustoPrincipal;
  pg.CustoSecundario = VendaCustoSecundario;
  // The cash entries need only a bill other than zero, while the titles above need one greater
  // than zero: a negative bill gets cash entries but no titles.
  if (temItens && bill != 0) {
    EP::TEntradaCaixaMesa c;
    c.Devido = bill;
    for (int i = 1; i <= 12; ++i) {
      c.Forma[i] = forma[i];
      c.Pagamento[i] = pagamento[i];
    }
    c.Troco = parcelas.Troco;
    c.Repique = repique;
    pg.Caixa = LancarCaixa(c);
    // The detailed payment's F8 posts the cash of what it distributes: here
    // only the tip's entry, never the forms' a second time.
    if (CkPagamentoDetalhado->isChecked())
      std::erase_if(pg.Caixa, [](const EP::TLinhaCaixaMesa& l) { return l.Sufixo != QLatin1String("-F00"); });
  }
  pg.Desconto = db.VendaX.Numero(QStringLiteral("descontototal"));
  pg.ContraVale = contraVale;
  pg.MesaFocada = MesaFocada();
  const EP::TSaida saida = EP::CarimboSaida(db.VendaX.Texto(QStringLiteral("observacao")), pg.Emissao);
  pg.Observacao = saida.Observacao;
  // The minutes take precedence over the delivery's change. When neither applies, `IcmsFrete`
  // keeps the value it was created with.
  if (saida.Minutos)
    pg.IcmsFrete = *saida.Minutos;
  else if (delivery)
    pg.IcmsFrete = parcelas.Troco;

  const bool fiscal = !modelo.isEmpty() && GrImpFiscal;
  // Doesn't return, since `pararEfetivar` throws. Both callers count on that: after a refused
  // reservation no coupon may be opened, and after a refused recording no slip may be printed.
  const auto recusada = [&] {
    ExecutarPagamentoNormal->setEnabled(true);
    SaidaFormaClick();
    pararEfetivar(QStringLiteral(", esta venda já foi paga ou está sendo paga em outro terminal !!!"), DbMesa,
                  QStringLiteral("ERRO"));
  };
  // 16. The coupon: the sale reserved first, the coupon's intent kept, and
  // only a coupon that closed is recorded. A coupon of this sale the
  // printer refused part-way through its payment is paid on, not opened
  // again.
  if (fiscal) {
    // True when this sale's coupon is still open in its closing from an earlier try. The payment
    // then goes on with the number and the reservation it already has.
    const bool continuar = CupomVenda::PagarNoMesmoCupom(p.VarnelLocal, m_cupomEmCurso, numero);
    if (!continuar) {
      m_cupomEmCurso.clear();
      // Before a new coupon, one left open and a payment left pending.
      if (!AcertarPagamentoPendente() || !FechamentoPendente::Ler(p.VarnelLocal).Vazia()) {
        // `Ler` and `Limpar` name no sale, so there is one mark per terminal. Marking this payment
        // while another still waits would lose what is needed to settle that one.
        ExecutarPagamentoNormal->setEnabled(true);
        pararEfetivar(QStringLiteral(", um pagamento anterior espera a resposta da impressora fiscal, verifique a "
                                     "impressora !!!"),
                      ValorPagamento[1], QStringLiteral("ERRO"));
      }
      // The flag tells a failed reading from a counter at 0. Without it, a silent printer would
      // give 0 and the payment would be marked with coupon 000001.
      bool lido = false;
      const int atual = GrImpFiscal->RetornaInformacao(QStringLiteral("coo")).trimmed().toInt(&lido);
      if (!lido) {
        ExecutarPagamentoNormal->setEnabled(true);
        pararEfetivar(QStringLiteral(", a impressora fiscal não respondeu, o pagamento não foi feito !!!"),
                      ValorPagamento[1]);
      }
      // The counter holds the last number used, so the new coupon is expected to take the next: 41
      // read gives "000042". `CupomPendenteFechou` later looks for this number to tell whether the
      // coupon closed.
      pg.Cupom = N::ZerosEsquerda(atual + 1, 6);
    } else {
      // The coupon is already open, so its number comes from the mark; the printer's counter plus
      // one would name a coupon that doesn't exist yet.
      pg.Cupom = FechamentoPendente::Ler(p.VarnelLocal).Coo;
    }
    pg.NumeroFabricacao = NumeroFabricacaoEcf;
    pg.NumeroUsuario = NumeroUsuarioEcf;
    pg.MfAdicional = MfAdicionalEcf;
    pg.ModeloEcf = ModeloEcf;
    // The terminal's mark first: a stop after the reservation always finds
    // it at the next opening.
    FechamentoPendente::Marcar(p.VarnelLocal, numero, pg.Cupom, FechamentoPendente::Pendente, pg.ParaTexto());
    // A continued coupon isn't reserved again, because its first try did that. When the
    // reservation is refused, the mark goes before `recusada` throws; otherwise the next settling
    // would take up a payment that never began.
    if (!continuar && ReservarPagamentoMesa(pg) != TEstadoPagamentoMesa::Gravado) {
      FechamentoPendente::Limpar(p.VarnelLocal);
      recusada();
    }
    // The closing message of the coupon, the terminal's own back afterwards.
    struct TVoltaRodape {
      // A reference to the terminal's text beside a copy of it, both filled from `Fiscal01`. The
      // destructor puts the copy back when the fiscal block ends, also when it is left by one of
      // the `EAbort` throws below.
      QString& Texto;
      const QString Antes;
      ~TVoltaRodape() { Texto = Antes; }
    } rodape{Fiscal01, Fiscal01};
    Fiscal01 = QStringLiteral("Consumo mesa ") + EdMesaPagamento->text() + QStringLiteral(" sem emissão conferência de mesa");
    TConsulta v(&p.VarnelRede);
    v.SetSQL(QStringLiteral("select recno,coopreconta,cerpreconta from venda where numero=:n limit 0,1"));
    v.ParamByName(QStringLiteral("n")) = numero;
    v.Open();
    // A sale whose pre-bill was printed on the fiscal printer names that document instead, for
    // example "ECF:001-Conferencia de Mesa-CER:0002-COO:000120". A blank `coopreconta` keeps the
    // message set above.
    if (!v.Eof() && !v.Fields(1).AsString().trimmed().isEmpty())
      Fiscal01 = QStringLiteral("ECF:") + GrImpFiscal->RetornaInformacao(QStringLiteral("numerousuario")).left(3) +
                 QStringLiteral("-Conferencia de Mesa-CER:") + v.Fields(2).AsString() + QStringLiteral("-COO:") +
                 v.Fields(1).AsString();
    // The printer layer takes form 1 first.
    const QStringList formas = codigos.mid(1);
    // An `EAbort` from the printer layer is swallowed because it doesn't say whether the coupon
    // closed; the counters are asked afterwards. Other exceptions leave the run with the mark
    // still kept, so the payment can be settled later.
    try {
      const CupomVenda::TTelaDoCupom tela(QStringLiteral("Melvora"), bill);
      // A continued coupon has its items printed already, so it is only closed, with the new
      // forms. Issuing it in full would start a second coupon for the same sale.
      if (continuar)
        GrImpFiscal->FecharCupom(numero, QString(), QString(), formas, QStringLiteral("venda"), DbMesa, QString(),
                                 QString(), QString());
      else
        GrImpFiscal->EmitirCupomCompleto(QStringLiteral("vendadet"), numero, p.EmpresaPadrao.Text,
                                         QStringLiteral("REPIQUE"), formas, QStringLiteral("venda"), true, DbMesa,
                                         QString(), origem);
    } catch (const EAbort&) {
    }
    // The printer's counters decide: a coupon that closed is recorded even
    // when the layer reported a failure after closing it.
    const FechamentoPendente::TCupom fechou = CupomPendenteFechou(pg.Cupom);
    // Neither recorded nor undone: the mark and the reservation stay, so that
    // `AcertarPagamentoPendente` can decide once the printer answers. The payment button stays
    // disabled, as a second try could charge the sale twice.
    if (fechou == FechamentoPendente::TCupom::NaoSabe)
      pararEfetivar(QStringLiteral(", a impressora fiscal não respondeu: o pagamento será concluído ao abrir o salão "
                                   "de novo !!!"),
                    DbMesa, QStringLiteral("ERRO"));
    // True from `cupomRecusadoNoPagamento` means the coupon is still open and waits for another
    // form; false means the payment was undone and the operator told. Either way the run ends here
    // without another message, before anything is recorded.
    if (fechou == FechamentoPendente::TCupom::NaoFechou) {
      ExecutarPagamentoNormal->setEnabled(true);
      if (cupomRecusadoNoPagamento(numero, empresa, pg.Maquina, pg.Cupom)) {
        // The rest in another form: the panel again, on the first form.
        PnForma->show();
        PnForma->raise();
        TFormProceda::FocaControle(Forma[2]);
      }
      throw EAbort();
    }
    m_cupomEmCurso.clear();
    // The number reported by the printer layer replaces the expected one when there is one. The
    // mark is then written again as `Fechado`, so that a stop before the recording finds the final
    // number.
    if (!p.CupomFiscal.Text.trimmed().isEmpty()) pg.Cupom = p.CupomFiscal.Text.trimmed();
    FechamentoPendente::Marcar(p.VarnelLocal, numero, pg.Cupom, FechamentoPendente::Fechado, pg.ParaTexto());
  }
  // 17.
  p.LastBuy.Text = numero;
  // 18-28. One write.
  const TEstadoPagamentoMesa estado = GravarPagamentoMesa(pg);
  // Cleared only after the write has returned. If the write throws, this line isn't reached, and
  // the mark still holds the closed coupon's payment for the next settling.
  if (fiscal) FechamentoPendente::Limpar(p.VarnelLocal);
  if (estado == TEstadoPagamentoMesa::Quitado) {
    ExecutarPagamentoNormal->setEnabled(true);
    SaidaFormaClick();
    pararEfetivar(QStringLiteral(", a venda ") + numero +
                      QStringLiteral(" tem título quitado ou conciliado depois do lançamento, o pagamento não pode ser "
                                     "refeito !!!"),
                  DbMesa, QStringLiteral("ERRO"));
  }
  if (estado != TEstadoPagamentoMesa::Gravado) recusada();
  // 21. The receipt.
  if (m_ajustes.ComprovantePagamento)
    ImprimirComprovantePagamento(numero, EdMesaPagamento->text(), N::TextoGeral(TrocoValor), N::TextoAgrupado(bill, 2, 18),
                                 NomeVendedor->text());
  // 23. The detailed payment.
  if (CkPagamentoDetalhado->isChecked()) {
    // The dialog runs after the recording, which in this mode was given no titles and only the
    // "-F00" cash entry. The rest is distributed here by the operator.
    TPagamentoVenda dialogo(this);
    dialogo.EnviarParaContas->setText(
        QStringLiteral("F8 - Distribua os Valores acima para Contas a Receber / Recebidas"));
    dialogo.Os.Connection = &p.VarnelRede;
    // The dialog opens its header again by this text: the values go in escaped.
    dialogo.Os.SetSQL(QStringLiteral("select * from venda where Numero=") + TextoSql(numero) +
                      QStringLiteral(" and Empresa=") + TextoSql(empresa));
    // Shown as every modal window of the system, the keys back to the hall after it.
    dialogo.MostrarModal = [&dialogo] { ExecutarModal(dialogo); };
    // The titles are the customer's shown on screen.
    dialogo.PagamentoMostrar(p.EmpresaPadrao.Text, numero, VendaCustoPrincipal, VendaCustoSecundario,
                             VendaContaCliente, VendaFormaPagamento, NomeVendedor->text().trimmed(),
                             NomeCliente().trimmed(), QStringLiteral("Vista-Pre-Cartao-Conta"),
                             NomeCliente().trimmed(), NomeVendedor->text().trimmed(), hoje, 0, 0, QString(),
                             p.NumeroCaixa.Text);
  }
  // 25. The technical sheets.
  if (MelvoraBaixaFichaTecnica) BaixaMateriaPrima(QStringLiteral("venda"), qint64(db.VendaX.Numero(QStringLiteral("recno"))));
  // 27. The voucher.
  if (contraVale > 0) ImprimirContraVale(numero, EdContraVale->text());
  // 29. The counter.
  if (PnBalcaoVisivel()) {
    // Uses the sale number stored in step 17, as the tickets below do. The group has to be created
    // before `ImpGrupo` prints it, the same pair used when a pending fast-food order is settled.
    db.CriaGrupoImpressao(QStringLiteral("Fast"), QString(), p.LastBuy.Text);
    ImpGrupo();
    if (m_ajustes.BalcaoPapel == QLatin1String("Ticket de Produto"))
      ImprimirTicketsProduto(p.LastBuy.Text);
    else if (m_ajustes.BalcaoPapel == QLatin1String("Ingresso"))
      ImprimirIngresso();
  }
  // 30-32.
  if (!delivery && MesaFocada() != QLatin1String("BLC")) {
    SetaMesaPerifericaNovo(MesaFocada());
    MontaMesa(DbMesa);
  }
  // Comes after the slips, which still read the screen and the current sale: the receipt takes the
  // tip and voucher fields, and the entry ticket asks `NumeroVendaAtual`.
  LimparDados();
  db.Scroll();
  MontaMesa(DbMesa);
  // Uses the plan's change and the text formatted before the coupon, both local to this run, so
  // clearing the screen above doesn't affect them.
  if (parcelas.Troco > 0) {
    auto* troco = new TMelvoraTroco(this);
    troco->Executar(trocoTexto);
  }
  // 33.
  SaidaFormaClick(DEntrada);
}

// Called once the counters show that the coupon did not close. Returns true when the coupon stays
// open for another form, with mark and reservation kept, and false when the payment has been
// undone. `pedidoFast` also undoes the fast-food sale itself, not just its reservation.
bool TRestaurante::cupomRecusadoNoPagamento(const QString& numero, const QString& empresa, const QString& maquina,
                                            const QString& cupom, bool pedidoFast) {
  TFormProceda& p = hub();
  const TFechamentoEmCurso emCurso = GrImpFiscal->FechamentoEmCurso();
  if (emCurso.EmCurso()) {
    // The printer holds the coupon in its closing with what it took: the
    // cashier pays the rest in another form, or cancels it.
    m_cupomEmCurso = numero;
    // Set before the question, so that the next run finds the sale in `m_cupomEmCurso` and
    // continues its coupon. Only "SIM" cancels; any other answer, a closed box included, keeps the
    // coupon.
    if (MostrarMensagem(CupomVenda::PerguntaDoCupomEmCurso(emCurso.Texto()), QStringLiteral("Responda-me"),
                        QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
      return true;
  }
  // Cancelled (or never reaching its payments): nothing of the payment
  // stays; a coupon the printer keeps is cancelled before the next coupon.
  // The mark goes last: a stop before it puts the payment back again at the
  // next opening, never leaving the reservation or the order's stock behind.
  m_cupomEmCurso.clear();
  // Only a plain "not open" skips the cancelling on the printer. In that case the cancellation is
  // just noted in the mark, until the reservation is undone.
  if (GrImpFiscal->CupomEmAberto() != false)
    CupomVenda::CancelarCupomMarcado(p.VarnelLocal);
  else
    FechamentoPendente::MarcarCancelamento(p.VarnelLocal);
  DesfazerReservaMesa(empresa, numero, maquina, cupom);
  if (pedidoFast) DesfazerVendaFast(empresa, numero, maquina);
  FechamentoPendente::Limpar(p.VarnelLocal);
  MostrarMensagem(apelido() + QStringLiteral(", o cupom fiscal não foi fechado, o pagamento da venda ") + numero +
                      QStringLiteral(" não foi feito !!!"),
                  kAtencao, QStringLiteral("ERRO"));
  return false;
}

// Works out the instalments and leaves them in the scratch table too. It writes no receivable: the
// rows reach the sale through `pg.Titulos` in the single write. The caller must check
// `FormaAusente` before using the plan.
EP::TPlanoMesa TRestaurante::PagarAVistaClick(const EP::TEntradaPlanoMesa& entrada) {
  TFormProceda& p = hub();
  NumeroChequeAtual = int(N::TextoParaInteiro(Doc->text()));
  TRegistroEditavel& cf = MelvoraDb->CfBalcao;
  // An edit still open on the scratch row is posted first, so that it isn't left hanging when the
  // panel closes.
  if (cf.Editando()) cf.Gravar();
  PnForma->hide();
  const EP::TPlanoMesa plano = EP::PlanoPagamentoMesa(entrada, formaEfetivar);
  TPagarTmpDados tmp(p.Tmp);
  // Emptied on each call, or the instalments of an earlier try would stay beside the new ones.
  tmp.Esvaziar();
  for (const TParcela& l : plano.Linhas) tmp.Inserir(l);
  return plano;
}

// Only works out the entries; nothing is stored until `GravarPagamentoMesa` writes them with the
// rest of the payment.
std::vector<EP::TLinhaCaixaMesa> TRestaurante::LancarCaixa(const EP::TEntradaCaixaMesa& entrada) {
  return EP::LinhasCaixaMesa(entrada);
}

// ---------------------------------------------------------------------------
// A payment left between its coupon and its recording

bool TRestaurante::AcertarPagamentoPendente() {
  // Returns true when the terminal is free to start a new coupon, which includes having found
  // nothing to settle. False means the printer hasn't given its answer or the database failed;
  // step 16 then refuses the new payment.
  TFormProceda& p = hub();
  bool livre = true;
  QString texto;
  try {
    // A payment recorded first; a coupon still open after it is the next
    // question (at most once more).
    for (int vez = 0; vez < 2; ++vez) {
      const CupomVenda::TAcerto a = CupomVenda::Acertar(p.VarnelLocal, OrigemPagamentoMesa());
      if (a.Resultado == CupomVenda::TResultado::Nada) break;
      texto = CupomVenda::TextoDoAcerto(a);
      // Rebuilt from the text kept with the mark, not from the screen, which may show another
      // table or nothing at all by now.
      const TPagamentoMesa pg = TPagamentoMesa::DeTexto(a.Marca.Guardado);
      if (a.Resultado == CupomVenda::TResultado::Esperar) {
        // The mark is left untouched, so the next call asks the printer again.
        livre = false;
        break;
      }
      if (a.Resultado == CupomVenda::TResultado::Desfazer) {
        // An undo can also come without a mark, for a coupon that belongs to no payment kept here.
        // There is no reservation to release then.
        if (!a.Marca.Vazia()) {
          DesfazerReservaMesa(pg.Empresa, pg.Numero, pg.Maquina, QString::number(a.Coo));
          if (pg.PedidoFast) DesfazerVendaFast(pg.Empresa, pg.Numero, pg.Maquina);
          // The mark last, once nothing of the payment is left.
          FechamentoPendente::Limpar(p.VarnelLocal);
        }
        if (m_cupomEmCurso == pg.Numero) m_cupomEmCurso.clear();
        p.RegistraLog(QStringLiteral("Venda Pendente"),
                      QStringLiteral("cupom não fechado, pagamento descartado ") + pg.Numero);
        break;
      }
      // Recorded first, mark cleared second. In the other order a stop between the two would lose
      // a payment whose coupon had closed; a database error here jumps to the `catch` with the
      // mark still in place.
      GravarPagamentoMesa(pg);
      FechamentoPendente::Limpar(p.VarnelLocal);
      p.RegistraLog(QStringLiteral("Venda Pendente"), QStringLiteral("pagamento concluído ") + pg.Numero);
      // A fast-food order paid: the kitchen gets it now.
      if (pg.PedidoFast && MelvoraDb) {
        MelvoraDb->CriaGrupoImpressao(QStringLiteral("Fast"), QString(), pg.Numero);
        ImpGrupo();
      }
    }
  } catch (const ErroBanco& e) {
    // The error goes to the log and not to the screen. Answering false keeps the caller from
    // opening a coupon on top of a payment not yet settled.
    p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
    return false;
  }
  // What was done, in one message.
  if (!texto.isEmpty()) MostrarMensagem(texto, kAtencao, livre ? QStringLiteral("OK") : QStringLiteral("ERRO"));
  return livre;
}

// ---------------------------------------------------------------------------
// The slips

void TRestaurante::ImprimirComprovantePagamento(const QString& numero, const QString& mesa, const QString& troco,
                                                const QString& total, const QString& garcom) {
  TFormProceda& p = hub();
  if (!ImpressoraPadraoPreConta.isEmpty() && p.VerificarImpressora(ImpressoraPadraoPreConta, QStringLiteral("S")))
    p.SelecionarImpressora(ImpressoraPadraoPreConta);
  EP::TComprovante c;
  c.Topo = m_ajustes.LinhasTopo;
  c.Rodape = m_ajustes.LinhasRodape;
  c.Data = p.DataDisplay.Text;
  c.Hora = HoraNow->text();
  c.Mesa = mesa;
  c.Garcom = garcom;
  c.Operador = NomeUsuario->text();
  c.Numero = numero;
  c.Total = total;
  // For sale "1234" the query takes "1234-F01", four characters longer than the number, and leaves
  // out "12345-F01", which starts the same but is five longer. A document such as "12345678" would
  // pass both conditions, so `DocumentoDoPagamento` checks its form as well.
  if (!numero.isEmpty()) {
    // The sale's own entries: its number, "-F" and two digits.
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select formapagamento,valor,documento from caixa where left(documento,length(:n))=:n and "
                            "length(documento)=length(:n)+4 order by recno"));
    q.ParamByName(QStringLiteral("n")) = numero;
    q.Open();
    for (; !q.Eof(); q.Next())
      if (RegrasPagamentoMesa::DocumentoDoPagamento(numero, q.Fields(2).AsString()))
        c.Lancamentos.push_back({q.Fields(0).AsString(), q.Fields(1).AsFloat()});
  }
  // The tip and the voucher are read from the screen, so the receipt has to be printed before
  // `ImprimirContraVale`, which sets the voucher field to zero.
  c.Repique = N::TextoParaValor(EdRepique->text());
  c.RepiqueTexto = EdRepique->text();
  c.Troco = N::TextoParaValor(troco);
  c.ContraVale = N::TextoParaValor(EdContraVale->text());
  const QStringList linhas = EP::LinhasComprovante(c);
  p.MemoApoio = linhas;
  const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  if (PreContaPapel == QLatin1String("Procomp")) {
    // Drawn on the printer, one page, in small bold Courier.
    TImpressoraDesenho& impressora = ImpressoraDesenho();
    // A printer that can't start the job only costs the receipt: the payment is recorded by then,
    // and the run goes on.
    if (!impressora.BeginDoc()) return;
    QFont fonte(QStringLiteral("Courier New"), 6);
    fonte.setBold(true);
    impressora.DesenharLinhas(EP::LinhasComprovanteProcomp(c, hoje), fonte, 0, 0, 15);
    impressora.EndDoc();
    return;
  }
  if (EP::ModeloBematechTermico(PreContaPapel)) {
    ImprimirTermica(PreContaPapel);
    return;
  }
  imprimirRawEfetivar(EP::LinhasComprovanteRaw(c, hoje));
}

void TRestaurante::ImprimirContraVale(const QString& numero, const QString& valor) {
  TFormProceda& p = hub();
  // Put back to zero so that the value isn't used again in the next payment. `valor` is the text
  // the caller had already taken from this field, so it keeps the amount.
  EdContraVale->setText(QStringLiteral("0,00"));
  const double v = N::TextoParaValor(valor);
  // Logged before the printer model is looked at, so the voucher leaves a trace also on the
  // thermal models, for which this method prints no slip.
  p.RegistraLog(QStringLiteral("Contra Vale"), numero + QStringLiteral("   Valor ") + N::TextoAgrupado(v, 2, 18));
  // The voucher's cash entry went with the payment's write.
  if (EP::ModeloBematechTermico(PreContaPapel)) return;
  EP::TContraVale c;
  c.Topo = m_ajustes.LinhasTopo;
  c.Rodape = m_ajustes.LinhasRodape;
  c.Empresa = p.NomeEmpresa.Text;
  c.Endereco1 = p.EnderecoEmpresa1.Text;
  c.Endereco2 = p.EnderecoEmpresa2.Text;
  c.Data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  c.Hora = HoraNow->text();
  c.Operador = NomeUsuario->text();
  c.Numero = numero;
  c.Valor = v;
  imprimirRawEfetivar(EP::LinhasContraVale(c));
}

void TRestaurante::ImprimirTicketsProduto(const QString& numero) {
  TFormProceda& p = hub();
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select qtde,descricao from vendadet where Numero=:n and Empresa=:e"));
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
  q.Open();
  QStringList linhas;
  EP::TTicket t;
  t.Topo = m_ajustes.LinhasTopo;
  t.Rodape = m_ajustes.LinhasRodape;
  t.Empresa = p.NomeEmpresa.Text;
  t.Numero = numero;
  t.DataHora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  // One ticket for each unit sold, not for each row: rows that count as 3 and 2 tickets give five.
  // Only the description changes between rows, so the rest of `t` is filled once.
  for (; !q.Eof(); q.Next()) {
    t.Descricao = q.Fields(1).AsString();
    for (int n = EP::TicketsDaQuantidade(q.Fields(0).AsFloat()); n > 0; --n) linhas << EP::LinhasTicketProduto(t);
  }
  // All tickets go out as a single job; a sale without tickets sends nothing to the printer.
  if (!linhas.isEmpty()) imprimirRawEfetivar(linhas);
}

// Takes no number, but asks `NumeroVendaAtual`, so it must run while the paid sale is still the
// current one, before the run clears the screen.
void TRestaurante::ImprimirIngresso() {
  TFormProceda& p = hub();
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select qtde,descricao from vendadet where Numero=:n and Empresa=:e"));
  q.ParamByName(QStringLiteral("n")) = NumeroVendaAtual();
  q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
  q.Open();
  EP::TTicket t;
  t.Topo = m_ajustes.LinhasTopo;
  t.Rodape = m_ajustes.LinhasRodape;
  t.Empresa = p.NomeEmpresa.Text;
  t.Numero = NumeroVendaAtual();
  t.DataHora = p.DataHoraDisplay.Text;
  t.Fiscal01 = Fiscal01;
  t.Fiscal02 = Fiscal02;
  // Letter case in the setting doesn't matter. This model is driven command by command, with
  // images, barcode and cutter; the others get plain lines in one raw job at the end.
  if (PreContaPapel.toUpper() == QLatin1String("BEMATECH - MP2100TH")) {
    TMp2032& mp = Mp2032();
    if (mp.ConfiguraModeloImpressora(0) == 0)
      MostrarMensagem(apelido() + QStringLiteral(", ocorreu erro ao tentar imprimir !!!"),
                      QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    // Closed before it is opened, so that a port still held from an earlier job doesn't get in the
    // way. It stays open for the whole batch and is closed after the last ticket.
    mp.FechaPorta();
    mp.IniciaPorta(m_ajustes.PortaImpressoraMp4000);
    const QString regra(59, QLatin1Char('-'));
    const QString bmp = p.PastaPrograma() + QStringLiteral("/bmp/");
    // Each text gets its own line end here, so callers pass bare text. The defaults give a plain
    // line; headings ask for another type, expanded and bold.
    const auto linha = [&](const QString& texto, int tipo = 1, int expandido = 0, int negrito = 0) {
      mp.FormataTX(texto + QStringLiteral("\r\n"), tipo, 0, 0, expandido, negrito);
    };
    for (; !q.Eof(); q.Next()) {
      for (int n = EP::TicketsDaQuantidade(q.Fields(0).AsFloat()); n > 0; --n) {
        // Counts from 0 up to and including `Topo`, so a setting of 0 still feeds one blank line
        // and 3 feeds four. The bottom margin works the same way, ahead of the cut.
        for (int i = 0; i <= t.Topo; ++i) linha(QStringLiteral(" "));
        mp.ImprimeBmpEspecial(bmp + QStringLiteral("logotipo.bmp"), 20, 30, 0);
        linha(p.NomeEmpresa.Text, 3, 1, 1);
        linha(p.EnderecoEmpresa1.Text);
        linha(p.EnderecoEmpresa2.Text);
        linha(regra);
        linha(t.Numero + QLatin1Char(' ') + t.DataHora, 3);
        linha(regra);
        linha(QStringLiteral("   I N G R E S S O"), 3, 1, 1);
        linha(regra);
        linha(QStringLiteral(" "));
        linha(q.Fields(1).AsString(), 3, 1, 1);
        linha(QStringLiteral(" "));
        mp.ConfiguraCodigoBarras(90, 1, 0, 1, 0);
        mp.ImprimeCodigoBarrasCODE39(QStringLiteral("012457875"));
        for (const QString& l : {QStringLiteral(" "), regra, QStringLiteral(" "), QStringLiteral(" "), regra}) linha(l);
        mp.ImprimeBmpEspecial(bmp + QStringLiteral("logoingresso.bmp"), -1, -1, 0);
        for (int i = 0; i <= t.Rodape; ++i) linha(QStringLiteral(" "));
        // Cut and paused inside the inner loop, so that each unit comes out as a separate ticket
        // before the next one starts.
        mp.AcionaGuilhotina(1);
        mp.Pausa(2000);
      }
    }
    mp.FechaPorta();
    return;
  }
  QStringList linhas;
  for (; !q.Eof(); q.Next()) {
    t.Descricao = q.Fields(1).AsString();
    for (int n = EP::TicketsDaQuantidade(q.Fields(0).AsFloat()); n > 0; --n) linhas << EP::LinhasIngresso(t);
  }
  if (!linhas.isEmpty()) imprimirRawEfetivar(linhas);
}
