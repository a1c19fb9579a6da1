// The customer's purchase history printed with the longest values its work
// rows hold (documents of 20 characters, 100 items with 70-character
// descriptions, payments and payment forms at their column sizes, amounts in
// the millions) and read back from the PDF: nothing cut that must print
// whole, nothing overlapping or crossing a rule.
#include "parties/telas/rel_vida_cliente.h"
#include "printing/impressao_teste.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/conferencia_impressa.h"
#include "support/valores_longos.h"

namespace {

using namespace ValoresLongos;

class HistoricoClienteCabe : public TesteImpressao {};

TEST_F(HistoricoClienteCabe, HistoricoComOsValoresMaisLongos) {
  Conectar();
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaTmpSangria, &TGenericoDb::CriaTmpMoviment, &TGenericoDb::CriaTmpFPagar,
                    &TGenericoDb::CriaTmpReceTmp})
    (db.*cria)(Proceda.get());
  const QString numero = kDocumento.left(20);
  const QString documento = QLatin1Char('\'') + numero + QLatin1Char('\'');
  // Two documents, each with its items and payments, and the forms' sums.
  for (const QString& d : {documento, QStringLiteral("'VN-0000000012345/203'")}) {
    InserirLinhasLongas(Proceda->Tmp, QStringLiteral("sangria"), {{QStringLiteral("documento"), d}});
    InserirLinhasLongas(Proceda->Tmp, QStringLiteral("moviment"),
                        {{QStringLiteral("documento"), d},
                         {QStringLiteral("codigo"), QStringLiteral("'12345678901'")},
                         {QStringLiteral("qtdeentrada"), QStringLiteral("9999.999")}},
                        50);
    InserirLinhasLongas(Proceda->Tmp, QStringLiteral("recetmp"), {{QStringLiteral("custoprincipal"), d}}, 20);
  }
  InserirLinhasLongas(Proceda->Tmp, QStringLiteral("fpagar"), {}, 10);

  const struct {
    const char* nome;
    bool amarelo;
  } casos[] = {{"historico-cliente", true}, {"historico-cliente-branco", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TRelVidaCliente r(Proceda->Tmp);
    r.Empresa->setText(kNome);
    r.SubTitulo->setText(kNome + QStringLiteral(" - ") + kNome);
    for (QLabel* v : {r.QrVendas, r.QrOs, r.QrPedidos, r.QrTratamento, r.QrOrcamento, r.QrDevolucao})
      v->setText(kValor);
    r.AbrirDados();
    r.QrPreview(c.amarelo);
    const QString pdf = Pasta() + QLatin1Char('/') + QLatin1String(c.nome) + QStringLiteral(".pdf");
    const QStringList falhas = TConferenciaImpressa::Imprimir(
        r, ImpressoraDesenho(), pdf, {kValor, numero, kData, QStringLiteral("12345678901")}, {kNome});
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
