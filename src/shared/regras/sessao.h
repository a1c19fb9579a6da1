// Who is working: the logged user as one value, filled by the login, and the
// rules that depend on the user, which take the session as an argument
// instead of reading the hub.
#pragma once

#include <QString>
#include <QStringList>

struct TSessao {
  // The user's login name and record number (`vendedor.Apelido`, `recno`).
  QString ApelidoUsuario;
  QString IdUsuario;
  // The user's kind: "SUPERVISOR", "NORMAL" or "MODELO".
  QString TipoUsuario;
  // The company the session works for.
  QString EmpresaPadrao;
  // The keys of the user's rights that are on, sorted and in lower case.
  QStringList ListaDireitos;
  // The user's own maximum discount in percent (0: none of his own).
  double DescontoPercentualUsuario = 0;

  // The supervisor flag: the user's kind is "SUPERVISOR".
  bool Supervisor() const;
  // True when the user holds the right (key compared without case).
  bool TemDireito(const QString& chave) const;
};

// The discount limit in force for the session: the user's own when
// positive, else the company's (`limiteEmpresa`); 0 means no limit.
double LimiteDesconto(const TSessao& sessao, double limiteEmpresa);
// Whether the session may give a discount of `percentual`: always when no
// limit is in force, else up to the limit.
bool PodeDarDesconto(const TSessao& sessao, double percentual, double limiteEmpresa = 0);
