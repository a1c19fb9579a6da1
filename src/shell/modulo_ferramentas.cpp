#include "shell/modulo_ferramentas.h"

#include "shell/afericao_bico.h"
#include "shell/busca_produto.h"
#include "shell/cadastro_log.h"
#include "shell/form_sql.h"
#include "shell/tabela_empresa.h"

void RegistrarFerramentasShell(const DefinirEntrada& definir) {
  definir(QStringLiteral("TTabelaEmpresa"), EntradaTabelaEmpresa);
  definir(QStringLiteral("TCadastroLog.EditarLog"), EntradaEditarLog);
  definir(QStringLiteral("TFormSql"), EntradaFormSql);
  definir(QStringLiteral("TBuscaProduto"), EntradaBuscaProduto);
  definir(QStringLiteral("AfericaoBico.ImAfericaoClick"), [](const QStringList& a) { return ImAfericaoClick(a); });
}
