// The counter's note of a pre-sale handed to the register: keyed, previewed
// and sent by keys, the note comes out on the workstation's roll paper from
// the transit rows and what the counter screen shows.
#include "paineis_balcao_teste.h"

#include <QFile>
#include <QPushButton>

#include "pos/ganchos_balcao.h"
#include "pos/modulo_pos.h"
#include "support/impressora_arquivo.h"

namespace {

// Runs a counter sale through to the printed note, with the printer replaced by a file in Pasta().
// The counter's hooks and the printer setup outlive a test, so SetUp saves or redirects them and
// TearDown undoes both before the base fixture closes.
class NotaBalcaoTeste : public TestePaineisBalcao {
protected:
  void SetUp() override {
    TestePaineisBalcao::SetUp();
    // The list holds pointers to member functions of TGenericoDb, so one call form creates each
    // table; a creator added here must have the same signature.
    for (auto cria : {&TGenericoDb::CriaTransito, &TGenericoDb::CriaItTrans, &TGenericoDb::CriaOs,
                      &TGenericoDb::CriaContador, &TGenericoDb::CriaEnvelope, &TGenericoDb::CriaFarmaciaPopular})
      (Db.get()->*cria)(nullptr);
    Produto("10", "CAFÉ TORRADO", 10);
    Produto("20", "ACUCAR", 5);
    // Saved before the registration below writes into the hooks; saved after it, TearDown would
    // put the filled note slot back and leave it to the next test.
    m_ganchos = GanchosDoBalcao();
    // The module's registration fills the counter's note slot.
    RegistrarModuloPos([](const QString&, std::function<bool(const QStringList&)>) {});
    PrepararImpressoraArquivo(Pasta());
    Proceda->NomeEmpresa.Text = QStringLiteral("LOJA TESTE");
    Proceda->DataDisplay.Text = QStringLiteral("12/12/2026");
    Proceda->Moeda.Text = QStringLiteral("R$");
  }
  void TearDown() override {
    GanchosDoBalcao() = m_ganchos;
    RestaurarImpressoras();
    TestePaineisBalcao::TearDown();
  }
  GanchosBalcao m_ganchos;
};

TEST_F(NotaBalcaoTeste, PreVendaEnviadaSaiNaBobina) {
  Proceda->ListaConfigLocal = QStringList{"balcaoimprimenota"};
  Local("update configgrl set balcaopapel=' BOBINA 7 cm ',titulobalcao='PRE-VENDA'");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Digitar(b->DEntrada, "*2");
  Digitar(b->DEntrada, "10");
  Digitar(b->DEntrada, "20");
  Tecla(b->DEntrada, Qt::Key_F5);
  ASSERT_TRUE(b->PnPrevia->isVisibleTo(b));
  Enter(b->NumeroBalcao);
  Enter(b->SigaPrevia);
  ASSERT_TRUE(b->EnviarCaixa->isEnabled()) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  Enter(b->EnviarCaixa);
  QFile f(Pasta() + "/laser.prn");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Roteiro.Textos().toStdString();
  const QString nota = QString::fromLatin1(f.readAll());
  // The note separates lines with "\n\r", line feed first, so splitting on the usual "\r\n" would
  // not give these lines.
  const QStringList linhas = nota.split("\n\r");
  EXPECT_TRUE(linhas.contains("\x12" + QString(16, ' ') + "LOJA TESTE")) << nota.toStdString();
  EXPECT_TRUE(linhas.contains(QString(16, ' ') + "PRE-VENDA"));
  EXPECT_TRUE(linhas.contains("Vendedor: JOAO"));
  EXPECT_TRUE(linhas.contains("Qtde| Cod |      Descricao       |Valor R$"));
  // The item line (46 characters) with the description without accents.
  bool cafe = false;
  // The length is checked on the matching line alone; without a match `cafe` stays false.
  for (const QString& l : linhas)
    if (l.startsWith("2   |10   |") && l.contains("|CAFE TORRADO          |   10,00")) cafe = l.size() == 46;
  EXPECT_TRUE(cafe) << nota.toStdString();
  // 2 x 10,00 + 1 x 5,00 = 25,00.
  EXPECT_TRUE(linhas.contains("                                                    Total a Pagar:     25,00"));
  EXPECT_EQ(nota.count("Este Cupom nao tem validade Fiscal"), 1);
}

}  // namespace
