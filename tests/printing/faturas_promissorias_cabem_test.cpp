// The movement document's promissory notes and its duplicates (the bills on
// the stored bill layout and the complete service bill) printed with the
// longest values their fields hold and read back from the PDF: nothing cut,
// overlapping or crossing a rule, every amount, date and number whole.
#include "platform/impressora_desenho.h"
#include "printing/fatura.h"
#include "printing/fatura_especial.h"
#include "printing/dados/nota_promissoria_dados.h"
#include "printing/impressao_teste.h"
#include "printing/nota_promissoria.h"
#include "printing/relatorio_layout.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/conferencia_impressa.h"
#include "support/valores_longos.h"

namespace {

using namespace ValoresLongos;

// The tests share one path: fill a report, pass it to Conferir, and expect an empty list back. The
// notes and the service bill get their data in memory, while the movement's duplicates go through
// the local tables made in SetUp.
class FaturasCabem : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaLocConfigDp(Proceda.get());
    db.CriaLocImpDup(Proceda.get());
    // Currency, country and decimals are fixed here so that the printed wording and rows do not
    // depend on what the workstation holds. The country matters most for the service bill, whose
    // tax rows are printed for BRASIL.
    Proceda->Moeda.Text = QStringLiteral("R$");
    Proceda->GlobalPais.Text = QStringLiteral("BRASIL");
    Proceda->Decimais.Text = QStringLiteral("2");
  }
  // Prints `r` to a PDF in the test's folder and returns one text per failure, so empty means
  // passed. `inteiros` takes the amounts, dates and numbers that must be found whole; `cortaveis`
  // takes the long free texts and amounts in words.
  QStringList Conferir(TRelatorio& r, const QString& nome, const QStringList& inteiros,
                       const QStringList& cortaveis) {
    return TConferenciaImpressa::Imprimir(r, ImpressoraDesenho(), Pasta() + QLatin1Char('/') + nome + ".pdf",
                                          inteiros, cortaveis);
  }
};

// The amount 9.999.999,99 written out. It serves both the note's column and the bill's titles, and
// goes into the list of long texts in both tests.
const QString kExtenso = QStringLiteral(
    "NOVE MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS");

// Three notes on the built-in template, every column at its longest.
TEST_F(FaturasCabem, NotasPromissoriasComOsValoresMaisLongos) {
  const QStringList colunas = TNotaPromissoriaDados::Colunas();
  QMap<QString, QString> v = {{"documento", "VN-0000012345/26-F01"},  // 20, as the column holds
                              {"valorreal", kValor},
                              {"cliente", Texto(80)},
                              {"datadocumento", kData},
                              {"diavencimento", "30"},
                              {"mesvencimento", "Fevereiro"},
                              {"anovencimento", "2026"},
                              {"valorextenso", kExtenso},
                              {"datadevencimento", kData},
                              {"emitentenome", Texto(80)},
                              {"emitentecpf", "12.345.678/0001-95"},
                              {"emitenteendereco", Texto(150)},
                              {"empresanome", Texto(80)},
                              {"empresacpf", "12.345.678/0001-95"},
                              {"empresaendereco", Texto(150)}};
  QStringList linha;
  // The cells follow the order of Colunas(), not that of the map. A column missing from the map
  // becomes an empty cell without any error, so a new column needs its long value added above to
  // be tested.
  for (const QString& c : colunas) linha << v.value(c);
  // Three copies of the same row, one for each note. The layout report is given just the address
  // of `dados`, which is declared before `r` and therefore destroyed after it.
  TDadosTabelaRelatorio dados(colunas, std::vector<QStringList>(3, linha));
  TRelatorioLayout r;
  r.Layout = LerLayoutRelatorio(TRelNotaPromissoria::Modelo());
  r.Dados = &dados;
  r.Valores = {{QStringLiteral("TituloPrincipal"), QStringLiteral("Notas Promissórias")}};
  const QStringList falhas =
      Conferir(r, "nota-promissoria", {v["documento"], kValor, kData, "12.345.678/0001-95", "Fevereiro"},
               {Texto(150), kExtenso});
  // The message is limited to the first 30 failures, because one badly placed field can fail on
  // every row.
  EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join('\n').toStdString();
}

// The bills the movement screen writes into the work table, on the layout a
// fresh workstation stores, three to a page length.
TEST_F(FaturasCabem, DuplicatasDoMovimentoNoLayoutGuardado) {
  // The values are SQL literals, which is why the texts carry their own single quotes inside the
  // C++ strings. The last argument asks for three rows.
  InserirLinhasLongas(Proceda->VarnelLocal, QStringLiteral("impdup"),
                      {{"numeronota", "'99999999'"},
                       {"cpfcgc", "'12.345.678/0001-95'"},
                       {"cep", "'12345-678'"},
                       {"uf", "'SP'"},
                       {"fonefax", "'(99) 99999-9999 / (99) 99999-9999'"},
                       {"inscricaoestadual", "'123.456.789.012'"},
                       {"fatura", "'VN-00000123/26-ABC'"},
                       {"duplicata", "'VN-000123/26-F0001'"}},
                      3);
  TQrNotaFatura faturas;
  // The layout is read through the same local connection that received the rows, and it has to be
  // loaded before Conferir prints.
  faturas.ConfigNota(Proceda->VarnelLocal);
  const QStringList falhas =
      Conferir(faturas, "duplicatas-movimento",
               {kValor, kData, "12.345.678/0001-95", "VN-00000123/26-ABC", "VN-000123/26-F0001", "123.456.789.012"},
               {Texto(200), Texto(60), Texto(30)});
  EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join('\n').toStdString();
}

// The complete service bill of a document with two titles, 100 services.
TEST_F(FaturasCabem, FaturaDeServicosComOsValoresMaisLongos) {
  TFaturaEspecial f;
  f.QrDados = f.QrMensagem = kNome;
  f.QrCNPJ = QStringLiteral("12.345.678/0001-95");
  f.QrNatureza = Texto(30);
  f.QRMemo1 = Texto(400);
  f.Total = kValor;
  for (const char* c : {"fantasia", "nome", "endereco"}) f.Cliente.insert(c, kNome);
  for (const char* c : {"bairro", "cidade"}) f.Cliente.insert(c, Texto(30));
  for (const char* c : {"fonecomercial", "foneresidencial"}) f.Cliente.insert(c, "(99) 99999-9999");
  f.Cliente.insert("inscricaoestadual", "123.456.789.012");
  f.Cliente.insert("inscricaomunicipal", "123.456.789.012");
  f.Cliente.insert("estado", "SP");
  f.Cliente.insert("cep", "12345-678");
  f.CpfCnpj = QStringLiteral("12.345.678/0001-95");
  // The cells are positional: title number, invoice, date, amount, amount in words, four
  // deductions and the net amount. Swapping two of them still compiles, since all are texts.
  for (int i = 1; i <= 2; ++i)
    f.Titulos.push_back({QStringLiteral("0000012345/2026-ABCD"), kDocumento, kData, kValor, kExtenso, kValor, kValor,
                         kValor, kValor, kValor});
  // One hundred copies of a two-cell row, description and then price, so the service list is
  // tested with many long lines as well as wide ones.
  f.Itens = std::vector<QStringList>(100, {Texto(200), kValor});
  const QStringList falhas = Conferir(f, "fatura-servicos", {kValor, kData, kDocumento, "12.345.678/0001-95"},
                                      {kNome, Texto(400), Texto(200), Texto(30), kExtenso});
  EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join('\n').toStdString();
}

}  // namespace
