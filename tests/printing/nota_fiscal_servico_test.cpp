// Completing and printing a service invoice: the retentions the window
// proposes, the one write of the number (counter and document), the invoice
// row and lines of each kind, the invoice-bill read back from PDF, the
// direct range print and the window walked by keys.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "platform/banco.h"
#include "printing/impressao_teste.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/nota_fiscal_servico.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"

namespace {

// Drives the service invoice window against a seeded database and checks what a print leaves
// behind. SetUp plants one sale with its lines and instalments, Abrir loads it into a window, and
// PreviewFiscalClick then numbers, stores and prints. The results are read from three connections:
// the counter and the sale on the network one, the invoice row and layout texts on the local one,
// the lines on the temporary one. Two report hooks turn what would be shown into a PDF and keep
// its words in Palavras for Impresso to search. The seeded figures are the source of the amounts
// expected in the tests.
const QString kDocumentoNfs = QStringLiteral("VN-00000007/26");

class NotaFiscalServicoTeste : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    TGenericoDb db;
    // A call through a member pointer gets no default arguments, so the owner is passed explicitly
    // here even to a creator that can be called without one.
    for (auto cria : {&TGenericoDb::CriaLocConfigNF, &TGenericoDb::CriaLocConfigNS, &TGenericoDb::CriaLocConfigNSF,
                      &TGenericoDb::CriaLocImpNFS, &TGenericoDb::CriaTmpDetalhe})
      (db.*cria)(Proceda.get());
    db.CriaConfigGeral(nullptr);
    db.CriaContador();
    db.CriaVenda();
    db.CriaVendaDet();
    db.CriaCliente();
    db.CriaRecPag();
    db.CriaHstConta();
    Proceda->Decimais.Text = QStringLiteral("2");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // This flag is global to the program: its value is saved before being forced off, and TearDown
    // puts it back, because the first test switches it on.
    m_unificada = NotaFiscalUnificada;
    NotaFiscalUnificada = false;
    Rede("delete from contador");
    // The two counters start far apart, so a result such as "500|11" shows at once which of them
    // moved.
    Rede("insert into contador (NumNotaFiscal,NumNotaFiscalServico) values (500,7)");
    Rede("delete from configgeral");
    // On a base of 1.000,00 these rates give INSS 110,00, PIS 6,50, COFINS 30,00, CSLL 10,00 and
    // IRRF 15,00, the values the first test expects in the window.
    Rede("insert into configgeral (perinss,perpis,percofins,percsll,perirrf) values (11,0.65,3,1,1.5)");
    Rede("insert into cliente (nome,fantasia,cgc,cpf,endereco,numero,bairro,cep,cidade,uf,inscricaoestadual,"
         "inscricaomunicipal,enderecocob,bairrocob,cepcob,cidadecob,ufcob) values ('OFICINA MODELO LTDA','OFICINA',"
         "'11222333000181','','RUA A','10','CENTRO','49000-000','ARACAJU','SE','271234567','IM55','RUA DA COBRANCA',"
         "'SIQUEIRA','49001-000','LAGARTO','SE')");
    // The 20 in icmsfrete comes back in the invoice row as the tax retained, leaving 980 of the
    // 1000. Changing it changes those expectations.
    Rede(QStringLiteral("insert into venda (numero,empresa,tipo,cliente,vendedor,natureza,nf,icmsfrete,total,"
                        "descontototal,observacao) values ('%1','LOJA','1','OFICINA','JOSE','5.933','',20,1000,0,"
                        "'OBS DA NOTA')")
             .arg(kDocumentoNfs));
    // The first two lines add up to the sale's 1000 (2 x 300 + 400). The third, of type 'R', must
    // stay out of the invoice; its 90 would not fit that total. The doubled quote in the second
    // description is SQL escaping and is stored as one.
    Rede(QStringLiteral("insert into vendadet (numero,empresa,tipo,codigo,qtde,precovenda,total,detalhada,unidade,"
                        "sittrib) values ('%1','LOJA','','S1',2,300,600,'REVISAO GERAL','HR','ISS'),"
                        "('%1','LOJA','','S2',1,400,400,'TROCA D''AGUA','UN','ISS'),"
                        "('%1','LOJA','R','S3',9,10,90,'REMOVIDA','UN','ISS')")
             .arg(kDocumentoNfs));
    // The instalments are worth 301, 302 and 303 and fall due on the 10th of January, February and
    // March, so a printed value or date tells which one it belongs to. The month is built as '0'
    // plus n, which holds for a single digit.
    for (int n = 1; n <= 3; ++n)
      Rede(QStringLiteral("insert into recpag (documento,empresa,cliente,tipo,datavencimento,valorprevisto) values "
                          "('%1-F0%2','LOJA','OFICINA','2','2027-0%2-10',%3)")
               .arg(kDocumentoNfs)
               .arg(n)
               .arg(300 + n));
    // A preview is read back from PDF instead of shown.
    RelatorioMostrado() = [this](TRelatorio& r) {
      // The words and the page count are stored before the throw, since nothing after it runs.
      // They are overwritten by the next print, while m_impressoes goes on counting and keeps the
      // PDF names apart.
      Palavras = Imprimir(r, QStringLiteral("nfs%1").arg(++m_impressoes), &Paginas);
      throw EAbort{};
    };
    // The viewer in place is kept before it is replaced, so that TearDown can restore it. Its
    // replacement returns normally instead of aborting, and counts in the same m_impressoes.
    m_visualizador = TRelatorio::Visualizador();
    TRelatorio::Visualizador() = [this](TRelatorio& r) {
      Palavras = Imprimir(r, QStringLiteral("nfsf%1").arg(++m_impressoes), &Paginas);
    };
  }
  void TearDown() override {
    // Both hooks capture this fixture by pointer, so they must be gone before it is destroyed.
    RelatorioMostrado() = nullptr;
    TRelatorio::Visualizador() = m_visualizador;
    NotaFiscalUnificada = m_unificada;
    // Some tests end with their window still open. The list is a copy, so deleting a window does
    // not disturb the loop, and this happens before the base class tears down.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TNotaFiscalServico*>(w)) delete w;
    TesteImpressao::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString ValorRede(const QString& sql) { return Proceda->ValorSql(sql); }
  QString Local(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->VarnelLocal); }
  // The column name is spliced into the query, and a NULL reads as empty text. With no where
  // clause, it relies on the invoice table holding one row.
  QString ImpNFS(const char* coluna) {
    return Local(QStringLiteral("select ifnull(%1,'') from impnfs").arg(QLatin1String(coluna)));
  }
  // The cast fixes four decimals and the product with 1e0 turns the result into a floating value,
  // which drops the trailing zeros: 6.5000 reads "6.5" and 50.0000 reads "50".
  QString Numero(const char* coluna) {
    return Local(QStringLiteral("select ifnull(cast(%1 as decimal(16,4))*1e0,'') from impnfs").arg(QLatin1String(coluna)));
  }
  // The window as a document's caller opens it.
  QPointer<TNotaFiscalServico> Abrir(const char* tipo, const QString& numero) {
    // The window has no parent, and the returned QPointer becomes null once it is destroyed; the
    // tests use that to tell whether it closed. It is loaded and dated before Abrir and is not
    // shown here, so a test that needs focus shows it itself.
    auto* j = new TNotaFiscalServico;
    EXPECT_TRUE(j->CarregarDocumento("venda", "vendadet", kDocumentoNfs, ""));
    j->EdEmissao->setText(QStringLiteral("10/12/2026"));
    j->Abrir(QString::fromUtf8(tipo), QStringLiteral("OS"), numero);
    return j;
  }
  // The comparison is with whole words of the last print, on whatever page. A phrase such as
  // "REVISAO GERAL" is two words in the PDF and has to be looked up by one of them.
  bool Impresso(const QString& texto) const {
    return std::any_of(Palavras.begin(), Palavras.end(), [&](const PalavraPdf& p) { return p.texto == texto; });
  }

  std::vector<PalavraPdf> Palavras;
  int Paginas = 0, m_impressoes = 0;
  bool m_unificada = false;
  std::function<void(TRelatorio&)> m_visualizador;
};

TEST_F(NotaFiscalServicoTeste, DocumentoComRetencoesNumeradoEmUmaEscrita) {
  QPointer<TNotaFiscalServico> j = Abrir("Nota Fiscal de Serviços", QStringLiteral("000011"));
  // The retentions of 1.000,00 at the company's rates; the ISS rate 5,00 when none is set.
  EXPECT_EQ(j->BaseIss->text(), "1.000,00");
  EXPECT_EQ(j->EdIss->text(), "5,00");
  // These are the window's proposals from the company's rates. The document's own retention shows
  // up later, in the stored row.
  const std::pair<QLineEdit*, const char*> esperados[] = {{j->ValorIrrf, "15,00"},   {j->ValorPis, "6,50"},
                                                          {j->ValorCofins, "30,00"}, {j->ValorCsll, "10,00"},
                                                          {j->ValorInss, "110,00"},  {j->AliquotaPis, "0,65"}};
  for (const auto& [campo, texto] : esperados) EXPECT_EQ(campo->text(), QLatin1String(texto)) << texto;

  j->PreviewFiscalClick(true);
  // The default layout keeps the duplicates' rows clear of the retained
  // taxes' rows: nothing prints over anything, nothing to tell.
  EXPECT_EQ(Roteiro.Textos(), QString());
  // The counter and the document took the typed number.
  EXPECT_EQ(ValorRede("select concat_ws('|',NumNotaFiscal,NumNotaFiscalServico) from contador"), "500|11");
  EXPECT_EQ(ValorRede("select concat_ws('|',nf,emissao is not null) from venda"), "000011|1");
  // The invoice row: ISS on the base, the IRRF the document retained (origin
  // "OS"), the legal name, the instalments by tag.
  EXPECT_EQ(Numero("iss"), "50");
  // The window proposed 15,00, but the row carries the 20 retained by the sale. The net is 1000 -
  // 20 = 980: the PIS of 6.5 is recorded below without being deducted.
  EXPECT_EQ(Numero("irrf"), "20");
  EXPECT_EQ(Numero("retido"), "20");
  EXPECT_EQ(Numero("liquido"), "980");
  EXPECT_EQ(Numero("pisvalor"), "6.5");
  // The number typed with six digits is stored here with eight, while the sale keeps it as typed.
  EXPECT_EQ(ImpNFS("numeronota"), "00000011");
  EXPECT_EQ(ImpNFS("numero"), kDocumentoNfs);
  EXPECT_EQ(ImpNFS("cliente"), "OFICINA MODELO LTDA");
  EXPECT_EQ(ImpNFS("cpfcgc"), "11222333000181");
  EXPECT_EQ(ImpNFS("endereco"), "RUA A,10");
  EXPECT_EQ(ImpNFS("inscricaomunicipal"), "IM55");
  EXPECT_EQ(ImpNFS("fatura3"), kDocumentoNfs + "-F03");
  EXPECT_EQ(Numero("valorduplicata2"), "302");
  // The expected text comes from the same routine, so this checks which amount was written out and
  // that it is in capitals, not the wording.
  EXPECT_EQ(ImpNFS("extenso"), RotinasNumero::ValorExtenso(1000).toUpper());
  // The lines as typed, the removed one left out.
  EXPECT_EQ(Proceda->ValorSql("select group_concat(detalhada order by codigo separator '|') from detalhe",
                              &Proceda->Tmp),
            "REVISAO GERAL|TROCA D'AGUA");
  EXPECT_TRUE(Impresso("00000011") || Impresso("000011"));
  EXPECT_TRUE(Impresso("REVISAO"));

  // A document that has its number keeps it; another typed number moves the
  // products counter when the numbering is unified.
  NotaFiscalUnificada = true;
  // The same sale is opened again, now already numbered 000011, with 12 typed.
  QPointer<TNotaFiscalServico> k = Abrir("Nota Fiscal de Serviços", QStringLiteral("12"));
  k->PreviewFiscalClick(true);
  // The products counter takes the typed number even though that moves it back from 500 to 12, and
  // the services counter stays at 11.
  EXPECT_EQ(ValorRede("select concat_ws('|',NumNotaFiscal,NumNotaFiscalServico) from contador"), "12|11");
  EXPECT_EQ(ValorRede("select nf from venda"), "000011");
}

// Numbering writes the counter and then the sale. Without the column emissao the second write
// fails, so finding the counter at 7 again proves that the first was undone with it.
TEST_F(NotaFiscalServicoTeste, NumeracaoQueFalhaNaoEscreveNadaENaoImprime) {
  // The document's write fails after the counter's: neither stays, nothing prints.
  Rede("alter table venda drop column emissao");
  QPointer<TNotaFiscalServico> j = Abrir("Nota Fiscal de Serviços", QStringLiteral("000011"));
  j->PreviewFiscalClick(true);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível numerar a Nota Fiscal")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select concat_ws('|',NumNotaFiscal,NumNotaFiscalServico) from contador"), "500|7");
  EXPECT_EQ(ValorRede("select ifnull(nf,'') from venda"), "");
  // The count covers both hooks, so neither the preview nor the viewer was reached.
  EXPECT_EQ(m_impressoes, 0);
  EXPECT_FALSE(j.isNull());
}

TEST_F(NotaFiscalServicoTeste, FaturaImprimePrimeiraParcelaComDecimaisDaEmpresa) {
  Proceda->Decimais.Text = QStringLiteral("3");
  QPointer<TNotaFiscalServico> j = Abrir("Nota Fiscal Serviço Fatura", QStringLiteral("000011"));
  // A daily rate of 0,033 per cent on 1.000,00 gives 0,33, shown as 0,330 because the company
  // works with 3 decimals here.
  j->Juros->setText(QStringLiteral("0,033"));
  // Obs counts from zero, so index 2 is the column obs3 of the layout.
  j->Obs[2]->setText(QStringLiteral("PROCEDENCIA ARACAJU"));
  j->PreviewFiscalClick(true);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // The texts typed are kept in the layout row.
  EXPECT_EQ(Local("select concat_ws('|',obs3,cast(jurosatraso as decimal(16,4))*1e0) from confignsf"),
            "PROCEDENCIA ARACAJU|0.033");
  EXPECT_EQ(ImpNFS("juros"), "Juros por dia de atraso:  0,330");
  // This form puts the trade name in cliente and the legal name, with the collection address, in
  // the billing fields; the plain invoice puts the legal name in cliente.
  EXPECT_EQ(ImpNFS("cliente"), "OFICINA");
  EXPECT_EQ(ImpNFS("clifat"), "OFICINA MODELO LTDA");
  EXPECT_EQ(ImpNFS("endfat"), "RUA DA COBRANCA");
  EXPECT_EQ(ImpNFS("cpffat"), "11.222.333000181");
  // Here numero holds the invoice number as typed; in the plain invoice the same column holds the
  // sale's document.
  EXPECT_EQ(ImpNFS("numero"), "000011");
  ASSERT_EQ(Paginas, 1);
  // Only the first instalment; prices and the services value in 3 decimals,
  // the ISS, its rate and the total in 2.
  EXPECT_TRUE(Impresso(kDocumentoNfs + "-F01"));
  EXPECT_FALSE(Impresso(kDocumentoNfs + "-F02"));
  EXPECT_TRUE(Impresso("301,00"));
  for (const char* texto : {"300,000", "600,000", "1.000,000", "50,00", "5,00", "1.000,00", "0,330", "PROCEDENCIA",
                            "LAGARTO", "OFICINA", "ISS"})
    EXPECT_TRUE(Impresso(QLatin1String(texto))) << texto;
  // The invoice-bill prints the line's tax situation in the unit column.
  EXPECT_FALSE(Impresso("HR"));
  // The window has closed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A deferred deletion waits for its posted event, so the pointer turns null only after the
  // events have been delivered.
  EXPECT_TRUE(j.isNull());
}

TEST_F(NotaFiscalServicoTeste, TitulosDoLivroSomamTodosENaoMovemContador) {
  Rede("insert into recpag (documento,empresa,cliente,tipo,datavencimento,valorprevisto,historico) values "
       "('AVULSO-1','LOJA','OFICINA','2','2027-01-10',100,'CONSULTORIA'),"
       "('AVULSO-2','LOJA','OFICINA','2','2027-02-10',250,'SUPORTE')");
  // The keys are generated by the database, so they are read back by document before being handed
  // to the window.
  const qint64 r1 = ValorRede("select recno from recpag where documento='AVULSO-1'").toLongLong();
  const qint64 r2 = ValorRede("select recno from recpag where documento='AVULSO-2'").toLongLong();
  // The window is built by hand because Abrir always loads the sale, and this one starts from
  // receivables.
  QPointer<TNotaFiscalServico> j = new TNotaFiscalServico;
  ASSERT_TRUE(j->CarregarTitulos({r1, r2}, QString()));
  j->Abrir(QStringLiteral("Nota Fiscal Serviços"), QStringLiteral("OS"), QStringLiteral("000125"));
  EXPECT_EQ(j->BaseIss->text(), "350,00");
  j->PreviewFiscalClick(true);
  // Although 000125 was typed, the counter stays at 7: there is no sale to number.
  EXPECT_EQ(ValorRede("select concat_ws('|',NumNotaFiscal,NumNotaFiscalServico) from contador"), "500|7");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Numero("valortotal"), "350");
  EXPECT_EQ(Numero("valorservicos"), "350");
  // The default rate of 5 per cent on 100 + 250 gives 17.5.
  EXPECT_EQ(Numero("iss"), "17.5");
  EXPECT_EQ(ImpNFS("extenso"), RotinasNumero::ValorExtenso(350).toUpper());
  EXPECT_EQ(ImpNFS("numeronota"), "000125");
  // Each receivable becomes one line, with its history as the description, its value as the total
  // and "Und" as the unit.
  EXPECT_EQ(Proceda->ValorSql("select group_concat(concat(detalhada,'=',total*1e0,unidade) order by total separator "
                              "'|') from detalhe",
                              &Proceda->Tmp),
            "CONSULTORIA=100Und|SUPORTE=250Und");
  EXPECT_TRUE(Impresso("CONSULTORIA"));
}

TEST_F(NotaFiscalServicoTeste, FaixaImprimeANotaCarregada) {
  // The sale must already carry its number, because the range is compared with it.
  Rede("update venda set nf='000011'");
  QPointer<TNotaFiscalServico> j = Abrir("Nota Fiscal de Serviços", QStringLiteral("000011"));
  j->OsInicio->setText("10");
  j->OsFim->setText("12");
  j->PreviewFiscalClick(true);
  // Three numbers were asked for, 10 to 12, and one print came out: the loaded invoice, 11.
  EXPECT_EQ(m_impressoes, 1);
  EXPECT_EQ(j->EdNumero->text(), "00000011");
  EXPECT_TRUE(Impresso("00000011"));
  EXPECT_EQ(ValorRede("select NumNotaFiscalServico from contador"), "7");
  // A range without the loaded number prints nothing and closes the window.
  QPointer<TNotaFiscalServico> k = Abrir("Nota Fiscal de Serviços", QStringLiteral("000011"));
  k->OsInicio->setText("20");
  k->OsFim->setText("30");
  k->PreviewFiscalClick(true);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m_impressoes, 1);
  EXPECT_TRUE(k.isNull());
  // A date that is none stops before anything is written.
  Rede("update venda set nf=''");
  // The sale's number was cleared first, so a number written in spite of the bad date would show.
  QPointer<TNotaFiscalServico> d = Abrir("Nota Fiscal de Serviços", QStringLiteral("000011"));
  d->EdEmissao->setText(QStringLiteral("31/02/2026"));
  d->PreviewFiscalClick(true);
  EXPECT_EQ(ValorRede("select ifnull(nf,'') from venda"), "");
  EXPECT_FALSE(Roteiro.Mensagens().empty());
}

TEST_F(NotaFiscalServicoTeste, JanelaPorTeclas) {
  QPointer<TNotaFiscalServico> j = Abrir("Nota Fiscal Serviço Fatura", QStringLiteral("000011"));
  j->show();
  j->activateWindow();
  QApplication::processEvents();
  // The whole window fits the smaller screen.
  EXPECT_LE(j->frameGeometry().width(), 1024);
  EXPECT_LE(j->frameGeometry().height(), 768);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  // On a narrower screen the window could not fit, so its position is checked only when there is
  // room.
  if (tela.width() >= 1024) {
    EXPECT_TRUE(tela.contains(j->frameGeometry()));
  }
  ASSERT_EQ(QApplication::focusWidget(), j->EdNumero);
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!captura.isEmpty()) j->grab().save(captura + QStringLiteral("/nota-servico-dados.png"));
  // The key goes straight to the widget holding the focus, so the window must be active first. The
  // assertion returns from the lambda alone, not from the test.
  const auto tecla = [](int codigo, const QString& texto = QString(), Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* alvo = QApplication::focusWidget();
    ASSERT_TRUE(alvo);
    QKeyEvent k(QEvent::KeyPress, codigo, mod, texto);
    QCoreApplication::sendEvent(alvo, &k);
  };
  // Selecting everything first makes the typed digits replace the 000011 already in the field.
  tecla(Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
  // The line edit inserts the event's text, so the key code can be zero.
  for (QChar c : QStringLiteral("15")) tecla(0, QString(c));
  EXPECT_EQ(j->EdNumero->text(), "15");
  // Enter walks to the next field, painted light yellow.
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(QApplication::focusWidget(), j->EdEmissao);
  EXPECT_TRUE(j->EdEmissao->styleSheet().contains("#FFFF80"));
  EXPECT_TRUE(j->EdNumero->styleSheet().isEmpty());
  // The preview button by Enter prints the invoice-bill with the typed number.
  j->PreviewFiscal->setFocus();
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  // The sale stores the number with six digits, while the form prints the 15 as typed.
  EXPECT_EQ(ValorRede("select nf from venda"), "000015");
  EXPECT_TRUE(Impresso("15"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(j.isNull());
  // Esc leaves a window without printing.
  QPointer<TNotaFiscalServico> k = Abrir("Nota Fiscal Serviço Fatura", QStringLiteral("000016"));
  k->show();
  k->activateWindow();
  QApplication::processEvents();
  tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(k.isNull());
  // The 15 is what the first window left; the 16 typed in the second was never written.
  EXPECT_EQ(ValorRede("select NumNotaFiscalServico from contador"), "15");
}

}  // namespace
