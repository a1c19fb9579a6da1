/*
 * Builds three floating panels over the prospect window and runs their buttons: a filter, a
 * printed listing and an e-mail list; a fourth action hands one prospect to the e-mail composer.
 * The filter turns its fields into a condition, its bound values and a description, then asks the
 * window to reload through a callback. The listing, and the e-mail list when no callback supplies
 * its rows, query the table again with that same condition, values and row limit, so these must
 * change together. Keys typed in the panels' fields pass through one event filter, which handles
 * Esc and Enter.
 */
#include "crm/telas/clipot_paineis.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "crm/regras/clipot_filtro.h"
#include "parties/telas/janela_cadastro.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// The window is the QObject parent, so it deletes this object with itself. The panels are children
// of the same window and can cover its controls.
TPaineisClientePotencial::TPaineisClientePotencial(QWidget* janela) : QObject(janela), m_janela(janela) {
  montarFiltro();
  // Print panel: the synthetic listing is its only option.
  QVBoxLayout* li = nullptr;
  PnImprimir = PainelFlutuante(janela, "PnImprimirClipot", QStringLiteral("  Imprimir Clientes"), li);
  CkSintetico = new QRadioButton(QStringLiteral("Listagem Sintética"), PnImprimir);
  CkSintetico->setObjectName(QStringLiteral("CkSintetico"));
  CkSintetico->setChecked(true);
  li->addWidget(CkSintetico);
  const TBotoesPainel bi = BotoesSigaEsc(PnImprimir, li, "SigaImprimir", "SaidaImprimir",
                                         [this] { SigaImprimirClick(); }, [this] { SaidaImprimirClick(); });
  SigaImprimir = bi.Siga;
  SigaImprimir->setText(QStringLiteral("&Siga"));
  SaidaImprimir = bi.Saida;
  // Both the panel and its radio button are watched, so Esc closes the panel whichever of the two
  // has the focus.
  PnImprimir->installEventFilter(this);
  CkSintetico->installEventFilter(this);
  // The call fills the panel, edit and button pointers it is given; they are used right after it,
  // so the object name and the event filter can only be set once it has returned.
  MontarPainelListaEmail(janela, PnListaEmail, NomeLista, SigaListaEmail, SaidaListaEmail,
                         [this] { SigaListaEmailClick(); }, [this] { SaidaListaEmailClick(); });
  PnListaEmail->setObjectName(QStringLiteral("PnListaEmailClipot"));
  NomeLista->installEventFilter(this);
}

void TPaineisClientePotencial::montarFiltro() {
  QVBoxLayout* lf = nullptr;
  PnFiltro = PainelFlutuante(m_janela, "PnFiltroClipot", QStringLiteral("  Filtrar Clientes"), lf);
  auto* g = new QGridLayout;
  lf->addLayout(g);
  int n = 0;
  // Places a label and its edit two pairs to a row, counting in n: the fourth field (n = 3) goes
  // to row 1, label in column 2, edit in column 3. The order of the calls below is therefore the
  // layout. Masked fields accept digits only, so the upper-case typing is set just on the others.
  const auto edit = [&](QLineEdit*& e, const char* nome, const char* rotulo, const QString& mascara = QString()) {
    e = new QLineEdit(PnFiltro);
    e->setObjectName(QLatin1String(nome));
    if (mascara.isEmpty())
      DigitacaoEmMaiusculas(e);
    else
      e->setInputMask(mascara);
    e->installEventFilter(this);
    g->addWidget(new QLabel(QString::fromUtf8(rotulo), PnFiltro), n / 2, (n % 2) * 2);
    g->addWidget(e, n / 2, (n % 2) * 2 + 1);
    ++n;
    m_ordem << e;
  };
  edit(EdNomeCliente, "EdNomeCliente", "Nome Fantasia");
  edit(EdTipoCliente, "EdTipoCliente", "Tipo do Cliente");
  edit(EdRazaoSocial, "EdRazaoSocial", "Razão Social");
  edit(EdContato, "EdContato", "Contato");
  edit(EdIndicador, "EdIndicador", "Indicador");
  edit(FtObservacao, "FtObservacao", "Observação");
  edit(EdCPF, "EdCPF", "CPF");
  edit(EdEmpresa, "EdEmpresa", "Empresa");
  edit(FtPlanoSaude, "FtPlanoSaude", "Plano de Saúde");
  edit(EdEmail, "EdEmail", "Email");
  edit(EdCGC, "EdCGC", "C.N.P.J.");
  edit(FiltroBairro, "FiltroBairro", "Bairro");
  edit(EdVendedor, "EdVendedor", "Vendedor");
  edit(EdAtividade, "EdAtividade", "Atividade");
  edit(EdCidade, "EdCidade", "Cidade");
  edit(EdUF, "EdUF", "Sigla  do Estado ");
  EdUF->setMaxLength(2);
  edit(InicioInclusao, "InicioInclusao", " Inclusão  Início", QStringLiteral("99/99/9999 99:99;_"));
  edit(FimInclusao, "FimInclusao", "Fim", QStringLiteral("99/99/9999 99:99;_"));
  // The combo is placed by hand because the helper makes line edits only. It takes n = 18, row 9
  // on the left, and n must still be advanced or the birthday start would land on top of it.
  FtTipoPessoa = new QComboBox(PnFiltro);
  FtTipoPessoa->setObjectName(QStringLiteral("FtTipoPessoa"));
  FtTipoPessoa->addItems({QString(), QStringLiteral("Física"), QStringLiteral("Juridica")});
  g->addWidget(new QLabel(QStringLiteral("Juridica ou Física"), PnFiltro), n / 2, (n % 2) * 2);
  g->addWidget(FtTipoPessoa, n / 2, (n % 2) * 2 + 1);
  ++n;
  FtTipoPessoa->installEventFilter(this);
  edit(InicioFiltro, "InicioFiltro", " Aniversário  Dia/Mês Início", QStringLiteral("99/99;_"));
  edit(FimFiltro, "FimFiltro", "Dia/Mês Fim", QStringLiteral("99/99;_"));
  auto* botoes = new QHBoxLayout;
  const auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, const std::function<void()>& acao) {
    b = new QPushButton(texto, PnFiltro);
    b->setObjectName(QLatin1String(nome));
    connect(b, &QPushButton::clicked, this, acao);
    botoes->addWidget(b);
  };
  botao(SigaFiltro, "SigaFiltro", QStringLiteral("&Filtrar"), [this] { SigaFiltroClick(); });
  botao(CancelaFiltro, "CancelaFiltro", QStringLiteral("Cancelar"), [this] { CancelaFiltroClick(); });
  botao(SaidaFiltrar, "SaidaFiltrar", QStringLiteral("Esc"), [this] { SaidaFiltrarClick(); });
  // The filter button works only while its panel is open: FiltroClick enables it and each way of
  // closing disables it again.
  SigaFiltro->setEnabled(false);
  lf->addLayout(botoes);
}

// --- filter ----------------------------------------------------------------------

void TPaineisClientePotencial::FiltroClick() {
  SigaFiltro->setEnabled(true);
  for (QWidget* w : {FiltroOff.data(), FiltroOn.data(), Gravar.data()})
    if (w) w->setEnabled(false);
  if (!VendedorTravado.isEmpty()) {
    EdVendedor->setText(VendedorTravado);
    EdVendedor->setEnabled(false);
  }
  CentrarPainel(m_janela, PnFiltro);
  EdNomeCliente->setFocus();
}

void TPaineisClientePotencial::fecharFiltro() {
  for (QWidget* w : {FiltroOff.data(), FiltroOn.data(), Gravar.data()})
    if (w) w->setEnabled(true);
  SigaFiltro->setEnabled(false);
  PnFiltro->hide();
  if (Grade) Grade->setFocus();
}

// Sets the row limit before the window reloads: "i" gives 100, any other mode gives 0, meaning no
// limit. The listing and the e-mail list read the same limit later.
void TPaineisClientePotencial::recarregar(const QString& modo) {
  Limite = modo == QLatin1String("i") ? 100 : 0;
  if (MontaPrincipal) MontaPrincipal(Condicao, Valores, modo);
}

// Leaves without applying what was typed: the condition in force stays, and the list is reloaded
// with it in full, or with the first hundred rows when there is none.
void TPaineisClientePotencial::SaidaFiltrarClick() {
  fecharFiltro();
  recarregar(Condicao.isEmpty() ? QStringLiteral("i") : QStringLiteral("f"));
}

void TPaineisClientePotencial::SigaFiltroClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RegrasClipot::TFiltroClipot f;
  f.Nome = EdNomeCliente->text();
  f.TipoCliente = EdTipoCliente->text();
  f.RazaoSocial = EdRazaoSocial->text();
  f.Contato = EdContato->text();
  f.Indicador = EdIndicador->text();
  f.Observacao = FtObservacao->text();
  f.Cpf = EdCPF->text();
  f.Empresa = EdEmpresa->text();
  f.PlanoSaude = FtPlanoSaude->text();
  f.Email = EdEmail->text();
  f.Cgc = EdCGC->text();
  f.Bairro = FiltroBairro->text();
  // The lock is read directly rather than from the field, so the condition carries the locked
  // seller whatever the edit holds.
  f.Vendedor = VendedorTravado.isEmpty() ? EdVendedor->text() : VendedorTravado;
  f.Atividade = EdAtividade->text();
  f.Cidade = EdCidade->text();
  // For masked fields displayText keeps the blanks in place, where text would drop them: a day
  // typed alone reads "05/__" and not "05/". Each part of the date stays at a fixed position.
  f.InclusaoInicio = InicioInclusao->displayText();
  f.InclusaoFim = FimInclusao->displayText();
  f.Uf = EdUF->text();
  f.TipoPessoa = FtTipoPessoa->currentText();
  f.AniversarioInicio = InicioFiltro->displayText();
  f.AniversarioFim = FimFiltro->displayText();
  const RegrasCliente::TClausula c = RegrasClipot::MontarFiltro(f);
  // The clause comes without its keyword; the leading space lets it be appended straight to the
  // select. An empty clause leaves the condition empty, yet the reload below uses "f", so every
  // row is listed and not just a hundred.
  Condicao = c.Sql.isEmpty() ? QString() : QStringLiteral(" where ") + c.Sql;
  Valores = c.Valores;
  Descricao = c.Descricao;
  if (FiltroOff) FiltroOff->setVisible(Condicao.isEmpty());
  if (FiltroOn) FiltroOn->setVisible(!Condicao.isEmpty());
  for (QWidget* w : {FiltroOff.data(), FiltroOn.data(), Gravar.data()})
    if (w) w->setEnabled(true);
  SigaFiltro->setEnabled(false);
  PnFiltro->hide();
  recarregar(QStringLiteral("f"));
  if (Grade) Grade->setFocus();
  QApplication::restoreOverrideCursor();
}

// Drops the filter but not the seller lock. With a lock, the condition is rebuilt as a prefix
// match on the seller and all matching rows load; without one, the first hundred rows do. The
// condition must be set before the reload, which passes it on.
void TPaineisClientePotencial::CancelaFiltroClick() {
  Condicao.clear();
  Valores.clear();
  Descricao.clear();
  if (FiltroOff) FiltroOff->show();
  if (FiltroOn) FiltroOn->hide();
  fecharFiltro();
  if (!VendedorTravado.isEmpty()) {
    Condicao = QStringLiteral(" where vendedor like concat(:vendedor,'%')");
    Valores[QStringLiteral("vendedor")] = VendedorTravado;
    recarregar(QStringLiteral("f"));
  } else {
    recarregar(QStringLiteral("i"));
  }
}

// --- listing ---------------------------------------------------------------------

void TPaineisClientePotencial::ImprimirClick() {
  if (Gravar) Gravar->setEnabled(false);
  SigaImprimir->setEnabled(true);
  CentrarPainel(m_janela, PnImprimir);
  CkSintetico->setChecked(true);
  CkSintetico->setFocus();
}

void TPaineisClientePotencial::SaidaImprimirClick() {
  if (Gravar) Gravar->setEnabled(true);
  SigaImprimir->setEnabled(false);
  PnImprimir->hide();
  if (Grade) Grade->setFocus();
}

// Joins the condition, the order by name and the limit, for example "select * from clipot where
// ... order by Fantasia limit 0,100". Each key in Valores must name a parameter present in
// Condicao. A database error goes up to the caller.
void TPaineisClientePotencial::abrirLista(TConsulta& q) {
  QString sql = QStringLiteral("select * from clipot") + Condicao + QStringLiteral(" order by Fantasia");
  if (Limite > 0) sql += QStringLiteral(" limit 0,") + QString::number(Limite);
  q.SetSQL(sql);
  for (auto it = Valores.cbegin(); it != Valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
}

void TPaineisClientePotencial::SigaImprimirClick() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  TConsulta lista(&p.VarnelRede);
  try {
    // The query runs before the wait cursor is set, so the early return on an error has no cursor
    // to restore.
    abrirLista(lista);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.TamanhoFonte = 8;
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloTerciario->setText(RegrasClipot::TituloListagem(Descricao, lista.RecordCount()));
  g.TituloPrincipal->setText(QStringLiteral("Cadastro de Clientes Potenciais Sintético"));
  int n = 0;
  g.DefinirColuna(++n, QStringLiteral("Nome Fantasia"), 210, QStringLiteral("Fantasia"));
  g.DefinirColuna(++n, QStringLiteral("Cidade"), 98, QStringLiteral("Cidade"));
  g.DefinirColuna(++n, QStringLiteral("UF"), 22, QStringLiteral("UF"));
  g.DefinirColuna(++n, QStringLiteral("Contato"), 86, QStringLiteral("Apelido"));
  g.DefinirColuna(++n, QStringLiteral("Fone Comercial"), 80, QStringLiteral("FoneComercial"));
  g.DefinirColuna(++n, QStringLiteral("Fone Res"), 60, QStringLiteral("FoneResidencial"));
  g.DefinirColuna(++n, QStringLiteral("Email"), 142, QStringLiteral("Email"));
  FocoAposImpressao = CkSintetico;
  QApplication::restoreOverrideCursor();
  // This local ties the query to the report and must stay named: a temporary would end on this
  // line, before the preview below reads the rows.
  const TDadosDaLista dados(*g.PrGenerico01, lista);
  PreImpressaoRelatorio(m_janela, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
}

// --- e-mail list and e-mail ------------------------------------------------------

void TPaineisClientePotencial::ListaEmailClick() {
  NomeLista->clear();
  CentrarPainel(m_janela, PnListaEmail);
  NomeLista->setFocus();
}

// A callback, when set, supplies the name and address pairs in place of the query. Without it the
// rows come from abrirLista, and the result is empty when the main form does not exist.
std::vector<std::pair<QString, QString>> TPaineisClientePotencial::nomesEmails() {
  if (NomesEmails) return NomesEmails();
  std::vector<std::pair<QString, QString>> r;
  if (!FormProceda) return r;
  TConsulta q(&FormProceda->VarnelRede);
  abrirLista(q);
  for (q.First(); !q.Eof(); q.Next())
    r.emplace_back(q.FieldByName(QStringLiteral("Fantasia")).AsString(), q.FieldByName(QStringLiteral("Email")).AsString());
  return r;
}

void TPaineisClientePotencial::SigaListaEmailClick() {
  std::vector<std::pair<QString, QString>> linhas;
  try {
    linhas = nomesEmails();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // The panel closes only when the list was generated; otherwise it stays open with the typed
  // name.
  if (GerarListaEmail(NomeLista, linhas)) SaidaListaEmailClick();
}

void TPaineisClientePotencial::SaidaListaEmailClick() {
  PnListaEmail->hide();
  if (Grade) Grade->setFocus();
}

void TPaineisClientePotencial::BtEmailClick(const QString& fantasia, const QString& email) {
  if (!FormProceda) return;
  // The theme's solid colour, as the hub takes colours (0x00BBGGRR).
  int cor = 0xE8E8E8;
  if (Variaveis) {
    const QColor c = Variaveis->CorSolida.Color;
    cor = (c.blue() << 16) | (c.green() << 8) | c.red();
  }
  // Vertically centred on the register.
  const int altura = FormProceda->PnObservacao ? FormProceda->PnObservacao->height() : 0;
  FormProceda->PedeObservacao(QStringLiteral("Digite sua Mensagem de Email"), cor,
                              m_janela->y() + (m_janela->height() - altura) / 2);
  // The memo is read as soon as the request returns; a blank message ends the action without
  // opening the composer.
  if (!FormProceda->MemoDescricao || FormProceda->MemoDescricao->toPlainText().trimmed().isEmpty()) return;
  if (!Vizinhos().ChamarModulo) return;
  // The composer with the prospect's address and the fixed subject.
  Vizinhos().ChamarModulo(QStringLiteral("TFormInternet.CriarEmail"),
                          {QString(), QString(), QString(), QString(), QString(), QString(), fantasia,
                           QStringLiteral("Direto"), FormProceda->ApelidoUsuario.Text, QString(), QString(), email,
                           QStringLiteral("(Retorno) ") + fantasia});
}

// The e-mail list and print panels are tested first because their controls lie outside the filter
// panel, and the ancestor test below would let them go unhandled. Returning true consumes the key,
// so it goes no further.
bool TPaineisClientePotencial::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  if (objeto == NomeLista && tecla == Qt::Key_Escape) {
    SaidaListaEmailClick();
    return true;
  }
  if ((objeto == CkSintetico || objeto == PnImprimir) && tecla == Qt::Key_Escape) {
    SaidaImprimirClick();
    return true;
  }
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w || !PnFiltro->isAncestorOf(w)) return QObject::eventFilter(objeto, evento);
  if (tecla == Qt::Key_Escape) {
    SaidaFiltrarClick();
    return true;
  }
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    // From the birthday's end back to the kind of client.
    if (w == FimFiltro) {
      EdTipoCliente->setFocus();
      return true;
    }
    FocarProximo(w);
    return true;
  }
  return QObject::eventFilter(objeto, evento);
}
