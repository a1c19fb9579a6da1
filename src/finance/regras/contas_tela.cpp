/*
 * Holds the decisions of the accounts screen as functions of a one-character kind code, with no
 * window and no query run here. Constant tables, indexed by the kind, give the captions, rights,
 * buttons and base conditions, and the grid's columns and widths are derived from the same code.
 * The filter panel is turned into SQL text in two steps: DatasDoFiltro lists the dates to check,
 * then MontarFiltro builds conditions meant to follow those of FiltroBase. The rest works out late
 * charges and checks a commission entry before it is stored.
 */
#include "finance/regras/contas_tela.h"

#include <QTime>

#include "platform/banco.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"

namespace RegrasContas {

namespace {

// The comparison is exact and case-sensitive, so a letter code such as "A" matches none of the
// digit lists used below.
bool umDeTela(const QString& valor, std::initializer_list<const char*> lista) {
  for (const char* item : lista)
    if (valor == QLatin1String(item)) return true;
  return false;
}

// For the table texts that hold accents: reading "Comissões" as Latin-1 would split the accented
// letter into two characters.
QString u(const char* texto) { return QString::fromUtf8(texto); }

// A date of the panel as a quoted SQL literal ('yyyy-mm-dd'); the texts
// were checked before the filter was built.
QString dataSql(const QString& texto) {
  // The result of the read is not looked at, so the text must have passed its check before. A null
  // date would be written as an empty literal.
  QDate d;
  RotinasValidacao::LeData(texto.trimmed(), &d);
  return QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'');
}
// A date and time of the panel ("dd/mm/yy hh:mm") as a quoted literal.
QString dataHoraSql(const QString& texto) {
  // Date and time are split at the blank and read apart. The second section skips empty parts, so
  // several blanks between them do no harm.
  const QString limpo = texto.trimmed();
  QDate d;
  RotinasValidacao::LeData(limpo.section(QLatin1Char(' '), 0, 0), &d);
  QTime h = QTime::fromString(limpo.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty), QStringLiteral("hh:mm"));
  // A time left blank in the mask counts as midnight. As an upper limit, a day without a time
  // therefore ends at its first instant.
  if (!h.isValid()) h = QTime(0, 0);
  return QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char(' ') + h.toString(QStringLiteral("hh:mm:ss")) +
         QLatin1Char('\'');
}

// Matches the beginning of the column: "ABC" becomes 'ABC%'. The sibling below puts a percent sign
// on both sides and so matches anywhere in the text. Both escape the typed text before the quotes
// are closed around it.
QString like(const QString& texto) { return QLatin1Char('\'') + EscaparSql(texto) + QStringLiteral("%'"); }
QString contendo(const QString& texto) {
  return QStringLiteral("'%") + EscaparSql(texto) + QStringLiteral("%'");
}

// The table of the toolbar per kind, in kind order 1, 2, 3, 4, 5, 6, 8:
// "-" hidden, "+" shown, any other text the right that shows it.
struct LinhaBotao {
  // The name is the key direitoDe searches for, and the position in the array is the one
  // indiceTipo returns. A new kind needs a cell in each row of the three tables and an entry in
  // indiceTipo, at the same position.
  const char* nome;
  const char* tipos[7];
};
// The row order here is the order in which BotoesDoTipo returns the buttons.
const LinhaBotao kVisiveis[] = {
    {"Incluir",
     {"CprIncluirPagar", "CprIncluirReceber", "CprIncluirPago", "CprIncluirRecebido", "CprIncluirComissaoPagar",
      "cprincluircomissaopagas", "CprIncluirPerdido"}},
    {"Excluir",
     {"CprExcluirPagar", "CprExcluirReceber", "CprExcluirPago", "CprExcluirRecebido", "CprExcluirComissaoPagar",
      "cprexcluircomissaopagas", "CprExcluirPerdido"}},
    {"Imprimir",
     {"CprImprimirPagar", "CprImprimirReceber", "CprImprimirPago", "CprImprimirRecebido", "CprImprimirComissaoPagar",
      "cprimprimircomissaopagas", "CprImprimirPerdido"}},
    {"Rateio", {"CprratiarPagar", "CprratiarReceber", "CprratiarPago", "CprratiarRecebido", "-", "-", "-"}},
    {"Distribuir",
     {"CprDistribuirPagar", "CprDistribuirReceber", "CprDistribuirPago", "CprDistribuirRecebido", "-", "-", "-"}},
    {"Historico", {"-", "-", "CprVerHistorico", "CprVerHistorico", "-", "cprverhistorico", "-"}},
    {"BtBaixaMultipla",
     {"financeirobaixamultipla", "financeirobaixamultipla", "-", "-", "financeirobaixamultipla", "-", "-"}},
    {"Comissao", {"-", "+", "-", "+", "-", "-", "-"}},
    {"Clonar", {"+", "+", "-", "+", "+", "-", "-"}},
    {"Cheque", {"+", "-", "-", "-", "+", "-", "-"}},
    {"BtRecibo", {"+", "+", "+", "+", "+", "+", "-"}},
    {"BtBoleto", {"-", "+", "-", "-", "-", "-", "-"}},
    {"Custodia", {"-", "+", "-", "+", "-", "-", "-"}},
    {"Agrupar", {"+", "+", "-", "+", "-", "-", "-"}},
    {"Perdido", {"-", "+", "-", "-", "-", "-", "-"}},
    {"AtivarPerdido", {"-", "-", "-", "-", "-", "-", "+"}},
    {"BtNfeServico", {"-", "+", "-", "+", "-", "-", "-"}},
    {"BtElo", {"+", "+", "+", "+", "-", "-", "+"}},
};
// Rights that only enable a button the kind shows.
const LinhaBotao kHabilitar[] = {
    {"Comissao", {"", "cprcomissaoreceber", "", "cprcomissaorecebido", "", "", ""}},
    {"BtNfeServico", {"", "cpraemitirnfes", "", "cpraemitirnfes", "", "", ""}},
};
// Rights for actions on a title rather than for toolbar buttons. The cells are plain right names
// with no "-" or "+", and an empty cell means the kind has no right for that action.
const LinhaBotao kDireitos[] = {
    {"Alterar",
     {"CprAlterarPagar", "CprAlterarReceber", "CprAlterarPago", "CprAlterarRecebido", "CprAlterarComissaoPagar",
      "cpralterarcomissaopagas", "CprAlterarPerdido"}},
    {"Conciliar",
     {"CprConciliarpagar", "CprConciliarreceber", "CprConciliarPago", "CprConciliarRecebido", "CprConciliarPagar",
      "cprconciliarcomissaopagas", "CprConciliarperdido"}},
    {"ELancamento",
     {"cpralterartipolancamentopagar", "cpralterartipolancamentoreceber", "cpralterartipolancamentopago",
      "cpralterartipolancamentorecebido", "cpralterartipolancamentocomissaopagar",
      "cpralterartipolancamentocomissaopagas", ""}},
    {"nf",
     {"cpralterarpagarnotafiscal", "cpralterarrecebernotafiscal", "cpralterarpagonotafiscal",
      "cpralterarrecebebidonotafiscal", "cpralterarcomissaopagarnotafiscal", "cpralterarcomissaopaganotafiscal",
      ""}},
};

// The position is not the code less one: there is no kind 7, so "8" sits at position 6. Any other
// code gives -1, which callers must test before indexing a row.
int indiceTipo(const QString& codigo) {
  static const char* const ordem[] = {"1", "2", "3", "4", "5", "6", "8"};
  for (int i = 0; i < 7; ++i)
    if (codigo == QLatin1String(ordem[i])) return i;
  return -1;
}

// The cell comes back as written, so a "-" or "+" would pass for a right name. The callers that
// read kVisiveis ask only for "Incluir" and "Excluir", whose rows name a right for each kind. An
// unknown kind or button gives an empty text.
QString direitoDe(const LinhaBotao* tabela, size_t n, const char* nome, const QString& codigo) {
  const int i = indiceTipo(codigo);
  if (i < 0) return {};
  for (size_t k = 0; k < n; ++k)
    if (qstrcmp(tabela[k].nome, nome) == 0) return QString::fromLatin1(tabela[k].tipos[i]);
  return {};
}

}  // namespace

// Built on the first call and kept for the life of the program, so pointers to its rows stay
// valid. Each condition accepts the kind's digit or its letter and is wrapped in parentheses, so
// that further " and " terms apply to both. The history condition is filled only for kinds 3, 4
// and 6, the ones TemHistorico accepts.
const std::vector<TTipoConta>& Tipos() {
  static const std::vector<TTipoConta> tipos = {
      {"1", "Pagar", "CprVerPagar", "recpag.DataVencimento", "D", "Contas a Pagar",
       "(recpag.tipo=1 or recpag.tipo='A')", "", "Fornec[F3] Funcion[F4] Indica[F5] Reven[F6]", "Conta Saque",
       "Contas a Pagar => ", "pagar.txt", 0xEDD069, 0x97722F},
      {"2", "Receber", "CprVerReceber", "recpag.DataVencimento", "R", "Contas a Receber",
       "(recpag.tipo=2 or recpag.tipo='B')", "", "Cliente[F3] Func[F4] Reven[F5]", "Conta Depósito",
       "Contas a Receber => ", "receber.txt", 0x92C8E2, 0x000080},
      {"3", "Pagas", "CprVerPago", "recpag.DataPagamento", "D", "Contas Pagas", "(recpag.tipo=3 or recpag.tipo='C')",
       "(hstconta.tipo=3 or hstconta.tipo='C')", "Fornec[F3] Funcion[F4] Indica[F5] Reven[F6]", "Conta Saque",
       "Contas Pagas => ", "pagas.txt", 0xE7AB63, 0x800000},
      {"4", "Recebido", "CprVerRecebido", "recpag.DataPagamento", "R", "Contas Recebidas",
       "(recpag.tipo=4 or recpag.tipo='D')", "(hstconta.tipo=4 or hstconta.tipo='D')",
       "Cliente[F3] Func[F4] Reven[F5]", "Conta Depósito", "Contas Recebidas => ", "recebido.txt", 0x6E97B3,
       0x000080},
      {"5", "Comiss Pagar", "cprvercomissaopagar", "recpag.DataVencimento", "D", "Comissões a Pagar",
       "(recpag.tipo=5 or recpag.tipo='X')", "", "Revenda [ F3 ] Funcionário [ F4 ]", "Conta Saque",
       "Comissões a Pagar => ", "pagar.txt", 0xC9AAC1, 0x6F006F},
      {"6", "Comiss Paga", "cprvercomissaopagas", "recpag.DataPagamento", "D", "Comissões Pagas",
       "(recpag.tipo=6 or recpag.tipo='Y')", "(hstconta.tipo=6 or hstconta.tipo='Y')",
       "Revenda [ F3 ] Funcionário [ F4 ]", "Conta Saque", "Comissões Pagas => ", "comissaopaga.txt", 0xAE7D9F,
       0x6F006F},
      {"8", "Perdido", "CprVerPerdido", "recpag.DataPagamento", "R", "Contas não Recebidas",
       "(recpag.tipo=8 or recpag.tipo='P')", "", "Cliente[F3] Func[F4] Reven[F5]", "Conta Depósito",
       "Contas não Recebidas => ", "perdido.txt", 0x707070, 0x000000},
  };
  return tipos;
}

// The pointer refers to the shared table and must not be freed. An unknown code gives null.
const TTipoConta* TipoPorCodigo(const QString& codigo) {
  for (const TTipoConta& t : Tipos())
    if (codigo == QLatin1String(t.Codigo)) return &t;
  return nullptr;
}

// The way back from a list entry to its kind. It works because the entry texts differ from one
// another in the table.
const TTipoConta* TipoPorItem(const QString& item) {
  for (const TTipoConta& t : Tipos())
    if (item == u(t.Item)) return &t;
  return nullptr;
}

QStringList ItensTipoConta(const std::function<bool(const QString&)>& temDireito) {
  QStringList itens;
  // This is the order of the list on screen, not that of the table. Each code here must have a row
  // in Tipos(), because the pointer is used without a null test.
  for (const char* codigo : {"1", "3", "2", "4", "8", "5", "6"}) {
    const TTipoConta* t = TipoPorCodigo(QString::fromLatin1(codigo));
    if (temDireito(QString::fromLatin1(t->Direito))) itens << u(t->Item);
  }
  return itens;
}

bool TemHistorico(const QString& codigo) { return umDeTela(codigo, {"3", "4", "6"}); }

// History is honoured only for kinds that have it; the others fall back to the current table's
// condition. Unless the user may see all titles, the rows are narrowed to his own. For kind 2 the
// text starts with "(recpag.tipo=2 or recpag.tipo='B')". An unknown code gives an empty text,
// without the user's restriction either.
QString FiltroBase(const QString& codigo, bool historico, bool verTodos, const QString& usuario) {
  const TTipoConta* t = TipoPorCodigo(codigo);
  if (!t) return {};
  QString base = historico && TemHistorico(codigo) ? u(t->CondicaoHst) : u(t->Condicao);
  if (!verTodos) base += QStringLiteral(" and operador=") + TextoSql(usuario);
  return base;
}

// Looks for the digit test inside the earlier filter's text: "recpag.tipo=3" contains "tipo=3", so
// going from paid to payable stays within the family. This depends on the conditions in Tipos()
// being written without blanks around the equals sign. Codes outside the first two groups are
// treated as commissions.
bool MesmaFamilia(const QString& filtroAnterior, const QString& codigo) {
  QStringList familia;
  if (umDeTela(codigo, {"1", "3"}))
    familia = {QStringLiteral("tipo=1"), QStringLiteral("tipo=3")};
  else if (umDeTela(codigo, {"2", "4", "8"}))
    familia = {QStringLiteral("tipo=2"), QStringLiteral("tipo=4"), QStringLiteral("tipo=8")};
  else
    familia = {QStringLiteral("tipo=5"), QStringLiteral("tipo=6")};
  for (const QString& f : familia)
    if (filtroAnterior.contains(f)) return true;
  return false;
}

// Open kinds are ordered by due date whatever the history flag says. The others use the document
// date, taken from the table being listed.
QString OrdemPadrao(const QString& codigo, bool historico) {
  if (umDeTela(codigo, {"1", "2", "5"})) return QStringLiteral("recpag.datavencimento");
  return historico ? QStringLiteral("hstconta.datadocumento") : QStringLiteral("recpag.datadocumento");
}

std::vector<TBotao> BotoesDoTipo(const QString& codigo) {
  std::vector<TBotao> botoes;
  const int i = indiceTipo(codigo);
  if (i < 0) return botoes;
  // Each button is returned, hidden ones included, so the caller can also switch off what the
  // previous kind had shown. For kind "2", "Comissao" has "+": it is visible without a right, but
  // the right "cprcomissaoreceber" still has to enable it. For kind "1" the cell is "-" and it is
  // hidden.
  for (const LinhaBotao& l : kVisiveis) {
    TBotao b;
    b.Nome = QString::fromLatin1(l.nome);
    const QString celula = QString::fromLatin1(l.tipos[i]);
    b.Visivel = celula != QLatin1String("-");
    if (b.Visivel && celula != QLatin1String("+")) b.DireitoVisivel = celula;
    b.DireitoHabilitar = direitoDe(kHabilitar, std::size(kHabilitar), l.nome, codigo);
    botoes.push_back(b);
  }
  return botoes;
}

// The row names passed here and below must match the tables letter by letter, because a name that
// is not found gives an empty right and no error.
QString DireitoAlterar(const QString& codigo) { return direitoDe(kDireitos, std::size(kDireitos), "Alterar", codigo); }
QString DireitoConciliar(const QString& codigo) {
  return direitoDe(kDireitos, std::size(kDireitos), "Conciliar", codigo);
}
QString DireitoTipoLancamento(const QString& codigo) {
  return direitoDe(kDireitos, std::size(kDireitos), "ELancamento", codigo);
}
QString DireitoNotaFiscal(const QString& codigo) { return direitoDe(kDireitos, std::size(kDireitos), "nf", codigo); }
// The right that shows the button is also the right to include, so both answers come from one
// cell.
QString DireitoIncluir(const QString& codigo) { return direitoDe(kVisiveis, std::size(kVisiveis), "Incluir", codigo); }
QString DireitoExcluir(const QString& codigo) { return direitoDe(kVisiveis, std::size(kVisiveis), "Excluir", codigo); }

// This test and the next decide the columns in ColunasGrade. The same groups of kinds are repeated
// in larguraSemNotas, so a change here needs one there too.
bool MostraDiasAtraso(const QString& codigo) { return umDeTela(codigo, {"1", "2", "5", "8"}); }
bool MostraCorrigido(const QString& codigo) { return umDeTela(codigo, {"2", "8"}); }

// The order is the order of the menu. Kinds 5, 6 and 8 have no branch of their own and take the
// last list, as does an unknown code.
QStringList Listagens(const QString& codigo) {
  const QString txt = QStringLiteral("Gerar Arquivo TXT"), analitica = QStringLiteral("Listagem Analítica"),
                sintetica = QStringLiteral("Listagem Sintética"),
                historico = QStringLiteral("Listagem Sintética com Histórico"),
                boletos = QStringLiteral("Listagem de Boletos Emitidos"), cheque = QStringLiteral("Cópia de Cheque"),
                nfs = QStringLiteral("Nota Fiscal Serviços"), nfsp = QStringLiteral("Nota Fiscal Serviço sem Produto");
  if (codigo == QLatin1String("1")) return {txt, cheque, analitica, sintetica, historico};
  if (codigo == QLatin1String("2"))
    return {txt,       QStringLiteral("Fatura"), QStringLiteral("Fatura Completa"), analitica, boletos, sintetica,
            historico, nfs, nfsp, QStringLiteral("Romaneio de Cobrança")};
  if (codigo == QLatin1String("3")) return {txt, cheque, analitica, boletos, sintetica, historico};
  if (codigo == QLatin1String("4")) return {txt, analitica, boletos, sintetica, historico, nfs, nfsp};
  return {txt, analitica, sintetica, historico};
}

QString Legenda(const QString& codigo, bool historico, int quantidade, const QString& total, const QString& moeda,
                bool primeiros50) {
  const TTipoConta* t = TipoPorCodigo(codigo);
  // With three titles of kind 1 the text is "Contas a Pagar => 3 Eventos ( R$ 120,00 )", where
  // currency and total arrive already formatted. With none, the total is left out. An unknown code
  // only loses the kind's own caption.
  QString s = historico ? QStringLiteral("Histórico de ") : QString();
  if (t) s += u(t->Legenda);
  if (quantidade <= 0)
    s += QStringLiteral(" Nenhum Evento");
  else
    s += QString::number(quantidade) + QStringLiteral(" Eventos ") + QStringLiteral("( ") + moeda +
         QLatin1Char(' ') + total + QStringLiteral(" )");
  if (primeiros50) s += QStringLiteral("(Exibido 50 registros use filtro)");
  return s;
}

namespace {

// The widths of the columns before the invoice's and the protocol's.
std::vector<int> larguraSemNotas(const QString& codigo, bool empresaVisivel) {
  // One width per column up to the one before CONCILIADO: eight with the company, seven without.
  // The second list covers CONCILIADO and, where the kind shows them, the late days and the
  // corrected amount. Its length must therefore be three for kinds 2 and 8, two for 1 and 5, and
  // one for the rest.
  std::vector<int> l = empresaVisivel ? std::vector<int>{10, 20, 13, 7, 8, 8, 8, 8}
                                      : std::vector<int>{25, 13, 7, 9, 9, 9, 9};
  std::vector<int> resto;
  if (umDeTela(codigo, {"2", "8"}))
    resto = {4, 4, 6};
  else if (umDeTela(codigo, {"1", "5"}))
    resto = empresaVisivel ? std::vector<int>{4, 5} : std::vector<int>{8, 4};
  else
    resto = {empresaVisivel ? 4 : 12};
  l.insert(l.end(), resto.begin(), resto.end());
  return l;
}

}  // namespace

// Both the column list and the width list ask this function, which keeps the two in step when the
// option is on but the kind has no protocol.
bool MostraProtocolo(const QString& codigo, bool opcaoProtocolo) {
  return opcaoProtocolo && umDeTela(codigo, {"2", "4"});
}

QString DireitoProtocolo(const QString& codigo) {
  if (codigo == QLatin1String("2")) return QStringLiteral("cpralterarreceberprotocolo");
  if (codigo == QLatin1String("4")) return QStringLiteral("cpralterarrecebidoprotocolo");
  return {};
}

// The position of each name is the position of its width in LargurasGrade, so a column added or
// moved here has to be added or moved there. The names also serve ColunaDaOrdem, which searches
// for them in the sort field.
QStringList ColunasGrade(const QString& codigo, bool empresaVisivel, bool protocoloVisivel) {
  QStringList c;
  if (empresaVisivel) c << QStringLiteral("EMPRESA");
  c << QStringLiteral("CLIENTE") << QStringLiteral("DOCUMENTO");
  if (MostraProtocolo(codigo, protocoloVisivel)) c << QStringLiteral("numeroprotocolo");
  c << QStringLiteral("DATADOCUMENTO") << QStringLiteral("DATAVENCIMENTO") << QStringLiteral("VALORPREVISTO")
    << QStringLiteral("DATAPAGAMENTO") << QStringLiteral("VALORREAL") << QStringLiteral("CONCILIADO");
  if (MostraDiasAtraso(codigo)) c << QStringLiteral("DiasAtraso");
  if (MostraCorrigido(codigo)) c << QStringLiteral("Corrigido");
  c << QStringLiteral("nf");
  return c;
}

std::vector<int> LargurasGrade(const QString& codigo, bool empresaVisivel, bool protocoloVisivel) {
  std::vector<int> l = larguraSemNotas(codigo, empresaVisivel);
  // The invoice's and the protocol's columns take their share from the
  // party's, the widest.
  const size_t cliente = empresaVisivel ? 1 : 0;
  // What the party's column loses equals what the new columns gain, so the sum of the widths is
  // unchanged. For kind 2 with the protocol and without the company, the party goes from 25 to 14.
  l[cliente] -= 5;
  l.push_back(5);
  if (MostraProtocolo(codigo, protocoloVisivel)) {
    l[cliente] -= 6;
    // The protocol comes right after the party and the document: index 2 without the company
    // column, 3 with it.
    l.insert(l.begin() + long(cliente) + 2, 6);
  }
  return l;
}


// The last match wins, which matters because one name can contain another. "recpag.datadocumento"
// contains both DOCUMENTO at index 1 and DATADOCUMENTO at index 2 in the plain grid, and 2 is the
// right one. Without a match the current column is kept.
int ColunaDaOrdem(const QStringList& colunas, const QString& nomeCampoOrdem, int atual) {
  const QString ordem = nomeCampoOrdem.toUpper();
  int achada = atual;
  for (int i = 0; i < colunas.size(); ++i)
    if (ordem.contains(colunas.at(i).toUpper())) achada = i;
  return achada;
}

// --- the filter panel ----------------------------------------------------------

bool DataPreenchida(const QString& texto) { return !texto.isEmpty() && texto.at(0) != QLatin1Char(' '); }

std::vector<TDataFiltro> DatasDoFiltro(const TFiltroTela& f) {
  // The list order is the order in which the dates are checked. The extra true marks the two texts
  // that carry a time as well, which MontarFiltro later passes to dataHoraSql.
  const std::vector<TDataFiltro> todas = {
      {QStringLiteral("InicioAtualizado"), QStringLiteral("a data Início Atualizado"), f.InicioAtualizado, true},
      {QStringLiteral("FimAtualizado"), QStringLiteral("a data Fim Atualizado"), f.FimAtualizado, true},
      {QStringLiteral("InicioPrevisto"), QStringLiteral("a data Início Vencimento"), f.InicioPrevisto},
      {QStringLiteral("FimPrevisto"), QStringLiteral("a data Fim Vencimento"), f.FimPrevisto},
      {QStringLiteral("InicioRealizado"), QStringLiteral("a data Início Pagamento"), f.InicioRealizado},
      {QStringLiteral("FimRealizado"), QStringLiteral("a data Fim Pagamento"), f.FimRealizado},
      {QStringLiteral("InicioEmissao"), QStringLiteral("a data Início da Emissão"), f.InicioEmissao},
      {QStringLiteral("FimEmissao"), QStringLiteral("a data Fim da Emissão"), f.FimEmissao},
  };
  std::vector<TDataFiltro> preenchidas;
  // An unfilled mask begins with a blank, so the first character alone decides. MontarFiltro
  // applies the same test, so each date it writes into the SQL is one that was listed here.
  for (const TDataFiltro& d : todas)
    if (DataPreenchida(d.Texto)) preenchidas.push_back(d);
  return preenchidas;
}

TFiltroMontado MontarFiltro(const TFiltroTela& f, const QString& codigo, bool historico, const QString& moeda,
                            const QStringList& fantasiasRazao) {
  // Each column is qualified with its table, since the joins below bring in tables that can have
  // columns of the same name.
  const QString tab = historico ? QStringLiteral("hstconta") : QStringLiteral("recpag");
  const QString p = tab + QLatin1Char('.');
  QStringList c;
  TFiltroMontado r;
  r.Descricao = QStringLiteral("Todo o Arquivo");
  const auto preenchido = [](const QString& t) { return !t.trimmed().isEmpty(); };
  // Adds a condition together with its wording, so the description shown to the user follows the
  // SQL. Conditions appended straight to the list either have their wording written separately or
  // have none.
  const auto item = [&](const QString& condicao, const QString& descricao) {
    c << condicao;
    r.Descricao += descricao;
  };

  // The companies come first in the description but last among the conditions, so their text is
  // kept until the end. They are alternatives, hence the " or " and the parentheses closed after
  // the loop; no checked company means no restriction.
  QString empresas;
  for (const QString& e : f.Empresas) {
    empresas += (empresas.isEmpty() ? QStringLiteral("(") : QStringLiteral(" or ")) + p + QStringLiteral("Empresa=") +
                TextoSql(e);
    r.Descricao += QStringLiteral("(Emp=") + e.left(3) + QLatin1Char(')');
  }
  if (!empresas.isEmpty()) empresas += QLatin1Char(')');

  if (DataPreenchida(f.InicioAtualizado))
    item(p + QStringLiteral("DataHoraAtualizado>=") + dataHoraSql(f.InicioAtualizado),
         QStringLiteral(" (Atualizado>=") + f.InicioAtualizado + QLatin1Char(')'));
  if (DataPreenchida(f.FimAtualizado))
    item(p + QStringLiteral("DataHoraAtualizado<=") + dataHoraSql(f.FimAtualizado),
         QStringLiteral(" (Atualizado<=") + f.FimAtualizado + QLatin1Char(')'));
  if (preenchido(f.Operador))
    item(p + QStringLiteral("Operador like ") + like(f.Operador), QStringLiteral(" (Operador=") + f.Operador + QLatin1Char(')'));
  if (preenchido(f.Principal))
    item(p + QStringLiteral("CustoPrincipal like ") + like(f.Principal),
         QStringLiteral(" (C.Resultado=") + f.Principal + QLatin1Char(')'));
  if (!f.Secundario.isEmpty())
    item(p + QStringLiteral("CustoSecundario like ") + like(f.Secundario),
         QStringLiteral(" (P.Contas=") + f.Secundario + QLatin1Char(')'));
  if (preenchido(f.Cliente)) {
    // Only the wording depends on the kind; the condition itself is added for each one. Kind 8 has
    // no wording, so the filter applies without being mentioned.
    QString d;
    if (umDeTela(codigo, {"1", "3"})) d = QStringLiteral(" (Fornecedor=");
    else if (umDeTela(codigo, {"2", "4"})) d = QStringLiteral(" (Cliente=");
    else if (umDeTela(codigo, {"5", "6"})) d = QStringLiteral(" (Vendedor=");
    item(p + QStringLiteral("Cliente like ") + like(f.Cliente), d.isEmpty() ? QString() : d + f.Cliente + QLatin1Char(')'));
  }
  // The payment form is compared in capitals and as a whole, unlike the prefix searches around it.
  const QString forma = RotinasTexto::TextoMaiusculo(f.Forma);
  if (!forma.isEmpty())
    item(p + QStringLiteral("FormaPagamento=") + TextoSql(forma), QStringLiteral(" (F.Pagamento=") + forma + QLatin1Char(')'));
  if (!f.Cheque.isEmpty())
    item(p + QStringLiteral("NumeroDocumento like ") + like(f.Cheque), QStringLiteral(" (Ch/Ct/Bc=") + f.Cheque + QLatin1Char(')'));
  if (!f.Conta.isEmpty())
    item(p + QStringLiteral("ClienteConta like ") + like(f.Conta), QStringLiteral(" (Conta=") + f.Conta + QLatin1Char(')'));
  // The members are references to the filter's texts, which outlive this local table. Both ends of
  // each period are inclusive.
  const struct {
    const QString& texto;
    const char* coluna;
    const char* descricao;
  } datas[] = {{f.InicioPrevisto, "DataVencimento>=", " (Venc>="},
               {f.FimPrevisto, "DataVencimento<=", " (Venc<="},
               {f.InicioRealizado, "DataPagamento>=", " (Pag>="},
               {f.FimRealizado, "DataPagamento<=", " (Pag<="}};
  for (const auto& d : datas)
    if (DataPreenchida(d.texto))
      item(p + QString::fromLatin1(d.coluna) + dataSql(d.texto), QString::fromLatin1(d.descricao) + d.texto + QLatin1Char(')'));
  if (preenchido(f.Historico)) {
    // Four spellings are tried. "luz" searches for '%luz%', '%LUZ%' and again '%luz%' anywhere in
    // the history, and for 'Luz%' only at its start. The outer parentheses keep these alternatives
    // together beside the other conditions.
    const QString h = p + QStringLiteral("Historico like ");
    item(QLatin1Char('(') + h + contendo(f.Historico) + QStringLiteral(" or ") + h +
             contendo(RotinasTexto::TextoMaiusculo(f.Historico)) + QStringLiteral(" or ") + h +
             contendo(RotinasTexto::TextoMinusculo(f.Historico)) + QStringLiteral(" or ") + h +
             like(RotinasTexto::PrimeiraMaiuscula(f.Historico)) + QLatin1Char(')'),
         QStringLiteral(" (Histórico=") + f.Historico + QLatin1Char(')'));
  }
  // Ticking both boxes or neither asks for all titles, so no condition is needed. The description
  // still names each ticked box.
  if (f.ConciliadoSim != f.ConciliadoNao)
    c << p + (f.ConciliadoSim ? QStringLiteral("Conciliado='SIM'") : QStringLiteral("Conciliado<>'SIM'"));
  if (f.ConciliadoSim) r.Descricao += QStringLiteral(" (Conc=SIM)");
  if (f.ConciliadoNao) r.Descricao += QStringLiteral(" (Conc=NÃO)");
  // When both boxes are ticked, the filled cheque number takes precedence and the blank one is
  // ignored.
  if (f.ChequePreenchido)
    c << p + QStringLiteral("NumeroDocumento<>''");
  else if (f.ChequeBranco)
    c << p + QStringLiteral("NumeroDocumento=''");
  // The ticked entry types widen one another, so they are joined by " or " inside one pair of
  // parentheses. Without these, an " and " beside them would bind to only one type.
  QStringList tipos;
  if (f.Normal) {
    tipos << p + QStringLiteral("tipoLancamento='NORMAL'");
    r.Descricao += QStringLiteral(" (Tipo=Normal)");
  }
  if (f.Distribuido) {
    tipos << p + QStringLiteral("tipoLancamento='DISTRIBUIDO'");
    r.Descricao += QStringLiteral(" (Tipo=Distribuido)");
  }
  if (f.Distribuidor) {
    tipos << p + QStringLiteral("tipoLancamento='DISTRIBUIDOR'");
    r.Descricao += QStringLiteral(" (Tipo=Distribuidor)");
  }
  if (!tipos.isEmpty()) c << QLatin1Char('(') + tipos.join(QStringLiteral(" or ")) + QLatin1Char(')');
  if (preenchido(f.Documento))
    item(p + QStringLiteral("Documento like ") + contendo(f.Documento), QStringLiteral(" (Doc=") + f.Documento + QLatin1Char(')'));

  const double menor = RotinasNumero::TextoParaValor(f.MenorValor);
  const double maior = RotinasNumero::TextoParaValor(f.MaiorValor);
  // A bound of zero or below is no bound. With 100 and 500 a title must satisfy both, and with
  // only 100 there is no upper limit. The limits themselves are included.
  if (menor > 0 || maior > 0) {
    // Kinds still open are compared by their expected amount, the settled ones by the amount
    // really moved.
    const bool previsto = umDeTela(codigo, {"1", "2", "5"});
    const QString col = p + (previsto ? QStringLiteral("ValorPrevisto") : QStringLiteral("ValorReal"));
    const QString nome = previsto ? QStringLiteral("Previsto") : QStringLiteral("Real");
    const auto q = [](double v) { return QLatin1Char('\'') + RotinasNumero::NumeroSql(v) + QLatin1Char('\''); };
    if (menor > 0 && maior > 0)
      item(QStringLiteral("( ") + col + QStringLiteral("<=") + q(maior) + QStringLiteral(" and ") + QLatin1Char(' ') +
               col + QStringLiteral(">=") + q(menor) + QLatin1Char(')'),
           QStringLiteral(" (") + nome + QLatin1Char(' ') + moeda + QStringLiteral(" >=") + f.MenorValor +
               QLatin1Char(' ') + nome + QLatin1Char(' ') + moeda + QStringLiteral(" <=") + f.MaiorValor + QLatin1Char(')'));
    else if (menor > 0)
      item(col + QStringLiteral(">=") + q(menor),
           QStringLiteral(" (") + nome + QLatin1Char(' ') + moeda + QStringLiteral(" >=") + f.MenorValor + QLatin1Char(')'));
    else
      item(col + QStringLiteral("<=") + q(maior),
           QStringLiteral(" (") + nome + QLatin1Char(' ') + moeda + QStringLiteral(" <=") + f.MaiorValor + QLatin1Char(')'));
  }
  if (DataPreenchida(f.InicioEmissao))
    item(p + QStringLiteral("DataDocumento>=") + dataSql(f.InicioEmissao),
         QStringLiteral(" (Emissão>=") + f.InicioEmissao + QLatin1Char(')'));
  if (DataPreenchida(f.FimEmissao))
    item(p + QStringLiteral("DataDocumento<=") + dataSql(f.FimEmissao),
         QStringLiteral(" (Emissão<=") + f.FimEmissao + QLatin1Char(')'));
  // The joins are only noted here and written once at the end. Activity, referral and the
  // customer's seller can all be filled and still need a single join with the customer table.
  bool juntaCliente = false, juntaVenda = false;
  // Text left in a field that is currently hidden is ignored, here and in the three other filters
  // with a visibility flag.
  if (preenchido(f.Atividade) && f.AtividadeVisivel) {
    item(QStringLiteral("cliente.atividade=") + TextoSql(f.Atividade), QStringLiteral(" (Atividade=") + f.Atividade + QLatin1Char(')'));
    juntaCliente = true;
  }
  if (preenchido(f.Registro))
    item(p + QStringLiteral("Recno=") + TextoSql(f.Registro.trimmed()), QStringLiteral(" (Registro=") + f.Registro + QLatin1Char(')'));
  if (preenchido(f.NotaFiscal))
    item(p + QStringLiteral("NF=") + TextoSql(f.NotaFiscal), QStringLiteral(" (NF=") + f.NotaFiscal + QLatin1Char(')'));
  if (preenchido(f.Indicacao) && f.IndicacaoVisivel) {
    item(QStringLiteral("cliente.indicacao=") + TextoSql(f.Indicacao), QStringLiteral(" (Indicacao=") + f.Indicacao + QLatin1Char(')'));
    juntaCliente = true;
  }
  if (preenchido(f.VendedorVenda) && f.VendedorVendaVisivel) {
    // The join on the customer alone would pair a title with each of that customer's sales.
    // Comparing the sale number with the first 14 characters of the document ties the title to its
    // own sale.
    item(QStringLiteral("venda.vendedor like ") + like(f.VendedorVenda) + QStringLiteral(" and venda.numero=substring(") +
             p + QStringLiteral("documento,1,14)"),
         QStringLiteral(" (Vendedor=") + f.VendedorVenda + QLatin1Char(')'));
    juntaVenda = true;
  }
  if (preenchido(f.VendedorCliente) && f.VendedorClienteVisivel) {
    item(QStringLiteral("cliente.vendedor like ") + like(f.VendedorCliente),
         QStringLiteral(" (Vendedor=") + f.VendedorCliente + QLatin1Char(')'));
    juntaCliente = true;
  }
  if (f.CkChequeBranco) c << p + QStringLiteral("numerodocumento=''");
  if (preenchido(f.DocAuxiliar))
    item(p + QStringLiteral("documentoauxiliar like ") + like(f.DocAuxiliar),
         QStringLiteral(" (Doc Aux=") + f.DocAuxiliar + QLatin1Char(')'));
  if (f.CkRazao) {
    // No customer with that legal name: nothing is listed (an empty list of
    // names would not be a condition at all).
    QString razao;
    // Each trade name becomes one alternative, compared as a whole and not by its beginning.
    for (const QString& fantasia : fantasiasRazao)
      razao += (razao.isEmpty() ? QString() : QStringLiteral(" or ")) + QLatin1Char('(') + p + QStringLiteral("Cliente=") +
               TextoSql(fantasia) + QLatin1Char(')');
    c << QLatin1Char('(') + (razao.isEmpty() ? QStringLiteral("1=0") : razao) + QLatin1Char(')');
  }
  if (!empresas.isEmpty()) c << empresas;

  // This join has no leading blank, so the text must be placed after one. The sale's join brings
  // its own, which also separates the two when both are present.
  if (juntaCliente) r.Juncao += QStringLiteral("join cliente on ") + p + QStringLiteral("cliente=cliente.fantasia");
  if (juntaVenda) r.Juncao += QStringLiteral(" join venda on ") + p + QStringLiteral("cliente=venda.cliente ");
  // The leading " and " lets the text be appended directly to a base condition. With nothing
  // filtered it stays empty and the base stands alone.
  if (!c.isEmpty()) r.Condicao = QStringLiteral(" and ") + c.join(QStringLiteral(" and "));
  return r;
}

// --- late charges ------------------------------------------------------------------

RegrasTitulo::TAtraso AtrasoListado(const TTitulo& t, const QDate& hoje, const std::optional<TTaxas>& cliente,
                                    double multaEmpresa, double jurosEmpresa, bool filtrado) {
  // Without a filter the customer's terms are not used at all: neither his rates nor his grace
  // days.
  if (!filtrado) return AtrasoImpressao(t, hoje, multaEmpresa, jurosEmpresa);
  double multa = multaEmpresa, juros = jurosEmpresa;
  int carencia = 0;
  if (cliente) {
    carencia = qMax(0, cliente->Carencia);
    // The customer's rates replace the company's as a pair. A fine of 2 with interest of 0
    // therefore charges no interest, even when the company has some. With both at zero the
    // company's rates stay, but his grace days still count.
    if (cliente->Multa + cliente->Juros > 0) {
      multa = cliente->Multa;
      juros = cliente->Juros;
    }
  }
  return RegrasTitulo::CalcularAtraso(t, hoje, multa, juros, carencia);
}

RegrasTitulo::TAtraso AtrasoImpressao(const TTitulo& t, const QDate& hoje, double multaEmpresa, double jurosEmpresa) {
  RegrasTitulo::TAtraso a;
  const double e = t.ValorPrevisto;
  // Days are negative before the due date and 0 when there is none, and in both cases the amount
  // stays as expected.
  a.Dias = t.DataVencimento.isValid() ? int(t.DataVencimento.daysTo(hoje)) : 0;
  // The fine is charged once and the interest is simple, per day. For 1000 with a fine of 2,
  // interest of 0.1 and 10 days late, this gives 20 + 1000 + 10 = 1030. The result is not rounded
  // here.
  a.Corrigido = a.Dias > 0 ? e * multaEmpresa / 100 + e + jurosEmpresa * e * a.Dias / 100 : e;
  return a;
}

// --- commission entry ------------------------------------------------------------------

TRecusa ConferirComissao(const TComissao& c, const QDate& hoje) {
  TRecusa r;
  // Each failure overwrites the one before, so the last failing check is the one reported. The
  // checks below thus run from the lowest priority to the highest: with both the account and the
  // due date missing, the user sees the due date's message. An empty message means that nothing
  // failed.
  const auto falha = [&r](const char* mensagem, const char* foco) {
    r.Mensagem = QString::fromUtf8(mensagem);
    r.Foco = QString::fromLatin1(foco);
  };
  const auto vazio = [](const QString& s) { return s.trimmed().isEmpty(); };
  if (c.Conciliado == QLatin1String("SIM") && !(c.ValorReal > 0))
    falha("Evento Conciliado sem Data de Pagamento !!!", "DtPagamento");
  if (c.DataPagamento.isValid() && c.DataPagamento > hoje) falha("Data de Pagamento > que Data Atual !!!", "DtPagamento");
  if (vazio(c.Conta)) falha("Conta de Saque em Branco !!!", "DBlConta");
  if (!c.DataDocumento.isValid()) falha("Data do Documento em Branco !!!", "DtDocumento");
  if (vazio(c.Funcionario)) falha("Nome do Funcionário em Branco !!!", "CbVendedor");
  if (c.ValorPrevisto < 0) falha("Valores Negativos Não são Permitidos !!!", "ValorBase");
  if (vazio(c.TipoLancamento)) falha("Tipo de Lançamento em Branco !!!", "DBLancamento");
  if (vazio(c.Forma)) falha("Forma de Pagamento em Branco !!!", "DblForma");
  if (vazio(c.Secundario)) falha("Plano de Contas em Branco !!!", "DblSecundario");
  if (vazio(c.Principal)) falha("Centro de Resultado em Branco !!!", "DblPrincipal");
  if (!c.DataVencimento.isValid()) falha("Data Vencimento em Branco !!!", "DtVencimento");
  // Dates are compared only when both are valid, since a missing one has its own check or is
  // allowed. Equal dates pass.
  if (c.DataDocumento.isValid() && c.DataVencimento.isValid() && c.DataDocumento > c.DataVencimento)
    falha("Data Vencimento Menor que a data do Documento !!!", "DtVencimento");
  if (c.DataDocumento.isValid() && c.DataPagamento.isValid() && c.DataDocumento > c.DataPagamento)
    falha("Data Pagamento Menor que a data do Documento !!!", "DtPagamento");
  return r;
}

std::optional<QString> DataPagamentoComissao(const QString& texto) {
  // An empty text inside the result means that no payment date was given, which is accepted. The
  // missing result below means that a date was typed but refused, so callers must tell the two
  // apart.
  if (texto.isEmpty() || texto.at(0) == QLatin1Char(' ')) return QString();
  if (!RotinasValidacao::LeData(texto)) return std::nullopt;
  // Only a two-digit year (the mask's "99/99/99") is widened; a four-digit
  // one is already whole.
  bool numero = false;
  const int ano = texto.mid(6, 2).toInt(&numero);
  // "05/03/24" becomes "05/03/2024". The length test is what protects "05/03/2024", whose
  // characters at the same place read "20" and would otherwise be taken for a short year.
  if (texto.trimmed().size() == 8 && numero && ano < 99) return texto.left(6) + QStringLiteral("20") + texto.mid(6, 2);
  return texto;
}

// The text starts with a comma because it continues a sentence that the caller begins.
QString RecusaCustodia() {
  return QStringLiteral(", os Resigtros de Custódia só podem ser alterados na Origem dos Dados !!!");
}

}  // namespace RegrasContas
