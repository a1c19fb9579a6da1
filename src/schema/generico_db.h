// The schema data module: declares every table of the program and enters
// each declaration in the hub's registry, runs the creation passes of each
// group of tables (network, local, tmp) and keeps the monthly event table.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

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

  // Stock and product tables (network database).
  void CriaEstoque(QObject* contexto = nullptr);
  void CriaEstoqueReferencia(QObject* contexto = nullptr);
  void CriaEstoquePreco(QObject* contexto = nullptr);
  void CriaSaldoHst(QObject* contexto = nullptr);
  void CriaGrade(QObject* contexto = nullptr);
  void CriaGradeDesc1(QObject* contexto = nullptr);
  void CriaGradeDesc2(QObject* contexto = nullptr);
  void CriaKit(QObject* contexto = nullptr);
  void CriaKitPrima(QObject* contexto = nullptr);
  void CriaMatPrima(QObject* contexto = nullptr);
  void CriaSerie(QObject* contexto = nullptr);
  void CriaSerieCp(QObject* contexto = nullptr);
  void CriaSerieVn(QObject* contexto = nullptr);

  // Customer, supplier and user tables (network database).
  void CriaCliente(QObject* contexto = nullptr);
  void CriaClienteFidelidade(QObject* contexto = nullptr);
  void CriaTipoCli(QObject* contexto = nullptr);
  void CriaCliCont(QObject* contexto = nullptr);
  void CriaOtica(QObject* contexto = nullptr);
  void CriaFornec(QObject* contexto = nullptr);
  void CriaFornecContato(QObject* contexto = nullptr);
  void CriaFornecAvaliacao(QObject* contexto = nullptr);
  void CriaRevendaContato(QObject* contexto = nullptr);
  void CriaRevendaPot(QObject* contexto = nullptr);
  // Also carries the users of the old user table `senhagr` over, seeds two
  // sample people into an empty table and brings every rights string up to
  // the catalogue.
  void CriaVendedor(QObject* contexto = nullptr);
  // Brings the rights string of every active user with a password in step
  // with the hub's rights catalogue (SenhaBase).
  void VerificaDireitosNovos();
  // The hub's Internet test in its forced form, asked by the declarations
  // that only run with a connection (contracts, price and help work tables).
  // Unset, there is no connection.
  std::function<bool()> InternetLigada;

  // Document and movement tables. `CriaVenda`, `CriaNfeConhecimento`,
  // `CriaMirelReceita`, `CriaFarmaciaPopular` and `CriaLocFormaPag` declare
  // their table in the local database with a context, else in the network one.
  void CriaVenda(QObject* contexto = nullptr);
  void CriaOsDetHst(QObject* contexto = nullptr);
  void CriaItTrans(QObject* contexto = nullptr);
  void CriaCaixa(QObject* contexto = nullptr);
  void CriaDanfe(QObject* contexto = nullptr);
  void CriaDanfecc(QObject* contexto = nullptr);
  void CriaNfeConhecimento(QObject* contexto = nullptr);
  void CriaMirelReceita(QObject* contexto = nullptr);
  void CriaFarmaciaPopular(QObject* contexto = nullptr);
  void CriaImpressaoTipo(QObject* contexto = nullptr);
  void CriaLocFormaPag(QObject* contexto = nullptr);
  void CriaMovDet(QObject* contexto = nullptr);
  void CriaBomba(QObject* contexto = nullptr);
  void CriaTanque(QObject* contexto = nullptr);

  // Scratch and work tables: `itbalcao` and `icemlv` in the local database,
  // the others in the scratch database.
  void CriaLocItBalcao(QObject* contexto = nullptr);
  void CriaIcEmLv(QObject* contexto = nullptr);
  void CriaTmpVenda(QObject* contexto = nullptr);
  void CriaTmpVendaDet(QObject* contexto = nullptr);
  void CriaTmpDetalhe(QObject* contexto = nullptr);
  void CriaTmpBoleto(QObject* contexto = nullptr);
  void CriaTmpSaldo(QObject* contexto = nullptr);
  void CriaTmpImpTab(QObject* contexto = nullptr);
  void CriaTmpGeral(QObject* contexto = nullptr);
  void CriaTmpTotMes(QObject* contexto = nullptr);
  void CriaTmpPrecos(QObject* contexto = nullptr);
  void CriaTmpBuscaAjuda(QObject* contexto = nullptr);
  void CriaTmpPrecoContrato(QObject* contexto = nullptr);
  void CriaTmpPrintTmp(QObject* contexto = nullptr);
  void CriaRptTotPri(QObject* contexto = nullptr);
  void CriaRptMaster(QObject* contexto = nullptr);
  void CriaTmpFimDia(QObject* contexto = nullptr);
  void CriaTmpEmpresaV(QObject* contexto = nullptr);
  void CriaTmpSintegra(QObject* contexto = nullptr);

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
  void declararEstoque();
  void declararPessoas();
  void declararMovimento();
  void declararTrabalho();
  bool internetLigada() const { return InternetLigada && InternetLigada(); }
  void converterUsuariosAntigos();
  // A key or index of a declared table (`colunas` "Primary" for the primary
  // key on `nome`).
  static void indice(const QString& classe, const QString& tabela, const char* nome, const char* colunas);
  QHash<QString, Declaracao> m_declaracoes;
  QStringList m_ordemDeclarada;
};

// The program's one schema data module (null until created).
extern TGenericoDb* GenericoDb;
