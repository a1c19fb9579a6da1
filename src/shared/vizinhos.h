// Windows and services of other subsystems that the hub calls. The shell and
// the other subsystems put their real entries here when they start; until
// then the stand-ins below answer.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

struct ServicosVizinhos {
  // The data-location window (`TConfiguracaoMySql.ConfigMySql`): position
  // (unused) and mode ("CRIACAO", "EDICAO" or other).
  std::function<void(int posicao, const QString& modo)> ConfigMySql;

  // --- windows and services the hub's pop-ups and form utilities call ----
  // Supervisor release (`TLiberaSenha.LiberacaoAutorizacao`): title, rights
  // key, subject, justification asked, panel colour, discount, memo text.
  std::function<bool(const QString& titulo, const QString& funcao, const QString& assunto, bool justificar,
                     int cor, double desconto, const QString& textoMemo)>
      LiberacaoAutorizacao;
  // Help window on a topic (`THelpVarnel.MontaHelp`).
  std::function<void(const QString& topico)> MontaHelp;
  // Full stock recount (`TGenericoDb.ContagemEstoque`).
  std::function<void()> ContagemEstoque;
  // A picture of the shared button-picture form (`TBotoesGeral`) by name,
  // such as "Im32sair0".
  std::function<QPixmap(const QString& nome)> BotoesGeral;
  // The session's gradient picture, its letter colour and the theme colour.
  std::function<QPixmap()> DegradeePadrao;
  std::function<QColor()> CorLetraDegradee;
  std::function<QColor()> CorSolida;
  // The calculator at a top and left (top 0: centred), modal or not.
  std::function<void(int topo, int esquerda, bool modal)> Calculadora;
  // The calendar: it asks `posicao` where to go for its panel's size and
  // writes the chosen date into the hub's ControleData/CampoData.
  std::function<void(const std::function<QPoint(const QSize& painel)>& posicao)> Calendario;
  // The on-screen keypad (`TGeralTeclado.Executar`).
  std::function<void(QWidget* controle, int topo, int esquerda, const QString& modo)> Teclado;
  // A terminal option flag, such as "UsoTouchScreen".
  std::function<bool(const QString& chave)> OpcaoAtiva;
  // Stops the table-creation run of the schema (Esc on the hub).
  std::function<void()> InterromperCriacaoTabelas;
};

// The stand-ins of the entries above.
void PadroesJanelas(ServicosVizinhos& v);

// The one set of entries of the running program.
ServicosVizinhos& Vizinhos();

// This machine's host name and address, as the data-location window finds them.
QString NomeDestaMaquina();
QString EnderecoDestaMaquina();
