// The rules of the configuration window's page editors that need neither a
// window nor a database: the printing and conversion catalogues of the
// movement documents and the ticks of one movement kind, the workshop
// layouts and kinds, the scale and barcode-reader serial choices, the
// text-import layout lines, the counters of the counter page, the
// replication address defaults and the checks of the extra printing rows.
#pragma once

#include "pos/regras/leitor_caixa.h"
#include "printing/regras/modelos_impressao.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// --- printing and conversion kinds -------------------------------------------
// Every printed layout of the movement documents, "[kind] layout", sorted
// (178 entries): the printing module's catalogue.
inline const QStringList& CatalogoImpressao() { return ModelosImpressao::Catalogo(); }
// Every conversion between movement kinds, "[kind] source -> target" (20).
const QStringList& CatalogoConversao();
// The movement kinds the page lists (20).
const QStringList& TiposMovimentacao();

// One entry of a kind's check list: the text after "] " and whether it is ticked.
struct ItemTipo {
  QString Texto;
  bool Marcado = false;
};
// The entries of a kind from a catalogue: ticked when the stored text is
// empty, or when the stored lines hold the whole entry (trimmed, capitals).
std::vector<ItemTipo> ItensDoTipo(const QStringList& catalogo, const QString& tipo, const QString& gravado,
                                  const QStringList& gravadas);
// The stored lines after a tick: every line of the kind replaced by the
// kind's ticked entries.
QStringList TrocarItensDoTipo(const QStringList& gravadas, const QString& tipo, const QStringList& marcados);

// --- workshop --------------------------------------------------------------------
// The 26 service-order layouts of the workshop page.
const QStringList& ImpressoesOficina();
struct TipoOficina {
  QString Botao, Codigo, Figura;  // caption, stored code, picture file in bmp/
};
const std::vector<TipoOficina>& TiposOficina();

// --- scale -----------------------------------------------------------------------
struct EscolhasBalanca {
  bool Muda = false;           // false: the lists stay as they are
  bool MostrarStopBits = true;
  QStringList Baud, DataBits, StopBits, Parity;
};
EscolhasBalanca EscolhasDaBalanca(const QString& modelo);
// The defaults of "Restaurar Padrão": (column, value) pairs; none for other models.
std::vector<std::pair<QString, QString>> PadroesBalanca(const QString& modelo);
const QStringList& ModelosBalanca();

// --- barcode reader test port: the reader's rules of the register
// (pos/regras/leitor_caixa.h).

// --- text-import layouts -------------------------------------------------------------
// "(" column ")" + blanks + "[Ini=ppp Fim=lll]" with "[" at character 28.
QString EntradaLayout(const QString& coluna, int posicao, int comprimento);
// The column, position and length of an entry (false when it has no "[").
bool LerEntradaLayout(const QString& entrada, QString* coluna, int* posicao, int* comprimento);
// The entries shown for a table's columns (recno left out) from a stored
// layout, and the discard text of its "descartar[...]" line.
std::vector<ItemTipo> EntradasDoLayout(const QStringList& colunas, const QString& layout, QString* descartar);
// The layout text: the discard line when there is one, then the ticked entries.
QString MontarLayout(const QString& descartar, const std::vector<ItemTipo>& entradas);
// Refusal of a typed position or length (empty: accepted).
QString ErroPosicaoLayout(qint64 posicao);
QString ErroComprimentoLayout(qint64 comprimento);
struct AlvoImportacao {
  QString Nome, Tabela, Coluna;
};
const std::vector<AlvoImportacao>& AlvosImportacao();

// --- counters -------------------------------------------------------------------------
struct ContadorPagina {
  QString Rotulo, Coluna;
  bool SoLeitura = false;
};
const std::vector<ContadorPagina>& ContadoresPagina();

// --- replication address ---------------------------------------------------------------
// The database proposed for a new row: the program folder's name (its last
// name, without separators), at most 30 characters.
QString BancoPadraoReplicacao(const QString& diretorio);

// --- extra printing kinds ----------------------------------------------------------------
const QStringList& ModulosImpressaoExtra();
// A typed module is accepted when its capitals are contained in the pick list's.
bool ModuloImpressaoExtraAceito(const QString& texto);
// The refusal of a row before it is posted (empty: accepted).
QString ErroLinhaImpressaoExtra(const QString& modulo, const QString& titulo, const QString& nome,
                                const QString& ativo);

// --- NF-e activities ----------------------------------------------------------------------
// True when the text occurs anywhere in the list's whole text.
bool AtividadeJaListada(const QStringList& lista, const QString& texto);

// --- contract models ----------------------------------------------------------------------
// The header band a contract model prints: model 1 shows header 2 when its
// header kind is "2", else header 1; models 2 and 3 show header 3.
int CabecalhoContrato(int modelo, const QString& tipoCabecalho);
