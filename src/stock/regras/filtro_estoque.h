// The product list filter of the register: the panel's fields as values, the
// condition they make (" where " is added by the caller) and its readable
// description. The condition is a plain text shared with the code suggestion
// and the label batch, so every typed text goes into it through the escaping
// routine of the database layer (the same literal a bound value becomes).
#pragma once

#include <QString>
#include <QStringList>

namespace RegrasFiltroEstoque {

// The methods of the text conditions, by their captions.
inline const QStringList& Metodos() {
  static const QStringList m = {QStringLiteral("Começando com"), QStringLiteral("Diferente"),
                                QStringLiteral("Em Qualquer Parte"), QStringLiteral("Exatamente Igual")};
  return m;
}
// The balance choices, in the panel's order; the last one is "no condition".
inline const QStringList& Saldos() {
  static const QStringList s = {QStringLiteral("Abaixo do Mínimo"),  QStringLiteral("Saldo Positivo"),
                                QStringLiteral("Saldo Negativo"),    QStringLiteral("Saldo = Mínimo"),
                                QStringLiteral("Saldo Zerado"),      QStringLiteral("Diferente de Zero"),
                                QStringLiteral("Todos os Tipos")};
  return s;
}

// A text condition on a column: "Começando com" (also an emptied method
// box), "Em Qualquer Parte", "Exatamente Igual" or "Diferente".
QString CondicaoTexto(const QString& campo, const QString& metodo, const QString& texto);

struct TFiltroEstoque {
  QString Codigo, Descricao, CodigoFabrica, Fornecedor, TipoProduto, Registro, Grupo, SubGrupo, Pesavel, Extra1,
      Extra2, Extra3, Local;
  QStringList Fornecedores;  // the supplier list (wins over the typed supplier)
  QString Ativo = QStringLiteral("S");  // "S", "N" or "Ambos"
  QString MenorVenda, MaiorVenda, MenorCompra, MaiorCompra;  // as typed ("10,5")
  QString InicioAtualizado, FimAtualizado, InicioCompra, FimCompra;  // "dd/mm/yyyy"; blank: none
  bool Promocao = false;
  QString Saldo = QStringLiteral("Todos os Tipos");
  // The company list: shown only with several companies; the ticked ones.
  bool EmpresasVisiveis = false;
  QStringList Empresas, Marcadas;
  QString Metodo = QStringLiteral("Começando com");
  QString RotuloExtra1 = QStringLiteral("Extra 1"), RotuloExtra2 = QStringLiteral("Extra 2"),
          RotuloExtra3 = QStringLiteral("Extra 3");
};

struct TResultadoFiltro {
  QString Condicao;   // without " where "; empty: no condition
  QString Descricao;
  // A price bound that is not a number: the panel field and its name (the
  // filter then does not run).
  QString CampoInvalido, NomeInvalido;
  // "Abaixo do Mínimo" or "Saldo = Mínimo": the list also takes the
  // data module's minimum filter.
  bool FiltroMinimo = false;
};

TResultadoFiltro MontarFiltro(const TFiltroEstoque& f);

// A price bound in the description's number format (decimal comma).
QString ValorDescrito(double valor);

}  // namespace RegrasFiltroEstoque
