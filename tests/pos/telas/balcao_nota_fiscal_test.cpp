// The register's invoice: the sale's lines written into the invoice work
// tables and the invoice window opened through the module entry with the
// next proposed number; the proposal kept numbers the counter, the sale and
// its titles, and the next proposal follows it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "../caixa_teste.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/modulo_printing.h"
#include "printing/telas/nota_fiscal_venda.h"

namespace {

// Runs the register against the printing module's real entry, with printer output sent to a PDF in
// the test folder. The printer settings and the module hook outlive a test, so SetUp replaces them
// and TearDown puts them back.
class BalcaoNotaFiscal : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    // Each pointer names a table-creating method, called on Db with Proceda as its argument; a
    // further table needs only another entry here.
    for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaContador,
                      &TGenericoDb::CriaRecPag, &TGenericoDb::CriaOcorreu, &TGenericoDb::CriaNatureza,
                      &TGenericoDb::CriaTranspor, &TGenericoDb::CriaNFImp, &TGenericoDb::CriaOs,
                      &TGenericoDb::CriaFornec, &TGenericoDb::CriaLocConfigNF, &TGenericoDb::CriaLocImpNF,
                      &TGenericoDb::CriaLocDadosNF, &TGenericoDb::CriaTmpDetalhe, &TGenericoDb::CriaTmpServico})
      (Db.get()->*cria)(Proceda.get());
    SistemaImpressao::DefinirPasta(Pasta());
    // These paths lie in the test folder, where the fixture puts no such programs, so a print
    // cannot reach a system printer through them.
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    ImpressoraDesenho().Reiniciar();
    ImpressoraDesenho().SaidaPdf(Pasta() + QStringLiteral("/nota.pdf"));
    m_chamar = Vizinhos().ChamarModulo;
    // The shell's module table, as far as this entry goes.
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& a) {
      Chamadas << entrada + QLatin1Char(':') + QString::number(a.size());
      bool feito = false;
      // The callback runs the entry whose name matches instead of storing it. With no match, feito
      // stays false and the caller sees a failed call.
      RegistrarModuloPrinting([&](const QString& e, std::function<bool(const QStringList&)> f) {
        if (e == entrada) feito = f(a);
      });
      return feito;
    };
  }
  void TearDown() override {
    Vizinhos().ChamarModulo = m_chamar;
    ImpressoraDesenho().SaidaPdf(QString());
    SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    ImpressoraDesenho().Reiniciar();
    TesteCaixa::TearDown();
  }
  QString V(const QString& sql) { return Proceda->ValorSql(sql); }
  QStringList Chamadas;
  std::function<bool(const QString&, const QStringList&)> m_chamar;
};

TEST_F(BalcaoNotaFiscal, PropostaMantidaNumeraVendaTitulosEContador) {
  const QString numero = QStringLiteral("VN-00000001/26");
  Produto("100", "ACHOCOLATADO", 10);
  // Leaves a single counter row: the scalar subquery checked below would fail on two. From 123 the
  // proposal is 124, written with six digits as 000124.
  Local("delete from contador");
  Local("insert into contador (NumNotaFiscal) values (123)");
  Local("insert into cliente (nome,fantasia,cpf) values ('JOSE DA SILVA','JOSE','123.456.789-09')");
  Local("insert into venda (numero,empresa,tipo,cliente,total,nf) values ('" + numero + "','','1','JOSE',20,'')");
  Local("insert into vendadet (numero,empresa,codigo,detalhada,qtde,precovenda,total,icms,sittrib) values ('" +
        numero + "','','100','ACHOCOLATADO',2,10,20,17,'01')");
  // The title is tied to the sale by its document, the sale number plus "-F01".
  Local("insert into recpag (documento,empresa,cliente,tipo,valorprevisto) values ('" + numero +
        "-F01','','JOSE','1',20)");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  // The sale just recorded.
  Proceda->LastBuy.Text = numero;
  QString proposta;
  // Queued before the call because ImprimaNotaFiscal blocks while the modal window is open; the
  // timer fires inside that window's event loop. The proposal is read before printing, and close()
  // lets the call return. Without the window, proposta stays empty and the check below fails.
  QTimer::singleShot(0, [&proposta] {
    auto* j = qobject_cast<TNotaFiscalVenda*>(QApplication::activeModalWidget());
    if (!j) return;
    proposta = j->EdNumero->text();
    j->ImprimirFiscal->click();
    j->close();
  });
  b->ImprimaNotaFiscal();
  EXPECT_EQ(Chamadas, QStringList{"TNotaFiscalVenda.MostrarNotaFiscal:12"});
  EXPECT_EQ(proposta, QStringLiteral("000124"));
  // concat_ws skips nulls, so an nf left null would shorten the text and fail the comparison.
  EXPECT_EQ(V("select concat_ws('|',(select NumNotaFiscal from contador),(select nf from venda),"
              "(select nf from recpag),(select count(*) from nfimp))"),
            QStringLiteral("124|000124|000124|1"));
  // The sale holds only the short name JOSE; the full name and the CPF come from the cliente row.
  EXPECT_EQ(V("select concat(cliente,'|',cpfcgc) from impnf"), QStringLiteral("JOSE DA SILVA|123.456.789-09"));
  EXPECT_EQ(Proceda->ProximoNumero(QString(), QStringLiteral("NFP"), QString()), QStringLiteral("000125"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
