// The drag-and-drop mechanism of the layout designers: a life-size white
// paper image divided into coloured bands, every printable field a small
// label carrying a sample value at its stored left, top and width.
//
// - Pressing the left button on a field starts a drag: in its rightmost 3
//   units the drag widens or narrows it by one unit per move event, anywhere
//   else it moves with the pointer (body fields only sideways).
// - Pressing on a band's inner edge drags that edge: the band grows by one
//   unit per move event while the pointer is over its neighbour and shrinks
//   while it is back inside it; the body takes what is left.
// - Zoom 40 %, 60 % or "Real": the image and everything in it shown at that
//   percentage; the layout keeps the 100 % values, so a save at any zoom
//   stores what a save at "Real" stores.
// - The status line shows "Em Foco -> " and the hint of what is under the
//   pointer, its coordinates and width at the shown zoom.
// - The paper list (A4, Letter, Legal or a custom size of at least 150 x
//   150 mm) keeps the header and footer in proportion.
// - A drag sets the changed flag; closing with it set asks whether to save.
//
// A designer derives from it, builds its bands and fields, and loads, saves
// and test-prints its own layout row.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QWidget>
#include <vector>

class QBoxLayout;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class TRegistroEditavel;

enum class BandaDesenho { Cabecalho, Corpo, Servico, Rodape };

// A field of a designer: its label, band and sample, the layout columns it
// is placed from (empty: the place it has) and those a save writes.
struct TCampoLayout {
  QString Nome, Dica, Amostra;
  BandaDesenho Banda = BandaDesenho::Cabecalho;
  QString ColunaLeft, ColunaTop, ColunaWidth;
  bool GravaLeft = true, GravaTop = true, GravaWidth = true;
  int Top = 0, Width = 0;  // the form's own top and width, when no column gives them
};

// A column of the body band: placed by its Left and Width columns, 2 units
// below the band's top.
TCampoLayout CampoCorpoDesenho(const char* nome, const char* dica, const char* amostra, const char* prefixo);
// The six columns of a service line (code, unit, quantity, description,
// unit value, total) of the service layouts.
std::vector<TCampoLayout> ColunasServicoDesenho(const char* amostraDescricao);

class TDesenhoLayout : public QWidget {
  Q_OBJECT
public:
  ~TDesenhoLayout() override;

  // --- toolbar ------------------------------------------------------------
  QFrame* Barra = nullptr;
  QPushButton *Imprimir = nullptr, *Preview = nullptr, *Gravar = nullptr, *Calcular = nullptr, *Sair = nullptr,
              *Help = nullptr;
  QLabel *LbAtualizado = nullptr, *Status = nullptr, *Coordenadas = nullptr, *Tamanho = nullptr;
  QComboBox *CbPapel = nullptr, *CbZoom = nullptr;
  // --- the paper image, its bands and the scroll bars ----------------------
  QFrame* ModeloNotaFiscal = nullptr;
  QFrame *Cabecalho = nullptr, *Corpo = nullptr, *Servico = nullptr, *Rodape = nullptr;
  QScrollBar *Vertical = nullptr, *Horizontal = nullptr;
  // --- the custom paper panel ------------------------------------------------
  QFrame* PnCustom = nullptr;
  QLineEdit *EdAltura = nullptr, *EdLargura = nullptr;
  QPushButton *Siga = nullptr, *SaidaCustom = nullptr;

  // The layout row, kept in edit mode.
  TRegistroEditavel* Registro() const { return m_registro; }
  bool Alterado() const { return m_alterado; }
  int Zoom() const { return m_zoom; }
  // A field label by name (null: none).
  QLabel* Campo(const QString& nome) const;
  // Geometry at 100 % of a field, band or the paper image.
  QRect Real(const QWidget* objeto) const { return m_real.value(objeto); }
  void DefinirReal(QWidget* objeto, const QRect& real);
  // Height at 100 % of a band.
  int AlturaBanda(const QFrame* banda) const;
  void DefinirAlturaBanda(QFrame* banda, int altura);
  void DefinirPapel(int largura, int altura);

  // The handlers the designers share.
  void CbZoomChange();
  void CbPapelChange();
  void SigaCustomClick();
  void SaidaCustomClick();
  void VerticalScroll();
  void HorizontalScroll();
  // Writes the edited row (after the custom paper's check); false when the
  // check or the server refused it (the user was told); the row is back in
  // edit mode either way.
  bool Postar();

signals:
  // Every post that reached the server.
  void Gravado();

protected:
  TDesenhoLayout(const QString& nome, const QString& titulo, const QString& tabela, QWidget* parent);
  // Builds the toolbar, the paper and the panels, and opens the layout row;
  // the designer then adds its own controls and fields and loads the row.
  void Montar();
  // The toolbar's rows (0 to 2), for the designer's own controls.
  QHBoxLayout* LinhaBarra(int linha) const;

  // A field label in a band at its place at 100 %.
  QLabel* CriarCampo(BandaDesenho banda, const QString& nome, const QString& dica, const QString& amostra,
                     const QRect& real);
  QLabel* CriarCampo(const TCampoLayout& c, const QMap<QString, QString>& padrao);
  // A stored position (NULL or no number: 0).
  int ValorLinha(const QString& coluna) const;
  // Places a field from the row / writes its place into the row.
  void CarregarCampo(const TCampoLayout& c);
  void GravarCampo(const TCampoLayout& c);
  QFrame* Banda(BandaDesenho banda) const;
  BandaDesenho BandaDoCampo(const QWidget* campo) const;
  // The paper's bands arranged from their heights at the current zoom.
  void ArranjarBandas();
  // Applies the zoom of the list (undoing the current one) and places the image.
  void AplicarZoom();
  // Back to "Real" before a save.
  void ZoomReal();
  // The font of the bands, at 100 %.
  void DefinirFonte(const QString& nome, int pontos);
  // The bands take the font of the product invoice layout (Arial 8 without one).
  void FonteDaNotaFiscal();
  QFont FonteRelatorioDesenho() const;
  // The paper list's entry from the stored paper (image and bands as stored).
  void TipoPapel();
  void MostrarAtualizado();
  // Stores the paper and band heights into the row.
  void GravarPapel(bool servico);
  void Definicao(QWidget* objeto);
  // The question on closing; true when the window may close.
  bool PerguntarGravacao();
  void MarcarAlterado() { m_alterado = true; }
  void LimparAlterado() { m_alterado = false; }

  // What a designer does differently.
  virtual void GravaConfig() = 0;
  virtual void Socorro(QWidget* componente) = 0;
  // The footer's upper edge zone: Y at most 2 (products) or 3 (services).
  virtual int BordaRodape() const { return 2; }
  // Decimals of the custom paper's height when the panel opens.
  virtual int DecimaisPapel() const { return 2; }
  // Whether the body band may be resized by its lower edge.
  virtual bool CorpoRedimensiona() const { return false; }

  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  // Esc that no control took (a button's, the sheet's) closes the designer.
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

  QString m_tabela;
  TRegistroEditavel* m_registro = nullptr;
  // The service band with the footer's edge and drag behaviour (after the
  // body or the service band started a drag), and the service band taking
  // what the body leaves (after the footer started one).
  bool m_servicoComoRodape = false, m_servicoPreenche = false;

private:
  enum class Modo { Mover, Largura, Altura };
  Modo modoDe(const QWidget* w) const;
  void definirModo(QWidget* w, Modo modo);
  void passarMouse(QWidget* w, const QPoint& pos);
  void iniciarArrasto(QWidget* w, const QPoint& pos);
  void arrastarSobre(const QPoint& global);
  void arrastarCampo(QLabel* campo, const QPoint& global);
  // A field follows the pointer event by event, but its new place, its
  // 100 % geometry and the status line are applied once per pass of the
  // event loop (and at the release), as the window system merges mouse
  // moves: the moves of one pass are worked out on the place they left.
  void aplicarArrasto();
  bool sobrePapel(const QPoint& global) const;
  void arrastarBanda(QFrame* sob, const QPoint& global);
  void sincronizar(QWidget* w);
  void posicionarImagem();
  void posicionarBarras();
  bool campo(const QObject* o) const;
  bool ehBanda(const QObject* o) const;

  void reiniciarInatividade();
  QHash<const QWidget*, QRect> m_real;
  QElapsedTimer m_inatividade;
  QPointer<QWidget> m_foco;  // what the status line names
  QHash<QString, QLabel*> m_campos;
  QSet<const QObject*> m_rotulos;  // the same labels, by address
  QHBoxLayout* m_linhas[3] = {nullptr, nullptr, nullptr};
  QString m_fonte = QStringLiteral("Arial");
  int m_pontos = 8;
  int m_zoom = 100;
  bool m_alterado = false;
  QPoint m_origem;  // the image's place at the last zoom or paper change
  QPointer<QWidget> m_arrastado;
  QPoint m_pega;  // the grab point within the moved field (0, 0: not taken)
  // The field dragged in this pass of the event loop, not yet applied.
  struct ArrastoPendente {
    QPointer<QLabel> Campo;
    QRect Geometria;  // its place after this pass's moves, in its band
    QPoint OrigemBanda, OrigemImagem;  // where its band and the paper are on the screen
    QSize Minimo, Maximo;
    bool Largura = false;  // its width follows the pointer
    bool SoLados = false;  // a body field: moves only sideways
    bool ComPonteiro = false;
    QPoint Ponteiro;  // the last pointer position that reached the paper
  };
  ArrastoPendente m_pendente;
  bool m_temPendente = false;
  bool m_fechando = false;
  // The paper as last stored.
  double m_papelAlt = 0;
  int m_papelLargura = 0;
};

// Shows a designer (restored when minimized) in front of the others.
void TrazerDesenho(QWidget* janela);
