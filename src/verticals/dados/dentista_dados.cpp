#include "verticals/dados/dentista_dados.h"

#include <QHash>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "verticals/dados/gravacao_registro.h"

using namespace AgendaDentista;

namespace {

// The date columns, shown and typed as dd/mm/yyyy.
bool dentistaColunaData(const QString& c) { return c == QLatin1String("Nascimento") || c == QLatin1String("Demissao"); }

QVariant dentistaValorGeral(const QString& coluna, const QString& texto) {
  if (dentistaColunaData(coluna)) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(d) : QVariant();
  }
  if (coluna == QLatin1String("Comissao")) {
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
  }
  return texto;
}

QVariant dentistaValorHorario(const TTurno& turno, int parte) {
  switch (parte) {
    case 0: return turno.Inicio > 0 ? QVariant(HoraDoTurno(turno.Inicio) + QStringLiteral(":00")) : QVariant();
    case 1: return turno.Fim > 0 ? QVariant(HoraDoTurno(turno.Fim) + QStringLiteral(":00")) : QVariant();
    case 2: return turno.Intervalo;
    default: return turno.Cadeiras;
  }
}

int dentistaMinutos(const TCampo& c) {
  if (c.IsNull()) return 0;
  const QString t = c.AsString();
  return t.left(2).toInt() * 60 + t.mid(3, 2).toInt();
}

}  // namespace

const QStringList& TDentistasDados::ColunasGerais() {
  static const QStringList c{
      QStringLiteral("Nome"),                QStringLiteral("CRO"),               QStringLiteral("Especialidade"),
      QStringLiteral("Identidade"),          QStringLiteral("Cpf"),               QStringLiteral("email"),
      QStringLiteral("Nascimento"),          QStringLiteral("ResidencialEndereco"), QStringLiteral("ResidencialBairro"),
      QStringLiteral("ResidencialCidade"),   QStringLiteral("ResidencialUf"),     QStringLiteral("ResidencialCep"),
      QStringLiteral("ResidencialTelefone"), QStringLiteral("ComercialEndereco"), QStringLiteral("ComercialBairro"),
      QStringLiteral("ComercialCidade"),     QStringLiteral("ComercialUf"),       QStringLiteral("ComercialCep"),
      QStringLiteral("ComercialTelefone"),   QStringLiteral("ComercialFax"),      QStringLiteral("Comissao"),
      QStringLiteral("Demissao")};
  return c;
}

QStringList TDentistasDados::TabelasRenomeadas(const QString& antigo, const QString& novo) {
  if (antigo.isEmpty() || antigo == novo) return {};
  return QStringList{QStringLiteral("radiog"), QStringLiteral("radiogdt")} + TabelasAgenda();
}

std::vector<TDentista> TDentistasDados::Listar() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select * from dentista order by nome"));
  q.Open();
  std::vector<TDentista> r;
  const QStringList& horario = ColunasHorario();
  for (; !q.Eof(); q.Next()) {
    TDentista d;
    d.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    for (const QString& c : ColunasGerais()) {
      const TCampo f = q.FieldByName(c);
      if (dentistaColunaData(c))
        d.Campos[c] = f.IsNull() ? QString() : f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
      else if (c == QLatin1String("Comissao"))
        d.Campos[c] = QString::number(f.AsFloat(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
      else
        d.Campos[c] = f.AsString();
    }
    for (int i = 0; i < horario.size(); i += 4) {
      TTurno& t = d.Semana[size_t(i / 12)][size_t(i / 4 % 3)];
      t.Inicio = dentistaMinutos(q.FieldByName(horario[i]));
      t.Fim = dentistaMinutos(q.FieldByName(horario[i + 1]));
      t.Intervalo = int(q.FieldByName(horario[i + 2]).AsInteger());
      t.Cadeiras = int(q.FieldByName(horario[i + 3]).AsInteger());
    }
    r.push_back(std::move(d));
  }
  return r;
}

bool TDentistasDados::EspecialidadeExiste(const QString& descricao) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno from espdente where descricao=:d limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = descricao;
  q.Open();
  return !q.IsEmpty();
}

std::vector<std::pair<QString, QVariant>> TDentistasDados::Colunas(const TDentista& d) {
  std::vector<std::pair<QString, QVariant>> campos;
  for (const QString& col : ColunasGerais()) campos.emplace_back(col, dentistaValorGeral(col, d.Campos.value(col)));
  const QStringList& horario = ColunasHorario();
  for (int i = 0; i < horario.size(); ++i)
    campos.emplace_back(horario[i], dentistaValorHorario(d.Semana[size_t(i / 12)][size_t(i / 4 % 3)], i % 4));
  return campos;
}

qint64 TDentistasDados::Gravar(const TDentista& d, const QString& nomeAntigo,
                               const std::function<void(const QString&)>& aviso,
                               std::vector<std::pair<QString, QVariant>>* lidos) {
  const QStringList renomear = d.Recno ? TabelasRenomeadas(nomeAntigo, d.Nome()) : QStringList();
  const qint64 recno = RepetirEscrita([&](EscritaRede& e) {
    const qint64 recno = GravarRegistro(e, QStringLiteral("dentista"), Colunas(d), d.Recno, d.Recno ? lidos : nullptr);
    if (d.Recno == 0) return recno;
    if (!renomear.isEmpty() && aviso) aviso(QStringLiteral("Alterando Nome do Dentistas nos Agendamentos, Aguarde..."));
    for (const QString& tabela : renomear) {
      TConsulta r(&e.Conexao());
      r.SetSQL(QStringLiteral("update ") + tabela + QStringLiteral(" set Dentista=:novo where Dentista=:antigo"));
      r.ParamByName(QStringLiteral("novo")) = d.Nome();
      r.ParamByName(QStringLiteral("antigo")) = nomeAntigo;
      e.Executar(r);
    }
    return d.Recno;
  });
  if (!renomear.isEmpty() && aviso) aviso(QString());
  return recno;
}

bool TDentistasDados::Excluir(qint64 recno) {
  return RepetirEscrita([&](EscritaRede& e) {
    QStringList semAgenda;
    for (const QString& t : TabelasAgenda())
      semAgenda << QStringLiteral("not exists (select 1 from ") + t + QStringLiteral(" a where a.Dentista=d.Nome)");
    TConsulta c(&e.Conexao());
    c.SetSQL(QStringLiteral("delete d from dentista d where d.recno=:r and ") + semAgenda.join(QStringLiteral(" and ")));
    c.ParamByName(QStringLiteral("r")) = recno;
    if (e.Executar(c) > 0) return true;
    // Nothing deleted: already gone, or the agenda names the dentist.
    TConsulta existe(&e.Conexao());
    existe.SetSQL(QStringLiteral("select recno from dentista where recno=:r"));
    existe.ParamByName(QStringLiteral("r")) = recno;
    existe.Open();
    return existe.IsEmpty();
  });
}

std::vector<TLinhaAgenda> TDentistasDados::Agenda(int dia, const QString& dentista) {
  std::vector<TLinhaAgenda> r;
  const QString tabela = TabelaDia(dia);
  if (tabela.isEmpty()) return r;
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno,data,paciente,quemgerou,datahoragerou from ") + tabela +
           QStringLiteral(" where Dentista=:d order by data,recno"));
  q.ParamByName(QStringLiteral("d")) = dentista;
  q.Open();
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsDateTime(), q.Fields(4).AsDateTime(), q.Fields(2).AsString(),
                 q.Fields(3).AsString()});
  return r;
}

void TDentistasDados::ExcluirAgenda(int dia, qint64 recno) {
  const QString tabela = TabelaDia(dia);
  if (tabela.isEmpty()) return;
  RepetirEscrita([&](EscritaRede& e) {
    TConsulta c(&e.Conexao());
    c.SetSQL(QStringLiteral("delete from ") + tabela + QStringLiteral(" where recno=:r"));
    c.ParamByName(QStringLiteral("r")) = recno;
    e.Executar(c);
  });
}

TResultadoGeracao TDentistasDados::Gerar(const QString& dentista, const TSemana& semana, const QDate& inicio,
                                         const QDate& fim, const QString& usuario, const QDateTime& agora,
                                         const std::function<void(const QDate&)>& dia) {
  return RepetirEscrita([&](EscritaRede& e) {
    TResultadoGeracao r;
    // The dentist's row held until the commit: another station generating
    // the same dentist waits here and then counts what this one created.
    TConsulta trava(&e.Conexao());
    trava.SetSQL(QStringLiteral("select recno from dentista where nome=:d for update"));
    trava.ParamByName(QStringLiteral("d")) = dentista;
    trava.Open();
    for (const QString& t : TabelasAgenda()) {
      TConsulta c(&e.Conexao());
      c.SetSQL(QStringLiteral("delete from ") + t +
               QStringLiteral(" where Dentista=:d and (Paciente='' or Paciente is null) and Data>=:i and Data<=:f"));
      c.ParamByName(QStringLiteral("d")) = dentista;
      c.ParamByName(QStringLiteral("i")) = QDateTime(inicio, QTime(0, 0, 1));
      c.ParamByName(QStringLiteral("f")) = QDateTime(fim, QTime(23, 59, 59));
      r.Excluidas += int(e.Executar(c));
    }
    // The rows each start already has in the period (booked ones too), one
    // read of every table with a turn: the dentist's row held, nobody else
    // adds to them now.
    std::array<QHash<QDateTime, int>, kDias> existentes;
    std::array<bool, kDias> temTurno{};
    QStringList contagens;
    for (int d = 0; d < kDias; ++d) {
      for (const TTurno& turno : semana[size_t(d)]) temTurno[size_t(d)] = temTurno[size_t(d)] || !Inicios(turno).empty();
      if (temTurno[size_t(d)])
        contagens << QStringLiteral("select %1,Data,count(recno) from %2 where Dentista=:d and Data>=:i and Data<=:f "
                                    "group by Data")
                         .arg(d)
                         .arg(TabelaDia(d));
    }
    if (!contagens.isEmpty()) {
      TConsulta q(&e.Conexao());
      q.SetSQL(contagens.join(QStringLiteral(" union all ")));
      q.ParamByName(QStringLiteral("d")) = dentista;
      q.ParamByName(QStringLiteral("i")) = QDateTime(inicio, QTime(0, 0));
      q.ParamByName(QStringLiteral("f")) = QDateTime(fim, QTime(23, 59, 59));
      q.Open();
      for (; !q.Eof(); q.Next())
        existentes[size_t(q.Fields(0).AsInteger())][q.Fields(1).AsDateTime()] = int(q.Fields(2).AsInteger());
    }
    // Each weekday table's missing rows of the period, day by day, in one
    // statement (or a few, each well under the server's packet limit).
    const QString dentistaSql = LiteralSql(dentista), usuarioSql = LiteralSql(usuario), agoraSql = LiteralSql(agora);
    std::array<QString, kDias> linhas;
    const auto gravar = [&](int d) {
      if (linhas[size_t(d)].isEmpty()) return;
      r.Criadas += int(e.Executar(QStringLiteral("insert into ") + TabelaDia(d) +
                                  QStringLiteral(" (dentista,data,datahoraconfirmado,quemgerou,datahoragerou) values ") +
                                  linhas[size_t(d)]));
      linhas[size_t(d)].clear();
    };
    for (QDate data = inicio; data.isValid() && data <= fim; data = data.addDays(1)) {
      if (dia) dia(data);
      const int d = DiaDaData(data);
      QString& l = linhas[size_t(d)];
      for (const TTurno& turno : semana[size_t(d)])
        for (const int minutos : Inicios(turno)) {
          const QDateTime vaga(data, QTime(minutos / 60, minutos % 60));
          const QString vagaSql = LiteralSql(vaga);
          for (int faltam = turno.Cadeiras - existentes[size_t(d)].value(vaga); faltam > 0; --faltam) {
            if (!l.isEmpty()) l += QLatin1Char(',');
            l += QLatin1Char('(') + dentistaSql + QLatin1Char(',') + vagaSql + QStringLiteral(",null,") + usuarioSql +
                 QLatin1Char(',') + agoraSql + QLatin1Char(')');
          }
        }
      if (l.size() >= 512 * 1024) gravar(d);
    }
    for (int d = 0; d < kDias; ++d) gravar(d);
    return r;
  });
}
