/*
 * Edits the PIS and COFINS taxes, own and ST, of one item line. `Carregar` reads the row into
 * `m_linha` and fills the widgets. From then on a changed type or code takes one path: `lerCampos`
 * copies the whole form into `m_linha`, a `RegrasPisCofins` rule works on the tax's group,
 * `aplicarCampos` locks or frees its fields and `mostrarGrupo` shows the result. `m_editando`
 * records unsaved changes, and both the save button and the closing question depend on it. The
 * close button and Esc go through `closeEvent`, which can refuse to close when a save fails.
 */
#include "stock/telas/detalhe_item.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shared/escrita_rede.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/vizinhos.h"

namespace {
using AtalhosHub::apelido;
using AtalhosHub::hub;

using TributoDetalhe = RegrasPisCofins::Tributo;
constexpr TributoDetalhe kTributosDetalhe[] = {TributoDetalhe::Pis, TributoDetalhe::Cofins, TributoDetalhe::PisSt,
                                               TributoDetalhe::CofinsSt};
// The enumerator's own number is the slot in `Grupos`, so every value of the enum has to stay
// inside that array. The order of `kTributosDetalhe` has no bearing on it.
int indiceDetalhe(TributoDetalhe t) { return int(t); }
// The own taxes, unlike the ST ones, have a code field, offer "Isento" and can have their type box
// locked.
bool proprioDetalhe(TributoDetalhe t) { return t == TributoDetalhe::Pis || t == TributoDetalhe::Cofins; }

// No value gives an empty text, not "0", so that `valorDetalhe` can turn it back into no value.
QString textoDetalhe(const std::optional<double>& v, int decimais) {
  if (!v) return {};
  return RotinasNumero::TextoAgrupado(*v, decimais, 15).trimmed();
}
// The counterpart of `textoDetalhe`: a blank field is "not filled" and stays distinct from a typed
// 0.
std::optional<double> valorDetalhe(const QLineEdit* e) {
  const QString t = e->text().trimmed();
  if (t.isEmpty()) return std::nullopt;
  return RotinasNumero::TextoParaValor(t);
}
// `clicavel` changes only the look. QLabel has no click signal, so the click itself is caught in
// `eventFilter`, which compares the label's pointer; a new clickable label needs a branch there
// too.
QLabel* rotuloDetalhe(const QString& nome, const QString& texto, QWidget* pai, bool clicavel = false) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(nome);
  if (clicavel) {
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet(QStringLiteral("color: #1f3a8f; text-decoration: underline;"));
  }
  return l;
}
QLineEdit* campoDetalhe(const QString& nome, QWidget* pai) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  e->setMaximumWidth(140);
  return e;
}
}  // namespace

// Builds in a fixed order: widgets, then connections, then the event filter. The connections
// dereference the fields, and the filter reaches only children that already exist.
TFormDetalheItem::TFormDetalheItem(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormDetalheItem"));
  setWindowTitle(QStringLiteral("Tributo PIS / COFINS"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  LbSelecao = rotuloDetalhe(QStringLiteral("LbSelecao"), QString(), this);
  LbSelecao->setStyleSheet(QStringLiteral("QLabel { background: #1f3a5f; color: white; font-weight: bold; padding: 4px; }"));
  raiz->addWidget(LbSelecao);
  Paginas = new QTabWidget(this);
  Paginas->setObjectName(QStringLiteral("Paginas"));
  raiz->addWidget(Paginas, 1);

  // A group box of one tax: the code (own taxes), the type and the values.
  const auto montarGrupo = [this](QWidget* pagina, QVBoxLayout* coluna, Tributo t, const QString& titulo,
                                  const QString& sufixo, const QString& rotuloValor) {
    auto* caixa = new QGroupBox(titulo, pagina);
    auto* f = new QFormLayout(caixa);
    // A reference, so the widgets created below land in the shared `Grupos` array, where every
    // other method finds them by tax.
    Campos& c = Grupos[indiceDetalhe(t)];
    if (t == Tributo::Pis) {
      LbPis = rotuloDetalhe(QStringLiteral("LbPis"), QStringLiteral("Código Trib. PIS"), caixa, true);
      DBEditpiscst = campoDetalhe(QStringLiteral("DBEditpiscst"), caixa);
      LbDescricaoPis = rotuloDetalhe(QStringLiteral("LbDescricaoPis"), QString(), caixa);
      LbDescricaoPis->setWordWrap(true);
      f->addRow(LbPis, DBEditpiscst);
      f->addRow(LbDescricaoPis);
    } else if (t == Tributo::Cofins) {
      LbCofins = rotuloDetalhe(QStringLiteral("JvLabel2"), QStringLiteral("Código Trib. Cofiins"), caixa, true);
      DBEditcofcst = campoDetalhe(QStringLiteral("DBEditcofcst"), caixa);
      LbDescricaoCOFINS = rotuloDetalhe(QStringLiteral("LbDescricaoCOFINS"), QString(), caixa);
      LbDescricaoCOFINS->setWordWrap(true);
      f->addRow(LbCofins, DBEditcofcst);
      f->addRow(LbDescricaoCOFINS);
    }
    c.Tipo = new QComboBox(caixa);
    c.Tipo->setObjectName(QStringLiteral("CbTipo") + sufixo);
    // The blank first entry stands for "no type" and is what an empty stored type selects. The
    // texts are also the values: `lerCampos` stores the chosen text as it is, so rewording an
    // entry changes what is saved.
    c.Tipo->addItems(proprioDetalhe(t) ? QStringList{QString(), QStringLiteral("Percentual"), QStringLiteral("Em Valor"),
                                                     QStringLiteral("Isento")}
                                       : QStringList{QString(), QStringLiteral("Percentual"), QStringLiteral("Em Valor")});
    f->addRow(QStringLiteral("Tipo de Cálculo"), c.Tipo);
    c.Base = campoDetalhe(QStringLiteral("EdBase") + sufixo, caixa);
    c.Aliquota = campoDetalhe(QStringLiteral("EdAliquota") + sufixo, caixa);
    c.PorUnidade = campoDetalhe(QStringLiteral("EdPorUnidade") + sufixo, caixa);
    c.Valor = campoDetalhe(QStringLiteral("EdValor") + sufixo, caixa);
    f->addRow(QStringLiteral("Base de Cálculo"), c.Base);
    f->addRow(QStringLiteral("Alíquota (%)"), c.Aliquota);
    f->addRow(QStringLiteral("Alíquota (R$)"), c.PorUnidade);
    // The quantity belongs to the line, not to one tax, so it is shown once. `lerCampos` never
    // reads it back, and without focus it is passed over when Enter looks for the next field.
    if (t == Tributo::Pis) {
      EdQtde = campoDetalhe(QStringLiteral("EdQtde"), caixa);
      EdQtde->setReadOnly(true);
      EdQtde->setFocusPolicy(Qt::NoFocus);
      f->addRow(QStringLiteral("Qtde Vendida"), EdQtde);
    }
    f->addRow(rotuloValor, c.Valor);
    coluna->addWidget(caixa);
  };
  const auto pagina = [this](const QString& titulo) {
    auto* p = new QWidget(Paginas);
    auto* l = new QHBoxLayout(p);
    Paginas->addTab(p, titulo);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    l->addLayout(esquerda);
    l->addLayout(direita);
    return std::tuple{p, esquerda, direita};
  };
  // Creation order matters here: Qt adds widgets to the focus chain as they are created, and Enter
  // follows that chain. The tab order matters as well, because `gravar` and `eventFilter` select
  // PIS as page 0 and COFINS as page 1.
  auto [pis, pisE, pisD] = pagina(QStringLiteral("Pis"));
  montarGrupo(pis, pisE, Tributo::Pis, QStringLiteral("PIS"), QStringLiteral("Pis"), QStringLiteral("Valor PIS"));
  montarGrupo(pis, pisD, Tributo::PisSt, QStringLiteral(" PIS ST "), QStringLiteral("PisSt"), QStringLiteral("Valor PIS ST"));
  pisD->addStretch();
  auto [cof, cofE, cofD] = pagina(QStringLiteral("Cofins"));
  montarGrupo(cof, cofE, Tributo::Cofins, QStringLiteral(" COFINS "), QStringLiteral("Cofins"),
              QStringLiteral("Valor Cofins"));
  montarGrupo(cof, cofD, Tributo::CofinsSt, QStringLiteral(" COFINS ST "), QStringLiteral("CofinsSt"),
              QStringLiteral("Valor Cofins ST"));
  cofD->addStretch();
  auto* credito = new QWidget(Paginas);
  auto* fc = new QFormLayout(credito);
  LbCodigoCredito = rotuloDetalhe(QStringLiteral("LbCodigoCredito"), QStringLiteral("Código crédito"), credito, true);
  LbCodigoRetencao = rotuloDetalhe(QStringLiteral("LbCodigoRetencao"), QStringLiteral("Código retenção"), credito, true);
  LbCodigoRetencaoCofins =
      rotuloDetalhe(QStringLiteral("LbCodigoRetencaoCofins"), QStringLiteral("Código retenção"), credito, true);
  EdNatBcCred = campoDetalhe(QStringLiteral("EdNatBcCred"), credito);
  EdPisNatRetencao = campoDetalhe(QStringLiteral("EdPisNatRetencao"), credito);
  EdCofinsNatRetencao = campoDetalhe(QStringLiteral("EdCofinsNatRetencao"), credito);
  EdPisRetido = campoDetalhe(QStringLiteral("EdPisRetido"), credito);
  EdCofinsRetido = campoDetalhe(QStringLiteral("EdCofinsRetido"), credito);
  fc->addRow(LbCodigoCredito, EdNatBcCred);
  fc->addRow(LbCodigoRetencao, EdPisNatRetencao);
  fc->addRow(QStringLiteral("Pis retido"), EdPisRetido);
  fc->addRow(LbCodigoRetencaoCofins, EdCofinsNatRetencao);
  fc->addRow(QStringLiteral("Cofins retido"), EdCofinsRetido);
  Paginas->addTab(credito, QStringLiteral("Base de cálculo de crédito / Nat. retenção na fonte"));

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  BtSalvar = new QPushButton(QStringLiteral("&Gravar"), this);
  BtSalvar->setObjectName(QStringLiteral("BtSalvar"));
  BtSair = new QPushButton(QStringLiteral("Esc"), this);
  BtSair->setObjectName(QStringLiteral("BtSair"));
  botoes->addWidget(BtSalvar);
  botoes->addWidget(BtSair);
  raiz->addLayout(botoes);
  BtSalvar->setIcon(QIcon(FiguraBmp(QStringLiteral("gravar.bmp"))));
  BtSair->setIcon(QIcon(FiguraBmp(QStringLiteral("saida.bmp"))));

  connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvarClick(); });
  connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
  for (Tributo t : kTributosDetalhe) {
    Campos& c = Grupos[indiceDetalhe(t)];
    // `activated` fires only for a choice made by the user, so filling the boxes from code does
    // not run the rules again.
    connect(c.Tipo, &QComboBox::activated, this, [this, t] { CbTipoChange(t); });
    // `textEdited` stays silent on `setText`, so loading a line or showing a rule's result does
    // not by itself mark the line as changed.
    for (QLineEdit* e : {c.Base, c.Aliquota, c.PorUnidade, c.Valor})
      connect(e, &QLineEdit::textEdited, this, [this] { m_editando = true; });
  }
  for (QLineEdit* e : {EdNatBcCred, EdPisNatRetencao, EdCofinsNatRetencao, EdPisRetido, EdCofinsRetido})
    connect(e, &QLineEdit::textEdited, this, [this] { m_editando = true; });
  // `editingFinished` also fires when the focus merely passes through; `isModified` limits the
  // lookup to a code really typed. The context object is the one from `m_fim`, so the connection
  // ends with that object and not with the QDialog base.
  connect(DBEditpiscst, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    if (DBEditpiscst->isModified()) VendaDetpiscstValidate(Tributo::Pis);
  });
  connect(DBEditcofcst, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    if (DBEditcofcst->isModified()) VendaDetpiscstValidate(Tributo::Cofins);
  });
  // Has to stay last: a child created after this loop would get no Enter, Esc or focus colour
  // handling.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Returns a reference into `m_linha`, so a rule given this group changes the line directly. The
// last enumerator leaves the switch and shares the final return, which gives every path a result.
RegrasPisCofins::Grupo& TFormDetalheItem::grupo(Tributo t) {
  switch (t) {
    case Tributo::Pis: return m_linha.Pis;
    case Tributo::Cofins: return m_linha.Cofins;
    case Tributo::PisSt: return m_linha.PisSt;
    case Tributo::CofinsSt: break;
  }
  return m_linha.CofinsSt;
}

// Freeing a field clears its whole style sheet, including the yellow of the focused field, which
// returns at the next focus.
void TFormDetalheItem::travar(QWidget* campo, bool livre) {
  campo->setEnabled(livre);
  campo->setStyleSheet(livre ? QString() : QStringLiteral("background: rgb(192,192,192);"));
}

void TFormDetalheItem::aplicarCampos(Tributo t, const RegrasPisCofins::Campos& c) {
  Campos& g = Grupos[indiceDetalhe(t)];
  travar(g.Base, c.Base);
  travar(g.Aliquota, c.Aliquota);
  travar(g.PorUnidade, c.PorUnidade);
  travar(g.Valor, c.Valor);
  // The ST type boxes are left out, so they stay open whatever the rule puts in `Caixa`.
  if (proprioDetalhe(t)) travar(g.Tipo, c.Caixa);
}

// Shows one group of `m_linha`. `lerCampos` reads these same texts back, so the decimals chosen
// here are also the precision the line keeps after a read: 2 for base and value, 4 for the rate
// per unit, 3 for the percentage, or 2 for PIS ST.
void TFormDetalheItem::mostrarGrupo(Tributo t) {
  const RegrasPisCofins::Grupo& v = grupo(t);
  Campos& g = Grupos[indiceDetalhe(t)];
  const QSignalBlocker bloqueio(g.Tipo);
  // `findText` gives -1 for a type that is not in the list, which leaves the box with nothing
  // selected.
  g.Tipo->setCurrentIndex(g.Tipo->findText(v.Tipo));
  const int decimaisAliquota = t == Tributo::PisSt ? 2 : 3;
  g.Base->setText(textoDetalhe(v.Base, 2));
  g.Aliquota->setText(textoDetalhe(v.Aliquota, decimaisAliquota));
  g.PorUnidade->setText(textoDetalhe(v.PorUnidade, 4));
  g.Valor->setText(textoDetalhe(v.Valor, 2));
}

// Takes the whole form, not just the group being worked on, so a rule or a save sees what was
// typed elsewhere. `Qtde` and `Total` are not touched and stay as loaded.
void TFormDetalheItem::lerCampos() {
  m_linha.PisCst = DBEditpiscst->text().trimmed();
  m_linha.CofCst = DBEditcofcst->text().trimmed();
  for (Tributo t : kTributosDetalhe) {
    RegrasPisCofins::Grupo& v = grupo(t);
    const Campos& g = Grupos[indiceDetalhe(t)];
    v.Tipo = g.Tipo->currentText();
    v.Base = valorDetalhe(g.Base);
    v.Aliquota = valorDetalhe(g.Aliquota);
    v.PorUnidade = valorDetalhe(g.PorUnidade);
    v.Valor = valorDetalhe(g.Valor);
  }
  m_linha.NatBcCred = EdNatBcCred->text().trimmed();
  m_linha.PisNatRetencao = EdPisNatRetencao->text().trimmed();
  m_linha.CofinsNatRetencao = EdCofinsNatRetencao->text().trimmed();
  m_linha.VlPisRet = valorDetalhe(EdPisRetido);
  m_linha.VlCofinsRet = valorDetalhe(EdCofinsRetido);
}

// Returns false on a database error, after showing it, and also when the row does not exist. In
// both cases `m_linha` and the widgets keep their previous content.
bool TFormDetalheItem::Carregar(qint64 recno, const QString& tipo, const QString& texto) {
  m_tabela = RegrasPisCofins::TabelaDaLinha(tipo);
  std::optional<TLinhaPisCofins> linha;
  try {
    linha = TTributoPisCofinsDados(hub().VarnelRede).Ler(m_tabela, recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  if (!linha) return false;
  m_linha = *linha;
  // Cleared before the rules run below, since one of them may raise it again.
  m_editando = false;
  LbSelecao->setText(QStringLiteral(" ") + texto);
  DBEditpiscst->setText(m_linha.PisCst);
  DBEditcofcst->setText(m_linha.CofCst);
  EdQtde->setText(RotinasNumero::TextoGeral(m_linha.Qtde));
  EdNatBcCred->setText(m_linha.NatBcCred);
  EdPisNatRetencao->setText(m_linha.PisNatRetencao);
  EdCofinsNatRetencao->setText(m_linha.CofinsNatRetencao);
  EdPisRetido->setText(textoDetalhe(m_linha.VlPisRet, 2));
  EdCofinsRetido->setText(textoDetalhe(m_linha.VlCofinsRet, 2));
  LbDescricaoPis->clear();
  LbDescricaoCOFINS->clear();
  Paginas->setCurrentIndex(0);
  for (Tributo t : kTributosDetalhe) mostrarGrupo(t);
  // The type can be chosen by hand only while the tax has no code. With "01" stored, `isEmpty()`
  // is false and the box is locked; with blanks only, it is open.
  travar(Grupos[indiceDetalhe(Tributo::Pis)].Tipo, m_linha.PisCst.trimmed().isEmpty());
  travar(Grupos[indiceDetalhe(Tributo::Cofins)].Tipo, m_linha.CofCst.trimmed().isEmpty());
  // The stored types' rules; one that writes a value puts the line in editing.
  for (Tributo t : kTributosDetalhe) {
    RegrasPisCofins::Campos c;
    // Hands the lock just set to the rule, because `aplicarCampos` sets the box again from `c`.
    c.Caixa = Grupos[indiceDetalhe(t)].Tipo->isEnabled();
    if (RegrasPisCofins::AplicarTipo(t, grupo(t), c, m_linha.Total)) m_editando = true;
    aplicarCampos(t, c);
    // The groups are shown a second time because the rule may have written values after the first
    // showing.
    mostrarGrupo(t);
  }
  return true;
}

// The dialog deletes itself once closed: create it with `new` and do not touch the pointer after
// this call, which returns only when the window is done.
void TFormDetalheItem::CarregarDetalhe(qint64 recno, const QString& tipo, const QString& texto) {
  setAttribute(Qt::WA_DeleteOnClose);
  if (!Carregar(recno, tipo, texto)) {
    close();
    return;
  }
  adjustSize();
  exec();
}

// Recalculates only the tax whose type was chosen. `lerCampos` comes first, or `mostrarGrupo`
// would overwrite typed values with the older ones of `m_linha`.
void TFormDetalheItem::CbTipoChange(Tributo t) {
  lerCampos();
  RegrasPisCofins::Campos c;
  c.Caixa = Grupos[indiceDetalhe(t)].Tipo->isEnabled();
  grupo(t).Tipo = Grupos[indiceDetalhe(t)].Tipo->currentText();
  if (RegrasPisCofins::AplicarTipo(t, grupo(t), c, m_linha.Total)) m_editando = true;
  aplicarCampos(t, c);
  mostrarGrupo(t);
}

// Looks up a typed code and lets it set the tax's type and values. When the code is unknown or the
// read fails, the group's type, values and locks remain as they were.
void TFormDetalheItem::VendaDetpiscstValidate(Tributo t) {
  lerCampos();
  QLineEdit* campo = t == Tributo::Pis ? DBEditpiscst : DBEditcofcst;
  // Must precede the lookup: a message box takes the focus away, `editingFinished` fires again,
  // and a field still marked as modified would be looked up and reported twice.
  campo->setModified(false);
  m_editando = true;
  const QString codigo = campo->text().trimmed();
  std::optional<TCodigoPisCofins> linha;
  try {
    linha = TTributoPisCofinsDados(hub().VarnelRede).Codigo(codigo);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (!linha) {
    // The code stays; the save refuses it.
    MostrarMensagem(apelido() + QStringLiteral(" código [") + codigo + QStringLiteral("] não encontrado verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Amarelo, 20);
    return;
  }
  (t == Tributo::Pis ? LbDescricaoPis : LbDescricaoCOFINS)->setText(linha->Descricao);
  // Unlike in `CbTipoChange`, `Caixa` is not seeded from the box: the outcome of `AplicarCodigo`
  // alone decides whether the type stays open.
  RegrasPisCofins::Campos c;
  RegrasPisCofins::AplicarCodigo(t, linha->De(t), grupo(t), c, m_linha.Qtde, m_linha.Total);
  aplicarCampos(t, c);
  mostrarGrupo(t);
}

// Checks both codes before writing anything. With a known PIS code and an unknown COFINS one, the
// PIS description is filled, the COFINS page opens with the message and the focus, and the row is
// not written.
bool TFormDetalheItem::gravar() {
  lerCampos();
  try {
    TTributoPisCofinsDados leitura(hub().VarnelRede);
    // `Pagina` is the tab index of the code's field. The texts go through `fromUtf8` because they
    // are plain char literals with accents.
    const struct {
      QString Codigo;
      int Pagina;
      QLineEdit* Campo;
      QLabel* Descricao;
      const char* Texto;
    } codigos[] = {{m_linha.PisCst, 0, DBEditpiscst, LbDescricaoPis, ", código tributário Pis [ "},
                   {m_linha.CofCst, 1, DBEditcofcst, LbDescricaoCOFINS, ", código tributário cofins [ "}};
    for (const auto& c : codigos) {
      const std::optional<TCodigoPisCofins> achado = leitura.Codigo(c.Codigo);
      if (!achado) {
        // The page is turned before the focus is set, so the field to correct is visible.
        Paginas->setCurrentIndex(c.Pagina);
        MostrarMensagem(apelido() + QString::fromUtf8(c.Texto) + c.Codigo +
                            QStringLiteral(" ] não encontrado na tabela, operação abortada!"),
                        kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
        c.Campo->setFocus();
        return false;
      }
      c.Descricao->setText(achado->Descricao);
    }
    RepetirEscrita([&](EscritaRede& escrita) {
      TTributoPisCofinsDados(escrita.Conexao(), EscritorDe(escrita))
          .Gravar(m_tabela, m_linha);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar os tributos do ítem: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  // Reached only after a successful write; a failed one leaves the flag up, and closing asks
  // again.
  m_editando = false;
  return true;
}

// True means nothing is left to save, which includes an unchanged line, for which the database is
// not consulted.
bool TFormDetalheItem::BtSalvarClick() {
  if (!m_editando) return true;
  return gravar();
}

// Only a refused save returns false. A blank code just warns and lets the window close without
// saving; PIS is tested first, so two blank codes give one message. Any answer but "SIM" drops the
// changes.
bool TFormDetalheItem::fecharPermitido() {
  lerCampos();
  if (m_linha.PisCst.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(" código do Pis não pode ficar em branco esses dados adicionais da nota "
                                               "serão descartados !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Amarelo, 20);
  } else if (m_linha.CofCst.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(" código do Cofins não pode ficar em branco esses dados adicionais da "
                                               "nota serão descartados !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Amarelo, 20);
  } else if (m_editando) {
    if (MostrarMensagem(apelido() + QStringLiteral(" houve modificações que não foram salvas deseja salvar?"), kResponda,
                        QStringLiteral("?"), 0, CorMensagem::Amarelo) == QStringLiteral("SIM") &&
        !gravar())
      return false;  // a refused save keeps the dialog open
  }
  m_editando = false;
  return true;
}

void TFormDetalheItem::BtSairClick() { close(); }

// `m_fechado` lets the question be asked once: later close events pass straight through. A refusal
// leaves it false, so the next attempt asks again.
void TFormDetalheItem::closeEvent(QCloseEvent* evento) {
  if (m_fechado || !fecharPermitido()) {
    if (!m_fechado) evento->ignore();
    return;
  }
  m_fechado = true;
  QDialog::closeEvent(evento);
  // A result of 0 equals `Rejected`; `done` makes sure a running `exec` returns.
  if (isModal() && result() == 0) done(QDialog::Rejected);
}

// QDialog answers Esc with `reject()`; calling `close()` puts the question about unsaved changes
// first.
void TFormDetalheItem::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Sees the events of every child before the child does. False lets the event go on; true ends it
// there, so neither the field nor the dialog handles the key again.
bool TFormDetalheItem::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return false;
  if (evento->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(w) && w->isEnabled())
    w->setStyleSheet(QStringLiteral("background: rgb(255,255,128);"));
  // Locked fields are left out, or losing the focus would wipe the grey that `travar` gave them.
  if (evento->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(w) && w->isEnabled()) w->setStyleSheet(QString());
  if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    if (w == LbPis || w == LbCofins) LbPisClick();
    if (w == LbCodigoCredito) LbCodigoCreditoClick();
    if (w == LbCodigoRetencao || w == LbCodigoRetencaoCofins) LbCodigoRetencaoClick();
  }
  if (evento->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  if (k->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    // Enter is swallowed here, so the field never emits its own `editingFinished` for it and the
    // lookup has to be called directly. It clears the modified mark, so the focus change that
    // follows does not repeat it.
    if (w == DBEditpiscst && DBEditpiscst->isModified()) VendaDetpiscstValidate(Tributo::Pis);
    if (w == DBEditcofcst && DBEditcofcst->isModified()) VendaDetpiscstValidate(Tributo::Cofins);
    // The last field of each tax page leads to the code of the other, so Enter circles between PIS
    // and COFINS without entering the credit page.
    if (w == Grupos[indiceDetalhe(Tributo::PisSt)].Valor) {
      Paginas->setCurrentIndex(1);
      DBEditcofcst->setFocus();
    } else if (w == Grupos[indiceDetalhe(Tributo::CofinsSt)].Valor) {
      Paginas->setCurrentIndex(0);
      DBEditpiscst->setFocus();
    } else {
      // The next field that takes typing.
      QWidget* proximo = w->nextInFocusChain();
      // Skips locked fields, those on hidden pages, and labels and buttons: from the base, with
      // the percentage locked, Enter lands on the rate per unit. Meeting `w` again ends the search
      // after one full turn.
      while (proximo && proximo != w && (!proximo->isEnabled() || !proximo->isVisible() || proximo->focusPolicy() == Qt::NoFocus ||
                                        !(qobject_cast<QLineEdit*>(proximo) || qobject_cast<QComboBox*>(proximo))))
        proximo = proximo->nextInFocusChain();
      if (proximo) proximo->setFocus();
    }
    return true;
  }
  // A decimal point typed in a value field is the decimal comma.
  if (k->text() == QStringLiteral(".")) {
    // "1" followed by a point becomes "1,": the comma goes in at the cursor and the point itself
    // is dropped. The flag is set by hand along with it.
    for (const Campos& g : Grupos)
      for (QLineEdit* e : {g.Base, g.Aliquota, g.PorUnidade, g.Valor})
        if (w == e) {
          e->insert(QStringLiteral(","));
          m_editando = true;
          return true;
        }
  }
  return false;
}

// Serves both code labels, since one table record holds the data of either tax. Nothing is taken
// back into the form: the code is still typed, and leaving the field looks it up.
void TFormDetalheItem::LbPisClick() {
  EditarTabelaPorNome(QStringLiteral("tribpiscofins"), QString(), QStringLiteral("piscofinsver"), nullptr, QString());
}

void TFormDetalheItem::LbCodigoCreditoClick() {
  EditarTabelaPorNome(QStringLiteral("piscredito"), QString(), QStringLiteral("piscreditover"), nullptr, QString());
}

// Shared by the PIS and COFINS retention labels, although each code has its own field.
void TFormDetalheItem::LbCodigoRetencaoClick() {
  EditarTabelaPorNome(QStringLiteral("pisretencao"), QString(), QStringLiteral("pisretencaover"), nullptr, QString());
}
