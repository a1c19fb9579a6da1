// A shop with products, size/colour grids, a price table, a restaurant table
// and the terminal's scratch tables, for the tests of the grid and sale-side
// product routines.
#pragma once

#include "support/teste.h"

#include "schema/carga_configuracao.h"
#include "shared/proceda.h"

// Builds an empty shop on the test server and hands out the record numbers that link its rows.
// SetUp fills the terminal's fields and the global settings, then creates tables in three places:
// the network database Nome(), the terminal's local database and the scratch database Nome() +
// "tmp". A test then works down the chain, since each step needs the number returned by an earlier
// one: Produto and Descricao give the numbers Celula links, and Celula gives the one Movimento
// posts on. TearDown puts two of the global settings back before the base class closes down.
class TesteGrade : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    // The same A1 ends the name of the scratch table grademovimentoA1 made at the end of SetUp, so
    // change the two together.
    Proceda->NumeroCaixa.Text = QStringLiteral("A1");
    Proceda->IpLocal.Text = QStringLiteral("192.168.1.12");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    // These are globals that outlive a test, so they get a known value here whatever ran before.
    EstoqueNegativo = false;
    UnidadeInteira.clear();
    ServicoOpcionalAtivo = true;
    TituloGrade1 = QStringLiteral("Tamanho");
    TituloGrade2 = QStringLiteral("Cor");
    // One statement per entry. Neighbouring literals are joined into one string, so the comma
    // after each closing piece is what separates two tables; without it two statements would run
    // as one.
    const char* rede[] = {
        "create table estoque (recno int auto_increment primary key, Empresa varchar(15), Codigo varchar(11), "
        "CodigoFornecedor varchar(22), Descricao varchar(80), Unidade varchar(3), Saldo double(16,4), "
        "PrecoVenda double(16,4), PrecoPromocao double(16,4), PromocaoInicio datetime, PromocaoFim datetime, "
        "PISCST varchar(2), COFCST varchar(2), PISCSTCompra varchar(2), COFCSTCompra varchar(2), "
        "Tributaria varchar(3), icms double(16,4), TipoProduto varchar(20), Ativo char(1), Pesavel char(1), "
        "index (empresa,codigo))",
        "create table grade (Recno int auto_increment primary key, id_estoque int, id_GradeDesc1 int, "
        "id_GradeDesc2 int, CodigoFornecedor varchar(22), index (id_estoque), index (CodigoFornecedor))",
        "create table gradedesc1 (Recno int auto_increment primary key, GradeDesc1 varchar(30))",
        "create table gradedesc2 (Recno int auto_increment primary key, GradeDesc2 varchar(30))",
        "create table grademovimento (recno int auto_increment primary key, Empresa varchar(15), Numero varchar(20), "
        "Maquina varchar(2), Codigo varchar(11), id_vendadet varchar(20), id_grade int, tipo varchar(1), "
        "qtde double(10,4), index id_venid_gra (id_vendadet,id_grade), index id_grade (id_grade))",
        "create table vendadet (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
        "maquina varchar(2), tipo varchar(1), data date, codigo varchar(11), codigofornecedor varchar(22), "
        "unidade varchar(3), descricao varchar(80), Detalhada text, precovenda double(16,4), qtde double(16,4), "
        "total double(16,4), icms double(16,4), vendedor varchar(40), indic_arrend_truc char(1), "
        "indic_producao char(1), sittrib varchar(3), piscst varchar(2), tipodecalculopis varchar(15), "
        "pisvaliqprod double(16,4), PisVbc double(16,4), pisppis double(16,4), pisvpis double(16,4), "
        "tipodecalculopisst varchar(15), pisstvaliqprod double(16,4), pisstvbc double(16,4), "
        "pisstppis double(16,4), pisstvpis double(16,4), cofcst varchar(2), tipodecalculocofins varchar(15), "
        "cofvaliqprod double(16,4), CofVbc double(16,4), cofpcofins double(16,4), cofvcofins double(16,4), "
        "tipodecalculocofinsst varchar(15), cofstvaliqprod double(16,4), CofstVbc double(16,4), "
        "cofstpcofins double(16,4), cofstvcofins double(16,4))",
        "create table venda (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
        "descontototal double(16,4), vendedor varchar(40), data date)",
        "create table mesas (recno int auto_increment primary key, empresa varchar(15), mesa varchar(4), "
        "CobrarServicos varchar(1), SemComissaoTmp varchar(1))",
        "create table cliente (recno int auto_increment primary key, fantasia varchar(60), tabelapreco varchar(10))",
        "create table estoquepreco (Recno int auto_increment primary key, TabelaCodigo int, Codigo varchar(11), "
        "Preco double(16,4))",
        "create table tribpiscofins (recno int auto_increment primary key, codigo varchar(2), isento varchar(1), "
        "valorpis double(16,4), aliquotapis double(16,4), valorpisst double(16,4), aliquotapisst double(16,4), "
        "valorcofins double(16,4), aliquotacofins double(16,4), valorcofinsst double(16,4), "
        "aliquotacofinsst double(16,4))",
    };
    for (const char* s : rede) Rede(QString::fromUtf8(s));
    // An itbalcao already in the local database is kept, rows included, where the network tables
    // above are created outright.
    Local("create table if not exists itbalcao (recno int auto_increment primary key, codigo varchar(11), "
          "empresa varchar(15), qtde double(16,4))");
    // No database is named for this call because the one it creates may not exist yet.
    Sql(QStringLiteral("create database if not exists `") + Nome() + QStringLiteral("tmp`"));
    // "like" copies the columns and indexes of grademovimento but none of its rows. It has to
    // follow the loop above, which creates the table it copies.
    Sql(QStringLiteral("create table grademovimentoA1 like `") + Nome() + QStringLiteral("`.grademovimento"),
        Nome() + QStringLiteral("tmp"));
  }
  void TearDown() override {
    EstoqueNegativo = false;
    UnidadeInteira.clear();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  void Local(const QString& sql) { Sql(sql, Proceda->VarnelLocal.Database); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  QString ValorTmp(const QString& sql) { return Valor(sql, Nome() + QStringLiteral("tmp")); }

  // A product; returns its record number.
  QString Produto(const QString& codigo, const QString& empresa = QStringLiteral("LOJA"),
                  const QString& extra = QString()) {
    // Both arguments are replaced in one pass, so code 7 gives the description CAMISA 7. The
    // values go between quotes unescaped: an apostrophe in a code would break the statement.
    Rede(QStringLiteral("insert into estoque (Empresa,Codigo,Descricao,Unidade,PrecoVenda,Saldo,TipoProduto,Ativo,"
                        "Pesavel) values ('%1','%2','CAMISA %2','UND',10,0,'Produto','S','N')")
             .arg(empresa, codigo));
    // recno counts upwards by itself, so the highest one is the row just inserted as long as
    // nothing else is inserting products.
    const QString recno = ValorRede(QStringLiteral("select max(recno) from estoque"));
    // The extra text is a raw SET list such as "Saldo=5,Pesavel='S'". It is applied by record
    // number, so the same code in another company keeps its values.
    if (!extra.isEmpty()) Rede(QStringLiteral("update estoque set ") + extra + QStringLiteral(" where recno=") + recno);
    return recno;
  }
  // A first or second description; returns its record number.
  QString Descricao(int dimensao, const QString& texto) {
    // Table and column share one name, so dimension 2 gives gradedesc2 for both uses of %1. Tables
    // exist for 1 and 2.
    const QString t = QStringLiteral("gradedesc") + QString::number(dimensao);
    Rede(QStringLiteral("insert into %1 (%1) values ('%2')").arg(t, texto));
    return ValorRede(QStringLiteral("select max(recno) from ") + t);
  }
  // A cell of a product; returns its record number.
  QString Celula(const QString& estoque, const QString& d1, const QString& d2, const QString& barra) {
    // The numbers are placed without quotes, so an empty second description must become the word
    // null: a product with one dimension. The first description has no such fallback and must be
    // given.
    Rede(QStringLiteral("insert into grade (id_estoque,id_gradedesc1,id_gradedesc2,codigofornecedor) values "
                        "(%1,%2,%3,'%4')")
             .arg(estoque, d1, d2.isEmpty() ? QStringLiteral("null") : d2, barra));
    return ValorRede(QStringLiteral("select max(recno) from grade"));
  }
  void Movimento(const QString& celula, const QString& tipo, double qtde) {
    // QString::number writes a decimal point in any locale but keeps six significant digits: 2.5
    // stays 2.5, while 12345.678 would be stored as 12345.7. The document number, the machine and
    // id_vendadet stay null.
    Rede(QStringLiteral("insert into grademovimento (id_grade,tipo,qtde,codigo,empresa) values (%1,'%2',%3,'C','LOJA')")
             .arg(celula, tipo, QString::number(qtde)));
  }
};
