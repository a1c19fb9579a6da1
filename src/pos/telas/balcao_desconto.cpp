// Discounts and surcharges at the register: the item panel `PnDesconto`
// (a new item by its code with a fiscal printer, the current item without
// one: quantity, price, discount and surcharge as a percentage or a value,
// measures and unit conversion), the whole-sale discount of the payment
// panel with its release, the promotion-price toggle, and the tax totals of
// the invoice printed for a recorded sale.
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "pos/caixa_db.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/regras/desconto_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/balcao.h"
#include "pos/telas/passos_venda.h"
#include "schema/carga_configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/dados/configuracao.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "stock/produto_venda.h"

namespace {

using AtalhosHub::hub;
using AtalhosHub::apelido;

bool descontoComFiscal() { return !ImpressoraFiscal.isEmpty(); }
int descontoDecimais() { return RotinasNumero::DecimaisConfigurados(); }
double descontoNumero(const QLineEdit* e) { return RotinasNumero::TextoParaValor(e->text()); }
int descontoCorTema() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}
const QString kDescontoAmarelo = QStringLiteral("background-color: #FFFF80;");
const QString kDescontoCinza = QStringLiteral("background-color: #C0C0C0;");

// A message after the user's nickname; the focus then goes to `foco`.
void avisoDesconto(const QString& texto, const QString& titulo, const QString& tipo, QWidget* foco = nullptr) {
  MostrarMensagem(apelido() + texto, titulo, tipo);
  if (foco) TFormProceda::FocaControle(foco);
}

// The item columns the panel's fields stand for.
struct CampoPainel {
  QLineEdit* TBalcao::*Campo;
  const char* Coluna;
};
const CampoPainel kCamposPainel[] = {{&TBalcao::DbQuantidade, "qtde"},    {&TBalcao::DbDescontoUnitario, "precovenda"},
                                     {&TBalcao::DescontoP, "desconto"},   {&TBalcao::DescontoR, "vldesconto"},
                                     {&TBalcao::AcrescimoP, "acrescimo"}, {&TBalcao::AcrescimoR, "vlacrescimo"}};

// The keys and the leaving of the item panel's and the payment panel's
// discount fields.
class TeclasDoDesconto : public TFiltroDaJanela<TBalcao> {
public:
  using TFiltroDaJanela::TFiltroDaJanela;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    TBalcao* b = Janela();
    if (!b) return false;
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (!campo) return false;
    if (evento->type() == QEvent::FocusIn) {
      if (campo == b->DescontoPercentual) ligar(true);
      if (campo == b->DbDesconto) ligar(false);
      if (campo == b->Valor[1]) b->Valor1Enter();
      return false;
    }
    if (evento->type() == QEvent::FocusOut) {
      // Leaving by the mouse: the field's rule, once for what was typed.
      if (campo->property("lido").toString() == campo->text()) return false;
      sair(campo);
      return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_F2) {
      if (campo == b->DbCodigo) {
        b->EstokClick();
        return true;
      }
      if (b->PnForma->isAncestorOf(campo)) {
        b->DescontoPercentualKeyDown(campo);
        return true;
      }
    }
    QChar c = TBalcao::CaractereDaTecla(k);
    if (c.isNull()) return false;
    const QChar original = c;
    if (campo == b->DbCodigo) {
      b->DbCodigoKeyPress(c);
    } else if (b->GrupoEmbalagem->isAncestorOf(campo)) {
      b->ConversaoKeyPress(campo, c);
    } else if (campo == b->DbDesconto || campo == b->DescontoPercentual) {
      // Typing in a field is being in it: the percentage's change rule
      // follows the field typed in.
      ligar(campo == b->DescontoPercentual);
      if (c == QLatin1Char('\r')) {
        sair(campo);
        TFormProceda::FocaControle(campo == b->DbDesconto ? static_cast<QWidget*>(b->DescontoPercentual) : b->Valor[1]);
        c = QChar();
      } else if (c == QChar(0x1b)) {
        if (campo == b->DescontoPercentual)
          campo->setText(RotinasNumero::TextoAgrupado(0, RotinasNumero::DecimaisConfigurados(), 15));
        b->SaidaFormaClick();
        c = QChar();
      } else {
        b->DocKeyPress(c);
      }
    } else if (b->PnForma->isAncestorOf(campo)) {
      b->DocKeyPress(c);
    } else {
      b->DescontoPKeyPress(campo, c);
    }
    if (c.isNull()) return true;
    if (c == original) return false;
    campo->insert(QString(c));
    return true;
  }

private:
  void ligar(bool sim) { Janela()->setProperty("descontoPercentualLigado", sim); }
  void sair(QLineEdit* campo) {
    TBalcao* b = Janela();
    campo->setProperty("lido", campo->text());
    if (campo == b->DescontoP) b->DescontoPExit();
    else if (campo == b->DescontoR) b->DescontoRExit();
    else if (campo == b->AcrescimoP) b->AcrescimoPExit();
    else if (campo == b->DbProduto) b->DbProdutoExit();
    else if (campo == b->DbDesconto) b->DbDescontoExit();
    else if (campo == b->DescontoPercentual) b->DescontoPercentualExit();
  }
};

QLineEdit* campoDesconto(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromUtf8(nome));
  return e;
}

QLabel* rotuloDesconto(QWidget* pai, const QString& texto) { return new QLabel(texto, pai); }

}  // namespace

// ---------------------------------------------------------------------------
// The panel

void TBalcao::montarPainelDesconto() {
  delete PnDesconto->layout();
  PnDesconto->setFrameShape(QFrame::Panel);
  PnDesconto->setFrameShadow(QFrame::Raised);
  PnDesconto->setAutoFillBackground(true);
  PnDesconto->setStyleSheet(QStringLiteral("#PnDesconto { background-color: #E8E8E8; }"));
  auto* raiz = new QVBoxLayout(PnDesconto);
  raiz->setContentsMargins(0, 0, 0, 8);
  LbAcrescimoDesconto = new QLabel(QStringLiteral("  Desconto / Acréscimo por ítem"), PnDesconto);
  LbAcrescimoDesconto->setObjectName(QStringLiteral("LbAcrescimoDesconto"));
  LbAcrescimoDesconto->setStyleSheet(
      QStringLiteral("background-color: #000080; color: white; font-weight: bold; padding: 4px;"));
  LbAcrescimoDesconto->setCursor(Qt::SizeAllCursor);
  new TArrastePainel(LbAcrescimoDesconto, PnDesconto);
  raiz->addWidget(LbAcrescimoDesconto);

  DbCodigo = campoDesconto(PnDesconto, "DbCodigo");
  DbQuantidade = campoDesconto(PnDesconto, "DbQuantidade");
  DescontoP = campoDesconto(PnDesconto, "DescontoP");
  DescontoR = campoDesconto(PnDesconto, "DescontoR");
  AcrescimoP = campoDesconto(PnDesconto, "AcrescimoP");
  AcrescimoR = campoDesconto(PnDesconto, "AcrescimoR");
  AcrescimoTotal = campoDesconto(PnDesconto, "AcrescimoTotal");
  auto* grade = new QGridLayout;
  grade->setContentsMargins(10, 4, 10, 4);
  grade->setHorizontalSpacing(8);
  const std::pair<const char*, QWidget*> linhas[][2] = {
      {{"Código", DbCodigo}, {"Produto", DbProduto}},
      {{"Quantidade", DbQuantidade}, {"Preço Unitário", DbDescontoUnitario}},
      {{"Desconto %", DescontoP}, {"Desconto R$", DescontoR}},
      {{"Acréscimo %", AcrescimoP}, {"Acréscimo R$", AcrescimoR}},
      {{"Acréscimo no Total R$", AcrescimoTotal}, {nullptr, nullptr}},
  };
  int l = 0;
  for (const auto& linha : linhas) {
    for (int c = 0; c < 2; ++c) {
      if (!linha[c].second) continue;
      grade->addWidget(rotuloDesconto(PnDesconto, QString::fromUtf8(linha[c].first)), l, c * 2);
      grade->addWidget(linha[c].second, l, c * 2 + 1);
    }
    ++l;
  }
  DbProduto->setMinimumWidth(260);
  raiz->addLayout(grade);

  // Measures of a piece cut to size.
  auto* medidas = new QHBoxLayout;
  medidas->setContentsMargins(10, 0, 10, 0);
  for (const auto& [texto, campo] : {std::pair{"Altura", DbAltura}, std::pair{"Largura", DbLargura},
                                     std::pair{"Espessura", DbEspessura}, std::pair{"Peças", DbQtde}}) {
    medidas->addWidget(rotuloDesconto(PnDesconto, QString::fromUtf8(texto)));
    campo->setMaximumWidth(70);
    medidas->addWidget(campo);
  }
  raiz->addLayout(medidas);

  // Unit conversion, in two rows.
  QLabel* lbUE = GrupoEmbalagem->findChild<QLabel*>(QStringLiteral("LbUE"));
  delete GrupoEmbalagem->layout();
  auto* lu = new QGridLayout(GrupoEmbalagem);
  lu->setContentsMargins(10, 0, 10, 0);
  U_Unidade = campoDesconto(GrupoEmbalagem, "U_Unidade");
  U_Relacao = campoDesconto(GrupoEmbalagem, "U_Relacao");
  U_Quantidade = campoDesconto(GrupoEmbalagem, "U_Quantidade");
  U_PrecoUnitario = campoDesconto(GrupoEmbalagem, "U_PrecoUnitario");
  U_PrecoTotal = campoDesconto(GrupoEmbalagem, "U_PrecoTotal");
  U_PrecoTotal->setReadOnly(true);
  SpeedButton1 = new QToolButton(GrupoEmbalagem);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(QStringLiteral("&U/E"));
  ConversorUnidadeSiga = new QToolButton(GrupoEmbalagem);
  ConversorUnidadeSiga->setObjectName(QStringLiteral("ConversorUnidadeSiga"));
  ConversorUnidadeSiga->setText(QStringLiteral("Siga"));
  lu->addWidget(SpeedButton1, 0, 0);
  if (lbUE) lbUE->hide();
  UE->setMaximumWidth(40);
  lu->addWidget(UE, 0, 1);
  const std::pair<const char*, QLineEdit*> conversao[] = {{"Unid.", U_Unidade},         {"Relação", U_Relacao},
                                                          {"Qtde", U_Quantidade},       {"Preço Unit.", U_PrecoUnitario},
                                                          {"Total", U_PrecoTotal}};
  int n = 0;
  for (const auto& [texto, campo] : conversao) {
    const int linha = n < 2 ? 0 : 1, coluna = n < 2 ? 2 + n * 2 : (n - 2) * 2;
    lu->addWidget(rotuloDesconto(GrupoEmbalagem, QString::fromUtf8(texto)), linha, coluna);
    campo->setMaximumWidth(90);
    lu->addWidget(campo, linha, coluna + 1);
    ++n;
  }
  lu->addWidget(ConversorUnidadeSiga, 1, 6);
  raiz->addWidget(GrupoEmbalagem);

  DescontoSaida = new QToolButton(PnDesconto);
  DescontoSaida->setObjectName(QStringLiteral("DescontoSaida"));
  DescontoSaida->setText(QStringLiteral("Esc"));
  auto* botoes = new QHBoxLayout;
  botoes->setContentsMargins(10, 0, 10, 0);
  botoes->addStretch();
  botoes->addWidget(DescontoSaida);
  raiz->addLayout(botoes);

  // The promotion toggle stands with the whole-sale discount.
  DescontoEspecialCaixa->setParent(PnForma);
  if (PnForma->layout())
    for (QHBoxLayout* h : PnForma->layout()->findChildren<QHBoxLayout*>())
      if (h->indexOf(DescontoConcedido) >= 0) h->addWidget(DescontoEspecialCaixa);

  connect(DescontoSaida, &QToolButton::clicked, this, [this] { DescontoSaidaClick(true); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { TFormProceda::FocaControle(UE); });
  connect(ConversorUnidadeSiga, &QToolButton::clicked, this, [this] { ConversorUnidadeSigaClick(); });
  connect(UE, &QLineEdit::textChanged, this, [this] { UEChange(); });
  connect(U_Quantidade, &QLineEdit::textChanged, this, [this] { U_QuantidadeChange(); });
  connect(DbCodigo, &QLineEdit::textChanged, this, [this] { DbCodigoChange(); });
  connect(DescontoEspecialCaixa, &QPushButton::clicked, this, [this] { DescontoEspecialCaixaClick(); });
  connect(DescontoPercentual, &QLineEdit::textEdited, this, [this] {
    if (property("descontoPercentualLigado").toBool()) DescontoPercentualChange();
  });

  m_teclasDesconto = new TeclasDoDesconto(this, m_fim);
  for (QLineEdit* e : PnDesconto->findChildren<QLineEdit*>()) e->installEventFilter(m_teclasDesconto);
  for (QLineEdit* e : PnForma->findChildren<QLineEdit*>()) e->installEventFilter(m_teclasDesconto);
  PnDesconto->adjustSize();
}

void TBalcao::mostrarItemNoPainel() {
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  const int d = descontoDecimais();
  DbQuantidade->setText(TextoQuantidade(it.Numero(QStringLiteral("qtde"))));
  DbDescontoUnitario->setText(TextoDinheiro(it.Numero(QStringLiteral("precovenda")), d));
  for (const auto& [campo, coluna] : {std::pair{DescontoP, "desconto"}, std::pair{DescontoR, "vldesconto"},
                                      std::pair{AcrescimoP, "acrescimo"}, std::pair{AcrescimoR, "vlacrescimo"}})
    campo->setText(TextoDinheiro(it.Numero(QString::fromLatin1(coluna)), 2));
  for (QLineEdit* e : PnDesconto->findChildren<QLineEdit*>()) e->setProperty("lido", e->text());
}

void TBalcao::gravarCampoDoPainel(QLineEdit* campo) {
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  for (const CampoPainel& c : kCamposPainel) {
    if (this->*c.Campo != campo) continue;
    const QString coluna = QString::fromLatin1(c.Coluna);
    if (!it.Editando() && !it.Editar()) return;
    const QString texto = campo->text().trimmed().isEmpty() ? QStringLiteral("0") : campo->text();
    if (coluna == QLatin1String("qtde") || coluna == QLatin1String("precovenda")) {
      if (coluna == QLatin1String("precovenda") && !m_precoLiberado) return;
      if (RotinasNumero::TextoParaValor(texto) != it.Numero(coluna)) CaixaDb->LiberaAlteracao(coluna, texto);
    } else {
      it.DefinirTexto(coluna, texto);
    }
    // A refusal cancelled the edit: the row is edited again for the panel.
    if (!it.Editando()) it.Editar();
    return;
  }
}

// ---------------------------------------------------------------------------
// Opening and closing the item panel

void TBalcao::DescontoClick() {
  TFormProceda& p = hub();
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // 1.
  if (PnDesconto->isVisible()) return;
  // 2. An item still waiting for the printer.
  if (p.VersaoEspecial.Text == QLatin1String("PAF") && descontoComFiscal()) {
    TConsulta q(&p.VarnelLocal);
    q.SetSQL(QStringLiteral("select recno from itbalcao where imprimiu='N' limit 1"));
    bool pendente = false;
    try {
      q.Open();
      pendente = !q.Eof();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
    if (pendente) {
      avisoDesconto(QStringLiteral(", aguarde a liberação da impressora fiscal !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), DEntrada);
      return;
    }
  }
  // 3. A sale always has a customer and a seller.
  if (NomeCliente->text().trimmed().isEmpty()) {
    VerClienteClick();
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  if (NomeVendedor->text().trimmed().isEmpty()) {
    VendedorClick();
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // 4.
  it.Cancelar();
  for (QLineEdit* c : {DbAltura, DbLargura, DbEspessura, DbQtde}) c->setText(QStringLiteral("1"));
  AcrescimoTotal->setText(QStringLiteral("0,00"));
  AcrescimoTotal->setEnabled(true);
  DbProduto->clear();
  m_precoLiberado = false;
  DbDescontoUnitario->setReadOnly(true);
  DbDescontoUnitario->setStyleSheet(kDescontoCinza);
  PnDesconto->adjustSize();
  // 5. With a fiscal printer a printed item never changes: a new item.
  if (descontoComFiscal()) {
    if (!it.Ativo()) CaixaDb->AbrirItens(m_ordemItens);
    if (!it.Inserir()) return;
    for (QLineEdit* c : {DbCodigo, DbQuantidade}) {
      c->setReadOnly(false);
      c->setStyleSheet(QString());
    }
    DbCodigo->clear();
    it.DefinirValor(QStringLiteral("qtde"), RotinasNumero::TextoParaValor(QtdeDisplay->text()));
    mostrarItemNoPainel();
    TFormProceda::CentralizaPainel(PnDesconto, DbCodigo, width(), height(), true);
    PnDesconto->raise();
    return;
  }
  // 6. The current item.
  if (!it.Ativo() || it.Vazio()) {
    avisoDesconto(QStringLiteral(", Não Existem Itens Lançados para dar Desconto/Acréscimo !!!"),
                  QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    return;
  }
  DbCodigo->setText(it.Texto(QStringLiteral("codigo")));
  DbCodigo->setReadOnly(true);
  DbCodigo->setStyleSheet(kDescontoCinza);
  TotalItensVenda -= it.Numero(QStringLiteral("total"));
  DbProduto->setText(it.Texto(QStringLiteral("descricao")));
  it.Editar();
  mostrarItemNoPainel();
  TFormProceda::CentralizaPainel(PnDesconto, DescontoP, width(), height(), true);
  PnDesconto->raise();
}

bool TBalcao::descartarItemDoPainel() {
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (it.Novo()) {
    // Never posted: nothing reached the printer or the table.
    it.Cancelar();
    return true;
  }
  if (it.Vazio() || it.Texto(QStringLiteral("imprimiu")) == QLatin1String("*")) return false;
  it.Cancelar();
  const qint64 recno = it.Recno();
  // Deleted without the post rules, so nothing is printed.
  ExecutaSqlLocal(QStringLiteral("delete from itbalcao where recno=") + QString::number(recno), true);
  it.Atualizar();
  return true;
}

void TBalcao::DescontoSaidaClick(bool botaoEsc) {
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (botaoEsc) {
    if (descontoComFiscal()) {
      if (descartarItemDoPainel()) {
        PnDesconto->hide();
        SaidaClick();
        return;
      }
    } else {
      it.Cancelar();
    }
  } else {
    for (const CampoPainel& c : kCamposPainel) gravarCampoDoPainel(this->*c.Campo);
    if (it.Editando() || it.Editar()) {
      try {
        it.Gravar();
      } catch (const ErroBanco& e) {
        avisoDesconto(QStringLiteral(", não foi possível gravar o ítem: ") + e.Mensagem, QStringLiteral("Atenção"),
                      QStringLiteral("ERRO"));
        it.Cancelar();
      }
    }
  }
  PnDesconto->hide();
  if (it.Ativo() && !it.Editando()) it.Atualizar();
  preencherGrade();
  SomaTotal();
  TFormProceda::FocaControle(DEntrada);
}

// ---------------------------------------------------------------------------
// Keys of the item panel

void TBalcao::DescontoPKeyPress(QLineEdit* campo, QChar& tecla) {
  ReiniciarTimer(hub().TempoFilme);
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  const TeclaPainel t = TeclaDoPainel(tecla);
  if (t == TeclaPainel::Esc) {
    DescontoP->setText(QStringLiteral("0"));
    AcrescimoP->setText(QStringLiteral("0"));
    DescontoSaidaClick(true);
    return;
  }
  if (t != TeclaPainel::Enter) return;
  // Leaving the field: what was typed goes into the item and its rule runs;
  // a rule that refused keeps the focus in the field.
  gravarCampoDoPainel(campo);
  campo->setProperty("lido", campo->text());
  setProperty("saidaRecusada", false);
  if (campo == DescontoP) DescontoPExit();
  else if (campo == DescontoR) DescontoRExit();
  else if (campo == AcrescimoP) AcrescimoPExit();
  if (!PnDesconto->isVisible() || property("saidaRecusada").toBool()) return;
  QWidget* proximo = nullptr;
  if (campo == DbQuantidade) {
    proximo = DbDescontoUnitario->isReadOnly() ? DescontoP : DbDescontoUnitario;
  } else if (campo == DbDescontoUnitario) {
    proximo = DescontoP;
  } else if (campo == DescontoP) {
    proximo = it.Numero(QStringLiteral("desconto")) > 0 ? AcrescimoP : DescontoR;
  } else if (campo == DescontoR) {
    proximo = AcrescimoP;
  } else if (campo == AcrescimoP) {
    proximo = it.Numero(QStringLiteral("acrescimo")) != 0 ? AcrescimoTotal : AcrescimoR;
  } else if (campo == AcrescimoR) {
    proximo = AcrescimoTotal;
  } else if (campo == AcrescimoTotal) {
    const double acrescimo = descontoNumero(AcrescimoTotal);
    AcrescimoTotal->setEnabled(false);
    if (acrescimo > 0 && (it.Editando() || it.Editar())) {
      const double total = it.Numero(QStringLiteral("total")) + acrescimo;
      const double qtde = it.Numero(QStringLiteral("qtde"));
      it.DefinirValor(QStringLiteral("total"), total);
      if (qtde != 0)
        it.DefinirValor(QStringLiteral("precovenda"), RotinasNumero::Arredondar(descontoDecimais(), total / qtde));
    }
    DescontoSaidaClick();
    return;
  } else if (campo == DbAltura) {
    proximo = DbLargura;
  } else if (campo == DbLargura) {
    proximo = DbEspessura;
  } else if (campo == DbEspessura) {
    proximo = DbQtde;
  } else if (campo == DbQtde) {
    const Medidas m{descontoNumero(DbLargura), descontoNumero(DbAltura), descontoNumero(DbEspessura),
                    descontoNumero(DbQtde)};
    if (!m.Unitarias() && (it.Editando() || it.Editar())) {
      const double qtde = m.Quantidade();
      it.DefinirValor(QStringLiteral("qtde"), qtde);
      it.DefinirValor(QStringLiteral("total"),
                      RotinasNumero::Arredonda2(qtde * it.Numero(QStringLiteral("precovenda"))));
      DbProduto->setText(DescricaoComMedidas(DbProduto->text(), m));
      DbProdutoExit();
      mostrarItemNoPainel();
    }
    proximo = DescontoP;
  }
  if (proximo) TFormProceda::FocaControle(proximo);
}

void TBalcao::DescontoPExit() {
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  DescontoP->setStyleSheet(QString());
  if (!it.Editando() && !it.Editar()) return;
  const double desconto = it.Numero(QStringLiteral("desconto")), preco = it.Numero(QStringLiteral("precovenda"));
  // 1. Beyond the maximum: a supervisor's release.
  if (DescontoAlemDoMaximo(desconto, DescontoMaximo)) {
    const QString motivo = QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") +
                           NomeCliente->text().trimmed() + QStringLiteral(" Produto:") +
                           it.Texto(QStringLiteral("codigo")) + QStringLiteral(" Desconto de ") +
                           RotinasNumero::TextoGeral(desconto) + QStringLiteral("% sobre Preço Venda:") +
                           TextoDinheiro(preco, descontoDecimais());
    if (!PedirLiberacao(QStringLiteral("Liberação de Desconto"), QStringLiteral("CaixaDesconto"), motivo, false,
                        descontoCorTema(), desconto, QString())) {
      it.DefinirValor(QStringLiteral("desconto"), 0.0);
      it.DefinirValor(QStringLiteral("vldesconto"), 0.0);
      mostrarItemNoPainel();
      return;
    }
  }
  // 2. Never the whole item.
  const double total = it.Numero(QStringLiteral("total"));
  if (desconto > 0 && RotinasNumero::Arredonda2(total * desconto / 100) >= total) {
    avisoDesconto(QStringLiteral(", o valor do desconto tem que ser menor que o valor do produto."),
                  QStringLiteral("Dados Incorretos"), QStringLiteral("OK"), DescontoP);
    setProperty("saidaRecusada", true);
    return;
  }
  // 3.
  if (!it.Texto(QStringLiteral("codigo")).isEmpty())
    it.DefinirValor(QStringLiteral("vldesconto"), ValorDoPercentualItem(preco, desconto));
  mostrarItemNoPainel();
}

void TBalcao::DescontoRExit() {
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  DescontoR->setStyleSheet(QString());
  if (it.Vazio() && !it.Novo()) return;
  if (!it.Editando() && !it.Editar()) return;
  const double valor = it.Numero(QStringLiteral("vldesconto")), preco = it.Numero(QStringLiteral("precovenda"));
  // 1. The value as a share of the unit price it is taken from.
  const double percentual = PercentualDoDescontoItem(valor, preco);
  if (DescontoAlemDoMaximo(percentual, DescontoMaximo)) {
    const QString motivo = QStringLiteral("Liberada Desconto superior ao Configurado o Cliente(a) ") +
                           NomeCliente->text().trimmed() + QStringLiteral(" Produto:") +
                           it.Texto(QStringLiteral("codigo")) + QStringLiteral(" Desconto de ") + hub().Moeda.Text +
                           QLatin1Char(' ') + TextoDinheiro(valor, 2) + QStringLiteral(" sobre Preço Venda:") +
                           TextoDinheiro(preco, descontoDecimais());
    if (!PedirLiberacao(QStringLiteral("Liberação de Desconto"), QStringLiteral("CaixaDesconto"), motivo, false,
                        descontoCorTema(), percentual, QString())) {
      it.DefinirValor(QStringLiteral("vldesconto"), 0.0);
      it.DefinirValor(QStringLiteral("desconto"), 0.0);
      mostrarItemNoPainel();
      return;
    }
  }
  // 2. Never the whole item.
  if (valor > 0 && valor >= it.Numero(QStringLiteral("total"))) {
    it.DefinirValor(QStringLiteral("vldesconto"), 0.0);
    it.DefinirValor(QStringLiteral("desconto"), 0.0);
    mostrarItemNoPainel();
    avisoDesconto(QStringLiteral(", o valor do desconto tem que ser menor que o valor do produto !!!"),
                  QStringLiteral("Dados Incorretos"), QStringLiteral("OK"));
    return;
  }
  // 3.
  if (it.Numero(QStringLiteral("total")) > 0) it.DefinirValor(QStringLiteral("desconto"), percentual);
  mostrarItemNoPainel();
}

void TBalcao::AcrescimoPExit() {
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  AcrescimoP->setStyleSheet(AcrescimoP->isReadOnly() ? kDescontoCinza : QString());
  if (!it.Editando() && !it.Editar()) return;
  it.DefinirValor(QStringLiteral("vlacrescimo"),
                  ValorDoPercentualItem(it.Numero(QStringLiteral("precovenda")), it.Numero(QStringLiteral("acrescimo"))));
  mostrarItemNoPainel();
}

// ---------------------------------------------------------------------------
// A new item by its code (with a fiscal printer)

void TBalcao::DbCodigoKeyPress(QChar& tecla) {
  TFormProceda& p = hub();
  ReiniciarTimer(p.TempoFilme);
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    DescontoSaidaClick(true);
    return;
  }
  if (tecla != QLatin1Char('\r')) return;
  tecla = QChar();
  QString codigo = DbCodigo->text().trimmed();
  if (codigo.isEmpty()) return;
  const QString empresa = p.EmpresaPadrao.Text;
  const auto recusar = [&](const QString& texto, bool limpar) {
    if (limpar) DbCodigo->clear();
    avisoDesconto(texto, QStringLiteral("Atenção"), QStringLiteral("OK"), DbCodigo);
  };
  TConsulta& estoque = CaixaDb->Estoque;
  estoque.Connection = &p.VarnelRede;
  const auto ler = [&](const QString& coluna, const QString& valor) {
    try {
      estoque.SetSQL(QStringLiteral("select * from estoque where ") + coluna +
                     QStringLiteral("=:v and empresa=:e limit 0,1"));
      estoque.ParamByName(QStringLiteral("v")) = valor;
      estoque.ParamByName(QStringLiteral("e")) = empresa;
      estoque.Open();
      return !estoque.Eof();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
      return false;
    }
  };
  // 1. A bought serial number.
  bool porSerial = false;
  QString fornecedor;
  if (ExisteSerie) {
    TConsulta cp(&p.VarnelRede);
    cp.SetSQL(QStringLiteral("select codigo from seriecp where codigobarra=:c and empresa=:e limit 0,1"));
    cp.ParamByName(QStringLiteral("c")) = codigo;
    cp.ParamByName(QStringLiteral("e")) = empresa;
    try {
      cp.Open();
      if (!cp.Eof() && ler(QStringLiteral("codigo"), cp.Fields(0).AsString())) {
        porSerial = true;
        fornecedor = codigo;
      }
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  // 2. The code, padded with zeros, then the factory code.
  if (!porSerial) {
    bool achou = false;
    for (const QString& c : CodigosComZeros(codigo)) {
      if (!ler(QStringLiteral("codigo"), c)) continue;
      achou = true;
      if (c != codigo) DbCodigo->setText(c);
      break;
    }
    if (!achou) achou = ler(QStringLiteral("codigofornecedor"), codigo);
    if (!achou) {
      recusar(QStringLiteral(", Código do produto [") + codigo + QStringLiteral("] não Existe."), ExisteSerie);
      return;
    }
    if (TCaixaDb::CampoTexto(estoque, "ativo") == QLatin1String("N")) {
      if (ExisteSerie)
        recusar(QStringLiteral(", Produto [") + codigo + QStringLiteral("] Inativo. Verifique no Cadastro de Estoque !!!"),
                true);
      else
        recusar(QStringLiteral(", Produto Inativo. Verifique no Cadastro de Estoque !!!"), false);
      return;
    }
    // 3.
    if (!SaldoDisponivel(TCaixaDb::CampoTexto(estoque, "codigo"), 0, QtdeMultiplicar)) {
      TFormProceda::FocaControle(DbCodigo);
      return;
    }
  }
  // 4. The row filled.
  if (!it.Editando() && !it.Inserir()) return;
  const int d = descontoDecimais();
  const auto texto = [&](const char* c) { return TCaixaDb::CampoTexto(estoque, c); };
  const auto numero = [&](const char* c) { return TCaixaDb::CampoNumero(estoque, c); };
  it.DefinirValor(QStringLiteral("codigo"), texto("codigo"));
  it.DefinirValor(QStringLiteral("codigofornecedor"), porSerial ? fornecedor : texto("codigofornecedor"));
  it.DefinirValor(QStringLiteral("descricao"), texto("descricao"));
  it.DefinirValor(QStringLiteral("detalhada"), texto("detalhada"));
  it.DefinirValor(QStringLiteral("empresa"), p.EmpresaCaptura.Text);
  DbProduto->setText(texto("descricao"));
  double preco = RotinasNumero::Arredondar(d, numero("precovenda"));
  if (m_config.Terminal.GrPagamentoPrecoPercentual)
    preco = p.PrecoVenda.Text.trimmed().isEmpty() ? preco : RotinasNumero::TextoParaValor(p.PrecoVenda.Text);
  it.DefinirValor(QStringLiteral("precovenda"), preco);
  const double qtde = RotinasNumero::TextoParaValor(QtdeDisplay->text());
  it.DefinirValor(QStringLiteral("qtde"), qtde);
  it.DefinirValor(QStringLiteral("total"), RotinasNumero::Arredondar(d, qtde * preco));
  it.DefinirValor(QStringLiteral("sittrib"), texto("tributaria"));
  it.DefinirValor(QStringLiteral("unidade"), texto("unidade"));
  it.DefinirValor(QStringLiteral("tipoproduto"), texto("tipoproduto").left(1));
  it.DefinirValor(QStringLiteral("tipo"), QStringLiteral("C"));
  it.DefinirValor(QStringLiteral("comissao"), 0.0);
  it.DefinirValor(QStringLiteral("vlcomissao"), 0.0);
  it.DefinirValor(QStringLiteral("imprimiu"), QStringLiteral(" "));
  it.DefinirValor(QStringLiteral("vendedor"), NomeVendedor->text().trimmed());
  double icms = numero("icms");
  if (icms <= 0 && !texto("tributaria").isEmpty() && texto("cobraricms") == QLatin1String("T")) {
    TConsulta t(&p.VarnelLocal);
    t.SetSQL(QStringLiteral("select icms from tributo where codigo=:c limit 0,1"));
    t.ParamByName(QStringLiteral("c")) = texto("tributaria");
    try {
      t.Open();
      if (!t.Eof()) icms = t.Fields(0).AsFloat();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  it.DefinirValor(QStringLiteral("icms"), icms);
  // 5. Alternative prices.
  const bool alternativo =
      numero("precopromocao") > 0 || numero("precorevenda") > 0 || numero("precopromocaorevenda") > 0;
  const bool percentual = m_config.Terminal.GrPagamentoPrecoPercentual;
  if (!porSerial && alternativo) {
    bool escolher = false;
    if (ExisteSerie && !percentual) {
      const double doCliente = RotinasNumero::Arredonda2(
          PrecoVendaCliente(NomeCliente->text().trimmed(), texto("codigo"), texto("empresa"), 0));
      if (doCliente != 0)
        p.PrecoEscolhido.Text = TextoDinheiro(doCliente, 2);
      else
        p.EscolherPreco(texto("recno"), TipoPrecoCaixa);
      escolher = true;
    } else if (!ExisteSerie && !percentual && !descontoComFiscal()) {
      p.EscolherPreco(texto("recno"), TipoPrecoCaixa);
      escolher = true;
    }
    if (escolher) {
      double cotacao = 1;
      if (!ConverterDolar) {
        TConsulta dolar(&p.VarnelRede);
        dolar.SetSQL(QStringLiteral("select valor from dolar where data=:d limit 0,1"));
        dolar.ParamByName(QStringLiteral("d")) = RotinasData::DataIso(p.DataDisplay.Text);
        try {
          dolar.Open();
          if (!dolar.Eof() && dolar.Fields(0).AsFloat() > 0)
            cotacao = dolar.Fields(0).AsFloat();
          else
            MostrarMensagem(QStringLiteral("Data sem Valor do Dolar não Cadastrada !!!"), QStringLiteral("Atenção"),
                            QStringLiteral("ERRO"));
        } catch (const ErroBanco& e) {
          p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
        }
      }
      const double escolhido = RotinasNumero::TextoParaValor(p.PrecoEscolhido.Text);
      if (escolhido > 0) it.DefinirValor(QStringLiteral("precovenda"), escolhido * cotacao);
    }
  }
  mostrarItemNoPainel();
  // 6.
  TFormProceda::FocaControle(DbQuantidade);
}

void TBalcao::DbCodigoChange() {
  if (!PnDesconto->isVisible()) return;
  TFormProceda& p = hub();
  bool servico = false;
  if (p.TemDireito(QStringLiteral("CaixaAlterarPreco"))) {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select tipoproduto from estoque where empresa=:e and codigo=:c limit 0,1"));
    q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
    q.ParamByName(QStringLiteral("c")) = DbCodigo->text();
    try {
      q.Open();
      servico = !q.Eof() && q.Fields(0).AsString() == QStringLiteral("Serviço");
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  m_precoLiberado = servico;
  DbDescontoUnitario->setReadOnly(!servico);
  DbDescontoUnitario->setStyleSheet(servico ? QString() : kDescontoCinza);
}

void TBalcao::DbProdutoExit() {
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (it.Editando() || it.Editar()) it.DefinirValor(QStringLiteral("descricao"), DbProduto->text());
}

// ---------------------------------------------------------------------------
// Unit conversion

void TBalcao::UEChange() {
  if (!U_Unidade || UE->text() != QLatin1String("U") || !CaixaDb) return;
  const TConsulta& e = CaixaDb->Estoque;
  const int d = descontoDecimais();
  const double preco = TCaixaDb::CampoNumero(e, "precovenda");
  U_Unidade->setText(TCaixaDb::CampoTexto(e, "unidade"));
  U_Relacao->setText(QStringLiteral("1,00"));
  U_Quantidade->setText(QStringLiteral("1,00"));
  U_PrecoUnitario->setText(TextoDinheiro(preco, d));
  U_PrecoTotal->setText(TextoDinheiro(preco, d));
}

void TBalcao::U_QuantidadeChange() {
  U_PrecoTotal->setText(TextoDinheiro(TotalDaConversao(descontoNumero(U_Relacao), descontoNumero(U_Quantidade),
                                                       descontoNumero(U_PrecoUnitario), descontoDecimais()),
                                      descontoDecimais()));
}

void TBalcao::ConversorUnidadeSigaClick() {
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (!it.Editando() && !it.Editar()) return;
  it.DefinirValor(QStringLiteral("unidade"), U_Unidade->text());
  it.DefinirValor(QStringLiteral("precovenda"),
                  PrecoDaEmbalagem(descontoNumero(U_Relacao), descontoNumero(U_PrecoUnitario)));
  it.DefinirValor(QStringLiteral("qtde"), descontoNumero(U_Quantidade));
  // The panel's fields follow the row, so closing keeps what was converted.
  mostrarItemNoPainel();
  DescontoSaidaClick();
}

void TBalcao::ConversaoKeyPress(QLineEdit*, QChar& tecla) {
  ReiniciarTimer(hub().TempoFilme);
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    DescontoSaidaClick(true);
  } else if (tecla == QLatin1Char('.')) {
    tecla = QLatin1Char(',');
  } else if (tecla == QLatin1Char('\r')) {
    tecla = QChar();
    focusNextChild();
  }
}

// ---------------------------------------------------------------------------
// The whole-sale discount

void TBalcao::DescontoPercentualChange() {
  if (!CaixaDb) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (cf.Vazio()) return;
  const double total = RotinasNumero::TextoParaValor(TotalDisplay->text());
  const double desconto = RotinasNumero::Arredonda2(total * descontoNumero(DescontoPercentual) / 100);
  cf.DefinirValor(QStringLiteral("desconto"), desconto);
  cf.DefinirValor(QStringLiteral("pagamento1"), PagamentoAposDesconto(TotalItensVenda, desconto, TotalTroca));
  DbDesconto->setText(TextoDinheiro(desconto, 2));
  Valor[1]->setText(TextoDinheiro(cf.Numero(QStringLiteral("pagamento1")), 2));
}

void TBalcao::DbDescontoExit() {
  TFormProceda& p = hub();
  DbDesconto->setStyleSheet(QString());
  if (!p.VersaoEspecial.Text.isEmpty() && !m_config.Terminal.caixadescontototalvisivel) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (cf.Vazio()) return;
  gravarValoresPainel();
  const double desconto = cf.Numero(QStringLiteral("desconto"));
  const double total = RotinasNumero::TextoParaValor(TotalDisplay->text());
  // 2. The share of the value (no change rule runs for it).
  const double percentual = total != 0 ? RotinasNumero::Arredondar(3, desconto * 100 / total) : 0;
  if (total != 0) DescontoPercentual->setText(RotinasNumero::TextoAgrupado(percentual, descontoDecimais(), 15));
  // 3.
  if (desconto != 0) {
    if (desconto > TotalItensVenda) {
      avisoDesconto(QStringLiteral(", desconto não pode ser maior que o total da venda."),
                    QStringLiteral("Dados Incorretos"), QStringLiteral("OK"), DbDesconto);
      return;
    }
    if (percentual > 100) {
      avisoDesconto(QStringLiteral(", o desconto não pode ser maior que o total da venda."),
                    QStringLiteral("Dados Incorretos"), QStringLiteral("OK"), DbDesconto);
      return;
    }
    if (cf.Texto(QStringLiteral("tipovenda")).isEmpty()) {
      cf.DefinirValor(QStringLiteral("pagamento1"), PagamentoAposDesconto(TotalItensVenda, desconto, TotalTroca));
      cf.Gravar();
      mostrarValoresPainel();
    }
  }
  // 4.
  TFormProceda::FocaControle(DescontoPercentual);
}

void TBalcao::DescontoPercentualExit() {
  TFormProceda& p = hub();
  DescontoPercentual->setStyleSheet(QString());
  if (!p.VersaoEspecial.Text.isEmpty() && !m_config.Terminal.caixadescontototalvisivel) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (cf.Vazio()) return;
  const auto zerar = [this] {
    DescontoPercentual->setText(RotinasNumero::TextoAgrupado(0, descontoDecimais(), 15));
  };
  const auto recalcular = [&](double desconto) {
    cf.DefinirValor(QStringLiteral("desconto"), desconto);
    cf.DefinirValor(QStringLiteral("pagamento1"), PagamentoAposDesconto(TotalItensVenda, desconto, TotalTroca));
    cf.Gravar();
    mostrarValoresPainel();
  };
  const double percentual = descontoNumero(DescontoPercentual);
  // 2.
  if (percentual < 0) {
    zerar();
    avisoDesconto(QStringLiteral(", não são permitidos valores negativos !!!"), QStringLiteral("Alerta"),
                  QStringLiteral("ERRO"), DescontoPercentual);
    return;
  }
  const double total = RotinasNumero::TextoParaValor(TotalDisplay->text());
  double desconto = cf.Numero(QStringLiteral("desconto"));
  // 3. Beyond the maximum: a supervisor's release (never for an exchange).
  if (DescontoVendaPedeLiberacao(percentual, descontoNumero(DescontoConcedido), desconto, total, DescontoMaximo,
                                 TotalTroca)) {
    if (desconto > 0) recalcular(desconto);
    const QString motivo = QStringLiteral("Desconto no Total Caixa superior ao Configurado o Cliente(a) ") +
                           NomeCliente->text().trimmed() + QStringLiteral(" Desconto de ") +
                           RotinasNumero::TextoGeral(percentual) + QStringLiteral("% sobre Total Venda:") +
                           ValorTotal->text();
    if (!PedirLiberacao(QStringLiteral("Liberação de Desconto"), QStringLiteral("CaixaDesconto"), motivo, false,
                        descontoCorTema(), percentual, QString())) {
      zerar();
      recalcular(0);
      setProperty("descontoPercentualLigado", false);
      TFormProceda::FocaControle(DescontoPercentual);
      return;
    }
    TFormProceda::FocaControle(Valor[1]);
  }
  // 4.
  if (desconto == 0 && cf.Texto(QStringLiteral("tipovenda")).isEmpty() && percentual > 0) {
    desconto = RotinasNumero::Arredonda2(total * percentual / 100);
    recalcular(desconto);
  } else if (cf.Editando()) {
    cf.Gravar();
    mostrarValoresPainel();
  }
  // 5.
  setProperty("descontoPercentualLigado", false);
}

void TBalcao::DescontoPercentualKeyDown(QWidget* campo) {
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (campo == DescontoPercentual || campo == DbDesconto) {
    if (campo == DbDesconto) gravarValoresPainel();
    if (cf.Numero(QStringLiteral("desconto")) > 0) DbDescontoExit();
    if (descontoNumero(DescontoPercentual) > 0) DescontoPercentualExit();
  } else {
    gravarValoresPainel();
    const double total = RotinasNumero::TextoParaValor(TotalDisplay->text());
    if (total != 0)
      DescontoPercentual->setText(RotinasNumero::TextoAgrupado(
          RotinasNumero::Arredondar(3, cf.Numero(QStringLiteral("desconto")) * 100 / total), descontoDecimais(), 15));
  }
  ExecutarPagamentoClick();
}

// ---------------------------------------------------------------------------
// Promotion prices

void TBalcao::DescontoEspecialCaixaClick() {
  TFormProceda& p = hub();
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (!it.Ativo()) CaixaDb->AbrirItens(m_ordemItens);
  const bool promocao = DescontoEspecialCaixa->text() == QLatin1String("&Desconto");
  const int d = descontoDecimais();
  // 1. The rows walked by their numbers: every post reads the table again.
  QList<qint64> recnos;
  try {
    TConsulta q(&p.VarnelLocal);
    q.SetSQL(QStringLiteral("select recno from itbalcao order by recno"));
    q.Open();
    for (; !q.Eof(); q.Next()) recnos << q.Fields(0).AsInteger();
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
  }
  DbgVenda->setUpdatesEnabled(false);
  for (qint64 recno : recnos) {
    if (!it.IrPara(recno)) continue;
    // 2.
    const QString empresa = it.Texto(QStringLiteral("empresa")).isEmpty() ? p.EmpresaPadrao.Text
                                                                           : it.Texto(QStringLiteral("empresa"));
    TConsulta e(&p.VarnelRede);
    e.SetSQL(QStringLiteral("select precovenda,precopromocao from estoque where codigo=:c and empresa=:e limit 0,1"));
    e.ParamByName(QStringLiteral("c")) = it.Texto(QStringLiteral("codigo"));
    e.ParamByName(QStringLiteral("e")) = empresa;
    try {
      e.Open();
    } catch (const ErroBanco& erro) {
      p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
      continue;
    }
    if (e.Eof()) continue;
    const double preco = RotinasNumero::Arredondar(d, e.Fields(promocao ? 1 : 0).AsFloat());
    if (promocao && preco <= 0) {
      // No promotion price: the item keeps its own, and the cashier is told.
      MostrarMensagem(apelido() + QStringLiteral(", o ítem [ ") + it.Texto(QStringLiteral("descricao")) +
                          QStringLiteral(" ] não tem preço de promoção, o preço foi mantido !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      continue;
    }
    if (!it.Editar()) continue;
    it.DefinirValor(QStringLiteral("precovenda"), preco);
    it.DefinirValor(QStringLiteral("tipopreco"), promocao ? QStringLiteral("P") : QString());
    it.DefinirValor(QStringLiteral("total"), it.Numero(QStringLiteral("qtde")) * preco);
    const double comissao = it.Numero(QStringLiteral("comissao"));
    if (comissao > 0)
      it.DefinirValor(QStringLiteral("vlcomissao"),
                      RotinasNumero::Arredondar(2, comissao * it.Numero(QStringLiteral("total")) / 100));
    try {
      it.Gravar();
    } catch (const ErroBanco& erro) {
      p.RegistraLog(QStringLiteral("Executa Sql Local"), erro.Mensagem);
      it.Cancelar();
    }
  }
  // 3.
  SomaTotal();
  DbgVenda->setUpdatesEnabled(true);
  preencherGrade();
  it.Primeiro();
  // 4.
  DescontoEspecialCaixa->setText(promocao ? QStringLiteral("&Acrescimo") : QStringLiteral("&Desconto"));
  // 5.
  ValorTotal->setText(QStringLiteral("Total ") + p.Moeda.Text + QLatin1Char(' ') + TotalDisplay->text());
  // 6.
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  if (!cf.Vazio()) {
    cf.DefinirValor(QStringLiteral("pagamento1"), TotalItensVenda);
    cf.Gravar();
    if (PnForma->isVisible()) mostrarValoresPainel();
  }
}

// ---------------------------------------------------------------------------
// The invoice's tax totals

TBalcao::TotaisNota TBalcao::CalculaIcms(const QString& empresa, const QString& numero) {
  TFormProceda& p = hub();
  QList<LinhaIcmsCupom> linhas;
  double descontoTotal = 0;
  try {
    TConsulta venda(&p.VarnelRede);
    venda.SetSQL(QStringLiteral("select descontototal from venda where empresa=:e and numero=:n limit 0,1"));
    venda.ParamByName(QStringLiteral("e")) = empresa;
    venda.ParamByName(QStringLiteral("n")) = numero;
    venda.Open();
    if (!venda.Eof()) descontoTotal = venda.Fields(0).AsFloat();
    TConsulta itens(&p.VarnelRede);
    itens.SetSQL(QStringLiteral(
        "select d.icms,d.total,d.vlipi,e.recno,e.basecalculoicmsfixa,e.reducaobase,d.sittrib from vendadet d "
        "left join estoque e on e.codigo=d.codigo and e.empresa=d.empresa where d.empresa=:e and d.numero=:n "
        "order by d.recno"));
    itens.ParamByName(QStringLiteral("e")) = empresa;
    itens.ParamByName(QStringLiteral("n")) = numero;
    itens.Open();
    TConsulta tributo(&p.VarnelLocal);
    tributo.SetSQL(QStringLiteral("select reducao from tributo where codigo=:c limit 0,1"));
    for (; !itens.Eof(); itens.Next()) {
      LinhaIcmsCupom l;
      l.Aliquota = itens.Fields(0).AsFloat();
      l.Total = itens.Fields(1).AsFloat();
      l.VlIpi = itens.Fields(2).AsFloat();
      l.ProdutoAchado = !itens.Fields(3).IsNull();
      l.BaseFixa = itens.Fields(4).AsFloat();
      l.ReducaoProduto = itens.Fields(5).AsFloat();
      if (l.ProdutoAchado && l.BaseFixa <= 0 && l.ReducaoProduto <= 0) {
        tributo.ParamByName(QStringLiteral("c")) = itens.Fields(6).AsString();
        tributo.Open();
        if (!tributo.Eof()) l.ReducaoTributo = tributo.Fields(0).AsFloat();
      }
      linhas << l;
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  const TotaisIcmsCupom t = CalcularIcmsCupom(linhas, descontoTotal);
  return {t.Base, t.Icms, t.Ipi, t.BaseSubstituicao, t.Substituicao};
}
