// The entries of the SPED and Sintegra files module the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaArquivosFiscais =
    std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloArquivosFiscais(const DefinirEntradaArquivosFiscais& definir);
