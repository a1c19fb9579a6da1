/*
 * Brings data packages exchanged between a branch and the head office into the network database. A
 * package is unzipped, checked against its manifest and held in memory as tables of optional byte
 * strings; the destination columns are then read from the catalogue, and the rows are merged in
 * one write that also records the package id. `Recepcao` runs the merge stages for a branch's
 * package and for a local capture, while `ReceberPacoteMatriz` does its own merging on the same
 * helpers. The stages pass around pointers to rows inside the received tables, so those tables
 * must stay alive and unchanged until the write ends. `Preparar` has to run before any stage,
 * because the stages take their columns and statement size from what it read.
 */
#include "exchange/dados/recepcao_matriz.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "exchange/dados/pacote_filial.h"
#include "exchange/regras/pacote_troca.h"
#include "platform/arquivos.h"
#include "platform/banco.h"
#include "platform/zip.h"
#include "schema/verificacoes_dados.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/regras/lotes_sql.h"
#include "shared/rotinas_data.h"

namespace {

using LinhaRecebida = std::vector<std::optional<QByteArray>>;

// A received table with its columns found by name (without regard to case).
struct TabelaRecebida {
  TTabelaPacote Dados;
  // Lower-case column name to its position in a row of `Dados.Linhas`. `recepcaoLerPacote` fills
  // it after parsing; until then `Coluna` answers -1 for any name.
  QHash<QString, int> Indice;
  int Coluna(const QString& nome) const { return Indice.value(nome.toLower(), -1); }
  // Gives a null string both for a column the package lacks and for a NULL value, so callers that
  // compare or match keys see the two as empty text. Use `Nulo` to test for absence; it also
  // treats the two alike.
  QString Texto(const LinhaRecebida& l, const QString& nome) const {
    const int i = Coluna(nome);
    return i < 0 || !l[size_t(i)] ? QString() : QString::fromLatin1(*l[size_t(i)]);
  }
  bool Nulo(const LinhaRecebida& l, const QString& nome) const {
    const int i = Coluna(nome);
    return i < 0 || !l[size_t(i)];
  }
};

using TabelasRecebidas = std::map<QString, TabelaRecebida>;  // by lower-case member name

// Checks in order: the zip opens, the manifest parses, and for each listed member the file exists,
// its digest matches, it parses and its row count agrees. The first failure stops the reading with
// a text in `erro`. `tabelas` is filled member by member, so after a false return it may hold part
// of the package and must not be used.
bool recepcaoLerPacote(const QString& arquivo, TabelasRecebidas* tabelas, TManifestoPacote* manifesto,
                       QString* erro) {
  // The folder and the extracted files go away when this object leaves scope, so whatever is
  // needed later has to be in memory before the function returns.
  QTemporaryDir pasta;
  if (!pasta.isValid() || !ZipExtrair(arquivo, pasta.path(), erro)) return false;
  // Files are looked up by lower-case name, so a member listed as "Caixa.dat" is found when the
  // zip holds "caixa.dat", even where the file system tells case apart.
  QHash<QString, QString> arquivos;  // lower-case name -> path
  for (const QFileInfo& f : QDir(pasta.path()).entryInfoList(QDir::Files))
    arquivos.insert(f.fileName().toLower(), f.absoluteFilePath());
  const auto ler = [&](const QString& nome, QByteArray* bytes) {
    QFile f(arquivos.value(nome.toLower()));
    if (!arquivos.contains(nome.toLower()) || !f.open(QIODevice::ReadOnly)) return false;
    *bytes = f.readAll();
    return true;
  };
  QByteArray bytes;
  if (!ler(QString::fromLatin1(kManifestoPacote), &bytes)) {
    *erro = QStringLiteral("pacote sem o manifesto");
    return false;
  }
  if (!LerManifesto(bytes, manifesto, erro)) return false;
  // The manifest drives the loop: a file in the zip that it does not list is never read, while a
  // listed one that is missing refuses the package.
  for (const TMembroManifesto& m : std::as_const(manifesto->Membros)) {
    if (!ler(m.Nome, &bytes)) {
      *erro = QStringLiteral("pacote sem o membro ") + m.Nome;
      return false;
    }
    // The digest is taken over the raw bytes before they are parsed, so a damaged member is
    // refused without its contents being interpreted.
    if (DigestoMembro(bytes) != m.Digesto) {
      *erro = QStringLiteral("o membro ") + m.Nome + QStringLiteral(" não confere com o manifesto");
      return false;
    }
    TabelaRecebida t;
    if (!LerTabelaPacote(m.Nome, bytes, &t.Dados, erro)) return false;
    // Even with a matching digest, the parsed rows must number what the manifest says; a
    // difference refuses the whole package instead of merging part of a table.
    if (qint64(t.Dados.Linhas.size()) != m.Linhas) {
      *erro = QStringLiteral("o membro ") + m.Nome + QStringLiteral(" não tem as linhas do manifesto");
      return false;
    }
    for (int i = 0; i < t.Dados.Colunas.size(); ++i) t.Indice.insert(t.Dados.Colunas[i].toLower(), i);
    (*tabelas)[m.Nome.toLower()] = std::move(t);
  }
  return true;
}

// Where a received table goes: the head office's columns (record number
// aside) and where each stands in the received rows.
struct Destino {
  QString Tabela;
  QStringList Colunas;
  // Runs parallel to `Colunas`: entry i is the place in a received row of the value for column i.
  // It holds -1 for a column the package lacks, and then `Falha` is set, so rows must not be
  // inserted through a destination with a `Falha`.
  std::vector<int> Indices;
  QString Falha;  // why the stage cannot take the table; empty when it can
  qsizetype Lote = TamanhoLoteSql(0);  // the size a statement of its rows keeps under
};

// The destinations of the received tables (`recebida` null: the package
// lacks the table), their columns read from the catalogue in one statement
// with the server's packet size. A table the head office lacks, or one
// lacking a column of the head office's, cannot be taken (`Falha`).
std::map<QString, Destino> recepcaoDestinos(TConexao& rede,
                                            const std::vector<std::pair<QString, const TabelaRecebida*>>& tabelas) {
  std::map<QString, Destino> destinos;
  QStringList nomes;
  // An entry is made even for a table the package lacks. Such a destination has no columns and an
  // empty `Falha`, so it blocks no stage, and its row list is empty too, so nothing is inserted
  // through it.
  for (const auto& [tabela, recebida] : tabelas) {
    destinos[tabela].Tabela = tabela;
    if (recebida) nomes << tabela;
  }
  qint64 pacote = 0;
  std::map<QString, QStringList> colunas = ColunasDasTabelasTroca(rede, nomes, &pacote);
  // Statements queued for replication keep to what the queue holds whole.
  const bool replicada = NucleoDados && NucleoDados->ReplicacaoLigada;
  for (const auto& [tabela, recebida] : tabelas) {
    Destino& d = destinos[tabela];
    // Set before the early `continue`s so that each destination carries the same size, whether or
    // not its table was received. Callers rely on this when they take the size from the first
    // entry of the map.
    d.Lote = replicada ? kTamanhoLoteReplicado : TamanhoLoteSql(pacote);
    if (!recebida) continue;
    if (!colunas.count(tabela)) {
      d.Falha = QStringLiteral("a tabela [") + tabela + QStringLiteral("] não existe no banco");
      continue;
    }
    QStringList faltando;
    for (const QString& coluna : colunas[tabela]) {
      // The record number and the columns `ColunaDoCarimbo` picks out are neither required from
      // the package nor named in the insert.
      if (coluna.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0 || ColunaDoCarimbo(tabela, coluna)) continue;
      const int i = recebida->Coluna(coluna);
      // A missing column is noted but still added to both lists, which keeps them parallel and
      // lets the message name all the missing columns at once. The opposite case passes silently:
      // a received column the destination table does not have is never looked at.
      if (i < 0) faltando << coluna;
      d.Colunas << coluna;
      d.Indices.push_back(i);
    }
    if (!faltando.isEmpty())
      d.Falha = QStringLiteral("a tabela recebida [") + recebida->Dados.Nome + QStringLiteral("] não tem as colunas ") +
                faltando.join(QLatin1Char(',')) + QStringLiteral(" de [") + tabela + QLatin1Char(']');
  }
  return destinos;
}

// Inserts the rows into the destination within the write, as many a
// statement as its size allows, each row with a new record number. The
// statement is built as the Latin-1 bytes it is sent as.
void recepcaoInserir(EscritaRede& e, const Destino& d, const std::vector<const LinhaRecebida*>& linhas) {
  const QByteArray cabeca = (QStringLiteral("insert into ") + d.Tabela + QStringLiteral(" (") +
                             d.Colunas.join(QLatin1Char(',')) + QStringLiteral(") values "))
                                .toLatin1();
  QByteArray sql, linha;
  // Sends the statement gathered so far and empties the buffer, which is also the sign that the
  // next row must start with the header. With nothing gathered it does nothing, so the closing
  // call is harmless for an empty row list.
  const auto enviar = [&] {
    if (sql.isEmpty()) return;
    e.Executar(QString::fromLatin1(sql), TCarimboFiscal::Inseridos(d.Tabela));
    sql.clear();
  };
  for (const LinhaRecebida* l : linhas) {
    linha = "(";
    for (size_t i = 0; i < d.Indices.size(); ++i) {
      if (i) linha += ',';
      // Indexes the received row without a check, which holds because the stages test `Falha`
      // first: a -1 here would turn into a huge index.
      const auto& v = (*l)[size_t(d.Indices[i])];
      if (v) AnexarTextoSql(linha, QString::fromLatin1(*v));
      else linha += "NULL";
    }
    linha += ')';
    // The 1 is the comma. With a `Lote` of 1000 and 900 bytes gathered, a row of 99 bytes still
    // fits (900 + 1 + 99 = 1000) and one of 100 starts a new statement. The first row of a
    // statement is not measured, so a row larger than `Lote` is sent alone instead of being
    // dropped.
    if (!sql.isEmpty() && sql.size() + 1 + linha.size() > d.Lote) enviar();
    if (sql.isEmpty()) {
      // A guess at the final size to avoid regrowing the buffer, taking rows at up to twice the
      // length of the current one and no more than `Lote`. A wrong guess costs a reallocation, not
      // correctness.
      sql.reserve(std::min<qsizetype>(d.Lote, qsizetype(linhas.size()) * linha.size() * 2) + cabeca.size());
      sql.append(cabeca);
    } else {
      sql += ',';
    }
    sql += linha;
  }
  // The loop sends a statement only when a further row would overflow it, so the last one is still
  // pending here.
  enviar();
}

// SQL items (values, row tuples) joined by commas, in as few runs as keep
// each statement within `lote` characters: the lists of "in (...)".
QStringList recepcaoEmLotes(const QStringList& itens, qsizetype lote) {
  // `LotesSql` answers with half-open index ranges, and the size given for an item counts the
  // comma after it. The size covers the list alone; the text a caller puts around it comes on top.
  QStringList listas;
  const auto tamanho = [&](size_t i) { return itens[qsizetype(i)].size() + 1; };
  for (const auto& [inicio, fim] : LotesSql(size_t(itens.size()), lote, tamanho))
    listas << itens.mid(qsizetype(inicio), qsizetype(fim - inicio)).join(QLatin1Char(','));
  return listas;
}

// The quoted values as a row tuple: ('a','b','c').
QString recepcaoTupla(std::initializer_list<QString> valores) {
  QStringList l;
  for (const QString& v : valores) l << TextoSql(v);
  return QLatin1Char('(') + l.join(QLatin1Char(',')) + QLatin1Char(')');
}

using ChaveSaldo = std::tuple<QString, QString, QString, QString>;  // empresa, codigo, tipo, unidade

// The sums are regrouped by company because `MoverSaldosEstoque` takes one company with its list
// of movements.
void recepcaoMoverSaldos(EscritaRede& e, const std::map<ChaveSaldo, double>& somas) {
  std::map<QString, std::vector<TMovimentoSaldo>> porEmpresa;
  for (const auto& [chave, qtde] : somas)
    porEmpresa[std::get<0>(chave)].push_back({std::get<1>(chave), std::get<2>(chave), std::get<3>(chave), qtde});
  for (const auto& [empresa, movimentos] : porEmpresa) MoverSaldosEstoque(e, empresa, movimentos);
}

// Compares as text, both ends included, which gives date order only because values and bounds
// share the year-month-day form: "2024-03-05" lies between "2024-03-01" and "2024-03-31". A longer
// text sorts after its own prefix, so "2024-03-31 08:00:00" is past "2024-03-31"; a column with a
// time needs bounds with a time. An empty value or a missing bound is outside, so a period that
// could not be read selects no rows.
bool recepcaoEntre(const QString& valor, const std::optional<QString>& de, const std::optional<QString>& ate) {
  if (valor.isEmpty() || !de || !ate) return false;
  return valor >= *de && valor <= *ate;
}

// One merge of received tables for one company and period. It keeps references to the request, the
// tables and the result, so all three must outlive it. The usual stage picks its rows, stops if
// there are none, asks `falhou` whether the table can be taken, and only then deletes and inserts;
// that order is what keeps existing rows when the package brings nothing usable.
class Recepcao {
public:
  Recepcao(const TPedidoRecepcao& p, TabelasRecebidas& t, TResultadoRecepcao& r) : m_p(p), m_t(t), m_r(r) {
    const auto iso = [](const QString& texto) -> std::optional<QString> {
      const auto d = DataDoPeriodo(texto);
      if (!d) return std::nullopt;
      return d->toString(QStringLiteral("yyyy-MM-dd"));
    };
    // Stays empty when `DataDoPeriodo` cannot read the text. The stages that later dereference
    // these bounds do so after `doPeriodo` returned rows, which requires both to be set.
    m_d1 = iso(p.Inicio);
    m_d2 = iso(p.Fim);
    // The bounds with a time serve the log stage, which uses this same pair to choose the received
    // rows and to delete the existing ones, so both sides agree on what belongs to the period.
    if (m_d1) m_t1 = *m_d1 + QStringLiteral(" 00:00:01");
    if (m_d2) m_t2 = *m_d2 + QStringLiteral(" 23:59:59");
    // Opens the log lines of the stages and keeps the period as the request wrote it, not in the
    // converted form used for comparing.
    m_prefixo = QStringLiteral("Captura da Empresa=") + p.Filial + QStringLiteral(" Início=") + p.Inicio +
                QStringLiteral(" Fim=") + p.Fim;
  }

  // Reads the head office's table structures (before the write).
  void Preparar(TConexao& rede) {
    // Lists the tables of all the stages, including those the package lacks. A stage added later
    // must have its table here: `m_destinos[...]` would otherwise create an empty destination that
    // reports no failure yet has no table name or columns.
    std::vector<std::pair<QString, const TabelaRecebida*>> tabelas;
    for (const QString& tabela : {QStringLiteral("caixa"), QStringLiteral("recpag"), QStringLiteral("cliente"),
                                  QStringLiteral("fornec"), QStringLiteral("venda"), QStringLiteral("vendadet"),
                                  QStringLiteral("os"), QStringLiteral("osdet"), QStringLiteral("apurado"),
                                  QStringLiteral("apuradodet"), QStringLiteral("estoque"), QStringLiteral("precos"),
                                  m_p.TabelaLog})
      tabelas.emplace_back(tabela, recebida(tabela));
    m_destinos = recepcaoDestinos(rede, tabelas);
    // The entries share one size, and the list above is never empty, so the first entry will do.
    m_lote = m_destinos.begin()->second.Lote;
  }

  // The stages run inside the one write passed in. One that finds nothing, or cannot take its
  // table, reports it in the result and the next still runs, so a single bad table does not hold
  // back the others.
  void Executar(EscritaRede& e) {
    caixa(e);
    log(e);
    financeiro(e);
    clientes(e);
    fornecedores(e);
    documentos(e, QStringLiteral("venda"), QStringLiteral("vendadet"), QStringLiteral(" Arquivo [Vendas]"),
               QStringLiteral(" Arquivo [Venda] ( Duração="));
    documentos(e, QStringLiteral("os"), QStringLiteral("osdet"), QStringLiteral(" Arquivo [Ordem de Serviço]"),
               QStringLiteral(" Arquivo [Ordem de Serviço] ( Duração="));
    apuracao(e);
  }

  // One item of the capture from local packages; false when the packages
  // hold nothing of the company (nothing written).
  bool ExecutarItem(EscritaRede& e, const QString& item) {
    // Reset on each call, so that an earlier run of the write cannot leave its "empty" answer
    // behind.
    m_vazio = false;
    // Changes the rules of `financeiro`: titles are chosen by document date alone, and an amount
    // received, not a payment date, marks one as settled.
    m_captura = true;
    if (item == QLatin1String("Cadastro de Estoque")) cadastro(e, QStringLiteral("estoque"), QStringLiteral("Estoque"), true);
    else if (item == QStringLiteral("Produtos com Alterações Cadastrais"))
      cadastro(e, QStringLiteral("precos"), QStringLiteral("Alteração de Preços"), false);
    else if (item == QLatin1String("Movimento do Frente de Caixa")) caixa(e);
    else if (item == QLatin1String("Cliente")) clientes(e);
    else if (item == QLatin1String("Fornecedor")) fornecedores(e);
    else if (item == QLatin1String("Movimento Financeiro")) financeiro(e);
    else if (item == QLatin1String("Log de Atividades")) log(e);
    else if (item == QStringLiteral("Ordem de Serviço e Orçamento"))
      documentos(e, QStringLiteral("os"), QStringLiteral("osdet"), QStringLiteral(" Arquivo [Ordem de Serviço]"),
                 QStringLiteral(" Arquivo [Ordem de Serviço] ( Duração="));
    else if (item == QStringLiteral("Apuração de Caixa")) apuracao(e);
    else if (item == QLatin1String("Movimento de Estoque ( Entrada Interna + Compra )"))
      documentos(e, QStringLiteral("venda"), QStringLiteral("vendadet"),
                 QStringLiteral(" Arquivo [Entrada Interna e Compra]"),
                 QStringLiteral(" Arquivo [Entrada Interna e Compra] ( Duração="), {QStringLiteral("2"), QStringLiteral("4")});
    else if (item == QLatin1String("Movimento de Estoque"))
      documentos(e, QStringLiteral("venda"), QStringLiteral("vendadet"), QStringLiteral(" Arquivo [Vendas]"),
                 QStringLiteral(" Arquivo [Venda] ( Duração="), {}, false);
    // A stage stopped by `falhou` was not empty, so this is true for it although it wrote nothing.
    // The caller has to look at `Falhas` as well.
    return !m_vazio;
  }

private:
  const TPedidoRecepcao& m_p;
  TabelasRecebidas& m_t;
  TResultadoRecepcao& m_r;
  std::optional<QString> m_d1, m_d2, m_t1, m_t2;
  QString m_prefixo;
  std::map<QString, Destino> m_destinos;
  qsizetype m_lote = TamanhoLoteSql(0);  // the size a statement of many rows keeps under
  QElapsedTimer m_relogio;
  bool m_vazio = false;    // the stage found nothing of the company
  bool m_captura = false;  // a capture from local packages, not a branch's package

  // Keys are the lower-case member names set by `recepcaoLerPacote` or `CapturarItem`. Null means
  // the package lacks the table, which differs from a table received with no rows.
  const TabelaRecebida* recebida(const QString& tabela) const {
    const auto it = m_t.find(NomeMembroPacote(tabela).toLower());
    return it == m_t.end() ? nullptr : &it->second;
  }
  // An exact match, case included. A row whose company is NULL reads as empty text and so belongs
  // to no named branch.
  bool deX(const TabelaRecebida& t, const LinhaRecebida& l) const { return t.Texto(l, QStringLiteral("empresa")) == m_p.Filial; }

  // The rows of the branch whose column lies in the period.
  std::vector<const LinhaRecebida*> doPeriodo(const TabelaRecebida* t, const QString& coluna,
                                              const std::optional<QString>& de,
                                              const std::optional<QString>& ate) const {
    // The pointers lead into `t->Dados.Linhas`; changing that vector would leave them dangling. A
    // missing table simply gives no rows.
    std::vector<const LinhaRecebida*> linhas;
    if (!t) return linhas;
    for (const LinhaRecebida& l : t->Dados.Linhas)
      if (deX(*t, l) && recepcaoEntre(t->Texto(l, coluna), de, ate)) linhas.push_back(&l);
    return linhas;
  }

  // A stage that cannot take its table: reported, nothing deleted.
  bool falhou(std::initializer_list<QString> tabelas, const QString& rotulo) {
    // Must be asked before the stage's first delete, with the names of all the tables it will
    // touch: when either of a header and detail pair cannot be taken, neither is changed. It stops
    // at the first failure, so a stage reports one reason at a time.
    for (const QString& tabela : tabelas) {
      const Destino& d = m_destinos[tabela];
      if (d.Falha.isEmpty()) continue;
      const QString texto = QStringLiteral("Etapa não incorporada, ") + m_prefixo + rotulo + QStringLiteral(": ") + d.Falha;
      m_r.Falhas << texto;
      m_r.Log << texto;
      return true;
    }
    return false;
  }
  // The clock is shared by the stages, so each `inicio` must be followed by its own `fim` before
  // the next stage starts.
  void inicio(const QString& rotulo) {
    m_relogio.start();
    m_r.Log << m_prefixo + rotulo;
  }
  void fim(const QString& rotuloFim) {
    // Milliseconds are cut to whole seconds, so 3900 ms is shown as 3 seconds. The label passed in
    // opens the parenthesis that is closed here.
    m_r.Log << m_prefixo + rotuloFim + RotinasData::SegundosParaHora(m_relogio.elapsed() / 1000) + QLatin1Char(')');
  }
  void vazio(const QString& rotulo) {
    m_vazio = true;
    m_r.Log << QStringLiteral("Arquivo Origem Vazio, ") + m_prefixo + rotulo;
  }

  // A register of the company replaced whole (`substituir`) or added to.
  void cadastro(EscritaRede& e, const QString& tabela, const QString& nome, bool substituir) {
    const QString rotulo = QStringLiteral(" Arquivo [") + nome + QLatin1Char(']');
    const TabelaRecebida* t = recebida(tabela);
    std::vector<const LinhaRecebida*> linhas;
    if (t)
      for (const LinhaRecebida& l : t->Dados.Linhas)
        if (deX(*t, l)) linhas.push_back(&l);
    // Leaving before the delete matters most when replacing: a package without rows of the company
    // would otherwise wipe its whole register.
    if (linhas.empty()) return vazio(rotulo);
    if (falhou({tabela}, rotulo)) return;
    inicio(rotulo);
    // Without `substituir` the existing rows stay and the received ones are added beside them.
    if (substituir) excluir(e, QStringLiteral("delete from ") + tabela + QStringLiteral(" where empresa=:x"), {{"x", m_p.Filial}});
    recepcaoInserir(e, m_destinos[tabela], linhas);
    fim(rotulo + QStringLiteral(" ( Duração="));
  }

  // The values are bound by name, while table names are part of the text because SQL cannot bind
  // an identifier. The query uses the write's own connection and goes through `e`, so the delete
  // belongs to the same write as the inserts after it.
  void excluir(EscritaRede& e, const QString& sql, const QMap<QString, QVariant>& valores) {
    TConsulta c(&e.Conexao());
    c.SetSQL(sql);
    for (auto it = valores.begin(); it != valores.end(); ++it) c.ParamByName(it.key()) = it.value();
    e.Executar(c);
  }

  void caixa(EscritaRede& e) {
    const QString rotulo = QStringLiteral(" Arquivo [Caixa]");
    const auto linhas = doPeriodo(recebida(QStringLiteral("caixa")), QStringLiteral("DataEmissao"), m_d1, m_d2);
    if (linhas.empty()) return vazio(rotulo);
    if (falhou({QStringLiteral("caixa")}, rotulo)) return;
    inicio(rotulo);
    // Covers the same column, dates and company that chose the received rows. Widening one side
    // without the other would either lose rows or leave duplicates.
    excluir(e, QStringLiteral("delete from caixa where DataEmissao>=:d1 and DataEmissao<=:d2 and Empresa=:x"),
            {{"d1", *m_d1}, {"d2", *m_d2}, {"x", m_p.Filial}});
    recepcaoInserir(e, m_destinos[QStringLiteral("caixa")], linhas);
    fim(QStringLiteral(" Arquivo [Caixa] ( Duração="));
  }

  void log(EscritaRede& e) {
    const QString nome = m_p.TabelaLog;
    const QString rotulo = QStringLiteral(" Arquivo [") + nome + QLatin1Char(']');
    // The log's name comes from the request, so the table read from the package, the one cleared
    // and the one filled are the same. Its `Data` is compared with the bounds that carry a time.
    const auto linhas = doPeriodo(recebida(nome), QStringLiteral("Data"), m_t1, m_t2);
    if (linhas.empty()) return vazio(rotulo);
    if (falhou({nome}, rotulo)) return;
    inicio(rotulo);
    excluir(e, QStringLiteral("delete from ") + nome + QStringLiteral(" where Empresa=:x and Data>=:t1 and Data<=:t2"),
            {{"x", m_p.Filial}, {"t1", *m_t1}, {"t2", *m_t2}});
    recepcaoInserir(e, m_destinos[nome], linhas);
    fim(QStringLiteral(" Arquivo [") + nome + QStringLiteral("] ( Duração="));
  }

  // Merges payment titles in three steps: group the received ones by key, read what the head
  // office holds under those keys, then replace the keys with nothing settled. All reading comes
  // before the first delete, so the decisions rest on the earlier state and not on rows this stage
  // has just inserted.
  void financeiro(EscritaRede& e) {
    const QString rotulo = QStringLiteral(" Arquivo [Financeiro]");
    const TabelaRecebida* t = recebida(QStringLiteral("recpag"));
    std::vector<const LinhaRecebida*> linhas;
    if (t)
      for (const LinhaRecebida& l : t->Dados.Linhas)
        if (deX(*t, l) && (recepcaoEntre(t->Texto(l, QStringLiteral("datadocumento")), m_d1, m_d2) ||
                           (!m_captura && recepcaoEntre(t->Texto(l, QStringLiteral("DataPagamento")), m_d1, m_d2))))
          linhas.push_back(&l);
    // Looks at the company's rows whatever their date. A package that has titles of the company
    // but none in the period is therefore not called empty: the stage runs, logs its start and
    // end, and changes nothing.
    const bool algum = t && std::any_of(t->Dados.Linhas.begin(), t->Dados.Linhas.end(),
                                        [&](const LinhaRecebida& l) { return deX(*t, l); });
    if (!algum) return vazio(rotulo);
    if (falhou({QStringLiteral("recpag")}, rotulo)) return;
    inicio(rotulo);
    // Titles sharing a key (instalments of one document) are decided
    // together against what the head office held before this package.
    std::map<std::tuple<QString, QString, QString>, std::vector<const LinhaRecebida*>> porChave;
    for (const LinhaRecebida* l : linhas)
      porChave[{DocumentoLimpo(t->Texto(*l, QStringLiteral("Documento"))), t->Texto(*l, QStringLiteral("datadocumento")),
                t->Texto(*l, QStringLiteral("cliente"))}]
          .push_back(l);
    // What the head office holds under every key, in one read (a few when
    // the keys are many), each row told by the key the server matched it
    // to. A title is settled at the head office when paid (a branch's
    // package) or when an amount was received (a local capture).
    std::vector<const std::vector<const LinhaRecebida*>*> recebidos;
    QStringList chaves;
    // Numbers each key by its place in `recebidos`, giving items like (0,'123','2024-03-01','C1').
    // The number comes back as `k.i` and leads to the received titles, so no key text has to be
    // compared again here, where the server's idea of equality could differ.
    for (const auto& [chave, titulos] : porChave) {
      const auto& [documento, data, cliente] = chave;
      // The three texts go into a single `arg` call, which replaces them in one pass; chained
      // calls would take a "%3" inside a document number for a placeholder. An empty date becomes
      // NULL, which equals nothing in the join, so such a key finds no existing titles and its
      // received ones are inserted.
      chaves << QStringLiteral("(%1,%2,%3,%4)")
                    .arg(recebidos.size())
                    .arg(TextoSql(documento), data.isEmpty() ? QStringLiteral("NULL") : TextoSql(data), TextoSql(cliente));
      recebidos.push_back(&titulos);
    }
    std::vector<bool> pago(recebidos.size());
    // A set, because the server may match one row to two keys that differ here, for instance only
    // in case, and its number should appear once in the delete.
    std::set<qint64> abertos;
    std::vector<std::vector<qint64>> daChave(recebidos.size());
    for (const QString& lista : recepcaoEmLotes(chaves, m_lote)) {
      // The lists may be split over several queries, but the numbers run through all of them, so
      // the answers land in the same `pago` and `daChave`.
      TConsulta q(&e.Conexao());
      q.SetSQL(QStringLiteral("with k(i,d,dt,c) as (values ") + lista +
               QStringLiteral(") select k.i,r.recno,r.datapagamento,r.valorreal from k join recpag r on "
                              "r.Documento=k.d and r.datadocumento=k.dt and r.Cliente=k.c where r.Empresa=") +
               TextoSql(m_p.Filial));
      q.Open();
      for (; !q.Eof(); q.Next()) {
        const size_t i = size_t(q.Fields(0).AsInteger());
        // One settled row marks the whole key. If one of three instalments is paid, the three at
        // the head office stay and the received ones of that key are left out, so a document never
        // ends up as a mixture of both sides.
        if (m_captura ? q.Fields(3).AsFloat() != 0 : TituloPago(q.Fields(2).AsString())) pago[i] = true;
        daChave[i].push_back(q.Fields(1).AsInteger());
      }
    }
    // The head office keeps its settled titles; the open ones of the other
    // keys give way to the received, in one delete and the inserts.
    std::vector<const LinhaRecebida*> novos;
    for (size_t i = 0; i < recebidos.size(); ++i) {
      // Skipping here leaves out both the deletion and the insertion. Doing just one of them would
      // lose or double the titles of a settled key.
      if (pago[i]) continue;
      abertos.insert(daChave[i].begin(), daChave[i].end());
      novos.insert(novos.end(), recebidos[i]->begin(), recebidos[i]->end());
    }
    QStringList registros;
    for (const qint64 r : abertos) registros << QString::number(r);
    // Deletes by record number, exactly the rows that were read, and before the insert so that the
    // received titles do not meet the ones they replace.
    for (const QString& lista : recepcaoEmLotes(registros, m_lote))
      e.Executar(QStringLiteral("delete from recpag where recno in (") + lista + QLatin1Char(')'));
    recepcaoInserir(e, m_destinos[QStringLiteral("recpag")], novos);
    fim(QStringLiteral(" Arquivo [Financeiro] ( Duração="));
  }

  void clientes(EscritaRede& e) {
    const TabelaRecebida* t = recebida(QStringLiteral("cliente"));
    std::vector<const LinhaRecebida*> linhas;
    // Kept apart from `linhas`: a customer with a NULL `fantasia` shows that the package has
    // customers of the company, but it is not inserted.
    bool algum = false;
    if (t)
      for (const LinhaRecebida& l : t->Dados.Linhas) {
        if (!deX(*t, l)) continue;
        algum = true;
        if (!t->Nulo(l, QStringLiteral("fantasia"))) linhas.push_back(&l);
      }
    if (!algum) return vazio(QStringLiteral(" Arquivo [Cliente]"));
    const QString rotulo = QStringLiteral(" Arquivo [Clientes]");
    if (falhou({QStringLiteral("cliente")}, rotulo)) return;
    inicio(rotulo);
    // The company's customers are replaced whole, with no period. This runs as soon as the package
    // has any customer row of the company, even one the filter above left out.
    excluir(e, QStringLiteral("delete from cliente where Empresa=:x"), {{"x", m_p.Filial}});
    recepcaoInserir(e, m_destinos[QStringLiteral("cliente")], linhas);
    fim(QStringLiteral(" Arquivo [Clientes] ( Duração="));
  }

  void fornecedores(EscritaRede& e) {
    const TabelaRecebida* t = recebida(QStringLiteral("fornec"));
    if (!t) return;  // packages of the branches carry no suppliers
    const QString rotulo = QStringLiteral(" Arquivo [Fornecedor]");
    std::vector<const LinhaRecebida*> linhas;
    for (const LinhaRecebida& l : t->Dados.Linhas)
      if (deX(*t, l)) linhas.push_back(&l);
    if (linhas.empty()) return vazio(rotulo);
    if (falhou({QStringLiteral("fornec")}, rotulo)) return;
    inicio(rotulo);
    excluir(e, QStringLiteral("delete from fornec where Empresa=:x"), {{"x", m_p.Filial}});
    recepcaoInserir(e, m_destinos[QStringLiteral("fornec")], linhas);
    fim(QStringLiteral(" Arquivo [Fornecedor] ( Duração="));
  }

  // Sales or service orders: the head office's documents of the branch with
  // a received number give way to the received ones with their lines; the
  // replaced lines come off the balances, the merged lines count.
  // `tipos`: the document kinds taken (empty: every kind); without
  // `contar` no balance moves.
  void documentos(EscritaRede& e, const QString& cabeca, const QString& detalhe, const QString& rotulo,
                  const QString& rotuloFim, const QStringList& tipos = {}, bool contar = true) {
    const TabelaRecebida* docs = recebida(cabeca);
    auto linhasDoc = doPeriodo(docs, QStringLiteral("Data"), m_d1, m_d2);
    // The filter runs before the numbers are collected, so documents of other kinds bring neither
    // their lines nor their numbers into the deletes. `docs` cannot be null inside it, since
    // without the table there are no rows to test.
    if (!tipos.isEmpty())
      std::erase_if(linhasDoc, [&](const LinhaRecebida* l) { return !tipos.contains(docs->Texto(*l, QStringLiteral("Tipo"))); });
    // Sets the flag directly and not through `vazio`, so an empty document stage leaves no line in
    // the log.
    if (linhasDoc.empty()) {
      m_vazio = true;
      return;
    }
    if (falhou({cabeca, detalhe}, rotulo)) return;
    inicio(rotulo);
    // A set, so a number received twice is looked up and deleted once. It also decides which
    // detail lines belong: they are chosen by number, not by a date of their own.
    std::set<QString> numeros;
    for (const LinhaRecebida* l : linhasDoc) numeros.insert(docs->Texto(*l, QStringLiteral("Numero")));
    std::vector<const LinhaRecebida*> itens;
    const TabelaRecebida* det = recebida(detalhe);
    if (det)
      for (const LinhaRecebida& l : det->Dados.Linhas)
        if (deX(*det, l) && numeros.count(det->Texto(l, QStringLiteral("Numero")))) itens.push_back(&l);

    // The net change of each balance: replaced lines are taken off and received ones added under
    // the same key. With 5 pieces in the old line and 8 in the new, the entry goes -5, then +3,
    // and a single movement of 3 is made.
    std::map<ChaveSaldo, double> saldos;
    // The replaced documents' lines summed and both deleted by the received
    // numbers, in as few statements as the numbers fit.
    QStringList daLista;
    for (const QString& n : numeros) daLista << TextoSql(n);
    for (const QString& lista : recepcaoEmLotes(daLista, m_lote)) {
      // Matches on company and number alone. The same condition serves the sum and both deletes,
      // so what comes off the balances is what is removed.
      const QString onde = QStringLiteral(" where Empresa=") + TextoSql(m_p.Filial) + QStringLiteral(" and Numero in (") +
                           lista + QLatin1Char(')');
      if (contar) {
        // Must run before the deletes, as the old quantities can no longer be read after them. The
        // subtraction accumulates, because the same product may turn up in several runs of
        // numbers.
        TConsulta antigos(&e.Conexao());
        antigos.SetSQL(QStringLiteral("select codigo,tipo,unidade,sum(qtde) from ") + detalhe + onde +
                       QStringLiteral(" group by codigo,tipo,unidade"));
        antigos.Open();
        for (; !antigos.Eof(); antigos.Next())
          saldos[{m_p.Filial, antigos.Fields(0).AsString(), antigos.Fields(1).AsString(), antigos.Fields(2).AsString()}] -=
              antigos.Fields(3).AsFloat();
      }
      e.Executar(QStringLiteral("delete from ") + detalhe + onde);
      e.Executar(QStringLiteral("delete from ") + cabeca + onde);
    }
    recepcaoInserir(e, m_destinos[cabeca], linhasDoc);
    recepcaoInserir(e, m_destinos[detalhe], itens);
    fim(rotuloFim);

    // Counting has its own clock and its own pair of log lines, since `fim` has already closed the
    // timing of the merge.
    QElapsedTimer contagem;
    contagem.start();
    const QString texto = QStringLiteral("Contando Estoque da Empresa=") + m_p.Filial + QStringLiteral(" Início=") +
                          m_p.Inicio + QStringLiteral(" Fim=") + m_p.Fim;
    m_r.Log << texto;
    for (const LinhaRecebida* l : itens) {
      // Nothing was subtracted either in this case, so `saldos` stays empty and no balance is
      // moved; the log lines about counting are written all the same.
      if (!contar) break;
      saldos[{m_p.Filial, det->Texto(*l, QStringLiteral("codigo")), det->Texto(*l, QStringLiteral("tipo")),
              det->Texto(*l, QStringLiteral("unidade"))}] += det->Texto(*l, QStringLiteral("qtde")).toDouble();
    }
    // Comes last because the map must hold both the subtracted and the added quantities. Moving
    // them separately would pass through balances that never existed.
    recepcaoMoverSaldos(e, saldos);
    m_r.Log << texto + QStringLiteral(" ( Duração=") + RotinasData::SegundosParaHora(contagem.elapsed() / 1000) +
                   QLatin1Char(')');
  }

  void apuracao(EscritaRede& e) {
    const QString rotulo = QStringLiteral(" Arquivo [Apuração de Caixa]");
    const TabelaRecebida* t = recebida(QStringLiteral("apurado"));
    const auto contagens = doPeriodo(t, QStringLiteral("data"), m_d1, m_d2);
    if (contagens.empty()) return vazio(rotulo);
    if (falhou({QStringLiteral("apurado"), QStringLiteral("apuradodet")}, rotulo)) return;
    inicio(rotulo);
    const TabelaRecebida* det = recebida(QStringLiteral("apuradodet"));
    // Each count (operator, day, register) replaces the head office's of
    // its key with its lines; a key received twice keeps its last count.
    using ChaveContagem = std::tuple<QString, QString, QString>;
    // Serves header and detail rows alike, because the two tables carry the same three columns;
    // this is what ties a line to its count.
    const auto chaveDe = [&](const TabelaRecebida& tabela, const LinhaRecebida& l) {
      return ChaveContagem{tabela.Texto(l, QStringLiteral("operador")), tabela.Texto(l, QStringLiteral("data")),
                           tabela.Texto(l, QStringLiteral("NumeroCaixa"))};
    };
    std::map<ChaveContagem, const LinhaRecebida*> ultima;
    // Assignment overwrites, so after the loop each key points to the last of its counts in
    // package order.
    for (const LinhaRecebida* c : contagens) ultima[chaveDe(*t, *c)] = c;
    std::vector<const LinhaRecebida*> cabecas, linhas;
    QStringList chaves;
    for (const LinhaRecebida* c : contagens) {
      const ChaveContagem chave = chaveDe(*t, *c);
      // Compares addresses, not contents. For counts A, B, A2 where A and A2 share a key, A is
      // skipped and B and A2 remain, so the key also enters the delete list once.
      if (ultima[chave] != c) continue;
      cabecas.push_back(c);
      chaves << recepcaoTupla({std::get<0>(chave), std::get<1>(chave), std::get<2>(chave)});
    }
    if (det)
      for (const LinhaRecebida& l : det->Dados.Linhas)
        if (deX(*det, l) && ultima.count(chaveDe(*det, l))) linhas.push_back(&l);
    // The old counts and their lines go by the same three-part key, before any insert; otherwise
    // the delete would also take the rows just received.
    for (const QString& lista : recepcaoEmLotes(chaves, m_lote)) {
      const QString onde = QStringLiteral(" where Empresa=") + TextoSql(m_p.Filial) +
                           QStringLiteral(" and (operador,data,NumeroCaixa) in (") + lista + QLatin1Char(')');
      e.Executar(QStringLiteral("delete from apurado") + onde);
      e.Executar(QStringLiteral("delete from apuradodet") + onde);
    }
    recepcaoInserir(e, m_destinos[QStringLiteral("apurado")], cabecas);
    recepcaoInserir(e, m_destinos[QStringLiteral("apuradodet")], linhas);
    fim(QStringLiteral(" Arquivo [Apuração de Caixa] ( Duração="));
  }
};

}  // namespace

namespace {

// Whether any of the packages is recorded as received already.
bool recepcaoJaRecebido(TConexao& conexao, const QList<TManifestoPacote>& manifestos) {
  // Builds the placeholders :p0, :p1 and so on, one per package, and binds them below by the same
  // numbering. It needs at least one manifest, since an empty `in ()` is not valid SQL.
  QStringList marcas;
  for (qsizetype i = 0; i < manifestos.size(); ++i) marcas << QStringLiteral(":p%1").arg(i);
  TConsulta ja(&conexao);
  ja.SetSQL(QStringLiteral("select pacote from pacoterecebido where pacote in (") + marcas.join(QLatin1Char(',')) +
            QLatin1Char(')'));
  for (qsizetype i = 0; i < manifestos.size(); ++i) ja.ParamByName(QStringLiteral("p%1").arg(i)) = manifestos[i].Id;
  ja.Open();
  return !ja.Eof();
}

// `JaRecebida` means a package id was on record before; `NadaGravado` means the callback itself
// declined. Neither leaves anything written.
enum class RecepcaoUmaVez { Gravada, JaRecebida, NadaGravado };

// A write of received packages recorded once by their ids: refused (nothing
// written) when an id was already recorded; `escrita` returns false when
// it found nothing to write (nothing written, nothing recorded).
RecepcaoUmaVez recepcaoUmaVez(TConexao& rede, const QList<TManifestoPacote>& manifestos,
                              const std::function<bool(EscritaRede&)>& escrita) {
  try {
    return RepetirEscrita([&](EscritaRede& e) {
      // Asked inside the write and before the callback, so a package already on record costs no
      // merging.
      if (recepcaoJaRecebido(e.Conexao(), manifestos)) {
        e.Desistir();
        return RecepcaoUmaVez::JaRecebida;
      }
      if (!escrita(e)) {
        e.Desistir();
        return RecepcaoUmaVez::NadaGravado;
      }
      // The ids are recorded in the same write as the rows. Recorded apart, a failure between the
      // two could leave merged rows that a second attempt would merge again, or a recorded package
      // whose rows never arrived.
      for (const TManifestoPacote& manifesto : manifestos) {
        TConsulta registro(&e.Conexao());
        registro.SetSQL(QStringLiteral("insert into pacoterecebido (pacote,remetente,modo,inicio,fim,recebido) "
                                       "values (:pacote,:remetente,:modo,:inicio,:fim,now())"));
        registro.ParamByName(QStringLiteral("pacote")) = manifesto.Id;
        registro.ParamByName(QStringLiteral("remetente")) = manifesto.Remetente;
        registro.ParamByName(QStringLiteral("modo")) = manifesto.Modo;
        registro.ParamByName(QStringLiteral("inicio")) = manifesto.Inicio;
        registro.ParamByName(QStringLiteral("fim")) = manifesto.Fim;
        e.Executar(registro);
      }
      return RecepcaoUmaVez::Gravada;
    });
  } catch (const ErroBanco& erro) {
    // A duplicate key is ours only when another run recorded the package.
    if (erro.Codigo != 1062 || !recepcaoJaRecebido(rede, manifestos)) throw;
    // Two runs can both find the package unrecorded; the second to insert its id then gets the
    // duplicate key error 1062, and the id is now on record. That is reported as an ordinary
    // repeat, while any other error goes on to the caller.
    return RecepcaoUmaVez::JaRecebida;
  }
}

}  // namespace

// Receives a branch's movement at the head office. A missing file returns the untouched default
// result; a damaged package or one from the wrong sender is refused before the database is used;
// otherwise the stages run and the result tells whether the package was merged now or earlier.
TResultadoRecepcao ReceberPacoteFilial(const TPedidoRecepcao& pedido) {
  TResultadoRecepcao r;
  if (!QFile::exists(pedido.Arquivo)) return r;
  TabelasRecebidas tabelas;
  TManifestoPacote manifesto;
  QString erro;
  if (!recepcaoLerPacote(pedido.Arquivo, &tabelas, &manifesto, &erro)) {
    r.Situacao = TResultadoRecepcao::Estado::Recusado;
    r.Motivo = QStringLiteral("Pacote danificado: ") + erro;
    return r;
  }
  // Set before the checks below, so a refusal for a wrong sender or mode still names the package.
  r.Pacote = manifesto.Id;
  if (manifesto.Remetente.compare(pedido.Filial, Qt::CaseInsensitive) != 0 ||
      manifesto.Modo != QLatin1String(kModoFilialEnviar)) {
    r.Situacao = TResultadoRecepcao::Estado::Recusado;
    r.Motivo = QStringLiteral("O pacote [") + QFileInfo(pedido.Arquivo).fileName() +
               QStringLiteral("] não é um movimento da filial ") + pedido.Filial + QStringLiteral(" (remetente ") +
               manifesto.Remetente + QStringLiteral(", modo ") + manifesto.Modo + QLatin1Char(')');
    return r;
  }
  TConexao& rede = NucleoDados->VarnelRede;
  Recepcao recepcao(pedido, tabelas, r);
  // Reads the table structures before the write opens, so the catalogue query is not part of it.
  recepcao.Preparar(rede);
  const bool recebido = recepcaoUmaVez(rede, {manifesto}, [&](EscritaRede& e) {
    // Cleared at the start of the callback, so that running it again would not repeat the lines of
    // an abandoned run.
    r.Log.clear();
    r.Falhas.clear();
    // The callback then answers true whatever the stages found. The package is recorded as
    // received even if some of them could not take their table, and the caller learns of those
    // from `Falhas`.
    recepcao.Executar(e);
    return true;
  }) == RecepcaoUmaVez::Gravada;
  r.Situacao = recebido ? TResultadoRecepcao::Estado::Recebido : TResultadoRecepcao::Estado::JaRecebido;
  // The stages may have filled the log before the id turned out to be recorded by another run;
  // those lines describe a write that did not stand.
  if (r.Situacao == TResultadoRecepcao::Estado::JaRecebido) {
    r.Log.clear();
    r.Falhas.clear();
  }
  return r;
}

// Receives the head office's package at a branch. Registers are replaced whole or for the branch
// alone, titles by document, customer and history, and stock documents by number. Unlike the
// branch to head office merge, it neither spares settled titles nor moves balances.
TResultadoRecepcao ReceberPacoteMatriz(const TPedidoRecepcaoFilial& pedido) {
  using E = TResultadoRecepcao::Estado;
  TResultadoRecepcao r;
  if (pedido.Arquivo.isEmpty() || !QFile::exists(pedido.Arquivo)) return r;
  TabelasRecebidas tabelas;
  TManifestoPacote manifesto;
  QString erro;
  if (!recepcaoLerPacote(pedido.Arquivo, &tabelas, &manifesto, &erro)) {
    r.Situacao = E::Recusado;
    r.Motivo = QStringLiteral("Pacote danificado: ") + erro;
    return r;
  }
  r.Pacote = manifesto.Id;
  if (manifesto.Remetente.compare(pedido.Matriz, Qt::CaseInsensitive) != 0 ||
      manifesto.Modo != QLatin1String(kModoMatrizEnviar)) {
    r.Situacao = E::Recusado;
    r.Motivo = QStringLiteral("O pacote recebido não é da Matriz ") + pedido.Matriz + QStringLiteral(" (remetente ") +
               manifesto.Remetente + QStringLiteral(", modo ") + manifesto.Modo + QLatin1Char(')');
    return r;
  }
  TConexao& rede = NucleoDados->VarnelRede;
  const auto recebida = [&](const QString& t) -> const TabelaRecebida* {
    const auto it = tabelas.find(NomeMembroPacote(t));
    return it == tabelas.end() ? nullptr : &it->second;
  };
  const auto daFilial = [&](const TabelaRecebida& t, const LinhaRecebida& l) {
    return t.Texto(l, QStringLiteral("Empresa")) == pedido.Filial;
  };
  struct Cadastro {
    const char* tabela;
    const char* tag;
    // Decides both the filter and the delete, which must agree. When true, the branch's rows
    // replace the branch's rows; when false, every received row is taken and the whole table is
    // emptied first, other companies' rows included.
    bool soDaFilial;
  };
  static const Cadastro cadastros[] = {
      {"estoque", "[Estoque]", true},          {"cliente", "[Cliente]", false},
      {"formapag", "[Forma de Pagamento]", false}, {"grupo", "[Grupo de Estoque]", false},
      {"precos", "[Preços]", false},           {"subgrupo", "[SubGrupo de Estoque]", false},
      {"vendedor", "[Vendedor]", true},        {"fornec", "[Fornecedor]", false},
  };
  std::vector<std::pair<QString, const TabelaRecebida*>> tabelasDestino;
  for (const QString& t : {QStringLiteral("estoque"), QStringLiteral("cliente"), QStringLiteral("formapag"),
                           QStringLiteral("grupo"), QStringLiteral("precos"), QStringLiteral("subgrupo"),
                           QStringLiteral("vendedor"), QStringLiteral("fornec"), QStringLiteral("recpag"),
                           QStringLiteral("venda"), QStringLiteral("vendadet")})
    tabelasDestino.emplace_back(t, recebida(t));
  std::map<QString, Destino> destinos = recepcaoDestinos(rede, tabelasDestino);
  const qsizetype lote = destinos.begin()->second.Lote;
  // Adds to `Falhas` as a side effect, so it is called inside the write's callback, after the
  // lists are cleared, and once for a table in each run.
  const auto podeReceber = [&](const QString& t) {
    const Destino& d = destinos[t];
    if (d.Falha.isEmpty()) return true;
    r.Falhas << QStringLiteral("Tabela não recebida: ") + d.Falha;
    return false;
  };
  QStringList falhas;
  const bool gravou = recepcaoUmaVez(rede, {manifesto}, [&](EscritaRede& e) {
    r.Log.clear();
    r.Falhas.clear();
    QString tags;
    for (const Cadastro& c : cadastros) {
      const QString t = QString::fromLatin1(c.tabela);
      const TabelaRecebida* rec = recebida(t);
      if (!rec) continue;
      std::vector<const LinhaRecebida*> linhas;
      for (const LinhaRecebida& l : rec->Dados.Linhas)
        if (!c.soDaFilial || daFilial(*rec, l)) linhas.push_back(&l);
      // A register received without usable rows is skipped before its delete, so the branch keeps
      // what it has. The order of the test also means that a table which cannot be taken is
      // reported only when there were rows for it.
      if (linhas.empty() || !podeReceber(t)) continue;
      tags += QString::fromUtf8(c.tag);
      if (c.soDaFilial)
        e.Executar(QStringLiteral("delete from ") + t + QStringLiteral(" where Empresa=") + TextoSql(pedido.Filial));
      else
        e.Executar(QStringLiteral("delete from ") + t);
      recepcaoInserir(e, destinos[t], linhas);
    }
    if (const TabelaRecebida* rec = recebida(QStringLiteral("recpag")); rec && podeReceber(QStringLiteral("recpag"))) {
      // Every title of a key (instalments) replaces the branch's of that key.
      std::map<std::tuple<QString, QString, QString>, std::vector<const LinhaRecebida*>> porChave;
      // The key holds the document text as received, without the `DocumentoLimpo` step of
      // `financeiro`, and the history takes the place of the date. Rows sharing a key stay
      // together, so several instalments are inserted, not just the last.
      for (const LinhaRecebida& l : rec->Dados.Linhas)
        if (daFilial(*rec, l))
          porChave[{rec->Texto(l, QStringLiteral("Documento")), rec->Texto(l, QStringLiteral("Cliente")),
                    rec->Texto(l, QStringLiteral("Historico"))}]
              .push_back(&l);
      if (!porChave.empty()) tags += QStringLiteral("[Financeiro]");
      // The branch's titles of every key received give way in one delete
      // (a few when the keys are many), then the received are inserted.
      QStringList chaves;
      std::vector<const LinhaRecebida*> titulos;
      for (const auto& [chave, daChave] : porChave) {
        chaves << recepcaoTupla({std::get<0>(chave), std::get<1>(chave), std::get<2>(chave)});
        titulos.insert(titulos.end(), daChave.begin(), daChave.end());
      }
      // The deletes for the whole set of keys finish before the one insert below; with the two
      // interleaved, a later delete could remove titles just inserted.
      for (const QString& lista : recepcaoEmLotes(chaves, lote))
        e.Executar(QStringLiteral("delete from recpag where Empresa=") + TextoSql(pedido.Filial) +
                   QStringLiteral(" and (Documento,Cliente,Historico) in (") + lista + QLatin1Char(')'));
      recepcaoInserir(e, destinos[QStringLiteral("recpag")], titulos);
    }
    // Headers and lines are taken together or not at all: if either table cannot be taken, the
    // branch keeps its documents as they are. When `venda` fails, `vendadet` is not asked about.
    if (const TabelaRecebida* docs = recebida(QStringLiteral("venda"));
        docs && podeReceber(QStringLiteral("venda")) && podeReceber(QStringLiteral("vendadet"))) {
      tags += QStringLiteral("[Compra, Entrada Interna, Saída Interna]");
      std::vector<const LinhaRecebida*> cabecas, itens;
      std::set<QString> numeros;
      for (const LinhaRecebida& l : docs->Dados.Linhas) {
        const QString tipo = docs->Texto(l, QStringLiteral("Tipo"));
        // Keeps the branch's documents of kinds 2, 4 and 5. Because the numbers are gathered after
        // this test, a document of another kind in the package causes no delete and brings no
        // lines.
        if (!daFilial(*docs, l) || (tipo != QLatin1String("2") && tipo != QLatin1String("4") && tipo != QLatin1String("5")))
          continue;
        cabecas.push_back(&l);
        numeros.insert(docs->Texto(l, QStringLiteral("Numero")));
      }
      if (const TabelaRecebida* det = recebida(QStringLiteral("vendadet")))
        for (const LinhaRecebida& l : det->Dados.Linhas)
          if (daFilial(*det, l) && numeros.count(det->Texto(l, QStringLiteral("Numero")))) itens.push_back(&l);
      // Without a number there is nothing to replace, so neither the deletes nor the inserts run;
      // the tag above has been added by then all the same.
      if (!numeros.empty()) {
        QStringList daLista;
        for (const QString& n : numeros) daLista << TextoSql(n);
        for (const QString& lista : recepcaoEmLotes(daLista, lote)) {
          const QString onde = QStringLiteral(" where Empresa=") + TextoSql(pedido.Filial) +
                               QStringLiteral(" and Numero in (") + lista + QLatin1Char(')');
          e.Executar(QStringLiteral("delete from vendadet") + onde);
          e.Executar(QStringLiteral("delete from venda") + onde);
        }
        recepcaoInserir(e, destinos[QStringLiteral("venda")], cabecas);
        recepcaoInserir(e, destinos[QStringLiteral("vendadet")], itens);
      }
    }
    // The log is one line made of the tags joined together, for example
    // "[Estoque][Vendedor][Financeiro]". It replaces the list, so a line added earlier in the
    // callback would be lost.
    r.Log = {tags};
    return true;
  }) == RecepcaoUmaVez::Gravada;
  r.Situacao = gravou ? E::Recebido : E::JaRecebido;
  // The callback may have set the tags before the id proved to be recorded already, so they are
  // dropped with the write they describe.
  if (!gravou) r.Log.clear();
  return r;
}

// Captures one item from packages in a local folder. An item may need several packages: they are
// all located first, then all read and checked, and only then merged in a single write that
// records their ids together. One missing or unreadable package therefore stops the whole item.
TResultadoCapturaLocal CapturarItem(const TPedidoCaptura& pedido, const QString& item) {
  using E = TResultadoRecepcao::Estado;
  TResultadoCapturaLocal r;
  const TItemCaptura* definicao = ItemCaptura(item);
  const QString tabelaLog = TabelaLogCaptura(pedido.Inicio);
  // An unknown item returns the default result with no files, the same answer as for a missing
  // package.
  if (!definicao) return r;
  for (const QString& pacote : PacotesDoItem(*definicao, tabelaLog)) {
    // An empty package name counts as missing. The search by `ArquivoSemCaixa` gives the real
    // path, which is kept in the result for the caller.
    const QString arquivo = pacote.isEmpty() ? QString() : ArquivoSemCaixa(pedido.Pasta, pacote + QStringLiteral(".zip"));
    if (arquivo.isEmpty()) {
      r.Arquivos.clear();  // a package missing: the item does nothing
      return r;
    }
    r.Arquivos << arquivo;
  }
  TabelasRecebidas tabelas;
  QList<TManifestoPacote> manifestos;
  QStringList ids;
  for (const QString& arquivo : std::as_const(r.Arquivos)) {
    TabelasRecebidas lidas;
    TManifestoPacote manifesto;
    QString erro;
    const QString nome = QFileInfo(arquivo).fileName();
    const QString tabela = QFileInfo(arquivo).completeBaseName().toLower();
    // The package's table, named "ftp" + table or as the table itself.
    auto achada = lidas.end();
    // `achada` starts at `end()` and moves only when the read succeeds, so a damaged package and
    // one without its table meet in the same refusal below. Filling the map in between does not
    // disturb `end()`, as inserting into a `std::map` invalidates no iterator.
    if (recepcaoLerPacote(arquivo, &lidas, &manifesto, &erro)) {
      achada = lidas.find(NomeMembroPacote(tabela).toLower());
      if (achada == lidas.end()) achada = lidas.find(tabela);
      if (achada == lidas.end()) erro = QStringLiteral("não traz a tabela ") + tabela;
    }
    if (achada == lidas.end()) {
      r.Situacao = E::Recusado;
      r.Motivo = QStringLiteral("O pacote [") + nome + QStringLiteral("] não pode ser capturado: ") + erro;
      return r;
    }
    // Stored under the lower-case member name, the form `Recepcao` looks up, whichever of the two
    // names matched. The table is moved out before `lidas` dies, and other tables in the package
    // are not used.
    tabelas[NomeMembroPacote(tabela).toLower()] = std::move(achada->second);
    manifestos << manifesto;
    ids << manifesto.Id;
  }
  r.Pacote = ids.join(QLatin1Char(','));
  TConexao& rede = NucleoDados->VarnelRede;
  // A named variable because `Recepcao` keeps a reference to it; a temporary passed in its place
  // would be gone before the write. The file path is left empty, as the stages do not read it.
  const TPedidoRecepcao comoRecepcao{QString(), pedido.Empresa, pedido.Inicio, pedido.Fim, tabelaLog};
  Recepcao recepcao(comoRecepcao, tabelas, r);
  recepcao.Preparar(rede);
  const RecepcaoUmaVez feito = recepcaoUmaVez(rede, manifestos, [&](EscritaRede& e) {
    r.Log.clear();
    r.Falhas.clear();
    // A stage that cannot take its table writes nothing, and the packages
    // stay to be captured once mended.
    return recepcao.ExecutarItem(e, item) && r.Falhas.isEmpty();
  });
  if (feito == RecepcaoUmaVez::Gravada) {
    r.Situacao = E::Recebido;
  } else if (feito == RecepcaoUmaVez::JaRecebida) {
    r.Situacao = E::JaRecebido;
    r.Log.clear();
    r.Falhas.clear();
  } else if (r.Falhas.isEmpty()) {
    // Tells "the packages hold nothing of the company" from "a table could not be taken". In the
    // second case `Vazio` and `Situacao` keep their defaults and the reason is in `Falhas`.
    r.Vazio = true;
  }
  return r;
}
