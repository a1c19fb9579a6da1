// Windows and services of other subsystems that the hub calls. The shell and
// the other subsystems put their real entries here when they start; until
// then the stand-ins below answer.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TRelatorio;

// The arguments of the search-and-pick window (`TF3AjudaSql.VerTabelaNovoSql`),
// in the window's order.
struct ArgumentosPesquisaF3 {
  QString Tabela, Banco, Coluna1, Coluna2, Coluna3, Titulo;
  int Parte1 = 0, Parte2 = 0, Parte3 = 0, Largura = 0;
  QString* CampoDestino = nullptr;  // the dataset field to fill (as text)
  QString ColunaRetorno, Condicao;
  QWidget* ControleDestino = nullptr;
  QString ColunaExtra;
  bool DuploClique = true;
  QString RotuloEditor, DireitoEditor;
  QString* Resultado = nullptr;
  // The window the search opens over (none: the field's, else the front one).
  QWidget* Dono = nullptr;
};

// The arguments of the drop-down lookup list (`TF3ComboSql.VerTabelaCombo`).
struct ArgumentosPesquisaCombo {
  QString Tabela, Banco, Coluna, Condicao;
  bool Distinto = false;
  int Topo = 0, Esquerda = 0, Largura = 0, Altura = 0, TamanhoFonte = 0;
  QString* CampoDestino = nullptr;
  QWidget* ControleDestino = nullptr;
  bool SoDaLista = true;
  QWidget* ControleRetorno = nullptr;
  QWidget* ProximoControle = nullptr;
  // The field's text is checked as it opens, as Enter checks a typed text:
  // the entry it is, or the only one it begins, is written and the focus
  // moves on without the list showing; a text beginning several drops the
  // list narrowed to them, and one beginning none is refused.
  bool ConfereCampo = false;
  // The table's editor F3's search window offers (its caption and right), as
  // F3 on the field offers it.
  QString RotuloEditor, DireitoEditor;
};
// Until the backup window is set: says the backup is not available.
void BackupIndisponivel(int tipo, const QString& pasta);
// Until the register-table editor is set: says it is not available.
void TabelasAdminIndisponivel(const QString& entrada, const QString& modo, const QString& sql,
                              const QString& legenda);

struct ServicosVizinhos {
  // The shell's two search windows; the hub's PesquisaF3 and PesquisaCombo
  // hand them their arguments unchanged.
  std::function<void(const ArgumentosPesquisaF3&)> PesquisaF3;
  std::function<void(const ArgumentosPesquisaCombo&)> PesquisaCombo;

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
  // A picture of the register and menu picture form (`TBotoes`) by name,
  // such as "BtCxPagar0".
  std::function<QPixmap(const QString& nome)> Botoes;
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
  // What the terminal's devices refuse of a register table's row before it
  // is saved (the fiscal printer of a payment form's printer form, of a tax
  // situation's rate): the message, with the column it concerns; empty
  // when nothing is refused. `valor` gives a column's text of the row.
  std::function<QString(const QString& tabela, const std::function<QString(const QString& coluna)>& valor,
                        QString& coluna)>
      RecusaDoDispositivo;
  // A terminal option flag, such as "UsoTouchScreen".
  std::function<bool(const QString& chave)> OpcaoAtiva;
  // Stops the table-creation run of the schema (Esc on the hub).
  std::function<void()> InterromperCriacaoTabelas;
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

  // --- start-up splash, backup window, messenger, inactivity film ----------
  // The start-up splash window: one step of its gauge, its caption (read and
  // set) and the gauge's maximum. Without a splash nothing shows.
  std::function<void()> PassoSplash = [] {};
  std::function<QString()> LegendaSplash = [] { return QString(); };
  std::function<void(const QString& legenda)> MudarLegendaSplash = [](const QString&) {};
  std::function<void(int maximo)> MaximoSplash = [](int) {};
  // The zip backup of a folder in the backup window (`TBackupArq.BackupGenerico`):
  // kind 1 the external backup offer, 3 the automatic one on leaving, 6 the
  // programmed one.
  std::function<void(int tipo, const QString& pasta)> BackupGenerico = BackupIndisponivel;
  // The messenger's slide-in pop-up (`TQuorelDisplay`): its memo lines and
  // the tag of its memo and side picture. No messenger yet: nothing shows.
  std::function<void(const QStringList& linhas, int tag)> QuorelDisplay = [](const QStringList&, int) {};
  // The messenger's task-alert window (`TQuorelAgendamentoTarefas`): open and close.
  std::function<void()> AlertaTarefas = [] {};
  std::function<void()> FecharAlertaTarefas = [] {};
  // Fills the workstation's task alerts for the logged user (at login and
  // on the hub's `Ativador`). No messenger yet: none are made.
  std::function<void()> GerarAlertasTarefas = [] {};
  // The messenger's user panel after a login: shown afresh (on) or hidden.
  std::function<void(bool ligado)> MostrarPainelMensageiro = [](bool) {};
  // The inactivity film (`TMktFilme.TocarFilmeMascote`), shown modally. No
  // film yet: nothing shows.
  std::function<void()> FilmeInatividade = [] {};
  // Runs an entry of the shell's module table ("Window.Operation", such as
  // "TCadastroCliente.EditarCliente"); unset: no module answers.
  std::function<bool(const QString& entrada, const QStringList& argumentos)> ChamarModulo;
  // The register-table editor (`TTabelasAdmin`) by entry ("EditarGradeDesc1",
  // "EditarGradeDesc2", "EditarGradeMovimento"), mode ("M" modal) and the
  // statement of its query for this call (empty: the entry's own), and the
  // text of the window's caption (empty: the table's own).
  std::function<void(const QString& entrada, const QString& modo, const QString& sql, const QString& legenda)>
      TabelasAdmin = TabelasAdminIndisponivel;
};

// The stand-ins of the entries above.
void PadroesJanelas(ServicosVizinhos& v);

// The one set of entries of the running program.
ServicosVizinhos& Vizinhos();

// This machine's host name and address, as the data-location window finds them.
QString NomeDestaMaquina();
QString EnderecoDestaMaquina();
