// The intervention certificate and the letterhead printed with the longest
// values their fields hold and read back from the PDF: nothing cut,
// overlapping or crossing a rule; counters, totals, seals and dates whole;
// a text longer than its box cut visibly and told.
#include <QTemporaryDir>

#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "support/conferencia_impressa.h"
#include "support/teste.h"
#include "support/valores_longos.h"
#include "tabelas/telas/impressao_intervencao.h"
#include "tabelas/telas/papel_timbrado.h"

namespace {

using namespace ValoresLongos;

// Every column of the intervention at the longest its declared type holds,
// as the certificate reads it (numbers "#,##0.00", dates dd/mm/yyyy).
TEST(AtestadoCabe, IntervencaoComOsValoresMaisLongos) {
  TImpressaoIntervencao f;
  const QString total = QStringLiteral("999.999.999.999,99"), numero = QStringLiteral("99999999999999999999");
  f.EmpresaVenda = f.QrDados = f.QrMensagem = f.QrRazaoSocial = kNome;
  f.QrCnpj = QStringLiteral("12.345.678/0001-95");
  f.QrInscricaoEstadual = QStringLiteral("123.456.789.012.345");
  f.QrEndereco = kNome + QLatin1Char(' ') + Texto(30);
  f.QrMunicipio = Texto(30);
  f.QrPlaca = Texto(25);
  f.QrModelo = f.QrMarca = f.QrAno = f.QrCor = f.QrChassi = Texto(20);
  f.QrNumero = numero;
  f.QrMotivo = Texto(250);
  f.QrIdentidade = QStringLiteral("12.345.678-9X/SSP-SP");
  QStringList inteiros = {numero, total, kData};
  f.Intervencao.insert("tipoequipamento", Texto(10));
  for (const char* c : {"coo", "cro", "crz", "nf"})
    for (const char* n : {"1", "2"}) f.Intervencao.insert(QString::fromLatin1(c) + n, numero);
  for (const char* c : {"gt", "bruta", "cancelamento", "desconto", "acrescimo", "isento", "substituicao",
                        "naotributado", "iss"})
    for (const char* n : {"1", "2"}) f.Intervencao.insert(QString::fromLatin1(c) + n, total);
  f.Intervencao.insert("isstrib", total);
  for (const char l : {'a', 'b', 'c', 'd', 'e', 'f', 'g'}) {
    const QString t = QStringLiteral("trib") + QLatin1Char(l);
    f.Intervencao.insert(t + '1', QStringLiteral("99999999999999999,99"));  // 20, typed
    f.Intervencao.insert(t + '2', total);
    f.Intervencao.insert(t + '3', total);
  }
  for (int i = 1; i <= 6; ++i) {
    f.Intervencao.insert(QStringLiteral("numero%1").arg(i), QStringLiteral("LACRE-0000000000000%1").arg(i));
    f.Intervencao.insert(QStringLiteral("cor%1").arg(i), Texto(20));
    inteiros << QStringLiteral("LACRE-0000000000000%1").arg(i);
  }
  f.Intervencao.insert("local", Texto(40));
  f.Intervencao.insert("datainicio", kData);
  f.Intervencao.insert("datafim", kData);
  f.Intervencao.insert("tecnico", Texto(40));
  QTemporaryDir pasta;
  const QStringList falhas = TConferenciaImpressa::Imprimir(
      *f.PrIntervencao, ImpressoraDesenho(), pasta.filePath("atestado-intervencao.pdf"),
      inteiros << f.QrCnpj << f.QrInscricaoEstadual << f.QrIdentidade,
      {kNome, Texto(250), Texto(60), Texto(40), Texto(30), Texto(25), Texto(20), Texto(10)});
  EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join('\n').toStdString();
}

// The letterhead's text fills its box between the pictures; one longer than
// the box prints to its end cut visibly, and the user is told.
TEST(AtestadoCabe, PapelTimbradoComTextoMaiorQueAFolha) {
  TPapelTimbrado papel;
  QPixmap figura(700, 97);
  figura.fill(Qt::darkBlue);
  papel.Topo = papel.Rodape = figura;
  QTemporaryDir pasta;
  struct Caso {
    const char* nome;
    QString texto;
    bool cabe;
  } casos[] = {{"papel-timbrado", Texto(2000), true}, {"papel-timbrado-longo", Texto(40000), false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    papel.RlTexto = c.texto;
    const QString pdf = pasta.filePath(QString::fromLatin1(c.nome) + ".pdf");
    ImpressoraDesenho().Reiniciar();
    ImpressoraDesenho().SaidaPdf(pdf);
    ASSERT_TRUE(papel.PrPapelTimbrado->Print());
    ImpressoraDesenho().Reiniciar();
    TConferenciaImpressa::GuardarPagina(pdf, QString::fromLatin1(c.nome));
    TConferenciaImpressa lido(pdf);
    EXPECT_EQ(lido.Paginas(), 1);
    // The words between the pictures, inside the sheet's band.
    lido.Celulas[1] = {QRectF(38 * 0.75, (19 + 97) * 0.75, 718 * 0.75, (1078 - 2 * 97) * 0.75)};
    const QStringList falhas = lido.Falhas({}, {c.texto});
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join('\n').toStdString();
    EXPECT_EQ(papel.PrPapelTimbrado->NaoImpressos.isEmpty(), c.cabe) << papel.PrPapelTimbrado->NaoImpressos.join('\n').toStdString();
    EXPECT_EQ(lido.Texto(1).contains(QChar(0x2026)), !c.cabe);
  }
}

}  // namespace
