// What the drawn DANFE prints: masks, the wrap of the additional
// information, the key box by status and emission type, the invoice grid,
// the item columns, the printer base's settings, and the Code 128 symbols
// checked against the published set-C rule computed here on its own.
#include <gtest/gtest.h>

#include <QDir>
#include <set>
#include <QTemporaryDir>

#include "nfe/erro_nfe_teste.h"
#include "nfe/nota_teste.h"
#include "nfe/regras/danfe_regras.h"
#include "nfe/regras/nfe_chave.h"
#include "nfe/servicos/nfe_componente.h"

namespace {

// Checks the content of the drawn DANFE as text and numbers, before anything is painted. Notes
// come from nota_teste with an access key built from their own fields; the tests change single
// fields and pass the note to functions that each prepare one part, such as ItensDanfe,
// CaixaChaveDanfe and FaturaDanfe, while MontarConteudoDanfe puts the whole page together for a
// set of measures. The last tests leave the note aside: they check the Code 128 tables by
// arithmetic and the link between a printer and its TVnlNFe, which both sides hold and both must
// let go of.
void notaDanfe(TNFe& n, int itens = 2) {
  nota_teste::MontarNota(n, itens);
  QString id;
  MontarChaveAcesso(id, 35, 12345678, n.Emit.CNPJCPF, n.Ide.dEmi.date(), 1, n.Ide.nNF, n.Ide.serie, 55);
  n.infNFe.ID = id;
}

TEST(DanfeFormatos, MascarasDeCepTelefoneDocumentoENumero) {
  // The postal code is a number and has lost its leading zero, so it is padded to eight digits
  // before the dash goes in.
  EXPECT_EQ(FormatarCEPDanfe(1310100), QStringLiteral("01310-100"));
  EXPECT_EQ(FormatarCEPDanfe(88015600), QStringLiteral("88015-600"));
  // The "0xx" of a long-distance prefix is dropped, a number without area code gets "(00)", and an
  // empty one stays empty instead of becoming a mask without digits.
  const std::pair<const char*, const char*> fones[] = {{"(0xx11) 3333-4444", "(11) 3333-4444"},
                                                       {"33334444", "(00) 3333-4444"},
                                                       {"", ""},
                                                       {"1133334444", "(11) 3333-4444"}};
  for (const auto& [entrada, saida] : fones) EXPECT_EQ(FormatarFoneDanfe(QString::fromUtf8(entrada)), QString::fromUtf8(saida)) << entrada;
  EXPECT_EQ(FormatarCnpjCpfDanfe(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(FormatarCnpjCpfDanfe(QStringLiteral("12345678909")), QStringLiteral("123.456.789-09"));
  // Thirteen digits are neither a CPF (11) nor a CNPJ (14), so the text comes back without a mask.
  EXPECT_EQ(FormatarCnpjCpfDanfe(QStringLiteral("1234567890123")), QStringLiteral("1234567890123"));
  EXPECT_EQ(NumeroNotaDanfe(123), QStringLiteral("000.000.123"));
  EXPECT_EQ(FormatarValorDanfe(1234567.891, 2), QStringLiteral("1.234.567,89"));
}

TEST(DanfeFormatos, QuantidadeEValorPelasCasasDecimais) {
  TNFe n;
  notaDanfe(n, 1);
  n.Det.Items(0).Prod.qCom = TMoeda::DeReal(2.5);
  n.Det.Items(0).Prod.vUnCom = 10.5;
  const struct {
    // Zero does not mean "no decimals": it prints as many as the value needs, so 2.5 stays "2,5"
    // and is not rounded to a whole number.
    int casas;
    const char* qtde;
  } casos[] = {{4, "2,5000"}, {0, "2,5"}, {2, "2,50"}};
  for (const auto& c : casos) {
    // Taken as a copy, because the list returned by ItensDanfe is gone at the end of the
    // statement.
    const TItemDanfe it = ItensDanfe(n, c.casas, c.casas, false).at(0);
    EXPECT_EQ(it.Qtde, QString::fromUtf8(c.qtde)) << c.casas;
  }
  // Quantity and unit value have separate counts: here 4 and 3, and the value follows the second.
  EXPECT_EQ(ItensDanfe(n, 4, 3, false).at(0).Valor, QStringLiteral("10,500"));
}

TEST(DanfeFormatos, ColunasDeImpostoDoItemPeloRegime) {
  TNFe n;
  notaDanfe(n, 3);  // ICMS 00 with IPI 50, ICMS 10, ICMS 41 with IPI 53
  std::vector<TItemDanfe> itens = ItensDanfe(n, 4, 4, false);
  // The origin digit comes first: origin 0 and CST 00 print as "000".
  EXPECT_EQ(itens[0].Cst, QStringLiteral("000"));
  EXPECT_EQ(itens[0].AliqIcms, QStringLiteral("18,00"));
  EXPECT_EQ(itens[0].AliqIpi, QStringLiteral("10,00"));
  EXPECT_EQ(itens[1].Cst, QStringLiteral("010"));
  EXPECT_EQ(itens[2].Cst, QStringLiteral("041"));
  // An untaxed item prints zeros, not blanks.
  EXPECT_EQ(itens[2].BIcms, QStringLiteral("0,00"));
  EXPECT_EQ(itens[2].ValorIpi, QStringLiteral("0,00"));
  EXPECT_TRUE(itens[0].Ean.isEmpty());

  n.Emit.CRT = TpcnCRT::crtSimplesNacional;
  n.Det.Items(0).Imposto.ICMS.CSOSN = TpcnCSOSNIcms::csosn900;
  n.Det.Items(1).Imposto.ICMS.CSOSN = TpcnCSOSNIcms::csosn102;
  n.Det.Items(1).infAdProd = QStringLiteral("LOTE 12;VALIDADE 2013");
  n.Det.Items(1).Prod.cEAN = QStringLiteral("7891234567895");
  itens = ItensDanfe(n, 4, 4, true);
  // Under Simples the origin is again put in front, 0 and 900. CSOSN 900 still prints the item's
  // ICMS rate, while 102 below prints zeros even though the item holds ICMS data.
  EXPECT_EQ(itens[0].Csosn, QStringLiteral("0900"));
  EXPECT_EQ(itens[0].AliqIcms, QStringLiteral("18,00"));
  EXPECT_EQ(itens[1].Csosn, QStringLiteral("0102"));
  EXPECT_EQ(itens[1].BIcms, QStringLiteral("0,00"));
  // The third item was given no CSOSN, so its column stays empty.
  EXPECT_TRUE(itens[2].Csosn.isEmpty());
  // Here the semicolon only separates and is removed, unlike in QuebrarLinhas, where it stays at
  // the end of the line.
  EXPECT_EQ(itens[1].Observacoes, (QStringList{QStringLiteral("LOTE 12"), QStringLiteral("VALIDADE 2013")}));
  EXPECT_EQ(itens[1].Ean, QStringLiteral("7891234567895"));
}

TEST(DanfeAdicionais, QuebraPorLarguraPontoEVirgulaEBranco) {
  EXPECT_EQ(QuebrarLinhas(QStringLiteral("AAA;BBB"), 10), (QStringList{QStringLiteral("AAA;"), QStringLiteral("BBB")}));
  // The width is 10 and the blank stays with the line it ends: "UM DOIS " has 8 characters and
  // "TRES" would make 12; "TRES " has 5 and "QUATRO" would make 11.
  EXPECT_EQ(QuebrarLinhas(QStringLiteral("UM DOIS TRES QUATRO CINCO"), 10),
            (QStringList{QStringLiteral("UM DOIS "), QStringLiteral("TRES "), QStringLiteral("QUATRO "),
                         QStringLiteral("CINCO")}));
  // A word longer than the width is cut at the width, 10 and then 5 characters, as there is no
  // blank to break at.
  EXPECT_EQ(QuebrarLinhas(QStringLiteral("ABCDEFGHIJKLMNO"), 10),
            (QStringList{QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNO")}));
  // Many short pieces: every one is placed, none dropped at the end.
  QString muitos;
  for (int i = 0; i < 40; ++i) muitos += QStringLiteral("N%1;").arg(i);
  const QStringList linhas = QuebrarLinhas(muitos, 81);
  // A semicolon ends the line even when there is room: 40 pieces give 40 lines, although many
  // would fit in 81 characters.
  ASSERT_EQ(linhas.size(), 40);
  EXPECT_EQ(linhas.last(), QStringLiteral("N39;"));
}

TEST(DanfeAdicionais, DozeLinhasDezNaCaixaORestoNaContinuacao) {
  TNFe n;
  notaDanfe(n);
  QStringList partes;
  // Joined by semicolons, the twelve parts become twelve lines, two more than the box holds in
  // portrait.
  for (int i = 1; i <= 12; ++i) partes << QStringLiteral("OBSERVACAO NUMERO %1").arg(i);
  n.InfAdic.infCpl = partes.join(QLatin1Char(';'));
  const TConteudoDanfe c = MontarConteudoDanfe(n, {}, MedidasRetrato(), QDateTime());
  ASSERT_EQ(c.Adicionais.size(), 10);
  // The semicolon that ended the line is gone in the page's content, while
  // InformacoesAdicionaisDanfe, in the next test, still returns it.
  EXPECT_EQ(c.Adicionais.first(), QStringLiteral("OBSERVACAO NUMERO 1"));
  EXPECT_EQ(c.Continuacao, (QStringList{QStringLiteral("OBSERVACAO NUMERO 11"), QStringLiteral("OBSERVACAO NUMERO 12")}));
  // Landscape keeps twelve.
  const TConteudoDanfe p = MontarConteudoDanfe(n, {}, MedidasPaisagem(), QDateTime());
  EXPECT_EQ(p.Adicionais.size(), 12);
  EXPECT_TRUE(p.Continuacao.isEmpty());
}

TEST(DanfeAdicionais, PartesDasNotasEContingencia) {
  TNFe n;
  notaDanfe(n);
  n.InfAdic.infAdFisco = QStringLiteral("FISCO");
  n.InfAdic.infCpl = QStringLiteral("COMPLEMENTO");
  // The fields are filled in a different order from the one printed: protocol, SUFRAMA, tax office
  // text, processes, named remarks, and the free text last.
  TObservacao& o = n.InfAdic.obsCont.Add();
  o.xCampo = QStringLiteral("PEDIDO");
  o.xTexto = QStringLiteral("77");
  n.InfAdic.procRef.Add().nProc = QStringLiteral("123");
  n.Dest.ISUF = QStringLiteral("999");
  n.Ide.tpEmis = TpcnTipoEmissao::teFSDA;
  // An FS-DA note uses its key box for the contingency data, so the protocol of an authorised one
  // goes to the first line of the additional information.
  n.procNFe.cStat = 100;
  n.procNFe.nProt = QStringLiteral("135120000000001");
  const QStringList l = InformacoesAdicionaisDanfe(n, MedidasPaisagem());
  ASSERT_EQ(l.size(), 6);
  EXPECT_EQ(l[0], QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO: 135120000000001 "));
  EXPECT_EQ(l[1], QStringLiteral("INSCRIÇÃO SUFRAMA: 999"));
  // Each ";" ends a line.
  EXPECT_EQ(l.mid(2).join(QLatin1Char('|')),
            QStringLiteral("FISCO;|PROCESSO OU ATO CONCESSÓRIO Nº: 123 - ORIGEM: SEFAZ;|PEDIDO: 77;|COMPLEMENTO"));
}

TEST(DanfeCaixaChave, EstadoPeloStatusEPeloTipoDeEmissao) {
  TNFe n;
  notaDanfe(n);
  n.procNFe.nProt = QStringLiteral("135120000000001");
  n.procNFe.dhRecbto = QDateTime(QDate(2012, 3, 15), QTime(10, 11, 12));
  n.procNFe.xMotivo = QStringLiteral("Rejeição: CNPJ do emitente inválido");
  const QString protocolo = QStringLiteral("135120000000001 15/03/2012 10:11:12");
  // The status decides for normal emission: not sent, authorised, cancelled. In the SCAN row with
  // status 204 the reason sent back by the tax office is printed. For FS-DA and contingency the
  // emission type comes first: even with status 100 the box shows the contingency data and a
  // second bar code. DPEC has the key's bar code with no status at all.
  const struct {
    TpcnTipoEmissao tipo;
    int cStat;
    bool barras;
    const char* status;
    const char* legenda;  // empty: caption hidden
    bool portal;
    bool contingencia;
  } casos[] = {
      {TpcnTipoEmissao::teNormal, 0, false, "NF-E NÃO ENVIADA PARA SEFAZ", "", false, false},
      {TpcnTipoEmissao::teNormal, 100, true, "", "PROTOCOLO DE AUTORIZAÇÃO DE USO", true, false},
      {TpcnTipoEmissao::teNormal, 101, false, "NF-e CANCELADA", "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO", true, false},
      {TpcnTipoEmissao::teSCAN, 204, false, "Rejeição: CNPJ do emitente inválido", "", true, false},
      {TpcnTipoEmissao::teFSDA, 0, true, "", "DADOS DA NF-E", false, true},
      {TpcnTipoEmissao::teContingencia, 100, true, "", "DADOS DA NF-E", false, true},
      {TpcnTipoEmissao::teDPEC, 0, true, "", "NÚMERO DE REGISTRO DPEC", true, false},
  };
  // One note serves all cases, so both fields that decide the result are set in each round.
  for (const auto& c : casos) {
    n.Ide.tpEmis = c.tipo;
    n.procNFe.cStat = c.cStat;
    const TCaixaChaveDanfe k = CaixaChaveDanfe(n, {}, false);
    const QString nome = TpEmisToStr(c.tipo) + QLatin1Char('/') + QString::number(c.cStat);
    EXPECT_EQ(k.BarrasChave, c.barras) << nome.toStdString();
    EXPECT_EQ(k.TextoStatus, QString::fromUtf8(c.status)) << nome.toStdString();
    // The caption's text counts only while it is visible; a hidden one may hold anything.
    EXPECT_EQ(k.LegendaVisivel ? k.Legenda : QString(), QString::fromUtf8(c.legenda)) << nome.toStdString();
    EXPECT_EQ(!k.LinhasPortal.isEmpty(), c.portal) << nome.toStdString();
    EXPECT_EQ(!k.BarrasContingencia.isEmpty(), c.contingencia) << nome.toStdString();
  }
  n.Ide.tpEmis = TpcnTipoEmissao::teNormal;
  n.procNFe.cStat = 100;
  EXPECT_EQ(CaixaChaveDanfe(n, {}, false).Valor, protocolo);
  EXPECT_EQ(CaixaChaveDanfe(n, {}, false).LinhasPortal.size(), 3);
  // The last argument shortens the portal text from three lines to two.
  EXPECT_EQ(CaixaChaveDanfe(n, {}, true).LinhasPortal.size(), 2);

  n.Ide.tpEmis = TpcnTipoEmissao::teDPEC;
  // For DPEC the number handed in is printed as it is, in place of the nProt still stored in the
  // note.
  const TCaixaChaveDanfe dpec = CaixaChaveDanfe(n, QStringLiteral("335120000000009 15/03/2012"), false);
  EXPECT_EQ(dpec.Valor, QStringLiteral("335120000000009 15/03/2012"));
  EXPECT_EQ(dpec.LinhasPortal.size(), 2);
  EXPECT_EQ(dpec.AvisoContingencia,
            QStringLiteral("DANFE em Contingência - DPEC regularmente recebida pela Receita Federal do Brasil"));

  n.Ide.tpEmis = TpcnTipoEmissao::teFSDA;
  n.Ide.dhCont = QDateTime(QDate(2012, 3, 15), QTime(9, 0, 0));
  n.Ide.xJust = QStringLiteral("SEFAZ FORA DO AR POR MANUTENCAO");
  const TCaixaChaveDanfe fsda = CaixaChaveDanfe(n, {}, false);
  ASSERT_EQ(fsda.BarrasContingencia.size(), 36);
  // Starts at -1, which no digit can equal, so a result left unset could not pass the comparison.
  int digito = -1;
  // The last of the 36 digits is the check digit of the 35 before it, computed again here and
  // compared.
  ASSERT_TRUE(NotaUtil::DigitoContingencia(fsda.BarrasContingencia.left(35), digito));
  EXPECT_EQ(fsda.BarrasContingencia.right(1).toInt(), digito);
  // 36 digits in groups of four make nine groups.
  EXPECT_EQ(fsda.Valor.split(QLatin1Char(' ')).size(), 9);
  EXPECT_EQ(fsda.AvisoContingenciaLinha2, QStringLiteral("Data / Hora da entrada em contingência: 15/03/2012 09:00:00"
                                                         "   Motivo: SEFAZ FORA DO AR POR MANUTENCAO"));
}

TEST(DanfeFatura, CelulasPeloIndicadorDePagamentoEPeloLimite) {
  TNFe n;
  notaDanfe(n);
  n.Cobr.Dup.Clear();
  // More duplicates than the grid can hold, so that the limit is reached; the cases copy as many
  // as they need.
  for (int i = 1; i <= 130; ++i) {
    TDupCollectionItem& d = n.Cobr.Dup.Add();
    d.nDup = QString::number(i);
    d.vDup = TMoeda::DeReal(10);
  }
  // In portrait four duplicates fit in a row, rounded up: 5 need 2 rows, 61 need 16. Beyond 120
  // the rest is not placed, which gives 30 rows. A payment sentence takes one row and no cells,
  // and with ipOutras nothing is printed even though duplicates exist.
  const struct {
    TpcnIndicadorPagamento indicador;
    int duplicatas;
    bool impressa;
    const char* texto;
    int celulas;
    int linhasRetrato;
  } casos[] = {
      {TpcnIndicadorPagamento::ipVista, 2, true, "PAGAMENTO A VISTA", 0, 1},
      {TpcnIndicadorPagamento::ipPrazo, 0, true, "PAGAMENTO A PRAZO", 0, 1},
      {TpcnIndicadorPagamento::ipPrazo, 5, true, "", 5, 2},
      {TpcnIndicadorPagamento::ipPrazo, 61, true, "", 61, 16},
      {TpcnIndicadorPagamento::ipPrazo, 130, true, "", 120, 30},
      {TpcnIndicadorPagamento::ipOutras, 2, false, "", 0, 0},
  };
  for (const auto& c : casos) {
    TNFe m;
  notaDanfe(m);
    m.Ide.indPag = c.indicador;
    m.Cobr.Dup.Clear();
    for (int i = 0; i < c.duplicatas; ++i) m.Cobr.Dup.Add() = n.Cobr.Dup.Items(i);
    const TFaturaDanfe f = FaturaDanfe(m, MedidasRetrato());
    EXPECT_EQ(f.Impressa, c.impressa) << c.duplicatas;
    EXPECT_EQ(f.Texto, QString::fromUtf8(c.texto)) << c.duplicatas;
    EXPECT_EQ(int(f.Duplicatas.size()), c.celulas) << c.duplicatas;
    EXPECT_EQ(f.Linhas, c.linhasRetrato) << c.duplicatas;
  }
  TNFe m;
  notaDanfe(m);
  const TFaturaDanfe f = FaturaDanfe(m, MedidasPaisagem());
  // In a cell, position 0 is the duplicate's number and position 1 its due date.
  EXPECT_EQ(f.Duplicatas.at(1)[0], QStringLiteral("123/2"));
  EXPECT_EQ(f.Duplicatas.at(0)[1], QStringLiteral("14/04/2012"));
}

TEST(DanfeConteudo, TextosDasCaixas) {
  TNFe n;
  notaDanfe(n);
  n.Emit.EnderEmit.fone = QStringLiteral("(0xx11) 3333-4444");
  n.Emit.EnderEmit.xCpl = QStringLiteral("SALA 3");
  n.Ide.hSaiEnt = QDateTime(QDate(2012, 3, 15), QTime(8, 30, 0));
  TOpcoesDanfe o;
  o.Fax = QStringLiteral("1144445555");
  o.Site = QStringLiteral("www.varnel.com.br");
  o.ExibirResumoCanhoto = true;
  o.Usuario = QStringLiteral("MARIA");
  // The time of printing is passed in, not read from the clock, so the footer's text can be
  // compared exactly.
  const TConteudoDanfe c = MontarConteudoDanfe(n, o, MedidasRetrato(), QDateTime(QDate(2012, 3, 16), QTime(7, 0)));
  EXPECT_EQ(c.Numero, QStringLiteral("Nº 000.000.123"));
  EXPECT_EQ(c.Serie, QStringLiteral("SÉRIE 1"));
  EXPECT_EQ(c.EntradaSaida, QStringLiteral("1"));
  // 44 digits in groups of four make eleven groups.
  EXPECT_EQ(c.ChaveFormatada.split(QLatin1Char(' ')).size(), 11);
  EXPECT_EQ(c.EnderecoLinha1, QStringLiteral("RUA DAS FLORES, 45 SALA 3 - CENTRO"));
  EXPECT_EQ(c.EnderecoLinha2, QStringLiteral("CEP: 01001-000 - SAO PAULO - SP"));
  // The telephone comes from the note and the fax from the options; both get the same mask.
  EXPECT_EQ(c.Telefone, QStringLiteral("TEL: (11) 3333-4444 - FAX: (11) 4444-5555"));
  EXPECT_EQ(c.SiteEmail, QStringList{QStringLiteral("www.varnel.com.br")});
  EXPECT_EQ(c.TextoRecibo, QStringLiteral("RECEBEMOS DE VARNEL COMERCIO DE UTILIDADES LTDA OS PRODUTOS CONSTANTES DA "
                                          "NOTA FISCAL INDICADO AO LADO"));
  // Only the start is compared; what follows in the summary is left open.
  EXPECT_TRUE(c.ResumoCanhoto.startsWith(QStringLiteral("EMISSÃO: 15/03/2012  -  DEST. / REM.: MERCADO BOM PRECO LTDA")));
  EXPECT_EQ(c.DestCnpjCpf, QStringLiteral("11.444.777/0001-61"));
  EXPECT_EQ(c.DestEndereco, QStringLiteral("AVENIDA PAULISTA, 1000 LOJA 2"));
  EXPECT_EQ(c.DestCep, QStringLiteral("01310-100"));
  EXPECT_EQ(c.HoraSaida, QStringLiteral("08:30:00"));
  EXPECT_EQ(c.CNPJ, QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(c.ModFrete, QStringLiteral("0 - EMITENTE"));
  EXPECT_EQ(c.TranspCnpjCpf, QStringLiteral("11.222.333/0002-62"));
  EXPECT_EQ(c.VolQtde, QStringLiteral("2"));
  EXPECT_EQ(c.VolPesoBruto, QStringLiteral("13,250"));
  EXPECT_EQ(c.Impostos.back()[0], QStringLiteral("VALOR TOTAL DA NOTA"));
  EXPECT_FALSE(c.ISSQN);
  EXPECT_TRUE(c.Homologacao);
  // The user's name is added after the date because the options give one.
  EXPECT_EQ(c.RodapeUsuario, QStringLiteral("DATA / HORA DA IMPRESSÃO: 16/03/2012 07:00:00 - MARIA"));
}

// --- Code 128 ------------------------------------------------------------------

TEST(DanfeCode128, SimbolosDoConjuntoCComDigitoModulo103) {
  // Every pattern: three bars and three spaces over 11 modules (the stop 13).
  for (int s = 0; s <= 106; ++s) {
    // A pattern is a string of digits, each the width of a bar or space in modules, so their sum
    // is the symbol's width.
    int soma = 0;
    for (const char* p = PadraoCode128(s); *p; ++p) soma += *p - '0';
    EXPECT_EQ(soma, s == 106 ? 13 : 11) << s;
  }
  // A set drops duplicates: 107 entries for the symbols 0 to 106 prove that no two patterns are
  // the same, which the widths alone would not show.
  std::set<std::string> distintos;
  for (int s = 0; s <= 106; ++s) distintos.insert(PadraoCode128(s));
  EXPECT_EQ(distintos.size(), 107u);

  const std::vector<int> s = SimbolosCode128C(QStringLiteral("123456"));
  // 105 + 1*12 + 2*34 + 3*56 = 353; 353 mod 103 = 44.
  EXPECT_EQ(s, (std::vector<int>{105, 12, 34, 56, 44, 106}));
  // Set C codes digits in pairs, so an odd count or a letter gives an empty result, not a partial
  // symbol.
  EXPECT_TRUE(SimbolosCode128C(QStringLiteral("123")).empty());
  EXPECT_TRUE(SimbolosCode128C(QStringLiteral("12A4")).empty());
  // 44 digits: start, 22 pairs and check of six elements each, and the
  // stop of seven; 24 x 11 + 13 modules.
  const std::vector<int> m = ModulosCode128C(QString(44, QLatin1Char('7')));
  EXPECT_EQ(m.size(), size_t(24 * 6 + 7));
  int modulos = 0;
  for (const int x : m) modulos += x;
  EXPECT_EQ(modulos, 24 * 11 + 13);
}

// --- the printer base ------------------------------------------------------------

class TDanfeSemSaida : public TVnlNFeDANFEClass {};

TEST(DanfeBase, CasasDecimaisSaidasDaBaseEPastaDoPdf) {
  TDanfeSemSaida d;
  // The quantity takes 0 to 4 decimals and the unit value 0 to 10. Anything outside becomes 2; it
  // is neither cut to the nearest limit nor ignored, as -1 right after 4 gives 2.
  const struct {
    int valor, qCom, vUnCom;
  } casas[] = {{5, 2, 5}, {4, 4, 4}, {-1, 2, 2}, {10, 2, 10}, {11, 2, 2}, {0, 0, 0}};
  for (const auto& c : casas) {
    d.CasasDecimais().Set_qCom(c.valor);
    d.CasasDecimais().Set_vUnCom(c.valor);
    EXPECT_EQ(d.CasasDecimais()._qCom(), c.qCom) << c.valor;
    EXPECT_EQ(d.CasasDecimais()._vUnCom(), c.vUnCom) << c.valor;
  }
  // The base class has no output of its own: a printer that does not override these methods raises
  // an error with the method's name.
  EXPECT_EQ(ErroNFeDe([&] { d.Imprimir(); }), QStringLiteral("Imprimir"));
  EXPECT_EQ(ErroNFeDe([&] { d.ImprimirPDF(); }), QStringLiteral("ImprimirPDF"));

  // With no component attached and no folder set, the path is empty.
  EXPECT_EQ(d.PathPDF(), QString());
  QTemporaryDir raiz;
  const QString salvar = raiz.path() + QStringLiteral("/salvar/nfe");
  {
    TVnlNFe nfe;
    nfe.Configuracoes.Geral.SetPathSalvar(salvar);
    // Attaching sets both sides of the link, as the next check from the component's side shows.
    d.SetVnlNFe(&nfe);
    EXPECT_EQ(nfe.DANFE(), &d);
    // The folder is taken from the component's settings, ends in a slash and exists once the path
    // has been read.
    EXPECT_EQ(d.PathPDF(), salvar + QLatin1Char('/'));
    EXPECT_TRUE(QDir(salvar).exists());
    TDanfeSemSaida outro;
    // A component holds one printer. Attaching another one releases d, which would otherwise keep
    // pointing to a component that no longer knows it.
    outro.SetVnlNFe(&nfe);
    EXPECT_EQ(d.VnlNFe(), nullptr);
    EXPECT_EQ(nfe.DANFE(), &outro);
    // Attached again so that d is the current printer when nfe is destroyed at the end of the
    // block; d outlives it.
    d.SetVnlNFe(&nfe);
  }
  // The component is gone: the printer lets go of it and keeps its folder.
  EXPECT_EQ(d.VnlNFe(), nullptr);
  EXPECT_EQ(d.PathPDF(), salvar + QLatin1Char('/'));
  // A folder set directly replaces the one kept from the component, and it too gets the final
  // slash and is created.
  d.SetPathPDF(raiz.path() + QStringLiteral("/pdf/novo"));
  EXPECT_EQ(d.PathPDF(), raiz.path() + QStringLiteral("/pdf/novo/"));
  EXPECT_TRUE(QDir(raiz.path() + QStringLiteral("/pdf/novo")).exists());
}

}  // namespace
