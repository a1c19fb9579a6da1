#include "tabelas/modulo_tabelas.h"

#include "shared/janelas_comum.h"
#include "shared/vizinhos.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/telas/arquivamento.h"
#include "tabelas/telas/backup_arq.h"
#include "tabelas/telas/tabelas_admin.h"

void AbrirTabelasAdmin(const QString& entrada, const QString& modo, const QString& sql, const QString& legenda) {
  const TEntradaTabela* e = EntradaDoEditor(entrada);
  if (!e) {
    AvisarIndisponivel(QStringLiteral("TTabelasAdmin.") + entrada);
    return;
  }
  // A fresh window, which frees itself when it closes.
  (new TTabelasAdmin)->Editar(*e, modo, sql, legenda);
}

void RegistrarModuloTabelas(
    const std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>& definir) {
  Vizinhos().TabelasAdmin = AbrirTabelasAdmin;
  // The backup window, created for each use and freed when it closes.
  Vizinhos().BackupGenerico = [](int tipo, const QString& pasta) {
    TBackupArq janela;
    janela.BackupGenerico(tipo, pasta);
  };
  for (const TEntradaTabela& e : EntradasTabelas())
    definir(QStringLiteral("TTabelasAdmin.") + QLatin1String(e.Entrada), [&e](const QStringList& argumentos) {
      (new TTabelasAdmin)->Editar(e, argumentos.value(0), QString(), QString(), argumentos.mid(1));
      return true;
    });
  // The archiving window, for one move, in the direction its caption names.
  definir(QStringLiteral("TArquivamento.MostraArquivarAtivar"), [](const QStringList& argumentos) {
    TArquivamento janela;
    janela.MostraArquivarAtivar(0, argumentos.value(0));
    return true;
  });
}
