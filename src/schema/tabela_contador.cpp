/*
 * Declares the tables `contador` and `dolar` and gives `contador` its first row. declararContador
 * ties each table name to the method that declares it. CriaContador then works in a fixed order:
 * table first, then the test for existing rows, then the insert, whose year AnoDaSemente takes
 * from the date text shown by the FormProceda form.
 */
#include "schema/tabela_contador.h"

#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include <QDateTime>

#include "shared/proceda.h"

namespace {

// Each entry gives a column's name, SQL type and size. The seed insert names just `AnoAtual`, so
// the remaining counters start at the database's default.
const ColunaDeclarada kContador[] = {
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
    {"Ata", "int", ""},
};

const ColunaDeclarada kDolar[] = {
    {"Recno", "Int", ""},
    {"Data", "Date", ""},
    {"Valor", "double", "16,4"},
    {"ValorOficial", "double", "16,4"},
};

}  // namespace

// The text is tried with a time first, then as a bare date, so "05/03/2007" also works. With
// neither, 1899 gives "99".
QString AnoDaSemente(const QString& dataHora) {
  QDateTime dh = QDateTime::fromString(dataHora.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!dh.isValid()) dh = QDateTime::fromString(dataHora.trimmed(), QStringLiteral("dd/MM/yyyy"));
  const int ano = dh.isValid() ? dh.date().year() : 1899;
  // Padding keeps two digits: 2007 % 100 is 7 and becomes "07".
  return QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0'));
}

void TGenericoDb::declararContador() {
  Declarar(QStringLiteral("contador"), &TGenericoDb::CriaContador);
  Declarar(QStringLiteral("dolar"), &TGenericoDb::CriaDolar);
}

void TGenericoDb::CriaContador(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("contador"), kContador);
  TFormProceda& p = *FormProceda;
  // Returning here when there are rows keeps repeated runs from adding a second counter row.
  if (!p.ConsultaVazia(QStringLiteral("contador"), QStringLiteral("recno"), QString())) return;
  // The marker has no quotes around it, so quoting the year is left to TextoSql.
  ExecutaSqlSemReplicacao(QStringLiteral("insert into contador (anoatual) VALUES (%1)")
                              .arg(TextoSql(AnoDaSemente(p.DataHoraDisplay.Text))));
}

void TGenericoDb::CriaDolar(QObject*) { DeclararTabela(QStringLiteral("Rede"), QStringLiteral("dolar"), kDolar); }
