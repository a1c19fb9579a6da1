// Recruitment and training: curricula with their situations, courses,
// certification tests and training material, kept only in the in-house
// module while the Internet answers; the courses a person took and a city
// hall's selection process (positions, candidates, exam rooms and grades),
// kept in every module. All in the network database.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// curriculo
const ColunaDeclarada kCurriculo[] = {
    {"Recno", "int", ""}, {"Nome", "varchar", "100"}, {"Bairro", "varchar", "30"},
    {"CandidatoVaga", "varchar", "30"}, {"PretensaoSalarial", "double", "12,2"}, {"datahora", "datetime", ""},
    {"Sexo", "varchar", "1"}, {"Civil", "varchar", "25"}, {"grauEscolaridade", "varchar", "25"},
    {"Endereco", "varchar", "60"}, {"Numero", "varchar", "10"}, {"CEP", "varchar", "12"},
    {"pais", "varchar", "50"}, {"estado", "varchar", "40"}, {"Cidade", "varchar", "60"},
    {"telefoneResidencial", "varchar", "40"}, {"telefoneComercial", "varchar", "40"},
    {"telefonecelular", "varchar", "40"}, {"emailprincipal", "varchar", "100"},
    {"emailsecundario", "varchar", "100"}, {"CandidatoNascimento", "date", ""}, {"senha", "varchar", "20"},
    {"Idioma1", "varchar", "20"}, {"idioma2", "varchar", "20"}, {"idioma3", "varchar", "20"},
    {"CursandoNome", "varchar", "30"}, {"CursandoIniciou", "date", ""}, {"Cursandoconclusao", "date", ""},
    {"Emprego1nome", "varchar", "60"}, {"Emprego1telefone", "varchar", "30"},
    {"Emprego1contato", "varchar", "50"}, {"Emprego1admissao", "date", ""}, {"Emprego1demissao", "date", ""},
    {"Emprego1motivo", "text", ""}, {"Emprego2nome", "varchar", "60"}, {"Emprego2telefone", "varchar", "30"},
    {"Emprego2contato", "varchar", "50"}, {"Emprego2admissao", "date", ""}, {"Emprego2demissao", "date", ""},
    {"Emprego2motivo", "text", ""}, {"Emprego3nome", "varchar", "60"}, {"Emprego3telefone", "varchar", "30"},
    {"Emprego3contato", "varchar", "50"}, {"Emprego3admissao", "date", ""}, {"Emprego3demissao", "date", ""},
    {"Emprego3motivo", "text", ""}, {"CarteiraHabilitacao", "varchar", "1"}, {"Observacoes", "text", ""},
    {"EmpregoAtualnome", "varchar", "60"}, {"EmpregoAtualtelefone", "varchar", "30"},
    {"EmpregoAtualcontato", "varchar", "50"}, {"EmpregoAtualadmissao", "date", ""},
    {"EmpregoAtualOcupacao", "text", ""}, {"DisponibilidadeViajar", "varchar", "1"},
    {"emailenviado", "varchar", "1"}, {"funcao", "varchar", "30"}, {"Tipo", "varchar", "30"},
    {"id_Situacao", "int", ""}, {"talcorandamento", "text", ""},
};

// curriculosituacao
const ColunaDeclarada kCurriculosituacao[] = {
    {"Recno", "Int", ""}, {"descricao", "varchar", "30"},
};

// treinamento
const ColunaDeclarada kTreinamento[] = {
    {"Recno", "int", ""}, {"Data", "date", ""}, {"Titulo", "varchar", "50"}, {"Modulo", "varchar", "30"},
    {"versao", "varchar", "10"}, {"conteudobasico", "text", ""},
};

// prova
const ColunaDeclarada kProva[] = {
    {"Recno", "int", ""}, {"Data", "date", ""}, {"Titulo", "varchar", "50"}, {"Modulo", "varchar", "30"},
    {"versao", "varchar", "10"}, {"conteudo", "text", ""}, {"resposta", "text", ""},
};

// curso
const ColunaDeclarada kCurso[] = {
    {"Recno", "Int", ""}, {"Titulo", "varchar", "50"}, {"Revisao", "varchar", "10"},
    {"DataRevisao", "date", ""}, {"script", "longblob", ""}, {"Imagem", "Blob", ""},
};

// cursos
const ColunaDeclarada kCursos[] = {
    {"recno", "int", ""}, {"Nome", "varchar", "60"}, {"Cursos", "varchar", "30"},
    {"Realizada", "datetime", ""}, {"Duracao", "varchar", "20"},
};

// prefeituracargo
const ColunaDeclarada kPrefeituraCargo[] = {
    {"Recno", "Int", ""}, {"codigo", "varchar", "3"}, {"descricao", "varchar", "100"}, {"alocar", "int", ""},
    {"alocado", "int", ""},
};

// prefeituracadastro
const ColunaDeclarada kPrefeituraCadastro[] = {
    {"Recno", "Int", ""}, {"inscricao", "varchar", "20"}, {"nome", "varchar", "150"},
    {"identidade", "varchar", "25"}, {"cargo", "varchar", "3"}, {"nascimento", "date", ""},
    {"descricaocargo", "varchar", "100"}, {"Predio", "varchar", "100"}, {"sala", "varchar", "20"},
    {"nota", "double", "7,2"}, {"qtde", "int", ""},
};

// prefeituralocalprova
const ColunaDeclarada kPrefeituraLocalProva[] = {
    {"Recno", "Int", ""}, {"Predio", "varchar", "100"}, {"sala", "varchar", "20"},
    {"cadeirastotal", "int", ""}, {"cadeirasalocadas", "int", ""},
};

// prefeituraresultadoprova
const ColunaDeclarada kPrefeituraResultadoProva[] = {
    {"Recno", "Int", ""}, {"inscricao", "varchar", "20"}, {"nota", "int", ""},
};

}  // namespace

// Pairs each table name with the member function that declares it. The pointers are only handed
// over here; this body calls none of those functions itself. A new recruitment table needs a
// column array above, a method below, its declaration in the class header and a line in this list.
// Each name is written twice, here and inside its method, so a rename must change both.
void TGenericoDb::declararRecrutamento() {
  Declarar(QStringLiteral("curriculo"), &TGenericoDb::Criacurriculo);
  Declarar(QStringLiteral("curriculosituacao"), &TGenericoDb::Criacurriculosituacao);
  Declarar(QStringLiteral("treinamento"), &TGenericoDb::CriaTreinamento);
  Declarar(QStringLiteral("prova"), &TGenericoDb::CriaProva);
  // `curso` and `cursos` are two separate tables one letter apart. `curso` carries the binary
  // columns script and Imagem and is declared behind the in-house check; `cursos` holds a name, a
  // course and a date in plain columns and is declared without that check.
  Declarar(QStringLiteral("curso"), &TGenericoDb::CriaCurso);
  Declarar(QStringLiteral("cursos"), &TGenericoDb::CriaCursos);
  Declarar(QStringLiteral("prefeituracargo"), &TGenericoDb::CriaPrefeituraCargo);
  Declarar(QStringLiteral("prefeituracadastro"), &TGenericoDb::CriaPrefeituraCadastro);
  Declarar(QStringLiteral("prefeituralocalprova"), &TGenericoDb::CriaPrefeituraLocalProva);
  Declarar(QStringLiteral("prefeituraresultadoprova"), &TGenericoDb::CriaPrefeituraResultadoProva);
}

// The QObject argument is unnamed because the body does not use it. It stays so that this method
// has the same signature as its neighbours and its address can be passed to Declarar.
void TGenericoDb::Criacurriculo(QObject*) {
  // The test is made on each call, not at registration, so the table name is registered in every
  // module. Where moduloInterno() is false the method returns before declaring anything: neither
  // the table nor its indexes are asked for, and the caller gets no result that tells it so.
  if (!moduloInterno()) return;
  // The table and both indexes go in one call. The index list says `nome` while the column array
  // says `Nome`, which relies on column names being matched without regard to case, as MySQL does.
  DeclararComIndices(kRede, QStringLiteral("curriculo"), kCurriculo, {{"nome", "nome"}, {"emailprincipal", "emailprincipal"}});
}
void TGenericoDb::Criacurriculosituacao(QObject*) {
  // The same check as for `curriculo`, so both tables are asked for under the same condition.
  // Changing one check alone could leave curricula without the table that describes their
  // situations.
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("curriculosituacao"), kCurriculosituacao, {{"descricao", "descricao"}});
}
void TGenericoDb::CriaTreinamento(QObject*) {
  if (!moduloInterno()) return;
  // No index is listed for this table, so searches by Titulo or Modulo get none from this
  // declaration.
  DeclararTabela(kRede, QStringLiteral("treinamento"), kTreinamento);
}
void TGenericoDb::CriaProva(QObject*) {
  if (!moduloInterno()) return;
  // Titulo, Modulo and versao have the same types and sizes as in `treinamento`. Keep them equal
  // in both arrays if values are to be compared or copied between the two tables.
  DeclararTabela(kRede, QStringLiteral("prova"), kProva);
}
void TGenericoDb::CriaCurso(QObject*) {
  if (!moduloInterno()) return;
  DeclararTabela(kRede, QStringLiteral("curso"), kCurso);
}
// There is no moduloInterno() check here or in the methods below, so these tables are declared
// wherever the methods are called. Adding the check would take the tables away from the other
// modules.
void TGenericoDb::CriaCursos(QObject*) { DeclararTabela(kRede, QStringLiteral("cursos"), kCursos); }
// The position code has three characters here and in the `cargo` column of `prefeituracadastro`,
// and the description has 100 in both tables. A longer code, such as one of four characters, needs
// both arrays widened together.
void TGenericoDb::CriaPrefeituraCargo(QObject*) {
  DeclararTabela(kRede, QStringLiteral("prefeituracargo"), kPrefeituraCargo);
}
// The candidate row repeats the position's description and the building and room as text instead
// of pointing to record numbers. No foreign key is declared, so a later change to a position or
// room does not reach rows already written unless the writing code updates them.
void TGenericoDb::CriaPrefeituraCadastro(QObject*) {
  DeclararTabela(kRede, QStringLiteral("prefeituracadastro"), kPrefeituraCadastro);
}
// Total and allocated seats are two independent integers. Nothing in the column list ties them
// together, so the code that assigns a room has to keep the second within the first: with 40 seats
// in all and 40 allocated, the room is full.
void TGenericoDb::CriaPrefeituraLocalProva(QObject*) {
  DeclararTabela(kRede, QStringLiteral("prefeituralocalprova"), kPrefeituraLocalProva);
}
// The exam number, `inscricao`, has 20 characters as in `prefeituracadastro`, so the two can be
// matched on it. The grade is an integer here and a double of size 7,2 there: 85 goes into the
// candidate row unchanged, but 85.50 cannot be kept whole in this table.
void TGenericoDb::CriaPrefeituraResultadoProva(QObject*) {
  DeclararTabela(kRede, QStringLiteral("prefeituraresultadoprova"), kPrefeituraResultadoProva);
}
