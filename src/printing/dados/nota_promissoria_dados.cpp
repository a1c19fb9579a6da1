/*
 * Builds the printable rows of promissory notes in a temporary table and reads them back as texts.
 * Montar finds the payee once, creates the table, then joins each instalment with its customer and
 * inserts one row for it. The table name it returns is the only link to the later steps: Ler and
 * Descartar take it as their argument. All steps must run on the same connection, since a
 * temporary table is visible only to the connection that created it.
 */
#include "printing/dados/nota_promissoria_dados.h"

#include <QDateTime>
#include <QRandomGenerator>

#include "platform/banco.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/texto_like.h"

namespace {

// Name and SQL type of each work table column. The create statement, the insert and the select are
// all built from this list, so its order is also the order of the values Ler returns. A column
// added here also becomes a parameter of the insert, so Montar has to give it a value.
const char* const kColunasPromissoria[][2] = {
    {"documento", "varchar(20)"},       {"valorreal", "double(16,4)"},     {"cliente", "varchar(80)"},
    {"datadocumento", "date"},          {"diavencimento", "varchar(2)"},   {"mesvencimento", "varchar(30)"},
    {"anovencimento", "varchar(4)"},    {"valorextenso", "varchar(150)"},  {"datadevencimento", "date"},
    {"emitentenome", "varchar(80)"},    {"emitentecpf", "varchar(20)"},    {"emitenteendereco", "varchar(150)"},
    {"empresanome", "varchar(80)"},     {"empresacpf", "varchar(20)"},     {"empresaendereco", "varchar(150)"}};

// A date column as the server gives it.
QDate dataPromissoria(const TCampo& c) {
  // The native date is tried first, then the text in year-first form, then in day-first form.
  // Cutting to 10 characters drops a time part: "2024-03-05 00:00:00" is parsed as "2024-03-05".
  // When nothing fits, the invalid date is returned and callers must test it.
  QDate d = c.Value().toDate();
  if (!d.isValid()) d = QDate::fromString(c.AsString().left(10), QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid()) d = QDate::fromString(c.AsString().left(10), QStringLiteral("dd/MM/yyyy"));
  return d;
}

}  // namespace

QStringList TNotaPromissoriaDados::Colunas() {
  QStringList r;
  for (const auto& c : kColunasPromissoria) r << QString::fromLatin1(c[0]);
  return r;
}

QString TNotaPromissoriaDados::Montar(const QString& empresa, const QString& numero) {
  // The payee.
  QString nome, cnpj, endereco;
  {
    TConsulta q(&m_rede);
    // Both selects return name, tax number and address in the same positions, so the reading below
    // serves either source although the tax number column is named differently.
    if (!empresa.isEmpty()) {
      q.SetSQL(QStringLiteral("select razaosocial,cnpj,endereco from empresa where descricao=:e limit 0,1"));
      q.ParamByName(QStringLiteral("e")) = empresa;
    } else {
      q.SetSQL(QStringLiteral("select razaosocial,cnpjempresa,endereco from configgeral limit 0,1"));
    }
    q.Open();
    // Without a row the three payee texts stay empty and the notes are still built.
    if (!q.Eof()) {
      nome = q.Fields(0).AsString();
      cnpj = q.Fields(1).AsString();
      endereco = q.Fields(2).AsString();
    }
  }
  // The name joins the current milliseconds with a random number from 0 to 99999, so that two
  // prints on one connection do not collide. It holds only letters and digits, which lets it be
  // joined into the SQL text, where a table name cannot be a bound parameter.
  const QString tabela = QStringLiteral("tmpnp%1%2")
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(QRandomGenerator::global()->bounded(100000));
  QStringList colunas;
  for (const auto& c : kColunasPromissoria) colunas << QString::fromLatin1(c[0]) + QLatin1Char(' ') + QString::fromLatin1(c[1]);
  {
    TConsulta criar(&m_rede);
    criar.SetSQL(QStringLiteral("create temporary table ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                 QLatin1Char(')'));
    criar.ExecSQL();
  }
  TConsulta parcelas(&m_rede);
  // The company condition and its parameter are added under the same test; binding :e without the
  // condition would name a parameter the statement lacks.
  parcelas.SetSQL(QStringLiteral("select documento,valorprevisto,cliente,datadocumento,datavencimento from recpag "
                                 "where documento like :d") +
                  (empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e")));
  // The percent sign is added after EscaparLike so that it stays a wildcard: number 1234 also
  // finds 1234/1 and 1234/2.
  parcelas.ParamByName(QStringLiteral("d")) = EscaparLike(numero) + QLatin1Char('%');
  if (!empresa.isEmpty()) parcelas.ParamByName(QStringLiteral("e")) = empresa;
  parcelas.Open();
  for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
    const QString cliente = parcelas.Fields(2).AsString();
    QString emitente, emitenteEndereco, emitenteCpf;
    {
      TConsulta c(&m_rede);
      c.SetSQL(QStringLiteral("select fantasia,endereco,cgc,cpf from cliente where fantasia=:f limit 0,1"));
      c.ParamByName(QStringLiteral("f")) = cliente;
      c.Open();
      // An instalment whose customer is not registered still gets its row, with the issuer's name,
      // address and tax number empty.
      if (!c.Eof()) {
        emitente = c.Fields(0).AsString();
        emitenteEndereco = c.Fields(1).AsString();
        // The cgc wins when it is filled in; the cpf is used when the cgc is empty or only blanks.
        emitenteCpf = c.Fields(2).AsString().trimmed().isEmpty() ? c.Fields(3).AsString() : c.Fields(2).AsString();
      }
    }
    const QDate vencimento = dataPromissoria(parcelas.Fields(4));
    const double valor = parcelas.Fields(1).AsFloat();
    TConsulta inserir(&m_rede);
    QStringList marcas;
    // Each placeholder is the column name with a colon, so documento is bound as :documento, in
    // the same order as the column list.
    for (const auto& c : kColunasPromissoria) marcas << QLatin1Char(':') + QString::fromLatin1(c[0]);
    inserir.SetSQL(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + Colunas().join(QLatin1Char(',')) +
                   QStringLiteral(") values (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
    // Returns a reference to the parameter, so each assignment below binds a value directly. The
    // names must be those in kColunasPromissoria.
    const auto p = [&inserir](const char* nome) -> QVariant& { return inserir.ParamByName(QString::fromLatin1(nome)); };
    p("documento") = parcelas.Fields(0).AsString();
    p("valorreal") = valor;
    p("cliente") = cliente;
    const QDate emissao = dataPromissoria(parcelas.Fields(3));
    // An invalid date is bound as an empty QVariant, so the column gets no date instead of a wrong
    // one.
    p("datadocumento") = emissao.isValid() ? QVariant(emissao) : QVariant();
    p("diavencimento") = vencimento.isValid() ? RotinasData::DiaDoisDigitos(vencimento) : QString();
    p("mesvencimento") = vencimento.isValid() ? RotinasData::NomeMes(vencimento) : QString();
    p("anovencimento") = vencimento.isValid() ? RotinasData::AnoQuatroDigitos(vencimento) : QString();
    // Cut to 150 characters, the width of the valorextenso column.
    p("valorextenso") = RotinasNumero::ValorExtenso(valor).left(150);
    p("datadevencimento") = vencimento.isValid() ? QVariant(vencimento) : QVariant();
    p("emitentenome") = emitente;
    p("emitentecpf") = emitenteCpf;
    p("emitenteendereco") = emitenteEndereco;
    p("empresanome") = nome;
    p("empresacpf") = cnpj;
    p("empresaendereco") = endereco;
    inserir.ExecSQL();
  }
  return tabela;
}

std::vector<QStringList> TNotaPromissoriaDados::Ler(const QString& tabela) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select ") + Colunas().join(QLatin1Char(',')) + QStringLiteral(" from ") + tabela);
  q.Open();
  std::vector<QStringList> linhas;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList l;
    for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
    linhas.push_back(l);
  }
  return linhas;
}

void TNotaPromissoriaDados::Descartar(const QString& tabela) {
  TConsulta q(&m_rede);
  // The word temporary limits the drop to temporary tables, and "if exists" lets it run again for
  // a table already dropped.
  q.SetSQL(QStringLiteral("drop temporary table if exists ") + tabela);
  q.ExecSQL();
}
