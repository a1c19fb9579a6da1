// A small shop ready for its first day at the register, as its owner and
// the technician leave it: the owner logged in (the installation's first
// user, its supervisor), the terminal set up in the configuration window
// (register 07, the cashier sells under her own name, the TEF client, the
// Filizola scale labels, the fiscal printer's port), and what the
// technician's program and the shop's registers hold: the printer's model,
// the tax code the printer knows, the card network of VISA, three products
// (one weighed). Everything here can also be typed in the program's
// windows.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QLineEdit>
#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <memory>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/tef_teste.h"
#include "platform/impressora_sistema.h"
#include "platform/tef_cliente_emulado.h"
#include "pos/telas/balcao.h"
#include "shell/configuracao_global.h"
#include "shell/inicio.h"
#include "shell/janelas_consulta.h"
#include "shell/libera_senha.h"
#include "shell/ligacao_shell.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shell/pesquisa_combo.h"
#include "shell/senha_entrada.h"
#include "shell/teclado_teste.h"
#include "support/impressora_arquivo.h"
#include "support/primeiro_dia.h"
#include "support/teste.h"

// The terminal's settings through the configuration window: `sql` runs a
// statement on the shop's network database. True when the window saved.
inline bool MontarLojaDeTeste(TMenuModulos* menu, const QString& modelo, const std::function<void(const QString&)>& sql) {
  sql(QStringLiteral("update configgrl set impressorafiscal='%1'").arg(modelo));
  sql(QStringLiteral("insert into tributo (codigo,codigofiscal) values ('01','1700')"));
  sql(QStringLiteral("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'"));
  sql(QStringLiteral("update formapag set codigoformapagamento='Cartao',tefredecartao='REDECARD' where descricao='VISA'"));
  for (const char* produto : {"'100','ACHOCOLATADO',10,'N','7891000315507'", "'00123','ARROZ',10,'N',''",
                              "'20012','QUEIJO KG',4.99,'S',''"})
    sql(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,pesavel,codigofornecedor,"
                       "tipoproduto,saldo,unidade,tributaria,ativo) values ('',%1,'Produto',100,'UN','01','S')")
            .arg(QLatin1String(produto)));
  bool configurou = false;
  const auto digitar = [](TConfiguracaoGlobal& j, const char* controle, const QString& texto) {
    auto* e = j.findChild<QLineEdit*>(QLatin1String(controle));
    if (!e) return;
    e->setText(texto);
    emit e->editingFinished();
  };
  TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
    j.treeChange(QStringLiteral("Micro Local"));
    j.DbMaquina->setCurrentText("07");
    j.DbMaquinaChange("07");
    j.treeChange(QStringLiteral("Balança"));
    digitar(j, "Dbcodigofilizola", "2");
    j.treeChange(QStringLiteral("TEF"));
    if (auto* c = j.findChild<QComboBox*>(QStringLiteral("Dbtipotef"))) c->setCurrentText("Discado");
    if (auto* c = j.findChild<QComboBox*>(QStringLiteral("Dbviatef"))) c->setCurrentText("1");
    j.treeChange(QStringLiteral("Impressora Fiscal"));
    digitar(j, "Dbportafiscal", "-1");
    j.GravarConfigClick();
    configurou = true;
  };
  const bool aberto = menu->Despacho.Clicar("BtMenuConfig");
  TConfiguracaoGlobal::RoteiroExibir = nullptr;
  return aberto && configurou;
}

// What the back office works with, as the owner registered it: the unit
// the products are kept in, the company's state (and no operation nature
// asked of its documents), the supplier, the customer MARIA who buys on credit (a limit of 500,00, 2 %
// of fine and 0,1 % a day of interest) and still owes 100,00 of a sale due
// 40 days ago, the shop's own credit form "CREDIARIO" (30 days), the
// company's account, result centres and chart account for sales and
// purchases ("CAIXA" the first start creates, "MERCADORIAS" of both sides
// registered) and 30 days of tolerated delay.
inline QStringList EscritorioDeTeste() {
  return {QStringLiteral("insert into unidade (descricao,relacao,unidade) values ('UN',1,'UN')"),
          QStringLiteral("update configgeral set estadoempresa='PARANA',configuracao=replace(configuracao,"
                         "'{cfopobrigatorio}[T]','{cfopobrigatorio}[F]')"),
          QStringLiteral("insert into fornec (fantasia,nome,estado) values ('DISTRIBUIDORA ALFA',"
                         "'DISTRIBUIDORA ALFA LTDA','PARANA')"),
          QStringLiteral("insert into cliente (fantasia,nome,estado,limitecredito,multa,juros,diasjuros) values "
                         "('MARIA','MARIA DA SILVA','PARANA',500,2,0.1,0)"),
          QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias) values ('CREDIARIO',0,0,30)"),
          QStringLiteral("insert into recpag (tipo,cliente,documento,datadocumento,datavencimento,valorprevisto,"
                         "valororiginal,formapagamento,clienteconta,empresa,tipolancamento,historico) values ('2',"
                         "'MARIA','VN-00000099/00',curdate()-interval 70 day,curdate()-interval 40 day,100,100,"
                         "'CREDIARIO','CAIXA','','NORMAL','VENDA ANTERIOR')"),
          QStringLiteral("insert into ccustos (descricao,ativo,tipox) values ('MERCADORIAS','S','A')"),
          QStringLiteral("insert into prisec (principal,secundario) values ('VENDAS','MERCADORIAS')"),
          QStringLiteral("update configintegrax set vendacontacliente='CAIXA',compracontacliente='CAIXA',"
                         "vendaformapagamento='CREDIARIO',compraformapagamento='BOLETO',diasatrasobloqueio=30,"
                         "vendacustoprincipal='VENDAS',vendacustosecundario='MERCADORIAS',"
                         "compracustoprincipal='COMPRAS',compracustosecundario='MERCADORIAS'")};
}

// The program started on an empty folder by the test (the start-up makes
// its own hub): the emulated printer fresh from the factory, its waits at 0,
// the TEF client installed and answering from its folders; everything the
// day leaves (windows, register, fiscal layer, settings) gone at the end.
class TesteLojaDoInicio : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Proceda.reset();
    TEcfEmulada& e = EcfEmulada();
    e.UsarArquivo(QString());
    e.Zerar();
    e.Desconectar();
    e.Relogio = nullptr;
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    AjustarTefDeTeste(QDir(Pasta()).filePath("troca"));
    cliente = std::make_unique<TClienteTefEmulado>(AjustesTef().Raiz);
    cliente->Iniciar(2);
  }
  void TearDown() override {
    cliente.reset();
    DefinirRoteiroModal(nullptr);
    TSenhaEntrada::RoteiroExibir = nullptr;
    TConfiguracaoGlobal::RoteiroExibir = nullptr;
    TLiberaSenha::RoteiroExibir = nullptr;
    Modulos().Definir(QStringLiteral("TConfiguracaoGlobal.MontaTela"), {});
    delete Balcao;
    Modulos().FecharPendentes();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete GrImpFiscal;
    GrImpFiscal = nullptr;
    ImpressoraFiscal.clear();
    TipoTef.clear();
    ViaTef = 0;
    CodigoFilizola.clear();
    AjustesTef() = TAjustesTef{};
    EcfEmulada().UsarArquivo(QString());
    RestaurarImpressoras();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // A number of the shop's database (shown with a decimal comma).
  double N(const QString& sql) { return V(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

  // The program's start on the test's empty folder (with the search lists
  // and windows the program registers at its start), the owner's login
  // typed in the window the main window brings, and the terminal set up
  // with the fiscal printer `modelo`. Null when any step failed.
  TMenuModulos* AbrirLoja(TInicioPrograma& inicio, const QString& modelo, const QStringList& cadastros = {}) {
    RegistrarJanelasConsulta();
    if (inicio.Iniciar() != FimInicio::Pronto) return nullptr;
    TMenuModulos* menu = LigarShell(*MenuPrincipal);
    m_apelido = QStringLiteral("ANA");
    m_senha = QStringLiteral("SEGREDO");
    TSenhaEntrada::RoteiroExibir = [this](TSenhaEntrada& janela) {
      ++m_logins;
      Ativar(&janela);
      DigitarEnter(m_apelido);
      DigitarEnter(m_senha);
    };
    MenuPrincipal->show();
    for (int i = 0; i < 200 && m_logins == 0; ++i) QCoreApplication::processEvents();
    if (FormProceda->ApelidoUsuario.Text != QLatin1String("ANA")) return nullptr;
    for (const QString& s : cadastros) Sql(s, Nome());
    if (!MontarLojaDeTeste(menu, modelo, [this](const QString& s) { Sql(s, Nome()); })) return nullptr;
    return menu;
  }
  // "Troca de Usuário" from the tables' panel: the login typed again, as
  // `apelido`. True when she is the logged user afterwards.
  bool TrocarUsuario(TMenuModulos* menu, const QString& apelido, const QString& senha) {
    m_apelido = apelido;
    m_senha = senha;
    const int antes = m_logins;
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("Image76"));
    return m_logins == antes + 1 && FormProceda->ApelidoUsuario.Text == apelido;
  }
  std::unique_ptr<TClienteTefEmulado> cliente;
  QString m_apelido, m_senha;
  int m_logins = 0;
};

// A day of the shop at the register and in the back office, at the screen
// the test program is given.
class DiaDeLoja : public TesteLojaDoInicio {};
