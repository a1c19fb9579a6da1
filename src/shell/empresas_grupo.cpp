#include "shell/empresas_grupo.h"

#include <QHash>
#include <QSet>

const QStringList& TabelasComEmpresa() {
  static const QStringList tabelas = {
      "os",         "vendedor",    "recpag",     "hstconta",   "cliente",  "fornec",     "estoque",        "venda",
      "vendadet",   "movihst",     "dethst",     "moviment",   "osdet",    "oshst",      "oshst",          "osdethst",
      "caixa",      "serie",       "seriecp",    "visiemp",    "producao", "produtos",   "matprima",       "processo",
      "prodhst",    "prodthst",    "matphst",    "prochst",    "clipot",   "kitprima",   "rateio",         "vendedorcom",
      "tanque",     "movdet",      "mesas",      "clicont",    "atendcli", "concluid",   "dentista",       "segunda",
      "terca",      "quarta",      "quinta",     "sexta",      "sabado",   "domingo",    "radiog",         "radiogdt",
      "radioghst",  "radiogdthst", "espera",     "danfe",      "sint60a",  "vendadetcp", "grademovimento", "impfiscal",
      "kit"};
  return tabelas;
}

const QStringList& TabelasComEmpresaBaixa() {
  static const QStringList tabelas = {"vendadet", "dethst", "osdet", "osdethst", "estoque", "kitprima", "matprima"};
  return tabelas;
}

const std::vector<GuardaEmpresa>& GuardasEmpresa() {
  static const std::vector<GuardaEmpresa> guardas = {
      {"moviment", ", Impossível Excluir, Empresa utilizada na Moviemtação de Combustivel no Lume Negro !!!"},
      {"vendedor", ", Impossível Excluir, Empresa utilizada na Tabela de Vendedor / Funcionário !!!"},
      {"recpag",
       ", Impossível Excluir, Empresa utilizada no Arquivo de Contas a Pagar/Pagas/Receber/Recebidas/Fundos "
       "Perdidos/Comissão a Pagar/Comissões Pagas !!!"},
      {"cliente", ", Impossível Excluir, Empresa utilizada no Arquivo de Clientes !!!"},
      {"fornec", ", Impossível Excluir, Empresa utilizada no Arquivo de Fornecedores !!!"},
      {"estoque", ", Impossível Excluir, Empresa utilizada no Arquivo de Estoque !!!"},
      {"venda", ", Impossível Excluir, Empresa utilizada no Arquivo de Movimentação de Estoque !!!"},
      {"os",
       ", Impossível Excluir, Empresa utilizada no Arquivo de Movimentação de Estoque Ordem de Serviço/Orçamento !!!"},
      {"caixa", ", Impossível Excluir, Empresa utilizada no Movimento de Caixa !!!"},
  };
  return guardas;
}

QString RecusaNomeEmpresa(const QString& nome, bool existe) {
  if (nome.contains(QLatin1Char('\''))) return QStringLiteral(", não é permitido Apóstrofo no Nome da Empresa !!!");
  if (existe) return QStringLiteral(", nome de Empresa já existe !!!");
  return QString();
}

bool TEmpresasGrupo::NomeExiste(const QString& nome, qint64 recno) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno from empresa where descricao=:nome and recno<>:recno limit 1"));
  q.ParamByName(QStringLiteral("nome")) = nome.trimmed();
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.Open();
  return !q.Eof();
}

qint64 TEmpresasGrupo::Quantidade() {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select count(*) from empresa"));
  q.Open();
  return q.Fields(0).AsInteger();
}

QHash<QString, QString> TEmpresasGrupo::tabelasComColuna(const QString& coluna) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select table_name from information_schema.columns "
                          "where table_schema=database() and lower(column_name)=:coluna"));
  q.ParamByName(QStringLiteral("coluna")) = coluna.toLower();
  q.Open();
  // Table names are case-sensitive on this server: the real name is kept.
  QHash<QString, QString> tabelas;
  for (; !q.Eof(); q.Next()) tabelas.insert(q.Fields(0).AsString().toLower(), q.Fields(0).AsString());
  return tabelas;
}

std::optional<GuardaEmpresa> TEmpresasGrupo::EmUso(const QString& nome) {
  const auto existentes = tabelasComColuna(QStringLiteral("empresa"));
  for (const GuardaEmpresa& g : GuardasEmpresa()) {
    if (!existentes.contains(g.Tabela)) continue;
    TConsulta q(&m_conexao);
    q.SetSQL(QStringLiteral("select empresa from ") + existentes.value(g.Tabela) + QStringLiteral(" where empresa=:nome limit 1"));
    q.ParamByName(QStringLiteral("nome")) = nome;
    q.Open();
    if (!q.Eof()) return g;
  }
  return std::nullopt;
}

std::vector<QString> TEmpresasGrupo::Cascata(const QString& antigo, const QString& novo) {
  const auto comEmpresa = tabelasComColuna(QStringLiteral("empresa"));
  const auto comBaixa = tabelasComColuna(QStringLiteral("empresabaixa"));
  const auto comDescricao = tabelasComColuna(QStringLiteral("descricao"));
  const bool renomeia = !antigo.isEmpty();
  std::vector<QString> sql;
  QSet<QString> feitas;
  for (const QString& tabela : TabelasComEmpresa()) {
    if (feitas.contains(tabela)) continue;
    feitas.insert(tabela);
    if (tabela == QLatin1String("visiemp")) {
      // The companies each user may see are kept by name.
      if (renomeia && comDescricao.contains(tabela))
        sql.push_back(QStringLiteral("update ") + comDescricao.value(tabela) + QStringLiteral(" set Descricao=") + TextoSql(novo) +
                      QStringLiteral(" where Descricao=") + TextoSql(antigo));
      continue;
    }
    if (!comEmpresa.contains(tabela)) continue;
    const QString nome = comEmpresa.value(tabela);
    if (renomeia) {
      sql.push_back(QStringLiteral("update ") + nome + QStringLiteral(" set Empresa=") + TextoSql(novo) +
                    QStringLiteral(" where Empresa=") + TextoSql(antigo));
      if (TabelasComEmpresaBaixa().contains(tabela) && comBaixa.contains(tabela))
        sql.push_back(QStringLiteral("update ") + nome + QStringLiteral(" set EmpresaBaixa=") + TextoSql(novo) +
                      QStringLiteral(" where EmpresaBaixa=") + TextoSql(antigo));
    } else {
      sql.push_back(QStringLiteral("update ") + nome + QStringLiteral(" set empresa=") + TextoSql(novo) +
                    QStringLiteral(" where empresa is null or empresa=''"));
    }
  }
  return sql;
}
