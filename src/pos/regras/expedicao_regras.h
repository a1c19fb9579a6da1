// Rules of the dispatch station: the item check with the quantity
// multiplier, the number typed in the capture dialog, the reference a
// capture looks its dispatch document up by, and the 62-column raw notes
// of delivery and custody. Plain functions over values.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// --- item check ---------------------------------------------------------------

// An item line as the check reads it: product code, quantity sold and
// quantity delivered so far.
struct TLinhaConferencia {
  QString Codigo;
  double Qtde = 0, Entregue = 0;
};

enum class SituacaoConferencia { Entregue, JaExpedido, MaiorQueDevido };

struct TResultadoConferencia {
  SituacaoConferencia Situacao = SituacaoConferencia::JaExpedido;
  int Linha = -1;         // the row checked (or refused)
  double Entregue = 0;    // its delivered quantity after the check
  bool Completo = false;  // every unit of the row delivered
};

// Checks `quantidade` units of the product of row `atual`: from that row to
// the end, the first row of the same product with at least the quantity (as
// a whole number) outstanding takes it; when none qualifies, the current
// row. A row already delivered or a quantity above what is due is refused.
TResultadoConferencia ConferirItemExpedicao(const std::vector<TLinhaConferencia>& linhas, int atual, double quantidade);

// --- capture ------------------------------------------------------------------------

// How the capture dialog looks a typed number up.
struct TBuscaCapturaExpedicao {
  QString Texto;           // the number looked up by `placa`, then by `numero`
  QString PendenteInicio;  // pending dispatch documents whose number begins so (empty: none)
  bool PorPlacaENumero = false;
  // The typed text, rewritten when a pending-document search finds nothing.
  QString TextoSemPendente;
};

// `soRomaneio`: the station captures only pending dispatch documents;
// `numeroCaixa`: the register number shown at the station; `ano`: the
// current year's two digits.
TBuscaCapturaExpedicao PlanoBuscaCaptura(const QString& digitado, bool soRomaneio, const QString& numeroCaixa,
                                         const QString& ano);

// What a captured row's dispatch is looked up by: its `placa`, or its own
// number when the `placa` names a return ("DV").
QString ReferenciaCapturaExpedicao(const QString& placa, const QString& numero);

// True when the captured reference names a dispatch document left in
// custody (neither a sale "VN" nor a quote "OR").
bool ReferenciaDeCustodia(const QString& referencia);

// Exchange items carry "[Troca]" in their detailed description.
bool ItemDeTroca(const QString& detalhada);

// --- raw notes ("BOBINA 15 CM") ---------------------------------------------------

struct TNotaBobinaExpedicao {
  QString Empresa, Endereco1, Endereco2;  // the company texts
  QString Numero;                         // the dispatch document
  QString Cliente;                        // the station's customer name
  QString Endereco, NumeroEndereco, Referencia, Bairro, Cidade, Uf, Apelido, FoneComercial, FoneResidencial;
  QString Venda, DataHora;
  struct Linha {
    QString Codigo, Descricao, Unidade, Qtde;  // the display texts
    double Vendido = 0, Entregue = 0;
  };
  std::vector<Linha> Linhas;
  double TotalItens = 0;  // delivered total
  int Decimais = 2;
  double TotalVenda = 0;
  QString Moeda = QStringLiteral("R$");
  std::vector<std::pair<QString, double>> Pagamentos;  // payment form, amount
};

QStringList BobinaExpedicao(const TNotaBobinaExpedicao& nota);
QStringList BobinaCustodia(const TNotaBobinaExpedicao& nota);
// A raw line centred in 62 columns (cut to 62).
QString CentroBobinaExpedicao(const QString& texto);
