// The pharmacy programme's web service client against the emulated service
// on 127.0.0.1: the request envelope read back by an independent reader
// (types, namespace, property order, references, the arrays), the phases
// kept by the service, both paths, the server's certificate checked against
// the configured CA, and faults, a service down and a slow one.
#include <gtest/gtest.h>

#include "platform/estacao_farmacia.h"
#include "platform/farmacia_emulada.h"
#include "platform/servico_farmacia.h"
#include "platform/transporte_soap.h"
#include "support/soap_rpc_conferencia.h"

namespace {

// Runs ServicoSolicitacaoWS against an emulator the fixture owns and checks both ends of each
// exchange: the reply the client decoded and the request or state the emulator kept. The helpers
// build a valid address, user and request, and a test changes just the part it is about. Emulada
// starts anew for each test, but inside a test its requests, authorisations and behaviour carry
// over from call to call, so the order of the steps matters.
class ServicoFarmaciaTeste : public ::testing::Test {
protected:
  // The waits are far longer than a local reply needs, so they don't decide the ordinary tests;
  // the slow server case lowers both on its own copy.
  TEnderecoFarmacia Endereco(bool homologacao = false) {
    TEnderecoFarmacia e;
    e.Host = Emulada.Host();
    e.EspacoNomes = TFarmaciaEmulada::EspacoNomes();
    e.ArquivoCA = Emulada.ArquivoCA();
    e.Homologacao = homologacao;
    e.TempoConexaoMs = 2000;
    e.TempoRespostaMs = 5000;
    return e;
  }
  static UsuarioFarmaciaDTO Usuario() {
    UsuarioFarmaciaDTO u;
    u.usuarioFarmacia = "farm01";
    u.senhaFarmacia = "s3nha";
    u.usuarioVendedor = "12345678909";
    u.senhaVendedor = "vend";
    return u;
  }
  // Two calls with the same codigo give the same request, which the test of the phases uses to ask
  // again. The order of the two medicines counts too: the envelope test reads the second as
  // 7890000000017 at 20.0, and the phases test expects a subsidy of 18.0 on the first, sold at
  // 30.0.
  static SolicitacaoDTO Solicitacao(const QString& codigo) {
    SolicitacaoDTO s;
    s.coSolicitacaoFarmacia = codigo;
    s.nuCnpj = "11222333000181";
    s.nuCpf = "52998224725";
    s.nuCrm = "12345";
    s.sgUfCrm = "SP";
    s.dtEmissaoReceita = QDateTime(QDate(2026, 12, 10), QTime(9, 30, 0));
    // Computed from the four fields set above, so it has to come after them. The day of the
    // prescription is written a second time here, as day/month/year, and doesn't follow a change
    // of dtEmissaoReceita.
    s.dnaEstacao = PegaSolicitacao(s.nuCnpj, s.nuCpf, s.nuCrm, s.sgUfCrm, "10/12/2026");
    for (const auto& [barra, total] : {std::pair{"7891234567895", 30.0}, std::pair{"7890000000017", 20.0}}) {
      MedicamentoDTO m;
      m.coCodigoBarra = barra;
      m.qtSolicitada = 2;
      m.qtPrescrita = 2;
      m.vlPrecoVenda = total;
      m.dsUnidApresentacao = "CX";
      s.arrMedicamentoDTO << m;
    }
    return s;
  }
  TFarmaciaEmulada Emulada;
};

TEST_F(ServicoFarmaciaTeste, EnvelopeDaSolicitacaoLidoPorOutroLeitor) {
  ServicoSolicitacaoWS ws(Endereco());
  const AutorizacaoDTO a = ws.executarSolicitacao(Solicitacao("00000001"), Usuario());
  EXPECT_EQ(a.inAutorizacaoSolicitacao, "00S");
  // Stops the test when nothing arrived, since front() needs a request in the list.
  ASSERT_EQ(Emulada.Requisicoes().size(), 1);
  const auto req = Emulada.Requisicoes().front();
  EXPECT_EQ(req.Caminho, "/farmaciapopular/services/ServicoSolicitacaoWS");
  // The header's value is two quote characters, an empty quoted string, and not an empty value.
  EXPECT_EQ(req.SoapAction, "\"\"");
  EXPECT_TRUE(req.ContentType.startsWith("text/xml")) << req.ContentType.toStdString();
  EXPECT_TRUE(req.Corpo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

  const conferencia_soap::Envelope env = conferencia_soap::LerEnvelopeRpc(req.Corpo);
  ASSERT_TRUE(env.Erro.isEmpty()) << env.Erro.toStdString();
  const QString ns = TFarmaciaEmulada::EspacoNomes();
  EXPECT_EQ(env.Operacao, "executarSolicitacao");
  EXPECT_EQ(env.OperacaoNs, ns);
  EXPECT_EQ(env.EstiloCodificacao, "http://schemas.xmlsoap.org/soap/encoding/");
  ASSERT_EQ(env.Partes.size(), 2);
  const auto& in0 = env.Partes[0];
  const auto& in1 = env.Partes[1];
  EXPECT_EQ(in0.Nome, "in0");
  EXPECT_EQ(in0.TipoNs, ns);
  EXPECT_EQ(in0.TipoLocal, "SolicitacaoDTO");
  // The comparison depends on order: the properties go out by name and not in the order
  // Solicitacao fills them, so arrMedicamentoDTO is first although it is filled last.
  EXPECT_EQ(in0.Nomes(), QStringList({"arrMedicamentoDTO", "coSolicitacaoFarmacia", "dnaEstacao", "dtEmissaoReceita",
                                      "nuCnpj", "nuCpf", "nuCrm", "sgUfCrm"}));
  EXPECT_EQ(in0.Filho("coSolicitacaoFarmacia")->Texto, "00000001");
  EXPECT_EQ(in0.Filho("coSolicitacaoFarmacia")->TipoLocal, "string");
  EXPECT_EQ(in0.Filho("coSolicitacaoFarmacia")->TipoNs, "http://www.w3.org/2001/XMLSchema");
  EXPECT_EQ(in0.Filho("dtEmissaoReceita")->TipoLocal, "dateTime");
  // Only the start is compared, leaving free whatever follows the seconds, such as a fraction or a
  // zone.
  EXPECT_TRUE(in0.Filho("dtEmissaoReceita")->Texto.startsWith("2026-12-10T09:30:00"));
  EXPECT_TRUE(in0.Filho("dnaEstacao")->Texto.startsWith("VARNEL-"));
  const auto* arr = in0.Filho("arrMedicamentoDTO");
  EXPECT_EQ(arr->TipoLocal, "Array");
  EXPECT_EQ(arr->TipoNs, "http://schemas.xmlsoap.org/soap/encoding/");
  // The namespace prefix may be any; the type's name and the number of items, here 2, are fixed.
  EXPECT_TRUE(arr->TipoVetor.endsWith(":MedicamentoDTO[2]")) << arr->TipoVetor.toStdString();
  ASSERT_EQ(arr->Filhos.size(), 2);
  const auto& med = arr->Filhos[1];
  EXPECT_EQ(med.TipoLocal, "MedicamentoDTO");
  EXPECT_EQ(med.TipoNs, ns);
  // Solicitacao sets five of these properties. The others, such as qtDevolvida, have to be sent as
  // well, with the values they hold by default.
  EXPECT_EQ(med.Nomes(),
            QStringList({"coCodigoBarra", "dsUnidApresentacao", "inAutorizacaoEstorno", "inAutorizacaoMedicamento",
                         "qtAutorizada", "qtDevolvida", "qtEstornada", "qtPrescrita", "qtSolicitada", "statusTransacao",
                         "vlPrecoSubsidiadoMS", "vlPrecoSubsidiadoPaciente", "vlPrecoSubsidiadoPacientePosEstorno",
                         "vlPrecoVenda", "vlrSubsidiadoMSPosEstorno", "vlrTotalVendaPosEstorno"}));
  EXPECT_EQ(med.Filho("coCodigoBarra")->Texto, "7890000000017");
  EXPECT_EQ(med.Filho("vlPrecoVenda")->TipoLocal, "double");
  // Compared as a number, so that 20 and 20.0 are both accepted as text.
  EXPECT_DOUBLE_EQ(med.Filho("vlPrecoVenda")->Texto.toDouble(), 20.0);
  EXPECT_EQ(in1.TipoLocal, "UsuarioFarmaciaDTO");
  EXPECT_EQ(in1.Nomes(), QStringList({"senhaFarmacia", "senhaVendedor", "usuarioFarmacia", "usuarioVendedor"}));
  EXPECT_EQ(in1.Filho("usuarioVendedor")->Texto, "12345678909");
  EXPECT_EQ(ClassesServicoFarmacia().size(), 16);
  EXPECT_TRUE(ClassesServicoFarmacia().contains("ArrayOfItemPesquisaDTO"));
}

// Takes one authorisation through request, confirmation, receipt, refund and search. Each step
// needs the state the one before left in the emulator, and a.nuAutorizacao ties them together.
TEST_F(ServicoFarmaciaTeste, FasesGuardadasPeloServico) {
  ServicoSolicitacaoWS ws(Endereco());
  const AutorizacaoDTO a = ws.executarSolicitacao(Solicitacao("00000007"), Usuario());
  ASSERT_TRUE(SolicitacaoAutorizada(a.inAutorizacaoSolicitacao));
  ASSERT_EQ(a.arrMedicamentoDTO.size(), 2);
  EXPECT_DOUBLE_EQ(a.arrMedicamentoDTO[0].vlPrecoSubsidiadoMS, 18.0);
  // The same request asked again: its authorisation, no new one.
  const AutorizacaoDTO de_novo = ws.executarSolicitacao(Solicitacao("00000007"), Usuario());
  EXPECT_EQ(de_novo.inAutorizacaoSolicitacao, "01S");
  EXPECT_EQ(de_novo.nuAutorizacao, a.nuAutorizacao);

  // A receipt before the confirmation is refused.
  RecebimentoDTO r;
  r.nuAutorizacao = a.nuAutorizacao;
  EXPECT_FALSE(RecebimentoConfirmado(ws.confirmarRecebimento(r, Usuario()).codigoRetorno));

  ConfirmacaoDTO c;
  c.coSolicitacaoFarmacia = "00000007";
  c.nuAutorizacao = a.nuAutorizacao;
  c.nuCupomFiscal = "000123";
  const ConfirmacaoAutorizacaoDTO ca = ws.confirmarAutorizacao(c, Usuario());
  EXPECT_EQ(ca.inAutorizacaoSolicitacao, "00A");
  EXPECT_EQ(Emulada.Situacao(a.nuAutorizacao), "Confirmada");
  // The same r that was refused above: only the confirmation in between makes the difference.
  const ConfirmacaoRecebimentoDTO cr = ws.confirmarRecebimento(r, Usuario());
  EXPECT_EQ(cr.codigoRetorno, "00R");
  // The receipt carries no coupon number of its own, so 000123 can only come from what the
  // confirmation stored.
  EXPECT_TRUE(cr.cupomVinculado.contains("CUPOM FISCAL: 000123@"));

  // A refund without a returned quantity is refused; with one, it is made.
  EstornoDTO e;
  e.nuAutorizacao = a.nuAutorizacao;
  e.nuCnpj = "11222333000181";
  MedicamentoDTO m;
  m.coCodigoBarra = "7891234567895";
  e.arrMedicamentoDTO << m;
  EXPECT_FALSE(EstornoRealizado(ws.executarEstorno(e, Usuario()).nuEstorno));
  // The change is made to the list's own element; m was copied into it and no longer counts.
  e.arrMedicamentoDTO[0].qtDevolvida = 1;
  const ConfirmacaoEstornoDTO ce = ws.executarEstorno(e, Usuario());
  EXPECT_TRUE(EstornoRealizado(ce.nuEstorno)) << ce.descMensagemErro.toStdString();
  // One returned unit of one medicine is enough to move the whole authorisation to this state.
  EXPECT_EQ(Emulada.Situacao(a.nuAutorizacao), "Estornada");

  PesquisaDTO p;
  p.nuCnpj = "11222333000181";
  const RetornoPesquisaDTO rp = ws.pesquisarAutorizacoes(p, Usuario());
  // A single item although the request was sent twice, and it is still found after its refund.
  ASSERT_EQ(rp.arrItemPesquisaDTO.size(), 1);
  EXPECT_EQ(rp.arrItemPesquisaDTO[0].nuCupomFiscal, "000123");
  EXPECT_EQ(rp.arrItemPesquisaDTO[0].arrMedicamentoDTO.size(), 2);
}

TEST_F(ServicoFarmaciaTeste, AmbienteDeHomologacao) {
  // Case and surrounding blanks are ignored but the accents are not: "homologacao" is not
  // accepted, and neither is an empty name.
  for (const char* ambiente : {"homologação", "Homologação", " HOMOLOGAÇÃO "}) EXPECT_TRUE(AmbienteHomologacao(ambiente));
  for (const char* ambiente : {"", "Produção", "homologacao"}) EXPECT_FALSE(AmbienteHomologacao(ambiente));
  TEnderecoFarmacia e;
  e.Host = "farmacia.example";
  // Neither port nor environment was set, so this also fixes the defaults: port 9443 and the
  // production path.
  EXPECT_EQ(e.Url(), "https://farmacia.example:9443/farmaciapopular/services/ServicoSolicitacaoWS");
  e.Homologacao = true;
  EXPECT_EQ(e.Url(), "https://farmacia.example:9443/farmaciahomologa/services/ServicoSolicitacaoWS");

  ServicoSolicitacaoWS ws(Endereco(true));
  EXPECT_EQ(ws.executarSolicitacao(Solicitacao("00000001"), Usuario()).inAutorizacaoSolicitacao, "00S");
  EXPECT_EQ(Emulada.Requisicoes().front().Caminho, "/farmaciahomologa/services/ServicoSolicitacaoWS");
}

TEST_F(ServicoFarmaciaTeste, FalhasDoServicoETransporte) {
  // A server certificate of another CA is refused before anything is sent.
  TFarmaciaEmulada outra;
  TEnderecoFarmacia alheia = Endereco();
  alheia.ArquivoCA = outra.ArquivoCA();
  EXPECT_THROW(ServicoSolicitacaoWS(alheia).executarSolicitacao(Solicitacao("00000001"), Usuario()), ErroTransporteSoap);
  // Has to be checked before the calls below, which do reach this emulator and fill its list.
  EXPECT_TRUE(Emulada.Requisicoes().isEmpty());

  ServicoSolicitacaoWS ws(Endereco());
  TFarmaciaEmulada::Comportamento c;
  c.FalhaSoap = true;
  Emulada.DefinirComportamento(c);
  // Caught by hand because the text is examined too. A fault answered by the service has its own
  // exception type, apart from the ErroTransporteSoap of a failed connection.
  try {
    ws.executarSolicitacao(Solicitacao("00000001"), Usuario());
    ADD_FAILURE();
  } catch (const ErroServicoFarmacia& e) {
    EXPECT_NE(std::string(e.what()).find("NullPointerException"), std::string::npos);
  }
  // Cleared before each new case, or the fault set above would stay on and hide the refusal.
  c = {};
  c.CodigoSolicitacao = "10N";
  Emulada.DefinirComportamento(c);
  // A refusal is an ordinary reply with a code and a message, so no exception is expected; the
  // same ws also has to work again after the fault.
  const AutorizacaoDTO recusa = ws.executarSolicitacao(Solicitacao("00000001"), Usuario());
  EXPECT_EQ(recusa.inAutorizacaoSolicitacao, "10N");
  EXPECT_FALSE(SolicitacaoAutorizada(recusa.inAutorizacaoSolicitacao));
  EXPECT_EQ(recusa.descMensagemErro, c.MensagemRecusa);

  c = {};
  // The reply is held for 800 ms against a wait of 200 ms, so it comes too late; with the 5000 ms
  // of Endereco() it would still arrive in time.
  c.AtrasoMs = 800;
  Emulada.DefinirComportamento(c);
  TEnderecoFarmacia lenta = Endereco();
  lenta.TempoConexaoMs = 200;
  lenta.TempoRespostaMs = 200;
  EXPECT_THROW(ServicoSolicitacaoWS(lenta).executarSolicitacao(Solicitacao("00000001"), Usuario()), ErroTransporteSoap);
  c = {};
  c.Fora = true;
  Emulada.DefinirComportamento(c);
  // Uses ws with its long waits again, and a service that is down gives the same exception type as
  // a slow one.
  EXPECT_THROW(ws.executarSolicitacao(Solicitacao("00000001"), Usuario()), ErroTransporteSoap);
}

}  // namespace
