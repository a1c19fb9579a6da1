// The register editor's tools on the current row: the profile base's tree
// and its nodes, the curricula's follow-up notes, the detail grid's double
// click, the formatted-text pages' picture, preview, print and printer
// buttons with the guard of pages a user may not change, and the tablet
// picture taken from a file.
#include <QBuffer>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "shared/janelas_comum.h"
#include "shared/janelas_previa_rica.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "tabelas/regras/ferramentas_tabelas.h"
#include "tabelas/regras/figuras_tabela.h"
#include "tabelas/telas/grade_auxiliar.h"
#include "tabelas/telas/grade_tabela.h"
#include "tabelas/telas/tabelas_admin.h"

void TTabelasAdmin::montarFerramentas() {
  // The progress of the tree while it is built.
  PnProgresso = new QWidget(this);
  PnProgresso->setObjectName(QStringLiteral("PnProgresso"));
  auto* progresso = new QVBoxLayout(PnProgresso);
  Progresso = new QProgressBar(PnProgresso);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  progresso->addWidget(Progresso);
  PnProgresso->resize(300, 40);
  PnProgresso->hide();
  connect(TreeGeral, &QTreeWidget::currentItemChanged, this, [this] { TreeGeralChange(); });

  // The observation panel: a note typed and stored with Enter.
  PnObs = new QFrame(this);
  PnObs->setObjectName(QStringLiteral("PnObs"));
  PnObs->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PnObs->setAutoFillBackground(true);
  auto* obs = new QVBoxLayout(PnObs);
  obs->addWidget(new QLabel(QStringLiteral("Descreva a Observação e Telce (Enter) ou (Esc) para sair"), PnObs));
  DbObs = new QPlainTextEdit(PnObs);
  DbObs->setObjectName(QStringLiteral("DbObs"));
  DbObs->installEventFilter(this);
  obs->addWidget(DbObs);
  PnObs->resize(420, 160);
  PnObs->hide();
  // The curricula's pages: both refuse typing; a double click on the
  // second writes a follow-up note.
  word1change = [this] { RecusarAlteracaoTexto(); };
  Word2Change = [this] { RecusarAlteracaoTexto(); };
  IncrementarAlteracao = [this] { AbrirObservacao(); };

  connect(PgQuery->DbgQuery, &TGradeTabela::cellDoubleClicked, this, [this](int, int) { DbgQueryDblClick(); });
  // The detail grid's cells: even rows pale blue, the current cell yellow,
  // read-only cells grey.
  auto* delegado = static_cast<TDelegadoTabela*>(PgQuery->DbgQuery->itemDelegate());
  delegado->Pintar = [this, delegado](QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) {
    TGradeTabela* grade = PgQuery->DbgQuery;
    const TCampoTabela* campo = grade->Modelo->Campo(indice.column());
    if (!campo) return false;
    TCelulaTabela celula;
    celula.Linha = indice.row();
    celula.SelecionadaComFoco = indice == grade->currentIndex() && grade->hasFocus();
    celula.SomenteLeitura = campo->SomenteLeitura;
    const TCorCelula cor = CoresDaCelula(celula);
    QStyleOptionViewItem o = opcao;
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (cor.Fundo >= 0) pintor->fillRect(o.rect, CorDoValor(cor.Fundo));
    if (cor.Texto >= 0) o.palette.setColor(QPalette::Text, CorDoValor(cor.Texto));
    o.backgroundBrush = Qt::NoBrush;
    delegado->PintarPadrao(pintor, o, indice);
    return true;
  };

  // The formatted-text pages' own buttons act on the page in front.
  const struct {
    const char* Nome;
    const char* Legenda;
    const char* Dica;
    void (TTabelasAdmin::*Acao)();
  } botoes[] = {{"BtWordFoto", "Img", "Adicionar imagem", &TTabelasAdmin::BtWordFotoClick},
                {"BtWordImpressora", "Impr", "Escolher Impressora", &TTabelasAdmin::DefineImpressoraClick},
                {"BtWordImprimir", "Imp", "Imprimir agora", &TTabelasAdmin::BtWordImprimirClick},
                {"BtWordPreview", "Prev", "Previsualizar impressão", &TTabelasAdmin::BtWordPreviewClick}};
  for (int i = 0; i < 4; ++i) {
    auto* barra = PgWord[i]->findChild<QToolButton*>(QStringLiteral("BtWordZoom%1").arg(i + 1));
    auto* linha = barra ? qobject_cast<QHBoxLayout*>(barra->parentWidget()->layout()) : nullptr;
    for (const auto& b : botoes) {
      auto* botao = new QToolButton(barra ? barra->parentWidget() : PgWord[i]);
      botao->setObjectName(QLatin1String(b.Nome) + QString::number(i + 1));
      botao->setText(QString::fromUtf8(b.Legenda));
      botao->setToolTip(QString::fromUtf8(b.Dica));
      botao->setFocusPolicy(Qt::NoFocus);
      if (linha) linha->insertWidget(linha->count() - 1, botao);
      connect(botao, &QToolButton::clicked, this, [this, acao = b.Acao] { (this->*acao)(); });
    }
  }
}

// --- the profile base's tree ---------------------------------------------------------------

void TTabelasAdmin::montarArvoreJanela() { MontaArvore(tabela(), QStringLiteral("*")); }

void TTabelasAdmin::MontaArvore(const QString& nome, const QString& condicao) {
  if (!FormProceda) return;
  if (nome.compare(QLatin1String("perfilbase"), Qt::CaseInsensitive) == 0) {
    PnProgresso->show();
    // The groups' names, read once.
    m_gruposArvore.clear();
    TConsulta grupos;
    if (FormProceda->AbreQuery(grupos, &FormProceda->VarnelRede, QStringLiteral("select recno,descricao from perfilgrupo"),
                               false))
      for (grupos.First(); !grupos.Eof(); grupos.Next())
        m_gruposArvore[grupos.Fields(0).AsString()] = grupos.Fields(1).AsString();
    const QString campos = QStringLiteral("select recno,tipo,modulo,id_grupo,descricao,versaoresumida from perfilbase ");
    const QString ordem = QStringLiteral(" order by tipo,versaoresumida,modulo,id_grupo,descricao");
    const QString sql = condicao == QLatin1String("*") ? campos + ordem + QStringLiteral(" limit 0,100")
                                                       : campos + condicao + ordem;
    ApoioTree.clear();
    const auto linha = [this](const QString& recno, const QString& tipo, const QString& modulo, const QString& grupo,
                              const QString& descricao, const QString& versao) {
      const auto g = m_gruposArvore.find(grupo);
      ApoioTree << LinhaArvorePerfil(
          {tipo, versao, modulo, g != m_gruposArvore.end() ? g->second : QString(), descricao, recno});
    };
    // The grid read on the same condition in the tree's order holds the
    // tree's rows as the server ordered them: they are not read again.
    const TConsultaTabela* grade = Consulta();
    const bool daGrade = condicao != QLatin1String("*") && grade && grade->Ativa() && !grade->Editando() &&
                         grade->SqlAberto().simplified().compare(
                             (QStringLiteral("select * from perfilbase ") + condicao + ordem).simplified(),
                             Qt::CaseInsensitive) == 0;
    if (daGrade) {
      int c[6];
      const char* nomes[] = {"recno", "tipo", "modulo", "id_grupo", "descricao", "versaoresumida"};
      for (int i = 0; i < 6; ++i) c[i] = grade->IndiceCampo(QLatin1String(nomes[i]));
      ApoioTree.reserve(grade->Quantidade());
      for (int l = 0; l < grade->Quantidade(); ++l)
        linha(grade->TextoNaLinha(l, c[0]), grade->TextoNaLinha(l, c[1]), grade->TextoNaLinha(l, c[2]),
              grade->TextoNaLinha(l, c[3]), grade->TextoNaLinha(l, c[4]), grade->TextoNaLinha(l, c[5]));
    } else {
      TConsulta q;
      if (FormProceda->AbreQuery(q, &FormProceda->VarnelRede, sql, true)) {
        // The rows are turned into lines at once (the tree's building
        // shows the progress).
        ApoioTree.reserve(q.RecordCount());
        for (q.First(); !q.Eof(); q.Next())
          linha(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                q.Fields(4).AsString(), q.Fields(5).AsString());
      }
    }
  }
  m_montandoArvore = true;
  FormProceda->MontaArvoreOpcoes(TreeGeral, Progresso, PnProgresso, ApoioTree, false);
  m_montandoArvore = false;
  PnProgresso->hide();
}

void TTabelasAdmin::TreeGeralChange() {
  TConsultaTabela* q = Consulta();
  QTreeWidgetItem* no = TreeGeral->currentItem();
  if (m_montandoArvore || !q || !no || tabela().compare(QLatin1String("perfilbase"), Qt::CaseInsensitive) != 0) return;
  int nivel = 0;
  for (QTreeWidgetItem* p = no->parent(); p; p = p->parent()) ++nivel;
  const QString texto = no->text(0) == QLatin1String("vazio") ? QString() : no->text(0);
  static const char* const colunas[] = {"tipo", "versaoresumida", "modulo", "id_grupo"};
  QString coluna = nivel < 4 ? QLatin1String(colunas[nivel]) : QStringLiteral("recno");
  QString valor = texto;
  if (nivel == 3) {
    // The group by its number.
    valor.clear();
    for (const auto& [recno, descricao] : m_gruposArvore)
      if (descricao == texto) valor = recno;
  } else if (nivel >= 4) {
    valor = QString::number(RecnoDaFolha(no->text(0)));
  }
  if (!ExecutarNaConsulta([q, coluna, valor] { q->Localizar(coluna, valor); })) return;
  const int c = ColunaDe(coluna == QLatin1String("id_grupo") ? QStringLiteral("grupodescricao")
                         : nivel >= 4                        ? QStringLiteral("descricao")
                                                             : coluna);
  if (q->Linha() >= 0 && c >= 0 && !Grid1->isColumnHidden(c)) Grid1->setCurrentCell(q->Linha(), c);
}

// --- follow-up notes ---------------------------------------------------------------------------

void TTabelasAdmin::AbrirObservacao() {
  DbObs->clear();
  TFormProceda::CentralizaPainel(PnObs, DbObs, width(), height(), true);
  PnObs->raise();
  DbObs->setFocus();
}

void TTabelasAdmin::GravarObservacao() {
  TConsultaTabela* q = Consulta();
  const QString texto = DbObs->toPlainText().trimmed();
  if (texto.isEmpty() || !q || q->Linha() < 0) return;
  const QString agora = FormProceda ? FormProceda->DataHoraDisplay.Text : QString();
  const QString campo = QStringLiteral("talcorandamento");
  if (!ExecutarNaConsulta([q, campo, agora, texto] {
        if (!q->Editando()) q->Editar();
        q->GuardarTexto(campo, NotaDeAcompanhamento(agora, AtalhosHub::apelido(), texto, q->Texto(campo)));
        q->Gravar();
      }))
    return;
  PnObs->hide();
  mostrarLinhaNaPagina();
  Grid1->setFocus();
}

void TTabelasAdmin::DbgQueryDblClick() {
  QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  if (PgQuery->Teclas) PgQuery->Teclas(&f3);
}

// --- formatted texts ---------------------------------------------------------------------------

QTextEdit* TTabelasAdmin::paginaTextoAtiva() const {
  for (int i = 0; i < 4; ++i)
    if (Pg->currentWidget() == PgWord[i]) return DbWord[i];
  return nullptr;
}

void TTabelasAdmin::RecusarAlteracaoTexto() {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", você não tem direito a alterar esse conteúdo !!!"),
                  QStringLiteral("Informativo"), QStringLiteral("OK"));
  // The pages show the stored text again, also the one being typed in.
  for (QTextEdit* w : DbWord) w->setProperty("textoTabela", QStringLiteral("\x01"));
  CancelarClick();
}

void TTabelasAdmin::BtWordFotoClick() {
  QTextEdit* texto = paginaTextoAtiva();
  if (!texto || texto->isReadOnly()) return;
  const QString arquivo = EscolheFigura ? EscolheFigura(this) : QString();
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  const QByteArray jpeg = JpegDoArquivo(arquivo);
  if (jpeg.isEmpty()) return;
  // The picture goes into the text itself, at the cursor.
  texto->textCursor().insertHtml(QStringLiteral("<img src=\"data:image/jpeg;base64,") +
                                 QString::fromLatin1(jpeg.toBase64()) + QStringLiteral("\"/>"));
}

void TTabelasAdmin::BtWordPreviewClick() {
  QTextEdit* texto = paginaTextoAtiva();
  if (!texto) return;
  // The preview comes over this window, which stays on top otherwise.
  auto* previa = new TPreviewZizWord(this);
  previa->WPPreview1->Ligar(texto);
  ExecutarModal(*previa);
}

void TTabelasAdmin::BtWordImprimirClick() {
  if (TPreviewZizWord* aberta = TPreviewZizWord::Aberta()) {
    aberta->raise();
    aberta->activateWindow();
    return;
  }
  BtWordPreviewClick();
}

void TTabelasAdmin::DefineImpressoraClick() {
  if (FormProceda) FormProceda->MostrarEscolhaImpressora();
}

// --- the tablet picture ----------------------------------------------------------------------------

void TTabelasAdmin::CapturarFoto1Click() {
  TConsultaTabela* q = Consulta();
  if (!q || !TabelaDeImagemRapida(tabela()) || q->Linha() < 0 || q->IndiceCampo(QStringLiteral("imgtablet")) < 0)
    return;
  if (!ExecutarNaConsulta([q] {
        if (!q->Editando()) q->Editar();
      }))
    return;
  const QString arquivo = EscolheFigura ? EscolheFigura(this) : QString();
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  const QByteArray jpeg = JpegDoArquivo(arquivo);
  if (jpeg.isEmpty()) return;
  if (ExecutarNaConsulta([q, &jpeg] {
        q->DefinirTexto(QStringLiteral("imgtablet"), QString::fromLatin1(jpeg));
        q->Gravar();
      }))
    mostrarLinhaNaPagina();
}
