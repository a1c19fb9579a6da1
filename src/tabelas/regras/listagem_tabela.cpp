#include "tabelas/regras/listagem_tabela.h"

#include <QDate>

#include "shared/rotinas_numero.h"

namespace {

struct TabelaImpressa {
  const char* Tabela;
  const char* Chave;
  FonteListagem Fonte;
  int PorLinha;
};

using FL = FonteListagem;

// In the order the tables are told apart; a table not here prints nothing.
const TabelaImpressa kTabelasImpressas[] = {
    {"tributo", "", FL::Nenhuma, 0},
    {"mesas", "mesas", FL::Grade, 0},
    {"unidade", "Unidade", FL::Grade, 0},
    {"conta", "ContaBancaria", FL::Grade, 0},
    {"preco", "PrecoCliente", FL::Grade, 0},
    {"precos", "Precos", FL::Grade, 0},
    {"indica", "Indica", FL::Grade, 0},
    {"extra1", "Extra1", FL::LadoALado, 4},
    {"extra2", "Extra1", FL::LadoALado, 4},
    {"extra3", "Extra1", FL::LadoALado, 4},
    {"grupo", "Grupo", FL::LadoALado, 4},
    {"subgrupo", "SubGrupo", FL::LadoALado, 4},
    {"grusub", "", FL::Nenhuma, 0},
    {"formapag", "FormaPag", FL::LadoALado, 2},
    {"dolar", "Dolar", FL::LadoALado, 2},
    {"prodativ", "ProdAtiv", FL::LadoALado, 2},
    {"civil", "EstadoCivil", FL::LadoALado, 4},
    {"funcao", "Funcao", FL::LadoALado, 4},
    {"tipocli", "TipoCliente", FL::LadoALado, 4},
    {"atividad", "Atividade", FL::LadoALado, 4},
    {"ccustos", "CustoSecundario", FL::LadoALado, 4},
    {"ccustop", "CustoPrincipal", FL::LadoALado, 4},
    {"banco", "Banco", FL::LadoALado, 4},
    {"estado", "Estado", FL::LadoALado, 2},
    {"natureza", "Natureza", FL::LadoALado, 2},
};

QString numeroListagem(const QString& texto, int casas, int precisao) {
  return RotinasNumero::TextoAgrupado(texto.toDouble(), casas, precisao);
}

}  // namespace

TImpressaoTabela ImpressaoDaTabela(const QString& tabela) {
  for (const TabelaImpressa& t : kTabelasImpressas)
    if (tabela.compare(QLatin1String(t.Tabela), Qt::CaseInsensitive) == 0)
      return {QString::fromLatin1(t.Chave), t.Fonte, t.PorLinha};
  return {};
}

QStringList TextosLadoALado(const QString& tabela, const CampoDaLinha& campo, int casas, const QString& moeda) {
  const QString t = tabela.toLower();
  const auto c = [&campo](const char* nome) { return campo(nome); };
  if (t == QLatin1String("formapag"))
    return {c("descricao"), numeroListagem(c("administracao"), casas, 6) + QStringLiteral("%  +  ") + c("dias") +
                                QStringLiteral(" dias")};
  if (t == QLatin1String("dolar")) {
    const QDate d = QDate::fromString(c("DATA").left(10), Qt::ISODate);
    return {d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : c("DATA"),
            numeroListagem(c("VALOR"), casas, 7) + QLatin1Char(' ') + moeda};
  }
  if (t == QLatin1String("prodativ")) return {c("atividade"), QString::number(qRound64(c("duracao").toDouble()))};
  if (t == QLatin1String("estado"))
    return {c("CODIGO") + QStringLiteral(" - ") + c("DESCRICAO"),
            QStringLiteral("Icms Compra ") + numeroListagem(c("ICMSCOMPRA"), casas, 5) + QStringLiteral(" Icms Venda ") +
                numeroListagem(c("ICMSVENDA"), casas, 5)};
  if (t == QLatin1String("natureza")) return {c("codigo"), c("descricao")};
  if (t == QLatin1String("ccustos") || t == QLatin1String("ccustop"))
    return {c("DESCRICAO") + QStringLiteral(" - ") + c("TIPOX")};
  if (t == QLatin1String("banco")) return {c("CODIGO") + QStringLiteral(" - ") + c("DESCRICAO")};
  if (t == QLatin1String("tipocli")) return {c("TIPO")};
  if (t == QLatin1String("atividad")) return {c("ATIVIDADE")};
  return {c("descricao")};
}

std::vector<std::array<QString, 4>> LinhasLadoALado(const std::vector<QStringList>& textos, int porLinha) {
  std::vector<std::array<QString, 4>> linhas;
  const int largura = porLinha == 2 ? 2 : 1;  // the columns one source row takes
  for (size_t i = 0; i < textos.size();) {
    std::array<QString, 4> linha;
    for (int slot = 0; slot < porLinha && i < textos.size(); ++slot, ++i)
      for (int k = 0; k < largura; ++k) linha[size_t(slot * largura + k)] = textos[i].value(k);
    linhas.push_back(linha);
  }
  return linhas;
}

std::vector<TColunaListagem> ColunasDaListagem(const QString& chave, const QString& moeda) {
  const auto quatro = [](const QString& a, const QString& b) {
    return std::vector<TColunaListagem>{{a, 174, QStringLiteral("CustoSecundario1")},
                                        {b, 170, QStringLiteral("CustoSecundario2")},
                                        {a, 170, QStringLiteral("CustoSecundario3")},
                                        {b, 170, QStringLiteral("CustoSecundario4")}};
  };
  static const QStringList descricoes = {
      QStringLiteral("Grupo"),       QStringLiteral("SubGrupo"),     QStringLiteral("Extra1"),
      QStringLiteral("Extra2"),      QStringLiteral("Extra3"),       QStringLiteral("CustoSecundario"),
      QStringLiteral("CustoPrincipal"), QStringLiteral("Funcao"),    QStringLiteral("Banco"),
      QStringLiteral("Atividade"),   QStringLiteral("EstadoCivil"),  QStringLiteral("TipoCliente")};
  if (descricoes.contains(chave)) return quatro(QStringLiteral("Descrição"), QStringLiteral("Descrição"));
  if (chave == QLatin1String("ProdAtiv")) return quatro(QStringLiteral("Atividade"), QStringLiteral("Duração(min)"));
  if (chave == QLatin1String("Dolar")) return quatro(QStringLiteral("Data"), QStringLiteral("Valor ") + moeda);
  if (chave == QLatin1String("Estado")) return quatro(QStringLiteral("Estado"), QStringLiteral("Imposto"));
  if (chave == QLatin1String("FormaPag"))
    return {{QStringLiteral("Descrição"), 176, QStringLiteral("CustoSecundario1")},
            {QStringLiteral("Tx Serviço + Dias Pagamento"), 170, QStringLiteral("CustoSecundario2")},
            {QStringLiteral("Descrição"), 170, QStringLiteral("CustoSecundario3")},
            {QStringLiteral("Tx Serviço + Dias Pagamento"), 170, QStringLiteral("CustoSecundario4")}};
  if (chave == QLatin1String("Natureza"))
    return {{QStringLiteral("Código"), 60, QStringLiteral("CustoSecundario1")},
            {QStringLiteral("Descrição"), 250, QStringLiteral("CustoSecundario2")},
            {QStringLiteral("Código"), 60, QStringLiteral("CustoSecundario3")},
            {QStringLiteral("Descrição"), 250, QStringLiteral("CustoSecundario4")}};
  if (chave == QLatin1String("Unidade"))
    return {{QStringLiteral("Descrição"), 160, QStringLiteral("descricao")},
            {QStringLiteral("Relação"), 36, QStringLiteral("relacao"), 'R'},
            {QStringLiteral("Unidade Relacionada"), 100, QStringLiteral("unidade")}};
  if (chave == QLatin1String("ContaBancaria"))
    return {{QStringLiteral("Nome da Conta"), 170, QStringLiteral("ClienteConta")},
            {QStringLiteral("Nome do Banco"), 206, QStringLiteral("NomeBanco")},
            {QStringLiteral("Número da Conta"), 90, QStringLiteral("NumeroConta")},
            {QStringLiteral("Agência"), 104, QStringLiteral("Agencia")},
            {QStringLiteral("Limite"), 60, QStringLiteral("Limite"), 'R'},
            {QStringLiteral("Lastro"), 60, QStringLiteral("Lastro"), 'R'}};
  if (chave == QLatin1String("mesas"))
    return {{QStringLiteral("Empresa"), 100, QStringLiteral("empresa")},
            {QStringLiteral("Mesa"), 100, QStringLiteral("mesa")},
            {QStringLiteral("Garçom"), 100, QStringLiteral("garcompadrao")},
            {QStringLiteral("Com %"), 40, QStringLiteral("comissaoper"), 'R'},
            {QStringLiteral("Com R$"), 40, QStringLiteral("comissaoRs"), 'R'},
            {QStringLiteral("Cobrar 10%"), 80, QStringLiteral("cobrarservicos"), 'C'},
            {QStringLiteral("Fumante"), 80, QStringLiteral("fumante"), 'C'},
            {QStringLiteral("Setor"), 100, QStringLiteral("setor"), 'R'}};
  if (chave == QLatin1String("Indica"))
    return {{QStringLiteral("Nome"), 160, QStringLiteral("Indicacao")},
            {QStringLiteral("% Com"), 36, QStringLiteral("Comissao"), 'R'},
            {QStringLiteral("Conta Depósito"), 100, QStringLiteral("ContaDeposito")},
            {QStringLiteral("Telefone"), 100, QStringLiteral("Telefone")},
            {QStringLiteral("Aniversário"), 100, QStringLiteral("Aniversario")},
            {QStringLiteral("Email"), 180, QStringLiteral("Email")}};
  if (chave == QLatin1String("Precos"))
    return {{QStringLiteral("Codigo"), 60, QStringLiteral("Codigo")},
            {QStringLiteral("Cod Fornecedor"), 90, QStringLiteral("CodigoFornecedor")},
            {QStringLiteral("Descrição"), 300, QStringLiteral("descricao")},
            {QStringLiteral("Und"), 40, QStringLiteral("unidade")},
            {moeda + QStringLiteral(" Venda"), 60, QStringLiteral("precovenda"), 'R'},
            {moeda + QStringLiteral(" Revenda"), 60, QStringLiteral("precorevenda"), 'R'},
            {moeda + QStringLiteral(" Promoção"), 66, QStringLiteral("precopromocao"), 'R'}};
  if (chave == QLatin1String("PrecoCliente"))
    return {{QStringLiteral("Nome do Cliente"), 450, QStringLiteral("Cliente")},
            {QStringLiteral("Preço"), 100, QStringLiteral("Preco"), 'R'},
            {QStringLiteral("% Desconto"), 100, QStringLiteral("Desconto"), 'R'}};
  return {};
}
