#include "tabelas/regras/ferramentas_tabelas.h"

#include "shared/regras/calculo_expressao.h"

namespace {

QString ouVazioFerramentas(const QString& texto) {
  const QString t = texto.trimmed();
  return t.isEmpty() ? QStringLiteral("vazio") : t;
}

}  // namespace

QString LinhaArvorePerfil(const TLinhaPerfil& l) {
  const QString recno = ouVazioFerramentas(l.Recno);
  return QLatin1Char('[') + ouVazioFerramentas(l.Tipo) + QStringLiteral("]<") + ouVazioFerramentas(l.VersaoResumida) +
         QStringLiteral(">(") + ouVazioFerramentas(l.Modulo) + QStringLiteral(")|") + ouVazioFerramentas(l.Grupo) +
         QStringLiteral("!&") + ouVazioFerramentas(l.Descricao) + QStringLiteral(" #") + recno + QStringLiteral("^{") +
         recno + QLatin1Char('}');
}

qint64 RecnoDaFolha(const QString& texto) {
  const qsizetype i = texto.lastIndexOf(QLatin1Char('#'));
  if (i < 0) return 0;
  bool ok = false;
  const qint64 r = texto.mid(i + 1).trimmed().toLongLong(&ok);
  return ok ? r : 0;
}

QString TextoDaFolha(const QString& texto) {
  const qsizetype i = texto.lastIndexOf(QStringLiteral(" #"));
  return (i < 0 ? texto : texto.left(i)).trimmed();
}

TChaveTessara ChaveTessara(const QString& tabela, const std::function<QString(const QString&)>& campo) {
  static const struct {
    const char* Tabela;
    const char* Prefixo;
    const char* Numero;  // the column before "["
    const char* Assunto;
  } chaves[] = {
      {"sindicatocomunicacao", "Com=", "recno", "assunto"}, {"sindicatolicitacao", "Lic=", "recno", "empresa"},
      {"sindicatoprocesso", "Prc=", "recno", "empresa"},     {"sindicatojuridico", "Jur=", "recno", "empresa"},
      {"sindicatodocumento", "Sdc=", "numero", "empresa"},   {"sindicatodespesa", "Dps=", "recno", "empresa"},
      {"sindicatotriagem", "Tri=", "recno", "trabalhador"},  {"sindicatohomologacao", "Shm=", "recno", "trabalhador"},
      {"ata", "Ata=", "recno", ""},                          {"sindicatodsst", "Dss=", "recno", "empresa"},
      {"perfilbase", "Per=", "recno", ""},
  };
  const QString t = tabela.toLower();
  for (const auto& c : chaves) {
    if (t != QLatin1String(c.Tabela)) continue;
    const QString recno = campo(QStringLiteral("recno"));
    TChaveTessara r;
    r.Chave = QLatin1String(c.Prefixo) + campo(QLatin1String(c.Numero)) + QLatin1Char('[') + recno + QLatin1Char(']');
    if (t == QLatin1String("ata"))
      r.Assunto = campo(QStringLiteral("numero")) + QStringLiteral("  ") + campo(QStringLiteral("data"));
    else if (t == QLatin1String("perfilbase"))
      r.Assunto = campo(QStringLiteral("descricao")) + QLatin1Char(' ') + campo(QStringLiteral("criacao"));
    else
      r.Assunto = campo(QLatin1String(c.Assunto));
    return r;
  }
  return {};
}

QString NotaDeAcompanhamento(const QString& agora, const QString& apelido, const QString& texto,
                             const QString& anteriores) {
  return agora + QLatin1Char(' ') + apelido + QStringLiteral(" - ") + texto + QStringLiteral("\r\n") + anteriores;
}

QStringList FiltrosKitALimpar(const QString& campo, const std::function<bool(const QString&)>& preenchido) {
  const QStringList todos = {QStringLiteral("FtKitPrimaCodigo"), QStringLiteral("FtKitPrimaDescricao"),
                             QStringLiteral("FtKitPrimaGrupo"), QStringLiteral("FtKitPrimaSubGrupo")};
  if (!todos.contains(campo)) return {};
  if (campo == QLatin1String("FtKitPrimaDescricao"))
    return preenchido(todos[0]) ? QStringList{todos[0]} : QStringList{};
  QStringList outros = todos;
  outros.removeAll(campo);
  return outros;
}

QString LegendaSemFiltro(const QString& consulta, qint64 linhas) {
  QString nome = consulta.toLower();
  bool inicio = true;
  for (QChar& c : nome) {
    if (inicio && c.isLetter()) c = c.toUpper();
    inicio = c.isSpace();
  }
  return QStringLiteral("Tabela de ") + nome + QStringLiteral(" - ") + QString::number(linhas) +
         QStringLiteral(" Registro(s)");
}

QString ArquivoListaEmail(const QString& digitado) {
  return digitado.contains(QLatin1String(".txt")) ? digitado : digitado + QStringLiteral(".txt");
}

QString EmailsDaLinha(const QString& principal, const QString& secundario) {
  QString r;
  for (const QString& e : {principal, secundario})
    if (!e.trimmed().isEmpty()) r += e + QLatin1Char(';');
  return r;
}

QString PercentualConclusao(qint64 feitos, qint64 total) {
  const double p = total > 0 ? double(feitos) / double(total) * 100.0 : 0.0;
  return FormatarComMascara(p, QStringLiteral("#,##0.00"));
}

QString SqlConclusao(const QString& filtro, const QString& coluna) {
  const QString f = filtro.trimmed();
  QString sql = QStringLiteral("select count(perfilbase.recno) from perfilbase ") +
                (f.isEmpty() ? QStringLiteral(" where ") : f + QStringLiteral(" and ")) + QStringLiteral(" tipo='info'");
  if (!coluna.isEmpty()) sql += QStringLiteral(" and ") + coluna + QStringLiteral("<>''");
  return sql;
}
