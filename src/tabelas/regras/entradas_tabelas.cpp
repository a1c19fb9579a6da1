#include "tabelas/regras/entradas_tabelas.h"

#include <QStringList>

#include "shared/rotinas_numero.h"

namespace {

using A = ArgumentoEntrada;
using C = ConexaoEntrada;

const char* const kMemoSped = "Descrição detalhada";

std::vector<TEntradaTabela> montarEntradasTabelas() {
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
       "estoquemultiploexcluir", "estoquemultiploincluir", "estoquemultiploimprimir", "estoquemultiploalterar", true},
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
      {"EditarGradeMovimento", A::Modal, "grademovimento", "", "Movimentação de Grade", kNunca, kNunca, kNunca,
       kNunca, false, "", "", C::Rede, "", false, false, kNunca, false, "", true},
  };
}

}  // namespace

const std::vector<TEntradaTabela>& EntradasTabelas() {
  static const std::vector<TEntradaTabela> entradas = montarEntradasTabelas();
  return entradas;
}

const TEntradaTabela* EntradaDoEditor(const QString& entrada) {
  for (const TEntradaTabela& e : EntradasTabelas())
    if (entrada == QLatin1String(e.Entrada)) return &e;
  return nullptr;
}

TRegraModo RegraModo(const QString& modo) {
  if (modo.isEmpty()) return {true, false};
  if (modo == QLatin1String("M")) return {true, true};
  if (RotinasNumero::TextoParaInteiro(modo) > 0) return {true, false};
  return {false, true};
}

QString ModoDaEntrada(const TEntradaTabela& entrada, const QString& argumento) {
  switch (entrada.Argumento) {
    case ArgumentoEntrada::Modo: return argumento;
    case ArgumentoEntrada::Nenhum: return QString();
    case ArgumentoEntrada::Modal: return QStringLiteral("M");
  }
  return argumento;
}

bool BotaoOferecido(const char* direito, const std::function<bool(const QString&)>& temDireito) {
  const QString d = QString::fromLatin1(direito);
  if (d == QLatin1String(kSempre)) return true;
  if (d.isEmpty() || !temDireito) return false;
  const QStringList chaves = d.toLower().split(QLatin1Char('|'));
  for (const QString& chave : chaves)
    if (temDireito(chave)) return true;
  return false;
}

QString LegendaTabela(const QString& titulo, int linhas, bool reaberta) {
  QString legenda = QStringLiteral(" ") + titulo;
  if (reaberta) legenda += QStringLiteral(" - ") + QString::number(linhas) + QStringLiteral(" Registro(s)");
  return legenda;
}

bool TabelaLocal(ConexaoEntrada conexao, bool edicaoPaf, bool comImpressoraFiscal, bool tributoLocal) {
  switch (conexao) {
    case ConexaoEntrada::Rede: return false;
    case ConexaoEntrada::LocalNoPaf: return edicaoPaf;
    case ConexaoEntrada::LocalComEcfPaf: return edicaoPaf && comImpressoraFiscal;
    case ConexaoEntrada::DoTributo: return tributoLocal;
    case ConexaoEntrada::Local: return true;
  }
  return false;
}
