#include "fiscal_printer/emulador/dll1efc3.h"

#include <QDir>
#include <QMap>
#include <cstring>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

namespace {
QString g_pastaUrano1Efc;
}
void Dll1efc3DefinirPasta(const QString& pasta) { g_pastaUrano1Efc = pasta; }
QString Dll1efc3Pasta() { return g_pastaUrano1Efc.isEmpty() ? QDir::currentPath() : g_pastaUrano1Efc; }

QStringList& Dll1efc3Chamadas() {
  static QStringList chamadas;
  return chamadas;
}

int& Dll1efc3Falha() {
  static int falha = 0;
  return falha;
}

namespace {

constexpr int kUranoForaDeLinha = 8, kUranoParametro = 35, kUranoAliquota = 36, kUranoSequencia = 52,
              kUranoSemPapel = 87, kUranoForma = 94;

// The open non-fiscal document ("01" withdrawal, "02" supply), its amount
// and the form it was paid in.
struct TNaoFiscalUrano {
  QByteArray Tipo;
  qint64 Valor = 0;
  QString Forma;
};
TNaoFiscalUrano g_naoFiscalUrano;
QString g_rodapeUrano;

void chamadaUrano(const char* funcao, std::initializer_list<const char*> argumentos) {
  FachadaEcf::registrar(Dll1efc3Chamadas(), funcao, argumentos);
}

// The library's code of an outcome.
int codigoUrano1Efc(bool ok) {
  if (Dll1efc3Falha()) return Dll1efc3Falha();
  const TEcfEmulada& e = EcfEmulada();
  if (e.CodigoForcado()) return e.CodigoForcado();
  if (e.SemResposta() || !e.Conectada()) return kUranoForaDeLinha;
  if (ok) return Urano1EfcSucesso;
  if (e.Papel() == TPapelEcf::Acabou) return kUranoSemPapel;
  if (e.St2() & StatusEcf::AliquotaNaoProgramada) return kUranoAliquota;
  if (e.St2() & StatusEcf::TipoParametroInvalido) return kUranoParametro;
  return kUranoSequencia;
}

int comandoUrano(bool (TEcfEmulada::*comando)()) {
  if (Dll1efc3Falha() || !FachadaEcf::porta()) return codigoUrano1Efc(false);
  return codigoUrano1Efc((EcfEmulada().*comando)());
}

// Digits (blanks around them allowed) in centavos; -1 when not all digits.
qint64 centavosUrano1Efc(const char* valor) {
  return FachadaEcf::DigitosEmCentavos(QByteArray(valor).trimmed().constData(), 2);
}

// The printer's form of a two-digit index ("00" and "01" the first).
QString formaUrano(const char* indice) {
  const QByteArray i = QByteArray(indice).trimmed();
  bool ok = false;
  const int n = i.toInt(&ok);
  if (!ok || i.size() != 2) return {};
  const QStringList formas = EcfEmulada().FormasPagamento();
  return formas.value(n <= 0 ? 0 : n - 1);
}

}  // namespace

int InicializaDLL(const char* porta) {
  chamadaUrano("InicializaDLL", {porta});
  const QString p = QString::fromLatin1(porta).trimmed();
  if (p.isEmpty()) return kUranoParametro;
  FachadaEcf::PortaConfigurada() = p;
  TEcfEmulada& e = EcfEmulada();
  if (e.Conectada() && e.Porta() == p) return Urano1EfcSucesso;
  return codigoUrano1Efc(e.Conectar(p));
}

int LeRegistrador(const char* registrador, char* resposta) {
  std::memset(resposta, ' ', 25);
  resposta[25] = '\0';
  chamadaUrano("LeRegistrador", {registrador});
  if (Dll1efc3Falha() || !FachadaEcf::porta() || !EcfEmulada().Perguntar(QStringLiteral("LeRegistrador")))
    return codigoUrano1Efc(false);
  const TEcfEmulada& e = EcfEmulada();
  namespace R = RegistradorUrano;
  const QMap<QByteArray, QString> registradores{
      {R::Coo, FachadaEcf::zeros(e.Coo(), 6)},
      {R::Ccf, FachadaEcf::zeros(e.Ccf(), 6)},
      {R::Gnf, FachadaEcf::zeros(e.Gnf(), 6)},
      {R::Cdc, FachadaEcf::zeros(e.Cdc(), 4)},
      {R::Crz, FachadaEcf::zeros(e.Crz(), 4)},
      {R::Cro, FachadaEcf::zeros(e.Cro(), 4)},
      {R::Cer, FachadaEcf::zeros(e.Cer(), 4)},
      {R::GrandeTotal, QString::number(e.GrandeTotal())},
      {R::NumeroFabricacao, e.NumeroFabricacao},
      {R::Marca, e.Marca},
      {R::Modelo, e.Modelo},
      {R::Tipo, e.Tipo},
      {R::NumeroUsuario, e.NumeroUsuario},
      {R::Serie, e.NumeroSerie},
      {R::DataMovimento, e.DataMovimento().isValid() ? e.DataMovimento().toString(QStringLiteral("ddMMyyyy"))
                                                     : QStringLiteral("00000000")},
      {R::Data, e.Agora().toString(QStringLiteral("dd/MM/yyyy"))},
      {R::Hora, e.Agora().toString(QStringLiteral("hh:mm:ss"))},
      {R::CupomAberto, e.CupomAberto() ? QStringLiteral("1") : QStringLiteral("0")},
      {R::Papel, QString::number(int(e.Papel()))}};
  const QByteArray k = QByteArray(registrador).trimmed();
  if (!registradores.contains(k)) return kUranoParametro;
  FachadaEcf::escrever(resposta, 25, registradores.value(k));
  return Urano1EfcSucesso;
}

// ---------------------------------------------------------------------------
// The coupon

int ImprimeCabecalho() {
  chamadaUrano("ImprimeCabecalho", {});
  g_rodapeUrano.clear();
  if (Dll1efc3Falha() || !FachadaEcf::porta()) return codigoUrano1Efc(false);
  return codigoUrano1Efc(EcfEmulada().AbrirCupom());
}

int VendaItem(const char* codigo, const char* descricao, const char* quantidade, const char* unitario,
              const char* aliquota, const char* unidade, const char* tipo) {
  chamadaUrano("VendaItem", {codigo, descricao, quantidade, unitario, aliquota, unidade, tipo});
  TItemEcf item;
  const QByteArray taxa = QByteArray(aliquota).trimmed();
  if (std::strlen(codigo) > 13 || std::strlen(descricao) > 62 || taxa.isEmpty() ||
      !FachadaEcf::ItemVendido(QByteArray(codigo).trimmed().constData(), QByteArray(descricao).trimmed().constData(),
                               taxa.constData(), std::strchr(quantidade, ',') ? "F" : "I", quantidade, 2, unitario,
                               item))
    return kUranoParametro;
  if (Dll1efc3Falha() || !FachadaEcf::porta()) return codigoUrano1Efc(false);
  return codigoUrano1Efc(EcfEmulada().VenderItem(item));
}

int DescontoItem(const char* tipo, const char* descricao, const char* valor) {
  chamadaUrano("DescontoItem", {tipo, descricao, valor});
  const qint64 quanto = centavosUrano1Efc(valor);
  if (std::strcmp(tipo, "0") != 0 || quanto <= 0) return kUranoParametro;
  if (Dll1efc3Falha() || !FachadaEcf::porta()) return codigoUrano1Efc(false);
  // On the item just sold.
  return codigoUrano1Efc(EcfEmulada().DescontarItem(quanto));
}

int CancelaItem(const char* operador, const char* item) {
  chamadaUrano("CancelaItem", {operador, item});
  if (Dll1efc3Falha()) return codigoUrano1Efc(false);
  const int r = FachadaEcf::CancelarItem(item, codigoUrano1Efc);
  return r == -2 ? kUranoParametro : r;
}

int DescontoSubtotal(const char* tipo, const char* descricao, const char* valor) {
  chamadaUrano("DescontoSubtotal", {tipo, descricao, valor});
  const qint64 quanto = centavosUrano1Efc(valor);
  if (std::strcmp(tipo, "0") != 0 || quanto < 0) return kUranoParametro;
  if (Dll1efc3Falha() || !FachadaEcf::porta()) return codigoUrano1Efc(false);
  return codigoUrano1Efc(EcfEmulada().IniciarFechamento(quanto));
}

int Pagamento(const char* indice, const char* descricao, const char* valor, const char* tipo) {
  chamadaUrano("Pagamento", {indice, descricao, valor, tipo});
  const qint64 quanto = centavosUrano1Efc(valor);
  const QString forma = formaUrano(indice);
  if (quanto < 0) return kUranoParametro;
  if (forma.isEmpty()) return kUranoForma;
  if (Dll1efc3Falha()) return codigoUrano1Efc(false);
  if (!g_naoFiscalUrano.Tipo.isEmpty()) {
    if (quanto != g_naoFiscalUrano.Valor) return kUranoParametro;
    g_naoFiscalUrano.Forma = forma;
    return Urano1EfcSucesso;
  }
  if (quanto == 0) return kUranoParametro;
  const int r = FachadaEcf::PagamentoIniciandoFechamento(forma, quanto, codigoUrano1Efc);
  return r == -2 ? kUranoParametro : r;
}

int Propaganda(const char* tipo, const char* texto) {
  chamadaUrano("Propaganda", {tipo, texto});
  if (!EcfEmulada().CupomAberto()) return kUranoSequencia;
  g_rodapeUrano = QString::fromLatin1(texto);
  return Urano1EfcSucesso;
}

int FechaCupom(const char* operador) {
  chamadaUrano("FechaCupom", {operador});
  if (Dll1efc3Falha() || !FachadaEcf::porta()) return codigoUrano1Efc(false);
  TEcfEmulada& e = EcfEmulada();
  if (!g_naoFiscalUrano.Tipo.isEmpty()) {
    const TNaoFiscalUrano d = g_naoFiscalUrano;
    g_naoFiscalUrano = {};
    if (d.Forma.isEmpty()) return kUranoSequencia;
    return codigoUrano1Efc(d.Tipo == "01" ? e.Sangria(d.Valor) : e.Suprimento(d.Valor, d.Forma));
  }
  // The footer's lines of 48 characters.
  QStringList linhas;
  for (qsizetype i = 0; i < g_rodapeUrano.size(); i += 48) linhas << g_rodapeUrano.mid(i, 48).trimmed();
  g_rodapeUrano.clear();
  return codigoUrano1Efc(e.TerminarFechamento(linhas.join(QLatin1Char('\n'))));
}

int CancelaVenda(const char* tipo) {
  chamadaUrano("CancelaVenda", {tipo});
  if (std::strcmp(tipo, "4") != 0) return kUranoParametro;
  if (!EcfEmulada().CupomAberto()) return codigoUrano1Efc(false);
  return comandoUrano(&TEcfEmulada::CancelarCupom);
}

int CancelaCupom(const char* tipo, const char* operador) {
  chamadaUrano("CancelaCupom", {tipo, operador});
  return comandoUrano(&TEcfEmulada::CancelarCupom);
}

int AbreGaveta() {
  chamadaUrano("AbreGaveta", {});
  if (Dll1efc3Falha() || !FachadaEcf::porta() || !EcfEmulada().Perguntar(QStringLiteral("AcionaGaveta")))
    return codigoUrano1Efc(false);
  return Urano1EfcSucesso;
}

int AvancaLinhas(const char* linhas) {
  chamadaUrano("AvancaLinhas", {linhas});
  return comandoUrano(&TEcfEmulada::AcionarGuilhotina);
}

int EmiteNaoVinculado(const char* tipo, const char* descricao, const char* valor) {
  chamadaUrano("EmiteNaoVinculado", {tipo, descricao, valor});
  const qint64 quanto = centavosUrano1Efc(valor);
  const QByteArray t(tipo);
  if ((t != "01" && t != "02") || quanto <= 0) return kUranoParametro;
  if (Dll1efc3Falha() || !FachadaEcf::porta()) return codigoUrano1Efc(false);
  TEcfEmulada& e = EcfEmulada();
  if (e.CupomAberto() || !g_naoFiscalUrano.Tipo.isEmpty()) return kUranoSequencia;
  if (e.Papel() == TPapelEcf::Acabou) return kUranoSemPapel;
  g_naoFiscalUrano = {t, quanto, QString()};
  return Urano1EfcSucesso;
}

// ---------------------------------------------------------------------------
// Readings

int Relatorio_XZ(const char* tipo) {
  chamadaUrano("Relatorio_XZ", {tipo});
  return comandoUrano(QByteArray(tipo) == "1" ? &TEcfEmulada::ReducaoZ : &TEcfEmulada::LeituraX);
}

int LeituraMF(const char* inicio, const char* fim) {
  chamadaUrano("LeituraMF", {inicio, fim});
  if (Dll1efc3Falha()) return codigoUrano1Efc(false);
  return codigoUrano1Efc(!FachadaEcf::Memoria(inicio, fim, true).isEmpty());
}

int LeituraMemoriaFiscal(const char* tipo, const char* inicio, const char* fim, const char* caminho) {
  chamadaUrano("LeituraMemoriaFiscal", {tipo, inicio, fim, caminho});
  const QByteArray t(tipo);
  const bool porData = t == "1";
  if (!porData && t != "2") return kUranoParametro;
  if (porData ? !FachadaEcf::data(inicio).isValid() || !FachadaEcf::data(fim).isValid()
              : QByteArray(inicio).toInt() > QByteArray(fim).toInt() || QByteArray(inicio).toInt() <= 0)
    return kUranoParametro;
  if (Dll1efc3Falha()) return codigoUrano1Efc(false);
  const QStringList linhas = FachadaEcf::Memoria(inicio, fim, porData);
  if (linhas.isEmpty()) return codigoUrano1Efc(false);
  if (!*caminho) return Urano1EfcSucesso;
  return FachadaEcf::gravarLinhas(QString::fromLocal8Bit(caminho), linhas) ? Urano1EfcSucesso : kUranoParametro;
}
