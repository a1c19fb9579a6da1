// The vendor's two remote databases, kept from the in-house module while the
// Internet answers and each database opens through its own connection: the
// customers' requests, and the web site's content (front page, news, staff,
// manuals, versions, downloads, questions, resellers' material, modules,
// families, the user panel, courses) with its working tables. A database
// that cannot be reached is skipped without a word.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// requisicao
const ColunaDeclarada kNetRequisicao[] = {
    {"Recno", "Int", ""}, {"TipoTransacao", "varchar", "100"}, {"DataHora", "datetime", ""},
    {"campo1", "varchar", "100"}, {"campo2", "varchar", "100"}, {"campo3", "varchar", "100"},
    {"KelvarDataHoraResposta", "datetime", ""}, {"KelvarResposta", "text", ""},
};

// atendimento
const ColunaDeclarada kNetAtendimento[] = {
    {"Recno", "Int", ""}, {"cliente", "varchar", "60"}, {"contato", "varchar", "50"},
    {"Email", "varchar", "100"}, {"atividade", "varchar", "60"}, {"assunto", "varchar", "50"},
    {"responsavel", "varchar", "20"}, {"modulo", "varchar", "40"}, {"familia", "varchar", "18"},
    {"versao", "varchar", "10"}, {"descricao", "text", ""}, {"prioridade", "varchar", "12"},
    {"alocado", "varchar", "20"}, {"data", "datetime", ""}, {"retornokelvar", "varchar", "100"},
};

// capa
const ColunaDeclarada kCapa[] = {
    {"recno", "Int", ""}, {"resumo", "varchar", "255"}, {"link", "varchar", "255"}, {"texto", "text", ""},
    {"caminho", "varchar", "255"}, {"tipo", "varchar", "15"}, {"flash", "varchar", "255"},
};

// pagina_principal
const ColunaDeclarada kPagina_Principal[] = {
    {"recno", "Int", ""}, {"id", "Int", ""}, {"titulo", "varchar", "255"}, {"ordem", "int", ""},
    {"titulo_secundario", "varchar", "255"}, {"estilo", "varchar", "20"}, {"texto", "text", ""},
    {"texto_secundario", "text", ""}, {"img", "varchar", "255"}, {"link", "varchar", "255"},
    {"tipo", "varchar", "5"}, {"caminho", "varchar", "255"}, {"flash", "varchar", "255"},
};

// emfoco
const ColunaDeclarada kEmFoco[] = {
    {"recno", "Int", ""}, {"titulo", "varchar", "255"}, {"link", "varchar", "255"}, {"texto", "text", ""},
    {"caminho", "varchar", "255"}, {"flash", "varchar", "255"},
};

// textotopo
const ColunaDeclarada kTextoTopo[] = {
    {"recno", "Int", ""}, {"Tipo", "varchar", "50"}, {"texto", "text", ""},
};

// telasistema
const ColunaDeclarada kTelaSistema[] = {
    {"recno", "Int", ""}, {"Tipo", "varchar", "50"}, {"texto", "text", ""},
};

// newsmail
const ColunaDeclarada kNewsMail[] = {
    {"Recno", "int", ""}, {"data", "date", ""}, {"numero", "int", ""}, {"Manchete", "varchar", "50"},
    {"link", "varchar", "150"}, {"assunto", "text", ""},
};

// jornal
const ColunaDeclarada kJornal[] = {
    {"Recno", "int", ""}, {"data", "date", ""}, {"numero", "int", ""}, {"Manchete", "varchar", "50"},
    {"link", "varchar", "150"}, {"assunto", "text", ""},
};

// equipe
const ColunaDeclarada kEquipe[] = {
    {"recno", "Int", ""}, {"nome", "varchar", "50"}, {"Setor", "varchar", "30"}, {"msn", "varchar", "100"},
    {"skype", "varchar", "100"}, {"texto", "text", ""}, {"caminho", "varchar", "255"},
    {"email", "varchar", "100"}, {"telefone", "varchar", "50"},
};

// contatos
const ColunaDeclarada kContatos[] = {
    {"Recno", "Int", ""}, {"setor", "varchar", "30"}, {"email", "varchar", "100"},
    {"Telefones", "varchar", "100"}, {"Msn", "varchar", "100"},
};

// manual
const ColunaDeclarada kManual[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "100"}, {"DataHoraAtualizacao", "datetime", ""},
    {"link", "varchar", "100"}, {"Funcao", "blob", ""},
};

// util
const ColunaDeclarada kUtil[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "100"}, {"DataHoraAtualizacao", "datetime", ""},
    {"link", "varchar", "100"}, {"Funcao", "blob", ""},
};

// beta
const ColunaDeclarada kBeta[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "100"}, {"NomeResumido", "varchar", "15"},
    {"DataHoraAtualizacao", "datetime", ""}, {"link", "varchar", "100"}, {"Funcao", "blob", ""},
};

// homologada
const ColunaDeclarada kHomologada[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "50"}, {"versaocompleta", "varchar", "5"},
    {"DataVersaoAtual", "datetime", ""}, {"link", "varchar", "100"}, {"estado", "varchar", "30"},
};

// versao
const ColunaDeclarada kVersao[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "30"}, {"versao", "varchar", "5"},
    {"versaocompleta", "varchar", "15"}, {"NomeResumido", "varchar", "15"}, {"DataPrimeiraVersao", "date", ""},
    {"DataVersaoAtual", "datetime", ""}, {"link", "varchar", "100"}, {"exibir", "varchar", "1"},
    {"so", "varchar", "10"}, {"local", "varchar", "10"}, {"descricao", "text", ""},
};

// centrodownload
const ColunaDeclarada kCentroDownload[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "30"}, {"Moduloresumido", "varchar", "30"},
    {"versao", "varchar", "15"}, {"DataHoraAtualizacao", "datetime", ""},
    {"downloadcaminho", "varchar", "100"}, {"downloadlogin", "varchar", "50"},
    {"downloadsenha", "varchar", "50"},
};

// perguntas_frequentes
const ColunaDeclarada kPerguntas_Frequentes[] = {
    {"recno", "Int", ""}, {"tema", "varchar", "50"}, {"pergunta", "varchar", "100"}, {"resposta", "text", ""},
    {"data", "datetime", ""}, {"clicks", "int", ""}, {"criador", "varchar", "40"},
    {"alterou", "varchar", "40"}, {"quandoalterou", "datetime", ""},
};

// compatibilidades
const ColunaDeclarada kCompatibilidades[] = {
    {"recno", "Int", ""}, {"tipo", "varchar", "255"}, {"texto", "text", ""}, {"caminho", "varchar", "255"},
    {"fabricante", "varchar", "255"}, {"url_fabricante", "varchar", "255"}, {"modelo", "text", ""},
};

// casesucesso
const ColunaDeclarada kCaseSucesso[] = {
    {"Recno", "Int", ""}, {"atividade", "varchar", "20"}, {"estado", "varchar", "40"},
    {"cidade", "varchar", "30"}, {"cliente", "varchar", "60"}, {"linklogocliente", "varchar", "100"},
    {"textologocliente", "varchar", "60"}, {"html", "text", ""},
};

// newtech
const ColunaDeclarada kNewTech[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "50"}, {"resumo", "varchar", "80"},
    {"DataHora", "datetime", ""}, {"versaocompleta", "varchar", "15"}, {"Obs", "blob", ""},
    {"html", "blob", ""},
};

// bugs
const ColunaDeclarada kBugs[] = {
    {"Recno", "Int", ""}, {"Modulo", "varchar", "50"}, {"resumo", "varchar", "80"},
    {"DataHora", "datetime", ""}, {"versaocompleta", "varchar", "15"}, {"Obs", "blob", ""},
};

// avisorevenda
const ColunaDeclarada kAvisoRevenda[] = {
    {"recno", "Int", ""}, {"aviso", "varchar", "138"}, {"tipo", "int", ""},
};

// revendaimpressos
const ColunaDeclarada kRevendaImpressos[] = {
    {"Recno", "Int", ""}, {"Descricao", "varchar", "100"}, {"DataHora", "datetime", ""},
    {"linkdownload", "varchar", "200"},
};

// sugestaocliente
const ColunaDeclarada kSugestaoCliente[] = {
    {"Recno", "Int", ""}, {"cliente", "varchar", "60"}, {"resumo", "varchar", "80"},
    {"DataHora", "datetime", ""}, {"Obs", "blob", ""},
};

// modulos
const ColunaDeclarada kModulos[] = {
    {"recno", "Int", ""}, {"Modulo", "varchar", "30"}, {"ModuloSite", "varchar", "30"},
    {"visivel", "varchar", "1"}, {"descricaoresumida", "text", ""}, {"Htmlresumida", "text", ""},
    {"descricaodetalhada", "text", ""}, {"HtmlDetalhada", "text", ""}, {"caminhoimagem", "varchar", "100"},
    {"caminhocaixapequena", "varchar", "100"}, {"caminhohtmldetalhada", "varchar", "100"},
};

// familia
const ColunaDeclarada kFamilia[] = {
    {"Recno", "Int", ""}, {"Familia", "varchar", "50"}, {"localimagem", "varchar", "255"}, {"Obs", "Text", ""},
};

// painel_usuario
const ColunaDeclarada kPainel_usuario[] = {
    {"Recno", "Int", ""}, {"painel", "varchar", "150"}, {"img_botao", "varchar", "150"},
    {"link", "varchar", "150"}, {"descricao", "text", ""}, {"ordem", "varchar", "150"},
};

// cursoaudio
const ColunaDeclarada kCursoAudio[] = {
    {"Recno", "int", ""}, {"Titulo", "varchar", "50"}, {"nomearquivo", "varchar", "30"},
    {"versao", "varchar", "10"}, {"Dataversao", "datetime", ""}, {"conteudobasico", "text", ""},
    {"helpescrito", "text", ""}, {"script", "text", ""}, {"Modulo", "varchar", "30"},
    {"link", "varchar", "100"}, {"visivel", "char", "1"}, {"ordem", "int", ""}, {"youtube", "varchar", "200"},
    {"tipo", "varchar", "6"}, {"linkvideo", "varchar", "200"},
};

// configsite
const ColunaDeclarada kConfigSite[] = {
    {"Recno", "Int", ""}, {"versao1", "varchar", "5"}, {"versao2", "varchar", "5"},
    {"versao3", "varchar", "5"},
};

// tabupload
const ColunaDeclarada kTabUpload[] = {
    {"Recno", "Int", ""}, {"objeto", "varchar", "150"}, {"destinocaminho", "varchar", "100"},
    {"destinohost", "varchar", "100"}, {"destinouser", "varchar", "50"}, {"destinosenha", "varchar", "50"},
    {"destinonomearquivo", "varchar", "50"}, {"destinolocal", "varchar", "100"}, {"Obs", "text", ""},
};

// assinatura
const ColunaDeclarada kAssinatura[] = {
    {"Recno", "Int", ""}, {"assinado", "varchar", "1"}, {"senha", "varchar", "10"},
    {"DataHora", "datetime", ""}, {"Expirado", "datetime", ""}, {"email", "varchar", "100"},
    {"atividade", "varchar", "100"}, {"alocado", "varchar", "20"}, {"Funcao", "text", ""},
    {"Comando", "text", ""}, {"Comando1", "text", ""}, {"Comando2", "text", ""}, {"Comando3", "text", ""},
    {"DadosAtendimento", "text", ""}, {"Atendimento", "varchar", "15"}, {"Fantasia", "varchar", "60"},
};

// assinaturahst
const ColunaDeclarada kAssinaturaHst[] = {
    {"Recno", "Int", ""}, {"assinado", "varchar", "1"}, {"senha", "varchar", "10"},
    {"DataHora", "datetime", ""}, {"Expirado", "datetime", ""}, {"email", "varchar", "100"},
    {"atividade", "varchar", "100"}, {"alocado", "varchar", "20"}, {"Funcao", "text", ""},
    {"Comando", "text", ""}, {"Comando1", "text", ""}, {"Comando2", "text", ""}, {"Comando3", "text", ""},
    {"DadosAtendimento", "text", ""}, {"Atendimento", "varchar", "15"}, {"Fantasia", "varchar", "60"},
};

}  // namespace

// The creators are handed over as member pointers, not called here, so they share one signature
// with a QObject pointer although the site's creators ignore it. Key and table name agree through
// the whole list, but the method name can differ: requisicao and atendimento lead to
// CriaNetRequisicao and CriaNetAtendimento. A new table needs a column list, a creator and a line
// here; without the line, Declarar is not told of it.
void TGenericoDb::declararSite() {
  Declarar(QStringLiteral("requisicao"), &TGenericoDb::CriaNetRequisicao);
  Declarar(QStringLiteral("atendimento"), &TGenericoDb::CriaNetAtendimento);
  Declarar(QStringLiteral("capa"), &TGenericoDb::CriaCapa);
  Declarar(QStringLiteral("pagina_principal"), &TGenericoDb::CriaPagina_Principal);
  Declarar(QStringLiteral("emfoco"), &TGenericoDb::CriaEmFoco);
  Declarar(QStringLiteral("textotopo"), &TGenericoDb::CriaTextoTopo);
  Declarar(QStringLiteral("telasistema"), &TGenericoDb::CriaTelaSistema);
  Declarar(QStringLiteral("newsmail"), &TGenericoDb::CriaNewsMail);
  Declarar(QStringLiteral("jornal"), &TGenericoDb::CriaJornal);
  Declarar(QStringLiteral("equipe"), &TGenericoDb::CriaEquipe);
  Declarar(QStringLiteral("contatos"), &TGenericoDb::CriaContatos);
  Declarar(QStringLiteral("manual"), &TGenericoDb::CriaManual);
  Declarar(QStringLiteral("util"), &TGenericoDb::CriaUtil);
  Declarar(QStringLiteral("beta"), &TGenericoDb::CriaBeta);
  Declarar(QStringLiteral("homologada"), &TGenericoDb::CriaHomologada);
  Declarar(QStringLiteral("versao"), &TGenericoDb::CriaVersao);
  Declarar(QStringLiteral("centrodownload"), &TGenericoDb::CriaCentroDownload);
  Declarar(QStringLiteral("perguntas_frequentes"), &TGenericoDb::CriaPerguntas_Frequentes);
  Declarar(QStringLiteral("compatibilidades"), &TGenericoDb::CriaCompatibilidades);
  Declarar(QStringLiteral("casesucesso"), &TGenericoDb::CriaCaseSucesso);
  Declarar(QStringLiteral("newtech"), &TGenericoDb::CriaNewTech);
  Declarar(QStringLiteral("bugs"), &TGenericoDb::CriaBugs);
  Declarar(QStringLiteral("avisorevenda"), &TGenericoDb::CriaAvisoRevenda);
  Declarar(QStringLiteral("revendaimpressos"), &TGenericoDb::CriaRevendaImpressos);
  Declarar(QStringLiteral("sugestaocliente"), &TGenericoDb::CriaSugestaoCliente);
  Declarar(QStringLiteral("modulos"), &TGenericoDb::CriaModulos);
  Declarar(QStringLiteral("familia"), &TGenericoDb::CriaFamilia);
  Declarar(QStringLiteral("painel_usuario"), &TGenericoDb::CriaPainel_usuario);
  Declarar(QStringLiteral("cursoaudio"), &TGenericoDb::CriaCursoAudio);
  Declarar(QStringLiteral("configsite"), &TGenericoDb::CriaConfigSite);
  Declarar(QStringLiteral("tabupload"), &TGenericoDb::CriaTabUpload);
  Declarar(QStringLiteral("assinatura"), &TGenericoDb::CriaAssinatura);
  Declarar(QStringLiteral("assinaturahst"), &TGenericoDb::CriaAssinaturaHst);
}

// Three similar names meet here: kRequisicao picks the connection, requisicao is the table and
// kNetRequisicao is its column list. The request's fields and the answer's date and text share one
// row, so a reply is an update of the request's row and not a new record.
void TGenericoDb::CriaNetRequisicao(QObject*) {
  // The connection is tested first because the declaration has to work through it. A table passed
  // over here stays as it was and gets its turn when the method next runs with the connection up.
  if (!remotoLigado(kRequisicao)) return;
  DeclararTabela(kRequisicao, QStringLiteral("requisicao"), kNetRequisicao);
}
// Depends on the requests' connection and not on the site's, so with kInternet down and
// kRequisicao up this table is still handled. The familia column takes 18 characters, against 50
// in the familia table, so a longer family name does not fit here.
void TGenericoDb::CriaNetAtendimento(QObject*) {
  if (!remotoLigado(kRequisicao)) return;
  DeclararTabela(kRequisicao, QStringLiteral("atendimento"), kNetAtendimento);
}
// The creators from here on use the site's connection. They ask remotoLigado again on each call
// and do not share one answer, so a link that drops halfway leaves the earlier tables declared and
// the later ones passed over.
void TGenericoDb::CriaCapa(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("capa"), kCapa);
}
// This table has an id beside recno, so a query must choose the right one of the two. Its ordem is
// an int and sorts by number, 2 before 10, unlike the ordem of painel_usuario.
void TGenericoDb::CriaPagina_Principal(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("pagina_principal"), kPagina_Principal);
}
// The list is close to capa's, with titulo in place of resumo and without tipo. A query meant to
// serve both tables therefore can't name those three columns.
void TGenericoDb::CriaEmFoco(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("emfoco"), kEmFoco);
}
// The columns are the same as telasistema's but are kept in a list of their own, so a change to
// kTextoTopo does not reach kTelaSistema. A change meant for both has to be made twice.
void TGenericoDb::CriaTextoTopo(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("textotopo"), kTextoTopo);
}
void TGenericoDb::CriaTelaSistema(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("telasistema"), kTelaSistema);
}
// The data column is a date without a time, so two issues of the same day can't be ordered by it;
// numero has to tell them apart.
void TGenericoDb::CriaNewsMail(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("newsmail"), kNewsMail);
}
// The list repeats newsmail's name for name and width for width. Rows can pass between the two
// tables uncut as long as both lists are changed together.
void TGenericoDb::CriaJornal(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("jornal"), kJornal);
}
// Here telefone takes 50 characters, while Telefones in contatos takes 100. The names differ as
// well, so a value of 80 characters read from contatos needs another column name and does not fit
// here.
void TGenericoDb::CriaEquipe(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("equipe"), kEquipe);
}
void TGenericoDb::CriaContatos(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("contatos"), kContatos);
}
// The tables manual, util and beta agree on these five columns, and beta adds NomeResumido. Funcao
// is a blob in the three of them but text in assinatura, so here the database keeps it as bytes,
// without a character set.
void TGenericoDb::CriaManual(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("manual"), kManual);
}
void TGenericoDb::CriaUtil(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("util"), kUtil);
}
void TGenericoDb::CriaBeta(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("beta"), kBeta);
}
// The versaocompleta column has room for 5 characters here and for 15 in versao, newtech and bugs.
// A value such as 4.55 fits in both sizes, but 4.55.10, with seven characters, does not fit here.
void TGenericoDb::CriaHomologada(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("homologada"), kHomologada);
}
// This is the site's version list, apart from the configversao table of the installation.
// DataPrimeiraVersao is a date and DataVersaoAtual a datetime: for a module first published today
// at 14:00, the first counts as midnight in a comparison, so the two are unequal even though they
// mean the same release.
void TGenericoDb::CriaVersao(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("versao"), kVersao);
}
// Modulo takes 30 characters, as in versao, while manual, util and beta allow 100. A module name
// of 40 characters can therefore stand there but not here, which matters to code that matches the
// tables by module name.
void TGenericoDb::CriaCentroDownload(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("centrodownload"), kCentroDownload);
}
// One pair of columns, alterou and quandoalterou, records who changed a question and when, so a
// second change overwrites the first. The question is limited to 100 characters; the answer is
// text and can run much longer.
void TGenericoDb::CriaPerguntas_Frequentes(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("perguntas_frequentes"), kPerguntas_Frequentes);
}
// Here modelo is text while tipo and fabricante stop at 255 characters, so one row can carry a
// long list of models for a manufacturer.
void TGenericoDb::CriaCompatibilidades(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("compatibilidades"), kCompatibilidades);
}
// The customer's logo is held as a link of up to 100 characters with a text beside it, not as an
// image in the row, so the row depends on the linked file staying in place.
void TGenericoDb::CriaCaseSucesso(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("casesucesso"), kCaseSucesso);
}
// The columns are those of bugs plus html, a second blob beside Obs. Code that reads both tables
// can share the other columns but must leave html out for bugs.
void TGenericoDb::CriaNewTech(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("newtech"), kNewTech);
}
void TGenericoDb::CriaBugs(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("bugs"), kBugs);
}
// The notice has room for 138 characters, and a longer text is cut or refused, depending on how
// the server is set. Here tipo is an int, while capa and textotopo hold words in the column of
// that name.
void TGenericoDb::CriaAvisoRevenda(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("avisorevenda"), kAvisoRevenda);
}
// The printed material itself is not stored, just a link to it. That link may have 200 characters,
// twice the width of link in versao.
void TGenericoDb::CriaRevendaImpressos(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("revendaimpressos"), kRevendaImpressos);
}
// The client name has 60 characters here, in atendimento and in casesucesso, so a name moves
// between them uncut. Widening one of the three breaks that for long names.
void TGenericoDb::CriaSugestaoCliente(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("sugestaocliente"), kSugestaoCliente);
}
// The short and the detailed description are each held twice, as plain text and as HTML. Nothing
// in the table keeps the two forms in step, so code that changes one has to write the other.
// Modulo and ModuloSite are separate names, and a join must choose the one the other table uses.
void TGenericoDb::CriaModulos(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("modulos"), kModulos);
}
void TGenericoDb::CriaFamilia(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("familia"), kFamilia);
}
// In this table ordem is text, so a plain sort puts 10 before 2. Numbers stored in it sort as
// expected when they have equal width, such as 02 and 10.
void TGenericoDb::CriaPainel_usuario(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("painel_usuario"), kPainel_usuario);
}
// Here ordem is an int, so lessons sort by number without padding. The row has three places for an
// address: link with 100 characters, and youtube and linkvideo with 200, so a long address fits in
// the last two alone.
void TGenericoDb::CriaCursoAudio(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("cursoaudio"), kCursoAudio);
}
// An upload's destination is split over host, user, password, path and file name, and code using a
// row has to put these parts together itself.
void TGenericoDb::CriaTabUpload(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("tabupload"), kTabUpload);
}
// The sixteen columns are the same as assinaturahst's, in the same order. The senha column takes
// 10 characters here, against 50 for downloadsenha in centrodownload.
void TGenericoDb::CriaAssinatura(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("assinatura"), kAssinatura);
}
// Because the list equals kAssinatura in names, types and order, a row of one table can be copied
// whole into the other. A column added to one list alone would end that.
void TGenericoDb::CriaAssinaturaHst(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("assinaturahst"), kAssinaturaHst);
}

// Goes further than the site's other creators, which stop after the declaration: this one also
// supplies a first row. The test at the top therefore guards three steps, since the emptiness
// check and the insert need the same connection as the declaration.
void TGenericoDb::CriaConfigSite(QObject*) {
  if (!remotoLigado(kInternet)) return;
  DeclararTabela(kInternet, QStringLiteral("configsite"), kConfigSite);
  // The connection is named in the check because the calls without it, as in CriaEmpresa, look at
  // the installation's own table. ExecutaSqlInternet then writes to the place that was checked. A
  // row already present stops the insert, so versions changed later are not set back to 4.50, 4.55
  // and 4.60; these have four characters and fit the columns of 5.
  if (FormProceda->ConsultaVazia(QStringLiteral("configsite"), QStringLiteral("recno"), QString(), kInternet))
    ExecutaSqlInternet(QStringLiteral("insert into configsite (versao1,versao2,versao3 )  VALUES ('4.50','4.55','4.60')"));
}
