#include "tabelas/regras/paginas_tabelas.h"

namespace {

std::vector<std::pair<int, const char*>> slotsFormaPag() {
  std::vector<std::pair<int, const char*>> s = {{0, "qtdediv"}, {1, "p1"}, {2, "p2"}, {3, "p3"},
                                                {4, "p4"},      {5, "p5"}, {6, "p6"}, {7, "exibirinternet"}};
  static const char* const parcelas[] = {"per01", "val01", "per02", "val02", "per03", "val03", "per04", "val04",
                                         "per05", "val05", "per06", "val06", "per07", "val07", "per08", "val08",
                                         "per09", "val09", "per10", "val10", "per11", "val11", "per12", "val12"};
  // Slots 11 to 34: rows two and three and the start of the fourth.
  for (int i = 0; i < 24; ++i) s.emplace_back(11 + i, parcelas[i]);
  return s;
}

std::vector<std::pair<int, const char*>> slotsIntervencao() {
  std::vector<std::pair<int, const char*>> s = {
      {0, "coo1"},           {1, "coo2"},           {2, "cro1"},       {3, "cro2"},        {4, "crz1"},
      {5, "crz2"},           {6, "nf1"},            {7, "nf2"},        {8, "gt1"},         {9, "gt2"},
      {11, "bruta1"},        {12, "bruta2"},        {13, "cancelamento1"}, {14, "cancelamento2"}, {15, "desconto1"},
      {16, "desconto2"},     {17, "acrescimo1"},    {18, "acrescimo2"}, {21, "isento1"},   {22, "isento2"},
      {23, "substituicao1"}, {24, "substituicao2"}, {25, "naotributado1"}, {26, "naotributado2"}, {27, "iss1"},
      {28, "iss2"},          {29, "isstrib"}};
  static const char* const aliquotas[] = {"triba1", "triba2", "triba3", "tribb1", "tribb2", "tribb3", "tribc1",
                                          "tribc2", "tribc3", "tribd1", "tribd2", "tribd3", "tribe1", "tribe2",
                                          "tribe3", "tribf1", "tribf2", "tribf3", "tribg1", "tribg2", "tribg3"};
  for (int i = 0; i < 21; ++i) s.emplace_back(31 + i, aliquotas[i]);
  return s;
}

std::vector<TPaginasEntrada> montarPaginasEntradas() {
  return {
      {"EditarFormaPag", slotsFormaPag()},
      {"EditarBomba", {{0, "encerranteinicial"}, {1, "encerrantefinal"}, {2, "marcalitros"}, {11, "fabricante"},
                       {12, "modelo"}, {21, "num_lacre"}, {22, "dt_aplicacao"}}},
      {"EditarAfere", {{0, "NumInterv"}, {1, "MotInterv"}, {2, "CnpjInterv"}, {11, "NomInterv"}, {12, "CpfInterv"},
                       {21, "ValAbert"}, {22, "ValFecha"}, {23, "VolVendas"}}},
      {"EditarRegsubstplbomba", {{0, "MotInterv"}, {1, "NomInterv"}, {11, "CnpjInterv"}, {12, "CpfInterv"},
                                 {13, "NumLacreRem"}, {14, "NumLacreNov"}, {31, "EncerraAntSub"},
                                 {32, "EncerraAposSub"}}},
      {"EditarIntervencao", slotsIntervencao()},
      {"EditarConta", {{0, "nomecedente"}, {1, "tipoconta"}, {2, "codigocedente"}, {3, "digitocodigocedente"},
                       {4, "especie"}, {5, "aceite"}, {6, "cip"}, {11, "carteira"}, {12, "carteiraprotesto"},
                       {13, "diasprotesto"}, {14, "jurosmora"}, {15, "multa"}, {16, "carteiraprotestocodigo"},
                       {17, "convenio"}, {18, "cpfcnpj"}, {21, "sacadoravalista"}, {22, "empresaavalista"},
                       {23, "convenioprotesto"}, {24, "nossonumero"}, {25, "nossonumeroprotesto"},
                       {26, "numerolote"}}},
      {"EditarMesas", {{0, "ultimopedido"}, {1, "abertura"}}},
      {"EditarBanco", {}, {{0, "Observação para Boleto", "instrucao"}}, {}, false, 20},
      {"EditarSincronia", {},
       {{0, "Conteúdo da Busca / Comando Sql", "conteudospesquisacomando"},
        {1, "Retorno da Sincronização de Banco de Dados", "retorno"}}},
      {"EditarSint60A", {{0, "imp5"}, {1, "imp7"}, {2, "imp12"}, {3, "imp13"}, {4, "imp17"}, {5, "imp18"},
                         {6, "imp19"}, {7, "imp25"}, {8, "imp27"}, {11, "impsubs"}, {12, "ImpIsento"},
                         {13, "ImpNaoIncidente"}, {14, "ImpDesconto"}, {15, "ImpISS"}, {16, "ImpCancelamento"},
                         {21, "PrimeiroCupom"}, {22, "UltimoCupom"}, {23, "ContadorZ"}, {31, "ContadorReinicio"},
                         {32, "VendaBruta"}, {33, "TotalizadorGeral"}},
       {}, {}, false, 0, true},
      {"EditarVendedorGrupoSalario", {}, {{0, "Responsabilidades do grupo", "funcao"}}, {}, false, 20},
      {"EditarFuncao", {}, {}, {"responsabilidade"}, true, 50},
      {"EditarAta", {}, {}, {"descricao"}, true, 75},
      {"EditarEstoquePreco", {}, {}, {}, true, 70, false,
       {"AuxEstoquePreco", "Itens relacionados", "estoquemultiploincluir",
        "estoquemultiploexcluir", "estoquemultiploalterar"}},
      {"EditarCustoPrincipal", {}, {}, {}, true, 35, false,
       {"AuxPrisec", "Plano de Contas", "CprIncluirPriSec", "CprExcluirPriSec",
        "CprAlterarPriSec"}},
  };
}

}  // namespace

const TPaginasEntrada* PaginasDaEntrada(const QString& entrada) {
  static const std::vector<TPaginasEntrada> paginas = montarPaginasEntradas();
  for (const TPaginasEntrada& p : paginas)
    if (entrada == QLatin1String(p.Entrada)) return &p;
  return nullptr;
}

int LinhaComplementar(int slot) {
  if (slot <= 10) return 0;
  if (slot <= 20) return 1;
  if (slot <= 30) return 2;
  if (slot <= 40) return 3;
  return 4;
}

int PrimeiroSlotDaLinha(int linha) {
  static const int primeiros[] = {0, 11, 21, 31, 41};
  return primeiros[linha];
}

std::vector<TPosicaoCampo> PosicoesComplementares(const std::vector<int>& larguras, int larguraLinha) {
  double soma = 0;
  for (int l : larguras) soma += l;
  const double base = soma + 10.0 * double(larguras.size());
  std::vector<TPosicaoCampo> posicoes;
  int esquerda = 10;
  for (int l : larguras) {
    const int largura = base > 0 ? int(double(l) * 100.0 / base * double(larguraLinha) / 100.0) : 0;
    posicoes.push_back({esquerda, largura});
    esquerda += largura + 10;
  }
  return posicoes;
}

int AlturaComplementar(int alturaJanela, const bool linhasVisiveis[5], int alturaLinha) {
  if (linhasVisiveis[4]) return 6 * alturaLinha;
  int altura = alturaJanela * 30 / 100;
  for (int l = 1; l <= 3; ++l)
    if (linhasVisiveis[l]) altura += alturaLinha;
  return altura;
}
