// The product register opened offscreen on a database of the test's own:
// the product tables, a user ANA with every register right, companies LOJA
// and FILIAL, and helpers to add products and move the list.
#pragma once

#include "support/teste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "stock/regras/cadastro_estoque.h"
#include "stock/telas/estoque_cadastro.h"

class CadastroEstoqueTela : public TesteComBanco {
protected:
  static inline const QString kTitulo = RegrasCadastroEstoque::kTitulo;

  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaEstoque();
    db.CriaVendaDet();
    db.CriaCotacao();
    db.CriaVendedorCom();
    db.CriaVendedor();
    db.CriaKitPrima();
    db.CriaEstoquePreco();
    Rede("delete from estoque");
    Direitos({"estalterarestoque", "estalterarpreco", "estexcluirestoque", "estincluirestoque", "estimprimirestoque",
              "vercustos"});
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->Decimais.Text = "2";
    Proceda->EmpresaPadrao.Text = "LOJA";
    Proceda->MultiEmpresa.Text = "S";
    Proceda->EmpresaGrupo = {"LOJA", "FILIAL"};
    Proceda->EmpresaVisivel = {"LOJA", "FILIAL"};
    Proceda->ListaConfigRede = {"converterdolar"};
  }
  void TearDown() override {
    delete EstoqueCadastro;
    TesteComBanco::TearDown();
  }
  void Direitos(QStringList d) {
    d.sort();
    Proceda->ListaDireitos = d;
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  void Produto(const QString& codigo, const QString& empresa = "LOJA", const QString& extra = QString()) {
    Rede(QStringLiteral("insert into estoque (Empresa,Codigo,Descricao,Detalhada,Unidade,TipoProduto,Ativo,Pesavel,"
                        "PrecoVenda,PrecoCompra,PrecoCusto,Saldo,Atualizado) values ('%1','%2','Produto %2','Produto %2','UND',"
                        "'Produto','S','N',10,0,0,0,'2026-01-01')")
             .arg(empresa, codigo));
    if (!extra.isEmpty())
      Rede("update estoque set " + extra + " where codigo='" + codigo + "' and empresa='" + empresa + "'");
  }
  void Produtos(int n) {
    QStringList valores;
    for (int i = 1; i <= n; ++i)
      valores << QStringLiteral("('LOJA','%1','Produto %1','UND','Produto','S','N',10,0,'2026-01-01')")
                     .arg(i, 5, 10, QLatin1Char('0'));
    Rede("insert into estoque (Empresa,Codigo,Descricao,Unidade,TipoProduto,Ativo,Pesavel,PrecoVenda,Saldo,"
         "Atualizado) values " +
         valores.join(','));
  }
  TEstoqueCadastro* Abrir() {
    Tela = TEstoqueCadastro::Abrir();
    return Tela;
  }
  // The window as a screen `largura` pixels wide shows it, with the keys.
  void NaLargura(int largura) {
    Tela->AjustarALarguraDaTela(largura);
    Tela->showNormal();
    Tela->resize(largura - 20, 700);
    Tela->activateWindow();
    QApplication::setActiveWindow(Tela);
    QApplication::processEvents();
  }
  // Moves the list to the product.
  void Ir(const QString& codigo, const QString& empresa = "LOJA") {
    for (int r = 0; r < Tela->DbgEstoque->rowCount(); ++r)
      if (Tela->DbgEstoque->item(r, 2)->text() == codigo && Tela->DbgEstoque->item(r, 1)->text() == empresa) {
        Tela->DbgEstoque->setCurrentCell(r, 2);
        return;
      }
    ADD_FAILURE() << "no row " << codigo.toStdString();
  }
  // A key pressed on the widget with the keys.
  static void NoFoco(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QKeyEvent e(QEvent::KeyPress, k, mods, texto);
    QCoreApplication::sendEvent(foco, &e);
  }
  // Capital letters and blanks typed there.
  static void LetrasNoFoco(const QString& texto) {
    for (const QChar c : texto) NoFoco(c == ' ' ? Qt::Key_Space : Qt::Key_A + (c.unicode() - 'A'), Qt::NoModifier, c);
  }
  // On the product's description cell, Alt+A ("Alterar") and the name typed
  // into the cell's editor.
  void DescricaoPeloTeclado(const QString& codigo, const QString& nome) {
    Ir(codigo);
    Tela->DbgEstoque->setFocus();
    Tela->DbgEstoque->setCurrentCell(Tela->DbgEstoque->currentRow(), 3);
    NoFoco(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(Tela->Modulo->Estoque.Editando());
    LetrasNoFoco(nome);
  }
  QString Ultima() const { return Roteiro.Mensagens().empty() ? QString() : Roteiro.Mensagens().back().Texto; }

  TEstoqueCadastro* Tela = nullptr;
};

