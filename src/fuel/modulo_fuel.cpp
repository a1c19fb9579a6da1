#include "fuel/modulo_fuel.h"

#include <QLabel>

#include "fuel/dados/lancamento_lume.h"
#include "fuel/telas/lume_caixa.h"
#include "fuel/telas/tabelas_lume.h"
#include "pos/telas/passos_venda.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/produto_venda.h"

void RegistrarModuloFuel(const DefinirEntrada& definir) {
  // A sale line's PIS and COFINS, written with the line.
  TLancamentoLume::PisCofins = [](const QString& pis, const QString& cofins, double qtde, double preco, double total) {
    TRegrasPisCofinsLidas regras;
    return ColunasPisCofins(pis, cofins, qtde, preco, total, regras);
  };
  // The customer and the seller of a fuel sale, until their own step is
  // built: the register's customer account and seller search.
  GanchosCaixaLume& g = GanchosDaCaixaLume();
  if (!g.VerCliente)
    g.VerCliente = [](TLumeCaixa& t) {
      const TClienteEscolhido c = EscolherClienteDaVenda(t.NomeCliente->text().trimmed(), t.ClientePadrao);
      if (!c.Nome.isEmpty()) t.NomeCliente->setText(QLatin1Char(' ') + c.Nome);
    };
  if (!g.Vendedor)
    g.Vendedor = [](TLumeCaixa& t) {
      const QString v = EscolherVendedorDaVenda();
      if (!v.isEmpty()) t.NomeVendedor->setText(QLatin1Char(' ') + v);
    };
  if (!g.MenuPaf)
    g.MenuPaf = [](TLumeCaixa&) {
      if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("z")});
    };
  definir(QStringLiteral("TLumeCaixa.FormaAtende"), [](const QStringList& a) {
    if (!FormProceda) return false;
    TLumeCaixa* tela = LumeCaixa ? LumeCaixa.data() : new TLumeCaixa;
    tela->FormaAtende(a.value(0, QStringLiteral("CAIXA")));
    return !tela->Recusada();
  });
  definir(QStringLiteral("TTabelasLume.Editartanque"), [](const QStringList&) {
    if (!FormProceda) return false;
    TTabelasLume* tela = TabelasLume ? TabelasLume.data() : new TTabelasLume;
    tela->Editartanque();
    return true;
  });
}
