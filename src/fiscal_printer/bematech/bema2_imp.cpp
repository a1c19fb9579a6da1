// The MP-20 FI 2's own operations over the Bematech driver.
#include "fiscal_printer/bematech/bema2_imp.h"

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/registro_ecf.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

QString apelidoBema2() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
QByteArray latinBema2(const QString& s) { return s.toLatin1(); }
int decimaisBema2() { return RotinasNumero::DecimaisConfigurados(); }
QString valorBema2(double v, int casas, int precisao) { return RotinasNumero::TextoAgrupado(v, casas, precisao); }

// The codes the model tells the user.
bool codigoFaladoBema2(int codigo) {
  return codigo == 0 || (codigo <= -1 && codigo >= -8) || (codigo <= -18 && codigo >= -26) || codigo == -28;
}

[[noreturn]] void semComunicacaoBema2() {
  MostrarMensagem(apelidoBema2() + QStringLiteral(", Erro de Comunicação !!!"), QStringLiteral("Atenção"),
                  QStringLiteral("OK"));
  throw EAbort();
}

}  // namespace

TBema2Imp::TBema2Imp() : TYancoImp(QStringLiteral("Bematech - MP20-FI 2")) {}

bool TBema2Imp::RetornoYanco(int codigo) {
  RetornoEcf = codigo;
  if (codigoFaladoBema2(codigo))
    MostrarMensagem(apelidoBema2() + QStringLiteral(", ") + TextoRetornoYanco(codigo), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, 255);
  return codigo > 0;
}

bool TBema2Imp::AbrirCupom(const QString& cliente, const QString& documento) {
  m_taxasCupom.clear();
  if (GrImpFiscal && !GrImpFiscal->InicializaPorta(QStringLiteral("Abrir Cupom"))) return false;
  QString doc = documento.trimmed();
  if (doc.isEmpty() && !cliente.isEmpty()) {
    // One document: the customer's CNPJ, or the CPF when there is none.
    const TClienteCupom c = LerClienteCupom(cliente);
    if (c.Achou) doc = c.Cgc.trimmed().isEmpty() ? c.Cpf.trimmed() : c.Cgc.trimmed();
  }
  RetornoYanco(Bematech_FI_AbreCupom(latinBema2(doc).constData()));
  return Retorno_Impressora();
}

int TBema2Imp::CancelaItemYanco(const QString& item) {
  const int codigo = Bematech_FI_CancelaItemGenerico(latinBema2(item).constData());
  RetornoYanco(codigo);
  if (!Retorno_Impressora()) semComunicacaoBema2();
  return codigo;
}

bool TBema2Imp::CancelaCupom() {
  RetornoEcf = Bematech_FI_CancelaCupom();
  if (!Retorno_Impressora()) semComunicacaoBema2();
  return true;
}

QString TBema2Imp::RodapeBema2(const QString& cliente, const QString& vendedor) {
  const TClienteCupom c = LerClienteCupom(cliente);
  const QString linhaPaf = LinhaColunas(
      FormProceda ? FormProceda->SistemaHomologadoPaf.Text + QStringLiteral(" - ") + FormProceda->VersaoPaf.Text
                  : QString());
  if (!ImprimeNumVenCupom)
    return LinhaColunas(Fiscal01) + LinhaColunas(Fiscal02) + LinhaColunas(Fiscal03) +
           LinhaColunas(ObservacaoCupomFiscal) + LinhaProdutoCupom() + linhaPaf;
  const QString nomeVendedor = vendedor.left(23).trimmed(), nomeCliente = cliente.left(40).trimmed();
  // The note line only for a customer with a CNPJ.
  const bool comCnpj = !c.Cgc.left(1).trimmed().isEmpty();
  return LinhaMd5Cupom + LinhaMinasLegal + DocumentoCapturadoCupom() +
         (FormProceda ? FormProceda->LastBuy.Text : QString()) + QStringLiteral("  Vendedor:") + nomeVendedor +
         QString(qMax(0, 23 - int(vendedor.size())), QLatin1Char(' ')) + QStringLiteral("Cliente:") + nomeCliente +
         QString(qMax(0, 40 - int(nomeCliente.size())), QLatin1Char(' ')) +
         LinhaColunas(QStringLiteral("End:") + c.Endereco.left(44)) + LinhaColunas(QStringLiteral("Bai:") + c.Bairro) +
         (comCnpj ? LinhaColunas(ObservacaoCupomFiscal) : QString()) + LinhaProdutoCupom() + linhaPaf +
         LinhaColunas(Fiscal01) + LinhaColunas(Fiscal02);
}

bool TBema2Imp::FecharCupom(const QString& cliente, const QString& vendedor, const QStringList& formasDadas,
                            double percentual, double desconto, QWidget* foco, const QString& sqlPagamentos) {
  Q_UNUSED(percentual);
  Q_UNUSED(foco);
  QStringList formas = formasDadas;
  while (formas.size() < 12) formas << QString();
  LinhaMd5Cupom = LinhaColunas(QStringLiteral("MD-5:") + Md5ArquivoExecutaveis);
  const bool comFormas = !(formas[0] + formas[1] + formas[2] + formas[3]).isEmpty();
  if (comFormas) CarregarPagamentosCupom();
  const QString rodape = RodapeBema2(cliente, vendedor);
  const auto quanto = [](int k) { return PagamentosCupom[size_t(k - 1)]; };
  const auto pagar = [this](const QString& forma, double v) {
    return RetornoYanco(Bematech_FI_EfetuaFormaPagamento(latinBema2(forma).constData(),
                                                         latinBema2(valorBema2(v, 2, 8)).constData()));
  };
  const QString formaTroca = FormaPagamentoTroca.trimmed().isEmpty() ? QStringLiteral("TROCA") : FormaPagamentoTroca;

  RetornoYanco(Bematech_FI_IniciaFechamentoCupom("D", "$", latinBema2(valorBema2(desconto, decimaisBema2(), 5)).constData()));
  if (comFormas || ValorTroca != 0) {
    if (quanto(1) + quanto(2) + quanto(3) + quanto(4) > 0) {
      if (ValorTroca > 0) pagar(formaTroca, ValorTroca);
      if (quanto(1) > 0) pagar(QStringLiteral("DINHEIRO"), quanto(1));
      for (int k = 2; k <= 12; ++k)
        if (quanto(k) > 0) pagar(formas[k - 1].left(16), quanto(k));
    } else {
      pagar(formaTroca, TotalVenda);
    }
  } else if (const auto linhas = LinhasPagamentoCupom(sqlPagamentos)) {
    // The document's rows: what each is foreseen to pay.
    for (const TLinhaPagamentoCupom& l : *linhas)
      if (l.Previsto > 0) pagar(l.Forma.left(16), l.Previsto);
  }

  RetornoYanco(Bematech_FI_TerminaFechamentoCupom(latinBema2(rodape).constData()));
  // Closed only when the printer says no coupon is open any more.
  int ack = 0, st1 = 0, st2 = 0;
  const bool fechado = Bematech_FI_RetornoImpressora(ack, st1, st2) == 1 && ack == 6 && !(st1 & 2);
  if (fechado && GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  LeCupomYanco();
  if (ExisteGaveta) RetornoEcf = Bematech_FI_AcionaGaveta();
  FechaPorta();
  return fechado;
}

void TBema2Imp::ProgramaMensagem() {
  const QString id = QStringLiteral("VarnelFi versao ") + (FormProceda ? FormProceda->VersaoPaf.Text : QString());
  RetornoEcf = Bematech_FI_ProgramaIdAplicativoMFD(latinBema2(id).constData());
}

QString TBema2Imp::BematechRetornaInformacao(const QString& chave) {
  static const QStringList respondidas{QStringLiteral("numeroserie"), QStringLiteral("marcaecf"),
                                       QStringLiteral("modeloecf"), QStringLiteral("tipoecf"),
                                       QStringLiteral("cnpjusuario")};
  const QString k = chave.toLower();
  return respondidas.contains(k) ? TYancoImp::BematechRetornaInformacao(k) : QString();
}

bool TBema2Imp::GravaNumeroSerie() {
  const QString serie = PegaNumeroSerie();
  if (serie.isEmpty()) return false;
  IdentidadeEcf().NumeroSerieEcf = serie.left(30).trimmed();
  GravarIdentificacaoFiscal();
  return true;
}

void TBema2Imp::MemoriaFiscalSerialData(const QString& inicio, const QString& fim, const QString& tipo) {
  if (RetornoYanco(Bematech_FI_LeituraMemoriaFiscalSerialDataMFD(latinBema2(inicio).constData(),
                                                                 latinBema2(fim).constData(),
                                                                 latinBema2(tipo).constData())))
    MostrarMensagem(QStringLiteral("Arquivo [ RETORNO.TXT ] Gerado no Diretório Raiz !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, 32768);
}
