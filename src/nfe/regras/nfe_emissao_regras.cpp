/*
 * Decisions taken around the issue of an NF-e, as functions of their arguments that keep nothing
 * between calls. One group classifies a document by its number, another questions the tax data
 * before sending, and a third reads answers and stored XML by plain text search, without an XML
 * parser. The status words tie the later functions together: some produce them from a reason or a
 * file, others compare them to pick an icon, filter rows or decide on printing, so a change of
 * spelling or case must be made in all of them.
 */
#include "nfe/regras/nfe_emissao_regras.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "shared/rotinas_numero.h"

namespace NfeEmissao {

// "OS" counts at any position, not just as a prefix, and in capitals only.
QString TabelaDoDocumento(const QString& numero) {
  return numero.contains(QLatin1String("OS")) ? QStringLiteral("os") : QStringLiteral("venda");
}

// This list is not the supplier list below: "EI" and "FR" have a supplier as recipient but do not
// count as import here.
bool DocumentoDeImportacao(const QString& numero) {
  static const QStringList prefixos{QStringLiteral("CP"), QStringLiteral("CC"), QStringLiteral("DF")};
  return prefixos.contains(numero.left(2));
}

bool DestinatarioFornecedor(const QString& numero) {
  static const QStringList prefixos{QStringLiteral("FR"), QStringLiteral("DF"), QStringLiteral("CP"),
                                    QStringLiteral("EI"), QStringLiteral("CC")};
  return prefixos.contains(numero.left(2));
}

// Only the first "&" is replaced, and at most 200 characters are kept after it: "A & B & C" gives
// "A % B & C".
QString ClienteBase(const QString& fantasia) {
  const QString base = fantasia.trimmed();
  const qsizetype e = base.indexOf(QLatin1Char('&'));
  if (e < 0) return base;
  return base.left(e) + QLatin1Char('%') + base.mid(e + 1, 200);
}

bool CfopDeExportacao(const QString& cfop) { return cfop.startsWith(QLatin1Char('7')); }

double QuantidadeVolumes(double quantidade) { return std::trunc(quantidade); }

QString SecaoEmpresa(const QString& empresa) {
  return empresa.isEmpty() ? QStringLiteral("monoempresa") : empresa;
}

// Rounds to the nearest integer and never goes below zero: 2.6 gives 3, -1 gives 0.
int CasasQuantidade(double lido) { return std::max(0, int(std::lround(lido))); }

// Two places are the minimum, so a stored 0 or 1 also gives 2.
int CasasValorUnitario(double lido) { return std::max(2, int(std::lround(lido))); }

bool FormaEmissaoRecusada(int item) { return item == 1 || item == 2; }

// The limit is midnight at the start of the tenth day ahead, whatever the present hour: on the
// 5th, an expiry on the 14th at 23:59 is near and one on the 15th at 00:00 is not. An invalid date
// counts as near.
bool VencimentoProximo(const QDateTime& agora, const QDateTime& vencimento) {
  if (!vencimento.isValid()) return true;
  return QDateTime(agora.date().addDays(10), QTime(0, 0)) > vencimento;
}

QList<TPerguntaTributaria> PerguntasCodigoTributario(const QString& aliquotaIcms, const QString& aliquotaIcmsSt,
                                                     const QString& situacao, const QString& produto,
                                                     const QString& cfop, const QString& tipoOperacao,
                                                     bool icmsRetido) {
  QList<TPerguntaTributaria> r;
  const QString primeiro = cfop.left(1);
  // The empty test is needed because contains() is true for an empty string, so a missing CFOP
  // would otherwise raise a question. An operation type other than "0" and "1" is questioned for
  // both groups of CFOP.
  if (!primeiro.isEmpty() && QStringLiteral("123").contains(primeiro) && tipoOperacao != QLatin1String("0"))
    r.append({QStringLiteral(", você está utilizando o código [") + cfop +
                  QStringLiteral("] que não é utilizado para documentos de saída. A CFOP que começam com 1,2 ou 3 "
                                 "é destinado a entrada de mercadorias! Deseja abortar o processo?"),
              false});
  else if (!primeiro.isEmpty() && QStringLiteral("567").contains(primeiro) && tipoOperacao != QLatin1String("1"))
    r.append({QStringLiteral(", você está utilizando o código [") + cfop +
                  QStringLiteral("] que não é utilizado para documentos de Entrada. A CFOP que começam com 5,6 ou 7 "
                                 "é destinado a saída de mercadorias! Deseja abortar o processo?"),
              false});
  // A CSOSN (four characters) has no rate to check.
  if (situacao.size() != 3) return r;
  const double icms = RotinasNumero::TextoParaValor(aliquotaIcms);
  const double icmsSt = RotinasNumero::TextoParaValor(aliquotaIcmsSt);
  // Both rates must be above zero: 18 with an ST rate of 12 raises the question, while equal rates
  // or a blank one do not.
  if (icms > 0 && icmsSt > 0 && icmsRetido && icmsSt < icms)
    r.append({QStringLiteral(", o percentual do ICMS está maior que a do ICMS-ST desta forma quando calcular o "
                             "retido ICMS retido o valor será negativo. Deseja abortar o processo?"),
              false});
  const QString origem = situacao.left(1);
  const QString cst = situacao.mid(1, 2);
  // A situation of "060" splits into origin "0" and CST "60". The rate is tested as text, so a
  // typed "0" also raises the question.
  if (QStringLiteral("30,40,50,60").contains(cst) && !aliquotaIcms.isEmpty())
    r.append({QStringLiteral(" , o produto ") + produto + QStringLiteral(" está utilizando o CST ") + origem + cst +
                  QStringLiteral(" que não usa aliquota de ICMS. Em caso de dúvida consulte o seu contador para "
                                 "maiores informações ! Deseja abortar o processo?"),
              true});
  return r;
}

// Status is filled only for the two exact success sentences; otherwise it stays empty and Motivo
// carries the reason, if one is found.
TRespostaNfe AnalisarResposta(const QString& texto) {
  TRespostaNfe r;
  if (texto.contains(QLatin1String("<xMotivo>Autorizado o uso da NF-e</xMotivo>"))) {
    r.Status = QStringLiteral("Autorizado");
  } else if (texto.contains(QLatin1String("<xMotivo>Cancelamento de NF-e homologado</xMotivo>"))) {
    r.Status = QStringLiteral("Cancelada");
  } else {
    // The note's own answer: a processed batch says "Lote processado" for
    // the batch and gives the note's rejection in its protocol, which is
    // what the authority answered for the note.
    const qsizetype protocolo = texto.indexOf(QLatin1String("<protNFe"));
    // Searching from the protocol skips the batch's reason. When there is no protocol, or no
    // reason after it, the first reason of the whole text is used.
    qsizetype i = texto.indexOf(QLatin1String("<xMotivo>"), protocolo < 0 ? 0 : protocolo);
    if (i < 0) i = texto.indexOf(QLatin1String("<xMotivo>"));
    const qsizetype f = i < 0 ? -1 : texto.indexOf(QLatin1String("</xMotivo>"), i);
    // 9 is the length of "<xMotivo>"; without a closing tag Motivo stays empty.
    if (f >= 0) r.Motivo = texto.mid(i + 9, f - i - 9);
  }
  return r;
}

QString TextoAmbiente(bool homologacao) {
  return homologacao ? QStringLiteral("Homologação") : QStringLiteral("Produção");
}

// Any emission form other than 0 is settled without regard to the reason, so it never ends as
// pending or cancelled. The form is also tested first within the authorised branch: form 3 gives
// "DPEC" even when the reason says authorised.
QString StatusDoEnvio(const QString& motivo, int formaEmissao) {
  const QString m = motivo.toUpper();
  if (m.contains(QLatin1String("AUTORIZADO")) || formaEmissao != 0) {
    if (formaEmissao == 3) return QStringLiteral("DPEC");
    if (formaEmissao == 4) return QStringLiteral("FSDA");
    return QStringLiteral("Autorizado");
  }
  if (m.contains(QLatin1String("CANCELAMENTO"))) return QStringLiteral("Cancelada");
  return QStringLiteral("Pendente Autorização");
}

// Eight is a minimum width: 123 becomes "00000123", and a longer number is not cut.
QString NumeroNotaOitoDigitos(const QString& numero) {
  return QStringLiteral("%1").arg(RotinasNumero::TextoParaInteiro(numero), 8, 10, QLatin1Char('0'));
}

// Digits are gathered from the whole text and put before the other characters, with slashes
// dropped: "1234/A" gives "00001234A". Text without digits starts with "00000000".
QString NumeroNotaRecarga(const QString& notafiscal) {
  QString digitos, resto;
  for (const QChar c : notafiscal) {
    if (c.isDigit())
      digitos += c;
    else if (c != QLatin1Char('/') && c != QLatin1Char('\\'))
      resto += c;
  }
  return QStringLiteral("%1").arg(digitos.toLongLong(), 8, 10, QLatin1Char('0')) + resto.trimmed();
}

// Each line is examined for both tags, and a later line overwrites an earlier one, so the last
// cStat in the list decides. Within one line only the first occurrence is read.
TStatusArquivo StatusDoArquivo(const QStringList& linhas) {
  TStatusArquivo r;
  for (const QString& linha : linhas) {
    const QString minusculas = linha.toLower();
    if (const qsizetype p = minusculas.indexOf(QLatin1String("cstat")); p >= 0) {
      // The offset 6 skips the five letters of the tag and its ">". The position comes from the
      // lowercase copy, but the value is cut from the line itself.
      const QString c = linha.mid(p + 6, 3);
      r.Autorizacao = c == QLatin1String("100")   ? QStringLiteral("Autorizado")
                      : c == QLatin1String("101") ? QStringLiteral("Cancelada")
                      : c == QLatin1String("102") ? QStringLiteral("Inutilizada")
                      : c == QLatin1String("110") ? QStringLiteral("Denegada")
                                                  : QStringLiteral("Pendente Autorização");
    }
    if (const qsizetype p = minusculas.indexOf(QLatin1String("tpamb")); p >= 0) {
      const QString c = linha.mid(p + 6, 1);
      if (c == QLatin1String("1")) r.Ambiente = TextoAmbiente(false);
      if (c == QLatin1String("2")) r.Ambiente = TextoAmbiente(true);
    }
  }
  return r;
}

// The tags must stand together on the line, with no space between "<dest>" and the document's tag,
// or they are not found.
TMovimentoXml MovimentoDoXml(const QString& linha) {
  TMovimentoXml r;
  if (const qsizetype p = linha.indexOf(QLatin1String("<dest><CNPJ>")); p >= 0) {
    const QString c = linha.mid(p + 12, 14).trimmed();
    r.Coluna = QStringLiteral("cgc");
    // The CNPJ gets no dots: 12345678000195 becomes "12345678/0001-95".
    r.Documento = c.left(8) + QLatin1Char('/') + c.mid(8, 4) + QLatin1Char('-') + c.mid(12, 2);
  } else {
    // Without a CPF either, the characters from the line's eleventh are taken.
    const QString c = linha.mid(linha.indexOf(QLatin1String("<dest><CPF>")) + 11, 11).trimmed();
    r.Coluna = QStringLiteral("cpf");
    r.Documento = c.left(3) + QLatin1Char('.') + c.mid(3, 3) + QLatin1Char('.') + c.mid(6, 3) + QLatin1Char('-') +
                  c.mid(9, 2);
  }
  r.Entrada = linha.contains(QLatin1String("<tpNF>0"));
  // Takes the six characters before the closing tag, so a code of 00123456 gives "123456". The
  // test for 6 keeps the start from going negative.
  if (const qsizetype p = linha.indexOf(QLatin1String("</cNF>")); p >= 6) r.Nf = linha.mid(p - 6, 6);
  return r;
}

// "Pendente Autorização" does not contain "AUTORIZADO", so it passes the first test and reaches
// its own. Unknown or empty text also gets the pending icon.
TIconeNfe IconeDoStatus(const QString& autorizacao) {
  const QString s = autorizacao.toUpper();
  if (s.contains(QLatin1String("AUTORIZADO"))) return TIconeNfe::Emitida;
  if (s.contains(QLatin1String("PENDENTE"))) return TIconeNfe::Pendente;
  if (s.contains(QLatin1String("DPEC")) || s.contains(QLatin1String("FSDA"))) return TIconeNfe::Contingencia;
  if (s.contains(QLatin1String("CANCELADA"))) return TIconeNfe::Cancelada;
  return TIconeNfe::Pendente;
}

// An empty filter lets every row through. Only the client's name is raised to capitals, so its
// filter must arrive in capitals; status and company are matched with case.
bool LinhaNoFiltro(const QString& filtroStatus, const QString& filtroEmpresa, const QString& filtroCliente,
                   const QString& autorizacao, const QString& empresa, const QString& cliente) {
  return (filtroStatus.isEmpty() || autorizacao.contains(filtroStatus)) &&
         (filtroEmpresa.isEmpty() || empresa.contains(filtroEmpresa)) &&
         (filtroCliente.isEmpty() || cliente.toUpper().contains(filtroCliente));
}

// Whole words are compared, and "Cancelada" is left out, although it prints without asking below.
bool MarcaMovimentoEmitido(const QString& autorizacao) {
  return autorizacao == QLatin1String("Autorizado") || autorizacao == QLatin1String("DPEC") ||
         autorizacao == QLatin1String("FSDA");
}

// Looks for the status inside the list, so the empty test is needed: an empty string would be
// found there and print unasked.
bool ImprimeSemPerguntar(const QString& autorizacao) {
  return !autorizacao.isEmpty() && QStringLiteral("Autorizado,Cancelada,FSDA,DPEC").contains(autorizacao);
}

}  // namespace NfeEmissao
