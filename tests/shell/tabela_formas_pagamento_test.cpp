// The payment forms ("Tabela de forma de pagamento") in the register-table
// editor, opened from the main menu and typed by keys: a card with its fee,
// the bank account it pays into picked with F3, its card network from the
// column's list, its instalments on "Dados Complementares", a new name that
// follows it into the ledger, and a removal the ledger stops.
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "shell/pesquisa_f3.h"
#include "support/primeiro_dia.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

class TabelaFormasPagamento : public CadastrosDoPrimeiroDia {
protected:
  void SetUp() override {
    CadastrosDoPrimeiroDia::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
  void Coluna(TTabelasAdmin* t, const char* coluna) {
    const int alvo = t->ColunaDe(coluna);
    for (int i = 0; i < 60 && t->Grid1->currentColumn() != alvo; ++i)
      Tecla(t->Grid1->currentColumn() < alvo ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(t->Grid1->currentColumn(), alvo) << coluna;
  }
};

TEST_F(TabelaFormasPagamento, CartaoPeloTeclado) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  Sql("insert into conta (clienteconta,ativa,tipo) values ('BANCO DO BRASIL','S','C')", Nome());
  TTabelasAdmin* t = CadastrarFormaPagamento(menu, SufixoTela(), "cartao visa", "2,50");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->windowTitle().startsWith(" Forma de Pagamento")) << t->windowTitle().toStdString();
  EXPECT_TRUE(t->isMaximized());
  // Typed in small letters, kept in capitals.
  EXPECT_EQ(V("select format(administracao,2) from formapag where descricao='CARTAO VISA'"), "2.50");
  EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "Descricao"), "CARTAO VISA");

  // The account by F3: the search on the accounts, the pick into the row.
  Coluna(t, "ClienteConta");
  bool buscou = false;
  TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& busca) {
    buscou = true;
    Ativar(&busca);
    EXPECT_EQ(busca.Titulo->text().trimmed(), "Conta Corrente");
    Digitar("BANCO");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
  };
  Tecla(Qt::Key_F3);
  TF3AjudaSql::RoteiroExibir = nullptr;
  EXPECT_TRUE(buscou);
  EXPECT_EQ(Focado(), t->Grid1) << NomeFocado().toStdString();
  EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "ClienteConta"), "BANCO DO BRASIL");
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Editando);

  // The card network: one of its list, refused otherwise.
  Coluna(t, "TefRedeCartao");
  DigitarEnter("ELO");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou("ANA [ELO] está incorreto, esse campo só pode ser alterado clicando e escolhendo entre "
                              "as opções disponíveis !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("TefRedeCartao"));
  DigitarEnter("visa");  // the list completes it
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',clienteconta,tefredecartao) from formapag where descricao='CARTAO VISA'"),
            "BANCO DO BRASIL|VISANET");

  // Three instalments at 30 and 60 days on "Dados Complementares" (Alt+D).
  ASSERT_FALSE(t->Pg->isHidden());
  EXPECT_TRUE(t->Grid1->isColumnHidden(t->ColunaDe("qtdediv")));
  Tecla(Qt::Key_D, QString(), Qt::AltModifier);
  ASSERT_EQ(t->Pg->currentWidget(), t->PgComplemento);
  ASSERT_EQ(Focado(), t->Db[0]) << NomeFocado().toStdString();
  for (const char* valor : {"3", "30", "60"}) DigitarEnter(valor);
  EXPECT_EQ(Focado(), t->Db[3]) << NomeFocado().toStdString();
  FotografarJanela(t, "forma-pagamento-parcelas" + SufixoTela() + ".png");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(V("select concat_ws('|',qtdediv,p1,p2) from formapag where descricao='CARTAO VISA'"), "3|30|60")
      << Roteiro.Textos().toStdString();

  // Renamed, the ledger and the customers follow (the shop has no fiscal
  // printer yet: the network's table).
  EXPECT_EQ(t->windowTitle(), QString(" Forma de Pagamento - %1 Registro(s)").arg(V("select count(*) from formapag")));
  Sql("insert into recpag (formapagamento,tipo) values ('CARTAO VISA','2')", Nome());
  Sql("insert into cliente (fantasia,formapagamento) values ('MARIA','CARTAO VISA')", Nome());
  t->Grid1->setFocus();
  Coluna(t, "Descricao");
  DigitarEnter("CARTAO VISA CREDITO");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(V("select count(*) from recpag where formapagamento='CARTAO VISA CREDITO'"), "1");
  EXPECT_EQ(V("select formapagamento from cliente where fantasia='MARIA'"), "CARTAO VISA CREDITO");
  // The ledger keeps it: no removal.
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_E, QString(), Qt::AltModifier);  // "&Excluir"
  EXPECT_TRUE(Roteiro.Mostrou("Impossível Excluir. Registro Usado em Contas a Receber !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from formapag where descricao='CARTAO VISA CREDITO'"), "1");
  t->Grid1->setFocus();
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Modulos().Aberta(QStringLiteral("TTabelasAdmin")), nullptr);
}

}  // namespace
