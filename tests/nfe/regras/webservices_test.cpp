// The web services against the emulated tax authority on loopback: the
// envelope and headers of an exchange, the batch with its polling and the
// documents filed, the authority's rejections, the waits of the polling,
// the batch size limit, a host down and a host too slow.
#include "nfe/regras/webservices_teste.h"

namespace {

TEST_F(WebServicesNFe, StatusDoServicoEnvelopeCabecalhosEResposta) {
  EXPECT_TRUE(ws->StatusServico.Executar());
  EXPECT_EQ(ws->StatusServico.cStat, 107);
  EXPECT_EQ(ws->StatusServico.xMotivo, QStringLiteral("Servico em Operacao"));  // plain ASCII
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
  const QList<TSefazEmulada::Requisicao> r = sefazDosTestes().Requisicoes();
  // Asserted, because the checks below index the first request.
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0].ContentType, QStringLiteral("application/soap+xml; charset=utf-8"));
  EXPECT_EQ(r[0].SoapAction, QStringLiteral("\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeStatusServico2\""));
  // Only the path is compared, as the request reaches the emulator on loopback and not the host in
  // the URL.
  EXPECT_EQ(r[0].Caminho, QUrl(ws->StatusServico.URL).path());
  const QString corpo = QString::fromUtf8(r[0].Corpo);
  EXPECT_TRUE(corpo.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope")));
  // 35 is the code of São Paulo, the state these tests issue from.
  EXPECT_TRUE(corpo.contains(QStringLiteral("<nfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeStatusServico2\">"
                                            "<cUF>35</cUF><versaoDados>2.00</versaoDados></nfeCabecMsg>")));
  EXPECT_TRUE(corpo.endsWith(QStringLiteral("</soap12:Envelope>\r\n")));
  // The envelope declares "utf-8" in lower case, so this upper-case form would be the declaration
  // of the message inside it. A second declaration within the body would make the XML malformed.
  EXPECT_FALSE(corpo.contains(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
  EXPECT_TRUE(QFileInfo(pasta.filePath(ws->StatusServico.ArquivoRetorno)).exists());

  // A result under "ns2:" is found all the same; a paralysed service is no
  // success.
  TSefazEmulada::Comportamento ns2;
  ns2.PrefixoNs2 = true;
  // The number is the status to answer with. Executar returns false for it without raising an
  // error, since the exchange itself worked.
  ns2.Paralisado = 108;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), ns2);
  EXPECT_FALSE(ws->StatusServico.Executar());
  EXPECT_EQ(ws->StatusServico.cStat, 108);
}

TEST_F(WebServicesNFe, HostForaOuLentoFalhaComTextoClaro) {
  TSefazEmulada::Comportamento fora;
  fora.Fora = true;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), fora);
  const QString erro = erroDe([&] { ws->StatusServico.Executar(); });
  // The start alone is compared, because what follows the last dash is the detail of the failure
  // and is not fixed here.
  EXPECT_TRUE(erro.startsWith(QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.\r\n- ")))
      << erro.toStdString();
  EXPECT_EQ(log.last(), erro);
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);

  TSefazEmulada::Comportamento lento;
  // The answer takes 1500 ms against limits of 200 ms, far enough apart for the time-out to come
  // first. Setting this behaviour also replaces the previous one, so the host is up again.
  lento.AtrasoMs = 1500;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), lento);
  nfe.Configuracoes.WebServices.TempoConexao = 200;
  nfe.Configuracoes.WebServices.TempoResposta = 200;
  EXPECT_TRUE(erroDe([&] { ws->StatusServico.Executar(); }).contains(QStringLiteral("Tempo de espera esgotado")));
}

TEST_F(WebServicesNFe, LoteAutorizadoArquivadoComProtocolo) {
  TSefazEmulada::Comportamento espera;
  // Two receipt queries are told that the batch is still in process and the third gets the result:
  // with the sending itself that makes the four actions listed below.
  espera.EmProcessamento = 2;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), espera);
  NotaFiscal& n = novaNota(501);
  ASSERT_TRUE(nfe.Enviar(7, false));
  EXPECT_TRUE(n.Confirmada) << RepasseNFe().TextoErros().toStdString();
  EXPECT_EQ(n.Mensagem, QStringLiteral("Autorizado o uso da NF-e"));
  EXPECT_EQ(n.NFe.procNFe.cStat, 100);
  EXPECT_FALSE(n.NFe.procNFe.nProt.isEmpty());
  EXPECT_EQ(acoes(), QStringList({QStringLiteral("SP.homologacao NfeRecepcao2\""), QStringLiteral("SP.homologacao NfeRetRecepcao2\""),
                                  QStringLiteral("SP.homologacao NfeRetRecepcao2\""),
                                  QStringLiteral("SP.homologacao NfeRetRecepcao2\"")}));
  const QString lote = QString::fromUtf8(sefazDosTestes().Requisicoes().first().Corpo);
  EXPECT_TRUE(lote.contains(QStringLiteral("<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeRecepcao2\">"
                                           "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                                           "<idLote>7</idLote><NFe")));
  // One wait comes before each of the three queries: none for the first, then one second more each
  // time. The third brings the result, so no wait follows it.
  EXPECT_EQ(esperas, QList<unsigned>({0, 1000, 2000}));
  EXPECT_TRUE(RepasseNFe().NfeErroZ().isEmpty());
  EXPECT_EQ(RepasseNFe().NfeDuplicidadeZ(), QString());

  // The component's query finds it authorised, with the same protocol.
  const QString protocolo = n.NFe.procNFe.nProt;
  // Cleared by hand, so that the query has to set it again.
  n.Confirmada = false;
  EXPECT_TRUE(nfe.Consultar());
  EXPECT_TRUE(n.Confirmada);
  EXPECT_EQ(ws->ConsultaNota.cStat, 100);
  EXPECT_EQ(ws->ConsultaNota.nProt, protocolo);

  const QString chave = n.NFe.infNFe.ID.mid(3);
  const QString arquivo = pasta.filePath(chave + QStringLiteral("-nfe.xml"));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString proc = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(proc.contains(QStringLiteral("<nfeProc")));
  // The file is checked after the query, so it must still be a valid nfeProc, with its signature
  // intact, once both operations have handled it.
  EXPECT_EQ(xmllintEsquema(proc, kEsquemasWebServices + QStringLiteral("/procNFe_v2.00.xsd")).toStdString(), "");
  EXPECT_EQ(ferramentaWebServices(QStringLiteral("xmlsec1"),
                                  {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                   certificados_teste::Certificados().CaPem, QStringLiteral("--id-attr:Id"),
                                   QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo})
                .toStdString(),
            "");
}

TEST_F(WebServicesNFe, RejeicoesDaAutoridadeChegamAoRepasse) {
  // This authorised note is what the duplicates below collide with.
  novaNota(601);
  ASSERT_TRUE(nfe.Enviar(1, false));
  ASSERT_TRUE(nfe.NotasFiscais.Items(0).Confirmada);

  struct Caso {
    const char* nome;
    // Applied to a fresh copy of note 601 before it is sent, so a case states just what it
    // changes.
    std::function<void(NotaFiscal&)> preparar;
    int codigo;
    bool duplicidade;
  };
  // The same key gives 204. Another cNF changes the key but not the number, which gives 539. Both
  // count as duplicates; the wrong total does not.
  const Caso casos[] = {
      {"a mesma nota", [](NotaFiscal&) {}, 204, true},
      {"o mesmo numero com outro cNF", [](NotaFiscal& n) { n.NFe.Ide.cNF = 87654321; }, 539, true},
      {"vNF um centavo a mais", [](NotaFiscal& n) {
         // A new number keeps this case from being refused as a duplicate before its total
         // matters.
         n.NFe.Ide.nNF = 602;
         // The amount is counted in ten-thousandths, so 100 of them make 0.01.
         n.NFe.Total.ICMSTot.vNF = TMoeda::DeDezMilesimos(n.NFe.Total.ICMSTot.vNF.DezMilesimos + 100);
       }, 610, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    nfe.NotasFiscais.Clear();
    NotaFiscal& n = novaNota(601);
    c.preparar(n);
    EXPECT_FALSE(nfe.Enviar(2, false));
    EXPECT_FALSE(n.Confirmada);
    EXPECT_EQ(n.NFe.procNFe.cStat, c.codigo);
    ASSERT_EQ(RepasseNFe().NfeErroZ().size(), 1);
    EXPECT_TRUE(RepasseNFe().NfeErroZ().first().startsWith(QStringLiteral("Nota(s) não confirmadas:\r\n") +
                                                            QString::number(n.NFe.Ide.nNF) + QStringLiteral("->") +
                                                            n.Mensagem));
    // The flag is "S" for a duplicate and empty otherwise, so it must not carry over from one case
    // to the next.
    EXPECT_EQ(RepasseNFe().NfeDuplicidadeZ(), c.duplicidade ? QStringLiteral("S") : QString());
  }

  // A note changed after signing: the signature no longer matches.
  nfe.NotasFiscais.Clear();
  NotaFiscal& n = novaNota(603);
  // The order is the point: sign, change, then send through Envia. Enviar signs the note itself,
  // as the cases above show by sending without Assinar, and would cover the change with a new
  // signature.
  nfe.NotasFiscais.Assinar();
  n.NFe.Ide.natOp = QStringLiteral("OUTRA NATUREZA");
  ws->Envia(QStringLiteral("3"));
  EXPECT_EQ(n.NFe.procNFe.cStat, 297);
  EXPECT_EQ(n.Mensagem, QStringLiteral("Rejeicao: Assinatura difere do calculado"));
}

TEST_F(WebServicesNFe, EsperasDaConsultaDoRecibo) {
  TSefazEmulada::Comportamento sempre;
  sempre.SempreEmProcessamento = true;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), sempre);
  struct Caso {
    unsigned intervalo;
    QList<unsigned> esperas;
  };
  // Five attempts give six queries and seven waits: one of zero before the first query and one
  // after each answer, the last included. With interval 0 the waits grow by 1000 ms up to 6000;
  // with 2000 they stay the same.
  for (const Caso& c : {Caso{0, {0, 1000, 2000, 3000, 4000, 5000, 6000}}, Caso{2000, {0, 2000, 2000, 2000, 2000, 2000, 2000}}}) {
    esperas.clear();
    sefazDosTestes().LimparRequisicoes();
    nfe.Configuracoes.WebServices.SetTentativas(5);
    nfe.Configuracoes.WebServices.SetIntervaloTentativas(c.intervalo);
    ws->RetRecepcao.nRec = QStringLiteral("351000000000001");
    EXPECT_FALSE(ws->RetRecepcao.Executar());
    EXPECT_EQ(ws->RetRecepcao.cStat, 105);
    EXPECT_EQ(sefazDosTestes().Requisicoes().size(), 6);
    // esperas is the fixture's record of the waits and c.esperas the expected list.
    EXPECT_EQ(esperas, c.esperas);
  }
  TSefazEmulada::Comportamento outro;
  // Any status other than "in process" ends the polling, so 656 is asked for once and not
  // repeated.
  outro.CodigoFixo = 656;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), outro);
  sefazDosTestes().LimparRequisicoes();
  esperas.clear();
  EXPECT_FALSE(ws->RetRecepcao.Executar());
  EXPECT_EQ(ws->RetRecepcao.cStat, 656);
  EXPECT_EQ(sefazDosTestes().Requisicoes().size(), 1);
}

TEST_F(WebServicesNFe, LoteAcimaDe500KbytesNaoEEnviado) {
  // The batch number names the request file: nothing is saved here.
  nfe.Configuracoes.Geral.Salvar = false;
  novaNota(701);
  ws->Recepcao.Lote = QStringLiteral("1");
  ws->Recepcao.Executar();
  // The size of the message without its one-digit batch number, measured from a real run so that
  // the test does not depend on the size of the note.
  const qsizetype base = ws->Recepcao.DadosMsg.size() - 1;
  sefazDosTestes().LimparRequisicoes();
  // Filled up with digits to exactly 512000 characters, which is 500 times 1024. The limit itself
  // is still accepted.
  ws->Recepcao.Lote = QString(512000 - base, QLatin1Char('9'));
  ws->Recepcao.Executar();
  EXPECT_EQ(ws->Recepcao.DadosMsg.size(), 512000);
  EXPECT_EQ(sefazDosTestes().Requisicoes().size(), 1);
  sefazDosTestes().LimparRequisicoes();
  // One digit more makes 512001 and is refused before sending. The message still says 500 Kbytes,
  // as the excess is far below one Kbyte.
  ws->Recepcao.Lote += QLatin1Char('9');
  EXPECT_EQ(erroDe([&] { ws->Recepcao.Executar(); }),
            QStringLiteral("ERRO: Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: 500 Kbytes"));
  EXPECT_TRUE(sefazDosTestes().Requisicoes().isEmpty());
  // Inside the batch operation it is a failure to reach the authority.
  EXPECT_FALSE(ws->Envia(ws->Recepcao.Lote));
  EXPECT_EQ(RepasseNFe().NfeErroZ(), QStringList({QStringLiteral("Não foi possível conectar ao servidor da sefaz !!!")}));
}

TEST_F(WebServicesNFe, AutoridadeForaOuMudaNaoEAutorizacao) {
  struct Caso {
    const char* nome;
    TSefazEmulada::Comportamento comportamento;
    // Empty when the case does not fix the wording; then it is enough that some reason is given.
    QString erro;
  };
  TSefazEmulada::Comportamento fora;
  fora.Fora = true;
  TSefazEmulada::Comportamento muda;
  muda.SempreEmProcessamento = true;
  TSefazEmulada::Comportamento paralisada;
  paralisada.CodigoFixo = 656;
  const Caso casos[] = {
      {"fora do ar", fora, QStringLiteral("Não foi possível conectar ao servidor da sefaz !!!")},
      {"sempre em processamento", muda, {}},
      {"consumo indevido", paralisada, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), c.comportamento);
    // Keeps the polling short for the case in which the batch stays in process.
    nfe.Configuracoes.WebServices.SetTentativas(2);
    nfe.NotasFiscais.Clear();
    NotaFiscal& n = novaNota(801);
    EXPECT_FALSE(nfe.Enviar(4, false));
    EXPECT_FALSE(n.Confirmada);
    // The reason is in the hand-over list the screens show.
    ASSERT_EQ(RepasseNFe().NfeErroZ().size(), 1);
    if (!c.erro.isEmpty()) {
      EXPECT_EQ(RepasseNFe().NfeErroZ().first(), c.erro);
    }
    EXPECT_FALSE(RepasseNFe().NfeErroZ().first().trimmed().isEmpty());
  }
}

}  // namespace

namespace {

TEST_F(WebServicesNFe, InutilizacaoDeNumerosEJustificativa) {
  struct Caso {
    QString texto;
    QString erro;
  };
  const QString curta = QStringLiteral(
      "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres");
  // Blank text has its own message. "quatorze letra" has 14 characters and fails, "quinze
  // letrasss" has 15 and passes. "erro & numerac" has 14 as typed but 18 with "&amp;", so the
  // length is counted before escaping.
  for (const Caso& c : {Caso{QStringLiteral("   "), QStringLiteral("Informar uma Justificativa para Inutilização de "
                                                                      "numeração da Nota Fiscal Eletronica")},
                        Caso{QStringLiteral("quatorze letra"), curta}, Caso{QStringLiteral("erro & numerac"), curta},
                        Caso{QStringLiteral("quinze letrasss"), QString()}}) {
    SCOPED_TRACE(c.texto.toStdString());
    // erroDe gives an empty string when nothing is raised, which is what the accepted text
    // expects.
    EXPECT_EQ(erroDe([&] { ws->Inutilizacao.SetJustificativa(c.texto); }), c.erro);
  }
  // The right check digits are 81. The message shows the number without punctuation, so the mask
  // is removed before the check, and nothing is sent.
  EXPECT_EQ(erroDe([&] { ws->Inutiliza(QStringLiteral("11.222.333/0001-80"), QStringLiteral("numeracao pulada & perdida"), 12,
                                       55, 1, 10, 10); }),
            QStringLiteral("CNPJ 11222333000180 inválido."));
  EXPECT_TRUE(sefazDosTestes().Requisicoes().isEmpty());

  ws->Inutiliza(QStringLiteral("11.222.333/0001-81"), QStringLiteral("numeracao pulada & perdida"), 12, 55, 1, 10, 10);
  EXPECT_EQ(ws->Inutilizacao.cStat, 102);
  EXPECT_EQ(ws->Inutilizacao.CNPJ, QStringLiteral("11222333000181"));
  // The justification goes out escaped once.
  EXPECT_TRUE(ws->Inutilizacao.DadosMsg.contains(QStringLiteral("<xJust>numeracao pulada &amp; perdida</xJust>")));
  EXPECT_TRUE(ws->Inutilizacao.XMLProcInutNFe.contains(QStringLiteral("<ProcInutNFe versao=\"2.00\"")));
  EXPECT_EQ(xmllintEsquema(ws->Inutilizacao.XMLProcInutNFe, kEsquemasWebServices + QStringLiteral("/procInutNFe_v2.00.xsd"))
                .toStdString(),
            "");
  // The same range again is refused, with the authority's reason.
  EXPECT_EQ(erroDe([&] { ws->Inutiliza(QStringLiteral("11222333000181"), QStringLiteral("numeracao pulada de novo"), 12, 55, 1,
                                       10, 10); }),
            QStringLiteral("Rejeicao: Uma NF-e da faixa ja esta inutilizada na Base de dados da SEFAZ"));
}

TEST_F(WebServicesNFe, ConsultaCadastroVaiAoEstadoConsultado) {
  // A state other than the issuer's, so that host and code can be seen to follow this field: MG
  // and 31 instead of SP and 35.
  ws->ConsultaCadastro.UF = QStringLiteral("MG");
  ws->ConsultaCadastro.CNPJ = QStringLiteral("11222333000181");
  EXPECT_TRUE(ws->ConsultaCadastro.Executar());
  EXPECT_EQ(ws->ConsultaCadastro.cStat, 111);
  EXPECT_EQ(ws->ConsultaCadastro.cUF, 31);
  ASSERT_EQ(sefazDosTestes().Requisicoes().size(), 1);
  const TSefazEmulada::Requisicao r = sefazDosTestes().Requisicoes().first();
  EXPECT_EQ(r.Host, QStringLiteral("MG.homologacao"));
  EXPECT_TRUE(QString::fromUtf8(r.Corpo).contains(QStringLiteral("<cUF>31</cUF>")));
  EXPECT_EQ(ws->ConsultaCadastro.RetConsCad->InfCad.Items(0).xNome, QStringLiteral("CONTRIBUINTE EMULADO"));
}

}  // namespace
