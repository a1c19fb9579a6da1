// A terminal ready for the register: the hub connected, the schema module's
// declarations of the tables the register reads, a terminal settings row,
// the logged cashier, and the settings globals back to a plain terminal.
#pragma once

#include "support/teste.h"

#include <QCoreApplication>
#include <QImage>
#include <QObject>

#include "fiscal_printer/emulador_teste.h"

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "pos/telas/balcao.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

// The tables the register reads, from their declarations, and the
// terminal's settings row (default customer and seller).
inline void CriarTabelasDoCaixa(TGenericoDb& db) {
  QObject local;
  db.CriaLocCfBalcao();
  db.CriaLocItBalcao();
  db.CriaLocConfigGrL();
  db.CriaLocTributo();
  db.CriaLocFormaPag(&local);
  db.CriaEmpresa();
  db.CriaGrupo();
  db.CriaSubGrupo();
  db.CriaEstoque();
  db.CriaSerie();
  db.CriaSerieCp();
  db.CriaGradeMovimento();
  db.CriaEstado();
  db.CriaCliente();
  db.CriaUnidade();
  db.CriaTmpSerialTmp();
  db.CriaTmpPagarTmp();
  // The declaration leaves a settings row of its own: this terminal's
  // replaces it.
  FormProceda->VarnelLocal.Executar(QStringLiteral("delete from configgrl"));
  FormProceda->VarnelLocal.Executar(
      QStringLiteral("insert into configgrl (caixacliente,caixavendedor) values ('CONSUMIDOR','JOAO')"));
}

class TesteCaixa : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Db = std::make_unique<TGenericoDb>();
    CriarTabelasDoCaixa(*Db);
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->NumeroCaixa.Text = QStringLiteral("07");
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    Proceda->DesligadoAnormal.Text = QStringLiteral("N");
    Proceda->EmpresaPadrao.Text.clear();
    Proceda->VersaoEspecial.Text.clear();
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    ImpressoraFiscal.clear();
    TipoTef.clear();
    ExisteSerie = false;
    NomePrecoVenda = QStringLiteral("R$ Venda");
    NomePrecoPromocao = QStringLiteral("R$ Promoção");
    NomePrecoRevenda = QStringLiteral("R$ Revenda");
    NomePrecoPromocaoRevenda = QStringLiteral("R$ Prom Revenda");
  }
  void TearDown() override {
    GrImpFiscal = nullptr;
    camada.reset();
    ImpressoraFiscal.clear();
    Db.reset();
    TesteComBanco::TearDown();
  }
  // A fiscal printer on this terminal (the PAF edition): the emulated
  // Bematech and, unless `codigos` is false, the tax code 01 at 17 %.
  void ComImpressoraFiscal(bool codigos = true) {
    const QString modelo = QStringLiteral("Bematech - MP4000 TH FI");
    Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
    Db->CriaImpFiscal();
    Db->CriaCaixa();
    Db->CriaSint60A();
    if (codigos) Local("insert into tributo (codigo,codigofiscal) values ('01','1700')");
    PrepararImpressoraDeTeste(modelo, Proceda->PastaPrograma());
    ImpressoraFiscal = modelo;
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora());
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    if (!EcfEmulada().Conectada()) EcfEmulada().Conectar("Emul");
  }
  // The register and the fiscal printer of a test gone.
  void FecharCaixa() {
    delete Balcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    camada.reset();
    EcfEmulada().UsarArquivo(QString());
  }
  // The register opened (null when the opening refused), with the forms
  // freed later already gone before and after.
  TBalcao* Abrir() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TBalcao* b = TBalcao::Abrir();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return b;
  }
  // The register as a 1024x700 picture; saved under the name given when
  // VARNEL_CAPTURA names a folder.
  void Fotografar(TBalcao* b, const QString& arquivo) {
    b->resize(1024, 700);
    b->MontaTela();
    const QImage imagem = b->grab().toImage();
    ASSERT_FALSE(imagem.isNull());
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) {
      EXPECT_TRUE(imagem.save(pasta + QLatin1Char('/') + arquivo));
    }
  }
  void Local(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }
  void Tmp(const QString& sql) { Proceda->Tmp.Executar(sql); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // Terminal options on (keys in any case).
  void Opcoes(QStringList chaves) {
    for (QString& c : chaves) c = c.toLower();
    chaves.sort();
    Proceda->ListaConfigLocal = chaves;
  }
  void Direitos(QStringList chaves) {
    for (QString& c : chaves) c = c.toLower();
    chaves.sort();
    Proceda->ListaDireitos = chaves;
  }

  std::unique_ptr<TGenericoDb> Db;
  std::unique_ptr<TGrImpFiscal> camada;
};
