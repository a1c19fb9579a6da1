// The lookup, organisation, union, recruitment, pet clinic, service-desk,
// remote site and service-invoice layout tables: their columns and keys as
// declared on an empty server, their seeds and back-fills, the in-house
// module's gate and the remote databases reached through their own
// connections.
#include "schema/teste_banco_local.h"

#include <QCryptographicHash>

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

struct TabelaLista {
  const char* tabela;
  char banco;  // 'R' network, 'L' local, 'I' remote site, 'Q' remote requests
  TGenericoDb::Declaracao declaracao;
  int colunas;  // visible columns
  // The first 8 hex digits of the md5 of the visible columns in order,
  // "name type" joined by commas.
  const char* assinatura;
  const char* chaves;  // each key as name(columns), in name order
};

const TabelaLista kTabelasListas[] = {
    {"vidro", 'R', &TGenericoDb::CriaVidro, 5, "0b1c40f5",
      "carro(carro);primary(recno)"},
    {"bairro", 'R', &TGenericoDb::CriaBairro, 2, "4754ae67",
      "bairro(bairro);primary(recno)"},
    {"cidade", 'R', &TGenericoDb::CriaCidade, 3, "a7892851",
      "cidade(cidade);cidadecodigo(cidadecodigo);primary(recno)"},
    {"atividad", 'R', &TGenericoDb::CriaAtividad, 2, "b724b2ee",
      "primary(recno)"},
    {"icatividade", 'R', &TGenericoDb::CriaIcAtividade, 21, "c46656a8",
      "primary(recno)"},
    {"motivocancela", 'R', &TGenericoDb::CriaMotivoCancela, 2, "be3ccb29",
      "primary(recno)"},
    {"tipoimp", 'R', &TGenericoDb::CriaTipoImp, 5, "d8e4a8d9",
      "primary(recno)"},
    {"religiao", 'R', &TGenericoDb::CriaReligiao, 2, "251ca309",
      "primary(recno)"},
    {"profissao", 'R', &TGenericoDb::CriaProfissao, 2, "be3ccb29",
      "descricao(descricao);primary(recno)"},
    {"instrucao", 'R', &TGenericoDb::CriaInstrucao, 2, "823fba1c",
      "descricao(descricao);primary(recno)"},
    {"idioma", 'R', &TGenericoDb::CriaIdioma, 2, "3d22b7ef",
      "descricao(descricao);primary(recno)"},
    {"tipocurso", 'R', &TGenericoDb::CriaTipoCurso, 2, "be3ccb29",
      "descricao(descricao);primary(recno)"},
    {"master", 'R', &TGenericoDb::CriaMaster, 2, "be3ccb29",
      "masterdescricao(descricao);primary(recno)"},
    {"emailpergunta", 'R', &TGenericoDb::CriaEmailPergunta, 2, "c83adc2e",
      "emailpergunta(pergunta);primary(recno)"},
    {"setor", 'R', &TGenericoDb::CriaSetor, 6, "82e5b208",
      "primary(recno)"},
    {"funcao", 'R', &TGenericoDb::CriaFuncao, 3, "a1e04188",
      "primary(recno)"},
    {"departamento", 'R', &TGenericoDb::CriaDepartamento, 6, "6cea789b",
      "primary(recno)"},
    {"setoratividade", 'R', &TGenericoDb::CriaSetorAtividade, 3, "5d5bd7b6",
      "primary(recno)"},
    {"funcaoatividade", 'R', &TGenericoDb::CriaFuncaoAtividade, 3, "aaf7b423",
      "primary(recno)"},
    {"vendedoratividade", 'R', &TGenericoDb::CriaVendedorAtividade, 3, "713b509e",
      "primary(recno)"},
    {"vendedorrotina", 'R', &TGenericoDb::CriaVendedorRotina, 3, "19063554",
      "primary(recno)"},
    {"senhaperfil", 'R', &TGenericoDb::CriaSenhaPerfil, 3, "ddbdef52",
      "primary(recno)"},
    {"ataparticipante", 'R', &TGenericoDb::CriaAtaParticipante, 5, "490a1f6d",
      "id_ata(id_ata);primary(recno)"},
    {"kelvarperfil", 'R', &TGenericoDb::CriaKelvarPerfil, 10, "383619bd",
      "nomekelvar(nomekelvar);primary(recno)"},
    {"processo", 'R', &TGenericoDb::CriaProcesso, 14, "d891ed7c",
      "primary(recno)"},
    {"kitprocesso", 'R', &TGenericoDb::CriaKitProcesso, 10, "5adbb2f6",
      "primary(recno)"},
    {"trabalhador", 'R', &TGenericoDb::CriaTrabalhador, 41, "70a34866",
      "primary(recno);trabalhador(nome)"},
    {"sindicatodespesa", 'R', &TGenericoDb::CriaSindicatoDespesa, 12, "898c3c11",
      "primary(recno)"},
    {"sindicatobeneficio", 'R', &TGenericoDb::CriaSindicatoBeneficio, 14, "37d13849",
      "primary(recno)"},
    {"sindicatodocumento", 'R', &TGenericoDb::CriaSindicatoDocumento, 19, "eb8481c7",
      "numero(numero);primary(recno)"},
    {"sindicatoviagem", 'R', &TGenericoDb::CriaSindicatoViagem, 14, "8b90b89c",
      "primary(recno)"},
    {"sindicatodsst", 'R', &TGenericoDb::CriaSindicatoDsst, 22, "595bb762",
      "primary(recno)"},
    {"sindicatodsstprg", 'R', &TGenericoDb::CriaSindicatoDsstPrg, 12, "e38d0a69",
      "primary(recno)"},
    {"sindicatooutros", 'R', &TGenericoDb::CriaSindicatoOutros, 5, "2d9c43b9",
      "primary(recno)"},
    {"curriculo", 'R', &TGenericoDb::Criacurriculo, 59, "a38f6e22",
      "emailprincipal(emailprincipal);nome(nome);primary(recno)"},
    {"curriculosituacao", 'R', &TGenericoDb::Criacurriculosituacao, 2, "be3ccb29",
      "descricao(descricao);primary(recno)"},
    {"treinamento", 'R', &TGenericoDb::CriaTreinamento, 6, "9c2a9390",
      "primary(recno)"},
    {"prova", 'R', &TGenericoDb::CriaProva, 7, "d004710a",
      "primary(recno)"},
    {"curso", 'R', &TGenericoDb::CriaCurso, 6, "16b05bf2",
      "primary(recno)"},
    {"cursos", 'R', &TGenericoDb::CriaCursos, 5, "9474ef3d",
      "primary(recno)"},
    {"prefeituracargo", 'R', &TGenericoDb::CriaPrefeituraCargo, 5, "60ff882d",
      "primary(recno)"},
    {"prefeituracadastro", 'R', &TGenericoDb::CriaPrefeituraCadastro, 11, "3c6717af",
      "primary(recno)"},
    {"prefeituralocalprova", 'R', &TGenericoDb::CriaPrefeituraLocalProva, 5, "27d67cec",
      "primary(recno)"},
    {"prefeituraresultadoprova", 'R', &TGenericoDb::CriaPrefeituraResultadoProva, 3, "ae3af58e",
      "primary(recno)"},
    {"petanimal", 'R', &TGenericoDb::CriaPetAnimal, 11, "f1111038",
      "petanimal(nome);primary(recno)"},
    {"petespecie", 'R', &TGenericoDb::CriaPetEspecie, 2, "be3ccb29",
      "petespecie(descricao);primary(recno)"},
    {"petpelagem", 'R', &TGenericoDb::CriaPetPelagem, 2, "be3ccb29",
      "petpelagem(descricao);primary(recno)"},
    {"petraca", 'R', &TGenericoDb::CriaPetRaca, 2, "be3ccb29",
      "petraca(descricao);primary(recno)"},
    {"petconsulta", 'R', &TGenericoDb::CriaPetConsulta, 5, "eccb5cbb",
      "primary(recno)"},
    {"petpeso", 'R', &TGenericoDb::CriaPetPeso, 4, "c712695e",
      "petpeso(animal);primary(recno)"},
    {"petreceita", 'R', &TGenericoDb::CriaPetReceita, 5, "396e8674",
      "primary(recno)"},
    {"petreceitadet", 'R', &TGenericoDb::CriaPetReceitaDet, 5, "50db4d9a",
      "primary(recno)"},
    {"icbug", 'L', &TGenericoDb::CriaIcBug, 13, "86fb1510",
      "primary(recno)"},
    {"icbugok", 'L', &TGenericoDb::CriaIcBugOk, 12, "4362b8cf",
      "primary(recno)"},
    {"certificacaomodulo", 'R', &TGenericoDb::CriaCertificacaoModulo, 8, "354c2fa9",
      "modulo(modulo);primary(recno)"},
    {"certificacaodependente", 'R', &TGenericoDb::CriaCertificacaoDependente, 3, "54964b07",
      "modulo(modulo);primary(recno)"},
    {"certificacaopergunta", 'R', &TGenericoDb::CriaCertificacaoPergunta, 12, "c4871652",
      "modulo(modulo);primary(recno)"},
    {"certificacaoperguntasubjetiva", 'R', &TGenericoDb::CriaCertificacaoPerguntaSubjetiva, 10, "beea64a2",
      "modulo(modulo);primary(recno)"},
    {"certificacaotecnico", 'R', &TGenericoDb::CriaCertificacaoTecnico, 77, "c1a7c249",
      "email(email);primary(recno)"},
    {"certificacaoresultado", 'R', &TGenericoDb::CriaCertificacaoResultado, 9, "41aecc32",
      "modulo(modulo);primary(recno)"},
    {"implantacaoprova", 'R', &TGenericoDb::CriaImplantacaoProva, 5, "e8353053",
      "implantacaoprova(id_prova);primary(recno)"},
    {"implantacaoandamento", 'R', &TGenericoDb::CriaImplantacaoAndamento, 4, "a585d022",
      "implantacaoandamento(id_clicont);primary(recno)"},
    {"implantacaotreinamento", 'R', &TGenericoDb::CriaImplantacaoTreinamento, 5, "21ae0321",
      "implantacaotreinamento(id_treinamento);primary(recno)"},
    {"centraldadoslp", 'R', &TGenericoDb::CriaCentraldadosLP, 2, "7571b332",
      "dados(dados);primary(recno)"},
    {"centralligperdida", 'R', &TGenericoDb::CriaCentralLigPerdida, 6, "8e8e020a",
      "primary(recno)"},
    {"indicadortalcor", 'R', &TGenericoDb::CriaIndicadorTalcor, 7, "7cc14fc4",
      "primary(recno)"},
    {"talcorevento", 'R', &TGenericoDb::CriaTalcorEvento, 6, "eff53107",
      "primary(recno)"},
    {"homologacaobrasil", 'R', &TGenericoDb::CriaHomologacaoBrasil, 5, "f19235fb",
      "primary(recno)"},
    {"projeto", 'R', &TGenericoDb::CriaProjeto, 25, "3b6f862a",
      "primary(recno)"},
    {"projetoetapa", 'R', &TGenericoDb::CriaProjetoEtapa, 15, "a520f7a7",
      "primary(recno)"},
    {"projetoocorrencia", 'R', &TGenericoDb::CriaProjetoOcorrencia, 5, "8967223d",
      "primary(recno)"},
    {"perfilbase", 'R', &TGenericoDb::CriaPerfilBase, 32, "228031f5",
      "descricao(descricao);primary(recno)"},
    {"perfilgrupo", 'R', &TGenericoDb::CriaPerfilGrupo, 2, "963db2b9",
      "descricao(descricao);primary(recno)"},
    {"randomico", 'R', &TGenericoDb::CriaRandomico, 3, "c5f95db1",
      "numero(numero);primary(recno);segundos(segundos)"},
    {"requisicao", 'Q', &TGenericoDb::CriaNetRequisicao, 8, "0b485b69",
      "primary(recno)"},
    {"atendimento", 'Q', &TGenericoDb::CriaNetAtendimento, 15, "458d5129",
      "primary(recno)"},
    {"capa", 'I', &TGenericoDb::CriaCapa, 7, "647963db",
      "primary(recno)"},
    {"pagina_principal", 'I', &TGenericoDb::CriaPagina_Principal, 13, "0d3b5c89",
      "primary(recno)"},
    {"emfoco", 'I', &TGenericoDb::CriaEmFoco, 6, "78e321af",
      "primary(recno)"},
    {"textotopo", 'I', &TGenericoDb::CriaTextoTopo, 3, "9d123067",
      "primary(recno)"},
    {"telasistema", 'I', &TGenericoDb::CriaTelaSistema, 3, "9d123067",
      "primary(recno)"},
    {"newsmail", 'I', &TGenericoDb::CriaNewsMail, 6, "7967a9b6",
      "primary(recno)"},
    {"jornal", 'I', &TGenericoDb::CriaJornal, 6, "7967a9b6",
      "primary(recno)"},
    {"equipe", 'I', &TGenericoDb::CriaEquipe, 9, "e4f4448b",
      "primary(recno)"},
    {"contatos", 'I', &TGenericoDb::CriaContatos, 5, "db962648",
      "primary(recno)"},
    {"manual", 'I', &TGenericoDb::CriaManual, 5, "eec8e681",
      "primary(recno)"},
    {"util", 'I', &TGenericoDb::CriaUtil, 5, "eec8e681",
      "primary(recno)"},
    {"beta", 'I', &TGenericoDb::CriaBeta, 6, "5c412d7e",
      "primary(recno)"},
    {"homologada", 'I', &TGenericoDb::CriaHomologada, 6, "0324a99c",
      "primary(recno)"},
    {"versao", 'I', &TGenericoDb::CriaVersao, 12, "45390f54",
      "primary(recno)"},
    {"centrodownload", 'I', &TGenericoDb::CriaCentroDownload, 8, "be7540cc",
      "primary(recno)"},
    {"perguntas_frequentes", 'I', &TGenericoDb::CriaPerguntas_Frequentes, 9, "6f5a7568",
      "primary(recno)"},
    {"compatibilidades", 'I', &TGenericoDb::CriaCompatibilidades, 7, "7852a31c",
      "primary(recno)"},
    {"casesucesso", 'I', &TGenericoDb::CriaCaseSucesso, 8, "54dcc212",
      "primary(recno)"},
    {"newtech", 'I', &TGenericoDb::CriaNewTech, 7, "285d7592",
      "primary(recno)"},
    {"bugs", 'I', &TGenericoDb::CriaBugs, 6, "6452abd2",
      "primary(recno)"},
    {"avisorevenda", 'I', &TGenericoDb::CriaAvisoRevenda, 3, "48855abb",
      "primary(recno)"},
    {"revendaimpressos", 'I', &TGenericoDb::CriaRevendaImpressos, 4, "c1273842",
      "primary(recno)"},
    {"sugestaocliente", 'I', &TGenericoDb::CriaSugestaoCliente, 5, "b8b4b181",
      "primary(recno)"},
    {"modulos", 'I', &TGenericoDb::CriaModulos, 11, "b5cb701f",
      "primary(recno)"},
    {"familia", 'I', &TGenericoDb::CriaFamilia, 4, "9a1e08af",
      "primary(recno)"},
    {"painel_usuario", 'I', &TGenericoDb::CriaPainel_usuario, 6, "f1a5f8e6",
      "primary(recno)"},
    {"cursoaudio", 'I', &TGenericoDb::CriaCursoAudio, 15, "a95337d3",
      "primary(recno)"},
    {"configsite", 'I', &TGenericoDb::CriaConfigSite, 4, "177c4583",
      "primary(recno)"},
    {"tabupload", 'I', &TGenericoDb::CriaTabUpload, 9, "a62bcc3e",
      "primary(recno)"},
    {"assinatura", 'I', &TGenericoDb::CriaAssinatura, 16, "268aac14",
      "primary(recno)"},
    {"assinaturahst", 'I', &TGenericoDb::CriaAssinaturaHst, 16, "268aac14",
      "primary(recno)"},
    {"configns", 'L', &TGenericoDb::CriaLocConfigNS, 215, "db3a5f79",
      "primary(recno)"},
    {"impnfs", 'L', &TGenericoDb::CriaLocImpNFS, 85, "6163cf37",
      "primary(recno)"},
};

class TabelasListas : public TesteComBancoLocal {
protected:
  void SetUp() override {
    TesteComBancoLocal::SetUp();
    for (TConexao* c : {&Proceda->VarnelInternet, &Proceda->VarnelRequisicao}) {
      c->CopiarDe(Proceda->VarnelRede);
      c->Database = Banco(c == &Proceda->VarnelInternet ? 'I' : 'Q');
      Sql(QStringLiteral("create database if not exists `%1`").arg(c->Database));
    }
    Proceda->AoRegistrarEvento = [this](const QString& operacao, const QString& detalhe) {
      if (operacao.startsWith(QStringLiteral("Criação")) || operacao.startsWith(QLatin1String("Reestrutura")) ||
          operacao == QLatin1String("Indexa Sql") || operacao.startsWith(QLatin1String("Executa Sql")) ||
          operacao.startsWith(QLatin1String("Sql sem repl")))
        Eventos << operacao + QStringLiteral(": ") + detalhe.left(300);
    };
  }
  void TearDown() override {
    for (char b : {'I', 'Q'}) Sql(QStringLiteral("drop database if exists `%1`").arg(Banco(b)));
    TesteComBancoLocal::TearDown();
  }
  QString Banco(char banco) const {
    switch (banco) {
      case 'L': return BancoLocal();
      case 'I': return Nome() + QStringLiteral("site");
      case 'Q': return Nome() + QStringLiteral("req");
      default: return Nome();
    }
  }
  // The in-house module, with the Internet test answering `ligada`.
  void ModuloInterno(TGenericoDb& modulo, bool ligada) {
    Variaveis->NomeModulo = QStringLiteral("TALCOR");
    modulo.InternetLigada = [ligada] { return ligada; };
  }
  void Declarar(TGenericoDb& modulo) {
    for (const TabelaLista& t : kTabelasListas) (modulo.*t.declaracao)(nullptr);
  }
  bool Existe(char banco, const char* tabela) {
    return Valor(QStringLiteral("select count(*) from information_schema.tables where table_schema='%1' and "
                                "table_name='%2'")
                     .arg(Banco(banco), QLatin1String(tabela))) == QLatin1String("1");
  }
  QString Retrato() {
    QStringList r;
    for (const TabelaLista& t : kTabelasListas)
      r << QLatin1String(t.tabela) + Colunas(Banco(t.banco), t.tabela).join(QLatin1Char(',')) +
               Chaves(Banco(t.banco), t.tabela) +
               Valor(QStringLiteral("select count(*) from `%1`.%2").arg(Banco(t.banco), QLatin1String(t.tabela)));
    return r.join(QLatin1Char('\n'));
  }
  QStringList Eventos;
};

TEST_F(TabelasListas, CriadasComoDeclaradasSemeadasESemMudancaNaSegundaPartida) {
  TGenericoDb modulo;
  ModuloInterno(modulo, true);
  // The customers and employees the back-fills read.
  modulo.CriaCliente();
  modulo.CriaVendedor();
  Eventos.clear();
  Declarar(modulo);
  for (const TabelaLista& t : kTabelasListas) {
    SCOPED_TRACE(t.tabela);
    const QStringList colunas = Colunas(Banco(t.banco), t.tabela);
    EXPECT_EQ(colunas.size(), t.colunas);
    const QString assinatura = colunas.join(QLatin1Char(','));
    EXPECT_EQ(QCryptographicHash::hash(assinatura.toLatin1(), QCryptographicHash::Md5).toHex().left(8),
              QByteArray(t.assinatura))
        << assinatura.toStdString();
    EXPECT_EQ(Chaves(Banco(t.banco), t.tabela), QLatin1String(t.chaves));
  }
  EXPECT_FALSE(Existe('R', "rotina"));
  // Seeds: rows and the first values in record order.
  struct Semente {
    const char* consulta;
    const char* esperado;
  };
  const Semente sementes[] = {
      {"select count(*) from vidro", "408"},
      {"select group_concat(concat(carro,'|',trim(vidro),'|',cast(altura as decimal(4,2)),'x',cast(largura as "
       "decimal(4,2))) order by recno separator ';') from (select * from vidro order by recno limit 3) v",
       "KADETT    |DIANTEIRO|0.65x1.50;KADETT    |DIANTEIRO|0.65x1.50;KADETT    |TRASEIRO|0.65x1.10"},
      {"select concat(min(char_length(carro)),'-',max(char_length(carro)),' ',min(char_length(vidro)),'-',"
       "max(char_length(vidro)),' ',cast(min(altura) as decimal(4,2)),'-',cast(max(altura) as decimal(4,2)),' ',"
       "cast(min(largura) as decimal(4,2)),'-',cast(max(largura) as decimal(4,2))) from vidro",
       "10-10 30-30 0.15-0.95 0.25-2.05"},
      {"select count(*) from religiao", "19"},
      {"select descricao from religiao order by recno limit 1", "Congregação Cristã"},
      {"select group_concat(descricao order by recno) from profissao", "ANALISTA DE SISTEMA,PROGRAMADOR,DIGITADOR,"
       "ADMINISTRADOR DE EMPRESA,ENGENHEIRO CIVIL,ENGENHEIRO MECÂNICO"},
      {"select count(*) from instrucao", "6"},
      {"select group_concat(descricao order by recno) from motivocancela", "Custos,Suporte nao atende,Demora resolver bugs"},
      {"select group_concat(concat(tipo,financeiro,diasentrega) order by recno) from tipoimp",
       "AdministraçãoS0,ClienteS0,CriaçãoN0,EmbalagemN0,RevelaçãoN0,SilkN0"},
      {"select group_concat(concat(nomeatividade,visivel) order by recno) from icatividade",
       "ASSUNTOS INTERNOSS,ATA DE REUNIÃOS,MARCAÇÃO DE REUNIÃOS,Agendamento de VisitaS"},
      {"select group_concat(descricao order by recno) from setor", "Financeiro,Administração,Diretoria"},
      {"select group_concat(descricao order by recno) from funcao",
       "COMPRADOR,VENDEDOR,REVENDEDOR,MÃO DE OBRA,FUNCIONÁRIO,GARÇOM"},
      {"select count(*) from idioma", "0"},
  };
  for (const Semente& s : sementes)
    EXPECT_EQ(Valor(QString::fromUtf8(s.consulta), Nome()), QString::fromUtf8(s.esperado)) << s.consulta;
  EXPECT_EQ(Valor("select concat(count(*),versao1,versao2,versao3) from configsite", Banco('I')), "14.504.554.60");
  EXPECT_EQ(Valor("select concat(count(*),' ',qtdefaturas,' ',numleft,' ',numtop,' ',numwidth,' ',cvtleft,' ',"
                  "cvtwidth,' ',csllaltop,' ',cast(papelalt as signed),' ',isnull(irrfnomeleft),isnull(atualizado)) from configns",
                  BancoLocal()),
            "1 4 707 45 63 666 80 245 1122 11");
  // A second start changes nothing and nothing failed.
  EXPECT_TRUE(Eventos.isEmpty()) << Eventos.join(QLatin1Char('\n')).toStdString();
  const QString antes = Retrato();
  Declarar(modulo);
  EXPECT_EQ(Retrato(), antes);
  EXPECT_TRUE(Eventos.isEmpty()) << Eventos.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TabelasListas, SementesSoEmTabelaVaziaELayoutDoUsuarioMantido) {
  TGenericoDb modulo;
  modulo.CriaVidro();
  modulo.CriaReligiao();
  modulo.CriaLocConfigNS();
  Sql("delete from vidro", Nome());
  Sql("delete from religiao where recno>" + Valor("select min(recno) from religiao", Nome()), Nome());
  Sql("update configns set numleft=700", BancoLocal());
  modulo.CriaVidro();
  modulo.CriaReligiao();
  modulo.CriaLocConfigNS();
  EXPECT_EQ(Valor("select count(*) from vidro where carro='KADETT' and trim(vidro)='DIANTEIRO'", Nome()), "2");
  EXPECT_EQ(Valor("select count(*) from vidro", Nome()), "408");
  EXPECT_EQ(Valor("select count(*) from religiao", Nome()), "1");
  EXPECT_EQ(Valor("select concat(count(*),'-',numleft) from configns", BancoLocal()), "1-700");
  Sql("delete from configns", BancoLocal());
  modulo.CriaLocConfigNS();
  EXPECT_EQ(Valor("select concat(count(*),'-',numleft) from configns", BancoLocal()), "1-707");
}

TEST_F(TabelasListas, ListasCompletadasPelosClientesEFuncionarios) {
  TGenericoDb modulo;
  modulo.CriaCliente();
  modulo.CriaVendedor();
  modulo.CriaBairro();
  modulo.CriaSetor();
  Sql("delete from cliente", Nome());
  Sql("delete from vendedor", Nome());
  Sql("insert into bairro (bairro) values ('Jardim')", Nome());
  Sql("insert into cliente (fantasia,bairro,bairrocomercial,bairrocob,cidade,atividade) values "
      "('A',' Centro;','D''Ajuda','Jardim','  Ilhéus ','PADARIA'),('B','Centro','Jardim','Jardim','','PADARIA'),"
      "('C','','',' ',null,' ')",
      Nome());
  for (int i = 0; i < 18; ++i)
    Sql("insert into cliente (fantasia,atividade) values ('D','PADARIA')", Nome());
  Sql("insert into vendedor (apelido,tipo,setor) values ('E','MOTORISTA','Diretoria'),('F','MOTORISTA','Nenhum'),"
      "('G','VENDEDOR',''),('H','','')",
      Nome());
  for (int vez = 0; vez < 2; ++vez) {
    modulo.CriaBairro();
    modulo.CriaCidade();
    modulo.CriaAtividad();
    modulo.CriaFuncao();
    modulo.CriaSetor();
  }
  EXPECT_EQ(Valor("select group_concat(bairro order by bairro separator '|') from bairro", Nome()),
            "Centro|D'Ajuda|Jardim");
  EXPECT_EQ(Valor("select group_concat(concat(bairro,'/',bairrocomercial) order by fantasia separator '|') from "
                  "cliente where fantasia in ('A','B')",
                  Nome()),
            "Centro/D'Ajuda|Centro/Jardim");
  EXPECT_EQ(Valor("select concat(group_concat(cidade),'/',count(cidadecodigo)) from cidade", Nome()), "Ilhéus/0");
  EXPECT_EQ(Valor("select group_concat(atividade) from atividad", Nome()), "PADARIA");
  EXPECT_EQ(Valor("select count(*) from funcao where descricao='MOTORISTA'", Nome()), "1");
  EXPECT_EQ(Valor("select count(*) from funcao", Nome()), "7");
  EXPECT_EQ(Valor("select group_concat(concat(apelido,coalesce(id_setor,'-')) order by apelido) from vendedor", Nome()),
            QStringLiteral("E%1,F-,G-,H-").arg(Valor("select recno from setor where descricao='Diretoria'", Nome())));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TabelasListas, TabelasInternasSoNoModuloInternoComInternet) {
  const char* const internas[] = {"curriculo", "certificacaomodulo", "emailpergunta", "indicadortalcor"};
  struct Caso {
    const char* modulo;
    bool internet;
    bool criadas;
  };
  for (const Caso& c : {Caso{"ESTOQUE", true, false}, Caso{"TALCOR", false, false}, Caso{"TALCOR", true, true}}) {
    SCOPED_TRACE(std::string(c.modulo) + (c.internet ? " ligada" : " desligada"));
    TGenericoDb modulo;
    Variaveis->NomeModulo = QString::fromLatin1(c.modulo);
    modulo.InternetLigada = [&c] { return c.internet; };
    Declarar(modulo);
    for (const char* t : internas) EXPECT_EQ(Existe('R', t), c.criadas) << t;
    EXPECT_EQ(Existe('I', "configsite"), c.criadas);
    EXPECT_EQ(Existe('Q', "requisicao"), c.criadas);
    EXPECT_EQ(Proceda->VarnelInternet.Connected(), c.criadas);
    for (const char* t : {"cursos", "prefeituracargo", "projeto", "randomico", "petanimal"}) EXPECT_TRUE(Existe('R', t));
    EXPECT_TRUE(Existe('L', "icbug"));
  }
  EXPECT_EQ(Chaves(Nome(), "curriculo"), "emailprincipal(emailprincipal);nome(nome);primary(recno)");
  // A remote database that cannot be reached is skipped without a word.
  Sql(QStringLiteral("drop database `%1`").arg(Banco('Q')));
  Proceda->VarnelRequisicao.Disconnect();
  Proceda->VarnelRequisicao.Database = Banco('Q');
  TGenericoDb modulo;
  ModuloInterno(modulo, true);
  modulo.CriaNetRequisicao();
  modulo.CriaNetAtendimento();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
