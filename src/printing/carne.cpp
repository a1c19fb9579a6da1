/*
 * Paints payment booklets in report pixels and scales the painter to the device, so one set of
 * coordinates serves screen and printer. Two paths exist. The configurable sheet reads field
 * positions from `configcarne` and values from an opened `impcarne` query, one row per sheet. The
 * fixed booklets walk a vector of instalments, and a shared base moves the origin to each coupon
 * before a subclass draws it. On both paths the page count is settled first, and on the
 * configurable one that step also loads the layout the painting relies on.
 */
#include "printing/carne.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "platform/banco.h"
#include "printing/regras/texto_celula.h"
#include "shared/proceda.h"

namespace {

// Report pixels: 96 to the inch, painted at their true size.
constexpr double kPixelsPorPolegada = 96.0;
constexpr double kMmPorPolegada = 25.4;

// Millimetres to the nearest report pixel: 2.6 mm is 2.6 / 25.4 * 96 = 9.83, so 10.
int pixels(double mm) { return qRound(mm / kMmPorPolegada * kPixelsPorPolegada); }

void escalaReal(QPainter& pintor) {
  // A 600 dpi printer gives 600 / 96 = 6.25 and a 96 dpi screen gives 1. The horizontal resolution
  // scales both axes, so shapes keep their proportions.
  const double escala = pintor.device()->logicalDpiX() / kPixelsPorPolegada;
  pintor.scale(escala, escala);
}

// The size is set in pixels because the painter is already scaled; a point size would be resolved
// against the device's resolution and then enlarged again.
QFont arial(int pixelsAltura) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixelsAltura);
  return f;
}

// Writes a text on one line in its box, by the printed forms' routine.
void escreverAjustado(QPainter& pintor, const QRect& caixa, int alinhamento, const QString& texto, const QFont& fonte) {
  TextoNaCelula(pintor, caixa, texto, fonte, Qt::Alignment(alinhamento), TConteudoCelula::Automatico, false);
}

QString valor(double v) { return RotinasNumero::TextoAgrupado(v, 2, 18); }
// An invalid date prints as an empty text.
QString textoData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The field groups of a coupon, in the layout's order, with the work
// table's column and the field's alignment.
struct GrupoCarne {
  // Column prefixes: the coupon number 1 to 4 is appended to both, and the layout's columns also
  // end in Left, Top or Width, as in `cli1Left` against `cli1`.
  const char* layout;
  const char* coluna;
  Qt::Alignment alinhamento;
};
// The index in this table is also the second index of `LayoutCarne::Campos`, and `PintarFolha`
// picks the date and amount formats by it, so a reordering must be carried through all three.
const GrupoCarne kGrupos[7] = {{"cli", "cli", Qt::AlignLeft},     {"End", "end", Qt::AlignLeft},
                               {"Emi", "emi", Qt::AlignHCenter}, {"Ven", "ven", Qt::AlignHCenter},
                               {"Doc", "doc", Qt::AlignLeft},     {"Tot", "tot", Qt::AlignRight},
                               {"Val", "val", Qt::AlignRight}};

// Serves both as the height of a printed box and as the reach of the test for two fields sharing a
// line, so both follow a change here.
const int kAlturaCampo = 17;
// Between a field cut back and the field that begins inside it.
const int kFolgaCampos = 4;

}  // namespace

int LayoutCarne::LarguraFolha() const {
  // Starts from the stored paper width and only grows: with 213 stored and a field at 300 that is
  // 80 wide, the sheet is 380.
  int direita = PapelLargura;
  for (const auto& cupom : Campos)
    for (const PosicaoCampoCarne& c : cupom) direita = std::max(direita, c.Left + c.Width);
  return direita;
}

QRect LayoutCarne::Caixa(int cupom, int campo) const {
  const PosicaoCampoCarne& p = Campos[size_t(cupom)][size_t(campo)];
  int direita = p.Left + p.Width;
  // Looks through the fields of all four coupons, since a neighbour may belong to another one.
  // Fields of zero width are ignored, and the strict test on Left keeps a field from cutting
  // itself. Each cut lowers `direita`, so later fields are tested against the shortened box. A
  // field at 10 with width 100 ends at 110; a neighbour starting at 80 on the same lines brings
  // that to 76, leaving a width of 66.
  for (const auto& outro : Campos)
    for (const PosicaoCampoCarne& o : outro)
      if (o.Width > 0 && o.Left > p.Left && o.Left < direita && o.Top < p.Top + kAlturaCampo && p.Top < o.Top + kAlturaCampo)
        direita = o.Left - kFolgaCampos;
  // A neighbour starting within the gap's 4 pixels would give a zero or negative width, hence the
  // minimum of 1.
  return QRect(p.Left, p.Top, std::max(1, direita - p.Left), kAlturaCampo);
}

LayoutCarne LerLayoutCarne(TConexao& local) {
  LayoutCarne l;
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select * from configcarne order by recno limit 0,1"));
  q.Open();
  // With no row the structure's own defaults go back: a 450 by 213 sheet with every field at zero.
  if (q.Eof()) return l;
  const auto inteiro = [&q](const QString& coluna) {
    const auto f = q.FindField(coluna);
    // A column the table lacks counts as 0, just like a null one, and fractions are cut off
    // towards zero.
    return f && !f->IsNull() ? int(f->AsFloat()) : 0;
  };
  l.PapelAlt = inteiro(QStringLiteral("PapelAlt"));
  l.PapelLargura = inteiro(QStringLiteral("PapelLargura"));
  for (int k = 0; k < 4; ++k)
    for (int g = 0; g < 7; ++g) {
      // For `k` = 1 and `g` = 3 the base is `Ven2`, which leads to the columns `Ven2Left`,
      // `Ven2Top` and `Ven2Width`.
      const QString base = QLatin1String(kGrupos[g].layout) + QString::number(k + 1);
      l.Campos[size_t(k)][size_t(g)] = {inteiro(base + QStringLiteral("Left")), inteiro(base + QStringLiteral("Top")),
                                        inteiro(base + QStringLiteral("Width"))};
    }
  return l;
}

// --- the configurable booklet ---------------------------------------------------

TEstoqueMovimentoCarne::TEstoqueMovimentoCarne(QWidget* parent) : TRelatorio(parent) {
  setObjectName(QStringLiteral("EstoqueMovimentoCarne"));
  setWindowTitle(QStringLiteral("Carnê"));
}

// Defined here and not in the header because destroying the `unique_ptr` needs the full
// `TConsulta`, which the header only declares.
TEstoqueMovimentoCarne::~TEstoqueMovimentoCarne() = default;

void TEstoqueMovimentoCarne::AbrirImpCarne(TConexao& local) {
  // The connection is kept as a plain pointer and used again by `ConfigNota`, so it must outlive
  // the printing of this form.
  m_local = &local;
  ImpCarne = std::make_unique<TConsulta>(&local, QStringLiteral("ImpCarne"));
  ImpCarne->SetSQL(QStringLiteral("select * from impcarne order by recno"));
  ImpCarne->Open();
}

void TEstoqueMovimentoCarne::ConfigNota() {
  if (m_local) {
    try {
      // Assigned only after a complete read; if the read throws, `Layout` keeps the values it
      // already had.
      Layout = LerLayoutCarne(*m_local);
    } catch (const ErroBanco& e) {
      // Without the layout row the default positions print.
      if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Erro"), e.Mensagem);
    }
  }
  // A null `PapelAlt` is read as 0, so the height is held to at least 1 pixel.
  resize(Layout.LarguraFolha(), std::max(1, Layout.PapelAlt));
}

int TEstoqueMovimentoCarne::PrepararPaginas(QPainter&) {
  ConfigNota();
  const int linhas = ImpCarne && ImpCarne->Active() ? ImpCarne->RecordCount() : 0;
  // An unopened or empty query still counts one page; `PintarFolha` then returns at once and the
  // sheet stays blank.
  return std::max(1, linhas);
}

void TEstoqueMovimentoCarne::PintarFolha(QPainter& pintor, int pagina) {
  if (!ImpCarne || !ImpCarne->Active() || pagina >= ImpCarne->RecordCount()) return;
  // Pages count from 0 and records from 1, so page 0 shows record 1.
  ImpCarne->SetRecNo(pagina + 1);
  pintor.save();
  escalaReal(pintor);
  // Set after the scaling, so the clip is in report pixels like the layout itself and cuts
  // whatever falls outside the sheet.
  pintor.setClipRect(QRect(0, 0, Layout.LarguraFolha(), std::max(1, Layout.PapelAlt)));
  pintor.setFont(arial(11));
  const TEscritaCelulas escrever(pintor, &NaoImpressos);
  for (int k = 0; k < 4; ++k)
    for (int g = 0; g < 7; ++g) {
      const auto campo = ImpCarne->FindField(QLatin1String(kGrupos[g].coluna) + QString::number(k + 1));
      // A missing column or a null value leaves its place on the form blank instead of printing a
      // zero or an empty date.
      if (!campo || campo->IsNull()) continue;
      QString texto;
      // Positions 2 and 3 of `kGrupos` are read as dates, 5 and 6 as amounts, and the rest as
      // plain text.
      if (g == 2 || g == 3) texto = textoData(campo->AsDate());
      else if (g == 5 || g == 6) texto = valor(campo->AsFloat());
      else texto = campo->AsString();
      escrever(Layout.Caixa(k, g), texto, pintor.font(), kGrupos[g].alinhamento | Qt::AlignTop);
    }
  pintor.restore();
}

// --- the fixed booklets -----------------------------------------------------------

double JurosDiarioCarne(double valorPrevisto, double taxaMensal, const QDate& vencimento) {
  // An invalid due date counts 30 days, which also avoids dividing by the 0 that `daysInMonth`
  // returns for it. A value of 300 at 3 percent a month gives 9 / 30 = 0.30 a day in April and 9 /
  // 28 = 0.32 in a February of 28 days.
  const int dias = vencimento.isValid() ? vencimento.daysInMonth() : 30;
  return valorPrevisto * (taxaMensal / 100.0) / dias;
}

TCarneFixo::TCarneFixo(int altura, int porPagina, int margemTopo, QWidget* parent)
    : TRelatorio(parent), m_altura(altura), m_porPagina(porPagina), m_margemTopo(margemTopo) {
  MargemEsquerda = pixels(2.6);
  // Both labels start with the same name but are separate fields, so a caller may change one
  // alone. Without the main form they stay empty.
  if (FormProceda) QrEmpresa1 = QrEmpresa2 = FormProceda->NomeEmpresa.Text;
}

int TCarneFixo::PrepararPaginas(QPainter&) {
  // Rounds up: 9 instalments at 4 to a page give (9 + 3) / 4 = 3 pages, and none give 0 pages.
  return int((Parcelas.size() + size_t(m_porPagina) - 1) / size_t(m_porPagina));
}

void TCarneFixo::PintarFolha(QPainter& pintor, int pagina) {
  for (int i = 0; i < m_porPagina; ++i) {
    // Page 2 with 4 coupons starts at instalment 8; if there are 9, the next index is 9 and the
    // loop ends with the rest of the page empty.
    const size_t n = size_t(pagina) * size_t(m_porPagina) + size_t(i);
    if (n >= Parcelas.size()) break;
    pintor.save();
    escalaReal(pintor);
    // Comes after the scaling, so margins and heights are report pixels. The save and restore
    // around each coupon keep these shifts from adding up.
    pintor.translate(MargemEsquerda, m_margemTopo + i * m_altura);
    PintarParcela(pintor, Parcelas[n]);
    pintor.restore();
  }
}

TCarneConfigurado::TCarneConfigurado(QWidget* parent) : TCarneFixo(282, 1, 0, parent) {
  setObjectName(QStringLiteral("CarneConfigurado"));
  setWindowTitle(QStringLiteral("Carnê"));
  // Continuous forms 76,2 mm long and 215,9 mm wide.
  TamanhoPapel = QPageSize(QSizeF(215.9, 76.2), QPageSize::Millimeter, QStringLiteral("Carnê"));
  // Read once, at construction; without the main form the rate stays 0, and so does the interest,
  // unless the caller sets `Juros`.
  if (FormProceda) Juros = RotinasNumero::TextoParaValor(FormProceda->Juros.Text);
}

QString TCarneConfigurado::QrJuros(const ParcelaCarne& p) const {
  return RotinasNumero::TextoAgrupado(JurosDiarioCarne(p.ValorPrevisto, Juros, p.Vencimento), 5, 18);
}

void TCarneConfigurado::PintarParcela(QPainter& pintor, const ParcelaCarne& p) {
  const int altura = 17;
  // The positions below are relative to the coupon's origin, which `TCarneFixo::PintarFolha` has
  // already moved past the margins.
  const auto texto = [&](int left, int top, int width, const QString& t, Qt::Alignment a = Qt::AlignLeft) {
    escreverAjustado(pintor, QRect(left, top, width, altura), int(a) | Qt::AlignVCenter, t, arial(11));
  };
  // Stub at the left, coupon at the right.
  texto(22, 9, 321, QrEmpresa1);
  texto(368, 9, 321, QrEmpresa2);
  // These three lines sit exactly 346 pixels apart on stub and coupon. The other fields have
  // different distances or widths on each half, so they are placed one by one.
  for (const int deslocamento : {0, 346}) {
    texto(24 + deslocamento, 37, 323, p.Cliente);
    texto(24 + deslocamento, 65, 313, Endereco.Endereco);
    texto(24 + deslocamento, 77, 327, Endereco.Bairro);
  }
  texto(24, 89, 139, Endereco.Cidade);
  texto(370, 89, 191, Endereco.Cidade);
  texto(254, 89, 87, Endereco.Cep);
  texto(582, 89, 87, Endereco.Cep);
  texto(14, 119, 121, p.Documento);
  texto(354, 119, 117, p.Documento);
  texto(148, 119, 67, textoData(p.Vencimento));
  texto(482, 119, 67, textoData(p.Vencimento));
  texto(254, 119, 67, valor(p.ValorPrevisto));
  texto(594, 119, 67, valor(p.ValorPrevisto));
  texto(100, 149, 53, QrJuros(p), Qt::AlignRight);
  texto(436, 149, 53, QrJuros(p), Qt::AlignRight);
}

// The fourth coupon starts at 20 + 3 * 253 = 779 and its frame ends at 779 + 241 = 1020, inside
// the 1056 pixels of a Letter page.
TCarneImpressao::TCarneImpressao(QWidget* parent) : TCarneFixo(253, 4, pixels(5.3), parent) {
  setObjectName(QStringLiteral("CarneImpressao"));
  setWindowTitle(QStringLiteral("Carnê"));
  TamanhoPapel = QPageSize(QPageSize::Letter);
}

void TCarneImpressao::PintarParcela(QPainter& pintor, const ParcelaCarne& p) {
  // Frame, the stub/coupon division and the rules across the whole width,
  // and the handwriting boxes of the late days and corrected value.
  pintor.drawRect(8, 2, 765, 239);
  pintor.drawLine(390, 2, 390, 241);
  for (const int topo : {24, 50, 120, 144, 170}) pintor.drawLine(8, topo, 773, topo);
  for (const int x : {80, 130, 217, 460, 510, 597}) pintor.drawLine(x, 144, x, 170);

  // Captions and values of each half: top, left and, for values, the right
  // edge (the next caption or the half's edge).
  struct Texto {
    int top, left, right;
    QString texto;
    bool valor;
  };
  const QString venc = textoData(p.Vencimento), v = valor(p.ValorPrevisto);
  const std::vector<Texto> textos{
      // The stub.
      {5, 16, 62, QStringLiteral("Empresa"), false}, {5, 62, 388, QrEmpresa1, true},
      {29, 16, 60, QStringLiteral("Cliente:"), false}, {29, 60, 388, p.Cliente, true},
      {55, 16, 70, QStringLiteral("Endereco:"), false}, {55, 70, 388, Endereco.Endereco, true},
      {75, 16, 56, QStringLiteral("Bairro:"), false}, {75, 56, 388, Endereco.Bairro, true},
      {97, 16, 60, QStringLiteral("Cidade:"), false}, {97, 60, 264, Endereco.Cidade, true},
      {97, 264, 296, QStringLiteral("Cep:"), false}, {97, 296, 388, Endereco.Cep, true},
      {123, 16, 40, QStringLiteral("Doc:"), false}, {123, 40, 168, p.Documento, true},
      {123, 168, 230, QStringLiteral("Vencimento:"), false}, {123, 230, 298, venc, true},
      {123, 298, 318, QStringLiteral("R$:"), false}, {123, 318, 388, v, true},
      {149, 16, 80, QStringLiteral("Dias Atraso:"), false}, {149, 136, 217, QStringLiteral("Valor Corrigido:"), false},
      {175, 128, 388, QStringLiteral("Autenticação Mecânica"), false},
      // The coupon.
      {5, 396, 442, QStringLiteral("Empresa"), false}, {5, 442, 771, QrEmpresa2, true},
      {29, 396, 442, QStringLiteral("Cliente"), false}, {29, 442, 771, p.Cliente, true},
      {55, 396, 450, QStringLiteral("Endereco:"), false}, {55, 450, 771, Endereco.Endereco, true},
      {75, 396, 436, QStringLiteral("Bairro:"), false}, {75, 436, 771, Endereco.Bairro, true},
      {97, 396, 440, QStringLiteral("Cidade:"), false}, {97, 440, 644, Endereco.Cidade, true},
      {97, 644, 676, QStringLiteral("Cep:"), false}, {97, 676, 771, Endereco.Cep, true},
      {123, 396, 420, QStringLiteral("Doc:"), false}, {123, 420, 546, p.Documento, true},
      {123, 546, 610, QStringLiteral("Vencimento:"), false}, {123, 610, 678, venc, true},
      {123, 678, 698, QStringLiteral("R$:"), false}, {123, 698, 771, v, true},
      {149, 396, 460, QStringLiteral("Dias Atraso:"), false}, {149, 516, 597, QStringLiteral("Valor Corrigido:"), false},
      {175, 508, 771, QStringLiteral("Autenticação Mecânica"), false},
  };
  const QFont rotulo = arial(11), dado = arial(12);
  // Each box stops 2 pixels short of its right edge: the due date between 230 and 298 gets 66
  // pixels.
  for (const Texto& t : textos)
    escreverAjustado(pintor, QRect(t.left, t.top, t.right - t.left - 2, 16), Qt::AlignLeft | Qt::AlignVCenter, t.texto,
                     t.valor ? dado : rotulo);
}
