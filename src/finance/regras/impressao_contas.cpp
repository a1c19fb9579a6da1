/*
 * Turns a title's kind code and texts into what the printed outputs need: export lines, party
 * lookups, column layouts, subtitles and invoice numbers. The kind codes drive most of it: the
 * pairs "1"/"3", "2"/"4" and "5"/"6" pick supplier, customer or salesman, and Layout takes its
 * party caption from the same grouping through TituloParte. The functions share no state and touch
 * neither database nor printer, so they can be called in any order. An input without a rule gives
 * an empty text, a nullopt or a default layout instead of an error.
 */
#include "finance/regras/impressao_contas.h"

namespace RegrasImpressaoContas {

namespace {
// Exact, case-sensitive match against a short list of codes; an empty `tipo` matches none of the
// lists used here.
bool umDeImpressao(const QString& tipo, std::initializer_list<const char*> tipos) {
  for (const char* t : tipos)
    if (tipo == QLatin1String(t)) return true;
  return false;
}
}  // namespace

// The separator also follows the last field, so {"A", "B"} gives "A;B;" and an empty field still
// holds its place as ";;". An empty list gives an empty line.
QString LinhaTxt(const QStringList& campos) {
  QString linha;
  for (const QString& c : campos) linha += c + QLatin1Char(';');
  return linha;
}

// The third value asks for the address, which is read for customers alone. Kind "8" belongs to no
// pair and gives nullopt, so a caller must test the result before using the table name.
std::optional<TBuscaParte> BuscaParte(const QString& tipo) {
  if (umDeImpressao(tipo, {"1", "3"})) return TBuscaParte{QStringLiteral("fornec"), QStringLiteral("fantasia"), false};
  if (umDeImpressao(tipo, {"2", "4"})) return TBuscaParte{QStringLiteral("cliente"), QStringLiteral("fantasia"), true};
  if (umDeImpressao(tipo, {"5", "6"})) return TBuscaParte{QStringLiteral("vendedor"), QStringLiteral("Nome"), false};
  return std::nullopt;
}

// Keep the pairs in step with BuscaParte: Layout prints this caption over the party column, while
// the phone and address come from the table chosen there.
QString TituloParte(const QString& tipo) {
  if (umDeImpressao(tipo, {"1", "3"})) return QStringLiteral("Fornecedor");
  if (umDeImpressao(tipo, {"2", "4"})) return QStringLiteral("Cliente");
  if (umDeImpressao(tipo, {"5", "6"})) return QStringLiteral("Vendedor");
  return {};
}

// `a` is returned as it came, with its spaces; trimming serves the test alone. When both are blank
// the result is `b`.
QString PrimeiroPreenchido(const QString& a, const QString& b) { return a.trimmed().isEmpty() ? b : a; }

// `nome` selects the layout by exact text. A name that matches no branch returns the defaults: no
// title, no columns, no totals and font size 9.
TLayoutListagem Layout(const QString& nome, const QString& tipo, const QString& tituloConta, const QString& moeda) {
  TLayoutListagem l;
  const QString parte = TituloParte(tipo);
  const QString valor = QStringLiteral("Valor ") + moeda;
  if (nome == QLatin1String("CprSintetico")) {
    l.Titulo = QStringLiteral("Listagem Sintética de ") + tituloConta;
    l.TamanhoFonte = 7;
    // The widths here add up to 574 and the branches below add 130, 120 or 128, so the row ends at
    // 704, 694 or 702 report pixels. A change to one width should keep that balance. For kind "8"
    // the phone column stays, with an empty field name, so that the columns after it do not move.
    l.Colunas = {{QStringLiteral("Emp"), 60, QStringLiteral("Empresa")},
                 {parte, 90, QStringLiteral("Cliente")},
                 {QStringLiteral("Telefone"), 68, tipo == QLatin1String("8") ? QString() : QStringLiteral("Telefone")},
                 {QStringLiteral("Chq/Ban/Agc"), 78, QStringLiteral("NumeroDocumento")},
                 {QStringLiteral("Documento"), 96, QStringLiteral("Documento")},
                 {QStringLiteral("NF"), 40, QStringLiteral("nf")},
                 {QStringLiteral("Emissão"), 46, QStringLiteral("DataDocumento"), 'C'},
                 {QStringLiteral("Vencim."), 46, QStringLiteral("DataVencimento"), 'C'},
                 {valor, 50, QStringLiteral("ValorPrevisto"), 'R'}};
    // The second total sums the paid amount unless the "2" branch below switches both its field
    // and its label. The two variables must change together, or the label would name another sum.
    QString segundaSoma = QStringLiteral("ValorReal"), segundoRotulo = QStringLiteral("Total Real:");
    if (umDeImpressao(tipo, {"1", "5"})) {
      l.Colunas.push_back({QStringLiteral("Forma Pag"), 130, QStringLiteral("FormaPagamento")});
    } else if (tipo == QLatin1String("2")) {
      l.Colunas.push_back({QStringLiteral("Forma Pag"), 60, QStringLiteral("FormaPagamento")});
      l.Colunas.push_back({QStringLiteral("Corrigido"), 60, QStringLiteral("Corrigido"), 'R'});
      segundaSoma = QStringLiteral("Corrigido");
      segundoRotulo = QStringLiteral("Corrigido:");
    } else {
      l.Colunas.push_back({QStringLiteral("Pagam."), 42, QStringLiteral("DataPagamento"), 'C'});
      l.Colunas.push_back({valor, 60, QStringLiteral("ValorReal"), 'R'});
      l.Colunas.push_back({QStringLiteral("Conc"), 26, QStringLiteral("Conciliado")});
    }
    // The totals have fixed positions, label at 350 and sum at 440 for the first, so they do not
    // follow the column widths set above.
    l.Somas = {{QStringLiteral("Total Previsto:"), 350, QStringLiteral("ValorPrevisto"), 440, 100},
               {segundoRotulo, 550, segundaSoma, 650, 100}};
  } else if (nome == QLatin1String("CprHistorico")) {
    // Settled kinds get two more columns, payment date and paid amount, in place of the expected
    // one. The party column shrinks from 180 to 76 to make room for them.
    const bool pagos = umDeImpressao(tipo, {"3", "4", "6"});
    l.Titulo = QStringLiteral("Listagem Sintética de ") + tituloConta + QStringLiteral(" com Histórico");
    l.ComHistorico = true;
    l.Colunas = {{QStringLiteral("Empresa"), 50, QStringLiteral("Empresa")},
                 {parte, pagos ? 76 : 180, QStringLiteral("Cliente")},
                 {QStringLiteral("Chq/Ban/Agc"), 130, QStringLiteral("NumeroDocumento")},
                 {QStringLiteral("Documento"), 104, QStringLiteral("Documento")},
                 {QStringLiteral("NF"), 48, QStringLiteral("nf")},
                 {QStringLiteral("Emissão"), 60, QStringLiteral("DataDocumento"), 'C'},
                 {QStringLiteral("Vencimento"), 60, QStringLiteral("DataVencimento"), 'C'}};
    // The totals end where column 5 begins (the real one starts at column 6).
    int inicio5 = 0;
    // Sums the first four widths: 50 + 76 + 130 + 104 = 360 for settled kinds, 50 + 180 + 130 +
    // 104 = 464 for the others. Reordering the columns above moves the totals with them.
    for (size_t i = 0; i < 4; ++i) inicio5 += l.Colunas[i].Largura;
    const int inicio6 = inicio5 + l.Colunas[4].Largura;
    if (pagos) {
      l.Colunas.push_back({QStringLiteral("Pagamento"), 60, QStringLiteral("DataPagamento"), 'C'});
      l.Colunas.push_back({valor, 52, QStringLiteral("ValorReal"), 'R'});
    } else {
      l.Colunas.push_back({valor, 80, QStringLiteral("ValorPrevisto"), 'R'});
    }
    // A sum box 100 wide placed at inicio5 - 100 ends exactly at inicio5; for settled kinds it
    // runs from 260 to 360.
    l.Somas = {{QStringLiteral("Total Previsto..:   "), 0, QStringLiteral("ValorPrevisto"), inicio5 - 100, 100}};
    if (pagos) l.Somas.push_back({QStringLiteral("Total Real..:   "), inicio6, QStringLiteral("ValorReal"), inicio6 + 90, 100});
  } else if (nome == QStringLiteral("Romaneio de Cobrança")) {
    l.Titulo = QStringLiteral("Romaneio de Cobrança");
    l.TamanhoFonte = 7;
    // The party caption is fixed here instead of coming from `tipo`, and the layout leaves `Somas`
    // empty, so it carries no totals.
    l.Colunas = {{QStringLiteral("Cliente"), 110, QStringLiteral("Cliente")},
                 {QStringLiteral("CPF"), 66, QStringLiteral("CpfCnpj")},
                 {QStringLiteral("Documento"), 86, QStringLiteral("Documento")},
                 {QStringLiteral("NF"), 40, QStringLiteral("nf")},
                 {QStringLiteral("Vencim."), 44, QStringLiteral("DataVencimento")},
                 {QStringLiteral("Atraso"), 32, QStringLiteral("DiasAtraso"), 'R'},
                 {valor, 50, QStringLiteral("ValorPrevisto"), 'R'},
                 {QStringLiteral("Corrigido"), 46, QStringLiteral("Corrigido"), 'R'},
                 {QStringLiteral("Endereço / Bairro"), 150, QStringLiteral("Endereco")},
                 {QStringLiteral("Telefone"), 74, QStringLiteral("Telefone")}};
  } else if (nome == QLatin1String("Boletos Emitidos")) {
    l.Titulo = QStringLiteral("Boletos Emitidos");
    l.Colunas = {{QStringLiteral("Emp"), 30, QStringLiteral("Empresa")},
                 {parte, 150, QStringLiteral("Cliente")},
                 {QStringLiteral("Chq/Ban/Agc"), 60, QStringLiteral("NumeroDocumento")},
                 {QStringLiteral("Documento"), 106, QStringLiteral("Documento")},
                 {QStringLiteral("Emissão"), 54, QStringLiteral("DataDocumento"), 'C'},
                 {QStringLiteral("Vencimento"), 58, QStringLiteral("DataVencimento")},
                 {valor, 52, QStringLiteral("ValorPrevisto"), 'R'},
                 {QStringLiteral("Histórico"), 150, QStringLiteral("Historico")},
                 {QStringLiteral("NF"), 60, QStringLiteral("nf")}};
    l.Somas = {{QStringLiteral("Total Previsto:"), 390, QStringLiteral("ValorPrevisto"), 469, 80}};
  }
  return l;
}

// The test runs backwards: it looks for the entry inside the list, so "Fatura" and "Nota Fiscal"
// both give false. The empty entry is tested first because every text contains the empty text,
// which would otherwise turn its answer into false.
bool MostraApenasSelecionados(const QString& entrada) {
  return entrada.isEmpty() || !QStringLiteral("Cópia de Cheque,Fatura,Nota Fiscal").contains(entrada);
}

QString TituloTerciario(const QString& descricaoFiltro, bool apenasSelecionados) {
  return apenasSelecionados ? descricaoFiltro + QStringLiteral(" (apenas selecionados)") : descricaoFiltro;
}

// Cuts at the first "-F": "VC-12-F01" gives "VC-12", and "VC-12" comes back whole.
QString FaturaDoDocumento(const QString& documento) {
  const qsizetype f = documento.indexOf(QLatin1String("-F"));
  return f < 0 ? documento : documento.left(f);
}

// Same cut as FaturaDoDocumento, but a document without "-F" gives an empty text, which lets a
// caller tell that there is no movement.
QString MovimentoDoDocumento(const QString& documento) {
  const qsizetype f = documento.indexOf(QLatin1String("-F"));
  return f < 0 ? QString() : documento.left(f);
}

// Spaces around the number are accepted, while a text such as "12A" fails the conversion and gives
// nullopt, as zero does. Six is a minimum width: " 123 " becomes "000123" and "1234567" keeps its
// seven digits.
std::optional<QString> NumeroNota(const QString& nf) {
  bool ok = false;
  const qint64 n = nf.trimmed().toLongLong(&ok);
  if (!ok || n == 0) return std::nullopt;
  return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

}  // namespace RegrasImpressaoContas
