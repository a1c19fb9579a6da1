// What the DANFE printer of report projects hands to a project: the named
// data connections of one note (columns with their kinds and widths, and
// rows), the parameter "wISSQN" and the adjustments of the project's named
// components to the printer's settings. A project designed outside the
// program reads these by name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class TNFe;

enum class TTipoColunaProjeto { Texto, Memo, Numero, Inteiro, Imagem };

struct TColunaProjeto {
  QString Nome;
  TTipoColunaProjeto Tipo = TTipoColunaProjeto::Texto;
  int Largura = 0;
};

// One data connection: its columns and its rows (a value per column).
struct TConexaoProjeto {
  QString Nome;
  std::vector<TColunaProjeto> Colunas;
  std::vector<std::vector<QVariant>> Linhas;
  // The value of a column in a row (invalid when there is no such column).
  QVariant Valor(int linha, const QString& coluna) const;
};

// The printer's settings the connections and adjustments read.
struct TConfiguracaoProjetoDanfe {
  QString Logo;
  QString Sistema;
  QString Usuario;
  QString Fax;
  QString Site;
  QString Email;
  bool ImprimirDescPorc = false;
  bool ImprimirTotalLiquido = false;
  QString ProtocoloNFe;
  bool ExibirResumoCanhoto = false;
  QString ExibirResumoCanhoto_Texto;
  bool FormularioContinuo = false;
  bool ExpandirLogoMarca = false;
  int TamanhoFonte_DemaisCampos = 10;
  int ProdutosPorPagina = 0;
  bool ImprimirDetalhamentoEspecifico = true;
  bool NFeCancelada = false;
  int CasasQCom = 2;
  int CasasVUnCom = 2;
  QString MascaraQCom;
  QString MascaraVUnCom;
  double MargemInferior = 0.8;
  double MargemSuperior = 0.8;
  int EspessuraBorda = 1;
  int TamanhoFonte_RazaoSocial = 12;
  int TamanhoFonte_ANTT = 10;
  // Lines a text takes in the additional-data box (452 pixels of "Times
  // New Roman" at 8 pixels); given by the caller, which can measure.
  std::function<int(const QString&)> LinhasOBS;
};

// The text stood in "Sistema" when the setting is empty.
extern const char* const kSistemaDanfePadrao;

// Municipality names as the project prints them: accents folded to the
// capital letter, other characters above 127 as blanks, letters, digits,
// blank and "-" kept (letters in capitals), everything else left out.
QString NormalizarTextoProjeto(const QString& texto);
// The display mask of a number of decimal places: "#0" for none, else
// "#," + one "#" per place + "0." + one "0" per place.
QString MascaraCasasProjeto(int casas);
// "S" when the note has any ISSQN total, "N" otherwise.
QString ParametroISSQNProjeto(const TNFe& nfe);

// The connections of the note, by name, in the order the project's data
// module declares them. A DPEC note without a protocol text raises
// EVnlNFeException ("Protocolo de Registro no DPEC não informado.").
std::vector<TConexaoProjeto> ConexoesProjetoDanfe(const TNFe& nfe, const TConfiguracaoProjetoDanfe& c);
const TConexaoProjeto* ProcurarConexaoProjeto(const std::vector<TConexaoProjeto>& conexoes, const QString& nome);

// One change to a named component of the project.
struct TAjusteProjeto {
  QString Pagina;
  QString Componente;
  // "Texto", "AlturaFonte", "Descer", "Ocultar" (moved 30 units to the
  // right), "Cor", "EspessuraLinha", "FormatoExibicao", "Topo", "Largura",
  // "Altura", "MargemInferior" and "MargemSuperior" (the project moves the
  // named components by its own geometry to the margin, in inches).
  QString Propriedade;
  QVariant Valor;
};
std::vector<TAjusteProjeto> AjustesProjetoDanfe(const TNFe& nfe, const TConfiguracaoProjetoDanfe& c);
