// The fuel movement documents (`moviment` headers, `movdet` lines) of one
// kind: "2" purchases into tanks, "1" forecourt sales by nozzle meter. The
// lists the screens show, the look-ups their field rules need, and the
// writes: every save or delete of a header or line is one business write in
// which tank occupation, stock balance and the nozzle's mark move by relative
// statements on the server (the amounts the stored row held given back, the
// new ones taken), and the header's totals follow its lines. Failures throw
// ErroBanco; nothing of a failed write remains.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TConexao;
class TConsulta;

struct TCabecalhoLume {
  qint64 Recno = 0;
  QString Numero, Empresa, Tipo, Funcionario, Bomba, Tanque, Cliente, NF, Serie, Placa, Cupom, Km,
      ClassificacaoFiscal, Natureza, Status;
  QDate Data;
  double InicioLitros = 0, FimLitros = 0, PrecoLitro = 0, TotalLitros = 0, Total = 0, DescontoTotal = 0,
         AcrescimoTotal = 0;
};

struct TLinhaLume {
  qint64 Recno = 0;
  QString Empresa, Numero, Tipo, Tanque, Bomba, Codigo;
  QDate Data;
  double InicioLitros = 0, FimLitros = 0, TotalLitros = 0, Total = 0;
};

// An instalment of the document in the ledger.
struct TParcelaLume {
  QString Documento, NumeroDocumento, Forma, ClienteConta, Tipo, Cliente, Empresa, NF;
  QDate Vencimento, Pagamento, DataDocumento;
  double Previsto = 0, Real = 0;
};

// The filter panel's fields; empty ones are left out.
struct TFiltroLume {
  QDate Inicio, Fim;
  QString Empresa, Bomba, Cliente, Funcionario, NfDe, NfAte, Serie, Numero;
};

struct TBicoPista {
  QString Tanque;
  double MarcaLitros = 0, Preco = 0;
};

struct TPrecoClientePista {
  double Preco = 0, Desconto = 0, ClientePreco = 0;
};

class TMovimentoLumeDados {
public:
  // `tipo`: "1" forecourt, "2" purchase.
  TMovimentoLumeDados(TConexao& rede, QString tipo) : m_rede(rede), m_tipo(std::move(tipo)) {}
  bool Compra() const { return m_tipo == QLatin1String("2"); }

  // The PIS and COFINS statements of a purchase line (set by the module).
  static std::function<QStringList(qint64 recnoLinha)> PisCofinsCompra;

  // --- lists --------------------------------------------------------------
  // The 50 newest headers of the kind by `ordem` (a column name of
  // `moviment`; any other sorts by the number), within the filter if given;
  // with `todos` every header of the kind in ascending number (the
  // forecourt's cleared filter). The query itself feeds the listing.
  TConsulta ConsultaCabecalhos(const QString& ordem, const TFiltroLume* filtro = nullptr, bool todos = false);
  std::vector<TCabecalhoLume> Cabecalhos(const QString& ordem, const TFiltroLume* filtro = nullptr, bool todos = false);
  std::optional<TCabecalhoLume> Cabecalho(qint64 recno);
  std::vector<TLinhaLume> Linhas(const TCabecalhoLume& c);
  // The party's ledger rows of the company whose document begins with the
  // number or, when there is one, the invoice; none without a number.
  std::vector<TParcelaLume> Parcelas(const TCabecalhoLume& c);

  // --- look-ups -----------------------------------------------------------
  // A row of `tabela` whose `coluna` is `valor` (both names from code).
  bool Existe(const char* tabela, const char* coluna, const QString& valor);
  std::optional<TBicoPista> Bico(const QString& nome);
  std::optional<TPrecoClientePista> PrecoCliente(const QString& cliente);
  std::optional<double> LimiteCredito(const QString& cliente);
  // The number of another document of the kind with this invoice.
  std::optional<QString> NotaRepetida(const QString& nf, qint64 recno);
  // The tank's product name, and the unit of its product in the tank's company ("LT" when not found).
  struct TanqueNota {
    QString Material, Unidade;
  };
  std::optional<TanqueNota> Tanque(const QString& nome);

  // --- writes -------------------------------------------------------------
  struct Gravacao {
    bool BicoInexistente = false;  // a forecourt nozzle that names no row
  };
  // Saves the header (numbered when new and unnumbered: "CP"/"VN"). A
  // forecourt header moves its nozzle's mark to its end reading (only when
  // it is the nozzle's latest document) and, while it has no lines, takes
  // its litres from its tank and the tank's product in its company.
  Gravacao GravarCabecalho(TCabecalhoLume& c);
  // Saves a line (its tank's product code written with it); the tank and
  // product move by its litres (purchases up, sales down) and the header
  // totals follow. The line gets its record number.
  void GravarLinha(TLinhaLume& l);
  void ExcluirLinha(qint64 recno);
  // False (nothing written) while the header still has lines; otherwise its
  // instalments go with it and a forecourt header without lines gives its
  // litres back.
  bool ExcluirCabecalho(qint64 recno);

  // The temporary `boleto` table filled with one row per instalment.
  void PrepararBoletos(TConexao& tmp, const TCabecalhoLume& c, const std::vector<TParcelaLume>& parcelas);

private:
  TConexao& m_rede;
  QString m_tipo;
};
