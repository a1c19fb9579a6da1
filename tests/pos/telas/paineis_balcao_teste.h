// The counter station opened offscreen for the tests of its panels: the
// customer, the seller and the tax code of a plain counter, the supervisor
// releases recorded ("title|function|reason") and answered by `liberar`,
// and fields typed into as a person types (text replaced, then Enter).
#pragma once

#include "../caixa_teste.h"

#include <QDateTime>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <utility>

#include "pos/telas/caixa_balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/dados/relogio_data_hora.h"
#include "support/teclas_teste.h"

class TestePaineisBalcao : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Variaveis->SistemaAtivo = QStringLiteral("Balcão");
    Db->CriaVendedor();
    Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)");
    Local("insert into tributo (codigo,codigofiscal) values ('01','1700')");
    Local("update configgrl set balcaocliente='CONSUMIDOR',balcaovendedor='JOAO'");
    m_vizinhos = Vizinhos();
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString& assunto,
                                             bool, int, double, const QString&) {
      liberacoes << titulo + "|" + funcao + "|" + assunto;
      return liberar;
    };
    ConverterDolar = true;
    DescontoMaximo = 0;
    Proceda->ListaConfigRede.clear();
    Proceda->ListaConfigLocal.clear();
    Proceda->ListaDireitos.clear();
  }
  void TearDown() override {
    if (m_relogio) RelogioServidor() = *std::exchange(m_relogio, std::nullopt);
    delete CaixaBalcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Vizinhos() = m_vizinhos;
    DescontoMaximo = 0;
    TesteCaixa::TearDown();
  }
  TCaixaBalcao* AbrirBalcao() {
    TCaixaBalcao* b = TCaixaBalcao::Abrir();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return b;
  }
  void Tecla(QWidget* w, int tecla, const QString& texto = QString()) { TeclaTeste(w, tecla, texto); }
  void Enter(QWidget* w) { TeclaTeste(w, Qt::Key_Return, QStringLiteral("\r")); }
  void Digitar(QWidget* w, const QString& texto) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      e->selectAll();
      e->del();
    }
    DigitarTeste(w, texto);
    Enter(w);
  }
  QString Ultima() { return Roteiro.Mensagens().empty() ? QString() : Roteiro.Mensagens().back().Texto; }
  // The counter's day `dia`, whatever the machine's date: the session started
  // on it (its month's log takes the events) and the server's clock reads it
  // (every message logged sets the session's date from the clock, and the
  // numbers take its year), to the end of the test.
  void DiaDoBalcao(const QDate& dia) {
    if (!m_relogio) m_relogio = RelogioServidor();
    RelogioServidor() = [dia] { return QDateTime(dia, QTime(10, 0)); };
    Proceda->DataDisplay.Text = dia.toString(QStringLiteral("dd/MM/yyyy"));
    Proceda->DataBase.Text = Proceda->DataDisplay.Text;
  }
  QStringList liberacoes;
  bool liberar = true;

private:
  ServicosVizinhos m_vizinhos;
  std::optional<std::function<QDateTime()>> m_relogio;
};
