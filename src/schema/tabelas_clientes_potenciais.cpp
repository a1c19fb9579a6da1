// The customer-relationship tables around the customer register: potential
// clients and their contacts, customer contacts, telemarketing and stand-by
// lists, who recommends customers and how they came to know the business,
// after-sale follow-ups, the call log, the mailing queue, resellers, the
// sellers' visit agenda and job candidates.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

namespace {

// The two e-mail addresses have their own pair of columns for who confirmed them and when; three
// questions and answers belong to the second address alone. `Aniversario` has just five
// characters, room for a day and month such as 25/12, while the full date of birth is in
// `Nascimento`. The columns ending in `Comercial` form a second address beside the main one.
const ColunaDeclarada kCliPot[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Inclusao", "datetime", ""},
    {"Contato", "datetime", ""}, {"TipoCli", "varchar", "20"}, {"Fantasia", "varchar", "60"},
    {"Nome", "varchar", "60"}, {"Apelido", "varchar", "20"}, {"FoneComercial", "varchar", "40"},
    {"FoneResidencial", "varchar", "40"}, {"Celular", "varchar", "30"}, {"Identidade", "varchar", "20"},
    {"CPF", "varchar", "14"}, {"Nascimento", "date", ""}, {"Aniversario", "varchar", "5"},
    {"CGC", "varchar", "20"}, {"InscricaoEstadual", "varchar", "20"}, {"Fax", "varchar", "20"},
    {"Indicacao", "varchar", "60"}, {"Vendedor", "varchar", "40"}, {"Atividade", "varchar", "20"},
    {"Logradouro", "varchar", "10"}, {"Endereco", "varchar", "60"}, {"Numero", "varchar", "10"},
    {"Bairro", "varchar", "30"}, {"Cidade", "varchar", "30"}, {"Cep", "varchar", "12"},
    {"Pais", "varchar", "30"}, {"Estado", "varchar", "40"}, {"UF", "varchar", "2"},
    {"InscricaoMunicipal", "varchar", "20"}, {"PlanoSaude", "varchar", "20"}, {"Historico", "blob", ""},
    {"LimiteCredito", "double", "10,2"}, {"FormaPagamento", "varchar", "30"}, {"Extra1", "varchar", "20"},
    {"Extra2", "varchar", "20"}, {"Referencia", "varchar", "50"}, {"Assinatura", "longblob", ""},
    {"Foto", "longblob", ""}, {"EnderecoComercial", "varchar", "60"},
    {"ComplementoComercial", "varchar", "50"}, {"BairroComercial", "varchar", "30"},
    {"CEPComercial", "varchar", "12"}, {"CidadeComercial", "varchar", "30"}, {"ClienteDesde", "date", ""},
    {"Credito", "double", "10,2"}, {"Preco", "varchar", "1"}, {"DiasBloqueio", "int", ""},
    {"DiasJuros", "int", ""}, {"Vencimento", "tinyint", "0"}, {"Juros", "double", "5,2"},
    {"Multa", "double", "5,2"}, {"Codigo", "varchar", "10"}, {"Ciente", "varchar", "20"},
    {"Situacao", "varchar", "30"}, {"Email", "varchar", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"Email1", "varchar", "100"},
    {"Email1Confirmadoquem", "varchar", "40"}, {"Email1Confirmadoquando", "datetime", ""},
    {"Email1Pergunta1", "varchar", "200"}, {"Email1Pergunta2", "varchar", "200"},
    {"Email1Pergunta3", "varchar", "200"}, {"Email1Resposta1", "varchar", "50"},
    {"Email1Resposta2", "varchar", "50"}, {"Email1Resposta3", "varchar", "50"},
};

// This list serves two tables, `clipotcontato` and `contat`, so a change here alters both. A
// contact is tied to its customer by the name in `Fantasia`, 60 characters as in kCliPot, and no
// record number of the customer is kept. A customer's new name therefore has to be written here as
// well.
const ColunaDeclarada kCliPotContato[] = {
    {"Recno", "int", ""}, {"Setor", "varchar", "30"}, {"Fantasia", "varchar", "60"},
    {"Cargo", "varchar", "30"}, {"Contato", "varchar", "50"}, {"Aniversario", "varchar", "5"},
    {"Telefone", "varchar", "30"}, {"Email", "varchar", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"Endereco", "varchar", "60"}, {"Bairro", "varchar", "30"},
    {"Cep", "varchar", "12"}, {"inclusao", "datetime", ""}, {"msg", "char", "1"},
};

// Telemarketing entries have a `Nome` but no `Fantasia`, so they cannot be matched to the other
// lists by that column. Some widths are smaller too: `Indicacao` takes 20 characters here and 60
// in kCliPot, so a recommender's name of 35 characters fits there and not here.
const ColunaDeclarada kCliMkt[] = {
    {"Recno", "int", ""}, {"Nome", "varchar", "60"}, {"Tipo", "varchar", "20"}, {"Empresa", "varchar", "15"},
    {"ContatoNome", "varchar", "30"}, {"TelefoneComercial", "varchar", "30"},
    {"TelefoneResidencial", "varchar", "30"}, {"Celular", "varchar", "30"}, {"Fax", "varchar", "30"},
    {"Email", "varchar", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"Indicacao", "varchar", "20"}, {"Vendedor", "varchar", "40"},
    {"Logradouro", "varchar", "10"}, {"Endereco", "varchar", "60"}, {"Bairro", "varchar", "30"},
    {"Cidade", "varchar", "30"}, {"Cep", "varchar", "12"}, {"Estado", "varchar", "30"},
    {"UF", "varchar", "2"}, {"Ligacao", "date", ""}, {"Observacao", "blob", ""}, {"Extra1", "varchar", "20"},
    {"Extra2", "varchar", "20"}, {"Atividade", "varchar", "20"}, {"Situacao", "varchar", "30"},
    {"CPF", "varchar", "14"}, {"CGC", "varchar", "20"},
};

// Mostly the columns of kCliPot under the same names, but not all of the same size: the two
// telephone columns take 30 characters here and 40 there. The free text is called `Observacao`
// instead of `Historico`. Code that moves a customer between the two has to map that column and
// watch the lengths.
const ColunaDeclarada kCliStdBy[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Inclusao", "datetime", ""},
    {"Contato", "datetime", ""}, {"TipoCli", "varchar", "20"}, {"Fantasia", "varchar", "60"},
    {"Nome", "varchar", "60"}, {"Apelido", "varchar", "20"}, {"FoneComercial", "varchar", "30"},
    {"FoneResidencial", "varchar", "30"}, {"Celular", "varchar", "30"}, {"Identidade", "varchar", "20"},
    {"CPF", "varchar", "14"}, {"Nascimento", "date", ""}, {"Aniversario", "varchar", "5"},
    {"CGC", "varchar", "20"}, {"InscricaoEstadual", "varchar", "20"}, {"Fax", "varchar", "20"},
    {"Email", "varchar", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"Indicacao", "varchar", "60"}, {"Vendedor", "varchar", "40"},
    {"Logradouro", "varchar", "10"}, {"Endereco", "varchar", "60"}, {"Bairro", "varchar", "30"},
    {"Cidade", "varchar", "30"}, {"Cep", "varchar", "12"}, {"Estado", "varchar", "40"},
    {"UF", "varchar", "2"}, {"InscricaoMunicipal", "varchar", "20"}, {"Observacao", "blob", ""},
    {"Extra1", "varchar", "20"}, {"Extra2", "varchar", "20"}, {"Atividade", "varchar", "20"},
    {"Situacao", "varchar", "30"},
};

// `Indicacao` is 60 characters wide, like the column of that name in kCliPot and kCliStdBy, so a
// recommender's name fits in all three. Widening it means widening those as well.
const ColunaDeclarada kIndica[] = {
    {"Recno", "int", ""}, {"Indicacao", "varchar", "60"}, {"Comissao", "double", "16,4"},
    {"Telefone", "varchar", "40"}, {"Email", "varchar", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"Aniversario", "varchar", "5"},
    {"ContaDeposito", "varchar", "50"},
};

// The 20 characters match the `Ciente` column of kCliPot, so a description from this list fits
// there whole.
const ColunaDeclarada kCiente[] = {
    {"Recno", "int", ""}, {"Descricao", "varchar", "20"},
};

// A row keeps two sellers and two dates: `Vendedor` and `DataVenda` belong to the sale,
// `VendedorPosVenda` and `DataPosVenda` to the follow-up. `Numero` and `Maquina` lead back to the
// sale's document.
const ColunaDeclarada kPosVenda[] = {
    {"Recno", "int", ""}, {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"},
    {"Fantasia", "varchar", "60"}, {"DataVenda", "date", ""}, {"Vendedor", "varchar", "40"},
    {"VendedorPosVenda", "varchar", "40"}, {"Contato", "varchar", "20"}, {"Telefones", "varchar", "40"},
    {"DataPosVenda", "date", ""}, {"DescricaoProblema", "varchar", "100"}, {"Situacao", "varchar", "30"},
};

// The ten columns left of kPosVenda's twelve once `Numero` and `Maquina` are dropped, with the
// same types and sizes. From the second column on the positions differ, so a copy into the archive
// has to name its columns. A column added to one list has to be added to the other if the archive
// is to keep it.
const ColunaDeclarada kPosVendaHst[] = {
    {"Recno", "int", ""}, {"Fantasia", "varchar", "60"}, {"DataVenda", "date", ""},
    {"Vendedor", "varchar", "40"}, {"VendedorPosVenda", "varchar", "40"}, {"Contato", "varchar", "20"},
    {"Telefones", "varchar", "40"}, {"DataPosVenda", "date", ""}, {"DescricaoProblema", "varchar", "100"},
    {"Situacao", "varchar", "30"},
};

// The length of a call is not stored; it is the difference of the two times. A call from 14:00:10
// to 14:03:40 lasted three and a half minutes.
const ColunaDeclarada kLigacao[] = {
    {"Recno", "int", ""}, {"Operador", "varchar", "40"}, {"Fantasia", "varchar", "60"},
    {"NumeroLigado", "varchar", "40"}, {"inicio", "datetime", ""}, {"fim", "datetime", ""},
};

// The time a mailing was written and the time it is due are separate columns, so one can be
// prepared ahead, and `Executado` is a one-character mark. `EnviarPara` is a blob, which leaves
// the list of recipients free of a varchar's length limit.
const ColunaDeclarada kMalaCli[] = {
    {"Recno", "int", ""}, {"Assunto", "varchar", "60"}, {"DataHoraCriacao", "datetime", ""},
    {"DataHoraEnviar", "datetime", ""}, {"Executado", "varchar", "1"}, {"Conteudo", "blob", ""},
    {"Texto", "blob", ""}, {"EnviarPara", "blob", ""},
};

// One wide row that joins the columns of a customer (addresses, credit limit, price), of an
// employee (admission, holidays, bank account) and of a program user (login, rights). Some names
// from kCliPot have another type or size here: `Aniversario` is a full date instead of five
// characters, and `TipoCli` has 10 characters instead of 20. Code that copies between the two has
// to convert such values.
const ColunaDeclarada kRevenda[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Fantasia", "varchar", "60"},
    {"RazaoSocial", "varchar", "60"}, {"Percentual", "double", "5,2"}, {"Inclusao", "datetime", ""},
    {"Email", "varchar", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"homepage", "varchar", "100"},
    {"Identidade", "varchar", "20"}, {"CGC", "varchar", "20"}, {"CPF", "varchar", "14"},
    {"InscricaoEstadual", "varchar", "20"}, {"InscricaoMunicipal", "varchar", "20"},
    {"Endereco", "varchar", "60"}, {"Referencia", "varchar", "50"}, {"Bairro", "varchar", "30"},
    {"CEP", "varchar", "12"}, {"FoneResidencial", "varchar", "40"}, {"FoneComercial", "varchar", "40"},
    {"Celular", "varchar", "40"}, {"Voip", "varchar", "40"}, {"UF", "varchar", "2"}, {"Fax", "varchar", "20"},
    {"admissao", "date", ""}, {"demissao", "date", ""}, {"Pais", "varchar", "30"},
    {"Cidade", "varchar", "30"}, {"Estado", "varchar", "40"}, {"Aniversario", "date", ""},
    {"Historico", "blob", ""}, {"Profissao", "varchar", "20"}, {"Saldo", "double", "16,4"},
    {"Login", "varchar", "20"}, {"senha", "varchar", "10"}, {"Foto", "longblob", ""},
    {"Setor", "varchar", "30"}, {"perfil", "blob", ""}, {"FeriasInicio", "date", ""},
    {"FeriasFim", "date", ""}, {"ExibirAgendaVisita", "varchar", "1"}, {"Contacorrente", "varchar", "100"},
    {"BancoNome", "varchar", "60"}, {"Bancoagencia", "varchar", "10"}, {"BancoConta", "varchar", "15"},
    {"Credito", "double", "16,4"}, {"ordem", "int", ""}, {"Graduacao", "int", ""},
    {"diasmaximodebito", "double", "16,4"}, {"Atividade", "varchar", "20"}, {"Contato", "varchar", "20"},
    {"FaturaRevenda", "char", "1"}, {"Apelido", "varchar", "20"}, {"Vendedor", "varchar", "40"},
    {"EnderecoCob", "varchar", "60"}, {"BairroCob", "varchar", "30"}, {"CidadeCob", "varchar", "30"},
    {"CEPCob", "varchar", "12"}, {"UFCob", "varchar", "2"}, {"Zona", "varchar", "20"},
    {"Logradouro", "varchar", "10"}, {"Numero", "varchar", "10"}, {"TipoCli", "varchar", "10"},
    {"Preco", "varchar", "1"}, {"Nome", "varchar", "60"}, {"LimiteCredito", "double", "10,2"},
    {"DireitoSenha", "varchar", "20"}, {"TipoUsuario", "varchar", "10"}, {"Direitos", "longblob", ""},
};

// A visit has a start and an end with their times, then two pairs of columns for who booked it and
// when, and who confirmed it and when. The customer and the seller are kept as text, in `Fantasia`
// and `Vendedor`, with the same widths as in kCliPot, not as record numbers.
const ColunaDeclarada kAgenda[] = {
    {"Recno", "int", ""}, {"Vendedor", "varchar", "40"}, {"Fantasia", "varchar", "60"},
    {"DataInicio", "datetime", ""}, {"DataFim", "datetime", ""}, {"VendaGerada", "varchar", "15"},
    {"Tipo", "varchar", "20"}, {"Contato", "varchar", "20"}, {"Observacao", "blob", ""},
    {"Conclusao", "blob", ""}, {"Valor", "double", "16,4"}, {"Situacao", "varchar", "30"},
    {"Extra1", "varchar", "20"}, {"Extra2", "varchar", "20"}, {"QuemMarcou", "varchar", "20"},
    {"DataHoraMarcou", "datetime", ""}, {"QuemConfirmou", "varchar", "20"},
    {"DataHoraConfirmado", "datetime", ""}, {"local", "varchar", "20"},
};

// One flat row per candidate: whatever repeats is spread over numbered columns, so the list itself
// sets the limits of three courses, five languages and five former posts. One more language takes
// four new columns (name, reads, writes, speaks), one more post takes three and one more course
// two. The prefixes `EndRes`, `Doc`, `Pessoal`, `Escola` and `Habilidade` keep the groups apart.
const ColunaDeclarada kSelecao[] = {
    {"Recno", "int", ""}, {"Empresa", "varchar", "15"}, {"Nome", "varchar", "60"},
    {"Numero", "varchar", "20"}, {"Maquina", "varchar", "2"}, {"Foto", "longblob", ""},
    {"DataCadastro", "date", ""}, {"EmpresaAtual", "varchar", "40"}, {"Situacao", "varchar", "25"},
    {"Origem", "varchar", "15"}, {"EndResEndereco", "varchar", "60"}, {"EndResCep", "varchar", "10"},
    {"EndResNumero", "varchar", "10"}, {"EndResComplemento", "varchar", "40"},
    {"EndResBairro", "varchar", "40"}, {"EndResCidade", "varchar", "40"}, {"EndEmail", "varchar", "100"},
    {"EndHomePage", "varchar", "40"}, {"EndResUF", "varchar", "2"}, {"EndResReferencia", "varchar", "40"},
    {"EndResFoneComercial", "varchar", "30"}, {"EndResFoneResidencial", "varchar", "30"},
    {"EndResFoneCelular", "varchar", "30"}, {"EndResCasaPropria", "varchar", "30"},
    {"DocCpf", "varchar", "20"}, {"DocPis", "varchar", "20"}, {"DocTituloEleitor", "varchar", "20"},
    {"DocTituloZona", "varchar", "10"}, {"DocTituloSecao", "varchar", "10"}, {"DocRgNumero", "varchar", "20"},
    {"DocRgUF", "varchar", "20"}, {"DocCTPSSerie", "varchar", "20"}, {"DocCTPSNumero", "varchar", "20"},
    {"DocHabilitacaoCategoria", "varchar", "25"}, {"DocHabilitacaoNumero", "varchar", "25"},
    {"DocHabilitacaoVencimento", "date", ""}, {"DocReservistaNumero", "varchar", "25"},
    {"DocReservistaCategoria", "varchar", "25"}, {"FormacaoCurso1", "varchar", "30"},
    {"FormacaoFormaturaAno1", "int", ""}, {"FormacaoCurso2", "varchar", "30"},
    {"FormacaoFormaturaAno2", "int", ""}, {"FormacaoCurso3", "varchar", "30"},
    {"FormacaoFormaturaAno3", "int", ""}, {"PessoalSexo", "varchar", "1"},
    {"PessoalEstadoCivil", "varchar", "25"}, {"PessoalNomeConjuge", "varchar", "60"},
    {"PessoalPai", "varchar", "60"}, {"PessoalNascimento", "date", ""}, {"PessoalMae", "varchar", "60"},
    {"PessoalNaturalidade", "varchar", "30"}, {"PessoalNacionalidade", "varchar", "30"},
    {"PessoalPeso", "double", "16,4"}, {"PessoalAltura", "double", "16,4"},
    {"PessoalCabeca", "double", "16,4"}, {"PessoalCamisa", "double", "16,4"},
    {"PessoalCalca", "double", "16,4"}, {"PessoalSapato", "double", "16,4"},
    {"PessoalConjunto", "varchar", "20"}, {"PessoalSalarioPretendido", "double", "16,4"},
    {"PessoalSalarioAceitavel", "double", "16,4"}, {"PessoalCargo", "varchar", "30"},
    {"PessoalFumante", "char", "1"}, {"PessoalAprendiz", "char", "1"}, {"PessoalSindicalizado", "char", "1"},
    {"PessoalDeficiente", "char", "1"}, {"PessoalAparencia", "varchar", "20"},
    {"PessoalRaca", "varchar", "20"}, {"PessoalFilhosQtde", "int", ""}, {"PessoalFilhosNomes", "blob", ""},
    {"EscolaGrauInstrucao", "varchar", "25"}, {"EscolaLe", "char", "1"}, {"EscolaEscreve", "char", "1"},
    {"EscolaIdioma1", "varchar", "20"}, {"EscolaIdioma1Le", "char", "1"},
    {"EscolaIdioma1Escreve", "char", "1"}, {"EscolaIdioma1Fala", "char", "1"},
    {"EscolaIdioma2", "varchar", "20"}, {"EscolaIdioma2Le", "char", "1"},
    {"EscolaIdioma2Escreve", "char", "1"}, {"EscolaIdioma2Fala", "char", "1"},
    {"EscolaIdioma3", "varchar", "20"}, {"EscolaIdioma3Le", "char", "1"},
    {"EscolaIdioma3Escreve", "char", "1"}, {"EscolaIdioma3Fala", "char", "1"},
    {"EscolaIdioma4", "varchar", "20"}, {"EscolaIdioma4Le", "char", "1"},
    {"EscolaIdioma4Escreve", "char", "1"}, {"EscolaIdioma4Fala", "char", "1"},
    {"EscolaIdioma5", "varchar", "20"}, {"EscolaIdioma5Le", "char", "1"},
    {"EscolaIdioma5Escreve", "char", "1"}, {"EscolaIdioma5Fala", "char", "1"},
    {"HabilidadeCargo1", "varchar", "30"}, {"HabilidadeTempo1Inicio", "date", ""},
    {"HabilidadeTempo1Fim", "date", ""}, {"HabilidadeCargo2", "varchar", "30"},
    {"HabilidadeTempo2Inicio", "date", ""}, {"HabilidadeTempo2Fim", "date", ""},
    {"HabilidadeCargo3", "varchar", "30"}, {"HabilidadeTempo3Inicio", "date", ""},
    {"HabilidadeTempo3Fim", "date", ""}, {"HabilidadeCargo4", "varchar", "30"},
    {"HabilidadeTempo4Inicio", "date", ""}, {"HabilidadeTempo4Fim", "date", ""},
    {"HabilidadeCargo5", "varchar", "30"}, {"HabilidadeTempo5Inicio", "date", ""},
    {"HabilidadeTempo5Fim", "date", ""}, {"ExperienciaDescritiva", "blob", ""},
};

}  // namespace

// Gives Declarar the fourteen tables of this group, each name with the method that declares it. A
// new table needs its line here as well as its column list and its method.
void TGenericoDb::declararProspeccao() {
  Declarar(QStringLiteral("clipot"), &TGenericoDb::CriaCliPot);
  Declarar(QStringLiteral("clipotcontato"), &TGenericoDb::CriaCliPotContato);
  // `contat` holds the contacts of customers and `clipotcontato`, two lines up, those of potential
  // clients. They have separate methods although the columns are the same.
  Declarar(QStringLiteral("contat"), &TGenericoDb::CriaContat);
  Declarar(QStringLiteral("climkt"), &TGenericoDb::CriaCliMkt);
  Declarar(QStringLiteral("clistdby"), &TGenericoDb::CriaCliStdBy);
  Declarar(QStringLiteral("indica"), &TGenericoDb::CriaIndica);
  Declarar(QStringLiteral("ciente"), &TGenericoDb::CriaCiente);
  Declarar(QStringLiteral("posvenda"), &TGenericoDb::CriaPosVenda);
  Declarar(QStringLiteral("posvendahst"), &TGenericoDb::CriaPosVendaHst);
  Declarar(QStringLiteral("ligacao"), &TGenericoDb::CriaLigacao);
  Declarar(QStringLiteral("malacli"), &TGenericoDb::CriaMalaCli);
  Declarar(QStringLiteral("revenda"), &TGenericoDb::CriaRevenda);
  Declarar(QStringLiteral("agenda"), &TGenericoDb::CriaAgenda);
  Declarar(QStringLiteral("selecao"), &TGenericoDb::CriaSelecao);
}

// Declares the potential clients and three one-column indexes, two for finding a client by either
// name and one for the opening list.
void TGenericoDb::CriaCliPot(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("clipot"), kCliPot);
  IndiceTabela(kClasseRede, QStringLiteral("clipot"), "Fantasia", "Fantasia");
  IndiceTabela(kClasseRede, QStringLiteral("clipot"), "Nome", "Nome");
  // The register opens on the first hundred by inclusion.
  IndiceTabela(kClasseRede, QStringLiteral("clipot"), "Inclusao", "Inclusao");
}

void TGenericoDb::CriaCliPotContato(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("clipotcontato"), kCliPotContato);
}

// A customer's contacts have the columns of a potential client's, so a
// contact moves from one to the other column by column.
void TGenericoDb::CriaContat(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("contat"), kCliPotContato); }

// The index has the same name as the table but covers the name column. That is the one to search
// by here, as the table has no `Fantasia`.
void TGenericoDb::CriaCliMkt(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("climkt"), kCliMkt);
  IndiceTabela(kClasseRede, QStringLiteral("climkt"), "climkt", "nome");
}

// Unlike CriaCliPot, this declares no index on the names, although the table has both name columns
// too.
void TGenericoDb::CriaCliStdBy(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("clistdby"), kCliStdBy); }
void TGenericoDb::CriaIndica(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("indica"), kIndica); }

// Declares the ways a customer may have come to know the business and offers seven of them as
// starting rows.
void TGenericoDb::CriaCiente(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("ciente"), kCiente);
  QList<QStringList> linhas;
  // Each row is a list of one text because the insert below names one column; a second column
  // there would need a second value in each of these lists. A new word has to fit the 20
  // characters of `Descricao`; the longest now, CONGRESSO, has nine.
  for (const char* meio : {"JORNAL", "OUTDOOR", "REVISTA", "AMIGO", "BUSDOOR", "FOLDER", "CONGRESSO"})
    linhas << QStringList{QString::fromLatin1(meio)};
  // SemearTabela gets the head of the insert and the rows separately, unlike SemearSeVazia in the
  // catalogue, which gets finished statements. The head stops right after VALUES, with a space, so
  // that the values can follow it.
  SemearTabela(QStringLiteral("ciente"), QStringLiteral("Descricao"),
               QStringLiteral("insert into ciente (descricao) VALUES "), linhas);
}

// The current follow-ups; the archive below is declared from its own, shorter list and not from
// this one.
void TGenericoDb::CriaPosVenda(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("posvenda"), kPosVenda); }
// Archived follow-ups have no document number: they are found by customer
// and dates.
void TGenericoDb::CriaPosVendaHst(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("posvendahst"), kPosVendaHst);
}
void TGenericoDb::CriaLigacao(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("ligacao"), kLigacao); }

// The mailing queue belongs to the workstation that sends it.
void TGenericoDb::CriaMalaCli(QObject*) { DeclararTabela(kClasseLocal, QStringLiteral("MalaCli"), kMalaCli); }

// Resellers get a single index, on the trade name; the other names, `RazaoSocial` and `Nome`, are
// not indexed here.
void TGenericoDb::CriaRevenda(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("revenda"), kRevenda);
  // The first text is just the label of the index, the second is the column it covers. MySQL
  // ignores case in column names, so `fantasia` is the `Fantasia` of kRevenda.
  IndiceTabela(kClasseRede, QStringLiteral("revenda"), "revendafantasiafantasia", "fantasia");
}

// The first index starts with the date because a week is a range over all sellers: the visits of 4
// to 10 March then lie next to each other, ordered by start time. With the seller first, the same
// week would be scattered over as many places as there are sellers.
void TGenericoDb::CriaAgenda(QObject*) {
  DeclararTabela(kClasseRede, QStringLiteral("agenda"), kAgenda);
  // The week board reads a week of every seller; the register a client's visits.
  IndiceTabela(kClasseRede, QStringLiteral("agenda"), "AgendaInicio", "DataInicio,Vendedor");
  // A search by customer needs its own index, as the one above starts with the date and does not
  // contain `Fantasia`.
  IndiceTabela(kClasseRede, QStringLiteral("agenda"), "AgendaFantasia", "Fantasia");
}
// Candidates have neither an index nor starting rows here; the whole declaration is the column
// list.
void TGenericoDb::CriaSelecao(QObject*) { DeclararTabela(kClasseRede, QStringLiteral("Selecao"), kSelecao); }
