// The replication queue: the statements to replay on the remote server,
// kept in `sincronia` of the local database (the replay itself runs from the
// hub's timer, shared/proceda_replicacao.cpp).
#include "shared/dados/nucleo.h"
#include "shared/rotinas_data.h"

namespace {

const QString kNl = QStringLiteral("\r\n");

}  // namespace

// ---------------------------------------------------------------------------
// Queueing

QString TNucleoDados::ListaTabelasSemReplicacao(bool impressoraFiscal) {
  return QStringLiteral("ipsincronia,configgr,") +
         (impressoraFiscal ? QStringLiteral("tributo,formapag,") : QString()) +
         QStringLiteral("ajuste,apuradomaedet,caixahst,cfbalcao,configgrl,configdp,confignf,configns,confignsf,"
                        "dadosnf,dethst,empresaftp,fotoradhst,hstcobra,movihst,moviment,nfimp,osdethst,oshst,"
                        "prochst,prodthst,prodhst,sincronia,usutmp,hstconta,impdup,impcarne,impfiscal,impnf,impnfs,"
                        "itbalcao,matphst,user");
}

bool TNucleoDados::TabelaSemReplicacao(const QString& tabela) const {
  const QString t = tabela.trimmed().toLower();
  for (const QString& nome : TabelasSemReplicacao.split(QLatin1Char(',')))
    if (nome.trimmed().toLower() == t) return true;
  return false;
}

void TNucleoDados::EnfileirarReplicacao(const QString& sql, const QString& tabela, TConexao* conexao) {
  if (!ReplicacaoLigada) return;
  // Inside a transaction the statement waits for its commit (and goes with
  // its rollback).
  if (TTransacao* transacao = (conexao ? conexao : &VarnelRede)->TransacaoAberta()) {
    transacao->Reter(sql);
    return;
  }
  RegistrarSincronia(QStringLiteral("sql"), tabela, QString(), sql, QString());
}

void TNucleoDados::EnfileirarConfirmados(const QStringList& escritos) {
  for (const QString& sql : escritos) EnfileirarReplicacao(sql, NomeTabelaSql(sql).trimmed().toLower());
}

void TNucleoDados::RegistrarSincronia(const QString& funcao, const QString& tabela, const QString& campoPesquisa,
                                      const QString& sql, const QString& registroOrigem) {
  if (TabelaSemReplicacao(tabela)) return;
  // The statement is queued exactly as it ran here: turning its double
  // quotes into single ones would store other values on the remote server.
  const QString& comando = sql;
  AcertarDataHora();
  const QString insercao =
      QStringLiteral("insert into sincronia (RegistroOrigem,arquivo,funcao,campopesquisa,conteudospesquisacomando,"
                     "quandoorigem,microorigem,microexecutor,microcapturou,escreveuservidor) VALUES (") +
      TextoSql(registroOrigem) + QLatin1Char(',') + TextoSql(tabela.left(30)) + QLatin1Char(',') +
      TextoSql(funcao) + QLatin1Char(',') + TextoSql(campoPesquisa) + QLatin1Char(',') + TextoSql(comando) +
      QLatin1Char(',') + RotinasData::DataHoraSql(DataHoraDisplay.Text) + QLatin1Char(',') + TextoSql(NumeroCaixa.Text.left(3)) +
      QStringLiteral(",'','',null)");
  try {
    VarnelLocal.Executar(insercao);
    return;
  } catch (const ErroBanco& e) {
    if (e.Codigo != CodigoErro::TabelaInexistente) {
      RegistrarEvento(QStringLiteral("Executa Sql Local"), insercao + kNl + e.Mensagem);
      return;
    }
  }
  // The queue is created from its declaration on first use.
  RecriarTabela(QStringLiteral("sincronia"), m_contexto);
  ExecutaSqlLocal(insercao, false, true);
}

void TNucleoDados::RegistrarInclusao(TConsulta& dataset, const QString& tabela, const QString& recno) {
  if (!ReplicacaoLigada) return;
  TConexao* conexao = dataset.Connection ? dataset.Connection : &VarnelRede;
  TConsulta gravado(conexao);
  if (!AbreQuery(gravado, conexao,
                 QStringLiteral("select * from ") + dataset.Name.trimmed().toLower() +
                     QStringLiteral(" where recno=") + TextoSql(recno),
                 false) ||
      gravado.Eof())
    return;
  QStringList colunas, valores;
  const int n = std::min(dataset.FieldCount(), gravado.FieldCount());
  for (int i = 0; i < n; ++i) {
    const TCampo campo = gravado.Fields(i);
    const QString nome = campo.FieldName();
    if (nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0 || campo.IsNull() ||
        campo.AsString().isEmpty())
      continue;
    colunas << nome;
    const QVariant v = campo.Value();
    // Numbers as the server gives them (decimal point) in quotes, dates and
    // date-times in SQL form, texts escaped.
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
      valores << LiteralSql(v);
    else if (campo.Info() && campo.Info()->Numerico)
      valores << TextoSql(QString::fromLatin1(campo.AsBytes()));
    else
      valores << TextoSql(campo.AsString());
  }
  if (colunas.isEmpty() || TabelaSemReplicacao(tabela)) return;
  RegistrarSincronia(QStringLiteral("sql"), tabela, QString(),
                     QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                         QStringLiteral(") VALUES (") + valores.join(QLatin1Char(',')) + QLatin1Char(')'),
                     recno);
}

