// The taxpayer and block 0 of the test files, and the reading of a written
// file, shared by the SPED tests.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "fiscal_files/sped/vnl_sped_fiscal.h"

QByteArray LerArquivoSped(const QString& caminho);
// The lines of a written file, without their CR LF.
QStringList LinhasSped(const QString& caminho);
// The taxpayer of the test files, a shop in São Paulo, for the month that
// starts at `inicio`.
void PreencherEntidade(TVnlSPEDFiscal& s, const QDate& inicio);
// Block 0 with 0005, 0100, two 0150 ("F1" and "C2"), one 0190 and three 0200.
void PreencherBloco0(TVnlSPEDFiscal& s);

// A component writing "SpedFiscal.txt" into a folder of its own, its
// validation messages collected.
class ArquivoSpedTeste : public ::testing::Test {
protected:
  QTemporaryDir pasta;
  TVnlSPEDFiscal sped;
  QStringList erros;

  void SetUp() override {
    sped.SetPath(pasta.path());
    sped.SetArquivo(QStringLiteral("SpedFiscal.txt"));
    sped.SetOnError([this](const QString& m) { erros << m; });
  }
  QString Caminho() const { return pasta.filePath(QStringLiteral("SpedFiscal.txt")); }
};
