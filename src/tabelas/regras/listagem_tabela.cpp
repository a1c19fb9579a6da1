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
    {"vendedorgruposalario", "vendedorgruposalario", FL::Grade, 0},
    {"bomba", "bomba", FL::Grade, 0},
    {"cursoaudio", "cursoaudiovisual", FL::Grade, 0},
    {"afere", "Afere", FL::Grade, 0},
    {"saldo", "Saldo", FL::Grade, 0},
    {"sint60a", "Sint60A", FL::Grade, 0},
    {"sindicatoviagem", "SindicatoViagem", FL::Grade, 0},
    {"sindicatobeneficio", "SindicatoBeneficio", FL::Grade, 0},
    {"perfilbase", "PerfilBase", FL::Grade, 0},
    {"sindicatobase", "SindicatoBase", FL::Grade, 0},
    {"sindicatocipa", "SindicatoCipa", FL::Grade, 0},
    {"newtech", "NewTech", FL::Grade, 0},
    {"tabelasalario", "vendedorsalario", FL::Paisagem, 0},
    {"trabalhador", "SindicatoTrabalhador", FL::Paisagem, 0},
    {"sindicatohomologacao", "SindicatoHomologacao", FL::Paisagem, 0},
    {"kit", "kit", FL::Kit, 0},
    {"estoquepreco", "EstoquePreco", FL::TabelaPrecos, 0},
    {"ata", "", FL::Ata, 0},
    {"intervencao", "", FL::Intervencao, 0},
    {"kitprima", "KitPrima", FL::Receita, 0},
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
  if (chave == QLatin1String("kit"))
    return {{QStringLiteral("Kit"), 60, QStringLiteral("CustoSecundario1")},
            {QStringLiteral("Produto"), 80, QStringLiteral("CustoSecundario2")},
            {QStringLiteral("Descrição"), 230, QStringLiteral("varstring1")},
            {QStringLiteral("Qtde"), 50, QStringLiteral("Vardouble1"), 'R'},
            {QStringLiteral("Descrição do Kit"), 170, QStringLiteral("varstring2")},
            {moeda + QStringLiteral(" Preço"), 70, QStringLiteral("Vardouble2"), 'R'}};
  if (chave == QLatin1String("EstoquePreco"))
    return {{QStringLiteral("Tabela"), 50, QStringLiteral("CustoSecundario1")},
            {QStringLiteral("Descrição da Tabela"), 170, QStringLiteral("CustoSecundario2")},
            {QStringLiteral("Código"), 80, QStringLiteral("CustoSecundario3")},
            {QStringLiteral("Produto"), 280, QStringLiteral("CustoSecundario4")},
            {moeda + QStringLiteral(" Preço"), 80, QStringLiteral("vardouble1"), 'R'}};
  if (chave.startsWith(QLatin1String("KitPrima")))
    return {{QStringLiteral("Produto"), 60, QStringLiteral("CustoSecundario2")},
            {QStringLiteral("Descrição"), 170, QStringLiteral("varstring1")},
            {QStringLiteral("Componente"), 60, QStringLiteral("CustoSecundario3")},
            {QStringLiteral("Descrição"), 170, QStringLiteral("varstring2")},
            {QStringLiteral("Empresa Baixa"), 80, QStringLiteral("CustoSecundario4")},
            {QStringLiteral("Qtde"), 50, QStringLiteral("Vardouble1"), 'R'},
            {QStringLiteral("Custo"), 60, QStringLiteral("Vardouble2"), 'R'},
            {QStringLiteral("% Perda"), 50, QStringLiteral("Vardouble3"), 'R'}};
  if (chave == QLatin1String("PrecoCliente"))
    return {{QStringLiteral("Nome do Cliente"), 450, QStringLiteral("Cliente")},
            {QStringLiteral("Preço"), 100, QStringLiteral("Preco"), 'R'},
            {QStringLiteral("% Desconto"), 100, QStringLiteral("Desconto"), 'R'}};
  return {};
}

double PrecoDaLinhaDoKit(double valor, const QString& tipoPreco, const std::array<double, 4>& precos) {
  if (valor > 0) return valor;
  const int tipo = tipoPreco.isEmpty() ? 0 : tipoPreco.at(0).digitValue();
  return tipo >= 1 && tipo <= 4 ? precos[size_t(tipo - 1)] : 0;
}

TImpressaoTipo ImpressaoDoTipo(const QString& tabela, const QString& tipo) {
  using FI = FormaImpressao;
  const QString t = tabela.toLower();
  if (t == QLatin1String("kitprima"))
    return {FI::Receita, tipo == QStringLiteral("Receita única")      ? QStringLiteral("KitPrimaReceitaUnica")
                         : tipo == QStringLiteral("Receita Listagem") ? QStringLiteral("KitPrimaReceitaListagem")
                                                                      : QStringLiteral("KitPrima")};
  struct TipoDaTabela {
    const char* Tabela;
    const char* Nome;
    FI Forma;
    const char* Chave;
    int Pagina;
  };
  static const TipoDaTabela tipos[] = {
      {"sindicatocomunicacao", "Listagem Sintética", FI::Retrato, "SindicatoComunicacao", 0},
      {"sindicatolicitacao", "Listagem Sintética", FI::Paisagem, "SindicatoLicitacao", 0},
      {"sindicatoprocesso", "Listagem Sintética", FI::Retrato, "SindicatoProcesso", 0},
      {"sindicatodespesa", "Listagem Sintética", FI::Retrato, "SindicatoDespesa", 0},
      {"prefeituracadastro", "Processo Seletivo", FI::Retrato, "PrefeituraCadastro", 0},
      {"prefeituracadastro", "Listagem das notas", FI::Retrato, "PrefeituraCadastroNota", 0},
      {"prefeituracadastro", "Listagem por Local", FI::Retrato, "PrefeituraCadastroLocal", 0},
      {"curriculo", "Dados para contato", FI::Retrato, "CurriculoContato", 0},
      {"icatividade", "listagem sintética", FI::Retrato, "IcAtividadeSintetica", 0},
      {"icatividade", "com Procedimento Operacional", FI::Retrato, "IcAtividadeProcedimento", 0},
      {"sindicatodsst", "Listagem Sintética", FI::Retrato, "SindicatoDsstSintetico", 0},
      {"sindicatodsst", "Papel Timbrado (1 folha)", FI::Timbrado, "", 2},
      {"sindicatojuridico", "Listagem Sintética", FI::Retrato, "SindicatoJuridico", 0},
      {"sindicatotriagem", "Listagem Sintética", FI::Retrato, "SindicatoTriagem", 0},
      {"sindicatodocumento", "Listagem Sintética", FI::Retrato, "SindicatoDocumentoSintetico", 0},
  };
  for (const TipoDaTabela& x : tipos)
    if (t == QLatin1String(x.Tabela) && tipo == QString::fromUtf8(x.Nome))
      return {x.Forma, QString::fromLatin1(x.Chave), x.Pagina};
  // Every other union record prints its first text page on the letterhead.
  static const QStringList timbrados = {
      QStringLiteral("sindicatocomunicacao"), QStringLiteral("sindicatolicitacao"), QStringLiteral("sindicatoprocesso"),
      QStringLiteral("sindicatodespesa"),     QStringLiteral("sindicatojuridico"),  QStringLiteral("sindicatotriagem"),
      QStringLiteral("sindicatodocumento")};
  if (tipo == QStringLiteral("Papel Timbrado (1 folha)") && timbrados.contains(t)) return {FI::Timbrado, QString(), 1};
  return {};
}

TListagemPaisagem ListagemPaisagem(const QString& chave, const std::function<QString(const QString& campo)>& rotulo) {
  TListagemPaisagem l;
  const auto coluna = [&l](const QString& titulo, const char* campo, int largura, bool valor = false,
                           char alinhamento = 'L', bool auto_ = false) {
    l.Colunas.push_back({titulo, QLatin1String(campo), largura, valor, alinhamento, auto_});
  };
  if (chave == QLatin1String("vendedorsalario")) {
    coluna(QStringLiteral("Nível"), "nivel", 20);
    static const int larguras[14] = {60, 60, 60, 60, 60, 80, 80, 80, 80, 80, 80, 70, 70, 70};
    for (int i = 1; i <= 14; ++i) {
      const QString campo = QStringLiteral("grupo%1").arg(i, 2, 10, QLatin1Char('0'));
      l.Colunas.push_back({rotulo ? rotulo(campo) : campo, campo, larguras[i - 1], true, 'R', false});
    }
  } else if (chave == QLatin1String("SindicatoTrabalhador")) {
    coluna(QStringLiteral("Sede"), "sede", 100);
    coluna(QStringLiteral("Trabalhador"), "nome", 150, false, 'L', true);
    coluna(QStringLiteral("Empresa"), "companhia", 150, false, 'L', true);
    coluna(QStringLiteral("Identidade"), "identidade", 60, false, 'L', true);
    coluna(QStringLiteral("Função"), "funcao", 80, false, 'L', true);
    coluna(QStringLiteral("Fone. Res."), "foneresidencial", 70);
    coluna(QStringLiteral("Demissão"), "demissao", 70);
    coluna(QStringLiteral("Email"), "email", 270, false, 'L', true);
    coluna(QStringLiteral("Salário"), "salario", 80, false, 'R');
  } else if (chave == QLatin1String("SindicatoLicitacao")) {
    coluna(QStringLiteral("Edital"), "edital", 100);
    coluna(QStringLiteral("Sede"), "subsede", 100, false, 'L', true);
    coluna(QStringLiteral("Categoria"), "categoria", 100, false, 'L', true);
    coluna(QStringLiteral("Empresa"), "empresa", 200, false, 'L', true);
    coluna(QStringLiteral("Data"), "data", 50);
    coluna(QStringLiteral("Tipo Obra"), "tipoobra", 100, false, 'L', true);
    coluna(QStringLiteral("Local Obra"), "localobra", 150);
    coluna(QStringLiteral("Orgão"), "orgao", 100, false, 'L', true);
    coluna(QStringLiteral("Valor"), "valor", 70, true, 'R');
    coluna(QStringLiteral("Valor Adit"), "valoraditivo", 50, true, 'R');
    l.Detalhe = QStringLiteral("enderecoobra");
    l.DetalheRico = true;
  } else if (chave == QLatin1String("SindicatoHomologacao")) {
    coluna(QStringLiteral("Sede"), "sede", 100);
    coluna(QStringLiteral("Trabalhador"), "trabalhador", 190, false, 'L', true);
    coluna(QStringLiteral("Função"), "funcao", 60);
    coluna(QStringLiteral("Situação"), "situacao", 120, false, 'L', true);
    coluna(QStringLiteral("Empresa"), "empresa", 160, false, 'L', true);
    coluna(QStringLiteral("Tipo"), "tipo", 60);
    coluna(QStringLiteral("Data"), "data", 80, false, 'C');
    coluna(QStringLiteral("Local"), "local", 100, false, 'L', true);
    coluna(QStringLiteral("Assistente"), "atendente", 80);
    coluna(QStringLiteral("Valor"), "valor", 80, false, 'R');
    l.Detalhe = QStringLiteral("observacao");
    l.Totaliza = true;
  }
  return l;
}

QString TextoTotalPaisagem(qint64 linhas, double soma) {
  return QStringLiteral("Qtde= ") + QString::number(linhas) + QStringLiteral(" Total = ") +
         RotinasNumero::TextoAgrupado(soma, 2, 10);
}
