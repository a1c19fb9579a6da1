/*
 * Loads, saves and deletes supplier rows and their contact and rating rows, turning screen text
 * into typed bound values and stored values back into text. Reads end in `LinhaAtual` and writes
 * in `Escrever`, and both hand the row helpers the same column test, `Conhecida`. Writes are
 * callables given to `RepetirEscrita`; inside them the conflict check, the row and the rename use
 * the connection of `EscritaRede`, while plain reads use `m_conexao`. Tables that some
 * installations lack are tested before they are queried.
 */
#include "parties/dados/fornecedor_dados.h"

#include <QDate>
#include <QDateTime>

#include "parties/dados/cliente_dados.h"
#include "parties/dados/linha_dados.h"
#include "parties/dados/vendedor_dados.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace RF = RegrasFornecedor;

namespace {

// The column test is chosen by table, and a table not named here knows no column. A new detail
// table needs its branch here as well as in the table checks of `ListarDetalhe`, `GravarDetalhe`
// and `ExcluirDetalhe`.
bool Conhecida(const QString& tabela, const QString& coluna) {
  if (tabela == QLatin1String("fornec")) return RF::ColunaConhecida(coluna);
  if (tabela == QLatin1String("forneccontato")) return RF::ColunasContato().contains(coluna);
  if (tabela == QLatin1String("fornecavaliacao")) return RF::ColunasAvaliacao().contains(coluna);
  return false;
}

// A table's columns as its rows are read for the screens.
TColunasTabela ColunasLidas(const QString& tabela) {
  // The name is captured by value because the returned struct outlives this call; a reference
  // would dangle.
  TColunasTabela c{[tabela](const QString& coluna) { return Conhecida(tabela, coluna); }, RF::ColunaData,
                   RF::ColunaDataHora};
  // The same pattern is the first one `ValorColunaFornecedor` tries, so a date and time shown this
  // way reads back when saved.
  c.FormatoDataHora = QStringLiteral("dd/MM/yyyy hh:mm");
  return c;
}

// The query must stand on a row: callers test `IsEmpty` or `Eof` first.
TLinhaCadastro LinhaAtual(const TConsulta& q, const QString& tabela) { return LinhaDaConsulta(q, ColunasLidas(tabela)); }

// An empty or unreadable text is null in dates and numbers.
QVariant ValorColunaFornecedor(const QString& coluna, const QString& valor) {
  const QString t = valor.trimmed();
  if (RF::ColunaData(coluna)) {
    // A pattern has to fit the whole text, so "2024-03-05" fails the first one and is read by the
    // second.
    for (const char* formato : {"dd/MM/yyyy", "yyyy-MM-dd", "dd/MM/yy"}) {
      const QDate d = QDate::fromString(t, QLatin1String(formato));
      if (d.isValid()) return d;
    }
    return QVariant();
  }
  if (RF::ColunaDataHora(coluna)) {
    // The date alone comes last and means midnight: "05/03/2024" becomes 05/03/2024 00:00.
    for (const char* formato : {"dd/MM/yyyy hh:mm", "dd/MM/yyyy hh:mm:ss", "yyyy-MM-dd hh:mm:ss", "dd/MM/yyyy"}) {
      const QDateTime dh = QDateTime::fromString(t, QLatin1String(formato));
      if (dh.isValid()) return dh;
    }
    return QVariant();
  }
  if (RF::ColunaNumero(coluna)) {
    if (t.isEmpty()) return QVariant();
    QString n = t;
    // A comma marks the text as Brazilian notation: "1.234,56" loses its dot and becomes 1234.56.
    // Without a comma the dot is the decimal point, so "12.5" stays 12.5.
    if (n.contains(QLatin1Char(','))) n.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = n.toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
  }
  // Text columns keep their spaces; the trimmed copy serves only the date and number branches.
  return valor;
}

// The insert or update of one row of a table, its values bound; given the
// row as read, only its changed columns (false: none).
bool Escrever(TConsulta& q, const QString& tabela, const TLinhaCadastro& linha,
              const TLinhaCadastro* lida = nullptr) {
  // Only the column test is set, as `ValorColunaFornecedor` makes the date and number tests
  // itself. Capture by reference is enough here because the struct does not leave the function.
  const TColunasTabela c{[&tabela](const QString& coluna) { return Conhecida(tabela, coluna); }};
  return PrepararGravacao(q, tabela, linha, c, ValorColunaFornecedor, lida);
}

}  // namespace

// The clause and the order become part of the statement as text, so they must be SQL built by the
// program; what a user types belongs in `Valores`. A limit of zero or less returns all the rows.
std::vector<TLinhaCadastro> TFornecedoresDados::Listar(const RF::TClausula& filtro, const QString& ordem,
                                                       int limite) {
  TConsulta q(&m_conexao);
  QString sql = QStringLiteral("select * from fornec");
  if (!filtro.Sql.isEmpty()) sql += " where " + filtro.Sql;
  if (!ordem.isEmpty()) sql += " order by " + ordem;
  if (limite > 0) sql += " limit 0," + QString::number(limite);
  q.SetSQL(sql);
  // The keys are parameter names without the colon, as "f" for `:f` in `LerPorFantasia`.
  for (auto it = filtro.Valores.cbegin(); it != filtro.Valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
  std::vector<TLinhaCadastro> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaAtual(q, QStringLiteral("fornec")));
  return linhas;
}

std::optional<TLinhaCadastro> TFornecedoresDados::Ler(qint64 recno) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select * from fornec where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return LinhaAtual(q, QStringLiteral("fornec"));
}

// When several suppliers share the trade name, the one with the lowest `recno` is returned.
std::optional<TLinhaCadastro> TFornecedoresDados::LerPorFantasia(const QString& fantasia) {
  RF::TClausula c;
  c.Sql = QStringLiteral("Fantasia=:f");
  c.Valores[QStringLiteral("f")] = fantasia.trimmed();
  const auto linhas = Listar(c, QStringLiteral("recno"), 1);
  if (linhas.empty()) return std::nullopt;
  return linhas.front();
}

// Each lookup queries when it is called and so sees the rows stored at that moment. The connection
// must outlive the returned functions.
RF::TConsultasFornecedor TFornecedoresDados::Consultas() {
  // The lookups hold the connection, not this object.
  TConexao* conexao = &m_conexao;
  RF::TConsultasFornecedor c;
  // `exceto` leaves out the supplier being saved, whose own stored name would otherwise count as
  // taken.
  c.FantasiaDeOutro = [conexao](const QString& fantasia, qint64 exceto) -> std::optional<qint64> {
    TConsulta q(conexao);
    q.SetSQL(QStringLiteral("select recno from fornec where fantasia=:f and recno<>:r limit 1"));
    q.ParamByName(QStringLiteral("f")) = fantasia;
    q.ParamByName(QStringLiteral("r")) = exceto;
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.Fields(0).AsInteger();
  };
  // Without the table no activity exists, so the answer is false and not an error.
  c.AtividadeExiste = [conexao](const QString& atividade) {
    if (!TabelaExistente(*conexao, QStringLiteral("atividad"))) return false;
    TConsulta q(conexao);
    q.SetSQL(QStringLiteral("select 1 from atividad where atividade=:a limit 1"));
    q.ParamByName(QStringLiteral("a")) = atividade;
    q.Open();
    return !q.IsEmpty();
  };
  // A row is reported only when both its trade name and its name differ from those given: for A /
  // X, a stored A / Y with the same document is passed over.
  c.DocumentoDeOutro = [conexao](const QString& coluna, const QString& valor, const QString& fantasia,
                              const QString& nome) -> std::optional<QStringList> {
    // The column name is joined into the statement, so only these two are let in. Another name
    // gives the same answer as a document nobody else has.
    if (coluna != QLatin1String("cpf") && coluna != QLatin1String("cgc")) return std::nullopt;
    TConsulta q(conexao);
    q.SetSQL("select fantasia,nome from fornec where " + coluna +
             "=:v and Fantasia<>:f and Nome<>:n limit 1");
    q.ParamByName(QStringLiteral("v")) = valor;
    q.ParamByName(QStringLiteral("f")) = fantasia;
    q.ParamByName(QStringLiteral("n")) = nome;
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return QStringList{q.Fields(0).AsString(), q.Fields(1).AsString()};
  };
  // Takes either the state's description or its code. Empty means no match or no table.
  c.UfDoEstado = [conexao](const QString& estado) -> QString {
    if (!TabelaExistente(*conexao, QStringLiteral("estado"))) return QString();
    TConsulta q(conexao);
    q.SetSQL(QStringLiteral("select Codigo from estado where Descricao=:e or Codigo=:e limit 1"));
    q.ParamByName(QStringLiteral("e")) = estado;
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
  };
  return c;
}

QString TFornecedoresDados::ProximoCodigoParticipante() { return TClientesDados(m_conexao).ProximoCodigoParticipante(); }

// The order matters: compare with the stored row, write it, take its number, then rename. An error
// thrown at any step leaves the callable before the later ones run.
qint64 TFornecedoresDados::Gravar(const TLinhaCadastro& fornecedor, const QString& antigo,
                                  const std::function<void(const QString&)>& aviso, const TLinhaCadastro* lido) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TLinhaCadastro f = fornecedor;
    // Only an update that comes with the row as read is compared; it must happen before the write,
    // which would replace the values to compare.
    if (lido && f.Recno) ConferirOutraEstacao(escrita.Conexao(), QStringLiteral("fornec"), *lido, f, ColunasLidas("fornec"));
    TConsulta q(&escrita.Conexao());
    if (Escrever(q, QStringLiteral("fornec"), f, lido)) escrita.Executar(q);
    // The insert id is read before the rename runs further statements on this connection. An
    // update keeps the number it came with.
    const qint64 recno = f.Recno ? f.Recno : qint64(escrita.Conexao().LastInsertId());
    const QString novo = f.Valor(QStringLiteral("fantasia"));
    // An empty `antigo` means there is no earlier name to carry. The comparison is exact, so a
    // change of case alone also runs the rename.
    if (!antigo.isEmpty() && antigo != novo) {
      for (const RF::TRenomeacao& r : RF::Renomeacoes()) {
        if (!TabelaExistente(escrita.Conexao(), r.Tabela)) continue;  // a module not in use
        if (aviso) aviso(r.Aviso);
        QString sql = "update " + r.Tabela + " set " + r.Coluna + "=:novo where " + r.Coluna + "=:antigo";
        // Limits the rename to rows of certain types: a list of 1 and 3 adds "and Tipo in
        // ('1','3')".
        if (!r.SoTipos.isEmpty()) sql += " and Tipo in ('" + r.SoTipos.join(QStringLiteral("','")) + "')";
        TConsulta u(&escrita.Conexao());
        u.SetSQL(sql);
        u.ParamByName(QStringLiteral("novo")) = novo;
        u.ParamByName(QStringLiteral("antigo")) = antigo;
        escrita.Executar(u);
      }
      // An empty notice after the last table tells the caller that the steps are over.
      if (aviso) aviso(QString());
    }
    return recno;
  });
}

// The uses are tried in list order and the first one found gives the text. In `recpag` only types
// 1 and 3 count, so a title of another type does not hold the supplier.
QString TFornecedoresDados::RecusaExclusao(const QString& fantasia) {
  struct Uso {
    const char *tabela, *sql, *texto;
  };
  static const Uso usos[] = {
      {"recpag", "select 1 from recpag where cliente=:n and Tipo in ('1','3') limit 1",
       "Este Registro está sendo Utilizado em Contas Pagar / Pagas ?"},
      {"estoque", "select 1 from estoque where Fornecedor=:n limit 1",
       "Este Registro está sendo Utilizado no Cadastro de Estoque, não é possivel excluir !!!"},
      {"venda", "select 1 from venda where Cliente=:n limit 1",
       "Este Registro está sendo Utilizado em Movimento de Estoque ?"},
  };
  for (const Uso& u : usos) {
    if (!TabelaExistente(m_conexao, QLatin1String(u.tabela))) continue;
    TConsulta q(&m_conexao);
    q.SetSQL(QLatin1String(u.sql));
    q.ParamByName(QStringLiteral("n")) = fantasia;
    q.Open();
    // The texts have accented letters and are read as UTF-8; the table names and statements are
    // plain ASCII.
    if (!q.IsEmpty()) return QString::fromUtf8(u.texto);
  }
  return QString();
}

// Deletes by number without asking `RecusaExclusao`; the caller has to ask first.
void TFornecedoresDados::Excluir(qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("delete from fornec where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}

std::vector<TLinhaCadastro> TFornecedoresDados::ListarDetalhe(const QString& tabela, qint64 registro) {
  // The table name becomes part of the statement, so just the two detail tables pass; another name
  // gives an empty list.
  if (tabela != QLatin1String("forneccontato") && tabela != QLatin1String("fornecavaliacao")) return {};
  TConsulta q(&m_conexao);
  q.SetSQL("select * from " + tabela + " where registro=:r order by " +
           (tabela == QLatin1String("forneccontato") ? QStringLiteral("contato") : QStringLiteral("recno")));
  q.ParamByName(QStringLiteral("r")) = registro;
  q.Open();
  std::vector<TLinhaCadastro> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaAtual(q, tabela));
  return linhas;
}

// Follows the steps of `Gravar` without the rename. A return of 0 means the table was not one of
// the two and nothing was written.
qint64 TFornecedoresDados::GravarDetalhe(const QString& tabela, const TLinhaCadastro& linha,
                                         const TLinhaCadastro* lida) {
  if (tabela != QLatin1String("forneccontato") && tabela != QLatin1String("fornecavaliacao")) return 0;
  return RepetirEscrita([&](EscritaRede& escrita) {
    TLinhaCadastro d = linha;
    if (lida && d.Recno) ConferirOutraEstacao(escrita.Conexao(), tabela, *lida, d, ColunasLidas(tabela), {});
    TConsulta q(&escrita.Conexao());
    if (Escrever(q, tabela, d, lida)) escrita.Executar(q);
    const qint64 recno = d.Recno ? d.Recno : qint64(escrita.Conexao().LastInsertId());
    return recno;
  });
}

void TFornecedoresDados::ExcluirDetalhe(const QString& tabela, qint64 recno) {
  if (tabela != QLatin1String("forneccontato") && tabela != QLatin1String("fornecavaliacao")) return;
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL("delete from " + tabela + " where recno=:r");
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}

void TFornecedoresDados::AbrirListados(TConsulta& q, const std::vector<qint64>& recnos) {
  AbrirListadosTabela(q, QStringLiteral("fornec"), recnos);
}
