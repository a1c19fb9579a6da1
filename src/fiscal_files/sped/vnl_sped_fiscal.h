// The SPED Fiscal (EFD ICMS/IPI) file as register objects, one block object
// per block of the layout, and its writer: the blocks are written in the
// order 0, C, D, E, G, H, 1, 9, block 9 counting every register written.
//
// The file is written under a temporary name in the output folder and takes
// the place of the named file only when block 9 is complete, so a failed run
// leaves the earlier file as it was. Block 0 is written at the close, so the
// later blocks can still add items and participants to it while they are
// written (block C in batches); their lines wait in a spool file beside the
// output meanwhile, and memory holds at most `LinhasBuffer` lines of any
// block besides the registers.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "fiscal_files/sped/bloco_0.h"
#include "fiscal_files/sped/bloco_1.h"
#include "fiscal_files/sped/bloco_c.h"
#include "fiscal_files/sped/bloco_d.h"
#include "fiscal_files/sped/bloco_e.h"
#include "fiscal_files/sped/bloco_g.h"
#include "fiscal_files/sped/bloco_h.h"
#include "fiscal_files/sped/bloco_sped.h"
#include "shared/regras/campo_fixo.h"

enum class TTipoGanchoSped { Antes, Escrever, Depois };

// The hooks of one block as the form designer keeps them: each hook written
// here is kept and handed to the block (`EventsBloco_0` ... `EventsBloco_E`).
class TEventsBloco {
public:
  TEventsBloco(QString nome, TBlocoSped& bloco, std::set<QString> registros)
      : nome_(std::move(nome)), bloco_(&bloco), registros_(std::move(registros)) {}
  const QString& Nome() const { return nome_; }
  // ErroSped for a register whose hooks the block does not publish.
  void Definir(TTipoGanchoSped tipo, const QString& registro, const TWriteRegistroEvent& gancho);
  TWriteRegistroEvent Gancho(TTipoGanchoSped tipo, const QString& registro) const;

private:
  QString nome_;
  TBlocoSped* bloco_;
  std::set<QString> registros_;
  std::map<std::pair<int, QString>, TWriteRegistroEvent> copias_;
};

class TVnlSPEDFiscal {
public:
  TVnlSPEDFiscal();
  ~TVnlSPEDFiscal();
  TVnlSPEDFiscal(const TVnlSPEDFiscal&) = delete;
  TVnlSPEDFiscal& operator=(const TVnlSPEDFiscal&) = delete;

  static QString About() { return QStringLiteral("VnlSpedFiscal Ver: 1.01"); }

  const QString& Path() const { return path_; }
  void SetPath(const QString& pasta);
  const QString& Arquivo() const { return arquivo_; }
  // A value with a folder also moves that folder into `Path`.
  void SetArquivo(const QString& nome);
  // The full name of the file written (`Path` + `Arquivo`, after IniciaGeracao).
  const QString& NomeArquivo() const { return escritor_.NomeArquivo(); }
  int LinhasBuffer() const { return escritor_.LinhasBuffer(); }
  void SetLinhasBuffer(int linhas) { escritor_.SetLinhasBuffer(linhas); }
  const QString& Delimitador() const { return delimitador_; }
  void SetDelimitador(const QString& d);
  bool TrimString() const { return trimString_; }
  void SetTrimString(bool t);
  const QString& CurMascara() const { return curMascara_; }
  void SetCurMascara(const QString& m);
  const TErrorEvent& OnError() const { return onError_; }
  void SetOnError(const TErrorEvent& evento);
  // A check whose failure leaves the file sound, a period that ends after
  // today (the file holds the days so far), goes to OnAviso when one is
  // set; otherwise to OnError with the others.
  void SetOnAviso(const TErrorEvent& evento) { onAviso_ = evento; }
  const QDate& DT_INI() const { return dtIni_; }
  void SetDT_INI(const QDate& data);
  const QDate& DT_FIN() const { return dtFin_; }
  void SetDT_FIN(const QDate& data);
  bool Inicializado() const { return inicializado_; }

  TBloco_0& Bloco_0() { return *bloco0_; }
  TBloco_1& Bloco_1() { return *bloco1_; }
  TBloco_C& Bloco_C() { return *blocoC_; }
  TBloco_D& Bloco_D() { return *blocoD_; }
  TBloco_E& Bloco_E() { return *blocoE_; }
  TBloco_G& Bloco_G() { return *blocoG_; }
  TBloco_H& Bloco_H() { return *blocoH_; }
  TBloco_9& Bloco_9() { return *bloco9_; }
  TEventsBloco& EventsBloco_0() { return *events0_; }
  TEventsBloco& EventsBloco_C() { return *eventsC_; }
  TEventsBloco& EventsBloco_D() { return *eventsD_; }
  TEventsBloco& EventsBloco_E() { return *eventsE_; }

  // Checks the period and prepares a new file; ErroSped without a folder or
  // a file name.
  void IniciaGeracao();
  // The whole file, then every register discarded (also on failure).
  void GerarArquivo();
  // Gives up a file begun: its partial files removed (the named file stays
  // as it was) and every register discarded.
  void AbandonarGeracao();
  // One block, after the earlier ones not yet written; ErroSped before
  // IniciaGeracao.
  void GerarBloco_0();
  void GerarBloco_C(bool fechar);
  void GerarBloco_D();
  void GerarBloco_E();
  void GerarBloco_G();
  void GerarBloco_H();
  void GerarBloco_1();
  void GerarBloco_9();
  void LimparBlocos();

private:
  std::vector<TBlocoSped*> Blocos();
  QString NomeTemporario() const;
  QString NomeBlocosSeguintes() const;
  // Block 0 and then the spooled blocks C to 1, into the file being written.
  void EscreverBloco_0();
  void Registro9900(const QString& codigo, int quantidade);
  // The 9900 entries of a block between its opening and closing registers.
  void Registros9900DoBloco(TBlocoSped& bloco, QChar letra);
  // A block's opening line (with what it writes below it), its 9900
  // entries and its closing line, then the block out to its file.
  void GerarBlocoCompleto(TBlocoSped& bloco, QChar letra, const std::function<void()>& abertura,
                          const std::function<void()>& encerramento);
  void Descarregar(TBlocoSped& bloco);
  bool TemBlocoG() const;

  TVnlTXTClass escritor_;
  QString arquivo_;
  bool inicializado_ = false;
  // While a file is being written: a sized field too narrow for its value
  // refuses the file, naming the register and the field's number.
  std::optional<TLinhasCampoFixo> linhasFixas_;
  TErrorEvent onError_, onAviso_;
  QDate dtIni_, dtFin_;
  QString path_;
  QString delimitador_;
  bool trimString_ = true;
  QString curMascara_;
  std::unique_ptr<TBloco_0> bloco0_;
  std::unique_ptr<TBloco_1> bloco1_;
  std::unique_ptr<TBloco_C> blocoC_;
  std::unique_ptr<TBloco_D> blocoD_;
  std::unique_ptr<TBloco_E> blocoE_;
  std::unique_ptr<TBloco_G> blocoG_;
  std::unique_ptr<TBloco_H> blocoH_;
  std::unique_ptr<TBloco_9> bloco9_;
  std::unique_ptr<TEventsBloco> events0_, eventsC_, eventsD_, eventsE_;
};
