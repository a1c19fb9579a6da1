// The DAV (sales-support document) printed on the fiscal printer as a
// management report, and the print of the support memo that carries it.
#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/menu_paf.h"
#include "fiscal_printer/regras/dav_fiscal.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/carimbo_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/sql_valores.h"

using namespace ApoioDiaFiscal;


void TGrImpFiscal::ImprimirDavFiscal(const QString& tipo, const QString& sqlCabecalho, const QString& sqlItens) {
  Q_UNUSED(tipo);
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  try {
    TConsulta cabecalho = abrirRede(sqlCabecalho);
    if (cabecalho.Eof()) return;
    TConsulta itens = abrirRede(sqlItens);
    TDavFiscal dav;
    dav.Numero = texto(cabecalho, "numero");
    dav.Destinatario = texto(cabecalho, "cliente");
    dav.Total = cabecalho.FieldByName(QStringLiteral("total")).AsFloat();
    if (p.MultiEmpresa.Text == QLatin1String("S")) {
      TConsulta e = abrirRede(QStringLiteral("select razaosocial,cnpj from empresa where Descricao=:empresa limit 0,1"),
                          {{QStringLiteral("empresa"), p.EmpresaPadrao.Text}});
      if (!e.Eof()) {
        dav.Emitente = texto(e, "razaosocial");
        dav.CnpjEmitente = texto(e, "cnpj");
      }
    } else {
      TConsulta c = abrirRede(QStringLiteral("select razaosocial,cnpjempresa from configgeral limit 0,1"));
      if (!c.Eof()) {
        dav.Emitente = texto(c, "razaosocial");
        dav.CnpjEmitente = texto(c, "cnpjempresa");
      }
    }
    TConsulta cliente = abrirRede(QStringLiteral("select cpf,cgc from cliente where fantasia=:cliente limit 0,1"),
                              {{QStringLiteral("cliente"), dav.Destinatario}});
    if (!cliente.Eof()) dav.DocumentoDestinatario = DocumentoDoCliente(texto(cliente, "cpf"), texto(cliente, "cgc"));
    for (itens.First(); !itens.Eof(); itens.Next()) {
      TItemDavFiscal i;
      i.Tipo = texto(itens, "tipo");
      i.Descricao = texto(itens, "descricao");
      i.Qtde = RotinasNumero::TextoGeral(itens.FieldByName(QStringLiteral("qtde")).AsFloat());
      i.PrecoVenda = itens.FieldByName(QStringLiteral("precovenda")).AsFloat();
      i.Total = itens.FieldByName(QStringLiteral("total")).AsFloat();
      i.VlDesconto = itens.FieldByName(QStringLiteral("vldesconto")).AsFloat();
      i.VlAcrescimo = itens.FieldByName(QStringLiteral("vlacrescimo")).AsFloat();
      dav.Itens << i;
    }
    p.MemoApoio = LinhasDavFiscal(dav);
    ImprimirMemoGerencial();
    const QDateTime emissao(QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy")),
                            QTime::fromString(p.HoraDisplay.Text, QStringLiteral("hh:mm")));
    ExecutaSqlValores(QStringLiteral("update os set coo=:coo,numerofabricacao=:serie,modelo_ecf=:modelo,"
                            "Numero_Usuario=:usuario,emissao=:emissao where numero=:numero and empresa=:empresa"),
             {{QStringLiteral("coo"), p.CupomFiscal.Text},
              {QStringLiteral("serie"), NumeroSerieEcf},
              {QStringLiteral("modelo"), ModeloEcf},
              {QStringLiteral("usuario"), NumeroUsuarioEcf},
              {QStringLiteral("emissao"), emissao},
              {QStringLiteral("numero"), dav.Numero},
              {QStringLiteral("empresa"), texto(cabecalho, "empresa")}},
             CarimboDocumento(QStringLiteral("os"), dav.Numero, texto(cabecalho, "empresa")), true);
  } catch (const ErroBanco& e) {
    erro(QStringLiteral(", ") + e.Mensagem);
  } catch (const EAbort&) {
  }
}
