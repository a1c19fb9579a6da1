// The NF-e issuing screen's settings (the ini file beside the program, the
// certificate and its expiry), the recording of a send in `danfe` against
// the emulated tax authority, the rows rebuilt from backup files, the
// service status and the note query, and the note list: its icons, filter,
// export, printing and removal.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "nfe/modulo_nfe.h"
#include "nfe/regras/webservices_teste.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/servicos/nfe_repasse.h"
#include "platform/banco.h"
#include "shared/janelas_botoes.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "support/impressora_arquivo.h"
#include <QFileInfo>
#include "support/teclas_teste.h"
#include "support/teste.h"
#include "nfe/tela_nfe_teste.h"
#include "nfe/emissao_autoridade_teste.h"

namespace {


// --- settings --------------------------------------------------------------------------

TEST_F(NfeResultadosTeste, SemIniSemEmpresaOsPadroesEASelecaoDoCertificado) {
  // Built directly instead of through Abrir, so the window has no movement and no company section
  // to read; the test owns it and deletes it at the end.
  auto* t = new TNotaFiscalEletronica;
  t->LerConfiguracao();
  // No state saved and no company's own: the list as it came.
  EXPECT_EQ(t->cbUF->currentText(), "SP");
  // Id 0 of this group is production, as the component's taProducao confirms below; the
  // homologation tests check id 1 instead.
  EXPECT_EQ(t->rgTipoAmb->checkedId(), 0);
  EXPECT_EQ(t->rgTipoDanfe->checkedId(), 0);
  EXPECT_EQ(t->rgFormaEmissao->checkedId(), 0);
  EXPECT_EQ(t->EdtCasasDecimaisQTDE->text(), "0");
  EXPECT_EQ(t->EdtCasasDecimaisVLVenda->text(), "2");
  EXPECT_FALSE(t->CkGerarPrevia->isChecked());
  // One read of the settings opens the chooser once. It runs because there is no ini file to give
  // a serial number.
  EXPECT_EQ(selecoes, 1);
  // No certificate chosen: no expiry of "30/12/99", but the way to import one.
  EXPECT_FALSE(Roteiro.Mostrou(", Verifique o vencimento do certificado selecionado!"));
  EXPECT_TRUE(Roteiro.Mostrou(", nenhum certificado digital selecionado: importe o certificado A1"));
  // Asked with the window shown, the chooser opens over it: the window
  // stays as it is (not minimised, so nothing comes back over the message).
  const int antes = selecoes;
  t->show();
  t->LerConfiguracao();
  // Only an increase is required here, since this part is about the window staying up and not
  // about how often the chooser opens.
  EXPECT_GT(selecoes, antes);
  EXPECT_EQ(minimizadas, 0);
  EXPECT_FALSE(t->isMinimized());
  EXPECT_EQ(t->VnlNFe1->Configuracoes.WebServices.UF(), "SP");
  EXPECT_EQ(t->VnlNFe1->Configuracoes.WebServices.Ambiente(), TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(t->edtPathLogs->text(), Pasta() + "/nfe");
  // The component hands back its printer as a pointer to the base class, so the report is
  // converted to that base before the two addresses are compared.
  EXPECT_EQ(t->VnlNFe1->DANFE(), static_cast<TVnlNFeDANFEClass*>(t->VnlNFeDANFeRL1.get()));
  // The authority's CA is a setting of the page.
  EscreverIni(QStringLiteral("WebService"), {{"ArquivoCA", "/etc/sefaz/ca.pem"}});
  // The same window reads the file again: a second read must replace what the first one put in the
  // fields and in the component.
  t->LerConfiguracao();
  EXPECT_EQ(t->edtArquivoCA->text(), "/etc/sefaz/ca.pem");
  EXPECT_EQ(t->VnlNFe1->Configuracoes.WebServices.ArquivoCA, "/etc/sefaz/ca.pem");

  // Each case gives the text in the ini and the text the page should show. A quantity of "-1"
  // falls back to 0 and a sale value of "1" goes up to 2, while "3" and "4" pass unchanged.
  struct Casas {
    const char *qtde, *venda, *qtdeLida, *vendaLida;
  } casas[] = {{"-1", "1", "0", "2"}, {"3", "4", "3", "4"}};
  for (const auto& c : casas) {
    EscreverIni(QStringLiteral("monoempresa"), {{"casasqtde", c.qtde}, {"casasvenda", c.venda}});
    t->LerConfiguracao();
    EXPECT_EQ(t->EdtCasasDecimaisQTDE->text(), QLatin1String(c.qtdeLida));
    EXPECT_EQ(t->EdtCasasDecimaisVLVenda->text(), QLatin1String(c.vendaLida));
    // The decimals shown must also be those the DANFE prints: with "1" in the file the page shows
    // 2 and _vUnCom() has to return 2, not the raw 1.
    EXPECT_EQ(t->VnlNFeDANFeRL1->CasasDecimais()._vUnCom(), t->EdtCasasDecimaisVLVenda->text().toInt());
  }
  delete t;
}

// Closed while it still asks for its certificate as it opens, the window
// ends its loop and the movement gets its keys back. Asked in its own show,
// it stayed the modal window with nothing on the screen, and the program
// waited on it for ever.
TEST_F(NfeResultadosTeste, FechadaEnquantoAbrePerguntandoOCertificadoTerminaSeuLaco) {
  Movimento("VN000001", "E1");
  // A QPointer turns null when its object is destroyed, so the last check can ask whether the
  // window was deleted without touching freed memory.
  QPointer<TNotaFiscalEletronica> fechada;
  bool perguntou = false;
  // This chooser stands in for the user closing the window at the worst moment: it finds the
  // visible issuing window, rejects it, and then answers that no certificate was picked.
  DefinirSeletorCertificado([&](const QList<TCertificadoInfo>&, const QString&, const QString&) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TNotaFiscalEletronica*>(w); t && t->isVisible()) {
        // Recorded because the closing is done only in here; if the chooser never found a visible
        // window, the other checks would prove nothing about this case.
        perguntou = true;
        fechada = t;
        t->reject();
      }
    return std::optional<TCertificadoInfo>();
  });
  // A loop left running is ended after five seconds, to fail instead of hang.
  bool presa = false;
  QTimer vigia;
  vigia.setSingleShot(true);
  QObject::connect(&vigia, &QTimer::timeout, [&presa] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      presa = true;
      // Shown first because a QDialog leaves its loop when it goes from visible to hidden;
      // rejecting one that is already hidden would leave the loop running.
      d->show();
      d->reject();
    }
  });
  vigia.start(5000);
  // The call returns only when the window's loop has ended, so the watching timer has to be
  // running before it.
  EXPECT_TRUE(MostrarNotaFiscalEletronica({"", "E1", "VN000001", "", "A&B COMERCIO", "0", "0", "0", "0", "0", "0",
                                           "ESTOQUE", ""}));
  vigia.stop();
  EXPECT_TRUE(perguntou);
  EXPECT_FALSE(presa);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A deleteLater waits for an event loop to handle it, and none runs here any more. Sending the
  // deferred deletions by hand makes the null check below meaningful.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fechada.isNull());
}

// Three windows are opened in turn, for E1, E2 and E1 again, so that the second save has the
// chance to overwrite the first one's section before it is read back.
TEST_F(NfeResultadosTeste, SalvarRecusaScanEGuardaUmaSecaoPorEmpresa) {
  Movimento("VN000001", "E1");
  Movimento("VN000002", "E2");
  // Set before the settings are read, because the chooser answers with this certificate and its
  // serial number is what the save must write under E1.
  escolha = certificados_teste::Certificados().A1;
  TNotaFiscalEletronica* a = Abrir("VN000001", "E1");
  a->LerConfiguracao();
  a->rgFormaEmissao->button(2)->setChecked(true);  // SCAN
  a->btnSalvarConfigClick();
  EXPECT_TRUE(Roteiro.Mostrou(", as opções para uso disponibilizada pelo sistema é NORMAL, DPEC ou FSDA!"));
  // The refusal puts the group back on id 0 and happens before anything is written, so the ini
  // file does not even exist yet.
  EXPECT_EQ(a->rgFormaEmissao->checkedId(), 0);
  EXPECT_FALSE(QFile::exists(Ini()));

  // Company E1 in DPEC, homologation, state MG; company E2 in FSDA.
  a->rgFormaEmissao->button(3)->setChecked(true);
  a->rgTipoAmb->button(1)->setChecked(true);
  a->cbUF->setCurrentText("MG");
  a->edtProxyHost->setText("proxy.loja");
  a->EdtDataHoraContingencia->setText("10/12/2026 08:30:00");
  a->btnSalvarConfigClick();
  // The file keeps the button's id as text: 3 for DPEC here and 4 for FSDA in E2's section further
  // on.
  EXPECT_EQ(LerIni("E1/FormaEmissao"), "3");
  EXPECT_EQ(LerIni("E1/UF"), "MG");
  EXPECT_EQ(LerIni("E1/numeroseriecertificado"), escolha->NumeroSerie);
  EXPECT_EQ(LerIni("E1/contingenciadatahora"), "10/12/2026 08:30:00");
  // Proxy and Geral are sections without the company's name, unlike the form of issue, the state
  // and the certificate, which go under E1.
  EXPECT_EQ(LerIni("Proxy/Host"), "proxy.loja");
  EXPECT_EQ(LerIni("Geral/Salvar"), "1");
  delete a;
  TNotaFiscalEletronica* b = Abrir("VN000002", "E2");
  b->LerConfiguracao();
  // E1 has just saved MG. E2 has no section yet and must start from the default SP, not from the
  // state of the company saved last.
  EXPECT_EQ(b->cbUF->currentText(), "SP");
  b->rgFormaEmissao->button(4)->setChecked(true);
  b->btnSalvarConfigClick();
  delete b;

  TNotaFiscalEletronica* de_novo = Abrir("VN000001", "E1");
  // Read back by a fresh window, so the values can come only from the file; the component is
  // checked as well as the page, since sending uses the component's copy.
  de_novo->LerConfiguracao();
  EXPECT_EQ(de_novo->rgFormaEmissao->checkedId(), 3);
  EXPECT_EQ(de_novo->rgTipoAmb->checkedId(), 1);
  EXPECT_EQ(de_novo->VnlNFe1->Configuracoes.WebServices.UF(), "MG");
  EXPECT_EQ(de_novo->VnlNFe1->Configuracoes.Geral.FormaEmissao(), TpcnTipoEmissao::teDPEC);
  EXPECT_EQ(de_novo->edtNumSerie->text(), escolha->NumeroSerie);
  EXPECT_TRUE(de_novo->edtProxyHost->text().isEmpty());
  EXPECT_EQ(LerIni("E2/FormaEmissao"), "4");

  // A contingency start that is no date stops the saving at its key.
  de_novo->EdtDataHoraContingencia->setText("99/99/2026 08:30:00");
  // Changed together with the bad date to show where the saving stops: this flag is written after
  // the date, so it keeps the "0" of the earlier save although the box is now checked.
  de_novo->CknumPedido->setChecked(true);
  de_novo->btnSalvarConfigClick();
  EXPECT_TRUE(Roteiro.Mostrou("não é uma data e hora válida"));
  EXPECT_EQ(LerIni("E1/envianumpedido"), "0");
}

// The warning is checked on both sides of its limit: 9 days left warns, 11 days left does not, and
// a certificate that ended 35 days ago warns too.
TEST_F(NfeResultadosTeste, AvisoDeVencimentoDoCertificado) {
  // Certificates of their own store, ending in 9 and 11 days, and one expired.
  QTemporaryDir pasta;
  TRepositorioCertificados repositorio(pasta.path() + "/repositorio");
  struct Caso {
    long serial;
    long fim;  // seconds from now
    bool aviso;
  } casos[] = {{0x901, 9L * 86400, true}, {0x1101, 11L * 86400, false}, {0x35, -35L * 86400, true}};
  Movimento("VN000001");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.serial);
    EVP_PKEY* chave = certificados_teste::NovaChaveRsa();
    // The start is 400 days back so that even the certificate ended 35 days ago has a real period
    // of validity, with its start before its end.
    X509* x = certificados_teste::NovoCertificado(chave, "EMPRESA TESTE LTDA:11222333000181", c.serial, -400L * 86400,
                                                  c.fim, nullptr, nullptr);
    const QString pfx = pasta.path() + QStringLiteral("/%1.pfx").arg(c.serial);
    certificados_teste::GravarPfx(pfx, chave, x, "1234");
    // OpenSSL objects have no destructor to release them. Once the .pfx is on the disk neither is
    // needed, and each round of the loop makes new ones.
    X509_free(x);
    EVP_PKEY_free(chave);
    const TCertificadoInfo info = repositorio.Adicionar(pfx, "1234");
    // The serial number goes under the company and the password under the common Certificado
    // section; with both in place the certificate can be found and opened without asking.
    EscreverIni("E1", {{"numeroseriecertificado", info.NumeroSerie}});
    EscreverIni("Certificado", {{"Senha", "1234"}});
    Roteiro.Limpar();
    TNotaFiscalEletronica* t = Abrir("VN000001");
    // The folder has to be changed before the settings are read, because that read looks the
    // serial number up in the store.
    t->VnlNFe1->Configuracoes.Certificados.PastaRepositorio = repositorio.Pasta();
    t->LerConfiguracao();
    // Compared with the expected flag instead of only tested for true, so the 11-day case fails if
    // a warning appears. The date is taken in local time, as an end near midnight UTC may fall on
    // another day here.
    EXPECT_EQ(Roteiro.Mostrou(", Verifique o vencimento do certificado selecionado! O vencimento está para o dia " +
                              info.ValidoAte.toLocalTime().date().toString("dd/MM/yy") + "."),
              c.aviso)
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(t->EdtValidadeCertificado->text(), info.ValidoAte.toLocalTime().date().toString("dd/MM/yy"));
    // A serial number found in the store needs no choice: the chooser must stay closed even when
    // the certificate has expired.
    EXPECT_EQ(selecoes, 0);
    delete t;
  }
}

TEST_F(NfeResultadosTeste, CertificadoELogoEscolhidosPelaTela) {
  auto* t = new TNotaFiscalEletronica;
  escolha = certificados_teste::Certificados().A1;
  t->btnCertificadoClick();
  EXPECT_EQ(t->edtNumSerie->text(), escolha->NumeroSerie);
  EXPECT_EQ(selecoes, 1);
  QStringList pedidos;
  // EscolherArquivo is static and so shared by all windows. This version holds a reference to the
  // local list, which is why it is replaced before the test ends.
  TNotaFiscalEletronica::EscolherArquivo = [&pedidos](QWidget*, const QString& titulo, const QString& pasta,
                                                      const QString& filtro) {
    // The filter text holds several choices separated by ";;"; keeping the first is enough to tell
    // which kind of file was asked for.
    pedidos << titulo + "|" + pasta + "|" + filtro.section(";;", 0, 0);
    // The logo gets a path and the certificate gets an empty text, as when the user cancels; the
    // certificate field must then keep what was typed.
    return titulo.contains("Logo") ? QStringLiteral("/loja/bmp/logo.bmp") : QString();
  };
  // One handler serves both pictures and tells them apart by the widget it receives, so each call
  // must pass the right one.
  t->ImCertificadoClick(t->ImLogoMarca);
  t->edtCaminho->setText("/loja/certificados/a1.pfx");
  t->ImCertificadoClick(t->ImCertificado);
  // The logo's dialog starts in the program's folder, while the certificate's starts where the
  // typed path points: "/loja/certificados/a1.pfx" gives "/loja/certificados".
  EXPECT_EQ(pedidos, QStringList({"Selecione o Logo|" + Pasta() + "|Arquivos BMP (*.bmp)",
                                  "Selecione o Certificado|/loja/certificados|Arquivos PFX (*.pfx)"}));
  EXPECT_EQ(t->edtLogoMarca->text(), "/loja/bmp/logo.bmp");
  EXPECT_EQ(t->edtCaminho->text(), "/loja/certificados/a1.pfx");
  TNotaFiscalEletronica::EscolherArquivo = [](QWidget*, const QString&, const QString&, const QString&) {
    return QString();
  };
  delete t;
}

TEST_F(NfeResultadosTeste, CertificadoA1ImportadoPelaTela) {
  // The file and its password typed on the page, "Importar": the store gets
  // it and it is the one chosen; a wrong password or no file is told and
  // nothing is chosen.
  QTemporaryDir pasta;
  auto* t = new TNotaFiscalEletronica;
  t->VnlNFe1->Configuracoes.Certificados.PastaRepositorio = pasta.path() + "/repositorio";
  const auto& c = certificados_teste::Certificados();
  // The successful import comes last on purpose: the same window is used for all three cases, and
  // a serial number chosen earlier would still be in the field when a failing case expects it
  // empty.
  const struct {
    QString arquivo, senha, mensagem;
    bool escolhido;
  } casos[] = {
      {QString(), QString(), ", informe o arquivo do certificado A1 (.pfx)", false},
      {c.A1Pfx, QStringLiteral("errada"), ", o certificado não foi importado: ", false},
      {c.A1Pfx, c.Senha, "] importado e selecionado, válido até ", true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.senha.toStdString());
    Roteiro.Limpar();
    t->edtCaminho->setText(caso.arquivo);
    t->edtSenha->setText(caso.senha);
    t->btnImportarCertificadoClick();
    EXPECT_TRUE(Roteiro.Mostrou(caso.mensagem)) << Roteiro.Textos().toStdString();
    EXPECT_EQ(t->edtNumSerie->text(), caso.escolhido ? c.A1.NumeroSerie : QString());
  }
  // Three attempts leave one certificate in the store, so neither the missing file nor the wrong
  // password added anything.
  EXPECT_EQ(TRepositorioCertificados(pasta.path() + "/repositorio").Certificados().size(), 1);
  EXPECT_EQ(t->VnlNFe1->Configuracoes.Certificados.NumeroSerie(), c.A1.NumeroSerie);
  delete t;
}

TEST_F(NfeResultadosTeste, PerguntaTributariaErrosEMovimentoDoXml) {
  Movimento("VN000080");
  // The number is stored with six digits while the XML below carries "00000123" with eight; the
  // search for the movement has to match the two as the same 123.
  Rede("update venda set nf='000123' where numero='VN000080'");
  TNotaFiscalEletronica* t = Abrir("VN000080");
  // "SIM" stops the send; "NAO" goes on.
  Roteiro.Responder("NAO");
  EXPECT_TRUE(t->ValidarCodigoTributario("18", "", "", "000", "P1", "1102", "1"));
  Roteiro.Responder("SIM");
  EXPECT_FALSE(t->ValidarCodigoTributario("18", "", "", "000", "P1", "1102", "1"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você está utilizando o código [1102]"));
  // With "0102" and "5102" in place of "000" and "1102" the codes pass, although the last answer
  // given to the script was the one that stops the send.
  EXPECT_TRUE(t->ValidarCodigoTributario("18", "", "", "0102", "P1", "5102", "1"));

  // MostrarErroNfe takes no argument: the error text reaches it through this shared variable, and
  // it must end both in a message with the user's name and on the messages page.
  Variaveis->NfeErroZ = QStringLiteral("Falha na validação dos dados da nota 10");
  t->MostrarErroNfe();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Falha na validação dos dados da nota 10"));
  EXPECT_TRUE(t->MemoNfe->toPlainText().contains("Falha na validação"));

  // The movement of a note's XML, by the recipient's CNPJ stored with dots.
  const QString arquivo = Pasta() + "/nota.xml";
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<NFe><infNFe><ide><cNF>00000123</cNF><tpNF>1</tpNF></ide><dest><CNPJ>11444777000161</CNPJ>"
          "</dest></infNFe></NFe>\n");
  // Closed before NumeroVN opens the same path, otherwise the text could still be in the file's
  // buffer and the search would read an empty file.
  f.close();
  EXPECT_EQ(t->NumeroVN(arquivo), "VN000080");

  // A stored XML loaded as the component's one note.
  TVnlNFe gerador;
  // The note belongs to the component's list and this is only a reference to it, so gerador has to
  // outlive its use.
  NotaFiscal& n = gerador.NotasFiscais.Add();
  nota_teste::MontarNota(n.NFe, 2);
  n.NFe.Ide.nNF = 80;
  t->CarregarXmlTexto(n.GerarXml());
  ASSERT_EQ(t->VnlNFe1->NotasFiscais.Count(), 1);
  EXPECT_EQ(t->VnlNFe1->NotasFiscais.Items(0).NFe.Ide.nNF, 80);
  // Text with nothing but spaces is ignored: the note loaded just before stays, instead of being
  // cleared or joined by an empty one.
  t->CarregarXmlTexto("   ");
  EXPECT_EQ(t->VnlNFe1->NotasFiscais.Count(), 1);
}


TEST_F(NfeEmissaoAutoridade, EnvioRegistradoAutorizadoComNfeProcValido) {
  Movimento("VN000010");
  TNotaFiscalEletronica* t = Tela("VN000010");
  // Emitir gives back the access key of the note sent, which the row must hold with "-nfe" added;
  // the number 123 is recorded padded to eight digits.
  const QString chave = Emitir(t, 123);
  EXPECT_EQ(Valor("select count(*) from danfe"), "1");
  // The columns are joined with bars so one comparison covers the whole row. A note that had no
  // DPEC registration carries the zero date 30/12/1899 in DhRegDPEC.
  EXPECT_EQ(Valor("select concat(autorizacao,'|',danfe,'|',notafiscal,'|',ambiente,'|',maquina,'|',cliente,'|',"
                  "DhRegDPEC) from danfe"),
            "Autorizado|" + chave + "-nfe|00000123|Homologação|03|A%B COMERCIO|30/12/1899");
  const QString xml = Valor("select xmlx from danfe");
  // What is kept must be the note together with the authority's protocol, inside nfeProc, and not
  // the bare note that was sent.
  EXPECT_TRUE(xml.startsWith("<nfeProc") || xml.contains("<nfeProc")) << xml.left(200).toStdString();
  // The validator returns its complaints as text, so an empty result means a valid document and a
  // failure prints the reasons.
  EXPECT_EQ(xmllintEsquema(xml, kEsquemasWebServices + QStringLiteral("/procNFe_v2.00.xsd")).toStdString(), "");
}

TEST_F(NfeEmissaoAutoridade, ConsultaAutorizadaCarimbaUmaVezEGuardaOsArquivados) {
  Movimento("VN000010");
  // A second movement that takes no part in the query, to catch an update that stamps more rows
  // than the one queried.
  Movimento("VN000011");
  TNotaFiscalEletronica* t = Tela("VN000010");
  const QString chave = Emitir(t, 124);
  // A note filed in the save folder and a stray work file.
  const QString arquivada = Pasta() + "/nfe/" + chave + "-nfe.xml";
  ASSERT_TRUE(QFile::exists(arquivada));
  QDir().mkpath(t->PastaTrabalhoXml("nfe"));
  QFile sobra(t->PastaTrabalhoXml("nfe") + "/sobra.xml");
  ASSERT_TRUE(sobra.open(QIODevice::WriteOnly));
  sobra.close();
  // The sending already left the note authorised. It is put back to pending so that the query has
  // a change to make.
  Rede("update danfe set autorizacao='Pendente Autorização'");
  // The row was changed directly in the database, behind the window's back, so the list is loaded
  // again before the query uses it.
  t->AbrirListaDanfe();
  t->btnConsultarClick();
  EXPECT_EQ(Valor("select autorizacao from danfe"), "Autorizado") << Roteiro.Textos().toStdString();
  // The query copies the filed note to the Backup folder and leaves the original where it was; the
  // stray file in the work folder is the one that goes.
  EXPECT_TRUE(QFile::exists(Pasta() + "/nfe/Backup/" + chave + "-nfe.xml"));
  EXPECT_TRUE(QFile::exists(arquivada));
  EXPECT_FALSE(QFile::exists(t->PastaTrabalhoXml("nfe") + "/sobra.xml"));
  EXPECT_EQ(Valor("select tiponota from venda where numero='VN000010'"), "E");
  const QString carimbo = Valor("select emissao from venda where numero='VN000010'");
  EXPECT_NE(carimbo, "");
  EXPECT_EQ(Valor("select coalesce(emissao,'') from venda where numero='VN000011'"), "");
  // A stamp the query could never produce by itself is planted here. Two stamps taken in the same
  // second would look alike, while this one shows at once if the second query writes over it.
  Rede("update venda set emissao='2026-12-01 10:00:00' where numero='VN000010'");
  t->btnConsultarClick();
  EXPECT_EQ(Valor("select date_format(emissao,'%Y-%m-%d %H:%i') from venda where numero='VN000010'"), "2026-12-01 10:00");
  EXPECT_EQ(t->StatusTexto->text(), "Consulta concluída");
  EXPECT_EQ(t->MemoResp->toPlainText().contains("Autorizado o uso da NF-e"), true);
}

TEST_F(NfeEmissaoAutoridade, ServicoForaNadaRegistradoERejeicaoMostraOMotivo) {
  Movimento("VN000010");
  TNotaFiscalEletronica* t = Tela("VN000010");
  t->btnStatusServClick();
  EXPECT_TRUE(t->MemoResp->toPlainText().contains("<cStat>107</cStat>")) << t->MemoResp->toPlainText().toStdString();
  EXPECT_TRUE(QFile::exists(Pasta() + "/temp.xml"));
  const QString chave = Emitir(t, 125);
  // Kept to compare after the failed query: the stored XML must come out byte for byte the same
  // when the authority does not answer.
  const QString antes = Valor("select xmlx from danfe");
  Rede("update danfe set autorizacao='Pendente Autorização'");
  TSefazEmulada::Comportamento fora;
  // From here the emulated authority for SP in homologation is down, after a normal status and a
  // normal send have shown that the same window works.
  fora.Fora = true;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), fora);
  Roteiro.Limpar();
  // A known text is put in the answer box first, so that finding it unchanged proves the failed
  // call wrote no answer there.
  t->MemoResp->setPlainText("anterior");
  t->btnStatusServClick();
  EXPECT_EQ(t->MemoResp->toPlainText(), "anterior");
  // The component's error text reached the messages page.
  EXPECT_FALSE(t->MemoNfe->toPlainText().isEmpty());
  t->AbrirListaDanfe();
  t->btnConsultarClick();
  // Counted from the clearing above, over the failed status request and the failed query together;
  // a repeated or a missing warning changes the number.
  EXPECT_EQ(Roteiro.Mensagens().size(), 2u) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select autorizacao from danfe"), "Pendente Autorização");
  EXPECT_EQ(Valor("select coalesce(tiponota,'') from venda"), "");
  EXPECT_EQ(Valor("select xmlx from danfe"), antes);

  // An answer with another reason: the reason is shown, nothing changes.
  Roteiro.Limpar();
  bool parar = false;
  // TestaXmL reports in two ways: it returns "0" and it sets the flag passed by pointer, which
  // starts false so that the change can be seen.
  EXPECT_EQ(t->TestaXmL(QString(), "<cStat>217</cStat><xMotivo>Rejeicao: NF-e nao consta na base de dados da "
                                   "SEFAZ</xMotivo>", &parar),
            "0");
  EXPECT_TRUE(parar);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Rejeicao: NF-e nao consta na base de dados da SEFAZ"));
  (void)chave;

  // Progress texts; a status after the receipt's leaves the text as it was.
  const std::pair<TStatusNFe, const char*> progresso[] = {
      {TStatusNFe::snConsulta, "Consultando NFe..."},
      {TStatusNFe::snEnvDPEC, "Consultando NFe..."},
      {TStatusNFe::snRecibo, "Consultando Recibo de Lote..."},
      {TStatusNFe::snOcioso, ""}};
  for (const auto& [status, texto] : progresso) {
    t->VnlNFe1->SetStatus(status);
    EXPECT_EQ(t->StatusTexto->text(), QString::fromUtf8(texto));
  }
}

// --- backup files and the list ----------------------------------------------------------------

TEST_F(NfeResultadosTeste, ArquivosDeBackupRefazemAsLinhas) {
  Movimento("VN000020");
  TNotaFiscalEletronica* t = Abrir("VN000020");
  QDir().mkpath(Pasta() + "/nfe/backup");
  // Status 110 in the file becomes "Denegada", while 204 is recorded as still pending; tpAmb 2 in
  // both files gives "Homologação".
  struct Caso {
    const char* chave;
    const char* cstat;
    const char* status;
  } casos[] = {{"35261211222333000181550010000000201000000201-nfe", "110", "Denegada"},
               {"35261211222333000181550010000000211000000211-nfe", "204", "Pendente Autorização"}};
  for (const auto& c : casos) {
    QFile f(Pasta() + "/nfe/backup/" + c.chave + ".xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<nfeProc><NFe><ide><tpAmb>2</tpAmb></ide></NFe>\n<protNFe><infProt><cStat>%1</cStat>"
                           "</infProt></protNFe></nfeProc>\n")
                .arg(QLatin1String(c.cstat))
                .toUtf8());
    f.close();
    // The number comes from the argument "20" and not from the key: the second key carries note
    // 21, and its row is still expected with 00000020.
    t->RegistrarDanfeBackup(QLatin1String(c.chave) + ".xml", "E1", "A%B COMERCIO", "20", "VN000020", "07");
    EXPECT_EQ(Valor(QStringLiteral("select concat(autorizacao,'|',ambiente,'|',notafiscal,'|',maquina) from danfe "
                                   "where danfe='%1'")
                        .arg(QLatin1String(c.chave))),
              QString::fromUtf8(c.status) + "|Homologação|00000020|07");
    // After the second round the table holds two rows but the list shows one, the note just
    // registered.
    ASSERT_EQ(t->LinhasDanfe().size(), 1);
    EXPECT_EQ(t->LinhasDanfe().first().Linha.Danfe, QLatin1String(c.chave));
  }
}

// One movement gets a note in each of five states and the other a single pending note, so the same
// data serves the icons, the mark on the movement and the filters.
TEST_F(NfeResultadosTeste, IconesFiltroEMarcaDoMovimento) {
  Movimento("VN000030");
  Movimento("VN000031");
  Rede("insert into danfe (empresa,numero,notafiscal,cliente,autorizacao,danfe) values "
       "('E1','VN000030','00000123','A%B COMERCIO','Autorizado','K1-nfe'),"
       "('E1','VN000030','00001234','A%B COMERCIO','Pendente Autorização','K2-nfe'),"
       "('E1','VN000030','00000009','A%B COMERCIO','DPEC','K3-nfe'),"
       "('E1','VN000030','00000010','A%B COMERCIO','Cancelada','K4-nfe'),"
       "('E1','VN000030','00000011','A%B COMERCIO','Denegada','K5-nfe'),"
       "('E1','VN000031','00000012','A%B COMERCIO','Pendente Autorização','K6-nfe')");
  TNotaFiscalEletronica* t = Abrir("VN000030");
  using I = NfeEmissao::TIconeNfe;
  // In the order the rows were inserted. DPEC has the contingency icon, and a denied note shares
  // the pending one.
  const I esperados[] = {I::Emitida, I::Pendente, I::Contingencia, I::Cancelada, I::Pendente};
  ASSERT_EQ(t->DbgNFE->rowCount(), 5);
  // The icon's number is kept in the user data of the third column, the same cell that shows the
  // note's number, so it can be checked without comparing pictures.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(t->DbgNFE->item(r, 2)->data(Qt::UserRole).toInt(), int(esperados[r])) << r;
  EXPECT_EQ(t->DbgNFE->item(0, 4)->text(), "10/12/2026");
  // Listed with an issued note, the movement is marked; one only pending is not.
  EXPECT_EQ(Valor("select tiponota from venda where numero='VN000030'"), "E");
  delete t;
  t = Abrir("VN000031");
  EXPECT_EQ(Valor("select coalesce(tiponota,'') from venda where numero='VN000031'"), "");

  // The record filter, then the number filter.
  t->NotaFiscalStatus->setText("Cancel");
  // Both filters apply together: the cancelled note is 00000010, which does not contain "123", so
  // nothing is left.
  t->NotaFiscalNumero->setText("123");
  t->FiltroSigaClick();
  ASSERT_EQ(t->DbgNFE->rowCount(), 0);
  t->NotaFiscalStatus->setText(QString());
  t->AtualizarListaDanfe();
  // Any part of the number matches, so "123" finds 00000123 and 00001234. The window was opened
  // for VN000031 and both notes belong to VN000030, so a filter looks beyond its own movement.
  ASSERT_EQ(t->DbgNFE->rowCount(), 2);
  EXPECT_EQ(t->DbgNFE->item(0, 2)->text(), "00000123");
  EXPECT_EQ(t->DbgNFE->item(1, 2)->text(), "00001234");
  // Asked relative to the window, because isVisible would also require the window itself to be on
  // the screen.
  EXPECT_TRUE(t->DanfFiltroOn->isVisibleTo(t));
  t->NotaFiscalNumero->setText(QString());
  t->NotaFiscalStatus->setText("Cancel");
  t->FiltroSigaClick();
  ASSERT_EQ(t->DbgNFE->rowCount(), 1);
  EXPECT_EQ(t->DbgNFE->item(0, 6)->text(), "Cancelada");
  // A quote typed in the number is only text.
  t->NotaFiscalStatus->setText(QString());
  t->NotaFiscalNumero->setText("1' OR '1'='1");
  t->FiltroSigaClick();
  EXPECT_EQ(t->DbgNFE->rowCount(), 0);
}

TEST_F(NfeResultadosTeste, FiltroDeDatasPelaEmissaoDoMovimento) {
  // The date is passed with its own quotes because it goes into the SQL as written. The danfe rows
  // below carry no date, so a match can come only from the movement.
  Movimento("VN000040", "E1", "'2026-12-01 10:00:00'");
  Movimento("VN000041", "E1", "'2026-12-20 10:00:00'");
  Rede("insert into danfe (empresa,numero,notafiscal,autorizacao,danfe) values "
       "('E1','VN000040','00000040','Autorizado','K40-nfe'),('E1','VN000041','00000041','Autorizado','K41-nfe')");
  TNotaFiscalEletronica* t = Abrir("VN000040");
  t->NotaFiscalStatus->clear();
  // The notes are of the 1st and the 20th of December and the cut is on the 10th: an end alone
  // gives the first, a start alone the second, and both ends empty give everything.
  struct Caso {
    const char *inicio, *fim;
    QStringList notas;
  } casos[] = {{"", "10/12/2026 00:00", {"00000040"}},
               {"10/12/2026 00:00", "", {"00000041"}},
               {"01/11/2026 00:00", "31/12/2026 23:59", {"00000040", "00000041"}},
               {"", "", {"00000040", "00000041"}}};
  for (const auto& c : casos) {
    t->EmissaoInicio->setText(c.inicio);
    t->EmissaoFim->setText(c.fim);
    t->FiltroSigaClick();
    QStringList notas;
    for (const TLinhaListaNfe& l : t->LinhasDanfe()) notas << l.Linha.NotaFiscal;
    EXPECT_EQ(notas, c.notas) << c.inicio << " " << c.fim;
  }
}

// The third note is cancelled but has no number, which separates what is counted from what is
// written: three rows are asked about and passed over, and two of them give files.
TEST_F(NfeResultadosTeste, ExportaDoisArquivosPorLinhaEExcluiComLiberacao) {
  Movimento("VN000050");
  Rede("insert into danfe (empresa,numero,notafiscal,autorizacao,danfe,xmlx) values "
       "('E1','VN000050','00000050','Autorizado','K50-nfe','<nfeProc>50</nfeProc>'),"
       "('E1','VN000050','00000051','Cancelada','K51-nfe','<nfeProc>51</nfeProc>'),"
       "('E1','VN000050','','Cancelada','K52-nfe','<nfeProc>52</nfeProc>')");
  TNotaFiscalEletronica* t = Abrir("VN000050");
  ASSERT_EQ(t->DbgNFE->rowCount(), 3);
  QDir().mkpath(t->PastaExportacao());
  Roteiro.Responder("SIM");
  // A single row is selected, yet the question must speak of 3 records: the export works through
  // the whole list.
  t->DbgNFE->selectRow(2);
  t->DanfExportarClick();
  EXPECT_TRUE(Roteiro.Mostrou(", deseja gerar XML de [3] registro(s) selecionado(s) ? ?"));
  EXPECT_TRUE(Roteiro.Mostrou(", Arquivo XML gerado na pasta " + Pasta() + "/xml/contabilidade"));
  for (const char* n : {"50", "51"}) {
    // Each note gives the same content under two names, by its key and by its eight-digit number,
    // as in K50-nfe.xml and xml00000050.xml.
    for (const QString& nome : {QStringLiteral("K%1-nfe.xml"), QStringLiteral("xml000000%1.xml")}) {
      QFile f(t->PastaExportacao() + "/" + nome.arg(QLatin1String(n)));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
      // The stored XML is written as it is, followed by a line end of carriage return and line
      // feed.
      EXPECT_EQ(f.readAll(), QStringLiteral("<nfeProc>%1</nfeProc>\r\n").arg(QLatin1String(n)).toUtf8());
    }
  }
  EXPECT_FALSE(QFile::exists(t->PastaExportacao() + "/K52-nfe.xml"));
  // The bar reaches 3 although the note without a number produced no file, as skipped rows also
  // count as progress.
  EXPECT_EQ(t->XmlProgresso->value(), 3);

  // Removal: the release always asked, with the movement in its description.
  QStringList pedidos;
  bool liberar = false;
  // The release is captured with its answer taken by reference, so changing liberar later turns
  // the same function from refusing to allowing.
  Vizinhos().LiberacaoAutorizacao = [&](const QString& titulo, const QString& funcao, const QString& assunto,
                                        bool justificar, int, double, const QString&) {
    pedidos << titulo + "|" + funcao + "|" + assunto + "|" + (justificar ? "J" : "");
    return liberar;
  };
  t->DbgNFE->selectRow(0);
  t->ImExcluirClick();
  // With the release refused, all three rows must still be there.
  EXPECT_EQ(Valor("select count(*) from danfe"), "3");
  liberar = true;
  // By the keys: Delete on the list.
  t->show();
  // Keys go to the widget with the focus, and a widget gets it only in an active window; the
  // events are processed so that this has happened before Delete is sent.
  t->activateWindow();
  QApplication::processEvents();
  t->DbgNFE->setFocus();
  TeclaTeste(t->DbgNFE, Qt::Key_Delete);
  // One request from the button and one from the key: the shortcut must pass through the same
  // release and not remove the row directly.
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_EQ(pedidos.last(), "Excluir danfe|notaeletronicaexcluirdanfe|excluído danfe do movimento [E1 VN000050]|J");
  EXPECT_EQ(Valor("select count(*) from danfe where danfe='K50-nfe'"), "0");
  EXPECT_EQ(t->DbgNFE->rowCount(), 2);
}

TEST_F(NfeResultadosTeste, ImprimeONotaArmazenadaOuPerguntaOuEnvia) {
  Movimento("VN000060");
  Movimento("VN000061");
  NotaFiscal* n = nullptr;
  TVnlNFe gerador;
  n = &gerador.NotasFiscais.Add();
  nota_teste::MontarNota(n->NFe, 2);
  n->NFe.Ide.nNF = 60;
  const QString xml = n->GerarXml();
  // The key is read from the Id attribute of the XML, where it follows "NFe", so the row inserted
  // below agrees with the document it stores.
  const QString chave = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(xml).captured(1);
  ASSERT_EQ(chave.size(), 44);
  Rede(QStringLiteral("insert into danfe (empresa,numero,notafiscal,autorizacao,danfe,xmlx,nRegDPEC,DhRegDPEC) "
                      "values ('E1','VN000060','00000060','Pendente Autorização','%1-nfe',%2,'','')")
           .arg(chave, TextoSql(xml)));
  QStringList mostradas;
  RelatorioMostrado() = [&mostradas](TRelatorio& r) {
    mostradas << r.windowTitle();
    // The preview is closed from a timer because it is still opening when this function is called.
    // A delay of zero runs once its event loop is turning, and the test goes on without a person
    // closing it.
    QTimer::singleShot(0, [] {
      if (PreImprimeNovo) PreImprimeNovo->close();
    });
  };
  TNotaFiscalEletronica* t = Abrir("VN000060");
  // No answer has been given to the script yet, so the question about a note without authorisation
  // counts as not confirmed and nothing may be printed.
  t->btnImprimirClick();
  EXPECT_TRUE(Roteiro.Mostrou(", o danfe selecionando possivelmente está sem autorização, deseja realmente imprimir ?"));
  EXPECT_TRUE(mostradas.isEmpty());
  Roteiro.Responder("SIM");
  t->btnImprimirClick();
  EXPECT_EQ(mostradas.size(), 1);
  EXPECT_EQ(t->VnlNFeDANFeRL1->Sistema, "Varnel - www.varnel.com.br");
  // With a DPEC registration its number and time are the protocol.
  Rede("update danfe set autorizacao='DPEC',nRegDPEC=' 335110000012345 ',DhRegDPEC='10/12/2026 09:15:00'");
  Roteiro.Limpar();
  t->btnImprimirClick();
  EXPECT_EQ(t->VnlNFeDANFeRL1->ProtocoloNFe, "335110000012345 10/12/2026 09:15:00");
  // A note under DPEC counts as fit to print: the question asked for the pending note must not
  // appear.
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(mostradas.size(), 2);
  // Printing puts the stored XML in the work folder for a while; no file may be left there
  // afterwards.
  EXPECT_TRUE(QDir(t->PastaTrabalhoXml("nfe")).entryList({"*.xml"}).isEmpty());
  // A movement never sent goes to the send operation (the issuer and the
  // cities complete, as the layout needs them).
  delete t;
  TGenericoDb db;
  db.CriaNatureza();
  db.CriaPais();
  db.CriaRecPag();
  // Emptied first so that the issuer inserted next is the only row and no other settings can be
  // read in its place.
  Rede("delete from configgeral");
  Rede("insert into configgeral (CNPJEmpresa,InscricaoEstadualEmpresa,RazaoSocial,CidadeEmpresa,SiglaEstado) values "
       "('11.222.333/0001-81','110.042.490.114','EMPRESA TESTE LTDA','SAO PAULO','SP')");
  Rede("insert into cidade (cidade,cidadecodigo) values ('SAO PAULO','3550308')");
  t = Abrir("VN000061");
  Roteiro.Limpar();
  t->btnImprimirClick();
  // (Its note is built and recorded pending before the sending.)
  EXPECT_EQ(Valor("select autorizacao from danfe where numero='VN000061'"), "Pendente Autorização")
      << Roteiro.Textos().toStdString();
}

// --- the roads by keys --------------------------------------------------------------------

// A key to the focused widget, as a person types it.
void teclaNfe(int tecla, const QString& texto = QString()) {
  // A fatal assertion returns from this helper only, not from the test, so the call after it is
  // protected from a null widget while the test itself goes on.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  TeclaTeste(QApplication::focusWidget(), tecla, texto);
  // Focus changes and window updates caused by the key are handled before returning, so the next
  // key reaches the widget a person would be on by then.
  QApplication::processEvents();
}

TEST_F(NfeResultadosTeste, FiltroESalvarPelasTeclasNasDuasResolucoes) {
  Movimento("VN000070");
  Rede("insert into danfe (empresa,numero,notafiscal,autorizacao,danfe) values "
       "('E1','VN000070','00000123','Autorizado','K1-nfe'),('E1','VN000070','00000456','Autorizado','K2-nfe')");
  escolha = certificados_teste::Certificados().A1;
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(tamanho.width());
    // The first round saves the state SE and a certificate. Without removing the file, the second
    // would start from them and its expectations of SP and an empty serial number would fail.
    QFile::remove(Ini());
    TNotaFiscalEletronica* t = Abrir("VN000070");
    t->show();
    t->activateWindow();
    QApplication::processEvents();
    // The window is only ever made smaller to fit the screen, with 40 pixels of height left out of
    // the space it may use.
    t->resize(qMin(t->width(), tamanho.width()), qMin(t->height(), tamanho.height() - 40));
    ASSERT_EQ(t->DbgNFE->rowCount(), 2);
    t->DanfFiltroOff->setFocus();
    teclaNfe(Qt::Key_Space);
    ASSERT_TRUE(t->PnFiltro->isVisible());
    EXPECT_TRUE(t->rect().contains(t->PnFiltro->geometry()));
    EXPECT_EQ(QApplication::focusWidget(), t->NotaFiscalNumero);
    // "45" appears in 00000456 and not in 00000123, so the filter must leave exactly one of the
    // two rows.
    DigitarTeste(QApplication::focusWidget(), "45");
    EXPECT_EQ(t->NotaFiscalNumero->text(), "45");
    // Pictures of the filter are saved only when this variable names a folder; a normal run writes
    // none.
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
      t->grab().save(captura + QStringLiteral("/nfe-filtro-%1.png").arg(tamanho.width()));
    t->FiltroSiga->setFocus();
    teclaNfe(Qt::Key_Space);
    EXPECT_FALSE(t->PnFiltro->isVisible());
    ASSERT_EQ(t->DbgNFE->rowCount(), 1);
    EXPECT_EQ(t->DbgNFE->item(0, 2)->text(), "00000456");
    t->DanfFiltroOn->setFocus();
    teclaNfe(Qt::Key_Space);
    // Escape must close the filter panel and leave the window open, since the test goes on using
    // the same window.
    teclaNfe(Qt::Key_Escape);
    EXPECT_FALSE(t->PnFiltro->isVisible());

    // The shop's A1 certificate imported on "Certificado": its file, Tab,
    // its password, Tab to "Importar", Space; it is the one chosen.
    t->BtnConfigurar->setFocus();
    teclaNfe(Qt::Key_Space);
    // A new store for each round, so the import in the second size cannot find the certificate
    // left by the first.
    QTemporaryDir repositorio;
    t->VnlNFe1->Configuracoes.Certificados.PastaRepositorio = repositorio.path();
    const auto& certificados = certificados_teste::Certificados();
    t->Page->setCurrentWidget(t->PgConfiguracao);
    t->PgConfiguracao->setCurrentIndex(0);
    QApplication::processEvents();
    t->edtCaminho->setFocus();
    DigitarTeste(QApplication::focusWidget(), certificados.A1Pfx);
    // Up to four Tabs may lie between the two fields, so small changes in the page do not break
    // the test; the limit keeps a lost focus from looping for ever.
    for (int i = 0; i < 4 && QApplication::focusWidget() != t->edtSenha; ++i) teclaNfe(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t->edtSenha);
    DigitarTeste(QApplication::focusWidget(), certificados.Senha);
    teclaNfe(Qt::Key_Tab);
    // From the password the button must be the very next stop, as the Space that follows presses
    // whatever has the focus.
    ASSERT_EQ(QApplication::focusWidget(), t->btnImportarCertificado);
    teclaNfe(Qt::Key_Space);
    EXPECT_TRUE(Roteiro.Mostrou("] importado e selecionado, válido até")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(t->edtNumSerie->text(), certificados.A1.NumeroSerie);

    // The settings saved from the "WebService" page, the authority's CA
    // typed there.
    t->PgConfiguracao->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(t->btnSalvarConfig1->isVisible());
    EXPECT_TRUE(t->PnGeral->rect().contains(t->btnSalvarConfig1->mapTo(t->PnGeral, QPoint(0, 0))));
    // Every choice of the page at its full height inside the panel, and a
    // click on its caption (the end of its text) choosing it.
    QList<QAbstractButton*> escolhas = t->rgTipoAmb->buttons() + t->rgFormaEmissao->buttons();
    escolhas << t->RdNotaNormal << t->RdNotaComplementar << t->RdNotaCartaDeCorrecao;
    for (QAbstractButton* b : escolhas) {
      SCOPED_TRACE(b->text().toStdString());
      EXPECT_TRUE(b->isVisible());
      EXPECT_GE(b->height(), b->sizeHint().height());
      EXPECT_GE(b->width(), b->sizeHint().width());
      const QRect noPainel(b->mapTo(t->PnGeral, QPoint(0, 0)), b->size());
      EXPECT_TRUE(t->PnGeral->rect().contains(noPainel));
      // A choice already made would pass without the click doing anything, and a disabled one
      // cannot be clicked, so for both only the size and the position are checked.
      if (!b->isEnabled() || b->isChecked()) continue;
      // Four pixels before the end of the width the button needs, halfway down: the tail of the
      // caption, which a button cut short would no longer cover.
      const QPoint texto(b->sizeHint().width() - 4, b->height() / 2);
      // A radio button changes on the release that follows a press on it, so both events are sent;
      // on release no button is held any more, hence the different state.
      for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, texto, b->mapToGlobal(texto), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
      }
      EXPECT_TRUE(b->isChecked());
    }
    // The clicks above leave each group on whichever choice was clicked last, and SCAN would be
    // refused on saving, so a known pair is set before going on.
    t->rgTipoAmb->button(1)->setChecked(true);
    t->rgFormaEmissao->button(0)->setChecked(true);
    t->edtArquivoCA->setFocus();
    DigitarTeste(QApplication::focusWidget(), QStringLiteral("sefaz-ca.pem"));
    // No company's state: the list starts at SP; Down gives the next one.
    t->cbUF->setFocus();
    teclaNfe(Qt::Key_Down);
    EXPECT_EQ(t->cbUF->currentText(), "SE");
    t->btnSalvarConfig1->setFocus();
    teclaNfe(Qt::Key_Space);
    EXPECT_EQ(LerIni("E1/UF"), "SE");
    EXPECT_EQ(LerIni("WebService/ArquivoCA"), "sefaz-ca.pem");
    EXPECT_EQ(LerIni("E1/numeroseriecertificado"), certificados.A1.NumeroSerie);
    // The password is kept for the next start, in a file only the program's
    // user reads; no message carries it.
    EXPECT_EQ(LerIni("Certificado/Senha"), certificados.Senha);
    // The mask keeps the read and write permissions of the group and of others; the result has to
    // be empty, whatever the owner's own permissions are.
    EXPECT_EQ(QFileInfo(Ini()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_FALSE(Roteiro.Textos().contains(certificados.Senha));
    delete t;
  }
}

}  // namespace
