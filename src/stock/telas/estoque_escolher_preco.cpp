/*
 * Picks one of six prices of a product and leaves it, as text, in the hub's PrecoEscolhido.
 * Executar reads the prices, decides which tiers are open and either takes the customer's tier at
 * once or runs the window, where eventFilter turns a typed digit into a call of Escolher. A tier
 * is 1 to 6 for the user and 0 to 5 in m_precos, m_visivel and Preco. Closing goes through
 * encerrar, whose flag also keeps the window from opening after a failed choice.
 */
#include "stock/telas/estoque_escolher_preco.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

TEstoqueEscolherPreco* EstoqueEscolherPreco = nullptr;

namespace {
using N = RotinasNumero;
using AtalhosHub::hub;
// The order fixes the tier numbers: position 0 is digit 1. kDesenho and the tiers table in
// Executar follow the same order, so the three must change together.
const char* const kCampos[6] = {"precovenda", "precorevenda", "precocusto", "precopromocao", "precopromocaorevenda",
                                "precocompra"};
const char* const kDesenho[6] = {"      R$ Venda",           "      R$ Revenda",          "      R$ Custo",
                                 "      R$ Promoção Venda",  "      R$ Promoção Revenda", "      R$ Compra"};
}  // namespace

TEstoqueEscolherPreco::TEstoqueEscolherPreco(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
  EstoqueEscolherPreco = this;
  setObjectName(QStringLiteral("EstoqueEscolherPreco"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  PnEscolherPreco = new QFrame(this);
  PnEscolherPreco->setObjectName(QStringLiteral("PnEscolherPreco"));
  PnEscolherPreco->setStyleSheet(QStringLiteral("#PnEscolherPreco { background: navy; } QLabel { color: white; }"));
  fora->addWidget(PnEscolherPreco);
  auto* l = new QVBoxLayout(PnEscolherPreco);
  auto* topo = new QHBoxLayout;
  ImTitulo = new QLabel(QStringLiteral("  Escolha o Preço de Venda"), PnEscolherPreco);
  ImTitulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
  Sair = new QPushButton(QStringLiteral("Esc"), PnEscolherPreco);
  Sair->setObjectName(QStringLiteral("Sair"));
  Sair->setToolTip(QStringLiteral("Saída"));
  Sair->setFocusPolicy(Qt::NoFocus);
  topo->addWidget(ImTitulo, 1);
  topo->addWidget(Sair);
  l->addLayout(topo);
  DefinaDireitos = new QLabel(QStringLiteral("defina direitos"), PnEscolherPreco);
  l->addWidget(DefinaDireitos);
  for (int i = 0; i < 6; ++i) {
    Preco[i] = new QLabel(QString::fromUtf8(kDesenho[i]), PnEscolherPreco);
    Preco[i]->hide();
    l->addWidget(Preco[i]);
  }
  auto* escolha = new QHBoxLayout;
  SuaEscolha = new QLabel(QStringLiteral(" Sua Escolha --->"), PnEscolherPreco);
  PrecoEscolhido = new QLineEdit(PnEscolherPreco);
  PrecoEscolhido->setObjectName(QStringLiteral("PrecoEscolhido"));
  PrecoEscolhido->setMaxLength(1);
  PrecoEscolhido->setFixedWidth(40);
  escolha->addWidget(SuaEscolha);
  escolha->addWidget(PrecoEscolhido);
  escolha->addStretch();
  l->addLayout(escolha);
  PrecoEscolhido->installEventFilter(this);
  connect(Sair, &QPushButton::clicked, this, [this] { encerrar(); });
  // Executar reports a choice by comparing this text with "0", so the zero has to be there before
  // a price is taken.
  hub().PrecoEscolhido.Text = QStringLiteral("0");
  TFormProceda::TipoVideo(this);
}

TEstoqueEscolherPreco::~TEstoqueEscolherPreco() {
  if (EstoqueEscolherPreco == this) EstoqueEscolherPreco = nullptr;
}

// The range is tested first, so a digit of 0 or 7 gives false without touching the array.
bool TEstoqueEscolherPreco::TierVisivel(int digito) const { return digito >= 1 && digito <= 6 && m_visivel[digito - 1]; }

// May be called before the window is on screen, as when the dollar rate is missing. Then there is
// nothing to reject, and the flag tells Executar not to open it.
void TEstoqueEscolherPreco::encerrar() {
  m_encerrado = true;
  if (isVisible()) reject();
}

bool TEstoqueEscolherPreco::Executar(const QString& recno, const QString&, const QString& data) {
  TFormProceda& p = hub();
  m_data = data;
  m_encerrado = false;
  // Clears the last product's prices and tiers, since the same window can be run again. A product
  // that is not found keeps six zeros.
  for (double& v : m_precos) v = 0;
  for (bool& v : m_visivel) v = false;
  try {
    TConsulta c(&p.VarnelRede);
    c.SetSQL(QStringLiteral("select precocompra,precovenda,precocusto,precorevenda,precopromocao,precopromocaorevenda "
                            "from estoque where recno=:recno"));
    c.ParamByName(QStringLiteral("recno")) = recno;
    c.Open();
    if (!c.Eof())
      for (int i = 0; i < 6; ++i) m_precos[i] = c.FieldByName(QString::fromLatin1(kCampos[i])).AsFloat();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }

  const int cliente = int(N::TextoParaInteiro(p.PrecoCliente.Text));
  if (cliente > 0) {
    // The customer's tier: 1 sale, 2 promotion, 3 resale, 4 promotion resale.
    static const int tier[5] = {0, 1, 4, 2, 5};
    // A customer value of 2 gives tier 4, which is index 3, precopromocao. A value above 4 takes
    // no price and opens no window.
    if (cliente <= 4) {
      m_visivel[tier[cliente] - 1] = true;
      Preco[tier[cliente] - 1]->show();
      Escolher(tier[cliente], true);
    }
    return p.PrecoEscolhido.Text != QLatin1String("0");
  }

  PrecoEscolhido->clear();
  const int decimais = int(N::TextoParaInteiro(p.Decimais.Text));
  const QString moeda = p.Moeda.Text;
  const struct {
    QString rotulo;
    const char* direito;
    bool opcao;
  } tiers[6] = {{NomePrecoVenda, nullptr, VisivelPrecoVenda},
                {NomePrecoRevenda, "movimentoescolherprecorevenda", VisivelPrecoRevenda},
                {moeda + QStringLiteral(" Custo"), "movimentoescolherprecocusto", VisivelPrecoCusto},
                {NomePrecoPromocao, "movimentoescolherprecopromocao", VisivelPrecoPromocao},
                {NomePrecoPromocaoRevenda, "movimentoescolherprecopromocaorevenda", VisivelPrecoPromocaoRevenda},
                {moeda + QStringLiteral(" Compra"), "movimentoescolherprecocompra", VisivelPrecoCompra}};
  int mostrados = 0, ultimo = 0;
  for (int i = 0; i < 6; ++i) {
    Preco[i]->hide();
    const auto& t = tiers[i];
    // The sale price depends on its option alone and is listed even at zero. The other tiers need
    // the user's right, the option and a price above zero, so a resale price of 0 is left out.
    const bool ver = t.direito ? (p.TemDireito(QString::fromLatin1(t.direito)) && t.opcao && m_precos[i] > 0) : t.opcao;
    if (!ver) continue;
    m_visivel[i] = true;
    Preco[i]->setText(QStringLiteral("   %1 - ").arg(i + 1) + t.rotulo + QStringLiteral(" = ") +
                      N::TextoAgrupado(m_precos[i], decimais, 15));
    Preco[i]->show();
    ++mostrados;
    ultimo = i + 1;
  }
  DefinaDireitos->setVisible(mostrados == 0);
  // A single tier is taken before the window opens, so its price is already in the hub if the user
  // leaves with Esc. m_encerrado is set here only when no dollar rate was found, and the window is
  // then skipped.
  if (mostrados == 1) Escolher(ultimo, true);
  if (!m_encerrado) {
    PnEscolherPreco->adjustSize();
    adjustSize();
    PrecoEscolhido->setFocus();
    exec();
  }
  return p.PrecoEscolhido.Text != QLatin1String("0");
}

// Stores the price of one tier. Without ConverterDolar it first needs the rate of the document
// date; a missing rate or a failed query gives the message and closes without storing. With a
// price of 10 and a rate of 5 the hub receives 50.
void TEstoqueEscolherPreco::Escolher(int digito, bool deUmaVez) {
  TFormProceda& p = hub();
  ReiniciarTimer(p.TempoFilme);
  double fator = 1;
  if (!ConverterDolar) {
    const QDate dia = QDate::fromString(m_data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    TConsulta c(&p.VarnelRede);
    c.SetSQL(QStringLiteral("select valor from dolar where data=:data limit 1"));
    // A text that is not a valid date is passed on as it stands.
    c.ParamByName(QStringLiteral("data")) = dia.isValid() ? QVariant(dia) : QVariant(m_data);
    bool achou = false;
    try {
      c.Open();
      achou = !c.Eof();
      if (achou) fator = c.Fields(0).AsFloat();
    } catch (const ErroBanco&) {
    }
    if (!achou) {
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(" não foi encontrada a data [") + m_data +
                          QStringLiteral("] na tabela de conversão do dolar operação abortada !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      encerrar();
      return;
    }
  }
  // A digit whose tier is not listed closes the window and leaves the hub's text untouched.
  if (!TierVisivel(digito)) {
    encerrar();
    return;
  }
  p.PrecoEscolhido.Text = N::TextoGeral(fator * m_precos[digito - 1]);
  if (!deUmaVez) {
    // The digit enters the edit, and the change closes the window.
    PrecoEscolhido->setText(QString::number(digito));
    encerrar();
  }
}

bool TEstoqueEscolherPreco::eventFilter(QObject* objeto, QEvent* evento) {
  // Handles the keys before the edit sees them. Digits 1 to 6 go to Escolher, which puts the digit
  // in the edit itself; other printable keys are swallowed, while keys such as Backspace pass
  // through.
  if (objeto == PrecoEscolhido && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    ReiniciarTimer(hub().TempoFilme);
    if (k->key() == Qt::Key_Escape) {
      encerrar();
      return true;
    }
    const QString t = k->text();
    if (t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('6')) {
      Escolher(t[0].digitValue());
      return true;
    }
    if (!t.isEmpty() && t[0].isPrint()) return true;  // nothing else enters the edit
  }
  return QDialog::eventFilter(objeto, evento);
}
