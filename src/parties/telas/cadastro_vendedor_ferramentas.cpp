// The employee register's side tools of the current person: the four
// photos, the observation log, the activities assigned to the person, the
// companies a user may see, the work routines' tab and the organizer's
// pause dates.
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "parties/dados/vendedor_dados.h"
#include "parties/telas/ajudas_cadastro.h"
#include "parties/telas/cadastro_vendedor.h"

#include <QFocusEvent>

#include <QTimer>
#include "parties/telas/janela_cadastro.h"
#include "platform/banco.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"

namespace {
// The photo columns of the four slots.
const char* const kColunasFotoVendedor[] = {"foto", "foto48x48", "foto32x32", "foto22x22"};
// The largest picture the database keeps.
constexpr qint64 kFotoMaximaVendedor = 200000;

QTableWidget* GradeFerramentaVendedor(QWidget* dono, const char* nome, const QString& titulo) {
  auto* g = new QTableWidget(0, 1, dono);
  g->setObjectName(QLatin1String(nome));
  g->setHorizontalHeaderLabels({titulo});
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->horizontalHeader()->setStretchLastSection(true);
  g->setStyleSheet(QStringLiteral("QHeaderView::section{background:#0054A8;color:white;}"));
  return g;
}
}  // namespace

void TCadastroVendedor::montarFerramentas() {
  FotoBotaoDireito = new QMenu(this);
  FotoBotaoDireito->setObjectName(QStringLiteral("FotoBotaoDireito"));
  FotoBotaoDireito->addAction(QStringLiteral("Capturar Foto"), this, [this] { CapturarFotoClick(); });
  FotoBotaoDireito->addAction(QStringLiteral("Adicionar Imagem da área de transferência"), this,
                              [this] { ColarFotoClick(); });
  FotoBotaoDireito->addAction(QStringLiteral("Limpar Imagem"), this, [this] { LimparImagemClick(); });

  // The observation entry panel.
  QVBoxLayout* lo = nullptr;
  PnObs = PainelFlutuante(this, "PnObs", QStringLiteral("Descreva a Observação e Telce (Enter) ou (Esc) para sair"),
                          lo);
  DbObs = new QPlainTextEdit(PnObs);
  DbObs->setObjectName(QStringLiteral("DbObs"));
  DbObs->setMinimumSize(420, 120);
  lo->addWidget(DbObs);

  const auto botoes = [](QWidget* pagina, QGridLayout* g, int linha,
                             std::initializer_list<std::pair<QPushButton**, const char*>> lista) {
    int coluna = 0;
    for (const auto& [b, nome] : lista) {
      const QString n = QLatin1String(nome);
      const QString texto = n.endsWith(QLatin1String("Incluir"))   ? QStringLiteral("Incluir")
                            : n.endsWith(QLatin1String("Alterar")) ? QStringLiteral("Alterar")
                            : n.endsWith(QLatin1String("Salvar"))  ? QStringLiteral("&Salvar")
                                                                   : QStringLiteral("&Excluir");
      *b = new QPushButton(texto, pagina);
      (*b)->setObjectName(n);
      g->addWidget(*b, linha, coluna++);
    }
  };
  // Activities.
  PgAtividade = new QWidget(PgVendedor);
  PgAtividade->setObjectName(QStringLiteral("PgAtividade"));
  auto* ga = new QGridLayout(PgAtividade);
  DbgAtividade = GradeFerramentaVendedor(PgAtividade, "DbgAtividade", QStringLiteral("Nome Atividade [ F3 ]"));
  ga->addWidget(DbgAtividade, 0, 0, 1, 4);
  ga->addWidget(new QLabel(QStringLiteral("Descrição da Atividade"), PgAtividade), 1, 0, 1, 4);
  DBMemo2 = new QPlainTextEdit(PgAtividade);
  DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
  DBMemo2->setReadOnly(true);
  DBMemo2->setMaximumHeight(80);
  ga->addWidget(DBMemo2, 2, 0, 1, 4);
  botoes(PgAtividade, ga, 3,
         {{&BtAtividadeIncluir, "BtAtividadeIncluir"}, {&BtAtividadeAlterar, "BtAtividadeAlterar"},
          {&BtAtividadeSalvar, "BtAtividadeSalvar"}, {&BtAtividadeExcluir, "BtAtividadeExcluir"}});
  connect(BtAtividadeIncluir, &QPushButton::clicked, this, [this] { BtAtividadeIncluirClick(); });
  connect(BtAtividadeAlterar, &QPushButton::clicked, this, [this] { BtAtividadeAlterarClick(); });
  connect(BtAtividadeSalvar, &QPushButton::clicked, this, [this] { BtAtividadeSalvarClick(); });
  connect(BtAtividadeExcluir, &QPushButton::clicked, this, [this] { BtAtividadeExcluirClick(); });
  connect(DbgAtividade, &QTableWidget::cellDoubleClicked, this, [this] { EscolherAtividade(); });
  connect(DbgAtividade, &QTableWidget::currentCellChanged, this, [this](int linha) {
    DBMemo2->setPlainText(linha >= 0 && linha < int(m_atividades.size()) ? m_atividades[size_t(linha)].Descricao
                                                                           : QString());
  });
  PgVendedor->addTab(PgAtividade, QStringLiteral("Atividades"));

  // Accessible companies.
  PgEmpresa = new QWidget(PgVendedor);
  PgEmpresa->setObjectName(QStringLiteral("PgEmpresa"));
  auto* ge = new QGridLayout(PgEmpresa);
  LbTodasEmpresas = new QLabel(
      QStringLiteral("Um usuário sem empresa acessível nesta lista vê todas as empresas do grupo."), PgEmpresa);
  ge->addWidget(LbTodasEmpresas, 0, 0, 1, 4);
  DbgEmpresa = GradeFerramentaVendedor(PgEmpresa, "DbgEmpresa", QStringLiteral("Empresa Acessível (F3)"));
  ge->addWidget(DbgEmpresa, 1, 0, 1, 4);
  botoes(PgEmpresa, ge, 2,
         {{&BtEmpresaIncluir, "BtEmpresaIncluir"}, {&BtEmpresaAlterar, "BtEmpresaAlterar"},
          {&BtEmpresaSalvar, "BtEmpresaSalvar"}, {&BtEmpresaExcluir, "BtEmpresaExcluir"}});
  connect(BtEmpresaIncluir, &QPushButton::clicked, this, [this] { BtEmpresaIncluirClick(); });
  connect(BtEmpresaAlterar, &QPushButton::clicked, this, [this] { BtEmpresaAlterarClick(); });
  connect(BtEmpresaSalvar, &QPushButton::clicked, this, [this] { BtEmpresaSalvarClick(); });
  connect(BtEmpresaExcluir, &QPushButton::clicked, this, [this] { BtEmpresaExcluirClick(); });
  PgVendedor->addTab(PgEmpresa, QStringLiteral("Empresa Acessível"));

  // Work routines: the grid is not read here, so it stays empty.
  auto* rotinas = new QWidget(PgVendedor);
  rotinas->setObjectName(QStringLiteral("PgRotina"));
  auto* gr = new QGridLayout(rotinas);
  DbgRotina = GradeFerramentaVendedor(rotinas, "DbgRotina", QStringLiteral("Rotina"));
  gr->addWidget(DbgRotina, 0, 0, 1, 4);
  gr->addWidget(new QLabel(QStringLiteral("Descrição da Rotina"), rotinas), 1, 0, 1, 4);
  auto* memoRotina = new QPlainTextEdit(rotinas);
  memoRotina->setObjectName(QStringLiteral("DBMemo1"));
  memoRotina->setReadOnly(true);
  memoRotina->setMaximumHeight(80);
  gr->addWidget(memoRotina, 2, 0, 1, 4);
  botoes(rotinas, gr, 3,
         {{&BtRotinaIncluir, "BtRotinaIncluir"}, {&BtRotinaAlterar, "BtRotinaAlterar"},
          {&BtRotinaSalvar, "BtRotinaSalvar"}, {&BtRotinaExcluir, "BtRotinaExcluir"}});
  PgVendedor->addTab(rotinas, QStringLiteral("Rotinas de Trabalho"));

  // The buttons follow the user's rights.
  const auto direitos = [this] {
    const bool incluir = direito("vendedoratividadeincluir"), alterar = direito("vendedoratividadealterar");
    BtAtividadeIncluir->setEnabled(incluir);
    BtAtividadeAlterar->setEnabled(alterar);
    BtAtividadeSalvar->setEnabled(incluir || alterar);
    BtAtividadeExcluir->setEnabled(direito("vendedoratividadeexcluir"));
    const bool rIncluir = direito("vendedorrotinaincluir"), rAlterar = direito("vendedorrotinaalterar");
    BtRotinaIncluir->setEnabled(rIncluir);
    BtRotinaAlterar->setEnabled(rAlterar);
    BtRotinaSalvar->setEnabled(rIncluir || rAlterar);
    BtRotinaExcluir->setEnabled(direito("vendedorrotinaexcluir"));
  };
  direitos();
  connect(PgVendedor, &QTabWidget::currentChanged, this, direitos);
}

bool TCadastroVendedor::eventFilter(QObject* objeto, QEvent* evento) {
  // A password field entered while the row is only shown asks the edit
  // question at once: asked at the first key, the keys typed after it went
  // to the question and the password kept its first character alone.
  if (evento->type() == QEvent::FocusIn && m_estado == Estado::Navegando &&
      (objeto == Campo(QStringLiteral("senha")) || objeto == EditSenha)) {
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
    if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason && !m_preenchendo &&
        !m_linhas.empty() && m_atual.Recno)
      QTimer::singleShot(0, this, [this] {
        if (m_estado == Estado::Navegando) AntesEditar();
      });
    return QWidget::eventFilter(objeto, evento);
  }
  if (evento->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(objeto, evento);
  for (int i = 0; i < 4; ++i)
    if (objeto == Fotos[i] || objeto == TitulosFoto[i]) {
      AbrirMenuFoto(i);
      return true;
    }
  if (DbObservacao && objeto == DbObservacao->viewport() && BtIncluirObs->isEnabled()) {
    BtIncluirObsClick();
    return true;
  }
  if (QLabel* r = qobject_cast<QLabel*>(objeto)) {
    if (r == Rotulo(QStringLiteral("tessarainiciodesativar"))) TessaraRotuloClick(QStringLiteral("tessarainiciodesativar"));
    if (r == Rotulo(QStringLiteral("tessarafimdesativar"))) TessaraRotuloClick(QStringLiteral("tessarafimdesativar"));
  }
  return QWidget::eventFilter(objeto, evento);
}

// --- photos --------------------------------------------------------------------------------------

bool TCadastroVendedor::AbrirMenuFoto(int slot) {
  if (m_linhas.empty()) {
    mensagem(apelido() + QStringLiteral(", arquivo vazio. Verifique !!!"), QStringLiteral("OK"), DbgVendedor);
    return false;
  }
  // Pending changes of the person are saved first.
  if (m_estado != Estado::Navegando && !SalvarClick()) return false;
  if (!m_atual.Recno || slot < 0 || slot > 3) return false;
  FotoClicada = slot;
  FotoBotaoDireito->popup(QCursor::pos());
  return true;
}

void TCadastroVendedor::gravarFoto(const QByteArray& bytes) {
  if (FotoClicada < 0 || !m_atual.Recno) return;
  try {
    dados().GravarFoto(m_atual.Recno, QLatin1String(kColunasFotoVendedor[FotoClicada]), bytes);
  } catch (const ErroBanco& e) {
    mensagem(apelido() + QStringLiteral(", não foi possível gravar a foto: ") + e.Mensagem + QStringLiteral(" !!!"),
             QStringLiteral("ERRO"));
    return;
  }
  carregarFotos();
}

void TCadastroVendedor::CapturarFotoClick() {
  if (FotoClicada < 0 || !m_atual.Recno) return;
  const QString arquivo =
      EscolherArquivoFoto ? EscolherArquivoFoto()
                          : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                         QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File "
                                                                        "(*.jpeg);;Bitmap (*.bmp)"));
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  const auto recusar = [this] {
    mensagem(QStringLiteral("Foto muito grande para ser gravada no banco de dados, o tamanho limite para "
                            "armazenamento = 200 K !!!"),
             QStringLiteral("ERRO"), DbgVendedor, 0, QStringLiteral("Atenção..."));
  };
  // A JPEG is judged by its file; a bitmap by the JPEG of quality 100 it becomes.
  QByteArray jpeg;
  if (!arquivo.toUpper().contains(QLatin1String(".BMP"))) {
    if (QFileInfo(arquivo).size() > kFotoMaximaVendedor) return recusar();
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly)) jpeg = f.readAll();
  } else {
    const QImage bmp(arquivo);
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    if (!bmp.isNull()) bmp.save(&b, "JPG", 100);
    if (jpeg.size() > kFotoMaximaVendedor) return recusar();
  }
  QImage imagem;
  if (jpeg.isEmpty() || !imagem.loadFromData(jpeg)) {
    mensagem(apelido() + QStringLiteral(", arquivo de imagem inválido [") + arquivo + QStringLiteral("] !!!"),
             QStringLiteral("ERRO"), DbgVendedor);
    return;
  }
  // The slot keeps the picture as a bitmap, as a pasted one.
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  imagem.save(&b, "BMP");
  gravarFoto(bytes);
}

void TCadastroVendedor::ColarFotoClick() {
  const QImage imagem = QGuiApplication::clipboard()->image();
  if (imagem.isNull()) return;
  // Stored at once, so a pasted picture is never lost at the next row change.
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  imagem.save(&b, "BMP");
  gravarFoto(bytes);
}

void TCadastroVendedor::LimparImagemClick() { gravarFoto(QByteArray()); }

// --- observations --------------------------------------------------------------------------------

void TCadastroVendedor::BtIncluirObsClick() {
  DbObs->clear();
  CentrarPainel(this, PnObs);
  DbObs->setFocus();
}

void TCadastroVendedor::DbObsEnter() {
  const QString entrada = DbObs->toPlainText().trimmed();
  if (entrada.isEmpty() || !m_atual.Recno) return;
  if (!AntesEditar()) return;
  QString agora = FormProceda ? FormProceda->DataHoraDisplay.Text : QString();
  if (agora.trimmed().isEmpty())
    agora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  const QString anterior = m_atual.Valor("observacao");
  QString log = agora + QLatin1Char(' ') + apelido() + QStringLiteral(" - ") + entrada;
  if (!anterior.isEmpty()) log += kNl + anterior;
  m_atual.Definir("observacao", log);
  if (!SalvarClick()) return;
  PnObs->hide();
  DbObservacao->setFocus();
}

// --- activities ----------------------------------------------------------------------------------

void TCadastroVendedor::CarregarAtividades() {
  m_atividadeEditando = -1;
  m_atividades.clear();
  if (m_atual.Recno) {
    try {
      m_atividades = dados().Atividades(m_atual.Recno);
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
    }
  }
  preencherAtividades();
}

void TCadastroVendedor::preencherAtividades() {
  const int atual = DbgAtividade->currentRow();
  PreencherGrade(DbgAtividade, int(m_atividades.size()), 1,
                 [this](int linha, int) { return m_atividades[size_t(linha)].Nome; });
  const int linha = m_atividades.empty() ? -1 : std::clamp(atual, 0, int(m_atividades.size()) - 1);
  if (linha >= 0) DbgAtividade->setCurrentCell(linha, 0);
  // The description of the current activity.
  DBMemo2->setPlainText(linha >= 0 ? m_atividades[size_t(linha)].Descricao : QString());
}

void TCadastroVendedor::BtAtividadeIncluirClick() {
  if (!m_atual.Recno || !BtAtividadeIncluir->isEnabled()) return;
  if (m_atividadeEditando >= 0 && !m_atividades[size_t(m_atividadeEditando)].Recno)
    m_atividades.erase(m_atividades.begin() + m_atividadeEditando);
  m_atividades.push_back({0, 0, QString(), QString()});
  m_atividadeEditando = int(m_atividades.size()) - 1;
  preencherAtividades();
  DbgAtividade->setCurrentCell(m_atividadeEditando, 0);
  DbgAtividade->setFocus();
}

void TCadastroVendedor::EscolherAtividade() {
  const int linha = DbgAtividade->currentRow();
  if (linha < 0 || linha >= int(m_atividades.size()) || !FormProceda) return;
  m_atividadeEditando = linha;
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("icatividade");
  a.Banco = QStringLiteral("VarnelRede");
  a.Coluna1 = QStringLiteral("NomeAtividade");
  a.Parte1 = 100;
  a.Largura = 300;
  a.Titulo = QStringLiteral("Relação de Atividades");
  a.ColunaRetorno = QStringLiteral("recno");
  a.DireitoEditor = QStringLiteral("tessaraatividadever");
  a.Resultado = &escolhido;
  FormProceda->PesquisaF3(a);
  const qint64 id = escolhido.trimmed().toLongLong();
  if (id <= 0) return;
  auto& l = m_atividades[size_t(linha)];
  l.IdAtividade = id;
  try {
    const auto tipo = dados().TipoAtividade(id);
    l.Nome = tipo ? tipo->Nome : QString();
    l.Descricao = tipo ? tipo->Descricao : QString();
  } catch (const ErroBanco&) {
  }
  preencherAtividades();
}

void TCadastroVendedor::BtAtividadeAlterarClick() {
  const int linha = DbgAtividade->currentRow();
  if (linha >= 0 && linha < int(m_atividades.size())) m_atividadeEditando = linha;
}

bool TCadastroVendedor::BtAtividadeSalvarClick() {
  BtAtividadeAlterarClick();
  const int linha = m_atividadeEditando;
  if (linha < 0 || linha >= int(m_atividades.size())) return false;
  const auto& l = m_atividades[size_t(linha)];
  // No activity chosen: the insert or change is dropped without a word.
  if (l.IdAtividade == 0) {
    CarregarAtividades();
    return false;
  }
  try {
    // The row itself does not count as the repeated one.
    if (dados().AtividadeRepetida(m_atual.Recno, l.IdAtividade, l.Recno)) {
      mensagem(apelido() + QStringLiteral(", já existe essa atividade associada a este funcionário verifique !!!"),
               QStringLiteral("ERRO"), DbgAtividade);
      return false;
    }
    const qint64 recno = dados().GravarAtividade(l.Recno, m_atual.Recno, l.IdAtividade);
    m_atividades[size_t(linha)].Recno = recno;
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"), DbgAtividade);
    return false;
  }
  m_atividadeEditando = -1;
  return true;
}

void TCadastroVendedor::BtAtividadeExcluirClick() {
  const int linha = DbgAtividade->currentRow();
  if (linha < 0 || linha >= int(m_atividades.size())) return;
  const auto l = m_atividades[size_t(linha)];
  if (ConfirmaExclusao && perguntar(apelido() + QStringLiteral(", Deseja Excluir [") + l.Nome +
                                    QStringLiteral("] ?")) != QLatin1String("SIM"))
    return;
  if (l.Recno) {
    try {
      dados().ExcluirAtividade(l.Recno);
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
      return;
    }
  }
  CarregarAtividades();
}

// --- accessible companies ------------------------------------------------------------------------

void TCadastroVendedor::CarregarEmpresas() {
  m_empresaEditando = -1;
  m_empresas.clear();
  const QString apelidoPessoa = m_atual.Valor("apelido");
  if (m_atual.Recno && !apelidoPessoa.isEmpty()) {
    try {
      m_empresas = dados().EmpresasVisiveis(apelidoPessoa);
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
    }
  }
  preencherEmpresas();
}

void TCadastroVendedor::preencherEmpresas() {
  PreencherGrade(DbgEmpresa, int(m_empresas.size()), 1,
                 [this](int linha, int) { return m_empresas[size_t(linha)].Descricao; });
  LbTodasEmpresas->setVisible(m_empresas.empty());
}

void TCadastroVendedor::BtEmpresaIncluirClick() {
  if (!m_atual.Recno) return;
  if (m_empresaEditando >= 0 && !m_empresas[size_t(m_empresaEditando)].Recno)
    m_empresas.erase(m_empresas.begin() + m_empresaEditando);
  m_empresas.push_back({0, QString()});
  m_empresaEditando = int(m_empresas.size()) - 1;
  preencherEmpresas();
  DbgEmpresa->setCurrentCell(m_empresaEditando, 0);
  DbgEmpresa->setFocus();
}

void TCadastroVendedor::EscolherEmpresa() {
  const int linha = DbgEmpresa->currentRow();
  if (linha < 0 || linha >= int(m_empresas.size())) return;
  m_empresaEditando = linha;
  const QString escolhida = PesquisarF3(QStringLiteral("Empresa"), QStringLiteral("VarnelRede"),
                                        QStringLiteral("Descricao"), QStringLiteral("Empresas do Grupo"), nullptr);
  if (escolhida.trimmed().isEmpty()) return;
  m_empresas[size_t(linha)].Descricao = escolhida.trimmed().left(15);
  preencherEmpresas();
  DbgEmpresa->setCurrentCell(linha, 0);
}

void TCadastroVendedor::BtEmpresaAlterarClick() {
  const int linha = DbgEmpresa->currentRow();
  if (linha >= 0 && linha < int(m_empresas.size())) m_empresaEditando = linha;
}

bool TCadastroVendedor::BtEmpresaSalvarClick() {
  BtEmpresaAlterarClick();
  const int linha = m_empresaEditando;
  if (linha < 0 || linha >= int(m_empresas.size())) return false;
  const auto& l = m_empresas[size_t(linha)];
  if (l.Descricao.trimmed().isEmpty()) {
    mensagem(QStringLiteral("Nome da Empresa não pode ficar em Branco !!! !!!"), QStringLiteral("ERRO"), DbgEmpresa, 0,
             QStringLiteral("Atenção..."));
    return false;
  }
  try {
    m_empresas[size_t(linha)].Recno = dados().GravarEmpresaVisivel(l.Recno, m_atual.Valor("apelido"), l.Descricao);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"), DbgEmpresa);
    return false;
  }
  m_empresaEditando = -1;
  preencherEmpresas();
  return true;
}

void TCadastroVendedor::BtEmpresaExcluirClick() {
  const int linha = DbgEmpresa->currentRow();
  if (linha < 0 || linha >= int(m_empresas.size())) return;
  if (const qint64 recno = m_empresas[size_t(linha)].Recno) {
    try {
      dados().ExcluirEmpresaVisivel(recno);
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
      return;
    }
  }
  CarregarEmpresas();
}

// --- organizer pause -----------------------------------------------------------------------------

void TCadastroVendedor::TessaraRotuloClick(const QString& coluna) {
  QLineEdit* e = Campo(coluna);
  QLabel* r = Rotulo(coluna);
  if (!e || !r || !AntesEditar()) return;
  const QPoint p = r->mapToGlobal(QPoint(r->width(), 0));
  AbrirCalendario(e, nullptr, p.y(), p.x());
}
