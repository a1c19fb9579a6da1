// The text viewer, the memo completion and the rich-text preview.
#include "support/teste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "shared/janelas_complemento.h"
#include "shared/janelas_previa_rica.h"
#include "shared/proceda.h"
#include "shared/visualizador_texto.h"

namespace {

// Drives three windows as a user would: the text viewer, the memo completion and the rich-text
// preview. Keys are delivered at once with sendEvent, while modal windows are operated by a zero
// timer queued before the blocking call, which fires inside the window's own event loop. The
// windows live on the heap and dispose of themselves, so the tests watch them through QPointer
// instead of deleting them. Where no event loop runs, the tests flush the deferred deletions by
// hand.
void teclar(QWidget* alvo, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent k(QEvent::KeyPress, tecla, mods);
  QApplication::sendEvent(alvo, &k);
}

// Every block's alignment in the viewer.
QList<Qt::Alignment> alinhamentos(const QTextEdit* memo) {
  QList<Qt::Alignment> r;
  for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) r << b.blockFormat().alignment();
  return r;
}

class Visualizador : public TesteComBanco {};

TEST_F(Visualizador, TextoDadoOuArquivoDaPastaTxt) {
  ASSERT_TRUE(QDir(Pasta()).mkpath(QStringLiteral("txt")));
  // The file holds single-byte text: E7 and E3 are "ç" and "ã" in Latin-1 and would not be valid
  // UTF-8 here. Its CRLF line ends must come out as plain line breaks in the viewer.
  EscreverArquivo(QStringLiteral("txt/cupom.txt"), QByteArray("CUPOM\r\nA\xe7\xe3o 1\r\n"));
  // "C" centres, while "E" and an empty code align to the left. The last case gives no text, so
  // the content must come from the file.
  const struct {
    bool comTexto;
    const char* alinhamento;
    const char* esperado;
    Qt::Alignment alinhado;
  } casos[] = {{true, "C", "linha um\nlinha dois", Qt::AlignHCenter},
               {true, "E", "linha um\nlinha dois", Qt::AlignLeft},
               {false, "", "CUPOM\nAção 1\n", Qt::AlignLeft}};
  for (const auto& c : casos) {
    auto* v = new TShowMemoForm;
    QPointer<TShowMemoForm> guarda(v);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Form show"));
    // With a text given the file name is not used (this one does not exist).
    const std::optional<QString> texto =
        c.comTexto ? std::optional<QString>(QStringLiteral("linha um\nlinha dois")) : std::nullopt;
    // The bare name "cupom.txt" is enough, because the viewer looks for it in the txt folder
    // created above.
    ASSERT_TRUE(v->Preencher(texto, c.comTexto ? QStringLiteral("nao_existe.txt") : QStringLiteral("cupom.txt"),
                             QString::fromLatin1(c.alinhamento), QStringLiteral("Cupom")));
    EXPECT_EQ(v->Memo->toPlainText(), QString::fromUtf8(c.esperado));
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Cupom"));
    EXPECT_EQ(v->LbExibeRelatorio->text(), QStringLiteral("Cupom"));
    EXPECT_TRUE(v->Memo->isReadOnly());
    // A QTextDocument has at least one block even when empty, so this loop cannot pass without
    // comparing something.
    for (const Qt::Alignment a : alinhamentos(v->Memo)) EXPECT_EQ(a, c.alinhado) << c.alinhamento;
    v->close();
    // close() only queues the deletion. Without this flush the window would still exist and guarda
    // would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

TEST_F(Visualizador, ArquivoAusenteAvisaENaoMostra) {
  auto* v = new TShowMemoForm;
  QPointer<TShowMemoForm> guarda(v);
  // std::nullopt is what selects the file. When the file is missing the call returns false without
  // blocking, and the window still disposes of itself, so the caller must not delete it.
  EXPECT_FALSE(v->ExecutarShowMemo(std::nullopt, QStringLiteral("sumiu.txt"), QString(), QString()));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("sumiu.txt")));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guarda.isNull());
}

TEST_F(Visualizador, MostraModalEFechaComEsc) {
  auto* v = new TShowMemoForm;
  QPointer<TShowMemoForm> guarda(v);
  QString visto;
  // Must be queued before ExecutarShowMemo, which does not return until the window closes. The
  // text is copied to visto here because the window no longer exists afterwards.
  QTimer::singleShot(0, [&] {
    visto = guarda ? guarda->Memo->toPlainText() : QString();
    if (guarda) teclar(guarda->Memo, Qt::Key_Escape);
  });
  EXPECT_TRUE(v->ExecutarShowMemo(QStringLiteral("Relatório de caixa"), QString(), QString(), QStringLiteral("Caixa")));
  EXPECT_EQ(visto, QStringLiteral("Relatório de caixa"));
  // Unlike the tests that call close() themselves, no flush is needed: after the modal run the
  // window is already gone and the global pointer is null again.
  EXPECT_TRUE(guarda.isNull());
  EXPECT_EQ(ShowMemoForm, nullptr);
}

// --- memo completion ---------------------------------------------------------------

class ComplementoMemo : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Sql(QStringLiteral("create table recpag (recno int auto_increment primary key, historico text)"), Nome());
    // The three rows are the starting states that matter when appending: null, empty and filled.
    Sql(QStringLiteral("insert into recpag (recno, historico) values (1, null), (2, ''), (3, 'Primeira linha')"),
        Nome());
    // The stamp takes its date and time from this display text, not from the clock, which makes
    // the expected result exact.
    Proceda->DataHoraDisplay.Text = QStringLiteral("12/12/2026 10:00:00");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  }
  QString Historico(int recno) {
    return Valor(QStringLiteral("select historico from recpag where recno=%1").arg(recno), Nome());
  }
  // Completes a record as the "Siga" button (or Alt+S) does; the answer.
  bool Completar(int recno, const QString& texto, bool pelaTecla = false) {
    auto* f = new TFrmComplementarMemo;
    f->Carregar(QStringLiteral("recpag"), QStringLiteral("historico"), QString::number(recno));
    f->MemoDestino->setPlainText(texto);
    if (pelaTecla)
      teclar(f->MemoDestino, Qt::Key_S, Qt::AltModifier);
    else
      f->BtSigaClick();
    // Read before the flush, because f may be destroyed by it.
    const bool r = f->Confirmado();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return r;
  }
};

TEST_F(ComplementoMemo, AcrescentaCarimboSemMexerNoQueJaHavia) {
  // The stamp starts with a line break even when the field held nothing, so rows 1 and 2 end up
  // beginning with CRLF.
  const QString carimbo = QStringLiteral("\r\n[ 12/12/2026 10:00:00 - ANA ] ");
  // The apostrophe, backslash and percent sign must be stored as typed; unescaped, the first two
  // would break or change an SQL string.
  const QString texto = QStringLiteral("Pago com cheque d'água \\ 50%");
  const struct {
    int recno;
    QString antes;
    bool pelaTecla;
  } casos[] = {{1, QString(), false}, {2, QString(), true}, {3, QStringLiteral("Primeira linha"), false}};
  for (const auto& c : casos) {
    EXPECT_TRUE(Completar(c.recno, texto, c.pelaTecla)) << c.recno;
    // Row 1 guards the null case: in SQL, CONCAT with a null gives null, and the new text would be
    // lost.
    EXPECT_EQ(Historico(c.recno), c.antes + carimbo + texto) << c.recno;
  }
  // A second complement goes after the first.
  EXPECT_TRUE(Completar(3, QStringLiteral("segundo")));
  EXPECT_EQ(Historico(3), QStringLiteral("Primeira linha") + carimbo + texto + carimbo + QStringLiteral("segundo"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(ComplementoMemo, ComplementoVazioOuRegistroAusenteNaoGrava) {
  // Text of blanks and line breaks counts as empty, so not even the stamp is written.
  EXPECT_FALSE(Completar(3, QStringLiteral("  \n ")));
  EXPECT_EQ(Historico(3), QStringLiteral("Primeira linha"));
  EXPECT_FALSE(Completar(99, QStringLiteral("nada")));
  // Completing record 99, which does not exist, must not insert it: the table keeps its three
  // rows.
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from recpag"), Nome()), QStringLiteral("3"));
}

TEST_F(ComplementoMemo, AtivarMostraEDevolveAResposta) {
  auto* f = new TFrmComplementarMemo;
  QPointer<TFrmComplementarMemo> guarda(f);
  QString origem;
  QTimer::singleShot(0, [&] {
    origem = guarda->MemoOrigem->toPlainText();
    guarda->MemoDestino->setPlainText(QStringLiteral("conferido"));
    guarda->BtSiga->click();
  });
  EXPECT_TRUE(f->Ativar(QStringLiteral("recpag"), QStringLiteral("historico"), QStringLiteral("3")));
  EXPECT_EQ(origem, QStringLiteral("Primeira linha"));
  EXPECT_TRUE(Historico(3).endsWith(QStringLiteral("] conferido")));
  EXPECT_TRUE(guarda.isNull());

  // Esc leaves without storing.
  f = new TFrmComplementarMemo;
  // The timer below reaches the window through guarda, which became null when the first one
  // closed, so it must point to the new window before Ativar blocks.
  guarda = f;
  QTimer::singleShot(0, [&] {
    guarda->MemoDestino->setPlainText(QStringLiteral("descartado"));
    teclar(guarda->MemoDestino, Qt::Key_Escape);
  });
  EXPECT_FALSE(f->Ativar(QStringLiteral("recpag"), QStringLiteral("historico"), QStringLiteral("3")));
  EXPECT_FALSE(Historico(3).contains(QStringLiteral("descartado")));
}

// --- rich-text preview -------------------------------------------------------------

TEST(PreviaTextoRico, ZoomEImpressaoDeTodasAsPaginas) {
  QTextEdit editor;
  QString html = QStringLiteral("<h1>Contrato</h1>");
  // Enough paragraphs to fill more than one page, which the page count and the print range below
  // depend on.
  for (int i = 0; i < 120; ++i) html += QStringLiteral("<p>Cláusula %1</p>").arg(i);
  editor.setHtml(html);

  auto* previa = new TPreviewZizWord;
  QPointer<TPreviewZizWord> guarda(previa);
  EXPECT_EQ(TPreviewZizWord::Aberta(), previa);
  previa->WPPreview1->Ligar(&editor);
  EXPECT_GT(previa->WPPreview1->PageCount(), 1);

  // The rows build on each other: the first sets 150, then zero, a negative number and plain
  // letters are ignored and leave 150 in place. The percent sign is optional, as "75" shows.
  const struct {
    const char* texto;
    int zoom;
  } zooms[] = {{"150%", 150}, {"0", 150}, {"-20%", 150}, {"abc", 150}, {"75", 75}};
  for (const auto& z : zooms) {
    previa->WPPreview1->SetZoomTexto(QString::fromLatin1(z.texto));
    EXPECT_EQ(previa->WPPreview1->Zoom(), z.zoom) << z.texto;
  }
  previa->WPToolButton1Click();
  EXPECT_EQ(previa->WPPreview1->Zoom(), 115);
  previa->SpeedButton1Click();
  // This zoom follows the current width of the preview, so the expected value is computed and not
  // fixed.
  EXPECT_EQ(previa->WPPreview1->Zoom(), previa->WPPreview1->width() * 2);

  QTemporaryDir dir;
  QPrinter pdf(QPrinter::HighResolution);
  // PDF output lets the print path run without a printer; the file goes into a temporary folder
  // that is removed with dir.
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(dir.filePath(QStringLiteral("previa.pdf")));
  previa->WPPreview1->Imprimir(&pdf);
  // Imprimir itself sets the range on the printer, from page 1 to the last page of the preview.
  EXPECT_EQ(pdf.fromPage(), 1);
  EXPECT_EQ(pdf.toPage(), previa->WPPreview1->PageCount());
  QFile f(pdf.outputFileName());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(4) == "%PDF");

  previa->close();
  // The preview stops counting as open as soon as it closes, before the object is deleted by the
  // flush that follows.
  EXPECT_EQ(TPreviewZizWord::Aberta(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guarda.isNull());
}

}  // namespace
