// Paying a fuel sale: the payment panel (`ComoPagarLume`, F5), its checks,
// the coupon and the recording (`ExecutarPagamentoClick`, F2), the split
// into instalments, the change, the vouchers; the customer and the seller
// of the pending sale and the fiscal menu; the totals and the stock check
// item entry asks.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fuel/gravacao_pagamento_lume.h"
#include "fuel/regras/caixa_lume_regras.h"
#include "fuel/regras/pagamento_lume_regras.h"
#include "fuel/telas/lume_caixa.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "platform/aplicacao.h"
#include "platform/impressora_raw.h"
#include "pos/cupom_pendente.h"
#include "fiscal_printer/cupom_venda.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "pos/regras/fechamento_caixa.h"
#include "pos/regras/plano_caixa.h"
#include "pos/regras/validacao_pagamento.h"
#include "pos/telas/passos_venda.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/sql_valores.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// Origin tag that AcertarPagamentoPendente hands to `CupomVenda::Acertar` when it settles what an
// earlier payment left.
const QString kOrigemLume = QStringLiteral("LUME");
constexpr int kCorLiberacaoLume = 0x808000;

// The working date is the one the main form displays; the computer's clock serves only when that
// text does not parse as dd/MM/yyyy.
QDate hojeLume() {
  const QDate d = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

// Gives an invalid QDate for a blank or malformed field, so a caller that needs a real date has to
// test `isValid()`.
QDate dataDoCampoLume(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }

// A count of zero or less in the setting falls back to 2 decimals.
int decimaisLume() {
  const qint64 d = RotinasNumero::TextoParaInteiro(hub().Decimais.Text);
  return d > 0 ? int(d) : 2;
}

QString dinheiroLume(double v) { return RotinasNumero::TextoAgrupado(v, decimaisLume(), 15); }

// The settings the payment reads of the terminal's row.
QString ajusteLume(const char* coluna) {
  // The column name is pasted into the statement, since SQL cannot bind an identifier; pass
  // literals only, as the calls here do. The row comes from the terminal's local database.
  return hub().ValorSqlSeguro(QStringLiteral("select %1 from configgrl limit 0,1").arg(QLatin1String(coluna)),
                              &hub().VarnelLocal);
}

// The `formapag` row of a form, on the database the forms come from.
std::optional<TFormaPlano> formaDoPlanoLume(const QString& descricao) {
  // Returns nullopt both when the form is not registered and when the query fails, so callers
  // cannot tell the two apart. LiberaCredito lets the payment through in either case.
  // PagarAVistaClick also passes this function to the plan as its lookup.
  TFormProceda& p = hub();
  TConexao& c = p.ConexaoFormas();
  try {
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select clienteconta,dias,administracao from formapag where descricao=:d limit 0,1"));
    q.ParamByName(QStringLiteral("d")) = descricao;
    q.Open();
    if (q.Eof()) return std::nullopt;
    // The fields are taken by position, so the column order of the select and the member order of
    // TFormaPlano must change together. The day count is cut to a whole number.
    return TFormaPlano{q.Fields(0).AsString().trimmed(), int(q.Fields(1).AsFloat()), q.Fields(2).AsFloat()};
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return std::nullopt;
  }
}

// Reads the local database, while formaDoPlanoLume goes through `ConexaoFormas()`. The description
// is quoted by TextoSql because this call takes finished SQL rather than parameters. Whether the
// code found is acceptable for the printer is decided later by CodigoDaFormaNoCupom.
QString codigoDaFormaLume(const QString& descricao) {
  TFormProceda& p = hub();
  return p.ValorSqlSeguro(QStringLiteral("select CodigoFormaPagamento from formapag where descricao=") +
                              TextoSql(descricao) + QStringLiteral(" limit 0,1"),
                          &p.VarnelLocal)
      .trimmed();
}

// The payments of the coupon as rows the layer reads ("formapagamento",
// "valorprevisto", "valororiginal"; forms 2 to 4 first, as the layer takes
// the cards from the first rows, cash last), written as literals of the
// statement: on a TEF terminal the cards among them go through the client.
QString sqlPagamentosLume(const QString (&formas)[4], const double (&valores)[4]) {
  // Index 0 is cash and 1 to 3 are the panel's forms 2 to 4. With cash 20,00 and a second form of
  // 30,00 the rows come out as the second form 30,00, then DINHEIRO 20,00.
  CupomVenda::TPagamentos pagamentos;
  for (int i : {1, 2, 3, 0}) {
    // A row needs at least one cent. A form other than cash also needs a name; cash does not,
    // because it is written as DINHEIRO whatever `formas[0]` holds.
    if (Centavos(valores[i]) <= 0 || (i > 0 && formas[i].isEmpty())) continue;
    pagamentos.append({i == 0 ? QStringLiteral("DINHEIRO") : formas[i], valores[i]});
  }
  // An empty string means there is nothing to pay with, so no statement is built around an empty
  // list.
  return pagamentos.isEmpty() ? QString() : CupomVenda::ConsultaDosPagamentos(pagamentos);
}

}  // namespace

// ---------------------------------------------------------------------------
// Values of the panel

double TLumeCaixa::valorPagamento(int n) const {
  // `n` is the panel's number, 1 to 4, not an array position from zero. Rounding to cents here
  // lets the checks compare the same figures that are later recorded; a field that does not exist
  // counts as zero.
  return Valor[n] ? RotinasNumero::Arredonda2(RotinasNumero::TextoParaValor(Valor[n]->text())) : 0.0;
}

// The total is read back from the display text, so it carries whatever MostrarTotal last wrote
// there, returns already taken off.
double TLumeCaixa::totalMostrado() const { return RotinasNumero::TextoParaValor(TotalDisplay->text()); }

// Common exit of a refused payment: message first, then focus, so the cashier lands on the control
// to correct once the box is closed. An empty text moves the focus without a message, which is how
// a refused password release ends. It returns void so that callers can write `return
// pararPagamento(...)`.
void TLumeCaixa::pararPagamento(QWidget* foco, const QString& texto, const QString& titulo) {
  if (!texto.isEmpty())
    MostrarMensagem(apelido() + texto, titulo.isEmpty() ? kAtencao : titulo, QStringLiteral("OK"));
  if (foco) TFormProceda::FocaControle(foco);
}

void TLumeCaixa::lerCabecalho() {
  TRegistroEditavel& cf = Db().CfBalcao;
  try {
    // The header table is opened on first use and refreshed on each call, so direct updates of
    // `cfbalcao` show up in the open record. A failure is only logged and the caller carries on.
    if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
    cf.Atualizar();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
}

// ---------------------------------------------------------------------------
// Opening and closing the panel

void TLumeCaixa::ComoPagarLume() {
  TFormProceda& p = hub();
  // 1.
  if (NomeCliente->text().trimmed().isEmpty()) {
    // Choosing the customer ends this attempt; the cashier asks for payment again afterwards, and
    // the checks start over with the new name.
    VerClienteClick();
    return;
  }
  // 2.
  if (!NumeroVenda().isEmpty() && Centavos(totalMostrado()) == 0) {
    // This message is for a selected sale that adds up to nothing; having no sale selected is
    // answered separately below.
    pararPagamento(DbgBicos, QStringLiteral(", O Total a Pagar está Zerado!!!  Verifique Por Favor."));
    return;
  }
  if (NumeroVenda().isEmpty()) {
    pararPagamento(DbgBicos, QStringLiteral(", click na venda que deseja efetivar pagamento."));
    return;
  }
  // 3. The nozzle of the sale.
  TLumeCxDb& db = Db();
  // A sale number on screen is not enough: the open sale record must also hold a row, because the
  // nozzle is taken from it next.
  if (!db.VendaX.Ativo() || db.VendaX.Vazio() || db.VendaX.Texto(QStringLiteral("numero")).isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(" defina qual a venda para efetivar pagamento !!! Verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // The nozzle number is what remains of the sale's `placa` field once non-digits are dropped, so
  // a text ending in a lone 7 gives "07". The two-digit form matters: it is the key
  // ExecutarPagamentoClick uses to find the row in `bomba` and to reload the nozzle's sales. This
  // is not the vehicle plate, which is typed into EdLumePlaca.
  QString digitos = db.VendaX.Texto(QStringLiteral("placa"));
  digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  EdBico->setText(RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(digitos.left(25)), 2));
  // 4.
  const bool fiscal = !Configuracao().Terminal.ImpressoraFiscal.isEmpty();
  // Checked before anything on the panel or in the scratch header changes, so a printer that fails
  // the check leaves the sale as it was. Terminals with no fiscal printer configured skip it.
  if (fiscal && GrImpFiscal && !GrImpFiscal->VerificaImpressoraFiscal()) return;
  // 5.
  if (p.OpcaoAtiva(QStringLiteral("vendapedirsenhalucroabaixo")) && GenericoDb &&
      !GenericoDb->LiberarLucroBaixo(NomeCliente->text().trimmed(), QStringLiteral("itbalcao"), p.EmpresaPadrao.Text))
    return;
  // 6.
  EdLumePlaca->clear();
  EdLumeHodometro->clear();
  // Forms 2 to 4 go back to neutral values. The date and the instalment count have to be valid
  // even for a form left unused, because the checks at payment read them for all three.
  for (int i = 2; i <= 4; ++i) {
    Contagem[i]->setText(hojeLume().toString(QStringLiteral("dd/MM/yyyy")));
    Parcelas[i]->setText(QStringLiteral("1"));
    Forma[i]->setCurrentIndex(-1);
    Forma[i]->setEditText(QString());
    Valor[i]->setText(QStringLiteral("0,00"));
  }
  // The split disables this button during a payment, so each opening of the panel has to enable it
  // again.
  ExecutarPagamentoNormal->setEnabled(true);
  // 7. A fresh scratch header: the amount due in cash.
  const double total = totalMostrado();
  // Wipes what a previous attempt left in the scratch header, including its discount, and proposes
  // the whole amount in cash. A plain cash sale then needs only the vehicle's data before F2.
  ExecutaSqlLocal(QStringLiteral("update cfbalcao set pagamento2=0,pagamento3=0,pagamento4=0,desconto=0,forma2='',"
                                 "forma3='',forma4='',pagamento1=") +
                  RotinasNumero::NumeroSql(total));
  lerCabecalho();
  Valor[1]->setText(dinheiroLume(total));
  DbDesconto->setText(dinheiroLume(0));
  DescontoPercentual->setText(dinheiroLume(0));
  ObservacaoCupom->clear();
  // 8.
  TotalVenda = total;
  // Runs after both TotalVenda and the discount field are set, as it computes from the two of them
  // and from TotalDevolucao.
  mostrarTotalAPagar();
  // 9. The poll waits while the cashier pays.
  CapturaBico.stop();
  PnForma->adjustSize();
  // Centred over the sale panel, after adjustSize has fixed the final size. The lower bound of
  // zero keeps the top left corner visible when the panel is the larger one: 800 against 500 gives
  // x = 150, 500 against 600 gives 0 instead of -50.
  PnForma->move(std::max(0, (PnVenda->width() - PnForma->width()) / 2),
                std::max(0, (PnVenda->height() - PnForma->height()) / 2));
  PnForma->raise();
  PnForma->show();
  TFormProceda::FocaControle(EdLumePlaca);
}

// The way out of the panel for Esc, for a finished payment and for many of the refusals. It undoes
// what opening did: the scratch discount returns to zero and the poll of the nozzles starts again.
void TLumeCaixa::SaidaFormaClick() {
  PnForma->hide();
  ExecutaSqlLocal(QStringLiteral("update cfbalcao set desconto=0"));
  // The poll was stopped on opening and is started only where a concentrator is configured.
  if (!Configuracao().Terminal.ConcentradorModelo.isEmpty()) CapturaBico.start();
  HabilitarItens();
  TFormProceda::FocaControle(EdBico);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // When the change panel is showing, its button takes the focus away from the nozzle field.
  // Failure paths that may already have shown the change therefore hide PnTroco before they call
  // this method.
  if (PnTroco->isVisible()) TFormProceda::FocaControle(TrocoOk);
  // A fuelling that came in while the panel was open.
  refrescarBicoMostrado();
}

// Order in which Enter walks the panel. DocKeyPress searches this list, so a control added to the
// panel has to be added here too; otherwise Enter on it jumps to the cash field.
QList<QWidget*> TLumeCaixa::ordemPainelPagamento() const {
  QList<QWidget*> ordem{EdLumePlaca, EdLumeHodometro, Valor[1]};
  for (int i = 2; i <= 4; ++i) ordem << Forma[i] << Valor[i] << Contagem[i] << Parcelas[i];
  ordem << DbDesconto << DescontoPercentual << ObservacaoCupom;
  return ordem;
}

double TLumeCaixa::descontoDoPainel() const {
  return RotinasNumero::Arredonda2(RotinasNumero::TextoParaValor(DbDesconto->text()));
}

void TLumeCaixa::mostrarTotalAPagar() {
  // Amount due = sale − discount − returns. A sale of 100,00 with 5,00 discount and 10,00 returned
  // shows 85,00.
  ValorTotal->setText(
      TextoValorTotalLume(hub().Moeda.Text, TotalVenda - descontoDoPainel() - TotalDevolucao, decimaisLume()));
}

void TLumeCaixa::Valor1Enter() {
  // Coming back into cash (Shift+Tab from a form) keeps what was typed when
  // it covers what the other forms leave; otherwise it proposes that.
  const double outras = valorPagamento(2) + valorPagamento(3) + valorPagamento(4);
  Valor[1]->setText(dinheiroLume(
      DinheiroAoEntrarLume(valorPagamento(1), TotalVenda, descontoDoPainel(), TotalDevolucao, outras)));
  // Selecting the proposed figure lets the first key typed replace it.
  Valor[1]->selectAll();
}

void TLumeCaixa::DocKeyPress(QWidget* controle, QChar& tecla) {
  // Amounts use the comma as decimal separator, so the point of the numeric keypad is turned into
  // one. `tecla` is a reference: the caller goes on with the changed character.
  if (tecla == QLatin1Char('.')) tecla = QLatin1Char(',');
  const TeclaPainel t = TeclaDoPainel(tecla);
  if (t == TeclaPainel::Esc) {
    SaidaFormaClick();
  } else if (t == TeclaPainel::Enter) {
    // The next control of the panel, in the order of entry.
    const QList<QWidget*> ordem = ordemPainelPagamento();
    // After the last control, or on one that is not in the list (index -1), Enter goes to the cash
    // value rather than back to the plate and odometer.
    const qsizetype i = ordem.indexOf(controle);
    if (i >= 0 && i + 1 < ordem.size())
      TFormProceda::FocaControle(ordem[i + 1]);
    else
      TFormProceda::FocaControle(Valor[1]);
  }
}

void TLumeCaixa::ImFormaClick() {
  TFormProceda& p = hub();
  // The combos are refilled once the editor call returns, so forms added or renamed there can be
  // chosen without leaving the panel.
  EditarTabelaPorNome(QStringLiteral("FormaPagamento"), QString(), QStringLiteral("formapagamentover"), nullptr,
                      QString());
  // Cash is left out of the lists because it has its own field, Valor[1]. The exchange and
  // withdrawal entries of `formapag` are not offered either.
  for (int i = 2; i <= 4; ++i)
    p.PreencheCombo(Forma[i], p.ConexaoFormas(), QStringLiteral("formapag"),
                    QStringLiteral("Descricao"),
                    QStringLiteral(" Descricao<>'DINHEIRO' and Descricao<>'TROCA' and Descricao not like 'SANGRIA%'"),
                    true);
}

// ---------------------------------------------------------------------------
// Checks

bool TLumeCaixa::PermiteForma(const QString& forma) {
  // An empty answer from the rule means the form is accepted. On refusal the message is shown
  // here, so callers just return without adding one.
  const QString recusa =
      RecusaDaFormaNaVenda(forma, FormasComPreco, hub().EhConfigLocal(QStringLiteral("PagamentoPrecoPercentual")));
  if (recusa.isEmpty()) return true;
  MostrarMensagem(apelido() + recusa, QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
  return false;
}

// Credit check of one form of the payment; `n` is its panel number and serves to read its date and
// instalments and to place the focus. It does its own messages, so the caller stops silently on
// false.
bool TLumeCaixa::LiberaCredito(int n, const QString& forma, double valor) {
  TFormProceda& p = hub();
  const double limite = RotinasNumero::TextoParaValor(p.LimiteCredito.Text);
  // A limit of exactly zero switches the check off for this customer.
  if (limite == 0) return true;
  const std::optional<TFormaPlano> f = formaDoPlanoLume(forma);
  if (!f) return true;
  // A form settled on the spot uses no credit. The rule decides this from the form's days, the
  // first due date and the number of instalments, so the same form can pass here in one payment
  // and be measured in another.
  if (FormaPagaNaHora(f->Dias, dataDoCampoLume(Contagem[n]), hojeLume(),
                      int(RotinasNumero::TextoParaInteiro(Parcelas[n]->text()))))
    return true;
  const double disponivel = RotinasNumero::TextoParaValor(p.LimiteDisponivel.Text);
  const double percentual = RotinasNumero::TextoParaValor(ajusteLume("PerLiberacaoLimiteCredito"));
  const QString texto = dinheiroLume(valor);
  // Three outcomes: within the limit it passes, past the configured ceiling it is refused
  // outright, and between the two a password can release it. The ceiling case offers no release;
  // its message tells the cashier that the customer's limit must be changed.
  switch (AvaliarCreditoPagamento(limite, disponivel, percentual, valor)) {
    case CreditoPagamento::Livre:
      return true;
    case CreditoPagamento::Teto:
      MostrarMensagem(apelido() + QStringLiteral(", o Pagamento [") + texto +
                          QStringLiteral("] estoura o Limite de crédito acima de [ ") +
                          RotinasNumero::TextoGeral(percentual) +
                          QStringLiteral(" % do Valor Base de Crédito do Cliente ] !!! será ncessário alterar o "
                                         "limite do Cliente !!!"),
                      QStringLiteral("Limite Estourado !!!"), QStringLiteral("OK"));
      TFormProceda::FocaControle(Forma[n]);
      return false;
    case CreditoPagamento::Liberacao:
      MostrarMensagem(apelido() + QStringLiteral(", o Pagamento [") + texto +
                          QStringLiteral("] estoura o Limite de crédito !!! será ncessário entrar com Senha de "
                                         "Liberação !!!"),
                      QStringLiteral("Limite Estourado !!!"), QStringLiteral("OK"));
      // The release text names the customer and the amount, and only an approved request lets the
      // payment go on.
      if (!::PedirLiberacao(QStringLiteral("Libera Limite Estourado"), QStringLiteral("CaixaLiberaLimite"),
                            QStringLiteral("Liberação de Limite estourado para Cliente ") +
                                NomeCliente->text().trimmed() + QStringLiteral(", Valor Total das Compras :") + texto,
                            true, kCorLiberacaoLume, 0, QString())) {
        TFormProceda::FocaControle(Forma[n]);
        return false;
      }
      return true;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Paying

void TLumeCaixa::ExecutarPagamentoClick() {
  // Runs in three stages. The checks come first and can stop at no cost, since nothing has been
  // printed or written on the network. Then the sale is reserved and the coupon printed, under a
  // mark kept in the local database. Last comes the recording, followed by finalizarPagamento.
  // Keep new checks ahead of the reservation: after it, leaving early means undoing the
  // reservation and the mark.
  TFormProceda& p = hub();
  const QString modelo = Configuracao().Terminal.ImpressoraFiscal;
  const bool fiscal = !modelo.isEmpty();
  const QString cliente = NomeCliente->text().trimmed();
  const double desconto = RotinasNumero::Arredonda2(RotinasNumero::TextoParaValor(DbDesconto->text()));
  // These arrays start at zero while the panel's controls start at one, so `formas[i - 1]` and
  // `valores[i - 1]` belong to `Forma[i]` and `Valor[i]`. Position 0 is cash.
  QString formas[4] = {Forma1->text(), Forma[2]->currentText().trimmed(), Forma[3]->currentText().trimmed(),
                       Forma[4]->currentText().trimmed()};
  double valores[4] = {valorPagamento(1), valorPagamento(2), valorPagamento(3), valorPagamento(4)};
  // 1. The scratch header keeps what the panel holds.
  ExecutaSqlLocalValores(QStringLiteral("update cfbalcao set forma2=:f2,forma3=:f3,forma4=:f4,pagamento1=:p1,"
                                        "pagamento2=:p2,pagamento3=:p3,pagamento4=:p4,desconto=:d"),
                         {{QStringLiteral("f2"), formas[1]},
                          {QStringLiteral("f3"), formas[2]},
                          {QStringLiteral("f4"), formas[3]},
                          {QStringLiteral("p1"), valores[0]},
                          {QStringLiteral("p2"), valores[1]},
                          {QStringLiteral("p3"), valores[2]},
                          {QStringLiteral("p4"), valores[3]},
                          {QStringLiteral("d"), desconto}});
  // Refreshes the open header record, because the update above went straight to the table.
  lerCabecalho();
  // 2, 3.
  if (EdLumePlaca->text().trimmed().isEmpty())
    return pararPagamento(EdLumePlaca, QStringLiteral(", placa do carro não pode ficar em Branco !!!"));
  if (EdLumeHodometro->text().trimmed().isEmpty())
    return pararPagamento(EdLumeHodometro, QStringLiteral(", Hodômetro não pode ficar zerado !!!"));
  // 4. The coupon's lines of the customer and the vehicle.
  const QString bico = EdBico->text();
  // Lines of an earlier sale must not reach this coupon. Here 1 and 2 receive the customer's lines
  // and 4 the vehicle's; 3 is the nozzle's and is filled after the checks.
  for (QString& m : MensagemCupom) m.clear();
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select cgc,nome,fantasia,cpf,inscricaoestadual from cliente where fantasia=:f limit 0,1"));
    q.ParamByName(QStringLiteral("f")) = cliente;
    q.Open();
    TClienteCupomLume c;
    // A customer who is not found leaves `c` with empty fields, and the lines are still built so
    // the plate and odometer get printed. A failed query is logged and leaves the lines blank
    // without stopping the sale.
    if (!q.Eof())
      c = {q.Fields(0).AsString().trimmed(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
           q.Fields(4).AsString()};
    const QStringList m = MensagensClienteLume(c, EdLumePlaca->text(), EdLumeHodometro->text());
    MensagemCupom[1] = m[0];
    MensagemCupom[2] = m[1];
    MensagemCupom[4] = m[2];
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  // Logs an approved release with the customer and the chosen forms. Call it only after
  // PedirLiberacao has returned true, as the entry states that the payment was released and by
  // whom.
  const auto registrarLiberacao = [&] {
    p.RegistraLog(QStringLiteral("Liberação Forma Pagamento"),
                  QStringLiteral("Liberado Pagamento Cliente:") + cliente + QStringLiteral(" Forma:(") + formas[1] +
                      QLatin1Char(',') + formas[2] + QLatin1Char(',') + formas[3] +
                      QStringLiteral("), Liberado por:") + p.UsuarioLiberadorSenha.Text);
  };
  // 5.
  const QString formaSenha = ajusteLume("FormaPagamentoSenha");
  // The setting lists forms that need a password, and the rule receives the amounts as well as the
  // names. A refusal goes back to the cash field with no further message.
  if (FormaUsadaListada(formaSenha, formas, valores)) {
    if (!::PedirLiberacao(QStringLiteral("Liberação de Forma de Pagamento"),
                          QStringLiteral("liberaformapagamentoespecial"),
                          QStringLiteral("Liberado Forma de Pagamento [ ") + NomesDasFormas(formas) +
                              QStringLiteral(" ]"),
                          true, kCorLiberacaoLume, 0, QString()))
      return pararPagamento(Valor[1], QString());
    registrarLiberacao();
  }
  // 6.
  if (!(totalMostrado() > desconto) && Centavos(TotalDevolucao) == 0)
    return pararPagamento(DbDesconto, QStringLiteral(", o valor do desconto não pode ser maior que a venda !!!"));
  // 7. Change only in cash: other forms never pass what is due.
  if (const std::optional<QString> r = RecusaSomaPagamentos(fiscal, totalMostrado(), desconto, valores))
    return pararPagamento(Valor[1], *r);
  // 8.
  if (!Configuracao().Terminal.FormaPagamentoValeTroco.trimmed().isEmpty() && totalMostrado() < 0) {
    ValorValeTroco = ValeTrocaDoTotal(totalMostrado());
    TotalDevolucao -= ValorValeTroco;
  }
  // 9.
  if (p.EhConfigLocal(QStringLiteral("FormaPagamentoObrigatorio"))) {
    const QString usual = p.ClienteFormaPagamento.Text.trimmed();
    // Cash enters under the fixed name DINHEIRO, not the text of the Forma1 label, so the
    // comparison with the customer's usual form does not depend on the screen's wording.
    QString nomes[4] = {QStringLiteral("DINHEIRO"), formas[1], formas[2], formas[3]};
    // The password is asked only when the payment departs from the usual form; thanks to the short
    // circuit a matching payment shows nothing.
    if (FormaDiferenteDaUsual(usual, nomes, valores) &&
        !::PedirLiberacao(QStringLiteral("Libera Forma Pagamento"), QStringLiteral("LiberaFormaPagamentoCliente"),
                          QStringLiteral("Liberação de Forma de Pagamento Diferente da usual para o Cliente(a) ") +
                              cliente,
                          false, kCorLiberacaoLume, 0, QString()))
      return pararPagamento(Valor[1], QStringLiteral(", Forma de Pagamento do Cliente só pode ser [") + usual +
                                          QStringLiteral("] !!!"));
  }
  // 10.
  const QString formaPessoa = ajusteLume("FormaPagamentoPessoaFisica");
  // Both flags are members that VerClienteClick sets when a customer is found and this setting is
  // filled, so the check speaks of the customer chosen there, not of a fresh lookup.
  if (!AutorizaPessoaFisica && ClientePessoaFisica && FormaNomeadaListada(formaPessoa, formas)) {
    if (!::PedirLiberacao(QStringLiteral("Liberar Pagamento Pessoa Física"),
                          QStringLiteral("AutorizaPagamentoPessoaFisica"),
                          QStringLiteral("Liberado Forma de Pagamento Pessoa Física [ ") + NomesDasFormas(formas) +
                              QStringLiteral(" ]"),
                          true, kCorLiberacaoLume, 0, QString()))
      return pararPagamento(Valor[1], QString());
    registrarLiberacao();
  }
  // 11.
  for (QString& c : CodigoFormaEcf) c.clear();
  // 12, 13, 14.
  for (int i = 2; i <= 4; ++i) {
    const QString texto = Contagem[i]->text();
    // Empty text, or text starting with a space as a blank date mask does, counts as not filled
    // in. Anything else must be a real date: 31/02/2024 is refused, even on a form with no amount.
    if (!texto.isEmpty() && texto.at(0) != QLatin1Char(' ') && !dataDoCampoLume(Contagem[i]).isValid())
      return pararPagamento(Contagem[i], QStringLiteral(", a data inicial para Pagamento não é uma data válida !!!"));
    // The comparison with today applies only to forms that carry an amount, so an old date on an
    // unused form does not block the sale.
    if (valores[i - 1] > 0 && ContagemNoPassado(dataDoCampoLume(Contagem[i]), hojeLume()))
      return pararPagamento(Contagem[i], QStringLiteral(", A data Inicial para Contagem de Pré-Datado não pode ser "
                                                        "Menor que a data de Hoje."));
  }
  for (int i = 2; i <= 4; ++i)
    if (ParcelasRecusadas(Parcelas[i]->text()))
      return pararPagamento(Parcelas[i], QStringLiteral(", A Quantidade de Parcelas tem que ser no mínimo = 1 ."));
  // 15.
  if (Centavos(TotalDevolucao) == 0 && PagamentoNaoCobre(TotalVenda, valores, desconto))
    return pararPagamento(Valor[1], QStringLiteral(", A Soma dos valores Pagos pelo Cliente tem que ser igual ou maior "
                                                   "que o valor da Conta, por favor verifique !!!"));
  // 16.
  if (!Configuracao().Terminal.TipoTef.trimmed().isEmpty())
    for (int i = 2; i <= 4; ++i)
      if (!formas[i - 1].isEmpty() && !(valores[i - 1] > 0))
        return pararPagamento(Valor[i], QStringLiteral(", A Forma de pagamento: ") + formas[i - 1] +
                                            QStringLiteral(" deve ter um valor associado! Favor, informe o valor."));
  // 17, 18, 19. Forms allowed, credit, codes on the printer.
  const bool sweda = ModeloSweda(modelo);
  // Amounts are already rounded to cents, so the small threshold simply separates zero from one
  // cent or more and avoids an exact comparison of doubles.
  if (valores[0] > 0.001) {
    if (!PermiteForma(QStringLiteral("DINHEIRO"))) return;
    const CodigoFormaCupom c = CodigoDaFormaNoCupom(modelo, sweda, true, QStringLiteral("DINHEIRO"),
                                                   codigoDaFormaLume(QStringLiteral("DINHEIRO")));
    // A form the printer has no usable code for stops here, while the sale is still untouched. The
    // accepted code is kept under the panel's number, 1 for cash, and later goes to the coupon.
    if (c.Recusado) return pararPagamento(Valor[1], TextoFormaSemCodigo(1));
    CodigoFormaEcf[1] = c.Codigo;
  }
  for (int i = 2; i <= 4; ++i) {
    if (!(valores[i - 1] > 0.001)) continue;
    // An amount needs a form name. The reverse case, a name with no amount, is refused above only
    // on terminals with TEF configured.
    if (formas[i - 1].isEmpty())
      return pararPagamento(Forma[i], QStringLiteral(", Informe qual a forma de pagamento %1.").arg(i));
    // Credit comes before the form's own rule, so a password may be asked for a form that
    // PermiteForma then refuses. Both show their own messages, hence the bare return.
    if (!LiberaCredito(i, formas[i - 1], valores[i - 1])) return;
    if (!PermiteForma(formas[i - 1])) return;
    const CodigoFormaCupom c =
        CodigoDaFormaNoCupom(modelo, sweda, false, formas[i - 1], codigoDaFormaLume(formas[i - 1]));
    if (c.Recusado) return pararPagamento(Forma[i], TextoFormaSemCodigo(i));
    CodigoFormaEcf[i] = c.Codigo;
  }
  // Every form of the payment known to the printer before its coupon opens.
  if (fiscal && GrImpFiscal)
    for (int i = 1; i <= 4; ++i) {
      if (!(valores[i - 1] > 0.001)) continue;
      // The codes are asked one at a time rather than as a list, so that the focus can go to the
      // exact form the printer does not know.
      const QString recusa = CupomVenda::RecusaDasFormas({CodigoFormaEcf[i]});
      if (recusa.isEmpty()) continue;
      MostrarMensagem(recusa, kAtencao, QStringLiteral("OK"));
      TFormProceda::FocaControle(i == 1 ? Valor[1] : static_cast<QWidget*>(Forma[i]));
      return;
    }
  // 20. The nozzle's line of the coupon.
  try {
    TConsulta b(&p.VarnelRede);
    b.SetSQL(QStringLiteral("select recno,tanque,bombamecanica,nome,EncerranteInicial,EncerranteFinal from bomba "
                            "where nome=:n limit 0,1"));
    b.ParamByName(QStringLiteral("n")) = bico;
    b.Open();
    if (!b.Eof())
      MensagemCupom[3] = MensagemBombaLume(b.Fields(2).AsString(), b.Fields(3).AsString(), b.Fields(4).AsFloat(),
                                           b.Fields(5).AsFloat());
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }

  // What the recording needs.
  const QString numero = NumeroVenda();
  const QString empresa = p.EmpresaPadrao.Text;
  // Holds the data GravarPagamentoLume needs. Its text form is also stored in the pending mark,
  // from which AcertarPagamentoPendente rebuilds it after an interruption, with no panel to read.
  // A new field used by the recording must therefore survive both `ParaTexto` and `DeTexto`.
  TPagamentoLume pg;
  pg.Numero = numero;
  pg.Empresa = empresa;
  pg.NumeroCaixa = NumCaixa->text().trimmed();
  pg.Operador = p.ApelidoUsuario.Text;
  pg.Maquina = p.NumeroCaixa.Text;
  pg.Data = hojeLume();
  pg.Emissao = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  // If the displayed date and time do not parse, the working date is joined to the computer's
  // time, so the emission is always a valid moment.
  if (!pg.Emissao.isValid()) pg.Emissao = QDateTime(pg.Data, QTime::currentTime());
  pg.Cliente = cliente;
  pg.Vendedor = NomeVendedor->text().trimmed();
  pg.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  pg.LancarRecPag = p.EhConfigLocal(QStringLiteral("LancarAutomatico"));
  pg.EnviarPagamentosAvista = p.EhConfigLocal(QStringLiteral("EnviarPagamentosAvista"));
  pg.CentroCartao = !CartaoPrincipal.trimmed().isEmpty();
  pg.CustoPrincipal = VendaCustoPrincipal;
  pg.CustoSecundario = VendaCustoSecundario;
  pg.Caixa.Valor = TotalVenda;
  pg.Caixa.Desconto = desconto;
  pg.Caixa.TotalTroca = TotalDevolucao;
  for (int i = 0; i < 4; ++i) pg.Caixa.Pagamento[i] = valores[i];
  // Cash has no name here, so the indexes are shifted: `Forma[0]` pairs with `Pagamento[1]`,
  // `Forma[1]` with `Pagamento[2]` and `Forma[2]` with `Pagamento[3]`.
  for (int i = 0; i < 3; ++i) pg.Caixa.Forma[i] = formas[i + 1];
  pg.Placa = EdLumePlaca->text();
  pg.Hodometro = EdLumeHodometro->text();
  // The serial number is recorded only for sales that go through a fiscal printer; otherwise it
  // stays empty.
  pg.NumeroFabricacao = fiscal ? NumeroFabricacaoEcf : QString();
  pg.Bico = bico;

  // 22. The split into `pagartmp` (the change shown).
  const auto dividir = [&] {
    // From here F2 must not start the same payment twice. The button stays off until a path that
    // hands the panel back, or the next opening, enables it.
    ExecutarPagamentoNormal->setEnabled(false);
    // Zero is set beforehand because the split is skipped when the returns cover the whole sale,
    // and the change is read from this text right after.
    ValorTroco = TextoTrocoLume(0, decimaisLume());
    if (TotalVenda - TotalDevolucao > 0) PagarAVistaClick();
    pg.Caixa.Troco = RotinasNumero::TextoParaValor(ValorTroco);
    // The split may have rewritten the amount of the second form in its field, so the value copied
    // into `pg` earlier is read again.
    pg.Caixa.Pagamento[1] = valorPagamento(2);
    p.LastBuy.Text = numero;
  };

  // 21. The coupon, its intent kept first; only a coupon that closed is recorded.
  try {
    // With no printer configured or present, this whole block is skipped and the sale goes
    // straight to the split and the recording.
    if (fiscal && GrImpFiscal) {
      // A coupon of this sale the printer refused part-way through its
      // payment is paid on; otherwise a coupon or a payment an earlier stop
      // left is settled before a new one opens.
      const bool continuar = CupomVenda::PagarNoMesmoCupom(p.VarnelLocal, CupomEmCurso, numero);
      if (!continuar) {
        CupomEmCurso.clear();
        // Two conditions: the settling must not end in waiting, and no mark may be left
        // afterwards. Opening a coupon over an existing mark would overwrite the data needed to
        // finish the earlier payment.
        if (!AcertarPagamentoPendente() || !FechamentoPendente::Ler(p.VarnelLocal).Vazia()) {
          PnTroco->hide();
          ExecutarPagamentoNormal->setEnabled(true);
          return pararPagamento(Valor[1], QStringLiteral(", um pagamento anterior espera a resposta da impressora "
                                                         "fiscal, verifique a impressora !!!"));
        }
        // The coupon about to open is numbered after the printer's counter:
        // a printer that cannot tell prints nothing.
        bool lido = false;
        const int atual = GrImpFiscal->RetornaInformacao(QStringLiteral("coo")).trimmed().toInt(&lido);
        if (!lido) {
          PnTroco->hide();
          ExecutarPagamentoNormal->setEnabled(true);
          return pararPagamento(Valor[1], QStringLiteral(", a impressora fiscal não respondeu, o pagamento não foi "
                                                         "feito !!!"));
        }
        // The next coupon gets the printer's last number plus one, padded to six digits: counter
        // 41 gives "000042". This number identifies the coupon when the printer is asked whether
        // it closed.
        CupomPendente = RotinasNumero::ZerosEsquerda(atual + 1, 6);
        // The reservation is made before any printing, so a sale that another terminal has already
        // paid is found out while no coupon exists. The panel then closes and the nozzle's list is
        // reloaded to show the real state.
        switch (ReservarPagamentoLume(empresa, numero, desconto)) {
          case TEstadoPagamentoLume::Gravado:
            break;
          case TEstadoPagamentoLume::JaPago:
          case TEstadoPagamentoLume::NaoEncontrado:
            SaidaFormaClick();
            MontaVendaLume(bico);
            return pararPagamento(DbgBicos, QStringLiteral(", esta venda já foi paga em outro terminal !!!"));
        }
      } else {
        // The coupon is already open and the sale already reserved, so its number comes from the
        // mark; asking the counter again would give the number of another coupon.
        CupomPendente = FechamentoPendente::Ler(p.VarnelLocal).Coo;
      }
      // The split runs before the mark is written, because the mark's text must already contain
      // the change and the adjusted second amount.
      dividir();
      pg.Cupom = CupomPendente;
      // Written before the first line is printed. If the program stops during printing, this mark
      // still links the sale, the coupon number and the full payment, and the next settling can
      // decide what to do.
      FechamentoPendente::Marcar(p.VarnelLocal, numero, CupomPendente, FechamentoPendente::Pendente, pg.ParaTexto());
      // The foot lines are shared with other coupons, so their values are kept here and put back
      // once the printing call returns.
      QString rodape[4] = {Fiscal01, Fiscal02, Fiscal03, Fiscal04};
      Fiscal01 = MensagemCupom[1];
      Fiscal02 = MensagemCupom[2];
      Fiscal03 = MensagemCupom[3];
      Fiscal04 = MensagemCupom[4];
      // The layer's fourth foot line is the sale's note: the vehicle, and
      // the remark typed at payment after it.
      const QString observacao = ObservacaoCupomFiscal;
      ObservacaoCupomFiscal = ObservacaoCupom->text().trimmed().isEmpty()
                                  ? MensagemCupom[4]
                                  : MensagemCupom[4] + QLatin1Char(' ') + ObservacaoCupom->text().trimmed();
      ::TotalVenda = TotalVenda - desconto - TotalDevolucao;
      // Codes go in panel order, cash first, and the list is filled with blanks to twelve entries.
      QStringList codigos{CodigoFormaEcf[1], CodigoFormaEcf[2], CodigoFormaEcf[3], CodigoFormaEcf[4]};
      while (codigos.size() < 12) codigos << QString();
      // The rows of payments are passed only on terminals with TEF configured; elsewhere the layer
      // receives an empty string.
      const QString pagamentos =
          Configuracao().Terminal.TipoTef.trimmed().isEmpty() ? QString() : sqlPagamentosLume(formas, valores);
      try {
        // The fuel's price to the thousandth and the fuel register's foot,
        // whatever mode a window opened beside it took.
        const CupomVenda::TTelaDoCupom tela(QStringLiteral("Lume Negro"));
        // When continuing, only the closing is repeated, since the items are already on the paper;
        // otherwise the whole coupon is issued. EAbort is swallowed on purpose: the foot lines
        // still have to be restored and the printer still has to be asked how the coupon ended.
        if (continuar)
          GrImpFiscal->FecharCupom(numero, QString(), QString(), codigos, QStringLiteral("venda"), nullptr, pagamentos,
                                   QString(), QString());
        else
          GrImpFiscal->EmitirCupomCompleto(QStringLiteral("vendadet"), numero, empresa, QString(), codigos,
                                           QStringLiteral("venda"), true, nullptr, pagamentos, QStringLiteral("N"));
      } catch (const EAbort&) {
      }
      Fiscal01 = rodape[0];
      Fiscal02 = rodape[1];
      Fiscal03 = rodape[2];
      Fiscal04 = rodape[3];
      ObservacaoCupomFiscal = observacao;
      // Success is judged by asking the printer, not by whether the call above returned normally,
      // because an aborted call does not tell whether the coupon had closed by then.
      const FechamentoPendente::TCupom fechou = CupomPendenteFechou(CupomPendente);
      if (fechou != FechamentoPendente::TCupom::Fechou) {
        PnTroco->hide();
        if (fechou == FechamentoPendente::TCupom::NaoSabe) {
          // The printer cannot tell: the mark waits for the next opening.
          SaidaFormaClick();
          return pararPagamento(DbgBicos, QStringLiteral(", a impressora fiscal não respondeu: o pagamento será "
                                                         "concluído ao abrir o caixa de novo !!!"));
        }
        // The coupon did not close, but the printer may be holding it half paid. That case offers
        // a choice; anything else falls through to the undoing below.
        const TFechamentoEmCurso emCurso = GrImpFiscal->FechamentoEmCurso();
        if (emCurso.EmCurso()) {
          // The printer holds the coupon in its closing with what it took:
          // the rest in another form, or the coupon cancelled.
          CupomEmCurso = numero;
          // Any answer but SIM keeps the coupon. The panel, hidden by the split, comes back, and
          // since CupomEmCurso now holds this sale, the next F2 can pay the rest on the same
          // coupon. Reservation and mark stay in place meanwhile.
          if (MostrarMensagem(CupomVenda::PerguntaDoCupomEmCurso(emCurso.Texto()), QStringLiteral("Responda-me"),
                              QStringLiteral("?")) != QLatin1String("SIM")) {
            ExecutarPagamentoNormal->setEnabled(true);
            PnForma->show();
            PnForma->raise();
            TFormProceda::FocaControle(Forma[2]);
            return;
          }
        }
        // Not closed: a coupon still open is cancelled (one the printer keeps
        // is cancelled before the next coupon) and nothing of the payment stays.
        CupomEmCurso.clear();
        SaidaFormaClick();
        // The mark goes last: a stop before it puts the sale back again at
        // the next opening, never leaving its coupon stamp behind.
        if (GrImpFiscal->CupomEmAberto() != false)
          CupomVenda::CancelarCupomMarcado(p.VarnelLocal);
        else
          FechamentoPendente::MarcarCancelamento(p.VarnelLocal);
        // Releases the sale on the network so that it can be paid again; the list is reloaded
        // afterwards to show it pending.
        DesfazerReservaLume(empresa, numero, CupomPendente);
        FechamentoPendente::Limpar(p.VarnelLocal);
        MontaVendaLume(bico);
        return pararPagamento(DbgBicos, QStringLiteral(", o cupom fiscal não foi fechado, a venda não foi gravada e "
                                                       "continua pendente !!!"));
      }
      CupomEmCurso.clear();
      // The number reported by the printing layer wins over the predicted one when there is one.
      // The mark itself remains keyed by the predicted number, while the stored payment carries
      // the final one.
      pg.Cupom = p.CupomFiscal.Text.trimmed().isEmpty() ? CupomPendente : p.CupomFiscal.Text.trimmed();
      // The mark changes to closed before the network write. If that write fails or the program
      // stops, the coupon on paper has its payment data kept for the recording to be completed
      // later.
      FechamentoPendente::Marcar(p.VarnelLocal, numero, CupomPendente, FechamentoPendente::Fechado, pg.ParaTexto());
    }
    // 23-27. One write.
    if (!fiscal || !GrImpFiscal) dividir();
    const TEstadoPagamentoLume estado = GravarPagamentoLume(pg);
    // Reached only if the write returned without throwing; a database error jumps past it, so the
    // mark survives and the payment can be settled later.
    if (fiscal && GrImpFiscal) FechamentoPendente::Limpar(p.VarnelLocal);
    if (estado != TEstadoPagamentoLume::Gravado) {
      // The split may already have shown the change. It is hidden first, or SaidaFormaClick would
      // put the focus on its button for a payment that was not recorded.
      PnTroco->hide();
      SaidaFormaClick();
      MontaVendaLume(bico);
      return pararPagamento(DbgBicos, QStringLiteral(", esta venda já foi paga em outro terminal !!!"));
    }
  } catch (const ErroBanco& e) {
    // No undoing is attempted here. With a fiscal printer, a mark already written stays in the
    // local database, and AcertarPagamentoPendente picks it up on its next run.
    p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
    PnTroco->hide();
    SaidaFormaClick();
    return pararPagamento(DbgBicos, QStringLiteral(", não foi possível gravar o pagamento, tente de novo !!!"));
  }
  // Only a payment recorded as Gravado gets this far.
  finalizarPagamento(numero, bico);
}

void TLumeCaixa::finalizarPagamento(const QString& numero, const QString& bico) {
  TFormProceda& p = hub();
  // 26. The nozzle's sales as the payment's write left them (it set the
  // nozzle free if none of them waits).
  MontaVendaLume(bico);
  // 28. The vouchers take the paid sale's number; a voucher that fails
  // leaves the screen to be cleared all the same.
  if (!ajusteLume("FormaPagamentoComprovante").trimmed().isEmpty()) {
    // The vouchers read the sale number from LastBuy and the customer from the screen, so this is
    // set first and the screen is cleared only after they are printed.
    p.LastBuy.Text = numero;
    try {
      ComprovanteImpressao();
    } catch (const EAbort&) {
    }
  }
  // 29.
  LimparDados();
  SaidaFormaClick();
  TFormProceda::FocaControle(DbgBicos);
  // When there is change to hand over, the cashier confirms it first; otherwise the focus returns
  // to the nozzle field for the next sale.
  TFormProceda::FocaControle(PnTroco->isVisible() ? static_cast<QWidget*>(TrocoOk) : EdBico);
}

void TLumeCaixa::PagarAVistaClick() {
  // Computes change and instalments from the panel, shows the change and fills `pagartmp`. It is
  // run by the `dividir` step of ExecutarPagamentoClick and returns its results through members
  // and fields: ValorTroco and, sometimes, Valor[2].
  TFormProceda& p = hub();
  // 1, 2. The change.
  TEntradaPlano e;
  e.TotalItens = TotalVenda;
  e.Desconto = RotinasNumero::TextoParaValor(DbDesconto->text());
  e.TotalTroca = TotalDevolucao;
  e.Dinheiro = valorPagamento(1);
  for (int j = 0; j < 3; ++j) {
    e.Linha[j].Forma = Forma[j + 2]->currentText().trimmed();
    e.Linha[j].Valor = valorPagamento(j + 2);
    e.Linha[j].Contagem = dataDoCampoLume(Contagem[j + 2]);
    e.Linha[j].Parcelas = int(RotinasNumero::TextoParaInteiro(Parcelas[j + 2]->text()));
  }
  e.ContaPadrao = VendaContaCliente;
  const QString parcela[6] = {Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6};
  for (int i = 0; i < 6; ++i) e.Parcela[i] = parcela[i].trimmed();
  e.Hoje = hojeLume();
  // The plan receives both the working date and the computer's own date, which can differ when the
  // displayed date is not today's.
  e.HojeComputador = QDate::currentDate();
  // The rule gets the lookup as a function, so the rows of `formapag` are supplied from here.
  const TResultadoPlanoCaixa plano = PlanoPagamentoLume(e, formaDoPlanoLume);
  PnForma->hide();
  ValorTroco = TextoTrocoLume(plano.Troco, decimaisLume());
  // Compared in cents, so a rounding residue below one cent does not open the change panel.
  if (Centavos(plano.Troco) > 0) {
    LbTroco->setText(QStringLiteral("Troco = ") + ValorTroco);
    PnTroco->adjustSize();
    // Centred across, and 100 pixels below the vertical centre: heights 600 and 100 give y = 350
    // instead of 250.
    PnTroco->move(std::max(0, (PnVenda->width() - PnTroco->width()) / 2),
                  std::max(0, (PnVenda->height() + 200 - PnTroco->height()) / 2));
    PnTroco->raise();
    PnTroco->show();
    TFormProceda::FocaControle(TrocoOk);
    // Painted at once because printing and recording follow in the same call, before the event
    // loop could draw the panel.
    PnTroco->repaint();
  }
  if (plano.Pagamento2) {
    // Present only when the plan changes the second form's amount. The field is updated so that
    // `dividir` reads the new figure, and the scratch header is kept in step.
    Valor[2]->setText(dinheiroLume(*plano.Pagamento2));
    ExecutaSqlLocal(QStringLiteral("update cfbalcao set pagamento2=") + RotinasNumero::NumeroSql(*plano.Pagamento2));
  }
  // 3-6.
  try {
    TPagarTmpDados tmp(p.Tmp);
    // The table holds the split of one payment at a time, so rows of the previous one go before
    // the new instalments enter.
    tmp.Esvaziar();
    for (const TParcela& l : plano.Linhas) tmp.Inserir(l);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
  }
}

void TLumeCaixa::TrocoOkClick() {
  TFormProceda& p = hub();
  // The change row went with the payment's write; the receipt.
  if (p.EhConfigLocal(QStringLiteral("caixaimprimetroco")))
    ImprimirReciboTroco(hojeLume(), RotinasNumero::TextoParaValor(ValorTroco));
  PnTroco->hide();
  TFormProceda::FocaControle(EdBico);
}

// Settles what an interrupted payment left and tells whether a new coupon may be opened. Depending
// on what the printing layer finds, the kept payment is recorded, undone or left waiting.
// ExecutarPagamentoClick calls it before numbering a new coupon.
bool TLumeCaixa::AcertarPagamentoPendente() {
  TFormProceda& p = hub();
  bool livre = true;
  QString texto;
  try {
    // A payment recorded first; a coupon still open after it is the next
    // question (at most once more).
    for (int vez = 0; vez < 2; ++vez) {
      const CupomVenda::TAcerto a = CupomVenda::Acertar(p.VarnelLocal, kOrigemLume);
      // Nothing left to settle; on the second pass this is the normal end after a payment was
      // recorded on the first.
      if (a.Resultado == CupomVenda::TResultado::Nada) break;
      texto = CupomVenda::TextoDoAcerto(a);
      // The payment is rebuilt from the text stored in the mark, as the panel may by now be empty
      // or show another sale.
      const TPagamentoLume pg = TPagamentoLume::DeTexto(a.Marca.Guardado);
      if (a.Resultado == CupomVenda::TResultado::Esperar) {
        // The outcome is still unknown, so mark and reservation are kept untouched and the caller
        // is told not to open a coupon.
        livre = false;
        break;
      }
      if (a.Resultado == CupomVenda::TResultado::Desfazer) {
        // There can be a coupon to discard without any mark; then no reservation is known and
        // there is nothing to release.
        if (!a.Marca.Vazia()) {
          DesfazerReservaLume(pg.Empresa, pg.Numero, QString::number(a.Coo));
          // The mark last, once the sale is free to be paid again.
          FechamentoPendente::Limpar(p.VarnelLocal);
        }
        // A discarded coupon can no longer be paid on, so the reference to it is dropped if it was
        // the one in progress.
        if (CupomEmCurso == pg.Numero) CupomEmCurso.clear();
        p.RegistraLog(QStringLiteral("Venda Pendente"), QStringLiteral("cupom não fechado, pagamento descartado ") +
                                                            pg.Numero);
        break;
      }
      // The remaining outcome: the coupon closed and the payment is recorded now. The mark is
      // cleared only after the write returns, so an exception leaves it for another try.
      GravarPagamentoLume(pg);
      FechamentoPendente::Limpar(p.VarnelLocal);
      p.RegistraLog(QStringLiteral("Venda Pendente"), QStringLiteral("pagamento concluído ") + pg.Numero);
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
    // A database failure counts as not free, which keeps a new coupon from opening over an
    // unsettled payment.
    return false;
  }
  // What was done, in one message.
  if (!texto.isEmpty()) MostrarMensagem(texto, kAtencao, livre ? QStringLiteral("OK") : QStringLiteral("ERRO"));
  return livre;
}

// ---------------------------------------------------------------------------
// Vouchers

void TLumeCaixa::ComprovanteImpressao() {
  TFormProceda& p = hub();
  const QString listadas = ajusteLume("FormaPagamentoComprovante");
  const QString modelo = Configuracao().Terminal.ImpressoraFiscal;
  // The fiscal printer's model decides the route; a terminal without one uses the `caixapapel`
  // setting in its place.
  const QString identificacao = modelo.isEmpty() ? ajusteLume("caixapapel") : modelo;
  const std::vector<TParcela> plano = ParcelasDaVenda();
  const double disponivel = RotinasNumero::TextoParaValor(p.LimiteDisponivel.Text);
  for (const TParcela& l : plano) {
    // One voucher per instalment whose form is listed in the setting, so a form split into three
    // can print three, each with its own due date.
    if (!ParcelaComComprovante(listadas, l.Forma, l.ValorReal)) continue;
    // The amount travels as plain text with two decimals and is parsed and grouped again by
    // PagamentoComprovante, so both ends must keep the same decimal format.
    PagamentoComprovante(p.LastBuy.Text, RotinasTexto::TiraEspacos(NomeCliente->text()), l.Forma, identificacao,
                         CreditoRestanteLume(disponivel, l.ValorOriginal, decimaisLume()),
                         RotinasNumero::TextoSimples(l.ValorPrevisto, 2), l.Vencimento.toString(QStringLiteral("dd/MM/yyyy")));
  }
}

void TLumeCaixa::PagamentoComprovante(const QString& numero, const QString& cliente, const QString& forma,
                                      const QString& identificacao, const QString& credito, const QString& valor,
                                      const QString& vencimento) {
  TFormProceda& p = hub();
  const TReciboDebito r{numero,
                        cliente,
                        vencimento,
                        dinheiroLume(RotinasNumero::TextoParaValor(valor)),
                        credito,
                        p.ClienteCodigo.Text,
                        p.AtividadeCliente.Text};
  switch (RotaComprovanteLume(identificacao)) {
    case TRotaComprovanteLume::Nenhuma:
      return;
    case TRotaComprovanteLume::Raw: {
      TRAWPrinter& impressora = p.PrintDos;
      impressora.SetDefaultPrinter();
      // If the printer does not open a document, the voucher is dropped without a message; the
      // payment is already recorded by this time.
      if (!impressora.BeginDoc()) return;
      for (const QString& linha : LinhasComprovanteRaw(r, 3, 11)) impressora.WriteLn(linha);
      impressora.EndDoc();
      return;
    }
    case TRotaComprovanteLume::Vinculado:
      // The linked voucher needs the printer object and its consent to open one for this form.
      // Without either, nothing is printed and there is nothing to close.
      if (!GrImpFiscal || !GrImpFiscal->AbreComprovanteNaoFiscalVinculado(forma, QString(), QString(), 0))
        return;
      for (const QString& linha : LinhasComprovanteGerencial(r)) GrImpFiscal->UsaComprovanteNaoFiscalVinculado(linha);
      GrImpFiscal->FechaComprovanteNaoFiscalVinculado();
      return;
  }
}

// ---------------------------------------------------------------------------
// Customer, seller, fiscal menu

void TLumeCaixa::VerClienteClick() {
  TFormProceda& p = hub();
  // The name is stored on the sale's own row, so a sale must exist before a customer can be set.
  if (NumeroVenda().isEmpty()) {
    pararPagamento(EdBico, QStringLiteral(", defina o nome do cliente depois de lançar a venda !!!"));
    return;
  }
  const QString numero = NumeroVenda();
  const TClienteEscolhido c = EscolherClienteDaVenda(NomeCliente->text().trimmed(), ClientePadrao);
  if (!c.Nome.isEmpty()) {
    // The name is shown with a leading space, which is why readers of this field trim it before
    // comparing or storing.
    NomeCliente->setText(QLatin1Char(' ') + c.Nome);
    ExecutaSqlValores(QStringLiteral("update venda set cliente=:c where numero=:n and empresa=:e"),
                      {{QStringLiteral("c"), c.Nome},
                       {QStringLiteral("n"), numero},
                       {QStringLiteral("e"), p.EmpresaPadrao.Text}});
    // Reloads the nozzle's sales so that the list shows the customer just written.
    MontaVendaLume(EdBico->text());
  }
  // Reset before looking at the result, so a customer who was not found does not inherit the rate
  // of the previous one.
  IcmsEstadoCliente = 0;
  if (c.Achado) {
    // Only matters where the setting lists forms. A new customer drops any earlier authorisation,
    // and the flag records whether a document is missing; step 10 of the payment reads both.
    if (!ajusteLume("FormaPagamentoPessoaFisica").trimmed().isEmpty()) {
      AutorizaPessoaFisica = false;
      ClientePessoaFisica = c.SemDocumento;
    }
    IcmsEstadoCliente = c.Icms;
  }
  TFormProceda::FocaControle(EdBico);
}

void TLumeCaixa::VendedorClick() {
  TFormProceda& p = hub();
  // A fixed seller cannot be replaced, but an empty field can still be filled, so a sale without a
  // seller is not left stuck.
  if (p.OpcaoAtiva(QStringLiteral("caixabalcaovendedorclientefixo")) && !NomeVendedor->text().trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", não é possível alterar o vendedor, definido em configuração !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DbgBicos);
    return;
  }
  const QString numero = NumeroVenda();
  const QString v = EscolherVendedorDaVenda(this);
  if (!v.isEmpty()) {
    NomeVendedor->setText(QLatin1Char(' ') + v);
    // With a sale, the seller goes to the network rows; without one, the choice waits in the
    // scratch header. The left join in the update keeps the sale's row included even when it has
    // no matching fuelling.
    if (!numero.isEmpty()) {
      // The fuelling of the sale is the chosen attendant's too (the closings
      // look fuellings up by attendant): one statement for both.
      ExecutaSqlValores(QStringLiteral("update venda v left join moviment m on m.numero=v.numero and "
                                       "m.empresa=v.empresa and m.tipo='1' set v.vendedor=:v,m.funcionario=:v where "
                                       "v.numero=:n and v.empresa=:e"),
                        {{QStringLiteral("v"), v}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), p.EmpresaPadrao.Text}});
      MontaVendaLume(EdBico->text());
    } else {
      ExecutaSqlLocalValores(QStringLiteral("update cfbalcao set vendedor=:v"), {{QStringLiteral("v"), v}});
      lerCabecalho();
    }
  }
  TFormProceda::FocaControle(EdBico);
}

void TLumeCaixa::BtPafClick() {
  // The hook is tested first because calling an empty std::function-style member would fail; when
  // no module is attached the button does nothing.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("z")});
}

// ---------------------------------------------------------------------------
// Totals and stock

void TLumeCaixa::SomaTotalLume() {
  // Sets the two figures the payment works from, TotalVenda and TotalDevolucao, and displays their
  // difference. With a sale selected the total comes from its record and returns are zero;
  // otherwise both are summed from the items being entered.
  double total = 0, devolucao = 0;
  if (!NumeroVenda().isEmpty() && Db().VendaX.Ativo() && !Db().VendaX.Vazio()) {
    total = Db().VendaX.Numero(QStringLiteral("total"));
  } else {
    try {
      TConsulta q(&hub().VarnelLocal);
      // `coalesce` is needed because in SQL a NULL compared with `<>` is not true, and rows with
      // an empty type or print flag would drop out of the sum. Returned items ('D') are summed
      // apart below.
      q.SetSQL(QStringLiteral("select sum(qtde) as qtde ,sum(total) as total, sum(vldesconto*qtde) as vldesconto from "
                              "itbalcao where coalesce(tipo,'')<>'D' and coalesce(imprimiu,'')<>'E'"));
      q.Open();
      if (!q.Eof()) {
        QtTotalItens->setText(RotinasNumero::TextoGeral(q.Fields(0).AsFloat()));
        total = q.Fields(1).AsFloat();
      }
      TConsulta d(&hub().VarnelLocal);
      d.SetSQL(QStringLiteral("select sum(total) as total from itbalcao where tipo='D'"));
      d.Open();
      if (!d.Eof()) devolucao = d.Fields(0).AsFloat();
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  // Assigned outside the try, so after a failed query the members hold whatever was read up to
  // that point, zero at worst, rather than the previous sale's figures. Items of 80,00 and returns
  // of 30,00 display 50,00.
  TotalVenda = total;
  TotalDevolucao = devolucao;
  MostrarTotal(TotalVenda - TotalDevolucao);
}

// Answers whether `quantidade` of a product can be entered. `recnoExcluido` is the item row being
// edited, left out so that its old quantity is not counted together with the new one.
bool TLumeCaixa::SaldoDisponivelLume(const QString& codigo, qint64 recnoExcluido, double quantidade) {
  TFormProceda& p = hub();
  try {
    QString tipo;
    double saldo = 0;
    // A balance already read for this same code is reused, which saves a network query; another
    // code goes to `estoque`.
    if (m_saldoLido && m_saldoLido->Codigo == codigo) {
      tipo = m_saldoLido->TipoProduto.trimmed();
      saldo = m_saldoLido->Saldo;
    } else {
      TConsulta e(&p.VarnelRede);
      e.SetSQL(QStringLiteral("select tipoproduto,saldo from estoque where codigo=:c and empresa=:e limit 0,1"));
      e.ParamByName(QStringLiteral("c")) = codigo;
      e.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
      e.Open();
      // A code with no stock row in this company has no balance to compare, so the entry is
      // allowed.
      if (e.Eof()) return true;
      tipo = e.Fields(0).AsString().trimmed();
      saldo = e.Fields(1).AsFloat();
    }
    // When the current row is a return, the goods come back, so no stock is needed.
    if (Db().ItBalcao.Ativo() && !Db().ItBalcao.Vazio() && Db().ItBalcao.Texto(QStringLiteral("tipo")) == QLatin1String("D"))
      return true;
    // Stock is enforced only for these two product types; others, and terminals set to allow
    // negative stock, pass.
    if (tipo != QLatin1String("Produto") && tipo != QStringLiteral("Matéria Prima")) return true;
    if (p.OpcaoAtiva(QStringLiteral("EstoqueNegativo"))) return true;
    TConsulta q(&p.VarnelLocal);
    // Net quantity of the code already in the items on screen: sold minus returned. The stock
    // balance does not reflect these rows yet, so they are taken off by hand.
    q.SetSQL(QStringLiteral("select coalesce(sum(case when tipo<>'D' and imprimiu<>'E' then qtde else 0 end),0)-"
                            "coalesce(sum(case when tipo='D' then qtde else 0 end),0) from itbalcao where codigo=:c "
                            "and recno<>:r"));
    q.ParamByName(QStringLiteral("c")) = codigo;
    q.ParamByName(QStringLiteral("r")) = recnoExcluido;
    q.Open();
    const double lancado = q.Eof() ? 0 : q.Fields(0).AsFloat();
    // With balance 10 and 7 already entered, asking for 3 passes (10 is not below 10), while 4 is
    // stopped and the message offers 3 as available.
    if (!(saldo < quantidade + lancado)) return true;
    MostrarMensagem(apelido() + QStringLiteral(", Solicitado [ ") + RotinasNumero::TextoGeral(quantidade) +
                        QStringLiteral(" ] Disponível [ ") + RotinasNumero::TextoGeral(saldo - lancado) +
                        QStringLiteral(" ] !!!"),
                    QStringLiteral("Alerta Saldo"), QStringLiteral("OK"));
    if (MostrarMensagem(apelido() + QStringLiteral(", Deseja que reconte o código [") + codigo + QStringLiteral("] ?"),
                        kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
      return false;
    if (GenericoDb) GenericoDb->ContagemCodigo(codigo, p.EmpresaPadrao.Text, false, false);
    TConsulta de(&p.VarnelRede);
    de.SetSQL(QStringLiteral("select 1 from estoque where codigo=:c and empresa=:e limit 0,1"));
    de.ParamByName(QStringLiteral("c")) = codigo;
    de.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
    de.Open();
    return !de.Eof();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    // A failed query is logged and lets the item in, so a database problem does not stop the
    // cashier from selling.
    return true;
  }
}
