// Finance and cash tables: ledger titles with their archive and deletion
// record, accounts and cost centres, collection, banks, the PAF copy and the
// archive of cash rows, cash-closing reconciliation and health-plan
// agreements.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include <QSet>
#include <vector>

#include "shared/proceda.h"

namespace {

// 28 columns, in declared order.
const ColunaDeclarada kRecPag[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"Maquina", "varchar", "2"},
    {"Tipo", "varchar", "1"},
    {"CustoSecundario", "varchar", "40"},
    {"CustoPrincipal", "varchar", "40"},
    {"Historico", "blob", ""},
    {"FormaPagamento", "varchar", "30"},
    {"Documento", "varchar", "30"},
    {"DataDocumento", "date", ""},
    {"id_Cliente", "int", ""},
    {"Cliente", "varchar", "60"},
    {"DaTaVencimento", "date", ""},
    {"ValorPrevisto", "double", "14,4"},
    {"DataPagamento", "date", ""},
    {"ValorReal", "double", "14,4"},
    {"ClienteConta", "varchar", "20"},
    {"NumeroDocumento", "varchar", "30"},
    {"TipoLancamento", "varchar", "15"},
    {"Conciliado", "varchar", "3"},
    {"Anexado", "varchar", "5"},
    {"DataHoraAtualizado", "datetime", ""},
    {"Operador", "varchar", "40"},
    {"nf", "varchar", "10"},
    {"ValorOriginal", "double", "14,4"},
    {"DataCompetencia", "date", ""},
    {"DocumentoAuxiliar", "varchar", "20"},
    {"numeroprotocolo", "varchar", "90"},
};

// 32 columns, in declared order.
const ColunaDeclarada kRecPagEco[] = {
    {"Recno", "int", ""},
    {"Documento", "varchar", "20"},
    {"DataDocumento", "date", ""},
    {"Empresa", "varchar", "15"},
    {"Maquina", "varchar", "2"},
    {"Tipo", "varchar", "1"},
    {"CustoSecundario", "varchar", "40"},
    {"CustoPrincipal", "varchar", "40"},
    {"Historico", "blob", ""},
    {"FormaPagamento", "varchar", "30"},
    {"id_Cliente", "int", ""},
    {"Cliente", "varchar", "60"},
    {"DaTaVencimento", "date", ""},
    {"ValorPrevisto", "double", "14,4"},
    {"DataPagamento", "date", ""},
    {"ValorReal", "double", "14,4"},
    {"ClienteConta", "varchar", "20"},
    {"NumeroDocumento", "varchar", "30"},
    {"TipoLancamento", "varchar", "15"},
    {"Conciliado", "varchar", "3"},
    {"Anexado", "varchar", "5"},
    {"DataHoraAtualizado", "datetime", ""},
    {"Operador", "varchar", "40"},
    {"nf", "varchar", "10"},
    {"ValorOriginal", "double", "14,4"},
    {"DataCompetencia", "date", ""},
    {"DocumentoAuxiliar", "varchar", "20"},
    {"numeroprotocolo", "varchar", "90"},
    {"status", "varchar", "1"},
    {"quem", "varchar", "40"},
    {"quando", "datetime", ""},
    {"alteracao", "text", ""},
};

// 36 columns, in declared order.
const ColunaDeclarada kConta[] = {
    {"Recno", "Int", ""},
    {"ClienteConta", "varchar", "20"},
    {"NomeBanco", "varchar", "30"},
    {"NumeroConta", "varchar", "20"},
    {"Agencia", "varchar", "20"},
    {"Lastro", "double", "16,2"},
    {"Limite", "double", "16,2"},
    {"Tipo", "varchar", "20"},
    {"TipoConta", "varchar", "2"},
    {"Ativa", "varchar", "1"},
    {"PodeRealizar", "varchar", "1"},
    {"NomeCedente", "varchar", "60"},
    {"CodigoCedente", "varchar", "30"},
    {"DigitoCodigoCedente", "varchar", "3"},
    {"NossoNumero", "varchar", "30"},
    {"NossoNumeroProtesto", "varchar", "30"},
    {"Carteira", "varchar", "30"},
    {"CarteiraProtesto", "varchar", "30"},
    {"CarteiraProtestoCodigo", "varchar", "1"},
    {"JurosMora", "double", "16,2"},
    {"multa", "double", "16,2"},
    {"especie", "varchar", "2"},
    {"Convenio", "varchar", "30"},
    {"ConvenioProtesto", "varchar", "30"},
    {"TipoInscricao", "varchar", "1"},
    {"NumeroLote", "int", "0"},
    {"aceite", "varchar", "1"},
    {"Cip", "varchar", "4"},
    {"diasprotesto", "varchar", "2"},
    {"CpfCnpj", "varchar", "20"},
    {"SacadorAvalista", "varchar", "60"},
    {"EmpresaAvalista", "varchar", "60"},
    {"DirecionamentoCobranca", "varchar", "1"},
    {"ModalidadeCobrancaoutros", "varchar", "3"},
    {"ModalidadeCobrancaCedente", "varchar", "3"},
    {"Empresa", "varchar", "15"},
};

// 8 columns, in declared order.
const ColunaDeclarada kCcustop[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"descricao", "varchar", "30"},
    {"Tipox", "varchar", "1"},
    {"Master", "varchar", "15"},
    {"Codigo", "varchar", "15"},
    {"ativo", "char", "1"},
    {"DT_ALT", "date", ""},
};

// 11 columns, in declared order.
const ColunaDeclarada kCcustos[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"descricao", "varchar", "30"},
    {"Tipox", "varchar", "1"},
    {"Codigo", "varchar", "15"},
    {"ativo", "varchar", "1"},
    {"DT_ALT", "date", ""},
    {"COD_NAT_CC", "varchar", "2"},
    {"IND_CTA", "varchar", "1"},
    {"Nivel", "varchar", "5"},
    {"COD_CTA", "varchar", "60"},
};

// 3 columns, in declared order.
const ColunaDeclarada kPriSec[] = {
    {"Recno", "Int", ""},
    {"Principal", "varchar", "30"},
    {"Secundario", "varchar", "30"},
};

// 7 columns, in declared order.
const ColunaDeclarada kRateio[] = {
    {"Recno", "Int", ""},
    {"EmpresaRateio", "varchar", "15"},
    {"secundario", "varchar", "30"},
    {"Empresa", "varchar", "15"},
    {"PrincipalRatiar", "varchar", "30"},
    {"SecundarioRatiar", "varchar", "30"},
    {"Percentual", "double", "5,2"},
};

// 14 columns, in declared order.
const ColunaDeclarada kBordero[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Cliente", "varchar", "90"},
    {"Documento", "varchar", "30"},
    {"DataEmissao", "date", ""},
    {"DataVencimento", "date", ""},
    {"ValorPrincipal", "double", "14,4"},
    {"ValorNegociado", "double", "14,4"},
    {"ValorSemEncargos", "double", "14,4"},
    {"Plano", "varchar", "5"},
    {"ValorParcela", "double", "14,4"},
    {"ValorRepasse", "double", "14,4"},
    {"DataPagamento", "date", ""},
    {"Ocorrencia", "varchar", "20"},
};

// 11 columns, in declared order.
const ColunaDeclarada kHstCobra[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"Historico", "varchar", "90"},
    {"FormaPagamento", "varchar", "30"},
    {"Documento", "varchar", "30"},
    {"DataDocumento", "date", ""},
    {"Cliente", "varchar", "60"},
    {"DaTaVencimento", "date", ""},
    {"ValorPrevisto", "double", "16,4"},
    {"DataPagamento", "date", ""},
    {"ValorReal", "double", "16,4"},
};

// 11 columns, in declared order.
const ColunaDeclarada kOcorreu[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"Documento", "varchar", "30"},
    {"DataHoraContato", "datetime", ""},
    {"Contato", "varchar", "20"},
    {"DataHoraRetornar", "datetime", ""},
    {"Cliente", "varchar", "60"},
    {"Ocorrencia", "varchar", "40"},
    {"Observacao", "blob", ""},
    {"Operador", "varchar", "40"},
    {"marca", "varchar", "1"},
};

// 9 columns, in declared order.
const ColunaDeclarada kOcorreuHst[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"Documento", "varchar", "30"},
    {"DataHoraContato", "datetime", ""},
    {"Contato", "varchar", "20"},
    {"Cliente", "varchar", "60"},
    {"Ocorrencia", "varchar", "40"},
    {"Observacao", "blob", ""},
    {"Operador", "varchar", "40"},
};

// 37 columns, in declared order.
const ColunaDeclarada kBanco[] = {
    {"Recno", "Int", ""},
    {"codigo", "varchar", "3"},
    {"descricao", "varchar", "30"},
    {"LocalPagamentotop", "Int", ""},
    {"LocalPagamentoleft", "Int", ""},
    {"Vencimentotop", "Int", ""},
    {"Vencimentoleft", "Int", ""},
    {"DataEmissaotop", "Int", ""},
    {"DataEmissaoleft", "Int", ""},
    {"Documentotop", "Int", ""},
    {"Documentoleft", "Int", ""},
    {"Valortop", "Int", ""},
    {"Valorleft", "Int", ""},
    {"Instrucaotop", "Int", ""},
    {"Instrucaoleft", "Int", ""},
    {"ComplementoTop", "Int", ""},
    {"Complementoleft", "Int", ""},
    {"Atualizado", "DateTime", ""},
    {"EmitirLocal", "Char", "1"},
    {"Instrucao", "blob", ""},
    {"ChequeValorTop", "Int", ""},
    {"ChequeValorLeft", "Int", ""},
    {"ChequeExtensoTop", "Int", ""},
    {"ChequeExtensoLeft", "Int", ""},
    {"ChequeNominalTop", "Int", ""},
    {"ChequeNominalLeft", "Int", ""},
    {"ChequeCidadeTop", "Int", ""},
    {"ChequeCidadeLeft", "Int", ""},
    {"ChequeDiaTop", "Int", ""},
    {"ChequeDiaLeft", "Int", ""},
    {"ChequeMesTop", "Int", ""},
    {"ChequeMesLeft", "Int", ""},
    {"ChequeAnoTop", "Int", ""},
    {"ChequeAnoLeft", "Int", ""},
    {"ChequeExtenso2Top", "Int", ""},
    {"ChequeExtenso2Left", "Int", ""},
    {"ChequeExtensoWidth", "Int", ""},
};

// 19 columns, in declared order.
const ColunaDeclarada kCaixaPaf[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"DataEmissao", "date", ""},
    {"DataHoraEmissao", "datetime", ""},
    {"FormaPagamento", "varchar", "40"},
    {"Documento", "varchar", "20"},
    {"Valor", "double", "16,4"},
    {"Vendedor", "varchar", "40"},
    {"Desconto", "double", "16,4"},
    {"Operador", "varchar", "40"},
    {"NumeroCaixa", "varchar", "2"},
    {"NumeroFabricacao", "varchar", "20"},
    {"coo", "varchar", "10"},
    {"ccf", "varchar", "10"},
    {"gnf", "varchar", "10"},
    {"grg", "varchar", "10"},
    {"cdc", "varchar", "10"},
    {"Denominacao", "varchar", "2"},
    {"md5", "varchar", "255"},
};

// 13 columns, in declared order.
const ColunaDeclarada kCaixaHst[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"DataEmissao", "date", ""},
    {"DataHoraEmissao", "datetime", ""},
    {"Cliente", "varchar", "60"},
    {"FormaPagamento", "varchar", "40"},
    {"Documento", "varchar", "20"},
    {"NumeroDocumento", "varchar", "30"},
    {"Valor", "double", "16,4"},
    {"Vendedor", "varchar", "30"},
    {"Desconto", "double", "16,4"},
    {"Operador", "varchar", "30"},
    {"NumeroCaixa", "varchar", "2"},
};

// 16 columns, in declared order.
const ColunaDeclarada kApurado[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"NumeroCaixa", "varchar", "2"},
    {"Operador", "varchar", "40"},
    {"Data", "date", ""},
    {"Abertura", "datetime", ""},
    {"Fechamento", "datetime", ""},
    {"Supervisao", "datetime", ""},
    {"OperadorSupervisor", "varchar", "40"},
    {"SaldoSistema", "double", "16,4"},
    {"SaldoOperadora", "double", "16,4"},
    {"DiferencaValor", "double", "16,4"},
    {"ApuradoValor", "double", "16,4"},
    {"DiferencaQtde", "int", ""},
    {"Observacao", "blob", ""},
    // Who closed the drawer: the operator, or a supervisor on her behalf.
    {"OperadorFechamento", "varchar", "40"},
};

// 12 columns, in declared order.
const ColunaDeclarada kApuradoDet[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"NumeroCaixa", "varchar", "2"},
    {"Operador", "varchar", "40"},
    {"Data", "date", ""},
    {"FormaPagamento", "varchar", "40"},
    {"QtdeSistema", "int", ""},
    {"QtdeOperadora", "int", ""},
    {"QtdeDiferenca", "int", ""},
    {"ValorSistema", "double", "16,4"},
    {"ValorOperadora", "double", "16,4"},
    {"ValorDiferenca", "double", "16,4"},
};

// 12 columns, in declared order.
const ColunaDeclarada kApuradoMae[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"Data", "date", ""},
    {"Abertura", "datetime", ""},
    {"Supervisao", "datetime", ""},
    {"OperadorSupervisor", "varchar", "40"},
    {"SaldoSistema", "double", "16,4"},
    {"SaldoOperadora", "double", "16,4"},
    {"DiferencaValor", "double", "16,4"},
    {"ApuradoValor", "double", "16,4"},
    {"DiferencaQtde", "int", ""},
    {"Observacao", "blob", ""},
};

// 10 columns, in declared order.
const ColunaDeclarada kApuradoMaeDet[] = {
    {"Recno", "int", ""},
    {"Empresa", "varchar", "15"},
    {"Data", "date", ""},
    {"FormaPagamento", "varchar", "40"},
    {"QtdeSistema", "int", ""},
    {"QtdeOperadora", "int", ""},
    {"QtdeDiferenca", "int", ""},
    {"ValorSistema", "double", "16,4"},
    {"ValorOperadora", "double", "16,4"},
    {"ValorDiferenca", "double", "16,4"},
};

// 6 columns, in declared order.
const ColunaDeclarada kConvenio[] = {
    {"Recno", "Int", ""},
    {"PlanoSaude", "Varchar", "20"},
    {"Tipo", "Varchar", "20"},
    {"TabelaProcedimento", "Varchar", "30"},
    {"IndiceRelacionado", "Varchar", "30"},
    {"RegraFaturamento", "Varchar", "20"},
};


// Where titles without a type are kept aside: their original record number,
// when they were put aside, then the title's own columns.
const QString kTitulosSemTipo = QStringLiteral("recpagsemtipo");

// Pairs are index name then column list, and each index goes to the kRede class. CriaRecPag calls
// CriarIndice itself because its class depends on the context. Some callers pass Primary as the
// second part; their tables have no column of that name, and there the first part names the
// column, as in ClienteConta for conta.
void indices(const QString& tabela, std::initializer_list<std::pair<const char*, const char*>> lista) {
  for (const auto& [nome, colunas] : lista)
    FormProceda->CriarIndice(kRede, tabela, QString::fromLatin1(nome), QString::fromLatin1(colunas));
}

// Builds one insert per value by filling %1 of the template. Each value is a ready piece of SQL,
// with its own quotes and commas, and must follow the column order of the template:
// 'PESSOAL','FGTS' fills Principal,Secundario. Nothing is escaped here, so the method suits only
// literals written in the code.
QStringList insercoes(const char* modelo, std::initializer_list<const char*> valores) {
  QStringList r;
  // The template is read as Latin-1 and the value as UTF-8, so accented letters may appear in the
  // values but not in the template.
  for (const char* v : valores) r << QString::fromLatin1(modelo).arg(QString::fromUtf8(v));
  return r;
}

// One bank of the seed: its code, its name and the slip layout it prints with. The struct doesn't
// own the layout; several banks point to the same array.
struct BancoSemente {
  const char* codigo;
  const char* nome;
  // Points to the first of 14 numbers. The length isn't carried along, and insercoesBancos reads
  // exactly 14, so each layout needs that many.
  const int* boleto;
};

// Seven top,left pairs in the order of kColunasBanco: payment place, due date, issue date,
// document, value, instruction and complement. Here the due date gets top 23 and left 608, and the
// value gets top 102 and left 569. Swapping two numbers moves a field on the slip without causing
// any SQL error.
const int kBoletoComum[14] = {23, 16, 23, 608, 78, 16, 78, 96, 102, 569, 130, 16, 253, 16};
// Used by code 001 alone.
const int kBoletoBrasil[14] = {5, 11, 5, 560, 68, 11, 68, 96, 102, 560, 120, 11, 248, 11};
// Used by code 409 alone. It is the one layout whose payment place and due date have different
// tops, 21 and 16; in the other two they share one line.
const int kBoletoUnibanco[14] = {21, 9, 16, 520, 76, 9, 76, 142, 100, 490, 134, 11, 245, 11};
// Eight top,left pairs for the cheque, shared by all the seeded banks, in the order of the Cheque
// columns in kColunasBanco. The first pair, 14 and 516, goes to ChequeValorTop and
// ChequeValorLeft; the last, 70 and 74, to the second line of the amount in words.
const int kCheque[16] = {14, 516, 48, 74, 122, 27, 188, 257, 126, 133, 189, 508, 188, 622, 70, 74};

// Order matters where a code repeats. Code 033 is listed twice, so the earlier entry is stored and
// the last one is passed over: 21 entries give 20 rows.
const BancoSemente kBancos[] = {
    {"001", "BANCO DO BRASIL", kBoletoBrasil}, {"356", "REAL", kBoletoComum},
    {"104", "CX ECONOMICA FEDERAL", kBoletoComum}, {"641", "BILBAO VIZCAYA", kBoletoComum},
    {"422", "SAFRA", kBoletoComum}, {"347", "SUDAMERIS", kBoletoComum},
    {"215", "AMERICA DO SUL", kBoletoComum}, {"399", "BAMERINDUS", kBoletoComum},
    {"008", "MERIDIONAL", kBoletoComum}, {"230", "BANDEIRANTES", kBoletoComum},
    {"351", "BOZZANO SIMONSEN", kBoletoComum}, {"033", "BANESPA", kBoletoComum},
    {"028", "BANEB", kBoletoComum}, {"029", "BANERJ", kBoletoComum},
    {"341", "ITAÚ", kBoletoComum}, {"282", "BBC", kBoletoComum},
    {"291", "BCN", kBoletoComum}, {"409", "UNIBANCO", kBoletoUnibanco},
    {"237", "BRADESCO", kBoletoComum}, {"453", "RURAL", kBoletoComum},
    {"033", "SANTANDER", kBoletoComum},
};

// 35 names that must match, one for one, the values insercoesBancos joins: 2 for code and name, 14
// for the slip, 3 in the middle and 16 for the cheque. Recno and ChequeExtensoWidth are columns of
// banco too, but the seed gives them no value.
const char* const kColunasBanco =
    "codigo,descricao,LocalPagamentotop,LocalPagamentoleft,Vencimentotop,Vencimentoleft,DataEmissaotop,"
    "DataEmissaoleft,Documentotop,Documentoleft,Valortop,Valorleft,Instrucaotop,Instrucaoleft,ComplementoTop,"
    "Complementoleft,Atualizado,EmitirLocal,Instrucao,ChequeValorTop,ChequeValorLeft,ChequeExtensoTop,"
    "ChequeExtensoLeft,ChequeNominalTop,ChequeNominalLeft,ChequeCidadeTop,ChequeCidadeLeft,ChequeDiaTop,"
    "ChequeDiaLeft,ChequeMesTop,ChequeMesLeft,ChequeAnoTop,ChequeAnoLeft,ChequeExtenso2Top,ChequeExtenso2Left";

// The seed rows of the banks. The code is the key, so a code listed twice
// is stored once, by its first name.
QStringList insercoesBancos() {
  QStringList r;
  QSet<QString> vistos;
  for (const BancoSemente& b : kBancos) {
    const QString codigo = QString::fromLatin1(b.codigo);
    // Since codigo is the key of banco, a second insert with the same code would clash with the
    // first.
    if (vistos.contains(codigo)) continue;
    vistos.insert(codigo);
    // The name is read as UTF-8 because one of them has an accented letter; the codes are plain
    // digits. The code stays text, which keeps leading zeros: 001 doesn't become 1.
    QStringList v{TextoSql(codigo), TextoSql(QString::fromUtf8(b.nome))};
    // The 14 is the fixed length of every boleto array and must change together with them and with
    // kColunasBanco.
    for (int i = 0; i < 14; ++i) v << QString::number(b.boleto[i]);
    // These three fill Atualizado, EmitirLocal and Instrucao, which stand between the slip and
    // cheque columns. now() goes in unquoted so that the database works out the time when the row
    // is inserted.
    v << QStringLiteral("now()") << QStringLiteral("'F'") << QStringLiteral("''");
    for (int x : kCheque) v << QString::number(x);
    // Both placeholders are filled in one call, so text inserted for %1 isn't searched again for
    // %2.
    r << QStringLiteral("insert into banco (%1) VALUES (%2)").arg(QLatin1String(kColunasBanco), v.join(QLatin1Char(',')));
  }
  return r;
}

}  // namespace

// Pairs each finance table with the method that declares it. A new table needs a line here as well
// as its own method, with the same table name in both. The side table recpagsemtipo has no entry,
// because SepararTitulosSemTipo declares it only when there are titles to move.
void TGenericoDb::declararFinanceiro() {
  Declarar(QStringLiteral("recpag"), &TGenericoDb::CriaRecPag);
  Declarar(QStringLiteral("hstconta"), &TGenericoDb::CriaHstConta);
  Declarar(QStringLiteral("recpageco"), &TGenericoDb::CriaRecPagEco);
  Declarar(QStringLiteral("conta"), &TGenericoDb::CriaConta);
  Declarar(QStringLiteral("ccustop"), &TGenericoDb::CriaCcustop);
  Declarar(QStringLiteral("ccustos"), &TGenericoDb::CriaCcustos);
  Declarar(QStringLiteral("prisec"), &TGenericoDb::CriaPriSec);
  Declarar(QStringLiteral("rateio"), &TGenericoDb::CriaRateio);
  Declarar(QStringLiteral("bordero"), &TGenericoDb::CriaBordero);
  Declarar(QStringLiteral("hstcobra"), &TGenericoDb::CriaHstCobra);
  Declarar(QStringLiteral("ocorreu"), &TGenericoDb::CriaOcorreu);
  Declarar(QStringLiteral("ocorreuhst"), &TGenericoDb::CriaOcorreuHst);
  Declarar(QStringLiteral("banco"), &TGenericoDb::CriaBanco);
  Declarar(QStringLiteral("caixapaf"), &TGenericoDb::CriaCaixaPaf);
  Declarar(QStringLiteral("caixahst"), &TGenericoDb::CriaCaixaHst);
  Declarar(QStringLiteral("apurado"), &TGenericoDb::CriaApurado);
  Declarar(QStringLiteral("apuradodet"), &TGenericoDb::CriaApuradoDet);
  Declarar(QStringLiteral("apuradomae"), &TGenericoDb::CriaApuradoMae);
  Declarar(QStringLiteral("apuradomaedet"), &TGenericoDb::CriaApuradoMaeDet);
  Declarar(QStringLiteral("convenio"), &TGenericoDb::CriaConvenio);
}

// Declares the ledger, then its indexes, and only then touches its rows, since the separation and
// the update need the table in place. It is the one method of the finance group that uses its
// context.
void TGenericoDb::CriaRecPag(QObject* contexto) {
  TFormProceda& p = *FormProceda;
  // The class is worked out once and used for the table, the indexes and the connection, so they
  // all refer to the same database. A fixed kRede in one of these calls could split the work
  // between two databases.
  const QString classe = ClassePorContexto(contexto);
  TConexao* conexao = p.ConexaoDaClasse(classe);
  DeclararTabela(classe, QStringLiteral("recpag"), kRecPag);
  p.CriarIndice(classe, QStringLiteral("recpag"), QStringLiteral("Documento"), QStringLiteral("Documento"));
  // The credit checks sum a customer's titles of some kinds on every posted line.
  p.CriarIndice(classe, QStringLiteral("recpag"), QStringLiteral("ClienteTipo"), QStringLiteral("Cliente,Tipo"));
  // The kind normalisation of older titles reads the kind and the payment
  // from the index alone.
  p.CriarIndice(classe, QStringLiteral("recpag"), QStringLiteral("TipoPagamento"),
                QStringLiteral("Tipo,DataPagamento,ValorReal"));
  // The bank statement reads one account's titles by payment date.
  p.CriarIndice(classe, QStringLiteral("recpag"), QStringLiteral("ContaPagamento"),
                QStringLiteral("ClienteConta,DataPagamento"));
  // The settlement from a bank return reads an account's numbered titles.
  p.CriarIndice(classe, QStringLiteral("recpag"), QStringLiteral("ContaNumero"),
                QStringLiteral("ClienteConta,NumeroDocumento"));
  // The sales statement reads the titles issued in a period.
  p.CriarIndice(classe, QStringLiteral("recpag"), QStringLiteral("DataDocumento"), QStringLiteral("DataDocumento"));
  // Archiving reads a period's titles by payment date.
  p.CriarIndice(classe, QStringLiteral("recpag"), QStringLiteral("DataPagamento"), QStringLiteral("DataPagamento"));
  // Runs before the update below, so titles moved aside keep their original null values instead of
  // being filled in first. Its count isn't needed here, and a failure inside it doesn't stop the
  // declaration.
  SepararTitulosSemTipo(classe);
  // Fills both columns on rows whose valororiginal is null: a title of 150 due on 10 May gets 150
  // as its original value and 10 May as its accrual date. A row that already has valororiginal is
  // left alone, even with datacompetencia null. Once filled, a row isn't matched again, so
  // repeating the call is harmless; if valorprevisto is null too, it goes on matching.
  ExecutaSqlSemReplicacao(QStringLiteral("update recpag set valororiginal=valorprevisto,datacompetencia=datavencimento "
                                         "where valororiginal is null"),
                          conexao);
}

// Moves the ledger titles with a null type to recpagsemtipo and returns how many the first query
// listed. Zero means there were none, the query couldn't be opened, or the move failed and was
// undone; the caller can't tell these apart. An empty type isn't null, so such a title stays in
// the ledger.
int TGenericoDb::SepararTitulosSemTipo(const QString& classe) {
  TFormProceda& p = *FormProceda;
  TConexao* conexao = p.ConexaoDaClasse(classe);
  TConsulta q;
  if (!p.AbreQuery(q, conexao, QStringLiteral("select recno from recpag where tipo is null"), false) || q.Eof())
    return 0;
  // The record numbers are collected up front because the copy, the removal and the final log
  // entry all work from this one list. It can't be empty here, as the test above has already
  // returned, so the "in" list below always has a number.
  QStringList recnos;
  for (q.First(); !q.Eof(); q.Next()) recnos << q.Fields(0).AsString();

  // The side table has its own Recno, so the number the title had in the ledger is kept in
  // RecnoOrigem. With the 27 other ledger columns that makes 30.
  std::vector<ColunaDeclarada> colunas{{"Recno", "int", ""}, {"RecnoOrigem", "int", ""}, {"Separado", "datetime", ""}};
  QStringList nomes;
  // The columns come from kRecPag itself, so a column added to the ledger also reaches the side
  // table and the copy. nomes holds just the shared names, without the three added above.
  for (const ColunaDeclarada& c : kRecPag) {
    // Copying this one would declare Recno twice and put the ledger's number in the side table's
    // own key column.
    if (QLatin1String(c.nome) == QLatin1String("Recno")) continue;
    colunas.push_back(c);
    nomes << QString::fromLatin1(c.nome);
  }
  // Comes before the transaction, so the insert has a table to write to, and after the early
  // return, so a ledger with no such titles doesn't create it.
  DeclararTabela(classe, kTitulosSemTipo, colunas.data(), colunas.size());

  // Copy and removal go together or not at all; a title leaves the ledger
  // only when its copy was stored.
  const QString lista = nomes.join(QLatin1Char(','));
  // For records 7 and 12 this gives " where tipo is null and recno in (7,12)". The list keeps out
  // titles that lost their type after the query, which wouldn't be in the log; the type test
  // leaves in the ledger a listed title that was given a type before the copy.
  const QString onde = QStringLiteral(" where tipo is null and recno in (") + recnos.join(QLatin1Char(',')) +
                       QLatin1Char(')');
  // The insert must come first: after the delete its select would find nothing. The same column
  // list fills both the insert and the select, so each value lands in the column of its own name.
  const QString comandos[] = {
      QStringLiteral("insert into %1 (RecnoOrigem,Separado,%2) select recno,now(),%2 from recpag")
              .arg(kTitulosSemTipo, lista) +
          onde,
      QStringLiteral("delete from recpag") + onde};
  // Remembers the statement being run, for the log. It stays null if opening the transaction
  // fails, and the log then says "start transaction"; if the confirmation fails, it still points
  // to the delete.
  const QString* atual = nullptr;
  try {
    // Declared inside the try so that it is destroyed before the catch body runs. Moving it
    // outside would keep it alive while the event is logged.
    TTransacao transacao(*conexao);
    for (const QString& sql : comandos) {
      atual = &sql;
      conexao->Executar(sql);
    }
    transacao.Confirmar();
  } catch (const ErroBanco& e) {
    // Logged once the transaction is undone, outside it.
    p.RegistrarEvento(QStringLiteral("Sql sem repl Rede"),
                      (atual ? *atual : QStringLiteral("start transaction")) + QStringLiteral("\r\n") + e.Mensagem);
    return 0;
  }
  // Reached only after the confirmation, so the log never lists titles that are still in the
  // ledger. The record numbers are those found in RecnoOrigem.
  p.RegistraLog(QStringLiteral("Títulos sem tipo"),
                QStringLiteral("Títulos de recpag sem tipo guardados em %1, recno: %2")
                    .arg(kTitulosSemTipo, recnos.join(QLatin1Char(','))));
  return int(recnos.size());
}

// Builds the archive's columns from kRecPag instead of keeping a list, so a column added to the
// ledger appears here too. The cost centres go from 40 characters to 30. Code that copies rows
// between the two tables should name the columns, because their order differs.
void TGenericoDb::CriaHstConta(QObject*) {
  // The ledger's archive keeps the machine after the document and its
  // older, narrower cost-centre columns.
  const auto colunas = ColunasDerivadas(kRecPag, {{"Maquina", "Documento"}},
                                        {{"Recno", "0"}, {"CustoSecundario", "30"}, {"CustoPrincipal", "30"}});
  DeclararTabela(kRede, QStringLiteral("hstconta"), colunas.data(), colunas.size());
  indices(QStringLiteral("hstconta"), {{"DaTaVencimento", "DaTaVencimento"},
                                       {"DataPagamento", "DataPagamento"},
                                       {"Cliente", "Cliente"},
                                       {"Documento", "Documento"},
                                       {"NumeroDocumento", "NumeroDocumento"}});
}

// Has the 28 ledger columns plus status, quem, quando and alteracao. Unlike hstconta, its list is
// written out separately and in another order, so a change to kRecPag has to be repeated in
// kRecPagEco.
void TGenericoDb::CriaRecPagEco(QObject*) {
  DeclararTabela(kRede, QStringLiteral("recpageco"), kRecPagEco);
  indices(QStringLiteral("recpageco"), {{"DocumentoAuxiliar", "DocumentoAuxiliar"}});
}

// Declares the accounts, then either seeds the first one or repairs the existing ones, never both
// in one call.
void TGenericoDb::CriaConta(QObject*) {
  DeclararTabela(kRede, QStringLiteral("conta"), kConta);
  indices(QStringLiteral("conta"), {{"ClienteConta", "Primary"}});
  // A new shop's drawer comes as the clean-up below leaves every account:
  // active and of a natural person, or the lists of active accounts
  // (ativa<>'N') would miss it until the next start.
  if (SemearSeVazia(QStringLiteral("conta"), QStringLiteral("clienteconta"),
                    {QStringLiteral("insert into conta (clienteconta,tipo,limite,ativa,tipoinscricao) VALUES "
                                    "('CAIXA','C','0','S','F')")}))
    return;
  // Each column is repaired under its own condition: an account with an empty ativa and a filled
  // tipo gets 'S' in the first and keeps the second. Both empty text and null count as missing,
  // and an account marked 'N' is not touched.
  QList<CorrecaoColuna> vazias;
  for (const auto& [coluna, valor] :
       {std::pair{"ativa", "'S'"}, std::pair{"tipoinscricao", "'F'"}, std::pair{"tipo", "'C'"}})
    vazias.append({QLatin1String(coluna), QLatin1String(valor),
                   QStringLiteral("%1='' or %1 is null").arg(QLatin1String(coluna))});
  ExecutaSqlSemReplicacao(CorrecaoDeColunas(QStringLiteral("conta"), vazias));
}

namespace {
// The clean-up of a cost-centre table, run at every declaration.
void limparCentro(const QString& tabela) {
  // Turns null into empty text in three columns. An ativo that is already empty stays empty; it
  // isn't made active, as it would be in conta.
  QList<CorrecaoColuna> nulas;
  for (const char* coluna : {"empresa", "ativo", "codigo"})
    nulas.append(
        {QLatin1String(coluna), QStringLiteral("''"), QStringLiteral("%1 is null").arg(QLatin1String(coluna))});
  ExecutaSqlSemReplicacao(CorrecaoDeColunas(tabela, nulas));
}
}  // namespace

// The seed gives no empresa or codigo, so the clean-up comes after it and catches any nulls the
// new rows were left with. Unlike CriaConta, this method goes on to the clean-up whether or not it
// seeded.
void TGenericoDb::CriaCcustop(QObject*) {
  DeclararTabela(kRede, QStringLiteral("ccustop"), kCcustop);
  indices(QStringLiteral("ccustop"), {{"Descricao", "Primary"}});
  SemearSeVazia(QStringLiteral("ccustop"), QStringLiteral("descricao"),
                insercoes("insert into ccustop (descricao,ativo,tipox) VALUES (%1)",
                          {"'ADMINISTRATIVO','S','D'", "'PESSOAL','S','D'", "'DESPESAS','S','D'", "'COMPRAS','S','D'",
                           "'COMERCIAL','S','R'", "'VENDAS','S','R'"}));
  limparCentro(QStringLiteral("ccustop"));
}

// Works like CriaCcustop, with the same order of seed and clean-up. The descriptions seeded here
// are the ones CriaPriSec links to a main centre; COMPRA and FRETE start without a link.
void TGenericoDb::CriaCcustos(QObject*) {
  DeclararTabela(kRede, QStringLiteral("ccustos"), kCcustos);
  indices(QStringLiteral("ccustos"), {{"Descricao", "Primary"}});
  SemearSeVazia(QStringLiteral("ccustos"), QStringLiteral("descricao"),
                insercoes("insert into ccustos (descricao,ativo,tipox) VALUES (%1)",
                          {"'ALUGUEL','S','D'", "'COMPRA','S','D'", "'FRETE','S','D'", "'TELEFONE','S','D'",
                           "'ELETRICIDADE','S','D'", "'FGTS','S','D'", "'INSS','S','D'", "'FERIAS','S','D'",
                           "'SALARIO','S','D'", "'VENDA DE PRODUTOS','S','R'", "'SERVICOS PRESTADOS','S','A'"}));
  limparCentro(QStringLiteral("ccustos"));
}

// Links main and secondary centres by their text, not by number, so a seeded name changed in
// ccustop or ccustos must be changed here too. One main centre has many rows, PESSOAL four of
// them, so neither index can demand unique values.
void TGenericoDb::CriaPriSec(QObject*) {
  DeclararTabela(kRede, QStringLiteral("prisec"), kPriSec);
  indices(QStringLiteral("prisec"), {{"Principal", "Principal"}, {"Secundario", "Secundario"}});
  // Emptiness is checked on recno, as neither of the other two columns identifies a row on its
  // own.
  SemearSeVazia(QStringLiteral("prisec"), QStringLiteral("recno"),
                insercoes("insert into prisec (Principal,Secundario) VALUES (%1)",
                          {"'ADMINISTRATIVO','ALUGUEL'", "'ADMINISTRATIVO','TELEFONE'", "'ADMINISTRATIVO','ELETRICIDADE'",
                           "'PESSOAL','FGTS'", "'PESSOAL','INSS'", "'PESSOAL','FERIAS'", "'PESSOAL','SALARIO'",
                           "'VENDAS','VENDA DE PRODUTOS'", "'COMERCIAL','SERVICOS PRESTADOS'"}));
}

// Percentual keeps two decimals, so a share of one third is stored as 33.33 and three of them add
// up to 99.99.
void TGenericoDb::CriaRateio(QObject*) { DeclararTabela(kRede, QStringLiteral("rateio"), kRateio); }

void TGenericoDb::CriaBordero(QObject*) {
  DeclararTabela(kRede, QStringLiteral("bordero"), kBordero);
  // Empresa leads the index, so it serves searches by company, or by company and document, but not
  // by document alone.
  indices(QStringLiteral("bordero"), {{"EmpDoc", "Empresa,Documento"}});
}

void TGenericoDb::CriaHstCobra(QObject*) { DeclararTabela(kRede, QStringLiteral("hstcobra"), kHstCobra); }
void TGenericoDb::CriaOcorreu(QObject*) { DeclararTabela(kRede, QStringLiteral("ocorreu"), kOcorreu); }
// Has the columns of ocorreu except DataHoraRetornar and marca, so a copy between the two must
// name its columns.
void TGenericoDb::CriaOcorreuHst(QObject*) { DeclararTabela(kRede, QStringLiteral("ocorreuhst"), kOcorreuHst); }

void TGenericoDb::CriaBanco(QObject*) {
  DeclararTabela(kRede, QStringLiteral("banco"), kBanco);
  indices(QStringLiteral("banco"), {{"Codigo", "Primary"}, {"BancoDescricao", "descricao"}});
  // The list of inserts is built on every call, before SemearSeVazia can look at the table; only
  // running it depends on the table being empty.
  SemearSeVazia(QStringLiteral("banco"), QStringLiteral("codigo"), insercoesBancos());
}

// Shares 11 columns with caixahst. It leaves out Cliente and NumeroDocumento and adds eight of its
// own, from NumeroFabricacao to md5.
void TGenericoDb::CriaCaixaPaf(QObject*) { DeclararTabela(kRede, QStringLiteral("caixapaf"), kCaixaPaf); }
void TGenericoDb::CriaCaixaHst(QObject*) {
  DeclararTabela(kRede, QStringLiteral("caixahst"), kCaixaHst);
  // Brought back by a period of issue dates.
  IndiceTabela(kRede, QStringLiteral("caixahst"), "CaixaData", "DataEmissao");
  // Newest issue date first and, within one day, the lowest recno first. A query has to ask for
  // this same mix of directions, or its exact reverse, to read the rows already sorted.
  IndiceTabela(kRede, QStringLiteral("caixahst"), "CaixaRecentes", "DataEmissao desc,recno");
}
void TGenericoDb::CriaApurado(QObject*) { DeclararTabela(kRede, QStringLiteral("apurado"), kApurado); }
void TGenericoDb::CriaApuradoDet(QObject*) { DeclararTabela(kRede, QStringLiteral("apuradodet"), kApuradoDet); }
// Has the columns of apurado without those tied to one drawer: NumeroCaixa, Operador, Fechamento
// and OperadorFechamento.
void TGenericoDb::CriaApuradoMae(QObject*) { DeclararTabela(kRede, QStringLiteral("apuradomae"), kApuradoMae); }
// Like apuradodet without NumeroCaixa and Operador, so a row stands for a company, a day and a
// payment form, not for one drawer.
void TGenericoDb::CriaApuradoMaeDet(QObject*) {
  DeclararTabela(kRede, QStringLiteral("apuradomaedet"), kApuradoMaeDet);
}

void TGenericoDb::CriaConvenio(QObject*) {
  DeclararTabela(kRede, QStringLiteral("convenio"), kConvenio);
  // Adds a single private-patient plan, and only when the table has no rows, so plans the user has
  // entered are never mixed with it later.
  SemearSeVazia(QStringLiteral("convenio"), QStringLiteral("PlanoSaude"),
                {QStringLiteral("insert into convenio (PlanoSaude,Tipo,TabelaProcedimento,IndiceRelacionado,"
                                "RegraFaturamento)   VALUES ('PARTICULAR','CLINICA','PARTICULAR','PARTICULAR',"
                                "'PAGAR REALIZADO')")});
}
