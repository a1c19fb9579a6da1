/*
 * Completes and prints a service invoice from a dialog. The caller loads one document with its
 * lines, or a set of ledger titles, and then opens the window, which works out the base and the
 * retentions from what was loaded. Loading therefore has to come before Abrir or NotaServicoShow.
 * Printing and previewing share one path: store the texts, check the date, record the number, fill
 * the work tables and build a print form on them. The number is recorded before the tables are
 * filled because the rows read Documento.NF. Database failures arrive as ErroBanco and end in a
 * message to the user.
 */
#include "printing/telas/nota_fiscal_servico.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/dados/nota_fiscal_venda_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/nota_fiscal_venda_regras.h"
#include "printing/telas/nota_servico.h"
#include "printing/telas/servico_fatura.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// The setting is kept as text in a control of the main form and is parsed again at each call, so a
// change there holds for the next value. FormProceda must exist.
int decimaisNfs() { return int(RotinasNumero::TextoParaInteiro(FormProceda->Decimais.Text)); }
QString doisNfs(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }
// The edits are the only store of the typed amounts, so whatever the clerk left on the screen is
// what goes to the invoice.
double valorNfs(const QLineEdit* e) { return RotinasNumero::TextoParaValor(e->text()); }

// A length of 0 leaves the line edit's own limit in force. The parent given here owns the edit.
QLineEdit* editNfs(QWidget* pai, const char* nome, int tamanho = 0) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QLatin1String(nome));
  if (tamanho > 0) e->setMaxLength(tamanho);
  return e;
}

// A work table that could not be written: the user is told.
bool falhaNfs(const ErroBanco& e) {
  // The wait cursor set by PreviewFiscalClick has to go before the message asks for a click. With
  // no override cursor set, the call does nothing.
  QApplication::restoreOverrideCursor();
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível preparar a Nota Fiscal: ") + e.Mensagem,
                  kAtencao, QStringLiteral("ERRO"));
  // The constant false lets a catch block report and leave in one statement.
  return false;
}

// The instalments of a document into both slot groups.
void parcelasNfs(const TDocumentoServico& d, bool fatura, QMap<QString, QVariant>& linha) {
  // This read can throw ErroBanco. The row builders call it from inside the try of gravarNota,
  // which turns the failure into a message.
  const auto titulos = LerParcelasServico(FormProceda->VarnelRede, d.Cliente, d.Empresa, d.Numero, d.NF);
  const auto vagas = SlotsParcelasServico(titulos, d.Numero, d.NF, fatura);
  for (int n = 1; n <= 4; ++n) {
    // Slots count from 0 and columns from 1: slot 0 fills fatura1 and duplicata1, slot 3 fills
    // fatura4 and duplicata4. An empty slot adds no column to the row.
    const auto& s = vagas[size_t(n - 1)];
    if (!s) continue;
    // Both groups get the same instalment. For n = 2 the keys are fatura2, vencimentofatura2 and
    // valorfatura2, then duplicata2, vencimentoduplicata2 and valorduplicata2.
    for (const char* grupo : {"fatura", "duplicata"}) {
      linha.insert(QLatin1String(grupo) + QString::number(n), s->Documento);
      if (s->Vencimento.isValid())
        linha.insert(QStringLiteral("vencimento") + QLatin1String(grupo) + QString::number(n), s->Vencimento);
      linha.insert(QStringLiteral("valor") + QLatin1String(grupo) + QString::number(n), s->Valor);
    }
  }
}

}  // namespace

TNotaFiscalServico::TNotaFiscalServico(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NotaFiscalServico"));
  setWindowTitle(QStringLiteral("Complemento Nota Fiscal Serviços"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // exec() deletes a dialog that has this attribute when it returns, so the window must be created
  // with new and its pointer is dead after NotaServicoShow.
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  montar();
  // The company's ISS rate, 5,00 when it has none.
  const double iss = RotinasNumero::TextoParaValor(IssPadrao);
  // The fallback is fixed text and so ignores the Decimais setting. MostrarNotaServico may replace
  // either value with the caller's rate before the window opens.
  EdIss->setText(iss != 0 ? RotinasNumero::TextoAgrupado(iss, decimaisNfs(), 15) : QStringLiteral("5,00"));
}

TNotaFiscalServico::~TNotaFiscalServico() = default;

// The order of creation matters here: the two searches with findChildren reach just the widgets
// that exist at that moment, so a new edit has to be created before the search that should cover
// it.
void TNotaFiscalServico::montar() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnServico = new QFrame(this);
  PnServico->setObjectName(QStringLiteral("PnServico"));
  PnServico->setFrameShape(QFrame::Box);
  raiz->addWidget(PnServico);
  auto* corpo = new QVBoxLayout(PnServico);
  auto* titulo = new QLabel(QStringLiteral("Complemento Nota Fiscal Serviços"), PnServico);
  titulo->setObjectName(QStringLiteral("Titulo"));
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setStyleSheet(QStringLiteral("QLabel { background: #1f3a5f; color: white; font-weight: bold; padding: 4px; }"));
  corpo->addWidget(titulo);

  auto* grade = new QGridLayout;
  corpo->addLayout(grade);
  // A label takes the given column and its field the next one, so calls with columns 0 and 2 put
  // two pairs side by side in columns 0 to 3.
  const auto rotulo = [this, grade](const QString& texto, QWidget* campo, int linha, int coluna) {
    auto* l = new QLabel(texto, PnServico);
    l->setBuddy(campo);
    grade->addWidget(l, linha, coluna);
    grade->addWidget(campo, linha, coluna + 1);
  };
  EdNumero = editNfs(PnServico, "EdNumero", 10);
  EdEmissao = editNfs(PnServico, "EdEmissao");
  // With this mask an untouched date is not an empty string: text() still returns the two slashes.
  // The check in PreviewFiscalClick allows for that.
  EdEmissao->setInputMask(QStringLiteral("99/99/9999"));
  EdIss = editNfs(PnServico, "EdIss");
  BaseIss = editNfs(PnServico, "BaseIss");
  rotulo(QStringLiteral("Número "), EdNumero, 0, 0);
  rotulo(QStringLiteral("Emissão"), EdEmissao, 0, 2);
  rotulo(QStringLiteral("Aliquota Iss"), EdIss, 1, 0);
  rotulo(QStringLiteral("Base Iss"), BaseIss, 1, 2);
  // The table holds addresses of the member pointers because the edits do not exist yet; the loop
  // below creates them through these addresses. A further retention needs a row here and its
  // entries in FormShow and retencoes().
  const struct {
    const char *aliquota, *valor, *rotuloAliquota, *rotuloValor;
    QLineEdit **campoAliquota, **campoValor;
  } retencoes[] = {
      {"AliquotaIrrf", "ValorIrrf", "Aliquota IRRF", "Valor IRRF", &AliquotaIrrf, &ValorIrrf},
      {"AliquotaInss", "ValorInss", "Aliquota Inss", "Valor Inss", &AliquotaInss, &ValorInss},
      {"AliquotaPis", "ValorPis", "Aliquota Pis", "Valor Pis", &AliquotaPis, &ValorPis},
      {"AliquotaCofins", "ValorCofins", "Aliquota Cofins", "Valor Cofins", &AliquotaCofins, &ValorCofins},
      {"AliquotaCsll", "ValorCsll", "Aliquota CSLL", "Valor CSLL", &AliquotaCsll, &ValorCsll},
  };
  // Rows 0 and 1 are taken by the number, date, rate and base, so the five retentions use rows 2
  // to 6.
  int linha = 2;
  for (const auto& r : retencoes) {
    *r.campoAliquota = editNfs(PnServico, r.aliquota);
    *r.campoValor = editNfs(PnServico, r.valor);
    rotulo(QLatin1String(r.rotuloAliquota), *r.campoAliquota, linha, 0);
    rotulo(QLatin1String(r.rotuloValor), *r.campoValor, linha, 2);
    ++linha;
  }
  // Just the upper edits exist at this point. The range and text edits made later keep their left
  // alignment, and Juros sets its own.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (e != EdNumero && e != EdEmissao) e->setAlignment(Qt::AlignRight);

  auto* faixa = new QGroupBox(QStringLiteral(" Faixa de Notas para Impressão direta "), PnServico);
  faixa->setObjectName(QStringLiteral("GbFaixa"));
  auto* lf = new QHBoxLayout(faixa);
  OsInicio = editNfs(faixa, "OsInicio", 10);
  OsFim = editNfs(faixa, "OsFim", 10);
  lf->addWidget(new QLabel(QStringLiteral("Início"), faixa));
  lf->addWidget(OsInicio);
  lf->addWidget(new QLabel(QStringLiteral("Fim"), faixa));
  lf->addWidget(OsFim);
  corpo->addWidget(faixa);

  auto* fatura = new QGroupBox(QStringLiteral(" Complemento Nota Fiscal Fatura "), PnServico);
  fatura->setObjectName(QStringLiteral("GbFatura"));
  auto* lt = new QGridLayout(fatura);
  NomeServico = editNfs(fatura, "NomeServico", 50);
  lt->addWidget(new QLabel(QStringLiteral("Tipo Serviço"), fatura), 0, 0);
  lt->addWidget(NomeServico, 0, 1);
  // Row 0 holds the service name, so the six observations take rows 1 to 6 and the interest row 7.
  for (int k = 0; k < 6; ++k) {
    // The temporary byte array lives until the call returns, which is long enough because the
    // object name is copied.
    Obs[k] = editNfs(fatura, QStringLiteral("Obs%1").arg(k + 1).toLatin1().constData(), 100);
    lt->addWidget(new QLabel(QStringLiteral("Observação %1").arg(k + 1), fatura), k + 1, 0);
    lt->addWidget(Obs[k], k + 1, 1);
  }
  Juros = editNfs(fatura, "Juros");
  Juros->setAlignment(Qt::AlignRight);
  lt->addWidget(new QLabel(QStringLiteral("Juros %"), fatura), 7, 0);
  lt->addWidget(Juros, 7, 1);
  corpo->addWidget(fatura);

  auto* botoes = new QHBoxLayout;
  const auto botao = [this](const char* nome, const QString& texto, const char* figura) {
    auto* b = new QPushButton(texto, PnServico);
    b->setObjectName(QLatin1String(nome));
    // The icon path comes from FormProceda, so the window cannot be built without the main form.
    // MostrarNotaServico tests for it first.
    b->setIcon(QIcon(FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + QLatin1String(figura)));
    return b;
  };
  ImprimirFiscal = botao("ImprimirFiscal", QStringLiteral("&Print"), "print.bmp");
  PreviewFiscal = botao("PreviewFiscal", QStringLiteral("Previe&w"), "preview.bmp");
  SaidaFiscal = botao("SaidaFiscal", QStringLiteral("Esc"), "saida.bmp");
  botoes->addStretch(1);
  for (QPushButton* b : {ImprimirFiscal, PreviewFiscal, SaidaFiscal}) botoes->addWidget(b);
  corpo->addLayout(botoes);
  connect(ImprimirFiscal, &QPushButton::clicked, this, [this] { PreviewFiscalClick(false); });
  connect(PreviewFiscal, &QPushButton::clicked, this, [this] { PreviewFiscalClick(true); });
  connect(SaidaFiscal, &QPushButton::clicked, this, &TNotaFiscalServico::SaidaFiscalClick);

  // Edits need the filter for their colour and keys. Buttons have it just so that keys and mouse
  // moves over them restart the idle timer.
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
  for (QPushButton* b : findChildren<QPushButton*>()) b->installEventFilter(this);
  // Without tracking, Qt reports mouse moves only while a button is held. The panel covers the
  // dialog, so it needs tracking of its own for those moves to reach mouseMoveEvent.
  PnServico->setMouseTracking(true);

  // As large as the panel, centred on the screen.
  adjustSize();
  // primaryScreen() can be null, and a fixed rectangle then stands in for the screen.
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                       : QRect(0, 0, 1024, 768);
  // A 600 x 700 window in a 1920 x 1040 area that starts at 0,0 goes to 660,170.
  move(tela.x() + (tela.width() - width()) / 2, tela.y() + (tela.height() - height()) / 2);
}

// ---------------------------------------------------------------------------
// Loading and opening

bool TNotaFiscalServico::CarregarDocumento(const QString& tabela, const QString& tabelaItens, const QString& numero,
                                           const QString& empresa) {
  try {
    // If the second read fails, Documento is already filled while Linhas is not. False therefore
    // means the window must not be opened, and MostrarNotaServico deletes it.
    Documento = LerDocumentoServico(FormProceda->VarnelRede, tabela, numero, empresa);
    Linhas = LerLinhasServico(FormProceda->VarnelRede, tabelaItens, numero, empresa);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler o documento: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

bool TNotaFiscalServico::CarregarTitulos(const std::vector<qint64>& recnos, const QString& empresa) {
  try {
    // An empty result is no failure: the window then opens with a total of 0 and the invoice row
    // is built with a blank customer key.
    Titulos = LerTitulosNotaServico(FormProceda->VarnelRede, recnos, empresa);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler os eventos: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Depends on Tipo, so the kind has to be set before the total is asked for; Abrir does this before
// it calls FormShow.
double TNotaFiscalServico::totalNota() const {
  if (TipoDaNotaServico(Tipo) != TipoNotaServico::Titulos) return Documento.Total;
  double soma = 0;
  // Titles of 100,00 and 250,50 give 350,50, and no titles give 0.
  for (const TTituloNotaServico& t : Titulos) soma += t.Valor;
  return soma;
}

void TNotaFiscalServico::Abrir(const QString& tipo, const QString& origem, const QString& numero) {
  Tipo = tipo;
  Origem = origem;
  EdNumero->setText(numero);
  FormShow();
}

void TNotaFiscalServico::NotaServicoShow(const QString& tipo, const QString& origem, const QString& numero) {
  Abrir(tipo, origem, numero);
  exec();
}

// Called by Abrir and not by a show event, so the window can be filled without being shown. Both
// reads share one try: when the texts fail, the retentions are not read either, and the window
// goes on with default values after the message.
void TNotaFiscalServico::FormShow() {
  TFormProceda& p = *FormProceda;
  TTextosNotaFatura textos;
  TRetencoesServico r;
  try {
    textos = LerTextosNotaFatura(p.VarnelLocal);
    r = LerRetencoesServico(p.VarnelRede);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler a configuração: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
  // The caller's service name (kept in the layout row) over the stored one.
  if (NomeServico->text().isEmpty()) NomeServico->setText(textos.NomeServico);
  // Unlike the service name, these texts are overwritten on each opening. value(k) gives an empty
  // text for a position that is not stored.
  for (int k = 0; k < 6; ++k) Obs[k]->setText(textos.Obs.value(k));
  // A stored rate of 0 shows as an empty edit, and four decimals are kept otherwise.
  Juros->setText(textos.JurosAtraso != 0 ? RotinasNumero::TextoAgrupado(textos.JurosAtraso, 4, 15) : QString());
  // The base from the document (the sum of the marked titles), the values
  // computed once; the clerk types any change.
  const double base = RotinasNumero::Arredonda2(totalNota());
  // The base is rounded once, before both this display and the retentions below, so the amounts
  // are worked out on the same base the clerk sees.
  BaseIss->setText(doisNfs(base));
  const std::pair<QLineEdit*, double> aliquotas[] = {
      {AliquotaInss, r.Inss}, {AliquotaPis, r.Pis}, {AliquotaCofins, r.Cofins}, {AliquotaIrrf, r.Irrf}, {AliquotaCsll, r.Csll}};
  for (const auto& [campo, taxa] : aliquotas) campo->setText(doisNfs(taxa));
  const std::pair<QLineEdit*, double> valores[] = {
      {ValorInss, r.Inss}, {ValorPis, r.Pis}, {ValorCofins, r.Cofins}, {ValorIrrf, r.Irrf}, {ValorCsll, r.Csll}};
  for (const auto& [campo, taxa] : valores) campo->setText(doisNfs(RetencaoServico(base, taxa)));
  TFormProceda::FocaControle(EdNumero);
}

// ---------------------------------------------------------------------------
// Keys, mouse and colours

bool TNotaFiscalServico::eventFilter(QObject* objeto, QEvent* evento) {
  // Colouring does not consume the event: it goes on to the edit, which still handles its own
  // focus change.
  if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
    if (evento->type() == QEvent::FocusIn)
      e->setStyleSheet(QStringLiteral("background-color:#FFFF80"));
    else if (evento->type() == QEvent::FocusOut)
      e->setStyleSheet(QString());
  }
  if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseMove) {
    if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  }
  // These two keys are taken before the edit and the dialog see them. Otherwise Enter could reach
  // QDialog and press a default button, starting a print from the middle of the form. For buttons
  // the normal dialog handling stays.
  if (evento->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objeto)) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape) {
      SaidaFiscalClick();
      return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TNotaFiscalServico::mouseMoveEvent(QMouseEvent* evento) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  QDialog::mouseMoveEvent(evento);
}

// Also the normal end of a print run, so it drops the wait cursor that PreviewFiscalClick set
// before it closes the window.
void TNotaFiscalServico::SaidaFiscalClick() {
  QApplication::restoreOverrideCursor();
  close();
}

// ---------------------------------------------------------------------------
// Print and preview

QMap<QString, QVariant> TNotaFiscalServico::retencoes() const {
  // The keys are column names of the invoice row. Values are read from the edits, so a retention
  // typed by the clerk replaces the one computed at opening.
  QMap<QString, QVariant> l;
  const std::pair<const char*, QLineEdit*> campos[] = {
      {"baseiss", BaseIss},         {"issaliquota", EdIss},         {"inssvalor", ValorInss},
      {"inssaliquota", AliquotaInss}, {"pisvalor", ValorPis},       {"pisaliquota", AliquotaPis},
      {"cofinsvalor", ValorCofins}, {"cofinsaliquota", AliquotaCofins}, {"csllvalor", ValorCsll},
      {"csllaliquota", AliquotaCsll}, {"irrf", ValorIrrf},          {"irrfaliquota", AliquotaIrrf}};
  for (const auto& [coluna, campo] : campos) l.insert(QLatin1String(coluna), valorNfs(campo));
  return l;
}

// Decides two independent changes and hands them over in one record. With no number stored and
// 1234 typed, the counter and the document both change. With 1234 stored and 1240 typed, the
// counter moves and the document keeps 1234. With both equal, nothing is written.
bool TNotaFiscalServico::gravarNumero() {
  TFormProceda& p = *FormProceda;
  TGravacaoNotaServico g;
  const qint64 numero = DigitosDaNota(EdNumero->text());
  const TipoNotaServico tipo = TipoDaNotaServico(Tipo);
  // The ledger's invoice leaves the counter alone.
  if (tipo != TipoNotaServico::Titulos && numero != DigitosDaNota(Documento.NF)) {
    // With unified numbering the service invoice shares its counter column with the other
    // invoices; otherwise it has one of its own.
    g.ContadorColuna = NotaFiscalUnificada ? QStringLiteral("NumNotaFiscal") : QStringLiteral("NumNotaFiscalServico");
    g.Contador = numero;
  }
  // The document keeps the number it is printed with.
  if (tipo != TipoNotaServico::Titulos && Documento.Achado && Documento.NF.isEmpty()) {
    g.Documento = Documento;
    g.NF = NumeroNotaGravado(EdNumero->text());
    // The moment recorded is the clock shown on the main form, not the date typed in EdEmissao.
    // Text that gives no date, or a year before 1900, falls back to the system clock.
    g.Emissao = RotinasData::TextoParaDataHora(p.DataHoraDisplay.Text);
    if (!g.Emissao.isValid() || g.Emissao.date().year() < 1900) g.Emissao = QDateTime::currentDateTime();
  }
  // Nothing to change counts as success, without touching the database. Ledger titles end here,
  // since both blocks above exclude them.
  if (g.ContadorColuna.isEmpty() && g.NF.isEmpty()) return true;
  try {
    GravarNotaServico(g);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível numerar a Nota Fiscal: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // Updated only after the write succeeded. The row builders then print the new number, and a
  // second run finds the document already numbered.
  if (!g.NF.isEmpty()) Documento.NF = g.NF;
  return true;
}

bool TNotaFiscalServico::gravarLinhas(bool unidadeDaSituacao) {
  std::vector<QMap<QString, QVariant>> linhas;
  // Empty quantities, totals and prices go in as null values instead of empty text. The unit
  // column gets SitTrib for the invoice-bill and Unidade for the service invoice.
  for (const TLinhaDocumentoServico& l : Linhas)
    linhas.push_back({{QStringLiteral("codigo"), l.Codigo},
                      {QStringLiteral("qtde"), l.Qtde.isEmpty() ? QVariant() : QVariant(l.Qtde)},
                      {QStringLiteral("total"), l.Total.isEmpty() ? QVariant() : QVariant(l.Total)},
                      {QStringLiteral("detalhada"), l.Detalhada},
                      {QStringLiteral("unidade"), unidadeDaSituacao ? l.SitTrib : l.Unidade},
                      {QStringLiteral("precovenda"), l.PrecoVenda.isEmpty() ? QVariant() : QVariant(l.PrecoVenda)}});
  try {
    GravarLinhasNota(FormProceda->Tmp, QStringLiteral("detalhe"), linhas);
  } catch (const ErroBanco& e) {
    return falhaNfs(e);
  }
  return true;
}

bool TNotaFiscalServico::gravarNota(const std::function<void(QMap<QString, QVariant>&)>& montar) {
  try {
    QMap<QString, QVariant> l;
    // The row is built inside the try because the builders also query the customer and the
    // instalments; a failure there is reported just like a failed write.
    montar(l);
    GravarLinhasNota(FormProceda->VarnelLocal, QStringLiteral("impnfs"), {l});
  } catch (const ErroBanco& e) {
    return falhaNfs(e);
  }
  return true;
}

// Puts the date and address columns into the row and returns the raw customer record, because the
// two kinds of invoice name the customer and pick the tax numbers differently.
QMap<QString, QString> TNotaFiscalServico::cliente(const QString& fantasia, QMap<QString, QVariant>& l) const {
  const QDate emissao = RotinasData::TextoParaData(EdEmissao->text());
  // A blank or incomplete date leaves the column out of the row.
  if (emissao.isValid() && emissao.year() > 1900) l.insert(QStringLiteral("emissao"), emissao);
  const QMap<QString, QString> c = LerParteNota(FormProceda->VarnelRede, QStringLiteral("cliente"), fantasia);
  const auto v = [&c](const char* coluna) { return c.value(QLatin1String(coluna)); };
  const QString numero = v("numero").trimmed();
  // The number is joined with a comma: Rua A and 10 give Rua A,10. A blank number leaves the
  // street alone.
  l.insert(QStringLiteral("endereco"), numero.isEmpty() ? v("endereco") : v("endereco") + QLatin1Char(',') + numero);
  l.insert(QStringLiteral("bairro"), v("bairro"));
  l.insert(QStringLiteral("cep"), v("cep"));
  l.insert(QStringLiteral("municipio"), v("cidade"));
  l.insert(QStringLiteral("uf"), v("uf"));
  l.insert(QStringLiteral("inscricaoestadual"), v("inscricaoestadual"));
  return c;
}

// The service invoice's own customer columns.
void TNotaFiscalServico::clienteNotaServico(const QString& fantasia, QMap<QString, QVariant>& l) const {
  const QMap<QString, QString> c = cliente(fantasia, l);
  l.insert(QStringLiteral("cliente"), c.value(QStringLiteral("nome")));
  l.insert(QStringLiteral("cpfcgc"), CpfCgcServico(c.value(QStringLiteral("cpf")), c.value(QStringLiteral("cgc"))));
  l.insert(QStringLiteral("inscricaomunicipal"), c.value(QStringLiteral("inscricaomunicipal")));
}

// The && stops at failed lines, so the header row is not written without its detail.
bool TNotaFiscalServico::ColocaDadosNFS() {
  return gravarLinhas(false) && gravarNota([this](QMap<QString, QVariant>& l) {
    const TDocumentoServico& d = Documento;
    // This assignment replaces the whole map, so it has to stay ahead of the inserts.
    l = retencoes();
    l.insert(QStringLiteral("retido"), d.IcmsFrete);
    // A total of 1.000,00 with 50,00 in IcmsFrete leaves 950,00 net.
    l.insert(QStringLiteral("liquido"), d.Total - d.IcmsFrete);
    l.insert(QStringLiteral("totalcanhoto"), d.Total);
    l.insert(QStringLiteral("observacao"), d.Observacao);
    l.insert(QStringLiteral("descontototal"), d.DescontoTotal);
    l.insert(QStringLiteral("numeronota"), NumeroNotaServico(d.NF));
    l.insert(QStringLiteral("numero"), d.Numero);
    clienteNotaServico(d.Cliente, l);
    l.insert(QStringLiteral("extenso"), RotinasNumero::ValorExtenso(d.Total).toUpper());
    // For a service order this replaces the typed IRRF that retencoes() put in, because inserting
    // an existing key overwrites it.
    if (Origem == QLatin1String("OS")) l.insert(QStringLiteral("irrf"), d.IcmsFrete);
    if (const auto iss = IssDocumentoServico(valorNfs(EdIss), valorNfs(BaseIss), d.Total))
      l.insert(QStringLiteral("iss"), *iss);
    // The discount is added back: a total of 900,00 after a discount of 100,00 prints services of
    // 1.000,00 and a total of 900,00.
    l.insert(QStringLiteral("valorservicos"), d.Total + d.DescontoTotal);
    l.insert(QStringLiteral("valortotal"), d.Total);
    parcelasNfs(d, false, l);
  });
}

// Turns each title into one line of quantity 1, whose price and total are both the title's value
// and whose description is its history text.
bool TNotaFiscalServico::ColocaDadosRecPag() {
  try {
    std::vector<QMap<QString, QVariant>> linhas;
    for (const TTituloNotaServico& t : Titulos)
      linhas.push_back({{QStringLiteral("qtde"), 1},
                        {QStringLiteral("total"), t.Valor},
                        {QStringLiteral("detalhada"), t.Historico},
                        {QStringLiteral("unidade"), QStringLiteral("Und")},
                        {QStringLiteral("precovenda"), t.Valor}});
    GravarLinhasNota(FormProceda->Tmp, QStringLiteral("detalhe"), linhas);
  } catch (const ErroBanco& e) {
    return falhaNfs(e);
  }
  return gravarNota([this](QMap<QString, QVariant>& l) {
    // The invoice's totals are those of every marked title.
    const double total = totalNota();
    l = retencoes();
    // The short number is cut to eight characters: 1234567890 gives 12345678 here, while numero
    // keeps all ten.
    l.insert(QStringLiteral("numeronota"), EdNumero->text().left(8));
    l.insert(QStringLiteral("numero"), EdNumero->text());
    // The last title's customer stands for the whole invoice.
    clienteNotaServico(Titulos.empty() ? QString() : Titulos.back().Cliente, l);
    l.insert(QStringLiteral("extenso"), RotinasNumero::ValorExtenso(total).toUpper());
    // Here the tax is worked out on the total of the titles, and the column is left out when the
    // rate is 0.
    if (valorNfs(EdIss) > 0) l.insert(QStringLiteral("iss"), RetencaoServico(total, valorNfs(EdIss)));
    l.insert(QStringLiteral("valorservicos"), total);
    l.insert(QStringLiteral("valortotal"), total);
  });
}

// Builds its row column by column without retencoes(), so of the retention edits just the ISS rate
// and base and the IRRF value count here.
bool TNotaFiscalServico::ColocaDadosNFSF() {
  return gravarLinhas(true) && gravarNota([this](QMap<QString, QVariant>& l) {
    const TDocumentoServico& d = Documento;
    l.insert(QStringLiteral("numeronota"), NumeroNotaServico(d.NF));
    const QString juros = JurosAtrasoServico(d.Total, valorNfs(Juros), decimaisNfs());
    if (!juros.isEmpty()) l.insert(QStringLiteral("juros"), juros);
    // The invoice number goes in this column; the service invoice puts the document's number
    // there.
    l.insert(QStringLiteral("numero"), d.NF);
    l.insert(QStringLiteral("natureza"), d.Natureza);
    l.insert(QStringLiteral("nomeservico"), NomeServico->text());
    for (int k = 0; k < 6; ++k) l.insert(QStringLiteral("obs%1").arg(k + 1), Obs[k]->text());
    const QMap<QString, QString> c = cliente(d.Cliente, l);
    const auto v = [&c](const char* coluna) { return c.value(QLatin1String(coluna)); };
    l.insert(QStringLiteral("cliente"), v("fantasia"));
    // The bill: the legal name, at the billing address when the trade name differs.
    l.insert(QStringLiteral("clifat"), v("nome"));
    l.insert(QStringLiteral("cpffat"), CpfFaturaServico(v("cgc"), v("cpf")));
    // Compared as plain text, so a difference in case is enough to switch. The billing columns are
    // then taken as a set, blank or not.
    const bool cobranca = v("fantasia") != v("nome");
    l.insert(QStringLiteral("endfat"), cobranca ? v("enderecocob") : v("endereco"));
    l.insert(QStringLiteral("baifat"), cobranca ? v("bairrocob") : v("bairro"));
    l.insert(QStringLiteral("cepfat"), cobranca ? v("cepcob") : v("cep"));
    l.insert(QStringLiteral("munfat"), cobranca ? v("cidadecob") : v("cidade"));
    l.insert(QStringLiteral("uffat"), cobranca ? v("ufcob") : v("uf"));
    l.insert(QStringLiteral("extenso"), RotinasNumero::ValorExtenso(d.Total).toUpper());
    l.insert(QStringLiteral("irrf"), Origem == QLatin1String("OS") ? d.IcmsFrete : valorNfs(ValorIrrf));
    if (const auto iss = IssDocumentoServico(valorNfs(EdIss), valorNfs(BaseIss), d.Total))
      l.insert(QStringLiteral("iss"), *iss);
    l.insert(QStringLiteral("aliquotaiss"), valorNfs(EdIss));
    l.insert(QStringLiteral("valorservicos"), d.Total);
    l.insert(QStringLiteral("valortotal"), d.Total);
    parcelasNfs(d, true, l);
  });
}

// The tables are filled before Monta, and the panel is hidden while the form is built. If Monta
// returns false, the panel comes back so that the clerk can go on.
void TNotaFiscalServico::imprimirNotaServico(bool titulos) {
  TFormProceda& p = *FormProceda;
  if (!p.ImpressoraNotaFiscal.Text.isEmpty()) p.SelecionarImpressora(p.ImpressoraNotaFiscal.Text);
  // The window is the parent and frees the form with itself. The QPointer turns null if the form
  // is deleted earlier.
  FormNotaServico = new TQrNotaServico(this);
  FormNotaServico->QrNumeroNota = FormNotaServico->QrNumeroNota2 = EdNumero->text();
  if (!titulos) FormNotaServico->QrVendedor = Documento.Vendedor;
  if (!(titulos ? ColocaDadosRecPag() : ColocaDadosNFS())) return;
  PnServico->hide();
  if (!FormNotaServico->Monta()) {
    QApplication::restoreOverrideCursor();
    PnServico->show();
    return;
  }
  QApplication::restoreOverrideCursor();
  // The preview opens beside the window, which it closes when it closes.
  hide();
  try {
    // EAbort is a silent cancel, so it is swallowed without a message.
    PreImpressaoRelatorio(this, FormNotaServico, QStringLiteral("S"), false, QStringLiteral("V"), QString());
  } catch (const EAbort&) {
  }
}

// The flag selects the mode of the invoice-bill; imprimirNotaServico does not receive it and
// passes V in both cases.
void TNotaFiscalServico::PreviewFiscalClick(bool preview) {
  TFormProceda& p = *FormProceda;
  // The invoice-bill texts typed here are kept in the layout row.
  try {
    TTextosNotaFatura t;
    // The texts are stored ahead of the checks, so they are kept even when the date is then
    // refused.
    t.NomeServico = NomeServico->text();
    for (int k = 0; k < 6; ++k) t.Obs[k] = Obs[k]->text();
    t.JurosAtraso = valorNfs(Juros);
    GravarTextosNotaFatura(p.VarnelLocal, t);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar os textos da Nota Fatura: ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // An empty date (the mask's separators only) is not checked.
  const QString emissao = EdEmissao->displayText();
  // displayText() keeps the mask's blanks, so an untouched date starts with a space. 12/05/2024
  // still has its digits once the slashes are removed, so it is checked.
  if (!emissao.startsWith(QLatin1Char(' ')) && !QString(emissao).remove(QLatin1Char('/')).trimmed().isEmpty()) {
    try {
      RotinasValidacao::VerificaData(EdEmissao->text(), QStringLiteral("a data da Emissão"), EdEmissao);
    } catch (const EAbort&) {
      return;
    }
  }
  // From here on, each way out has to restore the cursor, by SaidaFiscalClick, by falhaNfs or by
  // the code that reports the failure.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TipoNotaServico tipo = TipoDaNotaServico(Tipo);
  // Compared as whole numbers: 100 and 200 make a range, while two empty or equal edits do not and
  // lead to the normal print.
  const bool faixa = RotinasNumero::TextoParaInteiro(OsInicio->text()) < RotinasNumero::TextoParaInteiro(OsFim->text());
  // The direct range print: the loaded document, when its number is in the range.
  if (faixa) {
    // The && keeps a document outside the range from being numbered; the window then closes
    // without printing. Inside the range, the service invoice is printed whatever the kind.
    if (FaixaComNota(OsInicio->text(), OsFim->text(), Documento.NF) && gravarNumero()) {
      EdNumero->setText(NumeroNotaServico(Documento.NF));
      imprimirNotaServico(false);
      return;
    }
    SaidaFiscalClick();
    return;
  }
  switch (tipo) {
    case TipoNotaServico::Fatura: {
      if (!gravarNumero()) return;
      FormServicoFatura = new TQrServicoFatura(this);
      FormServicoFatura->QrNumeroNota = FormServicoFatura->QrNotaRodape = EdNumero->text();
      if (!ColocaDadosNFSF()) return;
      PnServico->hide();
      if (FormServicoFatura->Monta())
        p.PrepararRelatorio(this, FormServicoFatura, nullptr, nullptr, nullptr,
                            preview ? QStringLiteral("VNF") : QStringLiteral("PNF"));
      // PrepararRelatorio has returned, so the form can go now. The service invoice's form instead
      // stays with the window until its preview ends.
      delete FormServicoFatura.data();
      break;
    }
    case TipoNotaServico::Documento:
    case TipoNotaServico::Titulos:
      if (!gravarNumero()) return;
      imprimirNotaServico(tipo == TipoNotaServico::Titulos);
      return;
    case TipoNotaServico::Nenhum:
      break;
  }
  SaidaFiscalClick();
}

// ---------------------------------------------------------------------------

bool MostrarNotaServico(const QStringList& a) {
  // False is returned only when there is no main form. A failed read returns true, since the user
  // has already been told.
  if (!FormProceda) return false;
  auto* janela = new TNotaFiscalServico;
  const QString empresa = a.value(4);
  bool lido = true;
  if (!a.value(3).trimmed().isEmpty()) {
    std::vector<qint64> recnos;
    // Empty parts are skipped, so 12,,15 gives 12 and 15.
    for (const QString& r : a.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts)) recnos.push_back(r.toLongLong());
    lido = janela->CarregarTitulos(recnos, empresa);
  } else if (!a.value(8).isEmpty()) {
    lido = janela->CarregarDocumento(a.value(8), a.value(9), a.value(10), empresa);
  }
  if (!lido) {
    // The window was not shown, so WA_DeleteOnClose does not free it and it is deleted by hand.
    delete janela;
    return true;
  }
  // These edits can be set before the window opens because FormShow leaves the date and the ISS
  // rate alone and fills the service name only when it is empty.
  janela->EdEmissao->setText(a.value(5));
  if (!a.value(6).trimmed().isEmpty())
    janela->EdIss->setText(RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(a.value(6)), 2, 15));
  // The service name the caller gives is kept in the layout row at the print.
  janela->NomeServico->setText(a.value(7));
  janela->NotaServicoShow(a.value(0), a.value(1), a.value(2));
  return true;
}
