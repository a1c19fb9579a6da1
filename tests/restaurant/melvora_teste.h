// A restaurant station for the data module's tests: the hub connected, the
// tables of the hall from their declarations (the hundred free tables
// included), the logged waiter ANA on desk 01, a plain hall, the server's
// clock fixed at 14/03/2025 12:30:00 and supervisor releases answered by the
// test.
#pragma once

#include "support/teste.h"
#include "support/texto_teste.h"

#include <QDateTime>
#include <memory>

#include "restaurant/melv_arq.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/form_restaurante_teste.h"

class TesteMelvora : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Db = std::make_unique<TGenericoDb>();
    Db->CriaEstoque();
    // The tests sell the products they make, not a new database's test one.
    Proceda->VarnelRede.Executar(QStringLiteral("delete from estoque"));
    Db->CriaVenda();
    Db->CriaVendaDet();
    Db->CriaMesas();
    Db->CriaCaixa();
    Db->CriaContador();
    Db->CriaKitPrima();
    Db->CriaTributo();
    Db->CriaTribpiscofins();
    Db->CriaVendedor();
    Db->CriaRecPag();
    Db->CriaLocItBalcao();
    Db->CriaLocCfBalcao();
    Db->CriaLocConfigGrL();
    Db->CriaTmpPizza();
    Db->CriaTmpPizzaTerm();
    Proceda->VarnelLocal.Executar("delete from configgrl");
    Proceda->VarnelLocal.Executar("insert into configgrl (caixacliente) values ('CONSUMIDOR')");
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->NumeroCaixa.Text = "01";
    Proceda->EmpresaPadrao.Text.clear();
    Proceda->MultiEmpresa.Text = "N";
    Proceda->VersaoEspecial.Text.clear();
    Proceda->DataDisplay.Text = "14/03/2025";
    EstoqueNegativo = true;
    m_liberacao = Vizinhos().LiberacaoAutorizacao;
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString&, const QString&, bool, int, double,
                                             const QString&) {
      Liberacoes << titulo;
      return Liberar;
    };
    Melvora = std::make_unique<TMelvoraDb>(*Proceda);
    Melvora->Relogio = [] { return QDateTime(QDate(2025, 3, 14), QTime(12, 30, 0)); };
    Melvora->DefinirForm(&Salao);
  }
  void TearDown() override {
    Melvora.reset();
    Vizinhos().LiberacaoAutorizacao = m_liberacao;
    EstoqueNegativo = false;
    Db.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString V(const QString& sql) { return Valor(sql, Proceda->VarnelRede.Database); }
  double N(const QString& sql) { return V(sql).replace(',', '.').toDouble(); }
  // A product of the single company with 100 in stock; `extra` sets further
  // columns ("tipoproduto='Serviço'").
  void Produto(const QString& codigo, const QString& descricao, double preco, const QString& extra = QString()) {
    Rede(QStringLiteral("insert into estoque (empresa,codigo,descricao,detalhada,precovenda,tipoproduto,saldo,unidade,"
                        "tributaria,ativo) values ('','%1','%2','%2',%3,'Produto',100,'UN','01','S')")
             .arg(codigo, descricao, QString::number(preco)));
    if (!extra.isEmpty()) Rede(QStringLiteral("update estoque set %1 where codigo='%2'").arg(extra, codigo));
  }
  double Saldo(const QString& codigo) { return N("select saldo from estoque where codigo='" + codigo + "'"); }
  // An order from a terminal for a table (waiter JOAO, quantity 1 unless given).
  bool Pedir(const QString& mesa, const QString& codigo, const QString& qtde = "1", const QString& obs = QString()) {
    return Melvora->LancarVendaTerminal("JOAO", mesa, codigo, qtde, obs, QString(), "01", 0);
  }
  // The table's sale loaded in the hall.
  void Focar(const QString& mesa) {
    Salao.Mesa = mesa;
    Melvora->Scroll();
  }

  std::unique_ptr<TGenericoDb> Db;
  std::unique_ptr<TMelvoraDb> Melvora;
  TFormRestauranteTeste Salao;
  QStringList Liberacoes;
  bool Liberar = false;

private:
  decltype(Vizinhos().LiberacaoAutorizacao) m_liberacao;
};
