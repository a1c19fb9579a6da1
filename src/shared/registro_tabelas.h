// The registry of table declarations: which declaration routine builds which
// table. The schema data module fills it once when it is created; the hub
// finds a table's declaration here by its key when a query meets a missing
// table, without depending on the schema module itself.
//
// Keys: the bare table name for a table of the network database,
// "loc\" + name for the local database, "tmp\" + name for the tmp database
// and "lg" for the monthly event-log table.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QObject;

// A declaration routine. The context is none, or an object that marks the
// table as one of the local database (the hub passes itself).
using DeclaracaoTabela = std::function<void(QObject* contexto)>;

struct EntradaRegistro {
  QString Chave;
  DeclaracaoTabela Declaracao;
};

class TRegistroTabelas {
public:
  static constexpr int Maximo = 500;

  // Adds an entry at the end; false when the registry is full or the key is
  // empty.
  bool Registrar(const QString& chave, DeclaracaoTabela declaracao);
  void Limpar();
  int Quantidade() const { return int(m_entradas.size()); }
  const EntradaRegistro& Entrada(int i) const { return m_entradas.at(size_t(i)); }

  // The position of a running creation run; the hub's Esc key moves it to
  // `PosicaoEsc`, so the run goes on from there.
  int Posicao = 0;
  static constexpr int PosicaoEsc = 400;

  // The running program's version and the highest module version stored in
  // the database (set by the version upgrade; 0 until then). Missing tables
  // are re-created only when the program is not older than the database.
  int VersaoPrograma = 0;
  int VersaoBanco = 0;
  bool ProgramaAtualizado() const { return VersaoPrograma >= VersaoBanco; }

private:
  std::vector<EntradaRegistro> m_entradas;
};

// The program's one registry.
TRegistroTabelas& RegistroTabelas();
