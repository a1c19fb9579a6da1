// The NFS-e form: loading a service document (tables, weights, issuer and
// recipient), the settings file and the completeness messages, and the
// Salvador batch signed and posted to the emulated municipal service, its
// protocol, its refusals and its query; walked by keys at the two screen
// sizes.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "nfe/servicos/nfe_enderecos.h"
#include "nfe/servicos/nfse_util.h"
#include "nfe/telas/nfse_servico_eletronica.h"
#include "platform/banco.h"
#include "platform/sefaz_emulada.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/certificados_teste.h"
#include "support/teclas_teste.h"
#include "support/teste.h"
#include "nfe/nfse_teste.h"

namespace {

// Exercises the NFS-e form from loading an order to the stored note number, against one emulated
// municipal server shared by the tests. The fixture fills issuer, customers, supplier and
// products, and points the form's certificate, CA and address settings at test material. A test
// usually calls Conf and Ordem before Abrir, because the form reads the settings file and the
// order while opening. Sending posts the batch at once and leaves the query to the event loop, so
// tests call EsperarConsulta before checking the number or whether the form has closed. Results
// are read from the `os` row, the scripted messages and the server's request log.
const QString kEsquemasNfseTela = QStringLiteral(VARNEL_ESQUEMAS_NFSE);

TSefazEmulada& prefeituraNfseTela() {
  // Built on first use and kept until the process ends, so the server outlives the individual
  // tests; SetUp clears its script and its request log.
  static TSefazEmulada* s = [] {
    auto* p = new TSefazEmulada(certificados_teste::Certificados().CaPem, QString());
    p->AdicionarHost(QStringLiteral("NFSE-SALVADOR.homologacao"));
    p->DefinirEsquemasNfse(kEsquemasNfseTela);
    return p;
  }();
  return *s;
}

// The program's own check of a file: xmllint against nfse.xsd, xmlsec1 over
// each signature with the certificate's CA.
bool processoNfseTela(const QStringList& args) {
  // The first entry is the program and the rest are its arguments. Both xmllint and xmlsec1 end
  // with code 0 when the file passes.
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(args.first(), args.mid(1));
  p.waitForFinished(60000);
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class NfseServicoEletronicaTeste : public NfseTesteBase {
protected:
  void SetUp() override {
    NfseTesteBase::SetUp();
    Rede("insert into configgeral (CNPJEmpresa,InscricaoEstadualEmpresa,InscricaoMunicipal,RazaoSocial,"
         "fantasiaempresa,CidadeEmpresa,SiglaEstado,Endereco,Numero,Bairro,Cep,complemento,telefone,codigocnae) values "
         "('11.222.333/0001-81','1234566-3','998877','OFICINA SÃO JOÃO LTDA','OFICINA','SALVADOR','BA','RUA A','10',"
         "'CENTRO','40000-000','','7133330000','4520001')");
    Rede("insert into cidade (cidade,cidadecodigo) values ('SALVADOR','2927408')");
    // The ampersand in the name is deliberate: the form shows a space in its place. AB is the name
    // by which orders refer to this customer.
    Rede("insert into cliente (nome,fantasia,cgc,cpf,endereco,numero,bairro,cep,cidade,uf,fonecomercial,"
         "InscricaoMunicipal,email) values ('A & B SERVICOS LTDA','AB','11.444.777/0001-61','','RUA B','20','CENTRO',"
         "'40000-000','SALVADOR','BA','7133334444','112233','ab@exemplo.com.br')");
    // This customer has no street and no e-mail, which is what sets off the incomplete-data
    // message. A test that wants a clean send fills them in first.
    Rede("insert into cliente (nome,fantasia,cpf,numero,bairro,cep,cidade,uf,fonecomercial,InscricaoMunicipal) values "
         "('JOSE DA SILVA','JOSE','529.982.247-25','5','CENTRO','40000-000','SALVADOR','BA','7133335555','1')");
    Rede("insert into fornec (nome,fantasia,cgc,cidade,uf,logradouro,endereco,numero,bairro,cep,fonecomercial,"
         "InscricaoMunicipal,email) values ('PECAS DO NORTE SA','PECAS','22.333.444/0001-90','SALVADOR','BA','AV',"
         "'AV C','30','CENTRO','40000-000','7133336666','445566','pecas@exemplo.com.br')");
    // PEC1 has a weight but no service code, while both services share code 1.07 and can therefore
    // go together in one RPS.
    Rede("insert into estoque (empresa,codigo,descricao,peso,codigoservico) values ('','SRV1','REVISAO',0,'1.07'),"
         "('','SRV2','ALINHAMENTO',0,'1.07'),('','PEC1','PECA',2.5,'')");
    TSefazEmulada& p = prefeituraNfseTela();
    // An empty script accepts the batch but gives no note number, so a test that expects a number
    // sets one.
    p.DefinirRoteiroNfse({});
    p.LimparRequisicoes();
    NotaUtil::DefinirArquivoServidores(p.GravarArquivoServidores());
    DefinirArquivoCaNfse(p.ArquivoCA());
    DefinirRepositorioNfse(certificados_teste::Certificados().Repositorio);
    DefinirSenhaCertificadoNfse([](const TCertificadoInfo&) { return certificados_teste::Certificados().Senha; });
  }
  // Reads the first row without checking that there is one, so the form must have filled the local
  // table before this is called.
  QString Local(const char* sql) {
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL(QString::fromUtf8(sql));
    q.Open();
    return q.Fields(0).AsString();
  }
  // Writes the section used when the company is an empty string, which is what Abrir passes. The
  // certificate is named by its holder; another name makes signing fail.
  void Conf(const QString& certificado = certificados_teste::Certificados().A1.NomeTitular) {
    EscreverArquivo(QStringLiteral("ConfNFSe.ini"),
                    QStringLiteral("[monoempresa]\nNomeCertificado=%1\nAmbiente=0\ntempoespera=0\ntiporps=0\n"
                                   "caminhoframework=/Microsoft.NET/Framework/v3.5/\n")
                        .arg(certificado)
                        .toUtf8());
  }
  // A service order of the customer with its items (code, total, rate).
  void Ordem(const char* cliente, std::initializer_list<std::tuple<const char*, double, const char*>> itens,
             const char* numero = "OS-00000001/26", const char* emissao = nullptr) {
    // The header's total is the sum of the items, so the two agree without the caller computing
    // it. Values are bound as parameters, and a null `emissao` or rate is stored as an SQL null
    // through an empty QVariant.
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(QStringLiteral("insert into os (numero,empresa,cliente,total,tipo,data,emissao) values (:n,'',:c,:t,0,"
                            "'2026-12-13',:e)"));
    double total = 0;
    for (const auto& [c, v, i] : itens) total += v;
    q.ParamByName(QStringLiteral("n")) = QLatin1String(numero);
    q.ParamByName(QStringLiteral("c")) = QString::fromUtf8(cliente);
    q.ParamByName(QStringLiteral("t")) = total;
    q.ParamByName(QStringLiteral("e")) = emissao ? QVariant(QLatin1String(emissao)) : QVariant();
    q.ExecSQL();
    for (const auto& [codigo, valor, iss] : itens) {
      TConsulta d(&Proceda->VarnelRede);
      // The code is bound once and used twice, as code and as description. The detailed text, such
      // as "Serviço SRV1", is the one that ends up in the batch's description.
      d.SetSQL(QStringLiteral("insert into osdet (numero,empresa,codigo,descricao,qtde,total,iss,detalhada,vldesconto,"
                              "unidade) values (:n,'',:c,:c,1,:v,:i,:det,0,'UN')"));
      d.ParamByName(QStringLiteral("n")) = QLatin1String(numero);
      d.ParamByName(QStringLiteral("c")) = QLatin1String(codigo);
      d.ParamByName(QStringLiteral("v")) = valor;
      d.ParamByName(QStringLiteral("i")) = iss ? QVariant(QLatin1String(iss)) : QVariant();
      d.ParamByName(QStringLiteral("det")) = QStringLiteral("Serviço ") + QLatin1String(codigo);
      d.ExecSQL();
    }
  }
  TNFServicoEletronica* Abrir(const char* numero = "OS-00000001/26", const char* cliente = "AB") {
    auto* t = new TNFServicoEletronica;
    EXPECT_TRUE(t->MostrarNotaFiscal(QString(), QString(), QLatin1String(numero), QString(), QString::fromUtf8(cliente),
                                     0, 0, 0, 0, 0, 0, QStringLiteral("ESTOQUE"), QStringLiteral("codigo")));
    return Mostrar(t);
  }
  // The batch waits its turn to be queried: the event loop runs it.
  static void EsperarConsulta(QPointer<TNFServicoEletronica> t) {
    // The form may close itself while events run; the QPointer then turns null and ends the loop.
    // The limit of 30 seconds keeps a query that never finishes from hanging the test.
    QElapsedTimer relogio;
    relogio.start();
    while (t && t->AguardandoConsulta() && relogio.elapsed() < 30000) QApplication::processEvents();
    // processEvents does not carry out a deleteLater requested at this level, so the pending
    // deletions are sent explicitly. Without this, a closed form would still look alive to the
    // caller.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Bound to the first order's number; checks on another order need their own query.
  QString Os(const char* coluna) {
    return Valor(QStringLiteral("select %1 from os where numero='OS-00000001/26'").arg(QLatin1String(coluna)), Nome());
  }
  // Paths come in the order in which the server logged them since the last LimparRequisicoes.
  QStringList Caminhos() const {
    QStringList r;
    for (const TSefazEmulada::Requisicao& q : prefeituraNfseTela().Requisicoes()) r << q.Caminho;
    return r;
  }
  // The batch travels as escaped text inside the envelope. The ampersand is restored last, so that
  // "&amp;lt;" ends as "&lt;" and does not turn into a tag. The request must exist, because the
  // index is not checked.
  static QString Corpo(int i) {
    return QString::fromUtf8(prefeituraNfseTela().Requisicoes().at(i).Corpo)
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  }
};

TEST_F(NfseServicoEletronicaTeste, CarregaDocumentoPesosEmitenteEDestinatario) {
  Conf();
  Ordem("AB", {{"SRV1", 1500, "5"}, {"PEC1", 200, "5"}});
  // An item whose code has no product row, to show the fallback for its weight.
  Rede("insert into osdet (numero,empresa,codigo,qtde,total) values ('OS-00000001/26','','NOVO',3,10)");
  TNFServicoEletronica* t = Abrir();
  EXPECT_EQ(t->EdtArquivo->text(), "os");
  EXPECT_EQ(t->EdtArquivoDet->text(), "osdet");
  // 1 + 1 + 3 pieces; weights 0 x 1 + 2.5 x 1 + 3 (no product: its quantity).
  EXPECT_EQ(Local("select transqtde from dadosnf"), "5");
  EXPECT_EQ(Local("select transpesobruto from dadosnf"), "5.5");
  EXPECT_EQ(Local("select TransPesoLiquido from dadosnf"), "5.5");
  // Accents are dropped on loading: SÃO JOÃO becomes SAO JOAO.
  EXPECT_EQ(t->edtEmitRazao->text(), "OFICINA SAO JOAO LTDA");
  EXPECT_EQ(t->edtEmitCodCidade->text(), "2927408");
  EXPECT_EQ(t->EdtClienteRazaoSocial->text(), "A   B SERVICOS LTDA");
  // The customer row holds just the city's name; the code comes from the `cidade` table.
  EXPECT_EQ(t->EdtClienteCodigoCidade->text(), "2927408");
  EXPECT_EQ(t->Modo(), TModoNfse::WebService);
  EXPECT_TRUE(t->btnConsultar->isVisibleTo(t));
  EXPECT_FALSE(t->CheckPeriodo->isVisibleTo(t));
  // With settings, issuer and recipient complete, loading raises no message at all.
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // A supplier document: the recipient from `fornec`, digits kept.
  Rede("insert into venda (numero,empresa,cliente,total) values ('FR-00000002/26','','PECAS',10)");
  TNFServicoEletronica* f = Abrir("FR-00000002/26", "PECAS");
  EXPECT_EQ(f->EdtArquivo->text(), "venda");
  EXPECT_EQ(f->EdtClienteCnpj->text(), "22333444000190");
  EXPECT_EQ(f->EdtClienteTipoEndereco->text(), "AV");
  // A document whose header cannot be read closes the form.
  auto* n = new TNFServicoEletronica;
  QPointer<TNFServicoEletronica> fechada(n);
  // On failure the form schedules its own deletion, so a caller must not use the pointer after a
  // false result. The deletion happens when the deferred events are sent.
  EXPECT_FALSE(n->MostrarNotaFiscal({}, {}, "OS-99999999/26", {}, "AB", 0, 0, 0, 0, 0, 0, {}, {}));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fechada.isNull());
}

TEST_F(NfseServicoEletronicaTeste, ConfiguracaoEDadosIncompletos) {
  // An ini without the company's section; a recipient without street and e-mail.
  EscreverArquivo(QStringLiteral("ConfNFSe.ini"), "[OUTRA]\nAmbiente=1\ntiporps=1\ntempoespera=9\n");
  Ordem("JOSE", {{"SRV1", 1500, "5"}});
  TNFServicoEletronica* t = Abrir("OS-00000001/26", "JOSE");
  // Nothing is taken from the section of another company: its environment 1, type 1 and wait 9 are
  // ignored, and the form falls back to its defaults, including a wait of 3.
  EXPECT_TRUE(t->RbHomologacao->isChecked());
  EXPECT_TRUE(t->RbRps->isChecked());
  EXPECT_EQ(t->EdtTempResp->text(), "3");
  EXPECT_TRUE(Roteiro.Mostrou("vá na aba de configurações e informe o nome do certificado"));
  EXPECT_TRUE(Roteiro.Mostrou("o caminho do framework na aba configuração está em branco"));
  EXPECT_EQ(t->EdtFrameWorkCaminho->text(), "/Microsoft.NET/Framework/v3.5/");
  // The first-access help depends on the file being absent; a file that merely lacks the section
  // does not bring it up.
  EXPECT_FALSE(Roteiro.Mostrou("Este é o seu primeiro acesso"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Os dados do Destinatário Endereço,Email, estão incompletos"))
      << Roteiro.Textos().toStdString();
  // The log table carries month and year in its name, so December 2026 gives lg122026. The percent
  // signs of the LIKE pattern survive arg() because no digit follows them.
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from lg%1 where operacao='Gerar NFSe' and detalhe like "
                                 "'%Dados incompletos do Destinat%'")
                      .arg(QDate::currentDate().toString(QStringLiteral("MMyyyy"))),
                  Nome()),
            "1");
  // "Salvar" writes the company's section ("monoempresa") from the window.
  t->EdtNomeCertificado->setFocus();
  DigitarTeste(t->EdtNomeCertificado, QStringLiteral("MEU CERTIFICADO"));
  t->RbProducao->setChecked(true);
  t->SpeedButton1->click();
  // Reads the file again from disk, so the check covers what was saved and not what the window
  // shows.
  const TConfNfse c = LerConfNfse(t->ArquivoConf(), QString());
  EXPECT_EQ(c.NomeCertificado, "MEU CERTIFICADO");
  EXPECT_EQ(c.Ambiente, 1);
  EXPECT_TRUE(Roteiro.Mostrou("], atualizado com Sucesso!"));
  // Without the settings file: the first-access help.
  QFile::remove(t->ArquivoConf());
  Roteiro.Limpar();
  Abrir("OS-00000001/26", "JOSE");
  EXPECT_TRUE(Roteiro.Mostrou("ANA , Este é o seu primeiro acesso ao sistema de envio de RPS"));
  // The city is not one of those served.
  t->edtEmitCidade->setText(QStringLiteral("Salvador"));
  EXPECT_FALSE(t->GerarPorRegiao(t->edtEmitCidade->text(), true, QString()));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Sua cidade Salvador ainda não foi programada"));
}

TEST_F(NfseServicoEletronicaTeste, LoteAceitoConsultadoENumeroGravado) {
  Conf();
  Ordem("AB", {{"SRV1", 1000, "5"}, {"SRV2", 500, "5"}});
  prefeituraNfseTela().DefinirRoteiroNfse({.NumeroNfse = QStringLiteral("123")});
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    // Clears what the first pass stored. A protocol left on the order would make the second pass
    // ask whether to send again.
    Rede("update os set rps=null,protocolo=null,nf=null,emissao=null,tiponota=null");
    prefeituraNfseTela().LimparRequisicoes();
    Roteiro.Limpar();
    QPointer<TNFServicoEletronica> t = Abrir();
    // The whole form fits the screen; with VARNEL_CAPTURA naming a folder,
    // the form at 1366x768 is kept there.
    EXPECT_LE(t->minimumSizeHint().width(), tamanho.width());
    EXPECT_LE(t->minimumSizeHint().height(), tamanho.height() - 40);
    // Shrinks the form where needed but never enlarges it.
    t->resize(qMin(t->width(), tamanho.width()), qMin(t->height(), tamanho.height() - 40));
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty() && tamanho.width() == 1366)
      t->grab().save(captura + QStringLiteral("/nfse.png"));
    // By keys: the focus on "Gerar Nota", the space bar presses it.
    t->GerarGenerico->setFocus();
    TeclaTeste(QApplication::focusWidget(), Qt::Key_Space, QStringLiteral(" "));
    // The form must survive the posting, since the query that follows still belongs to it.
    ASSERT_TRUE(t) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(Roteiro.Mostrou("Lote entregue com sucesso na secretaria, o número do protocolo gerado é"))
        << Roteiro.Textos().toStdString() << t->MemoRetorno->toPlainText().toStdString();
    // The button stays disabled after acceptance, so the same batch can't be sent twice while its
    // query is pending.
    EXPECT_FALSE(t->GerarGenerico->isEnabled());
    const QString rps = Os("rps");
    EXPECT_FALSE(rps.isEmpty());
    // The batch number equals the RPS number; comparing through toInt leaves leading zeros out of
    // account.
    EXPECT_EQ(Os("loterecibo"), QString::number(rps.toInt()));
    EXPECT_FALSE(Os("protocolo").isEmpty());
    EXPECT_EQ(Os("tiponota"), "E");
    EXPECT_FALSE(Os("emissao").isEmpty());
    // The batch as posted: the two items as one service of their sum, in
    // the published schema, each signature verified by xmlsec1.
    const QString lote = t->ArqMemoAssinado->toPlainText();
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("lote.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lote.toUtf8());
    f.close();
    EXPECT_TRUE(processoNfseTela({"xmllint", "--noout", "--schema", kEsquemasNfseTela + "/nfse.xsd", f.fileName()}));
    const QString ns = NamespaceAbrasf();
    // There are two signatures, one over the RPS and one over the whole batch, and XPath counts
    // from 1. The id-attr options tell xmlsec1 which attributes are identifiers; without them it
    // could not resolve the references inside the signatures.
    for (int i = 1; i <= 2; ++i)
      EXPECT_TRUE(processoNfseTela({"xmlsec1", "--verify", "--trusted-pem", certificados_teste::Certificados().CaPem,
                                    "--id-attr:id", ns + ":InfRps", "--id-attr:id", ns + ":LoteRps", "--node-xpath",
                                    QStringLiteral("(//*[local-name()='Signature'])[%1]").arg(i), f.fileName()}))
          << i;
    // 1000 + 500 = 1500.00, and 5 percent of that is the 75.00 of ISS checked next.
    EXPECT_EQ(TagRespostaNfse(lote, QStringLiteral("ValorServicos")), "1500.00");
    EXPECT_EQ(TagRespostaNfse(lote, QStringLiteral("ValorIss")), "75.00");
    EXPECT_EQ(TagRespostaNfse(lote, QStringLiteral("Discriminacao")), "Serviço SRV1 - Serviço SRV2");
    EXPECT_EQ(TagRespostaNfse(lote, QStringLiteral("RazaoSocial")), "A   B SERVICOS LTDA");
    // Then the query: the number stored and the form closed.
    EsperarConsulta(t);
    // Exactly two requests, the sending before the query, so nothing was posted or asked twice.
    EXPECT_EQ(Caminhos(), QStringList({"/envioloterps/envioloterps.svc", "/consultaloterps/consultaloterps.svc"}));
    EXPECT_EQ(Os("nf"), "123");
    EXPECT_TRUE(Roteiro.Mostrou(", o número da nota é 123.")) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(t.isNull());
  }
}

TEST_F(NfseServicoEletronicaTeste, EmissaoAnteriorMantidaESemRetorno) {
  Conf();
  Ordem("AB", {{"SRV1", 1500, "5"}}, "OS-00000001/26", "2026-12-01 08:00:00");
  // A second order that is not sent, to show that the update touches the sent order alone.
  Ordem("AB", {{"SRV1", 700, "5"}}, "OS-00000002/26");
  QPointer<TNFServicoEletronica> t = Abrir();
  t->GerarGenerico->click();
  EsperarConsulta(t);
  // An order that already had an issue date keeps it, and is not given the E mark either; the
  // protocol is stored all the same.
  EXPECT_EQ(Os("emissao"), "01/12/2026 08:00:00");
  EXPECT_EQ(Os("tiponota"), "");
  EXPECT_FALSE(Os("protocolo").isEmpty());
  // Concatenating with a null gives null, hence the dashes: "--" means that both columns are still
  // null.
  EXPECT_EQ(Valor(QStringLiteral("select concat(ifnull(protocolo,'-'),ifnull(tiponota,'-')) from os where "
                                 "numero='OS-00000002/26'"),
                  Nome()),
            "--");
  // Not processed yet: the form stays, the message ends in "msg 3".
  ASSERT_FALSE(t.isNull());
  EXPECT_TRUE(Roteiro.Mostrou("provavelmente o lote não foi processado!\r\nTente consultar mais tarde msg 3"))
      << Roteiro.Textos().toStdString();
  // Asked again later by "Consultar Recibo", the number comes.
  prefeituraNfseTela().DefinirRoteiroNfse({.NumeroNfse = QStringLiteral("77")});
  // The same form asks again with the protocol it already has, and the number is stored by the
  // time click() returns, so no waiting is needed.
  t->btnConsultar->click();
  EXPECT_EQ(Os("nf"), "77");
  // Sending again asks first; "NAO" posts nothing.
  auto* outra = Abrir();
  prefeituraNfseTela().LimparRequisicoes();
  Roteiro.Responder(QStringLiteral("NAO"));
  outra->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou(" este movimento já tem um número de protocolo, deseja enviar novamente?"));
  EXPECT_TRUE(Caminhos().isEmpty());
}

TEST_F(NfseServicoEletronicaTeste, RecusasEFalhas) {
  // E160: its message, the batch field editable, the batch kept in xml/.
  Conf();
  Rede("update cliente set endereco='RUA D',email='jose@exemplo.com.br' where fantasia='JOSE'");
  Ordem("JOSE", {{"SRV1", 1500, "0"}});
  prefeituraNfseTela().DefinirRoteiroNfse({.CodigoRecusa = QStringLiteral("E160")});
  TNFServicoEletronica* t = Abrir("OS-00000001/26", "JOSE");
  // Locked by hand, so that finding it editable afterwards proves the refusal unlocked it.
  t->EdtClienteLoteRps->setReadOnly(true);
  t->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou("Foi encontrado um erro ao entregar o lote na WebService da Prefeitura"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Código do erro:   E160"));
  EXPECT_FALSE(t->EdtClienteLoteRps->isReadOnly());
  EXPECT_TRUE(t->GerarGenerico->isEnabled());
  // A refusal uses up an RPS number but leaves no protocol, and the button stays enabled for
  // another attempt.
  EXPECT_EQ(Os("protocolo"), "");
  EXPECT_FALSE(Os("rps").isEmpty());
  EXPECT_TRUE(QFile::exists(Pasta() + "/xml/NFSe-JOSE DA SILVA.xml"));
  // The CPF recipient went as Cpf, without municipal registration, nature 3.
  const QString lote = Corpo(0);
  EXPECT_TRUE(lote.contains("<Cpf>52998224725</Cpf>"));
  // The customer row does hold a municipal registration, so its absence here comes from the
  // recipient being a CPF holder and not from missing data.
  EXPECT_FALSE(TagRespostaNfse(lote, "IdentificacaoTomador").contains("InscricaoMunicipal"));
  EXPECT_EQ(TagRespostaNfse(lote, "NaturezaOperacao"), "3");
  // Another code: the other wording.
  Roteiro.Limpar();
  prefeituraNfseTela().DefinirRoteiroNfse({.CodigoRecusa = QStringLiteral("E10")});
  t->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou(" , Erro ao entregar o lote na WebService da Prefeitura")) << Roteiro.Textos().toStdString();
  // A certificate that is not in the store: nothing is posted.
  prefeituraNfseTela().LimparRequisicoes();
  Roteiro.Limpar();
  // Signing comes before posting, so a holder name that is not found stops the process with the
  // request log still empty.
  t->EdtNomeCertificado->setText(QStringLiteral("OUTRA EMPRESA"));
  t->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou("o lote não foi assinado e não foi enviado")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Caminhos().isEmpty());
  // A post that fails (no host for production): reported as a failed post.
  Roteiro.Limpar();
  // The valid certificate is restored, so that the failure that follows comes from the posting and
  // not from the signing.
  t->EdtNomeCertificado->setText(certificados_teste::Certificados().A1.NomeTitular);
  t->RbProducao->setChecked(true);
  Roteiro.Responder(QStringLiteral("NAO"));
  t->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou("Aconteceu um erro inesperado")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->Status1->text(), "Erro encontrado");
  // Items of two service codes are not one RPS.
  Rede("insert into osdet (numero,empresa,codigo,qtde,total,iss) values ('OS-00000001/26','','PEC1',1,10,5)");
  // The two items now differ in service code, 7.02 against 1.07, and also in rate, 5 against 0.
  // The message names both items.
  Rede("update estoque set codigoservico='7.02' where codigo='PEC1'");
  Roteiro.Limpar();
  // Undoes the switch to production made above, so the complaint about the items is not mixed up
  // with the failed post.
  t->RbHomologacao->setChecked(true);
  t->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou("os itens PEC1, SRV1 têm código de serviço ou alíquota de ISS diferentes"))
      << Roteiro.Textos().toStdString();
}

}  // namespace
