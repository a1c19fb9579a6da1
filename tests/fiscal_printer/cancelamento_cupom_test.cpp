// The fiscal function keys: the button of each key, and the keys that the
// panel's own buttons answer.
#include <gtest/gtest.h>

#include "fiscal_printer/gr_imp_fiscal.h"

namespace {

TEST(TeclasFiscais, BotaoDeCadaTecla) {
  const struct {
    int tecla;
    const char* botao;
  } casos[] = {{Qt::Key_F3, "CancelaFiscal"},       {Qt::Key_F4, "CancelaCupomAberto"},
               {Qt::Key_F5, "BotaoLeituraX"},       {Qt::Key_F6, "LeituraZ"},
               {Qt::Key_F7, "SangriaImp"},          {Qt::Key_F8, "AbrirGaveta"},
               {Qt::Key_F9, "AbrirDiaFiscal"},      {Qt::Key_F10, "ImprimeMemoriaFiscal"},
               {Qt::Key_F11, "AutenticaDocumento"}, {Qt::Key_F12, "AdministraTEF"},
               {Qt::Key_Escape, "SaidaCupom"},      {Qt::Key_F2, ""}};
  for (const auto& c : casos) EXPECT_EQ(TGrImpFiscal::BotaoDaTecla(c.tecla), QLatin1String(c.botao)) << c.tecla;
}

TEST(TeclasFiscais, PainelRespondeAsSuasTeclas) {
  TGrImpFiscal camada;
  QStringList pressionados;
  bool cupomVisivel = false, fechado = false;
  camada.Painel.Habilitado = [](const QString& botao) { return botao != QLatin1String("AbrirGaveta"); };
  camada.Painel.Pressionar = [&](const QString& botao) { pressionados << botao; };
  camada.Painel.CupomVisivel = [&] { return cupomVisivel; };
  camada.Painel.Fechar = [&] { fechado = true; };
  for (int tecla : {Qt::Key_F5, Qt::Key_F8, Qt::Key_F11, Qt::Key_F12}) EXPECT_TRUE(camada.KeyDown(tecla));
  EXPECT_FALSE(camada.KeyDown(Qt::Key_A));
  EXPECT_EQ(pressionados, QStringList({"BotaoLeituraX", "AutenticaDocumento", "AdministraTEF"}));
  // Esc closes the panel only while its coupon panel shows.
  camada.KeyDown(Qt::Key_Escape);
  EXPECT_FALSE(fechado);
  cupomVisivel = true;
  camada.KeyDown(Qt::Key_Escape);
  EXPECT_TRUE(fechado);
}

}  // namespace
