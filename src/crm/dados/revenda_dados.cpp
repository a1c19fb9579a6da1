/*
 * Keeps the resellers' table `revenda`: list, single row, save, deletion, photo and history. Reads
 * run on the object's connection, while writes go through `RepetirEscrita` and use the connection
 * of the write it hands them. Column names and kinds come from `RegrasRevenda`, so the list and
 * the save share one definition. Other tables refer to a reseller by name, which is why a save may
 * have to rename rows elsewhere and why `RecusaExclusao` searches by name.
 */
#include "crm/dados/revenda_dados.h"

#include <QDate>
#include <QDateTime>

#include "crm/regras/revenda_regras.h"
#include "parties/dados/linha_dados.h"
#include "parties/dados/vendedor_dados.h"
#include "parties/regras/vendedor_regras.h"
#include "platform/banco.h"
#include "platform/catalogo_banco.h"
#include "shared/escrita_rede.h"

namespace RR = RegrasRevenda;

namespace {

const TColunasTabela& ColunasRevenda() {
  static const TColunasTabela c{RR::ColunaConhecida, RR::ColunaData, RR::ColunaDataHora};
  return c;
}

QString ListaColunasRevenda() { return QStringLiteral("recno,") + RR::Colunas().join(QLatin1Char(',')); }

// Fixes the table's own column rules, leaving the two-argument form that `PrepararGravacao`
// receives in `Gravar`.
QVariant ValorColunaRevenda(const QString& coluna, const QString& valor) {
  return ValorColunaCadastro(ColunasRevenda(), RR::ColunaNumero, coluna, valor);
}

}  // namespace

void TRevendasDados::AbrirLista(TConsulta& q, const QString& condicao, const QMap<QString, QVariant>& valores,
                                const QString& ordem, int limite) {
  // The condition comes without the word "where" and, like the order, is pasted as it is; values
  // belong in `valores` under their placeholder names. A limit of 100 adds " limit 0,100", while
  // zero or less reads all matching rows.
  QString sql = "select " + ListaColunasRevenda() + " from revenda";
  if (!condicao.isEmpty()) sql += " where " + condicao;
  if (!ordem.isEmpty()) sql += " order by " + ordem;
  if (limite > 0) sql += " limit 0," + QString::number(limite);
  // The caller may hand over a list that is still open, so it is closed before its SQL changes.
  q.Close();
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
}

std::vector<TLinhaCadastro> TRevendasDados::Listar(const QString& condicao, const QMap<QString, QVariant>& valores,
                                                   const QString& ordem, int limite) {
  TConsulta q(&m_conexao);
  AbrirLista(q, condicao, valores, ordem, limite);
  std::vector<TLinhaCadastro> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaDaConsulta(q, ColunasRevenda()));
  return linhas;
}

std::optional<TLinhaCadastro> TRevendasDados::Ler(qint64 recno) {
  const auto l = Listar(QStringLiteral("recno=:r"), {{QStringLiteral("r"), recno}}, QString(), 0);
  if (l.empty()) return std::nullopt;
  return l.front();
}

// `exceto` leaves out the record being edited, which would otherwise clash with itself. Test the
// optional and not its text, as an owner with an empty name is still an owner.
std::optional<QString> TRevendasDados::DonoDoCpf(const QString& cpf, qint64 exceto) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select Fantasia from revenda where cpf=:c and recno<>:r limit 1"));
  q.ParamByName(QStringLiteral("c")) = cpf;
  q.ParamByName(QStringLiteral("r")) = exceto;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields(0).AsString();
}

qint64 TRevendasDados::Gravar(const TLinhaCadastro& revenda, const QString& nomeAntigo,
                              const std::function<void(const QString&)>& aviso, const TLinhaCadastro* lido) {
  const QString novo = revenda.Valor(QStringLiteral("fantasia"));
  // The comparison is case-sensitive, so "Ana" to "ANA" is a rename too. An empty old name means
  // there is nothing to follow.
  const bool renomeia = !nomeAntigo.isEmpty() && nomeAntigo != novo;
  const qint64 recno = RepetirEscrita([&](EscritaRede& escrita) {
    TLinhaCadastro r = revenda;
    // The comparison with the row as first read applies only to an existing record whose caller
    // supplied `lido`.
    if (lido && r.Recno) ConferirOutraEstacao(escrita.Conexao(), QStringLiteral("revenda"), *lido, r, ColunasRevenda());
    TConsulta q(&escrita.Conexao());
    qint64 n = r.Recno;
    // With nothing to write the statement is skipped, but a rename still goes on below.
    if (PrepararGravacao(q, QStringLiteral("revenda"), r, ColunasRevenda(), ValorColunaRevenda, lido))
      escrita.Executar(q);
    // A new record takes its number here, before the rename updates run on the same connection.
    if (n == 0) n = qint64(escrita.UltimoId());
    if (!renomeia) return n;
    // The tables there are, in one read of the catalogue (a module not in
    // use has none).
    QStringList tabelas;
    for (const RR::TRenomeacao& p : RR::Renomeacoes()) tabelas << p.Tabela;
    const QStringList presentes = TabelasNoBanco(escrita.Conexao(), tabelas);
    for (const RR::TRenomeacao& p : RR::Renomeacoes()) {
      // Only this side is lowered, so the match relies on `presentes` holding lower-case names.
      if (!presentes.contains(p.Tabela.toLower())) continue;
      if (aviso) aviso(p.Aviso);
      QString sql = "update " + p.Tabela + " set " + p.Coluna + "=:novo where " + p.Coluna + "=:antigo";
      // Limits the rename to certain row types: with 5 and 6 the text gains " and Tipo in
      // ('5','6')", and rows of other types keep the old name.
      if (!p.SoTipos.isEmpty()) sql += " and Tipo in ('" + p.SoTipos.join(QStringLiteral("','")) + "')";
      TConsulta u(&escrita.Conexao());
      u.SetSQL(sql);
      u.ParamByName(QStringLiteral("novo")) = novo;
      u.ParamByName(QStringLiteral("antigo")) = nomeAntigo;
      escrita.Executar(u);
    }
    return n;
  });
  // The empty text tells the caller that the notices are over; it is not reached when the write
  // throws.
  if (renomeia && aviso) aviso(QString());
  return recno;
}

// An empty result means no use was found. Commission titles are tested before sales, so their
// message wins when both exist. `Excluir` does not repeat this test, so it is for the caller to
// ask first.
QString TRevendasDados::RecusaExclusao(const QString& fantasia) {
  const auto primeiro = [this, &fantasia](const QString& tabela, const QString& sql) -> std::optional<QString> {
    // A missing table counts as no use, where querying it would be an error.
    if (!TabelaExistente(m_conexao, tabela)) return std::nullopt;
    TConsulta q(&m_conexao);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("n")) = fantasia;
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    // A row whose number is blank still refuses the deletion, because the callers below test for
    // presence and not for text.
    return q.Fields(0).AsString().trimmed();
  };
  // Commission titles, to pay and paid, name the reseller in `Cliente`.
  if (const auto doc = primeiro(QStringLiteral("recpag"),
                                QStringLiteral("select documento from recpag where Cliente=:n and Tipo in ('5','6') "
                                               "limit 1")))
    return RR::TextoExclusaoComissao(*doc);
  if (const auto doc =
          primeiro(QStringLiteral("venda"), QStringLiteral("select numero from venda where vendedor=:n limit 1")))
    return RR::TextoExclusaoMovimento(*doc);
  return QString();
}

void TRevendasDados::Excluir(qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("delete from revenda where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}

QByteArray TRevendasDados::LerFoto(qint64 recno) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select foto from revenda where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  // A missing record and a null photo look the same to the caller: an empty array.
  return q.IsEmpty() || q.Fields(0).IsNull() ? QByteArray() : q.Fields(0).AsBytes();
}

void TRevendasDados::GravarFoto(qint64 recno, const QByteArray& jpeg) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("update revenda set foto=:f where recno=:r"));
    // An empty image is stored as null, which `LerFoto` gives back as empty.
    q.ParamByName(QStringLiteral("f")) = jpeg.isEmpty() ? QVariant() : QVariant(jpeg);
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}

void TRevendasDados::GravarHistorico(qint64 recno, const QString& historico) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    // Touches this one column, so the rest of the record stays as it was.
    q.SetSQL(QStringLiteral("update revenda set historico=:h where recno=:r"));
    q.ParamByName(QStringLiteral("h")) = historico;
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}
