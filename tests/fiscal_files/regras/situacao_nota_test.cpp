// Where a note goes in the fiscal files by the authority's answers.
#include <gtest/gtest.h>

#include "fiscal_files/regras/situacao_nota.h"

namespace {

TEST(SituacaoNotaArquivo, PelasRespostasDaSefaz) {
  using S = SituacaoNotaArquivo;
  const struct {
    QStringList autorizacoes;
    S esperada;
  } casos[] = {
      {{}, S::Regular},  // a note on paper
      {{"Autorizado"}, S::Regular},
      {{"Pendente Autorização", "Autorizado"}, S::Regular},
      {{"DPEC"}, S::Regular},
      {{"FSDA"}, S::Regular},
      {{"Cancelada"}, S::Cancelada},
      {{"Autorizado", "Cancelada"}, S::Cancelada},
      {{"Pendente Autorização"}, S::Fora},
      {{""}, S::Fora},
      {{"Denegada"}, S::Fora},
      {{"Inutilizada"}, S::Fora},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.autorizacoes.join('|').toStdString());
    EXPECT_EQ(SituacaoNotaNosArquivos(c.autorizacoes), c.esperada);
  }
}

}  // namespace
