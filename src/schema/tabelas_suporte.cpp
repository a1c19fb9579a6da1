// The vendor's support and development work: problem reports (in the
// workstation's local database), the certification of resellers'
// technicians, implantations at customers, the telephone exchange's missed
// calls, indicators, events and state certification notices (these only in
// the in-house module while the Internet answers), and in every module the
// projects with their stages, the documentation base and the hub's random
// numbers. Every index is requested after the structure check, so a new
// database has them all from its first start.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// icbug
const ColunaDeclarada kIcBug[] = {
    {"Recno", "int", ""}, {"NomeAtividade", "varchar", "70"}, {"Numero", "varchar", "12"},
    {"BrisanRecebido", "datetime", ""}, {"BrisanEncaminhouSuporte", "datetime", ""},
    {"BrisanRespondeuCliente", "datetime", ""}, {"Usuario", "varchar", "60"}, {"Email", "varchar", "100"},
    {"DescricaoProblema", "blob", ""}, {"Andamento", "blob", ""}, {"Solucao", "blob", ""},
    {"EnviarHtml", "blob", ""}, {"EnviarTexto", "blob", ""},
};

// icbugok
const ColunaDeclarada kIcBugOk[] = {
    {"Recno", "int", ""}, {"Numero", "varchar", "12"}, {"BrisanRecebido", "datetime", ""},
    {"BrisanEncaminhouSuporte", "datetime", ""}, {"BrisanRespondeuCliente", "datetime", ""},
    {"Usuario", "varchar", "30"}, {"Email", "varchar", "70"}, {"DescricaoProblema", "blob", ""},
    {"Andamento", "blob", ""}, {"Solucao", "blob", ""}, {"EnviarHtml", "blob", ""},
    {"EnviarTexto", "blob", ""},
};

// certificacaomodulo
const ColunaDeclarada kCertificacaoModulo[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "30"}, {"Validade", "date", ""},
    {"diasrefazerprova", "int", ""}, {"qtdeperguntastotal", "int", ""}, {"qtdeperguntasprova", "int", ""},
    {"qtdeacertos", "double", "8,2"}, {"tempoprova", "int", ""},
};

// certificacaodependente
const ColunaDeclarada kCertificacaoDependente[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "30"}, {"ModuloDependente", "varchar", "30"},
};

// certificacaopergunta
const ColunaDeclarada kCertificacaoPergunta[] = {
    {"Recno", "Int", ""}, {"Criacao", "datetime", ""}, {"Id_Fixo", "Int", ""}, {"Versao", "varchar", "4"},
    {"Modulo", "varchar", "30"}, {"Tipo", "varchar", "30"}, {"assunto", "varchar", "80"},
    {"questao", "varchar", "255"}, {"pergunta", "text", ""}, {"resposta", "char", "1"}, {"tempo", "int", ""},
    {"obs", "text", ""},
};

// certificacaoperguntasubjetiva
const ColunaDeclarada kCertificacaoPerguntaSubjetiva[] = {
    {"Recno", "Int", ""}, {"Criacao", "datetime", ""}, {"Id_Fixo", "Int", ""}, {"Versao", "varchar", "4"},
    {"Modulo", "varchar", "30"}, {"Tipo", "varchar", "30"}, {"assunto", "varchar", "80"},
    {"questaosubjetiva", "text", ""}, {"resposta", "text", ""}, {"tempo", "int", ""},
};

// certificacaotecnico
const ColunaDeclarada kCertificacaoTecnico[] = {
    {"Recno", "Int", ""}, {"Email", "varchar", "100"}, {"Nome", "varchar", "60"}, {"Pais", "varchar", "30"},
    {"Estado", "varchar", "30"}, {"Cidade", "varchar", "30"}, {"Endereco", "varchar", "100"},
    {"Bairro", "varchar", "30"}, {"CEP", "varchar", "12"}, {"Identidade", "varchar", "100"},
    {"Cpf", "varchar", "20"}, {"Senha", "varchar", "20"}, {"FoneResidencial", "varchar", "40"},
    {"FoneComercial", "varchar", "40"}, {"fumante", "varchar", "1"}, {"celular", "varchar", "40"},
    {"skype", "varchar", "80"}, {"Revenda", "varchar", "60"}, {"Foto", "LongBlob", ""},
    {"Religiao", "varchar", "40"}, {"Civil", "varchar", "25"}, {"profissao", "varchar", "30"},
    {"Sexo", "varchar", "1"}, {"Nascimento", "date", ""}, {"DiponibilidadeViajar", "varchar", "1"},
    {"Diponibilidademoraroutroestado", "varchar", "1"}, {"DiponibilidademoraroutroPais", "varchar", "1"},
    {"CarteiraHabilitacao", "varchar", "1"}, {"grauEscolaridade", "varchar", "25"},
    {"Idioma1", "varchar", "20"}, {"idioma2", "varchar", "20"}, {"idioma3", "varchar", "20"},
    {"Curso1", "varchar", "50"}, {"Curso2", "varchar", "50"}, {"Curso3", "varchar", "50"},
    {"Curso4", "varchar", "50"}, {"Curso5", "varchar", "50"}, {"CursoEntidade1", "varchar", "80"},
    {"CursoEntidade2", "varchar", "80"}, {"CursoEntidade3", "varchar", "80"},
    {"CursoEntidade4", "varchar", "80"}, {"CursoEntidade5", "varchar", "80"},
    {"CursoFoneEntidade1", "varchar", "80"}, {"CursoFoneEntidade2", "varchar", "80"},
    {"CursoFoneEntidade3", "varchar", "80"}, {"CursoFoneEntidade4", "varchar", "80"},
    {"CursoFoneEntidade5", "varchar", "80"}, {"CursandoNome", "varchar", "30"},
    {"CursandoIniciou", "date", ""}, {"Cursandoconclusao", "date", ""}, {"Emprego1nome", "varchar", "60"},
    {"Emprego1telefone", "varchar", "30"}, {"Emprego1contato", "varchar", "50"},
    {"Emprego1admissao", "date", ""}, {"Emprego1demissao", "date", ""}, {"Emprego1motivo", "text", ""},
    {"Emprego2nome", "varchar", "60"}, {"Emprego2telefone", "varchar", "30"},
    {"Emprego2contato", "varchar", "50"}, {"Emprego2admissao", "date", ""}, {"Emprego2demissao", "date", ""},
    {"Emprego2motivo", "text", ""}, {"Emprego3nome", "varchar", "60"}, {"Emprego3telefone", "varchar", "30"},
    {"Emprego3contato", "varchar", "50"}, {"Emprego3admissao", "date", ""}, {"Emprego3demissao", "date", ""},
    {"Emprego3motivo", "text", ""}, {"EmpregoAtualnome", "varchar", "60"},
    {"EmpregoAtualtelefone", "varchar", "30"}, {"EmpregoAtualcontato", "varchar", "50"},
    {"EmpregoAtualadmissao", "date", ""}, {"EmpregoAtualOcupacao", "text", ""}, {"BancoNome", "varchar", "60"},
    {"Bancoagencia", "varchar", "10"}, {"BancoConta", "varchar", "15"},
    {"concordoregracertificacao", "datetime", ""},
};

// certificacaoresultado
const ColunaDeclarada kCertificacaoResultado[] = {
    {"Recno", "Int", ""}, {"TecnicoEmail", "varchar", "100"}, {"Modulo", "varchar", "30"},
    {"DataHoraInicioProva", "datetime", ""}, {"DataHoraFimProva", "datetime", ""},
    {"qtdeperguntas", "int", ""}, {"qtdeacertos", "double", "10,2"}, {"Validade", "date", ""},
    {"erros", "longblob", ""},
};

// implantacaoprova
const ColunaDeclarada kImplantacaoProva[] = {
    {"Recno", "Int", ""}, {"Id_CliCont", "Int", ""}, {"Id_Prova", "Int", ""}, {"Data", "datetime", ""},
    {"observacao", "text", ""},
};

// implantacaoandamento
const ColunaDeclarada kImplantacaoAndamento[] = {
    {"Recno", "Int", ""}, {"Id_CliCont", "Int", ""}, {"Data", "datetime", ""}, {"descricao", "varchar", "100"},
};

// implantacaotreinamento
const ColunaDeclarada kImplantacaoTreinamento[] = {
    {"Recno", "Int", ""}, {"Id_CliCont", "Int", ""}, {"Id_Treinamento", "Int", ""}, {"Data", "datetime", ""},
    {"observacao", "text", ""},
};

// centraldadoslp
const ColunaDeclarada kCentraldadosLP[] = {
    {"Recno", "int", ""}, {"dados", "varchar", "100"},
};

// centralligperdida
const ColunaDeclarada kCentralLigPerdida[] = {
    {"Recno", "int", ""}, {"rota", "varchar", "3"}, {"telefone", "varchar", "15"}, {"hora", "varchar", "8"},
    {"duracao", "int", ""}, {"data", "date", ""},
};

// IndicadorTalcor
const ColunaDeclarada kIndicadorTalcor[] = {
    {"recno", "Int", ""}, {"processado", "datetime", ""}, {"Usuario", "varchar", "40"},
    {"indicador", "varchar", "20"}, {"ano", "varchar", "2"}, {"mes", "varchar", "2"},
    {"Valor", "double", "16,4"},
};

// talcorevento
const ColunaDeclarada kTalcorEvento[] = {
    {"Recno", "int", ""}, {"data", "date", ""}, {"numero", "int", ""}, {"evento", "varchar", "50"},
    {"link", "varchar", "150"}, {"linkimagem", "varchar", "150"},
};

// homologacaobrasil
const ColunaDeclarada kHomologacaoBrasil[] = {
    {"Recno", "int", ""}, {"estado", "varchar", "50"}, {"data", "date", ""}, {"link", "varchar", "150"},
    {"descricao", "text", ""},
};

// projeto
const ColunaDeclarada kProjeto[] = {
    {"Recno", "Int", ""}, {"Numero", "varchar", "20"}, {"Data", "Date", ""}, {"setor", "varchar", "30"},
    {"Cliente", "varchar", "60"}, {"Projeto", "varchar", "60"}, {"versaoatual", "varchar", "15"},
    {"Modulo", "varchar", "20"}, {"informacaofiscal", "varchar", "100"}, {"solicitante", "varchar", "60"},
    {"seguimento", "varchar", "20"}, {"Responsavel", "varchar", "60"}, {"contrato", "varchar", "60"},
    {"DescritivaResumo", "longblob", ""}, {"importancia", "varchar", "20"},
    {"RegraNegocioGeral", "longblob", ""}, {"AnaliseRequisitoGeral", "longblob", ""}, {"Inicio", "Date", ""},
    {"PrazoSolucao", "Date", ""}, {"PrazoConclusao", "Date", ""}, {"Conclusao", "Date", ""},
    {"nomearqdetalhado", "varchar", "20"}, {"nomearqregranegocio", "varchar", "20"},
    {"nomearqrequisito", "varchar", "20"}, {"nomearqprototipo", "varchar", "20"},
};

// projetoetapa
const ColunaDeclarada kProjetoEtapa[] = {
    {"Recno", "Int", ""}, {"Numero", "varchar", "20"}, {"Etapa", "varchar", "60"},
    {"Responsavel", "varchar", "60"}, {"DescricaoResumida", "longblob", ""}, {"RegraNegocio", "longblob", ""},
    {"AnaliseRequisito", "longblob", ""}, {"DicionarioDados", "longblob", ""}, {"InicioEtapa", "DateTime", ""},
    {"FimEtapa", "DateTime", ""}, {"Prazo", "Date", ""}, {"nomearqdetalhado", "varchar", "20"},
    {"nomearqregranegocio", "varchar", "20"}, {"nomearqrequisito", "varchar", "20"},
    {"nomearqprototipo", "varchar", "20"},
};

// projetoocorrencia
const ColunaDeclarada kProjetoOcorrencia[] = {
    {"Recno", "Int", ""}, {"id_etapa", "int", ""}, {"DataHoraInicio", "DateTime", ""},
    {"DataHoraFim", "DateTime", ""}, {"Descricao", "longblob", ""},
};

// perfilBase
const ColunaDeclarada kPerfilBase[] = {
    {"Recno", "Int", ""}, {"criacao", "datetime", ""}, {"criacaoquem", "varchar", "40"},
    {"Tipo", "varchar", "20"}, {"Versaoresumida", "varchar", "5"}, {"Versao", "varchar", "15"},
    {"Modulo", "varchar", "30"}, {"id_grupo", "Int", ""}, {"Grupo", "varchar", "50"},
    {"Descricao", "varchar", "80"}, {"linkcursooperacao", "varchar", "200"},
    {"linkCursoOperacaoAtualizacao", "datetime", ""}, {"linkcursoinstalacao", "varchar", "200"},
    {"linkcursoinstalacaoAtualizacao", "datetime", ""}, {"linkimagem", "varchar", "200"},
    {"linkimagemAtualizacao", "datetime", ""}, {"scriptdebug", "longblob", ""},
    {"scriptdebugAtualizacao", "datetime", ""}, {"scriptdebugCriacao", "datetime", ""},
    {"scriptdebugQuem", "varchar", "40"}, {"regranegocio", "longblob", ""},
    {"regranegocioAtualizacao", "datetime", ""}, {"regranegocioCriacao", "datetime", ""},
    {"regranegocioQuem", "varchar", "40"}, {"manualinstalacao", "longblob", ""},
    {"manualinstalacaoAtualizacao", "datetime", ""}, {"manualinstalacaoCriacao", "datetime", ""},
    {"manualinstalacaoQuem", "varchar", "40"}, {"manualoperacao", "longblob", ""},
    {"manualoperacaoAtualizacao", "datetime", ""}, {"manualoperacaoCriacao", "datetime", ""},
    {"manualoperacaoQuem", "varchar", "40"},
};

// perfilgrupo
const ColunaDeclarada kPerfilGrupo[] = {
    {"Recno", "int", ""}, {"descricao", "varchar", "50"},
};

// randomico
const ColunaDeclarada kRandomico[] = {
    {"Recno", "Int", ""}, {"numero", "varchar", "10"}, {"segundos", "varchar", "30"},
};

}  // namespace

// Registration does not depend on the module: the whole list is handed over everywhere, and the
// creators restricted to the in-house module test for it when they run. The keys are lowercase
// even where the table name is not: indicadortalcor stands for IndicadorTalcor and perfilbase for
// perfilBase. On a database that tells case apart in table names, the key can't be used in place
// of the name given in the creator.
void TGenericoDb::declararSuporte() {
  Declarar(QStringLiteral("icbug"), &TGenericoDb::CriaIcBug);
  Declarar(QStringLiteral("icbugok"), &TGenericoDb::CriaIcBugOk);
  Declarar(QStringLiteral("certificacaomodulo"), &TGenericoDb::CriaCertificacaoModulo);
  Declarar(QStringLiteral("certificacaodependente"), &TGenericoDb::CriaCertificacaoDependente);
  Declarar(QStringLiteral("certificacaopergunta"), &TGenericoDb::CriaCertificacaoPergunta);
  Declarar(QStringLiteral("certificacaoperguntasubjetiva"), &TGenericoDb::CriaCertificacaoPerguntaSubjetiva);
  Declarar(QStringLiteral("certificacaotecnico"), &TGenericoDb::CriaCertificacaoTecnico);
  Declarar(QStringLiteral("certificacaoresultado"), &TGenericoDb::CriaCertificacaoResultado);
  Declarar(QStringLiteral("implantacaoprova"), &TGenericoDb::CriaImplantacaoProva);
  Declarar(QStringLiteral("implantacaoandamento"), &TGenericoDb::CriaImplantacaoAndamento);
  Declarar(QStringLiteral("implantacaotreinamento"), &TGenericoDb::CriaImplantacaoTreinamento);
  Declarar(QStringLiteral("centraldadoslp"), &TGenericoDb::CriaCentraldadosLP);
  Declarar(QStringLiteral("centralligperdida"), &TGenericoDb::CriaCentralLigPerdida);
  Declarar(QStringLiteral("indicadortalcor"), &TGenericoDb::CriaIndicadorTalcor);
  Declarar(QStringLiteral("talcorevento"), &TGenericoDb::CriaTalcorEvento);
  Declarar(QStringLiteral("homologacaobrasil"), &TGenericoDb::CriaHomologacaoBrasil);
  Declarar(QStringLiteral("projeto"), &TGenericoDb::CriaProjeto);
  Declarar(QStringLiteral("projetoetapa"), &TGenericoDb::CriaProjetoEtapa);
  Declarar(QStringLiteral("projetoocorrencia"), &TGenericoDb::CriaProjetoOcorrencia);
  Declarar(QStringLiteral("perfilbase"), &TGenericoDb::CriaPerfilBase);
  Declarar(QStringLiteral("perfilgrupo"), &TGenericoDb::CriaPerfilGrupo);
  Declarar(QStringLiteral("randomico"), &TGenericoDb::CriaRandomico);
}

// No module test and no connection test here: the table belongs to the workstation's database, so
// it is declared in whichever module runs this.
void TGenericoDb::CriaIcBug(QObject*) { DeclararTabela(kLocal, QStringLiteral("icbug"), kIcBug); }
// This list is narrower than icbug's: it has no NomeAtividade, Usuario drops from 60 to 30
// characters and Email from 100 to 70. A report with an address of 80 characters fits in icbug but
// not here, so code moving rows across must name the columns and mind the lengths.
void TGenericoDb::CriaIcBugOk(QObject*) { DeclararTabela(kLocal, QStringLiteral("icbugok"), kIcBugOk); }
// The pattern of the creators restricted to the in-house module: test, then declare with indexes.
// qtdeacertos is a double with two decimals, so a pass mark such as 7.50 can be held exactly as
// entered to that precision.
void TGenericoDb::CriaCertificacaoModulo(QObject*) {
  // The test stands before the declaration, so in another module the call ends with neither table
  // nor index touched, and no error is reported.
  if (!moduloInterno()) return;
  // In the index pair the name comes first and the column second. Here both are Modulo, so the
  // order shows better in CriaImplantacaoProva, where the index is named implantacaoprova and
  // covers Id_Prova.
  DeclararComIndices(kRede, QStringLiteral("certificacaomodulo"), kCertificacaoModulo, {{"Modulo", "Modulo"}});
}
// A row links one module to one ModuloDependente, so a module with three dependents takes three
// rows. The index covers Modulo, which serves a search from that side; a search by
// ModuloDependente gets no help from it.
void TGenericoDb::CriaCertificacaoDependente(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("certificacaodependente"), kCertificacaoDependente, {{"Modulo", "Modulo"}});
}
// The answer is a single character here, which suits a question with marked choices, while the
// question's own text is unlimited by a declared width. Id_Fixo stands beside Recno as a second
// number, so the two must not be mixed in a join.
void TGenericoDb::CriaCertificacaoPergunta(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("certificacaopergunta"), kCertificacaoPergunta, {{"Modulo", "Modulo"}});
}
// Differs from certificacaopergunta where the answer is concerned: resposta is text instead of one
// character, questaosubjetiva takes the place of questao and pergunta, and there is no obs. One
// query can't read both tables without renaming columns.
void TGenericoDb::CriaCertificacaoPerguntaSubjetiva(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("certificacaoperguntasubjetiva"), kCertificacaoPerguntaSubjetiva, {{"Modulo", "Modulo"}});
}
// Indexed by email and not by Modulo, because this table has no module column. The address has 100
// characters, the same as TecnicoEmail in certificacaoresultado, so the two can be matched without
// one side being cut. Column names ignore case in SQL, so the index on email finds the column
// declared as Email.
void TGenericoDb::CriaCertificacaoTecnico(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("certificacaotecnico"), kCertificacaoTecnico, {{"email", "email"}});
}
// Results carry the technician's address, not the Recno of certificacaotecnico, so changing an
// address there leaves earlier results under the old one. The index helps a search by Modulo; a
// search by TecnicoEmail alone does not use it.
void TGenericoDb::CriaCertificacaoResultado(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("certificacaoresultado"), kCertificacaoResultado, {{"Modulo", "Modulo"}});
}
// The three implantacao tables share Id_CliCont, but this one is indexed by the test, Id_Prova.
// Finding the tests of one Id_CliCont is therefore not helped by this index.
void TGenericoDb::CriaImplantacaoProva(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("implantacaoprova"), kImplantacaoProva, {{"implantacaoprova", "Id_Prova"}});
}
// Indexed by Id_CliCont, unlike its two neighbours, so the steps of one implantation are found
// directly. The step is described in 100 characters, where the neighbours have an observacao of
// type text.
void TGenericoDb::CriaImplantacaoAndamento(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("implantacaoandamento"), kImplantacaoAndamento, {{"implantacaoandamento", "id_clicont"}});
}
// Follows CriaImplantacaoProva with Id_Treinamento in place of Id_Prova; the index is again named
// after the table, which keeps the three implantacao index names distinct.
void TGenericoDb::CriaImplantacaoTreinamento(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("implantacaotreinamento"), kImplantacaoTreinamento, {{"implantacaotreinamento", "Id_Treinamento"}});
}
// Apart from Recno the table has the single column dados, and the index covers it, so looking for
// a whole value of up to 100 characters need not scan the table.
void TGenericoDb::CriaCentraldadosLP(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("centraldadoslp"), kCentraldadosLP, {{"dados", "dados"}});
}
// Has no index, so it goes straight to DeclararTabela. The hour is text of 8 characters, enough
// for 08:05:00, and sorts in time order just when the hour has its leading zero: 8:05:00 would
// come after 10:00:00. The date is in a column of its own, so ordering the calls takes data first
// and hora second.
void TGenericoDb::CriaCentralLigPerdida(QObject*) {
  if (!moduloInterno()) return;
  DeclararTabela(kRede, QStringLiteral("centralligperdida"), kCentralLigPerdida);
}
// Year and month are text of two characters. A plain sort puts month 10 before 9, so single digits
// need a leading zero, and 09 then comes before 10. Valor keeps four decimals.
void TGenericoDb::CriaIndicadorTalcor(QObject*) {
  if (!moduloInterno()) return;
  DeclararTabela(kRede, QStringLiteral("IndicadorTalcor"), kIndicadorTalcor);
}
// The event's page and its image are held as links of up to 150 characters each, so the row itself
// carries no content beyond the short evento text of 50.
void TGenericoDb::CriaTalcorEvento(QObject*) {
  if (!moduloInterno()) return;
  DeclararTabela(kRede, QStringLiteral("talcorevento"), kTalcorEvento);
}
// The state has 50 characters, room for its full name, whereas SiglaEstado in empresa takes two
// letters. Matching the two tables therefore needs a translation between name and abbreviation.
void TGenericoDb::CriaHomologacaoBrasil(QObject*) {
  if (!moduloInterno()) return;
  DeclararTabela(kRede, QStringLiteral("homologacaobrasil"), kHomologacaoBrasil);
}
// From here on there is no in-house test, so these tables are declared in other modules too.
// Numero is text of 20 characters, not an int, and has the same width in projetoetapa, so both
// sides must write it identically: 15 and 0015 are different values.
void TGenericoDb::CriaProjeto(QObject*) { DeclararTabela(kRede, QStringLiteral("projeto"), kProjeto); }
// Stages repeat Numero, so a project with several stages has several rows under one number.
// InicioEtapa and FimEtapa carry a time while Prazo is a date: a stage finished at 10:00 on its
// last day compares as later than Prazo, which counts as midnight.
void TGenericoDb::CriaProjetoEtapa(QObject*) { DeclararTabela(kRede, QStringLiteral("projetoetapa"), kProjetoEtapa); }
// Here id_etapa is an int, while Numero in projetoetapa is text, so an occurrence can't be tied to
// its stage by that number. The project is not named in the row; it is reached through the stage.
void TGenericoDb::CriaProjetoOcorrencia(QObject*) {
  DeclararTabela(kRede, QStringLiteral("projetoocorrencia"), kProjetoOcorrencia);
}
// Documents sit in the row as longblob columns, and scriptdebug, regranegocio, manualinstalacao
// and manualoperacao carry their own creation date, update date and author. A change to one should
// touch that set alone and leave the other three as they are. Reading whole rows brings the
// documents along, so a list of titles is better served by naming the columns.
void TGenericoDb::CriaPerfilBase(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("perfilBase"), kPerfilBase, {{"descricao", "descricao"}});
}
// The descricao has 50 characters, the same as Grupo in perfilBase, which also keeps id_grupo.
// With the group's name held in both places, renaming a group here leaves the copies in perfilBase
// unchanged until they are written too.
void TGenericoDb::CriaPerfilGrupo(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("perfilgrupo"), kPerfilGrupo, {{"descricao", "descricao"}});
}
// Two separate indexes are requested, not one over both columns, so a search by numero and a
// search by segundos are each served. Both columns are text: a comparison goes character by
// character, and 9 counts as greater than 10 unless the query converts them.
void TGenericoDb::CriaRandomico(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("randomico"), kRandomico, {{"numero", "numero"}, {"segundos", "segundos"}});
}
