#include "tabelas/regras/f3_tabelas.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "platform/banco.h"

namespace {

const char* const kSedesF3 =
    "sindicatodespesa,sindicatobeneficio,sindicatoviagem,sindicatocipa,sindicatodsst,sindicatodocumento,"
    "sindicatohomologacao,trabalhador,sindicatotriagem,sindicatobase,sindicatojuridico,sindicatoprocesso";
const char* const kFuncionariosF3 = " where (Demissao='' or Demissao is null)";
const char* const kResponsaveisF3 = " where (Demissao<'1867-10-01' or Demissao is null) and direitosenha<>''";
const char* const kAtividadesF3 = "auxsetoratividade,auxfuncaoatividade,setoratividade,funcaoatividade";

std::vector<TRegraF3> montarRegrasF3() {
  return {
      // Companies.
      {"conta,ccustos,ccustop,departamento,kitprocesso,kit,mesas,sint60a", "empresa", "Empresa", "Descricao", "", "",
       "", "Relação de Empresas"},
      {"regsubstplbomba,kitprima", "empresa", "Empresa", "Descricao", "", "", "", "Tabela de Empresas"},
      {kSedesF3, "sede", "Empresa", "Descricao", "", "", "", "Relação de Sedes"},
      {"sindicatodocumento", "setor", "Empresa", "Descricao", "", "", "", "Relação de Setor"},
      // Customers.
      {"sindicatodocumento,sindicatohomologacao,sindicatodespesa,sindicatobeneficio,sindicatocipa,sindicatodsst",
       "empresa", "cliente", "fantasia", "nome", "cgc", "", "Relação de Empresas", "fantasia", "", "aeivercliente",
       "cliente"},
      {"sindicatolicitacao,sindicatotriagem,sindicatojuridico,sindicatoprocesso", "empresa", "cliente", "fantasia",
       "nome", "", "", "Relação de Empresas", "fantasia", "", "aeivercliente", "cliente"},
      {"trabalhador", "companhia", "cliente", "fantasia", "nome", "", "", "Relação de Empresas", "fantasia", "",
       "aeivercliente", "cliente"},
      {"correio,clidesc", "fantasia", "cliente", "fantasia", "Nome", "", "", "Clientes", "fantasia", "",
       "aeivercliente", "cliente"},
      {"intervencao", "cliente", "cliente", "fantasia", "nome", "", "", "Arquivo de Clientes", "fantasia", "",
       "aeivercliente", "cliente"},
      {"preco", "cliente", "cliente", "fantasia", "", "", "", "Relação de Clientes", "fantasia", "", "aeivercliente",
       "cliente"},
      // Workers and staff.
      {"sindicatobeneficio,sindicatocipa,sindicatohomologacao,sindicatotriagem,sindicatojuridico", "trabalhador",
       "Trabalhador", "nome", "identidade", "cpf", "", "Relação de Trabalhadores"},
      {"sindicatoprocesso", "autor", "Trabalhador", "nome", "identidade", "cpf", "", "Relação de Trabalhadores"},
      {"intervencao", "tecnico,tecnicoexecutor", "Vendedor", "Empresa", "Nome", "Tipo", kFuncionariosF3,
       "Relação de Funcionários", "Nome"},
      {"mesas", "garcompadrao", "Vendedor", "Nome", "", "", kFuncionariosF3, "Relação de Garçons"},
      {"sindicatoviagem", "funcionario", "Vendedor", "Empresa", "Nome", "Tipo", kFuncionariosF3,
       "Relação de Funcionários", "Nome", "", "", "", "VarnelRede", "", "", 0, true},
      {"departamento,setor", "responsavel", "vendedor", "apelido", "setor", "recno", kResponsaveisF3,
       "Relação de Funcionários", "recno", "id_responsavel", "vendedorver", "vendedor"},
      {"departamento,setor", "substituto", "vendedor", "apelido", "setor", "recno", kResponsaveisF3,
       "Relação de Funcionários", "recno", "id_substituto", "vendedorver", "vendedor"},
      {"icatividade", "responsavel", "vendedor", "Apelido", "", "", kResponsaveisF3, "Relação de Usuários", "", "",
       "vendedorver", "vendedor"},
      // Organizer tables.
      {"setor", "departamento", "departamento", "Descricao", "recno", "", "", "Departamentos da Empresa", "recno",
       "id_departamento", "tabelasdepartamentover"},
      {"icatividade", "setor", "setor", "descricao", "", "", "", "Relação de Setores", "", "", "tabelassetorver"},
      {"curriculo", "funcao", "funcao", "Descricao", "", "", "", "Relação de Função", "", "",
       "tessaraorganizerfuncaover"},
      {"curriculo", "situacao", "curriculosituacao", "Descricao", "recno", "", "", "Situação de Curriculo", "recno",
       "id_situacao", "corvexcurriculosituacaover", "curriculosituacao"},
      {"perfilbase", "grupodescricao", "perfilgrupo", "Descricao", "recno", "", "", "Relação de Grupo de Perfil",
       "recno", "id_grupo", "pelmoraperfilgrupover", "perfilgrupo"},
      {kAtividadesF3, "atividade", "icatividade", "NomeAtividade", "recno", "", "", "Atividades da Empresa", "recno",
       "id_atividade", "tessaraatividadever", "icatividade"},
      {"auxvendedoratividade,vendedoratividade", "descricaoatividade", "icatividade", "NomeAtividade", "recno", "",
       "", "Atividades da Empresa", "recno", "id_atividade", "tessaraatividadever", "icatividade"},
      // Automatic support users.
      {"kelvarperfil", "nomeatividade", "icatividade", "nomeatividade", "setor", "",
       " where tipoatividade='Automática Kelvar' and ativo='S'", "Relação de Atividades"},
      {"kelvarperfil", "nomekelvar", "vendedor", "Apelido", "", "", " where apelido like 'Kelvar%'",
       "Relação de Atividades", "", "", "utilitariodireitos", "senhagrapelido"},
      // Modules.
      {"treinamento", "modulo", "CertificacaoModulo", "modulo", "", "", "", "Relação de Módulos", "", "",
       "pelmoracertificacaomodulover", "certificacaomodulo"},
      {"certificacaopergunta,certificacaoperguntasubjetiva", "modulo", "CertificacaoModulo", "modulo", "", "", "",
       "Relação de Módulos Certificados", "", "", "pelmoracertificacaomodulover", "certificacaomodulo"},
      {"certificacaodependente", "modulo,modulodependente", "modulos", "Modulo", "", "", "", "Relação de Módulos",
       "modulo"},
      {"prefeituracadastro", "cargo", "prefeituracargo", "codigo", "descricao", "", "", "Tabela de Cargos"},
      // Finance.
      {"ccustop", "master", "master", "descricao", "", "", "", "Relação de Master", "", "", "masterver"},
      {"formapag", "clienteconta", "Conta", "ClienteConta", "", "", "", "Conta Corrente", "", "", "CprVerConta",
       "conta"},
      {"estoquepreco", "codigo", "estoque", "Descricao", "codigo", "", " group by codigo", "Tabela de Produtos",
       "codigo"},
      // Kits: the products of a raw-material kit, the raw materials of its lines.
      {"kitprima", "codigoproduto", "Estoque", "Codigo", "Descricao", "TipoProduto",
       " where (TipoProduto='Produto' or TipoProduto='Serviço')", "Relação de Produtos e Serviços", "", "", "", "",
       "VarnelRede", "", "", -1},
      {"kitprima", "codigoproduto", "Estoque", "Codigo", "Descricao", "TipoProduto",
       " where (TipoProduto='Produto' or TipoProduto='Serviço') and Empresa={EMPRESA}",
       "Relação de Produtos e Serviços", "", "", "", "", "VarnelRede", "", "", 1},
      {"auxkitprima", "empresabaixa", "Empresa", "Descricao", "", "", "", "Tabela de Empresas"},
      {"auxkitprima", "codigo", "Estoque", "Codigo", "Descricao", "TipoProduto",
       " where (TipoProduto='Matéria Prima' or TipoProduto='Serviço' or TipoProduto='Produto')",
       "Relação de Matéria Prima", "", "", "", "", "VarnelRede", "", "", -1},
      {"auxkitprima", "codigo", "Estoque", "Codigo", "Descricao", "TipoProduto",
       " where (TipoProduto='Matéria Prima' or TipoProduto='Serviço' or TipoProduto='Produto') and "
       "Empresa={empresabaixa}",
       "Relação de Matéria Prima, Produto e serviços", "", "", "", "", "VarnelRede", "", "", 1},
      {"prisec", "secundario", "ccustos", "descricao", "tipox", "codigo", " where (ativo<>'N' or ativo is null) ",
       "Plano de Contas", "descricao", "", "CprVerCSecundario", "ccustos"},
      {"conta", "nomebanco", "Banco", "Descricao", "", "", "", "Relação de Bancos", "", "", "CprVerBanco", "banco"},
      // Apportionment.
      {"rateio", "empresarateio,empresa", "empresav", "Descricao", "", "", "", "Empreas do Grupo", "", "", "", "",
       "tmp"},
      {"rateio", "secundario", "ccustos", "Descricao", "", "", "", "Plano de Contas Ratiado"},
      {"rateio", "principalratiar", "ccustop", "Descricao", "", "", "", "Centro de Resultado Destino"},
      // Other references.
      {"grusub", "grupo", "grupo", "descricao", "", "", "", "Grupo de Produto"},
      {"grusub", "subgrupo", "subgrupo", "descricao", "", "", "", "Subgrupo de Produto"},
      {"unidade", "unidade", "Unidade", "Descricao", "", "", "", "Tabela de Unidades", "", "", "", "", "Tab"},
      {"transpor", "uf,uf2", "estado", "codigo", "descricao", "", "", "Tabela de Estados"},
      {"motivo", "descricao", "procede", "Descricao", "planosaude", "", "", "Tabela de Procedimentos", "descricao"},
      {"convenio", "tabelaprocedimento", "Procede", "PlanoSaude", "Descricao", "",
       " where PlanoSaude={planosaude}", "Tabela de Procedimentos"},
      {"convenio", "indicerelacionado", "ConvenioUs", "PlanoSaude", "Indice", "", "", "Tabela de Índice (US)"},
      {"convenious", "planosaude", "Convenio", "PlanoSaude", "", "", "", "Relação de Convênios"},
      {"afere", "bomba", "Bomba", "Nome", "", "", "", "Relação de Bicos"},
      {"bomba", "tanque", "Tanque", "Nome", "", "", "", "Relação de Tanques"},
      {"kitprocesso", "atividade", "ProdAtiv", "Atividade", "", "", "", "Relação de Atividades"},
      {"kitprocesso", "maquina", "Maquina", "Maquina", "", "", "", "Relação de Maquinas"},
      {"kitprocesso", "operador", "Operador", "Operador", "", "", "", "Relação de Operadores"},
      {"intervencao", "placa", "veiculos", "Cliente", "Placa", "", " where cliente={cliente}",
       "Arquivo de Série de Impressora", "placa", "", "", "", "VarnelRede", "cliente",
       "Defina primeiro o nome do Cliente !!!"},
      {"vidro", "vidro", "TipVidro", "Vidro", "", "", "", "Relação de Vidros", "", "", "", "", "SolvetraTab", "", "", 0,
       false, true},
      {"vidro", "carro", "Carro", "Carro", "", "", "", "Relação de Carros", "", "", "", "", "SolvetraTab", "", "", 0,
       false, true},
  };
}

bool contemNomeF3(const char* lista, const QString& nome) {
  const QStringList nomes = QString::fromLatin1(lista).split(QLatin1Char(','));
  for (const QString& n : nomes)
    if (n.compare(nome, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

const TRegraF3* RegraF3(const QString& tabela, const QString& coluna, bool multiEmpresa) {
  static const std::vector<TRegraF3> regras = montarRegrasF3();
  for (const TRegraF3& r : regras)
    if (contemNomeF3(r.Tabelas, tabela) && contemNomeF3(r.Colunas, coluna) &&
        (r.Empresas == 0 || (r.Empresas > 0) == multiEmpresa))
      return &r;
  return nullptr;
}

const TRegraF3& RegraF3Kit(bool procedimentos) {
  static const TRegraF3 procede = {"kit", "codigoproduto", "procede", "Descricao", "planosaude", "", "",
                                   "Código do Procedimento", "Descricao", "", "", "", "Est"};
  static const TRegraF3 estoque = {"kit", "codigoproduto", "Estoque", "Codigo", "Descricao", "Saldo", "",
                                   "Código de Produtos", "Codigo", "", "", "", "Est"};
  return procedimentos ? procede : estoque;
}

QString CondicaoF3Kit(bool servico, bool produto, bool materiaPrima, bool locacao, const QString& empresa) {
  QStringList condicoes;
  if (servico) condicoes << QStringLiteral("tipoproduto=") + TextoSql(QStringLiteral("Serviço"));
  if (produto) condicoes << QStringLiteral(" tipoproduto=") + TextoSql(QStringLiteral("produto"));
  if (materiaPrima) condicoes << QStringLiteral(" tipoproduto=") + TextoSql(QStringLiteral("matéria prima"));
  if (locacao) condicoes << QStringLiteral(" tipoproduto=") + TextoSql(QStringLiteral("locação"));
  QString clausula;
  if (!condicoes.isEmpty()) clausula = QStringLiteral(" where (") + condicoes.join(QStringLiteral(" or ")) + QLatin1Char(')');
  if (!empresa.isEmpty())
    clausula += (clausula.isEmpty() ? QStringLiteral(" where empresa=") : QStringLiteral(" and empresa=")) +
                TextoSql(empresa);
  return clausula;
}

const TRegraF3& RegraF3Rateio(bool daPrincipal) {
  static const TRegraF3 prisec = {"rateio", "secundarioratiar", "prisec", "secundario", "", "",
                                  " where principal={principalratiar}", "Plano de Contas Destino"};
  static const TRegraF3 ccustos = {"rateio", "secundarioratiar", "ccustos", "Descricao", "", "", "",
                                   "Plano de Contas Destino"};
  return daPrincipal ? prisec : ccustos;
}

QString CondicaoF3(const TRegraF3& regra, const std::function<QString(const QString& coluna)>& valor) {
  static const QRegularExpression marca(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
  const QString modelo = QString::fromLatin1(regra.Condicao);
  QString condicao;
  qsizetype inicio = 0;
  for (auto it = marca.globalMatch(modelo); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    condicao += modelo.mid(inicio, m.capturedStart() - inicio) + TextoSql(valor(m.captured(1)));
    inicio = m.capturedEnd();
  }
  condicao += modelo.mid(inicio);
  return condicao;
}
