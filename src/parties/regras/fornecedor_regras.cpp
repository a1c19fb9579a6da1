/*
 * Decides whether a supplier row or a rating may be saved, and builds the condition of the
 * supplier list. A check answers with an empty optional to let the work go on, or with a refusal
 * that names the text, the tab and the field. ChecarGravacao is the main path: it first rewrites
 * the row in place, then runs the checks on the rewritten values, so the row to store is the one
 * it leaves behind. Lookups come in as functions, and an unset one skips its check. The column
 * lists are lower-case constants built on first use.
 */
#include "parties/regras/fornecedor_regras.h"

#include "nfe/regras/nfe_checagens.h"
#include "parties/regras/cliente_regras.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"

namespace RegrasFornecedor {

namespace {

// Masked and plain documents are both reduced to their digits here, so a mask with nothing typed
// in it counts as blank in the checks below.
QString Digitos(const QString& texto) { return RegrasCliente::SoDigitos(texto); }

// A "dd/mm" text as "mmdd"; empty when incomplete.
QString MesDia(const QString& texto) {
  // Both numbers are padded to two digits, month first, so that comparing the texts compares the
  // dates: "5/3" gives "0305" and "20/12" gives "1220". The day is tested against 31 whatever the
  // month. An empty result makes MontarFiltro leave the foundation range out.
  const QStringList p = texto.trimmed().split(QLatin1Char('/'));
  if (p.size() != 2) return QString();
  bool okD = false, okM = false;
  const int d = p[0].toInt(&okD), m = p[1].toInt(&okM);
  if (!okD || !okM || d < 1 || d > 31 || m < 1 || m > 12) return QString();
  return QStringLiteral("%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}
}  // namespace

const QStringList& Colunas() {
  static const QStringList lista = ListaDeColunas(
      "fantasia,nome,empresa,contato,tipocli,historico,cpf,cgc,inscricaoestadual,inatividade,fundacao,endereco,"
      "logradouro,numero,bairro,cidade,uf,estado,pais,cep,foneresidencial,fonecomercial,fax,email,"
      "emailconfirmadoquem,emailconfirmadoquando,clientedesde,atividade,diaspagar1,diaspagar2,diaspagar3,"
      "diaspagar4,diaspagar5,diaspagar6,desconto,ccustop,ccustos,dadosbancarios,inclusao,suframa,"
      "codigoparticipante");
  return lista;
}

// The lists hold lower-case names, so the argument is lowered before the search and "CGC" finds
// "cgc". The type tests below work the same way.
bool ColunaConhecida(const QString& coluna) { return Colunas().contains(coluna.toLower()); }

bool ColunaData(const QString& coluna) {
  static const QStringList lista = ListaDeColunas("inatividade,fundacao,clientedesde");
  return lista.contains(coluna.toLower());
}

bool ColunaDataHora(const QString& coluna) {
  // Supplier and rating columns share this list, as they do in ColunaNumero, so one test serves
  // both kinds of row. A date-only column belongs in ColunaData instead.
  static const QStringList lista = ListaDeColunas("emailconfirmadoquando,inclusao,ocorrenciaquando,registradoquando");
  return lista.contains(coluna.toLower());
}

bool ColunaNumero(const QString& coluna) {
  static const QStringList lista =
      ListaDeColunas("diaspagar1,diaspagar2,diaspagar3,diaspagar4,diaspagar5,diaspagar6,desconto,registro,pontuacao");
  return lista.contains(coluna.toLower());
}

const QStringList& ColunasContato() {
  static const QStringList lista = ListaDeColunas("registro,cargo,contato,aniversario,telefone,email,endereco,bairro,cep");
  return lista;
}

const QStringList& ColunasAvaliacao() {
  static const QStringList lista =
      ListaDeColunas("registro,ocorrenciaquando,ocorrenciaquem,registradoquando,registroquem,descricao,pontuacao");
  return lista;
}

TLinhaCadastro NovoFornecedor(const QString& empresa, const QString& estado, const QString& nome) {
  // Recno keeps its default 0, which marks the row as not stored yet. The one name given fills
  // both the trade name and the legal name.
  TLinhaCadastro f;
  f.Definir("tipocli", "BOM");
  f.Definir("estado", estado);
  f.Definir("empresa", empresa);
  f.Definir("fantasia", nome);
  f.Definir("nome", nome);
  return f;
}

// The trim comes last because removing a character can leave a space at an end: "' ACME" becomes "
// ACME" and then "ACME".
QString TextoSemSql(const QString& texto) { return RotinasTexto::RetirarCaracteresSql(texto).trimmed(); }

std::optional<TRecusaCadastro> ChecarCnpjDigitado(const QString& cnpj, const QString& pais, const QString& u) {
  const QString t = cnpj.trimmed();
  // A field without digits counts as not filled in and passes; requiring a CNPJ is not this
  // check's task.
  if (t.isEmpty() || t.startsWith(QLatin1Char('/')) || Digitos(t).isEmpty()) return std::nullopt;
  if (pais.trimmed().toUpper() != QLatin1String("BRASIL")) return std::nullopt;
  if (!RotinasValidacao::ValidaCnpj(t))
    return RecusaCadastro(u + ", Dígito Verificador do CNPJ Incorreto. Verifique !!!", QStringLiteral("Fiscal"), "cgc");
  return std::nullopt;
}

std::optional<TRecusaCadastro> ChecarCpfDigitado(const TLinhaCadastro& f, const QString& pais,
                                                 const TConsultasFornecedor& q, const QString& u) {
  const QString cpf = f.Valor("cpf").trimmed();
  // No digits, or eight leading zeros, count as no CPF: "123.456.789-09" gives 12345678 and goes
  // on to the check digits, while an empty mask gives 0 and passes.
  if (Digitos(cpf).left(8).toLongLong() <= 0 || pais.trimmed().toUpper() != QLatin1String("BRASIL"))
    return std::nullopt;
  if (!RotinasValidacao::ValidaCpf(cpf))
    return RecusaCadastro(u + ", Dígito Verificador do CPF Incorreto. Verifique !!!", QStringLiteral("Fiscal"), "cpf");
  // The lookup runs only once the check digits are right. A repeated CPF is refused outright with
  // the type "ERRO", unlike a repeated CNPJ, which ChecarGravacao lets the user confirm.
  if (q.DocumentoDeOutro) {
    if (const auto outro = q.DocumentoDeOutro("cpf", cpf, f.Valor("fantasia"), f.Valor("nome")))
      return RecusaCadastro(u + ", CPF de Número [ " + cpf + " ] já existe para o Cliente [ " + outro->value(0) +
                        " ] impossível duplicar !!!",
                    QStringLiteral("Fiscal"), "cpf", QStringLiteral("ERRO"));
  }
  return std::nullopt;
}

bool CodigoParticipanteValido(const QString& codigo) {
  const QString t = codigo.trimmed();
  if (t.isEmpty()) return true;
  bool ok = false;
  // The conversion fails on letters, on a fraction and on a number too large for 64 bits, so "12"
  // passes while "1a", "0" and "-3" do not.
  const qint64 n = t.toLongLong(&ok);
  return ok && n > 0;
}

// Two kinds of refusal meet here. Pending ones are gathered and the checks go on; stopping ones
// return at once. The order matters, since later steps read what earlier ones wrote: the names
// after cleaning, and the UF after the state lookup. The row stays changed even when the save is
// refused.
std::optional<TRecusaCadastro> ChecarGravacao(TLinhaCadastro& f, const TOpcoesFornecedor& o,
                                              const TConsultasFornecedor& q, const QString& u,
                                              const std::function<QString(const QString&)>& perguntar) {
  for (const char* c : {"empresa", "fantasia", "nome", "atividade"})
    f.Definir(QLatin1String(c), TextoSemSql(f.Valor(QLatin1String(c))));
  // With fantasia "ACME" and no legal name, nome becomes "ACME". A legal name still blank below
  // therefore means that both are blank, and the else there keeps that to one message.
  if (f.Vazio("nome")) f.Definir("nome", f.Valor("fantasia"));
  // Every pending fault is told in one message, one line each, so the
  // user corrects them all before saving again; the focus goes to the
  // first.
  std::optional<TRecusaCadastro> pendente;
  // Only the text grows. Page, field and type stay those of the first refusal, so a blank company
  // followed by a blank state gives two lines of text and the focus on "empresa".
  const auto pendencia = [&pendente](const TRecusaCadastro& r) {
    if (!pendente)
      pendente = r;
    else
      pendente->Texto += kNl + r.Texto;
  };
  // A check that stops at once tells the faults pending before it as well.
  const auto parar = [&pendente](TRecusaCadastro r) {
    // The type stays that of the check that stopped, so a repeated CPF still shows as "ERRO" after
    // pending lines. A refusal with an empty text is returned as it came.
    if (pendente && !r.Texto.isEmpty()) {
      r.Texto = pendente->Texto + kNl + r.Texto;
      r.Pagina = pendente->Pagina;
      r.Campo = pendente->Campo;
    }
    return r;
  };
  // Read after the cleaning above, so the group's list is compared with the text that will be
  // stored.
  const QString empresa = f.Valor("empresa");
  // 2. The company, in a group of companies.
  if (o.MultiEmpresa) {
    if (empresa.isEmpty())
      pendencia(RecusaCadastro("Empresa não Pode Ficar em branco, você está em ambiente Multi-Empresa !!!", {}, "empresa"));
    else if (!o.EmpresasVisiveis.contains(empresa, Qt::CaseInsensitive))
      pendencia(RecusaCadastro("Nome da Empresa não Cadastrado na Tabela de Grupo de Empresas !!!", {}, "empresa"));
  }
  // 4. Names (apostrophes are removed from the stored texts above).
  if (f.Vazio("nome"))
    pendencia(RecusaCadastro(u + ", a Razão Social do Fornecedor não pode Ficar em Branco. Verifique.", {}, "nome"));
  else if (f.Vazio("fantasia"))
    pendencia(RecusaCadastro(u + ", o nome Fantasia do Fornecedor não pode Ficar em Branco. Verifique.", {}, "fantasia"));
  // 5. A trade name held by another supplier stops at once.
  if (!f.Vazio("fantasia") && q.FantasiaDeOutro && q.FantasiaDeOutro(f.Valor("fantasia"), f.Recno))
    return parar(RecusaCadastro(u + ", fornecedor já cadastrado, verifique !!!", {}, "fantasia"));
  // 6. Activity of the table.
  if (!f.Vazio("atividade") && q.AtividadeExiste && !q.AtividadeExiste(f.Valor("atividade")))
    return parar(RecusaCadastro(u + ", atividade não cadastrada, verifique !!!", {}, "atividade"));
  // 7-8. Options.
  if (o.FoneComercialObriga && f.Vazio("fonecomercial"))
    return parar(RecusaCadastro(u + ", obrigatório preencher o Telefone Comercial. Verifique.",
                                QStringLiteral("Complemento"), "fonecomercial"));
  if (o.ContatoObriga && f.Vazio("contato"))
    return parar(RecusaCadastro(u + ", obrigatório preencher o nome do contato. Verifique.", {}, "contato"));
  // 9. E-mail format (the check shows its own message).
  if (!f.Vazio("email") && !RotinasValidacao::ValidarEmail(f.Valor("email").trimmed()))
    return RecusaCadastro(QString(), QStringLiteral("Complemento"), "email");
  // The CPF (the field's own check, run again on the row saved).
  if (auto r = ChecarCpfDigitado(f, o.Pais, q, u)) return parar(*r);
  // 10. CNPJ check digits (whatever the country) and a repeated CNPJ.
  const QString cgc = f.Valor("cgc").trimmed();
  // Digits are required here because a CNPJ field holding only its mask is not empty text. The
  // else branch then stores such a field as blank.
  if (!cgc.isEmpty() && !Digitos(cgc).isEmpty()) {
    if (!RotinasValidacao::ValidaCnpj(cgc)) {
      pendencia(RecusaCadastro(QStringLiteral("Dígito Verificador do CGC Incorreto. Verifique !!!"), QStringLiteral("Fiscal"),
                        "cgc"));
    } else if (q.DocumentoDeOutro) {
      // The duplicate search is made only for a CNPJ with correct check digits.
      if (const auto outro = q.DocumentoDeOutro("cgc", cgc, f.Valor("fantasia"), f.Valor("nome"))) {
        const QString pergunta = u + ", CNPJ de Número [ " + cgc + " ] já existe para o Fornecedor [" +
                                 outro->value(0) + " - " + outro->value(1) + "] deseja realmente duplicar ?";
        // Any answer but "SIM" stops the save, and so does having no function to ask with. The
        // refusal has no text because the user has already seen the question; it only moves the
        // focus.
        if (!perguntar || perguntar(pergunta) != QLatin1String("SIM"))
          return RecusaCadastro(QString(), QStringLiteral("Fiscal"), "cgc");
      }
    }
  } else {
    f.Definir("cgc", QString());
  }
  // 11. The state, for the ICMS.
  if (!f.Vazio("estado")) {
    // The UF must be settled before the state registration is checked against it. An unknown state
    // gives an empty code, and the UF already in the row is kept.
    if (q.UfDoEstado) {
      const QString uf = q.UfDoEstado(f.Valor("estado").trimmed());
      if (!uf.isEmpty()) f.Definir("uf", uf);
    }
  } else {
    pendencia(RecusaCadastro(u + ", o Estado do Fornecedor deve ser Preenchido Para Tributação de ICMS. Verifique !!!",
                      QStringLiteral("Complemento"), "estado"));
  }
  // 12. The state registration of a Brazilian supplier, against its UF
  // (with no state at all, the state's own line above asks for it).
  const QString pais = f.Valor("pais").trimmed().toUpper();
  // A supplier with no country counts as Brazilian. The option is compared exactly as given, while
  // the supplier's country is trimmed and upper-cased first.
  if (o.Pais == QLatin1String("BRASIL") && (pais.isEmpty() || pais == QLatin1String("BRASIL")) &&
      !(f.Vazio("estado") && f.Vazio("uf"))) {
    const QString erro = RecusaInscricaoEstadual(f.Valor("inscricaoestadual"), f.Valor("uf"));
    if (!erro.isEmpty()) pendencia(RecusaCadastro(u + erro, QStringLiteral("Fiscal"), "inscricaoestadual"));
  }
  // Empty when nothing was gathered, which tells the caller to save.
  return pendente;
}

// The first failure is returned alone; ratings do not gather messages as the supplier save does.
std::optional<TRecusaCadastro> ChecarAvaliacao(const TLinhaCadastro& a, const QString& u) {
  if (a.Vazio("ocorrenciaquem"))
    return RecusaCadastro(u + " , defina o nome do responsável desse registro.", {}, "ocorrenciaquem");
  if (a.Vazio("ocorrenciaquando"))
    return RecusaCadastro(u + " , a data da ocorrência não pode ficar em branco.", {}, "ocorrenciaquando");
  // A blank or non-numeric score converts to 0, so this test refuses it too.
  if (a.Valor("pontuacao").trimmed().toDouble() <= 0)
    return RecusaCadastro(u + " , a pontuação não pode ser menor ou igual a zero.", {}, "pontuacao");
  if (a.Vazio("descricao")) return RecusaCadastro(u + " , descrição da avaliação não pode ficar em branco.", {}, "descricao");
  return std::nullopt;
}

const std::vector<TRenomeacao>& Renomeacoes() {
  // The sales and movement tables share one set of types and the two financial tables the other.
  // An entry with an empty list carries no type restriction.
  static const QStringList compras{"2", "9", "4", "8"}, contas{"1", "3"};
  static const std::vector<TRenomeacao> lista{
      {"estoque", "Fornecedor", "Alterando Fornecedor em Estoque. Aguarde um Instante !!!", {}},
      {"venda", "Cliente", "Alterando Fornecedor em Movimento de Estoque. Aguarde um Instante !!!", compras},
      {"movihst", "Cliente", "Alterando Fornecedor em Histórico de Movimento de Estoque. Aguarde um Instante !!!",
       compras},
      {"hstconta", "Cliente", "Alterando Fornecedor no Financeiro. Aguarde um Instante !!!", contas},
      {"recpag", "Cliente", "Alterando Fornecedor no Financeiro. Aguarde um Instante !!!", contas},
      {"cotacao", "Fornecedor", "Alterando Tabela de Cotação. Aguarde um Instante !!!", {}},
  };
  return lista;
}

TClausula MontarFiltro(const TFiltroFornecedor& f) {
  TClausula c;
  QStringList termos;
  // Adds one prefix condition, or nothing for a blank value. The parameter is numbered by the
  // terms already present, so its name must be made before the term is appended. Nome "Silva" and
  // Uf "SP" alone give "Fantasia like :f0 and UF like :f1" with "Silva%" and "SP%". Typed text
  // travels only as a bound value; the column names are constants.
  const auto termo = [&](const QString& valor, const char* coluna, const char* rotulo) {
    const QString v = valor.trimmed();
    if (v.isEmpty()) return;
    const QString p = QStringLiteral("f%1").arg(termos.size());
    termos << QString::fromLatin1(coluna) + QStringLiteral(" like :") + p;
    c.Valores[p] = v + QLatin1Char('%');
    c.Descricao += QStringLiteral("(") + QString::fromUtf8(rotulo) + QStringLiteral("=") + v + QStringLiteral(")");
  };
  termo(f.Nome, "Fantasia", "Nome");
  termo(f.Qualidade, "TipoCli", "Tipo Cliente");
  termo(f.Empresa, "Empresa", "Empresa");
  termo(f.Cgc, "CGC", "CGC");
  termo(f.Bairro, "Bairro", "Bairro");
  termo(f.Atividade, "Atividade", "Atividade");
  termo(f.Cidade, "Cidade", "Cidade");
  termo(f.Uf, "UF", "UF");
  // Foundation by day and month, the range wrapping over the year's end.
  const QString ini = MesDia(f.FundacaoInicio), fim = MesDia(f.FundacaoFim);
  // Both ends are needed; a single or invalid one drops the range without a message.
  if (!ini.isEmpty() && !fim.isEmpty()) {
    c.Valores[QStringLiteral("fini")] = ini;
    c.Valores[QStringLiteral("ffim")] = fim;
    const QString md = QStringLiteral("date_format(Fundacao,'%m%d')");
    // From 20/12 to 10/01 gives "1220" > "0110", so the dates wanted are those from 1220 on or up
    // to 0110. The parentheses keep that "or" apart from the "and" joining the terms.
    termos << (ini <= fim ? "(" + md + " between :fini and :ffim)" : "(" + md + ">=:fini or " + md + "<=:ffim)");
    c.Descricao += "(Fundação=" + f.FundacaoInicio.trimmed() + " a " + f.FundacaoFim.trimmed() + ")";
  }
  // Empty when no filter was filled in, so the caller must then leave out the "where" as well.
  c.Sql = termos.join(QStringLiteral(" and "));
  return c;
}

QString TituloLista(int total) { return QString::number(total) + QStringLiteral(" Fornecedore(s)"); }

}  // namespace RegrasFornecedor
