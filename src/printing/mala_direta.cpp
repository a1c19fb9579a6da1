/*
 * Prints mailing labels from the rows of an open query and shows them in the shared preview.
 * MostrarMalaDireta reads the label settings and the rows, hands both to the one kept report and
 * takes the query back once the preview call returns. PrepararPaginas must run before PintarFolha,
 * because it works out the scale, the rows per sheet and the row count that the painting uses.
 * Settings stay in report pixels and become points only in these two methods.
 */
#include "printing/mala_direta.h"

#include <QPainter>
#include <QPaintDevice>
#include <algorithm>

#include "platform/banco.h"
#include "printing/dados/mala_direta_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/layout_relatorio.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {
// Report pixels to the painter's points.
constexpr double kPontosMalaDireta = 0.75;
}  // namespace

QPointer<TMalaDireta> MalaDireta;

TMalaDireta& CriarMalaDireta() {
  // The QPointer turns null if the widget is destroyed, so a later call builds a new one;
  // otherwise the same report comes back with its last settings.
  if (!MalaDireta) MalaDireta = new TMalaDireta;
  return *MalaDireta;
}

TMalaDireta::TMalaDireta(QWidget* parent) : TRelatorio(parent) {
  setObjectName(QStringLiteral("MalaDireta"));
  PosicionarDados = [this](int registro) {
    if (!Etiqueta || !Etiqueta->Active()) return;
    if (registro > 0)
      Etiqueta->SetRecNo(registro);
    else
      Etiqueta->First();
  };
  hide();
}

// Both sides must be positive for the label paper to count: 100 x 0 mm falls back to 215.9 x
// 279.4. The property is set in either case.
void TMalaDireta::DefinirPapel(const QSizeF& milimetros) {
  // The shared preview keeps a report's own paper when it is marked so.
  const bool proprio = milimetros.width() > 0 && milimetros.height() > 0;
  setProperty("papelProprio", true);
  TamanhoPapel = QPageSize(proprio ? milimetros : QSizeF(215.9, 279.4), QPageSize::Millimeter);
}

void TMalaDireta::AplicarConfiguracao(const RegrasMalaDireta::TLayoutMalaDireta& layout) {
  DefinirPapel(layout.PapelMm);
  MargemSuperior = layout.MargemSuperior;
  AlturaBanda = layout.AlturaBanda;
  EntreLinhas = layout.EntreLinhas;
  Colunas = layout.Colunas;
  Etiquetas = layout.Etiquetas;
}

bool MostrarMalaDireta(QWidget* chamador) {
  TFormProceda& p = AtalhosHub::hub();
  RegrasMalaDireta::TLayoutMalaDireta layout;
  TConsulta etiqueta(&p.Tmp);
  etiqueta.SetSQL(QStringLiteral("Select * from etiqueta"));
  try {
    // Settings and rows are read before the report is touched, so a database error leaves the kept
    // report as it was.
    layout = RegrasMalaDireta::Layout(TMalaDiretaDados(p.Tmp, p.VarnelLocal).LerConfig());
    etiqueta.Open();
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler as etiquetas: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  TMalaDireta* relatorio = &CriarMalaDireta();
  relatorio->AplicarConfiguracao(layout);
  // The query is a local of this function, so the report may hold its address only until the
  // preview call returns.
  relatorio->Etiqueta = &etiqueta;
  etiqueta.First();
  PreImpressaoRelatorio(chamador, relatorio, QString(), true, QStringLiteral("V"), QString());
  // The preview keeps the laid-out pages; the report lets go of the rows.
  relatorio->Etiqueta = nullptr;
  return true;
}

int TMalaDireta::PrepararPaginas(QPainter& pintor) {
  m_escala = std::max(0.01, pintor.device()->logicalDpiX() / 72.0);
  const double altura = pintor.device()->height() / m_escala;
  const double corpo = altura - MargemSuperior * kPontosMalaDireta;
  const double linha = std::max(1, AlturaBanda + EntreLinhas) * kPontosMalaDireta;
  // A sheet 792 points high with a 48 pixel margin leaves 756 points; a band of 96 pixels takes
  // 72, so 10 rows fit. With 25 rows, (25 + 9) / 10 gives 3 sheets.
  m_porFolha = std::max(1, int(corpo / linha));
  m_linhas = Etiqueta && Etiqueta->Active() ? Etiqueta->RecordCount() : 0;
  // An empty table gives one blank sheet.
  return std::max(1, (m_linhas + m_porFolha - 1) / m_porFolha);
}

void TMalaDireta::PintarFolha(QPainter& pintor, int pagina) {
  if (!Etiqueta || !Etiqueta->Active()) return;
  pintor.save();
  pintor.scale(m_escala, m_escala);
  pintor.setFont(FonteRelatorio(QStringLiteral("Arial"), 8));
  // Painting moves the query's cursor, so the current record is kept here and restored at the end.
  const int atual = Etiqueta->RecNo();
  double y = MargemSuperior * kPontosMalaDireta;
  const int primeira = pagina * m_porFolha;
  for (int i = primeira; i < std::min(m_linhas, primeira + m_porFolha); ++i) {
    // Rows count from 0 and records from 1: with 10 rows a sheet, page 1 paints records 11 to 20.
    Etiqueta->SetRecNo(i + 1);
    // The clamp keeps k inside the six places of Etiquetas and the columns ETIQUETA1 to ETIQUETA6.
    for (int k = 0; k < std::clamp(Colunas, 1, 6); ++k) {
      const QRect& r = Etiquetas[size_t(k)];
      const QString texto = Etiqueta->FieldByName(QStringLiteral("ETIQUETA%1").arg(k + 1)).AsString();
      const QRectF area(r.x() * kPontosMalaDireta, y + r.y() * kPontosMalaDireta, r.width() * kPontosMalaDireta,
                        r.height() * kPontosMalaDireta);
      // Fixed size: what does not fit the label is cut.
      pintor.save();
      pintor.setClipRect(area);
      pintor.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
      pintor.restore();
    }
    y += (AlturaBanda + EntreLinhas) * kPontosMalaDireta;
  }
  Etiqueta->SetRecNo(atual);
  pintor.restore();
}
