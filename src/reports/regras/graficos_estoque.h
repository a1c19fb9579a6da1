// The rules of the management charts: the kinds of the "Estoque" page and
// what each shows, the common filter of the page (document condition, title,
// kinds to process), the slice count of the pies and how a pie keeps its
// largest slices and merges the rest into "Aglutinados", and the shares.
//
// Nothing here raises or touches a database: a share over a zero sum is 0,
// a slice count that is not a number keeps up to 1000 slices, and the filter
// quotes every value it writes into a condition (EscaparSql).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace RegrasGraficos {

// --- the kinds of the "Estoque" page -----------------------------------------
enum class TipoEstoque { Nenhum, Comparativo, MesLinear, MelhorVendedor, MesAno, Dia, Midia, Atividade, Grupo };

// The list's items, sorted as the list shows them.
QStringList ItensEstoque();
// "Movimento por Dia" gives Dia; an unknown text Nenhum.
TipoEstoque TipoDoItem(const QString& item);
QString ItemDoTipo(TipoEstoque tipo);

// The options each kind shows.
struct OpcoesEstoque {
  bool Alvo = false;        // "Por Grupos" / "Por Sub-Grupos"
  bool Foco = false;        // "Valor" / "Quantidade"
  bool Filtro = false;      // the seller
  bool ClienteDiario = false;
  bool Dados = false;       // "Dados a Processar", refilled all ticked
};
OpcoesEstoque OpcoesDoTipo(TipoEstoque tipo);
// The entries of "Dados a Processar".
QStringList ItensDados();

// " Qtde Pedaços no Gráfico de Pizza ": "3" keeps 3; "0", "" or "x" 1000.
int QtdePedacos(const QString& texto);

// --- the common filter ---------------------------------------------------------
struct EmpresaMarcada {
  QString Nome;
  bool Marcada = false;
};

struct EntradaFiltro {
  TipoEstoque Tipo = TipoEstoque::Nenhum;
  QDate Inicio, Fim;
  QString Vendedor;  // empty: every seller (the window trims the list's blank entry)
  bool EmpresasVisiveis = false;
  std::vector<EmpresaMarcada> Empresas;
  bool DadosVisiveis = false;
  QStringList DadosMarcados;  // of ItensDados()
};

struct FiltroGrafico {
  // The document-type part: sale, service order and customer order, or
  // every type but budgets ("3") and orders to suppliers ("9").
  QStringList Tipos;
  bool SemOrcamentoEPedido = false;
  QDate Inicio, Fim;
  QString Vendedor;
  QStringList Empresas;
  QStringList TiposDados;  // "1", "0", "6" of the ticked "Dados a Processar"
  QString TituloGrafico;
  QString CondicaoGrafico;  // "(Tipo=1 or Tipo=0)" from "Dados a Processar"
  // The condition on document headers; `prefixo` ("h.") qualifies each
  // column. FiltroMovimento() is " where " + Condicao().
  QString Condicao(const QString& prefixo = QString()) const;
  QString FiltroMovimento() const { return QStringLiteral(" where ") + Condicao(); }
};
FiltroGrafico MontarFiltro(const EntradaFiltro& entrada);

// --- the rows of the work table and the pies -------------------------------------
struct LinhaGrafico {
  QString MesAno, CustoPrincipal, Indicacao, Empresa, CustoSecundario;
  double Entrada = 0, Saida = 0, Month = 0, Percentual = 0, Percentual1 = 0, Exclui = 0, Saldo = 0,
         MediaEntrada = 0, MediaSaida = 0, ReceitaBruta = 0, Despesas = 0, Comissoes = 0, ReceitaLiquida = 0;
};

extern const char* const kDescontos;      // "Descontos"
extern const char* const kAglutinados;    // "Aglutinados"
extern const char* const kEmBranco;       // "Em Branco"
extern const char* const kSemProduto;     // "Produto não Encontrado"
extern const char* const kSemInformacao;  // "SEM INFORMAÇÃO"

// parte × 100 / soma; 0 over a zero sum.
double Participacao(double parte, double soma);
// The key a label is found by in the work table: its first 30 characters,
// without trailing blanks, in capitals ("Ana " and "ANA" are one row).
QString ChaveRotulo(const QString& rotulo, int largura = 30);
// The row of `rotulo` (CustoPrincipal), appended when missing.
LinhaGrafico& LinhaDoRotulo(std::vector<LinhaGrafico>& linhas, const QString& rotulo);

// Percentual := Entrada's share of the sum of Entrada.
void PercentuaisDeValor(std::vector<LinhaGrafico>& linhas);
// Percentual1 := Saldo's share of the sum of Saldo; Percentual := 100 − it.
void PercentuaisDeQuantidade(std::vector<LinhaGrafico>& linhas);

// The group and subgroup pies: by Entrada, largest first, the first `pedacos`
// rows stay (and "Descontos" wherever it is); the others become one
// "Aglutinados" row with their sums, appended when its Entrada is above 0,
// its shares from the sum of Saldo before the cut.
std::vector<LinhaGrafico> CortarPorEntrada(std::vector<LinhaGrafico> linhas, int pedacos);
// The activity pie and the best seller: rows already ranked; the rows after
// the first `pedacos` are merged as above.
std::vector<LinhaGrafico> AglutinarApos(std::vector<LinhaGrafico> linhas, int pedacos);

// --- the entry/exit comparison ---------------------------------------------------
// An item of these kinds is an exit ("0", "1", "5", "6") or an entry ("2", "4", "7").
bool TipoSaida(const QString& tipo);
bool TipoEntrada(const QString& tipo);

// --- drawing ---------------------------------------------------------------------
struct SerieEstoque {
  QString Nome;  // "Series1" (pie), "Series8", "Series9" (bars), "Series2", "Series5" (lines)
  bool Pizza = false;
  QString Titulo;
  QString Rotulo;  // column of the labels
  QString Valor;   // column of the values
  bool Linha = false;
};
struct DesenhoEstoque {
  std::vector<SerieEstoque> Series;
  QString Ordem;  // how the rows are read ("order by MesAno")
};
// What the chart of a kind shows: `valor` is "Valor" ticked (else
// "Quantidade"), `porGrupos` "Por Grupos" (else "Por Sub-Grupos").
DesenhoEstoque DesenhoDoTipo(TipoEstoque tipo, bool valor, bool porGrupos = true);
// The value of a column of a row by name (case ignored).
double ValorDaColuna(const LinhaGrafico& l, const QString& coluna);
QString TextoDaColuna(const LinhaGrafico& l, const QString& coluna);

// "(De 01/03/2026 até 31/03/2026 Total R$ 1.234,50)"; without `comTotal` the
// total part is left out.
QString SubTitulo(const QDate& inicio, const QDate& fim, bool comTotal = false, const QString& moeda = QString(),
                  double total = 0, int decimais = 2);

}  // namespace RegrasGraficos
