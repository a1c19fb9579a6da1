// The main window's module menu: the module tree on the left edge, built
// after each login from the user's rights and the company's options, the
// button panel of the picked module beside it (with the buttons the user may
// not use marked), the icon strip, the background and logos, and the hover
// pictures of the panel buttons. What each button opens is the dispatch's
// (shell/despacho_modulos.h).
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "shell/despacho_modulos.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRubberBand;
class QToolButton;

// One entry of the module tree.
struct EntradaArvore {
  QString Chave;    // right and company option ("" for the fixed entries)
  QString Legenda;  // caption
  int Icone = 0;    // index in the module icon list
};

// The entries the user sees, in order: each module whose right and company
// option are both on, then "Tabelas", "Relatórios" and "Utilitários".
std::vector<EntradaArvore> EntradasMenu(const std::function<bool(const QString& chave)>& temDireito,
                                        const std::function<bool(const QString& chave)>& opcaoAtiva);
// The button panel an entry of the tree shows ("PnEstoque" for "Estoque"),
// empty for a caption the tree has no entry of.
QString PainelDaEntrada(const QString& legenda);
// The tree's width for a screen width.
int LarguraArvore(int larguraTela);
// The width of a panel's tiles (seven to a row) when the panel has `espaco`
// pixels from its left to the window's right edge: as designed (124) where
// they fit beside the messenger's panel, which stands on top at the screen's
// right edge, narrower (never under 90) where they would run under it.
int LarguraBotaoMenu(int espaco);
// Whether picking a module with the standard background reloads it, given
// the active module before the pick.
bool RecarregaFundoPadrao(const QString& sistemaAnterior);
// The store pictures (at rest, under the mouse) of a hover button; empty
// names for any other control.
std::pair<QString, QString> FigurasHover(const QString& controle);

class TMenuModulos : public QWidget {
  Q_OBJECT
public:
  // Lays itself over the whole main window (and follows its size).
  explicit TMenuModulos(QWidget* janela);

  TDespachoModulos Despacho;

  // Picture of the button-picture store by name ("BtMenuConfig0"); the
  // stand-in draws a plain coloured tile.
  std::function<QPixmap(const QString& nome)> Figura;
  // The module icon of an index of the tree's icon list.
  std::function<QPixmap(int indice)> IconeModulo;
  // Height of the store's base button (0: the panel keeps its own height).
  std::function<int()> AlturaBase = [] { return 0; };
  // The hub's default logo, shown as the customer logo.
  std::function<QPixmap()> LogoPadrao = [] { return QPixmap(); };
  // Skins the sub-menu bar for the active module (picture store).
  std::function<void()> DefinirSubMenuX = [] {};
  // Places the mascot picture at random.
  std::function<void()> PosicionaRarurevi;

  // Set when the tree holds the restaurant entry.
  bool Restaurante = false;

  QListWidget* MenuErp = nullptr;
  QLabel *ImagemFundo = nullptr, *LogomarcaTalcor = nullptr, *ImagemParceiro = nullptr, *LogoCliente = nullptr,
         *ImagemRarurevi = nullptr;

  // Builds the module tree (after each login).
  void MontaMenu();
  // Lays out the picked entry.
  void MenuErpChange(QListWidgetItem* item);
  // Picks the entry with that caption (false when the tree has none).
  bool Escolher(const QString& legenda);
  // The mouse moved over a control.
  void BotaoMove(QWidget* controle);
  // Every hover button back to its picture at rest, but the exception.
  void ResetaBotao(QWidget* excecao = nullptr);

  // A key pressed on the module tree or on a button of the open panel; true
  // when it was used. Tab, Right or Enter on the tree go to the open panel's
  // first button (Enter opens the current entry first); in the panel the
  // arrows, Tab and Shift+Tab move between the buttons that can be used
  // (before the first lies the tree, below the last row the icon strip) and
  // Enter opens the button's module.
  bool Tecla(QWidget* controle, int tecla);
  // A key on a picture of the icon strip (see Tecla).
  bool TeclaNaFaixa(QWidget* controle, int tecla);

  // A panel ("PnEstoque", ... "PnTelefone") or a control by name.
  QFrame* Painel(const QString& nome) const;
  QWidget* Controle(const QString& nome) const;
  // The visible module panel, if any.
  QFrame* PainelVisivel() const;
  // The captions of the tree, in order.
  QStringList Legendas() const;
  // The utilities panel's shortcut `n` (1 to 5) captioned by what it was
  // configured to do (`descricao`), or as a free shortcut.
  void LegendaAtalho(int n, const QString& descricao);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QWidget* m_janela;
  std::map<QString, QFrame*> m_paineis;
  // The module panels whose tiles are not made yet: a panel's tiles are
  // made when the panel or one of them is first asked for.
  std::set<QString> m_porMontar;
  std::map<QString, QAbstractButton*> m_controles;
  std::map<QString, QLabel*> m_sobreposicoes;
  QRubberBand* m_moldura = nullptr;
  QPoint m_pontoArraste;
  bool m_arrastando = false;
  // The tile the last window was opened from: the keys come back to it
  // whenever the menu is active again, also when the tile was disabled or
  // hidden meanwhile (which moves a window's focus on to the next tile),
  // until the user moves them to another control.
  QPointer<QAbstractButton> m_origem;
  void voltarAOrigem();

  QAbstractButton* criarBotao(const ControleMenu& c, QWidget* pai, bool icone);
  void montarPainel(const QString& nome);
  // A tile `largura` wide, its caption wrapped to it.
  void medirBotao(QToolButton* botao, const QString& dica, int largura);
  QLabel* sobreposicao(QAbstractButton* botao);
  void mostrarFigura(QAbstractButton* botao, const QString& nome);
  void habilitarPorDireito(const QString& controle, const QString& chave);
  void marcarPorDireito(const QString& controle, const QString& chave);
  void fundoPadrao(const QString& sistemaAnterior);
  void fundoEsquema();
  void carregarLogo(const QString& arquivo);
  void posicionarLogos();
  void ajustar();
};

// Creates the module menu over the main window; the main window's login
// step then calls its MontaMenu.
TMenuModulos* InstalarMenuModulos(QWidget* janela);
