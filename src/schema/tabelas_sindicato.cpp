// Tables of the trade-union office: severance calculations, legal follow-ups
// and lawsuits, triage of workers' requests, communications, members of the
// accident-prevention committee, termination ratifications, public tenders
// and the union's bases; the register of unionised workers, the union's
// expenses, dependants' benefits, secretariat documents, trips, DSST cases
// with their programmes and other credits and debits. All in the network
// database.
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

// trabalhador
const ColunaDeclarada kTrabalhador[] = {
    {"Recno", "int", ""}, {"Nome", "varchar", "60"}, {"Companhia", "varchar", "60"}, {"Sede", "varchar", "15"},
    {"Historico", "blob", ""}, {"Identidade", "varchar", "20"}, {"CPF", "varchar", "14"},
    {"Nascimento", "date", ""}, {"Endereco", "varchar", "60"}, {"Referencia", "varchar", "50"},
    {"Bairro", "varchar", "30"}, {"Cidade", "varchar", "30"}, {"UF", "varchar", "2"},
    {"Estado", "varchar", "40"}, {"CEP", "varchar", "12"}, {"Ctps", "varchar", "19"},
    {"FoneResidencial", "varchar", "40"}, {"FoneComercial", "varchar", "40"},
    {"EnderecoComercial", "varchar", "60"}, {"ComplementoComercial", "varchar", "50"},
    {"BairroComercial", "varchar", "30"}, {"CEPComercial", "varchar", "12"},
    {"CidadeComercial", "varchar", "30"}, {"Fax", "varchar", "20"}, {"Email", "varchar", "100"},
    {"EmailConfirmadoquem", "varchar", "40"}, {"EmailConfirmadoquando", "datetime", ""},
    {"Sexo", "varchar", "1"}, {"Foto", "LongBlob", ""}, {"Funcao", "varchar", "20"}, {"DSR", "double", "14,4"},
    {"Periculosidade", "double", "14,4"}, {"Insalubridade", "double", "14,4"},
    {"AdicionalNoturno", "double", "14,4"}, {"QtdeFilho", "int", ""}, {"Salario", "double", "16,2"},
    {"ContribuicaoSindical", "double", "16,2"}, {"CargoCipa", "varchar", "20"}, {"Admissao", "date", ""},
    {"Demissao", "date", ""}, {"taxa", "varchar", "1"},
};

// sindicatodespesa
const ColunaDeclarada kSindicatoDespesa[] = {
    {"Recno", "int", ""}, {"sede", "varchar", "15"}, {"nome", "varchar", "60"}, {"empresa", "varchar", "60"},
    {"localobra", "varchar", "100"}, {"data", "date", ""}, {"situacao", "varchar", "20"},
    {"tipo", "varchar", "20"}, {"Valor", "double", "16,2"}, {"descricao", "varchar", "20"},
    {"associado", "varchar", "1"}, {"motivo", "text", ""},
};

// sindicatobeneficio
const ColunaDeclarada kSindicatoBeneficio[] = {
    {"Recno", "int", ""}, {"sede", "varchar", "15"}, {"trabalhador", "varchar", "60"},
    {"empresa", "varchar", "60"}, {"localobra", "varchar", "100"}, {"admissao", "date", ""},
    {"demissao", "date", ""}, {"numerodependente", "int", ""}, {"dependente", "varchar", "50"},
    {"parentesco", "varchar", "30"}, {"nascimento", "date", ""}, {"telefone", "varchar", "50"},
    {"associado", "varchar", "1"}, {"motivo", "text", ""},
};

// sindicatodocumento
const ColunaDeclarada kSindicatoDocumento[] = {
    {"Recno", "int", ""}, {"numero", "varchar", "20"}, {"Maquina", "varchar", "2"}, {"Setor", "varchar", "30"},
    {"sede", "varchar", "15"}, {"empresa", "varchar", "60"}, {"data", "date", ""}, {"pauta", "varchar", "60"},
    {"texto", "blob", ""}, {"resposta", "blob", ""}, {"tipo", "varchar", "15"}, {"modelo", "varchar", "20"},
    {"envolvidos", "text", ""}, {"prazo", "date", ""}, {"retorno", "datetime", ""},
    {"destinatario", "varchar", "60"}, {"status", "varchar", "20"}, {"conclusao", "datetime", ""},
    {"complemento", "longblob", ""},
};

// sindicatoviagem
const ColunaDeclarada kSindicatoViagem[] = {
    {"Recno", "int", ""}, {"sede", "varchar", "15"}, {"data", "date", ""}, {"origem", "varchar", "60"},
    {"destino", "varchar", "60"}, {"km", "int", ""}, {"ticket", "int", ""}, {"ValorTicket", "double", "16,2"},
    {"funcionario", "varchar", "40"}, {"motivo", "varchar", "60"}, {"historico", "text", ""},
    {"veiculo", "varchar", "20"}, {"placa", "varchar", "8"}, {"combustivel", "varchar", "20"},
};

// sindicatodsst
const ColunaDeclarada kSindicatoDsst[] = {
    {"Recno", "int", ""}, {"sede", "varchar", "15"}, {"empresa", "varchar", "60"}, {"data", "date", ""},
    {"qtdetraba", "int", ""}, {"local", "varchar", "60"}, {"responsavel", "varchar", "60"},
    {"participante", "varchar", "60"}, {"funcionario", "varchar", "200"}, {"conformidade", "text", ""},
    {"solicitacao", "text", ""}, {"posicao", "text", ""}, {"parecer", "text", ""}, {"texto", "text", ""},
    {"oficio", "text", ""}, {"prazo", "Date", ""}, {"caminhoimagem", "varchar", "200"},
    {"tipo", "varchar", "20"}, {"Atendente", "varchar", "20"}, {"trabalhador", "varchar", "60"},
    {"funcao", "varchar", "20"}, {"imagemjpg", "longblob", ""},
};

// sindicatodsstprg
const ColunaDeclarada kSindicatoDsstPrg[] = {
    {"Recno", "int", ""}, {"Dsst", "int", ""}, {"empresa", "varchar", "60"}, {"programa", "varchar", "30"},
    {"prazo", "date", ""}, {"entregue", "date", ""}, {"responsavel", "varchar", "60"},
    {"contato", "varchar", "30"}, {"inicio", "date", ""}, {"fim", "date", ""}, {"parecer", "varchar", "40"},
    {"conclusao", "varchar", "40"},
};

// sindicatooutros
const ColunaDeclarada kSindicatoOutros[] = {
    {"Recno", "int", ""}, {"credito", "varchar", "50"}, {"valorC", "double", "12,4"},
    {"debito", "varchar", "50"}, {"valorD", "double", "12,4"},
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
  Declarar(QStringLiteral("trabalhador"), &TGenericoDb::CriaTrabalhador);
  Declarar(QStringLiteral("sindicatodespesa"), &TGenericoDb::CriaSindicatoDespesa);
  Declarar(QStringLiteral("sindicatobeneficio"), &TGenericoDb::CriaSindicatoBeneficio);
  Declarar(QStringLiteral("sindicatodocumento"), &TGenericoDb::CriaSindicatoDocumento);
  Declarar(QStringLiteral("sindicatoviagem"), &TGenericoDb::CriaSindicatoViagem);
  Declarar(QStringLiteral("sindicatodsst"), &TGenericoDb::CriaSindicatoDsst);
  Declarar(QStringLiteral("sindicatodsstprg"), &TGenericoDb::CriaSindicatoDsstPrg);
  Declarar(QStringLiteral("sindicatooutros"), &TGenericoDb::CriaSindicatoOutros);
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

void TGenericoDb::CriaTrabalhador(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("trabalhador"), kTrabalhador, {{"trabalhador", "nome"}});
}
void TGenericoDb::CriaSindicatoDespesa(QObject*) {
  DeclararTabela(kRede, QStringLiteral("sindicatodespesa"), kSindicatoDespesa);
}
void TGenericoDb::CriaSindicatoBeneficio(QObject*) {
  DeclararTabela(kRede, QStringLiteral("sindicatobeneficio"), kSindicatoBeneficio);
}
void TGenericoDb::CriaSindicatoDocumento(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("sindicatodocumento"), kSindicatoDocumento, {{"numero", "numero"}});
}
void TGenericoDb::CriaSindicatoViagem(QObject*) {
  DeclararTabela(kRede, QStringLiteral("sindicatoviagem"), kSindicatoViagem);
}
void TGenericoDb::CriaSindicatoDsst(QObject*) {
  DeclararTabela(kRede, QStringLiteral("sindicatodsst"), kSindicatoDsst);
}
void TGenericoDb::CriaSindicatoDsstPrg(QObject*) {
  DeclararTabela(kRede, QStringLiteral("sindicatodsstprg"), kSindicatoDsstPrg);
}
void TGenericoDb::CriaSindicatoOutros(QObject*) {
  DeclararTabela(kRede, QStringLiteral("sindicatooutros"), kSindicatoOutros);
}
