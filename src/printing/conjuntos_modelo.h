// The queries of one report-template run, handed to the template under the
// data set names it binds (`ConjuntosModeloRelatorio`) and taken back when
// the run's scope ends.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class TConexao;
class TConsulta;
class TDadosRelatorio;

class TConjuntosModelo {
public:
  explicit TConjuntosModelo(TConexao& rede) : m_rede(rede) {}
  ~TConjuntosModelo();
  TConjuntosModelo(const TConjuntosModelo&) = delete;
  TConjuntosModelo& operator=(const TConjuntosModelo&) = delete;
  // Opens the statement and hands its rows over as `nome`; a failing
  // statement is told and hands nothing.
  void Abrir(const QString& nome, const QString& sql);
  void Entregar(const QString& nome, std::unique_ptr<TDadosRelatorio> dados);

private:
  TConexao& m_rede;
  std::vector<std::unique_ptr<TConsulta>> m_consultas;
  std::vector<std::unique_ptr<TDadosRelatorio>> m_dados;
};
