// The waiters' handheld exchange: a device leaves a request file
// `p<cc><device>.txt` in the exchange folder (tablets "adr", the older
// pocket devices "txt", under the program folder); a round of the
// workstation's timer handles every request of every registered device in
// the variant's order of codes and writes the answer `r<cc><device>.txt`
// (Windows-1252, CR LF). A round reads its options once; a request whose
// handler is not in this program stays in the folder. The field-sales
// tablet files in "adr" ("tb", "cx", "tmpcx") are never taken.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class TTrocaHandheld {
public:
  enum class TVariante { Tablet, Pocket };
  explicit TTrocaHandheld(TVariante variante);

  // The codes a round looks for, in its order: the tablet's loads first.
  static QStringList Codigos(TVariante variante);
  QString Pasta() const;
  // One round over the registered devices (and, pocket, the terminals'
  // pre-bill files). False when a request failed: the user was told and the
  // rest waits for a later round.
  bool Rodada();

  // An order of items for a table (`pii`).
  void IncluirItemPocket(const QString& dispositivo);
  // A table's pre-bill (`ppc`) and a table's items and total (`ptv`).
  void PreContaPocket(const QString& dispositivo);
  void TotalMesaPocket(const QString& dispositivo);
  // A pre-bill a micro-terminal left as `txt/preconta<terminal>.txt`
  // (pocket rounds): printed whatever the table's state, no answer.
  void PreContaArquivoPocket(const QString& terminal);
  // The lists a device loads: clients (`pcc`), waiters with their
  // passwords (`pcf`), products (`pcp`), and on tablets the groups and kits
  // with their pictures (`pcg`, `pck`) and the tablet's rights (`pcd`); the
  // stock of one product (`ppp`). Pictures go to png/grupo, png/kit and
  // png/estoque under the program folder as `grp<code>.png`,
  // `kit<code>.png` and `prd<code>.png`.
  void CargaClientePocket(const QString& dispositivo);
  void CargaFuncionarioPocket(const QString& dispositivo);
  void CargaProdutoPocket(const QString& dispositivo);
  void CargaGrupoPocket(const QString& dispositivo);
  void CargaKitPocket(const QString& dispositivo);
  void CargaDireitoPocket(const QString& dispositivo);
  void ConsultaSaldoPocket(const QString& dispositivo);
  // The requests of item cancellation, table transfer and item transfer.
  void CancelaItemPocket(const QString& dispositivo);
  void TrocaMesaPocket(const QString& dispositivo);
  void TrocaItemPocket(const QString& dispositivo);

  // The options a round holds (read at its start).
  struct TOpcoes {
    bool TransferenciaMesa = true, TransferenciaItem = true, CancelamentoItem = true, PessoasObrigatorio = false;
  };
  TOpcoes Opcoes;
  void LerOpcoes();

private:
  TVariante m_variante;
  std::map<QString, std::function<void(const QString&)>> m_tratadores;
  QString arquivo(const QString& prefixo, const QString& codigo, const QString& dispositivo) const;
  // The request's lines (or its first), the request removed.
  QStringList lerLinhas(const QString& codigo, const QString& dispositivo);
  QString lerPedido(const QString& codigo, const QString& dispositivo);
  void apagarResposta(const QString& codigo, const QString& dispositivo);
  // The answer written in place, one line or several.
  void responder(const QString& codigo, const QString& dispositivo, const QString& texto);
  void responderLinhas(const QString& codigo, const QString& dispositivo, const QStringList& linhas);
  // The answer written whole under `temporario`, then moved to its name, so
  // a device never reads half of it.
  void responderEncenado(const QString& temporario, const QString& codigo, const QString& dispositivo,
                         const QStringList& linhas);
  // A request moved to its in-progress name `p<cc>t<device>.txt` before it
  // is read (the older in-progress answer removed), then removed: its lines.
  QStringList tomarPedido(const QString& codigo, const QString& dispositivo);
  // A load's rows, read by `ler`; a failing read is told (tablets, with the
  // box "Arquivo Incorreto !!!") or only logged, and false: the device is
  // then given no answer and keeps the lists it has.
  bool lerCarga(bool avisar, const std::function<void()>& ler);
  // A load answered in place: its event, the request's first line (the
  // request removed) handed to `montar`, which builds the lines.
  void cargaNoLugar(const QString& codigo, const QString& dispositivo, const QString& evento, bool avisar,
                    const std::function<void(const QString&, QStringList&)>& montar);
  void registrar(const QString& detalhe);
};
