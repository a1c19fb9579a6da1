/*
 * Connects the fuel module to the shell: it fills the two tax hooks of the data classes and
 * registers the functions that open the screens by name. The hooks are static, so this has to run
 * before a sale or purchase line is saved. An entry returns false when there is no main form.
 */
#include "fuel/modulo_fuel.h"

#include <QLabel>

#include "fuel/dados/lancamento_lume.h"
#include "fuel/dados/movimento_lume_dados.h"
#include "fuel/telas/encerrante.h"
#include "fuel/telas/movimento_lume.h"
#include "fuel/telas/lume_caixa.h"
#include "fuel/telas/tabelas_lume.h"
#include "shared/proceda.h"
#include "stock/produto_venda.h"

void RegistrarModuloFuel(const DefinirEntrada& definir) {
  // A sale line's PIS and COFINS, written with the line.
  TLancamentoLume::PisCofins = [](const QString& pis, const QString& cofins, double qtde, double preco, double total) {
    TRegrasPisCofinsLidas regras;
    return ColunasPisCofins(pis, cofins, qtde, preco, total, regras);
  };
  definir(QStringLiteral("TLumeCaixa.FormaAtende"), [](const QStringList& a) {
    if (!FormProceda) return false;
    // A screen already open is used again, so a sale in progress in it is not doubled by a second
    // window.
    TLumeCaixa* tela = LumeCaixa ? LumeCaixa.data() : new TLumeCaixa;
    // "CAIXA" applies only when no argument came; an empty one is passed on as it is.
    tela->FormaAtende(a.value(0, QStringLiteral("CAIXA")));
    // The screen may turn the request down itself, and the caller then gets false.
    return !tela->Recusada();
  });
  definir(QStringLiteral("TTabelasLume.Editartanque"), [](const QStringList&) {
    if (!FormProceda) return false;
    TTabelasLume* tela = TabelasLume ? TabelasLume.data() : new TTabelasLume;
    tela->Editartanque();
    return true;
  });
  // A purchase line's PIS and COFINS, written with the line.
  TMovimentoLumeDados::PisCofinsCompra = [](qint64 recno) {
    return ComandosPisCofinsItem(recno, QStringLiteral("lumenegrocompra"));
  };
  definir(QStringLiteral("TCompraCombustivel"), [](const QStringList&) {
    if (!FormProceda) return false;
    AbrirCompraCombustivel();
    return true;
  });
  definir(QStringLiteral("TPistaMovimento"), [](const QStringList&) {
    if (!FormProceda) return false;
    AbrirPistaMovimento();
    return true;
  });
  definir(QStringLiteral("TEncerrante"), [](const QStringList&) {
    if (!FormProceda) return false;
    AbrirEncerrante();
    return true;
  });
}
