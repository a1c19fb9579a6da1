/*
 * Supplies the fixed texts and layouts of the customer listings. The name chosen from Listagens is
 * the key that ListagemColunas compares to return a title and its columns, while contract choices
 * are built by Contratos and read back by NumeroContrato. Everything is constant data or derived
 * from the arguments, so no call depends on an earlier one.
 */
#include "parties/regras/listagens_cliente.h"

namespace RegrasListagensCliente {

namespace {

// These names are both what the user is offered and what the choice is compared with, so both uses
// must keep taking them from here. They hold accented letters, hence the fromUtf8 at each use.
const char* const kSinteticaCliente = "Listagem Sintética de Clientes";
const char* const kTipoCliente = "Listagem Sintética com Tipo de Cliente";
const char* const kPlanoSaude = "Listagem Sintética com Plano Saúde";
const char* const kLimiteCredito = "Nome + Cidade + Vendedor + Limite de Crédito";
const char* const kAniversariantes = "Listagem de Aniversariantes";

}  // namespace

// The order of this list is the order offered, and it differs from that of the constants above.
QStringList Listagens() {
  return {QString::fromUtf8(kAnalitica),     QString::fromUtf8(kAniversariantes), QString::fromUtf8(kTipoCliente),
          QString::fromUtf8(kPlanoSaude),    QString::fromUtf8(kSinteticaCliente),
          QString::fromUtf8(kLimiteCredito)};
}

QStringList Contratos(const QStringList& nomes) {
  QStringList l;
  // Three entries come out even when fewer names are given: value() yields an empty text past the
  // end, leaving "Contrato 3 - ".
  for (int i = 0; i < 3; ++i) l << QStringLiteral("Contrato %1 - ").arg(i + 1) + nomes.value(i);
  return l;
}

// Reads back the prefix written by Contratos, so the two wordings must change together. "Contrato
// 2 - Anual" gives 2; a choice without such a prefix gives 0.
int NumeroContrato(const QString& escolha) {
  for (int i = 1; i <= 3; ++i)
    if (escolha.contains(QStringLiteral("Contrato %1").arg(i))) return i;
  return 0;
}

// The choice must match a name exactly, accents and case included. Each column gives its heading,
// a number, the field it reads and, where needed, an alignment; the others keep the type's
// default. The title returned is not the name of the choice, so it cannot serve as a key.
TListagemColunas ListagemColunas(const QString& escolha, const QString& rotuloRazao) {
  const auto e = [&escolha](const char* nome) { return escolha == QString::fromUtf8(nome); };
  const auto t = [](const char* texto) { return QString::fromUtf8(texto); };
  // The only layout that uses the caller's label for the legal name.
  if (e(kLimiteCredito))
    return {t("Cadastro de Clientes Sintético com Limite de Crédito"),
            {{t("Nome Fantasia"), 210, t("Fantasia")},
             {rotuloRazao, 200, t("Nome")},
             {t("Cidade"), 100, t("Cidade")},
             {t("Vendedor"), 100, t("Vendedor")},
             {t("Limite de Crédito"), 90, t("LimiteCredito"), Qt::AlignRight}}};
  // The heading "Contato" reads the field Apelido, here and in the next two layouts.
  if (e(kSinteticaCliente))
    return {t("Cadastro de Clientes Sintético"),
            {{t("Nome Fantasia"), 160, t("Fantasia")},
             {t("Cidade"), 88, t("Cidade")},
             {t("UF"), 22, t("UF")},
             {t("Contato"), 86, t("Apelido")},
             {t("Fone Comercial"), 80, t("FoneComercial")},
             {t("Fone Res"), 80, t("FoneResidencial")},
             {t("Email"), 190, t("email")}}};
  if (e(kTipoCliente))
    return {t("Cadastro de Tipo de Clientes Sintético"),
            {{t("Nome Fantasia"), 160, t("fantasia")},
             {t("Cidade"), 90, t("cidade")},
             {t("UF"), 18, t("UF")},
             {t("CPF"), 78, t("CPF")},
             {t("CGC"), 94, t("CGC")},
             {t("Insc Estadual"), 72, t("InscricaoEstadual")},
             {t("Contato"), 60, t("Apelido")},
             {t("Fone Comercial"), 70, t("FoneComercial")},
             {t("Tipo"), 60, t("TipoCli")}}};
  if (e(kPlanoSaude))
    return {t("Cadastro de Clientes Sintético com Plano Saúde"),
            {{t("Nome Fantasia"), 180, t("Fantasia")},
             {t("Cidade"), 98, t("Cidade")},
             {t("UF"), 22, t("UF")},
             {t("Contato"), 86, t("Apelido")},
             {t("Fone Comercial"), 94, t("FoneComercial")},
             {t("Fone Res"), 86, t("FoneResidencial")},
             {t("Plano Saúde"), 152, t("PlanoSaude")}}};
  if (e(kAniversariantes))
    return {t("Cadastro de Clientes com Data de Nascimento"),
            {{t("Nome Fantasia"), 250, t("Fantasia")},
             {t("Cidade"), 110, t("Cidade")},
             {t("UF"), 22, t("UF")},
             {t("Nascimento"), 60, t("Nascimento"), Qt::AlignHCenter},
             {t("Telefone"), 70, t("FoneResidencial")},
             {t("Email"), 200, t("email")}}};
  // An empty layout answers any other choice, the analytic listing and the contracts included, so
  // the caller must handle those separately.
  return {};
}

// Entries are grouped by their last number, which goes 2, 18, 34, 49, 65, 81, and inside a group
// they follow their first number upwards. The values are positional, so a new entry must fill all
// seven in the same order.
const std::vector<TParAnalitico>& ParesAnaliticos() {
  static const std::vector<TParAnalitico> pares{
      {"Fantasia:", 5, 47, "Fantasia", 54, 305, 2},
      {"Contato:", 365, 42, "Apelido", 408, 101, 2},
      {"R.Social:", 515, 45, "Nome", 567, 200, 2},
      {"Identidade:", 5, 54, "Identidade", 60, 111, 18},
      {"CPF:", 181, 25, "Cpf", 208, 143, 18},
      {"CNPJ:", 365, 27, "Cgc", 395, 117, 18},
      {"Insc.Est:", 515, 45, "InscricaoEstadual", 560, 161, 18},
      {"Tipo:", 627, 23, "TipoCli", 652, 81, 18},
      {"Endereço:", 6, 51, "Endereco", 57, 309, 34},
      {"Bairro:", 365, 32, "Bairro", 399, 221, 34},
      {"CEP:", 627, 21, "CEP", 656, 79, 34},
      {"Cidade:", 5, 35, "Cidade", 42, 127, 49},
      {"Estado:", 181, 31, "Estado", 214, 147, 49},
      {"Fone Com:", 365, 70, "FoneComercial", 436, 101, 49},
      {"Nascimento:", 587, 62, "Nascimento", 652, 60, 49},
      {"Email:", 5, 27, "Email", 34, 141, 65},
      {"Fax:", 181, 26, "Fax", 212, 131, 65},
      {"Fone Res:", 365, 72, "FoneResidencial", 440, 138, 65},
      {"Cli Desde:", 585, 59, "ClienteDesde", 656, 100, 65},
      {"Histórico:", 5, 39, "Historico", 52, 311, 81},
      {"Vendedor:", 365, 50, "Vendedor", 413, 167, 81},
      {"Limite:", 585, 71, "LimiteCredito", 664, 55, 81},
  };
  return pares;
}

QString TituloTerciario(const QString& filtroDescricao, int total) {
  return (filtroDescricao.isEmpty() ? QStringLiteral("Todo o Arquivo") : filtroDescricao) +
         QStringLiteral(", Total de Clientes ") + QString::number(total);
}

}  // namespace RegrasListagensCliente
