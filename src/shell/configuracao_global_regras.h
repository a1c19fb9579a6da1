// The rules of the configuration window that need neither a window nor a
// database: page names from node captions, the checks of typed values, the
// scale parameter line, the currency of a country and the option trees.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The node captions of the navigation tree, in order.
const QStringList& NosConfiguracao();
// The page component name of a node caption: accents, blanks and commas
// removed, "Pg" in front ("Sped, Sintegra e DMS" gives "PgSpedSintegraeDMS");
// "Lume Negro" shares the register page "PgFrentedeCaixa".
QString PaginaDoNo(const QString& no);
// The caption of a node's page, the node's own unless the page says more
// ("Geral Rede" gives "Geral da Rede"; "Lume Negro" and "Frente de Caixa"
// "Frente de Caixa + Lume Negro").
QString LegendaDaPagina(const QString& no);

// A letter typed in the page list, and where it takes the user. The word
// typed before goes on with the letter when `continua` (it came soon after)
// and the two still begin a page's name, case and accents aside; otherwise
// the letter begins a word of its own. A word of one letter, or of that
// letter again and again, goes to the next page it begins after the
// current one; a longer word to the first page it begins from the current
// one on, round to the top. `palavra` becomes the word now; the answer is
// the page's place in `nos`, -1 when no page begins with the word (the list
// stays where it is). With "Geral Rede" current: "" and "G" give "Grade";
// "Ge" (continued) gives "Geral Rede"; "Gx" gives -1 with the word "x".
int PaginaPelaLetra(const QStringList& nos, int atual, QString& palavra, const QString& letra, bool continua);

// The restaurant default table as stored: its number with three digits
// ("7" gives "007"); a number 0 (or no number) is stored empty.
QString MesaPadraoGravada(const QString& digitado);
// The checks of typed values of the terminal row; an empty answer means
// accepted, otherwise the message text after the user's short name.
QString ErroDuracaoInatividade(const QString& digitado);
QString ErroMetodoAproximacao(const QString& digitado);
QString ErroTipoPrecoAplicar(const QString& digitado);
// The programmed backup time as stored: empty when the hour is 00.
QString BackupProgramadoGravado(const QString& digitado);
// "." typed in a rate becomes ",".
QString TaxaDigitada(const QString& digitado);

// The one line of the scale parameter file "Sclpars0.sys" for a port.
QString LinhaParametrosBalanca(int porta);
inline constexpr const char* kBalancaParametros = "Filizola BPS15";

// The currency symbol of a country ("BRASIL", "ANGOLA", "JAPÃO").
QString MoedaDoPais(const QString& pais);
// A price-tier name after a country change: a name holding the old symbol
// becomes the new symbol and the tier's suffix; any other is kept.
QString NomePrecoNoPais(const QString& nome, const QString& moedaAntiga, const QString& moedaNova,
                        const QString& sufixo);

// The history default of a financial sub-page before its row is posted:
// "PRINCIPAL" or "SECUNDARIO" when that button is selected, else as stored.
QString HistoricoDosBotoes(bool principal, bool secundario, const QString& atual);

// The check of the product used as service code of service e-invoices:
// empty when it may be used, else the message after the user's short name.
QString ErroCodigoServico(const QString& codigo, bool achado, const QString& codigoServico, const QString& tipo,
                          double iss);

// The 50 tables whose empty machine column takes the terminal's number.
const QStringList& TabelasMaquina();

// --- option trees -----------------------------------------------------------
// One node of an option tree built from the stored option lines.
struct NoOpcao {
  int Indice = 0;      // absolute index, in the order nodes are added
  int Pai = -1;        // index of the parent node (-1: a root)
  int Nivel = 1;       // 1 modules, 2 group, 3 description, 4 detail
  QString Texto;
  int Imagem = -1;     // 2 on, 1 off, -1 no state
};
struct ArvoreOpcoes {
  std::vector<NoOpcao> Nos;
  // Each stored line followed by the index of its state node in braces
  // (a line that cannot be switched is kept as it is).
  QStringList Linhas;
};
ArvoreOpcoes MontarArvoreOpcoes(const QStringList& linhasGravadas);
// The part of an option line between two marks ("" when missing).
QString ParteOpcao(const QString& linha, QChar inicio, QChar fim);
// Switches the option whose state node is `indice`: the stored lines with
// that line switched, or an empty list when the node switches nothing (a
// modules or group node, or an unknown index). `ligada` gets the new state.
QStringList TrocarOpcao(const ArvoreOpcoes& arvore, const QStringList& gravadas, int indice, bool* ligada);

// The lookup an edit's hint names for the check on leaving it:
// "(table)[column]{extra condition}/result column/".
struct ConsultaDaDica {
  QString Tabela, Coluna, Condicao, Retorno;
  bool Valida() const { return !Tabela.isEmpty() && !Coluna.isEmpty(); }
};
ConsultaDaDica LerDica(const QString& dica);
