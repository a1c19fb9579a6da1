/*
 * Decides whether a prospect may be saved by running its columns through a fixed chain of tests
 * and stopping at the first refusal, so the order of the tests decides which message the user
 * gets. Some tests depend on a network option, while others hold whatever the options say. The
 * digit filter serves both the company test and the check-digit tests, so a field holding only
 * mask punctuation counts as unfilled there. The remaining functions format a birthday and a list
 * caption and share no state with the chain.
 */
#include "crm/regras/cliente_potencial.h"

#include "shared/rotinas_validacao.h"

namespace RegrasClientePotencial {

namespace {

const QString kFimObrigatorio =
    QStringLiteral(", você pode definir na configuração se este campo deve ser Obrigatório !!!");

// Keeps the digits in their order and drops the rest: "12.345-6" gives "123456", and an empty mask
// such as "  .   -" gives an empty text.
QString digitos(const QString& texto) {
  QString d;
  for (QChar c : texto)
    if (c.isDigit()) d += c;
  return d;
}

}  // namespace

std::optional<TRecusa> ConferirGravacao(const TCampos& campos, const TContextoGravacao& c) {
  // A column absent from the map reads as empty, exactly like a blank one, so callers may leave
  // columns out.
  const auto v = [&campos](const char* coluna) { return campos.value(QLatin1String(coluna)).trimmed(); };
  // With no Opcao function set, every option reads as off and only the unconditional tests remain.
  const auto opcao = [&c](const char* chave) { return c.Opcao && c.Opcao(QLatin1String(chave)); };
  const QString& u = c.Usuario;
  // One digit in CGC is enough to treat the prospect as a company; the check digits are tested
  // only at the end, so the company rules may refuse first.
  const bool juridica = !v("CGC").isEmpty() && !digitos(v("CGC")).isEmpty();
  const auto recusa = [](int n, const QString& m, const char* campo, bool grade = false) {
    return std::optional<TRecusa>(TRecusa{n, m, QString::fromLatin1(campo), grade});
  };

  if (v("PlanoSaude").isEmpty() && opcao("clipotconvenioobriga"))
    return recusa(1, u + QStringLiteral(", o Plano de Saúde deve ser Preenchido. Verifique !!!"), "PlanoSaude");
  if (c.MultiEmpresa) {
    if (v("Empresa").isEmpty())
      return recusa(2, QStringLiteral("Empresa não pode ficar em branco, você está em ambiente Multi-Empresa !!!"),
                    "Empresa", true);
    // The whole company name must match, ignoring case. The column's value is trimmed but the
    // names in the list are not.
    if (!c.EmpresasDoUsuario.contains(v("Empresa"), Qt::CaseInsensitive))
      return recusa(3,
                    QStringLiteral("Nome da empresa não cadastrado na tabela de empresas disponível para este "
                                   "usuário !!!"),
                    "Empresa", true);
  }
  // An apostrophe in a name is kept as typed: every statement binds it.
  if (v("Nome").isEmpty())
    return recusa(6, u + QStringLiteral(", Razão Social do Cliente não pode Ficar em Branco. Verifique."), "Nome", true);
  // Both sides are trimmed, but the comparison is case-sensitive: "Alfa" and "ALFA" pass. Nome is
  // known to be filled here, so two blanks never meet.
  if (juridica && opcao("clipotrazaosocialobriga") && v("Fantasia") == v("Nome"))
    return recusa(7, u + QStringLiteral(", nome Fantasia não pode ser igual ao Razão Social."), "Nome", true);
  if (v("Cep").isEmpty() && opcao("clipotcepobriga"))
    return recusa(8, u + QStringLiteral(", CEP não pode ficar em Branco."), "Cep");
  if (v("InscricaoEstadual").isEmpty() && juridica && opcao("clipotinscricaoestadualobriga"))
    return recusa(9, u + QStringLiteral(", Inscrição Estadual não pode ficar em Branco."), "InscricaoEstadual");
  if (v("FoneComercial").isEmpty() && juridica && opcao("clipottelefonecomercialobriga"))
    return recusa(10, u + QStringLiteral(", Telefone Comercial não pode ficar em Branco."), "FoneComercial");
  // The message stays empty because EmailValido has already told the user. Without that function a
  // filled e-mail is accepted as typed.
  if (!v("Email").isEmpty() && c.EmailValido && !c.EmailValido(v("Email"))) return recusa(11, QString(), "Email");
  if (v("Email").isEmpty() && opcao("clipotemailobriga"))
    return recusa(12, u + QStringLiteral(", Email não pode ficar em branco") + kFimObrigatorio, "Email");
  if (v("Fantasia").isEmpty())
    return recusa(13, u + QStringLiteral(", Nome Fantasia  do Cliente não pode Ficar em branco. Verifique !!!"),
                  "Fantasia", true);
  if (c.FantasiaDuplicada)
    return recusa(14, u + QStringLiteral(", Existe cliente com esse nome Fantasia, impossível duplicar !!!"),
                  "Fantasia", true);
  // Each row holds the refusal number, the column, the option that makes it mandatory and the
  // label for the message. The rows are tested from top to bottom, so a new row's place sets its
  // priority. Refusals 22 and 24 hang on the same option.
  static const char* const kObrigatorios[][4] = {
      {"15", "Endereco", "clipotoenderecobriga", "Endereço"},
      {"16", "Bairro", "clipotbairroobriga", "Bairro"},
      {"17", "Pais", "clipotpaisobriga", "País"},
      {"18", "Vendedor", "clipotvendedorobriga", "Vendedor"},
      {"19", "Cidade", "clipotcidadeobriga", "Cidade"},
      {"20", "Estado", "clipotestadoobriga", "Estado"},
      {"21", "Codigo", "clipotcodigoobriga", "Código"},
      {"22", "Indicacao", "clipotindicacaoobriga", "Indicação"},
      {"23", "Atividade", "clipotatividadeobriga", "Atividade"},
      {"24", "Ciente", "clipotindicacaoobriga", "Origem de Indicação"},
  };
  for (const auto& o : kObrigatorios)
    if (v(o[1]).isEmpty() && opcao(o[2]))
      return recusa(QString::fromLatin1(o[0]).toInt(),
                    u + QStringLiteral(", ") + QString::fromUtf8(o[3]) + QStringLiteral(" não pode ficar em Branco") +
                        kFimObrigatorio,
                    o[1]);
  // A CPF without digits passes, so the check-digit test never makes the field mandatory.
  if (!digitos(v("CPF")).isEmpty() && !RotinasValidacao::ValidaCpf(v("CPF")))
    return recusa(25, u + QStringLiteral(", Dígito Verificador do CPF Incorreto. Verifique !!!"), "CPF");
  if (!digitos(v("CGC")).isEmpty() && !RotinasValidacao::ValidaCnpj(v("CGC")))
    return recusa(26, u + QStringLiteral("Dígito Verificador do CNPJ Incorreto. Verifique !!!"), "CGC");
  return std::nullopt;
}

QString Aniversario(const QDate& nascimento) {
  return nascimento.isValid() ? nascimento.toString(QStringLiteral("dd/MM")) : QString();
}

// The 100 is written inside both limited texts, so a change to kLimiteLista has to be made here
// too.
QString Legenda(qint64 total, bool limitada, bool clinica) {
  if (limitada)
    return QString::number(total) + (clinica ? QStringLiteral(" Paciente(s) Potencial(is) Mostrado apenas 100 - use Filtro")
                                             : QStringLiteral(" Cliente(s) Potencial(is) Mostrado apenas 100 - use Filtro"));
  return QString::number(total) + QLatin1Char(' ') +
         (clinica ? QStringLiteral("Pacientes(s) Potencial(is)") : QStringLiteral("Cliente(s) Potencial(is)"));
}

}  // namespace RegrasClientePotencial
