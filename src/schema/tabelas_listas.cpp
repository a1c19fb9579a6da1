// The small lookup tables of the pick lists and register screens (network
// database): districts, cities, lines of business, the organizer's activity
// types, cancellation reasons, job kinds, religions, professions, education
// levels, languages, course types, result centres, e-mail questions and the
// car-by-glass table of the window-film shop. Each declaration fills its
// table: a fixed seed while it holds no row, and for districts, cities and
// lines of business the values the customers typed, at every run, in one
// statement per table, values bound as typed.

#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// vidro
const ColunaDeclarada kVidro[] = {
    {"Recno", "int", ""}, {"Carro", "varchar", "60"}, {"Vidro", "varchar", "30"}, {"Altura", "double", "16,4"},
    {"Largura", "double", "16,4"},
};

// bairro
const ColunaDeclarada kBairro[] = {
    {"Recno", "Int", ""}, {"Bairro", "varchar", "30"},
};

// cidade
const ColunaDeclarada kCidade[] = {
    {"Recno", "Int", ""}, {"cidade", "varchar", "30"}, {"cidadecodigo", "varchar", "10"},
};

// atividad
const ColunaDeclarada kAtividad[] = {
    {"Recno", "Int", ""}, {"Atividade", "VARCHAR", "20"},
};

// icatividade
const ColunaDeclarada kIcAtividade[] = {
    {"Recno", "int", ""}, {"NomeAtividade", "varchar", "70"}, {"DescricaoAtividade", "blob", ""},
    {"Periodicidade", "varchar", "20"}, {"UltimoAtividade", "datetime", ""}, {"EnviarPara", "varchar", "100"},
    {"EnviarIsso", "blob", ""}, {"EnviarTexto", "blob", ""}, {"Simbolo", "blob", ""}, {"Prazo", "int", ""},
    {"Visivel", "varchar", "1"}, {"Setor", "varchar", "30"}, {"Ativo", "varchar", "1"},
    {"Programada", "varchar", "1"}, {"Responsavel", "Varchar", "40"}, {"Acompanhamento", "blob", ""},
    {"TipoAtividade", "varchar", "30"}, {"pontuacao", "int", ""}, {"procedimento", "text", ""},
    {"InclusaoQuem", "varchar", "40"}, {"InclusaoQuando", "datetime", ""},
};

// motivocancela
const ColunaDeclarada kMotivoCancela[] = {
    {"Recno", "Int", ""}, {"Descricao", "varchar", "30"},
};

// tipoimp
const ColunaDeclarada kTipoImp[] = {
    {"Recno", "Int", ""}, {"Tipo", "varchar", "30"}, {"Financeiro", "varchar", "1"},
    {"DiasEntrega", "int", ""}, {"Observacao", "blob", ""},
};

// religiao
const ColunaDeclarada kReligiao[] = {
    {"Recno", "Int", ""}, {"descricao", "varchar", "40"},
};

// profissao
const ColunaDeclarada kProfissao[] = {
    {"recno", "int", ""}, {"Descricao", "VARCHAR", "30"},
};

// instrucao
const ColunaDeclarada kInstrucao[] = {
    {"recno", "int", ""}, {"Descricao", "varchar", "25"},
};

// idioma
const ColunaDeclarada kIdioma[] = {
    {"recno", "int", ""}, {"Descricao", "varchar", "20"},
};

// tipocurso
const ColunaDeclarada kTipoCurso[] = {
    {"recno", "int", ""}, {"Descricao", "VARCHAR", "30"},
};

// master
const ColunaDeclarada kMaster[] = {
    {"Recno", "Int", ""}, {"descricao", "varchar", "30"},
};

// emailpergunta
const ColunaDeclarada kEmailPergunta[] = {
    {"Recno", "int", ""}, {"pergunta", "varchar", "200"},
};

// The glass seed: each car model with its pieces in order, one letter per
// piece ('a' the first glass kind), and the usual size of each kind; the few
// pieces of a model that differ from the usual size follow.
const char* const kTiposVidro[] = {
    "DIANTEIRO",    "TRASEIRO",          "PORTA DIANT. DIR.", "PORTA DIANT. ESQ.", "LATERAL DIR.",
    "LATERAL ESQ.", "PORTA TRAS. DIR.",  "PORTA TRAS. ESQ.",  "MORCEGO DIR.",      "MORCEGO ESQ.",
    "PORTA DIR.",   "PORTA ESQ.",        "PORTA",             "LATERAL TRAS. DIR.", "LATERAL TRAS. ESQ.",
    "MORCEGO MEIO DIR.", "MORCEGO MEIO ESQ.", "CANTO DIR.",   "CANTO ESQ.",
};
struct MedidaVidro {
  double altura, largura;
};
const MedidaVidro kMedidasVidro[] = {
    {0.65, 1.5}, {0.65, 1.1}, {0.5, 0.95}, {0.5, 0.95}, {0.5, 0.6},  {0.5, 0.6},  {0.5, 0.85},
    {0.5, 0.85}, {0.25, 0.5}, {0.25, 0.5}, {0.5, 1},    {0.5, 1},    {0.5, 1},    {0.45, 0.7},
    {0.45, 0.7}, {0.3, 0.4},  {0.3, 0.4},  {0.15, 0.25}, {0.15, 0.25},
};
struct CarroVidros {
  const char* carro;
  const char* pecas;
};
const CarroVidros kCarrosVidro[] = {
    {"KADETT", "aabcdef"}, {"HONDA C O<", "abcdghij"}, {"PALI0 4P", "abcdgh"}, {"PALIO 2P", "abcdef"},
    {"UNO 4P", "abcdghij"}, {"UNO 2P", "abklef"}, {"GOLF4PON", "abcdghij"}, {"KOMBI NOVA", "abefeeefcdij"},
    {"SANT 4P 0<", "abcdghijij"}, {"CELTA", "abcdef"}, {"PICK CORSA", "abmm"}, {"OMEGA 4P", "abcdghijij"},
    {"FIAT DOBLO", "akl"}, {"CORSA", "abklef"}, {"PRÊMIO", "abklef"}, {"SIENA", "abklef"},
    {"PARATI 0<", "abklefef"}, {"GOL NOVO", "abklef"}, {"PALIO WEKE", "abcdghno"}, {"S  10 C/ D", "abklefij"},
    {"GOL 4P", "abcdghijij"}, {"CHEVETT", "abefklij"}, {"FUSCA", "abefklij"}, {"DAKOTA C/D", "abbbcdgh"},
    {"OPALA 4P", "abcdghijij"}, {"FIORINO B", "abbkl"}, {"GOL 2P", "abefklij"}, {"F 250", "abbbkl"},
    {"SAVEIRO 0<", "abklij"}, {"MONDEO 4P", "abcdgh"}, {"CORSA SEDA", "abcdghij"}, {"VECTRA 4P", "abcdghij"},
    {"MONZA 4P.", "abcdghij"}, {"MEGANE", "abcdghij"}, {"TEMPRA 4P", "abcdghijij"}, {"S 10 SIMPL", "abkl"},
    {"RANGER SIM", "abkl"}, {"TOYOTA COR", "abcdghij"}, {"POLO", "abcdghij"}, {"ASTRA N.4P", "abcdghij"},
    {"NISAN PATH", "abcdghpqno"}, {"FIESTA 2 P", "abklef"}, {"PAJERO V6", "abcdghefnoij"},
    {"BLEZER DLX", "abcdghefij"}, {"STRADA C/M", "abklef"}, {"F 1000 XLT", "abklij"},
    {"BORA VOLKS", "abcdghij"}, {"ESCORT 4PN", "abcdghijij"}, {"PASSAT VAM", "abcdghno"}, {"FIORINO", "abkl"},
    {"VOLKSWAGEM", "abklij"}, {"TOYOTA BAN", "abklpqefrs"}, {"FIESTA 4P", "abcdhhij"},
    {"SEAT CORDO", "abcdghij"}, {"MAREA SEDA", "abcdg"},
};
struct VidroDiferente {
  const char* carro;
  int peca;  // position among the model's pieces, from 0
  MedidaVidro medida;
};
const VidroDiferente kVidrosDiferentes[] = {
    {"KOMBI NOVA", 0, {0.95, 2.05}}, {"KOMBI NOVA", 2, {0.4, 1.15}}, {"KOMBI NOVA", 4, {0.4, 0.55}},
    {"KOMBI NOVA", 5, {0.4, 0.55}},  {"KOMBI NOVA", 6, {0.4, 0.55}}, {"SANT 4P 0<", 8, {0.3, 0.5}},
    {"SANT 4P 0<", 9, {0.3, 0.5}},
};

MedidaVidro medidaVidro(const CarroVidros& carro, int peca) {
  for (const VidroDiferente& d : kVidrosDiferentes)
    if (qstrcmp(d.carro, carro.carro) == 0 && d.peca == peca) return d.medida;
  return kMedidasVidro[carro.pecas[peca] - 'a'];
}

// A typed district or city in its normal form: without the blanks around
// it and without percent signs, semicolons, double quotes, backslashes and
// backquotes (an apostrophe is part of names such as "D'Ajuda").
QString formaNormalLista(const QString& coluna) {
  return QStringLiteral("replace(replace(replace(replace(replace(trim(%1),'%',''),';',''),'\"',''),'\\\\',''),"
                        "'`','')")
      .arg(coluna);
}

// Brings the customers' values of the columns to their normal form, in one
// pass over the customers.
void normalizarColunasCliente(std::initializer_list<const char*> colunas) {
  QList<CorrecaoColuna> correcoes;
  for (const char* c : colunas) {
    const QString coluna = QLatin1String(c), normal = formaNormalLista(coluna);
    correcoes.append({coluna, normal, QStringLiteral("%1<>'' and binary %1<>%2").arg(coluna, normal)});
  }
  ExecutaSql(CorrecaoDeColunas(QStringLiteral("cliente"), correcoes));
}

}  // namespace

void TGenericoDb::declararListas() {
  Declarar(QStringLiteral("vidro"), &TGenericoDb::CriaVidro);
  Declarar(QStringLiteral("bairro"), &TGenericoDb::CriaBairro);
  Declarar(QStringLiteral("cidade"), &TGenericoDb::CriaCidade);
  Declarar(QStringLiteral("atividad"), &TGenericoDb::CriaAtividad);
  Declarar(QStringLiteral("icatividade"), &TGenericoDb::CriaIcAtividade);
  Declarar(QStringLiteral("motivocancela"), &TGenericoDb::CriaMotivoCancela);
  Declarar(QStringLiteral("tipoimp"), &TGenericoDb::CriaTipoImp);
  Declarar(QStringLiteral("religiao"), &TGenericoDb::CriaReligiao);
  Declarar(QStringLiteral("profissao"), &TGenericoDb::CriaProfissao);
  Declarar(QStringLiteral("instrucao"), &TGenericoDb::CriaInstrucao);
  Declarar(QStringLiteral("idioma"), &TGenericoDb::CriaIdioma);
  Declarar(QStringLiteral("tipocurso"), &TGenericoDb::CriaTipoCurso);
  Declarar(QStringLiteral("master"), &TGenericoDb::CriaMaster);
  Declarar(QStringLiteral("emailpergunta"), &TGenericoDb::CriaEmailPergunta);
}

// The 408 glass pieces seed a table that was read and found empty, in one
// statement; car models padded to 10 characters, glass kinds to 30.
void TGenericoDb::CriaVidro(QObject*) {
  const QString t = QStringLiteral("vidro");
  DeclararComIndices(kRede, t, kVidro, {{"Carro", "Carro"}});
  if (!FormProceda->ConsultaVazia(t, QStringLiteral("recno"), QString())) return;
  QStringList linhas;
  for (const CarroVidros& carro : kCarrosVidro) {
    const QString nome = QString::fromUtf8(carro.carro).leftJustified(10, QLatin1Char(' '), true);
    for (int i = 0; carro.pecas[i]; ++i) {
      const MedidaVidro m = medidaVidro(carro, i);
      linhas << QLatin1Char('(') + TextoSql(nome) + QLatin1Char(',') +
                    TextoSql(QString::fromLatin1(kTiposVidro[carro.pecas[i] - 'a']).leftJustified(30, QLatin1Char(' '), true)) +
                    QLatin1Char(',') + QString::number(m.altura) + QLatin1Char(',') + QString::number(m.largura) +
                    QLatin1Char(')');
    }
  }
  ExecutaSqlSemReplicacao(QStringLiteral("insert into vidro (carro,vidro,altura,largura) VALUES ") +
                          linhas.join(QLatin1Char(',')));
}

// Every district the customers use in any of their three addresses, once,
// after the customers' values are brought to their normal form.
void TGenericoDb::CriaBairro(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("bairro"), kBairro, {{"Bairro", "Bairro"}});
  normalizarColunasCliente({"Bairro", "BairroComercial", "BairroCob"});
  ExecutaSqlSemReplicacao(QStringLiteral(
      "insert into bairro (bairro) select d.v from (select bairro v from cliente union select bairrocomercial from "
      "cliente union select bairrocob from cliente) d where d.v<>'' and d.v is not null and not exists (select 1 "
      "from bairro b where b.bairro=d.v)"));
}

// Every city the customers use, once; the city code is never filled here.
void TGenericoDb::CriaCidade(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("cidade"), kCidade,
                     {{"cidade", "cidade"}, {"cidadecodigo", "cidadecodigo"}});
  normalizarColunasCliente({"cidade"});
  ExecutaSqlSemReplicacao(QStringLiteral(
      "insert into cidade (cidade) select c.cidade from cliente c where c.cidade<>'' and c.cidade is not null and "
      "not exists (select 1 from cidade x where x.cidade=c.cidade) group by c.cidade"));
}

// Every line of business the customers typed, once, as typed.
void TGenericoDb::CriaAtividad(QObject*) {
  DeclararTabela(kRede, QStringLiteral("atividad"), kAtividad);
  ExecutaSqlSemReplicacao(QStringLiteral(
      "insert into atividad (Atividade) select c.atividade from cliente c where c.atividade<>' ' and c.atividade is "
      "not null and not exists (select 1 from atividad a where a.atividade=c.atividade) group by c.atividade"));
}

// The record number stays the only primary key.
void TGenericoDb::CriaIcAtividade(QObject*) {
  const QString t = QStringLiteral("icatividade");
  DeclararComIndices(kRede, t, kIcAtividade, {{"NomeAtividade", "Primary"}});
  const QString s = QStringLiteral("S");
  SemearTabela(t, QStringLiteral("recno"), QStringLiteral("insert into icatividade (NomeAtividade,visivel) VALUES "),
               {{QStringLiteral("ASSUNTOS INTERNOS"), s},
                {QStringLiteral("ATA DE REUNIÃO"), s},
                {QStringLiteral("MARCAÇÃO DE REUNIÃO"), s},
                {QStringLiteral("Agendamento de Visita"), s}});
}

void TGenericoDb::CriaMotivoCancela(QObject*) {
  const QString t = QStringLiteral("motivocancela");
  DeclararTabela(kRede, t, kMotivoCancela);
  SemearTabela(t, QStringLiteral("recno"), QStringLiteral("insert into motivocancela (Descricao) VALUES "),
               {{QStringLiteral("Custos")}, {QStringLiteral("Suporte nao atende")},
                {QStringLiteral("Demora resolver bugs")}});
}

// The record number stays the only primary key.
void TGenericoDb::CriaTipoImp(QObject*) {
  const QString t = QStringLiteral("tipoimp");
  DeclararComIndices(kRede, t, kTipoImp, {{"Tipo", "Primary"}});
  QList<QVariantList> linhas;
  for (const auto& [tipo, financeiro] : {std::pair{"Administração", "S"}, std::pair{"Cliente", "S"},
                                         std::pair{"Criação", "N"}, std::pair{"Embalagem", "N"},
                                         std::pair{"Revelação", "N"}, std::pair{"Silk", "N"}})
    linhas << QVariantList{QString::fromUtf8(tipo), QString::fromUtf8(financeiro), 0};
  SemearValores(t, QStringLiteral("recno"), QStringLiteral("insert into tipoimp (Tipo,Financeiro,DiasEntrega) VALUES "),
                linhas);
}

void TGenericoDb::CriaReligiao(QObject*) {
  const QString t = QStringLiteral("religiao");
  DeclararTabela(kRede, t, kReligiao);
  QList<QStringList> linhas;
  for (const char* r : {"Congregação Cristã", "Adventista", "Testemunha de Jeová", "Espirita", "Catolica", "Ateu",
                        "Assembleia de Deus", "Presbiteriana", "Deus é Amor", "Universal do Reino de Deus",
                        "Mormons - Santos dos últimos dias", "Batista Tradicional", "Batista Renovada", "Candomblé",
                        "Agnostico", "Evangelho Quadrangular", "Budista", "Seicho no ie", "outra"})
    linhas << QStringList{QString::fromUtf8(r)};
  SemearTabela(t, QStringLiteral("recno"), QStringLiteral("insert into religiao (descricao) VALUES "), linhas);
}

void TGenericoDb::CriaProfissao(QObject*) {
  const QString t = QStringLiteral("profissao");
  DeclararComIndices(kRede, t, kProfissao, {{"Descricao", "descricao"}});
  QList<QStringList> linhas;
  for (const char* p : {"ANALISTA DE SISTEMA", "PROGRAMADOR", "DIGITADOR", "ADMINISTRADOR DE EMPRESA",
                        "ENGENHEIRO CIVIL", "ENGENHEIRO MECÂNICO"})
    linhas << QStringList{QString::fromUtf8(p)};
  SemearTabela(t, QStringLiteral("recno"), QStringLiteral("insert into profissao (descricao) VALUES "), linhas);
}

void TGenericoDb::CriaInstrucao(QObject*) {
  const QString t = QStringLiteral("instrucao");
  DeclararComIndices(kRede, t, kInstrucao, {{"descricao", "descricao"}});
  QList<QStringList> linhas;
  for (const char* grau : {"1. GRAU COMPLETO", "2. GRAU COMPLETO", "3. GRAU COMPLETO", "1. GRAU INCOMPLETO",
                           "2. GRAU INCOMPLETO", "3. GRAU INCOMPLETO"})
    linhas << QStringList{QString::fromLatin1(grau)};
  SemearTabela(t, QStringLiteral("recno"), QStringLiteral("insert into instrucao (descricao) VALUES "), linhas);
}

void TGenericoDb::CriaIdioma(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("idioma"), kIdioma, {{"Descricao", "descricao"}});
}
void TGenericoDb::CriaTipoCurso(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("tipocurso"), kTipoCurso, {{"Descricao", "Descricao"}});
}
void TGenericoDb::CriaMaster(QObject*) {
  DeclararComIndices(kRede, QStringLiteral("master"), kMaster, {{"MasterDescricao", "descricao"}});
}

// Only in the in-house module with the Internet answering.
void TGenericoDb::CriaEmailPergunta(QObject*) {
  if (!moduloInterno()) return;
  DeclararComIndices(kRede, QStringLiteral("emailpergunta"), kEmailPergunta, {{"emailpergunta", "pergunta"}});
}
