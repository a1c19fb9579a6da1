// Every label layout printed with the longest values its texts hold and
// read back from the PDF: each text within its own box on the sticker,
// nothing overlapping, codes and prices whole, and every queued label there.
#include <QTemporaryDir>

#include "platform/impressora_desenho.h"
#include "stock/regras/etiquetas_layout.h"
#include "stock/telas/imp_codigo_barra.h"
#include "support/conferencia_impressa.h"
#include "support/teste.h"

namespace {

const QString kDescricaoLongaEtiqueta =
    QStringLiteral("CAMISETA POLO ALGODÃO PIMA MANGA CURTA ESTAMPA ÁRVORE AÇAÍ "
                   "GG"); // 60 characters
const QString kTextoExtraEtiqueta =
    QStringLiteral("COLEÇÃO PRIMAVERA VERÃO ÍNDIGO"); // 30 characters

} // namespace

TEST(EtiquetasImpressas, TodosOsLayoutsCabemNasEtiquetas) {
  using namespace RegrasEtiquetas;
  TConfigEtiqueta config;
  config.QtdeColunas = 4;
  config.AlturaBarra = 43;
  config.ComprimentoBarra = 170;
  config.DistanciaBarras = 15;
  config.AlturaEtiqueta = 110;
  config.ImprimePreco = config.ImprimeNomeBarra = true;
  // Five products, one label each: rows of two, three, four or six slots
  // all leave one on a row of its own.
  std::vector<TItemEtiqueta> fila;
  for (int i = 0; i < 5; ++i) {
    TItemEtiqueta item;
    item.Codigo = QStringLiteral("9876543210") + QString::number(i);
    item.CodigoFornecedor = QStringLiteral("FAB-ABCDEFGH-1234567%1").arg(i);
    item.Descricao = kDescricaoLongaEtiqueta;
    item.Local = item.Extra1 = item.Extra2 = item.Extra3 = item.Grupo =
        item.GradeDesc1 = item.GradeDesc2 = kTextoExtraEtiqueta;
    item.Precos = {9999999.99, 9999999.99, 9999999.99, 9999999.99};
    item.Qtde = 1;
    fila.push_back(item);
  }
  const QString fantasia =
      QStringLiteral("SUPERMERCADO SÃO JOÃO DA BOA VISTA ÁGUA");
  const struct {
    QString tipo;
    TOpcoesEtiqueta opcoes;
  } casos[] = {
      {kGenerica, {}},
      {kGenerica,
       [] {
         TOpcoesEtiqueta o;
         o.CodigoFabrica = true;
         return o;
       }()},
      {kVariosPrecos, {}},
      {kJet2Linhas,
       [] {
         TOpcoesEtiqueta o;
         o.MostrarExtra = false;
         return o;
       }()},
      {kJet3Linhas,
       [] {
         TOpcoesEtiqueta o;
         o.FontePreco = 12;
         return o;
       }()},
      {kJet3LinhasII, {}},
      {kJet3LinhasGrade, {}},
      {kJet3BarrasGrade, {}},
      {kJet2Colunas, {}},
  };
  QTemporaryDir pasta;
  int n = 0;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.tipo.toStdString());
    bool ok = false;
    // "Vários Preços" stacks four price rows under the barcode: its labels
    // are taller.
    TConfigEtiqueta configuracao = config;
    if (c.tipo == kVariosPrecos)
      configuracao.AlturaEtiqueta = 200;
    TFolhaEtiqueta folha = FolhaDoTipo(c.tipo, configuracao, c.opcoes, &ok);
    ASSERT_TRUE(ok);
    std::vector<QMap<QString, QString>> linhas;
    for (const TLinhaEtiquetas &l :
         MontarLinhas(fila, c.tipo, config.QtdeColunas, fantasia)) {
      QMap<QString, QString> m;
      for (const auto &[coluna, valor] : ColunasLinha(l))
        m.insert(coluna.toLower(), valor.toString());
      linhas.push_back(m);
    }
    TImpCodigoBarra relatorio(folha, linhas);
    const QString nome = QStringLiteral("etiquetas-%1").arg(++n);
    const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
    // Each text's cell is its own box on every band the page can hold.
    const auto celulas = [&folha](TConferenciaImpressa &lido) {
      const double pt = 72.0 / 96.0;
      const int passo =
          folha.AlturaBanda + std::max(0, folha.AlturaEntreLinhas);
      for (int p = 1; p <= lido.Paginas(); ++p)
        for (int y = folha.MargemTopo;
             y < lido.Folhas[size_t(p - 1)].Altura / pt; y += passo) {
          for (const TElementoEtiqueta &e : folha.Elementos)
            lido.Celulas[p].emplace_back((folha.MargemEsquerda + e.Left) * pt,
                                         (y + e.Top) * pt, e.Width * pt,
                                         e.Height * pt);
          if (folha.AlturaEntreLinhas > 0)
            lido.Celulas[p].emplace_back(
                folha.MargemEsquerda * pt, (y + folha.AlturaBanda) * pt,
                folha.LarguraBanda * pt, folha.AlturaEntreLinhas * pt);
        }
    };
    // Every queued label, by its code, and its price whole.
    QStringList inteiros{c.tipo == kJet2Colunas
                             ? QStringLiteral("9.999.999,99")
                             : QStringLiteral("R$9.999.999,99")};
    for (const TItemEtiqueta &item : fila)
      inteiros << item.Codigo;
    const QStringList falhas = TConferenciaImpressa::Imprimir(
        relatorio, ImpressoraDesenho(), pdf, inteiros,
        {kDescricaoLongaEtiqueta, kTextoExtraEtiqueta, fantasia}, celulas);
    EXPECT_TRUE(falhas.isEmpty())
        << falhas.mid(0, 20).join(QLatin1Char('\n')).toStdString();
  }
}
