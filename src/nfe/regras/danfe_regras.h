// What the drawn DANFE prints, as values: every text of every box taken
// from the note and the printer's settings and formatted, the state of the
// key box (barcodes, status text, protocol), the invoice cells, the item
// rows and the additional information split between its box and the
// continuation band; and the Code 128 (character set C) symbols of the
// barcodes. The forms only place these values on the page.
//
// Numbers are written as on a Brazilian workstation: "," for decimals and
// "." between thousands; dates day/month/year.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "nfe/regras/nfe_codigos.h"

class TNFe;
struct TDadosContingencia;

// Where the receipt stub stands: top of the page (portrait) or left edge
// (landscape), or bottom / right edge.
enum class TPosCanhoto { pcCabecalho, pcRodape };
enum class TFonteDANFE { fdTimesNewRoman, fdCourierNew, fdArial };

// The settings a printer hands to the form for one note.
struct TOpcoesDanfe {
  QString Logo;
  QString MarcadAgua;
  int LarguraCodProd = 54;
  QString Email;
  bool ExibirResumoCanhoto = false;
  QString ExibirResumoCanhoto_Texto;
  QString Fax;
  int NumCopias = 1;
  QString Sistema;
  QString Site;
  QString Usuario;
  TPosCanhoto PosCanhoto = TPosCanhoto::pcCabecalho;
  bool FormularioContinuo = false;
  bool ExpandirLogoMarca = false;
  bool MostrarPreview = true;
  TFonteDANFE FonteDANFE = TFonteDANFE::fdTimesNewRoman;
  double MargemSuperior = 0.7, MargemInferior = 0.7, MargemEsquerda = 0.7, MargemDireita = 0.7;
  int CasasQCom = 4;
  int CasasVUnCom = 4;
  int ProdutosPorPagina = 0;
  QString Impressora;
  int TamanhoFonte_RazaoSocial = 8;
  bool ExibirEAN = false;
  QString ProtocoloNFe;
};

// The measures of a layout that decide texts: how many lines of additional
// information its box keeps, the wrap widths of the box and of the
// continuation, and the invoice cells per row.
struct TMedidasDanfe {
  int LinhasAdicionais;
  int LarguraAdicionais;
  int LarguraContinuacao;
  int DuplicatasPorLinha;
  bool Paisagem;
};
const TMedidasDanfe& MedidasRetrato();
const TMedidasDanfe& MedidasPaisagem();
// Duplicates the invoice grid holds at most.
constexpr int kMaximoDuplicatasDanfe = 120;

// --- formats ------------------------------------------------------------------

// The postal code left-padded to 8 digits, as 99999-999.
QString FormatarCEPDanfe(int cep);
// "(99) 9999-9999" from the digits (the first dropped when more than 10);
// an empty text stays empty.
QString FormatarFoneDanfe(const QString& fone);
// 14 characters in the CNPJ mask, 11 in the CPF mask, anything else as it is.
QString FormatarCnpjCpfDanfe(const QString& documento);
// A number grouped by thousands with exactly `casas` decimals.
QString FormatarValorDanfe(double valor, int casas);
// dd/mm/yyyy, and dd/mm/yyyy hh:mm:ss; empty for a date not set.
QString DataDanfe(const QDateTime& data);
QString DataHoraDanfe(const QDateTime& data);
// The note number as nine digits grouped by three ("000.000.123").
QString NumeroNotaDanfe(int nNF);

// Cuts a text into lines of at most `largura` characters: a ";" ends a line
// (and stays on it); otherwise a line ends after its last blank when more
// text follows. One leading blank of each line is dropped; empty lines are
// skipped. The whole text is always placed.
QStringList QuebrarLinhas(const QString& texto, int largura);

// The contingency data of a note.
TDadosContingencia DadosContingenciaDaNota(const TNFe& nfe);
// The 44 digits of the access key (the Id without "NFe").
QString ChaveDaNotaDanfe(const TNFe& nfe);

// --- the key box ----------------------------------------------------------------

struct TCaixaChaveDanfe {
  bool BarrasChave = true;
  // The status in large red letters over the barcode area (empty: none).
  QString TextoStatus;
  bool LegendaVisivel = true;
  QString Legenda = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
  bool ValorVisivel = true;
  QString Valor;
  // The lines of the national portal (empty: not printed).
  QStringList LinhasPortal;
  // The 36 digits of the contingency barcode (empty: not printed).
  QString BarrasContingencia;
  // The contingency warning band above the items (empty: not printed) and
  // its second line (entry time and reason).
  QString AvisoContingencia;
  QString AvisoContingenciaLinha2;
};
TCaixaChaveDanfe CaixaChaveDanfe(const TNFe& nfe, const QString& protocoloNFe, bool paisagem);

// --- the invoice -------------------------------------------------------------------

struct TFaturaDanfe {
  bool Impressa = false;
  // "PAGAMENTO A VISTA" / "PAGAMENTO A PRAZO" across the grid (empty when
  // the cells hold duplicates).
  QString Texto;
  // Number, due date and value of each duplicate printed.
  std::vector<std::array<QString, 3>> Duplicatas;
  int Linhas = 0;
};
TFaturaDanfe FaturaDanfe(const TNFe& nfe, const TMedidasDanfe& medidas);

// --- items -------------------------------------------------------------------------

struct TItemDanfe {
  QString Codigo, Ean, Descricao, Ncm, Cfop, Unidade, Qtde, Valor, ValorDesc, Total, Cst, Csosn, BIcms, AliqIcms,
      ValorIcms, AliqIpi, ValorIpi;
  // The item's additional text, one entry per ";"-separated piece.
  QStringList Observacoes;
};
std::vector<TItemDanfe> ItensDanfe(const TNFe& nfe, int casasQCom, int casasVUnCom, bool paisagem);

// --- the whole content ----------------------------------------------------------------

struct TConteudoDanfe {
  QString Chave;
  QString ChaveFormatada;
  // Receipt stub.
  QString TextoRecibo;
  QString ResumoCanhoto;
  // DANFE box.
  QString Numero;
  QString Serie;
  QString EntradaSaida;
  // Issuer box.
  QString EmitNome;
  QString EnderecoLinha1, EnderecoLinha2, Telefone;
  QStringList SiteEmail;
  TCaixaChaveDanfe Caixa;
  QString NatOp, IE, IEST, CNPJ;
  // Recipient.
  QString DestNome, DestCnpjCpf, DataEmissao, DestEndereco, DestBairro, DestCep, DataSaida, DestMunicipio, DestFone,
      DestUF, DestIE, HoraSaida;
  TFaturaDanfe Fatura;
  // Tax totals: caption and value, in the box order.
  std::vector<std::array<QString, 2>> Impostos;
  // Transport.
  QString ModFrete, TranspCnpjCpf, TranspNome, TranspIE, TranspEndereco, TranspMunicipio, TranspUF, Placa, PlacaUF;
  QString VolQtde, VolEspecie, VolMarca, VolNumeracao, VolPesoLiquido, VolPesoBruto;
  bool CSOSN = false;
  std::vector<TItemDanfe> Itens;
  // ISSQN (printed when the issuer has a municipal registration).
  bool ISSQN = false;
  QString InscricaoMunicipal, ValorServicos, BaseISSQN, ValorISSQN;
  // Additional information: the lines of the box and of the continuation
  // band, ";" removed.
  QStringList Adicionais;
  QStringList Continuacao;
  bool Homologacao = false;
  QString RodapeUsuario;
  QString RodapeSistema;
};
TConteudoDanfe MontarConteudoDanfe(const TNFe& nfe, const TOpcoesDanfe& opcoes, const TMedidasDanfe& medidas,
                                   const QDateTime& agora);

// The additional-information lines before distribution (wrapped at the box
// width), and their split between box and continuation.
QStringList InformacoesAdicionaisDanfe(const TNFe& nfe, const TMedidasDanfe& medidas);
void DistribuirAdicionaisDanfe(const QStringList& linhas, const TMedidasDanfe& medidas, QStringList& caixa,
                               QStringList& continuacao);

// --- Code 128, character set C -----------------------------------------------------

// The symbol values: start C (105), one per pair of digits, the modulus-103
// check and stop (106). Empty unless the text is an even number of digits.
std::vector<int> SimbolosCode128C(const QString& digitos);
// The bar and space widths (in modules) of a symbol value 0 to 106.
const char* PadraoCode128(int simbolo);
// The module widths of the whole barcode, bars and spaces alternating,
// starting with a bar (empty when the text cannot be encoded).
std::vector<int> ModulosCode128C(const QString& digitos);
