/*
 * Describes the text imports and cuts their fixed-width lines into fields. LerLayoutTxt turns the
 * stored layout into columns and discard prefixes; LinhaDescartada then tells which lines to skip
 * and CortarCampo extracts each column. The remaining functions normalise keys and codes.
 */
#include "exchange/regras/importacao_txt.h"

const std::vector<TTipoImportacao>& TiposImportacao() {
  static const std::vector<TTipoImportacao> tipos = {
      {"Estoque", "estoque", "estoque.txt", "Estoque.txt", "estoque", "codigo",
       {{"tipoproduto", "Produto"}, {"unidade", "UND"}, {"ativo", "S"}},
       "Não existe definição dos campos para importação do estoque, defina isso em Configuração Global !!!"},
      {"Cliente", "cliente", "cliente.txt", "Cliente.txt", "cliente", "fantasia", {{"tipocli", "BOM"}},
       "Não existe definição dos campos para importação de cliente, defina isso em Configuração Global !!!"},
      {"Fornecedor", "fornecedor", "fornecedor.txt", "fornecedor.txt", "fornec", "fantasia", {{"tipocli", "BOM"}},
       "Não existe definição dos campos para importação de fornecedor, defina isso em Configuração Global !!!"},
  };
  return tipos;
}

QString MensagemArquivoAusente(const TTipoImportacao& tipo, const QString& pasta) {
  return QStringLiteral("Não foi encontrado o arquivo [") + QString::fromLatin1(tipo.ArquivoMensagem) +
         QStringLiteral("] na pasta ") + pasta + QStringLiteral("\\txt impossível fazer importação !!!");
}

const TCampoTxt* TLayoutTxt::Campo(const QString& coluna) const {
  // The stored names are already lower case, so only the argument is converted. The pointer refers
  // into Campos and is lost when that vector changes.
  for (const TCampoTxt& c : Campos)
    if (c.Coluna == coluna.toLower()) return &c;
  return nullptr;
}

TLayoutTxt LerLayoutTxt(const QString& texto) {
  TLayoutTxt l;
  QStringList linhas = texto.split(QLatin1Char('\n'));
  if (linhas.size() > 101) linhas = linhas.mid(0, 101);
  for (QString linha : linhas) {
    linha.remove(QLatin1Char('\r'));
    if (linha.contains(QLatin1String("descartar"))) {
      QString resto = linha;
      // "descartar[Pag.,Total]" is reduced to "Pag.,Total" and split into two prefixes.
      resto.remove(QStringLiteral("descartar["));
      resto = resto.trimmed();
      const qsizetype fim = resto.indexOf(QLatin1Char(']'));
      if (fim >= 0) resto = resto.left(fim);
      for (const QString& p : resto.split(QLatin1Char(',')))
        if (!p.trimmed().isEmpty() && l.Descartes.size() < 101) l.Descartes << p.trimmed();
      continue;
    }
    const qsizetype fecha = linha.indexOf(QLatin1Char(')'));
    const qsizetype colchete = linha.indexOf(QLatin1Char('['));
    if (!linha.startsWith(QLatin1Char('(')) || fecha < 1 || colchete < 0) continue;
    TCampoTxt c;
    c.Coluna = linha.mid(1, fecha - 1).trimmed().toLower();
    // Fixed offsets from the bracket: in "[Ini=001 Fim=011]" the digits start at 5 and 13. Text
    // that is no number gives 0, which CortarCampo answers with an empty field.
    c.Inicio = linha.mid(colchete + 5, 3).toInt();
    c.Tamanho = linha.mid(colchete + 13, 3).toInt();
    if (!c.Coluna.isEmpty()) l.Campos.push_back(c);
  }
  return l;
}

QString CortarCampo(const QString& linha, const TCampoTxt& campo) {
  if (campo.Inicio < 1 || campo.Tamanho < 1 || campo.Inicio > linha.size()) return {};
  // Inicio counts from 1: start 3 and length 4 on "ABCDE" give "CDE".
  return linha.mid(campo.Inicio - 1, campo.Tamanho);
}

QString SemBrancosAoFim(const QString& texto) {
  QString t = texto;
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

bool LinhaDescartada(const QString& linha, const QStringList& prefixos) {
  // An empty prefix is skipped because every line starts with it.
  for (const QString& p : prefixos)
    if (!p.isEmpty() && linha.startsWith(p)) return true;
  return false;
}

QString SemBrancos(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1Char(' '), QLatin1Char('0'));
  return t;
}

// Cuts before filling, so blanks past the eleventh character never become zeros.
QString CodigoProdutoTxt(const QString& campo) { return SemBrancos(campo.left(11)); }
