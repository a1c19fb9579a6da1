/*
 * Takes a customer row, held as text by column name, from its defaults through the save checks,
 * and builds the SQL text and step lists for listing, filtering and renaming customers.
 * `ChecarGravacao` is the centre: it runs the small normalisers and the CPF and CNPJ checks on the
 * row and writes normalised values back into it. In all the checks nullopt means go on and a
 * `TRecusa` means stop, with an empty text when this code has no message of its own to add.
 * Lookups and questions go through callbacks: an unset lookup skips its check, and an unset
 * question counts as not answered "SIM". Nothing is kept between calls except constant static
 * tables.
 */
#include "parties/regras/cliente_regras.h"

#include "nfe/regras/nfe_checagens.h"
#include "shared/rotinas_validacao.h"

namespace RegrasCliente {

namespace {
// Begins with a space because it is appended to texts that end in a comma.
const QString kAvisoObriga = QStringLiteral(" você pode definir na configuração se este campo deve ser Obrigatório !!!");

// Builds a plain refusal; a caller that wants a question sets `Pergunta` on the result afterwards.
// An empty `pagina` means that no page is named for the field.
TRecusa Recusa(const QString& texto, const QString& pagina, const QString& campo,
               const QString& tipo = QStringLiteral("OK")) {
  return TRecusa{texto, pagina, campo, tipo, false};
}
// Spaces alone count as blank, and so does a column the row never received, since `Valor` gives an
// empty text for a missing key.
bool Vazio(const TCliente& c, const char* coluna) { return c.Valor(QLatin1String(coluna)).trimmed().isEmpty(); }
}  // namespace

const QStringList& Colunas() {
  // The text is split at the commas without trimming, so a space or a capital letter in it would
  // make that column unknown to `ColunaConhecida`, which compares lower-case names exactly.
  static const QStringList lista = QStringLiteral(
      "id_cliente,fantasia,nome,empresa,apelido,tipocli,historico,identidade,cpf,nascimento,aniversario,cgc,"
      "inscricaoestadual,inscricaomunicipal,logradouro,numero,endereco,referencia,bairro,cidade,pais,uf,estado,cep,"
      "foneresidencial,fonecomercial,fonecobranca,enderecocomercial,complementocomercial,bairrocomercial,"
      "cepcomercial,cidadecomercial,fax,vencimento,vendedor,vendedoradicional,atividade,zona,enderecocob,"
      "complementocobranca,bairrocob,cidadecob,cepcob,ufcob,ciente,formapagamento,clientedesde,extra1,extra2,juros,"
      "multa,diaspagar1,diaspagar2,diaspagar3,diaspagar4,diaspagar5,diaspagar6,indicacao,planosaude,carteiraplano,"
      "carteiravalidade,dentista,sexo,limitecredito,profissao,salariobruto,salarioliquido,empresatrabalho,"
      "dataadmissao,conta,agencia,contribuinte,tabelapreco,pai,mae,preco,diasbloqueio,diasjuros,civil,codigo,matriz,"
      "atualizado,email,emailconfirmadoquem,emailconfirmadoquando,email1,email1confirmadoquem,"
      "email1confirmadoquando,email1pergunta1,email1pergunta2,email1pergunta3,email1resposta1,email1resposta2,"
      "email1resposta3,suframa,codigoparticipante")
                                       .split(QLatin1Char(','));
  return lista;
}

bool ColunaConhecida(const QString& coluna) { return Colunas().contains(coluna.toLower()); }

// `Recno` stays 0, which marks the row as not stored. Fantasia and nome start out equal, and
// `ChecarGravacao` refuses that pair once a CNPJ is present and `clienterazaosocialobriga` is on,
// so such a customer needs one of them changed before the save.
TCliente NovoCliente(const TPadroesNovo& p) {
  TCliente c;
  c.Definir("tipocli", "BOM");
  c.Definir("contribuinte", "T");
  c.Definir("estado", p.Estado);
  c.Definir("cidade", p.Cidade);
  c.Definir("empresa", p.Empresa);
  c.Definir("pais", p.Pais);
  c.Definir("clientedesde", p.Hoje.toString(QStringLiteral("dd/MM/yyyy")));
  c.Definir("foneresidencial", p.Telefone);
  c.Definir("fantasia", p.Nome);
  c.Definir("nome", p.Nome);
  c.Definir("cgc", QString());
  return c;
}

// Drops punctuation and keeps the digits in order, leading zeros included: "012.345" gives
// "012345". The result is empty when there is no digit, and the checks below then read it as the
// number 0.
QString SoDigitos(const QString& texto) {
  QString r;
  for (QChar ch : texto)
    if (ch.isDigit()) r += ch;
  return r;
}

// "12" and "1/2" both become "0000000012", while "ab1" becomes "AB1". Filter and uniqueness check
// rely on this stored form, so a change here also affects codes that are already saved.
QString NormalizarCodigo(const QString& codigo) {
  const QString t = codigo.trimmed();
  if (t.isEmpty()) return QString();
  // One character other than a digit or a slash is enough to keep the whole code as text, in
  // capitals and without padding.
  for (QChar ch : t)
    if (!ch.isDigit() && ch != QLatin1Char('/')) return t.toUpper();
  const QString digitos = SoDigitos(t);
  // Reached by a code made of slashes alone, which would otherwise be turned into a number that is
  // not there.
  if (digitos.isEmpty()) return t.toUpper();
  bool ok = false;
  const qulonglong n = digitos.toULongLong(&ok);
  // A number too large for 64 bits cannot be padded as a number, so its last ten digits are cut
  // from the text instead.
  if (!ok) return digitos.right(10);
  // The width of 10 is only a minimum for `arg`, so `right(10)` is what limits longer numbers:
  // 12345678901 becomes "2345678901".
  return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')).right(10);
}

// Two kinds of empty matter here: an optional holding an empty text is the valid "no tier", while
// nullopt is the refusal. "3" comes back as "3"; "5" and "03" give nullopt, as a tier must be a
// single character.
std::optional<QString> NormalizarPreco(const QString& preco) {
  const QString t = preco.trimmed();
  if (t.isEmpty() || t == QLatin1String("0")) return QString();
  if (t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('4')) return t;
  return std::nullopt;
}

bool VencimentoValido(const QString& vencimento) {
  const QString t = vencimento.trimmed();
  if (t.isEmpty()) return true;
  bool ok = false;
  // `ok` turns false for text such as "5a" or "1.5", so those fail along with 0 and 32. "05"
  // passes, and the row keeps it as typed because only the value is tested here.
  const int dia = t.toInt(&ok);
  return ok && dia >= 1 && dia <= 31;
}

QString Aniversario(const QString& nascimento) {
  // The first ten characters are the date, so a time after it is ignored: "1980-05-07 00:00:00"
  // gives "07/05". The day-first form is tried only when this one fails.
  QDate d = QDate::fromString(nascimento.left(10), QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid()) d = QDate::fromString(nascimento.left(10), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d.toString(QStringLiteral("dd/MM")) : QString();
}

// An input mask with only its punctuation left counts as no CNPJ. Storing it empty matters beyond
// this check, because `MontarFiltro` tells natural from legal persons by CGC='' alone. A number
// that has digits keeps its punctuation.
QString NormalizarCnpj(const QString& cnpj) { return SoDigitos(cnpj).isEmpty() ? QString() : cnpj.trimmed(); }

std::optional<TRecusa> ChecarCpf(const TCliente& c, const TOpcoesCliente& o, const TConsultasCliente& q,
                                 const QString& u, const std::function<QString(const TRecusa&)>& perguntar) {
  const QString cpf = c.Valor("cpf").trimmed();
  // An empty text converts to 0, so this one test lets through both a blank CPF and one made of
  // zeros; whether the field is mandatory is decided later, in `ChecarGravacao`.
  if (o.PaisInstalacao != QLatin1String("BRASIL") || SoDigitos(cpf).toULongLong() == 0) return std::nullopt;
  if (!RotinasValidacao::ValidaCpf(cpf))
    return Recusa(u + ", Dígito Verificador do CPF Incorreto. Verifique !!!", "Dados Complementares", "cpf");
  // Passing the row's own `Recno` keeps an edited customer from being reported as a repeat of
  // itself.
  const auto dono = q.FantasiaDeOutro ? q.FantasiaDeOutro(QStringLiteral("cpf"), cpf, c.Recno) : std::nullopt;
  if (!dono) return std::nullopt;
  const QString texto = u + ", CPF de Número [ " + cpf + " ] já existe para o Cliente [ " + *dono + " ] ";
  if (!o.Ativa("clientepermitecpfigual"))
    return Recusa(texto + "impossível duplicar !!!", "Dados Complementares", "cpf", "ERRO");
  TRecusa pergunta = Recusa(texto + "confirma ?", "Dados Complementares", "cpf");
  pergunta.Pergunta = true;
  // Only the exact answer "SIM" accepts the repeat; any other answer, or no callback, falls
  // through to the refusal below. Its text is empty because the question has already told the user
  // what is wrong.
  if (perguntar && perguntar(pergunta) == QLatin1String("SIM")) return std::nullopt;
  return Recusa(QString(), "Dados Complementares", "cpf");
}

// Works like `ChecarCpf`, except that no option forbids a repeat outright: the user is asked each
// time. The lookup gets the normalised number, which is also the form that `ChecarGravacao`
// stores.
std::optional<TRecusa> ChecarCnpj(const TCliente& c, const TOpcoesCliente& o, const TConsultasCliente& q,
                                  const QString& u, const std::function<QString(const TRecusa&)>& perguntar) {
  const QString cgc = NormalizarCnpj(c.Valor("cgc"));
  if (o.PaisInstalacao != QLatin1String("BRASIL") || SoDigitos(cgc).toULongLong() == 0) return std::nullopt;
  if (!RotinasValidacao::ValidaCnpj(cgc))
    return Recusa(u + ", Dígito Verificador do CNPJ Incorreto. Verifique !!!", "Dados Complementares", "cgc");
  const auto dono = q.FantasiaDeOutro ? q.FantasiaDeOutro(QStringLiteral("cgc"), cgc, c.Recno) : std::nullopt;
  if (!dono) return std::nullopt;
  TRecusa pergunta = Recusa(u + ", CNPJ de Número [ " + cgc + " ]  já existe para o Cliente [" + *dono +
                                " ] Gostria de criar mesmo assim ?",
                            "Dados Complementares", "cgc");
  pergunta.Pergunta = true;
  if (perguntar && perguntar(pergunta) == QLatin1String("SIM")) return std::nullopt;
  return Recusa(QString(), "Dados Complementares", "cgc");
}

// The first failing check ends the run, so the order decides which message the user sees. The row
// is changed along the way: after a refusal at the price tier, for example, the CNPJ has already
// been normalised. Questions are asked in the middle of the run, so a later check may still refuse
// after the user has answered "SIM".
std::optional<TRecusa> ChecarGravacao(TCliente& c, const TOpcoesCliente& o, const TConsultasCliente& q,
                                      const QString& apelido,
                                      const std::function<QString(const TRecusa&)>& perguntar) {
  const QString u = apelido;
  // Looks for another row with the same value, leaving out the row being saved. The answer is the
  // other customer's fantasia, but some callers use only whether there is one.
  const auto outro = [&](const char* coluna, const QString& valor) -> std::optional<QString> {
    if (!q.FantasiaDeOutro) return std::nullopt;
    return q.FantasiaDeOutro(QLatin1String(coluna), valor, c.Recno);
  };
  // Takes the refusal by value so that it can be marked as a question without touching the
  // caller's copy. What a "SIM" leads to is up to the caller.
  const auto perguntaSim = [&](TRecusa r) {
    r.Pergunta = true;
    return perguntar && perguntar(r) == QLatin1String("SIM");
  };
  const QString empresa = c.Valor("empresa").trimmed();
  // 1. Company of the group.
  if (o.MultiEmpresa) {
    // The name is compared without case against the visible companies. A blank one gets its own
    // message next, and outside multi-company mode neither test runs.
    if (!empresa.isEmpty() && !o.EmpresasVisiveis.contains(empresa, Qt::CaseInsensitive))
      return Recusa(u + ", Empresa [" + empresa + "] não Cadastrada na Tabela de Empresas. Verifique !!!", {},
                    "empresa");
    if (empresa.isEmpty())
      return Recusa("Empresa não Pode Ficar em branco, você está em ambiente Multi-Empresa !!!", {}, "empresa");
  }
  // 3-5. Characters that break statements and files; the fantasia unique.
  static const QString proibidos = QStringLiteral("'\"/\\`");
  // `proibidos` is static, so the lambda can read it without a capture. The set holds both quotes,
  // both slashes and the backtick, more than the apostrophe that the messages mention.
  const auto temProibido = [](const QString& t) {
    for (QChar ch : t)
      if (proibidos.contains(ch)) return true;
    return false;
  };
  if (temProibido(c.Valor("nome"))) return Recusa(u + ", não é permitido apóstrofo na razão social !!!", {}, "nome");
  if (temProibido(c.Valor("fantasia")))
    return Recusa(u + ", não é permitido Apóstrofo no nome fantasia do cliente.", {}, "fantasia");
  // The blank test keeps an empty name out of the lookup; a blank fantasia is refused a little
  // further down, after the legal name.
  if (!Vazio(c, "fantasia") && outro("fantasia", c.Valor("fantasia").trimmed()))
    return Recusa(u + ", Existe cliente com esse nome fantasia !!!", {}, "fantasia");
  // 7-8. Legal name before fantasia.
  if (Vazio(c, "nome")) return Recusa(u + ", Razão Social do cliente não pode ficar em branco. Verifique.", {}, "nome");
  if (Vazio(c, "fantasia"))
    return Recusa(u + ", nome fantasia do cliente não pode ficar em branco. Verifique !!!", {}, "fantasia");
  // CPF and CNPJ check digits and repeats (the fields' own checks, again:
  // a row is never stored with a wrong number).
  if (auto r = ChecarCpf(c, o, q, apelido, perguntar)) return r;
  if (auto r = ChecarCnpj(c, o, q, apelido, perguntar)) return r;
  // Must come before the tests of `cgc` below: a mask without digits would otherwise count as
  // filled and switch on the rules meant for customers with a CNPJ.
  c.Definir("cgc", NormalizarCnpj(c.Valor("cgc")));
  // 9. Mandatory fields of a Brazilian customer in a Brazilian installation.
  if (!o.PaginaMelvora && o.PaisInstalacao == QLatin1String("BRASIL")) {
    // With this option off a blank country passes, and the mandatory fields below are then
    // skipped, since they require the country to read BRASIL.
    if (o.Ativa("ClientePaisObriga") && Vazio(c, "pais"))
      return Recusa(u + ", país não pode ficar em branco, você pode definir na configuração se este campo deve ser "
                        "obrigatório !!!",
                    "Endereço", "pais");
    if (c.Valor("pais").trimmed().toUpper() == QLatin1String("BRASIL")) {
      // Either number satisfies both options: a customer with a CNPJ is not asked for a CPF, nor
      // the other way round. When both are blank and both options are on, the CPF is the one
      // named.
      if (SoDigitos(c.Valor("cpf")).toULongLong() == 0 && SoDigitos(c.Valor("cgc")).toULongLong() == 0) {
        if (o.Ativa("ClienteCpfObriga"))
          return Recusa(u + ", CPF não pode ficar em branco, você pode definir na configuração se este campo deve "
                            "ser Obrigatório !!!",
                        "Dados Complementares", "cpf");
        if (o.Ativa("ClienteCnpjObriga"))
          return Recusa(u + ", CNPJ não pode ficar em Branco," + kAvisoObriga, "Dados Complementares", "cgc");
      }
      // One mandatory field: its column, the option that demands it, the middle of the message and
      // the page to open. A null `texto` selects the separately worded message for the city.
      struct Obriga { const char *campo, *opcao, *texto, *pagina; };
      static const Obriga tabela[] = {
          {"endereco", "ClienteEnderecoObriga", ", Endereço não pode ficar em Branco,", "Endereço"},
          {"codigo", "clientecodigoobriga", ", Código não pode ficar em Branco,", "Dados Complementares"},
          {"bairro", "ClienteBairroObriga", ", Bairro não pode ficar em Branco,", "Endereço"},
          {"vendedor", "clientevendedorobriga", ", Vendedor não pode ficar em Branco,", "Dados Complementares"},
          {"cidade", "clientecidadeobriga", nullptr, "Endereço"},
          {"estado", "clienteestadoobriga", ", Estado não pode ficar em Branco,", "Endereço"},
          {"indicacao", "clienteindicacaoobriga", ", Indicação não pode ficar em Branco,", "Condições Comerciais"},
          {"ciente", "clienteorigemindicacaoobriga", ", Origem de Indicação não pode ficar em Branco,",
           "Dados Complementares"},
          {"atividade", "clienteatividadeobriga", ", Atividade não pode ficar em Branco,", ""},
      };
      // The table's order is the order of the refusals: with both endereco and bairro blank and
      // demanded, only endereco is reported. Option keys may differ in case, because `Ativa`
      // ignores it.
      for (const Obriga& ob : tabela) {
        if (!Vazio(c, ob.campo) || !o.Ativa(QLatin1String(ob.opcao))) continue;
        const QString texto = ob.texto ? u + QString::fromUtf8(ob.texto) + kAvisoObriga
                                       : u + ", Cidade não pode ficar em Branco, você pode definir na configuração "
                                             "se este campo deve ser obrigatório !!!";
        return Recusa(texto, QString::fromUtf8(ob.pagina), QLatin1String(ob.campo));
      }
    }
  }
  // 10. Price table.
  if (!Vazio(c, "tabelapreco") && q.TabelaPrecoExiste && !q.TabelaPrecoExiste(c.Valor("tabelapreco").trimmed()))
    return Recusa(u + ", código de tabela de preço de estoque não encontrada !!!", "Condições Comerciais",
                  "tabelapreco");
  // 11-15.
  const bool comCnpj = !Vazio(c, "cgc");
  // The two names are compared exactly as typed, so a difference in case or spacing is enough to
  // pass.
  if (comCnpj && o.Ativa("clienterazaosocialobriga") && c.Valor("fantasia") == c.Valor("nome"))
    return Recusa(u + ", nome Fantasia não pode ser igual ao Razão Social.", {}, "nome");
  if (Vazio(c, "cep") && o.Ativa("clientecepobriga"))
    return Recusa(u + ", CEP não pode ficar em Branco.", "Endereço", "cep");
  if (Vazio(c, "inscricaoestadual") && comCnpj && o.Ativa("clienteinscricaoestadualobriga"))
    return Recusa(u + ", Inscrição Estadual não pode ficar em Branco.", "Dados Complementares", "inscricaoestadual");
  // The state registration of a Brazilian customer, checked against its UF
  // (a blank UF is asked for first).
  const QString paisCliente = c.Valor("pais").trimmed().toUpper();
  // A blank country counts as Brazilian here, unlike in the mandatory fields above, where it has
  // to be written out.
  if (o.PaisInstalacao == QLatin1String("BRASIL") && (paisCliente.isEmpty() || paisCliente == QLatin1String("BRASIL"))) {
    // An empty result means the registration is accepted. Any other text is the end of a message
    // that the nickname begins, and a blank UF sends the user to that field instead of the
    // registration.
    const QString erro = RecusaInscricaoEstadual(c.Valor("inscricaoestadual"), c.Valor("uf"));
    if (!erro.isEmpty())
      return Vazio(c, "uf") ? Recusa(u + erro, "Endereço", "uf")
                            : Recusa(u + erro, "Dados Complementares", "inscricaoestadual");
  }
  if (Vazio(c, "foneresidencial") && o.Ativa("clientetelefoneresidencialobriga"))
    return Recusa(u + ", Telefone Residêncial não pode ficar em Branco.", "Dados Complementares", "foneresidencial");
  if (Vazio(c, "fonecomercial") && comCnpj && o.Ativa("clientetelefonecomercialobriga"))
    return Recusa(u + ", Telefone Comercial não pode ficar em Branco.", "Dados Complementares", "fonecomercial");
  // 16-17. E-mail.
  const QString email = c.Valor("email").trimmed();
  // Three separate paths: a filled e-mail is checked, a blank one is refused when mandatory, and
  // the alert is raised only when it is blank but not mandatory.
  if (!email.isEmpty()) {
    // The hub's text check shows its own message.
    if (q.EmailValido && !q.EmailValido(email)) return Recusa(QString(), "Endereço", "email");
    if (!o.PermiteEmailIgual) {
      if (const auto dono = outro("email", email))
        return Recusa(u + ", cliente [" + *dono + "] já tem esse email cadastrado e não é permitido repetir email na "
                          "configuração !!!",
                      "Endereço", "email");
    }
  } else if (o.Ativa("clienteemailobriga")) {
    return Recusa(u + ", O email não pode ficar em branco," + kAvisoObriga, "Endereço", "email", "ERRO");
  } else if (o.Ativa("clientealertaemail")) {
    // Here "SIM" stops the save, the reverse of the CPF and CNPJ questions: the user has agreed to
    // fill in the e-mail and is taken to the field. Any other answer lets the save go on.
    if (perguntaSim(Recusa(u + ", O email está em branco, precisamos dessa informação, gostaria de preencher ?",
                           "Endereço", "email")))
      return Recusa(QString(), "Endereço", "email");
  }
  // 18. Price tier; "0" stored empty.
  const auto preco = NormalizarPreco(c.Valor("preco"));
  if (!preco)
    return Recusa(u + ", Tipo de Preço do Cliente só pode ser (0,1,2,3 ou 4) !!!", "Condições Comerciais", "preco");
  // Replaces "0" with an empty text, so both ways of saying "no tier" are stored alike.
  c.Definir("preco", *preco);
  // Due day (the field's own check).
  if (!VencimentoValido(c.Valor("vencimento")))
    return Recusa(u + ", dia do vencimento não pode ser menor ou igual a Zero e não pode ser maior que 31, coloque "
                      "branco se quizer anular o campo !!!",
                  "Condições Comerciais", "vencimento", "ERRO");
  // 19-21.
  if (!Vazio(c, "atividade") && q.AtividadeExiste && !q.AtividadeExiste(c.Valor("atividade").trimmed()))
    return Recusa(u + ", Atividade não Cadastrado na Tabela de Atividade.", {}, "atividade");
  if (Vazio(c, "planosaude") && o.Ativa("clienteconvenioobriga"))
    return Recusa(u + ", o Plano de Saúde deve ser Preenchido. Verifique !!!," + kAvisoObriga, "Clínica",
                  "planosaude");
  if (Vazio(c, "dentista") && o.Ativa("clientedoutorobriga"))
    return Recusa(u + ", o Dentista / Médico deve ser Preenchido. Verifique !!!," + kAvisoObriga, "Clínica",
                  "dentista");
  // 22. Code unique (the row's own excluded).
  const QString codigo = NormalizarCodigo(c.Valor("codigo"));
  // Written before the uniqueness test so that what is compared is what will be stored: "12" then
  // meets an existing "0000000012". If the code is refused, the row already holds the padded form.
  c.Definir("codigo", codigo);
  if (!codigo.isEmpty() && outro("codigo", codigo))
    return Recusa(u + ", código já Cadastrado !!!", "Dados Complementares", "codigo", "ERRO");
  // 23. Derived values.
  if (!Vazio(c, "nascimento")) c.Definir("aniversario", Aniversario(c.Valor("nascimento")));
  // A birth date that cannot be read has emptied aniversario by now, while a blank one has left it
  // as it was.
  return std::nullopt;
}

// The "N" already satisfies the flag test in `ChecarContato`, but the name is left blank, so a new
// contact is refused until one is given.
TLinhaCadastro NovoContato(const QString& fantasia) {
  TLinhaCadastro c;
  c.Definir("fantasia", fantasia);
  c.Definir("msg", "N");
  return c;
}

std::optional<TRecusa> ChecarContato(const TLinhaCadastro& c, const QString& u,
                                     const std::function<bool(const QString&)>& emailValido) {
  // Case is ignored for the test only: the contact is const, so an "s" passes and stays an "s" in
  // the row. A blank flag is refused.
  const QString msg = c.Valor("msg").trimmed().toUpper();
  if (msg != QLatin1String("S") && msg != QLatin1String("N"))
    return Recusa(u + ", campo só pode ser (S=Sim) ou (N=Não) !!!", {}, "msg");
  // A blank e-mail is handed to the check as well, whereas the customer's own e-mail is checked
  // only when filled.
  if (emailValido && !emailValido(c.Valor("email").trimmed())) return Recusa(QString(), {}, "email");
  if (c.Vazio("contato")) return Recusa(u + " nome do contato nao pode ficar em branco !!!", {}, "contato");
  return std::nullopt;
}

QString RotulosTitulos(const QStringList& tipos) {
  static const QMap<QString, QString> rotulos{
      {"1", "(Contas a Pagar)"},    {"2", "(Contas a Receber)"},  {"3", "(Contas Pagas)"},
      {"4", "(Contas Recebidas)"},  {"5", "(Comissões a Pagar)"}, {"6", "(Comissões Pagas)"},
      {"8", "(Títulos Perdidos)"},
  };
  QString r;
  QStringList vistos;
  for (const QString& t : tipos) {
    const QString k = t.trimmed();
    // Kinds without a label are skipped without notice, so the result can be empty even for a list
    // that is not. The kinds 2, 9, 2, 1 give "(Contas a Receber)(Contas a Pagar)".
    if (!rotulos.contains(k) || vistos.contains(k)) continue;
    vistos << k;
    r += rotulos.value(k);
  }
  return r;
}

// Both lists are built on the first call, whatever the flag, and live until the program ends, so
// callers can keep the reference.
const std::vector<TPassoCascata>& PassosCascata(bool contrato) {
  static const QStringList excetoVenda{"2", "9", "4", "8"};
  // The position in the list sets the order, not the counters in the notices, which are fixed text
  // and partly repeat. The step with an empty guard and notice renames the customer where other
  // rows of `cliente` name it as their matriz. An update with both kind lists empty applies to
  // rows of every kind.
  static const std::vector<TPassoCascata> base{
      {"recpag", "[ 1 / 17 ] Alterando Cliente no Financeiro. Aguarde um Instante !!!",
       {{"recpag", "cliente", {"2", "4", "8"}, {}}}},
      {"hstconta", "[ 2 / 17 ] Alterando Cliente no Histórico do Financeiro. Aguarde um Instante !!!",
       {{"hstconta", "cliente", {"2", "4"}, {}}}},
      {"venda", "[ 3 / 17 ] Alterando Cliente em Vendas. Aguarde um Instante !!!",
       {{"venda", "cliente", {}, excetoVenda}}},
      {"os", "[ 4 / 17 ] Alterando Cliente em Ordem de Servico. Aguarde um Instante !!!", {{"os", "cliente", {}, {}}}},
      {"clientefidelidade", "[ 5 / 15 ] Alterando Cliente bônus fidelidade. Aguarde um Instante !!!",
       {{"clientefidelidade", "fantasia", {}, {}}}},
      {"radiog", "[ 5 / 15 ] Alterando Cliente no Dental Varnel. Aguarde um Instante !!!",
       {{"radiog", "cliente", {}, {}}, {"fotorad", "cliente", {}, {}}, {"segunda", "paciente", {}, {}},
        {"terca", "paciente", {}, {}}, {"quarta", "paciente", {}, {}}, {"quinta", "paciente", {}, {}},
        {"sexta", "paciente", {}, {}}, {"sabado", "paciente", {}, {}}, {"domingo", "paciente", {}, {}}}},
      {"producao", "[ 6 / 15 ] Alterando Cliente em Produção. Aguarde um Instante !!!",
       {{"producao", "cliente", {}, {}}}},
      {"prodhst", "[ 7 / 15 ] Alterando Cliente em Histórico de Produção. Aguarde um Instante !!!",
       {{"prodhst", "cliente", {}, {}}}},
      {"veiculos", "[ 8 / 15 ] Alterando Veículos em Ordem de Servico. Aguarde um Instante !!!",
       {{"veiculos", "cliente", {}, {}}}},
      {"movihst", "[ 9 / 15 ] Alterando Cilente em Histórico de Movimento. Aguarde um Instante !!!",
       {{"movihst", "cliente", {}, excetoVenda}}},
      {"oshst", "[ 10 / 15 ] Alterando Cliente em Histórico Ordem de Servico. Aguarde um Instante !!!",
       {{"oshst", "cliente", {}, {}}}},
      {"", "", {{"cliente", "matriz", {}, {}}}},
      {"contat", "[ 11 / 15 ] Alterando Cliente em Contato Comercial. Aguarde um Instante !!!",
       {{"contat", "Fantasia", {}, {}}}},
      {"clidesc", "[ 12 / 15 ] Alterando Cliente em Tabela de Preço no Cinelor. Aguarde um Instante !!!",
       {{"clidesc", "fantasia", {}, {}}, {"creditos", "fantasia", {}, {}}}},
      {"moviment", "[ 12 / 15 ] Alterando Cliente em Lume Negro. Aguarde um Instante !!!",
       {{"moviment", "Cliente", {}, {}}, {"preco", "Cliente", {}, {}}}},
      {"vendedor", "[ 15 / 15 ] Alterando Cliente em Vendedor. Aguarde um Instante !!!",
       {{"vendedor", "Cliente", {}, {}}}},
  };
  // Copies the base steps and appends the contract tables, so a step added to the base list shows
  // up in both. The notices of the added steps count from 1 to 4.
  static const std::vector<TPassoCascata> comContrato = [] {
    std::vector<TPassoCascata> v = base;
    int n = 1;
    for (const char* t : {"software", "atendcli", "concluid", "clicont"})
      v.push_back({QLatin1String(t), QStringLiteral("[ Varnel %1 / 6 ] Aguarde um Instante !!!").arg(n++),
                   {{QLatin1String(t), "cliente", {}, {}}}});
    return v;
  }();
  return contrato ? comContrato : base;
}

QString TermosAniversario(const QString& inicio, const QString& fim) {
  // A space is taken as a place not yet filled in, as in "1 /05", so a half-typed range gives no
  // terms instead of a wrong range.
  if (inicio.contains(QLatin1Char(' ')) || fim.contains(QLatin1Char(' ')) || inicio.size() < 5 || fim.size() < 5)
    return QString();
  bool ok[4];
  // The day is read from the first two characters and the month from the last two; whatever stands
  // between them is not looked at.
  const int diaIni = inicio.left(2).toInt(&ok[0]), mesIni = inicio.right(2).toInt(&ok[1]);
  const int diaFim = fim.left(2).toInt(&ok[2]), mesFim = fim.right(2).toInt(&ok[3]);
  for (bool b : ok)
    if (!b) return QString();
  if (mesIni < 1 || mesIni > 12 || mesFim < 1 || mesFim > 12) return QString();
  // Months from the first to the last, over the year end when the last comes first.
  QList<int> meses;
  // From 28/12 to 03/01 the months are 12 and 1, as 12 % 12 + 1 is 1. From 20/05 to 10/05 the
  // first pass must not stop, because the end day comes before the start day, so the loop goes
  // round the year and lists May twice, 13 entries in all.
  for (int m = mesIni;; m = m % 12 + 1) {
    meses << m;
    if (m == mesFim && (meses.size() > 1 || mesFim != mesIni || diaFim >= diaIni)) break;
    if (meses.size() > 12) break;
  }
  QStringList termos;
  for (int i = 0; i < meses.size(); ++i) {
    // Only the first month starts at the given day and only the last ends at one. Every other
    // month runs from 1 to 31, which yields terms such as 31/02 that `Aniversario` never produces.
    // 28/12 to 03/01 gives 4 + 3 = 7 terms.
    const int de = i == 0 ? diaIni : 1;
    const int ate = i == meses.size() - 1 ? diaFim : 31;
    for (int d = de; d <= ate; ++d)
      termos << QStringLiteral("Aniversario='%1/%2'").arg(d, 2, 10, QLatin1Char('0')).arg(meses[i], 2, 10,
                                                                                              QLatin1Char('0'));
  }
  return termos.join(QStringLiteral(" or "));
}

// Each filled field adds one condition, joined by "and", and its value goes into `Valores` under a
// numbered name. Fantasia "JO" with Uf "SP" gives "Fantasia like concat(:f1,'%') and UF=:f2". The
// filter is taken by value because its flags are changed here.
TClausula MontarFiltro(TFiltroCliente f) {
  TClausula c;
  // Both boxes ticked mean no restriction. Adding both conditions would ask for a CGC that is
  // empty and not empty at once and find nobody.
  if (f.PessoaFisica && f.PessoaJuridica) f.PessoaFisica = f.PessoaJuridica = false;
  int n = 0;
  const auto juntar = [&c](const QString& condicao) {
    if (!c.Sql.isEmpty()) c.Sql += QStringLiteral(" and ");
    c.Sql += condicao;
  };
  // Every call uses up a number and stores a value, so it must be called once for each value, not
  // once for each place where the placeholder appears.
  const auto valor = [&c, &n](const QString& v) {
    const QString nome = QStringLiteral("f%1").arg(++n);
    c.Valores[nome] = v;
    return QLatin1Char(':') + nome;
  };
  // `tipo` picks the comparison: 'p' begins with, 's' ends with, 'e' equals, 'f' contained in
  // either phone. The phone's column is empty because its case names both columns itself.
  struct Campo { const QString* v; const char* coluna; char tipo; QString rotulo; };
  const Campo campos[] = {
      {&f.Fantasia, "Fantasia", 'p', "Nome"},        {&f.Razao, "nome", 'p', "Nome"},
      {&f.TipoCliente, "TipoCli", 'p', "Tipo Cliente"}, {&f.Contato, "apelido", 'p', "Contato"},
      {&f.Cpf, "Cpf", 'p', "CPF"},                   {&f.PlanoSaude, "PlanoSaude", 'p', "Plano"},
      {&f.Zona, "Zona", 'p', "Zona"},                {&f.Codigo, "Codigo", 's', "Codigo"},
      {&f.Extra1, "Extra1", 'p', f.RotuloExtra1},    {&f.Extra2, "Extra2", 'p', f.RotuloExtra2},
      {&f.Empresa, "Empresa", 'p', "Empresa"},       {&f.Telefone, "", 'f', "FoneCom"},
      {&f.Cgc, "CGC", 'p', "CGC"},                   {&f.Bairro, "Bairro", 'p', "Bairro"},
      {&f.Email, "Email", 'p', "Email"},             {&f.Vendedor, "Vendedor", 'p', "Vendedor"},
      {&f.Indicador, "Indicacao", 'p', "Indicador"}, {&f.Midia, "ciente", 'p', "Mídia Indica"},
      {&f.Atividade, "Atividade", 'p', "Atividade"}, {&f.Cidade, "Cidade", 'p', "Cidade"},
      {&f.Uf, "UF", 'e', "UF"},
  };
  for (const Campo& k : campos) {
    const QString v = k.v->trimmed();
    if (v.isEmpty()) continue;
    const QString col = QLatin1String(k.coluna);
    switch (k.tipo) {
      case 'p': juntar(col + " like concat(" + valor(v) + ",'%')"); break;
      // Codes are matched at the end because digit codes are stored padded with zeros: typing 12
      // finds "0000000012", which a match at the start would miss.
      case 's': juntar(col + " like concat('%'," + valor(v) + ")"); break;
      case 'e': juntar(col + "=" + valor(v)); break;
      case 'f': {
        // One placeholder serves both phone columns, so the value is bound only once.
        const QString a = valor(v);
        juntar("(FoneComercial like concat('%'," + a + ",'%') or FoneResidencial like concat('%'," + a + ",'%'))");
        break;
      }
    }
    c.Descricao += "(" + k.rotulo + "=" + v + ")";
  }
  if (f.PessoaFisica) {
    juntar(QStringLiteral("CGC=''"));
    c.Descricao += QStringLiteral("(Pessoa Física)");
  }
  if (f.PessoaJuridica) {
    juntar(QStringLiteral("CGC<>''"));
    c.Descricao += QStringLiteral("(Pessoa Jurídica)");
  }
  // A date that is incomplete or does not exist is left out of the filter without an error. The
  // typed form goes into the description, while the bound value is year first.
  const auto data = [&](const QString& texto, const char* op, const char* rotulo) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid() || texto.left(2).toInt() <= 0) return;
    juntar(QStringLiteral("ClienteDesde") + QLatin1String(op) + valor(d.toString(QStringLiteral("yyyy-MM-dd"))));
    c.Descricao += "(" + QLatin1String(rotulo) + texto.trimmed() + ")";
  };
  data(f.DataInicio, ">=", "Desde>=");
  data(f.DataFim, "<=", "Desde<=");
  // The birthday terms are joined by "or", so they need their own parentheses; without them a
  // matching birthday would bypass the other conditions. They are literals built from parsed
  // numbers and add nothing to `Valores`.
  const QString termos = TermosAniversario(f.AniversarioInicio, f.AniversarioFim);
  if (!termos.isEmpty()) c.Sql += (c.Sql.isEmpty() ? QStringLiteral("(") : QStringLiteral(" and (")) + termos + ")";
  // A freshly cloned customer always shows.
  if (!c.Sql.isEmpty()) c.Sql += " or (fantasia='" + kClonePendente + "')";
  // The pending-clone term stands outside the "and" chain and therefore applies whatever the other
  // conditions say. Code that adds conditions to this text must put all of it in parentheses
  // first. With no filter the text stays empty and `Vazia` is true.
  return c;
}

// Captions must match exactly, accents and case included. The phone caption gives two columns
// separated by a comma, and both ends of a date range lead to the same column.
QString ColunasDoRotulo(const QString& rotulo) {
  static const QMap<QString, QString> mapa{
      {"Nome Fantasia", "fantasia"},   {"Razão Social", "nome"},     {"Cidade", "cidade"},
      {"Tipo do Cliente", "tipocli"},  {"CPF", "cpf"},               {"Sigla do Estado", "uf"},
      {"Vendedor", "vendedor"},        {"C.N.P.J.", "cgc"},          {"Atividade", "atividade"},
      {"Bairro", "bairro"},            {"Extra 1", "extra1"},        {"Extra 2", "extra2"},
      {"Email", "email"},              {"Empresa", "empresa"},       {"Código", "codigo"},
      {"Indicação", "indicacao"},      {"Contato", "indicacao"},     {"Mídia indicação", "ciente"},
      {"Zona", "zona"},                {"Fone comer/residencial", "fonecomercial,foneresidencial"},
      {"Plano Saúde", "planosaude"},   {"Dia/Mês Início", "Nascimento"}, {"Dia/Mês Fim", "Nascimento"},
      {"Data Início", "clientedesde"}, {"Data Fim", "clientedesde"},
  };
  return mapa.value(rotulo);
}

QString TituloLista(int total, bool comFiltro) {
  // Exactly 100 customers still get the plain caption; the notice starts at 101. The message
  // spells out 100 itself, so a change of `kLimiteLista` has to be made in this text too.
  if (!comFiltro && total > kLimiteLista)
    return QString::number(total) + QStringLiteral(" Cliente(s) Mostrado apenas 100 - Use Filtro");
  return QString::number(total) + QStringLiteral(" Cliente(s)");
}

}  // namespace RegrasCliente
