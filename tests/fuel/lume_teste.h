// A fuel station's terminal: the register's terminal (pos/caixa_teste.h)
// with the fuel tables and a forecourt of three nozzles: 01 and 02 on tank
// T1 (gasoline, product 100, 5000 L of 10000, price 5,4999 and 5,50), 03 on
// tank T2 (diesel, product 200, price 4,00), the concentrator codes 11, 12
// and 13, totalizers at 1000; the shop product 0012 (oil, 20,00, factory
// code 7891234567895) and the seller JOAO.
#pragma once

#include "pos/caixa_teste.h"

#include <QDir>
#include <QTemporaryDir>

#include "fuel/dados/lancamento_lume.h"
#include "fuel/telas/lume_caixa.h"
#include "platform/concentrador_emulado.h"
#include "shared/dados/configuracao.h"
#include "support/texto_teste.h"


class TesteLume : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    for (auto cria : {&TGenericoDb::CriaContador, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaMoviment, &TGenericoDb::CriaMovDet, &TGenericoDb::CriaEncerraTanque,
                      &TGenericoDb::CriaLocMovTanque, &TGenericoDb::CriaBomba, &TGenericoDb::CriaTanque,
                      &TGenericoDb::CriaRecPag, &TGenericoDb::CriaKit, &TGenericoDb::CriaVendedor,
                      &TGenericoDb::CriaConfigLumeNegro, &TGenericoDb::CriaTribpiscofins, &TGenericoDb::CriaCaixa,
                      &TGenericoDb::CriaCaixaPaf})
      (Db.get()->*cria)(nullptr);
    for (const char* s : {
             "insert into bomba (nome,tanque,preco,encerranteinicial,encerrantefinal,marcalitros,status,bombamecanica) "
             "values ('01','T1',5.4999,900,1000,0,'L','11'),('02','T1',5.50,900,1000,0,'L','12'),"
             "('03','T2',4,900,1000,0,'L','13')",
             "insert into tanque (nome,material,capacidade,ocupacao,empresa,codigo) values "
             "('T1','GASOLINA',10000,5000,'','100'),('T2','DIESEL',10000,5000,'','200')",
             "insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)"})
      Local(QString::fromUtf8(s));
    Produto("100", "GASOLINA COMUM", 5.4999, "unidade='LT',saldo=20000");
    Produto("200", "DIESEL S10", 4, "unidade='LT',saldo=20000");
    Produto("0012", "OLEO 20W50", 20, "codigofornecedor='7891234567895'");
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    m_ganchos = GanchosDaCaixaLume();
    GanchosDaCaixaLume().SaldoInicial = [] {};
    MetodoAproximacao = QStringLiteral("A");
    ConcentradorModelo.clear();
    ConcentradorPorta.clear();
  }
  void TearDown() override {
    delete LumeCaixa.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GanchosDaCaixaLume() = m_ganchos;
    MetodoAproximacao.clear();
    ConcentradorModelo.clear();
    ConcentradorPorta.clear();
    qunsetenv("VARNEL_PORTAS_SERIAIS");
    TesteCaixa::TearDown();
  }
  // An item as the screen asks for it, at register 07 today.
  TPedidoItemLume Pedido(const QString& bico, const QString& tipo, double qtde, double valor, const QString& codigo) {
    TPedidoItemLume p;
    p.Bico = bico;
    p.Tipo = tipo;
    p.Qtde = qtde;
    p.Valor = valor;
    p.Codigo = codigo;
    p.Maquina = QStringLiteral("07");
    p.Cliente = QStringLiteral(" CONSUMIDOR");
    p.Vendedor = QStringLiteral(" JOAO");
    p.Operador = QStringLiteral("ANA");
    p.Data = QDate::currentDate();
    p.Emissao = QDateTime::currentDateTime();
    p.MetodoAproximacao = QStringLiteral("A");
    return p;
  }
  double N(const QString& sql) { return RotinasNumero::TextoParaValor(V(sql)); }
  // The emulated concentrator on "COM4" (the terminal's port).
  void ComConcentrador() {
    ASSERT_TRUE(m_portas.isValid());
    qputenv("VARNEL_PORTAS_SERIAIS", m_portas.path().toLocal8Bit());
    ASSERT_TRUE(Concentrador.LigarPorta(m_portas.path(), 4));
    ConcentradorPorta = QStringLiteral("COM4");
    ConcentradorModelo = QStringLiteral("Company Tech");
  }
  // The fuel sale screen opened for the module "CAIXA" (null when refused).
  TLumeCaixa* AbrirLume() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* t = new TLumeCaixa;
    t->FormaAtende(QStringLiteral("CAIXA"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return LumeCaixa.data();
  }

  TConcentradorEmulado Concentrador;
  GanchosCaixaLume m_ganchos;

private:
  QTemporaryDir m_portas;
};
