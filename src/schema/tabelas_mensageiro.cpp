// Tables of the organizer and the messenger that the login reads: the open
// activities (service-desk tickets) shared by every terminal, and the task
// alerts of this workstation.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

namespace {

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

}  // namespace

void TGenericoDb::declararMensageiro() {
  Declarar(QStringLiteral("atendcli"), &TGenericoDb::CriaAtendCli);
  Declarar(QStringLiteral("loc\\quorelalerta"), &TGenericoDb::CriaLocQuorelAlerta);
}

void TGenericoDb::CriaAtendCli(QObject*) {
  const QString t = QStringLiteral("atendcli");
  DeclararTabela(kRede, t, kAtendCli);
  IndiceTabela(kRede, t, "Numero", "Numero");
  IndiceTabela(kRede, t, "objeto", "objeto");
}

void TGenericoDb::CriaLocQuorelAlerta(QObject*) { DeclararTabela(kLocal, QStringLiteral("quorelalerta"), kLocQuorelAlerta); }
