// A filled service order's value rules: the whole discount shared over the
// product lines, the ICMS totals, the coupon's header line, the invoice
// number and where each line goes on the three invoices; the pending list's
// filter, colours and column widths; the retained prescription's number and
// checks.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "verticals/regras/pendentes_os.h"
#include "verticals/regras/totais_os.h"

using namespace RegrasTotaisOs;

TEST(TotaisOs, RateioDoDescontoTotal) {
  // 10,00 over 1 × 30,00 and 1 × 70,00 and a service: 10 % of each product.
  auto p = RatearDesconto({{30, 1, 0, true}, {70, 1, 0, true}, {50, 1, 0, false}}, 10);
  // An empty result means there is nothing to share over; the stop keeps the lines below from
  // dereferencing it.
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ((*p)[0].VlDesconto, 3);
  EXPECT_DOUBLE_EQ((*p)[1].VlDesconto, 7);
  EXPECT_DOUBLE_EQ((*p)[0].Desconto, 10);
  EXPECT_DOUBLE_EQ((*p)[0].Total, 27);
  EXPECT_DOUBLE_EQ((*p)[1].Total, 63);
  // The service is neither in the divisor of 100 nor given a share.
  EXPECT_FALSE((*p)[2].Recebe);
  // The share is added to the discount a line already has: 3 and 7 become
  // 6 and 14 (apportioning twice adds the shares twice).
  struct Caso {
    // Desconto is the order's amount to share out; Desconto_ holds the percentage expected on each
    // line.
    std::vector<LinhaRateio> Linhas;
    double Desconto;
    std::vector<double> VlDesconto, Desconto_, Total;
  };
  // Traced for the last case: the base is 7.77 + 3 × 3.33 = 17.76, without the surcharge of 10 %.
  // The first line's share is 1.01 / 17.76 × 7.77 = 0.4419, and its total is 7.77 + 0.777 - 0.4419
  // = 8.105, rounded to 8.11. Shares are per unit, so the second line takes its own three times.
  const Caso casos[] = {
      {{{30, 1, 0, true, 3}, {70, 1, 0, true, 7}}, 10, {6, 14}, {20, 20}, {24, 56}},
      // Unrounded unit discount and percentage; no line takes a remainder.
      {{{10, 1, 0, true}, {10, 1, 0, true}, {10, 1, 0, true}}, 10, {10.0 / 3, 10.0 / 3, 10.0 / 3},
       {100.0 / 3, 100.0 / 3, 100.0 / 3}, {6.67, 6.67, 6.67}},
      {{{7.77, 1, 10, true}, {3.33, 3, 0, true}}, 1.01, {1.01 / 17.76 * 7.77, 1.01 / 17.76 * 3.33},
       {1.01 / 17.76 * 100, 1.01 / 17.76 * 100}, {8.11, 9.42}},
  };
  for (const Caso& c : casos) {
    const auto r = RatearDesconto(c.Linhas, c.Desconto);
    ASSERT_TRUE(r);
    double soma = 0;
    for (size_t i = 0; i < r->size(); ++i) {
      EXPECT_TRUE((*r)[i].Recebe);
      // The shares are left unrounded, hence a tolerance; the totals are rounded to two decimals.
      EXPECT_NEAR((*r)[i].VlDesconto, c.VlDesconto[i], 1e-12) << i;
      EXPECT_NEAR((*r)[i].Desconto, c.Desconto_[i], 1e-9) << i;
      EXPECT_DOUBLE_EQ((*r)[i].Total, c.Total[i]) << i;
      soma += (*r)[i].Valor;
    }
    // Valor is what this sharing adds, without any earlier discount: in the first case the unit
    // discounts reach 20, but the sum here must be 10.
    EXPECT_NEAR(soma, c.Desconto, 1e-9);
  }
  // Nothing to share it over: services only, or products priced 0.
  EXPECT_FALSE(RatearDesconto({{50, 1, 0, false}}, 10));
  // The quantity does not help: 2 × 0 is still a base of zero, which would be the divisor.
  EXPECT_FALSE(RatearDesconto({{0, 2, 0, true}}, 10));
}

TEST(TotaisOs, Icms) {
  // 100 at 18 % with reduction 20: base 80, value 14,40.
  TotaisIcmsOs t = CalculaIcms({{100, 18, 20, 0, 0, 1.5}}, 0);
  EXPECT_DOUBLE_EQ(t.BaseIcms, 80);
  EXPECT_DOUBLE_EQ(t.ValorIcms, 14.4);
  EXPECT_DOUBLE_EQ(t.TotalIpi, 1.5);
  // Substitution 100, margin 40, rate 18: 140 and 18.
  t = CalculaIcms({{100, 0, 0, 18, 40, 0}}, 0);
  EXPECT_DOUBLE_EQ(t.BaseIcmsSubstituicao, 140);
  // 18,00 equals 18 % of the line's 100; on the base of 140 it would be 25,20.
  EXPECT_DOUBLE_EQ(t.ValorIcmsSubstituicao, 18);
  EXPECT_DOUBLE_EQ(t.BaseIcms, 0);
  // A discount of 100 or more leaves no base and no value.
  for (double desconto : {100.0, 150.0}) {
    // At 150 the base stops at 0 and does not turn negative.
    t = CalculaIcms({{100, 18, 0, 0, 0, 0}}, desconto);
    EXPECT_DOUBLE_EQ(t.BaseIcms, 0);
    EXPECT_DOUBLE_EQ(t.ValorIcms, 0);
  }
  // A smaller discount lowers the base only.
  t = CalculaIcms({{100, 18, 0, 0, 0, 0}}, 10);
  EXPECT_DOUBLE_EQ(t.BaseIcms, 90);
  EXPECT_DOUBLE_EQ(t.ValorIcms, 18);
}

TEST(TotaisOs, CupomENumeroDaNota) {
  // The prefix DAV becomes DAV-OS and the rest fills ten characters, with spaces on the right when
  // shorter, so the header is 16 wide in both cases.
  EXPECT_EQ(CabecalhoCupomDavOs(QStringLiteral("DAV0000000012")), QStringLiteral("DAV-OS0000000012"));
  EXPECT_EQ(CabecalhoCupomDavOs(QStringLiteral("DAV12")), QStringLiteral("DAV-OS12        "));
  // A typed number has its digits filled to eight and keeps its letter. A blank one takes the
  // counter plus one, 41 + 1, with six digits. Nine digits are left whole, and a text without
  // digits gives no number.
  EXPECT_EQ(NumeroNotaFiscal(QStringLiteral("123A"), 0), QStringLiteral("00000123A"));
  EXPECT_EQ(NumeroNotaFiscal(QStringLiteral(" "), 41), QStringLiteral("000042"));
  EXPECT_EQ(NumeroNotaFiscal(QStringLiteral("123456789"), 0), QStringLiteral("123456789"));
  EXPECT_FALSE(NumeroNotaFiscal(QStringLiteral("ABC"), 0));
  EXPECT_EQ(TipoNotaDoTexto(QStringLiteral("Nota Fiscal de Produtos e Serviços")), TipoNotaOs::ProdutosEServicos);
  // Print kinds that are not one of the invoices give no type.
  EXPECT_FALSE(TipoNotaDoTexto(QStringLiteral("Serviço Aberto")));
  // The service invoice counts in a column of its own.
  EXPECT_EQ(ColunaContadorNota(TipoNotaOs::Servicos), QStringLiteral("NumNotaFiscalServico"));
  EXPECT_EQ(LinhaDescontoEspecial(QStringLiteral("R$"), 1234.5, 2), QStringLiteral("Desconto Especial...:  R$ 1.234,50"));
}

TEST(TotaisOs, DestinoDasLinhasNasNotas) {
  using D = DestinoLinhaNota;
  // ausente holds no value at all, which stands for a line whose product type is unknown and is
  // not the same as an empty text.
  const std::optional<QString> produto = QStringLiteral("Produto"), servico = QStringLiteral("Serviço"),
                               materia = QStringLiteral("Matéria Prima"), ausente;
  struct Caso {
    TipoNotaOs Tipo;
    std::optional<QString> TipoProduto;
    QString Converte;
    D Destino;
    bool Desconto;
  };
  // The services note takes lines of unknown type but drops those marked M; the two mixed notes do
  // the reverse. On the mixed notes the kind named first goes to the detail and the other to the
  // service block, while raw material is left off.
  const Caso casos[] = {
      {TipoNotaOs::Servicos, produto, QString(), D::Detalhe, false},
      {TipoNotaOs::Servicos, produto, QStringLiteral("M"), D::Nenhum, false},
      {TipoNotaOs::Servicos, ausente, QString(), D::Detalhe, false},
      {TipoNotaOs::ServicosEProdutos, servico, QString(), D::Detalhe, false},
      {TipoNotaOs::ServicosEProdutos, produto, QStringLiteral("M"), D::Servico, true},
      {TipoNotaOs::ServicosEProdutos, materia, QString(), D::Nenhum, false},
      {TipoNotaOs::ServicosEProdutos, ausente, QString(), D::Nenhum, false},
      {TipoNotaOs::ProdutosEServicos, produto, QString(), D::Detalhe, true},
      {TipoNotaOs::ProdutosEServicos, servico, QString(), D::Servico, false},
      {TipoNotaOs::ProdutosEServicos, materia, QString(), D::Nenhum, false},
      {TipoNotaOs::ProdutosEServicos, ausente, QString(), D::Nenhum, false},
  };
  for (const Caso& c : casos) {
    const D d = DestinoDaLinha(c.Tipo, c.TipoProduto, c.Converte);
    EXPECT_EQ(d, c.Destino) << int(c.Tipo) << " " << c.TipoProduto.value_or(QStringLiteral("-")).toStdString();
    // The special discount follows the products: the service block on one mixed note, the detail
    // on the other, and no line on the services note.
    EXPECT_EQ(DescontoEspecialDaLinha(c.Tipo, d), c.Desconto);
  }
}

TEST(PendentesOs, Filtro) {
  using namespace RegrasPendentesOs;
  // By default both quotes and orders are listed, up to today.
  FiltroPendentes f;
  f.Hoje = QDate(2026, 12, 14);
  f.Agora = QDateTime(f.Hoje, QTime(10, 0));
  CondicaoPendentes c = Condicao(f);
  EXPECT_EQ(c.Condicao, QStringLiteral("Data<='2026-12-14' and (Tipo='3' or Tipo='0')"));
  // The date and the types are written into the condition itself; only typed texts need bound
  // values.
  EXPECT_TRUE(c.Valores.empty());
  EXPECT_EQ(SqlPendentes(c, QStringLiteral("Numero")),
            QStringLiteral("Select * from os  where Data<='2026-12-14' and (Tipo='3' or Tipo='0') order by Numero desc "));
  // Preventive service orders of any date.
  f.Preventiva = true;
  // The preventive filter takes the place of the date limit, and with quotes off one type is left.
  f.Orcamento = false;
  c = Condicao(f);
  EXPECT_EQ(c.Condicao, QStringLiteral("operador='Kelvar' and Tipo='0'"));
  EXPECT_EQ(c.Descricao, QStringLiteral("(Preventiva)(OS)"));
  // Neither kind: an empty list; both completion boxes add nothing.
  f = FiltroPendentes{};
  f.Hoje = QDate(2026, 12, 14);
  f.Servico = f.Orcamento = false;
  f.Pendente = f.Executado = true;
  EXPECT_EQ(Condicao(f).Condicao, QStringLiteral("Data<='2026-12-14' and Tipo='Z'"));
  // Typed texts travel bound, quotes and wildcards as typed.
  f = FiltroPendentes{};
  f.Hoje = QDate(2026, 12, 14);
  f.Cliente = QStringLiteral("D'AVILA");
  f.Placa = QStringLiteral("AB_1");
  f.EmpresaVisivel = true;
  // A two-digit year is read as 20xx: 26 becomes 2026.
  f.Inicio = QStringLiteral("01/12/26 08:30");
  c = Condicao(f);
  EXPECT_FALSE(c.Condicao.contains(QStringLiteral("AVILA")));
  EXPECT_TRUE(c.Condicao.contains(QStringLiteral("Empresa<>''")));
  // Copied to a map to look values up by name. A name that is not there yields an empty QVariant,
  // so the checks fail without a crash.
  std::map<QString, QVariant> v(c.Valores.begin(), c.Valores.end());
  EXPECT_EQ(v[QStringLiteral("cliente")].toString(), QStringLiteral("D'AVILA%"));
  // An underscore matches any character in a like pattern, so it is escaped, and the percent sign
  // added at the end stays a wildcard. The description further down shows the text as typed.
  EXPECT_EQ(v[QStringLiteral("placa")].toString(), QStringLiteral("AB\\_1%"));
  EXPECT_EQ(v[QStringLiteral("inicio")].toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(8, 30)));
  EXPECT_TRUE(c.Descricao.contains(QStringLiteral("(Placa=AB_1)")));
}

TEST(PendentesOs, Cores) {
  using namespace RegrasPendentesOs;
  const QDateTime agora(QDate(2026, 12, 14), QTime(10, 0));
  // The rules rank: preventive beats executed, and executed beats late. A minute past the forecast
  // is enough to be late when the order has no completion.
  EXPECT_EQ(CorDaOrdem(agora.addSecs(-60), QDateTime(), QStringLiteral("ANA"), agora), CorPendente::Atrasado);
  EXPECT_EQ(CorDaOrdem(agora.addSecs(-60), agora, QStringLiteral("ANA"), agora), CorPendente::Executado);
  EXPECT_EQ(CorDaOrdem(QDateTime(), agora, QStringLiteral("Kelvar"), agora), CorPendente::Preventiva);
  EXPECT_EQ(CorDaOrdem(agora.addSecs(60), QDateTime(), QStringLiteral("ANA"), agora), CorPendente::Normal);
  const QDate hoje = agora.date();
  // An unpaid instalment due today is black, not yet red; a day earlier it is red, a day later
  // green.
  EXPECT_EQ(CorDaParcela(hoje, QDate(), QStringLiteral("2"), hoje), CorParcela::Preto);
  EXPECT_EQ(CorDaParcela(hoje.addDays(-1), QDate(), QStringLiteral("2"), hoje), CorParcela::Vermelho);
  EXPECT_EQ(CorDaParcela(hoje.addDays(1), QDate(), QStringLiteral("2"), hoje), CorParcela::Verde);
  // Payment outranks the due date, so this overdue but paid one is blue; code 8 is purple even
  // when paid.
  EXPECT_EQ(CorDaParcela(hoje.addDays(-1), hoje, QStringLiteral("4"), hoje), CorParcela::Azul);
  EXPECT_EQ(CorDaParcela(hoje, hoje, QStringLiteral("8"), hoje), CorParcela::Roxo);
}

TEST(PendentesOs, LargurasCabemNaGrade) {
  using namespace RegrasPendentesOs;
  const auto soma = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
  struct Caso {
    const char* Nome;
    // Each column gives a percentage share, a minimum width and a width of its own.
    std::vector<LarguraColuna> Colunas;
    int Largura;
    std::vector<int> Esperadas;
  };
  // Traced for the proportional case: 60 % and 40 % of 200 are 120 and 80, with the fixed 50
  // making 250, 50 too many. Above their minimums of 20 the shares have 100 and 60 to give, so
  // they lose 31.25 and 18.75 and are cut down to 88 and 61. The sum is 199: rounding down may
  // leave a pixel free but does not overflow.
  const Caso casos[] = {
      // Room for all: each share as given, the column of its own as it is.
      {"folga", {{50, 10, 0}, {30, 10, 0}, {0, 0, 60}}, 400, {200, 120, 60}},
      // A share under its minimum takes the minimum.
      {"mínimo", {{10, 90, 0}, {50, 10, 0}}, 400, {90, 200}},
      // Too wide: the shares give up above their minimums, in proportion.
      {"excesso", {{50, 100, 0}, {50, 100, 0}, {0, 0, 100}}, 300, {100, 100, 100}},
      {"proporção", {{60, 20, 0}, {40, 20, 0}, {0, 0, 50}}, 200, {88, 61, 50}},
      // Nothing left to give: as wide as the minimums make them.
      {"sem folga", {{10, 150, 0}, {0, 0, 100}}, 200, {150, 100}},
  };
  for (const Caso& c : casos) {
    const std::vector<int> l = LargurasQueCabem(c.Colunas, c.Largura);
    EXPECT_EQ(l, c.Esperadas) << c.Nome;
    // The one case that may exceed the grid: its minimums need 250 of 200. The name is wrapped in
    // std::string because comparing two char pointers would compare addresses.
    if (std::string(c.Nome) != "sem folga") {
      EXPECT_LE(soma(l), c.Largura) << c.Nome;
    }
  }
  // The workshop's list on a 1024-pixel screen: ten columns in 930 pixels,
  // the operator's whole.
  const std::vector<LarguraColuna> oficina{{10, 114, 0}, {6, 40, 0},  {10, 70, 0},  {7, 84, 0},  {20, 70, 0},
                                           {8, 60, 0},   {12, 124, 0}, {12, 124, 0}, {9, 70, 0}, {0, 0, 80}};
  const std::vector<int> l = LargurasQueCabem(oficina, 930);
  // It can fit because the minimums add up to 756, and with the operator's 80 that is 836.
  EXPECT_LE(soma(l), 930);
  EXPECT_EQ(l.back(), 80);
  // The last column is skipped: it has a fixed width and no minimum, and is checked above.
  for (size_t i = 0; i + 1 < oficina.size(); ++i) EXPECT_GE(l[i], oficina[i].Minimo) << i;
}

TEST(ReceitaRetida, NumeroECampos) {
  using namespace RegrasReceitaRetida;
  struct Caso {
    const char* Digitado;
    const char* Numero;
  };
  // Missing parts are filled in: prefix VN and the year passed in, 2024 as 24. A typed prefix is
  // put in capitals, a typed year is kept, digits are padded to eight, and a text without digits
  // becomes number 0.
  const Caso casos[] = {{"42", "VN-00000042/24"},          {"VN-42", "VN-00000042/24"},
                        {"VN-00000042/23", "VN-00000042/23"}, {"42/23", "VN-00000042/23"},
                        {"os-7", "OS-00000007/24"},         {"abc", "VN-00000000/24"}};
  for (const Caso& c : casos) EXPECT_EQ(NumeroVenda(QString::fromLatin1(c.Digitado), 2024), QString::fromLatin1(c.Numero));
  EXPECT_EQ(TiposReceita().at(5).size(), 46);
  ReceitaDigitada r;
  r.Medico = QStringLiteral("DR HOUSE");
  // The first missing field is reported, one at a time. The flag adds the company, which is then
  // asked for before the movement number.
  EXPECT_EQ(CampoFaltando(r, false)->Texto, QStringLiteral(" informe o número do movimento a associado esta receita!"));
  EXPECT_EQ(CampoFaltando(r, true)->Coluna, QStringLiteral("empresa"));
  // The values are positional. The first is left empty and still passes, because the company is
  // not required without the flag.
  r = {QString(), QStringLiteral("VN-1"), QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("Receita Simples"),
       QStringLiteral("CRM"), QStringLiteral("SP"), true};
  EXPECT_FALSE(CampoFaltando(r, false));
  // Everything else stays filled, so the council's state is the one thing left to report.
  r.ConselhoUf.clear();
  EXPECT_EQ(CampoFaltando(r, false)->Texto, QStringLiteral(" Informe a UF do conselho do médico!"));
  // A blank text counts as empty, so the second number takes its place; a filled first one wins.
  EXPECT_EQ(DocumentoFiscal(QStringLiteral(" "), QStringLiteral("000123")), QStringLiteral("000123"));
  EXPECT_EQ(DocumentoFiscal(QStringLiteral("55"), QStringLiteral("000123")), QStringLiteral("55"));
  EXPECT_TRUE(DocumentoFiscal(QString(), QString()).isEmpty());
}
