/*
 * Supplies the fixed choice lists of the configuration pages and the rules that turn stored text
 * into rows to tick and back again. The lists are function-local statics, built on the first call
 * and returned by reference, so callers share one read-only copy. Document kinds and text-import
 * layouts work as pairs: one function splits the stored value into marked rows, another rebuilds
 * the value from the marked ones, so both sides must agree on the text format. The checking
 * functions return an empty string when the input is accepted and a message otherwise.
 */
#include "shell/configuracao_paginas_regras.h"

#include "verticals/regras/tela_oficina.h"

#include <QSet>
#include <algorithm>

#include "shared/rotinas_texto.h"
#include "stock/regras/conversao_movimento.h"

namespace {

// Accented texts have to pass through fromUtf8 to decode correctly, which is why these lists are
// not built from Latin-1 strings. The order given is kept.
QStringList deUtf8(std::initializer_list<const char*> textos) {
  QStringList l;
  for (const char* t : textos) l << QString::fromUtf8(t);
  return l;
}

// Common form for comparing entries: outer spaces go first, then the case is folded. Both sides of
// a comparison must use it.
QString maiusculo(const QString& t) { return RotinasTexto::TextoMaiusculo(t.trimmed()); }

}  // namespace

// ---------------------------------------------------------------------------
// Printing and conversion kinds

const QStringList& CatalogoConversao() {
  // The movement documents own the paths; the configuration lists them.
  static const QStringList catalogo = RegrasConversao::TotalConversao();
  // The static holds its own copy, taken on the first call, so the paths are fetched from
  // RegrasConversao once per run.
  return catalogo;
}

const QStringList& TiposMovimentacao() {
  static const QStringList tipos = deUtf8(
      {"Cancelada", "Compra", "Compra Consignada", "Devolução do Cliente", "Devolução para Fornecedor",
       "Devolução Venda Consignada", "Entrada Interna", "Expedição", "Frete / Remessa", "Locação", "Orçamento",
       "Ordem de Serviço", "Pedido Cliente", "Pedido para Fornecedor", "Perdas", "Pré-Pedido", "Saída Interna",
       "Transportes", "Venda", "Venda Consignada"});
  return tipos;
}

// Builds the tick list of one kind. A catalogue entry belongs to the kind when it holds the kind
// in square brackets; its row shows only the text after the bracket. With tipo "Venda", "[Venda]
// Pedido" becomes the row "Pedido", and entries of other kinds are left out.
std::vector<ItemTipo> ItensDoTipo(const QStringList& catalogo, const QString& tipo, const QString& gravado,
                                  const QStringList& gravadas) {
  const QString marca = QLatin1Char('[') + tipo + QLatin1Char(']');
  QSet<QString> escolhidas;
  // Stored entries are compared whole, bracketed kind included, so the same path under two kinds
  // stays two separate choices.
  for (const QString& g : gravadas) escolhidas.insert(maiusculo(g));
  std::vector<ItemTipo> itens;
  for (const QString& entrada : catalogo) {
    if (!entrada.contains(marca)) continue;
    // Adding 2 below steps over the closing bracket and its space: in "[Venda] Pedido" the match
    // is at 6 and the text starts at 8.
    const int fim = int(entrada.indexOf(QStringLiteral("] ")));
    // A blank stored value means nothing was ever restricted, so each row of the kind comes out
    // marked.
    itens.push_back({entrada.mid(fim + 2), gravado.trimmed().isEmpty() || escolhidas.contains(maiusculo(entrada))});
  }
  return itens;
}

// Replaces the stored entries of one kind and leaves the other kinds alone. With "[Venda] A" and
// "[Compra] B" stored, tipo "Venda" and "C" marked, the result is "[Compra] B", "[Venda] C": kept
// entries hold their order and the new ones go last.
QStringList TrocarItensDoTipo(const QStringList& gravadas, const QString& tipo, const QStringList& marcados) {
  const QString marca = QLatin1Char('[') + tipo + QLatin1Char(']');
  QStringList l;
  for (const QString& g : gravadas)
    if (!g.contains(marca)) l << g;
  // Puts back the prefix that ItensDoTipo cut off. The single space after the bracket matters,
  // since that function searches for the two together.
  for (const QString& m : marcados) l << marca + QLatin1Char(' ') + m;
  return l;
}

// ---------------------------------------------------------------------------
// Workshop

const QStringList& ImpressoesOficina() { return RegrasTelaOs::ImpressoesOficina(); }

const std::vector<TipoOficina>& TiposOficina() {
  static const std::vector<TipoOficina> l = {
      {QStringLiteral("Mecânica de Autos"), QStringLiteral("VEICULO"), QStringLiteral("carro.bmp")},
      {QStringLiteral("Informática"), QStringLiteral("INFORMATICA"), QStringLiteral("micro.bmp")},
      {QStringLiteral("Impressora"), QStringLiteral("IMPRESSORA"), QStringLiteral("impressora.bmp")},
      {QStringLiteral("Celular"), QStringLiteral("CELULAR"), QStringLiteral("celular.bmp")},
      {QStringLiteral("Fax e Copiadoras"), QStringLiteral("FAX"), QStringLiteral("fax.bmp")},
      {QStringLiteral("Mecânica de Motos"), QStringLiteral("MOTO"), QStringLiteral("moto.bmp")},
      {QStringLiteral("Refrigeração"), QStringLiteral("REFRIGERACAO"), QStringLiteral("refrigera.bmp")},
  };
  return l;
}

// ---------------------------------------------------------------------------
// Scale and reader

const QStringList& ModelosBalanca() {
  // The first entry is empty, so the list can also show that no model is chosen.
  static const QStringList l = {QString(),
                                QStringLiteral("C&F P15"),
                                QStringLiteral("Filizola BP15"),
                                QStringLiteral("Filizola BPS15"),
                                QStringLiteral("Filizola MF-C 30"),
                                QStringLiteral("Toledo")};
  return l;
}

namespace {
// The match is exact, so "Filizola BPS15" does not count here and gets neither the option lists
// nor the defaults of the other two Filizola models.
bool filizolaCompleta(const QString& modelo) {
  return modelo == QLatin1String("Filizola BP15") || modelo == QLatin1String("Filizola MF-C 30");
}
}  // namespace

// Gives the serial options for a scale model. A model without a branch gets the untouched default
// structure, with Muda not set here. In each text the leading number equals the position in its
// list, so insert or reorder items with care.
EscolhasBalanca EscolhasDaBalanca(const QString& modelo) {
  EscolhasBalanca e;
  if (filizolaCompleta(modelo)) {
    e.Muda = true;
    e.Baud = {QStringLiteral("0 - cbr1200"), QStringLiteral("1 - cbr2400"), QStringLiteral("2 - cbr4800"),
              QStringLiteral("3 - cbr9600"), QStringLiteral("4 - cbr14400"), QStringLiteral("5 - cbr19200"),
              QStringLiteral("6 - cbr38400"), QStringLiteral("7 - cbr56000"), QStringLiteral("8 - cbr57600")};
    e.DataBits = {QStringLiteral("0 - da4"), QStringLiteral("1 - da5"), QStringLiteral("2 - da6"),
                  QStringLiteral("3 - da7"), QStringLiteral("4 - da8")};
    e.StopBits = {QStringLiteral("0 - sb10"), QStringLiteral("1 - sb15"), QStringLiteral("2 - sb20")};
    e.Parity = {QStringLiteral("0 - paNone"), QStringLiteral("1 - paOdd"), QStringLiteral("2 - paEven"),
                QStringLiteral("3 - paMark"), QStringLiteral("4 - paSpace")};
  } else if (modelo == QLatin1String("Toledo")) {
    e.Muda = true;
    // Toledo has no stop-bit list, and PadroesBalanca likewise gives it no stop-bit value.
    e.MostrarStopBits = false;
    e.Baud = {QStringLiteral("0 - 2400"), QStringLiteral("1 - 4800"), QStringLiteral("2 - 9600")};
    e.DataBits = {QStringLiteral("0 - 7"), QStringLiteral("1 - 8")};
    e.Parity = {QStringLiteral("0 - Nula"), QStringLiteral("1 - Impar"), QStringLiteral("2 - Par"),
                QString::fromUtf8("3 - Espaço")};
  }
  return e;
}

// Pairs a column name with the value to preset for the model. Each value must be spelled exactly
// like an item of EscolhasDaBalanca, for instance "3 - cbr9600", so change the two together. Other
// models return no pairs, leaving nothing to preset.
std::vector<std::pair<QString, QString>> PadroesBalanca(const QString& modelo) {
  if (filizolaCompleta(modelo))
    return {{QStringLiteral("balancabaudrate"), QStringLiteral("3 - cbr9600")},
            {QStringLiteral("balancastopbits"), QStringLiteral("0 - sb10")},
            {QStringLiteral("balancadatabits"), QStringLiteral("4 - da8")},
            {QStringLiteral("balancaparity"), QStringLiteral("0 - paNone")}};
  if (modelo == QLatin1String("Toledo"))
    return {{QStringLiteral("balancabaudrate"), QStringLiteral("0 - 2400")},
            {QStringLiteral("balancadatabits"), QStringLiteral("1 - 8")},
            {QStringLiteral("balancaparity"), QStringLiteral("0 - Nula")}};
  return {};
}


// ---------------------------------------------------------------------------
// Text-import layouts

QString EntradaLayout(const QString& coluna, int posicao, int comprimento) {
  // Lower case is what EntradasDoLayout searches for, because it lowers the whole layout first.
  const QString nome = coluna.trimmed().toLower();
  // Padding lines up the brackets: "Codigo", 5, 10 gives "(codigo)", 19 spaces and "[Ini=005
  // Fim=010]". Names longer than 25 get no padding, as max stops the count from going negative.
  // Despite its label, Fim carries the length, not an end position.
  return QLatin1Char('(') + nome + QLatin1Char(')') + QString(std::max(0, 25 - int(nome.size())), QLatin1Char(' ')) +
         QStringLiteral("[Ini=%1 Fim=%2]")
             .arg(posicao, 3, 10, QLatin1Char('0'))
             .arg(comprimento, 3, 10, QLatin1Char('0'));
}

// Reads back what EntradaLayout writes. Each output pointer may be null when the caller doesn't
// need that value. Without an opening bracket it returns false and leaves the outputs untouched.
bool LerEntradaLayout(const QString& entrada, QString* coluna, int* posicao, int* comprimento) {
  const int abre = int(entrada.indexOf(QLatin1Char('(')));
  const int fecha = int(entrada.indexOf(QLatin1Char(')')));
  const int colchete = int(entrada.indexOf(QLatin1Char('[')));
  if (colchete < 0) return false;
  if (coluna) *coluna = abre >= 0 && fecha > abre ? entrada.mid(abre + 1, fecha - abre - 1).trimmed().toLower() : QString();
  // Offsets count from the bracket: "[Ini=" takes 5 characters, three digits follow, then " Fim="
  // brings the length to offset 13. Both numbers must therefore be exactly three digits wide. Text
  // that is not a number reads as 0.
  if (posicao) *posicao = entrada.mid(colchete + 5, 3).toInt();
  if (comprimento) *comprimento = entrada.mid(colchete + 13, 3).toInt();
  return true;
}

// Turns a stored layout into rows, in the order of colunas rather than of the layout. Columns
// found in the layout come out marked with their numbers. The others are offered unmarked with 000
// and 000, but only when the layout has no discard line.
std::vector<ItemTipo> EntradasDoLayout(const QStringList& colunas, const QString& layout, QString* descartar) {
  const QString texto = layout.toLower();
  const bool temDescarte = texto.contains(QLatin1String("descartar"));
  if (descartar) descartar->clear();
  if (temDescarte && descartar) {
    // Taken from layout, not from the lowered copy, so the discard text keeps its case.
    // MontarLayout writes this line first, which makes the first bracket pair the right one.
    const int abre = int(layout.indexOf(QLatin1Char('[')));
    const int fecha = int(layout.indexOf(QLatin1Char(']')));
    if (abre >= 0 && fecha > abre) *descartar = layout.mid(abre + 1, fecha - abre - 1).trimmed();
  }
  std::vector<ItemTipo> entradas;
  for (const QString& c : colunas) {
    const QString nome = c.toLower();
    if (nome == QLatin1String("recno")) continue;
    // The parentheses are part of the search, so "nome" is not found inside "(sobrenome)".
    const int achado = int(texto.indexOf(QLatin1Char('(') + nome + QLatin1Char(')')));
    if (achado >= 0) {
      int posicao = 0, comprimento = 0;
      // Cutting the text at the match makes the reader take the first bracket after this column.
      // If none follows, both numbers stay at the zeros set above.
      LerEntradaLayout(texto.mid(achado), nullptr, &posicao, &comprimento);
      entradas.push_back({EntradaLayout(nome, posicao, comprimento), true});
    } else if (!temDescarte) {
      entradas.push_back({EntradaLayout(nome, 0, 0), false});
    }
  }
  return entradas;
}

// Inverse of EntradasDoLayout: an optional discard line, then the marked rows, one per line.
// Unmarked rows are dropped, and with no discard text and no marks the result is empty.
QString MontarLayout(const QString& descartar, const std::vector<ItemTipo>& entradas) {
  QStringList linhas;
  if (!descartar.trimmed().isEmpty()) linhas << QStringLiteral("descartar[") + descartar.trimmed() + QLatin1Char(']');
  for (const ItemTipo& e : entradas)
    if (e.Marcado) linhas << e.Texto;
  return linhas.join(QStringLiteral("\r\n"));
}

// Accepts 1 to 999. The 64-bit parameter lets a large typed number be tested before it is narrowed
// to int.
QString ErroPosicaoLayout(qint64 posicao) {
  if (posicao <= 0) return QStringLiteral(", Posição do Campo tem que ser maior que zero !!!");
  // Three digits hold the position in the stored entry.
  if (posicao > 999) return QStringLiteral(", Posição do Campo tem que ser no máximo 999 !!!");
  return QString();
}

// Same range as the position, since the length is also stored in three digits.
QString ErroComprimentoLayout(qint64 comprimento) {
  if (comprimento <= 0) return QStringLiteral(", Comprimento do Campo tem que ser maior que zero !!!");
  if (comprimento > 999) return QStringLiteral(", Comprimento do Campo tem que ser no máximo 999 !!!");
  return QString();
}

// The second and third texts are equal except for Fornecedor, "fornec" against "fornecedor", so
// neither can stand in for the other.
const std::vector<AlvoImportacao>& AlvosImportacao() {
  static const std::vector<AlvoImportacao> l = {
      {QStringLiteral("Cliente"), QStringLiteral("cliente"), QStringLiteral("cliente")},
      {QStringLiteral("Estoque"), QStringLiteral("estoque"), QStringLiteral("estoque")},
      {QStringLiteral("Fornecedor"), QStringLiteral("fornec"), QStringLiteral("fornecedor")},
  };
  return l;
}

// ---------------------------------------------------------------------------
// Counters

const std::vector<ContadorPagina>& ContadoresPagina() {
  // The lambda runs once, on the first call, and converts the plain table into the lasting list.
  // Rows keep the table order, and only the last two carry the leitura flag.
  static const std::vector<ContadorPagina> l = [] {
    std::vector<ContadorPagina> c;
    const struct {
      const char* rotulo;
      const char* coluna;
      bool leitura;
    } tabela[] = {{"Compra", "COMPRA", false},
                  {"Venda", "VENDA", false},
                  {"Orçamento", "ORCAMENTO", false},
                  {"Pedido", "PEDIDO", false},
                  {"Ordem de Serviço", "OS", false},
                  {"Tratamento Dental", "ATENDIMENTO", false},
                  {"Devolução", "DEVOLUCAOCLIENTE", false},
                  {"Produção", "PRODUCAO", false},
                  {"Produção Orçamento", "PRODUCAOORCAMENTO", false},
                  {"Kelvar", "kelvar", false},
                  {"Contador Inicial na numeração do documento", "NUMDOCUMENTO", false},
                  {"Perda", "perda", false},
                  {"Doc", "doc", false},
                  {"Consignação", "vendaconsignada", false},
                  {"Venda Cancelada", "vendacancelada", false},
                  {"Nota Fiscal", "NUMNOTAFISCAL", false},
                  {"Nota Fiscal Serviços", "numnotafiscalservico", false},
                  {"Compra Consignada", "compraconsignada", false},
                  {"Pré-Pedido", "prepedido", false},
                  {"Entrada Interna", "entradainterna", false},
                  {"Saída Interna", "saidainterna", false},
                  {"Pedido Fornecedor", "pedidofornecedor", false},
                  {"Devolução Fornecedor", "devolucaofornecedor", false},
                  {"Devolução Consignação", "devolucaoconsignacao", false},
                  {"Expedição", "expedicao", false},
                  {"Bens", "bens", false},
                  {"Nota Fiscal Eletrônica", "numnotafiscaleletronica", false},
                  {"Nota Eletrônica Serviço", "numnotafiscaleletronicaservico", false},
                  {"Tessara", "tessara", false},
                  {"Consumo", "consumo", false},
                  {"Frete", "frete", false},
                  {"Transportes", "transporte", false},
                  {"Locação", "locacao", false},
                  {"RPS", "rps", false},
                  {"Orç Cancelado", "orcamentocancelado", false},
                  {"Prod Orç cancelado", "producaoorcamentocancelado", false},
                  {"Dav", "dav", true},
                  {"Pré venda", "prevenda", true}};
    for (const auto& t : tabela) c.push_back({QString::fromUtf8(t.rotulo), QString::fromUtf8(t.coluna), t.leitura});
    return c;
  }();
  return l;
}

// ---------------------------------------------------------------------------
// Replication, extra printing kinds and activities

QString BancoPadraoReplicacao(const QString& diretorio) {
  // "\Varnel" gives "Varnel"; a folder path gives its last name.
  QString t = diretorio;
  // Using one kind of separator lets the trimming and the split below handle both styles of path.
  t.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (t.endsWith(QLatin1Char('/'))) t.chop(1);
  // Takes the last name and cuts it to 30 characters: "C:\dados\loja\" gives "loja". A text made
  // only of slashes is already empty here and stays so.
  return t.section(QLatin1Char('/'), -1).left(30);
}

const QStringList& ModulosImpressaoExtra() {
  static const QStringList l = deUtf8({"Oficina", "Venda", "Caixa", "Melvora", "Produção"});
  return l;
}

bool ModuloImpressaoExtraAceito(const QString& texto) {
  return RotinasTexto::TextoMaiusculo(ModulosImpressaoExtra().join(QLatin1Char(',')))
      .contains(RotinasTexto::TextoMaiusculo(texto));
}

// Checks run in order and the first failure is the one reported. The three texts count as missing
// when they hold only spaces, while ativo is compared as it is, so "s" or "S " is refused.
QString ErroLinhaImpressaoExtra(const QString& modulo, const QString& titulo, const QString& nome,
                                const QString& ativo) {
  if (modulo.trimmed().isEmpty()) return QStringLiteral(", o nome do módulo deve ser preenchido !!!");
  if (titulo.trimmed().isEmpty()) return QStringLiteral(", o título do formulário deve ser preenchido !!!");
  if (nome.trimmed().isEmpty()) return QStringLiteral(", o nome do formulário deve ser preenchido !!!");
  if (ativo != QLatin1String("S") && ativo != QLatin1String("N")) return QStringLiteral(", Ativo tem que ser [ S ou N ] !!!");
  return QString();
}

// The empty test comes first because contains is true for an empty string. Joining with line
// breaks keeps a single-line text from matching across two neighbouring entries.
bool AtividadeJaListada(const QStringList& lista, const QString& texto) {
  return !texto.isEmpty() && lista.join(QStringLiteral("\r\n")).contains(texto);
}

// Only model 1 looks at tipoCabecalho: " 2 " gives 2, and anything else, blank included, gives 1.
// Each other model gives 3 whatever the type.
int CabecalhoContrato(int modelo, const QString& tipoCabecalho) {
  if (modelo == 1) return tipoCabecalho.trimmed() == QLatin1String("2") ? 2 : 1;
  return 3;
}
