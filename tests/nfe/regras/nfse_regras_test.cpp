// The NFS-e rules: the mode and the branch by city, the document's tables,
// the settings file, the completeness lists, the items of one RPS, and the
// ABRASF batch and query documents against the published NFS-e schema.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "nfe/regras/nfse_regras.h"

namespace {

// The macro is a string literal supplied by the build, joined to the file name at compile time.
// Without it this file does not compile.
const QString kEsquemaNfseRegras = QStringLiteral(VARNEL_ESQUEMAS_NFSE "/nfse.xsd");

// xmllint's verdict on a document against nfse.xsd, with its complaint.
bool validoNfseRegras(const QString& xml, QString* erro = nullptr) {
  // The folder lives until the function returns, so the document is still on disk while xmllint
  // reads it.
  QTemporaryDir pasta;
  QFile f(pasta.filePath(QStringLiteral("lote.xml")));
  f.open(QIODevice::WriteOnly);
  f.write(xml.toUtf8());
  // Closing flushes the bytes; started earlier, xmllint could read an incomplete document.
  f.close();
  QProcess p;
  // xmllint reports schema errors on the error channel. Merging it into standard output lets the
  // single readAll below collect them for the failure message.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), kEsquemaNfseRegras, f.fileName()});
  p.waitForFinished();
  if (erro) *erro = QString::fromUtf8(p.readAll());
  // xmllint exits with 0 when the document validates and with another code when it does not.
  return p.exitCode() == 0;
}

TItemNfse itemNfseRegras(const char* codigo, double total, const char* iss, const char* servico = "1.07",
                         double qtde = 1, double desconto = 0) {
  // The rate stays text because an empty rate and "0" lead to different documents. The defaults
  // give one unit without discount under service 1.07, so each test names just what it varies.
  TItemNfse i;
  i.Codigo = QLatin1String(codigo);
  i.Descricao = QStringLiteral("SERVICO ") + i.Codigo;
  i.Detalhada = QStringLiteral("Manutenção ") + i.Codigo;
  i.Total = total;
  i.Iss = QLatin1String(iss);
  i.CodigoServico = QLatin1String(servico);
  i.Qtde = qtde;
  i.VlDesconto = desconto;
  return i;
}

TLoteRps loteNfseRegras(const TItemNfse& servico) {
  // A complete batch that validates as it stands. The CNPJs and the postal code keep their
  // punctuation and the name has an ampersand, so the builder has to strip the former and escape
  // the latter.
  TLoteRps l;
  l.NumeroLote = QStringLiteral("000001");
  l.NumeroRps = QStringLiteral("000001");
  l.Emissao = QDateTime(QDate(2026, 12, 13), QTime(10, 30, 0));
  l.Servico = servico;
  l.Emitente.Cnpj = QStringLiteral("11.222.333/0001-81");
  l.Emitente.Im = QStringLiteral("12345");
  l.Emitente.Cnae = QStringLiteral("6201500");
  TDestinatarioNfse& d = l.Destinatario;
  d.Cnpj = QStringLiteral("11.444.777/0001-61");
  d.InscricaoMunicipal = QStringLiteral("998877");
  d.RazaoSocial = QStringLiteral("A & B SERVICOS LTDA");
  d.Endereco = QStringLiteral("RUA DAS FLORES");
  d.Numero = QStringLiteral("10");
  d.Bairro = QStringLiteral("CENTRO");
  d.CodigoCidade = QStringLiteral("2927408");
  d.Uf = QStringLiteral("BA");
  d.Cep = QStringLiteral("40000-000");
  d.Telefone = QStringLiteral("7133334444");
  d.Email = QStringLiteral("ab@exemplo.com.br");
  return l;
}

TEST(NfseRegras, ModoTabelasECidade) {
  // Two city codes select a mode of their own. Another code, or an empty one, falls back to the
  // web service.
  EXPECT_EQ(ModoNfsePorCodigo(QStringLiteral("1302603")), TModoNfse::Manaus);
  EXPECT_EQ(ModoNfsePorCodigo(QStringLiteral("2930709")), TModoNfse::SimoesFilho);
  EXPECT_EQ(ModoNfsePorCodigo(QStringLiteral("2927408")), TModoNfse::WebService);
  EXPECT_EQ(ModoNfsePorCodigo(QString()), TModoNfse::WebService);

  const struct {
    const char* cidade;
    TCidadeNfse esperada;
  } cidades[] = {{"SALVADOR", TCidadeNfse::Salvador},    {"Salvador", TCidadeNfse::Nenhuma},
                 {"MANAUS", TCidadeNfse::Manaus},        {"Simoes Filho", TCidadeNfse::SimoesFilho},
                 {"simoes filho", TCidadeNfse::SimoesFilho}, {"Simões Filho", TCidadeNfse::Nenhuma}};
  // The spelling rule differs by city: Salvador is recognised in capitals and not in mixed case,
  // while Simoes Filho is accepted in either case but not with the accent.
  for (const auto& c : cidades) EXPECT_EQ(CidadeNfse(QString::fromUtf8(c.cidade)), c.esperada) << c.cidade;

  const struct {
    const char* numero;
    const char* cabecalho;
    const char* itens;
    bool fornecedor;
  } documentos[] = {{"OS-00000001/26", "os", "osdet", false},
                    {"VN-000OS001/26", "os", "osdet", false},
                    {"OP-00000001/26", "producao", "produtos", false},
                    {"VN-00000001/26", "venda", "vendadet", false},
                    {"FR-00000001/26", "venda", "vendadet", true},
                    {"CP-00000001/26", "venda", "vendadet", true}};
  // OS is looked for beyond the first two letters: VN-000OS001/26 starts with VN and still belongs
  // to the os tables. FR and CP documents share the sales tables with VN, so the table names alone
  // do not tell a supplier document; the separate check does.
  for (const auto& d : documentos) {
    const TTabelasNfse t = TabelasNfse(QLatin1String(d.numero));
    EXPECT_EQ(t.Cabecalho, QLatin1String(d.cabecalho)) << d.numero;
    EXPECT_EQ(t.Itens, QLatin1String(d.itens)) << d.numero;
    EXPECT_EQ(DocumentoDeFornecedorNfse(QLatin1String(d.numero)), d.fornecedor) << d.numero;
  }
}

TEST(NfseRegras, ConfiguracaoPorEmpresa) {
  QTemporaryDir pasta;
  const QString ini = pasta.filePath(QStringLiteral("ConfNFSe.ini"));
  // Without the company's section: the defaults.
  const TConfNfse vazio = LerConfNfse(ini, QStringLiteral("LOJA 1"));
  EXPECT_EQ(vazio.Ambiente, 0);
  EXPECT_EQ(vazio.TipoRps, 0);
  EXPECT_EQ(vazio.TempoEspera, QStringLiteral("3"));
  EXPECT_TRUE(vazio.NomeCertificado.isEmpty());

  TConfNfse c;
  c.NomeCertificado = QStringLiteral("EMPRESA TESTE LTDA:11222333000181");
  c.Ambiente = 1;
  c.TempoEspera = QStringLiteral("7");
  c.TipoRps = 1;
  c.CaminhoFramework = QStringLiteral("/Microsoft.NET/Framework/v3.5/");
  // An empty company name is stored under the section monoempresa, and reading with an empty name
  // goes back to that same section.
  ASSERT_TRUE(GravarConfNfse(ini, QString(), c));
  const TConfNfse lido = LerConfNfse(ini, QString());
  EXPECT_EQ(lido.NomeCertificado, c.NomeCertificado);
  EXPECT_EQ(lido.Ambiente, 1);
  EXPECT_EQ(lido.TempoEspera, QStringLiteral("7"));
  EXPECT_EQ(lido.TipoRps, 1);
  EXPECT_EQ(lido.CaminhoFramework, c.CaminhoFramework);
  // The raw file is read as well, because a write and a read that agreed on another section name
  // would still pass the round trip.
  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("[monoempresa]"));
  // Another company's section is not read; an unreadable number is 0.
  EXPECT_EQ(LerConfNfse(ini, QStringLiteral("LOJA 1")).Ambiente, 0);
  QFile g(ini);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // An empty waiting time counts as absent and gives 3, the same default as without a section, and
  // not an empty text.
  g.write("[monoempresa]\nAmbiente=X\ntiporps=\ntempoespera=\n");
  g.close();
  EXPECT_EQ(LerConfNfse(ini, QString()).Ambiente, 0);
  EXPECT_EQ(LerConfNfse(ini, QString()).TempoEspera, QStringLiteral("3"));
}

TEST(NfseRegras, ListasDeDadosIncompletos) {
  TDestinatarioNfse d;
  d.Numero = QStringLiteral("1");
  // Everything on the recipient's list is filled except address and e-mail. Those come back in the
  // list's fixed order, each followed by a comma, the last one too.
  d.RazaoSocial = d.Bairro = d.Fantasia = d.CodigoCidade = d.Cidade = d.Telefone = d.Cep = d.Uf =
      d.InscricaoMunicipal = QStringLiteral("X");
  EXPECT_EQ(FaltasDestinatarioNfse(d), QStringLiteral("Endereço,Email,"));
  d.Endereco = d.Email = QStringLiteral("X");
  // The recipient's CNPJ and CPF are still empty here and are not reported, whereas the issuer's
  // list below starts with the CNPJ.
  EXPECT_TRUE(FaltasDestinatarioNfse(d).isEmpty());
  EXPECT_EQ(FaltasEmitenteNfse(TEmitenteNfse{}),
            QStringLiteral("Cnpj,Inscrição Municipal,Código CNAE,Endereço,Número,Razão social,Bairro,Nome Fantasia,"
                           "Código da Cidade,Cidade,Telefone,Cep,UF,"));
}

TEST(NfseRegras, ItensDeUmRps) {
  TItemNfse s;
  QString divergentes;
  // One code, one rate: summed, descriptions joined, deduction per unit.
  ASSERT_TRUE(AgruparItensNfse({itemNfseRegras("A", 1000, "5", "1.07", 2, 10), itemNfseRegras("B", 500, "5.0", "1.07", 1, 4)},
                               s, divergentes));
  // The rates "5" and "5.0" are compared as numbers. Compared as text they would differ, and the
  // two items would be refused.
  EXPECT_DOUBLE_EQ(s.Total, 1500);
  // 2 x 10 for the first item plus 1 x 4 for the second makes 24. Adding the unit discounts
  // without their quantities would give 14.
  EXPECT_DOUBLE_EQ(s.Deducao(), 24);
  EXPECT_EQ(s.Detalhada, QStringLiteral("Manutenção A - Manutenção B"));
  // Another code or another rate: none summed, the items named.
  EXPECT_FALSE(AgruparItensNfse({itemNfseRegras("A", 1000, "5"), itemNfseRegras("B", 500, "2")}, s, divergentes));
  // Every item of the refused group is named by its code, not just the one that differs from the
  // first.
  EXPECT_EQ(divergentes, QStringLiteral("A, B"));
  // The rates agree here; the service code 7.02 against 1.07 is enough to refuse.
  EXPECT_FALSE(AgruparItensNfse({itemNfseRegras("A", 1000, "5"), itemNfseRegras("C", 9, "5", "7.02")}, s, divergentes));
  EXPECT_EQ(divergentes, QStringLiteral("A, C"));
  // An empty list is refused too, so a true result means there was at least one item.
  EXPECT_FALSE(AgruparItensNfse({}, s, divergentes));
}

TEST(NfseRegras, LoteRpsNoEsquemaPublicado) {
  const struct {
    const char* iss;
    const char* natureza;
    const char* valorIss;
    const char* base;
    const char* aliquota;
  } casos[] = {{"5", "1", "75.00", "1500.00", "0.0500"},
               {"0", "3", "0.00", "1500.00", "0.0000"},
               {"", "3", "0", "0", "0"},
               {"2.5", "1", "37.50", "1500.00", "0.0250"}};
  // The rate is written as a fraction: 5 becomes 0.0500 and the tax is 1500 x 0.05 = 75.00; 2.5
  // gives 0.0250 and 37.50. A zero rate changes the operation nature to 3 but keeps the base at
  // 1500.00. An empty rate also gives nature 3, with base, tax and rate as a bare 0, and the
  // schema accepts that form as well.
  for (const auto& c : casos) {
    const QString xml = MontarEnviarLoteRps(loteNfseRegras(itemNfseRegras("A", 1500, c.iss)));
    QString erro;
    // Validation comes first and its complaint is printed with the rate, because the value checks
    // below say little about a malformed document.
    EXPECT_TRUE(validoNfseRegras(xml, &erro)) << c.iss << erro.toStdString();
    EXPECT_EQ(TagRespostaNfse(xml, QStringLiteral("ValorServicos")), QStringLiteral("1500.00"));
    EXPECT_EQ(TagRespostaNfse(xml, QStringLiteral("NaturezaOperacao")), QLatin1String(c.natureza)) << c.iss;
    EXPECT_EQ(TagRespostaNfse(xml, QStringLiteral("ValorIss")), QLatin1String(c.valorIss)) << c.iss;
    EXPECT_EQ(TagRespostaNfse(xml, QStringLiteral("BaseCalculo")), QLatin1String(c.base)) << c.iss;
    EXPECT_EQ(TagRespostaNfse(xml, QStringLiteral("Aliquota")), QLatin1String(c.aliquota)) << c.iss;
  }
  const QString xml = MontarEnviarLoteRps(loteNfseRegras(itemNfseRegras("A", 1500, "5", "1.07", 3, 2)));
  // The name's "&" escaped; ids apart; the recipient's CNPJ and municipal
  // registration; the deduction is quantity x discount.
  EXPECT_TRUE(xml.contains(QStringLiteral("A &amp; B SERVICOS LTDA")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<LoteRps id=\"lote000001\">")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<InfRps id=\"rps000001\">")));
  // 3 units x 2 of discount give 6.00.
  EXPECT_EQ(TagRespostaNfse(xml, QStringLiteral("ValorDeducoes")), QStringLiteral("6.00"));
  // The issuer has a CNPJ as well, so the recipient's block is cut out first and the number is
  // read inside it. The postal code is read the same way.
  EXPECT_EQ(TagRespostaNfse(TagRespostaNfse(xml, QStringLiteral("IdentificacaoTomador")), QStringLiteral("Cnpj")),
            QStringLiteral("11444777000161"));
  EXPECT_EQ(TagRespostaNfse(TagRespostaNfse(xml, QStringLiteral("Tomador")), QStringLiteral("Cep")),
            QStringLiteral("40000000"));
  EXPECT_EQ(TagRespostaNfse(xml, QStringLiteral("DataEmissao")), QStringLiteral("2026-12-13T10:30:00"));

  // A CPF recipient: Cpf, and no municipal registration under the identification.
  TLoteRps cpf = loteNfseRegras(itemNfseRegras("A", 1500, "5"));
  // The municipal registration stays filled in the data. Its absence from the XML is therefore the
  // builder's decision for a CPF recipient and not the result of an empty field.
  cpf.Destinatario.Cnpj.clear();
  cpf.Destinatario.Cpf = QStringLiteral("529.982.247-25");
  const QString comCpf = MontarEnviarLoteRps(cpf);
  EXPECT_TRUE(validoNfseRegras(comCpf));
  // The check is confined to the identification block, since the issuer's registration may appear
  // elsewhere in the document.
  const QString identificacao = TagRespostaNfse(comCpf, QStringLiteral("IdentificacaoTomador"));
  EXPECT_EQ(TagRespostaNfse(identificacao, QStringLiteral("Cpf")), QStringLiteral("52998224725"));
  EXPECT_FALSE(identificacao.contains(QStringLiteral("InscricaoMunicipal")));
}

TEST(NfseRegras, ConsultaERespostas) {
  // The protocol comes with blanks around it, as pasted text might. They are trimmed, while the
  // leading zeros are part of the number and stay.
  const QString consulta = MontarConsultarLoteRps(QStringLiteral("11.222.333/0001-81"), QStringLiteral("12345"),
                                                  QStringLiteral(" 000000000007 "));
  EXPECT_TRUE(validoNfseRegras(consulta));
  EXPECT_EQ(TagRespostaNfse(consulta, QStringLiteral("Protocolo")), QStringLiteral("000000000007"));
  // Without a CNPJ the element is left out altogether, not written empty.
  EXPECT_FALSE(MontarConsultarLoteRps(QString(), QStringLiteral("1"), QString()).contains(QStringLiteral("Cnpj")));
  // Answers read by element name, prefixed or not; absent elements empty.
  EXPECT_EQ(TagRespostaNfse(QStringLiteral("<ns2:EnviarLoteRpsResposta><ns2:Protocolo>99</ns2:Protocolo>"
                                           "</ns2:EnviarLoteRpsResposta>"),
                            QStringLiteral("Protocolo")),
            QStringLiteral("99"));
  // Entities are decoded on reading, so the message can be shown as it is.
  EXPECT_EQ(TagRespostaNfse(QStringLiteral("<a><Mensagem>A &amp; B</Mensagem></a>"), QStringLiteral("Mensagem")),
            QStringLiteral("A & B"));
  // The name must match whole: a search by prefix would take NumeroLote for Numero and return 1.
  EXPECT_TRUE(TagRespostaNfse(QStringLiteral("<a><NumeroLote>1</NumeroLote></a>"), QStringLiteral("Numero")).isEmpty());
}

}  // namespace
