// The mailing labels' reads and writes: the workstation's label settings
// (local database) and the label rows of the scratch table `etiqueta`
// (emptied and filled as one write). Failures throw `ErroBanco`.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "printing/regras/mala_direta_regras.h"

class TConexao;

class TMalaDiretaDados {
public:
  TMalaDiretaDados(TConexao& tmp, TConexao& local) : m_tmp(tmp), m_local(local) {}
  RegrasMalaDireta::TConfigMalaDireta LerConfig();
  // Empties `etiqueta` and writes the rows in their order, in one load;
  // a failed write leaves the table empty (`ReescreverTrabalho`).
  void Gravar(const std::vector<std::array<QString, RegrasMalaDireta::kMaximoColunas>>& linhas);

private:
  TConexao& m_tmp;
  TConexao& m_local;
};
