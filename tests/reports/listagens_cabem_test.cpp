// The listings printed on their own engines (the label/value bands, the
// sections with their columns, the sections headed by master pairs) with the
// longest values their fields hold (names of 60 characters with accents,
// 30-character document numbers, amounts in the millions, 100 rows) and
// read back from the PDF: nothing cut that must print whole, nothing
// overlapping or crossing a rule.
#include <QLabel>
#include <functional>

#include "platform/impressora_desenho.h"
#include "reports/impgenerico02.h"
#include "reports/impgenerico03.h"
#include "reports/impgenerico04.h"
#include "shared/proceda.h"
#include "support/conferencia_impressa.h"
#include "support/teste.h"
#include "support/valores_longos.h"

namespace {

using namespace ValoresLongos;

// Prints three listing engines with the longest values their fields take and checks the PDF read
// back from each. SetUp fills a master table and a detail table joined by grupo and keeps a query
// open on each. Titulos and Secoes apply the same titles, columns and sums to whichever listing is
// under test. The listings keep plain pointers to the queries, so the queries must outlive them.
class ListagensCabem : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    ImpressoraDesenho().Reiniciar();
    Sql(QStringLiteral("create table grupos (recno int auto_increment primary key, grupo varchar(30), "
                       "cliente varchar(60), vencimento date, valor double)"),
        Nome());
    Sql(QStringLiteral("create table titulos (recno int auto_increment primary key, grupo varchar(30), "
                       "empresa varchar(15), cliente varchar(60), documento varchar(30), emissao date, "
                       "forma varchar(30), vencimento date, previsto double, real_ double, historico text)"),
        Nome());
    // The names carry their own SQL quotes because they are placed in the insert as expressions;
    // the document number below is quoted for the same reason. Two groups of 50 detail rows make
    // the 100 rows.
    for (const char* g : {"'GRUPO 1'", "'GRUPO 2'"}) {
      InserirLinhasLongas(Proceda->VarnelRede, QStringLiteral("grupos"), {{QStringLiteral("grupo"), QLatin1String(g)}});
      InserirLinhasLongas(Proceda->VarnelRede, QStringLiteral("titulos"),
                          {{QStringLiteral("grupo"), QLatin1String(g)},
                           {QStringLiteral("documento"), QLatin1Char('\'') + kDocumento + QLatin1Char('\'')}},
                          50);
    }
    mestre = std::make_unique<TConsulta>(&Proceda->VarnelRede);
    mestre->SetSQL(QStringLiteral("select * from grupos order by recno"));
    mestre->Open();
    detalhe = std::make_unique<TConsulta>(&Proceda->VarnelRede);
    detalhe->SetSQL(QStringLiteral("select * from titulos order by recno"));
    detalhe->Open();
  }
  void TearDown() override {
    // The listings go before the queries they point to. Deleting a null pointer does nothing, so a
    // test need not have created all three.
    delete ImpGenerico02.data();
    delete ImpGenerico03.data();
    delete ImpGenerico04.data();
    mestre.reset();
    detalhe.reset();
    TesteComBanco::TearDown();
  }
  // The titles every listing prints on top.
  template <class R>
  static void Titulos(R& r) {
    r.TituloPrincipal->setText(QStringLiteral("Listagem Analítica de ") + kNome);
    r.TituloSecundario->setText(kNome);
    r.TituloTerciario->setText(QStringLiteral("Período: 01/01/2026 a 31/12/2026 - ") + kNome);
  }
  // The sections' columns over the titles' fields, the sections' sums.
  void Secoes(TRelatorioSecoes& r) {
    // The five widths add up to 700: 150 + 260 + 80 + 120 + 90.
    r.DefinirColuna(1, QStringLiteral("Documento"), 150, QStringLiteral("documento"));
    r.DefinirColuna(2, QStringLiteral("Cliente"), 260, QStringLiteral("cliente"));
    r.DefinirColuna(3, QStringLiteral("Vencimento"), 80, QStringLiteral("vencimento"));
    r.DefinirColuna(4, QStringLiteral("Forma de Pagamento"), 120, QStringLiteral("forma"));
    r.DefinirColuna(5, QStringLiteral("Valor Previsto"), 90, QStringLiteral("previsto"), Qt::AlignRight);
    r.Mestre = mestre.get();
    r.Detalhe = detalhe.get();
    // Master and detail name their section field alike here; rows belong to a master when the two
    // values match.
    r.MestreSecao = r.DetalheSecao = QStringLiteral("grupo");
    r.RotuloParcial = QStringLiteral("Total do grupo ") + kNome;
    r.CampoParcial = QStringLiteral("previsto");
    // Column 5 shows previsto, the field summed per section, so the partial sum stands under the
    // values it adds.
    r.ColunaParcial = 5;
    // The grand total adds the master table's valor, not the detail's previsto.
    r.Somas = {{QStringLiteral("Total Geral:"), QStringLiteral("SUM(grupos.valor)")}};
  }
  std::unique_ptr<TConsulta> mestre, detalhe;
};

TEST_F(ListagensCabem, ListagensComOsValoresMaisLongos) {
  // Each case names its PDF and builds its listing only when its turn comes in the loop.
  const struct {
    const char* nome;
    std::function<TRelatorio*()> montar;
  } casos[] = {
      {"lista-pares",
       [this] {
         TImpGenerico03& r = CriarImpGenerico03();
         r.Limpar();
         Titulos(r);
         // The pairs below start at heights 2, 20 and 38, so a block of 58 leaves 20 for the last
         // row.
         r.AlturaBanda = 58;
         // A pair is a caption with its left edge and width, then a field with its left edge and
         // width, then the height both start at. "Cliente:" runs from 69 to 122 and its value
         // starts at 124. An empty caption prints the value alone.
         r.DefinirPares({{"", 5, 0, "empresa", 5, 60, 2},
                         {"Cliente:", 69, 53, "cliente", 124, 330, 2},
                         {"Documento:", 4, 79, "documento", 87, 220, 20},
                         {"Emissão:", 310, 41, "emissao", 372, 70, 20},
                         {"Forma Pag:", 4, 77, "forma", 87, 200, 38},
                         {"Vc:", 300, 20, "vencimento", 324, 70, 38},
                         {"", 400, 0, "previsto", 400, 90, 38},
                         {"Pago:", 500, 35, "real_", 540, 90, 38}});
         r.Sumario = true;
         // Each sum ends where its column ends: previsto at 370 + 120 = 400 + 90 = 490, real_ at
         // 510 + 120 = 540 + 90 = 630.
         r.Totais = {{QStringLiteral("Total:"), 300, {}, 60},
                     {{}, 370, QStringLiteral("previsto"), 120},
                     {{}, 510, QStringLiteral("real_"), 120}};
         detalhe->First();
         r.Dados = detalhe.get();
         return &r;
       }},
      {"lista-secoes",
       [this] {
         TImpGenerico02& r = CriarImpGenerico02();
         r.Limpar();
         Titulos(r);
         r.MasterLabel->setText(QStringLiteral("Grupo:"));
         // The master's field name is passed in the tooltip of its value control.
         r.MasterDb->setToolTip(QStringLiteral("grupo"));
         Secoes(r);
         return &r;
       }},
      {"lista-mestre",
       [this] {
         TImpGenerico04& r = CriarImpGenerico04();
         r.LimparMestre();
         Titulos(r);
         // Here the master is a row of numbered caption and value pairs, instead of the single
         // pair of the case before.
         r.DefinirMestre(1, QStringLiteral("Cliente:"), QStringLiteral("cliente"));
         r.DefinirMestre(2, QStringLiteral("Vencimento:"), QStringLiteral("vencimento"));
         r.DefinirMestre(3, QStringLiteral("Valor:"), QStringLiteral("valor"));
         Secoes(r);
         return &r;
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TRelatorio* r = c.montar();
    const QString pdf = Pasta() + QLatin1Char('/') + QLatin1String(c.nome) + QStringLiteral(".pdf");
    // Amounts, document numbers and dates are listed as values that must print whole; the long
    // name, being free text, is passed apart.
    const QStringList falhas = TConferenciaImpressa::Imprimir(*r, ImpressoraDesenho(), pdf,
                                                              {kValor, kDocumento, kData}, {kNome});
    // One layout fault can repeat on all the rows, so only the first 30 are shown.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
  }
}

// A value its column cannot hold even narrowed across (no column of free
// text wide enough to give it room) is told as soon as the listing is laid
// out, as a form painted at once tells it: its pages are painted only when
// first shown or printed.
TEST_F(ListagensCabem, ValorSemLugarDitoAoPreparar) {
  // Both engines share the sections base, so the same steps run through a base pointer, once for
  // each kind of master.
  for (const bool mestreEmCaixa : {false, true}) {
    SCOPED_TRACE(mestreEmCaixa);
    TRelatorioSecoes* r = nullptr;
    if (mestreEmCaixa) {
      TImpGenerico04& m = CriarImpGenerico04();
      m.LimparMestre();
      m.DefinirMestre(1, QStringLiteral("Cliente:"), QStringLiteral("cliente"));
      r = &m;
    } else {
      TImpGenerico02& g = CriarImpGenerico02();
      g.Limpar();
      g.MasterLabel->setText(QStringLiteral("Grupo:"));
      g.MasterDb->setToolTip(QStringLiteral("grupo"));
      r = &g;
    }
    Titulos(*r);
    Secoes(*r);
    // These come after Secoes because they replace its first two columns: the document number
    // drops from 150 to 12, and the client from 260 to 60, leaving no free text column wide enough
    // to give up room.
    r->DefinirColuna(1, QStringLiteral("Doc"), 12, QStringLiteral("documento"));
    r->DefinirColuna(2, QStringLiteral("Cliente"), 60, QStringLiteral("cliente"));
    r->Prepare();
    // The number is repeated on every detail row, yet it is reported once.
    EXPECT_EQ(r->NaoImpressos, QStringList{kDocumento});
    // Printed, it is still the one value told.
    const QString pdf = Pasta() + QStringLiteral("/sem-lugar.pdf");
    const QStringList falhas = TConferenciaImpressa::Imprimir(*r, ImpressoraDesenho(), pdf, {kDocumento}, {kNome});
    EXPECT_TRUE(falhas.contains(QStringLiteral("não coube: ") + kDocumento)) << falhas.join(QLatin1Char('\n')).toStdString();
    // Both are deleted so that the next round starts from a new listing; the one not created is
    // null.
    delete ImpGenerico02.data();
    delete ImpGenerico04.data();
  }
}

}  // namespace
