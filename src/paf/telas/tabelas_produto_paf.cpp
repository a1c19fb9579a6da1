/*
 * Writes the two product files of the menu from the network database. Both follow the same path:
 * read the rows, build the lines in memory, and only then hand the whole list to GravarArquivoPaf
 * with the text to announce. A database error or a stopped reading therefore ends before that
 * call, with no half-made list written. Both functions depend on the global FormProceda and do
 * nothing without it.
 */
#include "paf/telas/tabelas_produto_paf.h"

#include <QDir>
#include <QFile>

#include "paf/arquivo_paf.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

void GerarTabelaProdutosPaf() {
  if (!FormProceda || !PerguntarPaf(QStringLiteral(", Deseja gerar tabela de Produtos ?"))) return;
  TFormProceda& p = *FormProceda;
  const QString pasta = PastaTxtPaf();
  // PRODUTO.txt is removed even when the new file gets another name, so an old general table
  // doesn't stay beside it.
  QFile::remove(pasta + QStringLiteral("PRODUTO.txt"));
  const QString empresa = p.EmpresaPadrao.Text;
  // Company "01" gives PD01.txt; with no company the name is PRODUTO.txt.
  const QString nome = empresa.isEmpty() ? QStringLiteral("PRODUTO.txt") : QStringLiteral("PD") + empresa + QStringLiteral(".txt");
  const TEmitentePaf emitente = EmitenteDoTerminalPaf();
  // Checked before the list is started, because the result goes into the header, which is its
  // first line.
  const bool tabelaAlterada = !p.VerificarIntegridadePaf(QStringLiteral("estimgpaf"), QString(), QString());
  const TVerificacaoPaf verificacao = VerificacaoDoTerminalPaf();
  QStringList linhas{CabecalhoPaf(QLatin1Char('P'), emitente, tabelaAlterada)};
  try {
    // Each product's record made as its row arrives.
    if (!MontarLinhasPaf([&] {
          // ProdutosPaf calls back for each product and returns how many there were. The footer
          // needs that count, so it can only be added after the call.
          const int produtos = ProdutosPaf(p.VarnelRede, empresa, verificacao, [&](const TProdutoPaf& produto) {
            linhas << RegistroP2(emitente, produto);
          });
          linhas << RodapePaf(QLatin1Char('P'), emitente, produtos);
        }))
      return;
  } catch (const ErroBanco& e) {
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem);
    return;
  }
  const QString programa = QDir(p.PastaPrograma()).path();
  GravarArquivoPaf(nome, linhas,
                   QStringLiteral("Arquivo (") + nome +
                       QStringLiteral(") Gerado no Diretório (") + programa + QStringLiteral("/txt)"));
}

void GerarIndiceTecnicoPaf() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  // The edition is compared by its exact name. Any other, or no Variaveis at all, gets only the
  // notice.
  if (!Variaveis || static_cast<const QString&>(Variaveis->SistemaAtivo) != QLatin1String("Melvora")) {
    MostrarMensagem(AtalhosHub::apelido() +
                        QStringLiteral(", Este PAF-ECF não executa funções de baixa de estoque com base em índices "
                                       "técnicos de produção, não podendo ser utilizando por estabelecimento que "
                                       "necessite deste recurso"),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    return;
  }
  p.Aviso(QStringLiteral(" Gerando Tab. Indice Técnico de Produção"));
  QList<TComposicaoPaf> composicoes;
  try {
    composicoes = ComposicoesPaf(p.VarnelRede, EmpresaDoFiltroPaf());
  } catch (const ErroBanco& e) {
    // The waiting notice is taken down on this way out too, or it would stay on the screen behind
    // the error.
    p.Aviso(QString());
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem);
    return;
  }
  // Cleared before the empty test, so that an empty table doesn't leave an earlier run's lines in
  // the shared memo.
  p.MemoApoio.clear();
  p.Aviso(QString());
  if (composicoes.isEmpty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Tab. Indice Técnico de Produção vazia !"), kAtencao,
                    QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    return;
  }
  p.MemoApoio = LinhasIndiceTecnicoPaf(composicoes);
  GravarArquivoPaf(QStringLiteral("indicetecnico.txt"), p.MemoApoio,
                   AtalhosHub::apelido() + QStringLiteral(", Tabela gerada em ") + QDir(p.PastaPrograma()).path() +
                       QStringLiteral("/txt/indicetecnico.txt"),
                   kAtencao);
}
