// The schema data module: declares every table of the program and enters
// each declaration in the hub's registry, runs the creation passes of each
// group of tables (network, local, tmp) and keeps the monthly event table.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class TGenericoDb : public QObject {
  Q_OBJECT
public:
  explicit TGenericoDb(QObject* parent = nullptr);
  ~TGenericoDb() override;

  // A declaration routine of this module; the context is none or the local
  // marker.
  using Declaracao = void (TGenericoDb::*)(QObject* contexto);

  // The creation handler of the data module, run once per program run
  // after the hub is connected: the month's event table, the older
  // programs' executables moved aside, the registry filled, the old user
  // table carried over, the version table's row, the start logged, leftover
  // work tables dropped and the multi-company setting decided.
  void DataModuleCreate();

  // Registry walks: each runs the declarations of its entries in registry
  // order. All entries (the local ones with the companies query as sender),
  // the "loc\" entries, the "tmp\" entries, the "rpt" entries (none so far).
  void CriaTodosArquivos();
  void CriaTodosArquivosLocais();
  void CriaTodosArquivosTmp();
  void CriaTodosArquivosRpt();

  // Senders the declarations tell apart: the companies query (the local
  // variant of a table that may live on either side) and the version query
  // (the local copy of the version table).
  QObject Empresa;
  QObject Versao;

  // The event table of the month of the server date: "lg" + MM + YYYY.
  void CriaLog(QObject* contexto = nullptr);
  static QString NomeTabelaLog(const QString& dataDisplay);

  // The companies of the installation and the version table (network
  // table, or its local copy with the `Versao` sender).
  void CriaEmpresa(QObject* contexto = nullptr);
  void CriaConfigVersao(QObject* contexto = nullptr);

  // The counter table (one seeded row) and the dollar rates.
  void CriaContador(QObject* contexto = nullptr);
  void CriaDolar(QObject* contexto = nullptr);

  // The registry's keys in the order the creation runs visit them.
  static const QStringList& OrdemRegistro();
  // The declaration bound to a registry key (case ignored); null when none.
  Declaracao DeclaracaoDe(const QString& chave) const;
  // Runs the declaration bound to a key; false when none is bound.
  bool ExecutaDeclaracao(const QString& chave, QObject* contexto);

protected:
  // Binds a registry key ("name", "loc\name", "tmp\name", "lg") to its
  // declaration. Each group of tables binds its own in a declarar<Group>
  // routine called from declararTabelas().
  void Declarar(const QString& chave, Declaracao declaracao);

private:
  // A walk over the registry: the entries whose name begins with `inicio`
  // (all when empty).
  void percorrerRegistro(const QString& inicio);
  // Moves the executables of the suite's older separate programs aside.
  void renomearExecutaveisAntigos();
  // Fills the hub's registry: the keys of OrdemRegistro() in order (a key
  // whose declaration is not bound yet declares nothing), then any bound key
  // that the order does not name.
  void registrarDeclaracoes();
  void declararTabelas();
  void declararContador();
  void declararSistema();
  QHash<QString, Declaracao> m_declaracoes;
  QStringList m_ordemDeclarada;
};

// The program's one schema data module (null until created).
extern TGenericoDb* GenericoDb;

// The identity of the attached fiscal printer, kept for the fiscal printer
// layer: user number, additional-memory letter, model, brand, printer type
// and fabrication number. Emptied when the data module is created.
extern QString NumeroUsuarioEcf, MfAdicionalEcf, ModeloEcf, MarcaEcf, TipoEcf, NumeroFabricacao;
