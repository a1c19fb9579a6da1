// Reads and writes of the visit agenda on the network database: the sellers
// and resellers it offers, the week board built into the window's work table
// in a few set-based statements, one appointment, and the writes of the
// appointment panel, each one transaction (a booking with its organizer
// activity and number, a change with the activity's progress note, a
// deletion with the activity's open receivables). Throws ErroBanco; never
// shows a window.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class TConexao;

// One row of `agenda`.
struct TVisita {
  qint64 Recno = 0;  // 0: not stored yet
  QString Vendedor, Fantasia, Documento, Contato, Local, Observacao, Conclusao, QuemMarcou, QuemConfirmou;
  QDateTime Inicio, Fim, Marcou, Confirmado;
  double Valor = 0;
};

// One row of the week board: a seller and a time of day, and what each
// weekday (Monday first) holds at that time.
struct TLinhaQuadro {
  QString Vendedor, Hora;  // "09:00:00"; empty for an idle seller's row
  QDateTime Inicio;
  qint64 Recno = 0;
  std::array<QString, 7> Clientes;
  std::array<bool, 7> Confirmados{}, Concluidos{};
};

// What the board's filter asks of the appointments: each text the start of
// the value (the client's name anywhere in it; activity, district and city
// are the client's or potential client's), only those without a seller,
// booked and visited between two moments (an invalid one: no bound).
struct TFiltroQuadro {
  QString Vendedor, Atividade, Cliente, Bairro, Cidade, Situacao;
  bool SemVendedor = false;
  QDateTime AgendadoDe, AgendadoAte, VisitadoDe, VisitadoAte;
  bool Ativo() const;
};

// The week a board shows and whose rows: `Vendedor` and `Setor` empty for all.
struct TPedidoQuadro {
  QDate Segunda;
  QString Vendedor, Setor;
  bool Medico = false;  // only sellers of tipo 'medico'
  TFiltroQuadro Filtro = {};  // with a filter in force idle sellers get no row
};

// An open appointment of the seller's listing with the client's address.
struct TVisitaListada {
  QDateTime Data;
  QString Cliente, Endereco, Bairro, Telefone;
};

class TAgendaVisitaDados {
public:
  explicit TAgendaVisitaDados(TConexao& conexao) : m_conexao(conexao) {}

  // Active sellers shown on the agenda (`exibiragendavisita` not 'N', not
  // dismissed), doctors only in the medical variant.
  QStringList Funcionarios(bool medico);
  // Active resellers shown on the agenda: they can book, they get no idle row.
  QStringList Revendas();
  // The distinct sectors of the active sellers (doctors: their specialities).
  QStringList Setores(bool medico);

  // The board of the week by seller and start, read in one select: one row
  // per seller and time of day holding each day's client (the last booked
  // when two share day and time) with its confirmation and end; idle active
  // sellers of the sector get one empty row. The week runs from Monday
  // 00:00:00 to the next Monday; the filter keeps only the appointments it
  // describes.
  std::vector<TLinhaQuadro> MontarQuadro(const TPedidoQuadro& pedido);

  // The appointment of a seller and client at a start (the board's cell).
  std::optional<TVisita> Visita(const QString& vendedor, const QString& fantasia, const QDateTime& inicio);
  std::optional<TVisita> VisitaPorRecno(qint64 recno);
  // Every appointment of a client, by start, in one read.
  std::vector<TVisita> VisitasDoCliente(const QString& fantasia);
  // Another appointment (not `recno`) of the seller at that very start.
  bool Duplicada(const QString& vendedor, const QDateTime& inicio, qint64 recno);
  // The client is a registered customer (else a potential client).
  bool ClienteCadastrado(const QString& fantasia);
  // The document a visit names exists: a sale or order ("VN"/"PD") in
  // `venda`, a service order or budget ("OS"/"OR") in `os`; any other text
  // passes.
  bool DocumentoExiste(const QString& documento);
  // The open appointments of a seller, of every date, with the client's
  // address from `cliente` or else `clipot`.
  std::vector<TVisitaListada> VisitasAbertas(const QString& vendedor);

  // --- the panel's writes -------------------------------------------------------
  // Who books and when, and the hub's services the booking calls inside its
  // write: the next activity number of a company and the activity itself.
  struct TMarcacao {
    QString Usuario;            // the logged user's nickname
    QDateTime Agora;
    QString EmpresaPadrao;      // the company numbering when the user's sector is blank
    bool ExigeConclusao = false;  // icatividade lists "Agendamento de Visita" as active
    std::function<QString(const QString& empresa)> ProximoNumero;
    // (number, company, responsible, attendant, visit): false when it failed.
    std::function<bool(const QString&, const QString&, const QString&, const QString&, const TVisita&)> GerarAtividade;
  };
  enum class TResultado { Gravada, Duplicada };
  // A new booking as one write: the duplicate check, the activity numbered
  // and opened (the client's activity of that day, when it has one, serves again) and the agenda
  // row naming it; a visit booked with its end already set is stored alone.
  // `visita.Documento` becomes the activity number when it was blank.
  TResultado Marcar(TVisita& visita, const TMarcacao& m);
  // A change (`concluir`: the end is set) of a stored appointment with its
  // activity's fields and progress note, as one write.
  TResultado Alterar(const TVisita& visita, const TMarcacao& m);
  // Stamps the confirmation and notes it on the activity; false when the
  // appointment is gone or concluded.
  bool Confirmar(const TVisita& visita, const TMarcacao& m);
  // Deletes the appointment and the open receivables of its activity, as
  // one write; the number of receivables deleted.
  int Excluir(const TVisita& visita);

  // Appends a note to the activity's progress entries (not the maker's):
  // shown again as new in the organizer.
  static void AnotarAtividade(TConexao& conexao, class EscritaRede& escrita, const QString& numero,
                              const QString& nota, const QDateTime& agora);

private:
  TConexao& m_conexao;
  QStringList coluna(const QString& sql);
};
