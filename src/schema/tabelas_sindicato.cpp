// Tables of the trade-union office: severance calculations, legal follow-ups
// and lawsuits, triage of workers' requests, communications, members of the
// accident-prevention committee, termination ratifications, public tenders
// and the union's bases. All in the network database.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

const ColunaDeclarada kSindicatoCalculo[] = {
    {"Recno", "int", ""}, {"numeracao", "varchar", "20"}, {"dtadmissao", "datetime", ""},
    {"dtdemissao", "datetime", ""}, {"salariobase", "double", "12,3"}, {"salariodevido", "double", "12,3"},
    {"trabalhador", "varchar", "60"}, {"funcao", "varchar", "20"}, {"ctps", "varchar", "20"},
    {"contato", "varchar", "20"}, {"empresa", "varchar", "60"}, {"cnpj", "varchar", "20"},
    {"horatrabalho", "int", ""}, {"avisoprevio", "double", "12,2"}, {"salario13", "double", "12,2"},
    {"ferias", "double", "12,2"}, {"feriasPropor", "double", "12,2"}, {"fgts", "double", "12,2"},
    {"fgtsD", "double", "12,2"}, {"inss", "double", "12,2"}, {"ir", "double", "12,2"},
    {"leiaviso", "double", "12,2"}, {"qtdiaslei", "int", ""}, {"horaextra", "double", "12,2"},
    {"valorextra", "double", "12,2"}, {"adicionalnoturno", "double", "12,2"},
    {"adicionalinsalub", "double", "12,2"}, {"adicionalperic", "double", "12,2"},
    {"repousosemanal", "double", "12,2"}, {"multas", "double", "12,2"}, {"qtdias", "int", ""},
    {"mes13", "int", ""}, {"feriasM", "int", ""}, {"feriasP", "int", ""}, {"RSR", "int", ""},
    {"MesFGTS", "int", ""}, {"total", "double", "12,2"}, {"TotalDescontos", "double", "12,2"},
    {"dataatual", "datetime", ""},
};

const ColunaDeclarada kSindicatoJuridico[] = {
    {"Recno", "int", ""}, {"trabalhador", "varchar", "60"}, {"empresa", "varchar", "60"},
    {"datahora", "datetime", ""}, {"local", "varchar", "60"}, {"advogado", "varchar", "60"},
    {"sede", "varchar", "15"}, {"situacao", "varchar", "20"}, {"observacao", "text", ""},
    {"texto", "longblob", ""},
};

const ColunaDeclarada kSindicatoProcesso[] = {
    {"Recno", "int", ""}, {"numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Autor", "varchar", "60"}, {"empresa", "varchar", "60"}, {"local", "varchar", "60"},
    {"datahora", "datetime", ""}, {"advogado", "varchar", "60"}, {"andamento", "varchar", "20"},
    {"sede", "varchar", "15"}, {"valor", "double", "10,2"}, {"pago", "double", "10,2"}, {"pauta", "text", ""},
};

const ColunaDeclarada kSindicatoTriagem[] = {
    {"Recno", "int", ""}, {"trabalhador", "varchar", "60"}, {"empresa", "varchar", "60"},
    {"local", "varchar", "60"}, {"Funcao", "varchar", "20"}, {"datahora", "datetime", ""},
    {"situacao", "varchar", "20"}, {"tipo", "varchar", "20"}, {"sede", "varchar", "15"},
    {"atendente", "varchar", "20"}, {"texto", "blob", ""},
};

const ColunaDeclarada kSindicatoComunicacao[] = {
    {"Recno", "int", ""}, {"ano", "varchar", "10"}, {"numero", "varchar", "10"},
    {"impresso", "varchar", "20"}, {"qtde", "int", ""}, {"valor", "int", ""}, {"autorizado", "varchar", "60"},
    {"assunto", "varchar", "60"}, {"data", "date", ""}, {"funcionario", "varchar", "60"},
    {"localfoto", "varchar", "200"}, {"parecer", "text", ""},
};

const ColunaDeclarada kSindicatoCipa[] = {
    {"Recno", "int", ""}, {"sede", "varchar", "15"}, {"trabalhador", "varchar", "60"},
    {"empresa", "varchar", "60"}, {"local", "varchar", "60"}, {"cargo", "varchar", "20"},
    {"funcao", "varchar", "20"}, {"mandato", "date", ""}, {"fimmandato", "date", ""}, {"livre", "text", ""},
};

const ColunaDeclarada kSindicatoHomologacao[] = {
    {"Recno", "int", ""}, {"sede", "varchar", "15"}, {"empresa", "varchar", "60"},
    {"trabalhador", "varchar", "60"}, {"funcao", "varchar", "20"}, {"avisoprevio", "date", ""},
    {"data", "date", ""}, {"situacao", "varchar", "20"}, {"tipo", "varchar", "20"},
    {"valor", "double", "10,2"}, {"dataresalva", "date", ""}, {"valorresalva", "double", "10,2"},
    {"prazo", "int", ""}, {"atendente", "varchar", "20"}, {"local", "varchar", "60"},
    {"observacao", "blob", ""},
};

const ColunaDeclarada kSindicatoLicitacao[] = {
    {"Recno", "int", ""}, {"orgao", "varchar", "40"}, {"categoria", "varchar", "30"},
    {"tipoobra", "varchar", "60"}, {"subsede", "varchar", "20"}, {"localobra", "varchar", "40"},
    {"empresa", "varchar", "60"}, {"data", "date", ""}, {"finalizado", "date", ""},
    {"edital", "varchar", "40"}, {"enderecoobra", "blob", ""}, {"trabalhadores", "int", ""},
    {"prazodias", "int", ""}, {"valor", "double", "10,2"}, {"valoraditivo", "double", "10,2"},
    {"situacao", "varchar", "25"}, {"obs", "text", ""},
};

const ColunaDeclarada kSindicatoBase[] = {
    {"Recno", "int", ""}, {"sede", "varchar", "15"}, {"cidade", "varchar", "40"},
    {"rodovia", "varchar", "40"}, {"km", "int", ""}, {"observacao", "varchar", "80"},
};

}  // namespace

void TGenericoDb::declararSindicato() {
  Declarar(QStringLiteral("sindicatocalculo"), &TGenericoDb::CriaSindicatoCalculo);
  Declarar(QStringLiteral("sindicatojuridico"), &TGenericoDb::CriaSindicatoJuridico);
  Declarar(QStringLiteral("sindicatoprocesso"), &TGenericoDb::CriaSindicatoProcesso);
  Declarar(QStringLiteral("sindicatotriagem"), &TGenericoDb::CriaSindicatoTriagem);
  Declarar(QStringLiteral("sindicatocomunicacao"), &TGenericoDb::CriaSindicatoComunicacao);
  Declarar(QStringLiteral("sindicatocipa"), &TGenericoDb::CriaSindicatoCipa);
  Declarar(QStringLiteral("sindicatohomologacao"), &TGenericoDb::CriaSindicatoHomologacao);
  Declarar(QStringLiteral("sindicatolicitacao"), &TGenericoDb::CriaSindicatoLicitacao);
  Declarar(QStringLiteral("sindicatobase"), &TGenericoDb::CriaSindicatoBase);
}

void TGenericoDb::CriaSindicatoCalculo(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatocalculo"), kSindicatoCalculo);
  IndiceTabela(kClasseRede, QStringLiteral("sindicatocalculo"), "numeracao", "numeracao");
}

// The legal follow-ups have no number column, so no number index.
void TGenericoDb::CriaSindicatoJuridico(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatojuridico"), kSindicatoJuridico);
}

void TGenericoDb::CriaSindicatoProcesso(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatoprocesso"), kSindicatoProcesso);
  IndiceTabela(kClasseRede, QStringLiteral("sindicatoprocesso"), "numero", "numero");
}

void TGenericoDb::CriaSindicatoTriagem(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatotriagem"), kSindicatoTriagem);
}
void TGenericoDb::CriaSindicatoComunicacao(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatocomunicacao"), kSindicatoComunicacao);
}
void TGenericoDb::CriaSindicatoCipa(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatocipa"), kSindicatoCipa);
}

// Every ratification takes the current function of the worker of the same
// name in the union's worker register, once that register exists.
void TGenericoDb::CriaSindicatoHomologacao(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatohomologacao"), kSindicatoHomologacao);
  TFormProceda& p = *FormProceda;
  if (p.TabelaExiste(p.VarnelRede, QStringLiteral("select nome,funcao from trabalhador limit 0")))
    ExecutaSqlSemReplicacao(QStringLiteral(
        "update sindicatohomologacao inner join trabalhador on sindicatohomologacao.Trabalhador=trabalhador.nome "
        "set sindicatohomologacao.funcao=trabalhador.funcao"));
}

void TGenericoDb::CriaSindicatoLicitacao(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatolicitacao"), kSindicatoLicitacao);
}
void TGenericoDb::CriaSindicatoBase(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("sindicatobase"), kSindicatoBase);
}
