/*
 * Writes a SPED Fiscal file block by block, in the order 0, C, D, E, G, H, 1, 9. Each generating
 * method first runs its predecessor if that is not yet marked `Gravado`, so asking for a late
 * block pulls in the earlier ones. Blocks C to 1 go to a spool file and leave their line counts as
 * 9900 entries in block 9. Block 0 is held back until block 9 is generated; then it is written,
 * the spool is appended, the totals close the file and a rename puts it under its final name.
 * IniciaGeracao must come first, and GerarArquivo runs the whole sequence and cleans up after it.
 */
#include "fiscal_files/sped/vnl_sped_fiscal.h"

#include <QFile>
#include <filesystem>

#include "fiscal_files/sped/erro_sped.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// The 9900 entries of each block after its opening register, in order; an
// entry marked `sempre` is added even with no line.
struct EntradaBlocoSped {
  QString codigo;
  bool sempre;
};

// The lists are split from text once and then shared. A letter without a list, such as 9, makes
// `at` throw std::out_of_range.
const std::vector<EntradaBlocoSped>& EntradasDoBlocoSped(QChar letra) {
  static const std::map<QChar, std::vector<EntradaBlocoSped>> kEntradas = [] {
    auto lista = [](const char* codigos) {
      std::vector<EntradaBlocoSped> r;
      for (const QString& c : QString::fromLatin1(codigos).split(QLatin1Char(' ')))
        r.push_back({c, false});
      return r;
    };
    std::map<QChar, std::vector<EntradaBlocoSped>> m;
    m[QLatin1Char('0')] = lista("0005 0015 0100 0150 0175 0190 0200 0205 0206 0220 0300 0305 0400 0450 0460 0500 0600");
    m[QLatin1Char('C')] = lista(
        "C100 C105 C110 C111 C112 C113 C114 C115 C116 C120 C130 C140 C141 C160 C165 C170 C171 C172 C173 C174 C175 "
        "C176 C177 C178 C179 C190 C195 C197 C300 C310 C320 C321 C350 C370 C390 C400 C405 C410 C420 C425 C460 C470 "
        "C490 C495 C500 C510 C590 C600 C601 C610 C690 C700 C790 C791 C800 C850 C860 C890");
    m[QLatin1Char('D')] = lista(
        "D100 D110 D120 D130 D140 D150 D160 D161 D162 D170 D180 D190 D195 D197 D300 D301 D310 D350 D355 D360 D365 "
        "D370 D390 D400 D410 D411 D420 D500 D510 D530 D590 D600 D610 D690 D695 D696 D697");
    m[QLatin1Char('E')] = lista("E100 E110 E111 E112 E113 E115 E116 E200 E210 E220 E230 E240 E250 E500 E510 E520 E530");
    m[QLatin1Char('G')] = lista("G110 G125 G126 G130 G140");
    m[QLatin1Char('H')] = lista("H005 H010 H020");
    m[QLatin1Char('1')] = lista(
        "1010 1100 1105 1110 1200 1210 1300 1310 1320 1350 1360 1370 1390 1400 1500 1510 1600 1700 1710 1800");
    // These marks go by position in the lists above, so a code inserted before 0100, E100 or E110
    // would move the mark to another register.
    m[QLatin1Char('0')][2].sempre = true;  // 0100
    m[QLatin1Char('E')][0].sempre = true;  // E100
    m[QLatin1Char('E')][1].sempre = true;  // E110
    return m;
  }();
  return kEntradas.at(letra);
}

const QDate kInicioBlocoGSped(2011, 1, 1);

}  // namespace

// A register outside the set given at construction is refused with ErroSped. The hook is stored
// twice: in the block, which calls it while writing, and in `copias_`, from which Gancho reads it
// back.
void TEventsBloco::Definir(TTipoGanchoSped tipo, const QString& registro, const TWriteRegistroEvent& gancho) {
  if (!registros_.count(registro))
    throw ErroSped(QStringLiteral("%1 não tem ganchos do registro %2").arg(nome_, registro));
  copias_[{int(tipo), registro}] = gancho;
  TGanchosRegistro& g = bloco_->Ganchos(registro);
  (tipo == TTipoGanchoSped::Antes ? g.OnBefore : tipo == TTipoGanchoSped::Escrever ? g.OnWrite : g.OnAfter) = gancho;
}

// Gives an empty event when no hook was set through Definir, so the result must be tested before
// it is called.
TWriteRegistroEvent TEventsBloco::Gancho(TTipoGanchoSped tipo, const QString& registro) const {
  const auto it = copias_.find({int(tipo), registro});
  return it == copias_.end() ? TWriteRegistroEvent() : it->second;
}

// Block 0 is created first because the blocks from C to 1 receive its pointer. The setters for
// delimiter, mask and trimming come after the last block, since they pass their value on to every
// one of them.
TVnlSPEDFiscal::TVnlSPEDFiscal() {
  escritor_.SetLinhasBuffer(1000);
  bloco0_ = std::make_unique<TBloco_0>();
  bloco1_ = std::make_unique<TBloco_1>(bloco0_.get());
  blocoC_ = std::make_unique<TBloco_C>(bloco0_.get());
  blocoD_ = std::make_unique<TBloco_D>(bloco0_.get());
  blocoE_ = std::make_unique<TBloco_E>(bloco0_.get());
  blocoG_ = std::make_unique<TBloco_G>(bloco0_.get());
  blocoH_ = std::make_unique<TBloco_H>(bloco0_.get());
  bloco9_ = std::make_unique<TBloco_9>();
  SetPath(NotaUtil::PastaAplicacao());
  SetDelimitador(QStringLiteral("|"));
  SetCurMascara(QStringLiteral("#0.00"));
  SetTrimString(true);
  events0_ = std::make_unique<TEventsBloco>(QStringLiteral("EventsBloco_0"), *bloco0_,
                                            std::set<QString>{"0200", "0206", "0500", "0600", "0990"});
  eventsC_ = std::make_unique<TEventsBloco>(QStringLiteral("EventsBloco_C"), *blocoC_,
                                            std::set<QString>{"C111", "C120", "C170", "C470", "C510"});
  eventsD_ = std::make_unique<TEventsBloco>(QStringLiteral("EventsBloco_D"), *blocoD_,
                                            std::set<QString>{"D100", "D110", "D510"});
  eventsE_ = std::make_unique<TEventsBloco>(QStringLiteral("EventsBloco_E"), *blocoE_, std::set<QString>{"E990"});
}

TVnlSPEDFiscal::~TVnlSPEDFiscal() = default;

std::vector<TBlocoSped*> TVnlSPEDFiscal::Blocos() {
  return {bloco0_.get(), blocoC_.get(), blocoD_.get(), blocoE_.get(),
          blocoG_.get(), blocoH_.get(), bloco1_.get(), bloco9_.get()};
}

void TVnlSPEDFiscal::SetPath(const QString& pasta) { path_ = IncluiBarraFinal(pasta); }

// A name with a folder also sets the path: "/tmp/sped/jan.txt" gives the path "/tmp/sped/" and the
// name "jan.txt". A bare name leaves the path as it was.
void TVnlSPEDFiscal::SetArquivo(const QString& nome) {
  if (nome == arquivo_) return;
  const qsizetype barra = nome.lastIndexOf(QLatin1Char('/'));
  arquivo_ = nome.mid(barra + 1);
  if (barra >= 0) SetPath(nome.left(barra + 1));
}

void TVnlSPEDFiscal::SetDelimitador(const QString& d) {
  delimitador_ = d;
  for (TBlocoSped* b : Blocos()) b->SetDelimitador(d);
}

void TVnlSPEDFiscal::SetTrimString(bool t) {
  trimString_ = t;
  for (TBlocoSped* b : Blocos()) b->SetTrimString(t);
}

void TVnlSPEDFiscal::SetCurMascara(const QString& m) {
  curMascara_ = m;
  for (TBlocoSped* b : Blocos()) b->SetCurMascara(m);
}

void TVnlSPEDFiscal::SetOnError(const TErrorEvent& evento) {
  onError_ = evento;
  escritor_.SetOnError(evento);
  for (TBlocoSped* b : Blocos()) b->SetOnError(evento);
}

// The date is held in three places that must agree: here, in each block and in register 0000.
void TVnlSPEDFiscal::SetDT_INI(const QDate& data) {
  dtIni_ = data;
  for (TBlocoSped* b : Blocos()) b->DT_INI = data;
  bloco0_->Registro0000().DT_INI = data;
}

void TVnlSPEDFiscal::SetDT_FIN(const QDate& data) {
  dtFin_ = data;
  for (TBlocoSped* b : Blocos()) b->DT_FIN = data;
  bloco0_->Registro0000().DT_FIN = data;
}

// Lies in the folder of the final file, which lets GerarBloco_9 put it in place by a rename. For
// "jan.txt" the name is ".jan.txt.parcial". It is built anew from path and name at each call,
// while the blocks keep the name given by IniciaGeracao, so neither may change during a run.
QString TVnlSPEDFiscal::NomeTemporario() const { return path_ + QLatin1Char('.') + arquivo_ + QStringLiteral(".parcial"); }

QString TVnlSPEDFiscal::NomeBlocosSeguintes() const {
  return path_ + QLatin1Char('.') + arquivo_ + QStringLiteral(".blocos");
}

// An invalid start date also means no block G. GerarBloco_G and the total in GerarBloco_9 both ask
// this, and the two answers must agree.
bool TVnlSPEDFiscal::TemBlocoG() const { return blocoG_->DT_INI.isValid() && blocoG_->DT_INI >= kInicioBlocoGSped; }

void TVnlSPEDFiscal::IniciaGeracao() {
  // A second call during a run does nothing, so GerarArquivo can go on from a generation already
  // started.
  if (inicializado_) return;
  if (arquivo_.trimmed().isEmpty() || path_.trimmed().isEmpty())
    throw ErroSped(ConverteTexto(QStringLiteral("Caminho ou nome do arquivo não informado!")));
  // The named file stays until the new one is complete (GerarBloco_9).
  escritor_.SetNomeArquivo(path_ + arquivo_);
  escritor_.Conteudo().clear();
  const QString temporario = NomeTemporario();
  const QString seguintes = NomeBlocosSeguintes();
  QFile::remove(temporario);
  // EscreverBloco_0 copies the spool whole, so one left by an interrupted run would bring its
  // lines into this file.
  QFile::remove(seguintes);
  for (TBlocoSped* b : Blocos()) {
    // Block 0 opens the file and block 9 closes it; the blocks between go
    // to a spool file until block 0 is written.
    b->SetNomeArquivo(b == bloco0_.get() || b == bloco9_.get() ? temporario : seguintes);
    b->SetLinhasBuffer(escritor_.LinhasBuffer());
    b->Gravado = false;
    b->Conteudo().clear();
  }
  const QString checagem = QStringLiteral("CHECAGEM INICIAL: ");
  escritor_.Verificar(dtIni_.isValid(), checagem + QStringLiteral("Informe a data inicial das informações contidas no arquivo!"));
  escritor_.Verificar(dtFin_.isValid(), checagem + QStringLiteral("Informe a data final das informações contidas no arquivo!"));
  escritor_.Verificar(dtIni_.day() == 1,
                      checagem + QStringLiteral("A data inicial deve corresponder ao primeiro dia do mês informado!"));
  escritor_.Verificar(dtFin_ >= dtIni_, checagem + QStringLiteral("A data final deve se maior que a data inicial!"));
  const QDate hoje = QDate::currentDate();
  // A final date in the future goes to the warning handler if there is one; the error handler is
  // put back right after this check.
  if (onAviso_) escritor_.SetOnError(onAviso_);
  escritor_.VerificarFmt(hoje >= dtFin_,
                         checagem + QStringLiteral("A data final \"%s\" não pode ser superior a data atual \"%s\"!"),
                         {dtFin_.toString(QStringLiteral("dd/MM/yyyy")), hoje.toString(QStringLiteral("dd/MM/yyyy"))});
  escritor_.SetOnError(onError_);
  // An invalid QDate gives 0 for both day() and daysInMonth(), so without isValid() it would pass
  // as a month's last day.
  escritor_.Verificar(dtFin_.isValid() && dtFin_.day() == dtFin_.daysInMonth(),
                      checagem + QStringLiteral("A data final deve corresponder ao último dia do mês informado!"));
  for (TBlocoSped* b : Blocos())
    if (b != bloco9_.get()) b->SetQtdLinhas(0);
  bloco9_->SetQtdLinhas(0);
  bloco9_->QTD_LIN = 0;
  bloco9_->Registro9900() = TRegistro9900List();
  if (!linhasFixas_) linhasFixas_.emplace();
  // Set last: if a step above throws, the generation does not count as started.
  inicializado_ = true;
}

void TVnlSPEDFiscal::Registro9900(const QString& codigo, int quantidade) {
  TRegistro9900& e = bloco9_->Registro9900().Novo();
  e.REG_BLC = codigo;
  e.QTD_REG_BLC = quantidade;
}

// Reads the block's line counters, so its registers must have been generated before. A block C
// with three C100 lines and no C105 gives C001 with 1 and C100 with 3; the caller adds the entry
// of the closing register.
void TVnlSPEDFiscal::Registros9900DoBloco(TBlocoSped& bloco, QChar letra) {
  Registro9900(QString(letra) + QStringLiteral("001"), 1);
  if (bloco.Abertura().IND_MOV != 0) return;
  for (const EntradaBlocoSped& e : EntradasDoBlocoSped(letra)) {
    const int n = bloco.QtdRegistro(e.codigo);
    if (n > 0 || e.sempre) Registro9900(e.codigo, n);
  }
}

// The buffer is emptied after writing so that the next batch of block C does not carry the same
// lines again.
void TVnlSPEDFiscal::Descarregar(TBlocoSped& bloco) {
  bloco.GravarConteudo();
  bloco.Conteudo().clear();
}

void TVnlSPEDFiscal::GerarBloco_0() {
  if (bloco0_->Gravado) return;
  // The chain of predecessors ends here, so this also stops a later block that is asked for before
  // IniciaGeracao.
  if (!inicializado_) throw ErroSped(QStringLiteral("Métodos \"IniciaGeracao\" não foi executado"));
  // Its registers stay until the file is closed (EscreverBloco_0), so that
  // the later blocks may still add items and participants to it.
  bloco0_->Gravado = true;
}

void TVnlSPEDFiscal::EscreverBloco_0() {
  // Block 0's 9900 entries come first, before those of the blocks written.
  TRegistro9900List seguintes = std::move(bloco9_->Registro9900());
  // A moved-from list is given a fresh value before new entries are added to it.
  bloco9_->Registro9900() = TRegistro9900List();
  Registro9900(QStringLiteral("0000"), 1);
  bloco0_->GerarRegistro0000();
  bloco0_->GerarRegistro0001();
  Registros9900DoBloco(*bloco0_, QLatin1Char('0'));
  Registro9900(QStringLiteral("0990"), 1);
  bloco0_->GerarRegistro0990();
  Descarregar(*bloco0_);
  for (const TRegistro9900& e : seguintes) Registro9900(e.REG_BLC, e.QTD_REG_BLC);

  // Then the blocks between, from their spool file.
  QFile de(NomeBlocosSeguintes());
  // With no spool there is nothing to append, and block 0 is already in the output.
  if (!de.exists()) return;
  QFile para(NomeTemporario());
  if (!de.open(QIODevice::ReadOnly) || !para.open(QIODevice::WriteOnly | QIODevice::Append))
    throw ErroSped(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(NomeTemporario(), para.errorString()));
  // Copied in pieces of 1 MiB, so that memory use does not grow with the file. A short write
  // counts as a failure.
  while (!de.atEnd()) {
    const QByteArray pedaco = de.read(1 << 20);
    if (para.write(pedaco) != pedaco.size())
      throw ErroSped(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(NomeTemporario(), para.errorString()));
  }
  para.close();
  de.close();
  QFile::remove(NomeBlocosSeguintes());
}

// With `fechar` false the block stays open and may be written in further batches while its
// counters go on adding up. The 9900 entries therefore wait for the closing call. A block without
// data is closed at once, and later calls then return at the first line.
void TVnlSPEDFiscal::GerarBloco_C(bool fechar) {
  if (blocoC_->Gravado) return;
  if (!bloco0_->Gravado) GerarBloco_0();
  // The opening line once, however many batches the block is written in.
  blocoC_->GerarRegistroC001();
  if (fechar || blocoC_->Abertura().IND_MOV == 1) {
    Registros9900DoBloco(*blocoC_, QLatin1Char('C'));
    Registro9900(QStringLiteral("C990"), 1);
    blocoC_->GerarRegistroC990();
    Descarregar(*blocoC_);
    blocoC_->Gravado = true;
  } else {
    Descarregar(*blocoC_);
  }
}

// The order matters: `abertura` generates the registers and so fills the counters the 9900 entries
// are made from, and the closing line must be in the buffer before it is written out.
void TVnlSPEDFiscal::GerarBlocoCompleto(TBlocoSped& bloco, QChar letra, const std::function<void()>& abertura,
                                        const std::function<void()>& encerramento) {
  abertura();
  Registros9900DoBloco(bloco, letra);
  Registro9900(QString(letra) + QStringLiteral("990"), 1);
  encerramento();
  Descarregar(bloco);
  bloco.Gravado = true;
}

void TVnlSPEDFiscal::GerarBloco_D() {
  if (blocoD_->Gravado) return;
  // Also closes a block C that was left open between batches.
  if (!blocoC_->Gravado) GerarBloco_C(true);
  GerarBlocoCompleto(*blocoD_, QLatin1Char('D'), [this] { blocoD_->GerarRegistroD001(); }, [this] { blocoD_->GerarRegistroD990(); });
}

void TVnlSPEDFiscal::GerarBloco_E() {
  if (blocoE_->Gravado) return;
  if (!blocoD_->Gravado) GerarBloco_D();
  GerarBlocoCompleto(*blocoE_, QLatin1Char('E'), [this] { blocoE_->GerarRegistroE001(); }, [this] { blocoE_->GerarRegistroE990(); });
}

void TVnlSPEDFiscal::GerarBloco_G() {
  if (blocoG_->Gravado) return;
  if (!blocoE_->Gravado) GerarBloco_E();
  if (TemBlocoG()) {
    GerarBlocoCompleto(*blocoG_, QLatin1Char('G'), [this] { blocoG_->GerarRegistroG001(); }, [this] { blocoG_->GerarRegistroG990(); });
  } else {
    // Without block G neither lines nor 9900 entries are made, but the mark is still set so that
    // block H can go on.
    blocoG_->Conteudo().clear();
    blocoG_->Gravado = true;
  }
}

void TVnlSPEDFiscal::GerarBloco_H() {
  if (blocoH_->Gravado) return;
  if (!blocoG_->Gravado) GerarBloco_G();
  GerarBlocoCompleto(*blocoH_, QLatin1Char('H'), [this] { blocoH_->GerarRegistroH001(); }, [this] { blocoH_->GerarRegistroH990(); });
}

void TVnlSPEDFiscal::GerarBloco_1() {
  if (bloco1_->Gravado) return;
  if (!blocoH_->Gravado) GerarBloco_H();
  GerarBlocoCompleto(*bloco1_, QLatin1Char('1'), [this] { bloco1_->GerarRegistro1001(); }, [this] { bloco1_->GerarRegistro1990(); });
}

void TVnlSPEDFiscal::GerarBloco_9() {
  if (bloco9_->Gravado) return;
  if (!bloco1_->Gravado) GerarBloco_1();
  // Done before the 9001 entry is added, so that block 0's entries head the list, and before the
  // total, which needs block 0's line count.
  EscreverBloco_0();
  Registro9900(QStringLiteral("9001"), 1);
  bloco9_->GerarRegistro9001();
  // The count covers the entries so far, this one itself and the two that follow. With 40 entries
  // in the list it gives 43, the number of 9900 lines once 9990 and 9999 are added.
  Registro9900(QStringLiteral("9900"), bloco9_->Registro9900().Count() + 1 + 2);
  Registro9900(QStringLiteral("9990"), 1);
  Registro9900(QStringLiteral("9999"), 1);
  bloco9_->GerarRegistro9900();
  bloco9_->GerarRegistro9990();
  int total = bloco0_->QtdLinhas() + blocoC_->QtdLinhas() + blocoD_->QtdLinhas() + blocoE_->QtdLinhas() +
              blocoH_->QtdLinhas() + bloco1_->QtdLinhas() + bloco9_->QtdLinhas();
  if (TemBlocoG()) total += blocoG_->QtdLinhas();
  bloco9_->QTD_LIN = total;
  bloco9_->GerarRegistro9999();
  Descarregar(*bloco9_);
  bloco9_->Gravado = true;
  if (linhasFixas_) linhasFixas_->Concluir();
  // The complete file takes the place of the named one in one step.
  std::error_code erro;
  // With an error code the rename reports failure instead of throwing, and it becomes an ErroSped.
  // Until this step succeeds, a file of that name from before is untouched.
  std::filesystem::rename(std::filesystem::path(NomeTemporario().toStdString()),
                          std::filesystem::path(escritor_.NomeArquivo().toStdString()), erro);
  if (erro)
    throw ErroSped(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                       .arg(escritor_.NomeArquivo(), QString::fromStdString(erro.message())));
}

void TVnlSPEDFiscal::LimparBlocos() {
  bloco0_->LimparRegistros();
  bloco1_->LimparRegistros();
  blocoC_->LimparRegistros();
  blocoD_->LimparRegistros();
  blocoE_->LimparRegistros();
  blocoG_->LimparRegistros();
  blocoH_->LimparRegistros();
  bloco9_->LimparRegistros();
}

void TVnlSPEDFiscal::AbandonarGeracao() {
  // Before a generation has started the name may still be empty, and no block has written to
  // either file.
  if (inicializado_) {
    QFile::remove(NomeTemporario());
    QFile::remove(NomeBlocosSeguintes());
  }
  LimparBlocos();
  escritor_.Conteudo().clear();
  inicializado_ = false;
  linhasFixas_.reset();
}

void TVnlSPEDFiscal::GerarArquivo() {
  // Whatever happens, the registers are discarded and the next file starts anew.
  try {
    // Returns at once if a generation is under way, so batches of block C already written stay
    // part of the file.
    IniciaGeracao();
    GerarBloco_0();
    GerarBloco_C(true);
    GerarBloco_D();
    GerarBloco_E();
    GerarBloco_G();
    GerarBloco_H();
    GerarBloco_1();
    GerarBloco_9();
  } catch (...) {
    // The partial files and registers are removed first, then the same exception goes on to the
    // caller.
    AbandonarGeracao();
    throw;
  }
  // The same reset as after a failure, but with no files to delete: the spool was removed and the
  // temporary file renamed.
  LimparBlocos();
  escritor_.Conteudo().clear();
  inicializado_ = false;
  linhasFixas_.reset();
}
