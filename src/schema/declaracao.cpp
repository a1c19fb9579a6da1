#include "schema/declaracao.h"

#include <algorithm>
#include <stdexcept>

#include "platform/no_de_cluster.h"
#include "shared/dados/criacao_adiada.h"
#include "shared/proceda.h"

namespace {

std::vector<ColunaDeclarada>::iterator acharColuna(std::vector<ColunaDeclarada>& colunas, const char* nome) {
  const auto i = std::find_if(colunas.begin(), colunas.end(), [nome](const ColunaDeclarada& c) {
    return QLatin1String(c.nome).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
  });
  if (i == colunas.end()) throw std::logic_error(std::string("coluna declarada inexistente: ") + nome);
  return i;
}

}  // namespace

std::vector<ColunaDeclarada> ColunasDerivadas(std::span<const ColunaDeclarada> viva,
                                              std::initializer_list<ColunaMovida> movidas,
                                              std::initializer_list<ColunaComTamanho> tamanhos,
                                              std::initializer_list<ColunaComTipo> tipos) {
  std::vector<ColunaDeclarada> colunas(viva.begin(), viva.end());
  for (const ColunaMovida& m : movidas) {
    const auto origem = acharColuna(colunas, m.nome);
    const ColunaDeclarada movida = *origem;
    colunas.erase(origem);
    colunas.insert(acharColuna(colunas, m.depoisDe) + 1, movida);
  }
  for (const ColunaComTamanho& t : tamanhos) acharColuna(colunas, t.nome)->tamanho = t.tamanho;
  for (const ColunaComTipo& t : tipos) {
    ColunaDeclarada& c = *acharColuna(colunas, t.nome);
    c.tipo = t.tipo;
    c.tamanho = t.tamanho;
  }
  return colunas;
}

bool DeclararTabela(const QString& classe, const QString& tabela, const ColunaDeclarada* colunas, size_t quantidade) {
  TFormProceda& p = *FormProceda;
  for (size_t i = 0; i < quantidade; ++i)
    p.DefineCampo(QLatin1StringView(colunas[i].nome), QLatin1StringView(colunas[i].tipo),
                  QLatin1StringView(colunas[i].tamanho));
  return p.AtualizaEstrutura(classe, tabela);
}

bool ComoSeriaDeclarada(const QString& classe, const QString& tabela, std::span<const ColunaDeclarada> colunas,
                        const QList<QPair<QString, QString>>& indices) {
  TDefinicoes campos;
  for (const ColunaDeclarada& c : colunas)
    campos.Adicionar(QLatin1StringView(c.nome), QLatin1StringView(c.tipo), QLatin1StringView(c.tamanho));
  return FormProceda->ComoSeriaCriada(classe, tabela, campos.Campos(), indices);
}

QString CorrecaoDeColunas(const QString& tabela, const QList<CorrecaoColuna>& correcoes) {
  QStringList atribuicoes, condicoes;
  for (const CorrecaoColuna& c : correcoes) {
    atribuicoes << QStringLiteral("%1=if(%2,%3,%1)").arg(c.Coluna, c.Condicao, c.Valor);
    condicoes << QLatin1Char('(') + c.Condicao + QLatin1Char(')');
  }
  return QStringLiteral("update ") + tabela + QStringLiteral(" set ") + atribuicoes.join(QLatin1Char(',')) +
         QStringLiteral(" where ") + condicoes.join(QStringLiteral(" or "));
}

bool SemearSeVazia(const QString& tabela, const QString& coluna, const QStringList& comandos) {
  if (!FormProceda->ConsultaVazia(tabela, coluna, QString())) return false;
  for (const QString& c : comandos) ExecutaSqlSemReplicacao(c);
  return true;
}

bool SemearLocalSeVazia(const QString& tabela, const QString& coluna, const QStringList& comandos) {
  if (!FormProceda->TabelaVazia(tabela, QStringLiteral("Local"), coluna)) return false;
  for (const QString& c : comandos) ExecutaSqlLocal(c);
  return true;
}

void AlargarColunasImposto(const QString& classe, const QString& tabela) {
  AlargarDouble(classe, tabela, "mva");
  AlargarDouble(classe, tabela, "IcmsSubstituicao");
}

void AlargarDouble(const QString& classe, const QString& tabela, const char* coluna) {
  TFormProceda& p = *FormProceda;
  const QString k = classe.toLower();
  TConexao& conexao = k == QLatin1String("local") ? p.VarnelLocal : k == QLatin1String("tmp") ? p.Tmp : p.VarnelRede;
  const QString nome = QString::fromLatin1(coluna).toLower();
  bool conhecida = false;
  TTabelaViva* viva = p.EstruturaConhecida(classe, tabela, conhecida);
  TCampoVivo* campo = nullptr;
  if (conhecida) {
    if (viva)
      for (TCampoVivo& c : viva->Campos)
        if (c.Nome == nome) campo = &c;
    // A missing column is the declaration's business; a sound one costs nothing.
    if (!campo || (campo->Precisao == 16 && campo->Escala == 7)) return;
  } else {
    TConsulta atual(&conexao);
    atual.SetSQL(QStringLiteral("select numeric_precision, numeric_scale from information_schema.columns where "
                                "table_schema=database() and table_name=:tabela and column_name=:coluna"));
    atual.ParamByName(QStringLiteral("tabela")) = tabela.toLower();
    atual.ParamByName(QStringLiteral("coluna")) = nome;
    try {
      atual.Open();
    } catch (const ErroBanco&) {
      return;
    }
    if (atual.Eof() || (atual.Fields(0).AsInteger() == 16 && atual.Fields(1).AsInteger() == 7)) return;
  }
  const QString sql = QStringLiteral("alter table %1 CHANGE %2 %2 DOUBLE(16,7)").arg(tabela, QString::fromLatin1(coluna));
  bool feita = false;
  if (k == QLatin1String("local"))
    feita = ExecutaSqlLocal(sql);
  else if (k == QLatin1String("tmp")) {
    // The work database's routine logs a failure and tells nothing more.
    p.ExecutaSqlTmp(sql);
    feita = true;
  } else {
    feita = ExecutaSqlSemReplicacao(sql);
  }
  if (feita && campo) {
    campo->Precisao = 16;
    campo->Escala = 7;
  }
}
namespace {

// Creates the table `tabela` with the engine clause `criacao` from now on
// and changes one made before whose engine (and row format, and table
// option such as "transactional=0", when given) differs with `alteracao`,
// its rows kept; a failure is only logged (the table keeps its engine).
// On a node of a cluster the table stays in (or goes back to) InnoDB: the
// cluster keeps no other engine's rows in step, so that each node, and each
// connection the proxy sends to another node, would hold rows of its own.
void levarAoMotorDeclaracao(const QString& classe, const QString& tabela, QString criacao, QLatin1String motor,
                            QLatin1String formato, QLatin1String opcao, QString alteracao) {
  TFormProceda& p = *FormProceda;
  TConexao& conexao = *p.ConexaoDaClasse(classe);
  try {
    conexao.Garantir();
  } catch (const ErroBanco&) {
    return;
  }
  if (NoDeCluster(conexao)) {
    criacao = QStringLiteral("InnoDB");
    motor = QLatin1String("InnoDB");
    formato = opcao = QLatin1String();
    alteracao = QStringLiteral("engine=InnoDB");
  }
  MotorNaCriacao(tabela, criacao);
  bool conhecida = false;
  TTabelaViva* viva = p.EstruturaComMotor(classe, tabela, conhecida);
  // A table that is not there is created with the clause; one the engine
  // has just made or moved took it.
  if (conhecida && (!viva || viva->Motor == criacao)) return;
  // The engine, row format and options: as the run's read of the catalogue
  // found them, or asked of the table.
  QString lidos[3];
  if (conhecida && !viva->MotorLido.isEmpty()) {
    lidos[0] = viva->MotorLido;
    lidos[1] = viva->FormatoLido;
    lidos[2] = viva->OpcoesLidas;
  } else {
    TConsulta atual(&conexao);
    atual.SetSQL(QStringLiteral("select engine,row_format,create_options from information_schema.tables where "
                                "table_schema=database() and table_name=:tabela"));
    atual.ParamByName(QStringLiteral("tabela")) = tabela.toLower();
    try {
      atual.Open();
    } catch (const ErroBanco&) {
      return;
    }
    if (atual.Eof()) {
      if (viva) viva->Motor = criacao;
      return;
    }
    for (int i = 0; i < 3; ++i) lidos[i] = atual.Fields(i).AsString();
  }
  if (lidos[0].compare(motor, Qt::CaseInsensitive) == 0 &&
      (formato.isEmpty() || lidos[1].compare(formato, Qt::CaseInsensitive) == 0) &&
      (opcao.isEmpty() || lidos[2].split(QLatin1Char(' ')).contains(opcao, Qt::CaseInsensitive))) {
    if (viva) viva->Motor = criacao;
    return;
  }
  const QString sql = QStringLiteral("alter table ") + tabela + QLatin1Char(' ') + alteracao;
  try {
    conexao.Executar(sql);
    if (viva) viva->Motor = criacao;
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Motor Sql"), tabela + QLatin1Char(' ') + sql + kNl + e.Mensagem);
  }
}

}  // namespace

void ChaveUnicaTabela(const QString& classe, const QString& tabela, const char* nome, const char* coluna) {
  TFormProceda& p = *FormProceda;
  TConexao& conexao = *p.ConexaoDaClasse(classe);
  const QString t = tabela.toLower(), n = QString::fromLatin1(nome), c = QString::fromLatin1(coluna);
  bool conhecida = false;
  TTabelaViva* viva = p.EstruturaConhecida(classe, tabela, conhecida);
  try {
    bool outro = false;
    if (conhecida) {
      // A table that is not there has no rows to key.
      if (!viva) return;
      if (viva->Unicos.count(n.toLower())) return;
      outro = viva->Indices.count(n.toLower()) > 0;
    } else {
      TConsulta atual(&conexao);
      atual.SetSQL(QStringLiteral("select non_unique from information_schema.statistics where "
                                  "table_schema=database() and table_name=:tabela and index_name=:nome"));
      atual.ParamByName(QStringLiteral("tabela")) = t;
      atual.ParamByName(QStringLiteral("nome")) = n;
      atual.Open();
      if (!atual.Eof() && atual.Fields(0).AsInteger() == 0) return;
      outro = !atual.Eof();
    }
    conexao.Executar(QStringLiteral("delete a from %1 a join %1 b on a.%2=b.%2 and a.recno>b.recno").arg(t, c));
    conexao.Executar(QStringLiteral("alter table %1 %2add unique key %3 (%4)")
                         .arg(t, outro ? QStringLiteral("drop index ") + n + QStringLiteral(", ") : QString(), n, c));
    if (viva) {
      viva->Indices[n.toLower()] = QStringList{c.toLower()};
      viva->Unicos.insert(n.toLower());
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Chave Sql"), t + QLatin1Char(' ') + n + kNl + e.Mensagem);
  }
}

void MotorSemSincronia(const QString& classe, const QString& tabela) {
  // The page format is the one Aria logs (and so brings back after a crash).
  levarAoMotorDeclaracao(classe, tabela, QStringLiteral("Aria ROW_FORMAT=PAGE TRANSACTIONAL=1"),
                         QLatin1String("Aria"), QLatin1String("Page"), QLatin1String(),
                         QStringLiteral("engine=Aria row_format=page transactional=1"));
}

void MotorDeTrabalho(const QString& classe, const QString& tabela) {
  // Aria's page format without its log: rows go through the page cache and
  // reach the file in whole pages (MyISAM writes each row by itself).
  levarAoMotorDeclaracao(classe, tabela, QStringLiteral("Aria ROW_FORMAT=PAGE TRANSACTIONAL=0"), QLatin1String("Aria"),
                         QLatin1String("Page"), QLatin1String("transactional=0"),
                         QStringLiteral("engine=Aria row_format=page transactional=0"));
}

namespace {

// The seed rows of a table found empty, in one statement; one the server
// refuses leaves the table as it was (a transactional table: every seeded
// one), and the rows then go one at a time, each failure logged.
void semearVazia(const QString& tabela, const QString& coluna, const QString& inicio,
                 const QList<QVariantList>& linhas) {
  QStringList grupos;
  for (const QVariantList& valores : linhas) {
    QStringList literais;
    for (const QVariant& v : valores) literais << LiteralSql(v);
    grupos << QLatin1Char('(') + literais.join(QLatin1Char(',')) + QLatin1Char(')');
  }
  if (grupos.size() > 1) {
    const QString todas = inicio + grupos.join(QLatin1Char(','));
    if (ExecutaSqlSemReplicacao(todas, nullptr, false, false)) return;
    if (!FormProceda->ConsultaVazia(tabela, coluna, QString())) {
      FormProceda->RegistrarEvento(QStringLiteral("Sql sem repl Rede"), todas);
      return;
    }
  }
  for (const QString& g : grupos) ExecutaSqlSemReplicacao(inicio + g);
}

}  // namespace

// The table is asked first: on a table with rows (every seeded table after
// its first run) the rows' texts are never made.
bool SemearTabela(const QString& tabela, const QString& coluna, const QString& inicio,
                  const QList<QStringList>& linhas) {
  if (!FormProceda->ConsultaVazia(tabela, coluna, QString())) return false;
  QList<QVariantList> valores;
  for (const QStringList& linha : linhas) {
    QVariantList v;
    for (const QString& texto : linha) v << texto;
    valores << v;
  }
  semearVazia(tabela, coluna, inicio, valores);
  return true;
}

bool SemearValores(const QString& tabela, const QString& coluna, const QString& inicio,
                   const QList<QVariantList>& linhas) {
  if (!FormProceda->ConsultaVazia(tabela, coluna, QString())) return false;
  semearVazia(tabela, coluna, inicio, linhas);
  return true;
}

void IndiceTabela(const QString& classe, const QString& tabela, const char* nome, const char* colunas) {
  FormProceda->CriarIndice(classe, tabela, QString::fromLatin1(nome), QString::fromLatin1(colunas));
}
