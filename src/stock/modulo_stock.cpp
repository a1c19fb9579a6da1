#include "stock/modulo_stock.h"

#include <QDate>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/pre_venda_cancelada.h"
#include "stock/rotinas_estoque.h"
#include "stock/telas/codigo_barra.h"
#include "stock/telas/detalhe_item.h"
#include "stock/telas/estoque_ajuste.h"
#include "stock/telas/estoque_cadastro.h"
#include "stock/telas/estoque_codigos.h"
#include "stock/telas/estoque_config_etiqueta.h"
#include "stock/telas/estoque_impressao.h"
#include "stock/telas/estoque_saida.h"

void RegistrarModuloStock(const DefinirEntradaStock& definir) {
  // The sale of a cancelled coupon is reversed with the movement routines.
  LigarEstornoCupomFiscal();
  // The product register.
  definir(QStringLiteral("TEstoqueCadastro"), EntradaEstoqueCadastro);
  definir(QStringLiteral("TEstoqueCadastro.MostrarProduto"), EntradaEstoqueCadastroProduto);
  // The clone panel of the open register.
  definir(QStringLiteral("TEstoqueCadastro.Clonar"), [](const QStringList&) {
    if (EstoqueCadastro) EstoqueCadastro->ClonarClick();
    return true;
  });
  // The label batch panel of the open register, the label settings and the
  // label window over the queue its caller filled.
  definir(QStringLiteral("TEstoqueCadastro.CodigoBarra"), [](const QStringList&) {
    if (EstoqueCadastro) EstoqueCadastro->CodigoBarraClick();
    return true;
  });
  definir(QStringLiteral("TEstoqueConfigEtiqueta"), EntradaEstoqueConfigEtiqueta);
  definir(QStringLiteral("TCodigoBarra.MostraCpEtiqueta"), EntradaCodigoBarra);
  definir(QStringLiteral("TEstoqueSerial.Executar"), EntradaEstoqueSerial);
  definir(QStringLiteral("TEstoqueReferencia.Executar"), EntradaEstoqueReferencia);
  // The stock adjustment worksheet.
  definir(QStringLiteral("TEstoqueAjuste.MostraAjuste"), EntradaEstoqueAjuste);
  // The stock listings on the register's product statement.
  definir(QStringLiteral("TEstoqueImpressao.Executar"), EntradaEstoqueImpressao);
  // The PIS/COFINS detail of an item line (record number, kind, text shown),
  // as the fuel purchase screen opens it.
  definir(QStringLiteral("TFormDetalheItem.CarregarDetalhe"), [](const QStringList& a) {
    if (!FormProceda) return false;
    (new TFormDetalheItem)->CarregarDetalhe(a.value(0).toLongLong(), a.value(1), a.value(2));
    return true;
  });
  // The movement form; its argument, when given, is the kind caption.
  definir(QStringLiteral("TEstoqueSaida"), [](const QStringList& a) {
    AbrirEstoqueSaida(a.value(0));
    return true;
  });
  // One document by its number and record number.
  definir(QStringLiteral("TEstoqueSaida.MontaTelaEspecial"), [](const QStringList& a) {
    AbrirDocumentoMovimento(a.value(0), a.value(1));
    return true;
  });
  // The document opener's "Movimento", "Orçamento" and "Ordem de Serviço":
  // the record number and the label.
  definir(QStringLiteral("TEstoqueSaida.EditarDocumento"), [](const QStringList& a) {
    TFormProceda& p = *FormProceda;
    const QString recno = a.value(0).trimmed();
    const bool os = a.value(1) == QStringLiteral("Orçamento") || a.value(1) == QStringLiteral("Ordem de Serviço");
    QString numero;
    try {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select numero from ") + (os ? QStringLiteral("os") : QStringLiteral("venda")) +
               QStringLiteral(" where recno=:r"));
      q.ParamByName(QStringLiteral("r")) = recno.toLongLong();
      q.Open();
      if (!q.Eof()) numero = q.Fields(0).AsString();
    } catch (const ErroBanco&) {
    }
    if (numero.isEmpty()) {
      MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", Registro não encontrado !!!"),
                      QStringLiteral("Atenção  !!!"), QStringLiteral("OK"));
      return false;
    }
    AbrirDocumentoMovimento(numero, recno);
    return true;
  });
  // The movement form for the register's sales while its fiscal printer
  // fails: arguments "Control=oculto" hide those controls.
  definir(QStringLiteral("TEstoqueSaida.ShowModal"), [](const QStringList& a) {
    QStringList ocultos;
    for (const QString& argumento : a)
      if (argumento.endsWith(QLatin1String("=oculto"))) ocultos << argumento.section(QLatin1Char('='), 0, 0);
    ExecutarEstoqueSaida(ocultos);
    return true;
  });
  // The open movement form set again for its kind (after a supplier's
  // NF-e was imported as a purchase).
  definir(QStringLiteral("TEstoqueSaida.DefineNota"), [](const QStringList&) {
    if (EstoqueSaida) EstoqueSaida->DefineNota();
    return true;
  });
  definir(QStringLiteral("TEstoqueSaida.HistoricoClick"), [](const QStringList& a) {
    AbrirEstoqueSaida(a.value(0))->HistoricoClick();
    return true;
  });
  // A pending pre-sale printed and cancelled by the fiscal printer layer,
  // recorded as a cancelled movement: company and pre-sale number. False
  // (logged) when it could not be recorded; nothing was then written.
  definir(QStringLiteral("TGrImpFiscal.GravarPreVendaCancelada"), [](const QStringList& a) {
    TFormProceda& p = *FormProceda;
    try {
      GravarPreVendaCancelada(a.value(0), a.value(1), p.NumeroCaixa.Text, p.ApelidoUsuario.Text,
                              QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy")));
      return true;
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Cupom automático"), QStringLiteral("pré venda pendente [") + a.value(1) +
                                                             QStringLiteral("] não gravada: ") + e.Mensagem);
    } catch (const EAbort&) {
      // The document counter told its own failure.
    }
    return false;
  });
}
