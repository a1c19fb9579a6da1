/*
 * Reads and writes the time sheet `ponto`, which has one row per user and day, and reads the
 * employees and their weekly schedule from `vendedor`. A day has four slots (first entry, first
 * exit, second entry, second exit), each with a punched, a planned and a corrected time, and the
 * same index means the same slot in all three. MontarDias creates the rows; Dia and Periodo load
 * them through lerDia, and the recno they return is what the Gravar methods update by. Times are
 * "HH:MM" texts in memory, with the empty text for NULL, and every write goes through
 * RepetirEscrita.
 */
#include "exchange/dados/ponto_dados.h"

#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"

namespace {

// "08:30:00" becomes "08:30", and NULL the empty text; horaSql is the way back.
QString hora(const TCampo& c) { return c.IsNull() ? QString() : c.AsString().left(5); }
// The empty text must become NULL and not midnight, because GravarBatida and semPrevistas take
// NULL as "not filled". "00:00" is a value like any other.
QVariant horaSql(const QString& h) { return h.isEmpty() ? QVariant() : QVariant(h + QStringLiteral(":00")); }

// Expects the query to stand on a row; the columns are found by name, so their order in the select
// does not matter.
TDiaPonto lerDia(const TConsulta& q) {
  TDiaPonto d;
  d.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  d.Usuario = q.FieldByName(QStringLiteral("usuario")).AsString();
  d.Data = q.FieldByName(QStringLiteral("data")).AsDate();
  for (size_t s = 0; s < 4; ++s) {
    d.Batida[s] = hora(q.FieldByName(QString::fromLatin1(kColunasBatida[s])));
    d.Prevista[s] = hora(q.FieldByName(QString::fromLatin1(kColunasPrevista[s])));
    d.Correcao[s] = hora(q.FieldByName(QString::fromLatin1(kColunasCorrecao[s])));
  }
  d.Motivo = q.FieldByName(QStringLiteral("motivo")).AsString();
  d.Ocorrencia = q.FieldByName(QStringLiteral("ocorrencia")).AsString();
  d.UsuarioOcorrencia = q.FieldByName(QStringLiteral("usuarioocorrencia")).AsString();
  return d;
}

// The order of these names must match the parameters :p0 to :p3 in the insert of MontarDias.
QString listaPrevistas() {
  QStringList l;
  for (const char* c : kColunasPrevista) l << QString::fromLatin1(c);
  return l.join(QLatin1Char(','));
}

// True only for a row with all four planned times NULL; a single one filled is enough for
// MontarDias to leave the row's plan alone.
QString semPrevistas() {
  QStringList l;
  for (const char* c : kColunasPrevista) l << QString::fromLatin1(c) + QStringLiteral(" is null");
  return l.join(QStringLiteral(" and "));
}

}  // namespace

QStringList TPontoDados::Funcionarios() {
  TConsulta q(&m_c);
  // A dismissal date before 1867-10-01 counts the same as none.
  q.SetSQL(QStringLiteral("select apelido from vendedor where (demissao<'1867-10-01' or demissao is null) and "
                          "registrapontoeletronico='S'"));
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) {
    const QString a = q.Fields(0).AsString();
    // Empty names are skipped and a name held by several rows is listed once; contains compares
    // case, so "Ana" and "ANA" both stay.
    if (!a.isEmpty() && !r.contains(a)) r << a;
  }
  r.sort(Qt::CaseInsensitive);
  return r;
}

std::optional<TFuncionarioPonto> TPontoDados::Funcionario(const QString& apelido) {
  TConsulta q(&m_c);
  q.SetSQL(QStringLiteral("select * from vendedor where apelido=:a limit 1"));
  q.ParamByName(QStringLiteral("a")) = apelido;
  q.Open();
  if (q.Eof()) return std::nullopt;
  TFuncionarioPonto f;
  f.Apelido = q.FieldByName(QStringLiteral("apelido")).AsString();
  f.Senha = q.FieldByName(QStringLiteral("senha")).AsString();
  f.DireitoSenha = q.FieldByName(QStringLiteral("direitosenha")).AsString();
  f.RegistraPonto = q.FieldByName(QStringLiteral("registrapontoeletronico")).AsString();
  // Looked up with FindField so that a table without this column still gives the employee, with
  // Foto at its default.
  if (auto foto = q.FindField(QStringLiteral("foto"))) f.Foto = foto->AsBytes();
  static const char* const dias[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sab", "Dom"};
  static const char* const colunasSlot[] = {"Entradaturnoum", "Saidaturnoum", "Entradaturnodois", "Saidaturnodois"};
  // The column name is day plus slot: d=0, s=0 reads "SegEntradaturnoum" and d=6, s=3 reads
  // "DomSaidaturnodois". Monday is index 0, one less than QDate::dayOfWeek gives.
  for (size_t d = 0; d < 7; ++d)
    for (size_t s = 0; s < 4; ++s)
      f.Agenda[d][s] = hora(q.FieldByName(QString::fromLatin1(dias[d]) + QString::fromLatin1(colunasSlot[s])));
  return f;
}

QStringList TPontoDados::Motivos() {
  TConsulta q(&m_c);
  q.SetSQL(QStringLiteral("select descricao from pontooco order by descricao"));
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

std::optional<TDiaPonto> TPontoDados::Dia(const QString& usuario, const QDate& data) {
  TConsulta q(&m_c);
  q.SetSQL(QStringLiteral("select * from ponto where usuario=:u and data=:d limit 1"));
  q.ParamByName(QStringLiteral("u")) = usuario;
  q.ParamByName(QStringLiteral("d")) = data;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return lerDia(q);
}

// Both ends are included. A day without a row is simply absent from the result, and an inverted
// period gives an empty one.
std::vector<TDiaPonto> TPontoDados::Periodo(const QString& usuario, const QDate& inicio, const QDate& fim) {
  TConsulta q(&m_c);
  q.SetSQL(QStringLiteral("select * from ponto where usuario=:u and data>=:i and data<=:f order by data"));
  q.ParamByName(QStringLiteral("u")) = usuario;
  q.ParamByName(QStringLiteral("i")) = inicio;
  q.ParamByName(QStringLiteral("f")) = fim;
  q.Open();
  std::vector<TDiaPonto> r;
  for (; !q.Eof(); q.Next()) r.push_back(lerDia(q));
  return r;
}

int TPontoDados::MontarDias(const QString& usuario, const QDate& inicio, const QDate& fim, const QDate& hoje) {
  // Today's row having a plan is taken as the sign that the days are already set up, so nothing is
  // written, whatever the period asked for.
  if (const auto hojeRow = Dia(usuario, hoje); hojeRow && hojeRow->TemPrevisto()) return 0;
  const std::optional<TFuncionarioPonto> funcionario = Funcionario(usuario);
  // An unknown employee, or one who does not register, still gets rows, but without planned times.
  const bool agenda = funcionario && funcionario->Registra();
  return RepetirEscrita([&](EscritaRede& e) {
    // The counter and the date start inside the lambda, so a repeated run begins again at `inicio`
    // with zero created.
    int criados = 0;
    QDate d = inicio;
    // The test comes after the body, so `inicio` is handled even when `fim` is earlier. From the
    // 1st to the 3rd the body runs three times.
    do {
      TConsulta inserir(&e.Conexao());
      if (agenda) {
        // A slot without a schedule is stored as 00:00 rather than NULL; left NULL, a day off
        // would keep matching semPrevistas as if it had never been planned.
        std::array<QString, 4> previstos = funcionario->AgendaDo(d);
        for (QString& p : previstos)
          if (p.isEmpty()) p = QStringLiteral("00:00");
        inserir.SetSQL(QStringLiteral("insert ignore into ponto (usuario,data,%1) values (:u,:d,:p0,:p1,:p2,:p3)")
                           .arg(listaPrevistas()));
        for (int s = 0; s < 4; ++s) inserir.ParamByName(QStringLiteral("p%1").arg(s)) = horaSql(previstos[size_t(s)]);
        inserir.ParamByName(QStringLiteral("u")) = usuario;
        inserir.ParamByName(QStringLiteral("d")) = d;
        // The day's key refuses a second row: a row that was there counts 0.
        if (e.Executar(inserir) == 1) ++criados;
        // A row that had no planned time gets them, keeping what it holds.
        TConsulta prever(&e.Conexao());
        // Comes after the insert on purpose: a row just inserted already has its plan and does not
        // match, so this reaches only rows that existed before. They are not added to the count.
        prever.SetSQL(QStringLiteral("update ponto set entradaprevistaturnoum=:p0,saidaprevistaturnoum=:p1,"
                                     "entradaprevistaturnodois=:p2,saidaprevistaturnodois=:p3 where usuario=:u and "
                                     "data=:d and ") +
                      semPrevistas());
        for (int s = 0; s < 4; ++s) prever.ParamByName(QStringLiteral("p%1").arg(s)) = horaSql(previstos[size_t(s)]);
        prever.ParamByName(QStringLiteral("u")) = usuario;
        prever.ParamByName(QStringLiteral("d")) = d;
        e.Executar(prever);
      } else {
        inserir.SetSQL(QStringLiteral("insert ignore into ponto (usuario,data) values (:u,:d)"));
        inserir.ParamByName(QStringLiteral("u")) = usuario;
        inserir.ParamByName(QStringLiteral("d")) = d;
        if (e.Executar(inserir) == 1) ++criados;
      }
      d = d.addDays(1);
    } while (d <= fim);
    return criados;
  });
}

// `slot` runs from 0 to 3 and picks the column from kColunasBatida. The "is null" test sits in the
// update itself, so when two terminals send the same slot the first one wins and the other gets
// false, with the stored punch unchanged. An unknown recno gives false too.
bool TPontoDados::GravarBatida(qint64 recno, int slot, const QString& hora) {
  return RepetirEscrita([&](EscritaRede& e) {
    TConsulta c(&e.Conexao());
    const QString coluna = QString::fromLatin1(kColunasBatida[size_t(slot)]);
    c.SetSQL(QStringLiteral("update ponto set %1=:h where recno=:r and %1 is null").arg(coluna));
    c.ParamByName(QStringLiteral("h")) = horaSql(hora);
    c.ParamByName(QStringLiteral("r")) = recno;
    return e.Executar(c) == 1;
  });
}

// Unlike MontarDias, this replaces whatever plan the row has, and an empty time clears its column
// to NULL.
void TPontoDados::GravarPrevistos(qint64 recno, const std::array<QString, 4>& previstos) {
  RepetirEscrita([&](EscritaRede& e) {
    TConsulta c(&e.Conexao());
    c.SetSQL(QStringLiteral("update ponto set entradaprevistaturnoum=:p0,saidaprevistaturnoum=:p1,"
                            "entradaprevistaturnodois=:p2,saidaprevistaturnodois=:p3 where recno=:r"));
    for (int s = 0; s < 4; ++s) c.ParamByName(QStringLiteral("p%1").arg(s)) = horaSql(previstos[size_t(s)]);
    c.ParamByName(QStringLiteral("r")) = recno;
    e.Executar(c);
  });
}

// Corrections are stored beside the punches, which this update does not touch. All four are
// written each time, so `dia` should hold the row's current corrections: one left empty is
// cleared.
void TPontoDados::GravarCorrecao(const TDiaPonto& dia, const QString& usuarioLogado) {
  RepetirEscrita([&](EscritaRede& e) {
    TConsulta c(&e.Conexao());
    c.SetSQL(QStringLiteral("update ponto set correcaoentradaturnoum=:c0,correcaosaidaturnoum=:c1,"
                            "correcaoentradaturnodois=:c2,correcaosaidaturnodois=:c3,motivo=:m,ocorrencia=:o,"
                            "usuarioocorrencia=:u where recno=:r"));
    for (int s = 0; s < 4; ++s) c.ParamByName(QStringLiteral("c%1").arg(s)) = horaSql(dia.Correcao[size_t(s)]);
    c.ParamByName(QStringLiteral("m")) = dia.Motivo.trimmed();
    c.ParamByName(QStringLiteral("o")) = dia.Ocorrencia;
    // Only the column takes the name cut to 15 characters; the log command below gets it whole.
    c.ParamByName(QStringLiteral("u")) = usuarioLogado.left(15);
    c.ParamByName(QStringLiteral("r")) = dia.Recno;
    e.Executar(c);
    // The log entry goes through the same EscritaRede as the correction, so both belong to one
    // write. An empty command means there is nothing to log.
    const QString log = NucleoDados->ComandoLog(QStringLiteral("Ponto Ocorrência"),
                                                QStringLiteral("Funcionário = ") + dia.Usuario, usuarioLogado);
    if (!log.isEmpty()) e.Executar(log);
  });
}
