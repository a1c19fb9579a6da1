/*
 * Builds the main window's module tree, one panel of tiles per entry and a strip of icon buttons,
 * and steers them by mouse and keyboard. The tables at the top decide which entry opens which
 * panel, with what background and which rights. MontaMenu fills the tree; picking an entry runs
 * MenuErpChange, which hides the open panel, has the new one's tiles made if they are still due,
 * applies rights and background and places the strip. A click goes through Despacho, and m_origem
 * remembers the button so that the focus can return to it. The event filter set on the window,
 * background, tree, panels and buttons feeds hover, keys, dragging and that return of focus.
 */
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/figuras_tema.h"
#include "shell/modulos_pendentes.h"

namespace {

// The missing right's sign over a menu picture: drawn in its own colours
// also over the disabled button it belongs to (a plain label would grey it
// with its parent).
class TSinalSemDireitoMenu : public QLabel {
public:
  using QLabel::QLabel;

protected:
  // The base class's painting is left out on purpose of the colours: the picture is stretched over
  // the label's whole rectangle, so the geometry given in sobreposicao decides its size and place.
  // Without a picture nothing is drawn.
  void paintEvent(QPaintEvent*) override {
    const QPixmap sinal = pixmap();
    if (sinal.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), sinal);
  }
};

// The modules that depend on the user, in the order they take in the tree. `chave` is asked both
// as a right and as an option in EntradasMenu. `legenda` must equal an `entrada` of Linhas,
// accents included, since that text is the link from the tree to a panel. `icone` is the number
// IconeProvisorio looks up.
const struct {
  const char* chave;
  const char* legenda;
  int icone;
} kModulos[] = {
    {"varnelfiscalvisivelcaixa", "Caixa", 0},        {"varnelfiscalvisivelestoque", "Estoque", 3},
    {"varnelfiscalvisivelfinanceiro", "Financeiro", 15}, {"varnelfiscalvisivelcobranca", "Cobrança", 2},
    {"varnelfiscalvisivellumenegro", "Lume Negro", 23},  {"varnelfiscalvisivelmirel", "Mirel", 24},
    {"varnelfiscalvisivelmelvora", "Melvora", 22},       {"varnelfiscalvisivelotica", "Ótica", 26},
    {"varnelfiscalvisiveloficina", "Oficina", 27},       {"varnelfiscalvisivelpiscofins", "Pis e Cofins", 25},
};

// The panels made by the constructor and hidden at every pick. PainelVisivel walks them in this
// order and returns the first one shown. The strip PnTelefone is left out, so changing modules
// does not hide it.
const char* const kPaineis[] = {"PnCaixa",   "PnEstoque",   "PnFinanceiro", "PnCobranca", "PnLumeNegro",
                                "PnMirel",   "PnMelvora",   "PnOtica",      "PnOficina",  "PnPisCofins",
                                "PnTabelas", "PnRelatorio", "PnSystem"};

enum class Fundo { Padrao, Esquema, BackPadrao, Back };

// A control's object name and the right that governs it. The name is resolved through Controle,
// and a name that gives no control is passed over.
struct Direito {
  const char* controle;
  const char* chave;
};

// What picking each entry does.
struct LinhaModulo {
  // The caption compared with the picked entry's text; the first equal row is used.
  const char* entrada;
  const char* painel;
  // When true the panel takes the height of AlturaBase(), provided that is above 0; otherwise it
  // keeps the height its tiles ask for.
  bool alturaBase;
  // Stored in Variaveis->SistemaAtivo on picking the row. The next pick reads it back to decide
  // whether the default background must be loaded again, so changing a text here can change that
  // decision.
  const char* sistema;
  Fundo fundo;
  const char* logo;  // only with the scheme background and the PIS/COFINS row
  // These buttons are just enabled or disabled by their right; those of `marcados` go through
  // MarcarSemDireito with a sign laid over the picture.
  std::vector<Direito> habilitados;
  std::vector<Direito> marcados;
};

// The table is built at the first call and kept for the life of the program, so references to its
// rows stay valid. The order of the rows does not affect the tree, whose order comes from
// EntradasMenu.
const std::vector<LinhaModulo>& Linhas() {
  static const std::vector<LinhaModulo> linhas = {
      {"Ótica", "PnOtica", true, "Ótica", Fundo::Esquema, "/bmp/logomarcatalcor.bmp", {},
       {{"ImMenuBalcaoOtica", "oticabalcaoacesso"}, {"ImMenuCaixaOtica", "oticacaixaver"},
        {"ImOticaCadasrtoMedicao", "oticamedicaover"}}},
      {"Oficina", "PnOficina", true, "Oficina", Fundo::Esquema, "/bmp/logomarcatalcor.bmp",
       {{"ImAtendimento", "OficinaOrdemServicoVer"}, {"ImVeiculo", "Oficinaveiculosver"},
        {"ImIntervencao", "intervencaover"}, {"ImOficinaHistorico", "osretroativo"}},
       {}},
      {"Caixa", "PnCaixa", true, "Frente de Caixa", Fundo::BackPadrao, nullptr, {},
       {{"ImMenuCaixa", "caixaver"}, {"ImMenuBalcao", "balcaover"}, {"ImMenuExpedicao", "caixaexpedicaoacesso"},
        {"ImMenuEnvelope", "caixaenvelopever"}, {"ImMenuConsulta", "ifdbshxtyzagumxc"},
        {"ImMenuTransferencia", "caixaTransfere"}}},
      {"Melvora", "PnMelvora", true, "Melvora", Fundo::Esquema, "/bmp/logomarcamelvora.bmp",
       {{"ImMenuFastFood", "Melvorafastfoodver"}, {"ImMenuAtendimento", "MelvoraAtendimentoVer"},
        {"ImMenuMesa", "MesaVer"}, {"ImMenuMelvoraKit", "MelvoraKitVer"},
        {"ImMenuMelvoraCozinha", "CozinhaPreparoVer"}, {"ImMenuMelvoraObsCozinha", "CozinhaVer"},
        {"ImMenuReceita", "ReceitaVer"}, {"ImMenuTermPreconta", "TermPreContaVer"},
        {"ImMenuPocketOf", "TermPreContaVer"},
        {"ImMenuMelvoraBalcao", "melvebalcaover"}, {"ImMenuMelvoraDelivery", "Melvoradeliveryver"}},
       {}},
      {"Estoque", "PnEstoque", false, "Estoque", Fundo::Padrao, nullptr,
       {{"ImMenuEstoque", "EstVerEstoque"}, {"ImMenuMovimento", "MovimentoVer"}, {"ImMenuAjuste", "VerAjusteEstoque"},
        {"ImMenuSintegra", "sintegra60ver"}, {"ImMenuContagem", "contagemver"}, {"ImMenuKit", "verkit"},
        {"ImUnirVenda", "estoqueunirvendas"}, {"ImMenuTributo", "vertributo"}, {"ImMenuSubGrupo", "versubgrupo"},
        {"ImMenuGrupoxSubGrupo", "grusubver"}, {"ImMenuNatureza", "vernatureza"}, {"ImMenuUnidade", "verunidade"},
        {"ImMenuTransporte", "transportesver"}},
       {{"ImMenuGrupo", "vergrupo"}}},
      {"Tabelas", "PnTabelas", true, "Frente de Caixa", Fundo::Padrao, nullptr,
       {{"BtMenuFormaPagamento", "FormaPagamentoVer"}, {"BtMenuEstado", "estadover"}, {"BtMenuCidade", "cidadever"},
        {"BtMenuBairro", "bairrover"},
        {"BtMenuCliente", "AeiVerCliente"}, {"BtMenuClientePotencial", "clientepotencialver"},
        {"BtMenuFornecedor", "FornecedorVer"}, {"BtMenuVendedor", "VendedorVer"}, {"BtMenuEmpresa", "EmpresaVer"},
        {"BtMenuDolar", "DolarVer"}},
       {}},
      {"Cobrança", "PnCobranca", true, "Cobrança", Fundo::Padrao, nullptr, {},
       {{"BtMenuCobranca", "CobrancaVer"}, {"BtOcorrencia", "OcorrenciaVer"}, {"BtBordero", "BorderoVer"}}},
      {"Relatórios", "PnRelatorio", true, "Frente de Caixa", Fundo::Padrao, nullptr,
       {{"BtMenuRelatorio", "geralrelatoriover"}, {"BtMenuGrafico", "graficover"},
        {"BtMenuSped", "relatoriospedfiscal"}, {"BtMenuSintegra", "relatoriosintegra"}},
       {}},
      {"Utilitários", "PnSystem", false, "Frente de Caixa", Fundo::Padrao, nullptr,
       {{"BtMenuConfig", "utilitarioconfigurar"}, {"BtMenuAtivar", "utilitarioativar"},
        {"BtMenuArquivar", "utilitarioarquivar"}, {"BtMenuDireito", "utilitariodireitos"},
        {"BtMenuOndara", "utilitarioftp"}, {"BtMenuCapturarEmpresa", "utilitariocapturarempresa"},
        {"BtMenuImportar", "utilitarioimportartxt"}, {"BtMenuSincronizar", "systemsincronizar"},
        {"BtMenuCargaServidor", "replicacaocargadados"}, {"BtMenuLog", "verlog"}, {"BtMenuRede", "systemrede"},
        {"BtMenuBackup", "utilitariofazerbackup"}, {"BtMenuRestaura", "utilitariorestaurarbackup"},
        {"BtMenuUsuarioAtivo", "systemusuario"}, {"BtMenuSql", "systemsql"}},
       {}},
      {"Mirel", "PnMirel", true, "Mirel", Fundo::Esquema, "/bmp/logomarcamirel.bmp", {},
       {{"BtMenuCaixaMirel", "mirelcaixaver"}, {"BtMenuBalcaoMirel", "mirelbalcaover"},
        {"BtMenuMirelReceitaRetida", "mirelreceitaretidaver"}}},
      {"Lume Negro", "PnLumeNegro", true, "Lume Negro", Fundo::Esquema, "/bmp/logomarcalumenegro.bmp", {},
       {{"ImMenuEntradaCombustivel", "EntradaVer"}, {"ImMenuSaidaCombustivel", "VendasVer"},
        {"ImMenuEncerrante", "EncerranteVer"}, {"ImAfericao", "AfericaoVer"}, {"ImMenuCaixaLume", "lumenegrocaixaver"},
        {"ImMenuTanque", "TanqueVer"}, {"ImMenuBomba", "BicoVer"}, {"ImMenuPreco", "PrecoVer"},
        {"ImMenuVeiculo", "lumenegroVeiculoVer"}, {"ImManutencaoBomba", "bombaver"}}},
      {"Pis e Cofins", "PnPisCofins", false, "Frente de Caixa", Fundo::Back, "/bmp/logomarcatalcor.bmp",
       {{"ImReceitaBruta", "spedreceitabrutaver"}, {"ImF100", "spedf100ver"}, {"ImF120", "spedf120ver"},
        {"ImF130", "spedf130ver"}, {"ImF600", "spedf600ver"}, {"ImF700", "spedf700ver"}, {"ImF800", "spedf800ver"},
        {"Im1", "sped1ver"}},
       {}},
      {"Financeiro", "PnFinanceiro", false, "Financeiro", Fundo::Padrao, nullptr,
       {{"BtMenuRecebido", "CprVerRecebido"}, {"BtMenuReceber", "CprVerReceber"}, {"BtMenuPago", "CprVerPago"},
        {"BtMenuPagar", "CprVerPagar"}, {"BtMenuPerdido", "CprVerPerdido"},
        {"BtMenuComissaoPagar", "cprvercomissaopagar"}, {"BtMenuComissaoPaga", "cprvercomissaopagas"},
        {"BtMenuSaldoConta", "CprVerSaldo"}, {"BtMenuExtrato", "CprExtrato"}, {"BtMenuDoc", "CprFazerDoc"},
        {"BtMenuCustoPrincipal", "CprVerCPrincipal"}, {"BtMenuCustoSecundario", "CprVerCSecundario"},
        {"BtMenuMaster", "masterver"}, {"BtMenuRateio", "CprVerPriSec"}, {"BtMenuContaCorrente", "CprVerConta"},
        {"BtMenuBanco", "CprVerBanco"}},
       {}},
  };
  return linhas;
}

// The hover buttons whose store pictures are their own name + 0 / 1.
const char* const kHoverProprios[] = {
    "ImReceitaBruta", "ImMenuSubGrupo", "ImMenuGrupoxSubGrupo", "ImMenuTributo", "ImMenuNatureza",
    "ImMenuUnidade", "ImMenuTransporte", "ImUnirVenda", "ImMenuKit", "ImMenuContagem", "ImMenuSintegra",
    "ImMenuAjuste", "ImMenuMovimento", "ImMenuEstoque", "BtMenuGrafico", "BtMenuRelatorio", "BtMenuSped",
    "BtMenuSintegra", "BtMenuConfig", "BtMenuDireito", "BtMenuArquivar", "BtMenuAtivar", "BtMenuCapturarEmpresa",
    "BtMenuSincronizar", "BtMenuOndara", "BtMenuLog", "BtMenuRede", "BtMenuBackup", "BtMenuRestaura",
    "BtMenuUsuarioAtivo", "BtMenuSql", "BtMenuImportar", "BtMenuCargaServidor", "BtMenuPago", "BtMenuPagar",
    "BtMenuRecebido", "BtMenuPerdido", "BtMenuReceber", "BtMenuComissaoPagar", "BtMenuComissaoPaga",
    "BtMenuCustoPrincipal", "BtMenuCustoSecundario", "BtMenuMaster", "BtMenuRateio", "BtMenuContaCorrente",
    "BtMenuBanco", "BtMenuDoc", "BtMenuSaldoConta", "BtMenuExtrato"};

// The hover buttons with a store picture of another name.
const struct {
  // `figura` is the name without its final digit: FigurasHover adds 0 or 1 to it, so "ImMenuHelp"
  // leads to "Bt32AzHelp0" and "Bt32AzHelp1".
  const char* controle;
  const char* figura;
} kHoverOutros[] = {
    {"ImF100", "ImSpedF100"},           {"ImF120", "ImSpedF120"},
    {"ImF130", "ImSpedF130"},           {"ImF600", "ImSpedF600"},
    {"ImF700", "ImSpedF700"},           {"ImF800", "ImSpedF800"},
    {"Im1", "ImSped1"},                 {"ImMenuSaida", "Bt32AzSaida"},
    {"ImMenuInternet", "Bt32AzInternet"}, {"ImMenuHelp", "Bt32AzHelp"},
    {"ImMenuDireitoAutoral", "Bt32AzDireitoAutoral"}, {"ImMenuMestre", "Bt32Azmestre"},
    {"ImMenuTessara", "Bt32AzTessara"}, {"ImMenuAgendaVisita", "Bt32AzAgenda"},
    {"ImMenuQuorell", "Bt32Azquorel"},  {"ImMenuAgendaTelefone", "Bt32AzTelefone"},
    {"ImMenuInfo", "Bt32AzInfo"},       {"ImMenuTelefone", "Bt32AzTelefoneVarnel"},
    {"ImMenuPonto", "Bt32AzPonto"},
};

// A plain tile standing in for a picture of the store: one colour per name,
// lighter under the mouse.
// The default picture of a button: the icon theme's picture of its meaning,
// or else a plain tile.
QPixmap FiguraProvisoria(const QString& nome);
// A final "1" in the name means the picture under the mouse, the convention FigurasHover follows.
// A null picture from the theme is what leads to the drawn tile.
QPixmap FiguraPadrao(const QString& nome) {
  const QPixmap tema = FiguraTema(nome, 40, nome.endsWith(QLatin1Char('1')));
  return tema.isNull() ? FiguraProvisoria(nome) : tema;
}

// The theme's picture of a module of the tree, by its caption.
QPixmap IconeTema(const QString& legenda) {
  // Decomposing first splits an accented letter into its base letter and a mark, so the filter
  // drops the mark and keeps the letter: "Cobrança" becomes "cobranca" and "Pis e Cofins" becomes
  // "pisecofins". Without that step the accented letter itself would be lost.
  QString chave = legenda.normalized(QString::NormalizationForm_D).toLower();
  chave.remove(QRegularExpression(QStringLiteral("[^a-z]")));
  return FiguraTema(QStringLiteral("Modulo") + chave, 32, false);
}

QPixmap FiguraProvisoria(const QString& nome) {
  // The final digit is the button's state and no part of its name. Taking it off before the hash
  // gives both states the same hue: "BtMenuSql0" and "BtMenuSql1" both hash "BtMenuSql", and the
  // second is just lighter.
  const bool realce = nome.endsWith(QLatin1Char('1'));
  QString base = nome;
  if (base.endsWith(QLatin1Char('0')) || realce) base.chop(1);
  QColor cor = QColor::fromHsv(int(qHash(base) % 360), 150, 170);
  if (realce) cor = cor.lighter(135);
  QPixmap p(40, 40);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(cor);
  g.setPen(cor.darker(140));
  g.drawRoundedRect(QRectF(1, 1, 38, 38), 8, 8);
  g.setPen(Qt::white);
  QFont fonte = g.font();
  fonte.setBold(true);
  fonte.setPixelSize(15);
  g.setFont(fonte);
  QString sigla = base;
  // Longer prefixes come before the shorter ones they begin with, and the first match ends the
  // search: "Bt32AzHelp" gives "He", while trying "Bt" first would give "32". A name that is
  // nothing but a prefix is kept, so the tile does not lose its letters.
  for (const char* prefixo : {"BtMenu", "ImMenu", "Bt32Az", "Imagem", "Bt", "Im"})
    if (sigla.startsWith(QLatin1String(prefixo)) && sigla.size() > int(qstrlen(prefixo))) {
      sigla = sigla.mid(int(qstrlen(prefixo)));
      break;
    }
  g.drawText(p.rect(), Qt::AlignCenter, sigla.left(2));
  return p;
}

// Turns the number of an entry into its caption and draws by that caption: 15 finds "Financeiro"
// in kModulos, 9 finds "Relatórios" among the fixed entries. A number found in neither gets a tile
// made from the number itself.
QPixmap IconeProvisorio(int indice) {
  auto icone = [](const QString& legenda) {
    const QPixmap tema = IconeTema(legenda);
    return tema.isNull() ? FiguraProvisoria(legenda) : tema;
  };
  for (const auto& m : kModulos)
    if (m.icone == indice) return icone(QString::fromUtf8(m.legenda));
  // These numbers must stay equal to the ones EntradasMenu gives its three fixed entries, or their
  // pictures fall back to numbered tiles.
  const char* fixos[][2] = {{"14", "Tabelas"}, {"9", "Relatórios"}, {"6", "Utilitários"}};
  for (const auto& f : fixos)
    if (QString::number(indice) == QLatin1String(f[0])) return icone(QString::fromUtf8(f[1]));
  return FiguraProvisoria(QString::number(indice));
}

// The hint broken into lines that each fit the width, word by word, for the
// caption under a button's picture; nothing is cut.
QString LegendaBotao(const QString& dica, const QFontMetrics& medida, int largura) {
  // Lines are filled greedily: a word joins the last line if the joined text still fits, otherwise
  // it starts a new one. A single word wider than `largura` gets a line of its own and sticks out.
  // Repeated spaces count as one, and an empty hint gives an empty text.
  QStringList linhas;
  for (const QString& p : dica.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!linhas.isEmpty() && medida.horizontalAdvance(linhas.last() + QLatin1Char(' ') + p) <= largura)
      linhas.last() += QLatin1Char(' ') + p;
    else
      linhas << p;
  }
  return linhas.join(QLatin1Char('\n'));
}

// Size of the panel buttons: a 40-pixel picture over up to three lines.
constexpr int kLarguraBotao = 124;
// For medirBotao this is the least height, so a longer hint makes a taller tile; for LegendaAtalho
// it is the most lines kept of a configured caption.
constexpr int kLinhasLegenda = 3;

QString Pasta() { return FormProceda ? FormProceda->PastaPrograma() : QString(); }

// The buttons of a panel that can be used, in reading order, with their
// row and column.
struct LugarBotao {
  // Points to a button owned by its panel, so a list of these is meant for use within one key
  // press and not for keeping.
  QAbstractButton* Botao;
  int Linha, Coluna;
};
// The enabled, shown buttons of a panel's grid, or of the icon strip's one
// row, in reading order.
std::vector<LugarBotao> BotoesUsaveis(const QFrame* painel) {
  // No panel, or one without a layout, gives an empty list, which lets callers pass the result of
  // PainelVisivel without testing it.
  std::vector<LugarBotao> lugares;
  QLayout* disposicao = painel ? painel->layout() : nullptr;
  if (!disposicao) return lugares;
  auto* grade = qobject_cast<QGridLayout*>(disposicao);
  for (int i = 0; i < disposicao->count(); ++i) {
    auto* botao = qobject_cast<QAbstractButton*>(disposicao->itemAt(i)->widget());
    // isHidden looks at the button's own state and not at its parents', so the answer does not
    // depend on the window being on screen.
    if (!botao || !botao->isEnabled() || botao->isHidden()) continue;
    // These starting values serve the strip, whose layout is no grid: its buttons all lie in row
    // 0, with their place in the layout as column. For a grid getItemPosition replaces them.
    int linha = 0, coluna = i, linhas = 0, colunas = 0;
    if (grade) grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
    lugares.push_back({botao, linha, coluna});
  }
  // Row first, then column: the button at row 0, column 6 comes before the one at row 1, column 0.
  // The key handling relies on this order for "next", "previous" and "last row".
  std::sort(lugares.begin(), lugares.end(), [](const LugarBotao& a, const LugarBotao& b) {
    return std::pair(a.Linha, a.Coluna) < std::pair(b.Linha, b.Coluna);
  });
  return lugares;
}

}  // namespace

// Compares the whole caption, accents and case included. Empty text means that no panel belongs to
// the caption.
QString PainelDaEntrada(const QString& legenda) {
  for (const LinhaModulo& l : Linhas())
    if (legenda == QString::fromUtf8(l.entrada)) return QString::fromUtf8(l.painel);
  return QString();
}

// A module appears when the user has its right and its option is on; the option is not asked once
// the right is refused. The three entries added after the loop have no key and depend on neither,
// so a user with no rights still gets a tree of three entries.
std::vector<EntradaArvore> EntradasMenu(const std::function<bool(const QString&)>& temDireito,
                                        const std::function<bool(const QString&)>& opcaoAtiva) {
  std::vector<EntradaArvore> entradas;
  for (const auto& m : kModulos) {
    const QString chave = QString::fromUtf8(m.chave);
    if (temDireito(chave) && opcaoAtiva(chave)) entradas.push_back({chave, QString::fromUtf8(m.legenda), m.icone});
  }
  entradas.push_back({QString(), QStringLiteral("Tabelas"), 14});
  entradas.push_back({QString(), QStringLiteral("Relatórios"), 9});
  entradas.push_back({QString(), QStringLiteral("Utilitários"), 6});
  return entradas;
}

// A screen 1360 wide gives 120 and one of 1361 gives 110. ajustar passes 0 when there is no
// screen, which gives 120.
int LarguraArvore(int larguraTela) { return larguraTela <= 1360 ? 120 : 110; }

int LarguraBotaoMenu(int espaco) {
  // The messenger's panel with its frame, and the panel's margins, frame
  // and the spaces between its seven columns.
  constexpr int kFaixaMensageiro = 130, kBordas = 6 + 6 + 2 + 6 * 4;
  // The two allowances add up to 130 + 38 = 168. A space of 1000 gives 832 / 7 = 118; 1200 gives
  // 147, held at 124; 700 gives 76, raised to 90. At that lower limit the seven columns may need
  // more than the space left, since legible tiles take precedence over the fit.
  return std::clamp((espaco - kFaixaMensageiro - kBordas) / 7, 90, kLarguraBotao);
}

// True when fundoPadrao has to load the background again. Coming from "Estoque", "Frente de Caixa"
// or "Financeiro" it is left as it is; coming from "Mirel" or "Cobrança", or with no module
// before, it is loaded. The test is a case-sensitive search within one text, so a part of a listed
// name counts as listed too.
bool RecarregaFundoPadrao(const QString& sistemaAnterior) {
  // An empty module text occurs nowhere.
  return sistemaAnterior.isEmpty() || !QStringLiteral("Estoque,Frente de Caixa,Financeiro").contains(sistemaAnterior);
}

namespace {

// An icon whose picture is drawn the first time the icon is painted or asked
// for: the panels' many buttons stay hidden until a module panel opens, so
// the start draws none of their pictures.
class TIconeAdiado : public QIconEngine {
public:
  // Keeps the drawing function without calling it; the call happens in icone().
  explicit TIconeAdiado(std::function<QPixmap()> desenhar) : m_desenhar(std::move(desenhar)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icone().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icone().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icone().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icone().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icone().availableSizes(mode, state);
  }
  // The answer depends on the finished picture, so asking this makes the icon draw it.
  bool isNull() override { return icone().isNull(); }
  QString key() const override { return QStringLiteral("TIconeAdiado"); }
  // A picture already drawn goes along with the copy. One still due is drawn by each copy for
  // itself, as the copies share no state afterwards.
  QIconEngine* clone() const override {
    auto* copia = new TIconeAdiado(m_desenhar);
    copia->m_icone = m_icone;
    copia->m_feito = m_feito;
    return copia;
  }

private:
  const QIcon& icone() {
    // The flag is kept apart from the picture because a null picture is a valid result: testing
    // the icon instead would call the drawing function again at each paint of a button that has
    // none.
    if (!m_feito) {
      m_icone = QIcon(m_desenhar());
      m_feito = true;
    }
    return m_icone;
  }
  std::function<QPixmap()> m_desenhar;
  QIcon m_icone;
  bool m_feito = false;
};

}  // namespace

// Gives the idle picture's name first and the one under the mouse second: "BtMenuSql" yields
// "BtMenuSql0" and "BtMenuSql1", and "Im1" yields "ImSped10" and "ImSped11". A pair of empty texts
// means that the control has no hover picture, and callers test `first` for that.
std::pair<QString, QString> FigurasHover(const QString& controle) {
  for (const char* nome : kHoverProprios)
    if (controle == QLatin1String(nome)) return {controle + QLatin1Char('0'), controle + QLatin1Char('1')};
  for (const auto& h : kHoverOutros)
    if (controle == QLatin1String(h.controle)) {
      const QString f = QString::fromUtf8(h.figura);
      return {f + QLatin1Char('0'), f + QLatin1Char('1')};
    }
  return {};
}

TMenuModulos::TMenuModulos(QWidget* janela) : QWidget(janela), m_janela(janela) {
  setObjectName(QStringLiteral("MenuModulos"));
  // Set before the buttons are made, because criarBotao copies this function into the icon of each
  // button.
  Figura = FiguraPadrao;
  IconeModulo = IconeProvisorio;
  // Puts the mascot at a random place inside the background. The bound given to `bounded` must be
  // positive, hence the floor of 1, which yields position 0 when the background is no larger than
  // the picture. With a background 800 wide and a picture 100 wide, x runs from 0 to 699.
  PosicionaRarurevi = [this] {
    const int altura = std::max(1, ImagemFundo->height() - ImagemRarurevi->height());
    const int largura = std::max(1, ImagemFundo->width() - ImagemRarurevi->width());
    ImagemRarurevi->move(QRandomGenerator::global()->bounded(largura), QRandomGenerator::global()->bounded(altura));
  };
  Despacho.JanelaPrincipal = janela;
  // The dispatcher finds controls through the menu, so its asking for a tile of an unopened panel
  // has that panel's tiles made first.
  Despacho.Controle = [this](const QString& nome) { return Controle(nome); };

  ImagemFundo = new QLabel(this);
  ImagemFundo->setObjectName(QStringLiteral("ImagemFundo"));
  ImagemFundo->setScaledContents(true);
  // The background by the palette: a style sheet here made every start
  // style and polish the label through the style sheet engine.
  {
    QPalette fundo = ImagemFundo->palette();
    fundo.setColor(QPalette::Window, QColor(0xe8, 0xec, 0xf2));
    ImagemFundo->setPalette(fundo);
    ImagemFundo->setAutoFillBackground(true);
  }
  // The background is watched so that the pointer reaching it counts as a move: BotaoMove then
  // returns the button left behind to its idle picture.
  ImagemFundo->installEventFilter(this);
  ImagemRarurevi = new QLabel(this);
  ImagemRarurevi->setObjectName(QStringLiteral("ImagemRarurevi"));
  LogomarcaTalcor = new QLabel(this);
  LogomarcaTalcor->setObjectName(QStringLiteral("LogomarcaTalcor"));
  ImagemParceiro = new QLabel(this);
  ImagemParceiro->setObjectName(QStringLiteral("ImagemParceiro"));
  LogoCliente = new QLabel(this);
  LogoCliente->setObjectName(QStringLiteral("LogoCliente"));

  MenuErp = new QListWidget(this);
  MenuErp->setObjectName(QStringLiteral("MenuErp"));
  MenuErp->setViewMode(QListView::IconMode);
  MenuErp->setFlow(QListView::TopToBottom);
  MenuErp->setWrapping(false);
  MenuErp->setMovement(QListView::Static);
  MenuErp->setIconSize(QSize(32, 32));
  MenuErp->setSpacing(0);
  MenuErp->setGridSize(QSize(100, 48));
  MenuErp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MenuErp->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MenuErp->installEventFilter(this);
  MenuErp->hide();

  // The module panels and the icon strip, with their controls.
  auto* strip = new QFrame(this);
  strip->setObjectName(QStringLiteral("PnTelefone"));
  strip->setFrameShape(QFrame::StyledPanel);
  strip->setStyleSheet(QStringLiteral("#PnTelefone { background-color: #1f4e8c; border-radius: 6px; }"
                                     "QToolButton:focus { border: 2px solid #ffffff; border-radius: 4px; }"));
  auto* linha = new QHBoxLayout(strip);
  linha->setContentsMargins(4, 4, 4, 4);
  linha->setSpacing(2);
  // The strip shares the map with the module panels but is not entered in m_porMontar: its buttons
  // are made right here in the constructor.
  m_paineis[strip->objectName()] = strip;
  strip->installEventFilter(this);
  strip->hide();
  for (const char* nome : kPaineis) {
    auto* painel = new QFrame(this);
    painel->setObjectName(QString::fromUtf8(nome));
    painel->setFrameShape(QFrame::StyledPanel);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(6, 6, 6, 6);
    grade->setSpacing(4);
    painel->installEventFilter(this);
    painel->hide();
    m_paineis[painel->objectName()] = painel;
    // Marks the panel as still without tiles. montarPainel takes the mark off when it makes them,
    // at the first request through Painel or Controle.
    m_porMontar.insert(painel->objectName());
  }
  // Makes just the buttons that do not belong to a module panel: those of the strip and those with
  // no panel. The tiles of the others wait for montarPainel.
  for (const ControleMenu& c : ControlesMenu()) {
    if (c.Painel == QLatin1String("PnTelefone"))
      linha->addWidget(criarBotao(c, strip, true));
    else if (c.Painel.isEmpty())
      criarBotao(c, this, true)->hide();  // the PAF-ECF picture, placed with the logo
  }
  // A child of the main window and not of the menu, so the frame's geometry is in the window's
  // coordinates. It is shown while the strip is being dragged.
  m_moldura = new QRubberBand(QRubberBand::Rectangle, m_janela);

  janela->installEventFilter(this);
  // Comes last because it places the tree, the logos and the PAF-ECF picture, which must all exist
  // by then.
  ajustar();
}

void TMenuModulos::montarPainel(const QString& nome) {
  // Erasing the mark both tests and records the work: a second call finds nothing to erase and
  // returns, so tiles are not made twice. Names that were not entered, such as the strip's, leave
  // here too, which keeps the lookup below from failing on an unknown name.
  if (m_porMontar.erase(nome) == 0) return;
  QFrame* painel = m_paineis.at(nome);
  // Its look with its tiles (a panel is shown only once made): the button
  // under the keyboard's focus framed and tinted. Given to the thirteen
  // panels as the menu was made, their sheets were styled and polished at
  // every start for panels mostly never opened.
  painel->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: rgba(255,255,255,200); border-radius: 6px; }"
                                       "QToolButton:focus { border: 2px solid #1f6fd1; border-radius: 6px;"
                                       " background-color: rgba(31,111,209,50); }")
                            .arg(nome));
  // The cast is unchecked and relies on the constructor having given each module panel a grid
  // layout.
  auto* grade = static_cast<QGridLayout*>(painel->layout());
  for (const ControleMenu& c : ControlesMenu()) {
    if (c.Painel != nome) continue;
    // Tiles fill rows of seven in the order of ControlesMenu: the ninth one has n = 8 and lands in
    // row 1, column 1. LarguraBotaoMenu counts on the same seven columns, so the two must change
    // together.
    const int n = grade->count();
    grade->addWidget(criarBotao(c, painel, false), n / 7, n % 7);
  }
}

// Makes either a small square icon button or a tile with its caption below the picture, connects
// its click and enters it in m_controles under its name. The parent owns the button; the map just
// points to it.
QAbstractButton* TMenuModulos::criarBotao(const ControleMenu& c, QWidget* pai, bool icone) {
  auto* botao = new QToolButton(pai);
  botao->setObjectName(c.Nome);
  botao->setToolTip(c.Dica);
  botao->setAutoRaise(true);
  // 0 means that the pointer is not on the button; BotaoMove sets 1 and ResetaBotao returns it to
  // 0.
  botao->setProperty("Tag", 0);
  if (icone) {
    botao->setIconSize(QSize(28, 28));
    botao->setFixedSize(36, 36);
  } else {
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setIconSize(QSize(40, 40));
    medirBotao(botao, c.Dica, kLarguraBotao);
    // A QToolButton takes the focus by Tab but not by a click; with this policy a clicked tile
    // takes it too, and the arrow keys go on from there.
    botao->setFocusPolicy(Qt::StrongFocus);
  }
  // The menu's own picture of the name (the shell sets its source after the
  // menu is made), drawn when the button is first shown.
  const auto hover = FigurasHover(c.Nome);
  const QString figura = hover.first.isEmpty() ? c.Nome : hover.first;
  botao->setIcon(QIcon(new TIconeAdiado([desenhar = Figura, figura] { return desenhar ? desenhar(figura) : QPixmap(); })));
  // Holds the name of the picture now shown; mostrarFigura keeps it in step with the icon.
  botao->setProperty("Figura", figura);
  botao->installEventFilter(this);
  const QString nome = c.Nome;
  connect(botao, &QToolButton::clicked, this, [this, botao, nome, titulo = c.Dica] {
    // Noted before the dispatch, because a window opened by the click may close again before
    // Clicar returns, and voltarAOrigem needs to know the button by then.
    m_origem = botao;
    {
      // A module not built yet shows its placeholder under the entry's caption.
      struct Titulo {
        // The destructor clears the caption when the block ends, also if Clicar leaves by an
        // exception, so a later placeholder does not appear under this entry's title. The inner
        // block ends before the focus is given back.
        explicit Titulo(const QString& t) { Modulos().TituloPendente = t; }
        ~Titulo() { Modulos().TituloPendente.clear(); }
      } emUso(titulo);
      Despacho.Clicar(nome);
    }
    // A window answered and closed within the click (a question, a modal
    // window) leaves the menu active already.
    voltarAOrigem();
  });
  m_controles[nome] = botao;
  return botao;
}

// Sets caption and size together, since the height depends on how the caption breaks at this
// width. It runs when a tile is made and again from MenuErpChange when the width has changed.
void TMenuModulos::medirBotao(QToolButton* botao, const QString& dica, int largura) {
  const QFontMetrics medida(botao->font());
  // The five configurable buttons read "Atalho 1" ... until configured
  // (their hint says what to do), then their own caption.
  const QString nome = botao->objectName();
  const bool livre = nome.startsWith(QLatin1String("BtMenuBotao"));
  // Ordinary tiles break their hint anew at each width, with 12 pixels kept for the margins. A
  // configurable button keeps the text it has, so measuring it again does not undo a caption set
  // by LegendaAtalho; without one, the last digit of its name gives its number.
  const QString legenda = !livre                  ? LegendaBotao(dica, medida, largura - 12)
                          : botao->text().isEmpty() ? LegendaAtalhoLivre(nome.right(1).toInt())
                                                    : botao->text();
  botao->setText(legenda);
  // Room for three lines is kept even under a short caption, so the tiles of a row line up. With a
  // line spacing of 15 the height is 40 + 45 + 16 = 101, and a caption of four lines makes it 116.
  const int linhas = std::max<int>(kLinhasLegenda, int(legenda.count(QLatin1Char('\n'))) + 1);
  botao->setFixedSize(largura, 40 + linhas * medida.lineSpacing() + 16);
}

// Replaces the button's icon, deferred or not, by one drawn at once. With no picture source set
// the button gets an empty icon.
void TMenuModulos::mostrarFigura(QAbstractButton* botao, const QString& nome) {
  botao->setIcon(QIcon(Figura ? Figura(nome) : QPixmap()));
  botao->setProperty("Figura", nome);
}

QLabel* TMenuModulos::sobreposicao(QAbstractButton* botao) {
  // The reference points into the map: a first request creates a null entry, and the label made
  // below is stored through it. Later requests for the same button return that label. The button
  // is its parent and deletes it.
  QLabel*& s = m_sobreposicoes[botao->objectName()];
  if (!s) {
    s = new TSinalSemDireitoMenu(botao);
    // Clicks and pointer moves go through the sign to the button beneath; otherwise the label
    // would take them.
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->setScaledContents(true);
    // Over the picture only: a tile's caption stays readable under it.
    auto* tile = qobject_cast<QToolButton*>(botao);
    if (tile && tile->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
      // A 40-pixel picture gives a sign of 48 by 48; on a tile 124 wide it starts at x = (124 -
      // 48) / 2 = 38, two pixels from the top.
      const QSize figura = tile->iconSize() + QSize(8, 8);
      s->setGeometry(QRect(QPoint((botao->width() - figura.width()) / 2, 2), figura));
    } else {
      s->setGeometry(botao->rect());
    }
  }
  return s;
}

// Asking for a panel or a tile makes the panel's tiles first: the menu's
// own state (its panels and their tiles) is what a reader sees whole.
QFrame* TMenuModulos::Painel(const QString& nome) const {
  // The strip is found here as well, since it is in the same map. A name that is not a panel gives
  // null, and nothing is made.
  const auto p = m_paineis.find(nome);
  if (p == m_paineis.end()) return nullptr;
  const_cast<TMenuModulos*>(this)->montarPainel(nome);
  return p->second;
}

QWidget* TMenuModulos::Controle(const QString& nome) const {
  // Looks in three steps: among the buttons already made, then among those of a panel whose tiles
  // are still due, and last among the panels themselves, so a panel's name is a valid argument.
  // Null means that the name is none of these.
  auto c = m_controles.find(nome);
  if (c == m_controles.end()) {
    const ControleMenu* m = AcharControleMenu(nome);
    if (m && m_porMontar.count(m->Painel)) {
      const_cast<TMenuModulos*>(this)->montarPainel(m->Painel);
      // The search is repeated because the first iterator was the end of the map, and the tiles
      // have been entered since.
      c = m_controles.find(nome);
    }
  }
  if (c != m_controles.end()) return c->second;
  return Painel(nome);
}

// Looks at the panel's own hidden state, so it gives the chosen panel even while the main window
// is not on screen. It leaves unmade tiles alone, and returns null when no module panel is open.
QFrame* TMenuModulos::PainelVisivel() const {
  for (const char* nome : kPaineis)
    if (!m_paineis.at(QString::fromUtf8(nome))->isHidden()) return m_paineis.at(QString::fromUtf8(nome));
  return nullptr;
}

void TMenuModulos::LegendaAtalho(int n, const QString& descricao) {
  auto* botao = qobject_cast<QAbstractButton*>(Controle(QStringLiteral("BtMenuBotao%1").arg(n)));
  if (!botao) return;
  // A description of nothing but spaces counts as none and brings back the text of an unconfigured
  // button. Otherwise the caption is broken to the tile's width and cut after three lines, while
  // the hint keeps the whole description.
  const QString d = descricao.trimmed();
  botao->setText(d.isEmpty() ? LegendaAtalhoLivre(n)
                             : LegendaBotao(d, QFontMetrics(botao->font()), kLarguraBotao - 12)
                                   .section(QLatin1Char('\n'), 0, kLinhasLegenda - 1));
  botao->setToolTip(d.isEmpty() ? QStringLiteral("defina na configuração a imagem e o programa a ser executado por "
                                                 "esse botão...")
                                : d);
}

QStringList TMenuModulos::Legendas() const {
  QStringList legendas;
  for (int i = 0; i < MenuErp->count(); ++i) legendas << MenuErp->item(i)->text();
  return legendas;
}

// Runs at construction, at each resize of the main window and at the end of MontaMenu; the menu
// covers the window's whole inner area.
void TMenuModulos::ajustar() {
  setGeometry(m_janela->rect());
  ImagemFundo->setGeometry(rect());
  const QScreen* tela = QGuiApplication::primaryScreen();
  MenuErp->setGeometry(0, 0, LarguraArvore(tela ? tela->size().width() : 0), height());
  // Moves the logo just when it lies under the tree, so a place farther right is kept. Its height
  // is settled by posicionarLogos.
  if (LogomarcaTalcor->x() < MenuErp->width()) LogomarcaTalcor->move(MenuErp->width() + 20, LogomarcaTalcor->y());
  posicionarLogos();
}

// Fills the tree from the rights and options as they are now. It may be called again, for instance
// after these change, and leaves the tree with no entry picked.
void TMenuModulos::MontaMenu() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Must come before the clearing, which can change the current entry and would run MenuErpChange
  // in the middle of the rebuild. It also drops the connection of an earlier call, so that a pick
  // does not run the handler twice.
  disconnect(MenuErp, &QListWidget::currentItemChanged, this, nullptr);
  MenuErp->clear();
  Restaurante = false;
  // Without FormProceda both questions are answered no, and just the three fixed entries remain.
  auto temDireito = [](const QString& k) { return FormProceda && FormProceda->TemDireito(k); };
  auto opcaoAtiva = [](const QString& k) { return FormProceda && FormProceda->OpcaoAtiva(k); };
  for (const EntradaArvore& e : EntradasMenu(temDireito, opcaoAtiva)) {
    auto* item = new QListWidgetItem(QIcon(IconeModulo(e.Icone)), e.Legenda, MenuErp);
    item->setData(Qt::UserRole, e.Icone);
    item->setTextAlignment(Qt::AlignHCenter);
    if (e.Legenda == QLatin1String("Melvora")) Restaurante = true;
  }
  connect(MenuErp, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* atual, QListWidgetItem*) { MenuErpChange(atual); });
  // Leaves the tree without a pick, so no module opens by itself. The FocusIn case of eventFilter
  // keeps it that way when the list gets the focus below.
  MenuErp->setCurrentItem(nullptr);
  MenuErp->clearSelection();
  QApplication::restoreOverrideCursor();
  ajustar();
  MenuErp->show();
  MenuErp->raise();
  MenuErp->setFocus();
  m_paineis.at(QStringLiteral("PnTelefone"))->show();
}

// Picks an entry by its caption from code. False means that the tree has no such entry, as when
// the user lacks its right.
bool TMenuModulos::Escolher(const QString& legenda) {
  for (int i = 0; i < MenuErp->count(); ++i)
    if (MenuErp->item(i)->text() == legenda) {
      // Making the current entry current again sends no signal, so the handler is called directly;
      // that is how a module picked twice is shown anew.
      if (MenuErp->currentItem() == MenuErp->item(i))
        MenuErpChange(MenuErp->item(i));
      else
        MenuErp->setCurrentItem(MenuErp->item(i));
      return true;
    }
  return false;
}

// Adjusting the size comes before the placing, because the logos' top is worked out from the
// logo's height.
void TMenuModulos::carregarLogo(const QString& arquivo) {
  LogomarcaTalcor->setPixmap(QPixmap(Pasta() + arquivo));
  LogomarcaTalcor->adjustSize();
  posicionarLogos();
}

void TMenuModulos::posicionarLogos() {
  const int h = height();
  // Leaves a tenth of the height free below the logo: with a height of 800 and a logo 100 high the
  // top is 800 - 100 - 80 = 620. The partner's logo and the PAF-ECF picture follow on the same
  // top, 30 pixels apart.
  const int topo = h - LogomarcaTalcor->height() - h * 10 / 100;
  LogomarcaTalcor->move(LogomarcaTalcor->x(), topo);
  ImagemParceiro->move(LogomarcaTalcor->x() + LogomarcaTalcor->width() + 30, topo);
  if (QWidget* paf = Controle(QStringLiteral("ImagemPaf")))
    paf->move(ImagemParceiro->x() + ImagemParceiro->width() + 30, topo);
}

void TMenuModulos::fundoPadrao(const QString& sistemaAnterior) {
  if (!RecarregaFundoPadrao(sistemaAnterior)) return;
  const QString especial = Pasta() + QStringLiteral("/logoespecial.jpg");
  const QString padrao = Pasta() + QStringLiteral("/bmp/back.jpg");
  // The special picture takes precedence over the default one and brings the customer's logo with
  // it. If neither file exists, the background stays as it was.
  if (QFile::exists(especial)) {
    ImagemFundo->setPixmap(QPixmap(especial));
    LogoCliente->setPixmap(LogoPadrao());
  } else if (QFile::exists(padrao)) {
    ImagemFundo->setPixmap(QPixmap(padrao));
  }
  // Counts the times the background was set, here and in fundoEsquema; it goes up even when no
  // file was found.
  ImagemFundo->setProperty("Carregado", ImagemFundo->property("Carregado").toInt() + 1);
  ImagemRarurevi->show();
  carregarLogo(QStringLiteral("/bmp/logomarcatalcor.bmp"));
}

void TMenuModulos::fundoEsquema() {
  // Without Variaveis the former picture stays, but the mascot is hidden all the same.
  if (Variaveis) ImagemFundo->setPixmap(Variaveis->DegradeePadrao);
  ImagemFundo->setProperty("Carregado", ImagemFundo->property("Carregado").toInt() + 1);
  ImagemRarurevi->hide();
}

void TMenuModulos::habilitarPorDireito(const QString& controle, const QString& chave) {
  // Only the enabled state follows the right: no lock picture, no hint
  // suffix (those belong to the marked buttons).
  if (QWidget* botao = Controle(controle)) botao->setEnabled(FormProceda && FormProceda->TemDireito(chave, false));
}

void TMenuModulos::marcarPorDireito(const QString& controle, const QString& chave) {
  auto* botao = qobject_cast<QAbstractButton*>(Controle(controle));
  // The sign is made the first time a button is marked and reused afterwards, so marking again at
  // each pick adds no further labels.
  if (botao) MarcarSemDireito(botao, sobreposicao(botao), chave);
}

// Shows the module of the picked entry. With no entry the caption is empty and matches no row: the
// panels are hidden, and the steps after the loop still run.
void TMenuModulos::MenuErpChange(QListWidgetItem* item) {
  for (const char* nome : kPaineis) m_paineis.at(QString::fromUtf8(nome))->hide();
  posicionarLogos();
  const QString legenda = item ? item->text() : QString();
  // Read before SistemaAtivo is overwritten below: fundoPadrao must compare with the module being
  // left, not the one being entered.
  const QString anterior = Variaveis ? QString(Variaveis->SistemaAtivo) : QString();
  for (const LinhaModulo& l : Linhas()) {
    if (legenda != QString::fromUtf8(l.entrada)) continue;
    QFrame* painel = Painel(QString::fromUtf8(l.painel));
    // Its tiles as wide as the room beside the messenger's panel allows.
    const int largura = LarguraBotaoMenu(width() - MenuErp->width() - 1);
    for (auto* tile : painel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
      if (tile->width() != largura)
        if (const ControleMenu* c = AcharControleMenu(tile->objectName())) medirBotao(tile, c->Dica, largura);
    painel->adjustSize();
    painel->move(MenuErp->width() + 1, 40);
    if (l.alturaBase && AlturaBase() > 0) painel->resize(painel->width(), AlturaBase());
    // An open register comes forward and the restaurant keeps its state.
    QWidget* registro = legenda == QLatin1String("Melvora") ? Modulos().Aberta(QStringLiteral("TBalcao")) : nullptr;
    if (registro) {
      // On this path the active system, the background and the rights are left untouched; the
      // panel is still shown below.
      TFormProceda::FormAberto(registro, Qt::WindowNoState);
    } else {
      if (Variaveis) Variaveis->SistemaAtivo = QString::fromUtf8(l.sistema);
      if (legenda == QStringLiteral("Ótica")) Despacho.ConfiguraOtica();
      switch (l.fundo) {
        case Fundo::Padrao:
          fundoPadrao(anterior);
          break;
        case Fundo::BackPadrao:
          // Set ahead of fundoPadrao because that may return early: coming from "Estoque" it loads
          // nothing, and this line is what puts back.jpg in place.
          if (QFile::exists(Pasta() + QStringLiteral("/bmp/back.jpg")))
            ImagemFundo->setPixmap(QPixmap(Pasta() + QStringLiteral("/bmp/back.jpg")));
          fundoPadrao(anterior);
          break;
        case Fundo::Back:
          if (QFile::exists(Pasta() + QStringLiteral("/bmp/back.jpg")))
            ImagemFundo->setPixmap(QPixmap(Pasta() + QStringLiteral("/bmp/back.jpg")));
          carregarLogo(QString::fromUtf8(l.logo));
          break;
        case Fundo::Esquema:
          fundoEsquema();
          carregarLogo(QString::fromUtf8(l.logo));
          break;
      }
      // The rights are asked at each pick, so a change shows the next time the module is picked.
      for (const Direito& d : l.habilitados)
        habilitarPorDireito(QString::fromUtf8(d.controle), QString::fromUtf8(d.chave));
      for (const Direito& d : l.marcados) marcarPorDireito(QString::fromUtf8(d.controle), QString::fromUtf8(d.chave));
    }
    painel->show();
    painel->raise();
    break;
  }
  // Every entry: the icon strip, the mascot, the PAF-ECF picture, the
  // sub-menu bar and the hover pictures.
  QFrame* strip = m_paineis.at(QStringLiteral("PnTelefone"));
  const QScreen* tela = QGuiApplication::primaryScreen();
  strip->adjustSize();
  // The strip never covers the open panel's buttons: below a tall panel.
  int topoStrip = (tela ? tela->size().height() : 0) / 2 - 100;
  // On a screen 1080 high the strip starts at 540 - 100 = 440; with a panel whose bottom edge is
  // at 500 it moves down to 512. The panel must already be shown here, or PainelVisivel would not
  // find it.
  if (const QFrame* aberto = PainelVisivel()) topoStrip = std::max(topoStrip, aberto->geometry().bottom() + 12);
  strip->move(MenuErp->width() + 1, topoStrip);
  strip->raise();
  PosicionaRarurevi();
  if (QWidget* paf = Controle(QStringLiteral("ImagemPaf"))) {
    paf->move(ImagemParceiro->x() + ImagemParceiro->width() + 30, LogomarcaTalcor->y());
    paf->show();
    paf->raise();
  }
  DefinirSubMenuX();
  ResetaBotao();
}

// Handles a key for the tree, a strip button or a tile of the open panel. True means that the key
// was used and must not reach the control; false lets Qt treat it as usual.
bool TMenuModulos::Tecla(QWidget* controle, int tecla) {
  QFrame* painel = PainelVisivel();
  const std::vector<LugarBotao> lugares = BotoesUsaveis(painel);
  auto focar = [](QWidget* w, Qt::FocusReason razao) {
    w->setFocus(razao);
    return true;
  };
  if (controle == MenuErp) {
    // With no entry picked yet, Down picks the first and Up the last.
    if (!MenuErp->currentItem() && MenuErp->count() > 0 && (tecla == Qt::Key_Down || tecla == Qt::Key_Up)) {
      // Changing the row sends the signal that opens the module, so no direct call is needed.
      MenuErp->setCurrentRow(tecla == Qt::Key_Down ? 0 : MenuErp->count() - 1);
      return true;
    }
    const bool entra = tecla == Qt::Key_Tab || tecla == Qt::Key_Right || tecla == Qt::Key_Return ||
                       tecla == Qt::Key_Enter;
    if (!entra) return false;
    // An entry can be current with no panel open; Enter then opens it, and `painel` is read again
    // for the step below.
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && MenuErp->currentItem() && !painel) {
      MenuErpChange(MenuErp->currentItem());
      painel = PainelVisivel();
    }
    // Collected anew, since the panel may have been opened just above, after `lugares` was filled.
    const std::vector<LugarBotao> abertos = BotoesUsaveis(painel);
    // With nothing to enter, Tab and Enter are swallowed and the focus stays on the tree, while
    // Right goes on to the list.
    if (abertos.empty()) return tecla != Qt::Key_Right;
    return focar(abertos.front().Botao, Qt::TabFocusReason);
  }
  QFrame* strip = m_paineis.at(QStringLiteral("PnTelefone"));
  if (controle->parentWidget() == strip) return TeclaNaFaixa(controle, tecla);
  if (!painel || controle->parentWidget() != painel) return false;
  const auto aqui = std::find_if(lugares.begin(), lugares.end(),
                                 [&](const LugarBotao& l) { return l.Botao == controle; });
  if (aqui == lugares.end()) return false;
  const auto i = aqui - lugares.begin();
  const auto n = std::ssize(lugares);
  switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      aqui->Botao->click();
      return true;
    case Qt::Key_Escape:
      // Back from the panel to the module list.
      return focar(MenuErp, Qt::BacktabFocusReason);
    case Qt::Key_Tab:
      // Tab goes round: from the last of five, (4 + 1) % 5 = 0 leads to the first. Right, below,
      // stops at the last button instead.
      return focar(lugares[(i + 1) % n].Botao, Qt::TabFocusReason);
    case Qt::Key_Right:
      return i + 1 < n ? focar(lugares[i + 1].Botao, Qt::TabFocusReason) : true;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
      // Before the first button lies the module tree.
      return i > 0 ? focar(lugares[i - 1].Botao, Qt::BacktabFocusReason) : focar(MenuErp, Qt::BacktabFocusReason);
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // The nearest button of the row above or below.
      const int linha = aqui->Linha + (tecla == Qt::Key_Down ? 1 : -1);
      const LugarBotao* melhor = nullptr;
      for (const LugarBotao& l : lugares)
        if (l.Linha == linha && (!melhor || std::abs(l.Coluna - aqui->Coluna) < std::abs(melhor->Coluna - aqui->Coluna)))
          melhor = &l;
      if (melhor) return focar(melhor->Botao, Qt::TabFocusReason);
      // Below the panel's last row lies the icon strip.
      const std::vector<LugarBotao> icones = BotoesUsaveis(strip->isHidden() ? nullptr : strip);
      if (tecla == Qt::Key_Down && !icones.empty()) return focar(icones.front().Botao, Qt::TabFocusReason);
      return true;
    }
    default:
      return false;
  }
}

// The icon strip's pictures by keys: the arrows and Tab walk them, Enter
// or Space opens one, Up goes back to the panel's last row and Esc to the
// module list.
bool TMenuModulos::TeclaNaFaixa(QWidget* controle, int tecla) {
  const std::vector<LugarBotao> icones = BotoesUsaveis(m_paineis.at(QStringLiteral("PnTelefone")));
  const auto aqui =
      std::find_if(icones.begin(), icones.end(), [&](const LugarBotao& l) { return l.Botao == controle; });
  // A button that is disabled or hidden is not in the list, and its key is left to Qt.
  if (aqui == icones.end()) return false;
  const auto i = aqui - icones.begin();
  const auto n = std::ssize(icones);
  auto focar = [](QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    return true;
  };
  switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      aqui->Botao->click();
      return true;
    case Qt::Key_Escape:
      return focar(MenuErp);
    case Qt::Key_Tab:
      return focar(icones[(i + 1) % n].Botao);
    case Qt::Key_Backtab:
      // Adding n keeps the remainder from going negative: from the first of five, (0 + 5 - 1) % 5
      // = 4 leads to the last.
      return focar(icones[(i + n - 1) % n].Botao);
    case Qt::Key_Right:
      return i + 1 < n ? focar(icones[i + 1].Botao) : true;
    case Qt::Key_Left:
      return i > 0 ? focar(icones[i - 1].Botao) : true;
    case Qt::Key_Up: {
      const std::vector<LugarBotao> lugares = BotoesUsaveis(PainelVisivel());
      if (lugares.empty()) return focar(MenuErp);
      // The list is sorted by row, so its last element tells the last row, and the search below
      // finds at least that element. The focus goes to the row's leftmost usable button.
      const int ultima = lugares.back().Linha;
      return focar(std::find_if(lugares.begin(), lugares.end(), [&](const LugarBotao& l) {
                     return l.Linha == ultima;
                   })->Botao);
    }
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

void TMenuModulos::ResetaBotao(QWidget* excecao) {
  for (const auto& [nome, botao] : m_controles) {
    const auto hover = FigurasHover(nome);
    if (hover.first.isEmpty()) continue;
    // With no exception, the buttons that have hover pictures return to the idle one. With an
    // exception just the others marked as under the pointer do, which spares redrawing on every
    // pointer move.
    if (!excecao || (botao != excecao && botao->property("Tag").toInt() == 1)) {
      botao->setProperty("Tag", 0);
      mostrarFigura(botao, hover.first);
    }
  }
}

void TMenuModulos::BotaoMove(QWidget* controle) {
  ReiniciarTempoFilme();
  // Comes before the new button is lit, so that the one left behind goes idle first. The control
  // may also be a panel or the background, which have no hover picture and serve just to put the
  // former button out.
  ResetaBotao(controle);
  auto* botao = qobject_cast<QAbstractButton*>(controle);
  const auto hover = FigurasHover(controle ? controle->objectName() : QString());
  // The picture changes when the pointer arrives, while Tag is still 0; further moves over the
  // same button find 1 and draw nothing. Hence Tag is set after this test.
  if (botao && !hover.first.isEmpty() && botao->property("Tag").toInt() == 0) mostrarFigura(botao, hover.second);
  if (controle) controle->setProperty("Tag", 1);
}

// Gives the focus back to the button whose click opened a window. Nothing happens while another
// window is active, or when the button cannot take the focus or already has it. The event filter
// queues this call when the button is enabled or shown, so these tests see its state after the
// change.
void TMenuModulos::voltarAOrigem() {
  if (!m_origem || !m_janela->isActiveWindow() || !m_origem->isVisible() || !m_origem->isEnabled() ||
      m_origem->hasFocus())
    return;
  m_origem->setFocus(Qt::OtherFocusReason);
}

bool TMenuModulos::eventFilter(QObject* objeto, QEvent* evento) {
  // The main window's events are just observed: false lets it handle its own resize and
  // activation.
  if (objeto == m_janela) {
    if (evento->type() == QEvent::Resize) ajustar();
    if (evento->type() == QEvent::WindowActivate) voltarAOrigem();
    return false;
  }
  auto* controle = qobject_cast<QWidget*>(objeto);
  // The tile the window was opened from, usable again with the menu active.
  if (objeto == m_origem && (evento->type() == QEvent::EnabledChange || evento->type() == QEvent::Show))
    QMetaObject::invokeMethod(this, [this] { voltarAOrigem(); }, Qt::QueuedConnection);
  switch (evento->type()) {
    case QEvent::KeyPress:
      return controle && Tecla(controle, static_cast<QKeyEvent*>(evento)->key());
    case QEvent::FocusIn:
      // The user took the keys elsewhere (by a key or the mouse): the
      // window closed last no longer says where they go.
      if (m_origem && objeto != m_origem) {
        // The menu's own key handling moves the focus with the Tab and Backtab reasons, so walking
        // the tiles by arrows also makes it forget the button. A focus change for another reason,
        // such as the one voltarAOrigem gives, does not.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason ||
            razao == Qt::ShortcutFocusReason)
          m_origem = nullptr;
      }
      if (objeto == MenuErp && !MenuErp->currentItem()) {
        // The list would pick its first entry on getting the focus; the
        // tree stays without a pick until the user makes one.
        const QSignalBlocker bloqueio(MenuErp->selectionModel());
        // The event is delivered by hand so that the pick it causes can be cleared right after;
        // true then keeps the list from getting it a second time. The call goes through QObject,
        // where `event` is public, as the list's own is protected.
        static_cast<QObject*>(MenuErp)->event(evento);
        MenuErp->selectionModel()->clearCurrentIndex();
        return true;
      }
      break;
    case QEvent::Enter:
    case QEvent::MouseMove:
      // Hover pictures rest while the strip is being dragged.
      if (controle && !m_arrastando) BotaoMove(controle);
      break;
    case QEvent::MouseButtonPress:
      if (objeto == Painel(QStringLiteral("PnTelefone")) &&
          static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        // Dragging the icon strip: a frame around the main window meanwhile.
        m_arrastando = true;
        m_pontoArraste = static_cast<QMouseEvent*>(evento)->globalPosition().toPoint();
        // With the mouse grabbed, the release reaches the strip even when the pointer is outside
        // it; otherwise the drag would stay open.
        controle->grabMouse();
        m_moldura->setGeometry(m_janela->rect());
        m_moldura->show();
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (m_arrastando && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        m_arrastando = false;
        controle->releaseMouse();
        m_moldura->hide();
        // The strip moves once, on release, by the distance between the two points on the screen:
        // pressed at (500, 300) and released at (540, 280), it goes 40 right and 20 up. The next
        // pick of an entry places it anew.
        controle->move(controle->pos() + static_cast<QMouseEvent*>(evento)->globalPosition().toPoint() -
                       m_pontoArraste);
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

// The window given becomes the parent and owns the menu, so the caller does not delete it. The
// tree and the strip stay hidden until MontaMenu is called.
TMenuModulos* InstalarMenuModulos(QWidget* janela) {
  auto* menu = new TMenuModulos(janela);
  menu->show();
  return menu;
}
