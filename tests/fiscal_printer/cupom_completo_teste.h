// The tables a whole coupon reads and writes, for the tests of the fiscal
// layer and of the modules that print stored documents: the terminal's own
// (configuration row, scratch sale, payment forms, rates) and, for the tests
// that do not build the full schema, the documents' (headers and lines,
// payment rows, products, customers).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using ExecutarSqlTeste = std::function<void(const QString&)>;

// The terminal's tables: `configgrl` (last sale "999"), `itbalcao`,
// `tributo` (01 = 17%), `formapag` ("Dinheiro" and "Cartao" known to the
// printer), the one-row `cfbalcao` (with the pending mark's columns) and
// `configgeral` (state SP).
inline void CriarTabelasTerminal(const ExecutarSqlTeste& sql) {
  const QStringList tabelas{
      "create table configgrl (recno int auto_increment primary key, IdentificacaoFiscal varchar(20), "
      "Tipo_Ecf varchar(7), Marca_Ecf varchar(20), Numero_Usuario varchar(20), mf_adicional varchar(1), "
      "Modelo_Ecf varchar(20), otm varchar(5), ultimavenda varchar(20))",
      "insert into configgrl (otm,ultimavenda) values ('','999')",
      "create table itbalcao (recno int primary key, numero varchar(10), codigo varchar(20), "
      "CodigoFornecedor varchar(20), descricao varchar(60), unidade varchar(3), SitTrib varchar(3), "
      "Qtde double, PrecoVenda double, Desconto double, vldesconto double, Acrescimo double, VlAcrescimo double, "
      "tipo varchar(1), total double, imprimiu varchar(1))",
      "create table tributo (codigo varchar(3), codigofiscal varchar(5))",
      "insert into tributo values ('01','1700'),('00','')",
      "create table formapag (Descricao varchar(30), CodigoFormaPagamento varchar(16), TefRedeCartao varchar(20))",
      "insert into formapag values ('Dinheiro','Dinheiro',''),('Cartao','Cartao','')",
      "create table configgeral (siglaestado varchar(2), cnpjempresa varchar(20))",
      "insert into configgeral values ('SP','11.222.333/0001-81')"};
  for (const QString& s : tabelas) sql(s);
  QStringList colunas{QStringLiteral("recno int auto_increment primary key"), "cliente varchar(40)",
                      "vendedor varchar(40)", "cpf varchar(14)", "total double"};
  for (int n = 1; n <= 12; ++n) colunas << QStringLiteral("Pagamento%1 double").arg(n);
  for (int n = 2; n <= 12; ++n) colunas << QStringLiteral("forma%1 varchar(30)").arg(n);
  // The pending mark of a sale screen's payment, read before every coupon.
  colunas << QStringLiteral("numero varchar(20)") << QStringLiteral("coo varchar(9)")
          << QStringLiteral("cupomfechado varchar(1)") << QStringLiteral("fechamento text");
  sql(QStringLiteral("create table cfbalcao (") + colunas.join(QLatin1Char(',')) + QLatin1Char(')'));
  sql(QStringLiteral("insert into cfbalcao (Pagamento1) values (0)"));
}

// The documents' tables as the whole coupon reads them: headers `venda` and
// `os`, their lines `vendadet` and `osdet`, `estoque`, `recpag`, `cliente`,
// `grademovimento`.
inline void CriarTabelasDocumento(const ExecutarSqlTeste& sql) {
  const QString linhas = QStringLiteral(
      " (recno int auto_increment primary key, empresa varchar(20), numero varchar(20), codigo varchar(20), "
      "CodigoFornecedor varchar(20), descricao varchar(60), unidade varchar(3), SitTrib varchar(3), Qtde double, "
      "PrecoVenda double, Desconto double, vldesconto double, Acrescimo double, VlAcrescimo double, tipo varchar(1), "
      "total double)");
  const QString cabecalho = QStringLiteral(
      " (recno int auto_increment primary key, empresa varchar(20), numero varchar(20), cliente varchar(40), "
      "vendedor varchar(30), descontototal double, total double, cupomfiscal varchar(10), maquina varchar(5))");
  for (const char* t : {"venda", "os"}) sql(QStringLiteral("create table ") + QLatin1String(t) + cabecalho);
  for (const char* t : {"vendadet", "osdet"}) sql(QStringLiteral("create table ") + QLatin1String(t) + linhas);
  for (const char* s :
       {"create table estoque (empresa varchar(20), codigo varchar(20), tipoproduto varchar(20))",
        "create table recpag (documento varchar(20), formapagamento varchar(30), valorprevisto double, "
        "valororiginal double)",
        "create table cliente (recno int auto_increment primary key, fantasia varchar(40), endereco varchar(60), "
        "numero varchar(10), bairro varchar(30), cidade varchar(30), cgc varchar(20), cpf varchar(14), uf varchar(2))",
        "create table grademovimento (id_vendadet varchar(20))"})
    sql(QString::fromLatin1(s));
}

// A line of a stored document (quantity 1 at its total, rate 01).
inline QString LinhaDocumento(const QString& tabela, const QString& empresa, const QString& numero,
                              const QString& codigo, const QString& descricao, double total) {
  return QStringLiteral("insert into %1 (empresa,numero,codigo,descricao,unidade,SitTrib,Qtde,PrecoVenda,tipo,total) "
                        "values ('%2','%3','%4','%5','UN','01',1,%6,'1',%6)")
      .arg(tabela, empresa, numero, codigo, descricao)
      .arg(total);
}
