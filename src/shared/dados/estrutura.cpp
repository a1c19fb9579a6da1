// The table structure engine: tables are declared in code column by column;
// the engine creates a missing table with one statement and brings an
// existing one to its declaration (adds, drops and resizes columns, repairs
// broken record numbers), keeps the keys, and re-runs declarations from the
// registry when a query meets a missing table.
#include "shared/estrutura.h"
#include "shared/rotinas_texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/antes_do_comando.h"
#include "platform/leitura_linhas.h"
#include "platform/nome_sql.h"
#include "platform/paradox.h"
#include "shared/dados/criacao_adiada.h"
#include "shared/dados/notificador.h"
#include "shared/dados/nucleo.h"
#include "shared/registro_tabelas.h"

namespace {

// The server refuses a row wider than the storage engine allows.
constexpr unsigned kLinhaGrandeDemais = 1118;

bool ehTexto(const QString& tipo, const char* a) { return tipo == QLatin1String(a); }

bool tipoSemTamanhoNaAlteracao(const QString& tipo) { return ehTexto(tipo, "blob") || ehTexto(tipo, "longblob"); }

QString id(const QString& coluna) { return QLatin1Char('`') + coluna + QLatin1Char('`'); }

QString comTamanho(const TCampoDeclarado& c) {
  return c.Tamanho.isEmpty() ? c.Tipo : c.Tipo + QLatin1Char('(') + c.Tamanho + QLatin1Char(')');
}

// A column added after the first one: the size is left out for blobs.
QString definicaoAdicional(const TCampoDeclarado& c) {
  return id(c.Nome) + QLatin1Char(' ') + (tipoSemTamanhoNaAlteracao(c.Tipo) ? c.Tipo : comTamanho(c));
}

// Runs a table statement; a row too wide for the storage engine's strict
// check is accepted by lifting that check for that one statement (the widest
// declarations hold more short text columns than one InnoDB page can keep
// inline in the worst case; real rows never come close). The lift is part of
// the statement's own text: a cluster runs that text on every node, where a
// session setting of this connection would not reach, and the other nodes
// would refuse the statement and keep the table as it was.
bool executarDdl(TConexao& c, const QString& sql, QString* erro, unsigned* codigo = nullptr) {
  try {
    c.Executar(sql);
    return true;
  } catch (const ErroBanco& e) {
    if (e.Codigo == kLinhaGrandeDemais) {
      try {
        c.Executar(QStringLiteral("SET STATEMENT innodb_strict_mode=0 FOR ") + sql);
        return true;
      } catch (const ErroBanco& e2) {
        if (erro) *erro = e2.Mensagem;
        if (codigo) *codigo = e2.Codigo;
        return false;
      }
    }
    if (erro) *erro = e.Mensagem;
    if (codigo) *codigo = e.Codigo;
    return false;
  }
}

// The server's answers when a stored value does not fit a column's new size:
// data truncated, data too long, out of range, incorrect value.
bool erroDePerda(unsigned codigo) { return codigo == 1265 || codigo == 1406 || codigo == 1264 || codigo == 1366; }

// "Table already exists": another connection (another workstation, another
// node of a cluster) created it meanwhile.
constexpr unsigned kTabelaJaExiste = 1050;

// Where a table lives, as the user reads it: its file on the program's own
// server, or the database and table on a server elsewhere, whose files this
// machine never sees.
QString lugarDaTabela(const QString& pasta, const TConexao& c, const QString& banco, const QString& tabela) {
  if (c.NoServidorLocal())
    return pasta + QStringLiteral("/mysql/data/") + banco + QLatin1Char('/') + tabela + QStringLiteral(".frm");
  return banco + QLatin1Char('.') + tabela + QStringLiteral(" no servidor ") + c.EnderecoDestino();
}

enum class MudancaColuna { Feita, PerderiaDados, Falhou };

// Changes a column's size under the strict mode, so that the server refuses
// to cut a stored value instead of cutting it silently (the connections
// otherwise run with sql_mode ''), and puts the session mode back.
MudancaColuna mudarColunaSemPerda(TConexao& c, const QString& sql, QString* erro) {
  if (!executarDdl(c, QStringLiteral("SET SESSION sql_mode='STRICT_ALL_TABLES'"), erro)) return MudancaColuna::Falhou;
  unsigned codigo = 0;
  const bool feita = executarDdl(c, sql, erro, &codigo);
  executarDdl(c, QStringLiteral("SET SESSION sql_mode=''"), nullptr);
  if (feita) return MudancaColuna::Feita;
  return erroDePerda(codigo) ? MudancaColuna::PerderiaDados : MudancaColuna::Falhou;
}

// Points an engine connection at the database of a class; an already open
// connection to the same place is kept, and one to the same server changes
// its database (a walk goes from one database to another and back). A closed
// connection opens with its first statement: a check that the engine answers
// from what it read opens none.
void apontar(TConexao& c, const TConexao& origem) {
  if (c.HostName == origem.HostName && c.User == origem.User && c.Password == origem.Password &&
      c.Database == origem.Database && c.Port == origem.Port && c.Protocol == origem.Protocol &&
      c.UsarServidorLocal == origem.UsarServidorLocal && c.CriarBanco == origem.CriarBanco)
    return;
  c.ApontarPara(origem);
  c.CriarBanco = origem.CriarBanco;
}

// A type's name in lower case. The thousands of columns a run reads and
// declares name a dozen types: each is converted once a thread and shared.
QString tipoEmMinusculas(QByteArrayView latin1) {
  thread_local std::vector<std::pair<QByteArray, QString>> tipos;
  for (const auto& [lido, nome] : tipos)
    if (lido == latin1) return nome;
  return tipos.emplace_back(latin1.toByteArray(), NomeEmMinusculas(latin1)).second;
}

// Whether the catalogue's `extra` of a column holds a word, in any case,
// looked for in place (a database's thousands of columns are read).
bool contemEmQualquerCaixa(QByteArrayView texto, const char* palavra) {
  const qsizetype n = qsizetype(qstrlen(palavra));
  for (qsizetype i = 0; i + n <= texto.size(); ++i)
    if (qstrnicmp(texto.data() + i, n, palavra, n) == 0) return true;
  return false;
}

// Reads the live structure of one table, or of every table of a database
// when `tabela` is empty: one query for the columns, one for the indexes.
// The rows are walked as the client keeps them (a database runs to
// thousands of columns), each table looked up once for its run of rows.
std::map<QString, TTabelaViva> lerEstrutura(TConexao& c, const QString& banco, const QString& tabela) {
  std::map<QString, TTabelaViva> r;
  QString filtro = QStringLiteral(" where table_schema=") + TextoSql(banco);
  if (!tabela.isEmpty()) filtro += QStringLiteral(" and table_name=") + TextoSql(tabela);
  // The table of a row: the one of the row before while the name repeats.
  QByteArrayView nomeAnterior;
  TTabelaViva* anterior = nullptr;
  const auto daLinha = [&](const TLeituraLinhas& q, bool criar) -> TTabelaViva* {
    const QByteArrayView nome = q.Bytes(0);
    if (anterior && nome == nomeAnterior) return anterior;
    nomeAnterior = nome;
    const QString chave = NomeEmMinusculas(q.Bytes(0));
    if (criar) return anterior = &r[chave];
    const auto it = r.find(chave);
    return anterior = it == r.end() ? nullptr : &it->second;
  };
  {
    TLeituraLinhas q(c, QStringLiteral("select table_name, column_name, data_type, character_maximum_length, extra, "
                                       "numeric_precision, numeric_scale from information_schema.columns") +
                            filtro + QStringLiteral(" order by table_name, ordinal_position"));
    for (; !q.Eof(); q.Next()) {
      const QByteArrayView extra = q.Bytes(4);
      // The hidden record number of a table declared without one is the
      // engine's own: it is neither compared nor dropped.
      if (contemEmQualquerCaixa(extra, "invisible")) continue;
      TCampoVivo campo;
      campo.Nome = NomeEmMinusculas(q.Bytes(1));
      campo.Tipo = tipoEmMinusculas(q.Bytes(2));
      campo.Tamanho = TipoComComprimento(campo.Tipo) ? int(q.Inteiro(3)) : 0;
      campo.AutoIncremento = contemEmQualquerCaixa(extra, "auto_increment");
      campo.Precisao = int(q.Inteiro(5));
      campo.Escala = int(q.Inteiro(6));
      std::vector<TCampoVivo>& campos = daLinha(q, true)->Campos;
      // A table's run of rows is tens of columns long.
      if (campos.empty()) campos.reserve(32);
      campos.push_back(std::move(campo));
    }
  }
  anterior = nullptr;
  TLeituraLinhas q(c, QStringLiteral("select table_name, index_name, column_name, non_unique from "
                                     "information_schema.statistics") +
                          filtro + QStringLiteral(" order by table_name, index_name, seq_in_index"));
  for (; !q.Eof(); q.Next()) {
    TTabelaViva* viva = daLinha(q, false);
    if (!viva) continue;
    const QString indice = NomeEmMinusculas(q.Bytes(1));
    viva->Indices[indice] << NomeEmMinusculas(q.Bytes(2));
    if (q.Inteiro(3) == 0) viva->Unicos.insert(indice);
  }
  return r;
}

// A table declared without a record number still gets a primary key, so that
// a shop group's server can run as a cluster: a record number the server
// numbers, hidden from `select *` and from inserts without a column list, so
// that the table shows exactly its declared columns.
const QString kRecnoOculto = QStringLiteral("`recno` int NOT NULL AUTO_INCREMENT INVISIBLE");

// A primary key on `recno` while no `recno` column is seen: the hidden one.
bool chaveOculta(const TTabelaViva& viva) {
  const auto chave = viva.Indices.find(QStringLiteral("primary"));
  return chave != viva.Indices.end() && chave->second == QStringList{QStringLiteral("recno")} &&
         !viva.Procurar(QStringLiteral("recno"));
}

// Whether the table is keyed by its record number alone.
bool chaveNoRecno(const TTabelaViva& viva) {
  const auto primaria = viva.Indices.find(QStringLiteral("primary"));
  return primaria != viva.Indices.end() && primaria->second == QStringList{QStringLiteral("recno")};
}

// For each table of `tabelas` keyed by its record number, whether it holds a
// record number 0, and for every table whether it holds any row, asked of
// all of them in one statement (each its first row, and for a keyed one a
// lookup of 0); nothing when the statement fails, and each table is then
// asked alone.
struct RecnosLidos {
  std::map<QString, bool> Zerados;
  std::set<QString> ComLinhas;
};
std::optional<RecnosLidos> recnosZerados(TConexao& c, const QString& banco,
                                         const std::map<QString, TTabelaViva>& tabelas) {
  QString bancoSql = banco;
  bancoSql.replace(QLatin1Char('`'), QStringLiteral("``"));
  QStringList partes;
  RecnosLidos lidos;
  for (const auto& [nome, viva] : tabelas) {
    QString t = nome;
    t.replace(QLatin1Char('`'), QStringLiteral("``"));
    const QString tabela = QLatin1Char('`') + bancoSql + QStringLiteral("`.`") + t + QLatin1Char('`');
    // A table keyed otherwise (or by the hidden record number) is only
    // asked whether it holds rows.
    if (!chaveNoRecno(viva) || !viva.Procurar(QStringLiteral("recno"))) {
      partes << QStringLiteral("(select ") + TextoSql(nome) + QStringLiteral(",0 from ") + tabela +
                    QStringLiteral(" limit 1)");
      continue;
    }
    lidos.Zerados[nome] = false;
    partes << QStringLiteral("(select ") + TextoSql(nome) + QStringLiteral(",exists(select 1 from ") + tabela +
                  QStringLiteral(" where recno=0) from ") + tabela + QStringLiteral(" limit 1)");
  }
  if (partes.isEmpty()) return lidos;
  try {
    TConsulta q(&c);
    q.SetSQL(partes.join(QStringLiteral(" union all ")));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QString nome = q.Fields(0).AsString();
      lidos.ComLinhas.insert(nome);
      if (q.Fields(1).AsInteger() != 0) lidos.Zerados[nome] = true;
    }
  } catch (const ErroBanco&) {
    return std::nullopt;
  }
  return lidos;
}

// The answers of that statement during a structure-check run, by database
// (the key of the live structure): emptied with what the run read.
std::map<QString, std::map<QString, bool>>& recnosConferidos() {
  static std::map<QString, std::map<QString, bool>> m;
  return m;
}
// The tables found holding rows, the same way. A table with rows keeps them
// through the run unless it is emptied or dropped, which the statement
// routines and the drop tell (`EsquecerLinhasConhecidas`); a table found
// empty is asked again, as a declaration may have filled it since.
std::map<QString, std::set<QString>>& linhasConferidas() {
  static std::map<QString, std::set<QString>> m;
  return m;
}

// Whether each folder of old table files is there, looked at once during a
// structure-check run (the run's hundreds of tables would each ask again).
std::map<QString, bool>& pastasAntigas() {
  static std::map<QString, bool> m;
  return m;
}

// The databases whose tables' engines the run has read, the same way.
std::set<QString>& motoresConferidos() {
  static std::set<QString> m;
  return m;
}

void esquecerConferidos() {
  recnosConferidos().clear();
  linhasConferidas().clear();
  pastasAntigas().clear();
  motoresConferidos().clear();
}

void mostrarRotulo(const TAndamentoEstrutura* andamento, const QString& texto) {
  if (andamento && andamento->Rotulo) andamento->Rotulo(texto);
}

// A missing table is created once its declaration has named its indexes
// too, so that one CREATE TABLE makes it whole: the creation waits for the
// next structure step or the next statement of the program, whichever
// comes first (no statement ever finds the table missing meanwhile).
struct CriacaoAdiada {
  QString Tabela, Classe;
  TDefinicoes Definicoes;
  QStringList Nomes, Colunas;  // the indexes declared meanwhile
};
std::optional<CriacaoAdiada> g_criacaoAdiada;
// The creation, set by the structure check that defers it.
std::function<void()> g_concluirCriacao;
// The indexes the table being created takes in its statement: name and
// columns.
QList<QPair<QString, QString>> g_indicesNaCriacao;

// The columns of an index as the catalogue lists them ("codigo,empresa(5)"
// gives codigo and empresa).
QStringList colunasDoIndice(const QString& colunas) {
  QStringList lista;
  for (const QString& c : colunas.split(QLatin1Char(',')))
    // A column's prefix length and its direction ("DataEmissao desc") are no
    // part of its name.
    lista << c.section(QLatin1Char('('), 0, 0).trimmed().section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('`')).toLower();
  return lista;
}

// What a table created by the engine's own statement is, as reading it back
// would find it: the declared columns, the record-number key (or the hidden
// one) and the indexes created with it.
TTabelaViva tabelaComoCriada(const std::vector<TCampoDeclarado>& campos, bool comRecno, bool semRecno,
                             const QString& motor,
                             const QList<QPair<QString, QString>>& indices = g_indicesNaCriacao) {
  TTabelaViva t;
  t.Motor = motor;
  for (size_t i = 0; i < campos.size(); ++i) {
    TCampoVivo vivo{campos[i].Nome, campos[i].Tipo, TamanhoComparavel(campos[i].Tipo, campos[i].Tamanho),
                    i == 0 && comRecno};
    // A numeric size ("16,7") is the column's digits and decimals.
    if (!TipoComComprimento(campos[i].Tipo)) {
      vivo.Precisao = campos[i].Tamanho.section(QLatin1Char(','), 0, 0).trimmed().toInt();
      vivo.Escala = campos[i].Tamanho.section(QLatin1Char(','), 1, 1).trimmed().toInt();
    }
    t.Campos.push_back(vivo);
  }
  if (comRecno || semRecno) {
    t.Indices[QStringLiteral("primary")] = QStringList{QStringLiteral("recno")};
    t.Unicos.insert(QStringLiteral("primary"));
  }
  for (const auto& [nome, colunas] : indices) t.Indices[nome.trimmed().toLower()] = colunasDoIndice(colunas);
  return t;
}

// The engines tables are created with, by table name, with their table
// options (InnoDB otherwise).
std::map<QString, QString>& motoresNaCriacao() {
  static std::map<QString, QString> m;
  return m;
}

// The engine clause a table is created with.
QString motorDaCriacao(const QString& tabela) {
  const auto motor = motoresNaCriacao().find(tabela);
  return motor == motoresNaCriacao().end() ? QStringLiteral("InnoDB") : motor->second;
}

// An index or a creation that fails inside the one statement is not the
// user's business: the table is then created as before.
bool g_silenciarCriacao = false;

}  // namespace

void MotorNaCriacao(const QString& tabela, const QString& motor) { motoresNaCriacao()[tabela.toLower()] = motor; }

void ConcluirCriacaoAdiada() {
  if (!g_concluirCriacao) return;
  const std::function<void()> concluir = std::move(g_concluirCriacao);
  g_concluirCriacao = nullptr;
  AntesDoProximoComando(nullptr);
  concluir();
}

bool TNucleoDados::ComoSeriaCriada(const QString& classe, const QString& tabela,
                                   const std::vector<TCampoDeclarado>& campos,
                                   const QList<QPair<QString, QString>>& indices) {
  if (campos.empty()) return false;
  const QString t = tabela.trimmed().toLower();
  bool conhecida = false;
  // Only what this run read of the catalogue: a table checked before may
  // have changed since.
  if (!m_verificacaoEmLote) return false;
  // The run reads the table's whole database at its first table.
  const TConexao& origem = ConexaoEstrutura(classe.trimmed().toLower());
  apontar(ZComparador, origem);
  tabelaViva(ZComparador, origem.Database, t);
  const TTabelaViva* viva = EstruturaComMotor(classe, t, conhecida);
  if (!conhecida || !viva) return false;
  const bool comRecno = campos.front().Nome == QLatin1String("recno");
  const bool semRecno = std::none_of(campos.begin(), campos.end(),
                                     [](const TCampoDeclarado& c) { return c.Nome == QLatin1String("recno"); });
  const QString motor = motorDaCriacao(t);
  const TTabelaViva criada = tabelaComoCriada(campos, comRecno, semRecno, motor, indices);
  if (viva->Campos.size() != criada.Campos.size() || viva->Indices != criada.Indices ||
      viva->Unicos != criada.Unicos)
    return false;
  for (size_t i = 0; i < criada.Campos.size(); ++i) {
    const TCampoVivo &v = viva->Campos[i], &c = criada.Campos[i];
    if (v.Nome != c.Nome || v.Tipo != c.Tipo || v.Tamanho != c.Tamanho || v.AutoIncremento != c.AutoIncremento)
      return false;
    // A number declared without its digits takes the server's own.
    if (c.Precisao && (v.Precisao != c.Precisao || v.Escala != c.Escala)) return false;
  }
  if (!viva->Motor.isEmpty()) return viva->Motor == motor;
  // Where the catalogue told the engine, a creation clause with no options
  // beyond the engine's name is judged from it.
  return !motor.contains(QLatin1Char(' ')) && viva->MotorLido.compare(motor, Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------------------
// Data

bool TDefinicoes::Adicionar(const QString& nome, const QString& tipo, const QString& tamanho) {
  if (nome.trimmed().isEmpty() || int(m_campos.size()) >= MaximoCampos) return false;
  m_campos.push_back({NomeEmMinusculas(nome.trimmed()), NomeEmMinusculas(tipo.trimmed()), tamanho.trimmed()});
  return true;
}

bool TDefinicoes::Adicionar(QLatin1StringView nome, QLatin1StringView tipo, QLatin1StringView tamanho) {
  nome = nome.trimmed();
  if (nome.isEmpty() || int(m_campos.size()) >= MaximoCampos) return false;
  m_campos.push_back({NomeEmMinusculas(QByteArrayView(nome)), tipoEmMinusculas(QByteArrayView(tipo.trimmed())),
                      QString(tamanho.trimmed())});
  return true;
}

const TCampoDeclarado* TDefinicoes::Procurar(const QString& nome) const {
  for (const auto& c : m_campos)
    if (c.Nome == nome) return &c;
  return nullptr;
}

const TCampoVivo* TTabelaViva::Procurar(const QString& nome) const {
  for (const auto& c : Campos)
    if (c.Nome == nome) return &c;
  return nullptr;
}

bool TTabelaViva::TemIndiceCom(const QStringList& colunas) const {
  for (const auto& [nome, cols] : Indices)
    if (cols == colunas) return true;
  return false;
}

bool TipoComComprimento(const QString& tipo) {
  // Compared in place, without a lowered copy (every column of a structure
  // run is asked).
  return MesmoNomeSql(tipo, QLatin1String("char")) || MesmoNomeSql(tipo, QLatin1String("varchar")) ||
         MesmoNomeSql(tipo, QLatin1String("binary")) || MesmoNomeSql(tipo, QLatin1String("varbinary"));
}

bool TextoMaisLargo(const QString& declarado, const QString& vivo) {
  // Most columns are no text type at all: answered without a copy.
  const auto texto = [](const QString& tipo) {
    return QStringView(tipo).trimmed().endsWith(QLatin1String("text"), Qt::CaseInsensitive);
  };
  if (!texto(declarado) || !texto(vivo)) return false;
  const auto grau = [](const QString& tipo) {
    const QString t = tipo.trimmed().toLower();
    for (int i = 0; const char* nome : {"tinytext", "text", "mediumtext", "longtext"}) {
      ++i;
      if (t == QLatin1String(nome)) return i;
    }
    return 0;
  };
  const int d = grau(declarado), v = grau(vivo);
  return d > 0 && v > 0 && d > v;
}

int TamanhoComparavel(const QString& tipo, const QString& tamanho) {
  if (!TipoComComprimento(tipo)) return 0;
  bool ok = false;
  const int n = QStringView(tamanho).trimmed().toInt(&ok);
  return ok ? n : 0;
}

// ---------------------------------------------------------------------------
// Pending list and live structure

void TNucleoDados::DefineCampo(const QString& nome, const QString& tipo, const QString& tamanho) {
  Definicoes.Adicionar(nome, tipo, tamanho);
}

void TNucleoDados::DefineCampo(QLatin1StringView nome, QLatin1StringView tipo, QLatin1StringView tamanho) {
  Definicoes.Adicionar(nome, tipo, tamanho);
}

void TNucleoDados::LimparDefinicoes() {
  ConcluirCriacaoAdiada();
  Definicoes.Limpar();
  // A creation run keeps what it read of the live tables until it ends.
  if (!m_verificacaoEmLote) {
    EstruturaViva.Limpar();
    esquecerConferidos();
  }
  QComparador.SetSQL(QString());
  QueryCriar.SetSQL(QString());
}

void TNucleoDados::IniciarVerificacaoEstrutura() {
  EstruturaViva.Limpar();
  esquecerConferidos();
  m_verificacaoEmLote = true;
}

void TNucleoDados::EncerrarVerificacaoEstrutura() {
  ConcluirCriacaoAdiada();
  m_verificacaoEmLote = false;
  EstruturaViva.Limpar();
  esquecerConferidos();
}

bool TNucleoDados::TemLinhasConhecidas(const TConexao& conexao, const QString& tabela) const {
  if (!m_verificacaoEmLote) return false;
  const auto banco = linhasConferidas().find(ChaveEstrutura(conexao, conexao.Database));
  return banco != linhasConferidas().end() && banco->second.count(tabela.trimmed().toLower()) > 0;
}

bool TNucleoDados::GuardaLinhasConhecidas() const { return !linhasConferidas().empty(); }

void TNucleoDados::EsquecerLinhasConhecidas(const TConexao& conexao, const QString& tabela) {
  if (linhasConferidas().empty()) return;
  if (tabela.isEmpty()) {
    linhasConferidas().clear();
    return;
  }
  const auto banco = linhasConferidas().find(ChaveEstrutura(conexao, conexao.Database));
  if (banco != linhasConferidas().end()) banco->second.erase(tabela.trimmed().toLower());
}

QString TNucleoDados::ChaveEstrutura(const TConexao& c, const QString& banco) {
  return c.NoServidorLocal() ? banco : c.EnderecoDestino() + QLatin1Char('/') + banco;
}

const TTabelaViva* TNucleoDados::tabelaViva(TConexao& c, const QString& banco, const QString& tabela) {
  const QString chave = ChaveEstrutura(c, banco);
  if (m_verificacaoEmLote && !EstruturaViva.Carregado(chave)) {
    EstruturaViva.Banco(chave) = lerEstrutura(c, banco, QString());
    EstruturaViva.MarcarCarregado(chave);
    if (auto lidos = recnosZerados(c, banco, EstruturaViva.Banco(chave))) {
      recnosConferidos()[chave] = std::move(lidos->Zerados);
      linhasConferidas()[chave] = std::move(lidos->ComLinhas);
    }
  } else if (!EstruturaViva.Carregado(chave) && !EstruturaViva.Ausente(chave, tabela)) {
    releTabela(c, banco, tabela);
  }
  auto& tabelas = EstruturaViva.Banco(chave);
  auto it = tabelas.find(tabela);
  return it == tabelas.end() ? nullptr : &it->second;
}

TTabelaViva* TNucleoDados::EstruturaComMotor(const QString& classe, const QString& tabela, bool& conhecida) {
  TTabelaViva* viva = EstruturaConhecida(classe, tabela, conhecida);
  if (!viva || !m_verificacaoEmLote || !viva->Motor.isEmpty() || !viva->MotorLido.isEmpty()) return viva;
  TConexao& origem = ConexaoEstrutura(classe.trimmed().toLower());
  const QString chave = ChaveEstrutura(origem, origem.Database);
  if (!EstruturaViva.Carregado(chave) || !motoresConferidos().insert(chave).second) return viva;
  try {
    TConsulta q(&origem);
    q.SetSQL(QStringLiteral("select table_name, engine, row_format, create_options from information_schema.tables "
                            "where table_schema=") +
             TextoSql(origem.Database));
    q.Open();
    auto& tabelas = EstruturaViva.Banco(chave);
    for (; !q.Eof(); q.Next()) {
      const auto it = tabelas.find(q.Fields(0).AsString().toLower());
      if (it == tabelas.end()) continue;
      it->second.MotorLido = q.Fields(1).AsString();
      it->second.FormatoLido = q.Fields(2).AsString();
      it->second.OpcoesLidas = q.Fields(3).AsString();
    }
  } catch (const ErroBanco&) {
    // Each table is then asked alone.
  }
  return viva;
}

TTabelaViva* TNucleoDados::EstruturaConhecida(const QString& classe, const QString& tabela, bool& conhecida) {
  const QString t = tabela.trimmed().toLower();
  const QString k = classe.trimmed().toLower();
  TConexao& origem = ConexaoEstrutura(k);
  if (g_criacaoAdiada && g_criacaoAdiada->Tabela == t && &ConexaoEstrutura(g_criacaoAdiada->Classe) == &origem)
    ConcluirCriacaoAdiada();
  const QString chave = ChaveEstrutura(origem, origem.Database);
  auto& tabelas = EstruturaViva.Banco(chave);
  const auto it = tabelas.find(t);
  const bool lida = m_verificacaoEmLote && EstruturaViva.Carregado(chave);
  conhecida = lida || (it != tabelas.end() && m_ultimaVerificada == chave + QLatin1Char('/') + t);
  return conhecida && it != tabelas.end() ? &it->second : nullptr;
}

void TNucleoDados::releTabela(TConexao& c, const QString& banco, const QString& tabela) {
  auto lida = lerEstrutura(c, banco, tabela);
  const QString chave = ChaveEstrutura(c, banco);
  EstruturaViva.EsquecerAusencia(chave, tabela);
  auto& tabelas = EstruturaViva.Banco(chave);
  auto antes = tabelas.find(tabela);
  auto it = lida.find(tabela);
  // A change of columns or keys leaves the engine as the run knew it.
  if (m_verificacaoEmLote && it != lida.end() && antes != tabelas.end()) {
    it->second.Motor = antes->second.Motor;
    it->second.MotorLido = antes->second.MotorLido;
    it->second.FormatoLido = antes->second.FormatoLido;
    it->second.OpcoesLidas = antes->second.OpcoesLidas;
  }
  tabelas.erase(tabela);
  if (it != lida.end()) tabelas[tabela] = std::move(it->second);
}

// ---------------------------------------------------------------------------
// Creation

bool CriarTabela(const QString& tabela, const QString& banco, const QString& classe) {
  TNucleoDados& p = *NucleoDados;
  const QString k = classe.toLower();
  TConexao origem;
  origem.CopiarDe(k == QLatin1String("rede") ? p.VarnelRede : p.VarnelLocal);
  origem.CriarBanco = true;
  if (k != QLatin1String("rede")) origem.Database = banco;
  apontar(p.zCriar, origem);
  return p.criarTabelaNa(p.zCriar, tabela.toLower(), p.zCriar.Database);
}

// One statement creates the table with every declared column and the
// record-number key; the result is the table that adding the columns one by
// one would give.
bool TNucleoDados::criarTabelaNa(TConexao& c, const QString& tabela, const QString& banco) {
  const auto& campos = Definicoes.Campos();
  if (campos.empty()) return true;
  // A table made now holds no rows, whatever the run found before.
  if (auto lidas = linhasConferidas().find(ChaveEstrutura(c, banco)); lidas != linhasConferidas().end())
    lidas->second.erase(tabela);
  const bool comRecno = campos.front().Nome == QLatin1String("recno");
  const bool semRecno = !Definicoes.Procurar(QStringLiteral("recno"));
  const bool registra = !tabela.startsWith(QLatin1String("lg"));
  const QString motor = motorDaCriacao(tabela);
  auto montar = [&](const QString& padrao) {
    QStringList defs;
    for (size_t i = 0; i < campos.size(); ++i) {
      const TCampoDeclarado& campo = campos[i];
      if (i > 0) {
        defs << definicaoAdicional(campo);
      } else if (comRecno) {
        defs << id(campo.Nome) + QLatin1Char(' ') + campo.Tipo + QStringLiteral("(0) DEFAULT ") + padrao +
                    QStringLiteral(" AUTO_INCREMENT");
      } else {
        defs << id(campo.Nome) + QLatin1Char(' ') + comTamanho(campo) + QStringLiteral(" DEFAULT ") + padrao;
      }
    }
    if (comRecno) defs << QStringLiteral("PRIMARY KEY (") + id(campos.front().Nome) + QLatin1Char(')');
    if (semRecno) defs << kRecnoOculto << QStringLiteral("PRIMARY KEY (`recno`)");
    for (const auto& [nome, colunas] : g_indicesNaCriacao)
      defs << QStringLiteral("INDEX ") + nome + QStringLiteral(" (") + colunas + QLatin1Char(')');
    return QStringLiteral("create table ") + tabela + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) +
           QStringLiteral(") ENGINE=") + motor;
  };
  QString erro;
  for (int tentativa = 1; tentativa <= 2; ++tentativa) {
    const QString sql = montar(tentativa == 1 ? QStringLiteral("NULL") : QStringLiteral("0"));
    QueryCriar.SetSQL(sql);
    unsigned codigo = 0;
    if (executarDdl(c, sql, &erro, &codigo) || codigo == kTabelaJaExiste) {
      QueryCriar.SetSQL(QString());
      // A table another connection created is read, and brought to the
      // declaration as any live table is (that station may declare it
      // otherwise); one made here is known.
      if (codigo == kTabelaJaExiste) {
        releTabela(c, banco, tabela);
        if (&c == &ZComparador && tabelaViva(c, banco, tabela)) {
          try {
            return compararEstrutura(tabela, banco);
          } catch (const ErroBanco& e) {
            if (registra) RegistrarEvento(QStringLiteral("Criação Sql"), sql + kNl + e.Mensagem);
            return false;
          }
        }
      } else {
        const QString chave = ChaveEstrutura(c, banco);
        EstruturaViva.EsquecerAusencia(chave, tabela);
        EstruturaViva.Banco(chave)[tabela] = tabelaComoCriada(campos, comRecno, semRecno, motor);
        // A table just made holds no record number 0: a later walk of the
        // same run does not ask it.
        if (comRecno) recnosConferidos()[chave][tabela] = false;
      }
      return true;
    }
    if (registra && !g_silenciarCriacao)
      RegistrarEvento(QStringLiteral("Criação Sql"),
                      QStringLiteral("Tentativa %1").arg(tentativa) + kNl + sql + kNl + erro);
  }
  QueryCriar.SetSQL(QString());
  if (g_silenciarCriacao) return false;
  const QString caminho = lugarDaTabela(PastaPrograma(), c, banco, tabela);
  const QString titulo = QStringLiteral("Atenção");
  if (comRecno) {
    Notificar(QStringLiteral("1 - Não foi Possível Criar ") + caminho + kNl + erro + kNl +
                        QStringLiteral(". Verifique."),
                    titulo, QStringLiteral("OK"));
  } else {
    Notificar(ApelidoUsuario.Text + QStringLiteral(", ") + erro, QStringLiteral("Atenção (03) !!!"),
                    QStringLiteral("OK"));
    Notificar(QStringLiteral("2. Não foi Possível Criar ") + caminho + kNl + erro + kNl +
                        QStringLiteral(". Verifique."),
                    titulo, QStringLiteral("OK"));
  }
  return false;
}

// ---------------------------------------------------------------------------
// Structure check

bool TNucleoDados::AtualizaEstrutura(const QString& classe, const QString& tabela,
                                     const TAndamentoEstrutura* andamento) {
  // The table before this one is made first.
  ConcluirCriacaoAdiada();
  const QString t = tabela.trimmed().toLower();
  const QString k = classe.trimmed().toLower();
  // The pending list is emptied however the check ends.
  struct Esvaziar {
    TDefinicoes& d;
    const TAndamentoEstrutura*& andamento;
    ~Esvaziar() {
      d.Limpar();
      andamento = nullptr;
    }
  } esvaziar{Definicoes, m_andamento};
  m_andamento = andamento;

  const TConexao& origem = ConexaoEstrutura(k);
  const QString banco = origem.Database;
  if (andamento && andamento->ProximaTabela) andamento->ProximaTabela();
  apontar(ZComparador, origem);
  m_ultimaVerificada = ChaveEstrutura(ZComparador, banco) + QLatin1Char('/') + t;

  const TTabelaViva* viva = tabelaViva(ZComparador, banco, t);
  bool ok = true;
  if (!viva && !Definicoes.Vazia()) {
    mostrarRotulo(andamento, (k == QLatin1String("rede") ? QStringLiteral("Analisando ")
                                                         : QStringLiteral("Criando micro local ")) +
                              t);
    // Created with the indexes its declaration names next.
    g_criacaoAdiada = CriacaoAdiada{t, k, Definicoes, {}, {}};
    g_concluirCriacao = [this] {
      CriacaoAdiada a = std::move(*g_criacaoAdiada);
      g_criacaoAdiada.reset();
      apontar(ZComparador, ConexaoEstrutura(a.Classe));
      const QString banco = ZComparador.Database;
      const TDefinicoes declarando = Definicoes;
      Definicoes = a.Definicoes;
      for (int i = 0; i < a.Nomes.size(); ++i) g_indicesNaCriacao << qMakePair(a.Nomes[i], a.Colunas[i]);
      bool criada = false;
      if (!g_indicesNaCriacao.isEmpty()) {
        // An index the server refuses leaves the table to the creation
        // without indexes, which then adds them one by one as before.
        g_silenciarCriacao = true;
        criada = criarTabelaNa(ZComparador, a.Tabela, banco);
        g_silenciarCriacao = false;
        g_indicesNaCriacao.clear();
      }
      if (criada || criarTabelaNa(ZComparador, a.Tabela, banco)) {
        // A table another connection created meanwhile may lack some.
        const auto& tabelas = EstruturaViva.Banco(ChaveEstrutura(ZComparador, banco));
        const auto viva = tabelas.find(a.Tabela);
        for (int i = 0; i < a.Nomes.size(); ++i)
          if (viva == tabelas.end() || !viva->second.Indices.count(a.Nomes[i].toLower()))
            CriarIndice(a.Classe, a.Tabela, a.Nomes[i], a.Colunas[i], &ZComparador);
      }
      Definicoes = declarando;
      procurarTabelaAntiga(a.Classe, a.Tabela, banco);
    };
    AntesDoProximoComando([] { ConcluirCriacaoAdiada(); });
    return true;
  }
  if (!viva) {
    mostrarRotulo(andamento, (k == QLatin1String("rede") ? QStringLiteral("Analisando ")
                                                         : QStringLiteral("Criando micro local ")) +
                              t);
    ok = criarTabelaNa(ZComparador, t, banco);
  } else {
    mostrarRotulo(andamento, QStringLiteral("Analisando ") + t);
    ok = compararEstrutura(t, banco);
    viva = tabelaViva(ZComparador, banco, t);
    // A table of a declaration without a record number that has no primary
    // key gets the hidden one; a table keyed on its own columns keeps its key.
    if (viva && !Definicoes.Procurar(QStringLiteral("recno")) && !viva->Indices.count(QStringLiteral("primary"))) {
      const QString sql = QStringLiteral("alter table ") + t + QStringLiteral(" ADD ") + kRecnoOculto +
                          QStringLiteral(", ADD PRIMARY KEY (`recno`)");
      QString erro;
      if (executarDdl(ZComparador, sql, &erro))
        releTabela(ZComparador, banco, t);
      else if (!t.startsWith(QLatin1String("lg")))
        RegistrarEvento(QStringLiteral("Indexa Sql"), t + QLatin1Char(' ') + sql + kNl + erro);
      viva = tabelaViva(ZComparador, banco, t);
    }
    if (viva) corrigirRecno(ZComparador, t, *viva);
  }
  procurarTabelaAntiga(k, t, banco);
  return ok;
}

namespace {

// Each declared column's live one and each live column's first
// declaration: paired in one pass where the two lists keep one order, as
// they mostly do, and by name where they part.
struct TColunasPareadas {
  std::vector<const TCampoVivo*> VivoDe;
  std::vector<const TCampoDeclarado*> DeclaradoDe;
  // Every column on both sides paired, each of its declared size and type.
  bool ComoDeclarada = true;
};
TColunasPareadas parearColunas(const TTabelaViva& viva, const std::vector<TCampoDeclarado>& campos) {
  TColunasPareadas r{std::vector<const TCampoVivo*>(campos.size(), nullptr),
                     std::vector<const TCampoDeclarado*>(viva.Campos.size(), nullptr)};
  for (size_t i = 0, proximo = 0; i < campos.size(); ++i) {
    size_t j = proximo;
    if (j >= viva.Campos.size() || viva.Campos[j].Nome != campos[i].Nome) {
      const TCampoVivo* achado = viva.Procurar(campos[i].Nome);
      if (!achado) {
        r.ComoDeclarada = false;
        continue;
      }
      j = size_t(achado - viva.Campos.data());
    }
    const TCampoVivo& vivo = viva.Campos[j];
    r.VivoDe[i] = &vivo;
    if (!r.DeclaradoDe[j]) r.DeclaradoDe[j] = &campos[i];
    proximo = j + 1;
    if (TamanhoComparavel(campos[i].Tipo, campos[i].Tamanho) != vivo.Tamanho ||
        TextoMaisLargo(campos[i].Tipo, vivo.Tipo))
      r.ComoDeclarada = false;
  }
  if (std::find(r.DeclaradoDe.begin(), r.DeclaradoDe.end(), nullptr) != r.DeclaradoDe.end()) r.ComoDeclarada = false;
  return r;
}

}  // namespace

// Brings an existing table to the pending declaration. Additions that fail
// are reported and make the result false; a drop or change that fails ends
// the check with the database's error.
bool TNucleoDados::compararEstrutura(const QString& t, const QString& banco) {
  TConexao& c = ZComparador;
  const std::vector<TCampoDeclarado>& campos = Definicoes.Campos();
  // A table as declared, as nearly every table is, is left as it is; only a
  // table to change takes a copy of what the run read of it, which a change
  // may read again while the copy is walked.
  const TTabelaViva* lida = tabelaViva(c, banco, t);
  if (parearColunas(*lida, campos).ComoDeclarada) return true;
  const TTabelaViva viva = *lida;
  const bool registra = !t.startsWith(QLatin1String("lg"));
  const QString arquivo = QStringLiteral("[Arquivo ") + lugarDaTabela(PastaPrograma(), c, banco, t) + QLatin1Char(']');
  bool ok = true;
  bool mudou = false;
  QString erro;
  auto falhaAdicao = [&](const QString& prefixo, const QString& sql) {
    ok = false;
    Notificar(prefixo + QStringLiteral(" Não foi Possível Alterar a Estrutura do arquivo ") + t +
                        QStringLiteral(".frm ") + kNl + erro + kNl + QStringLiteral("Verifique."),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    Notificar(prefixo + sql, QStringLiteral("Atenção"), QStringLiteral("OK"));
  };
  auto alterar = [&](const QString& sql) {
    if (!executarDdl(c, sql, &erro)) throw ErroBanco(erro);
    mudou = true;
  };
  const TColunasPareadas pares = parearColunas(viva, campos);
  const std::vector<const TCampoVivo*>& vivoDe = pares.VivoDe;
  const std::vector<const TCampoDeclarado*>& declaradoDe = pares.DeclaradoDe;

  // Declared columns that are not live are added at the end.
  for (size_t i = 0; i < campos.size(); ++i) {
    const TCampoDeclarado& campo = campos[i];
    if (vivoDe[i]) continue;
    mostrarRotulo(m_andamento, QStringLiteral("Adicionando Estrutura ") + arquivo + QStringLiteral(" [") + campo.Nome +
                              QLatin1Char(']'));
    mudou = true;
    if (campo.Nome != QLatin1String("recno")) {
      const QString sql = QStringLiteral("alter table ") + t + QStringLiteral(" ADD ( ") + definicaoAdicional(campo) +
                          QStringLiteral(" )");
      if (!executarDdl(c, sql, &erro)) falhaAdicao(QStringLiteral("2 -"), sql);
      continue;
    }
    // The record number becomes the key: whatever key there was goes first.
    executarDdl(c, QStringLiteral("alter table ") + t + QStringLiteral(" drop Primary Key "), nullptr);
    for (const TCampoVivo& v : viva.Campos)
      if (viva.Indices.count(v.Nome))
        executarDdl(c, QStringLiteral("alter table ") + t + QStringLiteral(" drop Index ") + id(v.Nome), nullptr);
    const QString sql1 = QStringLiteral("alter table ") + t + QStringLiteral(" ADD(") + id(campo.Nome) +
                         QLatin1Char(' ') + campo.Tipo + QStringLiteral("(0) DEFAULT 0 AUTO_INCREMENT, PRIMARY KEY (") +
                         id(campo.Nome) + QStringLiteral(") )");
    const QString sql2 = QStringLiteral("alter table ") + t + QStringLiteral(" ADD ") + id(campo.Nome) +
                         QLatin1Char(' ') + campo.Tipo + QStringLiteral(" DEFAULT NULL AUTO_INCREMENT, ADD PRIMARY KEY(") +
                         id(campo.Nome) + QLatin1Char(')');
    if (!executarDdl(c, sql1, &erro) && !executarDdl(c, sql2, &erro)) falhaAdicao(QStringLiteral("1 -"), sql2);
  }

  try {
    // Live columns no longer declared are dropped.
    for (size_t j = 0; j < viva.Campos.size(); ++j) {
      const TCampoVivo& vivo = viva.Campos[j];
      if (declaradoDe[j]) continue;
      if (registra)
        RegistrarEvento(QStringLiteral("Reestruturação Exclusão"),
                        QStringLiteral("Restruturação Exclusão Campo [") + vivo.Nome + QStringLiteral("]") + kNl +
                            arquivo);
      alterar(QStringLiteral("alter table ") + t + QStringLiteral(" drop ") + id(vivo.Nome));
    }
    // Columns whose length changed, and text columns declared of a larger
    // text type, are changed to the declaration.
    for (size_t j = 0; j < viva.Campos.size(); ++j) {
      const TCampoVivo& vivo = viva.Campos[j];
      const TCampoDeclarado* campo = declaradoDe[j];
      if (!campo || vivo.Nome == QLatin1String("recno") ||
          (TamanhoComparavel(campo->Tipo, campo->Tamanho) == vivo.Tamanho && !TextoMaisLargo(campo->Tipo, vivo.Tipo)))
        continue;
      if (registra)
        RegistrarEvento(
            QStringLiteral("Reestruturação de Tamanho"),
            QStringLiteral("Restruturação de tamanho Campo [") + vivo.Nome + QStringLiteral("]") + kNl + arquivo);
      const QString novoTipo = tipoSemTamanhoNaAlteracao(campo->Tipo) ? campo->Tipo : comTamanho(*campo);
      const QString sql = QStringLiteral("alter table ") + t + QStringLiteral(" change ") + id(vivo.Nome) +
                          QStringLiteral("  ") + id(vivo.Nome) + QLatin1Char(' ') + novoTipo;
      const MudancaColuna m = mudarColunaSemPerda(c, sql, &erro);
      if (m == MudancaColuna::Falhou) throw ErroBanco(erro);
      if (m == MudancaColuna::Feita) {
        mudou = true;
        continue;
      }
      // Stored values longer than the new size: the column stays as it is.
      ok = false;
      const QString texto = QStringLiteral("O campo [") + vivo.Nome + QStringLiteral("] do arquivo ") + t +
                            QStringLiteral(" não foi reduzido para ") + novoTipo +
                            QStringLiteral(": há valores gravados maiores que o novo tamanho, que seriam perdidos.") +
                            kNl + erro;
      RegistrarEvento(QStringLiteral("Reestruturação Recusada"), texto + kNl + arquivo);
      Notificar(texto + kNl + QStringLiteral("Verifique."), QStringLiteral("Atenção"), QStringLiteral("OK"));
    }
  } catch (...) {
    releTabela(c, banco, t);
    throw;
  }
  if (mudou) releTabela(c, banco, t);
  return ok;
}

// Rows whose record number is 0, missing or repeated get new numbers above
// the highest one; every other row keeps its number. A record number that is
// not numbered by the server becomes so.
void TNucleoDados::corrigirRecno(TConexao& c, const QString& t, const TTabelaViva& viva) {
  const TCampoVivo* recno = viva.Procurar(QStringLiteral("recno"));
  if (!recno) return;
  const bool chave = chaveNoRecno(viva);
  const QString ruins = chave ? QStringLiteral("recno=0") : QStringLiteral("recno is null or recno=0");
  TConsulta q(&c);
  bool haRuins = false;
  std::vector<std::pair<qint64, qint64>> repetidos;
  // A keyed table of a database read in one go was asked with the others.
  const std::map<QString, bool>& conferidos = recnosConferidos()[ChaveEstrutura(c, c.Database)];
  const auto conferido = conferidos.find(t);
  if (chave && conferido != conferidos.end()) {
    if (!conferido->second) return;
    haRuins = true;
  } else {
    try {
      q.SetSQL(QStringLiteral("select recno from ") + t + QStringLiteral(" where ") + ruins + QStringLiteral(" limit 1"));
      q.Open();
      haRuins = !q.Eof();
      if (!chave) {
        q.SetSQL(QStringLiteral("select recno, count(*) from ") + t +
                 QStringLiteral(" where recno is not null group by recno having count(*)>1"));
        q.Open();
        for (; !q.Eof(); q.Next()) repetidos.emplace_back(q.Fields(0).AsInteger(), q.Fields(1).AsInteger());
      }
    } catch (const ErroBanco& e) {
      RegistrarEvento(QStringLiteral("system open 1"), q.SQL() + kNl + e.Mensagem);
      return;
    }
  }
  if (!haRuins && repetidos.empty()) return;

  QStringList sqls;
  sqls << QStringLiteral("set @recno=(select coalesce(max(recno),0) from ") + t + QLatin1Char(')');
  if (haRuins)
    sqls << QStringLiteral("update ") + t + QStringLiteral(" set recno=(@recno:=@recno+1) where ") + ruins;
  for (const auto& [valor, quantos] : repetidos)
    sqls << QStringLiteral("update ") + t + QStringLiteral(" set recno=(@recno:=@recno+1) where recno=%1 limit %2")
                                                .arg(valor)
                                                .arg(quantos - 1);
  if (!recno->AutoIncremento) {
    bool indexado = false;
    for (const auto& [nome, cols] : viva.Indices)
      if (!cols.isEmpty() && cols.front() == QLatin1String("recno")) indexado = true;
    sqls << QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" MODIFY recno INT(11) NOT NULL AUTO_INCREMENT") +
                (indexado ? QString() : QStringLiteral(",ADD INDEX (recno)"));
  }
  for (const QString& sql : sqls)
    if (!ExecutaSqlSemReplicacao(sql, &c, false, true)) break;
  // Asked alone should the run check it again.
  recnosConferidos()[ChaveEstrutura(c, c.Database)].erase(t);
  RegistrarEvento(QStringLiteral("Reestruturação auto incremento"),
                  QStringLiteral("Restruturação de Campo [recno]") + kNl + QStringLiteral("[Arquivo ") + t +
                      QLatin1Char(']'));
  releTabela(c, c.Database, t);
}

// ---------------------------------------------------------------------------
// Keys

void TNucleoDados::CriarIndice(const QString& classe, const QString& tabela, const QString& nome,
                               const QString& colunas, TConexao* conexao) {
  const QString t = tabela.trimmed().toLower();
  const QString k = classe.trimmed().toLower();
  const bool primariaPedida = colunas.trimmed().compare(QLatin1String("primary"), Qt::CaseInsensitive) == 0;
  if (g_criacaoAdiada && !conexao && !primariaPedida && g_criacaoAdiada->Tabela == t &&
      &ConexaoEstrutura(k) == &ConexaoEstrutura(g_criacaoAdiada->Classe)) {
    // The table waiting for its creation takes the index in it.
    if (!g_criacaoAdiada->Nomes.contains(nome.trimmed(), Qt::CaseInsensitive)) {
      g_criacaoAdiada->Nomes << nome.trimmed();
      g_criacaoAdiada->Colunas << colunas;
    }
    return;
  }
  ConcluirCriacaoAdiada();
  TConexao* c = conexao;
  if (!c) {
    c = &zCriar;
    apontar(zCriar, ConexaoEstrutura(k));
  }
  const bool primaria = colunas.trimmed().compare(QLatin1String("primary"), Qt::CaseInsensitive) == 0;
  QString sql = primaria ? QStringLiteral("alter table ") + t + QStringLiteral(" ADD Primary Key (") + nome +
                               QLatin1Char(')')
                         : QStringLiteral("alter table ") + t + QStringLiteral(" ADD INDEX ") + nome +
                               QStringLiteral(" (") + colunas + QLatin1Char(')');
  // A key already there is kept without asking the server. A table keyed
  // only by its hidden record number takes the declared primary key in its
  // place.
  try {
    if (const TTabelaViva* viva = tabelaViva(*c, c->Database, t)) {
      if (!primaria && viva->Indices.count(nome.trimmed().toLower()) > 0) return;
      if (primaria && viva->Indices.count(QStringLiteral("primary")) > 0) {
        if (!chaveOculta(*viva)) return;
        sql = QStringLiteral("alter table ") + t + QStringLiteral(" DROP COLUMN `recno`, ADD Primary Key (") + nome +
              QLatin1Char(')');
      }
    }
  } catch (const ErroBanco&) {
  }
  QString erro;
  if (executarDdl(*c, sql, &erro)) {
    // An index added to a table already read is known without reading the
    // table again; a key changes more than itself.
    auto& tabelas = EstruturaViva.Banco(ChaveEstrutura(*c, c->Database));
    const auto lida = tabelas.find(t);
    if (!primaria && lida != tabelas.end())
      lida->second.Indices[nome.trimmed().toLower()] = colunasDoIndice(colunas);
    else
      releTabela(*c, c->Database, t);
  } else if (!erro.contains(QLatin1String("Duplicate key"))) {
    RegistrarEvento(QStringLiteral("Indexa Sql"), t + QLatin1Char(' ') + sql + kNl + erro);
  }
}

// ---------------------------------------------------------------------------
// Registry

void TNucleoDados::RecriarTabela(const QString& chave, QObject* contexto) {
  // A rebuild whose own statements fail would ask for the same rebuild again:
  // one at a time per key, so a table that cannot be made is reported once
  // instead of looping.
  const QString emCurso = chave.toLower();
  if (m_recriando.contains(emCurso)) return;
  m_recriando.insert(emCurso);
  struct Fim {
    QSet<QString>& s;
    QString k;
    ~Fim() { s.remove(k); }
  } fim{m_recriando, emCurso};
  const TRegistroTabelas& registro = RegistroTabelas();
  // A declaration run from here must not mix with one being declared.
  const TDeclaracaoAParte aParte(Definicoes);
  for (int i = 0; i < registro.Quantidade() && i < TRegistroTabelas::Maximo; ++i) {
    const EntradaRegistro& e = registro.Entrada(i);
    if (!e.Chave.contains(chave, Qt::CaseInsensitive)) continue;
    if (e.Chave.compare(chave, Qt::CaseInsensitive) == 0) {
      if (e.Chave != QLatin1String("lg"))
        RegistrarEvento(QStringLiteral("Reestruturação de Arquivo"),
                        QStringLiteral("Restruturação do arquivo [") + e.Chave + QLatin1Char(']'));
      e.Declaracao(contexto);
      break;
    }
    if (e.Chave.startsWith(QLatin1String("tmp"), Qt::CaseInsensitive) ||
        e.Chave.startsWith(QLatin1String("loc"), Qt::CaseInsensitive))
      e.Declaracao(contexto);
  }
}

// ---------------------------------------------------------------------------
// Old table files

void TNucleoDados::procurarTabelaAntiga(const QString& classe, const QString& tabela, const QString& banco) {
  for (const char* nome : {"arq", "tab", "cpr", "est"}) {
    const QString pasta = PastaPrograma() + QLatin1Char('/') + QLatin1String(nome);
    if (m_verificacaoEmLote) {
      const auto [pastaVista, nova] = pastasAntigas().try_emplace(pasta, false);
      if (nova) pastaVista->second = QFileInfo(pasta).isDir();
      if (!pastaVista->second) continue;
    }
    // Without an old file there is nothing to migrate, whatever the class says.
    if (!QFileInfo::exists(pasta + QLatin1Char('/') + tabela + QStringLiteral(".db"))) continue;
    QStringList lixo{QStringLiteral("pdoxusrs.lck"), tabela + QStringLiteral(".px")};
    for (int i = 0; i <= 7; ++i)
      lixo << tabela + QStringLiteral(".xg%1").arg(i) << tabela + QStringLiteral(".yg%1").arg(i);
    for (const QString& arquivo : lixo) QFile::remove(pasta + QLatin1Char('/') + arquivo);
    MigrarTabelaAntiga(tabela, banco, pasta);
    Q_UNUSED(classe);
    return;
  }
}

void TNucleoDados::MigrarTabelaAntiga(const QString& tabela, const QString& banco, const QString& pasta) {
  const QString arquivo = pasta + QLatin1Char('/') + tabela + QStringLiteral(".db");
  std::vector<QVariantMap> linhas;
  QString erro;
  if (!LerTabelaParadox(arquivo, &linhas, &erro)) {
    RegistrarEvento(QStringLiteral("Migração de Tabela"), arquivo + kNl + erro);
    return;
  }
  TConexao& c = banco.contains(QLatin1String("tmp")) ? Tmp : VarnelLocal;
  mostrarRotulo(m_andamento, QStringLiteral("Migrando Dados de ") + tabela + QStringLiteral(" Para SQL "));
  const bool mostraLinhas = m_andamento && m_andamento->Linhas;
  if (mostraLinhas) m_andamento->Linhas(int(linhas.size()), 0);
  int posicao = 0;
  for (const QVariantMap& linha : linhas) {
    ++posicao;
    if (mostraLinhas) m_andamento->Linhas(int(linhas.size()), posicao);
    QStringList colunas, valores;
    for (const TCampoDeclarado& campo : Definicoes.Campos()) {
      if (campo.Nome == QLatin1String("recno")) continue;
      QVariant antigo;
      for (auto it = linha.begin(); it != linha.end(); ++it)
        if (it.key().compare(campo.Nome, Qt::CaseInsensitive) == 0) antigo = it.value();
      QString valor;
      if (campo.Tipo == QLatin1String("char") && campo.Tamanho == QLatin1String("1")) {
        valor = antigo.toBool() ? QStringLiteral("T") : QStringLiteral("F");
      } else {
        valor = antigo.toString();
        if (valor == QLatin1String("NAN")) continue;
      }
      colunas << id(campo.Nome);
      valores << TextoSql(valor);
    }
    if (colunas.isEmpty()) continue;
    ExecutaSqlSemReplicacao(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                                QStringLiteral(") values (") + valores.join(QLatin1Char(',')) + QLatin1Char(')'),
                            &c, false, true);
  }
  QFile::rename(arquivo, pasta + QLatin1Char('/') + tabela + QStringLiteral(".old"));
  const QString memo = pasta + QLatin1Char('/') + tabela + QStringLiteral(".mb");
  if (QFileInfo::exists(memo) && !QFile::rename(memo, pasta + QLatin1Char('/') + tabela + QStringLiteral(".mbo")))
    Notificar(QStringLiteral("Não foi possível renomear ") + memo, QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
}

void TNucleoDados::CriaArquivoTabela(const QString& nome, const QString& pasta) {
  QDir().mkpath(pasta);
  QFile f(pasta + QLatin1Char('/') + nome + QStringLiteral(".db"));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("\r\n");
}
