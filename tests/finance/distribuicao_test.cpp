// The ledger data module's runs on the private server: automatic and manual
// apportionment, grouped settlement and its undo, custody, the delete with
// its archive, clones, commissions and lost funds.
#include "support/teste.h"

#include "finance/cpr_arquivos.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// GoogleTest builds a new object of this class for each test, so the screen state in m, the
// document counter and the list of authorisations start fresh. Proceda and Vizinhos() live outside
// the object: SetUp puts the operator name and the authorisation hook in place, and TearDown gives
// the previous hook back.
class Distribuicao : public TesteComBanco {
protected:
  // The order matters: the base class and the connection come first because every statement below
  // runs through them, then the tables, then the rows that go into them.
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();
    TGenericoDb& db = *m_generico;
    // The list holds pointers to member functions, so one more table needs one more entry here.
    // Each is called on the same object with nullptr as its argument.
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaRecPagEco, &TGenericoDb::CriaRateio,
                      &TGenericoDb::CriaContador, &TGenericoDb::CriaConta, &TGenericoDb::CriaCliente,
                      &TGenericoDb::CriaTmpMarca})
      (db.*cria)(nullptr);
    // These tables carry just the columns listed, so a query that names another column of one of
    // them fails in these tests.
    for (const char* t : {"formapag (recno int auto_increment primary key, descricao varchar(30), administracao double)",
                          "vendedor (nome varchar(60), empresa varchar(15))", "revenda (fantasia varchar(60))",
                          "fornec (fantasia varchar(60))", "indica (indicacao varchar(60))",
                          "ccustos (descricao varchar(40), tipox varchar(1))",
                          "ccustop (descricao varchar(40), ativo varchar(1), tipox varchar(1))",
                          "prisec (principal varchar(40), secundario varchar(40))"})
      Rede(QStringLiteral("create table if not exists ") + QString::fromLatin1(t));
    // The three names are the ones Titulo writes into its rows, so the spelling must stay the same
    // in both places. A form of payment outside this table is refused, as "CHEQUE" is further
    // down.
    Rede("insert into formapag (descricao) values ('DINHEIRO')");
    Rede("insert into conta (clienteconta) values ('CAIXA')");
    Rede("insert into cliente (fantasia) values ('JOAO')");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // The previous hook is kept so that TearDown can restore it. The replacement grants each
    // request and notes which function was asked for, which lets a test check both the number and
    // the order of requests.
    m_anterior = Vizinhos().LiberacaoAutorizacao;
    Vizinhos().LiberacaoAutorizacao = [this](const QString&, const QString& funcao, const QString&, bool, int, double,
                                             const QString&) {
      m_liberacoes << funcao;
      return true;
    };
    m.Tela.TipoConta = QStringLiteral("1");
    m.Tela.GradeHabilitada = false;
  }
  // The hook goes back first because the lambda holds this fixture's address and must not be
  // callable once the object is gone. The table creator is released before the base class tears
  // down.
  void TearDown() override {
    Vizinhos().LiberacaoAutorizacao = m_anterior;
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // The day comes from the first ten characters of the displayed date, while stored titles use the
  // server's curdate(). Comparisons between the two hold when both give the same day.
  QDate Hoje() const { return QDate::fromString(Proceda->DataDisplay.Text.left(10), QStringLiteral("dd/MM/yyyy")); }
  // A stored title: kind, expected and paid amounts, extra columns.
  qint64 Titulo(const char* tipo, double previsto, double pago = 0, QString colunas = QString(),
                QString valores = QString()) {
    // The entry type is added just when the caller has not named it, since an insert that lists a
    // column twice is rejected. The test is case-sensitive, and both extra strings must begin with
    // a comma because they are appended to lists already begun.
    if (!colunas.contains(QLatin1String("TipoLancamento"))) {
      colunas += QStringLiteral(",TipoLancamento");
      valores += QStringLiteral(",'NORMAL'");
    }
    // A paid amount above zero also gives a payment date three days ago; otherwise the date is
    // null. The counter rises before use, so the first title of a test is DC-1 and the second
    // DC-2, which later expectations rely on.
    Rede(QStringLiteral("insert into recpag (Tipo,ValorPrevisto,ValorReal,DataPagamento,Cliente,ClienteConta,"
                        "FormaPagamento,Documento,DataDocumento,DaTaVencimento,Conciliado,Empresa") +
         colunas + QStringLiteral(") values ('%1',%2,%3,%4,'JOAO','CAIXA','DINHEIRO','DC-%5',curdate(),curdate(),")
                       .arg(QString::fromLatin1(tipo))
                       .arg(previsto)
                       .arg(pago)
                       .arg(pago > 0 ? QStringLiteral("curdate()-interval 3 day") : QStringLiteral("null"))
                       .arg(++m_documentos) +
         QStringLiteral("'NÃO','MATRIZ'") + valores + QLatin1Char(')'));
    // The highest recno is the row just inserted as long as nothing else writes to recpag in
    // between.
    return V("select max(recno) from recpag").toLongLong();
  }
  // The result is dereferenced without a check, so the recno must belong to an existing row.
  TTitulo Ler(qint64 recno) { return *m.Dados().Ler(recno); }

  std::unique_ptr<TGenericoDb> m_generico;
  TCprArquivos m;
  int m_documentos = 0;
  // Function names in the order in which authorisation was requested.
  QStringList m_liberacoes;
  decltype(Vizinhos().LiberacaoAutorizacao) m_anterior;
};

// The two ALUGUEL rules leave EmpresaRateio blank and apply to a title of MATRIZ, while the AGUA
// rule names OUTRA and does not. With 60 and 40 percent, a title of 1000 gives pieces of 600 and
// 400.
TEST_F(Distribuicao, RateioAutomaticoPorRegrasDaEmpresaDoTitulo) {
  Rede("insert into rateio (EmpresaRateio,secundario,Empresa,PrincipalRatiar,SecundarioRatiar,Percentual) values "
       "('','ALUGUEL','FILIAL A','LOJA A','ALUGUEL A',60),('','ALUGUEL','FILIAL B','LOJA B','ALUGUEL B',40),"
       "('OUTRA','AGUA','FILIAL A','LOJA A','AGUA A',100)");
  // A different operator from the one set in SetUp shows that the title and its pieces take the
  // name current at the time of the run.
  Proceda->ApelidoUsuario.Text = QStringLiteral("BIA");
  const qint64 t = Titulo("1", 1000, 0, ",CustoSecundario", ",'ALUGUEL'");
  // The save of a title whose chart account has rules apportions it.
  m.Tela.RateioComLinhas = true;
  ASSERT_TRUE(m.Editar(t));
  ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag where tipolancamento='DISTRIBUIDO'"), "2");
  // The run number is generated, so it is read back from the title and used to build the expected
  // text. The title and its pieces share it in documentoauxiliar, and each piece's documento adds
  // its position and the total, such as -001/002.
  const QString numero = V(QStringLiteral("select documentoauxiliar from recpag where recno=%1").arg(t));
  EXPECT_TRUE(numero.startsWith("RTA-")) << numero.toStdString();
  EXPECT_EQ(V(QStringLiteral("select concat(tipolancamento,operador) from recpag where recno=%1").arg(t)),
            "DISTRIBUIDORBIA");
  // The title was open with type 1, yet its pieces are stored as type 3, reconciled, with the paid
  // amount equal to the expected one. Sorting by documento makes the joined text stable.
  EXPECT_EQ(V("select group_concat(concat(documento,'|',valorprevisto,'|',valorreal,'|',tipo,conciliado,'|',empresa,"
              "'|',custoprincipal,'|',operador,'|',documentoauxiliar) order by documento separator ';') from recpag "
              "where tipolancamento='DISTRIBUIDO'"),
            QStringLiteral("%1-001/002|600.0000|600.0000|3SIM|FILIAL A|LOJA A|BIA|%1;"
                           "%1-002/002|400.0000|400.0000|3SIM|FILIAL B|LOJA B|BIA|%1")
                .arg(numero));
  // Saved again, the title rebuilds its pieces under the same number.
  m.RecPag = Ler(t);
  // The method works on m.RecPag, so the title is read again first to pick up what the save
  // changed. A count still at 2, not 4, shows that the earlier pieces were replaced.
  m.EfetivarRateioAutomatico();
  EXPECT_EQ(V("select count(*) from recpag where tipolancamento='DISTRIBUIDO'"), "2");
  // A piece starts no run; a rule of another company apportions nothing.
  const qint64 peca = V("select max(recno) from recpag").toLongLong();
  // The highest recno now belongs to a piece, whose own entry type is DISTRIBUIDO.
  m.RecPag = Ler(peca);
  m.EfetivarRateioAutomatico();
  // Titulo stores MATRIZ as the company, so the AGUA rule for OUTRA does not match and the title
  // stays NORMAL.
  const qint64 agua = Titulo("1", 300, 0, ",CustoSecundario", ",'AGUA'");
  m.RecPag = Ler(agua);
  m.EfetivarRateioAutomatico();
  EXPECT_EQ(V("select count(*) from recpag where tipolancamento='DISTRIBUIDO'"), "2");
  EXPECT_EQ(V(QStringLiteral("select tipolancamento from recpag where recno=%1").arg(agua)), "NORMAL");
  // Lost funds have no settled kind: refused, nothing written.
  const qint64 perdido = Titulo("8", 300, 0, ",CustoSecundario", ",'ALUGUEL'");
  m.RecPag = Ler(perdido);
  m.EfetivarRateioAutomatico();
  EXPECT_TRUE(Roteiro.Mostrou("lançamentos do tipo [8]")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag where tipolancamento='DISTRIBUIDO'"), "2");
}

// The title of 150 is split by hand. Opening gives one line with the whole amount, and the run is
// enabled just while the lines add up to 150: lowering the line to 100 disables it, and a second
// line of 50 enables it again.
TEST_F(Distribuicao, LinhasDeTrabalhoTotaisERecusas) {
  const qint64 t = Titulo("1", 150);
  m.AbrirDistribuicao(ModoDistribuicao::Distribuir, Ler(t), 150);
  ASSERT_EQ(m.Distr.Linhas.size(), 1u);
  EXPECT_DOUBLE_EQ(m.Distr.Linhas[0].ValorPrevisto, 150);
  EXPECT_EQ(m.Distr.Linhas[0].TipoLancamento, "DISTRIBUIDO");
  EXPECT_TRUE(m.Distr.ExecutaHabilitado);
  ASSERT_TRUE(m.ArqDistrDefinir("VALORPREVISTO", "100"));
  EXPECT_FALSE(m.Distr.ExecutaHabilitado);
  // A payment date copies the expected amount into the paid one.
  ASSERT_TRUE(m.ArqDistrDefinir("DATAPAGAMENTO", Hoje().toString("dd/MM/yyyy")));
  EXPECT_DOUBLE_EQ(m.Distr.Linhas[0].ValorReal, 100);
  // A line with a payment date needs a paid amount, so clearing the amount that the date had
  // filled in makes the save fail.
  m.Distr.Linhas[0].ValorReal = 0;
  EXPECT_FALSE(m.ArqDistrGravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA Valor Realizado em Branco !!!"));
  const struct {
    const char* campo;
    const char* texto;
    const char* mensagem;
  } casos[] = {{"VALORPREVISTO", "0", " Valor Previsto zerado !!!"},
               {"VALORPREVISTO", "-5", " Valor Previsto não pode ser negativo !!!"},
               {"FORMAPAGAMENTO", "CHEQUE", ", Forma de Pagamento não Cadastrada !!!"}};
  // Every field is set back before a case so that one wrong value at a time reaches the save. With
  // the payment date cleared, the refusal for a blank paid amount does not hide the message being
  // tested.
  for (const auto& c : casos) {
    m.Distr.Linhas[0].DataPagamento = QDate();
    m.Distr.Linhas[0].ValorPrevisto = 100;
    m.Distr.Linhas[0].ValorReal = 100;
    m.Distr.Linhas[0].FormaPagamento = "DINHEIRO";
    ASSERT_TRUE(m.ArqDistrDefinir(c.campo, QString::fromUtf8(c.texto)));
    EXPECT_FALSE(m.ArqDistrGravar()) << c.texto;
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << c.mensagem;
  }
  // The last case left "CHEQUE" in the line, which would still be refused. The date is set before
  // the amount is entered again, so that the line is saved as a paid one.
  m.Distr.Linhas[0].FormaPagamento = "DINHEIRO";
  m.Distr.Linhas[0].DataPagamento = Hoje();
  ASSERT_TRUE(m.ArqDistrDefinir("VALORPREVISTO", "100"));
  ASSERT_TRUE(m.ArqDistrGravar()) << Roteiro.Textos().toStdString();
  // A paid line of a type 1 title takes type 3, and 150 less 100 leaves 50,00 to distribute.
  EXPECT_EQ(m.Distr.Linhas[0].Tipo, "3");
  EXPECT_EQ(m.Distr.LBRestante, "50,00");
  // The new line proposes the remainder, 50, which brings the total back to 150.
  m.ArqDistrAfterInsert();
  EXPECT_DOUBLE_EQ(m.Distr.Linhas[1].ValorPrevisto, 50);
  EXPECT_TRUE(m.Distr.ExecutaHabilitado);
}

// Three titles of 100, 50 and 30 are settled by one new row of 180 and then released again. The
// third was already paid three days ago, so the undo has to bring back two different states.
TEST_F(Distribuicao, BaixaAgrupadaEDesfazer) {
  const qint64 a = Titulo("1", 100), b = Titulo("1", 50), pago = Titulo("1", 30, 30);
  // A marked title that is not "NORMAL" stops the run before anything is written.
  const qint64 rateado = Titulo("1", 10, 0, ",TipoLancamento", ",'DISTRIBUIDOR'");
  m.Distr.Marcas = {a, rateado};
  m.AbrirDistribuicao(ModoDistribuicao::Distribuir, Ler(a), 110);
  EXPECT_FALSE(m.ExecutaDistribuicao());
  EXPECT_TRUE(Roteiro.Mostrou("não é do tipo Normal e não pode ser distribuído")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag where documentoauxiliar like 'DT-%'"), "0");
  m.Distr.Marcas = {a, b, pago};
  // The total is the sum of the marked titles: 100 + 50 + 30 = 180.
  m.AbrirDistribuicao(ModoDistribuicao::Distribuir, Ler(a), 180);
  ASSERT_TRUE(m.ArqDistrDefinir("DATAPAGAMENTO", Hoje().toString("dd/MM/yyyy")));
  ASSERT_TRUE(m.ArqDistrDefinir("NUMERODOCUMENTO", "CH 77"));
  ASSERT_TRUE(m.ArqDistrGravar()) << Roteiro.Textos().toStdString();
  // The run returns its number on success and an empty optional on refusal, so the same result
  // serves as the success test and as the key for the checks below.
  const std::optional<QString> numero = m.ExecutaDistribuicao();
  ASSERT_TRUE(numero) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(numero->startsWith("DT-"));
  EXPECT_TRUE(Roteiro.Mostrou("Todos os Valores Foram Distribuidos. Número " + *numero));
  // The filter on documento is needed because the title refused above is also a DISTRIBUIDOR row.
  EXPECT_EQ(V("select concat(count(*),'|',sum(valorprevisto),'|',min(tipo),'|',min(numerodocumento),'|',"
              "min(documento)) from recpag where tipolancamento='DISTRIBUIDOR' and documento like 'DT-%'"),
            "1|180.0000|3|CH 77|" + *numero);
  const QString hoje = Hoje().toString(Qt::ISODate);
  // concat_ws leaves null values out, so a short result tells that columns are null. After the
  // undo "1|NORMAL|NÃO" means that the paid amount, the payment date and the auxiliary document
  // are all null, since a zero amount would appear as 0.0000.
  const auto estado = [this](qint64 r) {
    return V(QStringLiteral("select concat_ws('|',tipo,tipolancamento,conciliado,valorreal,datapagamento,"
                            "documentoauxiliar) from recpag where recno=%1")
                 .arg(r));
  };
  EXPECT_EQ(estado(a), "3|DISTRIBUIDO|SIM|100.0000|" + hoje + "|" + *numero + "{M}");
  EXPECT_EQ(estado(b), "3|DISTRIBUIDO|SIM|50.0000|" + hoje + "|" + *numero + "{M}");
  // The payment date is left unchecked here. The title that was paid beforehand ends in "{M}$"
  // where the open ones end in "{M}", and it is the one that stays paid after the undo.
  EXPECT_TRUE(estado(pago).startsWith("3|DISTRIBUIDO|SIM|30.0000|"));
  EXPECT_TRUE(estado(pago).endsWith(*numero + "{M}$"));
  // The marks in the temporary database must be gone after the run.
  EXPECT_EQ(Valor("select count(*) from marca", Proceda->Tmp.Database), "0");
  // Undone from one of the settled titles.
  Roteiro.Responder("SIM");
  // The confirmation is queued before the call. Starting from b alone still restores a and the
  // paid title, and removes the row of 180.
  ASSERT_TRUE(m.DesfazerDistribuicao(Ler(b)));
  EXPECT_EQ(V("select count(*) from recpag where documento like 'DT-%'"), "0");
  EXPECT_EQ(estado(a), "1|NORMAL|NÃO");
  EXPECT_EQ(estado(b), "1|NORMAL|NÃO");
  // The title paid before the run keeps type 3, its 30 and its original date of three days ago,
  // not the date of the settlement.
  EXPECT_EQ(estado(pago), "3|NORMAL|NÃO|30.0000|" + Hoje().addDays(-3).toString(Qt::ISODate));
}

// A commission of type 5 is settled by a row of type 6, paid in full although the test enters no
// payment date. The second half covers a run that fails after it has begun to write.
TEST_F(Distribuicao, ComissoesDaoPagamentoTipoSeisERateioQueFalhaNaoDeixaPeca) {
  const qint64 c = Titulo("5", 40);
  m.Tela.TipoConta = "5";
  m.Distr.Marcas = {c};
  m.AbrirDistribuicao(ModoDistribuicao::Distribuir, Ler(c), 40);
  ASSERT_TRUE(m.ArqDistrGravar()) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(m.ExecutaDistribuicao());
  EXPECT_EQ(V("select concat(tipo,conciliado,valorreal) from recpag where tipolancamento='DISTRIBUIDOR'"),
            "6SIM40.0000");
  // Apportionment: the second piece fails, so none stays and the title is unchanged.
  Rede("create trigger recusa_falha before insert on recpag for each row "
       "begin if new.custoprincipal='FALHA' then signal sqlstate '45000' set message_text='recusado'; end if; end");
  m.Tela.TipoConta = "1";
  // The 90 is split into 60 typed by hand and 30 proposed by ArqDistrAfterInsert. The trigger
  // refuses the second piece by its cost centre, after the first one has gone in.
  const qint64 t = Titulo("1", 90);
  m.AbrirDistribuicao(ModoDistribuicao::Ratiar, Ler(t), 90);
  ASSERT_TRUE(m.ArqDistrDefinir("VALORPREVISTO", "60"));
  ASSERT_TRUE(m.ArqDistrGravar());
  m.ArqDistrAfterInsert();
  ASSERT_TRUE(m.ArqDistrDefinir("CUSTOPRINCIPAL", "FALHA"));
  ASSERT_TRUE(m.ArqDistrGravar());
  ASSERT_TRUE(m.Distr.ExecutaHabilitado);
  EXPECT_FALSE(m.ExecutaDistribuicao());
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível incluir o lançamento [2] operação será abortada")) << Roteiro.Textos().toStdString();
  // The first piece was accepted by the trigger, so a count of zero shows that it was taken back
  // when the second failed.
  EXPECT_EQ(V("select count(*) from recpag where documentoauxiliar like 'RT-%'"), "0");
  EXPECT_EQ(V(QStringLiteral("select concat_ws('|',tipolancamento,documentoauxiliar) from recpag where recno=%1").arg(t)),
            "NORMAL");
  // Without the failing centre the pieces go in settled and reconciled.
  m.Distr.Linhas[1].CustoPrincipal = "LOJA";
  // The work lines survive the failed run, so changing one cost centre is enough to run again.
  const std::optional<QString> numero = m.ExecutaDistribuicao();
  ASSERT_TRUE(numero);
  // The pieces refer to the title's own document: it is the second title of this test, hence DC-2.
  EXPECT_EQ(V("select group_concat(concat(valorprevisto,'|',valorreal,'|',tipo,conciliado,'|',numerodocumento) "
              "order by recno separator ';') from recpag where tipolancamento='DISTRIBUIDO' and documentoauxiliar like 'RT-%'"),
            "60.0000|60.0000|3SIM|Ref:[DC-2];30.0000|30.0000|3SIM|Ref:[DC-2]");
  EXPECT_EQ(V(QStringLiteral("select concat(tipolancamento,documentoauxiliar) from recpag where recno=%1").arg(t)),
            "DISTRIBUIDOR" + *numero);
  Roteiro.Responder("SIM");
  ASSERT_TRUE(m.DesfazerRateio(Ler(t)));
  EXPECT_EQ(V("select count(*) from recpag where documentoauxiliar like 'RT-%'"), "0");
  EXPECT_EQ(V(QStringLiteral("select tipolancamento from recpag where recno=%1").arg(t)), "NORMAL");
}

// A title of 1000 due in 30 days is discounted at a rate of 3,00: the loss is 30 and the net
// amount 970. The simulation fills the figures, and the run afterwards writes them to the stored
// title.
TEST_F(Distribuicao, CustodiaSimulaEMarcaRecebido) {
  m.Tela.TipoConta = "2";
  const qint64 t = Titulo("2", 1000, 0, ",NumeroDocumento", ",'CH 1'");
  Rede(QStringLiteral("update recpag set datavencimento=curdate()+interval 30 day where recno=%1").arg(t));
  const TTitulo titulo = Ler(t);
  m.AbrirDistribuicao(ModoDistribuicao::Custodia, titulo, 0);
  TTitulo linha;
  // In a custody line Empresa holds the recno of the title as text, not a company name.
  linha.Empresa = QString::number(t);
  linha.Documento = titulo.Documento;
  linha.DataVencimento = titulo.DataVencimento;
  linha.ValorPrevisto = 1000;
  m.Distr.Linhas.push_back(linha);
  // The line is pushed straight into the list, so the total has to be set by hand to match it.
  m.Distr.CustodiaTotal = 1000;
  const QString dia = Hoje().toString("dd/MM/yyyy");
  // A rate of exactly zero is refused as well, and the focus moves to the rate field.
  EXPECT_FALSE(m.SimularCustodia(dia, "0,00", "CAIXA", "DINHEIRO"));
  EXPECT_TRUE(Roteiro.Mostrou("Taxa de Juros diária da Custódia não pode ser menor que zero !!!"));
  EXPECT_EQ(m.Tela.Foco, "TaxaCustodia");
  // The paid amount cannot be typed in custody mode.
  EXPECT_FALSE(m.ArqDistrDefinir("VALORREAL", "5"));
  ASSERT_TRUE(m.SimularCustodia(dia, "3,00", "CAIXA", "DINHEIRO"));
  EXPECT_DOUBLE_EQ(m.Distr.CustodiaLiquido, 970);
  EXPECT_DOUBLE_EQ(m.Distr.CustodiaPerda, 30);
  // A title moved since it was gathered undoes the run.
  Rede(QStringLiteral("update recpag set tipo='8' where recno=%1").arg(t));
  EXPECT_FALSE(m.ExecutaDistribuicao());
  EXPECT_TRUE(Roteiro.Mostrou("foi alterado por outro usuário"));
  EXPECT_EQ(V(QStringLiteral("select concat_ws('|',tipo,valorreal) from recpag where recno=%1").arg(t)), "8|0.0000");
  Rede(QStringLiteral("update recpag set tipo='2' where recno=%1").arg(t));
  // With the type back at 2 the same lines run without a new simulation. The title becomes type 4
  // and its paid amount is the net 970, not the expected 1000.
  ASSERT_TRUE(m.ExecutaDistribuicao());
  EXPECT_EQ(V(QStringLiteral("select concat_ws('|',tipo,valorreal,datapagamento,clienteconta,formapagamento,operador) "
                             "from recpag where recno=%1")
                  .arg(t)),
            "4|970.0000|" + Hoje().toString(Qt::ISODate) + "|CAIXA|DINHEIRO|ANA");
}

// The order of the cases matters because several checks count all rows of recpag: each group must
// leave the table empty for the next one.
TEST_F(Distribuicao, ExclusaoDireitosLiberacaoArquivoEPecas) {
  m.Tela.TipoConta = "2";
  const qint64 t = Titulo("2", 80);
  m.Tela.ExcluirAtivo = false;
  EXPECT_FALSE(m.Excluir(t));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você não pode Excluir esse lançamento, Verifique com o supervisor !!!"));
  m.Tela.ExcluirAtivo = true;
  // With this setting on, a delete asks for authorisation. An ordinary title of type 2 and a
  // reconciled one ask under different function names, once each.
  Proceda->ListaConfigRede = {QStringLiteral("confirmaexclusaocomsenha")};
  const qint64 conciliado = Titulo("2", 90);
  Rede(QStringLiteral("update recpag set conciliado='SIM' where recno=%1").arg(conciliado));
  ASSERT_TRUE(m.Excluir(t));
  ASSERT_TRUE(m.Excluir(conciliado));
  EXPECT_EQ(m_liberacoes, QStringList({"CprExcluirReceber", "CprExcluirConciliado"}));
  // A deleted title is copied to recpageco with status E and the operator's name. isnull turns the
  // missing payment date into a visible 1, as concat_ws would otherwise drop it.
  EXPECT_EQ(V("select group_concat(concat_ws('|',valorprevisto,status,quem,isnull(datapagamento)) order by recno) "
              "from recpageco"),
            "80.0000|E|ANA|1,90.0000|E|ANA|1");
  EXPECT_FALSE(V("select min(quando) from recpageco").isEmpty());
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  // An automatic apportionment's title takes its pieces along.
  Proceda->ListaConfigRede.clear();
  const qint64 distribuidor = Titulo("2", 100, 0, ",DocumentoAuxiliar", ",'RTA-00001/26'");
  // Titulo stored the row as NORMAL, so it is turned into the distributor here. The shared number
  // in documentoauxiliar ties it to the two pieces.
  Rede(QStringLiteral("update recpag set tipolancamento='DISTRIBUIDOR' where recno=%1").arg(distribuidor));
  Titulo("4", 60, 60, ",DocumentoAuxiliar,TipoLancamento", ",'RTA-00001/26','DISTRIBUIDO'");
  Titulo("4", 40, 40, ",DocumentoAuxiliar,TipoLancamento", ",'RTA-00001/26','DISTRIBUIDO'");
  ASSERT_TRUE(m.Excluir(distribuidor));
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  // A transfer whose partner is reconciled needs "cprdocexcluir".
  m.Tela.TipoConta = "3";
  const qint64 saque = Titulo("3", 200, 200, ",DocumentoAuxiliar", ",'DOC-1'");
  Titulo("4", 200, 200, ",DocumentoAuxiliar", ",'DOC-1'");
  // The table was empty before this pair, so the condition on type 4 touches the partner alone.
  Rede("update recpag set conciliado='SIM' where tipo='4'");
  EXPECT_FALSE(m.Excluir(saque));
  EXPECT_TRUE(Roteiro.Mostrou("o documento associado a esse doc está conciliado e você não tem direito"));
  EXPECT_EQ(V("select count(*) from recpag"), "2");
  // The right lifts the refusal, but the delete of both sides still asks for confirmation, so an
  // answer has to be queued.
  Proceda->ListaDireitos = {QStringLiteral("cprdocexcluir")};
  Roteiro.Responder("SIM");
  ASSERT_TRUE(m.Excluir(saque)) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("será tambem excluído o documento associado a este doc confirma ?"));
  EXPECT_EQ(V("select count(*) from recpag"), "0");
}

// Interest is compounded from one clone to the next: 100 at 10 percent gives 110, then 121, then
// 133.10.
TEST_F(Distribuicao, ClonesComJurosMensais) {
  m.Tela.TipoConta = "2";
  const qint64 t = Titulo("2", 100, 0, ",Historico", ",'MENSALIDADE'");
  RegrasDistribuicao::TPedidoClone p;
  p.Quantidade = 3;
  p.Juros = 10;
  const TTitulo fonte = Ler(t);
  ASSERT_TRUE(m.Clonar(fonte, p));
  const QDate venc = fonte.DataVencimento;
  QStringList esperado;
  const char* valores[] = {"110.0000", "121.0000", "133.1000"};
  for (int i = 1; i <= 3; ++i)
    esperado << QStringLiteral("%1-C0%2|%3|%4|2|NÃO")
                    .arg(fonte.Documento)
                    .arg(i)
                    .arg(QString::fromLatin1(valores[i - 1]),
                         RegrasDistribuicao::DiaDoMes(venc.day(), venc, i).toString(Qt::ISODate));
  // The expected due dates come from DiaDoMes itself, so this checks that Clonar uses that rule,
  // not the rule's own calendar arithmetic. Rows above the source's recno are the clones.
  EXPECT_EQ(V(QStringLiteral("select group_concat(concat_ws('|',documento,valorprevisto,datavencimento,tipo,"
                             "conciliado) order by recno separator ';') from recpag where recno>%1")
                  .arg(t)),
            esperado.join(';'));
  // The history text reaches every title under the conditions.
  ASSERT_TRUE(m.MarcarHistorico("REVISADO", "", "tipo='2'", ""));
  // The new text is added on a line of its own after the old history, which is kept.
  EXPECT_EQ(V(QStringLiteral("select historico from recpag where recno=%1").arg(t)), "MENSALIDADE\r\nREVISADO");
}

// GravarComissao picks the kind by the payment date: with one, the 25 is stored as type 6 and
// fully paid even though ValorReal was not filled in; without one, it is type 5 with nothing paid.
TEST_F(Distribuicao, ComissaoEFundosPerdidos) {
  m.Tela.TipoConta = "5";
  TTitulo c;
  c.Empresa = "MATRIZ";
  c.Tipo = "5";
  c.Cliente = "CARLOS";
  c.Documento = "DC-9";
  c.DataDocumento = Hoje();
  c.DataVencimento = Hoje();
  c.DataPagamento = Hoje();
  c.ValorPrevisto = 25;
  c.TipoLancamento = "NORMAL";
  c.Conciliado = "NÃO";
  c.ClienteConta = "CAIXA";
  c.FormaPagamento = "DINHEIRO";
  ASSERT_TRUE(m.GravarComissao(c, false)) << Roteiro.Textos().toStdString();
  c.DataPagamento = QDate();
  ASSERT_TRUE(m.GravarComissao(c, false));
  EXPECT_EQ(V("select group_concat(concat(tipo,'|',valorreal) order by recno) from recpag"), "6|25.0000,5|0.0000");
  // Lost funds: the day before the due date asks the supervisor question.
  m.Tela.TipoConta = "2";
  const struct {
    int diasAteVencer;
    bool pergunta;
  } casos[] = {{0, false}, {1, true}};
  for (const auto& k : casos) {
    const qint64 t = Titulo("2", 70);
    Rede(QStringLiteral("update recpag set datavencimento=curdate()+interval %1 day where recno=%2")
             .arg(k.diasAteVencer)
             .arg(t));
    m.RecPag = Ler(t);
    // The message count is taken before the call so that each pass measures just its own
    // questions.
    const size_t antes = Roteiro.Mensagens().size();
    // Answers are queued in the order of the questions: a title due tomorrow needs two, one due
    // today needs one.
    if (k.pergunta) Roteiro.Responder("SIM");
    Roteiro.Responder("SIM");
    ASSERT_TRUE(m.EnviarPerdido()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Roteiro.Mensagens().size() - antes, k.pergunta ? 2u : 1u) << k.diasAteVencer;
    EXPECT_EQ(V(QStringLiteral("select tipo from recpag where recno=%1").arg(t)), "8");
    m.Tela.TipoConta = "8";
    Roteiro.Responder("SIM");
    ASSERT_TRUE(m.AtivarPerdido()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V(QStringLiteral("select tipo from recpag where recno=%1").arg(t)), "2");
    // The screen was switched to kind 8 to reactivate the title, so the next pass needs it back at
    // 2.
    m.Tela.TipoConta = "2";
  }
}

}  // namespace
