#include "tabelas/regras/filtro_tabela.h"

#include <QDate>
#include <QDateTime>

#include "platform/banco.h"
#include "shared/texto_like.h"

namespace {

using F = FormaFiltro;

std::vector<TPaginaFiltro> montarPaginasFiltro() {
  const TCampoFiltro sede = {"", "Sede", F::Prefixo, "sede"};
  const auto comSede = [&sede](const char* nome, std::vector<TCampoFiltro> campos) {
    TCampoFiltro s = sede;
    s.Nome = nome;
    campos.insert(campos.begin(), s);
    return campos;
  };
  return {
      {"trabalhador", "PgTrabalhador", "Trabalhador", " Trabalhadores Sindicalizado - ", SqlFiltro::Ordenado,
       comSede("FtTrabalhadorSede",
               {{"FtTrabalhadorNome", "Nome", F::Prefixo, "nome"},
                {"FtTrabalhadorEmpresa", "Empresa", F::Prefixo, "companhia"},
                {"FtTrabalhadorCidade", "Cidade", F::Prefixo, "cidade"},
                {"FtTrabalhadorCpf", "CPF", F::Prefixo, "cpf"},
                {"FtTrabalhadorIdentidade", "Identidade", F::Prefixo, "identidade"},
                {"FtTrabalhadorFuncao", "Função", F::Prefixo, "funcao"},
                {"FtTrabalhadorcargo", "Cargo Cipa", F::Prefixo, "cargocipa"}})},
      {"sindicatohomologacao", "PgHomologacao", "Homologação", " Homologação - ", SqlFiltro::Ordenado,
       comSede("FtHomologacaoSede",
               {{"FtHomologacaoTrabalhador", "Trabalhador", F::Prefixo, "trabalhador"},
                {"FtHomologacaoEmpresa", "Empresa", F::Prefixo, "empresa"},
                {"FtHomologacaoTipo", "Tipo", F::Prefixo, "tipo"},
                {"FtHomologacaoFuncao", "Função", F::Prefixo, "funcao"},
                {"FtHomologacaoLocal", "Local", F::Prefixo, "local"},
                {"FtHomologacaoSituacao", "Situação", F::Prefixo, "situacao"},
                {"FtHomologacaoData", "Data", F::DataIgual, "Data"},
                {"FtHomologacaoAssistente", "Assistente", F::Prefixo, "atendente"}})},
      {"sint60a", "PgSintegra", "Sintegra", "Arquivo Sintegra Tipo 60 A - ", SqlFiltro::SoComClausula,
       {{"EdEmpresa", "Empresa", F::Prefixo, "Empresa"},
        {"EdInicio", "Data Início ", F::DataDesde, "emissao"},
        {"EdFim", "Data Fim", F::DataAte, "emissao"}}},
      // The referrals' name, on the Sintegra page relabelled "Nome".
      {"indica", "PgSintegra", "Sintegra", "", SqlFiltro::Ordenado, {{"EdEmpresa", "Nome", F::Prefixo, "Indicacao"}}},
      {"cep", "PgCep", "CEP", " Tabela de CEP - ", SqlFiltro::Ordenado,
       {{"FtCep", "CEP", F::Prefixo, "cep"},
        {"FtUf", "UF", F::Igual, "uf"},
        {"FtCidade", "Cidade", F::Prefixo, "Cidade"},
        {"FtBairro", "Bairro", F::Prefixo, "Bairro"},
        {"FtLogradouro", "Logradouro", F::Prefixo, "Logradouro"}}},
      {"bordero", "PgBordero", "Borderô", "", SqlFiltro::NaoFiltra,
       {{"Edit1", "Empresa", F::Prefixo, "empresa"},
        {"MaskEdit1", "Início Pagamento", F::DataDesde, "data"},
        {"MaskEdit2", "Fim Pagamento", F::DataAte, "data"}},
       "", "", false},
      {"correio", "PgCorreio", "Corrêio", " Controle de Correspondência - ", SqlFiltro::SoComClausula,
       {{"CorreioCliente", "Cliente", F::Prefixo, "fantasia"},
        {"CorreioUsuario", "Usuário", F::Prefixo, "usuario"},
        {"CkConfirmado", "Confirmado Recebimento", F::CaixaUnica, "quemconfirmou<>''"},
        {"CkPendenteConfirmacao", "Pendente de Confirmação", F::CaixaUnica, "quemconfirmou=''"}}},
      // The cars' page filters nothing: "Siga" moves to the first car named so.
      {"vidro", "PgCarroVidro", "Carro x Vidro", "", SqlFiltro::NaoFiltra,
       {{"FtCarro", "Nome do Carro", F::Prefixo, "carro"}}},
      {"intervencao", "PgIntervencao", "Intervenção", " Intervenção de Impressora Fiscal - ", SqlFiltro::Ordenado,
       {{"FtEprom", "Eprom", F::Prefixo, "EpromEtiqueta"},
        {"FtNumero", "Número", F::Prefixo, "numero"},
        {"FtSerie", "Série", F::Prefixo, "placa"},
        {"FtCliente", "Cliente", F::Prefixo, "cliente"},
        {"FtTecnicoResponsavel", "Técnico Responsável", F::Prefixo, "tecnico"},
        {"FtTecnicoExecutor", "Técnico Executor", F::Prefixo, "tecnicoexecutor"},
        {"FtLacre", "Lacre", F::Alternativas, "numero1;numero2;numero3;numero4;numero5;numero6"}}},
      {"sindicatojuridico", "PgJuridico", "Jurídico", " Acompanhamento Juridico - ", SqlFiltro::Ordenado,
       comSede("FtJuridicoSede",
               {{"FtJuridicoTrabalhador", "Trabalhador", F::Prefixo, "trabalhador"},
                {"FtJuridicoEmpresa", "Empresa", F::Prefixo, "empresa"},
                {"FtJuridicoAdvogado", "Advogado", F::Prefixo, "advogado"},
                {"FtJuridicoLocal", "Local", F::Prefixo, "local"},
                {"FtJuridicoSituacao", "Situação", F::Prefixo, "situacao"},
                {"FtJuridicoDataInicio", "Data Inicio", F::DataHoraDesde, "datahora"},
                {"FtJuridicoDataFim", "Data Fim", F::DataHoraAte, "datahora"}})},
      {"sindicatobase", "PgBaseAtuacao", "Base de Atuação", " Base de Atuação - ", SqlFiltro::Ordenado,
       comSede("FtBaseSede", {{"FtBaseCidade", "Cidade", F::Prefixo, "cidade"},
                              {"FtBaseRodovia", "Rodovia", F::Prefixo, "rodovia"},
                              {"FtBaseObservacao", "Observacao", F::Prefixo, "observacao"}})},
      // The process rows name the worker "autor".
      {"sindicatoprocesso", "PgProcesso", "Processo", " Acompanhamento de Processo - ", SqlFiltro::Ordenado,
       comSede("FtProcessoSede", {{"FtProcessoTrabalhador", "Trabalhador", F::Prefixo, "autor"},
                                  {"FtProcessoEmpresa", "Empresa", F::Prefixo, "empresa"},
                                  {"FtProcessoAdvogado", "Advogado", F::Prefixo, "advogado"},
                                  {"FtProcessoLocal", "Local", F::Prefixo, "local"},
                                  {"FtProcessoAndamento", "Andamento", F::Prefixo, "andamento"}})},
      // The sorting rows keep a date and time and the place as "local".
      {"sindicatotriagem", "PgTriagem", "Triagem", " Acompanhamento Triagem - ", SqlFiltro::Ordenado,
       comSede("FtTriagemSede", {{"FtTriagemTrabalhador", "Trabalhador", F::Prefixo, "trabalhador"},
                                 {"FtTriagemEmpresa", "Empresa", F::Prefixo, "empresa"},
                                 {"FtTriagemData", "Data", F::DiaInteiro, "datahora"},
                                 {"FtTriagemTipo", "Tipo", F::Prefixo, "tipo"},
                                 {"FtTriagemCidade", "Cidade", F::Prefixo, "local"},
                                 {"FtTriagemAtendente", "Atendente", F::Prefixo, "atendente"}})},
      {"sindicatolicitacao", "PgLicitacao", "Licitacao", " Licitação - ", SqlFiltro::Ordenado,
       {{"FtLicitacaoOrgao", "Orgão", F::Prefixo, "orgao"},
        {"FtLicitacaoData", "Data", F::DataIgual, "data"},
        {"FtLicitacaoEmpresa", "Empresa", F::Prefixo, "empresa"},
        {"FtLicitacaoSubsede", "Sub Sede", F::Prefixo, "subsede"},
        {"FtLicitacaoLocal", "Local da Obra", F::Prefixo, "localobra"},
        {"FtLicitacaoCategoria", "Categoria", F::Prefixo, "categoria"},
        {"FtLicitacaoFinalizado", "Finalizado", F::DataIgual, "finalizado"},
        {"FtLicitacaoSituacao", "Situação", F::Prefixo, "situacao"}}},
      {"sindicatodocumento", "PgSecretariaGeral", "Secretária Geral", " Secretária Geral - ", SqlFiltro::Ordenado,
       comSede("FtSecretariaSede", {{"FtSecretariaData", "Data", F::DataIgual, "data"},
                                    {"FtSecretariaEmpresa", "Empresa", F::Prefixo, "empresa"},
                                    {"FtSecretariaTipo", "Tipo", F::Prefixo, "tipo"},
                                    {"FtSecretariaConclusao", "Conclusão", F::DiaInteiro, "conclusao"},
                                    {"FtSecretariaSetor", "Setor", F::Prefixo, "tipo"},
                                    {"FtSecretariaModelo", "Modelo", F::Prefixo, "modelo"}})},
      {"versao", "PgVersao", "Versão", "Versão de Sistema - Talcor Vendrel ", SqlFiltro::Ordenado,
       {{"FtVersao", "Versao", F::Prefixo, "versao"}, {"FtModulo", "Nome Resumido", F::Prefixo, "nomeresumido"}}},
      {"sindicatocipa", "PgCipa", "Cipa", " Membros da Cipa - ", SqlFiltro::Ordenado,
       comSede("FtCipaSede", {{"FtCipaTrabalhador", "Trabalhador", F::Prefixo, "trabalhador"},
                              {"FtCipaEmpresa", "Empresa", F::Prefixo, "empresa"},
                              {"FtCipaCargo", "Cargo", F::Prefixo, "cargo"},
                              {"FtCipaInicioMandato", "Início Mandato", F::DataIgual, "mandato"},
                              {"FtCipaFimMandato", "Fim Mandato", F::DataIgual, "fimmandato"}})},
      {"sindicatoviagem", "PgViagem", "Controle de Combustível", " Roteiro de Viagem - ", SqlFiltro::Ordenado,
       comSede("FtViagemSede", {{"FtViagemData", "Data", F::DataIgual, "data"},
                                {"FtViagemFuncionario", "Funcionário", F::Prefixo, "funcionario"},
                                {"FtViagemDestino", "Destino", F::Prefixo, "destino"},
                                {"FtViagemVeiculo", "Veículo", F::Prefixo, "veiculo"}})},
      {"sindicatobeneficio", "PgBeneficio", "Beneficio", " Beneficio - ", SqlFiltro::Ordenado,
       comSede("FtBeneficioSede", {{"FtBeneficioTrabalhador", "Trabalhador", F::Prefixo, "trabalhador"},
                                   {"FtBeneficioEmpresa", "Empresa", F::Prefixo, "empresa"}})},
      {"sindicatodespesa", "PgDespesa", "Despesa", " Despesas - ", SqlFiltro::Ordenado,
       comSede("FtDespesaSede", {{"FtDespesaNome", "Nome", F::Prefixo, "nome"},
                                 {"FtDespesaEmpresa", "Empresa", F::Prefixo, "empresa"},
                                 {"FtDespesaTipo", "Tipo", F::Prefixo, "tipo"},
                                 {"FtDespesaData", "Data", F::DataIgual, "data"},
                                 {"FtDespesaDescricao", "Descrição", F::Prefixo, "descricao"}})},
      {"sindicatodsst", "PgDsst", "DSST", " Acompanhamento de DSST - ", SqlFiltro::Ordenado,
       comSede("FtDsstSede", {{"FtDsstTrabalhador", "Trabalhador", F::Prefixo, "trabalhador"},
                              {"FtDsstEmpresa", "Empresa", F::Prefixo, "empresa"},
                              {"FtDsstLocal", "Local da Obra", F::Prefixo, "local"},
                              {"FtDsstData", "Data", F::DataIgual, "data"},
                              {"FtDsstAtendente", "Atendente", F::Prefixo, "atendente"},
                              {"FtDsstTipo", "Tipo", F::Prefixo, "tipo"},
                              {"FtDsstResponsavel", "Responsável", F::Prefixo, "responsavel"}})},
      {"assunto", "PgAssunto", "Assunto", " Assunto do Tessara - ", SqlFiltro::Ordenado,
       {{"FtAssunto", "Assunto Título", F::Prefixo, "assunto"}}},
      {"newtech", "PgNewTech", "NewTech", "", SqlFiltro::NaoFiltra,
       {{"FtNewTechModulo", "Módulo", F::Prefixo, "modulo"}, {"MaskEdit3", "Data Início", F::DataDesde, "datahora"}}},
      {"icatividade", "PgIcatividade", "Atividade", "Tabela de Atividades do Tessara - ", SqlFiltro::Ordenado,
       {{"FtAtividadeAtividade", "Atividade", F::Prefixo, "nomeatividade"},
        {"FtAtividadeTipo", "Tipo", F::Prefixo, "tipoatividade"},
        {"FtAtividadeSetor", "Setor", F::Prefixo, "setor"},
        {"FtAtividadeResponsavel", "Responsável", F::Prefixo, "responsavel"},
        {"FtAtividadeAcompanhamento", "Acompanhamento", F::Contem, "acompanhamento"}}},
      {"perfilbase", "PgPerfilBase", "Perfil Base", "Base para Montagem de Perfil - ", SqlFiltro::Ordenado,
       {{"FtPerfilTipo", "Tipo", F::Contem, "tipo"},
        {"FtPerfilModulo", "Módulo", F::Contem, "modulo"},
        {"FtPerfilRegistro", "Registro", F::Igual, "recno"},
        {"FtPerfilGrupo", "Grupo", F::Contem, "grupo"},
        {"FtPerfilVersao", "Versão", F::Contem, "versaoresumida"},
        {"FtPerfilDescricao", "Descrição", F::Contem, "descricao"},
        {"CkScriptDebug", "Script Debug concluído", F::Marcado, "scriptdebug"},
        {"CkManualOperacao", "Manual de Operação concluído", F::Marcado, "manualoperacao"},
        {"CkRegraNegocio", "Regra Negócio concluída", F::Marcado, "regranegocio"},
        {"CkManualInstalacao", "Manual Instalação concluída", F::Marcado, "manualinstalacao"}},
       "", "tipo,versaoresumida,modulo,id_grupo,descricao"},
      {"extra1", "PgExtra1", "Extra 1", "", SqlFiltro::Ordenado, {{"FtExtra1", "Descrição", F::Contem, "descricao"}}},
      {"certificacaopergunta", "PgCertificacaoPergunta", "Certificação Pergunta Objetiva", "Certificação Pergunta - ",
       SqlFiltro::Ordenado,
       {{"FtCertificacaoPerguntaModulo", "Módulo", F::Prefixo, "modulo"},
        {"FtCertificacaoPerguntaVersao", "Versão", F::Contem, "versao"},
        {"FtCertificacaoPerguntaAssunto", "Assunto", F::Contem, "assunto"},
        {"FtCertificacaoPerguntaTipo", "Tipo", F::Contem, "tipo", "Ambos", "Ambos;Técnico;Usuário"}}},
      {"certificacaoperguntasubjetiva", "PgCertificacaoPerguntaSubjetiva", "Certificação Pergunta Subjetiva",
       "Certificação Pergunta Subjetiva - ", SqlFiltro::Ordenado,
       {{"FtCertificacaoPerguntaSubjetivaModulo", "Módulo", F::Prefixo, "modulo"},
        {"FtCertificacaoPerguntaSubjetivaVersao", "Versão", F::Contem, "versao"},
        {"FtCertificacaoPerguntaSubjetivaAssunto", "Assunto", F::Contem, "assunto"},
        {"FtCertificacaoPerguntaSubjetivaTipo", "Tipo", F::Contem, "tipo", "Ambos", "Ambos;Técnico;Usuário"}},
       "", "", false},
      {"ccustop", "PgCentroResultado", "Centro de Resultado", "Centro de Resultado - ", SqlFiltro::Ordenado,
       {{"FtCentroResultado", "Descrição", F::Contem, "descricao"}}},
      {"ccustos", "PgPlanoConta", "Plano de Conta", "Plano de Contas - ", SqlFiltro::Ordenado,
       {{"FtPlanoConta", "Descrição", F::Contem, "descricao"}}},
      {"cidade", "PgCidade", "Cidade", "Cidades - ", SqlFiltro::Ordenado,
       {{"FtCidadeCodigo", "Código", F::Prefixo, "cidadecodigo"},
        {"FtCidadeDescricao", "Descrição", F::Contem, "cidade"}}},
      {"cursoaudio", "PgCursoAudioVisual", "Curso Áudio Visual", "Tabela de Curso Áudio Visual - Talcor Vendrel - ",
       SqlFiltro::Ordenado,
       {{"FtCursoModulo", "Módulo", F::Prefixo, "modulo"},
        {"FtCursoVisivel", "Vísivel", F::Igual, "visivel"},
        {"FtCursoVersao", "Versão", F::Prefixo, "versao"},
        {"CkCursoLink", "com Link definido", F::Marcado, "link"}}},
      // A raw-material kit by one of its product's code, description, group
      // or subgroup: the first filled decides.
      {"kitprima", "PgKitMateriaPrima", "Kit de Matéria Prima", " Kit de Matéria Prima - ", SqlFiltro::Ordenado,
       {{"FtKitPrimaCodigo", "Código do Produto", F::Igual, "CodigoProduto"},
        {"FtKitPrimaDescricao", "Descrição do Kit", F::Modelo,
         "CodigoProduto in (select codigo from estoque where descricao='%1')"},
        {"FtKitPrimaGrupo", "Grupo", F::Modelo, "CodigoProduto in (select codigo from estoque where grupo='%1')"},
        {"FtKitPrimaSubGrupo", "Sub Grupo", F::Modelo,
         "CodigoProduto in (select codigo from estoque where subgrupo='%1')"}},
       "group by empresa,codigoproduto", "", true, true},
      {"kit", "PgKit", "Kit", " Tabela de Kit - ", SqlFiltro::Ordenado,
       {{"EdCodigo", "Código do Kit", F::Prefixo, "KitCodigo"},
        {"EdDescricao", "Descrição do Kit", F::Prefixo, "Descricao"}}},
      {"centralligperdida", "PgLigPerdida", "Ligações Perdidas", " Ligações Pedidas - ", SqlFiltro::SemOrdem,
       {{"FtLigInicio", "Data Início", F::DataDesde, "data"},
        {"FtLigFim", "Data Fim", F::DataAte, "data"},
        {"FtLigDuracao", "Duração (seg)", F::Modelo, "duracao>'%1'"}}},
      // The original records of the lost calls, on the same page.
      {"centraldadoslp", "PgLigPerdida", "Ligações Perdidas", " Ligações Pedidas - ", SqlFiltro::SemOrdem,
       {{"FtLigInicio", "Data Início", F::DataDesde, "data"},
        {"FtLigFim", "Data Fim", F::DataAte, "data"},
        {"FtLigDuracao", "Duração (seg)", F::Modelo, "duracao>'%1'"}}},
      // A process kit is described by its kit.
      {"kitprocesso", "PgKitProcesso", "Kit de Processos", " Kit de Processos - ", SqlFiltro::SemOrdem,
       {{"FtKitProcessoCodigo", "Código do Produto", F::Prefixo, "CodigoProduto"},
        {"FtKitProcessoDescricao", "Descrição do Kit", F::Modelo,
         "codigokit in (select kitcodigo from kit where descricao like '%1%')"}}},
      {"curriculo", "PgCurriculo", "Curriculo", " Cadastro de Curriculo - ", SqlFiltro::SemOrdem,
       {{"FtCurriculoEmailEnviado", "Email Enviado (S/N)", F::Igual, "emailenviado"},
        {"FtCurriculoBairro", "Bairro", F::Prefixo, "bairro"},
        {"FtCurriculoNome", "Nome", F::Prefixo, "nome"},
        {"FtCurriculoSituacao", "Situação", F::Modelo,
         "id_situacao in (select recno from curriculosituacao where descricao='%1')"},
        {"FtCurriculoTipo", "Tipo", F::Prefixo, "tipo"},
        {"FtCurriculoFuncao", "Função", F::Prefixo, "funcao"},
        {"FtCurriculoEmail", "Email", F::Alternativas, "emailprincipal;emailsecundario"},
        {"FtCurriculoDataInicio", "Data cadastro  início", F::DiaDesde, "datahora"},
        {"FtCurriculoDataFim", "Data cadastro  Fim", F::DiaAte, "datahora"}}},
      {"prefeituracadastro", "PgPrefeitura", "Prefeitura", " Cadastro de Vaga de emprego - ", SqlFiltro::SemOrdem,
       {{"FtPrefeituraNome", "Nome", F::Prefixo, "nome"},
        {"FtPrefeituraInscricao", "Inscrição", F::Prefixo, "inscricao"},
        {"FtPrefeituraIdentidade", "Identidade", F::Prefixo, "identidade"},
        {"FtPrefeituraLocal", "Local", F::Prefixo, "predio"},
        {"FtPrefeituraCargo", "Cargo", F::Prefixo, "descricaocargo"},
        {"FtPrefeituraSala", "Sala", F::Prefixo, "Sala"},
        {"FtPrefeituraMenorNota", "Menor Nota", F::Modelo, "nota>='%1'"},
        {"FtPrefeituraMaiorNota", "Maior Nota", F::Modelo, "nota<='%1'"}}},
      {"kelvarperfil", "PgKelvarPerfil", "Kelvar Perfil", " Perfil do Kelvar Atividades - ", SqlFiltro::SemOrdem,
       {{"FtKelvarPerfilNome", "Nome", F::Prefixo, "nomekelvar"},
        {"FtKelvarPerfilAtividade", "Atividade", F::Prefixo, "nomeatividade"},
        {"FtKelvarPerfilAtivo", "Ativo (S/N)", F::Igual, "ativo"}}},
      {"conta", "PgFinanceiro", "Financeiro", " Conta Corrente - ", SqlFiltro::SemOrdem,
       {{"FtCprTipo", "C=Conta ou I=Investimento", F::Igual, "tipo"},
        {"FtCprAtiva", "Ativa ( S / N )", F::Igual, "ativa", "S"},
        {"FtCprTipoFJ", "J=juridica F=fisica", F::Igual, "tipoinscricao"}}},
      {"estoquepreco", "PgEstoqueMultiplo", "Multiplos Preços de produto", " Multiplos Preços de produto - ",
       SqlFiltro::SemOrdem, {{"FtEstoquePrecoCodigoTabela", "Código da tabela", F::Igual, "tabelacodigo"}},
       "group by tabelacodigo"},
      {"sindicatocomunicacao", "PgComunicacao", "Comunicação", " Comunicação - ", SqlFiltro::Ordenado,
       {{"FtComunicacaoNumero", "Número", F::Prefixo, "numero"},
        {"FtComunicacaoAno", "Ano", F::Prefixo, "ano"},
        {"FtComunicacaoAssunto", "Assunto", F::Prefixo, "assunto"},
        {"FtComunicacaoImpresso", "Impresso", F::Prefixo, "impresso"},
        {"FtComunicacaoAutorizado", "Autorizado", F::Prefixo, "autorizado"},
        {"FtComunicacaoFuncionario", "Funcionário", F::Prefixo, "funcionario"},
        {"FtComunicacaoDataInicio", "Data Inicio", F::DataDesde, "data"},
        {"FtComunicacaoDataFim", "Data Fim", F::DataAte, "data"}}},
  };
}

bool ehDataFiltro(FormaFiltro forma) {
  switch (forma) {
    case F::DataIgual: case F::DataDesde: case F::DataAte: case F::DiaDesde: case F::DiaAte: case F::DiaInteiro:
    case F::DataHoraDesde: case F::DataHoraAte: return true;
    default: return false;
  }
}

bool ehCaixaFiltro(FormaFiltro forma) { return forma == F::Marcado || forma == F::CaixaUnica; }

QString likeFiltro(const QString& coluna, const QString& antes, const QString& texto) {
  return coluna + QStringLiteral(" like '") + antes + EscaparSql(EscaparLike(texto)) + QStringLiteral("%'");
}

QString literalDataFiltro(const QDateTime& d) {
  return QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('\'');
}

}  // namespace

const std::vector<TPaginaFiltro>& PaginasFiltro() {
  static const std::vector<TPaginaFiltro> paginas = montarPaginasFiltro();
  return paginas;
}

const TPaginaFiltro* PaginaFiltro(const QString& tabela) {
  for (const TPaginaFiltro& p : PaginasFiltro())
    if (tabela.compare(QLatin1String(p.Tabela), Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

bool CampoPreenchido(const TCampoFiltro& campo, const QString& texto) {
  if (ehDataFiltro(campo.Forma)) return texto.left(2).trimmed().toInt() > 0;
  if (ehCaixaFiltro(campo.Forma)) return texto == QLatin1String("S");
  // "Ambos" on a drop-down list chooses no kind: every row.
  if (*campo.Lista && texto == QLatin1String("Ambos")) return false;
  return !texto.isEmpty();
}

QString MascaraFiltro(FormaFiltro forma) {
  if (forma == F::DataHoraDesde || forma == F::DataHoraAte) return QStringLiteral("99/99/9999 99:99");
  return ehDataFiltro(forma) ? QStringLiteral("99/99/9999") : QString();
}

QString ClausulaFiltro(const TPaginaFiltro& pagina, const QStringList& textos, int* invalido) {
  if (invalido) *invalido = -1;
  // The boxes that count only alone.
  int unicas = 0;
  for (size_t i = 0; i < pagina.Campos.size(); ++i)
    if (pagina.Campos[i].Forma == F::CaixaUnica && CampoPreenchido(pagina.Campos[i], textos.value(int(i)))) ++unicas;
  QStringList condicoes;
  for (size_t i = 0; i < pagina.Campos.size(); ++i) {
    const TCampoFiltro& campo = pagina.Campos[i];
    const QString v = textos.value(int(i));
    if (!CampoPreenchido(campo, v)) continue;
    if (pagina.SoOPrimeiro && !condicoes.isEmpty()) break;
    const QString coluna = QString::fromLatin1(campo.Coluna);
    switch (campo.Forma) {
      case F::Prefixo: condicoes << likeFiltro(coluna, QString(), v); break;
      case F::Contem: condicoes << likeFiltro(coluna, QStringLiteral("%"), v); break;
      case F::Igual: condicoes << coluna + QLatin1Char('=') + TextoSql(v); break;
      case F::Marcado: condicoes << coluna + QStringLiteral("<>''"); break;
      case F::CaixaUnica:
        if (unicas == 1) condicoes << coluna;
        break;
      case F::Modelo: condicoes << QString(coluna).replace(QLatin1String("%1"), EscaparSql(v)); break;
      case F::Alternativas: {
        QStringList partes;
        for (const QString& c : coluna.split(QLatin1Char(';'))) partes << likeFiltro(c, QString(), v);
        condicoes << QLatin1Char('(') + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
        break;
      }
      case F::DataHoraDesde:
      case F::DataHoraAte: {
        const QDateTime d = QDateTime::fromString(v.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
        if (!d.isValid()) {
          if (invalido) *invalido = int(i);
          return QString();
        }
        condicoes << coluna + QLatin1String(campo.Forma == F::DataHoraDesde ? ">=" : "<=") + literalDataFiltro(d);
        break;
      }
      case F::DataIgual:
      case F::DataDesde:
      case F::DataAte:
      case F::DiaDesde:
      case F::DiaAte:
      case F::DiaInteiro: {
        const QDate d = QDate::fromString(v.trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
          if (invalido) *invalido = int(i);
          return QString();
        }
        // A day of a date-and-time column: from its first second to the
        // start of the next day.
        const QString inicio = coluna + QStringLiteral(">=") + literalDataFiltro(QDateTime(d, QTime(0, 0)));
        const QString fim = coluna + QStringLiteral("<") + literalDataFiltro(QDateTime(d.addDays(1), QTime(0, 0)));
        if (campo.Forma == F::DiaDesde) {
          condicoes << inicio;
        } else if (campo.Forma == F::DiaAte) {
          condicoes << fim;
        } else if (campo.Forma == F::DiaInteiro) {
          condicoes << inicio + QStringLiteral(" and ") + fim;
        } else {
          const char* op = campo.Forma == F::DataIgual ? "=" : campo.Forma == F::DataDesde ? ">=" : "<=";
          condicoes << coluna + QLatin1String(op) + QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) +
                           QLatin1Char('\'');
        }
        break;
      }
    }
  }
  return condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
}

QString SqlDoFiltro(const TPaginaFiltro& pagina, const QString& clausula, const QString& ordem) {
  if (pagina.Sql == SqlFiltro::NaoFiltra) return QString();
  if (pagina.Sql == SqlFiltro::SoComClausula && clausula.isEmpty()) return QString();
  QString sql = QStringLiteral("select * from ") + QLatin1String(pagina.Tabela) + QLatin1Char(' ') + clausula;
  if (*pagina.Agrupar) sql += QLatin1Char(' ') + QLatin1String(pagina.Agrupar);
  if (*pagina.Ordem)
    sql += QStringLiteral(" order by ") + QLatin1String(pagina.Ordem);
  else if (pagina.Sql != SqlFiltro::SemOrdem && !ordem.isEmpty())
    sql += QStringLiteral(" order by ") + ordem;
  return sql;
}

QString LegendaDoFiltro(const TPaginaFiltro& pagina, int linhas) {
  if (!*pagina.Prefixo) return QString();
  return QString::fromUtf8(pagina.Prefixo) + QString::number(linhas) + QStringLiteral(" Registro(s)");
}
