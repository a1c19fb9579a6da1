// Pizza by slices at the hall: the pizza panel, its flavours (rows of the
// scratch table `pizza` under the data module's rules; the grid lists them,
// the row below it takes the next one: code, slices, kitchen note), and the
// distribution that posts the pizza as one priced row and a zero-priced row
// per flavour carrying its share.
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "restaurant/melv_arq.h"
#include "restaurant/regras/entrada_salao.h"
#include "restaurant/telas/restaurante.h"
#include "shared/mensagem.h"
#include "platform/banco.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// The flavour grid's columns and the dataset fields they show.
const char* const kColunasPizza[] = {"codigo", "descricao", "fatias", "valor", "obs"};

// Makes one labelled line of the form and hands back the edit so the caller can keep it in its
// member. The Qt parent given here owns the widget, so nothing deletes it by hand. Key handling is
// not hooked up here; montarPainelPizza does that for the whole set at its end.
QLineEdit* campoPizza(QWidget* pai, QFormLayout* f, const char* nome, const QString& rotulo, bool leitura) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setReadOnly(leitura);
  f->addRow(rotulo, e);
  return e;
}

}  // namespace

// Builds the panel and leaves it hidden; BtPizzaClick fills and shows it. The object names repeat
// the member names, except that the trailing underscore of PizzaFatia_, PizzaValor_ and
// PizzaSubGrupo_ is dropped, because accessors of the class already use the plain names.
void TRestaurante::montarPainelPizza() {
  PnPizza = new QFrame(this);
  PnPizza->setObjectName(QStringLiteral("PnPizza"));
  PnPizza->setFrameShape(QFrame::Box);
  PnPizza->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(PnPizza);
  l->addWidget(new QLabel(QStringLiteral("Pizza vários sabores"), PnPizza));
  auto* f = new QFormLayout;
  PizzaCodigo = campoPizza(PnPizza, f, "PizzaCodigo", QStringLiteral("Código [F3]"), false);
  PizzaFatia_ = campoPizza(PnPizza, f, "PizzaFatia", QStringLiteral("Total de Fatias"), false);
  PizzaDescricao = campoPizza(PnPizza, f, "PizzaDescricao", QStringLiteral("Descrição do Produto"), true);
  PizzaValor_ = campoPizza(PnPizza, f, "PizzaValor", QStringLiteral("Maior Valor"), true);
  PizzaOcupantes = campoPizza(PnPizza, f, "PizzaOcupantes", QStringLiteral("Ocupantes"), false);
  PizzaSubGrupo_ = campoPizza(PnPizza, f, "PizzaSubGrupo", QStringLiteral("Sub-Grupo Afim"), true);
  l->addLayout(f);
  // The five columns stand in the order of kColunasPizza, since MontaPizza fills cells by index. A
  // column added or moved here needs the same change in that array and in the loop's limit of 5.
  DbgPizza = new QTableWidget(0, 5, PnPizza);
  DbgPizza->setObjectName(QStringLiteral("DbgPizza"));
  DbgPizza->setHorizontalHeaderLabels({QStringLiteral("Código [F3]"), QStringLiteral("Descrição"),
                                       QStringLiteral("Fatias"), QStringLiteral("Valor"),
                                       QStringLiteral("Obs Cozinha")});
  DbgPizza->verticalHeader()->hide();
  DbgPizza->horizontalHeader()->setStretchLastSection(true);
  DbgPizza->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The grid is display only and takes no focus, so typing stays in the entry row below it.
  DbgPizza->setFocusPolicy(Qt::NoFocus);
  l->addWidget(DbgPizza, 1);
  auto* sabor = new QHBoxLayout;
  // A positive width caps the field and gives it no stretch; width 0 means uncapped with stretch
  // 1, so the kitchen note takes the room left beside the 120 and 60 pixel fields.
  const auto campoSabor = [&](const char* nome, int largura) {
    auto* e = new QLineEdit(PnPizza);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) e->setMaximumWidth(largura);
    sabor->addWidget(e, largura > 0 ? 0 : 1);
    LigarCampo(e);
    return e;
  };
  PizzaSaborCodigo = campoSabor("PizzaSaborCodigo", 120);
  PizzaSaborFatias = campoSabor("PizzaSaborFatias", 60);
  PizzaSaborObs = campoSabor("PizzaSaborObs", 0);
  // The same 30 characters that AdicionarSabor keeps of the note; raising one without the other
  // would either cut typed text or have no effect.
  PizzaSaborObs->setMaxLength(30);
  l->addLayout(sabor);
  auto* botoes = new QHBoxLayout;
  l->addLayout(botoes);
  botaoPainel(botoes, "PizzaSiga", QStringLiteral("Executar Distribuição de Sabores"), &TRestaurante::PizzaSigaClick);
  botaoPainel(botoes, "PizzaSaida", QStringLiteral("Esc"), &TRestaurante::PizzaSaidaClick);
  botaoPainel(botoes, "PizzaCancelar", QStringLiteral("Cance&lar"), &TRestaurante::PizzaCancelarClick);
  // The form's fields are hooked here, the read-only ones too, because PizzaKeyPress answers
  // typing in those with a message.
  for (QLineEdit* e : {PizzaCodigo, PizzaFatia_, PizzaDescricao, PizzaValor_, PizzaOcupantes, PizzaSubGrupo_})
    LigarCampo(e);
  PnPizza->resize(560, 420);
  PnPizza->hide();
}

// Opens the panel for a new pizza. The checks for client, seller and waiter come before the
// scratch table is emptied, so an opening that is turned back leaves the flavours of the previous
// pizza as they were.
void TRestaurante::BtPizzaClick() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  p.RecnoMelvora.Text.clear();
  if (NomeCliente().trimmed().isEmpty()) {
    VerClienteClick();
    return;
  }
  if (NomeVendedor->text().trimmed().isEmpty()) {
    VendedorClick();
    return;
  }
  // An empty waiter stops the opening just when the waiter box is on screen and the setting asks
  // for it; a hidden box is not checked.
  if (DbGarcomProduto->isVisible() && DbGarcomProduto->currentText().trimmed().isEmpty() &&
      m_ajustes.GarcomPorProdutoBranco) {
    MostrarMensagem(apelido() + QStringLiteral(", Defina o nome do Garçom !!!"), kAtencao, QStringLiteral("OK"));
    TFormProceda::FocaControle(DbGarcomProduto);
    return;
  }
  // Closed, emptied and opened again in this order, so the dataset that MontaPizza reads below
  // starts without rows from an earlier pizza.
  db.Pizza.Fechar();
  p.LimparTabela(QStringLiteral("pizza"), QStringLiteral("Tmp"));
  db.Pizza.Abrir(QStringLiteral("select * from pizza"));
  PizzaCodigo->clear();
  PizzaDescricao->clear();
  PizzaSubGrupo_->clear();
  // A new pizza starts at one slice and price zero. The price field is read-only for the user and
  // is written through DefinirPizzaValor.
  PizzaFatia_->setText(QStringLiteral("1"));
  PizzaValor_->setText(QStringLiteral("0,00"));
  // The number of people is taken from the sale's `frete` field. With no current sale both the
  // hall's field and the panel's are set blank.
  const QString pessoas = db.VendaX.Vazio() ? QString() : db.VendaX.Texto(QStringLiteral("frete"));
  DefinirDbPessoas(pessoas);
  PizzaOcupantes->setText(pessoas);
  MontaPizza();
  // The periodic refresh is held while the panel is open; PizzaSaidaClick starts it again if its
  // Tag allows.
  TempoRefresh.stop();
  PnPizza->raise();
  TFormProceda::CentralizaPainel(PnPizza, PizzaCodigo, width(), height(), true);
}

// Rebuilds the grid from the scratch table, from nothing each time. An inactive dataset gives an
// empty grid. The walk leaves the dataset's cursor past the last row, so callers must not count on
// the row they were at before.
void TRestaurante::MontaPizza() {
  TMelvoraDb& db = *MelvoraDb;
  DbgPizza->setRowCount(0);
  if (db.Pizza.Ativo()) {
    TConsulta& q = db.Pizza.Consulta;
    for (q.First(); !q.Eof(); q.Next()) {
      const int linha = DbgPizza->rowCount();
      DbgPizza->insertRow(linha);
      for (int c = 0; c < 5; ++c) {
        // A field absent from the dataset gives an empty cell instead of an error.
        const auto campo = q.FindField(QString::fromLatin1(kColunasPizza[c]));
        auto* item = new QTableWidgetItem(campo ? campo->AsString() : QString());
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        DbgPizza->setItem(linha, c, item);
      }
    }
  }
  if (DbgPizza->rowCount() > 0) DbgPizza->setCurrentCell(DbgPizza->rowCount() - 1, 0);
}

// Inserts one flavour, fills it and posts it. True means the row was stored, and PizzaKeyPress
// goes on to PizzaBeforeInsert on that answer alone. The grid is redrawn after the attempt whether
// it worked or not.
bool TRestaurante::AdicionarSabor(const QString& codigo, const QString& fatias, const QString& obs) {
  TMelvoraDb& db = *MelvoraDb;
  if (!db.Pizza.Ativo()) return false;
  if (!db.Pizza.Inserir()) return false;
  // With no flavours yet, a blank code falls back to the pizza's own: PizzaCodigo "120" and an
  // empty entry row give a first flavour with code "120". From the second flavour on, a blank code
  // is passed as typed.
  if (db.Pizza.Vazio() && !PizzaCodigo->text().trimmed().isEmpty() && codigo.trimmed().isEmpty())
    db.Pizza.DefinirTexto(QStringLiteral("codigo"), PizzaCodigo->text());
  else
    db.Pizza.DefinirTexto(QStringLiteral("codigo"), codigo);
  // Blank slices are not written, so whatever value the insert gave the field stands.
  if (!fatias.trimmed().isEmpty()) db.Pizza.DefinirTexto(QStringLiteral("fatias"), fatias);
  db.Pizza.DefinirValor(QStringLiteral("obs"), obs.left(30));
  bool gravou = false;
  // A database error is shown and leaves gravou false, so it ends in the same cancel as a post
  // that merely answers false.
  try {
    gravou = db.Pizza.Gravar();
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  // A row left pending would be posted later by PizzaSigaClick, which stores any open edit before
  // it reads the flavours.
  if (!gravou && db.Pizza.Editando()) db.Pizza.Cancelar();
  MontaPizza();
  return gravou;
}

// Key handling for the panel's fields. True means the key was dealt with here, false leaves it to
// the caller. Escape is tested first so that it closes the panel from any field, the read-only
// ones included.
bool TRestaurante::PizzaKeyPress(QWidget* campo, QKeyEvent* k) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (k->key() == Qt::Key_Escape) {
    PizzaSaidaClick();
    return true;
  }
  // Typing a printable character in a read-only field brings the warning. Keys without text, such
  // as the arrows, pass, and Enter is left out so that it reaches the tests below.
  if ((campo == PizzaDescricao || campo == PizzaValor_ || campo == PizzaSubGrupo_) && !k->text().isEmpty() &&
      !enter && k->text().at(0).isPrint()) {
    MostrarMensagem(apelido() + QStringLiteral(", este campo não Pode ser Alterado diretamente !!!"), kAtencao,
                    QStringLiteral("OK"));
    TFormProceda::FocaControle(campo);
    return true;
  }
  // The point is entered as a decimal comma: typing 12.5 gives "12,5". This holds for each
  // editable field of the panel, the kitchen note included.
  if (k->text() == QLatin1String(".")) {
    if (auto* e = qobject_cast<QLineEdit*>(campo)) e->insert(QStringLiteral(","));
    return true;
  }
  // A plain F3 searches from the two code fields. With a modifier held the key is left to the
  // caller.
  if (k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier &&
      (campo == PizzaCodigo || campo == PizzaSaborCodigo)) {
    PizzaPesquisaF3(campo == PizzaCodigo);
    return true;
  }
  if (!enter) return false;
  // Enter walks from the pizza's code to its slices, then through the flavour's code, slices and
  // note. Fields outside this chain, such as PizzaOcupantes, return false.
  if (campo == PizzaCodigo) {
    TFormProceda::FocaControle(PizzaFatia_);
  } else if (campo == PizzaFatia_ || campo == PizzaSaborCodigo) {
    TFormProceda::FocaControle(campo == PizzaFatia_ ? PizzaSaborCodigo : PizzaSaborFatias);
  } else if (campo == PizzaSaborFatias) {
    TFormProceda::FocaControle(PizzaSaborObs);
  } else if (campo == PizzaSaborObs) {
    // The flavour listed; the row empty again for the next one. The slice
    // that completes the pizza asks at once whether to post it, as a new
    // row would.
    const QString codigo = PizzaSaborCodigo->text(), fatias = PizzaSaborFatias->text(), obs = PizzaSaborObs->text();
    for (QLineEdit* e : {PizzaSaborCodigo, PizzaSaborFatias, PizzaSaborObs}) e->clear();
    TFormProceda::FocaControle(PizzaSaborCodigo);
    if (AdicionarSabor(codigo, fatias, obs)) MelvoraDb->PizzaBeforeInsert();
  } else {
    return false;
  }
  return true;
}

// Product search for the pizza's code (principal) or for the flavour being typed. The choice comes
// back through the local string that Resultado points to, which therefore has to outlive the
// PesquisaF3 call.
void TRestaurante::PizzaPesquisaF3(bool principal) {
  TFormProceda& p = hub();
  ArgumentosPesquisaF3 a;
  QString escolha;
  a.Resultado = &escolha;
  a.Banco = QStringLiteral("VarnelRede");
  a.Tabela = QStringLiteral("Estoque");
  a.Coluna1 = QStringLiteral("Codigo");
  a.Coluna2 = QStringLiteral("Descricao");
  a.ColunaRetorno = QStringLiteral("Codigo");
  a.Titulo = QStringLiteral("Tabela de Produtos");
  a.Condicao = QStringLiteral(" where Empresa=") + TextoSql(p.EmpresaPadrao.Text);
  // While the sub-group is blank, as BtPizzaClick leaves it, the whole stock of the current
  // company is offered; once it is filled, the list narrows to products of that sub-group.
  if (!PizzaSubGrupo_->text().trimmed().isEmpty())
    a.Condicao += QStringLiteral("     and SubGrupo=") + TextoSql(PizzaSubGrupo_->text());
  // The flavour row being typed is not posted by the search: its rules
  // stay out of the way until the choice is in place.
  a.ControleDestino = principal ? PizzaCodigo : PizzaSaborCodigo;
  p.PesquisaF3(a);
  auto* destino = principal ? PizzaCodigo : PizzaSaborCodigo;
  // An empty choice means nothing was picked, and the code already in the field stays.
  if (!escolha.isEmpty()) destino->setText(escolha);
  if (!principal) return;
  // After a search for the pizza's own code, the half-typed flavour is dropped and entry resumes
  // at the slices. This happens even when nothing was picked.
  if (MelvoraDb->Pizza.Editando()) MelvoraDb->Pizza.Cancelar();
  for (QLineEdit* e : {PizzaSaborCodigo, PizzaSaborFatias, PizzaSaborObs}) e->clear();
  TFormProceda::FocaControle(PizzaFatia_);
}

// Posts the pizza to the bill: the flavours are read into memory, the first one's code is posted
// as the pizza's row, that row gets the price, then each flavour is posted and tied to it with its
// share. Automatic printing is held off until the end.
void TRestaurante::PizzaSigaClick() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  if (!m_ajustes.QtdePessoasObrigatorio && Pagina() != TPagina::Delivery &&
      RotinasNumero::TextoParaInteiro(PizzaOcupantes->text()) <= 0) {
    MostrarMensagem(apelido() + QStringLiteral(", preencha a quantidade de pessoas por Mesa, definido como "
                                               "obrigatório na configuração !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    TFormProceda::FocaControle(PizzaOcupantes);
    return;
  }
  // An open edit is stored first so that it counts among the flavours read below.
  if (db.Pizza.Editando()) db.Pizza.Gravar();
  struct TSabor {
    QString Codigo, Obs;
    int Fatias = 0;
  };
  // The flavours are copied out so that the postings below work from the vector and do not depend
  // on the dataset's cursor.
  std::vector<TSabor> sabores;
  TConsulta& q = db.Pizza.Consulta;
  if (q.Active())
    for (q.First(); !q.Eof(); q.Next())
      sabores.push_back({q.FieldByName(QStringLiteral("codigo")).AsString(),
                         q.FieldByName(QStringLiteral("obs")).AsString(),
                         int(q.FieldByName(QStringLiteral("fatias")).AsInteger())});
  // With no flavours nothing is posted and the panel stays open.
  if (sabores.empty()) return;
  std::vector<int> fatias;
  for (const TSabor& s : sabores) fatias.push_back(s.Fatias);
  // The shares are matched to the flavours by position, so both vectors must keep the same order
  // and length.
  const std::vector<double> fracoes = RegrasSalao::FracoesPizza(fatias, PizzaFatia());
  const double valorPizza = PizzaValor();

  // The pizza's own row, posted as an item at quantity 1, without its
  // kitchen slip: the flavours go to the kitchen.
  const QString garcom = NomeVendedor->text(), garcomItem = DbGarcomProduto->currentText();
  // The setting is saved and switched off around the postings. Every return from here on has to
  // put it back, or the hall would go on without automatic printing.
  const bool automatica = m_ajustes.ImpressaoAutomatica;
  m_ajustes.ImpressaoAutomatica = false;
  DefinirDbPessoas(PizzaOcupantes->text());
  // LancarProduto takes no arguments, so quantity and code are put in the screen's entry fields
  // before the call.
  QtdeProdutos->setText(QStringLiteral("1"));
  DEntrada->setText(sabores.front().Codigo);
  LancarProduto();
  const qint64 mestre = db.VendaDet.Recno();
  const QString numero = db.VendaDet.Texto(QStringLiteral("numero"));
  // Proof that the pizza's row was posted: the current item must belong to a sale and carry the
  // first flavour's code. Otherwise the work stops before any flavour is posted.
  if (numero.isEmpty() || db.VendaDet.Texto(QStringLiteral("codigo")) != sabores.front().Codigo) {
    m_ajustes.ImpressaoAutomatica = automatica;
    return;
  }
  DefinirNumeroVenda(numero);
  // The row gets its price and its mark as the pizza before the flavours, which refer to it by
  // this record number.
  if (!db.MarcarPizzaMestre(mestre, valorPizza)) {
    m_ajustes.ImpressaoAutomatica = automatica;
    return;
  }
  for (size_t i = 0; i < sabores.size(); ++i) {
    // Cleared on each round so that a record number left by the previous flavour cannot be taken
    // for this one's; without a positive number the share is not marked.
    p.RecnoMelvora.Text.clear();
    db.LancarVendaTerminal(garcom, MesaFocada(), sabores[i].Codigo, QStringLiteral("1"), sabores[i].Obs.trimmed(),
                           p.EmpresaPadrao.Text, p.NumeroCaixa.Text, 0);
    const qint64 recno = RotinasNumero::TextoParaInteiro(p.RecnoMelvora.Text);
    if (recno > 0) db.MarcarSaborPizza(recno, mestre, fracoes[i]);
    // The seller's name is set again after each posting so that the next flavour and the screen
    // keep the one read at the start.
    DefinirNomeVendedor(garcom);
  }
  DbGarcomProduto->setEditText(garcomItem);
  PizzaSaidaClick();
  // This must follow PizzaSaidaClick, which reloads the setting from the stored option and would
  // overwrite the saved value.
  m_ajustes.ImpressaoAutomatica = automatica;
  const double total = db.SomaTotal(numero, p.EmpresaPadrao.Text, QString());
  DefinirTotalDisplay(RotinasNumero::TextoSimples(total, 2));
  PizzaValor_->clear();
  db.Scroll();
  // The cursor goes back to the pizza's row, away from its flavours, before the sale is drawn.
  db.VendaDet.IrPara(mestre);
  MontaVenda();
  // One print for the whole pizza, in place of one per posted row.
  if (m_ajustes.ImpressaoAutomatica) BtImpClick(nullptr);
}

// Closes the panel, both on Esc and at the end of a distribution. The scratch rows are left alone,
// since BtPizzaClick empties them at the next opening. The refresh timer restarts only if its Tag
// is 1.
void TRestaurante::PizzaSaidaClick() {
  m_ajustes.ImpressaoAutomatica = hub().OpcaoAtiva(QStringLiteral("impressaoautomatica"));
  PnPizza->hide();
  if (TempoRefresh.property("Tag").toInt() == 1) TempoRefresh.start();
  FocarDbMesa();
}

// Drops just the flavour being entered. Those already listed remain and the panel stays open for
// the next one.
void TRestaurante::PizzaCancelarClick() {
  if (MelvoraDb->Pizza.Editando()) MelvoraDb->Pizza.Cancelar();
  for (QLineEdit* e : {PizzaSaborCodigo, PizzaSaborFatias, PizzaSaborObs}) e->clear();
  MontaPizza();
  TFormProceda::FocaControle(PizzaSaborCodigo);
}

// --- the pizza panel as the data module sees it ---------------------------------------

int TRestaurante::PizzaFatia() const { return RegrasSalao::FatiasDaPizza(PizzaFatia_->text()); }
QString TRestaurante::PizzaSubGrupo() const { return PizzaSubGrupo_->text(); }
double TRestaurante::PizzaValor() const { return RotinasNumero::TextoParaValor(PizzaValor_->text()); }
// The price is held only as the field's text, so PizzaValor reads back what was written here, at
// two decimals.
void TRestaurante::DefinirPizzaValor(double valor) { PizzaValor_->setText(RotinasNumero::TextoSimples(valor, 2)); }
void TRestaurante::FocarDbgPizza() {
  if (PnPizza->isVisible()) TFormProceda::FocaControle(PizzaSaborCodigo);
}
// Puts the focus on the entry field that matches a dataset column: "fatias" in any letter case
// goes to the slices, any other name to the code. A hidden panel is left alone, so focus is not
// pulled from the hall.
void TRestaurante::ColunaPizza(const QString& campo) {
  if (!PnPizza->isVisible()) return;
  TFormProceda::FocaControle(campo.compare(QLatin1String("fatias"), Qt::CaseInsensitive) == 0 ? PizzaSaborFatias
                                                                                               : PizzaSaborCodigo);
}
