// The DANFE printed with the longest values its fields hold (names and
// addresses of 60 characters with accents, amounts of 9.999.999,99, a
// 30-character invoice number, 100 items of 120-character descriptions) in
// both orientations and read back from the PDF: nothing cut, overlapping or
// crossing a rule, the amounts, key and numbers whole.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "nfe/danfe/danfe_formulario.h"
#include "nfe/nota_teste.h"
#include "nfe/regras/danfe_regras.h"
#include "nfe/regras/nfe_chave.h"
#include "support/conferencia_impressa.h"

namespace {

// Sixty characters with accents, shared by issuer, recipient and carrier, so one search string
// covers all three boxes.
const QString kNomeLongoDanfe = QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");
// Must stay the printed form of the amount in notaLongaDanfe (9999999.99), because the test looks
// for this text in the PDF.
const QString kValorLongoDanfe = QStringLiteral("9.999.999,99");

// The number is padded to three digits (7 gives "007"), so each row has its own text of equal
// length and a row lost or printed over another can be told apart. The cut at 120 keeps the text
// within the field's limit if the wording is changed.
QString descricaoLongaDanfe(int n) {
  return QStringLiteral("PARAFUSO SEXTAVADO AÇO INOXIDÁVEL %1 CABEÇA CHATA ROSCA MÉTRICA FINA PARA MÁQUINAS AGRÍCOLAS E "
                        "IMPLEMENTOS PESADOS")
      .arg(n, 3, 10, QLatin1Char('0'))
      .left(120);
}

// Starts from the shared sample note and overwrites its fields with long values. It relies on that
// note already having at least one volume, since Vol.Items(0) is taken without adding one.
void notaLongaDanfe(TNFe& n) {
  nota_teste::MontarNota(n, 100);
  const TMoeda maior = TMoeda::DeReal(9999999.99);
  n.Ide.natOp = QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS EM OPERAÇÃO INTERNA");
  // The highest nine-digit number. It prints as 999.999.999, which the test expects to read back
  // whole.
  n.Ide.nNF = 999999999;
  n.Ide.serie = 999;
  n.Emit.xNome = kNomeLongoDanfe;
  n.Emit.EnderEmit.xLgr = QStringLiteral("AVENIDA BRIGADEIRO FARIA LIMA E JUSCELINO KUBITSCHEK DE OLIVEI");
  n.Emit.EnderEmit.nro = QStringLiteral("99999");
  n.Emit.EnderEmit.xBairro = QStringLiteral("JARDIM PAULISTANO DA CONCEIÇÃO");
  n.Emit.EnderEmit.xMun = QStringLiteral("SÃO JOÃO DA BOA VISTA DO ARAGUAIA");
  n.Dest.xNome = kNomeLongoDanfe;
  n.Dest.EnderDest.xLgr = QStringLiteral("RUA DESEMBARGADOR JOÃO BATISTA DE ASSUNÇÃO GUIMARÃES FILHO");
  n.Dest.EnderDest.xBairro = QStringLiteral("VILA NOSSA SENHORA APARECIDA DA CONCEIÇÃO");
  n.Dest.EnderDest.xMun = QStringLiteral("SÃO JOÃO DA BOA VISTA DO ARAGUAIA");
  n.Dest.EnderDest.fone = QStringLiteral("(99) 99999-9999");
  n.Dest.IE = QStringLiteral("12345678901234");
  for (int i = 0; i < n.Det.Count(); ++i) {
    TProd& p = n.Det.Items(i).Prod;
    // Codes run from FAB-000001-ABCDEFGHIJ to FAB-000100-ABCDEFGHIJ. The test searches for each
    // one, so they must stay distinct.
    p.cProd = QStringLiteral("FAB-%1-ABCDEFGHIJ").arg(i + 1, 6, 10, QLatin1Char('0'));
    p.xProd = descricaoLongaDanfe(i + 1);
    // With a quantity of 1 the unit price and the line total are the same amount, which fills both
    // columns to their full width.
    p.qCom = p.qTrib = TMoeda::DeReal(1);
    p.vUnCom = p.vUnTrib = 9999999.99;
    p.vProd = maior;
  }
  TICMSTot& t = n.Total.ICMSTot;
  // One amount goes in all these totals to fill their boxes. They are not the sum of the 100
  // items, so the note suits checks of layout and not of arithmetic.
  t.vProd = t.vBC = t.vICMS = t.vBCST = t.vST = t.vIPI = t.vNF = t.vFrete = t.vSeg = t.vDesc = t.vOutro = maior;
  n.Transp.Transporta.xNome = kNomeLongoDanfe;
  n.Transp.Transporta.xEnder = QStringLiteral("RODOVIA PRESIDENTE DUTRA KM 999 GALPÃO DAS CONCEIÇÕES NORTE");
  n.Transp.Transporta.xMun = QStringLiteral("SÃO JOÃO DA BOA VISTA DO ARAGUAIA");
  TVolCollectionItem& vol = n.Transp.Vol.Items(0);
  vol.qVol = 999999;
  vol.esp = QStringLiteral("CAIXAS DE PAPELÃO ONDULADO REFORÇADO");
  vol.marca = QStringLiteral("MARCA DE EMBALAGEM DA CONCEIÇÃO");
  vol.nVol = QStringLiteral("VOL-000000000000001/999999999");
  vol.pesoL = vol.pesoB = TMoeda::DeReal(999999.999);
  n.Cobr.Fat.nFat = QStringLiteral("FAT-0000000000012345/2026-ABCD");
  n.Cobr.Fat.vOrig = n.Cobr.Fat.vLiq = maior;
  for (int i = 0; i < n.Cobr.Dup.Count(); ++i) {
    n.Cobr.Dup.Items(i).nDup = QStringLiteral("DUP-000000012345/26-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    n.Cobr.Dup.Items(i).vDup = maior;
  }
  n.InfAdic.infCpl = QStringLiteral("PEDIDO DO CLIENTE 0000012345/2026; ENTREGAR NO ENDEREÇO DE COBRANÇA DA "
                                    "CONCEIÇÃO EM HORÁRIO COMERCIAL");
  // Status 100 is the NF-e code for an authorised note. It keeps the DANFE from being drawn as a
  // note not yet sent, with other text in place of the protocol.
  n.procNFe.cStat = 100;
  n.procNFe.nProt = QStringLiteral("135120000000001");
  n.procNFe.dhRecbto = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
  QString id;
  // Built last, because the key is derived from the number and series set above; an earlier key
  // would not match the printed note. Adding 1 turns the enum's position, counted from 0, into the
  // emission digit of the key, counted from 1.
  MontarChaveAcesso(id, n.Ide.cUF, n.Ide.cNF, n.Emit.CNPJCPF, n.Ide.dEmi.date(), int(n.Ide.tpEmis) + 1, n.Ide.nNF,
                    n.Ide.serie, n.Ide.modelo);
  n.infNFe.ID = id;
}

}  // namespace

TEST(DanfeCabe, ValoresMaisLongosNasDuasOrientacoes) {
  TNFe n;
  notaLongaDanfe(n);
  QTemporaryDir pasta;
  const struct {
    const char* nome;
    TpcnTipoImpressao tipo;
  } casos[] = {{"danfe-retrato", TpcnTipoImpressao::tiRetrato}, {"danfe-paisagem", TpcnTipoImpressao::tiPaisagem}};
  for (const auto& c : casos) {
    // Adds the orientation's name to a failure reported inside the loop, which otherwise would not
    // show which of the two layouts broke.
    SCOPED_TRACE(c.nome);
    const QString pdf = pasta.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".pdf"));
    TOpcoesDanfe opcoes;
    // Goes straight to the form with default options, without the printing component and its
    // settings.
    TfrlDANFeRL::SalvarPDF(c.tipo, n, opcoes, pdf);
    TConferenciaImpressa::GuardarPagina(pdf, QString::fromLatin1(c.nome));
    const TConferenciaImpressa lido(pdf);
    // Values that must be read back complete: a shortened amount, key, number, product code or
    // duplicate number would mislead the reader of the note.
    QStringList inteiros{kValorLongoDanfe, ChaveDaNotaDanfe(n), QStringLiteral("999.999.999")};
    for (int i = 0; i < n.Det.Count(); ++i) inteiros << n.Det.Items(i).Prod.cProd;
    for (int i = 0; i < n.Cobr.Dup.Count(); ++i) inteiros << n.Cobr.Dup.Items(i).nDup;
    // Long free texts are handed over apart from the values above, so the two groups can be judged
    // by different rules. A new long field of the note belongs in one of the two lists, or its
    // text is not looked for by name.
    QStringList cortaveis{kNomeLongoDanfe, n.Ide.natOp, n.Emit.EnderEmit.xLgr, n.Dest.EnderDest.xLgr, n.Dest.EnderDest.xCpl,
                          n.Dest.EnderDest.xBairro, n.Transp.Transporta.xEnder, n.Transp.Vol.Items(0).esp,
                          n.Transp.Vol.Items(0).marca};
    const QStringList falhas = lido.Falhas(inteiros, cortaveis);
    // The full count is printed but only the first 40 failures are listed, as one layout fault can
    // repeat over 100 items.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << "\n" << falhas.mid(0, 40).join(QLatin1Char('\n')).toStdString();
  }
}
