// The stock adjustment worksheet on the private server: the count file read
// into rows, scans, captures, listings, and the posting as internal entry
// and exit documents with the grid cells brought to the quantities typed.
#include "../ajuste_teste.h"

#include <memory>

#include "platform/sonda_banco.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/escrita_rede.h"
#include "stock/dados/ajuste_dados.h"

namespace {

// The tests fill a worksheet in the local database by file, scan, capture or direct insert, and
// compare it, or post it to the network database and check the documents, lines and balances.
// Between calls the state lives in the tables, not in objects: Dados makes a new TAjusteDados each
// time. Postar reads the worksheet's rows and posts them inside one write, so grid quantities
// staged for terminal A1 must be in place before it is called.
class AjusteDados : public TesteAjuste {
protected:
  TAjusteDados Dados() { return TAjusteDados(Proceda->VarnelLocal, Proceda->VarnelRede); }
  TParametrosAjuste Parametros() {
    TParametrosAjuste p;
    p.Operador = QStringLiteral("ANA");
    p.Terminal = QStringLiteral("A1");
    p.TabelaTerminal = Staging();
    p.Data = QDate(2026, 12, 13);
    return p;
  }
  // Posts the worksheet in one write; false when it failed (rolled back).
  bool Postar(TResultadoAjuste* resultado = nullptr) {
    // Confirmar comes only after the whole posting has returned; an exception leaves the block
    // with the write unconfirmed. The caller's result is filled in last, so a failed posting does
    // not touch it. Errors other than ErroBanco are passed on to the test.
    try {
      EscritaRede escrita;
      const TResultadoAjuste r = PostarAjuste(escrita, Dados().Linhas(), Parametros());
      escrita.Confirmar();
      if (resultado) *resultado = r;
      return true;
    } catch (const ErroBanco&) {
      return false;
    }
  }
  QString Documentos() {
    return ValorRede("select group_concat(concat_ws('|',tipo,cliente,vendedor,operador,empresa) order by recno "
                     "separator ' ; ') from venda");
  }
  QString Linhas(const QString& tipo) {
    // concat_ws skips nulls but keeps empty texts, so the two look different here: an empty
    // factory code shows as "||", a null one leaves no gap.
    return ValorRede("select group_concat(concat_ws('|',codigo,cast(qtde as signed),descricao,unidade,"
                     "codigofornecedor,detalhada) order by recno separator ' ; ') from vendadet where tipo='" +
                     tipo + "'");
  }
};

// The difference is counted minus current, and the value is the difference times the price: 12 - 5
// = 7 at 2.5 gives 17.50, 12 - 20 = -8 at 3 gives -24, and an unreadable count taken as 0 gives -5
// and -12.50.
TEST_F(AjusteDados, ContagemPorCodigoOuFabricaQuantidadeInvalidaECodigoDesconhecido) {
  Produto("78912345678", 5, 2.5);
  Produto("0000042", 20, 3, "7891234567895");
  QStringList naoEncontrados;
  const QStringList arquivo{QStringLiteral("78912345678   000012"),   // by code, blanks after it
                            QStringLiteral("7891234567895 000012"),   // by factory code
                            QStringLiteral("78912345678   00AB12"),   // letters: 0
                            QStringLiteral("9999999999999 000003")};  // unknown
  const int escritas = Dados().Importar(arquivo, QStringLiteral("LOJA"), Dados().Posicoes(),
                                        [&](const QString& c) { naoEncontrados << c; });
  EXPECT_EQ(escritas, 3);
  // An unknown code is reported as cut from the file, trailing blank included, and writes no row.
  EXPECT_EQ(naoEncontrados, QStringList{QStringLiteral("9999999999999 ")});
  // The product found by factory code is stored under its own code 0000042, and the product
  // counted twice has two rows, as the import does not merge them.
  EXPECT_EQ(ValorLocal("select group_concat(concat_ws('|',codigo,cast(saldodesejado as signed),"
                       "cast(saldoatual as signed),cast(saldodiferenca as signed),valor,empresa) order by recno "
                       "separator ' ; ') from ajuste"),
            QStringLiteral("78912345678|12|5|7|17.5000|LOJA ; 0000042|12|20|-8|-24.0000|LOJA ; "
                           "78912345678|0|5|-5|-12.5000|LOJA"));
}

TEST_F(AjusteDados, PosicoesDaConfiguracao) {
  Produto("ABC", 1, 1);
  // Positions count from 1. In "xxABC.09" three characters from position 3 give ABC, and two from
  // position 7 give 09, read as 9.
  Rede("update configgeral set ajustecodigoposicao='3',ajustecodigocomprimento='3',ajusteqtdeposicao='7',"
       "ajusteqtdecomprimento='2'");
  EXPECT_EQ(Dados().Importar({QStringLiteral("xxABC.09")}, QStringLiteral("LOJA"), Dados().Posicoes(), {}), 1);
  EXPECT_EQ(ValorLocal("select concat(codigo,'|',cast(saldodesejado as signed)) from ajuste"), QStringLiteral("ABC|9"));
}

// Scans gather in one row per product, whether its own or its factory code is read. The first
// starts from the balance 7, so three give 10, a difference of 3 and a value of 3 * 2 = 6. An
// unknown code returns false and leaves the row as it was.
TEST_F(AjusteDados, TresLeiturasSomamTresAoSaldo) {
  Produto("001", 7, 2, "789001");
  for (const char* lido : {"001", "789001", "001"}) EXPECT_TRUE(Dados().Escanear(QStringLiteral("LOJA"), QLatin1String(lido)));
  EXPECT_FALSE(Dados().Escanear(QStringLiteral("LOJA"), QStringLiteral("NADA")));
  EXPECT_EQ(ValorLocal("select concat_ws('|',count(*),cast(sum(saldodesejado) as signed),"
                       "cast(sum(saldodiferenca) as signed),sum(valor)) from ajuste"),
            QStringLiteral("1|10|3|6.0000"));
}

TEST_F(AjusteDados, CapturaFiltradaAcrescentaSemFiltroSubstitui) {
  Produto("001", 1, 1, QString(), QStringLiteral("CAMISA AZUL"));
  Produto("002", 2, 1, QString(), QStringLiteral("CALCA"));
  Produto("003", 3, 1, QString(), QStringLiteral("CAMISA INATIVA"), QStringLiteral("N"));
  Local("insert into ajuste (empresa,codigo,descricao) values ('LOJA','999','OUTRO')");
  TFiltroCapturaAjuste filtro;
  filtro.Descricao = QStringLiteral("CAMISA");
  EXPECT_EQ(filtro.Texto(), QStringLiteral(" descricao like 'CAMISA%'"));
  // The prefix also fits product 003, but it is inactive, so one row is added beside the 999
  // already there.
  EXPECT_EQ(Dados().Capturar(filtro, QStringLiteral("LOJA"), true), 1);
  EXPECT_EQ(ValorLocal("select group_concat(codigo order by codigo) from ajuste"), QStringLiteral("001,999"));
  // With no filter the worksheet is emptied first: 999 is gone and 001 is not there twice. The
  // captured rows start with 0 desired and 0 difference, so a capture alone asks for no movement.
  EXPECT_EQ(Dados().Capturar({}, QStringLiteral("LOJA"), true), 2);
  EXPECT_EQ(ValorLocal("select group_concat(concat(codigo,'|',cast(saldodesejado as signed),'|',"
                       "cast(saldodiferenca as signed)) order by codigo) from ajuste"),
            QStringLiteral("001|0|0,002|0|0"));
}

// Falta lists differences above zero and Sobra those below, so C with 0 appears only in Padrao.
// The bounds are record numbers and belong to the range; an empty one leaves that side open.
TEST_F(AjusteDados, ListagensEIntervaloDeItens) {
  Local("insert into ajuste (recno,codigo,saldodiferenca,valor) values (1,'A',2,4),(2,'B',-1,-3),(3,'C',0,0),"
        "(4,'D',5,10)");
  const auto codigos = [&](TListagemAjuste l, const char* inicio, const char* fim) {
    TConsulta q = Dados().Listagem(l, QLatin1String(inicio), QLatin1String(fim));
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("codigo")).AsString();
    return r.join(QLatin1Char(','));
  };
  const struct {
    TListagemAjuste Listagem;
    const char *Inicio, *Fim, *Codigos;
  } casos[] = {
      {TListagemAjuste::Padrao, "", "", "A,B,C,D"}, {TListagemAjuste::Falta, "", "", "A,D"},
      {TListagemAjuste::Sobra, "", "", "B"},        {TListagemAjuste::Padrao, "2", "3", "B,C"},
      {TListagemAjuste::Falta, "2", "", "D"},       {TListagemAjuste::Falta, "", "3", "A"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(codigos(c.Listagem, c.Inicio, c.Fim), QLatin1String(c.Codigos)) << c.Inicio << "-" << c.Fim;
}

// The sign of the difference chooses the document, and the quantity is written without it: 001
// goes from 10 to 12, an entry of 2; 002 from 10 to 9, an exit of 1; 003 is already at 10 and gets
// no line. The accent and the apostrophe in the first description must arrive unchanged.
TEST_F(AjusteDados, PostagemEntradaESaidaComSeusItensESaldos) {
  Produto("001", 10, 2, "F1", QStringLiteral("PÃO D'ÁGUA"));
  Produto("002", 10, 2);
  Produto("003", 10, 2);
  Dados().Importar({QStringLiteral("001           000012"), QStringLiteral("002           000009"),
                    QStringLiteral("003           000010")},
                   QStringLiteral("LOJA"), TPosicoesContagem{1, 3, 15, 6}, {});
  TResultadoAjuste r;
  ASSERT_TRUE(Postar(&r));
  EXPECT_FALSE(r.Entrada.isEmpty());
  EXPECT_FALSE(r.Saida.isEmpty());
  EXPECT_TRUE(r.GradeEntrada.isEmpty() && r.GradeSaida.isEmpty());
  EXPECT_EQ(Documentos(), QStringLiteral("4|AJUSTE DE ESTOQUE|VARNEL|ANA|LOJA ; 5|AJUSTE DE ESTOQUE|VARNEL|ANA|LOJA"));
  EXPECT_EQ(Linhas("4"), QStringLiteral("001|2|PÃO D'ÁGUA|UN|F1|PÃO D'ÁGUA"));
  EXPECT_EQ(Linhas("5"), QStringLiteral("002|1|PRODUTO 002|UN||PRODUTO 002"));
  EXPECT_EQ(ValorRede("select count(*) from vendadet where numero='" + r.Entrada + "'"), QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(Saldo("001"), 12);
  EXPECT_DOUBLE_EQ(Saldo("002"), 9);
  EXPECT_DOUBLE_EQ(Saldo("003"), 10);
  // The placeholder parties, once.
  EXPECT_EQ(ValorRede("select concat((select count(*) from cliente where fantasia='AJUSTE DE ESTOQUE'),"
                      "(select count(*) from fornec where fantasia='AJUSTE DE ESTOQUE'),"
                      "(select count(*) from vendedor where apelido='varnel' and nome='VARNEL'))"),
            QStringLiteral("111"));
  // The worksheet is emptied so that the second posting has a single row. 001 is at 12 by now, so
  // a count of 15 makes an entry of 3 and no exit, and the placeholder parties are found, not
  // added again.
  Local("delete from ajuste");
  Dados().Importar({QStringLiteral("001           000015")}, QStringLiteral("LOJA"), TPosicoesContagem{1, 3, 15, 6}, {});
  ASSERT_TRUE(Postar(&r));
  EXPECT_TRUE(r.Saida.isEmpty());
  EXPECT_EQ(ValorRede("select concat(count(*),'|',group_concat(tipo order by recno)) from venda"), QStringLiteral("3|4,5,4"));
  EXPECT_EQ(ValorRede("select count(*) from cliente"), QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(Saldo("001"), 15);
}

// The quantity typed for a cell is where it must end, not what is added to it. The entry adds the
// staged 1 to both cells: the empty one is right at 1, the other reaches 3 + 1 = 4 and needs a
// grid exit of 3.
TEST_F(AjusteDados, CelulaDaGradeTerminaNaQuantidadeDigitada) {
  const QString produto = Produto("001", 3, 2);
  const QString celula = Celula(produto, 3);
  const QString outra = Celula(produto, 0);
  Local("insert into ajuste (empresa,codigo,descricao,saldoatual,saldodesejado,saldodiferenca,unidade) values "
        "('LOJA','001','PRODUTO 001',3,5,2,'UN')");
  // The grid window spread the difference: 1 unit on a cell already at 3,
  // 1 on an empty one.
  Sql("insert into grademovimentoA1 (id_vendadet,id_grade,tipo,qtde,codigo,empresa,numero,maquina) values "
      "('001'," + celula + ",'4',1,'001','LOJA','001','A1'),('001'," + outra + ",'4',1,'001','LOJA','001','A1')",
      Nome() + "tmp");
  TResultadoAjuste r;
  ASSERT_TRUE(Postar(&r));
  EXPECT_EQ(SaldoCelula(celula), QStringLiteral("1"));
  EXPECT_EQ(SaldoCelula(outra), QStringLiteral("1"));
  EXPECT_TRUE(r.GradeEntrada.isEmpty());
  ASSERT_FALSE(r.GradeSaida.isEmpty());
  EXPECT_EQ(Linhas("M"), QStringLiteral("001|3|PRODUTO 001|UN|PRODUTO 001"));  // no factory code
  // The staged rows went under the entry line, the exit row under its own line.
  EXPECT_EQ(ValorRede("select group_concat(concat_ws('|',g.tipo,cast(g.qtde as signed),d.tipo,g.numero=d.numero) "
                      "order by g.recno) from grademovimento g join vendadet d on d.recno=g.id_vendadet where g.tipo<>'2'"),
            QStringLiteral("4|1|4|1,4|1|4|1,M|3|M|1"));
  EXPECT_EQ(ValorTmp("select count(*) from grademovimentoA1"), QStringLiteral("0"));
  // The product's balance is 3 + 2 = 5: the grid exit of tipo 'M' moves the cell but not the
  // product.
  EXPECT_DOUBLE_EQ(Saldo("001"), 5);
}

TEST_F(AjusteDados, FalhaNoMeioNaoMudaNada) {
  const QString produto = Produto("001", 10, 2);
  Produto("002", 10, 2);
  const QString celula = Celula(produto, 3);
  Local("insert into ajuste (empresa,codigo,descricao,saldoatual,saldodesejado,saldodiferenca) values "
        "('LOJA','001','P1',10,12,2),('LOJA','002','P2',10,9,-1)");
  Sql("insert into grademovimentoA1 (id_vendadet,id_grade,tipo,qtde,codigo,empresa,numero) values ('001'," + celula +
          ",'4',2,'001','LOJA','001')",
      Nome() + "tmp");
  // The exit's line fails, after the entry was written.
  Rede("create trigger falha_saida before insert on vendadet for each row begin if new.tipo='5' then "
       "signal sqlstate '45000' set message_text='falha'; end if; end");
  EXPECT_FALSE(Postar());
  // Even the placeholder customer is gone, as it is created inside the same write. The staged row
  // and the worksheet remain, so the posting can be tried again.
  EXPECT_EQ(ValorRede("select concat((select count(*) from venda),(select count(*) from vendadet),"
                      "(select count(*) from grademovimento where tipo<>'2'),(select count(*) from cliente))"),
            QStringLiteral("0000"));
  EXPECT_DOUBLE_EQ(Saldo("001"), 10);
  EXPECT_DOUBLE_EQ(Saldo("002"), 10);
  EXPECT_EQ(ValorTmp("select count(*) from grademovimentoA1"), QStringLiteral("1"));
  EXPECT_EQ(ValorLocal("select count(*) from ajuste"), QStringLiteral("2"));
}

TEST_F(AjusteDados, PostagemEmComandosQueNaoCrescemComAPlanilha) {
  // A worksheet of n products, half above and half below their balance,
  // the first with two grid cells staged: the posting's statements are the
  // same for 4 rows and for 40, and what it stored follows the rows.
  Rede("insert into cliente (fantasia) values ('AJUSTE DE ESTOQUE')");
  Rede("insert into fornec (fantasia) values ('AJUSTE DE ESTOQUE')");
  Rede("insert into vendedor (apelido) values ('varnel')");
  // The server's clock as a test sets it: the event rows read it not.
  RelogioServidor() = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); };
  // The pointer is used only for its deleter, which gives the clock back however the test ends. It
  // holds `this` because a unique_ptr does not call its deleter on null.
  const std::unique_ptr<void, void (*)(void*)> relogio(this, [](void*) { RelogioServidor() = nullptr; });
  qint64 comandos[2] = {0, 0};
  for (const int n : {4, 40}) {
    SCOPED_TRACE(n);
    // Both rounds start from empty tables, so the sums and counts below belong to the current n.
    for (const char* t : {"estoque", "grade", "grademovimento", "venda", "vendadet"}) Rede(QStringLiteral("delete from ") + t);
    Local("delete from ajuste");
    QStringList linhas;
    for (int i = 0; i < n; ++i) {
      const QString codigo = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
      Produto(codigo, 10, 2, QStringLiteral("F") + codigo);
      // Even products go from 10 to 12, a difference of 2, and odd ones from 10 to 7, a difference
      // of -3.
      linhas << QStringLiteral("('LOJA','%1','PRODUTO %1','UN',10,%2,%3,'F%1')").arg(codigo).arg(i % 2 ? 7 : 12).arg(i % 2 ? -3 : 2);
    }
    Local("insert into ajuste (empresa,codigo,descricao,unidade,saldoatual,saldodesejado,saldodiferenca,codigofornecedor) "
          "values " + linhas.join(','));
    const QString produto = ValorRede("select recno from estoque where codigo='000'");
    const QString celula = Celula(produto, 3), outra = Celula(produto, 0);
    Sql("insert into grademovimentoA1 (id_vendadet,id_grade,tipo,qtde,codigo,empresa,numero,maquina) values ('000'," +
            celula + ",'4',1,'000','LOJA','000','A1'),('000'," + outra + ",'4',1,'000','LOJA','000','A1')",
        Nome() + "tmp");
    // The rows are read before the counter is reset, so reading the worksheet is not counted as
    // part of the posting.
    const std::vector<TLinhaAjuste> planilha = Dados().Linhas();
    SondaDoBanco() = SondaBanco{};
    TResultadoAjuste r;
    {
      EscritaRede escrita;
      r = PostarAjuste(escrita, planilha, Parametros());
      escrita.Confirmar();
    }
    // Taken after the write's block has closed, so what its end sends is counted too, and before
    // the checks below run statements of their own.
    comandos[n == 40] = SondaDoBanco().Comandos;
    SondaDoBanco() = SondaBanco{};
    // Half the rows enter with 2 units each: 2 lines and 4 units for n = 4, 20 lines and 40 units
    // for n = 40. The exits have as many lines with 3 units each, so 6 and 60.
    EXPECT_EQ(ValorRede("select concat(count(*),'|',cast(sum(qtde) as signed)) from vendadet where numero='" + r.Entrada +
                        "'"),
              QStringLiteral("%1|%2").arg(n / 2).arg(n));
    EXPECT_EQ(ValorRede("select concat(count(*),'|',cast(sum(qtde) as signed)) from vendadet where numero='" + r.Saida +
                        "'"),
              QStringLiteral("%1|%2").arg(n / 2).arg(3 * n / 2));
    // In MySQL a comparison yields 1 or 0, so each sum counts the products that ended at that
    // balance.
    EXPECT_EQ(ValorRede("select concat(sum(saldo=12),'|',sum(saldo=7)) from estoque"), QStringLiteral("%1|%1").arg(n / 2));
    // The staged rows under the first entry line, the cell at 3 brought down
    // to 1 by a grid exit line.
    EXPECT_EQ(ValorRede("select group_concat(concat_ws('|',g.tipo,cast(g.qtde as signed),d.codigo,d.numero=g.numero) "
                        "order by g.recno) from grademovimento g join vendadet d on d.recno=g.id_vendadet where g.tipo<>'2'"),
              QStringLiteral("4|1|000|1,4|1|000|1,M|3|000|1"));
    EXPECT_EQ(SaldoCelula(celula), QStringLiteral("1"));
    EXPECT_EQ(SaldoCelula(outra), QStringLiteral("1"));
    EXPECT_EQ(ValorTmp("select count(*) from grademovimentoA1"), QStringLiteral("0"));
  }
  // The transaction's two, one read before writing, three headers of four
  // (the number drawn, checked unused, the header, its event row), the
  // lines, the balances, one read of the lines' numbers with the cells'
  // sums, the cell's line and its number read back, the grid rows and the
  // staged rows deleted.
  EXPECT_EQ(comandos[0], comandos[1]);
  // The equality alone would accept a posting that is costly at both sizes; this limit also bounds
  // the count itself.
  EXPECT_LE(comandos[1], 22);
}

}  // namespace
