/*
 * Shows a three-page window that settles many titles at once, either by a filter typed on the
 * first page or from a bank return file chosen on the second. Each run checks the fields, packs
 * them into a request and hands it to a data class that works on the database; the third page
 * shows the report of the file run. PrepararTipo sets the kind of title being settled and must
 * come before a filter run, which sends that kind in its filter. Widgets are created once in
 * FormCreate, and one event filter gives the fields their shared colours, keys and help.
 */
#include "finance/telas/baixa_multipla.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/dados/baixa_retorno_dados.h"
#include "finance/dados/baixas_dados.h"
#include "platform/aplicacao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

namespace {

// Background of the text field that holds the focus; eventFilter sets it and takes it away.
const QColor kAmareloBaixaMultipla(0xFF, 0xFF, 0xC0);

// A list read from one column, a blank item first (`branco`).
void listaBaixaMultipla(QComboBox* combo, TConexao& conexao, const QString& sql, bool branco = true) {
  // Clearing first lets the same combo be filled again without doubled items.
  combo->clear();
  if (branco) combo->addItem(QString());
  // A database error is logged and not passed on: the window still opens, with the items read so
  // far.
  try {
    TConsulta q(&conexao);
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) combo->addItem(q.Fields(0).AsString());
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Baixa Multipla"), e.Mensagem);
  }
}

// An unfilled or impossible date gives an invalid QDate, which stands for "not given" in the
// requests built below.
QDate dataBaixaMultipla(const QLineEdit* e) {
  return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// With WA_DeleteOnClose the window deletes itself once it is closed, so it must be created with
// new and its pointer must not be kept after that.
TBaixaMultipla::TBaixaMultipla(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BaixaMultipla"));
  setWindowTitle(QStringLiteral("Baixa multipla"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  FormCreate();
}

// Read from the main form at each call; the messages start with it and both runs record it as
// their user.
QString TBaixaMultipla::apelido() const { return FormProceda->ApelidoUsuario.Text; }

// Creates the widgets page by page, then connects the buttons, then fills the lists. That order
// matters: the helpers below assign the member pointers, which the layouts and queries use
// afterwards.
void TBaixaMultipla::FormCreate() {
  // Override cursors form a stack, so this call needs its matching restore at the end of the
  // method, and an early return added in between would have to restore it too.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* raiz = new QVBoxLayout(this);
  Paginas = new QTabWidget(this);
  Paginas->setObjectName(QStringLiteral("Paginas"));
  raiz->addWidget(Paginas);
  // Takes the member pointer by reference, so that the call both creates the field and stores it.
  // The object name is also the help topic that eventFilter opens for the field.
  const auto edit = [this](QLineEdit*& e, const char* nome, bool data = false) {
    e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    if (data) {
      // The mask keeps its slashes in the text, so an empty date is not an empty string. This is
      // why the date checks read the first two characters, the day, instead of calling isEmpty.
      e->setInputMask(QStringLiteral("99/99/9999"));
      e->setMaximumWidth(110);
    }
    e->installEventFilter(this);
  };
  // The event filter goes on the combos as well, so that Enter, Esc and F1 behave as in the text
  // fields.
  const auto combo = [this](QComboBox*& c, const char* nome, bool editavel = false) {
    c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(editavel);
    c->setMinimumWidth(220);
    c->installEventFilter(this);
  };
  const auto botao = [this](QToolButton*& b, const char* nome, const QString& texto) {
    b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  };
  // Puts a calendar button beside a date field and returns the row for the form layout. The button
  // takes no focus, so a click on it does not pull the focus out of a field.
  const auto calendario = [this](QLineEdit* data) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("Im") + data->objectName());
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(QIcon(FiguraBmp(QStringLiteral("data.bmp"))));
    // The field is the context object of the connection, so the link ends with the field and the
    // lambda cannot run on a deleted one.
    connect(b, &QToolButton::clicked, data, [data] { CalendarioEm(data, data->mapToGlobal(QPoint(data->width(), 0))); });
    auto* linha = new QHBoxLayout;
    linha->addWidget(data);
    linha->addWidget(b);
    linha->addStretch(1);
    return linha;
  };

  // First page: the filter and the completion.
  auto* pagina1 = new QWidget(Paginas);
  auto* v1 = new QVBoxLayout(pagina1);
  auto* filtro = new QGroupBox(QStringLiteral(" Caracteristicas dos Eventos a serem Baixados "), pagina1);
  auto* f = new QFormLayout(filtro);
  // The helpers create each field as a child of the window; adding it to a layout then moves it
  // under that layout's group box.
  edit(MultiDocumento, "MultiDocumento");
  edit(InicioMultiVencimento, "InicioMultiVencimento", true);
  edit(FimMultiVencimento, "FimMultiVencimento", true);
  edit(DbMultiCliente, "DbMultiCliente");
  combo(MultiFormaPagamento, "MultiFormaPagamento");
  combo(MultiAtividade, "MultiAtividade");
  combo(MultiEmpresa, "MultiEmpresa");
  LbMultiCliente = new QLabel(QStringLiteral(" Cli / Fornec / Vended "), filtro);
  LbMultiAtividade = new QLabel(QStringLiteral(" Atividade do Cliente"), filtro);
  LbMultiEmpresa = new QLabel(QStringLiteral(" Empresa:"), filtro);
  f->addRow(QStringLiteral(" Número do Documento"), MultiDocumento);
  f->addRow(QStringLiteral(" Vencimento Começo"), calendario(InicioMultiVencimento));
  f->addRow(QStringLiteral(" Vencimento Fim"), calendario(FimMultiVencimento));
  f->addRow(LbMultiCliente, DbMultiCliente);
  f->addRow(QStringLiteral(" Forma de Pagamento"), MultiFormaPagamento);
  f->addRow(LbMultiAtividade, MultiAtividade);
  f->addRow(LbMultiEmpresa, MultiEmpresa);
  v1->addWidget(filtro);
  auto* completar = new QGroupBox(QStringLiteral(" Completar Lançamento com  "), pagina1);
  auto* c = new QFormLayout(completar);
  edit(MultiPagamento, "MultiPagamento", true);
  combo(MultiConta, "MultiConta");
  combo(MultiTipo, "MultiTipo");
  combo(MultiForma, "MultiForma");
  LbMultiConta = new QLabel(QStringLiteral(" Conta Corrente"), completar);
  CkBaixaConciliada = new QCheckBox(QStringLiteral("Conciliado"), completar);
  CkBaixaConciliada->setObjectName(QStringLiteral("CkBaixaConciliada"));
  c->addRow(QStringLiteral(" Data do Pagamento"), calendario(MultiPagamento));
  c->addRow(LbMultiConta, MultiConta);
  c->addRow(QStringLiteral(" Forma de Pagamento"), MultiForma);
  c->addRow(QStringLiteral(" Tipo de Lançamento"), MultiTipo);
  c->addRow(QString(), CkBaixaConciliada);
  v1->addWidget(completar);
  botao(SigaMultiBaixa, "SigaMultiBaixa", QStringLiteral("&Siga"));
  auto* saida1 = new QToolButton(pagina1);
  saida1->setObjectName(QStringLiteral("SaidaMultiBaixa"));
  saida1->setText(QStringLiteral("Esc"));
  auto* botoes1 = new QHBoxLayout;
  botoes1->addStretch(1);
  botoes1->addWidget(SigaMultiBaixa);
  botoes1->addWidget(saida1);
  v1->addLayout(botoes1);
  Paginas->addTab(pagina1, QStringLiteral("Baixa Multipla"));

  // Second page: the bank return file.
  auto* pagina2 = new QWidget(Paginas);
  auto* v2 = new QVBoxLayout(pagina2);
  auto* retorno = new QGroupBox(QStringLiteral(" Caracteristicas dos Eventos a serem Baixados "), pagina2);
  auto* r = new QFormLayout(retorno);
  edit(EdArquivoBanco, "EdArquivoBanco");
  botao(ImLocalRetornoBanco, "ImLocalRetornoBanco", QStringLiteral("..."));
  auto* arquivo = new QHBoxLayout;
  arquivo->addWidget(EdArquivoBanco, 1);
  arquivo->addWidget(ImLocalRetornoBanco);
  combo(CbBancoBaixa, "CbBancoBaixa", true);
  // The blank first item makes the user choose a bank, since the run refuses an empty name. The
  // combo is editable, so the text may also be one that is not listed here.
  CbBancoBaixa->addItems({QString(), QStringLiteral("Brasil"), QStringLiteral("Bradesco"), QStringLiteral("Itaú"),
                          QStringLiteral("Santander")});
  combo(CbBancoConta, "CbBancoConta");
  r->addRow(QStringLiteral("Local do Arquivo de retorno do Banco"), arquivo);
  r->addRow(QStringLiteral(" Banco "), CbBancoBaixa);
  r->addRow(QStringLiteral(" Conta"), CbBancoConta);
  v2->addWidget(retorno);
  // The classification of the bank fees and of the interest.
  const auto lancamento = [&](const QString& titulo, QLineEdit*& centro, const char* nomeCentro, QLineEdit*& plano,
                              const char* nomePlano) {
    // Builds one group with a result centre and an account plan field. It captures by reference,
    // which holds because it is called within FormCreate alone.
    auto* grupo = new QGroupBox(titulo, pagina2);
    auto* g = new QFormLayout(grupo);
    edit(centro, nomeCentro);
    edit(plano, nomePlano);
    g->addRow(QStringLiteral(" Centro de Resultado"), centro);
    g->addRow(QStringLiteral(" Plano de Contas"), plano);
    v2->addWidget(grupo);
  };
  lancamento(QStringLiteral(" Lançamento de Tarifa "), EdTarifaCentro, "EdTarifaCentro", EdTarifaPlano, "EdTarifaPlano");
  lancamento(QStringLiteral(" Lançamento de Juros "), EdJurosCentro, "EdJurosCentro", EdJurosPlano, "EdJurosPlano");
  botao(SigaBaixaAutomatica, "SigaBaixaAutomatica", QStringLiteral("&Siga"));
  auto* botoes2 = new QHBoxLayout;
  botoes2->addStretch(1);
  botoes2->addWidget(SigaBaixaAutomatica);
  v2->addLayout(botoes2);
  v2->addStretch(1);
  Paginas->addTab(pagina2, QStringLiteral("Baixa Automática"));

  // Third page: the readers' report.
  auto* pagina3 = new QWidget(Paginas);
  auto* v3 = new QVBoxLayout(pagina3);
  MeBaixaMultipla = new QPlainTextEdit(pagina3);
  MeBaixaMultipla->setObjectName(QStringLiteral("MeBaixaMultipla"));
  MeBaixaMultipla->setReadOnly(true);
  v3->addWidget(MeBaixaMultipla);
  // This page must stay third: baixarRetorno opens it by its index, 2.
  Paginas->addTab(pagina3, QStringLiteral("Relatorio de Baixa"));
  Paginas->setCurrentIndex(0);
  // The window also filters its own events, which lets eventFilter handle an Esc that no field
  // took.
  installEventFilter(this);

  connect(SigaMultiBaixa, &QToolButton::clicked, this, [this] { SigaMultiBaixaClick(); });
  connect(saida1, &QToolButton::clicked, this, [this] { close(); });
  connect(SigaBaixaAutomatica, &QToolButton::clicked, this, [this] { SigaBaixaAutomaticaClick(); });
  connect(ImLocalRetornoBanco, &QToolButton::clicked, this, [this] { ImLocalRetornoBancoClick(); });

  // The lists and the fee and interest defaults.
  TFormProceda& p = *FormProceda;
  // Without several companies the combo is hidden and left unfilled; SigaMultiBaixaClick then
  // leaves the company out of the filter.
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  MultiEmpresa->setVisible(multi);
  LbMultiEmpresa->setVisible(multi);
  if (multi) listaBaixaMultipla(MultiEmpresa, p.Tmp, QStringLiteral("select descricao from empresav order by descricao"));
  listaBaixaMultipla(MultiFormaPagamento, p.ConexaoFormas(), QStringLiteral("select descricao from formapag order by descricao"));
  listaBaixaMultipla(MultiForma, p.ConexaoFormas(), QStringLiteral("select descricao from formapag order by descricao"));
  listaBaixaMultipla(MultiAtividade, p.VarnelRede, QStringLiteral("select atividade from atividad order by atividade"));
  listaBaixaMultipla(MultiConta, p.VarnelRede,
                     QStringLiteral("select clienteconta from conta where coalesce(ativa,'')<>'N' order by clienteconta"));
  // No blank item here, so the first account comes selected. If no account meets the condition,
  // the combo stays empty and SigaBaixaAutomaticaClick refuses to run.
  listaBaixaMultipla(CbBancoConta, p.VarnelRede,
                     QStringLiteral("select clienteconta from conta where nossonumero>0 and coalesce(ativa,'')<>'N' "
                                    "order by clienteconta"),
                     false);
  MultiTipo->addItems({QString(), TipoLancamento::Normal, TipoLancamento::Distribuido, TipoLancamento::Distribuidor});
  // Fields 0 to 3 follow the order of the columns in the select, so both must change together. If
  // there is no row or the query fails, the four fields stay blank, and the file run is refused
  // until they are filled in.
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select baixacentroresultadotarifa,baixaplanocontatarifa,baixacentroresultadojuros,"
                            "baixaplanocontajuros from configintegrax limit 1"));
    q.Open();
    if (!q.Eof()) {
      EdTarifaCentro->setText(q.Fields(0).AsString());
      EdTarifaPlano->setText(q.Fields(1).AsString());
      EdJurosCentro->setText(q.Fields(2).AsString());
      EdJurosPlano->setText(q.Fields(3).AsString());
    }
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Baixa Multipla"), e.Mensagem);
  }
  QApplication::restoreOverrideCursor();
}

// Keeps the kind for the later steps and adapts the labels to it. The activity combo is shown for
// receivables alone, and hiding it also takes it out of the filter.
void TBaixaMultipla::PrepararTipo(const QString& tipo) {
  Tipo = tipo;
  const bool receber = tipo == TipoTitulo::AReceber;
  LbMultiAtividade->setVisible(receber);
  MultiAtividade->setVisible(receber);
  if (receber) {
    LbMultiCliente->setText(QStringLiteral(" Nome Cliente"));
    LbMultiConta->setText(QStringLiteral(" Conta Depósito"));
  } else {
    // Every kind other than receivable and open commission is labelled as a supplier;
    // DbMultiClienteEnter makes the same choice for its search table.
    LbMultiCliente->setText(tipo == TipoTitulo::ComissaoAPagar ? QStringLiteral(" Nome Vendedor")
                                                               : QStringLiteral(" Nome Fornecededor"));
    LbMultiConta->setText(QStringLiteral(" Conta Saque"));
  }
}

// The kind is set before the window is run, so that labels and filter already match when the user
// sees it.
void TBaixaMultipla::MontaBaixaMultipla(const QString& tipo) {
  PrepararTipo(tipo);
  ExecutarJanelaModal(this);
}

// The text comes right after the user's nickname, so callers begin it with a comma or a space. The
// focus then moves to the field at fault, or stays where it is when `foco` is null. The result is
// false in every case.
bool TBaixaMultipla::recusar(const QString& texto, QWidget* foco, const QString& titulo) {
  MostrarMensagem(apelido() + texto, titulo, QStringLiteral("OK"));
  if (foco) TFormProceda::FocaControle(foco);
  return false;
}

// Runs in four steps: check the dates, build the filter and the completion values, settle in the
// database, then report. Nothing is written before the checks have passed.
void TBaixaMultipla::SigaMultiBaixaClick() {
  TFormProceda& p = *FormProceda;
  try {
    // Both due dates are mandatory. An empty masked field has no day to read, so toInt gives 0 and
    // the run stops with the focus on that field; "05/03/2024" gives 5 and goes on to the full
    // date check.
    for (QLineEdit* e : {InicioMultiVencimento, FimMultiVencimento}) {
      if (e->text().left(2).trimmed().toInt() <= 0) {
        recusar(QStringLiteral(", a Data do Vencimento não pode Ficar em Branco !!!"), e);
        return;
      }
      RotinasValidacao::VerificaData(e->text(), QStringLiteral("a data do Vencimento"), e);
    }
    // The payment date is optional: without a day it skips these checks and goes into the request
    // as an invalid date.
    const bool comPagamento = MultiPagamento->text().left(2).trimmed().toInt() > 0;
    if (comPagamento) {
      RotinasValidacao::VerificaData(MultiPagamento->text(), QStringLiteral("a data do Pagamento"), MultiPagamento);
      // Takes today from the main form's date display; the first ten characters are the dd/MM/yyyy
      // part. A payment dated today is accepted, a later one is refused.
      const QDate hoje = QDate::fromString(p.DataDisplay.Text.left(10), QStringLiteral("dd/MM/yyyy"));
      if (hoje.isValid() && dataBaixaMultipla(MultiPagamento) > hoje) {
        recusar(QStringLiteral(", a Data do Pagamento não pode ser maior que a data de Hoje !!!"), MultiPagamento);
        return;
      }
    }
  } catch (const EAbort&) {
    // An EAbort raised during the checks ends the run here, before any request is built.
    return;
  }
  // Texts are trimmed, so a field holding nothing but spaces counts as blank.
  RegrasBaixa::TFiltroBaixa filtro;
  filtro.Tipo = Tipo;
  filtro.VencimentoInicio = dataBaixaMultipla(InicioMultiVencimento);
  filtro.VencimentoFim = dataBaixaMultipla(FimMultiVencimento);
  filtro.Documento = MultiDocumento->text().trimmed();
  filtro.Cliente = DbMultiCliente->text().trimmed();
  filtro.FormaPagamento = MultiFormaPagamento->currentText().trimmed();
  // isVisibleTo asks whether the combo is hidden inside this window. A combo hidden for this kind
  // or setup therefore adds no condition, whatever text it holds.
  if (MultiAtividade->isVisibleTo(this)) filtro.Atividade = MultiAtividade->currentText().trimmed();
  if (MultiEmpresa->isVisibleTo(this)) filtro.Empresa = MultiEmpresa->currentText().trimmed();
  RegrasBaixa::TCompletarBaixa completar;
  // These are the values to put on the settled titles, not conditions for finding them; the
  // payment form appears in both, from two different combos.
  completar.Pagamento = dataBaixaMultipla(MultiPagamento);
  completar.Conta = MultiConta->currentText().trimmed();
  completar.TipoLancamento = MultiTipo->currentText().trimmed();
  completar.Forma = MultiForma->currentText().trimmed();
  completar.Conciliado = CkBaixaConciliada->isChecked();
  // The time comes from the main form's clock display, with the machine's clock as fallback when
  // that text cannot be read.
  QDateTime agora = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!agora.isValid()) agora = QDateTime::currentDateTime();

  p.Aviso(QStringLiteral("Contando eventos que serão baixados... Aguarde Conclusão !!!!"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TBaixasDados::TResultadoMultipla r;
  // The error text is kept and shown later, so that the wait cursor and the notice are removed on
  // both paths before a message box opens.
  QString falha;
  try {
    r = TBaixasDados(p.VarnelRede, p.Tmp).BaixarPorFiltro(filtro, completar, apelido(), agora);
  } catch (const ErroBanco& e) {
    falha = e.Mensagem;
  }
  QApplication::restoreOverrideCursor();
  p.Aviso(QString());
  if (!falha.isEmpty()) {
    recusar(QStringLiteral(", a baixa não foi feita, nenhum lançamento foi alterado: ") + falha, nullptr);
    return;
  }
  // The log entry is written before the count is looked at, so a run that settled nothing is
  // logged too.
  p.RegistraLog(QStringLiteral("Baixa Multipla"), r.Registro);
  // The window stays open here, with the filter as typed, so that the user can change it and try
  // again.
  if (r.Baixados == 0) {
    MostrarMensagem(QStringLiteral("Nenhum Lançamento atendeu aos seus Parametros ") + apelido() +
                        QStringLiteral(", Tente outra vez !!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  MostrarMensagem(QStringLiteral("Foram Baixados ( ") + QString::number(r.Baixados) + QStringLiteral(" ) Lançamentos, ") +
                      apelido() + QStringLiteral(" !!!"),
                  QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  // Closing also deletes the window, so nothing that uses its members should be added after this
  // call.
  close();
}

// Maps the exact bank name to an entry name; any other text, a blank one included, gives an empty
// result. The accented name needs QStringLiteral, because QLatin1String would misread the UTF-8
// bytes of the "ú".
QString TBaixaMultipla::EntradaLeitor(const QString& banco) {
  if (banco == QLatin1String("Brasil")) return QStringLiteral("TBaixaMultipla.BaixaBrasil");
  if (banco == QLatin1String("Bradesco")) return QStringLiteral("TBaixaMultipla.BaixaBradesco");
  if (banco == QStringLiteral("Itaú")) return QStringLiteral("TBaixaMultipla.BaixaItau");
  if (banco == QLatin1String("Santander")) return QStringLiteral("TBaixaMultipla.BaixaSantander");
  return {};
}

// The checks run in the order of the page, and the first blank field ends the run with its own
// message, before the file is opened.
void TBaixaMultipla::SigaBaixaAutomaticaClick() {
  if (EdArquivoBanco->text().trimmed().isEmpty()) {
    recusar(QStringLiteral(" necessário definir o arquivo para leitura !!!"), EdArquivoBanco);
    return;
  }
  if (CbBancoBaixa->currentText().trimmed().isEmpty()) {
    recusar(QStringLiteral(" necessário definir o qual o banco !!!"), CbBancoBaixa);
    return;
  }
  // One message covers the four fields, and the focus goes to the first of them whichever one is
  // blank.
  for (QLineEdit* e : {EdTarifaCentro, EdTarifaPlano, EdJurosCentro, EdJurosPlano})
    if (e->text().trimmed().isEmpty()) {
      recusar(QStringLiteral(" necessário definir na configuração em Variavéis Globais Centro de Resultado e Plano de "
                             "Contas para Tarifa e Juros !!!"),
              EdTarifaCentro);
      return;
    }
  if (CbBancoConta->currentText().trimmed().isEmpty()) {
    recusar(QStringLiteral(" necessário definir a conta corrente da baixa automática !!!"), CbBancoConta);
    return;
  }
  MeBaixaMultipla->clear();
  RegrasRetorno::Banco banco;
  // `banco` is read only after BancoPorNome has returned true, so it needs no starting value.
  if (RegrasRetorno::BancoPorNome(CbBancoBaixa->currentText().trimmed(), banco)) baixarRetorno(int(banco));
}

// These four entries fix the bank themselves, whatever CbBancoBaixa shows, and go straight to
// baixarRetorno. The file, account and classification fields must be filled in beforehand.
void TBaixaMultipla::BaixaBrasil() { baixarRetorno(int(RegrasRetorno::Banco::Brasil)); }
void TBaixaMultipla::BaixaBradesco() { baixarRetorno(int(RegrasRetorno::Banco::Bradesco)); }
void TBaixaMultipla::BaixaItau() { baixarRetorno(int(RegrasRetorno::Banco::Itau)); }
void TBaixaMultipla::BaixaSantander() { baixarRetorno(int(RegrasRetorno::Banco::Santander)); }

// Reads the file, completes the request from the second page and the user data, runs it and shows
// the report. `banco` is the integer value of a RegrasRetorno::Banco and is cast back here.
void TBaixaMultipla::baixarRetorno(int banco) {
  TFormProceda& p = *FormProceda;
  TBaixaRetornoDados::TPedido pedido;
  pedido.Banco = RegrasRetorno::Banco(banco);
  pedido.NomeArquivo = EdArquivoBanco->text().trimmed();
  // The old report is cleared before the page is shown, so that after a failure nobody takes the
  // previous run's lines for this one's.
  MeBaixaMultipla->clear();
  Paginas->setCurrentIndex(2);
  // The file is read before the database is touched; if that fails, the run ends with no title
  // changed.
  if (!TBaixaRetornoDados::LerArquivo(pedido.NomeArquivo, pedido.Linhas)) {
    recusar(QStringLiteral(" não foi possível ler o arquivo ") + pedido.NomeArquivo + QStringLiteral(" !!!"),
            EdArquivoBanco);
    return;
  }
  pedido.Conta = CbBancoConta->currentText();
  pedido.TarifaCentro = EdTarifaCentro->text();
  pedido.TarifaPlano = EdTarifaPlano->text();
  pedido.JurosCentro = EdJurosCentro->text();
  pedido.JurosPlano = EdJurosPlano->text();
  pedido.Usuario = apelido();
  // The whole display text must be a dd/MM/yyyy date here; otherwise the machine's date is used.
  pedido.Hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  if (!pedido.Hoje.isValid()) pedido.Hoje = QDate::currentDate();
  // Taken from the machine's clock, whereas the filter run prefers the main form's clock display.
  pedido.Agora = QDateTime::currentDateTime();
  try {
    const TBaixaRetornoDados::TResultado r = TBaixaRetornoDados(p.VarnelRede).Baixar(pedido);
    // The report lines are joined into one text; after a database error this step is skipped and
    // the page stays empty.
    MeBaixaMultipla->setPlainText(r.Relatorio.join(QLatin1Char('\n')));
  } catch (const ErroBanco& e) {
    recusar(QStringLiteral(" a baixa automática não foi gravada, nenhum título foi baixado: ") + e.Mensagem,
            SigaBaixaAutomatica);
  }
}

void TBaixaMultipla::ImLocalRetornoBancoClick() {
  const QString pasta = FormProceda->PastaPrograma();
  // The window is set to stay on top, so it is minimized while the file dialog is open. showNormal
  // below brings it back after a cancel as well.
  showMinimized();
  const QString arquivo = QFileDialog::getOpenFileName(this, QString(), pasta + QStringLiteral("/banco"),
                                                       QStringLiteral("Documentos (*.dat *.doc *.txt *.*)"));
  // A cancelled dialog returns an empty name, and the path already in the field is then kept.
  if (!arquivo.isEmpty() && QFileInfo::exists(arquivo)) EdArquivoBanco->setText(arquivo);
  showNormal();
}

// Chooses the table and name column to search by the current kind: customers for receivables,
// salesmen for open commissions, suppliers for everything else. It runs each time the field gains
// focus, so a change of kind takes effect at the next entry.
void TBaixaMultipla::DbMultiClienteEnter() {
  ArgumentosPesquisaCombo a;
  if (Tipo == TipoTitulo::AReceber) {
    a.Tabela = QStringLiteral("cliente");
    a.Coluna = QStringLiteral("fantasia");
  } else if (Tipo == TipoTitulo::ComissaoAPagar) {
    a.Tabela = QStringLiteral("vendedor");
    a.Coluna = QStringLiteral("nome");
  } else {
    a.Tabela = QStringLiteral("fornec");
    a.Coluna = QStringLiteral("fantasia");
  }
  a.Banco = QStringLiteral("rede");
  a.ControleDestino = DbMultiCliente;
  a.SoDaLista = false;
  ListaSobCampo(a, DbMultiCliente, 12);
  FormProceda->PesquisaCombo(a);
}

// Closes on the answer "SIM" alone; any other answer leaves the window and its fields as they are.
void TBaixaMultipla::perguntarSaida() {
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja sair da baixa multipla ?"), kResponda, QStringLiteral("?"), 0,
                      CorMensagem::Amarelo) == QLatin1String("SIM"))
    close();
}

// Returning true consumes the event; whatever is not consumed goes on to the base class and then
// to the widget. The window itself is handled first, apart from the fields, because it reacts to
// Esc only.
bool TBaixaMultipla::eventFilter(QObject* objeto, QEvent* evento) {
  // Esc from any page (the report's text, the tabs) reaches the window
  // itself: it asks, as from a field.
  if (objeto == this) {
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
      perguntarSaida();
      return true;
    }
    return QWidget::eventFilter(objeto, evento);
  }
  auto* campo = qobject_cast<QWidget*>(objeto);
  if (!campo) return QWidget::eventFilter(objeto, evento);
  switch (evento->type()) {
    // The yellow background applies to text fields; a combo that gains focus passes through
    // unchanged.
    case QEvent::FocusIn:
      if (auto* e = qobject_cast<QLineEdit*>(campo)) {
        QPalette cores = e->palette();
        cores.setColor(QPalette::Base, kAmareloBaixaMultipla);
        e->setPalette(cores);
        // A focus that returns because a popup closed is ignored, or closing the search list would
        // open it again at once.
        if (e == DbMultiCliente && evento->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
          DbMultiClienteEnter();
      }
      break;
    case QEvent::FocusOut:
      // An empty palette drops the yellow and lets the field follow the application's colours
      // again.
      if (auto* e = qobject_cast<QLineEdit*>(campo)) e->setPalette(QPalette());
      // Tab out of MultiTipo goes back to the first due date, so that the keyboard cycles through
      // the page. Leaving by mouse or Shift+Tab has another reason value and is not redirected.
      if (campo == MultiTipo && static_cast<QFocusEvent*>(evento)->reason() == Qt::TabFocusReason)
        TFormProceda::FocaControle(InicioMultiVencimento);
      break;
    case QEvent::KeyPress: {
      ReiniciarTempoFilme();
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      // Ctrl+Delete is swallowed, so a field does not perform its own deletion for that key.
      if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier)) return true;
      // F1 opens one general topic, while the context menu event below opens the topic named after
      // the field.
      if (tecla->key() == Qt::Key_F1) {
        FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
        return true;
      }
      if (tecla->key() == Qt::Key_Escape) {
        perguntarSaida();
        return true;
      }
      // Enter moves to the next field as Tab would; on MultiTipo it jumps to the first due date,
      // as the FocusOut case does for Tab.
      if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        if (campo == MultiTipo)
          TFormProceda::FocaControle(InicioMultiVencimento);
        else
          focusNextChild();
        return true;
      }
      break;
    }
    // The right click opens the field's help in place of the usual edit menu. The topic is the
    // object name, so renaming a field also changes the topic it asks for.
    case QEvent::ContextMenu:
      FormProceda->ChamaAjuda(campo->objectName());
      return true;
    default:
      break;
  }
  return QWidget::eventFilter(objeto, evento);
}
