#include "stock/telas/estoque_propagacao.h"

#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/propagacao_dados.h"
#include "stock/regras/propagacao_estoque.h"
#include "stock/telas/estoque_arquivos.h"

namespace R = RegrasPropagacaoEstoque;

namespace {

R::TEntrada entrada(const TEstoqueArquivos& m) {
  R::TEntrada e;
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

void juntar(std::vector<R::TPasso>& destino, std::vector<R::TPasso> origem) {
  for (R::TPasso& p : origem) destino.push_back(std::move(p));
}

}  // namespace

void InstalarPropagacao(TEstoqueArquivos& modulo) {
  modulo.PropagarAlteracoes = [&modulo] {
    TFormProceda& p = *FormProceda;
    const R::TEntrada e = entrada(modulo);
    std::vector<R::TPasso> passos;
    juntar(passos, R::PassosCodigo(e));
    juntar(passos, R::PassosDescricao(e));
    juntar(passos, R::PassosSincronizacao(e));
    for (R::TPrecoGrupo& g : R::PrecosGrupo(e)) {
      if (MostrarMensagem(g.Pergunta, QStringLiteral("Atenção"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
          QLatin1String("SIM"))
        passos.push_back(std::move(g.Passo));
    }
    juntar(passos, R::PassosUnidade(e));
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
