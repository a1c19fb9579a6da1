/*
 * Reads, checks and writes fuel tanks and their closings, and reads a tank's movement history.
 * Reads go through one helper that opens a parameterised query, and the rows are copied into plain
 * structs. Writes run as a body handed to RepetirEscrita, with the SQL issued through a
 * TRotinasMovimento built on that write. Closings and history refer to a tank by its name, not its
 * record number, so renaming or deleting a tank has to deal with rows in other tables too. Gravar
 * does not call Conferir or NomeExiste; a caller that wants those checks runs them first.
 */
#include "fuel/dados/tanques_dados.h"

#include "fuel/regras/tanque_regras.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

// The columns a list may be sorted by, in lower case because the lookup lowers the requested name
// first. A tank column missing here, such as icmsvenda, cannot be sorted by.
const QStringList kColunasTanque = {QStringLiteral("recno"),    QStringLiteral("nome"),      QStringLiteral("material"),
                                    QStringLiteral("capacidade"), QStringLiteral("ocupacao"), QStringLiteral("minimo"),
                                    QStringLiteral("empresa"),  QStringLiteral("codigo"),    QStringLiteral("data")};

// Returns the query already open, so callers test Eof at once. Each name in v must match a :name
// in the SQL.
TConsulta consultaTanques(TConexao& c, const QString& sql, const std::vector<std::pair<QString, QVariant>>& v = {}) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : v) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}

// Each name serves as both column and parameter in Gravar's update, so it must be spelled exactly
// like the column. The record number is left out because the insert and the update treat it
// differently.
std::vector<std::pair<QString, QVariant>> camposTanque(const TTanque& t) {
  return {{QStringLiteral("Nome"), t.Nome},
          {QStringLiteral("Material"), t.Material},
          {QStringLiteral("Capacidade"), t.Capacidade},
          {QStringLiteral("Ocupacao"), t.Ocupacao},
          {QStringLiteral("Minimo"), t.Minimo},
          {QStringLiteral("IcmsVenda"), t.IcmsVenda},
          {QStringLiteral("IcmsCompra"), t.IcmsCompra},
          {QStringLiteral("IcmsSubstituicao"), t.IcmsSubstituicao},
          {QStringLiteral("MargemLucroPresumido"), t.MargemLucroPresumido},
          {QStringLiteral("Empresa"), t.Empresa},
          {QStringLiteral("Codigo"), t.Codigo}};
}

}  // namespace

std::vector<TTanque> TTanquesDados::Tanques(const QString& ordem) {
  // A column name cannot be bound as a parameter, so the text joined to the SQL comes from the
  // fixed list. "Capacidade" sorts by capacidade; an unknown name falls back to recno.
  const QString coluna = kColunasTanque.contains(ordem.toLower()) ? ordem.toLower() : QStringLiteral("recno");
  TConsulta q = consultaTanques(m_rede, QStringLiteral("select * from tanque order by ") + coluna);
  std::vector<TTanque> r;
  const auto n = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); };
  const auto s = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
  // The values fill TTanque by position: empresa and codigo come before the numbers here, unlike
  // in camposTanque. Two swapped fields of the same type would still compile.
  for (; !q.Eof(); q.Next())
    r.push_back({q.FieldByName(QStringLiteral("recno")).AsInteger(), s("nome"), s("material"), s("empresa"), s("codigo"),
                 n("capacidade"), n("ocupacao"), n("minimo"), n("icmsvenda"), n("icmscompra"), n("icmssubstituicao"),
                 n("margemlucropresumido")});
  return r;
}

// Passing the tank's own record number as exceto keeps it from clashing with itself when saved
// under an unchanged name.
bool TTanquesDados::NomeExiste(const QString& nome, qint64 exceto) {
  return !consultaTanques(m_rede, QStringLiteral("select recno from tanque where nome=:n and recno<>:r limit 0,1"),
                          {{QStringLiteral("n"), nome}, {QStringLiteral("r"), exceto}})
              .Eof();
}

// Returns the first refusal, naming the field at fault, or nullopt when all checks pass. Blanks
// are tested before the look-ups so that an empty field gets its own message.
std::optional<TTanquesDados::Recusa> TTanquesDados::Conferir(const TTanque& t, bool multiEmpresa) {
  if (multiEmpresa) {
    if (t.Empresa.trimmed().isEmpty())
      return Recusa{QStringLiteral("empresa"), QStringLiteral("Empresa não pode ficar em Branco")};
    if (consultaTanques(m_rede, QStringLiteral("select recno from empresa where descricao=:d limit 0,1"),
                        {{QStringLiteral("d"), t.Empresa}})
            .Eof())
      return Recusa{QStringLiteral("empresa"),
                    QStringLiteral("Empresa não Cadastrada na Tabela de Empresas, Verifique !!!")};
  }
  if (t.Codigo.trimmed().isEmpty())
    return Recusa{QStringLiteral("codigo"), QStringLiteral("Código do produto não pode ficar em Branco")};
  // The product must exist in the tank's own company; the same code under another company does not
  // count. This applies even when multiEmpresa is false and the company itself went unchecked.
  if (consultaTanques(m_rede, QStringLiteral("select recno from estoque where codigo=:c and empresa=:e limit 0,1"),
                      {{QStringLiteral("c"), t.Codigo}, {QStringLiteral("e"), t.Empresa}})
          .Eof())
    return Recusa{QStringLiteral("codigo"),
                  QStringLiteral("Código do Produto não Cadastrado na Tabela de Estoque, Verifique !!!")};
  return std::nullopt;
}

qint64 TTanquesDados::Gravar(const TTanque& t, const QString& nomeAntigo,
                             const std::function<void(const QString&)>& aviso) {
  const qint64 recno = RepetirEscrita([&](EscritaRede& escrita) {
    TRotinasMovimento m(escrita, QDate::currentDate(), QString());
    // Set from t.Recno inside the body, so a repeated run would again see 0 for a new tank and
    // insert, not update.
    qint64 recno = t.Recno;
    if (recno == 0) {
      recno = m.Inserir(QStringLiteral("tanque"), camposTanque(t));
    } else {
      QStringList sets;
      auto campos = camposTanque(t);
      for (const auto& [nome, valor] : campos) sets << nome + QStringLiteral("=:") + nome;
      // Added after the set list is built, so the record number is bound for the where clause but
      // never assigned as a column.
      campos.emplace_back(QStringLiteral("recno_tanque"), recno);
      m.Executar(QStringLiteral("update tanque set ") + sets.join(QLatin1Char(',')) +
                     QStringLiteral(" where recno=:recno_tanque"),
                 campos);
      // Other tables hold the tank's name, so their rows move to the new one in the same write as
      // the tank row. A new tank skips this, having no old name to replace.
      if (TanqueRenomeado(nomeAntigo, t.Nome))
        for (const PassoRenomeTanque& passo : PassosRenomeTanque()) {
          if (aviso) aviso(passo.Aviso);
          m.Executar(QStringLiteral("update ") + passo.Tabela + QStringLiteral(" set tanque=:novo where tanque=:antigo"),
                     {{QStringLiteral("novo"), t.Nome}, {QStringLiteral("antigo"), nomeAntigo}},
                     // The tank is in a fuelling's digest: its rows named by the old name.
                     TCarimboFiscal::Antes(passo.Tabela, QStringLiteral("tanque=:antigo"),
                                           {{QStringLiteral("antigo"), nomeAntigo}}));
        }
    }
    return recno;
  });
  // Reached only when the write has returned; an exception leaves the last step's notice standing.
  if (aviso) aviso(QString());
  return recno;
}

void TTanquesDados::Excluir(qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TRotinasMovimento m(escrita, QDate::currentDate(), QString());
    // The name is read before the tank row goes, since the closings can be found only by it. If no
    // row has this number, both deletions come to nothing.
    const TConsulta t = consultaTanques(escrita.Conexao(), QStringLiteral("select nome from tanque where recno=:r"),
                                        {{QStringLiteral("r"), recno}});
    if (!t.Eof())
      m.Executar(QStringLiteral("delete from encerratanque where tanque=:t"), {{QStringLiteral("t"), t.Fields(0).AsString()}});
    m.Executar(QStringLiteral("delete from tanque where recno=:r"), {{QStringLiteral("r"), recno}});
  });
}

std::vector<TFechamentoTanque> TTanquesDados::Fechamentos(const QString& tanque) {
  TConsulta q = consultaTanques(
      m_rede,
      QStringLiteral("select recno,tanque,data,totallitrosinformado from encerratanque where tanque=:t order by data desc"),
      {{QStringLiteral("t"), tanque}});
  std::vector<TFechamentoTanque> r;
  // Fields are read by position, so the indexes must follow the order of the select list.
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsDate(), q.Fields(3).AsFloat()});
  return r;
}

qint64 TTanquesDados::GravarFechamento(const TFechamentoTanque& f) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TRotinasMovimento m(escrita, QDate::currentDate(), QString());
    qint64 recno = f.Recno;
    // The update below picks these by index, so entries may be added only together with its SQL
    // and its parameter list.
    const std::vector<std::pair<QString, QVariant>> campos{{QStringLiteral("Tanque"), f.Tanque},
                                                           {QStringLiteral("Data"), f.Data},
                                                           {QStringLiteral("TotalLitrosInformado"), f.TotalLitrosInformado}};
    if (recno == 0) {
      recno = m.Inserir(QStringLiteral("encerratanque"), campos);
    } else {
      m.Executar(QStringLiteral("update encerratanque set Tanque=:Tanque,Data=:Data,TotalLitrosInformado="
                                ":TotalLitrosInformado where recno=:r"),
                 {campos[0], campos[1], campos[2], {QStringLiteral("r"), recno}});
    }
    return recno;
  });
}

void TTanquesDados::ExcluirFechamento(qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TRotinasMovimento m(escrita, QDate::currentDate(), QString());
    m.Executar(QStringLiteral("delete from encerratanque where recno=:r"), {{QStringLiteral("r"), recno}});
  });
}

// Reads from m_local, unlike the other queries here, which use the network connection or the
// write's own. Rows come newest first.
std::vector<TMovimentoTanque> TTanquesDados::Historico(const QString& tanque) {
  TConsulta q = consultaTanques(
      m_local, QStringLiteral("select data,entrada,saida,saldo,saldofisico from movtanque where nome=:t order by data desc"),
      {{QStringLiteral("t"), tanque}});
  std::vector<TMovimentoTanque> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsDate(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat(), q.Fields(3).AsFloat(),
                 q.Fields(4).AsFloat()});
  return r;
}
