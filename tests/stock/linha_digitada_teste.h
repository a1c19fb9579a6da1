// The movement database with what typing a line and a header reads: states,
// tax codes, kits, the dollar table, suppliers, resellers and companies, the
// settings in force put back after each test, and products with the fields
// the fill reads.
#pragma once

#include "movimento_teste.h"

class LinhaDigitadaTeste : public MovimentoTeste {
 protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    guardada = Configuracao();
    modulo->CriaEstado();
    modulo->CriaTributo();
    modulo->CriaKit();
    modulo->CriaDolar();
    modulo->CriaFornec();
    modulo->CriaRevenda();
    modulo->CriaEmpresa();
    // The catalogue's defaults of what the tests do not set.
    ConverterDolar = true;
    EstoqueNegativo = false;
    Proceda->Decimais.Text = QStringLiteral("2");
    chamarModulo = Vizinhos().ChamarModulo;
  }
  void TearDown() override {
    Configuracao() = guardada;
    Vizinhos().ChamarModulo = chamarModulo;
    MovimentoTeste::TearDown();
  }
  // A product with the given fields ("coluna=valor" pairs of SQL literals).
  void ProdutoCom(const QString& codigo, const QString& campos = QString()) {
    Produto(codigo, 0);
    if (!campos.isEmpty()) Rede("update estoque set " + campos + " where codigo='" + codigo + "'");
  }
  // A saved document of the kind and a new line in it.
  void NovaLinhaDe(const QString& legenda, const QString& cliente = QStringLiteral("JOAO")) {
    form.Legenda = legenda;
    form.Tabela = TabelaDoCabecalho(legenda);
    form.Itens = form.Tabela + "det";
    NovoDocumento(cliente);
    ASSERT_TRUE(arq->VendaDetAfterInsert()) << Roteiro.Textos().toStdString();
  }
  TConfiguracao guardada;
  decltype(ServicosVizinhos::ChamarModulo) chamarModulo;
};
