// The collection data module (`TCobrancaArquivos`, global
// `CobrancaArquivos`): the listed overdue titles with their late days and
// corrected amounts, the customer block and contact log of the current
// title, and the rules that belong to the data: the refusal to add or delete
// titles here, the checks of a contact before it is stored, and the archive
// of the contacts of titles no longer open. It needs no window; refusals go
// through the system's message box and leave the field to select in
// `CampoSelecionado`.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "finance/dados/cobranca_dados.h"
#include "finance/regras/titulo.h"

struct TLinhaCobranca {
  TTitulo Titulo;
  RegrasTitulo::TAtraso Atraso;  // `diasatraso` and `corrigido`
};

// The customer block beside the grids.
struct TBlocoCliente {
  QString Telefones, NomeVendedor, TelefoneVendedor, ObsCliente;
};

class TCobrancaArquivos {
public:
  TCobrancaArquivos();

  std::vector<TLinhaCobranca> RecPag;  // the listing
  int Atual = -1;                      // the current title
  std::vector<TOcorrencia> Ocorreu;    // the current customer's contacts
  int OcorrenciaAtual = -1;
  bool OcorrenciaEditando = false;     // the current contact has unsaved changes
  bool OcorrenciaNova = false;         // ... and is being added
  TBlocoCliente Bloco;
  // Left for the screen: status panels and the column a refusal selected.
  QString Status0, Status3, CampoSelecionado;
  // While the hub's progress panel is shown, moves of the listing do not
  // refresh the customer block.
  bool Progresso = false;

  const TTitulo* Titulo() const;
  TOcorrencia* Ocorrencia();

  // --- the listing ----------------------------------------------------------
  // Reads the listing of a selection in an order, with the late charges of
  // each title (company rates from the network configuration).
  void AbrirRecPag(const RegrasCobranca::TSelecao& s, const QString& ordem, const QDate& hoje);
  // Moves to a listed title (refreshing the customer block and contacts).
  void Posicionar(int linha);
  bool RecPagBeforeInsert();
  bool RecPagBeforeDelete();
  // Customer block and contact log of the current title.
  void Scroll();
  // The history typed for the current title ("Obs. Finan."): stored at
  // once; false (told) when the title is no longer open or the write failed.
  bool GravarHistorico(const QString& texto);

  // --- contacts ----------------------------------------------------------------
  // Appends a contact on the current title; false when there is no title.
  bool IncluirOcorrencia();
  void OcorreuAfterInsert();
  // A value typed into a column of the current contact (field name); false
  // when the column is read-only.
  bool DefinirOcorrencia(const QString& campo, const QString& texto);
  // Checks and stores the current contact; false (told) when refused or
  // when the write failed.
  bool GravarOcorrencia();
  bool OcorreuBeforePost();
  void CancelarOcorrencia();
  bool ExcluirOcorrencia();

  // --- archive -------------------------------------------------------------------
  // The contacts of titles no longer open go to `ocorreuhst`; the number
  // moved (0 when it failed: told).
  int Translacao();

  TCobrancaDados Dados();
  // Today and now as the hub shows them.
  static QDate Hoje();
  static QDateTime Agora();

private:
  void recusar(const QString& texto, const QString& campo = QString());
};

extern TCobrancaArquivos* CobrancaArquivos;
