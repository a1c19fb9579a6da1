// The per-brand slots of the PAF-ECF fiscal menu and the print of the
// support memo as a management report.
#include "fiscal_printer/operacoes_paf.h"

#include "fiscal_printer/bematech/mp20/mp20_imp.h"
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

// A fiscal-memory slot over the driver of a class: no such driver, 0.
template <class D>
std::function<int(const QStringList&)> memoriaPaf(std::function<int(D&, const QStringList&)> f) {
  return [f](const QStringList& a) {
    D* d = driverPaf<D>();
    return d ? f(*d, a) : 0;
  };
}

QByteArray latin1Paf(const QString& s) { return s.toLatin1(); }

void preencherMemoriaPaf(TOperacoesPaf& o) {
  using A = const QStringList&;
  auto& m = o.Memoria;
  // Daruma.
  m[QStringLiteral("Daruma.RegistryMFDLeituraMFCompleta")] = memoriaPaf<TDarumaImp>([](TDarumaImp& d, A a) {
    d.RegistryMFDLeituraMFCompleta(a.value(0));
    return 1;
  });
  m[QStringLiteral("Daruma.MemoriaFiscalData")] =
      memoriaPaf<TDarumaImp>([](TDarumaImp& d, A a) { return d.MemoriaFiscalData(a.value(0), a.value(1)); });
  m[QStringLiteral("Daruma.MemoriaFiscalReducao")] =
      memoriaPaf<TDarumaImp>([](TDarumaImp& d, A a) { return d.MemoriaFiscalReducao(a.value(0), a.value(1)); });
  m[QStringLiteral("Daruma.MemoriaFiscalArquivoData")] =
      memoriaPaf<TDarumaImp>([](TDarumaImp& d, A a) { return d.MemoriaFiscalArquivoData(a.value(0), a.value(1)); });
  m[QStringLiteral("Daruma.MemoriaFiscalArquivoReducao")] = memoriaPaf<TDarumaImp>(
      [](TDarumaImp& d, A a) { return d.MemoriaFiscalArquivoReducao(a.value(0), a.value(1)); });
  m[QStringLiteral("Daruma.GerarCotep1704")] =
      memoriaPaf<TDarumaImp>([](TDarumaImp& d, A a) { return d.GerarCotep1704(a.value(0), a.value(1)); });
  m[QStringLiteral("Daruma.GerarCotep1704Redu")] =
      memoriaPaf<TDarumaImp>([](TDarumaImp& d, A a) { return d.GerarCotep1704Redu(a.value(0), a.value(1)); });
  m[QStringLiteral("Daruma.DownloadEspelhoMFD")] = memoriaPaf<TDarumaImp>([](TDarumaImp& d, A a) {
    d.DownloadEspelhoMFD(a.value(0), a.value(1));
    return RetornoEcf;
  });
  // The Urano 1EFC and Schalter libraries, called directly: mode "0"/1 by
  // date, "1"/2 by reduction.
  m[QStringLiteral("Urano1Efc.LeituraMF")] = [](A a) {
    return a.value(0) == QLatin1String("0")
               ? LeituraMF(latin1Paf(a.value(1)).constData(), latin1Paf(a.value(2)).constData())
               : LeituraMemoriaFiscal("2", latin1Paf(a.value(1)).constData(), latin1Paf(a.value(2)).constData(), "");
  };
  m[QStringLiteral("Schalter.ecfLeitMemFisc")] = [](A a) {
    const bool porData = a.value(0) == QLatin1String("1");
    return ecfLeitMemFisc(latin1Paf(porData ? a.value(1) : a.value(3)).constData(),
                          latin1Paf(porData ? a.value(2) : a.value(4)).constData());
  };
  // Epson, the thermal Elgin and Urano: print only.
  m[QStringLiteral("Epson.MemoriaFiscal")] = memoriaPaf<TEpsonTermicaImp>([](TEpsonTermicaImp& e, A a) {
    e.MemoriaFiscal(a.value(0), a.value(1), a.value(3) == QLatin1String("1"));
    return 0;
  });
  m[QStringLiteral("ElginFit.MemoriaFiscalData")] = memoriaPaf<TElginTermicaImp>(
      [](TElginTermicaImp& e, A a) { return e.MemoriaFiscalData(a.value(0), a.value(1), a.value(2)) ? 1 : 0; });
  m[QStringLiteral("ElginFit.MemoriaFiscalReducao")] = memoriaPaf<TElginTermicaImp>(
      [](TElginTermicaImp& e, A a) { return e.MemoriaFiscalReducao(a.value(0), a.value(1), a.value(2)) ? 1 : 0; });
  m[QStringLiteral("UranoFit.MemoriaFiscalData")] = memoriaPaf<TUranoTermicaImp>(
      [](TUranoTermicaImp& u, A a) { return u.MemoriaFiscalData(a.value(0), a.value(1)) ? 1 : 0; });
  m[QStringLiteral("UranoFit.MemoriaFiscalReducao")] = memoriaPaf<TUranoTermicaImp>(
      [](TUranoTermicaImp& u, A a) { return u.MemoriaFiscalReducao(a.value(0), a.value(1)) ? 1 : 0; });
  // Sweda: the generators take start, end, destination and kind here.
  m[QStringLiteral("Sweda.MemoriaFiscalData")] = memoriaPaf<TSwedaImp>(
      [](TSwedaImp& s, A a) { return s.SwedaMemoriaFiscalData(a.value(0), a.value(1), a.value(2)); });
  m[QStringLiteral("Sweda.MemoriaFiscalReducao")] = memoriaPaf<TSwedaImp>(
      [](TSwedaImp& s, A a) { return s.SwedaMemoriaFiscalReducao(a.value(0), a.value(1), a.value(2)); });
  m[QStringLiteral("Sweda.MemoriaFiscalSerialData")] = memoriaPaf<TSwedaImp>([](TSwedaImp& s, A a) {
    s.SwedaMemoriaFiscalSerialData(a.value(0), a.value(1), a.value(2));
    return RetornoEcf;
  });
  m[QStringLiteral("Sweda.MemoriaFiscalSerial")] = memoriaPaf<TSwedaImp>([](TSwedaImp& s, A a) {
    s.SwedaMemoriaFiscalSerial(a.value(0), a.value(1), a.value(2));
    return RetornoEcf;
  });
  m[QStringLiteral("Sweda.GerarCotep1704")] = memoriaPaf<TSwedaImp>(
      [](TSwedaImp& s, A a) { return s.SwedaGerarCotep1704(a.value(0), a.value(1), a.value(3), a.value(2)); });
  m[QStringLiteral("Sweda.GerarCotep1704Redu")] = memoriaPaf<TSwedaImp>(
      [](TSwedaImp& s, A a) { return s.SwedaGerarCotep1704Redu(a.value(0), a.value(1), a.value(3), a.value(2)); });
  // Elgin IF 500 and Mecaf: dates ddmmyyyy, reductions as integers.
  m[QStringLiteral("Elgin.MemoriaFiscalData")] =
      memoriaPaf<TElginImp>([](TElginImp& e, A a) { return e.MemoriaFiscalData(a.value(0), a.value(1)) ? 1 : 0; });
  m[QStringLiteral("Elgin.MemoriaFiscalArquivoData")] = memoriaPaf<TElginImp>(
      [](TElginImp& e, A a) { return e.MemoriaFiscalArquivoData(a.value(0), a.value(1), a.value(2)) ? 1 : 0; });
  m[QStringLiteral("Elgin.MemoriaFiscalReducao")] = memoriaPaf<TElginImp>(
      [](TElginImp& e, A a) { return e.MemoriaFiscalReducao(a.value(0).toInt(), a.value(1).toInt()) ? 1 : 0; });
  m[QStringLiteral("Elgin.MemoriaFiscalArquivoReducao")] = memoriaPaf<TElginImp>([](TElginImp& e, A a) {
    return e.MemoriaFiscalArquivoReducao(a.value(0).toInt(), a.value(1).toInt(), a.value(2)) ? 1 : 0;
  });
  // The first-generation MP-20 FI's own readings: the flag "1" asks the
  // simplified one ("R"); 1 when the printer carried it out.
  m[QStringLiteral("Mp20.MemoriaFiscalData")] = memoriaPaf<TMp20Imp>([](TMp20Imp& mp, A a) {
    return mp.Mp20MemoriaFiscalData(a.value(0), a.value(1), a.value(2) == QLatin1String("1")) ? 1 : 0;
  });
  m[QStringLiteral("Mp20.MemoriaFiscalReducao")] = memoriaPaf<TMp20Imp>([](TMp20Imp& mp, A a) {
    return mp.Mp20MemoriaFiscalReducao(a.value(0).toInt(), a.value(1).toInt(), a.value(2) == QLatin1String("1")) ? 1 : 0;
  });
  m[QStringLiteral("Yanco.MemoriaFiscalImpData")] = memoriaPaf<TYancoImp>(
      [](TYancoImp& y, A a) { return y.MemoriaFiscalImpData(a.value(0), a.value(1), a.value(2)); });
  m[QStringLiteral("Yanco.MemoriaFiscalImpRedu")] = memoriaPaf<TYancoImp>(
      [](TYancoImp& y, A a) { return y.MemoriaFiscalImpRedu(a.value(0), a.value(1), a.value(2)); });
  m[QStringLiteral("Yanco.MemoriaFiscalSerialData")] = memoriaPaf<TYancoImp>([](TYancoImp& y, A a) {
    y.MemoriaFiscalSerialData(a.value(0), a.value(1), a.value(2));
    return RetornoBematech;
  });
  m[QStringLiteral("Yanco.MemoriaFiscalSerial")] = memoriaPaf<TYancoImp>([](TYancoImp& y, A a) {
    y.MemoriaFiscalSerial(a.value(0), a.value(1), a.value(2));
    return RetornoBematech;
  });
  m[QStringLiteral("Yanco.MemoriaFiscalArqRedu")] = memoriaPaf<TYancoImp>(
      [](TYancoImp& y, A a) { return y.MemoriaFiscalArqRedu(a.value(0), a.value(1), a.value(2)); });
  m[QStringLiteral("Yanco.MemoriaFiscalArqData")] = memoriaPaf<TYancoImp>([](TYancoImp& y, A a) {
    return y.MemoriaFiscalArqData(a.value(0), a.value(1), a.value(2), a.value(3).toInt());
  });
  m[QStringLiteral("Yanco.BemaEspelhoMFD")] = memoriaPaf<TYancoImp>(
      [](TYancoImp& y, A a) { return y.BemaEspelhoMFD(a.value(0), a.value(1), a.value(2), a.value(3)); });
  m[QStringLiteral("Yanco.GeraEspelhoMFD")] = memoriaPaf<TYancoImp>([](TYancoImp& y, A a) {
    return y.GeraEspelhoMFD(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4));
  });
}

TOperacoesPaf operacoesPafIniciais() {
  TOperacoesPaf o;
  o.LeituraX[QStringLiteral("Mp20")] =
      leituraPaf<TMp20Imp>([](TMp20Imp& mp) { return TRespostaEcf{mp.Mp20LeituraX() ? TResultadoEcf::Ok : TResultadoEcf::Recusado, mp.UltimoCodigo()}; });
  o.LeituraX[QStringLiteral("Yanco")] = leituraPaf<TYancoImp>([](TYancoImp& y) { return y.LeituraX(); });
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
  preencherMemoriaPaf(o);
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

int TOperacoesPaf::ChamarMemoria(const QString& operacao, const QStringList& argumentos) const {
  const auto s = Memoria.find(operacao);
  return s != Memoria.end() && s->second ? s->second(argumentos) : 0;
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
