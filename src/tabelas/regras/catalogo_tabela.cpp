/*
 * Builds the register editor's catalogue of queries and answers questions about them: their SQL,
 * bound handlers, column captions, detail lists, insert defaults and pick lists. Two static tables
 * feed it: the declarations give a query its table, connection and order, then the binding changes
 * are laid over a common set of event handlers. The result is built once, on first use, and later
 * lookups return pointers or references into it, so nothing may alter it afterwards. The remaining
 * functions are lookups in tables of their own, keyed by the query's name without regard to case.
 * Where a lookup finds nothing it answers with a null pointer, an empty list or an empty text.
 */
#include "tabelas/regras/catalogo_tabela.h"

#include <QHash>

#include "platform/banco.h"

namespace {

using EvCat = EventoConsulta;
using ManCat = Manipulador;
using ConCat = ConexaoConsulta;

// The binding most queries have.
TEventosConsulta eventosPadraoCatalogo() {
  // The array is indexed by the event's number, so a handler is found without a search.
  // AfterScroll, BeforeCancel, AfterDelete and OnCalcFields stay at `Nenhum` here; a query that
  // needs them gets them from ligacoesCatalogo.
  TEventosConsulta e{};
  e.fill(ManCat::Nenhum);
  e[size_t(EvCat::BeforeScroll)] = ManCat::Scroll;
  e[size_t(EvCat::BeforeInsert)] = ManCat::AntesIncluir;
  e[size_t(EvCat::AfterInsert)] = ManCat::Inserir;
  e[size_t(EvCat::BeforeEdit)] = ManCat::AntesEditar;
  e[size_t(EvCat::AfterEdit)] = ManCat::Alterar;
  e[size_t(EvCat::BeforePost)] = ManCat::AntesGravar;
  e[size_t(EvCat::AfterPost)] = ManCat::Gravado;
  e[size_t(EvCat::AfterCancel)] = ManCat::Cancel;
  e[size_t(EvCat::BeforeDelete)] = ManCat::AntesExcluir;
  return e;
}

// A change to the usual binding: the events given a handler (`Nenhum`
// leaves an event without one).
struct TLigacaoCatalogo {
  // Split at the comma without trimming, so a space after a comma would become part of the name
  // and the binding would match no query.
  const char* Consultas;  // separated by ","
  // Applied in the order written; an event named twice keeps the last handler.
  std::vector<std::pair<EvCat, ManCat>> Trocas;
  // Empties the query's whole event array before `Trocas` is applied. With an empty `Trocas`, as
  // for ImpTab or Saldo, the query ends up with no handler at all.
  bool SoEstas = false;   // the events named are the only ones bound
};

// The order of the entries matters: a query may be named in several, and a later one overrides an
// earlier one event by event. An entry with `SoEstas` would also wipe what earlier entries gave
// the same query, so it has to come before any that add to it.
const std::vector<TLigacaoCatalogo>& ligacoesCatalogo() {
  static const std::vector<TLigacaoCatalogo> ligacoes = {
      {"SindicatoProcesso,SindicatoJuridico,SindicatoDocumento,SindicatoComunicacao,SindicatoDespesa,PerfilBase,"
       "PerfilGrupo,curriculo,CurriculoSituacaoX,Departamento,VendedorGrupoSalario,SindicatoLicitacao,TabelaSalario",
       {{EvCat::OnCalcFields, ManCat::CalcFieldGenerico}}},
      {"ccustop,Funcao,Conteudo,PrefeituraCargo,PrefeituraCadastro,Ipi,TalcorEvento,HomologacaoBrasil",
       {{EvCat::AfterScroll, ManCat::Scroll}}},
      {"KitPrima,Setor,PrefeituraLocalProva,IndicadorTalcor,GradeMovimento",
       {{EvCat::AfterScroll, ManCat::Scroll}, {EvCat::OnCalcFields, ManCat::CalcFieldGenerico}}},
      {"Vendedor,Treinamento,TribPisCofins",
       {{EvCat::AfterScroll, ManCat::Scroll}, {EvCat::BeforeCancel, ManCat::Scroll}, {EvCat::OnCalcFields, ManCat::CalcFieldGenerico}}},
      {"ccustos", {{EvCat::AfterScroll, ManCat::Scroll}, {EvCat::BeforeCancel, ManCat::Scroll}}},
      {"EstoquePreco",
       {{EvCat::AfterScroll, ManCat::Scroll}, {EvCat::OnCalcFields, ManCat::CalcFieldGenerico}, {EvCat::BeforeInsert, ManCat::Nenhum}}},
      {"Kit,GradeDesc1,GradeDesc2",
       {{EvCat::AfterScroll, ManCat::AfterScroll}, {EvCat::OnCalcFields, ManCat::CalcFieldGenerico}, {EvCat::BeforeInsert, ManCat::Nenhum}}},
      {"Grupo,NewTech", {{EvCat::AfterScroll, ManCat::AfterScroll}}},
      {"SindicatoDsst,RevendaImpressos", {{EvCat::AfterScroll, ManCat::ScrollFigura}}},
      {"ConvenioUs,Categoria", {{EvCat::AfterDelete, ManCat::Deletado}}},
      // The detail lists: a new line linked to its master, its calculated
      // columns, no edit or delete rules of their own.
      {"AuxSetorAtividade,AuxVendedorAtividade,AuxFuncaoAtividade,AuxkitPrima,AuxEstoquePreco",
       {{EvCat::BeforeInsert, ManCat::AuxAntesIncluir},
        {EvCat::AfterInsert, ManCat::AuxDepoisIncluir},
        {EvCat::OnCalcFields, ManCat::CalcFieldGenerico},
        {EvCat::BeforeEdit, ManCat::Nenhum},
        {EvCat::AfterEdit, ManCat::Nenhum},
        {EvCat::AfterCancel, ManCat::Nenhum},
        {EvCat::BeforeDelete, ManCat::Nenhum}}},
      {"AuxSetorAtividade,AuxVendedorAtividade,AuxFuncaoAtividade",
       {{EvCat::BeforeScroll, ManCat::ScrollAux},
        {EvCat::AfterScroll, ManCat::ScrollAux},
        {EvCat::AfterPost, ManCat::ScrollAux},
        {EvCat::BeforeCancel, ManCat::ScrollAux}}},
      {"AuxkitPrima,AuxEstoquePreco", {{EvCat::BeforeScroll, ManCat::Nenhum}}},
      {"AuxkitPrima", {{EvCat::AfterDelete, ManCat::AuxkitPrimaAfterDelete}}},
      {"AuxPrisec",
       {{EvCat::BeforeInsert, ManCat::AuxAntesIncluir},
        {EvCat::AfterInsert, ManCat::AuxDepoisIncluir},
        {EvCat::OnCalcFields, ManCat::CalcFieldGenerico}},
       true},
      {"AuxIcAtividade", {{EvCat::OnCalcFields, ManCat::CalcFieldGenerico}, {EvCat::BeforeScroll, ManCat::Nenhum}}},
      {"AgnHst", {{EvCat::BeforeInsert, ManCat::AborteInclusao}, {EvCat::AfterCancel, ManCat::Cancel}}, true},
      {"usuario", {{EvCat::BeforeEdit, ManCat::AntesEditar}, {EvCat::BeforeDelete, ManCat::AntesExcluir}}, true},
      {"bordero", {{EvCat::BeforeScroll, ManCat::Nenhum}, {EvCat::BeforeEdit, ManCat::Nenhum}, {EvCat::BeforePost, ManCat::Nenhum}}},
      {"Transpor", {{EvCat::BeforeScroll, ManCat::Nenhum}}},
      {"ImpTab,Saldo,Contatos,CaseSucesso", {}, true},
  };
  return ligacoes;
}

// One line of the declaration: the queries (several share an order), the
// table of a single query where its name differs, the order or filter, the
// connection.
struct TDeclaracaoCatalogo {
  // Like the binding lists, split at plain commas without spaces. The remaining members apply to
  // each name of the line, so queries that differ in order or connection need separate lines.
  const char* Consultas;
  // Goes after the table name as it stands, so it can be a `where`, an `order by`, a `limit` or a
  // mix in SQL order.
  const char* Complemento = "";
  ConCat Conexao = ConCat::Rede;
  // Left empty, the table is the query's name in lower case. It must be given where that is not
  // the real name: SindicatoDstPrg would become "sindicatodstprg", while its table has a double s.
  const char* Tabela = "";
};

// The queries in declaration order.
const TDeclaracaoCatalogo kDeclaracoesCatalogo[] = {
    {"ccustop,ccustos", "order by descricao"},
    {"conta"},
    {"banco,Estado", "order by codigo"},
    {"Dolar", "order by data"},
    {"ImpTab", "order by custosecundario1", ConCat::Tmp},
    {"usuario", "order by usuario"},
    {"Saldo", "order by clienteconta", ConCat::Tmp},
    {"bordero"},
    {"TabOco", "order by ocorrencia"},
    {"Titulo01,Titulo02,Titulo03,Titulo04,Titulo05,Titulo06,Titulo07,Titulo08,Titulo09,Titulo10,Titulo11,Titulo12",
     "order by descricao"},
    {"Indica,tipocli"},
    {"Atividad", "order by Atividade"},
    {"Mesas", "order by mesa"},
    {"Motivo", "order by descricao"},
    {"Outros,Periodonto,Anomalia,Periapic,OrgaoDt"},
    {"Convenio", "order by planosaude"},
    {"Procede"},
    {"KitPrima", "order by codigoproduto"},
    {"Sint60A", "order by emissao"},
    {"Situacao", "order by situacao"},
    {"ConvenioUs", "order by planosaude"},
    {"Margem", "order by MargemInicio"},
    {"Funcao", "order by Descricao"},
    {"Extra1,Extra2,Extra3", "order by Descricao"},
    {"ExameSa,ServicoSa"},
    {"Categoria", "order by categoria,diasemana"},
    {"feriado", "order by dataferiado"},
    {"Promocao", "order by promocao"},
    {"CliDesc"},
    {"Ciente", "order by descricao"},
    {"Civil,Priori,Bairro,Rateio"},
    {"AgnHst", "order by data"},
    {"Cep", "order by cep limit 0,50"},
    {"ProdAtiv"},
    {"Setor", "order by descricao"},
    {"Transpor", "order by nome"},
    {"Precos"},
    {"EspDente", "order by descricao"},
    {"Assunto", "order by assunto"},
    {"FormaPag,TipoSer", "order by descricao"},
    {"Intervencao,Natureza"},
    {"Envelope", "order by numero"},
    {"Curso", "order by titulo"},
    {"Homologada", "order by modulo", ConCat::Remota},
    {"IcAtividade", "order by nomeatividade"},
    {"Util", "order by modulo", ConCat::Remota},
    {"Correio", "where quemconfirmou='' order by datahoracriacao"},
    {"Unidade", "order by descricao"},
    {"Tributo", "order by codigo"},
    {"Kit", "order by kitcodigo,sequencia"},
    {"SubGrupo,Grupo", "order by descricao"},
    {"PontoOco,QuorelAlerta"},
    {"Versao", "order by modulo,versao desc", ConCat::Remota},
    {"Destino"},
    {"CursoAudio", "", ConCat::Remota},
    {"Operador,TabOcor,Maquina,TipoImp"},
    {"Bugs", "", ConCat::Remota},
    {"NewTech", "order by datahora desc", ConCat::Remota},
    {"SindicatoProcesso,SindicatoJuridico,SindicatoHomologacao,SindicatoTriagem,Carro,TipVidro,Vidro,SindicatoBase,"
     "Trabalhador,GruSub,Logradouro,SindicatoDocumento"},
    {"Beta", "", ConCat::Remota},
    {"SindicatoComunicacao"},
    {"Compatibilidades,Capa,EmFoco,Pagina_principal,TextoTopo", "", ConCat::Remota},
    {"ObsCoz"},
    {"Sincronia", "order by quandoorigem desc", ConCat::Local},
    {"SindicatoDsst,SindicatoCipa,TermPreConta"},
    {"PocketOf", "where modulo='Melvora' order by recno"},
    {"Album,Equipe,Familia,Contatos", "", ConCat::Remota},
    {"SindicatoViagem,SindicatoDespesa,SindicatoBeneficio"},
    {"TelaSistema", "", ConCat::Remota},
    {"Ata", "order by recno desc"},
    {"SincroniaSrv", "", ConCat::Local},
    {"ImpFiscal,Bomba"},
    {"SindicatoDstPrg", "", ConCat::Rede, "sindicatodsstprg"},
    {"Modulos", "order by modulo", ConCat::Remota},
    {"PerfilBase"},
    {"Manual", "order by modulo", ConCat::Remota},
    {"Perguntas_Frequentes", "order by tema,pergunta", ConCat::Remota},
    {"SugestaoCliente", "order by datahora", ConCat::Remota},
    {"Contat"},
    {"RevendaImpressos", "", ConCat::Remota},
    {"PetRaca,PetEspecie,PetPelagem", "order by descricao"},
    {"CaseSucesso,Configuracoes", "", ConCat::Remota},
    {"GrupoBens,SubGrupoBens"},
    {"Pais", "order by pais"},
    {"Afere,Preco,CertificacaoPergunta,CertificacaoTecnico,CertificacaoResultado,CertificacaoModulo,EmailPergunta"},
    {"KelvarPerfil", "order by nomekelvar,nomeatividade"},
    {"CertificacaoDependente,CertificacaoPerguntaSubjetiva,TabUpload,CentralLigPerdida,CentralDadosLP"},
    {"KitProcesso", "order by codigokit"},
    {"PerfilGrupo", "order by descricao"},
    {"curriculo"},
    {"Profissao", "order by descricao"},
    {"CurriculoSituacaoX", "order by descricao", ConCat::Rede, "curriculosituacao"},
    {"Cidade", "order by cidade"},
    {"Departamento"},
    {"AuxSetorAtividade", "", ConCat::Rede, "setoratividade"},
    {"Conteudo", "", ConCat::Remota},
    {"AuxPrisec", "", ConCat::Rede, "prisec"},
    {"Vendedor"},
    {"AuxVendedorAtividade", "", ConCat::Rede, "vendedoratividade"},
    {"AuxIcAtividade", "", ConCat::Rede, "icatividade"},
    {"AuxFuncaoAtividade", "", ConCat::Rede, "funcaoatividade"},
    {"Master", "order by descricao"},
    {"PrefeituraCargo,PrefeituraCadastro", "order by recno"},
    {"Treinamento"},
    {"Prova", "order by titulo"},
    {"PrefeituraLocalProva", "order by recno"},
    {"IndicadorTalcor", "order by indicador,ano,mes"},
    {"AuxkitPrima", "", ConCat::Rede, "kitprima"},
    {"Jornal,NewsMail", "order by data desc", ConCat::Remota},
    {"GradeDesc1", "order by gradedesc1"},
    {"GradeDesc2", "order by gradedesc2"},
    {"TribPisCofins", "order by codigo"},
    {"VendedorGrupoSalario"},
    {"AtividadeSetor", "", ConCat::Rede, "icatividade"},
    {"EstoquePreco", "order by tabelacodigo,codigo"},
    {"AuxEstoquePreco", "", ConCat::Rede, "estoquepreco"},
    {"Ipi", "order by codigoipi"},
    {"ReceitaBruta", "order by mesano"},
    {"GeneroItem,PisServico,PisAnp,PisCredito", "order by codigo"},
    {"SpedF100", "order by DT_OPER"},
    {"SpedF120,SpedF130,SpedF600,SpedF700,SpedF800,Sped1", "order by recno"},
    {"PisRetencao", "order by codigo"},
    {"TalcorEvento,HomologacaoBrasil", "", ConCat::Remota},
    {"MotivoCancela", "order by descricao"},
    {"SindicatoLicitacao,GradeMovimento,RegSubstPlBomba"},
    {"TabelaSalario", "", ConCat::Tmp},
};

// Works in two passes: all the queries are created with the usual handlers first, and the changes
// are applied after, since a change can only find a query already in the list. It must not call
// ConsultaDoCatalogo or CatalogoTabela, which are waiting for its result.
std::vector<TConsultaCatalogo> montarCatalogoTabela() {
  std::vector<TConsultaCatalogo> catalogo;
  // The vector keeps the declaration order, on which ConsultaDaTabela relies when several queries
  // read the same table.
  for (const TDeclaracaoCatalogo& d : kDeclaracoesCatalogo)
    for (const QString& nome : QString::fromLatin1(d.Consultas).split(QLatin1Char(','))) {
      TConsultaCatalogo c;
      c.Nome = nome;
      // "KitPrima" with no table of its own reads "kitprima"; "AuxkitPrima" names "kitprima"
      // itself, so the master and its detail list are two queries over one table.
      c.Tabela = *d.Tabela ? QString::fromLatin1(d.Tabela) : nome.toLower();
      c.Complemento = QString::fromLatin1(d.Complemento);
      c.Conexao = d.Conexao;
      // Queries on the local connection (Sincronia and SincroniaSrv) are marked read-only; the
      // flag follows from the connection and is not declared line by line.
      c.SomenteLeitura = d.Conexao == ConCat::Local;
      c.Eventos = eventosPadraoCatalogo();
      catalogo.push_back(c);
    }
  // Names are compared here with exact case, unlike the public lookups: "AuxKitPrima" would not
  // find "AuxkitPrima", and an unmatched name is passed over without a message.
  for (const TLigacaoCatalogo& l : ligacoesCatalogo())
    for (const QString& nome : QString::fromLatin1(l.Consultas).split(QLatin1Char(',')))
      for (TConsultaCatalogo& c : catalogo)
        if (c.Nome == nome) {
          // Clearing has to come before the loop below, or it would remove the handlers just set.
          if (l.SoEstas) c.Eventos.fill(ManCat::Nenhum);
          // AuxSetorAtividade shows the layering: it starts with the usual handlers, one entry
          // gives it AuxAntesIncluir and takes away AntesEditar, the next replaces Gravado with
          // ScrollAux on AfterPost, and AntesGravar on BeforePost survives from the usual set.
          for (const auto& [evento, manipulador] : l.Trocas) c.Eventos[size_t(evento)] = manipulador;
        }
  return catalogo;
}

// Maps the lower-case query name to its position in the catalogue. Positions stay right because
// the vector does not change once built. Building the index builds the catalogue first if nobody
// has asked for it yet.
const QHash<QString, int>& indiceCatalogo() {
  static const QHash<QString, int> indice = [] {
    QHash<QString, int> h;
    const auto& catalogo = CatalogoTabela();
    // Two queries whose names differ only in case would share a key, and the later one would hide
    // the earlier, so names must be distinct without regard to case.
    for (int i = 0; i < int(catalogo.size()); ++i) h.insert(catalogo[size_t(i)].Nome.toLower(), i);
    return h;
  }();
  return indice;
}

bool mesmoNomeCatalogo(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// The prefix is joined to the table with nothing between them, so it must bring its own separator,
// such as the point after a database name. For Cep without a prefix the text is "select * from cep
// order by cep limit 0,50".
QString TConsultaCatalogo::Sql(const QString& prefixo) const {
  QString sql = QStringLiteral("select * from ") + prefixo + Tabela;
  // Since the text may already end in a `where`, an order or a limit, a further condition cannot
  // simply be appended to the result.
  if (!Complemento.isEmpty()) sql += QLatin1Char(' ') + Complemento;
  return sql;
}

// Built on the first call and kept until the program ends, which is what lets the lookups below
// hand out pointers to its elements.
const std::vector<TConsultaCatalogo>& CatalogoTabela() {
  static const std::vector<TConsultaCatalogo> catalogo = montarCatalogoTabela();
  return catalogo;
}

// Finds a query by its name in any letter case through the index; null for a name that is not
// declared. The caller does not own the pointer and must not delete it.
const TConsultaCatalogo* ConsultaDoCatalogo(const QString& nome) {
  const auto it = indiceCatalogo().constFind(nome.toLower());
  return it == indiceCatalogo().constEnd() ? nullptr : &CatalogoTabela()[size_t(*it)];
}

// Goes from a table back to a query, passing over those that `Detalhe()` marks, so a table read
// just by such queries gives null. The first match in declaration order wins: IcAtividade,
// AuxIcAtividade and AtividadeSetor all read "icatividade", so moving a declaration can change the
// answer.
const TConsultaCatalogo* ConsultaDaTabela(const QString& tabela) {
  for (const TConsultaCatalogo& c : CatalogoTabela())
    if (!c.Detalhe() && mesmoNomeCatalogo(c.Tabela, tabela)) return &c;
  return nullptr;
}

// --- columns -----------------------------------------------------------------

std::vector<TCampoCatalogo> CamposDaConsulta(const QString& consulta) {
  using TipCat = TipoColuna;
  // Used while the static list below is filled on the first call; later calls create it again
  // without effect, so the format cannot vary between calls.
  const QString dinheiro = QStringLiteral("#,##0.00");
  // A row that ends after its third value gives just the query, the column and a caption, and
  // leaves the other members at their defaults. The longer rows also state the type, with a width
  // for the texts and a format for the money columns.
  static const std::vector<TCampoCatalogo> campos = {
      {"KitPrima", "DescricaoVirtual", "Descrição", true, TipCat::Texto, 80},
      {"KitPrima", "Custo", "", true, TipCat::Decimal, 0, false, dinheiro},
      {"KitPrima", "PrecoVenda", "Venda", true, TipCat::Decimal, 0, false, dinheiro},
      {"KitPrima", "PrecoPromocao", "Promoção", true, TipCat::Decimal, 0, false, dinheiro},
      {"KitPrima", "PrecoRevenda", "Revenda", true, TipCat::Decimal, 0, false, dinheiro},
      {"AuxkitPrima", "DescricaoRelacionada", "Descrição", true, TipCat::Texto, 80},
      {"AuxkitPrima", "CustoEstoque", "R$ Estoque", true, TipCat::Decimal, 0, false, dinheiro},
      {"Kit", "descricaoproduto", "Produto", true, TipCat::Texto, 80},
      {"Kit", "CODIGOPRODUTO", "Código do Produto [ F3 ]"},
      {"AuxEstoquePreco", "descricao", "Descrição", true, TipCat::Texto, 80},
      {"GradeMovimento", "Descricao1", "", true, TipCat::Texto, 30},
      {"GradeMovimento", "Descricao2", "", true, TipCat::Texto, 30},
      {"Setor", "departamento", "Departamento [F3]", true, TipCat::Texto, 30},
      {"Setor", "responsavel", "Responsável [F3]", true, TipCat::Texto, 40},
      {"Setor", "substituto", "Substituto [F3]", true, TipCat::Texto, 40},
      {"Departamento", "responsavel", "Responsável [F3]", true, TipCat::Texto, 40},
      {"Departamento", "substituto", "Substituto [F3]", true, TipCat::Texto, 40},
      {"AuxSetorAtividade", "atividade", "Atividade [F3]", true, TipCat::Texto, 70},
      {"AuxFuncaoAtividade", "atividade", "Atividade [F3]", true, TipCat::Texto, 70},
      {"AuxVendedorAtividade", "descricaoatividade", "Nome da Atividade [F3]", true, TipCat::Texto, 70},
      {"PerfilBase", "grupodescricao", "Grupo [F3]", true, TipCat::Texto, 50},
      {"curriculo", "situacao", "Situação [F3]", true, TipCat::Texto, 30},
      {"curriculo", "id_candidatonascimento", "Idade", true, TipCat::Texto, 2, false, QString(), true},
      {"PrefeituraLocalProva", "cadeirasrestantes", "Cadeiras Restantes", true, TipCat::Inteiro},
      {"SindicatoProcesso", "imagemtessara", "Tsra", true, TipCat::Texto, 1, true},
      {"SindicatoJuridico", "imagemtessara", "Tsra", true, TipCat::Texto, 1, true},
      {"SindicatoDocumento", "imagemtessara", "TsrA", true, TipCat::Texto, 1, true},
      {"SindicatoComunicacao", "imagemtessara", "Tsra", true, TipCat::Texto, 1, true},
      {"SindicatoDespesa", "imagemtessara", "TsrA", true, TipCat::Texto, 1, true},
      {"SindicatoLicitacao", "imagemtessara", "Tsra", true, TipCat::Texto, 1, true},
      {"KitProcesso", "custototal", "R$ custo Total", true, TipCat::Decimal, 0, false, dinheiro},
      // The nozzles: what each column is, in the forecourt's words (the
      // concentrator's number is how a fuelling finds its nozzle).
      {"Bomba", "nome", "Bico"},
      {"Bomba", "tanque", "Tanque [F3]"},
      {"Bomba", "data", "Data"},
      {"Bomba", "sittrib", "Situação Tributária"},
      {"Bomba", "encerranteinicial", "Encerrante Inicial"},
      {"Bomba", "encerrantefinal", "Encerrante Final"},
      {"Bomba", "marcalitros", "Litros Marcados"},
      {"Bomba", "preco", "Preço do Litro"},
      {"Bomba", "status", "Situação (L=Livre A=Em uso D=Desativado)"},
      {"Bomba", "imagem", "Figura"},
      {"Bomba", "bombamecanica", "Nº do Bico no Concentrador"},
      {"Bomba", "serie", "Série da Bomba"},
      {"Bomba", "fabricante", "Fabricante"},
      {"Bomba", "modelo", "Modelo"},
      {"Bomba", "tipo_medicao", "Medição (0=Analógica 1=Digital)"},
      {"Bomba", "num_lacre", "Número do Lacre"},
      {"Bomba", "dt_aplicacao", "Aplicação do Lacre"},
      {"Bomba", "md5", "Assinatura do Registro"},
  };
  // The matches are copied in the order of the list, so Kit gives descricaoproduto and then
  // CODIGOPRODUTO. A query with no row here gives an empty vector.
  std::vector<TCampoCatalogo> daConsulta;
  for (const TCampoCatalogo& c : campos)
    if (mesmoNomeCatalogo(c.Consulta, consulta)) daConsulta.push_back(c);
  return daConsulta;
}

// Kit is the one query with an order of its own; the list mixes table columns with
// descricaoproduto, which CamposDaConsulta adds.
QStringList OrdemDaConsulta(const QString& consulta) {
  // A kit line reads: the kit, the product, how much, and the price taken
  // (after the company where several share the database).
  if (mesmoNomeCatalogo(consulta, QStringLiteral("Kit")))
    return {"recno", "KITCODIGO", "DESCRICAO", "CODIGOPRODUTO", "descricaoproduto", "KitQtde", "Valor", "empresa",
            "tipopreco", "Sequencia"};
  // An empty list means that no order is laid down for the query, not that it has no columns.
  return {};
}

// Pairs a query with the column that holds its company. The column is not the same everywhere:
// AuxkitPrima is listed with "empresabaixa", while SqlDoDetalhe selects its lines by "empresa".
const std::vector<std::pair<QString, QString>>& ColunasDeEmpresa() {
  static const std::vector<std::pair<QString, QString>> colunas = {
      {"conta", "empresa"},     {"Afere", "empresa"}, {"ccustop", "empresa"}, {"ccustos", "empresa"},
      {"KitProcesso", "empresa"}, {"Mesas", "empresa"}, {"bordero", "EMPRESA"}, {"Kit", "empresa"},
      {"Sint60A", "EMPRESA"},   {"Precos", "empresa"}, {"KitPrima", "EMPRESA"}, {"AuxkitPrima", "empresabaixa"},
  };
  return colunas;
}

// Looks the name up in lower case, so the keys of the table must be written that way.
QString RotuloDaColuna(const QString& coluna) {
  // The columns a new shop fills first (payment forms, tax situations) in
  // plain words; the others by their names, beginning with a capital.
  static const QHash<QString, QString> rotulos{
      {QStringLiteral("administracao"), QStringLiteral("Taxa Adm. %")},
      {QStringLiteral("clienteconta"), QStringLiteral("Conta Corrente")},
      {QStringLiteral("codigoformapagamento"), QStringLiteral("Forma na Impressora Fiscal")},
      {QStringLiteral("tefredecartao"), QStringLiteral("Rede do Cartão (TEF)")},
      {QStringLiteral("maxdias"), QStringLiteral("Máximo de Dias")},
      {QStringLiteral("percentualpreco"), QStringLiteral("% no Preço")},
      {QStringLiteral("valorcontemplado"), QStringLiteral("Valor Contemplado")},
      {QStringLiteral("codigofiscal"), QStringLiteral("Código na Impressora Fiscal")},
  };
  const auto r = rotulos.constFind(coluna.toLower());
  // Just the first letter changes: "descricao" becomes "Descricao", while "TIPO" stays as it is.
  // An empty name gives an empty caption, since `left` and `mid` accept it.
  return r != rotulos.cend() ? *r : coluna.left(1).toUpper() + coluna.mid(1);
}

// --- detail lists --------------------------------------------------------------

const std::vector<TDetalheCatalogo>& DetalhesDoCatalogo() {
  using Cor = TDetalheCatalogo::Cor;
  // Each row reads master, detail, the detail's linking column and the master's column it equals:
  // a line of AuxSetorAtividade belongs to the Setor whose "recno" is in its "id_setor".
  static const std::vector<TDetalheCatalogo> detalhes = {
      {"ccustop", "AuxPrisec", "principal", "DESCRICAO"},
      {"Vendedor", "AuxVendedorAtividade", "id_vendedor", "recno", true, Cor::AzulChumbo},
      {"Setor", "AuxSetorAtividade", "id_setor", "recno", true, Cor::AzulChumbo},
      {"Funcao", "AuxFuncaoAtividade", "id_funcao", "recno", true, Cor::AzulChumboVisivel},
      {"EstoquePreco", "AuxEstoquePreco", "tabelacodigo", "tabelacodigo"},
      {"KitPrima", "AuxkitPrima", "codigoproduto", "CODIGOPRODUTO"},
      {"SindicatoDsst", "SindicatoDstPrg", "dsst", "recno"},
  };
  return detalhes;
}

// Returns the first row for the master, so a second detail list for the same master would never be
// reached. Null means the query has no detail list.
const TDetalheCatalogo* DetalheDoMestre(const QString& mestre) {
  for (const TDetalheCatalogo& d : DetalhesDoCatalogo())
    if (mesmoNomeCatalogo(d.Mestre, mestre)) return &d;
  return nullptr;
}

// Builds the select for the lines of the master's current row, asking `valor` for the master's
// columns. For a Setor with recno 7 it reads "select * from setoratividade where id_setor="
// followed by 7 as TextoSql writes it. Neither a database prefix nor the query's `Complemento` is
// added, so the lines come in no stated order.
QString SqlDoDetalhe(const TDetalheCatalogo& detalhe, const std::function<QString(const QString& coluna)>& valor,
                     bool multiEmpresa) {
  // The detail's name is not its table in most rows, so the table comes from the catalogue; the
  // lower-case name serves as a fallback when the detail is not declared there.
  const TConsultaCatalogo* c = ConsultaDoCatalogo(detalhe.Detalhe);
  QString sql = QStringLiteral("select * from ") + (c ? c->Tabela : detalhe.Detalhe.toLower()) +
                QStringLiteral(" where ");
  // Where companies share the database, the product code alone could also bring the kit lines of
  // another company, so the master's company is required as well.
  if (multiEmpresa && detalhe.Detalhe == QLatin1String("AuxkitPrima"))
    sql += QStringLiteral("empresa=") + TextoSql(valor(QStringLiteral("EMPRESA"))) + QStringLiteral(" and ");
  return sql + detalhe.ColunaDetalhe + QLatin1Char('=') + TextoSql(valor(detalhe.ColunaMestre));
}

// --- editing -------------------------------------------------------------------

QString ColunaValorAnterior(const QString& consulta) {
  // Built once as a map from the query, in lower case, to its column. The column keeps the case
  // written here ("DESCRICAO" for Grupo, "descricao" for Setor), so whoever compares it with a
  // field name has to ignore case.
  static const QHash<QString, QString> chaves = [] {
    QHash<QString, QString> h;
    // Registers one column for several queries; naming a query again in a later call would replace
    // its column.
    const auto por = [&h](const char* consultas, const char* coluna) {
      for (const QString& c : QString::fromLatin1(consultas).split(QLatin1Char(',')))
        h.insert(c.toLower(), QString::fromLatin1(coluna));
    };
    por("PontoOco", "descricao");
    por("Bomba", "nome");
    por("Natureza", "codigo");
    por("Grupo,SubGrupo,ccustop,ccustos,Procede,Extra1,Extra2,Extra3,Funcao,Titulo01,Titulo02,Titulo03,Titulo04,"
        "Titulo05,Titulo06,Titulo07,Titulo08,Titulo09,Titulo10,Titulo11,Titulo12,banco,Unidade",
        "DESCRICAO");
    por("IcAtividade", "nomeatividade");
    por("FormaPag,EspDente,Ciente,Civil,Setor", "descricao");
    por("Tributo", "CODIGO");
    por("Categoria", "categoria");
    por("Convenio", "PLANOSAUDE");
    por("Situacao", "SITUACAO");
    por("Indica", "INDICACAO");
    por("conta", "CLIENTECONTA");
    por("Atividad", "ATIVIDADE");
    por("tipocli", "TIPO");
    por("ServicoSa", "SERVICO");
    por("ExameSa", "EXAME");
    por("Bairro", "bairro");
    por("Cidade", "cidade");
    por("Assunto", "assunto");
    return h;
  }();
  // A query that is not in the map gives a null text, meaning it has no such column.
  return chaves.value(consulta.toLower());
}

// PerfilBase has seven such columns where ColunaValorAnterior gives one per query. TContextoLinha
// carries the earlier values as a plain list without names, so a change of order here must be
// followed wherever the two are paired by position.
const QStringList& ColunasPerfilBaseAnterior() {
  static const QStringList colunas = {"linkcursooperacao", "linkcursoinstalacao", "scriptdebug",   "regranegocio",
                                      "manualinstalacao",  "manualoperacao",      "linkimagem"};
  return colunas;
}

// Gives the columns and first values of a new row, without writing anything itself: the caller
// sets them. All that varies (clock, user, last values used) comes in through the context, so the
// same context gives the same row. A query without a branch gets an empty list.
std::vector<std::pair<QString, QVariant>> ValoresAoInserir(const QString& consulta, const TContextoInsercao& c) {
  const QString n = consulta.toLower();
  const QString vazio = QStringLiteral("");
  // The query's name is already in lower case, so the name passed here must be too, or the branch
  // is never taken.
  const auto is = [&n](const char* nome) { return n == QLatin1String(nome); };
  if (is("tribpiscofins")) return {{"isento", "N"}};
  if (is("estoquepreco")) return {{"codigo", vazio}, {"preco", 0}};
  if (is("pagina_principal")) return {{"texto_secundario", vazio}};
  if (is("conteudo")) return {{"img", vazio}};
  if (is("certificacaopergunta")) return {{"criacao", c.Agora}};
  if (is("bomba")) return {{"data", c.Agora}, {"status", "A"}};
  if (is("afere")) return {{"data", c.Hoje}};
  if (is("cursoaudio")) return {{"youtube", vazio}, {"tipo", vazio}};
  if (is("sugestaocliente")) return {{"datahora", c.Agora}};
  if (is("icatividade")) return {{"inclusaoquem", c.Usuario}, {"inclusaoquando", c.Agora}};
  // Repeats the module of the last PerfilBase row, for entering several of the same module in a
  // row.
  if (is("perfilbase")) return {{"modulo", c.Ultimos.PerfilBaseModulo}};
  // The link to the master: the detail list is selected by "dsst", so a line without this number
  // would not show under its SindicatoDsst row.
  if (is("sindicatodstprg")) return {{"dsst", c.RecnoDsst}};
  if (is("perguntas_frequentes")) return {{"data", c.Hoje}, {"criador", c.Usuario}};
  if (is("rateio")) {
    // What is left of the last account's apportionment; an account already
    // wholly apportioned starts a new one.
    const QString conta = c.Ultimos.RateioConta;
    // Without a function to ask, the account counts as not apportioned at all and the whole 100 is
    // offered.
    const double resto = 100.0 - (c.RateioDaConta ? c.RateioDaConta(conta) : 0.0);
    // With 60 already apportioned the new row offers the same account and 40. At 100 the rest is
    // 0, and at 105 it is -5; both begin a new account at 100, so a negative percentage is never
    // suggested.
    if (resto <= 0) return {{"secundario", vazio}, {"empresarateio", vazio}, {"percentual", 100}};
    return {{"secundario", conta}, {"empresarateio", c.Ultimos.RateioEmpresa}, {"percentual", resto}};
  }
  // The last kit's code, description and company are repeated so that the next line joins the same
  // kit. `value(1)` takes the second entry of the price list and gives an empty text, not a crash,
  // when the list is shorter.
  if (is("kit"))
    return {{"KITCODIGO", c.Ultimos.KitCodigo},
            {"DESCRICAO", c.Ultimos.KitDescricao},
            {"empresa", c.Ultimos.KitEmpresa},
            {"tipopreco", c.ListaTipoPreco.value(1)}};
  // "quemconfirmou" starts with the value that the Correio query filters on, so the new message
  // belongs to the list it was added in.
  if (is("correio")) return {{"usuario", c.Usuario}, {"datahoracriacao", c.Agora}, {"quemconfirmou", vazio}};
  if (is("envelope")) return {{"usado", "N"}};
  // The PocketOf query shows just the rows of this module; with another value the new row would
  // vanish when the list is read again.
  if (is("pocketof")) return {{"modulo", "Melvora"}, {"data", c.Hoje}};
  // TIPO and REGRAFATURAMENTO are also pick-list columns; their defaults here must stay spelled as
  // in listasCatalogo, or a new row starts with a value its own list does not offer.
  if (is("convenio"))
    return {{"TIPO", "CLINICA"},
            {"REGRAFATURAMENTO", "PAGAR REALIZADO"},
            {"TABELAPROCEDIMENTO", "PARTICULAR"},
            {"INDICERELACIONADO", "PARTICULAR"}};
  if (is("categoria")) return {{"feriado", "N"}, {"vesperaferiado", "N"}};
  if (is("promocao")) {
    // The period is handed over as text in this layout, where "MM" is the month and "mm" the
    // minutes.
    const QString formato = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    // A new promotion starts switched off and covers the whole day. Its period runs from the
    // clock's time to the same time 30 days on: 15/01/2024 10:00:00 gives 14/02/2024 10:00:00.
    return {{"feriado", "N"},
            {"ativo", "N"},
            {"vesperaferiado", "N"},
            {"iniciopromocao", c.Relogio.toString(formato)},
            {"fimpromocao", c.Relogio.addDays(30).toString(formato)},
            {"periododiarioinicio", "00:00:00"},
            {"periododiariofim", "23:59:59"}};
  }
  // A table added here is charged the service and keeps its commission, as
  // the hundred tables of a new database are.
  if (is("mesas"))
    return {{"SITUACAO", "L"}, {"FUMANTE", "N"}, {"precopromocao", "N"}, {"CobrarServicos", "S"}, {"SemComissaoTmp", "N"}};
  if (is("kitprima")) {
    // With no company used before, the column is left out altogether instead of being overwritten
    // with an empty value.
    if (c.Ultimos.KitPrimaEmpresa.isEmpty()) return {};
    return {{"EMPRESA", c.Ultimos.KitPrimaEmpresa}};
  }
  if (is("conta")) return {{"TIPO", "C"}, {"ativa", "S"}};
  if (is("ccustop") || is("ccustos")) return {{"empresa", vazio}, {"TIPOX", "A"}, {"ativo", "S"}};
  return {};
}

// Joins the sequence, in at least three digits, to the last two digits of the year: 7 in 2024 is
// "007/24". Three is a minimum and not a limit, so 1234 gives "1234/24". Two years a century apart
// give the same ending.
QString NumeroAta(qint64 sequencia, int ano) {
  return QStringLiteral("%1/%2").arg(sequencia, 3, 10, QLatin1Char('0')).arg(ano % 100, 2, 10, QLatin1Char('0'));
}

// --- pick lists ------------------------------------------------------------------

namespace {

// Shared by the weekday lists of Promocao and Categoria. listasCatalogo copies it on its first
// call, so that call must not happen while the program's global objects are still being set up.
const QStringList kDiasSemanaCatalogo = {"SEGUNDA", "TERÇA", "QUARTA", "QUINTA", "SEXTA", "SÁBADO", "DOMINGO", "TODOS"};

struct TListaCatalogo {
  const char* Consultas;
  // Compared without regard to case, but CamposComLista returns it as written here. It is read as
  // Latin-1, so it must stay plain ASCII, unlike the entries, which may have accents.
  const char* Campo;
  QStringList Entradas;  // empty: built from the sources
};

// One row per column, shared by the queries it names. A column added with no entries also needs a
// source in ListaDoCampo; otherwise it falls into the last branch there and offers the categories.
const std::vector<TListaCatalogo>& listasCatalogo() {
  static const std::vector<TListaCatalogo> listas = {
      {"PerfilBase", "modulo", {}},
      {"PerfilBase", "tipo", {"Info", "Site", "Desenvolvimento", "Consultoria", "Bug", "Nuvens"}},
      {"CertificacaoPergunta,CertificacaoPerguntaSubjetiva", "tipo", {"Técnico", "Usuário", "Ambos"}},
      {"CertificacaoPergunta,CertificacaoPerguntaSubjetiva", "versao", {"4.50", "4.55", "4.60"}},
      {"Bugs,NewTech", "modulo", {}},
      {"Promocao", "diasemana", kDiasSemanaCatalogo},
      {"Promocao", "locadocategoria", {}},
      {"Promocao", "categoriagratis", {}},
      {"Convenio", "TIPO", {"DENTISTA", "CLINICA"}},
      {"Convenio", "REGRAFATURAMENTO", {"PAGAR REALIZADO", "PAGAR TODOS"}},
      {"Kit", "tipopreco", {}},
      {"Versao", "so", {"   ", "Windows", "Linux"}},
      {"Versao", "local", {"   ", "Brasil", "USA"}},
      {"FormaPag", "tefredecartao", {"AMEX", "REDECARD", "TECBAN", "VISANET", "HIPERCARD", "BANESE"}},
      {"IcAtividade", "tipoatividade", {"Operação Manual", "Automática Kelvar"}},
      {"IcAtividade", "periodicidade",
       {"Mensal", "Diário", "Sempre", "1 min", "2 min", "5 min", "10 min", "15 min", "20 min", "30 min", "40 min",
        "50 min", "60 min", "120 min", "240 min"}},
      {"KelvarPerfil", "ativo", {"S", "N"}},
      {"Categoria", "diasemana", kDiasSemanaCatalogo},
  };
  return listas;
}

// Compares whole names and not pieces of text, so a row for "Kit" does not also apply to
// "KitPrima".
bool contemConsultaCatalogo(const char* consultas, const QString& consulta) {
  for (const QString& c : QString::fromLatin1(consultas).split(QLatin1Char(',')))
    if (mesmoNomeCatalogo(c, consulta)) return true;
  return false;
}

// Puts everything in lower case and then raises the letter that begins each word: "VARNEL FISCAL"
// becomes "Varnel Fiscal".
QString primeiraMaiusculaCatalogo(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& ch : r) {
    if (inicio && ch.isLetter()) ch = ch.toUpper();
    // Only a space begins a new word. After a hyphen or a digit the letter stays small, so
    // "PRE-VENDA" gives "Pre-venda".
    inicio = ch.isSpace();
  }
  return r;
}

}  // namespace

// Finds the row of the query and column, returns its fixed entries if it has some, and otherwise
// builds the list from `fontes` or from ModulosDaSuite. The built lists are made anew at each
// call, so they follow changes in the sources. An empty result also stands for a column without a
// pick list.
QStringList ListaDoCampo(const QString& consulta, const QString& campo, const TFontesPickup& fontes) {
  for (const TListaCatalogo& l : listasCatalogo()) {
    if (!contemConsultaCatalogo(l.Consultas, consulta) || !mesmoNomeCatalogo(QLatin1String(l.Campo), campo)) continue;
    if (!l.Entradas.isEmpty()) return l.Entradas;
    const QString c = campo.toLower();
    QStringList lista;
    if (c == QLatin1String("modulo") && mesmoNomeCatalogo(consulta, QStringLiteral("PerfilBase"))) {
      // The limit of 28 counts the blank names too: with 3 blanks among the first 28, 25 are
      // offered, and a name in position 29 does not move up to fill a gap.
      for (const QString& m : fontes.Modulos.mid(0, 28))
        if (!m.trimmed().isEmpty()) lista << primeiraMaiusculaCatalogo(m);
      // Added after the modules whatever these are, so the list has at least these two choices.
      lista << QStringLiteral("Website") << QStringLiteral("Geral");
    } else if (c == QLatin1String("modulo")) {
      // For Bugs and NewTech, which take the fixed names as written, without the change of
      // capitals made for PerfilBase.
      lista = ModulosDaSuite();
    } else if (c == QLatin1String("tipopreco")) {
      // The blank first entry puts price 1 at index 1, so an entry's index equals the number it
      // begins with.
      lista << QString();
      // Four prices are offered whatever the number of names: `value` gives an empty text for a
      // missing one, which then reads "3 - " with nothing after it.
      for (int i = 0; i < 4; ++i) lista << QString::number(i + 1) + QStringLiteral(" - ") + fontes.NomesPreco.value(i);
    } else {
      // Reached by the two Promocao columns without fixed entries, locadocategoria and
      // categoriagratis.
      lista = fontes.Categorias;
    }
    return lista;
  }
  return {};
}

// Gives the columns in the order of the table: for Promocao diasemana, locadocategoria and
// categoriagratis. It tells that a column has a list, not that the list has entries, since a list
// built from the sources may come out empty.
QStringList CamposComLista(const QString& consulta) {
  QStringList campos;
  for (const TListaCatalogo& l : listasCatalogo())
    if (contemConsultaCatalogo(l.Consultas, consulta)) campos << QString::fromLatin1(l.Campo);
  return campos;
}

// ListaDoCampo offers these texts unchanged as values for a row's module, so changing the spelling
// of one leaves rows saved with the old text outside the list.
const QStringList& ModulosDaSuite() {
  static const QStringList modulos = {
      "Todos",     "Varnel Fiscal", "Caixa",     "Estoque",  "Financeiro", "Clientes",   "Fornecedores",
      "Vendas",    "Compras",       "Nfe",       "Sped",     "Sintegra",   "Paf",        "Restaurante",
      "Posto",     "Oficina",       "Otica",     "Dental",   "Farmacia",   "Producao",   "Organizer",
      "Sindicato", "Mensageiro",    "Internet",  "Relatorios"};
  return modulos;
}
