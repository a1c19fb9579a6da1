/*
 * Takes the medicines of a sale through the phases of the Farmácia Popular programme, calling its
 * web service and storing each answer. ExecutarAcao starts a phase. The request and the refund
 * share one modal grid, while confirmation and linked receipt run with messages alone; each finds
 * its rows by the status stored before it. The grid shows m_linhas row for row, and m_modo with
 * m_editaDevolvida decides which cells can be typed, so these are set before mostrar. Typed text
 * counts once gravarLinha has stored it, because sending and refunding read the request again from
 * the database.
 */
#include "verticals/telas/farmacia_popular.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/aplicacao.h"
#include "platform/estacao_farmacia.h"
#include "platform/impressora_sistema.h"
#include "platform/servico_farmacia.h"
#include "platform/transporte_soap.h"
#include "shared/delegado_enter.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// The list's columns: the medicine, what the pharmacist types (the
// quantities last), then what the programme and the phases filled in.
enum ColunaFarmacia {
  // The order is relied on elsewhere: kTitulosFarmacia and the `valores` array in mostrar are
  // matched to it by position, and mostrar treats cfCpf to cfSolicitada (2 to 7) as one typed
  // range. A new column needs its title and its value at the same position in both;
  // cfTotalColunas, last, is the count, 24.
  cfDescricao, cfBarra, cfCpf, cfDataReceita, cfCrm, cfCrmUf, cfPrescrita, cfSolicitada, cfCodigo, cfStatus,
  cfAutorizacao, cfCancelamento, cfCupom, cfNumero, cfDataSolicitacao, cfDataConfirmacao, cfVendedor, cfMaquina,
  cfEmpresa, cfAmbiente, cfPaciente, cfSus, cfAutorizada, cfDevolvida, cfTotalColunas
};

const char* const kTitulosFarmacia[] = {
    "Descrição", "Cod. Fornec(Barra)", "CPF Cliente", "Data Receita", "CRM Médico", "UF-CRM", "Qtde Presc",
    "Qtde Solicit", "Cod.Solcitação", "Status", "Cod. Autorização", "Cod. Cancelamento", "Cupom Fiscal", "Número",
    "Data Solicitação", "Data Conf", "Vendedor", "Máquina", "Empresa", "Ambiente", "R$ Paciente", "R$ SUS",
    "Qtde Autoriz", "Qtde Devolvida"};

const QString kErro = QStringLiteral("ERRO");
const QString kSucesso = QStringLiteral("SUCESSO");

// Brazilian form with two decimals: 1234.5 becomes "1.234,50".
QString farmaciaNumero(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
// Reverses farmaciaNumero. The dots go first as thousands separators, then the comma becomes the
// decimal point: "1.234,50" turns into "1234.50" and reads 1234.5. A dot is therefore never a
// decimal mark here, and empty or unreadable text gives 0.
double farmaciaLerNumero(const QString& t) { return QString(t).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

// "10/12/2026 09:30:00" as typed through the mask, or its 14 digits.
QDateTime farmaciaLerDataHora(const QString& texto) {
  // Separators are dropped, so the number of digits decides the format. Eight digits are a date
  // alone and get midnight; fourteen carry the time. Another length, such as the 12 digits of
  // "10/12/2026 09:30", gives an invalid date and time, which the grid shows as an empty cell.
  const QString d = RotinasTexto::SoNumeros(texto);
  if (d.size() == 8) return QDateTime(QDate::fromString(d, QStringLiteral("ddMMyyyy")), QTime(0, 0));
  return d.size() == 14 ? QDateTime::fromString(d, QStringLiteral("ddMMyyyyHHmmss")) : QDateTime();
}

void farmaciaErro(const QString& texto, int cor = CorMensagem::Vermelho) {
  MostrarMensagem(texto, kErro, QStringLiteral("OK"), 0, cor);
}

}  // namespace

// Builds the whole window and then reads the company's settings and creates the service client, so
// both are ready before ExecutarAcao runs, also for the phases that never show the grid. An
// exception thrown here goes to the code that creates the window, not to the handler in
// ExecutarAcao.
TformFarmacia::TformFarmacia(QWidget* parent) : QDialog(parent), m_dados(hub().VarnelRede, hub().VarnelLocal, hub().ConexaoFormas()) {
  setObjectName(QStringLiteral("TformFarmacia"));
  setWindowTitle(QStringLiteral("Autorizador Farmácia Popular - SUS"));
  auto* layout = new QVBoxLayout(this);
  Titulo = new QLabel(QStringLiteral("  Aqui Tem FARMÁCIA Popular"), this);
  Titulo->setStyleSheet(QStringLiteral("font-size:16pt;font-weight:bold;color:#00308a"));
  layout->addWidget(Titulo);
  Grade = new QTableWidget(0, cfTotalColunas, this);
  Grade->setObjectName(QStringLiteral("Grade"));
  QStringList titulos;
  for (const char* t : kTitulosFarmacia) titulos << QString::fromUtf8(t);
  Grade->setHorizontalHeaderLabels(titulos);
  Grade->setSelectionMode(QAbstractItemView::SingleSelection);
  Grade->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed);
  Grade->setStyleSheet(QStringLiteral("QTableWidget::item:focus{background:yellow;color:black}"));
  // Lets eventFilter see Enter on the grid itself, when no cell editor is open.
  Grade->installEventFilter(this);
  layout->addWidget(Grade, 1);
  // The editor closed by Enter moves on as Enter on the list does, before
  // the next key is read: the quantities typed on without waiting go to
  // their own cells, and a button's key typed right after the last one finds
  // the row saved and the list on its next cell.
  Grade->setItemDelegate(new TDelegadoEnterImediato(Grade));
  connect(Grade->itemDelegate(), &QAbstractItemDelegate::closeEditor, m_fim.Contexto(),
          [this](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
            // The hint tells how the editor ended: Enter submits and moves on, while Esc reverts
            // and leaves the current cell where it is.
            if (dica == QAbstractItemDelegate::SubmitModelCache) avancarColuna();
          });
  connect(Grade, &QTableWidget::currentCellChanged, this, [this](int linha) { mostrarLinha(linha); });
  Mensagens = new QPlainTextEdit(this);
  Mensagens->setObjectName(QStringLiteral("Mensagens"));
  Mensagens->setReadOnly(true);
  Mensagens->setMaximumHeight(90);
  Mensagens->setPlaceholderText(QStringLiteral("Mensagens"));
  layout->addWidget(Mensagens);

  PainelFiltro = new QWidget(this);
  PainelFiltro->setObjectName(QStringLiteral("PainelFiltro"));
  auto* filtro = new QGridLayout(PainelFiltro);
  // Creates the field straight into the member passed by reference, with its label above it in the
  // same grid column. The event filter gives these fields Enter as Tab.
  auto caixa = [&](QLineEdit*& edit, const char* nome, const char* rotulo, int coluna) {
    edit = new QLineEdit(PainelFiltro);
    edit->setObjectName(QLatin1String(nome));
    edit->installEventFilter(this);
    filtro->addWidget(new QLabel(QString::fromUtf8(rotulo), PainelFiltro), 0, coluna);
    filtro->addWidget(edit, 1, coluna);
  };
  caixa(EdCodigoAutorizacao, "EdCodigoAutorizacao", "Codigo Autorização", 0);
  caixa(EdDataSolicitacao, "EdDataSolicitacao", "Data Solicitação", 1);
  caixa(EdCpfCliente, "EdCpfCliente", "CPF Cliente", 2);
  caixa(EdCodFornecedor, "EdCodFornecedor", "Cod. Fornecedor", 3);
  EdDataSolicitacao->setInputMask(QStringLiteral("99/99/9999;_"));
  BtFiltrar = new QPushButton(QStringLiteral("Filtrar"), PainelFiltro);
  BtFiltroCancelar = new QPushButton(QStringLiteral("Cancelar"), PainelFiltro);
  BtFiltroFechar = new QPushButton(QStringLiteral("Fechar"), PainelFiltro);
  // Push buttons in a QDialog are auto-default, so Enter could press one of them; here Enter
  // belongs to the fields and the list.
  for (QPushButton* b : {BtFiltrar, BtFiltroCancelar, BtFiltroFechar}) b->setAutoDefault(false);
  filtro->addWidget(BtFiltrar, 1, 4);
  filtro->addWidget(BtFiltroCancelar, 1, 5);
  filtro->addWidget(BtFiltroFechar, 1, 6);
  PainelFiltro->hide();
  layout->addWidget(PainelFiltro);

  // The buttons in two rows, so the window fits a small screen; each with
  // the Alt key of its underlined letter.
  auto* botoes = new QGridLayout;
  int botoesPostos = 0;
  auto botao = [&](QPushButton*& b, const char* nome, const char* texto) {
    b = new QPushButton(QString::fromUtf8(texto), this);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    b->installEventFilter(this);
    // Four buttons to a row: the fifth, with botoesPostos at 4, goes to row 1, column 0.
    botoes->addWidget(b, botoesPostos / 4, botoesPostos % 4);
    ++botoesPostos;
  };
  botao(btEnviaSolicitacao, "btEnviaSolicitacao", "&Enviar solicitação ao SUS");
  botao(btEstorno, "btEstorno", "Es&tornar medicamentos / Cancelar");
  botao(btConsultar, "btConsultar", "&Verifica status da solicitação");
  botao(BtAlterar, "BtAlterar", "E&ditar medicamento");
  botao(FiltroOff, "FiltroOff", "Filtro desativado  Alt + F");
  botao(BtGravar, "BtGravar", "&Gravar");
  botao(BtSaida, "BtSaida", "Sair");
  layout->addLayout(botoes);
  connect(btEnviaSolicitacao, &QPushButton::clicked, this, &TformFarmacia::btEnviaSolicitacaoClick);
  connect(btEstorno, &QPushButton::clicked, this, &TformFarmacia::btEstornoClick);
  connect(btConsultar, &QPushButton::clicked, this, &TformFarmacia::btConsultarClick);
  connect(BtAlterar, &QPushButton::clicked, this, &TformFarmacia::BtAlterarClick);
  connect(FiltroOff, &QPushButton::clicked, this, &TformFarmacia::FiltroOffClick);
  connect(BtGravar, &QPushButton::clicked, this, &TformFarmacia::BtGravarClick);
  connect(BtSaida, &QPushButton::clicked, this, &TformFarmacia::BtSaidaClick);
  connect(BtFiltrar, &QPushButton::clicked, this, &TformFarmacia::BtFiltrarClick);
  connect(BtFiltroCancelar, &QPushButton::clicked, this, &TformFarmacia::BtFiltroCancelarClick);
  connect(BtFiltroFechar, &QPushButton::clicked, PainelFiltro, &QWidget::hide);
  // The caption of FiltroOff has no "&" letter, so its Alt key needs a shortcut of its own.
  auto* atalho = new QShortcut(QKeySequence(QStringLiteral("Alt+F")), this);
  connect(atalho, &QShortcut::activated, this, &TformFarmacia::FiltroOffClick);
  // As wide as the list wants, within the screen.
  const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // The margins leave room for the window's frame. On an 800 by 600 area this gives 784 by 560; on
  // the 1024 by 768 fallback, 1000 by 560.
  resize(std::min(1000, tela.width() - 16), std::min(560, tela.height() - 40));

  // FormCreate: the company's settings and the service of its environment.
  m_empresa = m_dados.LerEmpresa(hub().EmpresaPadrao.Text);
  TEnderecoFarmacia endereco;
  endereco.Host = m_empresa.Host;
  endereco.EspacoNomes = m_empresa.EspacoNomes;
  // An empty setting stays empty and an absolute path is used as it is; a relative one is taken
  // from the program's folder rather than from the current directory.
  endereco.ArquivoCA = m_empresa.ArquivoCA.isEmpty() || QDir::isAbsolutePath(m_empresa.ArquivoCA)
                           ? m_empresa.ArquivoCA
                           : QDir(hub().PastaPrograma()).filePath(m_empresa.ArquivoCA);
  endereco.Homologacao = AmbienteHomologacao(m_empresa.Ambiente);
  m_servico = std::make_unique<ServicoSolicitacaoWS>(endereco);
}

TformFarmacia::~TformFarmacia() = default;

// Entry for every phase; a text that LerAcaoFarmacia does not recognise does nothing. A database
// error thrown by a phase ends up here, where the notice is emptied first because the phase may
// have been interrupted with its notice still showing.
void TformFarmacia::ExecutarAcao(const QString& acao, const QString& numero) {
  const AcaoFarmacia a = LerAcaoFarmacia(acao);
  if (a == AcaoFarmacia::Nenhuma) return;
  m_numero = numero;
  try {
    switch (a) {
      case AcaoFarmacia::Abrir: abrir(); break;
      case AcaoFarmacia::Confirmar: confirmar(numero); break;
      case AcaoFarmacia::Vinculado: vinculado(numero); break;
      case AcaoFarmacia::Cancelar: cancelar(); break;
      case AcaoFarmacia::Nenhuma: break;
    }
  } catch (const ErroBanco& e) {
    hub().Aviso(QString());
    farmaciaErro(e.Mensagem);
  }
}

QString TformFarmacia::ProximoCodigoSolicitacao() {
  return CodigoSolicitacaoSeguinte(m_dados.UltimoCodigo(hub().EmpresaPadrao.Text, hub().NumeroCaixa.Text));
}

// Two logins travel with each call: the pharmacy's, from the settings read at construction, and
// the seller's, looked up by the current user's nickname each time, so a change of user takes
// effect on the next call.
UsuarioFarmaciaDTO TformFarmacia::montaCredenciais() {
  UsuarioFarmaciaDTO u;
  u.usuarioFarmacia = m_empresa.Usuario;
  u.senhaFarmacia = m_empresa.Senha;
  m_dados.LerVendedor(hub().ApelidoUsuario.Text, u.usuarioVendedor, u.senhaVendedor);
  return u;
}

// The request code is counted per company and register, as ProximoCodigoSolicitacao shows, so the
// code alone does not identify a request.
TChaveSolicitacao TformFarmacia::chave(const TLinhaFarmacia& l) const {
  return {l.Empresa, l.Maquina, l.CodigoSolicitacao};
}

void TformFarmacia::falhaDoServico(const std::exception& erro) {
  hub().Aviso(QString());
  farmaciaErro(QStringLiteral("Falha na comunicação com o servidor do programa Farmácia Popular: ") +
               QString::fromUtf8(erro.what()));
}

// --- request mode --------------------------------------------------------

void TformFarmacia::abrir() {
  TFormProceda& p = hub();
  const QList<TItemVendaFarmacia> itens = m_dados.ItensVenda();
  if (itens.isEmpty()) {
    farmaciaErro(QStringLiteral("Lançe o medicamento antes de solicitar!"));
    return;
  }
  // A request left pending at this register is taken up again instead of opening a second one for
  // the same sale. Only when there is none is a new request stored from the sale's items, with the
  // customer's CPF already filled in.
  QList<TLinhaFarmacia> pendentes = m_dados.Pendentes(p.EmpresaPadrao.Text, p.NumeroCaixa.Text);
  if (pendentes.isEmpty()) {
    QString vendedor, cliente;
    m_dados.CabecalhoVenda(vendedor, cliente);
    const QString cpf = m_dados.CpfCliente(cliente);
    // The request is dated by the date the main window displays, not by the computer's clock.
    m_dados.AbrirSolicitacao(p.EmpresaPadrao.Text, p.NumeroCaixa.Text, QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy")), vendedor, cpf,
                             m_empresa.Ambiente, itens);
    // Read back so that the grid holds the stored rows, with the Recno by which a row is found
    // again later.
    pendentes = m_dados.Pendentes(p.EmpresaPadrao.Text, p.NumeroCaixa.Text);
  }
  mostrarModal(Modo::Solicitacao, pendentes);
}

void TformFarmacia::mostrarModal(Modo modo, const QList<TLinhaFarmacia>& linhas) {
  const bool solicitacao = modo == Modo::Solicitacao;
  // Mode and refund flag come before mostrar, which uses them to decide which cells can be typed.
  // Clearing the flag here ends a refund edit left over from an earlier opening.
  m_modo = modo;
  m_editaDevolvida = false;
  mostrar(linhas);
  colunasValores(solicitacao);
  btEnviaSolicitacao->setVisible(solicitacao);
  for (QWidget* w : {static_cast<QWidget*>(btEstorno), static_cast<QWidget*>(btConsultar),
                     static_cast<QWidget*>(BtAlterar), static_cast<QWidget*>(FiltroOff)})
    w->setVisible(!solicitacao);
  Grade->setFocus();
  // A request starts on the prescription date, the first column after the CPF. Being outside
  // mostrar's signal blocker, this move also brings up the row's message.
  if (Grade->rowCount() > 0) Grade->setCurrentCell(0, solicitacao ? cfDataReceita : cfDescricao);
  ExecutarModal(*this);
}

// Saves the current row, reads the whole request again and checks it before a single call to the
// service. The other rows go as they are stored, so what was typed in them counts only if it was
// saved when their quantities were left. A refusal at any check returns before anything is sent.
void TformFarmacia::btEnviaSolicitacaoClick() {
  const int atual = Grade->currentRow();
  if (atual < 0 || atual >= m_linhas.size()) return;
  if (m_linhas[atual].Status == EstadoFarmacia::Aberto && !gravarLinha(atual, true)) return;
  const QList<TLinhaFarmacia> linhas = m_dados.DaSolicitacao(chave(m_linhas[atual]));
  if (linhas.isEmpty()) return;
  // The request has one header (CPF, doctor, prescription date) for all its medicines. It comes
  // from the row the cursor is on, found again by Recno among the rows just read, or from the
  // first row if that one is gone.
  TLinhaFarmacia linha = linhas.first();
  for (const TLinhaFarmacia& l : linhas)
    if (l.Recno == m_linhas[atual].Recno) linha = l;
  if (const QString recusa = RecusaSolicitacao(linha, m_empresa.Cnpj); !recusa.isEmpty()) {
    farmaciaErro(recusa);
    return;
  }
  const UsuarioFarmaciaDTO credenciais = montaCredenciais();
  // Every medicine is checked before the first is sent, since they all travel in one request.
  for (const TLinhaFarmacia& l : linhas)
    if (const QString recusa = RecusaMedicamento(l); !recusa.isEmpty()) {
      farmaciaErro(recusa);
      return;
    }
  const SolicitacaoDTO s = montaSolicitacao(linha, linha.DataReceita.date(), linhas);
  AutorizacaoDTO r;
  std::optional<std::runtime_error> falha;
  try {
    r = m_servico->executarSolicitacao(s, credenciais);
  } catch (const std::runtime_error& e) {
    // The exception is kept, with its text, so that it can be reported after the general message
    // below.
    falha.emplace(e);
  }
  // The answer is looked at also when the call failed (then it is empty).
  const QString texto = QStringLiteral("Codigo retornado : ") + r.inAutorizacaoSolicitacao + QStringLiteral(" - Mensagem : ") +
                        r.descMensagemErro + QStringLiteral(" - Nr. autorizacao : ") + r.nuAutorizacao;
  if (SolicitacaoAutorizada(r.inAutorizacaoSolicitacao)) {
    // Stored before the message is shown, so the authorisation is already on record while the user
    // reads it.
    m_dados.GravarPreAutorizacao(chave(linha), HistoricoFase1(r.descMensagemErro),
                                 RotinasTexto::SoNumeros(r.nuAutorizacao));
    MostrarMensagem(texto, kSucesso, QStringLiteral("OK"), 0, CorMensagem::Verde);
    // m_linhas still holds the rows as they were before the answer, some of them open. The flag
    // keeps podeFechar from asking whether to abandon them, which would delete this register's
    // open rows.
    m_fechando = true;
    accept();
    return;
  }
  farmaciaErro(texto);
  if (falha) falhaDoServico(*falha);
  Grade->setFocus();
  // After a refusal the pending rows are reloaded from the database, ready to be corrected and
  // sent again.
  mostrar(m_dados.Pendentes(hub().EmpresaPadrao.Text, hub().NumeroCaixa.Text));
}

// Shared by the sending and the status query. `linha` supplies the header and `linhas` one
// medicine each. The date is a separate parameter because the two callers put a different one in
// the station text: the prescription's when sending, the request's when querying.
SolicitacaoDTO TformFarmacia::montaSolicitacao(const TLinhaFarmacia& linha, const QDate& dataEstacao,
                                              const QList<TLinhaFarmacia>& linhas) const {
  SolicitacaoDTO s;
  s.coSolicitacaoFarmacia = linha.CodigoSolicitacao;
  s.nuCnpj = m_empresa.Cnpj.trimmed();
  s.nuCpf = linha.CpfCli;
  s.nuCrm = linha.Crm;
  s.sgUfCrm = linha.CrmUf;
  s.dtEmissaoReceita = linha.DataReceita;
  // The station text is derived from the CNPJ, CPF, CRM and state set just above, so these have to
  // be filled first.
  s.dnaEstacao = PegaSolicitacao(s.nuCnpj, s.nuCpf, s.nuCrm, s.sgUfCrm, dataEstacao.toString(QStringLiteral("dd/MM/yyyy")));
  for (const TLinhaFarmacia& l : linhas) {
    MedicamentoDTO m;
    m.coCodigoBarra = l.CodigoFornecedor;
    m.qtSolicitada = l.QtdeSolicitada;
    m.qtPrescrita = l.QtdePrescrita;
    m.vlPrecoVenda = l.PrecoVenda;
    m.dsUnidApresentacao = l.Unidade;
    s.arrMedicamentoDTO << m;
  }
  return s;
}

// --- confirmation and receipt (register, no screen) ---------------------------

void TformFarmacia::confirmar(const QString& numero) {
  TFormProceda& p = hub();
  QList<TLinhaFarmacia> linhas = m_dados.DaVenda(p.EmpresaPadrao.Text, p.NumeroCaixa.Text, numero, EstadoFarmacia::PreAutorizado);
  if (linhas.isEmpty()) {
    // When no row is pre-authorised but some already await closing, the confirmation has been made
    // before and the repeated call ends quietly. The error is for a sale with neither.
    if (m_dados.DaVenda(p.EmpresaPadrao.Text, p.NumeroCaixa.Text, numero, EstadoFarmacia::AguardandoFechamento).isEmpty())
      farmaciaErro(QStringLiteral("Não foi encontrada movimento de medicamento Pré-Autorização ou aguardando fechamento "
                                  "de cupom!"));
    return;
  }
  // ConfirmaAutorizacao
  const TLinhaFarmacia primeira = linhas.first();
  if (const QString recusa = RecusaConfirmacao(primeira); !recusa.isEmpty()) {
    farmaciaErro(recusa);
    return;
  }
  const TChaveSolicitacao c = chave(primeira);
  linhas.clear();
  // The sale's rows served to find the request; from here on the list is the request itself,
  // limited to the first row's CPF. GravarConfirmacao gets the same key and CPF, so the rows
  // matched against the answer and the rows stored are chosen alike.
  for (const TLinhaFarmacia& l : m_dados.DaSolicitacao(c))
    if (l.CpfCli == primeira.CpfCli) linhas << l;
  ConfirmacaoDTO dto;
  dto.coSolicitacaoFarmacia = primeira.CodigoSolicitacao;
  dto.nuAutorizacao = RotinasTexto::SoNumeros(primeira.CodigoAutSus);
  // Read once into the DTO and stored from there after the call, so the database keeps the very
  // number that was sent.
  dto.nuCupomFiscal = NumeroCupomFiscal;
  ConfirmacaoAutorizacaoDTO r;
  p.Aviso(QStringLiteral("Enviando confirmação para o MS"));
  try {
    r = m_servico->confirmarAutorizacao(dto, montaCredenciais());
  } catch (const std::runtime_error& e) {
    falhaDoServico(e);
    return;
  }
  p.Aviso(QString());
  // A refusal stores nothing: the rows stay pre-authorised and the confirmation can be tried
  // again.
  if (!AutorizacaoConfirmada(r.inAutorizacaoSolicitacao)) {
    MostrarMensagem(QStringLiteral("Codigo retornado : ") + r.inAutorizacaoSolicitacao + QStringLiteral("\r Mensagem         : ") +
                        r.descMensagemErro + QStringLiteral("\r Nr. autorizacao  : ") + r.nuAutorizacao,
                    QStringLiteral("Erro"), QStringLiteral("OK"));
    return;
  }
  // Each answer goes to the row of its own barcode: the programme need not
  // answer in the order it was asked; an answer for no row is logged.
  QList<TFarmaciaDados::TValoresMedicamento> valores;
  for (const MedicamentoDTO& m : r.arrMedicamentoDTO) {
    const int i = LinhaDaRespostaFarmacia(linhas, m.coCodigoBarra);
    if (i < 0) {
      p.RegistraLog(QStringLiteral("Farmácia Popular"),
                    QStringLiteral("Resposta para o código de barras [") + m.coCodigoBarra +
                        QStringLiteral("] que não está na solicitação ") + primeira.CodigoSolicitacao);
      continue;
    }
    // The barcode stored is the one of the matched row, not the text of the answer, so the update
    // finds its row even if the two are written differently.
    valores << TFarmaciaDados::TValoresMedicamento{linhas[i].CodigoFornecedor, m.qtAutorizada,
                                                    m.vlPrecoSubsidiadoPaciente, m.vlPrecoSubsidiadoMS};
  }
  m_dados.GravarConfirmacao(c, primeira.CpfCli, HistoricoFase2(r.descMensagemErro, r.statusConfirmacao),
                            QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy")), dto.nuCupomFiscal, valores);
  MostrarMensagem(QStringLiteral(" Codigo retornado : ") + r.inAutorizacaoSolicitacao + QStringLiteral(" - Mensagem         : ") +
                      r.descMensagemErro + QStringLiteral(" - Nr. autorizacao  : ") + r.nuAutorizacao +
                      QStringLiteral(" :: Para verificar o detalhe dos medicamentos quantidade autorizada, ") +
                      QStringLiteral("valores e etc feche a tela do pagamento e na tela principal clique em ") +
                      QStringLiteral("Consultar e localize o movimento com este n° de Autorização ") + r.nuAutorizacao,
                  kSucesso, QStringLiteral("OK"), 0, CorMensagem::Verde, 15);
  double sus = 0, venda = 0;
  // Read again because the subsidised values were only just stored by GravarConfirmacao. The
  // stored row values are added as they are: rows with 9.00 and 4.50 in VLSus and 10.00 and 5.00
  // in PrecoVenda pass 13.50 and 15.00 to the split.
  for (const TLinhaFarmacia& l : m_dados.DaSolicitacao(c)) {
    sus += l.VLSus;
    venda += l.PrecoVenda;
  }
  m_dados.DividirPagamento(m_empresa.Pagamento, DividirPagamentoFarmacia(sus, venda));
}

void TformFarmacia::vinculado(const QString& numero) {
  TFormProceda& p = hub();
  QList<TLinhaFarmacia> linhas;
  // A row with no authorised quantity has nothing to acknowledge and is left out. If none remains,
  // the phase ends without a message. Printing depends on confirmaRecebimento, which puts the
  // receipt's text in MemoApoio.
  for (const TLinhaFarmacia& l :
       m_dados.DaVenda(p.EmpresaPadrao.Text, p.NumeroCaixa.Text, numero, EstadoFarmacia::AguardandoFechamento))
    if (l.QtdeAutorizada > 0) linhas << l;
  if (linhas.isEmpty() || !confirmaRecebimento(linhas)) return;
  imprimirVinculado(numero, linhas);
}

bool TformFarmacia::confirmaRecebimento(const QList<TLinhaFarmacia>& linhas) {
  TFormProceda& p = hub();
  RecebimentoDTO dto;
  // Authorisation and fiscal receipt number come from the first row, so the rows given here must
  // belong to one authorisation; chave(linhas.first()) below relies on the same.
  dto.nuAutorizacao = linhas.first().CodigoAutSus;
  dto.nuCupomFiscal = linhas.first().CupomFiscal;
  for (const TLinhaFarmacia& l : linhas) {
    MedicamentoDTO m;
    m.coCodigoBarra = l.CodigoFornecedor;
    m.qtAutorizada = l.QtdeAutorizada;
    m.vlPrecoSubsidiadoMS = l.VLSus;
    m.vlPrecoSubsidiadoPaciente = l.VLPaciente;
    dto.arrMedicamentoDTO << m;
  }
  ConfirmacaoRecebimentoDTO r;
  std::optional<std::runtime_error> falha;
  try {
    r = m_servico->confirmarRecebimento(dto, montaCredenciais());
  } catch (const std::runtime_error& e) {
    falha.emplace(e);
  }
  // A call that failed leaves `r` empty and takes this same path, with its own message after the
  // general one. Nothing is stored or printed then.
  if (!RecebimentoConfirmado(r.codigoRetorno)) {
    farmaciaErro(apelido() + QStringLiteral(" , Não foi possível continuar. Codigo retornado : ") + r.codigoRetorno +
                 QStringLiteral(" - Mensagem : ") + r.mensagemRetorno + QLatin1Char('\r'));
    if (falha) falhaDoServico(*falha);
    return false;
  }
  // MemoApoio belongs to the main window and carries the receipt from here to the text file and on
  // to imprimirVinculado.
  p.MemoApoio = MontaCupomVinculado(r.cupomVinculado);
  const QString arquivo = QDir(p.PastaPrograma()).filePath(QStringLiteral("cupomvinculado.txt"));
  p.EscreveTxtMemoApoio(arquivo);
  // The file as written is what each row keeps of the linked receipt.
  QFile lido(arquivo);
  // Read as Latin-1. If the file cannot be opened the text is empty, and the receipt is still
  // recorded, since the service has already accepted it.
  const QString texto = lido.open(QIODevice::ReadOnly) ? QString::fromLatin1(lido.readAll()) : QString();
  m_dados.GravarRecebimento(chave(linhas.first()), HistoricoFase3(r.mensagemRetorno, r.statusRecebimento), texto);
  MostrarMensagem(r.statusRecebimento, kSucesso, QStringLiteral("OK"), 0, CorMensagem::Verde, 5);
  return true;
}

void TformFarmacia::imprimirVinculado(const QString& numero, const QList<TLinhaFarmacia>& linhas) {
  TFormProceda& p = hub();
  const QString forma = m_dados.CodigoFormaPagamento(m_empresa.Pagamento);
  double sus = 0;
  // The total is taken from the rows now stored as closed, not from `linhas`, which were read
  // before the receipt was recorded.
  for (const TLinhaFarmacia& l : m_dados.DaVenda(p.EmpresaPadrao.Text, p.NumeroCaixa.Text, numero, EstadoFarmacia::VendaFechada))
    sus += l.VLSus;
  // A copy, so that a change to the shared memo during printing does not alter the lines being
  // printed.
  const QStringList texto = p.MemoApoio;
  p.Aviso(QStringLiteral("Impressão cupom vinculado - Recebido do MS"));
  if (GrImpFiscal) {
    try {
      // The lines are sent only if the linked receipt opened. The sum of doubles is rounded to two
      // decimals for the printer.
      if (GrImpFiscal->AbreComprovanteNaoFiscalVinculado(forma, linhas.first().CupomFiscal, QString(),
                                                         RotinasNumero::Arredonda2(sus)))
        for (const QString& linha : texto) GrImpFiscal->UsaComprovanteNaoFiscalVinculado(linha);
    } catch (const EAbort&) {
    }
    // Runs whether the printing finished, did not open or was aborted by EAbort, so a receipt is
    // not left open on the printer.
    GrImpFiscal->FechaComprovanteNaoFiscalVinculado();
  }
  p.Aviso(QString());
}

// --- refund and query mode --------------------------------------------------

void TformFarmacia::cancelar() { mostrarModal(Modo::Cancelamento, m_dados.Lista(hub().EmpresaPadrao.Text, {}, 50)); }

void TformFarmacia::BtAlterarClick() {
  const int atual = Grade->currentRow();
  if (atual < 0 || atual >= m_linhas.size()) return;
  if (m_linhas[atual].Status == EstadoFarmacia::Cancelado) {
    farmaciaErro(QStringLiteral("Não é possivél alterar registro com este status[") + m_linhas[atual].Status +
                 QStringLiteral("]!"));
    return;
  }
  // Only the answer "SIM" goes on; anything else, including the question ending without a choice,
  // leaves the row as it is.
  if (MostrarMensagem(apelido() + QStringLiteral(" deseja realmente alterar este registro?"), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo, 20) != QLatin1String("SIM"))
    return;
  // Set before mostrar so that the returned quantity can be typed. The grid then narrows to the
  // request of the chosen row, with the value columns shown so that the authorised quantity can be
  // compared.
  m_editaDevolvida = true;
  mostrar(m_dados.DaSolicitacao(chave(m_linhas[atual])));
  colunasValores(true);
  Grade->setFocus();
  if (Grade->rowCount() > 0) Grade->setCurrentCell(0, cfDevolvida);
}

void TformFarmacia::btEstornoClick() {
  const int atual = Grade->currentRow();
  if (atual < 0 || atual >= m_linhas.size()) return;
  if (m_editaDevolvida && !gravarLinha(atual, true)) return;
  // A copy taken after the save: it carries what was just typed and stays valid when mostrar
  // replaces m_linhas further down.
  const TLinhaFarmacia linha = m_linhas[atual];
  EstornoDTO dto;
  dto.nuAutorizacao = linha.CodigoAutSus;
  dto.nuCnpj = m_empresa.Cnpj.trimmed();
  QList<TLinhaFarmacia> devolvidas;
  // Only medicines with a returned quantity enter the refund, and they are read from the database,
  // so the quantity must have been saved.
  for (const TLinhaFarmacia& l : m_dados.DaSolicitacao(chave(linha)))
    if (l.QtdeDevolvida != 0) devolvidas << l;
  // A cancellation code on the returned rows means the refund was already made; a second one is
  // refused before the service is called.
  if (!devolvidas.isEmpty() && !devolvidas.first().CodigoCanSus.trimmed().isEmpty()) {
    farmaciaErro(QStringLiteral("Este movimento já foi cancelado, operação de solicitação abortada!"));
    return;
  }
  if (devolvidas.isEmpty()) {
    farmaciaErro(apelido() + QStringLiteral(", precisa preencher pelo menos um medicamento com sua quantidade a ser "
                                            "devolvida!"));
    return;
  }
  for (const TLinhaFarmacia& l : devolvidas) {
    MedicamentoDTO m;
    m.coCodigoBarra = l.CodigoFornecedor;
    m.qtDevolvida = l.QtdeDevolvida;
    dto.arrMedicamentoDTO << m;
  }
  TFormProceda& p = hub();
  p.Aviso(QStringLiteral("comunicando com o servidor SUS"));
  ConfirmacaoEstornoDTO r;
  try {
    r = m_servico->executarEstorno(dto, montaCredenciais());
  } catch (const std::runtime_error& e) {
    falhaDoServico(e);
    return;
  }
  const QString texto = r.descMensagemErro + QStringLiteral(" - ") + r.inSituacaoEstorno + QStringLiteral(" - ") + r.nuEstorno;
  // Without a valid refund number nothing is stored; the returned quantities stay in the database
  // and the refund can be sent again.
  if (!EstornoRealizado(r.nuEstorno)) {
    p.Aviso(QString());
    farmaciaErro(texto);
    return;
  }
  p.AcertarDataHora();
  // The history is stamped with the main window's clock, adjusted just before. If its text does
  // not parse, the computer's time is used instead.
  const QDateTime agora = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  m_dados.GravarEstorno(chave(linha), HistoricoEstorno(agora.isValid() ? agora : QDateTime::currentDateTime(),
                                                       r.inSituacaoEstorno),
                        RotinasTexto::SoNumeros(r.nuEstorno));
  mostrar(m_dados.DaSolicitacao(chave(linha)));
  p.Aviso(QString());
  MostrarMensagem(texto, kSucesso, QStringLiteral("OK"), 0, CorMensagem::Verde);
}

void TformFarmacia::btConsultarClick() {
  const int atual = Grade->currentRow();
  if (atual < 0 || atual >= m_linhas.size()) return;
  const QList<TLinhaFarmacia> linhas = m_dados.DaSolicitacao(chave(m_linhas[atual]));
  if (linhas.isEmpty()) {
    farmaciaErro(apelido() + QStringLiteral(", não foi encontrado itens para consultar com esse código de solicitação [") +
                 m_linhas[atual].CodigoSolicitacao + QStringLiteral("]!"));
    return;
  }
  // The header from the last row, the station text on the request's date.
  const SolicitacaoDTO s = montaSolicitacao(linhas.last(), linhas.last().DataSolicitacao, linhas);
  hub().Aviso(QStringLiteral("Consultado servidor SUS"));
  try {
    // The query is the same service call as the sending, with the request code already stored. The
    // answer is only shown: no status or authorisation is written.
    const AutorizacaoDTO r = m_servico->executarSolicitacao(s, montaCredenciais());
    hub().Aviso(QString());
    MostrarMensagem(r.descMensagemErro, QStringLiteral("Consulta Status"), QStringLiteral("OK"));
  } catch (const std::runtime_error& e) {
    falhaDoServico(e);
  }
}

void TformFarmacia::FiltroOffClick() {
  PainelFiltro->show();
  EdCodigoAutorizacao->setFocus();
}

void TformFarmacia::BtFiltrarClick() {
  TFarmaciaDados::TFiltro f;
  f.Autorizacao = EdCodigoAutorizacao->text();
  f.Cpf = EdCpfCliente->text();
  f.Barra = EdCodFornecedor->text();
  // An untouched masked field reads "//", which gives an invalid date, the same as in the default
  // filter.
  f.Data = QDate::fromString(EdDataSolicitacao->text(), QStringLiteral("dd/MM/yyyy"));
  mostrar(m_dados.Lista(hub().EmpresaPadrao.Text, f, 0));
  // The value columns may still be visible from a refund edit, so they are hidden again for the
  // general list.
  colunasValores(false);
}

void TformFarmacia::BtFiltroCancelarClick() {
  mostrar(m_dados.Lista(hub().EmpresaPadrao.Text, {}, 50));
  colunasValores(false);
}

// --- the list ---------------------------------------------------------------

void TformFarmacia::mostrar(const QList<TLinhaFarmacia>& linhas) {
  // gravarLinha passes m_linhas itself to redraw the grid; the assignment to itself is harmless.
  m_linhas = linhas;
  // Rebuilding the rows would otherwise fire currentCellChanged on a half-filled grid. That is why
  // the message of the current row is brought up explicitly at the end.
  const QSignalBlocker bloqueio(Grade);
  Grade->setRowCount(int(linhas.size()));
  const bool aberto = m_modo == Modo::Solicitacao;
  for (int i = 0; i < linhas.size(); ++i) {
    const TLinhaFarmacia& l = linhas[i];
    // Position by position in the order of ColunaFarmacia; index 7, cfSolicitada, is the requested
    // quantity.
    const QString valores[cfTotalColunas] = {
        l.Descricao, l.CodigoFornecedor, l.CpfCli,
        l.DataReceita.isValid() ? l.DataReceita.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString(), l.Crm,
        l.CrmUf, farmaciaNumero(l.QtdePrescrita), farmaciaNumero(l.QtdeSolicitada), l.CodigoSolicitacao, l.Status,
        l.CodigoAutSus, l.CodigoCanSus, l.CupomFiscal, l.Numero, l.DataSolicitacao.toString(QStringLiteral("dd/MM/yyyy")),
        l.DataConfirmacao.toString(QStringLiteral("dd/MM/yyyy")), l.Vendedor, l.Maquina, l.Empresa, l.Ambiente,
        farmaciaNumero(l.VLPaciente), farmaciaNumero(l.VLSus), farmaciaNumero(l.QtdeAutorizada),
        farmaciaNumero(l.QtdeDevolvida)};
    for (int c = 0; c < cfTotalColunas; ++c) {
      auto* item = new QTableWidgetItem(valores[c]);
      // In a request the columns from CPF to requested quantity can be typed; in a refund edit,
      // the returned quantity. The row's status plays no part here: gravarLinha checks it when
      // saving.
      const bool digitavel = (aberto && c >= cfCpf && c <= cfSolicitada) || (m_editaDevolvida && c == cfDevolvida);
      if (!digitavel) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setBackground(QColor(0xC0, 0xC0, 0xC0));
      }
      // The table takes ownership of the item and deletes the one it replaces.
      Grade->setItem(i, c, item);
    }
  }
  Grade->resizeColumnsToContents();
  mostrarLinha(Grade->currentRow());
}

void TformFarmacia::mostrarLinha(int linha) {
  // The stored history separates its lines with carriage returns. The replacement works on a copy,
  // so the text in m_linhas stays as stored; with no current row (-1) the box is emptied.
  Mensagens->setPlainText(linha >= 0 && linha < m_linhas.size() ? QString(m_linhas[linha].Mensagem).replace('\r', '\n')
                                                                 : QString());
}

void TformFarmacia::colunasValores(bool visiveis) {
  for (int c : {cfAutorizada, cfPaciente, cfSus, cfAmbiente}) Grade->setColumnHidden(c, !visiveis);
}

TLinhaFarmacia TformFarmacia::linhaDaGrade(int linha) const {
  // Starts from the stored row, so what the grid does not let the user type, such as Recno and
  // Status, is carried over. The typed columns are then read from the cells, and a missing item
  // counts as empty text.
  TLinhaFarmacia l = m_linhas.value(linha);
  auto t = [&](int c) { return Grade->item(linha, c) ? Grade->item(linha, c)->text().trimmed() : QString(); };
  // Punctuation is dropped and at most 11 digits are kept, the length of a CPF.
  l.CpfCli = RotinasTexto::SoNumeros(t(cfCpf)).left(11);
  l.DataReceita = farmaciaLerDataHora(t(cfDataReceita));
  l.Crm = t(cfCrm).toLower();
  l.CrmUf = t(cfCrmUf).toUpper();
  l.QtdePrescrita = farmaciaLerNumero(t(cfPrescrita));
  l.QtdeSolicitada = farmaciaLerNumero(t(cfSolicitada));
  l.QtdeDevolvida = farmaciaLerNumero(t(cfDevolvida));
  return l;
}

bool TformFarmacia::gravarLinha(int linha, bool avisar) {
  if (linha < 0 || linha >= m_linhas.size()) return false;
  const TLinhaFarmacia l = linhaDaGrade(linha);
  const QString recusa = QStringLiteral("Não é possivél alterar registro com este status[") + l.Status + QStringLiteral("]!");
  bool gravou;
  if (m_editaDevolvida) {
    // The status is tested first, so a cancelled row never reaches the database. A false from
    // either side counts as a refused save.
    gravou = l.Status != EstadoFarmacia::Cancelado && m_dados.GravarDevolvida(l.Recno, l.QtdeDevolvida);
  } else {
    // The typed data of a request can change only while the row is open; once it is pre-authorised
    // the grid must keep what was sent.
    gravou = l.Status == EstadoFarmacia::Aberto && m_dados.GravarDigitacao(l);
  }
  if (!gravou) {
    if (avisar) farmaciaErro(recusa);
    mostrar(m_linhas);  // the change is dropped
    return false;
  }
  // Updated only after the database accepted the row, because a refused save redraws the grid from
  // m_linhas.
  m_linhas[linha] = l;
  // The row as it was stored: the CRM in lower case, its state in capitals.
  const QSignalBlocker bloqueio(Grade);
  // Shows the normalised values: a date typed as "10/12/2026" appears as "10/12/2026 00:00:00",
  // and one that could not be read becomes empty.
  const std::pair<int, QString> gravados[] = {
      {cfCpf, l.CpfCli}, {cfCrm, l.Crm}, {cfCrmUf, l.CrmUf},
      {cfDataReceita, l.DataReceita.isValid() ? l.DataReceita.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString()}};
  for (const auto& [coluna, texto] : gravados)
    if (QTableWidgetItem* item = Grade->item(linha, coluna)) item->setText(texto);
  return true;
}

void TformFarmacia::BtGravarClick() {
  // This also runs from avancarColuna while the user types. A database error is reported here, and
  // the typed text stays in the grid for another try.
  try {
    gravarLinha(Grade->currentRow(), true);
  } catch (const ErroBanco& e) {
    farmaciaErro(e.Mensagem);
  }
}

void TformFarmacia::avancarColuna() {
  const int linha = Grade->currentRow(), coluna = Grade->currentColumn();
  if (linha < 0) return;
  // The quantities, the last two columns, save the row as they are left;
  // after the last one the prescription date of the row is next.
  if (coluna == cfPrescrita || coluna == cfSolicitada || (m_editaDevolvida && coluna == cfDevolvida)) {
    BtGravarClick();
    // From prescribed (6) to requested (7), and from there back to the prescription date (3) of
    // the same row. In a refund edit the cursor stays in the returned column, since that is the
    // only one typed. It moves even when the save was refused.
    const int destino = m_editaDevolvida ? cfDevolvida : coluna == cfPrescrita ? cfSolicitada : cfDataReceita;
    Grade->setCurrentCell(std::min(linha, Grade->rowCount() - 1), destino);
    return;
  }
  // Hidden columns are stepped over: with the value columns hidden, the next after cfEmpresa (18)
  // is cfDevolvida (23), as 19 to 22 are skipped. After the last column the cursor stays.
  int seguinte = coluna + 1;
  while (seguinte < cfTotalColunas && Grade->isColumnHidden(seguinte)) ++seguinte;
  if (seguinte < cfTotalColunas) Grade->setCurrentCell(linha, seguinte);
}

bool TformFarmacia::eventFilter(QObject* objeto, QEvent* evento) {
  // QEvent::Enter is the mouse entering a widget, not the key; both it and typing restart the
  // inactivity timer.
  if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::Enter) ReiniciarTimer(hub().TempoFilme);
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // The list itself (not a cell's editor, which has the focus while it is open).
      if (objeto == Grade && QApplication::focusWidget() == Grade) {
        avancarColuna();
        return true;
      }
      if (auto* edit = qobject_cast<QLineEdit*>(objeto)) {
        // Enter in a filter field becomes a Tab, which moves to the next field. sendEvent delivers
        // at once, so the event may live on the stack; the Tab passes through this filter again
        // and is not an Enter, so it does not loop. The original key is consumed.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(edit, &tab);
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// --- closing ----------------------------------------------------------------

bool TformFarmacia::podeFechar() {
  // A closing already decided is not questioned again; reject and closeEvent may both come through
  // here for one closing.
  if (m_fechando) return true;
  bool aberto = false;
  // Only rows still open are at risk. A list without them, as after a completed request, closes
  // without a question.
  for (const TLinhaFarmacia& l : m_linhas) aberto = aberto || l.Status == EstadoFarmacia::Aberto;
  if (!aberto) return true;
  if (MostrarMensagem(apelido() + QStringLiteral(" deseja desistir dos lançamentos ?"), kResponda, QStringLiteral("?"), 0,
                      CorMensagem::Amarelo, 20) != QLatin1String("SIM"))
    return false;
  try {
    // Deletes the open rows of this company and register, so the next request starts afresh from
    // the sale's items. If the deletion fails, the window stays open with its rows.
    m_dados.ExcluirAbertos(hub().EmpresaPadrao.Text, hub().NumeroCaixa.Text);
  } catch (const ErroBanco& e) {
    farmaciaErro(e.Mensagem);
    return false;
  }
  return true;
}

void TformFarmacia::BtSaidaClick() { reject(); }

// Esc arrives here as well as the exit button, so both get the question about open rows.
void TformFarmacia::reject() {
  if (!podeFechar()) return;
  m_fechando = true;
  QDialog::reject();
}

void TformFarmacia::closeEvent(QCloseEvent* evento) {
  if (!podeFechar()) {
    evento->ignore();
    return;
  }
  // QDialog's closeEvent calls reject on a visible dialog; with the flag set, that second pass
  // neither asks nor deletes again.
  m_fechando = true;
  QDialog::closeEvent(evento);
}
