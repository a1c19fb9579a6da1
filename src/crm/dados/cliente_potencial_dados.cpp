/*
 * Lists, saves, deletes, shelves and converts the prospects kept in `clipot`. One column list
 * drives both the insert and the update and, with a few extra names, decides which columns a
 * listing may be ordered by. Saving also carries a changed trade name into the tables that refer
 * to the prospect by name. Deleting, shelving and converting first lock the prospect's row, then
 * check, then write, all on the connection of the same write. Deleting and shelving answer with a
 * text: empty when done, otherwise the reason to show the user.
 */
#include "crm/dados/cliente_potencial_dados.h"

#include <QDate>
#include <QDateTime>
#include <optional>

#include "crm/dados/consultas_crm.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace {

using TValoresPotencial = TClientePotencialDados::TValores;

// The columns kept as dates or moments: typed "dd/mm/yyyy" ("... hh:mm:ss").
bool colunaDataPotencial(const QString& c) { return c == QLatin1String("Nascimento"); }
// Besides this column and the birth date, the columns are bound as text.
bool colunaMomentoPotencial(const QString& c) { return c == QLatin1String("Inclusao"); }

// Turns what was typed into the value to bind. A date that can't be read becomes null, with no
// error: "05/03/1990" is stored as a date, "31/02/1990" as null.
QVariant valorColunaPotencial(const QString& coluna, const QString& texto) {
  const QString t = texto.trimmed();
  if (colunaDataPotencial(coluna)) {
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(d) : QVariant();
  }
  if (colunaMomentoPotencial(coluna)) {
    const QDateTime d = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return d.isValid() ? QVariant(d) : QVariant();
  }
  // The text goes as typed, outer blanks included; an empty one is written as empty text, not
  // null.
  return texto;
}

// Why the prospect's name cannot leave the register, read in `c`.
QString motivoNaoExcluir(TConexao& c, const QString& fantasia) {
  // An empty answer means the prospect may go. The customer test comes first because it settles
  // the matter: with a customer of that name, sales and `os` rows are no obstacle.
  const TValoresPotencial f{{QStringLiteral("f"), fantasia}};
  // A prospect that became a customer leaves its documents to the customer.
  if (!ConsultasCrm::Valor(c, QStringLiteral("select 1 from cliente where fantasia=:f limit 1"), f).isEmpty())
    return QString();
  // Sales are looked at before `os` and the first hit returns: with sale 120 and `os` 7 under the
  // name, the message cites 120.
  for (const char* sql : {"select numero from venda where cliente=:f limit 1", "select numero from os where cliente=:f limit 1"}) {
    TConsulta q(&c);
    ConsultasCrm::Abrir(q, QString::fromLatin1(sql), f);
    if (!q.Eof())
      return QStringLiteral("Impossível Excluir. Registro Usado em Movimentação de Estoque [") + q.Fields(0).AsString() +
             QStringLiteral(" !!!");
  }
  return QString();
}

// The prospect's trade name in the write, its row locked; none when gone.
std::optional<QString> fantasiaTravada(TConexao& c, qint64 recno) {
  // Must run on the connection of an open write, as the lock lasts until that transaction ends. It
  // returns the name as stored now, which may differ from the one on screen, and keeps a missing
  // row distinct from an empty name.
  TConsulta q(&c);
  ConsultasCrm::Abrir(q, QStringLiteral("select fantasia from clipot where recno=:r for update"), {{QStringLiteral("r"), recno}});
  if (q.Eof()) return std::nullopt;
  return q.Fields(0).AsString();
}

// Tables only some installations keep (service contracts, software).
bool tabelaExistePotencial(TConexao& c, const char* tabela) {
  // `database()` limits the search to the current schema, so a table of that name in another
  // schema on the server doesn't count.
  return ConsultasCrm::Valor(c,
                             QStringLiteral("select count(*) from information_schema.tables where "
                                            "table_schema=database() and table_name=:t"),
                             {{QStringLiteral("t"), QString::fromLatin1(tabela)}})
             .toInt() > 0;
}

// Service contracts of the software-house edition go with the prospect.
void excluirContratos(EscritaRede& e, const QString& fantasia) {
  // The order of the tests matters: reading `software` when it doesn't exist would raise an error
  // and undo the whole write, so its existence is settled first. With `software` empty, the
  // contracts are left alone.
  if (!tabelaExistePotencial(e.Conexao(), "software") || !tabelaExistePotencial(e.Conexao(), "clicont") ||
      ConsultasCrm::Valor(e.Conexao(), QStringLiteral("select 1 from software limit 1")).isEmpty())
    return;
  ConsultasCrm::Escrever(e, QStringLiteral("delete from clicont where cliente=:f"), {{QStringLiteral("f"), fantasia}});
}

// Deletes the prospect; its service contracts go with it unless its name
// now belongs to a customer.
void excluirProspecto(EscritaRede& e, qint64 recno, const QString& fantasia) {
  if (ConsultasCrm::Valor(e.Conexao(), QStringLiteral("select 1 from cliente where fantasia=:f limit 1"),
                          {{QStringLiteral("f"), fantasia}})
          .isEmpty())
    excluirContratos(e, fantasia);
  // The prospect goes by `recno`, while its contracts above go by name, the only link they have to
  // it here.
  ConsultasCrm::Escrever(e, QStringLiteral("delete from clipot where recno=:r"), {{QStringLiteral("r"), recno}});
}

// Used when saving or shelving a prospect that is gone; deleting one that is gone counts as done.
const QString kPotencialSumiu = QStringLiteral("Cliente Potencial não encontrado, pode ter sido excluído em outro terminal !!!");

}  // namespace

// These names go straight into the SQL and, in lower case, become the parameter names. They are
// also the keys looked up in the fields when saving, so a column added here must also be supplied
// by the callers.
const QStringList& TClientePotencialDados::Colunas() {
  static const QStringList c = {
      QStringLiteral("Empresa"),         QStringLiteral("Inclusao"),        QStringLiteral("TipoCli"),
      QStringLiteral("Fantasia"),        QStringLiteral("Nome"),            QStringLiteral("Apelido"),
      QStringLiteral("FoneComercial"),   QStringLiteral("FoneResidencial"), QStringLiteral("Celular"),
      QStringLiteral("Fax"),             QStringLiteral("Identidade"),      QStringLiteral("CPF"),
      QStringLiteral("Nascimento"),      QStringLiteral("Aniversario"),     QStringLiteral("CGC"),
      QStringLiteral("InscricaoEstadual"), QStringLiteral("InscricaoMunicipal"), QStringLiteral("Indicacao"),
      QStringLiteral("Ciente"),          QStringLiteral("Situacao"),        QStringLiteral("Vendedor"),
      QStringLiteral("Atividade"),       QStringLiteral("PlanoSaude"),      QStringLiteral("Endereco"),
      QStringLiteral("Numero"),          QStringLiteral("Bairro"),          QStringLiteral("Cidade"),
      QStringLiteral("Cep"),             QStringLiteral("Pais"),            QStringLiteral("Estado"),
      QStringLiteral("UF"),              QStringLiteral("Codigo"),          QStringLiteral("Extra1"),
      QStringLiteral("Extra2"),          QStringLiteral("Historico"),       QStringLiteral("Email"),
      QStringLiteral("Email1"),          QStringLiteral("Email1Pergunta1"), QStringLiteral("Email1Pergunta2"),
      QStringLiteral("Email1Pergunta3"), QStringLiteral("Email1Resposta1"), QStringLiteral("Email1Resposta2"),
      QStringLiteral("Email1Resposta3")};
  return c;
}

// Matches without regard to case but returns the declared spelling: "fantasia" gives "Fantasia",
// while "fantasia desc" matches nothing and gives an empty text. The result can therefore go into
// an `order by` as it is.
QString TClientePotencialDados::ColunaDeclarada(const QString& nome) {
  static const QStringList outras = {QStringLiteral("Recno"), QStringLiteral("Contato"),
                                     QStringLiteral("EmailConfirmadoquem"), QStringLiteral("EmailConfirmadoquando")};
  for (const QStringList* l : {&Colunas(), &outras})
    for (const QString& c : *l)
      if (c.compare(nome, Qt::CaseInsensitive) == 0) return c;
  return QString();
}

void TClientePotencialDados::Abrir(TConsulta& lista, const QString& condicao, const TValoresPotencial& valores,
                                   const QString& ordem, bool limitada) {
  QString coluna = ColunaDeclarada(ordem);
  // An unknown order column falls back to the inclusion date instead of failing.
  if (coluna.isEmpty()) coluna = QStringLiteral("Inclusao");
  // `condicao` is joined right after the table name, so it must be empty or begin with a blank.
  // `recno` as second key keeps rows with equal values in a fixed order, which also decides which
  // of them fall within the limit.
  ConsultasCrm::Abrir(lista,
                 QStringLiteral("select * from clipot") + condicao + QStringLiteral(" order by ") + coluna +
                     QStringLiteral(",recno") +
                     (limitada ? QStringLiteral(" limit %1").arg(RegrasClientePotencial::kLimiteLista) : QString()),
                 valores);
}

qint64 TClientePotencialDados::Contar(const QString& condicao, const TValoresPotencial& valores) {
  // Counts without the list's limit, so the total can be larger than the number of rows listed.
  return ConsultasCrm::Valor(m_conexao, QStringLiteral("select count(*) from clipot") + condicao, valores).toLongLong();
}

bool TClientePotencialDados::FantasiaDuplicada(const QString& fantasia, qint64 recno) {
  // Leaves out the prospect being edited, which would otherwise be reported as its own duplicate.
  // A new one comes with `recno` 0, the value `Gravar` takes as new.
  return !ConsultasCrm::Valor(m_conexao, QStringLiteral("select recno from clipot where fantasia=:f and recno<>:r limit 1"),
                         {{QStringLiteral("f"), fantasia}, {QStringLiteral("r"), recno}})
              .isEmpty();
}

QStringList TClientePotencialDados::EmpresasDoUsuario(TConexao& tmp) {
  TConsulta q(&tmp);
  // Read on the connection passed in, not on the one the register uses.
  ConsultasCrm::Abrir(q, QStringLiteral("select descricao from empresav"));
  QStringList r;
  for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString().trimmed();
  return r;
}

QStringList TClientePotencialDados::Cep(const QString& cep, bool& tabelaVazia) {
  // Tells apart two empty answers: with the flag true there is no postal code table to search,
  // with it false the code just wasn't found. A hit gives street, district, state code and city,
  // in that order.
  tabelaVazia = ConsultasCrm::Valor(m_conexao, QStringLiteral("select 1 from cep limit 1")).isEmpty();
  if (tabelaVazia) return {};
  TConsulta q(&m_conexao);
  ConsultasCrm::Abrir(q, QStringLiteral("select logradouro,bairro,uf,cidade from cep where cep=:c limit 1"),
                 {{QStringLiteral("c"), cep}});
  if (q.Eof()) return {};
  return {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString()};
}

QString TClientePotencialDados::EstadoDaUf(const QString& uf) {
  // The inverse of `UfDoEstado`: both read `estado`, one by code and one by description, and give
  // an empty text when nothing matches.
  return ConsultasCrm::Valor(m_conexao, QStringLiteral("select descricao from estado where codigo=:c limit 1"),
                        {{QStringLiteral("c"), uf}});
}

QString TClientePotencialDados::UfDoEstado(const QString& estado) {
  return ConsultasCrm::Valor(m_conexao, QStringLiteral("select codigo from estado where descricao=:d limit 1"),
                        {{QStringLiteral("d"), estado}});
}

QStringList TClientePotencialDados::Lista(const QString& tabela, const QString& coluna) {
  // Names from the code's own table of pick lists only.
  static const QStringList permitidas = {QStringLiteral("tipocli.tipo"),      QStringLiteral("atividad.atividade"),
                                         QStringLiteral("convenio.planosaude"), QStringLiteral("indica.indicacao"),
                                         QStringLiteral("ciente.descricao"),  QStringLiteral("situacao.situacao"),
                                         QStringLiteral("pais.pais"),         QStringLiteral("estado.descricao"),
                                         QStringLiteral("estado.codigo")};
  // Table and column become part of the SQL text, so a pair outside the list returns an empty list
  // without a query: "estado" with "codigo" passes, "estado" with "uf" doesn't.
  if (!permitidas.contains((tabela + QLatin1Char('.') + coluna).toLower())) return {};
  TConsulta q(&m_conexao);
  ConsultasCrm::Abrir(q, QStringLiteral("select distinct %2 from %1 where %2 is not null and %2<>'' order by %2")
                        .arg(tabela, coluna));
  QStringList r;
  for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

qint64 TClientePotencialDados::Gravar(const TCampos& campos, qint64 recno, const QString& antigo) {
  // A copy, because the birthday is always worked out from the birth date and replaces whatever
  // the caller sent for it.
  TCampos c = campos;
  c[QStringLiteral("Aniversario")] =
      RegrasClientePotencial::Aniversario(QDate::fromString(c.value(QStringLiteral("Nascimento")).trimmed(),
                                                            QStringLiteral("dd/MM/yyyy")));
  return RepetirEscrita([&](EscritaRede& e) -> qint64 {
    // Built inside the write so that a repeated run starts with empty lists and doesn't bind the
    // same parameters twice.
    TValoresPotencial valores;
    QStringList nomes, marcas, pares;
    // Three forms of each column: `CPF` for the insert's list, `:cpf` for its values and
    // `CPF=:cpf` for the update. A column absent from the fields is written blank, on an update
    // too, so callers must send the full set.
    for (const QString& coluna : Colunas()) {
      nomes << coluna;
      marcas << QLatin1Char(':') + coluna.toLower();
      pares << coluna + QStringLiteral("=:") + coluna.toLower();
      valores.push_back({coluna.toLower(), valorColunaPotencial(coluna, c.value(coluna))});
    }
    qint64 gravado = recno;
    if (recno == 0) {
      ConsultasCrm::Escrever(e,
                        QStringLiteral("insert into clipot (") + nomes.join(QLatin1Char(',')) + QStringLiteral(") values (") +
                            marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                        valores);
      // Read right after the insert, before another statement on this connection can change it.
      gravado = qint64(e.UltimoId());
    } else {
      valores.push_back({QStringLiteral("recno_"), recno});
      // Zero rows doesn't prove the prospect is gone: MySQL by default counts only rows whose
      // values changed, so saving without edits gives zero too. The second query separates the two
      // cases, and the throw undoes the write.
      if (ConsultasCrm::Escrever(e, QStringLiteral("update clipot set ") + pares.join(QLatin1Char(',')) +
                                   QStringLiteral(" where recno=:recno_"),
                            valores) == 0 &&
          ConsultasCrm::Valor(e.Conexao(), QStringLiteral("select 1 from clipot where recno=:r"), {{QStringLiteral("r"), recno}})
              .isEmpty())
        throw ErroBanco(kPotencialSumiu);
    }
    const QString novo = c.value(QStringLiteral("Fantasia"));
    // `antigo` is the name before the edit; when empty, no other table is touched. The comparison
    // minds case, so "Ana" changed to "ANA" is carried over as well.
    if (!antigo.isEmpty() && antigo != novo) {
      // Every table that names the prospect follows the new name.
      for (const char* tabela : {"agenda.Fantasia", "os.Cliente", "venda.cliente", "clicont.cliente"}) {
        // "os.Cliente" splits into table and column, giving `update os set Cliente=:novo where
        // Cliente=:antigo`.
        const QStringList t = QString::fromLatin1(tabela).split(QLatin1Char('.'));
        // `clicont` may not exist in this database, and updating a missing table would undo the
        // whole save.
        if (t[0] == QLatin1String("clicont") && !tabelaExistePotencial(e.Conexao(), "clicont")) continue;
        ConsultasCrm::Escrever(e, QStringLiteral("update %1 set %2=:novo where %2=:antigo").arg(t[0], t[1]),
                               {{QStringLiteral("novo"), novo}, {QStringLiteral("antigo"), antigo}});
      }
    }
    return gravado;
  });
}

// Asks ahead of time on the register's own connection, holding no lock; `Excluir` therefore
// repeats the check inside its write.
QString TClientePotencialDados::MotivoNaoExcluir(const QString& fantasia) { return motivoNaoExcluir(m_conexao, fantasia); }

QString TClientePotencialDados::Excluir(qint64 recno) {
  return RepetirEscrita([&](EscritaRede& e) {
    const std::optional<QString> travada = fantasiaTravada(e.Conexao(), recno);
    // Already gone: the wish is fulfilled, so this is reported as success.
    if (!travada) return QString();
    const QString fantasia = *travada;
    const QString motivo = motivoNaoExcluir(e.Conexao(), fantasia);
    if (!motivo.isEmpty()) return motivo;
    excluirProspecto(e, recno, fantasia);
    return QString();
  });
}

QString TClientePotencialDados::StandBy(qint64 recno, const QDateTime& agora) {
  return RepetirEscrita([&](EscritaRede& e) {
    const std::optional<QString> travada = fantasiaTravada(e.Conexao(), recno);
    // Unlike in `Excluir`, a missing row is an error here, since there is nothing left to copy.
    if (!travada) return kPotencialSumiu;
    const QString fantasia = *travada;
    // Checked before anything is written: a prospect on a sale stays whole.
    const QString motivo = motivoNaoExcluir(e.Conexao(), fantasia);
    if (!motivo.isEmpty()) return motivo;
    // The server copies the row itself, so this must come before the delete. `Inclusao` receives
    // the moment of shelving, not the prospect's own date, and `Historico` lands in `Observacao`.
    // The two phones share one column: "3333" and "9999" become "3333/9999", and a null commercial
    // phone gives "/9999", since without the coalesce one null would blank both. Columns not
    // listed, such as `Pais` or `Email1`, are lost with the prospect.
    ConsultasCrm::Escrever(
        e,
        QStringLiteral(
            "insert into clistdby (Inclusao,Fantasia,Nome,Empresa,Apelido,TipoCli,Identidade,CPF,Nascimento,Aniversario,"
            "CGC,InscricaoEstadual,Endereco,Bairro,Cidade,UF,Estado,Cep,FoneResidencial,FoneComercial,Fax,Email,Vendedor,"
            "InscricaoMunicipal,Observacao,Indicacao,Atividade,Situacao,Extra1,Extra2) select :agora,Fantasia,Nome,"
            "Empresa,Apelido,TipoCli,Identidade,CPF,Nascimento,Aniversario,CGC,InscricaoEstadual,Endereco,Bairro,Cidade,"
            "UF,Estado,Cep,left(FoneResidencial,30),left(concat(coalesce(trim(FoneComercial),''),'/',"
            "coalesce(trim(Celular),'')),30),Fax,Email,Vendedor,InscricaoMunicipal,Historico,Indicacao,Atividade,"
            "Situacao,Extra1,Extra2 from clipot where recno=:r"),
        {{QStringLiteral("agora"), agora}, {QStringLiteral("r"), recno}});
    // In the same write as the copy, so the prospect is never in both tables or in neither.
    excluirProspecto(e, recno, fantasia);
    return QString();
  });
}

// `converter` receives the query standing on the locked row and answers whether the customer was
// made. It runs inside the write and is called again when the write is repeated, so it must bear
// running more than once.
bool TClientePotencialDados::Converter(qint64 recno, const std::function<bool(TConsulta&)>& converter) {
  return RepetirEscrita([&](EscritaRede& e) {
    TConsulta q(&e.Conexao());
    // The full row is selected because the callback reads its fields from this query; the lock
    // keeps other stations from changing it until the write ends.
    ConsultasCrm::Abrir(q, QStringLiteral("select * from clipot where recno=:r for update"), {{QStringLiteral("r"), recno}});
    if (q.Eof()) return false;
    if (!converter(q)) {
      // The callback may have written something before refusing, so the write is given up
      // explicitly; when the row wasn't found, nothing had been written yet.
      e.Desistir();
      return false;
    }
    // Its name now belongs to a customer: its documents stay with it.
    ConsultasCrm::Escrever(e, QStringLiteral("delete from clipot where recno=:r"), {{QStringLiteral("r"), recno}});
    return true;
  });
}
