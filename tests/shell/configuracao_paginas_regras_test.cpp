// The rules of the configuration window's page editors: the printing and
// conversion catalogues, the ticks of a movement kind, the scale and reader
// serial choices, the text-import layout lines and the small checks.
#include <gtest/gtest.h>

#include <QSet>

#include "shell/configuracao_paginas_regras.h"

namespace {

// Flattens items to their texts in list order, either all of them or just the ticked ones, so that
// results compare as plain string lists.
QStringList textos(const std::vector<ItemTipo>& itens, bool soMarcados = false) {
  QStringList l;
  for (const ItemTipo& i : itens)
    if (!soMarcados || i.Marcado) l << i.Texto;
  return l;
}

TEST(CatalogosDeImpressao, TamanhoOrdemETiposSeparados) {
  const QStringList& c = CatalogoImpressao();
  EXPECT_EQ(c.size(), 178);
  // A set drops repeats, so an equal size means no entry occurs twice.
  EXPECT_EQ(QSet<QString>(c.begin(), c.end()).size(), 178);
  // Neighbours are compared without regard to case, so the order is alphabetical as a reader sees
  // it and not by character code.
  for (int i = 1; i < c.size(); ++i) EXPECT_LE(c[i - 1].compare(c[i], Qt::CaseInsensitive), 0) << c[i].toStdString();
  EXPECT_TRUE(c.contains(QStringLiteral("[Cancelada] Nota Simples A4")));
  // The four plain notes exist for every kind but the dispatch.
  for (const char* nota : {"Nota Simples A4", "Nota Simples A5", "Nota Simples A5 Letter", "Nota Simples Carta"}) {
    int tipos = 0;
    // Each match adds 1. The "] " in front ties the match to the whole layout name after the kind,
    // and endsWith keeps "Nota Simples A5" from also counting "Nota Simples A5 Letter".
    for (const QString& e : c) tipos += e.endsWith(QStringLiteral("] ") + QString::fromUtf8(nota));
    EXPECT_EQ(tipos, 22) << nota;
  }
  // "Compra" never lists the layouts of "Compra Consignada".
  const QStringList compra = textos(ItensDoTipo(c, QStringLiteral("Compra"), QString(), {}));
  const QStringList consignada = textos(ItensDoTipo(c, QStringLiteral("Compra Consignada"), QString(), {}));
  EXPECT_FALSE(compra.contains(QStringLiteral("Recibo")));
  EXPECT_TRUE(consignada.contains(QStringLiteral("Recibo")));
  // The closing bracket in each filter keeps the two kinds apart. Equal sums mean that neither
  // list lost a layout or borrowed one from the other.
  EXPECT_EQ(compra.size() + consignada.size(),
            c.filter(QStringLiteral("[Compra]")).size() + c.filter(QStringLiteral("[Compra Consignada]")).size());
  EXPECT_EQ(CatalogoConversao().size(), 20);
  EXPECT_EQ(TiposMovimentacao().size(), 20);
}

// Follows the ticks through a full cycle: read from the stored text, changed for one kind, joined
// as stored, and read again.
TEST(CatalogosDeImpressao, MarcasDeUmTipo) {
  const QStringList& c = CatalogoImpressao();
  // Empty stored text: everything ticked.
  const auto venda = ItensDoTipo(c, QStringLiteral("Venda"), QString(), {});
  EXPECT_EQ(textos(venda, true), textos(venda));
  // Unticking "Recibo" of "Venda" keeps only the ticked layouts of "Venda".
  QStringList marcados = textos(venda);
  marcados.removeAll(QStringLiteral("Recibo"));
  // Takes bare layout names and puts the kind in front of each, so "B" under "Venda" is stored as
  // "[Venda] B".
  const QStringList gravadas = TrocarItensDoTipo({}, QStringLiteral("Venda"), marcados);
  EXPECT_EQ(gravadas.size(), venda.size() - 1);
  const QString texto = gravadas.join(QStringLiteral("\r\n"));
  // The layout is still listed after the change; what it loses is its tick.
  EXPECT_FALSE(textos(ItensDoTipo(c, QStringLiteral("Venda"), texto, gravadas), true).contains(QStringLiteral("Recibo")));
  // The stored text is no longer empty, so the "everything ticked" rule is off, and a kind without
  // lines of its own has no ticks.
  EXPECT_TRUE(textos(ItensDoTipo(c, QStringLiteral("Compra"), texto, gravadas), true).isEmpty());
  // Stored lines compare trimmed and in capitals.
  EXPECT_EQ(textos(ItensDoTipo(c, QStringLiteral("Venda"), QStringLiteral("x"), {QStringLiteral(" [VENDA] RECIBO ")}), true),
            QStringList{QStringLiteral("Recibo")});
  // A tick replaces only the lines of its kind.
  EXPECT_EQ(TrocarItensDoTipo({QStringLiteral("[Compra] Recibo"), QStringLiteral("[Venda] A")}, QStringLiteral("Venda"),
                              {QStringLiteral("B")}),
            (QStringList{QStringLiteral("[Compra] Recibo"), QStringLiteral("[Venda] B")}));
}

// The choices offered and the defaults set for a model have to agree: Toledo hides the stop bits
// and gets three defaults, while the MF-C 30 shows them and gets four.
TEST(Balanca, EscolhasEPadroesPorModelo) {
  const EscolhasBalanca toledo = EscolhasDaBalanca(QStringLiteral("Toledo"));
  EXPECT_TRUE(toledo.Muda);
  EXPECT_FALSE(toledo.MostrarStopBits);
  EXPECT_EQ(toledo.Baud, (QStringList{QStringLiteral("0 - 2400"), QStringLiteral("1 - 4800"), QStringLiteral("2 - 9600")}));
  EXPECT_EQ(PadroesBalanca(QStringLiteral("Toledo")),
            (std::vector<std::pair<QString, QString>>{{QStringLiteral("balancabaudrate"), QStringLiteral("0 - 2400")},
                                                      {QStringLiteral("balancadatabits"), QStringLiteral("1 - 8")},
                                                      {QStringLiteral("balancaparity"), QStringLiteral("0 - Nula")}}));
  const EscolhasBalanca mf = EscolhasDaBalanca(QStringLiteral("Filizola MF-C 30"));
  EXPECT_TRUE(mf.MostrarStopBits);
  EXPECT_EQ(mf.Baud.size(), 9);
  EXPECT_EQ(PadroesBalanca(QStringLiteral("Filizola MF-C 30")).size(), 4u);
  // The speed is the first default of the list, and its text must match this model's own wording,
  // not Toledo's "2 - 9600".
  EXPECT_EQ(PadroesBalanca(QStringLiteral("Filizola BP15")).front().second, QStringLiteral("3 - cbr9600"));
  // Other models keep the lists and set no defaults.
  EXPECT_FALSE(EscolhasDaBalanca(QStringLiteral("C&F P15")).Muda);
  EXPECT_TRUE(PadroesBalanca(QStringLiteral("C&F P15")).empty());
}

// The second argument is the fallback for a text that is not among the choices: "4800" wins over
// 9600, but "19200" is not accepted and gives back 4800.
TEST(LeitorSerial, PortaDeTeste) {
  EXPECT_EQ(VelocidadeLeitor(QStringLiteral("4800"), 9600), 4800);
  EXPECT_EQ(VelocidadeLeitor(QStringLiteral("19200"), 4800), 4800);
  EXPECT_EQ(DataBitsLeitor(QStringLiteral("7"), 8), 7);
  // The result is a code and not the number typed: "1,5" gives 3, while the text "3" is no choice
  // and falls back to 2.
  EXPECT_EQ(StopBitsLeitor(QStringLiteral("1,5"), 1), 3);
  EXPECT_EQ(StopBitsLeitor(QStringLiteral("3"), 2), 2);
  const QString lido = TextoLidoLeitor(QStringLiteral("78 91\r\n234"));
  // Blanks and line breaks are dropped from the reading and the rest is padded to a fixed width: 7
  // digits and 43 spaces make 50.
  EXPECT_EQ(lido.size(), 50);
  EXPECT_EQ(lido.trimmed(), QStringLiteral("7891234"));
}

TEST(LayoutImportacao, EntradaColunaFixa) {
  const QString e = EntradaLayout(QStringLiteral("Fantasia"), 5, 30);
  // The name is put in lower case and padded so that the bracket always starts at index 27: 10
  // characters of "(fantasia)" plus 17 spaces. The bracketed part adds 17 more, 44 in all.
  EXPECT_EQ(e, QStringLiteral("(fantasia)") + QString(17, QLatin1Char(' ')) + QStringLiteral("[Ini=005 Fim=030]"));
  EXPECT_EQ(e.size(), 44);
  EXPECT_EQ(e.indexOf(QLatin1Char('[')), 27);  // character 28
  QString coluna;
  int posicao = 0, comprimento = 0;
  ASSERT_TRUE(LerEntradaLayout(e, &coluna, &posicao, &comprimento));
  EXPECT_EQ(coluna, QStringLiteral("fantasia"));
  EXPECT_EQ(posicao, 5);
  // Fim carries the length and not the last position: position 5 with length 30 is written as
  // Fim=030 and read back as 30.
  EXPECT_EQ(comprimento, 30);
}

// Reads a layout into entries and builds it again, first from an empty text and then from one with
// a discard line.
TEST(LayoutImportacao, LeituraEMontagem) {
  const QStringList colunas = {QStringLiteral("recno"), QStringLiteral("Codigo"), QStringLiteral("fantasia"),
                               QStringLiteral("cidade")};
  // An empty layout lists every column but recno, none ticked.
  QString descartar = QStringLiteral("x");
  const auto vazio = EntradasDoLayout(colunas, QString(), &descartar);
  ASSERT_EQ(vazio.size(), 3u);
  EXPECT_TRUE(descartar.isEmpty());
  for (const ItemTipo& i : vazio) {
    EXPECT_FALSE(i.Marcado);
    EXPECT_TRUE(i.Texto.endsWith(QStringLiteral("[Ini=000 Fim=000]")));
  }
  // Unticked entries are not written, so a layout in which nothing was chosen stays empty.
  EXPECT_TRUE(MontarLayout(QString(), vazio).isEmpty());
  // A discard line and one entry: the other columns are not listed.
  const QString layout = QStringLiteral("descartar[TOTAL,RODAPE]\r\n") + EntradaLayout(QStringLiteral("fantasia"), 1, 40);
  const auto lidas = EntradasDoLayout(colunas, layout, &descartar);
  ASSERT_EQ(lidas.size(), 1u);
  EXPECT_TRUE(lidas[0].Marcado);
  EXPECT_EQ(lidas[0].Texto, EntradaLayout(QStringLiteral("fantasia"), 1, 40));
  EXPECT_EQ(descartar, QStringLiteral("TOTAL,RODAPE"));
  // The rebuilt text equals the original exactly: discard line first, CRLF between lines, none
  // after the last.
  EXPECT_EQ(MontarLayout(descartar, lidas), layout);
  // Refusals of position and length.
  EXPECT_FALSE(ErroPosicaoLayout(0).isEmpty());
  EXPECT_FALSE(ErroComprimentoLayout(-2).isEmpty());
  EXPECT_FALSE(ErroPosicaoLayout(1000).isEmpty());
  EXPECT_TRUE(ErroComprimentoLayout(999).isEmpty());
}

TEST(OutrasRegras, ReplicacaoImpressaoExtraAtividadesContrato) {
  // The default name is the last folder of the path, with either kind of slash, ignoring one at
  // the end and keeping the case.
  EXPECT_EQ(BancoPadraoReplicacao(QStringLiteral("\\Varnel")), QStringLiteral("Varnel"));
  EXPECT_EQ(BancoPadraoReplicacao(QStringLiteral("/home/loja/varnel/")), QStringLiteral("varnel"));
  // A folder name of 40 letters is cut to 30.
  EXPECT_EQ(BancoPadraoReplicacao(QStringLiteral("\\") + QString(40, QLatin1Char('a'))).size(), 30);
  // The module is accepted whatever its case, but just for certain modules: "Estoque" is refused.
  EXPECT_TRUE(ModuloImpressaoExtraAceito(QStringLiteral("venda")));
  EXPECT_TRUE(ModuloImpressaoExtraAceito(QStringLiteral("Produção")));
  EXPECT_FALSE(ModuloImpressaoExtraAceito(QStringLiteral("Estoque")));
  // An empty result means the line is valid. The title is checked as well as the S or N flag, and
  // each has its own message.
  EXPECT_EQ(ErroLinhaImpressaoExtra(QStringLiteral("Venda"), QString(), QStringLiteral("n"), QStringLiteral("S")),
            QStringLiteral(", o título do formulário deve ser preenchido !!!"));
  EXPECT_EQ(ErroLinhaImpressaoExtra(QStringLiteral("Venda"), QStringLiteral("t"), QStringLiteral("n"), QStringLiteral("X")),
            QStringLiteral(", Ativo tem que ser [ S ou N ] !!!"));
  EXPECT_TRUE(ErroLinhaImpressaoExtra(QStringLiteral("Venda"), QStringLiteral("t"), QStringLiteral("n"), QStringLiteral("N")).isEmpty());
  // An activity that is part of a listed one counts as listed.
  EXPECT_TRUE(AtividadeJaListada({QStringLiteral("COMERCIO VAREJISTA")}, QStringLiteral("VAREJISTA")));
  EXPECT_FALSE(AtividadeJaListada({QStringLiteral("COMERCIO")}, QStringLiteral("INDUSTRIA")));
  // The stored text replaces a 1 when there is one, and an empty text leaves the 1 in place. A 3
  // stands even though the text says 2.
  EXPECT_EQ(CabecalhoContrato(1, QStringLiteral("2")), 2);
  EXPECT_EQ(CabecalhoContrato(1, QString()), 1);
  EXPECT_EQ(CabecalhoContrato(3, QStringLiteral("2")), 3);
  EXPECT_EQ(ContadoresPagina().size(), 38u);
}

}  // namespace
