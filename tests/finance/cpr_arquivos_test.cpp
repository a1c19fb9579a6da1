// The ledger data module driven without a window on the private server:
// typed values, the save rule and what a save writes.
#include "support/teste.h"

#include "finance/cpr_arquivos.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Each test follows one path: grant rights and queue answers, open a title with Editar or Incluir,
// type values through Definir, then save with Gravar and read the rows back by SQL. The tests
// share this fixture's tables and the single module m, whose Tela and RecPag carry the screen
// state and the open record.
class Cpr : public TesteComBanco {
protected:
  void SetUp() override {
    // The base set-up and Conectar come first, because every Rede call below needs the private
    // database to be reachable.
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();  // creates the month's event table on first use
    // The name turns up twice in what the tests expect: in the operador column and at the start of
    // messages such as "ANA, Ano [1949] ...".
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // The double(14,4) columns read back with four decimals, so a typed 150,00 is compared as
    // "150.0000". Recno counts up by itself, which Titulo relies on to find the row it has just
    // inserted.
    Rede(QStringLiteral(
        "create table recpag (Recno int auto_increment primary key, Empresa varchar(15), Maquina varchar(2), "
        "Tipo varchar(1), CustoSecundario varchar(40), CustoPrincipal varchar(40), Historico blob, "
        "FormaPagamento varchar(30), Documento varchar(20), DataDocumento date, id_Cliente int, Cliente varchar(60), "
        "DaTaVencimento date, ValorPrevisto double(14,4), DataPagamento date, ValorReal double(14,4), "
        "ClienteConta varchar(20), NumeroDocumento varchar(30), TipoLancamento varchar(15), Conciliado varchar(3), "
        "Anexado varchar(5), DataHoraAtualizado datetime, Operador varchar(40), nf varchar(10), "
        "ValorOriginal double(14,4), DataCompetencia date, DocumentoAuxiliar varchar(20), "
        "numeroprotocolo varchar(90))"));
    Rede(QStringLiteral("create table formapag (Recno int auto_increment primary key, Descricao varchar(30), "
                        "Administracao double(6,2))"));
    Rede(QStringLiteral("create table conta (clienteconta varchar(20))"));
    Rede(QStringLiteral("create table cliente (fantasia varchar(60), juros double, multa double, diasjuros int)"));
    // These tables start empty; a test that needs a sale, a cost account or an apportionment rule
    // inserts its own row.
    for (const char* t : {"vendedor (nome varchar(60), empresa varchar(15))", "revenda (fantasia varchar(60))",
                          "fornec (fantasia varchar(60))", "indica (indicacao varchar(60))",
                          "ccustos (descricao varchar(40), tipox varchar(1))",
                          "ccustop (descricao varchar(40), ativo varchar(1), tipox varchar(1))",
                          "prisec (principal varchar(40), secundario varchar(40))",
                          "venda (numero varchar(20), nf varchar(10), tipo varchar(1))",
                          "os (numero varchar(20), nf varchar(10), tipo varchar(1))",
                          "rateio (secundario varchar(40), empresarateio varchar(15))"})
      Rede(QStringLiteral("create table ") + QString::fromLatin1(t));
    Rede(QStringLiteral("insert into conta values ('CAIXA'),('BANCO')"));
    // The doubled quote is SQL escaping, so the stored name is O'BRIEN.
    // TextosDigitadosGravadosComoDigitados needs that customer to exist, or its save would stop at
    // the customer check.
    Rede(QStringLiteral("insert into cliente (fantasia) values ('JOAO'),('O''BRIEN')"));
    // A new title is stored with tipo 2 under this setting; Transferencia changes it to 4 after
    // this set-up has run.
    m.Tela.TipoConta = QStringLiteral("2");
  }
  void TearDown() override {
    // Released before the base teardown, so its destructor runs while what the base fixture set up
    // still stands.
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  // The value comes back as text, which is why the tests compare strings such as "2" or "190.0000"
  // rather than numbers.
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  // ISO text is also how the server prints a date inside concat, so the two can be compared
  // directly.
  QString Hoje() const { return QDate::currentDate().toString(Qt::ISODate); }

  // A new receivable for JOAO on the cash account.
  void NovoTitulo(const QString& valor) {
    // A failing ASSERT returns from this helper only, and the calling test carries on. ASSERT also
    // needs a void function, so Titulo, which returns the recno, cannot use it.
    ASSERT_TRUE(m.Incluir());
    // Set on the record directly, without passing through Definir and its checks. The tests do the
    // same with dates.
    m.RecPag.TipoLancamento = QStringLiteral("NORMAL");
    ASSERT_TRUE(m.Definir(QStringLiteral("CLIENTE"), QStringLiteral("JOAO")));
    ASSERT_TRUE(m.Definir(QStringLiteral("CLIENTECONTA"), QStringLiteral("CAIXA")));
    // The amount is text as a user types it, with a decimal comma: "35,5" is stored as 35.5000 and
    // "80" works without decimals.
    ASSERT_TRUE(m.Definir(QStringLiteral("VALORPREVISTO"), valor));
  }
  // A stored title: not reconciled, issued and due today, "NORMAL" unless given.
  qint64 Titulo(QString colunas, QString valores) {
    // The search is case-sensitive. A caller that names this column must spell it exactly like
    // this, or the column is added a second time and the server rejects the insert.
    if (!colunas.contains(QLatin1String("TipoLancamento"))) {
      colunas += QStringLiteral(",TipoLancamento");
      valores += QStringLiteral(",'NORMAL'");
    }
    // Both strings go into the statement as they are, so columns and values must match in number
    // and order, and text values must bring their own quotes. Columns not named stay NULL.
    Rede(QStringLiteral("insert into recpag (Conciliado,DataDocumento,DaTaVencimento,") + colunas +
         QStringLiteral(") values ('NÃO',curdate(),curdate(),") + valores + QLatin1Char(')'));
    // The highest recno is the row just inserted, since the key grows with each insert and no
    // other insert runs in between.
    return ValorRede(QStringLiteral("select max(recno) from recpag")).toLongLong();
  }
  // Joins the details of the month's change events into one string, so a test can look for a
  // fragment without knowing which event holds it. With no such event the result is empty.
  QString Log() {
    return ValorRede(QStringLiteral("select group_concat(detalhe separator '|') from ") +
                     TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
                     QStringLiteral(" where operacao='Alteração Arquivo'"));
  }

  std::unique_ptr<TGenericoDb> m_generico;
  // Built together with the fixture, so its constructor runs before SetUp has connected to the
  // database.
  TCprArquivos m;
};

TEST_F(Cpr, ReceberPagoSemDataViraRecebidoDeHojeComOperadorELog) {
  // An open receivable with nothing paid and no payment date; the test types only the paid value
  // and expects the save to supply the rest.
  const qint64 recno = Titulo(QStringLiteral("Tipo,Cliente,ValorPrevisto,ValorReal,ClienteConta,Documento"),
                              QStringLiteral("'2','JOAO',150,0,'CAIXA','DC-00000001/26'"));
  ASSERT_TRUE(m.Editar(recno));
  ASSERT_TRUE(m.Definir(QStringLiteral("VALORREAL"), QStringLiteral("150,00")));
  ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  // Paying turns tipo 2 into 4. In SQL, concat gives NULL as soon as one part is NULL, so a
  // missing payment date or operator fails the whole comparison.
  EXPECT_EQ(ValorRede(QStringLiteral("select concat(tipo,'|',datapagamento,'|',valorreal,'|',operador) from recpag")),
            QStringLiteral("4|") + Hoje() + QStringLiteral("|150.0000|ANA"));
  // The exact time cannot be predicted, so the test checks only that the column was filled.
  EXPECT_FALSE(ValorRede(QStringLiteral("select datahoraatualizado from recpag")).isEmpty());
  const QString log = Log();
  EXPECT_TRUE(log.contains(QStringLiteral("Campo [Tipo] (2) ==>  (4)"))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Alteração Recpag (Registro=") + QString::number(recno))) << log.toStdString();
  EXPECT_EQ(m.Tela.Status0, QStringLiteral("Gravado"));
  // The saved title is added to the listing filter by its recno, which keeps it listed although
  // its tipo is no longer 2.
  EXPECT_TRUE(m.Tela.FiltroEventos.endsWith(QStringLiteral(" or recno='") + QString::number(recno) + "'"));
}

TEST_F(Cpr, TaxaDeAdministracaoPerguntada) {
  Rede(QStringLiteral("insert into formapag (descricao,administracao) values ('CARTAO',5)"));
  const struct {
    const char* resposta;
    // Planned value, then original value. The fee is 5% of 200, that is 10: "SIM" stores 190 and
    // keeps 200 as the original, while "NAO" leaves both at 200.
    const char* previsto;
  } casos[] = {{"SIM", "190.0000|200.0000"}, {"NAO", "200.0000|200.0000"}};
  for (const auto& c : casos) {
    // The selects below have no where clause, so the table may hold only the title of the current
    // round.
    Rede(QStringLiteral("delete from recpag"));
    NovoTitulo(QStringLiteral("200,00"));
    ASSERT_TRUE(m.Definir(QStringLiteral("FORMAPAGAMENTO"), QStringLiteral("CARTAO")));
    // The answer is queued before Gravar, because the question comes up while the save is running.
    Roteiro.Responder(QString::fromLatin1(c.resposta));
    ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Deseja abater o percentual de Administração da Forma de Pagamento ?")));
    EXPECT_EQ(ValorRede(QStringLiteral("select concat(valorprevisto,'|',valororiginal) from recpag")),
              QString::fromLatin1(c.previsto))
        << c.resposta;
    EXPECT_EQ(ValorRede(QStringLiteral("select concat(tipo,operador) from recpag")), QStringLiteral("2ANA"));
  }
  // The table holds one row by now, since the loop emptied it between rounds. The count of 2
  // therefore follows the two saves and not the rows in the table.
  EXPECT_EQ(m.Tela.QtdeEventos, 2);
  EXPECT_EQ(m.Tela.Legenda, QStringLiteral("Contas => 2 Eventos"));
}

TEST_F(Cpr, MudaDiaUtilLevaSabadoEDomingoParaSegunda) {
  Proceda->ListaConfigRede = {QStringLiteral("mudadiautil")};
  const QDate hoje = QDate::currentDate();
  for (int dia : {Qt::Saturday, Qt::Sunday}) {
    // The remainder gives the 0 to 6 days to the next such weekday, and the extra 7 moves it a
    // week further, so the date is 7 to 13 days ahead. From a Wednesday (3) to Saturday (6): (6 -
    // 3 + 7) % 7 = 3, plus 7 makes 10 days.
    const QDate fimDeSemana = hoje.addDays((dia - hoje.dayOfWeek() + 7) % 7 + 7);
    Rede(QStringLiteral("delete from recpag"));
    NovoTitulo(QStringLiteral("80"));
    m.RecPag.DataVencimento = fimDeSemana;
    Roteiro.Responder(QStringLiteral("SIM"));
    ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
    const QDate gravada = QDate::fromString(ValorRede(QStringLiteral("select concat(datavencimento) from recpag")), Qt::ISODate);
    EXPECT_EQ(gravada.dayOfWeek(), Qt::Monday) << dia;
    // Checking the distance as well as the weekday rules out a later Monday: Saturday moves by two
    // days, Sunday by one.
    EXPECT_EQ(fimDeSemana.daysTo(gravada), dia == Qt::Saturday ? 2 : 1);
    EXPECT_TRUE(Roteiro.Mostrou(dia == Qt::Saturday ? QStringLiteral("ficou definida para um Sábado.")
                                                    : QStringLiteral("ficou definida para um Domingo.")));
  }
}

TEST_F(Cpr, AnosAntigosRecusadosEOutroAnoPerguntado) {
  NovoTitulo(QStringLiteral("10"));
  // The refused save must select the faulty field and insert nothing, hence the count of 0 below.
  // The title stays open, and the next step goes on with the same one.
  m.RecPag.DataDocumento = QDate(1949, 5, 1);
  EXPECT_FALSE(m.Gravar());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Ano [1949] da data de emissão incorreto !!! ")));
  EXPECT_EQ(m.Tela.CampoSelecionado, QStringLiteral("DATADOCUMENTO"));
  EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from recpag")), QStringLiteral("0"));

  // Another year: asked in June, the answer "NAO" clears the due date.
  m.RecPag.DataDocumento = QDate();
  m.RecPag.DataVencimento = QDate(2025, 3, 10);
  // The module compares the due date's year with this displayed date, so the test can choose the
  // month whatever the real clock says.
  Proceda->DataDisplay.Text = QStringLiteral("15/06/2026");
  // "NAO" clears the due date, and the same save then fails on the blank date, which is why both
  // messages are expected from one Gravar.
  Roteiro.Responder(QStringLiteral("NAO"));
  EXPECT_FALSE(m.Gravar());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("O Ano da data de vencimento está diferente do ano atual")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Data Vencimento em Branco !!! ")));
  // In January and December the other year is accepted without the question.
  for (const char* dia : {"15/01/2026", "15/12/2026"}) {
    // A title left open by a refused save is used again; once a save has closed it, the next round
    // types a new one.
    if (!m.Editando) NovoTitulo(QStringLiteral("10"));
    m.RecPag.DataVencimento = QDate(2025, 3, 10);
    Proceda->DataDisplay.Text = QString::fromLatin1(dia);
    // The June question is still in the message list. Remembering the size limits the check to
    // messages from this save.
    const size_t antes = Roteiro.Mensagens().size();
    EXPECT_TRUE(m.Gravar()) << dia << Roteiro.Textos().toStdString();
    for (size_t i = antes; i < Roteiro.Mensagens().size(); ++i)
      EXPECT_FALSE(Roteiro.Mensagens()[i].Texto.contains(QStringLiteral("diferente do ano atual"))) << dia;
  }
  // One row for January and one for December, both with the 2025 date unchanged.
  EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from recpag where datavencimento='2025-03-10'")),
            QStringLiteral("2"));
}

// A transfer is a pair of rows, tipo 3 and tipo 4, tied by the same DocumentoAuxiliar. The tests
// edit the tipo 4 row and check what happens to both.
class Transferencia : public Cpr {
protected:
  void SetUp() override {
    // Must run first: it creates the tables that Titulo inserts into, and it sets TipoConta to 2,
    // which is replaced below.
    Cpr::SetUp();
    Proceda->ListaDireitos = {QStringLiteral("cprmudavalorrecebido")};
    for (const char* tipo : {"3", "4"})
      Titulo(QStringLiteral("Tipo,DocumentoAuxiliar,ValorPrevisto,ValorReal,DataPagamento,ClienteConta,TipoLancamento"),
             QStringLiteral("'%1','DOC0007',100,100,curdate(),'BANCO','DISTRIBUIDOR'").arg(QLatin1String(tipo)));
    m.Tela.TipoConta = QStringLiteral("4");
    deposito = ValorRede(QStringLiteral("select recno from recpag where tipo='4'")).toLongLong();
  }
  // Prints each row as tipo:planned/paid. The order by keeps the text stable, so the untouched
  // pair reads "3:100.0000/100.0000,4:100.0000/100.0000".
  QString Valores() {
    return ValorRede(QStringLiteral("select group_concat(concat(tipo,':',valorprevisto,'/',valorreal) order by tipo) "
                                    "from recpag"));
  }
  qint64 deposito = 0;
};

TEST_F(Transferencia, NovoValorPagoVaiParaAsDuasLinhas) {
  ASSERT_TRUE(m.Editar(deposito));
  ASSERT_TRUE(m.Definir(QStringLiteral("VALORREAL"), QStringLiteral("120,00")));
  ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  // Only the paid value was typed, yet the planned value follows it, and the tipo 3 row receives
  // both.
  EXPECT_EQ(Valores(), QStringLiteral("3:120.0000/120.0000,4:120.0000/120.0000"));
}

TEST_F(Transferencia, SalvarRecusadoNaoMexeNoParceiro) {
  ASSERT_TRUE(m.Editar(deposito));
  ASSERT_TRUE(m.Definir(QStringLiteral("VALORREAL"), QStringLiteral("120,00")));
  // Definir accepts the empty account, so the refusal comes from Gravar. The partner row must not
  // have been written by then, or the pair would disagree.
  ASSERT_TRUE(m.Definir(QStringLiteral("CLIENTECONTA"), QString()));
  EXPECT_FALSE(m.Gravar());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Conta Corrente de um evento concluído não pode ficar em Branco")));
  EXPECT_EQ(m.Tela.Foco, QStringLiteral("EContaCorrente"));
  EXPECT_EQ(Valores(), QStringLiteral("3:100.0000/100.0000,4:100.0000/100.0000"));
}

TEST_F(Transferencia, ParceiroConciliadoTravaOValor) {
  // The tipo 3 row is the partner and not the one being edited, so the module has to look it up
  // through the pair.
  Rede(QStringLiteral("update recpag set conciliado='SIM' where tipo='3'"));
  ASSERT_TRUE(m.Editar(deposito));
  // This lock acts while typing, not at the save. It also ends the edit and relists, so the row
  // must be opened again before the next check.
  EXPECT_FALSE(m.Definir(QStringLiteral("VALORREAL"), QStringLiteral("120,00")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("o documento associado a esse doc está conciliado")));
  EXPECT_FALSE(m.Editando);
  EXPECT_EQ(m.Tela.Relistagens, 1);
  // Other columns of a transfer row are locked too.
  ASSERT_TRUE(m.Editar(deposito));
  EXPECT_FALSE(m.Definir(QStringLiteral("CLIENTE"), QStringLiteral("JOAO")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não é permitido alterar esse campo nesse evento específico")));
}

// The company of the title must be one the user sees, whatever the title: an
// ordinary receivable and a transfer row alike.
TEST_F(Transferencia, EmpresaQueOUsuarioNaoVeRecusadaEmQualquerTitulo) {
  const qint64 titulo = Titulo(QStringLiteral("Tipo,Cliente,ValorPrevisto,ValorReal,ClienteConta"),
                               QStringLiteral("'2','JOAO',50,0,'CAIXA'"));
  // There is no where clause, so both transfer rows and the ordinary title now belong to FILIAL.
  Rede(QStringLiteral("update recpag set empresa='FILIAL'"));
  m.Tela.ColunaEmpresaVisivel = true;
  // The user sees MATRIZ only, while all the titles belong to FILIAL, so typing is accepted and
  // the refusal comes at the save.
  Proceda->EmpresaVisivel = {QStringLiteral("MATRIZ")};
  const struct {
    qint64 recno;
    const char* campo;
    const char* valor;
  } casos[] = {{titulo, "HISTORICO", "ALUGUEL"}, {deposito, "VALORREAL", "120,00"}};
  for (const auto& c : casos) {
    ASSERT_TRUE(m.Editar(c.recno));
    ASSERT_TRUE(m.Definir(QString::fromLatin1(c.campo), QString::fromLatin1(c.valor)));
    EXPECT_FALSE(m.Gravar()) << c.campo;
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Nome da Empresa não Cadastrado na Tabela de Grupo de Empresas !!! ")))
        << c.campo;
    EXPECT_EQ(m.Tela.CampoSelecionado, QStringLiteral("EMPRESA")) << c.campo;
    // Drops the refused edit, so the next round opens its title from the stored row.
    m.Cancelar();
  }
  EXPECT_EQ(Valores(), QStringLiteral("2:50.0000/0.0000,3:100.0000/100.0000,4:100.0000/100.0000"));
  // Seen by the user, the transfer goes through on both rows.
  Proceda->EmpresaVisivel << QStringLiteral("FILIAL");
  ASSERT_TRUE(m.Editar(deposito));
  ASSERT_TRUE(m.Definir(QStringLiteral("VALORREAL"), QStringLiteral("120,00")));
  EXPECT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valores(), QStringLiteral("2:50.0000/0.0000,3:120.0000/120.0000,4:120.0000/120.0000"));
}

TEST_F(Cpr, DocumentoVinculadoAMovimentoNaoMuda) {
  Rede(QStringLiteral("insert into venda (numero,tipo) values ('VN-00000001/26','V')"));
  // The title's document is the sale number plus "-F01", so the link must be found despite the
  // suffix.
  const qint64 recno = Titulo(QStringLiteral("Tipo,Cliente,ValorPrevisto,ClienteConta,Documento"),
                              QStringLiteral("'2','JOAO',50,'CAIXA','VN-00000001/26-F01'"));
  ASSERT_TRUE(m.Editar(recno));
  EXPECT_FALSE(m.Definir(QStringLiteral("DOCUMENTO"), QStringLiteral("OUTRO")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(
      "ANA, esse Documento está Vinculado a uma Movimentação de Estoque e não pode ser alterado, será necessário "
      "Excluir e Lançar Novamente !!!")));
  // A refused Definir leaves the old value in the open record.
  EXPECT_EQ(m.RecPag.Documento, QStringLiteral("VN-00000001/26-F01"));
  // A cancelled movement no longer holds its titles.
  Rede(QStringLiteral("update venda set tipo='C'"));
  // The same edit is still open, so the sale is looked up again on each attempt and the change to
  // tipo C takes effect at once.
  EXPECT_TRUE(m.Definir(QStringLiteral("DOCUMENTO"), QStringLiteral("OUTRO")));
  EXPECT_EQ(m.RecPag.Documento, QStringLiteral("OUTRO"));
  // Retyping an existing document asks for the duplication.
  Roteiro.Responder(QStringLiteral("NAO"));
  // Nothing has been saved, so the stored row still holds the old number while the open record
  // says OUTRO. Typing the old number back therefore counts as a duplicate, and "NAO" refuses it.
  EXPECT_FALSE(m.Definir(QStringLiteral("DOCUMENTO"), QStringLiteral("VN-00000001/26-F01")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Número de Documento já existe, confirma duplicação ?")));
}

TEST_F(Cpr, TextosDigitadosGravadosComoDigitados) {
  Proceda->ListaDireitos = {QStringLiteral("cpralterarreceberboleto")};
  NovoTitulo(QStringLiteral("35,5"));
  // Single and double quotes, a backslash, a percent sign and a backtick: characters that would be
  // changed or break the statement if the text were not escaped properly on its way to the server.
  const QString historico = QStringLiteral("D'Avila pagou \"metade\" \\ resto; 10% ` fim");
  ASSERT_TRUE(m.Definir(QStringLiteral("HISTORICO"), historico));
  ASSERT_TRUE(m.Definir(QStringLiteral("CLIENTE"), QStringLiteral("O'BRIEN")));
  ASSERT_TRUE(m.Definir(QStringLiteral("NUMERODOCUMENTO"), QStringLiteral("12'3")));
  ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede(QStringLiteral("select historico from recpag")), historico);
  EXPECT_EQ(ValorRede(QStringLiteral("select concat(cliente,'|',numerodocumento,'|',valorprevisto) from recpag")),
            QStringLiteral("O'BRIEN|12'3|35.5000"));
}

TEST_F(Cpr, ParteInexistenteOfereceOCadastro) {
  Proceda->ListaDireitos = {QStringLiteral("aeiincluircliente")};
  QStringList chamadas;
  m.AbrirModulo = [&](const QString& entrada, const QStringList& argumentos) {
    // Records the entry point and its arguments in one string, so the test can check both at once.
    chamadas << entrada + QLatin1Char(':') + argumentos.join(QLatin1Char(','));
    return false;  // the register is not there yet
  };
  NovoTitulo(QStringLiteral("10"));
  // An unknown customer is accepted while typing; the lookup and the offer to register it happen
  // in Gravar.
  ASSERT_TRUE(m.Definir(QStringLiteral("CLIENTE"), QStringLiteral("NOVO")));
  Roteiro.Responder(QStringLiteral("SIM"));
  EXPECT_FALSE(m.Gravar());
  // The comma at the end shows a second argument that is empty. Comparing the whole list also
  // proves that the register was called once.
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("TCadastroCliente.EditarCliente:NOVO,")});
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Cliente não Cadastrado, Operacao Abortada !!!")));
  // The failed save clears the name, so a customer has to be typed again before the next attempt.
  EXPECT_TRUE(m.RecPag.Cliente.isEmpty());
  // Once the register created the customer the save goes through.
  m.AbrirModulo = [&](const QString&, const QStringList&) {
    // Stands in for the register by inserting the row itself. Returning true is not enough, as the
    // customer must be found in the table.
    Rede(QStringLiteral("insert into cliente (fantasia) values ('NOVO2')"));
    return true;
  };
  ASSERT_TRUE(m.Definir(QStringLiteral("CLIENTE"), QStringLiteral("NOVO2")));
  Roteiro.Responder(QStringLiteral("SIM"));
  EXPECT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
}

TEST_F(Cpr, FormaDePagamentoNovaPeloEditor) {
  Proceda->ListaDireitos = {QStringLiteral("cprincluirfpagamento")};
  QString aberta;
  m.EditarFormaPag = [&](const QString& forma, const QString& modo) {
    aberta = forma + modo;
    // The editor hook returns nothing, so the module can learn of the new payment form only from
    // the table. A fee of 0 leaves nothing to deduct.
    Rede(QStringLiteral("insert into formapag (descricao,administracao) values ('PIX',0)"));
  };
  NovoTitulo(QStringLiteral("10"));
  ASSERT_TRUE(m.Definir(QStringLiteral("FORMAPAGAMENTO"), QStringLiteral("PIX")));
  Roteiro.Responder(QStringLiteral("SIM"));
  EXPECT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(aberta, QStringLiteral("PIXM"));
}

TEST_F(Cpr, RateioAutomaticoDesfeitoQuandoAContaPerdeARegra) {
  Rede(QStringLiteral("insert into rateio values ('ALUGUEL','')"));
  Rede(QStringLiteral("insert into ccustos values ('ALUGUEL','A')"));
  // The source title is DISTRIBUIDOR and its piece below is DISTRIBUIDO; both carry the run number
  // RTA0001. The names differ by one letter, so take care when editing them.
  const qint64 origem = Titulo(QStringLiteral("Tipo,Cliente,ValorPrevisto,CustoSecundario,DocumentoAuxiliar,TipoLancamento"),
                               QStringLiteral("'2','JOAO',90,'ALUGUEL','RTA0001','DISTRIBUIDOR'"));
  Titulo(QStringLiteral("Tipo,Cliente,ValorPrevisto,DocumentoAuxiliar,TipoLancamento"),
         QStringLiteral("'2','JOAO',30,'RTA0001','DISTRIBUIDO'"));
  m.Tela.RateioComLinhas = true;
  int rateios = 0;
  // Only counts the calls and creates no pieces, so the rows left after a save are the work of
  // Gravar alone.
  m.RatAutomatico = [&] { ++rateios; };
  // Still under the rule: the pieces go and the title keeps its run for the next one.
  ASSERT_TRUE(m.Editar(origem));
  ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  // The expected text is a single row's type followed by its run number. A surviving piece would
  // add a second entry after a comma.
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(concat(tipolancamento,documentoauxiliar)) from recpag")),
            QStringLiteral("DISTRIBUIDORRTA0001"));
  EXPECT_EQ(rateios, 1);
  // The account lost its rule: an ordinary title again.
  Rede(QStringLiteral("delete from rateio"));
  // Another rule keeps the table from being empty, so the result depends on ALUGUEL having no rule
  // and not on there being no rules.
  Rede(QStringLiteral("insert into rateio values ('OUTRA','')"));
  ASSERT_TRUE(m.Editar(origem));
  ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  // The bar with nothing after it means the run number was stored as an empty string; a NULL would
  // have made the whole concat NULL.
  EXPECT_EQ(ValorRede(QStringLiteral("select concat(tipolancamento,'|',documentoauxiliar) from recpag")),
            QStringLiteral("NORMAL|"));
}

// With apportionment rules the listing is requeried by the apportionment: a
// title edited there is named in the listing's filter, unless every save
// requeries the listing; a new title is found by the requery itself.
TEST_F(Cpr, TituloEditadoComRateioFicaNaListagem) {
  Rede(QStringLiteral("insert into rateio values ('ALUGUEL','')"));
  const qint64 titulo = Titulo(QStringLiteral("Tipo,Cliente,ValorPrevisto,ClienteConta"), QStringLiteral("'2','JOAO',40,'CAIXA'"));
  m.Tela.RateioComLinhas = true;
  int rateios = 0;
  m.RatAutomatico = [&] { ++rateios; };
  const struct {
    // The last value says whether the filter must name the title: only for an edit without
    // automatic refresh.
    bool editar, refresh, nomeado;
  } casos[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const auto& c : casos) {
    // Set again each round, because a recno added by the previous save would otherwise still be in
    // the filter.
    m.Tela.FiltroEventos = QStringLiteral("tipo='2'");
    m.Tela.RefreshAutomatico = c.refresh;
    if (c.editar) {
      ASSERT_TRUE(m.Editar(titulo));
      ASSERT_TRUE(m.Definir(QStringLiteral("HISTORICO"), QStringLiteral("ALUGUEL")));
    } else {
      NovoTitulo(QStringLiteral("10"));
    }
    const int antes = rateios;
    ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
    // The apportionment runs once per save in all three cases, although the titles themselves are
    // not on the ALUGUEL account.
    EXPECT_EQ(rateios, antes + 1);
    EXPECT_EQ(m.Tela.FiltroEventos.contains(QStringLiteral(" or recno='") + QString::number(m.RecPag.Recno) + "'"),
              c.nomeado)
        << c.editar << c.refresh << m.Tela.FiltroEventos.toStdString();
  }
}

TEST_F(Cpr, EdicaoEExclusaoTravadas) {
  // A piece of an automatic apportionment cannot be opened, whereas the DISTRIBUIDOR title it came
  // from can, as the tests above do.
  const qint64 rta = Titulo(QStringLiteral("Tipo,Cliente,ValorPrevisto,DocumentoAuxiliar,TipoLancamento"),
                            QStringLiteral("'2','JOAO',10,'RTA0001','DISTRIBUIDO'"));
  EXPECT_FALSE(m.Editar(rta));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("rateio automático")));
  const qint64 normal = Titulo(QStringLiteral("Tipo,Cliente,ValorPrevisto"), QStringLiteral("'2','JOAO',10"));
  m.Tela.AlterarAtivo = false;
  EXPECT_FALSE(m.Editar(normal));
  // Two Editar calls have been refused by now, but the count is 1, so only one of those refusals
  // counts as a cancellation.
  EXPECT_EQ(m.Tela.Cancelamentos, 1);
  m.Tela.ExcluirAtivo = false;
  // Called directly as the check that runs before a delete; false means the title must stay.
  EXPECT_FALSE(m.RecPagBeforeDelete());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("você não pode Excluir esse lançamento")));
  // Without the reconcile right, changing the flag locks the title.
  m.Tela.AlterarAtivo = true;
  m.Tela.ConciliarAtivo = false;
  // Opening the title still works without the reconcile right; the refusal comes only when the
  // flag itself is typed.
  ASSERT_TRUE(m.Editar(normal));
  EXPECT_FALSE(m.Definir(QStringLiteral("CONCILIADO"), QStringLiteral("SIM")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("você não tem direito a conciliar conta")));
}

}  // namespace
