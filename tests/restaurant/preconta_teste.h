// A restaurant station that prints pre-bills: the data module's station
// (tables, the waiter ANA, orders from terminals), the company's heading,
// two products, file printers ("Laser", the default, and "PRECONTA", each
// job kept in its file of the program folder), the viewer answered by the
// test, the pre-bill's clock at the test's choice and the dialog run inside
// the test (`Dialogo`).
#pragma once

#include "melvora_teste.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <functional>

#include "platform/impressora_sistema.h"
#include "restaurant/telas/melvora_preconta.h"
#include "shared/print_dos.h"
#include "stock/produto_venda.h"
#include "support/impressora_arquivo.h"

class TestePreConta : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    PrepararImpressoraArquivo(Pasta());
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("impressoras/PRECONTA"), QStringLiteral("preconta.prn"));
    ini.sync();
    Proceda->ListarImpressoras();
    Db->CriaConfigMelvora();
    Db->CriaCliente();
    Proceda->NomeEmpresa.Text = QStringLiteral("Cantina da Serra Grande Ltda");
    Proceda->EnderecoEmpresa1.Text = QStringLiteral("Rua das Flores, 10");
    Proceda->EnderecoEmpresa2.Text = QStringLiteral("Centro - Campinas");
    Produto("R1", "REFRIGERANTE", 5);
    Produto("PRATO", "PRATO DA CASA", 100);
    m_relogio = TMelvoraPreconta::Relogio();
    TMelvoraPreconta::Relogio() = [this] { return Agora; };
    m_memo = Vizinhos().MostrarMemo;
    Vizinhos().MostrarMemo = [this](QWidget* memo, const QString&, const QString&, const QString& titulo) {
      Titulo = titulo;
      Mostrado = qobject_cast<QPlainTextEdit*>(memo)->toPlainText().split('\n');
    };
    EsperaTermicaMs = 0;
    PreContaPapel.clear();
    ImpressoraPadraoPreConta.clear();
    DescontoMaximo = 0;
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    TMelvoraPreconta::Relogio() = m_relogio;
    Vizinhos().MostrarMemo = m_memo;
    EsperaTermicaMs = 1000;
    PreContaPapel.clear();
    ImpressoraPadraoPreConta.clear();
    DescontoMaximo = 0;
    RestaurarImpressoras();
    TesteMelvora::TearDown();
  }
  QString Numero(const QString& mesa) { return V("select numerovenda from mesas where mesa='" + mesa + "'"); }
  QString Situacao(const QString& mesa) { return V("select situacao from mesas where mesa='" + mesa + "'"); }
  // The service charge of a table's sale as the hall posts it, and the
  // total stored.
  void Servico(const QString& mesa) {
    LancaTaxaServicoMesa(mesa, Numero(mesa), QString(), QString(), QString(), QString(), "01");
    Melvora->SomaTotal(Numero(mesa), QString(), QString());
  }
  // The pre-bill of a table printed without the dialog.
  bool Imprimir(const QString& mesa, const QString& modo, const QString& papel, const QString& pessoas = QString(),
                const QString& destino = QString(), const std::function<void(TMelvoraPreconta&)>& opcoes = {}) {
    TMelvoraPreconta f;
    if (opcoes) opcoes(f);
    return f.ImprimirPreContaGenerica(mesa, QString(), "ANA", modo, pessoas, destino, QString(), QString(), papel);
  }
  // The text the viewer showed, without the margin of 11 blanks.
  QStringList Texto() const {
    QStringList r;
    for (const QString& l : Mostrado) r << l.mid(11);
    return r;
  }
  QByteArray Arquivo(const QString& nome) {
    QFile f(Pasta() + "/" + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString TextoPdf(const QString& nome) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pasta() + "/" + nome, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // The dialog opened for a table (the fiscal menu's arguments), `corpo`
  // run while it is up, then closed.
  void Dialogo(const QString& mesa, const std::function<void(TMelvoraPreconta&)>& corpo) {
    DefinirRoteiroModal([&](QDialog& d) {
      d.show();
      corpo(static_cast<TMelvoraPreconta&>(d));
      d.close();
      return 0;
    });
    (new TMelvoraPreconta)->Executar(mesa, "1", "MARIA", QString(), QString(), QString(), QString());
    DefinirRoteiroModal(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void LigarLocal(const QString& chave) {
    Proceda->ListaConfigLocal << chave;
    Proceda->ListaConfigLocal.sort();
  }

  QDateTime Agora = QDateTime(QDate(2025, 3, 14), QTime(13, 0));
  QStringList Mostrado;
  QString Titulo;

private:
  std::function<QDateTime()> m_relogio;
  decltype(Vizinhos().MostrarMemo) m_memo;
};
