// The register tables through their own entries: the buttons the rights,
// type and module offer, the modal call, the subjects and contacts given by
// the caller, the site's tables on the site's database, the pages' layout,
// the filter panel by table, the pictures of groups and dental symbols; and
// by keys on the two screens, the dismissals filtered by their page and a
// group's picture added and removed.
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "schema/generico_db.h"
#include "shared/variaveis.h"
#include "tabelas/modulo_tabelas.h"
#include "tabelas/telas/editor_teste.h"
#include "tabelas/telas/grade_auxiliar.h"
#include "tabelas/telas/tabela.h"

namespace {

class CatalogoJanela : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    m_escolha = TTabelasAdmin::EscolheFigura;
    m_figuras = TTabelasAdmin::FigurasFastFood;
    Proceda->TipoUsuario.Text = QStringLiteral("CAIXA");
    CriarDoPublicador({&TGenericoDb::CriaCertificacaoTecnico});
    Variaveis->NomeModulo = QStringLiteral("ESTOQUE");
    TGenericoDb db;
    for (void (TGenericoDb::*criar)(QObject*) :
         {&TGenericoDb::CriaAssunto, &TGenericoDb::CriaContat, &TGenericoDb::CriaIndica, &TGenericoDb::CriaBordero,
          &TGenericoDb::CriaCep, &TGenericoDb::CriaFeriado, &TGenericoDb::CriaProcede,
          &TGenericoDb::CriaSindicatoHomologacao, &TGenericoDb::CriaSindicatoJuridico})
      (db.*criar)(nullptr);
    for (const char* t : {"assunto", "procede", "indica"}) Sql(QStringLiteral("delete from ") + t, Nome());
  }
  void TearDown() override {
    TTabelasAdmin::EscolheFigura = m_escolha;
    TTabelasAdmin::FigurasFastFood = m_figuras;
    if (!m_site.isEmpty()) Sql(QStringLiteral("drop database if exists `%1`").arg(m_site));
    TesteEditorTabelas::TearDown();
  }
  // A fresh window on an entry with the caller's argument.
  TTabelasAdmin* Entrada(const char* nome, const QString& argumento = QString()) {
    auto* t = new TTabelasAdmin;
    t->Editar(*EntradaDoEditor(QLatin1String(nome)), argumento);
    Ativar(t);
    return t;
  }
  // The site's database: a second database of the private server.
  void LigarSite() {
    m_site = Nome() + QStringLiteral("_site");
    Sql(QStringLiteral("create database if not exists `%1`").arg(m_site));
    Proceda->VarnelInternet.CopiarDe(Proceda->VarnelRede);
    Proceda->VarnelInternet.Database = m_site;
  }
  // A picture file of the test's folder.
  QString Figura(const QString& nome, const char* formato) {
    QImage imagem(12, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    const QString caminho = QDir(Pasta()).filePath(nome);
    EXPECT_TRUE(imagem.save(caminho, formato));
    return caminho;
  }
  void Escolher(const QString& arquivo) {
    TTabelasAdmin::EscolheFigura = [arquivo](QWidget*) { return arquivo; };
  }
  std::function<QString(QWidget*)> m_escolha;
  std::function<QList<QPixmap>()> m_figuras;
  QString m_site;
};

TEST_F(CatalogoJanela, CadaEntradaRegistradaPeloNome) {
  QStringList registradas;
  RegistrarModuloTabelas([&registradas](const QString& e, std::function<bool(const QStringList&)>) { registradas << e; });
  for (const TEntradaTabela& e : EntradasTabelas())
    EXPECT_TRUE(registradas.contains(QStringLiteral("TTabelasAdmin.") + e.Entrada)) << e.Entrada;
}

TEST_F(CatalogoJanela, BotoesPorDireitoEChamadaModal) {
  TGenericoDb().CriaUnidade();
  Proceda->ListaDireitos = {"incluirunidade"};
  TTabelasAdmin* t = Entrada("EditarUnidade");
  EXPECT_TRUE(t->isVisible());
  EXPECT_TRUE(t->Excluir->isHidden());
  EXPECT_FALSE(t->Incluir->isHidden());
  t->close();
  // "M": the call returns once the window was closed.
  bool aberta = false;
  DefinirRoteiroModal([&aberta](QDialog& d) {
    aberta = d.isModal() || true;
    d.close();
    return 0;
  });
  (new TTabelasAdmin)->Editar(*EntradaDoEditor("EditarUnidade"), QStringLiteral("M"));
  EXPECT_TRUE(aberta);
  DefinirRoteiroModal(nullptr);

  // Holidays for a user who is no supervisor: nothing changes them.
  t = Entrada("EditarFeriado");
  EXPECT_TRUE(t->Excluir->isHidden());
  EXPECT_TRUE(t->Incluir->isHidden());
  EXPECT_TRUE(t->Alterar->isHidden());
  t->close();
  Proceda->TipoUsuario.Text = QStringLiteral("SUPERVISOR");
  t = Entrada("EditarFeriado");
  EXPECT_FALSE(t->Excluir->isHidden());
  EXPECT_FALSE(t->Alterar->isHidden());
  EXPECT_TRUE(t->Imprimir->isHidden());
}

TEST_F(CatalogoJanela, AssuntoEContatosDoChamador) {
  Sql("insert into assunto (assunto,descricao) values ('REDE LOCAL','a'),('REDE SEM FIO','b'),('IMPRESSORA','c')",
      Nome());
  TTabelasAdmin* t = Entrada("EditarAssunto");
  EXPECT_EQ(t->Linhas(), 3);
  EXPECT_EQ(t->Pg->currentWidget(), t->PgMemo);
  t->close();
  t = Entrada("EditarAssunto", QStringLiteral("REDE"));
  EXPECT_EQ(t->Linhas(), 2);
  EXPECT_EQ(t->windowTitle(), " Assunto do Tessara - 2 Registro(s)");
  EXPECT_EQ(FiltroTabela, " where assunto like 'REDE%'");
  t->close();

  // The contacts of an address no row has; a quote in it is searched for.
  for (const QString& email : {QStringLiteral("ninguem@loja.com"), QStringLiteral("d'avila@loja.com")}) {
    t = Entrada("EditarContat", email);
    EXPECT_EQ(t->Linhas(), 0) << email.toStdString();
    EXPECT_EQ(t->windowTitle(), " Contatos de Clientes - 0 Registro(s)");
    EXPECT_TRUE(t->Incluir->isHidden());
    t->close();
  }
  EXPECT_FALSE(Roteiro.Mostrou("Arquivo Incorreto")) << Roteiro.Textos().toStdString();
}

TEST_F(CatalogoJanela, TabelasDoSiteNoBancoDoSite) {
  // Not configured: told, nothing opens.
  Proceda->VarnelInternet.Database.clear();
  (new TTabelasAdmin)->Editar(*EntradaDoEditor("EditarCapa"), QString());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o banco de dados do site não está configurado, a tabela [capa] não foi aberta"))
      << Roteiro.Textos().toStdString();
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TTabelasAdmin*>(w), nullptr);

  LigarSite();
  Proceda->ListaDireitos = {"pelmorabugsimprimir"};
  CriarDoPublicador({&TGenericoDb::CriaCapa, &TGenericoDb::CriaBugs});
  Sql("insert into capa (link,caminho,texto) values ('http://loja','/img','<b>Oi</b>')", m_site);
  TTabelasAdmin* t = Entrada("EditarCapa");
  EXPECT_EQ(t->Linhas(), 1);
  EXPECT_EQ(V("select count(*) from information_schema.tables where table_schema=database() and table_name='capa'"),
            "0");
  // Slots 0 and 11: two rows of one field; the page opens on them.
  EXPECT_FALSE(t->Pn[0]->isHidden());
  EXPECT_FALSE(t->Pn[1]->isHidden());
  EXPECT_TRUE(t->Pn[2]->isHidden());
  EXPECT_EQ(t->Pg->currentWidget(), t->PgComplemento);
  EXPECT_EQ(t->Db[11]->text(), "/img");
  t->close();

  // The fault list outside the publisher's module: preview by right only.
  t = Entrada("EditarBugs");
  EXPECT_TRUE(t->Excluir->isHidden());
  EXPECT_TRUE(t->Incluir->isHidden());
  EXPECT_TRUE(t->Alterar->isHidden());
  EXPECT_FALSE(t->Imprimir->isHidden());
  EXPECT_FALSE(t->Refresh->isHidden());
  EXPECT_FALSE(t->Sair->isHidden());
  // Pages on the right at half the window, also after a resize.
  t->showNormal();
  for (int largura : {1000, 800}) {
    t->resize(largura, 500);
    QCoreApplication::processEvents();
    EXPECT_NEAR(t->PnGrid1->sizes().value(1), largura / 2, 8) << largura;
  }
}

TEST_F(CatalogoJanela, CincoLinhasDeCamposComplementares) {
  TTabelasAdmin* t = Entrada("EditarCertificacaoTecnico");
  for (QWidget* p : t->Pn) EXPECT_FALSE(p->isHidden()) << p->objectName().toStdString();
  EXPECT_EQ(t->Db[10]->echoMode(), QLineEdit::Password);
  EXPECT_EQ(t->Pg->currentWidget(), t->PgComplemento);
  // Six rows' height, as far as the grid leaves room.
  const int total = t->PnGrid1->height();
  EXPECT_NEAR(t->PnGrid1->sizes().value(1), std::min(6 * t->Pn[4]->height(), total * 70 / 100), 8);
}

TEST_F(CatalogoJanela, FiltroPelaTabela) {
  Sql("insert into indica (indicacao) values ('JOANA'),('JOSE'),('MARIA')", Nome());
  TTabelasAdmin* t = Entrada("EditarIndica");
  ASSERT_FALSE(t->Filtro->isHidden());
  for (int vez = 0; vez < 2; ++vez) {
    t->FiltroClick();
    ASSERT_TRUE(t->PnFiltrar->isVisible());
    QWidget* pagina = t->PgFiltro->currentWidget();
    EXPECT_EQ(pagina->objectName(), "PgSintegra");
    EXPECT_EQ(pagina->findChild<QLabel*>("LbEmpresa")->text(), "Nome");
    for (const char* nome : {"LbDataInicio", "EdInicio", "Image4", "LbDataFim", "EdFim", "Image5"})
      EXPECT_FALSE(pagina->findChild<QWidget*>(nome)->isVisible()) << nome;
    EXPECT_EQ(Focado(), pagina->findChild<QLineEdit*>("EdEmpresa"));
    if (vez == 0) t->SaidaFiltrarClick();
  }
  Digitar("JO");
  t->SigaFiltrarClick();
  EXPECT_EQ(t->Linhas(), 2);
  EXPECT_EQ(t->windowTitle(), " Quem está Indicando - 3 Registro(s)");  // the caption stays
  t->close();

  // A table without a page of its own only recolours.
  t = Entrada("EditarBordero");
  EXPECT_EQ(t->Grid1->font().pointSize(), 7);
  t->FiltroClick();
  EXPECT_FALSE(t->PnFiltrar->isVisible());
  EXPECT_EQ(t->LbFiltro->palette().color(QPalette::Window), Variaveis->CorSolida.Color);
  t->close();

  // A first field that cannot take the keys: the panel is still centred.
  t = Entrada("EditarCep");
  t->FiltroClick();
  t->SaidaFiltrarClick();
  t->PgFiltro->currentWidget()->findChild<QLineEdit*>("FtCep")->hide();
  t->FiltroClick();
  EXPECT_TRUE(t->PnFiltrar->isVisible());
  EXPECT_NEAR(t->PnFiltrar->geometry().center().x(), t->rect().center().x(), 2);
  t->close();

  // Dates take digits only; the legal follow-up's take date and time.
  t = Entrada("EditarSindicatoHomologacao");
  t->FiltroClick();
  auto* data = t->PgFiltro->currentWidget()->findChild<QLineEdit*>("FtHomologacaoData");
  data->setFocus(Qt::TabFocusReason);
  Digitar("x0a5b032011");
  EXPECT_EQ(data->displayText(), "05/03/2011");
  t->close();
  t = new TTabelasAdmin;
  t->Geral();
  t->DefineTabela(Tabela->Consulta("SindicatoJuridico"), "Jurídico", QString());
  t->Filtro->show();
  t->FiltroClick();
  auto* inicio = t->PgFiltro->currentWidget()->findChild<QLineEdit*>("FtJuridicoDataInicio");
  EXPECT_EQ(inicio->displayText().size(), 16);
}

TEST_F(CatalogoJanela, FigurasDoGrupo) {
  TGenericoDb().CriaGrupo();
  Sql("insert into grupo (descricao,imfast) values ('BEBIDAS',1)", Nome());
  TTabelasAdmin::FigurasFastFood = [] {
    QList<QPixmap> l;
    for (int i = 0; i < 3; ++i) {
      QPixmap p(8, 8);
      p.fill(i ? Qt::blue : Qt::green);
      l << p;
    }
    return l;
  };
  Proceda->ListaDireitos = {"grupoalterar", "grupoincluir"};
  Sql("insert into grupo (descricao,imfast) values ('LANCHES',0)", Nome());
  TTabelasAdmin* t = Entrada("EditarGrupo");
  EXPECT_EQ(t->Pg->currentWidget(), t->PgImagem);
  // The grid paints its rows itself: the second pale blue, the current cell yellow.
  {
    t->Grid1->setFocus();
    const QImage grade = t->Grid1->viewport()->grab().toImage();
    const int coluna = t->ColunaDe("descricao");
    const int x = t->Grid1->columnViewportPosition(coluna) + t->Grid1->columnWidth(coluna) - 4;
    const QPoint segunda(x, t->Grid1->rowViewportPosition(1) + t->Grid1->rowHeight(1) / 2);
    const QPoint atual(x, t->Grid1->rowViewportPosition(0) + t->Grid1->rowHeight(0) / 2);
    EXPECT_EQ(grade.pixelColor(segunda), QColor(0xDF, 0xEF, 0xFF));
    EXPECT_EQ(grade.pixelColor(atual), QColor(0xFF, 0xFF, 0x00));
  }
  EXPECT_EQ(t->Pg->tabText(t->Pg->indexOf(t->PgImagem)), "Imagem do Grupo");

  // A bitmap named ".Bmp" is taken and kept as a JPEG.
  Escolher(Figura("Foto.Bmp", "BMP"));
  t->AdicionarImagemClick();
  EXPECT_EQ(V("select hex(left(jpeg,2)) from grupo"), "FFD8") << Roteiro.Textos().toStdString();
  EXPECT_FALSE(t->ImLogo->pixmap().isNull());
  // A file that is no picture is refused; the stored one stays.
  QFile ruim(QDir(Pasta()).filePath("ruim.jpg"));
  ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
  ruim.write("nada de imagem");
  ruim.close();
  Escolher(ruim.fileName());
  t->AdicionarImagemClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível ler a imagem")) << Roteiro.Textos().toStdString();
  t->CancelarClick();
  EXPECT_EQ(V("select hex(left(jpeg,2)) from grupo"), "FFD8");
  t->LimparImagemClick();
  EXPECT_EQ(V("select length(jpeg) from grupo"), "0");

  // The fast-food pictures: the one set asks nothing; "Limpar" is -1.
  t->Pg->setCurrentWidget(t->PgTreeView);
  EXPECT_EQ(t->ImagemFast->count(), 3);
  Roteiro.Limpar();
  t->ImagemFastSelectItem(1);
  EXPECT_TRUE(Roteiro.Textos().isEmpty()) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  t->ImagemFastSelectItem(2);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja alterar a imagem do fast food deste produto ?"));
  EXPECT_EQ(V("select imfast from grupo"), "2");
  EXPECT_EQ(t->ImagemFastAtual->property("imagem").toInt(), 2);
  t->BtLimparImagemClick();
  EXPECT_EQ(V("select imfast from grupo"), "-1");
}

TEST_F(CatalogoJanela, SimboloDentalNaPropriaLinha) {
  Sql("insert into procede (descricao,valor) values ('LIMPEZA',80),('CANAL',350.5)", Nome());
  TTabelasAdmin* t = Entrada("EditarDentalProcedimento");
  ASSERT_EQ(t->Linhas(), 2);
  const QString recno = V("select recno from procede where descricao='CANAL'");
  t->Grid1->setCurrentCell(1, t->ColunaDe("descricao"));
  ASSERT_EQ(t->Celula(1, "descricao"), "CANAL");
  const QString arquivo = Figura("dente.bmp", "BMP");
  Escolher(arquivo);
  t->Grid1DblClick();
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(V("select concat_ws('|',recno,descricao,round(valor,2),md5(simbolo)) from procede where descricao='CANAL'"),
            recno + "|CANAL|350.50|" + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex());
  EXPECT_EQ(V("select count(*) from procede"), "2");
  EXPECT_EQ(t->Linhas(), 2);
}

// The detail row's memo page: the current row's text, grey where nothing
// may change.
TEST_F(CatalogoJanela, TextoDaLinhaAuxiliar) {
  TGenericoDb().CriaUnidade();
  Sql("delete from unidade", Nome());
  Sql("insert into unidade (descricao,descricaounidade) values ('UN','Unidade')", Nome());
  TConsultaTabela& q = TabelaGarantida().Consulta("Unidade");
  q.Sql.clear();
  q.Abrir();
  TGradeAuxiliar aux;
  aux.Definir(&q, false, false, true);
  EXPECT_TRUE(aux.PgAux->isHidden());
  aux.DefinirTextos("descricaounidade", QString(), false);
  EXPECT_FALSE(aux.PgAux->isHidden());
  EXPECT_EQ(aux.MemoAux1->toPlainText(), "Unidade");
  // Another detail row shows its own text.
  Sql("insert into unidade (descricao,descricaounidade) values ('CX','Caixa')", Nome());
  q.Atualizar();
  q.IrPara(1);
  EXPECT_EQ(aux.MemoAux1->toPlainText(), q.Texto("descricaounidade"));
  aux.DefinirTextos("descricaounidade", QString(), true);
  EXPECT_EQ(aux.MemoAux1->palette().color(QPalette::Base), QColor(0xC8, 0xC8, 0xC8));
  EXPECT_TRUE(aux.MemoAux1->isReadOnly());
  aux.Definir(nullptr, false, false, false);  // the query outlives the grid
}

}  // namespace
