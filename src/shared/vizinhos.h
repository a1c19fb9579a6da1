// Windows and services of other subsystems that the hub calls. The shell and
// the other subsystems put their real entries here when they start; until
// then the stand-ins below answer.
#pragma once

#include <QString>
#include <functional>

struct ServicosVizinhos {
  // The data-location window (`TConfiguracaoMySql.ConfigMySql`): position
  // (unused) and mode ("CRIACAO", "EDICAO" or other).
  std::function<void(int posicao, const QString& modo)> ConfigMySql;
};

// The one set of entries of the running program.
ServicosVizinhos& Vizinhos();

// This machine's host name and address, as the data-location window finds them.
QString NomeDestaMaquina();
QString EnderecoDestaMaquina();
