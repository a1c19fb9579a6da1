// The closing of a confirmed sale at the register: its number, the fiscal
// coupon closed (through the card transactions and their linked receipts on
// a terminal with TEF), the loyalty bonus, the recording of the sale with
// its receivables, cash rows, documents and exchange return as one unit,
// the prints and the reset for the next sale; the change panel's OK and its
// receipt; the recovery, at the opening, of a sale whose coupon closed but
// whose recording did not finish; and the non-fiscal prints of the sale.
#include <QApplication>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "payment/dados/caixa_dados.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "payment/telas/gr_tef.h"
#include "payment/telas/pagamento_venda.h"
#include "platform/aplicacao.h"
#include "platform/impressora_raw.h"
#include "pos/caixa_configuracao.h"
#include "pos/caixa_db.h"
#include "pos/cupom_pendente.h"
#include "fiscal_printer/cupom_venda.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "pos/dados/consultas_venda.h"
#include "pos/fechamento_venda.h"
#include "pos/gravacao_venda.h"
#include "pos/ganchos_pagamento.h"
#include "pos/regras/caixa_regras.h"
#include "pos/regras/itens_caixa.h"
#include "pos/regras/plano_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/passos_venda.h"
#include "pos/telas/caixa_capturar.h"
#include "schema/carga_configuracao.h"
#include "shared/dinheiro_venda.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"
#include "stock/dados/rotinas_movimento.h"

QString NumeroPreVendaCupom, MaquinaCapturado;

using ConsultaVenda::Texto;

namespace {

using AtalhosHub::hub;
using AtalhosHub::apelido;
const QString kCapturandoOs = QStringLiteral("Capturando OS");

// A payment form's row: fiscal code and card network.
struct TFormaLocal {
  QString Codigo, Rede;
};
TFormaLocal formaLocal(const QString& descricao) {
  try {
    TConsulta q =
        ConsultaVenda::Abrir(hub().ConexaoFormas(), QStringLiteral("select * from formapag where descricao=:d limit 0,1"),
                             {{QStringLiteral("d"), descricao}});
    if (!q.IsEmpty()) return {Texto(q, "codigoformapagamento").trimmed(), Texto(q, "tefredecartao").trimmed()};
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  return {};
}

// The closing's values kept in the sale header until the sale is recorded,
// so that an opening after a crash records it once under the same number.
QString guardar(const TFechamentoVenda& f, const TVendaGravar& v, double totalTroca) {
  QJsonObject o;
  o[QStringLiteral("Numero")] = f.Numero;
  o[QStringLiteral("Cliente")] = v.Cliente;
  o[QStringLiteral("Vendedor")] = v.Vendedor;
  o[QStringLiteral("Envelope")] = v.Envelope;
  o[QStringLiteral("ObservacaoCupom")] = v.ObservacaoCupom;
  o[QStringLiteral("DescontoVenda")] = v.DescontoVenda;
  o[QStringLiteral("CupomFiscal")] = v.CupomFiscal;
  o[QStringLiteral("Ccf")] = v.Ecf.Ccf;
  o[QStringLiteral("Coo")] = v.Ecf.Coo;
  o[QStringLiteral("SemDocumento")] = v.SemDocumento;
  o[QStringLiteral("LancarRecPag")] = f.LancarRecPag;
  o[QStringLiteral("LancarCaixa")] = f.LancarCaixa;
  o[QStringLiteral("Valor")] = f.Caixa.Valor;
  o[QStringLiteral("Desconto")] = f.Caixa.Desconto;
  for (int i = 0; i < 4; ++i) o[QStringLiteral("P%1").arg(i + 1)] = f.Caixa.Pagamento[i];
  for (int i = 0; i < 3; ++i) o[QStringLiteral("F%1").arg(i + 2)] = f.Caixa.Forma[i];
  o[QStringLiteral("ValorValeTroca")] = f.Caixa.ValorValeTroca;
  o[QStringLiteral("TotalTroca")] = f.Caixa.TotalTroca;
  o[QStringLiteral("TotalTrocaVenda")] = totalTroca;
  o[QStringLiteral("Troco")] = f.Caixa.Troco;
  o[QStringLiteral("PreVenda")] = f.PreVenda;
  o[QStringLiteral("CarimbarCupom")] = f.CarimbarCupom;
  o[QStringLiteral("Cupom")] = f.Cupom;
  o[QStringLiteral("NumeroDavCupom")] = f.NumeroDavCupom;
  o[QStringLiteral("MaquinaCapturado")] = f.MaquinaCapturado;
  o[QStringLiteral("OrdemServico")] = f.OrdemServico;
  o[QStringLiteral("Capturas")] = f.Capturas.ParaTexto();
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void lerGuardado(const QString& texto, TFechamentoVenda& f, TVendaGravar& v) {
  const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8()).object();
  const auto t = [&](const char* n) { return o.value(QString::fromLatin1(n)).toString(); };
  const auto d = [&](const char* n) { return o.value(QString::fromLatin1(n)).toDouble(); };
  const auto b = [&](const char* n) { return o.value(QString::fromLatin1(n)).toBool(); };
  f.Numero = v.Numero = t("Numero");
  v.Cliente = t("Cliente");
  v.Vendedor = t("Vendedor");
  v.Envelope = t("Envelope");
  v.ObservacaoCupom = t("ObservacaoCupom");
  v.DescontoVenda = d("DescontoVenda");
  v.CupomFiscal = t("CupomFiscal");
  v.Ecf.Ccf = t("Ccf");
  v.Ecf.Coo = t("Coo");
  v.SemDocumento = b("SemDocumento");
  f.Cliente = v.Cliente.trimmed();
  f.Vendedor = v.Vendedor.trimmed();
  f.LancarRecPag = b("LancarRecPag");
  f.LancarCaixa = b("LancarCaixa");
  f.Caixa.Valor = d("Valor");
  f.Caixa.Desconto = d("Desconto");
  for (int i = 0; i < 4; ++i) f.Caixa.Pagamento[i] = d(QStringLiteral("P%1").arg(i + 1).toLatin1().constData());
  for (int i = 0; i < 3; ++i) f.Caixa.Forma[i] = t(QStringLiteral("F%1").arg(i + 2).toLatin1().constData());
  f.Caixa.ValorValeTroca = d("ValorValeTroca");
  f.Caixa.TotalTroca = d("TotalTroca");
  f.Caixa.Troco = d("Troco");
  f.PreVenda = t("PreVenda");
  f.CarimbarCupom = b("CarimbarCupom");
  f.Cupom = t("Cupom");
  f.NumeroDavCupom = t("NumeroDavCupom");
  f.MaquinaCapturado = t("MaquinaCapturado");
  f.OrdemServico = b("OrdemServico");
  f.Capturas = TCapturasDaVenda::DeTexto(t("Capturas"));
}

// The pending closing in `cfbalcao.cupomfechado` (fiscal_printer/dados/fechamento_pendente.h).
const QString& kCupomPendente = FechamentoPendente::Pendente;
const QString& kCupomFechado = FechamentoPendente::Fechado;
using TCupomPendente = FechamentoPendente::TCupom;

void avisarCupomNaoFechado() {
  MostrarMensagem(apelido() + QStringLiteral(", o cupom fiscal não foi fechado, a venda não foi gravada e continua na "
                                             "tela !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("ERRO"));
}

// The customer's loyalty bonus spent on the sale (form 2 the loyalty form),
// checked before the coupon closed; run after the recording, and again after
// a recovery: a sale that already spent its bonus spends nothing more.
void usarFidelidadeFechamento(const TFechamentoVenda& f, const QString& numero) {
  const QString formaFidelidade = ConfigDinheiro().FormaPagamentoFidelidade.trimmed();
  if (formaFidelidade.isEmpty() ||
      RotinasTexto::TextoMaiusculo(f.Caixa.Forma[0].trimmed()) != RotinasTexto::TextoMaiusculo(formaFidelidade))
    return;
  try {
    TConsulta q = ConsultaVenda::Abrir(
        hub().VarnelRede, QStringLiteral("select valorfidelidade from venda where empresa=:e and numero=:n limit 0,1"),
        {{QStringLiteral("e"), hub().EmpresaPadrao.Text}, {QStringLiteral("n"), numero}});
    if (!q.IsEmpty() && q.Fields(0).AsFloat() > 0) return;
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (!UtilizarFidelidade(f.Caixa.Forma[0], f.Cliente, numero, hub().EmpresaPadrao.Text, QStringLiteral("venda"),
                          f.Caixa.Pagamento[1]))
    hub().RegistraLog(QStringLiteral("Utilizar Fidelidade"), QStringLiteral("bônus não utilizado na venda ") + numero);
}

void marcar(const QString& numero, const QString& coo, const QString& fechado, const QString& guardado) {
  FechamentoPendente::Marcar(hub().VarnelLocal, numero, coo, fechado, guardado);
}

}  // namespace

// ---------------------------------------------------------------------------
// The session's and terminal's part of what the closing writes.

TFechamentoVenda TBalcao::fechamentoDaSessao() const {
  TFormProceda& p = hub();
  TFechamentoVenda f;
  f.Numero = p.LastBuy.Text;
  f.Empresa = p.EmpresaPadrao.Text;
  f.NumeroCaixa = p.NumeroCaixa.Text;
  f.Operador = p.ApelidoUsuario.Text;
  f.Data = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  f.Emissao = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  f.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  f.EnviarPagamentosAvista = m_config.Terminal.EnviarPagamentosAvista;
  f.CustoPrincipal = VendaCustoPrincipal;
  f.CustoSecundario = VendaCustoSecundario;
  f.CentroCartao = !CartaoPrincipal.trimmed().isEmpty();
  f.OrdemItens = m_ordemItens;
  f.ExisteSerie = ExisteSerie;
  f.UsuarioEcf = NumeroUsuarioEcf.trimmed();
  f.Relogio = RelogioFechamento;
  return f;
}

bool TBalcao::gravarFechamento(TVendaGravar& venda, const TFechamentoVenda& f) {
  double troca = -1;
  const bool gravou = GravarVenda(venda, [&](TGravacaoVenda& u) { troca = CompletarFechamento(u.Rotinas(), f); });
  if (gravou && troca >= 0) TotalTroca = troca;
  return gravou;
}

// ---------------------------------------------------------------------------
// The closing

void TBalcao::RecuperarCupomRecusado() {
  const TFechamentoEmCurso emCurso = GrImpFiscal ? GrImpFiscal->FechamentoEmCurso() : TFechamentoEmCurso{};
  ExecutarPagamentoNormal->setEnabled(true);
  if (!emCurso.EmCurso()) {
    avisarCupomNaoFechado();
    return;
  }
  const QString resposta = MostrarMensagem(CupomVenda::PerguntaDoCupomEmCurso(emCurso.Texto()),
                                           QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo);
  if (resposta == QLatin1String("SIM")) {
    try {
      GrImpFiscal->CancelaCupomAbertoClick(nullptr);
    } catch (const EAbort&) {
    }
    if (!GrImpFiscal->FechamentoEmCurso().EmCurso() && hub().TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"))) {
      // The coupon is gone from the printer and its items from the
      // terminal: the register is free for the next sale.
      LimparDados();
      SaidaFormaClick();
      return;
    }
    MostrarMensagem(apelido() + QStringLiteral(", o cupom fiscal não foi cancelado e continua na tela !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  }
  // The rest in another form: the first line after the cash that has an
  // amount (the cash itself when it is the only one).
  QWidget* foco = Valor[1];
  for (int n = 2; n <= 4 && foco == Valor[1]; ++n)
    if (valorPagamento(n) > 0) foco = Forma[n];
  if (!PnForma->isVisible()) PnForma->show();
  TFormProceda::FocaControle(foco);
}

void TBalcao::FecharVenda() {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  TRegistroEditavel& cf = db.CfBalcao;
  const TOpcoesTerminalCaixa& t = m_config.Terminal;
  const TAjustesTerminalCaixa& a = m_config.Ajustes;
  const bool fiscal = !ImpressoraFiscal.isEmpty();
  const bool capturandoOs = BtCapturarOrdemServico->toolTip() == kCapturandoOs;
  const QString cliente = NomeCliente->text().trimmed(), vendedor = NomeVendedor->text().trimmed();
  // 1.
  ExecutarPagamentoNormal->setEnabled(false);
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  cf.Atualizar();
  // A closing cut off earlier is settled first: a sale whose coupon closed
  // is recorded as it was closed (no second number, coupon or card
  // transaction); one whose coupon did not close goes on here.
  switch (AcertarFechamentoPendente()) {
    case TAcertoPendente::Gravada:
      LimparDados();
      SaidaFormaClick();
      LimparFechamentoPendente();
      TFormProceda::FocaControle(DEntrada);
      return;
    case TAcertoPendente::Pendente:
      MostrarMensagem(apelido() + QStringLiteral(", a venda anterior ainda não foi concluída: verifique a impressora "
                                                 "fiscal e confirme de novo !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      return;
    case TAcertoPendente::Nenhum:
    case TAcertoPendente::Descartada:
      break;
  }
  cf.Atualizar();
  // 6. Loyalty, asked before anything is printed or recorded: a bonus that
  // does not cover form 2's amount leaves the sale on the screen, on form 2.
  if (!FidelidadeCobre(Forma[2]->currentText(), cliente, cf.Numero(QStringLiteral("pagamento2")))) {
    ExecutarPagamentoNormal->setEnabled(true);
    if (!PnForma->isVisible()) PnForma->show();
    TFormProceda::FocaControle(Forma[2]);
    return;
  }
  // 3. The sale number.
  const QString painel = PnNumeroVenda->text();
  const bool painelVisivel = !PnNumeroVenda->isHidden();
  const bool preVenda = painel.startsWith(QLatin1String("PV")) || painel.startsWith(QLatin1String("OR"));
  QString numero;
  if (painelVisivel && !preVenda)
    numero = painel;
  else if (!painelVisivel && (painel.startsWith(QLatin1String("OS")) || painel.startsWith(QLatin1String("VN"))))
    numero = painel;
  else
    numero = p.ProximoNumero(p.EmpresaPadrao.Text, QStringLiteral("VN"), QStringLiteral("Venda"));
  p.LastBuy.Text = numero;
  QApplication::processEvents();
  marcar(numero, QString(), QString(), QString());

  // What the recording needs, fixed before the printer is told to close the
  // coupon (the coupon's number is the open coupon's): a coupon that cannot
  // be named is not closed.
  if (fiscal && GrImpFiscal) {
    // Every item of the sale on its coupon: a coupon gone since the items
    // went on it (cancelled, or settled at the opening) is opened again.
    if (!db.GarantirCupomDaVenda()) {
      ExecutarPagamentoNormal->setEnabled(true);
      avisarCupomNaoFechado();
      return;
    }
    // A coupon opened again forgets the last sale: this sale is the one its
    // footer names.
    p.LastBuy.Text = numero;
    p.CupomFiscal.Text = CooDoCupomAberto(p.CupomFiscal.Text);
    if (p.CupomFiscal.Text.trimmed().isEmpty()) {
      ExecutarPagamentoNormal->setEnabled(true);
      avisarCupomNaoFechado();
      return;
    }
  }
  const bool detalhado = CkPagamentoDetalhado->isChecked();
  const double aPagar = TotalItensVenda - TotalTroca;
  TVendaGravar venda = VendaDaSessao();
  venda.Numero = numero;
  venda.Cliente = NomeCliente->text();
  venda.Vendedor = NomeVendedor->text();
  venda.Envelope = ObservaBalcao->text();
  venda.ObservacaoCupom = ObservacaoCupom->text();
  venda.ObservacaoCupomVenda = ObservacaoCupomVenda;
  ObservacaoCupomVenda.clear();
  venda.DescontoVenda = cf.Numero(QStringLiteral("desconto"));
  venda.NumeroCapturado = NumeroCapturado;
  // The pharmacy programme's authorisation moves from the captured number
  // to the sale's.
  venda.FarmaciaPopular = !btFarmaConsulta->isHidden();
  venda.SemDocumento = capturandoOs;
  TFechamentoVenda f = fechamentoDaSessao();
  f.Numero = capturandoOs ? NumeroCapturado : numero;
  f.Cliente = cliente;
  f.Vendedor = vendedor;
  bool excecao = false;
  for (int n = 2; n <= 4; ++n)
    excecao = excecao || (Forma[n]->currentText() == a.PagamentoExcessao && valorPagamento(n) > 0.001);
  f.LancarRecPag = !detalhado && Centavos(aPagar) > 0 && (t.LancarAutomatico || excecao);
  f.LancarCaixa = !detalhado;
  f.Caixa.Tipo = PassoCaixa::Produto;
  f.Caixa.Valor = aPagar;
  f.Caixa.Desconto = cf.Numero(QStringLiteral("desconto"));
  for (int n = 1; n <= 4; ++n) f.Caixa.Pagamento[n - 1] = cf.Numero(QStringLiteral("pagamento%1").arg(n));
  for (int n = 2; n <= 4; ++n) f.Caixa.Forma[n - 2] = Forma[n]->currentText();
  f.Caixa.ValorValeTroca = ValorValeTroca;
  f.Caixa.TotalTroca = TotalTroca;
  f.Caixa.Troco = RotinasNumero::TextoParaValor(TextoTroco);
  if (painelVisivel && preVenda) f.PreVenda = painel;
  const QString coupon = p.CupomFiscal.Text.trimmed();
  f.CarimbarCupom = !coupon.isEmpty() || !fiscal || capturandoOs;
  f.Cupom = !coupon.isEmpty() || !fiscal ? p.CupomFiscal.Text : QStringLiteral("OK");
  f.NumeroDavCupom = NumeroDavCupom;
  f.MaquinaCapturado = MaquinaCapturado;
  f.OrdemServico = capturandoOs;
  f.Capturas = CapturasVenda;
  if (t.caixanumeroenvelopeobriga && RotinasNumero::TextoParaInteiro(ObservaBalcao->text()) > 0)
    f.Envelope = ObservaBalcao->text().trimmed();
  const QString guardado = guardar(f, venda, TotalTroca);

  // The captured pre-sale or DAV the coupon names in its footer.
  NumeroPreVendaCapturada = NumeroPreVendaCupom;
  NumeroDavCapturado = NumeroDavCupom;
  // 4. The fiscal coupon. Its closing is the one write the database cannot
  // undo: the sale is kept as pending first, and marked closed once the
  // printer closed it.
  // The card whose linked receipt is printed once the sale is recorded.
  std::unique_ptr<TGrTef> ultimoCartao;
  QString ultimoCodigo;
  double ultimoValor = 0;
  bool ultimoPrimeiro = false;
  if (fiscal && GrImpFiscal) {
    // The goods taken back pay their part of the coupon in the exchange's
    // printer form, so that the change the printer prints is the one given;
    // the coupon's total is what was sold less the discount. Left for no
    // later coupon.
    struct TTrocaNoCupom {
      TTrocaNoCupom(double troca, double total) {
        ValorTroca = troca;
        TotalVenda = total;
      }
      ~TTrocaNoCupom() { ValorTroca = 0; }
    } trocaNoCupom(Centavos(TotalTroca) > 0 ? TotalTroca : 0, TotalItensVenda - cf.Numero(QStringLiteral("desconto")));
    QString codigoTroco;
    if ((CodigoFormaCupom1 + CodigoFormaCupom2 + CodigoFormaCupom3 + CodigoFormaCupom4).isEmpty())
      codigoTroco = formaLocal(FormaPagamentoTroca.isEmpty() ? QStringLiteral("DINHEIRO") : FormaPagamentoTroca).Codigo;
    const QString troco = codigoTroco.isEmpty() ? FormaPagamentoTroca : codigoTroco;
    const QString codigos[4] = {CodigoFormaCupom1, CodigoFormaCupom2, CodigoFormaCupom3, CodigoFormaCupom4};
    bool cartao[5] = {false, false, false, false, false};
    QString rede[5];
    bool algumCartao = false;
    if (!TipoTef.trimmed().isEmpty()) {
      for (int n = 2; n <= 4; ++n) {
        const QString forma = Forma[n]->currentText();
        if (forma.trimmed().isEmpty() || valorPagamento(n) <= 0) continue;
        rede[n] = formaLocal(forma).Rede;
        cartao[n] = !rede[n].isEmpty();
        algumCartao = algumCartao || cartao[n];
      }
    }
    // Pending, closed by the printer, marked closed; false (the record
    // dropped) when the printer did not close it.
    const auto fechar = [&](bool comCartao) {
      marcar(numero, p.CupomFiscal.Text, kCupomPendente, guardado);
      QStringList formas;
      for (int i = 0; i < 4; ++i)
        formas << (comCartao && i > 0 && codigos[i].isEmpty() ? Forma[i + 1]->currentText() : codigos[i]);
      if (!GrImpFiscal->FecharCupom(QString(), ClienteDoCupom(), vendedor, formas, QStringLiteral("venda"), DEntrada, QString(),
                                    troco, comCartao ? QString() : cf.Texto(QStringLiteral("desconto")))) {
        // The printer may have closed it without saying so: its counters tell.
        if (CupomPendenteFechou(p.CupomFiscal.Text) != TCupomPendente::Fechou) {
          marcar(numero, QString(), QString(), QString());
          return false;
        }
      }
      marcar(numero, p.CupomFiscal.Text, kCupomFechado, guardado);
      return true;
    };
    if (!algumCartao) {
      // A coupon the printer did not close is no sale: nothing is recorded.
      if (!fechar(false)) {
        RecuperarCupomRecusado();
        return;
      }
    } else {
      bool fechado = false, impresso = false;
      int ultimo = 0;
      for (int n = 2; n <= 4; ++n)
        if (cartao[n]) ultimo = n;
      for (int n = 2; n <= 4; ++n) {
        if (!cartao[n]) continue;
        if (CooVenda.isEmpty()) CooVenda = GrImpFiscal->RetornaInformacao(QStringLiteral("coofinal")).trimmed();
        auto tef = std::make_unique<TGrTef>();
        tef->EdNomeRede->setText(rede[n]);
        const double valor = RotinasNumero::Arredonda2(valorPagamento(n));
        const QString documento = NumeroCupomFiscal.isEmpty() ? CooVenda : NumeroCupomFiscal;
        // A manager that does not answer is a refusal too.
        if (!tef->Transacao(documento, Forma[n], valor, Forma[n]->currentText(), rede[n], QStringLiteral("Pagamento"))) {
          tef.reset();
          MostrarMensagem(apelido() + QStringLiteral(", a transação do cartão não foi aprovada, a venda continua na "
                                                     "tela !!!"),
                          QStringLiteral("Atenção"), QStringLiteral("ERRO"));
          return;
        }
        if (!fechado) {
          if (!fechar(true)) {
            tef.reset();
            TGrTef recuperacao;
            recuperacao.verificarcancelamentoTEF(false);
            RecuperarCupomRecusado();
            return;
          }
          fechado = true;
        }
        const QString codigo = codigos[n - 1].isEmpty() ? Forma[n]->currentText() : codigos[n - 1];
        if (n == ultimo) {
          // The last card's receipt (and its confirmation) once the sale is recorded.
          ultimoCartao = std::move(tef);
          ultimoCodigo = codigo;
          ultimoValor = valor;
          ultimoPrimeiro = !impresso;
          break;
        }
        tef->ImprimeImagemTEF(codigo, QString(), CooVenda, valor, false, true, !impresso,
                              QStringLiteral("vinculado"));
        impresso = true;
      }
    }
  } else {
    // No device to close: from here on the sale is recorded, at the latest
    // by the next opening.
    marcar(numero, p.CupomFiscal.Text, kCupomFechado, guardado);
  }
  // 5.
  DbgVenda->setEnabled(false);
  // The last card's receipt and confirmation, once the sale is recorded; a
  // recording that failed leaves the card to the settling of the pending
  // closing and frees the input held since the card's approval.
  const auto imprimirUltimoCartao = [&] {
    if (!ultimoCartao) return;
    ultimoCartao->ImprimeImagemTEF(ultimoCodigo, QString(), CooVenda, ultimoValor, false, false, ultimoPrimeiro,
                                   QStringLiteral("vinculado"));
    ultimoCartao.reset();
  };
  const auto falhou = [&] {
    if (ultimoCartao) ultimoCartao->BloqueiaEntrada(false);
  };

  // 7. to 15. The sale recorded as one unit.
  if (!capturandoOs) {
    PnProduto->setText(QStringLiteral("Efetivando venda..."));
    if (!btFarmaConsulta->isHidden() && GanchosDoPagamento().FarmaciaExecutarAcao)
      GanchosDoPagamento().FarmaciaExecutarAcao(QStringLiteral("VINCULADO"), NumeroCapturado);
  } else {
    p.LastBuy.Text = NumeroCapturado;
  }
  QApplication::processEvents();
  if (detalhado) {
    // The payment distribution writes its own titles and cash rows: the sale
    // is recorded first, then completed once the distribution was posted.
    TFechamentoVenda soDocumento = f;
    soDocumento.LancarRecPag = soDocumento.LancarCaixa = soDocumento.CarimbarCupom = false;
    soDocumento.PreVenda.clear();
    soDocumento.Envelope.clear();
    TVendaGravar cabecalho = venda;
    if (!GravarVenda(cabecalho)) return falhou();
    imprimirUltimoCartao();
    p.PagamentoLancado.Text = QStringLiteral("N");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
      TPagamentoVenda pagamento(this);
      pagamento.EnviarParaContas->setText(
          QStringLiteral("F8 - Distribua os Valores acima para Contas a Receber / Recebidas"));
      const QString tabela =
          p.LastBuy.Text.contains(QLatin1String("OS")) ? QStringLiteral("os") : QStringLiteral("venda");
      pagamento.Os.Connection = &p.VarnelRede;
      pagamento.Os.SetSQL(QStringLiteral("select * from ") + tabela +
                          QStringLiteral(" where Numero=:n and Empresa=:e"));
      pagamento.Os.ParamByName(QStringLiteral("n")) = p.LastBuy.Text;
      pagamento.Os.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
      try {
        pagamento.Os.Open();
      } catch (const ErroBanco& e) {
        p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
      }
      QApplication::restoreOverrideCursor();
      pagamento.PagamentoMostrar(
          p.EmpresaPadrao.Text, p.LastBuy.Text, VendaCustoPrincipal, VendaCustoSecundario, VendaContaCliente,
          VendaFormaPagamento, QString(), QString(), QStringLiteral("Vista-Pre-Cartao-Conta"), cliente, vendedor,
          f.Data.isValid() ? f.Data : QDate::currentDate(), 0, 0, p.EmpresaPadrao.Text, p.NumeroCaixa.Text);
    }
    if (p.PagamentoLancado.Text == QLatin1String("N")) {
      MostrarMensagem(
          apelido() + QStringLiteral(", você não lançou o pagamento detalhado portanto o sistema não poderá "
                                     "liberar a venda enquanto você não completar a operação !!!"),
          QStringLiteral("Atenção"), QStringLiteral("OK"));
      return;
    }
    f.LancarRecPag = f.LancarCaixa = false;
    try {
      const double troca = RepetirEscrita([&](EscritaRede& escrita) {
        TRotinasMovimento rotinas(escrita, f.Data, f.NumeroCaixa);
        return CompletarFechamento(rotinas, f);
      });
      if (troca >= 0) TotalTroca = troca;
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelido() + QStringLiteral(", a venda ") + numero +
                          QStringLiteral(" foi gravada mas seus documentos não foram completados: ") + e.Mensagem +
                          QStringLiteral(" !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      return;
    }
  } else {
    PnProduto->setText(QStringLiteral("Lançando itens..."));
    QApplication::processEvents();
    if (f.LancarRecPag) PnProduto->setText(QStringLiteral("Gerando financeiro..."));
    // A failure rolled everything back and was told: the sale stays.
    if (!gravarFechamento(venda, f)) return falhou();
  }
  // After the recording, each step safe to run again: the last card's
  // linked receipt and confirmation, the loyalty bonus.
  imprimirUltimoCartao();
  // 6. Loyalty.
  usarFidelidadeFechamento(f, numero);
  // 7.4. The sale note on paper.
  if (p.VersaoEspecial.Text != QLatin1String("PAF") && !a.CaixaPapel.trimmed().isEmpty() && !fiscal &&
      Vizinhos().ChamarModulo) {
    const QStringList argumentos{QStringLiteral("Venda"), QStringLiteral("VendaDet"), QString(), p.LastBuy.Text,
                                 p.EmpresaPadrao.Text};
    if (t.PerguntaImprimeSimples) {
      if (MostrarMensagem(apelido() + QStringLiteral(", deseja imprimir ") + a.CaixaPapel + QStringLiteral(" ?"),
                          QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("SIM")) {
        QStringList v = argumentos;
        v[2] = QStringLiteral("V");
        Vizinhos().ChamarModulo(QStringLiteral("TCaixaImpressao.NotaVenda"), v);
      }
    } else {
      QStringList v = argumentos;
      v[2] = QStringLiteral("P");
      showMinimized();
      Vizinhos().ChamarModulo(QStringLiteral("TCaixaImpressao.NotaVenda"), v);
    }
  }
  // 10. The open-coupon marker.
  QFile::remove(ArquivoMarcaCupom());
  // 16. Prints.
  if (t.ImprimirDelivery) ImpDelivery();
  if (!a.FormaPagamentoComprovante.trimmed().isEmpty()) ComprovanteImpressao();
  if (t.caixaexpedicaofiscal && Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TGrImpFiscal.ImprimirNotaExpedicao"),
                            {QStringLiteral("select * from venda where numero='") +
                             RotinasTexto::RetirarCaracteresSql(p.LastBuy.Text) + QStringLiteral("'")});
  // 17. and 18. The sale leaves the screen before its pending record goes.
  LimparDados();
  SaidaFormaClick();
  LimparFechamentoPendente();
  NumeroPreVendaCupom.clear();
  NumeroDavCupom.clear();
  MaquinaCapturado.clear();
  NumeroPreVendaCapturada.clear();
  NumeroDavCapturado.clear();
  TFormProceda::FocaControle(PnTroco->isHidden() ? static_cast<QWidget*>(DEntrada) : TrocoOk);
}

TBalcao::TAcertoPendente TBalcao::AcertarFechamentoPendente(bool naAbertura) {
  TFormProceda& p = hub();
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  const bool comTef = !TipoTef.trimmed().isEmpty();
  TAcertoPendente resultado = TAcertoPendente::Nenhum;
  QString texto;
  // A closed mark is recorded, then a coupon still open is the next
  // question (at most once more).
  for (int vez = 0; vez < 2; ++vez) {
    CupomVenda::TAcerto acerto;
    try {
      acerto = CupomVenda::Acertar(p.VarnelLocal, QString(), !naAbertura);
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Venda Pendente"), e.Mensagem);
      resultado = TAcertoPendente::Pendente;
      break;
    }
    cf.Atualizar();
    if (acerto.Resultado == CupomVenda::TResultado::Nada) break;
    texto = CupomVenda::TextoDoAcerto(acerto);
    if (acerto.Resultado == CupomVenda::TResultado::Esperar) {
      resultado = TAcertoPendente::Pendente;
      break;
    }
    if (acerto.Resultado == CupomVenda::TResultado::Desfazer) {
      // No sale: the record gone, the card answered with its
      // non-confirmation, the items back on the screen to go on the next
      // coupon.
      p.RegistraLog(QStringLiteral("Venda Pendente"), QStringLiteral("cupom não fechado, venda descartada ") +
                                                          acerto.Marca.Numero);
      ExecutaSqlLocal(QStringLiteral("update itbalcao set imprimiu='N' where imprimiu='*'"), true);
      CaixaDb->EsquecerCupomDaVenda();
      if (comTef && !acerto.Marca.Vazia()) {
        TGrTef recuperacao;
        recuperacao.verificarcancelamentoTEF(false);
      }
      // The mark last: a stop before it puts the sale back again.
      if (!acerto.Marca.Vazia()) LimparFechamentoPendente();
      cf.Atualizar();
      resultado = TAcertoPendente::Descartada;
      break;
    }
    // The coupon closed: the sale recorded once, the card paid on it
    // confirmed, never undone.
    if (!RecuperarVendaFechada()) {
      resultado = TAcertoPendente::Pendente;
      break;
    }
    if (comTef) {
      TGrTef confirmacao;
      confirmacao.ConfirmarPendenteTEF();
    }
    // The sold items leave the register before the mark that brings the
    // sale back: a stop between the two finds the sale recorded and the
    // register empty, never the items to be paid again.
    DescartarItensDaVenda();
    LimparFechamentoPendente();
    cf.Atualizar();
    resultado = TAcertoPendente::Gravada;
  }
  if (naAbertura && !texto.isEmpty())
    MostrarMensagem(texto, QStringLiteral("Atenção"),
                    resultado == TAcertoPendente::Pendente ? QStringLiteral("ERRO") : QStringLiteral("OK"));
  return resultado;
}

bool TBalcao::RecuperarVendaFechada() {
  TFormProceda& p = hub();
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (cf.Vazio() || cf.Texto(QStringLiteral("cupomfechado")) != kCupomFechado) return false;
  TFechamentoVenda f = fechamentoDaSessao();
  // The opening has not read its settings yet.
  f.OrdemItens = ClausulaOrdemItens(LerAjustesTerminalCaixa(p).OrdemProdutos);
  try {
    f.ExisteSerie = !ConsultaVenda::Abrir(p.VarnelRede, QStringLiteral("select recno from serie limit 0,1")).IsEmpty();
  } catch (const ErroBanco&) {
  }
  TVendaGravar venda = VendaDaSessao();
  lerGuardado(cf.Texto(QStringLiteral("fechamento")), f, venda);
  if (venda.Numero.isEmpty()) return false;
  p.LastBuy.Text = venda.Numero;
  p.CupomFiscal.Text = venda.CupomFiscal;
  // Recorded once: a sale already on the server is only finished locally.
  if (!gravarFechamento(venda, f)) return false;
  p.RegistraLog(QStringLiteral("Venda Recuperada"), venda.Numero);
  usarFidelidadeFechamento(f, venda.Numero);
  QFile::remove(ArquivoMarcaCupom());
  return true;
}

void TBalcao::LimparFechamentoPendente() { marcar(QString(), QString(), QString(), QString()); }

// ---------------------------------------------------------------------------
// The change panel

void TBalcao::TrocoOkClick() {
  TFormProceda& p = hub();
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // 1.
  if (m_config.Terminal.displaytorregertec) GanchosDoPagamento().EscreveTorre(1, 1, QStringLiteral(" Caixa Livre"));
  // 2. The change paid out of the drawer.
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  cf.Atualizar();
  const double troco = RotinasNumero::TextoParaValor(TextoTroco);
  if (!cf.Vazio() && cf.Numero(QStringLiteral("pagamento2")) + cf.Numero(QStringLiteral("pagamento3")) +
                             cf.Numero(QStringLiteral("pagamento4")) >
                         0) {
    TLinhaCaixa l;
    l.NumeroCaixa = NumCaixa->text();
    l.DataEmissao = QDate::currentDate();
    l.Empresa = p.EmpresaPadrao.Text;
    l.Cliente = CodigoCaixa::ClienteMovimento;
    l.Documento = p.LastBuy.Text + QStringLiteral("-T0");
    l.Valor = -troco;
    l.Operador = p.ApelidoUsuario.Text;
    l.DataHoraEmissao = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    l.Vendedor = QStringLiteral("DINHEIRO");
    l.FormaPagamento = CodigoCaixa::Troco;
    try {
      GravarLinhaCaixa(l);
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
    }
  }
  // 3. The change receipt.
  if (m_config.Terminal.caixaimprimetroco) {
    ImprimirReciboTroco(QDate::currentDate(), troco);
  }
  // 4.
  PnTroco->hide();
  TFormProceda::FocaControle(DEntrada);
}

// ---------------------------------------------------------------------------
// Non-fiscal prints

void TBalcao::ImpDelivery() {
  TFormProceda& p = hub();
  const auto sem = [](const QString& s) { return RotinasTexto::TirarAcento(s); };
  TReciboDelivery r;
  r.Empresa = sem(p.NomeEmpresa.Text);
  r.Endereco1 = sem(p.EnderecoEmpresa1.Text);
  r.Endereco2 = sem(p.EnderecoEmpresa2.Text);
  r.Data = p.DataDisplay.Text;
  r.Hora = HoraNow->text();
  r.Operador = sem(NomeUsuario->text());
  r.Numero = p.LastBuy.Text;
  r.Fiscal[0] = sem(Fiscal01);
  r.Fiscal[1] = sem(Fiscal02);
  r.Fiscal[2] = sem(Fiscal03);
  try {
    TConsulta v = ConsultaVenda::Abrir(
        p.VarnelRede, QStringLiteral("select cliente from venda where empresa=:e and numero=:n limit 0,1"),
        {{QStringLiteral("e"), p.EmpresaPadrao.Text}, {QStringLiteral("n"), p.LastBuy.Text}});
    if (!v.IsEmpty()) {
      TConsulta c =
          ConsultaVenda::Abrir(p.VarnelRede, QStringLiteral("select * from cliente where fantasia=:f limit 0,1"),
                               {{QStringLiteral("f"), Texto(v, "cliente")}});
      if (!c.IsEmpty()) {
        r.Cliente = sem(Texto(c, "nome"));
        r.Endereco = sem(Texto(c, "enderecocob"));
        r.Complemento = sem(Texto(c, "complementocobranca"));
        r.Bairro = sem(Texto(c, "bairrocob"));
        r.Cidade = sem(Texto(c, "cidadecob"));
        r.Uf = sem(Texto(c, "ufcob"));
        r.Cep = sem(Texto(c, "cepcob"));
        r.Fone = sem(Texto(c, "fonecobranca"));
      }
    }
    TConsulta itens =
        ConsultaVenda::Abrir(p.VarnelRede,
                             QStringLiteral("select qtde,descricao from vendadet where empresa=:e and "
                                            "numero=:n order by recno"),
                             {{QStringLiteral("e"), p.EmpresaPadrao.Text}, {QStringLiteral("n"), p.LastBuy.Text}});
    for (itens.First(); !itens.Eof(); itens.Next()) {
      r.Quantidades << TextoQuantidade(itens.Fields(0).AsFloat());
      r.Descricoes << sem(itens.Fields(1).AsString());
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  TRAWPrinter& impressora = p.PrintDos;
  impressora.SetDefaultPrinter();
  if (!impressora.BeginDoc()) return;
  for (const QString& linha : LinhasDelivery(r)) impressora.WriteLn(linha);
  impressora.EndDoc();
}

void TBalcao::ComprovanteImpressao() {
  TFormProceda& p = hub();
  const QString listadas = m_config.Ajustes.FormaPagamentoComprovante;
  const QString modelo = ImpressoraFiscal.isEmpty() ? m_config.Ajustes.CaixaPapel : ImpressoraFiscal;
  const int decimais = RotinasNumero::DecimaisConfigurados();
  const std::vector<TParcela> plano = ParcelasDaVenda();
  const double disponivel = RotinasNumero::TextoParaValor(p.LimiteDisponivel.Text);
  for (const TParcela& l : plano) {
    if (l.ValorReal != 0 || !listadas.contains(l.Forma) || l.Forma.isEmpty()) continue;
    PagamentoComprovante(p.LastBuy.Text, NomeCliente->text().trimmed(),
                         l.Vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                         RotinasNumero::TextoAgrupado(l.ValorPrevisto, decimais, 15),
                         RotinasNumero::TextoAgrupado(disponivel - l.ValorOriginal, decimais, 15), modelo, l.Forma);
  }
}

void TBalcao::PagamentoComprovante(const QString& numero, const QString& cliente, const QString& vencimento,
                                   const QString& valor, const QString& credito, const QString& modelo,
                                   const QString&) {
  TFormProceda& p = hub();
  TReciboDebito r{numero, cliente, vencimento, valor, credito, p.ClienteCodigo.Text, p.AtividadeCliente.Text};
  if (modelo == QLatin1String("BEMATECH - MP20MI")) {
    TRAWPrinter& impressora = p.PrintDos;
    if (!impressora.BeginDoc()) return;
    for (const QString& linha : LinhasComprovanteRaw(r)) impressora.WriteLn(linha);
    impressora.EndDoc();
  } else if (!modelo.isEmpty() && GrImpFiscal) {
    p.MemoApoio = LinhasComprovanteGerencial(r);
    GrImpFiscal->ImprimirRelatorioGerencial();
  }
}

void TBalcao::ImprimaNotaFiscal() {
  TFormProceda& p = hub();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString empresa = p.EmpresaPadrao.Text, numero = p.LastBuy.Text;
  try {
    p.LimparTabela(QStringLiteral("detalhe"), QStringLiteral("Tmp"));
    p.LimparTabela(QStringLiteral("servico"), QStringLiteral("Tmp"));
    TConsulta itens = ConsultaVenda::Abrir(
        p.VarnelRede, QStringLiteral("select * from vendadet where empresa=:e and numero=:n order by recno"),
        {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
    for (itens.First(); !itens.Eof(); itens.Next()) {
      const QString codigo = Texto(itens, "codigo");
      TConsulta produto =
          ConsultaVenda::Abrir(p.VarnelRede,
                               QStringLiteral("select tipoproduto from estoque where codigo=:c and "
                                              "empresa=:e limit 0,1"),
                               {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), Texto(itens, "empresa")}});
      QString detalhada = Texto(itens, "detalhada");
      if (Texto(itens, "tipo") == QLatin1String("D")) detalhada += QStringLiteral(" [ Troca ]");
      const double preco = itens.FieldByName(QStringLiteral("precovenda")).AsFloat();
      const double qtde = itens.FieldByName(QStringLiteral("qtde")).AsFloat();
      const double total = itens.FieldByName(QStringLiteral("total")).AsFloat();
      const double aliquota = itens.FieldByName(QStringLiteral("icms")).AsFloat();
      if (produto.IsEmpty() || Texto(produto, "tipoproduto") != QStringLiteral("Serviço")) {
        TConsulta d(&p.Tmp);
        d.SetSQL(
            QStringLiteral("insert into detalhe (Codigo,Detalhada,SitTrib,Unidade,Qtde,PrecoVenda,Acrescimo,Desconto,"
                           "Icms,Ipi,VlIpi,Empresa,ClassificacaoFiscal,Numero) values (:c,:d,:s,:u,:q,:p,:a,:de,"
                           ":i,:ip,:vi,:e,:cf,:n)"));
        d.ParamByName(QStringLiteral("c")) = codigo;
        d.ParamByName(QStringLiteral("d")) = detalhada;
        d.ParamByName(QStringLiteral("s")) = Texto(itens, "sittrib");
        d.ParamByName(QStringLiteral("u")) = Texto(itens, "unidade");
        d.ParamByName(QStringLiteral("q")) = qtde;
        d.ParamByName(QStringLiteral("p")) = preco;
        d.ParamByName(QStringLiteral("a")) = itens.FieldByName(QStringLiteral("acrescimo")).AsFloat();
        d.ParamByName(QStringLiteral("de")) = itens.FieldByName(QStringLiteral("desconto")).AsFloat();
        d.ParamByName(QStringLiteral("i")) = aliquota;
        d.ParamByName(QStringLiteral("ip")) = itens.FieldByName(QStringLiteral("ipi")).AsFloat();
        d.ParamByName(QStringLiteral("vi")) = itens.FieldByName(QStringLiteral("vlipi")).AsFloat();
        d.ParamByName(QStringLiteral("e")) = Texto(itens, "empresa");
        d.ParamByName(QStringLiteral("cf")) = Texto(itens, "classificacaofiscal");
        d.ParamByName(QStringLiteral("n")) = numero;
        d.ExecSQL();
      } else {
        TConsulta s(&p.Tmp);
        s.SetSQL(QStringLiteral("insert into servico (CODIGO,DESCRICAO,PRECOVENDA,TOTAL) values (:c,:d,:p,:t)"));
        s.ParamByName(QStringLiteral("c")) = codigo;
        s.ParamByName(QStringLiteral("d")) = detalhada;
        s.ParamByName(QStringLiteral("p")) = preco;
        s.ParamByName(QStringLiteral("t")) = total;
        s.ExecSQL();
      }
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
  }
  const TotaisNota t = CalculaIcms(empresa, numero);
  const QString nota = p.ProximoNumero(empresa, QStringLiteral("NFP"), QString());
  QApplication::restoreOverrideCursor();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(
        QStringLiteral("TNotaFiscalVenda.MostrarNotaFiscal"),
        {nota, empresa, numero, Natureza, QString::number(RotinasNumero::Arredonda2(t.Base)), QString::number(t.Icms),
         QString::number(t.Ipi), QString::number(RotinasNumero::Arredonda2(t.BaseSubstituicao)),
         QString::number(t.Substituicao),
         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("CAIXA")});
  TFormProceda::FocaControle(DEntrada);
}
