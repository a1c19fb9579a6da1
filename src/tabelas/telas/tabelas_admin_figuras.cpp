// The register editor's pictures and the painting of its grid: the picture
// page of groups, subgroups and the union's inspections (a stored picture,
// or a picture file the row names), the fast-food pictures of groups and
// kits, the ordering tablets' picture, the row's web page, the dental
// symbols chosen for their rows, and every grid cell in the colours of its
// row, state and balance.
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "shared/figuras_fast_food.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "tabelas/dados/gravacao_tabela.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/figuras_tabela.h"
#include "tabelas/regras/paginas_tabelas.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

// The number keeps red in its lowest byte, then green, then blue, while QColor wants red first. So
// 0x0000FF comes out pure red and 0xFF0000 pure blue.
QColor corDoValorFiguras(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A picture kept in a row: the bytes of its file, read as the query holds
// them (one character a byte).
QPixmap figuraDaLinha(const QString& texto) {
  // toLatin1 turns each character back into the byte of the same value, which undoes the
  // QString::fromLatin1 used when the picture was written. Bytes that Qt cannot decode leave the
  // pixmap null, and the callers take that as no picture.
  QPixmap p;
  if (!texto.isEmpty()) p.loadFromData(texto.toLatin1());
  return p;
}

// The picture is scaled once, to the label's size at the time of the call. A later resize does not
// refit it; it waits for the next call.
void mostrarFiguraNoQuadro(QLabel* quadro, const QPixmap& figura) {
  if (figura.isNull()) {
    quadro->clear();
    return;
  }
  // Each side is held between 40 and 2000, so a label of 3000 x 20 gives an area of 2000 x 40, and
  // a 100 x 100 picture becomes 40 x 40 in it. The lower bound keeps a label that has not been
  // laid out yet from shrinking the picture to nothing.
  const QSize area = quadro->size().boundedTo(QSize(2000, 2000)).expandedTo(QSize(40, 40));
  quadro->setPixmap(figura.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The button belongs to pai through Qt's parenting, so no caller deletes it. An empty dica gives
// no tooltip.
QToolButton* botaoFiguras(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QLatin1String(nome));
  b->setText(texto);
  b->setToolTip(dica);
  return b;
}

// The whole name is compared and only case is ignored: "GRUPO" matches "grupo", but "subgrupo"
// does not.
bool mesmaTabelaFiguras(const QString& tabela, const char* nome) {
  return tabela.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

}  // namespace

// The file choice is a static, replaceable function, so one replacement serves all the editor
// windows. The callers test that it is set before calling it, and take an empty result as a
// cancelled choice.
std::function<QString(QWidget*)> TTabelasAdmin::EscolheFigura = [](QWidget* janela) {
  // Without FormProceda the dialog starts in a relative "bmp" folder, which is resolved against
  // the working directory.
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp") : QStringLiteral("bmp");
  // The cast gives null for a widget that is not this editor, and the title is then built for an
  // empty table name.
  const auto* editor = qobject_cast<TTabelasAdmin*>(janela);
  return QFileDialog::getOpenFileName(janela, TituloEscolhaFigura(editor ? editor->tabela() : QString()), pasta,
                                      FiltroEscolhaFigura());
};

// The leading :: is needed because the member has the same name as the free function; without it
// the lambda would call itself. A picture's position in the returned list is the number that rows
// keep in imfast.
std::function<QList<QPixmap>()> TTabelasAdmin::FigurasFastFood = [] { return ::FigurasFastFood(); };

// Builds the pages once and adds them to Pg, which must already exist. The pages are generic here;
// ligarFiguras later shows and names those the open table uses. It must run before ligarFiguras
// and mostrarFiguras, which use these widgets without testing them for null.
void TTabelasAdmin::montarPaginasFiguras() {
  // The picture page: the stored picture, a picture file beside it, the
  // buttons and the path row.
  PgImagem = new QWidget;
  PgImagem->setObjectName(QStringLiteral("PgImagem"));
  auto* imagem = new QVBoxLayout(PgImagem);
  auto* quadros = new QHBoxLayout;
  ImLogo = new QLabel(PgImagem);
  ImLogo->setObjectName(QStringLiteral("ImLogo"));
  ImLogo->setAlignment(Qt::AlignCenter);
  ImLogo->setMinimumSize(80, 60);
  ImLogo->setFrameShape(QFrame::StyledPanel);
  quadros->addWidget(ImLogo, 1);
  ImFotoProduto = new QLabel(PgImagem);
  ImFotoProduto->setObjectName(QStringLiteral("ImFotoProduto"));
  ImFotoProduto->setAlignment(Qt::AlignCenter);
  ImFotoProduto->setMinimumSize(80, 60);
  // The second frame stays hidden until ligarFiguras opens sindicatodsst, the one table that shows
  // it.
  ImFotoProduto->hide();
  quadros->addWidget(ImFotoProduto, 1);
  auto* botoes = new QVBoxLayout;
  AdicionarImagem = botaoFiguras(PgImagem, "AdicionarImagem", QStringLiteral("&Adicionar"), QString());
  LimparImagem = botaoFiguras(PgImagem, "LimparImagem", QStringLiteral("&Remover"), QString());
  botoes->addWidget(AdicionarImagem);
  botoes->addWidget(LimparImagem);
  botoes->addStretch();
  quadros->addLayout(botoes);
  imagem->addLayout(quadros, 1);
  PnCaminhoImagem = new QWidget(PgImagem);
  PnCaminhoImagem->setObjectName(QStringLiteral("PnCaminhoImagem"));
  auto* caminho = new QHBoxLayout(PnCaminhoImagem);
  caminho->setContentsMargins(0, 0, 0, 0);
  caminho->addWidget(new QLabel(QStringLiteral("Caminho Imagem"), PnCaminhoImagem));
  DbNomeImagem = new QLineEdit(PnCaminhoImagem);
  DbNomeImagem->setObjectName(QStringLiteral("DbNomeImagem"));
  // The path is not typed: it changes through ImLocalFotoClick, which first checks that the file
  // exists.
  DbNomeImagem->setReadOnly(true);
  caminho->addWidget(DbNomeImagem, 1);
  ImLocalFoto = botaoFiguras(PnCaminhoImagem, "ImLocalFoto", QStringLiteral("..."), QStringLiteral("Localizar Imagens"));
  caminho->addWidget(ImLocalFoto);
  imagem->addWidget(PnCaminhoImagem);
  // The tab widget takes ownership of the page, which is why the pages are created without a
  // parent.
  Pg->addTab(PgImagem, QStringLiteral("Imagem"));
  connect(AdicionarImagem, &QToolButton::clicked, this, [this] { AdicionarImagemClick(); });
  connect(LimparImagem, &QToolButton::clicked, this, [this] { LimparImagemClick(); });
  connect(ImLocalFoto, &QToolButton::clicked, this, [this] { ImLocalFotoClick(); });

  // A media file: its buttons are the picture page's.
  PgFlash = new QWidget;
  PgFlash->setObjectName(QStringLiteral("PgFlash"));
  auto* flash = new QHBoxLayout(PgFlash);
  BtEscolherFlash = botaoFiguras(PgFlash, "BtEscolherFlash", QStringLiteral("Escolher"), QString());
  BtTocarFlash = botaoFiguras(PgFlash, "BtTocarFlash", QStringLiteral("Tocar"), QString());
  flash->addWidget(BtEscolherFlash);
  flash->addWidget(BtTocarFlash);
  flash->addStretch();
  Pg->addTab(PgFlash, QStringLiteral("Flash"));
  connect(BtEscolherFlash, &QToolButton::clicked, this, [this] { AdicionarImagemClick(); });
  connect(BtTocarFlash, &QToolButton::clicked, this, [this] { LimparImagemClick(); });

  // Both pages carry the same caption, so only the object names tell them apart: index 0 is PgSite
  // with WebBrowser1, index 1 is PgSite1 with WebBrowser2.
  for (int i = 0; i < 2; ++i) {
    PgSite[i] = new QWidget;
    PgSite[i]->setObjectName(i == 0 ? QStringLiteral("PgSite") : QStringLiteral("PgSite1"));
    auto* l = new QVBoxLayout(PgSite[i]);
    l->setContentsMargins(2, 2, 2, 2);
    Site[i] = new QTextBrowser(PgSite[i]);
    Site[i]->setObjectName(i == 0 ? QStringLiteral("WebBrowser1") : QStringLiteral("WebBrowser2"));
    // With link opening off, a click on a link does not replace the page shown for the row.
    Site[i]->setOpenLinks(false);
    l->addWidget(Site[i]);
    Pg->addTab(PgSite[i], QStringLiteral("Site"));
  }

  // The fast-food pictures: the current one, "Limpar" and the list.
  PgTreeView = new QWidget;
  PgTreeView->setObjectName(QStringLiteral("PgTreeView"));
  auto* rapida = new QHBoxLayout(PgTreeView);
  auto* atual = new QVBoxLayout;
  atual->addWidget(new QLabel(QStringLiteral("Imagem Atual"), PgTreeView));
  ImagemFastAtual = botaoFiguras(PgTreeView, "ImagemFastAtual", QString(), QString());
  ImagemFastAtual->setFixedSize(80, 51);
  ImagemFastAtual->setIconSize(QSize(72, 45));
  atual->addWidget(ImagemFastAtual);
  BtLimparImagem = botaoFiguras(PgTreeView, "BtLimparImagem", QStringLiteral("Limpar"), QStringLiteral("Limpar Imagem"));
  atual->addWidget(BtLimparImagem);
  atual->addStretch();
  rapida->addLayout(atual);
  ImagemFast = new QListWidget(PgTreeView);
  ImagemFast->setObjectName(QStringLiteral("ImagemFast"));
  ImagemFast->setViewMode(QListView::IconMode);
  ImagemFast->setIconSize(QSize(48, 48));
  ImagemFast->setResizeMode(QListView::Adjust);
  rapida->addWidget(ImagemFast, 1);
  Pg->addTab(PgTreeView, QStringLiteral("Imagem Grupo Fast Food"));
  connect(BtLimparImagem, &QToolButton::clicked, this, [this] { BtLimparImagemClick(); });
  // The item's position in the list is the picture number, so it is passed on as it is.
  connect(ImagemFast, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ImagemFastSelectItem(ImagemFast->row(item)); });
  // Activation covers the Enter key. Where one gesture raises both signals, a picture already
  // accepted is not asked about again, because ImagemFastSelectItem returns when the row holds it.
  connect(ImagemFast, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ImagemFastSelectItem(ImagemFast->row(item)); });

  // The ordering tablets' picture and its code.
  PgTablet = new QWidget;
  PgTablet->setObjectName(QStringLiteral("PgTablet"));
  auto* tablet = new QVBoxLayout(PgTablet);
  ImTablet = new QLabel(PgTablet);
  ImTablet->setObjectName(QStringLiteral("ImTablet"));
  ImTablet->setAlignment(Qt::AlignCenter);
  tablet->addWidget(ImTablet, 1);
  auto* codigo = new QHBoxLayout;
  codigo->addWidget(new QLabel(QStringLiteral("Código da imagem"), PgTablet));
  DbImagemTablet = new QLineEdit(PgTablet);
  DbImagemTablet->setObjectName(QStringLiteral("DbImagemTablet"));
  DbImagemTablet->setMaxLength(3);
  DbImagemTablet->installEventFilter(this);
  // textEdited fires when the user types but not on setText, so filling the field from a row does
  // not write the same value back into it.
  connect(DbImagemTablet, &QLineEdit::textEdited, this,
          [this](const QString& t) { escreverDaPagina(DbImagemTablet, t); });
  codigo->addWidget(DbImagemTablet);
  LimparImagem1 = botaoFiguras(PgTablet, "LimparImagem1", QStringLiteral("&Remover"), QStringLiteral("Apagar Foto"));
  codigo->addWidget(LimparImagem1);
  codigo->addStretch();
  tablet->addLayout(codigo);
  Pg->addTab(PgTablet, QStringLiteral("Imagem Tablet"));
  connect(LimparImagem1, &QToolButton::clicked, this, [this] { LimparImagemClick(); });
  auto* capturar = botaoFiguras(PgTablet, "CapturarFoto1", QStringLiteral("Pegar Foto de Arquivo"),
                                QStringLiteral("Pegar Foto de Arquivo"));
  // The layout holds a label, the code field, the remove button and a stretch, so count is 4 and
  // the new button goes in at 3: before the stretch, beside the other controls.
  codigo->insertWidget(codigo->count() - 1, capturar);
  connect(capturar, &QToolButton::clicked, this, [this] { CapturarFoto1Click(); });

  // Connected after the addTab calls, so that changes of the current tab while the pages are being
  // added do not run PgChange.
  connect(Pg, &QTabWidget::currentChanged, this, [this](int) { PgChange(); });
}

// Picks the pages by the table's name and by the columns its query really has, then binds the
// widgets to those columns. It turns tabs on but hides none, and it sets CampoImagem, so it has to
// run before mostrarFiguras and the picture buttons are used for a newly opened table.
void TTabelasAdmin::ligarFiguras() {
  const QString t = tabela();
  TConsultaTabela* q = Consulta();
  if (!q) return;
  // The tab is looked up by its page widget, so the order in which the tabs were added does not
  // matter.
  const auto mostrar = [this](QWidget* aba, const QString& legenda) {
    Pg->setTabText(Pg->indexOf(aba), legenda);
    Pg->setTabVisible(Pg->indexOf(aba), true);
  };
  // Puts the picture page back to a single frame, undoing what an earlier sindicatodsst may have
  // left shown.
  ImFotoProduto->hide();
  ImLogo->show();
  PnCaminhoImagem->hide();
  // The groups' and subgroups' pictures, the technicians' photo for their badge.
  if (mesmaTabelaFiguras(t, "grupo") || mesmaTabelaFiguras(t, "subgrupo") ||
      mesmaTabelaFiguras(t, "certificacaotecnico")) {
    // CampoImagem names the column that mostrarFiguras, AdicionarImagemClick and LimparImagemClick
    // work on. The grupo and subgrupo tables use the name it already holds.
    if (mesmaTabelaFiguras(t, "certificacaotecnico")) CampoImagem = QStringLiteral("foto");
    // A negative index means that the query has no such column; the page is then not shown at all.
    if (q->IndiceCampo(CampoImagem) >= 0) {
      mostrar(PgImagem, mesmaTabelaFiguras(t, "grupo")      ? QStringLiteral("Imagem do Grupo")
                        : mesmaTabelaFiguras(t, "subgrupo") ? QStringLiteral("Imagem do Sub Grupo")
                                                            : QStringLiteral("Foto do Técnico para crachá"));
      ligarPagina(ImLogo, q->IndiceCampo(CampoImagem));
    }
  }
  // The union's inspections: a stored picture and a picture file.
  if (mesmaTabelaFiguras(t, "sindicatodsst")) {
    CampoImagem = QStringLiteral("imagemjpg");
    // Here the page is shown even when the picture column is absent, since it also carries the
    // path row and the picture read from a file.
    mostrar(PgImagem, QStringLiteral("Imagem"));
    if (q->IndiceCampo(CampoImagem) >= 0) ligarPagina(ImLogo, q->IndiceCampo(CampoImagem));
    ImFotoProduto->show();
    PnCaminhoImagem->show();
    if (q->IndiceCampo(QStringLiteral("caminhoimagem")) >= 0)
      ligarPagina(DbNomeImagem, q->IndiceCampo(QStringLiteral("caminhoimagem")));
  }
  // The groups' fast-food pictures and tablet picture.
  if (TabelaDeImagemRapida(t) && q->IndiceCampo(QStringLiteral("imfast")) >= 0) {
    // PgChange compares the tab's caption with these two texts before it shows the row's picture.
    // A change of wording here has to be made there too.
    mostrar(PgTreeView, mesmaTabelaFiguras(t, "grupo") ? QStringLiteral("Imagem Grupo Fast Food")
                                                       : QStringLiteral("Imagem do kit para FastFood"));
    // Emptied first, so that opening another table does not add the pictures a second time and
    // shift their positions.
    ImagemFast->clear();
    const QList<QPixmap> figuras = FigurasFastFood ? FigurasFastFood() : QList<QPixmap>();
    // Each item's position must equal its picture number, because the position is what gets
    // stored. Skipping or sorting pictures here would make existing rows point at the wrong ones.
    for (int i = 0; i < figuras.size(); ++i)
      new QListWidgetItem(QIcon(figuras.at(i)), QString::number(i), ImagemFast);
  }
  if (TabelaDeImagemRapida(t) && q->IndiceCampo(QStringLiteral("imgtablet")) >= 0) {
    mostrar(PgTablet, QStringLiteral("Imagem Tablet"));
    ligarPagina(ImTablet, q->IndiceCampo(QStringLiteral("imgtablet")));
    if (q->IndiceCampo(QStringLiteral("codimgtablet")) >= 0)
      ligarPagina(DbImagemTablet, q->IndiceCampo(QStringLiteral("codimgtablet")));
  }
  // The site's pages: the row's page, as its text holds it.
  for (int i = 0; m_paginas && i < m_paginas->Sites && i < 2; ++i) mostrar(PgSite[i], QStringLiteral("Site"));
}

// Refreshes the pages from the current row. With no current row the pictures are emptied, so that
// the last row's picture does not stay on screen. The file picture and the fast-food picture are
// not touched here: CarregarFigura and ColocaImagem set those.
void TTabelasAdmin::mostrarFiguras() {
  const TConsultaTabela* q = Consulta();
  if (!q) return;
  const bool comLinha = q->Linha() >= 0;
  // Both tests are needed: CampoImagem keeps its name even when the open table has no such column
  // or does not use the page.
  if (Pg->isTabVisible(Pg->indexOf(PgImagem)) && q->IndiceCampo(CampoImagem) >= 0)
    mostrarFiguraNoQuadro(ImLogo, comLinha ? figuraDaLinha(q->Texto(CampoImagem)) : QPixmap());
  if (Pg->isTabVisible(Pg->indexOf(PgTablet)))
    mostrarFiguraNoQuadro(ImTablet, comLinha ? figuraDaLinha(q->Texto(QStringLiteral("imgtablet"))) : QPixmap());
  // A site page shows its memo's text as the row's page.
  if (m_paginas)
    for (int i = 0; i < m_paginas->Sites && i < 2; ++i) {
      // A site beyond the last memo shares that last one. With two sites and one memo both take
      // index 0; with no memos the result is -1 and the page is cleared below.
      const int memo = std::min<int>(i, int(m_paginas->Memos.size()) - 1);
      if (memo < 0 || !comLinha) {
        Site[i]->clear();
        continue;
      }
      const QString html = q->Texto(QLatin1String(m_paginas->Memos[size_t(memo)].Coluna));
      // Navegar sets this property when it fills the page from a file, and the row's memo must not
      // replace that page.
      if (!Site[i]->property("navegado").toBool()) Site[i]->setHtml(html);
    }
}

// --- the data module's calls ---------------------------------------------------------------

bool TTabelasAdmin::PaginaImagensAtiva() const { return Pg->currentWidget() == PgTreeView; }

// Shows a picture by its number without writing to the row. With ten pictures, 0 to 9 show their
// own, while -1 and 10 both fall back to the sign.
void TTabelasAdmin::ColocaImagem(int numero) {
  const QList<QPixmap> figuras = FigurasFastFood ? FigurasFastFood() : QList<QPixmap>();
  // The number asked for is kept on the button as given, even when no picture answers to it.
  ImagemFastAtual->setProperty("imagem", numero);
  ImagemFastAtual->setObjectName(QStringLiteral("ImagemFastAtual"));
  // A row without a picture shows the no-smoking sign.
  ImagemFastAtual->setIcon(numero >= 0 && numero < figuras.size() ? QIcon(figuras.at(numero))
                                                                 : QIcon(FiguraBmp(QStringLiteral("naofumante.bmp"))));
  ImagemFastAtual->update();
}

void TTabelasAdmin::CarregarFigura() {
  const TConsultaTabela* q = Consulta();
  // The path is trimmed because blanks around it would make the file impossible to find. With no
  // current row the path is empty and the frame is cleared.
  const QString caminho = q && q->Linha() >= 0 ? q->Texto(QStringLiteral("caminhoimagem")).trimmed() : QString();
  // A file that cannot be read leaves the picture empty.
  mostrarFiguraNoQuadro(ImFotoProduto, caminho.isEmpty() ? QPixmap() : QPixmap(caminho));
}

// Loads a file into the first site page. A file that does not open leaves the page and its mark as
// they were.
void TTabelasAdmin::Navegar(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return;
  // The bytes are decoded in the system's local encoding before setHtml sees them, so a charset
  // declared inside the page has no effect.
  Site[0]->setHtml(QString::fromLocal8Bit(f.readAll()));
  Site[0]->setProperty("navegado", true);
}

// Fills the current fast-food picture when its page comes to the front. On any other page, or with
// no current row, nothing is done.
void TTabelasAdmin::PgChange() {
  TConsultaTabela* q = Consulta();
  if (!q || Pg->currentWidget() != PgTreeView || q->Linha() < 0) return;
  const QString legenda = Pg->tabText(Pg->indexOf(PgTreeView));
  if (legenda == QLatin1String("Imagem Grupo Fast Food") || legenda == QLatin1String("Imagem do kit para FastFood"))
    ColocaImagem(int(q->Valor(QStringLiteral("imfast")).toLongLong()));
}

// --- the fast-food pictures ------------------------------------------------------------------

void TTabelasAdmin::ImagemFastSelectItem(int item) {
  TConsultaTabela* q = Consulta();
  const QString t = tabela();
  // The click can arrive with no row to receive it, and the list's row() gives -1 for an item it
  // does not hold.
  if (!q || !TabelaDeImagemRapida(t) || q->Linha() < 0 || item < 0) return;
  // The picture already set asks nothing.
  if (q->Valor(QStringLiteral("imfast")).toLongLong() == item && !q->Texto(QStringLiteral("imfast")).isEmpty()) return;
  // An empty imfast also converts to 0. Without the test on its text, choosing picture 0 for a row
  // that has none would count as already set and would not be saved.
  const QString pergunta = mesmaTabelaFiguras(t, "grupo")
                               ? QStringLiteral(", deseja alterar a imagem do fast food deste produto ?")
                               : QStringLiteral(", deseja alterar a imagem do fast food deste kit ?");
  // Any answer other than "SIM" leaves the row and the shown picture as they are.
  if (MostrarMensagem(AtalhosHub::apelido() + pergunta, kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
      QLatin1String("SIM"))
    return;
  // The shown picture changes only after the write has succeeded, so the button does not run ahead
  // of the row.
  if (ExecutarNaConsulta([q, item] {
        // The row may already be open for editing, and then it is not opened again.
        if (!q->Editando()) q->Editar();
        q->DefinirTexto(QStringLiteral("imfast"), QString::number(item));
        q->Gravar();
      }))
    ColocaImagem(item);
}

// Unlike choosing a picture, clearing one asks no confirmation.
void TTabelasAdmin::BtLimparImagemClick() {
  TConsultaTabela* q = Consulta();
  if (!q || !TabelaDeImagemRapida(tabela()) || q->Linha() < 0) return;
  // No picture is -1: 0 is the first picture.
  ExecutarNaConsulta([q] {
    if (!q->Editando()) q->Editar();
    q->DefinirTexto(QStringLiteral("imfast"), QStringLiteral("-1"));
    q->Gravar();
  });
  ImagemFastAtual->setProperty("imagem", -1);
  ImagemFastAtual->setIcon(QIcon(FiguraBmp(QStringLiteral("naofumante.bmp"))));
}

// --- the stored pictures ---------------------------------------------------------------------

void TTabelasAdmin::AdicionarImagemClick() {
  // The work goes in three steps: open the row, choose the file, store the JPEG. Each step ends
  // the handler when it fails.
  TConsultaTabela* q = Consulta();
  if (!q || q->IndiceCampo(CampoImagem) < 0) return;
  // Taken before the row is opened: an empty table has no row to edit, so the picture goes into a
  // newly inserted one.
  const bool novo = q->Vazia();
  if (!ExecutarNaConsulta([q, novo] {
        // A row already being edited or inserted is used as it stands.
        if (q->Editando()) return;
        if (novo)
          q->Inserir();
        else
          q->Editar();
      }))
    return;
  const QString arquivo = EscolheFigura ? EscolheFigura(this) : QString();
  // Nothing chosen: the row stays as the handler opened it.
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  const QByteArray jpeg = JpegDoArquivo(arquivo);
  // JpegDoArquivo has already told the user why, so nothing more is shown here.
  if (jpeg.isEmpty()) return;
  const QString campo = CampoImagem;
  if (ExecutarNaConsulta([q, campo, &jpeg] {
        // fromLatin1 makes one character of each byte, the form figuraDaLinha reads back. A
        // conversion through UTF-8 would damage the picture's bytes.
        q->DefinirTexto(campo, QString::fromLatin1(jpeg));
        q->Gravar();
      }))
    mostrarLinhaNaPagina();
}

// Decodes the file and encodes it again as JPEG, so the stored bytes are not those of the file,
// and transparency is lost. An empty result means that the file could not be read and the user has
// been told.
QByteArray TTabelasAdmin::JpegDoArquivo(const QString& arquivo) {
  // A bitmap is kept as a JPEG, as every other picture is; the user's
  // clipboard is left alone.
  QImageReader leitor(arquivo);
  // Names the bitmap decoder outright for files that EhBitmap accepts; for the others QImageReader
  // finds the format itself.
  if (EhBitmap(arquivo)) leitor.setFormat("bmp");
  const QImage figura = leitor.read();
  if (figura.isNull()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler a imagem (") + arquivo +
                        QStringLiteral("), escolha outro arquivo !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    return {};
  }
  QByteArray jpeg;
  QBuffer saida(&jpeg);
  saida.open(QIODevice::WriteOnly);
  // 100 is the top of Qt's quality scale, which gives the least loss and the largest data.
  figura.save(&saida, "JPG", 100);
  return jpeg;
}

// Stores where the picture is, not the picture itself. If the file is later moved, CarregarFigura
// finds nothing and leaves the frame empty.
void TTabelasAdmin::ImLocalFotoClick() {
  TConsultaTabela* q = Consulta();
  if (!q || !mesmaTabelaFiguras(tabela(), "sindicatodsst") || q->Linha() < 0) return;
  if (!ExecutarNaConsulta([q] {
        if (!q->Editando()) q->Editar();
      }))
    return;
  const QString arquivo = EscolheFigura ? EscolheFigura(this) : QString();
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  if (ExecutarNaConsulta([q, arquivo] {
        // The full path is kept so that the picture is found again whatever the working directory
        // is.
        q->DefinirTexto(QStringLiteral("caminhoimagem"), QFileInfo(arquivo).absoluteFilePath());
        q->Gravar();
      }))
    CarregarFigura();
}

// Serves the remove buttons of both the picture page and the tablet page, so the column to empty
// has to be worked out from the table and the page in front.
void TTabelasAdmin::LimparImagemClick() {
  TConsultaTabela* q = Consulta();
  if (!q || q->Linha() < 0) return;
  const QString t = tabela();
  // The picture of the page in front: the tablet's, or the row's own.
  QString campo;
  // Tested first because grupo can have both pages. With the tablet page in front imgtablet is
  // emptied; with any other page in front it is the column in CampoImagem.
  if (TabelaDeImagemRapida(t) && Pg->currentWidget() == PgTablet)
    campo = QStringLiteral("imgtablet");
  else if (mesmaTabelaFiguras(t, "grupo") || mesmaTabelaFiguras(t, "subgrupo") ||
           mesmaTabelaFiguras(t, "sindicatodsst") || mesmaTabelaFiguras(t, "certificacaotecnico"))
    campo = CampoImagem;
  // A table outside the lists above leaves campo empty, and nothing is removed.
  if (campo.isEmpty() || q->IndiceCampo(campo) < 0) return;
  if (ExecutarNaConsulta([q, campo] {
        if (!q->Editando()) q->Editar();
        q->DefinirTexto(campo, QString());
        if (q->Editando()) q->Gravar();
      }))
    mostrarLinhaNaPagina();
}

// Stores the symbol with the file's bytes unchanged, unlike JpegDoArquivo, so a format with
// transparency keeps it. The write goes straight to the table rather than through the open query,
// which is why the query is reloaded afterwards.
void TTabelasAdmin::DentalEscolheImagem() {
  TConsultaTabela* q = Consulta();
  if (!q || q->Linha() < 0 || !TabelaDeSimboloDental(tabela())) return;
  const QString arquivo = EscolheFigura ? EscolheFigura(this) : QString();
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  QFile f(arquivo);
  QByteArray bytes;
  if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
  QPixmap simbolo;
  // The decoding is only a test that Qt can read the file. The pixmap is dropped and the original
  // bytes are what gets written.
  if (bytes.isEmpty() || !simbolo.loadFromData(bytes)) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler a imagem (") + arquivo +
                        QStringLiteral("), escolha outro arquivo !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
    return;
  }
  // The row keeps its record number and every other column: only its
  // symbol changes, in one write.
  const qint64 recno = q->Recno();
  // The position is noted before the reload, which can leave the query on another row.
  const int linha = q->Linha();
  try {
    TGravacaoTabela(*q->Conexao, q->Rede).Alterar(q->Tabela(), recno, {{QStringLiteral("SIMBOLO"), QString::fromLatin1(bytes)}});
  } catch (const ErroBanco& erro) {
    // After a failed write the query is not reloaded, so the grid stays where it was.
    MostrarMensagem(erro.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  ExecutarNaConsulta([q, linha] {
    q->Atualizar();
    q->IrPara(linha);
  });
}

// --- the grid's cells ---------------------------------------------------------------------------

void TTabelasAdmin::ligarPintura() {
  // static_cast checks nothing, so the grid must already have a TDelegadoTabela as its delegate
  // when this runs.
  auto* delegado = static_cast<TDelegadoTabela*>(Grid1->itemDelegate());
  // The hook returns true when it has painted the cell, and false when there is no query or column
  // to paint from. It runs for each cell painted, so its work should stay light.
  delegado->Pintar = [this, delegado](QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) {
    TConsultaTabela* q = Consulta();
    const TCampoTabela* campo = Grid1->Modelo->Campo(indice.column());
    if (!q || !campo) return false;

    TCelulaTabela celula;
    celula.Linha = indice.row();
    // Only the current cell of a focused grid counts as selected, not the rest of its row.
    celula.SelecionadaComFoco = indice == Grid1->currentIndex() && Grid1->hasFocus();
    celula.SomenteLeitura = campo->SomenteLeitura;
    celula.Tabela = q->Tabela();
    celula.Coluna = campo->Nome;
    // Only the saldo table needs its texts turned into numbers for the colours, so other tables
    // are spared that work on each cell.
    if (mesmaTabelaFiguras(celula.Tabela, "saldo")) {
      // Reads the row being painted, which is usually not the query's current row.
      const auto numero = [q, &indice](const QString& coluna) {
        return RotinasNumero::TextoParaValor(q->TextoNaLinha(indice.row(), q->IndiceCampo(coluna)));
      };
      celula.SaldoDaLinha = numero(QStringLiteral("SALDO"));
      // The cell's own value is filled for balance columns alone; SaldoDaLinha is filled for all
      // cells of the row.
      if (ColunaDeSaldo(campo->Nome)) celula.Valor = numero(campo->Nome);
    }
    const TCorCelula cor = CoresDaCelula(celula);
    QStyleOptionViewItem o = opcao;
    // The grid paints its selection in these colours, not the style's.
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    // A negative colour means that the cell has none of its own and keeps what the view gave. The
    // test is >= 0 because 0 is black, a real colour.
    if (cor.Fundo >= 0) o.backgroundBrush = corDoValorFiguras(cor.Fundo);
    if (cor.Texto >= 0) o.palette.setColor(QPalette::Text, corDoValorFiguras(cor.Texto));
    // Any column whose name contains "simbolo", in either case, is painted as a picture instead of
    // text.
    const bool simbolo = campo->Nome.contains(QLatin1String("simbolo"), Qt::CaseInsensitive);
    // Only cells with content show the icon; an empty one is painted as an ordinary cell.
    const bool tessara = !simbolo && campo->Nome.contains(QLatin1String("imagemtessara"), Qt::CaseInsensitive) &&
                         !q->TextoNaLinha(indice.row(), q->IndiceCampo(campo->Nome)).isEmpty();
    if (!simbolo && !tessara) {
      // The cell filled here: the style keeps its own idea of a selection.
      if (o.backgroundBrush.style() != Qt::NoBrush) pintor->fillRect(o.rect, o.backgroundBrush);
      // Cleared so that the standard painting does not fill the background a second time.
      o.backgroundBrush = Qt::NoBrush;
      delegado->PintarPadrao(pintor, o, indice);
      return true;
    }
    // PintarPadrao is not called for pictures, so the background is filled here, with the
    // palette's base colour when the cell has none.
    pintor->fillRect(o.rect, o.backgroundBrush.style() == Qt::NoBrush ? o.palette.base() : o.backgroundBrush);
    if (simbolo) {
      // The symbol from the middle of the cell, at its top.
      const QPixmap figura = figuraDaLinha(q->TextoNaLinha(indice.row(), q->IndiceCampo(campo->Nome)));
      // The picture is only ever shrunk: 64 pixels high in a row of 20 becomes 20, while one 12
      // high stays 12. A cell without a readable picture keeps just its background.
      if (!figura.isNull())
        pintor->drawPixmap(o.rect.left() + o.rect.width() / 2, o.rect.top(),
                           figura.scaledToHeight(std::min(figura.height(), o.rect.height())));
    } else {
      // Every filled cell shows the same icon, borrowed from the BtTessara button; the cell's text
      // itself is not drawn.
      pintor->drawPixmap(o.rect.topLeft(), BtTessara->icon().pixmap(16, 16));
    }
    return true;
  };
}
