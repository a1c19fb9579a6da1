// The NF-e component: the one object through which the program issues
// electronic invoices. It owns the settings, the notes in hand (each a
// document model with its XML text, alerts and file name), the holders of
// the correction letter, event batch and download requests, and the tax
// authority's services; it links one DANFE printer, which links back.
//
// It writes the notes (the writer), signs them, checks them against the
// schemas, sends them in batches of at most 50, queries them, sends event
// batches of at most 20, prints them, and loads and saves their files.
// Failures are raised as EVnlNFeException, the text passed to OnGerarLog
// first where the component raises it itself.
#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "nfe/regras/nfe_cce.h"
#include "nfe/regras/nfe_download.h"
#include "nfe/regras/nfe_evento.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/servicos/nfe_configuracoes.h"
#include "nfe/servicos/nfe_danfe.h"
#include "nfe/servicos/nfe_excecao.h"

class TVnlNFe;

// What the services are doing (snOcioso when nothing).
enum class TStatusNFe {
  snOcioso = 0,
  snStatusServico = 1,
  snRecepcao = 2,
  snRetRecepcao = 3,
  snConsulta = 4,
  snCancelamento = 5,
  snInutilizacao = 6,
  snRecibo = 7,
  snCadastro = 8,
  snEnvDPEC = 10,
  snConsultaDPEC = 11,
  snCartaCorrecao = 12,
  snEvento = 13,
  snConsNFeDest = 14
};

// The tax authority's services as the component uses them. This base has
// none: every operation raises that the services are not available. The
// component holds the services container (TWebServices); tests replace it
// through TVnlNFe::DefinirWebServices.
class TServicosNFe {
public:
  virtual ~TServicosNFe() = default;
  // Sends the component's notes as one batch and processes the result
  // (marks each note Confirmada, fills Mensagem and its protocol, files
  // the authorised documents); true when the batch was processed.
  virtual bool Envia(const QString& lote);
  // Queries one note's status by its key.
  virtual bool Consulta(const QString& chNFe);
  // Sends the component's event batch under that number; false with the
  // reason in `mensagem`.
  virtual bool EnvEvento(int idLote, QString& mensagem);
};

// One note in hand.
class NotaFiscal {
public:
  explicit NotaFiscal(TVnlNFe& componente);
  NotaFiscal(const NotaFiscal&) = delete;
  NotaFiscal& operator=(const NotaFiscal&) = delete;

  TNFe NFe;
  // The XML as last written by GerarNFe or Assinar, or as loaded.
  QString TextoXML;
  // The authority's protocol for this note had status 100.
  bool Confirmada = false;
  // The reason of that protocol.
  QString Mensagem;
  // The writer's alert lines of the last GerarNFe or Assinar, CR LF apart.
  QString Alertas;
  // The file the note was loaded from or last saved to.
  QString NomeArquivo;

  // The XML as the writer writes it now; TextoXML is left alone.
  QString GerarXml();
  // Writes the note (and with `txt` its text layout beside it, ".txt"); a
  // blank name gives the save folder + the key + "-NFe.xml". Raises
  // "Caminho Inválido: " + name when the folder does not exist.
  bool SalvarXml(const QString& arquivo = {}, bool txt = false);
  // Prints this note's DANFE through the linked printer.
  void Imprimir();

private:
  TVnlNFe& m_componente;
};

class TNotasFiscais {
public:
  explicit TNotasFiscais(TVnlNFe& componente) : m_componente(componente) {}
  TNotasFiscais(const TNotasFiscais&) = delete;
  TNotasFiscais& operator=(const TNotasFiscais&) = delete;

  // A new note with the defaults, the environment and the emission form of
  // the settings at this moment.
  NotaFiscal& Add();
  NotaFiscal& Items(int indice) { return *m_notas.at(size_t(indice)); }
  int Count() const { return int(m_notas.size()); }
  void Clear() { m_notas.clear(); }
  // An index outside the notes raises std::out_of_range.
  void Delete(int indice);

  // Writes every note's XML and alerts.
  void GerarNFe();
  // Writes and signs every note; the signature's values go back into the
  // model, the key into the hand-over values, and a copy to the save
  // folder (when saving) and to the note's own file (when it has one).
  void Assinar();
  // Checks every note against its schema (signing all first when a note is
  // not signed). The hand-over errors are cleared and get one entry per
  // failing note; true when all passed.
  bool Validar();
  // Prints every note through the linked printer.
  void Imprimir();
  // Loads every NF-e (or nfeProc document) of the file; exceptions pass,
  // the notes read before staying.
  bool CarregarArquivo(const QString& arquivo);
  // Loads one NF-e; false on any failure.
  bool CarregarStream(QIODevice& stream);
  // Saves every note as "<key>-NFe.xml" into the folder part of `pasta`
  // (the text up to its last "/"), or the save folder when blank; false at
  // the first failure.
  bool SalvarArquivos(const QString& pasta = {}, bool txt = false);

private:
  TVnlNFe& m_componente;
  std::vector<std::unique_ptr<NotaFiscal>> m_notas;
};

// The request holders built outside a note.
class TCartaCorrecao {
public:
  vnlCCeNFe::TCCeNFe CCeNFe;
};
class TEnvEventoNFe {
public:
  vnlEnvEventoNFe::TEventoNFe EventoNFe;
};
class TDownload {
public:
  vnlDownloadNFe::TDownloadNFe DownloadNFe;
};

class TVnlNFe {
public:
  TVnlNFe();
  ~TVnlNFe();
  TVnlNFe(const TVnlNFe&) = delete;
  TVnlNFe& operator=(const TVnlNFe&) = delete;

  TConfiguracoes Configuracoes;
  TNotasFiscais NotasFiscais{*this};
  TCartaCorrecao CartaCorrecao;
  TEnvEventoNFe EnvEvento;
  TDownload Download;

  // Called with the component whenever Status changes.
  std::function<void(TVnlNFe&)> OnStatusChange;
  // Receives the text of an error just before the component raises it.
  std::function<void(const QString&)> OnGerarLog;

  TServicosNFe& WebServices() { return *m_servicos; }
  void DefinirWebServices(std::unique_ptr<TServicosNFe> servicos);

  TVnlNFeDANFEClass* DANFE() const { return m_danfe; }
  void SetDANFE(TVnlNFeDANFEClass* danfe);

  TStatusNFe Status() const { return m_status; }
  // Called by the services only.
  void SetStatus(TStatusNFe status);

  // Sends every note as one batch: at least 1 and at most 50 notes,
  // checked before anything is signed; signed and checked against the
  // schema, and nothing posted when a note fails the check (false). With
  // `imprimir` and a linked printer each confirmed note is printed.
  bool Enviar(int lote, bool imprimir = true);
  bool Enviar(const QString& lote, bool imprimir = true);
  // The last Enviar posted its batch to the authority (its notes passed the
  // schema): only then can the authority know them.
  bool LoteTransmitido() const { return m_transmitido; }
  // Queries every note; the answers are not examined (true).
  bool Consultar();
  // Sends the event batch of EnvEvento (1 to 20 events), completing each
  // event from the note at the same position.
  bool EnviarEventoNFe(int idLote);

  // Passes the text to OnGerarLog and raises it.
  [[noreturn]] void Falhar(const QString& log, const QString& mensagem);

private:
  // A batch of 1 to `maximo` items: else the text for none, or the excess
  // text followed by the count, is logged and raised.
  void ChecarTamanhoDoLote(int quantidade, int maximo, const QString& vazio, const QString& excesso);

  std::unique_ptr<TServicosNFe> m_servicos;
  TVnlNFeDANFEClass* m_danfe = nullptr;
  TStatusNFe m_status = TStatusNFe::snOcioso;
  bool m_transmitido = false;
};
