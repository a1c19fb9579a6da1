#include "shared/dados/tabela_trabalho.h"

#include <mysql.h>

#include <QDate>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "platform/banco.h"

namespace {

// What a write needs to know of a work table's server, asked once per
// server, database and table in a run of the program: whether the table
// keeps transactions (InnoDB; when it cannot be told, it is taken as
// keeping them) and whether the server takes loads from its clients.
struct TConhecidoTrabalho {
  bool Transacional = true;
  bool AceitaCarga = false;
};

TConhecidoTrabalho conhecerTrabalho(TConexao& conexao, const QString& tabela) {
  static std::map<QString, TConhecidoTrabalho> conhecidos;
  const QString chave =
      conexao.EnderecoDestino() + QLatin1Char('/') + conexao.Database + QLatin1Char('/') + tabela.toLower();
  const auto achado = conhecidos.find(chave);
  if (achado != conhecidos.end()) return achado->second;
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select @@local_infile,(select engine from information_schema.tables where "
                          "table_schema=database() and table_name=:tabela)"));
  q.ParamByName(QStringLiteral("tabela")) = tabela.toLower();
  q.Open();
  TConhecidoTrabalho c;
  c.AceitaCarga = !q.Eof() && q.Fields(0).AsInteger() == 1;
  const QString motor = q.Eof() ? QString() : q.Fields(1).AsString();
  // A table not there yet is made by its declaration, whose engine is not
  // known here: it is not remembered.
  if (motor.isEmpty()) return c;
  c.Transacional = motor.compare(QLatin1String("InnoDB"), Qt::CaseInsensitive) == 0;
  return conhecidos[chave] = c;
}

}  // namespace

void ReescreverTrabalho(TConexao& conexao, const QString& tabela, const std::function<void()>& escrever) {
  const QString limpar = QStringLiteral("delete from ") + tabela;
  try {
    // A table without transactions is written without one: the two
    // statements would change nothing.
    std::optional<TTransacao> transacao;
    if (conhecerTrabalho(conexao, tabela).Transacional) transacao.emplace(conexao);
    conexao.Executar(limpar);
    escrever();
    if (transacao) transacao->ConfirmarSemFila();
  } catch (...) {
    // Rolled back by now; what an engine without transactions kept goes.
    try {
      conexao.Executar(limpar);
    } catch (const ErroBanco&) {
      // Still inside a caller's failed transaction, or the server is out
      // of reach: the first failure is the one told.
    }
    throw;
  }
}

namespace {

// The lines a load sends: whatever file name the server asks for, only
// these bytes are read.
struct TLeituraCargaTrabalho {
  const QByteArray* Dados = nullptr;
  qsizetype Posicao = 0;
};

int iniciarCargaTrabalho(void** ptr, const char*, void* dados) {
  auto* leitura = static_cast<TLeituraCargaTrabalho*>(dados);
  leitura->Posicao = 0;
  *ptr = leitura;
  return 0;
}

int lerCargaTrabalho(void* ptr, char* buf, unsigned int tamanho) {
  auto* leitura = static_cast<TLeituraCargaTrabalho*>(ptr);
  const qsizetype n = std::min<qsizetype>(tamanho, leitura->Dados->size() - leitura->Posicao);
  std::memcpy(buf, leitura->Dados->constData() + leitura->Posicao, size_t(n));
  leitura->Posicao += n;
  return int(n);
}

void encerrarCargaTrabalho(void*) {}

int erroCargaTrabalho(void*, char*, unsigned int) { return 0; }

// Loads are allowed on the connection only while one is sent: no other
// statement's answer can ask this program for a file.
class TPermissaoCargaTrabalho {
public:
  TPermissaoCargaTrabalho(st_mysql* m, TLeituraCargaTrabalho* leitura) : m_mysql(m) {
    unsigned int ligada = 1;
    mysql_options(m_mysql, MYSQL_OPT_LOCAL_INFILE, &ligada);
    mysql_set_local_infile_handler(m_mysql, iniciarCargaTrabalho, lerCargaTrabalho, encerrarCargaTrabalho,
                                   erroCargaTrabalho, leitura);
  }
  ~TPermissaoCargaTrabalho() {
    unsigned int desligada = 0;
    mysql_options(m_mysql, MYSQL_OPT_LOCAL_INFILE, &desligada);
    mysql_set_local_infile_default(m_mysql);
  }
  TPermissaoCargaTrabalho(const TPermissaoCargaTrabalho&) = delete;
  TPermissaoCargaTrabalho& operator=(const TPermissaoCargaTrabalho&) = delete;

private:
  st_mysql* m_mysql;
};

// The same rows as INSERT statements of a thousand rows, each field as a
// quoted text (NULL for "\N"), which the server converts as it converts
// the loaded field.
void inserirCargaTrabalho(TConexao& conexao, const QString& tabela, const QString& colunas, const QByteArray& linhas) {
  const QByteArray cabecalho =
      (QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas + QStringLiteral(") values ")).toLatin1();
  QByteArray sql;
  int noLote = 0;
  const auto enviar = [&] {
    if (noLote > 0) conexao.ExecutarLatin1(sql);
    noLote = 0;
  };
  qsizetype i = 0;
  while (i < linhas.size()) {
    if (noLote == 0) sql = cabecalho;
    sql += noLote > 0 ? ",(" : "(";
    bool primeiro = true;
    for (;;) {
      // One field up to its tab or the end of the line.
      if (!primeiro) sql += ',';
      primeiro = false;
      if (linhas.mid(i, 3) == "\\N\t" || linhas.mid(i, 3) == "\\N\n") {
        sql += "NULL";
        i += 2;
      } else {
        QByteArray campo;
        for (; i < linhas.size() && linhas[i] != '\t' && linhas[i] != '\n'; ++i) {
          char c = linhas[i];
          if (c == '\\' && i + 1 < linhas.size()) {
            const char e = linhas[++i];
            c = e == 't' ? '\t' : e == 'n' ? '\n' : e == '0' ? '\0' : e;
          }
          campo += c;
        }
        sql += '\'';
        sql += EscaparSql(QString::fromLatin1(campo)).toLatin1();
        sql += '\'';
      }
      if (i >= linhas.size() || linhas[i++] == '\n') break;
    }
    sql += ')';
    if (++noLote == 1000) enviar();
  }
  enviar();
}

}  // namespace

void TCargaTrabalho::Enviar(TConexao& conexao) {
  if (Linhas.isEmpty()) return;
  if (PorInsercao || !conhecerTrabalho(conexao, m_tabela).AceitaCarga) {
    inserirCargaTrabalho(conexao, m_tabela, m_colunas, Linhas);
    return;
  }
  TLeituraCargaTrabalho leitura{&Linhas, 0};
  conexao.Garantir();
  const TPermissaoCargaTrabalho permissao(conexao.Handle(), &leitura);
  conexao.Executar(QStringLiteral("load data local infile 'linhas' into table ") + m_tabela +
                   QStringLiteral(" character set latin1 fields terminated by '\\t' escaped by '\\\\' lines "
                                  "terminated by '\\n' (") +
                   m_colunas + QLatin1Char(')'));
}

void AnexarCampoCarga(QByteArray& linhas, const QString& texto) {
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u == u'\\') linhas += "\\\\";
    else if (u == u'\t') linhas += "\\t";
    else if (u == u'\n') linhas += "\\n";
    else if (u == 0) linhas += "\\0";
    else linhas += u < 0x100 ? char(u) : '?';  // as QString::toLatin1
  }
}

void AnexarCampoCarga(QByteArray& linhas, double numero) { linhas += QByteArray::number(numero, 'g', 15); }

void AnexarCampoCarga(QByteArray& linhas, const QDate& data) {
  if (!data.isValid()) {
    linhas += "\\N";
    return;
  }
  char d[16];
  std::snprintf(d, sizeof d, "%04d-%02d-%02d", data.year(), data.month(), data.day());
  linhas += d;
}
