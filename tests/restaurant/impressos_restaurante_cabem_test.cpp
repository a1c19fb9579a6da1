// The restaurant's drawn printouts (the table's pre-bill on the laser
// printer, the kitchen's order slip and the delivery slip on a thermal roll)
// printed with the longest values their fields hold and read back from the
// PDF: every column on the paper, nothing overlapping, every amount whole,
// every line of a long slip printed.
#include "platform/impressora_desenho.h"
#include "platform/papel_trabalho.h"
#include "printing/impressao_teste.h"
#include "restaurant/impressao_cozinha.h"
#include "restaurant/regras/delivery_regras.h"
#include "restaurant/regras/linhas_cozinha.h"
#include "restaurant/regras/preconta_regras.h"
#include "restaurant/telas/melvora_preconta.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "support/conferencia_impressa.h"
#include "support/valores_longos.h"

namespace {

using namespace ValoresLongos;

class ImpressosRestauranteCabem : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    m_espera = EsperaTermicaMs;
    EsperaTermicaMs = 0;
  }
  void TearDown() override {
    EsperaTermicaMs = m_espera;
    TesteImpressao::TearDown();
  }
  // Runs a drawn print to a PDF and reads it back; the faults found, and
  // `linhas` lines printed in all.
  QStringList Conferir(const QString& nome, const std::function<bool()>& imprimir, const QStringList& inteiros,
                       const QStringList& cortaveis, int* paginas = nullptr) {
    const QString pdf = Pasta() + QLatin1Char('/') + nome + ".pdf";
    ImpressoraDesenho().SaidaPdf(pdf);
    if (!imprimir()) return {QStringLiteral("não imprimiu: ") + ImpressoraDesenho().UltimoErro()};
    TConferenciaImpressa::GuardarPagina(pdf, nome);
    TConferenciaImpressa lido(pdf);
    if (paginas) *paginas = lido.Paginas();
    Lido = lido.Palavras;
    return lido.Falhas(inteiros, cortaveis);
  }
  int Contar(const QString& texto) const {
    return int(std::count_if(Lido.begin(), Lido.end(),
                             [&](const TConferenciaImpressa::Palavra& p) { return p.Texto == texto; }));
  }
  std::vector<TConferenciaImpressa::Palavra> Lido;
  int m_espera = 0;
};

const QPageSize kRolo80(QSizeF(80, 297), QPageSize::Millimeter);

// The table's pre-bill: 100 lines of the longest description, amounts in
// the millions, the client's lines.
TEST_F(ImpressosRestauranteCabem, PreContaNaLaserComOsValoresMaisLongos) {
  RegrasPreConta::TPreConta c;
  c.Empresa = c.Endereco1 = c.Endereco2 = c.Garcom = c.Operador = c.Cliente = kNome;
  c.Mesa = QStringLiteral("999");
  c.Numero = QStringLiteral("9999999999");
  c.Data = kData;
  c.Hora = QStringLiteral("23:59");
  c.LinhasCliente = true;
  c.CodigoCliente = QStringLiteral("9999999999");
  for (int i = 0; i < 100; ++i) c.Linhas.push_back({kNome, "123456", "", "", "", 999, 9999999.99, 9999999.99});
  c.Total = 9999999.99;
  c.Pessoas = 99;
  c.Fiscal01 = c.Fiscal02 = c.Fiscal03 = kNome;
  const QStringList linhas = RegrasPreConta::TextoPreConta(c);
  int paginas = 0;
  const QStringList falhas = Conferir(
      "preconta-laser", [&] { return ImprimirMemoComCanvas(linhas); }, {kValor, kData}, {}, &paginas);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join('\n').toStdString();
  EXPECT_GT(paginas, 1);
  // Price and total of every line, every digit (the bill's total follows
  // its caption's colon, found whole above).
  EXPECT_EQ(Contar(kValor), 200);
}

// The kitchen's thermal order slip of 100 items on an 80 mm roll: the
// description of each line whole, every line on a page.
TEST_F(ImpressosRestauranteCabem, PedidoDaCozinhaNoRoloComOsValoresMaisLongos) {
  RegrasCozinha::TSlipGrupo s;
  s.LinhasTopo = 1;
  s.Pedido = QStringLiteral("9999999999");
  s.Mesa = QStringLiteral("999");
  s.Setor = s.Garcom = s.Operador = kNome;
  s.Data = kData;
  s.Hora = QStringLiteral("23:59:");
  for (int i = 1; i <= 100; ++i)
    s.Itens.push_back({QStringLiteral("999"), QStringLiteral("ITEM%1 ").arg(i, 3, 10, QLatin1Char('0')) + kNome,
                       Texto(60)});
  const QStringList linhas = RegrasCozinha::LinhasGrupoSalao(RegrasCozinha::TLayoutGrupo::Termica, s);
  int paginas = 0;
  const QStringList falhas = Conferir(
      "pedido-cozinha-rolo",
      [&] {
        PapelDoProximoTrabalho(kRolo80);
        return DesenharLinhasCozinha(linhas, 11, 37);
      },
      {kData}, {}, &paginas);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join('\n').toStdString();
  EXPECT_GT(paginas, 1);
  for (int i : {1, 50, 100}) EXPECT_EQ(Contar(QStringLiteral("ITEM%1").arg(i, 3, 10, QLatin1Char('0'))), 1) << i;
}

// The delivery slip on the drawn thermal models, 100 items, amounts in the
// millions, the customer's longest address.
TEST_F(ImpressosRestauranteCabem, EntregaNoRoloComOsValoresMaisLongos) {
  RegrasDelivery::TSlipDelivery s;
  s.Empresa = s.Endereco1 = s.Endereco2 = s.Cliente = s.Endereco = s.EnderecoCob = s.Referencia = s.Historico = kNome;
  s.Bairro = Texto(30);
  s.FoneResidencial = s.FoneComercial = QStringLiteral("(99) 99999-9999");
  s.MotoBoy = s.Operador = kNome;
  s.Data = kData;
  s.Hora = QStringLiteral("23:59");
  s.Numero = QStringLiteral("9999999999");
  s.Chegada = QStringLiteral("23:59");
  for (int i = 0; i < 100; ++i) s.Itens.push_back({999, 9999999.99, 9999999.99, kNome, kNome, "", ""});
  s.Total = 9999999.99;
  s.Forma1 = s.Forma2 = Texto(30);
  s.Valor1 = s.Valor2 = s.Troco = 9999999.99;
  s.Rodape3 = {kNome, kNome, kNome};
  Proceda->MemoApoio = RegrasDelivery::LinhasSlipDelivery(s);
  int paginas = 0;
  const QStringList falhas = Conferir(
      "entrega-rolo",
      [&] {
        PapelDoProximoTrabalho(kRolo80);
        ImprimirTermica(QStringLiteral("Bematech - MP4200TH"));
        return true;
      },
      {kValor, kData}, {}, &paginas);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join('\n').toStdString();
  EXPECT_GT(paginas, 1);
}

}  // namespace
