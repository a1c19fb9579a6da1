/*
 * Builds the HTML of an e-mail as a list of lines, either for a stored document's note or for a
 * direct message. Both start from the same head, append their body tables in reading order and
 * close with the credit cell and the end tags. Data is escaped at the moment it is placed between
 * tags, while the helpers that join markup take it as it stands, so each text must be escaped
 * exactly once. The functions keep no state between calls. Two lookups stand beside them: the item
 * table of a document table, and the plain text of a payment line.
 */
#include "internet/regras/nota_email.h"

#include "shared/rotinas_numero.h"

namespace {

// Only for data. A fixed text that already holds entities, such as "Pre&ccedil;o", must not pass
// here, or its "&" would become "&amp;" and the reader would see the code.
QString notaEsc(const QString& texto) { return texto.toHtmlEscaped(); }

QString notaBrancos(int n) { return QString(n, QLatin1Char(' ')); }

// Leaves <html> open: the callers add the body and close both. The declared charset holds only if
// the lines are sent encoded as UTF-8.
QStringList notaCabecaHtml() {
  return {QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<title>Nota Simples</title>"),
          QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
          QStringLiteral("</head>")};
}

QString notaCredito() {
  return QStringLiteral(
      "      <font size=\"1\" face=\"Arial\"><a href=\"https://www.varnel.com.br\"><b>Enviado pelo sistema Varnel"
      "</b></a></font>");
}

// A one-cell table of the note (observation, payment lines, credit).
void notaCelula(QStringList& l, const QString& conteudo) {
  // The content goes in unescaped because callers pass markup, so any data inside it must be
  // escaped before the call.
  l << QStringLiteral("<table border=\"1\" width=\"632\">") << QStringLiteral("  <tr>") << QStringLiteral("    <td>")
    << conteudo << QStringLiteral("    </td>") << QStringLiteral("</tr></table>");
}

}  // namespace

QString TabelaItensNotaEmail(const QString& tabela) {
  // Lower case makes the match ignore case: "VENDA" gives "vendadet". A table not listed gives an
  // empty name, which the caller has to test before building a query with it.
  const QString t = tabela.toLower();
  if (t == QLatin1String("producao")) return QStringLiteral("produtos");
  if (t == QLatin1String("venda")) return QStringLiteral("vendadet");
  if (t == QLatin1String("movihst")) return QStringLiteral("dethst");
  if (t == QLatin1String("os")) return QStringLiteral("osdet");
  if (t == QLatin1String("oshst")) return QStringLiteral("osdethst");
  return QString();
}

QString ValorNotaEmail(double valor, int decimais) { return RotinasNumero::TextoAgrupado(valor, decimais, 10); }

// Returns plain text, not HTML; LinhasNotaEmail escapes the whole line, so markup added here would
// show as text. The paid and unpaid openings are both fifteen characters long.
QString LinhaTituloNotaEmail(const TTituloNotaEmail& t, const QString& moeda, int decimais) {
  // Used by both kinds of line. For a card it also stands as the paid amount: expected 100 and
  // real 97 show 100 twice. The test runs on capitals, so "Cartão Visa" matches, but "Cartao"
  // without the tilde does not and shows 97.
  const QString previsto = RotinasNumero::TextoAgrupado(t.ValorPrevisto, decimais, 9);
  if (t.Pago) {
    // A card is paid by the network at the expected value.
    const QString pago = t.FormaPagamento.toUpper().contains(QStringLiteral("CARTÃO"))
                             ? previsto
                             : RotinasNumero::TextoAgrupado(t.ValorReal, decimais, 9);
    return QStringLiteral("Pag Efetivado :") + t.Documento + QStringLiteral("  Venc:") + t.Vencimento +
           QStringLiteral("  ") + moeda + QStringLiteral(":") + previsto + QStringLiteral("  Pago:") + t.Pagamento +
           QStringLiteral("  ") + moeda + QStringLiteral(":") + pago + QStringLiteral("  ") + t.FormaPagamento +
           QStringLiteral("  Num Doc.:") + t.NumeroDocumento;
  }
  // An unpaid title has no payment date or real amount to show, only the expected value.
  return QStringLiteral("Pag a Vencer  :") + t.Documento + QStringLiteral("  Venc:") + t.Vencimento +
         QStringLiteral("  ") + moeda + QStringLiteral(":") + previsto + QStringLiteral("  ") + t.FormaPagamento +
         QStringLiteral("  Doc.:") + t.NumeroDocumento;
}

QStringList LinhasMensagemDireta(const QString& texto) {
  QStringList l = notaCabecaHtml();
  QString corpo = notaEsc(texto);
  // The order matters. Escaping came first, so the <br> tags added here stay tags; "\r\n" is
  // reduced before "\n" is replaced, so no "\r" is left behind: "a\r\nb\nc" gives "a<br>b<br>c".
  corpo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  l << QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\">");
  notaCelula(l, notaBrancos(6) + QStringLiteral("<font size=\"2\" face=\"Arial\"><b>--</b>") + corpo +
                    QStringLiteral("</font>"));
  notaCelula(l, notaCredito());
  l << QStringLiteral("</body>") << QStringLiteral("</html>");
  return l;
}

// Vehicle, observation and payments appear only when filled; the other blocks are always written,
// with blanks for empty values. An element opened in one entry may be closed in a later one, so
// entries can't be reordered or dropped singly.
QStringList LinhasNotaEmail(const TNotaEmail& n) {
  QStringList l = notaCabecaHtml();
  const auto dinheiro = [&n](double v) { return notaEsc(ValorNotaEmail(v, n.Decimais)); };
  const QString fonte2 = QStringLiteral("<font face=\"Arial\" size=\"2\">");
  l << QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\">") << QStringLiteral("<table width=\"631\" border=\"1\">")
    << QStringLiteral("  <tr>")
    << QStringLiteral("    <td width=\"416\" align=\"center\"><font face=\"Arial\" size=\"3\">") + notaEsc(n.Empresa) +
           QStringLiteral("</font><font face=\"Arial\" size=\"3\"><br>")
    << notaBrancos(6) + notaEsc(n.Endereco1) + QStringLiteral("<br>")
    << notaBrancos(6) + notaEsc(n.Endereco2) + QStringLiteral("</font></td>")
    << QStringLiteral("    <td width=\"199\" align=center>") + fonte2 + notaEsc(n.Titulo) + QStringLiteral(" <br> ") +
           notaEsc(n.Numero) + QStringLiteral("<br>")
    << notaBrancos(6) + QStringLiteral("Data:") + notaEsc(n.Data) + QStringLiteral("</font></td>")
    << QStringLiteral("  </tr></table>");
  // The customer: the legal name too when it differs from the trade name.
  if (n.Fantasia != n.Nome) {
    // The comparison is exact, so names differing only in case print both.
    l << QStringLiteral("<table border=\"1\" height=\"47\">") << QStringLiteral("  <tr>")
      << QStringLiteral("    <td width=\"416\" height=\"48\"><b>") + fonte2 + QStringLiteral("Nome:</font></b>") +
             fonte2
      << notaEsc(n.Fantasia) + QStringLiteral("<br>")
      << notaBrancos(6) + QStringLiteral("<b>Raz&atilde;o Social : </b>") + notaEsc(n.Nome) +
             QStringLiteral("</font></td>")
      << QStringLiteral("    <td width=\"200\" height=\"48\"><b>ATT:</b>") + notaEsc(n.Atencao) + QStringLiteral("</td>")
      << QStringLiteral("  </tr></table>");
  } else {
    l << QStringLiteral("<table border=\"1\" height=\"30\">") << QStringLiteral("  <tr>")
      << QStringLiteral("    <td width=\"416\" height=\"30\"><b>") + fonte2 + QStringLiteral("Nome:</font></b>") +
             fonte2
      << notaEsc(n.Fantasia) + QStringLiteral("</font></td>")
      << QStringLiteral("    <td width=\"200\" height=\"30\"><b>ATT:</b>") + notaEsc(n.Atencao) + QStringLiteral("</td>")
      << QStringLiteral("  </tr></table>");
  }
  // Opens the cell, bold and font, and leaves closing them to the text passed in. The price
  // heading closes them in the following entry, after the currency.
  const auto titulo = [&fonte2](const char* largura, const QString& texto) {
    return QStringLiteral("    <td width=\"%1\" align=\"center\"><b>").arg(QLatin1String(largura)) + fonte2 + texto;
  };
  // The headings are a table of their own and each item is another, so the columns line up only
  // through the widths, repeated in the item cells below. Change a width in both places.
  l << QStringLiteral("<table border=\"1\" width=\"632\">") << QStringLiteral("  <tr>")
    << titulo("65", QStringLiteral("C&oacute;d</font></b></td>"))
    << titulo("260", QStringLiteral("Descri&ccedil;&atilde;o</font></b></td>"))
    << titulo("28", QStringLiteral("UN</font></b></td>")) << titulo("40", QStringLiteral("Qtde</font></b></td>"))
    << titulo("65", QStringLiteral("Pre&ccedil;o"))
    << notaBrancos(6) + notaEsc(n.Moeda) + QStringLiteral("</font></b></td>")
    << titulo("45", QStringLiteral("%Desc</font></b></td>"))
    << titulo("83", QStringLiteral("Pagar ") + notaEsc(n.Moeda) + QStringLiteral("</font></b></td>"))
    << QStringLiteral("  </tr>") << QStringLiteral("</table>");
  // The value is joined after the placeholders are filled, so a "%1" typed in a description stays
  // as typed.
  const auto celula = [&fonte2](const char* largura, const char* alinhamento, const QString& valor) {
    return QStringLiteral("<td width=\"%1\" align=\"%2\">").arg(QLatin1String(largura), QLatin1String(alinhamento)) +
           fonte2 + valor + QStringLiteral("</font></td>");
  };
  for (const TItemNotaEmail& i : n.Itens) {
    // A quote's line carries its delivery term.
    QString descricao = notaEsc(i.Detalhada);
    // With number "OR15" and lot "5 dias", "Filtro" becomes "Filtro( Prazo:5 dias )". The prefix
    // is case-sensitive, and other documents never show the lot.
    if (i.Numero.startsWith(QLatin1String("OR")) && !i.Lote.isEmpty())
      descricao += QStringLiteral("( Prazo:") + notaEsc(i.Lote) + QStringLiteral(" )");
    l << QStringLiteral("<table width=\"632\" height=\"\">") << QStringLiteral("<tr>")
      << celula("65", "left", notaEsc(i.Codigo)) << celula("260", "left", descricao)
      << celula("28", "left", notaEsc(i.Unidade)) << celula("40", "right", notaEsc(i.Quantidade))
      << celula("65", "right", dinheiro(i.PrecoVenda)) << celula("45", "right", notaEsc(i.Desconto))
      << QStringLiteral("<td width=\"83\" align=\"center\"><div align=\"right\">") + fonte2 + dinheiro(i.Total) +
             QStringLiteral("</font></div>")
      << QStringLiteral("  </tr>") << QStringLiteral("</table>");
  }
  if (n.Veiculo) {
    const TVeiculoNotaEmail& v = *n.Veiculo;
    // The labels come with the data and are escaped too; the ending is markup, "</font></td>" on
    // the last line to close what the plate line opened.
    const auto linha = [](const QString& rotulo, const QString& valor, const char* fim) {
      return notaBrancos(6) + QStringLiteral("<b>") + notaEsc(rotulo) + QStringLiteral(" : </b>") + notaEsc(valor) +
             QLatin1String(fim);
    };
    l << QStringLiteral("<table border=\"1\" height=\"100\">") << QStringLiteral("  <tr>")
      << QStringLiteral("    <td width=\"416\" height=\"102\"><b>") + fonte2 + notaEsc(v.RotuloPlaca) +
             QStringLiteral(":</font></b>") + fonte2
      << notaEsc(v.Placa) + QStringLiteral("<br>") << linha(v.RotuloMarca, v.Marca, "<br>")
      << linha(v.RotuloAno, v.Ano, "<br>") << linha(v.RotuloModelo, v.Modelo, "<br>")
      << linha(v.RotuloCor, v.Cor, "<br>") << linha(v.RotuloChassi, v.Chassi, "</font></td>")
      << QStringLiteral("    <td width=\"200\" height=\"48\"><b>") + notaEsc(v.RotuloDescricao) + QStringLiteral(":</b>") +
             notaEsc(v.Descricao) + QStringLiteral("</td>")
      << QStringLiteral("  </tr></table>");
  }
  if (!n.Observacao.isEmpty()) {
    QString obs = notaEsc(n.Observacao);
    // Same order as in the direct message: escape, then "\r\n", then "\n".
    obs.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    notaCelula(l, notaBrancos(6) + QStringLiteral("<font size=\"2\" face=\"Arial\"><b>Observa&ccedil;&atilde;o:</b>") +
                      obs + QStringLiteral("</font>"));
  }
  if (!n.Titulos.isEmpty()) {
    notaCelula(l, notaBrancos(6) + QStringLiteral("<font size=\"2\" face=\"Arial\"><b>Pagamento:</b></font>"));
    for (const TTituloNotaEmail& t : n.Titulos)
      notaCelula(l, notaBrancos(6) + QStringLiteral("<font size=\"1\" face=\"Arial\">") +
                        notaEsc(LinhaTituloNotaEmail(t, n.Moeda, n.Decimais)) + QStringLiteral("</font>"));
  }
  const QString fonte3 = QStringLiteral("<font face=\"Arial\" size=\"3\">");
  // Labels and amounts sit in separate cells and pair up only by their line order. Total is
  // already net of the discount, so the first amount adds it back: Total 90 and DescontoTotal 10
  // print 100, 10 and 90.
  l << QStringLiteral("<table border=\"1\">") << QStringLiteral("<tr>")
    << QStringLiteral("<td width=\"250\">") + fonte3 + QStringLiteral("Vendedor........:") + notaEsc(n.Vendedor) +
           QStringLiteral("</font><br>")
    << QStringLiteral("<td width=\"150\" align=\"left\">")
    << fonte3 + QStringLiteral("Total da Nota..........:</font> <br>")
    << fonte3 + QStringLiteral("Outros Descontos...:</font> <br>")
    << fonte3 + QStringLiteral("Total a Pagar..........:</font>") << QStringLiteral("</td>")
    << QStringLiteral("<td width=\"210\"  align=\"right\">") + fonte3 + dinheiro(n.Total + n.DescontoTotal) +
           QStringLiteral("</font><br>") + fonte3 + dinheiro(n.DescontoTotal) + QStringLiteral("</font><br>") + fonte3 +
           dinheiro(n.Total) + QStringLiteral("</font>")
    // The totals table is closed (an open one swallowed the credit line's
    // table in some readers).
    << QStringLiteral("</td>") << QStringLiteral("</tr></table>");
  notaCelula(l, notaCredito());
  l << QStringLiteral("</body>") << QStringLiteral("</html>");
  return l;
}
