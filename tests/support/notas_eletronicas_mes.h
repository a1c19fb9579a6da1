// A shop's own NF-e of a month, issued and cancelled at the NF-e issuing
// screen against an emulated tax authority of the shop's state
// (homologation): the screen opened on a stored movement and its send
// button pressed, so the note is made from the movement, numbered, signed
// with the test certificate of the company 11222333000181, checked,
// authorised and kept in `danfe` and in the backup folder; a cancellation
// walks the screen's own road (the reason typed, the movement given up,
// "Siga" confirmed). The DANFE goes to the file printer of the program
// folder and its preview is closed. The SPED and Sintegra month tests
// build on it.
#pragma once

#include <QButtonGroup>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <memory>
#include <optional>

#include "nfe/dados/nfe_emissao_config.h"
#include "nfe/modulo_nfe.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_enderecos.h"
#include "nfe/servicos/nfe_webservices.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/seletor_certificado.h"
#include "platform/sefaz_emulada.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/certificados_teste.h"
#include "support/impressora_arquivo.h"
#include "support/teste.h"

class TNotasEletronicasDoMes {
public:
  // The shop's company (its section of the NF-e settings) and state; the
  // tables the screen reads and writes are made when missing.
  TNotasEletronicasDoMes(const QString& empresa, const QString& uf) : m_empresa(empresa), m_uf(uf) {
    TFormProceda& p = *FormProceda;
    PrepararImpressoraArquivo(p.PastaPrograma());
    TGenericoDb db;
    db.CriaLocDadosNF(&p);
    for (void (TGenericoDb::*cria)(QObject*) :
         {&TGenericoDb::CriaDanfe, &TGenericoDb::CriaDanfecc, &TGenericoDb::CriaTranspor, &TGenericoDb::CriaNatureza,
          &TGenericoDb::CriaPais, &TGenericoDb::CriaNfeConhecimento, &TGenericoDb::CriaRecPag,
          &TGenericoDb::CriaCaixa, &TGenericoDb::CriaContador})
      (db.*cria)(nullptr);
    TSefazEmulada& sefaz = Autoridade(uf);
    sefaz.DefinirComportamento(uf + QStringLiteral(".homologacao"), {});
    NotaUtil::DefinirArquivoServidores(sefaz.GravarArquivoServidores());
    const certificados_teste::TCertificadosTeste& c = certificados_teste::Certificados();
    QSettings ini(NfeConfiguracaoTela::ArquivoPadrao(p.PastaPrograma()), QSettings::IniFormat);
    ini.setValue(empresa + QStringLiteral("/numeroseriecertificado"), c.A1.NumeroSerie);
    ini.setValue(empresa + QStringLiteral("/UF"), uf);
    ini.setValue(empresa + QStringLiteral("/Ambiente"), QStringLiteral("1"));
    ini.setValue(QStringLiteral("Certificado/Senha"), c.Senha);
    // The emulated authority's CA, as the NF-e settings page keeps it.
    ini.setValue(QStringLiteral("WebService/ArquivoCA"), sefaz.ArquivoCA());
    ini.sync();
    RegistrarModuloNfe([](const QString&, std::function<bool(const QStringList&)>) {});
    DefinirSeletorCertificado([](const QList<TCertificadoInfo>&, const QString&, const QString&) {
      return std::optional<TCertificadoInfo>(certificados_teste::Certificados().A1);
    });
    RelatorioMostrado() = [](TRelatorio&) {
      QTimer::singleShot(0, [] {
        if (PreImprimeNovo) PreImprimeNovo->close();
      });
    };
  }
  ~TNotasEletronicasDoMes() {
    m_tela.reset();
    DefinirSeletorCertificado({});
    RelatorioMostrado() = nullptr;
    RestaurarImpressoras();
  }

  // The NF-e of stored movement `numero` of `cliente`, issued on `dia`: its
  // 44-digit key, empty when it was not authorised.
  QString Emitir(const QString& numero, const QString& cliente, const QDate& dia) {
    TFormProceda& p = *FormProceda;
    p.DataDisplay.Text = dia.toString(QStringLiteral("dd/MM/yyyy"));
    TNotaFiscalEletronica& t = Tela(numero, cliente);
    // Issued that day: the movement is stamped with it.
    t.Relogio = [dia] { return QDateTime(dia, QTime(10, 0)); };
    t.EdtCRTCodigo->setText(QStringLiteral("3"));
    t.rgTipoAmb->button(1)->setChecked(true);
    t.btnCriarEnviarClick();
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select danfe from danfe where numero=:n and empresa=:e and autorizacao='Autorizado'"));
    q.ParamByName(QStringLiteral("n")) = numero;
    q.ParamByName(QStringLiteral("e")) = m_empresa;
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString().left(44);
  }

  // Cancels the authorised NF-e of movement `numero` for `motivo`, the
  // movement given up (the user says "SIM" when asked to be sure): the
  // number the movement now stands under (its "CV" record), empty when the
  // cancellation did not go through.
  QString Cancelar(const QString& numero, const QString& cliente, const QString& motivo, RoteiroDeTeste& roteiro) {
    TNotaFiscalEletronica& t = Tela(numero, cliente);
    t.btnCancNFClick();
    t.EdMotivoCancelamento->setPlainText(motivo);
    t.CkApagarNota->setChecked(true);
    roteiro.Responder(QStringLiteral("SIM"));
    t.CancelamentoSigaClick();
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(QStringLiteral("select numero from venda where placa=:n and tipo='C' and empresa=:e"));
    q.ParamByName(QStringLiteral("n")) = numero;
    q.ParamByName(QStringLiteral("e")) = m_empresa;
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
  }

private:
  QString m_empresa, m_uf;
  std::unique_ptr<TNotaFiscalEletronica> m_tela;

  // The published NF-e schemas the screen and the authority check against.
  static QString Esquemas() { return QStringLiteral(VARNEL_ESQUEMAS_NFE); }

  // One emulated authority for the whole run, answering for each state asked.
  static TSefazEmulada& Autoridade(const QString& uf) {
    static TSefazEmulada* s = new TSefazEmulada(certificados_teste::Certificados().CaPem, Esquemas());
    static QStringList hosts;
    if (!hosts.contains(uf)) {
      s->AdicionarHost(uf + QStringLiteral(".homologacao"));
      hosts << uf;
    }
    return *s;
  }

  // The screen loaded with the movement and set for the emulated authority.
  TNotaFiscalEletronica& Tela(const QString& numero, const QString& cliente) {
    m_tela = std::make_unique<TNotaFiscalEletronica>();
    TNotaFiscalEletronica& t = *m_tela;
    t.Argumentos = QStringList();
    t.MostrarNotaFiscal(QString(), m_empresa, numero, QString(), cliente, 0, 0, 0, 0, 0, 0, QStringLiteral("ESTOQUE"),
                        QString());
    TConfiguracoes& c = t.VnlNFe1->Configuracoes;
    c.Certificados.PastaRepositorio = certificados_teste::Certificados().Repositorio;
    c.Geral.PathSchemas = Esquemas();
    t.LerConfiguracao();
    if (auto* ws = dynamic_cast<TWebServices*>(&t.VnlNFe1->WebServices())) ws->RetRecepcao.Esperar = [](unsigned) {};
    return t;
  }
};
