// The hall's payment panel `PnForma`: opened for a table (F5), the table to
// pay typed and checked, the bill and the default forms and amounts filled
// (an earlier posting of the sale asked about, redone only by the next
// payment's own write), the form lists, the first amount, the keys of the
// table field and the transfer panel, the closing, and the pre-bill button.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fiscal_printer/torre.h"
#include "restaurant/dados/pagamento_mesa_dados.h"
#include "restaurant/dados/preconta_dados.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/pagamento_mesa.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/produto_venda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using N = RotinasNumero;
namespace RP = RegrasPagamentoMesa;

namespace {

const QString kBrancoPagamento = QStringLiteral("background-color: white;");

QLineEdit* campoPagamento(QWidget* pai, const QString& nome, int largura, const QString& texto = QString()) {
  auto* e = new QLineEdit(texto, pai);
  e->setObjectName(nome);
  if (largura > 0) e->setFixedWidth(largura);
  return e;
}

QLabel* rotuloPagamento(QWidget* pai, const char* nome, const QString& texto, QWidget* amigo = nullptr) {
  auto* r = new QLabel(texto, pai);
  r->setObjectName(QString::fromLatin1(nome));
  if (amigo) r->setBuddy(amigo);
  return r;
}

bool enterPagamento(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace

// ---------------------------------------------------------------------------
// The panel

void TRestaurante::montarPainelPagamento() {
  PnForma = new QFrame(this);
  PnForma->setObjectName(QStringLiteral("PnForma"));
  PnForma->setFrameShape(QFrame::Box);
  PnForma->setAutoFillBackground(true);
  auto* geral = new QVBoxLayout(PnForma);
  geral->setContentsMargins(6, 6, 6, 6);
  geral->setSpacing(4);
  geral->addWidget(rotuloPagamento(PnForma, "LbFormaPagamento", QStringLiteral("Formas de Pagamento")));

  PnPag4 = new QFrame(PnForma);
  PnPag4->setObjectName(QStringLiteral("PnPag4"));
  auto* l4 = new QHBoxLayout(PnPag4);
  l4->setContentsMargins(0, 0, 0, 0);
  EdMesaPagamento = campoPagamento(PnPag4, QStringLiteral("EdMesaPagamento"), 70, QStringLiteral("001"));
  LbMesaPagamento = rotuloPagamento(PnPag4, "LbMesaPagamento", QStringLiteral(" Pagamento &Mesa"), EdMesaPagamento);
  BtServico = new QPushButton(QStringLiteral("&Serviço 10%"), PnPag4);
  BtServico->setObjectName(QStringLiteral("BtServico"));
  BtServico->setToolTip(QStringLiteral("Inclui / Tira 10 % Serviço da Conta"));
  BtServico->setFocusPolicy(Qt::NoFocus);
  Maquina = new QPushButton(QStringLiteral("&Cálculo"), PnPag4);
  Maquina->setObjectName(QStringLiteral("Maquina"));
  Maquina->setFocusPolicy(Qt::NoFocus);
  SaidaForma = new QPushButton(QStringLiteral("Esc"), PnPag4);
  SaidaForma->setObjectName(QStringLiteral("SaidaForma"));
  SaidaForma->setFocusPolicy(Qt::NoFocus);
  for (QWidget* w : std::initializer_list<QWidget*>{LbMesaPagamento, EdMesaPagamento, BtServico, Maquina})
    l4->addWidget(w);
  l4->addStretch(1);
  l4->addWidget(SaidaForma);
  geral->addWidget(PnPag4);

  PnPag3 = new QFrame(PnForma);
  PnPag3->setObjectName(QStringLiteral("PnPag3"));
  auto* l3 = new QHBoxLayout(PnPag3);
  l3->setContentsMargins(0, 0, 0, 0);
  ValorTotal = campoPagamento(PnPag3, QStringLiteral("ValorTotal"), 120, QStringLiteral("0,00"));
  ValorTotal->setReadOnly(true);
  ValorTotal->setFocusPolicy(Qt::NoFocus);
  ValorTotal->setAlignment(Qt::AlignRight);
  DbDesconto = campoPagamento(PnPag3, QStringLiteral("DbDesconto"), 90);
  DescontoPercentual = campoPagamento(PnPag3, QStringLiteral("DescontoPercentual"), 70);
  l3->addWidget(rotuloPagamento(PnPag3, "LbValorTotal", QStringLiteral("Total R$")));
  l3->addWidget(ValorTotal);
  l3->addWidget(rotuloPagamento(PnPag3, "LbPagamentoDesconto", QStringLiteral("  &Desconto em R$"), DbDesconto));
  l3->addWidget(DbDesconto);
  l3->addWidget(
      rotuloPagamento(PnPag3, "LbPagamentoDescontoPercentual", QStringLiteral("  Desconto %"), DescontoPercentual));
  l3->addWidget(DescontoPercentual);
  l3->addStretch(1);
  geral->addWidget(PnPag3);

  PnPag2 = new QFrame(PnForma);
  PnPag2->setObjectName(QStringLiteral("PnPag2"));
  auto* l2 = new QGridLayout(PnPag2);
  l2->setContentsMargins(0, 0, 0, 0);
  l2->setHorizontalSpacing(4);
  l2->setVerticalSpacing(2);
  Forma[0] = nullptr;
  ValorPagamento[0] = nullptr;
  Contagem_[0] = Contagem_[1] = nullptr;
  for (int i = 1; i <= 12; ++i) {
    Forma[i] = new QComboBox(PnPag2);
    Forma[i]->setObjectName(QStringLiteral("Forma%1").arg(i));
    Forma[i]->setMinimumWidth(150);
    ValorPagamento[i] = campoPagamento(PnPag2, QStringLiteral("ValorPagamento%1").arg(i), 95, QStringLiteral("0,00"));
    ValorPagamento[i]->setAlignment(Qt::AlignRight);
    const int linha = (i - 1) % 6, coluna = (i - 1) / 6 * 4;
    l2->addWidget(ValorPagamento[i], linha, coluna);
    l2->addWidget(Forma[i], linha, coluna + 1);
    if (i >= 2 && i <= 4) {
      Contagem_[i] = campoPagamento(PnPag2, QStringLiteral("Contagem%1").arg(i), 90);
      Contagem_[i]->setInputMask(QStringLiteral("99/99/9999;_"));
      l2->addWidget(Contagem_[i], linha, coluna + 2);
    }
  }
  EdServico = campoPagamento(PnPag2, QStringLiteral("EdServico"), 80);
  EdRepique = campoPagamento(PnPag2, QStringLiteral("EdRepique"), 80, QStringLiteral("0,00"));
  EdContraVale = campoPagamento(PnPag2, QStringLiteral("EdContraVale"), 80, QStringLiteral("0,00"));
  LbRepique = rotuloPagamento(PnPag2, "LbRepique", QStringLiteral("&Repique"), EdRepique);
  LbTroco = rotuloPagamento(PnPag2, "LbTroco", QString());
  ImForma = new QToolButton(PnPag2);
  ImForma->setObjectName(QStringLiteral("ImForma"));
  ImForma->setText(QStringLiteral("..."));
  ImForma->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de Forma de Pagamento"));
  ImForma->setFocusPolicy(Qt::NoFocus);
  l2->addWidget(rotuloPagamento(PnPag2, "LbServico", QStringLiteral("% serviço")), 6, 0);
  l2->addWidget(EdServico, 6, 1, Qt::AlignLeft);
  l2->addWidget(LbRepique, 6, 4, Qt::AlignRight);
  l2->addWidget(EdRepique, 6, 5, Qt::AlignLeft);
  l2->addWidget(rotuloPagamento(PnPag2, "LbContraVale", QStringLiteral("Contra &Vale"), EdContraVale), 7, 0);
  l2->addWidget(EdContraVale, 7, 1, Qt::AlignLeft);
  l2->addWidget(LbTroco, 7, 4, 1, 2);
  l2->addWidget(ImForma, 7, 6);
  geral->addWidget(PnPag2);

  PnCheque = new QFrame(PnForma);
  PnCheque->setObjectName(QStringLiteral("PnCheque"));
  auto* lc = new QHBoxLayout(PnCheque);
  lc->setContentsMargins(0, 0, 0, 0);
  Banco = campoPagamento(PnCheque, QStringLiteral("Banco"), 60);
  Agencia = campoPagamento(PnCheque, QStringLiteral("Agencia"), 70);
  Doc = campoPagamento(PnCheque, QStringLiteral("Doc"), 90);
  NumeroCartao = campoPagamento(PnCheque, QStringLiteral("NumeroCartao"), 140);
  lc->addWidget(rotuloPagamento(PnCheque, "LbBanco", QStringLiteral("No.Banco"), Banco));
  lc->addWidget(Banco);
  lc->addWidget(rotuloPagamento(PnCheque, "LbAgencia", QStringLiteral("Agência"), Agencia));
  lc->addWidget(Agencia);
  lc->addWidget(rotuloPagamento(PnCheque, "LbCheque", QStringLiteral("N.do 1o. Cheque"), Doc));
  lc->addWidget(Doc);
  lc->addWidget(rotuloPagamento(PnCheque, "LbCartao", QStringLiteral("N. Cartão"), NumeroCartao));
  lc->addWidget(NumeroCartao);
  lc->addStretch(1);
  geral->addWidget(PnCheque);

  PnPag1 = new QFrame(PnForma);
  PnPag1->setObjectName(QStringLiteral("PnPag1"));
  auto* l1 = new QHBoxLayout(PnPag1);
  l1->setContentsMargins(0, 0, 0, 0);
  CkPagamentoDetalhado = new QCheckBox(QStringLiteral("Pagamento Detalhado"), PnPag1);
  CkPagamentoDetalhado->setObjectName(QStringLiteral("CkPagamentoDetalhado"));
  CkContaDividida = new QCheckBox(QStringLiteral("Conta Dividida"), PnPag1);
  CkContaDividida->setObjectName(QStringLiteral("CkContaDividida"));
  ExecutarPagamentoNormal = new QPushButton(QStringLiteral("F2 - Efetivar Pagamento"), PnPag1);
  ExecutarPagamentoNormal->setObjectName(QStringLiteral("ExecutarPagamentoNormal"));
  l1->addWidget(CkPagamentoDetalhado);
  l1->addWidget(CkContaDividida);
  l1->addStretch(1);
  l1->addWidget(ExecutarPagamentoNormal);
  geral->addWidget(PnPag1);
  PnForma->hide();

  // The order Enter and Tab walk.
  QWidget* ordem[] = {EdMesaPagamento, DbDesconto, DescontoPercentual};
  QWidget* anterior = ordem[2];
  setTabOrder(ordem[0], ordem[1]);
  setTabOrder(ordem[1], ordem[2]);
  for (int i = 1; i <= 12; ++i) {
    setTabOrder(anterior, ValorPagamento[i]);
    setTabOrder(ValorPagamento[i], Forma[i]);
    anterior = Forma[i];
    if (i >= 2 && i <= 4) {
      setTabOrder(anterior, Contagem_[i]);
      anterior = Contagem_[i];
    }
  }
  for (QWidget* w : std::initializer_list<QWidget*>{EdServico, EdRepique, EdContraVale, Banco, Agencia, Doc,
                                                    NumeroCartao, ExecutarPagamentoNormal}) {
    setTabOrder(anterior, w);
    anterior = w;
  }
  for (QWidget* w : PnForma->findChildren<QWidget*>())
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || w == ExecutarPagamentoNormal) LigarCampo(w);

  connect(BtServico, &QPushButton::clicked, this, [this] { rodar([this] { BtServicoClick(BtServico); }); });
  connect(Maquina, &QPushButton::clicked, this, [this] { rodar([this] { CalcularClick(); }); });
  connect(SaidaForma, &QPushButton::clicked, this, [this] { rodar([this] { SaidaFormaClick(SaidaForma); }); });
  connect(ExecutarPagamentoNormal, &QPushButton::clicked, this, [this] { rodar([this] { ExecutarPagamento(ExecutarPagamentoNormal); }); });
  connect(ImForma, &QToolButton::clicked, this, [this] { rodar([this] { ImFormaClick(); }); });
  connect(EdRepique, &QLineEdit::textEdited, this, [this](const QString&) { rodar([this] { EdRepiqueChange(); }); });
}

// ---------------------------------------------------------------------------
// Opening and filling

void TRestaurante::ComoPagarClick() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  PnCheque->setVisible(!m_ajustes.OcultarDadosCheque);
  PnForma->adjustSize();
  LbTroco->hide();
  try {
    p.VarnelLocal.Executar(QStringLiteral(
        "update cfbalcao set pagamento1=null,pagamento2=null,pagamento3=null,pagamento4=null,pagamento5=null,"
        "pagamento6=null,pagamento7=null,cliente=null,cpf=null"));
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  CkPagamentoDetalhado->setChecked(false);
  EdMesaPagamento->setText(RotinasTexto::TextoOuPadrao(m_ajustes.MesaPadrao, MesaFocada()));
  EdMesaPagamento->setProperty("Tag", 0);
  ValorTotal->setText(QStringLiteral("0,00"));
  try {
    p.LimparTabela(QStringLiteral("pagartmp"), QStringLiteral("Tmp"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  EdContraVale->setText(QStringLiteral("0,00"));
  ExecutarPagamentoNormal->setEnabled(true);
  m_refazerLancamentos.clear();
  TrocoValor = 0;

  const auto mostrar = [this](QWidget* foco) {
    PnForma->raise();
    TFormProceda::CentralizaPainel(PnForma, foco, width(), height(), true);
  };
  if (Pagina() == TPagina::Delivery) {
    LbMesaPagamento->setText(QStringLiteral("Pagamento ") + NumeroVendaAtual());
    EdMesaPagamento->hide();
    PararTimer(TempoRefresh);
    if (!(N::TextoParaValor(TotalDisplay()) > 0)) {
      MostrarMensagem(apelido() + QStringLiteral(", o valor total está zerado verifique !!!"), kAtencao,
                      QStringLiteral("OK"));
      TFormProceda::FocaControle(DbgDelivery);
      return;
    }
    if (!ComoPagarProdutos()) return;
    mostrar(PrimeiroCampoDelivery());
    return;
  }
  const double total =
      NumeroVendaAtual().isEmpty()
          ? 0
          : db.SomaTotal(NumeroVendaAtual(), db.VendaX.Texto(QStringLiteral("empresa")),
                         N::TextoGeral(db.VendaX.Numero(QStringLiteral("descontototal"))), &db.VendaX);
  if (!(total > 0)) {
    MostrarMensagem(apelido() + QStringLiteral(", o valor total da conta não pode ser menor nem igual a zero !!!"),
                    kAtencao, QStringLiteral("OK"));
    FocarDbgVenda();
    return;
  }
  LbMesaPagamento->setText(QStringLiteral(" Pagamento &Mesa"));
  EdMesaPagamento->show();
  BtServico->setText(BtServicoGeral->text());
  PararTimer(TempoRefresh);
  mostrar(EdMesaPagamento);
}

bool TRestaurante::PagamentoAberto() const { return PnForma->isVisible(); }

void TRestaurante::DefinirForma1(const QString& forma) {
  const int i = Forma[1]->findText(forma);
  if (i >= 0) Forma[1]->setCurrentIndex(i);
}

void TRestaurante::FocarValorPagamento1() { TFormProceda::FocaControle(ValorPagamento[1]); }

bool TRestaurante::EdMesaPagamentoExit() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  EdMesaPagamento->setStyleSheet(QString());
  const QString mesa = RP::MesaDoPagamento(EdMesaPagamento->text());
  EdMesaPagamento->setText(mesa);
  if (mesa == QLatin1String("000")) {
    SaidaFormaClick();
    return true;
  }
  DefinirMesaFocada(mesa);
  db.Scroll();
  const auto recusa = [&](const QString& texto) {
    MostrarMensagem(apelido() + QStringLiteral(", Mesa [") + mesa + QStringLiteral("] ") + texto, kAtencao,
                    QStringLiteral("ERRO"));
    TFormProceda::FocaControle(EdMesaPagamento);
    return false;
  };
  const auto lida = TSalaoDados(p.VarnelRede).LerMesa(mesa, p.EmpresaPadrao.Text);
  if (!lida) return recusa(QStringLiteral("não existe ou não está disponível em tela. Verifique !!!"));
  if (lida->NumeroVenda.isEmpty()) return recusa(QStringLiteral("não tem venda associada. Verifique !!!"));
  if (db.VendaDet.Vazio()) return recusa(QStringLiteral("não tem itens lançados. Verifique !!!"));
  if (m_ajustes.FecharMesaSemPreConta && mesa != QLatin1String("BLC") && !lida->Situacao.startsWith(QLatin1Char('C')))
    return recusa(QStringLiteral(
        "não pode ser Feito Pagamento pois não foi Impresso ainda a Pré-Conta, Defina na Configuração se a impressão "
        "da Pré-Conta deve ser Obrigatória !!!"));
  const QString numero = lida->NumeroVenda;
  const QString data = db.VendaX.Campo(QStringLiteral("data")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
  if (BtServico->isEnabled() && BtServico->text() == QStringLiteral("&Serviço 10%"))
    EdServico->setText(LancaTaxaServicoMesa(mesa, numero, p.EmpresaPadrao.Text, QStringLiteral("0,00"), data,
                                            NomeVendedor->text().trimmed(),
                                            db.VendaX.Texto(QStringLiteral("maquina"))));
  db.VendaDet.Atualizar();
  db.SomaTotal(numero, db.VendaX.Texto(QStringLiteral("empresa")),
               N::TextoGeral(db.VendaX.Numero(QStringLiteral("descontototal"))), &db.VendaX);
  MontaVenda();
  return ComoPagarProdutos();
}

bool TRestaurante::ComoPagarProdutos() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const QString numero = NumeroVendaAtual();
  const QString empresa = db.VendaX.Texto(QStringLiteral("empresa"));
  const double total = numero.isEmpty() ? 0
                                        : db.SomaTotal(numero, empresa,
                                                       N::TextoGeral(db.VendaX.Numero(QStringLiteral("descontototal"))),
                                                       &db.VendaX);
  // An earlier posting of this sale: redone by the next payment, when the
  // operator says so and none of its titles was settled since.
  m_refazerLancamentos.clear();
  const TLancamentosAnteriores anteriores = TPagamentoMesaDados(p.VarnelRede).Lancamentos(numero, empresa);
  if (anteriores.Existem()) {
    const auto parar = [this] {
      SaidaFormaClick();
      FocarDbMesa();
      return false;
    };
    if (MostrarMensagem(apelido() + QStringLiteral(", já existe lançamento feito no Movimento de Caixa. Deseja Refazer ?"),
                        kAtencao, QStringLiteral("?")) != QLatin1String("SIM"))
      return parar();
    if (anteriores.Quitados > 0) {
      MostrarMensagem(apelido() + QStringLiteral(", a venda ") + numero +
                          QStringLiteral(" tem título quitado ou conciliado depois do lançamento, o pagamento não "
                                         "pode ser refeito !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      return parar();
    }
    m_refazerLancamentos = numero;
    p.RegistraLog(QStringLiteral("system pagamento"),
                  QStringLiteral("já existia pagamento para a venda ") + numero + QStringLiteral(" Mesa ") + MesaFocada());
  }
  Doc->clear();
  Banco->clear();
  Agencia->clear();
  NumeroChequeAtual = 0;
  {
    const QSignalBlocker semMudanca(EdRepique);
    EdRepique->setText(QStringLiteral("0,00"));
  }
  ValorTotal->setText(N::TextoAgrupado(total, 2, 18));
  if (p.EhConfigLocal(QStringLiteral("displaytorregertec"))) EscreveTorre(1, 1, RP::LinhaTorreTotal(total));
  MostrarServicoPagamento(numero, empresa);
  TRegistroEditavel& cf = db.CfBalcao;
  try {
    if (cf.Editando()) cf.Cancelar();
    cf.Abrir(QStringLiteral("select * from cfbalcao"));
    if (cf.Vazio() ? cf.Inserir() : cf.Editar()) {
      cf.DefinirValor(QStringLiteral("pagamento1"), N::Arredonda2(total));
      for (int i = 2; i <= 12; ++i) cf.DefinirValor(QStringLiteral("pagamento%1").arg(i), 0);
      cf.Gravar();
    }
  } catch (const ErroBanco& e) {
    if (cf.Editando()) cf.Cancelar();
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  MostrarPagamentos();
  ValorPagamento[1]->setReadOnly(false);
  ValorPagamento[1]->setStyleSheet(kBrancoPagamento);
  DescontoPercentual->setText(db.VendaX.Texto(QStringLiteral("serie")));
  DbDesconto->setText(N::TextoSimples(db.VendaX.Numero(QStringLiteral("descontototal")), 2));
  if (Forma[1]->count() == 0) EncheFormaPagamento();
  Forma[1]->setCurrentIndex(Forma[1]->findText(QStringLiteral("DINHEIRO")));
  const QString padroes[] = {CaixaForma2, CaixaForma3, CaixaForma4};
  for (int i = 2; i <= 12; ++i) Forma[i]->setCurrentIndex(i <= 4 ? Forma[i]->findText(padroes[i - 2]) : -1);
  const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  for (int i = 2; i <= 4; ++i) Contagem_[i]->setText(hoje);
  LbTroco->hide();
  LbRepique->hide();
  EdRepique->hide();
  if (Pagina() == TPagina::Delivery) {
    TFormProceda::FocaControle(PrimeiroCampoDelivery());
  } else {
    PnForma->raise();
    TFormProceda::CentralizaPainel(PnForma, ValorPagamento[1], width(), height(), true);
  }
  return true;
}

// A delivery order's payment starts on its discount, or on the first amount
// where the terminal shows no discount fields (the keys never stay on the
// item entry behind the panel).
QWidget* TRestaurante::PrimeiroCampoDelivery() const {
  return m_ajustes.PrecontaDesconto ? static_cast<QWidget*>(DbDesconto) : ValorPagamento[1];
}

void TRestaurante::EncheFormaPagamento() {
  QStringList descricoes;
  TConexao* conexao = &hub().ConexaoFormas();
  try {
    TConsulta q(conexao);
    q.SetSQL(QStringLiteral("select descricao from formapag where Descricao<>'TROCA' and descricao<>'REPIQUE' and "
                            "Descricao not like 'SANGRIA%'"));
    q.Open();
    for (; !q.Eof(); q.Next()) descricoes << q.Fields(0).AsString();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  const QStringList todas = RP::FormasDaLista(descricoes, true), semDinheiro = RP::FormasDaLista(descricoes, false);
  // A form already chosen stays chosen while the table still holds it.
  for (int i = 1; i <= 12; ++i) {
    const QSignalBlocker semMudanca(Forma[i]);
    const QString escolhida = Forma[i]->currentIndex() >= 0 ? Forma[i]->currentText() : QString();
    Forma[i]->clear();
    Forma[i]->addItems(i == 1 ? todas : semDinheiro);
    Forma[i]->setCurrentIndex(escolhida.isEmpty() ? -1 : Forma[i]->findText(escolhida));
  }
  // The delivery panel's two forms, cash only in the first.
  for (QComboBox* c : {FormaDelivery1, FormaDelivery2}) {
    const QSignalBlocker semMudanca(c);
    const QString escolhida = c->currentIndex() >= 0 ? c->currentText() : QString();
    c->clear();
    c->addItems(c == FormaDelivery1 ? todas : semDinheiro);
    c->setCurrentIndex(escolhida.isEmpty() ? -1 : c->findText(escolhida));
  }
}

void TRestaurante::ImFormaClick() {
  EditarTabelaPorNome(QStringLiteral("FormaPagamento"), QString(), QStringLiteral("formapagamentover"), Forma[2],
                      QString());
  EncheFormaPagamento();
}

// ---------------------------------------------------------------------------
// The amounts

void TRestaurante::MostrarPagamentos() {
  TRegistroEditavel& cf = MelvoraDb->CfBalcao;
  for (int i = 1; i <= 12; ++i)
    ValorPagamento[i]->setText(N::TextoSimples(cf.Vazio() ? 0 : cf.Numero(QStringLiteral("pagamento%1").arg(i)), 2));
}

void TRestaurante::GravarValorPagamento(int n) {
  if (n < 1 || n > 12) return;
  TRegistroEditavel& cf = MelvoraDb->CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  if (cf.Vazio()) return;
  const double valor = N::Arredonda2(N::TextoParaValor(ValorPagamento[n]->text()));
  ValorPagamento[n]->setText(N::TextoSimples(valor, 2));
  if (cf.Numero(QStringLiteral("pagamento%1").arg(n)) == valor) return;
  if (!cf.Editando()) cf.Editar();
  cf.DefinirValor(QStringLiteral("pagamento%1").arg(n), valor);
  cf.Gravar();
}

void TRestaurante::PrimeiroPagamentoDaConta(bool editando) {
  TMelvoraDb& db = *MelvoraDb;
  TRegistroEditavel& cf = db.CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  if (cf.Vazio()) return;
  if (!cf.Editando()) cf.Editar();
  const bool delivery = Pagina() == TPagina::Delivery;
  cf.DefinirValor(QStringLiteral("pagamento1"),
                  RP::PrimeiroPagamento(delivery, db.VendaX.Numero(QStringLiteral("total")),
                                        delivery ? db.VendaX.Numero(QStringLiteral("frete")) : 0, 0));
  if (!editando) cf.Gravar();
  ValorPagamento[1]->setText(N::TextoSimples(cf.Numero(QStringLiteral("pagamento1")), 2));
  if (!delivery) {
    ValorPagamento[1]->setReadOnly(false);
    ValorPagamento[1]->setStyleSheet(kBrancoPagamento);
  }
}

void TRestaurante::MostrarTotalPagamento() {
  const TRegistroEditavel& venda = MelvoraDb->VendaX;
  const double total = venda.Numero(QStringLiteral("total"));
  ValorTotal->setText(N::TextoAgrupado(total, 2, 18));
  if (hub().EhConfigLocal(QStringLiteral("displaytorregertec"))) EscreveTorre(1, 1, RP::LinhaTorreTotal(total));
  MostrarServicoPagamento(NumeroVendaAtual(), venda.Texto(QStringLiteral("empresa")));
}

void TRestaurante::MostrarServicoPagamento(const QString& numero, const QString& empresa) {
  double servico = 0;
  try {
    if (!numero.isEmpty()) servico = DadosPreConta::TotalServico(hub().VarnelRede, empresa, numero);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  if (servico > 0)
    EdServico->setText(N::TextoAgrupado(servico, 2, 18));
  else
    EdServico->clear();
  if (Pagina() == TPagina::Delivery) MostrarTaxaDeEntrega(servico > 0);
}

void TRestaurante::ValorPagamento1Enter() {
  TMelvoraDb& db = *MelvoraDb;
  TRegistroEditavel& cf = db.CfBalcao;
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  if (cf.Vazio()) return;
  const bool delivery = Pagina() == TPagina::Delivery;
  const double repique = N::TextoParaValor(EdRepique->text());
  double valor;
  if (delivery && db.VendaX.Numero(QStringLiteral("frete")) > 0)
    valor = N::Arredonda2(std::max(db.VendaX.Numero(QStringLiteral("frete")),
                                   N::TruncaDecimais(db.VendaX.Numero(QStringLiteral("total")))) -
                          N::TruncaDecimais(repique));
  else
    valor = RP::PrimeiroPagamento(false, db.VendaX.Numero(QStringLiteral("total")), 0, repique);
  if (!cf.Editando()) cf.Editar();
  cf.DefinirValor(QStringLiteral("pagamento1"), valor);
  cf.Gravar();
  ValorPagamento[1]->setText(N::TextoSimples(valor, 2));
  if (!delivery) {
    ValorPagamento[1]->setReadOnly(false);
    ValorPagamento[1]->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
  }
  ValorPagamento[1]->selectAll();
}

void TRestaurante::Forma1Enter() { Forma[1]->setProperty("Tag", 0); }

// ---------------------------------------------------------------------------
// Closing

void TRestaurante::SaidaFormaClick(QObject* sender) {
  TMelvoraDb& db = *MelvoraDb;
  EdMesaPagamento->setProperty("Tag", 0);
  if (N::TextoParaValor(EdRepique->text()) > 0 && sender != DEntrada && !NumeroVendaAtual().isEmpty()) {
    TItemRepique sem;
    sem.Numero = NumeroVendaAtual();
    sem.Empresa = db.VendaX.Texto(QStringLiteral("empresa"));
    db.GravarRepique(sem);
    const QSignalBlocker semMudanca(EdRepique);
    EdRepique->setText(QStringLiteral("0,00"));
  }
  PnForma->hide();
  AtivarTimerPorTag(TempoRefresh);
  // The delivery's order again: its row on the list as stored now (the fee
  // the panel put on, the payment).
  if (Pagina() == TPagina::Delivery)
    MontaDelivery(NumeroVendaAtual());
  else
    SetaMesaPerifericaNovo(MesaFocada());
  // The counter has no table field: its next item is typed in "Código".
  // Nor has the delivery page: the keys go back to its order list, where
  // Esc leaves and Alt+I begins the next order.
  if (ModoBalcao)
    TFormProceda::FocaControle(DEntrada);
  else if (Pagina() == TPagina::Delivery)
    TFormProceda::FocaControle(DbgDelivery);
  else
    FocarDbMesa();
}

// ---------------------------------------------------------------------------
// The panel's own field rules and keys

void TRestaurante::EntradaPagamento(QWidget* campo) {
  // What an amount holds is taken whole by the first key, on the hall's
  // payment panel and on the fast food's.
  if (auto* e = qobject_cast<QLineEdit*>(campo); e && (PnForma->isAncestorOf(e) || PnFastPagar->isAncestorOf(e)))
    e->selectAll();
  if (campo == ValorPagamento[1])
    ValorPagamento1Enter();
  else if (campo == Forma[1])
    Forma1Enter();
  else if (campo == DescontoPercentual)
    DescontoPercentualEnter();
}

bool TRestaurante::SaidaPagamento(QWidget* campo) {
  if (!campo || !(PnForma->isAncestorOf(campo) || PnDesconto->isAncestorOf(campo))) return false;
  // The panel closed under the field: nothing to check.
  if (!PnForma->isVisible() && PnForma->isAncestorOf(campo)) {
    campo->setStyleSheet(QString());
    return true;
  }
  if (campo == EdMesaPagamento) {
    // Left after a jump back (Alt+M) or not: the table typed is loaded.
    EdMesaPagamento->setProperty("Tag", 0);
    EdMesaPagamentoExit();
    return true;
  }
  // Its rule ran already when Enter moved on.
  if (campo->property("SaidaFeita").toBool()) {
    campo->setProperty("SaidaFeita", false);
    return true;
  }
  if (campo == DbDesconto) return DbDescontoExit(), true;
  if (campo == DescontoPercentual) return DescontoPercentualExit(), true;
  if (campo == EdRepique) return EdRepiqueExit(), true;
  if (campo == DescontoP) return DescontoPExit(), true;
  if (campo == DescontoR) return DescontoRExit(), true;
  if (campo == AcrescimoP) return AcrescimoPExit(), true;
  if (campo == AcrescimoR) return AcrescimoRExit(), true;
  for (int i = 1; i <= 12; ++i)
    if (campo == ValorPagamento[i]) GravarValorPagamento(i);
  return false;
}

bool TRestaurante::TeclaPagamento(QWidget* campo, QKeyEvent* k) {
  if (PnTransferencia->isAncestorOf(campo)) return TransferePress(campo, k);
  if (PnDesconto->isAncestorOf(campo)) return DescontoPKeyPress(campo, k);
  if (DescontoPercentualKeyDown(campo, k)) return true;
  if (campo == EdMesaPagamento) return TransferePress(campo, k);
  if (campo == DbDesconto) return DbDescontoKeyPress(k);
  if (campo == DescontoPercentual) return DescontoPercentualKeyPress(k);
  return DocKeyPress(campo, k);
}

bool TRestaurante::TransferePress(QWidget* campo, QKeyEvent* k) {
  if (enterPagamento(k)) {
    if (campo == TransfereMesaOrigem)
      TFormProceda::FocaControle(TransfereMesaDestino);
    else if (campo == TransfereMesaDestino)
      BtTransfereSigaClick();
    else if (campo == EdMesaPagamento)
      TFormProceda::FocaControle(ValorPagamento[1]);
    else
      return false;
    return true;
  }
  if (k->key() != Qt::Key_Escape) return false;
  if (campo == EdMesaPagamento) {
    if (!m_ajustes.MesaPadrao.trimmed().isEmpty()) EdMesaPagamento->setText(m_ajustes.MesaPadrao);
    SaidaFormaClick();
  } else if (PnTransferencia->isAncestorOf(campo)) {
    BtTransfereSaidaClick();
  } else {
    return false;
  }
  return true;
}

void TRestaurante::SaltarPagamento(QWidget* destino) {
  // The fields left on the way keep their walk rules to themselves.
  const QVariant tag = EdMesaPagamento->property("Tag");
  EdMesaPagamento->setProperty("Tag", -1);
  TFormProceda::FocaControle(destino);
  if (destino != EdMesaPagamento) EdMesaPagamento->setProperty("Tag", tag);
}

// ---------------------------------------------------------------------------
// The pre-bill

void TRestaurante::PreContaClick() {
  const QString mesa = RotinasTexto::TextoOuPadrao(m_ajustes.MesaPadrao, MesaFocada());
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TMelvoraPreconta.Executar"),
                            {mesa, N::TextoGeral(MelvoraDb->VendaX.Numero(QStringLiteral("frete"))), NomeCliente().trimmed(),
                             NomeVendedor->text().trimmed(), hub().EmpresaPadrao.Text, BtServicoGeral->text(),
                             QString()});
  MelvoraDb->Scroll();
  MontaMesa(&TempoRefresh);
  for (QWidget* w : std::initializer_list<QWidget*>{DbMesa, DbgVenda, DbMesa}) TFormProceda::FocaControle(w);
}
