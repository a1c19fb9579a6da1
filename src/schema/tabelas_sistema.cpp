// The system tables: the companies of the installation with their document
// counters and tax options, and the version table.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// Two system tables are described here as column lists, and the methods that build them are handed
// to Declarar under the table names. When such a method runs, it gives its list to DeclararTabela
// first, because the index, emptiness tests, updates and inserts after it need the table in place.
// CriaEmpresa then fills the companies' missing tax options from the installation's, and
// CriaConfigVersao puts a first row in an empty version table, in the local or the network
// database depending on the object it receives. Both query through the shared FormProceda object.
const ColunaDeclarada kEmpresa[] = {
    {"Recno", "int", ""},
    {"Descricao", "varchar", "15"},
    {"NumeroVenda", "int", ""},
    {"NumeroCompra", "int", ""},
    {"NumeroCompraConsignada", "int", ""},
    {"NumeroOrcamento", "int", ""},
    {"NumeroOrcamentoCancelado", "int", ""},
    {"NumeroOrdemServico", "int", ""},
    {"NumeroEntradaInterna", "int", ""},
    {"NumeroSaidaInterna", "int", ""},
    {"NumeroPedido", "int", ""},
    {"NumeroFrete", "int", ""},
    {"NumeroCobranca", "int", ""},
    {"NumeroPrePedido", "int", ""},
    {"NumeroPedidoFornecedor", "int", ""},
    {"numeroDevolucaoFornecedor", "int", ""},
    {"NumeroRateio", "int", ""},
    {"NumeroHomeReserved", "int", ""},
    {"NumeroRateioAutomatico", "int", ""},
    {"NumeroDistribuir", "int", ""},
    {"NumeroConsumo", "int", ""},
    {"NumeroTessara", "int", ""},
    {"NumeroSelecao", "int", ""},
    {"NumeroBens", "int", ""},
    {"NumeroNumDocumento", "int", ""},
    {"NumeroProducao", "int", ""},
    {"NumeroVendaCancelada", "int", ""},
    {"numerovendaconsignada", "int", ""},
    {"NumeroDevolucaoCliente", "int", ""},
    {"numerogradeentrada", "int", ""},
    {"numerogradesaida", "int", ""},
    {"Numeroperda", "int", ""},
    {"NumeroAtendimento", "int", ""},
    {"NumeroTransporte", "int", ""},
    {"NumeroKelvar", "int", ""},
    {"NumeroDevolucaoConsignacao", "int", ""},
    {"NumeroExpedicao", "int", ""},
    {"NumeroProducaoOrcamento", "int", ""},
    {"NumeroProducaoOrcamentoCancelado", "int", ""},
    {"NumeroDoc", "int", ""},
    {"NumeroPrevenda", "bigint", ""},
    {"NumeroDav", "bigint", ""},
    {"NumNotaFiscal", "int", ""},
    {"NumNotaFiscalServico", "int", ""},
    {"NumNotaFiscalEletronica", "int", ""},
    {"NumNotaFiscalEletronicaServico", "int", ""},
    {"NumeroLocacao", "int", ""},
    {"NumeroRps", "int", ""},
    {"NumeroProjeto", "int", ""},
    {"Fantasia", "varchar", "60"},
    {"Cidade", "varchar", "40"},
    {"CNPJ", "varchar", "30"},
    {"CGA", "varchar", "30"},
    {"InscricaoEstadual", "varchar", "30"},
    {"RazaoSocial", "varchar", "60"},
    {"SiglaEstado", "varchar", "2"},
    {"FaxEstado", "varchar", "20"},
    {"CodigoConvenio", "varchar", "1"},
    {"CodigoNatureza", "varchar", "1"},
    {"CodigoArquivo", "varchar", "1"},
    {"CodigoCnae", "varchar", "7"},
    {"Endereco", "varchar", "100"},
    {"Numero", "varchar", "5"},
    {"Complemento", "varchar", "22"},
    {"Bairro", "varchar", "15"},
    {"Cep", "varchar", "10"},
    {"Contato", "varchar", "28"},
    {"Telefone", "varchar", "20"},
    {"Serial", "varchar", "20"},
    {"NumeroSequencial", "varchar", "3"},
    {"Logomarca", "LongBlob", ""},
    {"InscricaoMunicipal", "varchar", "20"},
    {"farmaciausuario", "varchar", "20"},
    {"farmaciasenha", "varchar", "20"},
    {"farmaciaambiente", "varchar", "15"},
    {"farmaciapagamento", "varchar", "30"},
    {"farmaciahost", "varchar", "80"},
    {"farmacianamespace", "varchar", "120"},
    {"farmaciaca", "varchar", "200"},
    {"suframa", "varchar", "12"},
    {"SpedIdentificacaoEstabelecimento", "varchar", "60"},
    {"SpedContadorNome", "varchar", "60"},
    {"SpedContadorCnpj", "varchar", "20"},
    {"SpedContadorCpf", "varchar", "14"},
    {"SpedContadorCrc", "varchar", "20"},
    {"SpedContadorCidade", "varchar", "30"},
    {"SpedContadorCidadeCodigo", "varchar", "10"},
    {"SpedContadorCep", "varchar", "12"},
    {"SpedContadorEndereco", "varchar", "60"},
    {"SpedContadorNum", "varchar", "10"},
    {"SpedContadorComplemento", "varchar", "60"},
    {"SpedContadorBairro", "varchar", "60"},
    {"SpedContadorEmail", "varchar", "100"},
    {"SpedContadorFone", "varchar", "15"},
    {"SpedContadorFax", "varchar", "15"},
    {"EmpresaNomeCompleto", "varchar", "50"},
    {"VendaMensagem", "varchar", "90"},
    {"VendaDados", "varchar", "90"},
    {"atividadenfeipibaseicms", "char", "1"},
    {"nfebasecalculocomfrete", "char", "1"},
    {"nfeobservacaopadrao", "char", "1"},
    {"nfedestacaricmsnormal", "char", "1"},
    {"nfebasecalculocomipi", "char", "1"},
    {"nfebasecalculocomacrescimo", "char", "1"},
    {"calcularicmsretido", "char", "1"},
    {"calcularreducaoicmscpf", "char", "1"},
    {"empresasimplesnacional", "char", "1"},
    {"icmsvendaestadocliente", "char", "1"},
    {"usarformulapersonalizadaicm", "char", "1"},
    {"nfecalcimportacaoalternativo", "char", "1"},
};

// The company tax options filled from the installation's option of the same
// name while a company has none.
const char* const kOpcoesEmpresa[] = {
    "atividadenfeipibaseicms", "nfebasecalculocomfrete", "nfeobservacaopadrao",   "nfedestacaricmsnormal",
    "nfebasecalculocomipi",    "calcularicmsretido",     "calcularreducaoicmscpf", "empresasimplesnacional",
    "icmsvendaestadocliente",  "usarformulapersonalizadaicm",
};

// CriaConfigVersao uses this one list for the workstation's and the network's copy, so a column
// added here is declared in both. The versions are text: a plain sort puts 4.9 after 4.10.
const ColunaDeclarada kConfigVersao[] = {
    {"Recno", "Int", ""},
    {"Versao", "varchar", "15"},
    {"VersaoOficinaPAF", "varchar", "15"},
    {"VersaoLumeNegroPAF", "varchar", "15"},
    {"VersaoMelvoraPAF", "varchar", "15"},
    {"VersaoDentalvarnel", "varchar", "15"},
    {"VersaoIntegrax", "varchar", "15"},
    {"VersaoEstoque", "varchar", "15"},
    {"VersaoProducao", "varchar", "15"},
    {"VersaoMelvora", "varchar", "15"},
    {"VersaoFrenteDeCaixa", "varchar", "15"},
    {"VersaoVarnelCaixa", "varchar", "15"},
    {"VersaoOficina", "varchar", "15"},
    {"VersaoCinelor", "varchar", "15"},
    {"VersaoOrvisel", "varchar", "15"},
    {"VersaoCobranca", "varchar", "15"},
    {"VersaoLumeNegro", "varchar", "15"},
    {"VersaoSindicato", "varchar", "15"},
    {"VersaoBens", "varchar", "15"},
    {"VersaoSped", "varchar", "15"},
    {"VersaoSpedPisCofins", "varchar", "15"},
    {"VersaoVarnel", "varchar", "15"},
    {"VersaoVarnelErp", "varchar", "15"},
    {"VersaoVarnelFi", "varchar", "15"},
    {"VersaoTalcorErp", "varchar", "15"},
    {"VersaoSolvetra", "varchar", "15"},
    {"VersaoRelato", "varchar", "15"},
    {"VersaoSintegra", "varchar", "15"},
    {"VersaoGrafico", "varchar", "15"},
    {"VersaoMigrador", "varchar", "15"},
    {"VersaoQuorell", "varchar", "15"},
    {"VersaoKelvar", "varchar", "15"},
    {"VersaoRevenda", "varchar", "15"},
    {"VersaoTessara", "varchar", "15"},
    {"VersaoTelemarketing", "varchar", "15"},
};

}  // namespace

void TGenericoDb::declararSistema() {
  Declarar(QStringLiteral("empresa"), &TGenericoDb::CriaEmpresa);
  Declarar(QStringLiteral("configversao"), &TGenericoDb::CriaConfigVersao);
}

// Can run again on a filled table: an option is written just where it is null, so a company's own
// T or F is kept. With an option active and three companies holding F, null and null, the result
// is F, T and T.
void TGenericoDb::CriaEmpresa(QObject*) {
  TFormProceda& p = *FormProceda;
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("empresa"), kEmpresa);
  // The index is requested before the early return below, so an installation without companies
  // gets it too.
  p.CriarIndice(QStringLiteral("Rede"), QStringLiteral("empresa"), QStringLiteral("EmpDesc"),
                QStringLiteral("descricao"));
  // Without a company row there is nothing to fill, and leaving here spares one query per tax
  // option. A company added later with null options is filled on a later run.
  if (p.ConsultaVazia(QStringLiteral("empresa"), QStringLiteral("recno"), QString())) return;
  // The same string serves as column name and as option name, so a tax column can take its default
  // here just when both are spelled alike and the name is in kOpcoesEmpresa.
  for (const char* opcao : kOpcoesEmpresa) {
    const QString coluna = QLatin1String(opcao);
    TConsulta semOpcao;
    // The short circuit keeps Eof from being asked of a query that did not open. A failed query
    // and a query without rows end the same way: this option stays as it is and the loop goes on
    // with the next.
    if (!p.AbreQuery(semOpcao, &p.VarnelRede,
                     QStringLiteral("select recno from empresa where ") + coluna + QStringLiteral(" is null"), true) ||
        semOpcao.Eof())
      continue;
    const QString valor = p.OpcaoAtiva(coluna) ? QStringLiteral("T") : QStringLiteral("F");
    // Both %1 places take the column and %2 the letter, for example: update empresa set
    // calcularicmsretido='T' where calcularicmsretido is null. The null test is repeated because
    // this one, not the query above, keeps values already set.
    ExecutaSqlSemReplicacao(QStringLiteral("update empresa set %1='%2' where %1 is null").arg(coluna, valor));
  }
}

// The argument is compared by address, not by content: the Versao object selects the workstation's
// database, and another object or a null pointer selects the network's. A call handles one
// database, so covering both takes two calls.
void TGenericoDb::CriaConfigVersao(QObject* contexto) {
  TFormProceda& p = *FormProceda;
  // Sets versao to an empty string and leaves the other columns to their defaults. Both branches
  // insert it just while the table is empty, so a repeated run adds no second row.
  const QString linha = QStringLiteral("insert into configversao (versao) VALUES ('')");
  if (contexto == &Versao) {
    DeclararTabela(QStringLiteral("Local"), QStringLiteral("configversao"), kConfigVersao);
    // Test and insert must aim at the same database: TabelaVazia is told Local and ExecutaSqlLocal
    // writes there, while the network branch pairs ConsultaVazia with ExecutaSql.
    if (p.TabelaVazia(QStringLiteral("configversao"), QStringLiteral("Local"))) ExecutaSqlLocal(linha);
    return;
  }
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("configversao"), kConfigVersao);
  if (p.ConsultaVazia(QStringLiteral("configversao"), QStringLiteral("recno"), QString())) ExecutaSql(linha);
}
