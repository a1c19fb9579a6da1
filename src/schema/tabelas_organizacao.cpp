// How a company is organised and how its work repeats: sectors with their
// mission and people in charge, employee functions, departments, the
// activities of a sector, a function or an employee, recurring routines,
// rights profiles, minutes participants, the activity profile of the Kelvar
// edition and the process steps of production. All in the network database.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// setor
const ColunaDeclarada kSetor[] = {
    {"Recno", "Int", ""}, {"descricao", "varchar", "30"}, {"missao", "LongBlob", ""},
    {"id_departamento", "Int", ""}, {"id_Responsavel", "Int", ""}, {"id_substituto", "Int", ""},
};

// funcao
const ColunaDeclarada kFuncao[] = {
    {"Recno", "Int", ""}, {"descricao", "varchar", "20"}, {"responsabilidade", "text", ""},
};

// departamento
const ColunaDeclarada kDepartamento[] = {
    {"Recno", "Int", ""}, {"empresa", "varchar", "15"}, {"descricao", "varchar", "30"},
    {"missao", "LongBlob", ""}, {"id_substituto", "Int", ""}, {"id_Responsavel", "Int", ""},
};

// setoratividade
const ColunaDeclarada kSetorAtividade[] = {
    {"Recno", "Int", ""}, {"id_setor", "int", ""}, {"id_atividade", "int", ""},
};

// funcaoatividade
const ColunaDeclarada kFuncaoAtividade[] = {
    {"Recno", "int", ""}, {"id_Funcao", "int", ""}, {"id_atividade", "int", ""},
};

// vendedoratividade
const ColunaDeclarada kVendedorAtividade[] = {
    {"Recno", "int", ""}, {"id_Vendedor", "int", ""}, {"id_atividade", "int", ""},
};

// vendedorrotina
const ColunaDeclarada kVendedorRotina[] = {
    {"Recno", "int", ""}, {"id_vendedor", "int", ""}, {"id_rotina", "int", ""},
};

// rotina
const ColunaDeclarada kRotina[] = {
    {"Recno", "Int", ""}, {"descricao", "varchar", "30"}, {"procedimento", "LongBlob", ""},
    {"id_Responsavel", "Int", ""}, {"id_substituto", "Int", ""}, {"periodicidade", "varchar", "20"},
};

// senhaperfil
const ColunaDeclarada kSenhaPerfil[] = {
    {"Recno", "Int", ""}, {"id_funcao", "int", ""}, {"direitos", "longblob", ""},
};

// ataparticipante
const ColunaDeclarada kAtaParticipante[] = {
    {"Recno", "Int", ""}, {"id_ata", "Int", ""}, {"participante", "varchar", "40"}, {"Foto32x32", "Blob", ""},
    {"assinado", "datetime", ""},
};

// kelvarperfil
const ColunaDeclarada kKelvarPerfil[] = {
    {"Recno", "int", ""}, {"NomeKelvar", "varchar", "40"}, {"NomeAtividade", "varchar", "70"},
    {"Periodicidade", "varchar", "20"}, {"HoraExecutar", "datetime", ""}, {"Simbolo", "blob", ""},
    {"ativo", "char", "1"}, {"SimboloConclusao", "blob", ""}, {"DescricaoAtividade", "blob", ""},
    {"UltimaAtividade", "datetime", ""},
};

// processo
const ColunaDeclarada kProcesso[] = {
    {"Recno", "INT", ""}, {"Empresa", "varchar", "15"}, {"Codigo", "varchar", "11"},
    {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"}, {"Atividade", "varchar", "30"},
    {"MaquinaOperacao", "varchar", "30"}, {"Operador", "varchar", "20"}, {"Previsao", "datetime", ""},
    {"Inicio", "datetime", ""}, {"Fim", "datetime", ""}, {"Observacao", "blob", ""},
    {"Qtde", "double", "16,4"}, {"Custo", "double", "16,4"},
};

// kitprocesso
const ColunaDeclarada kKitProcesso[] = {
    {"Recno", "INT", ""}, {"Empresa", "varchar", "15"}, {"codigoKit", "varchar", "11"},
    {"Codigoproduto", "varchar", "11"}, {"Atividade", "varchar", "30"}, {"Maquina", "varchar", "30"},
    {"Operador", "varchar", "20"}, {"Observacao", "blob", ""}, {"Qtde", "double", "16,4"},
    {"Custo", "double", "16,4"},
};

}  // namespace

// Enters the tables of this group in the registry under their names, each with the method that
// declares it. CriaSetor and CriaFuncao also read `vendedor`, which declararPessoas registers, so
// their upkeep statements depend on a table from another group.
void TGenericoDb::declararOrganizacao() {
  Declarar(QStringLiteral("setor"), &TGenericoDb::CriaSetor);
  Declarar(QStringLiteral("funcao"), &TGenericoDb::CriaFuncao);
  Declarar(QStringLiteral("departamento"), &TGenericoDb::CriaDepartamento);
  Declarar(QStringLiteral("setoratividade"), &TGenericoDb::CriaSetorAtividade);
  Declarar(QStringLiteral("funcaoatividade"), &TGenericoDb::CriaFuncaoAtividade);
  Declarar(QStringLiteral("vendedoratividade"), &TGenericoDb::CriaVendedorAtividade);
  Declarar(QStringLiteral("vendedorrotina"), &TGenericoDb::CriaVendedorRotina);
  Declarar(QStringLiteral("senhaperfil"), &TGenericoDb::CriaSenhaPerfil);
  Declarar(QStringLiteral("ataparticipante"), &TGenericoDb::CriaAtaParticipante);
  Declarar(QStringLiteral("kelvarperfil"), &TGenericoDb::CriaKelvarPerfil);
  Declarar(QStringLiteral("processo"), &TGenericoDb::CriaProcesso);
  Declarar(QStringLiteral("kitprocesso"), &TGenericoDb::CriaKitProcesso);
}

// A sector refers to its department through id_departamento, a plain number; no statement here
// fills or checks it.
void TGenericoDb::CriaDepartamento(QObject*) { DeclararTabela(kRede, QStringLiteral("departamento"), kDepartamento); }
void TGenericoDb::CriaSetorAtividade(QObject*) {
  // Each row links one sector to one activity by record number. No index over the pair is
  // declared, so this declaration does not stop the same link from being stored twice. The links
  // of functions, employees and routines below are built the same way.
  DeclararTabela(kRede, QStringLiteral("setoratividade"), kSetorAtividade);
}
void TGenericoDb::CriaFuncaoAtividade(QObject*) {
  DeclararTabela(kRede, QStringLiteral("funcaoatividade"), kFuncaoAtividade);
}
void TGenericoDb::CriaVendedorAtividade(QObject*) {
  DeclararTabela(kRede, QStringLiteral("vendedoratividade"), kVendedorAtividade);
}
void TGenericoDb::CriaVendedorRotina(QObject*) {
  // The id_rotina stored here refers to the routines, whose table is declared by CriaRotina and
  // has no entry in declararOrganizacao.
  DeclararTabela(kRede, QStringLiteral("vendedorrotina"), kVendedorRotina);
}
void TGenericoDb::CriaSenhaPerfil(QObject*) {
  // The index pairs read like the last two arguments of IndiceTabela: column and "Primary", or
  // index name and column.
  DeclararComIndices(kRede, QStringLiteral("senhaperfil"), kSenhaPerfil, {{"recno", "Primary"}});
}
void TGenericoDb::CriaAtaParticipante(QObject*) {
  // Participants are looked up by the minutes they belong to, so id_ata is indexed. The index has
  // the name of its column, which is why both halves of the pair are equal.
  DeclararComIndices(kRede, QStringLiteral("ataparticipante"), kAtaParticipante, {{"id_ata", "id_ata"}});
}
void TGenericoDb::CriaKelvarPerfil(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("kelvarperfil"), kKelvarPerfil, {{"NomeKelvar", "NomeKelvar"}});
}
// Activity and operator have the widths of the prodativ and operador tables. The 30-character
// machine name goes into MaquinaOperacao, because Maquina holds only two characters in this table.
void TGenericoDb::CriaProcesso(QObject*) { DeclararTabela(kRede, QStringLiteral("processo"), kProcesso); }
// Here Maquina itself has 30 characters and takes the machine name, unlike the two-character
// column of the same name in processo.
void TGenericoDb::CriaKitProcesso(QObject*) { DeclararTabela(kRede, QStringLiteral("kitprocesso"), kKitProcesso); }

// Three sectors seed an empty table; at every run each employee whose sector
// text names a sector gets that sector's record number.
void TGenericoDb::CriaSetor(QObject*) {
  const QString t = QStringLiteral("setor");
  DeclararTabela(kRede, t, kSetor);
  // The insert gives only the description, so the record number is assigned by the table. The
  // update that follows copies that number into the employees, so it has to run after the seeding.
  SemearTabela(t, QStringLiteral("recno"), QStringLiteral("insert into setor (descricao) VALUES "),
               {{QStringLiteral("Financeiro")}, {QStringLiteral("Administração")}, {QStringLiteral("Diretoria")}});
  // The inner join touches only employees whose text equals a description; the others keep the
  // id_setor they had. For example, an employee with "Financeiro" gets 1 if that sector has record
  // number 1. A number set by other means is overwritten at the next run when the text matches, so
  // the text decides.
  ExecutaSqlSemReplicacao(QStringLiteral(
      "update vendedor inner join setor on vendedor.setor=setor.descricao set vendedor.id_setor=setor.recno"));
}

// Six functions seed an empty table; at every run the kinds typed into the
// employees that the table lacks are added, each once.
void TGenericoDb::CriaFuncao(QObject*) {
  const QString t = QStringLiteral("funcao");
  DeclararTabela(kRede, t, kFuncao);
  // The list includes the kinds that CriaVendedor gives its two sample employees, so the
  // completion below adds nothing for them.
  SemearTabela(t, QStringLiteral("recno"), QStringLiteral("insert into funcao (descricao) VALUES "),
               {{QStringLiteral("COMPRADOR")}, {QStringLiteral("VENDEDOR")}, {QStringLiteral("REVENDEDOR")},
                {QStringLiteral("MÃO DE OBRA")}, {QStringLiteral("FUNCIONÁRIO")}, {QStringLiteral("GARÇOM")}});
  // The grouping returns a kind shared by many employees once, and the subquery drops those
  // already present, so a repeated run adds nothing new. Both vendedor.tipo and funcao.descricao
  // have 20 characters. If only the employee column were widened, a longer kind could no longer be
  // stored whole here and would not be recognised at the next run.
  ExecutaSqlSemReplicacao(QStringLiteral(
      "insert into funcao (descricao) select v.tipo from vendedor v where v.tipo<>'' and v.tipo is not null and not "
      "exists (select 1 from funcao f where f.descricao=v.tipo) group by v.tipo"));
}

// Not in the registry: neither a creation run nor a missing-table repair
// declares the routines.
void TGenericoDb::CriaRotina(QObject*) { DeclararTabela(kRede, QStringLiteral("rotina"), kRotina); }
