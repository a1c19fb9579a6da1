/*
 * Prints the stock listings. Preparar keeps the product statement, filter and order; BtSigaClick
 * turns the chosen list row into a type number, and montarImpressao opens the products and fills
 * one of four kinds of report: plain columns, sections, product cards or the monthly count sheet.
 * Many types pass through work tables on the Tmp connection and are read back through Moviment and
 * MoviTot. The report objects read this window's queries while the preview is up, so the queries
 * stay open afterwards and the destructor unhooks them.
 */
#include "stock/telas/estoque_impressao.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/generico02.h"
#include "reports/generico05.h"
#include "reports/impgenerico02.h"
#include "reports/impgenerico03.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/listagens_dados.h"

namespace {

using ListagensEstoque::Coluna;

// Quotes and escapes a section name for use inside a statement.
QString literalImpressao(const QString& s) { return QLatin1Char('\'') + EscaparSql(s) + QLatin1Char('\''); }

// Width of a column in report pixels: descriptions take what the page leaves.
int larguraImpressao(const Coluna& c, int colunas) {
  // With up to seven columns a description gets 250 pixels, with more it gets 190. The field names
  // are compared without regard to case.
  if (c.Campo.compare(QLatin1String("Descricao"), Qt::CaseInsensitive) == 0) return colunas > 7 ? 190 : 250;
  if (c.Campo.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0) return 70;
  return c.Numero ? 66 : 80;
}

}  // namespace

TEstoqueImpressao::TEstoqueImpressao(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TEstoqueImpressao"));
  setWindowTitle(QStringLiteral("Estoque Impressão"));
  // The window may live on the stack, as in EntradaEstoqueImpressao, and Qt must not delete it
  // when it is closed.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  PnEstoque = new QWidget(this);
  PnEstoque->setObjectName(QStringLiteral("PnEstoque"));
  fora->addWidget(PnEstoque);
  auto* l = new QVBoxLayout(PnEstoque);
  ImTitulo = new QLabel(QStringLiteral("Impressões cadastro de Estoque"), PnEstoque);
  ImTitulo->setObjectName(QStringLiteral("ImTitulo"));
  QFont f = ImTitulo->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  ImTitulo->setFont(f);
  // With tracking on, mouse moves arrive without a button held down, and eventFilter needs them to
  // restart the idle timer.
  ImTitulo->setMouseTracking(true);
  l->addWidget(ImTitulo);
  CbTipoListagem = new QListWidget(PnEstoque);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  CbTipoListagem->setMouseTracking(true);
  l->addWidget(CbTipoListagem, 1);
  auto* baixo = new QHBoxLayout;
  LbEmpresa = new QLabel(QStringLiteral("Empresa"), PnEstoque);
  LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
  CbEmpresaPreview = new QComboBox(PnEstoque);
  CbEmpresaPreview->setObjectName(QStringLiteral("CbEmpresaPreview"));
  CbEmpresaPreview->setMinimumWidth(160);
  ProgressoImpressao = new QProgressBar(PnEstoque);
  ProgressoImpressao->setObjectName(QStringLiteral("ProgressoImpressao"));
  ProgressoImpressao->setValue(0);
  BtSiga = new QPushButton(QStringLiteral("&Siga"), PnEstoque);
  BtSiga->setObjectName(QStringLiteral("BtSiga"));
  BtSiga->setToolTip(QStringLiteral("Executar"));
  BtSiga->setIcon(QIcon(FiguraBmp(QStringLiteral("siga.bmp"))));
  BtSair = new QPushButton(QStringLiteral("Esc"), PnEstoque);
  BtSair->setObjectName(QStringLiteral("BtSair"));
  BtSair->setToolTip(QStringLiteral("saída"));
  BtSair->setIcon(QIcon(FiguraBmp(QStringLiteral("saida.bmp"))));
  baixo->addWidget(LbEmpresa);
  baixo->addWidget(CbEmpresaPreview);
  baixo->addWidget(ProgressoImpressao, 1);
  baixo->addWidget(BtSiga);
  baixo->addWidget(BtSair);
  l->addLayout(baixo);
  connect(BtSiga, &QPushButton::clicked, this, [this] {
    try {
      BtSigaClick();
    } catch (const EAbort&) {
      // the preview is up; the listing's data stays open for it
    }
  });
  connect(BtSair, &QPushButton::clicked, this, &TEstoqueImpressao::BtSairClick);
  CbTipoListagem->installEventFilter(this);
  ImTitulo->installEventFilter(this);
  resize(940, 600);
  LigarSocorro(this);
  ReiniciarTempoAoMover(this);
  // Comes last because it fills the combo and the list created above.
  FormCreate();
}

// The queries are members and are freed after this body has run, while the report objects can
// outlive the window. Each report is unhooked only if it still reads this window's data, so one
// that was given other data since is left alone.
TEstoqueImpressao::~TEstoqueImpressao() {
  // The column list must not keep reading this window's data.
  if (Generico01 && (Generico01->PrGenerico01->Dados == Estoque.get() || Generico01->PrGenerico01->Dados == Moviment.get()))
    Generico01->PrGenerico01->Dados = nullptr;
  if (Generico05 && Generico05->PrGenerico01->Dados == Estoque.get()) Generico05->PrGenerico01->Dados = nullptr;
  if (ImpGenerico03 && ImpGenerico03->Dados == Estoque.get()) ImpGenerico03->Dados = nullptr;
  // Nor the grouped listings its work tables and section hooks.
  for (TRelatorioSecoes* r : {static_cast<TRelatorioSecoes*>(ImpGenerico02.data()),
                              Generico02 ? Generico02->PrGenerico02 : nullptr})
    if (r && r->Mestre == MoviTot.get()) {
      r->Mestre = r->Detalhe = nullptr;
      r->AoMudarMestre = nullptr;
    }
}

// Creates the three queries and fills the choices. Estoque runs on the VarnelRede connection,
// Moviment and MoviTot on Tmp, where the work tables are filled. If the companies cannot be read,
// the error is logged and the combo stays empty.
void TEstoqueImpressao::FormCreate() {
  TFormProceda& p = AtalhosHub::hub();
  Estoque = std::make_unique<TConsulta>(&p.VarnelRede, QStringLiteral("Estoque"));
  Moviment = std::make_unique<TConsulta>(&p.Tmp, QStringLiteral("Moviment"));
  MoviTot = std::make_unique<TConsulta>(&p.Tmp, QStringLiteral("MoviTot"));
  CbEmpresaPreview->clear();
  try {
    TConsulta q(&p.Tmp);
    q.SetSQL(QStringLiteral("select distinct Descricao from empresav order by Descricao"));
    q.Open();
    for (; !q.Eof(); q.Next()) CbEmpresaPreview->addItem(q.Fields(0).AsString().toUpper());
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Estoque Impressão"), e.Mensagem);
  }
  // Hiding the combo is also how BtSigaClick learns that no company has to be chosen.
  if (p.MultiEmpresa.Text != QLatin1String("S")) {
    CbEmpresaPreview->hide();
    LbEmpresa->hide();
  } else if (CbEmpresaPreview->count() == 1) {
    CbEmpresaPreview->setCurrentIndex(0);
  } else {
    // The items were added in upper case, so the default company is searched in upper case too. If
    // it is not among them, findText gives -1, nothing is selected, and BtSigaClick asks for a
    // company.
    CbEmpresaPreview->setCurrentIndex(CbEmpresaPreview->findText(p.EmpresaPadrao.Text.toUpper()));
  }
  // The captions must be ready first: the list texts are built from them, and BtSigaClick finds
  // the type again from the text of the chosen row.
  Rotulos = ListagensEstoque::MontarRotulos(p.Moeda.Text, NomePrecoVenda, NomePrecoPromocao, NomePrecoRevenda,
                                            NomePrecoPromocaoRevenda, NomeExtra1, NomeExtra2, NomeExtra3);
  CbTipoListagem->addItems(ListagensEstoque::TextosListagens(Rotulos));
  CbTipoListagem->setCurrentRow(0);
}

// Stores what the next print will use and opens nothing, so it can be called without showing the
// window.
void TEstoqueImpressao::Preparar(const QString& sqlProdutos, const QString& filtro, const QString& campoOrdem) {
  m_sql = sqlProdutos;
  m_filtro = filtro;
  m_ordem = campoOrdem;
}

void TEstoqueImpressao::Executar(const QString& sqlProdutos, const QString& filtro, const QString& campoOrdem) {
  Preparar(sqlProdutos, filtro, campoOrdem);
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->geometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
  // Set before exec() because changing a window flag hides a window that is already visible.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  exec();
}

// Restarts the idle timer on mouse moves and on keys in the list, where Enter prints and Esc
// closes. Both keys are consumed, so neither the list nor the dialog acts on them again.
bool TEstoqueImpressao::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove) ReiniciarTempoFilme();
  if (objeto == CbTipoListagem && evento->type() == QEvent::KeyPress) {
    ReiniciarTempoFilme();
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // EAbort ends here because Qt does not support exceptions that leave an event handler; the
      // button's click has the same guard.
      try {
        BtSigaClick();
      } catch (const EAbort&) {
      }
      return true;
    }
    if (tecla == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TEstoqueImpressao::progresso(int n) {
  ProgressoImpressao->setValue(n);
}

// Checks the company and the chosen row, then builds the report under a busy cursor.
// montarImpressao restores the cursor itself on the way to the preview, so this method restores it
// only when something is thrown.
void TEstoqueImpressao::BtSigaClick() {
  TFormProceda& p = AtalhosHub::hub();
  FocoAposImpressao = CbTipoListagem;
  // isHidden() tells whether FormCreate hid the combo. isVisible() would also be false whenever
  // the window itself is not on screen.
  const bool comEmpresa = !CbEmpresaPreview->isHidden();
  const QString empresa = comEmpresa ? CbEmpresaPreview->currentText().trimmed() : QString();
  if (comEmpresa && empresa.isEmpty()) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", você esta usando o Sistema ") +
                        QStringLiteral("como Multi Empresa, Portanto é necessario definir primeiro qual a empresa ") +
                        QStringLiteral("que você quer imprimir no Filtro !!!"),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    CbEmpresaPreview->setFocus();
    return;
  }
  if (!CbTipoListagem->currentItem()) return;
  const int tipo = ListagensEstoque::TipoDoTexto(CbTipoListagem->currentItem()->text());
  QApplication::setOverrideCursor(Qt::BusyCursor);
  try {
    // Kept for the photo listing, which builds a second statement from m_sql and has to apply the
    // company to it again.
    m_empresa = empresa;
    montarImpressao(tipo, ListagensEstoque::SqlComEmpresa(m_sql, empresa));
  } catch (const ErroBanco& e) {
    // Restored before the message, so the user does not answer it under the busy cursor.
    QApplication::restoreOverrideCursor();
    ProgressoImpressao->setValue(0);
    p.RegistraLog(QStringLiteral("Estoque Impressão"), e.Mensagem);
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return;
  } catch (...) {
    // Also passes on an EAbort from the preview. The cursor is already restored by then, and Qt
    // ignores a restore when no override cursor is set.
    QApplication::restoreOverrideCursor();
    throw;
  }
}

// Builds the report for one type. Types with a column layout and the count sheet set colunas and
// dados and meet at the common end; the sectioned types and the card listing hand over to
// montarImpressao02 and montarImpressao03, which open their own preview, and return.
void TEstoqueImpressao::montarImpressao(int tipo, const QString& sql) {
  TFormProceda& p = AtalhosHub::hub();
  using namespace ListagensEstoque;
  // The monthly count sheet is the landscape list; every other, the portrait one.
  TGenerico01& modelo = tipo == 28 ? static_cast<TGenerico01&>(CriarGenerico05()) : CriarGenerico01();
  // The report object is reused between prints, so columns, sums and texts of the last listing
  // have to go first.
  modelo.Limpar();
  // Unhooked before the queries are closed and reopened below, and set again once the new data is
  // ready.
  modelo.PrGenerico01->Dados = nullptr;
  modelo.TamanhoFonte = 8;
  modelo.PrGenerico01->Orientacao = tipo == 28 ? QPageLayout::Landscape : QPageLayout::Portrait;
  modelo.TituloSecundario->setText(p.NomeEmpresa.Text);
  modelo.Imagem->setPixmap(p.LogoEmpresa);
  modelo.TituloTerciario->setText(m_filtro);
  const auto passo = [this](int n) { progresso(n); };

  auto abrirProdutos = [&](const QString& texto) {
    Estoque->Close();
    Estoque->SetSQL(texto);
    Estoque->Open();
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows an endless
    // busy bar instead of a value.
    ProgressoImpressao->setMaximum(std::max(1, Estoque->RecordCount()));
  };
  std::vector<Coluna> colunas;
  TConsulta* dados = nullptr;

  if (TipoColunas(tipo)) {
    LayoutColunas layout = LayoutDoTipo(tipo, Rotulos);
    modelo.TituloPrincipal->setText(layout.Titulo);
    abrirProdutos(SqlComFormulas(sql, FormulasDoLayout(layout)));
    dados = Estoque.get();
    // A layout whose source is Fonte::Produtos prints straight from the product query. The others
    // first copy its rows into a work table and print from there.
    if (layout.Origem != Fonte::Produtos) {
      // The work rows read back with only the columns the list prints and sums.
      QStringList lidas;
      // Collects a field once, whatever its case: a column "Saldo" and a total on "saldo" give one
      // name in the statement. Empty names are skipped, and so is "xx", which stands for a box to
      // be filled in by hand.
      const auto ler = [&lidas](const QString& campo) {
        if (!campo.isEmpty() && campo != QLatin1String("xx") && !lidas.contains(campo, Qt::CaseInsensitive))
          lidas << campo;
      };
      for (const Coluna& c : layout.Colunas) ler(c.Campo);
      for (const auto& t : layout.Totais) ler(t.Campo);
      ler(layout.TextoAbaixo);
      // The photo is printed through DbFoto, outside the layout's columns, so its field has to be
      // added by hand.
      if (tipo == 41) ler(QStringLiteral("FotoProduto"));
      const QString lerDe = QStringLiteral("select ") + lidas.join(QLatin1Char(',')) + QStringLiteral(" from ");
      TConexao& tmp = p.Tmp;
      if (layout.Origem == Fonte::Moviment) {
        // Type 4 passes an empty tax map and saves the read; the other types that go through
        // moviment load it first.
        const auto tributos = tipo == 4 ? QMap<QString, ListagensEstoqueDados::Tributo>()
                                        : ListagensEstoqueDados::LerTributos(p.VarnelRede);
        ListagensEstoqueDados::PreencherMoviment(tmp, *Estoque, tipo, tributos, passo);
        Moviment->Close();
        Moviment->SetSQL(lerDe + QStringLiteral("moviment order by Recno"));
      } else if (tipo == 41) {
        // The photos come from a statement of their own, on the same products.
        TConsulta fotos(&p.VarnelRede);
        // Starts from m_sql and not from the sql parameter, which already has the company applied.
        // That is why SqlComEmpresa is called a second time here.
        fotos.SetSQL(SqlComEmpresa(SqlFotos(m_sql, m_ordem), m_empresa));
        fotos.Open();
        // The steps now count photo rows, so the bar's range is set again from this query.
        ProgressoImpressao->setMaximum(std::max(1, fotos.RecordCount()));
        ListagensEstoqueDados::PreencherFotos(
            tmp, fotos,
            [](const QString& erro, const QString& empresa, const QString& codigo) {
              MostrarMensagem(erro + QStringLiteral(" foto do produto [") + empresa + QLatin1Char(' ') + codigo +
                                  QStringLiteral(" ] danificada ou fora de padrão"),
                              kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 2);
            },
            passo);
        Moviment->Close();
        Moviment->SetSQL(lerDe + QStringLiteral("vendadet order by Recno"));
        modelo.DbFoto->setToolTip(QStringLiteral("FotoProduto"));
      } else {
        ListagensEstoqueDados::PreencherVendaDet(tmp, p.VarnelRede, *Estoque, tipo, passo);
        Moviment->Close();
        Moviment->SetSQL(lerDe + QStringLiteral("vendadet order by Recno"));
      }
      Moviment->Open();
      dados = Moviment.get();
    }
    colunas = layout.Colunas;
    // Report fields take their column name from the widget's tooltip; montarImpressao02 reads the
    // names back in the same way.
    if (!layout.TextoAbaixo.isEmpty()) modelo.DbTexto->setToolTip(layout.TextoAbaixo);
    for (size_t i = 0; i < layout.Totais.size(); ++i) {
      TGenerico01::Soma soma;
      // Only the first sum carries the caption, so the totals print as one line with a single
      // label in front.
      if (i == 0) soma.Rotulo = layout.RotuloTotais;
      soma.Campo = layout.Totais[i].Campo;
      soma.ColunaSoma = layout.Totais[i].Coluna;
      soma.ColunaRotulo = layout.ColunaRotulo;
      // The serial and product lists show their total in money decimals.
      if (tipo == 31 || tipo == 40) soma.Casas = std::max(0, p.Decimais.Text.toInt());
      modelo.Somas.push_back(soma);
    }
  } else if (TipoAgrupado(tipo)) {
    abrirProdutos(sql);
    const auto tributos =
        tipo == 30 ? ListagensEstoqueDados::LerTributos(p.VarnelRede) : QMap<QString, ListagensEstoqueDados::Tributo>();
    // Writes the section rows and their products to the work tables, which montarImpressao02 then
    // opens as movitot and moviment. It has to finish before that call.
    ListagensEstoqueDados::PreencherGrupos(p.Tmp, *Estoque, tipo, tributos, passo);
    montarImpressao02(tipo);
    return;
  } else if (tipo == 1) {
    abrirProdutos(sql);
    // The card report reads Estoque directly, so the products must be open before it is called.
    montarImpressao03();
    return;
  } else if (tipo == 28) {
    modelo.TituloPrincipal->setText(QStringLiteral("Listagem para Contagem de Estoque Mensal"));
    abrirProdutos(sql);
    dados = Estoque.get();
    colunas = {Coluna{QStringLiteral("Código"), QStringLiteral("Codigo"), {}, false, false},
               Coluna{QStringLiteral("Descrição do Produto"), QStringLiteral("Descricao"), {}, false, false}};
    // The month boxes are filled by hand: their field is "xx", which no
    // query holds, so they print empty.
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
      colunas.push_back(Coluna{QString::fromLatin1(mes), QStringLiteral("xx"), {}, false, true});
  } else {
    // A type with no branch above prints nothing; only the busy cursor has to be taken back.
    QApplication::restoreOverrideCursor();
    return;
  }

  const int n = int(colunas.size());
  for (int i = 0; i < n; ++i) {
    const Coluna& c = colunas[size_t(i)];
    // On the count sheet the description gets 300 pixels and each month 52. With 70 for the code,
    // the fourteen columns take 70 + 300 + 12 x 52 = 994 pixels, which is why that sheet is
    // landscape.
    const int largura = tipo == 28 && i >= 2 ? 52 : tipo == 28 && i == 1 ? 300 : larguraImpressao(c, n);
    // Report columns are numbered from 1 while the vector starts at 0. Centring wins over the
    // right alignment of numbers.
    modelo.DefinirColuna(i + 1, c.Titulo, largura, c.Campo,
                         c.Centro ? Qt::AlignHCenter : c.Numero ? Qt::AlignRight : Qt::AlignLeft);
  }
  modelo.PrGenerico01->Dados = dados;
  ProgressoImpressao->setValue(0);
  // Taken back before the preview opens, so the user does not work in it under the busy cursor.
  QApplication::restoreOverrideCursor();
  PreImpressaoRelatorio(&modelo, modelo.PrGenerico01, QStringLiteral("S"), true, QString(), QString());
}

// Builds the listings divided into sections: MoviTot holds one row per section and Moviment the
// products. Columns, sums and titles depend on the type, while the two queries and their link are
// the same for all but the join field. The work tables must have been filled by PreencherGrupos
// first.
void TEstoqueImpressao::montarImpressao02(int tipo) {
  TFormProceda& p = AtalhosHub::hub();
  ProgressoImpressao->setValue(0);
  const bool formulario = tipo == 22 || tipo == 37;
  // Types 22 and 37 use the section report that sits inside Generico02; for the others
  // ImpGenerico02 is itself the report.
  TRelatorioSecoes& r = formulario ? *CriarGenerico02().PrGenerico02 : static_cast<TRelatorioSecoes&>(CriarImpGenerico02());
  r.Limpar();
  static const std::map<int, const char*> titulos = {
      {11, "Listagem por Grupo com Custo"}, {12, "Listagem por SubGrupo com Custo"},
      {33, "Listagem por SubGrupo com Custo"}, {43, "Listagem por Unidade com Custo"},
      {23, "Lista de Preço por Grupo"},       {24, "Lista de Preço por Grupo"},
      {30, "Lista de Preço preço por Grupo"}, {22, "Listagem por Fornecedor"},
      {37, "Listagem por Sub Grupo com Peso"}};
  static const std::map<int, const char*> secoes = {{11, "Grupo"},    {12, "SubGrupo"}, {33, "SubGrupo"},
                                                    {43, "Unidade"},  {23, "Grupo:"},   {24, "Grupo:"},
                                                    {30, "Grupo:"},   {22, "Fornecedor"}, {37, "Sub Grupo"}};
  // at() throws when a type is not in the map, so a new sectioned type needs an entry in both
  // titulos and secoes.
  r.TituloPrincipal->setText(QString::fromUtf8(titulos.at(tipo)));
  r.TituloSecundario->setText(p.NomeEmpresa.Text);
  r.TituloTerciario->setText(ListagensEstoque::TituloOrdenado(m_filtro, m_ordem));
  r.Imagem->setPixmap(p.LogoEmpresa);
  r.MasterLabel->setText(QString::fromUtf8(secoes.at(tipo)));
  r.MasterDb->setToolTip(QStringLiteral("Descricao"));

  auto num = [](const QString& t, const char* c) { return Coluna{t, QString::fromLatin1(c), {}, true, false}; };
  auto txt = [](const QString& t, const char* c) { return Coluna{t, QString::fromLatin1(c), {}, false, false}; };
  const Coluna K = txt(QStringLiteral("Código"), "Codigo"), D = txt(QStringLiteral("Descrição do Produto"), "Descricao");
  const Coluna V = num(Rotulos.Venda, "PrecoVenda");
  std::vector<Coluna> colunas;
  switch (tipo) {
    case 23: case 24: colunas = {K, D, V}; break;
    case 30:
      // Some captions here do not match the field they print: "%Aliq" shows PrecoCompra and "Cód
      // Fis" shows Empresa of the work row. Before changing one, look at what PreencherGrupos
      // stores in that column for this type.
      colunas = {K, D, txt(QStringLiteral("Unidade"), "Unidade"), num(Rotulos.Custo(), "PrecoCusto"), V,
                 num(Rotulos.Promocao, "PrecoCustoMedio"), num(QStringLiteral("%Aliq"), "PrecoCompra"),
                 txt(QStringLiteral("Cód Fis"), "Empresa")};
      break;
    case 22:
      colunas = {K, D, num(QStringLiteral("Saldo"), "Saldo"), txt(QStringLiteral("Und"), "Unidade"), V,
                 num(QStringLiteral("Preço Custo"), "PrecoCusto"), num("Total " + Rotulos.Moeda, "TotalVenda")};
      // The sums run over movitot, which has one row per section, and not over the product rows.
      r.Somas = {{QStringLiteral("Qtde Itens:"), QStringLiteral("SUM(MoviTot.saldo)")},
                 {QStringLiteral("Est.Valor Venda:"), QStringLiteral("SUM(MoviTot.qtdesaida)")},
                 {QStringLiteral("Est.Valor Custo:"), QStringLiteral("SUM(MoviTot.qtdeentrada)")}};
      break;
    case 37:
      colunas = {K, D, num(QStringLiteral("Peso"), "QtdeSaida"), num(Rotulos.Custo(), "PrecoCusto"),
                 num(Rotulos.Revenda, "ValorSaida"), V, num(QStringLiteral("Saldo"), "Saldo")};
      // The weights of each section under it, and of all sections at the end.
      r.RotuloParcial = QStringLiteral("Peso:");
      r.CampoParcial = QStringLiteral("QtdeSaida");
      // Column 3 is the weight column of the list above, counted from 1; it has to move with it if
      // columns are added before it.
      r.ColunaParcial = 3;
      r.Somas = {{QStringLiteral("Peso Total:"), QStringLiteral("SUM(MoviTot.Peso)")}};
      break;
    default:
      // Serves types 11, 12, 33 and 43, which differ only in title and section caption.
      colunas = {K, D, num(QStringLiteral("Saldo"), "Saldo"), V, num(QStringLiteral("Custo Médio"), "PrecoCustoMedio"),
                 num(Rotulos.Custo(), "PrecoCusto"), num(QStringLiteral("Inventário"), "TotalVenda")};
      // The predicted profit is the sale sum less the average cost sum: 500 in sales against 320
      // in cost prints 180.
      r.Somas = {{QStringLiteral("Qtde Itens:"), QStringLiteral("SUM(MoviTot.Saldo)"), QString()},
                 {QStringLiteral("Est.Valor Venda:"), QStringLiteral("SUM(MoviTot.QtdeSaida)")},
                 {QStringLiteral("Est.Valor Custo Médio:"), QStringLiteral("SUM(MoviTot.QtdeEntrada)")},
                 {QStringLiteral("Lucro Bruto Previsto:"), QStringLiteral("SUM(MoviTot.QtdeSaida)-SUM(MoviTot.QtdeEntrada)")},
                 {QStringLiteral("Custo:"), QStringLiteral("SUM(MoviTot.SaldoHistorico)")}};
      break;
  }
  // The price list by group starts every group on a page of its own.
  r.SecaoPorPagina = tipo == 23;
  // The captions side by side from the band's left edge, 6 pixels apart.
  const int n = int(colunas.size());
  // Each column starts where the last one ended plus the gap. For type 23 the code is at 4 with 70
  // pixels, the description at 80 with 250, and the price at 336.
  for (int i = 0, esquerda = 4; i < n; ++i) {
    const Coluna& c = colunas[size_t(i)];
    const int largura = larguraImpressao(c, n);
    r.DefinirColuna(i + 1, c.Titulo, esquerda, largura, c.Campo, c.Numero ? Qt::AlignRight : Qt::AlignLeft);
    esquerda += largura + 6;
  }
  // The sections in alphabetical order, each re-reading its products.
  MoviTot->Close();
  MoviTot->SetSQL(QStringLiteral("select * from movitot order by Descricao"));
  MoviTot->Open();
  // The report keeps plain pointers to both queries; the destructor clears them when MoviTot is
  // still the master.
  r.Mestre = MoviTot.get();
  r.Detalhe = Moviment.get();
  // Every section's products read at once, each row carrying the section
  // it belongs to (matched by the server as a section's own query would).
  // Only the columns the report prints and sums.
  QStringList lidas;
  // DefinirColuna leaves the field name in the tooltip of the printed field, so the statement is
  // built from what the report will really show. Repeated names are dropped.
  for (int i = 1; i <= n; ++i) {
    const QString campo = r.Db(i)->toolTip();
    if (!campo.isEmpty() && !lidas.contains(campo, Qt::CaseInsensitive)) lidas << campo;
  }
  // The section subtotal may use a field that is not a column. For type 37 QtdeSaida is already
  // the third column, so nothing is added.
  if (!r.CampoParcial.isEmpty() && !lidas.contains(r.CampoParcial, Qt::CaseInsensitive)) lidas << r.CampoParcial;
  Moviment->Close();
  // Type 22 matches products to sections by codigofornecedor; the other types, subgroups and units
  // included, match on Grupo. Both queries sort by the section's Descricao, so the products come
  // in the same order as their sections. The inner join leaves out products whose section is not
  // in movitot.
  Moviment->SetSQL(QStringLiteral("select m.") + lidas.join(QStringLiteral(",m.")) +
                   QStringLiteral(",t.Descricao as secao_relatorio from moviment m join movitot t on m.") +
                   (tipo == 22 ? QStringLiteral("codigofornecedor") : QStringLiteral("Grupo")) +
                   QStringLiteral("=t.Descricao order by t.Descricao,m.codigo"));
  Moviment->Open();
  // These names tell the report which field on each side must be equal for a product to belong to
  // the current section. secao_relatorio is the alias given in the statement above.
  r.DetalheSecao = QStringLiteral("secao_relatorio");
  r.MestreSecao = QStringLiteral("Descricao");
  QApplication::restoreOverrideCursor();
  // The preview receives a window and the report to print. For types 22 and 37 these are two
  // objects, for the others the same one twice.
  PreImpressaoRelatorio(formulario ? static_cast<QWidget*>(Generico02.data()) : &r, &r, QStringLiteral("S"), true,
                        QString(), QString());
}

// Prints a card per product from the rows montarImpressao has just opened in Estoque, without a
// work table.
void TEstoqueImpressao::montarImpressao03() {
  TFormProceda& p = AtalhosHub::hub();
  TImpGenerico03& r = CriarImpGenerico03();
  r.Limpar();
  r.Orientacao = QPageLayout::Portrait;
  r.TituloPrincipal->setText(QStringLiteral("Listagem Analítica de Estoque"));
  r.TituloSecundario->setText(p.NomeEmpresa.Text);
  r.TituloTerciario->setText(ListagensEstoque::TituloOrdenado(m_filtro, m_ordem));
  r.Imagem->setPixmap(p.LogoEmpresa);
  // The card: three lines of caption and value pairs per product.
  r.AlturaBanda = 52;
  const QString& moeda = Rotulos.Moeda;
  // Each entry gives left edge and width of the caption, then field, left edge and width of the
  // value, and the top. Caption and value touch: "Grupo:" starts at 408 with 38 pixels and its
  // value at 446. The tops 2, 18 and 34 make the three lines, 16 pixels apart within the band
  // height of 52.
  const struct {
    QString Rotulo;
    int EsqR, LargR;
    const char* Campo;
    int EsqC, LargC, Topo;
  } pares[] = {
      {{}, 4, 0, "codigo", 4, 58, 2},
      {QStringLiteral("--"), 64, 12, "descricao", 76, 328, 2},
      {QStringLiteral("Grupo:"), 408, 38, "grupo", 446, 128, 2},
      {QStringLiteral("Sub-Grupo:"), 576, 59, "subgrupo", 635, 110, 2},
      {QStringLiteral("Fornec"), 4, 50, "Fornecedor", 54, 170, 18},
      {QStringLiteral("Localização"), 226, 58, "localizacao", 284, 74, 18},
      {Rotulos.Extra1 + QLatin1Char(':'), 360, 60, "EstoqueExtra1", 420, 85, 18},
      {Rotulos.Extra2 + QLatin1Char(':'), 507, 56, "EstoqueExtra2", 563, 64, 18},
      {Rotulos.Extra3 + QLatin1Char(':'), 629, 47, "EstoqueExtra3", 676, 70, 18},
      {QStringLiteral("Cod Fab:"), 4, 44, "CodigoFornecedor", 48, 102, 34},
      {moeda + QStringLiteral(" Custo:"), 152, 49, "PrecoCusto", 201, 53, 34},
      {moeda + QStringLiteral(" Compra:"), 256, 59, "PrecoCompra", 315, 52, 34},
      {Rotulos.Venda, 369, 53, "PrecoVenda", 422, 70, 34},
      {QStringLiteral("Mínimo:"), 589, 40, "minimo", 629, 42, 34},
      {QStringLiteral("Saldo:"), 672, 35, "saldo", 707, 40, 34},
  };
  int n = 0;
  // Pairs are numbered from 1 in table order. The first has no caption, as the product code stands
  // alone at the start of the card.
  for (const auto& c : pares)
    r.DefinirPar(++n, c.Rotulo, c.EsqR, c.LargR, QString::fromLatin1(c.Campo), c.EsqC, c.LargC, c.Topo);
  r.Dados = Estoque.get();
  ProgressoImpressao->setValue(0);
  QApplication::restoreOverrideCursor();
  PreImpressaoRelatorio(&r, &r, QStringLiteral("S"), true, QString(), QString());
}

// Loads Moviment with the products of one section, matched on Grupo, in place of the statement it
// held before.
void TEstoqueImpressao::ScrollTipo11(const QString& secao) {
  Moviment->Close();
  Moviment->SetSQL(QStringLiteral("select * from moviment where Grupo=") + literalImpressao(secao) +
                   QStringLiteral(" order by codigo"));
  Moviment->Open();
}

// The same for sections by supplier, matched on codigofornecedor.
void TEstoqueImpressao::ScrollTipoX(const QString& secao) {
  Moviment->Close();
  Moviment->SetSQL(QStringLiteral("select * from moviment where codigofornecedor=") + literalImpressao(secao) +
                   QStringLiteral(" order by codigo"));
  Moviment->Open();
}

bool EntradaEstoqueImpressao(const QStringList& argumentos) {
  TEstoqueImpressao janela;
  // The arguments are product statement, filter text and order field, in that order. value() gives
  // an empty string for one that is not there, so a short list does not fail at this point.
  janela.Executar(argumentos.value(0), argumentos.value(1), argumentos.value(2));
  return true;
}
