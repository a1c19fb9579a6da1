// Rules of the workshop's service-order screen and its vehicle register that
// depend on values only: the print kinds offered, the plate's refused
// characters, the screen's buttons by the document's kind and the user's
// rights, the numbers a new document takes and the messages the screen
// names a plate with. Plain functions; nothing here raises.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace RegrasTelaOs {

// The workshop print kinds the program knows (the hub's default list):
// "Serviço Aberto", "Ordem de Serviço ( Bobina )", ...
const QStringList& ImpressoesOficina();

// The two print lists of the print panel. `configurado` is the text of
// `configoficina.TipoImpressaoOficina` (one kind a line; empty: the default
// list); a line holding "Bobina" goes trimmed to the roll list, any other
// non-blank line trimmed to the main list. In the PAF edition the main list
// is "Modelo único PAF" and the roll list the three PAF tickets, whatever
// was configured. `extras` (the active kinds of `impressaotipo`) end the
// main list in every edition.
struct ListasImpressao {
  QStringList Principal, Bobina;
};
ListasImpressao ListasDeImpressao(const QString& configurado, bool paf, const QStringList& extras);

// A character the plate refuses unless special characters are allowed:
// . , < > : / - = _ # $ % & * ( ) [ ] { } and the blank.
bool CaractereEspecialPlaca(QChar c);

// Km is shown for the workshop kinds "VEICULO" and "MOTO" only.
bool KmVisivel(const QString& tipoOficina);

// The buttons a loaded document gets by its kind ("3" a quote, anything
// else a service order) and the rights (`direito(name)`).
struct EstadoTela {
  bool Conclusao = false, Incluir = false, Pagar = false, Converter = false, Imprimir = false;
  bool Historico = false, HistoricoMuda = false;  // a quote leaves the history button as it was
};
EstadoTela EstadoDoDocumento(const QString& tipo, const std::function<bool(const QString&)>& direito);

// The counters a new document draws, DAV first: (column of `os`, counter
// kind, table given to the counter). A service order: "numeropaf" from
// "DAV" (no table) and "numero" from "OS"; a quote: "numero" from "OR",
// with "numeropaf" from "DAV" (table "os") in the PAF edition only.
struct NumeroDocumento {
  QString Coluna, Tipo, Tabela;
};
std::vector<NumeroDocumento> NumerosDoDocumento(const QString& tipo, bool paf);

// "[Placa=ABC1234]" as the messages name a plate.
QString PlacaNomeada(const QString& legenda, const QString& placa);
// The refusal of a plate that has a document without conclusion.
QString MensagemPlacaAberta(const QString& usuario, const QString& legenda, const QString& placa,
                            const QString& numero);

// The right to delete a document of the kind without a release
// ("oficinaordemservicoexcluir" for "0", "oficinaorcamentoexcluir" for any
// other) and the right the release asks for.
QString DireitoExcluir(const QString& tipo);
QString DireitoLiberarExclusao(const QString& tipo);

// The four price tiers of a line: the text the price panel shows for a
// tier that is on ("1 - Venda = 1.250,00"); empty when it is off.
QString LegendaDoPreco(int tecla, bool visivel, const QString& nome, double preco);

}  // namespace RegrasTelaOs
