// A terminal of the PAF edition with an emulated printer of a model, its
// fiscal tables, and a working date of the test's choosing (the server's
// clock of the hub's session, the printer's clock, the computer's clock of
// the layer and the program's start date all read it).
#pragma once

#include "support/teste.h"

#include <QDateTime>
#include <QDialog>
#include <QFile>

#include "emulador_teste.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/menu_paf.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TesteDiaFiscal : public TesteComBanco {
protected:
  void Preparar(const QString& modelo, const QDateTime& agora = QDateTime(QDate(2024, 3, 15), QTime(18, 0))) {
    if (!db) {
      Conectar();
      db = std::make_unique<TGenericoDb>();
      conexaoOriginal = Proceda->VarnelRede.AfterConnect;
      db->CriaImpFiscal();
      db->CriaSint60A();
      db->CriaCaixaPaf();
      db->CriaEmpresa();
      db->CriaConfigGeral();
      Sql("create table if not exists configgrl (recno int auto_increment primary key, IdentificacaoFiscal "
          "varchar(20), Tipo_Ecf varchar(7), Marca_Ecf varchar(20), Numero_Usuario varchar(20), mf_adicional "
          "varchar(1), Modelo_Ecf varchar(20), otm varchar(5), ultimavenda varchar(20), codigosangria varchar(2), "
          "codigosuprimento varchar(2))",
          Nome());
      Sql("insert into configgrl (otm) values ('')", Nome());
      Sql("insert into empresa (descricao,cnpj) values ('LOJA','11.222.333/0001-81')", Nome());
    }
    Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->NumeroCaixa.Text = QStringLiteral("01");
    // A printer fresh from the factory.
    for (const char* estado : {"/ecfemulada.json", "/ecfemulada.json.2"})
      QFile::remove(Proceda->PastaPrograma() + QLatin1String(estado));
    PrepararImpressoraDeTeste(modelo, Proceda->PastaPrograma());
    DataDeTrabalho(agora);
    Bemafi32Chamadas().clear();
    ChamadasMenuPaf().clear();
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    ExisteGaveta = usecodigofabricante = false;
    camada = std::make_unique<TGrImpFiscal>();
    camada->RelogioComputador = [this] { return agora_; };
    camada->MostrarModal = [this] {
      camada->Formulario()->show();
      return 0;
    };
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora());
  }

  // The day and time every clock of the terminal reads from now on.
  void DataDeTrabalho(const QDateTime& agora) {
    agora_ = agora;
    // The program started that day.
    Proceda->DataBase.Text = agora.date().toString(QStringLiteral("dd/MM/yyyy"));
    TConexao& rede = Proceda->VarnelRede;
    const qint64 segundos = agora.toSecsSinceEpoch();
    rede.AfterConnect = [&rede, segundos, original = conexaoOriginal] {
      rede.Executar(QStringLiteral("set timestamp=%1").arg(segundos));
      if (original) original();
    };
    rede.Disconnect();
    rede.Garantir();
    EcfEmulada().Relogio = [agora] { return agora; };
  }

  void TearDown() override {
    if (GrImpFiscal == camada.get()) GrImpFiscal = nullptr;
    camada.reset();
    EcfEmulada().Relogio = nullptr;
    EcfEmulada().UsarArquivo(QString());
    db.reset();
    TesteComBanco::TearDown();
  }

  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // A coupon of one item sold and paid in cash.
  void Cupom(qint64 valor, const QString& aliquota = QStringLiteral("T1700")) {
    TEcfEmulada& e = EcfEmulada();
    e.Conectar(QStringLiteral("Emul"));
    ASSERT_TRUE(e.AbrirCupom());
    ASSERT_TRUE(e.VenderItem(TItemEcf{"1", "ARROZ", aliquota, 1000, valor, 0, false}));
    ASSERT_TRUE(e.FecharCupom());
  }

  std::unique_ptr<TGenericoDb> db;
  std::unique_ptr<TGrImpFiscal> camada;
  std::function<void()> conexaoOriginal;
  QDateTime agora_;
};
