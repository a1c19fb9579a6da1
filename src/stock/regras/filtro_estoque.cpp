#include "stock/regras/filtro_estoque.h"

#include "platform/banco.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

namespace RegrasFiltroEstoque {

namespace {

QString semFimBranco(const QString& t) {
  int n = int(t.size());
  while (n > 0 && t.at(n - 1).isSpace()) --n;
  return t.left(n);
}

// A date field counts as empty when it starts with a blank (the mask's
// empty look) or holds nothing.
bool dataVazia(const QString& t) { return t.isEmpty() || t.at(0).isSpace(); }

}  // namespace

QString CondicaoTexto(const QString& campo, const QString& metodo, const QString& texto) {
  const QString t = EscaparSql(texto);
  if (metodo == QStringLiteral("Em Qualquer Parte")) return campo + QStringLiteral(" like '%") + t + QStringLiteral("%'");
  if (metodo == QStringLiteral("Exatamente Igual")) return campo + QStringLiteral("='") + t + QLatin1Char('\'');
  if (metodo == QStringLiteral("Diferente")) return campo + QStringLiteral("<>'") + t + QLatin1Char('\'');
  return campo + QStringLiteral(" like '") + t + QStringLiteral("%'");
}

QString ValorDescrito(double valor) {
  return QString::number(valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

TResultadoFiltro MontarFiltro(const TFiltroEstoque& f) {
  TResultadoFiltro r;
  // Price bounds first: nothing runs while one is not a number.
  const struct {
    const QString& texto;
    const char* campo;
    const char* nome;
  } precos[] = {{f.MenorVenda, "MenorVenda", "O Menor Valor do Preço de Venda"},
                {f.MaiorVenda, "MaiorVenda", "O Maior Valor do Preço de Venda"},
                {f.MenorCompra, "MenorCompra", "O Menor Valor do Preço de Compra"},
                {f.MaiorCompra, "MaiorCompra", "O Maior Valor do Preço de Compra"}};
  for (const auto& p : precos) {
    if (p.texto.trimmed().isEmpty() || RotinasValidacao::LeValor(p.texto)) continue;
    r.CampoInvalido = QString::fromLatin1(p.campo);
    r.NomeInvalido = QString::fromUtf8(p.nome);
    return r;
  }

  QStringList partes;
  QString& d = r.Descricao;
  const QString& m = f.Metodo;
  auto numero = [](const QString& t) { return RotinasNumero::TextoParaValor(t.trimmed()); };
  auto preco = [&](const QString& texto, const char* operador, const char* coluna, const char* descricao) {
    if (texto.trimmed().isEmpty()) return;
    const double v = numero(texto);
    partes << QString::fromLatin1(coluna) + QString::fromLatin1(operador) + RotinasNumero::NumeroSql(v);
    d += QString::fromUtf8(descricao) + ValorDescrito(v) + QLatin1Char(')');
  };
  auto data = [&](const QString& texto, const char* coluna, const char* operador, const char* descricao) {
    if (dataVazia(texto) || !RotinasValidacao::LeData(texto)) return;
    partes << QString::fromLatin1(coluna) + QString::fromLatin1(operador) + RotinasData::DataSql(texto);
    d += QString::fromUtf8(descricao) + texto + QLatin1Char(')');
  };

  // 1. Code.
  if (!semFimBranco(f.Codigo).isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("Codigo"), m, f.Codigo);
    d += QStringLiteral(" (Código: ") + f.Codigo + QLatin1Char(')');
  }
  // 2. Suppliers: the list wins over the typed supplier.
  if (!f.Fornecedores.isEmpty()) {
    QStringList ou;
    for (const QString& linha : f.Fornecedores) ou << QStringLiteral("Fornecedor=") + TextoSql(linha);
    partes << QLatin1Char('(') + ou.join(QStringLiteral(" or ")) + QLatin1Char(')');
    d += QStringLiteral(" (Fornecedor=Varios)");
  } else if (!f.Fornecedor.isEmpty()) {
    partes << QStringLiteral("Fornecedor=") + TextoSql(f.Fornecedor);
    d += QStringLiteral(" (Fornecedor: ") + f.Fornecedor + QLatin1Char(')');
  }
  // 3. Kind.
  if (!f.TipoProduto.trimmed().isEmpty()) {
    partes << QStringLiteral("TipoProduto=") + TextoSql(f.TipoProduto);
    d += QStringLiteral(" (") + f.TipoProduto + QLatin1Char(')');
  }
  // 4. Location.
  if (!semFimBranco(f.Local).isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("localizacao"), m, f.Local);
    d += QStringLiteral(" (Local=") + f.Local + QLatin1Char(')');
  }
  // 5. Record number.
  if (!f.Registro.trimmed().isEmpty()) {
    partes << QStringLiteral("recno=") + TextoSql(f.Registro.trimmed());
    d += QStringLiteral(" (Registro=") + f.Registro + QLatin1Char(')');
  }
  // 6. Factory code.
  if (!semFimBranco(f.CodigoFabrica).isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("CodigoFornecedor"), m, f.CodigoFabrica);
    d += QStringLiteral(" (Código Fabrica=") + f.CodigoFabrica + QLatin1Char(')');
  }
  // 7, 8. Extras 1 and 2.
  if (!semFimBranco(f.Extra1).isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("EstoqueExtra1"), m, f.Extra1);
    d += QStringLiteral(" (") + f.RotuloExtra1 + QStringLiteral(": ") + f.Extra1 + QLatin1Char(')');
  }
  if (!semFimBranco(f.Extra2).isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("EstoqueExtra2"), m, f.Extra2);
    d += QStringLiteral(" (") + f.RotuloExtra2 + QStringLiteral(": ") + f.Extra2 + QLatin1Char(')');
  }
  // 9. Weighable.
  if (!f.Pesavel.trimmed().isEmpty()) {
    partes << QStringLiteral("Pesavel=") + TextoSql(f.Pesavel);
    d += QStringLiteral(" (Pesável=") + f.Pesavel + QLatin1Char(')');
  }
  // 10. Extra 3 always starts with the text, whatever the method.
  if (!semFimBranco(f.Extra3).isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("EstoqueExtra3"), QStringLiteral("Começando com"), f.Extra3);
    d += QStringLiteral(" (") + f.RotuloExtra3 + QStringLiteral(": ") + f.Extra3 + QLatin1Char(')');
  }
  // 11. Description.
  if (!semFimBranco(f.Descricao).isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("Descricao"), m, f.Descricao);
    d += QStringLiteral(" (Produto: ") + f.Descricao + QLatin1Char(')');
  }
  // 12 .. 17.
  preco(f.MenorCompra, ">=", "PrecoCompra", " (Preço de Compra >= ");
  if (f.Promocao) {
    partes << QStringLiteral("PrecoPromocao>0");
    d += QStringLiteral(" (Promoção)");
  }
  if (f.Ativo != QLatin1String("Ambos") && !f.Ativo.isEmpty()) partes << QStringLiteral("Ativo=") + TextoSql(f.Ativo);
  preco(f.MaiorCompra, "<=", "PrecoCompra", " (Preço de Compra <= ");
  preco(f.MenorVenda, ">=", "PrecoVenda", " (Preço de Venda >= ");
  preco(f.MaiorVenda, "<=", "PrecoVenda", " (Preço de Venda <= ");
  // 18 .. 22.
  const struct {
    const char* escolha;
    const char* condicao;
    const char* descricao;
  } saldos[] = {{"Saldo Negativo", "Saldo<0", " (Saldo Negativo)"},
                {"Saldo Zerado", "Saldo=0", " (Saldo Zerado)"},
                {"Diferente de Zero", "Saldo<>0", " (Saldo <> 0)"},
                {"Abaixo do Mínimo", "Saldo<minimo", " (Saldo Abaixo do Mínimo)"},
                {"Saldo = Mínimo", "Saldo=Minimo", " (Saldo = Mínimo)"}};
  for (const auto& s : saldos) {
    if (f.Saldo != QString::fromUtf8(s.escolha)) continue;
    partes << QString::fromLatin1(s.condicao);
    d += QString::fromUtf8(s.descricao);
  }
  r.FiltroMinimo = f.Saldo == QStringLiteral("Abaixo do Mínimo") || f.Saldo == QStringLiteral("Saldo = Mínimo");
  // 23. Companies, when some but not all are ticked.
  if (f.EmpresasVisiveis && !f.Marcadas.isEmpty() && f.Marcadas.size() < f.Empresas.size()) {
    QStringList ou, curtas;
    for (const QString& e : f.Marcadas) {
      ou << QStringLiteral("Empresa=") + TextoSql(e);
      curtas << e.left(3);
    }
    partes << QLatin1Char('(') + ou.join(QStringLiteral(" or ")) + QLatin1Char(')');
    d += QStringLiteral("(Emp=") + curtas.join(QLatin1Char(',')) + QLatin1Char(')');
  }
  // 24, 25.
  if (!f.Grupo.trimmed().isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("Grupo"), m, f.Grupo);
    d += QStringLiteral(" (Grupo=") + f.Grupo + QLatin1Char(')');
  }
  if (!f.SubGrupo.trimmed().isEmpty()) {
    partes << CondicaoTexto(QStringLiteral("SubGrupo"), m, f.SubGrupo);
    d += QStringLiteral(" (Sub-Grupo: ") + f.SubGrupo + QLatin1Char(')');
  }
  // 26 .. 29.
  data(f.InicioAtualizado, "Atualizado", ">=", " (Atualizado>= ");
  data(f.FimAtualizado, "Atualizado", "<=", " (Atualizado<= ");
  data(f.InicioCompra, "Validade", ">=", " (Últ Compra>= ");
  data(f.FimCompra, "Validade", "<=", " (Últ Compra<= ");
  // 30.
  if (f.Saldo == QStringLiteral("Saldo Positivo")) {
    partes << QStringLiteral("Saldo>'0'");
    d += QStringLiteral(" (Saldo Positivo)");
  }
  r.Condicao = partes.join(QStringLiteral(" and "));
  return r;
}

}  // namespace RegrasFiltroEstoque
