// The invoice models of the movement form's print panel: the document's
// lines go into the invoice work tables, the number is proposed, and the
// printed-documents module's invoice window takes over.
#include <QApplication>
#include <QComboBox>

#include "platform/banco.h"
#include "printing/dados/nota_movimento_dados.h"
#include "printing/regras/nota_movimento.h"
#include "printing/regras/nota_servico_regras.h"
#include "schema/calculo_icms.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/vizinhos.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

// Copies a document line into the invoice module's own line type. MontarItensNotaMovimento sees
// only what is copied here, so a field it newly needs must be added to this list too.
TLinhaNotaMovimento linhaNotaEsn(const TItemMovimento& i) {
  TLinhaNotaMovimento l;
  l.Tipo = i.Tipo;
  l.Codigo = i.Codigo;
  l.Empresa = i.Empresa;
  l.Numero = i.Numero;
  l.Detalhada = i.Detalhada;
  l.Descricao = i.Descricao;
  l.Lote = i.Lote;
  l.SitTrib = i.SitTrib;
  l.Unidade = i.Unidade;
  l.Classificacao = i.ClassificacaoFiscal;
  l.Qtde = i.Qtde;
  l.PrecoVenda = i.PrecoVenda;
  l.Total = i.Total;
  l.Acrescimo = i.Acrescimo;
  l.Desconto = i.Desconto;
  l.VlDesconto = i.VlDesconto;
  l.Icms = i.Icms;
  l.IcmsSubstituicao = i.IcmsSubstituicao;
  l.Mva = i.Mva;
  l.Ipi = i.Ipi;
  l.VlIpi = i.VlIpi;
  l.ReducaoBase = i.ReducaoBase;
  return l;
}

// Calls another module through the registered hook. With no hook registered it returns false
// instead of calling an empty function.
bool chamarEsn(const QString& entrada, const QStringList& argumentos) {
  return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
}

}  // namespace

// Prepares the invoice in the work tables, opens the service or sales window, then reloads the
// form. The model decides the counter, whether taxes are computed and which window opens.
void TEstoqueSaida::NotaFiscalClick(const QString& modelo) {
  TFormProceda& p = AtalhosHub::hub();
  // The invoice takes the document's own party.
  p.NomeCliente.Text.clear();
  // A copy of the header, so everything below works from the same values even if the current
  // document changes meanwhile.
  const TCabecalhoMovimento doc = Arq->Venda;
  // A zero or negative total stops here, before work tables are written or a number is requested.
  if (doc.Total <= 0) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" O Total a Pagar está Zerado!!!  Verifique Por Favor."),
                    QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
    return;
  }
  const bool servico = ModeloNotaServicoMovimento(modelo);
  // Declared outside the try block because the window calls after it need them.
  QString numero;
  TItensNotaMovimento itens;
  TotaisIcms icms;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    std::vector<TLinhaNotaMovimento> linhas;
    for (const TItemMovimento& i : Arq->Itens()) linhas.push_back(linhaNotaEsn(i));
    // Builds the invoice lines, fetching product data through the callback. The result also
    // carries the weight and quantity used for the volumes below.
    itens = MontarItensNotaMovimento(
        linhas,
        [&p](const QString& codigo, const QString& empresa) {
          return LerProdutoNotaMovimento(p.VarnelRede, codigo, empresa);
        },
        doc.DescontoTotal, p.OpcaoAtiva(QStringLiteral("notafiscaldescricaoresumida")), p.Moeda.Text,
        int(RotinasNumero::TextoParaInteiro(p.Decimais.Text)));
    GravarItensNotaMovimento(p.Tmp, itens);
    // The number: the document's own, 8 wide, or the counter's next.
    numero = doc.Nf.trimmed().isEmpty()
                 ? p.ProximoNumero(doc.Empresa, TipoContadorNotaMovimento(servico, NotaFiscalUnificada), QString())
                 : NumeroNotaProposto(doc.Nf);
    // Service invoices skip the ICMS calculation and the volume presets; icms then keeps its
    // initial state and the service branch never reads it.
    if (!servico) {
      icms = Ganchos().CalcularIcms(TabelaIcmsNotaMovimento(CbTipo->currentText()), doc);
      PresetarVolumesNota(p.VarnelLocal, itens.Peso, itens.Qtde, doc.AcrescimoTotal);
    }
  } catch (const ErroBanco& e) {
    // The wait cursor is removed before the message, so the user does not face the dialog with a
    // busy pointer. Returning here also means no invoice window opens on a failed preparation.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível preparar a Nota Fiscal: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  QApplication::restoreOverrideCursor();
  const qint64 recno = doc.Recno;
  if (servico) {
    // The company is passed only when the multi-company setting is "S"; otherwise the argument is
    // empty but still holds its place.
    const QString empresa = p.MultiEmpresa.Text == QLatin1String("S") ? doc.Empresa : QString();
    // Arguments are matched by position, so unused ones are sent as empty strings, as is the
    // freight ICMS when it is not above zero.
    chamarEsn(QStringLiteral("TNotaFiscalServico.NotaServicoShow"),
              {modelo, QStringLiteral("OS"), numero, QString(), empresa, p.DataDisplay.Text.left(10),
               doc.IcmsFrete > 0 ? RotinasNumero::TextoAgrupado(doc.IcmsFrete, 2, 15) : QString(),
               QStringLiteral("Prestação de Serviço ") + doc.Numero, Tabela, TabelaDet, doc.Numero});
  } else {
    const int decimais = int(RotinasNumero::TextoParaInteiro(p.Decimais.Text));
    const auto texto = [](double v) { return RotinasNumero::NumeroSql(v); };
    // Also positional, with amounts sent as text from NumeroSql. A nature typed on the form takes
    // precedence over the document's. The two bases are treated differently: the ICMS base goes
    // through Arredonda2, the ST base through TruncarValor with the configured decimals.
    chamarEsn(QStringLiteral("TNotaFiscalVenda.MostrarNotaFiscal"),
              {numero, doc.Empresa, doc.Numero, Natureza.trimmed().isEmpty() ? doc.Natureza : Natureza,
               texto(RotinasNumero::Arredonda2(icms.BaseIcms)), texto(icms.ValorIcms), texto(icms.ValorIpi),
               texto(RotinasNumero::TruncarValor(decimais, icms.BaseIcmsSt)), texto(icms.ValorIcmsSt),
               texto(RotinasNumero::TextoParaValor(IssPadrao)), QStringLiteral("ESTOQUE")});
  }
  // Back on the document, as the invoice window may have numbered it.
  if (recno > 0) Arq->Posicionar(recno);
  MontaDetalhe(OrdemItens);
  Arq->Debitos(QStringLiteral("Documento"));
  DbgVenda->setFocus();
}
