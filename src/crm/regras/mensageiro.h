// Rules of the internal messenger and its task alerts: who counts as on
// line, the presence pictures of the user list, the partner names, which
// statement routine a terminal kind writes through, the alerts' snooze
// choices and situations, and the lists of the broadcast panel. Plain
// values; nothing here reads the database.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace RegrasMensageiro {

// Presence pictures of the user list (indexes of the hub's image list).
enum IconeUsuario {
  kIconeOnLine = 1,
  kIconeOffLine = 2,
  kIconeMensagem = 3,
  kIconeMensagemJanela = 4,
  kIconeOnLineMulher = 5,
};

// A user is on line while the stamp is at most 0.0007 day (60.48 s) older
// than the observer's clock reading: a stamp before the limit is stale.
QDateTime LimitePresenca(const QDateTime& agora);
int IconePresenca(bool online, const QString& sexo);

// The maker's own accounts ("KELVAR...") and its reserved application
// account are never listed.
inline const QString kContaReservada = QStringLiteral("KELVARAPP");
bool ContaDoFabricante(const QString& apelido);

// Only an "ESTACAO" terminal replicates the messenger's writes.
bool ReplicaNoTerminal(const QString& tipoMicro);

// The name written one letter a line (the vertical name boxes).
QString NomeVertical(const QString& nome);

// The header line of a message in the chat: " Ana [ Escreve em 05/03/2025 10:00:00 ]".
QString CabecalhoMensagem(const QString& nome, const QString& quando);

// --- task alerts -----------------------------------------------------------------
inline const QString kNaoVisto = QStringLiteral("Não Visto");
inline const QString kNaoCiente = QStringLiteral("Não Ciente");
inline const QString kAtrasado = QStringLiteral("Atrasado");
inline const QString kPendenteConclusao = QStringLiteral("Pendente Conclusão");
inline const QString kAndamentoAlerta = QStringLiteral("Andamento Alerta");
inline const QString kAlertaAtividade = QStringLiteral("Tessara");
inline const QString kAlertaAndamento = QStringLiteral("Andamento");

// The five situations in button order, with the label each button reads
// after its count.
struct TSituacaoAlerta {
  QString Situacao, Rotulo, Ordem;
};
const std::vector<TSituacaoAlerta>& SituacoesAlerta();

// The snooze choices the list offers, in order ("25 minutos" is known but
// not offered), and the seconds of a choice (0: none chosen or unknown).
QStringList EscolhasRemarcar();
int SegundosRemarcar(const QString& escolha);

// Whether the rescheduling strip is offered on a row of this situation.
bool RemarcarOferecido(const QString& situacao);

}  // namespace RegrasMensageiro
