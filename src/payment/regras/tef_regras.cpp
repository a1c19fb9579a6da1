/*
 * Builds the request lines sent to the card payment clients and turns their response lines into a
 * TRespostaTef. Each request goes through requisicao, which puts the 000 header in front and the
 * end record behind, so the public builders list only the fields between them. LerRespostaTef
 * works the other way and accepts an answer as complete only when its end record and its receipt
 * count agree with the lines present. The Banese functions stand apart: they work on one
 * fixed-position text instead of numbered fields.
 */
#include "payment/regras/tef_regras.h"

#include <cmath>

#include "platform/tef_troca.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

using TrocaTef::Linha;
using TrocaTef::LerLinha;

namespace {

const QString kFim = QStringLiteral("999-999 = 0");

// The fields keep the order the caller gives them; an empty list still yields a valid frame of
// header and end record.
QStringList requisicao(const QString& tipo, const QStringList& linhas) {
  QStringList r{Linha(QStringLiteral("000"), tipo)};
  r << linhas << kFim;
  return r;
}

QString campo(const char* numero, const QString& valor) { return Linha(QString::fromLatin1(numero), valor); }

}  // namespace

TGrupoTef GrupoDaRede(const QString& rede, bool aceitaHcard) {
  if (rede == QLatin1String("VISANET") || rede == QLatin1String("REDECARD") || rede == QLatin1String("AMEX"))
    return TGrupoTef::Discado;
  // HCARD belongs to HiperTef only for callers that ask for it; for the others it falls through to
  // Nenhum.
  if (rede == QLatin1String("HIPERCARD") || (aceitaHcard && rede == QLatin1String("HCARD")))
    return TGrupoTef::HiperTef;
  if (rede == QLatin1String("TECBAN")) return TGrupoTef::TecBan;
  if (rede == QLatin1String("BANESE")) return TGrupoTef::Banese;
  return TGrupoTef::Nenhum;
}

// Rounding matters: 0.29 * 100 is 28.999999999999996 as a double, which a plain cast would write
// as "28" instead of "29".
QString ValorCentavosTef(double valor) { return QString::number(std::llround(valor * 100.0)); }

QString DocumentoTef(int numero) { return QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0')); }

// The text is padded on the left to eight characters, so 12.5 gives "   12,50"; a longer amount is
// not cut.
QString ValorTextoTef(double valor) {
  return QString::asprintf("%8.2f", valor).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool DescricaoCheque(const QString& descricao) {
  const QString d = RotinasTexto::TirarAcento(descricao).toLower().trimmed();
  // The search runs from the description into the list, so "Cheque Pré" matches as "cheque pre"
  // while "cheque de terceiros" does not. An empty text is contained in any string, hence the test
  // before it.
  return !d.isEmpty() && QStringLiteral("consulta cheque, cheque, cheque-pre, cheque pre, chq").contains(d);
}

QStringList RequisicaoAtv(int aleatorio) { return requisicao(QStringLiteral("ATV"), {campo("001", QString::number(aleatorio))}); }

QStringList RequisicaoCrt(TGrupoTef grupo, const TDadosRequisicaoTef& d) {
  // The dial group alone takes field 004; any other group, Nenhum included, gets the form with 031
  // and 041.
  if (grupo == TGrupoTef::Discado)
    return requisicao(QStringLiteral("CRT"),
                      {campo("001", d.Identificacao), campo("003", d.Valor), campo("004", QStringLiteral("0"))});
  return requisicao(QStringLiteral("CRT"), {campo("001", d.Identificacao), campo("003", d.Valor),
                                            campo("031", QStringLiteral("10")), campo("041", QStringLiteral("001"))});
}

QStringList RequisicaoChequeDiscado(const TDadosRequisicaoTef& d) {
  return requisicao(QStringLiteral("CHQ"),
                    {campo("001", d.Identificacao), campo("002", d.Documento), campo("003", d.Valor)});
}

QStringList RequisicaoChequeTecBan(const TDadosRequisicaoTef& d) {
  return requisicao(QStringLiteral("CHQ"), {campo("001", d.Identificacao), campo("003", d.Valor)});
}

QStringList RequisicaoAdm(const QString& identificacao, bool cancelamento) {
  QStringList l{campo("001", identificacao)};
  if (cancelamento) l << campo("011", QStringLiteral("10"));
  return requisicao(QStringLiteral("ADM"), l);
}

QStringList RequisicaoCnf(const TDadosRequisicaoTef& d) {
  return requisicao(QStringLiteral("CNF"), {campo("001", d.Identificacao), campo("010", d.Rede),
                                            campo("012", d.Nsu), campo("027", d.Finalizacao)});
}

QStringList RequisicaoCnfDaResposta(const QStringList& resposta) {
  QStringList l;
  // The lines are rebuilt with Linha from the parsed field and value. A field that is absent is
  // left out, and one that occurs twice is copied twice.
  for (const QString& linha : resposta) {
    const auto partes = LerLinha(linha);
    if (partes.Campo == QLatin1String("001") || partes.Campo == QLatin1String("010") ||
        partes.Campo == QLatin1String("012") || partes.Campo == QLatin1String("027"))
      l << Linha(partes.Campo, partes.Valor);
  }
  return requisicao(QStringLiteral("CNF"), l);
}

QStringList RequisicaoNcn(TGrupoTef grupo, const TDadosRequisicaoTef& d) {
  QStringList l{campo("001", d.Identificacao)};
  // Field 003 has to be added here, between 001 and 010, to keep the fields in ascending order.
  if (grupo != TGrupoTef::Discado) l << campo("003", d.Valor);
  l << campo("010", d.Rede) << campo("012", d.Nsu) << campo("027", d.Finalizacao);
  return requisicao(QStringLiteral("NCN"), l);
}

QStringList RequisicaoCnc(const TDadosRequisicaoTef& d) {
  return requisicao(QStringLiteral("CNC"), {campo("001", d.Identificacao), campo("002", d.Documento),
                                            campo("003", d.Valor), campo("010", d.Rede), campo("012", d.Nsu),
                                            campo("022", d.Data), campo("023", d.Hora)});
}

// Reads the fields in one pass, the last line of a repeated field winning, and on a 028 line also
// collects the receipt that follows it. The completeness flag is settled only after the loop,
// because a bad count found on the way also makes the answer incomplete.
TRespostaTef LerRespostaTef(const QStringList& linhas, TLeituraTef leitura) {
  TRespostaTef r;
  // The end record closes a whole answer; the receipt lines must stand before it.
  const qsizetype fim = linhas.isEmpty() ? 0 : linhas.size() - 1;
  bool contagemValida = true;
  r.Completa = !linhas.isEmpty() && LerLinha(linhas.last()).Chave == QLatin1String("999-999");
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    const QString& linha = linhas.at(i);
    const auto p = LerLinha(linha);
    const QString& c = p.Campo;
    if (c == QLatin1String("000")) r.Tipo = p.Valor;
    else if (c == QLatin1String("001")) r.Identificacao = p.Valor;
    else if (c == QLatin1String("002")) r.Documento = p.Valor;
    else if (c == QLatin1String("003")) r.Valor = p.Valor;
    else if (c == QLatin1String("009")) r.Status = p.Valor;
    else if (c == QLatin1String("010")) r.Rede = p.Valor.toUpper();
    else if (c == QLatin1String("012")) r.Nsu = p.Valor;
    else if (c == QLatin1String("022")) r.Data = p.Valor;
    else if (c == QLatin1String("023")) r.Hora = p.Valor;
    else if (c == QLatin1String("025")) r.Nsu025 = p.Valor;
    else if (c == QLatin1String("027")) r.Finalizacao = p.Valor;
    else if (c == QLatin1String("030")) r.MensagemOperador = p.Valor;
    else if (c == QLatin1String("031")) r.MensagemCliente = p.Valor;
    else if (c == QLatin1String("028") &&
             (leitura == TLeituraTef::DiscadoDireto || p.SubIndice == QLatin1String("000"))) {
      // Set before the count is checked, so the flag tells that a 028 line was there even when its
      // number is refused. Clearing the receipt makes a second 028 line start afresh instead of
      // adding to the first.
      r.ComContagem = true;
      r.QtdeLinhas = 0;
      r.Comprovante.clear();
      // Digits only, and no more lines than stand between the count and the end.
      const QString texto = p.Valor.trimmed();
      // Nine digits at most keep the count below the limit of int, to which it is converted
      // further down.
      bool numero = !texto.isEmpty() && texto.size() <= 9;
      for (QChar d : texto) numero = numero && d >= QLatin1Char('0') && d <= QLatin1Char('9');
      const qsizetype qtde = numero ? texto.toLongLong() : -1;
      // With 10 lines the end record has index 9. A count at index 3 may announce 5 lines (3 + 5 =
      // 8) but not 6, which would reach the end record.
      if (qtde < 0 || i + qtde >= fim) {
        contagemValida = false;
        // Only this line is given up; the remaining fields are still read, but no later count can
        // make the answer complete again.
        continue;
      }
      r.QtdeLinhas = int(qtde);
      // Of the lines right after the count, those of field 029.
      for (qsizetype k = i + 1; k <= i + qtde; ++k) {
        const QString& l = linhas.at(k);
        // Lines of other fields are passed over yet still use up the count, so Comprovante can
        // hold fewer lines than QtdeLinhas.
        if (LerLinha(l).Campo != QLatin1String("029")) continue;
        QString v = LerLinha(l).Valor;
        switch (leitura) {
          case TLeituraTef::DiscadoDireto:
          case TLeituraTef::DiscadoCopia:
            v.remove(QLatin1Char('"'));
            break;
          case TLeituraTef::HiperTef:
            v = v.remove(QLatin1Char('"')).trimmed();
            break;
          case TLeituraTef::TecBan:
            // Cut from the raw line to keep inner quotes and blanks: in 029-001 = "TEXT" the first
            // 11 characters end with the opening quote and the last one is the closing quote,
            // leaving TEXT.
            v = l.mid(11, l.size() - 12);
            break;
        }
        r.Comprovante << v;
      }
    }
  }
  // Nothing of an incomplete answer is a receipt.
  r.Completa = r.Completa && contagemValida;
  // Status, Rede and the other fields stay filled in. Aprovada asks for Completa, whereas
  // NaoConcluida looks at the status alone.
  if (!r.Completa) {
    r.QtdeLinhas = 0;
    r.Comprovante.clear();
  }
  return r;
}

QString PerguntaBanese(double valor) {
  // An amount of 12.34 gives "SPOOOOTTTTC000000001234".
  return QStringLiteral("SPOOOOTTTTC") + QStringLiteral("%1").arg(std::llround(valor * 100.0), 12, 10, QLatin1Char('0'));
}

// A line too short for these two positions gives another text than "00" and so counts as not
// approved.
bool RespostaBaneseAprovada(const QString& primeiraLinha) { return primeiraLinha.mid(18, 2) == QLatin1String("00"); }

QStringList ComprovanteBanese(const QString& primeiraLinha) {
  QStringList linhas;
  const int tamanho = int(primeiraLinha.trimmed().size());
  // posicao counts from 1 and mid from 0, hence the minus one. A line of 100 characters gives two
  // pieces, from 25 (40 characters) and from 65 (the last 36).
  for (int posicao = 25; posicao < tamanho; posicao += 40) linhas << primeiraLinha.mid(posicao - 1, 40);
  return linhas;
}

QString MensagemCancelamentoTef(const QString& rede, const QString& nsu, const QString& valorTexto) {
  const QString crlf = QStringLiteral("\r\n");
  QString m = QStringLiteral("Cancelada a transação:") + crlf + crlf + QStringLiteral("Rede:") + rede + crlf;
  // A blank NSU or amount drops its whole line, so the operator never sees a label without a
  // value.
  if (!nsu.trimmed().isEmpty()) m += QStringLiteral("NSU:") + nsu + crlf;
  if (!valorTexto.trimmed().isEmpty())
    m += QStringLiteral("Valor:") + RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(valorTexto.trimmed()), 2, 15) +
         crlf;
  for (int i = 0; i < 5; ++i) m += QString(16, QLatin1Char(' ')) + crlf;
  return m;
}
