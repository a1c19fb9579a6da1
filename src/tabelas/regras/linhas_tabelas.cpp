/*
 * Decides whether a row of a register table may be saved. ConferirOutraLinha picks the checks by
 * table name, wraps the row in a ConferenciaLinhas and returns the first refusal met, or nullopt
 * when the row passes. The order of the tests in a function is therefore the order in which the
 * user learns of problems. Some checks also write to the row on the way (defaults, normalised
 * codes, time stamps) through the context's `Definir`. Lookups in other tables go through the
 * row's `Localizar`, where a null string, not an empty one, means nothing was found.
 */
#include "tabelas/regras/linhas_tabelas.h"

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "tabelas/regras/catalogo_tabela.h"

namespace regras_linhas_tabelas {

using Recusa = std::optional<TRecusaLinha>;
using N = RotinasNumero;
using T = RotinasTexto;

// The checks' words over one row (see the kinds of check of the save rules).
class ConferenciaLinhas {
public:
  // Keeps a reference to the row and copies nothing, so the row must outlive this object.
  // ConferirOutraLinha makes one on its stack for the length of a single call.
  explicit ConferenciaLinhas(const TLinhaConferida& l) : m_l(l) {}

  QString v(const char* coluna) const { return m_l.Valor(QLatin1String(coluna)); }
  bool vazio(const char* coluna) const { return v(coluna).isEmpty(); }
  // Blanks alone count as empty here, while `vazio` lets a text of one blank through as filled.
  // Pick between the two with that in mind.
  bool vazioAparado(const char* coluna) const { return T::TiraEspacos(v(coluna)).isEmpty(); }
  bool apostrofo(const char* coluna) const { return v(coluna).contains(QLatin1Char('\'')); }
  bool dentro(const char* coluna, const char* literal) const { return DentroDe(v(coluna), QLatin1String(literal)); }
  // Exact capitals: "S" and "N" pass, while "s", a blank or an empty text fail. A column that may
  // stay empty needs a `vazio` test before this one.
  bool simNao(const char* coluna) const { return v(coluna) == QLatin1String("S") || v(coluna) == QLatin1String("N"); }

  // A row of `tabela` whose `coluna` holds the value.
  bool existe(const char* tabela, const char* coluna, const QString& valor) const {
    // Asks for the searched column itself and looks just at whether the answer is null. A row
    // found with an empty text still counts as existing, so isEmpty would be the wrong test here.
    return !m_l.Localizar(QLatin1String(tabela), QLatin1String(coluna), {QLatin1String(coluna)}, {valor}).isNull();
  }
  // For a column that bears the same name in the row and in the other table, as `correio` does
  // with fantasia in cliente.
  bool existe(const char* tabela, const char* coluna) const {
    return existe(tabela, coluna, v(coluna));
  }
  // The first `retorno` of the rows holding the values (null: none).
  QString buscar(const char* tabela, const char* retorno, const QStringList& colunas, const QStringList& valores) const {
    // `colunas` and `valores` run in parallel: the first value belongs to the first column, and so
    // on. Both lists must have the same length.
    return m_l.Localizar(QLatin1String(tabela), QLatin1String(retorno), colunas, valores);
  }
  // Another row of `tabela` holds the row's values of the columns (the row
  // itself may be saved again).
  bool repetida(const char* tabela, const QStringList& colunas) const {
    // Searches the row's own values and compares the recno found with the row's. If the row is 7
    // and the search gives 7, the row has met itself and passes; if it gives 9, the values are
    // taken. A row that has no recno yet differs from whatever recno is found, so a match refuses
    // it.
    QStringList valores;
    for (const QString& c : colunas) valores << m_l.Valor(c);
    const QString recno = buscar(tabela, "recno", colunas, valores);
    return !recno.isNull() && recno != m_l.Valor(QStringLiteral("recno"));
  }
  // The braces make a list of one column, which leads to the overload above and not back to this
  // one.
  bool repetida(const char* tabela, const char* coluna) const { return repetida(tabela, {QLatin1String(coluna)}); }

  // Does nothing when the context brings no writer, so the checks can run without changing the
  // row. It is const because the change goes through the context's callback and not through this
  // object.
  void definir(const char* coluna, const QString& valor) const {
    if (m_l.Contexto.Definir) m_l.Contexto.Definir(QLatin1String(coluna), valor);
  }

  // A refusal led by the nickname, on a column ("": none).
  Recusa r(const char* coluna, const QString& texto, bool erro = false) const {
    // The texts handed in mostly begin with ", " because the nickname is put straight before them:
    // "Ana" and ", não pode ficar em branco !!!" give "Ana, não pode ficar em branco !!!". No
    // blank is added here.
    return TRecusaLinha{QString::fromLatin1(coluna), m_l.Apelido + texto, erro};
  }
  // The same refusal with its `erro` mark set. The choice between `r` and `e` travels to the
  // caller in the result, so swapping them changes more than the text.
  Recusa e(const char* coluna, const QString& texto) const { return r(coluna, texto, true); }
  // Without the nickname.
  Recusa s(const char* coluna, const QString& texto, bool erro = false) const {
    return TRecusaLinha{QString::fromLatin1(coluna), texto, erro};
  }

  const TContextoLinha& contexto() const { return m_l.Contexto; }
  // Besides leading the refusals, the nickname is written into a new row of perguntas_frequentes
  // as the one who changed it.
  const QString& apelido() const { return m_l.Apelido; }

private:
  // A reference, so a value written by `definir` can be read back by a later `v` if the context's
  // writer changes this same row. `cidade` and the tribpiscofins check write a column and then
  // read it again.
  const TLinhaConferida& m_l;
};

using C = ConferenciaLinhas;

// The literals with accents are UTF-8 and need this conversion. QLatin1String, used for column and
// table names, would turn each accented letter into two wrong ones, and a comparison with a stored
// "Matéria Prima" would fail.
QString s8(const char* texto) { return QString::fromUtf8(texto); }

// --- stock classifications, kits ----------------------------------------------------

Recusa grupoOuSubgrupo(const C& c, const char* tabela, const char* apostrofo, const char* existe) {
  // Both tables share these tests and differ in their texts. The refusals name no column, and the
  // one for an empty description comes without the nickname, since its text is a whole sentence.
  if (c.apostrofo("descricao")) return c.r("", s8(apostrofo));
  if (c.vazio("descricao")) return c.s("", s8("Não é possível Gravar Registros em branco !!!"));
  if (c.repetida(tabela, "descricao")) return c.r("", s8(existe));
  return std::nullopt;
}

// Serves extra1, extra2 and extra3. The table's name comes in as `tabela`, so a description must
// be unique within its own table but may be repeated in another of the three.
Recusa extra(const C& c, const char* tabela) {
  if (c.apostrofo("descricao")) return c.r("", s8(", não é permitido Apóstrofo na Descrição !!!"));
  if (c.vazio("descricao")) return c.r("", s8(", não pode ficar em branco, Verifique !!!"));
  if (c.repetida(tabela, "descricao")) return c.r("", s8(", Esta Descrição já existe !!!"));
  return std::nullopt;
}

Recusa unidade(const C& c) {
  // A blank is no unit (the first units are kept with one).
  const QString relacionada = c.v("unidade");
  // With no related unit the relation means nothing, so the row is accepted here and `relacao` is
  // left as it is.
  if (relacionada.trimmed().isEmpty()) return std::nullopt;
  if (!c.existe("unidade", "descricao", relacionada))
    return c.r("unidade", s8(", a unidade relacionada não existe !!!"));
  // A relation that is zero or negative becomes 1 instead of being refused. Written as "not above
  // 0", the test also catches a value that compares false with everything.
  if (!(N::TextoParaValor(c.v("relacao")) > 0)) c.definir("relacao", QStringLiteral("1"));
  // A unit related to itself can only be worth one of itself: "CX" related to "CX" with 12 is
  // refused, with 1 it passes. Two different units may have a relation above 1.
  if (c.v("descricao") == relacionada && N::TextoParaValor(c.v("relacao")) > 1)
    return c.r("relacao", s8(", a unidade relacionada é a mesma então a relação não pode ser maior que 1 !!!"));
  return std::nullopt;
}

// In these tables the description column has the table's own name, so `tabela` serves as both:
// table gradedesc1, column gradedesc1.
Recusa gradeDescricao(const C& c, const char* tabela) {
  if (c.vazio(tabela)) return c.e(tabela, s8(", descrição não pode ficar em branco, verifique !!!"));
  if (c.repetida(tabela, tabela))
    return c.e(tabela, s8(", já existe essa atividade associada a este setor verifique !!!"));
  return std::nullopt;
}

Recusa kit(const C& c) {
  const QString empresa = c.v("empresa");
  // The company counts only where several are in use. It must be one the user may see, compared
  // letter by letter, so a difference in case is enough to refuse it.
  if (c.contexto().MultiEmpresa) {
    if (empresa.isEmpty()) return c.r("empresa", s8(" empresa não pode ficar em branco, verifique !!!"));
    if (!c.contexto().EmpresasVisiveis.contains(empresa))
      return c.r("empresa", s8(" empresa não cadastrado, verifique !!!"));
  }
  if (c.vazio("kitcodigo")) return c.r("kitcodigo", s8(", código do Kit não pode ficar em branco."));
  // The label of the kit's product field decides what the kit is made of. With exactly this label,
  // codigoproduto is the description of a procedure in `procede`; with another label it is a
  // product code in `estoque`. The label's text is thus part of the logic: a change to it at one
  // end alone would send procedure kits down the product branch.
  if (c.contexto().RotuloProdutoKit != s8("Código do Procedimento [ F3 ]")) {
    // A kit's code may not be taken by a product, neither as its factory code nor as its internal
    // one. Both searches leave the company out, so a product of another company blocks the code
    // too.
    if (c.existe("estoque", "codigofornecedor", c.v("kitcodigo")))
      return c.r("kitcodigo", s8(", já existe um produto com esse código de fabrica impossível aceitar."));
    if (c.existe("estoque", "codigo", c.v("kitcodigo")))
      return c.r("kitcodigo", s8(", já existe um produto com esse código interno impossível aceitar."));
    // The product of the kit's company, where several companies keep theirs.
    QStringList colunas = {QStringLiteral("codigo")}, valores = {c.v("codigoproduto")};
    // The second column and its value are added together to keep the lists in step. A product that
    // exists under another company is then not found.
    if (c.contexto().MultiEmpresa) {
      colunas << QStringLiteral("empresa");
      valores << empresa;
    }
    if (c.buscar("estoque", "recno", colunas, valores).isNull())
      return c.r("codigoproduto", s8(", não existe produto com esse código interno impossível aceitar."));
  } else if (!c.existe("procede", "descricao", c.v("codigoproduto"))) {
    return c.r("codigoproduto", s8(", não existe procedimento com essa descrição impossível aceitar."));
  }
  if (N::TextoParaInteiro(c.v("kitqtde")) == 0) return c.r("kitqtde", s8(", quantidade não pode ser zero !!!"));
  return std::nullopt;
}

Recusa kitPrima(const C& c) {
  if (c.vazio("codigoproduto")) return c.r("codigoproduto", s8(", não pode ficar em branco, Verifique !!!"));
  // The product is always looked for within the row's company, whether or not several are in use.
  // One search answers two questions: null says there is no such product, and any other text is
  // its type.
  const QString tipo = c.buscar("estoque", "tipoproduto", {QStringLiteral("empresa"), QStringLiteral("codigo")},
                                {c.v("empresa"), c.v("codigoproduto")});
  if (tipo.isNull())
    return c.r("codigoproduto", s8(", não existe Produto/Serviço no estoque com este código, Verifique !!!"));
  // Just this one type is turned away. A product whose type is empty is not null and passes,
  // unlike in `auxKitPrima`, which accepts only the types it names.
  if (tipo == s8("Matéria Prima"))
    return c.r("codigoproduto",
               s8(", o código escolhido é de uma matéria prima e só pode ser usado Produto ou serviço, Verifique !!!"));
  return std::nullopt;
}

Recusa auxKitPrima(const C& c) {
  // The company whose stock is lowered, which may differ from the row's own. It is copied because
  // a blank one is replaced further down, for the search alone; the row's column stays untouched.
  QString baixa = c.v("empresabaixa");
  if (c.contexto().MultiEmpresa) {
    if (baixa.isEmpty()) return c.e("empresabaixa", s8(", empresa baixa não pode ficar em branco, verifique !!!"));
    if (!c.existe("empresav", "descricao", baixa))
      return c.e("empresabaixa",
                 s8(", empresa baixa não encontrada na relação de empresas visiveis por você, verifique !!!"));
  }
  if (c.vazio("codigo")) return c.e("codigo", s8(", código não pode ficar em branco, verifique !!!"));
  // Reached with an empty value only where a single company is in use, since the test above has
  // already refused it otherwise. The item is then sought under the row's own company.
  if (T::TiraEspacos(baixa).isEmpty()) baixa = c.v("empresa");
  const QString tipo = c.buscar("estoque", "tipoproduto", {QStringLiteral("empresa"), QStringLiteral("codigo")},
                                {baixa, c.v("codigo")});
  if (tipo.isNull()) return c.e("codigo", s8(", código não encontrado, verifique !!!"));
  // The list of what is accepted: raw material, service or product. An item found with another
  // type, or with an empty one, is refused with a text different from that of a missing item.
  if (tipo != s8("Matéria Prima") && tipo != s8("Serviço") && tipo != s8("Produto"))
    return c.r("codigo", s8(", o código escolhido não é de uma Matéria Prima / Serviço / Produto , Verifique !!!"));
  return std::nullopt;
}

// --- finance, places and lists -----------------------------------------------------------

Recusa master(const C& c) {
  // Here the apostrophe is tested last, so a description that is both repeated and has an
  // apostrophe is reported as repeated.
  if (c.vazio("descricao")) return c.r("descricao", s8(", não pode ficar em branco !!!"));
  if (c.repetida("master", "descricao")) return c.r("descricao", s8(", já existe um master com essa descrição, verifique !!!"));
  if (c.apostrofo("descricao")) return c.r("descricao", s8(", não é permitido apóstrofo no nome do master !!!"));
  return std::nullopt;
}

Recusa rateio(const C& c) {
  if (c.contexto().MultiEmpresa) {
    if (c.vazio("empresa")) return c.r("empresa", s8(", Empresa não pode Ficar em Branco, Verifique !!!"));
    if (!c.existe("empresav", "descricao", c.v("empresa")))
      return c.r("empresa", s8(", Empresa não Cadastrado, Verifique !!!"));
  }
  if (c.vazio("secundario")) return c.r("secundario", s8(", Centro de Resultado não pode Ficar em Branco, Verifique !!!"));
  // The three account columns are matched by description and not in the same table: `secundario`
  // and `secundarioratiar` in ccustos, `principalratiar` in ccustop. Each is tested for being
  // empty before it is searched, which gives the user the more exact text.
  if (!c.existe("ccustos", "descricao", c.v("secundario")))
    return c.r("secundario", s8(", Centro de Resultado não Cadastrado, Verifique !!!"));
  if (c.vazio("principalratiar"))
    return c.r("principalratiar", s8(", centro de resultado não pode ficar em branco, berifique !!!"));
  if (!c.existe("ccustop", "descricao", c.v("principalratiar")))
    return c.r("principalratiar", s8(", centro de resultado não cadastrado, verifique !!!"));
  if (c.vazio("secundarioratiar"))
    return c.r("secundarioratiar", s8(", plano de contas não pode ficar em branco, verifique !!!"));
  if (!c.existe("ccustos", "descricao", c.v("secundarioratiar")))
    return c.r("secundarioratiar", s8(", plano de contas não cadastrado, verifique !!!"));
  return std::nullopt;
}

Recusa cidade(const C& c) {
  if (c.vazio("cidade")) return c.r("cidade", s8(", o nome da cidade não pode ficar em branco."));
  if (c.repetida("cidade", "cidade")) return c.r("cidade", s8(", já existe uma cidade com esse nome, verifique !!!"));
  if (!c.vazio("cidadecodigo")) {
    // The code is rewritten as a plain whole number before the duplicate test, which reads the
    // column anew. Typed as "0012" it becomes "12" and meets a city kept as "12"; in the other
    // order the two would look different. An empty code is allowed and skips both steps.
    c.definir("cidadecodigo", N::InteiroParaTexto(N::TextoParaInteiro(c.v("cidadecodigo"))));
    if (c.repetida("cidade", "cidadecodigo"))
      return c.r("cidadecodigo", s8(", já existe uma cidade com esse código, verifique !!!"));
  }
  return std::nullopt;
}

Recusa envelope(const C& c) {
  if (c.repetida("envelope", "numero")) return c.e("numero", s8(", este número já existe não é possível duplicar !!!"));
  // An empty `usado` is refused as well, since the column must hold exactly S or N.
  if (!c.simNao("usado")) return c.e("usado", s8(", o campo usado só pode ser prenchido com [S ou N] !!!"));
  return std::nullopt;
}

Recusa correio(const C& c) {
  if (c.vazio("fantasia")) return c.e("fantasia", s8(", cliente não pode ficar em Branco !!!"));
  // The short form of `existe`: the row's fantasia is looked for in the column of the same name in
  // cliente.
  if (!c.existe("cliente", "fantasia")) return c.e("fantasia", s8(", cliente não cadastrado !!!"));
  if (c.vazio("objeto")) return c.e("objeto", s8(", Objeto não pode ficar em Branco !!!"));
  if (c.vazio("meio")) return c.e("meio", s8(", Meio de Transporte não pode ficar em Branco !!!"));
  if (c.vazio("documento")) return c.e("documento", s8(", Documento não pode ficar em Branco !!!"));
  // A confirmation date needs the name of who confirmed. The reverse is accepted: a name without a
  // date passes.
  if (!c.vazio("datahoraconfirmacao") && c.vazio("quemconfirmou"))
    return c.e("datahoraconfirmacao", s8(", data da confirmação preenchida sem Quem Confirmou !!!"));
  return std::nullopt;
}

// A name that may hold no apostrophe and no blank; `unica` another row may
// not hold (the row itself may be saved again).
Recusa nomeDeLista(const C& c, const char* coluna, const char* apostrofo, const char* tabela = nullptr,
                   const char* repetido = nullptr) {
  // A null `apostrofo` switches this test off, as for atividad, whose names may hold one.
  if (apostrofo && c.apostrofo(coluna)) return c.r("", s8(apostrofo));
  if (c.vazio(coluna)) return c.r("", s8(", não pode ficar em branco, Verifique !!!"));
  // Without a table the name need not be unique. Whoever passes `tabela` must pass `repetido` too,
  // or the refusal would show the nickname alone.
  if (tabela && c.repetida(tabela, coluna)) return c.r("", s8(repetido));
  return std::nullopt;
}

// --- restaurant, fuel, interventions -----------------------------------------------------

Recusa mesas(const C& c) {
  if (!c.dentro("precopromocao", " SN"))
    return c.r("precopromocao", s8(", usar preço promoção só pode ser ( S=sim ou N=não ) verifique !!!"));
  const QString mesa = c.v("mesa");
  // A table is named by a number other than zero or by exactly "BLC". The text "0" is refused
  // along with texts that read as 0.
  if (N::TextoParaInteiro(mesa) == 0 && mesa != QLatin1String("BLC"))
    return c.r("mesa", s8(", Número de Mesa tem que ser númerico ou [ BLC ], Verifique !!!"));
  // The number as it is kept ("07" is "007").
  const QString outra = c.buscar("mesas", "recno", {QStringLiteral("empresa"), QStringLiteral("mesa")},
                                 {c.v("empresa"), NumeroDaMesa(mesa)});
  // `repetida` would search the number as typed, while this search uses the form it is kept in:
  // "7" must collide with a kept "007". The row's own recno is let through, as there.
  if (!outra.isNull() && outra != c.v("recno")) return c.r("mesa", s8(", Número de Mesa já existe, Verifique !!!"));
  if (c.contexto().MultiEmpresa) {
    if (c.vazio("empresa")) return c.r("empresa", s8(", Empresa não pode Ficar em Branco, Verifique !!!"));
    if (!c.existe("empresav", "descricao", c.v("empresa")))
      return c.r("empresa", s8(", Empresa não Cadastrada, Verifique !!!"));
  }
  // The waiter is optional, but a name that is filled must be a seller's. The refusal quotes it so
  // that a typing slip can be seen.
  if (!c.vazio("garcompadrao") && !c.existe("vendedor", "nome", c.v("garcompadrao")))
    return c.r("garcompadrao", s8(", nome do Garçom [") + c.v("garcompadrao") +
                                   s8("] não Cadastrado na Tabela de Vendedor !!!"));
  if (!c.vazio("cobrarservicos") && !c.simNao("cobrarservicos"))
    return c.r("cobrarservicos", s8(", Prencha com (S) ou (N) o campo de Cobrar 10% !!!"));
  // Written after the last test, so a refused row keeps the number as the user typed it.
  c.definir("mesa", NumeroDaMesa(mesa));
  return std::nullopt;
}

Recusa bomba(const C& c) {
  if (c.vazio("nome")) return c.e("nome", s8(", nome da bico não pode ficar em branco"));
  // The negated comparison refuses zero and negative prices alike.
  if (!(N::TextoParaValor(c.v("preco")) > 0)) return c.e("preco", s8(", preço de venda do combustível incorreto."));
  if (c.vazio("tanque")) return c.e("tanque", s8(", nome do tanque não pode ficar em branco"));
  if (!c.dentro("tipo_medicao", "01"))
    return c.e("tipo_medicao", s8(", tipo de medição só pode ser 0=analógico ou 1=digital, verifique !!!"));
  // Refused without the nickname, because the sentence starts with the tank, yet still marked as
  // an error through the last argument. The empty tank was turned away above, so the name between
  // the brackets is never empty.
  if (!c.existe("tanque", "nome", c.v("tanque")))
    return c.s("tanque", s8("Tanque [ ") + c.v("tanque") + s8(" ] não cadastrado na tabela de tanques, verifique."), true);
  if (c.repetida("bomba", "nome")) return c.e("nome", s8(", já existe um descrição com esse texto verifique !!!"));
  if (!c.dentro("status", "L,A,D"))
    return c.s("status", s8("o Status só pode ser A=Ativo L=Livre D=Desativado, Verifique !!!"), true);
  return std::nullopt;
}

Recusa intervencao(const C& c) {
  if (c.vazioAparado("cliente")) return c.r("cliente", s8(", Cliente não pode ficar em Branco. Verifique !!!"));
  if (!c.existe("cliente", "fantasia", c.v("cliente")))
    return c.r("cliente", s8(", Cliente não Cadastrado. Verifique !!!"));
  if (c.vazioAparado("placa")) return c.r("placa", s8(", Serial não pode ficar em Branco. Verifique !!!"));
  // The serial leads to the client it belongs to. Null means the serial is not registered; a
  // serial without an owner gives an empty text and falls to the comparison with the client below.
  const QString dono = c.buscar("veiculos", "cliente", {QStringLiteral("placa")}, {c.v("placa")});
  if (dono.isNull())
    return c.r("placa", s8(", Serial não Cadastrado na Tabela de Seriais de Impressora. Verifique !!!"));
  // Both names are raised to capitals first, so "Casa Azul" and "CASA AZUL" are the same owner.
  if (T::TextoMaiusculo(dono) != T::TextoMaiusculo(c.v("cliente")))
    return c.r("placa", s8(", Serial Cadastrado para [") + dono + s8("] diferente de [") + c.v("cliente") +
                            s8("] Verifique !!!"));
  if (c.repetida("intervencao", "numero")) return c.r("numero", s8(", Número já existe. Verifique !!!"));
  // A seal number twice among the six (whole numbers: 12 is not 123).
  QStringList lacres;
  // Collects numero1 to numero6 at positions 0 to 5. The temporary byte array lives until the end
  // of the statement, long enough for `v` to read the name from it.
  for (int i = 1; i <= 6; ++i) lacres << c.v(QStringLiteral("numero%1").arg(i).toLatin1().constData());
  for (int i = 0; i < 6; ++i) {
    // Seals left empty are passed over; otherwise two unused ones would count as a repetition.
    if (lacres[i].isEmpty()) continue;
    for (int j = 0; j < 6; ++j)
      if (j != i && lacres[j] == lacres[i]) {
        // Position i belongs to column i + 1. If numero2 and numero5 both hold "450", i = 1 meets
        // j = 4 and the refusal falls on numero2, the first of the pair. The array is named to
        // keep the column's text alive during the call, and `r` makes its own copy.
        const QByteArray coluna = QStringLiteral("numero%1").arg(i + 1).toLatin1();
        return c.r(coluna.constData(), s8(", Número do lacre %1 repedido. Verifique !!!").arg(i + 1));
      }
  }
  return std::nullopt;
}

// --- rental, dental, union -------------------------------------------------------------------

Recusa categoriaOuPromocao(const C& c, bool promocao) {
  const QString sn = s8(", esse campo só pode ser preenchido com [S/N] Verifique !!!");
  const QString dia = s8(", o dia da Semana não pode ficar em branco, Verifique !!!");
  // The two tables share the weekday and holiday tests and differ at the start: a category needs
  // its name, a promotion its S/N active mark. A promotion's category columns are tested at the
  // end.
  if (!promocao) {
    if (c.vazio("categoria")) return c.r("categoria", s8(", não pode ficar em branco, Verifique !!!"));
    if (c.vazio("diasemana")) return c.r("diasemana", dia);
  } else {
    if (!c.simNao("ativo")) return c.r("ativo", sn);
    if (c.vazio("diasemana")) return c.r("diasemana", dia);
  }
  if (!c.simNao("feriado")) return c.r("feriado", sn);
  if (!c.simNao("vesperaferiado")) return c.r("vesperaferiado", sn);
  // Both category columns of a promotion may be empty, but a filled one must name a registered
  // category. The refusal falls on whichever of the two fails first.
  if (promocao)
    for (const char* coluna : {"locadocategoria", "categoriagratis"})
      if (!c.vazio(coluna) && !c.existe("categoria", "categoria", c.v(coluna)))
        return c.r(coluna, s8(", nome da Categoria não encontrada na Tabela de Categoria de Filme, Verifique !!!"));
  return std::nullopt;
}

// The checks of a union register: each column, in order, empty or (with a
// table) not found.
struct TExigeSindicato {
  const char* Coluna;
  // The two meanings go together with the lookup: with null here and a table below, the column is
  // optional but must exist when filled.
  const char* Vazio;                // null: may be empty
  // Once this is set, `Em` and `NaoExiste` must be set too, because `exigir` uses both without
  // testing them.
  const char* Tabela = nullptr;     // where it must exist
  // The column searched in `Tabela`, which need not have the row's column name: companhia is
  // looked for in cliente's fantasia.
  const char* Em = nullptr;
  const char* NaoExiste = nullptr;
};
// Goes through the entries in the order given and stops at the first failure, so that order is the
// order of the refusals.
Recusa exigir(const C& c, std::initializer_list<TExigeSindicato> exigencias) {
  for (const TExigeSindicato& x : exigencias) {
    if (c.vazio(x.Coluna)) {
      if (x.Vazio) return c.r(x.Coluna, s8(x.Vazio));
      // An optional column left empty is done with here; going on would search the other table for
      // an empty text and refuse the row.
      continue;
    }
    if (x.Tabela && !c.existe(x.Tabela, x.Em, c.v(x.Coluna))) return c.r(x.Coluna, s8(x.NaoExiste));
  }
  return std::nullopt;
}

// --- organizer, training, staff, the publisher's tables ------------------------------------

Recusa icAtividade(const C& c) {
  // The default is filled in before the tests, so it is written even when the row is refused just
  // after.
  if (c.vazio("tipoatividade")) c.definir("tipoatividade", s8("Operação Manual"));
  if (c.vazio("nomeatividade")) return c.r("nomeatividade", s8(", o nome da atividade não pode ficar em branco."));
  if (c.repetida("icatividade", "nomeatividade"))
    return c.r("nomeatividade", s8(", já existe uma atividade com esse nome, verifique !!!"));
  if (!c.vazio("setor") && !c.existe("setor", "descricao", c.v("setor")))
    return c.r("setor", s8(", setor não encontrado !!!"));
  return std::nullopt;
}

// The row comes from an auxiliary table, but the repetition is sought in the link table given in
// `tabela`: auxsetoratividade against setoratividade. `dono` is the column of the other end, the
// sector or the employee, and the pair must be unique, not either one alone.
Recusa atividadeLigada(const C& c, const char* tabela, const char* dono, const char* repetida) {
  if (c.vazio("id_atividade")) return c.e("", s8(", atividade não pode ficar em branco, verifique !!!"));
  // Another link of the same two (the link itself may be saved again).
  if (c.repetida(tabela, {QLatin1String(dono), QStringLiteral("id_atividade")})) return c.e("", s8(repetida));
  return std::nullopt;
}

Recusa kelvarPerfil(const C& c) {
  const QString nome = c.v("nomeatividade");
  if (nome.isEmpty()) return c.e("nomeatividade", s8(", atividade não pode ficar em branco, verifique !!!"));
  // Reads one column of the activity with this name. Each call is a search of its own, so the
  // tests below make several for the same activity.
  const auto atividade = [&](const char* coluna) {
    return c.buscar("icatividade", coluna, {QStringLiteral("nomeatividade")}, {nome});
  };
  if (atividade("recno").isNull()) return c.e("nomeatividade", s8(", Atividade não existe, verifique !!!"));
  // A lower-case "s" counts as active too. An activity whose mark is empty is treated as not
  // active.
  if (T::TextoMaiusculo(atividade("ativo")) != QLatin1String("S"))
    return c.e("nomeatividade", s8(", essa atividade não está ativa, verifique !!!"));
  if (atividade("tipoatividade") != s8("Automática Kelvar"))
    return c.e("nomeatividade", s8(", essa atividade não está programada para o kelvar, verifique !!!"));
  // The period and the description are taken from the activity and replace what the row held. This
  // happens before the responsible's name is tested, so they are written even if that name is then
  // refused.
  c.definir("periodicidade", atividade("periodicidade"));
  c.definir("descricaoatividade", atividade("descricaoatividade"));
  const QString kelvar = c.v("nomekelvar");
  if (kelvar.isEmpty()) return c.e("nomekelvar", s8(", nome do Kelvar responsável não pode ficar em branco, verifique !!!"));
  // The name must contain "kelvar" in any mix of capitals, and it must also be the nickname of a
  // registered seller. The first test alone would accept a made-up name.
  if (!kelvar.toLower().contains(QLatin1String("kelvar")))
    return c.e("nomekelvar", s8(", só é permitido usuários do tipo Kelvar, verifique !!!"));
  if (!c.existe("vendedor", "apelido", kelvar)) return c.e("nomekelvar", s8(", usuário não existe verifique !!!"));
  return std::nullopt;
}

Recusa tituloModuloVersao(const C& c) {
  if (c.vazio("titulo")) return c.e("titulo", s8(", título não pode ficar em branco, verifique !!!"));
  if (c.vazio("modulo")) return c.e("modulo", s8(", módulo não pode ficar em branco, verifique !!!"));
  if (c.vazio("versao")) return c.e("versao", s8(", versão não pode ficar em branco, verifique !!!"));
  return std::nullopt;
}

// One function for the two kinds of question. `subjetiva` drops the need for a subject and asks
// for the question's text and its answer instead.
Recusa certificacaoPergunta(const C& c, bool subjetiva) {
  if (c.vazio("tipo")) return c.e("tipo", s8(", tipo não pode ficar em branco"));
  if (c.vazio("versao")) return c.e("versao", s8(", versão não pode ficar em branco"));
  if (c.vazio("modulo")) return c.e("modulo", s8(", nome da módulo não pode ficar em branco"));
  if (!subjetiva && c.vazio("assunto")) return c.e("assunto", s8(", assunto não pode ficar em branco"));
  // The module must have a row in certificacaomodulo with a recno other than 0, so this test is
  // stricter than `existe`, which is content with any row found.
  if (N::TextoParaInteiro(c.buscar("certificacaomodulo", "recno", {QStringLiteral("modulo")}, {c.v("modulo")})) == 0)
    return c.e("modulo", s8(", módulo não existe para certificação, verifique !!!"));
  if (subjetiva && c.vazio("questaosubjetiva"))
    return c.e("questaosubjetiva", s8(", pergunta não pode ficar em branco"));
  if (subjetiva && c.vazio("resposta")) return c.e("resposta", s8(", resposta não pode ficar em branco"));
  return std::nullopt;
}

Recusa certificacaoDependente(const C& c) {
  // Tests a module held in the given column against the `modulo` column of modulos, so the module
  // and its dependent share one search. As in `certificacaoPergunta`, a recno of 0 counts as not
  // found.
  const auto existe = [&](const char* coluna) {
    return N::TextoParaInteiro(c.buscar("modulos", "recno", {QStringLiteral("modulo")}, {c.v(coluna)})) != 0;
  };
  if (c.vazio("modulo")) return c.e("modulo", s8(", nome do módulo não pode ficar em branco, verifique !!!"));
  if (!existe("modulo")) return c.e("modulo", s8(", nome do módulo não existe, verifique !!!"));
  if (c.vazio("modulodependente"))
    return c.e("modulodependente", s8(", nome do módulo dependente não pode ficar em branco, verifique !!!"));
  if (!existe("modulodependente"))
    return c.e("modulodependente", s8(", nome do módulo dependente não existe, verifique !!!"));
  return std::nullopt;
}

// The accented letters of a text as HTML entities.
QString html(const QString& texto) { return T::AcentosHtml(texto.split(QStringLiteral("\r\n"))).join(QStringLiteral("\r\n")); }

Recusa perfilBase(const C& c) {
  const TContextoLinha& x = c.contexto();
  // Follows the version at each save: the first four characters, so "7.12.3" gives "7.12". A
  // shorter version is taken whole.
  c.definir("versaoresumida", c.v("versao").left(4));
  // Stamped while still empty, so later saves keep the first moment.
  if (c.vazio("criacao")) c.definir("criacao", x.Agora);
  if (c.vazio("id_grupo")) return c.r("id_grupo", s8(", o Grupo não pode ficar em branco."));
  if (c.vazio("tipo")) return c.r("tipo", s8(", o Tipo não pode ficar em branco."));
  if (c.vazio("modulo")) return c.r("modulo", s8(", o nome do módulo não pode ficar em branco."));
  if (c.vazio("descricao")) return c.r("descricao", s8(", descrição não pode ficar em branco."));
  // CaracterProibido answers null when the text has none of the characters, hence isNull. The
  // character found is shown in the refusal.
  if (const QString proibido = CaracterProibido(c.v("descricao")); !proibido.isNull())
    return c.r("descricao", s8(", não é permitido -> ") + proibido + s8(" na descrição."));
  // The pair must be unique: the same description may stand under another module.
  if (c.repetida("perfilbase", {QStringLiteral("modulo"), QStringLiteral("descricao")}))
    return c.r("descricao", s8(", esta descrição já está definida, verifique !!!"));
  // A link changed since the edit began is stamped.
  const QStringList& links = ColunasPerfilBaseAnterior();
  // The earlier values are in the same order as the column names and are matched by position.
  // Where the earlier list is shorter, value(i) gives an empty text, so a link filled for the
  // first time is stamped and one still empty is not. The stamp goes to the column named after the
  // link plus "atualizacao". Coming after the tests, it leaves a refused row unstamped.
  for (int i = 0; i < links.size(); ++i)
    if (c.v(links[i].toLatin1().constData()) != x.PerfilBaseAnterior.value(i))
      c.definir((links[i] + QStringLiteral("atualizacao")).toLatin1().constData(), x.Agora);
  return std::nullopt;
}

Recusa conteudoDoSite(const QString& t, const C& c) {
  // The last stop for table names. One that matches no branch falls through to the end and is
  // accepted without a test.
  if (t == QLatin1String("newtech")) {
    if (c.v("modulo") != QLatin1String("Todos") && !c.contexto().Modulos.contains(c.v("modulo")))
      return c.s("", s8(" nome do módulo inexistente !!!"));
    // The typed text stays in `obs` and its HTML form goes to a column of its own. The branches
    // for bugs, util and textotopo put the converted text back in the column it came from.
    if (!c.vazio("obs")) c.definir("html", html(c.v("obs")));
  } else if (t == QLatin1String("bugs")) {
    if (c.vazio("modulo")) return c.s("", s8(" nome do módulo não pode ficar em branco !!!"));
    if (!c.vazio("obs")) c.definir("obs", html(c.v("obs")));
  } else if (t == QLatin1String("util")) {
    if (!c.vazio("funcao")) c.definir("funcao", html(c.v("funcao")));
  } else if (t == QLatin1String("textotopo")) {
    if (!c.vazio("texto")) c.definir("texto", html(c.v("texto")));
  } else if (t == QLatin1String("talcorevento")) {
    if (c.vazio("numero")) return c.r("numero", s8(", número não pode ficar em Branco, Verifique !!!"));
  } else if (t == QLatin1String("perfilgrupo")) {
    if (c.vazio("descricao")) return c.e("descricao", s8(", nome do Grupo Perfil não pode ficar em branco, verifique !!!"));
    if (const QString proibido = CaracterProibido(c.v("descricao")); !proibido.isNull())
      return c.r("descricao", s8(", não é permitido -> ") + proibido + s8(" no Grupo Perfil."));
    if (c.repetida("perfilgrupo", "descricao"))
      return c.e("descricao", s8(", Já existe um descrição com esse texto verifique !!!"));
  } else if (t == QLatin1String("perfilbase")) {
    return perfilBase(c);
  } else if (t == QLatin1String("perguntas_frequentes")) {
    // A new question gets its author and moment here. Saving an existing one leaves both columns
    // as they are.
    if (c.contexto().Novo) {
      c.definir("alterou", c.apelido());
      c.definir("quandoalterou", c.contexto().Agora);
    }
  }
  return std::nullopt;
}

Recusa sindicato(const QString& t, const C& c) {
  // Shared by several of the lists below. They stay as plain UTF-8 texts because `exigir` converts
  // the one it needs.
  const char* sede = ", sede não pode ficar em branco !!!";
  const char* data = ", data não pode ficar em branco !!!";
  if (t == QLatin1String("sindicatocomunicacao"))
    return exigir(c, {{"data", data}, {"numero", ", número não pode ficar em branco !!!"},
                      {"assunto", ", assunto não pode ficar em branco !!!"}});
  if (t == QLatin1String("trabalhador"))
    return exigir(c, {{"nome", ", nome não pode ficar em branco !!!"},
                      {"companhia", ", empresa não pode ficar em branco !!!", "cliente", "fantasia",
                       ", empresa não cadastrada !!!"},
                      {"sede", sede, "empresa", "descricao", ", empresa não cadastrada !!!"}});
  if (t == QLatin1String("sindicatolicitacao"))
    return exigir(c, {{"empresa", ", empresa não pode ficar em branco !!!", "cliente", "fantasia",
                       ", empresa não cadastrada !!!"}});
  if (t == QLatin1String("sindicatoprocesso"))
    return exigir(c, {{"sede", sede, "empresa", "descricao", ", sede não cadastrada !!!"}});
  if (t == QLatin1String("sindicatodespesa"))
    return exigir(c, {{"data", data}, {"sede", sede, "empresa", "descricao", ", sede não cadastrada !!!"}});
  // The first three columns are required. The last three have null as their empty text, so they
  // may be left out but must be found in empresa or cliente when filled.
  if (t == QLatin1String("sindicatodocumento"))
    return exigir(c, {{"modelo", ", modelo não pode ficar em branco !!!"},
                      {"data", data},
                      {"tipo", ", tipo não pode ficar em branco !!!"},
                      {"setor", nullptr, "empresa", "descricao", ", setor não encontrado !!!"},
                      {"empresa", nullptr, "cliente", "fantasia", ", empresa não encontrada !!!"},
                      {"sede", nullptr, "empresa", "descricao", ", sede não encontrada !!!"}});
  if (t == QLatin1String("sindicatohomologacao")) {
    if (!c.vazio("trabalhador")) {
      // Nothing is refused for this table; the worker's function is copied into the row. A name
      // that is not found clears `funcao`, while an empty name leaves the column alone.
      const QString funcao = c.buscar("trabalhador", "funcao", {QStringLiteral("nome")}, {c.v("trabalhador")});
      c.definir("funcao", funcao.isNull() ? QString() : funcao);
    }
  }
  return std::nullopt;
}

}  // namespace regras_linhas_tabelas

QString CaracterProibido(const QString& texto) {
  // Tries the characters in the order of this list, not of the text: "a&b[" answers "[", which
  // comes before "&" here. Null means none was found, and the callers rely on that.
  for (const QChar ch : QStringLiteral("[](){}|!{}<>&^"))
    if (texto.contains(ch)) return QString(ch);
  return QString();
}

// Fills the number with zeros to three places, so "12" becomes "012". `mesas` uses it for both the
// search and the value it writes; the two must agree or repeated numbers would go unnoticed.
QString NumeroDaMesa(const QString& texto) {
  return RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(texto), 3);
}

// A chain of exact comparisons: `t` must be in lower case, as the names are written here. At most
// one branch answers for a table, and its nullopt means the row may be saved.
std::optional<TRecusaLinha> ConferirOutraLinha(const QString& t, const TLinhaConferida& linha) {
  using namespace regras_linhas_tabelas;
  const regras_linhas_tabelas::C c(linha);
  const auto e = [&t](const char* nome) { return t == QLatin1String(nome); };
  // Stock classifications and kits.
  if (e("grupo"))
    return grupoOuSubgrupo(c, "grupo", ", não é permitido Apóstrofo no Nome do Grupo !!!",
                           ", Existe um Grupo com esta Descrição !!!");
  if (e("subgrupo"))
    return grupoOuSubgrupo(c, "subgrupo", ", não é permitido Apóstrofo no Nome do Sub-Grupo !!!",
                           ", Existe um SubGrupo com esta Descrição !!!");
  // The temporary made from the name lives until the whole call has returned, so the pointer stays
  // valid inside `extra`.
  if (e("extra1") || e("extra2") || e("extra3")) return extra(c, t.toLatin1().constData());
  if (e("unidade")) return unidade(c);
  if (e("tribpiscofins")) {
    // Raised to capitals before the test, which reads the column again, so that a typed "s" is
    // taken and kept as "S".
    c.definir("isento", T::TextoMaiusculo(c.v("isento")));
    if (!c.dentro("isento", "SN")) return c.e("isento", s8(", isento so pode ser S ou N !!!"));
    return std::nullopt;
  }
  if (e("gradedesc1") || e("gradedesc2")) return gradeDescricao(c, t.toLatin1().constData());
  if (e("kit")) return kit(c);
  if (e("kitprima")) return kitPrima(c);
  if (e("auxkitprima")) return auxKitPrima(c);
  // Finance, places, documents and lists.
  if (e("master")) return master(c);
  if (e("rateio")) return rateio(c);
  if (e("cidade")) return cidade(c);
  if (e("dolar")) return c.vazio("data") ? c.r("data", s8(", a data não pode ficar em branco.")) : std::nullopt;
  if (e("envelope")) return envelope(c);
  if (e("correio")) return correio(c);
  if (e("tipocli")) {
    if (c.apostrofo("tipo")) return c.r("", s8(", não é permitido Apóstrofo no Nome !!!"));
    // The apostrophe was tested just above, hence the null. Unlike the other lists served by this
    // function, tipocli also asks for a unique name.
    return nomeDeLista(c, "tipo", nullptr, "tipocli", ", já existe esse tipo de cliente cadastrado, impossível duplicar, Verifique !!!");
  }
  if (e("ciente")) return nomeDeLista(c, "descricao", ", não é permitido Apóstrofo na Descrição !!!");
  if (e("indica")) return nomeDeLista(c, "indicacao", ", não é permitido Apóstrofo no Nome !!!");
  if (e("atividad")) return nomeDeLista(c, "atividade", nullptr);
  // A family of tables: "titulo" has six letters, so a size of 8 takes the names with exactly two
  // more characters. The name itself is the table searched for the repeated description.
  if (t.startsWith(QLatin1String("titulo")) && t.size() == 8) {
    if (c.repetida(t.toLatin1().constData(), "descricao")) return c.s("", s8("já existe esse tipo de Cadastrado !!!"));
    return std::nullopt;
  }
  // Restaurant, fuel, interventions.
  if (e("mesas")) return mesas(c);
  if (e("obscoz")) {
    if (c.vazio("codigo")) return c.r("codigo", s8(", o código não pode ficar em branco."));
    if (c.repetida("obscoz", "codigo")) return c.r("codigo", s8(", já existe uma observação com esse código, verifique !!!"));
    if (c.vazio("descricao")) return c.r("descricao", s8(", a descrição não pode ficar em branco."));
    return std::nullopt;
  }
  if (e("bomba")) return bomba(c);
  if (e("afere")) {
    if (c.vazio("bomba")) return c.e("bomba", s8(", nome da bico não pode ficar em branco"));
    // The nozzle is named by its text, so a reading must carry a name found in bomba.
    if (!c.existe("bomba", "nome", c.v("bomba"))) return c.e("bomba", s8(", bico não existe, verifique !!!"));
    return std::nullopt;
  }
  if (e("intervencao")) return intervencao(c);
  // Rental and dental.
  if (e("categoria")) return categoriaOuPromocao(c, false);
  if (e("promocao")) return categoriaOuPromocao(c, true);
  if (e("convenious")) {
    if (c.vazio("planosaude")) return c.r("", s8(", não pode Ficar em Branco !!!"));
    if (c.apostrofo("planosaude")) return c.r("", s8(", não é permitido Apóstrofo no nome !!!"));
    return std::nullopt;
  }
  if (e("examesa"))
    return c.vazio("exame") ? c.r("exame", s8(", Descrição do Exame não pode ficar em Branco. Verifique !!!")) : std::nullopt;
  // Blanks alone count as no name here, while the exam above is tested with `vazio`.
  if (e("servicosa"))
    return c.vazioAparado("servico") ? c.r("servico", s8(", nome do Serviço não pode ficar em Branco, Verifique !!!"))
                                     : std::nullopt;
  // The prefix takes in a whole family. A name that starts with it but is unknown to `sindicato`
  // is accepted there and does not go on to the tests below.
  if (t.startsWith(QLatin1String("sindicato")) || e("trabalhador")) return sindicato(t, c);
  // The organizer.
  if (e("icatividade")) return icAtividade(c);
  if (e("setor")) {
    if (c.apostrofo("descricao")) return c.r("", s8(", não é permitido Apóstrofo na Função !!!"));
    if (c.vazio("descricao")) return c.r("", s8(", não pode ficar em branco, Verifique !!!"));
    if (c.repetida("setor", "descricao")) return c.e("descricao", s8(", Já existe um descrição com esse texto verifique !!!"));
    return std::nullopt;
  }
  if (e("funcao")) return nomeDeLista(c, "descricao", ", não é permitido Apóstrofo na Função !!!");
  if (e("departamento")) {
    if (c.vazio("descricao")) return c.e("descricao", s8(", nome do departamento não pode ficar em branco, verifique !!!"));
    if (c.repetida("departamento", "descricao"))
      return c.e("descricao", s8(", já existe um descrição com esse texto verifique !!!"));
    return std::nullopt;
  }
  if (e("auxsetoratividade"))
    return atividadeLigada(c, "setoratividade", "id_setor", ", já existe essa atividade associada a este setor verifique !!!");
  if (e("auxvendedoratividade"))
    return atividadeLigada(c, "vendedoratividade", "id_vendedor",
                           ", já existe essa atividade associada a este funcionário verifique !!!");
  if (e("kelvarperfil")) return kelvarPerfil(c);
  // Training, certification and the municipal staff.
  if (e("prova") || e("treinamento")) return tituloModuloVersao(c);
  // The comparison is with the whole name, so this line does not catch
  // certificacaoperguntasubjetiva, which merely begins the same way.
  if (e("certificacaopergunta")) return certificacaoPergunta(c, false);
  if (e("certificacaoperguntasubjetiva")) return certificacaoPergunta(c, true);
  if (e("certificacaodependente")) return certificacaoDependente(c);
  if (e("prefeituracargo")) {
    if (c.vazio("codigo")) return c.e("codigo", s8(", código do cargo não pode ficar em Branco, verifique !!!"));
    if (c.vazio("descricao")) return c.e("descricao", s8(", Descrição não pode ficar em Branco, verifique !!!"));
    return std::nullopt;
  }
  if (e("prefeituracadastro")) {
    const std::pair<const char*, const char*> exigidos[] = {
        {"inscricao", ", Inscrição não pode ficar em Branco, verifique !!!"},
        {"nome", ", Nome não pode ficar em Branco, verifique !!!"},
        {"nascimento", ", Nascimento não pode ficar em Branco, verifique !!!"},
        {"identidade", ", Identidade não pode ficar em Branco, verifique !!!"},
        {"cargo", ", código do cargo não pode ficar em Branco, verifique !!!"}};
    // The first empty column in the order of the list is the one reported. A further required
    // column takes just one more pair.
    for (const auto& [coluna, texto] : exigidos)
      if (c.vazio(coluna)) return c.e(coluna, s8(texto));
    return std::nullopt;
  }
  // Tables not answered above end here, including the ones with no checks at all, which pass.
  return conteudoDoSite(t, c);
}
