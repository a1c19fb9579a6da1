// The pending orders' analytic listing printed with the longest values its
// fields hold (customers and vehicles at their column sizes, defects and
// remarks of several lines, 100 lines with prices in the millions) and read
// back from the PDF: nothing cut that must print whole, nothing overlapping
// or crossing a rule.
#include "platform/impressora_desenho.h"
#include "support/conferencia_impressa.h"
#include "support/teste.h"
#include "support/valores_longos.h"
#include "verticals/telas/listagem_analitica.h"

namespace {

using namespace ValoresLongos;

class ListagemAnaliticaCabe : public TesteComBanco {};

TEST_F(ListagemAnaliticaCabe, OrdensComOsValoresMaisLongos) {
  Conectar();
  ImpressoraDesenho().Reiniciar();
  const QString numero = kDocumento.left(20);
  const struct {
    const char* nome;
    int ordens, itens;
  } casos[] = {{"listagem-analitica", 2, 50}, {"listagem-analitica-sem-linhas", 3, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TListagemAnalitica r;
    r.NomeEmpresa = kNome;
    for (int i = 0; i < c.ordens; ++i) {
      TListagemAnalitica::Ordem o;
      o.Os.Definir(QStringLiteral("cliente"), kNome);
      o.Os.Definir(QStringLiteral("numero"), numero);
      o.Os.Definir(QStringLiteral("defeitoreclamado"), Texto(200));
      o.Os.Definir(QStringLiteral("observacao"), Texto(200));
      o.Os.Definir(QStringLiteral("data"), kData);
      o.Os.Definir(QStringLiteral("conclusaoservico"), kData);
      o.Os.Definir(QStringLiteral("total"), QStringLiteral("9999999,99"));
      o.Veiculo.Definir(QStringLiteral("placa"), QStringLiteral("ABC-1D23"));
      o.Veiculo.Definir(QStringLiteral("chassi"), QStringLiteral("9BWZZZ377VT004251"));
      o.Veiculo.Definir(QStringLiteral("ano"), QStringLiteral("2026/2027"));
      for (const char* campo : {"modelo", "marca", "cor"}) o.Veiculo.Definir(QLatin1String(campo), Texto(30));
      for (int k = 0; k < c.itens; ++k) {
        RegrasImpressaoOs::Campos item;
        item.Definir(QStringLiteral("codigo"), QStringLiteral("12345678901"));
        item.Definir(QStringLiteral("descricao"), Texto(80));
        item.Definir(QStringLiteral("precovenda"), QStringLiteral("9999999,99"));
        item.Definir(QStringLiteral("qtde"), QStringLiteral("9999,999"));
        item.Definir(QStringLiteral("total"), QStringLiteral("9999999,99"));
        o.Itens.push_back(item);
      }
      r.Ordens.push_back(o);
    }
    const QString pdf = Pasta() + QLatin1Char('/') + QLatin1String(c.nome) + QStringLiteral(".pdf");
    const QStringList falhas =
        TConferenciaImpressa::Imprimir(r, ImpressoraDesenho(), pdf, {kValor, numero, kData}, {kNome});
    EXPECT_TRUE(falhas.isEmpty()) << falhas.mid(0, 30).join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
