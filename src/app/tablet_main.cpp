// varnel-tablet HOST USER PASSWORD FOLDER ID REQUEST [ARG...]
// A field-sales tablet for runs by hand: it leaves one request in the
// tablets' FOLDER ("/tablet", as the company's settings name it) of the FTP
// server HOST, or of a folder for a HOST written "file:///path", waits up to
// 60 seconds for the answer the workstation's tablet window leaves there and
// prints it, line by line. The requests:
//   carga PREFIX                 a load: tbpcc customers, tbpcf employees,
//                                tbpca activities, tbpci referrals, tbpcm
//                                media, tbpcg the settings
//   produtos [COMPANY]           the products of a company (all without one)
//   saldo COMPANY CODE           the stock of a product
//   venda|orcamento|saida CUSTOMER SELLER COMPANY OPERATOR CODE=QUANTITY...
//                                a sale, a quote or an internal exit
// Exit code 0 with an answer, 1 without one, 2 for a wrong command line.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <memory>

#include "platform/fuso_horario.h"
#include "platform/tablet_emulado.h"
#include "platform/transferencia.h"

namespace {

int usoTablet() {
  std::fprintf(stderr,
               "usage: varnel-tablet HOST USER PASSWORD FOLDER ID carga PREFIX | produtos [COMPANY] |\n"
               "       saldo COMPANY CODE | venda|orcamento|saida CUSTOMER SELLER COMPANY OPERATOR CODE=QTY...\n");
  return 2;
}

// The answer's name: the request's prefix with its "p" (pedido) turned into
// "r" (resposta): tbpcc7.txt is answered in tbrcc7.txt.
QString respostaTablet(const QString& prefixo, const QString& id) {
  return (prefixo.left(2) + QLatin1Char('r') + prefixo.mid(3) + id + QStringLiteral(".txt")).toLower();
}

}  // namespace

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 7) return usoTablet();
  const QString host = a[1], usuario = a[2], senha = a[3], pasta = a[4], id = a[5], pedido = a[6];
  std::unique_ptr<TTransferencia> cliente;
  if (host.startsWith(QLatin1String("file://")))
    cliente = std::make_unique<TTransferenciaPasta>(host.mid(7));
  else
    cliente = std::make_unique<TTransferenciaFtp>();
  TTabletEmulado tablet(std::move(cliente), pasta);
  if (!tablet.Conectar(host, usuario, senha)) {
    std::fprintf(stderr, "could not connect to %s\n", qPrintable(host));
    return 1;
  }
  QString prefixo;
  bool deixado = false;
  if (pedido == QLatin1String("carga") && a.size() >= 8) {
    prefixo = a[7].toLower();
    deixado = tablet.PedirCarga(prefixo, id);
  } else if (pedido == QLatin1String("produtos")) {
    prefixo = QStringLiteral("tbpcp");
    deixado = tablet.PedirProdutos(id, a.value(7));
  } else if (pedido == QLatin1String("saldo") && a.size() >= 9) {
    prefixo = QStringLiteral("tbpps");
    deixado = tablet.ConsultarSaldo(id, a[7], a[8]);
  } else if ((pedido == QLatin1String("venda") || pedido == QLatin1String("orcamento") ||
              pedido == QLatin1String("saida")) &&
             a.size() >= 12) {
    prefixo = pedido == QLatin1String("venda")       ? QStringLiteral("tbpgv")
              : pedido == QLatin1String("orcamento") ? QStringLiteral("cxpgo")
                                                     : QStringLiteral("tbpgs");
    QList<TTabletEmulado::Item> itens;
    for (const QString& par : a.mid(11)) {
      TTabletEmulado::Item i;
      i.Codigo = par.section(QLatin1Char('='), 0, 0);
      i.Quantidade = par.section(QLatin1Char('='), 1);
      i.Cliente = a[7];
      i.Vendedor = a[8];
      i.Empresa = a[9];
      i.Operador = a[10];
      if (i.Codigo.isEmpty() || i.Quantidade.isEmpty()) return usoTablet();
      itens << i;
    }
    deixado = tablet.Documento(prefixo, id, itens);
  } else {
    return usoTablet();
  }
  if (!deixado) {
    std::fprintf(stderr, "the request could not be left in %s\n", qPrintable(pasta));
    return 1;
  }
  const QString resposta = respostaTablet(prefixo, id);
  for (int i = 0; i < 600; ++i) {
    if (const auto r = tablet.Buscar(resposta)) {
      std::fwrite(r->constData(), 1, size_t(r->size()), stdout);
      return 0;
    }
    QThread::msleep(100);
  }
  std::fprintf(stderr, "no answer (%s)\n", qPrintable(resposta));
  return 1;
}
