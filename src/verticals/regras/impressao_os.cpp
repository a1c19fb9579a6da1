/*
 * Lays out service orders and quotes as lines of text in six printer layouts, and prepares the
 * totals, payment and customer texts of the note forms. LinhasTexto picks the layout; each layout
 * fills a Ticket, whose methods append to one list, so the order of the calls is the order on
 * paper. The note functions further down take the document or its rows and return ready texts or
 * figures. Amounts arrive as text fields and are converted on reading. Nothing here sends anything
 * to a printer.
 */
#include "verticals/regras/impressao_os.h"

#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasImpressaoOs {

namespace {

using RN = RotinasNumero;
using RX = RotinasTexto;

const QChar kSi(15);

QString plano(const QString& t) { return RX::TirarAcento(t); }
QString aparado(const QString& t) { return RX::TiraEspacos(t); }
QString regua(int largura, QChar c = QLatin1Char('-')) { return QString(largura, c); }
// Pads on the left so that the text ends at column n: "12,50" in 8 columns gets three blanks. A
// longer text is kept whole, which pushes the rest of the line to the right instead of losing
// digits.
QString direita(const QString& t, int n) { return t.size() >= n ? t : QString(n - int(t.size()), QLatin1Char(' ')) + t; }
QString esquerda(const QString& t, int n) { return t.size() >= n ? t : t + QString(n - int(t.size()), QLatin1Char(' ')); }
// A free text within `n` columns, cut visibly (the raw printers' column rules).
QString cortado(const QString& t, int n) { return ColunasTexto::Cortar(t, n, ColunasTexto::Conteudo::Texto); }
// The argument order differs from TextoAgrupado: here the precision comes before the decimals, so
// num(v, 8, 2) asks for precision 8 and 2 decimals.
QString num(double v, int precisao, int decimais) { return RN::TextoAgrupado(v, decimais, precisao); }
double valor(const Campos& c, const QString& campo) { return RN::TextoParaValor(c[campo]); }

bool ordemOuOrcamento(const QString& tipo) { return tipo == QLatin1String("0") || tipo == QLatin1String("3"); }

// A ticket being built: the document, the paper width in columns and the lines so far. It holds
// the document by reference, so the document must outlive it. The layouts create it with braces,
// as in {d, 52, {}}, which ties them to the order of these three members.
struct Ticket {
  const TDocumentoOs& d;
  int W;
  QStringList linhas;

  void l(const QString& t = QString()) { linhas << t; }
  // A line holding one blank, unlike l() without an argument, which adds an empty one.
  void branco() { linhas << QStringLiteral(" "); }
  void vazias(int n) {
    for (int i = 0; i < n; ++i) l();
  }
  void r(QChar c = QLatin1Char('-')) { l(regua(W, c)); }
  // The company's three heading lines, the name line opened by SI.
  void cabecalho() {
    // SI is a control character and prints nothing, so it is added after centring; inside the
    // centred text it would be counted as a column.
    l(kSi + Centralizado(plano(d.NomeEmpresa), W));
    l(Centralizado(plano(d.EnderecoEmpresa1), W));
    l(Centralizado(plano(d.EnderecoEmpresa2), W));
  }
  QString nomeCliente() const { return d.Os[QStringLiteral("cliente")]; }
  // n limits the text alone and the label comes on top of it: a label of 9 characters with n = 43
  // fills the 52 columns of the two-line layout.
  void campo(const QString& rotulo, const QString& texto, int n) { l(rotulo + cortado(aparado(plano(texto)), n)); }
  // A free text on lines of at most `n` columns (nothing of it lost).
  void quebrado(const QString& texto, int n) {
    for (const QString& q : ColunasTexto::Quebrar(aparado(plano(texto)), n)) l(q);
  }
  void etiqueta(const QString& legenda, const QString& separador, const QString& v, bool tudoPlano = true) {
    // An empty caption switches the field off, even when it has a value. With tudoPlano false the
    // caption and value go out as given, so a caller that wants the value without accents has to
    // convert it first.
    if (legenda.isEmpty()) return;
    l(tudoPlano ? plano(legenda + separador + v) : legenda + separador + v);
  }
  void corEAno() {
    // The year sits inside the colour's condition: without a colour caption neither line is
    // printed. Etiqueta and Versao, when filled in, take the place of the vehicle's own colour and
    // year.
    if (d.LbCor.isEmpty()) return;
    l(plano(d.LbCor + QStringLiteral(" :") + (!d.Etiqueta.isEmpty() ? d.Etiqueta : d.Veiculo[QStringLiteral("cor")])));
    if (!d.LbAno.isEmpty())
      l(plano(d.LbAno + QStringLiteral(" :") + (!d.Versao.isEmpty() ? d.Versao : d.Veiculo[QStringLiteral("ano")])));
  }
  void clienteERazao(int n) {
    campo(QStringLiteral("Cliente :"), nomeCliente(), n);
    const QString razao = d.Cliente[QStringLiteral("nome")];
    // The legal name gets a line only when it differs from the name on the order, so the same name
    // is not printed twice.
    if (razao != nomeCliente()) campo(QStringLiteral("R.Social:"), razao, n);
  }
  void telefone(int n) {
    // Only the commercial number is held to n columns; the residential one follows it uncut.
    l(QStringLiteral("Telefone:") +
      aparado(cortado(d.Cliente[QStringLiteral("fonecomercial")], n) + QLatin1Char(' ') +
              d.Cliente[QStringLiteral("foneresidencial")]));
  }
  void previsao() {
    const QString p = d.Os[QStringLiteral("previsaoservico")];
    if (!p.isEmpty()) l(QStringLiteral("Previsao:") + p);
  }
  void numeroEData() {
    l(QStringLiteral("Numero  :") + d.Os[QStringLiteral("numero")]);
    l(QStringLiteral("Data    :") + d.DataDisplay + QStringLiteral("  Hora : ") + d.HoraTela);
  }
  // The equipment lines without a heading (layouts D and F).
  void equipamento() {
    const Campos& v = d.Veiculo;
    etiqueta(d.LbPlaca, QStringLiteral(":  "), v[QStringLiteral("placa")]);
    etiqueta(d.LbMarca, QStringLiteral(":  "), v[QStringLiteral("marca")]);
    etiqueta(d.LbModelo, QStringLiteral(":  "), v[QStringLiteral("modelo")]);
    corEAno();
    etiqueta(d.LbChassi, QStringLiteral(":  "), v[QStringLiteral("chassi")]);
    etiqueta(d.LbDescricao, QStringLiteral(":  "), v[QStringLiteral("descricao")]);
  }
  void memo() {
    // Type "0" prints the service memo, other types the quote memo. Each line is wrapped to the
    // paper width by itself, after its carriage return is removed so that it does not take up a
    // column, and empty pieces are dropped.
    const QString texto = d.Tipo() == QLatin1String("0") ? d.MemoServico : d.MemoOrcamento;
    QStringList partes;
    for (const QString& linha : texto.split(QLatin1Char('\n')))
      for (const QString& t : ColunasTexto::Quebrar(plano(QString(linha).remove(QLatin1Char('\r'))), W))
        if (!t.isEmpty()) partes << t;
    if (d.MemoServico.split(QLatin1Char('\n')).size() >= 2) {
      linhas << partes;
      r();
    }
    if (d.ImprimeOrcamentoConfiguracao) linhas << partes;
  }
  // The city, phone and defect, then the equipment and the memo (layouts D
  // and F; fields cut visibly to `n`, the defect wrapped).
  void equipamentoRecebido(int n) {
    // The city is cut before the state is added, so a long city name does not push the state out
    // of the line.
    l(QStringLiteral("Cidade  :") +
      aparado(plano(cortado(d.Cliente[QStringLiteral("cidade")], n) + QLatin1Char('-') + d.Cliente[QStringLiteral("uf")])));
    telefone(n);
    l(QStringLiteral("-------------------- Defeito Reclamado -------------------"));
    // The defect has no label in front of it, so it may use the full width W instead of n.
    quebrado(d.Os[QStringLiteral("defeitoreclamado")], W);
    previsao();
    r();
    equipamento();
    memo();
  }
  // The observation, the seller and the customer's signature (D and F).
  void assinatura() {
    observacao(d.ImprimeLivreConfiguracao, QStringLiteral("---------------------   Observacao      ------------------"),
               true);
    vazias(3);
    l(QStringLiteral("   ") + plano(d.Os[QStringLiteral("vendedor")]));
    vazias(7);
    l(QStringLiteral("    _____________________"));
    l(QStringLiteral("    Assinatura do Cliente"));
    l();
  }
  void observacao(bool opcao, const QString& titulo, bool reguaSemOpcao) {
    // There are three outcomes. With the option off there is a rule or nothing, as reguaSemOpcao
    // says. With the option on and no text there is the title alone. With a text there are the
    // title, its pieces and a closing rule.
    if (!opcao) {
      if (reguaSemOpcao) r();
      return;
    }
    l(titulo);
    const QString obs = d.Os[QStringLiteral("observacao")];
    if (obs.isEmpty()) return;
    for (const QString& p : PedacosObservacao(obs, W))
      if (!p.isEmpty()) l(plano(p));
    r();
  }
};

// The 80-column layout. Its headings are centred with cortar false, so a heading longer than the
// line is printed whole, starting at column 1.
QStringList cartaRapido(const TDocumentoOs& d) {
  Ticket t{d, 80, {}};
  const Campos& os = d.Os;
  t.l(QString(kSi) + QLatin1Char(' '));
  t.branco();
  t.l(Centralizado(plano(d.NomeEmpresa), 80, false));
  t.l(Centralizado(plano(d.EnderecoEmpresa1), 80, false));
  t.l(Centralizado(plano(d.EnderecoEmpresa2), 80, false));
  t.branco();
  // Any type other than "0" gets the quote title.
  t.l(Centralizado(plano(os[QStringLiteral("tipo")] != QLatin1String("0") ? d.OrcamentoTitulo : d.ServicoTitulo), 80,
                   false));
  t.r();
  t.l(QStringLiteral(" Data: ") + d.DataDisplay + QStringLiteral(" Hora:") + d.HoraTela + QStringLiteral("  Numero:") +
      os[QStringLiteral("numero")] + QStringLiteral(" Operador:") + os[QStringLiteral("vendedor")]);
  t.l(QStringLiteral(" Cliente :") + aparado(plano(t.nomeCliente())));
  t.l(QStringLiteral(" Fone Com:") + d.Cliente[QStringLiteral("fonecomercial")] + QStringLiteral(" Fone Res:") +
      d.Cliente[QStringLiteral("foneresidencial")]);
  t.l(QStringLiteral("---------------------------- Defeito Reclamado----------------------------------"));
  t.quebrado(os[QStringLiteral("defeitoreclamado")], 80);
  t.previsao();
  t.r();
  // The plate on the order, not the vehicle record, decides whether the equipment block and its
  // closing rule appear.
  if (!os[QStringLiteral("placa")].isEmpty()) {
    const Campos& v = d.Veiculo;
    // The order of the pairs is the order on paper; a pair whose caption is empty is skipped by
    // etiqueta.
    const std::pair<QString, QString> pares[] = {
        {d.LbPlaca, v[QStringLiteral("placa")]}, {d.LbMarca, v[QStringLiteral("marca")]},
        {d.LbModelo, v[QStringLiteral("modelo")]}, {d.LbAno, v[QStringLiteral("ano")]},
        {d.LbCor, v[QStringLiteral("cor")]},       {d.LbChassi, v[QStringLiteral("chassi")]},
        {d.LbDescricao, v[QStringLiteral("descricao")]}};
    for (const auto& [legenda, texto] : pares) t.etiqueta(legenda, QStringLiteral(":  "), texto);
    t.r();
  }
  t.l(QStringLiteral("|  Codigo   | Qtde |            Descricao              |Und|Preco ") + d.Moeda +
      QStringLiteral("| Total ") + d.Moeda + QStringLiteral(" |"));
  t.r();
  for (const Campos& i : d.Itens) {
    const QString qtde = i[QStringLiteral("qtde")];
    // The columns are 11, 6, 35, 3, 8 and 10 wide, 73 in all, and the seven bars bring the row to
    // 80. A change of one width needs the same change in the heading above and in the sum. The
    // unit price is shown after the line's discount, so 50 with a discount of 5 prints as 45,
    // while the total is the stored one and is not worked out again.
    t.l(QLatin1Char('|') + esquerda(i[QStringLiteral("codigo")], 11) + QLatin1Char('|') + esquerda(qtde, 6) +
        QLatin1Char('|') + esquerda(cortado(plano(i[QStringLiteral("descricao")]), 35), 35) + QLatin1Char('|') +
        esquerda(i[QStringLiteral("unidade")], 3) + QLatin1Char('|') +
        direita(num(valor(i, QStringLiteral("precovenda")) - valor(i, QStringLiteral("vldesconto")), 7, 2), 8) +
        QLatin1Char('|') + direita(num(valor(i, QStringLiteral("total")), 8, 2), 10) + QLatin1Char('|'));
  }
  t.r();
  const double desconto = d.Numero(QStringLiteral("descontototal")), total = d.Numero(QStringLiteral("total"));
  // The whole phrase is aligned to the right edge of the 80 columns. The discount is mentioned
  // only when it is above 0.
  t.l(direita(desconto > 0 ? QStringLiteral("Desconto: ") + num(desconto, 8, 2) + QStringLiteral(" Total a  Pagar: ") +
                                 num(total, 8, 2)
                           : QStringLiteral("Total a Pagar: ") + num(total, 8, 2),
              80));
  t.r();
  for (const Campos& p : d.Parcelas)
    t.l(QStringLiteral("  Em ") + plano(p[QStringLiteral("formapagamento")]) + QLatin1Char(' ') + d.Moeda +
        QLatin1Char(':') + num(valor(p, QStringLiteral("valorprevisto")), 8, d.Decimais));
  // The rule closes the list of instalments, so it is left out when there are none.
  if (!d.Parcelas.empty()) t.r();
  t.l();
  t.l(os[QStringLiteral("observacao")]);
  t.vazias(5);
  t.l(regua(33) + QStringLiteral(" Software Desenvolvido por www.varnel.co.br ") + regua(3));
  return t.linhas;
}

// The 52-column layout, in which an item takes its description on one or more lines and its
// figures on the next.
QStringList bobinaDuasLinhas(const TDocumentoOs& d) {
  Ticket t{d, 52, {}};
  const Campos& os = d.Os;
  const Campos& c = d.Cliente;
  for (int i = 0; i < 3; ++i) t.branco();
  t.cabecalho();
  t.branco();
  // The title follows the prefix of the number here, not the type: a number starting with "OS"
  // gets the service title, any other the quote title.
  const QString titulo =
      plano(os[QStringLiteral("numero")].startsWith(QLatin1String("OS")) ? d.ServicoTitulo : d.OrcamentoTitulo);
  // A title of 20 characters gets 16 blanks. A title wider than the paper makes this negative,
  // hence the floor of 0 below, and is then cut to 52.
  const int espacos = (52 - int(titulo.size())) / 2;
  t.l(QString(std::max(0, espacos), QLatin1Char(' ')) + cortado(titulo, 52));
  t.branco();
  t.r();
  t.l(QStringLiteral("Data    :") + d.DataDisplay + QStringLiteral("  Hora : ") + d.HoraDisplay);
  t.l(QStringLiteral("Numero : ") + os[QStringLiteral("numero")] + QStringLiteral("  Vendedor:") +
      plano(os[QStringLiteral("vendedor")]));
  // The name comes from the customer record here, while the signature at the foot uses the name on
  // the order.
  t.campo(QStringLiteral("Cliente :"), c[QStringLiteral("fantasia")], 43);
  t.l(QStringLiteral("Endereco:") + cortado(aparado(plano(c[QStringLiteral("endereco")])), 43) + QLatin1Char(' ') +
      c[QStringLiteral("numero")]);
  // Each label is 9 characters long, which with the 43 of the text makes 52. A new label must keep
  // that length for the values to stay aligned.
  const std::pair<const char*, const char*> campos[] = {
      {"Compleme:", "referencia"}, {"Bairro  :", "bairro"},           {"Cidade  :", "cidade"},
      {"Estado  :", "estado"},     {"Fone Res:", "foneresidencial"}, {"Fone Com:", "fonecomercial"},
      {"Contato :", "apelido"}};
  for (const auto& [rotulo, coluna] : campos) t.campo(QString::fromLatin1(rotulo), c[QString::fromLatin1(coluna)], 43);
  t.r();
  t.l(QStringLiteral("ITEM    CODIGO     P.UNIT     DESC.    ") + d.Moeda + QStringLiteral("      TOTAL"));
  t.r();
  for (const Campos& i : d.Itens) {
    const QString local = i[QStringLiteral("localizacao")], descricao = i[QStringLiteral("descricao")];
    // The description on lines of its own, all of it; quantity and code whole.
    const QStringList partes = ColunasTexto::Quebrar(plano(descricao), !local.isEmpty() ? 41 : 52);
    for (int k = 0; k < partes.size(); ++k)
      t.l(partes[k] + (k == partes.size() - 1 && !local.isEmpty() ? QLatin1Char('-') + local : QString()));
    t.l(direita(i[QStringLiteral("qtde")], 5) + QLatin1Char(' ') + direita(i[QStringLiteral("codigo")], 10) +
        QLatin1Char(' ') +
        num(valor(i, QStringLiteral("precovenda")) - valor(i, QStringLiteral("vldesconto")), 8, d.Decimais) +
        QString(18, QLatin1Char(' ')) + num(valor(i, QStringLiteral("total")), 8, d.Decimais));
  }
  t.r();
  // The stored total is already net of the discount, so the gross figure is found by adding the
  // discount back: a total of 90 with a discount of 10 prints 100, 10 and 90.
  const double desconto = d.Numero(QStringLiteral("descontototal")), total = d.Numero(QStringLiteral("total"));
  if (desconto > 0)
    t.l(QStringLiteral("Total: ") + num(total + desconto, 8, d.Decimais) + QStringLiteral("   Desconto: ") +
        num(desconto, 8, d.Decimais) + QStringLiteral(" A Pagar: ") + num(total, 8, d.Decimais));
  else
    t.l(QStringLiteral(" Total a Pagar: ") + direita(num(total, 9, d.Decimais), 9));
  t.r();
  for (const Campos& p : d.Parcelas)
    t.l(QStringLiteral("  Em ") + plano(p[QStringLiteral("formapagamento")]) + QStringLiteral("  Venc:") +
        p[QStringLiteral("datavencimento")] + QStringLiteral(" - ") + d.Moeda + QLatin1Char(':') +
        num(valor(p, QStringLiteral("valorprevisto")), 8, d.Decimais));
  t.r();
  t.vazias(3);
  t.l(QStringLiteral(" Ass:-----------------------------------------------"));
  // Five blanks and at most 47 characters of name fill the 52 columns.
  t.l(QStringLiteral("     ") + cortado(t.nomeCliente(), 47));
  t.r();
  t.l(QStringLiteral("        Este Cupom nao tem validade Fiscal"));
  t.l();
  t.r(QLatin1Char('*'));
  t.vazias(11);
  return t.linhas;
}

// The 54-column layout with one line for each item.
QStringList bobina(const TDocumentoOs& d) {
  Ticket t{d, 54, {}};
  const Campos& os = d.Os;
  t.vazias(3);
  t.r();
  t.cabecalho();
  t.l();
  t.r();
  t.numeroEData();
  t.campo(QStringLiteral("Operador:"), os[QStringLiteral("vendedor")], 49);
  t.clienteERazao(49);
  t.campo(QStringLiteral("Contato :"), d.Cliente[QStringLiteral("apelido")], 49);
  t.telefone(49);
  // Both are needed: a plate on the order and a vehicle record that is not empty. Otherwise the
  // block is left out with its title.
  if (!os[QStringLiteral("placa")].isEmpty() && !d.Veiculo.Vazio()) {
    const Campos& v = d.Veiculo;
    t.l(QStringLiteral("---------------------- Equipamento ---------------------"));
    t.etiqueta(d.LbPlaca, QStringLiteral(":  "), v[QStringLiteral("placa")]);
    t.etiqueta(d.LbMarca, QStringLiteral(":  "), v[QStringLiteral("marca")]);
    t.etiqueta(d.LbModelo, QStringLiteral(":  "), v[QStringLiteral("modelo")]);
    t.corEAno();
    t.etiqueta(d.LbChassi, QStringLiteral(":  "), v[QStringLiteral("chassi")]);
  }
  t.l(QStringLiteral("------------------ Defeito Reclamado -------------------"));
  t.quebrado(os[QStringLiteral("defeitoreclamado")], 54);
  t.previsao();
  t.r();
  t.l(QStringLiteral("Descricao                  - Qtde - Unitar -  Total   "));
  for (const Campos& i : d.Itens) {
    // Lines marked "M" are not listed, yet the total below comes from the order itself, so the
    // printed lines need not add up to it.
    if (i[QStringLiteral("converte")] == QLatin1String("M")) continue;
    // The widths 27, 6, 8 and 10 with three dashes make the 54 columns. The description is cut to
    // 27 first and then padded, so that the figures start in the same column on every row.
    t.l(esquerda(cortado(i[QStringLiteral("descricao")], 27), 27) + QLatin1Char('-') +
        direita(RN::TextoGeral(valor(i, QStringLiteral("qtde"))), 6) + QLatin1Char('-') +
        direita(num(valor(i, QStringLiteral("precovenda")), 10, 2), 8) + QLatin1Char('-') +
        direita(num(valor(i, QStringLiteral("total")), 10, 2), 10));
  }
  t.r();
  const double desconto = d.Numero(QStringLiteral("descontototal"));
  if (desconto > 0) t.l(QStringLiteral("      Descontos:") + num(desconto, 10, 2));
  t.l(QStringLiteral("      Total:") + num(d.Numero(QStringLiteral("total")), 10, 2));
  t.vazias(2);
  t.l(QStringLiteral("  Vendedor: ") + plano(os[QStringLiteral("vendedor")]));
  t.vazias(10);
  return t.linhas;
}

// The header of the three tickets with a title of their own (D, E and F).
void abertura(Ticket& t, const QString& titulo) {
  // Appends to the ticket it is given, so a layout calls it before adding its own lines.
  t.vazias(3);
  t.r();
  t.cabecalho();
  t.r();
  t.l(titulo);
  t.r();
  t.numeroEData();
}

// The receipt for equipment handed in. It lists no items and no totals, only the customer, the
// equipment, the memo and a place to sign.
QStringList recebimento(const TDocumentoOs& d) {
  Ticket t{d, 54, {}};
  abertura(t, QStringLiteral("                  Recebimento de Equipamento                 "));
  t.campo(QStringLiteral("Operador:"), d.ApelidoUsuario, 49);
  t.clienteERazao(49);
  t.campo(QStringLiteral("Contato :"), d.Cliente[QStringLiteral("apelido")], 49);
  t.equipamentoRecebido(49);
  t.assinatura();
  return t.linhas;
}

// The customer lines shared by the technical call and the external order, with the text limit of
// 53 that goes with their 58-column paper.
void clienteChamado(Ticket& t) {
  const TDocumentoOs& d = t.d;
  t.campo(QStringLiteral("Operador:"), d.ApelidoUsuario, 53);
  t.clienteERazao(53);
  t.campo(QStringLiteral("Contato :"), d.Cliente[QStringLiteral("apelido")], 53);
}

// The technical call, 58 columns wide. It shows the full address and boxes to tick by hand, with
// no prices.
QStringList chamado(const TDocumentoOs& d) {
  Ticket t{d, 58, {}};
  const Campos& os = d.Os;
  const Campos& c = d.Cliente;
  abertura(t, QStringLiteral("                       Chamado Tecnico                       "));
  clienteChamado(t);
  t.telefone(53);
  t.campo(QStringLiteral("End :"), c[QStringLiteral("endereco")], 53);
  t.campo(QStringLiteral("Compl:"), c[QStringLiteral("referencia")], 53);
  t.campo(QStringLiteral("Bairro:"), c[QStringLiteral("bairro")], 53);
  t.l(QStringLiteral("Cidade:") +
      cortado(aparado(plano(c[QStringLiteral("cidade")] + QLatin1Char('-') + c[QStringLiteral("uf")])), 53));
  t.l(QStringLiteral("---------------------    Equipamento    --------------------"));
  const Campos& v = d.Veiculo;
  t.etiqueta(d.LbPlaca, QStringLiteral(":  "), v[QStringLiteral("placa")], false);
  // The marca, modelo, cor and ano values lose their accents here while their captions keep them,
  // because tudoPlano is false.
  t.etiqueta(d.LbMarca, QStringLiteral(" :"), plano(v[QStringLiteral("marca")]), false);
  t.etiqueta(d.LbModelo, QStringLiteral(" :"), plano(v[QStringLiteral("modelo")]), false);
  t.etiqueta(d.LbCor, QStringLiteral(" :"), plano(v[QStringLiteral("cor")]), false);
  t.etiqueta(d.LbAno, QStringLiteral(" :"), plano(v[QStringLiteral("ano")]), false);
  // A filled Etiqueta wins over the vehicle's chassis here, whereas in corEAno it wins over the
  // colour.
  t.etiqueta(d.LbChassi, QStringLiteral(":  "), !d.Etiqueta.isEmpty() ? d.Etiqueta : v[QStringLiteral("chassi")], false);
  t.etiqueta(d.LbDescricao, QStringLiteral(":  "), v[QStringLiteral("descricao")], false);
  // With the option off nothing is added, and the Status title that follows does the separating.
  t.observacao(d.ImprimeLivreChamado, QStringLiteral("--------------------   Observacao      -------------------"),
               false);
  t.l(QStringLiteral("---------------------      Status       ------------------"));
  t.l(QStringLiteral("   (    ) Contrato"));
  t.l(QStringLiteral("   (    ) Sem Contrato"));
  t.l(QStringLiteral("   (    ) Garantia"));
  t.l(QStringLiteral("--------------------- Defeito Reclamado ------------------"));
  const QString defeito = os[QStringLiteral("defeitoreclamado")];
  // The defect takes exactly two lines of 58 characters, cut by count and not at word ends. A text
  // of 130 characters prints its first 116, and a short one still uses both lines, so the block
  // keeps its height.
  t.l(aparado(plano(defeito.mid(0, 58))));
  t.l(aparado(plano(defeito.mid(58, 58))));
  t.r();
  t.vazias(9);
  return t.linhas;
}

// The external order is the equipment receipt with a block for the visit's times and result,
// placed before the signature.
QStringList externa(const TDocumentoOs& d) {
  Ticket t{d, 58, {}};
  abertura(t, QStringLiteral("                 Ordem de Servico Externa                    "));
  clienteChamado(t);
  t.equipamentoRecebido(53);
  t.l(QStringLiteral("---------------------   Pontualidade    ------------------"));
  t.l(QStringLiteral("Data Hora Chegada: ____/____/____  ___:___"));
  t.l(QStringLiteral("Data Hora Saida  : ____/____/____  ___:___"));
  t.l(QStringLiteral("A visita foi satisfatoria   (   )  S/N"));
  t.assinatura();
  return t.linhas;
}

}  // namespace

// Order amounts are stored as text, so the layouts read totals and discounts through this
// conversion.
double TDocumentoOs::Numero(const QString& campo) const { return RN::TextoParaValor(Os[campo]); }

// The name must match one of these texts exactly, accents, blanks and case included; anything else
// gives nullopt. The literals hold accented letters, so they are read as UTF-8. Changing a text
// here breaks the match for callers that still pass the old one.
std::optional<TextoOs> TextoDoTipo(const QString& tipo) {
  static const std::pair<const char*, TextoOs> tipos[] = {
      {"Carta Rápido", TextoOs::CartaRapido},
      {"Ordem de Serviço ( Bobina ítem 2 linhas )", TextoOs::BobinaDuasLinhas},
      {"Ordem de Serviço ( Bobina )", TextoOs::Bobina},
      {"Recebimento de Equipamento ( Bobina )", TextoOs::RecebimentoBobina},
      {"Recibo de Chamado Técnico ( Bobina )", TextoOs::ChamadoTecnico},
      {"Ordem de Serviço Externa ( Bobina )", TextoOs::ExternaBobina}};
  for (const auto& [texto, t] : tipos)
    if (tipo == QString::fromUtf8(texto)) return t;
  return std::nullopt;
}

bool ImpressoraPadrao(TextoOs texto) {
  return texto == TextoOs::CartaRapido || texto == TextoOs::RecebimentoBobina || texto == TextoOs::ExternaBobina;
}

// The two-line roll and the technical call accept any type; the other layouts accept only types
// "0" and "3".
bool TextoImprimeTipo(TextoOs texto, const QString& tipo) {
  return texto == TextoOs::BobinaDuasLinhas || texto == TextoOs::ChamadoTecnico || ordemOuOrcamento(tipo);
}

QStringList LinhasTexto(TextoOs texto, const TDocumentoOs& d) {
  // The switch has no default, so a compiler with enum warnings on points out a new TextoOs value
  // that has no layout here. The empty list after it covers a value outside the enum.
  switch (texto) {
    case TextoOs::CartaRapido: return cartaRapido(d);
    case TextoOs::BobinaDuasLinhas: return bobinaDuasLinhas(d);
    case TextoOs::Bobina: return bobina(d);
    case TextoOs::RecebimentoBobina: return recebimento(d);
    case TextoOs::ChamadoTecnico: return chamado(d);
    case TextoOs::ExternaBobina: return externa(d);
  }
  return {};
}

// Blanks go on the left only. Integer division leaves the odd blank on the right: 5 characters in
// 10 columns get 2 blanks. When cortar is false, a text wider than the line comes back whole
// without padding.
QString Centralizado(const QString& texto, int largura, bool cortar) {
  const QString t = cortar ? cortado(texto, largura) : texto;
  const int espacos = (largura - int(t.size())) / 2;
  return QString(std::max(0, espacos), QLatin1Char(' ')) + t;
}

// Line ends are first made uniform as CR LF, and the text is then sliced every largura characters
// regardless of words. The two line-end characters count towards a slice and stay inside it.
// largura must be above 0, or the loop would not advance.
QStringList PedacosObservacao(const QString& observacao, int largura) {
  QString texto;
  for (const QString& linha : QString(observacao).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
    texto += linha + QStringLiteral("\r\n");
  QStringList pedacos;
  // The text always ends in CR LF, so a final slice of one character could only be the line feed;
  // inicio + 1 leaves it out. With largura 5, "ABCD" becomes six characters and gives the single
  // piece "ABCD" plus CR.
  for (int inicio = 0; inicio + 1 < int(texto.size()); inicio += largura) pedacos << texto.mid(inicio, largura);
  return pedacos;
}

// --- note forms ---------------------------------------------------------------------------

QString Dinheiro(double v, int precisao) { return RN::TextoAgrupado(v, 2, precisao); }

// Without a discount the sum would equal the net value, so only the net one is kept and the
// captions of the other two are turned off. A total of 90 with a discount of 10 gives 100, 10 and
// 90. With a total of 0 and a discount, only the discount is filled in.
TotaisNota TotaisNotaAberta(double total, double desconto) {
  TotaisNota t;
  if (total != 0) {
    t.Soma = Dinheiro(total + desconto);
    t.Liquido = Dinheiro(total);
  } else {
    t.LegendaTotalPagar = false;
  }
  if (desconto != 0) {
    t.Desconto = Dinheiro(desconto);
  } else {
    t.LegendaTotalNota = t.LegendaOutrosDescontos = false;
    t.Soma.clear();
  }
  return t;
}

// Fills in all three figures even when they are zero, and leaves the captions at their defaults.
TotaisNota TotaisSempre(double total, double desconto) {
  TotaisNota t;
  t.Soma = Dinheiro(total + desconto);
  t.Desconto = Dinheiro(desconto);
  t.Liquido = Dinheiro(total);
  return t;
}

TotaisNota TotaisNotaA4(double total, double desconto) {
  TotaisNota t;
  // Unlike TotaisNotaAberta, a total of 0 still shows when there is a discount: total 0 and
  // discount 50 give a sum of 50, a discount of 50 and a net value of 0. Only when both are zero
  // is the total's caption turned off.
  if (total == 0 && desconto == 0) {
    t.LegendaTotalPagar = false;
  } else {
    t.Soma = Dinheiro(total + desconto);
    t.Liquido = Dinheiro(total);
  }
  if (desconto != 0) {
    t.Desconto = Dinheiro(desconto);
  } else {
    t.LegendaTotalNota = t.LegendaOutrosDescontos = false;
    t.Soma.clear();
  }
  return t;
}

QString LinhaPagamento(const Campos& p) {
  QString linha = QStringLiteral("Pag Doc:") + p[QStringLiteral("documento")] + QStringLiteral("  Venc:") +
                  p[QStringLiteral("datavencimento")] + QStringLiteral("  R$:") +
                  Dinheiro(valor(p, QStringLiteral("valorprevisto")), 9) + QStringLiteral("  ") +
                  p[QStringLiteral("formapagamento")] + QStringLiteral("  Doc.:") + p[QStringLiteral("numerodocumento")];
  // The payment date and amount are added only when a value above 0 was paid, so an open
  // instalment ends at its document number.
  if (const double real = valor(p, QStringLiteral("valorreal")); real > 0)
    linha += QStringLiteral("  Pago:") + p[QStringLiteral("datapagamento")] + QStringLiteral("  R$:") + Dinheiro(real, 9);
  return linha;
}

QStringList LinhasPagamento(const TDocumentoOs& d, bool soDaOrdem) {
  const QString empresa = d.Os[QStringLiteral("empresa")], numero = d.Os[QStringLiteral("numero")],
                nf = d.Os[QStringLiteral("nf")];
  QStringList linhas;
  for (const Campos& p : d.Parcelas) {
    if (soDaOrdem) {
      const QString documento = p[QStringLiteral("documento")];
      // The emptiness tests matter because contains is true for an empty text, so a blank order
      // number would claim every document. An invoice is looked for with its suffix: "1234" has to
      // appear as "1234-F".
      const bool daOrdem = (!numero.isEmpty() && documento.contains(numero)) ||
                           (!nf.isEmpty() && documento.contains(nf + QStringLiteral("-F")));
      // The loop stops at the first instalment of another company or document instead of skipping
      // it, so the order's own instalments must come first in Parcelas.
      if (p[QStringLiteral("empresa")] != empresa || !daOrdem) break;
    }
    linhas << LinhaPagamento(p);
  }
  return linhas;
}

QString MemoPagamentos(const QString& observacao, const QStringList& pagamentos) {
  QStringList partes;
  // The empty entry becomes a blank line between the observation and the payments: "Obs" and "Pag"
  // give "Obs", an empty line and "Pag".
  if (!observacao.isEmpty()) partes << observacao << QString();
  partes << pagamentos;
  return partes.join(QLatin1Char('\n'));
}

// The service option shows the factory code for every type. Without it, type "0" hides the code,
// type "3" shows it only with the quote option, and other types show it.
bool CodigoFabricaVisivel(const QString& tipo, bool servicoImprimeCodFab, bool orcamentoImprimeCodFab) {
  if (servicoImprimeCodFab) return true;
  return !(tipo == QLatin1String("0") || (tipo == QLatin1String("3") && !orcamentoImprimeCodFab));
}

bool LinhaDeMateriaPrima(const Campos& item) {
  return item[QStringLiteral("tipoproduto")] == QStringLiteral("Matéria Prima");
}

// Adds up the items in two groups, raw material and the rest, and takes the discount from the rest
// alone. With 30 of raw material, 70 of other items and a discount of 10, the net value is 60 and
// the raw material share is 30 * 100 / 60 = 50.
FigurasMateriaPrima FigurasDaMateriaPrima(const TDocumentoOs& d) {
  FigurasMateriaPrima f;
  for (const Campos& i : d.Itens) {
    const double custo = valor(i, QStringLiteral("precounitario"));
    // A line without a cost is left out of the profit, since its whole price would otherwise count
    // as gain. A sale price of 15, a cost of 10 and a quantity of 3 add 15.
    if (custo > 0) f.Lucro += (valor(i, QStringLiteral("precovenda")) - custo) * valor(i, QStringLiteral("qtde"));
    (LinhaDeMateriaPrima(i) ? f.Materia : f.Outros) += valor(i, QStringLiteral("total"));
  }
  const double desconto = d.Numero(QStringLiteral("descontototal"));
  const double liquido = f.Outros - desconto;
  f.LucroTotal = Dinheiro(f.Lucro);
  // A note whose other lines add up to its discount has no share to show.
  if (liquido != 0) f.PercentualMateriaPrima = Dinheiro(f.Materia * 100 / liquido);
  f.MateriaPrima = Dinheiro(f.Materia);
  f.Soma = Dinheiro(f.Outros);
  f.Liquido = Dinheiro(liquido);
  f.Desconto = Dinheiro(desconto);
  return f;
}

// The same profit rule as in FigurasDaMateriaPrima for a single line, with a formatted zero when
// the cost is missing.
QString LucroDaLinha(const Campos& i) {
  const double custo = valor(i, QStringLiteral("precounitario"));
  return Dinheiro(custo > 0 ? (valor(i, QStringLiteral("precovenda")) - custo) * valor(i, QStringLiteral("qtde")) : 0);
}

// The percentage is taken on the sale price, not on the cost: a cost of 10 sold at 15 gives 5 *
// 100 / 15, or 33.33. No cost gives a formatted zero, while no sale price gives an empty text.
QString PercentualLucroDaLinha(const Campos& i) {
  const double custo = valor(i, QStringLiteral("precounitario")), venda = valor(i, QStringLiteral("precovenda"));
  if (custo <= 0) return Dinheiro(0);
  // No sale price: no percentage of it.
  if (venda == 0) return {};
  return Dinheiro((venda - custo) * 100 / venda);
}

SomasNotaA4 SomasDaNotaA4(const std::vector<Campos>& itens) {
  SomasNotaA4 s;
  for (const Campos& i : itens) {
    // "S" counts as a service and "M" is left out of both sums; any other mark, an empty one
    // included, counts as a product.
    const QString c = i[QStringLiteral("converte")];
    if (c == QLatin1String("S"))
      s.Servicos += valor(i, QStringLiteral("total"));
    else if (c != QLatin1String("M"))
      s.Produtos += valor(i, QStringLiteral("total"));
  }
  return s;
}

NumeroFiscal DocumentoDoCliente(const Campos& cliente) {
  const QString cpf = cliente[QStringLiteral("cpf")];
  // The first three characters decide: a number above 0 there is taken as a filled-in CPF,
  // otherwise the cgc field is used with the Cnpj label.
  if (RN::TextoParaInteiro(cpf.left(3)) > 0) return {QStringLiteral("CPF:"), cpf};
  return {QStringLiteral("Cnpj:"), cliente[QStringLiteral("cgc")]};
}

BlocoCliente BlocoDoCliente(const TDocumentoOs& d) {
  const Campos& c = d.Cliente;
  // The order keeps its own customer name. When it differs from the record's trade name, the
  // address and phones could belong to someone else, so an empty block is returned.
  if (c.Vazio() || d.Os[QStringLiteral("cliente")] != c[QStringLiteral("fantasia")]) return {};
  return {c[QStringLiteral("endereco")] + QStringLiteral(" - ") + c[QStringLiteral("bairro")] + QStringLiteral(" - ") +
              c[QStringLiteral("cidade")],
          c[QStringLiteral("fonecomercial")] + QLatin1Char('/') + c[QStringLiteral("foneresidencial")],
          c[QStringLiteral("apelido")]};
}

// An empty text still takes one line. "A" and "B" separated by CR LF count as 2, and a line feed
// at the very end adds one more.
int LinhasDoTexto(const QString& texto) {
  if (texto.isEmpty()) return 1;
  return int(QString(texto).remove(QLatin1Char('\r')).split(QLatin1Char('\n')).size());
}

}  // namespace RegrasImpressaoOs
