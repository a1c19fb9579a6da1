// The service-order screen's value rules: the print kinds offered, the
// plate's refused characters, Km by workshop kind, the buttons by kind and
// rights, the counters a new document draws and the price-tier captions.
#include <gtest/gtest.h>

#include "verticals/regras/tela_oficina.h"

using namespace RegrasTelaOs;

TEST(TelaOficina, ListasDeImpressao) {
  // A configured list: roll kinds apart, blank lines dropped, trimmed.
  ListasImpressao l = ListasDeImpressao(QStringLiteral("Serviço Aberto\r\n\r\n  Ordem de Serviço ( Bobina ) \r\n"),
                                        false, {});
  EXPECT_EQ(l.Principal, QStringList{QStringLiteral("Serviço Aberto")});
  EXPECT_EQ(l.Bobina, QStringList{QStringLiteral("Ordem de Serviço ( Bobina )")});
  // None configured: the default list, split the same way.
  l = ListasDeImpressao(QStringLiteral("  \r\n"), false, {QStringLiteral("Minha Nota")});
  EXPECT_EQ(l.Principal.size() + l.Bobina.size(), ImpressoesOficina().size() + 1);
  EXPECT_TRUE(l.Bobina.contains(QStringLiteral("Recibo de Chamado Técnico ( Bobina )")));
  EXPECT_FALSE(l.Principal.contains(QStringLiteral("Ordem de Serviço ( Bobina )")));
  EXPECT_EQ(l.Principal.last(), QStringLiteral("Minha Nota"));
  // The PAF edition whatever was configured; the workshop's own kinds still end the list.
  l = ListasDeImpressao(QStringLiteral("Serviço Aberto"), true, {QStringLiteral("Minha Nota")});
  EXPECT_EQ(l.Principal, (QStringList{QStringLiteral("Modelo único PAF"), QStringLiteral("Minha Nota")}));
  EXPECT_EQ(l.Bobina, (QStringList{QStringLiteral("Ordem de Serviço Externa ( Bobina )"),
                                   QStringLiteral("Recebimento de Equipamento ( Bobina )"),
                                   QStringLiteral("Recibo de Chamado Técnico ( Bobina )")}));
}

TEST(TelaOficina, PlacaKmEBotoes) {
  for (const QChar c : QStringLiteral(".,<>:/-=_#$%&*()[]{} ")) EXPECT_TRUE(CaractereEspecialPlaca(c)) << int(c.unicode());
  for (const QChar c : QStringLiteral("AZ09ç")) EXPECT_FALSE(CaractereEspecialPlaca(c)) << int(c.unicode());
  EXPECT_TRUE(KmVisivel(QStringLiteral("VEICULO")));
  EXPECT_TRUE(KmVisivel(QStringLiteral("moto")));
  EXPECT_FALSE(KmVisivel(QStringLiteral("IMPRESSORA")));
  // A quote without its payment right has no payment button; an order with hers has.
  const auto direitos = [](const QString& d) { return d == QLatin1String("oficinaordemservicolancarpagamento"); };
  EXPECT_FALSE(EstadoDoDocumento(QStringLiteral("3"), direitos).Pagar);
  EXPECT_FALSE(EstadoDoDocumento(QStringLiteral("3"), direitos).HistoricoMuda);
  const EstadoTela os = EstadoDoDocumento(QStringLiteral("0"), direitos);
  EXPECT_TRUE(os.Pagar);
  EXPECT_TRUE(os.Incluir);
  EXPECT_FALSE(os.Converter);
}

TEST(TelaOficina, NumerosDoDocumentoENiveis) {
  const auto colunas = [](const std::vector<NumeroDocumento>& n) {
    QStringList l;
    for (const auto& x : n) l << x.Coluna + ':' + x.Tipo + ':' + x.Tabela;
    return l;
  };
  EXPECT_EQ(colunas(NumerosDoDocumento(QStringLiteral("0"), false)),
            (QStringList{QStringLiteral("numeropaf:DAV:"), QStringLiteral("numero:OS:os")}));
  EXPECT_EQ(colunas(NumerosDoDocumento(QStringLiteral("3"), false)), QStringList{QStringLiteral("numero:OR:os")});
  EXPECT_EQ(colunas(NumerosDoDocumento(QStringLiteral("3"), true)),
            (QStringList{QStringLiteral("numeropaf:DAV:os"), QStringLiteral("numero:OR:os")}));
  EXPECT_EQ(LegendaDoPreco(1, true, QStringLiteral("Venda"), 1250), QStringLiteral("1 - Venda = 1.250,00"));
  EXPECT_EQ(LegendaDoPreco(2, false, QStringLiteral("Revenda"), 3), QString());
  EXPECT_EQ(DireitoExcluir(QStringLiteral("3")), QStringLiteral("oficinaorcamentoexcluir"));
  EXPECT_EQ(DireitoLiberarExclusao(QStringLiteral("3")), QStringLiteral("oficinaOrcamentoExcluir"));
}
