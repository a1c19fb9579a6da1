/*
 * Prints bills in two forms: as data placed on pre-printed paper, and as one complete drawing on
 * plain paper. Each entry function reads its data into a form before handing that form to the
 * report output, which then depends on the form's page count and sheet painting. For the
 * pre-printed form, counting and painting must use the same page height, since both derive the
 * bills per page from it. For the plain form, all texts are plain members set beforehand, and
 * painting only reads them. Both work in units of 1/96 inch and scale the painter to the device
 * once per sheet.
 */
#include "printing/fatura.h"

#include "printing/cabecalho_empresa.h"

#include <QApplication>
#include <QDate>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "printing/dados/fatura_dados.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/regras/texto_celula.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"

namespace {

constexpr double kPixelsPolegadaFatura = 96.0;
constexpr int kAlturaCampoFatura = 17;

// Turns report pixels into device pixels: on a 600 dpi printer the factor is 600 / 96 = 6.25, so a
// place 96 units from the edge falls one inch in. The horizontal resolution serves both axes. The
// scale multiplies the painter's current one, so callers wrap it in save and restore.
void escalaRealFatura(QPainter& pintor) {
  const double escala = pintor.device()->logicalDpiX() / kPixelsPolegadaFatura;
  pintor.scale(escala, escala);
}

// A datum of a bill: the `impdup` column, the layout prefix, money or not,
// and its alignment.
struct CampoFatura {
  const char* coluna;
  const char* prefixo;
  bool dinheiro;
  Qt::Alignment alinhamento;
};
// One row per printed datum. The prefix joined with "Left", "Top" and "Width" gives the layout
// keys, so "CLI" reads CLILeft, CLITop and CLIWidth. The column must match the key in the `impdup`
// row exactly, as a missing key gives an empty text and the datum is skipped.
const CampoFatura kCamposFatura[] = {
    {"cliente", "CLI", false, Qt::AlignLeft},
    {"cpfcgc", "CPF", false, Qt::AlignLeft},
    {"emissao", "EMT", false, Qt::AlignHCenter},
    {"endereco", "END", false, Qt::AlignLeft},
    {"bairro", "BAI", false, Qt::AlignLeft},
    {"fonefax", "FONE", false, Qt::AlignLeft},
    {"cep", "CEP", false, Qt::AlignLeft},
    {"municipio", "MUN", false, Qt::AlignLeft},
    {"uf", "UF", false, Qt::AlignLeft},
    {"inscricaoestadual", "INS", false, Qt::AlignLeft},
    {"fatura", "FTN", false, Qt::AlignLeft},
    {"vencimentofatura", "FTD", false, Qt::AlignHCenter},
    {"valorfatura", "FTV", true, Qt::AlignRight},
    {"duplicata", "DPN", false, Qt::AlignLeft},
    {"valorduplicata", "DPV", true, Qt::AlignRight},
    {"extenso", "EXT", false, Qt::AlignLeft},
};

}  // namespace

// The half pixel absorbs the rounding of millimetres. Two bands of 84.4 mm make 168.8 mm, about
// 637.98 pixels, just short of 2 x 319 = 638; with the half added the quotient passes 2 and both
// bands count. A 297 mm page holds 1123 / 319 = 3 whole bands.
int FaturasPorPagina(double papelAltMm) {
  const double pixels = UnidadesDeMm(papelAltMm);
  return std::max(1, int(std::floor((pixels + 0.5) / kAlturaBandaFatura)));
}

// Rounds up: 7 bills at 3 to a page give (7 + 2) / 3 = 3 pages. The divisor cannot be zero because
// FaturasPorPagina returns at least 1.
int PaginasFaturas(int faturas, double papelAltMm) {
  const int porPagina = FaturasPorPagina(papelAltMm);
  return std::max(1, (faturas + porPagina - 1) / porPagina);
}

// --- bills on pre-printed paper ---------------------------------------------------

TQrNotaFatura::TQrNotaFatura(QWidget* parent) : TRelatorio(parent) {
  setObjectName(QStringLiteral("QrNotaFatura"));
  setWindowTitle(QStringLiteral("Fatura"));
}

// Must run before the pages are prepared, since both the count and the painting read these two
// members. If the second read throws, the new layout is already in place while the bills are still
// the earlier ones.
void TQrNotaFatura::ConfigNota(TConexao& local) {
  ConfigDP = LerLayoutFatura(local);
  ImpDup = LerLinhasImpDup(local);
}

// Settles the paper and the page count from the stored layout; the painter is not needed because
// band heights are fixed.
int TQrNotaFatura::PrepararPaginas(QPainter&) {
  // The bill report measures in millimetres: the layout's page, no margins.
  const double altura = ConfigDP.PapelAlt(), largura = ConfigDP.PapelLargura();
  // The paper is replaced only when both measures are positive; otherwise the form keeps the size
  // it already had.
  if (altura > 0 && largura > 0)
    TamanhoPapel = QPageSize(QSizeF(largura, altura), QPageSize::Millimeter, QStringLiteral("Fatura"));
  MargemEsquerda = 0;
  // The 297 mm fallback has to stay equal to the one in PintarFolha, or the page count and the
  // bills painted per page would disagree.
  return PaginasFaturas(int(ImpDup.size()), altura > 0 ? altura : 297);
}

// Paints one sheet; `pagina` counts from zero. With 3 bills to a page, page 2 starts at bill 2 x 3
// = 6 and the bands begin at 0, 319 and 638.
void TQrNotaFatura::PintarFolha(QPainter& pintor, int pagina) {
  const int porPagina = FaturasPorPagina(ConfigDP.PapelAlt() > 0 ? ConfigDP.PapelAlt() : 297);
  pintor.save();
  escalaRealFatura(pintor);
  pintor.setFont(FonteRelatorio(QStringLiteral("Arial"), 8));
  for (int i = 0; i < porPagina; ++i) {
    const size_t n = size_t(pagina) * size_t(porPagina) + size_t(i);
    // The last page may be only partly filled, and an empty work table still has one page, which
    // comes out blank.
    if (n >= ImpDup.size()) break;
    pintarFatura(pintor, ImpDup[n], i * kAlturaBandaFatura, NaoImpressos);
  }
  pintor.restore();
}

// Prints one bill with its band starting at `topo`, which is added to each stored top; the layout
// therefore describes only the first bill on the page. The row supplies the texts and ConfigDP the
// places.
void TQrNotaFatura::pintarFatura(QPainter& pintor, const QMap<QString, QString>& linha, int topo,
                                 QStringList& naoCouberam) const {
  const TEscritaCelulas escrever(pintor, &naoCouberam);
  for (const CampoFatura& c : kCamposFatura) {
    QString texto = linha.value(QLatin1String(c.coluna));
    if (texto.trimmed().isEmpty()) continue;
    // Money is parsed from the stored text and written again with grouping and two decimals, so
    // its printed form does not depend on how the column was written. The empty check above comes
    // first, so a blank amount stays blank instead of becoming zero.
    if (c.dinheiro) texto = RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(texto), 2, 18);
    const QString p = QLatin1String(c.prefixo);
    // A negative stored width is raised to zero. The height is the same for all data and does not
    // come from the layout.
    const QRect caixa(ConfigDP.Inteiro(p + QStringLiteral("Left")), topo + ConfigDP.Inteiro(p + QStringLiteral("Top")),
                      std::max(0, ConfigDP.Inteiro(p + QStringLiteral("Width"))), kAlturaCampoFatura);
    escrever(caixa, texto, pintor.font(), c.alinhamento | Qt::AlignTop,
             c.dinheiro ? TConteudoCelula::Inteiro : TConteudoCelula::Automatico);
  }
}

// --- the complete bill on plain paper ------------------------------------------------

TFaturaCompleta::TFaturaCompleta(QWidget* parent) : TRelatorio(parent) {
  setObjectName(QStringLiteral("FaturaCompleta"));
  setWindowTitle(QStringLiteral("Duplicata de Venda Mercantil"));
  TamanhoPapel = QPageSize(QPageSize::A4);
  // The issue date starts as the day the form is created. PreencherFaturaCompleta does not set it,
  // so this value prints unless a caller assigns another.
  QrDataEmissao = RotinasData::DataDdMmAaaa(QDate::currentDate());
}

// Compares trimmed names without regard to case. "X Ltda" and "X" give "X Ltda / X"; "LOJA" and
// "Loja" give "Loja", the trade spelling. When one name is empty the other stands alone, and two
// empty names give an empty text.
QString TFaturaCompleta::NomeSacado(const QString& razao, const QString& fantasia) {
  const QString r = razao.trimmed(), f = fantasia.trimmed();
  if (r.isEmpty() || r.compare(f, Qt::CaseInsensitive) == 0) return f.isEmpty() ? r : f;
  return f.isEmpty() ? r : r + QStringLiteral(" / ") + f;
}

// The drawing has a fixed size, so there is always exactly one page and PintarFolha ignores its
// page number.
int TFaturaCompleta::PrepararPaginas(QPainter&) { return 1; }

// Draws the whole bill from the members at fixed coordinates. The origin moves down in steps, each
// translation adding to the previous ones, so the coordinates of a block count from the latest
// origin and not from the paper's edge.
void TFaturaCompleta::PintarFolha(QPainter& pintor, int) {
  // Margins: 10 mm at the top, 5 mm at the left.
  const int margemTopo = qRound(UnidadesDeMm(10)), margemEsquerda = qRound(UnidadesDeMm(5));
  pintor.save();
  escalaRealFatura(pintor);
  // Comes after the scaling, so the margins are in report pixels too: 10 mm becomes 38 and 5 mm
  // becomes 19.
  pintor.translate(margemEsquerda, margemTopo);
  const auto fonte = [](double pontos, bool negrito = false) {
    return FonteRelatorio(QStringLiteral("Arial"), pontos, negrito);
  };
  // Writes one line with the font the painter has at the moment of the call, so setFont must come
  // before the texts it is meant for. The text is centred vertically in a cell 16 high unless
  // another height is given.
  const auto texto = [&pintor](int left, int top, int width, const QString& t, Qt::Alignment a = Qt::AlignLeft,
                               int altura = 16) {
    TextoNaCelula(pintor, QRect(left, top, width, altura), t, pintor.font(), a | Qt::AlignVCenter,
                  TConteudoCelula::Automatico, false);
  };
  pintor.setPen(QPen(Qt::black, 1));

  // Heading band (89 high): frame, logo and three centred lines.
  pintor.drawRect(4, 4, 737, 77);
  if (!Imagem.isNull()) pintor.drawPixmap(QRect(8, 10, 115, 65), Imagem);
  pintor.setFont(fonte(12, true));
  texto(130, 10, 606, EmpresaVenda, Qt::AlignHCenter, 22);
  pintor.setFont(fonte(8));
  texto(130, 34, 606, QrDados, Qt::AlignHCenter);
  texto(130, 56, 606, QrMensagem, Qt::AlignHCenter);

  // The bill drawing, under the heading.
  pintor.translate(0, 89);
  pintor.drawRect(6, 4, 99, 435);
  pintor.drawLine(71, 20, 71, 423);
  // The emitter's signature caption runs upwards. After the quarter turn the cell's 403 width goes
  // from y 425 up to 22 and its 16 height covers x 82 to 98, between the line at 71 and the frame
  // at 105. The inner restore brings back the upright axes and the earlier font.
  pintor.save();
  pintor.setFont(fonte(8, true));
  pintor.translate(82, 22 + 403);
  pintor.rotate(-90);
  pintor.drawText(QRect(0, 0, 403, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("  Assinatura do Emitente"));
  pintor.restore();

  // Bill box.
  pintor.drawRect(116, 10, 519, 105);
  pintor.drawLine(117, 52, 634, 52);
  pintor.drawLine(117, 80, 634, 80);
  pintor.drawLine(220, 10, 220, 115);
  pintor.drawLine(290, 10, 290, 115);
  pintor.drawLine(398, 10, 398, 81);
  pintor.drawLine(520, 10, 520, 81);
  pintor.drawLine(290, 32, 520, 32);
  pintor.setFont(fonte(8, true));
  texto(120, 25, 98, QStringLiteral("Fatura Número"));
  texto(224, 25, 64, QStringLiteral("Nota Fiscal"));
  texto(526, 22, 108, QStringLiteral("Data Vencimento"));
  texto(123, 90, 96, QStringLiteral("Data Emissão"));
  pintor.setFont(fonte(8));
  texto(294, 14, 102, QStringLiteral("Fatura / Duplicata"));
  texto(294, 36, 102, QStringLiteral("Valor R$"));
  texto(404, 14, 114, QStringLiteral("Duplicata"));
  texto(404, 36, 114, QStringLiteral("N. de Ordem"));
  // A long bill or duplicate number goes on two lines of its row rather
  // than into the next column.
  for (const auto& [left, width, numero] : {std::tuple{120, 98, &QrDocumento}, std::tuple{404, 114, &QrDuplicata}})
    TextoNaCelula(pintor, QRect(left, 54, width, 25), *numero, pintor.font(), Qt::AlignLeft | Qt::AlignVCenter,
                  TConteudoCelula::Texto);
  texto(224, 59, 64, QrFiscal);
  texto(294, 59, 102, QrValor, Qt::AlignRight);
  texto(526, 59, 108, QrVencimento, Qt::AlignHCenter);
  texto(224, 90, 180, QrDataEmissao);

  pintor.drawRect(644, 6, 103, 111);
  texto(644, 10, 103, QStringLiteral("Para uso da"), Qt::AlignHCenter);
  texto(644, 28, 103, QStringLiteral("Instituição"), Qt::AlignHCenter);
  texto(644, 46, 103, QStringLiteral("Financeira"), Qt::AlignHCenter);

  // Payer box.
  pintor.drawRect(116, 122, 631, 93);
  // Each row gives a caption's place, the place of its value and a pointer to the member that
  // holds the value. Rows sharing a top, such as 163 for city and state, print side by side.
  const struct {
    int left, top, width;
    const char* rotulo;
    int leftValor, widthValor;
    const QString* valor;
  } sacado[] = {{122, 129, 94, "Nome do Sacado:", 216, 526, &QrNomeFantasia},
                {122, 145, 56, "Endereço:", 178, 564, &QrEndereco1},
                {122, 163, 54, "Municipio:", 176, 275, &QrCidade},
                {453, 163, 23, "UF:", 476, 60, &QrUf},
                {122, 179, 110, "Praça de Pagamento:", 232, 510, &QrPracaPagamento},
                {122, 195, 70, "CPF / CPNPJ:", 192, 262, &QrCpfCnpj},
                {457, 195, 51, "Insc Est.:", 508, 234, &QrInscricaoEstadual}};
  for (const auto& s : sacado) {
    texto(s.left, s.top, s.width, QString::fromUtf8(s.rotulo));
    texto(s.leftValor, s.top, s.widthValor, *s.valor);
  }

  // Amount in words.
  pintor.drawRect(116, 222, 103, 71);
  pintor.drawRect(238, 222, 509, 71);
  pintor.setFont(fonte(8, true));
  texto(135, 239, 80, QStringLiteral("Valor Por"));
  texto(137, 263, 80, QStringLiteral("Extenso"));
  pintor.setFont(fonte(8));
  // The entries of the list become lines of one cell, 57 high inside the 71 high frame.
  TextoNaCelula(pintor, QRect(244, 230, 495, 57), QrValorExtenso.join(QLatin1Char('\n')), pintor.font(),
                Qt::AlignLeft | Qt::AlignTop, TConteudoCelula::Texto);

  // Acceptance statement and signatures.
  pintor.drawRect(116, 300, 631, 139);
  texto(128, 307, 614,
        QStringLiteral("Reconheço(emos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância"),
        Qt::AlignHCenter);
  texto(128, 325, 614, QrPagarei, Qt::AlignHCenter);
  texto(128, 343, 614, QStringLiteral("na praça de vencimento acima indicados."), Qt::AlignHCenter);
  texto(186, 373, 300, QStringLiteral("Em            /           /              "));
  pintor.drawLine(168, 396, 331, 396);
  pintor.drawLine(520, 396, 683, 396);
  texto(168, 399, 163, QStringLiteral("Data do Aceite"), Qt::AlignHCenter);
  texto(520, 399, 163, QStringLiteral("Assinatura do Sacado"), Qt::AlignHCenter);

  // Page footer: the signature line over the customer's trade name.
  pintor.translate(0, 494);
  // The origin is now 38 + 89 + 494 = 621 report pixels below the paper's top, clear of the
  // acceptance box, which ends at 439 in the previous block's coordinates.
  pintor.drawLine(338, 2, 745, 2);
  texto(338, 6, 408, Fantasia, Qt::AlignHCenter);
  // Undoes the scale and all the translations together.
  pintor.restore();
}

// --- the entries ---------------------------------------------------------------------------

bool ImprimirNotaFatura(const QStringList& argumentos) {
  if (!FormProceda) return false;
  TFormProceda& p = *FormProceda;
  // A missing first argument reads as empty, so it also leads to the default mode.
  const QString modo = argumentos.value(0).isEmpty() ? QStringLiteral("VNF") : argumentos.value(0);
  TQrNotaFatura form;
  try {
    form.ConfigNota(p.VarnelLocal);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler as faturas: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    // A failed read still returns true once the user has seen the message; false is kept for the
    // case where there is no main form.
    return true;
  }
  p.PrepararRelatorio(QApplication::activeWindow(), &form, nullptr, nullptr, nullptr, modo);
  return true;
}

// Needs FormProceda to be set, as it is used without a test. Returns false after showing a message
// when the read fails, and silently when the title gives no data; the form's texts are untouched
// in both cases.
bool PreencherFaturaCompleta(TFaturaCompleta& f, qint64 recno) {
  TFormProceda& p = *FormProceda;
  std::optional<TDadosFaturaCompleta> d;
  try {
    d = LerFaturaCompleta(p.VarnelRede, recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler a fatura: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  if (!d) return false;
  const TCabecalhoImpresso cab = CabecalhoEmpresa(d->Empresa);
  f.Imagem = cab.Logo;
  f.EmpresaVenda = cab.Nome;
  f.QrDados = cab.Linha1;
  f.QrMensagem = cab.Linha2;
  f.QrNomeFantasia = TFaturaCompleta::NomeSacado(d->Razao, d->Fantasia);
  // The number, district and postal code each bring their own separator, so an empty one leaves no
  // stray punctuation.
  f.QrEndereco1 = d->Endereco + (d->Numero.isEmpty() ? QString() : QStringLiteral(", ") + d->Numero) +
                  (d->Bairro.isEmpty() ? QString() : QStringLiteral(" - ") + d->Bairro) +
                  (d->Cep.isEmpty() ? QString() : QStringLiteral(" - CEP ") + d->Cep);
  f.QrCidade = d->Cidade;
  f.QrUf = d->Uf;
  f.QrPracaPagamento = d->Cidade;
  // The company's registration number has priority, and the personal one is used only when it is
  // empty.
  f.QrCpfCnpj = d->Cgc.isEmpty() ? d->Cpf : d->Cgc;
  f.QrInscricaoEstadual = d->InscricaoEstadual;
  // The bill number is the part of the document before the instalment.
  const int parcela = d->Documento.indexOf(QStringLiteral("-F"));
  // Cuts at the first "-F": "1234-F2" gives bill 1234, while the duplicate keeps "1234-F2". A
  // document without the mark, or beginning with it, stays whole.
  f.QrDocumento = parcela > 0 ? d->Documento.left(parcela) : d->Documento;
  f.QrDuplicata = d->Documento;
  f.QrFiscal = d->Nf;
  f.QrValor = RotinasNumero::TextoAgrupado(d->Valor, 2, 18);
  f.QrVencimento = RotinasData::DataDdMmAaaa(d->Vencimento);
  f.QrValorExtenso = {RotinasNumero::ValorExtenso(d->Valor)};
  // Must follow the heading assignments above, because it reads the company name from the form.
  f.QrPagarei = TFaturaCompleta::LegendaPagarei() + f.EmpresaVenda;
  f.Fantasia = d->Fantasia;
  return true;
}

bool ImprimirFaturaCompleta(const QStringList& argumentos) {
  if (!FormProceda) return false;
  bool ok = false;
  const qint64 recno = argumentos.value(0).toLongLong(&ok);
  auto* form = new TFaturaCompleta;
  // The number test comes first, so an invalid or missing record number never reaches the
  // database. The form is deleted on this path and after printing alike.
  if (!ok || !PreencherFaturaCompleta(*form, recno)) {
    delete form;
    return true;
  }
  const QString modo = argumentos.value(1).isEmpty() ? QStringLiteral("V") : argumentos.value(1);
  PreImpressaoRelatorio(QApplication::activeWindow(), form, QStringLiteral("N"), false, modo, QStringLiteral("N"));
  delete form;
  return true;
}
