// The NF-e component with a recording stand-in for the tax authority's
// services and a recording DANFE printer: notes added with the settings of
// the moment, the batch limits, the schema check before sending, signing
// read back into the model, loading and saving files, and event batches.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "nfe/nota_teste.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_repasse.h"
#include "support/certificados_teste.h"
#include "nfe/erro_nfe_teste.h"

QString VerificarAssinatura(const QString& xml, const QString& no);

// What the component asked of the services.
struct TChamadasServicos {
  QStringList lotes;
  int notasNoEnvio = -1;
  QStringList consultas;
  QList<int> eventos;
};

namespace {

const QString kPastaEsquemasComponente = QStringLiteral(VARNEL_ESQUEMAS_NFE);

class TServicosGravados : public TServicosNFe {
public:
  TServicosGravados(TVnlNFe& nfe, TChamadasServicos& chamadas, bool eventoAceito = true)
      : m_nfe(nfe), m_chamadas(chamadas), m_eventoAceito(eventoAceito) {}
  bool Envia(const QString& lote) override {
    m_chamadas.lotes << lote;
    m_chamadas.notasNoEnvio = m_nfe.NotasFiscais.Count();
    // The first note is authorised, the others rejected.
    for (int i = 0; i < m_nfe.NotasFiscais.Count(); ++i) m_nfe.NotasFiscais.Items(i).Confirmada = i == 0;
    return true;
  }
  bool Consulta(const QString& chNFe) override {
    m_chamadas.consultas << chNFe;
    return false;
  }
  bool EnvEvento(int idLote, QString& mensagem) override {
    m_chamadas.eventos << idLote;
    if (!m_eventoAceito) mensagem = QStringLiteral("Rejeicao: lote recusado");
    return m_eventoAceito;
  }

private:
  TVnlNFe& m_nfe;
  TChamadasServicos& m_chamadas;
  bool m_eventoAceito;
};

class TDanfeGravado : public TVnlNFeDANFEClass {
public:
  QList<const TNFe*> impressas;
  void Imprimir(const TNFe* nfe) override { impressas << nfe; }
  void ImprimirPDF(const TNFe*) override {}
};

}  // namespace

// A component with the test A1, the shipped schemas and a save folder.
class ComponenteNFe : public ::testing::Test {
protected:
  void SetUp() override {
    const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
    TCertificadosConf& c = nfe.Configuracoes.Certificados;
    c.SetNumeroSerie(t.A1.NumeroSerie);
    c.Senha = t.Senha;
    c.PastaRepositorio = t.Repositorio;
    nfe.Configuracoes.Geral.PathSchemas = kPastaEsquemasComponente;
    nfe.Configuracoes.Geral.SetPathSalvar(pasta.path());
    nfe.DefinirWebServices(std::make_unique<TServicosGravados>(nfe, chamadas));
    nfe.OnGerarLog = [this](const QString& texto) { log << texto; };
  }

  NotaFiscal& novaNota(int numero, int itens = 1) {
    NotaFiscal& n = nfe.NotasFiscais.Add();
    nota_teste::MontarNota(n.NFe, itens);
    n.NFe.Ide.nNF = numero;
    return n;
  }

  static QString erroDe(const std::function<void()>& f) { return ErroNFeDe(f); }

  QTemporaryDir pasta;
  TChamadasServicos chamadas;
  QStringList log;
  TVnlNFe nfe;
};

TEST_F(ComponenteNFe, NotaNovaTomaOsAjustesDoMomento) {
  nfe.Configuracoes.WebServices.SetAmbiente(TpcnTipoAmbiente::taProducao);
  nfe.Configuracoes.Geral.SetFormaEmissao(TpcnTipoEmissao::teFSDA);
  NotaFiscal& n = nfe.NotasFiscais.Add();
  nfe.Configuracoes.WebServices.SetAmbiente(TpcnTipoAmbiente::taHomologacao);
  nfe.Configuracoes.Geral.SetFormaEmissao(TpcnTipoEmissao::teNormal);
  EXPECT_EQ(n.NFe.Ide.tpAmb, TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(n.NFe.Ide.tpEmis, TpcnTipoEmissao::teFSDA);
  EXPECT_EQ(n.NFe.Ide.modelo, 55);
  EXPECT_EQ(n.NFe.Ide.tpNF, TpcnTipoNFe::tnSaida);
  EXPECT_EQ(n.NFe.Ide.verProc, QStringLiteral("1.0.0.0"));
  EXPECT_EQ(n.NFe.Dest.EnderDest.nro, QStringLiteral("SEM NUMERO"));
  EXPECT_EQ(n.NFe.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(nfe.NotasFiscais.Add().NFe.Ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
  EXPECT_EQ(nfe.Configuracoes.WebServices.Tentativas(), 5);
}

TEST_F(ComponenteNFe, LimitesDoLoteAntesDeAssinar) {
  EXPECT_EQ(erroDe([&] { nfe.Enviar(1); }), QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
  for (int i = 1; i <= 51; ++i) novaNota(i);
  EXPECT_EQ(erroDe([&] { nfe.Enviar(7); }),
            QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51"));
  EXPECT_EQ(log, QStringList({QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"),
                              QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. "
                                             "Quantidade atual: 51")}));
  EXPECT_TRUE(nfe.NotasFiscais.Items(0).TextoXML.isEmpty());
  EXPECT_TRUE(chamadas.lotes.isEmpty());

  nfe.NotasFiscais.Delete(50);
  TDanfeGravado danfe;
  nfe.SetDANFE(&danfe);
  EXPECT_TRUE(nfe.Enviar(7));
  EXPECT_EQ(chamadas.lotes, QStringList{QStringLiteral("7")});
  EXPECT_EQ(chamadas.notasNoEnvio, 50);
  EXPECT_TRUE(RepasseNFe().NfeErroZ().isEmpty());
  // Only the confirmed note is printed.
  ASSERT_EQ(danfe.impressas.size(), 1);
  EXPECT_EQ(danfe.impressas[0], &nfe.NotasFiscais.Items(0).NFe);
}

TEST_F(ComponenteNFe, NotaForaDoEsquemaNaoEEnviada) {
  novaNota(101);
  novaNota(102).NFe.Emit.xNome.clear();
  novaNota(103).NFe.Emit.xNome.clear();
  EXPECT_FALSE(nfe.Enviar(1));
  EXPECT_TRUE(chamadas.lotes.isEmpty());
  const QStringList erros = RepasseNFe().NfeErroZ();
  ASSERT_EQ(erros.size(), 2);
  EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Falha na validação dos dados da nota 102\r\n")));
  EXPECT_TRUE(erros[0].contains(QStringLiteral("xNome")));
  EXPECT_TRUE(erros[1].startsWith(QStringLiteral("Falha na validação dos dados da nota 103\r\n")));

  // A check where all pass leaves no entry behind.
  nfe.NotasFiscais.Delete(2);
  nfe.NotasFiscais.Delete(1);
  EXPECT_TRUE(nfe.NotasFiscais.Validar());
  EXPECT_TRUE(RepasseNFe().NfeErroZ().isEmpty());
}

TEST_F(ComponenteNFe, AssinarDevolveAAssinaturaAoModelo) {
  nfe.Configuracoes.Geral.Salvar = true;
  NotaFiscal& n = novaNota(123, 3);
  nfe.NotasFiscais.Assinar();
  const QString id = n.NFe.infNFe.ID;
  ASSERT_EQ(id.size(), 47);
  EXPECT_EQ(RepasseNFe().NumeroDanfeZ(), id);
  EXPECT_TRUE(id.startsWith(QStringLiteral("NFe")));
  EXPECT_FALSE(n.TextoXML.startsWith(QStringLiteral("<?xml")));
  EXPECT_FALSE(n.NFe.signature.SignatureValue.isEmpty());
  EXPECT_TRUE(QFile::exists(pasta.filePath(id.mid(3) + QStringLiteral("-nfe.xml"))));
  // A note that came from a file has that file replaced by the signed text.
  n.NomeArquivo = pasta.filePath(QStringLiteral("origem.xml"));
  nfe.NotasFiscais.Assinar();
  QFile origem(n.NomeArquivo);
  ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(origem.readAll()).trimmed(), n.TextoXML.trimmed());
  // The writer alone reproduces the signed note.
  EXPECT_EQ(VerificarAssinatura(n.GerarXml(), QStringLiteral("infNFe")).toStdString(), "");
}

TEST_F(ComponenteNFe, CarregarArquivoComDuasNotasAutorizadas) {
  QString arquivo;
  for (int numero : {201, 202}) {
    TNFe nfe2;
    nota_teste::MontarNota(nfe2, 1);
    nfe2.Ide.nNF = numero;
    nfe2.procNFe.nProt = QStringLiteral("13512000000%1").arg(numero);
    nfe2.procNFe.cStat = 100;
    nfe2.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    TNFeW w(nfe2);
    w.GerarXml();
    arquivo += w.Gerador.ArquivoFormatoXML().remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*>"))) +
               QStringLiteral("\r\n");
  }
  const QString caminho = pasta.filePath(QStringLiteral("duas.xml"));
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(arquivo.toUtf8());
  f.close();
  ASSERT_TRUE(nfe.NotasFiscais.CarregarArquivo(caminho));
  ASSERT_EQ(nfe.NotasFiscais.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const NotaFiscal& n = nfe.NotasFiscais.Items(i);
    EXPECT_EQ(n.NFe.Ide.nNF, 201 + i);
    EXPECT_EQ(n.NFe.procNFe.nProt, QStringLiteral("13512000000%1").arg(201 + i));
    EXPECT_EQ(n.NomeArquivo, caminho);
    EXPECT_TRUE(n.TextoXML.contains(QStringLiteral("</nfeProc>")));
  }

  const QString vazio = pasta.filePath(QStringLiteral("vazio.xml"));
  QFile v(vazio);
  ASSERT_TRUE(v.open(QIODevice::WriteOnly));
  v.write("<outro><NFe/></outro>");
  v.close();
  TVnlNFe outro;
  EXPECT_TRUE(outro.NotasFiscais.CarregarArquivo(vazio));
  EXPECT_EQ(outro.NotasFiscais.Count(), 0);

  QBuffer fluxo;
  fluxo.setData(arquivo.section(QStringLiteral("</nfeProc>"), 0, 0).toUtf8() + "</nfeProc>");
  fluxo.open(QIODevice::ReadOnly);
  EXPECT_TRUE(outro.NotasFiscais.CarregarStream(fluxo));
  EXPECT_EQ(outro.NotasFiscais.Items(0).NFe.Ide.nNF, 201);
  QBuffer quebrado;
  quebrado.setData("<NFe>sem Id</NFe>");
  quebrado.open(QIODevice::ReadOnly);
  EXPECT_FALSE(outro.NotasFiscais.CarregarStream(quebrado));
}

TEST_F(ComponenteNFe, SalvarNotas) {
  NotaFiscal& n = novaNota(300);
  n.GerarXml();  // the writer sets the Id
  const QString chave = n.NFe.infNFe.ID.right(44);
  ASSERT_EQ(chave.size(), 44);

  EXPECT_TRUE(n.SalvarXml());
  EXPECT_EQ(n.NomeArquivo, pasta.path() + QLatin1Char('/') + chave + QStringLiteral("-NFe.xml"));
  EXPECT_TRUE(QFile::exists(n.NomeArquivo));

  const QString ausente = pasta.filePath(QStringLiteral("nao/existe/nota.xml"));
  EXPECT_EQ(erroDe([&] { n.SalvarXml(ausente); }), QStringLiteral("Caminho Inválido: ") + ausente);

  QDir(pasta.path()).mkpath(QStringLiteral("lote/sub"));
  const QString lote = pasta.filePath(QStringLiteral("lote"));
  const QString nome = chave + QStringLiteral("-NFe.xml");
  EXPECT_TRUE(nfe.NotasFiscais.SalvarArquivos(lote + QStringLiteral("/sub/"), true));
  EXPECT_TRUE(QFile::exists(lote + QStringLiteral("/sub/") + nome));
  EXPECT_TRUE(QFile::exists(lote + QStringLiteral("/sub/") + chave + QStringLiteral("-NFe.txt")));
  EXPECT_TRUE(nfe.NotasFiscais.SalvarArquivos(lote + QStringLiteral("/sub")));
  EXPECT_TRUE(QFile::exists(lote + QLatin1Char('/') + nome));
  EXPECT_FALSE(nfe.NotasFiscais.SalvarArquivos(pasta.filePath(QStringLiteral("nao/existe/"))));
}

TEST_F(ComponenteNFe, LoteDeEventosCompletadoPelasNotas) {
  vnlEnvEventoNFe::TEventoNFe& lote = nfe.EnvEvento.EventoNFe;
  EXPECT_EQ(erroDe([&] { nfe.EnviarEventoNFe(1); }), QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
  for (int i = 0; i < 21; ++i) lote.Evento.Add();
  EXPECT_EQ(erroDe([&] { nfe.EnviarEventoNFe(1); }),
            QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"));
  EXPECT_TRUE(chamadas.eventos.isEmpty());

  lote.Evento.Clear();
  NotaFiscal& n = novaNota(400);
  n.GerarXml();
  n.NFe.procNFe.nProt = QStringLiteral("135120000000400");
  for (int i = 0; i < 3; ++i) lote.Evento.Add().InfEvento.tpEvento = TpcnTpEvento::teCancelamento;
  lote.Evento.Items(2).InfEvento.CNPJ = QStringLiteral("11222333000181");
  EXPECT_TRUE(nfe.EnviarEventoNFe(9));
  EXPECT_EQ(chamadas.eventos, QList<int>{9});
  EXPECT_EQ(lote.idLote, 9);
  const vnlEnvEventoNFe::TInfEvento& primeiro = lote.Evento.Items(0).InfEvento;
  EXPECT_EQ(primeiro.nSeqEvento, 1);
  EXPECT_EQ(primeiro.CNPJ, n.NFe.Emit.CNPJCPF);
  EXPECT_EQ(primeiro.chNFe, n.NFe.infNFe.ID.right(44));
  EXPECT_EQ(primeiro.detEvento.nProt, QStringLiteral("135120000000400"));
  for (int i = 1; i < 3; ++i) {
    const vnlEnvEventoNFe::TInfEvento& ev = lote.Evento.Items(i).InfEvento;
    EXPECT_EQ(ev.nSeqEvento, 1);
    EXPECT_EQ(ev.CNPJ, i == 2 ? QStringLiteral("11222333000181") : QString());
    EXPECT_TRUE(ev.chNFe.isEmpty());
    EXPECT_TRUE(ev.detEvento.nProt.isEmpty());
  }

  // A correction letter keeps its blank protocol; a refused batch raises
  // the service's reason.
  lote.Evento.Clear();
  lote.Evento.Add().InfEvento.tpEvento = TpcnTpEvento::teCCe;
  TChamadasServicos recusa;
  nfe.DefinirWebServices(std::make_unique<TServicosGravados>(nfe, recusa, false));
  EXPECT_EQ(erroDe([&] { nfe.EnviarEventoNFe(10); }), QStringLiteral("Rejeicao: lote recusado"));
  EXPECT_TRUE(lote.Evento.Items(0).InfEvento.detEvento.nProt.isEmpty());
  EXPECT_EQ(log.last(), QStringLiteral("Rejeicao: lote recusado"));
}

TEST_F(ComponenteNFe, ConsultaImpressaoEStatus) {
  EXPECT_EQ(erroDe([&] { nfe.Consultar(); }), QStringLiteral("Nenhuma Nota Fiscal Eletrônica Informada!"));
  EXPECT_EQ(log, QStringList{QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!")});
  NotaFiscal& a = novaNota(1);
  NotaFiscal& b = novaNota(2);
  a.GerarXml();
  b.GerarXml();
  // Both are queried; the recorded services find neither, and so say.
  EXPECT_FALSE(nfe.Consultar());
  EXPECT_EQ(chamadas.consultas, QStringList({a.NFe.infNFe.ID.right(44), b.NFe.infNFe.ID.right(44)}));

  EXPECT_EQ(erroDe([&] { nfe.NotasFiscais.Imprimir(); }), QStringLiteral("Componente DANFE não associado."));
  EXPECT_EQ(erroDe([&] { a.Imprimir(); }), QStringLiteral("Componente DANFE não associado."));
  {
    TDanfeGravado danfe;
    nfe.SetDANFE(&danfe);
    nfe.SetDANFE(&danfe);
    EXPECT_EQ(danfe.VnlNFe(), &nfe);
    nfe.NotasFiscais.Imprimir();
    b.Imprimir();
    EXPECT_EQ(danfe.impressas, (QList<const TNFe*>{nullptr, &b.NFe}));
    TDanfeGravado outro;
    outro.SetVnlNFe(&nfe);
    EXPECT_EQ(nfe.DANFE(), &outro);
    EXPECT_EQ(danfe.VnlNFe(), nullptr);
  }
  EXPECT_EQ(nfe.DANFE(), nullptr);

  QList<TStatusNFe> vistos;
  nfe.OnStatusChange = [&vistos](TVnlNFe& c) { vistos << c.Status(); };
  nfe.SetStatus(TStatusNFe::snRecepcao);
  nfe.SetStatus(TStatusNFe::snRecepcao);
  nfe.SetStatus(TStatusNFe::snOcioso);
  EXPECT_EQ(vistos, (QList<TStatusNFe>{TStatusNFe::snRecepcao, TStatusNFe::snOcioso}));

  TVnlNFe semServicos;
  semServicos.NotasFiscais.Add();
  EXPECT_FALSE(erroDe([&] { semServicos.Consultar(); }).isEmpty());
}
