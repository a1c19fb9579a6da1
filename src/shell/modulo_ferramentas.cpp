#include "shell/modulo_ferramentas.h"

#include <QApplication>
#include <QCursor>

#include "shell/acesso_modulo.h"
#include "shell/afericao_bico.h"
#include "shell/busca_produto.h"
#include "shell/cadastro_log.h"
#include "shell/configuracao_mysql.h"
#include "shell/form_sql.h"
#include "shell/ordem_servico_financeiro.h"
#include "shell/tabela_empresa.h"

void RegistrarFerramentasShell(const DefinirEntrada& definir) {
  definir(QStringLiteral("TTabelaEmpresa"), EntradaTabelaEmpresa);
  definir(QStringLiteral("TCadastroLog.EditarLog"), EntradaEditarLog);
  definir(QStringLiteral("TFormSql"), EntradaFormSql);
  // The data-location window, by the name the menu falls back on: its
  // argument is the mode ("EDICAO").
  definir(QStringLiteral("TConfiguracaoMySql.ConfigMySql"), [](const QStringList& a) {
    TConfiguracaoMySql::ConfigMySql(a.value(0));
    return true;
  });
  definir(QStringLiteral("TBuscaProduto"), EntradaBuscaProduto);
  definir(QStringLiteral("TEstoqueSaida.GravaOrdemServicoFinanceiro"), EntradaGravaOrdemServicoFinanceiro);
  definir(QStringLiteral("AfericaoBico.ImAfericaoClick"), [](const QStringList& a) { return ImAfericaoClick(a); });
  // A document's modules offered at the mouse (code, company), for the
  // window holding the focus.
  definir(QStringLiteral("TVrAcessoModulo.VerificarModulos"), [](const QStringList& a) {
    auto* acesso = new TVrAcessoModulo;
    const QPoint p = QCursor::pos();
    acesso->VerificarModulos(a.value(0), a.value(1), p.x(), p.y(), QApplication::activeWindow());
    return true;
  });
}
