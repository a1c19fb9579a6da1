// The create-and-send operation of the issuing screen against the emulated
// authority: a stored sale becomes a signed, authorised NF-e kept in
// `danfe` and in the backup folder, with its items, freight shares and
// duplicates as the movement holds them; a second press only reprints; a
// refused note stays pending with its reason; a check that stops the note
// sends nothing; a preview takes no number; DPEC without registration keeps
// nothing. Every XML goes through the published schemas and xmlsec1, and the
// key's check digit is recomputed here.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include "nfe/emissao_autoridade_teste.h"
#include "printing/telas/pre_imprime_novo.h"
#include "support/teclas_teste.h"

namespace {

// The mod-11 check digit of the first 43 digits of an access key, weights 2
// to 9 from the right.
int digitoChaveTeste(const QString& chave43) {
  int soma = 0, peso = 2;
  for (int i = chave43.size() - 1; i >= 0; --i) {
    soma += chave43[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

QString tagTeste(const QString& xml, const QString& tag, int ocorrencia = 0) {
  const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(tag));
  auto it = re.globalMatch(xml);
  for (int i = 0; it.hasNext(); ++i) {
    const auto m = it.next();
    if (i == ocorrencia) return m.captured(1);
  }
  return QStringLiteral("<nenhum>");
}

class NfeCriacaoTeste : public NfeEmissaoAutoridade {
protected:
  void SetUp() override {
    NfeEmissaoAutoridade::SetUp();
    RelatorioMostrado() = [](TRelatorio&) {
      QTimer::singleShot(0, [] {
        if (PreImprimeNovo) PreImprimeNovo->close();
      });
    };
    TGenericoDb db;
    db.CriaContador();
    db.CriaRecPag();
    db.CriaNatureza();
    db.CriaPais();
    db.CriaNfeConhecimento();
    Rede("delete from configgeral");
    Rede("insert into configgeral (CNPJEmpresa,InscricaoEstadualEmpresa,RazaoSocial,fantasiaempresa,CidadeEmpresa,"
         "SiglaEstado,Endereco,Numero,Bairro,Cep,telefone) values ('11.222.333/0001-81','110.042.490.114',"
         "'EMPRESA TESTE LTDA','EMPRESA TESTE','SAO PAULO','SP','RUA DAS FLORES','45','CENTRO','01001-000',"
         "'1133334444')");
    Rede("insert into cidade (cidade,cidadecodigo) values ('SAO PAULO','3550308')");
    Rede("update cliente set cidade='SAO PAULO',endereco='AVENIDA PAULISTA',numero='1000',bairro='BELA VISTA',"
         "cep='01310-100',InscricaoEstadual='ISENTO'");
    Rede("insert into natureza (codigo,descricao) values ('5102','VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS')");
    for (const char* p : {"P1", "P2", "P3"})
      Rede(QStringLiteral("insert into estoque (empresa,codigo,descricao,ncm,tipoproduto) values ('E1','%1',"
                          "'PRODUTO %1','84713012','Produto')")
               .arg(QLatin1String(p)));
  }
  // A sale of three lines: 10 x 3 sold for 27, 20 x 2 with 10 % surcharge,
  // 5 x 1; two instalments.
  void Venda(const QString& numero, double total = 76) {
    Rede(QStringLiteral("insert into venda (numero,empresa,cliente,natureza,total,data,serie) values ('%1','E1',"
                        "'A&B COMERCIO','5102',%2,'2026-12-10','1')")
             .arg(numero)
             .arg(total));
    struct Linha {
      const char* codigo;
      double qtde, preco, acrescimo, total;
    } linhas[] = {{"P1", 3, 10, 0, 27}, {"P2", 2, 20, 10, 44}, {"P3", 1, 5, 0, 5}};
    for (const Linha& l : linhas)
      Rede(QStringLiteral("insert into vendadet (numero,empresa,codigo,descricao,detalhada,qtde,unidade,precovenda,"
                          "acrescimo,total,sittrib,icms,tipo,codigofornecedor) values ('%1','E1','%2','PRODUTO %2',"
                          "'PRODUTO %2 DETALHADO',%3,'UN',%4,%5,%6,'000',18,'1','')")
               .arg(numero, QLatin1String(l.codigo))
               .arg(l.qtde)
               .arg(l.preco)
               .arg(l.acrescimo)
               .arg(l.total));
    for (const char* f : {"-F01", "-F02"})
      Rede(QStringLiteral("insert into recpag (empresa,documento,cliente,datavencimento,valorprevisto,tipo) values "
                          "('E1','%1%2','A&B COMERCIO','2027-01-10',%3,'2')")
               .arg(numero, QLatin1String(f))
               .arg(total / 2 + 5));
  }
  // The authority keeps what it authorised during the whole run: every test
  // numbers its notes apart.
  void NumerarDepoisDe(int numero) {
    Rede("delete from contador");
    Rede(QStringLiteral("insert into contador (NumNotaFiscalEletronica) values (%1)").arg(numero));
  }
  TNotaFiscalEletronica* Pronta(const QString& numero) {
    TNotaFiscalEletronica* t = Tela(numero);
    t->EdtCRTCodigo->setText("3");
    t->rgTipoAmb->button(1)->setChecked(true);
    t->EdtFreteValor->setText("10,00");
    return t;
  }
  int Requisicoes() { return int(sefazDosTestes().Requisicoes().size()); }
};

TEST_F(NfeCriacaoTeste, VendaAutorizadaGuardadaEDepoisSoReimpressa) {
  Venda("VN000001");
  NumerarDepoisDe(700);
  TNotaFiscalEletronica* t = Pronta("VN000001");
  // The send button reached and pressed at the keyboard.
  t->show();
  t->activateWindow();
  QApplication::processEvents();
  t->btnCriarEnviar->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), t->btnCriarEnviar);
  TeclaTeste(t->btnCriarEnviar, Qt::Key_Space, QStringLiteral(" "));
  QApplication::processEvents();
  EXPECT_EQ(Valor("select concat(nf,'|',tiponota) from venda where numero='VN000001'"), "000701|E");
  EXPECT_EQ(Valor("select group_concat(nf) from recpag where documento like 'VN000001%'"), "000701,000701");
  ASSERT_EQ(Valor("select autorizacao from danfe where numero='VN000001'"), "Autorizado") << Roteiro.Textos().toStdString();
  const QString danfe = Valor("select danfe from danfe where numero='VN000001'");
  ASSERT_TRUE(danfe.endsWith("-nfe"));
  const QString chave = danfe.left(44);
  EXPECT_EQ(chave.right(1).toInt(), digitoChaveTeste(chave.left(43)));
  EXPECT_EQ(chave.mid(25, 9), "000000701");
  const QString xml = Valor("select xmlx from danfe where numero='VN000001'");
  EXPECT_TRUE(xml.contains("<nfeProc"));
  EXPECT_EQ(xmllintEsquema(xml, kEsquemasWebServices + QStringLiteral("/procNFe_v2.00.xsd")).toStdString(), "");
  EXPECT_EQ(tagTeste(xml, "tpNF"), "1");
  // The operation's nature whole, as the register holds it.
  EXPECT_EQ(tagTeste(xml, "natOp"), "VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS");
  EXPECT_EQ(tagTeste(xml, "vDesc"), "3.00");
  EXPECT_EQ(tagTeste(xml, "vUnCom", 1).toDouble(), 22);
  EXPECT_EQ(tagTeste(xml, "vProd", 1), "44.00");
  EXPECT_EQ(QStringList({tagTeste(xml, "vFrete", 0), tagTeste(xml, "vFrete", 1), tagTeste(xml, "vFrete", 2)}),
            QStringList({"3.33", "3.33", "3.34"}));
  EXPECT_EQ(tagTeste(xml, "vNF"), "86.00");
  EXPECT_EQ(QStringList({tagTeste(xml, "nDup", 0), tagTeste(xml, "nDup", 1)}), QStringList({"F01", "F02"}));
  EXPECT_EQ(tagTeste(xml, "cPais"), "1058");
  const QString backup = Pasta() + "/nfe/Backup/" + danfe + ".xml";
  ASSERT_TRUE(QFile::exists(backup));
  EXPECT_EQ(ferramentaWebServices(QStringLiteral("xmlsec1"),
                                  {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                   certificados_teste::Certificados().CaPem, QStringLiteral("--id-attr:Id"),
                                   QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), backup})
                .toStdString(),
            "");
  const QString emissao = Valor("select emissao from venda where numero='VN000001'");
  EXPECT_NE(emissao, "<nenhum>");
  EXPECT_EQ(Valor("select NumNotaFiscalEletronica from contador"), "701");

  // Pressed again: the stored note is printed, nothing goes to the authority.
  sefazDosTestes().LimparRequisicoes();
  t->btnCriarEnviarClick();
  EXPECT_EQ(Requisicoes(), 0);
  EXPECT_EQ(Valor("select count(*) from danfe"), "1");
  EXPECT_EQ(Valor("select emissao from venda where numero='VN000001'"), emissao);

  // Its correction letter: fourteen characters send nothing; a quote is kept
  // as typed.
  t->RdNotaCartaDeCorrecao->setChecked(true);
  t->MemoCartaDeCorrecao->setPlainText("Catorze letras");
  t->btnCriarEnviarClick();
  EXPECT_EQ(Requisicoes(), 0);
  const QString texto = QStringLiteral("Entrega na rua D'Avila, fundos");
  t->MemoCartaDeCorrecao->setPlainText(texto);
  t->btnCriarEnviarClick();
  EXPECT_EQ(Valor("select concat(nSeqEvento,'|',Correcao) from danfecc where danfe='" + danfe + "'"), "1|" + texto);
}

TEST_F(NfeCriacaoTeste, CompraDoExteriorComDeclaracaoEImpostoDeImportacao) {
  TGenericoDb().CriaPais();
  Rede("insert into pais (pais,codigo) values ('ESTADOS UNIDOS','2496')");
  Rede("insert into fornec (nome,fantasia,pais,uf,cidade,endereco,numero,bairro) values ('ACME INC','A&B COMERCIO',"
       "'ESTADOS UNIDOS','EX','EXTERIOR','MAIN STREET','100','DOWNTOWN')");
  Rede("insert into natureza (codigo,descricao) values ('3102','COMPRA DO EXTERIOR')");
  Rede("insert into venda (numero,empresa,cliente,natureza,total,data) values ('CP-00000001/26','E1','A&B COMERCIO','3102',"
       "2000,'2026-12-10')");
  for (const char* p : {"P1", "P2"})
    Rede(QStringLiteral("insert into vendadet (numero,empresa,codigo,descricao,qtde,unidade,precovenda,total,sittrib,"
                        "icms,tipo,vldesconto,piscst,tipodecalculopis,pisvbc,pisppis,pisvpis,cofcst,tipodecalculocofins,"
                        "cofvbc,cofpcofins,cofvcofins) values ('CP-00000001/26','E1','%1','PRODUTO %1',2,'UN',500,1000,"
                        "'100',18,'2',1.5,'50','PERCENTUAL',1000,1.65,16.5,'50','PERCENTUAL',1000,7.6,76)")
             .arg(QLatin1String(p)));
  NumerarDepoisDe(740);
  TNotaFiscalEletronica* t = Pronta("CP-00000001/26");
  t->EdtFreteValor->setText("0");
  t->EdtDeclaNumerodi->setText("1234567890");
  t->EdtDeclaDatadi->setText("01/12/2026");
  t->EdtDeclaLocal->setText("SANTOS");
  t->EdtDeclaUF->setText("SP");
  t->EdtDeclaDataDesem->setText("05/12/2026");
  t->EdtDeclaCodExportador->setText("ACME");
  t->EdtCodigoFabricante->setText("FAB01");
  t->btnCriarEnviarClick(t->btnVisualizarNfe);
  ASSERT_EQ(t->VnlNFe1->NotasFiscais.Count(), 1) << Roteiro.Textos().toStdString();
  const TNFe& n = t->VnlNFe1->NotasFiscais.Items(0).NFe;
  ASSERT_EQ(n.Det.Count(), 2) << Roteiro.Textos().toStdString();
  EXPECT_EQ(n.Ide.tpNF, TpcnTipoNFe::tnEntrada);
  EXPECT_EQ(n.Dest.EnderDest.cPais, 2496);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TDetCollectionItem& d = n.Det.Items(i);
    ASSERT_EQ(d.Prod.DI.Count(), 1);
    EXPECT_EQ(d.Prod.DI.Items(0).adi.Items(0).nAdicao, i + 1);
    EXPECT_EQ(d.Prod.DI.Items(0).adi.Items(0).cFabricante, "FAB01");
    EXPECT_DOUBLE_EQ(d.Prod.DI.Items(0).adi.Items(0).vDescDI.Real(), 3);
    EXPECT_DOUBLE_EQ(d.Imposto.ICMS.vBC.Real(), 1332.32);
    EXPECT_DOUBLE_EQ(d.Imposto.ICMS.vICMS.Real(), 239.82);
  }
  EXPECT_EQ(Valor("select coalesce(nf,'') from venda where numero='CP-00000001/26'"), "");
  // The preview has no number; numbered, the same note meets the schema.
  TNFe& numerada = t->VnlNFe1->NotasFiscais.Items(0).NFe;
  numerada.Ide.nNF = numerada.Ide.cNF = 741;
  t->VnlNFe1->NotasFiscais.Assinar();
  const QString xml = t->VnlNFe1->NotasFiscais.Items(0).GerarXml();
  EXPECT_EQ(xmllintEsquema(xml, kEsquemasWebServices + QStringLiteral("/nfe_v2.00.xsd")).toStdString(), "");
  const QString chave = n.infNFe.ID.mid(3);
  EXPECT_EQ(chave.right(1).toInt(), digitoChaveTeste(chave.left(43)));
  // The import page with its declaration, as shown.
  t->show();
  t->BtnConfigurarClick();
  t->PgDados1->setCurrentWidget(t->TabImportacao);
  QApplication::processEvents();
  for (QLineEdit* e : {t->EdtDeclaNumerodi, t->EdtDeclaCodExportador, t->EdtCodigoFabricante})
    EXPECT_TRUE(t->PnGeral->rect().contains(QRect(e->mapTo(t->PnGeral, QPoint(0, 0)), e->size())));
  if (const QString a = qEnvironmentVariable("VARNEL_CAPTURA_NFE_IMPORTACAO"); !a.isEmpty()) t->grab().save(a);
}

TEST_F(NfeCriacaoTeste, NotaRecusadaFicaPendenteComOMotivo) {
  Venda("VN000002", 99);  // the header's total does not match its items
  NumerarDepoisDe(710);
  TNotaFiscalEletronica* t = Pronta("VN000002");
  Roteiro.Responder("NAO");
  t->btnCriarEnviarClick();
  EXPECT_EQ(Valor("select autorizacao from danfe where numero='VN000002'"), "Pendente Autorização");
  EXPECT_TRUE(Roteiro.Mostrou("Total da NF difere")) << Roteiro.Textos().toStdString();
  // The screen tells what the authority answered for the note, not that the
  // batch was processed.
  EXPECT_FALSE(Roteiro.Mostrou("Lote processado")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(t->StatusTexto->text().contains("Total da NF difere")) << t->StatusTexto->text().toStdString();
  EXPECT_EQ(Valor("select coalesce(emissao,'') from venda where numero='VN000002'"), "");
}

TEST_F(NfeCriacaoTeste, NotaForaDoEsquemaNaoEnviadaNemConsultada) {
  // The customer without district: the note fails the schema and is never
  // posted; the authority, which cannot know it, is not asked about it
  // either (its "não consta" came before the note's own errors, in red).
  Venda("VN000006");
  NumerarDepoisDe(750);
  Rede("update cliente set bairro=''");
  TNotaFiscalEletronica* t = Pronta("VN000006");
  sefazDosTestes().LimparRequisicoes();
  Roteiro.Responder("NAO");
  t->btnCriarEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou("Falha na validação dos dados da nota 751")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("consta")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(t->VnlNFe1->LoteTransmitido());
  EXPECT_EQ(Requisicoes(), 0);
  EXPECT_EQ(Valor("select autorizacao from danfe where numero='VN000006'"), "Pendente Autorização");
}

TEST_F(NfeCriacaoTeste, ChecagemQueParaNaoEnviaEPreviaNaoNumera) {
  // A preview takes no number and keeps nothing.
  Venda("VN000003");
  NumerarDepoisDe(720);
  TNotaFiscalEletronica* p = Pronta("VN000003");
  p->CkGerarPrevia->setChecked(true);
  const QString contador = Valor("select coalesce(max(NumNotaFiscalEletronica),0) from contador");
  Roteiro.Responder("NAO");
  p->btnCriarEnviarClick(p->btnVisualizarNfe);
  EXPECT_EQ(Valor("select coalesce(max(NumNotaFiscalEletronica),0) from contador"), contador);
  EXPECT_EQ(Valor("select concat(coalesce(nf,''),'|',coalesce(tiponota,'')) from venda where numero='VN000003'"), "|");
  EXPECT_EQ(Valor("select count(*) from danfe"), "0");
  ASSERT_EQ(p->VnlNFe1->NotasFiscais.Count(), 1);
  EXPECT_EQ(p->VnlNFe1->NotasFiscais.Items(0).NFe.Det.Count(), 3);

  // An NCM of five digits stops the note after its number was taken.
  Rede("update estoque set ncm='84713' where codigo='P2'");
  sefazDosTestes().LimparRequisicoes();
  Roteiro.Limpar();
  p->btnCriarEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou("NT 2010/001")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("[P2]"));
  EXPECT_EQ(Requisicoes(), 0);
  EXPECT_EQ(Valor("select count(*) from danfe"), "0");
  EXPECT_EQ(Valor("select concat(nf,'|',tiponota) from venda where numero='VN000003'"), "000721|E");

  // A line without quantity and a contingency form with no transmission:
  // refused by name, nothing sent.
  Rede("update estoque set ncm='84713012'");
  Rede("update vendadet set qtde=0 where codigo='P3'");
  Roteiro.Limpar();
  p->btnCriarEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou("[P3] ele está sem quantidade"));
  p->rgFormaEmissao->button(2)->setChecked(true);
  Roteiro.Limpar();
  p->btnCriarEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou("NORMAL, DPEC ou FSDA"));
  // A contingency start that is no date and time, and a fuel item whose
  // product has no numeric ANP code: named, nothing sent.
  Rede("update vendadet set qtde=1 where codigo='P3'");
  p->rgFormaEmissao->button(3)->setChecked(true);
  p->EdtMotivoContingencia->setText("SEFAZ FORA DO AR DESDE CEDO");
  p->EdtDataHoraContingencia->setText("99/99/2026 08:30:00");
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  p->btnCriarEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou("a data e hora de entrada em contingência [99/99/2026 08:30:00] não é válida"))
      << Roteiro.Textos().toStdString();
  p->rgFormaEmissao->button(0)->setChecked(true);
  Rede("update vendadet set natureza='5656' where codigo='P1'");
  Rede("update estoque set codigoanp='GASOLINA' where codigo='P1'");
  Roteiro.Limpar();
  p->btnCriarEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou("[P1] ele está sem o código ANP numérico [GASOLINA]")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Requisicoes(), 0);
  EXPECT_EQ(Valor("select count(*) from danfe"), "0");
}

TEST_F(NfeCriacaoTeste, DpecSemRegistroNaoGuardaNada) {
  Venda("VN000004");
  NumerarDepoisDe(730);
  TSefazEmulada::Comportamento fora;
  fora.Fora = true;
  sefazDosTestes().DefinirComportamento(QStringLiteral("AN.homologacao"), fora);
  sefazDosTestes().DefinirComportamento(QStringLiteral("SCAN.homologacao"), fora);
  TNotaFiscalEletronica* t = Pronta("VN000004");
  t->rgFormaEmissao->button(3)->setChecked(true);
  t->EdtMotivoContingencia->setText("SEFAZ FORA DO AR DESDE CEDO");
  t->EdtDataHoraContingencia->setText("10/12/2026 08:30:00");
  Roteiro.Responder("SIM");
  t->btnCriarEnviarClick();
  sefazDosTestes().DefinirComportamento(QStringLiteral("AN.homologacao"), {});
  sefazDosTestes().DefinirComportamento(QStringLiteral("SCAN.homologacao"), {});
  EXPECT_TRUE(Roteiro.Mostrou("não foi possivél gerar a nota em modo Contingência!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select count(*) from danfe where coalesce(xmlx,'')<>''"), "0");
}

}  // namespace

namespace {

// The authority down: the note stays pending with its reason, nothing
// stamped on the movement. Back up, the note is sent again from its own
// line of the list ("Gerar" on it, at the keys): the same number and key,
// authorised, one row; the movement stamped.
TEST_F(NfeCriacaoTeste, NotaPendenteComAAutoridadeForaEnviadaDeNovoNaVolta) {
  Venda("VN000090");
  NumerarDepoisDe(900);
  TNotaFiscalEletronica* t = Pronta("VN000090");
  TSefazEmulada::Comportamento fora;
  fora.Fora = true;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), fora);
  Roteiro.Responder("NAO");
  t->btnCriarEnviarClick();
  ASSERT_EQ(Valor("select autorizacao from danfe where numero='VN000090'"), "Pendente Autorização")
      << Roteiro.Textos().toStdString();
  const QString danfe = Valor("select danfe from danfe where numero='VN000090'");
  EXPECT_EQ(Valor("select coalesce(emissao,'') from venda where numero='VN000090'"), "");

  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), {});
  sefazDosTestes().LimparRequisicoes();
  Roteiro.Limpar();
  t->show();
  t->activateWindow();
  QApplication::processEvents();
  t->DbgNFE->setFocus();
  t->DbgNFE->selectRow(0);
  TeclaTeste(t->DbgNFE, Qt::Key_G, QStringLiteral("g"), Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_GT(Requisicoes(), 0);
  EXPECT_EQ(Valor("select concat(count(*),'|',autorizacao,'|',danfe,'|',notafiscal) from danfe where numero='VN000090'"),
            "1|Autorizado|" + danfe + "|00000901")
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Valor("select xmlx from danfe where numero='VN000090'").contains("<nfeProc"));
  EXPECT_NE(Valor("select coalesce(emissao,'') from venda where numero='VN000090'"), "");
  EXPECT_EQ(Valor("select NumNotaFiscalEletronica from contador"), "901");
}

}  // namespace
