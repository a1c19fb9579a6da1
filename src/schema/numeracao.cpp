// Counter repair: every document counter, shared (`contador`) and per company
// (`empresa`), set back to the highest stored document of its kind, so that
// the next number drawn follows it.
#include <QCoreApplication>
#include <QProgressBar>
#include <optional>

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

// The tables of the run, read once when it starts.
QSet<QString> g_presentes;

// The highest stored number of a query ("select numero from ..."): empty
// when none is stored, nothing when it could not be read (a table this
// installation does not have is logged once per run and skipped).
std::optional<QString> maiorNumero(const QString& tabela, const QString& sql) {
  TFormProceda& p = *FormProceda;
  if (!g_presentes.contains(tabela)) {
    p.RegistraLog(QStringLiteral("Numeração"), QStringLiteral("Tabela ") + tabela +
                                                  QStringLiteral(" inexistente, numeração não verificada"));
    return std::nullopt;
  }
  TConsulta q;
  if (!p.AbreQuery(q, &p.VarnelRede, sql, false)) return std::nullopt;
  return q.Eof() ? QString() : q.FieldByName(QStringLiteral("numero")).AsString();
}

// The same for a kind of document kept in a live table and its history
// table: the history table answers when the live one holds none.
std::optional<QString> maiorDoTipo(const char* tabela, const char* historico, const QString& condicao) {
  auto ler = [&](const QString& t) {
    return maiorNumero(t, QStringLiteral("select tipo,numero from ") + t + QStringLiteral(" where ") + condicao +
                              QStringLiteral(" order by numero desc limit 0,1"));
  };
  std::optional<QString> n = ler(QString::fromLatin1(tabela));
  if (historico && n && n->isEmpty()) n = ler(QString::fromLatin1(historico));
  return n;
}

void gravar(const QString& coluna, qint64 valor) {
  ExecutaSqlSemReplicacao(QStringLiteral("update contador set ") + coluna + QLatin1Char('=') + QString::number(valor));
}

// One shared counter row of the repair.
struct Contador {
  const char* legenda;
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
  g_presentes = TabelasPresentes(p.VarnelRede, tabelasLidas());
  LegendaContagem(QStringLiteral("Numeração de Movimento"));
  LegendaContagem(QStringLiteral("Verificando Numeração de Movimento"));
  const char* normalizar[] = {
      "update os set Tipo=0 where numero like 'OS%'",
      "delete from seriecp where CodigoBarra='' or CodigoBarra is null",
      "delete from serievn where CodigoBarra='' or CodigoBarra is null",
      "delete from serie where CodigoBarra='' or CodigoBarra is null",
      "update estoque set Ativo='S' where (Ativo is null) or (Ativo='')",
      "update estoque set peso=0 where (peso is null)",
      "update contador set tef=0 where tef is null",
  };
  for (int i = 0; i < 7; ++i) {
    ExecutaSqlSemReplicacao(QString::fromUtf8(normalizar[i]));
    if (i == 3 || i == 5) PassoContagem();
  }

  // Shared counters. A row whose read failed writes nothing.
  qint64 orcamento = -1;
  for (const Contador& c : kContadores) {
    LegendaContagem(QStringLiteral("Verificando Numeração de ") + QString::fromUtf8(c.legenda));
    const std::optional<QString> n =
        maiorDoTipo(c.tabela, c.historico, QStringLiteral("Tipo=") + TextoSql(QString::fromLatin1(c.tipo)));
    if (!n) continue;
    const qint64 v = qMax<qint64>(0, NumeroDoDocumento(*n));
    if (QLatin1String(c.coluna) == QLatin1String("orcamento")) orcamento = v;
    gravar(QString::fromLatin1(c.coluna), v);
  }
  LegendaContagem(QStringLiteral("Verificando Numeração de Orvisel"));
  if (auto n = maiorNumero(QStringLiteral("selecao"), QStringLiteral("select numero from selecao order by numero desc limit 0,1"));
      n && !n->isEmpty())
    gravar(QStringLiteral("Orvisel"), qMax<qint64>(0, NumeroDoDocumento(*n)));
  LegendaContagem(QStringLiteral("Verificando Numeração de Ordem de Produção"));
  if (auto n = maiorDoTipo("producao", "prodhst", QStringLiteral("Tipo='Z'")); n && !n->isEmpty())
    gravar(QStringLiteral("producao"), qMax<qint64>(0, NumeroDoDocumento(*n)));
  ExecutaSqlSemReplicacao(QStringLiteral("Delete from produtos where Numero=''"));
  ExecutaSqlSemReplicacao(QStringLiteral("Delete from matprima where Numero=''"));

  // Dental budgets share the budget counter: the higher of the two numbers stays.
  if (auto n = maiorDoTipo("radiog", nullptr, QStringLiteral("Tipo='1'")); n && !n->isEmpty()) {
    const qint64 v = NumeroDoDocumento(*n);
    if (v > orcamento) gravar(QStringLiteral("Orcamento"), v);
  }
  if (auto n = maiorDoTipo("radiog", nullptr, QStringLiteral("Tipo<>'1'")); n && !n->isEmpty())
    gravar(QStringLiteral("Atendimento"), qMax<qint64>(0, NumeroDoDocumento(*n)));
  if (auto n = maiorNumero(QStringLiteral("atendcli"), QStringLiteral("select numero from atendcli order by numero desc limit 0,1"));
      n && !n->isEmpty())
    gravar(QStringLiteral("kelvar"), qMax<qint64>(0, NumeroDoDocumento(*n)));

  LegendaContagem(QStringLiteral("Verificando Numeração de DAV"));
  if (auto n = maiorNumero(QStringLiteral("os"), QStringLiteral("select numero from os where substring(numero,1,3)='DAV' "
                                                                "and tipo='3' order by numero desc limit 0,1"));
      n && NumeroDoDocumento(*n, 10) >= 0)
    gravar(QStringLiteral("dav"), NumeroDoDocumento(*n, 10));
  LegendaContagem(QStringLiteral("Verificando Numeração da NFe"));
  if (auto n = maiorNumero(QStringLiteral("danfe"), kNfeAutorizada + QStringLiteral(" order by notafiscal desc limit 0,1"));
      n && inteiroNumeracao(*n) >= 0)
    gravar(QStringLiteral("numnotafiscaleletronica"), inteiroNumeracao(*n));
  LegendaContagem(QStringLiteral("Verificando Numeração de Pré venda"));
  if (auto n = maiorNumero(QStringLiteral("transito"), QStringLiteral("select numero from transito where "
                                                                      "substring(numero,1,2)='PV' order by numero desc limit 0,1"));
      n && numeroPreVenda(*n) >= 0)
    gravar(QStringLiteral("PreVenda"), numeroPreVenda(*n));

  // Company counters.
  if (p.MultiEmpresa.Text != QLatin1String("S")) return;
  LegendaContagem(QStringLiteral("Verificando Numeração Multi Empresa"));
  TConsulta empresas;
  if (!p.AbreQuery(empresas, &p.VarnelRede, QStringLiteral("select descricao from empresa"), false)) return;
  p.MontaPaineis();
  p.ProgressoContagem->setMaximum(qMax(1, empresas.RecordCount()));
  for (; !empresas.Eof(); empresas.Next()) {
    const QString empresa = empresas.Fields(0).AsString();
    const QString daEmpresa = QStringLiteral("Empresa=") + TextoSql(empresa);
    QStringList campos;
    for (const ContadorEmpresa& c : kContadoresEmpresa) {
      const std::optional<QString> n =
          maiorDoTipo(c.tabela, c.historico, daEmpresa + QStringLiteral(" and ") + QLatin1String(c.condicao));
      if (n && NumeroDoDocumento(*n) >= 0)
        campos << QLatin1String(c.coluna) + QLatin1Char('=') + QString::number(NumeroDoDocumento(*n));
    }
    if (auto n = maiorDoTipo("os", nullptr, daEmpresa + QStringLiteral(" and substring(numero,1,3)='DAV'"));
        n && NumeroDoDocumento(*n, 10) >= 0)
      campos << QStringLiteral("numerodav=") + QString::number(NumeroDoDocumento(*n, 10));
    if (auto n = maiorDoTipo("transito", nullptr, daEmpresa + QStringLiteral(" and substring(numero,1,2)='PV'"));
        n && numeroPreVenda(*n) >= 0)
      campos << QStringLiteral("numeroprevenda=") + QString::number(numeroPreVenda(*n));
    if (auto n = maiorNumero(QStringLiteral("danfe"), kNfeAutorizada + QStringLiteral(" and ") + daEmpresa +
                                                          QStringLiteral(" order by notafiscal desc limit 0,1"));
        n && inteiroNumeracao(*n) >= 0)
      campos << QStringLiteral("numnotafiscaleletronica=") + QString::number(inteiroNumeracao(*n));
    if (!campos.isEmpty())
      ExecutaSqlSemReplicacao(QStringLiteral("update empresa set ") + campos.join(QLatin1Char(',')) +
                              QStringLiteral(" where descricao=") + TextoSql(empresa));
    p.ProgressoContagem->setValue(empresas.RecNo());
    QCoreApplication::processEvents();
  }
}
