// The NF-e writer's groups: the parties and their addresses, the items and
// their taxes, the totals, transport, billing and closing groups.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "nfe/nota_teste.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_modelo.h"

namespace {

// Holds the XML and the alerts by value, so they outlive the writer that made them.
struct EscritoGrupos {
  QString xml;
  QStringList alertas;
};

// Writes the note with a fresh writer, applying the options before GerarXml runs. The note is
// taken by non-const reference because writing can change it, as the ICMS test checks. The
// adjustment is a plain function pointer, so a lambda passed here can't capture anything.
EscritoGrupos escreverGrupos(TNFe& nfe, void (*ajustar)(TNFeWOpcoes&) = nullptr) {
  TNFeW w(nfe);
  if (ajustar) ajustar(w.Opcoes);
  w.GerarXml();
  return {w.Gerador.ArquivoFormatoXML(), w.Gerador.ListaDeAlertas};
}

// The text of the first element `tag` (start tag through end tag).
QString elementoGrupos(const QString& xml, const QString& tag) {
  // The closing ">" is part of the search, so "ICMS" doesn't match "<ICMSTot>". For the same
  // reason an element with attributes or a self-closed one such as "<PIS/>" isn't found, and the
  // result is empty.
  const qsizetype i = xml.indexOf(QLatin1Char('<') + tag + QLatin1Char('>'));
  const QString fim = QStringLiteral("</") + tag + QLatin1Char('>');
  const qsizetype f = xml.indexOf(fim, i);
  return i < 0 || f < 0 ? QString() : xml.mid(i, f - i + fim.size());
}

// Looks for a piece of text inside each alert, so a case may leave out the "TAG:<group>" part that
// comes before the ID.
bool alertaGrupos(const QStringList& alertas, const QString& trecho) {
  for (const QString& a : alertas)
    if (a.contains(trecho)) return true;
  return false;
}

// The rows follow two choices. In homologation a recipient in SP gets the CNPJ 99999999000191,
// while one in EX keeps its own. In production, country 5 empties the CNPJ and turns the town into
// 9999999 EXTERIOR with state EX, and the country code is padded to 0005.
TEST(EscritaPartes, DestinatarioPorAmbienteEPais) {
  struct Caso {
    TpcnTipoAmbiente ambiente;
    const char* uf;
    int pais;
    const char* dest;
  };
  const char* homologacao = "<xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>";
  const Caso casos[] = {
      {TpcnTipoAmbiente::taHomologacao, "SP", 1058, "<dest><CNPJ>99999999000191</CNPJ>"},
      {TpcnTipoAmbiente::taHomologacao, "EX", 1058, "<dest><CNPJ>11444777000161</CNPJ>"},
      {TpcnTipoAmbiente::taProducao, "SP", 1058, "<dest><CNPJ>11444777000161</CNPJ><xNome>MERCADO BOM PRECO LTDA</xNome>"},
      {TpcnTipoAmbiente::taProducao, "SP", 5,
       "<dest><CNPJ/><xNome>MERCADO BOM PRECO LTDA</xNome><enderDest><xLgr>AVENIDA PAULISTA</xLgr><nro>1000</nro>"
       "<xCpl>LOJA 2</xCpl><xBairro>BELA VISTA</xBairro><cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"
       "<CEP>01310100</CEP><cPais>0005</cPais>"},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    nota_teste::MontarNota(nfe, 1);
    nfe.Ide.tpAmb = c.ambiente;
    nfe.Dest.EnderDest.UF = QString::fromLatin1(c.uf);
    nfe.Dest.EnderDest.cPais = c.pais;
    const QString dest = elementoGrupos(escreverGrupos(nfe).xml, QStringLiteral("dest"));
    EXPECT_TRUE(dest.startsWith(QString::fromLatin1(c.dest))) << dest.toStdString();
    // The fixed name and the empty IE depend on the environment alone: the EX row has them too,
    // and the foreign production row still keeps its ISENTO.
    const bool homolog = c.ambiente == TpcnTipoAmbiente::taHomologacao;
    EXPECT_EQ(dest.contains(QString::fromLatin1(homologacao)), homolog) << dest.toStdString();
    EXPECT_TRUE(dest.contains(homolog ? QStringLiteral("</enderDest><IE/>") : QStringLiteral("<IE>ISENTO</IE>")))
        << dest.toStdString();
  }
}

// A number made of digits is padded to three places after trimming, so " 12 " becomes "012"; "S/N"
// is not a number and is written as it is.
TEST(EscritaPartes, NumeroDoEnderecoEEmitente) {
  const std::pair<const char*, const char*> casos[] = {
      {"7", "007"}, {"45", "045"}, {"123", "123"}, {"S/N", "S/N"}, {" 12 ", "012"}};
  for (const auto& [dado, escrito] : casos) {
    TNFe nfe;
    nota_teste::MontarNota(nfe, 1);
    // Both addresses get the same value, so one run checks that issuer and recipient follow the
    // same rule.
    nfe.Emit.EnderEmit.nro = nfe.Dest.EnderDest.nro = QString::fromLatin1(dado);
    nfe.Emit.EnderEmit.cPais = 1058;
    const QString xml = escreverGrupos(nfe).xml;
    const QString nro = QStringLiteral("<nro>") + QString::fromLatin1(escrito) + QStringLiteral("</nro>");
    EXPECT_TRUE(elementoGrupos(xml, QStringLiteral("enderEmit")).contains(nro)) << dado;
    EXPECT_TRUE(elementoGrupos(xml, QStringLiteral("enderDest")).contains(nro)) << dado;
  }
  TNFe nfe;
  nota_teste::MontarNota(nfe, 1);
  nfe.Emit.EnderEmit.nro = QStringLiteral("7");
  nfe.Emit.EnderEmit.cPais = 0;  // the issuer is always written in Brazil
  // With AjustarTagNro off, "7" must stay "7". The padding seen in the rows above is therefore an
  // option that is on by default.
  const EscritoGrupos e = escreverGrupos(nfe, [](TNFeWOpcoes& o) { o.AjustarTagNro = false; });
  const QString emitente = elementoGrupos(e.xml, QStringLiteral("emit"));
  EXPECT_TRUE(emitente.contains(QStringLiteral("<nro>7</nro>"))) << emitente.toStdString();
  EXPECT_TRUE(emitente.contains(QStringLiteral("<cPais>1058</cPais>")));
  // The exact ending leaves no room for IM or CNAE between IE and CRT; both appear there once IM
  // is filled, as the test of the registrations shows.
  EXPECT_TRUE(emitente.endsWith(QStringLiteral("</enderEmit><IE>110042490114</IE><CRT>3</CRT></emit>"))) << emitente.toStdString();
}

TEST(EscritaPartes, NomeDoMunicipioPeloArquivoDoEstado) {
  QTemporaryDir pasta;
  // The 35 in the file name is the state's code, which is also the start of the town code 3550308.
  QFile arquivo(pasta.filePath(QStringLiteral("MunIBGE-UF35.txt")));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  // The first line has the wanted code but no name, so the search must go on past it and past
  // Campinas to the third line, whose extra blanks are trimmed. The byte c3 is "Ã" in Latin-1; the
  // escape ends there because the letter O is not a hexadecimal digit.
  arquivo.write("3550308\n3509502 Campinas\n3550308   S\xc3O PAULO CAPITAL  \n");
  arquivo.close();
  // The prefix is handed over with its final slash.
  const QString prefixo = pasta.path() + QLatin1Char('/');
  for (bool ligado : {true, false}) {
    TNFe nfe;
    nota_teste::MontarNota(nfe, 1);
    nfe.Ide.tpAmb = TpcnTipoAmbiente::taProducao;
    // A name that differs from the file's shows whether the lookup took place: it survives just
    // when the option is off.
    nfe.Emit.EnderEmit.xMun = QStringLiteral("SAMPA");
    // The writer is built here and not through escreverGrupos, because the options need the local
    // prefix and switch, which its function pointer can't carry.
    TNFeW w(nfe);
    w.Opcoes.NormatizarMunicipios = ligado;
    w.Opcoes.PathArquivoMunicipios = prefixo;
    w.GerarXml();
    // The Latin-1 file's accent is written without it, like every text.
    EXPECT_TRUE(elementoGrupos(w.Gerador.ArquivoFormatoXML(), QStringLiteral("enderEmit"))
                    .contains(ligado ? QStringLiteral("<xMun>SAO PAULO CAPITAL</xMun>") : QStringLiteral("<xMun>SAMPA</xMun>")))
        << w.Gerador.ArquivoFormatoXML().toStdString();
  }
  // A foreign address is never looked up; a state without a file keeps its name.
  TNFe nfe;
  TNFeW w(nfe);
  w.Opcoes.NormatizarMunicipios = true;
  w.Opcoes.PathArquivoMunicipios = prefixo;
  // Code 3550308 is in the file, but country 5 decides first and gives EXTERIOR. The second call
  // asks for RJ, for which the folder has no file, so "RIO" comes back as given.
  EXPECT_EQ(w.AjustarMunicipioUF(3550308, QStringLiteral("X"), QStringLiteral("SP"), 5).xMun, QStringLiteral("EXTERIOR"));
  EXPECT_EQ(w.ObterNomeMunicipio(QStringLiteral("RIO"), QStringLiteral("RJ"), 3304557), QStringLiteral("RIO"));
}

TEST(EscritaPartes, LocaisInscricoesEAlertas) {
  TNFe nfe;
  nota_teste::MontarNota(nfe, 1);
  nfe.Retirada.xBairro = QStringLiteral("SO O BAIRRO");  // no street: no group
  nfe.Entrega.xLgr = QStringLiteral("RUA B");
  nfe.Entrega.nro = QStringLiteral("9");
  nfe.Entrega.xBairro = QStringLiteral("CENTRO");
  // A town code that fails the check raises an alert, but the delivery group is still written.
  nfe.Entrega.cMun = 1234567;
  nfe.Entrega.xMun = QStringLiteral("LUGAR");
  nfe.Entrega.UF = QStringLiteral("SP");
  // The punctuation is removed and the eleven digits left select the CPF element instead of CNPJ.
  nfe.Entrega.CNPJCPF = QStringLiteral("111.444.777-35");
  // A filled IM also brings the CNAE element, written empty with its own alert when there is no
  // value.
  nfe.Emit.IM = QStringLiteral("12345");
  // One digit differs from the number the previous tests find written without complaint, so the
  // check that ValidarInscricoes turns on refuses it.
  nfe.Emit.IE = QStringLiteral("110042495114");
  // With no document in production, neither CNPJ nor CPF is written and dest starts at xNome,
  // unlike the foreign recipient, who gets an empty CNPJ element. An alert reports the missing
  // value.
  nfe.Dest.CNPJCPF.clear();
  nfe.Ide.tpAmb = TpcnTipoAmbiente::taProducao;
  const EscritoGrupos e = escreverGrupos(nfe, [](TNFeWOpcoes& o) { o.ValidarInscricoes = true; });
  EXPECT_FALSE(e.xml.contains(QStringLiteral("<retirada>")));
  EXPECT_TRUE(e.xml.contains(QStringLiteral("<entrega><CPF>11144477735</CPF><xLgr>RUA B</xLgr><nro>009</nro>")));
  EXPECT_TRUE(e.xml.contains(QStringLiteral("<IM>12345</IM><CNAE/><CRT>3</CRT>")));
  EXPECT_TRUE(e.xml.contains(QStringLiteral("<dest><xNome>")));
  for (const char* alerta : {"ID:C17/IE(Inscrição Estadual) - Conteúdo inválido.",
                             "ID:C20/CNAE(Classificação Nacional de Atividades Econômicas) - Nenhum valor informado.",
                             "ID:E02-E03/CNPJ-CPF(CNPJ/CPF) - Nenhum valor informado.",
                             "TAG:<entrega> ID:G07/cMun(Código do Município) - Conteúdo inválido."})
    EXPECT_TRUE(alertaGrupos(e.alertas, QString::fromUtf8(alerta))) << alerta << "\n"
                                                                     << e.alertas.join(QLatin1Char('\n')).toStdString();
}

// --- item taxes -------------------------------------------------------------

TEST(EscritaImpostos, GruposDoICMS) {
  // A row sets the regime, the CST and a few tax fields, then gives the start of the expected ICMS
  // element. The field depois is the CST left in the note after writing, because the writer can
  // replace it.
  struct Caso {
    TpcnCRT crt;
    TpcnCSTIcms cst;
    void (*ajustar)(TICMS&);
    double versao;
    const char* grupo;
    TpcnCSTIcms depois;
  };
  using C = TpcnCSTIcms;
  // The same CSOSN is set in the first two rows, and the regime decides between ICMSSN102 and
  // ICMS00. CST 41 with a retained base becomes ICMSST and cstRep41; CST 10 with a UFST becomes
  // ICMSPart and cstPart10, but stays ICMS10 without it. CST 60 takes its values from the vBCSTRet
  // pair in version 2.0 and names them vBCST in 1.1.
  const Caso casos[] = {
      {TpcnCRT::crtSimplesNacional, C::cst00, [](TICMS& i) { i.CSOSN = TpcnCSOSNIcms::csosn102; }, 2.0,
       "<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>", C::cst00},
      {TpcnCRT::crtRegimeNormal, C::cst00, [](TICMS& i) { i.CSOSN = TpcnCSOSNIcms::csosn102; }, 2.0,
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC><pICMS>0.00</pICMS>"
       "<vICMS>0.00</vICMS></ICMS00></ICMS>",
       C::cst00},
      {TpcnCRT::crtRegimeNormal, C::cst41, [](TICMS& i) { i.vBCSTRet = TMoeda::DeReal(10); }, 2.0,
       "<ICMS><ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>10.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>"
       "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST></ICMS>",
       C::cstRep41},
      {TpcnCRT::crtRegimeNormal, C::cst10, [](TICMS& i) { i.UFST = QStringLiteral("SP"); }, 2.0,
       "<ICMS><ICMSPart><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>0.00</vBC><pICMS>0.00</pICMS>"
       "<vICMS>0.00</vICMS><modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>0.00</pICMSST><vICMSST>0.00</vICMSST>"
       "<pBCOp>0.00</pBCOp><UFST>SP</UFST></ICMSPart></ICMS>",
       C::cstPart10},
      {TpcnCRT::crtRegimeNormal, C::cst10, [](TICMS&) {}, 2.0, "<ICMS><ICMS10><orig>0</orig><CST>10</CST>", C::cst10},
      {TpcnCRT::crtRegimeNormal, C::cst40, [](TICMS& i) { i.vICMS = TMoeda::DeReal(10); }, 2.0,
       "<ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMS>10.00</vICMS><motDesICMS>1</motDesICMS></ICMS40></ICMS>",
       C::cst40},
      {TpcnCRT::crtRegimeNormal, C::cst60, [](TICMS& i) { i.vBCSTRet = i.vBCST = TMoeda::DeReal(5); }, 2.0,
       "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>5.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>",
       C::cst60},
      {TpcnCRT::crtRegimeNormal, C::cst60, [](TICMS& i) { i.vBCSTRet = i.vBCST = TMoeda::DeReal(5); }, 1.1,
       "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCST>5.00</vBCST><vICMSST>0.00</vICMSST></ICMS60></ICMS>", C::cst60},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    nota_teste::MontarNota(nfe, 1);
    nfe.infNFe.DefinirVersao(c.versao);
    nfe.Emit.CRT = c.crt;
    TICMS& icms = nfe.Det.Items(0).Imposto.ICMS;
    // Clears the sample's tax so that just the fields set by the row count. The reference still
    // points into the note, which lets the CST be read back after writing.
    icms = TICMS();
    icms.CST = c.cst;
    c.ajustar(icms);
    const QString xml = escreverGrupos(nfe).xml;
    EXPECT_TRUE(elementoGrupos(xml, QStringLiteral("ICMS")).startsWith(QString::fromLatin1(c.grupo)))
        << c.grupo << "\n" << elementoGrupos(xml, QStringLiteral("ICMS")).toStdString();
    // Writing the same note twice would start from this changed CST, so the replaced value is part
    // of the writer's contract.
    EXPECT_EQ(icms.CST, c.depois) << c.grupo;
  }
}

TEST(EscritaImpostos, IPIIIePIS) {
  struct Caso {
    void (*ajustar)(TDetCollectionItem&);
    // Compared with the beginning of the group, so a row may stop before the group's end.
    const char* esperado;  // empty: the group is absent
    const char* grupo;
    const char* alerta;
  };
  // An IPI left at its defaults writes nothing, a non-taxed code writes IPINT, and a base or a
  // quantity writes IPITrib. II appears once the CFOP is 3102 and is absent for the sample's own.
  // PIS 05 leaves an empty element, and a PISST with just its final value is not written.
  const Caso casos[] = {
      {[](TDetCollectionItem& i) { i.Imposto.IPI = TIPI(); }, "", "IPI", nullptr},
      {[](TDetCollectionItem& i) {
         i.Imposto.IPI = TIPI();
         i.Imposto.IPI.CST = TpcnCstIpi::ipi53;
       },
       "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>", "IPI", nullptr},
      {[](TDetCollectionItem& i) {
         i.Imposto.IPI = TIPI();
         i.Imposto.IPI.vBC = TMoeda::DeReal(100);
         i.Imposto.IPI.pIPI = TMoeda::DeReal(10);
         i.Imposto.IPI.vIPI = TMoeda::DeReal(10);
       },
       "<IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI></IPITrib></IPI>",
       "IPI", nullptr},
      {[](TDetCollectionItem& i) {
         i.Imposto.IPI = TIPI();
         // A quantity chooses the per-unit form: the 10 percent set beside it is not written,
         // vUnid shows as 0.0000, and the mix raises the alert.
         i.Imposto.IPI.qUnid = TMoeda::DeReal(3);
         i.Imposto.IPI.pIPI = TMoeda::DeReal(10);
       },
       "<IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><qUnid>3.0000</qUnid><vUnid>0.0000</vUnid><vIPI>0.00</vIPI>"
       "</IPITrib></IPI>",
       "IPI", "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"},
      {[](TDetCollectionItem& i) { i.Prod.CFOP = QStringLiteral("3102"); },
       "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>", "II", nullptr},
      {[](TDetCollectionItem&) {}, "", "II", nullptr},
      {[](TDetCollectionItem& i) { i.Imposto.PIS.CST = TpcnCstPis::pis05; }, "<PIS/>", "PIS", nullptr},
      {[](TDetCollectionItem& i) {
         // The other fields of the sample's PIS stay as they were; the quantity still wins and is
         // written with four decimals.
         i.Imposto.PIS.CST = TpcnCstPis::pis99;
         i.Imposto.PIS.qBCProd = TMoeda::DeReal(2);
       },
       "<PIS><PISOutr><CST>99</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.0000</vAliqProd>", "PIS",
       "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"},
      {[](TDetCollectionItem& i) { i.Imposto.PISST.vPIS = TMoeda::DeReal(2); }, "", "PISST", nullptr},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    nota_teste::MontarNota(nfe, 1);
    c.ajustar(nfe.Det.Items(0));
    const EscritoGrupos e = escreverGrupos(nfe);
    const QString grupo = QString::fromLatin1(c.grupo);
    QString achado = elementoGrupos(e.xml, grupo);
    // elementoGrupos can't see a self-closed element, so "<PIS/>" is put in by hand; otherwise it
    // would look the same as an absent group.
    if (achado.isEmpty() && e.xml.contains(QLatin1Char('<') + grupo + QStringLiteral("/>"))) achado = QLatin1Char('<') + grupo + QStringLiteral("/>");
    EXPECT_TRUE(*c.esperado ? achado.startsWith(QString::fromUtf8(c.esperado)) : achado.isEmpty())
        << c.esperado << "\n" << achado.toStdString();
    // When a row names no alert, both sides are false without a look at the list, so such a row
    // says nothing about alerts that other groups raise.
    EXPECT_EQ(c.alerta != nullptr, c.alerta && alertaGrupos(e.alertas, QString::fromUtf8(c.alerta)))
        << e.alertas.join(QLatin1Char('\n')).toStdString();
  }
}

// Runs four combinations. With a service situation, both versions write ISSQN and no ICMS. Without
// it, 2.0 writes just ICMS, while 1.1 writes both, since there the filled service values are
// enough.
TEST(EscritaImpostos, ServicoNoLugarDoICMSESegundoAVersao) {
  for (double versao : {2.0, 1.1}) {
    for (bool situacao : {true, false}) {
      TNFe nfe;
      nota_teste::MontarNota(nfe, 1);
      nfe.infNFe.DefinirVersao(versao);
      TISSQN& s = nfe.Det.Items(0).Imposto.ISSQN;
      s.vBC = TMoeda::DeReal(100);
      s.vAliq = TMoeda::DeReal(5);
      s.vISSQN = TMoeda::DeReal(5);
      s.cMunFG = 3550308;
      s.cListServ = 1401;
      if (situacao) s.cSitTrib = TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL;
      const QString imposto = elementoGrupos(escreverGrupos(nfe).xml, QStringLiteral("imposto"));
      const bool issqn = imposto.contains(QStringLiteral("<ISSQN>"));
      EXPECT_EQ(issqn, situacao || versao < 2.0) << versao << situacao;
      EXPECT_EQ(imposto.contains(QStringLiteral("<ICMS>")), !situacao);
      // The situation code is looked for in version 2.0; for 1.1 the test makes no demand on it.
      if (situacao && versao >= 2.0) { EXPECT_TRUE(imposto.contains(QStringLiteral("<cSitTrib>N</cSitTrib>"))); }
      // When both taxes are present, ISSQN comes after COFINS and doesn't take the place of ICMS.
      if (!situacao && issqn) { EXPECT_TRUE(imposto.endsWith(QStringLiteral("</COFINS><ISSQN>"), Qt::CaseSensitive) ||
                                          imposto.contains(QStringLiteral("</COFINS><ISSQN>")));
      }
    }
  }
}

// --- limits and the closing groups ---------------------------------------------

TEST(EscritaGrupos, LimitesDeOcorrencias) {
  // Each list goes one over its maximum: 991 items against 990 and 121 instalments against 120.
  // Nothing is cut off: every entry is written and the excess is reported as an alert.
  TNFe nfe;
  nota_teste::MontarNota(nfe, 991);
  // The sample note already has two instalments, so 119 more make 121.
  for (int i = 0; i < 119; ++i) nfe.Cobr.Dup.Add().vDup = TMoeda::DeReal(1);  // 121 instalments
  TObservacao& obs = nfe.InfAdic.obsCont.Add();
  // This name has 21 characters, which is too long for the field; it is written whole and raises
  // the third alert.
  obs.xCampo = QStringLiteral("OBSERVACAO_DO_CLIENTE");
  obs.xTexto = QStringLiteral("texto");
  const EscritoGrupos e = escreverGrupos(nfe);
  EXPECT_EQ(e.xml.count(QStringLiteral("<det nItem=")), 991);
  EXPECT_EQ(e.xml.count(QStringLiteral("<dup>")), 121);
  EXPECT_TRUE(e.xml.contains(QStringLiteral("<obsCont xCampo=\"OBSERVACAO_DO_CLIENTE\"><xTexto>texto</xTexto></obsCont>")));
  // The whole list is compared, so the sample must raise no alert of its own, and the order must
  // follow the writing: items, billing, additional information.
  EXPECT_EQ(e.alertas.join(QLatin1Char('\n')).toStdString(),
            (QStringList{
                QStringLiteral("TAG: ID:H02/nItem(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 990."),
                QStringLiteral("TAG:<cobr> ID:Y07/dup(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 120."),
                QStringLiteral("TAG:<infAdic> ID:ZO5/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido.")})
                .join(QLatin1Char('\n'))
                .toStdString());
}

// Starts from PreencherPartes rather than a full note. The totals must still be written, fourteen
// amounts at 0.00, while the service and withheld-tax totals are left out when they have nothing
// to show.
TEST(EscritaGrupos, TotaisZeradosETransporte) {
  TNFe nfe;
  nota_teste::PreencherPartes(nfe);
  // A carrier with just a name writes just the name, without empty elements for the rest.
  nfe.Transp.Transporta.xNome = QStringLiteral("SO O NOME");
  // The CFOP alone is enough to open the retTransp group, whose amounts then come out as 0.00 and
  // whose town code 0 raises an alert. The dot is removed: "5.353" is written 5353.
  nfe.Transp.retTransp.CFOP = QStringLiteral("5.353");
  // Six trailers against a maximum of five: all six are written and one alert is raised.
  for (int i = 0; i < 6; ++i) nfe.Transp.Reboque.Add() = {QStringLiteral("ABC1234"), QStringLiteral("SP"), {}};
  nfe.Transp.Vol.Add();
  const EscritoGrupos e = escreverGrupos(nfe);
  const QString total = elementoGrupos(e.xml, QStringLiteral("total"));
  EXPECT_EQ(total.count(QStringLiteral(">0.00<")), 14) << total.toStdString();
  EXPECT_FALSE(total.contains(QStringLiteral("ISSQNtot")));
  EXPECT_FALSE(total.contains(QStringLiteral("retTrib")));
  const QString transp = elementoGrupos(e.xml, QStringLiteral("transp"));
  EXPECT_TRUE(transp.startsWith(QStringLiteral(
      "<transp><modFrete>0</modFrete><transporta><xNome>SO O NOME</xNome></transporta><retTransp><vServ>0.00</vServ>"
      "<vBCRet>0.00</vBCRet><pICMSRet>0.00</pICMSRet><vICMSRet>0.00</vICMSRet><CFOP>5353</CFOP><cMunFG>0</cMunFG>"
      "</retTransp><reboque>")))
      << transp.toStdString();
  EXPECT_EQ(transp.count(QStringLiteral("<reboque>")), 6);
  // A volume with no data still gives an element; either way of writing an empty element is
  // accepted.
  EXPECT_TRUE(transp.endsWith(QStringLiteral("</reboque><vol/></transp>")) ||
              transp.endsWith(QStringLiteral("</reboque><vol></vol></transp>")))
      << transp.toStdString();
  // The trailers' alert comes before them, the municipality's with its group.
  EXPECT_TRUE(alertaGrupos(e.alertas, QStringLiteral("ID:X17/cMunFG(Código do Município FG) - Conteúdo inválido.")));
  EXPECT_TRUE(alertaGrupos(e.alertas, QStringLiteral("TAG:<transp> ID:X22/reboque(Reboque) - Número de ocorrências maior "
                                                  "que o máximo permitido - Máximo 5.")))
      << e.alertas.join(QLatin1Char('\n')).toStdString();
}

// --- product groups ---------------------------------------------------------------

TEST(EscritaItens, GruposDoProdutoPorVersao) {
  // The expected and the absent text are searched inside the first prod element, so the same tag
  // elsewhere in the note has no effect on the result.
  struct Caso {
    double versao;
    void (*ajustar)(TProd&);
    const char* esperado;  // in prod
    const char* ausente;   // never in prod
    const char* alerta;
  };
  // Version 2.0 keeps ten decimals of the unit price, 1.2345678901, while 1.1 rounds to 1.2346
  // with an alert and has no indTot. A colour alone doesn't open veicProd, nor a state alone comb:
  // the fuel group needs cProdANP. An empty UFCons is written with an alert in 2.0 and left out in
  // 1.1, which has the ICMSComb group.
  const Caso casos[] = {
      {2.0, [](TProd& p) { p.vUnCom = 1.23456789012; }, "<vUnCom>1.2345678901</vUnCom>", nullptr, nullptr},
      {1.1, [](TProd& p) { p.vUnCom = 1.23456789012; }, "<vUnCom>1.2346</vUnCom>", "<indTot>",
       "ID:I10a/vUnCom(Valor Unitário de Comercialização) - Numero máximo de casas decimais permitidas 4"},
      {2.0, [](TProd& p) { p.nItemPed = 1; }, "<nItemPed>000001</nItemPed>", nullptr, nullptr},
      {2.0, [](TProd& p) { p.veicProd.xCor = QStringLiteral("AZUL"); }, "<indTot>1</indTot>", "<veicProd>", nullptr},
      {2.0, [](TProd& p) { p.comb.UFcons = QStringLiteral("SP"); }, "<indTot>1</indTot>", "<comb>", nullptr},
      {2.0, [](TProd& p) { p.comb.cProdANP = 820101001; },
       "<comb><cProdANP>820101001</cProdANP><UFCons/></comb>", "<CIDE>",
       "ID:L120/UFcons(Sigla da UF de consumo) - Conteúdo inválido"},
      {1.1,
       [](TProd& p) {
         p.comb.cProdANP = 820101001;
         p.comb.ICMS.vICMS = TMoeda::DeReal(3);
       },
       "<comb><cProdANP>820101001</cProdANP><ICMSComb><vBCICMS>0.00</vBCICMS><vICMS>3.00</vICMS>"
       "<vBCICMSST>0.00</vBCICMSST><vICMSST>0.00</vICMSST></ICMSComb></comb>",
       "<UFCons>", nullptr},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    nota_teste::MontarNota(nfe, 1);
    nfe.infNFe.DefinirVersao(c.versao);
    c.ajustar(nfe.Det.Items(0).Prod);
    const EscritoGrupos e = escreverGrupos(nfe);
    const QString prod = elementoGrupos(e.xml, QStringLiteral("prod"));
    EXPECT_TRUE(prod.contains(QString::fromUtf8(c.esperado))) << c.esperado << "\n" << prod.toStdString();
    // The absent text is checked just for rows that name one; a null pointer here means there is
    // no such demand.
    if (c.ausente) { EXPECT_FALSE(prod.contains(QString::fromLatin1(c.ausente))) << c.ausente; }
    if (c.alerta) {
      EXPECT_TRUE(alertaGrupos(e.alertas, QString::fromUtf8(c.alerta))) << e.alertas.join(QLatin1Char('\n')).toStdString();
    }
  }
  // Without the option, an IPI code without tax writes no IPI group.
  TNFe nfe;
  nota_teste::MontarNota(nfe, 1);
  // The same code writes an IPINT group in the IPI test, where the option keeps its default, so
  // the option alone makes the difference here.
  nfe.Det.Items(0).Imposto.IPI.CST = TpcnCstIpi::ipi53;
  EXPECT_FALSE(escreverGrupos(nfe, [](TNFeWOpcoes& o) { o.GerarTagIPIparaNaoTributado = false; })
                   .xml.contains(QStringLiteral("<IPI>")));
}

// Starts from PreencherPartes, so the billing, cane and export groups hold just what is added
// here.
TEST(EscritaGrupos, CobrancaObservacoesCanaEExportacao) {
  TNFe nfe;
  nota_teste::PreencherPartes(nfe);
  // Instalments with just an amount are enough to open cobr, and no invoice group or empty number
  // comes before them.
  for (int i = 1; i <= 2; ++i) nfe.Cobr.Dup.Add().vDup = TMoeda::DeReal(i);
  // The fisco note is added first but must be written after the contributor's, so the order in the
  // XML is fixed and doesn't follow the calls. Its field name loses the outer blanks.
  nfe.InfAdic.obsFisco.Add() = {QStringLiteral("  LIVRO  "), QStringLiteral("ok")};
  // An empty field name is written as an empty attribute and reported; the text is not lost.
  nfe.InfAdic.obsCont.Add() = {QString(), QStringLiteral("sem campo")};
  // Day 32 goes over the maximum of 31 entries. It is written like the others, with ten decimals
  // in its quantity, and the group raises one alert.
  for (int dia = 1; dia <= 32; ++dia) nfe.cana.fordia.Add() = {dia, TMoeda::DeReal(1)};
  // The place of shipment alone opens exporta; the missing state is then written as an empty
  // element and reported as invalid.
  nfe.exporta.xLocEmbarq = QStringLiteral("PORTO DE SANTOS");
  const EscritoGrupos e = escreverGrupos(nfe);
  EXPECT_TRUE(e.xml.contains(QStringLiteral("<cobr><dup><vDup>1.00</vDup></dup><dup><vDup>2.00</vDup></dup></cobr>")))
      << e.xml.toStdString();
  EXPECT_TRUE(e.xml.contains(QStringLiteral("<obsCont xCampo=\"\"><xTexto>sem campo</xTexto></obsCont>"
                                            "<obsFisco xCampo=\"LIVRO\"><xTexto>ok</xTexto></obsFisco>")));
  EXPECT_EQ(e.xml.count(QStringLiteral("<forDia dia=")), 32);
  EXPECT_TRUE(e.xml.contains(QStringLiteral("<forDia dia=\"32\"><qtde>1.0000000000</qtde></forDia>")));
  EXPECT_TRUE(e.xml.contains(QStringLiteral("<exporta><UFEmbarq/><xLocEmbarq>PORTO DE SANTOS</xLocEmbarq></exporta>")));
  for (const char* alerta : {"ID:ZO5/xCampo(Identificação do Campo) - Nenhum valor informado.",
                             "ID:ZC04/forDia(Grupo de Fornecimento diário de cana) - Número de ocorrências maior que o "
                             "máximo permitido - Máximo 31.",
                             "ID:ZA02/UFEmbarq(Sigla da UF onde ocorrerá o embarque dos produtos) - Conteúdo inválido."})
    EXPECT_TRUE(alertaGrupos(e.alertas, QString::fromUtf8(alerta))) << alerta << "\n"
                                                                     << e.alertas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
