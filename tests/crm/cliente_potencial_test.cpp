// The potential-client register on the private server: the first hundred
// with the table's count, a name not found offered for registration, the
// seller lock, the save's checks and the rename reaching every document,
// the birthday, the postal-code look-up, the deletion's tests, stand-by and
// conversion as one write each, and the register walked by keys (its
// filter panel too).
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "agenda_visita_teste.h"
#include "platform/sonda_banco.h"
#include "crm/telas/clipot_paineis.h"
#include "parties/telas/vida_cliente.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"

namespace {

class ClientePotencialTela : public AgendaVisitaTeste {
protected:
  TClientePotencial* Abrir(const QString& nome = QString()) {
    EXPECT_TRUE(Entrada("TClientePotencial.EditarCliente", {QString(), nome}));
    return ClientePotencial;
  }
  // A new prospect typed on the data page and saved.
  bool Novo(TClientePotencial* c, const QString& fantasia, const std::map<QString, QString>& outros = {}) {
    c->IncluirClick();
    c->Edit("Fantasia")->setText(fantasia);
    c->Edit("Nome")->setText(fantasia + QStringLiteral(" LTDA"));
    for (const auto& [coluna, valor] : outros) {
      if (QLineEdit* e = c->Edit(coluna)) e->setText(valor);
      else c->Combo(coluna)->setCurrentText(valor);
    }
    return c->GravarClick();
  }
  // Selects a prospect of the list by its trade name.
  void Selecionar(TClientePotencial* c, const QString& fantasia) {
    for (int r = 0; r < int(c->Lista.size()); ++r)
      if (c->Lista[size_t(r)].value("Fantasia") == fantasia) c->DbgCliPot->setCurrentCell(r, 2);
    ASSERT_EQ(c->Atual().value("Fantasia"), fantasia);
  }
};

TEST_F(ClientePotencialTela, ListaDeCemComTotalENomeNaoEncontrado) {
  QStringList linhas;
  for (int i = 1; i <= 130; ++i)
    linhas << QStringLiteral("('P%1','X','2025-01-01' + interval %2 minute)").arg(i, 3, 10, QLatin1Char('0')).arg(i);
  Rede("insert into clipot (fantasia,nome,inclusao) values " + linhas.join(','));
  TClientePotencial* c = Abrir();
  EXPECT_EQ(c->windowTitle(), "130 Cliente(s) Potencial(is) Mostrado apenas 100 - use Filtro");
  EXPECT_EQ(c->DbgCliPot->rowCount(), 100);
  EXPECT_EQ(c->DbgCliPot->item(0, 2)->text(), "P001");
  // Sorted by a column title: still the first hundred.
  c->DbgCliPotTitleClick(2);
  EXPECT_EQ(c->Ordem, "Fantasia");
  c->close();
  // A name no prospect has, answered "NAO": every prospect, no limit.
  Abrir(QStringLiteral("NINGUEM"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Cliente Potencial [NINGUEM] deseja Cadastra-lo agora ?"));
  EXPECT_EQ(ClientePotencial->windowTitle(), "130 Cliente(s) Potencial(is)");
  EXPECT_EQ(ClientePotencial->DbgCliPot->rowCount(), 130);
  ClientePotencial->close();
  // Answered "SIM": a new row with the name as trade and legal name.
  Roteiro.Responder("SIM");
  TClientePotencial* n = Abrir(QStringLiteral("Padaria d'Ávila"));
  EXPECT_EQ(n->Estado, TClientePotencial::TEstado::Inserindo);
  ASSERT_TRUE(n->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome,empresa,inclusao) from clipot where fantasia like 'PADARIA%'"),
            "PADARIA D'ÁVILA|PADARIA D'ÁVILA|MATRIZ|2025-06-15 10:00:00");
}

TEST_F(ClientePotencialTela, VendedorTravadoVeSoOsSeus) {
  Rede("insert into clipot (fantasia,nome,vendedor) values ('A1','A','ANA PAULA'),('B1','B','BETO SILVA')");
  Sessao().ListaDireitos.removeAll("movimentovendedorloginver");
  TClientePotencial* c = Abrir(QStringLiteral("B1"));
  ASSERT_EQ(c->Lista.size(), 1u);
  EXPECT_EQ(c->Lista[0].value("Fantasia"), "A1");
  EXPECT_EQ(c->windowTitle(), "1 Cliente(s) Potencial(is)");
}

TEST_F(ClientePotencialTela, GravacaoConfereDigitosDuplicadoEAniversario) {
  TClientePotencial* c = Abrir();
  const struct {
    const char* coluna;
    const char* valor;
    const char* recusa;  // empty: saved
  } casos[] = {
      {"CPF", "111.444.777-35", ""},
      {"CPF", "111.444.777-36", "ANA, Dígito Verificador do CPF Incorreto. Verifique !!!"},
      {"CGC", "11222333/0001-81", ""},
      {"CGC", "11222333/0001-82", "ANADígito Verificador do CNPJ Incorreto. Verifique !!!"},
  };
  int n = 0;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.valor);
    Roteiro.Limpar();
    const QString nome = QStringLiteral("CLIENTE %1").arg(++n);
    c->IncluirClick();
    c->Edit("Fantasia")->setText(nome);
    c->Edit("Nome")->setText(nome + " SA");
    c->Edit(k.coluna)->setText(QString::fromLatin1(k.valor));
    const bool gravou = c->GravarClick();
    EXPECT_EQ(gravou, !*k.recusa) << Roteiro.Textos().toStdString();
    if (*k.recusa) {
      EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(k.recusa))) << Roteiro.Textos().toStdString();
      EXPECT_EQ(c->Estado, TClientePotencial::TEstado::Inserindo);
      c->CancelarClick();
    }
  }
  EXPECT_EQ(V("select group_concat(concat_ws('=',fantasia,cpf,cgc) order by recno) from clipot"),
            "CLIENTE 1=111.444.777-35=,CLIENTE 3==11222333/0001-81");
  // A trade name already there is refused; the birthday follows the birth date.
  Roteiro.Limpar();
  EXPECT_FALSE(Novo(c, "CLIENTE 1"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Existe cliente com esse nome Fantasia, impossível duplicar !!!"));
  c->CancelarClick();
  ASSERT_TRUE(Novo(c, "ANIVERSARIANTE", {{"Nascimento", "07/03/1990"}})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',nascimento,aniversario) from clipot where fantasia='ANIVERSARIANTE'"),
            "1990-03-07|07/03");
  // A mandatory field by option.
  Proceda->ListaConfigRede = {"clipotcepobriga"};
  Roteiro.Limpar();
  EXPECT_FALSE(Novo(c, "SEM CEP"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, CEP não pode ficar em Branco."));
  EXPECT_EQ(c->PgCliente->currentWidget(), c->PgDados);
}

TEST_F(ClientePotencialTela, RenomearAlcancaVisitasOrcamentosVendasEContratos) {
  Rede("insert into clipot (fantasia,nome) values ('D''ÁVILA','D''ÁVILA LTDA')");
  Rede("insert into agenda (vendedor,fantasia,datainicio) values ('ANA PAULA','D''ÁVILA','2025-06-16 09:00:00'),"
       "('CARLA DIAS','D''ÁVILA','2025-06-10 08:00:00'),('BETO SILVA','D''ÁVILA','2025-06-20 10:00:00')");
  Rede("insert into os (numero,cliente) values ('OR-00000001/25','D''ÁVILA')");
  Rede("insert into venda (numero,cliente) values ('PD-00000001/25','D''ÁVILA')");
  // Service contracts are kept where the internet services are on.
  Rede("create table clicont (recno int auto_increment primary key, cliente varchar(60))");
  Rede("insert into clicont (cliente) values ('D''ÁVILA')");
  TClientePotencial* c = Abrir();
  Ativar(c);
  Selecionar(c, "D'ÁVILA");
  c->PgCliente->setCurrentWidget(c->PgVisitas);
  // The prospect's visits by start, read in one statement.
  SondaDoBanco() = SondaBanco{};
  c->Scroll();
  EXPECT_EQ(SondaDoBanco().Comandos, 1);
  ASSERT_EQ(c->DbgAgenda->rowCount(), 3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(c->DbgAgenda->item(r, 0)->text(), QStringList({"CARLA DIAS", "ANA PAULA", "BETO SILVA"})[r]);
  Roteiro.Responder("SIM");  // "Deseja Realmente alterar este Arquivo ?"
  c->Edit("Fantasia")->setFocus();
  c->Edit("Fantasia")->selectAll();
  Digitar("D'ávila e filhos");
  EXPECT_EQ(c->Estado, TClientePotencial::TEstado::Editando);
  EXPECT_EQ(c->Edit("Fantasia")->text(), "D'ÁVILA E FILHOS");
  ASSERT_TRUE(c->GravarClick()) << Roteiro.Textos().toStdString();
  for (const char* sql : {"select fantasia from clipot", "select fantasia from agenda", "select cliente from os",
                          "select cliente from venda", "select cliente from clicont"})
    EXPECT_EQ(V(QString::fromLatin1(sql)), "D'ÁVILA E FILHOS") << sql;
  EXPECT_EQ(c->DbgAgenda->rowCount(), 3);
  // An edit answered "NAO" keeps the stored values.
  c->Edit("Apelido")->setFocus();
  Digitar("Z");
  EXPECT_EQ(c->Estado, TClientePotencial::TEstado::Navegando);
  EXPECT_EQ(c->Edit("Apelido")->text(), "");
}

TEST_F(ClientePotencialTela, CepPreencheEndereco) {
  TClientePotencial* c = Abrir();
  c->IncluirClick();
  c->Edit("Cep")->setText("01001-000");
  c->CliPotCEPSetText();
  EXPECT_TRUE(Roteiro.Mostrou("a Tabela de CEP está vazia"));
  Rede("insert into cep (cep,logradouro,bairro,uf,cidade) values ('01001-000','Praça da Sé','Sé','SP','São Paulo')");
  c->CliPotCEPSetText();
  EXPECT_EQ(c->Edit("Endereco")->text(), "PRAÇA DA SÉ");
  EXPECT_EQ(c->Edit("Cidade")->text(), "SÃO PAULO");
  EXPECT_EQ(c->Combo("UF")->currentText(), "SP");
  EXPECT_EQ(c->Combo("Estado")->currentText(), V("select descricao from estado where codigo='SP' limit 1"));
  c->Edit("Cep")->setText("99999-999");
  c->CliPotCEPSetText();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não encontrei o CEP [99999-999] na tabela de CEP"));
}

TEST_F(ClientePotencialTela, ExclusaoStandByEConversao) {
  Rede("insert into clipot (fantasia,nome,fonecomercial,celular,historico,indicacao,atividade,situacao,extra1,extra2,"
       "nascimento,aniversario,cpf) values "
       "('VENDIDO','V','1111','2222','nota','JOAO','PADARIA','NOVO','E1','E2',null,'',''),"
       "('ESPERA','E','3333-4444','99999-0000','ligar em julho','MARIA','BAR','FRIO','X1','X2','1990-03-07','07/03',''),"
       "('NOVO CLIENTE','N LTDA','5555','6666','','','','','','',null,'','111.444.777-35'),"
       "('JA CLIENTE','J','','','','','','','','',null,'',''),"
       "('SO FONE','S','7777','','','','','','','',null,'','')");
  Rede("insert into venda (numero,cliente) values ('VN-00000005/25','VENDIDO')");
  Rede("insert into cliente (fantasia,id_cliente) values ('JA CLIENTE',41),('OUTRO',7)");
  TClientePotencial* c = Abrir();
  // On a sale: neither deleted nor set aside, nothing written.
  Selecionar(c, "VENDIDO");
  Roteiro.Responder("SIM");
  c->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Impossível Excluir. Registro Usado em Movimentação de Estoque [VN-00000005/25 !!!"));
  Roteiro.Responder("SIM");
  c->StandByClick();
  EXPECT_EQ(V("select count(*) from clistdby"), "0");
  EXPECT_EQ(V("select count(*) from clipot where fantasia='VENDIDO'"), "1");
  // Stand-by: the whole record, telephones joined, the prospect gone.
  Selecionar(c, "ESPERA");
  Roteiro.Responder("SIM");
  c->StandByClick();
  EXPECT_EQ(V("select concat_ws('|',fantasia,fonecomercial,observacao,indicacao,atividade,situacao,extra1,extra2,"
              "nascimento,aniversario,inclusao) from clistdby"),
            "ESPERA|3333-4444/99999-0000|ligar em julho|MARIA|BAR|FRIO|X1|X2|1990-03-07|07/03|2025-06-15 10:00:00");
  EXPECT_EQ(V("select count(*) from clipot where fantasia='ESPERA'"), "0");
  // Conversion: a customer numbered after the highest, the prospect gone, a
  // visit offered (refused here).
  Selecionar(c, "NOVO CLIENTE");
  Roteiro.Responder("SIM");
  Roteiro.Responder("NAO");
  c->ConverterClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Marcar Visita ?")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',id_cliente,nome,fonecomercial,cpf,clientedesde) from cliente where "
              "fantasia='NOVO CLIENTE'"),
            "42|N LTDA|5555/6666|111.444.777-35|" + QDate::currentDate().toString(Qt::ISODate));
  EXPECT_EQ(V("select count(*) from clipot where fantasia='NOVO CLIENTE'"), "0");
  // No mobile: the business phone alone, no "/" after it.
  Selecionar(c, "SO FONE");
  Roteiro.Responder("SIM");
  Roteiro.Responder("NAO");
  c->ConverterClick();
  EXPECT_EQ(V("select fonecomercial from cliente where fantasia='SO FONE'"), "7777");
  // A trade name that is already a customer's: refused and kept.
  Selecionar(c, "JA CLIENTE");
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  c->ConverterClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, [JA CLIENTE] já cadastrado em cliente !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from clipot where fantasia='JA CLIENTE'"), "1");
  EXPECT_EQ(V("select count(*) from cliente where fantasia='JA CLIENTE'"), "1");
  // A converted name is deleted without the sale tests.
  Roteiro.Responder("SIM");
  c->ExcluirClick();
  EXPECT_EQ(V("select count(*) from clipot where fantasia='JA CLIENTE'"), "0");
  EXPECT_EQ(c->windowTitle(), "1 Clientes Potenciais");  // ESPERA went to stand-by, the others converted
}

TEST_F(ClientePotencialTela, AgendarVisitaAbreAgendaDoUsuario) {
  TClientePotencial* c = Abrir();
  EXPECT_TRUE(c->StandBy->isEnabled());
  EXPECT_TRUE(c->BtAgendaVisita->isEnabled());
  c->BtAgendaVisitaClick();
  ASSERT_TRUE(AgendaVisita);
  EXPECT_EQ(AgendaVisita->CbVendedor->currentText(), "ANA PAULA");
}

TEST_F(ClientePotencialTela, CadastroPeloTeclado) {
  TClientePotencial* c = Abrir();
  Ativar(c);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() >= 1024) {
    EXPECT_LE(c->frameGeometry().width(), tela.width());
    EXPECT_LE(c->frameGeometry().height(), tela.height());
  }
  EXPECT_EQ(NomeFocado(), "DbgCliPot");
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(NomeFocado(), "EdFantasia");
  Digitar("Bar do Zé");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(NomeFocado(), "EdNome");
  Digitar("Zé Bebidas Ltda");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  c->Edit("CPF")->setFocus();
  Tecla(Qt::Key_Home);
  Digitar("11144477735");
  c->Edit("Nascimento")->setFocus();
  Tecla(Qt::Key_Home);
  Digitar("07031990");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome,cpf,aniversario) from clipot"),
            "BAR DO ZÉ|ZÉ BEBIDAS LTDA|111.444.777-35|07/03")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(c->windowTitle(), "1 Clientes Potenciais");
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_POTENCIAL");
  if (!foto.isEmpty()) c->grab().save(foto);
  c->DbgCliPot->setFocus();
  // Esc closes the window, which deletes itself on close.
  const QPointer<QWidget> janela(c);
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(!janela || !janela->isVisible());
}

// The register ended while a changed postcode of a new prospect has the
// keys: its base's end takes the keys away, and the field's leaving reaches
// nothing of the half-ended register (no look-up, no message). The sanitized
// build checks the type of every call: a handler that reached it was a
// report there.
TEST_F(ClientePotencialTela, FechadoComOCepAlteradoNasTeclas) {
  TClientePotencial* c = Abrir();
  Ativar(c);
  c->IncluirClick();
  QLineEdit* cep = c->Edit("Cep");
  cep->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), cep);
  cep->setText("99999-999");
  cep->setModified(true);
  Roteiro.Limpar();
  const QPointer<QWidget> janela(c);
  delete c;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.isNull());
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(ClientePotencialTela, FiltroPeloTecladoMostraSoOsFiltrados) {
  Rede("insert into clipot (fantasia,nome,cidade) values ('MARCO','M','RIO'),('MARIA','MA','SANTOS'),"
       "('JOAO','J','RIO'),('AMARAL','A','RIO')");
  TClientePotencial* c = Abrir();
  Ativar(c);
  ASSERT_EQ(c->DbgCliPot->rowCount(), 4);
  EXPECT_EQ(NomeFocado(), "DbgCliPot");
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);  // "&Filtro"
  ASSERT_EQ(NomeFocado(), "EdNomeCliente");
  EXPECT_FALSE(c->Gravar->isEnabled());
  Digitar("mar");
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);  // "&Filtrar"
  QStringList nomes;
  for (const auto& p : c->Lista) nomes << p.value("Fantasia");
  nomes.sort();
  EXPECT_EQ(nomes.join(","), "MARCO,MARIA") << Roteiro.Textos().toStdString();
  EXPECT_EQ(c->DbgCliPot->rowCount(), 2);
  EXPECT_EQ(c->windowTitle(), "2 Cliente(s) Potencial(is)");
  EXPECT_TRUE(c->FiltroOn->isVisible());
  EXPECT_FALSE(c->FiltroOff->isVisible());
  EXPECT_TRUE(c->Gravar->isEnabled());
  EXPECT_EQ(NomeFocado(), "DbgCliPot");
  // The filter again, left by Esc: the filtered list stays.
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);
  ASSERT_EQ(NomeFocado(), "EdNomeCliente");
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(c->DbgCliPot->rowCount(), 2);
  // "&Preview" and "Lista Email" open their panels over the register; the
  // e-mail list takes the filtered rows.
  Tecla(Qt::Key_P, QString(), Qt::AltModifier);
  EXPECT_TRUE(c->Paineis->PnImprimir->isVisible());
  EXPECT_EQ(c->Paineis->Condicao, c->Condicao);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(c->Paineis->PnImprimir->isVisible());
  c->ListaEmail->click();
  ASSERT_TRUE(c->Paineis->PnListaEmail->isVisible());
  EXPECT_EQ(NomeFocado(), "NomeLista");
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(Roteiro.Mostrou("não está disponível"));
}

// The listed fields drop their pick list when the user comes to them; a
// choice moves on to the field the list names; the link labels open their
// register table, Delete empties the seller, the notes grow over the page
// and F3 changes a visit's seller with its activity.
TEST_F(ClientePotencialTela, ListasLigacoesNotasEF3) {
  // The drop-down list of the shell, as the user picks its first line.
  QStringList pedidos;
  const auto combo = Vizinhos().PesquisaCombo;
  Vizinhos().PesquisaCombo = [&pedidos](const ArgumentosPesquisaCombo& a) {
    pedidos << a.Tabela + QLatin1Char('|') + QString::number(a.Altura / a.ControleDestino->height()) +
                   QLatin1Char('|') + (a.ProximoControle ? a.ProximoControle->objectName() : QString());
    const QString valor = a.Tabela == QLatin1String("vendedor") ? QStringLiteral("REVENDA NORTE") : QStringLiteral("OTIMO");
    if (a.Tabela == QLatin1String("vendedor")) { EXPECT_TRUE(a.Condicao.contains("from revenda")); }
    static_cast<QLineEdit*>(a.ControleDestino)->setText(valor);
    if (a.ProximoControle) a.ProximoControle->setFocus(Qt::OtherFocusReason);
  };
  QStringList chamadas;
  const auto chamar = Vizinhos().ChamarModulo;
  Vizinhos().ChamarModulo = [&chamadas](const QString& e, const QStringList&) {
    chamadas << e;
    return true;
  };
  TClientePotencial* c = Abrir();
  Ativar(c);
  Tecla(Qt::Key_Insert);
  Digitar("Bar do Zé");
  c->Edit("TipoCli")->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(pedidos.size(), 2) << pedidos.join(' ').toStdString();
  EXPECT_EQ(pedidos[0], "tipocli|9|EdVendedor");
  EXPECT_EQ(pedidos[1], "vendedor|7|EdFoneResidencial");
  EXPECT_EQ(NomeFocado(), "EdFoneResidencial");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
  EXPECT_EQ(V("select concat_ws('|',tipocli,vendedor) from clipot"), "OTIMO|REVENDA NORTE") << Roteiro.Textos().toStdString();

  // Delete empties the seller (the edit asked first); its list was left
  // with Esc.
  Vizinhos().PesquisaCombo = [](const ArgumentosPesquisaCombo&) {};
  Roteiro.Responder("SIM");
  c->Edit("Vendedor")->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  Tecla(Qt::Key_Delete);
  EXPECT_EQ(c->Edit("Vendedor")->text(), "");
  c->CancelarClick();

  // The link label of the situation opens its table.
  QLabel* situacao = c->findChild<QLabel*>("LbSituacao");
  ASSERT_TRUE(situacao);
  EXPECT_EQ(situacao->toolTip(), "Click aqui para editar a tabela de situação");
  QMouseEvent clique(QEvent::MouseButtonPress, QPointF(2, 2), situacao->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(situacao, &clique);
  EXPECT_EQ(chamadas.join(','), "TTabelasAdmin.EditarSituacao") << chamadas.join(',').toStdString();

  // The notes over the whole data page and back.
  c->PgCliente->setCurrentWidget(c->PgDados);
  const int altura = c->EdHistorico->height();
  QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(5, 5), c->EdHistorico->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(c->EdHistorico->viewport(), &duplo);
  EXPECT_TRUE(c->HistoricoAmpliado());
  EXPECT_EQ(c->EdHistorico->geometry(), c->PgDados->rect());
  QCoreApplication::sendEvent(c->EdHistorico->viewport(), &duplo);
  QCoreApplication::processEvents();
  EXPECT_FALSE(c->HistoricoAmpliado());
  EXPECT_LE(c->EdHistorico->height(), 60);
  EXPECT_LT(c->EdHistorico->height(), c->PgDados->height() / 2) << altura;

  // F3 on the visits: none yet, then the seller of a booked visit.
  c->PgCliente->setCurrentWidget(c->PgVisitas);
  c->DbgAgenda->setFocus();
  Roteiro.Limpar();
  Tecla(Qt::Key_F3);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Para alterar um é necessário Icnluir um Agendamento Primeiro !!!"))
      << Roteiro.Textos().toStdString();
  Rede("insert into agenda (vendedor,fantasia,datainicio,observacao) values ('ANA PAULA','BAR DO ZÉ',"
       "'2025-06-16 09:00:00','Visita')");
  c->Scroll();
  ASSERT_EQ(c->Visitas.size(), 1u);
  const auto f3 = Vizinhos().PesquisaF3;
  QStringList titulos;
  Vizinhos().PesquisaF3 = [&titulos](const ArgumentosPesquisaF3& a) {
    titulos << a.Tabela + QLatin1Char('|') + a.Titulo;
    if (a.Resultado) *a.Resultado = QStringLiteral("CARLA DIAS");
  };
  c->DbgAgenda->setCurrentCell(0, 0);
  c->DbgAgenda->setFocus();
  Tecla(Qt::Key_F3);
  Vizinhos().PesquisaF3 = f3;
  Vizinhos().PesquisaCombo = combo;
  Vizinhos().ChamarModulo = chamar;
  EXPECT_EQ(titulos.join(','), "Vendedor|Relação de Vendedores");
  EXPECT_EQ(V("select vendedor from agenda"), "CARLA DIAS") << Roteiro.Textos().toStdString();
  EXPECT_EQ(c->DbgAgenda->item(0, 0)->text(), "CARLA DIAS");
}

// From the customer account on the potential clients: a name not found is
// registered in the register opened modally with it, saved by keys and
// handed back to the account.
TEST_F(ClientePotencialTela, CadastroModalPelaContaDoCliente) {
  const auto chamar = Vizinhos().ChamarModulo;
  Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) { return Entrada(e.toLatin1().constData(), a); };
  Sessao().ListaDireitos << "aeiincluircliente";
  Sessao().ListaDireitos.sort();
  auto* conta = new TVidaCliente;
  conta->Abrir(QString(), QStringLiteral("MATRIZ"), QString(), QString(), QString(), QStringLiteral("SIM"));
  Ativar(conta);
  conta->NomePesquisaCliente->setFocus();
  Roteiro.Responder("SIM");  // "... não Encontrado. Deseja Cadastra-lo ?"
  Roteiro.Responder("SIM");  // "... deseja Cadastra-lo agora ?"
  bool modal = false;
  QString fantasia;
  // The register runs its own loop: the keys go in once it is up.
  QTimer espera;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    if (!ClientePotencial || !ClientePotencial->isVisible()) return;
    espera.stop();
    modal = ClientePotencial->isModal();
    fantasia = ClientePotencial->Edit("Fantasia")->text();
    EXPECT_FALSE(ClientePotencial->StandBy->isEnabled());
    EXPECT_FALSE(ClientePotencial->BtAgendaVisita->isEnabled());
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    ClientePotencial->DbgCliPot->setFocus();
    Tecla(Qt::Key_Escape);
  });
  espera.start(10);
  Digitar("Casa Nova");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  Vizinhos().ChamarModulo = chamar;
  EXPECT_TRUE(modal);
  EXPECT_EQ(fantasia, "CASA NOVA");
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome) from clipot"), "CASA NOVA|CASA NOVA") << Roteiro.Textos().toStdString();
  EXPECT_EQ(Proceda->VidaCliente.Text, "CASA NOVA");
  EXPECT_FALSE(conta->isVisible());
  delete conta;
}

}  // namespace
