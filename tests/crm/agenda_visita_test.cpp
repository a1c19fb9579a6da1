// The visit agenda on the private server: the week board with its rows,
// idle sellers and colours; a booking written with its organizer activity
// in one transaction (or not at all), refused twice at the same start and
// too far ahead; the change, confirmation and deletion with the activity's
// notes and receivables; the listing; and the road walked by keys.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

#include <mysql.h>

#include "support/mesmo_servidor.h"

#include "agenda_visita_teste.h"
#include "platform/sonda_banco.h"
#include "comando_observado.h"
#include "printing/pre_impressao_relatorio.h"
#include "platform/impressora_relatorio.h"
#include "shell/teclado_teste.h"

namespace {

class AgendaVisitaTela : public AgendaVisitaTeste {
protected:
  TAgendaVisita* Abrir(const QString& vendedor = QString()) {
    EXPECT_TRUE(Entrada("TAgendaVisita.EditarCliente", {vendedor}));
    return AgendaVisita;
  }
  // The board's row of a seller and time ("" for an idle row).
  int Linha(TAgendaVisita* a, const QString& vendedor, const QString& hora) {
    for (int r = 0; r < a->DbgAgenda->rowCount(); ++r)
      if (a->DbgAgenda->item(r, 0)->text() == vendedor && a->DbgAgenda->item(r, 1)->text() == hora) return r;
    return -1;
  }
  // The panel opened on a cell and filled as the user does.
  void NovaVisita(TAgendaVisita* a, int linha, int dia, const QString& cliente, const QString& inicio) {
    a->DbgAgenda->setCurrentCell(linha, TAgendaVisita::kColunaSegunda + dia);
    a->DbgAgendaDblClick();
    ASSERT_TRUE(a->PnDados->isVisible());
    a->EdCliente->setText(cliente);
    a->DbHoraInicio->setText(inicio);
    a->EdObservacao->setPlainText(QStringLiteral("Apresentar o catálogo"));
    a->DbContato->setText(QStringLiteral("SR D'ÁVILA"));
  }
};

TEST_F(AgendaVisitaTela, SemanaMontadaComLinhasCoresEVendedoresOciosos) {
  Rede("insert into agenda (vendedor,fantasia,datainicio,datahoraconfirmado,datafim) values "
       "('ANA PAULA','D''ÁVILA','2025-06-16 09:00:00','2025-06-15 09:00:00',null),"
       "('ANA PAULA','PADARIA','2025-06-18 09:00:00','2025-06-15 09:00:00','2025-06-18 10:00:00'),"
       "('ANA PAULA','MEIA NOITE','2025-06-16 00:00:00',null,null),"
       "('ANA PAULA','DOMINGO','2025-06-22 23:59:59',null,null),"
       "('ANA PAULA','ANTES','2025-06-15 23:00:00',null,null),"
       "('ANA PAULA','DEPOIS','2025-06-23 00:00:00',null,null),"
       "('REVENDA NORTE','MERCADO','2025-06-17 11:00:00',null,null),"
       "('CARLA DIAS','PRIMEIRO','2025-06-19 15:00:00',null,null),"
       "('CARLA DIAS','ULTIMO','2025-06-19 15:00:00',null,null)");
  TAgendaVisita* a = Abrir();
  EXPECT_EQ(a->DataInicial->text(), "15/06/2025");
  QStringList combo;
  for (int i = 0; i < a->CbVendedor->count(); ++i) combo << a->CbVendedor->itemText(i);
  EXPECT_EQ(combo, (QStringList{"ANA PAULA", "BETO SILVA", "CARLA DIAS", "REVENDA NORTE"}));
  // The board is one read, and the print's list of sellers another.
  SondaDoBanco() = SondaBanco{};
  a->BtMontarClick();
  EXPECT_EQ(SondaDoBanco().Comandos, 2);
  QStringList titulos;
  for (int c = 0; c < a->DbgAgenda->columnCount(); ++c) titulos << a->DbgAgenda->horizontalHeaderItem(c)->text();
  EXPECT_EQ(titulos, (QStringList{"Vendedor / Funcionário", "Hora", "Seg 16/06/2025", "Ter 17/06/2025", "Qua 18/06/2025",
                                  "Qui 19/06/2025", "Sex 20/06/2025", "Sáb 21/06/2025", "Dom 22/06/2025"}));
  QStringList linhas;
  for (int r = 0; r < a->DbgAgenda->rowCount(); ++r) {
    QStringList l;
    for (int c = 0; c < 9; ++c) l << a->DbgAgenda->item(r, c)->text();
    linhas << l.join(QLatin1Char('|'));
  }
  // Monday 00:00:00 opens the week; the same seller and time share a row;
  // of two at the same start the last booked holds the slot; the reseller
  // has its row for its visit; BETO is idle; the dismissed seller is gone.
  EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(),
            "ANA PAULA|00:00|MEIA NOITE||||||\n"
            "ANA PAULA|09:00|D'ÁVILA||PADARIA||||\n"
            "ANA PAULA|23:59|||||||DOMINGO\n"
            "BETO SILVA||||||||\n"
            "CARLA DIAS|15:00||||ULTIMO|||\n"
            "REVENDA NORTE|11:00||MERCADO|||||");
  const int ana = Linha(a, "ANA PAULA", "09:00");
  EXPECT_EQ(a->DbgAgenda->item(ana, TAgendaVisita::kColunaSegunda)->background().color(), QColor(0, 0, 255));
  EXPECT_EQ(a->DbgAgenda->item(ana, TAgendaVisita::kColunaSegunda)->foreground().color(), QColor(255, 255, 255));
  EXPECT_EQ(a->DbgAgenda->item(ana, TAgendaVisita::kColunaSegunda + 2)->background().color(), QColor(0, 255, 0));
  EXPECT_EQ(a->DbgAgenda->item(ana, 0)->background().color(), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(a->DbgAgenda->item(ana, 1)->background().color(), QColor(0xDF, 0xEF, 0xFF));  // second row
  // A sector leaves out the idle sellers of the others, never the busy ones.
  a->CbSetor->setCurrentText(QStringLiteral("VENDAS"));
  a->BtMontarClick();
  EXPECT_EQ(Linha(a, "BETO SILVA", ""), -1);
  EXPECT_NE(Linha(a, "CARLA DIAS", "15:00"), -1);
  // One seller: its rows only.
  a->CbSetor->setCurrentIndex(-1);
  a->CbVendedor->setCurrentText(QStringLiteral("BETO SILVA"));
  a->BtMontarClick();
  EXPECT_EQ(a->DbgAgenda->rowCount(), 1);
  // The board writes nothing: nothing reaches the replication queue.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(*) from sincronia"), &Proceda->VarnelLocal), "0");
}

TEST_F(AgendaVisitaTela, MarcacaoGravaAgendaEAtividadeNumeradaUmaVez) {
  Rede("update contador set Kelvar=41");
  Proceda->ReplicacaoLigada = true;
  TAgendaVisita* a = Abrir();
  a->BtMontarClick();
  const int beto = Linha(a, "BETO SILVA", "");
  ASSERT_GE(beto, 0);
  NovaVisita(a, beto, 1, QStringLiteral("D'ÁVILA"), QStringLiteral("17/06/2025 14:30"));
  EXPECT_EQ(a->PnTitulo->text(), "  Marcação de Visita");
  EXPECT_EQ(a->EdVendedor->currentText(), "BETO SILVA");
  ASSERT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(a->PnDados->isVisible());
  EXPECT_EQ(V("select concat_ws('|',vendedor,fantasia,datainicio,vendagerada,quemmarcou,datahoramarcou,contato,"
              "observacao) from agenda"),
            "BETO SILVA|D'ÁVILA|2025-06-17 14:30:00|AT-00000042/25|ANA|2025-06-15 10:00:00|SR D'ÁVILA|Apresentar o "
            "catálogo");
  EXPECT_EQ(V("select concat_ws('|',numero,resumoproblema,PrazoConclusao,cliente,responsavel,atendente,empresa,"
              "prioridade,sistema,versao) from atendcli"),
            "AT-00000042/25|Agendamento de Visita|2025-06-17 14:30:00|D'ÁVILA|BETO|ANA|MATRIZ|NORMAL|VARNEL|9.99.999");
  EXPECT_EQ(V("select count(*) from andamat where numero='AT-00000042/25'"), "2");
  EXPECT_EQ(a->DbgAgenda->item(Linha(a, "BETO SILVA", "14:30"), TAgendaVisita::kColunaSegunda + 1)->text(), "D'ÁVILA");
  // Replicated once committed: the agenda row and the activity.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(distinct arquivo) from sincronia where arquivo in "
                                             "('agenda','andamat','atendcli')"),
                              &Proceda->VarnelLocal),
            "3");

  // The same seller and start again is refused, nothing written.
  Roteiro.Limpar();
  // From an empty cell of the same row.
  NovaVisita(a, Linha(a, "BETO SILVA", "14:30"), 2, QStringLiteral("OUTRO"), QStringLiteral("17/06/2025 14:30"));
  EXPECT_FALSE(a->SigaDadosClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, já existe Visita para [BETO SILVA] no dia [17/06/2025 14:30] não é possível "
                              "Duplicar !!!"))
      << Roteiro.Textos().toStdString();
  // Two years ahead is refused; next year is accepted, and the client's
  // activity of that day is not opened twice: the second visit names it.
  a->DbHoraInicio->setText(QStringLiteral("17/06/2027 09:00"));
  EXPECT_FALSE(a->SigaDadosClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, O ano da visita não pode ser maior que o ano atual !!!"));
  a->DbHoraInicio->setText(QStringLiteral("17/06/2026 09:00"));
  EXPECT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from agenda"), "2");
  NovaVisita(a, beto, 2, QStringLiteral("OUTRO"), QStringLiteral("17/06/2026 16:00"));
  EXPECT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(vendagerada order by recno) from agenda"),
            "AT-00000042/25,AT-00000043/25,AT-00000043/25");
  EXPECT_EQ(V("select count(*) from atendcli"), "2");
  // Without an observation a booking is refused.
  NovaVisita(a, beto, 2, QStringLiteral("OUTRO"), QStringLiteral("18/06/2025 08:00"));
  a->EdObservacao->clear();
  EXPECT_FALSE(a->SigaDadosClick());
  EXPECT_EQ(a->PgDados->currentWidget(), a->PgObservacao);
}

TEST_F(AgendaVisitaTela, RevendaMarcaComSuaEmpresaEOUsuarioResponsavel) {
  TAgendaVisita* a = Abrir();
  a->BtMontarClick();
  NovaVisita(a, 0, 0, QStringLiteral("MERCADO"), QStringLiteral("16/06/2025 08:00"));
  a->EdVendedor->setCurrentText(QStringLiteral("REVENDA NORTE"));
  ASSERT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',empresa,responsavel,atendente) from atendcli"), "FILIAL|ANA|ANA");
  // A visit booked already done opens no activity and names no booking user.
  NovaVisita(a, 0, 0, QStringLiteral("MERCADO"), QStringLiteral("16/06/2025 07:00"));
  a->DBEdit3->setText(QStringLiteral("16/06/2025 07:30"));
  a->DbConclusao->setPlainText(QStringLiteral("Pedido fechado"));
  ASSERT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',datafim,ifnull(quemmarcou,'-'),vendagerada) from agenda where datainicio="
              "'2025-06-16 07:00:00'"),
            "2025-06-16 07:30:00|-|");
  EXPECT_EQ(V("select count(*) from atendcli"), "1");
}

TEST_F(AgendaVisitaTela, ConexaoMortaNaMarcacaoNaoDeixaMetade) {
  TAgendaVisita* a = Abrir();
  a->BtMontarClick();
  for (int passo = 1;; ++passo) {
    SCOPED_TRACE(passo);
    for (const char* t : {"agenda", "atendcli", "andamat"}) Rede(QStringLiteral("delete from ") + t);
    a->CbVendedor->setCurrentText(QStringLiteral("BETO SILVA"));
    a->BtMontarClick();
    NovaVisita(a, 0, 0, QStringLiteral("PADARIA"), QStringLiteral("16/06/2025 10:00"));
    int enviados = 0;
    bool matou = false;
    // Statements after the reads that build the panel: the write's own.
    ComandoObservado() = [&](st_mysql* conexao, const QByteArray& sql) {
      if (sql.startsWith("select") && enviados == 0) return;
      if (++enviados != passo) return;
      DerrubarConexao(conexao, Proceda->VarnelRede);
      matou = true;
    };
    const bool gravou = a->SigaDadosClick();
    ComandoObservado() = nullptr;
    const int agenda = V("select count(*) from agenda").toInt();
    const int atividades = V("select count(*) from atendcli").toInt();
    const int entradas = V("select count(*) from andamat").toInt();
    EXPECT_TRUE((agenda == 0 && atividades == 0 && entradas == 0) || (agenda == 1 && atividades == 1 && entradas == 2))
        << agenda << " " << atividades << " " << entradas << " " << Roteiro.Textos().toStdString();
    if (agenda == 1) {
      EXPECT_EQ(V("select count(*) from agenda a join atendcli t on t.numero=a.vendagerada"), "1");
    }
    if (!matou) {
      ASSERT_GT(passo, 5);
      EXPECT_TRUE(gravou);
      break;
    }
    a->SaidaDadosClick();
  }
}

TEST_F(AgendaVisitaTela, AlteracaoConfirmacaoEExclusaoComAtividade) {
  Rede("update contador set Kelvar=6");
  Rede("insert into icatividade (nomeatividade,ativo) values ('Agendamento de Visita','S')");
  TAgendaVisita* a = Abrir(QStringLiteral("ANA PAULA"));
  a->BtMontarClick();
  NovaVisita(a, 0, 2, QStringLiteral("PADARIA"), QStringLiteral("18/06/2025 09:00"));
  ASSERT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  const QString numero = V("select vendagerada from agenda");
  EXPECT_EQ(numero, "AT-00000007/25");
  Rede("update andamat set lido='2025-06-15 10:00:00'");
  // Changed: the activity follows, its entries get the note and show as new.
  const int linha = Linha(a, "ANA PAULA", "09:00");
  a->DbgAgenda->setCurrentCell(linha, TAgendaVisita::kColunaSegunda + 2);
  a->DbgAgendaDblClick();
  EXPECT_EQ(a->PnTitulo->text(), "  Alteração de Visita");
  EXPECT_EQ(a->EdClientePotencial->text(), "PADARIA");  // not a customer
  EXPECT_EQ(a->Marcou->text(), "15/06 10:00 ANA");
  a->DbHoraInicio->setText(QStringLiteral("18/06/2025 11:00"));
  a->DbValor->setText(QStringLiteral("150,50"));
  ASSERT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',datainicio,valor) from agenda"), "2025-06-18 11:00:00|150.5000");
  EXPECT_EQ(V("select concat_ws('|',prazoconclusao,total) from atendcli"), "2025-06-18 11:00:00|150.5000");
  EXPECT_EQ(V("select count(*) from andamat where lido is null and andamento like '%<- Alteração feita por ANA ->'"), "2");
  // Without the right to change, "&Incluir Novo" from the open visit books
  // nothing either.
  a->DbgAgenda->setCurrentCell(Linha(a, "ANA PAULA", "11:00"), TAgendaVisita::kColunaSegunda + 2);
  a->DbgAgendaDblClick();
  const QStringList direitos = Sessao().ListaDireitos;
  Sessao().ListaDireitos.removeAll(QStringLiteral("agendavisitaalterar"));
  a->DbHoraInicio->setText(QStringLiteral("18/06/2025 15:00"));
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  EXPECT_FALSE(a->SigaDadosClick(true));
  EXPECT_TRUE(Roteiro.Mostrou("ANA você não tem direito a alterar Agendanento !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from agenda"), "1");
  Sessao().ListaDireitos = direitos;
  // Confirmed: stamped and noted; blue at the next build.
  a->DbgAgenda->setCurrentCell(Linha(a, "ANA PAULA", "11:00"), TAgendaVisita::kColunaSegunda + 2);
  a->DbgAgendaDblClick();
  a->BtConfirmadoClick();
  EXPECT_EQ(V("select concat_ws('|',quemconfirmou,datahoraconfirmado) from agenda"), "ANA|2025-06-15 10:00:00");
  EXPECT_EQ(V("select count(*) from andamat where andamento like '%<- Confirmada Visita por ANA ->'"), "2");
  // Concluded without a conclusion is refused while the activity name is active.
  a->DbgAgenda->setCurrentCell(Linha(a, "ANA PAULA", "11:00"), TAgendaVisita::kColunaSegunda + 2);
  a->DbgAgendaDblClick();
  a->DBEdit3DblClick();
  EXPECT_EQ(a->DBEdit3->text(), "15/06/2025 10:00");
  EXPECT_FALSE(a->SigaDadosClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não é possível concluir um atendimento sem descrever a Conclusão !!!"));
  a->DbConclusao->setPlainText(QStringLiteral("Comprou o forno"));
  ASSERT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',fim,solucao) from atendcli"), "2025-06-15 10:00:00|Comprou o forno");
  // A concluded visit is not changed nor confirmed.
  Roteiro.Limpar();
  a->DbgAgenda->setCurrentCell(Linha(a, "ANA PAULA", "11:00"), TAgendaVisita::kColunaSegunda + 2);
  a->DbgAgendaDblClick();
  a->BtConfirmadoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Visita já concluída não é possível alterar !!!"));
  // Nor is another booked from it with "&Incluir Novo".
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  a->DbHoraInicio->setText(QStringLiteral("19/06/2025 09:00"));
  EXPECT_FALSE(a->SigaDadosClick(true));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Visita já concluída não é possível alterar !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from agenda"), "1");
  // Deleted with every open receivable of its activity, told after.
  Rede("insert into recpag (documento,tipo,valorprevisto) values ('AT-00000007/25-1','2',10),('AT-00000007/25-2','2',20),"
       "('AT-00000007/25-3','4',30),('AT-00000070/25','2',40)");
  Roteiro.Responder("SIM");
  a->BtExcluirClick();
  EXPECT_EQ(V("select count(*) from agenda"), "0");
  EXPECT_EQ(V("select group_concat(documento order by documento) from recpag"), "AT-00000007/25-3,AT-00000070/25");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Exclusão de Agendamento realizado com sucesso inclusive Financeiro associado."));
  EXPECT_EQ(V("select count(*) from atendcli"), "1");
}

// A visit booked by the start of a prospect's name names the prospect
// itself (its conversion then finds the visit).
TEST_F(AgendaVisitaTela, ProspectoPeloInicioDoNome) {
  Rede("insert into clipot (fantasia,endereco,fonecomercial) values ('PADARIA DO ZE','RUA B, 2','4444-2222')");
  TAgendaVisita* a = Abrir(QStringLiteral("ANA PAULA"));
  a->BtMontarClick();
  NovaVisita(a, 0, 2, QString(), QStringLiteral("18/06/2025 09:00"));
  a->EdClientePotencial->setText(QStringLiteral("PADARIA"));
  ASSERT_TRUE(a->SigaDadosClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select fantasia from agenda"), "PADARIA DO ZE");
}

TEST_F(AgendaVisitaTela, DocumentoInexistenteEListagemDoVendedor) {
  Rede("insert into cliente (fantasia,endereco,bairro,fonecomercial) values ('MERCADO','RUA A, 1','CENTRO','3333-1111')");
  Rede("insert into clipot (fantasia,endereco,bairro,fonecomercial) values ('PADARIA','RUA B, 2','VILA','4444-2222')");
  Rede("insert into agenda (vendedor,fantasia,datainicio,datafim) values "
       "('ANA PAULA','MERCADO','2025-06-16 09:00:00',null),('ANA PAULA','PADARIA','2024-01-10 09:00:00',null),"
       "('ANA PAULA','FEITA','2025-06-17 09:00:00','2025-06-17 10:00:00'),('BETO SILVA','MERCADO','2025-06-16 09:00:00',null)");
  TAgendaVisita* a = Abrir();
  a->BtMontarClick();
  NovaVisita(a, Linha(a, "CARLA DIAS", ""), 0, QStringLiteral("MERCADO"), QStringLiteral("16/06/2025 15:00"));
  // The customer's box shows his sixteen fields, each under its caption.
  Rede("update cliente set apelido='SEU ZE',fax='3333-0000',cidade='ITU',email='m@m.br',estado='SAO PAULO',"
       "atividade='VAREJO',tipocli='BOM',referencia='PERTO DA PRACA',identidade='12.345',extra1='E1',extra2='E2',"
       "codigo='C-9',foneresidencial='9999-1111' where fantasia='MERCADO'");
  emit a->EdCliente->editingFinished();
  for (const char* campo :
       {"Contato: SEU ZE", "Endereço: RUA A, 1", "Telefone Comercial: 3333-1111", "Fone Residencial / Celular: 9999-1111",
        "Bairro: CENTRO", "Fax: 3333-0000", "Cidade: ITU", "E-Mail: m@m.br", "Estado: SAO PAULO", "Atividade: VAREJO",
        "Tipo Cliente: BOM", "Referência: PERTO DA PRACA", "Identidade: 12.345", "Extra 1: E1", "Extra 2: E2",
        "Código: C-9"})
    EXPECT_TRUE(a->GbCliente->text().contains(QString::fromUtf8(campo))) << campo << a->GbCliente->text().toStdString();
  a->DbDocumento->setText(QStringLiteral("VN-00000009/25"));
  EXPECT_FALSE(a->SigaDadosClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi encontrado Movimento com o número [VN-00000009/25]"));
  a->SaidaDadosClick();
  // The listing: the seller's open visits of every date with the address.
  Roteiro.Limpar();
  a->BtImprimirClick();
  a->CbVendedorImpressao->setCurrentIndex(-1);
  a->SigaImprimirClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, é necessário definir o nome do Vendedor !!!"));
  QStringList linhas;
  RelatorioMostrado() = [&](TRelatorio&) {
    TConsulta q(&Proceda->Tmp);
    q.SetSQL(QStringLiteral("select concat_ws('|',vendedor,cliente,endereco,bairro,telefone,data) from relmkt order by data"));
    q.Open();
    for (; !q.Eof(); q.Next()) linhas << q.Fields(0).AsString();
    linhas << Proceda->ValorSql(QStringLiteral("select concat(vendedor,'=',qtde) from totalmkt"), &Proceda->Tmp);
  };
  a->CbVendedorImpressao->setCurrentText(QStringLiteral("ANA PAULA"));
  a->SigaImprimirClick();
  RelatorioMostrado() = nullptr;
  EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(),
            "ANA PAULA|PADARIA|RUA B, 2|VILA|4444-2222|2024-01-10 09:00:00\n"
            "ANA PAULA|MERCADO|RUA A, 1|CENTRO|3333-1111|2025-06-16 09:00:00\n"
            "ANA PAULA=2");
}

TEST_F(AgendaVisitaTela, AgendaPeloTeclado) {
  Rede("update contador set Kelvar=0");
  TAgendaVisita* a = Abrir(QStringLiteral("BETO SILVA"));
  Ativar(a);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  // The window fits the screen it is maximised on: nothing in it is wider.
  if (tela.width() >= 1024) {
    EXPECT_LE(a->minimumSizeHint().width(), tela.width());
  }
  // Shown with the seller chosen: the board is built at once.
  EXPECT_EQ(a->DbgAgenda->rowCount(), 1);
  EXPECT_EQ(NomeFocado(), "DbgAgenda");
  Tecla(Qt::Key_Right);  // Tuesday
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(a->PnDados->isVisible());
  if (tela.width() >= 1024) {
    EXPECT_TRUE(a->rect().contains(a->PnDados->geometry()));
  }
  EXPECT_EQ(NomeFocado(), "EdCliente");
  Digitar("D'ÁVILA");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "EdClientePotencial");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "DbHoraInicio");
  Tecla(Qt::Key_Home);
  Digitar("170620250930");
  a->PgDados->setCurrentWidget(a->PgObservacao);
  a->EdObservacao->setFocus();
  Digitar("Levar amostras");
  Tecla(Qt::Key_G, QString(), Qt::AltModifier);  // "&Gravar"
  EXPECT_FALSE(a->PnDados->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',vendedor,fantasia,datainicio,vendagerada,observacao) from agenda"),
            "BETO SILVA|D'ÁVILA|2025-06-17 09:30:00|AT-00000001/25|Levar amostras");
  EXPECT_EQ(a->DbgAgenda->item(0, TAgendaVisita::kColunaSegunda + 1)->text(), "D'ÁVILA");
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_AGENDA");
  if (!foto.isEmpty()) {
    a->setGeometry(tela);
    a->grab().save(foto);
  }
  // Esc closes the window, which deletes itself on close.
  const QPointer<QWidget> janela(a);
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(!janela || !janela->isVisible());
}

// The filter panel by keys: the client's city (a potential client's too),
// the appointments without a seller, a broken date refused, and the filter
// dropped again; with a filter idle sellers get no row.
TEST_F(AgendaVisitaTela, FiltroPeloTeclado) {
  Rede("insert into cliente (fantasia,nome,cidade,bairro) values ('PADARIA','PADARIA LTDA','RIO','CENTRO')");
  Rede("insert into clipot (fantasia,nome,cidade) values ('BAR 10%','BAR','SANTOS')");
  Rede("insert into agenda (vendedor,fantasia,datainicio) values ('ANA PAULA','PADARIA','2025-06-16 09:00:00'),"
       "('CARLA DIAS','BAR 10%','2025-06-17 10:00:00'),(null,'LOJA','2025-06-18 11:00:00')");
  TAgendaVisita* a = Abrir();
  Ativar(a);
  a->BtMontarClick();
  const auto linhas = [a] {
    QStringList l;
    for (const TLinhaQuadro& q : a->Linhas) {
      QStringList dias;
      for (const QString& c : q.Clientes) dias << c;
      l << q.Vendedor + QLatin1Char('|') + dias.join(QString()).trimmed();
    }
    return l.join(QLatin1Char(',')).toStdString();
  };
  EXPECT_EQ(linhas(), "|LOJA,ANA PAULA|PADARIA,BETO SILVA|,CARLA DIAS|BAR 10%");
  a->BtFiltro->click();
  ASSERT_TRUE(a->PnFiltro->isVisible());
  EXPECT_EQ(NomeFocado(), "EdFiltroCliente");
  for (const char* proximo : {"EdFiltroVendedor", "EdFiltroAtividade", "EdFiltroBairro", "EdFiltroCidade"}) {
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(NomeFocado(), proximo);
  }
  Digitar("san");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));  // from "Situação" back to the client's name
  EXPECT_EQ(NomeFocado(), "EdFiltroCliente");
  Digitar("10%");
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_FILTRO_AGENDA");
  if (!foto.isEmpty()) a->grab().save(foto);
  a->SigaFiltro->click();
  EXPECT_FALSE(a->PnFiltro->isVisible());
  EXPECT_EQ(linhas(), "CARLA DIAS|BAR 10%");
  // Cleared, then only the appointments nobody was given.
  a->BtFiltro->click();
  a->LimparCampos->click();
  EXPECT_EQ(a->EdFiltroCidade->text(), "");
  a->CkSemVendedor->setFocus();
  Tecla(Qt::Key_Space, QStringLiteral(" "));
  a->SigaFiltro->click();
  EXPECT_EQ(linhas(), "|LOJA");
  // A period typed wrong is refused and the filter in force stays.
  a->BtFiltro->click();
  a->EdAgendadoDe->setFocus();
  Tecla(Qt::Key_Home);
  Digitar("310220251000");
  Roteiro.Limpar();
  EXPECT_FALSE(a->SigaFiltroClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Data Invalida !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(NomeFocado(), "EdAgendadoDe");
  a->CancelaFiltro->click();
  EXPECT_FALSE(a->Filtro.Ativo());
  EXPECT_EQ(linhas(), "|LOJA,ANA PAULA|PADARIA,BETO SILVA|,CARLA DIAS|BAR 10%");
}

}  // namespace
