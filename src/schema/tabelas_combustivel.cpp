// Fuel station tables: fuellings and fuel purchases, totalizer and tank
// closings, pump calibrations and seal replacements on the network database,
// the tank movement of the terminal, and the work tables of the fuel reports.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// Each entry gives a column's name, type and size, the size left empty for types that take none.
// 14,4 reads as precision and scale: four decimals and ten digits before the point, so
// 9999999999.9999 is the largest figure that fits. The closings below use 12,4, which leaves eight
// digits, so a figure copied from here into one of them has less room.
const ColunaDeclarada kMoviment[] = {
    {"Recno", "Int", ""},
    {"Numero", "varchar", "20"},
    {"Emissao", "datetime", ""},
    {"Maquina", "varchar", "2"},
    {"Funcionario", "varchar", "40"},
    {"Bomba", "varchar", "2"},
    {"Tanque", "varchar", "10"},
    {"Data", "Date", ""},
    {"InicioLitros", "double", "14,4"},
    {"FimLitros", "double", "14,4"},
    {"PrecoLitro", "double", "14,4"},
    {"TotalLitros", "double", "14,4"},
    {"Cliente", "varchar", "60"},
    {"Total", "double", "14,4"},
    {"Tipo", "varchar", "1"},
    {"DescontoTotal", "double", "14,4"},
    {"Empresa", "varchar", "15"},
    {"NF", "varchar", "10"},
    {"Serie", "varchar", "3"},
    {"Km", "Int", ""},
    {"Placa", "varchar", "8"},
    {"Cupom", "varchar", "6"},
    {"ClassificacaoFiscal", "varchar", "15"},
    {"AcrescimoTotal", "double", "14,4"},
    {"Natureza", "varchar", "5"},
    {"StatusAbastecimento", "varchar", "15"},
    {"Observacao", "blob", ""},
    {"Operador", "varchar", "40"},
    {"NumeroFabricacao", "varchar", "20"},
    {"md5", "varchar", "255"},
};

// The end reading, the total litres and the total value each have a second column ending in Real,
// and the litre and value differences have columns of their own. The start reading has a single
// column that serves both sets.
const ColunaDeclarada kEncerra[] = {
    {"Recno", "Int", ""},
    {"Bomba", "varchar", "2"},
    {"Data", "Date", ""},
    {"Funcionario", "varchar", "40"},
    {"InicioLitros", "double", "12,4"},
    {"FimLitros", "double", "12,4"},
    {"TotalLitros", "double", "12,4"},
    {"TotalValor", "double", "12,4"},
    {"FimLitrosReal", "double", "12,4"},
    {"TotalLitrosReal", "double", "12,4"},
    {"TotalValorReal", "double", "12,4"},
    {"DiferencaLitros", "double", "12,4"},
    {"DiferencaValor", "double", "12,4"},
    {"AtualizadoDataHora", "DateTime", ""},
    {"AtualizadoQuem", "varchar", "20"},
    {"Tanque", "varchar", "10"},
    {"Material", "varchar", "20"},
};

// Tanque has ten characters here, in kMoviment, kEncerra and kRelMov, the same as Nome in
// kMovTanque. Change these widths together, or a tank name stored in one table may not fit in
// another.
const ColunaDeclarada kEncerraTanque[] = {
    {"Recno", "Int", ""},
    {"Tanque", "varchar", "10"},
    {"Data", "Date", ""},
    {"TotalLitrosCalculado", "double", "12,4"},
    {"TotalLitrosInformado", "double", "12,4"},
};

// CnpjInterv and CpfInterv have room for the bare digits only, 14 and 11; with punctuation the
// numbers take 18 and 14 characters. Data keeps the time too, so two calibrations of one pump on
// the same day stay distinct.
const ColunaDeclarada kAfere[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Bomba", "varchar", "2"},
    {"Data", "DateTime", ""},
    {"Litros", "double", "12,4"},
    {"NumInterv", "varchar", "44"},
    {"MotInterv", "varchar", "50"},
    {"NomInterv", "varchar", "50"},
    {"CnpjInterv", "varchar", "14"},
    {"CpfInterv", "varchar", "11"},
    {"ValFecha", "double", "16,4"},
    {"ValAbert", "double", "16,4"},
    {"VolVendas", "double", "16,4"},
    {"md5", "varchar", "255"},
};

// Bomba has three characters here but two in the other tables above and below that carry it, so a
// three-character code stored here has no equal there. EncerraAntSub and EncerraAposSub are text,
// unlike the double readings of kAfere, and need converting before any arithmetic.
const ColunaDeclarada kRegSubstPlBomba[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Bomba", "varchar", "3"},
    {"Bico", "varchar", "3"},
    {"Data", "DateTime", ""},
    {"MotInterv", "varchar", "50"},
    {"NomInterv", "varchar", "50"},
    {"CnpjInterv", "varchar", "14"},
    {"CpfInterv", "varchar", "11"},
    {"NumLacreRem", "varchar", "15"},
    {"NumLacreNov", "varchar", "15"},
    {"EncerraAntSub", "varchar", "15"},
    {"EncerraAposSub", "varchar", "15"},
    {"md5", "varchar", "255"},
};

// The tank is identified by Nome here and by Tanque in the other tables, so a join between them
// has to pair two different column names.
const ColunaDeclarada kMovTanque[] = {
    {"Recno", "Int", ""},
    {"Nome", "varchar", "10"},
    {"Material", "varchar", "20"},
    {"Data", "Date", ""},
    {"Entrada", "double", "12,4"},
    {"Saida", "double", "12,4"},
    {"Saldo", "double", "12,4"},
    {"SaldoFisico", "double", "12,4"},
};

// Same shape as kLmpVenda except for the party column, Emitente here and Destinatario there. A
// change to the shared columns belongs in both lists.
const ColunaDeclarada kLmpCompra[] = {
    {"Recno", "Int", ""},
    {"NotaFiscal", "varchar", "15"},
    {"Data", "date", ""},
    {"Emitente", "varchar", "90"},
    {"Quantidade", "double", "12,4"},
};

const ColunaDeclarada kLmpVenda[] = {
    {"Recno", "Int", ""},
    {"NotaFiscal", "varchar", "15"},
    {"Data", "date", ""},
    {"Destinatario", "varchar", "90"},
    {"Quantidade", "double", "12,4"},
};

const ColunaDeclarada kRelMov[] = {
    {"Recno", "Int", ""},
    {"Tanque", "varchar", "10"},
    {"Bomba", "varchar", "2"},
    {"Material", "varchar", "20"},
    {"InicioLitros", "double", "12,4"},
    {"FimLitros", "double", "12,4"},
    {"Afericao", "double", "12,4"},
    {"Total", "double", "12,4"},
    {"TotalFisico", "double", "12,4"},
};

// The blobs take content of free length, while the double columns hold the figures to calculate
// with. VolumeRecebidoTotal is a blob in spite of its name; the numeric column is TotalRecebido.
const ColunaDeclarada kLmc[] = {
    {"Recno", "Int", ""},
    {"Produto", "varchar", "30"},
    {"Pagina", "int", ""},
    {"Data", "date", ""},
    {"EstoqueAbertura", "blob", ""},
    {"TotalAbertura", "double", "12,4"},
    {"VolumeRecebido", "blob", ""},
    {"VolumeRecebidoTotal", "blob", ""},
    {"TotalRecebido", "double", "12,4"},
    {"VolumeDisponivel", "double", "12,4"},
    {"ValorVendaDia", "double", "12,4"},
    {"ValorLitrosVendaDia", "double", "12,4"},
    {"EstoqueEscritural", "double", "12,4"},
    {"EstoqueFechamento", "double", "12,4"},
    {"Perdas", "double", "12,4"},
    {"Sobras", "double", "12,4"},
    {"Acumulado", "double", "12,4"},
    {"Observacoes", "blob", ""},
    {"FechamentoFisico", "blob", ""},
    {"Total", "double", "12,4"},
};

}  // namespace

void TGenericoDb::declararCombustivel() {
  Declarar(QStringLiteral("moviment"), &TGenericoDb::CriaMoviment);
  Declarar(QStringLiteral("encerra"), &TGenericoDb::CriaEncerra);
  Declarar(QStringLiteral("encerratanque"), &TGenericoDb::CriaEncerraTanque);
  Declarar(QStringLiteral("afere"), &TGenericoDb::CriaAfere);
  Declarar(QStringLiteral("regsubstplbomba"), &TGenericoDb::CriaRegSubstPlBomba);
  Declarar(QStringLiteral("loc\\movtanque"), &TGenericoDb::CriaLocMovTanque);
  Declarar(QStringLiteral("tmp\\lmpcompra"), &TGenericoDb::CriaTmpLmpCompra);
  Declarar(QStringLiteral("tmp\\lmpvenda"), &TGenericoDb::CriaTmpLmpVenda);
  Declarar(QStringLiteral("tmp\\relmov"), &TGenericoDb::CriaTmpRelMov);
  Declarar(QStringLiteral("tmp\\lmc"), &TGenericoDb::CriaTmpLmc);
}

void TGenericoDb::CriaMoviment(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("moviment"), kMoviment);
  // The indexes come after DeclararTabela because they need the table and its columns to exist.
  // With Empresa leading, this one serves a search by company alone or by company and number, but
  // not by number alone.
  FormProceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("moviment"), QStringLiteral("LmEmpNum"),
                           QStringLiteral("Empresa,Numero"));
  // A nozzle's fuellings of a day: the closings and the forecourt screen read by it.
  FormProceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("moviment"), QStringLiteral("LmBomData"),
                           QStringLiteral("Bomba,Data"));
}

void TGenericoDb::CriaEncerra(QObject*) { DeclararTabela(QStringLiteral("Rede"), QStringLiteral("encerra"), kEncerra); }

void TGenericoDb::CriaEncerraTanque(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("encerratanque"), kEncerraTanque);
}

void TGenericoDb::CriaAfere(QObject*) { DeclararTabela(QStringLiteral("Rede"), QStringLiteral("afere"), kAfere); }

// The registration key is all lower case, while the table name passed here keeps its capitals.
void TGenericoDb::CriaRegSubstPlBomba(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("RegSubstPlBomba"), kRegSubstPlBomba);
}

void TGenericoDb::CriaLocMovTanque(QObject*) {
  DeclararTabela(QStringLiteral("Local"), QStringLiteral("movtanque"), kMovTanque);
}

void TGenericoDb::CriaTmpLmpCompra(QObject*) {
  DeclararTabela(QStringLiteral("Tmp"), QStringLiteral("lmpcompra"), kLmpCompra);
}

void TGenericoDb::CriaTmpLmpVenda(QObject*) {
  DeclararTabela(QStringLiteral("Tmp"), QStringLiteral("lmpvenda"), kLmpVenda);
}

void TGenericoDb::CriaTmpRelMov(QObject*) { DeclararTabela(QStringLiteral("Tmp"), QStringLiteral("relmov"), kRelMov); }
void TGenericoDb::CriaTmpLmc(QObject*) { DeclararTabela(QStringLiteral("Tmp"), QStringLiteral("lmc"), kLmc); }
