// The activity organizer driven offscreen on the private server: a new
// activity numbered and written with its entries (and nothing written when
// refused or when the connection dies half-way), the tree with its privacy,
// late nodes and durations, the seen mark, the module's entries, and the
// road walked by keys on the two screens.
#include "organizador_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <map>

#include <mysql.h>

#include "platform/sonda_banco.h"
#include "support/mesmo_servidor.h"

#include "comando_observado.h"
#include "crm/modulo_crm.h"
#include "crm/telas/organizador.h"
#include "schema/generico_db.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "support/texto_teste.h"

namespace {

TEST_F(Organizador, InclusaoNumeraEGravaAtividadeEEntradas) {
  Rede("update contador set Kelvar=41");
  Rede("insert into concluid (Numero) values ('AT-00000042/25')");
  Proceda->ReplicacaoLigada = true;
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  ASSERT_NE(o, nullptr);
  // Vacation, dismissal, a null password right and the maker's accounts keep
  // users out of the lists.
  QStringList nomes;
  for (int i = 0; i < o->SeguidoresNome->count(); ++i) nomes << o->SeguidoresNome->item(i)->text();
  EXPECT_EQ(nomes, (QStringList{"ANA", "BETO", "CARLA", "DUDA", "EVA", "SEMSETOR"}));
  PreencherInclusao(o, QStringLiteral("O'BRIEN"));
  // Ticked by name: CARLA and the responsible (who gets no second entry).
  for (const char* n : {"CARLA", "BETO"})
    o->SeguidoresNome->findItems(n, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
  EXPECT_EQ(o->SigaInclusaoClick(), "AT-00000043/25") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select Kelvar from contador"), "43");
  EXPECT_EQ(V("select concat_ws('|',Numero,cliente,contato,Atendente,Responsavel,setor,Empresa,Privado,Inicio,"
              "PrevisaoConclusao,PrazoConclusao,cobradokelvar,total,problema) from atendcli"),
            "AT-00000043/25|O'BRIEN|JOSE|ANA|BETO|SUPORTE|SUPORTE|F|2025-03-05 10:00:00|2025-03-05 10:00:00|"
            "2025-03-07 18:00:00|1|0.0000|Troca de senha urgente");
  EXPECT_EQ(V("select group_concat(concat_ws('|',Atendente,ifnull(Inicio,'-'),ifnull(Lido,'-'),ifnull(ciente,'-'),"
              "ifnull(Fim,'-'),ifnull(prazo,'-'),Andamento) order by recno separator '\n') from andamat"),
            "ANA|2025-03-05 10:00:00|2025-03-05 10:00:00|2025-03-05 10:00:00|2025-03-05 10:00:00|2025-03-07 "
            "18:00:00|<- Criador -> \r\n\n"
            "BETO|2025-03-05 10:00:00|-|-|-|-|<- Responsável Atenção -> \r\n\n"
            "CARLA|2025-03-05 10:00:00|-|-|-|-|<- Acompanhe -> \r\n");
  // The write reaches the replication queue; the tree's work tables never.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select group_concat(arquivo order by recno) from sincronia where "
                                             "arquivo in ('atendcli','andamat')"),
                              &Proceda->VarnelLocal),
            "atendcli,andamat,andamat,andamat");
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(*) from sincronia where conteudospesquisacomando like "
                                             "'%temporary%' or conteudospesquisacomando like '%tmp%'"),
                              &Proceda->VarnelLocal),
            "0");
  // The tree was rebuilt with it; the client filters by its own name.
  EXPECT_NE(No(o, "AT-00000043/25 - Obrien"), nullptr) << Arvore(o).toStdString();
  o->FtCliente->setText(QStringLiteral("O'BRIEN"));
  o->BtFiltroSigaClick();
  EXPECT_EQ(o->windowTitle(), " 1 Atividade(s) [Cliente = O'BRIEN]");
}

TEST_F(Organizador, SeguidoresPorSetorEPrazoReplicado) {
  Opcao("tessarareplicarprazo");
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  PreencherInclusao(o, QStringLiteral("PADARIA"));
  o->IncluirProblema->setText(QStringLiteral("VISITA TECNICA"));  // 3 days: the deadline is set and locked
  EXPECT_EQ(o->IncluirPrazo->text(), "08/03/2025 10:00");
  EXPECT_FALSE(o->IncluirPrazo->isEnabled());
  o->IncluirProblema->setText(QStringLiteral("LIGACAO"));  // none: emptied and unlocked
  EXPECT_TRUE(o->IncluirPrazo->isEnabled());
  o->IncluirProblema->setText(QStringLiteral("VISITA TECNICA"));
  o->PgSeguidores->setCurrentWidget(o->SeguidoresSetor);
  for (const char* s : {"SUPORTE", "VENDAS"})
    o->SeguidoresSetor->findItems(s, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
  const QString numero = o->SigaInclusaoClick();
  ASSERT_FALSE(numero.isEmpty()) << Roteiro.Textos().toStdString();
  // The active users of both sectors in the name list, the responsible aside.
  EXPECT_EQ(V("select group_concat(Atendente order by Atendente) from andamat where Andamento like '<- Acompanhe%'"),
            "ANA,CARLA,DUDA");
  EXPECT_EQ(V("select count(distinct prazo) from andamat where prazo='2025-03-08 10:00:00'"), "1");
  EXPECT_EQ(V("select count(*) from andamat where prazo is null"), "0");
}

TEST_F(Organizador, RecusasNaoGravamNada) {
  Rede("insert into cliente (fantasia,apelido,fonecomercial,historico) values ('MERCADO','SEU ZE','3333-1111',"
       "'Paga sempre atrasado')");
  Atividade("AT-00000001/25", "MERCADO", "BETO", "SUPORTE");
  Opcao("tessaraclienteobrigatorio");
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  o->IncluirClick();
  EXPECT_EQ(o->LbIncluirCliente->text(), "[F3] Cliente ou Cliente Potencial, [F4] Fornecedor, [F5] Revenda");
  o->IncluirCliente->setText(QStringLiteral("NINGUEM"));
  EXPECT_FALSE(o->IncluirClienteExit());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esse nome [NINGUEM] não foi encontrado em cliente"));
  // A registered customer: its contact, the warning to acknowledge and the
  // second open activity, each refused when not answered "SIM".
  o->IncluirCliente->setText(QStringLiteral("MERCADO"));
  EXPECT_FALSE(o->IncluirClienteExit());
  EXPECT_EQ(o->IncluirContato->text(), "SEU ZE-3333-1111");
  Roteiro.Responder("SIM");
  EXPECT_FALSE(o->IncluirClienteExit());
  EXPECT_TRUE(Roteiro.Mostrou("já existe atendimento aberta para este cliente"));
  EXPECT_TRUE(o->IncluirCliente->text().isEmpty());
  // A responsible without a sector cannot be chosen.
  o->IncluirResponsavel->setCurrentText(QStringLiteral("SEMSETOR"));
  EXPECT_TRUE(Roteiro.Mostrou("não será possível definir [SEMSETOR] como Responsável"));
  EXPECT_EQ(o->IncluirResponsavel->currentIndex(), -1);
  Roteiro.Limpar();
  EXPECT_TRUE(o->SigaInclusaoClick().isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Prioridade não pode ficar em branco !!!")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(o->PnIncluir->isVisible());
  EXPECT_EQ(V("select count(*) from atendcli"), "1");
  EXPECT_EQ(V("select count(*) from andamat"), "1");
}

TEST_F(Organizador, EntradaQueFalhaDesfazAInclusaoInteira) {
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  PreencherInclusao(o, QStringLiteral("PADARIA"));
  o->SeguidoresNome->findItems("CARLA", Qt::MatchExactly).first()->setCheckState(Qt::Checked);
  // The follower's entry fails after the activity and two entries went in.
  Rede("create trigger barra_seguidor before insert on andamat for each row if NEW.atendente='CARLA' then "
       "signal sqlstate '45000' set message_text='sem espaço'; end if");
  const QString contador = V("select concat(ifnull(Kelvar,0),'/',ifnull(anoatual,'-')) from contador");
  EXPECT_TRUE(o->SigaInclusaoClick().isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível gravar a atividade, nada foi gravado")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(o->PnIncluir->isVisible());
  EXPECT_EQ(V("select count(*) from atendcli"), "0");
  EXPECT_EQ(V("select count(*) from andamat"), "0");
  EXPECT_EQ(V("select concat(ifnull(Kelvar,0),'/',ifnull(anoatual,'-')) from contador"), contador);
}

TEST_F(Organizador, ConexaoMortaNaInclusaoNaoDeixaAtividadeSemEntradas) {
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  // The inclusion's connection is killed from outside just before each of
  // the statements it sends in turn: the activity is whole or absent.
  for (int passo = 1;; ++passo) {
    SCOPED_TRACE(passo);
    Rede("delete from atendcli");
    Rede("delete from andamat");
    PreencherInclusao(o, QStringLiteral("PADARIA"));
    o->SeguidoresNome->findItems("CARLA", Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    int enviados = 0;
    bool matou = false;
    ComandoObservado() = [&](st_mysql* conexao, const QByteArray&) {
      if (++enviados != passo) return;
      DerrubarConexao(conexao, Proceda->VarnelRede);
      matou = true;
    };
    const QString numero = o->SigaInclusaoClick();
    ComandoObservado() = nullptr;
    const int atividades = V("select count(*) from atendcli").toInt();
    const int entradas = V("select count(*) from andamat").toInt();
    EXPECT_TRUE((atividades == 0 && entradas == 0 && numero.isEmpty()) ||
                (atividades == 1 && entradas == 3 && !numero.isEmpty()))
        << atividades << " " << entradas << " " << numero.toStdString();
    if (!matou) {
      ASSERT_GT(passo, 5);  // every statement of the inclusion had its turn
      EXPECT_EQ(atividades, 1);
      break;
    }
    o->SaidaInclusaoClick();
  }
}

TEST_F(Organizador, ArvorePorSetorComPrivacidadeAtrasoEDuracao) {
  Atividade("AT-00000001/25", "ABC LTDA", "BETO", "SUPORTE", "BETO", "T");   // private, not ANA's
  Atividade("AT-00000002/25", "ABC MERCADO", "ANA", "SUPORTE", "BETO", "T");  // private, ANA responsible
  Atividade("AT-00000003/25", "ABC PADARIA", "CARLA", "VENDAS", "BETO", "F", 93784, "'2025-03-04 00:00:00'");
  Atividade("AT-00000004/25", "XYZ", "DUDA", "VENDAS");
  // The same sector and responsible to the server, in other letters.
  Atividade("AT-00000005/25", "ABC LOJA", "carla", "vendas ", "BETO", "F", 120);
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  o->FtCliente->setText(QStringLiteral("ABC"));
  o->CkFiltrar50->setChecked(true);
  o->BtFiltroSigaClick();
  EXPECT_EQ(o->windowTitle(), " 3 Atividade(s) [Cliente = ABC]");
  const QString esperada = "Setor\n"
                           "  SUPORTE ( 1 )\n"
                           "    Atrasado ( 0 )\n"
                           "    Ana ( 1 )\n"
                           "      AT-00000002/25 - Abc Mercado ( 01m 00s )\n"
                           "  VENDAS ( 2 )\n"
                           "    Atrasado ( 1 )\n"
                           "      AT-00000003/25 - Abc Padaria ( 01d 02h 03m 04s )\n"
                           "    Carla ( 2 )\n"
                           "      AT-00000003/25 - Abc Padaria ( 01d 02h 03m 04s )\n"
                           "      AT-00000005/25 - Abc Loja ( 02m 00s )";
  o->TreeAtividade->expandAll();
  EXPECT_EQ(Arvore(o), esperada);
  // Built again, the tree is one read of the filtered activities.
  SondaDoBanco() = SondaBanco{};
  o->MontaTree();
  EXPECT_EQ(SondaDoBanco().Comandos, 1);
  o->TreeAtividade->expandAll();
  EXPECT_EQ(Arvore(o), esperada);
  EXPECT_EQ(No(o, "AT-00000002/25")->data(0, Qt::UserRole).toInt(), RegrasOrganizador::kImagemPrivada);
  EXPECT_EQ(No(o, "AT-00000003/25")->data(0, Qt::UserRole).toInt(), RegrasOrganizador::kImagemAtrasada);
  // A supervisor with no field sees everything, "Exibir 50" notwithstanding.
  Proceda->TipoUsuario.Text = QStringLiteral("SUPERVISOR");
  o->BtAnulaFiltroClick();
  EXPECT_EQ(o->windowTitle(), " 5 Atividade(s) ");
  EXPECT_TRUE(o->FtRecno->text().isEmpty());
}

TEST_F(Organizador, VistoUmaVezSoPeloDestinatario) {
  Atividade("AT-00000005/25", "PADARIA", "BETO", "SUPORTE", "BETO");
  Rede("insert into andamat (Numero,Atendente,Inicio,Andamento) values ('AT-00000005/25','ANA','2025-03-05 "
       "09:30:00','<- Acompanhe -> \r\nolhar o caixa')");
  const QString recno = V("select recno from atendcli");
  Proceda->ReplicacaoLigada = true;
  std::map<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloCrm([&entradas](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  // The hub's opener of a document's activity: the tree shows it alone, open.
  ASSERT_TRUE(entradas.at("TTessaraOrganizerGestaoAtividade.MostrarAtividade")({recno}));
  TTessaraOrganizerGestaoAtividade* o = TessaraOrganizerGestaoAtividade;
  EXPECT_EQ(o->windowTitle(), " 1 Atividade(s) [Recno = " + recno + "]");
  QTreeWidgetItem* no = No(o, "AT-00000005/25");
  ASSERT_NE(no, nullptr);
  for (int vez = 0; vez < 2; ++vez) {
    o->TreeAtividade->setCurrentItem(o->TreeAtividade->topLevelItem(0));
    o->TreeAtividade->setCurrentItem(no);
    EXPECT_TRUE(o->PgInferior->isVisible());
    EXPECT_EQ(o->DbCliente->text(), "PADARIA");
  }
  EXPECT_EQ(V("select concat(ifnull(Lido,'-'),'|',Andamento) from andamat where Atendente='ANA'"),
            "2025-03-05 10:00:00|<- Acompanhe -> \r\nolhar o caixa\r\n-- Visto --> ANA - 05/03/2025 10:00:00)");
  // The mark is one statement, its own transaction, replicated once it ran.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(*) from sincronia where arquivo='andamat'"),
                              &Proceda->VarnelLocal),
            "1");
  // Opened again with the mark undone (and no replication): the entries'
  // read and the mark, the text drawn as the mark left it.
  Proceda->ReplicacaoLigada = false;
  Rede("update andamat set Lido=null,Andamento='<- Acompanhe -> \r\nolhar o caixa' where Atendente='ANA'");
  SondaDoBanco() = SondaBanco{};
  o->MontaAndamento();
  EXPECT_EQ(SondaDoBanco().Comandos, 2);
  EXPECT_TRUE(o->DbAcompanhamentoRich->toPlainText().endsWith("-- Visto --> ANA - 05/03/2025 10:00:00)"))
      << o->DbAcompanhamentoRich->toPlainText().toStdString();
  EXPECT_EQ(V("select ifnull(Lido,'-') from andamat where Atendente='ANA'"), "2025-03-05 10:00:00");
  // Moving onto another user's entry marks nothing.
  for (int l = 0; l < o->DbgAcompanhamento->rowCount(); ++l) o->DbgAcompanhamento->setCurrentCell(l, 0);
  EXPECT_EQ(V("select ifnull(Lido,'-') from andamat where Atendente='BETO'"), "-");
  EXPECT_EQ(o->DbgAcompanhamento->item(0, 0)->text(), "BETO");  // the unseen first (ordered by "Visto")
  // The grey fields are not typed into.
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
  QApplication::sendEvent(o->DbNumero, &tecla);
  EXPECT_TRUE(Roteiro.Mostrou("ANA os Campos em Cinza não podem ser Alterados !!!"));
  EXPECT_EQ(o->DbNumero->text(), "AT-00000005/25");
}

// The inclusion's pick lists by keys: each field's list drops where the
// field is empty or holds a text its table lacks, and moves on only with an
// entry of its table; Enter on nothing in the list brings the focus back to
// the field, its list again; a field that holds its entry is passed by
// Enter. (The drop-down list itself, a window of the shell, is stood in for
// by one that writes as it does: the choice and the focus moved on.)
TEST_F(Organizador, ListasDaInclusaoSoComEntradasDaTabela) {
  Rede("insert into assunto (assunto) values ('ASSUNTOS INTERNOS')");
  Rede("insert into icatividade (nomeatividade,prazo,visivel) values ('OCULTA',0,'N')");
  std::vector<ArgumentosPesquisaCombo> listas;
  const auto combo = Vizinhos().PesquisaCombo;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { listas.push_back(a); };
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  Ativar(o);
  // The list's way out: a choice (or Enter on nothing) writes the field and
  // moves on to the next one, marked as led there by the list.
  const auto listaSai = [&](const QString& escrito) {
    ASSERT_FALSE(listas.empty());
    const ArgumentosPesquisaCombo a = listas.back();
    listas.clear();
    qobject_cast<QLineEdit*>(a.ControleDestino)->setText(escrito);
    a.ProximoControle->setProperty(kListaAoChegar, true);
    TFormProceda::FocaControle(a.ProximoControle);
    QCoreApplication::processEvents();
  };
  const auto listaDe = [&](QLineEdit* campo) {
    if (listas.size() != 1) return QStringLiteral("%1 lists").arg(listas.size());
    const ArgumentosPesquisaCombo& a = listas.front();
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(a.ControleDestino == campo ? campo->objectName() : QStringLiteral("?"), a.Tabela, a.Condicao,
             a.SoDaLista ? QStringLiteral("so da lista") : QStringLiteral("livre"),
             a.ControleRetorno == campo ? QStringLiteral("Esc fica") : QStringLiteral("Esc segue"));
  };
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(NomeFocado(), "IncluirCliente");
  DigitarEnter(QStringLiteral("PADARIA SOL"));
  // Reached by Enter, empty: the activity's list.
  ASSERT_EQ(NomeFocado(), "IncluirProblema");
  EXPECT_EQ(listaDe(o->IncluirProblema), "IncluirProblema|icatividade| where visivel<>'N'|so da lista|Esc fica");
  EXPECT_EQ(listas.front().ProximoControle, o->IncluirAssunto);
  // Enter on nothing in it: back on the field, its list again.
  listaSai(QString());
  EXPECT_EQ(NomeFocado(), "IncluirProblema");
  EXPECT_EQ(listaDe(o->IncluirProblema), "IncluirProblema|icatividade| where visivel<>'N'|so da lista|Esc fica");
  // A choice: on to the subject, empty, whose list drops.
  listaSai(QStringLiteral("LIGACAO"));
  EXPECT_EQ(NomeFocado(), "IncluirAssunto");
  EXPECT_EQ(listaDe(o->IncluirAssunto), "IncluirAssunto|assunto||so da lista|Esc fica");
  // Esc leaves the user on the field; what is typed there is the list's to
  // check when the field is left by Enter, Tab or Shift+Tab: the list comes
  // with the field's text to check and where a choice moves on, and the
  // field keeps the focus until it does (an empty field left by Tab is
  // passed, its list dropping again on the way back).
  const auto confere = [&](QWidget* proximo) {
    if (listas.size() != 1) return QStringLiteral("%1 lists").arg(listas.size());
    const ArgumentosPesquisaCombo& a = listas.front();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(qobject_cast<QLineEdit*>(a.ControleDestino)->text(), a.ConfereCampo ? "confere" : "abre",
             a.ProximoControle == proximo ? QStringLiteral("segue") : QStringLiteral("?"), NomeFocado());
  };
  // Where Tab and Shift+Tab go from the empty field (the window's order:
  // the subject above the activity).
  const auto destino = [&](int tecla) {
    TFormProceda::FocaControle(o->IncluirAssunto);
    o->IncluirAssunto->clear();
    listas.clear();
    Tecla(tecla, QString(), tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_TRUE(listas.empty() || listas.front().ControleDestino != o->IncluirAssunto);
    return Focado();
  };
  QWidget* depoisComTab = destino(Qt::Key_Tab);
  QWidget* antesComTab = destino(Qt::Key_Backtab);
  EXPECT_EQ(depoisComTab, o->IncluirProblema);
  ASSERT_NE(antesComTab, o->IncluirAssunto);
  // Come to an empty field by Tab or Shift+Tab, its list drops and a choice
  // goes on the way the user was going.
  struct Chegada {
    QWidget* De;
    int Tecla;
    QLineEdit* Campo;
    QWidget* Proximo;
  };
  for (const Chegada& c : {Chegada{antesComTab, Qt::Key_Tab, o->IncluirAssunto, depoisComTab},
                           Chegada{o->IncluirDocumento, Qt::Key_Backtab, o->IncluirProblema, o->IncluirAssunto}}) {
    SCOPED_TRACE(c.Campo->objectName().toStdString());
    o->IncluirAssunto->setText(QStringLiteral("ASSUNTOS INTERNOS"));
    o->IncluirProblema->setText(QStringLiteral("LIGACAO"));
    c.Campo->clear();
    TFormProceda::FocaControle(c.De);
    listas.clear();
    Tecla(c.Tecla, QString(), c.Tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_EQ(listas.size(), 1u);
    EXPECT_EQ(listas.front().ControleDestino, c.Campo);
    EXPECT_EQ(listas.front().ProximoControle, c.Proximo) << listas.front().ProximoControle->objectName().toStdString();
  }
  struct Caso {
    const char* Digitado;
    int Tecla;
    QWidget* Proximo;
    const char* Esperado;
  };
  for (const Caso& c : {Caso{"ASS", Qt::Key_Return, o->IncluirDescricao, "ASS|confere|segue|IncluirAssunto"},
                        Caso{"", Qt::Key_Return, o->IncluirDescricao, "|abre|segue|IncluirAssunto"},
                        Caso{"ASS", Qt::Key_Tab, depoisComTab, "ASS|confere|segue|IncluirAssunto"},
                        Caso{"ASSUNTOS INTERNOS", Qt::Key_Tab, depoisComTab,
                             "ASSUNTOS INTERNOS|confere|segue|IncluirAssunto"},
                        Caso{"XYZ", Qt::Key_Backtab, antesComTab, "XYZ|confere|segue|IncluirAssunto"}}) {
    SCOPED_TRACE(std::string(c.Digitado) + " " + std::to_string(c.Tecla));
    TFormProceda::FocaControle(o->IncluirAssunto);
    o->IncluirAssunto->setText(QString::fromLatin1(c.Digitado));
    listas.clear();
    Tecla(c.Tecla, c.Tecla == Qt::Key_Return ? QStringLiteral("\r") : QString(),
          c.Tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(confere(c.Proximo), QString::fromLatin1(c.Esperado));
  }
  Tecla(Qt::Key_Escape);
  Vizinhos().PesquisaCombo = combo;
}

// The window by keys on the screen the run gives (1024x768 and 1366x768):
// a new activity typed in the inclusion panel, the filter, the tree walked
// to it.
TEST_F(Organizador, JanelaPeloTeclado) {
  Rede("update contador set Kelvar=41");
  Rede("insert into concluid (Numero) values ('AT-00000042/25')");
  TTessaraOrganizerGestaoAtividade* o = Abrir();
  Ativar(o);
  // The screens the program is made for (the plain test screen is smaller).
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  const auto cabe = [&](QWidget* painel) {
    if (tela.width() < 1024) return;
    EXPECT_LE(o->frameGeometry().width(), tela.width());
    EXPECT_TRUE(o->rect().contains(painel->geometry()))
        << qPrintable(QStringLiteral("%1 %2x%3 em %4x%5")
                          .arg(painel->objectName())
                          .arg(painel->width())
                          .arg(painel->height())
                          .arg(o->width())
                          .arg(o->height()));
  };
  EXPECT_EQ(NomeFocado(), "TreeAtividade");
  Tecla(Qt::Key_Insert);
  ASSERT_TRUE(o->PnIncluir->isVisible());
  cabe(o->PnIncluir);
  EXPECT_EQ(NomeFocado(), "IncluirCliente");
  Digitar("PADARIA SOL");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "IncluirPrivado") << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_Tab);
  Digitar("JOSE");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "IncluirPrioridade");
  Digitar("N");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "IncluirAssunto");
  Digitar("ASSUNTOS INTERNOS");
  Tecla(Qt::Key_Tab);
  Digitar("LIGACAO");
  Tecla(Qt::Key_Tab);
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "IncluirPrazo");
  Digitar("070320251800");
  Tecla(Qt::Key_Tab);
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "IncluirDescricao");
  Digitar("Trocar a senha do caixa");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "IncluirResponsavel");
  Digitar("B");
  EXPECT_EQ(o->SetorResponsavel, "SUPORTE");
  Tecla(Qt::Key_Tab);
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "SeguidoresNome");
  Tecla(Qt::Key_Home);  // ANA
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Down);  // CARLA
  Tecla(Qt::Key_Space, QStringLiteral(" "));
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Siga"
  EXPECT_FALSE(o->PnIncluir->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',cliente,contato,prioridade,assunto,resumoproblema,PrazoConclusao,responsavel) "
              "from atendcli"),
            "PADARIA SOL|JOSE|NORMAL|ASSUNTOS INTERNOS|LIGACAO|2025-03-07 18:00:00|BETO");
  EXPECT_EQ(V("select group_concat(Atendente order by recno) from andamat"), "ANA,BETO,CARLA");

  Tecla(Qt::Key_F, QString(), Qt::AltModifier);  // "&Filtro"
  ASSERT_TRUE(o->PnFiltro->isVisible());
  cabe(o->PnFiltro);
  EXPECT_EQ(NomeFocado(), "FtCliente");
  Digitar("padaria");
  Tecla(Qt::Key_F, QString(), Qt::AltModifier);  // "&Filtrar"
  EXPECT_FALSE(o->PnFiltro->isVisible());
  EXPECT_EQ(o->windowTitle(), " 1 Atividade(s) [Cliente = PADARIA]");
  EXPECT_TRUE(o->FiltroOn->isVisible());
  EXPECT_EQ(NomeFocado(), "TreeAtividade");
  for (int k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) Tecla(k);
  ASSERT_TRUE(o->PgEsquerda->isVisible()) << o->TreeAtividade->currentItem()->text(0).toStdString();
  EXPECT_EQ(o->DbNumero->text(), "AT-00000043/25");
  EXPECT_EQ(o->PgEsquerda->currentIndex(), 1);  // "&2 Descrição da Atividade"
  EXPECT_EQ(o->DbProblema->toPlainText(), "Trocar a senha do caixa");
  EXPECT_EQ(o->DbgAcompanhamento->rowCount(), 3);
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_ORGANIZADOR");
  if (!foto.isEmpty()) {
    o->setGeometry(tela);
    o->grab().save(foto);
  }
  // Esc closes the window, which deletes itself on close.
  const QPointer<QWidget> janela(o);
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(!janela || !janela->isVisible());
}

}  // namespace
