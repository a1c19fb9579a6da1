// The session variables: a hidden form whose values every module reads and
// writes through the global instance `Variaveis`: the active module and the
// module name, the colour scheme every window paints itself with, the
// terminal's replication settings, hand-over values of the NF-e and document
// screens, the company chosen for a printed heading and the login's user
// lists.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "platform/banco.h"

// A shared text that runs a handler when it changes (writing the same text
// again is no change).
class TTextoVigiado : public QString {
public:
  TTextoVigiado() = default;
  TTextoVigiado(const TTextoVigiado&) = delete;
  TTextoVigiado& operator=(const TTextoVigiado& outro) { return *this = static_cast<const QString&>(outro); }
  TTextoVigiado& operator=(const QString& texto);
  void AoMudar(std::function<void()> handler) { m_aoMudar = std::move(handler); }

private:
  std::function<void()> m_aoMudar;
};

// A panel used only for its colours.
struct TPainelCor {
  QColor Color;
  QColor FontColor;
};

// A colour written as 0x00BBGGRR (blue in the high byte).
QColor CorBgr(unsigned valor);

class TVariaveis : public QWidget {
  Q_OBJECT
public:
  explicit TVariaveis(QWidget* parent = nullptr);

  // The active-module text; a change applies its colour scheme.
  TTextoVigiado SistemaAtivo;
  // The module name ("VARNEL FISCAL" once the program has started).
  QString NomeModulo = QStringLiteral("ESTOQUE");

  // The colour scheme: the solid colour of headers, buttons and grids with
  // its text colour, the text colour over the gradient, and the gradient
  // picture windows copy into their headers.
  TPainelCor CorSolida{CorBgr(0x575757), CorBgr(0xFFFFFF)};
  TPainelCor CorLetraDegradee{CorBgr(0x575757), CorBgr(0xFFFFFF)};
  QPixmap DegradeePadrao;
  // The fixed pictures the scheme chooses from.
  QPixmap DegradeeAzul, DegradeeVermelho, DegradeeVerde, DegradeeAmarelo, DegradeeLaranja, DegradeeLilaz,
      DegradeeMarrom, TexturaProducao, Titanio, Madeira;
  // Fixed colour of the register-table editor's detail grid.
  TPainelCor AzulChumbo{CorBgr(0xA85400), CorBgr(0xFFFFFF)};

  // The remote server of the statement replication.
  TTextoVigiado ReplicacaoDataBaseRemota, ReplicacaoHostName, ReplicacaoUser, ReplicacaPassword;

  // Date of the latest sale (terminal configuration).
  QString UltimaDataVenda;
  // Number of the document the last conversion produced.
  QString NumeroMovimentoConvertido;
  // NF-e hand-over: accumulated error text, number of the NF-e just
  // authorised, "S" for a duplicate, "S" once a supplier XML was captured.
  QString NfeErroZ;
  TTextoVigiado NumeroDanfeZ, NfeDuplicidadeZ, CapturouXml;

  // The company chosen for a printed heading.
  TTextoVigiado EmpresaCnpj, EmpresaInscricaoEstadual, EmpresaRazaoSocial, EmpresaFantasia, EmpresaEndereco,
      EmpresaNumero, EmpresaBairro, EmpresaCep, EmpresaTelefone;
  QPixmap EmpresaLogomarca;

  // The login's user lists: all users with sector headers, the active ones,
  // every user; and the logged user's 32x32 photo.
  QStringList LbxUsuarios, LbxUsuariosAtivos, LbxUsuariosTotal;
  QPixmap Eu32;
  TConsulta Vendedor{nullptr, QStringLiteral("Vendedor")};

  // The colour scheme rule of the active module (also run by a change of the
  // replication, NF-e and company texts).
  void SistemaAtivoChange();
  // Rebuilds the three user lists and the logged user's photo.
  void MontaUsuarios();
};

extern TVariaveis* Variaveis;

// Makes the hub's pop-ups paint with the session's colour scheme.
void RegistrarVariaveis();
