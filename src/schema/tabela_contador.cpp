#include "schema/tabela_contador.h"

#include <QDateTime>
#include <QStringList>

#include "shared/proceda.h"

namespace {

struct Coluna {
  const char* nome;
  const char* tipo;
  const char* tamanho;
};

const Coluna kContador[] = {
    {"Recno", "Int", ""},
    {"AnoAtual", "varchar", "2"},
    {"NumDocumento", "int", ""},
    {"NumNotaFiscal", "int", ""},
    {"NumNotaFiscalServico", "int", ""},
    {"OS", "int", ""},
    {"Venda", "int", ""},
    {"HomeReserved", "int", ""},
    {"VendaConsignada", "int", ""},
    {"VendaCancelada", "int", ""},
    {"Compra", "int", ""},
    {"CompraConsignada", "int", "0"},
    {"Orcamento", "int", ""},
    {"OrcamentoCancelado", "int", ""},
    {"PrePedido", "int", ""},
    {"EntradaInterna", "int", ""},
    {"Saidainterna", "int", ""},
    {"Pedido", "int", ""},
    {"PreVenda", "bigint", ""},
    {"Dav", "bigint", ""},
    {"PedidoFornecedor", "int", ""},
    {"DevolucaoFornecedor", "int", ""},
    {"DevolucaoCliente", "int", ""},
    {"Gradeentrada", "int", ""},
    {"Gradesaida", "int", ""},
    {"DevolucaoConsignacao", "int", ""},
    {"Expedicao", "int", ""},
    {"Transporte", "int", ""},
    {"Frete", "int", ""},
    {"Tef", "int", ""},
    {"Cobranca", "int", ""},
    {"Producao", "int", ""},
    {"Atendimento", "int", ""},
    {"Kelvar", "int", ""},
    {"Orvisel", "int", ""},
    {"Consumo", "int", ""},
    {"Rateio", "int", ""},
    {"RateioAutomatico", "int", ""},
    {"ProducaoOrcamento", "int", ""},
    {"ProducaoOrcamentoCancelado", "int", ""},
    {"Bens", "int", ""},
    {"Doc", "int", ""},
    {"Distribuir", "int", ""},
    {"perda", "int", ""},
    {"tessara", "int", ""},
    {"locacao", "int", ""},
    {"rps", "int", ""},
    {"Projeto", "int", ""},
    {"Atendido", "int", ""},
    {"Pendente", "int", ""},
    {"ClienteAtendendo", "int", ""},
    {"ServicoAtendendo", "int", ""},
    {"NumNotaFiscalEletronica", "int", ""},
    {"NumNotaFiscalEletronicaServico", "int", ""},
};

const Coluna kDolar[] = {
    {"Recno", "Int", ""},
    {"Data", "Date", ""},
    {"Valor", "double", "16,4"},
    {"ValorOficial", "double", "16,4"},
};

// Creates a network table from its column list when it does not exist yet.
// (Stands in for the structure engine until the declarations go through it.)
template <size_t N>
void declarar(const QString& tabela, const Coluna (&colunas)[N]) {
  QStringList defs;
  for (const Coluna& c : colunas) {
    const QString nome = QString::fromLatin1(c.nome);
    QString tipo = QString::fromLatin1(c.tipo).toLower();
    const QString tamanho = QString::fromLatin1(c.tamanho);
    if (!tamanho.isEmpty() && tamanho != QLatin1String("0")) tipo += QLatin1Char('(') + tamanho + QLatin1Char(')');
    if (nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0)
      tipo += QStringLiteral(" not null auto_increment primary key");
    defs << QLatin1Char('`') + nome + QStringLiteral("` ") + tipo;
  }
  FormProceda->VarnelRede.Executar(QStringLiteral("create table if not exists %1 (%2) engine=MyISAM")
                                       .arg(tabela, defs.join(QLatin1Char(','))));
}

}  // namespace

QString AnoDaSemente(const QString& dataHora) {
  QDateTime dh = QDateTime::fromString(dataHora.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!dh.isValid()) dh = QDateTime::fromString(dataHora.trimmed(), QStringLiteral("dd/MM/yyyy"));
  const int ano = dh.isValid() ? dh.date().year() : 1899;
  return QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0'));
}

void CriaContador() {
  declarar(QStringLiteral("contador"), kContador);
  TConsulta c(&FormProceda->VarnelRede);
  c.SetSQL(QStringLiteral("select recno from contador limit 0,1"));
  c.Open();
  if (!c.Eof()) return;
  FormProceda->ExecutarSemReplicar(QStringLiteral("insert into contador (anoatual) VALUES (%1)")
                                       .arg(TextoSql(AnoDaSemente(FormProceda->DataHoraDisplay.Text))));
}

void CriaDolar() { declarar(QStringLiteral("dolar"), kDolar); }
