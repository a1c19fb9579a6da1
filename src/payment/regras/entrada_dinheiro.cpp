/*
 * Builds the wording and the receipt of the cash-in and opening-balance dialog from plain values,
 * with no stored state. ImprimeComprovante answers whether a receipt is due and LarguraComprovante
 * gives its width. That width goes into TComprovante::Largura before LinhasComprovante lays out
 * the text, because the rules, the centring and the signature block depend on it.
 */
#include "payment/regras/entrada_dinheiro.h"

#include "shared/rotinas_texto.h"

namespace RegrasEntradaDinheiro {

// Needs a two-digit hour: "09:30" reads as 9 and gives "Bom Dia". Text that is no number reads as
// 0 and falls through to "Boa Noite".
QString Saudacao(const QString& hora) {
  const int h = hora.left(2).toInt();
  if (h >= 6 && h <= 11) return QStringLiteral("Bom Dia");
  if (h >= 12 && h <= 17) return QStringLiteral("Boa Tarde");
  return QStringLiteral("Boa Noite");
}

QString PerguntaAbertura(const QString& saudacao, const QString& numeroCaixa) {
  return QStringLiteral(", ") + saudacao + QStringLiteral(", você está abrindo o Caixa (") + numeroCaixa +
         QStringLiteral(") pela Primeira vez hoje e ") + QStringLiteral("pode informar o valor inicial de abertura do caixa. Se não informar ") +
         QStringLiteral("o valor assumirei que o caixa começou zerado. Gostaria de ") +
         QStringLiteral("Informar esse valor?");
}

bool ImprimeComprovante(const QString& sistemaAtivo, bool opcaoCaixa, bool opcaoMelvora) {
  if (sistemaAtivo == QLatin1String("Frente de Caixa") || sistemaAtivo == QLatin1String("Mirel") ||
      sistemaAtivo == QStringLiteral("Ótica"))
    return opcaoCaixa;
  return sistemaAtivo == QLatin1String("Melvora") && opcaoMelvora;
}

int LarguraComprovante(const QString& sistemaAtivo, const QString& modeloPapel) {
  return sistemaAtivo == QLatin1String("Melvora") && modeloPapel == QStringLiteral("4200 Genérica") ? 42 : 52;
}

QStringList LinhasComprovante(const TComprovante& c) {
  const int w = c.Largura;
  const QString regua(w, QLatin1Char('-'));
  // The name is cut to the width before it is centred, which keeps the left margin below from
  // going negative. A 20-character name on 52 columns gets (52 - 20) / 2 = 16 blanks.
  const QString empresa = RotinasTexto::TirarAcento(c.NomeEmpresa.left(w));
  QStringList l{QString(), QString(), QString(), QString(), regua};
  l << QString((w - empresa.size()) / 2, QLatin1Char(' ')) + empresa;
  l << QString(w == 42 ? 10 : 15, QLatin1Char(' ')) + QStringLiteral("Comprovante de Entrada");
  l << regua;
  const qsizetype branco = c.DataHora.indexOf(QLatin1Char(' '));
  // The six characters start at the blank itself, so "05/03/2024 14:35:10" gives " 14:35", without
  // seconds. A text with no blank leaves the hour empty.
  const QString hora = branco >= 0 ? c.DataHora.mid(branco, 6) : QString();
  l << QStringLiteral("Data    :") + c.Data + QStringLiteral("  Hora : ") + hora;
  l << QStringLiteral("Valor   :") + c.Valor;
  l << QStringLiteral("Forma   :") + RotinasTexto::TirarAcento(c.Forma);
  l << QStringLiteral("Operador:") + RotinasTexto::TirarAcento(c.Operador).trimmed();
  l << QStringLiteral("Motivo  :") + c.Motivo;
  l << regua << QString() << QString();
  // The signature block is fixed text drawn once per paper width; a new width would need its own
  // pair of lines here and its own title margin above.
  if (w == 42)
    l << QStringLiteral("          ----------------------          ")
      << QStringLiteral("             Ass:Autorizacao              ");
  else
    l << QStringLiteral("                  ----------------------            ")
      << QStringLiteral("                  Ass:Autorizacao                   ");
  for (int i = 0; i < 7; ++i) l << QString();
  return l;
}

}  // namespace RegrasEntradaDinheiro
