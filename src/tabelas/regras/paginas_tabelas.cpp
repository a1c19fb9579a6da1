/*
 * Holds a fixed table that gives each "Editar..." entry its numbered fields, memos, texts, rights
 * and listings, and does the arithmetic that lays the numbered fields out. PaginasDaEntrada builds
 * the table on its first call and hands out pointers into it; that table is the only state kept
 * between calls. The slot numbers written in the table follow one scheme of five rows, which
 * LinhaComplementar and PrimeiroSlotDaLinha encode from opposite sides, so the three must change
 * together. PosicoesComplementares and AlturaComplementar work purely from the sizes and flags
 * they are given, and GlifoDoZoom from the words of a hint. Nothing here opens a window, reads a
 * record or checks a right.
 */
#include "tabelas/regras/paginas_tabelas.h"

namespace {

// Pairs each slot number with a field name: the first eight by hand, the instalment fields by a
// loop that counts on from slot 11. The names are string literals, so the pointers stay valid
// after the function returns.
std::vector<std::pair<int, const char*>> slotsFormaPag() {
  // These fill slots 0 to 7 of the first row. Slots 8 to 10 also belong to that row and stay
  // empty, because the next field has to start a new row at 11.
  std::vector<std::pair<int, const char*>> s = {{0, "qtdediv"}, {1, "p1"}, {2, "p2"}, {3, "p3"},
                                                {4, "p4"},      {5, "p5"}, {6, "p6"}, {7, "exibirinternet"}};
  // The order here decides the slot, since the loop only adds the index to 11. Each "per" is
  // followed by its "val", so every "per" lands on an odd slot and its "val" on the even one after
  // it: per01 and val01 go to 11 and 12, per06 (index 10) opens the third row at 21, per11 opens
  // the fourth at 31, and val12 (index 23) ends at 34. The loop's 24 is this array's length
  // written by hand, so a name added or removed here needs the same change there.
  static const char* const parcelas[] = {"per01", "val01", "per02", "val02", "per03", "val03", "per04", "val04",
                                         "per05", "val05", "per06", "val06", "per07", "val07", "per08", "val08",
                                         "per09", "val09", "per10", "val10", "per11", "val11", "per12", "val12"};
  // Slots 11 to 34: rows two and three and the start of the fourth.
  for (int i = 0; i < 24; ++i) s.emplace_back(11 + i, parcelas[i]);
  return s;
}

// Works like slotsFormaPag, with hand-numbered slots for the first three rows and a loop for the
// rest, but it reaches the fifth and last row.
std::vector<std::pair<int, const char*>> slotsIntervencao() {
  // The gaps in the numbering are deliberate row breaks: 10, 19, 20 and 30 are skipped so that
  // coo1, bruta1 and isento1 each stand first in their row. Renumbering the list without gaps
  // would move fields into the row above.
  std::vector<std::pair<int, const char*>> s = {
      {0, "coo1"},           {1, "coo2"},           {2, "cro1"},       {3, "cro2"},        {4, "crz1"},
      {5, "crz2"},           {6, "nf1"},            {7, "nf2"},        {8, "gt1"},         {9, "gt2"},
      {11, "bruta1"},        {12, "bruta2"},        {13, "cancelamento1"}, {14, "cancelamento2"}, {15, "desconto1"},
      {16, "desconto2"},     {17, "acrescimo1"},    {18, "acrescimo2"}, {21, "isento1"},   {22, "isento2"},
      {23, "substituicao1"}, {24, "substituicao2"}, {25, "naotributado1"}, {26, "naotributado2"}, {27, "iss1"},
      {28, "iss2"},          {29, "isstrib"}};
  // Seven groups of three names, placed from slot 31 by position alone. The rows hold ten slots,
  // so the groups do not line up with them: tribd1 (index 9) takes slot 40, the last of the fourth
  // row, while tribd2 and tribd3 open the fifth at 41 and 42.
  static const char* const aliquotas[] = {"triba1", "triba2", "triba3", "tribb1", "tribb2", "tribb3", "tribc1",
                                          "tribc2", "tribc3", "tribd1", "tribd2", "tribd3", "tribe1", "tribe2",
                                          "tribe3", "tribf1", "tribf2", "tribf3", "tribg1", "tribg2", "tribg3"};
  // The bound 21 must equal the number of names above, as a larger one would read past the array.
  // The last name, tribg3, gets slot 31 + 20 = 51, which is still in the fifth row because that
  // row has no upper limit.
  for (int i = 0; i < 21; ++i) s.emplace_back(31 + i, aliquotas[i]);
  return s;
}

// A slot number says both the row and the place in it, so gaps carry meaning:
// EditarRegsubstplbomba uses 0 and 1, 11 to 14, then 31 and 32, which leaves the third row empty.
// Memos carry a number of their own that need not match their position in the list; those of
// EditarCurriculo start at 1. DireitosTextos has no numbers and follows the order of Textos, so
// reordering one means reordering the other, whereas DireitosComplementares names the slot it
// applies to. A right written with a bar, as in EditarKitPrima, is stored as one text and is not
// split here.
std::vector<TPaginasEntrada> montarPaginasEntradas() {
  // The rows down to EditarCertificacaoPergunta are filled by position, so a value left out in the
  // middle needs its empty braces, false or 0, and a new member placed among the first ones of the
  // struct would shift their values. The rows from EditarCurso on name their members; these must
  // follow the order of declaration, and a member not named keeps its default.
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
      {"EditarQuorelAlerta", {}, {{0, "Descrição do Comando SQL", "sintaxe"}, {1, "Acompanhamento", "Acompanhamento"}, {2, "Mensagem Padrão", "MensagemPadrao"}}, {}, false, 0},
      {"EditarUtil", {}, {{0, "Descrição do Utilitário", "funcao"}}, {}, false, 0},
      {"EditarCapa", {{0, "link"}, {11, "caminho"}}, {{0, "Texto", "texto"}}, {}, false, 0, true},
      {"EditarEmFoco", {{0, "link"}, {11, "caminho"}}, {{0, "Texto", "texto"}}, {}, false, 0, true},
      {"EditarEquipe", {{0, "msn"}, {1, "skype"}, {11, "email"}, {21, "Telefone"}, {31, "Caminho"}}, {{0, "Texto", "texto"}}, {}, false, 0, true},
      {"EditarSindicatoCipa", {{0, "local"}, {1, "cargo"}, {2, "funcao"}, {11, "mandato"}, {12, "fimmandato"}}, {}, {"livre"}, false, 0, true},
      {"EditarCompatibilidades", {{0, "url_fabricante"}, {11, "caminho"}}, {{0, "Texto", "texto"}}, {}, false, 0, true},
      {"EditarTextoTopo", {}, {{0, "Texto", "texto"}}, {}, false, 0, false, {}, 1},
      {"EditarFamilia", {{0, "localimagem"}}, {{0, "Descrição", "obs"}}, {}, false, 0, true, {}, 1},
      {"EditarContatos", {{0, "email"}, {11, "telefones"}, {21, "msn"}}, {}, {}, false, 0, true},
      {"EditarSindicatoBeneficio", {{0, "localobra"}, {11, "numerodependente"}, {12, "dependente"}, {13, "parentesco"}, {14, "nascimento"}, {15, "telefone"}, {16, "associado"}}, {}, {"motivo"}, false, 0, true},
      {"EditarTelaSistema", {}, {{0, "Texto", "texto"}}, {}, false, 0, false, {}, 1},
      {"EditarVersao", {{0, "link"}}, {{0, "Descricao", "descricao"}}, {}, false, 0, true},
      {"EditarBeta", {}, {{0, "Descricao", "Funcao"}}, {}, false, 0},
      {"EditarBugs", {}, {{0, "Descrição do Bug", "obs"}}, {}, true, 50},
      {"EditarAssunto", {}, {{0, "Descrição do Assunto", "descricao"}}, {}, false, 65},
      {"EditarSindicatoViagem", {{0, "origem"}, {1, "destino"}, {2, "motivo"}}, {}, {"historico"}, false, 0, true},
      {"EditarManual", {}, {{0, "Descrição do Conteúdo", "funcao"}}, {}, false, 0},
      {"EditarPerguntaFrequente", {}, {{0, "Resposta", "resposta"}}, {}, false, 0},
      {"EditarSugestaoCliente", {}, {{0, "Descrição", "obs"}}, {}, false, 0},
      {"EditarNewTech", {}, {{0, "Descrição da Novidade", "obs"}}, {}, true, 45, false, {}, 1},
      {"EditarPagina_Principal", {{0, "link"}, {11, "caminho"}}, {{0, "Texto", "texto"}, {1, "Texto", "texto_secundario"}}, {}, false, 0, true},
      {"EditarRevendaImpressos", {{0, "linkdownload"}}, {}, {}, true, 50},
      {"EditarModulos", {{0, "caminhoimagem"}, {11, "caminhocaixapequena"}}, {{0, "Descrição Resumida", "descricaoresumida"}, {1, "Descrição Detalhada", "descricaodetalhada"}}, {}, true, 50, false, {}, 2},
      {"EditarConteudo", {}, {{0, "Texto", "texto"}, {1, "img", "img"}}, {}, false, 0},
      {"EditarConfiguracoes", {}, {{0, "Descrição", "endereco"}}, {}, false, 0},
      {"EditarCertificacaoModulo", {}, {{0, "Certificações Dependentes", "certificacaodependente"}}, {}, false, 0},
      {"EditarPontoOco", {}, {{0, "Descrição da Ocorrência", "objetivo"}}, {}, false, 0},
      {"EditarCertificacaoResultado", {}, {{0, "Erros", "erros"}}, {}, false, 0},
      {"EditarCertificacaoTecnico", {{0, "endereco"}, {1, "pais"}, {2, "estado"}, {3, "cidade"}, {4, "bairro"}, {5, "cep"}, {6, "foneresidencial"}, {7, "fonecomercial"}, {8, "celular"}, {9, "skype"}, {10, "senha"}, {11, "Identidade"}, {12, "Cpf"}, {13, "fumante"}, {14, "Religiao"}, {15, "Civil"}, {16, "profissao"}, {17, "Sexo"}, {18, "Nascimento"}, {19, "DiponibilidadeViajar"}, {20, "Diponibilidademoraroutroestado"}, {21, "DiponibilidademoraroutroPais"}, {22, "CarteiraHabilitacao"}, {23, "grauEscolaridade"}, {24, "Idioma1"}, {25, "idioma2"}, {26, "idioma3"}, {27, "Curso1"}, {28, "CursoEntidade1"}, {29, "CursoFoneEntidade1"}, {30, "Curso2"}, {31, "CursoEntidade2"}, {32, "CursoFoneEntidade2"}, {33, "Curso3"}, {34, "CursoEntidade3"}, {35, "CursoFoneEntidade3"}, {36, "Curso4"}, {37, "CursoEntidade4"}, {38, "CursoFoneEntidade4"}, {39, "CursoFoneEntidade1"}, {40, "Curso5"}, {41, "CursoEntidade5"}, {42, "CursoFoneEntidade5"}, {43, "CursandoNome"}, {44, "CursandoIniciou"}, {45, "Cursandoconclusao"}, {46, "BancoNome"}, {47, "Bancoagencia"}, {48, "BancoConta"}}, {}, {}, false, 0, true},
      {"EditarCertificacaoPerguntaSubjetiva", {}, {{0, "Pergunta", "questaosubjetiva"}, {1, "Resposta", "resposta"}}, {}, false, 0},
      {"EditarTabUpload", {{0, "destinocaminho"}, {1, "destinohost"}, {2, "destinouser"}, {3, "destinosenha"}, {4, "destinonomearquivo"}, {5, "destinolocal"}}, {{0, "Observações", "obs"}}, {}, false, 0, true},
      {"EditarKitProcesso", {}, {{0, "Observação", "observacao"}}, {}, false, 0},
      {"EditarCurriculo", {{0, "endereco"}, {1, "numero"}, {2, "cep"}, {3, "pais"}, {4, "estado"}, {5, "cidade"}, {6, "telefoneresidencial"}, {7, "telefonecomercial"}, {8, "telefonecelular"}, {9, "civil"}, {11, "emailprincipal"}, {12, "emailsecundario"}, {13, "grauescolaridade"}, {14, "idioma1"}, {15, "idioma2"}, {16, "idioma3"}, {21, "emprego1nome"}, {22, "emprego1telefone"}, {23, "emprego1contato"}, {24, "emprego1admissao"}, {25, "emprego1demissao"}, {26, "cursandonome"}, {27, "cursandoiniciou"}, {28, "cursandoconclusao"}, {31, "emprego2nome"}, {32, "emprego2telefone"}, {33, "emprego2contato"}, {34, "emprego2admissao"}, {35, "emprego2demissao"}, {41, "emprego3nome"}, {42, "emprego3telefone"}, {43, "emprego3contato"}, {44, "emprego3admissao"}, {45, "emprego3demissao"}, {46, "empregoatualtelefone"}, {47, "empregoatualcontato"}, {48, "empregoatualadmissao"}, {49, "carteirahabilitacao"}, {50, "disponibilidadeviajar"}}, {{1, "Emprego atual ocupação", "empregoatualocupacao"}, {2, "Motivo saída emprego 1", "emprego1motivo"}, {3, "Motivo saída emprego 2", "emprego2motivo"}, {4, "Motivo saída emprego 3", "emprego3motivo"}}, {"observacoes", "talcorandamento"}, false, 0, true},
      {"EditarDepartamento", {}, {}, {"missao"}, true, 40},
      {"EditarCertificacaoPergunta", {}, {{0, "Pergunta", "pergunta"}, {1, "Observações", "obs"}}, {}, false, 50},
      {.Entrada = "EditarCurso", .Textos = {"script"}, .PaginasDireita = true, .Percentual = 60},
      {.Entrada = "EditarProva", .Memos = {{0, "Resposta", "resposta"}}, .Textos = {"conteudo"},
       .PaginasDireita = true, .Percentual = 60},
      {.Entrada = "EditarPrefeituraCadastro",
       .Listagens = {"Processo Seletivo", "Listagem por Local", "Listagem das notas"}},
      {.Entrada = "EditarJornal", .Sites = 1},
      {.Entrada = "EditarNewsMail", .Sites = 1},
      {.Entrada = "EditarTreinamento", .Textos = {"conteudobasico"}, .PaginasDireita = true, .Percentual = 50},
      {.Entrada = "EditarTessaraOrganizerDepartamento", .Textos = {"missao"}, .PaginasDireita = true,
       .Percentual = 40},
      {.Entrada = "EditarTessaraOrganizerFuncao", .Textos = {"responsabilidade"}, .PaginasDireita = true,
       .Percentual = 50,
       .Auxiliar = {"AuxFuncaoAtividade", "Atividades", "tessaraorganizerfuncaoatividadeincluir",
                    "tessaraorganizerfuncaoatividadeexcluir", "tessaraorganizerfuncaoatividadealterar",
                    "descricaoatividade", "Procedimento", "AuxIcAtividade", "Descrição", "Procedimento Operacional",
                    "tessaraatividadedescricaoalterar", "tessaraatividadeprocedimentoalterar", 40}},
      {.Entrada = "EditarTessaraOrganizerSetor", .Textos = {"missao"}, .PaginasDireita = true, .Percentual = 50,
       .Auxiliar = {"AuxSetorAtividade", "Atividades", "tessaraorganizersetoratividadeincluir",
                    "tessaraorganizersetoratividadeexcluir", "tessaraorganizersetoratividadealterar",
                    "descricaoatividade", "Procedimento", "AuxIcAtividade", "Descrição", "Procedimento Operacional",
                    "tessaraatividadedescricaoalterar", "tessaraatividadeprocedimentoalterar", 40}},
      {.Entrada = "EditarTessaraOrganizerVendedorAtividade", .PaginasDireita = true, .Percentual = 50,
       .Auxiliar = {"AuxVendedorAtividade", "Atividades", "vendedoratividadeincluir", "vendedoratividadeexcluir",
                    "vendedoratividadealterar", "descricaoatividade", "Procedimento", "AuxIcAtividade", "Descrição",
                    "Procedimento Operacional", "tessaraatividadedescricaoalterar",
                    "tessaraatividadeprocedimentoalterar", 40}},
      {.Entrada = "EditarTessaraOrganizerAtividadeSetor", .Textos = {"procedimento"}, .PaginasDireita = true,
       .Percentual = 70},
      {.Entrada = "EditarIcAtividade",
       .Complementares = {{0, "enviarpara"}, {1, "ultimoatividade"}, {2, "inclusaoquem"}, {3, "inclusaoquando"}},
       .Memos = {{0, "Encaminhar Acompanhamento", "Acompanhamento"}, {1, "Enviar Texto", "enviartexto"}},
       .Textos = {"procedimento", "descricaoatividade"}, .Percentual = 50, .ComplementoAtivo = true,
       .DireitosTextos = {"tessaraatividadeprocedimentoalterar", "tessaraatividadedescricaoalterar"},
       .Listagens = {"listagem sintética", "com Procedimento Operacional"}, .TextosPrimeiro = true},
      {.Entrada = "EditarPerfilBase",
       .Complementares = {{0, "criacao"}, {1, "linkcursooperacao"}, {11, "linkcursoinstalacao"}, {21, "linkimagem"},
                          {31, "linkCursoOperacaoAtualizacao"}, {32, "scriptdebugatualizacao"},
                          {33, "regranegocioatualizacao"}, {34, "manualinstalacaoatualizacao"},
                          {35, "manualoperacaoatualizacao"}, {36, "linkimagematualizacao"}, {41, "criacaoquem"},
                          {42, "scriptdebugcriacao"}, {43, "scriptdebugquem"}, {44, "regranegociocriacao"},
                          {45, "regranegocioquem"}, {46, "manualinstalacaocriacao"}, {47, "manualinstalacaoquem"},
                          {48, "manualoperacaocriacao"}, {49, "manualoperacaoquem"}},
       .Textos = {"scriptdebug", "manualoperacao", "regranegocio", "manualinstalacao"}, .ComplementoAtivo = true,
       .DireitosTextos = {"corvexbaseperfilalterarscriptdebugacao", "corvexbaseperfilalterarmanualoperacao",
                          "corvexbaseperfilalterarregranegocio", "corvexbaseperfilalterarmanualinstalacao"},
       .DireitosComplementares = {{0, "corvexbaseperfilalterarcursoaudiouso"},
                                  {11, "corvexbaseperfilalterarcursoaudioinst"}}},
      {.Entrada = "EditarKelvarPerfil", .Textos = {"descricaoatividade"}, .Percentual = 35},
      {.Entrada = "EditarCursoAudioVisual", .Complementares = {{0, "link"}, {1, "youtube"}, {2, "linkvideo"}},
       .Memos = {{1, "Conteúdo Básico", "conteudobasico"}}, .Textos = {"script", "helpescrito"}, .Percentual = 55,
       .ComplementoAtivo = true},
      {.Entrada = "EditarSindicatoTrabalhador",
       .Complementares = {{0, "admissao"}, {1, "demissao"}, {2, "nascimento"}, {3, "funcao"}, {4, "salario"},
                          {5, "contribuicaosindical"}, {6, "taxa"}, {7, "cargocipa"}, {8, "ctps"}, {9, "sexo"},
                          {10, "foneresidencial"}, {11, "endereco"}, {12, "referencia"}, {13, "bairro"},
                          {14, "cidade"}, {15, "uf"}, {16, "estado"}, {17, "cep"}, {21, "enderecocomercial"},
                          {22, "bairrocomercial"}, {23, "cidadecomercial"}, {24, "complementocomercial"},
                          {25, "cepcomercial"}, {31, "email"}, {32, "fonecomercial"}, {33, "fax"}},
       .Textos = {"historico"}, .Percentual = 45, .ComplementoAtivo = true},
      {.Entrada = "EditarSindicatoHomologacao",
       .Complementares = {{0, "local"}, {1, "tipo"}, {2, "prazo"}, {3, "valorresalva"}, {4, "atendente"},
                          {5, "dataresalva"}},
       .Textos = {"observacao"}, .ComplementoAtivo = true},
      {.Entrada = "EditarSindicatoTriagem", .Complementares = {{0, "local"}, {1, "atendente"}, {2, "tipo"}},
       .Textos = {"texto"}, .ComplementoAtivo = true,
       .Listagens = {"Listagem Sintética", "Papel Timbrado (1 folha)"}},
      {.Entrada = "EditarSindicatoDsst",
       .Memos = {{0, "Laudo", "conformidade"}, {1, "Solicitação", "solicitacao"}, {2, "Posição da Empresa", "posicao"},
                 {3, "Parecer", "parecer"}},
       .Textos = {"oficio", "texto"},
       .Auxiliar = {"SindicatoDstPrg", "Programa", "sindicatodsstincluir", "sindicatodsstexcluir", "sindicatodsstalterar"},
       .Listagens = {"Listagem Sintética", "Listagem Analítico", "Papel Timbrado (1 folha)"},
       .LugarPrimeiroTexto = 8},
      {.Entrada = "EditarSindicatoDocumento", .Complementares = {{0, "destinatario"}, {11, "status"}, {12, "conclusao"}},
       .Memos = {{0, "Envolvidos", "envolvidos"}, {1, "Complemento", "complemento"}}, .Textos = {"texto", "resposta"},
       .Percentual = 40, .ComplementoAtivo = true, .Listagens = {"Listagem Sintética", "Papel Timbrado (1 folha)"}},
      {.Entrada = "EditarSindicatoDespesa", .Complementares = {{0, "localobra"}, {1, "associado"}, {2, "Valor"}},
       .Textos = {"motivo"}, .Percentual = 40, .ComplementoAtivo = true,
       .Listagens = {"Listagem Sintética", "Papel Timbrado (1 folha)"}},
      {.Entrada = "EditarSindicatoProcesso", .Complementares = {{0, "local"}, {1, "advogado"}}, .Textos = {"pauta"},
       .ComplementoAtivo = true, .Listagens = {"Listagem Sintética", "Papel Timbrado (1 folha)"}},
      {.Entrada = "EditarSindicatoJuridico", .Complementares = {{0, "advogado"}, {1, "situacao"}, {2, "local"}},
       .Textos = {"observacao"}, .ComplementoAtivo = true,
       .Listagens = {"Listagem Sintética", "Papel Timbrado (1 folha)"}},
      {.Entrada = "EditarSindicatoLicitacao",
       .Complementares = {{0, "edital"}, {1, "tipoobra"}, {2, "localobra"}, {11, "trabalhadores"}, {12, "prazodias"}},
       .Memos = {{0, "Endereço completo da obra", "enderecoobra"}}, .Textos = {"obs"}, .ComplementoAtivo = true,
       .Listagens = {"Listagem Sintética", "Papel Timbrado (1 folha)"}},
      {.Entrada = "EditarSindicatoComunicacao", .Textos = {"parecer"}, .PaginasDireita = true, .Percentual = 45,
       .Listagens = {"Listagem Sintética", "Papel Timbrado (1 folha)"}},
      {.Entrada = "EditarKitPrima", .PaginasDireita = true, .Percentual = 50,
       .Auxiliar = {"AuxkitPrima", "Itens relacionados", "producaokitprimaincluir|receitaincluir",
                    "producaokitprimaexcluir|receitaexcluir", "producaokitprimaalterar|receitaalterar"}},
      {.Entrada = "EditarGrupo", .Percentual = 40},
  };
}

}  // namespace

// Searches the table from the top and returns the first row whose name matches. The result points
// into the static table: the caller does not own it, must not delete it, and may keep it while the
// program runs, since the table is never changed after it is built.
const TPaginasEntrada* PaginasDaEntrada(const QString& entrada) {
  // Built once, on the first call, and shared by all later ones. A table local to each call would
  // be destroyed on return and leave the returned pointer dangling.
  static const std::vector<TPaginasEntrada> paginas = montarPaginasEntradas();
  // The loop variable has to be a reference, because its address is what gets returned; a copy
  // would end with the loop. The comparison is exact and case-sensitive, so "editarbanco" does not
  // find "EditarBanco".
  for (const TPaginasEntrada& p : paginas)
    if (entrada == QLatin1String(p.Entrada)) return &p;
  // Reached for an empty, unknown or differently cased name. Null therefore means that the entry
  // has no row at all, which differs from a row that sets very little: EditarGrupo gives only a
  // percentage and still returns a pointer.
  return nullptr;
}

// Gives the row, 0 to 4, of a slot. Only upper limits are tested, so the tests must stay in
// ascending order: slot 5 would also pass the test for 20. Slot 28 fails the limits 10 and 20,
// passes 30 and is in row 2.
int LinhaComplementar(int slot) {
  // The first row has eleven slots, 0 to 10, while the next three have ten each. This is why the
  // later rows start at 11, 21, 31 and 41 rather than at round tens.
  if (slot <= 10) return 0;
  if (slot <= 20) return 1;
  if (slot <= 30) return 2;
  if (slot <= 40) return 3;
  // Everything from 41 up falls in the last row without a limit, which the tables rely on for
  // slots such as 50 and 51.
  return 4;
}

// The counterpart of LinhaComplementar: the slot returned for a row is the lowest one that
// function maps back to it. Subtracting it from a slot gives the place within the row, so slot 23
// in row 2 is 23 - 21 = 2, the third place.
int PrimeiroSlotDaLinha(int linha) {
  static const int primeiros[] = {0, 11, 21, 31, 41};
  // The row is used as an index without a check, so it must be 0 to 4, the range LinhaComplementar
  // returns.
  return primeiros[linha];
}

// Shares out one row's width among its fields in proportion to their own widths, keeping their
// order, and returns a left edge and a width for each. With widths 100 and 200 on a line of 640
// the base is 300 + 20 = 320, so the fields get 200 and 400 and stand at 10 and 220. An empty list
// gives an empty result.
std::vector<TPosicaoCampo> PosicoesComplementares(const std::vector<int>& larguras, int larguraLinha) {
  // Kept as a double so that the divisions below keep their fractions; in whole numbers 100 * 100
  // / 320 would give 31 instead of 31.25, and the field 198 instead of 200.
  double soma = 0;
  for (int l : larguras) soma += l;
  // Counts a gap of 10 for each field along with the widths, so that the fields do not take the
  // whole line for themselves. When the line is exactly as long as the base, the fields keep their
  // own widths and the last one ends at the line's end: 100 and 200 on 320 end at 120 + 200 = 320.
  const double base = soma + 10.0 * double(larguras.size());
  std::vector<TPosicaoCampo> posicoes;
  // The first field is set in by the same 10 that separates the others.
  int esquerda = 10;
  for (int l : larguras) {
    // The field's share is found as a percentage of the base and then applied to the line, and the
    // cast drops the fraction, so a share of 33.9 becomes 33. Each field adds 10 to the base, so
    // with widths of zero or more the test for base above 0 holds whenever the loop runs; it keeps
    // negative widths from causing a division by zero.
    const int largura = base > 0 ? int(double(l) * 100.0 / base * double(larguraLinha) / 100.0) : 0;
    posicoes.push_back({esquerda, largura});
    // The gap is a fixed 10 and does not grow with the line, so on a line longer than the base
    // some room is left at the right end: the 640 example ends at 620. A field of width zero still
    // moves the next one on by 10.
    esquerda += largura + 10;
  }
  return posicoes;
}

// Height of the area that holds the rows, found in one of two ways depending on whether the fifth
// row shows. The array parameter is really a pointer, so the caller must supply all five flags.
// The flag of row 0 is never read: that row's space is already within the base height.
int AlturaComplementar(int alturaJanela, const bool linhasVisiveis[5], int alturaLinha) {
  // The fifth row decides alone: the result is six row heights whatever the window's height or the
  // other flags, so a row height of 25 gives 150.
  if (linhasVisiveis[4]) return 6 * alturaLinha;
  // Multiplying before dividing keeps the whole-number result close: a window of 605 gives 18150 /
  // 100 = 181, while dividing first would give 180.
  int altura = alturaJanela * 30 / 100;
  // Only the number of visible rows among these three matters, not which ones they are. With a
  // window of 605, a row height of 25 and rows 1 and 2 showing, the height is 181 + 50 = 231.
  for (int l = 1; l <= 3; ++l)
    if (linhasVisiveis[l]) altura += alturaLinha;
  return altura;
}

// Chooses a bitmap's file name from the words found in a hint; it returns the name only and loads
// nothing. The hint's wording is therefore part of the logic, and rewording or translating a hint
// means changing the table below as well.
QString GlifoDoZoom(const QString& dica) {
  // The order matters when a hint holds more than one of these texts, as the first that matches
  // wins: "expandir para baixo" gives parabaixo.bmp, since "para baixo" is tried before
  // "expandir".
  static const char* const glifos[][2] = {{"para cima", "paracima.bmp"},
                                          {"para baixo", "parabaixo.bmp"},
                                          {"expandir", "paraesquerda.bmp"},
                                          {"retrair", "paradireita.bmp"}};
  // The text may stand anywhere in the hint, but case counts, so a hint with only "Expandir" in it
  // does not match "expandir".
  for (const auto& g : glifos)
    if (dica.contains(QLatin1String(g[0]))) return QLatin1String(g[1]);
  // A hint with none of the four texts, or an empty one, gives a null string, which callers can
  // detect with isEmpty().
  return QString();
}
