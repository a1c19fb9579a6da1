/*
 * Installs the callback that spreads a saved product's changes over the tables linked to it. The
 * callback takes a snapshot of the module, lets the rules turn it into an ordered list of steps,
 * asks about the price groups and runs the whole list through `TPropagacaoEstoque`. Statements are
 * queued for replication only after that run has succeeded.
 */
#include "stock/telas/estoque_propagacao.h"

#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/propagacao_dados.h"
#include "stock/regras/propagacao_estoque.h"
#include "stock/telas/estoque_arquivos.h"

namespace RP = RegrasPropagacaoEstoque;

namespace {

// Gives the rules a plain snapshot, so they need neither the module nor the hub: the values at the
// start of the edit go in `Inicio`, the saved ones in `Gravado`. A field that a rule compares has
// to be in the list below. `FormProceda` is used unchecked and must exist.
RP::TEntrada entrada(const TEstoqueArquivos& m) {
  RP::TEntrada e;
  e.CodigoAntigo = m.CodigoAntigo;
  e.CodigoNovo = m.CodigoNovo;
  e.DescricaoAntiga = m.DescricaoAntiga;
  e.DescricaoNova = m.DescricaoNova;
  e.Empresa = m.EmpresaGravacao;
  e.Codigo = m.Estoque.Texto(QStringLiteral("Codigo"));
  e.Inicio = m.ValoresInicio;
  for (const char* c : {"TipoProduto", "Peso", "Localizacao", "Detalhada", "Fornecedor", "Grupo", "SubGrupo",
                        "PrecoPromocao", "PrecoRevenda", "PrecoMinimo", "PrecoPromocaoRevenda", "CustoMedio",
                        "Tributaria", "PrecoCusto", "PrecoCompra", "PrecoVenda", "Unidade", "MargemLucro",
                        "MargemLucroRevenda"}) {
    const QString campo = QString::fromLatin1(c);
    e.Gravado[campo] = m.Estoque.Texto(campo);
  }
  e.EmpresasVisiveis = FormProceda->EmpresaVisivel;
  e.Sincronizar.Peso = m.SincronizarPeso;
  e.Sincronizar.Tipo = m.SincronizarTipo;
  e.Sincronizar.Unidade = m.SincronizarUnidade;
  e.Sincronizar.Detalhada = m.SincronizarDetalhada;
  e.Sincronizar.Localizacao = m.SincronizarLocalizacao;
  e.Sincronizar.Grupo = m.SincronizarGrupo;
  e.Sincronizar.SubGrupo = m.SincronizarSubGrupo;
  e.Sincronizar.Fornecedor = m.SincronizarFornecedor;
  return e;
}

void juntar(std::vector<RP::TPasso>& destino, std::vector<RP::TPasso> origem) {
  for (RP::TPasso& p : origem) destino.push_back(std::move(p));
}

}  // namespace

void InstalarPropagacao(TEstoqueArquivos& modulo) {
  modulo.PropagarAlteracoes = [&modulo] {
    TFormProceda& p = *FormProceda;
    const RP::TEntrada e = entrada(modulo);
    std::vector<RP::TPasso> passos;
    juntar(passos, RP::PassosCodigo(e));
    juntar(passos, RP::PassosDescricao(e));
    juntar(passos, RP::PassosSincronizacao(e));
    // Each price group has its own question, and just the answer "SIM" adds its step. With two
    // groups answered "SIM" and "NAO", one step joins the list. All questions come before the run,
    // so no statement waits on the user.
    for (RP::TPrecoGrupo& g : RP::PrecosGrupo(e)) {
      if (MostrarMensagem(g.Pergunta, QStringLiteral("Atenção"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
          QLatin1String("SIM"))
        passos.push_back(std::move(g.Passo));
    }
    juntar(passos, RP::PassosUnidade(e));
    if (passos.empty()) return;
    QStringList escritos;
    try {
      TPropagacaoEstoque propagacao(p.VarnelRede, p.VarnelLocal);
      escritos = propagacao.Executar(passos, [&p](const QString& aviso) { p.Aviso(aviso); });
    } catch (const ErroBanco& erro) {
      p.Aviso(QString());
      p.RegistraLog(QStringLiteral("Alteração Estoque"), erro.Mensagem);
      MostrarMensagem(p.ApelidoUsuario.Text +
                          QStringLiteral(", o produto foi gravado mas as tabelas ligadas a ele não foram "
                                         "atualizadas: ") +
                          erro.Mensagem,
                      QStringLiteral("Atenção"), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
      return;
    }
    p.Aviso(QString());
    if (p.ReplicacaoLigada)
      for (const QString& sql : escritos) p.EnfileirarReplicacao(sql, TFormProceda::NomeTabelaSql(sql).trimmed().toLower());
  };
}
