// A shop for the stock adjustment worksheet: products (one with a
// size/colour grid), the movement tables, the placeholder parties' tables,
// the company settings, this workstation's worksheet and the terminal's
// staging table of grid rows.
#pragma once

#include <memory>

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

class TesteAjuste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->NumeroCaixa.Text = QStringLiteral("A1");
    Proceda->MultiEmpresa.Text = QStringLiteral("S");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaContador();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaEstoque();
    modulo->CriaGrade();
    modulo->CriaGradeMovimento();
    modulo->CriaCliente();
    modulo->CriaFornec();
    modulo->CriaVendedor();
    modulo->CriaConfigGeral();
    modulo->CriaLocAjuste();
    for (const char* t : {"cliente", "fornec", "vendedor", "estoque", "grade", "grademovimento"})
      Rede(QStringLiteral("delete from ") + QLatin1String(t));
    Sql(QStringLiteral("create database if not exists `") + Nome() + QStringLiteral("tmp`"));
    Sql(QStringLiteral("create table grademovimentoA1 like `") + Nome() + QStringLiteral("`.grademovimento"),
        Nome() + QStringLiteral("tmp"));
    // The month's event log exists before any write opens.
    Proceda->RegistraLog(QStringLiteral("Teste"), QString());
  }
  void TearDown() override {
    Sql(QStringLiteral("drop database if exists `") + Nome() + QStringLiteral("tmp`"));
    modulo.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  void Local(const QString& sql) { Sql(sql, Proceda->VarnelLocal.Database); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  QString ValorLocal(const QString& sql) { return Valor(sql, Proceda->VarnelLocal.Database); }
  QString ValorTmp(const QString& sql) { return Valor(sql, Nome() + QStringLiteral("tmp")); }
  QString Staging() const { return Nome() + QStringLiteral("tmp.grademovimentoA1"); }
  // A product of the company; returns its record number.
  QString Produto(const QString& codigo, double saldo, double preco, const QString& fabrica = QString(),
                  const QString& descricao = QString(), const QString& ativo = QStringLiteral("S")) {
    Rede(QStringLiteral("insert into estoque (empresa,codigo,codigofornecedor,descricao,unidade,saldo,precovenda,"
                        "tipoproduto,ativo) values ('LOJA','%1','%2','%3','UN',%4,%5,'Produto','%6')")
             .arg(codigo, fabrica,
                  descricao.isEmpty() ? QStringLiteral("PRODUTO ") + codigo
                                      : QString(descricao).replace(QLatin1Char('\''), QStringLiteral("''")),
                  QString::number(saldo), QString::number(preco), ativo));
    return ValorRede(QStringLiteral("select max(recno) from estoque"));
  }
  // A grid cell of a product with a balance; returns the cell.
  QString Celula(const QString& recnoProduto, int saldo) {
    Rede(QStringLiteral("insert into grade (id_estoque,codigofornecedor) values (%1,'B%2')").arg(recnoProduto).arg(saldo));
    const QString celula = ValorRede(QStringLiteral("select max(recno) from grade"));
    if (saldo)
      Rede(QStringLiteral("insert into grademovimento (id_grade,tipo,qtde,codigo,empresa,numero,id_vendadet) values "
                          "(%1,'2',%2,'X','LOJA','CP1','1')")
               .arg(celula)
               .arg(saldo));
    return celula;
  }
  // The balance of a product as a number.
  double Saldo(const QString& codigo) {
    return ValorRede(QStringLiteral("select saldo from estoque where codigo='") + codigo + QLatin1Char('\''))
        .replace(QLatin1Char(','), QLatin1Char('.'))
        .toDouble();
  }
  QString SaldoCelula(const QString& celula) {
    return ValorRede(QStringLiteral("select cast(coalesce(sum(if(tipo in ('0','1','5','8','A','P','6','M','U'),-qtde,qtde)),0) "
                                    "as signed) from grademovimento where id_grade=") +
                     celula);
  }
  std::unique_ptr<TGenericoDb> modulo;
};
