// What each document kind makes of the movement form: which user rights
// enable its commands and set its permission flags, which toolbar buttons
// and panels it shows, and which header and item columns it shows, captions,
// masks and opens for typing. The three tables are data (one row per kind,
// in direitos_movimento.cpp); `ConfigurarTipo` reads the rows of a kind for a
// user and an installation and hands the form the states to apply. No
// database, no widgets.
//
// The rows of the button and column tables are written in a small notation,
// one token per effect, separated by blanks:
//   +x shown   -x hidden   ^x enabled   ~x disabled   !x read-only   *x typed into
//   x="text" caption or label text    x:"text" hint    x#"mask" edit mask
//   x@7 position    x%15 display width    x~"fmt" display format (x~ none)
//   x>Handler the data module's text handler ("" none)
//   +x?right  shown (or ^x enabled) exactly when the user holds the right
//   +x$       shown subject to the fiscal-printer rule (see `RegraPaf`)
//   [cond]token  only under a condition: atoms paf, impressora, retaguarda,
//                alternativo, melvora, frentecaixa, cinelor, comissao,
//                comissaoeditavel, lote, regrapaf, op:option, dir:right;
//                "!" negates an atom, "&" joins, "|" offers alternatives
//   @group       a named group of columns (impostos, st, st+, natureza,
//                lote, comissao, totais)
//   =setting     ordem:Field, osdet, seriecp, detx, trava, destrava,
//                valor (prices typed), naoaltera (the three flags off)
// A name is a header column in the header text, an item column in the item
// text and a control in the button text; "h.", "i." and "c." name another
// of the three. Quoted texts may hold {moeda}, {dinheiro} and {legenda}.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace RegrasTipoMovimento {

// Module names (`NomeModulo`) of the two roles the form reacts to.
inline const QString ModuloRetaguarda = QStringLiteral("ESTOQUE");
inline const QString ModuloAlternativo = QStringLiteral("CEDENTE");

// Who is working and on which installation.
struct ContextoTipo {
  bool VersaoPaf = false;         // `VersaoEspecial` "PAF"
  bool ImpressoraFiscal = false;  // a fiscal printer model is configured
  QString Modulo;                 // `NomeModulo`
  QString Sistema;                // `SistemaAtivo`
  std::function<bool(const QString&)> TemDireito;
  std::function<bool(const QString&)> Opcao;  // option flags
  bool ComissaoVisivel = false, ComissaoEditavel = false;
  bool LotesCadastrados = false;  // the table `validade` holds a row
  QString Moeda = QStringLiteral("R$");
  QString FormatoDinheiro = QStringLiteral("#,##0.00");

  bool Retaguarda() const { return Modulo == ModuloRetaguarda; }
  bool Alternativo() const { return Modulo == ModuloAlternativo; }
  // With a fiscal printer model a grant marked so is given only in the
  // back-office module; without one it is given as stated.
  bool RegraPaf() const { return !ImpressoraFiscal || Retaguarda(); }
  bool Direito(const QString& d) const { return TemDireito && TemDireito(d); }
  bool Ligada(const QString& o) const { return Opcao && Opcao(o); }
};

// The state a kind gives one control or column; unset: left as it was.
struct Estado {
  std::optional<bool> Visivel, Habilitado, SomenteLeitura;
  std::optional<QString> Texto;  // caption, title or label text
  std::optional<QString> Dica, Mascara, Formato, Manipulador;
  std::optional<int> Posicao, Largura;
};

// The start-date filter of the document list.
enum class InicioFiltro { Inalterado, Livre, Travado };

struct ConfiguracaoTipo {
  bool Conhecido = false;  // the caption has a row (else only the reset)
  QMap<QString, Estado> Controles;  // by control name as written
  QMap<QString, Estado> Cabecalho, Itens;  // by column name in lower case
  std::optional<bool> PodeAlterarDocumento, PodeAlterarValor, PodeAlterarData;
  InicioFiltro Inicio = InicioFiltro::Inalterado;
  std::optional<QString> DireitoExclusao;  // right a deletion asks the release for
  QString DireitoCancelamento;             // empty: the kind cancels nothing
  std::optional<QString> OrdemItens;
  bool ItensOs = false;                    // the items dataset is `OsDet`
  std::optional<QString> SqlSerieCp;       // statement of the bought serials
  bool RecriarDetx = false;                // the consigned-items work table is made again
  std::optional<QString> Trava;            // "trava" or "destrava" the document datasets

  // A control's state (an empty state when the kind says nothing of it).
  Estado Controle(const QString& nome) const { return Controles.value(nome); }
  Estado ColunaCabecalho(const QString& campo) const { return Cabecalho.value(campo.toLower()); }
  Estado ColunaItem(const QString& campo) const { return Itens.value(campo.toLower()); }
};

// The common reset followed by the kind's rows of the three tables.
ConfiguracaoTipo ConfigurarTipo(const QString& legenda, const ContextoTipo& contexto);

// Every caption with rows in the tables, in the order of the rights table.
QStringList LegendasComDireitos();

// The right that opens the delete button on the item grid for a kind, and
// whether the general right `movimentoexcluiritem` counts too; empty for a
// kind that leaves the button as it was.
struct DireitoExcluirItem {
  QString Direito;
  bool GeralConta = true;
};
std::optional<DireitoExcluirItem> DireitoExcluirItemDe(const QString& legenda);
// Whether the item grid's delete button is enabled for the kind; nullopt
// leaves the button as it was.
std::optional<bool> ExcluirItemHabilitado(const QString& legenda, const ContextoTipo& contexto);

}  // namespace RegrasTipoMovimento
