#include "schema/generico_db.h"

#include <QSet>

#include "shared/proceda.h"
#include "shared/registro_tabelas.h"

TGenericoDb* GenericoDb = nullptr;

TGenericoDb::TGenericoDb(QObject* parent) : QObject(parent) {
  GenericoDb = this;
  registrarDeclaracoes();
}

TGenericoDb::~TGenericoDb() {
  RegistroTabelas().Limpar();
  if (GenericoDb == this) GenericoDb = nullptr;
}

void TGenericoDb::Declarar(const QString& chave, Declaracao declaracao) {
  const QString k = chave.toLower();
  if (!m_declaracoes.contains(k)) m_ordemDeclarada << chave;
  m_declaracoes.insert(k, declaracao);
}

TGenericoDb::Declaracao TGenericoDb::DeclaracaoDe(const QString& chave) const {
  return m_declaracoes.value(chave.toLower(), nullptr);
}

void TGenericoDb::declararTabelas() {
  Declarar(QStringLiteral("lg"), &TGenericoDb::CriaLog);
  declararContador();
  declararReplicacao();
}

void TGenericoDb::registrarDeclaracoes() {
  declararTabelas();
  TRegistroTabelas& registro = RegistroTabelas();
  auto registrar = [&](const QString& chave) {
    const Declaracao d = DeclaracaoDe(chave);
    registro.Registrar(chave, [this, d](QObject* contexto) {
      if (d) (this->*d)(contexto);
    });
  };
  QSet<QString> vistos;
  for (const QString& chave : OrdemRegistro()) {
    registrar(chave);
    vistos.insert(chave.toLower());
  }
  for (const QString& chave : m_ordemDeclarada)
    if (!vistos.contains(chave.toLower())) registrar(chave);
}

void TGenericoDb::criarGrupo(Grupo grupo) {
  TFormProceda& p = *FormProceda;
  TRegistroTabelas& registro = RegistroTabelas();
  p.LimparDefinicoes();
  p.IniciarVerificacaoEstrutura();
  for (registro.Posicao = 0; registro.Posicao < registro.Quantidade() && registro.Posicao < TRegistroTabelas::Maximo;
       ++registro.Posicao) {
    const EntradaRegistro& e = registro.Entrada(registro.Posicao);
    const bool local = e.Chave.startsWith(QLatin1String("loc\\"), Qt::CaseInsensitive);
    const bool tmp = e.Chave.startsWith(QLatin1String("tmp\\"), Qt::CaseInsensitive);
    try {
      if (grupo == Grupo::Rede && !local && !tmp) e.Declaracao(nullptr);
      if ((grupo == Grupo::Local && local) || (grupo == Grupo::Tmp && tmp)) e.Declaracao(&p);
    } catch (const ErroBanco& erro) {
      // A table that cannot be brought to its declaration does not stop the
      // others.
      p.RegistrarEvento(QStringLiteral("Criação Sql"), e.Chave + QStringLiteral("\r\n") + erro.Mensagem);
    }
  }
  p.EncerrarVerificacaoEstrutura();
}

void TGenericoDb::CriaTodosArquivos() { criarGrupo(Grupo::Rede); }
void TGenericoDb::CriaArquivosLocais() { criarGrupo(Grupo::Local); }
void TGenericoDb::CriaArquivosTmp() { criarGrupo(Grupo::Tmp); }

QString TGenericoDb::NomeTabelaLog(const QString& dataDisplay) {
  const QDate data = QDate::fromString(dataDisplay.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return TFormProceda::TabelaLogDoMes(data.isValid() ? data : QDate::currentDate());
}

void TGenericoDb::CriaLog(QObject*) {
  TFormProceda& p = *FormProceda;
  p.DefineCampo(QStringLiteral("Sistema"), QStringLiteral("varchar"), QStringLiteral("20"));
  p.DefineCampo(QStringLiteral("Data"), QStringLiteral("DateTime"));
  p.DefineCampo(QStringLiteral("Usuario"), QStringLiteral("varchar"), QStringLiteral("40"));
  p.DefineCampo(QStringLiteral("Operacao"), QStringLiteral("varchar"), QStringLiteral("30"));
  p.DefineCampo(QStringLiteral("Detalhe"), QStringLiteral("blob"));
  p.DefineCampo(QStringLiteral("empresa"), QStringLiteral("varchar"), QStringLiteral("15"));
  p.AtualizaEstrutura(QStringLiteral("Rede"), NomeTabelaLog(p.DataDisplay.Text));
}
