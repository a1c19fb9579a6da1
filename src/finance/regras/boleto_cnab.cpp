/*
 * Builds and reads the fixed-width fields of CNAB bank files, and drives the 400-column remittance
 * and return around them. Remessa400 writes header, details and trailer through the bank's
 * callbacks, numbering them as it goes. For a return, LerRetornoPorLargura checks the lines and
 * picks the callback for their width; LerRetorno400 then checks the header and hands each detail
 * line to the bank. The helpers hold no state of their own: results go into the caller's
 * remittance or line list, and refused input leaves as an exception, not as a false result.
 */
#include "finance/regras/boleto_cnab.h"

#include <QHash>

namespace CnabCampos {

// Shortens in stages, each tried only while the text is still too long. "VN-00000002/27-F01" has
// 18 characters: in a field of 10 it becomes "VN-2/27-F1", and in a field of 9 it also loses its
// dashes, "VN2/27F1".
QString CampoDocumento(const QString& documento, int largura) {
  QString d = documento.trimmed();
  if (d.size() > largura) {
    QString curto;
    for (qsizetype i = 0; i < d.size(); ++i) {
      // A zero is dropped only at the start of a run of digits, so the zeros inside "2007" or
      // "100" stay.
      const bool inicioDoNumero = i == 0 || !d.at(i - 1).isDigit();
      // Another digit must follow, so a run made of zeros alone keeps its last one: "A-000"
      // becomes "A-0".
      const bool soPreenche = d.at(i) == QLatin1Char('0') && i + 1 < d.size() && d.at(i + 1).isDigit();
      if (inicioDoNumero && soPreenche) {
        while (i + 1 < d.size() && d.at(i) == QLatin1Char('0') && d.at(i + 1).isDigit()) ++i;
      }
      curto += d.at(i);
    }
    d = curto;
  }
  if (d.size() > largura) d.remove(QLatin1Char('-'));
  // By now right() cuts only what no earlier stage could fit, and it keeps the end of the number.
  return CampoA(d.right(largura), largura);
}

// Two year digits are written, so LerData gives back the same date only for years 1970 to 2069.
QString Data6(const QDate& data) {
  return data.isValid() ? data.toString(QStringLiteral("ddMMyy")) : Zeros(6);
}

QString Data8(const QDate& data) {
  return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : Zeros(8);
}

QString CodigoInscricao(TTipoInscricao tipo) {
  switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    default: return QStringLiteral("03");
  }
}

// The match is exact, without trimming: blanks, "1" or an unknown code all give tiOutro.
TTipoInscricao TipoInscricaoDoCodigo(const QString& codigo) {
  if (codigo == QLatin1String("01")) return tiPessoaFisica;
  if (codigo == QLatin1String("02")) return tiPessoaJuridica;
  return tiOutro;
}

namespace {

// Accepts ASCII digits alone, so a sign, a blank or a decimal mark is refused before the
// conversions below, where toInt would quietly give 0 for text it cannot read. Empty text is
// refused too.
bool soDigitosCnab(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (QChar c : texto)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  return true;
}

}  // namespace

QDate LerData(const QString& texto) {
  if (soDigitosCnab(texto) && texto.size() == 6) {
    const int yy = texto.mid(4, 2).toInt();
    // "150369" is 15 March 2069 and "150370" is 15 March 1970. Digits that form no real day, such
    // as "310225", give an invalid QDate and fall through to the throw.
    const QDate d(yy > 69 ? 1900 + yy : 2000 + yy, texto.mid(2, 2).toInt(), texto.left(2).toInt());
    if (d.isValid()) return d;
  }
  throw ErroBoleto(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

QDate LerDataOpcional(const QString& texto) {
  // Zeros must be caught here: day 0 of month 0 is no valid date and LerData would throw. The
  // empty QDate returned is one that Data6 writes as zeros again.
  if (texto.trimmed().isEmpty() || texto == QLatin1String("000000")) return {};
  return LerData(texto);
}

// The year has four digits here, so no century is chosen as in LerData.
QDate LerData8Opcional(const QString& texto) {
  if (texto.trimmed().isEmpty() || texto == QLatin1String("00000000")) return {};
  if (soDigitosCnab(texto) && texto.size() == 8) {
    const QDate d(texto.mid(4, 4).toInt(), texto.mid(2, 2).toInt(), texto.left(2).toInt());
    if (d.isValid()) return d;
  }
  throw ErroBoleto(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

// The last two digits are the cents: "0000012345" gives 123.45. An all-blank field is refused, not
// read as zero, and the exception carries the text before trimming.
TMoedaBoleto LerValor(const QString& texto) {
  const QString t = texto.trimmed();
  if (!soDigitosCnab(t)) throw ErroConversaoBoleto(texto);
  return double(t.toLongLong()) / 100.0;
}

int LerCodigo(const QString& texto) {
  const QString t = texto.trimmed();
  if (!soDigitosCnab(t)) throw ErroConversaoBoleto(texto);
  return t.toInt();
}

QString TextoDoCodigo(const QString& codigo, const QHash<int, QString>& textos) {
  // Tested before LerCodigo, which throws on blanks. The match is on exactly two blanks; an empty
  // text still reaches LerCodigo and is refused.
  if (codigo == QLatin1String("  ")) return QString();
  return textos.value(LerCodigo(codigo));
}

QString OcorrenciaInvalida(const TRLBTitulo& t) {
  // Both texts go in one arg() call, so a "%2" inside the first number is not taken for a marker.
  return QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
      .arg(t.NossoNumero, t.SeuNumero);
}

QString Aceite(TAceiteDocumento a) { return a == adSim ? QStringLiteral("A") : QStringLiteral("N"); }

QString Endereco(const TrlEndereco& e, int largura) {
  return CampoA(e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento, largura);
}

QString Movimento240(const TRLBTitulo& t) {
  switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaConcederDesconto: return QStringLiteral("07");
    case toRemessaCancelarDesconto: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("10");
    // Two occurrences share "31", so the code alone does not tell which one was meant.
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("31");
    default: throw ErroBoleto(OcorrenciaInvalida(t));
  }
}

// The codes jump from "19" to "21"; no kind here yields "20".
QString Especie240(TEspecieDocumento e) {
  switch (e) {
    case edCheque: return QStringLiteral("01");
    case edDuplicataMercantil: return QStringLiteral("02");
    case edDuplicataMercantialIndicacao: return QStringLiteral("03");
    case edDuplicataServico: return QStringLiteral("04");
    case edDuplicataServicoIndicacao: return QStringLiteral("05");
    case edDuplicataRural: return QStringLiteral("06");
    case edLetraCambio: return QStringLiteral("07");
    case edNotaCreditoComercial: return QStringLiteral("08");
    case edNotaCreditoExportacao: return QStringLiteral("09");
    case edNotaCreditoIndustrial: return QStringLiteral("10");
    case edNotaCreditoRural: return QStringLiteral("11");
    case edNotaPromissoria: return QStringLiteral("12");
    case edNotaPromissoriaRural: return QStringLiteral("13");
    case edTriplicataMercantil: return QStringLiteral("14");
    case edTriplicataServico: return QStringLiteral("15");
    case edNotaSeguro: return QStringLiteral("16");
    case edRecibo: return QStringLiteral("17");
    case edFatura: return QStringLiteral("18");
    case edNotaDebito: return QStringLiteral("19");
    case edMensalidadeEscolar: return QStringLiteral("21");
    case edParcelaConsorcio: return QStringLiteral("22");
    default: return QStringLiteral("99");
  }
}

// `sacado` matters only for a kind that is neither person nor company.
QString DigitoInscricao240(TTipoInscricao tipo, bool sacado) {
  switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("1");
    case tiPessoaJuridica: return QStringLiteral("2");
    default: return sacado ? QStringLiteral("9") : QStringLiteral("3");
  }
}

QString Emissao240(TEmissaoBoleto e) {
  switch (e) {
    case ebBancoEmite: return QStringLiteral("11");
    case ebClienteEmite: return QStringLiteral("22");
    case ebBancoReemite: return QStringLiteral("41");
    default: return QStringLiteral("52");
  }
}

// Both branches must have the same width or every later column of the record shifts: 1 + 8 + 15 =
// 24, which needs a `codigoSem` of one character. An amount of 12.34 on 5 March 2024 gives "1",
// "05032024", "000000000001234". Without an amount the date is dropped as well.
QString GrupoValor240(const TMoedaBoleto& valor, const QDate& data, const QString& codigoSem) {
  if (valor.Valor() > 0) return QStringLiteral("1") + Data8(data) + Valor(valor, 15);
  return codigoSem + Zeros(8) + Zeros(15);
}

void ConfereBanco240(const QString& codigo, const QString& nome, const TRLBTitulo& t) {
  // The title's code is brought to three digits before comparing, so `codigo` must be given in
  // that form, such as "001".
  if (CampoN(t.Banco().Codigo(), 3) != codigo)
    throw ErroBoleto(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                         .arg(t.NossoNumero, codigo, nome));
}

QString PrazoRecusado(const QString& codigo, const QString& nome, const TRLBTitulo& t, const QString& prazo,
                      const QString& dias, qint64 maximo) {
  // `maximo` is a number and needs its own arg() call, which fills the one marker left, %6. `dias`
  // is text because the count may be unknown.
  return QStringLiteral("O prazo de %1 do título %2 (Nosso número: %3) é de %4 dias; o banco %5 aceita no máximo %6 "
                        "dias")
      .arg(prazo, t.NumeroDocumento, t.NossoNumero, dias, BancoTexto(codigo, nome))
      .arg(maximo);
}

std::optional<qint64> DiasAposVencimento(const QString& codigo, const QString& nome, const TRLBTitulo& t,
                                         const QDate& data, qint64 maximo, const QString& prazo) {
  // A date equal to the due date counts as none, so a returned value is at least 1: due on the
  // 10th with `data` on the 15th gives 5.
  if (!data.isValid() || (t.DataVencimento.isValid() && data <= t.DataVencimento)) return std::nullopt;
  // Without a due date nothing can be counted; maximo + 1 forces the refusal below, whose message
  // then shows "?" for the days.
  const qint64 dias = t.DataVencimento.isValid() ? t.DataVencimento.daysTo(data) : maximo + 1;
  if (dias > maximo)
    throw ErroBoleto(PrazoRecusado(codigo, nome, t, prazo,
                                   t.DataVencimento.isValid() ? QString::number(dias) : QStringLiteral("?"), maximo));
  return dias;
}

void ConfereTitulos(const TRLBRemessa& remessa) {
  if (remessa.Titulos.Count() == 0) throw ErroBoleto(QStringLiteral("Não há títulos para gerar remessa"));
}

void ConfereRetornoVazio(const QStringList& linhas) {
  if (linhas.isEmpty()) throw ErroBoleto(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

void ConfereBancoDoTitulo(const TRLBTitulo& titulo, const QString& codigo, const QString& nome) {
  if (CampoN(titulo.Banco().Codigo(), 3) != codigo)
    throw ErroBoleto(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigo, nome));
}

// 1 + 393 + 6 = 400 columns.
QString Trailer400(int sequencia) { return QStringLiteral("9") + Brancos(393) + Numero(sequencia, 6); }

// The header takes sequence 1, so title i (from 0) takes i + 2 and the trailer n + 2: three titles
// are 2, 3 and 4, and the trailer is 5. A throw midway leaves the lines built so far in `linhas`.
bool Remessa400(TRLBRemessa& remessa, QStringList& linhas, const QString& codigo, const QString& nome,
                const std::function<QString(const TRLBTitulo& primeiro)>& cabecalho,
                const std::function<QString(const TRLBTitulo& titulo, int sequencia)>& detalhe,
                const std::function<QString(int sequencia)>& trailer) {
  linhas.clear();
  // Must come before Items(0) is dereferenced for the header.
  ConfereTitulos(remessa);
  const int n = remessa.Titulos.Count();
  linhas << cabecalho(*remessa.Titulos.Items(0));
  for (int i = 0; i < n; ++i) {
    const TRLBTitulo& t = *remessa.Titulos.Items(i);
    ConfereBancoDoTitulo(t, codigo, nome);
    linhas << detalhe(t, i + 2);
  }
  linhas << (trailer ? trailer(n + 2) : Trailer400(n + 2));
  return true;
}

bool LerRetornoPorLargura(TRLBRemessa& remessa, const QStringList& linhas, const QString& recusa240,
                          const std::function<void()>& ler400, const std::function<void()>& ler240) {
  // Cleared before any check, so a refused file does not leave the titles of an earlier reading
  // behind.
  remessa.Titulos.Clear();
  ConfereRetornoVazio(linhas);
  // The first line alone decides, and its length is counted in characters, so line ends must
  // already be stripped.
  const qsizetype largura = linhas.first().size();
  if (largura == 240) {
    if (!recusa240.isEmpty()) throw ErroBoleto(recusa240);
    // Set before the callback runs, so the bank's reader finds the layout in place.
    remessa.LayoutArquivo = laCNAB240;
    if (ler240) ler240();
  } else if (largura == 400) {
    remessa.LayoutArquivo = laCNAB400;
    ler400();
  } else {
    remessa.LayoutArquivo = laOutro;
    throw ErroBoleto(QStringLiteral("Tamanho de registro inválido: %1").arg(largura));
  }
  return true;
}

// Needs at least one line: ConfereRetornoVazio has to run before it.
void ConfereLargura400(TRLBRemessa& remessa, const QStringList& linhas) {
  if (linhas.first().size() != 400) {
    remessa.LayoutArquivo = laOutro;
    throw ErroBoleto(
        QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(linhas.first().size()));
  }
  remessa.LayoutArquivo = laCNAB400;
}

// Expects a non-empty list whose width is already checked. Titles are appended without clearing
// the list, and an exception in a detail leaves those before it in place.
void LerRetorno400(const Retorno400& banco, TRLBRemessa& remessa, const QStringList& linhas,
                   const std::function<void(const QString& linha, TRLBTitulo& titulo)>& detalhe) {
  const QString& h = linhas.first();
  if (!h.startsWith(QLatin1String("02RETORNO01COBRANCA")))
    throw ErroBoleto(remessa.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança") +
                     banco.SufixoIdentidade);
  if (Pos(h, 77, 79) != banco.Codigo)
    throw ErroBoleto(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(banco.Codigo, banco.Nome));
  const QString cedente = Pos(h, 47, 76).trimmed();
  // Unless the bank sets DataOpcional, a header date of zeros or blanks stops the whole reading.
  remessa.DataArquivo = banco.DataOpcional ? LerDataOpcional(Pos(h, 95, 100)) : LerData(Pos(h, 95, 100));
  const QString numero = Pos(h, banco.NumeroDe, banco.NumeroAte).trimmed();
  // Checked after trimming, so blanks around the number are accepted but a blank field is refused;
  // "00042" is read as 42.
  if (!soDigitosCnab(numero)) throw ErroConversaoBoleto(numero);
  remessa.NumeroArquivo = numero.toInt();
  // The bounds leave out the first and last lines, so a file of one or two lines gives no titles.
  for (int i = 1; i + 1 < linhas.size(); ++i) {
    // A line that lost its trailing blanks is padded back, so `detalhe` can take any column up to
    // 400 at full width. Longer lines are not cut.
    const QString l = linhas.at(i).leftJustified(400, QLatin1Char(' '));
    if (!l.startsWith(QLatin1Char('1'))) continue;
    // A fresh title per detail: nothing of the one before carries over.
    TRLBTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo(banco.Codigo);
    t.Cedente.Nome = cedente;
    detalhe(l, t);
    remessa.Titulos.AdicionarCopia(t);
  }
}

}  // namespace CnabCampos
