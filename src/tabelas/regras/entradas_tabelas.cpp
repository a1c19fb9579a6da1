/*
 * Holds the fixed table of register-editor entries and the rules that turn one entry, its call
 * arguments and the user's rights into what an editor window needs. A row found by its entry name
 * feeds the other functions: its argument kind decides the mode text, its four rights decide the
 * buttons, and its connection kind decides whether the table is local. The mode text then goes
 * through RegraModo, which reduces it to two flags. Rights, edition and module come in as
 * arguments, so nothing here opens a database. The row list is built once and stays constant,
 * which lets callers keep pointers into it.
 */
#include "tabelas/regras/entradas_tabelas.h"

#include <QRegularExpression>
#include <algorithm>

#include <QStringList>

#include "shared/rotinas_numero.h"

namespace {

using A = ArgumentoEntrada;
using C = ConexaoEntrada;

// Memo caption shared by the rows of registers F100, F120 and F130. In each of them the next value
// is the column the memo belongs to: "desc_doc_oper" for F100, "desc_bem_imob" for F120 and F130.
// Changing the text here changes the caption of these three entries together.
const char* const kMemoSped = "Descrição detalhada";

// Builds the rows by value; EntradasTabelas calls it once and keeps the result. Older rows are
// positional, so the struct's field order is part of their meaning: the four rights run delete,
// insert, print, alter, and swapping two of them would compile and silently exchange two buttons'
// permissions. Later rows name their fields, which must still follow the declaration order. A new
// struct field belongs after the existing ones and needs a default, or the positional rows would
// shift or stop compiling.
std::vector<TEntradaTabela> montarEntradasTabelas() {
  // The entry name identifies a row, not the table: "funcao", "departamento" and "icatividade"
  // each appear under two entries with different titles or rights. A right may list alternatives
  // split by "|", and its letter case is free because BotaoOferecido lowers it. A statement given
  // in a row can narrow what is listed: the one for "estoquepreco" groups to one line per
  // tabelacodigo, the one for "kitprima" to one line per company and product code, and the one for
  // "curriculo" stops at the fifty newest dated rows.
  return {
      {"EditarRateio", A::Modo, "rateio", "", "Rateio de Plano de Contas", "verrateio",
       "incluirrateio", kNunca, "alterarrateio"},
      {"EditarMaster", A::Modo, "master", "", "Centro Resultado Master",
       "masterexcluir", "masterincluir", kNunca, "masteralterar"},
      {"EditarNatureza", A::Modo, "natureza", "select * from natureza order by codigo", "Natureza da Operação", kSempre,
       kSempre, kSempre, kSempre, false, "", "", C::DoTributo},
      {"EditarMaquina", A::Nenhum, "maquina", "", "Tabela de Máquinas", "tabelamaquinaexcluir",
       "tabelamaquinaincluir", kNunca, "tabelamaquinaalterar"},
      {"EditarProdAtiv", A::Modo, "prodativ", "", "Tabela de Atividade de Produção",
       "tabelaprocessoexcluir", "tabelaprocessoincluir", "tabelaprocessoimprimir", "tabelaprocessoalterar"},
      {"EditarTipoImp", A::Nenhum, "tipoimp", "", "Tabela de Tipo de Impressão",
       "tabelaimpressaoexcluir", "tabelaimpressaoincluir", kNunca, "tabelaimpressaoalterar", false,
       "Observação que deve Imprimir no rodapé da Ordem de Produção", "observacao"},
      {"EditarPrefeituraCargo", A::Nenhum, "prefeituracargo", "",
       "Tabela de Cargo", kSempre, kSempre, kSempre, kSempre},
      {"EditarIndicadorTalcor", A::Modal, "indicadortalcor",
       "", "Indicadores Talcor", "corvexindicadorexcluir",
       "corvexindicadorincluir", "corvexindicadorimprimir", "corvexindicadoralterar"},
      {"EditarDestino", A::Nenhum, "destino", "", "Tabela de Destino de Produção",
       "tabeladestinoexcluir", "tabeladestinoincluir", kNunca, "tabeladestinoalterar"},
      {"EditarCurriculoSituacao", A::Modo, "curriculosituacao",
       "", "Situação de Curriculo",
       "corvexcurriculosituacaoexcluir", "corvexcurriculosituacaoincluir", kNunca, "corvexcurriculosituacaoalterar"},
      {"EditarGradeDesc1", A::Modal, "gradedesc1", "",
       "Grade descrição 1", "gradedesc1excluir", "gradedesc1incluir", kNunca, "gradedesc1alterar"},
      {"EditarGradeDesc2", A::Modal, "gradedesc2", "",
       "Grade descrição 2", "gradedesc2excluir", "gradedesc2incluir", kNunca, "gradedesc2alterar"},
      {"EditarTribPisCofins", A::Modo, "tribpiscofins", "", "Pis e Cofins",
       "piscofinsexcluir", "piscofinsincluir", kNunca, "piscofinsalterar"},
      {"EditarTributo", A::Modo, "tributo", "", "Situação Tributária",
       "tributoexcluir", "tributoincluir", kNunca, "tributoalterar", false, "", "", C::LocalNoPaf,
       "Situação Tributária ( Tabela Local )"},
      {"EditarReceitaBruta", A::Modo, "receitabruta", "", "Receita Bruta",
       "spedreceitabrutaexcluir", "spedreceitabrutaincluir", kNunca, "spedreceitabrutaalterar", true},
      {"EditarGeneroItem", A::Modo, "generoitem", "", "Gênero ítem",
       "generoitemexcluir", "generoitemincluir", kNunca, "generoitemalterar"},
      {"EditarPisServico", A::Modo, "pisservico", "", "Código de serviço",
       "pisservicoexcluir", "pisservicoincluir", kNunca, "pisservicoalterar"},
      {"EditarPisAnp", A::Modo, "pisanp", "", "Código de combustivel e solvente",
       "pisanpexcluir", "pisanpincluir", kNunca, "pisanpalterar"},
      {"EditarPisCredito", A::Modo, "piscredito", "",
       "Código de crédito base de cálculo", "piscreditoexcluir", "piscreditoincluir", kNunca, "piscreditoalterar"},
      {"EditarPisRetencao", A::Modo, "pisretencao", "",
       "Código de Retenção Pis e Cofins", "pisretencaoexcluir", "pisretencaoincluir", kNunca, "pisretencaoalterar"},
      {"EditarSpedF100", A::Modo, "spedf100", "", "Registro F100",
       "spedf100excluir", "spedf100incluir", kNunca, "spedf100alterar", false, kMemoSped, "desc_doc_oper"},
      {"EditarSpedF120", A::Modo, "spedf120", "", "Registro F120",
       "spedf120excluir", "spedf120incluir", kNunca, "spedf120alterar", false, kMemoSped, "desc_bem_imob"},
      {"EditarSpedF130", A::Modo, "spedf130", "", "Registro F130",
       "spedf130excluir", "spedf130incluir", kNunca, "spedf130alterar", false, kMemoSped, "desc_bem_imob"},
      {"EditarSpedF600", A::Modo, "spedf600", "", "Registro F600",
       "spedf600excluir", "spedf600incluir", kNunca, "spedf600alterar"},
      {"EditarSpedF700", A::Modo, "spedf700", "", "Registro F700",
       "spedf700excluir", "spedf700incluir", kNunca, "spedf700alterar"},
      {"EditarSpedF800", A::Modo, "spedf800", "", "Registro F800",
       "spedf800excluir", "spedf800incluir", kNunca, "spedf800alterar"},
      {"EditarSped1", A::Modo, "sped1", "", "Registro 1", "sped1excluir",
       "sped1incluir", kNunca, "sped1alterar"},
      {"EditarUnidade", A::Modo, "unidade", "", "Unidade de Estoque",
       "excluirunidade", "incluirunidade", "imprimirunidade", "alterarunidade"},
      {"EditarCustoSecundario", A::Modo, "ccustos", "", "Plano de Contas",
       "CprExcluirCSecundario", "CprIncluirCSecundario", "CprImprimirCSecundario", "CprAlterarcSecundario", false, "",
       "", C::Rede, "", true},
      {"EditarEnvelope", A::Nenhum, "envelope", "",
       "Controle de Numeração de Envelope", "caixaenvelopeexcluir", "caixaenvelopeincluir", kNunca,
       "caixaenvelopealterar", false, "", "", C::Rede, "", false, false, "caixaenvelopegerarnumeracao"},
      {"EditarUsuarios", A::Modal, "usuario", "", "Usuários Ativos no Sistema",
       kSempre, kNunca, kNunca, kNunca, false, "", "", C::Rede, "", false, false, kNunca, true},
      {"EditarMotivoCancela", A::Modo, "motivocancela", "",
       "Motivo cancelamento", "corvexmotivocanelamentoexcluir", "corvexmotivocanelamentoincluir", kNunca,
       "corvexmotivocanelamentoalterar"},
      // Tables with pages under the grid (their layout in paginas_tabelas.cpp).
      {"EditarFormaPag", A::Modo, "formapag", "", "Forma de Pagamento",
       "CprExcluirFPagamento", "CprIncluirFPagamento", "CprImprimirFPagamento", "CprAlterarFPagamento", true, "", "",
       C::LocalComEcfPaf, "Forma de Pagamento ( Tabela Local )"},
      {"EditarBomba", A::Nenhum, "bomba", "", "Bicos da pista", "BicoExcluir", "BicoIncluir",
       "BicoImprimir", "BicoAlterar"},
      {"EditarAfere", A::Nenhum, "afere", "", "Aferição", kNunca, kNunca, "AfericaoImprimir",
       kNunca, true},
      {"EditarRegsubstplbomba", A::Nenhum, "regsubstplbomba", "", "Manutenção de bomba",
       kSempre, kSempre, kNunca, kSempre},
      {"EditarIntervencao", A::Nenhum, "intervencao", "", "Intervenção de Impressora Fiscal",
       "intervencaoexcluir", "intervencaoincluir", "intervencaoimprimir", "intervencaoalterar", true, "", "",
       C::Rede, "", true},
      {"EditarConta", A::Modo, "conta", "", "Conta Corrente", "CprExcluirConta", "CprIncluirConta",
       "CprImprimirConta", "CprAlterarConta", true, "", "", C::Rede, "", true, false, kNunca, false,
       " where ativa='S' order by clienteconta"},
      {"EditarMesas", A::Nenhum, "mesas", "", "Mesas", "MesaExcluir", "MesaIncluir",
       "MesaImprimir", "MesaAlterar"},
      {"EditarBanco", A::Modo, "banco", "", "Bancos", "CprExcluirBanco",
       "CprIncluirBanco", "CprImprimirBanco", "CprAlterarBanco"},
      {"EditarSincronia", A::Nenhum, "sincronia", "",
       "Sincronização de Banco de Dados (micro local)", kNunca, kNunca, kNunca, kNunca, false, "", "", C::Local},
      {"EditarSint60A", A::Nenhum, "sint60a", "", "Arquivo Sintegra Tipo 60 A",
       kSempre, kSempre, kNunca, kSempre, true, "", "", C::Rede, "", true},
      {"EditarVendedorGrupoSalario", A::Modal, "vendedorgruposalario", "",
       "Tabela de grupo de salário", "vendedorgruposalarioexcluir", "vendedorgruposalarioincluir",
       "vendedorgruposalarioimprimir", "vendedorgruposalarioalterar"},
      {"EditarFuncao", A::Modo, "funcao", "", "Tabela de Funções",
       "tessaraorganizerfuncaoexcluir|tessaraorganizerfuncaoatividadeexcluir",
       "tessaraorganizerfuncaoincluir|tessaraorganizerfuncaoatividadeincluir",
       "tessaraorganizerfuncaoimprimir|tessaraorganizerfuncaoatividadeimprimir",
       "tessaraorganizerfuncaoalterar|tessaraorganizerfuncaoatividadealterar", true},
      {"EditarCustoPrincipal", A::Modo, "ccustop", "", "Centro de Resultado",
       "CprExcluirCPrincipal", "CprIncluirCPrincipal", "CprImprimirCPrincipal", "CprAlterarcPrincipal", true, "", "",
       C::Rede, "", true},
      {"EditarEstoquePreco", A::Modo, "estoquepreco",
       "select * from estoquepreco group by tabelacodigo order by tabelacodigo", "Multiplos Preços de produto",
       "estoquemultiploexcluir", "estoquemultiploincluir", "estoquemultiploimprimir", "estoquemultiploalterar", true,
       "", "", C::Rede, "", true},
      // Plain tables the menus and the registers' searches open.
      {"EditarObsCoz", A::Nenhum, "obscoz", "", "Observação para a Cozinha", "cozinhaexcluir",
       "cozinhaincluir", kNunca, "cozinhaalterar"},
      {"EditarPreco", A::Nenhum, "preco", "", "Preço e Prazo por Cliente", "PrecoExcluir",
       "PrecoIncluir", "PrecoImprimir", "PrecoAlterar"},
      {"EditarTabelaOcorrencia", A::Nenhum, "taboco", "",
       "Tabela de Ocorrência de Cobrança", kSempre, kSempre, kSempre, kSempre},
      {"EditarTransportadora", A::Modal, "transpor", "",
       "Tabela de Transportadora", kSempre, kSempre, kNunca, kSempre},
      {"EditarGruSub", A::Modo, "grusub", "", "Grupo x SubGrupo de Estoque", "grusubexcluir",
       "grusubincluir", kNunca, "grusubalterar"},
      {"EditarImpFiscal", A::Modo, "impfiscal", "", "Tabela de Impressoras Fiscais", kNunca,
       kNunca, kNunca, kNunca},
      // Meeting minutes: the text beside the grid, the row's organizer occurrences.
      {"EditarAta", A::Modo, "ata", "", "Ata de Reunião", "pelmoraataexcluir", "pelmoraataincluir",
       "pelmoraataimprimir", "pelmoraataalterar", true, "", "", C::Rede, "", false, false, kNunca, false, "", false,
       false, true},
      // The bank balance the finance module computed, read-only.
      {"EditarSaldo", A::Modal, "saldo", "", "Saldo de Conta Bancária ", kNunca, kNunca, "CprImprimirSaldo", kNunca,
       false, "", "", C::Rede, "", false, false, kNunca, false, "", true, true},
      // The moves of a product's size and colour grid, as its balance window lists them.
      {"EditarGradeMovimento", A::Modo, "grademovimento", "", "Movimentação de Grade", "tabeladestinoexcluir",
       "tabeladestinoincluir", kNunca, "tabeladestinoalterar"},
      // The stock groups with their pictures (the fast-food and tablet pages
      // follow the table).
      {"EditarGrupo", A::Modo, "grupo", "", "Grupo de Estoque", "grupoexcluir", "grupoincluir", "grupoimprimir",
       "grupoalterar"},
      // The union's dismissals, filtered by their page.
      {"EditarSindicatoHomologacao", A::Modo, "sindicatohomologacao", "", "Acompanhamento Homologação",
       "sindicatohomologacaoexcluir", "sindicatohomologacaoincluir", "sindicatohomologacaoimprimir",
       "sindicatohomologacaoalterar", true, "", "", C::Rede, "", true, false, kNunca, false, "", false, false, true},
      // The rest of the register tables of the modules, in the catalogue's order.
      {"EditarPromocao", A::Nenhum, "promocao", "", "Tabela de Promoção de Locação", "cinelorpromocaoexcluir", "cinelorpromocaoincluir", "cinelorpromocaoimprimir", "cinelorpromocaoalterar"},
      {"EditarTipoCli", A::Modo, "tipocli", "", "Tipo de Cliente", "tipocliexcluir", "tipocliincluir", kNunca, "tipoclialterar"},
      {"EditarOrigemIndicacao", A::Modo, "ciente", "", "Mídia de indicação", "origemindicacaoexcluir", "origemindicacaoincluir", kNunca, "origemindicacaoalterar"},
      {"EditarCep", A::Modo, "cep", "", "CEP - Mostrado apenas os primeiros", "cepexcluir", "cepincluir", kNunca, "cepalterar", false, "", "", C::Rede, "", true},
      {"EditarDolar", A::Nenhum, "dolar", "", "Dolar Diário", "DolarExcluir", "DolarIncluir", "DolarImprimir", "DolarAlterar"},
      {"EditarTitulo01", A::Modal, "titulo01", "", "Titulo 01", kSempre, kSempre, kNunca, kSempre},
      {"EditarExtra2", A::Modal, "extra2", "", "", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, true},
      {"EditarExtra3", A::Modal, "extra3", "", "", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, true},
      {"EditarTitulo02", A::Modal, "titulo02", "", "Titulo 02", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo03", A::Modal, "titulo03", "", "Titulo 03", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo04", A::Modal, "titulo04", "", "Titulo 04", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo05", A::Modal, "titulo05", "", "Titulo 05", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo06", A::Modal, "titulo06", "", "Titulo 06", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo07", A::Modal, "titulo07", "", "Titulo 07", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo08", A::Modal, "titulo08", "", "Titulo 08", kSempre, kSempre, kNunca, kSempre},
      {"EditarDentalMotivo", A::Nenhum, "motivo", "", "Motivo da Consulta", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, false, false, false, true},
      {"EditarDentalConvenioUs", A::Nenhum, "convenious", "", "Índice (US) Convênio", kSempre, kSempre, kNunca, kSempre},
      {"EditarDentalConvenio", A::Modo, "convenio", "", "Convênio / Plano de Saúde", kSempre, kSempre, kNunca, kSempre},
      {"EditarDentalAnomalia", A::Nenhum, "anomalia", "", "Anomalias Dentárias", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, false, false, false, true},
      {"EditarEspecialidade", A::Nenhum, "espdente", "", "Especialidade de Dentista", kSempre, kSempre, kNunca, kSempre},
      {"EditarDentalProcedimento", A::Nenhum, "procede", "", "Procedimentos Odontológicos", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, false, false, false, true},
      {"EditarDentalRegiaoPeriapical", A::Nenhum, "periapic", "", "Alterações da Região Periapical", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, false, false, false, true},
      {"EditarDentalOutros", A::Nenhum, "outros", "", "Outros", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, false, false, false, true},
      {"EditarDentalOrgaoDentario", A::Nenhum, "orgaodt", "", "Orgão Dentário", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, false, false, false, true},
      {"EditarDentalAlteracaoPeriodonto", A::Nenhum, "periodonto", "", "Alterações do Periodonto", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", false, false, kNunca, false, "", false, false, false, false, true},
      {"EditarTitulo09", A::Modal, "titulo09", "", "Titulo 09", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo10", A::Modal, "titulo10", "", "Titulo 10", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo11", A::Modal, "titulo11", "", "Titulo 11", kSempre, kSempre, kNunca, kSempre},
      {"EditarCategoria", A::Modo, "categoria", "", "Categoria dos Filmes", kSempre, kSempre, kNunca, kSempre},
      {"EditarTitulo12", A::Modal, "titulo12", "", "Titulo 12", kSempre, kSempre, kNunca, kSempre},
      {"EditarBordero", A::Nenhum, "bordero", "", "Borderô de Recebimentos Parcelados", kSempre, kSempre, kSempre, kSempre, false, "", "", C::Rede, "", true},
      {"EditarPrecos", A::Nenhum, "precos", "", "Tabela de Precos com Alteracoes do Estoque para Filiais", kNunca, kNunca, kSempre, kNunca},
      {"EditarMargem", A::Nenhum, "margem", "", "Margem de Lucro para Comissão", kSempre, kSempre, kNunca, kSempre},
      {"EditarExameSaude", A::Nenhum, "examesa", "", "Exame Complementar", kSempre, kSempre, kNunca, kSempre},
      {"EditarExameServico", A::Nenhum, "servicosa", "", "Tabela de Serviços", kSempre, kSempre, kNunca, kSempre},
      {"EditarProfissao", A::Modo, "profissao", "", "Tabela de Profissões", "secundariaprofissaoexcluir", "secundariaprofissaoincluir", "secundariaprofissaoimprimir", "secundariaprofissaoalterar"},
      {"EditarAgendaHistorico", A::Nenhum, "agnhst", "", "Arquivo de Histórico de Agendamentos", kNunca, kNunca, kSempre, kNunca, false, "", "", C::Rede, "", false, false, kNunca, false, "", true},
      {"EditarFeriado", A::Modo, "feriado", "", "Tabela de Feríados", kSupervisor, kSupervisor, kNunca, kSupervisor},
      {"EditarPrioridade", A::Nenhum, "priori", "select * from priori order by prioridade", "Tipo de Prioridade", kSupervisor, kSempre, kNunca, kSupervisor},
      {"EditarTipoSer", A::Modo, "tiposer", "", "Tabela de Situação", "tiposervicoexcluir", "tiposervicoincluir", "tiposervicoimprimir", "tiposervicoalterar"},
      {"EditarIpi", A::Modo, "ipi", "", "Código cst de Ipi", "ipiexcluir", "ipiincluir", kNunca, "ipialterar"},
      {"EditarCorreio", A::Nenhum, "correio", "", "Controle de Correspondência", "pelmoracorreioexcluir", "pelmoracorreioincluir", kNunca, "pelmoracorreioalterar", false, "", "", C::Rede, "", true},
      {"EditarIndica", A::Modo, "indica", "", "Quem está Indicando", "indicacaoexcluir", "indicacaoincluir", "indicacaoimprimir", "indicacaoalterar", false, "", "", C::Rede, "", true},
      {"EditarBairro", A::Modo, "bairro", "", "Bairro", "bairroexcluir", "bairroincluir", kNunca, "bairroalterar"},
      {"EditarLogradouro", A::Modo, "logradouro", "", "Logradouro", "logradouroexcluir", "logradouroincluir", kNunca, "logradouroalterar"},
      {"EditarSubGrupo", A::Modo, "subgrupo", "", "Sub-Grupo de Estoque", "subgrupoexcluir", "subgrupoincluir", "subgrupoimprimir", "subgrupoalterar"},
      {"EditarQuorelAlerta", A::Nenhum, "quorelalerta", "", "Quorel Alerta de Atividade", "quorelalertaexcluir", "quorelalertaincluir", "quorelalertaimprimir", "quorelalertaalterar"},
      {"EditarTabOcor", A::Nenhum, "tabocor", "", "Tabela de Ocorrência", "tabelaocorrenciaexcluir", "tabelaocorrenciaincluir", kNunca, "tabelaocorrenciaoalterar"},
      {"EditarOperador", A::Nenhum, "operador", "", "Tabela de Operador de Processos", "tabelaoperadorexcluir", "tabelaoperadorincluir", kNunca, "tabelaoperadoralterar"},
      {"EditarCarro", A::Nenhum, "carro", "", "Tabela de Tipo de Carro", "solvetracarroexcluir", "solvetracarroincluir", kNunca, "solvetracarroalterar"},
      {"EditarTipVidro", A::Nenhum, "tipvidro", "", "Tabela de Tipo de Vidro", "solvetratipovidroexcluir", "solvetratipovidroincluir", kNunca, "solvetratipovidroalterar"},
      {"EditarVidro", A::Nenhum, "vidro", "select * from vidro order by carro", "Tabela Carro x Vidro", "solvetracarrovidroexcluir", "solvetracarrovidroincluir", kNunca, "solvetracarrovidroalterar", false, "", "", C::Rede, "", true},
      {"EditarSindicatoBase", A::Modo, "sindicatobase", "", "Base de Atuação", "sindicatobaseexcluir", "sindicatobaseincluir", "sindicatobaseimprimir", "sindicatobasealterar", false, "", "", C::Rede, "", true},
      {"EditarUtil", A::Nenhum, "util", "", "Utilitários - Talcor Vendrel", "sitetalcorutilexcluir", "sitetalcorutilincluir", kNunca, "sitetalcorutilalterar", true},
      {"EditarHomologada", A::Nenhum, "homologada", "", "Versões Homologadas - Talcor Vendrel", "sitetalcorhomologadaexcluir", "sitetalcorhomologadaincluir", kNunca, "sitetalcorhomologadaalterar"},
      {"EditarSituacao", A::Modo, "situacao", "", "Tabela de Situação", "situacaosecundariaexcluir", "situacaosecundariaincluir", kNunca, "situacaosecundariaalterar"},
      {"EditarCapa", A::Nenhum, "capa", "", "Capa Principal - Talcor Vendrel", "sitetalcorcapaexcluir", "sitetalcorcapaincluir", kNunca, "sitetalcorcapaalterar"},
      {"EditarEmFoco", A::Nenhum, "emfoco", "", "Em Foco Móvel - Talcor Vendrel", "sitetalcorfocoexcluir", "sitetalcorfocoincluir", kNunca, "sitetalcorfocoalterar"},
      {"EditarEquipe", A::Nenhum, "equipe", "", "Nossa Equipe - Talcor Vendrel", "sitetalcorequipeexcluir", "sitetalcorequipeincluir", kNunca, "sitetalcorequipealterar", true},
      {"EditarSindicatoCipa", A::Modo, "sindicatocipa", "", "Membros da Cipa", "sindicatocipaexcluir", "sindicatocipaincluir", "sindicatocipaimprimir", "sindicatocipaalterar", true, "", "", C::Rede, "", true},
      {"EditarCompatibilidades", A::Nenhum, "compatibilidades", "", "Equipamentos Compatibilidades - Talcor Vendrel", "sitetalcorcompatibilidadeexcluir", "sitetalcorcompatibilidadeincluir", kNunca, "sitetalcorcompatibilidadealterar"},
      {"EditarTextoTopo", A::Nenhum, "textotopo", "", "Texto Topo Página Secundária - Talcor Vendrel", "sitetalcortextotopexcluir", "sitetalcortextotopincluir", kNunca, "sitetalcortextotopalterar", true},
      {"EditarFamilia", A::Nenhum, "familia", "", "Familía - Talcor Vendrel", "sitetalcorfamiliaexcluir", "sitetalcorfamiliaincluir", kNunca, "sitetalcorfamiliaalterar"},
      {"EditarContatos", A::Nenhum, "contatos", "", "Contatos - Talcor Vendrel", "sitetalcorcontatoexcluir", "sitetalcorcontatoincluir", kNunca, "sitetalcorcontatoalterar"},
      {"EditarSindicatoBeneficio", A::Modo, "sindicatobeneficio", "", "Beneficios", "sindicatobeneficioexcluir", "sindicatobeneficioincluir", "sindicatobeneficioimprimir", "sindicatobeneficioalterar", true, "", "", C::Rede, "", true},
      {"EditarTelaSistema", A::Nenhum, "telasistema", "", "Telas dos Sistemas - Talcor Vendrel", "sitetalcortelasistemaexcluir", "sitetalcortelasistemaincluir", kNunca, "sitetalcortelasistemaalterar", true},
      {"EditarVersao", A::Nenhum, "versao", "", "Versão de Sistema - Talcor Vendrel", "sitetalcorversaoexcluir", "sitetalcorversaoincluir", kNunca, "sitetalcorversaoalterar", true, "", "", C::Rede, "", true},
      {"EditarBeta", A::Nenhum, "beta", "", "Versão Beta Teste - Talcor Vendrel", "sitetalcorversaobetaexcluir", "sitetalcorversaobetaincluir", kNunca, "sitetalcorversaobetaalterar"},
      {"EditarBugs", A::Nenhum, "bugs", "", "Bugs Solucionados - Talcor Vendrel", "pelmorabugsexcluir", "pelmorabugsincluir", "pelmorabugsimprimir", "pelmorabugsalterar", true, "", "", C::Rede, "", false, false, kNunca, false, "", false, false, false, true},
      {"EditarAssunto", A::Nenhum, "assunto", "", "Assunto do Tessara", "tessaraassuntoexcluir", "tessaraassuntoincluir", kNunca, "tessaraassuntoalterar", false, "", "", C::Rede, "", true},
      {"EditarTermPreConta", A::Nenhum, "termpreconta", "", "Terminais com impressora de Pré-conta", "TermPreContaExcluir", "TermPreContaIncluir", kNunca, "TermPreContaAlterar"},
      {"EditarPocketOf", A::Nenhum, "pocketof", "", "Aparelhos Pocket e Tablet do Restaurante", "TermPreContaExcluir", "TermPreContaIncluir", kNunca, "TermPreContaAlterar"},
      {"EditarSindicatoViagem", A::Modo, "sindicatoviagem", "", "Controle de Combustível", "sindicatoviagemexcluir", "sindicatoviagemincluir", "sindicatoviagemimprimir", "sindicatoviagemalterar", true, "", "", C::Rede, "", true},
      {"EditarAlbum", A::Nenhum, "album", "", "Album de Quem Somos - Talcor Vendrel", "pelmorautilexcluir", "pelmorautilincluir", kNunca, "pelmorautilalterar"},
      {"EditarManual", A::Nenhum, "manual", "", "Manuais de Operação - Talcor Vendrel", "sitetalcormanualexcluir", "sitetalcormanualincluir", kNunca, "sitetalcormanualalterar", true},
      {"EditarPerguntaFrequente", A::Nenhum, "perguntas_frequentes", "", "Perguntas Frequentes - Talcor Vendrel", "sitetalcorperguntafrequenteexcluir", "sitetalcorperguntafrequenteincluir", kNunca, "sitetalcorperguntafrequentealterar", true},
      {"EditarSugestaoCliente", A::Nenhum, "sugestaocliente", "", "Sugestão de Cliente - Talcor Vendrel", "sitetalcorsugestaoclienteexcluir", "sitetalcorsugestaoclienteincluir", kNunca, "sitetalcorsugestaoclientealterar"},
      {"EditarNewTech", A::Nenhum, "newtech", "", "Novidades Technológicas - Talcor Vendrel", "pelmoranewtechexcluir", "pelmoranewtechincluir", "pelmoranewtechimprimir", "pelmoranewtechalterar", true, "", "", C::Rede, "", true, false, kNunca, false, "", false, false, false, true},
      {"EditarPagina_Principal", A::Nenhum, "pagina_principal", "", "Pagina Principal - Talcor Vendrel", "sitetalcorprincipalexcluir", "sitetalcorprincipalincluir", kNunca, "sitetalcorprincipalalterar"},
      {"EditarContat", A::Nenhum, "contat", "", "Contatos de Clientes", "aeiexcluircliente", kNunca, kNunca, "aeialterarcliente"},
      {"EditarRevendaImpressos", A::Nenhum, "revendaimpressos", "", "Revenda Impressos - Talcor Vendrel", "pelmorarevendaimpressosexcluir", "pelmorarevendaimpressosincluir", kNunca, "pelmorarevendaimpressosalterar", true},
      {"EditarModulos", A::Nenhum, "modulos", "", "Módulos - Talcor Vendrel", "sitetalcormodulosexcluir", "sitetalcormodulosincluir", kNunca, "sitetalcormodulosalterar", true},
      {"EditarAtividad", A::Modo, "atividad", "", "Atividade de Cliente e Fornecedor", "clienteexcluiratividadetipocli", "clienteincluiratividadetipocli", "clienteimprimiratividadetipocli", "clientealteraratividadetipocli"},
      {"EditarPetPelagem", A::Modo, "petpelagem", "", "Tabela de Pelagem", "petpelagemexcluir", "petpelagemincluir", kSempre, "petpelagemalterar"},
      {"EditarExtra1", A::Modal, "extra1", "", "", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", true, false, kNunca, false, "", false, true},
      {"EditarConteudo", A::Nenhum, "conteudo", "", "Conteúdo de links dos menus - Talcor Vendrel", "sitetalcorconteudoexcluir", "sitetalcorconteudoincluir", kNunca, "sitetalcorconteudoalterar"},
      {"EditarConfiguracoes", A::Nenhum, "configuracoes", "", "Configurações - Talcor Vendrel", "sitetalcorconfiguracaoexcluir", "sitetalcorconfiguracaoincluir", kNunca, "sitetalcorconfiguracaoalterar"},
      {"EditarSubGrupoBens", A::Modo, "subgrupobens", "", "Tabela de Sub Grupo de Bens", "benssubgrupoexcluir", "benssubgrupoincluir", kNunca, "benssubgrupoalterar"},
      {"EditarGrupoBens", A::Modo, "grupobens", "", "Tabela de Grupo de Bens", "bensgrupoexcluir", "bensgrupoincluir", kNunca, "bensgrupoalterar"},
      {"EditarPais", A::Modo, "pais", "", "País", "paisexcluir", "paisincluir", kSempre, "paisalterar"},
      {"EditarCertificacaoModulo", A::Modo, "certificacaomodulo", "", "Certificação Módulos", "pelmoracertificacaomoduloexcluir", "pelmoracertificacaomoduloincluir", "pelmoracertificacaomoduloimprimir", "pelmoracertificacaomoduloalterar"},
      {"EditarPontoOco", A::Nenhum, "pontooco", "", "Ocorrência de Registro de Frequência", "pontoeletronicoocorrenciaexcluir", "pontoeletronicoocorrenciaincluir", kSempre, "pontoeletronicoocorrenciaalterar"},
      {"EditarCertificacaoResultado", A::Modo, "certificacaoresultado", "", "Certificação Resultado", "pelmoracertificacaoresultadoexcluir", "pelmoracertificacaoresultadoincluir", "pelmoracertificacaoresultadoimprimir", "pelmoracertificacaoresultadoalterar"},
      {"EditarEmailPergunta", A::Modo, "emailpergunta", "", "Perguntas para validação de email", "sitetalcoremailperguntaexcluir", "sitetalcoremailperguntaincluir", kNunca, "sitetalcoremailperguntaalterar"},
      {"EditarCertificacaoTecnico", A::Modo, "certificacaotecnico", "", "Técnicos para Certificação", "pelmoracertificacaotecnicoexcluir", "pelmoracertificacaotecnicoincluir", "pelmoracertificacaotecnicoimprimir", "pelmoracertificacaotecnicoalterar", true},
      {"EditarCertificacaoDependente", A::Modo, "certificacaodependente", "", "Certificação Módulos Dependentes", "pelmoracertificacaomodulodependenteexcluir", "pelmoracertificacaomodulodependenteincluir", "pelmoracertificacaomodulodependenteimprimir", "pelmoracertificacaomodulodependentealterar"},
      {"EditarEstado", A::Modo, "estado", "", "Estados / Províncias", "estadoexcluir", "estadoincluir", "estadoimprimir", "estadoalterar"},
      {"EditarCivil", A::Modo, "civil", "", "Tabela de Estado Civil", kSempre, kSempre, kSempre, kSempre},
      {"EditarClienteDesconto", A::Nenhum, "clidesc", "", "Tabela de Desconto Especial por Cliente", kSempre, kSempre, kSempre, kSempre},
      {"EditarPetRaca", A::Modo, "petraca", "", "Tabela de Raças", "petracaexcluir", "petracaincluir", kSempre, "petracaalterar"},
      {"EditarPetEspecie", A::Modo, "petespecie", "", "Tabela de Espécie", "petespecieexcluir", "petespecieincluir", kSempre, "petespeciealterar"},
      {"EditarCertificacaoPerguntaSubjetiva", A::Modo, "certificacaoperguntasubjetiva", "", "Certificação Pergunta subjetiva", "pelmoracertificacaoperguntasubjetivaexcluir", "pelmoracertificacaoperguntasubjetivaincluir", "pelmoracertificacaoperguntasubjetivaimprimir", "pelmoracertificacaoperguntasubjetivaalterar", true, "", "", C::Rede, "", true},
      {"EditarTabUpload", A::Modo, "tabupload", "", "Tabela de UpLoad", "pelmorauploadexcluir", "pelmorauploadincluir", "pelmorauploadimprimir", "pelmorauploadalterar", true},
      {"EditarKitProcesso", A::Nenhum, "kitprocesso", "", "Kit de Processos", "producaokitprocessoexcluir", "producaokitprocessoincluir", "producaokitprocessoimprimir", "producaokitprocessoalterar", false, "", "", C::Rede, "", true},
      {"EditarDadosLP", A::Nenhum, "centraldadoslp", "", "Ligações Perdidas dados Originais", kNunca, kNunca, kNunca, kNunca, false, "", "", C::Rede, "", true},
      {"EditarLigacaoPerdida", A::Nenhum, "centralligperdida", "", "Ligações Perdidas", kNunca, kNunca, kNunca, kNunca, false, "", "", C::Rede, "", true},
      {"EditarCidade", A::Modo, "cidade", "", "Cidades", kSempre, kSempre, kNunca, kSempre, false, "", "", C::Rede, "", true},
      {"EditarPerfilGrupo", A::Modo, "perfilgrupo", "", "Grupo de Perfil", "pelmoraperfilgrupoexcluir", "pelmoraperfilgrupoincluir", kNunca, "pelmoraperfilgrupoalterar"},
      {"EditarCurriculo", A::Nenhum, "curriculo", "select * from curriculo where datahora is not null and datahora<>''order by datahora desc limit 0,50", "Cadatro de Curriculo", "pelmoracurriculoexcluir", kSempre, "pelmoracurriculoimprimir", "pelmoracurriculoalterar", true, "", "", C::Rede, "", true},
      {"EditarDepartamento", A::Modo, "departamento", "", "Tabela de Departamentos", "tabelasdepartamentoexcluir", "tabelasdepartamentoincluir", "tabelasdepartamentoimprimir", "tabelasdepartamentoalterar", true},
      {"EditarCertificacaoPergunta", A::Modo, "certificacaopergunta", "", "Certificação Pergunta", "pelmoracertificacaoperguntaexcluir", "pelmoracertificacaoperguntaincluir", "pelmoracertificacaoperguntaimprimir", "pelmoracertificacaoperguntaalterar", true, "", "", C::Rede, "", true},
      // Training, exams and the town hall's selection process.
      {.Entrada = "EditarCurso", .Argumento = A::Nenhum, .Tabela = "curso", .Sql = "",
       .Titulo = "Tabela de Treinamento Local", .Excluir = "corvextreinamentoexcluir",
       .Incluir = "corvextreinamentoincluir", .Imprimir = "corvextreinamentoimprimir",
       .Alterar = "corvextreinamentoalterar", .Maximizada = true},
      {.Entrada = "EditarProva", .Argumento = A::Nenhum, .Tabela = "prova", .Sql = "",
       .Titulo = "Tabela de Prova para certificação de usuário",
       .Excluir = "contratosoftwareimplantacaoprovaexcluir", .Incluir = "contratosoftwareimplantacaoprovaincluir",
       .Imprimir = kNunca, .Alterar = "contratosoftwareimplantacaoprovaalterar", .Maximizada = true},
      {.Entrada = "EditarPrefeituraLocalProva", .Argumento = A::Nenhum, .Tabela = "prefeituralocalprova", .Sql = "",
       .Titulo = "Local de Provas", .Excluir = kSempre, .Incluir = kSempre, .Imprimir = kSempre,
       .Alterar = kSempre, .Filtro = true},
      {.Entrada = "EditarPrefeituraCadastro", .Argumento = A::Nenhum, .Tabela = "prefeituracadastro", .Sql = "",
       .Titulo = "Processo Seletivo Simplificado", .Excluir = kSempre, .Incluir = kSempre, .Imprimir = kSempre,
       .Alterar = kSempre, .Maximizada = true, .Filtro = true},
      {.Entrada = "EditarTreinamento", .Argumento = A::Modo, .Tabela = "treinamento", .Sql = "",
       .Titulo = "Tabela de Treinamento", .Excluir = "corvextreinamentoexcluir",
       .Incluir = "corvextreinamentoincluir", .Imprimir = kNunca, .Alterar = "corvextreinamentoalterar",
       .Maximizada = true},
      // The publisher's newspaper, newsletters, courses and events, on its site.
      {.Entrada = "EditarJornal", .Argumento = A::Nenhum, .Tabela = "jornal", .Sql = "",
       .Titulo = "Edições do Jornal Talcor - Talcor Vendrel", .Excluir = "sitetalcorjornalexcluir",
       .Incluir = "sitetalcorjornalincluir", .Imprimir = kNunca, .Alterar = "sitetalcorjornalalterar",
       .Maximizada = true, .LegendaMemo = "Resumo dos Assuntos", .ColunaMemo = "assunto"},
      {.Entrada = "EditarNewsMail", .Argumento = A::Nenhum, .Tabela = "newsmail", .Sql = "",
       .Titulo = "Relação de News Letter enviadas - Talcor Vendrel", .Excluir = "sitetalcornewsmailexcluir",
       .Incluir = "sitetalcornewsmailincluir", .Imprimir = kNunca, .Alterar = "sitetalcornewsmailalterar",
       .Maximizada = true, .LegendaMemo = "Resumo dos Assuntos", .ColunaMemo = "assunto"},
      {.Entrada = "EditarCursoAudioVisual", .Argumento = A::Nenhum, .Tabela = "cursoaudio", .Sql = "",
       .Titulo = "Tabela de Curso Áudio Visual - Talcor Vendrel", .Excluir = "sitetalcorcursoaudioexcluir",
       .Incluir = "sitetalcorcursoaudioincluir", .Imprimir = "sitetalcorcursoaudioimprimir",
       .Alterar = "sitetalcorcursoaudioalterar", .Maximizada = true, .Filtro = true},
      {.Entrada = "EditarTalcorEvento", .Argumento = A::Nenhum, .Tabela = "talcorevento", .Sql = "",
       .Titulo = "Eventos Talcor - Talcor Vendrel", .Excluir = "sitetalcorseventoexcluir",
       .Incluir = "sitetalcorseventoincluir", .Imprimir = kNunca, .Alterar = "sitetalcorseventoalterar",
       .Maximizada = true},
      {.Entrada = "EditarHomologacaoBrasil", .Argumento = A::Nenhum, .Tabela = "homologacaobrasil", .Sql = "",
       .Titulo = "Homologação Sefaz brasil - Talcor Vendrel", .Excluir = "sitehomologacaobrasilexcluir",
       .Incluir = "sitehomologacaobrasilincluir", .Imprimir = kNunca, .Alterar = "sitehomologacaobrasilalterar",
       .Maximizada = true, .LegendaMemo = "Descrição", .ColunaMemo = "descricao"},
      // The organizer's functions, sectors, departments and activities.
      {.Entrada = "EditarTessaraOrganizerFuncao", .Argumento = A::Modo, .Tabela = "funcao", .Sql = "",
       .Titulo = "Tabela de Funções", .Excluir = "tessaraorganizerfuncaoexcluir",
       .Incluir = "tessaraorganizerfuncaoincluir", .Imprimir = "tessaraorganizerfuncaoimprimir",
       .Alterar = "tessaraorganizerfuncaoalterar", .Maximizada = true},
      {.Entrada = "EditarTessaraOrganizerSetor", .Argumento = A::Modo, .Tabela = "setor", .Sql = "",
       .Titulo = "Tabela de Setor", .Excluir = "tessaraorganizersetorexcluir",
       .Incluir = "tessaraorganizersetorincluir", .Imprimir = "tessaraorganizersetorimprimir",
       .Alterar = "tessaraorganizersetoralterar", .Maximizada = true},
      {.Entrada = "EditarTessaraOrganizerDepartamento", .Argumento = A::Modo, .Tabela = "departamento", .Sql = "",
       .Titulo = "Tabela de Departamentos", .Excluir = "tessaraorganizerdepartamentoexcluir",
       .Incluir = "tessaraorganizerdepartamentoincluir", .Imprimir = "tessaraorganizerdepartamentoimprimir",
       .Alterar = "tessaraorganizerdepartamentoalterar", .Maximizada = true},
      {.Entrada = "EditarTessaraOrganizerVendedorAtividade", .Argumento = A::Segundo, .Tabela = "vendedor",
       .Sql = "", .Titulo = "Tabela de Atividades por Funcionário", .Excluir = "vendedoratividadeexcluir",
       .Incluir = "vendedoratividadeincluir", .Imprimir = "vendedoratividadeimprimir",
       .Alterar = "vendedoratividadealterar", .Maximizada = true},
      {.Entrada = "EditarTessaraOrganizerAtividadeSetor", .Argumento = A::Segundo, .Tabela = "icatividade",
       .Sql = "", .Titulo = "Tabela de Atividades por Setor", .Excluir = kNunca, .Incluir = kNunca,
       .Imprimir = kSempre, .Alterar = kNunca, .Maximizada = true, .Consulta = "AtividadeSetor"},
      {.Entrada = "EditarIcAtividade", .Argumento = A::Segundo, .Tabela = "icatividade",
       .Sql = "", .Titulo = "Tabela de Atividades da Empresa",
       .Excluir = "tessaraatividadeexcluir", .Incluir = "tessaraatividadeincluir",
       .Imprimir = "tessaraatividadeimprimir", .Alterar = "tessaraatividadealterar", .Maximizada = true,
       .Filtro = true},
      {.Entrada = "EditarPerfilBase", .Argumento = A::Nenhum, .Tabela = "perfilbase",
       .Sql = "", .Titulo = "Base para Montagem de Perfil",
       .Excluir = "corvexbaseperfilexcluir", .Incluir = "corvexbaseperfilincluir",
       .Imprimir = "corvexbaseperfilimprimir", .Alterar = "corvexbaseperfilalterar", .Maximizada = true,
       .Filtro = true, .Condicao = " order by tipo,substring(versao,1,4),modulo,id_grupo,descricao limit 0,100 ",
       .Tessara = true, .Arvore = true},
      {.Entrada = "EditarKelvarPerfil", .Argumento = A::Nenhum, .Tabela = "kelvarperfil", .Sql = "",
       .Titulo = "Perfil do Kelvar Atividades", .Excluir = "kelvarperfilatvexcluir",
       .Incluir = "kelvarperfilatvincluir", .Imprimir = kSempre, .Alterar = "kelvarperfilatvalterar",
       .Filtro = true},
      {.Entrada = "EditarVendedorSalario", .Argumento = A::Modal, .Tabela = "tabelasalario", .Sql = "",
       .Titulo = "Tabela de Salário", .Excluir = kNunca, .Incluir = kNunca,
       .Imprimir = "tessaraorganizersalarioimprimir", .Alterar = kNunca},
      // The union's members, screenings, inspections and the records opened by their number.
      {.Entrada = "EditarSindicatoTrabalhador", .Argumento = A::Modo, .Tabela = "trabalhador", .Sql = "",
       .Titulo = "Trabalhadores Sindicalizados", .Excluir = "sindicatotrabalhadorexcluir",
       .Incluir = "sindicatotrabalhadorincluir", .Imprimir = "sindicatotrabalhadorimprimir",
       .Alterar = "sindicatotrabalhadoralterar", .Maximizada = true, .Filtro = true},
      {.Entrada = "EditarSindicatoTriagem", .Argumento = A::Modo, .Tabela = "sindicatotriagem", .Sql = "",
       .Titulo = "Acompanhamento de Triagem", .Excluir = "sindicatotriagemexcluir",
       .Incluir = "sindicatotriagemincluir", .Imprimir = "sindicatotriagemimprimir",
       .Alterar = "sindicatotriagemalterar", .Maximizada = true, .Filtro = true, .Tessara = true},
      {.Entrada = "EditarSindicatoDsst", .Argumento = A::Modo, .Tabela = "sindicatodsst", .Sql = "",
       .Titulo = "Acompanhamento de DSST", .Excluir = "sindicatodsstexcluir", .Incluir = "sindicatodsstincluir",
       .Imprimir = "sindicatodsstimprimir", .Alterar = "sindicatodsstalterar", .Maximizada = true,
       .Filtro = true, .Tessara = true},
      {.Entrada = "EditarSindicatoDocumento", .Argumento = A::Modo, .Tabela = "sindicatodocumento", .Sql = "",
       .Titulo = "Secretária Geral", .Excluir = "sindicatodocumentoexcluir", .Incluir = "sindicatodocumentoincluir",
       .Imprimir = "sindicatodocumentoimprimir", .Alterar = "sindicatodocumentoalterar", .Maximizada = true,
       .Filtro = true, .Tessara = true},
      {.Entrada = "EditarSindicatoDespesa", .Argumento = A::Modo, .Tabela = "sindicatodespesa", .Sql = "",
       .Titulo = "Relação de Despesas", .Excluir = "sindicatodespesaexcluir", .Incluir = "sindicatodespesaincluir",
       .Imprimir = "sindicatodespesaimprimir", .Alterar = "sindicatodespesaalterar", .Maximizada = true,
       .Filtro = true, .Tessara = true},
      {.Entrada = "EditarSindicatoProcesso", .Argumento = A::Modo, .Tabela = "sindicatoprocesso", .Sql = "",
       .Titulo = "Acompanhamento de Processo", .Excluir = "sindicatoprocessoexcluir",
       .Incluir = "sindicatoprocessoincluir", .Imprimir = "sindicatoprocessoimprimir",
       .Alterar = "sindicatoprocessoalterar", .Maximizada = true, .Filtro = true, .Tessara = true},
      {.Entrada = "EditarSindicatoJuridico", .Argumento = A::Modo, .Tabela = "sindicatojuridico", .Sql = "",
       .Titulo = "Acompanhamento Jurídico", .Excluir = "sindicatojuridicoexcluir",
       .Incluir = "sindicatojuridicoincluir", .Imprimir = "sindicatojuridicoimprimir",
       .Alterar = "sindicatojuridicoalterar", .Maximizada = true, .Filtro = true, .Tessara = true},
      {.Entrada = "EditarSindicatoLicitacao", .Argumento = A::Modo, .Tabela = "sindicatolicitacao", .Sql = "",
       .Titulo = "Acompanhamento de Licitação", .Excluir = "sindicatolicitacaoexcluir",
       .Incluir = "sindicatolicitacaoincluir", .Imprimir = "sindicatolicitacaoimprimir",
       .Alterar = "sindicatolicitacaoalterar", .Maximizada = true, .Filtro = true, .Tessara = true},
      {.Entrada = "EditarSindicatoComunicacao", .Argumento = A::Modo, .Tabela = "sindicatocomunicacao", .Sql = "",
       .Titulo = "Comunicação", .Excluir = "sindicatocomunicacaoexcluir",
       .Incluir = "sindicatocomunicacaoincluir", .Imprimir = "sindicatocomunicacaoimprimir",
       .Alterar = "sindicatocomunicacaoalterar", .Maximizada = true, .Filtro = true, .Tessara = true},
      // Kits and raw-material kits: the restaurant's edition word changes their title and rights.
      {.Entrada = "EditarKitPrima", .Argumento = A::Nenhum, .Tabela = "kitprima",
       .Sql = "select * from kitprima group by empresa,codigoproduto order by codigoproduto",
       .Titulo = "Kit de Matéria Prima", .Excluir = "producaokitprimaexcluir|receitaexcluir",
       .Incluir = "producaokitprimaincluir|receitaincluir", .Imprimir = "producaokitprimaimprimir|receitaimprimir",
       .Alterar = "producaokitprimaalterar|receitaalterar", .Maximizada = true, .Filtro = true, .Clonar = true},
      {.Entrada = "EditarKit", .Argumento = A::Nenhum, .Tabela = "kit", .Sql = "", .Titulo = "Kit de Produtos",
       .Excluir = "excluirkit", .Incluir = "incluirkit", .Imprimir = "imprimirkit", .Alterar = "alterarkit",
       .Maximizada = true, .Filtro = true},
  };
}

}  // namespace

// Gives shared, read-only access to the rows. The reference stays valid until the program's static
// objects are destroyed, and the vector is const, so no insertion can move the elements that
// EntradaDoEditor points to. Callers should hold it by reference, since a plain copy would
// duplicate the whole table.
const std::vector<TEntradaTabela>& EntradasTabelas() {
  // A function-local static is built on the first call, and C++ guarantees that threads arriving
  // together wait for that one construction. It also avoids depending on the initialization order
  // of other source files, so another static object may ask for the table while it is being
  // constructed.
  static const std::vector<TEntradaTabela> entradas = montarEntradasTabelas();
  // Returns the static object itself and not a temporary, which is what makes addresses taken from
  // its elements durable.
  return entradas;
}

// Finds the row of an entry by walking the table from the top, which is cheap enough for a lookup
// made when an editor opens. The comparison is exact and case-sensitive: "EditarBanco" finds its
// row, "editarbanco" does not. The result belongs to the static table, so the caller must not
// delete it, and must test it for null before handing the row to the functions below, which take a
// reference.
const TEntradaTabela* EntradaDoEditor(const QString& entrada) {
  // The loop variable has to be a reference: with a copy, the address returned below would point
  // to a local object that is gone when the function ends. The first equal name wins, so a second
  // row with the same entry name would never be reached.
  for (const TEntradaTabela& e : EntradasTabelas())
    if (entrada == QLatin1String(e.Entrada)) return &e;
  // Reached when no row has that name, an empty name included, because each row carries a
  // non-empty one. Null is the only signal; nothing is logged or thrown.
  return nullptr;
}

// Reduces a mode text to the two flags of TRegraModo, in that struct's field order. There are
// three outcomes: {true, false} for an empty text or a positive number, {true, true} for "M", and
// {false, true} for the rest. The tests run from the most specific text to the most general, and
// the last line catches whatever they leave. The text normally comes from ModoDosArgumentos or
// ModoDaEntrada.
TRegraModo RegraModo(const QString& modo) {
  // An entry called without an argument lands here, and so does an entry of kind Nenhum or a
  // Segundo entry whose second argument is absent, since both produce an empty mode. Testing it
  // first keeps the empty text away from the number conversion.
  if (modo.isEmpty()) return {true, false};
  // "M" is the text ModoDaEntrada supplies for Modal entries, so the two literals must stay equal.
  // Only the capital letter matches; a small "m" goes on to the number test. This is the one case
  // that sets both flags.
  if (modo == QLatin1String("M")) return {true, true};
  // A text that converts to a number above zero, such as "12", gets the same flags as an empty
  // one. The comparison is strict, so a result of zero or below falls through to the last case.
  // For that reason "0" does not behave like an absent argument, although both may look like
  // "nothing" to a caller.
  if (RotinasNumero::TextoParaInteiro(modo) > 0) return {true, false};
  // Any remaining text has the first flag off and the second on, the exact opposite of the empty
  // mode. A new special text must be tested above this line, or it would be taken for one of
  // these.
  return {false, true};
}

// Translates the argument of a call into the mode text that RegraModo understands, according to
// what the row says about its argument. Only Modo rows let the caller's text through; the other
// kinds fix the result whatever was passed. With "5" as the argument, "EditarUnidade" (Modo)
// yields "5", "EditarBomba" (Nenhum) yields an empty text and "EditarGradeDesc1" (Modal) yields
// "M".
QString ModoDaEntrada(const TEntradaTabela& entrada, const QString& argumento) {
  // The switch has no default branch, so a compiler with enum warnings on can point here when a
  // new argument kind is added. Each case returns, so none falls into the next.
  switch (entrada.Argumento) {
    // The text goes through unchanged, without trimming or case folding, so RegraModo sees exactly
    // what the caller wrote. A trailing space after "M" would already make it a different mode.
    case ArgumentoEntrada::Modo: return argumento;
    // An argument passed to such an entry is dropped, not rejected. The empty text then gives
    // {true, false} in RegraModo, so these editors open the same way whatever the caller sends.
    case ArgumentoEntrada::Nenhum: return QString();
    // Fixed to "M", so RegraModo answers {true, true} even when the call carries no argument or
    // another text.
    case ArgumentoEntrada::Modal: return QStringLiteral("M");
    // For this kind the mode is the second argument, which this function does not receive: what
    // arrives here is a single text. It therefore answers with the empty mode. A caller that holds
    // the full argument list must use ModoDosArgumentos to get the real one.
    case ArgumentoEntrada::Segundo: return QString();
  }
  // Reached only if the field holds a value outside the four enumerators, for instance after a
  // cast. The argument then passes through as for Modo, and the function returns a value on every
  // path.
  return argumento;
}

// The full form of ModoDaEntrada, for callers holding the whole argument list. It adds the one
// case that needs a position other than the first. Given the list "12", "M": "EditarIcAtividade"
// (Segundo) yields "M", "EditarUnidade" (Modo) yields "12", and "EditarBomba" (Nenhum) yields an
// empty text.
QString ModoDosArgumentos(const TEntradaTabela& entrada, const QStringList& argumentos) {
  // This test has to come before the delegation below, because ModoDaEntrada returns an empty mode
  // for Segundo and the second argument would be lost. QStringList::value returns an empty string
  // when the index is past the end, so a call with fewer than two arguments gives the empty mode
  // and not an out-of-range access, as operator[] would.
  if (entrada.Argumento == ArgumentoEntrada::Segundo) return argumentos.value(1);
  // The same tolerant access covers an empty list: a Modo entry then gets an empty mode, which
  // RegraModo treats as {true, false}. Arguments after the first are ignored for these kinds.
  return ModoDaEntrada(entrada, argumentos.value(0));
}

// Decides one button from the right text of a row. The text is either a marker (kSempre,
// kSupervisor), which is settled without asking the callback, or one or more permission keys, of
// which a single granted one is enough. The supervisor flag counts only for the kSupervisor
// marker: with an ordinary key, a supervisor gets the button only if the callback grants that key.
bool BotaoOferecido(const char* direito, const std::function<bool(const QString&)>& temDireito, bool supervisor) {
  // The conversion makes the tests below compare characters. Comparing the raw pointers would
  // compare addresses, and two equal literals need not share one.
  const QString d = QString::fromLatin1(direito);
  // Granted before the callback is looked at, so rows such as "EditarCivil", with this marker on
  // all four buttons, work even when no rights check is supplied. The marker must be the whole
  // text; placed inside a "|" list it would be treated as an ordinary key.
  if (d == QLatin1String(kSempre)) return true;
  // Returns the flag directly, so a user who is not a supervisor is refused here and the callback
  // is never asked. In "EditarPrioridade" this leaves such a user able to insert, which is marked
  // kSempre, but not to delete or alter.
  if (d == QLatin1String(kSupervisor)) return supervisor;
  // An empty right offers no button. The callback is tested as well because calling an empty
  // std::function throws std::bad_function_call; without a callback, each key-based right is
  // refused and only the markers above can still grant. This line must stay ahead of the loop for
  // that reason.
  if (d.isEmpty() || !temDireito) return false;
  // The keys are lowered once here, so the callback receives small letters only: "CprExcluirConta"
  // in the table is asked for as "cprexcluirconta". A callback that compares against mixed-case
  // names would not match. A right without "|" gives a list of one key, so single and alternative
  // rights share the same loop.
  const QStringList chaves = d.toLower().split(QLatin1Char('|'));
  // Alternatives are asked from left to right and the first one granted ends the search, so later
  // keys may never reach the callback. For the delete button of "EditarKitPrima", a user holding
  // only "receitaexcluir" is refused on "producaokitprimaexcluir" and then accepted on the second
  // key.
  for (const QString& chave : chaves)
    if (temDireito(chave)) return true;
  // None of the alternatives was granted. Refusal is the result by default, so a key the callback
  // does not grant hides the button.
  return false;
}

// Works out the four buttons of a row for the current user. It first decides each one from its own
// right, then takes the writing buttons away where the row is reserved to the publisher's module.
// The second step can only remove a button, never grant one. The same callback and supervisor flag
// serve all four, so the answers are consistent as long as the callback does not change its mind
// between calls.
TBotoesEntrada BotoesDaEntrada(const TEntradaTabela& entrada, const std::function<bool(const QString&)>& temDireito,
                               bool supervisor, const QString& modulo) {
  // The values are positional and must follow the field order of TBotoesEntrada: delete, insert,
  // print, alter, the same order the rows use. Brace initialization evaluates them from left to
  // right, so the callback is asked in that order. It is asked for all four before the module is
  // considered, and so also for buttons the next step may clear.
  TBotoesEntrada b{BotaoOferecido(entrada.Excluir, temDireito, supervisor),
                   BotaoOferecido(entrada.Incluir, temDireito, supervisor),
                   BotaoOferecido(entrada.Imprimir, temDireito, supervisor),
                   BotaoOferecido(entrada.Alterar, temDireito, supervisor)};
  // Print is left out of the assignment on purpose of the rule: in another module the data can
  // still be printed by a user with that right, but not changed. The module name is compared
  // without regard to letter case, and only when the row carries the restriction. This must run
  // after the rights are read, or their results would overwrite it.
  if (entrada.SoNoPublicador && modulo.compare(QLatin1String(kModuloDoPublicador), Qt::CaseInsensitive) != 0)
    b.Excluir = b.Incluir = b.Alterar = false;
  // Returned by value, so the answer is a snapshot: a later change in the user's rights or module
  // needs a new call.
  return b;
}

// Composes the window caption, with the number of rows only after a reopening. For the title
// "Bancos" and 12 rows, it gives " Bancos" when `reaberta` is false and " Bancos - 12 Registro(s)"
// when it is true. The ending it writes is the one ComContagemAtual searches for, so the two
// functions must change together.
QString LegendaTabela(const QString& titulo, int linhas, bool reaberta) {
  // The leading space is part of the caption, so code that compares or cuts the text has to count
  // it.
  QString legenda = QStringLiteral(" ") + titulo;
  // The row count is used only here; when the table was not reopened the caller's `linhas` has no
  // effect. The suffix has no singular form, so a single row reads "1 Registro(s)".
  if (reaberta) legenda += QStringLiteral(" - ") + QString::number(linhas) + QStringLiteral(" Registro(s)");
  // An empty title still gives a caption: a single space, or the space followed by the count. The
  // rows of "EditarExtra1", "EditarExtra2" and "EditarExtra3" have such a title.
  return legenda;
}

// Refreshes the count in a caption that already shows one, and leaves the others as they are. It
// replaces only the digits, so a title that was changed after LegendaTabela composed it is kept.
// With " Bancos - 12 Registro(s)" and 7 rows, the digits start at position 10, the first ten
// characters are kept and the result is " Bancos - 7 Registro(s)".
QString ComContagemAtual(const QString& legenda, int linhas) {
  // The pattern is compiled once and reused. The parentheses around "s" are escaped because they
  // are literal text, while the outer pair captures the suffix with its leading space. The "$"
  // ties the match to the end of the caption, so digits inside a title are not touched: in "
  // Titulo 01 - 5 Registro(s)" only the 5 matches.
  static const QRegularExpression contagem(QStringLiteral("\\d+( Registro\\(s\\))$"));
  // The search goes from left to right and "\\d+" takes as many digits as it can, so the match
  // starts at the first digit of the count and the whole number is replaced, not just its last
  // digit.
  const QRegularExpressionMatch m = contagem.match(legenda);
  // A caption without a count comes back unchanged. Calling this after each change of the row
  // count is therefore harmless before the table is reopened: no count is added where
  // LegendaTabela wrote none.
  if (!m.hasMatch()) return legenda;
  // Joins the text before the digits, the new number and the captured suffix. The suffix is taken
  // from the match and not written again, so its spacing survives exactly. A negative count, such
  // as the -1 some Qt row counts use for "unknown", is shown as 0; it also keeps a minus sign out
  // of the caption, which the pattern would not pick up on the next refresh.
  return legenda.left(m.capturedStart()) + QString::number(std::max(0, linhas)) + m.captured(1);
}

// Tells whether a row's table is read from the workstation's own database (true) or from the
// network (false). The row says which condition applies, and the three flags describe the
// installation; each kind looks only at the flags it needs. It only answers the question: choosing
// the connection, and the alternative title that rows such as "EditarTributo" carry for the local
// table, is left to the caller.
bool TabelaLocal(ConexaoEntrada conexao, bool edicaoPaf, bool comImpressoraFiscal, bool tributoLocal) {
  // As in ModoDaEntrada, there is no default branch, so a new connection kind can be reported by
  // the compiler here instead of quietly becoming a network table.
  switch (conexao) {
    // The flags do not matter for this kind: the table stays on the network even in the PAF
    // edition.
    case ConexaoEntrada::Rede: return false;
    // Used by "EditarTributo". The edition alone decides, whether or not the machine has a fiscal
    // printer.
    case ConexaoEntrada::LocalNoPaf: return edicaoPaf;
    // Used by "EditarFormaPag", and stricter than the case above: both flags must be true. In the
    // PAF edition on a machine without a fiscal printer, payment methods therefore come from the
    // network while the tax table of "EditarTributo" is local.
    case ConexaoEntrada::LocalComEcfPaf: return edicaoPaf && comImpressoraFiscal;
    // Used by "EditarNatureza". The answer is the caller's `tributoLocal` alone, so the edition
    // and printer flags are not consulted; the caller must have settled where the tax table lives
    // before asking about this one.
    case ConexaoEntrada::DoTributo: return tributoLocal;
    // Used by "EditarSincronia", whose table is local on every installation, whatever the flags
    // say.
    case ConexaoEntrada::Local: return true;
  }
  // Reached only for a value outside the enumerators. The answer is then the network, the same as
  // for Rede.
  return false;
}
