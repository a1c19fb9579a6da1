/*
 * Writes one printer day as an edit or an insert built from whichever columns the caller gives.
 * The names are checked first, then the day's row is looked up, and its record number decides
 * between the two statements. Both the write and the clean-up after it go through `EscritaRede`,
 * whose connection also serves the lookup.
 */
#include "fiscal_printer/dados/sint60a.h"

#include <QSet>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace {

// The columns a capture may write.
const QSet<QString>& colunasDaTabela() {
  // These names become SQL text, and the match is case-sensitive: "dataMovimento" passes,
  // "datamovimento" is refused. A new captured column has to be added here as well as to the
  // table.
  static const QSet<QString> colunas{
      QStringLiteral("Empresa"),          QStringLiteral("NumeroSerie"),     QStringLiteral("Emissao"),
      QStringLiteral("EmissaoHora"),      QStringLiteral("dataMovimento"),   QStringLiteral("Imp5"),
      QStringLiteral("Imp7"),             QStringLiteral("Imp12"),           QStringLiteral("Imp13"),
      QStringLiteral("Imp17"),            QStringLiteral("Imp18"),           QStringLiteral("Imp19"),
      QStringLiteral("Imp25"),            QStringLiteral("Imp27"),           QStringLiteral("ImpSubs"),
      QStringLiteral("ImpIsento"),        QStringLiteral("ImpNaoIncidente"), QStringLiteral("ImpDesconto"),
      QStringLiteral("ImpISS"),           QStringLiteral("ImpCancelamento"), QStringLiteral("NumeroSequencial"),
      QStringLiteral("PrimeiroCupom"),    QStringLiteral("UltimoCupom"),     QStringLiteral("ContadorZ"),
      QStringLiteral("ContadorReinicio"), QStringLiteral("VendaBruta"),      QStringLiteral("TotalizadorGeral"),
      QStringLiteral("NumeroFabricacao"), QStringLiteral("Numero_Usuario"),  QStringLiteral("mf_adicional"),
      QStringLiteral("Modelo_Ecf"),       QStringLiteral("desc_issqn")};
  return colunas;
}

}  // namespace

qint64 TSint60a::GravarDia(const QString& numeroSerie, const QDate& dataMovimento, const TColunasSint60& dadas) {
  // The key is set on a copy after the caller's values, so the arguments win over a serial number
  // or date already among them.
  TColunasSint60 colunas = dadas;
  colunas[QStringLiteral("NumeroSerie")] = numeroSerie;
  colunas[QStringLiteral("dataMovimento")] = dataMovimento;
  // Runs before any statement, so a refused name leaves the table untouched.
  for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
    if (!colunasDaTabela().contains(it.key()))
      throw ErroBanco(QStringLiteral("sint60a: coluna desconhecida ") + it.key());

  TConsulta busca(&m_escrita.Conexao());
  busca.SetSQL(QStringLiteral("select recno from sint60a where datamovimento=:data and numeroserie=:serie "
                              "order by recno limit 0,1"));
  busca.ParamByName(QStringLiteral("data")) = dataMovimento;
  busca.ParamByName(QStringLiteral("serie")) = numeroSerie;
  busca.Open();
  // Zero stands for "no row yet" from here on; should several rows share the key, the lowest
  // record number is the one edited.
  qint64 recno = busca.Eof() ? 0 : busca.FieldByName(QStringLiteral("recno")).AsInteger();

  TConsulta grava(&m_escrita.Conexao());
  QStringList nomes, parametros, atribuicoes;
  int i = 0;
  // Builds the pieces of both statements in one pass. A column Imp5 met at i = 2 gives the name
  // "Imp5", the parameter ":v2" and the assignment "Imp5=:v2".
  for (auto it = colunas.cbegin(); it != colunas.cend(); ++it, ++i) {
    const QString p = QStringLiteral("v%1").arg(i);
    nomes << it.key();
    parametros << QLatin1Char(':') + p;
    atribuicoes << it.key() + QStringLiteral("=:") + p;
  }
  if (recno) {
    grava.SetSQL(QStringLiteral("update sint60a set ") + atribuicoes.join(QLatin1Char(',')) +
                 QStringLiteral(" where recno=:recno"));
    grava.ParamByName(QStringLiteral("recno")) = recno;
  } else {
    grava.SetSQL(QStringLiteral("insert into sint60a (") + nomes.join(QLatin1Char(',')) + QStringLiteral(") values (") +
                 parametros.join(QLatin1Char(',')) + QLatin1Char(')'));
  }
  i = 0;
  // Numbers the parameters by walking the same container again: `colunas` must not change between
  // the two loops, or values would go to the wrong columns.
  for (auto it = colunas.cbegin(); it != colunas.cend(); ++it, ++i)
    grava.ParamByName(QStringLiteral("v%1").arg(i)) = it.value();
  // An edited row is stamped by its known number; an inserted one has none yet, hence the other
  // form.
  m_escrita.Executar(grava, recno ? TCarimboFiscal::Registros(QStringLiteral("sint60a"), {recno})
                                  : TCarimboFiscal::Inseridos(QStringLiteral("sint60a")));
  if (!recno) recno = qint64(m_escrita.UltimoId());

  // Covers the whole table, not just this printer, so a day written with an empty serial number
  // does not stay either.
  m_escrita.Executar(QStringLiteral("delete from sint60a where NumeroSerie='' or NumeroSerie is null"));
  return recno;
}
