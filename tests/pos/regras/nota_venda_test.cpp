// The text sale notes: fitting, copies, the choice of layout, and the lines
// of the register's and the counter's layouts that matter to the paper.
#include "pos/regras/nota_venda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

namespace N = NotasVenda;

// Builds one item line for the notes. The description also fills Detalhada, and the quantity text
// comes from N::TextoQuantidade, so it always agrees with Qtde.
N::TItemNota ItemNotaTeste(const QString& codigo, const QString& descricao, double qtde, double preco,
                           double desconto = 0) {
  N::TItemNota i;
  i.Codigo = codigo;
  i.Descricao = i.Detalhada = descricao;
  i.Unidade = QStringLiteral("UN");
  i.Qtde = qtde;
  i.QtdeTexto = N::TextoQuantidade(qtde);
  i.PrecoVenda = preco;
  i.VlDesconto = desconto;
  // The discount is per unit and comes off the price before multiplying: 2 units at 10 less 1 give
  // 18, not 19. Nothing is rounded here.
  i.Total = qtde * (preco - desconto);
  return i;
}

// The date and hour are fixed texts, so a note built from this company does not depend on the
// clock.
N::TEmpresaNota EmpresaNotaTeste() {
  N::TEmpresaNota e;
  e.Nome = QStringLiteral("LOJA SÃO JOÃO");
  e.Endereco1 = QStringLiteral("RUA A, 1");
  e.Endereco2 = QStringLiteral("CENTRO");
  e.Data = QStringLiteral("01/03/2024");
  e.Hora = QStringLiteral("10:00:00");
  return e;
}

// The first line that begins with the text (empty when none).
QString LinhaQueComeca(const QStringList& l, const QString& inicio) {
  // Compares just the start of an entry and returns the first match. With a prefix that is not
  // empty, a found line is never empty, so the callers can read isEmpty() as "no such line".
  for (const QString& s : l)
    if (s.startsWith(inicio)) return s;
  return {};
}

// The small helpers that fit a text to its columns. Names may lose letters to keep the columns
// straight, while codes and amounts keep all their digits and push the line wider instead.
TEST(NotaVendaRegras, Ajustes) {
  // The mark takes the last of the 3 columns, so two letters are left and the width still holds.
  EXPECT_EQ(N::Esquerda("ABCDE", 3), "AB>");  // cut visibly
  EXPECT_EQ(N::Esquerda("7891234567895", 5), "7891234567895");  // a code never cut
  EXPECT_EQ(N::Esquerda("AB", 4), "AB  ");
  EXPECT_EQ(N::Direita("12.345,00", 7), "12.345,00");  // never cut
  EXPECT_EQ(N::Direita("5,00", 7), "   5,00");
  // (10 - 4) / 2 = 3 blanks on the left and none on the right; a test comparing whole lines must
  // not expect trailing blanks.
  EXPECT_EQ(N::Centro("ABCD", 10), "   ABCD");
  EXPECT_EQ(N::Centro(QString(12, 'X'), 10), QString(12, 'X'));
  EXPECT_EQ(N::Centradas("SÃO", 9), QStringList{"   SAO"});
  // "LOJA SAO JOAO" has 13 characters for 9 columns, so it breaks at a blank. The 8 of "LOJA SAO"
  // leave no margin; "JOAO" gets (9 - 4) / 2 = 2 blanks.
  EXPECT_EQ(N::Centradas("LOJA SÃO JOÃO", 9), (QStringList{"LOJA SAO", "  JOAO"}));
  // Filled up to 3 columns, but a longer unit passes whole.
  EXPECT_EQ(N::Unidade("UN"), "UN ");
  EXPECT_EQ(N::Unidade("CAIXA"), "CAIXA");
  EXPECT_EQ(N::Numero(1234.5, 2, 8), "1.234,50");
}

// Text without a positive number still prints one copy, so a bad setting never leaves a sale
// without its note.
TEST(NotaVendaRegras, ViasDeUmaNotaDeTexto) {
  const struct {
    const char* texto;
    int vias;
  } casos[] = {{"", 1}, {"0", 1}, {"-1", 1}, {"abc", 1}, {"3", 3}};
  for (const auto& c : casos) EXPECT_EQ(N::Vias(QString::fromLatin1(c.texto)), c.vias) << c.texto;
}

// The same paper name goes through both choosers, since the register and the counter need not
// agree: "BOBINA 16 cm" has a layout at the counter and none at the register. Roll names are
// matched after trimming, unlike the drawn ones.
TEST(NotaVendaRegras, EscolhaDoLayout) {
  using L = N::LayoutNota;
  const struct {
    const char* papel;
    L caixa, balcao;
  } casos[] = {
      {"A5", L::A5, L::A5},
      {" A5", L::Nenhum, L::Nenhum},  // drawn names are compared as stored
      {"A4", L::A4, L::A4},
      {"ESPECIAL COM DOLAR", L::A4, L::A4},
      {"CARTA", L::A4, L::A4},
      {"PERSONALIZADO", L::A4Peso, L::A4Peso},
      {"  BOBINA 7 cm  ", L::Bobina7cm, L::Bobina7cm},
      {"NOTA FISCAL", L::Nenhum, L::Nenhum},
      {"BOBINA 15 cm", L::Nenhum, L::Nenhum},
      {"BEMATECH - TERMICA", L::Nenhum, L::Nenhum},
      {"BOBINA", L::Bobina, L::Bobina},
      {"BOBINA 16 cm", L::Nenhum, L::Bobina16},
      {"BOBINA 12 cm", L::Bobina12cm, L::Bobina12cm},
      {"BOBINA 12 cm com Localização", L::Nenhum, L::Bobina12cmLocalizacao},
      {"BEMATECH - MP20CI", L::SemBarraCI, L::SemBarraMI},
      {"BEMATECH - MP20MI", L::SemBarraMI, L::SemBarraMI},
      {"BOBINA 12 cm sem Código de Barra", L::SemBarraMI, L::SemBarra},
      {"CARTA RAPIDO", L::Nenhum, L::CartaRapido},
      {"CARTA RAPIDO COMPRIMIDA", L::Nenhum, L::CartaRapidoComprimida},
      {"qualquer", L::Nenhum, L::Nenhum},
  };
  for (const auto& c : casos) {
    // The table's names hold accents in UTF-8; read as Latin-1, "Localização" would turn into
    // other characters and match no layout.
    EXPECT_EQ(N::LayoutCaixa(QString::fromUtf8(c.papel)), c.caixa) << c.papel;
    EXPECT_EQ(N::LayoutBalcao(QString::fromUtf8(c.papel)), c.balcao) << c.papel;
  }
}

// One note is changed step by step and printed again after each change, so every check depends on
// the values set before it.
TEST(NotaVendaRegras, Nota48ColunasParcelasEDinheiro) {
  N::TNotaCaixa n;
  n.Empresa = EmpresaNotaTeste();
  n.Numero = QStringLiteral("VN-00000001/24");
  n.Itens = {ItemNotaTeste("1", "ABCDEFGHIJKLMNOPQRSTUVWXY", 1, 10)};
  n.Total = 10;
  // No instalment and 0,004 in cash: no cash line.
  n.Pagamentos.Valor[1] = 0.004;
  QStringList l = N::Bobina7cm(n);
  EXPECT_TRUE(LinhaQueComeca(l, "             Em Dinheiro").isEmpty());
  // The widths are 4, 5, 20, 7 and 8 with four bars between them, 48 in all. Of the 25 letters, A
  // to T fit this line, and it carries no cut mark.
  EXPECT_EQ(LinhaQueComeca(l, "1   |"), "1   |1    |ABCDEFGHIJKLMNOPQRST|  10,00|   10,00");
  // A paid and an open instalment, and the cash of the keyed sale ignored.
  n.Pagamentos.Valor[1] = 10;
  N::TParcelaNota pago, aberto;
  pago.FormaPagamento = QStringLiteral("CARTÃO");
  // The paid instalment has a ValorReal, the open one leaves it unset and has a due date instead.
  // Together they make the sale's 10: 4 + 6.
  pago.ValorPrevisto = pago.ValorReal = 4;
  aberto.FormaPagamento = QStringLiteral("CREDIÁRIO");
  aberto.ValorPrevisto = 6;
  aberto.DataVencimento = QStringLiteral("01/04/2024");
  n.Parcelas = {pago, aberto};
  l = N::Bobina7cm(n);
  // contains() on a string list compares whole entries, so the leading blanks are part of what is
  // checked. The accents of the payment forms are gone on paper.
  EXPECT_TRUE(l.contains("             Em CARTAO R$:4,00"));
  EXPECT_TRUE(l.contains(" Venc:01/04/2024  Em CREDIARIO R$:6,00"));
  EXPECT_TRUE(LinhaQueComeca(l, "             Em Dinheiro").isEmpty());
  // A discount: both on one line, no filling blanks.
  n.DescontoTotal = 1.5;
  l = N::Bobina7cm(n);
  // The total is printed as the note holds it: the 1,50 is shown but not taken off the 10,00
  // again.
  EXPECT_TRUE(l.contains("Desconto: 1,50  Total a Pagar: 10,00"));
}

// This layout returns a list of notes. A payment form named in FormaPagamentoComprovante adds a
// second one; without such a payment there is a single note.
TEST(NotaVendaRegras, CaixaMIViaDoComprovante) {
  N::TNotaCaixa n;
  n.Empresa = EmpresaNotaTeste();
  n.Itens = {ItemNotaTeste("1", "PRODUTO", 1, 10)};
  n.Total = 10;
  n.Pagamentos.Valor[2] = 10;
  n.Pagamentos.Forma[2] = QStringLiteral("VALE");
  // The forms stand in brackets one after the other; the VALE of payment 2 occurs among them.
  n.FormaPagamentoComprovante = QStringLiteral("(VALE)(TICKET)");
  const std::vector<QStringList> duas = N::Bobina12cmSemBarraMI(n);
  // ASSERT, not EXPECT: the test must stop here if the second note is missing, or duas[1] would
  // read past the end.
  ASSERT_EQ(duas.size(), 2u);
  // Counts the empty entries at the end of a note, going backwards. An entry holding a blank is
  // not empty and ends the count. The inner n is the counter, not the note.
  auto finais = [](const QStringList& l) {
    int n = 0;
    for (int i = int(l.size()) - 1; i >= 0 && l[i].isEmpty(); --i) ++n;
    return n;
  };
  EXPECT_EQ(finais(duas[0]), 10);  // the pause's feed only
  EXPECT_EQ(finais(duas[1]), 0);
  // The list of receipt forms stays filled; taking away the payment is enough to drop the second
  // note.
  n.Pagamentos.Forma[2].clear();
  n.Pagamentos.Valor[2] = 0;
  const std::vector<QStringList> uma = N::Bobina12cmSemBarraMI(n);
  ASSERT_EQ(uma.size(), 1u);
  EXPECT_EQ(finais(uma[0]), 10);
}

TEST(NotaVendaRegras, NotasDoBalcao) {
  N::TNotaBalcao n;
  n.Empresa = EmpresaNotaTeste();
  n.Itens = {ItemNotaTeste("12345", "PARAFUSO SEXTAVADO", 2.5, 4)};
  // The two item lists differ in quantity and description on purpose of telling them apart: 2,5
  // shows that a layout prints Itens, 1 that it prints ItensBalcao.
  n.ItensBalcao = {ItemNotaTeste("12345", "PARAFUSO", 1, 4)};
  n.Total = 10;
  // The 42-column item line is 46 characters long.
  const QStringList b42 = N::BalcaoBobina7cm(n);
  const QString item42 = LinhaQueComeca(b42, "2,5 |");
  EXPECT_EQ(item42.size(), 46) << item42.toStdString();
  // 2,5 on the 80-column note: number format, right in 6.
  EXPECT_FALSE(LinhaQueComeca(N::BalcaoBobina16(n), "  2,50|").isEmpty());
  // The company memo in 80-character slices: the second only when it does
  // not begin with a blank.
  n.VendaMemo = QString(80, 'A') + QString(20, 'B');
  QStringList semBarra = N::BalcaoBobina12cmSemBarra(n);
  EXPECT_TRUE(semBarra.contains(QString(80, 'A')));
  EXPECT_TRUE(semBarra.contains(QString(20, 'B')));
  // The blank sits at position 80, the first of the second slice, so the B's are left out while
  // the A's still print.
  n.VendaMemo = QString(80, 'A') + QLatin1Char(' ') + QString(19, 'B');
  semBarra = N::BalcaoBobina12cmSemBarra(n);
  EXPECT_TRUE(semBarra.contains(QString(80, 'A')));
  EXPECT_TRUE(LinhaQueComeca(semBarra, " BBB").isEmpty());
  // The condensed letter: 1 as "1,000" in 12 columns, the credit block.
  n.Cliente = QStringLiteral(" JOSÉ ");
  // A negative text stands for a credit and is printed as it is, sign included; the client's name
  // is printed trimmed and without its accent.
  n.TotalDisplay = QStringLiteral("-15,00");
  const QStringList carta = N::BalcaoCartaRapidoComprimida(n);
  const QString item = LinhaQueComeca(carta, "PARAFUSO");
  EXPECT_EQ(item.size(), 135);
  // The column widths add up to 56 + 9 + 9 + 1 + 13 + 1 = 89, where the quantity starts; 7 blanks
  // and the 5 characters of "1,000" fill its 12 columns.
  EXPECT_EQ(item.mid(56 + 9 + 9 + 1 + 13 + 1, 12), "       1,000") << item.toStdString();
  EXPECT_EQ(item.mid(56, 9 + 9 + 1).right(10), QString(9, ' ') + "|");
  EXPECT_TRUE(carta.contains("   Registro Credito para Cliente:JOSE  R$ :-15,00   Ass Autoriza: ________________"));
  // A payments memo of three lines: three lines behind three blanks.
  n.Previa = {QStringLiteral("Dinheiro 5,00"), QStringLiteral("Cartão 5,00"), QStringLiteral("Troco 0,00")};
  const QStringList rapida = N::BalcaoCartaRapido(n);
  EXPECT_TRUE(rapida.contains("   Cartao 5,00"));
  EXPECT_TRUE(rapida.contains("   Troco 0,00"));
}

// The rate is worked into the amount by division, so that taking 5% off the result gives back the
// 100: 100 / (1 - 0,05) = 105,26, where adding 5% would give 105,00. At 100 the divisor would be
// zero and at 150 negative, so the amount stays as it is. Any of these rates changes "Doc:" before
// the number to "Doc.:"; a rate of 0 does not.
TEST(NotaVendaRegras, ParcelaDaNotaA4ComTaxa) {
  N::TParcelaNota p;
  p.Documento = QStringLiteral("VN-1-F01");
  p.DataVencimento = QStringLiteral("01/04/2024");
  p.FormaPagamento = QStringLiteral("CARTAO");
  p.NumeroDocumento = QStringLiteral("77");
  p.ValorPrevisto = 100;
  const struct {
    double taxa;
    const char* linha;
  } casos[] = {
      {5, "Doc:VN-1-F01  Venc:01/04/2024  R$:105,26  CARTAO  Doc.:77"},
      {0, "Doc:VN-1-F01  Venc:01/04/2024  R$:100,00  CARTAO  Doc:77"},
      {100, "Doc:VN-1-F01  Venc:01/04/2024  R$:100,00  CARTAO  Doc.:77"},
      {150, "Doc:VN-1-F01  Venc:01/04/2024  R$:100,00  CARTAO  Doc.:77"},
  };
  for (const auto& c : casos) EXPECT_EQ(N::LinhaParcelaA4(p, c.taxa, "R$", 2), c.linha) << c.taxa;
}

// A mask holding nothing but dots, dashes, slashes and blanks counts as not filled in, and the
// other document is printed. No case here fills both, so the A4 and A5 functions give equal
// answers.
TEST(NotaVendaRegras, DocumentoDoCliente) {
  const struct {
    const char *cpf, *cgc, *a4, *a5;
  } casos[] = {
      {"111.222.333-44", "", "111.222.333-44", "111.222.333-44"},
      {"", "11.222.333/0001-44", "11.222.333/0001-44", "11.222.333/0001-44"},
      {".   .  -", "11.222.333/0001-44", "11.222.333/0001-44", "11.222.333/0001-44"},
      {"111.222.333-44", "  .   .   /    -  ", "111.222.333-44", "111.222.333-44"},
  };
  for (const auto& c : casos) {
    N::TClienteNota cl;
    cl.Cpf = QString::fromLatin1(c.cpf);
    cl.Cgc = QString::fromLatin1(c.cgc);
    EXPECT_EQ(N::DocumentoClienteA4(cl), c.a4) << c.cpf << "/" << c.cgc;
    EXPECT_EQ(N::DocumentoClienteA5(cl), c.a5) << c.cpf << "/" << c.cgc;
  }
}

}  // namespace

namespace {

// A note's longest values: the 60-character names, a 20-character number,
// amounts in the millions, 100 items with codes of 11 and descriptions of
// 80 characters.
const QString kNomeLongoNotaVenda = QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");

// Eleven characters, the first five telling the item.
QString CodigoLongoNotaVenda(int i) { return QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')) + QStringLiteral("45678901"); }

// An item that fills its fields to the limit. The index goes into the code, which lets the test
// find each of the 100 items on paper.
N::TItemNota ItemLongoNotaVenda(int i) {
  N::TItemNota item = ItemNotaTeste(CodigoLongoNotaVenda(i),
                                    kNomeLongoNotaVenda + QStringLiteral(" 12345678901234567890"), 9999.999,
                                    999.99);
  item.Unidade = QStringLiteral("UND");
  item.CodigoFornecedor = QStringLiteral("FAB-ABCDEFGHIJ-1234567");
  item.Localizacao = QStringLiteral("A-99-99");
  // Replaces the computed 9999,999 x 999,99, about 9.999.899,00, so that items, payments and total
  // share the one amount the test looks for.
  item.Total = 9999999.99;
  return item;
}

N::TEmpresaNota EmpresaLongaNotaVenda() {
  N::TEmpresaNota e = EmpresaNotaTeste();
  e.Nome = e.Endereco1 = e.Endereco2 = kNomeLongoNotaVenda;
  return e;
}

N::TClienteNota ClienteLongoNotaVenda() {
  N::TClienteNota c;
  c.Fantasia = c.Nome = c.Endereco = c.Referencia = kNomeLongoNotaVenda;
  // The shortened copies stop before "LTDA ME", so finding that ending proves a full name was
  // printed, not one of these.
  c.Bairro = c.Cidade = kNomeLongoNotaVenda.left(30);
  c.Estado = QStringLiteral("SP");
  c.FoneResidencial = c.FoneComercial = QStringLiteral("(99) 99999-9999");
  c.Numero = QStringLiteral("99999");
  c.Apelido = kNomeLongoNotaVenda.left(20);
  return c;
}

// The printed lines of a text note (several in one entry split), without
// their control bytes.
QStringList LinhasImpressasNota(const QStringList& l) {
  QStringList r;
  // An entry may hold several printed lines joined by a line break; measured as one it would look
  // too wide. The control bytes take no column on paper, so they are removed before measuring.
  for (const QString& entrada : l)
    for (QString linha : entrada.split(QStringLiteral("\r\n")))
      r << linha.remove(N::kSI).remove(N::kDC2);
  return r;
}

}  // namespace

// Every roll and letter text note with the longest values its fields hold:
// no line wider than the note's paper, every item and every amount printed
// whole.
TEST(NotaVendaRegras, NotasDeTextoComOsValoresMaisLongos) {
  N::TNotaCaixa caixa;
  caixa.Empresa = EmpresaLongaNotaVenda();
  caixa.Titulo = kNomeLongoNotaVenda;
  caixa.Numero = caixa.NumeroItens = QStringLiteral("VN-0000000012345/202");
  caixa.Cliente = caixa.Vendedor = caixa.VendedorTela = caixa.ClienteTela = caixa.ClientePainel = kNomeLongoNotaVenda;
  caixa.Nf = QStringLiteral("999999999");
  caixa.DescontoTotal = caixa.Total = 9999999.99;
  caixa.DadosCliente = ClienteLongoNotaVenda();
  caixa.ImprimeDadosClienteMI = true;
  for (int i = 1; i <= 100; ++i) caixa.Itens.push_back(ItemLongoNotaVenda(i));
  for (int k = 1; k <= 4; ++k) {
    caixa.Pagamentos.Valor[k] = 9999999.99;
    caixa.Pagamentos.Forma[k] = kNomeLongoNotaVenda.left(30);
  }
  // Copied after the items and payments are filled in, so it has them too and differs just in its
  // instalments. The layouts are thus tried with both kinds of payment.
  N::TNotaCaixa parcelado = caixa;
  N::TParcelaNota p;
  p.Documento = p.NumeroDocumento = QStringLiteral("VN-0000000012345/2026-ABCD-F01");
  p.DataVencimento = QStringLiteral("31/12/2026");
  p.FormaPagamento = kNomeLongoNotaVenda.left(30);
  p.ValorPrevisto = 9999999.99;
  parcelado.Parcelas = {p, p};
  // Makes the first instalment paid and leaves the second open, so both kinds of line are
  // measured.
  parcelado.Parcelas[0].ValorReal = 9999999.99;

  N::TNotaBalcao balcao;
  balcao.Empresa = EmpresaLongaNotaVenda();
  balcao.Titulo = balcao.Vendedor = balcao.Cliente = kNomeLongoNotaVenda;
  balcao.Numero = balcao.NumeroVenda = balcao.Documento = QStringLiteral("VN-0000000012345/202");
  balcao.Hora = QStringLiteral("23:59:59");
  balcao.TotalDisplay = QStringLiteral("-9.999.999,99");
  // 60 + 1 + 60 = 121 characters, more than the 80 columns of the wider rolls, which forces these
  // texts onto further lines.
  balcao.ObsOrcamento = balcao.VendaMemo = balcao.Observacoes = kNomeLongoNotaVenda + QLatin1Char(' ') + kNomeLongoNotaVenda;
  balcao.Previa = {QStringLiteral("Dinheiro 9.999.999,99"), QStringLiteral("Cartão 9.999.999,99")};
  balcao.Total = balcao.DescontoTotal = balcao.DescontoBalcao = 9999999.99;
  balcao.DadosCliente = ClienteLongoNotaVenda();
  balcao.ImprimeDadosClienteMI = balcao.ImprimeAssinatura = true;
  for (int i = 1; i <= 100; ++i) {
    balcao.Itens.push_back(ItemLongoNotaVenda(i));
    // Both lists get the same long items, so the checks hold whichever one a layout prints.
    balcao.ItensBalcao.push_back(ItemLongoNotaVenda(i));
  }

  // The functions refer to the notes above by reference and run in the loop below, so these notes
  // must stay alive and unchanged until it ends. A new text layout belongs in this table with its
  // paper's columns.
  const struct {
    const char* nome;
    int colunas;  // the paper's columns
    std::function<QStringList()> notas;
  } casos[] = {
      {"Bobina7cm", 48, [&] { return N::Bobina7cm(parcelado); }},
      {"Bobina", 72, [&] { return N::Bobina(caixa); }},
      {"Bobina12cm", 80, [&] { return N::Bobina12cm(parcelado); }},
      {"Bobina12cmSemBarraCI", 80, [&] { return N::Bobina12cmSemBarraCI(caixa); }},
      {"Bobina12cmSemBarraMI", 48, [&] { return N::Bobina12cmSemBarraMI(caixa).front(); }},
      {"BalcaoBobina12cm", 80, [&] { return N::BalcaoBobina12cm(balcao); }},
      {"BalcaoBobinaLocalizacao", 80, [&] { return N::BalcaoBobinaLocalizacao(balcao); }},
      {"BalcaoBobina12cmSemBarra", 80, [&] { return N::BalcaoBobina12cmSemBarra(balcao); }},
      {"BalcaoBobinaMI", 52, [&] { return N::BalcaoBobinaMI(balcao); }},
      {"BalcaoBobina7cm", 80, [&] { return N::BalcaoBobina7cm(balcao); }},
      {"BalcaoBobina16", 80, [&] { return N::BalcaoBobina16(balcao); }},
      {"BalcaoBobina", 72, [&] { return N::BalcaoBobina(balcao); }},
      {"BalcaoCartaRapido", 80, [&] { return N::BalcaoCartaRapido(balcao); }},
      {"BalcaoCartaRapidoComprimida", 135, [&] { return N::BalcaoCartaRapidoComprimida(balcao); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const QStringList notas = c.notas();
    // The width is worked out from the raw note, with its control bytes still in place, and must
    // agree with the table before the lines are measured against it.
    EXPECT_EQ(N::LarguraPapel(notas), c.colunas);
    const QStringList linhas = LinhasImpressasNota(notas);
    for (const QString& l : linhas) EXPECT_LE(l.size(), c.colunas) << l.toStdString();
    // Every item printed with its whole code; no name cut, not even visibly
    // (a roll has room for lines: the names wrap to their last word).
    for (int i = 1; i <= 100; ++i) {
      const QString codigo = CodigoLongoNotaVenda(i);
      // The code must lie whole on one line; one broken over two lines would not be found.
      EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.contains(codigo); }))
          << codigo.toStdString();
    }
    // A wrapped name has its words on different lines, with padding between them. Joining all
    // lines and reducing the blanks to one brings "LTDA" and "ME" together again; the ">" searched
    // for below is the mark Esquerda leaves when it cuts.
    const QString corrido = linhas.join(QLatin1Char(' ')).simplified();
    EXPECT_GE(corrido.count(QStringLiteral("LTDA ME")), 2);
    EXPECT_FALSE(corrido.contains(QLatin1Char('>')));
    // The amounts whole as the note writes them.
    const QString total = N::Numero(9999999.99, 2, 8);
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.contains(total); }));
  }
}
