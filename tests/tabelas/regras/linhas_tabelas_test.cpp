// The register tables' field rules as a field is left and the save checks of
// the trade, vertical and organizer registers, over a small table set held
// here (no database): what is refused, with which message and field, what
// is written into the row on the way, and which lookups ran.
#include <gtest/gtest.h>

#include <QMap>

#include "tabelas/regras/campos_tabelas.h"
#include "tabelas/regras/linhas_tabelas.h"

namespace {

// Each row sends one typed text through AplicarRegraCampo, with the rule that RegraDoCampo finds
// for its table and column. No row is looked up, so a case needs only its text. The accepted ones
// also show the rewriting: "1234,5" in intervencao.triba1 comes back as "1.234,50", and a mask
// with nothing typed in it, "  ,  ", comes back as an empty text instead of being refused.
TEST(LinhasTabelas, RegraDoCampoAoSair) {
  const struct {
    const char *tabela, *coluna, *texto;
    bool aceito;
    const char* valor;  // or the message when refused
    // The two flags vary independently. An apostrophe sets both in grupo but only esvazia in
    // setor, and a blank ccustop is refused with neither, so one cannot be derived from the other
    // or from aceito.
    bool esvazia, interrompe;
  } casos[] = {
      {"grupo", "descricao", "d'agua", false, "ANA, não é permitido utilização de Apóstrofo !!!", true, true},
      {"grupo", "descricao", "água  ", true, "ÁGUA", false, false},
      {"setor", "descricao", "MANUTENCAO geral ", true, "Manutencao Geral", false, false},
      {"setor", "descricao", "d'ouro", false, "ANA, não é permitido utilização de Apóstrofo !!!", true, false},
      {"ccustop", "descricao", "", false, "Centro de Custo Principal não Pode Ficar em Branco !!!", false, false},
      {"intervencao", "triba1", "1234,5", true, "1.234,50", false, false},
      {"intervencao", "tribb1", "  ,  ", true, "", false, false},
      {"dolar", "data", "  /  /    ", true, "", false, false},
      {"dolar", "data", "31/02/2026", false, "ANA, data invalida !!!", true, false},
      {"dolar", "data", "28/02/2026", true, "28/02/2026", false, false},
      {"promocao", "iniciopromocao", "31/12/2026 25:00:00", false, "Data Hora Invalida Invalida !!!", true, false},
      {"promocao", "fimpromocao", "  ", true, "", false, false},
      {"bordero", "cliente", "X", false, "ANA os campos em cinza não podem ser alterados !!!", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna + " <- " + c.texto);
    // The same caption goes in with every row, but among these cases only the ccustop message
    // shows it. "ANA" is the user name that opens the messages addressed to the user.
    const TValorCampoTabela v = AplicarRegraCampo(RegraDoCampo(c.tabela, c.coluna), QString::fromUtf8(c.texto),
                                            QString::fromUtf8("Centro de Custo Principal"), {}, "ANA");
    EXPECT_EQ(v.Aceito, c.aceito);
    // valor has two readings, chosen by aceito: the rewritten text of an accepted field or the
    // message of a refused one. A null and an empty QString compare equal here, so the rows
    // expecting "" accept either.
    EXPECT_EQ(c.aceito ? v.Valor : v.Mensagem, QString::fromUtf8(c.valor));
    EXPECT_EQ(v.Esvaziar, c.esvazia);
    EXPECT_EQ(v.Interromper, c.interrompe);
  }
  // The nozzle's name in two digits; a text that is no number is none.
  EXPECT_EQ(NomeDoBico("3"), "03");
  EXPECT_EQ(NomeDoBico("12"), "12");
  // isNull is stricter than isEmpty: the answer for "ab" has to be a null string, and an empty
  // text would fail here.
  EXPECT_TRUE(NomeDoBico("ab").isNull());
  // Every shared rule's column is offered to the data module by its query.
  bool grupo = false;
  for (const auto& [consulta, coluna] : CamposComRegra()) grupo |= consulta == "grupo" && coluna == "descricao";
  EXPECT_TRUE(grupo);
}

// A few tables of rows, looked up as the network database answers.
class BancoDeLinhas {
public:
  // Column keys must be written in lower case, because the lookup lowers the names it is asked for
  // before reading a row. Table names and values are compared exactly as written, letter case
  // included.
  QMap<QString, QList<QMap<QString, QString>>> Tabelas;
  // An entry is added on every call, whether or not a row is found, and several columns are joined
  // by ';'. The list grows across cases, so it has to be cleared before a check on what a
  // particular case read.
  QStringList Lidas;  // "table.column" of each lookup, in order
  // The returned function keeps a pointer to this object, so the object must outlive it. Tabelas
  // is read at the moment of each call, which lets a test add rows between cases.
  LocalizarValor Localizar() {
    return [this](const QString& tabela, const QString& retorno, const QStringList& colunas, const QStringList& valores) {
      Lidas << tabela + "." + colunas.join(';');
      // A table that was never filled gives an empty list, so it answers like one without a
      // matching row. When several rows match, the first in the list wins.
      for (const auto& linha : Tabelas.value(tabela)) {
        bool igual = true;
        // value(i) gives an empty text when there are fewer values than columns, and a column the
        // row lacks also reads as empty, so the two match each other.
        for (int i = 0; i < colunas.size(); ++i) igual &= linha.value(colunas[i].toLower()) == valores.value(i);
        // A row that was found but lacks the requested column answers with an empty, non-null
        // text. That keeps it apart from the null string returned below when no row matches.
        if (igual) return linha.value(retorno.toLower(), QStringLiteral(""));
      }
      return QString();
    };
  }
};

// One row to be checked and its expected outcome. An empty coluna is a refusal that names no
// field, which differs from "-". The last two members have defaults, so most cases can leave them
// out.
struct TCasoLinha {
  const char* tabela;
  QMap<QString, QString> linha;
  const char* coluna;  // refused on it ("-": saved)
  const char* mensagem;
  // Looked at only for saved rows, and only for the columns listed; a write to another column is
  // not compared.
  QMap<QString, QString> escritos{};  // written into the row when saved
  bool erro = false;
};

// The context is taken by value because Definir is bound again for every case, which leaves the
// caller's copy untouched. banco is taken by reference, so the lookups of all the cases pile up in
// its Lidas.
void conferirCasos(BancoDeLinhas& banco, const std::vector<TCasoLinha>& casos, TContextoLinha contexto = {}) {
  for (const TCasoLinha& c : casos) {
    // The check reads from and writes to this copy, so a value set through Definir is seen by a
    // later read in the same check. The case itself stays as declared, and nothing is stored in
    // banco.
    QMap<QString, QString> linha = c.linha;
    SCOPED_TRACE(std::string(c.tabela) + " " + c.coluna + " " + QStringList(linha.values()).join('|').toStdString());
    contexto.Definir = [&linha](const QString& coluna, const QString& valor) { linha[coluna] = valor; };
    const auto r = ConferirLinha(c.tabela, [&](const QString& col) { return linha.value(col); }, banco.Localizar(), "ANA",
                                 contexto);
    // Both sides are wrapped because comparing two const char* with == would compare addresses,
    // not text.
    if (QLatin1String(c.coluna) == QLatin1String("-")) {
      // The streamed message is evaluated only when the expectation fails, which is exactly when r
      // holds a value, so the dereference is valid.
      EXPECT_FALSE(r.has_value()) << r->Mensagem.toStdString();
      for (auto it = c.escritos.begin(); it != c.escritos.end(); ++it) EXPECT_EQ(linha.value(it.key()), it.value()) << it.key().toStdString();
      continue;
    }
    // A failure here leaves conferirCasos at once and the remaining cases do not run. It has to
    // stop, since the lines below dereference r.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Coluna, c.coluna);
    EXPECT_EQ(r->Mensagem, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(r->Erro, c.erro);
  }
}

TEST(LinhasTabelas, RegistrosDoComercio) {
  BancoDeLinhas banco;
  // recno tells a record from its duplicates: "BEBIDAS" with recno 1 is this very row and is
  // saved, while the same name with recno 0 is refused as a second group.
  banco.Tabelas["grupo"] = {{{"recno", "1"}, {"descricao", "BEBIDAS"}}};
  banco.Tabelas["unidade"] = {{{"recno", "1"}, {"descricao", "UN"}}, {{"recno", "2"}, {"descricao", "CX"}}};
  banco.Tabelas["tipocli"] = {{{"recno", "4"}, {"tipo", "ATACADO"}}};
  banco.Tabelas["envelope"] = {{{"recno", "3"}, {"numero", "10"}}};
  banco.Tabelas["estoque"] = {{{"recno", "9"}, {"codigo", "P1"}, {"empresa", "LOJA"}, {"codigofornecedor", "F1"}}};
  // The cases are independent of one another, as a saved row is never added to banco; they can be
  // reordered or extended freely.
  const std::vector<TCasoLinha> casos = {
      {"grupo", {{"descricao", "D'AGUA"}}, "", "ANA, não é permitido Apóstrofo no Nome do Grupo !!!"},
      {"grupo", {{"descricao", ""}}, "", "Não é possível Gravar Registros em branco !!!"},
      {"grupo", {{"descricao", "BEBIDAS"}, {"recno", "0"}}, "", "ANA, Existe um Grupo com esta Descrição !!!"},
      {"grupo", {{"descricao", "BEBIDAS"}, {"recno", "1"}}, "-", ""},
      // A unit related to itself: at most 1, and 1 when none was given.
      {"unidade", {{"descricao", "UN"}, {"unidade", "UN"}, {"relacao", "2"}}, "relacao",
       "ANA, a unidade relacionada é a mesma então a relação não pode ser maior que 1 !!!"},
      {"unidade", {{"descricao", "UN"}, {"unidade", "UN"}, {"relacao", ""}}, "-", "", {{"relacao", "1"}}},
      {"unidade", {{"descricao", "PC"}, {"unidade", "DZ"}}, "unidade", "ANA, a unidade relacionada não existe !!!"},
      {"unidade", {{"descricao", "CX"}, {"unidade", "UN"}, {"relacao", "12"}}, "-", "", {{"relacao", "12"}}},
      {"unidade", {{"descricao", "KG"}, {"unidade", " "}, {"relacao", "0"}}, "-", "", {{"relacao", "0"}}},
      {"formapag", {{"descricao", "Vale"}}, "descricao",
       "ANA, esta forma de pagamento é uma palavra resenvada do melvora não pode ser utilizada !!!"},
      {"formapag", {{"descricao", "Cartão"}, {"avista", ""}}, "-", ""},
      {"formapag", {{"descricao", "Cartão"}, {"avista", "X"}}, "avista",
       "ANA, Esse Campo deve ser Preenchido com (S)Sim ou (N)Não !!! para definir quais os preços que podem ser "
       "Praticados com a Forma de Pagamento Correspondente !!!"},
      // An unchanged customer type may be saved again; another with its name not.
      {"tipocli", {{"tipo", "ATACADO"}, {"recno", "4"}}, "-", ""},
      {"tipocli", {{"tipo", "ATACADO"}, {"recno", "0"}}, "",
       "ANA, já existe esse tipo de cliente cadastrado, impossível duplicar, Verifique !!!"},
      {"envelope", {{"numero", "10"}, {"usado", "S"}, {"recno", "3"}}, "-", ""},
      {"envelope", {{"numero", "10"}, {"usado", "S"}, {"recno", "0"}}, "numero",
       "ANA, este número já existe não é possível duplicar !!!", {}, true},
      {"envelope", {{"numero", "11"}, {"usado", ""}}, "usado", "ANA, o campo usado só pode ser prenchido com [S ou N] !!!",
       {}, true},
      {"kit", {{"kitcodigo", "P1"}, {"codigoproduto", "P1"}, {"kitqtde", "1"}}, "kitcodigo",
       "ANA, já existe um produto com esse código interno impossível aceitar."},
      {"kit", {{"kitcodigo", "K1"}, {"codigoproduto", "P1"}, {"kitqtde", "0"}}, "kitqtde",
       "ANA, quantidade não pode ser zero !!!"},
      {"kit", {{"kitcodigo", "K1"}, {"codigoproduto", "P1"}, {"kitqtde", "2"}}, "-", ""},
      {"conta", {{"clienteconta", "CAIXA"}, {"tipo", ""}}, "tipo",
       "ANA, use Tipo (C = conta comum , I = investimentos S = sigilosa !!!"},
  };
  conferirCasos(banco, casos);
  // The account's type is told under its own caption.
  QMap<QString, QString> conta = {{"tipo", "X"}};
  // Called directly because conferirCasos does not compare Titulo.
  const auto r = ConferirLinha("conta", [&](const QString& c) { return conta.value(c); }, banco.Localizar(), "ANA");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Titulo, QString::fromUtf8("Informátivo"));

  // A price table's item: with its heading being written it goes as it is;
  // without any heading it is refused.
  TContextoLinha cabecalho;
  cabecalho.CabecalhoEditando = true;
  conferirCasos(banco, {{"auxestoquepreco", {{"codigo", "NAO"}}, "-", ""}}, cabecalho);
  // Resetting the whole context drops CabecalhoEditando, so the empty heading is tried alone.
  cabecalho = {};
  cabecalho.CabecalhoVazio = true;
  // P1 does exist in estoque, so the refusal can only come from the missing heading and not from
  // an unknown item.
  conferirCasos(banco, {{"auxestoquepreco", {{"codigo", "P1"}}, "", "ANA, defina primeiro o código da tabela !!!", {}, true}},
                cabecalho);
}

TEST(LinhasTabelas, RegistrosDosModulos) {
  BancoDeLinhas banco;
  // Stored with three digits because the lookup compares text exactly. A typed "07" is expected to
  // clash with this row within LOJA, yet to be saved as "007" for FILIAL.
  banco.Tabelas["mesas"] = {{{"recno", "5"}, {"empresa", "LOJA"}, {"mesa", "007"}}};
  banco.Tabelas["tanque"] = {{{"nome", "T1"}}};
  banco.Tabelas["cliente"] = {{{"fantasia", "MERCADO"}}};
  // The owner is spelled differently from the "MERCADO" of the cases. The lookup here respects
  // letter case, so the tolerance has to come from the check itself.
  banco.Tabelas["veiculos"] = {{{"placa", "BE0101"}, {"cliente", "Mercado"}}};
  banco.Tabelas["empresa"] = {{{"descricao", "SEDE"}}};
  banco.Tabelas["perfilbase"] = {};
  banco.Tabelas["vendedoratividade"] = {{{"recno", "8"}, {"id_vendedor", "1"}, {"id_atividade", "3"}}};
  const QMap<QString, QString> intervencao = {{"cliente", "MERCADO"}, {"placa", "BE0101"}, {"numero", "1"}};
  auto lacres = [&intervencao](const char* um, const char* quatro) {
    QMap<QString, QString> l = intervencao;
    l["numero1"] = um;
    l["numero4"] = quatro;
    return l;
  };
  // The bomba cases mend one field at a time, which pins the order of the checks: with price 0 and
  // unknown tank T9 together, the price is what gets reported, and T9 only once the price is
  // valid.
  const std::vector<TCasoLinha> casos = {
      {"mesas", {{"mesa", "7"}, {"precopromocao", "N"}, {"empresa", "LOJA"}, {"recno", "5"}}, "-", "", {{"mesa", "007"}}},
      {"mesas", {{"mesa", "BLC"}, {"precopromocao", "N"}, {"empresa", "LOJA"}}, "-", "", {{"mesa", "000"}}},
      {"mesas", {{"mesa", "X1"}, {"precopromocao", "N"}}, "mesa",
       "ANA, Número de Mesa tem que ser númerico ou [ BLC ], Verifique !!!"},
      {"mesas", {{"mesa", "07"}, {"precopromocao", "N"}, {"empresa", "LOJA"}, {"recno", "0"}}, "mesa",
       "ANA, Número de Mesa já existe, Verifique !!!"},
      {"mesas", {{"mesa", "07"}, {"precopromocao", "N"}, {"empresa", "FILIAL"}}, "-", "", {{"mesa", "007"}}},
      {"bomba", {{"nome", "01"}, {"preco", "0"}, {"tanque", "T9"}}, "preco",
       "ANA, preço de venda do combustível incorreto.", {}, true},
      {"bomba", {{"nome", "01"}, {"preco", "5,99"}, {"tanque", "T9"}, {"tipo_medicao", "1"}}, "tanque",
       "Tanque [ T9 ] não cadastrado na tabela de tanques, verifique.", {}, true},
      {"bomba", {{"nome", "01"}, {"preco", "5,99"}, {"tanque", "T1"}, {"tipo_medicao", "2"}}, "tipo_medicao",
       "ANA, tipo de medição só pode ser 0=analógico ou 1=digital, verifique !!!", {}, true},
      {"bomba", {{"nome", "01"}, {"preco", "5,99"}, {"tanque", "T1"}, {"tipo_medicao", "1"}, {"status", "B"}}, "status",
       "o Status só pode ser A=Ativo L=Livre D=Desativado, Verifique !!!", {}, true},
      {"bomba", {{"nome", "01"}, {"preco", "5,99"}, {"tanque", "T1"}, {"tipo_medicao", "1"}, {"status", "A"}}, "-", ""},
      // Seals are whole numbers; the serial's owner in any letter case.
      {"intervencao", lacres("12", "123"), "-", ""},
      {"intervencao", lacres("12", "12"), "numero1", "ANA, Número do lacre 1 repedido. Verifique !!!"},
      {"intervencao", {{"cliente", "MERCADO"}, {"placa", "XX"}}, "placa",
       "ANA, Serial não Cadastrado na Tabela de Seriais de Impressora. Verifique !!!"},
      {"trabalhador", {{"nome", "JOSE"}, {"companhia", "MERCADO"}, {"sede", "FILIAL"}}, "sede",
       "ANA, empresa não cadastrada !!!"},
      {"perfilbase", {{"id_grupo", "1"}, {"tipo", "Info"}, {"modulo", "Caixa"}, {"descricao", "a<b[c"}}, "descricao",
       "ANA, não é permitido -> [ na descrição."},
      {"perfilbase", {{"id_grupo", "1"}, {"tipo", "Info"}, {"modulo", "Caixa"}, {"descricao", "a<b"}}, "descricao",
       "ANA, não é permitido -> < na descrição."},
      // An employee's activity linked once: the link itself saved again, a second one refused.
      {"auxvendedoratividade", {{"id_vendedor", "1"}, {"id_atividade", "3"}, {"recno", "8"}}, "-", ""},
      {"auxvendedoratividade", {{"id_vendedor", "1"}, {"id_atividade", "3"}, {"recno", "0"}}, "",
       "ANA, já existe essa atividade associada a este funcionário verifique !!!", {}, true},
      {"newtech", {{"modulo", "Todos"}}, "-", ""},
      {"newtech", {{"modulo", "Nenhum"}}, "", " nome do módulo inexistente !!!"},
      {"categoria", {{"categoria", "DRAMA"}, {"diasemana", "Domingo"}, {"feriado", "S"}, {"vesperaferiado", "X"}},
       "vesperaferiado", "ANA, esse campo só pode ser preenchido com [S/N] Verifique !!!"},
  };
  TContextoLinha contexto;
  // A fixed clock text makes the stamps written into a row predictable.
  contexto.Agora = "14/12/2026 10:00:00";
  conferirCasos(banco, casos, contexto);

  // A nozzle priced 0 is refused before its tank is looked up; an automatic
  // user's schedule before the users are read.
  banco.Lidas.clear();
  conferirCasos(banco, {{"bomba", {{"nome", "01"}, {"preco", ""}, {"tanque", "T1"}}, "preco",
                         "ANA, preço de venda do combustível incorreto.", {}, true}});
  // Holds only because Lidas was emptied just before; the cases above had already left their
  // lookups in it. Tank T1 exists, so the price is the only thing wrong with the row.
  EXPECT_TRUE(banco.Lidas.isEmpty()) << banco.Lidas.join(',').toStdString();
  banco.Tabelas["icatividade"] = {{{"recno", "2"}, {"nomeatividade", "BACKUP"}, {"ativo", "s"},
                                    {"tipoatividade", "Automática Kelvar"}, {"periodicidade", "Diário"}}};
  conferirCasos(banco, {{"kelvarperfil", {{"nomeatividade", "BACKUP"}, {"nomekelvar", "ANA"}}, "nomekelvar",
                         "ANA, só é permitido usuários do tipo Kelvar, verifique !!!", {}, true}});
  // The schedule itself has to be read, so the list cannot be expected to be empty. This is a
  // substring search over all entries, and it would also catch vendedoratividade, which the
  // earlier cases read before the list was cleared.
  EXPECT_FALSE(banco.Lidas.join(',').contains("vendedor"));

  // A knowledge-base entry: its short version, its creation and the stamps
  // of the links changed since its edit began.
  contexto.PerfilBaseAnterior = {"a", "", "", "", "", "", ""};
  // The operation link was "a" before and still is, so its stamp stays empty. The installation
  // link went from blank to "b" and gets the time in Agora. The version "2026.12" is shortened to
  // "2026".
  conferirCasos(banco,
                {{"perfilbase",
                  {{"id_grupo", "1"}, {"tipo", "Info"}, {"modulo", "Caixa"}, {"descricao", "Troco"},
                   {"versao", "2026.12"}, {"linkcursooperacao", "a"}, {"linkcursoinstalacao", "b"}},
                  "-",
                  "",
                  {{"versaoresumida", "2026"},
                   {"criacao", "14/12/2026 10:00:00"},
                   {"linkcursooperacaoatualizacao", ""},
                   {"linkcursoinstalacaoatualizacao", "14/12/2026 10:00:00"}}}},
                contexto);
  // A single character is reported even when the text holds several, and it need not be the
  // leftmost: the description "a<b[c" above is refused for its "[", although "<" comes first.
  EXPECT_EQ(CaracterProibido("x{y}"), "{");
  EXPECT_TRUE(CaracterProibido("xy").isNull());
  EXPECT_EQ(NumeroDaMesa("BLC"), "000");
}

}  // namespace
