// Stand-ins for the windows and services the hub's pop-ups call before the
// modules that own them are in: each does the least it can and says so.
#include <QApplication>
#include <QPalette>

#include "shared/calculadora.h"
#include "shared/calendario.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/teclado_tela.h"
#include "shared/vizinhos.h"

void PadroesJanelas(ServicosVizinhos& v) {
  // No release window: nothing is released.
  v.LiberacaoAutorizacao = [](const QString&, const QString&, const QString&, bool, int, double, const QString&) {
    AvisarIndisponivel(QStringLiteral("A liberação por senha"));
    return false;
  };
  v.MontaHelp = [](const QString&) { AvisarIndisponivel(QStringLiteral("A ajuda")); };
  v.PesquisaF3 = [](const ArgumentosPesquisaF3&) { AvisarIndisponivel(QStringLiteral("A pesquisa")); };
  v.PesquisaCombo = [](const ArgumentosPesquisaCombo&) { AvisarIndisponivel(QStringLiteral("A lista de pesquisa")); };
  v.ContagemEstoque = [] { AvisarIndisponivel(QStringLiteral("A contagem de estoque")); };
  v.BotoesGeral = [](const QString&) { return QPixmap(); };
  v.Botoes = [](const QString&) { return QPixmap(); };
  v.DegradeePadrao = [] { return QPixmap(); };
  v.CorLetraDegradee = [] { return QColor(Qt::white); };
  v.CorSolida = [] { return QApplication::palette().color(QPalette::Highlight); };
  // The hub's own calculator, calendar and on-screen keypad.
  v.Calculadora = AbrirCalculadora;
  v.Calendario = AbrirJanelaCalendario;
  v.Teclado = AbrirGeralTeclado;
  // Terminal option flags.
  v.OpcaoAtiva = [](const QString& chave) { return FormProceda && FormProceda->EhConfigLocal(chave); };
  // The hub's own notice window and text viewer.
  v.Aviso = [](const QString& texto) {
    if (FormProceda) FormProceda->Aviso(texto);
  };
  v.MostrarMemo = [](QWidget* memo, const QString& arquivo, const QString& alinhamento, const QString& titulo) {
    if (FormProceda) FormProceda->MostrarMemo(memo, arquivo, alinhamento, titulo);
  };
  v.InterromperCriacaoTabelas = [] {};
}
