// The parties of the business and the people who work with the system:
// customers, customer types, contracts, optical prescriptions, suppliers,
// reseller contacts and prospects, and the user table `vendedor` with the
// carry-over of the old user table and the rights upkeep.
#include <QCoreApplication>
#include <QLabel>

#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"

namespace {

// cliente
const ColunaDeclarada kCliente[] = {
    {"Recno", "int", ""}, {"id_Cliente", "int", ""}, {"Fantasia", "varchar", "60"}, {"Nome", "varchar", "60"},
    {"Empresa", "varchar", "15"}, {"Apelido", "varchar", "20"}, {"TipoCli", "varchar", "10"},
    {"Historico", "blob", ""}, {"Identidade", "varchar", "20"}, {"CPF", "varchar", "14"},
    {"Nascimento", "date", ""}, {"Aniversario", "varchar", "5"}, {"CGC", "varchar", "20"},
    {"InscricaoEstadual", "varchar", "20"}, {"Logradouro", "varchar", "10"}, {"Numero", "varchar", "10"},
    {"Endereco", "varchar", "60"}, {"Referencia", "varchar", "50"}, {"Bairro", "varchar", "30"},
    {"Cidade", "varchar", "30"}, {"Pais", "varchar", "30"}, {"UF", "varchar", "2"}, {"Estado", "varchar", "40"},
    {"CEP", "varchar", "12"}, {"FoneResidencial", "varchar", "40"}, {"FoneComercial", "varchar", "40"},
    {"FoneCobranca", "varchar", "40"}, {"EnderecoComercial", "varchar", "60"},
    {"ComplementoComercial", "varchar", "50"}, {"BairroComercial", "varchar", "30"},
    {"CEPComercial", "varchar", "12"}, {"CidadeComercial", "varchar", "30"}, {"Fax", "varchar", "20"},
    {"Vencimento", "tinyint", "0"}, {"Vendedor", "varchar", "40"}, {"VendedorAdicional", "blob", ""},
    {"Atividade", "varchar", "20"}, {"Zona", "varchar", "20"}, {"EnderecoCob", "varchar", "60"},
    {"ComplementoCobranca", "varchar", "50"}, {"BairroCob", "varchar", "30"}, {"CidadeCob", "varchar", "30"},
    {"CEPCob", "varchar", "12"}, {"UFCob", "varchar", "2"}, {"EnderecoCobrar", "varchar", "20"},
    {"Ciente", "varchar", "20"}, {"FormaPagamento", "varchar", "30"}, {"ClienteDesde", "date", ""},
    {"InscricaoMunicipal", "varchar", "20"}, {"Extra1", "varchar", "20"}, {"Extra2", "varchar", "20"},
    {"Juros", "double", "5,2"}, {"Multa", "double", "5,2"}, {"DiasPagar1", "Smallint", "0"},
    {"DiasPagar2", "Smallint", "0"}, {"DiasPagar3", "Smallint", "0"}, {"DiasPagar4", "Smallint", "0"},
    {"DiasPagar5", "Smallint", "0"}, {"DiasPagar6", "Smallint", "0"}, {"VendaProibida", "CHAR", "1"},
    {"Indicacao", "char", "60"}, {"PlanoSaude", "varchar", "20"}, {"CarteiraPlano", "varchar", "20"},
    {"CarteiraValidade", "date", ""}, {"Dentista", "varchar", "50"}, {"Sexo", "varchar", "1"},
    {"Foto", "LongBlob", ""}, {"Assinatura", "LongBlob", ""}, {"LimiteCredito", "double", "10,2"},
    {"LimiteDisponivel", "double", "10,2"}, {"Profissao", "varchar", "20"}, {"SalarioBruto", "double", "10,2"},
    {"SalarioLiquido", "double", "10,2"}, {"EmpresaTrabalho", "varchar", "60"}, {"DataAdmissao", "date", ""},
    {"Conta", "varchar", "15"}, {"Agencia", "varchar", "15"}, {"Contribuinte", "CHAR", "1"},
    {"TabelaPreco", "int", ""}, {"Pai", "varchar", "60"}, {"Mae", "varchar", "60"}, {"Credito", "double", "10,2"},
    {"Preco", "varchar", "1"}, {"DiasBloqueio", "int", ""}, {"DiasJuros", "int", ""}, {"Civil", "varchar", "25"},
    {"Codigo", "varchar", "10"}, {"Matriz", "varchar", "60"}, {"digital", "blob", ""},
    {"Atualizado", "dateTime", ""}, {"Email", "varchar", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"Email1", "varchar", "100"},
    {"Email1Confirmadoquem", "varchar", "40"}, {"Email1Confirmadoquando", "datetime", ""},
    {"Email1Pergunta1", "varchar", "200"}, {"Email1Pergunta2", "varchar", "200"},
    {"Email1Pergunta3", "varchar", "200"}, {"Email1Resposta1", "varchar", "50"},
    {"Email1Resposta2", "varchar", "50"}, {"Email1Resposta3", "varchar", "50"}, {"suframa", "varchar", "12"},
    {"codigoparticipante", "varchar", "60"}, {"md5", "varchar", "255"},
};

// clientefidelidade
const ColunaDeclarada kClienteFidelidade[] = {
    {"Recno", "int", ""}, {"Fantasia", "varchar", "60"}, {"Empresa", "varchar", "15"}, {"Numero", "varchar", "20"},
    {"dataprocessado", "datetime", ""}, {"valorBonus", "double", "10,2"}, {"dataconverssao", "datetime", ""},
    {"valorutilizado", "double", "10,2"}, {"Numeroutilizado", "varchar", "20"},
};

// tipocli
const ColunaDeclarada kTipoCli[] = {
    {"Recno", "Int", ""}, {"Tipo", "varchar", "10"},
};

// clicont
const ColunaDeclarada kCliCont[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Cliente", "varchar", "60"}, {"Inicio", "date", ""},
    {"Termino", "date", ""}, {"UltimaCompra", "date", ""}, {"DiaVencimento", "int", ""},
    {"Valor", "double", "16,4"}, {"Tipo", "varchar", "60"}, {"NumeroContrato", "varchar", "7"},
    {"Vendedor", "varchar", "40"}, {"TipoSenha", "varchar", "40"}, {"Status", "varchar", "20"},
    {"Comissao", "double", "16,4"}, {"DataCancelado", "date", ""}, {"MotivoCancelamento", "varchar", "30"},
    {"UltimoContato", "date", ""}, {"QuemContactou", "varchar", "40"}, {"QtdeMaquinas", "int", ""},
    {"QtdeComprada", "int", ""}, {"QtdeAluguel", "int", ""}, {"QtdeOficial", "int", ""},
    {"BancoDados", "varchar", "5"}, {"Versao", "varchar", "5"}, {"VersaoDireito", "varchar", "5"},
    {"VersaoContrato", "varchar", "10"}, {"VersaoAtual", "varchar", "5"}, {"ContratoObservacao", "text", ""},
    {"ValorOuro", "double", "16,4"}, {"ValorPrata", "double", "16,4"}, {"ValorBronze", "double", "16,4"},
    {"ValorDiamante", "double", "16,4"}, {"PerdaContrato", "double", "16,4"}, {"GraduacaoCliente", "int", ""},
    {"QtdeSalarioMinimo", "double", "16,4"}, {"Familia", "varchar", "20"}, {"Motivo", "blob", ""},
    {"Kit", "varchar", "10"}, {"ImpressoraFiscal", "varchar", "1"}, {"VersaoHomologada", "varchar", "1"},
    {"TEF", "varchar", "1"}, {"Modulos", "varchar", "30"}, {"UltimoFinanceiro", "date", ""},
    {"TotalFinanceiro", "double", "16,4"}, {"TotalFinanceiroAno", "double", "16,4"},
    {"PosicaoFinanceira", "int", ""}, {"PosicaoFinanceiraAno", "int", ""}, {"UltimoAtendimento", "date", ""},
    {"QtdeAtendimentos", "int", ""}, {"TotalAtendimentosAno", "int", ""}, {"PosicaoAtendimento", "int", ""},
    {"PosicaoAtendimentoAno", "int", ""}, {"QtdeAtendimentoPendente", "int", ""}, {"QtdeIndicacoes", "int", ""},
    {"processado", "date", ""}, {"DataSuporteGratis", "date", ""}, {"ClienteDesde", "date", ""},
    {"DataAssinaturaContrato", "date", ""}, {"DataAssinaturaContratoPrevisao", "date", ""},
    {"DataInstalacao", "date", ""}, {"DataInstalacaoPrevisao", "date", ""}, {"PrazoImplantacao", "date", ""},
    {"ImplantacaoObservacao", "text", ""}, {"Perfil", "blob", ""}, {"novoperfil", "longblob", ""},
    {"PerfilAtualizou", "date", ""}, {"ContratoRevenda", "varchar", "1"}, {"LinkContrato", "varchar", "100"},
    {"LinkAcordoP", "varchar", "100"}, {"LinkAcordoR", "varchar", "100"}, {"nfes", "varchar", "1"},
    {"visitagratis", "int", ""},
};

// otica
const ColunaDeclarada kOtica[] = {
    {"Recno", "int", ""}, {"Cliente", "int", ""}, {"Medico", "int", ""}, {"data", "date", ""}, {"obs", "text", ""},
    {"olhodirpertoadicao", "varchar", "14"}, {"olhodirpertoesferico", "varchar", "14"},
    {"olhodirpertocilindrico", "varchar", "14"}, {"olhodirpertoeixo", "varchar", "14"},
    {"olhodirpertodnp", "varchar", "14"}, {"olhodirpertopelicula", "varchar", "14"},
    {"olhodirpertoalturapupilar", "varchar", "14"}, {"olhodirlongeadicao", "varchar", "14"},
    {"olhodirlongeesferico", "varchar", "14"}, {"olhodirlongecilindrico", "varchar", "14"},
    {"olhodirlongeeixo", "varchar", "14"}, {"olhodirlongednp", "varchar", "14"},
    {"olhodirlongepelicula", "varchar", "14"}, {"olhodirlongealturapupilar", "varchar", "14"},
    {"olhoesqpertoadicao", "varchar", "14"}, {"olhoesqpertoesferico", "varchar", "14"},
    {"olhoesqpertocilindrico", "varchar", "14"}, {"olhoesqpertoeixo", "varchar", "14"},
    {"olhoesqpertodnp", "varchar", "14"}, {"olhoesqpertopelicula", "varchar", "14"},
    {"olhoesqpertoalturapupilar", "varchar", "14"}, {"olhoesqlongeadicao", "varchar", "14"},
    {"olhoesqlongeesferico", "varchar", "14"}, {"olhoesqlongecilindrico", "varchar", "14"},
    {"olhoesqlongeeixo", "varchar", "14"}, {"olhoesqlongednp", "varchar", "14"},
    {"olhoesqlongepelicula", "varchar", "14"}, {"olhoesqlongealturapupilar", "varchar", "14"},
};

// fornec
const ColunaDeclarada kFornec[] = {
    {"Recno", "Int", ""}, {"Fantasia", "varchar", "60"}, {"Nome", "varchar", "60"}, {"Empresa", "varchar", "15"},
    {"Contato", "varchar", "20"}, {"TipoCli", "varchar", "10"}, {"Historico", "blob", ""}, {"CPF", "varchar", "14"},
    {"CGC", "varchar", "20"}, {"InscricaoEstadual", "varchar", "20"}, {"inatividade", "date", ""},
    {"Fundacao", "date", ""}, {"Endereco", "varchar", "60"}, {"Logradouro", "varchar", "10"},
    {"Numero", "varchar", "10"}, {"Bairro", "varchar", "30"}, {"Cidade", "varchar", "30"}, {"UF", "varchar", "2"},
    {"Estado", "varchar", "40"}, {"Pais", "varchar", "30"}, {"CEP", "varchar", "12"},
    {"FoneResidencial", "varchar", "30"}, {"FoneComercial", "varchar", "30"}, {"Fax", "varchar", "20"},
    {"Email", "varchar", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"ClienteDesde", "date", ""}, {"Atividade", "varchar", "20"},
    {"DiasPagar1", "Int", ""}, {"DiasPagar2", "Int", ""}, {"DiasPagar3", "Int", ""}, {"DiasPagar4", "Int", ""},
    {"DiasPagar5", "Int", ""}, {"DiasPagar6", "Int", ""}, {"Desconto", "double", "8,2"},
    {"ccustop", "varchar", "30"}, {"ccustos", "varchar", "30"}, {"DadosBancarios", "varchar", "40"},
    {"Inclusao", "datetime", ""}, {"suframa", "varchar", "12"}, {"codigoparticipante", "varchar", "60"},
    {"InscricaoMunicipal", "varchar", "20"},
};

// forneccontato
const ColunaDeclarada kFornecContato[] = {
    {"Recno", "Int", ""}, {"Registro", "Int", ""}, {"Cargo", "VARCHAR", "30"}, {"Contato", "VARCHAR", "50"},
    {"Aniversario", "varchar", "5"}, {"Telefone", "VARCHAR", "30"}, {"Email", "VARCHAR", "100"},
    {"EmailConfirmadoquem", "varchar", "40"}, {"EmailConfirmadoquando", "datetime", ""},
    {"Endereco", "varchar", "60"}, {"Bairro", "varchar", "30"}, {"Cep", "varchar", "12"}, {"msg", "char", "1"},
};

// fornecavaliacao
const ColunaDeclarada kFornecAvaliacao[] = {
    {"Recno", "Int", ""}, {"Registro", "Int", ""}, {"ocorrenciaquando", "datetime", ""},
    {"ocorrenciaquem", "varchar", "40"}, {"Registradoquando", "datetime", ""}, {"registroquem", "varchar", "40"},
    {"descricao", "varchar", "150"}, {"pontuacao", "Int", ""},
};

// revendacontato
const ColunaDeclarada kRevendaContato[] = {
    {"Recno", "Int", ""}, {"Setor", "VARCHAR", "30"}, {"Fantasia", "VARCHAR", "60"}, {"Cargo", "VARCHAR", "30"},
    {"Contato", "VARCHAR", "50"}, {"Aniversario", "varchar", "5"}, {"Telefone", "VARCHAR", "30"},
    {"Email", "VARCHAR", "100"}, {"EmailConfirmadoquem", "varchar", "40"},
    {"EmailConfirmadoquando", "datetime", ""}, {"Endereco", "varchar", "60"}, {"Bairro", "varchar", "30"},
    {"Cep", "varchar", "12"}, {"inclusao", "datetime", ""}, {"msg", "char", "1"},
};

// revendapot
const ColunaDeclarada kRevendaPot[] = {
    {"Recno", "Int", ""}, {"Fantasia", "varchar", "60"}, {"RazaoSocial", "varchar", "60"},
    {"Inclusao", "datetime", ""}, {"Email", "varchar", "100"}, {"homepage", "varchar", "100"},
    {"Identidade", "varchar", "20"}, {"CGC", "varchar", "20"}, {"CPF", "varchar", "14"},
    {"InscricaoEstadual", "varchar", "20"}, {"InscricaoMunicipal", "varchar", "20"}, {"Endereco", "varchar", "60"},
    {"Bairro", "varchar", "30"}, {"CEP", "varchar", "12"}, {"FoneResidencial", "varchar", "40"},
    {"FoneComercial", "varchar", "40"}, {"Celular", "varchar", "40"}, {"Voip", "varchar", "40"},
    {"UF", "varchar", "2"}, {"Fax", "varchar", "20"}, {"Pais", "varchar", "30"}, {"Cidade", "varchar", "30"},
    {"Estado", "varchar", "40"}, {"atuacao", "varchar", "60"}, {"Contato", "varchar", "20"},
};

// vendedor
const ColunaDeclarada kVendedor[] = {
    {"Recno", "Int", ""}, {"Empresa", "varchar", "15"}, {"Nome", "varchar", "40"}, {"Apelido", "varchar", "40"},
    {"Percentual", "double", "6,2"}, {"ValorFixo", "double", "10,2"}, {"Email", "varchar", "100"},
    {"EmailConfirmadoquem", "varchar", "40"}, {"EmailConfirmadoquando", "datetime", ""},
    {"EmailEmpresa", "varchar", "100"}, {"Identidade", "varchar", "20"}, {"CPF", "varchar", "14"},
    {"Ctps", "varchar", "19"}, {"Endereco", "varchar", "150"}, {"Bairro", "varchar", "30"},
    {"Zona", "varchar", "20"}, {"CEP", "varchar", "12"}, {"FoneResidencial", "varchar", "40"},
    {"FoneComercial", "varchar", "40"}, {"FoneCelular", "varchar", "40"}, {"admissao", "date", ""},
    {"Cidade", "varchar", "30"}, {"Estado", "varchar", "40"}, {"Aniversario", "date", ""},
    {"Historico", "varchar", "60"}, {"Tipo", "varchar", "20"}, {"Saldo", "double", "16,4"},
    {"Credito", "double", "16,4"}, {"Cliente", "varchar", "60"}, {"Codigo", "varchar", "4"},
    {"senha", "varchar", "10"}, {"dadosbancarios", "varchar", "40"}, {"demissao", "date", ""},
    {"Profissao", "varchar", "30"}, {"DataPeriodico", "date", ""}, {"SituacaoSaude", "varchar", "20"},
    {"checadodireitos", "date", ""}, {"Tabletsenha", "varchar", "10"}, {"Tabletemailrelatorio", "varchar", "100"},
    {"Salario", "double", "16,4"}, {"ValorHora", "double", "16,4"}, {"Inss", "double", "16,4"},
    {"Bonificacao", "double", "16,4"}, {"Alimentacao", "double", "16,4"}, {"Saude", "double", "16,4"},
    {"dentista", "double", "16,4"}, {"anuenio", "double", "16,4"}, {"BonusTecnico", "double", "16,4"},
    {"decimoterceiro", "double", "16,4"}, {"ferias", "double", "16,4"}, {"fgts", "double", "16,4"},
    {"transporte", "double", "16,4"}, {"Foto", "LongBlob", ""}, {"Foto48x48", "Blob", ""},
    {"Foto32x32", "Blob", ""}, {"Foto22x22", "Blob", ""}, {"id_setor", "int", ""}, {"Setor", "varchar", "30"},
    {"perfil", "blob", ""}, {"FeriasInicio", "date", ""}, {"FeriasFim", "date", ""},
    {"ExibirAgendaVisita", "varchar", "1"}, {"Inclusao", "datetime", ""}, {"TessaraInicioDesativar", "date", ""},
    {"TessaraFimDesativar", "date", ""}, {"RegistraPontoEletronico", "varchar", "1"},
    {"SegEntradaturnoum", "time", ""}, {"SegSaidaturnoum", "time", ""}, {"SegEntradaturnodois", "time", ""},
    {"SegSaidaturnodois", "time", ""}, {"TerEntradaturnoum", "time", ""}, {"TerSaidaturnoum", "time", ""},
    {"TerEntradaturnodois", "time", ""}, {"TerSaidaturnodois", "time", ""}, {"QuaEntradaturnoum", "time", ""},
    {"QuaSaidaturnoum", "time", ""}, {"QuaEntradaturnodois", "time", ""}, {"QuaSaidaturnodois", "time", ""},
    {"QuiEntradaturnoum", "time", ""}, {"QuiSaidaturnoum", "time", ""}, {"QuiEntradaturnodois", "time", ""},
    {"QuiSaidaturnodois", "time", ""}, {"SexEntradaturnoum", "time", ""}, {"SexSaidaturnoum", "time", ""},
    {"SexEntradaturnodois", "time", ""}, {"SexSaidaturnodois", "time", ""}, {"SabEntradaturnoum", "time", ""},
    {"SabSaidaturnoum", "time", ""}, {"SabEntradaturnodois", "time", ""}, {"SabSaidaturnodois", "time", ""},
    {"DomEntradaturnoum", "time", ""}, {"DomSaidaturnoum", "time", ""}, {"DomEntradaturnodois", "time", ""},
    {"DomSaidaturnodois", "time", ""}, {"observacao", "text", ""}, {"Farmaciasenha", "varchar", "20"},
    {"CrfNum", "varchar", "30"}, {"CrfUf", "varchar", "2"}, {"DireitoSenha", "varchar", "128"},
    {"TipoUsuario", "varchar", "10"}, {"Direitos", "LongBlob", ""}, {"LoginRede", "varchar", "30"},
    {"SenhaRede", "varchar", "30"}, {"Algoritimo", "varchar", "40"}, {"EmailAssinatura", "varchar", "100"},
    {"Emailusuario", "varchar", "100"}, {"Emailsenha", "varchar", "100"}, {"Sexo", "varchar", "1"},
    {"descontopercentual", "double", "10,2"}, {"HomePage", "LongBlob", ""},
    {"gruposalarial", "varchar", "30"}, {"nivelsalarial", "varchar", "30"},
};



// Seeded by CriaTipoCli. The names go through QLatin1String and are set between quotes without
// escaping, so a name added here has to be plain ASCII without an apostrophe. It also has to fit
// the 10 characters of tipocli.Tipo. "BOM" is the type that the default customer and supplier are
// given.
const char* const kTiposCliente[] = {"ATRASA", "BOM", "DEVEDOR", "INTERNET", "OFICIAL",
                                     "OTIMO", "POTENCIAL", "REGULAR", "RUIM"};

// Participant codes that are whole numbers of zero or less are cleared; a
// typed code that is not a number is left as it is.
void limparCodigoParticipante(const QString& tabela) {
  // The pattern has to come with the cast, because MySQL casts text such as "ABC" to 0 and would
  // clear it as well. So "0", " 000 " and "-5" become null, while "12", "12A" and an empty text
  // stay. Cleared rows no longer match, so repeating the statement is harmless. The table name is
  // joined in as it is; both callers pass a fixed name.
  ExecutaSql(QStringLiteral("update ") + tabela +
             QStringLiteral(" set codigoparticipante=null where trim(codigoparticipante) regexp '^[-+]?[0-9]+$' "
                            "and cast(trim(codigoparticipante) as signed)<=0"));
}

// The columns of an old user row copied onto its `vendedor` row by name
// (both tables use the same column names).
const char* const kColunasUsuarioAntigo[] = {"empresa",        "apelido",      "loginrede", "senharede",
                                             "EmailAssinatura", "Emailusuario", "Emailsenha", "Sexo",
                                             "HomePage",       "Algoritimo",   "Direitos",  "foto"};

// The recno of the first row a one-parameter query finds; 0 when none.
qint64 primeiroRecno(const QString& sql, const QString& valor) {
  // The query has to name its parameter :v and return recno as its first column. The value is
  // bound rather than joined into the text, so a name with an apostrophe needs no escaping.
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("v")) = valor;
  try {
    q.Open();
  } catch (const ErroBanco&) {
    // A query that fails counts as finding nothing. A sector lookup while the setor table does not
    // exist therefore gives 0 instead of ending the conversion of the users.
    return 0;
  }
  // Zero can stand for "none" only because record numbers are taken to start at 1.
  return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

}  // namespace

// Enters the people tables in the registry. Several of these methods do more than declare columns:
// they seed empty tables and repair data at each run, so their statements have to be fit for
// repetition.
void TGenericoDb::declararPessoas() {
  Declarar(QStringLiteral("cliente"), &TGenericoDb::CriaCliente);
  Declarar(QStringLiteral("clientefidelidade"), &TGenericoDb::CriaClienteFidelidade);
  Declarar(QStringLiteral("tipocli"), &TGenericoDb::CriaTipoCli);
  Declarar(QStringLiteral("clicont"), &TGenericoDb::CriaCliCont);
  Declarar(QStringLiteral("otica"), &TGenericoDb::CriaOtica);
  Declarar(QStringLiteral("fornec"), &TGenericoDb::CriaFornec);
  Declarar(QStringLiteral("forneccontato"), &TGenericoDb::CriaFornecContato);
  Declarar(QStringLiteral("fornecavaliacao"), &TGenericoDb::CriaFornecAvaliacao);
  Declarar(QStringLiteral("revendacontato"), &TGenericoDb::CriaRevendaContato);
  Declarar(QStringLiteral("revendapot"), &TGenericoDb::CriaRevendaPot);
  Declarar(QStringLiteral("vendedor"), &TGenericoDb::CriaVendedor);
}


// Declares the customers, makes sure there is at least one, and then repairs two columns. The
// steps build on each other: the default customer is inserted without an id_cliente and gets it
// from the update that follows.
void TGenericoDb::CriaCliente(QObject*) {
  const QString t = QStringLiteral("cliente");
  DeclararTabela(kRede, t, kCliente);
  // The index name comes first and the column second.
  IndiceTabela(kRede, t, "clientefantasia", "Fantasia");
  IndiceTabela(kRede, t, "clienteemail", "email");
  // The default customer is added only while the table has no rows, so once other customers exist
  // it can be deleted without coming back.
  if (FormProceda->ConsultaVazia(t, QStringLiteral("recno"), QString()))
    ExecutaSqlSemReplicacao(QStringLiteral(
        "insert into cliente (fantasia,nome,tipocli,cidade,pais,uf,estado) VALUES "
        "('CLIENTE PADRAO','CLIENTE PADRAO','BOM','SAO PAULO','BRASIL','SP','SAO PAULO')"));
  // Only missing numbers are filled. A row with recno 7 and id_cliente 0 gets 7, while a row that
  // already has id_cliente 3 keeps it whatever its recno is.
  ExecutaSqlSemReplicacao(QStringLiteral("update cliente set id_cliente=recno where id_cliente is null or id_cliente=0"));
  limparCodigoParticipante(t);
}

void TGenericoDb::CriaClienteFidelidade(QObject*) {
  const QString t = QStringLiteral("clientefidelidade");
  DeclararTabela(kRede, t, kClienteFidelidade);
  // Searches by customer name go through this index; it is declared as an ordinary one, since a
  // customer can have a row for each sale.
  IndiceTabela(kRede, t, "Fantasia", "Fantasia");
}

void TGenericoDb::CriaTipoCli(QObject*) {
  const QString t = QStringLiteral("tipocli");
  DeclararTabela(kRede, t, kTipoCli);
  // An empty table gets only the fixed types in this run. The return skips the completion from the
  // customers, which happens at the next run, when the table is no longer empty.
  if (FormProceda->ConsultaVazia(t, QStringLiteral("Tipo"), QString())) {
    for (const char* tipo : kTiposCliente)
      ExecutaSqlSemReplicacao(QStringLiteral("insert into tipocli (tipo) VALUES ('%1')").arg(QLatin1String(tipo)));
    return;
  }
  // Completed from the types typed into the customers, each once.
  ExecutaSqlSemReplicacao(QStringLiteral(
      "insert into tipocli (tipo) select c.tipocli from cliente c where c.tipocli<>' ' and c.tipocli is not null "
      "and not exists (select 1 from tipocli t where t.tipo=c.tipocli) group by c.tipocli"));
}

void TGenericoDb::CriaCliCont(QObject*) {
  // While internetLigada() is false nothing is declared, so the contract table can be absent even
  // though it is registered. Code that reads clicont has to allow for that.
  if (!internetLigada()) return;
  const QString t = QStringLiteral("clicont");
  DeclararTabela(kRede, t, kCliCont);
  // Cliente is a 60-character name in this table, not a record number as in otica.
  IndiceTabela(kRede, t, "clicont", "cliente");
  IndiceTabela(kRede, t, "numcont", "numerocontrato");
}

// The measures fill 28 text columns: two eyes, two distances and seven measures for each, 2 x 2 x
// 7. A new measure therefore needs four columns. Cliente is an integer here, and it is the column
// the index covers.
void TGenericoDb::CriaOtica(QObject*) {
  const QString t = QStringLiteral("otica");
  DeclararTabela(kRede, t, kOtica);
  IndiceTabela(kRede, t, "otica", "cliente");
}

// Follows the same course as CriaCliente: declare, index, seed when empty, clear the participant
// codes. There is no step for a second identifier, since the suppliers have no counterpart of
// id_cliente.
void TGenericoDb::CriaFornec(QObject*) {
  const QString t = QStringLiteral("fornec");
  DeclararTabela(kRede, t, kFornec);
  // The index is called "cliente" but covers the supplier's Fantasia.
  IndiceTabela(kRede, t, "cliente", "Fantasia");
  IndiceTabela(kRede, t, "Nome", "Nome");
  // The default supplier returns only when the table has been emptied completely.
  if (FormProceda->ConsultaVazia(t, QStringLiteral("Fantasia"), QString()))
    ExecutaSqlSemReplicacao(QStringLiteral(
        "insert into fornec (fantasia,nome,Contato,TipoCli,cidade,UF,Estado) VALUES "
        "('FORNECEDOR PADRAO','FORNECEDOR PADRAO LTDA','CONTATO','BOM','SAO PAULO','SP','SAO PAULO')"));
  limparCodigoParticipante(t);
}

void TGenericoDb::CriaFornecContato(QObject*) {
  // A contact refers to its supplier through the integer Registro, for which no index is declared
  // here.
  DeclararTabela(kRede, QStringLiteral("forneccontato"), kFornecContato);
}

void TGenericoDb::CriaFornecAvaliacao(QObject*) {
  DeclararTabela(kRede, QStringLiteral("fornecavaliacao"), kFornecAvaliacao);
}

void TGenericoDb::CriaRevendaContato(QObject*) {
  // The columns are those of forneccontato with the same sizes, except that the integer Registro
  // gives way to the name in Fantasia, and Setor and inclusao are added. A change to a shared
  // contact column usually concerns both arrays.
  DeclararTabela(kRede, QStringLiteral("revendacontato"), kRevendaContato);
}

void TGenericoDb::CriaRevendaPot(QObject*) {
  const QString t = QStringLiteral("revendapot");
  DeclararTabela(kRede, t, kRevendaPot);
  IndiceTabela(kRede, t, "recno", "Primary");
}

// The order of the steps matters. The columns have to exist before old users are copied into them.
// The samples come after the copy, so they are added only if no user was carried over. The rights
// check comes last and so also covers the users converted in this run.
void TGenericoDb::CriaVendedor(QObject*) {
  const QString t = QStringLiteral("vendedor");
  DeclararTabela(kRede, t, kVendedor);
  IndiceTabela(kRede, t, "recno", "Primary");
  IndiceTabela(kRede, t, "vendedornome", "nome");
  IndiceTabela(kRede, t, "vendedorapelido", "apelido");

  // The && skips the probing query when senhagr is already known to be absent. After a complete
  // conversion the old table is dropped, so later runs do not enter the conversion again.
  if (!FormProceda->SabidamenteAusente(kRede, QStringLiteral("senhagr")) &&
      FormProceda->TabelaExiste(FormProceda->VarnelRede, QStringLiteral("select apelido from senhagr limit 0,1")))
    converterUsuariosAntigos();

  // Asked after the conversion on purpose: one converted user is enough to keep the sample
  // employees out.
  if (FormProceda->ConsultaVazia(t, QStringLiteral("recno"), QString())) {
    // %1 appears twice, so one argument fills both the name and the nickname. The placeholders %1
    // and %2 stand without quotes because TextoSql supplies the value as an SQL literal.
    const QString insercao = QStringLiteral(
        "insert into vendedor (nome,apelido,sexo,salario,percentual,Email,cidade,estado,tipo,situacaosaude) VALUES "
        "(%1,%1,'M','1','2','vendedor@exemplo.com.br','SAO PAULO','SP',%2,'NORMAL')");
    // Passing both values in one arg call replaces them in a single pass, so a percent sign inside
    // the first value cannot be taken for the second placeholder.
    ExecutaSqlSemReplicacao(insercao.arg(TextoSql(QStringLiteral("JOAO DA SILVA")), TextoSql(QStringLiteral("VENDEDOR"))));
    ExecutaSqlSemReplicacao(
        insercao.arg(TextoSql(kGarcomDeExemplo), TextoSql(QStringLiteral("GARÇOM"))));
  }

  VerificaDireitosNovos();
}

// Each old user is copied onto the `vendedor` row of the same nickname (or,
// failing that, of the same name), or onto a new row. The old row is deleted
// only after its copy succeeded, and the old table is dropped only once it
// is empty, so a copy that fails loses nobody: the next run tries again and
// finds the same `vendedor` row.
void TGenericoDb::converterUsuariosAntigos() {
  TFormProceda& p = *FormProceda;
  TConsulta antigos;
  // If the old table cannot be read, nothing has been changed yet and the method simply ends.
  if (!p.AbreQuery(antigos, &p.VarnelRede, QStringLiteral("select * from senhagr"), true)) return;
  // The columns are taken from the result because old tables need not have all of them. Naming one
  // that is missing would make the whole copy statement fail, so the optional ones are tested with
  // tem first. The test ignores case, as MySQL does for column names.
  const QStringList colunas = antigos.FieldNames();
  const auto tem = [&](const QString& coluna) { return colunas.contains(coluna, Qt::CaseInsensitive); };
  // Reads from the row the query currently stands on. A missing column gives an empty text, the
  // same as an empty value, so callers need no separate test for it.
  const auto texto = [&](const char* coluna) {
    const auto campo = antigos.FindField(QString::fromLatin1(coluna));
    return campo ? campo->AsString() : QString();
  };

  for (antigos.First(); !antigos.Eof(); antigos.Next()) {
    const QString recnoAntigo = texto("recno");
    const QString nome = texto("nome");
    // The nickname is cut to the 40 characters of vendedor.apelido and freed of surrounding
    // blanks, so that it is compared in the form the column can hold.
    const QString apelido = texto("apelido").left(40).trimmed();
    qint64 alvo = 0;
    // An empty nickname is not searched for, since it could match any employee without one and
    // merge two different people. Such a user is looked up by name.
    if (!apelido.isEmpty())
      alvo = primeiroRecno(QStringLiteral("select recno from vendedor where apelido=:v limit 0,1"), apelido);
    // The name is cut to 40 characters here and in the insert below. A name of 45 characters is
    // stored as its first 40, and a search with all 45 would miss that row on the next run.
    if (!alvo) alvo = primeiroRecno(QStringLiteral("select recno from vendedor where nome=:v limit 0,1"), nome.left(40));
    // Remembered because a new row already has its name from the insert, while for an existing row
    // the copy decides whether to replace it.
    const bool encontrado = alvo != 0;
    if (!encontrado) {
      try {
        // The new row gets only a name; the remaining values follow in the same update that serves
        // existing rows.
        p.VarnelRede.Executar(QStringLiteral("insert into vendedor (nome) VALUES (") + TextoSql(nome.left(40)) +
                              QLatin1Char(')'));
        // The number has to be read directly after the insert and on the same connection, before
        // another insert replaces it.
        alvo = qint64(p.VarnelRede.LastInsertId());
      } catch (const ErroBanco& e) {
        p.RegistrarEvento(QStringLiteral("Sql sem repl Rede"), QStringLiteral("insert into vendedor\r\n") + e.Mensagem);
        // Without a target row there is nothing to copy to. The old row stays in senhagr, which
        // also keeps that table from being dropped at the end.
        continue;
      }
    }

    // One statement copies every value of the old row, so the user is moved
    // whole or not at all.
    QStringList atribuicoes;
    // An existing employee's name is replaced only when the old row has no FeriasInicio. A senhagr
    // table without that column reads as empty, so the name is then copied too.
    if (encontrado && texto("FeriasInicio").isEmpty()) atribuicoes << QStringLiteral("v.nome=s.nome");
    // One argument fills both places of the pattern: loginrede becomes "v.loginrede=s.loginrede".
    for (const char* c : kColunasUsuarioAntigo)
      if (tem(QString::fromLatin1(c))) atribuicoes << QStringLiteral("v.%1=s.%1").arg(QLatin1String(c));
    // A null or blank type becomes NORMAL; any other value, SUPERVISOR included, is copied
    // unchanged. VerificaDireitosNovos later reads this column to tell supervisors apart.
    if (tem(QStringLiteral("TipoUsuario")))
      atribuicoes << QStringLiteral(
          "v.TipoUsuario=if(trim(ifnull(s.TipoUsuario,''))='','NORMAL',s.TipoUsuario)");
    // This column is not in the name list because it changes its name: the old senha goes to
    // direitosenha, whereas vendedor.senha is a separate, shorter column that stays untouched.
    // VerificaDireitosNovos skips users whose direitosenha is empty.
    if (tem(QStringLiteral("senha"))) atribuicoes << QStringLiteral("v.direitosenha=s.senha");
    if (tem(QStringLiteral("setor"))) {
      // The old table holds the sector as text, which is turned into a record number. A blank or
      // unknown sector gives 0, and that 0 is written as well. The text column vendedor.setor is
      // not changed here, although it is the one CriaSetor joins on.
      const qint64 setor = texto("setor").isEmpty()
                               ? 0
                               : primeiroRecno(QStringLiteral("select recno from setor where descricao=:v limit 0,1"),
                                               texto("setor"));
      atribuicoes << QStringLiteral("v.id_setor=%1").arg(setor);
    }
    // The vacation dates are copied only when filled, so an old row without them does not erase
    // dates already in `vendedor`. A missing column reads as empty and is passed over in the same
    // way.
    for (const char* c : {"FeriasInicio", "FeriasFim"})
      if (!texto(c).isEmpty()) atribuicoes << QStringLiteral("v.%1=s.%1").arg(QLatin1String(c));
    // The column test comes first so that FieldByName is asked only for a column the result has. A
    // discount of zero is not copied and leaves the employee's own value in place.
    if (tem(QStringLiteral("descontopercentual")) && antigos.FieldByName(QStringLiteral("descontopercentual")).AsFloat() > 0)
      atribuicoes << QStringLiteral("v.descontopercentual=s.descontopercentual");

    // The two tables are listed without a join condition, so both record numbers in the where
    // clause are needed to pair exactly one old row with one employee. The values move from column
    // to column inside the server, so photos and other binary contents need no quoting. The arg
    // calls apply only to the where text, not to the assignments joined before it.
    const QString copia = QStringLiteral("update vendedor v, senhagr s set ") + atribuicoes.join(QLatin1Char(',')) +
                          QStringLiteral(" where v.recno=%1 and s.recno=%2").arg(alvo).arg(TextoSql(recnoAntigo));
    // A failed copy goes on to the next user and leaves this one in senhagr.
    if (!ExecutaSqlSemReplicacao(copia, nullptr, encontrado)) continue;
    ExecutaSqlSemReplicacao(QStringLiteral("delete from senhagr where recno=") + TextoSql(recnoAntigo));
  }
  antigos.Close();
  // Any user passed over by one of the continue statements still has a row here, so the table
  // survives until a later run has moved them all.
  if (p.ConsultaVazia(QStringLiteral("senhagr"), QStringLiteral("recno"), QString()))
    ExecutaSqlSemReplicacao(QStringLiteral("drop table senhagr"));
}

// Goes through the users that have both a rights text and a rights password and are not dismissed,
// merges each text with SenhaBase and saves the ones that changed. A dismissal date that is null
// or zero counts as still employed. Dismissed users keep their old text; if one is taken back, the
// first run after the date is cleared brings the rights up to date.
void TGenericoDb::VerificaDireitosNovos() {
  TFormProceda& p = *FormProceda;
  TConsulta q;
  if (!p.AbreQueryAvisoCria(
          q, &p.VarnelRede,
          QStringLiteral("select recno,apelido,tipousuario,direitos from vendedor where direitos<>'' and direitos is "
                         "not null and direitosenha is not null and direitosenha<>'' and (demissao is null or "
                         "demissao=0 or demissao=' ')"),
          true))
    return;
  // Decided once, before the loop. Events are processed between users and could show or hide the
  // panel, and the closing step has to know which way of showing progress was chosen. The pointer
  // is tested first because the panel may not exist.
  const bool painel = p.PnOrdenaArquivo && p.PnOrdenaArquivo->isVisible();
  // There is no call to First, so the loop relies on the opened query already standing on its
  // first row.
  for (; !q.Eof(); q.Next()) {
    const QString recno = q.FieldByName(QStringLiteral("recno")).AsString();
    const QString progresso = QStringLiteral("Verificando Novos Direitos de ") +
                              q.FieldByName(QStringLiteral("apelido")).AsString() + QStringLiteral(" [") + recno +
                              QLatin1Char(']');
    // The label is used only when the panel was visible and the label exists; otherwise the
    // progress goes through Aviso.
    if (painel && p.Ordenando) p.Ordenando->setText(progresso);
    else p.Aviso(progresso);
    // Lets the progress text be painted while the loop holds the thread. Other pending events are
    // handled here too, so their handlers can run between two users.
    QCoreApplication::processEvents();

    // Blanks around the type are ignored but case is not: "SUPERVISOR " counts as supervisor,
    // "Supervisor" does not.
    const bool supervisor =
        q.FieldByName(QStringLiteral("tipousuario")).AsString().trimmed() == QLatin1String("SUPERVISOR");
    // The merge is given the user's current text, the base text and the supervisor flag, and
    // reports whether the result differs. Users without a difference cause no update, so a run
    // with no new rights writes nothing.
    const MesclaOpcoes m =
        MesclarDireitos(q.FieldByName(QStringLiteral("direitos")).AsString(), p.SenhaBase, supervisor);
    // The row is named by its record number: two users sharing a nickname
    // keep their own rights.
    if (m.Mudou)
      ExecutaSqlSemReplicacao(QStringLiteral("update vendedor set direitos=") + TextoSql(m.Texto) +
                              QStringLiteral(" where recno=") + recno);
  }
  q.Close();
  // Clears the progress message when it went through Aviso; with the panel visible, the last text
  // stays on its label.
  if (!painel) p.Aviso(QString());
}
