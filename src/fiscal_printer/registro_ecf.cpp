#include "fiscal_printer/registro_ecf.h"

#include "fiscal_printer/dados/impfiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "shared/proceda.h"

void RegistrarImpressoraEcf(const QString& numeroFabricacao, const QString& contadorReducoes,
                            const QString& grandeTotal) {
  if (!FormProceda) return;
  const TIdentidadeEcf& id = IdentidadeEcf();
  TFormProceda& p = *FormProceda;
  try {
    TConsulta q(&p.VarnelLocal);
    q.SetSQL(QStringLiteral("select recno from configgrl limit 0,1"));
    q.Open();
    if (!q.Eof()) {
      TConsulta u(&p.VarnelLocal);
      u.SetSQL(QStringLiteral("update configgrl set IdentificacaoFiscal=:serie,mf_adicional=:mf,Modelo_Ecf=:modelo,"
                              "Tipo_Ecf=:tipo,Marca_Ecf=:marca,Numero_Usuario=:usuario where recno=:recno"));
      u.ParamByName(QStringLiteral("serie")) = id.NumeroSerieEcf;
      u.ParamByName(QStringLiteral("mf")) = id.MfAdicionalEcf;
      u.ParamByName(QStringLiteral("modelo")) = id.ModeloEcf;
      u.ParamByName(QStringLiteral("tipo")) = id.TipoEcf;
      u.ParamByName(QStringLiteral("marca")) = id.MarcaEcf;
      u.ParamByName(QStringLiteral("usuario")) = id.NumeroUsuarioEcf;
      u.ParamByName(QStringLiteral("recno")) = q.FieldByName(QStringLiteral("recno")).AsInteger();
      u.ExecSQL();
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Impressora Fiscal"), QStringLiteral("configgrl: ") + e.Mensagem);
  }
  try {
    TImpFiscal impressoras(p.VarnelRede);
    if (!impressoras.ExisteSerie(id.NumeroSerieEcf))
      InserirImpFiscal({p.EmpresaPadrao.Text, id.NumeroSerieEcf, numeroFabricacao, id.MfAdicionalEcf, id.ModeloEcf,
                        id.NumeroUsuarioEcf, contadorReducoes, grandeTotal});
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Impressora Fiscal"), QStringLiteral("impfiscal: ") + e.Mensagem);
  }
}

bool GravarSerieTermica(const QString& serie) {
  if (serie.trimmed().isEmpty()) return false;
  TIdentidadeEcf& id = IdentidadeEcf();
  id.NumeroSerieEcf = serie.left(30).trimmed();
  if (!FormProceda) return true;
  try {
    TConsulta u(&FormProceda->VarnelLocal);
    u.SetSQL(QStringLiteral("update configgrl set IdentificacaoFiscal=:serie limit 1"));
    u.ParamByName(QStringLiteral("serie")) = id.NumeroSerieEcf;
    u.ExecSQL();
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Impressora Fiscal"), QStringLiteral("configgrl: ") + e.Mensagem);
  }
  return true;
}
