#include "shell/log_atividades.h"

#include "shared/proceda.h"
#include "shared/texto_like.h"

QStringList TabelasLogDoPeriodo(const QDateTime& inicio, const QDateTime& fim) {
  QStringList tabelas;
  if (!inicio.isValid() || !fim.isValid()) return tabelas;
  QDate mes(inicio.date().year(), inicio.date().month(), 1);
  while (QDateTime(mes, QTime(0, 0)) < fim) {
    tabelas << TFormProceda::TabelaLogDoMes(mes);
    mes = mes.addMonths(1);
  }
  return tabelas;
}

namespace {
const char* const kFormatoData = "dd/MM/yyyy hh:mm";
}

QString DescricaoFiltroLog(const FiltroLog& f) {
  QString d;
  auto parte = [&d](const char* rotulo, const QString& valor) {
    if (!valor.isEmpty()) d += QLatin1Char('(') + QString::fromUtf8(rotulo) + valor + QLatin1Char(')');
  };
  parte("Operação=", f.Operacao);
  parte("Usuário=", f.Usuario);
  parte("Empresa=", f.Empresa);
  parte("Texto=", f.Texto);
  parte("Sistema=", f.Sistema);
  if (f.Inicio.isValid()) parte("Data>=", f.Inicio.toString(QLatin1String(kFormatoData)));
  if (f.Fim.isValid()) parte("Data<=", f.Fim.toString(QLatin1String(kFormatoData)));
  return d;
}

QString CondicaoFiltroLog(const FiltroLog& f) {
  QStringList c;
  if (!f.Operacao.isEmpty()) c << QStringLiteral("Operacao like :operacao");
  if (!f.Usuario.isEmpty()) c << QStringLiteral("Usuario like :usuario");
  if (!f.Empresa.isEmpty()) c << QStringLiteral("Empresa like :empresa");
  if (!f.Texto.isEmpty()) c << QStringLiteral("Detalhe like :texto");
  if (!f.Sistema.isEmpty()) c << QStringLiteral("Sistema like :sistema");
  if (f.Inicio.isValid()) c << QStringLiteral("Data>=:inicio");
  if (f.Fim.isValid()) c << QStringLiteral("Data<=:fim");
  return c.join(QStringLiteral(" and "));
}


void VincularFiltroLog(const FiltroLog& f, TConsulta& comando) {
  if (!f.Operacao.isEmpty()) comando.ParamByName(QStringLiteral("operacao")) = EscaparLike(f.Operacao) + QLatin1Char('%');
  if (!f.Usuario.isEmpty()) comando.ParamByName(QStringLiteral("usuario")) = EscaparLike(f.Usuario) + QLatin1Char('%');
  if (!f.Empresa.isEmpty()) comando.ParamByName(QStringLiteral("empresa")) = EscaparLike(f.Empresa) + QLatin1Char('%');
  if (!f.Texto.isEmpty())
    comando.ParamByName(QStringLiteral("texto")) = QLatin1Char('%') + EscaparLike(f.Texto) + QLatin1Char('%');
  if (!f.Sistema.isEmpty()) comando.ParamByName(QStringLiteral("sistema")) = EscaparLike(f.Sistema) + QLatin1Char('%');
  if (f.Inicio.isValid()) comando.ParamByName(QStringLiteral("inicio")) = f.Inicio;
  if (f.Fim.isValid()) comando.ParamByName(QStringLiteral("fim")) = f.Fim;
}

QStringList TLogAtividades::colunas(const QString& tabela) {
  TConsulta q(&m_privada);
  q.SetSQL(QStringLiteral("select lower(column_name) from information_schema.columns "
                          "where table_schema=database() and table_name=:tabela"));
  q.ParamByName(QStringLiteral("tabela")) = tabela;
  q.Open();
  QStringList c;
  for (; !q.Eof(); q.Next()) c << q.Fields(0).AsString();
  return c;
}

int TLogAtividades::Reunir(const FiltroLog& f) {
  m_privada.Executar(QStringLiteral("drop temporary table if exists ") + m_tabela);
  m_privada.Executar(QStringLiteral("create temporary table ") + m_tabela +
                     QStringLiteral(" (Sistema varchar(20), Data datetime, Usuario varchar(40), Operacao varchar(30), "
                                    "Detalhe blob, empresa varchar(15)) engine=myisam"));
  const QString condicao = CondicaoFiltroLog(f);
  for (const QString& mes : TabelasLogDoPeriodo(f.Inicio, f.Fim)) {
    const QStringList existentes = colunas(mes);
    // A month without its table is skipped.
    if (!existentes.contains(QStringLiteral("sistema"))) continue;
    const bool temEmpresa = existentes.contains(QStringLiteral("empresa"));
    // An older table without the company never matches a company criterion.
    if (!temEmpresa && !f.Empresa.isEmpty()) continue;
    TConsulta inserir(&m_privada);
    inserir.SetSQL(QStringLiteral("insert into ") + m_tabela +
                   QStringLiteral(" (Sistema,Data,Usuario,Operacao,Detalhe,empresa) select Sistema,Data,Usuario,"
                                  "Operacao,Detalhe,") +
                   (temEmpresa ? QStringLiteral("empresa") : QStringLiteral("null")) + QStringLiteral(" from ") + mes +
                   (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao));
    VincularFiltroLog(f, inserir);
    try {
      inserir.ExecSQL();
    } catch (const ErroBanco& e) {
      if (FormProceda)
        FormProceda->RegistraLog(QStringLiteral("Executa Sql Temporary"), inserir.TextoFinal() + QStringLiteral("\r\n") +
                                                                              e.Mensagem);
    }
  }
  TConsulta total(&m_privada);
  total.SetSQL(QStringLiteral("select count(*) from ") + m_tabela);
  total.Open();
  return int(total.Fields(0).AsInteger());
}

QStringList TLogAtividades::Operacoes(const QString& tabelaMes) {
  QStringList ops;
  if (!colunas(tabelaMes).contains(QStringLiteral("operacao"))) return ops;
  TConsulta q(&m_privada);
  q.SetSQL(QStringLiteral("select operacao from ") + tabelaMes + QStringLiteral(" group by operacao"));
  q.Open();
  for (; !q.Eof(); q.Next()) ops << q.Fields(0).AsString();
  return ops;
}

void TLogAtividades::Abrir(TConsulta& lista, const QString& ordem, int limite) {
  lista.Close();
  lista.Connection = &m_privada;
  const bool porData = ordem.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
  lista.SetSQL(QStringLiteral("select * from ") + m_tabela + QStringLiteral(" order by ") +
               (porData && limite == 0 ? QStringLiteral("data desc") : ordem) +
               (limite > 0 ? QStringLiteral(" limit 0,") + QString::number(limite) : QString()));
  lista.Open();
}
