// Lookup tables that registers and documents pick values from, most of them
// seeded with a first set of rows while empty: states with their ICMS rates,
// countries, marital states, postal codes, street types, the twelve value
// lists of the production module, holidays, collection occurrences and the
// generic situation list.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include "shared/proceda.h"

namespace {

// In a MySQL double the first width number counts all digits and the second those after the point.
// IcmsVenda at 8,2 therefore reaches 999999.99, while IcmsSubstituicao and Mva at 16,7 keep seven
// decimals and leave nine digits before the point.
const ColunaDeclarada kEstado[] = {
    {"Recno", "int", ""},
    {"Codigo", "varchar", "2"},
    {"Descricao", "varchar", "40"},
    {"IcmsVenda", "double", "8,2"},
    {"IcmsCompra", "double", "8,2"},
    {"IcmsSubstituicao", "double", "16,7"},  // rates of 10 and above must fit
    {"MargemLucroPresumida", "double", "8,2"},
    {"Mva", "double", "16,7"},
};

// The code may stay unset: the seed of this table fills the pais column alone.
const ColunaDeclarada kPais[] = {
    {"Recno", "int", ""},
    {"codigo", "varchar", "5"},
    {"pais", "varchar", "50"},
};

const ColunaDeclarada kCivil[] = {
    {"Recno", "int", ""},
    {"Descricao", "varchar", "25"},
};

// Uf has the width of estado.Codigo and TipoLogradouro that of logradouro.logradouro, so a value
// picked from either table fits here whole. Widen them together. The nine characters of cep hold
// eight digits and the hyphen.
const ColunaDeclarada kCep[] = {
    {"Recno", "int", ""},
    {"cep", "varchar", "9"},
    {"TipoLogradouro", "varchar", "10"},
    {"Uf", "char", "2"},
    {"Cidade", "varchar", "30"},
    {"Bairro", "varchar", "30"},
    {"Logradouro", "varchar", "60"},
};

const ColunaDeclarada kLogradouro[] = {
    {"Recno", "int", ""},
    {"logradouro", "varchar", "10"},
};

const ColunaDeclarada kFeriado[] = {
    {"Recno", "int", ""},
    {"DataFeriado", "date", ""},
    {"Descricao", "varchar", "40"},
};

const ColunaDeclarada kTabOco[] = {
    {"Recno", "int", ""},
    {"Ocorrencia", "varchar", "40"},
};

const ColunaDeclarada kSituacao[] = {
    {"Recno", "int", ""},
    {"Situacao", "varchar", "30"},
};

// The twelve value lists of the production module share their columns.
const ColunaDeclarada kTitulo[] = {
    {"Recno", "int", ""},
    {"Descricao", "varchar", "20"},
};

// States with their sales and purchase ICMS rates; FN (Fernando de Noronha)
// and EX (abroad) beside the federal units.
const char* const kEstados[][4] = {
    {"AM", "AMAZONAS", "12", "0"},
    {"PA", "PARÁ", "12", "0"},
    {"AC", "ACRE", "12", "0"},
    {"RO", "RONDÔNIA", "12", "0"},
    {"RR", "RORAIMA", "12", "0"},
    {"AP", "AMAPÁ", "12", "0"},
    {"MA", "MARANHÃO", "12", "0"},
    {"PI", "PIAUÍ", "12", "0"},
    {"CE", "CEARÁ", "12", "0"},
    {"RN", "RIO GRANDE DO NORTE", "12", "0"},
    {"PB", "PARAÍBA", "12", "0"},
    {"PE", "PERNAMBUCO", "12", "0"},
    {"AL", "ALAGOAS", "12", "0"},
    {"FN", "FERNANDO DE NORONHA", "12", "0"},
    {"SE", "SERGIPE", "12", "0"},
    {"BA", "BAHIA", "17", "0"},
    {"TO", "TOCANTINS", "17", "0"},
    {"RJ", "RIO DE JANEIRO", "12", "0"},
    {"SP", "SÃO PAULO", "12", "7"},
    {"MG", "MINAS GERAIS", "12", "0"},
    {"ES", "ESPÍRITO SANTO", "12", "0"},
    {"PR", "PARANÁ", "12", "0"},
    {"SC", "SANTA CATARINA", "12", "0"},
    {"RS", "RIO GRANDE DO SUL", "12", "0"},
    {"DF", "DISTRITO FEDERAL", "12", "0"},
    {"GO", "GOIÁS", "12", "7"},
    {"MT", "MATO GROSSO", "12", "0"},
    {"MS", "MATO GROSSO DO SUL", "12", "0"},
    {"EX", "EXTERIOR", "12", "0"},
};

// The longest text, TELEFONE NÃO PERTENCE AO DEVEDOR, has 32 characters and fits the 40 of
// Ocorrencia. A new entry must stay within that width.
const char* const kOcorrencias[] = {
    "CARTA VOLTOU", "CARTEIRA EXTERNA", "CLIENTE RETORNOU A LIGAÇÃO", "DEIXAMOS RECADO", "DEVEDOR ALEGA",
    "DEVEDOR DESEMPREGADO", "DEVEDOR PEDE PRAZO", "DEVEDOR PROPÕE", "EMITIDA CARTA 1. AVISO",
    "EMITIDA CARTA 2. AVISO", "EMITIDA CARTA 3. AVISO", "EMITIDA CARTA 4. AVISO", "EMPRESA EM CONCORDATA",
    "EM NEGOCIAÇÃO", "JUDICIAL", "NEGA DÉBITO", "NEGOCIADO", "SEM PREVISÃO DE NEGOCIAÇÃO", "SEM CONTATO",
    "TELEFONE FORA DE SERVIÇO", "TELEFONE NÃO ATENDE", "TELEFONE NÃO PERTENCE AO DEVEDOR", "PAGAMENTO PARCIAL",
    "PROPOSTA NEGADA", "TÍTULO PAGO", "TÍTULO RENEGOCIADO",
};


// One-value seed rows of a table.
QList<QStringList> umValorPorLinha(std::initializer_list<const char*> valores) {
  QList<QStringList> linhas;
  // Each value is wrapped in a list of its own because a row is a list of columns: {"Rua", "Trav",
  // "Av"} becomes three rows of one column, not one row of three. fromUtf8 copies the text, so the
  // rows do not depend on the caller's literals.
  for (const char* v : valores) linhas << QStringList{QString::fromUtf8(v)};
  return linhas;
}

// The class comes from the caller's context, not from the fixed kRede of the other tables here, so
// the same list can be declared in different databases. The twelve lists differ in their table
// name alone.
void declararTitulo(QObject* contexto, const char* tabela) {
  DeclararTabela(ClassePorContexto(contexto), QLatin1String(tabela), kTitulo);
}

}  // namespace

// Pairs each table name, in lower case, with the member that declares it. The members share one
// signature so that their pointers have one type, which is why those with no use for the context
// still take it, unnamed. A new table needs its columns, its member and a line here.
void TGenericoDb::declararConsulta() {
  Declarar(QStringLiteral("estado"), &TGenericoDb::CriaEstado);
  Declarar(QStringLiteral("pais"), &TGenericoDb::CriaPais);
  Declarar(QStringLiteral("civil"), &TGenericoDb::CriaCivil);
  Declarar(QStringLiteral("cep"), &TGenericoDb::CriaCep);
  Declarar(QStringLiteral("logradouro"), &TGenericoDb::CriaLogradouro);
  Declarar(QStringLiteral("titulo01"), &TGenericoDb::CriaTitulo01);
  Declarar(QStringLiteral("titulo02"), &TGenericoDb::CriaTitulo02);
  Declarar(QStringLiteral("titulo03"), &TGenericoDb::CriaTitulo03);
  Declarar(QStringLiteral("titulo04"), &TGenericoDb::CriaTitulo04);
  Declarar(QStringLiteral("titulo05"), &TGenericoDb::CriaTitulo05);
  Declarar(QStringLiteral("titulo06"), &TGenericoDb::CriaTitulo06);
  Declarar(QStringLiteral("titulo07"), &TGenericoDb::CriaTitulo07);
  Declarar(QStringLiteral("titulo08"), &TGenericoDb::CriaTitulo08);
  Declarar(QStringLiteral("titulo09"), &TGenericoDb::CriaTitulo09);
  Declarar(QStringLiteral("titulo10"), &TGenericoDb::CriaTitulo10);
  Declarar(QStringLiteral("titulo11"), &TGenericoDb::CriaTitulo11);
  Declarar(QStringLiteral("titulo12"), &TGenericoDb::CriaTitulo12);
  Declarar(QStringLiteral("feriado"), &TGenericoDb::CriaFeriado);
  Declarar(QStringLiteral("taboco"), &TGenericoDb::CriaTabOco);
  Declarar(QStringLiteral("situacao"), &TGenericoDb::CriaSituacao);
}

// The order matters: the table is declared, then its keys, and the rows come last, so that they
// enter a table already complete.
void TGenericoDb::CriaEstado(QObject*) {
  DeclararTabela(kRede, QStringLiteral("estado"), kEstado);
  // With Primary the column stands third and the word fourth, whereas an ordinary index gives its
  // name and then its columns. As primary key, Codigo admits each state code once, so the codes in
  // kEstados must stay distinct.
  FormProceda->CriarIndice(kRede, QStringLiteral("estado"), QStringLiteral("Codigo"), QStringLiteral("Primary"));
  FormProceda->CriarIndice(kRede, QStringLiteral("estado"), QStringLiteral("Descricao"), QStringLiteral("Descricao"));
  QList<QStringList> estados;
  // Code and rates are plain ASCII, but the names carry accents and must be read as UTF-8. Read as
  // Latin-1, the Á of PARÁ, two bytes long, would turn into two wrong characters.
  for (const auto& e : kEstados)
    estados << QStringList{QLatin1String(e[0]), QString::fromUtf8(e[1]), QLatin1String(e[2]), QLatin1String(e[3])};
  // The column list must follow the order of the four values in a kEstados row: SP gives SP, SÃO
  // PAULO, 12 for sales and 7 for purchases. The substitution rate, the presumed margin and Mva
  // are not seeded.
  SemearTabela(QStringLiteral("estado"), QStringLiteral("codigo"),
               QStringLiteral("insert into estado (codigo,descricao,IcmsVenda,IcmsCompra)VALUES "), estados);
}

void TGenericoDb::CriaPais(QObject*) {
  DeclararTabela(kRede, QStringLiteral("pais"), kPais);
  // Table and column share the name pais; the first argument is the table and the second the
  // column.
  SemearTabela(QStringLiteral("pais"), QStringLiteral("pais"), QStringLiteral("insert into pais (pais) VALUES "),
               umValorPorLinha({"BRASIL", "JAPÃO", "ANGOLA"}));
}

void TGenericoDb::CriaCivil(QObject*) {
  DeclararTabela(kRede, QStringLiteral("civil"), kCivil);
  SemearTabela(QStringLiteral("civil"), QStringLiteral("descricao"),
               QStringLiteral("insert into civil (descricao) VALUES "),
               umValorPorLinha({"CASADO", "SOLTEIRO", "DESQUITADO", "VIUVO", "OUTROS"}));
}

// Gets no seed rows, so postal codes have to come from elsewhere.
void TGenericoDb::CriaCep(QObject*) {
  DeclararTabela(kRede, QStringLiteral("cep"), kCep);
  FormProceda->CriarIndice(kRede, QStringLiteral("cep"), QStringLiteral("cep"), QStringLiteral("cep"));
  // Lets addresses be found by district when the postal code is not known.
  FormProceda->CriarIndice(kRede, QStringLiteral("cep"), QStringLiteral("bairro"), QStringLiteral("bairro"));
}

void TGenericoDb::CriaLogradouro(QObject*) {
  DeclararTabela(kRede, QStringLiteral("logradouro"), kLogradouro);
  // These are the short forms as documents will show them, in mixed case, unlike the upper-case
  // seeds of the other tables. They must fit ten characters.
  SemearTabela(QStringLiteral("logradouro"), QStringLiteral("logradouro"),
               QStringLiteral("insert into logradouro (logradouro) VALUES "), umValorPorLinha({"Rua", "Trav", "Av"}));
}

// The twelve members differ in the number alone. They exist one by one because a registered
// pointer receives the context but not the table name, so each has to supply its own. None of them
// seeds rows.
void TGenericoDb::CriaTitulo01(QObject* contexto) { declararTitulo(contexto, "Titulo01"); }
void TGenericoDb::CriaTitulo02(QObject* contexto) { declararTitulo(contexto, "Titulo02"); }
void TGenericoDb::CriaTitulo03(QObject* contexto) { declararTitulo(contexto, "Titulo03"); }
void TGenericoDb::CriaTitulo04(QObject* contexto) { declararTitulo(contexto, "Titulo04"); }
void TGenericoDb::CriaTitulo05(QObject* contexto) { declararTitulo(contexto, "Titulo05"); }
void TGenericoDb::CriaTitulo06(QObject* contexto) { declararTitulo(contexto, "Titulo06"); }
void TGenericoDb::CriaTitulo07(QObject* contexto) { declararTitulo(contexto, "Titulo07"); }
void TGenericoDb::CriaTitulo08(QObject* contexto) { declararTitulo(contexto, "Titulo08"); }
void TGenericoDb::CriaTitulo09(QObject* contexto) { declararTitulo(contexto, "Titulo09"); }
void TGenericoDb::CriaTitulo10(QObject* contexto) { declararTitulo(contexto, "Titulo10"); }
void TGenericoDb::CriaTitulo11(QObject* contexto) { declararTitulo(contexto, "Titulo11"); }
void TGenericoDb::CriaTitulo12(QObject* contexto) { declararTitulo(contexto, "Titulo12"); }

// Starts without rows: holidays are left to be entered. DataFeriado is a plain date, so a holiday
// has no time of day.
void TGenericoDb::CriaFeriado(QObject*) { DeclararTabela(kRede, QStringLiteral("feriado"), kFeriado); }

void TGenericoDb::CriaTabOco(QObject*) {
  DeclararTabela(kRede, QStringLiteral("tabOco"), kTabOco);
  FormProceda->CriarIndice(kRede, QStringLiteral("taboco"), QStringLiteral("Ocorrencia"), QStringLiteral("Ocorrencia"));
  QList<QStringList> ocorrencias;
  // Builds the same one-column rows as umValorPorLinha, which cannot be called here: it takes an
  // initializer list, and a named array does not convert to one.
  for (const char* o : kOcorrencias) ocorrencias << QStringList{QString::fromUtf8(o)};
  SemearTabela(QStringLiteral("taboco"), QStringLiteral("ocorrencia"),
               QStringLiteral("insert into taboco (Ocorrencia) VALUES "), ocorrencias);
}

// Neither seed nor index is asked for here; the situation list starts with no rows.
void TGenericoDb::CriaSituacao(QObject*) { DeclararTabela(kRede, QStringLiteral("situacao"), kSituacao); }
