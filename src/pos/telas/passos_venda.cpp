#include "pos/telas/passos_venda.h"

#include "pos/caixa_db.h"
#include "shared/proceda.h"
#include "shared/sql_valores.h"
#include "shared/vizinhos.h"

QString EscolherVendedorDaVenda() {
  TFormProceda& p = *FormProceda;
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("vendedor");
  a.Banco = QStringLiteral("Rede");
  a.Coluna1 = QStringLiteral("nome");
  a.ColunaRetorno = QStringLiteral("nome");
  a.Titulo = QStringLiteral("Definição do ") + QStringLiteral("Vendedor");
  a.Largura = 450;
  a.Condicao = QStringLiteral(" where (Demissao='' or Demissao is null) and (tipo='vendedor' or tipo='' or tipo is "
                              "null) and (Empresa=") +
               TextoSql(p.EmpresaPadrao.Text) + QStringLiteral(" or empresa is null or empresa='')");
  a.Resultado = &escolhido;
  p.PesquisaF3(a);
  if (escolhido.trimmed().isEmpty()) return QString();
  ExecutaSqlLocalValores(QStringLiteral("update cfbalcao set vendedor=:v"), {{QStringLiteral("v"), escolhido}});
  if (CaixaDb && CaixaDb->CfBalcao.Ativo() && !CaixaDb->CfBalcao.Editando()) CaixaDb->CfBalcao.Atualizar();
  return escolhido;
}

void TeclaCodigoFabrica(QChar& tecla, const std::function<void()>& siga, const std::function<void()>& saida) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  if (tecla == QLatin1Char('\r')) {
    tecla = QChar();
    siga();
  } else if (tecla == QChar(0x1b)) {
    tecla = QChar();
    saida();
  }
}
