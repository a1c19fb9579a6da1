// The Epson TM-T81FII driver: every library call, its state check, the
// coupon road, the fiscal day, cash and non-fiscal documents, the identity
// and the reduction data, and the driver interface over them.
#include "fiscal_printer/epson/epson_imp.h"

#include <QDateTime>
#include <QMap>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/emulador/interface_epson.h"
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
#include "shared/rotinas_texto.h"

namespace {

QByteArray l1Epson(const QString& s) { return s.toLatin1(); }
// The value in the program's number format with its decimals, digits only:
// 1.234,50 with two decimals is 123450.
QString digitosEpson(double v, int casas) {
  return RotinasTexto::SoNumeros(RotinasNumero::TextoAgrupado(v, casas, 18));
}
QString textoBufferEpson(const QByteArray& b, int inicio, int tamanho) {
  return QString::fromLatin1(b.mid(inicio - 1, tamanho));
}
QString dataDoBufferEpson(const QString& ddmmyyyy) {
  return ddmmyyyy.left(2) + QLatin1Char('/') + ddmmyyyy.mid(2, 2) + QLatin1Char('/') + ddmmyyyy.mid(4, 4);
}
bool quaseZeroEpson(double v) { return qAbs(v) < 0.005; }

}  // namespace

int NumeroPortaEpson(const QString& porta) { return porta.size() >= 4 ? porta.mid(3, 1).toInt() : 0; }

QString ValorReducaoEpson(const QString& digitos) {
  const qint64 v = digitos.trimmed().toLongLong();
  if (v == 0) return QStringLiteral("0");
  const QString t = QString::number(v).rightJustified(3, QLatin1Char('0'));
  return t.left(t.size() - 2) + QLatin1Char(',') + t.right(2);
}

QMap<QString, QString> TotaisDaTabelaEpson(const QString& tabela) {
  static const struct {
    const char* codigo;
    const char* coluna;
  } kColunasEpson[] = {{"0500", "Imp5"},  {"0700", "Imp7"},  {"1200", "Imp12"}, {"1300", "Imp13"},
                       {"1700", "Imp17"}, {"1800", "Imp18"}, {"1900", "Imp19"}, {"2500", "Imp25"},
                       {"2700", "Imp27"}, {"F ", "ImpSubs"}, {"I ", "ImpIsento"}, {"IS", "ImpISS"},
                       {"N ", "ImpNaoIncidente"}};
  QMap<QString, qint64> somas;
  for (const auto& c : kColunasEpson) somas.insert(QLatin1String(c.coluna), 0);
  for (QString resto = tabela; !resto.trimmed().isEmpty(); resto.remove(0, 23)) {
    const QString registro = resto.left(23);
    const QString chave = registro.startsWith(QLatin1Char('T')) ? registro.mid(2, 4) : registro.left(2);
    for (const auto& c : kColunasEpson)
      if (chave == QLatin1String(c.codigo)) somas[QLatin1String(c.coluna)] += registro.mid(5, 18).trimmed().toLongLong();
  }
  QMap<QString, QString> totais;
  for (auto it = somas.cbegin(); it != somas.cend(); ++it) totais.insert(it.key(), ValorReducaoEpson(QString::number(it.value())));
  return totais;
}

TEpsonTermicaImp::TEpsonTermicaImp() = default;

TRespostaEcf TEpsonTermicaImp::resposta(int codigo) {
  m_codigo = codigo;
  TRespostaEcf r;
  r.Codigo = codigo;
  r.Resultado = codigo == 0                        ? TResultadoEcf::Ok
                : codigo == EpsonSemResposta       ? TResultadoEcf::SemResposta
                : codigo == EpsonParametroInvalido ? TResultadoEcf::ParametroInvalido
                                                   : TResultadoEcf::Recusado;
  return r;
}

// ---------------------------------------------------------------------------
// Port and state

bool TEpsonTermicaImp::EpsonVerificaEstado() {
  const int comando = m_codigo;
  QByteArray estado(20, ' ');
  const int r = EPSON_Obter_Estado_Impressora(estado.data());
  return r == 0 && comando == 0;
}

bool TEpsonTermicaImp::AbrePortaEpson(const QString& porta) {
  if (m_portaAberta) return true;
  const QString nome = porta.isEmpty() ? IdentidadeEcf().PortaEcf : porta;
  if (guardar(EPSON_Serial_Abrir_Porta(38400, NumeroPortaEpson(nome))) != 0) return false;
  m_portaAberta = true;
  return true;
}

// ---------------------------------------------------------------------------
// The coupon

bool TEpsonTermicaImp::AbrirCupom(const QString& cliente, const QString& documento) {
  if (GrImpFiscal) GrImpFiscal->InicializaPorta(IdentidadeEcf().PortaEcf);
  const TClienteCupom c = LerClienteCupom(cliente);
  const QString endereco = LinhaColunas(c.Achou ? EnderecoClienteCupom(c).trimmed() : QString(), 79);
  // The customer's CNPJ when there is one, else the CPF.
  const QString registro = (c.Cgc.trimmed().isEmpty() ? c.Cpf.trimmed() : c.Cgc.trimmed()).left(20);
  const QString nome = LinhaColunas(cliente.trimmed(), 30);
  const QString doc = documento.isEmpty() ? registro : documento;
  const bool comEndereco = ImprimeNumVenCupom;
  guardar(EPSON_Fiscal_Abrir_Cupom(l1Epson(doc).constData(), l1Epson(nome).constData(),
                                   comEndereco ? l1Epson(endereco.left(40)).constData() : "",
                                   comEndereco ? l1Epson(endereco.mid(40, 39)).constData() : "", 2));
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::NumeroCupom() {
  QByteArray b(100, ' ');
  guardar(EPSON_Obter_Contadores(b.data()));
  const bool ok = EpsonVerificaEstado();
  NumeroCupomFiscal = QStringLiteral("%1").arg(textoBufferEpson(b, 1, 6).trimmed().toInt(), 6, 10, QLatin1Char('0'));
  if (FormProceda) FormProceda->CupomFiscal.Text = NumeroCupomFiscal;
  return ok;
}

bool TEpsonTermicaImp::ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                                   const QString& sitTrib, const QString& unidade, double qtde, double precoVenda,
                                   double vlDesconto, double vlAcrescimo) {
  const QString item = usecodigofabricante && !codigoFabricante.isEmpty() ? codigoFabricante : codigo;
  const int decimais = RotinasNumero::DecimaisConfigurados();
  QString aliquota = sitTrib.isEmpty() ? QString() : CodigoFiscalDaSituacao(sitTrib).value_or(QString());
  if (aliquota.isEmpty()) aliquota = QStringLiteral("Ta");
  guardar(EPSON_Fiscal_Vender_Item(l1Epson(item).constData(), l1Epson(descricao).constData(),
                                   l1Epson(digitosEpson(qtde, 3)).constData(), 3, l1Epson(unidade).constData(),
                                   l1Epson(digitosEpson(precoVenda + vlAcrescimo, decimais)).constData(), decimais,
                                   l1Epson(aliquota).constData(), 1));
  const bool vendido = EpsonVerificaEstado();
  const double desconto = RotinasNumero::TextoParaValor(RotinasNumero::TextoAgrupado(vlDesconto, 2, 18)) * qtde;
  if (vendido && desconto > 0) return DescontoItem(digitosEpson(desconto, 2));
  return vendido;
}

bool TEpsonTermicaImp::DescontoItem(const QString& valor) {
  guardar(EPSON_Fiscal_Desconto_Acrescimo_Item(l1Epson(valor).constData(), 2, 1, 0));
  return EpsonVerificaEstado();
}

int TEpsonTermicaImp::CancelaItem(const QString& item) {
  return guardar(EPSON_Fiscal_Cancelar_Item(l1Epson(item.left(3).rightJustified(3, QLatin1Char('0'))).constData()));
}

bool TEpsonTermicaImp::FecharCupom(const QString& vendedor, const QStringList& formasDadas, const QString& numero,
                                   double desconto, const QString& codigoFormaPadrao, const QString& sqlPagamentos) {
  QStringList formas = formasDadas.mid(0, 4);
  while (formas.size() < 4) formas << QString();
  double valores[4] = {0, 0, 0, 0};
  double troca = ValorTroca;
  int comTroca = -1;  // the payment the exchange credit was added to
  // 1.
  if (!formas.join(QString()).isEmpty()) {
    CarregarPagamentosCupom();
    for (int i = 0; i < 4; ++i) valores[i] = PagamentosCupom[size_t(i)];
    for (int i = 0; i < 3 && troca > 0 && comTroca < 0; ++i)
      if (valores[i] > 0) {
        valores[i] += troca;
        comTroca = i;
      }
  } else if (quaseZeroEpson(TotalVenda - troca)) {
    valores[0] = TotalVenda;
    formas[0] = codigoFormaPadrao.isEmpty() ? QStringLiteral("-2") : codigoFormaPadrao;
  }
  // 2.
  if (desconto > 0) guardar(EPSON_Fiscal_Desconto_Acrescimo_Subtotal(l1Epson(digitosEpson(desconto, 2)).constData(), 2, 1, 0));
  const auto pagar = [this](const QString& forma, double v) {
    guardar(EPSON_Fiscal_Pagamento(l1Epson(forma).constData(), l1Epson(digitosEpson(v, 2)).constData(), 2, "", ""));
    return EpsonVerificaEstado();
  };
  if (formas.join(QString()).isEmpty()) {
    // 3. The payment rows of the stored document.
    for (const TLinhaPagamentoCupom& l : LinhasPagamentoCupom(sqlPagamentos).value_or(QList<TLinhaPagamentoCupom>()))
      if (l.Previsto > 0) pagar(l.Forma, l.Original);
  } else {
    // 4.
    if (TotalVenda - troca > 0.005) {
      if (troca > 0) pagar(FormaPagamentoTroca.isEmpty() ? QStringLiteral("TROCA") : FormaPagamentoTroca, troca);
    } else {
      troca = 0;
    }
    for (int i = 0; i < 4; ++i) {
      if (valores[i] <= 0) continue;
      if (!pagar(formas[i], i == comTroca ? valores[i] - troca : valores[i])) throw EAbort();
    }
  }
  // 5.
  QString documento = DocumentoCapturadoCupom();
  if (documento.isEmpty()) documento = numero;
  const QString linhas[8] = {
      (QStringLiteral("Md5:") + Md5ArquivoExecutaveis).left(48),
      documento.left(48),
      LinhaColunas(Fiscal01),
      LinhaColunas(Fiscal02),
      LinhaColunas(Fiscal03),
      LinhaColunas(ObservacaoCupomFiscal),
      QStringLiteral("Vendedor:") + vendedor.left(23).trimmed() + QString(qMax(0, 39 - int(vendedor.size())), QLatin1Char(' ')),
      LinhaProdutoCupom()};
  QByteArray b[8];
  for (int i = 0; i < 8; ++i) b[i] = l1Epson(linhas[i]);
  guardar(EPSON_Fiscal_Imprimir_Mensagem(b[0].constData(), b[1].constData(), b[2].constData(), b[3].constData(),
                                         b[4].constData(), b[5].constData(), b[6].constData(), b[7].constData()));
  // 6.
  guardar(EPSON_Fiscal_Fechar_Cupom(1, 0));
  if (!EpsonVerificaEstado()) return false;
  // 7.
  NumeroCupom();
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  if (ExisteGaveta) AbrirGaveta();
  return true;
}

bool TEpsonTermicaImp::CancelaCupom() {
  guardar(EPSON_Fiscal_Cancelar_Cupom());
  return EpsonVerificaEstado();
}

// ---------------------------------------------------------------------------
// Readings, the fiscal day, cash, drawer and non-fiscal documents

bool TEpsonTermicaImp::AbrirGaveta() {
  guardar(EPSON_Impressora_Abrir_Gaveta());
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::AutenticaDocumento() {
  guardar(EPSON_Autenticar_Imprimir(""));
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::LeituraXEpson() {
  guardar(EPSON_RelatorioFiscal_LeituraX());
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::ReducaoZEpson() {
  QByteArray b(20, ' ');
  guardar(EPSON_RelatorioFiscal_RZ("", "", 2, b.data()));
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::JornadaFechada() {
  QByteArray b(70, ' ');
  guardar(EPSON_Obter_Dados_Jornada(b.data()));
  EpsonVerificaEstado();
  return textoBufferEpson(b, 65, 2) != QLatin1String("10");
}

bool TEpsonTermicaImp::ReducaoZPendente() {
  QByteArray b(70, ' ');
  guardar(EPSON_Obter_Dados_Jornada(b.data()));
  EpsonVerificaEstado();
  const QDate impressora = QDate::fromString(textoBufferEpson(b, 1, 8), QStringLiteral("ddMMyyyy"));
  const QDate jornada = QDate::fromString(textoBufferEpson(b, 15, 8), QStringLiteral("ddMMyyyy"));
  return impressora.isValid() && jornada.isValid() && impressora > jornada;
}

bool TEpsonTermicaImp::AbrirDiaFiscal() {
  if (!JornadaFechada()) {
    MostrarMensagem(QStringLiteral("Já foi aberto o dia fiscal hoje !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return false;
  }
  guardar(EPSON_RelatorioFiscal_Abrir_Dia());
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::Sangria(const QString& valor) {
  guardar(EPSON_NaoFiscal_Sangria(l1Epson(RotinasTexto::SoNumeros(valor) + QLatin1Char('0')).constData(), 3));
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::Suprimento(const QString& valor) {
  guardar(EPSON_NaoFiscal_Fundo_Troco(l1Epson(RotinasTexto::SoNumeros(valor) + QLatin1Char('0')).constData(), 3));
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& valor) {
  guardar(EPSON_NaoFiscal_Abrir_CCD(l1Epson(forma).constData(), l1Epson(RotinasTexto::SoNumeros(valor)).constData(), 2,
                                    "1"));
  m_vinculado = EpsonVerificaEstado();
  return m_vinculado;
}

bool TEpsonTermicaImp::FechaComprovanteNaoFiscalVinculado() {
  guardar(EPSON_NaoFiscal_Fechar_CCD(1));
  m_vinculado = false;
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::AbreRelatorioGerencial(const QString& indice) {
  guardar(EPSON_NaoFiscal_Abrir_Relatorio_Gerencial(l1Epson(indice).constData()));
  m_vinculado = false;
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::ImprimeLinhaNaoFiscal(const QString& texto) {
  guardar(EPSON_NaoFiscal_Imprimir_Linha(l1Epson(texto).constData()));
  return EpsonVerificaEstado();
}

bool TEpsonTermicaImp::FechaRelatorioGerencial(bool cortar) {
  guardar(EPSON_NaoFiscal_Fechar_Relatorio_Gerencial(cortar ? 1 : 0));
  m_vinculado = false;
  return EpsonVerificaEstado();
}

// ---------------------------------------------------------------------------
// Identity, clock and the fiscal memory

QString TEpsonTermicaImp::Data() {
  QByteArray b(15, ' ');
  guardar(EPSON_Obter_Hora_Relogio(b.data()));
  EpsonVerificaEstado();
  return textoBufferEpson(b, 1, 8);
}

QString TEpsonTermicaImp::Hora() {
  QByteArray b(15, ' ');
  guardar(EPSON_Obter_Hora_Relogio(b.data()));
  EpsonVerificaEstado();
  return textoBufferEpson(b, 9, 7);
}

QString TEpsonTermicaImp::PegaNumeroSerie() {
  QByteArray b(110, ' ');
  guardar(EPSON_Obter_Dados_Impressora(b.data()));
  if (m_codigo != 0) return QString();
  return textoBufferEpson(b, 1, 20).trimmed();
}

bool TEpsonTermicaImp::GravaNumeroSerie() {
  if (GrImpFiscal) GrImpFiscal->InicializaPorta(IdentidadeEcf().PortaEcf);
  return GravarSerieTermica(PegaNumeroSerie());
}

QString TEpsonTermicaImp::TotalBruto() {
  QByteArray b(50, ' ');
  guardar(EPSON_Obter_Total_Bruto(b.data()));
  EpsonVerificaEstado();
  return textoBufferEpson(b, 1, 20);
}

QString TEpsonTermicaImp::TabelaAliquotas() {
  QByteArray b(553, ' ');
  guardar(EPSON_Obter_Tabela_Aliquotas(b.data()));
  return QString::fromLatin1(b);
}

int TEpsonTermicaImp::MemoriaFiscal(const QString& inicio, const QString& fim, bool porReducao) {
  const QString drive = FormProceda ? FormProceda->DriveLocal.Text : QStringLiteral("C:");
  const QByteArray arquivo = l1Epson(drive + QStringLiteral("\\\\retorno.txt"));
  QByteArray resposta(1024, ' ');
  if (porReducao)
    guardar(EPSON_RelatorioFiscal_Leitura_MF(l1Epson(inicio).constData(), l1Epson(fim).constData(), 4, resposta.data(),
                                             1024, arquivo.constData()));
  else
    guardar(EPSON_RelatorioFiscal_Leitura_MF(l1Epson(QString(inicio).remove(QLatin1Char('/'))).constData(),
                                             l1Epson(QString(fim).remove(QLatin1Char('/'))).constData(), 5,
                                             resposta.data(), 1024, arquivo.constData()));
  return 0;
}

QString TEpsonTermicaImp::DadosReducao(const QString& chave) {
  const QString k = chave.toLower();
  if (k == QLatin1String("venda bruta atual") || k == QLatin1String("venda bruta anterior")) {
    QByteArray atual(15, ' '), anterior(15, ' ');
    guardar(EPSON_Obter_Venda_Bruta(atual.data(), anterior.data()));
    return ValorReducaoEpson(QString::fromLatin1(k.endsWith(QLatin1String("atual")) ? atual : anterior));
  }
  static const QStringList kIdentidadeEpson{QStringLiteral("numero serie memoria"), QStringLiteral("numero serie mfd"),
                                            QStringLiteral("fabricante do ecf"), QStringLiteral("modelo do ecf"),
                                            QStringLiteral("tipo do ecf")};
  if (kIdentidadeEpson.contains(k) || k == QLatin1String("versao do software basico")) {
    QByteArray b(108, ' ');
    guardar(EPSON_Obter_Dados_Impressora(b.data()));
    return k == QLatin1String("versao do software basico") ? textoBufferEpson(b, 101, 8).trimmed()
                                                           : textoBufferEpson(b, 1 + 20 * int(kIdentidadeEpson.indexOf(k)), 20).trimmed();
  }
  QByteArray b(1167, ' ');
  guardar(EPSON_Obter_Dados_Ultima_RZ(b.data()));
  static const QStringList kContadoresEpson{
      QStringLiteral("coo inicial"), QStringLiteral("coo final"), QStringLiteral("crz"), QStringLiteral("cro"),
      QStringLiteral("gnf"),         QStringLiteral("cdc"),       QStringLiteral("nfc"), QStringLiteral("grg"),
      QStringLiteral("ccf"),         QStringLiteral("cfc"),       QStringLiteral("cfd"), QStringLiteral("ncn")};
  static const QStringList kValoresEpson{
      QStringLiteral("cancelamento icms"),   QStringLiteral("cancelamento issqn"), QStringLiteral("cancelamento naofiscal"),
      QStringLiteral("desconto icms"),       QStringLiteral("desconto issqn"),     QStringLiteral("desconto naofiscal"),
      QStringLiteral("acrescimo icms"),      QStringLiteral("acrescimo issqn"),    QStringLiteral("acrescimo naofiscal")};
  if (k == QLatin1String("data emissao")) return dataDoBufferEpson(textoBufferEpson(b, 1, 8));
  if (k == QLatin1String("hora emissao")) {
    const QString h = textoBufferEpson(b, 9, 6);
    return h.left(2) + QLatin1Char(':') + h.mid(2, 2);
  }
  if (const int i = int(kContadoresEpson.indexOf(k)); i >= 0) return textoBufferEpson(b, 15 + 6 * i, 6);
  if (k == QLatin1String("totalizador geral")) return ValorReducaoEpson(textoBufferEpson(b, 87, 18));
  if (const int i = int(kValoresEpson.indexOf(k)); i >= 0) return ValorReducaoEpson(textoBufferEpson(b, 105 + 17 * i, 17));
  if (k == QLatin1String("qtdealiquota")) return textoBufferEpson(b, 1159, 1);
  if (k == QLatin1String("data movimento")) return dataDoBufferEpson(textoBufferEpson(b, 1160, 8));
  return {};
}

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TEpsonTermicaImp::AbrePorta(const QString& porta) {
  AbrePortaEpson(porta);
  return resposta(m_codigo);
}

// The port stays open for the program's life.
void TEpsonTermicaImp::FechaPorta() {}

QString TEpsonTermicaImp::RetornaInformacao(const QString& chave) {
  const QString k = chave.toLower();
  if (k == QLatin1String("gt")) {
    const QString total = TotalBruto().trimmed();
    return total.isEmpty() || m_codigo ? QString() : QString::number(total.toLongLong());
  }
  static const QStringList kChavesContadores{QStringLiteral("coo"), QStringLiteral("ccf"), QStringLiteral("gnf"),
                                             QStringLiteral("grg"), QStringLiteral("cdc"), QStringLiteral("crz"),
                                             QStringLiteral("cro"), QStringLiteral("cer")};
  if (const int i = int(kChavesContadores.indexOf(k)); i >= 0) {
    QByteArray b(100, ' ');
    if (guardar(EPSON_Obter_Contadores(b.data())) != 0) return {};
    return textoBufferEpson(b, 1 + 6 * i, 6);
  }
  static const QMap<QString, QString> kIdentidadeChaves{{QStringLiteral("numfab"), QStringLiteral("numero serie mfd")},
                                                        {QStringLiteral("marcaecf"), QStringLiteral("fabricante do ecf")},
                                                        {QStringLiteral("modeloecf"), QStringLiteral("modelo do ecf")},
                                                        {QStringLiteral("tipoecf"), QStringLiteral("tipo do ecf")}};
  if (kIdentidadeChaves.contains(k)) return DadosReducao(kIdentidadeChaves.value(k));
  if (k == QLatin1String("numerousuario")) {
    QByteArray b(110, ' ');
    if (guardar(EPSON_Obter_Dados_Impressora(b.data())) != 0) return {};
    return textoBufferEpson(b, 109, 2);
  }
  return {};
}

QDateTime TEpsonTermicaImp::DataHora() {
  QByteArray b(15, ' ');
  if (guardar(EPSON_Obter_Hora_Relogio(b.data())) != 0) return {};
  return QDateTime::fromString(textoBufferEpson(b, 1, 14), QStringLiteral("ddMMyyyyhhmmss"));
}

TStatusEcf TEpsonTermicaImp::Status() {
  QByteArray b(20, ' ');
  TStatusEcf s;
  if (guardar(EPSON_Obter_Estado_Impressora(b.data())) != 0) {
    s.Erro = true;
    return s;
  }
  const int impressora = textoBufferEpson(b, 9, 4).toInt(nullptr, 16);
  const int fiscal = textoBufferEpson(b, 13, 4).toInt(nullptr, 16);
  s.Responde = true;
  s.PoucoPapel = impressora & 3;
  s.FimDePapel = impressora & 2;
  s.CupomAberto = fiscal & 1;
  s.Erro = s.FimDePapel || textoBufferEpson(b, 17, 4).toInt(nullptr, 16) != 0;
  return s;
}

TRespostaEcf TEpsonTermicaImp::AbrirCupom(const QString& documentoConsumidor) {
  return resposta(EPSON_Fiscal_Abrir_Cupom(l1Epson(documentoConsumidor).constData(), "", "", "", 2));
}

TRespostaEcf TEpsonTermicaImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                          qint64 quantidade, qint64 unitario, qint64 desconto) {
  const TRespostaEcf r = resposta(EPSON_Fiscal_Vender_Item(l1Epson(codigo).constData(), l1Epson(descricao).constData(),
                                           QByteArray::number(quantidade).constData(), 3, "UN",
                                           QByteArray::number(unitario).constData(), 2, l1Epson(aliquota).constData(), 1));
  if (!r.Ok() || desconto <= 0) return r;
  return resposta(EPSON_Fiscal_Desconto_Acrescimo_Item(QByteArray::number(desconto).constData(), 2, 1, 0));
}

TRespostaEcf TEpsonTermicaImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  TRespostaEcf r = resposta(EPSON_Fiscal_Pagamento(l1Epson(forma).constData(), QByteArray::number(valorPago).constData(), 2, "", ""));
  if (!r.Ok()) return r;
  const QByteArray linha = l1Epson(rodape.left(48));
  resposta(EPSON_Fiscal_Imprimir_Mensagem(linha.constData(), "", "", "", "", "", "", ""));
  return resposta(EPSON_Fiscal_Fechar_Cupom(1, 0));
}

TRespostaEcf TEpsonTermicaImp::CancelarCupom() { return resposta(EPSON_Fiscal_Cancelar_Cupom()); }
TRespostaEcf TEpsonTermicaImp::LeituraX() { return resposta(EPSON_RelatorioFiscal_LeituraX()); }
TRespostaEcf TEpsonTermicaImp::ReducaoZ() {
  QByteArray b(20, ' ');
  return resposta(EPSON_RelatorioFiscal_RZ("", "", 2, b.data()));
}

TRespostaEcf TEpsonTermicaImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString&, bool) {
  MemoriaFiscal(inicio, fim, false);
  return resposta(m_codigo);
}
TRespostaEcf TEpsonTermicaImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString&, bool) {
  MemoriaFiscal(inicio, fim, true);
  return resposta(m_codigo);
}

// The PAF files are signed by the layer with the installation's keys, for
// every brand; the Epson library has no signing of its own.
TRespostaEcf TEpsonTermicaImp::AssinarArquivo(const QString& caminho) {
  return resposta(AssinarComChavesDaInstalacao(caminho) == 1 ? 0 : EpsonRecusado);
}

TRespostaEcf TEpsonTermicaImp::AberturaDoDia() {
  if (!JornadaFechada()) return resposta(EpsonRecusado);
  return resposta(EPSON_RelatorioFiscal_Abrir_Dia());
}

QDate TEpsonTermicaImp::DataMovimento() {
  QByteArray b(20, ' ');
  if (guardar(EPSON_Obter_Estado_Impressora(b.data())) != 0) return {};
  if (!(textoBufferEpson(b, 13, 4).toInt(nullptr, 16) & 2)) return {};
  QByteArray j(70, ' ');
  guardar(EPSON_Obter_Dados_Jornada(j.data()));
  return QDate::fromString(textoBufferEpson(j, 15, 8), QStringLiteral("ddMMyyyy"));
}

TRespostaEcf TEpsonTermicaImp::RetiradaCaixa(qint64 valor) {
  return resposta(EPSON_NaoFiscal_Sangria(QByteArray::number(valor * 10).constData(), 3));
}
TRespostaEcf TEpsonTermicaImp::ReforcoCaixa(qint64 valor, const QString&) {
  return resposta(EPSON_NaoFiscal_Fundo_Troco(QByteArray::number(valor * 10).constData(), 3));
}
TRespostaEcf TEpsonTermicaImp::AcionarGaveta() { return resposta(EPSON_Impressora_Abrir_Gaveta()); }
TRespostaEcf TEpsonTermicaImp::Autenticar() { return resposta(EPSON_Autenticar_Imprimir("")); }

TRespostaEcf TEpsonTermicaImp::AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) {
  // The library links the receipt to the last coupon: another coupon's
  // number is refused here.
  QByteArray b(100, ' ');
  if (!coo.trimmed().isEmpty() && guardar(EPSON_Obter_Contadores(b.data())) == 0 &&
      coo.trimmed().toInt() != textoBufferEpson(b, 1, 6).toInt())
    return resposta(EpsonRecusado);
  const TRespostaEcf r = resposta(EPSON_NaoFiscal_Abrir_CCD(l1Epson(forma).constData(), QByteArray::number(valor).constData(), 2, "1"));
  m_vinculado = r.Ok();
  return r;
}
TRespostaEcf TEpsonTermicaImp::ImprimirVinculado(const QString& texto) {
  return resposta(EPSON_NaoFiscal_Imprimir_Linha(l1Epson(texto).constData()));
}
TRespostaEcf TEpsonTermicaImp::FecharVinculado() {
  m_vinculado = false;
  return resposta(EPSON_NaoFiscal_Fechar_CCD(1));
}
TRespostaEcf TEpsonTermicaImp::ImprimirGerencial(const QString& texto) {
  // A report is opened by the first text when none is open.
  if (!m_relatorio) {
    const TRespostaEcf r = resposta(EPSON_NaoFiscal_Abrir_Relatorio_Gerencial("01"));
    if (!r.Ok()) return r;
    m_relatorio = true;
  }
  return resposta(EPSON_NaoFiscal_Imprimir_Linha(l1Epson(texto).constData()));
}
TRespostaEcf TEpsonTermicaImp::FecharGerencial() {
  m_relatorio = m_vinculado = false;
  return resposta(EPSON_NaoFiscal_Fechar_Relatorio_Gerencial(0));
}

QMap<QString, QString>& TotaisAliquotaEpson() {
  static QMap<QString, QString> totais;
  return totais;
}

void LerAliquotasEpson(TEpsonTermicaImp& epson) { TotaisAliquotaEpson() = TotaisDaTabelaEpson(epson.TabelaAliquotas()); }
