/*
 * Shows the vehicles in a grid where rows are added, changed, deleted, filtered, printed or
 * picked. Veiculos holds the rows read and the one being typed, and Mostrar redraws the whole grid
 * from it, so grid row n stands for record n + 1. A typed cell is noted by itemChanged, applied
 * once its editor closes (celulaDigitada, definirTexto) and then redrawn. SalvarClick checks the
 * row through antesGravar, writes it and reads the list again with the SQL kept in m_sql. The
 * plate picked or saved goes back to the opener in hub().Placa.
 */
#include "verticals/telas/lista_veiculos.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/delegado_enter.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_texto.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/regras/cabecalho_os.h"
#include "verticals/regras/tela_oficina.h"

using AtalhosHub::hub;

namespace {

// The rows added in the run (the caption after a save).
int& veiculosContador() {
  // Lives as long as the program, so a list opened later goes on from the same count.
  static int n = 0;
  return n;
}

QToolButton* veiculosBotao(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setToolTip(dica);
  // A click leaves the keyboard focus where it was, in the grid or in a detail field.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QLineEdit* veiculosCampo(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  return e;
}

// A date as typed ("31/12/24", "31/12/2024"); invalid when it is none.
QDate veiculosData(const QString& texto) {
  const QString t = texto.trimmed();
  // Four-digit years are tried before two-digit ones. Qt reads a two-digit year as 19xx, so
  // "31/12/24" first becomes 1924 and is moved to 2024, while "31/12/50" stays in 1950. Two digits
  // thus cover 1950 to 2049.
  for (const char* f : {"dd/MM/yyyy", "dd/MM/yy", "d/M/yyyy", "d/M/yy"}) {
    QDate d = QDate::fromString(t, QString::fromLatin1(f));
    if (d.isValid()) {
      if (d.year() < 1950) d = d.addYears(100);
      return d;
    }
  }
  return {};
}

// The grid's cell editors hand their keys to the window's filter too; Enter
// ends the cell at once, so the keys typed on without waiting go to the next
// cell.
class VeiculosDelegado : public TDelegadoEnterImediato {
public:
  VeiculosDelegado(QObject* filtro, QObject* pai) : TDelegadoEnterImediato(pai), m_filtro(filtro) {}
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QWidget* e = QStyledItemDelegate::createEditor(pai, opcao, indice);
    // An editor is created anew for a cell being edited, so the filter has to be installed here;
    // without it eventFilter would miss the keys typed inside cells.
    if (e) e->installEventFilter(m_filtro);
    return e;
  }

private:
  // The window that filters the keys; not owned by the delegate.
  QObject* m_filtro;
};

}  // namespace

// Handed out by reference: SigaFiltroClick rewrites the text and ImprimirClick prints it as the
// third title.
QString& TListaVeiculos::DescricaoFiltro() {
  static QString d = QStringLiteral("Todo o Arquivo");
  return d;
}

// The order is the grid's column order. The titles in AplicarLegendas, the stretched column 5
// ("cliente") and the save on Enter in the last column ("data") all depend on it, so a field added
// or moved here must be followed there.
const QStringList& TListaVeiculos::CamposGrade() {
  static const QStringList c{QStringLiteral("placa"),  QStringLiteral("marca"),   QStringLiteral("ano"),
                             QStringLiteral("modelo"), QStringLiteral("cor"),     QStringLiteral("cliente"),
                             QStringLiteral("chassi"), QStringLiteral("data")};
  return c;
}

// The widgets are built first, because captions, rights and rows are all put into them. The row
// callbacks are set before the list is opened.
TListaVeiculos::TListaVeiculos(QWidget* parent)
    : QDialog(parent), Veiculos(&hub().VarnelRede, QStringLiteral("veiculos")) {
  setObjectName(QStringLiteral("TListaVeiculos"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Tabela de Veículos"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  if (Variaveis) Variaveis->SistemaAtivo = QStringLiteral("Oficina");
  criarTela();
  // The workshop's names of the fields.
  QStringList legendas{QStringLiteral("Placa"),  QStringLiteral("Marca"),  QStringLiteral("Ano"),
                       QStringLiteral("Modelo"), QStringLiteral("Cor"),    QStringLiteral("Chassi"),
                       QStringLiteral("Descrição")};
  QString tipo;
  // The captions set up in the database are optional: a failed query is logged and the window
  // opens with the default names.
  try {
    TConsulta c = AbrirConsulta(hub().VarnelRede,
                                QStringLiteral("Select TipoImpressaoOficina,NomelabelPlaca,NomelabelMarca,NomelabelModelo,"
                                               "NomelabelAno,NomelabelCor,NomelabelChassi,NomelabelDescricao,TipoOficina "
                                               "from configoficina limit 0,1"),
                                {});
    if (!c.IsEmpty()) {
      // Same order as the captions above, with year before model, because index i links the two
      // lists.
      const char* colunas[] = {"NomelabelPlaca", "NomelabelMarca", "NomelabelAno", "NomelabelModelo",
                               "NomelabelCor",   "NomelabelChassi", "NomelabelDescricao"};
      for (int i = 0; i < 7; ++i) {
        const QString v = LerTexto(c, QString::fromLatin1(colunas[i])).trimmed();
        // A blank caption in the configuration keeps the default one.
        if (!v.isEmpty()) legendas[i] = v;
      }
      tipo = LerTexto(c, QStringLiteral("TipoOficina")).trimmed();
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  AplicarLegendas(legendas);
  BtMenuPaf->setVisible(hub().VersaoEspecial.Text == QLatin1String("PAF"));
  // Emptied so that closing the list without picking or saving a vehicle leaves no plate behind
  // for the opener.
  hub().Placa.Text.clear();
  LbFiltro->setText(QStringLiteral("Filtrar ") + RotinasTexto::PrimeiraMaiuscula(tipo.isEmpty() ? QStringLiteral("VEICULO") : tipo));
  // The rights live on as the enabled state of the buttons, which antesEditar, celulaDigitada and
  // the click methods test later. Enabling a button elsewhere would therefore grant the right as
  // well.
  AplicarDireitos(hub().TemDireito(QStringLiteral("Oficinaveiculosincluir")),
                  hub().TemDireito(QStringLiteral("Oficinaveiculosexcluir")),
                  hub().TemDireito(QStringLiteral("Oficinaveiculosimprimir")),
                  hub().TemDireito(QStringLiteral("Oficinaveiculosalterar")));
  MostrarContrato(hub().TemDireito(QStringLiteral("oficinaveiculosvercontrato")));
  FiltroOn->hide();
  // The rows' steps.
  Veiculos.AntesEditar = [this] { return antesEditar(); };
  // A new row starts with today's date; the user can type another over it.
  Veiculos.DepoisInserir = [this] { Veiculos.DefinirValor(QStringLiteral("data"), QDate::currentDate()); };
  Veiculos.AntesExcluir = [] {
    // Kept from going below zero, since rows that were not added in this run can be deleted too.
    veiculosContador() = std::max(0, veiculosContador() - 1);
    return true;
  };
  abrir(QStringLiteral("Select * from veiculos order by placa"));
  setWindowTitle(Veiculos.Vazio() ? QStringLiteral("Nenhum Item Cadastrado")
                                  : QString::number(Veiculos.Quantidade()) + QStringLiteral(" Itens"));
  // The natural size is taken first, then cut to the screen less 40 pixels of height. With 1366 x
  // 728 available, a window of 800 x 500 lands at 283 from the left and 104 from the top.
  adjustSize();
  if (QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    resize(std::min(width(), r.width()), std::min(height(), r.height() - 40));
    move(r.x() + (r.width() - width()) / 2, r.y() + std::max(0, (r.height() - height() - 20) / 2));
  }
}

TListaVeiculos::~TListaVeiculos() = default;

QString TListaVeiculos::usuario() const { return hub().ApelidoUsuario.Text; }

// The default serves a caption list that is still empty.
QString TListaVeiculos::LegendaPlaca() const { return m_legendas.value(0, QStringLiteral("Placa")); }

void TListaVeiculos::aviso(const QString& texto, const QString& titulo, const QString& tipo) {
  // The type "ERRO" gives a red message, other types a yellow one.
  MostrarMensagem(texto, titulo, tipo, 0, tipo == QLatin1String("ERRO") ? CorMensagem::Vermelho : CorMensagem::Amarelo);
}

bool TListaVeiculos::perguntar(const QString& texto) {
  // An answer other than "SIM" counts as no, however the message was left.
  return MostrarMensagem(texto, kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM");
}

void TListaVeiculos::criarTela() {
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  VeiculoSaida = veiculosBotao(this, "VeiculoSaida", QStringLiteral("Saída"), QStringLiteral("Saída "));
  Help = veiculosBotao(this, "Help", QStringLiteral("Ajuda"), QString());
  Salvar = veiculosBotao(this, "Salvar", QStringLiteral("Gravar"), QStringLiteral("Gravar"));
  Excluir = veiculosBotao(this, "Excluir", QStringLiteral("Excluir"), QStringLiteral("Excluir "));
  Cancelar = veiculosBotao(this, "Cancelar", QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
  Incluir = veiculosBotao(this, "Incluir", QStringLiteral("Incluir"), QStringLiteral("Incluir"));
  Alterar = veiculosBotao(this, "Alterar", QStringLiteral("Alterar"), QStringLiteral("Alterar Registro"));
  Imprimir = veiculosBotao(this, "Imprimir", QStringLiteral("Imprimir"), QStringLiteral("Preview de Impressão"));
  FiltroOff = veiculosBotao(this, "FiltroOff", QStringLiteral("Filtrar"), QStringLiteral("Filtrar"));
  FiltroOn = veiculosBotao(this, "FiltroOn", QStringLiteral("Filtro Ativo"), QStringLiteral("Filtro Ativo"));
  BtMenuPaf = veiculosBotao(this, "BtMenuPaf", QStringLiteral("Menu Fiscal"), QStringLiteral("Menu fiscal PAF"));
  for (QToolButton* b : {Incluir, Alterar, Salvar, Cancelar, Excluir, Imprimir, FiltroOff, FiltroOn, BtMenuPaf, Help,
                         VeiculoSaida})
    barra->addWidget(b);
  barra->addStretch(1);
  raiz->addLayout(barra);
  DbgVeiculo = new QTableWidget(0, int(CamposGrade().size()), this);
  DbgVeiculo->setObjectName(QStringLiteral("DbgVeiculo"));
  DbgVeiculo->verticalHeader()->hide();
  DbgVeiculo->verticalHeader()->setDefaultSectionSize(20);
  // Double click is left out of the edit triggers because it picks the row and closes the window.
  DbgVeiculo->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  DbgVeiculo->setMinimumSize(760, 300);
  // The window itself is passed as the filter for the cell editors' keys.
  DbgVeiculo->setItemDelegate(new VeiculosDelegado(this, DbgVeiculo));
  for (int k = 0; k < CamposGrade().size(); ++k) DbgVeiculo->setColumnWidth(k, 84);
  DbgVeiculo->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
  raiz->addWidget(DbgVeiculo, 1);
  auto* det = new QGridLayout;
  LbDescricao = new QLabel(QStringLiteral("Descrição"), this);
  LbDescricao->setObjectName(QStringLiteral("LbDescricao"));
  DbDescricao = new QPlainTextEdit(this);
  DbDescricao->setObjectName(QStringLiteral("DbDescricao"));
  DbDescricao->setFixedHeight(50);
  DbContratoNumero = veiculosCampo(this, "DbContratoNumero");
  DbVencimento = veiculosCampo(this, "DbVencimento");
  // With a mask, text() still holds the slashes when nothing was typed, so a blank date reads "//"
  // and not an empty string.
  DbVencimento->setInputMask(QStringLiteral("99/99/99"));
  DbPreventiva = veiculosCampo(this, "DbPreventiva");
  DbPreventiva->setMaxLength(1);
  LbVencimento = new QLabel(QStringLiteral("Vencimento Contrato"), this);
  LbVencimento->setObjectName(QStringLiteral("LbVencimento"));
  det->addWidget(LbDescricao, 0, 0);
  det->addWidget(DbDescricao, 1, 0, 3, 1);
  det->addWidget(new QLabel(QStringLiteral("Número Contrato"), this), 0, 1);
  det->addWidget(DbContratoNumero, 0, 2);
  det->addWidget(LbVencimento, 1, 1);
  det->addWidget(DbVencimento, 1, 2);
  det->addWidget(new QLabel(QStringLiteral("Meses Preventiva"), this), 2, 1);
  det->addWidget(DbPreventiva, 2, 2);
  CkNomeCliente = new QCheckBox(QStringLiteral("Impressão com nome do Cliente"), this);
  CkNomeCliente->setObjectName(QStringLiteral("CkNomeCliente"));
  det->addWidget(CkNomeCliente, 3, 1, 1, 2);
  det->setColumnStretch(0, 1);
  raiz->addLayout(det);

  // The filter panel.
  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  PnFiltro->setFrameShape(QFrame::StyledPanel);
  PnFiltro->setAutoFillBackground(true);
  auto* f = new QGridLayout(PnFiltro);
  LbFiltro = new QLabel(QStringLiteral("Filtrar"), PnFiltro);
  f->addWidget(LbFiltro, 0, 0, 1, 2);
  // Builds one label and field pair on row n of the panel. The pointers come by reference, so the
  // call also fills the window's members.
  const auto linha = [&](int n, QLabel*& rotulo, QLineEdit*& campo, const char* nome, const QString& texto) {
    rotulo = new QLabel(texto, PnFiltro);
    campo = veiculosCampo(PnFiltro, nome);
    f->addWidget(rotulo, n, 0);
    f->addWidget(campo, n, 1);
  };
  linha(1, LbFPlaca, EdPlaca, "EdPlaca", QStringLiteral("Placa"));
  linha(2, LbFMarca, EdMarca, "EdMarca", QStringLiteral("Marca"));
  linha(3, LbFAno, EdAno, "EdAno", QStringLiteral("Ano"));
  linha(4, LbFModelo, EdModelo, "EdModelo", QStringLiteral("Modelo"));
  linha(5, LbFCor, EdCor, "EdCor", QStringLiteral("Cor"));
  linha(6, LbFChassi, EdChassi, "EdChassi", QStringLiteral("Chassi"));
  linha(7, LbFCliente, EdCliente, "EdCliente", QStringLiteral("Cliente"));
  linha(8, LbFData, EdData, "EdData", QStringLiteral("Data"));
  EdData->setInputMask(QStringLiteral("99/99/9999"));
  auto* sf = new QHBoxLayout;
  auto* siga = veiculosBotao(PnFiltro, "SigaFiltro", QStringLiteral("Siga"), QString());
  auto* saida = veiculosBotao(PnFiltro, "SaidaFiltro", QStringLiteral("Esc"), QString());
  sf->addWidget(siga);
  sf->addWidget(saida);
  f->addLayout(sf, 9, 0, 1, 2);
  PnFiltro->hide();
  // Lets eventFilter handle Enter and Esc inside the panel.
  for (QLineEdit* e : {EdPlaca, EdMarca, EdAno, EdModelo, EdCor, EdChassi, EdCliente, EdData}) e->installEventFilter(this);

  connect(siga, &QToolButton::clicked, this, [this] { SigaFiltroClick(); });
  // Esc hides the panel without clearing it, so what was typed is there at the next opening.
  connect(saida, &QToolButton::clicked, PnFiltro, &QWidget::hide);
  connect(Incluir, &QToolButton::clicked, this, [this] { IncluirClick(); });
  connect(Alterar, &QToolButton::clicked, this, [this] { AlterarClick(); });
  connect(Salvar, &QToolButton::clicked, this, [this] { SalvarClick(); });
  connect(Cancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
  connect(Excluir, &QToolButton::clicked, this, [this] { ExcluirClick(); });
  connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
  connect(FiltroOff, &QToolButton::clicked, this, [this] { FiltroClick(); });
  connect(FiltroOn, &QToolButton::clicked, this, [this] { FiltroClick(); });
  connect(VeiculoSaida, &QToolButton::clicked, this, &QDialog::close);
  connect(Help, &QToolButton::clicked, this, [] { hub().ChamaAjuda(QStringLiteral("COMOUSAR")); });
  connect(BtMenuPaf, &QToolButton::clicked, this, [] {
    // The module hook may be unset, and calling an empty std::function would throw.
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
  });
  // Just notes what was typed. Applying it here would call Mostrar, which removes the grid's items
  // while the cell's editor is still open.
  connect(DbgVeiculo, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    // Mostrar fills the cells itself, and those changes are not typing.
    if (m_preenchendo) return;
    m_campoDigitado = CamposGrade().value(item->column());
    m_textoDigitado = item->text();
    m_digitou = true;
  });
  // Connected after the view's own: the view has let its editor go when the
  // cell is applied (the rows are shown again).
  connect(DbgVeiculo->itemDelegate(), &QAbstractItemDelegate::closeEditor, m_fim.Contexto(),
          [this](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
            // Read and cleared in one step, so an editor closed without a change applies nothing.
            const bool digitou = std::exchange(m_digitou, false);
            // Field and text are copied into the lambda, because a queued run comes later, when
            // the members may already hold another cell's text.
            const auto aplicar = [this, digitou, dica, campo = m_campoDigitado, texto = m_textoDigitado] {
              if (digitou) celulaDigitada(campo, texto);
              // The window may be closed by the time a queued run gets here.
              if (!isVisible()) return;
              DbgVeiculo->setFocus();
              // Enter is the hint that moves on to the next cell; after another kind of close the
              // current cell stays.
              if (dica == QAbstractItemDelegate::SubmitModelCache) enterNaGrade();
            };
            // Enter in the cell: applied and walked on now, before the next
            // key. An editor closed otherwise (the focus leaving it, in the
            // middle of the view's own work) is applied once that is over.
            if (dica == QAbstractItemDelegate::SubmitModelCache)
              aplicar();
            else
              QMetaObject::invokeMethod(this, aplicar, Qt::QueuedConnection);
          });
  connect(DbgVeiculo, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { EscolherLinha(linha); });
  connect(DbgVeiculo, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    // Moves within the same row and those made by Mostrar need no new record.
    if (m_preenchendo || linha == anterior) return;
    // Grid rows count from 0 and records from 1. While a row is being edited the record stays put,
    // so that moving about the grid cannot turn the edit onto another vehicle.
    if (!Veiculos.Editando() && linha >= 0) Veiculos.Consulta.SetRecNo(linha + 1);
    if (!Veiculos.Editando()) {
      DbDescricao->setPlainText(Veiculos.Vazio() ? QString() : Veiculos.Texto(QStringLiteral("descricao")));
      DbContratoNumero->setText(Veiculos.Vazio() ? QString() : Veiculos.Texto(QStringLiteral("contratonumero")));
    }
  });
  // Keys pressed with no cell editor open arrive at the grid itself, and those in the fields below
  // at the fields; eventFilter needs both.
  DbgVeiculo->installEventFilter(this);
  for (QWidget* w : {static_cast<QWidget*>(DbDescricao), static_cast<QWidget*>(DbContratoNumero),
                     static_cast<QWidget*>(DbVencimento), static_cast<QWidget*>(DbPreventiva)})
    w->installEventFilter(this);
  LigarSocorro(this);
  ReiniciarTempoAoMover(this);
}

// Takes seven captions in the order plate, make, year, model, colour, chassis, description.
// Missing entries come out as empty text, since value() is used.
void TListaVeiculos::AplicarLegendas(const QStringList& legendas) {
  // Kept for LegendaPlaca and for the column titles of the printed list.
  m_legendas = legendas;
  // Grid titles: plate, make, year, model, colour, chassis.
  const int colunas[] = {0, 1, 2, 3, 4, 6};
  // Follows CamposGrade, where the client stands between colour and chassis; the chassis caption,
  // index 5, therefore goes to column 6.
  QStringList titulos{legendas.value(0), legendas.value(1), legendas.value(2), legendas.value(3),
                      legendas.value(4), QStringLiteral("Cliente [ F3 ]"), legendas.value(5), QStringLiteral("Data")};
  (void)colunas;
  DbgVeiculo->setHorizontalHeaderLabels(titulos);
  LbDescricao->setText(legendas.value(6));
  LbFPlaca->setText(legendas.value(0));
  LbFMarca->setText(legendas.value(1));
  LbFAno->setText(legendas.value(2));
  LbFCor->setText(legendas.value(4));
  LbFChassi->setText(legendas.value(5));
}

void TListaVeiculos::MostrarContrato(bool visivel) {
  LbVencimento->setVisible(visivel);
  DbVencimento->setVisible(visivel);
}

void TListaVeiculos::AplicarDireitos(bool incluir, bool excluir, bool imprimir, bool alterar) {
  Incluir->setEnabled(incluir);
  Excluir->setEnabled(excluir);
  Imprimir->setEnabled(imprimir);
  Alterar->setEnabled(alterar);
}

// Opens the list with the given SQL and redraws it. On a database error the list is closed and the
// grid comes out empty, so no old rows stay on the screen under a new filter.
void TListaVeiculos::abrir(const QString& sql) {
  // SalvarClick reads the list again with this text, which keeps the filter in force after a save.
  m_sql = sql;
  try {
    Veiculos.Abrir(sql);
  } catch (const ErroBanco& e) {
    Veiculos.Fechar();
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  Mostrar();
}

// Rebuilds the grid and the detail fields from Veiculos. It runs after whatever changes a row or
// is refused, so the screen falls back to the values really held.
void TListaVeiculos::Mostrar() {
  // Silences itemChanged and currentCellChanged while the cells are filled; otherwise each filled
  // cell would count as typed and the record would move during the loop.
  m_preenchendo = true;
  // Emptying the grid loses the current cell, so its column is noted first; -1, no current cell,
  // becomes column 0.
  const int coluna = std::max(0, DbgVeiculo->currentColumn());
  DbgVeiculo->setRowCount(0);
  const auto texto = [](const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    // Dates are shown with a two-digit year, a form that veiculosData reads back.
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yy"));
    return v.toString();
  };
  const auto linha = [&](const std::function<QVariant(const QString&)>& valor) {
    const int n = DbgVeiculo->rowCount();
    DbgVeiculo->insertRow(n);
    for (int k = 0; k < CamposGrade().size(); ++k) DbgVeiculo->setItem(n, k, new QTableWidgetItem(texto(valor(CamposGrade()[k]))));
  };
  int atual = -1;
  TConsulta& c = Veiculos.Consulta;
  if (Veiculos.Ativo()) {
    // The loop below moves the record to the end, so its place is noted here and put back
    // afterwards.
    const int recno = c.RecNo();
    for (c.First(); !c.Eof(); c.Next())
      linha([&](const QString& campo) {
        const std::optional<TCampo> f = c.FindField(campo);
        // A column that the query lacks and a null value both give an empty cell.
        return f && !f->IsNull() ? f->Value() : QVariant();
      });
    c.SetRecNo(recno);
    // Record 3 is grid row 2.
    if (!c.IsEmpty()) atual = recno - 1;
    if (Veiculos.Novo()) {
      // A row being added is not among the query's records yet, so it is drawn last from its typed
      // values and made the current one.
      linha([&](const QString& campo) { return Veiculos.Campo(campo); });
      atual = DbgVeiculo->rowCount() - 1;
    } else if (Veiculos.Editando() && atual >= 0) {
      // The row under change was just drawn with the values read from the database; here the typed
      // ones replace them.
      for (int k = 0; k < CamposGrade().size(); ++k) DbgVeiculo->item(atual, k)->setText(texto(Veiculos.Campo(CamposGrade()[k])));
    }
  }
  // Done while m_preenchendo is still set, so the selection does not move the record.
  if (atual >= 0) DbgVeiculo->setCurrentCell(atual, coluna);
  // A new row counts as data even when the table is still empty.
  const bool tem = Veiculos.Ativo() && (!Veiculos.Vazio() || Veiculos.Novo());
  DbDescricao->setPlainText(tem ? Veiculos.Texto(QStringLiteral("descricao")) : QString());
  DbContratoNumero->setText(tem ? Veiculos.Texto(QStringLiteral("contratonumero")) : QString());
  const QVariant venc = tem ? Veiculos.Campo(QStringLiteral("contratovencimento")) : QVariant();
  // Empty or not a date: the field is left blank.
  DbVencimento->setText(venc.typeId() == QMetaType::QDate ? venc.toDate().toString(QStringLiteral("dd/MM/yy")) : QString());
  DbPreventiva->setText(tem ? Veiculos.Texto(QStringLiteral("preventiva")) : QString());
  m_preenchendo = false;
}

// Opens the list for a caller. With a plate given, a new row is started with that plate and
// client; without one the list just opens.
void TListaVeiculos::MostraVeiculo(const QString& placa, const QString& cliente, bool fecharAoGravar,
                                   bool caracteresEspeciais, const QString& empresa, bool modal) {
  m_empresa = empresa;
  m_especiais = caracteresEspeciais;
  if (!placa.isEmpty() && Veiculos.Ativo() && Veiculos.Inserir()) {
    // As handed over: no text rule runs.
    Veiculos.DefinirValor(QStringLiteral("placa"), placa);
    Veiculos.DefinirValor(QStringLiteral("cliente"), cliente);
    Mostrar();
    // Goes to the first field the caller left open: the client when it came empty, otherwise the
    // make.
    selecionar(cliente.isEmpty() ? QStringLiteral("cliente") : QStringLiteral("marca"));
  }
  m_fecharAoGravar = fecharAoGravar;
  DbgVeiculo->setFocus();
  if (!modal) {
    show();
    return;
  }
  // The window is still used after it closes, so it must not delete itself then; deleteLater()
  // below takes over.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Noted before the modal run, while the caller's window is still the active one.
  QWidget* anterior = QApplication::activeWindow();
  ExecutarModal(*this);
  DevolverTeclas(anterior, *this);
  deleteLater();
}

void TListaVeiculos::closeEvent(QCloseEvent* evento) {
  // Closing drops a row being typed.
  Veiculos.Cancelar();
  // The row being typed is cancelled before the list under it is closed.
  Veiculos.Fechar();
  QDialog::closeEvent(evento);
}

void TListaVeiculos::selecionar(const QString& campo) {
  const int k = CamposGrade().indexOf(campo);
  // An unknown field or an empty grid changes nothing. With no current row the first one is taken.
  if (k >= 0 && DbgVeiculo->rowCount() > 0) DbgVeiculo->setCurrentCell(std::max(0, DbgVeiculo->currentRow()), k);
}

// ---------------------------------------------------------------------------
// Rows

bool TListaVeiculos::antesEditar() {
  if (!Alterar->isEnabled()) {
    aviso(usuario() + QStringLiteral(", você não tem direito a alterar este arquivo !!!"), kAtencao, QStringLiteral("ERRO"));
    DbgVeiculo->setFocus();
    return false;
  }
  if (!perguntar(usuario() + QStringLiteral(", Deseja Realmente Alterar o Arquivo ?"))) return false;
  // The plate as it was before the change; SalvarClick compares it with the new one to see whether
  // a rename is needed.
  m_placaAnterior = Veiculos.Texto(QStringLiteral("placa"));
  return true;
}

// Turns typed text into the field's value: plate and client in capitals, dates parsed, other
// fields as typed.
void TListaVeiculos::definirTexto(const QString& campo, const QString& texto) {
  if (campo == QLatin1String("placa")) {
    // A blank plate is refused and the row keeps the one it had.
    if (texto.trimmed().isEmpty()) {
      aviso(QStringLiteral("A ") + LegendaPlaca() + QStringLiteral(" não pode ficar em branco"), kAtencao, QStringLiteral("OK"));
      return;
    }
    Veiculos.DefinirValor(campo, RotinasTexto::TextoMaiusculo(texto));
  } else if (campo == QLatin1String("cliente")) {
    Veiculos.DefinirValor(campo, RotinasTexto::TextoMaiusculo(texto));
  } else if (campo == QLatin1String("data")) {
    const QDate d = veiculosData(texto);
    if (!d.isValid()) {
      aviso(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
      // An invalid date empties the field instead of leaving the former date in it.
      Veiculos.DefinirValor(campo, QVariant());
      return;
    }
    Veiculos.DefinirValor(campo, d);
  } else if (campo == QLatin1String("contratovencimento")) {
    // An empty mask is no date.
    if (texto.left(2).trimmed().toInt() <= 0) {
      // The first two characters tell: a blank mask starts with "//" and counts as 0, whereas
      // "31/12/24" gives 31 and goes on to be parsed.
      Veiculos.DefinirValor(campo, QVariant());
      return;
    }
    const QDate d = veiculosData(texto);
    if (!d.isValid()) {
      aviso(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
      Veiculos.DefinirValor(campo, QVariant());
      return;
    }
    Veiculos.DefinirValor(campo, d);
  } else {
    Veiculos.DefinirValor(campo, texto);
  }
}

// Applies a typed cell to the row. Typing in a grid without an edit in progress starts one, so a
// change needs no click on Alterar.
void TListaVeiculos::celulaDigitada(const QString& campo, const QString& texto) {
  if (!Veiculos.Ativo()) return;
  if (!Veiculos.Editando()) {
    const int linha = DbgVeiculo->currentRow();
    if (Veiculos.Vazio() || linha < 0) {
      // With no row to change, the typing begins a new vehicle, provided the user may add one.
      if (!Incluir->isEnabled() || !Veiculos.Inserir()) {
        // The typed text is still in the grid; redrawing removes it.
        Mostrar();
        return;
      }
    } else {
      // The record is placed on the grid's row first, because Editar works on the current record.
      Veiculos.Consulta.SetRecNo(linha + 1);
      // False when antesEditar refused, by right or by the user's answer.
      if (!Veiculos.Editar()) {
        Mostrar();
        return;
      }
    }
  }
  definirTexto(campo, texto);
  // Shows the value as stored, for example "abc1234" typed as a plate appears as "ABC1234".
  Mostrar();
}

// Enter walks to the right along the row, and in the last column saves it and returns to the
// first.
void TListaVeiculos::enterNaGrade() {
  const int coluna = DbgVeiculo->currentColumn();
  if (coluna < CamposGrade().size() - 1) {
    if (DbgVeiculo->currentRow() >= 0) DbgVeiculo->setCurrentCell(DbgVeiculo->currentRow(), coluna + 1);
    return;
  }
  // After a refused save the cursor stays on the field that antesGravar selected.
  if (Veiculos.Editando() && !SalvarClick()) return;
  // The save may have closed the window, when it was opened to close after saving.
  if (isVisible() && DbgVeiculo->currentRow() >= 0) DbgVeiculo->setCurrentCell(DbgVeiculo->currentRow(), 0);
}

// Checks the row before the write: client and plate filled in, plate not used by another vehicle,
// client registered. On a refusal it tells the user, and for a field at fault puts the cursor on
// it.
bool TListaVeiculos::antesGravar() {
  const QString cliente = Veiculos.Texto(QStringLiteral("cliente")).trimmed();
  const QString placa = Veiculos.Texto(QStringLiteral("placa")).trimmed();
  if (cliente.isEmpty()) {
    aviso(QStringLiteral("O Cliente não pode Ficar em Branco !!!"), kAtencao, QStringLiteral("OK"));
    selecionar(QStringLiteral("cliente"));
    DbgVeiculo->setFocus();
    return false;
  }
  if (placa.isEmpty()) {
    aviso(QStringLiteral("A ") + LegendaPlaca() + QStringLiteral(" não pode ficar em branco"), kAtencao, QStringLiteral("OK"));
    selecionar(QStringLiteral("placa"));
    return false;
  }
  // The comparison uses the form that will be stored, so "abc1234" collides with an existing
  // "ABC1234".
  const QString maiuscula = RotinasTexto::TextoMaiusculo(placa);
  try {
    TOficinaDados dados(hub().VarnelRede);
    // The vehicle's own record number is passed so that it does not count as its own duplicate; a
    // new row has none and passes 0.
    if (dados.OutroVeiculoComPlaca(maiuscula, Veiculos.Novo() ? 0 : Veiculos.Recno())) {
      aviso(usuario() + QStringLiteral(", já existe [") + maiuscula + QStringLiteral("] não é possível duplicar !!!"),
            kAtencao, QStringLiteral("OK"));
      selecionar(QStringLiteral("placa"));
      return false;
    }
    // The row holds the client's name, not a key, so the name is looked up in fantasia.
    TConsulta c = AbrirConsulta(hub().VarnelRede, QStringLiteral("select recno from cliente where fantasia=:f limit 1"),
                                {{"f", cliente}});
    if (c.IsEmpty()) {
      if (!perguntar(usuario() + QStringLiteral(", Cliente [") + cliente +
                     QStringLiteral("] não Encontrado. Deseja Cadastra-lo ?"))) {
        selecionar(QStringLiteral("cliente"));
        return false;
      }
      // The registration gets the typed name and the company that MostraVeiculo received.
      if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCadastroCliente.EditarCliente"), {cliente, m_empresa});
      // Asked again, because the user may have left the registration without saving.
      TConsulta de = AbrirConsulta(hub().VarnelRede, QStringLiteral("select recno from cliente where fantasia=:f limit 1"),
                                   {{"f", cliente}});
      if (de.IsEmpty())
        aviso(usuario() + QStringLiteral(", cliente [") + cliente + QStringLiteral("] não cadastrado."), kAtencao,
              QStringLiteral("OK"));
      // Registered or not, the row is saved by the user's next save.
      selecionar(QStringLiteral("cliente"));
      return false;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // Set after the checks have passed; SalvarClick reads the plate back from the row in this form.
  Veiculos.DefinirValor(QStringLiteral("placa"), maiuscula);
  return true;
}

// Saves the row being typed and returns true when it was written. On a refusal or an error the row
// stays in edit with what was typed, so the user can correct it and save again.
bool TListaVeiculos::SalvarClick() {
  if (!Veiculos.Editando()) return false;
  // What the detail fields hold goes with the row.
  if (DbDescricao->toPlainText() != Veiculos.Texto(QStringLiteral("descricao")))
    Veiculos.DefinirValor(QStringLiteral("descricao"), DbDescricao->toPlainText());
  // Compared first, so a field that nobody touched is not set in the row.
  if (DbContratoNumero->text() != Veiculos.Texto(QStringLiteral("contratonumero")))
    Veiculos.DefinirValor(QStringLiteral("contratonumero"), DbContratoNumero->text());
  if (DbPreventiva->text() != Veiculos.Texto(QStringLiteral("preventiva")))
    Veiculos.DefinirValor(QStringLiteral("preventiva"), DbPreventiva->text());
  // Comes before the plate is read below, since it puts the plate in capitals and without outer
  // spaces.
  if (!antesGravar()) return false;
  const bool novo = Veiculos.Novo();
  const QString placa = Veiculos.Texto(QStringLiteral("placa"));
  // Empty for a new vehicle, which has no former plate to rename.
  const QString anterior = novo ? QString() : m_placaAnterior;
  // A new vehicle with what it was given; a change with just the columns
  // changed since it began, so that another station's change of another
  // column stays.
  TEscritaOficina::Campos campos;
  const QStringList mudadas = Veiculos.Mudadas();
  for (const QString& nome : Veiculos.Consulta.FieldNames()) {
    const QString n = nome.toLower();
    // Mudadas is searched in lower case, hence the converted name. If just the colour was changed,
    // campos holds "cor" alone. The record number is left out because it is passed separately.
    if (n == QLatin1String("recno") || (!novo && !mudadas.contains(n))) continue;
    const QVariant v = Veiculos.Campo(n);
    // Columns left empty in a new vehicle are not sent at all.
    if (novo && (!v.isValid() || v.isNull())) continue;
    campos.emplace_back(n, v.isValid() ? v : QVariant());
  }
  // Still 0 after the write means that the plate was taken.
  qint64 recno = 0;
  try {
    RepetirEscrita([&] {
      EscritaRede escrita;
      TRotinasMovimento rotinas(escrita, QDate::currentDate(), hub().NumeroCaixa.Text);
      TEscritaOficina w(rotinas);
      // A column another station changed since this one read the vehicle
      // refuses the save, told (see TRegistroEditavel::Gravar).
      if (!novo) Veiculos.ConferirOutraEstacao(escrita.Conexao());
      recno = w.GravarVeiculo(novo ? 0 : Veiculos.Recno(), campos, placa);
      // Leaves without confirming. The plate was checked in antesGravar, but another station may
      // have saved it since then.
      if (recno == 0) return;
      // Goes through the same EscritaRede as the vehicle, ahead of Confirmar, so the new plate and
      // its renaming are confirmed together.
      if (!anterior.trimmed().isEmpty() && anterior != placa) w.RenomearPlaca(anterior, placa);
      escrita.Confirmar();
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(usuario() + QStringLiteral(", não foi possível gravar, nada foi alterado: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  if (recno == 0) {
    aviso(usuario() + QStringLiteral(", já existe [") + placa + QStringLiteral("] não é possível duplicar !!!"), kAtencao,
          QStringLiteral("OK"));
    return false;
  }
  if (novo) ++veiculosContador();
  m_placaAnterior.clear();
  // Ends the edit before the list is read again; the values are already in the database.
  Veiculos.Cancelar();
  abrir(m_sql);
  // Found by record number, because a new or changed plate may have moved the row in the plate
  // order, or a filter may now apply to it.
  Veiculos.IrPara(recno);
  // abrir has already drawn the grid, but before the saved row was the current one.
  Mostrar();
  // The caption takes the larger number: with 3 on the counter and the saved row at record 12, the
  // title reads "12 Itens".
  veiculosContador() = std::max(veiculosContador(), Veiculos.Consulta.RecNo());
  setWindowTitle(QString::number(veiculosContador()) + QStringLiteral(" Itens"));
  if (m_fecharAoGravar) {
    // Hands the saved plate to the opener, just as EscolherLinha does for a picked one.
    hub().Placa.Text = placa;
    close();
  }
  return true;
}

void TListaVeiculos::IncluirClick() {
  if (!Incluir->isEnabled() || !Veiculos.Ativo()) return;
  // A row still being typed is saved first; if that is refused, no new one is started and the
  // typing is kept.
  if (Veiculos.Editando() && !SalvarClick()) return;
  Veiculos.Inserir();
  Mostrar();
  selecionar(QStringLiteral("placa"));
  DbgVeiculo->setFocus();
}

void TListaVeiculos::AlterarClick() {
  if (!Alterar->isEnabled() || Veiculos.Vazio() || Veiculos.Editando()) return;
  const int linha = DbgVeiculo->currentRow();
  // The change applies to the row under the grid's cursor.
  if (linha >= 0) Veiculos.Consulta.SetRecNo(linha + 1);
  Veiculos.Editar();
  // Needed after a refusal as well as after a start, so the result of Editar is not tested.
  Mostrar();
}

void TListaVeiculos::CancelarClick() {
  Veiculos.Cancelar();
  // Forgotten with the edit, so a later save cannot rename from this plate.
  m_placaAnterior.clear();
  Mostrar();
}

void TListaVeiculos::ExcluirClick() {
  if (!Excluir->isEnabled()) return;
  if (Veiculos.Vazio()) {
    aviso(usuario() + QStringLiteral(", Não Existem dados para Excluir !!!"), QStringLiteral("Operação Incorreta"),
          QStringLiteral("OK"));
    return;
  }
  const int linha = DbgVeiculo->currentRow();
  // During an edit the record is already the edited row and must not follow the grid's cursor.
  if (!Veiculos.Editando() && linha >= 0) Veiculos.Consulta.SetRecNo(linha + 1);
  const QString placa = Veiculos.Texto(QStringLiteral("placa")).trimmed();
  try {
    // A row without a plate cannot be looked up in the documents, so the check is passed over.
    if (!placa.isEmpty())
      if (const auto documento = TOficinaDados(hub().VarnelRede).DocumentoDaPlaca(placa)) {
        // A vehicle used in a document stays; the message names the document.
        aviso(usuario() + QStringLiteral(", Impossível Excluir ") + LegendaPlaca() +
                  QStringLiteral(" está sendo usado no Documento [") + *documento + QLatin1Char(']'),
              kAtencao, QStringLiteral("OK"));
        return;
      }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (!perguntar(usuario() + QStringLiteral(", Deseja Excluir ") + LegendaPlaca() + QStringLiteral(" [ ") + placa +
                 QStringLiteral(" ]")))
    return;
  try {
    // AntesExcluir, set in the constructor, lowers the caption's counter on the way.
    Veiculos.Excluir();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  Mostrar();
}

// Lets the user pick the client from another window. The row is put in edit first, with the usual
// question, because the choice is written into it.
void TListaVeiculos::ClienteF3() {
  if (!Veiculos.Editando()) {
    const int linha = DbgVeiculo->currentRow();
    if (Veiculos.Vazio() || linha < 0) return;
    Veiculos.Consulta.SetRecNo(linha + 1);
    if (!Veiculos.Editar()) return;
  }
  // The choice comes back in this hub field; emptied first, a name left from an earlier choice is
  // not taken for a new one.
  hub().VidaCliente.Text.clear();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                            {Veiculos.Texto(QStringLiteral("cliente")), m_empresa, QString(), QStringLiteral("NAO"),
                             QStringLiteral("OFICINA"), QString(), QString()});
  const QString escolhido = hub().VidaCliente.Text.trimmed();
  // Leaving without a choice keeps the client the row had.
  if (!escolhido.isEmpty()) Veiculos.DefinirValor(QStringLiteral("cliente"), escolhido);
  Mostrar();
  selecionar(QStringLiteral("cliente"));
  DbgVeiculo->setFocus();
}

void TListaVeiculos::EscolherLinha(int linha) {
  // A row in edit is not picked, so a double click cannot close the window over unsaved typing.
  // The range test keeps SetRecNo within the records read.
  if (Veiculos.Editando() || linha < 0 || linha >= Veiculos.Quantidade()) return;
  Veiculos.Consulta.SetRecNo(linha + 1);
  hub().Placa.Text = Veiculos.Texto(QStringLiteral("placa"));
  close();
}

// ---------------------------------------------------------------------------
// Filter and listing

void TListaVeiculos::FiltroClick() {
  PnFiltro->adjustSize();
  // The panel belongs to no layout, so it is centred by hand at each opening, after its size is
  // known.
  PnFiltro->move((width() - PnFiltro->width()) / 2, (height() - PnFiltro->height()) / 2);
  PnFiltro->raise();
  PnFiltro->show();
  EdPlaca->setFocus();
}

// Builds the SQL conditions and their readable description side by side from the fields filled in,
// then opens the list with them.
void TListaVeiculos::SigaFiltroClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Rebuilt from the start each time, or the conditions of the previous filter would pile up in
  // it.
  DescricaoFiltro() = QStringLiteral("Todo o Arquivo");
  QStringList condicoes;
  QString data = EdData->text();
  bool comData = false;
  // The mask leaves slashes in a blank date, so a digit is what shows that something was typed.
  for (const QChar c : data) comData = comData || c.isDigit();
  if (!comData) data.clear();
  if (comData) {
    if (!veiculosData(data).isValid()) {
      // The wait cursor is undone before the message; each way out of the method needs its own
      // restore.
      QApplication::restoreOverrideCursor();
      aviso(usuario() + QStringLiteral(", a data ") + data + QStringLiteral(" é inválida !!!"), kAtencao,
            QStringLiteral("OK"));
      EdData->setFocus();
      return;
    }
  }
  const auto como = [&](QLineEdit* e, QLabel* rotulo, const char* coluna) {
    const QString v = e->text().trimmed();
    if (v.isEmpty()) return;
    // Matches the beginning of the column: "ABC" in the plate field finds the plates that start
    // with ABC.
    condicoes << QString::fromLatin1(coluna) + QStringLiteral(" like ") + TextoSql(v + QLatin1Char('%'));
    // The field's caption is used, so the printed title shows the workshop's own names, as in
    // "(Placa=ABC)".
    DescricaoFiltro() += QLatin1Char('(') + rotulo->text() + QLatin1Char('=') + v + QLatin1Char(')');
  };
  como(EdPlaca, LbFPlaca, "Placa");
  como(EdMarca, LbFMarca, "Marca");
  // A blank date gives an invalid QDate here and adds no condition.
  if (const QDate d = veiculosData(data); d.isValid()) {
    condicoes << QStringLiteral("Data=") + LiteralSql(d);
    DescricaoFiltro() += QStringLiteral("(Data=") + data + QLatin1Char(')');
  }
  como(EdModelo, LbFModelo, "Modelo");
  como(EdAno, LbFAno, "Ano");
  como(EdCor, LbFCor, "Cor");
  como(EdCliente, LbFCliente, "Cliente");
  como(EdChassi, LbFChassi, "Chassi");
  // One of the two buttons shows at a time, which tells the user whether a filter is on.
  FiltroOff->setVisible(condicoes.isEmpty());
  FiltroOn->setVisible(!condicoes.isEmpty());
  // The conditions are joined with "and", so a vehicle must meet all of them. The plate order is
  // the same with and without a filter.
  abrir(condicoes.isEmpty() ? QStringLiteral("Select * from veiculos order by placa")
                            : QStringLiteral("Select * from veiculos where ") + condicoes.join(QStringLiteral(" and ")) +
                                  QStringLiteral(" order by placa"));
  setWindowTitle(QString::number(Veiculos.Quantidade()) + QStringLiteral(" Itens"));
  PnFiltro->hide();
  DbgVeiculo->setFocus();
  QApplication::restoreOverrideCursor();
}

// Prints the rows now in the list, filtered or not, through the generic report and its preview.
void TListaVeiculos::ImprimirClick() {
  if (!Imprimir->isEnabled() || !Veiculos.Ativo()) return;
  Imprimir->setEnabled(false);
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.TamanhoFonte = 8;
  g.Imagem->setPixmap(hub().LogoEmpresa);
  // The window title supplies the count, as in "Listagem com 12 Itens".
  g.TituloPrincipal->setText(QStringLiteral("Listagem com ") + windowTitle());
  g.TituloSecundario->setText(hub().NomeEmpresa.Text);
  g.TituloTerciario->setText(DescricaoFiltro());
  g.DefinirColuna(1, QStringLiteral("Data"), 70, QStringLiteral("data"), Qt::AlignHCenter);
  g.DefinirColuna(2, m_legendas.value(0), 100, QStringLiteral("placa"));
  g.DefinirColuna(3, m_legendas.value(1), 110, QStringLiteral("marca"));
  // The report puts model before year, unlike the captions, hence index 3 ahead of index 2.
  g.DefinirColuna(4, m_legendas.value(3), 110, QStringLiteral("modelo"));
  g.DefinirColuna(5, m_legendas.value(2), 110, QStringLiteral("ano"));
  g.DefinirColuna(6, m_legendas.value(4), 110, QStringLiteral("cor"));
  g.DefinirColuna(7, m_legendas.value(5), 140, QStringLiteral("chassi"));
  // The tooltip carries a field name to the report: "cliente" when the box is ticked, otherwise
  // nothing.
  g.DbTexto->setToolTip(CkNomeCliente->isChecked() ? QStringLiteral("cliente") : QString());
  Imprimir->setEnabled(true);
  // A named local, so that it lives until the preview returns.
  const TDadosDaLista dados(*g.PrGenerico01, Veiculos.Consulta);
  PreImpressaoRelatorio(this, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
}

// ---------------------------------------------------------------------------
// Keys

bool TListaVeiculos::eventFilter(QObject* objeto, QEvent* evento) {
  // Handles keys by where they were pressed: filter panel, cell editor, detail fields, then the
  // grid itself. Returning true ends the key here; false lets the widget have it.
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  // A key pressed here counts as activity and puts off the inactivity film.
  ReiniciarTempoFilme();
  if (PnFiltro->isAncestorOf(qobject_cast<QWidget*>(objeto))) {
    if (k->key() == Qt::Key_Escape) {
      // Inside the panel Esc hides the panel alone; the window stays open.
      PnFiltro->hide();
      DbgVeiculo->setFocus();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter goes to the next field and from the last one, the date, back to the plate.
      if (objeto == EdData) EdPlaca->setFocus();
      else focusNextChild();
      return true;
    }
    return false;
  }
  // A widget inside the grid, but not the grid itself, is taken for a cell's editor.
  const bool editor = objeto != DbgVeiculo && DbgVeiculo->isAncestorOf(qobject_cast<QWidget*>(objeto));
  if (editor) {
    // Judged key by key, before the character reaches the cell. Keys that produce no text, such as
    // the arrows, pass.
    if (!m_especiais && CamposGrade().value(DbgVeiculo->currentColumn()) == QLatin1String("placa") &&
        k->text().size() == 1 && RegrasTelaOs::CaractereEspecialPlaca(k->text().at(0))) {
      aviso(usuario() + QStringLiteral(", Não são permitidos caracteres Especiais neste Campo !!!"), kAtencao,
            QStringLiteral("ERRO"));
      return true;
    }
    if (k->key() == Qt::Key_F3 && CamposGrade().value(DbgVeiculo->currentColumn()) == QLatin1String("cliente")) {
      // Moving the focus to the grid ends the cell's editor before the client window opens.
      DbgVeiculo->setFocus();
      ClienteF3();
      return true;
    }
    // The remaining keys go to the editor, Enter included, which the delegate handles and
    // closeEditor then follows up.
    return false;
  }
  if (objeto != DbgVeiculo) {
    // In the detail fields Esc closes the window; other keys are theirs to handle.
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    return false;
  }
  const QString campo = CamposGrade().value(DbgVeiculo->currentColumn());
  if (k->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  // The same rule as in the editor, needed again because the first character typed on a cell
  // arrives at the grid and would open the editor with it.
  if (!m_especiais && campo == QLatin1String("placa") && k->text().size() == 1 &&
      RegrasTelaOs::CaractereEspecialPlaca(k->text().at(0))) {
    aviso(usuario() + QStringLiteral(", Não são permitidos caracteres Especiais neste Campo !!!"), kAtencao,
          QStringLiteral("ERRO"));
    DbgVeiculo->setFocus();
    return true;
  }
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    // No editor is open here, so Enter just walks on, or saves in the last column.
    enterNaGrade();
    return true;
  }
  if (k->key() == Qt::Key_F3 && campo == QLatin1String("cliente")) {
    ClienteF3();
    return true;
  }
  if (k->key() == Qt::Key_D && (k->modifiers() & Qt::AltModifier)) {
    // Alt+D goes to the description, which lies outside the grid.
    DbDescricao->setFocus();
    return true;
  }
  if (k->key() == Qt::Key_Insert) {
    // Same path as the button, including the right to add and the save of a pending row.
    IncluirClick();
    return true;
  }
  return false;
}
