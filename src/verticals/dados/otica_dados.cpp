/*
 * Lists, reads, saves and deletes the optician's customers and their prescriptions. List queries
 * are handed out open, and `Linha` then picks records from them by position. Customer saving is
 * delegated to `TClientesDados`, and what it reports as written is queued through
 * `EnfileirarConfirmados` only once the save has succeeded. Deletion gathers every use of the
 * customer inside one write and lets `RegrasOtica::RecusaExclusao` decide. Prescriptions belong to
 * a customer by record number, while sales, titles and `clicont` rows refer to the name.
 */
#include "verticals/dados/otica_dados.h"

#include "parties/dados/cliente_dados.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "verticals/dados/gravacao_registro.h"
#include "verticals/regras/otica_regras.h"

namespace {

// The server's code for a table that does not exist; the reads below forgive this one and pass
// other errors on.
constexpr unsigned kOticaSemTabela = 1146;

// `Linha` reads these columns by position, 0 to 5, so a change of order here must be made there
// too.
const QString kOticaColunasLista = QStringLiteral("select recno,fantasia,empresa,fonecomercial,foneresidencial,fax from cliente");

// A read of a table the installation may lack: empty when it is missing.
bool oticaHaLinha(TConexao& c, const QString& sql, const QString& valor) {
  TConsulta q(&c);
  q.SetSQL(sql);
  // A null text signals that the statement has no `:v`; an empty but non-null one is still bound.
  if (!valor.isNull()) q.ParamByName(QStringLiteral("v")) = valor;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    if (e.Codigo == kOticaSemTabela) return false;
    throw;
  }
  return !q.IsEmpty();
}

}  // namespace

std::shared_ptr<TConsulta> TOticaDados::Abrir() {
  auto q = std::make_shared<TConsulta>(&m_rede);
  q->SetSQL(kOticaColunasLista);
  q->Open();
  return q;
}

// Takes a row index from 0 while records count from 1: index 3 moves to record 4. Outside the
// range it returns an empty row and leaves the cursor alone; otherwise the shared query stays on
// the record read.
TLinhaClienteOtica TOticaDados::Linha(TConsulta& q, int i) {
  if (i < 0 || i >= q.RecordCount()) return {};
  q.SetRecNo(i + 1);
  return {q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
          q.Fields(4).AsString(), q.Fields(5).AsString()};
}

// A count gives one row even for an empty table, so the field is read without an emptiness test.
int TOticaDados::Contar() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select count(recno) from cliente"));
  q.Open();
  return int(q.Fields(0).AsInteger());
}

// The sort column cannot be bound, so it goes through `CampoOrdem`; an empty answer means no
// ordering. A limit of 50 adds "limit 0,50", and 0 or less reads all.
std::shared_ptr<TConsulta> TOticaDados::Ler(const RegrasCliente::TClausula& filtro, const QString& campo, int limite) {
  auto lista = std::make_shared<TConsulta>(&m_rede);
  TConsulta& q = *lista;
  QString sql = kOticaColunasLista;
  if (!filtro.Vazia()) sql += QStringLiteral(" where ") + filtro.Sql;
  const QString ordem = RegrasOtica::CampoOrdem(campo);
  if (!ordem.isEmpty()) sql += QStringLiteral(" order by ") + ordem;
  if (limite > 0) sql += QStringLiteral(" limit 0,") + QString::number(limite);
  q.SetSQL(sql);
  // Each name in `Valores` has to occur in the filter's own text, as the rest of the statement has
  // no parameters.
  for (auto it = filtro.Valores.cbegin(); it != filtro.Valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
  return lista;
}

// The left join keeps prescriptions whose doctor is not in `dentista`; an inner join would hide
// them.
std::vector<TReceita> TOticaDados::Receitas(qint64 cliente) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select o.*,d.nome as nomemedico from otica o left join dentista d on d.recno=o.medico "
                          "where o.cliente=:c order by o.recno"));
  q.ParamByName(QStringLiteral("c")) = cliente;
  q.Open();
  std::vector<TReceita> r;
  for (; !q.Eof(); q.Next()) {
    TReceita x;
    x.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    x.Cliente = q.FieldByName(QStringLiteral("cliente")).AsInteger();
    x.Medico = q.FieldByName(QStringLiteral("medico")).AsInteger();
    x.Data = q.FieldByName(QStringLiteral("data")).AsDate();
    x.Obs = q.FieldByName(QStringLiteral("obs")).AsString();
    x.NomeMedico = q.FieldByName(QStringLiteral("nomemedico")).AsString();
    // The same list of measure names drives reading here and writing in `ColunasReceita`, so a
    // name added to it needs a column in `otica`.
    for (const QString& m : RegrasOtica::ColunasMedidas()) x.Medidas[m] = q.FieldByName(m).AsString();
    r.push_back(std::move(x));
  }
  return r;
}

QString TOticaDados::NomeMedico(qint64 medico) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select nome from dentista where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = medico;
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// An invalid date is stored as null. Every measure column is written: one absent from the map goes
// in as empty text, and longer ones are cut to `kTamanhoMedida`. The record number is left out
// because `GravarReceita` passes it separately.
std::vector<std::pair<QString, QVariant>> TOticaDados::ColunasReceita(const TReceita& r) {
  std::vector<std::pair<QString, QVariant>> campos{
      {QStringLiteral("cliente"), r.Cliente},
      {QStringLiteral("medico"), r.Medico},
      {QStringLiteral("data"), r.Data.isValid() ? QVariant(r.Data) : QVariant()},
      {QStringLiteral("obs"), r.Obs}};
  for (const QString& m : RegrasOtica::ColunasMedidas())
    campos.emplace_back(m, r.Medidas.value(m).left(RegrasOtica::kTamanhoMedida));
  return campos;
}

qint64 TOticaDados::GravarReceita(const TReceita& r, std::vector<std::pair<QString, QVariant>>* lidas) {
  return RepetirEscrita([&](EscritaRede& e) {
    // A new prescription (record number 0) has no earlier values to compare, so `lidas` is passed
    // on only for an existing one.
    return GravarRegistro(e, QStringLiteral("otica"), ColunasReceita(r), r.Recno, r.Recno ? lidas : nullptr);
  });
}

qint64 TOticaDados::GravarCliente(const RegrasCliente::TCliente& lido, const RegrasCliente::TCliente& c,
                                  const QString& fantasiaAntiga, const std::function<void(const QString&)>& aviso) {
  TClientesDados dados(m_rede);
  const QString nova = c.Valor(QStringLiteral("fantasia"));
  if (c.Recno == 0) {
    QString escrito;
    // `escrito` is queued only after the transaction has returned; a failure throws past that line
    // and queues nothing.
    const qint64 recno = RepetirTransacao(m_rede, [&](TTransacao&) { return dados.Inserir(c, &escrito); });
    EscritaRede::EnfileirarConfirmados({escrito});
    return recno;
  }
  TGravacaoCliente gravacao;
  // A rename needs a filled old name and a filled, different new one. The comparison is exact, so
  // "Central" to "CENTRAL", or a dropped trailing space, also counts. Clearing the name takes the
  // plain update.
  if (!fantasiaAntiga.trimmed().isEmpty() && fantasiaAntiga != nova && !nova.isEmpty()) {
    gravacao = dados.AtualizarERenomear(lido, c, fantasiaAntiga, false, aviso);
    if (aviso) aviso(QString());
  } else {
    gravacao = dados.Atualizar(lido, c);
  }
  // Clashes are raised before anything is queued, so a refused save sends nothing on.
  if (!gravacao.Choques.isEmpty()) throw ErroBanco(TextoChoque(gravacao.Choques, gravacao.Gravado.Campos));
  EscritaRede::EnfileirarConfirmados(gravacao.Escritos);
  return c.Recno;
}

QString TOticaDados::ExcluirCliente(qint64 recno, const QString& fantasia) {
  return RepetirEscrita([&](EscritaRede& e) {
    TConexao& c = e.Conexao();
    // The uses read inside the write, the customer's row held meanwhile.
    TConsulta trava(&c);
    trava.SetSQL(QStringLiteral("select recno from cliente where recno=:r for update"));
    trava.ParamByName(QStringLiteral("r")) = recno;
    trava.Open();
    // Looks up by name, so `fantasia` must be the name stored for `recno`; otherwise another
    // customer's uses would be tested.
    const bool vendas = oticaHaLinha(c, QStringLiteral("select recno from venda where cliente=:v limit 1"), fantasia);
    QStringList tipos;
    {
      TConsulta t(&c);
      // Reads the type of every title instead of stopping at one, since the refusal rule takes the
      // whole list. A missing `recpag` leaves it empty.
      t.SetSQL(QStringLiteral("select tipo from recpag where cliente=:v order by recno"));
      t.ParamByName(QStringLiteral("v")) = fantasia;
      try {
        t.Open();
        for (; !t.Eof(); t.Next()) tipos << t.Fields(0).AsString();
      } catch (const ErroBanco& erro) {
        if (erro.Codigo != kOticaSemTabela) throw;
      }
    }
    // The number is written into the text because the helper binds only strings; being an integer,
    // it yields nothing but digits.
    const bool receitas = oticaHaLinha(c, QStringLiteral("select recno from otica where cliente=") +
                                              QString::number(recno) + QStringLiteral(" limit 1"),
                                       QString());
    const QString recusa = RegrasOtica::RecusaExclusao(vendas, tipos, receitas);
    if (!recusa.isEmpty()) {
      // The write is given up before the reason is returned; up to here it has only read and
      // locked.
      e.Desistir();
      return recusa;
    }
    // `clicont` is consulted only when `software` has a row. A missing table makes either test
    // false, so the delete below never runs against an absent one.
    if (oticaHaLinha(c, QStringLiteral("select recno from software limit 1"), QString()) &&
        oticaHaLinha(c, QStringLiteral("select recno from clicont where cliente=:v limit 1"), fantasia)) {
      TConsulta d(&c);
      d.SetSQL(QStringLiteral("delete from clicont where cliente=:v"));
      d.ParamByName(QStringLiteral("v")) = fantasia;
      e.Executar(d);
    }
    TConsulta d(&c);
    d.SetSQL(QStringLiteral("delete from cliente where recno=:r"));
    d.ParamByName(QStringLiteral("r")) = recno;
    e.Executar(d);
    // Empty text tells the caller the customer was deleted; any other text is the refusal.
    return QString();
  });
}
