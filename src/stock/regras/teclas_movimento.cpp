/*
 * Turns typed keys, column names and captions into plain answers: a replacement character, a
 * button name, an Enter action or a filled Busca. The search functions test their cases from top
 * to bottom and stop at the first match, and nullopt means the key opens nothing there. Table
 * searches are built by pesquisa and then adjusted field by field. No state is kept between calls,
 * so an answer depends on the arguments alone.
 */
#include "stock/regras/teclas_movimento.h"

#include <QList>
#include <algorithm>
#include <cmath>

#include "platform/banco.h"

namespace RegrasTeclasMovimento {
namespace {

// Case is ignored, so "DESCRICAO" in EnterItens and "descricao" in BuscaItem match the same
// column.
bool igual(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Fields not set here keep the defaults of Busca, among them Avanco 1, LinhaAntes false and an
// empty Retorno. The texts are read as UTF-8 because the titles carry accents.
Busca pesquisa(const char* tabela, const char* coluna1, const char* titulo, const char* destino,
               const char* coluna2 = "", const char* coluna3 = "", const QString& condicao = {}) {
  Busca b;
  b.Tabela = QString::fromUtf8(tabela);
  b.Coluna1 = QString::fromUtf8(coluna1);
  b.Coluna2 = QString::fromUtf8(coluna2);
  b.Coluna3 = QString::fromUtf8(coluna3);
  b.Titulo = QString::fromUtf8(titulo);
  b.Destino = QString::fromUtf8(destino);
  b.Condicao = condicao;
  return b;
}

}  // namespace

QChar TrocaDecimal(QChar tecla, bool colunaItem, bool campoDecimal) {
  if (tecla != QLatin1Char('.') && tecla != QLatin1Char(',')) return tecla;
  // Tested before campoDecimal, which would otherwise turn '.' into ',' on the item column.
  if (colunaItem) return QLatin1Char('.');
  if (tecla == QLatin1Char('.') && campoDecimal) return QLatin1Char(',');
  return tecla;
}

QString BotaoDoAtalho(QChar letra) {
  static const QList<std::pair<char, const char*>> atalhos = {
      {'D', "FiltroOff"}, {'N', "BtClonar"},     {'P', "ComoPagar"}, {'C', "BtConverter"},
      {'S', "BtGravar"},  {'W', "PreviewGeral"}, {'E', "BtExcluir"}, {'L', "Cancelar"},
  };
  for (const auto& [tecla, botao] : atalhos)
    if (letra.toUpper() == QLatin1Char(tecla)) return QString::fromLatin1(botao);
  return {};
}

AcaoEnter EnterDocumentos(int coluna, int colunas) {
  // With 10 columns, 0 to 7 step right, while 8 and 9 both jump to the items.
  return coluna < colunas - 2 ? AcaoEnter::ProximaColuna : AcaoEnter::IrParaItens;
}

AcaoEnter EnterItens(const QString& campo, bool descricaoVazia, int coluna, int colunas, bool temParcelas,
                     bool vendaPaga) {
  // Comes before the position test, since an empty description has to cancel the line even when
  // more columns follow.
  if (igual(campo, "DESCRICAO") && descricaoVazia) return AcaoEnter::CancelarLinha;
  if (coluna < colunas - 1) return AcaoEnter::ProximaColuna;
  // Reached on the last column only: a document with instalments gets another line just when
  // vendaPaga is true.
  return !temParcelas || vendaPaga ? AcaoEnter::NovaLinha : AcaoEnter::Nenhuma;
}

std::optional<Busca> BuscaDocumento(bool f4, const QString& campo, const QString& legenda) {
  if (f4) {
    if (!igual(campo, "vendedor")) return std::nullopt;
    return pesquisa("Revenda", "Fantasia", "Relação de Revendas", "vendedor", "Estado", "RazaoSocial",
                    CondicaoDemitidos);
  }
  if (igual(campo, "natureza")) return pesquisa("Natureza", "Codigo", "Natureza da Operação", "natureza", "Descricao");
  if (igual(campo, "placa") && legenda == QStringLiteral("Devolução Venda Consignada"))
    return pesquisa("Venda", "Numero", "Vendas Consignadas", "placa", "Empresa", "Cliente",
                    QStringLiteral("where Tipo='A'"));
  if (igual(campo, "destinatario")) {
    Busca b;
    b.Tipo = TipoBusca::ContaCliente;
    b.Destino = QStringLiteral("destinatario");
    return b;
  }
  if (igual(campo, "empresa")) {
    Busca b = pesquisa("EmpresaV", "Descricao", "Empresas do Grupo", "empresa");
    b.Banco = QStringLiteral("tmp");
    b.Avanco = 3;
    return b;
  }
  if (igual(campo, "vendedor"))
    return pesquisa("Vendedor", "Nome", "Relação de Funcionários", "vendedor", "Tipo", "", CondicaoDemitidos);
  return std::nullopt;
}

std::optional<Busca> BuscaCliente(bool f4, const QString& legenda, const QString& rotulo) {
  Busca conta;
  conta.Destino = QStringLiteral("cliente");
  // This case ignores the label, so it must precede the label tests.
  if (f4 && legenda == QStringLiteral("Orçamento")) {
    conta.Tipo = TipoBusca::ContaPotencial;
    return conta;
  }
  if (!f4 && (rotulo.contains(QStringLiteral("Cliente [ F3 ]")) || rotulo.contains(QStringLiteral("Cliente [F3]")))) {
    conta.Tipo = TipoBusca::ContaCliente;
    return conta;
  }
  // From here the label alone decides, whichever key was pressed.
  if (rotulo.contains(QStringLiteral("Fornecedor [ F3 ]")))
    return pesquisa("Fornec", "Fantasia", "Relação de Fornecedores", "cliente");
  if (rotulo.contains(QStringLiteral("Revenda [F4]"))) return pesquisa("Revenda", "Fantasia", "Relação de Revendas", "cliente");
  return std::nullopt;
}

std::optional<Busca> BuscaItem(bool f4, const QString& campo, const QString& legenda, const QString& codigo,
                               const QString& empresa, const QString& hojeSql, bool multiEmpresa) {
  if (f4) {
    if (!igual(campo, "vendedor")) return std::nullopt;
    return pesquisa("Revenda", "Fantasia", "Relação de Revendas", "vendedor", "Estado", "RazaoSocial",
                    CondicaoDemitidos);
  }
  // This caption is settled here, so no column of such a document reaches the general searches
  // below.
  if (legenda == QStringLiteral("Devolução Venda Consignada")) {
    if (!igual(campo, "codigo")) return std::nullopt;
    Busca b = pesquisa("detx", "Codigo", "", "classificacaofiscal", "Qtde", "descricao");
    b.Tipo = TipoBusca::ItensConsignados;
    b.Banco = QStringLiteral("tmp");
    b.Retorno = QStringLiteral("classificacaofiscal");
    b.LinhaAntes = true;
    return b;
  }
  std::optional<Busca> b;
  if (igual(campo, "descricao") || igual(campo, "codigo")) {
    Busca produto;
    produto.Tipo = TipoBusca::Produto;
    produto.Destino = QStringLiteral("codigo");
    // Returning at once skips the LinhaAntes set at the end; the Produto type itself stands for
    // adding a line first.
    return produto;
  }
  if (igual(campo, "unidade")) {
    b = pesquisa("Unidade", "descricao", "Unidade Relacionada", "unidade", "unidade", "relacao");
    b->Avanco = 0;
  } else if (igual(campo, "ipicst")) {
    b = pesquisa("ipi", "Codigoipi", "Situação tributária do IPI", "ipicst", "DescricaoIpi");
    b->Direito = QStringLiteral("ipiver");
  } else if (igual(campo, "sittrib")) {
    b = pesquisa("tributo", "Codigo", "Situação tributária", "SITTRIB", "Descricao");
    b->Direito = QStringLiteral("vertributo");
  } else if (igual(campo, "lote")) {
    // Both values sit inside SQL quotes and are escaped for that; hojeSql arrives already quoted
    // and is appended as it is.
    QString condicao = QStringLiteral("where Codigo='") + EscaparSql(codigo) + QStringLiteral("' and Empresa='") +
                       EscaparSql(empresa) + QLatin1Char('\'');
    // A purchase may pick an expired lot; other captions see only lots valid today or later.
    if (legenda != QStringLiteral("Compra")) condicao += QStringLiteral(" and validade>=") + hojeSql;
    b = pesquisa("Validade", "Lote", "Lote de Validade", "LOTE", "Saldo", "Validade", condicao);
    b->Avanco = 0;
  } else if (igual(campo, "vendedor")) {
    b = multiEmpresa ? pesquisa("Vendedor", "Empresa", "Relação de Funcionários", "vendedor", "Tipo", "Nome",
                                CondicaoDemitidos)
                     : pesquisa("Vendedor", "Nome", "Relação de Funcionários", "vendedor", "Tipo", "",
                                CondicaoDemitidos);
    // With multiEmpresa, Coluna1 is the company, so the name must be requested explicitly or the
    // company would be returned.
    b->Retorno = QStringLiteral("Nome");
    b->Avanco = 0;
  }
  // A column without a search leaves b empty, and nullopt goes back.
  if (b) b->LinhaAntes = true;
  return b;
}

// With two decimals, preco 10 over custo 3 gives 233.333..., scaled to 23333.33, cut to 23333 and
// returned as 233.33. Negative margins are cut toward zero as well. The cost is a divisor and must
// not be zero.
double MargemTruncada(double preco, double custo, int decimais) {
  const double fator = std::pow(10.0, std::max(0, decimais));
  const double margem = (preco - custo) * 100 / custo;
  // A hair over the exact value, so that 25 stored as 24.999... stays 25.
  return std::trunc(margem * fator + (margem >= 0 ? 1e-7 : -1e-7)) / fator;
}

}  // namespace RegrasTeclasMovimento
