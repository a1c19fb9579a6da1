// The fiscal-printer side of a shop's month: two emulated printers of the
// PAF terminal, each with its state file in the program folder, put on the
// counter in turn. On the printer in use: coupons of one item paid in cash,
// each recorded by the register's own recording (the line as the register
// keeps it while rung up, the header and items with the printer's serial,
// COO and CCF, the stock lowered), the day's supply and withdrawal through
// the fiscal layer, and the day closed by the printer's reduction Z captured
// into `sint60a` by the layer's own capture. The SPED and Sintegra month
// tests build on it.
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <functional>
#include <memory>
#include <vector>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "pos/gravacao_venda.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"

class TDiasEcfDoMes {
public:
  // The printers by model (each model its own serial); the terminal's
  // settings row on the local database.
  explicit TDiasEcfDoMes(QStringList modelos) : m_modelos(std::move(modelos)), m_prontas(m_modelos.size(), false) {
    TFormProceda& p = *FormProceda;
    TGenericoDb db;
    for (void (TGenericoDb::*cria)(QObject*) :
         {&TGenericoDb::CriaLocConfigGrL, &TGenericoDb::CriaLocCfBalcao, &TGenericoDb::CriaLocItBalcao,
          &TGenericoDb::CriaVendedor, &TGenericoDb::CriaSincronia, &TGenericoDb::CriaContador, &TGenericoDb::CriaSerie,
          &TGenericoDb::CriaGrade, &TGenericoDb::CriaGradeMovimento, &TGenericoDb::CriaKit, &TGenericoDb::CriaKitPrima,
          &TGenericoDb::CriaEstoqueReferencia, &TGenericoDb::CriaCaixaPaf, &TGenericoDb::CriaTmpSerialTmp,
          &TGenericoDb::CriaTmpPagarTmp})
      (db.*cria)(nullptr);
    m_conexaoOriginal = p.VarnelRede.AfterConnect;
    p.VarnelLocal.Executar(QStringLiteral("delete from configgrl"));
    p.VarnelLocal.Executar(QStringLiteral("insert into configgrl (caixacliente,caixavendedor) values ('MARIA','JOAO')"));
    p.VersaoEspecial.Text = QStringLiteral("PAF");
    // With the fiscal printer in the PAF edition the payment forms are the
    // terminal's own, as its configuration puts them.
    m_formasOriginal = ConexaoFormaPagamento;
    ConexaoFormaPagamento = &p.VarnelLocal;
    p.NumeroCaixa.Text = QStringLiteral("01");
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    ExisteGaveta = usecodigofabricante = false;
  }
  ~TDiasEcfDoMes() {
    if (FormProceda) FormProceda->VarnelRede.AfterConnect = m_conexaoOriginal;
    ConexaoFormaPagamento = m_formasOriginal;
    if (GrImpFiscal == m_camada.get()) GrImpFiscal = nullptr;
    m_camada.reset();
    EcfEmulada().Relogio = nullptr;
    EcfEmulada().UsarArquivo(QString());
  }

  // Puts printer `n` (from 0) on the counter at `agora`: its state, the
  // layer started on it, the terminal's dates and the server's clock of the
  // session.
  TEcfEmulada& Usar(int n, const QDateTime& agora) {
    TFormProceda& p = *FormProceda;
    TConexao& rede = p.VarnelRede;
    rede.AfterConnect = [&rede, segundos = agora.toSecsSinceEpoch(), original = m_conexaoOriginal] {
      rede.Executar(QStringLiteral("set timestamp=%1").arg(segundos));
      if (original) original();
    };
    rede.Disconnect();
    rede.Garantir();
    p.DataDisplay.Text = agora.date().toString(QStringLiteral("dd/MM/yyyy"));
    p.DataBase.Text = p.DataDisplay.Text;
    p.DataHoraDisplay.Text = agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (GrImpFiscal == m_camada.get()) GrImpFiscal = nullptr;
    m_camada.reset();
    TEcfEmulada& e = EcfEmulada();
    const QString pasta = p.PastaPrograma();
    const QString arquivo = Arquivo(n);
    if (!m_prontas[size_t(n)]) {
      // A printer fresh from the factory, then kept in its own file.
      QFile::remove(QDir(pasta).filePath(QStringLiteral("ecfemulada.json")));
      QFile::remove(arquivo);
      PrepararImpressoraDeTeste(m_modelos[n], pasta);
      e.UsarArquivo(arquivo);
      m_prontas[size_t(n)] = true;
    } else {
      IdentidadeEcf().ImpressoraFiscal = m_modelos[n];
      e.UsarArquivo(QString());
      e.UsarArquivo(arquivo);
    }
    e.Relogio = [agora] { return agora; };
    e.Conectar(QStringLiteral("Emul"));
    // Each printer stands on a terminal of its own: the terminal's serial
    // is the one its layer reads from its printer at the start.
    IdentidadeEcf().NumeroSerieEcf.clear();
    p.VarnelLocal.Executar(QStringLiteral("update configgrl set IdentificacaoFiscal=''"));
    m_camada = std::make_unique<TGrImpFiscal>();
    m_camada->RelogioComputador = [agora] { return agora; };
    GrImpFiscal = m_camada.get();
    EXPECT_TRUE(m_camada->InicializaImpressora()) << m_modelos[n].toStdString();
    return e;
  }

  // A coupon of one item at 17 % paid in cash on the printer in use; its
  // COO.
  int Cupom(const QString& codigo, qint64 centavos) {
    TEcfEmulada& e = EcfEmulada();
    EXPECT_TRUE(e.AbrirCupom());
    EXPECT_TRUE(e.VenderItem(TItemEcf{codigo, QStringLiteral("PRODUTO ") + codigo, QStringLiteral("T1700"), 1000,
                                      centavos, 0, false}));
    EXPECT_TRUE(e.FecharCupom());
    return e.Coo();
  }

  // The coupon just printed recorded by the register as sale `numero` of the
  // customer: its line of `codigo` at `icms` % as rung up, then the
  // register's recording. False (the cashier told why) when not recorded.
  bool GravarCupom(const QString& numero, const QString& cliente, const QString& codigo, qint64 centavos, double icms) {
    TFormProceda& p = *FormProceda;
    p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
    const double total = double(centavos) / 100;
    TConsulta linha(&p.VarnelLocal);
    linha.SetSQL(QStringLiteral(
        "insert into itbalcao (codigo,descricao,unidade,sittrib,vendedor,numero,total,icms,precovenda,qtde,tipo,"
        "tipoproduto,imprimiu,empresa) select codigo,descricao,unidade,'000','JOAO',:numero,:total,:icms,:total,1,'C',"
        "tipoproduto,'S',empresa from estoque where codigo=:codigo and empresa=:empresa"));
    linha.ParamByName(QStringLiteral("numero")) = numero;
    linha.ParamByName(QStringLiteral("total")) = total;
    linha.ParamByName(QStringLiteral("icms")) = icms;
    linha.ParamByName(QStringLiteral("codigo")) = codigo;
    linha.ParamByName(QStringLiteral("empresa")) = p.EmpresaPadrao.Text;
    linha.ExecSQL();
    // The coupon's number as the register keeps it once the printer opened it.
    p.CupomFiscal.Text = QStringLiteral("%1").arg(EcfEmulada().CooUltimoCupom(), 6, 10, QLatin1Char('0'));
    p.LastBuy.Text = numero;
    TVendaGravar venda = VendaDaSessao();
    venda.Cliente = cliente;
    venda.Vendedor = QStringLiteral("JOAO");
    return GravarVenda(venda);
  }

  // The day's reduction Z on the printer in use and its capture into
  // `sint60a`.
  void FecharDia() {
    ASSERT_TRUE(EcfEmulada().ReducaoZ());
    EXPECT_TRUE(m_camada->CapturaDadosReducaoZ());
  }

  TGrImpFiscal& Camada() { return *m_camada; }

  // Printer `n` as its state file keeps it (its fiscal memory, say), read
  // back without putting it on the counter.
  const TEcfEmulada& Estado(int n) {
    if (GrImpFiscal == m_camada.get()) GrImpFiscal = nullptr;
    m_camada.reset();
    TEcfEmulada& e = EcfEmulada();
    e.UsarArquivo(QString());
    IdentidadeEcf().ImpressoraFiscal = m_modelos[n];
    e.UsarArquivo(Arquivo(n));
    return e;
  }

private:
  // The state file of printer `n` in the program folder.
  static QString Arquivo(int n) {
    return QDir(FormProceda->PastaPrograma()).filePath(QStringLiteral("ecf%1.json").arg(n + 1));
  }

  QStringList m_modelos;
  std::vector<bool> m_prontas;
  std::unique_ptr<TGrImpFiscal> m_camada;
  std::function<void()> m_conexaoOriginal;
  TConexao* m_formasOriginal = nullptr;
};
