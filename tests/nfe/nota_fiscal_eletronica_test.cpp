// The NF-e issuing screen opening a movement: the tables a document lives in,
// volumes and weights into the invoice work row, issuer and recipient, the
// import and export fields, the freight, the list of the movement's notes and
// the carrier page; walked by keys at the two screen sizes.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>

#include "nfe/modulo_nfe.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/janelas_botoes.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teste.h"
#include "nfe/tela_nfe_teste.h"

// Qt exports these two functions from its GUI library but declares them in no public header, so
// they are declared here by hand. Name and parameter types must match the linked Qt, or the test
// will not link.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);
// A key as the window system hands it to a window (its shortcuts first).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {

// Each test writes its movement with Movimento and Linha, opens the screen with Abrir and then
// checks the widgets or, through Local, the work row dadosnf. The network connection holds the
// business tables, the local one the work row.
class NotaFiscalEletronicaTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasTelaNfe(*Proceda);
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // This date is what the screen shows when no movement gives one; the test without a header
    // expects 13/12/2026 from it, while Movimento stamps 10/12/2026 so that the two can be told
    // apart.
    Proceda->DataDisplay.Text = QStringLiteral("13/12/2026");
    // Emptied first, so that the row inserted next is the sole source of the issuer's data. Its
    // accents and the "#" in the street are there on purpose: a later test expects them cleaned.
    Rede("delete from configgeral");
    Rede("insert into configgeral (CNPJEmpresa,InscricaoEstadualEmpresa,RazaoSocial,fantasiaempresa,CidadeEmpresa,"
         "SiglaEstado,Endereco,Numero,Bairro,Cep,complemento,telefone) values ('11.222.333/0001-81','27.123.456-3',"
         "'LOJA SÃO JOÃO LTDA','LOJA','Aracaju','SE','RUA #1','10','CENTRO','49000-000','','(79) 3211-0000')");
    Rede("insert into cidade (cidade,cidadecodigo) values ('Aracaju','2800308')");
    Rede("insert into cliente (nome,fantasia,cgc,cpf,endereco,numero,bairro,cep,cidade,uf,pais,atividade,email) "
         "values ('A E B COMERCIO LTDA','A&B COMERCIO','11.444.777/0001-61','','RUA B','20','CENTRO','49000-000',"
         "'Aracaju','SE','Brasil','VAREJO','ab@exemplo.com.br')");
    // The doubled quotes store D'AVILA and D'ÁVILA, a name that breaks a query built without
    // escaping.
    Rede("insert into cliente (nome,fantasia,uf) values ('JOSE D''AVILA','D''ÁVILA','SE')");
    Rede("insert into fornec (nome,fantasia,cgc,uf,cidade,pais,atividade) values ('IMPORTADORA SUL SA',"
         "'IMPORTADORA','22.333.444/0001-90','SC','Itajai','Brasil','ATACADO')");
  }
  void TearDown() override {
    // The screens are collected before the first is deleted, and held by QPointer: if deleting one
    // takes another with it, the pointer turns null and deleting null does nothing. They go before
    // the base class tears down what it set up.
    QList<QPointer<TNotaFiscalEletronica>> telas;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TNotaFiscalEletronica*>(w)) telas << t;
    for (const auto& t : telas) delete t.data();
    TesteComBanco::TearDown();
  }
  void Rede(const char* sql) { Proceda->VarnelRede.Executar(QString::fromUtf8(sql)); }
  // Gives the first column of the query's result as text, so a test that needs several columns
  // joins them with concat and compares one string.
  QString Local(const QString& sql) {
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL(sql);
    q.Open();
    return q.Fields(0).AsString();
  }
  // Writes a header in the table named, for company E1, with fixed note number, date, note text
  // and surcharge. The client's quotes are doubled for the SQL, and one arg call fills the four
  // places in a single pass, so a "%" inside the client's name is not taken for a place mark.
  void Movimento(const char* tabela, const char* numero, const char* cliente, const char* natureza) {
    Proceda->VarnelRede.Executar(
        QStringLiteral("insert into %1 (numero,empresa,cliente,natureza,nf,emissao,observacao,acrescimototal,"
                       "importacao,maquina) values ('%2','E1','%3','%4','00000123','2026-12-10 09:00:00',"
                       "'ENTREGAR PELA MANHA',1234.5,0,'01')")
            .arg(QLatin1String(tabela), QLatin1String(numero), QString::fromUtf8(cliente).replace("'", "''"),
                 QLatin1String(natureza)));
  }
  void Linha(const char* tabela, const char* numero, const char* codigo, double qtde, const char* tipo = "",
             double frete = 0) {
    // The first arg call fills %1 to %3 together, each of them wherever it occurs; every later
    // call fills the lowest number left, so quantity, type and freight must keep this order.
    // Numbers are written with a decimal point whatever the locale, as SQL needs.
    Proceda->VarnelRede.Executar(QStringLiteral("insert into %1 (numero,empresa,codigo,descricao,qtde,tipo,valorfrete,"
                                                "codigofornecedor,vldesconto) values ('%2','E1','%3','ITEM %3',%4,"
                                                "'%5',%6,'F-%3',0)")
                                     .arg(QLatin1String(tabela), QLatin1String(numero), QLatin1String(codigo))
                                     .arg(qtde)
                                     .arg(QLatin1String(tipo))
                                     .arg(frete));
  }
  // The caller gets a raw pointer and may leave it to TearDown. Without `mostrar` the window stays
  // unshown, and tests then have to ask isHidden, because isVisible is false for all children of
  // an unshown window.
  TNotaFiscalEletronica* Abrir(const char* numero, const char* cliente, bool mostrar = false) {
    auto* t = new TNotaFiscalEletronica;
    // The arguments are emptied so that showing the window has no command line movement to load;
    // the data comes from the call below.
    t->Argumentos = QStringList();
    EXPECT_TRUE(t->MostrarNotaFiscal(QString(), QStringLiteral("E1"), QLatin1String(numero), QString(),
                                     QString::fromUtf8(cliente), 0, 0, 0, 0, 0, 0, QStringLiteral("ESTOQUE"),
                                     QString()));
    if (mostrar) {
      t->show();
      // Focus arrives with the events that follow activation, and the key tests depend on a
      // focused widget.
      t->activateWindow();
      QApplication::processEvents();
    }
    return t;
  }
  // Alt and a letter, as the keyboard sends it: through the accelerators.
  static void Atalho(int tecla) {
    // The assertion leaves this helper alone, not the test that called it; such a failure shows up
    // again in the checks after the key.
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    // A true result means that a shortcut took the key. Otherwise the key is delivered to the
    // focused widget as an ordinary press, as Qt does with a key that no shortcut claims.
    if (!qt_sendShortcutOverrideEvent(foco, 0, tecla, Qt::AltModifier, QString(), false, 1)) {
      QKeyEvent k(QEvent::KeyPress, tecla, Qt::AltModifier);
      QCoreApplication::sendEvent(foco, &k);
    }
    // A button's accelerator presses it as the mouse does: down now, up and
    // clicked a moment later.
    QElapsedTimer espera;
    // The loop keeps handling events, since the button's release comes from a timer; merely
    // sleeping would leave the click pending and the next check would see the old state.
    espera.start();
    while (espera.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  static void Tecla(QWidget* janela, int tecla) {
    // The target is chosen once, before the press, so the release goes to the same widget even
    // when the press moves the focus.
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : janela;
    QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &k);
    QKeyEvent s(QEvent::KeyRelease, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &s);
  }
};

TEST_F(NotaFiscalEletronicaTeste, OrdemDeServicoVolumesPesosEDestinatario) {
  Movimento("os", "OS000123", "A&B COMERCIO", "5102");
  // With 1.5 of P1 in the document this gives 1.5 x 2 = 3 gross and 1.5 x 1.5 = 2.25 net. P9 adds
  // its quantity, 1.4, as gross weight: 4.4 in all.
  Rede("insert into estoque (empresa,codigo,peso,pesoliquido) values ('E1','P1',2,1.5)");
  Linha("osdet", "OS000123", "P1", 1.5);
  Linha("osdet", "OS000123", "P9", 1.4);     // not in stock: gross weight only
  Linha("osdet", "OS000123", "P1", 10, "R");  // a returned line counts for nothing
  // The same number in another table and another company: the screen has to settle on E1's service
  // order and not on this sale of E2.
  Rede("insert into venda (numero,empresa,cliente) values ('OS000123','E2','OUTRO')");
  TNotaFiscalEletronica* t = Abrir("OS000123", "A&B COMERCIO");
  EXPECT_EQ(t->EdtArquivo->text(), "os");
  EXPECT_EQ(t->EdtNumeroDocumento->text(), "OS000123");
  EXPECT_EQ(t->EdtNumeroNF->text(), "00000123");
  EXPECT_EQ(t->EdtMaquina->text(), "01");
  EXPECT_EQ(t->EdtDataEmissao->text(), "10/12/2026");
  EXPECT_EQ(t->EdtAcrescimoTotal->text(), "1.234,50");
  EXPECT_EQ(t->MemoObservacao->toPlainText(), "ENTREGAR PELA MANHA");
  // The counted quantities are 1.5 and 1.4, together 2.9; the volumes drop the fraction and do not
  // round up to 3.
  EXPECT_EQ(Local("select transqtde from dadosnf"), "2");
  EXPECT_EQ(Local("select transpesobruto from dadosnf"), "4.4");
  EXPECT_EQ(Local("select TransPesoLiquido from dadosnf"), "2.25");
  // Issuer from the general settings, cleaned; its city's code.
  EXPECT_EQ(t->edtEmitRazao->text(), "LOJA SAO JOAO LTDA");
  // Two blanks: the "#" of "RUA #1" is replaced by a blank, not removed.
  EXPECT_EQ(t->edtEmitLogradouro->text(), "RUA  1");
  EXPECT_EQ(t->edtEmitCodCidade->text(), "2800308");
  // Recipient: the list's key keeps "%" for "&".
  EXPECT_EQ(t->EdtClienteBase->text(), "A%B COMERCIO");
  EXPECT_EQ(t->EdtClienteRazaoSocial->text(), "A E B COMERCIO LTDA");
  EXPECT_EQ(t->EdtClienteCodigoCidade->text(), "2800308");
  EXPECT_EQ(t->AtividadeDestinatario, "VAREJO");
  // Nature 5102 shows neither the import tab nor the export fields; the test with 7101 checks the
  // opposite for both.
  EXPECT_FALSE(t->PgDados1->isTabVisible(t->PgDados1->indexOf(t->TabImportacao)));
  EXPECT_TRUE(t->ExportarEdtUF->isHidden());
  // No line has freight, so the value stays open for typing.
  EXPECT_FALSE(t->EdtFreteValor->isReadOnly());
}

TEST_F(NotaFiscalEletronicaTeste, CompraDoExteriorFornecedorImportacaoEFrete) {
  // IMPORTADORA exists in fornec and not in cliente, so the recipient has to be found among the
  // suppliers.
  Movimento("venda", "CP000010", "IMPORTADORA", "7101");
  // B2 is inserted before A1 so that the grid's order by code cannot come from the order of
  // insertion.
  Linha("vendadet", "CP000010", "B2", 1, "", 12.5);
  Linha("vendadet", "CP000010", "A1", 2, "", 0);
  Linha("vendadet", "CP000010", "C3", 1, "R", 99);
  TNotaFiscalEletronica* t = Abrir("CP000010", "IMPORTADORA");
  EXPECT_EQ(t->EdtArquivo->text(), "venda");
  EXPECT_EQ(t->EdtClienteRazaoSocial->text(), "IMPORTADORA SUL SA");
  EXPECT_EQ(t->EdtClientePais->text(), "BRASIL");
  EXPECT_TRUE(t->PgDados1->isTabVisible(t->PgDados1->indexOf(t->TabImportacao)));
  // Three lines were written; the returned C3 is left out of the grid.
  ASSERT_EQ(t->DbGridImport->rowCount(), 2);
  EXPECT_EQ(t->DbGridImport->item(0, 0)->text(), "F-A1");  // ordered by code
  EXPECT_FALSE(t->ExportarEdtUF->isHidden());
  EXPECT_FALSE(t->ExportarEdtLocalEmbarq->isHidden());
  // The lines' freight is 12.5 + 0. Had the returned line counted, the field would show 111,50. A
  // freight that comes from the items is locked against typing.
  EXPECT_EQ(t->EdtFreteValor->text(), "12,50");
  EXPECT_TRUE(t->EdtFreteValor->isReadOnly());
}

TEST_F(NotaFiscalEletronicaTeste, NomeComAspasEListaDeTodosOsStatus) {
  Movimento("venda", "VN000001", "D'ÁVILA", "5102");
  // Two notes of this movement with different statuses, and one with the same number in company
  // E2. The list must show the first two whatever their status and leave out the third.
  Rede("insert into danfe (empresa,numero,notafiscal,cliente,autorizacao,danfe) values "
       "('E1','VN000001','00000001','D''AVILA','Autorizado','K1-nfe'),"
       "('E1','VN000001','00000002','D''AVILA','Cancelada','K2-nfe'),"
       "('E2','VN000001','00000003','OUTRO','Autorizado','K3-nfe')");
  TNotaFiscalEletronica* t = Abrir("VN000001", "D'ÁVILA");
  // The quote of JOSE D'AVILA is dropped in the note's field, although the search had to match it
  // in the table.
  EXPECT_EQ(t->EdtClienteRazaoSocial->text(), "JOSE DAVILA");
  EXPECT_TRUE(t->NotaFiscalStatus->text().isEmpty());
  EXPECT_EQ(t->DbgNFE->rowCount(), 2);
  // An error box would have been recorded by the script, so an empty record shows that the quote
  // upset no query. The texts are printed if it fails.
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(NotaFiscalEletronicaTeste, SemCabecalhoOsCamposFicamVaziosEAsDatasDeHoje) {
  auto* t = new TNotaFiscalEletronica;
  QPointer<TNotaFiscalEletronica> vigia(t);
  // VN999 is in no table. The result is not checked here, only what the fields hold afterwards.
  t->MostrarNotaFiscal(QString(), "E1", "VN999", QString(), QString(), 0, 0, 0, 0, 0, 0, "ESTOQUE", QString());
  EXPECT_TRUE(t->EdtNumeroDocumento->text().isEmpty());
  EXPECT_EQ(t->EdtDataEmissao->text(), "13/12/2026");
  delete vigia.data();
}

TEST_F(NotaFiscalEletronicaTeste, TransportadoraEscolhidaLimpaEFretePorConta) {
  Movimento("venda", "VN000002", "A&B COMERCIO", "5102");
  Rede("insert into transpor (NOME,PLACA,ENDERECO,MUNICIPIO,UF,INSCRICAOESTADUAL,CNPJ,uf2) values "
       "('RAPIDO SUL','abc1d23','RUA C','ARACAJU','SE','ISENTO','33.444.555/0001-10','SE')");
  TNotaFiscalEletronica* t = Abrir("VN000002", "A&B COMERCIO", true);
  // MatchFixedString ignores case, so the lower case text finds "RAPIDO SUL".
  t->DbgTransportadora->setCurrentIndex(t->DbgTransportadora->findText("rapido sul", Qt::MatchFixedString));
  // Setting the index from code opens and closes no list, so the handler that copies the carrier
  // to the work row is called directly.
  t->DbgTransportadoraCloseUp();
  // The plate was stored as abc1d23 and is expected in capitals both in the work row and in the
  // field.
  EXPECT_EQ(Local("select concat(TransNome,'|',Placa,'|',TransEnd,'|',UF1) from dadosnf"), "RAPIDO SUL|ABC1D23|RUA C|SE");
  EXPECT_EQ(t->EdtPlaca->text(), "ABC1D23");
  t->RdDestinatario->click();
  EXPECT_EQ(Local("select Frete from dadosnf"), "1");
  t->BtLimparDados->click();
  // Clearing empties the carrier's fields and sets the volumes to 0, but the freight choice made
  // just before stays at 1.
  EXPECT_EQ(Local("select concat(TransNome,'|',Placa,'|',Frete,'|',transqtde) from dadosnf"), "||1|0");
  t->EdtFreteValor->setText("1234,5");
  // setText does not leave the field, so the exit handler that formats the amount is called by
  // hand.
  t->EdtFreteValorExit(t->EdtFreteValor);
  EXPECT_EQ(t->EdtFreteValor->text(), "1.234,50");
}

TEST_F(NotaFiscalEletronicaTeste, TeclasAbremOsDadosESaemNasDuasResolucoes) {
  Movimento("venda", "VN000003", "A&B COMERCIO", "5102");
  // The note carries the client in its key form, "%" in place of "&"; the single row expected in
  // the grid depends on the list finding it that way.
  Rede("insert into danfe (empresa,numero,notafiscal,cliente,autorizacao,ambiente,danfe) values "
       "('E1','VN000003','00000042','A%B COMERCIO','Autorizado','Produção',"
       "'28261211222333000181550010000000421000000427-nfe')");
  // With VARNEL_CAPTURA naming a folder, the screen at 1366x768 is kept there.
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(tamanho.width());
    TNotaFiscalEletronica* t = Abrir("VN000003", "A&B COMERCIO", true);
    QPointer<TNotaFiscalEletronica> vigia(t);
    // qMin can shrink the window but not enlarge it; at 768 lines the height is held to 728.
    t->resize(qMin(t->width(), tamanho.width()), qMin(t->height(), tamanho.height() - 40));
    EXPECT_EQ(t->DbgNFE->rowCount(), 1);
    if (!captura.isEmpty() && tamanho.width() == 1366) t->grab().save(captura + QStringLiteral("/nfe-emissao.png"));
    // Every button and tab that shows has a key of its own.
    QMap<QChar, QString> letras;
    // The letter after "&" is compared in capitals, so "CC-&e" takes E. Buttons on the closed
    // settings panel are not visible yet and are not counted.
    for (QAbstractButton* b : t->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->text().contains(QLatin1Char('&'))) {
        const QChar letra = b->text().at(b->text().indexOf(QLatin1Char('&')) + 1).toUpper();
        EXPECT_FALSE(letras.contains(letra)) << b->text().toStdString() << " and " << letras.value(letra).toStdString();
        letras.insert(letra, b->text());
      }
    // The tabs go into the same map as the buttons, so a tab may not share a letter with a button
    // in view. The assertion matters: without "&", indexOf gives -1 and the first letter would
    // pass for the key.
    for (int i = 0; i < t->Page->count(); ++i) {
      const QString texto = t->Page->tabText(i);
      ASSERT_TRUE(texto.contains(QLatin1Char('&'))) << texto.toStdString();
      const QChar letra = texto.at(texto.indexOf(QLatin1Char('&')) + 1).toUpper();
      EXPECT_FALSE(letras.contains(letra)) << texto.toStdString() << " and " << letras.value(letra).toStdString();
      letras.insert(letra, texto);
    }
    for (const char* b : {"&Gerar", "&Status", "CC-&e", "Con&figurar"})
      EXPECT_TRUE(letras.values().contains(QString::fromUtf8(b))) << b;
    // Alt+F opens the data, Alt and a tab's letter goes to that tab.
    t->DbgNFE->setFocus();
    Atalho(Qt::Key_F);
    ASSERT_TRUE(t->PnGeral->isVisible());
    // The tabs' letters are tried after Alt+F because the tabs sit on the panel which that key
    // opens.
    Atalho(Qt::Key_U);
    EXPECT_EQ(t->Page->currentWidget(), t->PgConfiguracao);
    Atalho(Qt::Key_M);
    EXPECT_EQ(t->Page->currentWidget(), t->MemoNfe);
    Atalho(Qt::Key_D);
    EXPECT_EQ(t->Page->currentWidget(), t->PgDados1);
    // The opened panel must lie wholly inside the window, also at the smaller size.
    EXPECT_TRUE(t->rect().contains(t->PnGeral->geometry()));
    if (!captura.isEmpty()) {
      for (int i = 0; i < t->Page->count(); ++i) {
        t->Page->setCurrentIndex(i);
        QApplication::processEvents();
        t->grab().save(captura + QStringLiteral("/nfe-emissao-%1-%2.png").arg(tamanho.width()).arg(i));
        if (t->Page->currentWidget() == t->PgConfiguracao)
          for (int j = 0; j < t->PgConfiguracao->count(); ++j) {
            t->PgConfiguracao->setCurrentIndex(j);
            QApplication::processEvents();
            t->grab().save(captura + QStringLiteral("/nfe-configuracao-%1-%2.png").arg(tamanho.width()).arg(j));
          }
      }
      // The pictures walked through the pages; going back here lets the checks below start from
      // the same page with or without pictures.
      t->Page->setCurrentWidget(t->PgDados1);
    }
    EXPECT_EQ(t->PgDados1->tabText(t->PgDados1->currentIndex()), "Emitente");
    // Escape works in two steps: the first closes the data panel, the second asks whether to
    // leave.
    Tecla(t, Qt::Key_Escape);
    EXPECT_FALSE(t->PnGeral->isVisible());
    // The answer has to be queued before the key, because the question is asked while the key is
    // being handled.
    Roteiro.Responder("SIM");
    Tecla(t, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(Roteiro.Mostrou(", deseja sair da nota fiscal eletrônica ?"));
    // Closing may hide the window or destroy it; the guarded pointer covers both, and the delete
    // clears what remains before the next size opens its own window.
    EXPECT_TRUE(vigia.isNull() || !vigia->isVisible());
    delete vigia.data();
  }
}

// Keys typed one after the other, each handled before the next as the
// window system hands them: "Configurar" (Alt+F) has opened the settings
// when Alt+U comes, which goes to "Configuração"; Tab to the certificate's
// path, which takes what is typed.
TEST_F(NotaFiscalEletronicaTeste, TeclasSeguidasDepoisDoConfigurar) {
  Movimento("venda", "VN000006", "A&B COMERCIO", "5102");
  TNotaFiscalEletronica* t = Abrir("VN000006", "A&B COMERCIO", true);
  t->DbgNFE->setFocus();
  // The native window exists once the screen has been shown, hence Abrir with `true`.
  QWindow* janela = t->windowHandle();
  ASSERT_NE(janela, nullptr);
  // No events are processed and no time passes between keys, unlike Atalho; a key that had to wait
  // for a delayed click would arrive too early and be lost.
  auto tecla = [janela](int codigo, Qt::KeyboardModifiers mod, const QString& texto = QString()) {
    qt_handleKeyEvent(janela, QEvent::KeyPress, codigo, mod, texto, false, 1);
    qt_handleKeyEvent(janela, QEvent::KeyRelease, codigo, mod, texto, false, 1);
  };
  tecla(Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
  tecla(Qt::Key_U, Qt::AltModifier, QStringLiteral("u"));
  tecla(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  // For these characters Qt's key code equals the capital's character code: "a" is sent as Key_A
  // with the text "a", while "/", "1" and "." stay as they are.
  for (const QChar c : QStringLiteral("/a1.pfx")) tecla(c.toUpper().unicode(), Qt::NoModifier, QString(c));
  QApplication::processEvents();
  ASSERT_TRUE(t->PnGeral->isVisible());
  EXPECT_EQ(t->Page->currentWidget(), t->PgConfiguracao);
  EXPECT_EQ(t->edtCaminho->text(), "/a1.pfx");
  // The issuer's field still holds what was loaded, so none of the typed characters went there.
  EXPECT_EQ(t->edtEmitCNPJ->text(), "11.222.333/0001-81");
}

TEST_F(NotaFiscalEletronicaTeste, BotaoSobOMouseDestacadoOsOutrosNormais) {
  Movimento("venda", "VN000004", "A&B COMERCIO", "5102");
  TNotaFiscalEletronica* t = Abrir("VN000004", "A&B COMERCIO", true);
  // The move event is sent straight to the widget without a real pointer, so the test does not
  // depend on where the mouse is.
  auto mover = [](QWidget* w) {
    QMouseEvent m(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &m);
  };
  mover(t->btnImprimir);
  EXPECT_EQ(t->btnImprimir->Tag, 1);
  mover(t->btnConsultar);
  // Moving onto one button must also put the previous one back to normal; the panel around them
  // does the same for the last.
  EXPECT_EQ(t->btnImprimir->Tag, 0);
  EXPECT_EQ(t->btnConsultar->Tag, 1);
  mover(t->PnEscolherNota);
  EXPECT_EQ(t->btnConsultar->Tag, 0);
}

TEST_F(NotaFiscalEletronicaTeste, LinhaDeComandoVendaCarregaOMovimentoAoMostrar) {
  Movimento("venda", "VN000005", "A&B COMERCIO", "5102");
  for (const char* acao : {"VENDA", "OUTRA"}) {
    SCOPED_TRACE(acao);
    auto* t = new TNotaFiscalEletronica;
    // The first thirteen entries follow the order of the MostrarNotaFiscal parameters, with the
    // movement at index 2 and the client at 4; the action is the last, at index 14.
    t->Argumentos = QStringList{"", "E1", "VN000005", "", "A&B COMERCIO", "0", "0", "0", "0", "0", "0",
                                "ESTOQUE", "", "", QLatin1String(acao)};
    t->show();
    QApplication::processEvents();
    // The same arguments under another action load nothing, so it is the action that decides.
    EXPECT_EQ(t->EdtNumeroDocumento->text(), QLatin1String(acao) == QLatin1String("VENDA") ? "VN000005" : "");
    delete t;
  }
}

TEST_F(NotaFiscalEletronicaTeste, ModuloRegistraAEntradaDaTela) {
  QStringList entradas;
  RegistrarModuloNfe([&entradas](const QString& e, std::function<bool(const QStringList&)>) { entradas << e; });
  EXPECT_TRUE(entradas.contains("TNotaFiscalEletronica.MostrarNotaFiscal"));
}

}  // namespace
