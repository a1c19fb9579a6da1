// Print preview of a rich-text field: the pages of the linked text drawn at a
// zoom, and printing of every page.
#pragma once

#include <QDialog>
#include <QScrollArea>
#include <memory>

class QPrinter;
class QTextDocument;
class QTextEdit;
class QToolButton;
class QWidget;

// The preview control: a copy of the linked editor's text laid out on A4
// pages and drawn at the zoom (a percentage).
class TPreviaTextoRico : public QScrollArea {
public:
  explicit TPreviaTextoRico(QWidget* pai = nullptr);
  ~TPreviaTextoRico() override;

  void Ligar(const QTextEdit* editor);
  int Zoom() const { return m_zoom; }
  void SetZoom(int zoom);
  // The zoom from a text: the number before any "%"; 0 or less is ignored.
  void SetZoomTexto(const QString& texto);
  int PageCount() const;
  // Prints pages 1 to the page count.
  void Imprimir(QPrinter* impressora) const;
  const QTextDocument* Documento() const { return m_documento.get(); }

private:
  std::unique_ptr<QTextDocument> m_documento;
  int m_zoom = 100;
  void ajustarPaginas();
};

class TPreviewZizWord : public QDialog {
public:
  explicit TPreviewZizWord(QWidget* pai = nullptr);
  ~TPreviewZizWord() override;

  TPreviaTextoRico* WPPreview1;
  QWidget* wpPnlMenu;
  QToolButton *WPToolButton1, *WPToolButton2, *WPToolButton3, *WPToolButton4, *WPToolButton5;
  QToolButton* SpeedButton1;  // "+"
  QToolButton* SpeedButton2;  // "print"

  void WPToolButton1Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void FormClose();

  // The open preview, if any.
  static TPreviewZizWord* Aberta();

protected:
  void closeEvent(QCloseEvent* evento) override;
};
