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

  // Creation passes: every registered declaration of a group, walked with
  // the registry's position counter (the hub's Esc key moves it forward).
  // Network tables are declared without a context, the others with the hub
  // as the local marker.
  void CriaTodosArquivos();
  void CriaArquivosLocais();
  void CriaArquivosTmp();

  // The event table of the month of the server date: "lg" + MM + YYYY.
  void CriaLog(QObject* contexto = nullptr);
  static QString NomeTabelaLog(const QString& dataDisplay);

  // The counter table (one seeded row) and the dollar rates.
  void CriaContador(QObject* contexto = nullptr);
  void CriaDolar(QObject* contexto = nullptr);

  // The replication queue and the remote server's address (local tables).
  void CriaSincronia(QObject* contexto = nullptr);
  void CriaIpSincronia(QObject* contexto = nullptr);

  // The registry's keys in the order the creation runs visit them.
  static const QStringList& OrdemRegistro();
  // The declaration bound to a registry key (case ignored); null when none.
  Declaracao DeclaracaoDe(const QString& chave) const;

protected:
  // Binds a registry key ("name", "loc\name", "tmp\name", "lg") to its
  // declaration. Each group of tables binds its own in a declarar<Group>
  // routine called from declararTabelas().
  void Declarar(const QString& chave, Declaracao declaracao);

private:
  enum class Grupo { Rede, Local, Tmp };
  void criarGrupo(Grupo grupo);
  // Fills the hub's registry: the keys of OrdemRegistro() in order (a key
  // whose declaration is not bound yet declares nothing), then any bound key
  // that the order does not name.
  void registrarDeclaracoes();
  void declararTabelas();
  void declararContador();
  void declararReplicacao();
  QHash<QString, Declaracao> m_declaracoes;
  QStringList m_ordemDeclarada;
};

// The program's one schema data module (null until created).
extern TGenericoDb* GenericoDb;
