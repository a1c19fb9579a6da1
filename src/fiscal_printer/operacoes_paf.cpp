// The per-brand slots of the PAF-ECF fiscal menu and the print of the
// support memo as a management report.
#include "fiscal_printer/operacoes_paf.h"

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/emulador/dll32phi.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/menu_paf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

TRespostaEcf semFuncaoPaf() {
  TRespostaEcf r;
  r.Resultado = TResultadoEcf::NaoSuportado;
  return r;
}

TRespostaEcf respostaPaf(bool ok, int codigo = 0) {
  TRespostaEcf r;
  r.Resultado = ok ? TResultadoEcf::Ok : TResultadoEcf::Recusado;
  r.Codigo = codigo;
  return r;
}

// The configured printer's driver as a brand's class (null: another one).
template <class D>
D* driverPaf() {
  return GrImpFiscal ? GrImpFiscal->DriverDe<D>() : nullptr;
}

// A slot over the driver of a class: no such driver, no function.
template <class D>
std::function<TRespostaEcf()> leituraPaf(std::function<TRespostaEcf(D&)> f) {
  return [f] {
    D* d = driverPaf<D>();
    return d ? f(*d) : semFuncaoPaf();
  };
}

template <class D>
std::function<TRespostaEcf(const QStringList&)> relatorioPaf(std::function<TRespostaEcf(D&, const QStringList&)> f) {
  return [f](const QStringList& linhas) {
    D* d = driverPaf<D>();
    return d ? f(*d, linhas) : semFuncaoPaf();
  };
}

TOperacoesPaf operacoesPafIniciais() {
  TOperacoesPaf o;
  o.LeituraX[QStringLiteral("Mp20")] = leituraPaf<TYancoImp>([](TYancoImp& y) { return y.LeituraX(); });
  o.LeituraX[QStringLiteral("Yanco")] = o.LeituraX[QStringLiteral("Mp20")];
  // The Urano 1EFC and Schalter libraries are called directly, whatever
  // driver the layer holds; their codes are kept in `RetornoEcf`.
  o.LeituraX[QStringLiteral("Urano1Efc")] = [] {
    RetornoEcf = Relatorio_XZ("0");
    return respostaPaf(RetornoEcf == Urano1EfcSucesso, RetornoEcf);
  };
  o.LeituraX[QStringLiteral("Schalter")] = [] {
    RetornoEcf = ecfLeituraX("");
    return respostaPaf(RetornoEcf == 0, RetornoEcf);
  };
  o.LeituraX[QStringLiteral("UranoFit")] =
      leituraPaf<TUranoTermicaImp>([](TUranoTermicaImp& u) { return respostaPaf(u.LeituraXUrano()); });
  o.LeituraX[QStringLiteral("Elgin")] =
      leituraPaf<TElginImp>([](TElginImp& e) { return respostaPaf(e.LeituraXElgin()); });
  o.LeituraX[QStringLiteral("ElginFit")] =
      leituraPaf<TElginTermicaImp>([](TElginTermicaImp& e) { return respostaPaf(e.LeituraXElgin()); });
  o.LeituraX[QStringLiteral("Daruma")] = leituraPaf<TDarumaImp>([](TDarumaImp& d) {
    const TRespostaEcf r = d.LeituraX();
    d.RetornoDaruma(r.Codigo);
    return r;
  });
  o.LeituraX[QStringLiteral("Sweda")] = leituraPaf<TSwedaImp>([](TSwedaImp& s) {
    s.SwedaLeituraX();
    return respostaPaf(true);
  });
  o.LeituraX[QStringLiteral("Epson")] =
      leituraPaf<TEpsonTermicaImp>([](TEpsonTermicaImp& e) { return respostaPaf(e.LeituraXEpson()); });

  o.RelatorioGerencial[QStringLiteral("Daruma")] =
      relatorioPaf<TDarumaImp>([](TDarumaImp& d, const QStringList& l) { return respostaPaf(d.RelatorioCompleto(l) == 1); });
  o.RelatorioGerencial[QStringLiteral("Yanco")] = relatorioPaf<TYancoImp>([](TYancoImp& y, const QStringList& l) {
    y.RelatorioCompleto(l);
    return respostaPaf(true);
  });
  o.RelatorioGerencial[QStringLiteral("Sweda")] = relatorioPaf<TSwedaImp>([](TSwedaImp& s, const QStringList& l) {
    s.SwedaRelatorioCompleto(l);
    return respostaPaf(true);
  });
  o.RelatorioGerencial[QStringLiteral("Epson")] =
      relatorioPaf<TEpsonTermicaImp>([](TEpsonTermicaImp& e, const QStringList& l) {
        bool ok = e.AbreRelatorioGerencial(QStringLiteral("01"));
        for (const QString& linha : l) ok = e.ImprimeLinhaNaoFiscal(linha) && ok;
        return respostaPaf(e.FechaRelatorioGerencial() && ok);
      });
  o.RelatorioGerencial[QStringLiteral("ElginFit")] =
      relatorioPaf<TElginTermicaImp>([](TElginTermicaImp& e, const QStringList& l) {
        if (!GrImpFiscal->InicializaPorta(QStringLiteral("Relatorio Gerencial"))) {
          MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"),
                          QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
          return respostaPaf(false);
        }
        bool ok = e.AbreRelatorioGerencial(QStringLiteral("01"));
        for (const QString& linha : l) ok = e.ImprimirGerencial(linha).Ok() && ok;
        return respostaPaf(e.FechaRelatorioGerencial() && ok);
      });
  // Every driver here drives the one emulated printer: its rate table is
  // the printer's.
  o.Aliquotas = [] { return EcfEmulada().Aliquotas(); };
  return o;
}

}  // namespace

TRespostaEcf TOperacoesPaf::LerX(const QString& rota) const {
  const auto s = LeituraX.find(rota);
  return s != LeituraX.end() && s->second ? s->second() : semFuncaoPaf();
}

TRespostaEcf TOperacoesPaf::Relatorio(const QString& rota, const QStringList& linhas) const {
  const auto s = RelatorioGerencial.find(rota);
  return s != RelatorioGerencial.end() && s->second ? s->second(linhas) : semFuncaoPaf();
}

TOperacoesPaf& OperacoesPaf() {
  static TOperacoesPaf o = operacoesPafIniciais();
  return o;
}

QString RotaRelatorioGerencialPaf(const QString& modelo, const QString& marca) {
  if (marca == QLatin1String("25")) return QStringLiteral("Daruma");
  if (marca == QLatin1String("03")) return QStringLiteral("Yanco");
  if (modelo == QLatin1String("Epson TM-T81FII")) return QStringLiteral("Epson");
  if (modelo == QLatin1String("Elgin FIT") || modelo == QLatin1String("Elgin K")) return QStringLiteral("ElginFit");
  if (marca == QLatin1String("07")) return QStringLiteral("Sweda");
  return QString();
}

int ImprimirMemoGerencial() {
  if (!FormProceda) return 0;
  const QString rota = RotaRelatorioGerencialPaf(IdentidadeEcf().ImpressoraFiscal, CodigoMarcaEcf);
  if (rota.isEmpty()) return 0;
  return OperacoesPaf().Relatorio(rota, FormProceda->MemoApoio).Ok() ? 1 : 0;
}
