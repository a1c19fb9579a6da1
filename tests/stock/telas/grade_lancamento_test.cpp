// The grid entry window driven offscreen as each origin's caller opens it:
// splitting a quantity over cells, the refusals, abandoning, the adjustment's
// staging rows, edit mode and the free key; and the two balance windows.
#include "../grade_teste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "shared/vizinhos.h"
#include "stock/telas/grade_lancamento.h"
#include "stock/telas/grade_saldo.h"

namespace {

// Seeds one product with two cells holding 10 each, runs scripted sessions against the real
// windows, then compares the returned key, the messages shown and the rows left in the database.
// Abrir queues the script before the blocking open call, so the script acts from inside the
// window's event loop and the key comes back only after the window closes. Roteiro carries both
// sides of the dialogue: answers are set before the step that asks, and messages pile up for later
// checks. Row 41 in itbalcao makes 42 the next free number, hence keys such as A142.
class GradeLancamentoTeste : public TesteGrade {
protected:
  void SetUp() override {
    TesteGrade::SetUp();
    produto = Produto(QStringLiteral("001"));
    a = Celula(produto, Descricao(1, QStringLiteral("MEDIO")), QString(), QStringLiteral("B1"));
    b = Celula(produto, Descricao(1, QStringLiteral("GRANDE")), QString(), QStringLiteral("B2"));
    Movimento(a, QStringLiteral("2"), 10);
    Movimento(b, QStringLiteral("2"), 10);
    Local("insert into itbalcao (recno,codigo,empresa) values (41,'001','LOJA')");
  }
  using Roteiro_ = std::function<void(TGradeLancamento&)>;
  // Opens the window as a caller does; the script runs once it is up, then
  // the window is left with Esc if still open.
  QString Abrir(const Roteiro_& roteiro, const QString& chave, const QString& qtde, const QString& tipo,
                const QString& origem, const QString& numero = QString()) {
    // The window lives only for this call, so a script must copy whatever the test wants to check
    // afterwards into variables of the test.
    TGradeLancamento janela;
    // The timer has to be queued before the open call, which does not return until the window is
    // left. Passing the window as context drops the script if the window is destroyed before the
    // timer fires.
    QTimer::singleShot(0, &janela, [&] {
      roteiro(janela);
      if (janela.isVisible()) janela.BtSairClick();
    });
    return janela.AbrirCamposGrade(chave, QStringLiteral("001"), QStringLiteral("LOJA"), numero, qtde, tipo, origem);
  }
  // Joins the rows in recno order, so the expected text also fixes the order of insertion. The
  // default condition leaves out the movements seeded by SetUp. concat_ws skips nulls but keeps
  // empty strings, so a null field would shift the ones after it, while an empty numero shows as
  // two bars in a row. The condition is joined to a further "and", so one containing "or" needs
  // its own parentheses.
  QString Linhas(const QString& condicao = QStringLiteral("id_grade is not null and numero is not null")) {
    return ValorRede("select group_concat(concat_ws('|',id_vendadet,id_grade,tipo,cast(qtde as signed),codigo,empresa,numero,"
                     "maquina) order by recno separator ' ; ') from grademovimento where " + condicao +
                     " and id_vendadet is not null");
  }
  // Asks information_schema instead of the table itself, so a missing table gives a count of 0 and
  // not a failed query. The name must match the one the window uses, or the answer is 0 whatever
  // was left behind.
  bool TabelaTrabalhoExiste() {
    return ValorRede("select count(*) from information_schema.tables where table_schema='" + Nome() +
                     "' and table_name='gradetmp192168001012'") != QLatin1String("0");
  }
  QString produto, a, b;
};

// Choosing a cell proposes the whole remainder for it: 5 go to GRANDE, the remainder reaches 0 and
// the window asks for confirmation. NAO keeps it open, the row is cut to 2, and the 3 set free go
// to MEDIO before SIM saves both rows.
TEST_F(GradeLancamentoTeste, CincoComoDoisMaisTres) {
  QString distribuirAntes, titulo;
  bool selecaoAberta = false;
  const QString r = Abrir(
      [&](TGradeLancamento& j) {
        selecaoAberta = j.SelecaoVisivel();
        distribuirAntes = j.EdtQtdeSolicitadaMovimento->text();
        titulo = j.windowTitle();
        Roteiro.Responder(QStringLiteral("NAO"));  // all 5 on the first cell: not yet
        j.EscolherCelula(1);
        EXPECT_EQ(j.Restante(), QStringLiteral("0"));
        EXPECT_TRUE(j.isVisible());
        EXPECT_TRUE(j.DigitarQuantidade(QStringLiteral("2")));
        j.TeclaEnter();
        EXPECT_EQ(j.EdtQtdeSolicitadaMovimento->text(), QStringLiteral("3"));
        EXPECT_TRUE(j.SelecaoVisivel());
        j.EscolherCelula(1);  // the same cell again
        EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, já existe essa grade lançada altere a quantidade ou lance outra !!!")));
        EXPECT_FALSE(j.DigitarQuantidade(QStringLiteral("5")));  // 2 more than what remains
        j.EscolherCelula(0);
        EXPECT_EQ(j.DbgGradeMovimento->rowCount(), 2);
        EXPECT_EQ(j.GradeDescricao(0), QStringLiteral("GRANDE"));
        EXPECT_EQ(j.DbgGradeMovimento->item(1, 2)->text(), QStringLiteral("3"));
        // The answer changes only now, because an earlier SIM would have confirmed the first
        // proposal of 5 on a single cell.
        Roteiro.Responder(QStringLiteral("SIM"));
        j.TeclaEnter();
      },
      QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("caixa"));
  EXPECT_TRUE(selecaoAberta);
  EXPECT_EQ(distribuirAntes, QStringLiteral("5"));
  EXPECT_EQ(titulo, QStringLiteral(" [Venda] Ditribuição da grade de CAMISA 001"));
  EXPECT_EQ(r, QStringLiteral("A142"));
  // GRANDE was picked first, so its row of 2 precedes MEDIO's 3. Both carry the returned key A142,
  // type 1 and an empty numero, and end with the machine A1.
  EXPECT_EQ(Linhas(), QStringLiteral("A142|") + b + QStringLiteral("|1|2|001|LOJA||A1 ; A142|") + a +
                          QStringLiteral("|1|3|001|LOJA||A1"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, quantidade solicitada maior que a definida para distribuir !!!")));
  EXPECT_FALSE(TabelaTrabalhoExiste());
}

// No case saves anything, so all start from the same data and the last one still gets number 42.
// What comes back depends on the origin: "0" tells the caller that the entry was given up, while
// estoque gets A141 back unchanged and without the abort message.
TEST_F(GradeLancamentoTeste, AbandonarDevolveZeroMenosNoEstoque) {
  struct {
    const char *origem, *chave, *qtde;
    bool distribuir;
    const char* resultado;
    bool mensagem;
  } casos[] = {
      {"caixa", "A1", "5", false, "0", true},           // Esc with everything still to distribute
      {"caixa", "A1", "5", true, "0", true},            // Esc after distributing, not confirmed
      {"estoquecompra", "", "5", true, "0", true},
      {"estoque", "A141", "5", true, "A141", false},    // the grid button keeps its key
      {"caixa", "A1", "0", false, "A142", false},       // nothing to distribute
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.origem) + " " + c.qtde);
    // The message log keeps growing over the cases, so the search below starts at this mark.
    // Otherwise the abort message of the first case would count for all the later ones.
    const size_t antes = Roteiro.Mensagens().size();
    const QString r = Abrir(
        [&](TGradeLancamento& j) {
          // Returning at once leaves the window open with nothing distributed, and Abrir then
          // closes it as Esc would. In the other cases NAO leaves 5 on a cell but unconfirmed, and
          // 5 is within the balance of 10, so no balance refusal gets in the way.
          if (!c.distribuir) return;
          Roteiro.Responder(QStringLiteral("NAO"));
          j.EscolherCelula(0);
        },
        QString::fromLatin1(c.chave), QString::fromLatin1(c.qtde), QStringLiteral("1"), QString::fromLatin1(c.origem));
    EXPECT_EQ(r, QString::fromLatin1(c.resultado));
    bool abortou = false;
    for (size_t i = antes; i < Roteiro.Mensagens().size(); ++i)
      abortou = abortou || Roteiro.Mensagens()[i].Texto ==
                               QStringLiteral("ANA, a transação não foi concluída a operação anterior será abortada !!!");
    EXPECT_EQ(abortou, c.mensagem);
  }
  EXPECT_EQ(Linhas(), QString());
  EXPECT_FALSE(TabelaTrabalhoExiste());
}

// A refused quantity does not lose the chosen cell: the row stays new and can be corrected on the
// spot. With 10 in and 9 out, MEDIO accepts 1 of the 5, and the other 4 fit in GRANDE's balance of
// 10.
TEST_F(GradeLancamentoTeste, SaldoInsuficienteNaInclusao) {
  Movimento(a, QStringLiteral("1"), 9);  // A: 1 left
  const QString r = Abrir(
      [&](TGradeLancamento& j) {
        j.EscolherCelula(0);  // MEDIO, 5 over a balance of 1
        EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, quantidade solicitada maior que a disponível !!!")));
        EXPECT_TRUE(j.GradeMovimento.Novo());
        EXPECT_TRUE(j.DigitarQuantidade(QStringLiteral("1")));
        j.TeclaEnter();
        EXPECT_EQ(j.Restante(), QStringLiteral("4"));
        // Set before the choice, since GRANDE takes the whole remainder of 4 and with that the
        // distribution is complete.
        Roteiro.Responder(QStringLiteral("SIM"));
        j.EscolherCelula(1);
        j.TeclaEnter();
      },
      QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("caixa"));
  EXPECT_EQ(r, QStringLiteral("A142"));
  EXPECT_EQ(Linhas(), QStringLiteral("A142|") + a + QStringLiteral("|1|1|001|LOJA||A1 ; A142|") + b +
                          QStringLiteral("|1|4|001|LOJA||A1"));
}

// An adjustment of -4 is distributed as 4, and type 5 goes with the row. The rows land in
// grademovimentoA1, read through ValorTmp, and the network table gets none. The selection list
// also stays closed here until the include button is clicked, unlike the caixa entry.
TEST_F(GradeLancamentoTeste, AjusteNegativoVaiParaOTerminal) {
  QString distribuir;
  Abrir(
      [&](TGradeLancamento& j) {
        distribuir = j.EdtQtdeSolicitadaMovimento->text();
        EXPECT_EQ(j.Modo(), 1);
        EXPECT_FALSE(j.SelecaoVisivel());
        j.BtIncluirItenGradeClick();
        EXPECT_TRUE(j.SelecaoVisivel());
        Roteiro.Responder(QStringLiteral("SIM"));
        j.EscolherCelula(0);
      },
      QStringLiteral("001"), QStringLiteral("-4"), QStringLiteral("5"), QStringLiteral("ajuste"), QStringLiteral("001"));
  EXPECT_EQ(distribuir, QStringLiteral("4"));
  // The key 001 given by the caller is stored as it came, with no number appended, and the
  // quantity is stored without its sign.
  EXPECT_EQ(ValorTmp("select group_concat(concat_ws('|',id_vendadet,id_grade,tipo,cast(qtde as signed),codigo,numero,maquina)) "
                     "from grademovimentoA1"),
            QStringLiteral("001|") + a + QStringLiteral("|5|4|001|001|A1"));
  EXPECT_EQ(Linhas(), QString());
}

// The key shown while the window is open is provisional. Number 42 is taken before the
// confirmation, so saving moves on to 43, and both the returned key and the stored row use A143. A
// caller must therefore go by the returned value.
TEST_F(GradeLancamentoTeste, ChaveOcupadaPassaParaAProxima) {
  const QString r = Abrir(
      [&](TGradeLancamento& j) {
        EXPECT_EQ(j.Resultado(), QStringLiteral("A142"));
        // Another line took 42 meanwhile.
        Local("insert into itbalcao (recno,codigo,empresa) values (42,'009','LOJA')");
        Roteiro.Responder(QStringLiteral("SIM"));
        j.EscolherCelula(0);
      },
      QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("caixa"));
  EXPECT_EQ(r, QStringLiteral("A143"));
  EXPECT_EQ(Linhas(), QStringLiteral("A143|") + a + QStringLiteral("|1|2|001|LOJA||A1"));
}

TEST_F(GradeLancamentoTeste, EdicaoReescreveSoAsLinhasDaChave) {
  Rede("insert into vendadet (recno,empresa,numero,codigo,qtde) values (100,'LOJA','VN-1','001',3),"
       "(101,'LOJA','VN-1','001',1)");
  Rede("insert into grademovimento (id_vendadet,id_grade,tipo,qtde,codigo,empresa,numero,maquina) values "
       "('100'," + a + ",'1',3,'001','LOJA','VN-1','A1'),('101'," + b + ",'1',1,'001','LOJA','VN-1','A1')");
  QString distribuir;
  const QString r = Abrir(
      [&](TGradeLancamento& j) {
        distribuir = j.EdtQtdeSolicitadaMovimento->text();
        // A failed ASSERT returns from the lambda only, not from the test. Abrir still closes the
        // window afterwards, so the run does not hang.
        ASSERT_EQ(j.DbgGradeMovimento->rowCount(), 1);
        EXPECT_TRUE(j.DigitarQuantidade(QStringLiteral("1")));
        j.TeclaEnter();
        Roteiro.Responder(QStringLiteral("SIM"));
        j.EscolherCelula(1);
        j.TeclaEnter();
      },
      QStringLiteral("100"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("estoquecompra"),
      QStringLiteral("VN-1"));
  EXPECT_EQ(distribuir, QStringLiteral("0"));
  EXPECT_EQ(r, QStringLiteral("100"));
  // Key 101 keeps its row and now comes first: the rows of key 100 have higher recnos than before,
  // so they were inserted anew and not updated in place.
  EXPECT_EQ(Linhas("numero='VN-1'"), QStringLiteral("101|") + b + QStringLiteral("|1|1|001|LOJA|VN-1|A1 ; 100|") + a +
                                         QStringLiteral("|1|1|001|LOJA|VN-1|A1 ; 100|") + b +
                                         QStringLiteral("|1|2|001|LOJA|VN-1|A1"));
}

// ---------------------------------------------------------------------------
// Balance windows

TEST_F(GradeLancamentoTeste, JanelasDeSaldo) {
  Movimento(b, QStringLiteral("1"), 13);  // GRANDE: 10 - 13
  QStringList linhas;
  // Starts with the value that fails, so the check below cannot pass if the script never ran.
  bool segunda = true;
  {
    TGradeSaldoForm janela;
    QTimer::singleShot(0, &janela, [&] {
      for (int i = 0; i < janela.DbgGradeNovo->rowCount(); ++i)
        linhas << janela.DbgGradeNovo->item(i, 0)->text() + "=" + janela.DbgGradeNovo->item(i, 2)->text();
      segunda = !janela.DbgGradeNovo->isColumnHidden(1);
      janela.BtSair->click();
    });
    janela.ExibirSaldoGrade(produto);
  }
  // The parentheses keep the commas of the braced list from being read as separate macro
  // arguments. GRANDE shows that a balance may go negative, 10 - 13 = -3, and is still listed.
  EXPECT_EQ(linhas, (QStringList{QStringLiteral("MEDIO=10"), QStringLiteral("GRANDE=-3")}));
  EXPECT_FALSE(segunda);  // no second description anywhere

  // Without movements: the message and no window.
  const QString outro = Produto(QStringLiteral("002"));
  Celula(outro, Descricao(1, QStringLiteral("P")), QString(), QStringLiteral("B9"));
  {
    TEstoqueGradeSaldo janela;
    // No script is queued because the call must return by itself. The names go in as capitals and
    // the message shows them recased, LOJA MATRIZ as Loja Matriz.
    janela.MontaGrade(outro, QStringLiteral("LOJA MATRIZ"), QStringLiteral("0"), QStringLiteral("CAMISA 002"),
                      QStringLiteral("002"));
    EXPECT_FALSE(janela.isVisible());
  }
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não movimentação de grade para (Loja Matriz - 002)(Camisa 002) !!!")));

  // With movements: cells, the product's balance beside the grid's.
  Rede("update grademovimento set codigo='001'");
  struct TChamadaEditor {
    QString Entrada, Modo, Sql, Legenda;
  };
  std::vector<TChamadaEditor> chamadas;
  // The hook outlives this test, while its replacement refers to the local list of calls. The old
  // one is kept here and must be put back before the test ends.
  const auto editor = Vizinhos().TabelasAdmin;
  Vizinhos().TabelasAdmin = [&](const QString& e, const QString& m, const QString& s, const QString& l) {
    chamadas.push_back({e, m, s, l});
  };
  QString rotulo, produtoLb;
  int celulas = 0;
  {
    TEstoqueGradeSaldo janela;
    QTimer::singleShot(0, &janela, [&] {
      rotulo = janela.LbProduto2->text();
      produtoLb = janela.LbProduto->text();
      celulas = janela.DbgGradeNovo->rowCount();
      janela.BtRelatorioClick();
      janela.reject();
    });
    janela.MontaGrade(produto, QStringLiteral("LOJA"), QStringLiteral("5"), QStringLiteral("CAMISA 001"),
                      QStringLiteral("001"));
  }
  // Restored before the ASSERT below, which would leave the test early on failure.
  Vizinhos().TabelasAdmin = editor;
  // The 5 is the text handed to MontaGrade, not a computed value; the 7 is the sum of the cells,
  // 10 + (-3).
  EXPECT_EQ(rotulo, QStringLiteral("Saldo Produto = 5     Saldo grade = 7"));
  EXPECT_EQ(produtoLb, QStringLiteral("Loja - 001"));
  EXPECT_EQ(celulas, 2);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].Entrada, QStringLiteral("EditarGradeMovimento"));
  EXPECT_EQ(chamadas[0].Modo, QStringLiteral("M"));
  EXPECT_EQ(chamadas[0].Sql, QStringLiteral("select * from grademovimento where empresa='LOJA' and codigo='001' order by recno"));
}

}  // namespace
