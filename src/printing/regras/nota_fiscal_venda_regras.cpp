/*
 * Pure functions that settle what a sales invoice prints or asks; they keep no state and reach
 * outside data only through the two callbacks of CamposFaltandoCliente. Invoice numbers go through
 * DigitosDaNota, whose result NumeroNotaDigitado pads and NumeroNotaImpresso completes with the
 * remaining characters. Both customer tax number functions use cpfPreenchidoNfv, so they agree on
 * when a CPF was left blank. Document types are compared trimmed, while origins must match
 * exactly.
 */
#include "printing/regras/nota_fiscal_venda_regras.h"

#include "shared/rotinas_validacao.h"

namespace {

// The customer's CPF field when nothing was typed into its mask.
const QString kCpfVazioNfv = QStringLiteral(".   .   -");

// The mask constant has no outer blanks because the text is trimmed first: "   .   .   -  "
// becomes ".   .   -" and counts as not filled.
bool cpfPreenchidoNfv(const QString& cpf) { return !cpf.isEmpty() && cpf.trimmed() != kCpfVazioNfv; }

}  // namespace

qint64 DigitosDaNota(const QString& texto) {
  qint64 n = 0;
  // Digits are taken only while n is below 10^14, so the result has at most 15 significant digits
  // and cannot overflow; later digits are dropped.
  for (const QChar c : texto)
    if (c.isDigit() && n < 100000000000000LL) n = n * 10 + c.digitValue();
  return n;
}

QString NumeroNotaDigitado(const QString& texto) {
  // DigitosDaNota gives 0 both for "000" and for "A", so this flag tells them apart: the first
  // becomes "000000", the second an empty text.
  bool temDigito = false;
  for (const QChar c : texto) temDigito = temDigito || c.isDigit();
  if (!temDigito) return {};
  // Six is a minimum width: "1234567" keeps its seven digits.
  return QStringLiteral("%1").arg(DigitosDaNota(texto), 6, 10, QLatin1Char('0'));
}

QString NumeroNotaImpresso(const QString& nf) {
  const QString t = nf.trimmed();
  if (t.isEmpty()) return {};
  QString resto;
  for (const QChar c : t)
    if (!c.isDigit()) resto += c;
  // Digits are gathered from the whole text before the rest is appended, so "12A3" becomes
  // "000123A". A text without digits comes back as its own characters, with no zeros.
  return NumeroNotaDigitado(t) + resto;
}

bool ForaDaSequenciaNota(qint64 contador, qint64 doDocumento, qint64 numero) {
  // With the counter at 100, the numbers 95 to 105 pass without a question while 94 and 106 ask.
  // Keeping the document's own number does not ask, however far it is.
  return contador > 0 && doDocumento != numero && (numero < contador - 5 || numero > contador + 5);
}

QString PerguntaSequenciaNota(const QString& apelido, const QString& contador, qint64 numero) {
  // The counter is shown as the text received, but the next suggestion is computed as numero + 1,
  // so accepting 200 announces 201.
  return apelido + QStringLiteral(", você está alterando a sequência de Númeração de Nota Fiscal que é de [") + contador +
         QStringLiteral("] isso significa que o próximo número de Nota Fiscal sugerido pelo Sistema será de [") +
         QString::number(numero + 1) + QStringLiteral("], tem certeza desta operação ?");
}

QString DetalheSequenciaNota(const QString& contador, const QString& numero) {
  return QStringLiteral("Alteração na Sequência de Nota Fiscal de [") + contador + QStringLiteral("] para [") + numero +
         QLatin1Char(']');
}

bool TipoComFornecedor(const QString& tipo) {
  static const QStringList tipos{QStringLiteral("8"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("9"),
                                 QStringLiteral("S")};
  return tipos.contains(tipo.trimmed());
}

bool TipoSemPerguntaDeRepeticao(const QString& tipo) {
  const QString t = tipo.trimmed();
  // The size test is needed because contains looks for a substring: without it "24" and an empty
  // type would match too.
  return t.size() == 1 && QStringLiteral("2489FS").contains(t);
}

bool NotaDeSaida(const QString& tipo, const QString& origem) {
  static const QStringList tipos{QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("D"),
                                 QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("5")};
  static const QStringList origens{QStringLiteral("Produção"), QStringLiteral("LumeVenda"), QStringLiteral("Control")};
  // Either test is enough, so a listed origin makes an exit of any type. Type "8" is an exit here
  // although TipoComFornecedor gives it a supplier.
  return tipos.contains(tipo.trimmed()) || origens.contains(origem);
}

QString ChaveReimpressaoNota(const QString& origem, const QString& numeroNota, const QString& empresa,
                             const QString& numeroDocumento) {
  return origem == QLatin1String("Control") ? numeroNota : empresa + numeroDocumento;
}

QString NomeClienteNota(const QString& nome, const QString& fantasia, bool comFantasia) {
  // The comparison ignores outer blanks, so a trade name that differs only in padding is not
  // repeated in parentheses.
  if (comFantasia && nome.trimmed() != fantasia.trimmed())
    return nome + QStringLiteral(" (") + fantasia + QLatin1Char(')');
  return nome;
}

QString DocumentoClienteNota(const QString& cgc, const QString& cpf, const QString& identidade) {
  if (cgc.trimmed().size() > 6) return cgc;
  if (cpfPreenchidoNfv(cpf)) return cpf;
  return identidade;
}

QString DocumentoFornecedorNota(const QString& cgc, const QString& cpf) {
  bool ok = false;
  // The first five characters cover both spellings: "11.222.333/0001-81" reads as 11.22 and
  // unpunctuated digits as 11222. A blank mask leaves only "." and fails the conversion, which
  // selects the CPF.
  const double inicio = cgc.left(5).trimmed().toDouble(&ok);
  return ok && inicio > 0 ? cgc : cpf;
}

TDocumentoServicoNota DocumentoClienteServicoNota(const QString& cgc, const QString& cpf, const QString& identidade) {
  // The same length limit as in DocumentoClienteNota, but here a long enough CNPJ must also pass
  // validation; a failing one ends the choice at once instead of falling back to the CPF.
  if (cgc.trimmed().size() >= 7) {
    if (!RotinasValidacao::ValidaCnpj(cgc)) return {ChecagemDocumentoNota::CnpjIncorreto, {}};
    return {ChecagemDocumentoNota::Valido, cgc};
  }
  if (cpfPreenchidoNfv(cpf)) return {ChecagemDocumentoNota::Valido, cpf};
  // Neither a CNPJ nor a CPF: the short CNPJ text is tested (an empty one
  // fails), and a customer without either cannot receive this invoice.
  if (!RotinasValidacao::ValidaCnpj(cgc)) return {ChecagemDocumentoNota::CpfIncorreto, {}};
  return {ChecagemDocumentoNota::Valido, identidade};
}

QString CamposFaltandoCliente(const std::function<bool(const QString& opcao)>& ligada,
                              const std::function<QString(const QString& coluna)>& valor) {
  struct Exigido {
    const char* opcao;
    const char* coluna;
    const char* rotulo;
  };
  // The labels are joined in table order, so reordering the rows changes the message. Only the
  // labels hold accents, hence fromUtf8 for them and Latin-1 for the option and column names.
  static const Exigido exigidos[] = {
      {"clienterazaosocialobriga", "nome", "(Razão Social)"},
      {"clientecepobriga", "cep", "(CEP)"},
      {"clienteinscricaoestadualobriga", "inscricaoestadual", "(Inscrição Estadual)"},
      {"clienteenderecoobriga", "endereco", "(Endereço)"},
      {"clientebairroobriga", "bairro", "(Bairro)"},
      {"clientecidadeobriga", "cidade", "(Cidade)"},
      {"clienteestadoobriga", "uf", "(UF)"},
      {"clientetelefonecomercialobriga", "fonecomercial", "(Telefone Comercial/Fax)"},
  };
  QString faltando;
  // The option is tested first, so valor is called only for required fields; a value of blanks
  // counts as missing.
  for (const Exigido& e : exigidos)
    if (ligada(QLatin1String(e.opcao)) && valor(QLatin1String(e.coluna)).trimmed().isEmpty())
      faltando += QString::fromUtf8(e.rotulo);
  return faltando;
}

QString SufixoParcelaNota(const QString& documento) {
  const int i = documento.indexOf(QLatin1String("-F"));
  // "000123-F02" gives "-F02"; mid returns what is left when fewer than four characters remain.
  return i < 0 ? QString() : documento.mid(i, 4);
}

double ValorParcelaNota(double previsto, double taxa) {
  // At 100 the divisor below would be zero, and above it negative.
  if (taxa == 0 || taxa >= 100) return previsto;
  // The fee is a share of the printed value, not of the planned one: 95 at 5 % gives 9500 / 95 =
  // 100, from which the fee leaves 95 again.
  return 100 * previsto / (100 - taxa);
}

QString FaturaParcelaNota(const QString& nf, const QString& documento, int slot) {
  // The fixed "0" before the slot makes two digits for slots 1 to 9: "000123" and slot 2 give
  // "000123-F02".
  return nf.trimmed().isEmpty() ? documento : nf + QStringLiteral("-F0") + QString::number(slot);
}

int PaginasEstimadasNota(int linhas, int itensPorPagina) {
  // At least one item per page, so the division below never has a zero divisor.
  const int porPagina = itensPorPagina < 1 ? 1 : itensPorPagina;
  // 41 lines at 20 per page give (41 + 19) / 20 = 3. The result is 0 or at least 2, never 1.
  return linhas > porPagina ? (linhas + porPagina - 1) / porPagina : 0;
}
