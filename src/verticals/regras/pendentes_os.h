// The filter of the pending service orders' list and the rules of the
// retained prescriptions' register: plain functions over what the windows
// hold. The filter's typed texts travel as bound values beside the
// condition, never inside it. Nothing here raises.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace RegrasPendentesOs {

// What the search panel holds.
struct FiltroPendentes {
  bool Servico = true, Orcamento = true, Pendente = false, Executado = false, Preventiva = false, Atrasado = false;
  QString Data;         // "dd/mm/yy" as typed (blank: none)
  QString Funcionario, Situacao, Empresa, Placa, NotaFiscal, Cliente;
  bool EmpresaVisivel = false;
  QString LegendaPlaca = QStringLiteral("Placa");
  QString Inicio, Fim;  // "dd/mm/yy hh:mm" as typed
  QDate Hoje;
  QDateTime Agora;
};
struct CondicaoPendentes {
  QString Condicao;   // without " where "; empty: every order
  QString Descricao;  // "(Preventiva)(OS)": the third title of the listings
  std::vector<std::pair<QString, QVariant>> Valores;
};
// Defaults: "Data<='2026-12-14' and (Tipo='3' or Tipo='0')"; "Preventiva"
// and "Serviço" alone: "operador='Kelvar' and Tipo='0'"; neither kind: an
// empty list ("Tipo='Z'").
CondicaoPendentes Condicao(const FiltroPendentes& f);
// "Select * from os where ... order by <campo> desc " (ascending when the
// title of the column was clicked). `campo` comes from the grid's columns.
QString SqlPendentes(const CondicaoPendentes& c, const QString& campo, bool ascendente = false);
// The instalments of an order shown below the list: receivable and received
// titles of its company whose document begins with its number.
QString SqlPagamentosDaOrdem();

// A date or date-time typed in the masks ("14/12/26", "14/12/26 08:30");
// nothing for a blank or impossible one.
std::optional<QDate> DataDigitada(const QString& texto);
std::optional<QDateTime> DataHoraDigitada(const QString& texto);

// Colours of a row of the list: later rules win.
enum class CorPendente { Normal, Atrasado, Executado, Preventiva };
CorPendente CorDaOrdem(const QDateTime& previsao, const QDateTime& conclusao, const QString& operador,
                       const QDateTime& agora);
// Text colour of an instalment: black, red overdue, green later, blue paid,
// purple written off.
enum class CorParcela { Preto, Vermelho, Verde, Azul, Roxo };
CorParcela CorDaParcela(const QDate& vencimento, const QDate& pagamento, const QString& tipo, const QDate& hoje);

// The widths of the list's columns within the grid's `largura`: a column
// with a share takes that share of it, never less than its `Minimo` (a
// number or a date whole); one without keeps its `Propria` width. When
// they add up to more than the grid, the shares' columns give up what they
// have above their minimum, each in proportion, so every column is seen
// without scrolling: shares 50/50 of 300 with minimums 100 and a column of
// 100 of its own give 100, 100 and 100.
struct LarguraColuna {
  int Percentual = 0, Minimo = 0, Propria = 0;
};
std::vector<int> LargurasQueCabem(const std::vector<LarguraColuna>& colunas, int largura);

}  // namespace RegrasPendentesOs

namespace RegrasReceitaRetida {

// The kinds of prescription, stored as the text.
const QStringList& TiposReceita();
// The sale number completed only where parts are missing: the prefix "VN-",
// the digits padded to 8 and "/" with the year's two digits. "42" in 2024
// gives "VN-00000042/24"; "VN-42/23" keeps 23. Text with no digits gives
// the number 0.
QString NumeroVenda(const QString& digitado, int ano);
// The row as the grid holds it.
struct ReceitaDigitada {
  QString Empresa, Numero, Medico, Registro, TipoReceita, Conselho, ConselhoUf;
  bool DataValida = false;
};
struct Recusa {
  QString Texto;   // after the user's nickname
  QString Coluna;  // the column to focus
};
// The first required field missing, in the window's order.
std::optional<Recusa> CampoFaltando(const ReceitaDigitada& r, bool multiEmpresa);
// The fiscal document of the sale found: its invoice, else its coupon;
// empty when it has neither.
QString DocumentoFiscal(const QString& nf, const QString& cupomFiscal);

}  // namespace RegrasReceitaRetida
