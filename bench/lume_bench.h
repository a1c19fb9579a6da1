// What the fuel register's benchmarks share: their tables, and the
// fuelling a register launches on a nozzle.
#pragma once

#include <QDate>
#include <QDateTime>

#include "fuel/dados/lancamento_lume.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

// The structure module the fuel benchmarks create their tables with, kept
// to the end of the process.
inline TGenericoDb& GenericoLumeBench() {
  static TGenericoDb* db = new TGenericoDb;
  return *db;
}

// The tables a fuel sale, its fuelling and its payment write, with the
// company, tank T1 and its product "100".
inline void CriarTabelasLumeBench() {
  TGenericoDb* db = &GenericoLumeBench();
  for (auto cria : {&TGenericoDb::CriaContador, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                    &TGenericoDb::CriaMoviment, &TGenericoDb::CriaBomba, &TGenericoDb::CriaTanque,
                    &TGenericoDb::CriaRecPag, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaCaixaPaf,
                    &TGenericoDb::CriaEstoque, &TGenericoDb::CriaEmpresa})
    (db->*cria)(nullptr);
  TConexao& c = FormProceda->VarnelRede;
  c.Executar(QStringLiteral("insert into empresa (descricao) values ('LOJA')"));
  c.Executar(QStringLiteral("insert into tanque (nome,material,capacidade,ocupacao,empresa,codigo) values "
                            "('T1','GASOLINA',1000000,900000,'LOJA','100')"));
  c.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,unidade,saldo,ativo) values "
                            "('LOJA','100','GASOLINA',5.5,'LT',1000000,'S')"));
}

// 10.5 l of product "100" at nozzle 02, for the default customer and seller.
inline TPedidoItemLume PedidoLumeBench() {
  TFormProceda& p = *FormProceda;
  TPedidoItemLume r;
  r.Bico = QStringLiteral("02");
  r.Tipo = QStringLiteral("bomba");
  r.Qtde = 10.5;
  r.Valor = 57.75;
  r.Codigo = QStringLiteral("100");
  r.Empresa = p.EmpresaPadrao.Text;
  r.Maquina = QStringLiteral("01");
  r.Cliente = QStringLiteral("CONSUMIDOR");
  r.Vendedor = QStringLiteral("JOAO");
  r.Operador = QStringLiteral("BENCH");
  r.Data = QDate::currentDate();
  r.Emissao = QDateTime::currentDateTime();
  r.MetodoAproximacao = QStringLiteral("A");
  return r;
}
