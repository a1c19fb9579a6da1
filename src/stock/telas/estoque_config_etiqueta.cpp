/*
 * Edits the label settings of a workstation. FormShow reads the stored columns into the controls,
 * CbTermicaChange hides what the chosen label type does not use, and BtGravarClick writes back
 * what valores collects. The maps Edits and Marcas, keyed by column name, tie reading and saving
 * together: an edit or box the constructor puts there takes part in both. The test print saves
 * first, clears the queue and then runs the label window with this one moved out of sight.
 */
#include "stock/telas/estoque_config_etiqueta.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/etiquetas_dados.h"
#include "stock/regras/etiquetas.h"
#include "stock/telas/codigo_barra.h"

TEstoqueConfigEtiqueta* EstoqueConfigEtiqueta = nullptr;

namespace {


TEtiquetasDados dadosConfigEtiqueta() {
  TFormProceda& p = AtalhosHub::hub();
  return TEtiquetasDados(p.VarnelLocal, p.Tmp, p.VarnelRede);
}

// The size edits the fixed sheets do not take: component, column, caption.
const char* const kTamanhosConfigEtiqueta[][3] = {
    {"DbQtde", "qtdecolunas", " Qtde de Colunas por Linha:"},
    {"DbAlturaBarra", "alturabarra", " Altura do Código de Barra:"},
    {"DbComprimentoBarra", "comprimentobarra", " Comprimento do Código de Barra:"},
    {"DbDistanciaBarra", "distanciabarras", " Distância entre Códigos de Barras:"},
    {"DbAlturaPagina", "alturapapelbarra", " Altura da Página em (mm):"},
    {"DbDistancia", "distancialinhas", " Distância Entre as linhas:"},
    {"DbAlturaEtiqueta", "alturaetiqueta", " Altura da Etiqueta:"},
};
// The edits every type takes.
const char* const kFixosConfigEtiqueta[][3] = {
    {"DbTopo", "topobarra", " Topo da Primeira Etiqueta:"},
    {"DbMargem", "leftbarra", " Margem Esquerda Cod Barra:"},
    {"DbMargemInferior", "alturarodape", " Altura Margem Inferior:"},
    {"DBEdit14", "etqfontepreco", " Tamanho da Fonte do Preço:"},
    {"DBEdit15", "etqfonte", " Tamanho da Fonte geral:"},
};
// Check boxes: component, column, caption.
const char* const kMarcasConfigEtiqueta[][3] = {
    {"CkPreco", "imprimepreco", "Imprima o Preços"},
    {"CkPrecoAcima", "imprimeprecoacima", "Imprima o Preço acima"},
    {"CkPrecoAbaixo", "imprimeprecoabaixo", "Imprima o Preço abaixo"},
    {"CkNomeBarra", "imprimenomebarra", "Imprima o Nome do Produto"},
    {"CkPrecoLado", "imprimeprecodireitabarra", "Imprima o Preço ao Lado da Barra"},
};

}  // namespace

TEstoqueConfigEtiqueta::TEstoqueConfigEtiqueta(QWidget* parent) : QDialog(parent) {
  EstoqueConfigEtiqueta = this;
  setObjectName(QStringLiteral("EstoqueConfigEtiqueta"));
  setWindowTitle(QStringLiteral("Definição do Código de Barra  Unidade em (mm) ( Micro Local )"));
  auto* raiz = new QVBoxLayout(this);
  auto* titulo = new QLabel(QStringLiteral("Configuração de Etiqueta"), this);
  titulo->setObjectName(QStringLiteral("LbTitulo"));
  QFont fonte = titulo->font();
  fonte.setBold(true);
  fonte.setPointSize(fonte.pointSize() + 2);
  titulo->setFont(fonte);
  raiz->addWidget(titulo);
  auto* g = new QGridLayout;
  raiz->addLayout(g);
  int linha = 0;
  // The label type first, the symbology beside it.
  auto* lbTipo = new QLabel(QStringLiteral(" Tipo de Etiqueta"), this);
  CbTermica = new QComboBox(this);
  CbTermica->setObjectName(QStringLiteral("CbTermica"));
  CbTermica->setEditable(true);
  CbTermica->addItems(RegrasEtiquetas::ItensTipoEtiqueta());
  CbTermica->setMinimumWidth(220);
  g->addWidget(lbTipo, linha, 0);
  g->addWidget(CbTermica, linha++, 1);
  LbSimbologia = new QLabel(QStringLiteral("Modelo Código EAN"), this);
  CbTipoEANcodbarra = new QComboBox(this);
  CbTipoEANcodbarra->setObjectName(QStringLiteral("CbTipoEANcodbarra"));
  CbTipoEANcodbarra->setEditable(true);
  CbTipoEANcodbarra->addItems({RegrasEtiquetas::kCode39, RegrasEtiquetas::kI25});
  g->addWidget(LbSimbologia, linha, 0);
  g->addWidget(CbTipoEANcodbarra, linha++, 1);
  // Adds one row of caption and edit from a table entry. The edit goes into Edits under its column
  // name, where FormShow and valores find it, and the caption into Rotulos, so that
  // CbTermicaChange can hide the two together. linha is captured by reference, so a call moves the
  // grid on by one row.
  const auto edit = [&](const char* const (&d)[3], QLineEdit** destino) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(d[0]));
    e->setMaximumWidth(90);
    auto* l = new QLabel(QString::fromUtf8(d[2]), this);
    g->addWidget(l, linha, 0);
    g->addWidget(e, linha++, 1);
    Edits.insert(QString::fromLatin1(d[1]), e);
    Rotulos.insert(e, l);
    e->installEventFilter(this);
    *destino = e;
  };
  // Paired with kTamanhosConfigEtiqueta by position: entry 3, "DbDistanciaBarra", fills the member
  // DbDistanciaBarra. The loop runs to the table's size, so a new entry needs its pointer here at
  // the same place, or the index passes the end of this array.
  QLineEdit** tamanhos[] = {&DbQtde, &DbAlturaBarra, &DbComprimentoBarra, &DbDistanciaBarra, &DbAlturaPagina,
                            &DbDistancia, &DbAlturaEtiqueta};
  for (size_t i = 0; i < std::size(kTamanhosConfigEtiqueta); ++i) edit(kTamanhosConfigEtiqueta[i], tamanhos[i]);
  QLineEdit** fixos[] = {&DbTopo, &DbMargem, &DbMargemInferior, &DBEdit14, &DBEdit15};
  for (size_t i = 0; i < std::size(kFixosConfigEtiqueta); ++i) edit(kFixosConfigEtiqueta[i], fixos[i]);
  QCheckBox** marcas[] = {&CkPreco, &CkPrecoAcima, &CkPrecoAbaixo, &CkNomeBarra, &CkPrecoLado};
  for (size_t i = 0; i < std::size(kMarcasConfigEtiqueta); ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(kMarcasConfigEtiqueta[i][2]), this);
    c->setObjectName(QString::fromLatin1(kMarcasConfigEtiqueta[i][0]));
    g->addWidget(c, linha++, 0, 1, 2);
    Marcas.insert(QString::fromLatin1(kMarcasConfigEtiqueta[i][1]), c);
    *marcas[i] = c;
  }
  auto* botoes = new QHBoxLayout;
  GeraCodigoTeste = new QPushButton(QStringLiteral("Testar Código Barra"), this);
  GeraCodigoTeste->setObjectName(QStringLiteral("GeraCodigoTeste"));
  GeraCodigoTeste->setToolTip(QStringLiteral("Visualizar os Códigos"));
  GeraCodigoTeste->setIcon(QIcon(FiguraBmp(QStringLiteral("siga.bmp"))));
  BtGravar = new QPushButton(QStringLiteral("Gravar"), this);
  BtGravar->setObjectName(QStringLiteral("BtGravar"));
  BtGravar->setToolTip(QStringLiteral("Gravar"));
  BtGravar->setIcon(QIcon(FiguraBmp(QStringLiteral("gravar.bmp"))));
  BtSaida = new QPushButton(QStringLiteral("Saída"), this);
  BtSaida->setObjectName(QStringLiteral("BtSaida"));
  BtSaida->setToolTip(QStringLiteral("Saída "));
  BtSaida->setIcon(QIcon(FiguraBmp(QStringLiteral("saida.bmp"))));
  for (QPushButton* b : {GeraCodigoTeste, BtGravar, BtSaida}) {
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  raiz->addLayout(botoes);
  connect(GeraCodigoTeste, &QPushButton::clicked, this, [this] { GeraCodigoTesteClick(); });
  connect(BtGravar, &QPushButton::clicked, this, [this] { BtGravarClick(); });
  connect(BtSaida, &QPushButton::clicked, this, [this] { close(); });
  // Connected after the combos are filled: addItems already changes the current text, and
  // CbTermicaChange looks up edits that must be in the map by then.
  connect(CbTermica, &QComboBox::currentTextChanged, this, [this] { CbTermicaChange(); });
  connect(CbTipoEANcodbarra, &QComboBox::currentTextChanged, this, [this] { CbTipoEANcodbarraChange(); });
}

TEstoqueConfigEtiqueta::~TEstoqueConfigEtiqueta() {
  // A window built later takes the global over, so it is cleared only while it still points at
  // this one.
  if (EstoqueConfigEtiqueta == this) EstoqueConfigEtiqueta = nullptr;
}

void TEstoqueConfigEtiqueta::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Loads on the first show only. FormShow sets the flag too, so calling it before the window is
  // shown does not lead to a second read.
  if (!m_mostrada) {
    m_mostrada = true;
    FormShow();
  }
}

void TEstoqueConfigEtiqueta::FormShow() {
  m_mostrada = true;
  QMap<QString, QString> v;
  // A failed read is logged and leaves the map empty; the window then opens with blank edits,
  // unmarked boxes and empty combos.
  try {
    v = dadosConfigEtiqueta().LerConfig();
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Configuração de Etiqueta"), erro.Mensagem);
  }
  // Keeps CbTipoEANcodbarraChange from showing its notice while the stored symbology is put in the
  // combo.
  m_lendo = true;
  for (auto it = Edits.begin(); it != Edits.end(); ++it) it.value()->setText(v.value(it.key()));
  // Only an exact "T" marks a box; "F", an empty value or a column not in the map clears it.
  for (auto it = Marcas.begin(); it != Marcas.end(); ++it) it.value()->setChecked(v.value(it.key()) == QLatin1String("T"));
  CbTermica->setCurrentText(v.value(QStringLiteral("impressorabarra")));
  CbTipoEANcodbarra->setCurrentText(v.value(QStringLiteral("tipoeancodbarra")));
  m_lendo = false;
  // Called outright because Qt sends no change signal when the stored type equals the text already
  // in the combo, and the visibility would then not be worked out.
  CbTermicaChange();
  adjustSize();
}

// Shows or hides controls by label type. SemTamanhos takes away the seven size edits with their
// captions and three of the check boxes; MostraSimbologia rules the symbology combo by itself.
// Hidden controls keep their contents, and valores still saves them.
void TEstoqueConfigEtiqueta::CbTermicaChange() {
  const QString tipo = CbTermica->currentText();
  const bool tamanhos = !RegrasEtiquetas::SemTamanhos(tipo);
  for (const auto& t : kTamanhosConfigEtiqueta) {
    QLineEdit* e = Edits.value(QString::fromLatin1(t[1]));
    e->setVisible(tamanhos);
    Rotulos.value(e)->setVisible(tamanhos);
  }
  for (QCheckBox* c : {CkPreco, CkNomeBarra, CkPrecoLado}) c->setVisible(tamanhos);
  const bool simbologia = RegrasEtiquetas::MostraSimbologia(tipo);
  CbTipoEANcodbarra->setVisible(simbologia);
  LbSimbologia->setVisible(simbologia);
}

// A notice only: the choice stands, and no barcode content is checked here.
void TEstoqueConfigEtiqueta::CbTipoEANcodbarraChange() {
  if (m_lendo || CbTipoEANcodbarra->currentText() == RegrasEtiquetas::kCode39) return;
  MostrarMensagem(apelido() + QStringLiteral(", Para este tipo de código de barra o sistema somente aceitará números "
                                             "para formar o código de barra!!!"),
                  QStringLiteral("Atenção  !!!"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
}

// The reverse of FormShow, with the same keys. Nothing is checked as a number: an edit holding "
// 30 " goes out as the text "30" and a blank one as an empty text.
QMap<QString, QString> TEstoqueConfigEtiqueta::valores() const {
  QMap<QString, QString> v;
  for (auto it = Edits.begin(); it != Edits.end(); ++it) v.insert(it.key(), it.value()->text().trimmed());
  for (auto it = Marcas.begin(); it != Marcas.end(); ++it)
    v.insert(it.key(), it.value()->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
  // The combos are editable, so a typed text may be longer than the list items; a type of 30
  // characters is cut to its first 25.
  v.insert(QStringLiteral("impressorabarra"), CbTermica->currentText().left(25));
  v.insert(QStringLiteral("tipoeancodbarra"), CbTipoEANcodbarra->currentText().left(40));
  return v;
}

// Setting avisar to false silences only the success message. A failed save is logged, shown and
// answered with false either way, and the hub keeps its former sizes because they are copied after
// the write.
bool TEstoqueConfigEtiqueta::BtGravarClick(bool avisar) {
  TFormProceda& p = AtalhosHub::hub();
  const QMap<QString, QString> v = valores();
  try {
    dadosConfigEtiqueta().GravarConfig(v);
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("Configuração de Etiqueta"), erro.Mensagem);
    MostrarMensagem(apelido() + QStringLiteral(", ") + erro.Mensagem + QStringLiteral(" !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  if (avisar)
    MostrarMensagem(apelido() + QStringLiteral(", dados gravados !!!"), kAtencao, QStringLiteral("OK"), 0,
                    CorMensagem::Verde);
  // Other printouts take the barcode size from the hub.
  p.AlturaCodigoBarra.Text = v.value(QStringLiteral("alturabarra"));
  p.LarguraCodigoBarra.Text = v.value(QStringLiteral("comprimentobarra"));
  return true;
}

// Goes through BtGravarClick first, so the settings on screen are stored before the test, and
// stops if that fails. A failure to clear the queue is only logged, and the test goes on.
void TEstoqueConfigEtiqueta::GeraCodigoTesteClick() {
  const QPoint posicao = pos();
  if (!BtGravarClick(false)) return;
  try {
    TEtiquetasDados d = dadosConfigEtiqueta();
    d.LimparFila();
  } catch (const ErroBanco& erro) {
    AtalhosHub::hub().RegistraLog(QStringLiteral("Configuração de Etiqueta"), erro.Mensagem);
  }
  // Moves the window above the screen instead of hiding it, since hiding a QDialog ends its
  // exec(). The inner block destroys the label window before this one returns to its place.
  move(posicao.x(), -2000);
  {
    TCodigoBarra janela(this);
    janela.SigaTeste = true;
    janela.MostraCpEtiqueta();
  }
  move(posicao);
}

bool TEstoqueConfigEtiqueta::eventFilter(QObject* objeto, QEvent* evento) {
  if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
    if (evento->type() == QEvent::FocusIn) e->setStyleSheet(QStringLiteral("background-color: rgb(255,255,128);"));
    else if (evento->type() == QEvent::FocusOut) e->setStyleSheet(QStringLiteral("background-color: white;"));
  }
  return QDialog::eventFilter(objeto, evento);
}

void TEstoqueConfigEtiqueta::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Ignores its arguments and blocks until the window is closed; the answer is true whether or not
// anything was saved.
bool EntradaEstoqueConfigEtiqueta(const QStringList&) {
  TEstoqueConfigEtiqueta janela;
  janela.exec();
  return true;
}
