// A query's rows read straight from the client library's buffers, for the
// routines that read thousands of rows of wide tables: no value is copied
// until it is asked for, and a column named by a text constant is looked up
// once per result. The values read as the query class's fields do: `Texto`
// as TCampo::AsString (dates "dd/MM/yyyy", fractions with a decimal comma),
// `Numero` as AsFloat, `Inteiro` as AsInteger, `Data` as AsDate and
// `DataHora` as AsDateTime; a null or absent column reads as a null text,
// 0 or an invalid date.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

class TConexao;
struct st_mysql_res;

class TLeituraLinhas {
public:
  // How the rows come: kept by the client, to be walked in any order, or
  // streamed from the server one by one as `Next` asks for them (in memory
  // one row at a time, whatever their number; the connection carries no
  // other statement until the reading ends, and the row count is known only
  // at the end).
  enum class Modo { Guardada, EmFluxo };

  // Runs `sql` on `conexao` and keeps its rows (or streams them), positioned
  // on the first; throws ErroBanco as the query class does.
  TLeituraLinhas(TConexao& conexao, const QString& sql, Modo modo = Modo::Guardada);
  ~TLeituraLinhas();
  TLeituraLinhas(const TLeituraLinhas&) = delete;
  TLeituraLinhas& operator=(const TLeituraLinhas&) = delete;

  // Streamed: the rows read so far, and every row once at the end.
  int RecordCount() const { return int(m_fluxo && !m_fim ? m_posicao + 1 : m_total); }
  bool IsEmpty() const { return m_total == 0; }
  bool Eof() const { return m_posicao >= m_total; }
  void First() { Ir(0); }
  void Next() { Ir(m_posicao + 1); }
  void Last() { Ir(m_total == 0 ? 0 : m_total - 1); }

  // The position of a column, its name compared without case; -1 when the
  // result has no such column. `nome` must outlive the reading (a text
  // constant): its address keys the look-up.
  int Coluna(const char* nome) const;

  bool IsNull(int coluna) const;
  // The field's bytes as the server sent them (empty for null).
  QByteArrayView Bytes(int coluna) const;
  QString Texto(int coluna) const;
  double Numero(int coluna) const;
  qint64 Inteiro(int coluna) const;
  QDate Data(int coluna) const;
  QDateTime DataHora(int coluna) const;

  // The same by column name.
  QString Texto(const char* nome) const { return Texto(Coluna(nome)); }
  double Numero(const char* nome) const { return Numero(Coluna(nome)); }
  qint64 Inteiro(const char* nome) const { return Inteiro(Coluna(nome)); }
  QDate Data(const char* nome) const { return Data(Coluna(nome)); }

private:
  void Ir(unsigned long long posicao);
  void lerColunas(st_mysql_res* res);
  st_mysql_res* m_res = nullptr;
  TConexao* m_conexao = nullptr;
  bool m_fluxo = false, m_fim = false;
  char** m_linha = nullptr;
  unsigned long* m_tamanhos = nullptr;
  unsigned long long m_total = 0, m_posicao = 0;
  std::vector<int> m_tipos;
  std::vector<QByteArray> m_nomes;
  mutable std::vector<std::pair<const char*, int>> m_indice;
};
