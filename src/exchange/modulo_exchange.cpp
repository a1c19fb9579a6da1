#include "exchange/modulo_exchange.h"

#include <QComboBox>
#include <QLineEdit>

#include "exchange/telas/autoria.h"
#include "exchange/telas/form_internet.h"
#include "exchange/telas/caixas_autoria.h"
#include "exchange/telas/configuracao_etiqueta.h"
#include "exchange/telas/frm_tablet.h"
#include "exchange/telas/importar_txt.h"
#include "exchange/telas/ponto_eletronico.h"
#include "exchange/telas/transferencia_empresas.h"
#include "exchange/telas/transferir.h"
#include "platform/dispositivos_restaurante.h"
#include "shared/vizinhos.h"
#include "exchange/telas/web_varnel.h"
#include "shared/proceda.h"

void RegistrarModuloExchange(const DefinirEntradaTroca& definir) {
  // (mode): "FILIAL", "MATRIZ" or "LOCAL"; the result flag of the window.
  definir(QStringLiteral("TAutoria.MostraOndara"), [](const QStringList& a) {
    if (!FormProceda) return false;
    auto* janela = new TAutoria(FormProceda);
    return janela->MostraOndara(a.value(0));
  });

  // The print previews' "Enviar Email": (the exported HTML file).
  definir(QStringLiteral("TFormInternet.CriarEmailUnico"), [](const QStringList& a) {
    if (!FormProceda) return false;
    (new TFormInternet)->CriarEmailUnico(a.value(0));
    return true;
  });
  // A document's note or a direct message: the eleven arguments (table,
  // company, number, order column, title, attention, customer, kind, seller,
  // extra condition, plate); a caller's bare address for the suggestions
  // may follow as a twelfth, and the subject as a thirteenth (then fixed).
  definir(QStringLiteral("TFormInternet.CriarEmail"), [](const QStringList& a) {
    if (!FormProceda) return false;
    auto* f = new TFormInternet;
    if (!a.value(11).isEmpty()) {
      f->ListaDestino->addItem(a.value(11));
      f->ListaDestino->setCurrentIndex(-1);
    }
    if (!a.value(12).isEmpty()) {
      f->Assunto->setText(a.value(12));
      f->Assunto->setEnabled(false);
    }
    f->CriarEmail(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6), a.value(7),
                  a.value(8), a.value(9), a.value(10));
    return true;
  });
  // The main menu's time clock: the open window brought forward, or a new
  // one shown modally.
  definir(QStringLiteral("TPontoEletronico"), [](const QStringList&) {
    if (!FormProceda) return false;
    TPontoEletronico::Mostrar();
    return true;
  });
  // The main menu's stock transfer between companies (modal).
  definir(QStringLiteral("TAutoria.MostraTransfere"), [](const QStringList&) {
    if (!FormProceda) return false;
    TTransferenciaEmpresas::MostraTransfere();
    return true;
  });
  // The main menu's "Importa arquivos txt" (modal).
  definir(QStringLiteral("TAutoria.MostraCapturarTxt"), [](const QStringList&) {
    if (!FormProceda) return false;
    TImportarTxt::MostraCapturarTxt();
    return true;
  });
  // The customer register's label settings (modal).
  definir(QStringLiteral("TAutoria.ConfigurarEtiqueta"), [](const QStringList&) {
    if (!FormProceda) return false;
    TConfiguracaoEtiqueta::ConfigurarEtiqueta();
    return true;
  });
  // The credits box (main menu, restaurant picture).
  definir(QStringLiteral("TAutoria.Lob"), [](const QStringList&) {
    if (!FormProceda) return false;
    TCaixaAutoria::Lob();
    return true;
  });
  // The message of the day after login: (the top offset).
  definir(QStringLiteral("TAutoria.DefineProverbios"), [](const QStringList& a) {
    if (!FormProceda) return false;
    TCaixaAutoria::DefineProverbios(a.value(0).toInt());
    return true;
  });
  // The main menu's "Browser e Email".
  definir(QStringLiteral("TWebVarnel"), [](const QStringList&) {
    if (!FormProceda) return false;
    TWebVarnel::Mostrar();
    return true;
  });

  // The file-transfer window: (local folder, server path, local file name,
  // label, host, login, password, destination key); it closes at the end.
  const auto receber = [](const QStringList& a) {
    if (!FormProceda) return false;
    auto* t = new TTransferir;
    t->show();
    t->InternetReceber(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6), a.value(7));
    t->deleteLater();
    return true;
  };
  definir(QStringLiteral("TTransferir.InternetReceber"), receber);
  // The hub's downloads of a missing file, from the maker's download server.
  Vizinhos().InternetReceber = [receber](const QString& pasta, const QString& caminho, const QString& arquivo) {
    if (!FormProceda) return;
    receber({pasta, caminho, arquivo, QStringLiteral("utilitario"), FormProceda->ServidorArquivos,
             FormProceda->UsuarioServidorArquivos, FormProceda->SenhaServidorArquivos, QString()});
  };

  // The field-sales tablets' window, made by the configuration load and freed
  // by the login.
  CriacaoFrmTablet() = [] { TFrmTablet::Criar(); };
  LiberacaoFrmTablet() = [] { TFrmTablet::Liberar(); };
}
