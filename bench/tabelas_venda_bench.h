// The tables and the 30,000 products the sale-screen benchmarks key items
// against: declared through the schema module on the benchmark's server.
#pragma once

#include <QObject>
#include <QStringList>

#include "schema/generico_db.h"
#include "shared/proceda.h"

// The tables every sale screen reads (scratch sale, settings, products and
// their customer price tables, serials, customers, kits, sellers, dollar
// rates), the seller JOAO and the
// company LOJA; `configgrl` holds the one row of `valoresConfig`
// ("(balcaocliente,balcaovendedor) values ('CONSUMIDOR','JOAO')").
inline void CriarTabelasVendaBench(TGenericoDb& d, const QString& valoresConfig) {
  TFormProceda& p = *FormProceda;
  QObject contexto;
  d.CriaLocCfBalcao();
  d.CriaLocItBalcao();
  d.CriaLocConfigGrL();
  d.CriaLocTributo();
  d.CriaLocFormaPag(&contexto);
  d.CriaEmpresa();
  d.CriaGrupo();
  d.CriaSubGrupo();
  d.CriaEstoque();
  d.CriaEstoquePreco();
  d.CriaSerie();
  d.CriaSerieCp();
  d.CriaEstado();
  d.CriaCliente();
  d.CriaUnidade();
  d.CriaKit();
  d.CriaVendedor();
  d.CriaDolar();
  d.CriaTmpSerialTmp();
  d.CriaTmpPagarTmp();
  p.VarnelLocal.Executar(QStringLiteral("delete from configgrl"));
  p.VarnelLocal.Executar(QStringLiteral("insert into configgrl ") + valoresConfig);
  p.VarnelLocal.Executar(QStringLiteral("insert into tributo (codigo,codigofiscal) values ('01','1700')"));
  p.VarnelRede.Executar(QStringLiteral("insert into empresa (descricao) values ('LOJA')"));
  p.VarnelRede.Executar(QStringLiteral("insert into vendedor (empresa,nome,percentual) values ('LOJA','JOAO',0)"));
}

// `n` products of LOJA: code 000001.., barcode 789000000001.., price 1,00
// to 9,99; and the weighed product 20012 of the scale labels at 4,99.
inline void InserirProdutosBench(int n) {
  TFormProceda& p = *FormProceda;
  for (int inicio = 1; inicio <= n; inicio += 1000) {
    QStringList linhas;
    for (int i = inicio; i < inicio + 1000 && i <= n; ++i)
      linhas << QStringLiteral("('LOJA','%1','PRODUTO %1','789%2',%3,'Produto',1000000,'UN','01','S')")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(i, 9, 10, QLatin1Char('0'))
                    .arg(1 + (i % 900) / 100.0);
    p.VarnelRede.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,codigofornecedor,precovenda,"
                                         "tipoproduto,saldo,unidade,tributaria,ativo) values ") +
                          linhas.join(QLatin1Char(',')));
  }
  p.VarnelRede.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,tipoproduto,saldo,"
                                       "unidade,tributaria,ativo) values ('LOJA','20012','QUEIJO KG',4.99,'Produto',"
                                       "1000000,'UN','01','S')"));
}
