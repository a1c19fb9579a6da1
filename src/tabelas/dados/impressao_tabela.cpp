#include "tabelas/dados/impressao_tabela.h"

#include "platform/banco.h"

void GravarImpTab(TConexao& tmp, const std::vector<std::array<QString, 4>>& linhas) {
  TTransacao transacao(tmp);
  tmp.Executar(QStringLiteral("delete from imptab"));
  for (const auto& linha : linhas) {
    TConsulta comando(&tmp);
    comando.SetSQL(QStringLiteral("insert into imptab (custosecundario1,custosecundario2,custosecundario3,"
                                  "custosecundario4) values (:c1,:c2,:c3,:c4)"));
    for (int i = 0; i < 4; ++i)
      comando.ParamByName(QStringLiteral("c") + QString::number(i + 1)) = linha[size_t(i)];
    tmp.Executar(comando.TextoFinal());
  }
  transacao.Confirmar();
}
