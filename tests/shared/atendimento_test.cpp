// Service records opened from other screens and the conversion of a potential
// client into a customer.
#include "support/teste.h"

#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Creates the tables GerarAtendimento works on, all empty, so each test adds just the activities
// and people its case needs. ANA and MATRIZ are the values expected when a call leaves attendant
// or company blank.
class Atendimento : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("MATRIZ");
    // Each string is a table name with its columns, completed below with the InnoDB engine. The
    // engine matters: the rollback test needs tables that take part in transactions.
    for (const char* t : {
             "icatividade (recno int auto_increment primary key, nomeatividade varchar(70), responsavel varchar(40), "
             "acompanhamento blob)",
             "vendedor (recno int auto_increment primary key, apelido varchar(40), setor varchar(30))",
             "atendcli (recno int auto_increment primary key, empresa varchar(15), setor varchar(30), numero "
             "varchar(20), inicio datetime, atendente varchar(40), resumoproblema varchar(70), prioridade varchar(20), "
             "sistema varchar(20), versao varchar(20), cliente varchar(60), contato varchar(40), problema blob, "
             "responsavel varchar(40), objeto varchar(60), PrazoConclusao datetime, cobradokelvar varchar(1), "
             "total double)",
             "andamat (recno int auto_increment primary key, tipo varchar(1), numero varchar(20), atendenteorigem "
             "varchar(40), atendente varchar(40), inicio datetime, prazo datetime, Andamento blob)"})
      Sql(QStringLiteral("create table ") + QString::fromLatin1(t) + QStringLiteral(" engine=InnoDB"), Nome());
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
};

TEST_F(Atendimento, NovaAtividadeSemResponsavelCriaONomeEUsaOPadrao) {
  // The activity has blanks around its name, the client an apostrophe and the total a decimal
  // comma; the stored row must show the name trimmed, the apostrophe intact and 12.5.
  ASSERT_TRUE(Proceda->GerarAtendimento("AT-00000001/26", " Agendamento de Visita ", "NORMAL", "", "", "D'ÁVILA",
                                        "", "", "VN-00000001/26", "", "", "", "12,50", ""));
  EXPECT_EQ(V("select count(*) from icatividade where trim(nomeatividade)='Agendamento de Visita'"), "1");
  // The default responsible is read back and not spelled out here, so the later checks only demand
  // that the same name is used throughout.
  const QString responsavel = V("select responsavel from icatividade");
  EXPECT_FALSE(responsavel.isEmpty());
  // concat_ws leaves null values out, so the empty deadline is given a text of its own to stay
  // visible in the comparison.
  EXPECT_EQ(V("select concat_ws('|',empresa,setor,responsavel,cliente,resumoproblema,total,cobradokelvar,"
              "ifnull(PrazoConclusao,'sem prazo')) from atendcli"),
            "MATRIZ|Indefinido|" + responsavel + "|D'ÁVILA|Agendamento de Visita|12.5|1|sem prazo");
  // One service record brings two progress rows for the responsible, of types R and S, both with
  // the current user as origin. The order inside group_concat keeps the answer stable.
  EXPECT_EQ(V("select group_concat(concat(tipo,':',atendente,':',atendenteorigem) order by tipo) from andamat"),
            "R:" + responsavel + ":ANA,S:" + responsavel + ":ANA");
  EXPECT_TRUE(V("select Andamento from andamat limit 1").startsWith("<- Resolva ->"));
}

TEST_F(Atendimento, SeguidoresSemOResponsavelESetorDoResponsavel) {
  // Followers are kept one per line. "beto" is the responsible in another case and must be left
  // out, the blank line is skipped, and " DUDA " loses its blanks, leaving two followers.
  Sql("insert into icatividade (nomeatividade,responsavel,acompanhamento) values "
      "('Saída Interna','BETO','carla\r\nbeto\r\n\r\n DUDA ')",
      Nome());
  Sql("insert into vendedor (apelido,setor) values ('BETO','EXPEDICAO')", Nome());
  ASSERT_TRUE(Proceda->GerarAtendimento("AT-00000002/26", "Saída Interna", "NORMAL", "", "", "", "", "", "",
                                        "20/12/2026 10:00", "JOSE", "", "0", "FILIAL"));
  // Attendant and company given in the call win over ANA and MATRIZ, the sector comes from BETO's
  // row in vendedor, and the deadline is read day first.
  EXPECT_EQ(V("select concat_ws('|',empresa,setor,atendente,responsavel,PrazoConclusao) from atendcli"),
            "FILIAL|EXPEDICAO|JOSE|BETO|2026-12-20 10:00:00");
  // With carla sorted before DUDA, the expected text relies on a collation that ignores case.
  EXPECT_EQ(V("select group_concat(concat(tipo,':',atendente) order by tipo, atendente) from andamat"),
            "A:carla,A:DUDA,R:BETO,S:BETO");
}

TEST_F(Atendimento, FalhaDesfazAAtividadeInteira) {
  // Without this column the progress rows cannot be stored, so the call fails although its other
  // two tables are intact. Both must end up empty, including the activity "Nova", which was not
  // registered before.
  Sql("alter table andamat drop column Andamento", Nome());
  EXPECT_FALSE(Proceda->GerarAtendimento("AT-00000003/26", "Nova", "NORMAL", "", "", "", "", "", "", "", "", "",
                                         "0", ""));
  EXPECT_EQ(V("select count(*) from atendcli"), "0");
  EXPECT_EQ(V("select count(*) from icatividade"), "0");
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível gravar o atendimento [AT-00000003/26]"));
}

class Conversao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    QStringList colunas;
    for (const char* c : {"fantasia", "nome", "atividade", "extra1", "extra2", "ciente", "empresa", "apelido",
                          "tipocli", "planosaude", "Indicacao", "historico", "Identidade", "cpf", "cgc",
                          "inscricaoestadual", "endereco", "numero", "bairro", "codigo", "cidade", "uf", "estado",
                          "cep", "foneresidencial", "fonecomercial", "celular", "fax", "email", "vendedor",
                          "inscricaomunicipal"})
      colunas << QString::fromLatin1(c) + " varchar(60)";
    // clipot receives every shared column. cliente receives the list cut just before celular, with
    // the later columns added back by hand, so it has no column of its own for the mobile number.
    const QString comuns = colunas.join(',');
    Sql("create table clipot (recno int auto_increment primary key, nascimento date, aniversario date, " + comuns + ")",
        Nome());
    Sql("create table cliente (recno int auto_increment primary key, id_cliente int, clientedesde date, "
        "nascimento date, aniversario date, " + comuns.section(",celular", 0, 0) + ",fax varchar(60),email "
        "varchar(60),vendedor varchar(60),inscricaomunicipal varchar(60)) engine=InnoDB",
        Nome());
    // The existing customer sets the starting point: the next id_cliente after 41 is 42, and both
    // its name and its CPF serve the duplicate checks.
    Sql("insert into cliente (fantasia,id_cliente,cpf,cgc) values ('JA EXISTE',41,'123.456.789-09','')", Nome());
  }
  // ConverterCliente takes an already open query and works on its current row, so the condition
  // should select exactly one potential client.
  bool Converter(const QString& condicao) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL("select * from clipot where " + condicao);
    q.Open();
    return Proceda->ConverterCliente(q);
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
};

TEST_F(Conversao, CamposObrigatoriosTodosDeUmaVez) {
  Proceda->ListaConfigRede = QStringList{"clientebairroobriga", "clientecnpjobriga", "clientecpfobriga",
                                         "clienteenderecoobriga"};
  Proceda->ListaConfigRede.sort();
  // Both documents hold only mask punctuation and no digits, which counts as not filled in. The
  // address is present, so its rule must stay silent.
  Sql("insert into clipot (fantasia,cpf,cgc,endereco) values ('NOVO','...-','./-','RUA A')", Nome());
  EXPECT_FALSE(Converter("fantasia='NOVO'"));
  QStringList textos;
  for (const MensagemMostrada& m : Roteiro.Mensagens()) textos << m.Texto.section(" não pode", 0, 0);
  // One call reports every missing field, and in the routine's own order: CPF comes before CNPJ
  // although the settings list has them the other way round.
  EXPECT_EQ(textos, (QStringList{"ANA, CPF", "ANA, CNPJ", "ANA, Bairro"}));
  EXPECT_EQ(V("select count(*) from cliente"), "1");
}

TEST_F(Conversao, DuplicadosEGravacaoComoDigitado) {
  Sql("insert into clipot (fantasia,cpf) values ('JA EXISTE',''),('OUTRO','12345678909'),"
      "('D''ÁVILA','987.654.321-00')",
      Nome());
  Sql("update clipot set nome='Maria D''Ávila',fonecomercial='3333',celular='9999',nascimento='1980-05-04' "
      "where fantasia='D''ÁVILA'",
      Nome());
  EXPECT_FALSE(Converter("fantasia='JA EXISTE'"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, [JA EXISTE] já cadastrado em cliente !!!"));
  // The stored CPF is rewritten without punctuation so that it equals OUTRO's character by
  // character; the name differs, so only the document can stop this conversion.
  Sql("update cliente set cpf='12345678909'", Nome());
  EXPECT_FALSE(Converter("fantasia='OUTRO'"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, [12345678909] já cadastrado em cliente !!!"));
  EXPECT_TRUE(Converter("fantasia='D''ÁVILA'"));
  // The new customer gets 41 + 1 = 42, the CPF keeps its punctuation as typed, and the two phones
  // share one field as 3333/9999. The last 1 says that clientedesde is today's date.
  EXPECT_EQ(V("select concat_ws('|',id_cliente,nome,cpf,fonecomercial,nascimento,clientedesde=curdate()) from "
              "cliente where fantasia='D''ÁVILA'"),
            "42|Maria D'Ávila|987.654.321-00|3333/9999|1980-05-04|1");
  // A failed insert is a failure.
  Sql("alter table cliente drop column inscricaomunicipal", Nome());
  // The prospect has a new name and no documents, so the duplicate checks let it through and the
  // failure comes from the insert, which lacks a column.
  Sql("insert into clipot (fantasia) values ('SEM COLUNA')", Nome());
  EXPECT_FALSE(Converter("fantasia='SEM COLUNA'"));
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível converter [SEM COLUNA] em cliente"));
}

TEST_F(Conversao, OrganizadorNaAtividadeDoDocumentoOuNovaAtividade) {
  Sql("create table atendcli (recno int auto_increment primary key, objeto varchar(60))", Nome());
  Sql("insert into atendcli (recno,objeto) values (8,'Fin=VN-00000001/26[77]'),(9,'VN-00000002/26')", Nome());
  QStringList chamadas;
  // Vizinhos() hands out shared state. The copy is put back before the checks because the
  // replacement refers to the local chamadas, which is gone once the test ends.
  const ServicosVizinhos antes = Vizinhos();
  Vizinhos().ChamarModulo = [&](const QString& e, const QStringList& a) {
    chamadas << e + "(" + a.join(',') + ")";
    return true;
  };
  // The three calls cover the three outcomes. The first text is stored whole, in record 8. The
  // second is not, but without "Est=" and "[5]" it is VN-00000002/26, record 9. The third matches
  // neither way, so a new activity is asked for with the full text and the person's name.
  EXPECT_TRUE(Proceda->AbrirAtividadeTessara("Fin=VN-00000001/26[77]", "JOAO"));
  EXPECT_TRUE(Proceda->AbrirAtividadeTessara("Est=VN-00000002/26[5]", "JOAO"));
  EXPECT_TRUE(Proceda->AbrirAtividadeTessara("Est=VN-00000003/26[6]", "JOAO"));
  Vizinhos() = antes;
  EXPECT_EQ(chamadas, (QStringList{"TTessaraOrganizerGestaoAtividade.MostrarAtividade(8)",
                                   "TTessaraOrganizerGestaoAtividade.MostrarAtividade(9)",
                                   "TTessaraOrganizerGestaoAtividade.IncluirAtividade(Est=VN-00000003/26[6],JOAO)"}));
}

}  // namespace
