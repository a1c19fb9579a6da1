// The fuel movement documents: purchases raising tank and stock line by
// line with the header's totals and average price, forecourt fuellings by
// nozzle meter moving the nozzle's mark, tank and stock, their edits and
// deletions giving the difference back, each save one write; the frame's
// invoice numbers, payment refusal, boletos, filter and listing.
#include "fuel/lume_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "fuel/dados/movimento_lume_dados.h"
#include "fuel/telas/movimento_lume.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "support/conferencia_impressa.h"

namespace {

class MovimentosLume : public TesteLume {
protected:
  void SetUp() override {
    TesteLume::SetUp();
    for (auto cria : {&TGenericoDb::CriaPreco, &TGenericoDb::CriaVeiculos, &TGenericoDb::CriaFornec,
                      &TGenericoDb::CriaNatureza, &TGenericoDb::CriaTmpDetalhe, &TGenericoDb::CriaTmpBoleto,
                      &TGenericoDb::CriaLocDadosNF})
      (Db.get()->*cria)(nullptr);
    for (const char* s :
         {"update bomba set marcalitros=120.5,tanque='T2',preco=5.89 where nome='01'",
          "insert into tanque (nome,material,capacidade,ocupacao,empresa,codigo) values ('T3','ALCOOL',5000,100,'','')",
          "insert into fornec (fantasia,nome) values ('DISTRIBUIDORA','DISTRIBUIDORA DE PETROLEO SA')",
          "insert into cliente (fantasia,nome,cpf,limitecredito) values ('FROTA','FROTA LTDA','111.444.777-35',1000),"
          "('CALOTE','CALOTE SA','',-10),('DESCONTO','DESCONTO SA','',0)",
          "insert into preco (cliente,preco,desconto,clientepreco) values ('FROTA',5.50,0,1),('DESCONTO',0,10,0)"})
      Local(QString::fromUtf8(s));
    Proceda->ListaDireitos = QStringList{"entradaalterar", "entradaexcluir", "entradaimprimir", "entradaincluir",
                                         "vendasalterar",  "vendasexcluir",  "vendasimprimir",  "vendasincluir"};
    m_chamar = Vizinhos().ChamarModulo;
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      Chamados << e + QLatin1Char('|') + a.join(QLatin1Char('|'));
      return true;
    };
  }
  void TearDown() override {
    Vizinhos().ChamarModulo = m_chamar;
    RelatorioMostrado() = nullptr;
    delete CompraCombustivel.data();
    delete PistaMovimento.data();
    delete PreImprimeNovo.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteLume::TearDown();
  }
  // Tank occupation and product balance: "ocupacao|saldo".
  QString TanqueEstoque(const char* tanque, const char* produto) {
    return V(QStringLiteral("select concat_ws('|',cast(t.ocupacao as double),cast(e.saldo as double)) from tanque t, "
                            "estoque e where t.nome='%1' and e.codigo='%2'")
                 .arg(QString::fromLatin1(tanque), QString::fromLatin1(produto)));
  }
  static void Celula(QTableWidget* g, int linha, int coluna, const QString& texto) {
    ASSERT_GE(coluna, 0);
    g->item(linha, coluna)->setText(texto);
  }
  // The first column of the first row of a query on the work database.
  QString Tv(const QString& sql) {
    TConsulta q(&Proceda->Tmp);
    q.SetSQL(sql);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
  }
  QStringList Chamados;

private:
  std::function<bool(const QString&, const QStringList&)> m_chamar;
};

TEST_F(MovimentosLume, CompraMoveTanqueEstoqueETotais) {
  TMovimentoLumeDados d(Proceda->VarnelRede, QStringLiteral("2"));
  TCabecalhoLume c;
  c.Data = QDate(2026, 12, 10);
  c.Cliente = QStringLiteral("DISTRIBUIDORA");
  c.Funcionario = QStringLiteral("JOAO");
  d.GravarCabecalho(c);
  EXPECT_TRUE(c.Numero.startsWith("CP-")) << c.Numero.toStdString();
  const QString antes = TanqueEstoque("T1", "100");
  EXPECT_EQ(antes, "5000|20000");
  TLinhaLume a{0, c.Empresa, c.Numero, QString(), QStringLiteral("T1"), QString(), QString(), c.Data, 0, 0, 300, 150};
  TLinhaLume b{0, c.Empresa, c.Numero, QString(), QStringLiteral("T1"), QString(), QString(), c.Data, 0, 0, 200, 102};
  d.GravarLinha(a);
  d.GravarLinha(b);
  auto h = d.Cabecalho(c.Recno);
  ASSERT_TRUE(h);
  EXPECT_DOUBLE_EQ(h->TotalLitros, 500);
  EXPECT_DOUBLE_EQ(h->Total, 252);
  EXPECT_DOUBLE_EQ(h->PrecoLitro, 0.504);
  EXPECT_EQ(TanqueEstoque("T1", "100"), "5500|20500");
  EXPECT_EQ(V("select concat_ws('|',codigo,cast(qtde as double),tipo) from movdet where recno=" + QString::number(a.Recno)),
            "100|300|2");
  // A header saved from a screen read before the lines changed keeps them.
  TCabecalhoLume velho = c;
  velho.NF = QStringLiteral("000077");
  d.GravarCabecalho(velho);
  EXPECT_DOUBLE_EQ(d.Cabecalho(c.Recno)->Total, 252);
  // One line of 500 changed to 450, then deleted; the other line goes too.
  d.ExcluirLinha(b.Recno);
  a.TotalLitros = 500;
  d.GravarLinha(a);
  EXPECT_EQ(TanqueEstoque("T1", "100"), "5500|20500");
  a.TotalLitros = 450;
  d.GravarLinha(a);
  EXPECT_EQ(TanqueEstoque("T1", "100"), "5450|20450");
  // Moved to another tank: the first gets its litres back.
  a.Tanque = QStringLiteral("T2");
  d.GravarLinha(a);
  EXPECT_EQ(TanqueEstoque("T1", "100"), "5000|20000");
  EXPECT_EQ(TanqueEstoque("T2", "200"), "5450|20450");
  a.Tanque = QStringLiteral("T1");
  d.GravarLinha(a);
  // The header with a line is not deleted; its line deleted gives 450 back.
  Local("insert into recpag (documento,cliente,empresa,valorprevisto,tipo) values ('" + c.Numero +
        "-01','DISTRIBUIDORA','',100,'1'),('CP-OUTRA','DISTRIBUIDORA','',5,'1')");
  EXPECT_FALSE(d.ExcluirCabecalho(c.Recno));
  d.ExcluirLinha(a.Recno);
  EXPECT_EQ(TanqueEstoque("T1", "100"), "5000|20000");
  EXPECT_DOUBLE_EQ(d.Cabecalho(c.Recno)->Total, 0);
  // A tank without product code moves only itself.
  TLinhaLume semCodigo{0, c.Empresa, c.Numero, QString(), QStringLiteral("T3"), QString(), QString(), c.Data, 0, 0, 40, 20};
  d.GravarLinha(semCodigo);
  EXPECT_EQ(V("select cast(ocupacao as double) from tanque where nome='T3'"), "140");
  d.ExcluirLinha(semCodigo.Recno);
  EXPECT_EQ(d.Parcelas(c).size(), 1u);
  EXPECT_TRUE(d.ExcluirCabecalho(c.Recno));
  EXPECT_EQ(V("select count(*) from moviment"), "0");
  EXPECT_EQ(V("select group_concat(documento) from recpag"), "CP-OUTRA");
  // A failed statement fails the whole save: the tank did not move.
  TCabecalhoLume outro = c;
  outro.Recno = 0;
  outro.Numero.clear();
  d.GravarCabecalho(outro);
  Local("alter table movdet drop column qtde");
  TLinhaLume falha{0, outro.Empresa, outro.Numero, QString(), QStringLiteral("T1"), QString(), QString(), c.Data, 0, 0, 10, 5};
  EXPECT_THROW(d.GravarLinha(falha), ErroBanco);
  EXPECT_EQ(TanqueEstoque("T1", "100"), "5000|20000");
  EXPECT_EQ(V("select count(*) from movdet"), "0");
}

TEST_F(MovimentosLume, PistaMoveMarcaTanqueEstoque) {
  TMovimentoLumeDados d(Proceda->VarnelRede, QStringLiteral("1"));
  const auto marca = [&] { return V("select cast(marcalitros as double) from bomba where nome='01'"); };
  TCabecalhoLume c;
  c.Data = QDate(2026, 12, 10);
  c.Cliente = QStringLiteral("FROTA");
  c.Funcionario = QStringLiteral("JOAO");
  c.Bomba = QStringLiteral("01");
  c.Tanque = QStringLiteral("T2");
  c.InicioLitros = 120.5;
  c.FimLitros = 160.5;
  c.TotalLitros = 40;
  c.PrecoLitro = 5.89;
  c.Total = 235.60;
  EXPECT_FALSE(d.GravarCabecalho(c).BicoInexistente);
  EXPECT_TRUE(c.Numero.startsWith("VN-"));
  EXPECT_EQ(marca(), "160,5");
  EXPECT_EQ(TanqueEstoque("T2", "200"), "4960|19960");
  // A later fuelling on the nozzle; editing the first leaves the mark alone.
  TCabecalhoLume segundo = c;
  segundo.Recno = 0;
  segundo.Numero.clear();
  segundo.InicioLitros = 160.5;
  segundo.FimLitros = 170.5;
  segundo.TotalLitros = 10;
  d.GravarCabecalho(segundo);
  EXPECT_EQ(marca(), "170,5");
  c.FimLitros = 155.5;
  c.TotalLitros = 35;
  d.GravarCabecalho(c);
  EXPECT_EQ(marca(), "170,5");
  EXPECT_EQ(TanqueEstoque("T2", "200"), "4955|19955");
  EXPECT_TRUE(d.ExcluirCabecalho(c.Recno));
  EXPECT_EQ(TanqueEstoque("T2", "200"), "4990|19990");
  // Editing the nozzle's latest moves its mark back.
  segundo.FimLitros = 165.5;
  segundo.TotalLitros = 5;
  d.GravarCabecalho(segundo);
  EXPECT_EQ(marca(), "165,5");
  EXPECT_EQ(TanqueEstoque("T2", "200"), "4995|19995");
  // With lines the lines move their own tanks; the header moves nothing.
  TLinhaLume l{0, segundo.Empresa, segundo.Numero, QString(), QStringLiteral("T1"), QStringLiteral("02"), QString(),
               segundo.Data, 0, 0, 8, 44};
  d.GravarLinha(l);
  EXPECT_EQ(TanqueEstoque("T1", "100"), "4992|19992");
  segundo.FimLitros = 175.5;
  segundo.TotalLitros = 15;
  d.GravarCabecalho(segundo);
  EXPECT_EQ(TanqueEstoque("T2", "200"), "4995|19995");
  EXPECT_DOUBLE_EQ(d.Cabecalho(segundo.Recno)->Total, 44);
  d.ExcluirLinha(l.Recno);
  EXPECT_EQ(TanqueEstoque("T1", "100"), "5000|20000");
  // An unknown nozzle: the header is kept and the caller told.
  TCabecalhoLume semBico = segundo;
  semBico.Recno = 0;
  semBico.Numero.clear();
  semBico.Bomba = QStringLiteral("77");
  semBico.Tanque.clear();
  EXPECT_TRUE(d.GravarCabecalho(semBico).BicoInexistente);
  EXPECT_GT(semBico.Recno, 0);
  // Duplicate invoices are found among the forecourt documents only.
  Local("update moviment set nf='000010' where recno=" + QString::number(segundo.Recno));
  EXPECT_EQ(d.NotaRepetida("000010", semBico.Recno).value_or("-"), segundo.Numero);
  EXPECT_FALSE(d.NotaRepetida("000010", segundo.Recno));
  // Three instalments become three boleto rows with the payer block.
  Local("insert into recpag (documento,cliente,empresa,valorprevisto,tipo,datavencimento,nf) values "
        "('000010-F01','FROTA','',10,'2','2027-01-10','000010'),('000010-F02','FROTA','',10,'2','2027-02-10','000010'),"
        "('" + segundo.Numero + "-F03','FROTA','',15,'2','2027-03-10',''),('000010-F01','OUTRO','',1,'2',null,'')");
  segundo.NF = QStringLiteral("000010");
  const auto parcelas = d.Parcelas(segundo);
  ASSERT_EQ(parcelas.size(), 3u);
  d.PrepararBoletos(Proceda->Tmp, segundo, parcelas);
  EXPECT_EQ(Tv("select count(*) from boleto"), "3");
  EXPECT_TRUE(Tv("select complemento from boleto limit 1").startsWith("FROTA LTDA   CPF:111.444.777-35\r\n"));
}

// The purchase screen by keys: a header, its two lines, the totals.
TEST_F(MovimentosLume, CompraPeloTeclado) {
  AbrirCompraCombustivel();
  TCompraCombustivel* t = CompraCombustivel;
  ASSERT_NE(t, nullptr);
  Ativar(t);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(t->frameGeometry()))
      << t->frameGeometry().width() << "x" << t->frameGeometry().height();
  t->DbgMovimento->setFocus();
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(t->DbgMovimento->rowCount(), 1);
  EXPECT_EQ(t->DbgMovimento->currentColumn(), t->ColunaCab("Data"));
  EXPECT_EQ(t->StatusPainel[0]->text(), "Inclusão");
  // Date, invoice "12" (six digits), nature left empty, series, the
  // supplier, the employee; Enter walks the columns.
  for (const char* campo : {"10/12/2026", "12"}) DigitarEnter(QString::fromLatin1(campo));
  Tecla(Qt::Key_Return, "\r");
  DigitarEnter("1");
  Tecla(Qt::Key_Return, "\r");  // the tank is read-only
  for (const char* campo : {"distribuidora", "joao"}) DigitarEnter(QString::fromLatin1(campo));
  EXPECT_EQ(t->Cabecalhos()[0].NF, "000012");
  // Enter past the computed litres and total: the last column saves the
  // header and takes the keys into its lines, on a first new line; the
  // status line says so.
  EXPECT_TRUE(t->LbTeclas->isVisible());
  EXPECT_EQ(t->LbTeclas->text(), "Ctrl+Tab: Cabeçalho / Linhas");
  Tecla(Qt::Key_Return, "\r");
  Tecla(Qt::Key_Return, "\r");
  ASSERT_FALSE(t->CabecalhoEmEdicao()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(t->Cabecalhos()[0].Numero.startsWith("CP-"));
  ASSERT_EQ(Focado(), t->DbgMovDet) << NomeFocado().toStdString();
  ASSERT_EQ(t->DbgMovDet->rowCount(), 1);
  EXPECT_EQ(t->DbgMovDet->currentColumn(), t->ColunaLin("Tanque"));
  const char* const linhas[][4] = {{"t1", "10/12/26", "300", "150"}, {"T1", "10/12/26", "200", "102"}};
  for (const auto& linha : linhas) {
    if (&linha != &linhas[0]) Tecla(Qt::Key_Insert);
    for (const char* campo : linha) DigitarEnter(QString::fromLatin1(campo));
  }
  EXPECT_FALSE(t->LinhaEmEdicao()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',cast(totallitros as double),cast(total as double),cast(precolitro as double),nf) "
              "from moviment"),
            "500|252|0.504|000012");
  EXPECT_EQ(t->DbgMovimento->item(0, t->ColunaCab("Total"))->text(), "252,00");
  EXPECT_EQ(TanqueEstoque("T1", "100"), "5500|20500");
  if (!qEnvironmentVariableIsEmpty("VARNEL_CAPTURA"))
    t->grab().save(qEnvironmentVariable("VARNEL_CAPTURA") + "/compra-combustivel.png");
  // Saving from the lines offers the payment (answered "NAO").
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Gostaria de Lançar o Pagamento Agora ?"));
  // A "." typed in the litres becomes ",".
  Tecla(Qt::Key_Insert);
  DigitarEnter("T1");
  DigitarEnter("10/12/26");
  DigitarEnter("1.5");
  EXPECT_EQ(t->Linhas().back().TotalLitros, 1.5);
  t->CancelarClick();
  // Ctrl+Tab back to the header, where the header with lines is not
  // deleted: the refusal gives the keys to its two lines, none added;
  // Ctrl+Shift+Tab back.
  Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(Focado(), t->DbgMovimento) << NomeFocado().toStdString();
  EXPECT_FALSE(t->LinhasAtuais());
  Roteiro.Responder("SIM");
  t->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não é possível excluir a compra pois ainda existem Lançamentos associados abaixo."));
  ASSERT_EQ(Focado(), t->DbgMovDet) << NomeFocado().toStdString();
  EXPECT_EQ(t->DbgMovDet->rowCount(), 2);
  EXPECT_FALSE(t->LinhaEmEdicao());
  Tecla(Qt::Key_Backtab, QString(), Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Focado(), t->DbgMovimento) << NomeFocado().toStdString();
  // A second purchase with the same invoice asks; "NAO" keeps it in edit.
  Tecla(Qt::Key_Insert);
  for (const char* campo : {"11/12/2026", "12"}) DigitarEnter(QString::fromLatin1(campo));
  const int linha = t->DbgMovimento->currentRow();
  Celula(t->DbgMovimento, linha, t->ColunaCab("Cliente"), "NOVO POSTO");
  Celula(t->DbgMovimento, linha, t->ColunaCab("Funcionario"), "JOAO");
  t->GravarClick();
  EXPECT_TRUE(Roteiro.Mostrou(" A Nota Fiscal [000012] Série [1] já foi lançada, tem certeza que deseja repetir ?") ||
              Roteiro.Mostrou(" A Nota Fiscal [000012] Série [] já foi lançada"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(t->CabecalhoEmEdicao());
  EXPECT_EQ(t->DbgMovimento->currentColumn(), t->ColunaCab("NF"));
  // Repeated on "SIM"; the unknown supplier registered on "SIM".
  Roteiro.Responder("SIM");
  Roteiro.Responder("SIM");
  t->GravarClick();
  EXPECT_FALSE(t->CabecalhoEmEdicao()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Chamados.contains("TCadastroFornecedor.EditarFornecedor||NOVO POSTO")) << Chamados.join(';').toStdString();
  EXPECT_EQ(V("select count(*) from moviment where cliente='NOVO POSTO'"), "1");
  // Into its lines by Ctrl+Tab: a first new line, dropped untouched when
  // the keys go back to the header, with nothing stored or refused.
  Roteiro.Limpar();
  t->DbgMovimento->setFocus();
  Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(Focado(), t->DbgMovDet) << NomeFocado().toStdString();
  EXPECT_EQ(t->DbgMovDet->rowCount(), 1);
  EXPECT_TRUE(t->LinhaEmEdicao());
  Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(Focado(), t->DbgMovimento) << NomeFocado().toStdString();
  EXPECT_EQ(t->DbgMovDet->rowCount(), 0);
  EXPECT_FALSE(t->LinhaEmEdicao());
  EXPECT_TRUE(Roteiro.Textos().isEmpty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from movdet"), "2");
  // The listing read back: title, numbers, the sums.
  QStringList falhas{QStringLiteral("não impresso")};
  QString texto;
  RelatorioMostrado() = [&](TRelatorio& r) {
    const QString pdf = Proceda->PastaPrograma() + QStringLiteral("/compra-combustivel.pdf");
    falhas = TConferenciaImpressa::Imprimir(r, ImpressoraDesenho(), pdf, {t->Cabecalhos()[0].Numero, "252,00", "500,000"},
                                            {"DISTRIBUIDORA"});
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    texto = QString::fromUtf8(p.readAllStandardOutput());
  };
  t->ImprimirClick();
  EXPECT_TRUE(texto.contains("Compra de Combustível")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Total...:")) << texto.toStdString();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString() << texto.toStdString();
}

// A saved purchase, Alt+S from its lines: "Sim" to the payment, the payment
// window (its own event loop) left with Esc, the purchase closed with Esc,
// then the fuel register opened. The purchase is kept with no instalment.
TEST_F(MovimentosLume, CompraPagamentoDeixadoEDepoisOCaixa) {
  AbrirCompraCombustivel();
  TCompraCombustivel* t = CompraCombustivel;
  ASSERT_NE(t, nullptr);
  Ativar(t);
  t->DbgMovimento->setFocus();
  Tecla(Qt::Key_Insert);
  for (const char* campo : {"10/12/2026", "12"}) DigitarEnter(QString::fromLatin1(campo));
  Tecla(Qt::Key_Return, "\r");
  DigitarEnter("1");
  Tecla(Qt::Key_Return, "\r");
  for (const char* campo : {"distribuidora", "joao"}) DigitarEnter(QString::fromLatin1(campo));
  t->DbgMovDet->setFocus();
  ASSERT_FALSE(t->CabecalhoEmEdicao()) << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_Insert);
  for (const char* campo : {"t1", "10/12/26", "300", "150"}) DigitarEnter(QString::fromLatin1(campo));
  ASSERT_FALSE(t->LinhaEmEdicao()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Gostaria de Lançar o Pagamento Agora ?"));  // "NAO"
  // Alt+S again: "Sim", and the payment window, shown modally, left with Esc.
  Roteiro.Limpar();
  Roteiro.ResponderA(QStringLiteral("Gostaria de Lançar o Pagamento Agora ?"), QStringLiteral("SIM"));
  bool pagamento = false;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->objectName() != QLatin1String("PagamentoVenda") || !modal->isActiveWindow()) return;
    pagamento = true;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : modal, &esc);
  });
  vigia.start(20);
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  vigia.stop();
  EXPECT_TRUE(pagamento) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  Ativar(t);
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(CompraCombustivel.isNull());
  EXPECT_EQ(V("select concat_ws('|',cast(total as double),nf) from moviment"), "150|000012");
  // The fuel register opens after it.
  TLumeCaixa* caixa = AbrirLume();
  ASSERT_NE(caixa, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(caixa->isVisible());
}

// A saved purchase paid from its lines (Alt+S, "Sim") while the server that
// answers the payment window has not yet the total its line saved (a
// cluster node behind: the header's total reads 0,00 as the window opens).
// F7 and F8 typed at once: when the total arrives meanwhile, F7 lays out
// the purchase's own total and F8 records it; while it still reads 0,00, F7
// says so and lays out nothing, and F8 records nothing.
TEST_F(MovimentosLume, CompraPagamentoComTotalAtrasadoPeloTeclado) {
  Db->CriaConta();
  Local("insert into conta (clienteconta) values ('CAIXA')");
  // The purchases' centre, account and form, given back as they were.
  struct ContasDaCompra {
    QString* Campos[4] = {&CompraCustoPrincipal, &CompraCustoSecundario, &CompraContaCliente, &CompraFormaPagamento};
    QString Antes[4];
    ContasDaCompra() {
      const char* const novos[] = {"COMPRAS", "COMBUSTIVEL", "CAIXA", "DINHEIRO"};
      for (int i = 0; i < 4; ++i) {
        Antes[i] = *Campos[i];
        *Campos[i] = QString::fromLatin1(novos[i]);
      }
    }
    ~ContasDaCompra() {
      for (int i = 0; i < 4; ++i) *Campos[i] = Antes[i];
    }
  } contas;
  struct Caso {
    const char* Nf;
    bool TotalChega;
    const char* Pago;      // the payable recorded
    const char* Mensagem;  // what the payment window said
  };
  const Caso casos[] = {
      {"21", true, "3|DISTRIBUIDORA|150.00|150.00|DINHEIRO|CAIXA", nullptr},
      {"22", false, "", "o valor a distribuir do documento [CP-"},
  };
  AbrirCompraCombustivel();
  TCompraCombustivel* t = CompraCombustivel;
  ASSERT_NE(t, nullptr);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.Nf);
    Roteiro.Limpar();
    Ativar(t);
    t->DbgMovimento->setFocus();
    Tecla(Qt::Key_Insert);
    for (const char* campo : {"10/12/2026", caso.Nf}) DigitarEnter(QString::fromLatin1(campo));
    Tecla(Qt::Key_Return, "\r");
    DigitarEnter("1");
    Tecla(Qt::Key_Return, "\r");
    for (const char* campo : {"distribuidora", "joao"}) DigitarEnter(QString::fromLatin1(campo));
    Tecla(Qt::Key_Return, "\r");
    Tecla(Qt::Key_Return, "\r");
    ASSERT_FALSE(t->CabecalhoEmEdicao()) << Roteiro.Textos().toStdString();
    ASSERT_EQ(Focado(), t->DbgMovDet) << NomeFocado().toStdString();
    for (const char* campo : {"t1", "10/12/26", "300", "150"}) DigitarEnter(QString::fromLatin1(campo));
    ASSERT_FALSE(t->LinhaEmEdicao()) << Roteiro.Textos().toStdString();
    const QString nf = QStringLiteral("0000") + QString::fromLatin1(caso.Nf);
    const QString documento = V("select numero from moviment where nf='" + nf + "'");
    ASSERT_EQ(V("select cast(total as double) from moviment where nf='" + nf + "'"), "150");
    // The node that answers next is behind: the header's total not there yet.
    Local("update moviment set total=0 where nf='" + nf + "'");
    Roteiro.ResponderA(QStringLiteral("Gostaria de Lançar o Pagamento Agora ?"), QStringLiteral("SIM"));
    QString lido;
    bool aberta = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      auto* modal = QApplication::activeModalWidget();
      if (aberta || !modal || modal->objectName() != QLatin1String("PagamentoVenda") || !modal->isActiveWindow())
        return;
      aberta = true;
      lido = modal->findChild<QLineEdit*>(QStringLiteral("ValorTotal"))->text();
      if (caso.TotalChega) Local("update moviment set total=150 where nf='" + nf + "'");
      Tecla(Qt::Key_F7);
      Tecla(Qt::Key_F8);
      if (modal->isVisible()) Tecla(Qt::Key_Escape);
    });
    vigia.start(20);
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    vigia.stop();
    ASSERT_TRUE(aberta) << Roteiro.Textos().toStdString();
    EXPECT_EQ(lido, "0,00");
    EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,cliente,format(valorprevisto,2),format(valorreal,2),"
                "formapagamento,clienteconta)) from recpag where documento like '" + documento + "%'"),
              QString::fromLatin1(caso.Pago))
        << Roteiro.Textos().toStdString();
    if (caso.Mensagem)
      EXPECT_TRUE(Roteiro.Mostrou(QString::fromLatin1(caso.Mensagem))) << Roteiro.Textos().toStdString();
    else
      EXPECT_FALSE(Roteiro.Mostrou("zerad")) << Roteiro.Textos().toStdString();
  }
}

// Without the alter right a purchase's header is not edited, yet its lines
// are added and the totals follow them.
TEST_F(MovimentosLume, CompraSemDireitoDeAlterar) {
  Local("insert into moviment (numero,empresa,tipo,data,cliente,funcionario,total,totallitros) values "
        "('CP-00000009/26','','2','2026-12-10','DISTRIBUIDORA','JOAO',0,0)");
  Proceda->ListaDireitos = QStringList{"entradaexcluir", "entradaimprimir", "entradaincluir"};
  AbrirCompraCombustivel();
  TCompraCombustivel* t = CompraCombustivel;
  ASSERT_NE(t, nullptr);
  Ativar(t);
  ASSERT_EQ(t->DbgMovimento->rowCount(), 1);
  Celula(t->DbgMovimento, 0, t->ColunaCab("Serie"), "2");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você não tem direito a Alterar este Arquivo Tecle (Enter) !!!"));
  EXPECT_FALSE(t->CabecalhoEmEdicao());
  EXPECT_TRUE(t->Cabecalhos()[0].Serie.isEmpty());
  t->DbgMovDet->setFocus();
  t->IncluirClick();
  ASSERT_EQ(t->DbgMovDet->rowCount(), 1);
  Celula(t->DbgMovDet, 0, t->ColunaLin("Tanque"), "T2");
  Celula(t->DbgMovDet, 0, t->ColunaLin("TotalLitros"), "100");
  Celula(t->DbgMovDet, 0, t->ColunaLin("Total"), "480");
  t->GravarClick();
  EXPECT_FALSE(t->LinhaEmEdicao()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',cast(totallitros as double),cast(total as double),cast(precolitro as double)) "
              "from moviment"),
            "100|480|4.8");
  EXPECT_EQ(TanqueEstoque("T2", "200"), "5100|20100");
}

// The forecourt screen by keys: nozzle, end meter in the entry panel, the
// amount from the one formula; the saved fuelling moves mark, tank, stock.
TEST_F(MovimentosLume, PistaPeloTeclado) {
  AbrirPistaMovimento();
  TPistaMovimento* t = PistaMovimento;
  ASSERT_NE(t, nullptr);
  Ativar(t);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(t->frameGeometry()));
  t->DbgMovimento->setFocus();
  // A customer before the nozzle is refused and the new row dropped.
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->DbgMovimento->currentColumn(), t->ColunaCab("NF"));
  t->DbgMovimento->setCurrentCell(0, t->ColunaCab("Cliente"));
  DigitarEnter("FROTA");
  EXPECT_TRUE(Roteiro.Mostrou("ANA só é possível lançar o Cliente depois de definir o Bico !!!"));
  EXPECT_EQ(t->DbgMovimento->rowCount(), 0);
  Tecla(Qt::Key_Insert);
  t->DbgMovimento->setCurrentCell(0, t->ColunaCab("Bomba"));
  DigitarEnter("01");
  const TCabecalhoLume& c = t->Cabecalhos()[0];
  EXPECT_DOUBLE_EQ(c.InicioLitros, 120.5);
  EXPECT_EQ(c.Tanque, "T2");
  EXPECT_DOUBLE_EQ(c.PrecoLitro, 5.89);
  EXPECT_EQ(t->EdInicioLitros->text(), "120,500");
  DigitarEnter("cliente novo");
  // The end meter typed in the entry panel ("." as ",").
  t->EdFimLitros->setFocus();
  t->EdFimLitros->selectAll();
  DigitarEnter("160,5");
  EXPECT_DOUBLE_EQ(t->Cabecalhos()[0].Total, 235.60);
  EXPECT_EQ(t->DbgMovimento->item(0, t->ColunaCab("Total"))->text(), "235,60");
  // The customer not registered: "NAO" stops the save on it; then a known one.
  t->DbgMovimento->setFocus();
  t->GravarClick();
  EXPECT_TRUE(Roteiro.Mostrou("Cliente não Cadastrado deseja Cadastrar ?"));
  EXPECT_TRUE(t->CabecalhoEmEdicao());
  Celula(t->DbgMovimento, 0, t->ColunaCab("Cliente"), "FROTA");
  EXPECT_DOUBLE_EQ(t->Cabecalhos()[0].PrecoLitro, 5.50);  // the customer's price row
  Celula(t->DbgMovimento, 0, t->ColunaCab("PrecoLitro"), "5,60");
  EXPECT_TRUE(Roteiro.Mostrou("Preço de Venda tem que ser igual ao Cadastrado na Tabela de Preço de Cliente !!!"));
  EXPECT_DOUBLE_EQ(t->Cabecalhos()[0].PrecoLitro, 5.50);
  Celula(t->DbgMovimento, 0, t->ColunaCab("FimLitros"), "160,5");
  EXPECT_DOUBLE_EQ(t->Cabecalhos()[0].Total, 220.00);
  t->DbgMovimento->setCurrentCell(0, t->ColunaCab("Funcionario"));
  DigitarEnter("JOAO");
  // Enter walks to the amount, where it saves.
  while (t->CabecalhoEmEdicao() && t->DbgMovimento->currentColumn() != t->ColunaCab("Total"))
    Tecla(Qt::Key_Return, "\r");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_FALSE(t->CabecalhoEmEdicao()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',cast(totallitros as double),cast(total as double),tanque) from moviment"),
            "40|220|T2");
  EXPECT_EQ(V("select cast(marcalitros as double) from bomba where nome='01'"), "160,5");
  EXPECT_EQ(TanqueEstoque("T2", "200"), "4960|19960");
  EXPECT_TRUE(t->Cabecalhos()[0].Numero.startsWith("VN-"));
  if (!qEnvironmentVariableIsEmpty("VARNEL_CAPTURA"))
    t->grab().save(qEnvironmentVariable("VARNEL_CAPTURA") + "/pista-movimento.png");
  // End meter 155,5: 5 litres back; end equal to start refused.
  t->DbgMovimento->setFocus();
  Celula(t->DbgMovimento, 0, t->ColunaCab("FimLitros"), "155,5");
  t->GravarClick();
  EXPECT_EQ(TanqueEstoque("T2", "200"), "4965|19965");
  Celula(t->DbgMovimento, 0, t->ColunaCab("FimLitros"), "120,5");
  t->GravarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, A quantidade de Litros Final não pode ser igual ou menor que a Inicial !!!"));
  EXPECT_EQ(NomeFocado(), "EdFimLitros");
  t->CancelarClick();
  // The customer's discount row turns 6,00 into 5,40.
  Local("update bomba set preco=6 where nome='02'");
  t->DbgMovimento->setFocus();
  Tecla(Qt::Key_Insert);
  const int nova = t->DbgMovimento->currentRow();
  Celula(t->DbgMovimento, nova, t->ColunaCab("Bomba"), "02");
  Celula(t->DbgMovimento, nova, t->ColunaCab("Cliente"), "DESCONTO");
  EXPECT_DOUBLE_EQ(t->Cabecalhos()[size_t(nova)].PrecoLitro, 5.40);
  Celula(t->DbgMovimento, nova, t->ColunaCab("Cliente"), "CALOTE");
  EXPECT_TRUE(Roteiro.Mostrou("Cliente com Crédito negativo não pode Efetivar Venda!!!"));
  // F3 on the plate asks for the customer first.
  t->DbgMovimento->setFocus();
  Tecla(Qt::Key_Insert);
  t->DbgMovimento->setCurrentCell(t->DbgMovimento->currentRow(), t->ColunaCab("Placa"));
  Tecla(Qt::Key_F3);
  EXPECT_TRUE(Roteiro.Mostrou("Selecione o Cliente Primeiro"));
  t->CancelarClick();
  // The first document deleted: its 35 litres back.
  t->DbgMovimento->setFocus();
  t->DbgMovimento->setCurrentCell(0, t->ColunaCab("Data"));
  Roteiro.Responder("SIM");
  t->ExcluirClick();
  EXPECT_EQ(TanqueEstoque("T2", "200"), "5000|20000");
  EXPECT_EQ(V("select count(*) from moviment"), "0");
}

// The frame: invoice number kept and printed, payment and boleto refusals
// and hand-offs, the filter's invoice bound, the listing read back.
TEST_F(MovimentosLume, NotaPagamentoBoletoFiltroEListagem) {
  for (int i = 1; i <= 3; ++i)
    Local(QStringLiteral("insert into moviment (numero,empresa,tipo,data,bomba,tanque,cliente,funcionario,iniciolitros,"
                         "fimlitros,totallitros,precolitro,total,nf,classificacaofiscal) values ('VN-0000000%1/26','','1',"
                         "'2026-12-1%1','01','T2','FROTA','JOAO',0,40,40,5.89,%2,'%3','27101921')")
              .arg(i)
              .arg(i == 3 ? QStringLiteral("0") : QStringLiteral("235.6"))
              .arg(i == 1 ? QStringLiteral("000123") : QString()));
  AbrirPistaMovimento();
  TPistaMovimento* t = PistaMovimento;
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->DbgMovimento->rowCount(), 3);
  const auto linha = [&](const char* numero) {
    for (int l = 0; l < int(t->Cabecalhos().size()); ++l)
      if (t->Cabecalhos()[size_t(l)].Numero == QLatin1String(numero)) return l;
    return -1;
  };
  // Typed invoice numbers: "12" and "12A".
  t->DbgMovimento->setCurrentCell(linha("VN-00000002/26"), 0);
  Celula(t->DbgMovimento, linha("VN-00000002/26"), t->ColunaCab("NF"), "12A");
  EXPECT_EQ(t->Cabecalhos()[size_t(linha("VN-00000002/26"))].NF, "000000");
  Celula(t->DbgMovimento, linha("VN-00000002/26"), t->ColunaCab("NF"), "12");
  EXPECT_EQ(t->Cabecalhos()[size_t(linha("VN-00000002/26"))].NF, "000012");
  EXPECT_EQ(t->Cabecalhos()[size_t(linha("VN-00000002/26"))].Status, "EMITIDA NF");
  t->CancelarClick();
  // "000123" prints invoice 00000123; the invoice line in the work table.
  t->DbgMovimento->setCurrentCell(linha("VN-00000001/26"), 0);
  t->NotaFiscalClick();
  ASSERT_EQ(Chamados.size(), 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Chamados[0], "TNotaFiscalVenda.MostrarNotaFiscal|00000123||VN-00000001/26|LumeNegro|0|0|0|0|0|0|LumeVenda");
  EXPECT_EQ(Tv("select concat_ws('|',detalhada,unidade,cast(precovenda as double),classificacaofiscal,"
                               "cast(qtde as double)) from detalhe"),
            "DIESEL|LT|5.89|27101921|40");
  // A zero total prints nothing.
  t->DbgMovimento->setCurrentCell(linha("VN-00000003/26"), 0);
  t->NotaFiscalClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, O Total a Pagar está Zerado !!!"));
  EXPECT_EQ(Chamados.size(), 1);
  // Boleto without instalments refused; with three, three rows.
  t->DbgMovimento->setCurrentCell(linha("VN-00000001/26"), 0);
  EXPECT_FALSE(t->BtBoletoClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não existem pagamentos associados, impossível emitir boleto."));
  Local("insert into recpag (documento,cliente,empresa,valorprevisto,tipo,datavencimento) values "
        "('000123-F01','FROTA','',80,'2','2020-01-10'),('000123-F02','FROTA','',80,'2','2099-02-10'),"
        "('VN-00000001/26-F03','FROTA','',75.6,'2','2099-03-10')");
  t->DbgMovimento->setCurrentCell(linha("VN-00000002/26"), 0);
  t->DbgMovimento->setCurrentCell(linha("VN-00000001/26"), 0);
  ASSERT_EQ(t->DbgRecPag->rowCount(), 3);
  EXPECT_EQ(t->DbgRecPag->item(0, 0)->foreground().color(), QColor(Qt::red));  // overdue
  EXPECT_TRUE(t->BtBoletoClick());
  EXPECT_EQ(Tv("select count(*) from boleto"), "3");
  EXPECT_EQ(Chamados.last(), "TBoletoBancario|N");
  // A document with instalments cannot go to the payment again.
  t->ComoPagarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é possível gerar pagamento pois já existem pagamentos associados a esta Nota, "
                              "para tal é necessário excluir todos os pagamentos referentes a [VN-00000001/26] no "
                              "Módulo Financeiro."));
  // The filter: an invoice bound that is not a number is said.
  t->FiltroClick();
  t->FTNotaFiscalIni->setText("12X");
  t->FiltrarClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a Nota Fiscal [12X] não é um número válido !!!"));
  t->FTNotaFiscalIni->setText("100");
  t->FTNotaFiscalFim->setText("200");
  t->FiltrarClick();
  EXPECT_EQ(t->FTNotaFiscalIni->text(), "000100");
  EXPECT_EQ(t->DbgMovimento->rowCount(), 1);
  EXPECT_TRUE(t->FiltroOn->isVisibleTo(t));
  t->FiltroClick();
  t->FiltroCancelarClick();
  EXPECT_EQ(t->DbgMovimento->rowCount(), 3);
  // The listing read back: title, the longest customer, the sums.
  const QString cliente = QString(QStringLiteral("TRANSPORTADORA ")).leftJustified(60, QLatin1Char('X'));
  Local("update moviment set cliente='" + cliente + "'");
  t->RefreshClick();
  QStringList falhas{QStringLiteral("não impresso")};
  QString texto;
  RelatorioMostrado() = [&](TRelatorio& r) {
    const QString pdf = Proceda->PastaPrograma() + QStringLiteral("/vendas-combustivel.pdf");
    falhas = TConferenciaImpressa::Imprimir(r, ImpressoraDesenho(), pdf, {"VN-00000001/26", "471,20", "120,000"},
                                            {cliente});
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    texto = QString::fromUtf8(p.readAllStandardOutput());
  };
  t->ImprimirClick();
  EXPECT_TRUE(texto.contains("Vendas de Combustível")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Total...:")) << texto.toStdString();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString() << texto.toStdString();
}

}  // namespace
