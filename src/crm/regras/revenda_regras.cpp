/*
 * Describes the columns of a reseller row, checks the row before a save, builds the list's filter
 * and words the notes and refusals around it. ChecarGravacao runs a fixed sequence of tests and
 * stops at the first refusal, which carries the message and the place of the field; an empty
 * optional means the row passed. It does not call ChecarCpf, so check digits and duplicates are
 * covered only if the caller runs that one too. MontarFiltro binds typed values under generated
 * names instead of writing them into the SQL. The column lists, option keys and rename table are
 * constants built on first use.
 */
#include "crm/regras/revenda_regras.h"

#include <QDate>

#include "parties/regras/vendedor_filtro.h"
#include "parties/regras/vendedor_regras.h"
#include "shared/rotinas_validacao.h"

namespace RegrasRevenda {

const QStringList& Colunas() {
  static const QStringList c = ListaDeColunas(
      "empresa,fantasia,razaosocial,contato,percentual,admissao,identidade,cpf,aniversario,cgc,atividade,"
      "inscricaoestadual,inscricaomunicipal,homepage,cep,endereco,bairro,cidade,estado,uf,email,setor,"
      "exibiragendavisita,celular,fonecomercial,foneresidencial,contacorrente,demissao,ordem,graduacao,"
      "faturarevenda,login,senha,feriasinicio,feriasfim,historico,profissao,inclusao");
  return c;
}

// Only the argument is put in lower case, so an entry added to Colunas with a capital letter would
// never be found. The same holds for the lists in ColunaData and ColunaNumero.
bool ColunaConhecida(const QString& coluna) { return Colunas().contains(coluna.toLower()); }

bool ColunaData(const QString& coluna) {
  static const QStringList c = ListaDeColunas("admissao,aniversario,demissao,feriasinicio,feriasfim");
  return c.contains(coluna.toLower());
}

// This column is not in ColunaData: a caller that treats dates specially has to ask both
// functions.
bool ColunaDataHora(const QString& coluna) { return coluna.compare(QLatin1String("inclusao"), Qt::CaseInsensitive) == 0; }

bool ColunaNumero(const QString& coluna) {
  static const QStringList c = ListaDeColunas("percentual,ordem,graduacao");
  return c.contains(coluna.toLower());
}

// Any dismissal date counts, even one still to come, since nothing is compared with today.
bool Demitido(const TLinhaCadastro& r) { return !r.Vazio(QStringLiteral("demissao")); }

const QStringList& OpcoesLidas() {
  // These are the keys ChecarGravacao passes to Ativa. A check added there needs its key here as
  // well, or a caller that loads settings from this list will never switch it on.
  static const QStringList o = ListaDeColunas(
      "revendaalertaemail,revendaestadoobriga,revendacepobriga,revendabairroobriga,revendacidadeobriga,"
      "revendaenderecoobriga,revendatelefonecomercialobriga,revendaatividadeobriga,"
      "revendainscricaoestadualobriga,revendarazaosocialobriga,revendacpfobriga,revendacnpjobriga,"
      "revendagraduacaoobriga");
  return o;
}

std::optional<TRecusaCadastro> ChecarCpf(const TLinhaCadastro& r, const QString& pais, const TDonoCpf& dono,
                                         const QString& u) {
  const QString cpf = r.Valor(QStringLiteral("cpf")).trimmed();
  // A blank CPF passes here; whether one is required is settled in ChecarGravacao. For another
  // country neither the digits nor the duplicates are looked at.
  if (cpf.isEmpty() || pais.trimmed().toUpper() != QLatin1String("BRASIL")) return std::nullopt;
  if (!RotinasValidacao::ValidaCpf(cpf))
    return RecusaCadastro(u + ", Dígito Verificador do CPF Incorreto. Verifique !!!", QStringLiteral("Cadastro"),
                          QStringLiteral("cpf"));
  // Calling an empty std::function throws, so without a lookup the duplicate test is skipped. The
  // row's own Recno goes along as the one to except, otherwise saving a reseller again would find
  // its own CPF. The lookup comes after the digit test, so it runs just for well-formed numbers.
  if (dono)
    if (const auto outro = dono(cpf, r.Recno))
      return RecusaCadastro(u + ", CPF de Número [ " + cpf + " ] já existe para o Vendedor [ " + *outro +
                                " ] impossível duplicar !!!",
                            QStringLiteral("Cadastro"), QStringLiteral("cpf"), QStringLiteral("ERRO"));
  return std::nullopt;
}

namespace {
// Digits of a taxpayer number read as a number: 0 when none but zeros.
bool TemNumero(const QString& texto) {
  // Mask punctuation and zeros do not count: "000.000.000-00" gives false, "000.000.001-91" gives
  // true.
  for (QChar c : texto)
    if (c.isDigit() && c != QLatin1Char('0')) return true;
  return false;
}
}  // namespace

std::optional<TRecusaCadastro> ChecarGravacao(TLinhaCadastro& r, const TOpcoesRevenda& o, const QString& u) {
  // The names are cleaned before any test, so the checks below see the text as it will be saved.
  // The row stays changed even when a later check refuses it.
  for (const char* c : {"empresa", "fantasia", "razaosocial"})
    r.Definir(QLatin1String(c), RegrasVendedor::TextoSemSql(r.Valor(QLatin1String(c))));
  const QString empresa = r.Valor("empresa");
  // 1. The company, in a group of companies.
  if (o.MultiEmpresa) {
    // A blank company refuses without a message; the caller gets just the field to go to. It must
    // come before the list test, which would otherwise report an unregistered company.
    if (empresa.isEmpty()) return RecusaCadastro(QString(), {}, QStringLiteral("grade:empresa"));
    if (!o.EmpresasVisiveis.contains(empresa, Qt::CaseInsensitive))
      return RecusaCadastro(u + ",Nome da Empresa não Cadastrado na Tabela de Grupo de Empresas !!!", {},
                            QStringLiteral("grade:empresa"));
  }
  // 2. The apostrophe is taken out on input; one that got through refuses.
  if (r.Valor("fantasia").contains(QLatin1Char('\'')))
    return RecusaCadastro(u + ",não é permitido Apóstrofo no nome da Revenda !!!", {}, QStringLiteral("grade:fantasia"));
  // 3, 4. E-mail.
  const QString email = r.Valor("email").trimmed();
  if (email.isEmpty() && o.Ativa(QStringLiteral("revendaalertaemail")))
    return RecusaCadastro(u + ", Email da Revenda não pode Ficar em Branco. Verifique !!!", QStringLiteral("Cadastro"),
                          QStringLiteral("email"));
  // A blank e-mail that got this far is allowed, so the character test is for filled ones.
  if (!email.isEmpty()) {
    static const QString proibidos = QStringLiteral("/$#!$%^&*()+=|{}[]~?<>,'");
    for (QChar c : email)
      if (proibidos.contains(c))
        return RecusaCadastro(u + ", o caracter [" + c + "] não é permitido no Email. Verifique !!!",
                              QStringLiteral("Cadastro"), QStringLiteral("email"));
  }
  // 5. The trade name.
  if (r.Vazio("fantasia"))
    return RecusaCadastro(u + ", o Nome da Revenda não pode Ficar em Branco. Verifique !!!", {},
                          QStringLiteral("grade:fantasia"));
  // 6. Mandatory fields by option.
  static const char* const obrigatorios[][3] = {
      {"revendaestadoobriga", "estado", ", o estado da Revenda não pode Ficar em Branco. Verifique !!!"},
      {"revendacepobriga", "cep", ", o Cep da Revenda não pode Ficar em Branco. Verifique !!!"},
      {"revendabairroobriga", "bairro", ", o Bairro da Revenda não pode Ficar em Branco. Verifique !!!"},
      {"revendacidadeobriga", "cidade", ", Cidade da Revenda não pode Ficar em Branco. Verifique !!!"},
      {"revendaenderecoobriga", "endereco", ", Endereço da Revenda não pode Ficar em Branco. Verifique !!!"},
      {"revendatelefonecomercialobriga", "fonecomercial",
       ", Telefone Comercial da Revenda não pode Ficar em Branco. Verifique !!!"},
      {"revendaatividadeobriga", "atividade", ", Atividade da Revenda não pode Ficar em Branco. Verifique !!!"},
      {"revendainscricaoestadualobriga", "inscricaoestadual",
       ", Inscrição Estadual da Revenda não pode Ficar em Branco. Verifique !!!"},
  };
  // Each entry holds the option key, the column and the message, and the order of entries is the
  // order of refusals. The message goes through fromUtf8 because it has accents; keys and columns
  // are plain ASCII, so Latin-1 is enough for them.
  for (const auto& ob : obrigatorios)
    if (o.Ativa(QLatin1String(ob[0])) && r.Vazio(QLatin1String(ob[1])))
      return RecusaCadastro(u + QString::fromUtf8(ob[2]), QStringLiteral("Cadastro"), QLatin1String(ob[1]));
  // The legal name is examined only for a row with a CNPJ, and only with the option on; a reseller
  // registered by CPF alone may leave it blank.
  if (!r.Vazio("cgc") && o.Ativa(QStringLiteral("revendarazaosocialobriga"))) {
    if (r.Vazio("razaosocial"))
      return RecusaCadastro(u + ", Razão Social não pode ficar em Branco.", {}, QStringLiteral("grade:razaosocial"));
    // Both names went through the same cleaning at the top, so they are compared in their
    // normalised form.
    if (r.Valor("razaosocial") == r.Valor("fantasia"))
      return RecusaCadastro(u + ", nome Fantasia não pode ser igual a Razão Social.", {},
                            QStringLiteral("grade:razaosocial"));
  }
  // 7. A taxpayer number: the CPF's option is asked first.
  if (!TemNumero(r.Valor("cpf")) && !TemNumero(r.Valor("cgc"))) {
    // Reached when neither number has a digit other than zero. Either number is enough: a row with
    // just a CNPJ passes even with "revendacpfobriga" on. With both options on, the CPF message is
    // the one shown.
    if (o.Ativa(QStringLiteral("revendacpfobriga")))
      return RecusaCadastro(u + ", CPF não pode ficar em Branco, você pode definir na configuração se este campo "
                                "deve ser Obrigatório !!!",
                            QStringLiteral("Cadastro"), QStringLiteral("cpf"));
    if (o.Ativa(QStringLiteral("revendacnpjobriga")))
      return RecusaCadastro(u + ", CNPJ não pode ficar em Branco, você pode definir na configuração se este campo "
                                "deve ser Obrigatório !!!",
                            QStringLiteral("Cadastro"), QStringLiteral("cgc"));
  }
  // 8. The grade.
  if (r.Vazio("graduacao") && o.Ativa(QStringLiteral("revendagraduacaoobriga")))
    return RecusaCadastro(u + ", Graduação não pode ficar em branco !!!", QStringLiteral("Site - Adicional"),
                          QStringLiteral("graduacao"));
  return std::nullopt;
}


// Each criterion that is set adds one condition, and all are joined by "and". Nome "Sol" with
// Ativo gives "Fantasia like concat(:f1,'%') and (demissao is null or demissao=' ')" with f1 bound
// to "Sol". With nothing set, Sql stays empty, so the caller must not write a "where" before it.
RegrasCliente::TClausula MontarFiltro(const TFiltroRevenda& f) {
  RegrasCliente::TClausula c;
  int n = 0;
  const auto juntar = [&c](const QString& condicao) {
    // The joiner goes in only when a condition is already there, so any criterion can be the first
    // and none leaves a stray "and".
    if (!c.Sql.isEmpty()) c.Sql += QStringLiteral(" and ");
    c.Sql += condicao;
  };
  // Stores a value under the next name (f1, f2, ...) and returns the placeholder to write in the
  // SQL. The map key has no colon while the placeholder has one. Each call uses up a number, so
  // call it once per value.
  const auto valor = [&c, &n](const QVariant& v) {
    const QString nome = QStringLiteral("f%1").arg(++n);
    c.Valores[nome] = v;
    return QLatin1Char(':') + nome;
  };
  const QString nome = f.Nome.trimmed();
  if (!nome.isEmpty()) {
    juntar(QStringLiteral("Fantasia like concat(") + valor(nome) + QStringLiteral(",'%')"));
    c.Descricao = QStringLiteral("(Fantasia=") + nome + QLatin1Char(')');
  }
  if (f.Demitido && !f.Ativo) {
    juntar(QStringLiteral("(demissao is not null and demissao<>'')"));
    c.Descricao = QStringLiteral("(Demitidos)");
  }
  if (f.Ativo && !f.Demitido) {
    juntar(QLatin1String(kFiltroAtivos));
    c.Descricao = QStringLiteral("(Ativos)");
  }
  const int de = RegrasVendedor::DiaMesDigitado(f.AniversarioInicio),
            ate = RegrasVendedor::DiaMesDigitado(f.AniversarioFim);
  // A range needs both ends; when either one reads as 0, no birthday condition is added.
  if (de && ate) {
    // Month times 100 plus day puts the days of a year in order without the year: 5 March is 305,
    // 25 December is 1225.
    const QString diaMes = QStringLiteral("(month(aniversario)*100+dayofmonth(aniversario))");
    // Bound in two separate statements because the order in which function arguments are evaluated
    // is not fixed; this way the start always takes the lower number.
    const QString a = valor(de), b = valor(ate);
    // From 20/12 to 10/01 the limits are 1220 and 110, so the start is the greater and "or" is
    // used: 1225 and 105 match, 615 does not. With "and" such a range would match nobody. The arg
    // call with several arguments replaces all markers in one pass, and %1 is used twice.
    juntar(de <= ate ? QStringLiteral("(%1>=%2 and %1<=%3)").arg(diaMes, a, b)
                     : QStringLiteral("(%1>=%2 or %1<=%3)").arg(diaMes, a, b));
    c.Descricao += QStringLiteral("(Aniversário>=") + f.AniversarioInicio + QStringLiteral(")(Aniversario<=") +
                   f.AniversarioFim + QLatin1Char(')');
  }
  const QString setor = f.Setor.trimmed();
  if (!setor.isEmpty()) {
    juntar(QStringLiteral("setor like concat(") + valor(setor) + QStringLiteral(",'%')"));
    c.Descricao += QStringLiteral("(Setor=") + setor + QLatin1Char(')');
  }
  const QString funcao = f.Funcao.trimmed();
  if (!funcao.isEmpty()) {
    juntar(QStringLiteral("Profissao like concat(") + valor(funcao) + QStringLiteral(",'%')"));
    c.Descricao = QStringLiteral("(Função=") + funcao + QLatin1Char(')');
  }
  const QString identidade = f.Identidade.trimmed();
  if (!identidade.isEmpty()) {
    // No '%' is added here, unlike the name, sector and function, so the whole identity has to
    // match unless the typed text brings its own wildcard.
    juntar(QStringLiteral("Identidade like ") + valor(identidade));
    c.Descricao += QStringLiteral("(Identidade=") + identidade + QLatin1Char(')');
  }
  // Adds one limit on the admission date. An empty mask starts with a blank and is skipped; a text
  // that is no real date, such as 31/02/2025, is skipped too, in the SQL and in the description
  // alike. The value is bound as a QDate, so the SQL does not depend on the typed format.
  const auto data = [&](const QString& texto, const char* operador, const char* rotulo) {
    if (texto.isEmpty() || texto.at(0) == QLatin1Char(' ')) return;
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return;
    juntar(QStringLiteral("admissao") + QLatin1String(operador) + valor(d));
    c.Descricao += QStringLiteral("(") + QString::fromUtf8(rotulo) + texto.trimmed() + QLatin1Char(')');
  };
  // The two limits are independent, so a start alone leaves the range open at the other end. Both
  // days are included.
  data(f.AdmissaoInicio, ">=", "Admissão>=");
  data(f.AdmissaoFim, "<=", "Admissão<=");
  return c;
}

int LinhaDaBusca(const std::vector<TLinhaCadastro>& linhas, const QString& texto) {
  const QString t = texto.trimmed();
  // Every text starts with the empty string, so without this a blank search would land on the
  // first row.
  if (t.isEmpty()) return -1;
  // The first match in the order given wins, so the result depends on how the caller sorted the
  // rows. The index refers to that same vector.
  for (int i = 0; i < int(linhas.size()); ++i)
    if (linhas[size_t(i)].Valor(QStringLiteral("fantasia")).startsWith(t, Qt::CaseInsensitive)) return i;
  return -1;
}

// Each entry gives the table, the column, the notice to show and the ledger kinds. An empty list
// sets no limit; "hstconta" and "recpag" hold the name in "Cliente" and are limited to kinds "5"
// and "6". A table that stores the trade name but is not listed here is not reached by a cascade
// that follows this list.
const std::vector<TRenomeacao>& Renomeacoes() {
  static const std::vector<TRenomeacao> lista{
      {"venda", "Vendedor", "Alterando Revenda no Movimento de Estoque. Aguarde um Instante !!!", {}},
      {"vendadet", "Vendedor", "Alterando Revenda em Detalhe de Venda. Aguarde um Instante !!!", {}},
      {"os", "Vendedor", "Alterando Revenda em Ordem de Serviço. Aguarde um Instante !!!", {}},
      {"osdet", "Vendedor", "Alterando Revenda em Detalhe de Ordem de Serviço. Aguarde um Instante !!!", {}},
      {"vendedorcom", "nome", "Alterando Revenda em Comissao por Produto. Aguarde um Instante !!!", {}},
      {"movihst", "Vendedor", "Alterando Revenda no Movimento de Estoque. Aguarde um Instante !!!", {}},
      {"dethst", "Vendedor", "Alterando Revenda em Detalhe Histórico de Movimento. Aguarde um Instante !!!", {}},
      {"oshst", "Vendedor", "Alterando Revenda em Ordem de Serviço Histórico. Aguarde um Instante !!!", {}},
      {"osdethst", "Vendedor", "Alterando Revenda em Detalhe Ordem de Serviço Histórico. Aguarde um Instante !!!", {}},
      {"hstconta", "Cliente", "Alterando Revenda em Comissão Histórico. Aguarde um Instante !!!", {"5", "6"}},
      {"recpag", "Cliente", "Alterando Revenda em Comissões. Aguarde um Instante !!!", {"5", "6"}},
      {"cliente", "Vendedor", "Alterando Revenda em Clientes. Aguarde um Instante !!!", {}},
      // The visit agenda and the prospects name their reseller too.
      {"agenda", "Vendedor", "Alterando Revenda na Agenda de Visitas. Aguarde um Instante !!!", {}},
      {"clipot", "Vendedor", "Alterando Revenda em Clientes Potenciais. Aguarde um Instante !!!", {}},
  };
  return lista;
}

QString TextoExclusaoComissao(const QString& documento) {
  // The document stands right after the first literal so that every "+" has a QString on one side;
  // two bare literals cannot be added.
  return "Este Registro está sendo Utilizado em Comissões Pagar / Pagas [" + documento +
         "] para poder excluir apague todas os eventos associados ou envie para o historico, " +
         " ou preencha a data de desativação da Revenda que ele nao aparecerá mais em nenhuma parte do sistema !!!";
}

QString TextoExclusaoMovimento(const QString& documento) {
  return "Este Registro está sendo Utilizado em Movimento de Estoque [" + documento + "] para poder excluir " +
         " apague todas os eventos associados ou envie para o historico, " +
         " ou preencha a data de desativação da Revenda que ela não aparecerá mais em nenhuma parte do sistema !!!";
}

QString HistoricoComNota(const QString& historico, const QString& agora, const QString& apelido,
                         const QString& texto) {
  QString h = agora + QLatin1Char(' ') + apelido + QStringLiteral(" - ") + texto.trimmed();
  // The old history follows unchanged on the next line. With history "X", the note "Ligou" by ANA
  // gives "05/03/2025 10:00:00 ANA - Ligou", a line break, then "X"; with an empty history no line
  // break is added.
  if (!historico.isEmpty()) h += QStringLiteral("\r\n") + historico;
  return h;
}

}  // namespace RegrasRevenda
