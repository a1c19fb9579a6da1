// Tables of the activity organizer and the messenger: priorities, open and
// concluded activities with their progress entries, classifications,
// subjects, scheduled routines and their runs, daily statistics, the
// technician evaluation sheet, conversations and reminders with their
// archives, the presence list and task alerts; the small tables of the
// login, e-mail and correspondence screens; and the work tables of the
// service-desk ranking, the reseller summary and the visit agenda report.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

namespace {

// CriaAtendCli declares this array as it stands and CriaConcluid derives its own columns from it,
// so a column added, renamed or resized here changes both the open and the concluded activities.
// Numero and Maquina have the same widths as in kAndamAT (20 and 2), and Numero also matches kGhi;
// widening one alone would let a number fit in one table and not in the other.
const ColunaDeclarada kAtendCli[] = {
    {"Recno", "int", ""},
    {"classificacao", "varchar", "2"},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Inicio", "datetime", ""},
    {"PrevisaoConclusao", "datetime", ""},
    {"Fim", "datetime", ""},
    {"RetornoCliente", "datetime", ""},
    {"Duracao", "varchar", "12"},
    {"Atendente", "varchar", "40"},
    {"Sistema", "varchar", "20"},
    {"Versao", "varchar", "15"},
    {"Cliente", "varchar", "60"},
    {"ResumoProblema", "varchar", "100"},
    {"Contato", "varchar", "40"},
    {"Responsavel", "varchar", "40"},
    {"Problema", "longblob", ""},
    {"Solucao", "longblob", ""},
    {"Prioridade", "varchar", "30"},
    {"PrazoConclusao", "datetime", ""},
    {"Situacao", "blob", ""},
    {"Total", "double", "16,4"},
    {"DescontoTotal", "double", "16,4"},
    {"Objeto", "varchar", "40"},
    {"Assunto", "varchar", "100"},
    {"perfil", "varchar", "80"},
    {"Privado", "char", "1"},
    {"Sugestao", "longblob", ""},
    {"Setor", "varchar", "30"},
    {"Som", "varchar", "50"},
    {"Alerta", "datetime", ""},
    {"Remarcado", "int", ""},
    {"nf", "varchar", "10"},
    {"CobradoKelvar", "int", ""},
};

// RecnoRelacionado is a bare number, and nothing in this declaration ties it to a particular
// table. DataHoraAviso and DataHoraCriacao are separate moments, so code that sorts or filters
// alerts has to pick the one it means.
const ColunaDeclarada kLocQuorelAlerta[] = {
    {"Recno", "int", ""},
    {"RecnoRelacionado", "int", ""},
    {"AplicativoRelacionado", "Varchar", "50"},
    {"ClienteAssunto", "Varchar", "60"},
    {"Atividade", "Varchar", "100"},
    {"Situacao", "Varchar", "30"},
    {"Responsavel", "Varchar", "40"},
    {"DataHoraAviso", "datetime", ""},
    {"DataHoraCriacao", "datetime", ""},
    {"usuario", "Varchar", "40"},
    {"Documento", "varchar", "20"},
};

// Prioridade is as wide as the column of that name in kAtendCli, 30 characters, so a priority
// chosen from this list fits whole in an activity.
const ColunaDeclarada kPriori[] = {
    {"Recno", "Int", ""}, {"Prioridade", "varchar", "30"}, {"Tempo", "Int", "0"},
};

// Foto sits in the same row as the status columns, so a query that only needs Usuario and status
// should name them: selecting all columns would fetch the picture for each user as well.
const ColunaDeclarada kUsuTmp[] = {
    {"Recno", "Int", ""}, {"Usuario", "varchar", "40"}, {"Data", "dateTime", ""},
    {"DataAtividade", "dateTime", ""}, {"status", "varchar", "1"}, {"setor", "varchar", "30"},
    {"Foto", "LongBlob", ""},
};

// NomeAtividade and Periodicidade repeat the sizes used in kIcAtividade, 70 and 20 characters, so
// both values can be carried over without being cut.
const ColunaDeclarada kIcTarefa[] = {
    {"Recno", "int", ""}, {"NomeAtividade", "varchar", "70"}, {"Periodicidade", "varchar", "20"},
    {"HoraExecutar", "datetime", ""}, {"Concluido", "datetime", ""}, {"Simbolo", "blob", ""},
    {"SimboloConclusao", "blob", ""},
};

// The int columns run Pendente, Concluido, naociente, while the matching Per columns run
// ConcluidoPer, PendentePer, naocientePer. An insert that fills by position in one fixed order
// would swap the first two, so name the columns when writing to this table.
const ColunaDeclarada kTmpVelocidade[] = {
    {"Recno", "Int", ""}, {"Apelido", "varchar", "40"}, {"Posicao", "int", "0"}, {"Pendente", "int", "0"},
    {"Concluido", "int", "0"}, {"naociente", "int", "0"}, {"Criacao", "int", "0"}, {"Pontuacao", "int", "0"},
    {"ConcluidoPer", "double", "16,4"}, {"PendentePer", "double", "16,4"}, {"naocientePer", "double", "16,4"},
    {"MediaGeral", "double", "16,4"}, {"MediaCriacao", "double", "16,4"},
};

// The totals are ordinary stored columns: nothing here derives totalbruto, totalliquido or
// receitacontratototal from the others, so code that changes a part has to write the total again.
// Because tempo is text, sorting by it compares characters, and "10 dias" comes before "9 dias".
const ColunaDeclarada kTmpResumoRevenda[] = {
    {"Recno", "Int", ""}, {"Fantasia", "varchar", "60"}, {"Inclusao", "datetime", ""},
    {"tempo", "varchar", "20"}, {"receitacontratoadesao", "double", "16,4"},
    {"receitacontratovenda", "double", "16,4"}, {"receitacontratototal", "double", "16,4"},
    {"receitacontratorecebidoperiodo", "double", "16,4"}, {"receitavendarecebidoperiodo", "double", "16,4"},
    {"receitaadesaorecebidoperiodo", "double", "16,4"}, {"receitaextraperiodo", "double", "16,4"},
    {"comissaoperiodo", "double", "16,4"}, {"despesasperiodo", "double", "16,4"},
    {"totalbruto", "double", "16,4"}, {"totalliquido", "double", "16,4"},
};

// Vendedor, ValorVenda and Qtde have the same types and sizes as in kTmpRelMkt, so figures can
// move between the two work tables without conversion. Change them in both arrays together.
const ColunaDeclarada kTmpTotalMkt[] = {
    {"Recno", "Int", ""}, {"Vendedor", "varchar", "40"}, {"ValorVenda", "double", "16,4"},
    {"Qtde", "int", ""},
};

// NumeroVenda is text of up to 10 characters. It keeps leading zeros but sorts by character, so
// "10" comes before "9" unless the query converts it to a number.
const ColunaDeclarada kTmpRelMkt[] = {
    {"Recno", "Int", ""}, {"Vendedor", "varchar", "40"}, {"Cliente", "varchar", "60"},
    {"Endereco", "varchar", "60"}, {"Bairro", "varchar", "20"}, {"Data", "datetime", ""},
    {"Telefone", "varchar", "20"}, {"NumeroVenda", "varchar", "10"}, {"ValorVenda", "double", "16,4"},
    {"Qtde", "int", ""}, {"Observacao", "blob", ""},
};

// Used for both andamat and andamhs, so the two stay identical column for column. Here setor is an
// int, whereas kAtendCli, kUsuTmp and the daily statistics hold Setor as a text of 30 characters;
// joining on the two would compare a number with a name. Andamento, audio and video are longblobs
// in the row itself, so lists of entries should select only the columns they show.
const ColunaDeclarada kAndamAT[] = {
    {"Recno", "int", ""}, {"setor", "int", ""}, {"atendente", "varchar", "40"},
    {"atendenteorigem", "varchar", "40"}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Inicio", "datetime", ""}, {"Lido", "datetime", ""}, {"Ciente", "datetime", ""},
    {"InicioTrabalho", "datetime", ""}, {"Fim", "datetime", ""}, {"Prazo", "datetime", ""},
    {"Andamento", "longblob", ""}, {"audio", "longblob", ""}, {"video", "longblob", ""},
    {"Alerta", "datetime", ""}, {"Remarcado", "int", ""}, {"QtdeSolucao", "int", ""},
    {"checado", "char", "1"}, {"tipo", "char", "1"},
};

// The code in classificacao has 2 characters, the same as in kAtendCli. A longer code would need
// both columns widened.
const ColunaDeclarada kTessaraClassificacao[] = {
    {"Recno", "int", ""}, {"classificacao", "varchar", "2"}, {"Descricao", "varchar", "60"},
    {"Simbolo", "blob", ""}, {"comando", "blob", ""},
};

// Assunto takes 70 characters and the column of that name in kAtendCli takes 100, so a subject
// from this list fits whole in an activity. The reverse does not hold: an 80-character subject
// typed in an activity is too long for this table.
const ColunaDeclarada kAssunto[] = {
    {"Recno", "int", ""}, {"Assunto", "varchar", "70"}, {"Descricao", "longblob", ""},
    {"pontuacao", "int", ""}, {"prazo", "int", ""}, {"exibirsite", "varchar", "1"},
};

// Describes two tables, the network one of finished runs and the temporary one of runs in
// progress, so any edit reaches both. Atividade has the 70 characters of NomeAtividade in
// kIcAtividade and kIcTarefa. Duracao is an int here but a text of 12 characters in kAtendCli, so
// the two durations cannot be added up or compared directly.
const ColunaDeclarada kIcExecutado[] = {
    {"Recno", "int", ""}, {"Atividade", "varchar", "70"}, {"HoraExecutar", "datetime", ""},
    {"Comecou", "datetime", ""}, {"Concluido", "datetime", ""}, {"Duracao", "int", ""},
    {"Arquivo", "varchar", "70"}, {"Local", "varchar", "70"}, {"Obs", "varchar", "100"},
    {"Periodicidade", "varchar", "20"},
};

const ColunaDeclarada kHomeTecnicoResultado[] = {
    {"Recno", "int", ""}, {"Setor", "varchar", "30"}, {"Nome", "varchar", "40"}, {"data", "date", ""},
    {"QtAtAbertoDia", "int", ""}, {"QtAtAbertoFechadoDia", "int", ""}, {"QtAtAbertoPendente", "int", ""},
    {"QtAtConcluidoAbertoOutroDia", "int", ""}, {"QtAtAbertoSolucionador", "int", ""},
    {"QtAtAbertoResponsavel", "int", ""}, {"Tma", "double", "5,2"}, {"Tmb", "double", "10,2"},
};

// Unlike kHomeTecnicoResultado there is no Nome column, so the finest detail these figures can
// keep is one sector on one day.
const ColunaDeclarada kHomeAtendimentoResultado[] = {
    {"Recno", "int", ""}, {"Setor", "varchar", "30"}, {"data", "date", ""}, {"QtAtAbertoDia", "int", ""},
    {"QtAtRetornoLigacao", "int", ""}, {"QtRetornoEfetivado", "int", ""}, {"QtRetornoPendente", "int", ""},
    {"QtLigacoesAbandonadas", "int", ""},
};

// Questions and marks are paired by their number, Pergunta1 with Nota1 and so on. A fourth
// question would need two new columns, not a new row. The marks are plain ints with no range
// declared here, so limits have to be enforced where they are entered.
const ColunaDeclarada kGhi[] = {
    {"Recno", "int", ""}, {"Numero", "varchar", "20"}, {"Tecnico", "varchar", "40"},
    {"Pergunta1", "text", ""}, {"Pergunta2", "text", ""}, {"Pergunta3", "text", ""}, {"Nota1", "int", ""},
    {"Nota2", "int", ""}, {"Nota3", "int", ""}, {"saudacao", "text", ""}, {"finalizacao", "text", ""},
    {"resultado", "varchar", "100"},
};

// The order of these columns matters as much as their names, because rows move from conversa to
// conversahst by position. Keeping one array for both tables is what keeps them aligned. On an
// installed database a new column must also end up at the same place in both tables, or for
// instance a sender could land under the recipient.
const ColunaDeclarada kConversa[] = {
    {"Recno", "int", ""}, {"usuarioorigem", "varchar", "40"}, {"usuariodestino", "varchar", "40"},
    {"DataHoraEnviado", "datetime", ""}, {"DataHoraRecebido", "datetime", ""}, {"assunto", "longblob", ""},
};

// Shared by the live reminders and their archive. The row has separate moments for sending,
// reading, archiving and reminding, so a reminder that was read is not thereby archived; each
// state has to be tested on its own column.
const ColunaDeclarada kLembrete[] = {
    {"Recno", "int", ""}, {"numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"usuarioorigem", "varchar", "40"}, {"usuariodestino", "varchar", "40"},
    {"DataHoraEnviado", "datetime", ""}, {"DataHoraLido", "datetime", ""},
    {"DataHoraArquivar", "datetime", ""}, {"assunto", "longblob", ""}, {"DataHoraLembrar", "datetime", ""},
    {"prioridade", "varchar", "20"}, {"LembrarTimer", "int", ""},
};

// Descricao is a blob, which MySQL compares byte by byte, so a search in it distinguishes capitals
// from small letters.
const ColunaDeclarada kBiblia[] = {
    {"Recno", "int", "0"}, {"Descricao", "blob", ""},
};

// Destino and Copia hold 100 characters each for the whole list of recipients, not for one
// address. Four addresses of 24 characters with three separators take 99 and fit; a fifth does
// not.
const ColunaDeclarada kEmail[] = {
    {"Recno", "int", ""}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"DataHora", "datetime", ""}, {"Usuario", "varchar", "40"}, {"Destino", "varchar", "100"},
    {"Assinatura", "varchar", "100"}, {"Copia", "varchar", "100"}, {"Assunto", "varchar", "100"},
    {"Corpo", "longblob", ""},
};

// Creation, sending and confirmation each have their own moment, and QuemConfirmou belongs with
// DataHoraConfirmacao: code that sets or clears one should do the same with the other.
const ColunaDeclarada kCorreio[] = {
    {"Recno", "int", ""}, {"Usuario", "varchar", "40"}, {"DataHoraCriacao", "datetime", ""},
    {"Fantasia", "varchar", "60"}, {"objeto", "varchar", "80"}, {"meio", "varchar", "40"},
    {"Documento", "varchar", "20"}, {"DataHoraEnvio", "datetime", ""},
    {"DataHoraConfirmacao", "datetime", ""}, {"QuemConfirmou", "varchar", "40"},
};

// A MySQL blob ends at 65,535 bytes, and the limit counts bytes, not letters: in UTF-8 an accented
// letter takes two, so 40,000 of them already exceed it. Numero is text of 7 characters and sorts
// as text.
const ColunaDeclarada kAta[] = {
    {"Recno", "int", ""}, {"Numero", "varchar", "7"}, {"Data", "date", ""}, {"Descricao", "blob", ""},
};

// Identidade is text, so its index and any ordering by it follow characters: "10" comes before "9"
// unless the numbers are padded to equal length.
const ColunaDeclarada kProcedimento[] = {
    {"Recno", "int", ""}, {"Identidade", "varchar", "20"}, {"Titulo", "varchar", "100"},
    {"Operador", "varchar", "40"}, {"DataHoraCriacao", "datetime", ""},
    {"DataHoraAtualizado", "datetime", ""}, {"Direitos", "longblob", ""}, {"Texto", "longblob", ""},
};

// EmailConfirmadoquem and EmailConfirmadoquando describe one confirmation and belong to the
// address in Email, so they should be written together. CEP is text because a postal code may
// start with zero: "01000" stored as a number would come back as 1000.
const ColunaDeclarada kAmigos[] = {
    {"Recno", "int", ""}, {"Nome", "varchar", "40"}, {"Email", "varchar", "100"},
    {"EmailConfirmadoquem", "varchar", "40"}, {"EmailConfirmadoquando", "datetime", ""},
    {"Endereco", "varchar", "60"}, {"Bairro", "varchar", "30"}, {"CEP", "varchar", "12"},
    {"FoneResidencial", "varchar", "40"}, {"FoneComercial", "varchar", "40"}, {"Cidade", "varchar", "30"},
    {"Uf", "varchar", "2"}, {"Fax", "varchar", "20"}, {"Nascimento", "date", ""},
};

}  // namespace

// Pairs each table's key with the method that declares it. A new table needs its column array, its
// Cria method and a line here; without the line the method is not registered. The keys are written
// in lower case even where the method declares the table with capitals, as with TotalMkt, RelMkt,
// IcExecutado, Biblia and lembreteHst.
void TGenericoDb::declararMensageiro() {
  Declarar(QStringLiteral("priori"), &TGenericoDb::CriaPriori);
  Declarar(QStringLiteral("usutmp"), &TGenericoDb::CriaUsuTmp);
  // The doubled backslash is one character in the string, so the key is loc\quorelalerta. The
  // prefix belongs to the key only: the method passes the bare table name and gives the place
  // through kClasseLocal.
  Declarar(QStringLiteral("loc\\quorelalerta"), &TGenericoDb::CriaLocQuorelAlerta);
  // A local table registered under its bare name.
  Declarar(QStringLiteral("ictarefa"), &TGenericoDb::CriaIcTarefa);
  Declarar(QStringLiteral("tmp\\icexecutando"), &TGenericoDb::CriaTmpIcExecutando);
  Declarar(QStringLiteral("tmp\\velocidade"), &TGenericoDb::CriaTmpVelocidade);
  Declarar(QStringLiteral("tmp\\resumorevenda"), &TGenericoDb::CriaTmpResumoRevenda);
  Declarar(QStringLiteral("tmp\\totalmkt"), &TGenericoDb::CriaTmpTotalMkt);
  Declarar(QStringLiteral("tmp\\relmkt"), &TGenericoDb::CriaTmpRelMkt);
  Declarar(QStringLiteral("atendcli"), &TGenericoDb::CriaAtendCli);
  Declarar(QStringLiteral("concluid"), &TGenericoDb::CriaConcluid);
  Declarar(QStringLiteral("andamat"), &TGenericoDb::CriaAndamAT);
  Declarar(QStringLiteral("andamhs"), &TGenericoDb::CriaAndamHS);
  Declarar(QStringLiteral("tessaraclassificacao"), &TGenericoDb::CriaTessaraClassificacao);
  Declarar(QStringLiteral("assunto"), &TGenericoDb::CriaAssunto);
  Declarar(QStringLiteral("icexecutado"), &TGenericoDb::CriaIcExecutado);
  Declarar(QStringLiteral("hometecnicoresultado"), &TGenericoDb::CriaHomeTecnicoResultado);
  Declarar(QStringLiteral("homeatendimentoresultado"), &TGenericoDb::CriaHomeAtendimentoResultado);
  Declarar(QStringLiteral("ghi"), &TGenericoDb::CriaGhi);
  Declarar(QStringLiteral("conversa"), &TGenericoDb::CriaConversa);
  Declarar(QStringLiteral("conversahst"), &TGenericoDb::CriaConversaHst);
  Declarar(QStringLiteral("lembrete"), &TGenericoDb::CriaLembrete);
  Declarar(QStringLiteral("lembretehst"), &TGenericoDb::CriaLembreteHst);
  Declarar(QStringLiteral("biblia"), &TGenericoDb::CriaBiblia);
  Declarar(QStringLiteral("email"), &TGenericoDb::CriaEmail);
  Declarar(QStringLiteral("correio"), &TGenericoDb::CriaCorreio);
  Declarar(QStringLiteral("ata"), &TGenericoDb::CriaAta);
  Declarar(QStringLiteral("procedimento"), &TGenericoDb::CriaProcedimento);
  Declarar(QStringLiteral("amigos"), &TGenericoDb::CriaAmigos);
}

// --- organizer and messenger side tables -------------------------------------

void TGenericoDb::CriaPriori(QObject*) {
  // The table has to be declared before the seed, which inserts into it. Each inner list below is
  // one row and must hold as many values as the insert names columns, here one.
  DeclararTabela(kClasseRede, QStringLiteral("priori"), kPriori);
  // `Tempo` stays empty.
  SemearTabela(QStringLiteral("priori"), QStringLiteral("prioridade"),
               QStringLiteral("insert into priori (Prioridade) VALUES "),
               {{QStringLiteral("URGENTE")}, {QStringLiteral("IMEDIATO")}, {QStringLiteral("NORMAL")}});
}

void TGenericoDb::CriaUsuTmp(QObject*) {
  // Despite its name, usutmp is declared in the network class and not among the kClasseTmp tables,
  // so its rows belong to the shared database.
  DeclararTabela(kClasseRede, QStringLiteral("usutmp"), kUsuTmp);
  IndiceTabela(kClasseRede, QStringLiteral("usutmp"), "Usuario", "Usuario");
}

void TGenericoDb::CriaLocQuorelAlerta(QObject*) {
  DeclararTabela(kClasseLocal, QStringLiteral("quorelalerta"), kLocQuorelAlerta);
}

void TGenericoDb::CriaIcTarefa(QObject*) { DeclararTabela(kClasseLocal, QStringLiteral("ictarefa"), kIcTarefa); }

// A run in progress has the columns of a finished one.
void TGenericoDb::CriaTmpIcExecutando(QObject*) {
  // Takes kIcExecutado instead of a list of its own, so a finished run can be moved to the network
  // table without translating columns.
  DeclararTabela(kClasseTmp, QStringLiteral("icexecutando"), kIcExecutado);
}

void TGenericoDb::CriaTmpVelocidade(QObject*) {
  DeclararTabela(kClasseTmp, QStringLiteral("velocidade"), kTmpVelocidade);
}
void TGenericoDb::CriaTmpResumoRevenda(QObject*) {
  DeclararTabela(kClasseTmp, QStringLiteral("resumorevenda"), kTmpResumoRevenda);
}
void TGenericoDb::CriaTmpTotalMkt(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("TotalMkt"), kTmpTotalMkt); }
void TGenericoDb::CriaTmpRelMkt(QObject*) { DeclararTabela(kClasseTmp, QStringLiteral("RelMkt"), kTmpRelMkt); }

// --- organizer activities -----------------------------------------------------

void TGenericoDb::CriaAtendCli(QObject*) {
  const QString t = QStringLiteral("atendcli");
  DeclararTabela(kClasseRede, t, kAtendCli);
  IndiceTabela(kClasseRede, t, "recno", "Primary");
  // Progress entries and evaluation sheets also carry Numero, so this index serves the step from
  // one of them back to its activity.
  IndiceTabela(kClasseRede, t, "Numero", "Numero");
  IndiceTabela(kClasseRede, t, "objeto", "objeto");
  // The organizer's tree groups and lists by responsible.
  IndiceTabela(kClasseRede, t, "Responsavel", "Responsavel");
}

// A concluded activity keeps the open one's columns; its deadline is a date.
void TGenericoDb::CriaConcluid(QObject*) {
  const QString t = QStringLiteral("concluid");
  // Only PrazoConclusao is replaced; the other columns come from kAtendCli. A deadline of 14:30 on
  // some day keeps the day and loses the hour when the activity is stored here, so comparing
  // deadlines across the two tables has to be done by day.
  const auto colunas = ColunasDerivadas(kAtendCli, {}, {}, {{"PrazoConclusao", "date", ""}});
  // The derived columns are not a fixed array, so pointer and count are passed explicitly. The
  // local variable has to stay alive during the call because the pointer refers to its contents.
  DeclararTabela(kClasseRede, t, colunas.data(), colunas.size());
  IndiceTabela(kClasseRede, t, "Numero", "Numero");
  IndiceTabela(kClasseRede, t, "Responsavel", "Responsavel");
}

// An activity's entries are read by its number, and followed by addressee.
void TGenericoDb::CriaAndamAT(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("andamat"), kAndamAT);
  IndiceTabela(kClasseRede, QStringLiteral("andamat"), "recno", "Primary");
  // One index covers two searches, since MySQL can use its leading column alone: all entries of a
  // number, or those of a number for one addressee. Reversing the columns would lose the first.
  IndiceTabela(kClasseRede, QStringLiteral("andamat"), "NumeroAtendente", "Numero,atendente");
  // The index above cannot serve a search by addressee alone, because atendente is its second
  // column; this one does.
  IndiceTabela(kClasseRede, QStringLiteral("andamat"), "Atendente", "atendente");
}

void TGenericoDb::CriaAndamHS(QObject*) {
  // Same columns and same indexes as andamat. Keep the two methods in step, since only the column
  // array is shared and an index added to one does not reach the other.
  DeclararTabela(kClasseRede, QStringLiteral("andamhs"), kAndamAT);
  IndiceTabela(kClasseRede, QStringLiteral("andamhs"), "recno", "Primary");
  IndiceTabela(kClasseRede, QStringLiteral("andamhs"), "NumeroAtendente", "Numero,atendente");
  IndiceTabela(kClasseRede, QStringLiteral("andamhs"), "Atendente", "atendente");
}

void TGenericoDb::CriaTessaraClassificacao(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("tessaraclassificacao"), kTessaraClassificacao);
}

void TGenericoDb::CriaAssunto(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("assunto"), kAssunto);
  // The insert names Assunto alone, so the seeded subjects get no pontuacao, prazo or exibirsite,
  // and readers must cope with these being empty. The texts equal the first three seeds of
  // icatividade; renaming one here leaves the other list as it was.
  SemearTabela(QStringLiteral("assunto"), QStringLiteral("Assunto"), QStringLiteral("insert into assunto (Assunto) VALUES "),
               {{QStringLiteral("ASSUNTOS INTERNOS")}, {QStringLiteral("ATA DE REUNIÃO")},
                {QStringLiteral("MARCAÇÃO DE REUNIÃO")}});
}

void TGenericoDb::CriaIcExecutado(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("IcExecutado"), kIcExecutado); }

void TGenericoDb::CriaHomeTecnicoResultado(QObject*) {
  // No index or uniqueness is declared over Setor, Nome and data, so this method does not stop a
  // second row for the same technician and day. Code that recalculates a day has to replace its
  // row.
  DeclararTabela(kClasseRede, QStringLiteral("hometecnicoresultado"), kHomeTecnicoResultado);
}
void TGenericoDb::CriaHomeAtendimentoResultado(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("homeatendimentoresultado"), kHomeAtendimentoResultado);
}

void TGenericoDb::CriaGhi(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("ghi"), kGhi);
  IndiceTabela(kClasseRede, QStringLiteral("ghi"), "recno", "Primary");
  // Finds the evaluation of an activity by the number both tables share.
  IndiceTabela(kClasseRede, QStringLiteral("ghi"), "Numero", "Numero");
}

// --- messenger ----------------------------------------------------------------

void TGenericoDb::CriaConversa(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("conversa"), kConversa);
  // Serves searches by sender, which the index below cannot help with because it starts with the
  // recipient.
  IndiceTabela(kClasseRede, QStringLiteral("conversa"), "usuarioorigem", "usuarioorigem");
  // Every open chat and every panel pass looks for the user's unread rows.
  IndiceTabela(kClasseRede, QStringLiteral("conversa"), "destino", "usuariodestino,datahorarecebido");
}

// Delivered messages are copied from `conversa` by column position.
void TGenericoDb::CriaConversaHst(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("conversahst"), kConversa);
  IndiceTabela(kClasseRede, QStringLiteral("conversahst"), "usuarioorigem", "usuarioorigem");
  // Repeats the indexes of conversa, so a query by sender or by recipient can run on the archive
  // in the same form. A new index there has to be added here by hand.
  IndiceTabela(kClasseRede, QStringLiteral("conversahst"), "destino", "usuariodestino,datahorarecebido");
}

void TGenericoDb::CriaLembrete(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("lembrete"), kLembrete); }
void TGenericoDb::CriaLembreteHst(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("lembreteHst"), kLembrete); }

// --- login messages, mail, correspondence, minutes, procedures, address book --

void TGenericoDb::CriaBiblia(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("Biblia"), kBiblia); }
void TGenericoDb::CriaEmail(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("email"), kEmail); }

void TGenericoDb::CriaCorreio(QObject* contexto) {
  // The class depends on the caller's context, whereas the other methods here ignore that
  // argument. It is read once and used for both calls below, so the index goes to the same place
  // as the table.
  const QString classe = ClassePorContexto(contexto);
  DeclararTabela(classe, QStringLiteral("correio"), kCorreio);
  IndiceTabela(classe, QStringLiteral("correio"), "Fantasia", "Fantasia");
}

void TGenericoDb::CriaAta(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("ata"), kAta);
  IndiceTabela(kClasseRede, QStringLiteral("ata"), "Numero", "Numero");
}

void TGenericoDb::CriaProcedimento(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("procedimento"), kProcedimento);
  // The index is named posicao but covers Identidade; look for it under that name when inspecting
  // the database, and do not take it for a column.
  IndiceTabela(kClasseRede, QStringLiteral("procedimento"), "posicao", "Identidade");
}

void TGenericoDb::CriaAmigos(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("amigos"), kAmigos);
  // An ordinary index for lookups by name. It is not declared unique, so code must not assume that
  // a name leads to a single entry.
  IndiceTabela(kClasseRede, QStringLiteral("amigos"), "nome", "Nome");
}
