/*
 * Defines the package format exchanged between branches and head office, and the tables, groups
 * and checks that go with it. Each table travels as tab-separated lines under a line of column
 * names, with escapes that let any byte value return unchanged; a manifest names the package and
 * lists its members with row counts and digests. The fixed lists say which tables each side sends,
 * under which conditions and in which order. For reception, ChecarCaptura reduces the user's
 * marked items to those that can go on and collects the messages for the rest.
 */
#include "exchange/regras/pacote_troca.h"

#include <QCryptographicHash>
#include <QRegularExpression>

QString NomeMembroPacote(const QString& tabela) { return QStringLiteral("ftp") + tabela; }

namespace {

// Escapes backslash, tab, CR and LF, so a raw tab or line feed in the output is always a
// separator. pacoteLerValor undoes exactly these four; an escape added here must be added there
// too.
void pacoteAnexarValor(QByteArray& saida, const QByteArray& valor) {
  // The runs between the characters that take an escape go in whole.
  const char* inicio = valor.constData();
  const char* const fim = inicio + valor.size();
  for (const char* c = inicio; c != fim; ++c) {
    const char* troca = nullptr;
    switch (*c) {
      case '\\': troca = "\\\\"; break;
      case '\t': troca = "\\t"; break;
      case '\r': troca = "\\r"; break;
      case '\n': troca = "\\n"; break;
      // Continues the for loop, leaving inicio at the start of the pending run; only an escaped
      // character reaches the appends below.
      default: continue;
    }
    saida.append(inicio, c - inicio);
    saida.append(troca, 2);
    inicio = c + 1;
  }
  // Writes the run after the last escape, or the whole value when nothing needed one.
  saida.append(inicio, fim - inicio);
}

// One field's text back to its value; false on a bad escape.
bool pacoteLerValor(const QByteArray& campo, std::optional<QByteArray>* valor) {
  // The null marker is recognised only as the entire field and before unescaping. A real value of
  // backslash and N was written with its backslash doubled, so the two cannot be confused.
  if (campo == "\\N") {
    valor->reset();
    return true;
  }
  QByteArray v;
  v.reserve(campo.size());
  for (qsizetype i = 0; i < campo.size(); ++i) {
    const char c = campo[i];
    if (c != '\\') {
      v += c;
      continue;
    }
    // Steps onto the character after the backslash; a field that ends in a lone backslash is
    // refused.
    if (++i >= campo.size()) return false;
    switch (campo[i]) {
      case '\\': v += '\\'; break;
      case 't': v += '\t'; break;
      case 'r': v += '\r'; break;
      case 'n': v += '\n'; break;
      default: return false;
    }
  }
  *valor = v;
  return true;
}

}  // namespace

QByteArray CabecalhoTabelaPacote(const QStringList& colunas) { return colunas.join(QLatin1Char('\t')).toLatin1() + '\n'; }

void AnexarLinhaPacote(QByteArray& saida, const std::vector<std::optional<QByteArray>>& valores) {
  for (size_t i = 0; i < valores.size(); ++i) {
    if (i) saida += '\t';
    // A null gets its own marker because an empty value is written as nothing between the tabs.
    if (!valores[i]) saida += "\\N";
    else pacoteAnexarValor(saida, *valores[i]);
  }
  saida += '\n';
}

QByteArray CodificarTabelaPacote(const TTabelaPacote& tabela) {
  QByteArray saida = CabecalhoTabelaPacote(tabela.Colunas);
  for (const auto& linha : tabela.Linhas) AnexarLinhaPacote(saida, linha);
  return saida;
}

// Rebuilds a table from its bytes and refuses it at the first malformed line, putting the table's
// name before the reason in erro, which may be null. On failure tabela keeps the complete rows
// read so far, so its content counts only when the result is true.
bool LerTabelaPacote(const QString& nome, const QByteArray& bytes, TTabelaPacote* tabela, QString* erro) {
  const auto falha = [&](const QString& motivo) {
    if (erro) *erro = nome + QStringLiteral(": ") + motivo;
    return false;
  };
  tabela->Nome = nome;
  tabela->Colunas.clear();
  tabela->Linhas.clear();
  const qsizetype fimCabecalho = bytes.indexOf('\n');
  if (fimCabecalho < 0) return falha(QStringLiteral("sem a linha das colunas"));
  tabela->Colunas = QString::fromLatin1(bytes.left(fimCabecalho)).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
  if (tabela->Colunas.isEmpty()) return falha(QStringLiteral("sem colunas"));
  qsizetype inicio = fimCabecalho + 1;
  while (inicio < bytes.size()) {
    qsizetype fim = bytes.indexOf('\n', inicio);
    // The last line may lack its line feed. When it has one, inicio ends up equal to the size and
    // no extra empty row is read.
    if (fim < 0) fim = bytes.size();
    const QList<QByteArray> campos = bytes.mid(inicio, fim - inicio).split('\t');
    // Too few or too many fields would shift values into the wrong columns. The line number in the
    // message counts data rows from 1, without the header.
    if (campos.size() != tabela->Colunas.size())
      return falha(QStringLiteral("linha %1 com %2 valores para %3 colunas")
                       .arg(tabela->Linhas.size() + 1)
                       .arg(campos.size())
                       .arg(tabela->Colunas.size()));
    std::vector<std::optional<QByteArray>> linha(size_t(campos.size()));
    for (qsizetype i = 0; i < campos.size(); ++i)
      if (!pacoteLerValor(campos[i], &linha[size_t(i)]))
        return falha(QStringLiteral("linha %1 com um valor mal escrito").arg(tabela->Linhas.size() + 1));
    tabela->Linhas.push_back(std::move(linha));
    inicio = fim + 1;
  }
  return true;
}

QByteArray DigestoMembro(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Writes one key=value per line and one "membro" line per table. A member's name, row count and
// digest are separated by single spaces, so a name containing a space would not be read back by
// LerManifesto.
QByteArray CodificarManifesto(const TManifestoPacote& m) {
  QByteArray s;
  s += "remetente=" + m.Remetente.toUtf8() + '\n';
  s += "modo=" + m.Modo.toUtf8() + '\n';
  s += "inicio=" + m.Inicio.toUtf8() + '\n';
  s += "fim=" + m.Fim.toUtf8() + '\n';
  s += "pacote=" + m.Id.toUtf8() + '\n';
  for (const TMembroManifesto& membro : m.Membros)
    s += "membro=" + membro.Nome.toUtf8() + ' ' + QByteArray::number(membro.Linhas) + ' ' + membro.Digesto + '\n';
  return s;
}

// Accepts the keys in any order, ignores unknown ones and lets a repeated simple key take its last
// value, while members accumulate. Only the package identification is required.
bool LerManifesto(const QByteArray& bytes, TManifestoPacote* m, QString* erro) {
  *m = TManifestoPacote();
  for (const QByteArray& linha : bytes.split('\n')) {
    if (linha.isEmpty()) continue;
    const qsizetype igual = linha.indexOf('=');
    // Catches both a line without "=" (-1) and one with nothing before it (0). Only the first "="
    // separates, so a value may contain others.
    if (igual <= 0) {
      if (erro) *erro = QStringLiteral("manifesto com uma linha sem chave");
      return false;
    }
    const QByteArray chave = linha.left(igual);
    const QString valor = QString::fromUtf8(linha.mid(igual + 1));
    if (chave == "remetente") m->Remetente = valor;
    else if (chave == "modo") m->Modo = valor;
    else if (chave == "inicio") m->Inicio = valor;
    else if (chave == "fim") m->Fim = valor;
    else if (chave == "pacote") m->Id = valor;
    else if (chave == "membro") {
      const QStringList partes = valor.split(QLatin1Char(' '));
      bool ok = false;
      // value() yields an empty text for a missing part, so the member can be built first and
      // judged afterwards by the part count and the number conversion.
      TMembroManifesto membro{partes.value(0), partes.value(1).toLongLong(&ok), partes.value(2).toLatin1()};
      if (partes.size() != 3 || !ok) {
        if (erro) *erro = QStringLiteral("manifesto com um membro mal escrito");
        return false;
      }
      m->Membros << membro;
    }
  }
  if (m->Id.isEmpty()) {
    if (erro) *erro = QStringLiteral("manifesto sem a identificação do pacote");
    return false;
  }
  return true;
}

// The tables a branch sends, each with the condition that removes rows and, where dates matter,
// the matching condition that keeps them. The two must stay opposites on the dates when one is
// edited. The line tables vendadet and osdet have no condition of their own and name their header
// table instead, which comes before them in the list.
const std::vector<TTabelaFilial>& TabelasPacoteFilial() {
  static const QString documento =
      QStringLiteral("Empresa<>:empresa or Data<:inicio or Data>:fim");
  // A row stays unless its removal holds, so a null date stays too.
  const auto noPeriodo = [](const char* coluna) {
    return QStringLiteral("(%1 between :inicio and :fim or %1 is null)").arg(QLatin1String(coluna));
  };
  static const std::vector<TTabelaFilial> tabelas{
      {QStringLiteral("cliente"), QStringLiteral("Empresa<>:empresa"), {}, false, {}},
      {QStringLiteral("venda"), documento, {}, false, noPeriodo("Data")},
      {QStringLiteral("apurado"), documento, {}, true, noPeriodo("Data")},
      {QStringLiteral("apuradodet"), documento, {}, true, noPeriodo("Data")},
      {QStringLiteral("vendadet"), {}, QStringLiteral("venda"), false, {}},
      {QStringLiteral("os"), documento, {}, false, noPeriodo("Data")},
      {QStringLiteral("osdet"), {}, QStringLiteral("os"), false, {}},
      {QStringLiteral("recpag"),
       QStringLiteral("(DataDocumento<:inicio or DataDocumento>:fim) and (DataPagamento<:inicio or "
                      "DataPagamento>:fim or DataPagamento is null)"),
       {},
       false,
       QStringLiteral("(DataDocumento between :inicio and :fim or DataDocumento is null or DataPagamento between "
                      ":inicio and :fim)")},
      {QStringLiteral("caixa"), QStringLiteral("Empresa<>:empresa or DataEmissao<:inicio or DataEmissao>:fim"), {},
       false, noPeriodo("DataEmissao")},
  };
  return tabelas;
}

const QStringList& ColunasLinhaPacote() {
  static const QStringList colunas{
      "NUMERO",    "CODIGO",  "DESCRICAO",     "PRECOVENDA", "CODIGOFORNECEDOR", "ICMS",      "ICMSSUBSTITUICAO",
      "LUCROPRESUMIDO", "IPI", "VLIPI",        "QTDE",       "DESCONTO",         "VLDESCONTO", "ACRESCIMO",
      "VLACRESCIMO", "TOTAL",  "SITTRIB",      "UNIDADE",    "VENDEDOR",         "COMISSAO",  "VLCOMISSAO",
      "DETALHADA", "EMPRESA", "TIPO",          "CONVERTE",   "LOTE",             "data",      "natureza",
      "empresabaixa", "classificacaofiscal"};
  return colunas;
}

// Checks the calendar as well as the format: "31/02/2024" gives nothing.
std::optional<QDate> DataDoPeriodo(const QString& texto) {
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) return std::nullopt;
  return d;
}

bool ConfiguracaoTrocaCompleta(const TConfiguracaoTroca& c) {
  for (const QString* v : {&c.Endereco, &c.Senha, &c.Usuario, &c.Filial, &c.Matriz})
    if (v->trimmed().isEmpty()) return false;
  return true;
}

// The arguments are positional, so their order is part of the contract with whatever receives the
// list.
QStringList ArgumentosOndara(const QString& modo, const TConfiguracaoTroca& c, const QString& pasta,
                             const QString& arquivo, bool velox) {
  return {modo, c.Endereco, c.Usuario, c.Senha, pasta, arquivo, velox ? QStringLiteral("SIM") : QStringLiteral("NAO")};
}

QStringList FiliaisDaRecepcao(const QStringList& empresas, const QString& matriz) {
  QStringList filiais;
  for (const QString& e : empresas)
    if (e != matriz) filiais << e;
  // When every company is the head office, the first one is used so that the list is never empty.
  // With no companies at all, that entry is an empty text.
  if (filiais.isEmpty()) filiais << empresas.value(0);
  return filiais;
}

// The names must match the group names in GruposPacoteMatriz letter for letter, accents included;
// only the order differs between the two lists.
const QStringList& GruposEnvioMatriz() {
  static const QStringList grupos{QStringLiteral("Cliente"),
                                  QStringLiteral("Estoque"),
                                  QStringLiteral("Forma de Pagamento"),
                                  QStringLiteral("Grupo de Estoque"),
                                  QStringLiteral("Movimento de Estoque"),
                                  QStringLiteral("Sub-Grupo de Estoque"),
                                  QStringLiteral("Vendedor"),
                                  QStringLiteral("Movimento Financeiro"),
                                  QStringLiteral("Fornecedor"),
                                  QStringLiteral("Alteração de Preço")};
  return grupos;
}

// Trims first and removes afterwards, so a blank uncovered by a removed character remains: a
// quoted " 12" keeps its leading blank.
QString DocumentoLimpo(const QString& documento) {
  QString d = documento.trimmed();
  for (const QChar c : {QChar('\''), QChar('%'), QChar(';'), QChar('"'), QChar('\\'), QChar('`')}) d.remove(c);
  return d;
}

// Looks only at the day: "05/03/2024" gives 5 and counts as paid, while an empty text or
// "00/00/0000" gives 0 and does not.
bool TituloPago(const QString& dataPagamento) { return dataPagamento.left(2).toInt() != 0; }

const std::vector<TGrupoMatriz>& GruposPacoteMatriz() {
  static const std::vector<TGrupoMatriz> grupos{
      {QStringLiteral("Movimento Financeiro"), {QStringLiteral("recpag")}, QStringLiteral("[RecPag]")},
      {QStringLiteral("Cliente"), {QStringLiteral("cliente")}, QStringLiteral("[Cliente]")},
      {QStringLiteral("Fornecedor"), {QStringLiteral("fornec")}, QStringLiteral("[Fornecedor]")},
      {QStringLiteral("Estoque"), {QStringLiteral("estoque")}, QStringLiteral("[Estoque]")},
      {QStringLiteral("Forma de Pagamento"), {QStringLiteral("formapag")}, QStringLiteral("[Forma de Pagamento]")},
      {QStringLiteral("Vendedor"), {QStringLiteral("vendedor")}, QStringLiteral("[Vendedor]")},
      {QStringLiteral("Alteração de Preço"), {QStringLiteral("precos")}, QStringLiteral("[Preços]")},
      {QStringLiteral("Grupo de Estoque"), {QStringLiteral("grupo")}, QStringLiteral("[Grupo de Estoque]")},
      {QStringLiteral("Sub-Grupo de Estoque"), {QStringLiteral("subgrupo")}, QStringLiteral("[Sub Grupo de Estoque]")},
      {QStringLiteral("Movimento de Estoque"), {QStringLiteral("venda"), QStringLiteral("vendadet")},
       QStringLiteral("[Moviemento de Estoque]")},
  };
  return grupos;
}

// Holds the same tables as GruposPacoteMatriz in one fixed sequence, with venda ahead of its lines
// in vendadet. A table added to a group needs a place here as well.
const QStringList& OrdemPacoteMatriz() {
  static const QStringList ordem{"cliente", "formapag", "precos",  "estoque", "grupo", "subgrupo",
                                 "vendedor", "fornec",  "venda",   "vendadet", "recpag"};
  return ordem;
}

// An empty result means that the table has no period condition. A title qualifies through any one
// of its three dates.
QString CondicaoPacoteMatriz(const QString& tabela) {
  if (tabela == QLatin1String("recpag"))
    return QStringLiteral("DataDocumento between :inicio and :fim or DataVencimento between :inicio and :fim or "
                          "DataPagamento between :inicio and :fim");
  if (tabela == QLatin1String("venda")) return QStringLiteral("Data between :inicio and :fim");
  return {};
}

// Each item joins a name, its packages, the progress text and the beginning of the "empty"
// message. The package "lg" is a placeholder that the functions below replace with the month's log
// table. Items whose last text is empty give no "empty" message.
const std::vector<TItemCaptura>& ItensCaptura() {
  static const std::vector<TItemCaptura> itens{
      {QStringLiteral("Apuração de Caixa"), {"apurado", "apuradodet"}, QStringLiteral("Incorporando Apuração de Caixa"),
       QStringLiteral("Arquivo Apuração de Caixa da empresa [")},
      {QStringLiteral("Cadastro de Estoque"), {"estoque"}, QStringLiteral("Incorporando Estoque"),
       QStringLiteral("Arquivo Estoque da empresa [")},
      {QStringLiteral("Cliente"), {"cliente"}, QStringLiteral("Incorporando Clientes"),
       QStringLiteral("Arquivo Clientes da empresa [")},
      {QStringLiteral("Fornecedor"), {"fornec"}, QStringLiteral("Incorporando Fornecedores"),
       QStringLiteral("Arquivo Fornecedor da empresa [")},
      {QStringLiteral("Log de Atividades"), {"lg"}, QStringLiteral("Incorporando Log ["), QStringLiteral("Arquivo ")},
      {QStringLiteral("Movimento de Estoque"), {"venda", "vendadet"}, QStringLiteral("Incorporando Vendas"), {}},
      {QStringLiteral("Movimento de Estoque ( Entrada Interna + Compra )"), {"venda", "vendadet"},
       QStringLiteral("Incorporando Entrada Interna e Compra"), {}},
      {QStringLiteral("Movimento do Frente de Caixa"), {"caixa"}, QStringLiteral("Incorporando Movimento de Caixa"),
       QStringLiteral("Arquivo Movimento de Caixa da empresa [")},
      {QStringLiteral("Movimento Financeiro"), {"recpag"}, QStringLiteral("Incorporando Financeiro"),
       QStringLiteral("Arquivo Financeiro da empresa [")},
      {QStringLiteral("Ordem de Serviço e Orçamento"), {"os", "osdet"}, QStringLiteral("Incorporando Ordem de Serviço"),
       {}},
      {QStringLiteral("Produtos com Alterações Cadastrais"), {"precos"},
       QStringLiteral("Incorporando Alteração de Preços"), QStringLiteral("Arquivo Alteração Preços da empresa [")},
  };
  return itens;
}

// Contains the same items as ItensCaptura in a different sequence, so a name changed in one list
// must change in the other.
const QStringList& OrdemCaptura() {
  static const QStringList ordem{QStringLiteral("Cadastro de Estoque"),
                                 QStringLiteral("Produtos com Alterações Cadastrais"),
                                 QStringLiteral("Movimento do Frente de Caixa"),
                                 QStringLiteral("Cliente"),
                                 QStringLiteral("Fornecedor"),
                                 QStringLiteral("Movimento Financeiro"),
                                 QStringLiteral("Log de Atividades"),
                                 QStringLiteral("Ordem de Serviço e Orçamento"),
                                 QStringLiteral("Apuração de Caixa"),
                                 QStringLiteral("Movimento de Estoque ( Entrada Interna + Compra )"),
                                 QStringLiteral("Movimento de Estoque")};
  return ordem;
}

// Returns a pointer into the static list, valid for the whole run, or nullptr for an unknown name.
// The match is exact.
const TItemCaptura* ItemCaptura(const QString& item) {
  for (const TItemCaptura& i : ItensCaptura())
    if (i.Item == item) return &i;
  return nullptr;
}

QString TabelaLogCaptura(const QString& inicio) {
  const auto d = DataDoPeriodo(inicio);
  // Only month and year enter the name: "05/03/2024" gives "lg032024". The quotes keep the letters
  // "lg" from being read as part of the date format.
  return d ? d->toString(QStringLiteral("'lg'MMyyyy")) : QString();
}

QString AvisoDoItem(const TItemCaptura& item, const QString& tabelaLog) {
  // The log's text ends in an open bracket, so the table name and "]" complete it: "Incorporando
  // Log [lg032024]".
  return item.Pacotes == QStringList{QStringLiteral("lg")} ? item.Aviso + tabelaLog + QLatin1Char(']') : item.Aviso;
}

QString VazioDoItem(const TItemCaptura& item, const QString& tabelaLog, const QString& empresa) {
  if (item.Vazio.isEmpty()) return {};
  // The log's message needs the table name before the company: "Arquivo lg032024 da empresa [".
  // For the other items the stored text already ends at that bracket.
  const QString inicio = item.Pacotes == QStringList{QStringLiteral("lg")}
                             ? item.Vazio + tabelaLog + QStringLiteral(" da empresa [")
                             : item.Vazio;
  return inicio + empresa + QStringLiteral("] está vazio !!!");
}

QStringList PacotesDoItem(const TItemCaptura& item, const QString& tabelaLog) {
  QStringList pacotes = item.Pacotes;
  // The anchors limit the replacement to the exact name "lg", leaving any package that merely
  // contains those letters alone.
  pacotes.replaceInStrings(QRegularExpression(QStringLiteral("^lg$")), tabelaLog);
  return pacotes;
}

// Works on a copy of the marked items, removing those that cannot be captured and adding a message
// for each cause. File lookup comes in through existe, which receives the bare file name without
// the folder; pasta serves the message only. The order of the checks matters, since later ones
// look at what earlier ones left marked.
TChecagemCaptura ChecarCaptura(const QStringList& marcados, const QString& pasta, const QString& tabelaLog,
                               const std::function<bool(const QString&)>& existe) {
  TChecagemCaptura r{{}, marcados};
  // One message per missing package; false when any was missing.
  const auto testar = [&](const QStringList& pacotes) {
    bool todos = true;
    // Does not stop at the first missing package, so an item with two absent files produces two
    // messages.
    for (const QString& p : pacotes) {
      const QString arquivo = p + QStringLiteral(".zip");
      if (existe(arquivo)) continue;
      r.Mensagens << QStringLiteral("Não foi encontrado o Arquivo [") + pasta + arquivo +
                         QStringLiteral(" não será possível capturar !!!");
      todos = false;
    }
    return todos;
  };
  for (const char* nome : {"Cadastro de Estoque", "Apuração de Caixa", "Cliente", "Fornecedor", "Log de Atividades",
                           "Movimento do Frente de Caixa", "Movimento Financeiro", "Ordem de Serviço e Orçamento"}) {
    const QString item = QString::fromUtf8(nome);
    // ItemCaptura's result is dereferenced unchecked, so every name in this list must exist in
    // ItensCaptura. Unmarked items are not tested and give no message.
    if (r.Marcados.contains(item) && !testar(PacotesDoItem(*ItemCaptura(item), tabelaLog))) r.Marcados.removeAll(item);
  }
  const QString precos = QStringLiteral("Produtos com Alterações Cadastrais");
  // Runs after the stock package was tested: if that file was missing, the full register is
  // already unmarked and the price changes may still go on alone.
  if (r.Marcados.contains(precos) && r.Marcados.contains(QStringLiteral("Cadastro de Estoque"))) {
    r.Mensagens << QStringLiteral("Não tem sentido capturar [Cadastro de Estoque] e [Produtos com Alteração] pois o "
                                  "segunda já está contido no Primeiro !!!");
    r.Marcados.removeAll(precos);
  }
  if (r.Marcados.contains(precos) && !testar({QStringLiteral("precos")})) r.Marcados.removeAll(precos);
  const QString geral = QStringLiteral("Movimento de Estoque");
  const QString compras = QStringLiteral("Movimento de Estoque ( Entrada Interna + Compra )");
  const bool umGeral = r.Marcados.contains(geral), umCompras = r.Marcados.contains(compras);
  if (umGeral || umCompras) {
    // Both movement items use the same two packages, so one test serves both and a missing file is
    // reported once.
    bool desmarcar = !testar({QStringLiteral("venda"), QStringLiteral("vendadet")});
    // The conflict is reported only when the files exist. In either case both items are unmarked,
    // leaving the user to choose one again.
    if (!desmarcar && umGeral && umCompras) {
      r.Mensagens << QStringLiteral("Não é possível ter marcado dois tipos de captura de Movimento escolha apenas (1) !!!");
      desmarcar = true;
    }
    if (desmarcar) {
      r.Marcados.removeAll(geral);
      r.Marcados.removeAll(compras);
    }
  }
  return r;
}
