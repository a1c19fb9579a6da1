/*
 * Runs the organizer's reads and two of its writes as SQL text. The class methods work on the
 * connection given at construction, most of them through two private helpers: one collects a
 * single column, the other binds one value and tells whether a row came. A name or number that
 * isn't found gives an empty, zero or absent result, not an error. The two free functions write:
 * one marks an entry as seen, either as part of a write already open or alone with its own retry
 * loop, and the other inserts an activity and its entries inside one retried write.
 */
#include "crm/dados/atividades_dados.h"

#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_texto.h"

namespace {

// The value of a date-time column; none for null and zero dates.
QDateTime momentoAtividade(const TConsulta& q, const char* coluna) {
  // A column the result doesn't have reads as no moment, the same as a null one.
  const std::optional<TCampo> c = q.FindField(QLatin1String(coluna));
  if (!c || c->IsNull()) return {};
  const QDateTime v = c->AsDateTime();
  // The year test also drops dates that Qt accepts as valid but that lie in year 1 or before:
  // 0001-12-31 gives none, 0002-01-01 is kept.
  return v.isValid() && v.date().year() > 1 ? v : QDateTime();
}

// Text of a column, empty when the result has no such column, so one reading routine serves both
// activity tables.
QString textoAtividade(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QLatin1String(coluna));
  return c ? c->AsString() : QString();
}

}  // namespace

// Takes no values, so the statement must be complete as given; the first column of each row is
// kept in the server's order.
QStringList TAtividadesDados::coluna(const QString& sql) {
  TConsulta q(&m_conexao);
  q.SetSQL(sql);
  q.Open();
  QStringList r;
  for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

// Leaves `q` open on its first row, so a caller that got true reads the fields at once. A reused
// query loses its earlier result here.
bool TAtividadesDados::abrir(TConsulta& q, const QString& sql, const QVariant& valor) {
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("v")) = valor;
  q.Open();
  return !q.Eof();
}

std::vector<RegrasOrganizador::TUsuario> TAtividadesDados::Usuarios() {
  TConsulta q(&m_conexao);
  // A row with a null nickname drops out too, since a `not like` on null isn't true in SQL. A
  // dismissal date of zero counts like a null one: still active.
  q.SetSQL(QStringLiteral("select apelido,feriasinicio,feriasfim,setor from vendedor where apelido not like "
                          "'KELVAR%' and (demissao is null or demissao=0) and (direitosenha is not null)"));
  q.Open();
  std::vector<RegrasOrganizador::TUsuario> r;
  // The sector is selected last but handed over second, hence the field order 0, 3, 1, 2.
  for (q.First(); !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsString(), q.Fields(3).AsString(), q.Fields(1).AsDate(), q.Fields(2).AsDate()});
  return r;
}

QStringList TAtividadesDados::NomesAtividades() {
  return coluna(QStringLiteral("select nomeatividade from icatividade"));
}

QStringList TAtividadesDados::Assuntos() { return coluna(QStringLiteral("select assunto from assunto")); }

QStringList TAtividadesDados::Prioridades() {
  return coluna(QStringLiteral("select distinct prioridade from priori where prioridade is not null order by prioridade"));
}

QStringList TAtividadesDados::Sistemas() {
  return coluna(QStringLiteral("select NomeResumido from versao order by NomeResumido"));
}

// An unknown name gives 0 as well, so the caller can't tell it from an activity with a term of
// zero days.
int TAtividadesDados::PrazoDaAtividade(const QString& nome) {
  TConsulta q(&m_conexao);
  return abrir(q, QStringLiteral("select prazo from icatividade where NomeAtividade=:v limit 1"), nome)
             ? int(q.Fields(0).AsInteger())
             : 0;
}

QString TAtividadesDados::SetorDoUsuario(const QString& apelido) {
  TConsulta q(&m_conexao);
  return abrir(q, QStringLiteral("select setor from vendedor where apelido=:v limit 1"), apelido)
             ? q.Fields(0).AsString().trimmed()
             : QString();
}

// One query per sector, in the order given: a sector listed twice brings its users twice. The
// nickname filter of `Usuarios` isn't applied here.
QStringList TAtividadesDados::ApelidosDosSetores(const QStringList& setores) {
  QStringList r;
  TConsulta q(&m_conexao);
  for (const QString& s : setores) {
    // The result of `abrir` can be ignored because the loop below tests for the end itself; a
    // sector without users adds nothing.
    abrir(q,
          QStringLiteral("select apelido from vendedor where setor=:v and (demissao is null or demissao=0) and "
                         "(direitosenha is not null)"),
          s);
    for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  }
  return r;
}

OrigemCliente TAtividadesDados::ProcurarCliente(const QString& nome) {
  static const struct {
    const char* tabela;
    OrigemCliente origem;
  } kOrigensCliente[] = {{"cliente", OrigemCliente::Cliente},
                         {"clipot", OrigemCliente::ClientePotencial},
                         {"revenda", OrigemCliente::Revenda},
                         {"fornec", OrigemCliente::Fornecedor}};
  // The order of the table decides and the first hit ends the search: a name held by both `clipot`
  // and `fornec` gives ClientePotencial after two queries.
  for (const auto& o : kOrigensCliente) {
    TConsulta q(&m_conexao);
    // A table name can't be bound as a value, so it is put into the text, from the constant table
    // above.
    if (abrir(q, QStringLiteral("select 1 from %1 where Fantasia=:v limit 1").arg(QLatin1String(o.tabela)), nome))
      return o.origem;
  }
  return OrigemCliente::Nenhuma;
}

std::optional<TClienteAtividade> TAtividadesDados::Cliente(const QString& fantasia) {
  TConsulta q(&m_conexao);
  if (!abrir(q, QStringLiteral("select apelido,fonecomercial,historico from cliente where fantasia=:v limit 1"),
             fantasia))
    return std::nullopt;
  return TClienteAtividade{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()};
}

bool TAtividadesDados::TemAtividadeAberta(const QString& cliente) {
  TConsulta q(&m_conexao);
  // Looks in `atendcli` alone: an activity moved to `concluid` doesn't count, but one still in
  // `atendcli` with `fim` filled does.
  return abrir(q, QStringLiteral("select 1 from atendcli where cliente=:v limit 1"), cliente);
}

std::optional<QString> TAtividadesDados::PerfilDoCliente(const QString& cliente) {
  TConsulta q(&m_conexao);
  // Rows with a blank profile are passed over, so one filled row is enough. With several, no order
  // is set and the server picks which one comes.
  if (!abrir(q, QStringLiteral("select perfil from clicont where perfil<>'' and perfil is not null and cliente=:v "
                               "limit 1"),
             cliente))
    return std::nullopt;
  return q.Fields(0).AsString();
}

std::optional<TAtividade> TAtividadesDados::Atividade(const RegrasOrganizador::TTabelas& tabelas,
                                                      const QString& numero) {
  TConsulta q(&m_conexao);
  if (!abrir(q, QStringLiteral("select * from %1 where numero=:v limit 1").arg(tabelas.Atividade), numero))
    return std::nullopt;
  TAtividade a;
  // `recno`, `Total` and `cobradokelvar` are read by FieldByName, without the tolerance for a
  // missing column that the text and moment helpers give.
  a.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  const auto t = [&q](const char* c) { return textoAtividade(q, c); };
  a.Numero = t("Numero");
  a.Empresa = t("Empresa");
  a.Setor = t("Setor");
  a.Privado = t("Privado");
  a.Atendente = t("Atendente");
  a.Cliente = t("Cliente");
  a.Contato = t("Contato");
  a.Sistema = t("Sistema");
  a.Versao = t("Versao");
  a.Assunto = t("Assunto");
  a.Perfil = t("perfil");
  a.Prioridade = t("Prioridade");
  a.Responsavel = t("Responsavel");
  a.ResumoProblema = t("ResumoProblema");
  a.Problema = t("Problema");
  a.Situacao = t("Situacao");
  a.Objeto = t("Objeto");
  a.Solucao = t("Solucao");
  const auto m = [&q](const char* c) { return momentoAtividade(q, c); };
  a.Inicio = m("Inicio");
  a.PrazoConclusao = m("PrazoConclusao");
  a.PrevisaoConclusao = m("PrevisaoConclusao");
  a.Fim = m("Fim");
  a.RetornoCliente = m("RetornoCliente");
  a.Alerta = m("Alerta");
  a.Total = q.FieldByName(QStringLiteral("Total")).AsFloat();
  a.Avisos = int(q.FieldByName(QStringLiteral("cobradokelvar")).AsInteger());
  return a;
}

std::vector<TAndamento> TAtividadesDados::Andamentos(const RegrasOrganizador::TTabelas& tabelas,
                                                     const QString& numero, const QString& ordem) {
  TConsulta q(&m_conexao);
  // Both the table and the order column go in as text. `recno` settles ties, so two entries of the
  // same moment keep a fixed order between readings.
  abrir(q,
        QStringLiteral("select recno,atendente,inicio,lido,ciente,fim,prazo,alerta,andamento from %1 where "
                       "Numero=:v order by %2,recno")
            .arg(tabelas.Andamento, ordem),
        numero);
  std::vector<TAndamento> r;
  for (q.First(); !q.Eof(); q.Next()) {
    TAndamento e;
    e.Recno = q.Fields(0).AsInteger();
    e.Atendente = q.Fields(1).AsString();
    // The moments are looked up by name: one dropped from the select would silently read as none,
    // and the positions 0, 1 and 8 used here would have to be checked again.
    e.Inicio = momentoAtividade(q, "inicio");
    e.Lido = momentoAtividade(q, "lido");
    e.Ciente = momentoAtividade(q, "ciente");
    e.Fim = momentoAtividade(q, "fim");
    e.Prazo = momentoAtividade(q, "prazo");
    e.Alerta = momentoAtividade(q, "alerta");
    e.Andamento = q.Fields(8).AsString();
    r.push_back(std::move(e));
  }
  return r;
}

bool MarcarVisto(const RegrasOrganizador::TTabelas& tabelas, qint64 recno, const QString& apelido,
                 const QDateTime& agora, const QString& agoraTexto) {
  // Appended in the statement itself: what another station wrote into the
  // entry meanwhile stays, and only the first look marks it.
  const auto marca = [&](TConexao& c) {
    // Builds the finished statement without running it, because the same text is both executed and
    // queued for replication.
    TConsulta q(&c);
    // Line breaks and outer blanks are removed just for the test: an entry holding two line breaks
    // becomes the seen line alone, while "abc" becomes "abc", a line break and the seen line. The
    // coalesce makes a null entry count as blank.
    q.SetSQL(QStringLiteral("update %1 set Lido=:agora, Andamento=if(trim(replace(replace(coalesce(Andamento,''),"
                            "'\\r',''),'\\n',''))='',:linha,concat(Andamento,'\\r\\n',:linha)) where recno=:r and "
                            "Lido is null")
                 .arg(tabelas.Andamento));
    q.ParamByName(QStringLiteral("agora")) = agora;
    q.ParamByName(QStringLiteral("linha")) = RegrasOrganizador::LinhaVisto(apelido, agoraTexto);
    q.ParamByName(QStringLiteral("r")) = recno;
    return q.TextoFinal();
  };
  // Inside an open write (or a transaction) the mark is one of its statements.
  TConexao& c = NucleoDados->VarnelRede;
  if (EscritaRede::Atual() || c.EmTransacao())
    return RepetirEscrita([&](EscritaRede& escrita) { return escrita.Executar(marca(escrita.Conexao())) == 1; });
  // Alone it is one statement, a transaction by itself: no transaction is
  // opened and committed around it. A conflict runs it again by itself;
  // once it ran, it is queued for replication.
  const QString sql = marca(c);
  // The text was built once before the loop, so a repeated attempt writes the same moment. The
  // loop ends by returning or by rethrowing.
  for (int tentativa = 1;; ++tentativa) {
    try {
      const quint64 marcadas = c.Executar(sql);
      // Zero rows means the entry was already seen or is gone; nothing changed, so nothing is
      // queued.
      if (marcadas > 0) EscritaRede::EnfileirarConfirmados({sql});
      return marcadas == 1;
    } catch (ErroBanco& erro) {
      // Logged before the decision to retry, so conflicts that a later attempt overcomes also
      // leave an event.
      NucleoDados->RegistrarEvento(QStringLiteral("Executa Sql Rede"), sql + QStringLiteral("\r\n") + erro.Mensagem);
      if (!RepetirAposConflito(erro, tentativa)) throw;
    }
  }
}

QString GravarNovaAtividade(const TNovaAtividade& n, const std::function<QString()>& proximoNumero) {
  // The whole body runs again after a conflict, so the number is taken inside it and the caller
  // gets the one from the run that succeeded.
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConexao& c = escrita.Conexao();
    const QString numero = proximoNumero();
    const QVariant prazo = n.Prazo.isValid() ? QVariant(n.Prazo) : QVariant();
    TConsulta a(&c);
    // The forecast starts equal to the opening moment, as `:agora` fills both columns, and
    // `cobradokelvar` starts at 1.
    a.SetSQL(QStringLiteral(
        "insert into atendcli (Numero,setor,Empresa,Privado,Atendente,cliente,contato,sistema,assunto,perfil,versao,"
        "prioridade,responsavel,resumoproblema,problema,situacao,Objeto,Inicio,PrazoConclusao,Previsaoconclusao,"
        "cobradokelvar,total) values (:numero,:setor,:empresa,:privado,:atendente,:cliente,:contato,:sistema,"
        ":assunto,:perfil,:versao,:prioridade,:responsavel,:resumo,:problema,:situacao,:objeto,:agora,:prazo,:agora,"
        "1,:total)"));
    const auto p = [&a](const char* nome, const QVariant& valor) { a.ParamByName(QLatin1String(nome)) = valor; };
    p("numero", numero);
    p("setor", n.SetorResponsavel);
    p("empresa", n.SetorCriador);
    p("privado", n.Privado ? QStringLiteral("T") : QStringLiteral("F"));
    p("atendente", n.Criador);
    p("cliente", n.Cliente);
    p("contato", n.Contato.left(40));
    p("sistema", n.Sistema);
    p("assunto", n.Assunto);
    p("perfil", n.Perfil);
    p("versao", n.Versao);
    p("prioridade", n.Prioridade);
    p("responsavel", n.Responsavel);
    p("resumo", n.Atividade);
    p("problema", RotinasTexto::RetirarCaracteresSql(n.Descricao.trimmed()));
    p("situacao", n.Situacao);
    p("objeto", n.Documento);
    p("agora", n.Agora);
    p("prazo", prazo);
    p("total", n.Total);
    escrita.Executar(a);

    // Shared by all the entries below; it starts with `kNl` even when the observation is empty.
    const QString observacao = kNl + RotinasTexto::RetirarCaracteresSql(n.Observacao.trimmed());
    TConsulta e(&c);
    // The creator's own entry: seen, acknowledged and concluded at once.
    e.SetSQL(QStringLiteral("insert into andamat (Atendente,Inicio,Lido,ciente,Fim,prazo,Andamento,Numero) values "
                            "(:atendente,:agora,:agora,:agora,:agora,:prazo,:andamento,:numero)"));
    e.ParamByName(QStringLiteral("atendente")) = n.Criador;
    e.ParamByName(QStringLiteral("agora")) = n.Agora;
    e.ParamByName(QStringLiteral("prazo")) = prazo;
    e.ParamByName(QStringLiteral("andamento")) = QStringLiteral("<- Criador -> ") + observacao;
    e.ParamByName(QStringLiteral("numero")) = numero;
    escrita.Executar(e);
    // The responsible's and the followers' entries: unseen and open.
    TConsulta s(&c);
    // One statement serves the responsible and the followers: moment, deadline and number are
    // bound once, and `entrada` changes the addressee and the text before each run.
    s.SetSQL(QStringLiteral("insert into andamat (Atendente,Inicio,prazo,Andamento,Numero) values (:atendente,:agora,"
                            ":prazo,:andamento,:numero)"));
    s.ParamByName(QStringLiteral("agora")) = n.Agora;
    // The creator's entry above takes the deadline regardless of this option; the open entries get
    // it only when the option is on.
    s.ParamByName(QStringLiteral("prazo")) = n.ReplicarPrazo ? prazo : QVariant();
    s.ParamByName(QStringLiteral("numero")) = numero;
    const auto entrada = [&](const QString& para, const char* marca) {
      s.ParamByName(QStringLiteral("atendente")) = para;
      // The marker is a plain byte literal and may hold accents, so it must be read as UTF-8.
      s.ParamByName(QStringLiteral("andamento")) = QString::fromUtf8(marca) + observacao;
      escrita.Executar(s);
    };
    entrada(n.Responsavel, "<- Responsável Atenção -> ");
    // With three followers the activity gets five entries: creator, responsible and three.
    // Repeated names aren't filtered, so a name given twice gets two.
    for (const QString& seguidor : n.Seguidores) entrada(seguidor, "<- Acompanhe -> ");
    return numero;
  });
}
