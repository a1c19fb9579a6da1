// The workshop on a new shop, set up through its windows and walked by keys
// from the menu: the owner switches the workshop module on and the forecast
// field off in the option tree, chooses the workshop's kind and its print
// kinds on the configuration window's workshop pages, registers the
// customer, a service and two products, and gives the mechanic his rights in
// the employee window; the mechanic logs in, opens the order screen from the
// workshop's panel and keys a new order: a plate the register lacks (its row
// typed in the vehicle register), the customer, the service and the two
// products, saved. Run at 1024x768 and 1366x768; the windows are kept as
// pictures when VARNEL_CAPTURA names a folder.
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "support/primeiro_dia.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "verticals/telas/lista_veiculos.h"
#include "verticals/telas/oficina_servico.h"

namespace {

class OficinaPrimeiroDia : public LojaComCaixa {
protected:
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    if (OficinaServico) OficinaServico->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LojaComCaixa::TearDown();
  }

  // The configuration's workshop pages: the kind on "Ícone", then on "Tipo
  // de Impressão" only the kinds named stay ticked (a new shop has them all).
  void ConfigurarOficina(TConfiguracaoGlobal& j, const QString& codigo, const QStringList& impressoes) {
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte(QStringLiteral("Oficina"));
    auto* tipo = j.findChild<QRadioButton*>(QStringLiteral("Ck") + codigo);
    ASSERT_NE(tipo, nullptr);
    // Into the kinds' group by Tab, then the arrows to the kind.
    for (int i = 0; i < 40 && !qobject_cast<QRadioButton*>(Focado()); ++i) Tecla(Qt::Key_Tab);
    ASSERT_NE(qobject_cast<QRadioButton*>(Focado()), nullptr) << NomeFocado().toStdString();
    // The arrows move through the group as the buttons stand.
    for (int i = 0; i < 10 && Focado() != tipo; ++i) {
      const QPoint de = Focado()->mapToGlobal(QPoint(0, 0)), para = tipo->mapToGlobal(QPoint(0, 0));
      Tecla(para.y() > de.y() ? Qt::Key_Down : para.y() < de.y() ? Qt::Key_Up : para.x() > de.x() ? Qt::Key_Right : Qt::Key_Left);
    }
    ASSERT_EQ(Focado(), tipo) << NomeFocado().toStdString();
    Tecla(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(tipo->isChecked());
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);  // "Tipo de Impressão"
    TeclaAte(j.CkImp);
    Tecla(Qt::Key_Home);
    for (int i = 0; i < j.CkImp->count(); ++i) {
      if (i > 0) Tecla(Qt::Key_Down);
      QListWidgetItem* item = j.CkImp->currentItem();
      if ((item->checkState() == Qt::Checked) != impressoes.contains(item->text())) Tecla(Qt::Key_Space, QStringLiteral(" "));
    }
    FotografarJanela(&j, "oficina-configuracao" + SufixoTela() + ".png");
  }

  // Tables, employees: the mechanic with his password and the workshop's
  // rights (the module, orders, their lines, vehicles, customers' view).
  void CadastrarMecanico(TMenuModulos* menu) {
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuVendedor"));
    TCadastroVendedor* cad = CadastroVendedor;
    ASSERT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
    Ativar(cad);
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(Focado(), cad->Campo("nome")) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("José Pereira"));
    ASSERT_EQ(Focado(), cad->Campo("apelido")) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("ZE"));
    TeclaAte(cad->Campo("sexo"));
    DigitarEnter(QStringLiteral("M"));
    TeclaAte(cad->Campo("identidade"));
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    // A new shop's functions lack the mechanic's: registered through the
    // search and taken into the field.
    if (TF3ComboSql* funcoes = TF3ComboSql::Aberta()) {
      ASSERT_EQ(Focado(), funcoes->Busca) << NomeFocado().toStdString();
      RegistrarNaBusca(QStringLiteral("MECANICO"));
      EXPECT_EQ(cad->Campo("tipo")->text(), "MECANICO");
    }
    for (int i = 0; i < 20 && cad->PgVendedor->currentWidget() != cad->PgDireito; ++i)
      Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(cad->PgVendedor->currentWidget(), cad->PgDireito);
    TeclaAte(cad->EditSenha);
    Digitar(QStringLiteral("1234"));
    Apertar(cad->NenhumDireito);
    ASSERT_EQ(cad->EstadoAtual(), TCadastroVendedor::Estado::Navegando) << Roteiro.Textos().toStdString();
    TeclaAte(cad->TreeDir);
    for (const QStringList& caminho :
         {QStringList{"Todos", "Módulos do Menu Principal", "Oficina", "Ver"}, QStringList{"Todos", "Geral", "Aei ver cliente"}}) {
      DescerPeloCaminho(caminho);
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
    }
    // The workshop's rights: a group may stand more than once in the tree,
    // each time with some of its rights.
    const QString os = QStringLiteral("Oficina ordem servico"), veiculos = QStringLiteral("Oficina veicul os");
    for (const auto& [grupo, direito] : std::initializer_list<std::pair<QString, QString>>{
             {os, "Ver"}, {os, "Incluir"}, {os, "Alterar"}, {"Servico itens", "Incluir"},
             {veiculos, "Ver"}, {veiculos, "Incluir"}, {veiculos, "Alterar"}}) {
      auto* arvore = qobject_cast<QTreeWidget*>(Focado());
      ASSERT_NE(arvore, nullptr);
      Tecla(Qt::Key_Home);
      const auto texto = [](const QTreeWidgetItem* a) { return a ? a->text(0).trimmed() : QString(); };
      // Down the rows to the module's own branch, then into it.
      for (int i = 0; i < 2000 && !(texto(arvore->currentItem()) == "Oficina" && !arvore->currentItem()->parent()); ++i)
        Tecla(Qt::Key_Down);
      ASSERT_EQ(texto(arvore->currentItem()), "Oficina");
      bool achou = false;
      for (int i = 0; i < 400 && !achou; ++i) {
        QTreeWidgetItem* a = arvore->currentItem();
        if (texto(a) == direito && texto(a->parent()) == grupo && a->parent()->parent() &&
            texto(a->parent()->parent()->parent()) == "Oficina") {
          achou = true;
        } else if (a && a->childCount() > 0 && !a->isExpanded()) {
          Tecla(Qt::Key_Right);
        } else {
          Tecla(Qt::Key_Down);
        }
      }
      ASSERT_TRUE(achou) << grupo.toStdString() << "/" << direito.toStdString();
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
    }
    FotografarJanela(cad, "oficina-direitos" + SufixoTela() + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    EXPECT_FALSE(cad->DireitosAlterados) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(OficinaPrimeiroDia, OrdemDeServicoPeloTeclado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();

  // The option tree: the workshop's module on, its forecast field off; the
  // workshop pages: a motorcycle workshop printing two kinds.
  NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
    j.tree->setFocus();
    DescerAte("Geral Rede");
    TeclaAte(j.TreeDirRede);
    DescerPeloCaminho({"Todos os Módulos", "Módulos do Menu Principal", "Exibir o módulo Oficina no menu principal"});
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    TeclaAte(j.TreeDirRede);
    DescerPeloCaminho({"Oficina", "Visibilidade", "Visivel previsao"});
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    // The machine's number, which every document needs.
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte("Frente de Caixa");
    QComboBox* maquina = nullptr;
    for (QComboBox* c : j.findChildren<QComboBox*>("DbNumeroCaixa"))
      if (c->isVisible()) maquina = c;
    ASSERT_NE(maquina, nullptr);
    TeclaAte(maquina);
    Digitar("07");
    Tecla(Qt::Key_Tab);
    ConfigurarOficina(j, "MOTO", {"Ordem de Serviço ( Bobina )", "Serviço Aberto"});
  });
  EXPECT_EQ(L("select numerocaixa from configgrl"), "07");
  const QString configuracao = V("select configuracao from configgeral");
  EXPECT_TRUE(configuracao.contains("{varnelfiscalvisiveloficina}[T]"));
  EXPECT_TRUE(configuracao.contains("{visivelprevisao}[F]"));
  EXPECT_EQ(V("select concat(tipooficina,'|',replace(tipoimpressaooficina,'\\r\\n',';')) from configoficina"),
            "MOTO|Ordem de Serviço ( Bobina );Serviço Aberto");

  // The registers the order needs, and the mechanic.
  CadastrarCliente(menu, sufixo);
  CadastrarTributos(menu, {{"000", "T18", "18"}}, sufixo);
  const TProdutoDigitado produtos[] = {{"00101", "ALINHAMENTO", "UND", "0,00", "80,00", "000"},
                                       {"00102", "FILTRO DE OLEO", "UND", "10,00", "20,00", "000"},
                                       {"00103", "OLEO 20W50", "UND", "15,00", "30,00", "000"}};
  for (const TProdutoDigitado& p : produtos) ASSERT_NE(CadastrarProduto(menu, p), nullptr);
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  CadastrarMecanico(menu);
  const QString direitos = V("select direitos from vendedor where apelido='ZE'");
  for (const char* d : {"{oficinaordemservicoincluir}[T]", "{servicoitensincluir}[T]", "{oficinaveiculosincluir}[T]",
                        "{oficinaordemservicoexcluir}[F]"})
    EXPECT_TRUE(direitos.contains(QLatin1String(d))) << d;

  // The mechanic, from the workshop's panel.
  TrocarUsuario(menu, "ZE", "1234");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text.toUpper(), "ZE") << Roteiro.Textos().toStdString();
  AbrirPeloMenu(menu, QStringLiteral("Oficina"), QStringLiteral("ImAtendimento"));
  TOficinaServico* t = OficinaServico;
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  Ativar(t);
  ConferirNaTela(t);
  // The fiscal edition prints its own single model and roll kinds.
  QStringList principal, bobina;
  for (int i = 0; i < t->TipoImpressao->count(); ++i) principal << t->TipoImpressao->item(i)->text();
  for (int i = 0; i < t->TipoImpressaoBobina->count(); ++i) bobina << t->TipoImpressaoBobina->item(i)->text();
  EXPECT_EQ(principal, QStringList{"Modelo único PAF"});
  EXPECT_EQ(bobina.size(), 3);
  EXPECT_TRUE(t->DbKm->isVisible());
  EXPECT_FALSE(t->DbPrevisao->isVisible());

  FotografarJanela(t, "oficina-ordem-servico-menu" + sufixo + ".png");

  // The order: a new one, the customer from her account (F3), a plate the
  // register lacks typed in the vehicle register, then the service and two
  // products from the product list (F2), each line saved by Enter.
  t->ImOs->click();
  // The situation's list drops at once: none is chosen.
  QCoreApplication::processEvents();
  if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
  if (Focado() == t->DbSituacao) Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), t->DbNomeCliente) << NomeFocado().toStdString();
  QuandoAbrir("TVidaCliente", [&](QWidget&) {
    ApagarCampo(qobject_cast<QLineEdit*>(Focado()));
    DigitarEnter(QStringLiteral("MARIA"));
    Tecla(Qt::Key_Return, QStringLiteral("\r"));  // her account
    Tecla(Qt::Key_Return, QStringLiteral("\r"));  // she is the customer
  });
  Tecla(Qt::Key_F3);
  Ativar(t);
  ASSERT_EQ(t->DbNomeCliente->text(), "MARIA OLIVEIRA") << Roteiro.Textos().toStdString();
  // The customer in, the keys are on the plate already.
  ASSERT_EQ(Focado(), t->DbPlaca) << NomeFocado().toStdString();
  bool registrou = false;
  DefinirRoteiroModal([&](QDialog& d) {
    Ativar(&d);
    if (auto* lista = qobject_cast<TListaVeiculos*>(&d)) {
      // The new plate's row: make, year, model and colour, then saved.
      registrou = true;
      lista->DbgVeiculo->setFocus();
      ConferirNaTela(&d);
      for (const char* v : {"HONDA", "2021", "CG 160", "VERMELHA"}) DigitarEnter(QString::fromLatin1(v));
      for (int i = 0; i < 4 && d.isVisible(); ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
    }
    EXPECT_FALSE(d.isVisible()) << Roteiro.Textos().toStdString();
    return 0;
  });
  Roteiro.Responder(QStringLiteral("SIM"));
  DigitarEnter(QStringLiteral("MNO2E45"));
  DefinirRoteiroModal(nullptr);
  Ativar(t);
  EXPECT_TRUE(registrou);
  EXPECT_EQ(V("select concat(placa,'|',marca,'|',modelo,'|',cliente) from veiculos"), "MNO2E45|HONDA|CG 160|MARIA OLIVEIRA")
      << Roteiro.Textos().toStdString();
  // Insert starts a line in the items grid.
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(Focado(), t->DbgVenda) << NomeFocado().toStdString();
  for (const char* p : {"ALINH", "FILTRO", "OLEO"}) {
    if (!t->Db().OsDetalhe.Novo()) Tecla(Qt::Key_Insert);
    ASSERT_TRUE(t->Db().OsDetalhe.Novo()) << Roteiro.Textos().toStdString();
    // The list: the description's start, the search, down to the rows, the
    // row and its confirmation.
    QuandoAbrir("TListaProdutosCaixa", [p](QWidget& janela) {
      auto& lista = static_cast<TListaProdutosCaixa&>(janela);
      ConferirNaTela(&lista);
      lista.DescricaoProduto->setFocus();
      Digitar(QString::fromLatin1(p));
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
      lista.DbgProduto->setFocus();
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_TRUE(lista.PnEscolha->isVisible());
      Tecla(Qt::Key_T, QString(), Qt::AltModifier);  // "&Transfere"
    });
    Tecla(Qt::Key_F2);
    Ativar(t);
    if (t->PnEscolherPreco->isVisible()) Tecla(Qt::Key_1, QStringLiteral("1"));
    ASSERT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "qtde") << p << Roteiro.Textos().toStdString();
    ASSERT_TRUE(Focado() == t->DbgVenda || t->DbgVenda->isAncestorOf(Focado())) << NomeFocado().toStdString();
    Digitar(QStringLiteral("1"));
    const QString codigo = t->Db().OsDetalhe.Texto(QStringLiteral("codigo"));
    for (int i = 0; i < 12 && t->Db().OsDetalhe.Texto(QStringLiteral("codigo")) == codigo &&
                    t->Db().OsDetalhe.Novo();
         ++i)
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
  }
  DefinirRoteiroModal(nullptr);
  // The line started after the last is given up.
  Tecla(Qt::Key_C, QString(), Qt::AltModifier);
  EXPECT_FALSE(t->Db().OsDetalhe.Editando());
  EXPECT_EQ(V("select group_concat(concat(codigo,':',cast(qtde as signed),':',cast(precovenda as signed)) order by recno) "
              "from osdet"),
            "00101:1:80,00102:1:20,00103:1:30")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(placa,'|',cliente,'|',cast(round(total*100) as signed)) from os"), "MNO2E45|MARIA OLIVEIRA|13000");
  ConferirNaTela(t);
  FotografarJanela(t, "oficina-ordem-servico-linhas" + sufixo + ".png");
}

}  // namespace
