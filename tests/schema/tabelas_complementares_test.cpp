// The side tables of the organizer, messenger, clinic, union office,
// workshop and prospect registers and the report and label work tables, as
// the creation runs leave them on an empty server and as a second run
// leaves them; their seed rows and the repairs their checks run.
#include "schema/teste_banco_local.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include "schema/generico_db.h"
#include "shared/pastas_trabalho.h"
#include "shared/proceda.h"

namespace {

// Holds the expected shape of the side tables as data and compares it with what the module's
// creation methods really build. One list gives each table's database, columns, signature and
// keys, another the seed rows. The fixture runs the creation methods, reads the structure back and
// collects the structure changes and failed statements reported through the event callback. The
// tests cover a first and a second creation run, seeding only when a table is empty, the repairs
// made by a repeated check, and tables that can be created in the local database.
struct TabelaEsperada {
  const char* tabela;
  char banco;  // 'R' network, 'L' local, 'T' tmp
  int colunas;  // visible columns
  const char* primeira;
  const char* ultima;
  // The first 8 hex digits of the md5 of the visible columns in order,
  // "name type" joined by commas ("recno int(11),prioridade varchar(30),...").
  const char* assinatura;
  // Each key as name(columns), in name order.
  const char* chaves;
};

// A change to a table's declaration has to be followed here in the column count, the end columns,
// the signature and the keys. Equal signatures mean equal columns in equal order, as with the
// seven weekday tables and agnhst, or radiogdt and radiogdthst. Some rows, such as texto and
// codbarra, have their key on recno although their first visible column is another one: there
// recno is not among the visible columns, so it is neither counted nor signed.
const TabelaEsperada kTabelas[] = {
    {"priori", 'R', 3, "recno", "tempo", "8f627e1e", "primary(recno)"},
    {"usutmp", 'R', 7, "recno", "foto", "735344ec", "primary(recno);usuario(usuario)"},
    {"quorelalerta", 'L', 11, "recno", "documento", "420fb77f", "primary(recno)"},
    {"ictarefa", 'L', 7, "recno", "simboloconclusao", "77e4cd0e", "primary(recno)"},
    {"icexecutando", 'T', 10, "recno", "periodicidade", "6232660c", "primary(recno)"},
    {"velocidade", 'T', 13, "recno", "mediacriacao", "28d8aa65", "primary(recno)"},
    {"resumorevenda", 'T', 15, "recno", "totalliquido", "bf129364", "primary(recno)"},
    {"totalmkt", 'T', 4, "recno", "qtde", "de031a52", "primary(recno)"},
    {"relmkt", 'T', 11, "recno", "observacao", "8c95e1c1", "primary(recno)"},
    {"grafico", 'T', 20, "recno", "receitaliquida", "67010067", "primary(recno)"},
    {"extrate", 'T', 11, "recno", "registro", "7c35adef", "custosecundario(custosecundario);primary(recno);saldo(saldo)"},
    {"texto", 'T', 2, "dados1", "dados2", "4a8de138", "primary(recno)"},
    {"analitic", 'T', 25, "recno", "totalpagar", "35975ae3", "primary(recno)"},
    {"totanali", 'T', 9, "recno", "comissao", "3f30facb", "primary(recno)"},
    {"giro", 'T', 24, "recno", "aprovado", "fce94161", "codigo(codigo);descricao(descricao);primary(recno)"},
    {"sangriaof", 'T', 19, "recno", "conclusaoservico", "512ba129", "primary(recno)"},
    {"tabelasalario", 'T', 17, "recno", "grupo15", "bb686037", "primary(recno)"},
    {"entsint", 'T', 10, "recno", "lote", "f0d2085e", "primary(recno)"},
    {"sint61", 'T', 11, "recno", "aliquota", "8800eb21", "primary(recno)"},
    {"sint61r", 'T', 8, "recno", "aliquota", "75dd230a", "primary(recno)"},
    {"codbarra", 'T', 90, "cod1", "extra2g", "edfd9798", "primary(recno)"},
    {"etiqueta", 'T', 7, "tipo", "etiqueta6", "85b05f47", "primary(recno)"},
    {"kittmp", 'T', 4, "recno", "valor", "daecf55f", "primary(recno)"},
    {"kitfilme", 'T', 2, "recno", "carro", "ba2d1ec2", "primary(recno)"},
    {"vidro", 'T', 11, "recno", "total", "f033aabd", "primary(recno)"},
    {"diasemana", 'T', 3, "recno", "diasemana", "1b24a530", "primary(recno)"},
    {"agendasemana", 'T', 5, "recno", "livre", "976372f8", "primary(recno)"},
    {"radiotmp", 'T', 7, "recno", "total", "a7aa8ca8", "primary(recno)"},
    {"dentista", 'R', 111, "recno", "domnoicad", "d8ca9186", "primary(recno)"},
    {"espdente", 'R', 2, "recno", "descricao", "963db2b9", "primary(recno)"},
    {"radiog", 'R', 19, "recno", "dentistaoutro", "01762638", "cliente(cliente);numero(numero);primary(recno)"},
    {"radioghst", 'R', 19, "recno", "dentistaoutro", "772cb768", "cliente(cliente);primary(recno)"},
    {"radiogdt", 'R', 36, "recno", "sequencia", "59015ca8", "primary(recno)"},
    {"radiogdthst", 'R', 36, "recno", "sequencia", "59015ca8", "primary(recno)"},
    {"fotorad", 'R', 9, "recno", "foto", "84a10fe5", "primary(recno)"},
    {"fotoradhst", 'R', 9, "recno", "foto", "84a10fe5", "primary(recno)"},
    {"reloc", 'R', 5, "recno", "desenho", "3b96232b", "primary(recno);reloc(dente)"},
    {"reldente", 'R', 2, "dente", "nomedente", "728d3a78", "primary(recno)"},
    {"orgaodt", 'R', 3, "recno", "simbolo", "6a2f98aa", "primary(recno)"},
    {"periapic", 'R', 3, "recno", "simbolo", "6a2f98aa", "primary(recno)"},
    {"periodonto", 'R', 3, "recno", "simbolo", "6a2f98aa", "primary(recno)"},
    {"anomalia", 'R', 3, "recno", "simbolo", "6a2f98aa", "primary(recno)"},
    {"outros", 'R', 3, "recno", "simbolo", "6a2f98aa", "primary(recno)"},
    {"motivo", 'R', 5, "recno", "simbolo", "c920fb64", "primary(recno)"},
    {"procede", 'R', 12, "recno", "custo", "f03d8dad", "descricao(descricao);primary(recno)"},
    {"convenious", 'R', 3, "recno", "indice", "94b05445", "primary(recno)"},
    {"segunda", 'R', 23, "recno", "empresa", "d0cd5609", "dentdata(dentista,data);primary(recno);segpac(paciente)"},
    {"terca", 'R', 23, "recno", "empresa", "d0cd5609", "dentdata(dentista,data);primary(recno);terpac(paciente)"},
    {"quarta", 'R', 23, "recno", "empresa", "d0cd5609", "dentdata(dentista,data);primary(recno);quapac(paciente)"},
    {"quinta", 'R', 23, "recno", "empresa", "d0cd5609", "dentdata(dentista,data);primary(recno);quipac(paciente)"},
    {"sexta", 'R', 23, "recno", "empresa", "d0cd5609", "dentdata(dentista,data);primary(recno);sexpac(paciente)"},
    {"sabado", 'R', 23, "recno", "empresa", "d0cd5609", "dentdata(dentista,data);primary(recno);sabpac(paciente)"},
    {"domingo", 'R', 23, "recno", "empresa", "d0cd5609", "dentdata(dentista,data);dompac(paciente);primary(recno)"},
    {"agnhst", 'R', 23, "recno", "empresa", "d0cd5609", "primary(recno)"},
    {"espera", 'R', 22, "recno", "empresa", "dec8e277", "primary(recno)"},
    {"agendatmp", 'T', 26, "recno", "empresa", "7cfef039", "primary(recno)"},
    {"atendcli", 'R', 35, "recno", "cobradokelvar", "acef98e5", "numero(numero);objeto(objeto);primary(recno);responsavel(responsavel)"},
    {"concluid", 'R', 35, "recno", "cobradokelvar", "5f43ccda",
     "numero(numero);primary(recno);responsavel(responsavel)"},
    {"andamat", 'R', 20, "recno", "tipo", "78377217", "atendente(atendente);numeroatendente(numero,atendente);primary(recno)"},
    {"andamhs", 'R', 20, "recno", "tipo", "78377217", "atendente(atendente);numeroatendente(numero,atendente);primary(recno)"},
    {"tessaraclassificacao", 'R', 5, "recno", "comando", "890fdd68", "primary(recno)"},
    {"assunto", 'R', 6, "recno", "exibirsite", "5a57c056", "primary(recno)"},
    {"icexecutado", 'R', 10, "recno", "periodicidade", "6232660c", "primary(recno)"},
    {"hometecnicoresultado", 'R', 12, "recno", "tmb", "3b5aee50", "primary(recno)"},
    {"homeatendimentoresultado", 'R', 8, "recno", "qtligacoesabandonadas", "10d1333d", "primary(recno)"},
    {"ghi", 'R', 12, "recno", "resultado", "3ce9d442", "numero(numero);primary(recno)"},
    {"conversa", 'R', 6, "recno", "assunto", "daff3755",
     "destino(usuariodestino,datahorarecebido);primary(recno);usuarioorigem(usuarioorigem)"},
    {"conversahst", 'R', 6, "recno", "assunto", "daff3755",
     "destino(usuariodestino,datahorarecebido);primary(recno);usuarioorigem(usuarioorigem)"},
    {"lembrete", 'R', 12, "recno", "lembrartimer", "ab16d3d3", "primary(recno)"},
    {"lembretehst", 'R', 12, "recno", "lembrartimer", "ab16d3d3", "primary(recno)"},
    {"dicas", 'R', 9, "recno", "curso", "b76d4e40", "contexto(contexto);primary(recno)"},
    {"biblia", 'R', 2, "recno", "descricao", "02287ee4", "primary(recno)"},
    {"email", 'R', 10, "recno", "corpo", "33f2ebd9", "primary(recno)"},
    {"correio", 'R', 10, "recno", "quemconfirmou", "65588b91", "fantasia(fantasia);primary(recno)"},
    {"ata", 'R', 4, "recno", "descricao", "825438a1", "numero(numero);primary(recno)"},
    {"procedimento", 'R', 8, "recno", "texto", "235d9ff9", "posicao(identidade);primary(recno)"},
    {"amigos", 'R', 14, "recno", "nascimento", "8a1dd961", "nome(nome);primary(recno)"},
    {"sindicatocalculo", 'R', 39, "recno", "dataatual", "8876f500", "numeracao(numeracao);primary(recno)"},
    {"sindicatojuridico", 'R', 10, "recno", "texto", "5b671e32", "primary(recno)"},
    {"sindicatoprocesso", 'R', 13, "recno", "pauta", "35f1d75d", "numero(numero);primary(recno)"},
    {"sindicatotriagem", 'R', 11, "recno", "texto", "d8006a86", "primary(recno)"},
    {"sindicatocomunicacao", 'R', 12, "recno", "parecer", "20b7ecae", "primary(recno)"},
    {"sindicatocipa", 'R', 10, "recno", "livre", "5a0688c0", "primary(recno)"},
    {"sindicatohomologacao", 'R', 16, "recno", "observacao", "ea25e9ad", "primary(recno)"},
    {"sindicatolicitacao", 'R', 17, "recno", "obs", "e085d525", "primary(recno)"},
    {"sindicatobase", 'R', 6, "recno", "observacao", "77f5793c", "primary(recno)"},
    {"veiculos", 'R', 13, "recno", "preventiva", "3a288847", "placaveiculo(placa);primary(recno)"},
    {"carro", 'R', 2, "recno", "carro", "ba2d1ec2", "primary(recno)"},
    {"tipvidro", 'R', 2, "recno", "vidro", "5510387b", "primary(recno)"},
    {"categoria", 'R', 12, "recno", "vesperaferiado", "44c55cbf", "primary(recno)"},
    {"pocketof", 'R', 5, "recno", "senha", "943866bb", "primary(recno)"},
    {"terminalof", 'R', 3, "recno", "senha", "3e90b0fc", "primary(recno)"},
    {"maquina", 'R', 4, "recno", "relacao", "f1998004", "primary(recno)"},
    {"prodativ", 'R', 4, "recno", "custo", "a8429d8c", "primary(recno)"},
    {"operador", 'R', 2, "recno", "operador", "864fc115", "primary(recno)"},
    {"destino", 'R', 2, "recno", "destino", "cc453395", "primary(recno)"},
    {"tabocor", 'R', 2, "recno", "ocorrencia", "8a3c4537", "primary(recno)"},
    {"bens", 'R', 29, "recno", "historico", "14435adc", "primary(recno)"},
    {"bensdet", 'R', 8, "recno", "foto", "01ffd6ad", "primary(recno)"},
    {"grupobens", 'R', 2, "recno", "descricao", "be3ccb29", "descricao(descricao);primary(recno)"},
    {"subgrupobens", 'R', 2, "recno", "descricao", "be3ccb29", "descricao(descricao);primary(recno)"},
    {"intervencao", 'R', 73, "recno", "epromversao", "b102746b", "primary(recno)"},
    {"clipot", 'R', 68, "recno", "email1resposta3", "e5d368ff",
     "fantasia(fantasia);inclusao(inclusao);nome(nome);primary(recno)"},
    {"clipotcontato", 'R', 15, "recno", "msg", "d372fc86", "primary(recno)"},
    {"contat", 'R', 15, "recno", "msg", "d372fc86", "primary(recno)"},
    {"climkt", 'R', 29, "recno", "cgc", "c163db8e", "climkt(nome);primary(recno)"},
    {"clistdby", 'R', 36, "recno", "situacao", "dd2cca22", "primary(recno)"},
    {"indica", 'R', 9, "recno", "contadeposito", "d73b2fcc", "primary(recno)"},
    {"ciente", 'R', 2, "recno", "descricao", "3d22b7ef", "primary(recno)"},
    {"posvenda", 'R', 12, "recno", "situacao", "202f11a5", "primary(recno)"},
    {"posvendahst", 'R', 10, "recno", "situacao", "eb26c0a9", "primary(recno)"},
    {"ligacao", 'R', 6, "recno", "fim", "4e9dabeb", "primary(recno)"},
    {"malacli", 'L', 8, "recno", "enviarpara", "96eb7112", "primary(recno)"},
    {"revenda", 'R', 70, "recno", "direitos", "62b3bcc8", "primary(recno);revendafantasiafantasia(fantasia)"},
    {"agenda", 'R', 19, "recno", "local", "18b1aa46",
     "agendafantasia(fantasia);agendainicio(datainicio,vendedor);primary(recno)"},
    {"selecao", 'R', 109, "recno", "experienciadescritiva", "2000de5f", "primary(recno)"},
    {"migratxt", 'R', 4, "recno", "fornecedor", "520aa1ab", "primary(recno)"},

};

// Seeded tables: the first column of their seed rows in record order.
struct Semente {
  const char* tabela;
  const char* coluna;  // the column the emptiness check reads
  // The full number of seed rows, which may be larger than the number of values listed in
  // primeiras.
  int linhas;
  // The commas also tell the test how many rows to read, so a value that itself holds a comma
  // cannot be listed here.
  const char* primeiras;  // its first values, comma-joined
};

// The texts must match the stored ones character for character, including double spaces and the
// padding at the end. All of these tables are in the network database, which is why the checks on
// them use Nome() without looking up a database letter.
const Semente kSementes[] = {
    {"priori", "prioridade", 3, "URGENTE,IMEDIATO,NORMAL"},
    {"assunto", "assunto", 3, "ASSUNTOS INTERNOS,ATA DE REUNIÃO,MARCAÇÃO DE REUNIÃO"},
    {"ciente", "descricao", 7, "JORNAL,OUTDOOR,REVISTA,AMIGO,BUSDOOR,FOLDER,CONGRESSO"},
    {"orgaodt", "descricao", 18, "Outros,Calcificação difusa da Polpa"},
    {"periapic", "descricao", 5, "Aumento  do espaço periamentário,Condensação óssea"},
    {"periodonto", "descricao", 12, "Cálculo dentário,Perda óssea generalizada (Leve)"},
    {"anomalia", "descricao", 20, "Anodontia,Dens in dente"},
    {"outros", "descricao", 1, "Outros"},
    {"motivo", "descricao", 20, "ARCO LINGUAL,BANDA"},
    {"procede", "descricao", 3, "IMPLANTE STANDARD,IMPLANTE OSSEOTITE"},
    {"convenious", "planosaude", 1, "PARTICULAR"},
    {"espdente", "descricao", 1, "Cirurgião Dentista"},
    {"dentista", "nome", 1, "DENTISTA PADRAO"},
    {"carro", "carro", 73, "ASTRA N.4P,BESTA L300"},
    {"tipvidro", "vidro", 18, "CANTO DIR.                    ,CANTO ESQ.                    "},
};

// Keeps what the event callback reports in two lists, so that a test can tell a structure change
// from a statement that failed.
class TabelasComplementares : public TesteComBancoLocal {
protected:
  void SetUp() override {
    TesteComBancoLocal::SetUp();
    // The callback is set after the base setup and before any module is created, so events from a
    // test's first creation call are recorded too.
    Proceda->AoRegistrarEvento = [this](const QString& operacao, const QString& detalhe) {
      const QString evento = operacao + QStringLiteral(": ") + detalhe.left(300);
      // Only operations that begin with these words, or the index one by its full name, count as
      // structure events; other events are ignored. "Criação" is built with QStringLiteral because
      // its accented letters would be misread byte by byte through QLatin1String, while the ASCII
      // words can use it.
      if (operacao.startsWith(QStringLiteral("Criação")) || operacao.startsWith(QLatin1String("Reestrutura")) ||
          operacao == QLatin1String("Indexa Sql"))
        Eventos << evento;
      else if (operacao.startsWith(QLatin1String("Sql sem repl")))
        FalhasSql << evento;
    };
  }
  // The tmp database is named after the network one with "tmp" added. Any letter other than 'T' or
  // 'L' falls through to the network database, so a mistyped letter in the table list shows up as
  // a table with no columns there.
  QString Banco(char banco) const {
    return banco == 'T' ? Nome() + QStringLiteral("tmp") : banco == 'L' ? BancoLocal() : Nome();
  }
  // Runs the creation of all three databases. The first-start and second-start checks both go
  // through here, so they compare the same sequence of calls.
  void Percorrer(TGenericoDb& modulo) {
    modulo.CriaTodosArquivos();
    modulo.CriaTodosArquivosLocais();
    modulo.CriaTodosArquivosTmp();
  }
  // Every table's visible columns and keys, and each seeded table's rows.
  QStringList Retrato() {
    QStringList r;
    // Each entry joins the table's name, its columns with their types and its keys, so any
    // difference in order, type or index changes the text.
    for (const TabelaEsperada& t : kTabelas)
      r << QLatin1String(t.tabela) + Colunas(Banco(t.banco), t.tabela).join(QLatin1Char(',')) +
               Chaves(Banco(t.banco), t.tabela);
    // Only the number of rows is kept. A second run that added or removed seeds would show, but
    // one that rewrote a value and kept the count would not.
    for (const Semente& s : kSementes)
      r << Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(s.tabela)), Nome());
    return r;
  }
  // Structure events, and statements that failed (of every table).
  QStringList Eventos, FalhasSql;
};

TEST_F(TabelasComplementares, CriadasComoDeclaradasESemMudancaNaSegundaPartida) {
  TGenericoDb modulo;
  Percorrer(modulo);
  for (const TabelaEsperada& t : kTabelas) {
    // The checks below look alike for every table, so the trace puts the table's name on each
    // failure.
    SCOPED_TRACE(t.tabela);
    const QStringList colunas = Colunas(Banco(t.banco), t.tabela);
    // An assertion and not an expectation, because first() and last() below must not be called on
    // an empty list. A wrong count therefore ends the whole test at that table, and the ones after
    // it are not looked at.
    ASSERT_EQ(colunas.size(), t.colunas);
    // Each entry reads "name type", so the part before the first space is the column's name:
    // "recno int(11)" gives "recno".
    EXPECT_EQ(colunas.first().section(QLatin1Char(' '), 0, 0), QLatin1String(t.primeira));
    EXPECT_EQ(colunas.last().section(QLatin1Char(' '), 0, 0), QLatin1String(t.ultima));
    const QString assinatura = colunas.join(QLatin1Char(','));
    // Covers every name, type and position in one short value, where the checks above see only the
    // count and the two ends. The full column text is printed on a mismatch, since the digits
    // alone would not show what changed; the new signature is taken from that text.
    EXPECT_EQ(QCryptographicHash::hash(assinatura.toLatin1(), QCryptographicHash::Md5).toHex().left(8),
              QByteArray(t.assinatura))
        << assinatura.toStdString();
    EXPECT_EQ(Chaves(Banco(t.banco), t.tabela), QLatin1String(t.chaves));
  }
  for (const Semente& s : kSementes) {
    SCOPED_TRACE(s.tabela);
    // The seed texts hold accented letters, so they are read as UTF-8. Table and column names are
    // plain ASCII and can go through QLatin1String.
    const QString primeiras = QString::fromUtf8(s.primeiras);
    const QString coluna = QLatin1String(s.coluna);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(s.tabela)), Nome()),
              QString::number(s.linhas));
    // The inner query takes the first rows by recno and the outer one joins them in that same
    // order. The limit is the number of commas plus one: "URGENTE,IMEDIATO,NORMAL" has two commas
    // and reads 3 rows, while orgaodt compares 2 of its 18. The limit is filled in by a second arg
    // call, which takes the lowest placeholder still open, %3.
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(%1 order by recno separator ',') from (select recno,%1 from %2 "
                                   "order by recno limit %3) p")
                        .arg(coluna, QLatin1String(s.tabela))
                        .arg(primeiras.count(QLatin1Char(',')) + 1),
                    Nome()),
              primeiras);
  }
  // The priorities come without a time; the car models and glass positions
  // are padded to 10 and 30 characters; the symbol tables hold the default
  // symbol, the reasons none.
  EXPECT_EQ(Valor("select count(tempo) from priori", Nome()), "0");
  // The shortest and the longest length are both 10, so every row has exactly that length.
  // char_length counts characters and not bytes, so an accented letter would still count as one.
  EXPECT_EQ(Valor("select concat(min(char_length(carro)),'-',max(char_length(carro))) from carro", Nome()), "10-10");
  EXPECT_EQ(Valor("select concat(min(char_length(vidro)),'-',max(char_length(vidro))) from tipvidro", Nome()), "30-30");
  // The symbol is compared through its md5, which avoids passing binary data through the text
  // query.
  const QString simbolo = QString::fromLatin1(QCryptographicHash::hash(SimboloDentalPadrao(), QCryptographicHash::Md5).toHex());
  // One single hash in the result means that all stored symbols are the same default one. Both
  // group_concat and distinct would show a second symbol as a further hash, but a null symbol is
  // skipped and would not show.
  for (const char* tabela : {"orgaodt", "periapic", "periodonto", "anomalia", "outros", "procede"})
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(distinct md5(simbolo)) from %1").arg(QLatin1String(tabela)),
                    Nome()),
              simbolo)
        << tabela;
  // count(column) leaves out nulls, so 0 says that no reason has a symbol, although the table has
  // 20 rows.
  EXPECT_EQ(Valor("select count(simbolo) from motivo", Nome()), "0");
  // The barcode labels: 1 to 6 with three further prices, A to D with a
  // third extra text, the group and two grid descriptions.
  const QString etiquetas = Colunas(Nome() + QStringLiteral("tmp"), "codbarra").join(QLatin1Char(','));
  // Six labels with the letters a, b and c make 6*3 = 18 columns. The pattern also accepts a label
  // 7, so a seventh one would raise the count to 21 and fail. The space at the end closes the
  // column's name, so a longer name that begins alike is not counted.
  EXPECT_EQ(etiquetas.count(QRegularExpression(QStringLiteral("preco[1-7][abc] "))), 18);
  // One column for each of the letters a to d, so 4 for every prefix. The check after the loop
  // makes sure that the letters e to g have none.
  for (const char* prefixo : {"extra3", "grupo", "gradedesc1", "gradedesc2"})
    EXPECT_EQ(etiquetas.count(QRegularExpression(QStringLiteral("%1[a-d] ").arg(QLatin1String(prefixo)))), 4)
        << prefixo;
  EXPECT_FALSE(etiquetas.contains(QRegularExpression(QStringLiteral("(extra3|grupo|gradedesc.)[e-g] "))));

  // A second start changes nothing: no column, key or row, nothing logged.
  const QStringList antes = Retrato();
  // The same module object is used again, on databases that now hold everything. The snapshot
  // taken just before is the reference, so the comparison does not depend on the lists above being
  // right.
  Percorrer(modulo);
  EXPECT_EQ(Retrato(), antes);
  // The list is not emptied between the two runs, so this also requires that the first creation
  // reported no structure event.
  EXPECT_TRUE(Eventos.isEmpty()) << Eventos.join(QLatin1Char('\n')).toStdString();
  // Of the failed statements, only those that write into a seeded table count here; failures on
  // other tables do not fail this test. The space after the name keeps a longer table name that
  // begins the same way from matching.
  for (const Semente& s : kSementes)
    for (const QString& falha : FalhasSql)
      EXPECT_FALSE(falha.contains(QStringLiteral("into %1 ").arg(QLatin1String(s.tabela)))) << falha.toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TabelasComplementares, SementesSoEmTabelaVazia) {
  TGenericoDb modulo;
  struct Caso {
    const char* tabela;
    // A pointer to the creation method, so one loop can call each of them with a null context,
    // which creates the table in the network database.
    TGenericoDb::Declaracao declaracao;
    const char* coluna;
  };
  const Caso casos[] = {
      {"priori", &TGenericoDb::CriaPriori, "prioridade"},   {"assunto", &TGenericoDb::CriaAssunto, "assunto"},
      {"ciente", &TGenericoDb::CriaCiente, "descricao"},    {"orgaodt", &TGenericoDb::CriaOrgaoDt, "descricao"},
      {"periapic", &TGenericoDb::CriaPeriapical, "descricao"}, {"motivo", &TGenericoDb::CriaMotivo, "descricao"},
      {"procede", &TGenericoDb::CriaProcede, "descricao"},  {"convenious", &TGenericoDb::CriaConvenioUs, "planosaude"},
      {"espdente", &TGenericoDb::CriaEspDente, "descricao"}, {"dentista", &TGenericoDb::CriaDentista, "nome"},
      {"carro", &TGenericoDb::CriaCarro, "carro"},          {"tipvidro", &TGenericoDb::CriaTipVidro, "vidro"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    const QString t = QString::fromLatin1(c.tabela);
    (modulo.*c.declaracao)(nullptr);
    // The first call has created and seeded the table. Replacing the seeds with one foreign row
    // leaves it filled but without any seed, so the next call must decide by emptiness and not by
    // looking for its own rows.
    Sql(QStringLiteral("delete from %1").arg(t), Nome());
    // The doubled quote is SQL's way to write one, so the stored value is D'ÁVILA.
    Sql(QStringLiteral("insert into %1 (%2) values ('D''ÁVILA')").arg(t, QLatin1String(c.coluna)), Nome());
    (modulo.*c.declaracao)(nullptr);
    // Joining the whole column shows the foreign row alone. Any seed added again would appear
    // beside it, and a deleted or changed row would show as well.
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(%1) from %2").arg(QLatin1String(c.coluna), t), Nome()),
              QStringLiteral("D'ÁVILA"));
  }
}

// What the checks mend: a procedure without health plan or related index
// reads "PARTICULAR", a treatment line's null sequence reads empty, a
// ratification takes its worker's current function.
TEST_F(TabelasComplementares, ReparosDeCadaVerificacao) {
  TGenericoDb modulo;
  // These first calls only provide the tables. The repairs run on rows that are already there, so
  // the same three methods are called again after the inserts.
  modulo.CriaProcede();
  modulo.CriaRadiogDT();
  modulo.CriaSindicatoHomologacao();
  // LIMPEZA has one field null and the other empty, and both count as missing. CANAL has both
  // filled and must come through unchanged.
  Sql("insert into procede (descricao,planosaude,indicerelacionado) values ('LIMPEZA',null,''),('CANAL','UNIMED','X')",
      Nome());
  Sql("insert into radiogdt (numero,sequencia) values ('1',null),('2','B')", Nome());
  // The worker table is made by hand with the two columns this repair needs, and it must exist
  // before the second CriaSindicatoHomologacao, which takes the functions from it.
  Sql("create table trabalhador (recno int auto_increment primary key, nome varchar(60), funcao varchar(20))", Nome());
  Sql("insert into trabalhador (nome,funcao) values ('ANA','MESTRE DE OBRAS')", Nome());
  // ANA's function differs from the one in the worker table and is replaced. BIA has no worker
  // row, so her PEDREIRO must stay and not be cleared.
  Sql("insert into sindicatohomologacao (trabalhador,funcao) values ('ANA','SERVENTE'),('BIA','PEDREIRO')", Nome());
  modulo.CriaProcede();
  modulo.CriaRadiogDT();
  modulo.CriaSindicatoHomologacao();
  // concat gives null as soon as one part is null, and group_concat leaves such a row out. Without
  // the repair LIMPEZA would be missing from the result altogether. The filter keeps the three
  // seeded procedures out.
  EXPECT_EQ(Valor("select group_concat(descricao,'/',planosaude,'/',indicerelacionado order by descricao) from procede "
                  "where descricao in ('LIMPEZA','CANAL')",
                  Nome()),
            "CANAL/UNIMED/X,LIMPEZA/PARTICULAR/PARTICULAR");
  // This works the same way: "1[]" appears only if the null sequence became an empty text, as a
  // null would drop the row for number 1.
  EXPECT_EQ(Valor("select group_concat(numero,'[',sequencia,']' order by numero) from radiogdt", Nome()), "1[],2[B]");
  EXPECT_EQ(Valor("select group_concat(trabalhador,'/',funcao order by trabalhador) from sindicatohomologacao", Nome()),
            "ANA/MESTRE DE OBRAS,BIA/PEDREIRO");
  // The repairs are data changes only. Neither pass may report a change of structure, and no
  // statement may have failed.
  EXPECT_TRUE((Eventos + FalhasSql).isEmpty()) << (Eventos + FalhasSql).join(QLatin1Char('\n')).toStdString();
}

// A delivered message is copied by column position; the tables that may go
// either way land in the local database when declared with a context, with
// their keys there.
TEST_F(TabelasComplementares, CopiaDeConversaELocaisPorContexto) {
  TGenericoDb modulo;
  modulo.CriaConversa();
  modulo.CriaConversaHst();
  Sql("insert into conversa (recno,usuarioorigem,usuariodestino,datahoraenviado,datahorarecebido,assunto) values "
      "(1,'ANA','BIA','2026-01-02 03:04:05','2026-01-02 03:05:06','Olá')",
      Nome());
  // No columns are named, so each value lands by position. This holds only while both tables
  // declare the same columns in the same order; a column added to one of them must be added to the
  // other at the same place.
  Sql("insert into conversahst select * from conversa", Nome());
  // concat_ws skips null values without leaving a gap, so a lost value would shorten the line and
  // make the comparison fail.
  const char* linha = "select concat_ws('|',recno,usuarioorigem,usuariodestino,datahoraenviado,datahorarecebido,assunto) from %1";
  EXPECT_EQ(Valor(QString::fromLatin1(linha).arg("conversahst"), Nome()), Valor(QString::fromLatin1(linha).arg("conversa"), Nome()));
  // Comparing the two tables only shows that they agree; the literal also fixes what was stored,
  // with the accent and both times in their own columns.
  EXPECT_EQ(Valor(QString::fromLatin1(linha).arg("conversahst"), Nome()),
            "1|ANA|BIA|2026-01-02 03:04:05|2026-01-02 03:05:06|Olá");

  // A non-null context sends these five tables to the local database, while the creation run of
  // the first test finds the same tables in the network one. malacli and ictarefa below go there
  // without a context.
  for (TGenericoDb::Declaracao d : {&TGenericoDb::CriaCorreio, &TGenericoDb::CriaMaquina, &TGenericoDb::CriaProdAtiv,
                                    &TGenericoDb::CriaBens, &TGenericoDb::CriaBensDet})
    (modulo.*d)(&modulo.Empresa);
  modulo.CriaMalaCli();
  modulo.CriaIcTarefa();
  // The list must match exactly: five tables by context and two that are local anyway. A table
  // that landed elsewhere would be missing, and any extra table in the local database would fail
  // the check too.
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(table_name order by table_name) from information_schema.tables "
                                 "where table_schema='%1'")
                      .arg(BancoLocal())),
            "bens,bensdet,correio,ictarefa,malacli,maquina,prodativ");
  // The key on fantasia has to be created in the database the table went to, and it matches the
  // one listed for the network table.
  EXPECT_EQ(Chaves(BancoLocal(), "correio"), "fantasia(fantasia);primary(recno)");
  // The same 29 columns as the network declaration of bens, so the context changes the place and
  // not the number of columns.
  EXPECT_EQ(Colunas(BancoLocal(), "bens").size(), 29);
  EXPECT_TRUE((Eventos + FalhasSql).isEmpty()) << (Eventos + FalhasSql).join(QLatin1Char('\n')).toStdString();
}

}  // namespace
