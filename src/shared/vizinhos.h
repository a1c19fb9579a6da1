// Windows and services of other subsystems that the hub calls. The shell and
// the other subsystems put their real entries here when they start; until
// then the stand-ins below answer.
#pragma once

#include <QMap>
#include <QString>
#include <functional>

class QWidget;
class TRelatorio;

struct ServicosVizinhos {
  // The data-location window (`TConfiguracaoMySql.ConfigMySql`): position
  // (unused) and mode ("CRIACAO", "EDICAO" or other).
  std::function<void(int posicao, const QString& modo)> ConfigMySql;

  // --- printing: preview windows, text viewer, notice, file download -------
  // Each entry may be empty; the printing services then skip that step.
  // Creates the pre-printed-form preview window unless it is open.
  std::function<void()> AbrirPreImprime;
  // Hands the calling form and the report about to be previewed to that
  // window and shows its progress panel with the gauge at 0.
  std::function<void(QWidget* form, TRelatorio* relatorio)> PreImprimeFormOrigem;
  // Runs a report template in the template preview window (modal), handing
  // it the named values.
  std::function<void(const QString& arquivo, const QMap<QString, QString>& valores)> ExecutarModeloRelatorio;
  // The text viewer: memo (or none), file name, alignment code, title.
  std::function<void(QWidget* memo, const QString& arquivo, const QString& alinhamento, const QString& titulo)>
      MostrarMemo;
  // The notice window: shows the text; an empty text hides it.
  std::function<void(const QString& texto)> Aviso;
  // The file-transfer window's download of a file into a local folder.
  std::function<void(const QString& pasta, const QString& caminhoRemoto, const QString& arquivo)> InternetReceber;
};

// The one set of entries of the running program.
ServicosVizinhos& Vizinhos();

// This machine's host name and address, as the data-location window finds them.
QString NomeDestaMaquina();
QString EnderecoDestaMaquina();
