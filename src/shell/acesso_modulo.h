// Opening a document by the code another module keeps of it: a document
// number ("VN-00000123/12", optionally with its instalment "-F03") or a
// tagged record reference ("FIN=[77]") becomes a pop-up menu of the modules
// that hold the record; the chosen entry opens it there.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/banco.h"

// One module offered for the code.
struct EntradaAcesso {
  QString Rotulo;  // the menu caption
  QString Modulo;  // the module of its picture
  qint64 Recno = 0;
  QString Dica;    // what the open-document routine receives as the label
};

// The document kinds of the movement table.
inline constexpr const char* kTiposMovimento = "VN-PP-CP-DF-VC-DV-FR-TR-CC-PF-EI-PE-PD-SI-";
// The module name of the ERP edition (offers the window-film service entry).
inline constexpr const char* kModuloErp = "KELVAR";

// The lookups the menu needs, on the network database; 0 when not found
// (a failing lookup counts as not found).
class TLocalizadorDocumento {
public:
  explicit TLocalizadorDocumento(TConexao& conexao) : m_conexao(conexao) {}
  qint64 PorNumero(const QString& tabela, const QString& numero);
  // With an empty company, by the number alone.
  qint64 PorNumeroEmpresa(const QString& tabela, const QString& numero, const QString& empresa);
  qint64 PorRecno(const QString& tabela, qint64 recno);

private:
  qint64 primeiro(TConsulta& q);
  TConexao& m_conexao;
};

// The code as the menu works with it: cut before its instalment suffix
// ("-F") unless it is a tagged reference.
QString CodigoSemParcela(const QString& codigo);
// The entries offered for a code, in menu order.
std::vector<EntradaAcesso> ModulosDoDocumento(const QString& codigo, const QString& empresa,
                                              const QString& nomeModulo, TLocalizadorDocumento& localizar);

class TVrAcessoModulo : public QWidget {
  Q_OBJECT
public:
  explicit TVrAcessoModulo(QWidget* parent = nullptr);

  QMenu* ModuloVinculado;

  // Builds the menu for the code and pops it up at (x, y), or tells that
  // nothing was found; the form then closes itself.
  void VerificarModulos(const QString& codigo, const QString& empresa, int x, int y, QWidget* chamador);
  void EntrarModulo(QAction* entrada);

private:
  QPointer<QWidget> m_chamador;
};

extern QPointer<TVrAcessoModulo> VrAcessoModulo;
