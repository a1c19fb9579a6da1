#include "shell/busca_produto.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shell/figuras_tema.h"
#include "shell/modulos_pendentes.h"

QPointer<TBuscaProduto> BuscaProduto;

TBuscaProduto::TBuscaProduto(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TBuscaProduto"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The inactivity window never covers the station.
  if (FormProceda) FormProceda->TempoFilme.stop();
  auto* layout = new QGridLayout(this);
  LogoFornecedor = new QLabel(this);
  LogoFornecedor->setToolTip(QStringLiteral("Click aqui para Sair"));
  LogoFornecedor->installEventFilter(this);
  LogoEmpresa = new QLabel(this);
  // The fiscal menu's picture, shown in the PAF-ECF edition: the user's own
  // picture of that name, else the theme's printer.
  MenuFiscal = new QLabel(this);
  MenuFiscal->setObjectName(QStringLiteral("ImagemPaf"));
  MenuFiscal->setToolTip(QStringLiteral("Menu fiscal PAF"));
  MenuFiscal->setCursor(Qt::PointingHandCursor);
  MenuFiscal->installEventFilter(this);
  QPixmap figuraPaf = FormProceda ? FiguraDoUsuario(FormProceda->PastaPrograma(), QStringLiteral("ImagemPaf")) : QPixmap();
  if (figuraPaf.isNull()) figuraPaf = FiguraTema(QStringLiteral("paf"), 64, false);
  if (figuraPaf.isNull()) MenuFiscal->setText(QStringLiteral("Menu Fiscal"));
  else MenuFiscal->setPixmap(figuraPaf);
  MenuFiscal->setVisible(FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF"));
  if (FormProceda) {
    LogoFornecedor->setPixmap(QPixmap(FormProceda->PastaPrograma() + QStringLiteral("/bmp/LogomarcaTalcor.bmp")));
    LogoEmpresa->setPixmap(FormProceda->LogoEmpresa);
  }
  layout->addWidget(LogoFornecedor, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(LogoEmpresa, 0, 2, Qt::AlignRight | Qt::AlignTop);
  layout->addWidget(MenuFiscal, 1, 0, Qt::AlignLeft);

  auto* painel = new QWidget(this);
  auto* p = new QVBoxLayout(painel);
  p->addWidget(new QLabel(QStringLiteral("<h2>Passe o Código de Barras no Leitor</h2>"), painel));
  Escolha = new QLineEdit(painel);
  Escolha->setObjectName(QStringLiteral("Escolha"));
  Escolha->setStyleSheet(QStringLiteral("QLineEdit:focus { background: #AAFFFF; }"));
  Escolha->installEventFilter(this);
  p->addWidget(Escolha);
  p->addWidget(new QLabel(QStringLiteral("Descricao:"), painel));
  auto* linha = new QHBoxLayout;
  Descricao = new QLabel(painel);
  Descricao->setObjectName(QStringLiteral("Descricao"));
  Descricao->setWordWrap(true);
  FiguraGrupo = new QLabel(painel);
  FiguraGrupo->setObjectName(QStringLiteral("FiguraGrupo"));
  FiguraGrupo->setFixedSize(160, 120);
  FiguraGrupo->setScaledContents(true);
  FiguraGrupo->hide();
  linha->addWidget(Descricao, 1);
  linha->addWidget(FiguraGrupo);
  p->addLayout(linha);
  auto* preco = new QHBoxLayout;
  LegendaPreco = new QLabel(QStringLiteral(" Preço:"), painel);
  LegendaPreco->setObjectName(QStringLiteral("LegendaPreco"));
  ValorPreco = new QLabel(QStringLiteral("0.00"), painel);
  ValorPreco->setObjectName(QStringLiteral("ValorPreco"));
  preco->addWidget(LegendaPreco);
  preco->addWidget(ValorPreco, 1);
  p->addLayout(preco);
  layout->addWidget(painel, 1, 1);

  Limpeza.setInterval(150000);
  connect(&Limpeza, &QTimer::timeout, this, &TBuscaProduto::LimpezaTimer);
}

TBuscaProduto::~TBuscaProduto() {
  ReiniciarTempoFilme();
}

void TBuscaProduto::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  Limpeza.start();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(tela->geometry());
  Escolha->setFocus();
}

void TBuscaProduto::LimpezaTimer() {
  Escolha->clear();
  Descricao->clear();
  FiguraGrupo->clear();
  FiguraGrupo->hide();
  LegendaPreco->clear();
  ValorPreco->clear();
}

void TBuscaProduto::EscolhaKeyPress(int tecla) {
  if (tecla == Qt::Key_Escape) {
    if (PedirLiberacao(QStringLiteral("Saída tela pesquisa"), QStringLiteral("ifdbshxtyzagumxc"), QString(), true, 0,
                       0, QString()))
      close();
    return;
  }
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return;
  const QString codigo = Escolha->text().trimmed();
  if (codigo.toLower() == QLatin1String(kPalavraSaidaBusca)) {
    close();
    return;
  }
  TFormProceda& pr = *FormProceda;
  TConsulta produto(&pr.VarnelRede);
  produto.SetSQL(QStringLiteral("select * from estoque where empresa=:empresa and codigofornecedor=:codigo limit 1"));
  produto.ParamByName(QStringLiteral("empresa")) = pr.EmpresaPadrao.Text;
  produto.ParamByName(QStringLiteral("codigo")) = codigo;
  bool achou = false;
  try {
    produto.Open();
    achou = !codigo.isEmpty() && !produto.Eof();
  } catch (const ErroBanco& e) {
    pr.RegistraLog(QStringLiteral("Erro"), e.Mensagem);
  }
  if (achou) {
    Descricao->setText(produto.FieldByName(QStringLiteral("descricao")).AsString());
    QPixmap figura;
    try {
      TConsulta grupo(&pr.VarnelRede);
      grupo.SetSQL(QStringLiteral("select jpeg from grupo where descricao=:grupo limit 1"));
      grupo.ParamByName(QStringLiteral("grupo")) = produto.FieldByName(QStringLiteral("grupo")).AsString();
      grupo.Open();
      if (!grupo.Eof()) figura.loadFromData(grupo.Fields(0).AsBytes());
    } catch (const ErroBanco&) {
      // Without the group the picture stays hidden.
    }
    FiguraGrupo->setPixmap(figura);
    FiguraGrupo->setVisible(!figura.isNull());
    const int decimais = TFormProceda::DecimaisConfigurados();
    const double promocao = produto.FieldByName(QStringLiteral("precopromocao")).AsFloat();
    const bool emPromocao = promocao > 0;
    const double valor = emPromocao ? promocao : produto.FieldByName(QStringLiteral("precovenda")).AsFloat();
    LegendaPreco->setText(emPromocao ? QStringLiteral(" Preço de Promoção = ") : QStringLiteral(" Preço de Venda = "));
    ValorPreco->setText(pr.Moeda.Text + QLatin1Char(' ') + TFormProceda::TextoAgrupado(valor, decimais, 18));
    const QString cor = emPromocao ? QStringLiteral("color: red;") : QStringLiteral("color: black;");
    LegendaPreco->setStyleSheet(cor);
    ValorPreco->setStyleSheet(cor);
  } else {
    MostrarMensagem(QStringLiteral("Produto não encontrado, tente outra vez ou fale com um de nossos Funcionarios !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
  Escolha->clear();
  Escolha->setFocus();
}

void TBuscaProduto::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    EscolhaKeyPress(Qt::Key_Escape);
    return;
  }
  QDialog::keyPressEvent(evento);
}

bool TBuscaProduto::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Escolha && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      EscolhaKeyPress(tecla);
      return true;
    }
  }
  if (objeto == LogoFornecedor && evento->type() == QEvent::MouseButtonPress) {
    close();
    return true;
  }
  if (objeto == MenuFiscal && evento->type() == QEvent::MouseButtonPress) {
    MenuFiscalClick();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TBuscaProduto::MenuFiscalClick() {
  // The fiscal menu opens over the station, a new one on every click.
  Modulos().Chamar(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")}, ModoAbertura::Nova);
}

bool EntradaBuscaProduto(const QStringList&) {
  if (!BuscaProduto) BuscaProduto = new TBuscaProduto;
  ExecutarModal(*BuscaProduto);
  return true;
}
