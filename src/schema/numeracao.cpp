// Counter repair: every document counter, shared (`contador`) and per company
// (`empresa`), set back to the highest stored document of its kind, so that
// the next number drawn follows it.
#include <QCoreApplication>
#include <QProgressBar>
#include <iterator>
#include <optional>
#include <vector>

#include "schema/contagem_estoque.h"
#include "schema/generico_db.h"
#include "schema/regras_estoque.h"
#include "shared/proceda.h"

namespace {

// Every table the repair reads.
const QStringList& tabelasLidas() {
  static const QStringList t{QStringLiteral("os"),       QStringLiteral("oshst"),   QStringLiteral("venda"),
                             QStringLiteral("movihst"),  QStringLiteral("producao"), QStringLiteral("prodhst"),
                             QStringLiteral("selecao"),  QStringLiteral("radiog"),  QStringLiteral("atendcli"),
                             QStringLiteral("danfe"),    QStringLiteral("transito"), QStringLiteral("empresa"),
                             QStringLiteral("contador")};
  return t;
}

// The highest stored numbers the repair reads, each by the select that
// reads it alone ("select numero from ... order by numero desc limit 0,1"),
// sent together as the scalar subqueries of one statement: one for the
// shared counters and one for the companies' (their selects name the
// company's row `e`). A table this installation does not have is logged
// once a run and its reads answer nothing.
class MaioresNumeros {
 public:
  // `ausentes`: the missing tables logged so far this run, shared by the
  // run's reads; `antes`: the columns of the row read before the subqueries
  // (the company's name).
  MaioresNumeros(const QSet<QString>& presentes, QSet<QString>& ausentes, const QString& antes = {})
      : m_presentes(presentes), m_ausentes(ausentes), m_antes(antes) {}
  // A read of `sql` from `tabela`: its place in the statement, or -1 when
  // the table is not there.
  int Pedir(const QString& tabela, const QString& sql) {
    if (!m_presentes.contains(tabela)) {
      if (!m_ausentes.contains(tabela)) {
        m_ausentes.insert(tabela);
        FormProceda->RegistraLog(
            QStringLiteral("Numeração"),
            QStringLiteral("Tabela ") + tabela + QStringLiteral(" inexistente, numeração não verificada"));
      }
      return -1;
    }
    m_selects << QLatin1Char('(') + sql + QLatin1Char(')');
    return int(m_selects.size()) - 1 + (m_antes.isEmpty() ? 0 : 1);
  }
  // The highest number of a kind kept in a live table and its history
  // table: the history table answers when the live one holds none.
  struct DoTipo {
    int vivo = -1, historico = -1;
    bool temHistorico = false;
  };
  DoTipo PedirTipo(const char* tabela, const char* historico, const QString& condicao) {
    const auto ler = [&](const char* t) {
      const QString nome = QString::fromLatin1(t);
      return Pedir(nome, QStringLiteral("select numero from ") + nome + QStringLiteral(" where ") + condicao +
                             QStringLiteral(" order by numero desc limit 0,1"));
    };
    DoTipo r;
    r.vivo = ler(tabela);
    r.temHistorico = historico != nullptr;
    if (historico) r.historico = ler(historico);
    return r;
  }
  // The statement: the subqueries as the columns of one row, or of one row
  // for each row of `de` (" from ...").
  QString Sql(const QString& de = {}) const {
    QStringList c;
    if (!m_antes.isEmpty()) c << m_antes;
    c << m_selects;
    return QStringLiteral("select ") + c.join(QLatin1Char(',')) + de;
  }
  bool Vazio() const { return m_selects.isEmpty(); }

  // The number read at `i` on the row of `q` (empty when none is stored),
  // nothing when it could not be read.
  static std::optional<QString> Valor(const TConsulta* q, int i) {
    if (!q || i < 0) return std::nullopt;
    return q->Fields(i).AsString();
  }
  static std::optional<QString> Valor(const TConsulta* q, const DoTipo& t) {
    std::optional<QString> n = Valor(q, t.vivo);
    if (t.temHistorico && n && n->isEmpty()) n = Valor(q, t.historico);
    return n;
  }

 private:
  const QSet<QString>& m_presentes;
  QSet<QString>& m_ausentes;
  const QString m_antes;
  QStringList m_selects;
};

// The counters' new values, each column once (a later value of the same
// column replaces the earlier), written by one update.
class Atribuicoes {
 public:
  void Definir(const QString& coluna, const QString& valor) {
    for (auto& [c, v] : m_lista)
      if (c.compare(coluna, Qt::CaseInsensitive) == 0) {
        v = valor;
        return;
      }
    m_lista.emplace_back(coluna, valor);
  }
  void Definir(const QString& coluna, qint64 valor) { Definir(coluna, QString::number(valor)); }
  bool Vazio() const { return m_lista.empty(); }
  QString Texto() const {
    QStringList t;
    for (const auto& [c, v] : m_lista) t << c + QLatin1Char('=') + v;
    return t.join(QLatin1Char(','));
  }

 private:
  std::vector<std::pair<QString, QString>> m_lista;
};

// One shared counter of the repair: the kind of document it numbers, the
// tables holding them, their kind's code and the counter's column.
struct Contador {
  const char* documento;
  const char* tabela;
  const char* historico;
  const char* tipo;
  const char* coluna;
};

const Contador kContadores[] = {
    {"Orçamento", "os", nullptr, "3", "orcamento"},
    {"Produção", "producao", nullptr, "3", "ProducaoOrcamento"},
    {"Orçamento Cancelado", "os", nullptr, "C", "OrcamentoCancelado"},
    {"Ordem de Serviço", "os", "oshst", "0", "os"},
    {"Venda", "venda", "movihst", "1", "venda"},
    {"Compra", "venda", "movihst", "2", "compra"},
    {"Compra Consignada", "venda", "movihst", "F", "CompraConsignada"},
    {"Entrada Interna", "venda", "movihst", "4", "EntradaInterna"},
    {"Pedido", "venda", "movihst", "6", "Pedido"},
    {"Devolução de Cliente", "venda", "movihst", "7", "DevolucaoCliente"},
    {"Devolução pro Fornecedor", "venda", "movihst", "8", "DevolucaoFornecedor"},
    {"Pedido de Compra", "venda", "movihst", "9", "PedidoFornecedor"},
    {"Consignação", "venda", "movihst", "A", "VendaConsignada"},
    {"Devolução de Consignação", "venda", "movihst", "B", "DevolucaoConsignacao"},
    {"Nota Fiscal Cancelada", "venda", "movihst", "C", "VendaCancelada"},
    {"Pré-Pedido", "venda", "movihst", "D", "PrePedido"},
    {"Expedição", "venda", "movihst", "E", "Expedicao"},
    {"Saída Interna", "venda", "movihst", "5", "SaidaInterna"},
};

// One company counter: the kind's condition and the history table.
struct ContadorEmpresa {
  const char* tabela;
  const char* historico;
  const char* condicao;
  const char* coluna;
};

const ContadorEmpresa kContadoresEmpresa[] = {
    {"os", nullptr, "Tipo='3'", "NUMEROORCAMENTO"},
    {"os", "oshst", "Tipo='0'", "NUMEROORDEMSERVICO"},
    {"venda", "movihst", "Tipo='1'", "NUMEROVenda"},
    {"venda", "movihst", "Tipo='2'", "NUMEROCOMPRA"},
    {"venda", "movihst", "Tipo='4'", "NUMEROENTRADAINTERNA"},
    {"venda", "movihst", "Tipo='6'", "NUMEROPEDIDO"},
    {"venda", "movihst", "Tipo='7'", "numerodevolucaocliente"},
    {"venda", "movihst", "Tipo='8'", "numerodevolucaofornecedor"},
    {"venda", "movihst", "Tipo='9'", "NUMEROPEDIDOFORNECEDOR"},
};

const QString kNfeAutorizada = QStringLiteral(
    "select notafiscal as numero from danfe where (autorizacao='Autorizado' or autorizacao='Pendente Autorização') "
    "and ambiente='Produção'");

// The digits of a pre-sale number after its "PV".
qint64 numeroPreVenda(const QString& numero) { return NumeroDoDocumento(QStringLiteral("P") + numero, 10); }

qint64 inteiroNumeracao(const QString& texto) {
  bool ok = false;
  const qint64 n = texto.trimmed().toLongLong(&ok);
  return ok ? n : -1;
}

}  // namespace

void TGenericoDb::DefinindoNumeracao() {
  TFormProceda& p = *FormProceda;
  const QSet<QString> presentes = TabelasPresentes(p.VarnelRede, tabelasLidas());
  LegendaContagem(QStringLiteral("Numeração de Movimento"));
  LegendaContagem(QStringLiteral("Verificando Numeração de Movimento"));
  const char* normalizar[] = {
      "update os set Tipo=0 where numero like 'OS%'",
      "delete from seriecp where CodigoBarra='' or CodigoBarra is null",
      "delete from serievn where CodigoBarra='' or CodigoBarra is null",
      "delete from serie where CodigoBarra='' or CodigoBarra is null",
  };
  for (const char* s : normalizar) ExecutaSqlSemReplicacao(QString::fromUtf8(s));
  PassoContagem();
  // The products' flags in one pass over the table.
  ExecutaSqlSemReplicacao(
      QStringLiteral("update estoque set Ativo=if(coalesce(Ativo,'')='','S',Ativo),peso=coalesce(peso,0) where "
                     "coalesce(Ativo,'')='' or peso is null"));
  PassoContagem();

  // Every highest number of the shared counters in one read. A number its
  // read could not give writes nothing.
  QSet<QString> ausentes;
  MaioresNumeros compartilhados(presentes, ausentes);
  std::vector<MaioresNumeros::DoTipo> tipos;
  for (const Contador& c : kContadores)
    tipos.push_back(compartilhados.PedirTipo(c.tabela, c.historico,
                                             QStringLiteral("Tipo=") + TextoSql(QString::fromLatin1(c.tipo))));
  const int orvisel = compartilhados.Pedir(QStringLiteral("selecao"),
                                           QStringLiteral("select numero from selecao order by numero desc limit 0,1"));
  const auto producao = compartilhados.PedirTipo("producao", "prodhst", QStringLiteral("Tipo='Z'"));
  const auto orcamentoDental = compartilhados.PedirTipo("radiog", nullptr, QStringLiteral("Tipo='1'"));
  const auto atendimento = compartilhados.PedirTipo("radiog", nullptr, QStringLiteral("Tipo<>'1'"));
  const int kelvar = compartilhados.Pedir(QStringLiteral("atendcli"),
                                          QStringLiteral("select numero from atendcli order by numero desc limit 0,1"));
  const int dav = compartilhados.Pedir(QStringLiteral("os"), QStringLiteral("select numero from os where substring("
                                                                            "numero,1,3)='DAV' and tipo='3' order by "
                                                                            "numero desc limit 0,1"));
  const int nfe = compartilhados.Pedir(QStringLiteral("danfe"),
                                       kNfeAutorizada + QStringLiteral(" order by notafiscal desc limit 0,1"));
  const int preVenda = compartilhados.Pedir(QStringLiteral("transito"),
                                            QStringLiteral("select numero from transito where substring(numero,1,2)="
                                                           "'PV' order by numero desc limit 0,1"));
  TConsulta lidos;
  const TConsulta* q = nullptr;
  if (!compartilhados.Vazio() && p.AbreQuery(lidos, &p.VarnelRede, compartilhados.Sql(), false) && !lidos.Eof())
    q = &lidos;

  Atribuicoes contador;
  contador.Definir(QStringLiteral("tef"), QStringLiteral("coalesce(tef,0)"));
  qint64 orcamento = -1;
  for (size_t i = 0; i < std::size(kContadores); ++i) {
    const std::optional<QString> n = MaioresNumeros::Valor(q, tipos[i]);
    if (!n) continue;
    const qint64 v = qMax<qint64>(0, NumeroDoDocumento(*n));
    const QString coluna = QString::fromLatin1(kContadores[i].coluna);
    if (coluna == QLatin1String("orcamento")) orcamento = v;
    contador.Definir(coluna, v);
  }
  if (auto n = MaioresNumeros::Valor(q, orvisel); n && !n->isEmpty())
    contador.Definir(QStringLiteral("Orvisel"), qMax<qint64>(0, NumeroDoDocumento(*n)));
  if (auto n = MaioresNumeros::Valor(q, producao); n && !n->isEmpty())
    contador.Definir(QStringLiteral("producao"), qMax<qint64>(0, NumeroDoDocumento(*n)));
  // Dental budgets share the budget counter: the higher of the two numbers stays.
  if (auto n = MaioresNumeros::Valor(q, orcamentoDental); n && !n->isEmpty()) {
    const qint64 v = NumeroDoDocumento(*n);
    if (v > orcamento) contador.Definir(QStringLiteral("Orcamento"), v);
  }
  if (auto n = MaioresNumeros::Valor(q, atendimento); n && !n->isEmpty())
    contador.Definir(QStringLiteral("Atendimento"), qMax<qint64>(0, NumeroDoDocumento(*n)));
  if (auto n = MaioresNumeros::Valor(q, kelvar); n && !n->isEmpty())
    contador.Definir(QStringLiteral("kelvar"), qMax<qint64>(0, NumeroDoDocumento(*n)));
  if (auto n = MaioresNumeros::Valor(q, dav); n && NumeroDoDocumento(*n, 10) >= 0)
    contador.Definir(QStringLiteral("dav"), NumeroDoDocumento(*n, 10));
  if (auto n = MaioresNumeros::Valor(q, nfe); n && inteiroNumeracao(*n) >= 0)
    contador.Definir(QStringLiteral("numnotafiscaleletronica"), inteiroNumeracao(*n));
  if (auto n = MaioresNumeros::Valor(q, preVenda); n && numeroPreVenda(*n) >= 0)
    contador.Definir(QStringLiteral("PreVenda"), numeroPreVenda(*n));
  ExecutaSqlSemReplicacao(QStringLiteral("update contador set ") + contador.Texto());
  ExecutaSqlSemReplicacao(QStringLiteral("Delete from produtos where Numero=''"));
  ExecutaSqlSemReplicacao(QStringLiteral("Delete from matprima where Numero=''"));

  // Company counters: every company's highest numbers in one read, a row
  // each, and each company's row written once.
  if (p.MultiEmpresa.Text != QLatin1String("S")) return;
  LegendaContagem(QStringLiteral("Verificando Numeração Multi Empresa"));
  MaioresNumeros daEmpresa(presentes, ausentes, QStringLiteral("e.descricao"));
  const QString naEmpresa = QStringLiteral("Empresa=e.descricao");
  std::vector<MaioresNumeros::DoTipo> tiposEmpresa;
  for (const ContadorEmpresa& c : kContadoresEmpresa)
    tiposEmpresa.push_back(
        daEmpresa.PedirTipo(c.tabela, c.historico, naEmpresa + QStringLiteral(" and ") + QLatin1String(c.condicao)));
  const auto davEmpresa =
      daEmpresa.PedirTipo("os", nullptr, naEmpresa + QStringLiteral(" and substring(numero,1,3)='DAV'"));
  const auto preVendaEmpresa =
      daEmpresa.PedirTipo("transito", nullptr, naEmpresa + QStringLiteral(" and substring(numero,1,2)='PV'"));
  const int nfeEmpresa =
      daEmpresa.Pedir(QStringLiteral("danfe"), kNfeAutorizada + QStringLiteral(" and ") + naEmpresa +
                                                   QStringLiteral(" order by notafiscal desc limit 0,1"));
  TConsulta empresas;
  if (!p.AbreQuery(empresas, &p.VarnelRede, daEmpresa.Sql(QStringLiteral(" from empresa e")), false)) return;
  p.MontaPaineis();
  p.ProgressoContagem->setMaximum(qMax(1, empresas.RecordCount()));
  for (; !empresas.Eof(); empresas.Next()) {
    const QString empresa = empresas.Fields(0).AsString();
    Atribuicoes campos;
    for (size_t i = 0; i < std::size(kContadoresEmpresa); ++i)
      if (auto n = MaioresNumeros::Valor(&empresas, tiposEmpresa[i]); n && NumeroDoDocumento(*n) >= 0)
        campos.Definir(QLatin1String(kContadoresEmpresa[i].coluna), NumeroDoDocumento(*n));
    if (auto n = MaioresNumeros::Valor(&empresas, davEmpresa); n && NumeroDoDocumento(*n, 10) >= 0)
      campos.Definir(QStringLiteral("numerodav"), NumeroDoDocumento(*n, 10));
    if (auto n = MaioresNumeros::Valor(&empresas, preVendaEmpresa); n && numeroPreVenda(*n) >= 0)
      campos.Definir(QStringLiteral("numeroprevenda"), numeroPreVenda(*n));
    if (auto n = MaioresNumeros::Valor(&empresas, nfeEmpresa); n && inteiroNumeracao(*n) >= 0)
      campos.Definir(QStringLiteral("numnotafiscaleletronica"), inteiroNumeracao(*n));
    if (!campos.Vazio())
      ExecutaSqlSemReplicacao(QStringLiteral("update empresa set ") + campos.Texto() +
                              QStringLiteral(" where descricao=") + TextoSql(empresa));
    p.ProgressoContagem->setValue(empresas.RecNo());
    QCoreApplication::processEvents();
  }
}
