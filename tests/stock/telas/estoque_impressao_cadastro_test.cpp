// The stock listings opened from the product register's print button: the
// register's statement, filter and sort column reach the listing by group.
#include "cadastro_estoque_teste.h"

#include <QListWidget>

#include "platform/aplicacao.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/impgenerico02.h"
#include "shared/vizinhos.h"
#include "stock/telas/estoque_impressao.h"

namespace {

class ImpressaoPeloCadastro : public CadastroEstoqueTela {};

TEST_F(ImpressaoPeloCadastro, ListagemPorGrupoDoBotaoImprimir) {
  TGenericoDb db;
  db.CriaTmpMoviment();
  db.CriaTmpMoviTot();
  db.CriaTmpEmpresaV();
  Sql("insert into empresav (Descricao) values ('LOJA'),('FILIAL')", Nome() + QStringLiteral("tmp"));
  Produto("00001", "LOJA", "Grupo='Bebidas',Saldo=3");
  Produto("00002", "LOJA", "Grupo='BEBIDAS',Saldo=1");
  Produto("00003", "FILIAL", "Grupo='Bebidas'");
  Abrir();
  QStringList textos;
  const auto anterior = Vizinhos().ChamarModulo;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& a) {
    if (entrada != QLatin1String("TEstoqueImpressao.Executar")) return false;
    TEstoqueImpressao janela;
    janela.Preparar(a.value(0), a.value(1), a.value(2));
    janela.CbTipoListagem->setCurrentRow(10);
    try {
      janela.BtSigaClick();
    } catch (const EAbort&) {
    }
    if (!ImpGenerico02) return true;
    for (const auto& folha : ImpGenerico02->Paginas().Folhas)
      for (const auto& t : LerConteudo(*folha).Textos) textos << t.Texto;
    return true;
  };
  Tela->PreviewClick();
  Vizinhos().ChamarModulo = anterior;
  EXPECT_TRUE(textos.contains(QStringLiteral("Listagem por Grupo com Custo")));
  EXPECT_EQ(textos.filter(QStringLiteral("Grupo Bebidas"), Qt::CaseInsensitive).size(), 1) << textos.join('|').toStdString();
  EXPECT_TRUE(textos.contains(QStringLiteral("00001")) && textos.contains(QStringLiteral("00002")));
  EXPECT_FALSE(textos.contains(QStringLiteral("00003")));  // the other company's
  delete PreImprimeNovo.data();
  delete ImpGenerico02.data();
}

}  // namespace
