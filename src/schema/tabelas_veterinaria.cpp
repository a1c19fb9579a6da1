// The pet clinic's tables (network database): the animals with their owner
// and veterinarian, the species, coat and breed lists the drop-downs read,
// consultations, weights and prescriptions with their medicine lines.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// petanimal
const ColunaDeclarada kPetAnimal[] = {
    {"Recno", "int", ""}, {"Cliente", "int", ""}, {"medico", "int", ""}, {"nome", "varchar", "60"},
    {"sexo", "varchar", "1"}, {"raca", "varchar", "30"}, {"pelagem", "varchar", "30"},
    {"especie", "varchar", "30"}, {"foto", "longblob", ""}, {"nascimento", "date", ""},
    {"Atualizado", "dateTime", ""},
};

// petespecie
const ColunaDeclarada kPetEspecie[] = {
    {"Recno", "int", ""}, {"descricao", "varchar", "30"},
};

// petpelagem
const ColunaDeclarada kPetPelagem[] = {
    {"Recno", "int", ""}, {"descricao", "varchar", "30"},
};

// petraca
const ColunaDeclarada kPetRaca[] = {
    {"Recno", "int", ""}, {"descricao", "varchar", "30"},
};

// petconsulta
const ColunaDeclarada kPetConsulta[] = {
    {"Recno", "int", ""}, {"animal", "int", ""}, {"medico", "int", ""}, {"data", "date", ""},
    {"observacao", "text", ""},
};

// petpeso
const ColunaDeclarada kPetPeso[] = {
    {"Recno", "int", ""}, {"animal", "int", ""}, {"data", "date", ""}, {"peso", "double", "8,3"},
};

// petreceita
const ColunaDeclarada kPetReceita[] = {
    {"Recno", "int", ""}, {"animal", "int", ""}, {"medico", "int", ""}, {"data", "date", ""},
    {"observacao", "varchar", "100"},
};

// petreceitadet
const ColunaDeclarada kPetReceitaDet[] = {
    {"Recno", "int", ""}, {"receita", "int", ""}, {"remedio", "varchar", "100"}, {"qtde", "varchar", "10"},
    {"posologia", "varchar", "100"},
};

}  // namespace

// Pairs each clinic table's name with the member that declares it; this function itself sends no
// structure. Each name is spelled again inside its Cria member, so renaming a table means changing
// both places, and a new table needs a column list, a Cria member and a line here.
void TGenericoDb::declararVeterinaria() {
  Declarar(QStringLiteral("petanimal"), &TGenericoDb::CriaPetAnimal);
  Declarar(QStringLiteral("petespecie"), &TGenericoDb::CriaPetEspecie);
  Declarar(QStringLiteral("petpelagem"), &TGenericoDb::CriaPetPelagem);
  Declarar(QStringLiteral("petraca"), &TGenericoDb::CriaPetRaca);
  Declarar(QStringLiteral("petconsulta"), &TGenericoDb::CriaPetConsulta);
  Declarar(QStringLiteral("petpeso"), &TGenericoDb::CriaPetPeso);
  Declarar(QStringLiteral("petreceita"), &TGenericoDb::CriaPetReceita);
  Declarar(QStringLiteral("petreceitadet"), &TGenericoDb::CriaPetReceitaDet);
}

// Hands over the column list together with one index pair, the index name first and then its
// column. The index carries the table's own name, and nome must stay a column of kPetAnimal for
// the pair to make sense.
void TGenericoDb::CriaPetAnimal(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("petanimal"), kPetAnimal, {{"petanimal", "nome"}});
}
// Species, coat and breed share one shape, a record number and a description of up to 30
// characters, each indexed by descricao. The animal's especie, pelagem and raca are also varchar
// 30, so widening a description here means widening the matching animal column too.
void TGenericoDb::CriaPetEspecie(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("petespecie"), kPetEspecie, {{"petespecie", "descricao"}});
}
void TGenericoDb::CriaPetPelagem(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("petpelagem"), kPetPelagem, {{"petpelagem", "descricao"}});
}
void TGenericoDb::CriaPetRaca(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("petraca"), kPetRaca, {{"petraca", "descricao"}});
}
// Declared with its columns alone, so no index on animal or data is asked for here.
void TGenericoDb::CriaPetConsulta(QObject*) { DeclararTabela(kRede, QStringLiteral("petconsulta"), kPetConsulta); }
// Indexed by animal, unlike consultations and prescriptions. The weight is declared 8,3, which
// leaves five digits before the decimal point and three after it.
void TGenericoDb::CriaPetPeso(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("petpeso"), kPetPeso, {{"petpeso", "animal"}});
}
void TGenericoDb::CriaPetReceita(QObject*) { DeclararTabela(kRede, QStringLiteral("petreceita"), kPetReceita); }
// The quantity is declared as text of 10 characters, so it cannot be summed as a number without a
// conversion.
void TGenericoDb::CriaPetReceitaDet(QObject*) {
  DeclararTabela(kRede, QStringLiteral("petreceitadet"), kPetReceitaDet);
}
