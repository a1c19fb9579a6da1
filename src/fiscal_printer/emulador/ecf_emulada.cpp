/*
 * Emulates a fiscal printer in memory and keeps its counters, totals and journal in files, so that
 * they outlive the program. The printing commands share one frame: `receber` logs the call and may
 * make it fail, the command checks the port, the paper and the open document, changes the state
 * and adds lines to the journal, and `concluir` sets the status and saves. A coupon goes from
 * Vendendo through Totalizando and Pagando to Rodape and Fechado, and its amounts by rate join the
 * day's when it closes. `ReducaoZ` copies the day's totals to the fiscal memory and clears them
 * for the next movement.
 */
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/escrita_json.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// What a model says about itself: brand, model and type as it reports them,
// and the model code its serial numbers start with.
struct IdentidadeModelo {
  // Compared whole and with its case by `DefinirModelo`; a name that differs in one letter falls
  // to the generic identity.
  const char* configurado;
  const char* marca;
  const char* modelo;
  const char* prefixo;
};

// A prefix has to be shorter than the model's serial number, which is 9 characters for Schalter,
// 15 for Daruma and 20 for the others, or no place is left for the unit's digits.
const IdentidadeModelo kModelos[] = {
    {"Bematech - MP2000 TH FI", "BEMATECH", "MP-2000 TH FI", "BE030801"},
    {"Bematech - MP2100 TH FI", "BEMATECH", "MP-2100 TH FI", "BE030902"},
    {"Bematech - MP3000 TH FI", "BEMATECH", "MP-3000 TH FI", "BE031901"},
    {"Bematech - MP4000 TH FI", "BEMATECH", "MP-4000 TH FI", "BE032101"},
    {"Bematech - MP6000 TH FI", "BEMATECH", "MP-6000 TH FI", "BE031704"},
    {"Bematech - MP25-FI 2", "BEMATECH", "MP-25 FI", "BE031004"},
    {"Bematech - MP20-FI 2", "BEMATECH", "MP-20 FI II", "BE030508"},
    {"Bematech - MP20-FI", "BEMATECH", "MP-20 FI", "BE030701"},
    {"Yanco 8000", "YANCO", "YANCO 8000", "YA000001"},
    {"Daruma FS345", "DARUMA", "FS345", "DR080805"},
    {"Daruma FS600", "DARUMA", "FS600", "DR080806"},
    {"Daruma FS700", "DARUMA", "FS700", "DR080807"},
    {"Sweda IF ST100", "SWEDA", "IF ST100", "SW070100"},
    {"Sweda IF ST120", "SWEDA", "IF ST120", "SW070120"},
    {"Sweda IF ST200", "SWEDA", "IF ST200", "SW070200"},
    {"Sweda IF ST1000", "SWEDA", "IF ST1000", "SW071000"},
    {"Sweda IFS-7000 I", "SWEDA", "IFS-7000 I", "SW077000"},
    {"Elgin FIT", "ELGIN", "FIT", "EL090101"},
    {"Elgin K", "ELGIN", "K", "EL090201"},
    {"Urano FIT", "URANO", "FIT", "UR100101"},
    {"Epson TM-T81FII", "EPSON", "TM-T81F II", "EP110101"},
    {"Schalter 5SFI 1E", "SCHALTER", "5SFI 1E", "SC05"},
};

// The state is saved as the number of its enumerator, and `carregar` casts it back. Reordering the
// enumerators would make a saved file load in another state.
QString estadoTexto(TEstadoCupom e) { return QString::number(int(e)); }

// Amounts are written as text, which keeps every digit of a 64-bit value. `mapaDe` reads them with
// `toString`, so both functions have to change together.
TObjetoJson mapaJson(const QMap<QString, qint64>& m) {
  TObjetoJson o;
  for (auto it = m.begin(); it != m.end(); ++it) o.insert(it.key(), QString::number(it.value()));
  return o;
}

// A value that is not text reads as 0, because `toString` gives an empty string for it.
QMap<QString, qint64> mapaDe(const QJsonObject& o) {
  QMap<QString, qint64> m;
  for (auto it = o.begin(); it != o.end(); ++it) m.insert(it.key(), it.value().toString().toLongLong());
  return m;
}

// What a closed coupon's items registered: its share of the gross sale and
// of the grand total. An item kept counts before its discount (which the
// day's discounts hold), a cancelled one as the cancellations hold it.
qint64 registradoNoCupom(const QList<TItemEcf>& itens) {
  qint64 t = 0;
  // An item of 10,00 with 1,00 off has a `Total` of 900 and a `Desconto` of 100. Kept, it counts
  // 1000; cancelled, it counts 900, the amount `CancelarItem` put in the cancellations.
  for (const TItemEcf& i : itens) t += i.Total + (i.Cancelado ? 0 : i.Desconto);
  return t;
}

// A closed coupon's amount by rate, its subtotal discount shared among the
// rates by their part of it (the centavos left over to the last rate), so
// that the rates add up to what the coupon took.
QMap<QString, qint64> totaisPorAliquota(const QList<TItemEcf>& itens, qint64 desconto) {
  QMap<QString, qint64> m;
  qint64 soma = 0;
  for (const TItemEcf& i : itens)
    if (!i.Cancelado) {
      m[i.Aliquota] += i.Total;
      soma += i.Total;
    }
  // Without a discount the rates stand as they are. A sum of zero, when no item was kept, has to
  // leave here too, since the sharing below divides by it.
  if (desconto <= 0 || soma <= 0) return m;
  qint64 repartido = 0;
  for (auto it = m.begin(); it != m.end(); ++it) {
    // With 1000 in the first rate, 2000 in the second and a discount of 100, the first loses 100 *
    // 1000 / 3000 = 33 and the last the remaining 67, which leaves 967 + 1933 = 2900. The last
    // rate is the one with the greatest key, since the map is kept in key order.
    const qint64 parte = std::next(it) == m.end() ? desconto - repartido : desconto * it.value() / soma;
    repartido += parte;
    it.value() -= parte;
  }
  return m;
}

}  // namespace

// 123456 gives "1234,56" and 5 gives "0,05": the centavos are filled to two digits and the
// thousands are not separated.
QString TextoCentavosEcf(qint64 v) {
  return QStringLiteral("%1,%2").arg(v / 100).arg(qAbs(v % 100), 2, 10, QLatin1Char('0'));
}

// With three decimals the price is held in thousandths, so 2599 gives "2,599". Another number of
// decimals is read as centavos.
QString TextoUnitarioEcf(const TItemEcf& item) {
  if (item.DecimaisUnitario != 3) return TextoCentavosEcf(item.Unitario);
  return QStringLiteral("%1,%2").arg(item.Unitario / 1000).arg(qAbs(item.Unitario % 1000), 3, 10, QLatin1Char('0'));
}

// A whole quantity loses its decimals: 2000 gives "2", while 1500 gives "1,500".
QString TextoQuantidadeEcf(qint64 milesimos) {
  if (milesimos % 1000 == 0) return QString::number(milesimos / 1000);
  return QStringLiteral("%1,%2").arg(milesimos / 1000).arg(qAbs(milesimos % 1000), 3, 10, QLatin1Char('0'));
}

TEcfEmulada::TEcfEmulada() { estadoDeFabrica(); }

TEcfEmulada::~TEcfEmulada() { fecharCopias(); }

// Setting the descriptors to -1 makes the next save open the files again and measure them. It is
// called when the path changes and after a write that did not go through, so it must stand being
// called with some of them already closed.
void TEcfEmulada::fecharCopias() const {
  for (int& fd : m_copias) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  if (m_arquivoFita >= 0) ::close(m_arquivoFita);
  m_arquivoFita = -1;
}

QString TEcfEmulada::nomeDaCopia(int k) const { return k == 0 ? m_arquivo : m_arquivo + QStringLiteral(".2"); }

QString TEcfEmulada::nomeDaFita() const { return m_arquivo + QStringLiteral(".fita"); }

void TEcfEmulada::estadoDeFabrica() {
  m_estado = TEstadoCupom::Fechado;
  m_vinculado = m_relatorio = m_ultimoCancelavel = false;
  m_coo = m_ccf = m_gnf = m_grg = m_cdc = m_crz = m_cer = 0;
  m_cro = 1;
  m_gt = m_vendaBruta = m_cancelamentosDia = m_descontosDia = m_desconto = m_pago = m_ultimoTotal = 0;
  m_totaisDia.clear();
  m_totaisUltimoCupom.clear();
  m_itens.clear();
  m_dataMovimento = m_diaFechado = QDate();
  m_aliquotas = {QStringLiteral("1700"), QStringLiteral("1200"), QStringLiteral("0700"), QStringLiteral("S0500"),
                 QStringLiteral("1800")};
  m_formas = {QStringLiteral("Dinheiro"), QStringLiteral("Cheque"), QStringLiteral("Cartao")};
  m_truncar = false;
  m_fita.clear();
  // The journal's file starts over with the next save.
  m_linhasFitaGravadas = 0;
  m_bytesFita = 0;
  m_pagamentosCupom.clear();
  m_memoria.clear();
  m_defasagem = 0;
  m_papel = TPapelEcf::Ok;
  m_st2 = 0;
  m_cooInicialDia = 0;
  m_sangriasDia = m_suprimentosDia = 0;
  m_cooCupom = m_cooVinculavel = m_cooAutenticado = m_autenticacoes = 0;
  m_pagoPorForma.clear();
  m_dav = false;
  // This call ends in `salvar`. `Religar` and `Zerar` therefore empty `m_arquivo` before the
  // reset; with the path in place, the factory state would be written to the state file before
  // `Religar` could read it.
  DefinirModelo(QString());
}

// Gives each folder a number from 1 to 999999, used to tell one emulated printer's serial from
// another's. The path is made absolute and cleaned first, so "a/../b" and "b" give the same
// number. Two folders can still fall on the same one.
quint32 TEcfEmulada::UnidadeDaPasta(const QString& pasta) {
  const QByteArray caminho = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()).toUtf8();
  // FNV-1a over the folder's path: stable across runs and builds.
  quint32 h = 2166136261u;
  for (const char c : caminho) h = (h ^ quint8(c)) * 16777619u;
  // The remainder goes from 0 to 999998, and the 1 added keeps 0 out.
  return h % 999999u + 1;
}

// Replaces the whole identity, including the user number, the registrations and the recording
// dates, and then saves. Values set by hand in those members have to be set after this call.
void TEcfEmulada::DefinirModelo(const QString& impressoraFiscal, quint32 unidade) {
  const IdentidadeModelo* m = nullptr;
  for (const auto& i : kModelos)
    if (impressoraFiscal == QLatin1String(i.configurado)) m = &i;
  if (m) {
    Marca = QLatin1String(m->marca);
    Modelo = QLatin1String(m->modelo);
    // The Daruma printers carry a serial number of 15 characters, the
    // Schalter of 9.
    const int largura = Marca == QLatin1String("DARUMA") ? 15 : Marca == QLatin1String("SCHALTER") ? 9 : 20;
    // The unit's digits fill what the model's prefix leaves of the serial.
    const QString prefixo = QString::fromLatin1(m->prefixo);
    // `limite` becomes ten to the number of free places. With the Schalter prefix "SC05" five
    // places are free, so it is 100000: unit 123456 keeps 23456 and gives "SC0523456", and unit 42
    // gives "SC0500042". The stop at 100000000 keeps the product within 32 bits when twelve places
    // are free.
    quint32 limite = 1;
    for (int i = prefixo.size(); i < largura && limite < 100000000u; ++i) limite *= 10;
    // A unit that is a multiple of `limite` would leave 0, so it takes 1 instead.
    const QString numero = QString::number(unidade % limite ? unidade % limite : 1);
    NumeroSerie = prefixo.leftJustified(largura - numero.size(), QLatin1Char('0')) + numero;
  } else {
    Marca = QStringLiteral("EMULADOR");
    Modelo = QStringLiteral("ECF EMULADA");
    NumeroSerie = QStringLiteral("EM") + QString::number(unidade).rightJustified(18, QLatin1Char('0'));
  }
  Tipo = QStringLiteral("ECF-IF");
  NumeroFabricacao = NumeroSerie;
  NumeroUsuario = QStringLiteral("1");
  MfAdicional.clear();
  Cnpj = QStringLiteral("11222333000181");
  Ie = QStringLiteral("111222333444");
  VersaoSb = QStringLiteral("0104");
  GravacaoUsuario = QDateTime(QDate(2012, 3, 1), QTime(9, 30, 0));
  GravacaoSb = QDateTime(QDate(2011, 11, 10), QTime(14, 5, 20));
  salvar();
}

// ---------------------------------------------------------------------------
// State file

void TEcfEmulada::UsarArquivo(const QString& caminho) {
  // The open descriptors belong to the former path and would go on receiving its writes, so they
  // are closed before the path changes.
  fecharCopias();
  m_geracao = 0;
  m_linhasFitaGravadas = 0;
  m_bytesFita = 0;
  m_arquivo = caminho;
  // An empty path keeps the printer in memory only, since `salvar` also returns at once on it.
  if (m_arquivo.isEmpty()) return;
  // Looking for the first copy is enough: a new printer's first save is generation 1, which goes
  // to that file. When it exists its state replaces the one in memory; otherwise the state in
  // memory is written as the starting one.
  if (QFile::exists(m_arquivo))
    carregar();
  else
    salvar();
}

// Acts as switching the printer off and on: what the file holds comes back, and without a file the
// printer returns to the factory state. The failures programmed for tests are not touched.
void TEcfEmulada::Religar() {
  const QString porta = m_porta;
  const QString arquivo = m_arquivo;
  m_arquivo.clear();
  estadoDeFabrica();
  m_arquivo = arquivo;
  if (!m_arquivo.isEmpty() && QFile::exists(m_arquivo)) carregar();
  m_porta = porta;
}

void TEcfEmulada::Zerar() {
  // Closed before the files are removed: on a POSIX system an open descriptor keeps writing to a
  // deleted file, and the later save would create no new one.
  fecharCopias();
  m_geracao = 0;
  if (!m_arquivo.isEmpty()) {
    QFile::remove(nomeDaCopia(0));
    QFile::remove(nomeDaCopia(1));
    QFile::remove(nomeDaFita());
  }
  const QString arquivo = m_arquivo;
  m_arquivo.clear();
  estadoDeFabrica();
  // The faults and the call log are outside `estadoDeFabrica`, so they are cleared here;
  // `Religar`, which uses the same reset, keeps them.
  m_semResposta = false;
  m_recusar.clear();
  m_falharEm = m_codigoFalha = m_codigoForcado = 0;
  Chamadas.clear();
  m_arquivo = arquivo;
  salvar();
}

// Writes the whole state after each accepted command. A new member needs a line here and one in
// `carregar`, or it comes back with its factory value when the printer is loaded.
void TEcfEmulada::salvar() const {
  if (m_arquivo.isEmpty()) return;
  TObjetoJson o;
  o.insert(QStringLiteral("marca"), Marca);
  o.insert(QStringLiteral("modelo"), Modelo);
  o.insert(QStringLiteral("tipo"), Tipo);
  o.insert(QStringLiteral("serie"), NumeroSerie);
  o.insert(QStringLiteral("fabricacao"), NumeroFabricacao);
  o.insert(QStringLiteral("usuario"), NumeroUsuario);
  o.insert(QStringLiteral("mfadicional"), MfAdicional);
  o.insert(QStringLiteral("cnpj"), Cnpj);
  o.insert(QStringLiteral("ie"), Ie);
  o.insert(QStringLiteral("versaosb"), VersaoSb);
  o.insert(QStringLiteral("gravacaousuario"), GravacaoUsuario.toString(Qt::ISODate));
  o.insert(QStringLiteral("gravacaosb"), GravacaoSb.toString(Qt::ISODate));
  o.insert(QStringLiteral("estado"), estadoTexto(m_estado));
  o.insert(QStringLiteral("vinculado"), m_vinculado);
  o.insert(QStringLiteral("relatorio"), m_relatorio);
  o.insert(QStringLiteral("ultimocancelavel"), m_ultimoCancelavel);
  // The counters go as integers, read back with `toInt`, and the amounts below as text, read back
  // through `toString`. An entry moved from one list to the other without changing its reader
  // would load as 0.
  const QList<QPair<const char*, int>> contadores{{"coo", m_coo}, {"ccf", m_ccf}, {"gnf", m_gnf}, {"grg", m_grg},
                                                  {"cdc", m_cdc}, {"crz", m_crz}, {"cro", m_cro}, {"cer", m_cer},
                                                  {"cooinicialdia", m_cooInicialDia}, {"coocupom", m_cooCupom},
                                                  {"coovinculavel", m_cooVinculavel},
                                                  {"cooautenticado", m_cooAutenticado},
                                                  {"autenticacoes", m_autenticacoes}};
  for (const auto& [nome, valor] : contadores) o.insert(QLatin1String(nome), valor);
  const QList<QPair<const char*, qint64>> valores{
      {"gt", m_gt},           {"vendabruta", m_vendaBruta}, {"cancelamentos", m_cancelamentosDia},
      {"descontos", m_descontosDia}, {"desconto", m_desconto},    {"pago", m_pago},
      {"ultimototal", m_ultimoTotal}, {"defasagem", m_defasagem}, {"sangrias", m_sangriasDia},
      {"suprimentos", m_suprimentosDia}};
  for (const auto& [nome, valor] : valores) o.insert(QLatin1String(nome), QString::number(valor));
  o.insert(QStringLiteral("totaisdia"), mapaJson(m_totaisDia));
  o.insert(QStringLiteral("totaiscupom"), mapaJson(m_totaisUltimoCupom));
  o.insert(QStringLiteral("pagoporforma"), mapaJson(m_pagoPorForma));
  o.insert(QStringLiteral("dav"), m_dav);
  QList<TObjetoJson> itens;
  for (const TItemEcf& i : m_itens) {
    TObjetoJson item;
    item.insert(QStringLiteral("codigo"), i.Codigo);
    item.insert(QStringLiteral("descricao"), i.Descricao);
    item.insert(QStringLiteral("aliquota"), i.Aliquota);
    item.insert(QStringLiteral("quantidade"), QString::number(i.Quantidade));
    item.insert(QStringLiteral("unitario"), QString::number(i.Unitario));
    item.insert(QStringLiteral("total"), QString::number(i.Total));
    item.insert(QStringLiteral("cancelado"), i.Cancelado);
    // These two are written only when they differ from the usual values, and `carregar` supplies 2
    // and 0 when they are absent.
    if (i.DecimaisUnitario != 2) item.insert(QStringLiteral("decimaisunitario"), i.DecimaisUnitario);
    if (i.Desconto != 0) item.insert(QStringLiteral("desconto"), QString::number(i.Desconto));
    itens << item;
  }
  o.insert(QStringLiteral("itens"), itens);
  o.insert(QStringLiteral("datamovimento"), m_dataMovimento.toString(Qt::ISODate));
  o.insert(QStringLiteral("diafechado"), m_diaFechado.toString(Qt::ISODate));
  o.insert(QStringLiteral("aliquotas"), m_aliquotas);
  o.insert(QStringLiteral("formas"), m_formas);
  o.insert(QStringLiteral("pagamentos"), m_pagamentosCupom);
  QList<TObjetoJson> memoria;
  for (const TReducaoEcf& z : m_memoria) {
    TObjetoJson r;
    r.insert(QStringLiteral("data"), z.DataMovimento.toString(Qt::ISODate));
    r.insert(QStringLiteral("emissao"), z.Emissao.toString(Qt::ISODate));
    r.insert(QStringLiteral("crz"), z.Crz);
    r.insert(QStringLiteral("cro"), z.Cro);
    r.insert(QStringLiteral("cooinicial"), z.CooInicial);
    r.insert(QStringLiteral("coofinal"), z.CooFinal);
    r.insert(QStringLiteral("gt"), QString::number(z.GrandeTotal));
    r.insert(QStringLiteral("vendabruta"), QString::number(z.VendaBruta));
    r.insert(QStringLiteral("cancelamentos"), QString::number(z.Cancelamentos));
    r.insert(QStringLiteral("descontos"), QString::number(z.Descontos));
    r.insert(QStringLiteral("totais"), mapaJson(z.Totais));
    memoria << r;
  }
  o.insert(QStringLiteral("memoria"), memoria);
  o.insert(QStringLiteral("papel"), int(m_papel));
  o.insert(QStringLiteral("truncar"), m_truncar);

  // The journal first: the copy written next names its length, so a program
  // that dies in between leaves lines no copy counts, and they are written
  // over by the next save.
  if (!gravarFita()) return;
  // Has to come after `gravarFita`, which moves `m_bytesFita` forward; taken earlier, the copy
  // would leave out the lines this very command printed.
  o.insert(QStringLiteral("bytesfita"), QString::number(m_bytesFita));

  // Written over the older of the two copies, padded with blanks to at least
  // its former length, so that the file is never shortened. No flush to the
  // disk: the state only has to outlive the program, as a printer's memory
  // outlives its cable being pulled; a flush, a new file or a rename per
  // command would make the emulated printer slower than a real one.
  ++m_geracao;
  o.insert(QStringLiteral("geracao"), QString::number(m_geracao));
  // Odd generations go to the main file and even ones to the ".2" file: 7 to the first, 8 to the
  // second. A write cut short spoils one copy while the other still holds the generation before.
  const int k = int(m_geracao % 2 == 1 ? 0 : 1);
  int& fd = m_copias[k];
  if (fd < 0) {
    fd = ::open(QFile::encodeName(nomeDaCopia(k)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // The length found on opening counts as the former length, so the padding also covers a longer
    // text left by an earlier run.
    m_tamanhoCopia[k] = ::lseek(fd, 0, SEEK_END);
  }
  QByteArray dados = o.Texto();
  // If the copy held 5000 bytes and the new text has 4800, 200 blanks follow it. They cover the
  // old tail, which would otherwise stay after the closing brace and make the text unreadable as
  // JSON; blanks at the end are accepted.
  if (m_tamanhoCopia[k] > dados.size()) dados.append(qsizetype(m_tamanhoCopia[k] - dados.size()), ' ');
  // A write of fewer bytes than asked counts as a failure too.
  if (::pwrite(fd, dados.constData(), size_t(dados.size()), 0) != dados.size()) {
    fecharCopias();
    return;
  }
  m_tamanhoCopia[k] = dados.size();
}

// One line of the journal per line of its file; a backslash and a line
// break inside a line are written as "\\" and "\n".
bool TEcfEmulada::gravarFita() const {
  if (m_arquivoFita < 0) {
    m_arquivoFita = ::open(QFile::encodeName(nomeDaFita()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_arquivoFita < 0) return false;
  }
  // More lines counted as written than the journal has means that it was started over. Setting
  // both counts to 0 leads to the truncation below and to writing it whole.
  if (m_linhasFitaGravadas > m_fita.size()) m_linhasFitaGravadas = m_bytesFita = 0;
  // A command that printed nothing leaves the journal's file alone.
  if (m_linhasFitaGravadas == m_fita.size()) return true;
  QByteArray novas;
  // Takes only the lines added since the last save, so the cost of a command follows what it
  // printed and not the journal's length.
  for (qsizetype i = m_linhasFitaGravadas; i < m_fita.size(); ++i) {
    QByteArray linha = m_fita[i].toUtf8();
    // The backslashes are doubled first. In the other order, the backslash that stands for a line
    // break would be doubled as well, and the line would read back with a backslash and an "n" in
    // place of the break.
    if (linha.contains('\\') || linha.contains('\n'))
      linha.replace("\\", "\\\\").replace("\n", "\\n");
    novas += linha;
    novas += '\n';
  }
  // A journal started over drops what the file held before.
  if (m_bytesFita == 0 && ::ftruncate(m_arquivoFita, 0) != 0) return false;
  // Written at the counted position and not at the file's end, which is what puts the new lines
  // over those no copy counts.
  if (::pwrite(m_arquivoFita, novas.constData(), size_t(novas.size()), off_t(m_bytesFita)) != novas.size()) {
    fecharCopias();
    return false;
  }
  // Both counts move only after the whole write, so lines that failed to be written are taken
  // again by the next save.
  m_bytesFita += novas.size();
  m_linhasFitaGravadas = m_fita.size();
  return true;
}

void TEcfEmulada::carregar() {
  // The newer of the two copies that read whole.
  QJsonObject o;
  m_geracao = 0;
  for (int k = 0; k < 2; ++k) {
    QFile f(nomeDaCopia(k));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QJsonObject lido = QJsonDocument::fromJson(f.readAll()).object();
    const qint64 geracao = lido.value(QStringLiteral("geracao")).toString().toLongLong();
    // A copy that does not parse gives an empty object and is passed over. The first one that
    // reads is taken even with generation 0, as in a file without that entry; the second replaces
    // it only with a higher number.
    if (!lido.isEmpty() && (o.isEmpty() || geracao > m_geracao)) {
      o = lido;
      m_geracao = geracao;
    }
  }
  // With no readable copy, the state in memory stays as it was before the call.
  if (o.isEmpty()) return;
  // Three readers for the forms `salvar` writes: `t` for text, `n` for counters and `v` for
  // amounts held as text. A missing key gives an empty text or 0, so a file that lacks a later
  // entry still loads.
  const auto t = [&](const char* k) { return o.value(QLatin1String(k)).toString(); };
  const auto n = [&](const char* k) { return o.value(QLatin1String(k)).toInt(); };
  const auto v = [&](const char* k) { return t(k).toLongLong(); };
  Marca = t("marca");
  Modelo = t("modelo");
  Tipo = t("tipo");
  NumeroSerie = t("serie");
  NumeroFabricacao = t("fabricacao");
  NumeroUsuario = t("usuario");
  MfAdicional = t("mfadicional");
  Cnpj = t("cnpj");
  Ie = t("ie");
  VersaoSb = t("versaosb");
  GravacaoUsuario = QDateTime::fromString(t("gravacaousuario"), Qt::ISODate);
  GravacaoSb = QDateTime::fromString(t("gravacaosb"), Qt::ISODate);
  m_estado = TEstadoCupom(t("estado").toInt());
  m_vinculado = o.value(QStringLiteral("vinculado")).toBool();
  m_relatorio = o.value(QStringLiteral("relatorio")).toBool();
  m_ultimoCancelavel = o.value(QStringLiteral("ultimocancelavel")).toBool();
  m_coo = n("coo");
  m_ccf = n("ccf");
  m_gnf = n("gnf");
  m_grg = n("grg");
  m_cdc = n("cdc");
  m_crz = n("crz");
  m_cro = n("cro");
  m_cer = n("cer");
  m_cooInicialDia = n("cooinicialdia");
  m_cooCupom = n("coocupom");
  m_cooVinculavel = n("coovinculavel");
  m_cooAutenticado = n("cooautenticado");
  m_autenticacoes = n("autenticacoes");
  m_sangriasDia = v("sangrias");
  m_suprimentosDia = v("suprimentos");
  m_pagoPorForma = mapaDe(o.value(QStringLiteral("pagoporforma")).toObject());
  m_dav = o.value(QStringLiteral("dav")).toBool();
  m_gt = v("gt");
  m_vendaBruta = v("vendabruta");
  m_cancelamentosDia = v("cancelamentos");
  m_descontosDia = v("descontos");
  m_desconto = v("desconto");
  m_pago = v("pago");
  m_ultimoTotal = v("ultimototal");
  m_defasagem = v("defasagem");
  m_totaisDia = mapaDe(o.value(QStringLiteral("totaisdia")).toObject());
  m_totaisUltimoCupom = mapaDe(o.value(QStringLiteral("totaiscupom")).toObject());
  m_itens.clear();
  for (const QJsonValue& iv : o.value(QStringLiteral("itens")).toArray()) {
    const QJsonObject i = iv.toObject();
    // The values are given by position, so they have to follow the order in which `TItemEcf`
    // declares its fields; a field put in the middle of the type would shift those after it.
    m_itens << TItemEcf{i.value(QStringLiteral("codigo")).toString(),
                        i.value(QStringLiteral("descricao")).toString(),
                        i.value(QStringLiteral("aliquota")).toString(),
                        i.value(QStringLiteral("quantidade")).toString().toLongLong(),
                        i.value(QStringLiteral("unitario")).toString().toLongLong(),
                        i.value(QStringLiteral("total")).toString().toLongLong(),
                        i.value(QStringLiteral("cancelado")).toBool(),
                        i.value(QStringLiteral("decimaisunitario")).toInt(2),
                        i.value(QStringLiteral("desconto")).toString().toLongLong()};
  }
  m_dataMovimento = QDate::fromString(t("datamovimento"), Qt::ISODate);
  m_diaFechado = QDate::fromString(t("diafechado"), Qt::ISODate);
  const auto lista = [&](const char* k) {
    QStringList l;
    for (const QJsonValue& x : o.value(QLatin1String(k)).toArray()) l << x.toString();
    return l;
  };
  m_aliquotas = lista("aliquotas");
  m_formas = lista("formas");
  // The journal: the bytes of its file this copy counts (an older state
  // file kept it inside).
  m_fita = lista("fita");
  // The counts stay at 0 for a journal that came inside the state file, so the next save writes
  // all of its lines to the journal's own file.
  m_linhasFitaGravadas = 0;
  m_bytesFita = 0;
  if (o.contains(QStringLiteral("bytesfita"))) {
    QFile f(nomeDaFita());
    const qint64 bytes = t("bytesfita").toLongLong();
    if (f.open(QIODevice::ReadOnly)) {
      // Whole lines only (a file cut short loses its broken last line).
      QByteArray texto = f.read(bytes);
      // When there is no line break at all, `lastIndexOf` gives -1 and the text is cut to nothing.
      texto.truncate(texto.lastIndexOf('\n') + 1);
      for (QByteArray linha : texto.split('\n')) {
        if (linha.contains('\\')) {
          QByteArray lida;
          // One pass from left to right undoes the escapes: each backslash takes the character
          // after it. A doubled backslash followed by "n" thus gives a backslash and an "n"; two
          // separate replacements could take it for a line break.
          for (qsizetype i = 0; i < linha.size(); ++i)
            lida += linha[i] == '\\' && i + 1 < linha.size() ? (linha[++i] == 'n' ? '\n' : linha[i]) : linha[i];
          linha = lida;
        }
        m_fita << QString::fromUtf8(linha);
      }
      // The text ends with a line break: the split leaves an empty last piece.
      if (!m_fita.isEmpty()) m_fita.removeLast();
      m_linhasFitaGravadas = m_fita.size();
      // Counts the whole lines kept, not the bytes asked for, so the next save goes on right after
      // the last whole line and writes over a broken one.
      m_bytesFita = texto.size();
    }
  }
  m_pagamentosCupom = lista("pagamentos");
  m_memoria.clear();
  for (const QJsonValue& zv : o.value(QStringLiteral("memoria")).toArray()) {
    const QJsonObject z = zv.toObject();
    TReducaoEcf r;
    r.DataMovimento = QDate::fromString(z.value(QStringLiteral("data")).toString(), Qt::ISODate);
    r.Emissao = QDateTime::fromString(z.value(QStringLiteral("emissao")).toString(), Qt::ISODate);
    r.Crz = z.value(QStringLiteral("crz")).toInt();
    r.Cro = z.value(QStringLiteral("cro")).toInt();
    r.CooInicial = z.value(QStringLiteral("cooinicial")).toInt();
    r.CooFinal = z.value(QStringLiteral("coofinal")).toInt();
    r.GrandeTotal = z.value(QStringLiteral("gt")).toString().toLongLong();
    r.VendaBruta = z.value(QStringLiteral("vendabruta")).toString().toLongLong();
    r.Cancelamentos = z.value(QStringLiteral("cancelamentos")).toString().toLongLong();
    r.Descontos = z.value(QStringLiteral("descontos")).toString().toLongLong();
    r.Totais = mapaDe(z.value(QStringLiteral("totais")).toObject());
    m_memoria << r;
  }
  m_papel = TPapelEcf(n("papel"));
  m_truncar = o.value(QStringLiteral("truncar")).toBool();
}

// ---------------------------------------------------------------------------
// Command frame

bool TEcfEmulada::receber(const QString& chamada) {
  m_inicioComando = std::chrono::steady_clock::now();
  m_emComando = true;
  // Logged before the failures are looked at, so a call that is refused or left without an answer
  // appears in the log too.
  Chamadas << chamada;
  // A forced code lasts for one command: the next call clears it, whatever its result.
  m_codigoForcado = 0;
  // Counts calls down to the programmed one. With 3, two calls pass and the third fails; the
  // counter then rests at 0, which means no failure is waiting. Each command that comes through
  // here counts, including those `FecharCupom` makes in turn.
  if (m_falharEm > 0 && --m_falharEm == 0) {
    m_codigoForcado = m_codigoFalha;
    m_st2 = StatusEcf::ComandoNaoExecutado;
    return false;
  }
  // A printer that does not answer leaves `m_st2` as it was, unlike the two refusals around it,
  // which set a status.
  if (m_semResposta) return false;
  // The text only has to begin the logged call, in any case: "pagar" refuses
  // "Pagar:Dinheiro=10,00". It is cleared on the first match, so the same command passes when
  // repeated.
  if (!m_recusar.isEmpty() && chamada.startsWith(m_recusar, Qt::CaseInsensitive)) {
    m_recusar.clear();
    m_st2 = StatusEcf::ComandoNaoExecutado;
    return false;
  }
  return true;
}

// A question does not go through `concluir`: it saves nothing, and when it is answered the status
// of the last command stays to be read.
bool TEcfEmulada::Perguntar(const QString& consulta) {
  if (!receber(consulta)) return false;
  return Conectada();
}

// Ends a command that `receber` let in. A refusal sets the status without saving, so a command has
// to finish its checks before it changes any state; otherwise memory and file would differ until
// the next save.
bool TEcfEmulada::concluir(bool ok, int st2Recusa) {
  m_st2 = ok ? 0 : st2Recusa;
  if (ok) salvar();
  if (m_emComando) {
    // Measured after the save, so the time spent writing the files is part of the command's.
    SegundosEmComandos += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_inicioComando).count();
    m_emComando = false;
  }
  return ok;
}

int TEcfEmulada::St1(bool perguntaDeEstado) const {
  int st1 = 0;
  // Out of paper is also below the near-end mark.
  if (m_papel == TPapelEcf::Acabou) st1 |= StatusEcf::FimDePapel | StatusEcf::PoucoPapel;
  if (m_papel == TPapelEcf::Pouco) st1 |= StatusEcf::PoucoPapel;
  // After an accepted command the open coupon is left out of the status; it is reported when the
  // state itself is asked for or when the last command was refused.
  if (CupomAberto() && (perguntaDeEstado || m_st2 != 0)) st1 |= StatusEcf::CupomAberto;
  return st1;
}

// Low paper still prints; the end of the paper does not.
bool TEcfEmulada::podeImprimir() { return Conectada() && m_papel != TPapelEcf::Acabou; }

// A movement dated yesterday is pending today, while one of today is not. An invalid date means
// that no movement has begun, and nothing is pending then.
bool TEcfEmulada::ReducaoPendente() const { return m_dataMovimento.isValid() && m_dataMovimento < Agora().date(); }

void TEcfEmulada::marcarMovimento() {
  if (!m_dataMovimento.isValid()) {
    m_dataMovimento = Agora().date();
    // Callers run this before they raise the COO. If the last document was 41, then 41 is kept,
    // the day's first document is 42, and `ReducaoZ` adds 1 to give it as the initial COO. Called
    // after the increment, it would leave the first document out of the day.
    m_cooInicialDia = m_coo;
  }
}

void TEcfEmulada::imprimir(const QStringList& linhas) {
  m_fita << linhas;
  // A count of 0 means that the paper is not being counted. With 3 lines left and 5 to print, all
  // 5 enter the journal, the count goes to -2 and is set to 0, and the paper ends; the next
  // command that needs paper is refused.
  if (m_papelRestante > 0 && (m_papelRestante -= int(linhas.size())) <= 0) {
    m_papelRestante = 0;
    m_papel = TPapelEcf::Acabou;
  }
}

// ---------------------------------------------------------------------------
// Port

bool TEcfEmulada::Conectar(const QString& porta) {
  if (!receber(QStringLiteral("Conectar:") + porta)) return false;
  // Opening the same port again is accepted, and another port is refused while one is open. The
  // port is not part of the saved state, so nothing is saved here.
  if (porta.isEmpty() || (Conectada() && m_porta != porta)) return false;
  m_porta = porta;
  return true;
}

void TEcfEmulada::Desconectar() {
  // Logged directly, without `receber`, so closing the port neither uses up a programmed failure
  // nor can be refused.
  Chamadas << QStringLiteral("Desconectar");
  m_porta.clear();
}

// ---------------------------------------------------------------------------
// Coupon

bool TEcfEmulada::AbrirCupom(const QString& documento, const QString& nome, const QString& endereco) {
  if (!receber(QStringLiteral("AbrirCupom"))) return false;
  // A past day's movement has to get its Z first, and after today's Z no coupon opens until the
  // date changes.
  if (!podeImprimir() || CupomAberto() || m_vinculado || m_relatorio || ReducaoPendente() ||
      m_diaFechado == Agora().date())
    return concluir(false);
  marcarMovimento();
  m_estado = TEstadoCupom::Vendendo;
  // The former coupon's data is dropped here and not when it closes, because `AbrirVinculado`
  // still reads its payments by form after the closing.
  m_itens.clear();
  m_pagamentosCupom.clear();
  m_pagoPorForma.clear();
  m_desconto = m_pago = 0;
  ++m_coo;
  ++m_ccf;
  m_ultimoCancelavel = false;
  imprimir({Marca + QLatin1Char(' ') + Modelo, QStringLiteral("CUPOM FISCAL  COO:%1  CCF:%2")
                                                   .arg(m_coo, 6, 10, QLatin1Char('0'))
                                                   .arg(m_ccf, 6, 10, QLatin1Char('0'))});
  if (!documento.isEmpty()) imprimir({QStringLiteral("CPF/CNPJ consumidor: ") + documento});
  if (!nome.isEmpty()) imprimir({QStringLiteral("Nome: ") + nome});
  if (!endereco.isEmpty()) imprimir({QStringLiteral("Endereço: ") + endereco});
  return concluir(true);
}

bool TEcfEmulada::VenderItem(const TItemEcf& item) {
  if (!receber(QStringLiteral("VenderItem:") + TextoUnitarioEcf(item) +
               (item.Desconto != 0 ? QStringLiteral("-") + TextoCentavosEcf(item.Desconto) : QString())))
    return false;
  if (!podeImprimir() || m_estado != TEstadoCupom::Vendendo) return concluir(false);
  if (item.Unitario <= 0 || item.Quantidade <= 0 || (item.DecimaisUnitario != 2 && item.DecimaisUnitario != 3) ||
      item.Desconto < 0)
    return concluir(false, StatusEcf::TipoParametroInvalido);
  const QString a = item.Aliquota;
  const bool semTributo = a == QLatin1String("FF") || a == QLatin1String("II") || a == QLatin1String("NN");
  // The rate is looked up whole and without its first letter: "T1700" matches the programmed
  // "1700", and "S0500" matches as it is. The three codes tested above need no programmed rate.
  if (!semTributo && !m_aliquotas.contains(a.mid(1)) && !m_aliquotas.contains(a))
    return concluir(false, StatusEcf::AliquotaNaoProgramada);
  TItemEcf i = item;
  const qint64 bruto = ValorBruto(i);
  // A discount of the whole item (or more) is not a sale.
  if (i.Desconto >= bruto) return concluir(false, StatusEcf::TipoParametroInvalido);
  // From here on `Total` is the net amount, and whatever the caller put in it is replaced. The
  // coupon's total and the rates add up this field, while the gross value is found again by adding
  // `Desconto`.
  i.Total = bruto - i.Desconto;
  m_itens << i;
  // Number, code, description, quantity x unit price, rate and amount.
  imprimir({QStringLiteral("%1 %2 %3 %4 x %5 %6 %7")
                .arg(m_itens.size(), 3, 10, QLatin1Char('0'))
                .arg(i.Codigo, i.Descricao, TextoQuantidadeEcf(i.Quantidade), TextoUnitarioEcf(i), a,
                     TextoCentavosEcf(bruto))});
  if (i.Desconto > 0) imprimir({linhaDesconto(m_itens.size(), i.Desconto)});
  return concluir(true);
}

// The three-decimal divisor has a further factor of 10 to bring thousandths to centavos: 10 units
// at 2,599 are 2599 * 10000 / 10000 = 2599, or 25,99.
qint64 TEcfEmulada::ValorBruto(const TItemEcf& i) const {
  // Quantity in thousandths times the price in units of its last decimal.
  const qint64 divisor = i.DecimaisUnitario == 3 ? 10000 : 1000;
  // For 1,500 at 3,33 the product is 499500: truncating gives 499, while rounding adds 500 first
  // and gives 500.
  return m_truncar ? i.Unitario * i.Quantidade / divisor : (i.Unitario * i.Quantidade + divisor / 2) / divisor;
}

bool TEcfEmulada::DescontarItem(qint64 desconto) {
  if (!receber(QStringLiteral("DescontarItem:") + TextoCentavosEcf(desconto))) return false;
  if (!podeImprimir() || m_estado != TEstadoCupom::Vendendo || m_itens.isEmpty()) return concluir(false);
  // A reference, so the changes below reach the item in the list. Only the last item sold can take
  // a discount, and only one: an item sold with its discount is refused here.
  TItemEcf& i = m_itens.last();
  if (i.Cancelado || i.Desconto != 0) return concluir(false);
  // A discount equal to the item's total is refused as well, so an item kept is worth at least one
  // centavo.
  if (desconto <= 0 || desconto >= i.Total) return concluir(false, StatusEcf::TipoParametroInvalido);
  i.Desconto = desconto;
  i.Total -= desconto;
  imprimir({linhaDesconto(m_itens.size(), desconto)});
  return concluir(true);
}

QString TEcfEmulada::linhaDesconto(int posicao, qint64 desconto) {
  return QStringLiteral("DESCONTO ITEM %1 -%2").arg(posicao, 3, 10, QLatin1Char('0')).arg(TextoCentavosEcf(desconto));
}

// Cancelled items are left out because `registradoNoCupom` counts them net; adding their discounts
// would make the day's discounts exceed what the gross sale holds.
qint64 TEcfEmulada::descontosDosItens() const {
  qint64 t = 0;
  for (const TItemEcf& i : m_itens)
    if (!i.Cancelado) t += i.Desconto;
  return t;
}

bool TEcfEmulada::CancelarItem(int posicao) {
  if (!receber(QStringLiteral("CancelarItem:") + QString::number(posicao))) return false;
  if (m_estado != TEstadoCupom::Vendendo || posicao < 1 || posicao > m_itens.size() ||
      m_itens[posicao - 1].Cancelado)
    return concluir(false, StatusEcf::CancelamentoNaoPermitido);
  // The item stays in the list, marked, so the positions of the items after it do not change. Its
  // net amount joins the day's cancellations at once, before the coupon closes.
  m_itens[posicao - 1].Cancelado = true;
  m_cancelamentosDia += m_itens[posicao - 1].Total;
  imprimir({QStringLiteral("CANCELAMENTO ITEM %1").arg(posicao, 3, 10, QLatin1Char('0'))});
  return concluir(true);
}

// `m_desconto` is 0 until `IniciarFechamento`, so during the sale this is the subtotal and from
// then on the amount to pay.
qint64 TEcfEmulada::TotalCupom() const {
  qint64 t = 0;
  for (const TItemEcf& i : m_itens)
    if (!i.Cancelado) t += i.Total;
  return t - m_desconto;
}

bool TEcfEmulada::IniciarFechamento(qint64 desconto) {
  if (!receber(QStringLiteral("IniciarFechamento:") + TextoCentavosEcf(desconto))) return false;
  // The discount has to be below the subtotal. With every item cancelled the subtotal is 0, and
  // even a discount of 0 is refused, so such a coupon cannot be closed and has to be cancelled.
  if (!podeImprimir() || m_estado != TEstadoCupom::Vendendo || m_itens.isEmpty() || desconto < 0 ||
      desconto >= TotalCupom())
    return concluir(false);
  // Set before the lines are printed: `TotalCupom` already subtracts it there, which is why the
  // subtotal's line adds it back.
  m_desconto = desconto;
  m_estado = TEstadoCupom::Totalizando;
  // A discount on the subtotal is a line of its own.
  if (desconto > 0)
    imprimir({QStringLiteral("SUBTOTAL R$ ") + TextoCentavosEcf(TotalCupom() + desconto),
              QStringLiteral("DESCONTO R$ ") + TextoCentavosEcf(desconto)});
  imprimir({QStringLiteral("TOTAL R$ ") + TextoCentavosEcf(TotalCupom())});
  return concluir(true);
}

bool TEcfEmulada::Pagar(const QString& forma, qint64 valor) {
  if (!receber(QStringLiteral("Pagar:") + forma + QLatin1Char('=') + TextoCentavosEcf(valor))) return false;
  if (!podeImprimir() || (m_estado != TEstadoCupom::Totalizando && m_estado != TEstadoCupom::Pagando) ||
      valor <= 0 || !m_formas.contains(forma, Qt::CaseInsensitive))
    return concluir(false);
  m_pago += valor;
  m_pagamentosCupom << forma;
  // The key is in lower case because `AbrirVinculado` looks it up that way. Several payments in
  // the same form add up, and the sum is what was handed over, change included.
  m_pagoPorForma[forma.toLower()] += valor;
  // On a total of 25,00, a payment of 10,00 leaves the coupon in Pagando; another of 20,00 makes
  // 30,00, moves it to Rodape and prints a change of 5,00. In Rodape no further payment is
  // accepted.
  m_estado = m_pago >= TotalCupom() ? TEstadoCupom::Rodape : TEstadoCupom::Pagando;
  imprimir({forma + QStringLiteral(" ") + TextoCentavosEcf(valor)});
  if (m_estado == TEstadoCupom::Rodape && m_pago > TotalCupom())
    imprimir({QStringLiteral("TROCO R$ ") + TextoCentavosEcf(m_pago - TotalCupom())});
  return concluir(true);
}

bool TEcfEmulada::TerminarFechamento(const QString& mensagem) {
  if (!receber(QStringLiteral("TerminarFechamento"))) return false;
  if (!podeImprimir() || m_estado != TEstadoCupom::Rodape) return concluir(false);
  const qint64 total = TotalCupom();
  // The gross sale is what was registered: the rates (net of the
  // discounts), the items cancelled and the discounts, the items' and the
  // subtotal's, together.
  const qint64 descontos = m_desconto + descontosDosItens();
  const qint64 registrado = registradoNoCupom(m_itens);
  // Take an item of 10,00 with 1,00 off, a cancelled one of 5,00 and a subtotal discount of 2,00.
  // The gross sale gets 1000 + 500 = 1500, which equals 700 in the rates, 500 cancelled and 300 in
  // discounts.
  m_gt += registrado;
  m_vendaBruta += registrado;
  m_descontosDia += descontos;
  // Kept after the closing so that `CancelarCupom` can take the same amounts out of the day's
  // rates, the shares of the discount included.
  m_totaisUltimoCupom = totaisPorAliquota(m_itens, m_desconto);
  for (auto it = m_totaisUltimoCupom.cbegin(); it != m_totaisUltimoCupom.cend(); ++it)
    m_totaisDia[it.key()] += it.value();
  m_ultimoTotal = total;
  m_ultimoCancelavel = true;
  m_estado = TEstadoCupom::Fechado;
  // Linked receipts may follow the coupon until another document is printed.
  m_cooCupom = m_cooVinculavel = m_coo;
  if (!mensagem.isEmpty()) imprimir(mensagem.split(QLatin1Char('\n')));
  return concluir(true);
}

// Carries on from wherever the coupon stands. Each step is a command of its own, logged and saved,
// so a failure halfway leaves the coupon at the step reached and a new call goes on from there.
bool TEcfEmulada::FecharCupom() {
  if (m_estado == TEstadoCupom::Vendendo && !IniciarFechamento(0)) return false;
  // Pays what is missing with the first programmed form. In Pagando the amount paid is below the
  // total, so the difference is above zero, as `Pagar` requires.
  if ((m_estado == TEstadoCupom::Totalizando || m_estado == TEstadoCupom::Pagando) &&
      !Pagar(m_formas.value(0), TotalCupom() - m_pago))
    return false;
  return TerminarFechamento();
}

bool TEcfEmulada::CancelarCupom() {
  if (!receber(QStringLiteral("CancelarCupom"))) return false;
  if (!Conectada()) return concluir(false);
  if (CupomAberto()) {
    // Registered, then cancelled: in the gross sale and the cancellations,
    // each item as the cancellations hold it. The grand total moves with
    // the coupons closed, as the program reads and keeps it after each (a
    // coupon cancelled open leaves it).
    for (const TItemEcf& i : m_itens) m_vendaBruta += i.Total;
    // Items cancelled one by one are already in the cancellations. With 10,00 kept and 5,00
    // cancelled earlier, the gross sale gets 1500 and the cancellations only the missing 1000.
    for (const TItemEcf& i : m_itens)
      if (!i.Cancelado) m_cancelamentosDia += i.Total;
    m_estado = TEstadoCupom::Fechado;
    m_itens.clear();
    m_ultimoCancelavel = false;
    imprimir({QStringLiteral("CUPOM CANCELADO")});
    return concluir(true);
  }
  if (!m_ultimoCancelavel) return concluir(false, StatusEcf::CancelamentoNaoPermitido);
  // The last coupon: its amount leaves its rates for the cancellations; it
  // stays in the gross sale and the grand total, as the fiscal rules want.
  ++m_coo;
  // The coupon's discounts stay in the day's discounts. `m_ultimoTotal` equals the sum taken out
  // of the rates below, so rates, cancellations and discounts together still make the gross sale.
  m_cancelamentosDia += m_ultimoTotal;
  for (auto it = m_totaisUltimoCupom.cbegin(); it != m_totaisUltimoCupom.cend(); ++it)
    m_totaisDia[it.key()] -= it.value();
  // With the rates cleared and the flag lowered, a second call is refused and the amounts cannot
  // be taken out twice.
  m_totaisUltimoCupom.clear();
  m_ultimoCancelavel = false;
  imprimir({QStringLiteral("CUPOM FISCAL CANCELADO")});
  return concluir(true);
}

// ---------------------------------------------------------------------------
// Non-fiscal documents and readings

bool TEcfEmulada::UsarVinculado(const QString& texto) {
  if (!receber(QStringLiteral("UsarVinculado"))) return false;
  // `m_vinculado` is also set by a reversal, so the same call adds text to either document.
  if (!podeImprimir() || !m_vinculado) return concluir(false);
  imprimir(texto.split(QLatin1Char('\n')));
  return concluir(true);
}

bool TEcfEmulada::FecharVinculado() {
  if (!receber(QStringLiteral("FecharVinculado"))) return false;
  // Closing prints nothing and asks for no paper, so a receipt interrupted by the end of the paper
  // can still be closed.
  if (!m_vinculado) return concluir(false);
  m_vinculado = false;
  return concluir(true);
}

bool TEcfEmulada::RelatorioGerencial(const QString& texto) {
  if (!receber(QStringLiteral("RelatorioGerencial"))) return false;
  if (!podeImprimir() || CupomAberto() || m_vinculado || ReducaoPendente()) return concluir(false);
  // The first call opens the report and takes its numbers; later ones add text to the same
  // document until it is closed.
  if (!m_relatorio) abrirRelatorio(QStringLiteral("RELATORIO GERENCIAL"));
  imprimir(texto.split(QLatin1Char('\n')));
  return concluir(true);
}

bool TEcfEmulada::FecharRelatorioGerencial() {
  if (!receber(QStringLiteral("FecharRelatorioGerencial"))) return false;
  if (!m_relatorio) return concluir(false);
  // Both flags go together, so this also ends a DAV, which is a report with `m_dav` set.
  m_relatorio = m_dav = false;
  return concluir(true);
}

bool TEcfEmulada::LeituraX() {
  if (!receber(QStringLiteral("LeituraX"))) return false;
  // A pending Z or a closed day does not stop this reading. It does not mark a movement either, so
  // a day with nothing but readings leaves no Z pending.
  if (!podeImprimir() || CupomAberto() || m_vinculado || m_relatorio) return concluir(false);
  ++m_coo;
  ++m_gnf;
  m_ultimoCancelavel = false;
  imprimir({QStringLiteral("LEITURA X"), QStringLiteral("GT: ") + TextoCentavosEcf(m_gt),
            QStringLiteral("VENDA BRUTA DIARIA: ") + TextoCentavosEcf(m_vendaBruta)});
  return concluir(true);
}

bool TEcfEmulada::ReducaoZ() {
  if (!receber(QStringLiteral("ReducaoZ"))) return false;
  if (!podeImprimir() || CupomAberto() || m_vinculado || m_relatorio) return concluir(false);
  // The day's Z was made: no other until the next day.
  if (m_diaFechado == Agora().date() && !m_dataMovimento.isValid()) return concluir(false);
  ++m_coo;
  ++m_crz;
  TReducaoEcf z;
  // Without a movement the Z is dated today and carries empty totals, and it still closes the day.
  z.DataMovimento = m_dataMovimento.isValid() ? m_dataMovimento : Agora().date();
  z.Emissao = Agora();
  z.Crz = m_crz;
  z.Cro = m_cro;
  // The COO was raised above, so without a movement the Z covers its own number alone: initial and
  // final are the same.
  z.CooInicial = m_dataMovimento.isValid() ? m_cooInicialDia + 1 : m_coo;
  z.CooFinal = m_coo;
  z.GrandeTotal = m_gt;
  z.VendaBruta = m_vendaBruta;
  z.Cancelamentos = m_cancelamentosDia;
  z.Descontos = m_descontosDia;
  z.Totais = m_totaisDia;
  m_memoria << z;
  // A Z of today's movement closes the day; one of a past day's does not.
  if (z.DataMovimento == Agora().date()) m_diaFechado = z.DataMovimento;
  // With no movement date, `ReducaoPendente` turns false and the next document starts a new one. A
  // Z of yesterday made this morning thus leaves today open for coupons and for a Z of its own.
  m_dataMovimento = QDate();
  // Cleared after being copied into `z`. The grand total is left out of the list because it runs
  // on from one day to the next.
  m_vendaBruta = m_cancelamentosDia = m_descontosDia = m_sangriasDia = m_suprimentosDia = 0;
  m_totaisDia.clear();
  m_ultimoCancelavel = false;
  imprimir({QStringLiteral("REDUCAO Z  CRZ:%1").arg(m_crz, 4, 10, QLatin1Char('0')),
            QStringLiteral("MOVIMENTO DO DIA: ") + z.DataMovimento.toString(QStringLiteral("dd/MM/yyyy")),
            QStringLiteral("GT: ") + TextoCentavosEcf(m_gt), QStringLiteral("VENDA BRUTA DIARIA: ") + TextoCentavosEcf(z.VendaBruta)});
  return concluir(true);
}

namespace {
QString linhaMemoria(const TReducaoEcf& z) {
  // `arg` fills the lowest numbered place still free, so the calls have to keep the order of the
  // places in the text.
  return QStringLiteral("%1 %2 CRZ:%3 CRO:%4 COO:%5-%6 VB:%7 GT:%8")
      .arg(z.DataMovimento.toString(QStringLiteral("dd/MM/yyyy")), z.Emissao.toString(QStringLiteral("hh:mm:ss")))
      .arg(z.Crz, 4, 10, QLatin1Char('0'))
      .arg(z.Cro, 4, 10, QLatin1Char('0'))
      .arg(z.CooInicial, 6, 10, QLatin1Char('0'))
      .arg(z.CooFinal, 6, 10, QLatin1Char('0'))
      .arg(TextoCentavosEcf(z.VendaBruta), TextoCentavosEcf(z.GrandeTotal));
}
}  // namespace

// Serves both readings of the fiscal memory, by dates and by CRZ; `escolhida` decides which
// reductions enter. The lines are printed and also returned, and an empty list means that the
// command was not carried out, since a reading made has at least its heading.
QStringList TEcfEmulada::lerMemoria(const QString& chamada, bool valida, const QString& periodo, const QString& tipo,
                                    const std::function<bool(const TReducaoEcf&)>& escolhida) {
  QStringList linhas;
  if (!receber(chamada)) return linhas;
  if (!podeImprimir() || CupomAberto() || !valida) {
    concluir(false, StatusEcf::TipoParametroInvalido);
    return linhas;
  }
  // Any text other than "c" or "s", in either case, gives the ordinary reading: one line for each
  // reduction, without its rates.
  const bool completa = tipo.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0;
  const bool simplificada = tipo.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0;
  linhas << QStringLiteral("LEITURA DA MEMORIA FISCAL") +
                (completa ? QStringLiteral(" COMPLETA") : simplificada ? QStringLiteral(" SIMPLIFICADA") : QString())
         << Marca + QLatin1Char(' ') + Modelo + QStringLiteral("  FAB:") + NumeroFabricacao
         << QStringLiteral("MF ADICIONAL:") + MfAdicional + QStringLiteral("  TIPO:") + Tipo
         << QStringLiteral("CNPJ:") + Cnpj + QStringLiteral("  IE:") + Ie << QStringLiteral("PERIODO: ") + periodo;
  int reducoes = 0;
  qint64 vendaBruta = 0, cancelamentos = 0, descontos = 0;
  QMap<QString, qint64> totais;
  for (const TReducaoEcf& z : m_memoria) {
    if (!escolhida(z)) continue;
    ++reducoes;
    vendaBruta += z.VendaBruta;
    cancelamentos += z.Cancelamentos;
    descontos += z.Descontos;
    for (auto t = z.Totais.cbegin(); t != z.Totais.cend(); ++t) totais[t.key()] += t.value();
    // Skipped after the sums are taken, so the simplified reading has the same period totals
    // without the line of each reduction.
    if (simplificada) continue;
    linhas << linhaMemoria(z);
    if (completa)
      for (auto t = z.Totais.cbegin(); t != z.Totais.cend(); ++t)
        linhas << QStringLiteral("  ") + t.key() + QStringLiteral(": ") + TextoCentavosEcf(t.value());
  }
  if (reducoes == 0) {
    linhas << QStringLiteral("NAO HOUVE REDUCAO Z NO PERIODO");
  } else {
    linhas << QStringLiteral("TOTAL DO PERIODO  REDUCOES:%1").arg(reducoes, 4, 10, QLatin1Char('0'));
    for (auto t = totais.cbegin(); t != totais.cend(); ++t)
      linhas << QStringLiteral("  ") + t.key() + QStringLiteral(": ") + TextoCentavosEcf(t.value());
    linhas << QStringLiteral("CANCELAMENTOS: ") + TextoCentavosEcf(cancelamentos)
           << QStringLiteral("DESCONTOS: ") + TextoCentavosEcf(descontos)
           << QStringLiteral("VENDA BRUTA: ") + TextoCentavosEcf(vendaBruta);
  }
  // The grand total of now, not the one at the end of the period; the latter is on the line of
  // each reduction.
  linhas << QStringLiteral("GT: ") + TextoCentavosEcf(m_gt);
  ++m_coo;
  ++m_gnf;
  imprimir(linhas);
  concluir(true);
  return linhas;
}

// Both ends are included, and the date compared is that of the movement: a Z made this morning for
// yesterday belongs to yesterday. An invalid date or an end before the start is refused as a
// parameter.
QStringList TEcfEmulada::LeituraMemoriaFiscal(const QDate& inicio, const QDate& fim, const QString& tipo) {
  const QString formato = QStringLiteral("dd/MM/yyyy");
  return lerMemoria(QStringLiteral("LeituraMemoriaFiscal:") + inicio.toString(Qt::ISODate),
                    inicio.isValid() && fim.isValid() && fim >= inicio,
                    inicio.toString(formato) + QStringLiteral(" A ") + fim.toString(formato), tipo,
                    [&](const TReducaoEcf& z) { return z.DataMovimento >= inicio && z.DataMovimento <= fim; });
}

// Both numbers are included, and a final number beyond the last reduction is accepted, since the
// reading goes through the reductions that exist.
QStringList TEcfEmulada::LeituraMemoriaFiscal(int crzInicial, int crzFinal, const QString& tipo) {
  return lerMemoria(QStringLiteral("LeituraMemoriaFiscal:") + QString::number(crzInicial),
                    crzInicial > 0 && crzFinal >= crzInicial,
                    QStringLiteral("CRZ %1 A %2").arg(crzInicial, 4, 10, QLatin1Char('0')).arg(crzFinal, 4, 10, QLatin1Char('0')),
                    tipo, [&](const TReducaoEcf& z) { return z.Crz >= crzInicial && z.Crz <= crzFinal; });
}

// ---------------------------------------------------------------------------
// Programming, clock, paper, faults

bool TEcfEmulada::ProgramarAliquota(const QString& aliquota) {
  if (!receber(QStringLiteral("ProgramarAliquota:") + aliquota)) return false;
  // Four digits, with an optional "S" in front: "1700" and "S0500" pass, while "17,00" and "T1700"
  // do not.
  static const QRegularExpression formato(QStringLiteral("^S?\\d{4}$"));
  if (!formato.match(aliquota).hasMatch()) return concluir(false, StatusEcf::TipoParametroInvalido);
  // At most 16 rates are kept. A repeated rate gets the same status as a full table, and "0500"
  // and "S0500" count as different ones.
  if (m_aliquotas.size() >= 16 || m_aliquotas.contains(aliquota)) return concluir(false, StatusEcf::MemoriaLotada);
  m_aliquotas << aliquota;
  return concluir(true);
}

bool TEcfEmulada::ProgramarFormaPagamento(const QString& forma) {
  if (!receber(QStringLiteral("ProgramarFormaPagamento:") + forma)) return false;
  if (forma.trimmed().isEmpty() || forma.size() > 16 || m_formas.size() >= 20) return concluir(false);
  // A name already programmed, in any case, is accepted without adding it again, so the numbers of
  // the other forms do not change.
  if (!m_formas.contains(forma, Qt::CaseInsensitive)) m_formas << forma;
  return concluir(true);
}

bool TEcfEmulada::ProgramarTruncamento(bool truncar) {
  if (!receber(truncar ? QStringLiteral("ProgramarTruncamento") : QStringLiteral("ProgramarArredondamento")))
    return false;
  // Refused while a coupon is open, so that all the items of a coupon are worked out by the same
  // rule in `ValorBruto`.
  if (CupomAberto() || m_vinculado || m_relatorio) return concluir(false);
  m_truncar = truncar;
  return concluir(true);
}

// Dates and times of the emulated printer come from here, with `Relogio` taking the place of the
// system clock when it is set. Moving the offset past midnight therefore turns a movement of today
// into a pending one.
QDateTime TEcfEmulada::Agora() const {
  const QDateTime base = Relogio ? Relogio() : QDateTime::currentDateTime();
  return m_defasagem ? base.addSecs(m_defasagem) : base;
}

// A setting of the emulation and not a command: it is saved without being logged and without
// touching the status.
void TEcfEmulada::DefinirDefasagem(qint64 segundos) {
  m_defasagem = segundos;
  salvar();
}

void TEcfEmulada::DefinirPapel(TPapelEcf papel) {
  m_papel = papel;
  salvar();
}

// Not saved with the state. While it is set, `receber` turns down every command that reaches it.
void TEcfEmulada::DefinirSemResposta(bool semResposta) { m_semResposta = semResposta; }

// Calls are counted from the next one, so 1 makes the very next command fail, and 0 cancels a
// failure still waiting.
void TEcfEmulada::FalharNaChamada(int n, int codigo) {
  m_falharEm = n;
  m_codigoFalha = codigo;
}

TEcfEmulada& EcfEmulada() {
  // Built on the first call and shared by all callers, so a setting or a fault left by one is seen
  // by the next; `Zerar` brings it back to the start.
  static TEcfEmulada ecf;
  return ecf;
}
