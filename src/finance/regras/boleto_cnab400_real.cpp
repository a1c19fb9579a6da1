/*
 * Writes and reads fixed-width, 400-character billing records for the banks described by a
 * BancoCnab400Real. Going out, the first title supplies the header, each title becomes one detail
 * record, and a trailer closes the list with the count and the sum. Coming in, the header is
 * checked before any detail is turned into a title. A record is built by appending its fields in
 * position order, so a piece of the wrong width moves everything after it. Refusals are thrown as
 * exceptions; otherwise both entry points return true.
 */
#include "finance/regras/boleto_cnab400_real.h"

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_cnab.h"

namespace {

// A CPF as its first nine digits, "000" and its two check digits; any other
// number zero-filled to 14. The CPF is read as its digits, zero-filled to
// 11, so the field always keeps its width.
QString cnabRealInscricao(const TrlPessoa& p) {
  if (p.TipoInscricao != tiPessoaFisica) return CampoN(p.NumeroCPFCGC, 14);
  QString digitos;
  // Punctuation is dropped first, so that left(9) and mid(9, 2) count digits only:
  // "123.456.789-09" becomes 12345678909 and comes out as 12345678900009.
  for (QChar c : p.NumeroCPFCGC)
    if (c.isDigit()) digitos += c;
  const QString cpf = CampoN(digitos, 11);
  return cpf.left(9) + QStringLiteral("000") + cpf.mid(9, 2);
}

// An occurrence without a code gives false and leaves `codigo` as it was; cnabRealDetalhe turns
// that into the exception, because it has the bank to name.
bool cnabRealOcorrencia(TTipoOcorrencia o, QString& codigo) {
  switch (o) {
    case toRemessaRegistrar: codigo = QStringLiteral("01"); return true;
    case toRemessaBaixar: codigo = QStringLiteral("02"); return true;
    case toRemessaConcederAbatimento: codigo = QStringLiteral("04"); return true;
    case toRemessaCancelarAbatimento: codigo = QStringLiteral("05"); return true;
    case toRemessaConcederDesconto: codigo = QStringLiteral("17"); return true;
    case toRemessaAlterarVencimento: codigo = QStringLiteral("06"); return true;
    case toRemessaProtestar: codigo = QStringLiteral("09"); return true;
    case toRemessaCancelarInstrucaoProtesto: codigo = QStringLiteral("10"); return true;
    case toRemessaAlterarNumeroControle: codigo = QStringLiteral("07"); return true;
    default: return false;
  }
}

// Unlike an occurrence, an unlisted kind does not stop the remittance: it goes out as "99".
QString cnabRealEspecie(TEspecieDocumento e) {
  switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao:
    case edDuplicataRural: return QStringLiteral("01");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edRecibo: return QStringLiteral("05");
    default: return QStringLiteral("99");
  }
}

QString cnabRealBancoTexto(const BancoCnab400Real& b) { return b.Codigo + QStringLiteral(" - ") + b.Nome; }

// Days from due date to protest: "00" without a later protest date or
// under four days; above 99 days the field cannot hold it.
QString cnabRealDiasProtesto(const BancoCnab400Real& b, const TRLBTitulo& t) {
  if (!t.DataProtesto.isValid() || !t.DataVencimento.isValid() || t.DataProtesto <= t.DataVencimento)
    return QStringLiteral("00");
  const qint64 dias = t.DataVencimento.daysTo(t.DataProtesto);
  // With a due date on the 10th, a protest on the 13th is 3 days away and gives "00"; one on the
  // 14th is 4 days away and is written.
  if (dias < 4) return QStringLiteral("00");
  if (dias > 99)
    throw ErroBoleto(QStringLiteral("O prazo de protesto do título %1 é de %2 dias; o banco %3 aceita no máximo 99 dias")
                         .arg(t.NumeroDocumento)
                         .arg(dias)
                         .arg(cnabRealBancoTexto(b)));
  return CampoA(QString::number(dias), 2);
}

QString cnabRealDetalhe(const BancoCnab400Real& b, const TRLBTitulo& t, int sequencia) {
  const TRLContaBancaria& conta = t.Cedente.ContaBancaria;
  QString ocorrencia;
  // Resolved before the record is started, so a refused title yields no line.
  if (!cnabRealOcorrencia(t.TipoOcorrencia, ocorrencia))
    throw ErroBoleto(QStringLiteral("Ocorrência de remessa inválida ou não disponível para o banco ") +
                     cnabRealBancoTexto(b));
  const TrlEndereco& e = t.Sacado.Endereco;
  QString r;
  r += QLatin1Char('1') + CnabCampos::CodigoInscricao(t.Cedente.TipoInscricao) + cnabRealInscricao(t.Cedente);
  r += QLatin1Char('0') + CampoN(conta.CodigoAgencia, 4) + QLatin1Char('0') + CampoN(conta.NumeroConta, 7);
  r += QString(7, QLatin1Char(' ')) + CampoA(t.SeuNumero, 25) + QStringLiteral("00") + CampoN(t.NossoNumero, 7);
  r += QStringLiteral("0000") + QString(13, QLatin1Char('0')) + QString(7, QLatin1Char(' ')) +
       QString(9, QLatin1Char('0'));
  r += b.Real275 ? QStringLiteral("   ") : FormatarCampo(QStringLiteral("20"), 3, false, QLatin1Char(' '));
  r += CampoN(t.Carteira, 1) + ocorrencia;
  r += b.Real275 ? CampoA(t.SeuNumero, 10) : CampoN(t.SeuNumero, 10);
  r += CnabCampos::Data6(t.DataVencimento) + CnabCampos::Valor(t.ValorDocumento, 13) + CampoN(t.Banco().Codigo(), 3);
  r += QStringLiteral("00000") + cnabRealEspecie(t.EspecieDocumento);
  r += t.AceiteDocumento == adSim ? QLatin1Char('A') : QLatin1Char('N');
  // The two blanks are positions 159 and 160. The zero at 161 leads the interest, which the next
  // line writes in 12 digits up to 173.
  r += CnabCampos::Data6(t.DataDocumento) + cnabRealDiasProtesto(b, t) + QStringLiteral("  0");
  r += CnabCampos::Valor(t.ValorMoraJuros, 12);
  // Without a discount date the field is filled with nines; the discount amount is still written
  // after it.
  r += t.DataDesconto.isValid() ? CnabCampos::Data6(t.DataDesconto) : QStringLiteral("999999");
  r += CnabCampos::Valor(t.ValorDesconto, 13) + CnabCampos::Valor(t.ValorIOF, 13) + CnabCampos::Valor(t.ValorAbatimento, 13);
  r += CnabCampos::CodigoInscricao(t.Sacado.TipoInscricao) + cnabRealInscricao(t.Sacado);
  r += CampoA(t.Sacado.Nome, 40);
  r += CampoA(e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento, 40);
  r += CampoA(e.Bairro, 12) + FormatarCampo(e.CEP, 8, true, QLatin1Char('0')) + CampoA(e.Cidade, 15);
  r += FormatarCampo(e.Estado, 2, false, QLatin1Char(' '));
  r += QString(40, QLatin1Char(' ')) + QStringLiteral("007") + CampoN(QString::number(sequencia), 6);
  return r;
}

}  // namespace

// The layout is checked before the count, so a wrong layout is refused even without titles. With
// the right one, an empty remittance gives true and no lines, not even a header. An exception at a
// later title leaves the header and the earlier details in `linhas`, so the list counts only after
// a true return.
bool GerarRemessaCnab400Real(const BancoCnab400Real& b, TRLBRemessa& remessa, QStringList& linhas) {
  linhas.clear();
  if (remessa.LayoutArquivo != laCNAB400)
    throw ErroBoleto(QStringLiteral("CNAB400 é o único layout de cobrança disponível para o banco ") +
                     cnabRealBancoTexto(b));
  if (remessa.Titulos.Count() == 0) return true;
  TRLBTitulo& primeiro = *remessa.Titulos.Items(0);
  const TRLContaBancaria& conta = primeiro.Cedente.ContaBancaria;
  // The header's bank name is looked up from the account's bank code; `b.Nome` serves only the
  // messages here.
  TRLBanco bancoArquivo;
  bancoArquivo.SetCodigo(conta.Banco.Codigo());
  QString h = QStringLiteral("0") + CampoA(QStringLiteral("1REMESSA01COBRANCA"), 25) + QLatin1Char('0') +
              CampoN(conta.CodigoAgencia, 4) + QLatin1Char('0') + CampoN(conta.NumeroConta, 7) +
              QString(7, QLatin1Char(' ')) + CampoA(primeiro.Cedente.Nome, 30) + CampoN(conta.Banco.Codigo(), 3) +
              CampoA(bancoArquivo.Nome(), 15) + CnabCampos::Data6(remessa.DataArquivo) + QStringLiteral("01600BPI") +
              QString(286, QLatin1Char(' ')) + QStringLiteral("000001");
  linhas << h;
  // Both sides of the comparison are brought to three digits, so a title's code stored as "33"
  // matches "033".
  const QString codigo = CampoN(b.Codigo, 3);
  std::int64_t total = 0;
  const int n = remessa.Titulos.Count();
  for (int i = 0; i < n; ++i) {
    const TRLBTitulo& t = *remessa.Titulos.Items(i);
    if (CampoN(t.Banco().Codigo(), 3) != codigo)
      throw ErroBoleto(QStringLiteral("Titulo não pertence ao banco ") + cnabRealBancoTexto(b));
    // The header is record 1, so title 0 is record 2. Three titles take 2 to 4 and the trailer is
    // n + 2 = 5.
    linhas << cnabRealDetalhe(b, t, i + 2);
    // Summed in whole cents, so no rounding enters the trailer: 10.50 and 0.75 add up to 1050 + 75
    // = 1125.
    total += t.ValorDocumento.Centavos();
  }
  linhas << QLatin1Char('9') + CampoN(QString::number(n), 6) + CampoN(QString::number(total), 13) +
                QString(374, QLatin1Char(' ')) + CampoN(QString::number(n + 2), 6);
  return true;
}

bool LerRetornoCnab400Real(const BancoCnab400Real& b, TRLBRemessa& remessa, const QStringList& linhas) {
  // Dropped first, so a refused header leaves no titles from an earlier reading.
  remessa.Titulos.Clear();
  // Has to run before first(), which needs a non-empty list.
  CnabCampos::ConfereRetornoVazio(linhas);
  const QString& h = linhas.first();
  if (h.size() != 400) {
    // Set before the throw, so the caller can still see that the layout was not recognised.
    remessa.LayoutArquivo = laOutro;
    throw ErroBoleto(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(h.size()));
  }
  remessa.LayoutArquivo = laCNAB400;
  if (h.left(19) != QLatin1String("02RETORNO01COBRANCA"))
    throw ErroBoleto(remessa.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
  // QString offsets count from 0: mid(76, 3) is positions 77 to 79, where the remittance header
  // also carries the bank code.
  const QString codigo = h.mid(76, 3);
  if (codigo != CampoN(b.Codigo, 3))
    throw ErroBoleto(QStringLiteral("Este não é um retorno de cobrança do banco ") + cnabRealBancoTexto(b));
  const QString cedente = h.mid(46, 30).trimmed();
  remessa.DataArquivo = CnabCampos::LerDataOpcional(h.mid(94, 6));
  const QString numero = h.mid(108, 8).trimmed();
  // A blank file number is refused, not read as 0. At most eight digits get through, so toInt
  // cannot overflow.
  bool ok = !numero.isEmpty();
  for (QChar c : numero) ok = ok && c.isDigit();
  if (!ok) throw ErroConversaoBoleto(numero);
  remessa.NumeroArquivo = numero.toInt();
  // One title is refilled for every detail. Each field set in the loop is assigned on every pass,
  // so nothing carries over from the record before.
  TRLBTitulo t;
  // Starts after the header and stops before the last line, which is taken as the trailer; a file
  // of two lines gives no titles.
  for (int i = 1; i + 1 < linhas.size(); ++i) {
    // Only the header's width is checked. A short detail is padded here, so fields past its end
    // read as blanks.
    const QString l = linhas.at(i).leftJustified(400, QLatin1Char(' '));
    if (!l.startsWith(QLatin1Char('1'))) continue;
    t.Cedente.ContaBancaria.Banco.SetCodigo(codigo);
    t.Cedente.Nome = cedente;
    const QString tipo = l.mid(1, 2);
    t.Cedente.TipoInscricao = tipo == QLatin1String("01")   ? tiPessoaFisica
                              : tipo == QLatin1String("02") ? tiPessoaJuridica
                                                            : tiOutro;
    t.Cedente.NumeroCPFCGC = l.mid(3, 14);
    // Agency and account each follow a fixed zero, at positions 18 and 23, as cnabRealDetalhe
    // writes them.
    t.Cedente.ContaBancaria.CodigoAgencia = l.mid(18, 4);
    t.Cedente.ContaBancaria.NumeroConta = l.mid(23, 7);
    t.Cedente.CodigoCedente = l.mid(23, 7);
    t.NossoNumero = l.mid(44, 15);
    t.Carteira = l.mid(107, 1);
    t.DataOcorrencia = CnabCampos::LerDataOpcional(l.mid(110, 6));
    t.ValorDocumento = CnabCampos::LerValor(l.mid(152, 13));
    t.ValorIOF = CnabCampos::LerValor(l.mid(214, 13));
    t.ValorAbatimento = CnabCampos::LerValor(l.mid(227, 13));
    t.ValorDesconto = CnabCampos::LerValor(l.mid(240, 13));
    t.ValorMoraJuros = CnabCampos::LerValor(l.mid(266, 13));
    t.ValorOutrosCreditos = CnabCampos::LerValor(l.mid(279, 13));
    t.DataCredito = CnabCampos::LerDataOpcional(l.mid(295, 6));
    remessa.Titulos.AdicionarCopia(t);
  }
  return true;
}
