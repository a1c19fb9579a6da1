#include "schema/movitot_detalhe.h"

#include "platform/banco.h"
#include "shared/proceda.h"

void MoviTotScroll(TConsulta& moviTot, TConsulta& moviment) {
  if (!moviTot.Active() || moviTot.Eof()) return;
  TConexao* tmp = &FormProceda->Tmp;
  moviment.Close();
  moviment.Connection = tmp;
  // The description is bound: a quote in it neither breaks nor widens the detail.
  moviment.SetSQL(QStringLiteral("select * from moviment where Descricao=:descricao order by Grupo"));
  moviment.ParamByName(QStringLiteral("descricao")) = moviTot.FieldByName(QStringLiteral("descricao")).AsString();
  try {
    moviment.Open();
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Erro"), moviment.TextoFinal() + QStringLiteral("\r\n") + e.Mensagem);
  }
}
