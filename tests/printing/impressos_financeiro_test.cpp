// The bills, the cheque and the receipt: the bill layout's default row and
// designer with its test print, bills laid out by the page length, the
// complete bill against the public duplicata's items, the cheque's texts on
// the public cheque, the cheque designer's defaults and bank choice, and the
// receipt with fine, interest and its settlement. Printed to PDF and read
// back word by word.
#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest/QTest>

#include "printing/cheque_impressao.h"
#include "printing/dados/recibo_dados.h"
#include "printing/fatura.h"
#include "printing/impressao_teste.h"
#include "printing/telas/define_carne.h"
#include "printing/telas/define_cheque.h"
#include "printing/telas/define_fatura.h"
#include "printing/telas/recibo_novo.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"

namespace {

// Fills the network and local tables, drives the printing forms as a user would, and compares the
// stored rows, the widgets' texts and the printed words. SetUp replaces the process-wide report
// viewer with a hook that prints each preview to PDF and leaves its words in Palavras and its page
// count in Paginas, while a direct Imprimir call just returns its list. The hook holds this
// fixture, so TearDown has to restore the former viewer before the fixture goes.
class ImpressosFinanceiro : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    m_db = std::make_unique<TGenericoDb>();
    // Every maker in the list has the same signature, so one call through a member pointer builds
    // each table; m_db has to exist before the loop.
    for (auto cria : {&TGenericoDb::CriaLocConfigDp, &TGenericoDb::CriaLocImpDup, &TGenericoDb::CriaLocConfigCarne,
                      &TGenericoDb::CriaLocImpCarne, &TGenericoDb::CriaRecPag,
                      &TGenericoDb::CriaCliente, &TGenericoDb::CriaTmpMarca, &TGenericoDb::CriaBanco,
                      &TGenericoDb::CriaConta})
      ((*m_db).*cria)(Proceda.get());
    for (const char* t : {"formapag (recno int auto_increment primary key, descricao varchar(30), administracao double)",
                          "vendedor (recno int auto_increment primary key, nome varchar(60), cpf varchar(20))",
                          "fornec (recno int auto_increment primary key, fantasia varchar(60), cpf varchar(20), "
                          "cgc varchar(20))"})
      Proceda->VarnelRede.Executar(QStringLiteral("create table if not exists ") + QString::fromLatin1(t));
    // The register's own banks are not this test's.
    Proceda->VarnelRede.Executar(QStringLiteral("delete from banco"));
    // The expected strings rest on these values: ANA opens the messages and is stored as operator
    // of a settlement, LOJA MODELO is the other party of bills and receipts, and the currency sign
    // and decimals shape texts such as R$ 102,03.
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->Decimais.Text = QStringLiteral("2");
    Proceda->Moeda.Text = QStringLiteral("R$");
    Proceda->NomeEmpresa.Text = QStringLiteral("LOJA MODELO");
    Proceda->CidadePadrao.Text = QStringLiteral("Salvador");
    Proceda->DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Kept before the hook takes its place, since TearDown has nothing else to restore from.
    m_visualizador = TRelatorio::Visualizador();
    // The counter goes up before each print, so the files are previa1, previa2 and so on, and a
    // second preview in one test does not overwrite the first PDF. Palavras and Paginas hold the
    // latest preview only.
    TRelatorio::Visualizador() = [this](TRelatorio& r) {
      Palavras = Imprimir(r, QStringLiteral("previa%1").arg(++m_impressoes), &Paginas);
    };
  }
  void TearDown() override {
    TRelatorio::Visualizador() = m_visualizador;
    // A window may own another top-level one (a receipt its dialogs), so a
    // window already gone with its owner is skipped.
    QList<QPointer<QWidget>> janelas;
    // Only the designers and the receipt are collected; other top-level widgets are left alone.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TDesenhoLayout*>(w) || qobject_cast<TDefineCheque*>(w) || qobject_cast<TReciboNovo*>(w))
        janelas << w;
    // A QPointer turns null when its widget is destroyed, and deleting null does nothing, so a
    // window that went with its owner earlier in this loop is not deleted twice. The windows go
    // before m_db and the base fixture.
    for (const QPointer<QWidget>& w : janelas) delete w.data();
    m_db.reset();
    TesteImpressao::TearDown();
  }
  // One value as text, so a test can join several columns with concat and compare them in a single
  // string.
  QString Rede(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->VarnelRede); }
  QString Local(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->VarnelLocal); }
  void Executar(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  // A title of the ledger; its record number.
  qint64 Titulo(const QString& tipo, double valor, const QDate& vencimento, const QString& cliente,
                const QString& documento = QStringLiteral("VN-00000010/26-F01")) {
    // Type, document, customer, value and date travel as parameters, so decimals and dates need no
    // formatting in the SQL; the other columns are the same for every title, and the receipt's
    // text later quotes the history VENDA 10.
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(QStringLiteral("insert into recpag (empresa,tipo,documento,cliente,valorprevisto,datavencimento,"
                            "historico,nf,numerodocumento) values ('LOJA',:t,:d,:c,:v,:ven,'VENDA 10','000123','')"));
    q.ParamByName(QStringLiteral("t")) = tipo;
    q.ParamByName(QStringLiteral("d")) = documento;
    q.ParamByName(QStringLiteral("c")) = cliente;
    q.ParamByName(QStringLiteral("v")) = valor;
    q.ParamByName(QStringLiteral("ven")) = vencimento;
    q.ExecSQL();
    // The highest number is taken for the row just inserted, which holds as long as nothing else
    // adds a title in between.
    return Rede(QStringLiteral("select max(recno) from recpag")).toLongLong();
  }
  void Marcar(qint64 recno) { AlternarMarcaRecibo(Proceda->Tmp, recno); }
  // Counts over all pages of Palavras, unlike Contar, which looks at one page of a given list.
  int Contagem(const QString& texto) const {
    return int(std::count_if(Palavras.begin(), Palavras.end(), [&](const PalavraPdf& p) { return p.texto == texto; }));
  }
  // Joins the words with single blanks so that a phrase can be searched for; line and page breaks
  // vanish in the result.
  QString Texto() const {
    QStringList t;
    for (const PalavraPdf& p : Palavras) t << p.texto;
    return t.join(QLatin1Char(' '));
  }
  std::unique_ptr<TGenericoDb> m_db;
  std::vector<PalavraPdf> Palavras;
  int Paginas = 0, m_impressoes = 0;
  std::function<void(TRelatorio&)> m_visualizador;
};

// Prints the same report object three times with a changed layout or work table, to show that the
// page length decides how many bills share a sheet.
TEST_F(ImpressosFinanceiro, FaturasPeloComprimentoDaPagina) {
  // A fresh workstation: 153 x 213 mm and the default places.
  EXPECT_DOUBLE_EQ(Local("select papelalt from configdp").toDouble(), 153);
  EXPECT_EQ(Local("select papellargura from configdp"), "213");
  EXPECT_EQ(Local("select concat(ftnleft,'/',ftntop,'/',ftnwidth,' ',extleft,'/',exttop,'/',extwidth) from configdp"),
            "707/45/63 140/373/560");

  // arg puts i in both places of %1: for i = 3 the row gets the duplicata 000010-F3 and the value
  // 3.5, which must print as 3,50.
  for (int i = 1; i <= 3; ++i)
    Proceda->VarnelLocal.Executar(QStringLiteral("insert into impdup (fatura,duplicata,valorduplicata,cliente) values "
                                                 "('000010','000010-F%1',%1.5,'MARIA')")
                                      .arg(i));
  TQrNotaFatura faturas;
  // Called again after each change to configdp or impdup, before the same object prints anew.
  faturas.ConfigNota(Proceda->VarnelLocal);
  int paginas = 0;
  std::vector<PalavraPdf> w = Imprimir(faturas, QStringLiteral("tres"), &paginas);
  // With the default height each bill fills its own page, in the order of insertion: F2 on page 2,
  // the value of F3 on page 3.
  EXPECT_EQ(paginas, 3);
  EXPECT_EQ(Contar(w, 2, QStringLiteral("000010-F2")), 1);
  EXPECT_EQ(Contar(w, 3, QStringLiteral("3,50")), 1);

  // 297 mm: three bands of 84,4 mm on one page, one under the other.
  Proceda->VarnelLocal.Executar(QStringLiteral("update configdp set papelalt=297"));
  // Three bands take 3 x 84,4 = 253,2 mm, which fits in 297; a fourth would bring it to 337,6.
  faturas.ConfigNota(Proceda->VarnelLocal);
  w = Imprimir(faturas, QStringLiteral("uma"), &paginas);
  EXPECT_EQ(paginas, 1);
  const PalavraPdf* f1 = Achar(w, 1, QStringLiteral("000010-F1"));
  const PalavraPdf* f2 = Achar(w, 1, QStringLiteral("000010-F2"));
  const PalavraPdf* f3 = Achar(w, 1, QStringLiteral("000010-F3"));
  // Fatal, unlike the EXPECT checks, because the lines below dereference the three pointers.
  ASSERT_TRUE(f1 && f2 && f3);
  EXPECT_GT(f2->y0, f1->y0);
  // Equal steps between the bands, within half a point, rather than a fixed distance: F1 to F2
  // must be as far as F2 to F3.
  EXPECT_NEAR(f3->y0 - f2->y0, f2->y0 - f1->y0, 0.5);
  EXPECT_NEAR(f1->x0, f3->x0, 0.5);

  // An empty work table still gives one blank page.
  Proceda->VarnelLocal.Executar(QStringLiteral("delete from impdup"));
  faturas.ConfigNota(Proceda->VarnelLocal);
  w = Imprimir(faturas, QStringLiteral("vazia"), &paginas);
  EXPECT_EQ(paginas, 1);
  EXPECT_TRUE(w.empty());
}

// Opens the bill designer, types a new paper height and uses the test print, which must both store
// the layout and send a sample bill through the viewer hook.
TEST_F(ImpressosFinanceiro, DesenhoDaFaturaEImpressaoDeTeste) {
  AbrirDefineFatura({});
  // The opener leaves its window in this global, so it is read only after the call.
  TDefineFatura* d = DefineFatura;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Definição do Formato de Fatura / Duplicata"));
  // Real gives a field's place in the stored units, whatever the screen shows: 707, 45 and 63 are
  // the left, top and width a fresh configdp holds.
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("Fatura"))), QRect(707, 45, 63, 13));
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("Fone"))), QRect(624, 274, 125, 13));
  EXPECT_EQ(d->EdPapelAlt->text(), QStringLiteral("153"));
  EXPECT_TRUE(d->CbZoom->isHidden());

  // A typed height is stored by the next save, not by closing.
  d->EdPapelAlt->setText(QStringLiteral("180"));
  // setText does not emit textEdited, which Qt keeps for the user's own typing, so the signal is
  // sent by hand.
  emit d->EdPapelAlt->textEdited(QStringLiteral("180"));
  EXPECT_FALSE(d->Alterado());
  // The click saves before it prints, so 180 is in configdp afterwards, and the hook has filled
  // Palavras by the time it returns.
  d->Imprimir->click();
  EXPECT_DOUBLE_EQ(Local("select papelalt from configdp").toDouble(), 180);
  // Whole words are counted, so 000001 is not found again inside 000001-F1. The sample's amount
  // and date each stand in two places of the layout.
  EXPECT_EQ(Contagem(QStringLiteral("000001")), 1);
  EXPECT_EQ(Contagem(QStringLiteral("000001-F1")), 1);
  EXPECT_EQ(Contagem(QStringLiteral("1.548,52")), 2);
  EXPECT_EQ(Contagem(QStringLiteral("01/01/1998")), 2);
  EXPECT_EQ(Contagem(QStringLiteral("ACACIAS")), 1);
  d->close();
}

// Covers the carnê designer: default places, the hint under the pointer, a width that has to
// survive in the database, and the two-sheet test print.
TEST_F(ImpressosFinanceiro, DesenhoDoCarneEImpressaoDeTeste) {
  // A fresh workstation: the sheet in report pixels and the 28 places.
  EXPECT_EQ(Local("select concat(round(papelalt),'/',papellargura,' ',cli3left,'/',cli3top,' ',val4left,'/',val4top,"
                  "'/',val4width) from configcarne"),
            "450/213 14/204 586/316/133");
  AbrirDefineCarne({});
  TDefineCarne* d = DefineCarne;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Definição do Formato do Carnê Pré-Impresso"));
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("cli2"))), QRect(380, 38, 339, 13));
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("End1"))), QRect(14, 62, 339, 13));
  // The status line names the field under the pointer.
  for (const auto& [campo, dica] : {std::pair{"Doc3", "Número do Documento"}, std::pair{"Tot1", "Total da Compra"}}) {
    QLabel* l = d->Campo(QLatin1String(campo));
    // A move with no button held, sent straight to the label at a point inside it, acts as
    // hovering and not as a drag.
    QMouseEvent sobre(QEvent::MouseMove, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(l, &sobre);
    EXPECT_EQ(d->Status->text(), QStringLiteral("Em Foco -> ") + QString::fromUtf8(dica));
  }
  // The width of the first coupon's address survives a save and a reopening.
  d->DefinirReal(d->Campo(QStringLiteral("End1")), QRect(14, 62, 300, 13));
  d->GravaConfig();
  d->close();
  // A deferred deletion waits for the event loop, which does not run here; flushing it lets the
  // closed window go before the next opening, so the width must come back from configcarne.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Local("select end1width from configcarne"), "300");
  AbrirDefineCarne({});
  // Read again from the global, as the old pointer may refer to a destroyed window.
  d = DefineCarne;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Real(d->Campo(QStringLiteral("End1"))).width(), 300);
  // Two sheets of four identical coupons.
  d->Imprimir->click();
  // Paginas comes from the hook. With four coupons on each sheet, every sample word must appear 4
  // times per page, 8 in all.
  EXPECT_EQ(Paginas, 2);
  for (int pagina = 1; pagina <= 2; ++pagina) {
    EXPECT_EQ(Contar(Palavras, pagina, QStringLiteral("123,45")), 4);
    EXPECT_EQ(Contar(Palavras, pagina, QStringLiteral("23,67")), 4);
    EXPECT_EQ(Contar(Palavras, pagina, QStringLiteral("Venda")), 4);
  }
  d->close();
}

// Fills the complete bill from a title's record number and its customer, checks two composed
// fields directly and then looks for the fixed and filled texts in the print.
TEST_F(ImpressosFinanceiro, FaturaCompletaComOsItensDaDuplicata) {
  Executar(QStringLiteral(
      "insert into cliente (fantasia,nome,endereco,numero,bairro,cidade,uf,cep,cgc,inscricaoestadual) values "
      "('MERCADO SOL','MERCADO SOL NASCENTE LTDA','RUA DAS PALMEIRAS','45','CENTRO','ARACAJU','SE','49010-000',"
      "'11.222.333/0001-81','27.111.222-3'),('PADARIA LUA','PADARIA LUA','AV. BRASIL','1','SUL','ESTANCIA','SE','','','')"));
  // The title names its customer by trade name; the legal name, address and tax numbers must be
  // found in the cliente row with that fantasia.
  const qint64 recno = Titulo(QStringLiteral("2"), 1234.56, QDate(2026, 4, 10), QStringLiteral("MERCADO SOL"));
  TFaturaCompleta f;
  ASSERT_TRUE(PreencherFaturaCompleta(f, recno));
  // The legal name comes first, then the trade name after a slash; both are read before printing,
  // straight from the filled report.
  EXPECT_EQ(f.QrNomeFantasia, QStringLiteral("MERCADO SOL NASCENTE LTDA / MERCADO SOL"));
  EXPECT_EQ(f.QrPagarei, QStringLiteral("acima que pagarei(emos) à LOJA MODELO"));
  Palavras = Imprimir(f, QStringLiteral("completa"));
  const QString t = Texto();
  // The public duplicata's items: title, number and order, dates, the
  // parties with their addresses, place of payment, value in figures and in
  // words, the acceptance statement and the signatures. (Today's date is
  // held here: a temporary in the loop's list would be gone by its body.)
  const QByteArray hoje = RotinasData::DataDdMmAaaa(QDate::currentDate()).toLatin1();
  // The blank closing "VN-00000010/26 " matters: it matches only where the bill number ends as a
  // word, so the order number with its -F01 cannot satisfy it. The place of payment must be the
  // customer's ARACAJU, not the Salvador set as default city.
  for (const char* item : {"DUPLICATA DE VENDA MERCANTIL", "Fatura Número", "VN-00000010/26 ", "VN-00000010/26-F01",
                           "N. de Ordem", "Nota Fiscal", "000123", "Data Vencimento", "10/04/2026", "Data Emissão",
                           hoje.constData(), "LOJA MODELO",
                           "Nome do Sacado: MERCADO SOL NASCENTE LTDA / MERCADO SOL", "RUA DAS PALMEIRAS, 45",
                           "Municipio: ARACAJU", "UF: SE", "Praça de Pagamento: ARACAJU",
                           "CPF / CPNPJ:", "11.222.333/0001-81", "27.111.222-3", "1.234,56",
                           "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS",
                           "Reconheço(emos) a exatidão", "pagarei(emos) à LOJA MODELO", "Data do Aceite",
                           "Assinatura do Sacado", "Emitente"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(item))) << item << "\n" << t.toStdString();

  // A legal name equal to the trade name shows once.
  const qint64 lua = Titulo(QStringLiteral("2"), 10, QDate(2026, 4, 10), QStringLiteral("PADARIA LUA"));
  TFaturaCompleta g;
  ASSERT_TRUE(PreencherFaturaCompleta(g, lua));
  EXPECT_EQ(g.QrNomeFantasia, QStringLiteral("PADARIA LUA"));
}

// Prints one cheque at the default places and checks the layout by geometry, without assuming the
// scale of the PDF.
TEST_F(ImpressosFinanceiro, ChequeNaOrdemDoChequePublico) {
  TChequeImpressao c;
  c.Valor->setText(QStringLiteral("*150,20*"));
  // Three lines of words: the third never prints.
  c.ValorExtenso = {QStringLiteral("CENTO E CINQUENTA REAIS"), QStringLiteral("E VINTE CENTAVOS"),
                    QStringLiteral("TERCEIRALINHA")};
  c.Nominal->setText(QStringLiteral("FORNECEDOR"));
  c.Cidade->setText(QStringLiteral("ARACAJU"));
  c.Dia->setText(QStringLiteral("30"));
  c.Mes->setText(QStringLiteral("Setembro"));
  c.Ano->setText(QStringLiteral("2026"));
  // Nothing stored is passed in, so every column takes its default; the resulting places must be
  // set before the print.
  c.Posicionar(PosicoesDasColunas(AplicarPadraoCheque({}).Colunas));
  const std::vector<PalavraPdf> w = Imprimir(c, QStringLiteral("cheque"));
  EXPECT_EQ(Contar(w, 1, QStringLiteral("TERCEIRALINHA")), 0);
  const PalavraPdf* valor = Achar(w, 1, QStringLiteral("*150,20*"));
  // Achar finds single words, so one word stands for each line: CINQUENTA for the first line of
  // the value in words, VINTE for the second.
  const PalavraPdf* linha1 = Achar(w, 1, QStringLiteral("CINQUENTA"));
  const PalavraPdf* linha2 = Achar(w, 1, QStringLiteral("VINTE"));
  const PalavraPdf* nominal = Achar(w, 1, QStringLiteral("FORNECEDOR"));
  const PalavraPdf* cidade = Achar(w, 1, QStringLiteral("ARACAJU"));
  const PalavraPdf* dia = Achar(w, 1, QStringLiteral("30"));
  const PalavraPdf* mes = Achar(w, 1, QStringLiteral("Setembro"));
  const PalavraPdf* ano = Achar(w, 1, QStringLiteral("2026"));
  ASSERT_TRUE(valor && linha1 && linha2 && nominal && cidade && dia && mes && ano);
  // One scale from the day and the year (406 and 602 pixels from the
  // cheque's edge); the cheque starts after the 8 mm margin.
  const double escala = (ano->x0 - dia->x0) / (602 - 406);
  const double esquerda = dia->x0 - 406 * escala;
  // 8 mm are 8 / 25,4 x 96 = 30,2 pixels, or about 22,7 points at a scale of 0,75; two points of
  // difference are accepted.
  EXPECT_NEAR(esquerda, 8 / 25.4 * 96 * escala, 2);
  // The public cheque is 175 x 80 mm: every text lies inside it.
  const double largura = 175 / 25.4 * 96 * escala, altura = 80 / 25.4 * 96 * escala;
  for (const PalavraPdf* p : {valor, linha1, linha2, nominal, cidade, dia, mes, ano}) {
    // One point of slack at the left only. The lower limit counts from the page's top edge, with
    // no top margin added.
    EXPECT_GE(p->x0, esquerda - 1) << p->texto.toStdString();
    EXPECT_LE(p->x1, esquerda + largura) << p->texto.toStdString();
    EXPECT_LE(p->y1, altura) << p->texto.toStdString();
  }
  // The value at the top right, the words on two lines, the payee, then
  // city, day, month and year on one line.
  EXPECT_LT(valor->y0, linha1->y0);
  // The default left of 516 pixels lies well past the middle of the cheque, at about 331.
  EXPECT_GT(valor->x0, esquerda + largura / 2);
  EXPECT_LT(linha1->y0, linha2->y0);
  EXPECT_LT(linha2->y0, nominal->y0);
  EXPECT_LT(nominal->y0, cidade->y0);
  // The same line means tops within two points of the city's.
  for (const PalavraPdf* p : {dia, mes, ano}) EXPECT_NEAR(p->y0, cidade->y0, 2);
  EXPECT_LT(cidade->x0, dia->x0);
  EXPECT_LT(dia->x0, mes->x0);
  EXPECT_LT(mes->x0, ano->x0);
}

// Follows the designer through a bank without places, a drag, a change of bank, a save on closing
// and an account whose bank does not exist.
TEST_F(ImpressosFinanceiro, DesenhoDoChequePadroesEBancoEscolhido) {
  Executar(QStringLiteral("insert into banco (codigo,descricao,atualizado) values ('001','BANCO NOVO',null),"
                          "('002','BANCO FEITO','2020-01-01 10:00:00')"));
  // The city's top is 0 and its left is not given, so this bank lacks just that place; the
  // designer must complete it with the default and keep the others.
  Executar(QStringLiteral("update banco set chequevalortop=20,chequevalorleft=500,chequeextensotop=50,"
                          "chequeextensoleft=70,chequenominaltop=100,chequenominalleft=20,chequecidadetop=0,"
                          "chequediatop=130,chequedialeft=400,chequemestop=130,chequemesleft=460,chequeanotop=130,"
                          "chequeanoleft=600 where codigo='002'"));
  // The name is in lower case here and in capitals in banco, yet CONTA X must lead to BANCO NOVO.
  Executar(QStringLiteral("insert into conta (clienteconta,nomebanco) values ('CONTA X','banco novo'),"
                          "('CONTA Y','INEXISTENTE')"));

  // The account's bank, never configured: the defaults, saved at once
  // without touching the date of the last save.
  auto* d = new TDefineCheque;
  ASSERT_TRUE(d->Preparar(QStringLiteral("CONTA X")));
  EXPECT_EQ(d->NomeBanco->currentText(), QStringLiteral("BANCO NOVO"));
  EXPECT_EQ(Rede("select concat(chequevalortop,'/',chequevalorleft,' ',chequecidadetop,'/',chequecidadeleft,' ',"
                 "chequeanotop,'/',chequeanoleft) from banco where codigo='001'"),
            "14/516 126/200 126/602");
  // A null date still marks the bank as not saved by a user, although the defaults are already in
  // its row.
  EXPECT_EQ(Rede("select count(*) from banco where codigo='001' and atualizado is null"), "1");
  // QPoint takes the left first, while the text above puts the top first: 14/516 becomes (516,
  // 14).
  EXPECT_EQ(d->Valor->pos(), QPoint(516, 14));
  EXPECT_EQ(d->Extenso2->pos(), QPoint(74, 70));

  // A drag of the value, then the other bank: its places show (the city's
  // default stored), and "SIM" on closing saves what is shown into it.
  QMouseEvent baixo(QEvent::MouseButtonPress, QPointF(10, 5), d->Valor->mapToGlobal(QPointF(10, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // The drag starts at (10, 5) inside the label and moves to (30, 15), a shift of 20 and 10: from
  // (516, 14) the label must reach (536, 24).
  QApplication::sendEvent(d->Valor, &baixo);
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 15), d->Valor->mapToGlobal(QPointF(30, 15)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(d->Valor, &move);
  // The label has moved by now, so the same local point lies elsewhere on the screen; the release
  // must not shift it any further.
  QMouseEvent cima(QEvent::MouseButtonRelease, QPointF(30, 15), d->Valor->mapToGlobal(QPointF(30, 15)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(d->Valor, &cima);
  EXPECT_EQ(d->Valor->pos(), QPoint(536, 24));
  EXPECT_TRUE(d->Alterado());
  // Changing the bank loads the new one's places but does not save the drag, and the layout still
  // counts as changed, which is why closing asks.
  d->NomeBanco->setCurrentIndex(d->NomeBanco->findText(QStringLiteral("BANCO FEITO")));
  EXPECT_EQ(d->Valor->pos(), QPoint(500, 20));
  EXPECT_EQ(d->Cidade->pos(), QPoint(200, 126));
  // Filling in the missing place writes only the default, so the value's left and the date of the
  // last save stay as inserted.
  EXPECT_EQ(Rede("select concat(chequecidadetop,'/',chequecidadeleft,' ',chequevalorleft,' ',atualizado) from banco "
                 "where codigo='002'"),
            "126/200 500 2020-01-01 10:00:00");
  // The answer is queued before close, because the question is asked and answered inside that
  // call.
  Roteiro.Responder(QStringLiteral("SIM"));
  d->close();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, O Lay-Out foi Alterado deseja grava-lo ?")));
  // A later date shows that this save, unlike the storing of defaults, updates atualizado.
  EXPECT_EQ(Rede("select count(*) from banco where codigo='002' and atualizado>'2020-01-02'"), "1");
  // Still 516 and not 536: the drag made under the first bank was dropped.
  EXPECT_EQ(Rede("select chequevalorleft from banco where codigo='001'"), "516");

  // An account whose bank is not registered: told, and the designer closes.
  QPointer<TDefineCheque> e = new TDefineCheque;
  EXPECT_FALSE(e->Preparar(QStringLiteral("CONTA Y")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, o nome do banco [INEXISTENTE] associado a Conta [CONTA Y] não "
                                             "Existe. Verifique na Tabela de Conta Corrente.")));
  // A failed Preparar leaves the window with a pending deletion, which this runs; the caller must
  // not delete it as well.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(e.isNull());
}

// Takes an overdue title through the receipt: amounts, wording, recalculation, settlement in the
// database, event log and print, then tries a customer who does not exist.
TEST_F(ImpressosFinanceiro, ReciboComMultaJurosEBaixa) {
  // A global of its own, not part of Proceda and not set by SetUp, so a test that depends on the
  // fine gives it a value first.
  MultaAtraso = QStringLiteral("2");
  Proceda->Juros.Text = QStringLiteral("0,033");
  Executar(QStringLiteral("insert into cliente (fantasia,nome,cpf) values ('JOAO','JOAO DA SILVA','123.456.789-09')"));
  const QDate hoje = QDate::currentDate();
  // Due yesterday, so one day late: 2% of 100 is 2,00 and one day at 0,033% is 0,033, shown as
  // 0,03, for a total of 102,03.
  const qint64 recno = Titulo(QStringLiteral("2"), 100, hoje.addDays(-1), QStringLiteral("JOAO"));
  // The receipt is made from marked titles, so the mark has to come before Monta.
  Marcar(recno);
  auto* r = new TReciboNovo;
  ASSERT_TRUE(r->Monta(QStringLiteral("JOAO"), QStringLiteral("2")));
  EXPECT_EQ(r->windowTitle(), QStringLiteral("Emitir Recibo Para Cliente"));
  EXPECT_EQ(r->RcPrincipal->text(), QStringLiteral("100,00"));
  EXPECT_EQ(r->RcMulta->text(), QStringLiteral("2,00"));
  EXPECT_EQ(r->RcJuros->text(), QStringLiteral("0,03"));
  EXPECT_EQ(r->RcTotal->text(), QStringLiteral("102,03"));
  EXPECT_EQ(r->RcCorpo->toPlainText(),
            QStringLiteral("Recebemos de JOAO a importância de R$ 102,03 (CENTO E DOIS REAIS E TRES CENTAVOS) "
                           "referente a VENDA 10."));
  // Other fees typed and recalculated.
  r->RcOutros->setText(QStringLiteral("1,00"));
  // Called by hand after setText: 102,03 plus 1,00 gives 103,03. The fee then returns to zero so
  // that the settlement below is of 102,03.
  r->RecalcularClick();
  EXPECT_EQ(r->RcTotal->text(), QStringLiteral("103,03"));
  r->RcOutros->setText(QStringLiteral("0,00"));
  r->RecalcularClick();
  r->RcCheque->setText(QStringLiteral("CH 555"));
  r->CkBaixaAutomatica->setChecked(true);
  // With the box checked this call settles the title as well as printing. If it fails, the
  // messages shown so far are added to the test's output.
  ASSERT_TRUE(r->BtReciboPreviewClick(false)) << Roteiro.Textos().toStdString();
  // Received today with the receipt's amounts; the event in the same write.
  EXPECT_EQ(Rede(QStringLiteral("select concat(tipo,'|',datapagamento,'|',round(valorreal,2),'|',operador,'|',"
                                "numerodocumento) from recpag where recno=%1")
                     .arg(recno)),
            QStringLiteral("4|") + hoje.toString(Qt::ISODate) + QStringLiteral("|102.03|ANA|CH 555"));
  // The events lie in one table per month, so the name is built from the same date as the payment.
  EXPECT_TRUE(Rede(QStringLiteral("select detalhe from ") + TFormProceda::TabelaLogDoMes(hoje) +
                   QStringLiteral(" where operacao='Baixa Pagamento'"))
                  .contains(QStringLiteral("Baixa via Recibo, Registro=%1 Cliente=JOAO").arg(recno)));
  // The settlement clears the marks, so the title has to be marked again for the next receipt.
  EXPECT_EQ(Proceda->ValorSql(QStringLiteral("select count(*) from marca"), &Proceda->Tmp), "0");
  EXPECT_TRUE(Texto().contains(QStringLiteral("R E C I B O")));
  EXPECT_EQ(Contagem(QStringLiteral("102,03")), 3);

  // A customer not registered: told, and no receipt.
  Marcar(recno);
  auto* s = new TReciboNovo;
  EXPECT_FALSE(s->Monta(QStringLiteral("NINGUEM"), QStringLiteral("2")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Cliente [NINGUEM] não Cadastrado, use F3 para Pesquisar Clientes.")));
}

// Covers the paying side: the receipt for a salesman's commission, then the database write called
// without the window, once with a bad item and once alone.
TEST_F(ImpressosFinanceiro, ReciboDePagamentoEBaixaDeComissao) {
  Executar(QStringLiteral("insert into vendedor (nome,cpf) values ('PEDRO','987')"));
  const QDate hoje = QDate::currentDate();
  const qint64 comissao = Titulo(QStringLiteral("5"), 40, hoje, QStringLiteral("PEDRO"));
  Marcar(comissao);
  auto* r = new TReciboNovo;
  ASSERT_TRUE(r->Monta(QStringLiteral("PEDRO"), QStringLiteral("5")));
  EXPECT_EQ(r->windowTitle(), QStringLiteral("Emitir Recibo Para Fornecedor / Funcionário"));
  // The automatic settlement is not offered for a commission.
  EXPECT_TRUE(r->CkBaixaAutomatica->isHidden());
  // The wording turns around: here the person named on the receipt declares to have received from
  // the company.
  EXPECT_TRUE(r->RcCorpo->toPlainText().startsWith(QStringLiteral("Eu, PEDRO, Recebi de LOJA MODELO a importância de "
                                                                  "R$ 40,00 (QUARENTA REAIS)")));
  delete r;

  // A commission settled by the receipt's write becomes kind 6; a title no
  // longer open fails the whole write.
  const qint64 pago = Titulo(QStringLiteral("4"), 10, hoje, QStringLiteral("PEDRO"));
  // Each item gives the record, the kind it must have now, the kind it becomes and the amount. The
  // second title is already of kind 4 while the item expects 2, so the write throws.
  EXPECT_THROW(GravarRecibo({{comissao, QStringLiteral("5"), QStringLiteral("6"), 40},
                             {pago, QStringLiteral("2"), QStringLiteral("4"), 10}},
                            QStringLiteral("X"), hoje, QStringLiteral("ANA"), {}),
               ErroBanco);
  // The first item was valid and came first, yet it is still of kind 5: one refused item undoes
  // the others.
  EXPECT_EQ(Rede(QStringLiteral("select tipo from recpag where recno=%1").arg(comissao)), "5");
  GravarRecibo({{comissao, QStringLiteral("5"), QStringLiteral("6"), 40}}, QStringLiteral("X"), hoje,
               QStringLiteral("ANA"), {});
  EXPECT_EQ(Rede(QStringLiteral("select concat(tipo,'|',round(valorreal,2)) from recpag where recno=%1").arg(comissao)),
            "6|40.00");
}

// Uses the receipt by keys alone, from a typed fee to Esc, with the window really shown so that
// focus behaves as on the desktop.
TEST_F(ImpressosFinanceiro, JanelaDoReciboPeloTeclado) {
  MultaAtraso = QStringLiteral("2");
  Proceda->Juros.Text = QStringLiteral("0,033");
  Executar(QStringLiteral("insert into cliente (fantasia,nome,cpf) values ('JOAO','JOAO DA SILVA','123')"));
  // Due today, so there is neither fine nor interest and the total starts at 100,00.
  Marcar(Titulo(QStringLiteral("2"), 100, QDate::currentDate(), QStringLiteral("JOAO")));
  auto* r = new TReciboNovo;
  ASSERT_TRUE(r->Monta(QStringLiteral("JOAO"), QStringLiteral("2")));
  r->show();
  // Without an active window focusWidget could be null, and the keys below would have no target.
  QApplication::setActiveWindow(r);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(r));
  // Whole on the screen, nothing cut.
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(r->frameGeometry())) << tela.width() << "x" << tela.height();
  r->RcTaxas->setFocus();
  // Sends press and release to whichever widget has the focus when called. The target is taken
  // once, so the release reaches the same widget even if the press moves the focus; the ASSERT
  // leaves only the lambda, not the test.
  const auto tecla = [](int k, const QString& t = {}) {
    QWidget* alvo = QApplication::focusWidget();
    ASSERT_TRUE(alvo);
    QKeyEvent baixo(QEvent::KeyPress, k, Qt::NoModifier, t);
    QApplication::sendEvent(alvo, &baixo);
    QKeyEvent cima(QEvent::KeyRelease, k, Qt::NoModifier, t);
    QApplication::sendEvent(alvo, &cima);
  };
  // A point typed becomes a comma; Enter goes on and the total follows.
  for (const char* c : {"1", ".", "5"}) tecla(0, QString::fromLatin1(c));
  EXPECT_EQ(r->RcTaxas->text(), QStringLiteral("1,5"));
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_NE(QApplication::focusWidget(), r->RcTaxas);
  // Leaving the field completes the decimals, 1,5 to 1,50, and the total becomes 100,00 + 1,50 =
  // 101,50 without a click on recalculate.
  EXPECT_EQ(r->RcTaxas->text(), QStringLiteral("1,50"));
  EXPECT_EQ(r->RcTotal->text(), QStringLiteral("101,50"));
  EXPECT_TRUE(r->RcCorpo->toPlainText().contains(QStringLiteral("R$ 101,50 (CENTO E UM REAIS E CINQUENTA CENTAVOS)")));
  // An optional folder for a picture of the window; nothing is saved when the variable is unset or
  // empty.
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!captura.isEmpty()) r->grab().save(captura + QStringLiteral("/recibo.png"));
  // Watches the window from before Esc, as r itself cannot tell whether it was destroyed.
  QPointer<TReciboNovo> janela(r);
  tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.isNull());
}

// Shows the cheque designer on the screen and checks that it fits, that every text lies on the
// cheque's picture, and that the keyboard alone can change the bank and close it.
TEST_F(ImpressosFinanceiro, JanelaDoDesenhoDoCheque) {
  Executar(QStringLiteral("insert into banco (codigo,descricao) values ('001','BANCO DO BRASIL'),('104','CAIXA')"));
  auto* d = new TDefineCheque;
  // With no account given, the designer starts on the first bank, which here is first both by code
  // and by name.
  ASSERT_TRUE(d->Preparar(QString()));
  EXPECT_EQ(d->NomeBanco->currentText(), QStringLiteral("BANCO DO BRASIL"));
  d->show();
  QApplication::setActiveWindow(d);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(d->frameGeometry())) << tela.width() << "x" << tela.height() << " " << d->width() << "x"
                                                 << d->height();
  // A label's geometry is relative to its parent, so it is compared with the picture's own
  // rectangle, not with a place on the screen.
  for (QLabel* l : {d->Valor, d->Extenso1, d->Extenso2, d->Nominal, d->Cidade, d->Dia, d->Mes, d->Ano})
    EXPECT_TRUE(d->ModeloCheque->rect().contains(l->geometry())) << l->objectName().toStdString();
  // The bank chosen by keys shows its own places; Esc closes without a question.
  d->NomeBanco->setFocus();
  QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(d->NomeBanco, &baixo);
  EXPECT_EQ(d->NomeBanco->currentText(), QStringLiteral("CAIXA"));
  // Neither bank had places: opening stored the defaults for the first and the Down key those for
  // the second, hence 2.
  EXPECT_EQ(Rede("select count(*) from banco where chequevalortop=14 and chequeanoleft=602"), "2");
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!captura.isEmpty()) d->grab().save(captura + QStringLiteral("/desenho-cheque.png"));
  QPointer<TDefineCheque> janela(d);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Sent to the bank list, which has the focus; the key must get from there to the window for it
  // to close.
  QApplication::sendEvent(d->NomeBanco, &esc);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.isNull());
  // No message at all: storing defaults and changing banks do not count as a changed layout.
  EXPECT_TRUE(Roteiro.Textos().isEmpty());
}

}  // namespace
