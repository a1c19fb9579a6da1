// The fiscal-printer side of a shop's month: two emulated printers of the
// PAF terminal, each with its state file in the program folder, put on the
// counter in turn. On the printer in use: coupons of one item paid in cash,
// the day's supply and withdrawal through the fiscal layer, and the day
// closed by the printer's reduction Z captured into `sint60a` by the layer's
// own capture. The SPED and Sintegra month tests build on it.
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <memory>
#include <vector>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"

class TDiasEcfDoMes {
public:
  // The printers by model (each model its own serial); the terminal's
  // settings row on the local database.
  explicit TDiasEcfDoMes(QStringList modelos) : m_modelos(std::move(modelos)), m_prontas(m_modelos.size(), false) {
    TFormProceda& p = *FormProceda;
    p.VarnelLocal.Executar(QStringLiteral(
        "create table if not exists configgrl (recno int auto_increment primary key, IdentificacaoFiscal "
        "varchar(20), Tipo_Ecf varchar(7), Marca_Ecf varchar(20), Numero_Usuario varchar(20), mf_adicional "
        "varchar(1), Modelo_Ecf varchar(20), otm varchar(5), ultimavenda varchar(20), codigosangria varchar(2), "
        "codigosuprimento varchar(2))"));
    p.VarnelLocal.Executar(QStringLiteral("insert into configgrl (otm) values ('')"));
    p.VersaoEspecial.Text = QStringLiteral("PAF");
    p.NumeroCaixa.Text = QStringLiteral("01");
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    ExisteGaveta = usecodigofabricante = false;
  }
  ~TDiasEcfDoMes() {
    if (GrImpFiscal == m_camada.get()) GrImpFiscal = nullptr;
    m_camada.reset();
    EcfEmulada().Relogio = nullptr;
    EcfEmulada().UsarArquivo(QString());
  }

  // Puts printer `n` (from 0) on the counter at `agora`: its state, the
  // layer started on it, the terminal's dates.
  TEcfEmulada& Usar(int n, const QDateTime& agora) {
    TFormProceda& p = *FormProceda;
    p.DataDisplay.Text = agora.date().toString(QStringLiteral("dd/MM/yyyy"));
    p.DataBase.Text = p.DataDisplay.Text;
    p.DataHoraDisplay.Text = agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (GrImpFiscal == m_camada.get()) GrImpFiscal = nullptr;
    m_camada.reset();
    TEcfEmulada& e = EcfEmulada();
    const QString pasta = p.PastaPrograma();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("ecf%1.json").arg(n + 1));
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

  // The day's reduction Z on the printer in use and its capture into
  // `sint60a`.
  void FecharDia() {
    ASSERT_TRUE(EcfEmulada().ReducaoZ());
    EXPECT_TRUE(m_camada->CapturaDadosReducaoZ());
  }

  TGrImpFiscal& Camada() { return *m_camada; }

private:
  QStringList m_modelos;
  std::vector<bool> m_prontas;
  std::unique_ptr<TGrImpFiscal> m_camada;
};
