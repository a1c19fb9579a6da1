#include "tabelas/regras/entradas_tabelas.h"

#include "shared/rotinas_numero.h"

namespace {

using A = ArgumentoEntrada;
using C = ConexaoEntrada;

const char* const kMemoSped = "Descrição detalhada";

std::vector<TEntradaTabela> montarEntradasTabelas() {
  return {
      {"EditarRateio", A::Modo, "rateio", "select * from rateio", "Rateio de Plano de Contas", "verrateio",
       "incluirrateio", kNunca, "alterarrateio"},
      {"EditarMaster", A::Modo, "master", "select * from master order by descricao", "Centro Resultado Master",
       "masterexcluir", "masterincluir", kNunca, "masteralterar"},
      {"EditarNatureza", A::Modo, "natureza", "select * from natureza order by codigo", "Natureza da Operação", kSempre,
       kSempre, kSempre, kSempre, false, "", "", C::DoTributo},
      {"EditarMaquina", A::Nenhum, "maquina", "select * from maquina", "Tabela de Máquinas", "tabelamaquinaexcluir",
       "tabelamaquinaincluir", kNunca, "tabelamaquinaalterar"},
      {"EditarProdAtiv", A::Modo, "prodativ", "select * from prodativ", "Tabela de Atividade de Produção",
       "tabelaprocessoexcluir", "tabelaprocessoincluir", "tabelaprocessoimprimir", "tabelaprocessoalterar"},
      {"EditarTipoImp", A::Nenhum, "tipoimp", "select * from tipoimp", "Tabela de Tipo de Impressão",
       "tabelaimpressaoexcluir", "tabelaimpressaoincluir", kNunca, "tabelaimpressaoalterar", false,
       "Observação que deve Imprimir no rodapé da Ordem de Produção", "observacao"},
      {"EditarPrefeituraCargo", A::Nenhum, "prefeituracargo", "select * from prefeituracargo order by recno",
       "Tabela de Cargo", kSempre, kSempre, kSempre, kSempre},
      {"EditarIndicadorTalcor", A::Modal, "indicadortalcor",
       "select * from indicadortalcor order by indicador,ano,mes", "Indicadores Talcor", "corvexindicadorexcluir",
       "corvexindicadorincluir", "corvexindicadorimprimir", "corvexindicadoralterar"},
      {"EditarDestino", A::Nenhum, "destino", "select * from destino", "Tabela de Destino de Produção",
       "tabeladestinoexcluir", "tabeladestinoincluir", kNunca, "tabeladestinoalterar"},
      {"EditarCurriculoSituacao", A::Modo, "curriculosituacao",
       "select * from curriculosituacao order by descricao", "Situação de Curriculo",
       "corvexcurriculosituacaoexcluir", "corvexcurriculosituacaoincluir", kNunca, "corvexcurriculosituacaoalterar"},
      {"EditarGradeDesc1", A::Modal, "gradedesc1", "select * from gradedesc1 order by gradedesc1 ",
       "Grade descrição 1", "gradedesc1excluir", "gradedesc1incluir", kNunca, "gradedesc1alterar"},
      {"EditarGradeDesc2", A::Modal, "gradedesc2", "select * from gradedesc2 order by gradedesc2",
       "Grade descrição 2", "gradedesc2excluir", "gradedesc2incluir", kNunca, "gradedesc2alterar"},
      {"EditarTribPisCofins", A::Modo, "tribpiscofins", "select * from tribpiscofins order by codigo", "Pis e Cofins",
       "piscofinsexcluir", "piscofinsincluir", kNunca, "piscofinsalterar"},
      {"EditarTributo", A::Modo, "tributo", "select * from tributo order by codigo", "Situação Tributária",
       "tributoexcluir", "tributoincluir", kNunca, "tributoalterar", false, "", "", C::LocalNoPaf,
       "Situação Tributária ( Tabela Local )"},
      {"EditarReceitaBruta", A::Modo, "receitabruta", "select * from receitabruta order by mesano", "Receita Bruta",
       "spedreceitabrutaexcluir", "spedreceitabrutaincluir", kNunca, "spedreceitabrutaalterar", true},
      {"EditarGeneroItem", A::Modo, "generoitem", "select * from generoitem order by codigo", "Gênero ítem",
       "generoitemexcluir", "generoitemincluir", kNunca, "generoitemalterar"},
      {"EditarPisServico", A::Modo, "pisservico", "select * from pisservico order by codigo", "Código de serviço",
       "pisservicoexcluir", "pisservicoincluir", kNunca, "pisservicoalterar"},
      {"EditarPisAnp", A::Modo, "pisanp", "select * from pisanp order by codigo", "Código de combustivel e solvente",
       "pisanpexcluir", "pisanpincluir", kNunca, "pisanpalterar"},
      {"EditarPisCredito", A::Modo, "piscredito", "select * from piscredito order by codigo",
       "Código de crédito base de cálculo", "piscreditoexcluir", "piscreditoincluir", kNunca, "piscreditoalterar"},
      {"EditarPisRetencao", A::Modo, "pisretencao", "select * from pisretencao order by codigo",
       "Código de Retenção Pis e Cofins", "pisretencaoexcluir", "pisretencaoincluir", kNunca, "pisretencaoalterar"},
      {"EditarSpedF100", A::Modo, "spedf100", "select * from spedf100 order by DT_OPER", "Registro F100",
       "spedf100excluir", "spedf100incluir", kNunca, "spedf100alterar", false, kMemoSped, "desc_doc_oper"},
      {"EditarSpedF120", A::Modo, "spedf120", "select * from spedf120 order by recno", "Registro F120",
       "spedf120excluir", "spedf120incluir", kNunca, "spedf120alterar", false, kMemoSped, "desc_bem_imob"},
      {"EditarSpedF130", A::Modo, "spedf130", "select * from spedf130 order by recno", "Registro F130",
       "spedf130excluir", "spedf130incluir", kNunca, "spedf130alterar", false, kMemoSped, "desc_bem_imob"},
      {"EditarSpedF600", A::Modo, "spedf600", "select * from spedf600 order by recno", "Registro F600",
       "spedf600excluir", "spedf600incluir", kNunca, "spedf600alterar"},
      {"EditarSpedF700", A::Modo, "spedf700", "select * from spedf700 order by recno", "Registro F700",
       "spedf700excluir", "spedf700incluir", kNunca, "spedf700alterar"},
      {"EditarSpedF800", A::Modo, "spedf800", "select * from spedf800 order by recno", "Registro F800",
       "spedf800excluir", "spedf800incluir", kNunca, "spedf800alterar"},
      {"EditarSped1", A::Modo, "sped1", "select * from sped1 order by recno", "Registro 1", "sped1excluir",
       "sped1incluir", kNunca, "sped1alterar"},
      {"EditarUnidade", A::Modo, "unidade", "select * from unidade order by descricao", "Unidade de Estoque",
       "excluirunidade", "incluirunidade", "imprimirunidade", "alterarunidade"},
      {"EditarCustoSecundario", A::Modo, "ccustos", "select * from ccustos order by descricao", "Plano de Contas",
       "CprExcluirCSecundario", "CprIncluirCSecundario", "CprImprimirCSecundario", "CprAlterarcSecundario", false, "",
       "", C::Rede, "", true},
      {"EditarEnvelope", A::Nenhum, "envelope", "select * from envelope order by numero",
       "Controle de Numeração de Envelope", "caixaenvelopeexcluir", "caixaenvelopeincluir", kNunca,
       "caixaenvelopealterar", false, "", "", C::Rede, "", false, false, "caixaenvelopegerarnumeracao"},
      {"EditarUsuarios", A::Modal, "usuario", "select * from usuario order by usuario", "Usuários Ativos no Sistema",
       kSempre, kNunca, kNunca, kNunca, false, "", "", C::Rede, "", false, false, kNunca, true},
      {"EditarMotivoCancela", A::Modo, "motivocancela", "select * from motivocancela order by descricao",
       "Motivo cancelamento", "corvexmotivocanelamentoexcluir", "corvexmotivocanelamentoincluir", kNunca,
       "corvexmotivocanelamentoalterar"},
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
  if (d.isEmpty()) return false;
  return temDireito && temDireito(d.toLower());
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
  }
  return false;
}
