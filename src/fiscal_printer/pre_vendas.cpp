// Documents the PAF-ECF rules want on the fiscal printer without a cashier
// driving it: counter pre-sales never paid at the register (printed,
// cancelled at once and recorded as cancelled) and the fuel station's sales
// of the day still without a coupon.
#include <QApplication>

#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/dados/vendas_bico.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_venda.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/carimbo_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

using namespace ApoioDiaFiscal;

namespace {

// The models the Bematech driver cancels the last coupon for.

}  // namespace

// ---------------------------------------------------------------------------
// Pending pre-sales

void TGrImpFiscal::ImprimirPreVendaPendente() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  const QDate limite = (RelogioComputador ? RelogioComputador() : QDateTime::currentDateTime()).addDays(-2).date();
  const ValoresSql chave{{QStringLiteral("empresa"), p.EmpresaPadrao.Text},
                                                        {QStringLiteral("limite"), limite}};
  try {
    TConsulta pendentes = abrirRede(QStringLiteral("select empresa,numero,maquina,cliente,vendedor,total from transito "
                                               "where origem='B' and empresa=:empresa and data<=:limite and "
                                               "(cupomfiscal is null or cupomfiscal='') order by numero"),
                                chave);
    for (pendentes.First(); !pendentes.Eof(); pendentes.Next()) {
      const QString numero = texto(pendentes, "numero");
      // A coupon left open on the printer is settled before this one opens
      // (a sale screen's payment waiting on it stops the pass, told).
      if (!CupomVenda::LiberarImpressora(p.VarnelLocal)) throw EAbort{};
      aviso(QStringLiteral("Verificando e imprimindo pré-venda pendente [") + numero + QLatin1Char(']'));
      ExecutaSqlLocalValores(QStringLiteral("update cfbalcao set Pagamento1=:total"),
                    {{QStringLiteral("total"), pendentes.FieldByName(QStringLiteral("total")).AsFloat()}});
      NumeroPreVendaCapturada = numero;
      log(QStringLiteral("Cupom automático"), QStringLiteral("pré venda pendente [") + numero + QLatin1Char(']'));
      // The coupon is cancelled only when one was opened for this pre-sale:
      // otherwise the cancel would hit the printer's previous, real coupon.
      const QString ccfAntes = RetornaInformacao(QStringLiteral("ccf"));
      EmitirCupomCompleto(QStringLiteral("ittrans"), numero, p.EmpresaPadrao.Text, QString(),
                          {QStringLiteral("Dinheiro")}, QStringLiteral("transito"), true, nullptr, QString(),
                          QStringLiteral("N"));
      ExecutaSqlLocal(QStringLiteral("update cfbalcao set Pagamento1=0"));
      const QString ccfDepois = RetornaInformacao(QStringLiteral("ccf"));
      if (ccfDepois.trimmed().isEmpty() || ccfDepois == ccfAntes) {
        log(QStringLiteral("Cupom automático"),
            QStringLiteral("pré venda pendente [") + numero + QStringLiteral("] não impressa, fica para a próxima vez"));
        throw EAbort{};
      }
      if (!InicializaPorta(QStringLiteral("Cancela Cupom"))) {
        MostrarMensagem(QStringLiteral("Erro ao inicializar porta da impressora."), QStringLiteral("Atenção"),
                        QStringLiteral("OK"));
        cursorPadrao();
        throw EAbort{};
      }
      const bool cancelado = cancelarCupomNaImpressora();
      FecharPorta();
      // A coupon the printer kept is a sale: the pre-sale is not recorded
      // as cancelled and waits.
      if (!cancelado) {
        log(QStringLiteral("Cupom automático"),
            QStringLiteral("pré venda pendente [") + numero + QStringLiteral("] não cancelada pela impressora"));
        throw EAbort{};
      }
      if (!Vizinhos().ChamarModulo ||
          !Vizinhos().ChamarModulo(QStringLiteral("TGrImpFiscal.GravarPreVendaCancelada"),
                                   {p.EmpresaPadrao.Text, numero}))
        throw EAbort{};
    }
    if (!pendentes.IsEmpty())
      ExecutaSqlValores(QStringLiteral("delete from transito where origem='B' and empresa=:empresa and data<=:limite"), chave,
               true);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Cupom automático"), e.Mensagem);
  } catch (const EAbort&) {
    // Told already; the remaining pre-sales wait for the next pass.
  }
  aviso(QString());
}

// ---------------------------------------------------------------------------
// Pending fuel sales

void TGrImpFiscal::ImprimirMovimentoPendente() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  const bool multiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  try {
    TConsulta vendas = abrirRede(QStringLiteral("select numero,empresa,cliente,vendedor,total,placa from venda where "
                                            "(cupomfiscal='' or cupomfiscal is null) and data=:hoje and "
                                            "empresa=:empresa"),
                             {{QStringLiteral("hoje"), hoje}, {QStringLiteral("empresa"), p.EmpresaPadrao.Text}});
    for (vendas.First(); !vendas.Eof(); vendas.Next()) {
      const QString numero = texto(vendas, "numero");
      // A coupon left open on the printer (the previous sale's, cut off) is
      // settled before this one opens; a sale screen's payment waiting on it
      // stops the pass, told.
      if (!CupomVenda::LiberarImpressora(p.VarnelLocal)) break;
      aviso(QStringLiteral("Verificando Movimento Pendente..."));
      ExecutaSqlLocal(QStringLiteral("delete from cfbalcao"), true);
      if (GenericoDb) GenericoDb->CriaLocCfBalcao();
      ExecutaSqlLocalValores(QStringLiteral("insert into cfbalcao (cliente,vendedor,pagamento1,total,cpf,p1,p2,p3,p4) values "
                                   "(:cliente,:vendedor,:total,'0','','0','0','0','0')"),
                    {{QStringLiteral("cliente"), texto(vendas, "cliente")},
                     {QStringLiteral("vendedor"), texto(vendas, "vendedor")},
                     {QStringLiteral("total"), vendas.FieldByName(QStringLiteral("total")).AsFloat()}});
      // The pump of the sale: the digits of its plate name the nozzle.
      const QString bico = RotinasTexto::SoNumeros(texto(vendas, "placa"), 2);
      TConsulta bomba = abrirRede(QStringLiteral("select bombamecanica,nome,EncerranteInicial,EncerranteFinal from bomba "
                                             "where nome=:nome limit 0,1"),
                              {{QStringLiteral("nome"), bico}});
      if (!bomba.Eof())
        Fiscal03 = QStringLiteral("AUTO Bomba:") + texto(bomba, "bombamecanica") + QStringLiteral(" Bico:") +
                   texto(bomba, "nome") + QStringLiteral(" EI:") + texto(bomba, "EncerranteInicial") +
                   QStringLiteral(" EF:") + texto(bomba, "EncerranteFinal");
      log(QStringLiteral("Cupom automático"), QStringLiteral("lume negro venda pendente [") + numero + QLatin1Char(']'));
      const QString empresa = texto(vendas, "empresa");
      // Only a coupon that closed gives the sale its number: one refused or
      // left open names no coupon of this sale.
      const bool impresso = EmitirCupomCompleto(QStringLiteral("vendadet"), numero, empresa, QString(),
                                                {QStringLiteral("Dinheiro")}, QStringLiteral("venda"), true, nullptr,
                                                QString(), QStringLiteral("N")) &&
                            !CupomMarcadoAberto();
      const QString cupom = impresso ? p.CupomFiscal.Text : QString();
      if (!cupom.isEmpty()) {
        const QString daEmpresa = multiEmpresa ? QStringLiteral(" and empresa=:empresa") : QString();
        const ValoresSql valores{{QStringLiteral("cupom"), cupom},
                                                                {QStringLiteral("numero"), numero},
                                                                {QStringLiteral("empresa"), p.EmpresaPadrao.Text}};
        ExecutaSqlValores(QStringLiteral("update venda set cupomfiscal=:cupom,placa='' where numero=:numero") + daEmpresa,
                 valores, true);
        TCarimboFiscal::Colunas chave{{QStringLiteral("numero"), numero}};
        if (multiEmpresa) chave.emplace_back(QStringLiteral("empresa"), p.EmpresaPadrao.Text);
        ExecutaSqlValores(QStringLiteral("update moviment set cupom=:cupom,statusabastecimento='EMITIDO CF' where "
                                         "numero=:numero") +
                              daEmpresa,
                          valores, TCarimboFiscal::Chave(QStringLiteral("moviment"), chave), true);
        // Its nozzle waits for no payment once none of its sales does: the
        // pump's picture showed one waiting, with nothing left to pay.
        if (!bomba.Eof() && VendasBico::Pendentes(p.VarnelRede, texto(vendas, "placa")).isEmpty())
          ExecutaSqlValores(VendasBico::SqlLiberar, {{QStringLiteral("bico"), bico}}, true);
      }
      ExecutaSqlLocal(QStringLiteral("delete from cfbalcao"), true);
    }
  } catch (const ErroBanco& e) {
    erro(QStringLiteral(", ") + e.Mensagem);
  }
  aviso(QString());
}

