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
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "support/texto_teste.h"

// The movement-by-ECF form of the fiscal menu, keeping each call in
// `ChamadasMenuPaf()`: "MovimentoPorEcf:Show" and
// "MovimentoPorEcf:<start> <end> <serial>".
class TMovimentoPorEcfGravado : public TMenuPafMovimentoPorEcf {
public:
  void Show() override { ChamadasMenuPaf() << QStringLiteral("MovimentoPorEcf:Show"); }
  void ArqEletMovimentoSigaClick() override {
    ChamadasMenuPaf() << QStringLiteral("MovimentoPorEcf:%1 %2 %3")
                             .arg(DtInicioArqEletMovimento, DtFinalArqEletMovimento, NumImpArqEletMovimento);
  }
};

// The fiscal-memory form of the fiscal menu as the layer drives it: checks
// the period, asks (a reading declined writes nothing), writes the event
// the monthly reading looks for and keeps each call in `ChamadasMenuPaf()`:
// "MemoriaFiscal:<kind> <start> <end>", "MemoriaFiscal:ShowModal <kind>
// <start> <end>".
class TMemoriaFiscalGravada : public TMenuPafMemoriaFiscal {
public:
  void MemoriaFiscalSigaClick() override {
    const QDate inicio = QDate::fromString(InicioMemoria, QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(FimMemoria, QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid() || !fim.isValid() || fim < inicio) return;
    if (MostrarMensagem(QStringLiteral("Emitir Leitura da Memória Fiscal ?"), QStringLiteral("Responda-me"),
                        QStringLiteral("?")) != QLatin1String("SIM"))
      return;
    FormProceda->RegistraLog(QStringLiteral("Memória Fiscal"), QStringLiteral("Relatório de Memória Fiscal por data de ") +
                                                                   InicioMemoria + QStringLiteral(" até ") + FimMemoria +
                                                                   QLatin1Char(' ') + NumeroSerieEcf);
    ChamadasMenuPaf() << QStringLiteral("MemoriaFiscal:%1 %2 %3").arg(m_tipo, InicioMemoria, FimMemoria);
  }
  int ShowModal() override {
    ChamadasMenuPaf() << QStringLiteral("MemoriaFiscal:ShowModal %1 %2 %3").arg(m_tipo, InicioMemoria, FimMemoria);
    return 0;
  }
};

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
    // The movement-by-ECF form as the layer drives it, recorded.
    CriarMenuPafMovimentoPorEcf() = [] { return std::make_unique<TMovimentoPorEcfGravado>(); };
    CriarMenuPafMemoriaFiscal() = [] { return std::make_unique<TMemoriaFiscalGravada>(); };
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

  // The printer's row of a movement date against its fiscal memory's
  // reduction of that date.
  void LinhaIgualAMemoria(const QDate& dia) {
    const TEcfEmulada& e = EcfEmulada();
    TReducaoEcf z;
    for (const TReducaoEcf& r : e.MemoriaFiscal())
      if (r.DataMovimento == dia) z = r;
    ASSERT_TRUE(z.DataMovimento.isValid());
    const QString daquele = " from sint60a where datamovimento='" + dia.toString(Qt::ISODate) + "'";
    EXPECT_EQ(V("select count(*)" + daquele), "1");
    const QStringList l =
        V("select concat_ws('|',numeroserie,contadorz,contadorreinicio,primeirocupom,ultimocupom,"
          "round(vendabruta*100),round(totalizadorgeral*100),round(imp17*100),round(impsubs*100),"
          "round(impcancelamento*100),numerofabricacao,numerosequencial,empresa,emissao,emissaohora,modelo_ecf)" +
          daquele)
            .split('|');
    ASSERT_EQ(l.size(), 16) << l.join('|').toStdString();
    EXPECT_EQ(l[0], NumeroSerieEcf);
    EXPECT_EQ(l[1].toInt(), z.Crz);
    EXPECT_EQ(l[2].toInt(), z.Cro);
    EXPECT_EQ(l[3].toInt(), z.CooInicial);
    EXPECT_EQ(l[4].toInt(), z.CooFinal);
    EXPECT_EQ(l[5].toLongLong(), z.VendaBruta);
    EXPECT_EQ(l[6].toLongLong(), z.GrandeTotal);
    EXPECT_EQ(l[7].toLongLong(), z.Totais.value("T1700"));
    EXPECT_EQ(l[8].toLongLong(), z.Totais.value("FF"));
    EXPECT_EQ(l[9].toLongLong(), z.Cancelamentos);
    EXPECT_EQ(l[10], e.NumeroFabricacao);
    EXPECT_EQ(l[11], "001");
    EXPECT_EQ(l[12], "LOJA");
    EXPECT_EQ(l[13], agora_.date().toString(Qt::ISODate));
    EXPECT_EQ(l[14], agora_.toString("hh:mm"));
    EXPECT_EQ(l[15], ModeloEcf);
    // The digest: the concatenation of the Sintegra columns computed by the
    // database itself.
    EXPECT_EQ(V("select md5" + daquele), Md5DoBanco("datamovimento='" + dia.toString(Qt::ISODate) + "'"));
  }
  // The digest of the `sint60a` row of a condition as the PAF checks compute
  // it, in the database's own terms.
  QString Md5DoBanco(const QString& condicao) {
    return V("select md5(concat(coalesce((select cnpj from empresa where descricao=s.empresa),''),"
             "coalesce(contadorz,''),coalesce(numerofabricacao,''),coalesce(ultimocupom,''),"
             "coalesce(contadorreinicio,''),coalesce(datamovimento,''),coalesce(emissao,''),"
             "coalesce(emissaohora,''),coalesce(vendabruta,''),coalesce(totalizadorgeral,''),coalesce(imp5,''),"
             "coalesce(imp7,''),coalesce(imp12,''),coalesce(imp13,''),coalesce(imp17,''),coalesce(imp18,''),"
             "coalesce(imp19,''),coalesce(imp25,''),coalesce(imp27,''),coalesce(impsubs,''),"
             "coalesce(impisento,''),coalesce(impnaoincidente,''),coalesce(impdesconto,''),coalesce(impiss,''),"
             "coalesce(impcancelamento,''))) from sint60a s where " +
             condicao);
  }

  std::unique_ptr<TGenericoDb> db;
  std::unique_ptr<TGrImpFiscal> camada;
  std::function<void()> conexaoOriginal;
  QDateTime agora_;
};
