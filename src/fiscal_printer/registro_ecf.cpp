/*
 * Writes the identity held in IdentidadeEcf to the terminal's configuration row and, on a full
 * registration, adds the printer to its register. Both ways of writing read the old identification
 * before replacing it, because the stock snapshot's digests can be checked only against the value
 * they were made with. Database errors are caught and logged here, so they do not reach the
 * driver.
 */
#include "fiscal_printer/registro_ecf.h"

#include "fiscal_printer/dados/impfiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "shared/integridade_fiscal.h"
#include "shared/proceda.h"

namespace {

// The day's stock snapshot is stamped with the terminal's fiscal
// identification: when the identification changes (a printer installed or
// replaced), each row that still verifies with the old one is stamped with
// the new one, in one statement; a row that does not verify (changed
// outside the program) keeps its stamp and stays shown as changed.
void recarimbarImagemEstoque(TFormProceda& p, const QString& antiga, const QString& nova) {
  if (antiga == nova || p.VersaoEspecial.Text != QLatin1String("PAF")) return;
  try {
    TConsulta q(&p.VarnelRede);
    // The new identification goes to %1, the digest written, and the old one to %2, the digest
    // tested. Swapped, the statement would look for rows already carrying the new stamp.
    q.SetSQL(QStringLiteral("update estimgpaf set md5=%1 where md5=%2")
                 .arg(ExpressaoDigesto(QStringLiteral("estimgpaf"), nova),
                      ExpressaoDigesto(QStringLiteral("estimgpaf"), antiga)));
    q.ExecSQL();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Imagem do Estoque"), e.Mensagem);
  }
}

QString identificacaoGravada(TFormProceda& p) {
  return p.ValorSqlSeguro(QStringLiteral("select IdentificacaoFiscal from configgrl limit 0,1"), &p.VarnelLocal);
}

}  // namespace

void RegistrarImpressoraEcf(const QString& numeroFabricacao, const QString& contadorReducoes,
                            const QString& grandeTotal) {
  if (!FormProceda) return;
  const TIdentidadeEcf& id = IdentidadeEcf();
  TFormProceda& p = *FormProceda;
  try {
    TConsulta q(&p.VarnelLocal);
    q.SetSQL(QStringLiteral("select recno,IdentificacaoFiscal from configgrl limit 0,1"));
    q.Open();
    if (!q.Eof()) {
      // Taken before the update below overwrites it; the restamp needs it afterwards.
      const QString antiga = q.FieldByName(QStringLiteral("IdentificacaoFiscal")).AsString();
      // A second query object, because q still has to supply recno for the binding.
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
      // Runs only after the update went through. If that throws, the snapshot keeps the stamps
      // that match the identification still stored.
      recarimbarImagemEstoque(p, antiga, id.NumeroSerieEcf);
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Impressora Fiscal"), QStringLiteral("configgrl: ") + e.Mensagem);
  }
  // A separate try block: a failure in configgrl must not keep the printer out of the register.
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
  // The cut comes before the trim, so leading spaces use up part of the 30 characters: two spaces
  // before a longer serial leave 28 of it.
  IdentidadeEcf().NumeroSerieEcf = serie.left(30).trimmed();
  GravarIdentificacaoFiscal();
  return true;
}

void GravarIdentificacaoFiscal() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  const QString serie = IdentidadeEcf().NumeroSerieEcf;
  try {
    // Has to precede the update, or old and new would be equal and the restamp would return at
    // once.
    const QString antiga = identificacaoGravada(p);
    TConsulta u(&p.VarnelLocal);
    u.SetSQL(QStringLiteral("update configgrl set IdentificacaoFiscal=:serie limit 1"));
    u.ParamByName(QStringLiteral("serie")) = serie;
    u.ExecSQL();
    recarimbarImagemEstoque(p, antiga, serie);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Impressora Fiscal"), QStringLiteral("configgrl: ") + e.Mensagem);
  }
}
