// The product register's pictures: the stored photo and the photo file of
// the "Foto" tab, the tablet picture, and the fast-food picture of the
// "Melvora" tab.
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shared/figuras_fast_food.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/mkt_filme.h"
#include "shared/proceda.h"
#include "stock/dados/foto_produto_dados.h"
#include "stock/regras/foto_produto.h"
#include "stock/telas/estoque_cadastro.h"

namespace {

// A picture as the product row keeps it: a bitmap.
QByteArray bitmapFotoProduto(const QImage& imagem) {
  // Encodes the image as BMP in memory. A null image cannot be encoded and leaves the array empty,
  // which is the same value LimparImagemClick stores to erase a picture, so the callers turn null
  // images away before they get here.
  QByteArray dados;
  QBuffer buffer(&dados);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "BMP");
  return dados;
}

QPixmap figuraFotoProduto(const QByteArray& dados) {
  // Empty bytes skip the decoder, and bytes it cannot read also leave the pixmap null. FotoPasso
  // takes a null pixmap as "no picture" and clears its frame.
  QPixmap p;
  if (!dados.isEmpty()) p.loadFromData(dados);
  return p;
}

QPushButton* botaoFotoProduto(QWidget* pai, const char* nome, const char* texto, const char* dica = "") {
  // The object name is more than a label: montarFotos looks its buttons up by it to connect them.
  // Captions hold accented letters, so the char text is decoded as UTF-8.
  auto* b = new QPushButton(QString::fromUtf8(texto), pai);
  b->setObjectName(QLatin1String(nome));
  b->setToolTip(QString::fromUtf8(dica));
  return b;
}

QLabel* quadroFotoProduto(QWidget* pai, const char* nome, const char* dica) {
  auto* l = new QLabel(pai);
  l->setObjectName(QLatin1String(nome));
  l->setToolTip(QString::fromUtf8(dica));
  // FotoPasso and MostrarFoto fit the picture to the label's current size, so this minimum is also
  // the smallest area a picture is scaled into.
  l->setMinimumSize(200, 150);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

std::function<QString()> TEstoqueCadastro::EscolherArquivoFoto = [] {
  // A cancelled dialog gives an empty string, which the callers treat as nothing chosen. The
  // parent window is read at the moment of the call, not when this static is initialised.
  return QFileDialog::getOpenFileName(EstoqueCadastro, QString(), QString(),
                                      QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmap (*.bmp)"));
};

// The dialog belongs to the caller, in ImFotoProdutoClick on its stack, so whatever is assigned
// here must be finished with it on return.
std::function<void(QDialog&)> TEstoqueCadastro::MostrarModal = [](QDialog& janela) { janela.exec(); };

// The call sits inside a lambda so that no pixmap is made during static initialisation: QPixmap
// needs the application object to exist first.
std::function<QList<QPixmap>()> TEstoqueCadastro::ImagensFastFood = [] { return FigurasFastFood(); };

// ---------------------------------------------------------------------------
// Building

void TEstoqueCadastro::montarFotos(QWidget* foto) {
  // The tab must already have a grid layout, since the cast is unchecked. The two groups go side
  // by side in its row 2, over columns 0-1 and 2-3.
  auto* g = static_cast<QGridLayout*>(foto->layout());
  auto* caixa = new QGroupBox(QStringLiteral("Imagem Produto"), foto);
  auto* l = new QGridLayout(caixa);
  ImLogo = quadroFotoProduto(caixa, "ImLogo", "Fotografia");
  l->addWidget(ImLogo, 0, 0, 4, 1);
  const std::pair<const char*, const char*> botoes[] = {
      {"CapturarFoto", "Pegar Foto de Arquivo"},
      {"AdicionarImagem", "Capturar Foto de Área de Transferência / Câmera"},
      {"LimparImagem", "Apagar Foto"}};
  int linha = 0;
  // The buttons land in column 1 at rows 0, 1 and 2, beside the picture, which spans rows 0 to 3
  // of column 0.
  for (const auto& [nome, texto] : botoes) l->addWidget(botaoFotoProduto(caixa, nome, texto), linha++, 1);
  g->addWidget(caixa, 2, 0, 1, 2);

  auto* arquivo = new QGroupBox(QStringLiteral("Local onde está o arquivo da Foto do Produto"), foto);
  auto* la = new QGridLayout(arquivo);
  DbLocalFoto = new QLineEdit(arquivo);
  DbLocalFoto->setObjectName(QStringLiteral("DbLocalFoto"));
  DbLocalFoto->setReadOnly(true);
  la->addWidget(DbLocalFoto, 0, 0, 1, 2);
  la->addWidget(botaoFotoProduto(arquivo, "ImLocArq", "Capturar Imagem da área de Transferência"), 1, 0);
  la->addWidget(botaoFotoProduto(arquivo, "ImLocalFoto", "Localizar Imagens"), 1, 1);
  ImFotoProduto = quadroFotoProduto(arquivo, "ImFotoProduto", "");
  ImFotoProduto->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so this window watches the label's events through its event
  // filter.
  ImFotoProduto->installEventFilter(this);
  la->addWidget(ImFotoProduto, 2, 0, 1, 2);
  g->addWidget(arquivo, 2, 2, 1, 2);

  // The buttons were created without keeping pointers, so they are found again by object name. A
  // renamed button would give a null sender here and its click would do nothing.
  connect(foto->findChild<QPushButton*>(QStringLiteral("CapturarFoto")), &QPushButton::clicked, this,
          [this] { CapturarFotoClick(false); });
  connect(foto->findChild<QPushButton*>(QStringLiteral("AdicionarImagem")), &QPushButton::clicked, this,
          [this] { AdicionarImagemClick(); });
  connect(foto->findChild<QPushButton*>(QStringLiteral("LimparImagem")), &QPushButton::clicked, this,
          [this] { LimparImagemClick(false); });
  connect(foto->findChild<QPushButton*>(QStringLiteral("ImLocArq")), &QPushButton::clicked, this,
          [this] { ImLocArqClick(); });
  connect(foto->findChild<QPushButton*>(QStringLiteral("ImLocalFoto")), &QPushButton::clicked, this,
          [this] { ImLocalFotoClick(); });
}

QWidget* TEstoqueCadastro::montarTablet() {
  // The page is created without a parent; the caller has to place it in a container that takes
  // ownership.
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("PgTablet"));
  auto* g = new QGridLayout(pagina);
  auto* caixa = new QGroupBox(QStringLiteral("Imagem Tablet"), pagina);
  auto* l = new QGridLayout(caixa);
  ImTablet = quadroFotoProduto(caixa, "ImTablet", "Foto que deve aparecer no tablet");
  l->addWidget(ImTablet, 0, 0, 3, 1);
  // The trailing 1 keeps these names apart from the photo tab's buttons, which are found by name.
  // These two are connected through their local pointers instead.
  auto* capturar = botaoFotoProduto(caixa, "CapturarFoto1", "Pegar Foto de Arquivo");
  auto* limpar = botaoFotoProduto(caixa, "LimparImagem1", "Apagar Foto");
  l->addWidget(capturar, 0, 1);
  l->addWidget(limpar, 1, 1);
  connect(capturar, &QPushButton::clicked, this, [this] { CapturarFotoClick(true); });
  connect(limpar, &QPushButton::clicked, this, [this] { LimparImagemClick(true); });
  g->addWidget(caixa, 0, 0);
  // The empty row and column 1 take up the spare space, which keeps the group at the top left.
  g->setRowStretch(1, 1);
  g->setColumnStretch(1, 1);
  return pagina;
}

void TEstoqueCadastro::montarFastFood(QWidget* melvora) {
  auto* caixa = new QGroupBox(QStringLiteral(" Imagem Fast Food "), melvora);
  auto* l = new QGridLayout(caixa);
  ImagemFast = new QListWidget(caixa);
  ImagemFast->setObjectName(QStringLiteral("ImagemFast"));
  ImagemFast->setViewMode(QListView::IconMode);
  ImagemFast->setIconSize(QSize(48, 48));
  ImagemFast->setMinimumHeight(120);
  const QList<QPixmap> imagens = ImagensFastFood();
  // Items are added in list order, so an item's row equals its picture index. The click handler
  // relies on this: the row it passes on is the number stored in "imfast".
  for (int i = 0; i < imagens.size(); ++i) new QListWidgetItem(QIcon(imagens.at(i)), QString::number(i), ImagemFast);
  connect(ImagemFast, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ImagemFastClick(ImagemFast->row(item));
  });
  l->addWidget(ImagemFast, 0, 0, 2, 1);
  ImagemFastAtual = botaoFotoProduto(caixa, "ImagemFastAtual", "Imagem Atual");
  ImagemFastAtual->setIconSize(QSize(48, 48));
  l->addWidget(ImagemFastAtual, 0, 1);
  auto* limpar = botaoFotoProduto(caixa, "BtLimparImagem", "Limpar", "Limpar Imagem");
  connect(limpar, &QPushButton::clicked, this, [this] { BtLimparImagemClick(); });
  l->addWidget(limpar, 1, 1);
  // As with the photo tab, the page must already have a grid layout; the group takes the four
  // columns of its row 4.
  static_cast<QGridLayout*>(melvora->layout())->addWidget(caixa, 4, 0, 1, 4);
}

// ---------------------------------------------------------------------------
// Photo and tablet picture

void TEstoqueCadastro::FotoPasso(bool tablet, bool arquivo) {
  TRegistroEditavel& e = Modulo->Estoque;
  TFotoProduto f;
  // A failed read is only logged. The record f then keeps its initial values and the steps below
  // still run, so the previous product's picture does not stay on screen.
  try {
    f = LerFotoProduto(AtalhosHub::hub().VarnelRede, e.Recno());
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
  }
  const QPixmap imagem = figuraFotoProduto(tablet ? f.ImgTablet : f.FotoProduto);
  QLabel* quadro = tablet ? ImTablet : ImLogo;
  // The picture is fitted inside the label without distortion: for a 200x150 label, an 800x400
  // picture is scaled by 0.25 to 200x100. Null pixmaps are kept away from scaled(), which would
  // log a warning.
  quadro->setPixmap(imagem.isNull() ? QPixmap()
                                    : imagem.scaled(quadro->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // The file path and its preview belong to the photo tab alone. The path text is refreshed on
  // every photo pass, the preview only when arquivo is set.
  if (tablet) return;
  DbLocalFoto->setText(f.LocalFotoProduto);
  if (arquivo) Modulo->MostrarFotoDoProduto(f.LocalFotoProduto);
}

void TEstoqueCadastro::MostrarFoto(const QString& arquivo) {
  // The path is remembered before the label is checked, because ImFotoProdutoClick opens the file
  // from this field and not from the scaled pixmap. A path that cannot be loaded is remembered
  // too, while the frame is cleared.
  ArquivoFotoMostrado = arquivo;
  if (!ImFotoProduto) return;
  const QPixmap p(arquivo);
  ImFotoProduto->setPixmap(arquivo.isEmpty() || p.isNull()
                               ? QPixmap()
                               : p.scaled(ImFotoProduto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TEstoqueCadastro::CapturarFotoClick(bool tablet) {
  TRegistroEditavel& e = Modulo->Estoque;
  // The picture is written straight to the row numbered Recno(), outside the record's own edit and
  // save, so there has to be a current record that is no longer new.
  if (e.Vazio() || e.Novo()) return;
  // An unset chooser counts as a cancelled one.
  const QString arquivo = EscolherArquivoFoto ? EscolherArquivoFoto() : QString();
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  TFormProceda& p = AtalhosHub::hub();
  QImage imagem;
  if (!RegrasFotoProduto::ConverterAntes(arquivo)) {
    QImageReader leitor(arquivo, "jpeg");
    imagem = leitor.read();
  } else {
    // A bitmap goes through the program's JPEG work file.
    const QString pasta = p.PastaPrograma() + QStringLiteral("/bmp/");
    // QImage::save does not create folders, so the work folder must exist before the next line.
    QDir().mkpath(pasta);
    QImage(arquivo).save(pasta + QStringLiteral("foto.bmp"), "BMP");
    // foto.jpg is read only when the conversion reports success; otherwise a file left by an
    // earlier capture would be stored for this product.
    if (p.BmpParaJpg(pasta + QStringLiteral("foto.bmp"))) imagem = QImage(pasta + QStringLiteral("foto.jpg"));
  }
  // Both branches leave the image null on failure. Stopping here matters because its empty bytes
  // would erase the stored picture.
  if (imagem.isNull()) return;
  try {
    GravarImagemProduto(p.VarnelRede, e.Recno(), tablet, bitmapFotoProduto(imagem));
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
    mensagem(erro.Mensagem, QStringLiteral("ERRO"));
  }
  // The frame is filled from the database again, even after a failed write, so it shows what is
  // stored and not what was chosen.
  FotoPasso(tablet);
}

void TEstoqueCadastro::AdicionarImagemClick() {
  TRegistroEditavel& e = Modulo->Estoque;
  // The clipboard gives a null image when it holds no picture, and the check below then ends the
  // click without a message.
  const QImage imagem = QGuiApplication::clipboard()->image();
  if (e.Vazio() || e.Novo() || imagem.isNull()) return;
  try {
    GravarImagemProduto(AtalhosHub::hub().VarnelRede, e.Recno(), false, bitmapFotoProduto(imagem));
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
  }
  FotoPasso(false);
}

void TEstoqueCadastro::LimparImagemClick(bool tablet) {
  TRegistroEditavel& e = Modulo->Estoque;
  if (e.Vazio() || e.Novo()) return;
  try {
    // Empty bytes stand for "no picture"; the same call with tablet set clears the tablet picture
    // instead.
    GravarImagemProduto(AtalhosHub::hub().VarnelRede, e.Recno(), tablet, QByteArray());
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
  }
  FotoPasso(tablet);
}

void TEstoqueCadastro::ImLocArqClick() {
  TRegistroEditavel& e = Modulo->Estoque;
  const QImage imagem = QGuiApplication::clipboard()->image();
  if (e.Vazio() || e.Novo() || imagem.isNull()) return;
  TFormProceda& p = AtalhosHub::hub();
  // Failures here are ignored: the photo simply stays as it was.
  try {
    const QString pasta = p.ValorSqlSeguro(QStringLiteral("select CaminhoFotoEstoque from configgeral limit 1"));
    // Two forms of the path come back: Arquivo is where the file is written now, Armazenado is the
    // text kept in the product row.
    const RegrasFotoProduto::TCaminhoFoto c =
        RegrasFotoProduto::CaminhoFotoArea(pasta, p.DriveLocal.Text, p.DiretorioPravelo.Text,
                                           e.Texto(QStringLiteral("Empresa")), e.Texto(QStringLiteral("Codigo")));
    QDir().mkpath(QFileInfo(c.Arquivo).absolutePath());
    // The file is written before the row, so a failed save never leaves the product pointing at a
    // picture that was not created.
    if (!imagem.save(c.Arquivo, "BMP")) return;
    GravarLocalFotoProduto(p.VarnelRede, e.Recno(), c.Armazenado, true);
    // The record is not refreshed while it is being edited. The path still appears at once,
    // because FotoPasso reads it by record number.
    if (!e.Editando()) e.Atualizar();
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
  }
  FotoPasso(false);
}

void TEstoqueCadastro::ImLocalFotoClick() {
  TRegistroEditavel& e = Modulo->Estoque;
  if (e.Vazio() || e.Novo()) return;
  const QString arquivo = EscolherArquivoFoto ? EscolherArquivoFoto() : QString();
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  try {
    // The chosen path is stored as it is and no copy of the file is made here, so the preview
    // depends on the file staying in place.
    GravarLocalFotoProduto(AtalhosHub::hub().VarnelRede, e.Recno(), arquivo, false);
    if (!e.Editando()) e.Atualizar();
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
  }
  FotoPasso(false);
}

void TEstoqueCadastro::DbLocalFotoDelete() {
  TRegistroEditavel& e = Modulo->Estoque;
  if (e.Vazio() || e.Novo()) return;
  try {
    // Only the stored path is emptied; the picture file itself is not deleted.
    GravarLocalFotoProduto(AtalhosHub::hub().VarnelRede, e.Recno(), QString(), false);
    if (!e.Editando()) e.Atualizar();
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
  }
  FotoPasso(false);
}

void TEstoqueCadastro::ImFotoProdutoClick() {
  if (ArquivoFotoMostrado.isEmpty()) return;
  TMktFilme filme(this);
  // The picture is loaded again from the file, so the viewer gets it at full size and not the
  // preview scaled to the label.
  filme.DefinirImagem(QPixmap(ArquivoFotoMostrado));
  filme.DisplayFoto(Modulo->Estoque.Texto(QStringLiteral("Descricao")));
  if (MostrarModal) MostrarModal(filme);
}

// ---------------------------------------------------------------------------
// Fast-food picture

void TEstoqueCadastro::ColocaImagem(const QString& indice) {
  if (!ImagemFastAtual) return;
  const int n = int(RotinasNumero::TextoParaInteiro(indice));
  const QList<QPixmap> imagens = ImagensFastFood ? ImagensFastFood() : QList<QPixmap>();
  // The number is kept on the button even when no picture matches it. With 5 pictures, "3" shows
  // the fourth, while "5" and "-1" both fall back to naofumante.bmp.
  ImagemFastAtual->setProperty("imagem", n);
  ImagemFastAtual->setIcon(n >= 0 && n < imagens.size() ? QIcon(imagens.at(n))
                                                         : QIcon(FiguraBmp(QStringLiteral("naofumante.bmp"))));
}

void TEstoqueCadastro::ImagemFastClick(int numero) {
  TRegistroEditavel& e = Modulo->Estoque;
  // Clicking the picture the product already has asks nothing and writes nothing.
  if (e.Vazio() || numero == int(e.Numero(QStringLiteral("imfast")))) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja alterar a imagem do fast food deste produto ?"), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  // Stored without the edit question and without the save steps.
  const QString confirmacao = m_confirmacao;
  m_confirmacao = QStringLiteral("100");
  // The handlers are copied by value because the members are emptied next. They go back after the
  // catch block, so a database error does not leave the record without its save steps.
  const auto antes = e.AntesGravar;
  const auto depois = e.DepoisGravar;
  e.AntesGravar = nullptr;
  e.DepoisGravar = nullptr;
  try {
    // An edit already open is used as it is; otherwise one is started, and nothing is stored if
    // that is refused.
    if (e.Editando() || e.Editar()) {
      e.DefinirValor(QStringLiteral("imfast"), numero);
      e.Gravar();
    }
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
    mensagem(erro.Mensagem, QStringLiteral("ERRO"));
  }
  e.AntesGravar = antes;
  e.DepoisGravar = depois;
  m_confirmacao = confirmacao;
  ColocaImagem(QString::number(numero));
}

void TEstoqueCadastro::BtLimparImagemClick() {
  TRegistroEditavel& e = Modulo->Estoque;
  if (e.Vazio()) return;
  const QString confirmacao = m_confirmacao;
  m_confirmacao = QStringLiteral("100");
  const bool editando = e.Editando() || e.Editar();
  // The confirmation value is replaced only while the edit is opened. Unlike ImagemFastClick, the
  // save below goes through GravarClick with the value restored and the record's save handlers in
  // place.
  m_confirmacao = confirmacao;
  if (!editando) return;
  // -1 matches no list index, so ColocaImagem shows the fallback icon for it.
  e.DefinirValor(QStringLiteral("imfast"), -1);
  GravarClick();
  ColocaImagem(QStringLiteral("-1"));
}
