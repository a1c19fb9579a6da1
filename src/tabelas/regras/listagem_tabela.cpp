/*
 * Decides how each register table is printed: which source feeds the listing, which columns it has
 * and what its headers and totals say. ImpressaoDaTabela and ImpressaoDoTipo turn a table, or a
 * table and a chosen print type, into a layout key, and ListagemDaChave or ListagemPaisagem turns
 * that key into columns and settings. Tables printed side by side also go through TextosLadoALado,
 * which writes the texts of one row, and LinhasLadoALado, which packs those texts into lines of
 * four cells. Most layouts are compact strings in constant tables that lerColunas parses on each
 * call. The functions keep no state between calls, and a key or table they do not know gives an
 * empty result instead of an error.
 */
#include "tabelas/regras/listagem_tabela.h"

#include <QDate>
#include <cmath>

#include "shared/rotinas_numero.h"

namespace {

// Ties a table name to the layout key and source it prints with. PorLinha is set only on LadoALado
// entries, where it says how many source rows share a printed line; elsewhere it is 0. An empty
// Chave means there is no column layout to look up, as for "ata".
struct TabelaImpressa {
  const char* Tabela;
  // Spelled exactly as in ListagemDaChave or ListagemPaisagem, which compare case-sensitively.
  // Several tables may share one key: extra1, extra2 and extra3 all print as "Extra1".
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

// Text that does not parse as a number, empty text included, becomes 0 and prints as a zero. The
// parse expects a point as the decimal separator, whatever the user's locale.
QString numeroListagem(const QString& texto, int casas, int precisao) {
  return RotinasNumero::TextoAgrupado(texto.toDouble(), casas, precisao);
}

}  // namespace

// Scans the list in order and ignores the case of the table name, so "MESAS" finds "mesas".
TImpressaoTabela ImpressaoDaTabela(const QString& tabela) {
  for (const TabelaImpressa& t : kTabelasImpressas)
    if (tabela.compare(QLatin1String(t.Tabela), Qt::CaseInsensitive) == 0)
      return {QString::fromLatin1(t.Chave), t.Fonte, t.PorLinha};
  // An unknown table gets a default result with an empty key, so callers need no separate check
  // for existence.
  return {};
}

// Gives the texts one source row contributes to a side-by-side line. The number of texts must
// agree with PorLinha in kTabelasImpressas: the tables with 2 rows per line return two texts here,
// those with 4 return one. A table that changes from one group to the other must change in both
// places, and in its column captions.
QStringList TextosLadoALado(const QString& tabela, const CampoDaLinha& campo, int casas, const QString& moeda) {
  const QString t = tabela.toLower();
  const auto c = [&campo](const char* nome) { return campo(nome); };
  if (t == QLatin1String("formapag"))
    return {c("descricao"), numeroListagem(c("administracao"), casas, 6) + QStringLiteral("%  +  ") + c("dias") +
                                QStringLiteral(" dias")};
  if (t == QLatin1String("dolar")) {
    // Only the first ten characters are read, so a time after the date does no harm:
    // "2024-05-03T10:00:00" prints as 03/05/2024. A value that is not an ISO date is printed as it
    // is stored.
    const QDate d = QDate::fromString(c("DATA").left(10), Qt::ISODate);
    return {d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : c("DATA"),
            numeroListagem(c("VALOR"), casas, 7) + QLatin1Char(' ') + moeda};
  }
  // The duration is rounded to whole units, so "45.6" prints as 46 and an empty one as 0.
  if (t == QLatin1String("prodativ")) return {c("atividade"), QString::number(qRound64(c("duracao").toDouble()))};
  if (t == QLatin1String("estado"))
    return {c("CODIGO") + QStringLiteral(" - ") + c("DESCRICAO"),
            QStringLiteral("Icms Compra ") + numeroListagem(c("ICMSCOMPRA"), casas, 5) + QStringLiteral(" Icms Venda ") +
                numeroListagem(c("ICMSVENDA"), casas, 5)};
  if (t == QLatin1String("natureza")) return {c("codigo"), c("descricao")};
  // Both cost tables add TIPOX after the description, yet still return a single text, because they
  // print four rows to a line.
  if (t == QLatin1String("ccustos") || t == QLatin1String("ccustop"))
    return {c("DESCRICAO") + QStringLiteral(" - ") + c("TIPOX")};
  if (t == QLatin1String("banco")) return {c("CODIGO") + QStringLiteral(" - ") + c("DESCRICAO")};
  if (t == QLatin1String("tipocli")) return {c("TIPO")};
  if (t == QLatin1String("atividad")) return {c("ATIVIDADE")};
  // Tables without a case of their own, such as grupo, civil and extra1, print just their
  // description.
  return {c("descricao")};
}

// Fills the lines from left to right, then downwards. With porLinha 4 and five rows, the first
// line takes four and the second has one filled cell and three empty ones. With porLinha 2 each
// row takes a pair of cells, so three rows give one full line and one half line. porLinha must be
// from 1 to 4: the slots are what moves the index forward, and a line has four cells. No rows give
// no lines.
std::vector<std::array<QString, 4>> LinhasLadoALado(const std::vector<QStringList>& textos, int porLinha) {
  std::vector<std::array<QString, 4>> linhas;
  // Two rows of two texts or four rows of one text both fill the four cells exactly.
  const int largura = porLinha == 2 ? 2 : 1;  // the columns one source row takes
  for (size_t i = 0; i < textos.size();) {
    std::array<QString, 4> linha;
    // The row index advances together with the slot, so the outer loop has no step of its own. For
    // porLinha 2, slot 1 writes cells 2 and 3. A row with fewer texts than expected leaves its
    // cell empty, since value() returns an empty string past the end.
    for (int slot = 0; slot < porLinha && i < textos.size(); ++slot, ++i)
      for (int k = 0; k < largura; ++k) linha[size_t(slot * largura + k)] = textos[i].value(k);
    linhas.push_back(linha);
  }
  return linhas;
}

namespace {

using OL = OrigemListagem;

// A key's layout as written: columns "Caption|field|width|flags" joined by
// ";" ("$" in a caption is the currency; flags R right, C centred, A grows,
// M the amount mask, fN the data's font, hN its height), then the key's
// other settings.
struct DefListagem {
  const char* Chaves;  // one or more keys joined by ","
  OL Origem;
  const char* Colunas;
  // From here on the members have defaults, so an entry may stop after its columns. Entries are
  // filled by position, though: one that needs only Rico must still write out the values before
  // it, as PerfilBase does with "", 8, 0, 0, 0, "".
  const char* Titulo = "";
  int Fonte = 8;
  int AlturaBanda = 0;
  int FonteTerciario = 0;
  int FonteBanda = 0;
  const char* Detalhe = "";
  const char* Rico = "";
  int FonteRico = 0;
};

// Shared by the plain and the by-location listings, which differ only in the settings after the
// columns.
constexpr const char* kPrefeitura =
    "Inscrição|inscricao|60|h28;Nome Completo|nome|260|A;Identidade|Identidade|130;Nascimento|nascimento|70|C;"
    "Cargo|descricaoCargo|240|A";
// The same columns plus the grade. Name and role are 70 and 20 units narrower than in kPrefeitura
// to make room for its 60.
constexpr const char* kPrefeituraNota =
    "Inscrição|inscricao|60|h28;Nome Completo|nome|190|A;Identidade|Identidade|130;Nascimento|nascimento|70|C;"
    "Cargo|descricaoCargo|220|A;Nota|nota|60";
// The %1 stands for the width of the ingredient's description. It must be filled in before
// lerColunas runs, because an unfilled marker would parse as width 0.
constexpr const char* kReceituario =
    "Empresa|CustoSecundario1|80;Código do Produto|CustoSecundario2|100;Descrição|varstring1|150;"
    "Cod Mat Prima|CustoSecundario3|100;Qtde|Vardouble1|50|R;Descrição|varstring2|%1;Preço Custo|Vardouble2|70|R";
// The three markers are the widths of activity, deadline and score, which ListagemDaChave sets
// according to whether the procedure text is printed too.
constexpr const char* kIcAtividade =
    "Setor|setor|100;Atividade|nomeatividade|%1|A;Tipo|tipoatividade|100|A;Prazo|prazo|%2|A;"
    "Responsável|responsavel|120;Ciclo|periodicidade|70;Pontuação|pontuacao|%3";
// Four equal captions over the four cells of a side-by-side line, for the tables that print one
// text per row.
constexpr const char* kQuatroDescricoes = "Descrição|CustoSecundario1|174;Descrição|CustoSecundario2|170;"
                                          "Descrição|CustoSecundario3|170;Descrição|CustoSecundario4|170";

// Each entry is looked up by its exact key. The order of columns matters beyond their look:
// ListagemDaChave refers to columns of Sint60A and SindicatoViagem by position, so inserting or
// moving one there means changing those numbers as well.
const DefListagem kListagens[] = {
    {"vendedorgruposalario", OL::Grade,
     "Grupo|grupo|50;Salário inicial|salarioinicial|100|M;Qtde nível|qtdenivel|80|A", "", 8, 0, 0, 0, "funcao"},
    {"EstoquePreco", OL::ImpTab,
     "Código da Tabela|CustoSecundario1|100;Descrição|CustoSecundario2|100|A;código|CustoSecundario3|80|A;"
     "Descrição do produto|CustoSecundario4|350|A;Preço|VarDouble1|60|M"},
    {"bomba", OL::Grade,
     "Nome|nome|60|C;tanque|tanque|100;Preço|preco|70|R;Status|status|40|C;Tipo Bomba|bombamecanica|60|C;"
     "Tipo medição|tipo_medicao|80|C;Encerrante Inicial|encerranteinicial|100|R;"
     "Encerrante Final|encerrantefinal|100|R;Última Leitura|marcalitros|100|R"},
    {"mesas", OL::Grade,
     "Empresa|empresa|100;Mesa|mesa|100;Garçom|garcompadrao|100;Com %|comissaoper|40|R;Com R$|comissaoRs|40|R;"
     "Cobrar 10%|cobrarservicos|80|C;Fumante|fumante|80|C;Setor|setor|100|R"},
    {"PrefeituraCadastro", OL::Grade, kPrefeitura, "", 10, 30},
    {"PrefeituraCadastroNota", OL::Grade, kPrefeituraNota, "", 10, 30, 10},
    {"PrefeituraCadastroLocal", OL::Grade, kPrefeitura, "", 10, 30, 10},
    {"cursoaudiovisual", OL::Grade,
     "Titulo|titulo|150;Arquivo|nomearquivo|100;Versão|versao|40;Data Versão|dataversao|60|C;Módulo|modulo|90;"
     "Link|link|320|A"},
    {"Afere", OL::Grade, "Nome do Bico|Bomba|150|C h20;Data|data|150|C;Litros|litros|150|R", "", 14},
    {"PrecoCliente", OL::Grade, "Nome do Cliente|Cliente|450;Preço|Preco|100|R;% Desconto|Desconto|100|R", "", 10},
    {"kit", OL::ImpTab,
     "Kit Código|custosecundario1|70;Código Produto|custosecundario2|70;Descrição do Produto|varstring1|250;"
     "Qtde|Vardouble1|60|R;Nome do Kit|varstring2|200;Valor|Vardouble2|70|R"},
    {"SindicatoComunicacao", OL::Grade,
     "Data|data|60;Ano|ano|40;Número|numero|50;Assunto|assunto|220;Impresso|impresso|50;Qtde|qtde|24;"
     "Valor|valor|80;Autorizado|autorizado|60|A;Funcionário|funcionario|80"},
    {"SindicatoDsstSintetico", OL::Grade,
     "Núm|recno|30|R;Sede|sede|70|A;Data|data|50|A;Empresa|empresa|100|A;Local da Obra|local|100|A;"
     "Responsável|responsavel|70;Trabalhador|funcionario|70|f7",
     "", 8, 0, 0, 0, "", "solicitacao"},
    {"PerfilBase", OL::Grade,
     "Criação|criacao|76|C;Tipo|tipo|70|A;Módulo|modulo|80|A;Grupo|grupo|150|A;Descrição|descricao|350|A", "", 8, 0,
     0, 0, "", "regranegocio"},
    {"CurriculoContato", OL::Grade,
     "Nome|nome|220|A;Sexo|sexo|26;Função|funcao|110;Cidade|cidade|100|A;Tel Residencial|telefoneresidencial|80;"
     "Tel Comercial|telefonecomercial|90;Tel Celular|telefonecelular|80"},
    {"SindicatoDespesa", OL::Grade,
     "Sede|sede|80|A;Nome|nome|180|A;Empresa|Empresa|130|A;Data|data|60|C;Tipo|tipo|60|A;Situação|situacao|60|A;"
     "Descrição|descricao|130|A"},
    {"SindicatoBeneficio", OL::Grade,
     "Sede|sede|80;Trabalhador|Trabalhador|180|A;Empresa|Empresa|150|A;Dependente|Dependente|180|A;"
     "Parentesco|Parentesco|60;Núm Dep|numerodependente|50",
     "", 8, 0, 0, 0, "", "motivo"},
    {"Unidade", OL::Grade, "Descrição|descricao|160;Relação|relacao|36|R;Unidade Relacionada|unidade|100"},
    {"NewTech", OL::Grade, "Módulo|modulo|170;Data|Datahora|100;Versão|Versaocompleta|90;Resumo|resumo|200", "", 8, 0,
     0, 0, "", "obs"},
    {"Saldo", OL::GradeDireta,
     "Conta Corrente|ClienteConta|100;Entrada|Entrada|50|R;Saída|Saida|50|R M;Ent.Conc|EntradaConciliada|60|R;"
     "Saí.Conc|SaidaConciliada|60|R;Realizado|SaldoRealizado|60|R;Conciliado|Saldo|60|R;"
     "Conci+Limite|SaldoRealComLimite|70|R M;Futuro|SaldoNaoConciliado|60|R;Fut + Lim|SaldoFuturoComLimite|70|R",
     "Acompanhamento de Conta Corrente"},
    {"Sint60A", OL::Grade,
     "Data|Emissao|44|C;7 %|Imp7|56|R;12 %|Imp12|56|R M;17 %|Imp17|56|R;Substit|ImpSubs|56|R;Isento|ImpIsento|36|R;"
     "N.Incid|ImpNaoIncidente|36|R;Desc|ImpDesconto|36|R M;Cancel|ImpCancelamento|38|R;"
     "Pri Cup|PrimeiroCupom|48|R;Ult Cup|UltimoCupom|40|R;Bruto|VendaBruta|60;Líquido||60|R M;"
     "Total|TotalizadorGeral|60|R",
     "Arquivo Sintegra Tipo 60 A", 8, 0, 0, 7},
    {"Bordero", OL::Grade,
     "Sacado|Cliente|280;Documento|Documento|100;Vencimento|DataVencimento|60|C;$ Principal|ValorPrincipal|70|R;"
     "$ Negociado|ValorNegociado|70|R;Plano|Plano|36|C;$ Parcela|ValorSemEncargos|70|R;"
     "Repasse|ValorRepasse|60|R M;Data Pagamento|DataPagamento|70|C;Ocorrência|Ocorrencia|90",
     "Borderô de Prestação de Contas", 8, 0, 0, 9},
    {"ContaBancaria", OL::Grade,
     "Nome da Conta|ClienteConta|170;Nome do Banco|NomeBanco|206;Número da Conta|NumeroConta|90;Agência|Agencia|104;"
     "Limite|Limite|60|R;Lastro|Lastro|60|R"},
    {"KitPrimaReceitaUnica", OL::ImpTab,
     "Código ítem relacionado|CustoSecundario3|150|f12 h24;Descrição|varstring2|350|f12;Qtde|Vardouble1|100|R f12;"
     "Preço Custo|Vardouble2|100|R M f12",
     "", 8, 0, 12},
    {"Indica", OL::Grade,
     "Nome|Indicacao|160;% Com|Comissao|36|R;Conta Depósito|ContaDeposito|100;Telefone|Telefone|100;"
     "Aniversário|Aniversario|100;Email|Email|180"},
    {"Precos", OL::Grade,
     "Codigo|Codigo|60;Cod Fornecedor|CodigoFornecedor|90;Descrição|descricao|300;Und|unidade|40;"
     "$ Venda|precovenda|60|R M;$ Revenda|precorevenda|60|R;$ Promoção|precopromocao|66|R"},
    {"FormaPag", OL::ImpTab,
     "Descrição|CustoSecundario1|176;Tx Serviço + Dias Pagamento|CustoSecundario2|170;"
     "Descrição|CustoSecundario3|170;Tx Serviço + Dias Pagamento|CustoSecundario4|170"},
    {"Natureza", OL::ImpTab,
     "Código|CustoSecundario1|60;Descrição|CustoSecundario2|250;Código|CustoSecundario3|60;"
     "Descrição|CustoSecundario4|250"},
    {"Grupo,SubGrupo,Extra1,Extra2,Extra3,CustoSecundario,CustoPrincipal,Funcao,Banco,Atividade,EstadoCivil,"
     "TipoCliente",
     OL::ImpTab, kQuatroDescricoes},
    {"SindicatoTriagem", OL::Grade,
     "Número|recno|30|R;Sede|sede|70|A;Trabalhador|trabalhador|150|A;Atendente|atendente|100|A;Tipo|tipo|80|A;"
     "Situação|situacao|70;Data Hora|datahora|70|f7;Local|local|100|A",
     "", 8, 0, 0, 0, "", "texto"},
    {"SindicatoProcesso", OL::Grade,
     "Número|numero|100|R;Sede|sede|70|A;Autor|Autor|120|A;Empresa|empresa|120|A;advogado|advogado|70|A;"
     "Andamento|andamento|60;Data Hora|datahora|70|f7;Local|local|90|A",
     "", 8, 0, 0, 0, "", "pauta"},
    {"SindicatoJuridico", OL::Grade,
     "Número|recno|30|R;Sede|sede|70|A;Trabalhador|Trabalhador|150|A;Empresa|empresa|140|A;advogado|advogado|80|A;"
     "Situação|situacao|70;Data Hora|datahora|70|f7;Local|local|100|A",
     "", 8, 0, 0, 0, "", "observacao"},
    {"SindicatoBase", OL::Grade,
     "Sede|sede|70;Cidade|cidade|70|A;rodovia|rodovia|150|A;Ditância em Km|km|100|A;Observacao|observacao|150|A"},
    {"SindicatoDocumentoAnalitico,SindicatoDocumentoSintetico", OL::Grade,
     "Número|numero|60|R;Sede|sede|100|A;Pauta|pauta|150|A;Empresa|empresa|150|A;Prazo|prazo|50;Tipo|tipo|50;"
     "Data|data|50|f7;Status|status|100|A"},
    {"SindicatoViagem", OL::Grade,
     "Sede|sede|80;Funcionário|funcionario|100;Origem|origem|80|A;Destino|destino|80|A;Data|data|50|C;Km|km|50;"
     "Ticket|ticket|80|R;R$ Ticket|valorticket|60|R M;Veículo|veiculo|60;Placa|placa|50"},
    {"SindicatoCipa", OL::Grade,
     "Sede|sede|100;Cargo|cargo|100|A;Trabalhador|Trabalhador|230|A;Empresa|empresa|150|A;"
     "Mandato|mandato|70|C A;Fim Mandato|fimmandato|70|C",
     "", 8, 0, 0, 0, "", "livre"},
};

// The multi-column keys whose four captions come in a pair.
const std::pair<const char*, std::pair<const char*, const char*>> kPares[] = {
    {"PrincipalSecundario", {"Centro Resultado", "Plano de Contas"}},
    {"Tema", {"Tema", "Tema"}},
    {"ProdAtiv", {"Atividade", "Duração(min)"}},
    {"Sugestao", {"Sugestao", "Sugestao"}},
    {"TemaSugestao", {"Tema", "Sugestao"}},
    {"Dolar", {"Data", "Valor $"}},
    {"Estado", {"Estado", "Imposto"}},
};

// Reads a layout string into columns. "Qtde|qtde|60|R f12" becomes a column titled Qtde on field
// qtde, 60 wide, right-aligned, with font 12. Parts left out at the end read as empty, so a column
// may stop after its width, and an unknown flag is ignored.
std::vector<TColunaListagem> lerColunas(const QString& texto, const QString& moeda) {
  std::vector<TColunaListagem> colunas;
  for (const QString& def : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // Empty parts are kept here, unlike in the splits on ";" and on spaces. The net column of
    // Sint60A has no field ("Líquido||60|R M"), and dropping the gap would move its width into the
    // field's place.
    const QStringList p = def.split(QLatin1Char('|'));
    TColunaListagem c;
    // The currency goes in only after the string has been split, so a symbol containing a
    // separator could not shift the parts.
    c.Titulo = QString(p.value(0)).replace(QLatin1Char('$'), moeda);
    c.Campo = p.value(1);
    c.Largura = p.value(2).toInt();
    for (const QString& f : p.value(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      // Flags are told apart by case and length: the single capitals must match whole, while the
      // lower-case f and h are prefixes followed by a number. "f12 h24" sets font 12 and height 24
      // and leaves the alignment alone.
      if (f == QLatin1String("R") || f == QLatin1String("C")) c.Alinhamento = f.at(0).toLatin1();
      else if (f == QLatin1String("A")) c.Cresce = true;
      else if (f == QLatin1String("M")) c.Formato = QStringLiteral("#,##0.00");
      else if (f.startsWith(QLatin1Char('f'))) c.Fonte = f.mid(1).toInt();
      else if (f.startsWith(QLatin1Char('h'))) c.Altura = f.mid(1).toInt();
    }
    colunas.push_back(c);
  }
  return colunas;
}

// Copies an entry's settings and parses the columns it is given. The title is read as UTF-8
// because it can hold accents, as in "Borderô"; the detail names are plain ASCII field names.
TListagemTabela daDefinicao(const DefListagem& d, const QString& colunas, const QString& moeda) {
  TListagemTabela l;
  l.Colunas = lerColunas(colunas, moeda);
  l.Origem = d.Origem;
  l.TituloPrincipal = QString::fromUtf8(d.Titulo);
  l.TamanhoFonte = d.Fonte;
  l.AlturaBanda = d.AlturaBanda;
  l.FonteTerciario = d.FonteTerciario;
  l.FonteBanda = d.FonteBanda;
  l.Detalhe = QString::fromLatin1(d.Detalhe);
  l.DetalheRico = QString::fromLatin1(d.Rico);
  l.FonteDetalheRico = d.FonteRico;
  return l;
}

}  // namespace

// Builds the layout of a key, matched with its exact case. Layouts that depend on a variant are
// handled first, then the paired captions, then the kListagens table. An unknown key returns a
// default listing without columns.
TListagemTabela ListagemDaChave(const QString& chave, const QString& moeda, bool procedimentos) {
  const QString total = QStringLiteral("Total...:");
  // Has to come before the table lookup, since "kit" is also in kListagens with a different source
  // and other fields; there it would get the product layout.
  if (chave == QLatin1String("kit") && procedimentos) {
    TListagemTabela l;
    l.Origem = OL::GradeDireta;
    l.Colunas = lerColunas(QStringLiteral("Kit Código|kitcodigo|120;Sequência|sequencia|60;"
                                          "Procedimento|CodigoProduto|280;Qtde|KitQtde|60|R;"
                                          "Descrição do kit|Descricao|210"),
                           moeda);
    return l;
  }
  // Three keys share one template. Only the Receituario variant has the wider description (180
  // instead of 170), the larger tertiary font and a total.
  if (chave == QLatin1String("KitPrimaReceituario") || chave == QLatin1String("KitPrimaReceitaListagem") ||
      chave == QLatin1String("KitPrima")) {
    const bool receituario = chave == QLatin1String("KitPrimaReceituario");
    TListagemTabela l;
    l.Origem = OL::ImpTab;
    l.Colunas = lerColunas(QString::fromUtf8(kReceituario).arg(receituario ? 180 : 170), moeda);
    if (receituario) {
      l.FonteTerciario = 12;
      // The number is the column's position counted from 1: Preço Custo is the seventh column of
      // the template.
      l.Somas.push_back({QStringLiteral("Vardouble2"), 7});
      l.RotuloTotal = total;
    }
    return l;
  }
  // With the procedure the activity column shrinks from 220 to 170, while deadline and score grow
  // by 10 and 20. Origem is not set here, so it keeps the default of TListagemTabela.
  if (chave == QLatin1String("IcAtividadeProcedimento") || chave == QLatin1String("IcAtividadeSintetica")) {
    const bool procedimento = chave == QLatin1String("IcAtividadeProcedimento");
    TListagemTabela l;
    // Each arg() replaces the lowest marker still left, so the order of the three calls decides
    // which width goes where.
    l.Colunas = lerColunas(QString::fromUtf8(kIcAtividade)
                               .arg(procedimento ? 170 : 220)
                               .arg(procedimento ? 40 : 30)
                               .arg(procedimento ? 90 : 70),
                           moeda);
    if (procedimento) {
      l.DetalheRico = QStringLiteral("procedimento");
      l.FonteDetalheRico = 8;
    }
    return l;
  }
  // Repeats the pair of captions for the left and right halves of the line: Estado gives Estado,
  // Imposto, Estado, Imposto. The "$" in the Dolar caption is still replaced, because the finished
  // string goes through lerColunas too.
  for (const auto& [nome, par] : kPares)
    if (chave == QLatin1String(nome)) {
      TListagemTabela l;
      l.Origem = OL::ImpTab;
      const QString a = QString::fromUtf8(par.first), b = QString::fromUtf8(par.second);
      l.Colunas = lerColunas(a + QStringLiteral("|CustoSecundario1|174;") + b + QStringLiteral("|CustoSecundario2|170;") +
                                 a + QStringLiteral("|CustoSecundario3|170;") + b + QStringLiteral("|CustoSecundario4|170"),
                             moeda);
      return l;
    }
  // The key list is split and compared item by item, so "Grupo" cannot match inside "SubGrupo".
  // The twelve keys of the four-description entry all get the same layout this way.
  for (const DefListagem& d : kListagens)
    if (QString::fromLatin1(d.Chaves).split(QLatin1Char(',')).contains(chave)) {
      TListagemTabela l = daDefinicao(d, QString::fromUtf8(d.Colunas), moeda);
      if (chave == QLatin1String("SindicatoDocumentoSintetico")) l.DetalheRico.clear();
      // Both document keys share one entry, and the long text of the analytic one is the only
      // difference between them.
      if (chave == QLatin1String("SindicatoDocumentoAnalitico")) l.DetalheRico = QStringLiteral("texto");
      if (chave == QLatin1String("Sint60A")) {
        // Index 12, counted from 0, is the Líquido column, which has no field and gets its value
        // from this formula. It subtracts in the same way as LiquidoSint60A, so a change to the
        // net amount belongs in both.
        l.Colunas[12].Formula = QStringLiteral("((VendaBruta-ImpDesconto)-(ImpCancelamento))");
        // Here the positions count from 1, unlike the index above: 4 is the 17 % column, 5 is
        // Substit and 12 is Bruto, the column just before Líquido.
        l.Somas = {{QStringLiteral("Imp17"), 4}, {QStringLiteral("ImpSubs"), 5}, {QStringLiteral("VendaBruta"), 12, -5}};
        l.RotuloTotal = total;
      }
      if (chave == QLatin1String("SindicatoViagem")) {
        // Also counted from 1: Km, Ticket and R$ Ticket are the sixth to eighth columns of the
        // layout.
        l.Somas = {{QStringLiteral("km"), 6}, {QStringLiteral("ticket"), 7}, {QStringLiteral("valorticket"), 8}};
        l.RotuloTotal = total;
      }
      return l;
    }
  return {};
}

// Gives just the columns, for callers that do not need the rest. It leaves out the procedimentos
// argument, so the default declared for ListagemDaChave applies.
std::vector<TColunaListagem> ColunasDaListagem(const QString& chave, const QString& moeda) {
  return ListagemDaChave(chave, moeda).Colunas;
}

QString TerciarioSint60A(const QString& inicio, const QString& fim) {
  return QStringLiteral("Período de ") + inicio + QStringLiteral(" até ") + fim;
}

// The company is shown only when there are several; otherwise the empresa argument is ignored.
QString TerciarioReceita(bool multiEmpresa, const QString& empresa, const QString& produto, const QString& descricao) {
  return multiEmpresa ? QStringLiteral("Empresa: ") + empresa + QStringLiteral("  Produto:") + produto +
                            QLatin1Char(' ') + descricao
                      : QStringLiteral("Produto :") + produto + QLatin1Char(' ') + descricao;
}

QString TerciarioPrefeituraLocal(const QString& predio, const QString& sala) {
  return QStringLiteral("Local = ") + predio + QStringLiteral(" Sala = ") + sala;
}

// The profit is worked out here as sale minus cost, so it turns negative when the cost is higher:
// cost 10 and sale 15 give 5, the reverse gives -5. The runs of spaces keep the three amounts
// apart within a single label.
QString RotuloReceitaUnica(double custo, double venda) {
  const auto n = [](double v) { return RotinasNumero::TextoAgrupado(v, 2, 10); };
  return QStringLiteral("   Custo Total =") + n(custo) + QStringLiteral("                Venda R$ ") + n(venda) +
         QStringLiteral("                Lucro R$ ") + n(venda - custo);
}

// Rounds to cents, with halves going away from zero, which also removes the residue of binary
// fractions: 0.3 - 0.1 - 0.1 comes out slightly below 0.1 and is brought back to 0.1.
double LiquidoSint60A(double bruto, double desconto, double cancelamento) {
  return std::round(((bruto - desconto) - cancelamento) * 100.0) / 100.0;
}

// A positive price on the kit line wins. Otherwise the first character of tipoPreco chooses among
// the four prices: "3" takes precos[2]. An empty type, a non-digit (digitValue gives -1) or a
// digit outside 1 to 4 gives 0.
double PrecoDaLinhaDoKit(double valor, const QString& tipoPreco, const std::array<double, 4>& precos) {
  if (valor > 0) return valor;
  const int tipo = tipoPreco.isEmpty() ? 0 : tipoPreco.at(0).digitValue();
  return tipo >= 1 && tipo <= 4 ? precos[size_t(tipo - 1)] : 0;
}

// Turns the print type chosen for a table into a form and a layout key. The table name may come in
// any case, but the type must match its text exactly, accents and capitals included: icatividade
// uses "listagem sintética" with a small l, the other tables a capital one.
TImpressaoTipo ImpressaoDoTipo(const QString& tabela, const QString& tipo) {
  using FI = FormaImpressao;
  const QString t = tabela.toLower();
  // This table always gets a recipe: a type other than the two named here, even an empty one,
  // falls back to the plain KitPrima layout.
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
  // A table may appear several times, once per type, so both must match. The Retrato keys belong
  // to ListagemDaChave, while the single Paisagem key, SindicatoLicitacao, exists only in
  // ListagemPaisagem. Pagina matters only for the letterhead; the listings leave it at 0.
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
  // sindicatodsst is left out of this list because its own entry above already answers the same
  // type with page 2.
  if (tipo == QStringLiteral("Papel Timbrado (1 folha)") && timbrados.contains(t)) return {FI::Timbrado, QString(), 1};
  return {};
}

// Builds the wide layouts in code instead of from strings. rotulo is used only for the salary
// table, where it supplies the captions of the group columns; it may be empty, and then the field
// name serves as caption. An unknown key returns a listing without columns.
TListagemPaisagem ListagemPaisagem(const QString& chave, const std::function<QString(const QString& campo)>& rotulo) {
  TListagemPaisagem l;
  // Adds one column. The defaults describe the common case of left-aligned text with a fixed
  // width, so calls that let the column size itself must also write out the two arguments before
  // auto_.
  const auto coluna = [&l](const QString& titulo, const char* campo, int largura, bool valor = false,
                           char alinhamento = 'L', bool auto_ = false) {
    l.Colunas.push_back({titulo, QLatin1String(campo), largura, valor, alinhamento, auto_});
  };
  if (chave == QLatin1String("vendedorsalario")) {
    coluna(QStringLiteral("Nível"), "nivel", 20);
    // One width for each of the fourteen group columns. The loop below runs to the same 14, so the
    // two must change together.
    static const int larguras[14] = {60, 60, 60, 60, 60, 80, 80, 80, 80, 80, 80, 70, 70, 70};
    for (int i = 1; i <= 14; ++i) {
      // Pads the number to two digits, so the fields run from grupo01 to grupo14.
      const QString campo = QStringLiteral("grupo%1").arg(i, 2, 10, QLatin1Char('0'));
      // Added directly because the field name is built at run time, while coluna takes a literal.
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
    // The address of the works goes below each row as rich text; the homologation layout has a
    // detail as well but does not set DetalheRico.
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
    // The only landscape layout that asks for a total.
    l.Totaliza = true;
  }
  return l;
}

// The count is written without thousands grouping, while the sum goes through TextoAgrupado with
// two decimals.
QString TextoTotalPaisagem(qint64 linhas, double soma) {
  return QStringLiteral("Qtde= ") + QString::number(linhas) + QStringLiteral(" Total = ") +
         RotinasNumero::TextoAgrupado(soma, 2, 10);
}
