// The organizer at work on the private server: forwarding, the save that
// archives (whole or not at all), conclusion and its payment check, the
// creation entry, deletes, reminders, payment refusals and boletos, the
// capture in both views, the listings and the service note read back from
// their PDF, and forwarding, conclusion and reminder walked by keys.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <mysql.h>

#include "support/mesmo_servidor.h"

#include "comando_observado.h"
#include "organizador_teste.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/escrita_rede.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "support/texto_teste.h"

namespace {

// The moment the expected stamps carry. Lido, ciente and fim are compared with it to the second,
// so the checks hold only while the session's clock stands there; texts show the same moment day
// first, as 05/03/2025 10:00:00.
const char* const kAgora = "2025-03-05 10:00:00";

// Adds to the base fixture three more tables, a recorder in place of the module launcher, and
// helpers to pick an activity, find an entry's row and read a report back as text. The tests drive
// the window through its handlers or by keys, then compare rows on the server through V. Atividade
// takes number, client, responsible, sector and creator, and leaves one entry, the responsible's.
class OrganizadorTrabalho : public Organizador {
protected:
  void SetUp() override {
    Organizador::SetUp();
    // The creators are called through member pointers on m_db, so the base SetUp has to run first.
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta, &TGenericoDb::CriaTmpBoleto})
      ((*m_db).*cria)(nullptr);
    m_chamar = Vizinhos().ChamarModulo;
    // The replacement opens nothing and answers true, so the caller goes on as if the module had
    // started. It captures the fixture, which is why TearDown must put the saved function back
    // before the fixture is gone.
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      // One string per call, name and arguments joined by bars: TBoletoBancario with the argument
      // N is kept as "TBoletoBancario|N". A call without arguments still ends in a bar.
      Chamados << e + QLatin1Char('|') + a.join(QLatin1Char('|'));
      return true;
    };
  }
  void TearDown() override {
    // Both hooks outlive a single test. Restoring them here also covers a test that a failed
    // ASSERT ended early, when the report hook would still refer to locals that no longer exist.
    Vizinhos().ChamarModulo = m_chamar;
    RelatorioMostrado() = nullptr;
    Organizador::TearDown();
  }
  // The window with the activity chosen in the tree.
  TTessaraOrganizerGestaoAtividade* Escolher(const QString& numero) {
    // Reuses the window while it is alive and opens it otherwise. A test therefore calls this
    // again after a filter or a change to the archive view, to choose its activity in the refilled
    // tree.
    TTessaraOrganizerGestaoAtividade* o = TessaraOrganizerGestaoAtividade ? TessaraOrganizerGestaoAtividade.data()
                                                                          : Abrir();
    o->TreeAtividade->expandAll();
    QTreeWidgetItem* no = No(o, numero);
    // ASSERT cannot be used in a function that returns a value, so a missing node is only
    // recorded, with the tree's text. The selection then stays as it was and the window is still
    // returned.
    EXPECT_NE(no, nullptr) << Arvore(o).toStdString();
    if (no) o->TreeAtividade->setCurrentItem(no);
    return o;
  }
  // Row of the first entry whose first column is this nickname, or -1. With two entries for one
  // person it finds the upper one only.
  static int Linha(const TTessaraOrganizerGestaoAtividade* o, const QString& atendente) {
    for (int l = 0; l < o->DbgAcompanhamento->rowCount(); ++l)
      if (o->DbgAcompanhamento->item(l, 0)->text() == atendente) return l;
    return -1;
  }
  // A printed report's text, as pdftotext reads it.
  QString TextoPdf(TRelatorio& r, const QString& nome) {
    // Prints the report into a PDF in the test folder, then runs pdftotext over it with "-" as
    // output, so that the text comes back on standard output. The name only has to tell the PDF
    // files apart; a second report with the same name writes to the same path.
    SistemaImpressao::DefinirPasta(Pasta());
    const QString pdf = Pasta() + QLatin1Char('/') + nome + QStringLiteral(".pdf");
    ImpressoraDesenho().SaidaPdf(pdf);
    EXPECT_TRUE(r.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    QProcess p;
    // With -layout the columns stay apart by spaces. The listing checks need this, since they look
    // for dates with a blank on each side.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The printer object is reached through one accessor by each report, so its PDF target is
    // reset before the next print.
    ImpressoraDesenho().Reiniciar();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  QStringList Chamados;
  // The launcher found at SetUp, kept for TearDown.
  std::function<bool(const QString&, const QStringList&)> m_chamar;
};

// Forwarding from BETO to CARLA closes the old entry with all three marks at the present moment,
// opens one for CARLA with none, and moves both responsible and sector on the activity: from
// SUPORTE to VENDAS.
TEST_F(OrganizadorTrabalho, EncaminharSemEntradaFechaOAnteriorERecusaSetorVazio) {
  Atividade("AT-00000001/25", "PADARIA", "BETO", "SUPORTE", "ANA");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000001/25");
  o->BtEncaminharClick();
  ASSERT_TRUE(o->PnEncaminhar->isVisible());
  EXPECT_TRUE(o->LinhaResponsavelEncaminhar->isVisible());  // ANA created it
  // "Por Setor" with no sector ticked is refused, followers optional or not.
  o->EncaminharResponsavel->setCurrentText(QStringLiteral("CARLA"));
  // The apostrophe is typed on purpose. The stored text expected below reads "dágua", so
  // forwarding drops it.
  o->EncaminharTexto->setPlainText(QStringLiteral("Trocar o cabo d'água"));
  o->PgEnvolvidos->setCurrentWidget(o->EnvolvidosSetor);
  o->SigaNovoAndamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, defina o Acompanhamento !!!")) << Roteiro.Textos().toStdString();
  // The refusal comes before anything is written: there is still just the first entry. The panel
  // keeps what was filled in, so changing the page and confirming again is enough.
  EXPECT_EQ(V("select count(*) from andamat"), "1");
  o->PgEnvolvidos->setCurrentWidget(o->EnvolvidosNome);
  o->SigaNovoAndamentoClick();
  EXPECT_FALSE(o->PnEncaminhar->isVisible()) << Roteiro.Textos().toStdString();
  // concat_ws skips nulls, so without ifnull three empty marks would vanish from the string
  // instead of showing as "-|-|-".
  EXPECT_EQ(V("select concat_ws('|',ifnull(lido,'-'),ifnull(ciente,'-'),ifnull(fim,'-'),Andamento) from andamat "
              "where atendente='CARLA'"),
            "-|-|-|<- Origem -> ANA - 05/03/2025 10:00:00)\r\n<- Responsável Atenção -> \r\nTrocar o cabo dágua");
  EXPECT_EQ(V("select concat_ws('|',lido,ciente,fim) from andamat where atendente='BETO'"),
            "2025-03-05 10:00:00|2025-03-05 10:00:00|2025-03-05 10:00:00");
  EXPECT_EQ(V("select concat_ws('|',responsavel,setor) from atendcli"), "CARLA|VENDAS");
  EXPECT_EQ(o->DbResponsavel->text(), "CARLA");
}

// A save moves the activity to concluid and its entries to andamhs once it is concluded, returned
// to the client and has no open entry. The three saves here meet an open entry, then a lost
// connection, then a clear way.
TEST_F(OrganizadorTrabalho, SalvarArquivaSoSemEntradaAbertaETudoOuNada) {
  Atividade("AT-00000002/25", "PADARIA", "ANA", "SUPORTE", "ANA");
  // Apostrophe, semicolon, percent and double quotes are characters that could upset a statement
  // built as text. The archive must give them back unchanged.
  const QString texto = QStringLiteral("Cliente O'Brien; 50% \"urgente\"");
  // BETO's entry is already finished, so ANA's is the one that holds the archiving back. The text
  // is escaped for the literal: O'Brien goes in as O''Brien and each double quote gets a
  // backslash.
  Rede("insert into andamat (Numero,Atendente,Inicio,Lido,Fim,Andamento) values ('AT-00000002/25','BETO',"
       "'2025-03-05 09:00:00','2025-03-05 09:10:00','2025-03-05 09:20:00','" +
       QString(texto).replace("'", "''").replace("\"", "\\\"") + "')");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000002/25");
  o->DbSolucao->setPlainText(QStringLiteral("Cabo trocado"));
  ASSERT_TRUE(o->DbConcluidoDblClick()) << Roteiro.Textos().toStdString();
  // setText does not raise the signals of a person's editing, so the field's check is called by
  // hand. That check is what carries the date into AtividadeAtual.
  o->DbRetorno->setText(QStringLiteral("05/03/2025"));
  o->CampoAtividadeDigitado(o->DbRetorno);
  ASSERT_TRUE(o->AtividadeAtual->RetornoCliente.isValid()) << Roteiro.Textos().toStdString();
  // ANA's entry is open: the save moves nothing.
  ASSERT_TRUE(o->GravarClick());
  // The solution and the conclusion are saved on the live row even though nothing is archived.
  EXPECT_EQ(V("select concat_ws('|',count(*),max(solucao),max(fim)) from atendcli"), "1|Cabo trocado|2025-03-05 10:00:00");
  EXPECT_EQ(V("select count(*) from concluid"), "0");
  EXPECT_EQ(V("select count(*) from andamat"), "2");
  // A station killed between the copy and the deletes leaves it whole where it was.
  Rede("update andamat set fim='2025-03-05 09:50:00' where atendente='ANA'");
  o->DbRetorno->setText(QStringLiteral("05/03/2025"));
  o->CampoAtividadeDigitado(o->DbRetorno);
  bool matou = false;
  // The observer sees each command before the test goes on. At the first delete from atendcli,
  // when the copies have been issued but the originals are still to go, it drops the connection;
  // matou keeps it to one drop and proves afterwards that the moment was reached.
  ComandoObservado() = [&](st_mysql* conexao, const QByteArray& sql) {
    if (matou || !sql.startsWith("delete from atendcli")) return;
    DerrubarConexao(conexao, Proceda->VarnelRede);
    matou = true;
  };
  EXPECT_FALSE(o->GravarClick());
  // Cleared at once, since the observer refers to locals of this test and later commands must run
  // undisturbed.
  ComandoObservado() = nullptr;
  EXPECT_TRUE(matou);
  // Live activities, archived activities, live entries, archived entries. 1/0/2/0 means that the
  // copies made before the drop were undone with the rest.
  EXPECT_EQ(V("select concat(count(*),'/',(select count(*) from concluid),'/',(select count(*) from andamat),'/',"
              "(select count(*) from andamhs)) from atendcli"),
            "1/0/2/0");
  // Saved again: one archived row, the entries with their texts intact.
  Proceda->VarnelRede.Garantir();
  o->DbRetorno->setText(QStringLiteral("05/03/2025"));
  o->CampoAtividadeDigitado(o->DbRetorno);
  ASSERT_TRUE(o->GravarClick()) << Roteiro.Textos().toStdString();
  // A count of one shows that the broken attempt left no second copy behind. The return was typed
  // as a bare date, 05/03/2025, yet it is stored with the time of the present moment.
  EXPECT_EQ(V("select concat_ws('|',count(*),max(retornocliente),max(solucao)) from concluid"),
            QStringLiteral("1|") + kAgora + "|Cabo trocado");
  EXPECT_EQ(V("select andamento from andamhs where atendente='BETO'"), texto);
  EXPECT_EQ(V("select concat(count(*),'/',(select count(*) from andamat),'/',(select count(*) from andamhs)) from "
              "atendcli"),
            "0/0/2");
  // With its activity gone from the tree, the detail side has nothing to show.
  EXPECT_FALSE(o->PgEsquerda->isVisible());
  // The archived activity is out of the tree, and so is it from the counts
  // of the nodes above it and from the caption.
  EXPECT_FALSE(Arvore(o).contains("AT-")) << Arvore(o).toStdString();
  EXPECT_FALSE(Arvore(o).contains("( 1 )")) << Arvore(o).toStdString();
  EXPECT_TRUE(o->windowTitle().startsWith(" 0 Atividade(s)")) << o->windowTitle().toStdString();
}

// Follows one concluded entry through a comment and then a complement. Both clear its marks so
// that BETO must look again; the comment touches BETO's entry and ANA's own, the complement also
// the description.
TEST_F(OrganizadorTrabalho, ComentarioReabreAEntradaEComplementoVaiATodas) {
  Atividade("AT-00000010/25", "PADARIA", "BETO", "SUPORTE", "ANA");
  // No where clause is needed: at this point the table holds BETO's entry alone.
  Rede("update andamat set lido='2025-03-05 09:10:00',ciente='2025-03-05 09:10:00',fim='2025-03-05 09:20:00'");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000010/25");
  // A comment on BETO's concluded entry reopens it and is kept in ANA's own.
  o->DbgAcompanhamento->setCurrentCell(Linha(o, "BETO"), 1);
  o->DbAndamentoDblClick();
  ASSERT_TRUE(o->PnAndamento->isVisible());
  EXPECT_EQ(o->LbAndamento->text(), "Comentários para BETO");
  o->MemoAndamento->setPlainText(QStringLiteral("Ligar antes"));
  o->SigaAndamentoClick();
  // The start moves to the present too, and the comment is added below the old text with its
  // author and time.
  EXPECT_EQ(V("select concat_ws('|',ifnull(lido,'-'),ifnull(ciente,'-'),ifnull(fim,'-'),inicio,andamento) from "
              "andamat where atendente='BETO'"),
            QStringLiteral("-|-|-|%1|<- Responsável Atenção -> \r\n <- Comentário -> ANA - 05/03/2025 10:00:00)\r\n"
                           "Ligar antes")
                .arg(kAgora));
  // ANA had no entry on this activity before. The comment makes one, already read and
  // acknowledged, whose heading carries no name or time.
  EXPECT_EQ(V("select concat_ws('|',lido,ciente,andamento) from andamat where atendente='ANA'"),
            QStringLiteral("%1|%1|<- Comentário -> \r\nLigar antes").arg(kAgora));
  // The complement: the description and every entry, all unseen again.
  o->DbProblemaDblClick();
  ASSERT_TRUE(o->PnAndamento->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(o->LbAndamento->text(), "Complemento Atividade");
  o->MemoAndamento->setPlainText(QStringLiteral("Trazer o cabo \"azul\"; 100%"));
  o->SigaAndamentoClick();
  const QString complemento =
      QStringLiteral("\r\n <- Complemento -> ANA - 05/03/2025 10:00:00)\r\nTrazer o cabo \"azul\"; 100%");
  // Two line breaks stand before the mark in the description: the one that opens complemento and
  // another ahead of it.
  EXPECT_EQ(V("select problema from atendcli"), "\r\n" + complemento);
  // Every entry carries it; BETO's is unseen again (ANA's own was seen anew
  // as the list came back to it).
  EXPECT_EQ(V("select group_concat(atendente order by atendente) from andamat where andamento like concat('%',"
              "'cabo \"azul\"; 100%')"),
            "ANA,BETO");
  EXPECT_EQ(V("select concat(ifnull(lido,'-'),ifnull(ciente,'-')) from andamat where atendente='BETO'"), "--");
  // Return to the client: only once concluded, and by creator, responsible
  // or supervisor (whole nicknames).
  Opcao("tessarasolucaovisivel");
  // ANA is the creator, so what stops this first attempt is the missing conclusion.
  o->DbRetornoClienteDblClick(false);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não é possível dar Retorno ao Cliente sem Concluir Primeiro !!!"));
  // "AN" is the beginning of "ANA". A check that merely looked for the nickname inside the names
  // would let it through, so the refusal shows that whole names are compared.
  Proceda->ApelidoUsuario.Text = QStringLiteral("AN");
  o->DbRetornoClienteDblClick(false);
  EXPECT_TRUE(Roteiro.Mostrou("AN, só é possível dar Retorno ao Cliente o Responsável, Criador ou Supervisor !!!"));
  EXPECT_FALSE(o->AtividadeAtual->RetornoCliente.isValid());
}

// The lookup figures beside two fields: the subject takes the value chosen in the search, while
// the activity's name is refused before any search opens.
TEST_F(OrganizadorTrabalho, FigurasDeConsultaGravamAssuntoENomeSoComDireito) {
  Atividade("AT-00000011/25", "PADARIA", "ANA", "SUPORTE", "ANA");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000011/25");
  const auto pesquisa = Vizinhos().PesquisaF3;
  QStringList tabelas;
  // Replaces the search window: it notes the table and title asked for and returns a fixed choice
  // through Resultado. The list is held by reference, so the old function goes back before the
  // test ends.
  Vizinhos().PesquisaF3 = [&tabelas](const ArgumentosPesquisaF3& a) {
    tabelas << a.Tabela + QLatin1Char('|') + a.Titulo;
    *a.Resultado = QStringLiteral("ATA DE REUNIÃO");
  };
  o->CapturaClick(o->ImAssunto);
  o->CapturaClick(o->ImResumoProblema);  // no right to rename the activity
  Vizinhos().PesquisaF3 = pesquisa;
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esse campo só pode ser alterado pelo Criador, Responsável ou com direitos "
                              "especiais !!!"));
  // One search for two clicks: the second figure stopped at the right and did not reach the
  // lookup.
  EXPECT_EQ(tabelas, QStringList{"assunto|Relação de Assunto"});
  ASSERT_TRUE(o->GravarClick());
  // The trailing bar is the empty name. A null would be skipped together with its bar, hence the
  // ifnull.
  EXPECT_EQ(V("select concat_ws('|',assunto,ifnull(resumoproblema,'')) from atendcli"), "ATA DE REUNIÃO|");
}

// Each typed field has its own rule on leaving it. The test goes through them without rights, then
// with them, and last saves to see what reaches the table.
TEST_F(OrganizadorTrabalho, NomeSistemaAssuntoEPerfilSobSuasRegras) {
  // The two tables are created here with the few columns the checks use: the short name a system
  // must match, and the profile kept for a client.
  Rede("create table if not exists versao (recno int auto_increment primary key, NomeResumido varchar(20))");
  Rede("insert into versao (NomeResumido) values ('VAREJO'),('POSTO')");
  Rede("create table if not exists clicont (recno int auto_increment primary key, cliente varchar(60), perfil text)");
  Atividade("AT-00000013/25", "PADARIA", "ANA", "SUPORTE", "BETO");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000013/25");
  ASSERT_TRUE(o->AtividadeAtual);
  // Typed as a person does: the field's page, the old text selected, the
  // new one typed and Tab. The system belongs to the software-house edition
  // (disabled here), so its text is handed to the field's check directly.
  Ativar(o);
  // Types into a field the way its state allows. ASSERT needs a function returning void, so the
  // early return hands on a void call.
  const auto digitar = [o](QLineEdit* campo, const char* texto) {
    if (!campo->isEnabled()) {
      campo->setText(QString::fromUtf8(texto));
      return o->CampoAtividadeDigitado(campo);
    }
    // A field on a hidden page cannot take the focus, so its page comes to the front first. Tab at
    // the end makes the field lose the focus, which is when its check runs.
    o->PgEsquerda->setCurrentWidget(campo->parentWidget());
    TFormProceda::FocaControle(campo);
    ASSERT_EQ(Focado(), campo) << NomeFocado().toStdString();
    campo->selectAll();
    Digitar(QString::fromUtf8(texto));
    Tecla(Qt::Key_Tab);
  };
  // Without the rights the responsible renames nothing, and neither subject
  // nor profile change: each field keeps its value.
  const QStringList direitos = Sessao().ListaDireitos;
  // A guard that puts the rights back however the test ends, a failed ASSERT included. The pointer
  // to the fixture is there just to be non-null, because unique_ptr skips its deleter for a null
  // pointer; the deleter ignores it.
  const std::unique_ptr<void, std::function<void(void*)>> repor(this, [direitos](void*) {
    Sessao().ListaDireitos = direitos;
  });
  Sessao().ListaDireitos.clear();
  digitar(o->DbResumoProblema, "LIGACAO");
  digitar(o->DbAssunto, "CONTRATO");
  digitar(o->DbPerfil, "ATACADO");
  for (const char* m : {"ANA, esse campo só pode ser alterado pelo Criador, Responsável ou com direitos especiais !!!",
                        "ANA, você não tem direito a alterar assunto !!!",
                        "ANA, você não tem direito a alterar perfil !!!"})
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(m))) << m << Roteiro.Textos().toStdString();
  for (QLineEdit* c : {o->DbResumoProblema, o->DbAssunto, o->DbPerfil}) EXPECT_EQ(c->text(), "") << c->objectName().toStdString();
  // A system is kept in capitals and must be a version's short name.
  digitar(o->DbSistema, "varejo");
  // "varejo" is raised to capitals and then found among the versions. An unknown name such as
  // FARMACIA is refused and the field emptied.
  EXPECT_EQ(o->DbSistema->text(), "VAREJO");
  digitar(o->DbSistema, "FARMACIA");
  EXPECT_TRUE(Roteiro.Mostrou("Código do Sistema não Encontrado !!!"));
  EXPECT_EQ(o->DbSistema->text(), "");
  digitar(o->DbSistema, "posto");
  // With the rights: a client without a profile is told of it and the new
  // name stands; one with a profile shows it on its page.
  Sessao().ListaDireitos = {"tessaraalterarassunto", "tessaraalteraratividade", "tessaraalterarperfil"};
  // Earlier messages are cleared so that the next check can only be met by a new one; further down
  // an empty log is itself the expected result.
  Roteiro.Limpar();
  digitar(o->DbResumoProblema, "VISITA TECNICA");
  EXPECT_TRUE(Roteiro.Mostrou("Cliente não tem Perfil, Informe a Gerente !!!")) << Roteiro.Textos().toStdString();
  // The profile is added while the window is open, and the next rename already finds it. Renaming
  // is thus what triggers the reading, and with a profile present no message appears.
  Rede("insert into clicont (cliente,perfil) values ('PADARIA','Abre às 6h; fala com o Zé')");
  Roteiro.Limpar();
  digitar(o->DbResumoProblema, "LIGACAO");
  EXPECT_EQ(Roteiro.Textos(), "");
  EXPECT_EQ(o->MemoPerfil->toPlainText(), "Abre às 6h; fala com o Zé");
  // Here the apostrophes are kept all the way to the table, unlike in the forwarding text.
  digitar(o->DbAssunto, "CONTRATO 'ANUAL'");
  digitar(o->DbPerfil, "ATACADO");
  ASSERT_TRUE(o->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',resumoproblema,sistema,assunto,perfil) from atendcli"),
            "LIGACAO|POSTO|CONTRATO 'ANUAL'|ATACADO");
}

// Three rules on one activity: no conclusion while a value is due without a payment, no editing of
// the creation entry, and no deletion while entries remain.
TEST_F(OrganizadorTrabalho, ConclusaoPedePagamentoCriacaoNaoAbreEExclusaoComEntradasRecusada) {
  Atividade("AT-00000003/25", "PADARIA", "ANA", "SUPORTE", "ANA");
  // The value of 150 is what makes a payment necessary before the conclusion.
  Rede("update atendcli set total=150,Empresa='MATRIZ'");
  // The creation entry: one moment in all four marks.
  Rede("insert into andamat (Numero,Atendente,Inicio,Lido,ciente,Fim,Andamento) values ('AT-00000003/25','ANA',"
       "'2025-03-05 08:00:00','2025-03-05 08:00:00','2025-03-05 08:00:00','2025-03-05 08:00:00','<- Criador -> ')");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000003/25");
  o->DbSolucao->setPlainText(QStringLiteral("Feito"));
  EXPECT_FALSE(o->DbConcluidoDblClick());
  EXPECT_TRUE(Roteiro.Mostrou("é necessário lançar o Pagamento antes de concluir a Atividade  !!!"));
  // A refused conclusion leaves no date behind, neither in the field nor in the record.
  EXPECT_TRUE(o->DbFim->text().isEmpty());
  EXPECT_FALSE(o->AtividadeAtual->Fim.isValid());
  // The payment is tied to the activity by its document, the activity's number plus "-F01", with
  // the same client and company. The next attempt passes without reopening the window, so the
  // payment is looked up at each attempt.
  Rede("insert into recpag (Documento,Cliente,Empresa,ValorPrevisto) values ('AT-00000003/25-F01','PADARIA','MATRIZ',150)");
  EXPECT_TRUE(o->DbConcluidoDblClick());
  o->CancelarClick();
  // The creation entry opens nothing, whatever the column.
  const int criacao = [&] {
    // ANA has two rows here, so a search by nickname could stop at the wrong one. Andamentos runs
    // parallel to the grid's rows, and the mark at the start of the text tells the creation entry
    // apart.
    for (int l = 0; l < o->DbgAcompanhamento->rowCount(); ++l)
      if (o->Andamentos[size_t(l)].Andamento.startsWith("<- Criador")) return l;
    return -1;
  }();
  ASSERT_GE(criacao, 0);
  // Columns 3, 4 and 5 are "Ciente", "Conclusão" and "Alerta", where a double click on an ordinary
  // entry opens a panel.
  for (int coluna : {0, 3, 4, 5}) {
    // Cleared for each column, or the message from the previous one would satisfy the check.
    Roteiro.Limpar();
    o->DbgAcompanhamento->setCurrentCell(criacao, coluna);
    o->DbgAcompanhamentoDblClick(coluna);
    EXPECT_TRUE(Roteiro.Mostrou("ANA não é possível alterar um lançamento original da criação da Atividade !!!"))
        << coluna;
    for (QWidget* p : {o->PnAndamento, o->PnConclusao, o->PnPrimeiroLembrete}) EXPECT_FALSE(p->isVisible()) << coluna;
  }
  // Deleting an activity with entries is refused; its entries go first.
  Roteiro.Responder("SIM");
  // The answer is given beforehand because the question is put and answered inside the click. Even
  // a "SIM" does not get past the entries.
  o->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("Não é possível excluir atendimento enquanto houver andamento associado"));
  EXPECT_EQ(V("select count(*) from atendcli"), "1");
  // Row 0 twice removes both entries, because the list closes up after the first deletion.
  for (int vez = 0; vez < 2; ++vez) {
    o->DbgAcompanhamento->setCurrentCell(0, 0);
    Roteiro.Responder("SIM");
    o->BtExcluirClick();
  }
  EXPECT_EQ(V("select count(*) from andamat"), "0");
  Roteiro.Responder("SIM");
  o->ExcluirClick();
  EXPECT_EQ(V("select count(*) from atendcli"), "0") << Roteiro.Textos().toStdString();
}

// Acknowledging an entry goes through the reminder panel: the first reminder writes ciente and
// alerta together, and a refused date writes neither.
TEST_F(OrganizadorTrabalho, LembreteNoPassadoRecusadoOPrimeiroDaCiente) {
  Atividade("AT-00000004/25", "PADARIA", "ANA", "SUPORTE", "BETO");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000004/25");
  const int l = Linha(o, "ANA");
  ASSERT_GE(l, 0);
  // The handler is given the column alone, so the row has to be current before the call.
  o->DbgAcompanhamento->setCurrentCell(l, 3);
  o->DbgAcompanhamentoDblClick(3);  // "Ciente"
  ASSERT_TRUE(o->PnPrimeiroLembrete->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(o->PnDisplayAlerta->text(), "Data Hora do Primeiro Alerta");
  // One minute before the present moment, the nearest refusal at minute precision.
  o->AlertaData->setText(QStringLiteral("05/03/2025 09:59"));
  o->SigaPrevisaoAlertaClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA data hora do alerta do andamento não pode ser menor que a data hora atual !!!"));
  EXPECT_TRUE(o->PnPrimeiroLembrete->isVisible());
  EXPECT_EQ(V("select concat(ifnull(ciente,'-'),'|',ifnull(alerta,'-')) from andamat"), "-|-");
  o->AlertaData->setText(QStringLiteral("06/03/2025 08:00"));
  o->SigaPrevisaoAlertaClick();
  EXPECT_FALSE(o->PnPrimeiroLembrete->isVisible());
  EXPECT_EQ(V("select concat(ifnull(ciente,'-'),'|',ifnull(alerta,'-')) from andamat"),
            QStringLiteral("%1|2025-03-06 08:00:00").arg(kAgora));
  // A later reminder moves the alert only.
  o->DbgAcompanhamentoDblClick(5);  // "Alerta"
  ASSERT_TRUE(o->PnPrimeiroLembrete->isVisible());
  o->AlertaData->setText(QStringLiteral("07/03/2025 08:00"));
  o->SigaPrevisaoAlertaClick();
  EXPECT_EQ(V("select concat(ifnull(ciente,'-'),'|',ifnull(alerta,'-')) from andamat"),
            QStringLiteral("%1|2025-03-07 08:00:00").arg(kAgora));
}

// Payments are refused for a zero value and for an activity that already has one. The boleto is
// then built from the existing payment and the client's record, and handed to its module.
TEST_F(OrganizadorTrabalho, PagamentoRecusadoEBoletoComOPagador) {
  Atividade("AT-00000005/25", "PADARIA", "ANA", "SUPORTE", "ANA");
  Rede("update atendcli set Empresa='MATRIZ'");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000005/25");
  o->BtPagamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é possível gerar pagamento com Valor zerado !!!"));
  Rede("insert into recpag (Documento,Cliente,Empresa,ValorPrevisto,DataVencimento,NumeroDocumento) values "
       "('AT-00000005/25-F01','PADARIA','MATRIZ',1234.5,'2025-04-05','001')");
  // The value must be set now, or the click would stop again at the zero refusal and not reach the
  // check for existing payments.
  Rede("update atendcli set total=1234.5");
  o->CancelarClick();
  o->BtPagamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("já existem pagamentos associados a este Atendimento"));
  EXPECT_EQ(o->DbgRecPag->rowCount(), 1);
  // The dialog's write refuses it too, whatever the window saw.
  EXPECT_THROW(
      {
        EscritaRede escrita;
        RecusarSegundoPagamento(escrita, QStringLiteral("AT-00000005/25"));
      },
      ErroBanco);
  // The boleto's payer: name, the trade name's first ten letters and the CNPJ.
  Rede("insert into cliente (fantasia,nome,cgc,endereco,bairro,cidade,uf,cep) values ('PADARIA','Padaria Sol "
       "Nascente Ltda','11222333/0001-81','Rua A','Centro','Recife','PE','50000-000')");
  o->BtBoletoClick();
  // The trade name is held to ten places: PADARIA has seven letters, so three blanks follow the
  // closing parenthesis. The CNPJ 11222333/0001-81 gains its points and becomes
  // 11.222.333/0001-81. The row is read through Tmp, not through V.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select COMPLEMENTO from boleto"), &Proceda->Tmp),
            "Padaria Sol Nascente Ltda (PADARIA)   CNPJ:11.222.333/0001-81\r\nRua A, Centro\r\nRecife - PE - Cep:50000-000");
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select concat_ws('|',DOCUMENTO,VALORPREVISTO) from boleto"), &Proceda->Tmp),
            "AT-00000005/25-F01|1234.5000");
  EXPECT_TRUE(Chamados.contains("TBoletoBancario|N"));
  // The note shows money the Brazilian way: 1234.5 becomes 1.234,50, with two blanks before the
  // user.
  EXPECT_EQ(RegrasAndamento::NotaPagamento("AT-00000005/25-F01", 1234.5, "ANA"),
            "Pagamento AT-00000005/25-F01 R$ 1.234,50  Usuário:ANA");
}

// Capturing a live activity makes the user responsible, reopens the former responsible's entry and
// adds one for the user. In the archive the responsible's name changes and the entries stay as
// they were.
TEST_F(OrganizadorTrabalho, CapturaReabreOAnteriorENoArquivoSoTrocaOResponsavel) {
  Atividade("AT-00000006/25", "PADARIA", "BETO", "SUPORTE", "CARLA");
  Rede("update andamat set lido='2025-03-05 09:10:00',ciente='2025-03-05 09:10:00',fim='2025-03-05 09:20:00'");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000006/25");
  Roteiro.Responder("SIM");
  o->BtCapturarClick();
  // BETO had finished, yet the three marks are cleared, the start moves to the present and a line
  // naming who captured the activity is added.
  EXPECT_EQ(V("select concat_ws('|',ifnull(lido,'-'),ifnull(fim,'-'),ifnull(ciente,'-'),inicio,andamento) from "
              "andamat where atendente='BETO'"),
            QStringLiteral("-|-|-|%1|<- Responsável Atenção -> \r\n<- Capturado por ANA ->").arg(kAgora));
  EXPECT_EQ(V("select concat_ws('|',lido,andamento) from andamat where atendente='ANA'"),
            QStringLiteral("%1|<- Criador Capturado-> ").arg(kAgora));
  EXPECT_EQ(V("select responsavel from atendcli"), "ANA");
  // No answer is prepared this time: the refusal has to come before the confirmation.
  o->BtCapturarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA você já é Responsavel por essa atividade !!!"));
  // The archive: only concluid.responsavel changes.
  Rede("insert into concluid (Numero,Cliente,Responsavel,setor,Atendente,Inicio) values ('AT-00000007/25','MERCADO',"
       "'DUDA','VENDAS','DUDA','2025-03-01 10:00:00')");
  Rede("insert into andamhs (Numero,Atendente,Inicio,Fim,Andamento) values ('AT-00000007/25','DUDA','2025-03-01 "
       "10:00:00','2025-03-02 10:00:00','feito')");
  o->BtConcluidoClick();
  // The tree now lists the archive, so the activity is looked up again in it.
  o = Escolher("AT-00000007/25");
  Roteiro.Responder("SIM");
  o->BtCapturarClick();
  EXPECT_EQ(V("select responsavel from concluid"), "ANA");
  // The archived entry keeps its text and gains no companion; the next check shows that none was
  // opened among the live entries either.
  EXPECT_EQ(V("select concat_ws('|',count(*),max(andamento)) from andamhs"), "1|feito");
  EXPECT_EQ(V("select count(*) from andamat where numero='AT-00000007/25'"), "0");
}

// Prints the four reports one after another from the preview panel and reads each back from its
// PDF: three listings of the filtered tree and the service note.
TEST_F(OrganizadorTrabalho, ListagemRepeteOFiltroENotaSaiEmDuasVias) {
  Atividade("AT-00000008/25", "PADARIA", "ANA", "SUPORTE", "ANA");
  Rede("update atendcli set total=150,problema='Trocar impressora',prazoconclusao='2025-03-07 18:00:00'");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000008/25");
  o->FtCliente->setText(QStringLiteral("PADARIA"));
  o->BtFiltroSigaClick();
  o = Escolher("AT-00000008/25");
  // Must stop here when empty: any text contains the empty string, so the later search for the
  // filter's title would prove nothing.
  ASSERT_FALSE(o->TituloFiltro.isEmpty());
  QString texto;
  int mostrados = 0;
  // Receives the report in place of the preview and turns it into text. The counter goes into the
  // failure message, to tell a report that was not shown from one that came out blank.
  RelatorioMostrado() = [&](TRelatorio& r) {
    ++mostrados;
    texto = TextoPdf(r, QStringLiteral("lista"));
  };
  o->BtPreviewClick();
  ASSERT_TRUE(o->PnImprimir->isVisible());
  o->CbTipoListagem->setCurrentItem(o->CbTipoListagem->findItems("Listagem Sintética", Qt::MatchExactly).first());
  o->SigaImprimirClick();
  const QStringList linhas = texto.split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(linhas.size(), 4) << texto.toStdString() << Roteiro.Textos().toStdString() << mostrados;
  EXPECT_TRUE(texto.contains("Registro de Atividades Sintético")) << texto.toStdString();
  EXPECT_TRUE(texto.contains(o->TituloFiltro.trimmed())) << texto.toStdString() << o->TituloFiltro.toStdString();
  EXPECT_TRUE(texto.contains("AT-00000008/25")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("05/03/2025")) << texto.toStdString();
  // The narrow date columns of the other two kinds print the short date.
  for (const char* tipo : {"Listagem Sintética com Resumo da Atividade", "Listagem Sintética com assunto"}) {
    // Emptied before each print, so a report that is not shown cannot pass on the text of the one
    // before it.
    texto.clear();
    o->BtPreviewClick();
    o->CbTipoListagem->setCurrentItem(
        o->CbTipoListagem->findItems(QString::fromUtf8(tipo), Qt::MatchExactly).first());
    o->SigaImprimirClick();
    EXPECT_TRUE(texto.contains("AT-00000008/25")) << tipo << texto.toStdString();
    // The blanks on both sides show the whole short date standing alone in its column. The long
    // form cannot match, since 05/03/2025 does not contain 05/03/25.
    EXPECT_TRUE(texto.contains(" 05/03/25 ")) << tipo << texto.toStdString();
    EXPECT_FALSE(texto.contains("05/03/2025 09:59")) << tipo << texto.toStdString();
  }
  // The text is still that of the last kind in the loop, the listing with the subject. The
  // deadline of 07/03/2025 18:00 is printed there in its short form.
  EXPECT_TRUE(texto.contains(" 07/03/25")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("07/03/2025")) << texto.toStdString();
  texto.clear();
  o->BtPreviewClick();
  o->CbTipoListagem->setCurrentItem(o->CbTipoListagem->findItems("Nota de Serviço", Qt::MatchExactly).first());
  o->SigaImprimirClick();
  // Exactly two: each copy carries the number once and the problem once.
  EXPECT_EQ(texto.count("AT-00000008/25"), 2) << texto.toStdString();
  EXPECT_EQ(texto.count("Trocar impressora"), 2);
}

// The external service order is printed from a template file. The test checks which file, title
// and data sets the template runner is given, not the printed page.
TEST_F(OrganizadorTrabalho, OrdemExternaEntregaOsTresConjuntos) {
  Atividade("AT-00000012/25", "PADARIA", "ANA", "SUPORTE", "ANA");
  Rede("insert into cliente (fantasia,nome) values ('PADARIA','Padaria Sol')");
  const QString pasta = Proceda->PastaPrograma() + QStringLiteral("/frp");
  QDir().mkpath(pasta);
  // An empty file is enough, as the runner below is replaced and takes only the name from the
  // path.
  QFile modelo(pasta + QStringLiteral("/vestra.fr3"));
  ASSERT_TRUE(modelo.open(QIODevice::WriteOnly));
  modelo.close();
  const auto executar = Vizinhos().ExecutarModeloRelatorio;
  QStringList conjuntos;
  // The data sets are noted during the call because they are registered only for its duration; the
  // last check finds the map empty again.
  Vizinhos().ExecutarModeloRelatorio = [&conjuntos](const QString& arquivo, const QMap<QString, QString>& v) {
    conjuntos << QFileInfo(arquivo).fileName() + QLatin1Char('|') + v.value(QStringLiteral("TituloPrincipal"));
    for (auto i = ConjuntosModeloRelatorio().cbegin(); i != ConjuntosModeloRelatorio().cend(); ++i)
      conjuntos << i.key();
  };
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000012/25");
  o->BtPreviewClick();
  const auto itens = o->CbTipoListagem->findItems("Ordem de serviço externa", Qt::MatchExactly);
  ASSERT_EQ(itens.size(), 1);
  o->CbTipoListagem->setCurrentItem(itens.first());
  o->SigaImprimirClick();
  Vizinhos().ExecutarModeloRelatorio = executar;
  // Removed so that a later test does not come upon the empty template.
  QFile::remove(pasta + QStringLiteral("/vestra.fr3"));
  // Sorted so that the comparison does not depend on the order of registration: the three frx
  // names come before vestra.fr3.
  conjuntos.sort();
  EXPECT_EQ(conjuntos, (QStringList{"frxDBCliente", "frxDBDandamat", "frxDBDatendcli",
                                    "vestra.fr3|" + Proceda->NomeEmpresa.Text}))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(ConjuntosModeloRelatorio().isEmpty());
}

// Forwarding, conclusion and reminder walked by keys on the screen the run
// gives (1024x768 and 1366x768).
TEST_F(OrganizadorTrabalho, TrabalhoPeloTeclado) {
  Atividade("AT-00000009/25", "PADARIA SOL", "ANA", "SUPORTE", "BETO");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000009/25");
  Ativar(o);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  // A panel must lie wholly inside the window. On screens narrower than 1024 the check is skipped.
  const auto cabe = [&](QWidget* painel) {
    if (tela.width() < 1024) return;
    EXPECT_TRUE(o->rect().contains(painel->geometry())) << painel->objectName().toStdString();
  };
  TFormProceda::FocaControle(o->DbgAcompanhamento);
  o->DbgAcompanhamento->setCurrentCell(Linha(o, "ANA"), 0);
  // Forwarding: ANA is the responsible; CARLA follows.
  Tecla(Qt::Key_Z, QString(), Qt::AltModifier);  // "Responsabili&zar"
  ASSERT_TRUE(o->PnEncaminhar->isVisible()) << Roteiro.Textos().toStdString();
  cabe(o->PnEncaminhar);
  EXPECT_EQ(NomeFocado(), "EncaminharResponsavel");
  // A single letter is enough for the list to settle on DUDA, as the responsible saved below
  // confirms.
  Digitar("D");  // DUDA
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "EncaminharTexto");
  Digitar("Ver a impressora");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_FALSE(o->PnEncaminhar->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select responsavel from atendcli"), "DUDA");
  EXPECT_EQ(V("select count(*) from andamat where atendente='DUDA' and andamento like '%Ver a impressora'"), "1");
  // A reminder on DUDA's own entry: DUDA logs in.
  Proceda->ApelidoUsuario.Text = QStringLiteral("DUDA");
  o->CancelarClick();
  TFormProceda::FocaControle(o->DbgAcompanhamento);
  o->DbgAcompanhamento->setCurrentCell(Linha(o, "DUDA"), 5);
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(o->PnPrimeiroLembrete->isVisible()) << Roteiro.Textos().toStdString();
  cabe(o->PnPrimeiroLembrete);
  EXPECT_EQ(NomeFocado(), "AlertaData");
  // Home takes the cursor to the start of the field. Only digits are typed, the separators being
  // the field's own: 06 03 2025 09 00 is saved as 2025-03-06 09:00:00.
  Tecla(Qt::Key_Home);
  Digitar("060320250900");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_FALSE(o->PnPrimeiroLembrete->isVisible()) << Roteiro.Textos().toStdString();
  // The "Alerta" column was used, but this is the entry's first reminder, so it is acknowledged as
  // well.
  EXPECT_EQ(V("select concat(ifnull(ciente,'-'),'|',alerta) from andamat where atendente='DUDA'"),
            QStringLiteral("%1|2025-03-06 09:00:00").arg(kAgora));
  // The conclusion by the responsible, with the solution typed.
  TFormProceda::FocaControle(o->DbgAcompanhamento);
  o->DbgAcompanhamento->setCurrentCell(Linha(o, "DUDA"), 4);
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(o->PnConclusao->isVisible()) << Roteiro.Textos().toStdString();
  cabe(o->PnConclusao);
  EXPECT_EQ(o->LbConclusaoAtividade->text(), "Conclusão da Atividade AT-00000009/25");
  EXPECT_EQ(NomeFocado(), "DadosConclusao");
  Digitar("Impressora trocada");
  Tecla(Qt::Key_Return);  // a line of its own, the panel stays
  EXPECT_EQ(NomeFocado(), "DadosConclusao");
  // When the variable names a file, the window is stretched over the screen and its picture saved
  // there. Without it the test runs the same way, minus the picture.
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_CONCLUSAO");
  if (!foto.isEmpty()) {
    o->setGeometry(tela);
    o->grab().save(foto);
  }
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_FALSE(o->PnConclusao->isVisible()) << Roteiro.Textos().toStdString();
  // Confirming the panel writes the solution and the end on the activity itself, without a
  // separate save. It stays in atendcli, since no return to the client was given.
  EXPECT_EQ(V("select concat_ws('|',solucao,fim) from atendcli"), QStringLiteral("Impressora trocada|%1").arg(kAgora));
  // Enter walks the inclusion panel as its fields go.
  Tecla(Qt::Key_Insert);
  ASSERT_TRUE(o->PnIncluir->isVisible());
  EXPECT_EQ(NomeFocado(), "IncluirCliente");
  Digitar("MERCADO NOVO");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "IncluirProblema") << Roteiro.Textos().toStdString();
  TFormProceda::FocaControle(o->IncluirPrioridade);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "IncluirContato");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "IncluirResponsavel");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "SeguidoresNome");
  TFormProceda::FocaControle(o->IncluirValor);
  // The point typed in "12.5" shows as a comma in the value field.
  o->IncluirValor->clear();
  Digitar("12.5");
  EXPECT_EQ(o->IncluirValor->text(), "12,5");
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(o->PnIncluir->isVisible());
  // Concluding the activity also closed DUDA's entry. arg replaces each occurrence of %1, so one
  // value fills the three places.
  EXPECT_EQ(V("select concat_ws('|',lido,ciente,fim) from andamat where atendente='DUDA'"),
            QStringLiteral("%1|%1|%1").arg(kAgora));
}

// Ciente and the conclusion by keys only: Tab from the tree into the
// progress grid, the arrows to the entry and its column, Enter; the
// reminder's Alt+S acknowledges it; on the conclusion panel the solution,
// Tab to "Retorno ao Cliente", Space stamps it, Alt+S. Tab leaves the grid.
TEST_F(OrganizadorTrabalho, CienteEConclusaoPeloTeclado) {
  Atividade("AT-00000009/25", "PADARIA SOL", "ANA", "SUPORTE", "BETO");
  TTessaraOrganizerGestaoAtividade* o = Escolher("AT-00000009/25");
  Ativar(o);
  QTableWidget* grade = o->DbgAcompanhamento;
  // Starts from the tree and presses Tab until the grid has the focus. The limit of 12 turns an
  // unreachable grid into a failure instead of an endless loop.
  const auto naGrade = [&] {
    TFormProceda::FocaControle(o->TreeAtividade);
    for (int i = 0; i < 12 && Focado() != grade; ++i) Tecla(Qt::Key_Tab);
    ASSERT_EQ(Focado(), grade) << NomeFocado().toStdString();
  };
  // Goes up to the first row, down to the person's entry, then sideways to the column. Each loop
  // is bounded, so a cursor that does not move ends at the checks below.
  const auto naCelula = [&](const QString& atendente, int coluna) {
    for (int i = 0; i < 10 && grade->currentRow() > 0; ++i) Tecla(Qt::Key_Up);
    for (int i = 0; i < 10 && grade->item(grade->currentRow(), 0)->text() != atendente; ++i) Tecla(Qt::Key_Down);
    for (int i = 0; i < 10 && grade->currentColumn() != coluna; ++i)
      Tecla(grade->currentColumn() < coluna ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(grade->item(grade->currentRow(), 0)->text(), atendente);
    ASSERT_EQ(grade->currentColumn(), coluna);
  };
  // Tab goes on through the grid, not round its cells.
  naGrade();
  Tecla(Qt::Key_Tab);
  EXPECT_NE(Focado(), grade);
  naGrade();
  // A failed ASSERT inside a lambda leaves just the lambda, so the test has to ask and stop by
  // itself.
  ASSERT_FALSE(HasFatalFailure());
  naCelula("ANA", 3);  // "Ciente"
  ASSERT_FALSE(HasFatalFailure());
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(o->PnPrimeiroLembrete->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(NomeFocado(), "AlertaData");
  // The date is confirmed as the panel proposes it, so the proposal must be one that the rule
  // against past reminders accepts.
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_FALSE(o->PnPrimeiroLembrete->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select ciente is not null from andamat where atendente='ANA'"), "1");
  // Closing the panel has to give the focus back to the grid, or the arrow keys that follow would
  // go elsewhere.
  EXPECT_EQ(Focado(), grade) << NomeFocado().toStdString();
  // The cursor still on "Ciente": Right is "Conclusão".
  EXPECT_EQ(grade->currentColumn(), 3);
  naCelula("ANA", 4);  // "Conclusão"
  ASSERT_FALSE(HasFatalFailure());
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(o->PnConclusao->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(NomeFocado(), "DadosConclusao");
  Digitar("Senha trocada");
  // At most four Tabs from the solution to the return field; stopping on a match keeps the test
  // free of the exact number of stops between them.
  for (int i = 0; i < 4 && Focado() != o->ConclusaoRetorno; ++i) Tecla(Qt::Key_Tab);
  ASSERT_EQ(Focado(), o->ConclusaoRetorno) << NomeFocado().toStdString();
  Tecla(Qt::Key_Space, QStringLiteral(" "));
  // Space stamps the same moment as the conclusion, which the archived row confirms in both
  // columns.
  EXPECT_EQ(o->ConclusaoRetorno->text(), o->ConclusaoFim->text()) << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_FALSE(o->PnConclusao->isVisible()) << Roteiro.Textos().toStdString();
  // Concluded and returned with no entry open: archived, stamped now.
  EXPECT_EQ(V("select concat_ws('|',solucao,fim,retornocliente) from concluid where numero='AT-00000009/25'"),
            QStringLiteral("Senha trocada|%1|%1").arg(kAgora))
      << Roteiro.Textos().toStdString();
}

}  // namespace
