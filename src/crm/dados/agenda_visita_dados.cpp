/*
 * Reads and writes the appointments of the table `agenda`: the weekly board, single visits, a
 * client's or a seller's list, and the booking, change, confirmation and removal of a visit.
 * `datafim` carries the state: while it is null the visit is open, and `Alterar` and `Confirmar`
 * touch just such rows. A visit's document may be the number of an activity in `atendcli`, which
 * booking finds or creates and which later changes keep in step. The writing methods do all their
 * steps inside one `RepetirEscrita`, so the slot check, the appointment and its activity go
 * through the same write.
 */
#include "crm/dados/agenda_visita_dados.h"

#include "crm/dados/consultas_crm.h"
#include "crm/regras/agenda_visita.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/texto_like.h"

namespace {

using ValoresAgenda = ConsultasCrm::TValores;

// A missing column, a null and a date of year 1 or before all come back as an invalid QDateTime,
// so callers need just `isValid()` to know whether there is a moment.
QDateTime momentoAgenda(const TConsulta& q, const QString& coluna) {
  const std::optional<TCampo> c = q.FindField(coluna);
  if (!c || c->IsNull()) return {};
  const QDateTime v = c->AsDateTime();
  return v.isValid() && v.date().year() > 1 ? v : QDateTime();
}

QString textoAgenda(const TConsulta& q, const QString& coluna) {
  const std::optional<TCampo> c = q.FindField(coluna);
  return c ? c->AsString() : QString();
}

// The query must stand on a row. Columns absent from the select give empty texts and invalid
// dates, and a null `valor` leaves the field's own default.
TVisita visitaDaLinha(const TConsulta& q) {
  TVisita v;
  v.Recno = textoAgenda(q, QStringLiteral("recno")).toLongLong();
  v.Vendedor = textoAgenda(q, QStringLiteral("vendedor"));
  v.Fantasia = textoAgenda(q, QStringLiteral("fantasia"));
  v.Documento = textoAgenda(q, QStringLiteral("vendagerada"));
  v.Contato = textoAgenda(q, QStringLiteral("contato"));
  v.Local = textoAgenda(q, QStringLiteral("local"));
  v.Observacao = textoAgenda(q, QStringLiteral("observacao"));
  v.Conclusao = textoAgenda(q, QStringLiteral("conclusao"));
  v.QuemMarcou = textoAgenda(q, QStringLiteral("quemmarcou"));
  v.QuemConfirmou = textoAgenda(q, QStringLiteral("quemconfirmou"));
  v.Inicio = momentoAgenda(q, QStringLiteral("datainicio"));
  v.Fim = momentoAgenda(q, QStringLiteral("datafim"));
  v.Marcou = momentoAgenda(q, QStringLiteral("datahoramarcou"));
  v.Confirmado = momentoAgenda(q, QStringLiteral("datahoraconfirmado"));
  if (const std::optional<TCampo> valor = q.FindField(QStringLiteral("valor")); valor && !valor->IsNull())
    v.Valor = valor->AsFloat();
  return v;
}

// Serves both `vendedor` and `revenda`, which carry the same two columns. Null counts as shown and
// as not dismissed, since a plain comparison with null would drop the row. Each half has its own
// parentheses because callers append further "and" terms.
const QString kVendedorAtivoAgenda = QStringLiteral("(exibiragendavisita<>'N' or exibiragendavisita is null) and "
                                      "(demissao='' or demissao is null)");

}  // namespace

// Gives the first column of each row, in the order of the query.
QStringList TAgendaVisitaDados::coluna(const QString& sql) {
  TConsulta q(&m_conexao);
  ConsultasCrm::Abrir(q, sql);
  QStringList r;
  for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

QStringList TAgendaVisitaDados::Funcionarios(bool medico) {
  return coluna(QStringLiteral("select nome from vendedor where ") + kVendedorAtivoAgenda +
                (medico ? QStringLiteral(" and tipo='medico'") : QString()) + QStringLiteral(" order by nome"));
}

QStringList TAgendaVisitaDados::Revendas() {
  return coluna(QStringLiteral("select fantasia from revenda where ") + kVendedorAtivoAgenda + QStringLiteral(" order by fantasia"));
}

// Unlike `Funcionarios`, this doesn't look at `exibiragendavisita`, so the sector of a seller
// hidden from the board is still listed. The test `setor<>''` drops null sectors as well as empty
// ones.
QStringList TAgendaVisitaDados::Setores(bool medico) {
  return coluna(QStringLiteral("select distinct setor from vendedor where (demissao='' or demissao is null)") +
                (medico ? QStringLiteral(" and tipo='medico'") : QString()) +
                QStringLiteral(" and setor<>'' order by setor"));
}

// Texts of blanks alone don't count, matching `condicaoFiltroAgenda`, which adds no condition for
// them. `MontarQuadro` relies on this to decide whether sellers without visits get a row.
bool TFiltroQuadro::Ativo() const {
  return !(Vendedor.trimmed().isEmpty() && Atividade.trimmed().isEmpty() && Cliente.trimmed().isEmpty() &&
           Bairro.trimmed().isEmpty() && Cidade.trimmed().isEmpty() && Situacao.trimmed().isEmpty()) ||
         SemVendedor || AgendadoDe.isValid() || AgendadoAte.isValid() || VisitadoDe.isValid() || VisitadoAte.isValid();
}

namespace {

// A typed text as a like pattern: its own % and _ taken literally.
QString padraoAgenda(const QString& texto, bool emQualquerParte) {
  // "Ana" becomes "Ana%", which matches the beginning, or "%Ana%" when it may stand anywhere in
  // the column.
  return (emQualquerParte ? QStringLiteral("%") : QString()) + EscaparLike(texto.trimmed()) + QLatin1Char('%');
}

// The filter's part of the appointments' condition, with its values.
QString condicaoFiltroAgenda(const TFiltroQuadro& f, ValoresAgenda& valores) {
  QString sql;
  // Adds the value and returns its condition together, or does neither for a blank text, so the
  // marks in the statement and the list of values stay in step. Each call needs a parameter name
  // of its own.
  const auto texto = [&](const QString& valor, const char* coluna, const char* nome, bool qualquerParte) {
    if (valor.trimmed().isEmpty()) return QString();
    valores.push_back({QLatin1String(nome), padraoAgenda(valor, qualquerParte)});
    return QStringLiteral(" and %1 like :%2").arg(QLatin1String(coluna), QLatin1String(nome));
  };
  // Seller and situation match from their beginning, the client's name anywhere.
  sql += texto(f.Vendedor, "vendedor", "fvendedor", false);
  sql += texto(f.Cliente, "fantasia", "fcliente", true);
  sql += texto(f.Situacao, "situacao", "fsituacao", false);
  if (f.SemVendedor) sql += QStringLiteral(" and (vendedor is null or vendedor='')");
  const auto momento = [&](const QDateTime& m, const char* condicao, const char* nome) {
    if (!m.isValid()) return;
    valores.push_back({QLatin1String(nome), m});
    sql += QLatin1String(condicao);
  };
  // Both ends of a range are included. The visited range tests `datafim`, so setting either of its
  // ends also leaves out the open visits, whose null never satisfies a comparison.
  momento(f.AgendadoDe, " and datainicio>=:fagendadode", "fagendadode");
  momento(f.AgendadoAte, " and datainicio<=:fagendadoate", "fagendadoate");
  momento(f.VisitadoDe, " and datafim>=:fvisitadode", "fvisitadode");
  momento(f.VisitadoAte, " and datafim<=:fvisitadoate", "fvisitadoate");
  // The client's own data: a customer or a potential client of that name.
  QString doCliente;
  // Kept apart from `sql` because these columns belong to the client tables. The fragment goes
  // into both halves of the union, where "1=1" lets it start with " and"; the same named
  // parameters serve both. All the conditions must hold for one and the same client row.
  doCliente += texto(f.Atividade, "atividade", "fatividade", false);
  doCliente += texto(f.Bairro, "bairro", "fbairro", false);
  doCliente += texto(f.Cidade, "cidade", "fcidade", false);
  if (!doCliente.isEmpty())
    sql += QStringLiteral(" and fantasia in (select fantasia from cliente where 1=1%1 union select fantasia from clipot "
                          "where 1=1%1)")
               .arg(doCliente);
  return sql;
}

}  // namespace

// Makes the board in one query: the week's appointments folded into rows of seven days, then,
// without a filter, the sellers who have none. `pedido.Segunda` must be a Monday, since the
// columns go by weekday. `Medico` and `Setor` narrow just the sellers without visits, not the
// appointments.
std::vector<TLinhaQuadro> TAgendaVisitaDados::MontarQuadro(const TPedidoQuadro& pedido) {
  const QDateTime inicio(pedido.Segunda, QTime(0, 0));
  // The end is exclusive: the week runs from Monday 00:00 up to, but not including, the next
  // Monday 00:00.
  const QDateTime fim = inicio.addDays(7);
  const QString vendedor = pedido.Vendedor.trimmed();
  const QString doVendedor = vendedor.isEmpty() ? QString() : QStringLiteral(" and vendedor=:vendedor");
  ValoresAgenda valores{{QStringLiteral("inicio"), inicio}, {QStringLiteral("fim"), fim}};
  if (!vendedor.isEmpty()) valores.push_back({QStringLiteral("vendedor"), vendedor});
  // This condition goes inside the subquery that picks the last booking of a slot, so the choice
  // is made among the appointments that pass the filter.
  const QString filtro = condicaoFiltroAgenda(pedido.Filtro, valores);

  // One row per seller and time of day; of two appointments at the same
  // start the one booked last holds the slot. MySQL's weekday() counts
  // Monday 0 ... Sunday 6, the board's column order. Columns: seller, time
  // of day, first start, first record, each day's client, confirmation and
  // end.
  QStringList colunas{QStringLiteral("a.vendedor"), QStringLiteral("time_format(a.datainicio,'%H:%i:%s')"),
                      QStringLiteral("min(a.datainicio) as datainicio"), QStringLiteral("min(a.recno)")};
  QStringList vazias{QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("null")};
  for (int d = 0; d < 7; ++d) {
    // For example, a seller's visits to X on Monday at 09:00 (record 10) and to Y on Thursday at
    // 09:00 (record 12) share one row: column 0 holds X, column 3 holds Y, the others are empty,
    // and the row's first start and first record are Monday 09:00 and 10.
    colunas << QStringLiteral("coalesce(max(case when weekday(a.datainicio)=%1 then a.fantasia end),'')").arg(d);
    vazias << QStringLiteral("''");
  }
  for (const char* coluna : {"datahoraconfirmado", "datafim"})
    for (int d = 0; d < 7; ++d) {
      colunas << QStringLiteral("max(case when weekday(a.datainicio)=%1 then a.%2 end)").arg(d).arg(QLatin1String(coluna));
      vazias << QStringLiteral("null");
    }
  QString sql = QStringLiteral("select ") + colunas.join(QLatin1Char(',')) +
                QStringLiteral(" from agenda a join (select max(recno) as ultimo from agenda where datainicio>=:inicio "
                               "and datainicio<:fim") +
                doVendedor + filtro +
                QStringLiteral(" group by vendedor,datainicio) u on a.recno=u.ultimo group by a.vendedor,"
                               "time_format(a.datainicio,'%H:%i:%s')");
  // With a filter on, a seller without matching visits stays off the board.
  if (!pedido.Filtro.Ativo()) {
    // The active sellers without a visit in the week, one empty row each.
    sql += QStringLiteral(" union all select nome,") + vazias.join(QLatin1Char(',')) +
           QStringLiteral(" from vendedor where ") + kVendedorAtivoAgenda +
           (pedido.Medico ? QStringLiteral(" and tipo='medico'") : QString()) +
           (vendedor.isEmpty() ? QString() : QStringLiteral(" and nome=:vendedor"));
    if (!pedido.Setor.trimmed().isEmpty()) {
      sql += QStringLiteral(" and setor=:setor");
      valores.push_back({QStringLiteral("setor"), pedido.Setor.trimmed()});
    }
    // The null test is essential: one null in the list of a "not in" makes the comparison null for
    // every name not found, and no empty row would appear. The grouping gives a single row to
    // sellers registered twice under one name.
    sql += QStringLiteral(" and nome not in (select vendedor from agenda where datainicio>=:inicio and "
                          "datainicio<:fim and vendedor is not null) group by nome");
  }
  TConsulta q(&m_conexao);
  // Within a seller the rows go by their first start in the week, not by time of day: a row that
  // starts on Monday at 14:00 comes before one that starts on Tuesday at 09:00.
  ConsultasCrm::Abrir(q, sql + QStringLiteral(" order by 1,datainicio"), valores);
  std::vector<TLinhaQuadro> linhas;
  linhas.reserve(size_t(q.RecordCount()));
  const auto momento = [&q](int i) {
    const QDateTime v = q.Fields(i).IsNull() ? QDateTime() : q.Fields(i).AsDateTime();
    return v.isValid() && v.date().year() > 1 ? v : QDateTime();
  };
  // A confirmation or an end is there or not (its date is enough).
  const auto ha = [&q](int i) {
    const QDate d = q.Fields(i).AsDate();
    return d.isValid() && d.year() > 1;
  };
  for (q.First(); !q.Eof(); q.Next()) {
    TLinhaQuadro& l = linhas.emplace_back();
    l.Vendedor = q.Fields(0).AsString();
    l.Hora = q.Fields(1).AsString();
    l.Inicio = momento(2);
    l.Recno = q.Fields(3).AsInteger();
    for (int d = 0; d < 7; ++d) {
      // The three blocks of seven start at columns 4, 11 and 18; Wednesday (d = 2) is read from
      // columns 6, 13 and 20.
      l.Clientes[size_t(d)] = q.Fields(4 + d).AsString();
      l.Confirmados[size_t(d)] = ha(11 + d);
      l.Concluidos[size_t(d)] = ha(18 + d);
    }
  }
  return linhas;
}

// When several records share seller, client and start, the one booked last is returned, the same
// choice the board makes for a slot.
std::optional<TVisita> TAgendaVisitaDados::Visita(const QString& vendedor, const QString& fantasia,
                                                  const QDateTime& inicio) {
  TConsulta q(&m_conexao);
  ConsultasCrm::Abrir(q,
              QStringLiteral("select * from agenda where vendedor=:v and fantasia=:f and datainicio=:i "
                             "order by recno desc limit 1"),
              {{QStringLiteral("v"), vendedor}, {QStringLiteral("f"), fantasia}, {QStringLiteral("i"), inicio}});
  if (q.Eof()) return std::nullopt;
  return visitaDaLinha(q);
}

std::optional<TVisita> TAgendaVisitaDados::VisitaPorRecno(qint64 recno) {
  TConsulta q(&m_conexao);
  ConsultasCrm::Abrir(q, QStringLiteral("select * from agenda where recno=:r"), {{QStringLiteral("r"), recno}});
  if (q.Eof()) return std::nullopt;
  return visitaDaLinha(q);
}

std::vector<TVisita> TAgendaVisitaDados::VisitasDoCliente(const QString& fantasia) {
  TConsulta q(&m_conexao);
  ConsultasCrm::Abrir(q, QStringLiteral("select * from agenda where Fantasia=:f order by DataInicio,recno"),
                      {{QStringLiteral("f"), fantasia}});
  std::vector<TVisita> r;
  r.reserve(size_t(q.RecordCount()));
  for (q.First(); !q.Eof(); q.Next()) r.push_back(visitaDaLinha(q));
  return r;
}

// Tells whether another record holds the seller's slot at exactly this start; overlapping visits
// with different starts don't count. `recno` leaves out the visit being edited. The answer may be
// out of date by the time of saving, so `Marcar` and `Alterar` check again inside their write.
bool TAgendaVisitaDados::Duplicada(const QString& vendedor, const QDateTime& inicio, qint64 recno) {
  return !ConsultasCrm::Valor(m_conexao,
                      QStringLiteral("select recno from agenda where vendedor=:v and datainicio=:i and recno<>:r limit 1"),
                      {{QStringLiteral("v"), vendedor}, {QStringLiteral("i"), inicio}, {QStringLiteral("r"), recno}})
              .isEmpty();
}

// Looks at registered customers alone; a potential client in `clipot` gives false.
bool TAgendaVisitaDados::ClienteCadastrado(const QString& fantasia) {
  return !ConsultasCrm::Valor(m_conexao, QStringLiteral("select 1 from cliente where fantasia=:f limit 1"),
                      {{QStringLiteral("f"), fantasia}})
              .isEmpty();
}

// Each kind of number is looked up in its own table, sales in `venda` and service orders in `os`.
// A text that neither rule recognises is accepted without a query, which is why the answer starts
// as true.
bool TAgendaVisitaDados::DocumentoExiste(const QString& documento) {
  bool existe = true;
  const ValoresAgenda v{{QStringLiteral("n"), documento.trimmed()}};
  if (RegrasAgendaVisita::DocumentoVenda(documento) &&
      ConsultasCrm::Valor(m_conexao, QStringLiteral("select 1 from venda where numero=:n limit 1"), v).isEmpty())
    existe = false;
  if (RegrasAgendaVisita::DocumentoOs(documento) &&
      ConsultasCrm::Valor(m_conexao, QStringLiteral("select 1 from os where numero=:n limit 1"), v).isEmpty())
    existe = false;
  return existe;
}

// Lists the seller's visits without an end, with the client's address, district and phone. Taking
// the lowest `recno` per name keeps a client registered twice from doubling the visit. The
// potential client is joined just when no customer has that name, so a customer's missing address
// comes out empty and isn't filled from `clipot`. A client found in neither table still appears,
// with empty texts.
std::vector<TVisitaListada> TAgendaVisitaDados::VisitasAbertas(const QString& vendedor) {
  TConsulta q(&m_conexao);
  ConsultasCrm::Abrir(q,
              QStringLiteral("select a.datainicio,a.fantasia,coalesce(c.endereco,p.endereco,''),"
                             "coalesce(c.bairro,p.bairro,''),coalesce(c.fonecomercial,p.fonecomercial,'') from agenda a "
                             "left join (select fantasia,min(recno) r from cliente group by fantasia) cu on "
                             "cu.fantasia=a.fantasia left join cliente c on c.recno=cu.r "
                             "left join (select fantasia,min(recno) r from clipot group by fantasia) pu on "
                             "pu.fantasia=a.fantasia and cu.r is null left join clipot p on p.recno=pu.r "
                             "where a.vendedor=:v and a.datafim is null and a.datainicio is not null "
                             "order by a.datainicio"),
              {{QStringLiteral("v"), vendedor}});
  std::vector<TVisitaListada> r;
  for (q.First(); !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsDateTime(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                 q.Fields(4).AsString()});
  return r;
}

// Appends a line to the activity's progress text and clears its read and end marks. It writes
// through the caller's `escrita`, so the note belongs to the same write as the change it
// describes. The `coalesce` matters because concatenating to a null text would give null and lose
// the note. Rows whose `Atendente` is null are not touched, as "not like" isn't true for them.
void TAgendaVisitaDados::AnotarAtividade(TConexao&, EscritaRede& escrita, const QString& numero, const QString& nota,
                                         const QDateTime& agora) {
  ConsultasCrm::Escrever(escrita,
                 QStringLiteral("update andamat set inicio=:agora,lido=null,fim=null,andamento=concat(coalesce("
                                "andamento,''),:nota) where numero=:numero and Atendente not like 'KELVAR%'"),
                 {{QStringLiteral("agora"), agora},
                  {QStringLiteral("nota"), QStringLiteral("\r\n") + nota},
                  {QStringLiteral("numero"), numero}});
}

// Books a visit, either as already done or as open with an activity behind it. On success
// `visita.Documento` receives the document stored; a taken slot returns `Duplicada` and leaves
// `visita` as it came.
TAgendaVisitaDados::TResultado TAgendaVisitaDados::Marcar(TVisita& visita, const TMarcacao& m) {
  QString documentoGravado;
  const TResultado r = RepetirEscrita([&](EscritaRede& e) {
    TConexao& c = e.Conexao();
    // Read inside the write: a booking of another station meanwhile counts.
    if (!ConsultasCrm::Valor(c,
                     QStringLiteral("select recno from agenda where vendedor=:v and datainicio=:i limit 1 for update"),
                     {{QStringLiteral("v"), visita.Vendedor}, {QStringLiteral("i"), visita.Inicio}})
             .isEmpty())
      return TResultado::Duplicada;
    // The values both inserts share; each adds its own to a copy.
    const ValoresAgenda comuns{{QStringLiteral("fantasia"), visita.Fantasia}, {QStringLiteral("vendedor"), visita.Vendedor},
                         {QStringLiteral("contato"), visita.Contato},   {QStringLiteral("valor"), visita.Valor},
                         {QStringLiteral("inicio"), visita.Inicio},     {QStringLiteral("conclusao"), visita.Conclusao},
                         {QStringLiteral("local"), visita.Local},       {QStringLiteral("observacao"), visita.Observacao}};
    // A valid end is what marks the visit as done. Its document is stored as typed, even when
    // empty.
    if (visita.Fim.isValid()) {
      // A visit booked as already done: no activity, no booking user.
      ValoresAgenda v = comuns;
      v.push_back({QStringLiteral("fim"), visita.Fim});
      v.push_back({QStringLiteral("documento"), visita.Documento.trimmed()});
      ConsultasCrm::Escrever(e,
                     QStringLiteral("insert into agenda (fantasia,vendedor,contato,valor,datainicio,datafim,vendagerada,"
                                    "conclusao,local,observacao) values (:fantasia,:vendedor,:contato,:valor,:inicio,"
                                    ":fim,:documento,:conclusao,:local,:observacao)"),
                     v);
      documentoGravado = visita.Documento.trimmed();
      return TResultado::Gravada;
    }
    // The seller's company and who answers for the activity; a reseller
    // books under its own company with the user as responsible.
    QString empresa, responsavel = m.Usuario;
    {
      TConsulta q(&c);
      ConsultasCrm::Abrir(q, QStringLiteral("select empresa,apelido from vendedor where nome=:n limit 1"),
                  {{QStringLiteral("n"), visita.Vendedor}});
      // `apelido` replaces the user as responsible as soon as the seller is found. A name found in
      // neither table leaves the company empty and the user responsible.
      if (!q.Eof()) {
        empresa = q.Fields(0).AsString();
        responsavel = q.Fields(1).AsString();
      } else {
        empresa = ConsultasCrm::Valor(c, QStringLiteral("select empresa from revenda where fantasia=:n limit 1"),
                              {{QStringLiteral("n"), visita.Vendedor}});
      }
    }
    // The client's visit activity of that day, when there is one, serves
    // this visit too.
    QString numero = ConsultasCrm::Valor(
        c,
        QStringLiteral("select numero from atendcli where ResumoProblema=:r and date(prazoconclusao)=:dia "
                       "and Cliente=:c order by recno limit 1"),
        {{QStringLiteral("r"), RegrasAgendaVisita::kAtividadeVisita},
         {QStringLiteral("dia"), visita.Inicio.date()},
         {QStringLiteral("c"), visita.Fantasia}});
    // Visits to one client on the same day can thus bear the same activity number; just the first
    // of them takes a new one.
    if (numero.isEmpty()) {
      // The number is asked for the sector of the user who books, not of the seller visited for; a
      // user without a sector falls back to the default company.
      QString setor = ConsultasCrm::Valor(c, QStringLiteral("select setor from vendedor where apelido=:a limit 1"),
                                  {{QStringLiteral("a"), m.Usuario}})
                          .trimmed();
      numero = m.ProximoNumero(setor.isEmpty() ? m.EmpresaPadrao : setor);
      // Leaving by exception here, before the insert, keeps an appointment from being stored
      // without its activity.
      if (numero.isEmpty() || !m.GerarAtividade(numero, empresa, responsavel, m.Usuario, visita))
        throw ErroBanco(QStringLiteral("a atividade da visita não foi gravada"));
    }
    // A document typed by the user wins over the activity number, though the activity has been
    // found or created all the same.
    const QString documento = visita.Documento.trimmed().isEmpty() ? numero : visita.Documento.trimmed();
    ValoresAgenda v = comuns;
    v.push_back({QStringLiteral("documento"), documento});
    v.push_back({QStringLiteral("quem"), m.Usuario});
    v.push_back({QStringLiteral("agora"), m.Agora});
    ConsultasCrm::Escrever(e,
                   QStringLiteral("insert into agenda (fantasia,vendedor,contato,valor,datainicio,vendagerada,quemmarcou,"
                                  "datahoramarcou,conclusao,local,observacao) values (:fantasia,:vendedor,:contato,"
                                  ":valor,:inicio,:documento,:quem,:agora,:conclusao,:local,:observacao)"),
                   v);
    documentoGravado = documento;
    return TResultado::Gravada;
  });
  // Done after the write has returned, so an exception on the way leaves the caller's visit
  // unchanged.
  if (r == TResultado::Gravada) visita.Documento = documentoGravado;
  return r;
}

// Rewrites an open visit by its `recno`, then carries the change over to its activity. Moving it
// to a slot another record of the seller holds returns `Duplicada` before anything is written.
TAgendaVisitaDados::TResultado TAgendaVisitaDados::Alterar(const TVisita& visita, const TMarcacao& m) {
  return RepetirEscrita([&](EscritaRede& e) {
    TConexao& c = e.Conexao();
    if (!ConsultasCrm::Valor(c,
                     QStringLiteral("select recno from agenda where vendedor=:v and datainicio=:i and recno<>:r limit 1"),
                     {{QStringLiteral("v"), visita.Vendedor},
                      {QStringLiteral("i"), visita.Inicio},
                      {QStringLiteral("r"), visita.Recno}})
             .isEmpty())
      return TResultado::Duplicada;
    // A valid end concludes the visit: it adds `datafim` to the update, and from then on the
    // "datafim is null" condition keeps this method from changing the row again.
    const bool concluir = visita.Fim.isValid();
    // A concluded visit stays as it was: the row's state is in the statement.
    ConsultasCrm::Escrever(e,
                   QStringLiteral("update agenda set fantasia=:fantasia,vendedor=:vendedor,datainicio=:inicio,"
                                  "valor=:valor,") +
                       (concluir ? QStringLiteral("datafim=:fim,") : QString()) +
                       QStringLiteral("contato=:contato,vendagerada=:documento,conclusao=:conclusao,local=:local,"
                                      "observacao=:observacao where recno=:recno and datafim is null"),
                   {{QStringLiteral("fantasia"), visita.Fantasia},
                    {QStringLiteral("vendedor"), visita.Vendedor},
                    {QStringLiteral("inicio"), visita.Inicio},
                    {QStringLiteral("valor"), visita.Valor},
                    {QStringLiteral("fim"), visita.Fim},
                    {QStringLiteral("contato"), visita.Contato},
                    {QStringLiteral("documento"), visita.Documento.trimmed()},
                    {QStringLiteral("conclusao"), visita.Conclusao},
                    {QStringLiteral("local"), visita.Local},
                    {QStringLiteral("observacao"), visita.Observacao},
                    {QStringLiteral("recno"), visita.Recno}});
    const QString documento = visita.Documento.trimmed();
    // Sale and service order numbers have no activity to update. The deadline follows the visit's
    // start, which matters to `Marcar`: it finds a client's activity for a day by that date.
    if (documento.contains(QLatin1String("AT-"))) {
      ConsultasCrm::Escrever(e,
                     QStringLiteral("update atendcli set problema=:problema,total=:total,prazoconclusao=:prazo,"
                                    "solucao=:solucao") +
                         (concluir ? QStringLiteral(",fim=:agora,retornocliente=:agora") : QString()) +
                         QStringLiteral(" where numero=:numero"),
                     {{QStringLiteral("problema"), visita.Observacao},
                      {QStringLiteral("total"), visita.Valor},
                      {QStringLiteral("prazo"), visita.Inicio},
                      {QStringLiteral("solucao"), visita.Conclusao},
                      {QStringLiteral("agora"), m.Agora},
                      {QStringLiteral("numero"), documento}});
      AnotarAtividade(c, e, documento,
                      concluir ? RegrasAgendaVisita::NotaConcluida(m.Usuario) : RegrasAgendaVisita::NotaAlteracao(m.Usuario),
                      m.Agora);
    }
    return TResultado::Gravada;
  });
}

// Records who confirmed the visit and when, and notes it in the activity if the document is one.
bool TAgendaVisitaDados::Confirmar(const TVisita& visita, const TMarcacao& m) {
  return RepetirEscrita([&](EscritaRede& e) {
    const quint64 n = ConsultasCrm::Escrever(
        e,
        QStringLiteral("update agenda set quemconfirmou=:quem,datahoraconfirmado=:agora where recno=:recno and "
                       "datafim is null"),
        {{QStringLiteral("quem"), m.Usuario}, {QStringLiteral("agora"), m.Agora}, {QStringLiteral("recno"), visita.Recno}});
    // No row changed means the visit is already concluded or no longer exists; the activity then
    // gets no note.
    if (n == 0) return false;
    if (RegrasAgendaVisita::DocumentoAtividade(visita.Documento))
      AnotarAtividade(e.Conexao(), e, visita.Documento.trimmed(), RegrasAgendaVisita::NotaConfirmada(m.Usuario), m.Agora);
    return true;
  });
}

// Removes the visit, concluded or not, and returns how many receivables went with it. The activity
// itself stays in `atendcli`.
int TAgendaVisitaDados::Excluir(const TVisita& visita) {
  return RepetirEscrita([&](EscritaRede& e) {
    int titulos = 0;
    const QString documento = visita.Documento.trimmed();
    // The empty test must stay: without a number the pattern below would be a bare "%", matching
    // every document that isn't null.
    if (RegrasAgendaVisita::DocumentoAtividade(documento) && !documento.isEmpty()) {
      // The open receivables whose document begins with the activity number.
      QString padrao = documento;
      // The backslash has to be doubled first; done last, it would also double those just added
      // before % and _. "AT-10_2" becomes "AT-10\_2", whose underscore no longer stands for any
      // character.
      padrao.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
          .replace(QLatin1Char('%'), QStringLiteral("\\%"))
          .replace(QLatin1Char('_'), QStringLiteral("\\_"));
      titulos = int(ConsultasCrm::Escrever(e, QStringLiteral("delete from recpag where documento like :d and tipo='2'"),
                                   {{QStringLiteral("d"), padrao + QLatin1Char('%')}}));
    }
    ConsultasCrm::Escrever(e, QStringLiteral("delete from agenda where recno=:r"), {{QStringLiteral("r"), visita.Recno}});
    return titulos;
  });
}
