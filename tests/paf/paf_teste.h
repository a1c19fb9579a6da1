// A terminal of the PAF edition for the fiscal menu's tests: the emulated
// printer of a model, the movement tables, a working day, the module
// registered as the program does at start-up.
#pragma once

#include "fiscal_printer/dia_fiscal_teste.h"

#include <QDir>

#include "paf/modulo_paf.h"
#include "shared/integridade_fiscal.h"
#include "shared/vizinhos.h"
#include "support/paf/conferencia_paf.h"

class TestePaf : public TesteDiaFiscal {
protected:
  void PrepararPaf(const QString& modelo) {
    Preparar(modelo);
    Proceda->DataDisplay.Text = QStringLiteral("15/03/2024");
    db->CriaVenda();
    db->CriaVendaDet();
    db->CriaCliente();
    vizinhosAntes = Vizinhos();
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      Modulos << e + QLatin1Char('|') + a.join(QLatin1Char(','));
      return true;
    };
    RegistrarModuloPaf([this](const QString& e, std::function<bool(const QStringList&)>) { Entradas << e; });
  }
  void TearDown() override {
    if (db) Vizinhos() = vizinhosAntes;
    CriarMenuPafMovimentoPorEcf() = [] { return std::make_unique<TMenuPafMovimentoPorEcf>(); };
    CriarMenuPafMemoriaFiscal() = [] { return std::make_unique<TMenuPafMemoriaFiscal>(); };
    TesteDiaFiscal::TearDown();
  }
  // Stamps the digests of a table's rows as the program writes them.
  void Carimbar(const QString& tabela) {
    Sql("update " + tabela + JuncaoDigesto(tabela) + " set " + tabela + ".md5=" + ExpressaoDigesto(tabela), Nome());
  }
  QString PastaTxt() const { return Proceda->PastaPrograma() + QStringLiteral("/txt/"); }
  // The file of the day's movement of the configured printer.
  QString ArquivoMovimento() const {
    return PastaTxt() + CodigoModeloEcf + NumeroFabricacaoEcf.right(14) + QStringLiteral("15032024.txt");
  }
  // The lines of a signed file, without its EAD.
  QStringList LinhasDe(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList falhas;
    QByteArray ead;
    return ConferenciaPaf::Linhas(f.readAll(), falhas, &ead);
  }
  QStringList FalhasArquivo(const QString& arquivo) {
    return ConferenciaPaf::Falhas(arquivo, ConfiguracaoEcf().ChaveEadPublica);
  }

  ServicosVizinhos vizinhosAntes;
  QStringList Modulos, Entradas;
};
