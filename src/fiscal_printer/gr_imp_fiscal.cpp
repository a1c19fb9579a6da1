/*
 * Picks the driver for the configured printer model, owns it in `m_driver`, and answers the
 * layer's questions about coupons, payment forms and rates through it. `InicializaImpressora` must
 * run first: it replaces the driver and fills the shared identity (`IdentidadeEcf`), which the
 * Bematech setup routines below also read and change. The checks that need a Bematech driver get
 * it from `YancoImp` and take a null answer as "does not apply". Coupon recovery finishes or
 * cancels on the printer first, and only then updates the grand total and removes the coupon's
 * marker file.
 */
#include "fiscal_printer/gr_imp_fiscal.h"

#include <QDir>
#include <QFile>

#include "fiscal_printer/bematech/bema2_imp.h"
#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "fiscal_printer/dados/impfiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/registro_ecf.h"
#include "fiscal_printer/regras/codigos_ecf.h"
#include "fiscal_printer/regras/total_item_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "shared/dados/configuracao.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

// Does not own the object. The constructor leaves it alone, so whoever creates the layer has to
// set it.
TGrImpFiscal* GrImpFiscal = nullptr;

namespace {
using AtalhosHub::apelido;
using ApoioDiaFiscal::aviso;
}  // namespace

TGrImpFiscal::TGrImpFiscal(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("GrImpFiscal"));
  FormCreate();
}

TGrImpFiscal::~TGrImpFiscal() {
  // The comparison keeps the end of another instance from clearing the pointer to the running one.
  if (GrImpFiscal == this) GrImpFiscal = nullptr;
}

// Null both when no driver was built and when the driver is of another family, so every caller has
// to test it.
TYancoImp* TGrImpFiscal::YancoImp() const { return dynamic_cast<TYancoImp*>(m_driver.get()); }

// Returns the refusal's text, and an empty string when the form may be used. Without a Bematech
// driver or with a blank form there is nothing to check, so the answer is empty.
QString TGrImpFiscal::RecusaFormaPagamento(const QString& forma) {
  TYancoImp* bematech = YancoImp();
  if (!bematech || forma.trimmed().isEmpty()) return QString();
  const QStringList formas = bematech->RetornaFormasPagamentoImpressora();
  // An empty list means the printer's forms are not known, and the form is let through rather than
  // blocking the sale.
  if (formas.isEmpty() || !CodigosEcf::FormaDaImpressora(forma, formas).isEmpty()) return QString();
  return AtalhosHub::apelido() + QStringLiteral(", a impressora fiscal não tem a forma de pagamento [") +
         forma.trimmed() + QStringLiteral("]; escolha uma das formas dela: ") + formas.join(QStringLiteral(", ")) +
         QStringLiteral(" !!!");
}

TFechamentoEmCurso TGrImpFiscal::FechamentoEmCurso() {
  TYancoImp* bematech = YancoImp();
  return bematech ? bematech->FechamentoEmCurso() : TFechamentoEmCurso{};
}

// Completes a closing whose payment the printer already took; without `Pago` it does nothing. The
// MD-5 line is built again and goes before `Fiscal01`. The total and the marker file are touched
// only after the printer has finished, so a failure leaves the marker on disk.
bool TGrImpFiscal::TerminarFechamentoEmCurso() {
  TYancoImp* bematech = YancoImp();
  if (!bematech || !bematech->FechamentoEmCurso().Pago) return false;
  LinhaMd5Cupom = LinhaColunas(QStringLiteral("MD-5:") + Md5ArquivoExecutaveis);
  if (!bematech->TerminarFechamento(LinhaMd5Cupom + LinhaColunas(Fiscal01))) return false;
  GravaGrandeTotal();
  QFile::remove(ArquivoMarcaCupom());
  return true;
}

// Three answers: open, not open, and unknown (`nullopt`) when there is no driver or the printer
// does not respond. Compare with `true` or `false` explicitly, since testing the optional itself
// only says whether the state is known.
std::optional<bool> TGrImpFiscal::CupomEmAberto() {
  if (!Driver()) return std::nullopt;
  const TStatusEcf estado = Driver()->Status();
  if (!estado.Responde) return std::nullopt;
  return estado.CupomAberto;
}

bool TGrImpFiscal::CancelarCupomEmAberto() {
  // An unknown state also differs from `true`, so nothing is cancelled unless the printer itself
  // says a coupon is open.
  if (CupomEmAberto() != true) return false;
  if (!cancelarCupomNaImpressora()) return false;
  QFile::remove(ArquivoMarcaCupom());
  GravaGrandeTotal();
  // Asks the printer again instead of relying on the cancel's return. An unknown state is not
  // equal to `false`, so silence counts as failure, though the marker file is already gone by
  // then.
  return CupomEmAberto() == false;
}

QString TFechamentoEmCurso::Texto() const {
  QStringList partes;
  // Amounts are whole centavos: 1250 is passed on as 12.5 with two decimals, and the trim drops
  // the padding of the 15-wide field.
  for (const auto& [forma, centavos] : Recebido)
    partes << forma + QLatin1Char(' ') + RotinasNumero::TextoAgrupado(double(centavos) / 100, 2, 15).trimmed();
  return partes.join(QStringLiteral(", "));
}

// Returns an empty string when the code may be used. There are two separate refusals: a code that
// does not translate to a printer rate at all, and a valid rate that this printer does not have
// programmed.
QString TGrImpFiscal::RecusaCodigoFiscal(const QString& codigo) {
  TYancoImp* bematech = YancoImp();
  if (!bematech || codigo.trimmed().isEmpty()) return QString();
  const QString aliquota = CodigosEcf::AliquotaBematech(codigo);
  if (aliquota.isEmpty())
    return AtalhosHub::apelido() + QStringLiteral(", o código [") + codigo.trimmed() +
           QStringLiteral("] não é um código da impressora fiscal: use a alíquota como na Leitura X (T18, T07) ou F, "
                          "I, N !!!");
  const QStringList programadas =
      bematech->RetornaAliquotaImpressora().split(QLatin1Char(','), Qt::SkipEmptyParts);
  // No programmed rates read means the check cannot be made, so the code is accepted.
  if (programadas.isEmpty() || CodigosEcf::AliquotaProgramada(aliquota, programadas)) return QString();
  QStringList taxas;
  // Shows the rates as the operator types them, from the first two digits: "1800" becomes "T18"
  // and "0700" becomes "T07".
  for (const QString& p : programadas) taxas << QLatin1Char('T') + p.trimmed().left(2);
  return AtalhosHub::apelido() + QStringLiteral(", a impressora fiscal não tem a alíquota [") + codigo.trimmed() +
         QStringLiteral("]; as dela são ") + taxas.join(QStringLiteral(", ")) + QStringLiteral(" !!!");
}

// Falls back to the process's current folder while `FormProceda` does not exist.
QString TGrImpFiscal::pastaPrograma() {
  return FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
}

// Returns false for a blank model, for "Mecaf" and for a Daruma that fails its check. True does
// not promise a driver: a model that matches no branch leaves `m_driver` null, and callers have to
// allow for that.
bool TGrImpFiscal::InicializaImpressora() {
  TIdentidadeEcf& id = IdentidadeEcf();
  const QString modelo = id.ImpressoraFiscal;
  if (modelo.trimmed().isEmpty()) return false;
  // The previous driver is destroyed before the next one is built, so two never exist together.
  // From here until a branch below assigns one, `m_driver` is null.
  m_driver.reset();
  // The serial number is carried over `LimparLeitura`, because the Bematech setup returns early on
  // an empty one and `CapturaSerial` runs only when it is blank.
  const QString serie = id.NumeroSerieEcf;
  id.LimparLeitura();
  id.NumeroSerieEcf = serie;

  // "Mecaf" was a second name of the Elgin IF 500 that no driver was ever
  // made for: the terminal goes on without a fiscal printer until it is
  // configured with a model the layer knows.
  if (modelo == QLatin1String("Mecaf")) {
    // With the name cleared, a later call stops at the blank-model test and does not repeat the
    // message.
    id.ImpressoraFiscal.clear();
    MostrarMensagem(apelido() + QStringLiteral(", o modelo de impressora fiscal [Mecaf] não é atendido por este "
                                               "sistema, configure o terminal com o modelo Elgin ECF IF 500 1E !!!"),
                    QStringLiteral("Impressora Fiscal"), QStringLiteral("ERRO"));
    return false;
  }

  // 1. The driver of the model (first match). The brands whose drivers are
  // not built yet answer every operation as "any other model".
  const TModeloEcf* m = ModeloDoCatalogo(modelo);
  // The order matters, since the first match wins. The two Bematech branches run
  // `ConfiguraBemafi32` before creating their driver, so the library's settings file is written by
  // then.
  if (ModeloSweda(modelo)) {
    id.CodigoMarcaEcf = QStringLiteral("07");
    id.CodigoModeloEcf = QStringLiteral("sweda");
    m_driver = std::make_unique<TSwedaImp>(modelo);
  } else if (MembroDaLista(modelo, ListasEcf::BematechInicializacao8)) {
    ConfiguraBemafi32();
    id.CodigoMarcaEcf = QStringLiteral("03");
    id.CodigoModeloEcf = m ? QLatin1String(m->CodigoModelo) : QString();
    // The first-generation MP-20 FI opens its coupon through the Bematech
    // driver and sends the rest through its own routines.
    if (modelo == QLatin1String("Bematech - MP20-FI"))
      m_driver = std::make_unique<TMp20Imp>();
    else
      m_driver = std::make_unique<TYancoImp>(modelo);
  } else if (modelo == QLatin1String("Bematech - MP20-FI 2")) {
    ConfiguraBemafi32();
    id.CodigoMarcaEcf = QStringLiteral("03");
    id.CodigoModeloEcf = QStringLiteral("030508");
    m_driver = std::make_unique<TBema2Imp>();
  } else if (MembroDaLista(modelo, ListasEcf::Daruma)) {
    id.CodigoMarcaEcf = modelo == QLatin1String("Daruma FS345") ? QStringLiteral("26") : QStringLiteral("25");
    id.CodigoModeloEcf = QStringLiteral("080805");
    m_driver = std::make_unique<TDarumaImp>(modelo);
    // The check runs with the new driver already in `m_driver`. On failure the driver and the
    // brand codes stay set, but the steps below are skipped.
    if (!VerificaImpressoraFiscal()) {
      aviso(QString());
      return false;
    }
  } else if (modelo == QLatin1String("Elgin ECF IF 500 1E")) {
    m_driver = std::make_unique<TElginImp>();
  } else if (modelo == QLatin1String("Elgin FIT") || modelo == QLatin1String("Elgin K")) {
    m_driver = std::make_unique<TElginTermicaImp>(modelo);
  } else if (modelo == QLatin1String("Urano 1EFC")) {
    m_driver = std::make_unique<TUranoImp>();
  } else if (modelo == QLatin1String("Schalter 5SFI 1E")) {
    m_driver = std::make_unique<TSchalterImp>();
  } else if (modelo == QLatin1String("Urano FIT")) {
    m_driver = std::make_unique<TUranoTermicaImp>();
  } else if (modelo == QLatin1String("Epson TM-T81FII")) {
    m_driver = std::make_unique<TEpsonTermicaImp>();
  }

  // Item totals are taken to the centavo as the terminal stores them.
  if (TYancoImp* bematech = YancoImp())
    bematech->ProgramarModoTotal(TotalItemEcf::ModoDoTerminal(MetodoAproximacao, true) == TotalItemEcf::TModo::Truncar);

  // Step 2 runs only for the "PAF" special version; other terminals go straight to the serial
  // number in step 3.
  const bool paf = FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF");
  if (paf) {
    // 2.1 The stock snapshot of the first start of the day.
    CriarImagemEstoque();

    // 2.2 The identity the printer reports.
    if (modelo != QLatin1String("Bematech - MP20-FI 2")) {
      // Each row holds the notice shown, the key asked of the printer and the identity field that
      // receives the answer. A new identity item needs only a new row, unless it must be cut like
      // the model.
      const struct {
        const char* aviso;
        const char* chave;
        QString* destino;
      } leituras[] = {
          {"Capturando Marca do Ecf", "marcaecf", &id.MarcaEcf},
          {"nome do usuário do Ecf", "numerousuario", &id.NumeroUsuarioEcf},
          {"modelo do Ecf", "modeloecf", &id.ModeloEcf},
          {"tipo do Ecf", "tipoecf", &id.TipoEcf},
          {"mf adicional do Ecf", "mfadicional", &id.MfAdicionalEcf},
          {"Número de Fábrica do Ecf", "numfab", &id.NumeroFabricacaoEcf},
      };
      for (const auto& l : leituras) {
        aviso(QString::fromUtf8(l.aviso));
        // The model alone is cut to 20 characters and keeps its outer spaces, which are trimmed
        // when the register row is inserted. The other answers are trimmed here.
        const QString valor = RetornaInformacao(QLatin1String(l.chave));
        *l.destino = l.destino == &id.ModeloEcf ? valor.left(20) : valor.trimmed();
      }
      aviso(QString());
    }

    // The serial number is captured before the printer is registered, so
    // that the register's row carries it.
    if (id.NumeroSerieEcf.trimmed().isEmpty()) CapturaSerial();

    // 2.3 The printer register, by fabrication number.
    if (id.NumeroFabricacaoEcf.size() > 5 && FormProceda) {
      // A database error is logged and goes no further, so the printer can still be used when the
      // register cannot be reached.
      try {
        TImpFiscal impressoras(FormProceda->VarnelRede);
        // A row is inserted only for a fabrication number not yet registered, so later starts do
        // not add the same printer again.
        if (!impressoras.ExisteFabricacao(id.NumeroFabricacaoEcf))
          InserirImpFiscal({FormProceda->EmpresaPadrao.Text, id.NumeroSerieEcf, id.NumeroFabricacaoEcf,
                            id.MfAdicionalEcf, id.ModeloEcf.trimmed(), id.NumeroUsuarioEcf,
                            RetornaInformacao(QStringLiteral("cro")).trimmed(),
                            RetornaInformacao(QStringLiteral("gt")).trimmed()});
      } catch (const ErroBanco& e) {
        FormProceda->RegistraLog(QStringLiteral("Impressora Fiscal"), QStringLiteral("impfiscal: ") + e.Mensagem);
      }
    }

    // 2.4 The signed list of executables.
    GravarArquivoMd5();
  }

  // 3. The serial number of the installed printer.
  if (id.NumeroSerieEcf.trimmed().isEmpty()) CapturaSerial();

  // 4. The card-payment form belongs to the payment subsystem, which creates
  // it itself when `TipoTef` is set.

  // 5.
  aviso(QStringLiteral("Assimilando Configuração..."));
  return true;
}

// Writes the `Impressora` key of the `MFD` section: "1" for the models of the MFD list, "0" for
// the three older ones. Other models leave the file untouched.
void TGrImpFiscal::ConfiguraBemafi32() {
  const QString modelo = IdentidadeEcf().ImpressoraFiscal;
  // The library reads its settings from the program folder; the copy a
  // Windows installation also keeps in its system folder has no meaning here.
  const QString ini = QDir(pastaPrograma()).filePath(QStringLiteral("Bemafi32.ini"));
  QString status;
  if (MembroDaLista(modelo, ListasEcf::BematechMfd7)) {
    // Written at every start, replacing whatever value the file had.
    GravarIni(ini, QStringLiteral("MFD"), QStringLiteral("Impressora"), status, QStringLiteral("1"));
    AtualizaNumeroSerieBematech();
  } else if (modelo == QLatin1String("Bematech - MP20-FI") || modelo == QLatin1String("Bematech - MP20-FI 2") ||
             modelo == QLatin1String("Yanco 8000")) {
    // Only a missing file gets the "0"; an existing one is kept as it is, with whatever value it
    // holds.
    if (!QFile::exists(ini))
      GravarIni(ini, QStringLiteral("MFD"), QStringLiteral("Impressora"), status, QStringLiteral("0"));
  }
}

// Replaces a stored serial number of up to 15 characters with the one the printer reports, cut to
// 30, and saves it. Once a number of more than 15 is stored, later starts skip the reading.
void TGrImpFiscal::AtualizaNumeroSerieBematech() {
  TIdentidadeEcf& id = IdentidadeEcf();
  const QString atual = id.NumeroSerieEcf.trimmed();
  // A blank number is not handled here; `InicializaImpressora` captures it later, with the driver
  // in place.
  if (atual.isEmpty() || atual.size() > 15) return;
  // A temporary driver is needed because `InicializaImpressora` has already dropped the old one
  // and has not built the new one yet.
  TYancoImp driver(id.ImpressoraFiscal);
  id.NumeroSerieEcf = driver.PegaNumeroSerie().left(30).trimmed();
  GravarIdentificacaoFiscal();
}
