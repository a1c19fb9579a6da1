// The services after the authorisation, against the emulated tax authority:
// cancellation with its procCancNFe, the note query writing the nfeProc
// files, the cancellation event and the correction letters with their
// processed events, the DPEC declaration and its lookup, the recipient's
// query, manifestation and download, and the SCAN contingency. Every
// document filed is checked against the published schema and its signature
// with xmlsec1.
#include <QDirIterator>

#include "nfe/regras/webservices_teste.h"

namespace {

// xmlsec1's complaint about the file's signature over the element named.
QString assinaturaDoArquivo(const QString& arquivo, const QString& elemento) {
  // An empty result means that the signature holds. The --id-attr option tells xmlsec1 that Id is
  // an identifier on this element; with no DTD to say so, the signature's reference to it would
  // not resolve. The element name is given with its namespace, and the test CA is the trust
  // anchor.
  return ferramentaWebServices(QStringLiteral("xmlsec1"),
                               {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                certificados_teste::Certificados().CaPem, QStringLiteral("--id-attr:Id"),
                                QStringLiteral("http://www.portalfiscal.inf.br/nfe:") + elemento, arquivo});
}

// A file that cannot be opened reads as an empty string, the same as an empty file, so a missing
// file surfaces in the caller's expectation and not here.
QString lerArquivo(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString esquema(const QString& arquivo) { return kEsquemasWebServices + QLatin1Char('/') + arquivo; }

// The whole first element of that name in the text.
QString elemento(const QString& texto, const QString& nome) {
  // The space after the name keeps a longer name with the same start from matching, and it also
  // means that an element without attributes is not found. For "retDPEC" the cut runs from
  // "<retDPEC " through the first "</retDPEC>" after it, whose 10 characters fim.size() adds back.
  // If either tag is missing the result is empty.
  const int de = int(texto.indexOf(QLatin1Char('<') + nome + QLatin1Char(' ')));
  const QString fim = QStringLiteral("</") + nome + QLatin1Char('>');
  const int ate = int(texto.indexOf(fim, de));
  return de < 0 || ate < 0 ? QString() : texto.mid(de, ate + fim.size() - de);
}

// The authority's clock is Brasília's: events carry its offset.
QDateTime agoraBrasilia(int segundos = 0) {
  // Starting from UTC keeps the machine's own time zone out of it. The change to an offset of
  // -10800 seconds keeps the instant and alters only how it is written; an argument of 3600 gives
  // a time one hour ahead.
  return QDateTime::currentDateTimeUtc().addSecs(segundos).toOffsetFromUtc(-3 * 3600);
}

// autorizada leaves a single note loaded, while the emulated authority still knows the notes sent
// earlier in the test. Events behave differently: they pile up in the batch until the test clears
// it.
class ServicosAposAutorizacao : public WebServicesNFe {
protected:
  // A note sent and authorised; its key.
  QString autorizada(int numero, const QDate& emissao = {}) {
    // The list is emptied first, so a reference to a note from an earlier call must not be used
    // after this. A test that authorises two notes has just the second one loaded.
    nfe.NotasFiscais.Clear();
    NotaFiscal& n = novaNota(numero);
    // The default QDate is invalid, which leaves the date that novaNota chose.
    if (emissao.isValid()) n.NFe.Ide.dEmi = QDateTime(emissao, QTime(0, 0));
    EXPECT_TRUE(nfe.Enviar(numero, false));
    EXPECT_TRUE(n.Confirmada) << RepasseNFe().TextoErros().toStdString();
    // The ID is "NFe" followed by the 44 digits of the key, so dropping three characters leaves
    // the key that names the files.
    return n.NFe.infNFe.ID.mid(3);
  }

  // The reference points into the batch itself, so the caller completes the event in place before
  // sending. It must not be used once the batch has been cleared.
  vnlEnvEventoNFe::TInfEvento& novoEvento(TpcnTpEvento tipo) {
    vnlEnvEventoNFe::TInfEvento& e = nfe.EnvEvento.EventoNFe.Evento.Add().InfEvento;
    e.tpEvento = tipo;
    e.dhEvento = agoraBrasilia();
    return e;
  }

  // This is the status of one event, apart from the batch's own cStat: a batch can be processed
  // while the event in it is refused. The index must lie within the answers of the latest send.
  int eventoStatus(int i) const { return ws->EnvioEvento.RetEventoNFe->retEvento.Items(i).RetInfEvento.cStat; }
};

TEST_F(ServicosAposAutorizacao, CancelamentoHomologadoComProcCancNFe) {
  const QString chave = autorizada(801);
  NotaFiscal& n = nfe.NotasFiscais.Items(0);
  // Copied now because the accepted cancellation overwrites the note's protocol with its own.
  const QString autorizacao = n.NFe.procNFe.nProt;
  // The traffic of the authorisation is forgotten, so that an empty list below proves that the
  // refused request stayed here.
  sefazDosTestes().LimparRequisicoes();

  // A justification below the schema's 15 characters is refused here.
  TNFeCancelamento& c = ws->Cancelamento;
  c.chNFe = chave;
  c.nProt = autorizacao;
  // 13 characters, two short of the minimum.
  c.xJust = QStringLiteral("curta demais!");
  EXPECT_TRUE(erroDe([&] { c.Executar(); }).startsWith(QStringLiteral("Falha na validação dos dados do cancelamento \r\n")));
  EXPECT_TRUE(sefazDosTestes().Requisicoes().isEmpty());

  // Another protocol than the authorisation's is refused by the authority.
  c.nProt = QStringLiteral("135999999999999");
  // The text is now long enough, which leaves the protocol as the reason for the refusal. Its "&"
  // serves the check of the escaping further down.
  c.xJust = QStringLiteral("Cancelamento por erro de digitacao & teste");
  EXPECT_FALSE(c.Executar());
  EXPECT_EQ(c.cStat, 222);

  // nProt is input and output at once: it goes in with the authorisation's protocol and comes back
  // with the cancellation's. It has to be set again before a new attempt that needs the former.
  c.nProt = autorizacao;
  ASSERT_TRUE(c.Executar()) << c.Mensagem.toStdString();
  EXPECT_EQ(c.cStat, 101);
  EXPECT_EQ(c.xMotivo, QStringLiteral("Cancelamento de NF-e homologado"));
  EXPECT_NE(c.nProt, autorizacao);
  EXPECT_EQ(c.nProt.size(), 15);
  EXPECT_TRUE(c.DadosMsg.contains(QStringLiteral("<xJust>Cancelamento por erro de digitacao &amp; teste</xJust>")));
  // The last request is the accepted one; the attempt with the wrong protocol was sent as well and
  // stands before it.
  const TSefazEmulada::Requisicao r = sefazDosTestes().Requisicoes().last();
  EXPECT_EQ(r.Host, QStringLiteral("SP.homologacao"));
  EXPECT_EQ(r.SoapAction, QStringLiteral("\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeCancelamento2\""));
  EXPECT_EQ(xmllintEsquema(c.Resultado, esquema(QStringLiteral("retCancNFe_v2.00.xsd"))).toStdString(), "");
  // The loaded note takes the cancellation.
  EXPECT_EQ(n.Mensagem, QStringLiteral("Cancelamento de NF-e homologado"));
  // The note's protocol group now describes the cancellation and no longer the authorisation.
  EXPECT_EQ(n.NFe.procNFe.cStat, 101);
  EXPECT_EQ(n.NFe.procNFe.nProt, c.nProt);

  // The request with its answer, filed.
  const QString proc = pasta.filePath(chave + QStringLiteral("-ProcCancNFe.xml"));
  // Both sides are trimmed, so white space at the ends of the file does not count as a difference.
  EXPECT_EQ(lerArquivo(proc).trimmed(), c.XMLProcCancNFe.trimmed());
  EXPECT_EQ(xmllintEsquema(c.XMLProcCancNFe, esquema(QStringLiteral("procCancNFe_v2.00.xsd"))).toStdString(), "");
  EXPECT_EQ(assinaturaDoArquivo(proc, QStringLiteral("infCanc")).toStdString(), "");
  EXPECT_TRUE(QFileInfo::exists(pasta.filePath(chave + QStringLiteral("-ped-can.xml"))));
  EXPECT_TRUE(QFileInfo::exists(pasta.filePath(chave + QStringLiteral("-can.xml"))));

  // Once only.
  const QString cancelamento = c.nProt;
  // nProt now holds the cancellation's protocol, yet the answer is 218 and not the 222 of a wrong
  // protocol. A refusal by the authority comes back as false with its reason in Mensagem, whereas
  // a schema failure is raised as an error.
  EXPECT_FALSE(c.Executar());
  EXPECT_EQ(c.cStat, 218);
  EXPECT_EQ(c.Mensagem, QStringLiteral("Rejeicao: NF-e ja esta cancelada na base de dados da SEFAZ"));

  // The query answers 101 with the cancellation's protocol, and the note
  // file becomes the cancelled nfeProc.
  EXPECT_TRUE(ws->Consulta(chave));
  TNFeConsulta& q = ws->ConsultaNota;
  EXPECT_EQ(q.cStat, 101);
  EXPECT_EQ(q.nProt, cancelamento);
  EXPECT_FALSE(n.Confirmada);
  EXPECT_EQ(xmllintEsquema(q.Resultado, esquema(QStringLiteral("retConsSitNFe_v2.01.xsd"))).toStdString(), "");
  const QString arquivoNota = pasta.filePath(chave + QStringLiteral("-nfe.xml"));
  const QString nota = lerArquivo(arquivoNota);
  EXPECT_TRUE(nota.contains(QStringLiteral("<cStat>101</cStat>")));
  EXPECT_TRUE(nota.contains(QStringLiteral("<nProt>") + cancelamento + QStringLiteral("</nProt>")));
  EXPECT_EQ(xmllintEsquema(nota, esquema(QStringLiteral("procNFe_v2.00.xsd"))).toStdString(), "");
  // The signature over infNFe still verifies, so the signed part must pass unaltered through the
  // rewriting of the file around it.
  EXPECT_EQ(assinaturaDoArquivo(arquivoNota, QStringLiteral("infNFe")).toStdString(), "");
}

TEST_F(ServicosAposAutorizacao, ConsultaReescreveONfeProc) {
  const QString chave = autorizada(811);
  NotaFiscal& n = nfe.NotasFiscais.Items(0);
  const QString arquivoNota = pasta.filePath(chave + QStringLiteral("-nfe.xml"));
  // A copy of the signed text, kept to put the file back to its state before the protocol as often
  // as the test needs it.
  const QString assinada = n.TextoXML;
  // The ASSERT leaves just this lambda, so after a failed open the test itself goes on. The file
  // is closed, and its data flushed, when f goes out of scope, before a query reads it.
  auto gravar = [&](const QString& texto) {
    QFile f(arquivoNota);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
  };
  // Compares with the protocol of the latest query, so it has to run after one. The label tells in
  // a failure message which of the cases was being checked.
  auto conferir = [&](const char* caso) {
    SCOPED_TRACE(caso);
    const QString proc = lerArquivo(arquivoNota);
    EXPECT_TRUE(proc.contains(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(proc.contains(QStringLiteral("<nProt>") + ws->ConsultaNota.nProt + QStringLiteral("</nProt>")));
    EXPECT_EQ(xmllintEsquema(proc, esquema(QStringLiteral("procNFe_v2.00.xsd"))).toStdString(), "");
    EXPECT_EQ(assinaturaDoArquivo(arquivoNota, QStringLiteral("infNFe")).toStdString(), "");
  };

  // The signed note without its protocol (the authorisation was never
  // written back) gets it from the query.
  gravar(assinada);
  // Reset by hand, so that the true value found afterwards can come only from the query.
  n.Confirmada = false;
  QTemporaryDir arquivamento;
  nfe.Configuracoes.Arquivos.Salvar = true;
  nfe.Configuracoes.Arquivos.PathNFe = arquivamento.path();
  EXPECT_TRUE(nfe.Consultar());
  EXPECT_TRUE(n.Confirmada);
  conferir("nota carregada");
  // Filed as well, in the notes' folder.
  EXPECT_TRUE(QFileInfo::exists(arquivamento.filePath(chave + QStringLiteral("-nfe.xml"))));
  // From here on the queries write to the save folder alone.
  nfe.Configuracoes.Arquivos.Salvar = false;

  // With no note loaded the file in the save folder is rewritten.
  gravar(assinada);
  nfe.NotasFiscais.Clear();
  EXPECT_TRUE(ws->Consulta(chave));
  conferir("nenhuma nota carregada");

  // A cancelled note's file stays as authorised when asked so.
  nfe.NotasFiscais.Clear();
  NotaFiscal& recarregada = nfe.NotasFiscais.Add();
  // The key in the ID is what ties this otherwise blank note to the query. The message is preset
  // so that an overwrite would show.
  recarregada.NFe.infNFe.ID = QStringLiteral("NFe") + chave;
  recarregada.Mensagem = QStringLiteral("Autorizado o uso da NF-e");
  ws->Cancelamento.chNFe = chave;
  // The last query found the note authorised, so protNFe carries the authorisation's protocol, the
  // one a cancellation must quote.
  ws->Cancelamento.nProt = ws->ConsultaNota.protNFe.nProt;
  ws->Cancelamento.xJust = QStringLiteral("Mercadoria devolvida pelo cliente");
  // Switched off before the cancellation and not just before the query, because the cancellation
  // updates a loaded note too, as its message and protocol show in the test above.
  nfe.Configuracoes.Geral.AtualizarXMLCancelado = false;
  ASSERT_TRUE(ws->Cancelamento.Executar());
  // Read after the cancellation and before the query, so the comparison at the end concerns the
  // query alone.
  const QString antes = lerArquivo(arquivoNota);
  recarregada.Confirmada = true;
  EXPECT_TRUE(ws->Consulta(chave));
  EXPECT_EQ(ws->ConsultaNota.cStat, 101);
  // Confirmada drops to false even with the update switched off. The setting holds back the
  // message, the protocol group and the file, not the knowledge that the note is no longer valid.
  EXPECT_FALSE(recarregada.Confirmada);
  EXPECT_EQ(recarregada.Mensagem, QStringLiteral("Autorizado o uso da NF-e"));
  EXPECT_EQ(recarregada.NFe.procNFe.cStat, 0);
  EXPECT_EQ(lerArquivo(arquivoNota), antes);
}

TEST_F(ServicosAposAutorizacao, EventoDeCancelamentoEConsulta101) {
  const QString chave = autorizada(821);
  const QString autorizacao = nfe.NotasFiscais.Items(0).NFe.procNFe.nProt;
  sefazDosTestes().LimparRequisicoes();
  // Completed from the note: CNPJ, key and the authorisation's protocol.
  novoEvento(TpcnTpEvento::teCancelamento).detEvento.xJust = QStringLiteral("Cancelamento solicitado pelo cliente");
  // The 5 is the batch number, which names the request and answer files: 5-ped-evento.xml and
  // 5-eve.xml.
  ASSERT_TRUE(nfe.EnviarEventoNFe(5)) << ws->EnvioEvento.Mensagem.toStdString();
  // 128 speaks for the batch as a whole; what became of the event is in its own answer, here 135.
  EXPECT_EQ(ws->EnvioEvento.cStat, 128);
  EXPECT_EQ(eventoStatus(0), 135);
  EXPECT_EQ(ws->EnvioEvento.RetEventoNFe->retEvento.Items(0).RetInfEvento.xMotivo,
            QStringLiteral("Evento registrado e vinculado a NF-e"));
  // The closing quote belongs to the SOAPAction header, which is sent in quotes, and stays when
  // the last part of the action is taken.
  EXPECT_EQ(acoes(), QStringList({QStringLiteral("SP.homologacao RecepcaoEvento\"")}));
  const vnlEnvEventoNFe::TInfEvento& enviado = nfe.EnvEvento.EventoNFe.Evento.Items(0).InfEvento;
  // "ID", the event type 110111, the 44 digits of the key and the sequence in two digits make 54
  // characters. The test sets no sequence, and the event goes out as number 1.
  EXPECT_EQ(enviado.Id, QStringLiteral("ID110111") + chave + QStringLiteral("01"));
  EXPECT_EQ(enviado.detEvento.nProt, autorizacao);
  EXPECT_EQ(xmllintEsquema(ws->EnvioEvento.Resultado, esquema(QStringLiteral("retEnvEventoCancNFe_v1.00.xsd"))).toStdString(),
            "");

  // The processed event, filed under the note's key.
  const QString arquivo = pasta.filePath(chave + QStringLiteral("-ProcEventoNFe.xml"));
  EXPECT_EQ(lerArquivo(arquivo).trimmed(), ws->EnvioEvento.RetEventoNFe->retEvento.Items(0).RetInfEvento.XML.trimmed());
  EXPECT_EQ(xmllintEsquema(lerArquivo(arquivo), esquema(QStringLiteral("procEventoCancNFe_v1.00.xsd"))).toStdString(), "");
  EXPECT_EQ(assinaturaDoArquivo(arquivo, QStringLiteral("infEvento")).toStdString(), "");
  EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("5-ped-evento.xml"))));
  EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("5-eve.xml"))));

  // The query now answers 101 and carries the event with its answer.
  EXPECT_TRUE(ws->Consulta(chave));
  EXPECT_EQ(ws->ConsultaNota.cStat, 101);
  // Asserted, because Items(0) needs an element to read.
  ASSERT_EQ(ws->ConsultaNota.procEventoNFe->Count(), 1);
  const vnlRetEnvEventoNFe::TRetEventoNFe& ev = ws->ConsultaNota.procEventoNFe->Items(0).RetEventoNFe;
  EXPECT_EQ(ev.InfEvento.tpEvento, TpcnTpEvento::teCancelamento);
  ASSERT_GE(ev.retEvento.Count(), 1);
  EXPECT_EQ(ev.retEvento.Items(0).RetInfEvento.cStat, 135);

  // The same event again, and one dated after the authority's clock.
  nfe.EnvEvento.EventoNFe.Evento.Clear();
  novoEvento(TpcnTpEvento::teCancelamento).detEvento.xJust = QStringLiteral("Cancelamento solicitado pelo cliente");
  // The send succeeds although its event is refused, so a caller has to look at the event's status
  // as well. Type, key and sequence 01 repeat the first event, which makes it a duplicate.
  ASSERT_TRUE(nfe.EnviarEventoNFe(6));
  EXPECT_EQ(eventoStatus(0), 573);
  EXPECT_EQ(ws->EnvioEvento.RetEventoNFe->retEvento.Items(0).RetInfEvento.xMotivo,
            QStringLiteral("Rejeicao: Duplicidade de Evento"));
  nfe.EnvEvento.EventoNFe.Evento.Clear();
  vnlEnvEventoNFe::TInfEvento& adiante = novoEvento(TpcnTpEvento::teCancelamento);
  // Another sequence number makes this a different event, so the refusal cannot be for duplication
  // and must come from the date one hour ahead.
  adiante.nSeqEvento = 2;
  adiante.dhEvento = agoraBrasilia(3600);
  adiante.detEvento.xJust = QStringLiteral("Cancelamento solicitado pelo cliente");
  ASSERT_TRUE(nfe.EnviarEventoNFe(7));
  EXPECT_EQ(eventoStatus(0), 578);
}

TEST_F(ServicosAposAutorizacao, CartasDeCorrecao) {
  const QString chave = autorizada(831);
  // Authorising the second note unloads the first, so the letters below name their note by key.
  const QString outra = autorizada(832);
  QTemporaryDir cartas;
  nfe.Configuracoes.Arquivos.Salvar = true;
  nfe.Configuracoes.Arquivos.PathCCe = cartas.path();

  // The older request: every value as given.
  vnlCCeNFe::TInfEvento& cce = nfe.CartaCorrecao.CCeNFe.Evento.Add().InfEvento;
  cce.cOrgao = 35;
  cce.CNPJ = QStringLiteral("11222333000181");
  cce.chNFe = chave;
  cce.dhEvento = agoraBrasilia();
  cce.nSeqEvento = 1;
  cce.verEvento = QStringLiteral("1.00");
  cce.detEvento.versao = QStringLiteral("1.00");
  cce.detEvento.descEvento = QStringLiteral("Carta de Correção");
  // 12 characters, too few for the schema, so the request fails before anything is sent.
  cce.detEvento.xCorrecao = QStringLiteral("curta demais");
  sefazDosTestes().LimparRequisicoes();
  ws->CartaCorrecao.idLote = 9;
  EXPECT_TRUE(erroDe([&] { ws->CartaCorrecao.Executar(); })
                  .startsWith(QStringLiteral("Falha na validação dos dados da carta de correção \r\n")));
  EXPECT_TRUE(sefazDosTestes().Requisicoes().isEmpty());

  cce.detEvento.xCorrecao = QStringLiteral("Corrigir o endereco de entrega para a loja 2");
  ASSERT_TRUE(ws->CartaCorrecao.Executar()) << ws->CartaCorrecao.Mensagem.toStdString();
  EXPECT_EQ(ws->CartaCorrecao.cStat, 128);
  EXPECT_EQ(ws->CartaCorrecao.RetCCeNFe->retEvento.Items(0).RetInfEvento.cStat, 135);
  EXPECT_EQ(cce.Id, QStringLiteral("ID110110") + chave + QStringLiteral("01"));
  EXPECT_EQ(acoes(), QStringList({QStringLiteral("SP.homologacao RecepcaoEvento\"")}));
  // With Salvar on, the documents are filed in the letters' folder too; the copy in the save
  // folder is the one checked against the schema below.
  for (const QString& nome : {QStringLiteral("9-ped-cce.xml"), QStringLiteral("9-cce.xml"), chave + QStringLiteral("-ProcEventoNFe.xml")})
    EXPECT_TRUE(QFileInfo::exists(cartas.filePath(nome))) << nome.toStdString();
  const QString arquivo = pasta.filePath(chave + QStringLiteral("-ProcEventoNFe.xml"));
  EXPECT_EQ(xmllintEsquema(lerArquivo(arquivo), esquema(QStringLiteral("procCCeNFe_v1.00.xsd"))).toStdString(), "");
  EXPECT_EQ(assinaturaDoArquivo(arquivo, QStringLiteral("infEvento")).toStdString(), "");
  EXPECT_EQ(xmllintEsquema(ws->CartaCorrecao.Resultado, esquema(QStringLiteral("retEnvCCe_v1.00.xsd"))).toStdString(), "");
  nfe.Configuracoes.Arquivos.Salvar = false;

  // Three letters of the general form for two notes: the two of the first
  // note are both matched with its first answer.
  for (const auto& [nota, seq] : {std::pair{chave, 2}, std::pair{chave, 3}, std::pair{outra, 1}}) {
    vnlEnvEventoNFe::TInfEvento& e = novoEvento(TpcnTpEvento::teCCe);
    e.CNPJ = QStringLiteral("11222333000181");
    e.chNFe = nota;
    e.nSeqEvento = seq;
    e.detEvento.xCorrecao = QStringLiteral("Corrigir a descricao do volume transportado");
  }
  ws->EnvioEvento.idLote = 10;
  ASSERT_TRUE(ws->EnvioEvento.Executar());
  const auto& respostas = ws->EnvioEvento.RetEventoNFe->retEvento;
  ASSERT_EQ(respostas.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(respostas.Items(i).RetInfEvento.cStat, 135);
  // The processed XML goes to the first answer with a matching key. Answers 0 and 1 share a key,
  // so 1 stays without XML although its status is 135: an empty XML here is no sign of a refusal.
  EXPECT_FALSE(respostas.Items(0).RetInfEvento.XML.isEmpty());
  EXPECT_TRUE(respostas.Items(1).RetInfEvento.XML.isEmpty());
  EXPECT_FALSE(respostas.Items(2).RetInfEvento.XML.isEmpty());
  const QString segunda = pasta.filePath(outra + QStringLiteral("-ProcEventoNFe.xml"));
  EXPECT_EQ(xmllintEsquema(lerArquivo(segunda), esquema(QStringLiteral("procCCeNFe_v1.00.xsd"))).toStdString(), "");
  EXPECT_EQ(assinaturaDoArquivo(segunda, QStringLiteral("infEvento")).toStdString(), "");
}

TEST_F(ServicosAposAutorizacao, DestinatarioConsultaManifestaEBaixa) {
  // Dated today, while the next note keeps novaNota's date. That difference decides the download
  // further down, where the older note is out of time.
  const QString recente = autorizada(841, QDate::currentDate());
  const QString antiga = autorizada(842);
  // In homologation the writer puts the test recipient's CNPJ in every note.
  const QString destinatario = QStringLiteral("99999999000191");

  // The query of the notes issued to the recipient, from the national
  // host, page by page.
  TNFeConsNFeDest& q = ws->ConsNFeDest;
  q.CNPJ = destinatario;
  // The cursor starts at zero, which asks for the notes from the beginning.
  q.ultNSU = QStringLiteral("0");
  QStringList chaves;
  sefazDosTestes().LimparRequisicoes();
  // The cursor must move to the page's ultNSU before the next round, or the same page would be
  // asked for again without end. The ASSERT leaves the test, and so the loop, at the first failed
  // page.
  do {
    ASSERT_TRUE(q.Executar()) << q.RespostaWS.toStdString();
    EXPECT_EQ(q.RetConsNFeDest->cStat, 138);
    for (int i = 0; i < q.RetConsNFeDest->ret.Count(); ++i) chaves << q.RetConsNFeDest->ret.Items(i).resNFe.chNFe;
    q.ultNSU = q.RetConsNFeDest->ultNSU;
  } while (q.RetConsNFeDest->indCont == TpcnIndicadorContinuacao::icPossuiMaisDocumentos);
  EXPECT_TRUE(chaves.contains(recente));
  EXPECT_TRUE(chaves.contains(antiga));
  const TSefazEmulada::Requisicao r = sefazDosTestes().Requisicoes().first();
  EXPECT_EQ(r.Host, QStringLiteral("AN.homologacao"));
  EXPECT_EQ(r.SoapAction, QStringLiteral("\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeConsultaDest/nfeConsultaNFDest\""));
  EXPECT_TRUE(q.DadosMsg.contains(QStringLiteral("<xServ>CONSULTAR NFE DEST</xServ>")));
  // Nothing new after the last NSU.
  EXPECT_FALSE(q.Executar());
  EXPECT_EQ(q.RetConsNFeDest->cStat, 137);

  // The notes go to another folder: the issuer's copies stay apart.
  QTemporaryDir baixadas;
  nfe.Configuracoes.Geral.SetPathSalvar(baixadas.path());
  TNFeDownloadNFe& d = ws->DownloadNFe;
  d.DownloadNFe.CNPJ = destinatario;
  // The answers are read by position below, so this order matters: 0 is the recent note and 1 the
  // old one. The request is kept and sent again after the manifestation.
  d.DownloadNFe.Chaves.Add().chNFe = recente;
  d.DownloadNFe.Chaves.Add().chNFe = antiga;
  // Not before the recipient has said it knows of the note.
  ASSERT_TRUE(d.Executar());
  EXPECT_EQ(d.RetDownloadNFe->retNFe.Items(0).cStat, 633);
  EXPECT_EQ(d.RetDownloadNFe->retNFe.Items(1).cStat, 632);

  // A batch mixing a manifestation with a correction letter fails the
  // schema of its first event here, and is not sent.
  sefazDosTestes().LimparRequisicoes();
  novoEvento(TpcnTpEvento::teManifDestCiencia).chNFe = recente;
  nfe.EnvEvento.EventoNFe.Evento.Items(0).InfEvento.CNPJ = destinatario;
  vnlEnvEventoNFe::TInfEvento& carta = novoEvento(TpcnTpEvento::teCCe);
  carta.chNFe = recente;
  carta.CNPJ = QStringLiteral("11222333000181");
  // Long enough for a letter on its own, so the failure is down to the mixture and not to this
  // text.
  carta.detEvento.xCorrecao = QStringLiteral("Corrigir o endereco de entrega");
  EXPECT_TRUE(erroDe([&] { nfe.EnviarEventoNFe(12); })
                  .startsWith(QStringLiteral("Falha na validação dos dados do Envio de Evento \r\n")));
  EXPECT_TRUE(sefazDosTestes().Requisicoes().isEmpty());
  // A batch that failed validation stays loaded and would be sent along with the next event.
  nfe.EnvEvento.EventoNFe.Evento.Clear();

  // The recipient's awareness goes to the national event service.
  sefazDosTestes().LimparRequisicoes();
  vnlEnvEventoNFe::TInfEvento& ciencia = novoEvento(TpcnTpEvento::teManifDestCiencia);
  ciencia.CNPJ = destinatario;
  ciencia.chNFe = recente;
  ASSERT_TRUE(nfe.EnviarEventoNFe(11)) << ws->EnvioEvento.Mensagem.toStdString();
  EXPECT_EQ(eventoStatus(0), 135);
  // The event type decides the host: the cancellation and the letters went to the issuer's state,
  // this one goes to AN.
  EXPECT_EQ(acoes(), QStringList({QStringLiteral("AN.homologacao RecepcaoEvento\"")}));
  EXPECT_EQ(xmllintEsquema(lerArquivo(baixadas.filePath(recente + QStringLiteral("-ProcEventoNFe.xml"))),
                           esquema(QStringLiteral("procConfRecebtoNFe_v1.00.xsd")))
                .toStdString(),
            "");

  // Without awareness only the notes still unseen.
  q.indNFe = TpcnIndicadorNFe::inSemManifestacaoSemCiencia;
  // The first pass left the cursor at the end, so it goes back to zero; otherwise the new filter
  // would find nothing.
  q.ultNSU = QStringLiteral("0");
  chaves.clear();
  do {
    ASSERT_TRUE(q.Executar());
    for (int i = 0; i < q.RetConsNFeDest->ret.Count(); ++i) chaves << q.RetConsNFeDest->ret.Items(i).resNFe.chNFe;
    q.ultNSU = q.RetConsNFeDest->ultNSU;
  } while (q.RetConsNFeDest->indCont == TpcnIndicadorContinuacao::icPossuiMaisDocumentos);
  EXPECT_FALSE(chaves.contains(recente));
  EXPECT_TRUE(chaves.contains(antiga));

  // 139 with one note made available (140) and one out of time (632): one
  // file.
  sefazDosTestes().LimparRequisicoes();
  ASSERT_TRUE(d.Executar());
  EXPECT_EQ(d.RetDownloadNFe->cStat, 139);
  EXPECT_EQ(d.RetDownloadNFe->retNFe.Items(0).cStat, 140);
  EXPECT_EQ(d.RetDownloadNFe->retNFe.Items(1).cStat, 632);
  // The download is a service of the virtual authority SVAN.
  EXPECT_EQ(sefazDosTestes().Requisicoes().first().Host, QStringLiteral("SVAN.homologacao"));
  QStringList notas;
  // (beside the request and answer files, "<timestamp>-ped-down-nfe.xml" and
  // "<timestamp>-down-nfe.xml")
  const QRegularExpression nomeNota(QStringLiteral("^\\d{44}-nfe\\.xml$"));
  for (QDirIterator it(baixadas.path(), QDir::Files); it.hasNext();)
    if (const QString a = it.next(); nomeNota.match(QFileInfo(a).fileName()).hasMatch()) notas << a;
  ASSERT_EQ(notas.size(), 1);
  EXPECT_EQ(QFileInfo(notas.first()).fileName(), recente + QStringLiteral("-nfe.xml"));
  EXPECT_EQ(xmllintEsquema(lerArquivo(notas.first()), esquema(QStringLiteral("procNFe_v2.00.xsd"))).toStdString(), "");
  EXPECT_EQ(assinaturaDoArquivo(notas.first(), QStringLiteral("infNFe")).toStdString(), "");

  // A host that does not answer: the fixed texts.
  TSefazEmulada::Comportamento fora;
  // Both hosts are taken down because the query and the download go to different ones.
  fora.Fora = true;
  sefazDosTestes().DefinirComportamento(QStringLiteral("AN.homologacao"), fora);
  sefazDosTestes().DefinirComportamento(QStringLiteral("SVAN.homologacao"), fora);
  EXPECT_TRUE(erroDe([&] { d.Executar(); })
                  .startsWith(QStringLiteral("WebService Download de NF-e:\r\n- Inativo ou Inoperante tente novamente.\r\n- ")));
  EXPECT_TRUE(erroDe([&] { q.Executar(); })
                  .startsWith(QStringLiteral("WebService Consulta NF-e Destinadas:\r\n- Inativo ou Inoperante tente novamente.\r\n- ")));
  // The errors were raised out of the calls, and the component must still be back at idle.
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

TEST_F(ServicosAposAutorizacao, DpecRegistradoEConsultado) {
  // Set before the notes are built and signed, because the key of layout 2.00 includes the
  // emission type.
  nfe.Configuracoes.Geral.SetFormaEmissao(TpcnTipoEmissao::teDPEC);
  nfe.NotasFiscais.Clear();
  NotaFiscal& n = novaNota(851);
  NotaFiscal& segunda = novaNota(852);
  // A different state from the first note's, so that the UF found in the summary shows it was read
  // from this note.
  segunda.NFe.Dest.EnderDest.UF = QStringLiteral("RJ");
  nfe.NotasFiscais.Assinar();
  const QString chave = n.NFe.infNFe.ID.mid(3);
  sefazDosTestes().LimparRequisicoes();
  log.clear();

  TNFeEnvDPEC& e = ws->EnvDPEC;
  ASSERT_TRUE(e.Executar()) << e.Mensagem.toStdString();
  EXPECT_EQ(e.cStat, 124);
  EXPECT_EQ(e.nRegDPEC.size(), 15);
  // Two notes were declared, and the answer's key is that of the first.
  EXPECT_EQ(e.chNFe, chave);
  EXPECT_EQ(e.Id, QStringLiteral("RETDPEC11222333000181"));
  EXPECT_TRUE(e.dhRegDPEC.isValid());
  // The issuer once, one summary per note.
  EXPECT_EQ(e.DadosMsg.count(QStringLiteral("<ideDec>")), 1);
  EXPECT_EQ(e.DadosMsg.count(QStringLiteral("<resNFe>")), 2);
  EXPECT_TRUE(e.DadosMsg.contains(QStringLiteral("<chNFe>") + segunda.NFe.infNFe.ID.mid(3) +
                                  QStringLiteral("</chNFe><CNPJ>11444777000161</CNPJ><UF>RJ</UF>")));
  // The summary, to the log.
  ASSERT_FALSE(log.isEmpty());
  // The start and the end of the text are compared; the part between them is not checked.
  EXPECT_TRUE(log.last().startsWith(QStringLiteral("Versão Aplicativo : EMULADA-1.0\r\nID : RETDPEC11222333000181\r\n"
                                                   "Status Código : 124\r\n")));
  EXPECT_TRUE(log.last().endsWith(QStringLiteral("\r\nChaveNFe : ") + chave));
  const TSefazEmulada::Requisicao r = sefazDosTestes().Requisicoes().first();
  EXPECT_EQ(r.Host, QStringLiteral("AN.homologacao"));
  EXPECT_EQ(r.SoapAction, QStringLiteral("\"http://www.portalfiscal.inf.br/nfe/wsdl/SCERecepcaoRFB/sceRecepcaoDPEC\""));
  // SOAP 1.1: its own content type, and no state code in the header.
  EXPECT_TRUE(r.ContentType.startsWith(QStringLiteral("text/xml"))) << r.ContentType.toStdString();
  const QString corpo = QString::fromUtf8(r.Corpo);
  // The comparison is character by character, so the double spaces between the tags are part of
  // what must be sent.
  EXPECT_TRUE(corpo.contains(QStringLiteral(
      "<soap:Header>  <sceCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/SCERecepcaoRFB\">    <versaoDados>1.01"
      "</versaoDados>  </sceCabecMsg></soap:Header><soap:Body>  <sceDadosMsg")));
  // section keeps what stands before the end of the header, so a cUF in the body would not disturb
  // this check.
  EXPECT_FALSE(corpo.section(QStringLiteral("</soap:Header>"), 0, 0).contains(QStringLiteral("cUF")));
  EXPECT_EQ(xmllintEsquema(e.DadosMsg, esquema(QStringLiteral("envDPEC_v1.01.xsd"))).toStdString(), "");
  // The schema describes retDPEC as the root, so that element is cut out of the result before
  // validation.
  EXPECT_EQ(xmllintEsquema(elemento(e.Resultado, QStringLiteral("retDPEC")), esquema(QStringLiteral("retDPEC_v1.01.xsd")))
                .toStdString(),
            "");
  EXPECT_TRUE(e.XMLProcDPEC.contains(QStringLiteral("<procDPEC>")));
  QStringList procs;
  // Found by pattern, as the test does not predict the start of the name. One file covers both
  // notes.
  for (QDirIterator it(pasta.path(), {QStringLiteral("*-procdpec.xml")}, QDir::Files); it.hasNext();) procs << it.next();
  EXPECT_EQ(procs.size(), 1);

  // Looked up by key, then by an unknown registration.
  TNFeConsultaDPEC& c = ws->ConsultaDPEC;
  c.chNFe = chave;
  // The registration number is emptied so that the lookup goes by key; the answer then fills it
  // in. The second lookup does the reverse.
  c.nRegDPEC.clear();
  ASSERT_TRUE(c.Executar()) << c.Mensagem.toStdString();
  EXPECT_EQ(c.cStat, 125);
  EXPECT_EQ(c.nRegDPEC, e.nRegDPEC);
  EXPECT_EQ(c.chNFe, chave);
  EXPECT_EQ(xmllintEsquema(elemento(c.Resultado, QStringLiteral("retConsDPEC")), esquema(QStringLiteral("retConsDPEC_v1.01.xsd")))
                .toStdString(),
            "");
  const QString consulta = QString::fromUtf8(sefazDosTestes().Requisicoes().last().Corpo);
  EXPECT_TRUE(consulta.contains(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope")));
  EXPECT_TRUE(consulta.contains(QStringLiteral("  <soap:Header>    <sceCabecMsg")));
  c.chNFe.clear();
  // It has 15 digits like a real registration, so the lookup fails for being unknown and not for
  // its form.
  c.nRegDPEC = QStringLiteral("900000000000000");
  EXPECT_FALSE(c.Executar());
  EXPECT_EQ(c.cStat, 126);
}

TEST_F(ServicosAposAutorizacao, EstadoForaENotaPeloScan) {
  TSefazEmulada::Comportamento fora;
  fora.Fora = true;
  // SP stays down to the end of the test, so whatever succeeds below cannot have gone through it.
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), fora);
  const QString erro = erroDe([&] { ws->StatusServico.Executar(); });
  EXPECT_TRUE(erro.startsWith(QStringLiteral("WebService Consulta Status serviço:\r\n")));
  EXPECT_TRUE(erro.contains(QStringLiteral("- Inativo ou Inoperante tente novamente.")));

  // The contingency environment takes the same note.
  nfe.Configuracoes.Geral.SetFormaEmissao(TpcnTipoEmissao::teSCAN);
  nfe.NotasFiscais.Clear();
  NotaFiscal& n = novaNota(861);
  // The SCAN environment took notes in the series 900 to 999.
  n.NFe.Ide.serie = 900;
  sefazDosTestes().LimparRequisicoes();
  EXPECT_TRUE(ws->StatusServico.Executar());
  ASSERT_TRUE(nfe.Enviar(12, false));
  EXPECT_TRUE(n.Confirmada) << RepasseNFe().TextoErros().toStdString();
  // Status, batch and receipt queries must all have changed over. The host alone would not prove
  // it, since AN serves other services too; the path does.
  for (const TSefazEmulada::Requisicao& q : sefazDosTestes().Requisicoes()) {
    EXPECT_EQ(q.Host, QStringLiteral("AN.homologacao"));
    EXPECT_TRUE(q.Caminho.startsWith(QStringLiteral("/SCAN/"))) << q.Caminho.toStdString();
  }
}

}  // namespace
