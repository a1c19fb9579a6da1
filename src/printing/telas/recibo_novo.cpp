/*
 * Fills a receipt window from the titles marked in a temporary table, lets the amounts and text be
 * edited, then records the receipt and prints or previews it. AbrirReciboNovo creates the window;
 * Monta loads the party and the titles, and a failure there means the window is not opened.
 * Leaving an edited amount leads to RecalcularClick, which rewrites the total and the body from
 * what the fields show. BtReciboPreviewClick writes to the database first and copies the texts
 * into a TQrRecibo afterwards, so no paper comes out for a receipt that could not be stored. Most
 * of this relies on the main form, FormProceda.
 */
#include "printing/telas/recibo_novo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "printing/dados/fatura_dados.h"
#include "printing/dados/recibo_dados.h"
#include "shared/dados/configuracao.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/regras/texto_celula.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// Zero, a negative number or a missing main form gives 2 places, so amounts are not shown without
// decimals; "3" gives 3.
int decimaisRecibo() {
  const int d = FormProceda ? int(RotinasNumero::TextoParaInteiro(FormProceda->Decimais.Text)) : 2;
  return d > 0 ? d : 2;
}

// Without the main form the path is empty and the button shows its caption alone.
QString iconeRecibo(const char* arquivo) {
  return FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + QLatin1String(arquivo) : QString();
}

}  // namespace

// --- the printed receipt ----------------------------------------------------------------

TQrRecibo::TQrRecibo(QWidget* parent) : TRelatorio(parent) {
  setObjectName(QStringLiteral("QrRecibo"));
  setWindowTitle(QStringLiteral("Recibo"));
  // A page 210 mm wide and 150 mm high is about 794 by 567 units of 1/96 inch. The drawing in
  // PintarFolha has to stay within that; its lowest text ends at 517 + 33 = 550.
  TamanhoPapel = QPageSize(QSizeF(210, 150), QPageSize::Millimeter, QStringLiteral("Recibo"));
}

// The receipt is one page whatever its text, which is why PintarFolha ignores the page number.
int TQrRecibo::PrepararPaginas(QPainter&) { return 1; }

// Draws the form from the texts already copied into the report; nothing is read from the window or
// the database. Positions are in units of 1/96 inch, and the scale fits them to the device: at 300
// dpi it is 3.125, so x = 42 lands at about 131.
void TQrRecibo::PintarFolha(QPainter& pintor, int) {
  pintor.save();
  const double escala = pintor.device()->logicalDpiX() / 96.0;
  pintor.scale(escala, escala);
  const auto fonte = [](double pontos, bool negrito = false) {
    return FonteRelatorio(QStringLiteral("Arial"), pontos, negrito);
  };
  // Uses the font set on the painter at the moment of the call, so each setFont below holds for
  // the lines after it until the next one.
  const auto texto = [&pintor](int left, int top, int width, int height, const QString& t,
                               Qt::Alignment a = Qt::AlignLeft) {
    TextoNaCelula(pintor, QRect(left, top, width, height), t, pintor.font(), a | Qt::AlignVCenter);
  };
  // Boxes.
  pintor.drawRect(42, 62, 183, 86);
  pintor.drawRect(42, 150, 183, 45);
  pintor.drawRect(42, 198, 183, 37);
  pintor.drawRect(228, 62, 209, 27);
  pintor.drawRect(228, 91, 209, 27);
  pintor.drawRect(228, 120, 209, 29);
  pintor.drawRect(228, 150, 209, 85);
  pintor.drawRect(446, 62, 306, 173);
  // The logo is stretched to this rectangle, which leaves a margin inside the first box. Without a
  // logo the box stays empty.
  if (!RcImagem.isNull()) pintor.drawPixmap(QRect(46, 64, 175, 81), RcImagem);
  pintor.setFont(fonte(14, true));
  texto(50, 156, 165, 33, QStringLiteral("R E C I B O"), Qt::AlignHCenter);
  pintor.setFont(fonte(12, true));
  texto(48, 202, 169, 30, RcValor, Qt::AlignHCenter);
  pintor.setFont(fonte(9, true));
  texto(230, 65, 28, 20, QStringLiteral("N.:"));
  texto(258, 65, 175, 20, RcNumero);
  texto(232, 95, 78, 20, QStringLiteral("Nota Fiscal:"));
  texto(310, 95, 123, 20, RcNotaFiscal);
  texto(232, 123, 201, 24, QrDataPagamento);
  pintor.setFont(fonte(8));
  // RcCheque arrives as three parts joined by line breaks, so it starts at the top of its box
  // instead of being centred in height.
  TextoNaCelula(pintor, QRect(231, 158, 199, 73), RcCheque, pintor.font(), Qt::AlignLeft | Qt::AlignTop,
                TConteudoCelula::Texto);
  // Amounts: captions, currency and right-aligned values.
  const int linhas[] = {67, 91, 113, 137, 163, 187, 211};
  const char* const rotulos[] = {"Principal", "Juros", "Multa", "Tx de Serviços", "Outros", "Protesto / Custas",
                                 "Total Geral"};
  // The three arrays go by the same index: row 1 is at 91, reads "Juros" and shows RcJuros. A row
  // added or moved in one must be added or moved in the others, and in the count of 7 below.
  const QString* valores[] = {&RcPrincipal, &RcJuros, &RcMulta, &RcTaxas, &RcOutros, &RcProtesto, &RcTotal};
  pintor.setFont(fonte(9));
  for (int i = 0; i < 7; ++i) {
    // The last row is the total, in bold. The font is changed once, as no row follows.
    if (i == 6) pintor.setFont(fonte(9, true));
    texto(453, linhas[i], 168, 20, QString::fromUtf8(rotulos[i]));
    texto(623, linhas[i], 50, 20, Moeda);
    texto(655, linhas[i], 77, 20, *valores[i], Qt::AlignRight);
  }
  pintor.setFont(fonte(10.5));
  TextoNaCelula(pintor, QRect(42, 241, 710, 182), RcCorpo, pintor.font(), Qt::AlignLeft | Qt::AlignTop,
                TConteudoCelula::Texto);
  pintor.setFont(fonte(9));
  texto(26, 445, 351, 18, QStringLiteral("_______________________"), Qt::AlignHCenter);
  texto(26, 465, 351, 18, QrVisto, Qt::AlignHCenter);
  texto(447, 457, 240, 18, RcData, Qt::AlignHCenter);
  pintor.setFont(fonte(8));
  texto(42, 517, 710, 33, RcRodape, Qt::AlignHCenter);
  // Undoes the scale and the fonts, so the caller gets the painter as it handed it over.
  pintor.restore();
}

// --- the receipt window -------------------------------------------------------------------

TReciboNovo::TReciboNovo(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  // Closing frees the window, so it must come from new, and no code may use it after the modal run
  // has ended.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TReciboNovo"));
  setWindowTitle(QStringLiteral("Emitir Recibo"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnRecibo = new QFrame(this);
  PnRecibo->setObjectName(QStringLiteral("PnRecibo"));
  PnRecibo->setFrameShape(QFrame::Panel);
  PnRecibo->setFrameShadow(QFrame::Raised);
  raiz->addWidget(PnRecibo);
  auto* v = new QVBoxLayout(PnRecibo);

  // Buttons and the logo.
  auto* barra = new QHBoxLayout;
  // b is a reference to the member pointer, so the call both creates the button and stores it.
  const auto botao = [this, barra](QPushButton*& b, const char* nome, const QString& texto, const QString& dica,
                                   const char* icone) {
    b = new QPushButton(QIcon(iconeRecibo(icone)), texto, PnRecibo);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    barra->addWidget(b);
  };
  botao(Calculadora, "Calculadora", QStringLiteral("&Total"), QStringLiteral("Calculadora"), "maquina.bmp");
  botao(Recalcular, "Recalcular", QStringLiteral("&Recalcular"), QStringLiteral("Recalcular Valor"), "refresh.bmp");
  botao(BtReciboPrint, "BtReciboPrint", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir Recibo"), "print.bmp");
  botao(BtReciboPreview, "BtReciboPreview", QStringLiteral("&Preview"), QStringLiteral("Emita Recibo"), "preview.bmp");
  botao(SaidaRecibo, "SaidaRecibo", QStringLiteral("Esc"), QStringLiteral("Saída"), "saida.bmp");
  barra->addStretch(1);
  v->addLayout(barra);

  auto* topo = new QHBoxLayout;
  RcImagem = new QLabel(PnRecibo);
  RcImagem->setObjectName(QStringLiteral("RcImagem"));
  RcImagem->setFixedSize(175, 81);
  RcImagem->setScaledContents(true);
  topo->addWidget(RcImagem);
  const auto caixa = [this, topo](QLabel*& l, const char* nome, const QString& titulo) {
    auto* g = new QVBoxLayout;
    auto* t = new QLabel(titulo, PnRecibo);
    l = new QLabel(PnRecibo);
    l->setObjectName(QLatin1String(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(150);
    l->setStyleSheet(QStringLiteral("font-weight:bold"));
    g->addWidget(t);
    g->addWidget(l);
    topo->addLayout(g);
  };
  caixa(RcValor, "RcValor", QStringLiteral(" Valor Base "));
  caixa(RcNumero, "RcNumero", QStringLiteral(" Documento "));
  caixa(RcNotaFiscal, "RcNotaFiscal", QStringLiteral("Nota Fiscal "));
  topo->addStretch(1);
  v->addLayout(topo);

  // Amounts.
  auto* grade = new QGridLayout;
  // The event filter gives the field its behaviour: comma for point, Enter to go on, and new
  // totals on leaving. A field made without it would change without the total following.
  const auto campo = [this](QLineEdit*& e, const char* nome) {
    e = new QLineEdit(PnRecibo);
    e->setObjectName(QLatin1String(nome));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(120);
    e->installEventFilter(this);
  };
  campo(RcPrincipal, "RcPrincipal");
  campo(EdMulta, "EdMulta");
  campo(RcMulta, "RcMulta");
  campo(EdJuros, "EdJuros");
  campo(RcJuros, "RcJuros");
  campo(RcTaxas, "RcTaxas");
  campo(RcOutros, "RcOutros");
  campo(RcProtesto, "RcProtesto");
  campo(RcTotal, "RcTotal");
  // The principal comes from the titles and the total from RecalcularClick, so neither is typed.
  // Read-only also makes eventFilter skip them on focus changes.
  RcPrincipal->setReadOnly(true);
  RcPrincipal->setStyleSheet(QStringLiteral("background:rgb(192,192,192)"));
  RcTotal->setReadOnly(true);
  // One entry per row of the grid. taxa is the percentage field and is null where the row has
  // none. The fields must have been created by now, since their pointers are copied here.
  const struct {
    const char* rotulo;
    QLineEdit* taxa;
    QLineEdit* valor;
  } linhas[] = {{"Principal", nullptr, RcPrincipal}, {"% Multa", EdMulta, RcMulta},   {"% Juros", EdJuros, RcJuros},
                {"Tx de Serviços", nullptr, RcTaxas}, {"Outros", nullptr, RcOutros}, {"Protesto / Custas", nullptr, RcProtesto},
                {"Total Geral", nullptr, RcTotal}};
  for (int i = 0; i < 7; ++i) {
    grade->addWidget(new QLabel(QString::fromUtf8(linhas[i].rotulo), PnRecibo), i, 0);
    if (linhas[i].taxa) grade->addWidget(linhas[i].taxa, i, 1);
    auto* moeda = new QLabel(PnRecibo);
    // Names run from Lb1 to Lb7. showEvent finds the labels by these names to put the currency in
    // them, so the two loops must agree.
    moeda->setObjectName(QStringLiteral("Lb%1").arg(i + 1));
    grade->addWidget(moeda, i, 2);
    grade->addWidget(linhas[i].valor, i, 3);
  }
  auto* meio = new QHBoxLayout;
  meio->addLayout(grade);
  auto* escolhas = new QVBoxLayout;
  CkBaixaAutomatica = new QCheckBox(QStringLiteral("Dar Baixa Automaticamente"), PnRecibo);
  CkBaixaAutomatica->setObjectName(QStringLiteral("CkBaixaAutomatica"));
  CkDadosCliente = new QCheckBox(QStringLiteral("Colocar no Recibo dados Completos do Cliente"), PnRecibo);
  CkDadosCliente->setObjectName(QStringLiteral("CkDadosCliente"));
  escolhas->addWidget(CkBaixaAutomatica);
  escolhas->addWidget(CkDadosCliente);
  escolhas->addStretch(1);
  Rc1 = new QLabel(QStringLiteral("Ocorrendo devolução do cheque "), PnRecibo);
  Rc1->setObjectName(QStringLiteral("Rc1"));
  RcCheque = new QLineEdit(PnRecibo);
  RcCheque->setObjectName(QStringLiteral("RcCheque"));
  // Watched for its keys and for selecting on entry; eventFilter leaves it out when a field is
  // left, as its content is text and not an amount.
  RcCheque->installEventFilter(this);
  Rc2 = new QLabel(QStringLiteral("Faça a presente quitação Totalmente nula."), PnRecibo);
  Rc2->setObjectName(QStringLiteral("Rc2"));
  escolhas->addWidget(Rc1);
  escolhas->addWidget(RcCheque);
  escolhas->addWidget(Rc2);
  meio->addLayout(escolhas, 1);
  v->addLayout(meio);

  RcCorpo = new QTextEdit(PnRecibo);
  RcCorpo->setObjectName(QStringLiteral("RcCorpo"));
  // The body is read back as plain text, so pasted formatting would be lost on paper anyway.
  RcCorpo->setAcceptRichText(false);
  RcCorpo->setMinimumHeight(110);
  RcCorpo->installEventFilter(this);
  v->addWidget(RcCorpo, 1);
  RcData = new QLabel(PnRecibo);
  RcData->setObjectName(QStringLiteral("RcData"));
  RcData->setAlignment(Qt::AlignRight);
  v->addWidget(RcData);
  RcRodape = new QLabel(PnRecibo);
  RcRodape->setObjectName(QStringLiteral("RcRodape"));
  RcRodape->setAlignment(Qt::AlignHCenter);
  v->addWidget(RcRodape);

  connect(Recalcular, &QPushButton::clicked, this, &TReciboNovo::RecalcularClick);
  connect(BtReciboPreview, &QPushButton::clicked, this, [this] { BtReciboPreviewClick(false); });
  connect(BtReciboPrint, &QPushButton::clicked, this, [this] { BtReciboPreviewClick(true); });
  connect(SaidaRecibo, &QPushButton::clicked, this, &QWidget::close);
  connect(Calculadora, &QPushButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("N"));
  });
  // clicked answers to the person and not to setChecked, so code that sets the box does not
  // rebuild the body.
  connect(CkDadosCliente, &QCheckBox::clicked, this, &TReciboNovo::RecalcularClick);
  // Enter moves by focusNextChild, which follows the tab order, so this order holds for Enter as
  // well as for Tab.
  setTabOrder(RcTaxas, RcOutros);
  setTabOrder(RcOutros, RcProtesto);
  resize(760, 600);
}

TReciboNovo::~TReciboNovo() = default;

// The working date shown by the main form. With no main form, or a text that is not a date in that
// format, today's date is used, so the result is valid in either case.
QDate TReciboNovo::dataTrabalho() const {
  const QDate d = FormProceda ? QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")) : QDate();
  return d.isValid() ? d : QDate::currentDate();
}

double TReciboNovo::valor(const QLineEdit* e) const { return RotinasNumero::TextoParaValor(e->text()); }

// Later sums read these texts back through valor, so what is added up is the rounded amount on
// screen and not v itself.
void TReciboNovo::mostrar(QLineEdit* e, double v) const {
  e->setText(RotinasNumero::TextoAgrupado(v, decimaisRecibo(), 18));
}

// Loads the window for one party; needs the main form, which AbrirReciboNovo tests. False means a
// message was shown and close() called, and the caller must not open the window. Order matters:
// party, titles, amounts, then RecalcularClick, which uses the results of the earlier steps.
bool TReciboNovo::Monta(const QString& parte, const QString& tipo) {
  TFormProceda& p = *FormProceda;
  m_parte = parte;
  m_tipo = tipo;
  m_pagamento = ReciboDePagamento(tipo);
  // Settling the titles is a choice made anew for each receipt.
  CkBaixaAutomatica->setChecked(false);
  // The rates are shown with fixed places, 2 for the fine and 3 for the interest, whatever the
  // setting for amounts.
  EdMulta->setText(RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(MultaAtraso), 2, 10));
  EdJuros->setText(RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(p.Juros.Text), 3, 10));
  std::vector<qint64> marcas;
  try {
    const TParteRecibo quem = LerParteRecibo(p.VarnelRede, parte, m_pagamento);
    if (!quem.Achada) {
      MostrarMensagem(
          m_pagamento
              ? AtalhosHub::apelido() + QStringLiteral(", Fornecedor / Funcionário [") + parte +
                    QStringLiteral("] não Cadastrado, use tecla de atalho para Pesquisar. ") +
                    QStringLiteral("É necessário que esteja cadastrado para emissão do Recibo.")
              : AtalhosHub::apelido() + QStringLiteral(", Cliente [") + parte +
                    QStringLiteral("] não Cadastrado, use F3 para Pesquisar Clientes. ") +
                    QStringLiteral("É necessário que o Cliente Esteja Cadastrado para emissão do Recibo."),
          kAtencao, QStringLiteral("OK"));
      close();
      return false;
    }
    m_identidade = quem.Identidade;
    // The marks are the record numbers of the chosen titles. Their order is kept in m_titulos,
    // which matters because its last title supplies the document number, the invoice and the text.
    marcas = LerMarcasRecibo(p.Tmp);
    m_titulos.clear();
    for (qint64 recno : marcas) {
      std::optional<TTituloRecibo> t = LerTituloRecibo(p.VarnelRede, recno);
      if (!t) continue;  // a title no longer there is skipped
      // For a title still open the gross amount is worked out from its form of payment and
      // expected value; a settled one keeps the amount it was read with.
      if (!t->Quitado())
        t->Bruto = p.TaxaAdministracao(t->FormaPagamento, QString::number(t->Recno),
                                       t->ValorPrevisto, QStringLiteral("select * from recpag"));
      m_titulos.push_back(*t);
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível montar o recibo: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    close();
    return false;
  }
  // On a payment the settling box is hidden while unchecked, so BtReciboPreviewClick settles
  // nothing in that case.
  if (m_pagamento) {
    setWindowTitle(QStringLiteral("Emitir Recibo Para Fornecedor / Funcionário"));
    CkBaixaAutomatica->hide();
    CkDadosCliente->hide();
  } else {
    setWindowTitle(QStringLiteral("Emitir Recibo Para Cliente"));
  }
  // Counts the marks and not the titles loaded: with two marks and one title gone, EdJurosExit
  // still uses the rule for several.
  m_varios = marcas.size() > 1;
  const TValoresRecibo v = CalcularRecibo(m_titulos, valor(EdMulta), valor(EdJuros), dataTrabalho());
  // Locking the fields stops typing, not setText, so the amounts below are still filled in.
  if (v.SomenteLeitura) DesabilitaJuros();
  mostrar(RcPrincipal, v.Principal);
  mostrar(RcMulta, v.Multa);
  mostrar(RcJuros, v.Juros);
  mostrar(RcTaxas, 0);
  mostrar(RcOutros, 0);
  mostrar(RcProtesto, 0);

  // The logo of the title's company in a group, when it has one.
  QPixmap logo = p.LogoEmpresa;
  // In a group, the logo is that of the last title's company. With no record, an empty or
  // unreadable picture, or a database error, the main form's logo stays; the error is just logged,
  // as a receipt can do without the logo.
  if (p.MultiEmpresa.Text == QLatin1String("S") && !m_titulos.empty()) {
    try {
      const std::optional<TCabecalhoEmpresa> c = LerCabecalhoEmpresa(p.VarnelRede, m_titulos.back().Empresa);
      QPixmap propria;
      if (c && !c->Logo.isEmpty() && propria.loadFromData(c->Logo)) logo = propria;
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("ERRO"), e.Mensagem);
    }
  }
  RcImagem->setPixmap(logo);
  RcRodape->setText(p.EnderecoEmpresa2.Text + kNl + p.EnderecoEmpresa1.Text);
  RcData->setText(p.CidadePadrao.Text + QStringLiteral(", ") + RotinasData::DataPorExtenso(dataTrabalho()));
  // With several titles these boxes show the last one's data. With none they are left as they
  // were.
  if (!m_titulos.empty()) {
    const TTituloRecibo& ultimo = m_titulos.back();
    RcNumero->setText(ultimo.Documento);
    RcNotaFiscal->setText(ultimo.Nf);
    RcCheque->setText(ultimo.NumeroDocumento);
  }
  // Needs the six amounts in place: it adds them, and builds the body from the total and the last
  // title.
  RecalcularClick();
  RcTaxas->setFocus();
  return true;
}

// After the modal run the window may already be on its way to deletion, so nothing here touches a
// member afterwards.
void TReciboNovo::MontaRecibo(const QString& parte, const QString& tipo) {
  if (!Monta(parte, tipo)) return;
  ExecutarJanelaModal(this);
}

void TReciboNovo::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    // Centred in the free area of the screen. On a screen lower than the window the offset stops
    // at 0, so the buttons at the top stay in reach: 600 in 768 gives 84, 600 in 500 gives 0.
    move(r.x() + (r.width() - width()) / 2, r.y() + std::max(0, (r.height() - height()) / 2));
  }
  const QString moeda = FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$");
  for (int i = 1; i <= 7; ++i)
    if (auto* l = PnRecibo->findChild<QLabel*>(QStringLiteral("Lb%1").arg(i))) l->setText(moeda);
  // Without the right the box cannot be ticked; Monta has already unticked it.
  if (FormProceda) CkBaixaAutomatica->setEnabled(FormProceda->TemDireito(QStringLiteral("recibobaixafinanceiro")));
}

// Used when the calculated values may not be changed. Read-only fields also drop out of the focus
// handling in eventFilter, so passing through them recalculates nothing. The cheque text and the
// body stay editable.
void TReciboNovo::DesabilitaJuros() {
  for (QLineEdit* e : {EdMulta, EdJuros, RcTaxas, RcMulta, RcJuros, RcOutros, RcProtesto}) {
    e->setReadOnly(true);
    e->setStyleSheet(QStringLiteral("background:rgb(192,192,192)"));
  }
}

// Builds the client's address lines for the body. A database error is logged and not passed on,
// and a client not found gives an empty list, so the receipt goes on without the block.
QStringList TReciboNovo::blocoCliente(bool comNomeTelefone) const {
  QStringList r;
  TClienteRecibo c;
  try {
    c = LerClienteRecibo(FormProceda->VarnelRede, m_parte);
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("ERRO"), e.Mensagem);
  }
  if (!c.Achado) return r;
  // A blank line first, so the block stands apart from text placed before it.
  r << QString();
  if (!c.Endereco.isEmpty()) r << QStringLiteral("Endereço:") + c.Endereco << QStringLiteral("Bairro:") + c.Bairro;
  // The billing address is added to the main one and does not replace it. comNomeTelefone affects
  // this part alone.
  if (!c.EnderecoCob.isEmpty())
    r << QStringLiteral("Nome :") + c.Nome + (comNomeTelefone ? QStringLiteral(" Tel.:") + c.FoneComercial : QString())
      << QStringLiteral("Endereço:") + c.EnderecoCob + QStringLiteral(" Bairro:") + c.BairroCob;
  if (!c.FoneResidencial.isEmpty()) r << QStringLiteral("Tel. Res:") + c.FoneResidencial;
  if (!c.FoneComercial.isEmpty()) r << QStringLiteral("Tel. Com:") + c.FoneComercial;
  return r;
}

// Brings total, base value and body up to date. The body is built anew, so words typed into it are
// replaced whenever this runs, which includes leaving any editable amount.
void TReciboNovo::RecalcularClick() {
  const double total =
      valor(RcPrincipal) + valor(RcMulta) + valor(RcJuros) + valor(RcTaxas) + valor(RcOutros) + valor(RcProtesto);
  mostrar(RcTotal, total);
  const QString moeda = FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$");
  RcValor->setText(moeda + QLatin1Char(' ') + RcTotal->text());
  QStringList corpo;
  if (!m_pagamento && CkDadosCliente->isChecked()) corpo << blocoCliente(false);
  // Without titles the party's code stands in for the client's name, and the history is left
  // empty.
  const TTituloRecibo* t = m_titulos.empty() ? nullptr : &m_titulos.back();
  // The amount in words is made from the total's text, so it matches the printed figures after
  // rounding.
  corpo << FraseRecibo(m_pagamento, m_parte, t ? t->Cliente : m_parte, FormProceda ? FormProceda->NomeEmpresa.Text : QString(),
                       moeda, RcTotal->text(), RotinasNumero::ValorExtenso(RotinasNumero::TextoParaValor(RcTotal->text())),
                       t ? t->Historico : QString());
  RcCorpo->setPlainText(corpo.join(kNl));
}

// The fine is a plain percentage of the principal: 200,00 at 2 gives 4,00. It replaces a fine
// typed by hand.
void TReciboNovo::EdMultaExit() {
  mostrar(RcMulta, valor(RcPrincipal) * valor(EdMulta) / 100.0);
  RecalcularClick();
}

// Several titles may have different due dates, so their interest is a plain percentage of the
// principal. One title that is late has it worked out by JurosRecibo from its gross amount and the
// days late; one not yet late gets the plain percentage, so 200,00 at 1 gives 2,00.
void TReciboNovo::EdJurosExit() {
  const double taxa = valor(EdJuros);
  if (m_varios) {
    mostrar(RcJuros, valor(RcPrincipal) * taxa / 100.0);
  } else if (taxa > 0 && !m_titulos.empty()) {
    const TTituloRecibo& t = m_titulos.front();
    const int dias = DiasAtrasoRecibo(t.Vencimento, dataTrabalho());
    mostrar(RcJuros, dias > 0 ? JurosRecibo(t.Bruto, taxa, dias) : valor(RcPrincipal) * taxa / 100.0);
  }
  RecalcularClick();
}

// Issues the receipt. It works out what to store, writes it, builds the report and ends by closing
// the window. False means the write failed: nothing is printed, and the window stays open with the
// marks in place.
bool TReciboNovo::BtReciboPreviewClick(bool imprimir) {
  TFormProceda& p = *FormProceda;
  if (!m_pagamento && CkDadosCliente->isChecked()) {
    QStringList bloco = blocoCliente(true);
    bloco << m_identidade;
    RcCorpo->setPlainText(RcCorpo->toPlainText() + kNl + bloco.join(kNl));
  }
  const QDate hoje = dataTrabalho();
  QString linhaPagamento = QStringLiteral("Pagamento:");
  // One title shows its own payment date; several cannot share one, so the working date is shown.
  if (m_titulos.size() == 1)
    linhaPagamento += RotinasData::DataDdMmAaaa(m_titulos.front().Pagamento);
  else
    linhaPagamento += RotinasData::DataDdMmAaaa(hoje);

  // The open titles to settle share the receipt's extras in proportion.
  std::vector<TQuitacaoRecibo> escrita;
  std::vector<double> brutos;
  const bool baixar = CkBaixaAutomatica->isChecked();
  for (const TTituloRecibo& t : m_titulos) {
    // Every title gets an entry, settled or not. An empty TipoDepois marks the ones whose state
    // stays as it is.
    TQuitacaoRecibo q;
    q.Recno = t.Recno;
    q.TipoAntes = t.Tipo;
    if (baixar && !t.Pagamento.isValid() && !t.Quitado()) {
      q.TipoDepois = TipoQuitadoRecibo(t.Tipo);
      // brutos holds just the titles to settle, in the order of escrita; the loop further down
      // depends on that order.
      if (!q.TipoDepois.isEmpty()) brutos.push_back(t.Bruto);
    }
    escrita.push_back(q);
  }
  // What the receipt charges beyond the principal: a total of 330 on a principal of 300 leaves 30
  // to spread over the titles being settled.
  const double acrescimos = valor(RcTotal) - valor(RcPrincipal);
  const std::vector<double> quitados = ValoresQuitacaoRecibo(brutos, acrescimos);
  QStringList eventos;
  // k moves on only for settled titles. If the second of three is already paid, quitados[0] goes
  // to the first and quitados[1] to the third. The list must therefore hold one value per entry of
  // brutos.
  size_t k = 0;
  for (TQuitacaoRecibo& q : escrita) {
    if (q.TipoDepois.isEmpty()) continue;
    q.Valor = quitados[k++];
    // The search finds its title, because escrita was filled from m_titulos with the same record
    // numbers.
    const auto t = std::find_if(m_titulos.begin(), m_titulos.end(), [&q](const TTituloRecibo& x) { return x.Recno == q.Recno; });
    const QString sql = p.ComandoLog(QStringLiteral("Baixa Pagamento"),
                                     QStringLiteral("Baixa via Recibo, Registro=") + QString::number(q.Recno) +
                                         QStringLiteral(" Cliente=") + t->Cliente);
    if (!sql.isEmpty()) eventos << sql;
  }
  try {
    // Titles, cheque text and log commands go in one call, before any report exists, so an error
    // can still stop the printing.
    GravarRecibo(escrita, RcCheque->text(), hoje, p.ApelidoUsuario.Text, eventos);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o recibo não foi emitido: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }

  // Held by a member and not by a local, so the report does not end with this method. It receives
  // copies of the texts and the logo.
  m_impresso = std::make_unique<TQrRecibo>();
  TQrRecibo& r = *m_impresso;
  r.RcImagem = RcImagem->pixmap();
  // On a payment the one who signs is the party paid, so the name of the last title goes under the
  // line.
  if (m_pagamento && !m_titulos.empty()) r.QrVisto = m_titulos.back().Cliente;
  else r.QrVisto = QStringLiteral("Visto");
  r.RcRodape = RcRodape->text();
  r.RcData = p.CidadePadrao.Text + QStringLiteral(", ") + RotinasData::DataPorExtenso(hoje);
  r.RcNumero = RcNumero->text();
  r.RcNotaFiscal = RcNotaFiscal->text();
  r.RcCorpo = RcCorpo->toPlainText();
  r.RcCheque = Rc1->text() + kNl + RcCheque->text() + kNl + Rc2->text();
  r.RcPrincipal = RcPrincipal->text();
  r.RcJuros = RcJuros->text();
  r.RcMulta = RcMulta->text();
  r.RcTaxas = RcTaxas->text();
  r.RcOutros = RcOutros->text();
  r.RcProtesto = RcProtesto->text();
  r.RcTotal = RcTotal->text();
  r.Moeda = p.Moeda.Text;
  r.RcValor = p.Moeda.Text + QLatin1Char(' ') + RcTotal->text();
  r.QrDataPagamento = linhaPagamento;
  // "P" is passed for printing and "V" for the preview. This is the one difference between the two
  // buttons; both have stored the receipt by now.
  p.PrepararRelatorio(this, &r, nullptr, nullptr, nullptr, imprimir ? QStringLiteral("P") : QStringLiteral("V"));
  // Reached only after a successful write, so the next receipt does not start from these marks; a
  // failed one returns earlier and keeps them.
  p.LimparTabela(QStringLiteral("marca"), QStringLiteral("tmp"));
  close();
  return true;
}

// Handles keys and focus for the watched fields. True means the key was dealt with here; focus
// events are still passed on, so the field does its own work as well.
bool TReciboNovo::eventFilter(QObject* objeto, QEvent* evento) {
  auto* edit = qobject_cast<QLineEdit*>(objeto);
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    ReiniciarTempoFilme();
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    // A typed point becomes a comma, the decimal sign these amounts use, so the point of a numeric
    // keypad serves too. sendEvent comes back through this filter with ",", which does not match
    // again, and it returns before the local event goes out of scope.
    if (k->text() == QLatin1String(".") && (edit || objeto == RcCorpo)) {
      QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, k->modifiers(), QStringLiteral(","));
      QApplication::sendEvent(objeto, &virgula);
      return true;
    }
    // Limited to the one-line fields, so Enter in the body still starts a new line.
    if (edit && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      focusNextChild();
      return true;
    }
  } else if (evento->type() == QEvent::FocusIn && edit && !edit->isReadOnly()) {
    // What is typed on entering a field replaces its value.
    edit->selectAll();
  } else if (evento->type() == QEvent::FocusOut && edit && edit != RcCheque && !edit->isReadOnly()) {
    // The two rates first work out their own amount; the other fields are rewritten in the amount
    // format. Each way ends in RecalcularClick, so total and body follow any change.
    if (edit == EdMulta) {
      EdMultaExit();
    } else if (edit == EdJuros) {
      EdJurosExit();
    } else {
      mostrar(edit, valor(edit));
      RecalcularClick();
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Takes the party and the kind from the first two arguments; a missing one counts as an empty
// text. False means there is no main form. True says the request was handled, even if Monta
// refused it with a message. The window has no parent and frees itself on closing.
bool AbrirReciboNovo(const QStringList& argumentos) {
  if (!FormProceda) return false;
  auto* recibo = new TReciboNovo;
  recibo->MontaRecibo(argumentos.value(0), argumentos.value(1));
  return true;
}
