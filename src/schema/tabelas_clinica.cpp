// Tables of the dental clinic: dentists with their weekly service hours,
// treatments (headers, tooth lines, photos and their archives), the symbol
// tables of the odontogram, visit reasons, specialities, procedures and
// health-plan indexes, the appointment agenda of each weekday with its
// archive, waiting list and scratch table, and the tooth tables of prints.
#include <span>

#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/pastas_trabalho.h"
#include "shared/proceda.h"

namespace {

// Each entry gives a column's name, its SQL type and its size as text, left empty for types that
// take none. A size such as "16,4" means 16 digits in all with 4 after the point. This list holds
// only the fixed part of the table; colunasDentista appends the weekly hours after Comissao.
const ColunaDeclarada kDentistaGeral[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Nome", "varchar", "50"}, {"CRO", "varchar", "13"},
    {"Especialidade", "varchar", "22"}, {"Identidade", "varchar", "20"}, {"Cpf", "varchar", "20"},
    {"ResidencialEndereco", "varchar", "60"}, {"ResidencialBairro", "varchar", "40"},
    {"ResidencialCidade", "varchar", "40"}, {"ResidencialUf", "varchar", "2"},
    {"ResidencialCep", "varchar", "10"}, {"ResidencialTelefone", "varchar", "40"},
    {"ResidencialFax", "varchar", "40"}, {"ComercialEndereco", "varchar", "60"},
    {"ComercialBairro", "varchar", "40"}, {"ComercialCidade", "varchar", "40"},
    {"ComercialUf", "varchar", "2"}, {"ComercialCep", "varchar", "10"},
    {"ComercialTelefone", "varchar", "40"}, {"ComercialFax", "varchar", "40"}, {"email", "varchar", "100"},
    {"EmailConfirmadoquem", "varchar", "40"}, {"EmailConfirmadoquando", "datetime", ""},
    {"Nascimento", "date", ""}, {"Demissao", "date", ""}, {"Comissao", "double", "16,4"},
};

const ColunaDeclarada kEspDente[] = {
    {"Recno", "int", ""}, {"Descricao", "varchar", "50"},
};

// The archive radioghst derives its columns from this same list, so a column added, renamed or
// resized here changes both tables. CriaRadiogHst also names four of these columns by text and has
// to follow a rename.
const ColunaDeclarada kRadiog[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"}, {"NF", "varchar", "10"}, {"Cliente", "varchar", "60"},
    {"PlanoSaude", "varchar", "20"}, {"Data", "date", ""}, {"Denticao", "blob", ""},
    {"DentistaResponsavel", "varchar", "50"}, {"Estilo", "varchar", "20"}, {"Tipo", "varchar", "1"},
    {"Dentista", "varchar", "50"}, {"Observacao", "blob", ""}, {"DescontoTotal", "double", "14,4"},
    {"Total", "double", "14,4"}, {"Conclusao", "datetime", ""}, {"Origem", "varchar", "15"},
    {"DentistaOutro", "varchar", "50"},
};

// Both radiogdt and its archive are declared from this list, which keeps their columns identical
// in name, type and order. Dente0 to Dente15 are sixteen separate tooth slots, each as wide as
// Dente in kRelOc and kRelDente. Sequencia is text, so SQL sorts "10" before "9" unless the values
// are padded to one length.
const ColunaDeclarada kRadiogDT[] = {
    {"Recno", "int", ""}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Empresa", "varchar", "15"}, {"Tipo", "varchar", "1"}, {"Ocorrencia", "varchar", "60"},
    {"Dente0", "varchar", "10"}, {"Dente1", "varchar", "10"}, {"Dente2", "varchar", "10"},
    {"Dente3", "varchar", "10"}, {"Dente4", "varchar", "10"}, {"Dente5", "varchar", "10"},
    {"Dente6", "varchar", "10"}, {"Dente7", "varchar", "10"}, {"Dente8", "varchar", "10"},
    {"Dente9", "varchar", "10"}, {"Dente10", "varchar", "10"}, {"Dente11", "varchar", "10"},
    {"Dente12", "varchar", "10"}, {"Dente13", "varchar", "10"}, {"Dente14", "varchar", "10"},
    {"Dente15", "varchar", "10"}, {"Simbolo", "blob", ""}, {"Desenho", "char", "1"},
    {"Desconto", "double", "14,4"}, {"Acrescimo", "double", "14,4"}, {"Total", "double", "14,4"},
    {"PlanoSaude", "varchar", "20"}, {"Dentista", "varchar", "50"}, {"DentistaConvidado", "varchar", "50"},
    {"QtdeUs", "double", "14,4"}, {"Fator", "double", "14,4"}, {"Fatura", "varchar", "12"},
    {"Inicio", "datetime", ""}, {"Fim", "datetime", ""}, {"Sequencia", "varchar", "10"},
};

// Foto is a longblob because a plain MySQL blob ends at 65,535 bytes, which a photograph easily
// exceeds. The live table and its archive share this layout.
const ColunaDeclarada kFotoRad[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"}, {"Cliente", "varchar", "60"}, {"Descricao", "varchar", "60"},
    {"Data", "date", ""}, {"Observacao", "blob", ""}, {"Foto", "longblob", ""},
};

// Simbolo and Desenho are both longblob here, while in kRadiogDT Simbolo is a blob and Desenho a
// single char. The equal names do not make the columns interchangeable: a drawing stored here
// cannot go into the treatment line's Desenho.
const ColunaDeclarada kRelOc[] = {
    {"Recno", "int", ""}, {"Dente", "varchar", "10"}, {"Ocorrencia", "varchar", "60"},
    {"Simbolo", "longblob", ""}, {"Desenho", "longblob", ""},
};

// Dente has the same type and width as Dente in kRelOc, so the two tables can be joined on it. It
// is also the only short handle to a row, as there is no Recno to address one by.
const ColunaDeclarada kRelDente[] = {
    {"Dente", "varchar", "10"}, {"NomeDente", "varchar", "50"},
};

// PlanoSaude is 20 wide here, in kRadiog, in kRadiogDT and in kConvenioUs; widen them together, or
// a plan name that fits one table will not fit another. PlanoSaude and IndiceRelacionado are the
// two columns that CriaProcede fills in when they are blank.
const ColunaDeclarada kProcede[] = {
    {"Recno", "int", ""}, {"Descricao", "varchar", "60"}, {"Simbolo", "blob", ""},
    {"Valor", "double", "14,4"}, {"PlanoSaude", "varchar", "20"}, {"CodigoPlano", "varchar", "20"},
    {"DescricaoPlano", "varchar", "40"}, {"IndiceRelacionado", "varchar", "30"}, {"Grupo", "varchar", "1"},
    {"ComPer", "double", "14,4"}, {"ComVal", "double", "14,4"}, {"Custo", "double", "14,4"},
};

// Holds a plan name with its index. With "14,4" the largest index is 9999999999.9999, and digits
// beyond the fourth decimal are not kept.
const ColunaDeclarada kConvenioUs[] = {
    {"Recno", "int", ""}, {"PlanoSaude", "varchar", "20"}, {"Indice", "double", "14,4"},
};

// One layout serves the seven weekday tables and the archive agnhst, so a row fits any of them
// without conversion. Data is a datetime and holds both the day and the hour of the appointment.
// Motivo is 30 wide, the same as Descricao in kMotivo.
const ColunaDeclarada kAgendaDia[] = {
    {"Recno", "int", ""}, {"Dentista", "varchar", "50"}, {"Atendente", "varchar", "40"},
    {"Data", "datetime", ""}, {"Motivo", "varchar", "30"}, {"Telefone", "varchar", "40"},
    {"Paciente", "varchar", "60"}, {"Servico", "varchar", "60"}, {"Retorno", "varchar", "60"},
    {"QuemGerou", "varchar", "20"}, {"DataHoraGerou", "datetime", ""}, {"QuemMarcou", "varchar", "20"},
    {"DataHoraMarcou", "datetime", ""}, {"QuemConfirmou", "varchar", "20"},
    {"DataHoraConfirmado", "datetime", ""}, {"QuemConfirmouChegada", "varchar", "20"},
    {"DataHoraChegada", "datetime", ""}, {"QuemIniciouAtendimento", "varchar", "20"},
    {"DataHoraAtendimento", "datetime", ""}, {"QuemFezConclusao", "varchar", "20"},
    {"DataHoraConclusao", "datetime", ""}, {"Observacao", "varchar", "100"}, {"Empresa", "varchar", "15"},
};

// Close to kAgendaDia but not the same: it adds DataEvento, has no DataHoraGerou or
// DataHoraMarcou, and orders the columns differently. A copy between the waiting list and a
// weekday table therefore has to name its columns, since matching by position would put values in
// the wrong ones.
const ColunaDeclarada kEspera[] = {
    {"Recno", "int", ""}, {"Dentista", "varchar", "50"}, {"Atendente", "varchar", "40"},
    {"Data", "datetime", ""}, {"DataEvento", "date", ""}, {"Motivo", "varchar", "30"},
    {"Telefone", "varchar", "40"}, {"Paciente", "varchar", "60"}, {"Servico", "varchar", "60"},
    {"Retorno", "varchar", "60"}, {"DataHoraConfirmado", "datetime", ""}, {"DataHoraChegada", "datetime", ""},
    {"DataHoraAtendimento", "datetime", ""}, {"DataHoraConclusao", "datetime", ""},
    {"Observacao", "varchar", "100"}, {"QuemGerou", "varchar", "20"}, {"QuemMarcou", "varchar", "20"},
    {"QuemConfirmou", "varchar", "20"}, {"QuemConfirmouChegada", "varchar", "20"},
    {"QuemIniciouAtendimento", "varchar", "20"}, {"QuemFezConclusao", "varchar", "20"},
    {"Empresa", "varchar", "15"},
};

// Carries every column of kAgendaDia and adds DataHora, Hora and Livre. Data is a plain date here
// but a datetime in the weekday tables, so the full moment belongs in DataHora: an appointment at
// 2024-03-04 14:30 copied into Data alone would lose its 14:30.
const ColunaDeclarada kTmpAgendaTmp[] = {
    {"Recno", "int", ""}, {"Dentista", "varchar", "50"}, {"Atendente", "varchar", "40"},
    {"DataHora", "datetime", ""}, {"Data", "date", ""}, {"Hora", "time", ""}, {"Motivo", "varchar", "30"},
    {"Telefone", "varchar", "40"}, {"Paciente", "varchar", "60"}, {"Servico", "varchar", "60"},
    {"Retorno", "varchar", "60"}, {"Observacao", "varchar", "100"}, {"QuemGerou", "varchar", "20"},
    {"DataHoraGerou", "datetime", ""}, {"QuemMarcou", "varchar", "20"}, {"DataHoraMarcou", "datetime", ""},
    {"QuemConfirmou", "varchar", "20"}, {"DataHoraConfirmado", "datetime", ""},
    {"QuemConfirmouChegada", "varchar", "20"}, {"DataHoraChegada", "datetime", ""},
    {"QuemIniciouAtendimento", "varchar", "20"}, {"DataHoraAtendimento", "datetime", ""},
    {"QuemFezConclusao", "varchar", "20"}, {"DataHoraConclusao", "datetime", ""}, {"Livre", "blob", ""},
    {"Empresa", "varchar", "15"},
};

// The symbol tables of the odontogram: a description and its picture.
const ColunaDeclarada kSimboloDental[] = {
    {"Recno", "int", ""}, {"Descricao", "varchar", "60"}, {"Simbolo", "blob", ""},
};

// Duracao, Comissao and Simbolo stay unset in the seeded rows, because CriaMotivo inserts
// descriptions only. Code that reads a reason must cope with a null in these columns.
const ColunaDeclarada kMotivo[] = {
    {"Recno", "int", ""}, {"Descricao", "varchar", "30"}, {"Duracao", "int", ""},
    {"Comissao", "double", "14,4"}, {"Simbolo", "blob", ""},
};

// These texts reach the database only while the table is empty. Editing or adding one changes new
// installations but leaves tables that already hold rows as they are. The same holds for the other
// seed lists below.
const char* const kSementesOrgaoDt[] = {
    "Outros", "Calcificação difusa da Polpa", "Conduto radicular obturado (Excesso)",
    "Conduto radicular obturado (Falta)", "Erosão / Abrasão / atrição", "Fratura na Coroa", "Fratura na raiz",
    "Hipercementose", "Imagem radiolúcida (na coroa)", "Imagem radiolúcida (na raiz)", "Nódulo pulpar",
    "Perfuração radicular", "Raiz Residual", "Reabsorção radicular (Externa)",
    "Reabsorção radicular (Interna)", "Restauração (Excesso)", "Restauração (Falta)", "Resto Radicular",
};

const char* const kSementesPeriapic[] = {
    "Aumento  do espaço periamentário", "Condensação óssea", "Rarefação óssea periapica circunscrita",
    "Rarefação óssea periapica circunscrita com contorno radiopaco (imagem cistica)",
    "Rarefação óssea periapical difusa",
};

const char* const kSementesPeriodonto[] = {
    "Cálculo dentário", "Perda óssea generalizada (Leve)", "Perda óssea generalizada (Moderada)",
    "Perda óssea generalizada (Severa)", "Perda óssea Localizada (Circunferencial)",
    "Perda óssea Localizada (Horizontal)", "Perda óssea Localizada (Com extensão apical)",
    "Perda óssea Localizada (Semi-Circunferencial)", "Perda óssea Localizada (Vertical)",
    "Perda óssea Localizada (Crateriforme)", "Perda óssea Localizada (Comprometimento da furca)",
    "Perda óssea Localizada (Vestibular/lingual)",
};

const char* const kSementesAnomalia[] = {
    "Anodontia", "Dens in dente", "Dente não irrompido", "Dente parcialmente irrompido",
    "Dente supranumerário", "Dilaceração (Coronária)", "Dilaceração (Radicular)", "Geminação/Fusão",
    "Giroversão", "Hipoplasia de esmalte", "Infra-oclusão", "Macrodontia", "Microdontia", "Pérola de esmalte",
    "Raiz fusionada", "Raiz supranumerária", "Retenção dentária", "Supra-Oclusão", "Taurodontia",
    "Transposição",
};

const char* const kSementesMotivo[] = {
    "ARCO LINGUAL", "BANDA", "CASO ESTUDADO", "COLOCAR ARCOS", "CONSERTO", "CONSULTA", "CONTENÇÃO",
    "CONVERSAR", "DOCUMENTAÇÃO", "MANUTENÇÃO", "MONTAGEM", "PLACA", "RETIRAR APARELHO", "RETORNO", "RETRAÇÃO",
    "SEPARADOR", "TRATAMENTO", "TROCA DE ARCO", "TROCA DE ELASTIQUE", "TROCA DE RETRAÇÃO",
};

// The dentist's 27 general columns, then four service-hour columns for each
// weekday and period: start, end, appointment interval and chairs.
const std::vector<ColunaDeclarada>& colunasDentista() {
  // Builds the names in nested order, day, then period, then field: SegManIni, SegManFim,
  // SegManInt, SegManCad, SegTarIni and so on. That makes 7 x 3 x 4 = 84 names. The list is static
  // because the column entries below are built from raw pointers into its strings; it must outlive
  // them and must not be changed afterwards.
  static const std::vector<QByteArray> horarios = [] {
    std::vector<QByteArray> nomes;
    for (const char* dia : {"Seg", "Ter", "Qua", "Qui", "Sex", "Sab", "Dom"})
      for (const char* periodo : {"Man", "Tar", "Noi"})
        for (const char* fim : {"Ini", "Fim", "Int", "Cad"}) nomes.push_back(QByteArray(dia) + periodo + fim);
    return nomes;
  }();
  // Initialised once, on the first call, and after the names it reads. The result has 27 + 84 =
  // 111 columns, and later calls return the same vector.
  static const std::vector<ColunaDeclarada> colunas = [] {
    std::vector<ColunaDeclarada> c(std::begin(kDentistaGeral), std::end(kDentistaGeral));
    for (const QByteArray& nome : horarios) {
      // The suffix decides the type: SegManIni and SegManFim are times of day, while SegManInt and
      // SegManCad are whole numbers. A new suffix in the list above becomes an int unless it is
      // added to this test.
      const bool hora = nome.endsWith("Ini") || nome.endsWith("Fim");
      c.push_back({nome.constData(), hora ? "time" : "int", ""});
    }
    return c;
  }();
  return colunas;
}

// Rows of one text each, bound to the symbol picture unless `semSimbolo`.
QList<QVariantList> linhasDeSimbolo(std::span<const char* const> descricoes, bool semSimbolo = false) {
  // The picture is fetched once and shared by the rows, as QByteArray copies are shallow until
  // written to. When it is not wanted it is not fetched at all.
  const QByteArray simbolo = semSimbolo ? QByteArray() : SimboloDentalPadrao();
  QList<QVariantList> linhas;
  for (const char* d : descricoes) {
    // The literals hold accented Portuguese, so they are decoded as UTF-8; Latin-1 decoding would
    // turn each accented letter into two wrong characters.
    QVariantList linha{QString::fromUtf8(d)};
    // Each row must have as many values as the insert has columns: two for (descricao,simbolo),
    // one when only descricao is named. The flag and the column list of the caller have to change
    // together.
    if (!semSimbolo) linha << simbolo;
    linhas << linha;
  }
  return linhas;
}

// The seed rows of an empty table (checked on `coluna`); the rows are only
// built when they are needed.
template <class Linhas>
void semearTabelaVazia(const QString& tabela, const QString& coluna, const QString& inicio, Linhas linhas) {
  // The table must already be declared, because the check queries it. Rows a user deletes one by
  // one do not come back while at least one row remains; an emptied table is seeded again the next
  // time its method runs. FormProceda has to exist by then.
  if (FormProceda->ConsultaVazia(tabela, coluna, QString())) SemearValores(tabela, coluna, inicio, linhas());
}

// Shared path of the five symbol tables: declare first, then seed if empty. The table name is
// joined into the insert as plain text, so it must be a bare identifier; the callers pass fixed
// literals.
void declararSimbolos(const QString& tabela, std::span<const char* const> sementes) {
  DeclararTabela(kClasseRede, tabela, kSimboloDental);
  semearTabelaVazia(tabela, QStringLiteral("descricao"),
                    QStringLiteral("insert into ") + tabela + QStringLiteral(" (descricao,simbolo) VALUES "),
                    [&] { return linhasDeSimbolo(sementes); });
}

// The DentData index starts with Dentista, so it helps searches by dentist or by dentist and date,
// but not by date alone. The patient index takes its name from the caller, as it differs for each
// weekday.
void declararDiaDaAgenda(const QString& tabela, const char* indicePaciente) {
  DeclararTabela(kClasseRede, tabela, kAgendaDia);
  IndiceTabela(kClasseRede, tabela, "DentData", "Dentista,Data");
  IndiceTabela(kClasseRede, tabela, indicePaciente, "Paciente");
}

// An array of one, so that this table goes through the same span-based seeding as the longer
// lists.
const char* const kSementeOutros[] = {"Outros"};

}  // namespace

// Links each table name to the method that creates it. The name here must agree with the one the
// method declares, which is not always the method's own name: CriaPeriapical creates periapic. A
// new table needs both its method and an entry here.
void TGenericoDb::declararClinica() {
  Declarar(QStringLiteral("dentista"), &TGenericoDb::CriaDentista);
  Declarar(QStringLiteral("espdente"), &TGenericoDb::CriaEspDente);
  Declarar(QStringLiteral("radiog"), &TGenericoDb::CriaRadiog);
  Declarar(QStringLiteral("radioghst"), &TGenericoDb::CriaRadiogHst);
  Declarar(QStringLiteral("radiogdt"), &TGenericoDb::CriaRadiogDT);
  Declarar(QStringLiteral("radiogdthst"), &TGenericoDb::CriaRadiogDTHst);
  Declarar(QStringLiteral("fotorad"), &TGenericoDb::CriaFotoRad);
  Declarar(QStringLiteral("fotoradhst"), &TGenericoDb::CriaFotoRadHst);
  Declarar(QStringLiteral("reloc"), &TGenericoDb::CriaRelOc);
  Declarar(QStringLiteral("reldente"), &TGenericoDb::CriaRelDente);
  Declarar(QStringLiteral("orgaodt"), &TGenericoDb::CriaOrgaoDt);
  Declarar(QStringLiteral("periapic"), &TGenericoDb::CriaPeriapical);
  Declarar(QStringLiteral("periodonto"), &TGenericoDb::CriaPeriodonto);
  Declarar(QStringLiteral("anomalia"), &TGenericoDb::CriaAnomalia);
  Declarar(QStringLiteral("outros"), &TGenericoDb::CriaOutros);
  Declarar(QStringLiteral("motivo"), &TGenericoDb::CriaMotivo);
  Declarar(QStringLiteral("procede"), &TGenericoDb::CriaProcede);
  Declarar(QStringLiteral("convenious"), &TGenericoDb::CriaConvenioUs);
  Declarar(QStringLiteral("segunda"), &TGenericoDb::CriaSegunda);
  Declarar(QStringLiteral("terca"), &TGenericoDb::CriaTerca);
  Declarar(QStringLiteral("quarta"), &TGenericoDb::CriaQuarta);
  Declarar(QStringLiteral("quinta"), &TGenericoDb::CriaQuinta);
  Declarar(QStringLiteral("sexta"), &TGenericoDb::CriaSexta);
  Declarar(QStringLiteral("sabado"), &TGenericoDb::CriaSabado);
  Declarar(QStringLiteral("domingo"), &TGenericoDb::CriaDomingo);
  Declarar(QStringLiteral("agnhst"), &TGenericoDb::CriaAgnHst);
  Declarar(QStringLiteral("espera"), &TGenericoDb::CriaEspera);
  // The doubled backslash is a C++ escape, so the registered name is tmp\agendatmp. The method
  // itself declares plain agendatmp and conveys the difference through kClasseTmp.
  Declarar(QStringLiteral("tmp\\agendatmp"), &TGenericoDb::CriaTmpAgendaTmp);
}

// --- dentists -----------------------------------------------------------------

// The record-number key stays the only primary key. An empty register gets
// one dentist, so that the agenda has someone to book.
void TGenericoDb::CriaDentista(QObject*) {
  const QString t = QStringLiteral("dentista");
  // The columns come from a vector built at run time, so the pointer and length are passed
  // separately instead of a fixed array. The vector is static inside colunasDentista, so the
  // reference stays valid.
  const auto& colunas = colunasDentista();
  DeclararTabela(kClasseRede, t, colunas.data(), colunas.size());
  IndiceTabela(kClasseRede, t, "nome", "Primary");
  // Only nome is given a value, so the hours, the commission and the other details of this first
  // dentist are left for the user to fill in.
  SemearTabela(t, QStringLiteral("Nome"), QStringLiteral("insert into dentista (nome) VALUES "),
               {{QStringLiteral("DENTISTA PADRAO")}});
}

void TGenericoDb::CriaEspDente(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("espdente"), kEspDente);
  SemearTabela(QStringLiteral("espdente"), QStringLiteral("descricao"),
               QStringLiteral("insert into espdente (descricao) VALUES "), {{QStringLiteral("Cirurgião Dentista")}});
}

// --- treatments -----------------------------------------------------------------

void TGenericoDb::CriaRadiog(QObject*) {
  // The list must be declared before its indexes, since they refer to its columns. They serve
  // searches for a client's treatments and for a treatment number.
  DeclararTabela(kClasseRede, QStringLiteral("radiog"), kRadiog);
  IndiceTabela(kClasseRede, QStringLiteral("radiog"), "cliente", "cliente");
  IndiceTabela(kClasseRede, QStringLiteral("radiog"), "numero", "numero");
}

// The archive keeps the header's columns in an order of its own: a copy
// between the two names its columns.
void TGenericoDb::CriaRadiogHst(QObject*) {
  // The columns are taken from kRadiog instead of a second list, so the two tables cannot drift
  // apart in types or sizes. The pairs refer to columns by name, so renaming one of these four in
  // kRadiog means renaming it here too. The positions differ from the live table, which rules out
  // copying by position.
  const auto colunas =
      ColunasDerivadas(kRadiog, {{"DentistaResponsavel", "Dentista"}, {"Conclusao", "DescontoTotal"}});
  DeclararTabela(kClasseRede, QStringLiteral("radioghst"), colunas.data(), colunas.size());
  // Only the client is indexed here, unlike the live table, which also has an index on numero.
  IndiceTabela(kClasseRede, QStringLiteral("radioghst"), "Cliente", "Cliente");
}

// A null sequence reads empty.
void TGenericoDb::CriaRadiogDT(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("radiogdt"), kRadiogDT);
  // In SQL a null never equals '', so a test such as sequencia='' would skip these rows. The
  // update follows the declaration because it needs the column to exist, and repeating it changes
  // nothing once the nulls are gone.
  ExecutaSqlSemReplicacao(QStringLiteral("update radiogdt set sequencia='' where sequencia is null"));
}

// Uses the same columns as the live lines but does not run the update on null sequences, so code
// that reads archived lines should allow for a null there.
void TGenericoDb::CriaRadiogDTHst(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("radiogdthst"), kRadiogDT); }
void TGenericoDb::CriaFotoRad(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("fotorad"), kFotoRad); }
void TGenericoDb::CriaFotoRadHst(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("fotoradhst"), kFotoRad); }

void TGenericoDb::CriaRelOc(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("reloc"), kRelOc);
  // The index name comes before the column list: this index is called reloc, like its table, and
  // covers dente.
  IndiceTabela(kClasseRede, QStringLiteral("reloc"), "reloc", "dente");
}

// No record number.
void TGenericoDb::CriaRelDente(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("reldente"), kRelDente); }

// --- symbol tables, reasons, procedures and health-plan indexes -----------------

void TGenericoDb::CriaOrgaoDt(QObject*) { declararSimbolos(QStringLiteral("orgaodt"), kSementesOrgaoDt); }
// The table is named periapic, without the ending of the method's name; SQL written against it has
// to use the short form.
void TGenericoDb::CriaPeriapical(QObject*) { declararSimbolos(QStringLiteral("periapic"), kSementesPeriapic); }
void TGenericoDb::CriaPeriodonto(QObject*) { declararSimbolos(QStringLiteral("periodonto"), kSementesPeriodonto); }
void TGenericoDb::CriaAnomalia(QObject*) { declararSimbolos(QStringLiteral("anomalia"), kSementesAnomalia); }
void TGenericoDb::CriaOutros(QObject*) { declararSimbolos(QStringLiteral("outros"), kSementeOutros); }

// The reasons are seeded with their description only.
void TGenericoDb::CriaMotivo(QObject*) {
  const QString t = QStringLiteral("motivo");
  DeclararTabela(kClasseRede, t, kMotivo);
  // The true argument keeps each row to a single value, matching the one column in the insert.
  // With the picture added, there would be two values for one column and the statement would be
  // rejected.
  semearTabelaVazia(t, QStringLiteral("descricao"), QStringLiteral("insert into motivo (descricao) VALUES "),
                    [] { return linhasDeSimbolo(kSementesMotivo, true); });
}

// A procedure without health plan or related index reads "PARTICULAR".
void TGenericoDb::CriaProcede(QObject*) {
  const QString t = QStringLiteral("procede");
  DeclararTabela(kClasseRede, t, kProcede);
  IndiceTabela(kClasseRede, t, "descricao", "descricao");
  // Seeding comes before the correction below because these rows do not set PlanoSaude or
  // IndiceRelacionado; the correction then covers the new procedures as well.
  semearTabelaVazia(t, QStringLiteral("recno"), QStringLiteral("insert into procede (descricao,simbolo,valor) VALUES "),
                    [] {
                      const QByteArray s = SimboloDentalPadrao();
                      // The values follow the order of the insert's columns: description, picture,
                      // price. The first row gives IMPLANTE STANDARD a Valor of 900.
                      return QList<QVariantList>{{QStringLiteral("IMPLANTE STANDARD"), s, 900},
                                                 {QStringLiteral("IMPLANTE OSSEOTITE"), s, 1900},
                                                 {QStringLiteral("COROA CERAMICA"), s, 990}};
                    });
  // Unlike the seeding, this runs on every call, so it also reaches procedures saved with a blank
  // plan since the last one. Each column has its own condition, and arg replaces both %1 marks:
  // the first becomes "PlanoSaude is null or PlanoSaude=''". The inner quotes around PARTICULAR
  // belong to the SQL text literal.
  QList<CorrecaoColuna> vazias;
  for (const char* coluna : {"PlanoSaude", "IndiceRelacionado"})
    vazias.append({QLatin1String(coluna), QStringLiteral("'PARTICULAR'"),
                   QStringLiteral("%1 is null or %1=''").arg(QLatin1String(coluna))});
  ExecutaSqlSemReplicacao(CorrecaoDeColunas(QStringLiteral("procede"), vazias));
}

void TGenericoDb::CriaConvenioUs(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("convenious"), kConvenioUs);
  // Gives PARTICULAR an index of 1, so the plan name that CriaProcede writes into procedures
  // without a plan has an entry here. The spelling must be the same in both methods for the two to
  // match.
  SemearValores(QStringLiteral("convenious"), QStringLiteral("planosaude"),
                QStringLiteral("insert into convenious (planosaude,indice) VALUES "),
                {{QStringLiteral("PARTICULAR"), 1}});
}

// --- appointment agenda -----------------------------------------------------------

void TGenericoDb::CriaSegunda(QObject*) { declararDiaDaAgenda(QStringLiteral("segunda"), "SegPac"); }
// The index prefix is the same three-letter day code used in the dentist's hour columns: TerPac
// here, TerManIni there.
void TGenericoDb::CriaTerca(QObject*) { declararDiaDaAgenda(QStringLiteral("terca"), "TerPac"); }
void TGenericoDb::CriaQuarta(QObject*) { declararDiaDaAgenda(QStringLiteral("quarta"), "QuaPac"); }
void TGenericoDb::CriaQuinta(QObject*) { declararDiaDaAgenda(QStringLiteral("quinta"), "QuiPac"); }
void TGenericoDb::CriaSexta(QObject*) { declararDiaDaAgenda(QStringLiteral("sexta"), "SexPac"); }
void TGenericoDb::CriaSabado(QObject*) { declararDiaDaAgenda(QStringLiteral("sabado"), "SabPac"); }
void TGenericoDb::CriaDomingo(QObject*) { declararDiaDaAgenda(QStringLiteral("domingo"), "DomPac"); }

// Archiving moves rows between the weekday tables and their archive.
void TGenericoDb::CriaAgnHst(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("agnhst"), kAgendaDia); }
// The waiting list has its own layout and gets no index of its own here, so searches by dentist or
// patient have none declared to rely on.
void TGenericoDb::CriaEspera(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("espera"), kEspera); }
// The one table in this group declared under kClasseTmp; the others use kClasseRede. Code that
// opens it has to use the same class.
void TGenericoDb::CriaTmpAgendaTmp(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("agendatmp"), kTmpAgendaTmp); }
