// The Urano FIT driver: the command runner and its error check, the coupon
// road, cash, readings, non-fiscal documents, the registers the capture
// reads, and the driver interface over them.
#include "fiscal_printer/urano/urano_termica_imp.h"

#include <QDateTime>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/dllg2.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "fiscal_printer/registro_ecf.h"
#include "platform/aplicacao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

QString apelidoUrano() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
QByteArray l1Urano(const QString& s) { return s.toLatin1(); }
// The number format with `casas` decimals, points removed.
QString numeroUrano(double v, int casas) { return RotinasNumero::TextoAgrupado(v, casas, 18).trimmed().remove(QLatin1Char('.')); }
// The value of an answer after its first "=" (`tamanho` characters).
QString depoisDoIgualUrano(const QString& resposta, int tamanho) {
  const int i = int(resposta.indexOf(QLatin1Char('=')));
  return i < 0 ? QString() : resposta.mid(i + 1, tamanho);
}
QString centavosUrano(qint64 v) { return MoedaUrano(double(v) / 100.0); }

}  // namespace

QString MoedaUrano(double valor, bool desconto) {
  const QString t = numeroUrano(valor, 2);
  return desconto ? QLatin1Char('-') + t : t;
}

QString AliquotaUrano(const QString& codigoFiscal) {
  if (codigoFiscal == QLatin1String("FF")) return QStringLiteral("-2");
  if (codigoFiscal == QLatin1String("II")) return QStringLiteral("-3");
  if (codigoFiscal == QLatin1String("NN")) return QStringLiteral("-4");
  return codigoFiscal;
}

TUranoTermicaImp::TUranoTermicaImp() = default;

// ---------------------------------------------------------------------------
// The interpreter

bool TUranoTermicaImp::IniciaDriver(const QString& porta) {
  if (!porta.isEmpty()) m_porta = porta;
  else if (!IdentidadeEcf().PortaEcf.isEmpty()) m_porta = IdentidadeEcf().PortaEcf;
  m_handle = DLLG2_IniciaDriver(l1Urano(m_porta).constData());
  if (m_handle >= 0) return true;
  MostrarMensagem(apelidoUrano() + QStringLiteral(", Erro número [") + QString::number(m_handle) +
                      QStringLiteral("] de Execução na Função. Verifique !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

int TUranoTermicaImp::UranoExecutaComando(const QString& comando, const QList<TParametroUrano>& parametros) {
  DLLG2_LimpaParams(m_handle);
  for (const TParametroUrano& p : parametros)
    if (!p.Valor.isEmpty()) DLLG2_AdicionaParam(m_handle, l1Urano(p.Nome).constData(), l1Urano(p.Valor).constData(), p.Tipo);
  if (DLLG2_ExecutaComando(m_handle, l1Urano(comando).constData()) < 1) return m_codigo = 0;
  // The library keeps its error by port.
  const int codigo = DLLG2_ObtemCodErro(IdentidadeEcf().PortaEcf.mid(3).toInt());
  m_codigo = codigo;
  return codigo > 0 ? codigo : 0;
}

bool TUranoTermicaImp::UranoFitVerificaErro() {
  const int codigo = DLLG2_ObtemCodErro(m_handle);
  if (codigo == 0) return true;
  QByteArray nome(100, ' '), circunstancia(200, ' ');
  DLLG2_ObtemNomeErro(m_handle, nome.data(), int(nome.size()));
  DLLG2_ObtemCircunstancia(m_handle, circunstancia.data(), int(circunstancia.size()));
  QString texto = QString::fromLatin1(circunstancia).trimmed();
  if (texto == QLatin1String("Sem sinal de CTS"))
    texto = QStringLiteral("Impressora fiscal desligada, favor verificar os cabos e tentar novamente");
  MostrarMensagem(apelidoUrano() + QLatin1Char(' ') + texto + QLatin1Char(' ') + QStringLiteral("Erro Nº ") +
                      QString::number(codigo) + QStringLiteral(" - ") + QString::fromLatin1(nome).trimmed(),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

// ---------------------------------------------------------------------------
// The coupon

bool TUranoTermicaImp::AbrirCupom(const QString& cliente, const QString& documento) {
  if (GrImpFiscal && !GrImpFiscal->InicializaPorta(QStringLiteral("Abrir Cupom"))) return false;
  QString endereco, doc;
  if (!cliente.isEmpty()) {
    const TClienteCupom c = LerClienteCupom(cliente);
    if (c.Achou) {
      endereco = EnderecoClienteCupom(c);
      doc = c.Cpf.trimmed().isEmpty() ? c.Cgc.trimmed() : c.Cpf.trimmed();
    }
  }
  if (!documento.isEmpty()) doc = documento;
  const int codigo = UranoExecutaComando(QStringLiteral("AbreCupomFiscal"), {{QStringLiteral("EnderecoConsumidor"), endereco, 7},
                                                                          {QStringLiteral("IdConsumidor"), doc, 7},
                                                                          {QStringLiteral("NomeConsumidor"), cliente, 7}});
  // Any error of the opening leaves no coupon open: it is told and answered.
  if (codigo > 0) {
    UranoFitVerificaErro();
    return false;
  }
  QString coo;
  LeInteiro(QStringLiteral("COO"), coo);
  NumeroCupomFiscal = QStringLiteral("%1").arg(coo.trimmed().toInt(), 6, 10, QLatin1Char('0'));
  if (FormProceda) FormProceda->CupomFiscal.Text = NumeroCupomFiscal;
  return true;
}

bool TUranoTermicaImp::ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                                   const QString& sitTrib, const QString& unidade, double qtde, double precoVenda,
                                   double vlDesconto, double vlAcrescimo) {
  QList<TParametroUrano> p{
      {QStringLiteral("CodAliquota"), AliquotaUrano(CodigoFiscalDaSituacao(sitTrib).value_or(QString())), 4},
      {QStringLiteral("CodProduto"), usecodigofabricante && !codigoFabricante.isEmpty() ? codigoFabricante : codigo, 7},
      {QStringLiteral("NomeProduto"), descricao, 7},
      {QStringLiteral("PrecoUnitario"), numeroUrano(precoVenda + vlAcrescimo, RotinasNumero::DecimaisConfigurados()), 6},
      {QStringLiteral("Quantidade"), RotinasNumero::TextoGeral(qtde), 6},
      {QStringLiteral("Unidade"), unidade, 7}};
  UranoExecutaComando(QStringLiteral("VendeItem"), p);
  if (!UranoFitVerificaErro()) return false;
  const QString desconto = MoedaUrano(vlDesconto * qtde);
  if (desconto.isEmpty() || RotinasNumero::TextoParaValor(desconto) == 0) return true;
  p << TParametroUrano{QStringLiteral("Cancelar"), QStringLiteral("f"), 0}
    << TParametroUrano{QStringLiteral("ValorAcrescimo"), QLatin1Char('-') + desconto, 6};
  UranoExecutaComando(QStringLiteral("AcresceItemFiscal"), p);
  return UranoFitVerificaErro();
}

int TUranoTermicaImp::CancelaItem(const QString& item) {
  return UranoExecutaComando(QStringLiteral("CancelaItemFiscal"), {{QStringLiteral("NumItem"), item, 4}});
}

bool TUranoTermicaImp::FecharCupom(const QStringList& formasDadas, double desconto, const QString& codigoFormaPadrao) {
  QStringList formas = formasDadas.mid(0, 4);
  while (formas.size() < 4) formas << QString();
  // 1.
  if (!formas.join(QString()).isEmpty()) CarregarPagamentosCupom();
  // 2.
  if (desconto > 0)
    UranoExecutaComando(QStringLiteral("AcresceSubtotal"), {{QStringLiteral("Cancelar"), QStringLiteral("f"), 0},
                                                            {QStringLiteral("ValorAcrescimo"), MoedaUrano(desconto, true), 6}});
  const auto pagar = [this](const QString& forma, double v) {
    UranoExecutaComando(QStringLiteral("PagaCupom"),
                        {{QStringLiteral("CodMeioPagamento"), forma, 4}, {QStringLiteral("Valor"), MoedaUrano(v), 6}});
  };
  // 3, 4.
  if (ValorTroca > 0) pagar(codigoFormaPadrao, ValorTroca);
  if (!formas.join(QString()).isEmpty())
    for (int i = 0; i < 4; ++i)
      if (PagamentosCupom[size_t(i)] > 0) pagar(formas[i], PagamentosCupom[size_t(i)]);
  // 5.
  const QString versao = FormProceda ? FormProceda->VersaoPaf.Text : QString();
  const QString rodape = LinhaColunas(Fiscal01) + LinhaColunas(Fiscal02) + LinhaColunas(Fiscal03) +
                         LinhaColunas(ObservacaoCupomFiscal) + LinhaProdutoCupom() +
                         QStringLiteral("Frente de Caixa - Versao ") + versao + QString(19, QLatin1Char(' '));
  // 6.
  UranoExecutaComando(QStringLiteral("EncerraDocumento"), {{QStringLiteral("Operador"), apelidoUrano(), 7},
                                                           {QStringLiteral("TextoPromocional"), rodape, 7}});
  if (!UranoFitVerificaErro()) throw EAbort();
  // 7.
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  return true;
}

bool TUranoTermicaImp::CancelaCupom() {
  if (!IniciaDriver()) return false;
  UranoExecutaComando(QStringLiteral("CancelaCupom"), {{QStringLiteral("Operador"), apelidoUrano(), 7}});
  return UranoFitVerificaErro();
}

// ---------------------------------------------------------------------------
// Readings, cash and non-fiscal documents

bool TUranoTermicaImp::LeituraXUrano() {
  UranoExecutaComando(QStringLiteral("EmiteLeituraX"),
                      {{QStringLiteral("Destino"), QStringLiteral("I"), 7}, {QStringLiteral("Operador"), apelidoUrano(), 7}});
  return UranoFitVerificaErro();
}

bool TUranoTermicaImp::ReducaoZUrano() {
  UranoExecutaComando(QStringLiteral("EmiteReducaoZ"), {{QStringLiteral("Operador"), apelidoUrano(), 7}});
  return UranoFitVerificaErro();
}

bool TUranoTermicaImp::MemoriaFiscalData(const QString& inicio, const QString& fim) {
  return UranoExecutaComando(QStringLiteral("EmiteLeituraMF"), {{QStringLiteral("DataInicial"), inicio, 3},
                                                                {QStringLiteral("DataFinal"), fim, 3},
                                                                {QStringLiteral("Destino"), QStringLiteral("I"), 7},
                                                                {QStringLiteral("LeituraSimplificada"), QStringLiteral("N"), 0},
                                                                {QStringLiteral("Operador"), QString(), 7}}) == 0;
}

bool TUranoTermicaImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim) {
  return UranoExecutaComando(QStringLiteral("EmiteLeituraMF"),
                             {{QStringLiteral("ReducaoInicial"), QString::number(inicio.toInt()), 4},
                              {QStringLiteral("ReducaoFinal"), QString::number(fim.toInt()), 4},
                              {QStringLiteral("Destino"), QStringLiteral("I"), 7},
                              {QStringLiteral("LeituraSimplificada"), QStringLiteral("N"), 0},
                              {QStringLiteral("Operador"), QString(), 7}}) == 0;
}

bool TUranoTermicaImp::Suprimento(const QString& codigo, const QString& valor, const QString& operador,
                                  const QString& promocional, const QString& forma) {
  QList<TParametroUrano> p{{QStringLiteral("CodNaoFiscal"), codigo, 10}, {QStringLiteral("Valor"), valor, 6}};
  UranoExecutaComando(QStringLiteral("EmiteItemNaoFiscal"), p);
  if (!UranoFitVerificaErro()) return false;
  p << TParametroUrano{QStringLiteral("CodMeioPagamento"), forma, 4};
  UranoExecutaComando(QStringLiteral("PagaCupom"), p);
  if (!UranoFitVerificaErro()) return false;
  UranoExecutaComando(QStringLiteral("EncerraDocumento"),
                      {{QStringLiteral("Operador"), operador, 7}, {QStringLiteral("TextoPromocional"), promocional, 7}});
  return UranoFitVerificaErro();
}

bool TUranoTermicaImp::Sangria(const QString& codigo, const QString& valor, const QString& operador,
                               const QString& promocional) {
  UranoExecutaComando(QStringLiteral("EmiteItemNaoFiscal"),
                      {{QStringLiteral("CodNaoFiscal"), codigo, 10}, {QStringLiteral("Valor"), valor, 6}});
  if (!UranoFitVerificaErro()) return false;
  UranoExecutaComando(QStringLiteral("EncerraDocumento"),
                      {{QStringLiteral("Operador"), operador, 7}, {QStringLiteral("TextoPromocional"), promocional, 7}});
  return UranoFitVerificaErro();
}

bool TUranoTermicaImp::AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& valor) {
  return UranoExecutaComando(QStringLiteral("AbreCreditoDebito"), {{QStringLiteral("CodMeioPagamento"), forma, 4},
                                                                   {QStringLiteral("Valor"), valor, 6}}) <= 0;
}

bool TUranoTermicaImp::ImprimeTexto(const QString& texto) {
  UranoExecutaComando(QStringLiteral("ImprimeTexto"), {{QStringLiteral("TextoLivre"), texto, 7}});
  return UranoFitVerificaErro();
}

bool TUranoTermicaImp::FechaComprovanteNaoFiscalVinculado() {
  UranoExecutaComando(QStringLiteral("EncerraDocumento"), {{QStringLiteral("Operador"), QStringLiteral("1"), 7},
                                                           {QStringLiteral("TextoPromocional"), QStringLiteral("1"), 7}});
  return true;
}

bool TUranoTermicaImp::AbreRelatorioGerencial(const QString& codigo) {
  UranoExecutaComando(QStringLiteral("AbreGerencial"), {{QStringLiteral("CodGerencial"), codigo, 4}});
  UranoFitVerificaErro();
  return true;
}

// ---------------------------------------------------------------------------
// Registers, clock and identity

QString TUranoTermicaImp::lerRegistro(const char* comando, const char* parametro, const QString& registro, int tamanho,
                                      bool verificar) {
  DLLG2_LimpaParams(m_handle);
  DLLG2_AdicionaParam(m_handle, parametro, l1Urano(registro).constData(), 7);
  m_codigo = DLLG2_ExecutaComando(m_handle, comando);
  if (verificar) UranoFitVerificaErro();
  QByteArray b(tamanho, ' ');
  DLLG2_ObtemRetornos(m_handle, b.data(), tamanho);
  return QString::fromLatin1(b);
}

QString TUranoTermicaImp::Data() { return lerRegistro("LeData", "NomeData", QStringLiteral("Data"), 100, true).mid(11, 10); }
QString TUranoTermicaImp::Hora() { return lerRegistro("LeHora", "NomeHora", QStringLiteral("Hora"), 100, true).mid(11, 8); }

int TUranoTermicaImp::LeTexto(const QString& registro, QString& valor) {
  const int r = UranoExecutaComando(QStringLiteral("LeTexto"), {{QStringLiteral("NomeTexto"), registro, 7}});
  if (r != 0) return r;
  QByteArray b(4000, '0');
  const int lido = DLLG2_Retorno(m_handle, "ValorTexto", b.data(), int(b.size()));
  valor = QString::fromLatin1(b).trimmed();
  return lido > 0 ? lido : r;
}

int TUranoTermicaImp::LeInteiro(const QString& registro, QString& valor) {
  const int r = UranoExecutaComando(QStringLiteral("LeInteiro"), {{QStringLiteral("NomeInteiro"), registro, 7}});
  if (r != 0) return r;
  QByteArray b(20, ' ');
  const int lido = DLLG2_Retorno(m_handle, "ValorInteiro", b.data(), int(b.size()));
  valor = QString::fromLatin1(b).trimmed();
  return lido > 0 ? lido : r;
}

QString TUranoTermicaImp::PegaNumeroSerie() {
  if (!IniciaDriver()) return QString();
  QString serie;
  LeTexto(QStringLiteral("NumeroSerieECF"), serie);
  return UranoFitVerificaErro() ? serie.left(20).trimmed() : QString();
}

bool TUranoTermicaImp::GravaNumeroSerie() { return GravarSerieTermica(PegaNumeroSerie()); }

QString TUranoTermicaImp::TotalDiaVendaBruta() {
  return depoisDoIgualUrano(lerRegistro("LeMoeda", "NomeDadoMonetario", QStringLiteral("totaldiavendabruta"), 100), 8);
}
QString TUranoTermicaImp::TotalDiaDescontos() {
  return depoisDoIgualUrano(lerRegistro("LeMoeda", "NomeDadoMonetario", QStringLiteral("TotalDiaDescontos"), 100), 8);
}
QString TUranoTermicaImp::TotalDiaSubstituicaoTributaria() {
  return depoisDoIgualUrano(
      lerRegistro("LeMoeda", "NomeDadoMonetario", QStringLiteral("totaldiasubstituicaotributariaicms"), 100), 8);
}
QString TUranoTermicaImp::TotalDiaIsencao() {
  return depoisDoIgualUrano(lerRegistro("LeMoeda", "NomeDadoMonetario", QStringLiteral("totaldiaisencaoicms"), 1000), 8);
}
QString TUranoTermicaImp::TotalDiaNaoTributado() {
  return depoisDoIgualUrano(lerRegistro("LeMoeda", "NomeDadoMonetario", QStringLiteral("TotalDiaNaoTributadoICMS"), 1000), 8);
}
double TUranoTermicaImp::LeGT() {
  return RotinasNumero::TextoParaValor(
      depoisDoIgualUrano(lerRegistro("LeMoeda", "NomeDadoMonetario", QStringLiteral("GT"), 100), 20).trimmed());
}
QString TUranoTermicaImp::AliquotaISReducao(const QString& n) {
  return depoisDoIgualUrano(
      lerRegistro("LeMoeda", "NomeDadoMonetario", QStringLiteral("AliquotaISReducao[") + n + QLatin1Char(']'), 100), 8);
}
// The counters are read into a buffer that holds their answer.
QString TUranoTermicaImp::LeCRZ() {
  return depoisDoIgualUrano(lerRegistro("LeInteiro", "NomeInteiro", QStringLiteral("CRZ"), 100), 8).trimmed();
}
QString TUranoTermicaImp::LeCRO() {
  return depoisDoIgualUrano(lerRegistro("LeInteiro", "NomeInteiro", QStringLiteral("CRO"), 100), 8);
}
QString TUranoTermicaImp::COOInicioDia() {
  return depoisDoIgualUrano(lerRegistro("LeInteiro", "NomeInteiro", QStringLiteral("COOInicioDia"), 1000), 8);
}
QString TUranoTermicaImp::COO() {
  return depoisDoIgualUrano(lerRegistro("LeInteiro", "NomeInteiro", QStringLiteral("COO"), 1000), 8);
}
QString TUranoTermicaImp::NumeroEcf() {
  const int n = depoisDoIgualUrano(lerRegistro("LeInteiro", "NomeInteiro", QStringLiteral("ECF"), 2000), 8).trimmed().toInt();
  return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}
QString TUranoTermicaImp::DataReducao(const QString& n) {
  const QString r =
      lerRegistro("LeData", "NomeData", QStringLiteral("DataReducao[") + n + QLatin1Char(']'), 100, true);
  const int i = int(r.indexOf(QLatin1Char('#')));
  return i < 0 ? QString() : r.mid(i + 1, 10);
}

QString TUranoTermicaImp::TotalAliquotaReducao(const QString& n, const QString& aliquota) {
  for (int i = 0; i <= 14; ++i) {
    const QString slot = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    const double taxa = RotinasNumero::TextoParaValor(
        lerRegistro("LeMoeda", "NomeDadoMonetario", QStringLiteral("Aliquota") + slot + QStringLiteral("Reducao[") + n + QLatin1Char(']'), 100)
            .mid(11, 8));
    const QString texto = QStringLiteral("%1,%2").arg(int(taxa), 2, 10, QLatin1Char('0')).arg(qRound(taxa * 100) % 100, 2, 10, QLatin1Char('0'));
    if (texto.trimmed() != aliquota.trimmed()) continue;
    return lerRegistro("LeMoeda", "NomeDadoMonetario",
                       QStringLiteral("TotalAliquota") + slot + QStringLiteral("Reducao[") + n + QLatin1Char(']'), 100)
        .mid(11, 8);
  }
  return {};
}

QString TUranoTermicaImp::DadosUltimaReducaoZ() {
  QString t;
  LeTexto(QStringLiteral("DadosUltimaReducaoZ"), t);
  return t.mid(21, 11) + QLatin1Char(',') + t.mid(32, 2);
}

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TUranoTermicaImp::resposta(int codigo) {
  m_codigo = codigo;
  TRespostaEcf r;
  r.Codigo = codigo;
  r.Resultado = codigo == 0                  ? TResultadoEcf::Ok
                : codigo == UranoSemResposta ? TResultadoEcf::SemResposta
                : codigo == UranoParametro   ? TResultadoEcf::ParametroInvalido
                                             : TResultadoEcf::Recusado;
  return r;
}

// The command's own error code, whatever its sign.
TRespostaEcf TUranoTermicaImp::comando(const QString& nome, const QList<TParametroUrano>& parametros) {
  DLLG2_LimpaParams(m_handle);
  for (const TParametroUrano& p : parametros)
    if (!p.Valor.isEmpty()) DLLG2_AdicionaParam(m_handle, l1Urano(p.Nome).constData(), l1Urano(p.Valor).constData(), p.Tipo);
  return resposta(DLLG2_ExecutaComando(m_handle, l1Urano(nome).constData()) == 0 ? 0 : DLLG2_ObtemCodErro(m_handle));
}

TRespostaEcf TUranoTermicaImp::AbrePorta(const QString& porta) {
  m_porta = porta;
  m_handle = DLLG2_IniciaDriver(l1Urano(porta).constData());
  return resposta(m_handle >= 0 ? 0 : UranoSemResposta);
}
void TUranoTermicaImp::FechaPorta() { DLLG2_EncerraDriver(m_handle); }

QString TUranoTermicaImp::RetornaInformacao(const QString& chave) {
  const QString k = chave.toLower();
  QString v;
  static const QStringList kContadoresUrano{QStringLiteral("coo"), QStringLiteral("ccf"), QStringLiteral("gnf"),
                                            QStringLiteral("grg"), QStringLiteral("cdc"), QStringLiteral("crz"),
                                            QStringLiteral("cro"), QStringLiteral("cer")};
  static const QMap<QString, QString> kTextosUrano{{QStringLiteral("numfab"), QStringLiteral("NumeroFabricacao")},
                                                   {QStringLiteral("marcaecf"), QStringLiteral("Marca")},
                                                   {QStringLiteral("modeloecf"), QStringLiteral("Modelo")},
                                                   {QStringLiteral("tipoecf"), QStringLiteral("Tipo")},
                                                   {QStringLiteral("numerousuario"), QStringLiteral("NumeroUsuario")}};
  if (kContadoresUrano.contains(k)) return LeInteiro(k.toUpper(), v) == 0 ? v : QString();
  if (kTextosUrano.contains(k)) return LeTexto(kTextosUrano.value(k), v) == 0 ? v : QString();
  if (k == QLatin1String("gt")) {
    if (!comando(QStringLiteral("LeMoeda"), {{QStringLiteral("NomeDadoMonetario"), QStringLiteral("GT"), 7}}).Ok()) return {};
    QByteArray b(100, ' ');
    DLLG2_ObtemRetornos(m_handle, b.data(), int(b.size()));
    return QString::number(qRound64(RotinasNumero::TextoParaValor(depoisDoIgualUrano(QString::fromLatin1(b), 20).trimmed()) * 100));
  }
  return {};
}

QDateTime TUranoTermicaImp::DataHora() {
  if (!comando(QStringLiteral("LeData"), {{QStringLiteral("NomeData"), QStringLiteral("Data"), 7}}).Ok()) return {};
  QByteArray d(100, ' ');
  DLLG2_ObtemRetornos(m_handle, d.data(), int(d.size()));
  if (!comando(QStringLiteral("LeHora"), {{QStringLiteral("NomeHora"), QStringLiteral("Hora"), 7}}).Ok()) return {};
  QByteArray h(100, ' ');
  DLLG2_ObtemRetornos(m_handle, h.data(), int(h.size()));
  return QDateTime::fromString(QString::fromLatin1(d).mid(11, 10) + QString::fromLatin1(h).mid(11, 8),
                               QStringLiteral("dd/MM/yyyyhh:mm:ss"));
}

TStatusEcf TUranoTermicaImp::Status() {
  TStatusEcf s;
  QString papel, cupom;
  if (LeInteiro(QStringLiteral("Papel"), papel) != 0 || LeInteiro(QStringLiteral("CupomAberto"), cupom) != 0) {
    s.Erro = true;
    return s;
  }
  s.Responde = true;
  s.PoucoPapel = papel.toInt() >= 1;
  s.FimDePapel = papel.toInt() == 2;
  s.CupomAberto = cupom.toInt() == 1;
  s.Erro = s.FimDePapel;
  return s;
}

TRespostaEcf TUranoTermicaImp::AbrirCupom(const QString& documentoConsumidor) {
  return comando(QStringLiteral("AbreCupomFiscal"), {{QStringLiteral("IdConsumidor"), documentoConsumidor, 7}});
}

TRespostaEcf TUranoTermicaImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                          qint64 quantidade, qint64 unitario, qint64 desconto) {
  const TRespostaEcf r = comando(QStringLiteral("VendeItem"),
                 {{QStringLiteral("CodAliquota"), AliquotaUrano(aliquota), 4},
                  {QStringLiteral("CodProduto"), codigo, 7},
                  {QStringLiteral("NomeProduto"), descricao, 7},
                  {QStringLiteral("PrecoUnitario"), centavosUrano(unitario), 6},
                  {QStringLiteral("Quantidade"), RotinasNumero::TextoGeral(double(quantidade) / 1000.0), 6},
                  {QStringLiteral("Unidade"), QStringLiteral("UN"), 7}});
  if (!r.Ok() || desconto <= 0) return r;
  // The discount is a negative increase on the item just sold.
  return comando(QStringLiteral("AcresceItemFiscal"),
                 {{QStringLiteral("Cancelar"), QStringLiteral("f"), 0},
                  {QStringLiteral("ValorAcrescimo"), QLatin1Char('-') + centavosUrano(desconto), 6}});
}

TRespostaEcf TUranoTermicaImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  const TRespostaEcf r = comando(QStringLiteral("PagaCupom"), {{QStringLiteral("CodMeioPagamento"), forma, 4},
                                                               {QStringLiteral("Valor"), centavosUrano(valorPago), 6}});
  if (!r.Ok()) return r;
  return comando(QStringLiteral("EncerraDocumento"), {{QStringLiteral("Operador"), apelidoUrano(), 7},
                                                      {QStringLiteral("TextoPromocional"), rodape, 7}});
}

TRespostaEcf TUranoTermicaImp::CancelarCupom() {
  return comando(QStringLiteral("CancelaCupom"), {{QStringLiteral("Operador"), apelidoUrano(), 7}});
}
TRespostaEcf TUranoTermicaImp::LeituraX() {
  return comando(QStringLiteral("EmiteLeituraX"), {{QStringLiteral("Destino"), QStringLiteral("I"), 7}});
}
TRespostaEcf TUranoTermicaImp::ReducaoZ() {
  return comando(QStringLiteral("EmiteReducaoZ"), {{QStringLiteral("Operador"), apelidoUrano(), 7}});
}
// Written to the library's reply file with the destination "A".
TRespostaEcf TUranoTermicaImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                                 bool emArquivo) {
  return comando(QStringLiteral("EmiteLeituraMF"),
                 {{QStringLiteral("DataInicial"), inicio, 3},
                  {QStringLiteral("DataFinal"), fim, 3},
                  {QStringLiteral("Destino"), emArquivo ? QStringLiteral("A") : QStringLiteral("I"), 7},
                  {QStringLiteral("LeituraSimplificada"), tipo == QLatin1String("s") ? QStringLiteral("S") : QStringLiteral("N"), 0}});
}
TRespostaEcf TUranoTermicaImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                                    bool emArquivo) {
  return comando(QStringLiteral("EmiteLeituraMF"),
                 {{QStringLiteral("ReducaoInicial"), inicio, 4},
                  {QStringLiteral("ReducaoFinal"), fim, 4},
                  {QStringLiteral("Destino"), emArquivo ? QStringLiteral("A") : QStringLiteral("I"), 7},
                  {QStringLiteral("LeituraSimplificada"), tipo == QLatin1String("s") ? QStringLiteral("S") : QStringLiteral("N"), 0}});
}
TRespostaEcf TUranoTermicaImp::AssinarArquivo(const QString& caminho) {
  return resposta(AssinarComChavesDaInstalacao(caminho) == 1 ? 0 : UranoEstado);
}
QDate TUranoTermicaImp::DataMovimento() {
  if (!comando(QStringLiteral("LeData"), {{QStringLiteral("NomeData"), QStringLiteral("DataMovimento"), 7}}).Ok()) return {};
  QByteArray b(100, ' ');
  DLLG2_ObtemRetornos(m_handle, b.data(), int(b.size()));
  return QDate::fromString(QString::fromLatin1(b).mid(11, 10), QStringLiteral("dd/MM/yyyy"));
}
TRespostaEcf TUranoTermicaImp::RetiradaCaixa(qint64 valor) {
  const TRespostaEcf r = comando(QStringLiteral("EmiteItemNaoFiscal"), {{QStringLiteral("CodNaoFiscal"), QStringLiteral("01"), 10},
                                                                        {QStringLiteral("Valor"), valor > 0 ? centavosUrano(valor) : QString(), 6}});
  if (!r.Ok()) return r;
  return comando(QStringLiteral("EncerraDocumento"), {{QStringLiteral("Operador"), QStringLiteral("Operador"), 7}});
}
TRespostaEcf TUranoTermicaImp::ReforcoCaixa(qint64 valor, const QString& forma) {
  const QList<TParametroUrano> p{{QStringLiteral("CodNaoFiscal"), QStringLiteral("00"), 10},
                                 {QStringLiteral("Valor"), valor > 0 ? centavosUrano(valor) : QString(), 6},
                                 {QStringLiteral("CodMeioPagamento"), forma, 4}};
  TRespostaEcf r = comando(QStringLiteral("EmiteItemNaoFiscal"), p);
  if (r.Ok()) r = comando(QStringLiteral("PagaCupom"), p);
  if (!r.Ok()) return r;
  return comando(QStringLiteral("EncerraDocumento"), {{QStringLiteral("Operador"), QStringLiteral("Operador"), 7}});
}
TRespostaEcf TUranoTermicaImp::AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) {
  // The library links the receipt to the last coupon: another coupon's
  // number is refused here.
  if (!coo.trimmed().isEmpty() && coo.trimmed().toInt() != RetornaInformacao(QStringLiteral("coo")).toInt())
    return resposta(UranoEstado);
  return comando(QStringLiteral("AbreCreditoDebito"),
                 {{QStringLiteral("CodMeioPagamento"), forma, 4}, {QStringLiteral("Valor"), centavosUrano(valor), 6}});
}
TRespostaEcf TUranoTermicaImp::ImprimirVinculado(const QString& texto) {
  return comando(QStringLiteral("ImprimeTexto"), {{QStringLiteral("TextoLivre"), texto, 7}});
}
TRespostaEcf TUranoTermicaImp::FecharVinculado() {
  return comando(QStringLiteral("EncerraDocumento"), {{QStringLiteral("Operador"), QStringLiteral("1"), 7},
                                                      {QStringLiteral("TextoPromocional"), QStringLiteral("1"), 7}});
}
TRespostaEcf TUranoTermicaImp::ImprimirGerencial(const QString& texto) {
  if (!m_relatorio) {
    const TRespostaEcf r = comando(QStringLiteral("AbreGerencial"), {{QStringLiteral("CodGerencial"), QStringLiteral("01"), 4}});
    if (!r.Ok()) return r;
    m_relatorio = true;
  }
  return comando(QStringLiteral("ImprimeTexto"), {{QStringLiteral("TextoLivre"), texto, 7}});
}
// The layer leaves the report to the printer; the interface ends it.
TRespostaEcf TUranoTermicaImp::FecharGerencial() {
  m_relatorio = false;
  return comando(QStringLiteral("EncerraDocumento"), {{QStringLiteral("Operador"), QStringLiteral("1"), 7}});
}
