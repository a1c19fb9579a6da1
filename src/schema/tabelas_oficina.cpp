// Tables of the trade modules: customers' vehicles, the car models and
// glass positions of the window-film shop, the rental categories of the
// video shop, registered handhelds and terminals, the production registers,
// the fixed assets with their events, groups and subgroups, and the
// technical interventions on fiscal printers.
#include <span>

#include "schema/declaracao.h"
#include "schema/generico_db.h"

namespace {

// Each entry reads name, type, size. The size stays an empty string for types that are declared
// without one, such as int, date and blob. The array goes to DeclararTabela without a separate
// count, so a column can be added here alone. Placa has 25 characters, the same as in
// kIntervencao; keep the two widths equal if either changes.
const ColunaDeclarada kVeiculos[] = {
    {"Recno", "int", ""}, {"Placa", "varchar", "25"}, {"Marca", "varchar", "20"}, {"Modelo", "varchar", "20"},
    {"Ano", "varchar", "20"}, {"Cor", "varchar", "20"}, {"Cliente", "varchar", "60"},
    {"Chassi", "varchar", "20"}, {"Descricao", "blob", ""}, {"Data", "date", ""},
    {"ContratoNumero", "varchar", "20"}, {"ContratoVencimento", "date", ""}, {"Preventiva", "varchar", "1"},
};

// The column takes 60 characters although the seeded models are padded to only 10, so longer names
// fit as well.
const ColunaDeclarada kCarro[] = {
    {"Recno", "int", ""}, {"Carro", "varchar", "60"},
};

const ColunaDeclarada kTipVidro[] = {
    {"Recno", "int", ""}, {"Vidro", "varchar", "30"},
};

// A size of "16,4" means 16 digits in all with 4 after the point, which leaves 12 before it: the
// largest amount is 999999999999.9999.
const ColunaDeclarada kCategoria[] = {
    {"Recno", "int", ""}, {"Categoria", "varchar", "15"}, {"DiaSemana", "varchar", "10"},
    {"Valor24", "double", "16,4"}, {"Valor48", "double", "16,4"}, {"Valor72", "double", "16,4"},
    {"Ticket24", "double", "16,4"}, {"Ticket48", "double", "16,4"}, {"Ticket72", "double", "16,4"},
    {"ValorTicket", "double", "16,4"}, {"Feriado", "char", "1"}, {"VesperaFeriado", "char", "1"},
};

const ColunaDeclarada kPocketOf[] = {
    {"Recno", "int", ""}, {"Pocket", "varchar", "30"}, {"modulo", "varchar", "30"}, {"Data", "date", ""},
    {"Senha", "varchar", "50"},
};

const ColunaDeclarada kTerminalOf[] = {
    {"Recno", "int", ""}, {"Terminal", "varchar", "2"}, {"Senha", "varchar", "50"},
};

// The name has 30 characters, the width that kProcesso gives MaquinaOperacao and kKitProcesso
// gives Maquina. Widening it here alone would let in names that those production steps cannot
// hold.
const ColunaDeclarada kMaquina[] = {
    {"Recno", "int", ""}, {"Maquina", "varchar", "30"}, {"Produtividade", "double", "16,4"},
    {"Relacao", "varchar", "3"},
};

// Atividade has the same 30 characters in the production steps of kProcesso and kKitProcesso, so
// the widths have to change together.
const ColunaDeclarada kProdAtiv[] = {
    {"Recno", "int", ""}, {"Atividade", "varchar", "30"}, {"Duracao", "int", ""}, {"Custo", "double", "16,4"},
};

// The 20 characters match the Operador column of kProcesso and kKitProcesso.
const ColunaDeclarada kOperador[] = {
    {"Recno", "int", ""}, {"Operador", "varchar", "20"},
};

const ColunaDeclarada kDestino[] = {
    {"Recno", "int", ""}, {"Destino", "varchar", "20"},
};

const ColunaDeclarada kTabOcor[] = {
    {"Recno", "int", ""}, {"Ocorrencia", "varchar", "40"},
};

// Maquina is a two-character code here, not the 30-character machine name of kMaquina, so the two
// columns cannot be joined. The amounts use "14,4", which leaves 10 digits before the point, two
// fewer than the "16,4" of the other tables.
const ColunaDeclarada kBens[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"}, {"Bem", "varchar", "50"}, {"Fornecedor", "varchar", "60"},
    {"Tombamento", "varchar", "10"}, {"Local", "varchar", "50"}, {"NotaFiscal", "varchar", "10"},
    {"Comodato", "varchar", "10"}, {"Serial", "varchar", "15"}, {"Cliente", "varchar", "60"},
    {"Tipo", "varchar", "20"}, {"GrupoBens", "varchar", "20"}, {"SubGrupoBens", "varchar", "20"},
    {"QtdeBens", "int", ""}, {"DataAquicao", "date", ""}, {"ValorOriginal", "double", "14,4"},
    {"ValorDolar", "double", "14,4"}, {"ValorIndice", "double", "14,4"}, {"Garantia", "date", ""},
    {"DataBaixa", "date", ""}, {"ValorBaixa", "double", "14,4"}, {"Observacao", "blob", ""},
    {"FotoDocumento", "longblob", ""}, {"FotoBem", "longblob", ""}, {"DataSeguro", "date", ""},
    {"Seguradora", "varchar", "60"}, {"Historico", "varchar", "100"},
};

// Empresa, Numero and Maquina repeat the columns of kBens with the same types and sizes, so an
// event can be matched to its asset on all three. A change to one of them in either array has to
// be made in both.
const ColunaDeclarada kBensDet[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"}, {"Data", "date", ""}, {"Tipo", "varchar", "15"},
    {"Descricao", "varchar", "150"}, {"Foto", "longblob", ""},
};

const ColunaDeclarada kGrupoBens[] = {
    {"Recno", "int", ""}, {"descricao", "varchar", "30"},
};

// Most readings come in pairs ending in 1 and 2 with equal types, such as Gt1 and Gt2. The Trib
// groups differ: in each letter from A to G, 1 is text while 2 and 3 are amounts. Numero1 to
// Numero6 and Cor1 to Cor6 are plain text, and isstrib stands without a partner.
const ColunaDeclarada kIntervencao[] = {
    {"Recno", "int", ""}, {"Numero", "varchar", "20"}, {"cliente", "varchar", "60"},
    {"Placa", "varchar", "25"}, {"TipoEquipamento", "varchar", "10"}, {"Coo1", "varchar", "20"},
    {"Coo2", "varchar", "20"}, {"Cro1", "varchar", "20"}, {"Cro2", "varchar", "20"},
    {"Crz1", "varchar", "20"}, {"Crz2", "varchar", "20"}, {"Nf1", "varchar", "20"}, {"Nf2", "varchar", "20"},
    {"Gt1", "double", "16,4"}, {"Gt2", "double", "16,4"}, {"Bruta1", "double", "16,4"},
    {"Bruta2", "double", "16,4"}, {"Cancelamento1", "double", "16,4"}, {"Cancelamento2", "double", "16,4"},
    {"Desconto1", "double", "16,4"}, {"Desconto2", "double", "16,4"}, {"Acrescimo1", "double", "16,4"},
    {"Acrescimo2", "double", "16,4"}, {"Isento1", "double", "16,4"}, {"Isento2", "double", "16,4"},
    {"Substituicao1", "double", "16,4"}, {"Substituicao2", "double", "16,4"},
    {"NaoTributado1", "double", "16,4"}, {"NaoTributado2", "double", "16,4"}, {"Iss1", "double", "16,4"},
    {"Iss2", "double", "16,4"}, {"isstrib", "double", "16,4"}, {"TribA1", "varchar", "20"},
    {"TribA2", "double", "16,4"}, {"TribA3", "double", "16,4"}, {"TribB1", "varchar", "20"},
    {"TribB2", "double", "16,4"}, {"TribB3", "double", "16,4"}, {"TribC1", "varchar", "20"},
    {"TribC2", "double", "16,4"}, {"TribC3", "double", "16,4"}, {"TribD1", "varchar", "20"},
    {"TribD2", "double", "16,4"}, {"TribD3", "double", "16,4"}, {"TribE1", "varchar", "20"},
    {"TribE2", "double", "16,4"}, {"TribE3", "double", "16,4"}, {"TribF1", "varchar", "20"},
    {"TribF2", "double", "16,4"}, {"TribF3", "double", "16,4"}, {"TribG1", "varchar", "20"},
    {"TribG2", "double", "16,4"}, {"TribG3", "double", "16,4"}, {"Numero1", "varchar", "20"},
    {"Numero2", "varchar", "20"}, {"Numero3", "varchar", "20"}, {"Numero4", "varchar", "20"},
    {"Numero5", "varchar", "20"}, {"Numero6", "varchar", "20"}, {"Cor1", "varchar", "20"},
    {"Cor2", "varchar", "20"}, {"Cor3", "varchar", "20"}, {"Cor4", "varchar", "20"},
    {"Cor5", "varchar", "20"}, {"Cor6", "varchar", "20"}, {"Local", "varchar", "40"},
    {"DataInicio", "date", ""}, {"DataFim", "date", ""}, {"Motivo", "varchar", "250"},
    {"Tecnico", "varchar", "40"}, {"TecnicoExecutor", "varchar", "40"}, {"EpromEtiqueta", "varchar", "20"},
    {"EpromVersao", "varchar", "20"},
};

// Models and positions as the shop types them; each is stored padded with
// blanks to the width of its column's key (10 and 30 characters).
const char* const kModelosCarro[] = {
    "ASTRA N.4P", "BESTA L300", "BORA VOLKS", "C VOLS1140", "CELTA", "CHEVETT", "CLIO", "CM VOLKS11", "CORSA",
    "CORSA 4P", "CORSA SEDA", "COURIER", "DAKOTA", "DAKOTA C/D", "ESCORT 4PN", "ESCORT HOB", "ESCORT XR3",
    "F 1000 XLT", "F 250", "F1000 C/M", "FIAT DOBLO", "FIESTA 2 P", "FIESTA 4P", "FIORINO", "FIORINO B",
    "FORD KA", "FUSCA", "GOL 2P", "GOL 3 4P", "GOL 4P", "GOL NOVO", "GOLF4PON", "HONDA C O<", "KADETT",
    "KOMBI ANT.", "KOMBI NOVA", "MAREA SEDA", "MEGANE", "MONDEO 4P", "MONZA 4P", "NISAN PATH", "OMEGA 4P",
    "OPALA 4P", "PAJERO O<", "PAJERO V6", "PALI0 4P", "PALIO 2P", "PALIO WEKE", "PARATI 0<", "PASSAT VAM",
    "PICK CORSA", "POLO", "PRÊMIO", "RANGER 4P", "RANGER SIM", "S  10 C/ D", "S 10 SIMPL", "SANT 4P 0<",
    "SAVEIRO 0<", "SEAT CORDO", "SIENA", "SILVER NAC", "STRADA C/M", "STRATUS CR", "TEMPRA 4P", "TIPO  4 PT",
    "TOYOTA BAN", "TOYOTA COR", "UNO 2P", "UNO 4P", "VECTRA 4P", "VOLKS1140", "VOLKSWAGEM",
};

// The longest of these has 18 characters, so each fits the 30-character Vidro column and is filled
// up with blanks to that full width.
const char* const kPosicoesVidro[] = {
    "CANTO DIR.", "CANTO ESQ.", "DIANTEIRO", "LATERAL DIR.", "LATERAL ESQ.", "LATERAL TRAS. DIR.",
    "LATERAL TRAS. ESQ.", "MORCEGO DIR.", "MORCEGO ESQ.", "MORCEGO MEIO DIR.", "MORCEGO MEIO ESQ.",
    "PORTA DIANT. DIR.", "PORTA DIANT. ESQ.", "PORTA DIR.", "PORTA ESQ.", "PORTA TRAS. DIR.",
    "PORTA TRAS. ESQ.", "TRASEIRO",
};

// Turns a list of names into rows of one value each, the form in which SemearTabela takes its
// rows. The span carries the length of the array it is built from, so a name added to a list is
// picked up without any count to update.
QList<QStringList> linhasPreenchidas(std::span<const char* const> valores, int largura) {
  QList<QStringList> linhas;
  // The text is decoded as UTF-8 before padding, so an accented letter counts as one character: a
  // six-letter name with one accent gets four blanks at width 10. Likewise "DIANTEIRO", nine
  // letters, gets 21 blanks at width 30. leftJustified does not cut here, so a name longer than
  // the width would pass whole.
  for (const char* v : valores) linhas << QStringList{QString::fromUtf8(v).leftJustified(largura, QLatin1Char(' '))};
  return linhas;
}

}  // namespace

// Pairs each table name with the method that declares it. A new table of this group needs its line
// here as well as its method, since the registry is what creation runs and missing-table repairs
// work from.
void TGenericoDb::declararOficina() {
  Declarar(QStringLiteral("veiculos"), &TGenericoDb::CriaVeiculos);
  Declarar(QStringLiteral("carro"), &TGenericoDb::CriaCarro);
  Declarar(QStringLiteral("tipvidro"), &TGenericoDb::CriaTipVidro);
  Declarar(QStringLiteral("categoria"), &TGenericoDb::CriaCategoria);
  Declarar(QStringLiteral("pocketof"), &TGenericoDb::CriaPocketOf);
  Declarar(QStringLiteral("terminalof"), &TGenericoDb::CriaTerminalOf);
  Declarar(QStringLiteral("maquina"), &TGenericoDb::CriaMaquina);
  Declarar(QStringLiteral("prodativ"), &TGenericoDb::CriaProdAtiv);
  Declarar(QStringLiteral("operador"), &TGenericoDb::CriaOperador);
  Declarar(QStringLiteral("destino"), &TGenericoDb::CriaDestino);
  Declarar(QStringLiteral("tabocor"), &TGenericoDb::CriaTabOcor);
  Declarar(QStringLiteral("bens"), &TGenericoDb::CriaBens);
  Declarar(QStringLiteral("bensdet"), &TGenericoDb::CriaBensDet);
  Declarar(QStringLiteral("grupobens"), &TGenericoDb::CriaGrupoBens);
  Declarar(QStringLiteral("subgrupobens"), &TGenericoDb::CriaSubGrupoBens);
  Declarar(QStringLiteral("intervencao"), &TGenericoDb::CriaIntervencao);
}

// The primary keys these declarations ask for on their own columns are not
// added: the record-number key stays the only primary key.

void TGenericoDb::CriaVeiculos(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("veiculos"), kVeiculos);
  // With "Primary" as the last argument, the one before it is the column. Otherwise, as in the
  // plate's second declaration, the index name comes first and the column last.
  IndiceTabela(kClasseRede, QStringLiteral("veiculos"), "Placa", "Primary");
  // The table keeps its record number as its key, so the plate's key above
  // is not made: the plate is searched through an index of its own.
  IndiceTabela(kClasseRede, QStringLiteral("veiculos"), "PlacaVeiculo", "Placa");
}

// Declares the table before seeding it, because the insert needs the carro column to exist.
void TGenericoDb::CriaCarro(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("carro"), kCarro);
  IndiceTabela(kClasseRede, QStringLiteral("carro"), "carro", "Primary");
  // The statement text stops after VALUES; the rows follow from the list, one value for each
  // model, which matches the single column named in the parentheses.
  SemearTabela(QStringLiteral("carro"), QStringLiteral("carro"), QStringLiteral("insert into carro (carro) VALUES "),
               linhasPreenchidas(kModelosCarro, 10));
}

// Works as CriaCarro does, with the glass positions padded to 30 characters instead of 10.
void TGenericoDb::CriaTipVidro(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("tipvidro"), kTipVidro);
  IndiceTabela(kClasseRede, QStringLiteral("tipvidro"), "Vidro", "Primary");
  SemearTabela(QStringLiteral("tipvidro"), QStringLiteral("vidro"),
               QStringLiteral("insert into tipvidro (Vidro) VALUES "), linhasPreenchidas(kPosicoesVidro, 30));
}

// No index is asked for, so neither the category name nor its weekday is kept unique by this
// declaration.
void TGenericoDb::CriaCategoria(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("categoria"), kCategoria); }
void TGenericoDb::CriaPocketOf(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("pocketof"), kPocketOf); }
void TGenericoDb::CriaTerminalOf(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("terminalof"), kTerminalOf); }

// With a context the production registers and the assets are declared in
// the local database.
void TGenericoDb::CriaMaquina(QObject* contexto) {
  // The database class is worked out once and used for both the table and its index, so the two
  // cannot end up in different databases.
  const QString classe = ClassePorContexto(contexto);
  DeclararTabela(classe, QStringLiteral("Maquina"), kMaquina);
  // Since the record number stays the primary key, this does not make machine names unique.
  IndiceTabela(classe, QStringLiteral("maquina"), "Maquina", "Primary");
}

void TGenericoDb::CriaProdAtiv(QObject* contexto) {
  const QString classe = ClassePorContexto(contexto);
  DeclararTabela(classe, QStringLiteral("prodativ"), kProdAtiv);
  IndiceTabela(classe, QStringLiteral("prodativ"), "Atividade", "Primary");
}

// The context parameter is unnamed and unused, so the operators go to the network database even
// when a caller passes a context. The same holds for destinations, occurrences and both group
// tables.
void TGenericoDb::CriaOperador(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("Operador"), kOperador); }

void TGenericoDb::CriaDestino(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("Destino"), kDestino);
  IndiceTabela(kClasseRede, QStringLiteral("destino"), "Destino", "Primary");
}

void TGenericoDb::CriaTabOcor(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("tabocor"), kTabOcor); }

void TGenericoDb::CriaBens(QObject* contexto) {
  // The assets and their events each choose the database from their own context. A caller that
  // wants both in the local database has to pass a context to both methods.
  DeclararTabela(ClassePorContexto(contexto), QStringLiteral("bens"), kBens);
}
void TGenericoDb::CriaBensDet(QObject* contexto) {
  DeclararTabela(ClassePorContexto(contexto), QStringLiteral("bensdet"), kBensDet);
}

// Groups and subgroups of assets share one shape.
void TGenericoDb::CriaGrupoBens(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("grupobens"), kGrupoBens);
  // The index is named after its column. The column is declared as "descricao", but MySQL compares
  // column names without regard to case, so "Descricao" finds it.
  IndiceTabela(kClasseRede, QStringLiteral("grupobens"), "Descricao", "Descricao");
}

void TGenericoDb::CriaSubGrupoBens(QObject*) {
  // The shared shape has no column for a parent group, so a subgroup row does not tell which group
  // it belongs to. An asset names its group and its subgroup separately in its own row.
  DeclararTabela(kClasseRede, QStringLiteral("subgrupobens"), kGrupoBens);
  IndiceTabela(kClasseRede, QStringLiteral("subgrupobens"), "Descricao", "Descricao");
}

void TGenericoDb::CriaIntervencao(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("intervencao"), kIntervencao);
}
