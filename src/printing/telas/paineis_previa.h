// The print and save panels the report previews show over the page.
#pragma once

#include <QDir>
#include <QFrame>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

// Printer list and page range. Typing in a page field chooses the range.
class TPainelImpressao : public QFrame {
  Q_OBJECT
public:
  TPainelImpressao(const QString& titulo, const QString& botaoImprimir, QWidget* parent);
  QLabel* Titulo;
  QGroupBox* GrupoImpressora;
  QLabel* LbNome;
  QComboBox* NomeImpressora;
  QRadioButton* Todas;
  QRadioButton* FaixaPagina;
  QLineEdit* PaginaInicio;
  QLineEdit* PaginaFim;
  QPushButton* SigaImpressao;
  QPushButton* CancelaImpressao;
  // Fills the printer list (the current printer selected) and the range for a
  // report whose last page is `ultima`, centres the panel and shows it.
  void Abrir(int ultima);
};

// Folder and file lists, a file name and, for the report preview, a page range.
class TPainelGravar : public QFrame {
  Q_OBJECT
public:
  TPainelGravar(bool comFaixa, QWidget* parent);
  QLabel* LbGravar;
  QLabel* PastaAtual;
  QListWidget* GravarDiretorio;
  QListWidget* GravarArquivos;
  QLineEdit* FileName;
  QGroupBox* Faixa = nullptr;
  QRadioButton* GravarTodas = nullptr;
  QRadioButton* FaixaGravar = nullptr;
  QLineEdit* GravarInicio = nullptr;
  QLineEdit* GravarFim = nullptr;
  QPushButton* BtGravar;
  QPushButton* BtCancelar;
  // The working folder (relative file names are in it) and the file mask
  // ("*.pdf", "*.htm;*.html").
  QString Pasta() const { return m_pasta; }
  // False (the folder kept) when the folder does not exist.
  bool DefinirPasta(const QString& pasta);
  void DefinirMascara(const QString& mascara);
  // Sets the range for a report whose last page is `ultima`.
  void PrepararFaixa(int ultima);
  void Mostrar(const QString& titulo);

signals:
  // A double click on a file put its name in FileName.
  void ArquivoEscolhido();

private:
  void listar();
  QString m_pasta;
  QStringList m_mascara;
};

// A tool-bar button of the previews (a caption and its hint), added to the
// bar's layout; it takes no focus, so the keys stay with the page.
QToolButton* BotaoBarraPrevia(QWidget* barra, const char* nome, const QString& texto, const QString& dica);

// The page-range rules both panels share: "Só tem uma Página" and grey fields
// for one page, "Todas as N páginas" and the end page N otherwise.
void PrepararFaixaPaginas(QRadioButton* todas, QRadioButton* faixa, QLineEdit* inicio, QLineEdit* fim, int ultima);
// Light yellow while a field has the focus.
void ColorirAoEntrar(QLineEdit* campo);
