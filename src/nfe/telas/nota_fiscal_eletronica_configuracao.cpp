/*
 * Builds the settings tabs of the invoice window and moves their values between the widgets, the
 * settings file and the live VnlNFe1 component. montarConfiguracao creates the widgets, so it has
 * to run before the load, save and certificate methods that use them. LerConfiguracao reads the
 * section of the company in EdtEmpresa, fills the widgets and then configures the component from
 * them. GravarConfiguracao takes the widgets back to that same section, and btnSalvarConfigClick
 * runs both in turn, so that what was saved is also what the component works with. The certificate
 * actions meet in edtNumSerie, whose serial number reaches the file only with a save.
 */
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/nota_fiscal_eletronica_interno.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QRegularExpression>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QIcon>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "nfe/danfe/danfe_rave.h"
#include "nfe/danfe/danfe_rl.h"
#include "nfe/dados/nfe_emissao_config.h"
#include "nfe/dados/nfe_emissao_dados.h"
#include "nfe/regras/nfe_emissao_regras.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_webservices.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/janelas_botoes.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// --- settings, certificate and environment ------------------------------------------

std::function<QString(QWidget*, const QString&, const QString&, const QString&)>
    TNotaFiscalEletronica::EscolherArquivo = [](QWidget* dono, const QString& titulo, const QString& pasta,
                                                const QString& filtro) {
      // Default chooser, held in a replaceable function object so that another can stand in for
      // the modal dialog. Qt returns an empty string when the user cancels, and ImCertificadoClick
      // relies on that to keep the field's old text.
      return QFileDialog::getOpenFileName(dono, titulo, pasta, filtro);
    };

// Creates the four pages in turn: certificate, web service, proxy and DANFE. Page must already
// exist, since the inner tab widget is inserted into it. The radio buttons checked here are only
// starting values, which LerConfiguracao replaces with those of the file.
void TNotaFiscalEletronica::montarConfiguracao() {
  PgConfiguracao = new QTabWidget(Page);
  PgConfiguracao->setObjectName(QStringLiteral("PgConfiguracao"));
  Page->addTab(PgConfiguracao, QStringLiteral("Config&uração"));
  // The pointer comes in by reference, so the helper fills the window's own field and also returns
  // it for use inside a layout call. Without FormProceda the icon path is empty, the existence
  // test fails and the button shows its text alone.
  auto salvar = [](QPushButton*& b, const char* nome, QWidget* dono) {
    b = new QPushButton(QStringLiteral("Salvar"), dono);
    b->setObjectName(QLatin1String(nome));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QString figura = FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp/gravar.bmp") : QString();
    if (QFileInfo::exists(figura)) b->setIcon(QIcon(figura));
    return b;
  };
  // Fills the field passed by reference and returns it, which lets a caller chain a setter such as
  // setReadOnly on the new edit.
  auto edit = [](QLineEdit*& e, const char* nome, QWidget* dono) {
    e = NfeTela::NovoEdit(dono, QLatin1String(nome));
    return e;
  };
  // Each button's id is its position in the list, and these ids are what the settings file stores
  // and LerConfiguracao interprets. With "Produção" and "Homologação" the second has id 1, which
  // is read back as taHomologacao. Reordering or inserting a label therefore changes the meaning
  // of files already saved.
  auto grupo = [](QButtonGroup*& g, const char* titulo, const QStringList& itens, QWidget* dono) {
    auto* caixa = new QGroupBox(QString::fromUtf8(titulo), dono);
    auto* l = new QHBoxLayout(caixa);
    g = new QButtonGroup(caixa);
    for (int i = 0; i < itens.size(); ++i) {
      auto* r = new QRadioButton(itens[i], caixa);
      g->addButton(r, i);
      l->addWidget(r);
    }
    l->addStretch();
    return caixa;
  };
  // The "..." stays as the caption when the bitmap is missing, so the button never ends up blank.
  auto imagem = [](QPushButton*& b, const char* nome, QWidget* dono) {
    b = new QPushButton(QStringLiteral("..."), dono);
    b->setObjectName(QLatin1String(nome));
    b->setMaximumWidth(40);
    const QString figura =
        FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp/f3dbedit.bmp") : QString();
    if (QFileInfo::exists(figura)) {
      b->setIcon(QIcon(figura));
      b->setText(QString());
    }
    return b;
  };
  // Puts an edit and its button on one form row. Stretch 1 gives the edit the spare width, and the
  // zero margins keep it aligned with rows that hold a plain edit. The edit must have been created
  // before the call, because its pointer is passed by value.
  auto comBotao = [](QWidget* dono, QLineEdit* e, QWidget* b) {
    auto* w = new QWidget(dono);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(e, 1);
    l->addWidget(b);
    return w;
  };

  // "Certificado"
  auto* cert = new QWidget(PgConfiguracao);
  auto* fc = new QFormLayout(cert);
  edit(edtCaminho, "edtCaminho", cert);
  fc->addRow(QStringLiteral("Caminho do certificado"), comBotao(cert, edtCaminho, imagem(ImCertificado, "ImCertificado", cert)));
  edit(edtSenha, "edtSenha", cert)->setEchoMode(QLineEdit::Password);
  btnImportarCertificado = new QPushButton(QStringLiteral("Importar"), cert);
  btnImportarCertificado->setObjectName(QStringLiteral("btnImportarCertificado"));
  fc->addRow(QStringLiteral("Senha"), comBotao(cert, edtSenha, btnImportarCertificado));
  edit(edtNumSerie, "edtNumSerie", cert);
  btnCertificado = new QPushButton(QStringLiteral("Selecionar"), cert);
  btnCertificado->setObjectName(QStringLiteral("btnCertificado"));
  fc->addRow(QStringLiteral("Número de série"), comBotao(cert, edtNumSerie, btnCertificado));
  // Read only because the date comes from the certificate itself, through LerConfiguracao or an
  // import.
  edit(EdtValidadeCertificado, "EdtValidadeCertificado", cert)->setReadOnly(true);
  EdtValidadeCertificado->setMaximumWidth(120);
  fc->addRow(QStringLiteral("Validade"), EdtValidadeCertificado);
  fc->addRow(QString(), salvar(btnSalvarConfig, "btnSalvarConfig", cert));
  PgConfiguracao->addTab(cert, QStringLiteral("Certificado"));

  // "WebService": the state and the three choices on the left, the options
  // and the fields on the right, so that every choice keeps its full height
  // inside the panel at 1024x768; a page taller than the panel scrolls
  // instead of squeezing its rows.
  auto* ws = new QWidget;
  auto* colunas = new QHBoxLayout(ws);
  auto* esquerda = new QVBoxLayout;
  auto* fw = new QGridLayout;
  colunas->addLayout(esquerda, 1);
  colunas->addLayout(fw, 1);
  cbUF = new QComboBox(ws);
  cbUF->setObjectName(QStringLiteral("cbUF"));
  cbUF->addItems({"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                  "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"});
  // Holds until LerConfiguracao finds the saved state, or the company's own, in this list.
  cbUF->setCurrentText(QStringLiteral("SP"));
  auto* linhaUF = new QHBoxLayout;
  auto* rotuloUF = new QLabel(QStringLiteral("UF"), ws);
  rotuloUF->setBuddy(cbUF);
  linhaUF->addWidget(rotuloUF);
  linhaUF->addWidget(cbUF);
  linhaUF->addStretch();
  esquerda->addLayout(linhaUF);
  esquerda->addWidget(grupo(rgTipoAmb, "Selecione o Ambiente de Destino", {"Produção", "Homologação"}, ws));
  // Id 1 is "Homologação", so the test environment is the choice until a file says otherwise.
  rgTipoAmb->button(1)->setChecked(true);
  esquerda->addWidget(grupo(rgFormaEmissao, "Forma de Emissão", {"Normal", "Contingência", "SCAN", "DPEC", "FSDA"}, ws));
  rgFormaEmissao->button(0)->setChecked(true);
  auto* modo = new QGroupBox(QStringLiteral("Modo de Emissão"), ws);
  auto* lm = new QHBoxLayout(modo);
  RdNotaNormal = new QRadioButton(QStringLiteral("Normal"), modo);
  RdNotaComplementar = new QRadioButton(QStringLiteral("Complementar"), modo);
  RdNotaCartaDeCorrecao = new QRadioButton(QStringLiteral("Carta de Correção"), modo);
  RdNotaNormal->setChecked(true);
  // With these two disabled, "Normal" is the one mode the user can pick.
  RdNotaComplementar->setEnabled(false);
  RdNotaCartaDeCorrecao->setEnabled(false);
  for (QRadioButton* r : {RdNotaNormal, RdNotaComplementar, RdNotaCartaDeCorrecao}) lm->addWidget(r);
  lm->addStretch();
  esquerda->addWidget(modo);
  esquerda->addStretch();
  ckVisualizar = new QCheckBox(QStringLiteral("Visualizar Mensagem"), ws);
  CkDescResumida = new QCheckBox(QStringLiteral("Usar descrição detalhada na nota em Inf. Adcional"), ws);
  CkVendaVeiculos = new QCheckBox(QStringLiteral("Venda de veículos"), ws);
  // Hidden, yet still loaded and saved with the others, so a value already in the file survives a
  // save from this window.
  CkVendaVeiculos->hide();
  CkGerarPrevia = new QCheckBox(QStringLiteral("Gerar prévia da NF-e"), ws);
  CkInforDuplicata = new QCheckBox(QStringLiteral("Exibir detalhamento das duplicatas na nfe"), ws);
  CknumPedido = new QCheckBox(QStringLiteral("Enviar campo objeto na tag xPed"), ws);
  // One running row number places the whole column: the visible options take rows 0 to 4, the
  // hidden one row 5, the labelled fields rows 6 to 10 and the save button row 11. Row 12 then
  // gets the stretch that pushes everything up.
  int linha = 0;
  for (QCheckBox* c : {ckVisualizar, CkDescResumida, CkGerarPrevia, CkInforDuplicata, CknumPedido})
    fw->addWidget(c, linha++, 0, 1, 2);
  fw->addWidget(CkVendaVeiculos, linha++, 0, 1, 2);
  edit(EdtCRTCodigo, "EdtCRTCodigo", ws)->setToolTip(
      QStringLiteral("código CRT 1 - Simples nacional / 2 - Simples Nacional - Excesso sublime de Receita / 3 - "
                     "Regime normal"));
  EdtCRTCodigo->setMaximumWidth(60);
  edit(EdtMotivoContingencia, "EdtMotivoContingencia", ws);
  // The mask's slashes and colons are part of text() even when nothing was typed, so a test for an
  // empty string does not detect an unfilled field. GravarConfiguracao looks for a digit instead.
  edit(EdtDataHoraContingencia, "EdtDataHoraContingencia", ws)->setInputMask(QStringLiteral("99/99/9999 99:99:99;_"));
  EdtDataHoraContingencia->setMaximumWidth(180);
  edit(edtPathLogs, "edtPathLogs", ws)->setReadOnly(true);
  edit(edtArquivoCA, "edtArquivoCA", ws)->setToolTip(
      QStringLiteral("Arquivo (PEM) da autoridade certificadora dos servidores da SEFAZ; em branco, as autoridades "
                     "do sistema"));
  // The list copies the pointers, so all of these edits have to be created above it.
  for (const auto& [rotulo, campo] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"CRT", EdtCRTCodigo},
           {"Motivo da contingência", EdtMotivoContingencia},
           {"Início da contingência", EdtDataHoraContingencia},
           {"Pasta dos arquivos", edtPathLogs},
           {"CA dos servidores", edtArquivoCA}}) {
    fw->addWidget(new QLabel(QString::fromUtf8(rotulo), ws), linha, 0);
    fw->addWidget(campo, linha++, 1);
  }
  fw->addWidget(salvar(btnSalvarConfig1, "btnSalvarConfig1", ws), linha, 1, Qt::AlignRight);
  fw->setRowStretch(linha + 1, 1);
  fw->setColumnStretch(1, 1);
  auto* rolagem = new QScrollArea(PgConfiguracao);
  rolagem->setObjectName(QStringLiteral("RolagemWebService"));
  rolagem->setFrameShape(QFrame::NoFrame);
  rolagem->setWidgetResizable(true);
  // The scroll area takes ownership of ws here, which is why ws was created without a parent.
  rolagem->setWidget(ws);
  PgConfiguracao->addTab(rolagem, QStringLiteral("WebService"));

  // "Proxy": kept in the file; the web services do not use it.
  auto* proxy = new QWidget(PgConfiguracao);
  auto* fp = new QFormLayout(proxy);
  fp->addRow(QStringLiteral("Host"), edit(edtProxyHost, "edtProxyHost", proxy));
  fp->addRow(QStringLiteral("Porta"), edit(edtProxyPorta, "edtProxyPorta", proxy));
  fp->addRow(QStringLiteral("Usuário"), edit(edtProxyUser, "edtProxyUser", proxy));
  fp->addRow(QStringLiteral("Senha"), edit(edtProxySenha, "edtProxySenha", proxy));
  edtProxySenha->setEchoMode(QLineEdit::Password);
  fp->addRow(QString(), salvar(btnSalvarConfig2, "btnSalvarConfig2", proxy));
  PgConfiguracao->addTab(proxy, QStringLiteral("Proxy"));

  // "Danfe"
  auto* danfe = new QWidget(PgConfiguracao);
  auto* fd = new QFormLayout(danfe);
  fd->addRow(grupo(rgTipoDanfe, "DANFE", {"Retrato", "Paisagem"}, danfe));
  rgTipoDanfe->button(0)->setChecked(true);
  edit(edtLogoMarca, "edtLogoMarca", danfe);
  fd->addRow(QStringLiteral("Logomarca"), comBotao(danfe, edtLogoMarca, imagem(ImLogoMarca, "ImLogoMarca", danfe)));
  // Here edit runs inside the addRow call and sets the field, so the width limits further down
  // already have a widget to act on.
  fd->addRow(QStringLiteral("Casas decimais da quantidade"), edit(EdtCasasDecimaisQTDE, "EdtCasasDecimaisQTDE", danfe));
  fd->addRow(QStringLiteral("Casas decimais do valor unitário"),
             edit(EdtCasasDecimaisVLVenda, "EdtCasasDecimaisVLVenda", danfe));
  EdtCasasDecimaisQTDE->setMaximumWidth(60);
  EdtCasasDecimaisVLVenda->setMaximumWidth(60);
  fd->addRow(QString(), salvar(BtnSalvarConfig4, "BtnSalvarConfig4", danfe));
  PgConfiguracao->addTab(danfe, QStringLiteral("Danfe"));
}

// Puts the chosen serial number in the field and nothing more. The callers in this class pass it
// on with SetNumeroSerie, and they must allow for a field that is still empty afterwards.
void TNotaFiscalEletronica::selecionarCertificado() {
  // The chooser opens over this window, which stays as it is: a window
  // minimised and restored around it came back over the message that
  // followed and took its keys.
  if (isVisible()) {
    raise();
    activateWindow();
  }
  edtNumSerie->setText(VnlNFe1->Configuracoes.Certificados.SelecionarCertificado());
}

// Works in stages: read the file, fill the widgets, configure the component from the widgets, then
// check the certificate. Taking the component's values from the widgets means that it gets what
// the screen shows, including where a stored value matched no option. It may open the certificate
// chooser and show messages, so it is not a silent reload.
void TNotaFiscalEletronica::LerConfiguracao() {
  TFormProceda& hub = AtalhosHub::hub();
  // The path is worked out once and kept. One that was set beforehand is respected.
  if (ArquivoIni.isEmpty()) ArquivoIni = NfeConfiguracaoTela::ArquivoPadrao(hub.PastaPrograma());
  TConfiguracoes& conf = VnlNFe1->Configuracoes;
  // Provisional: the file's serial number replaces it further down, but if the state is refused
  // first, the component's own number stays on screen.
  edtNumSerie->setText(conf.Certificados.NumeroSerie());
  const TConfiguracaoNfeTela c =
      NfeConfiguracaoTela::Ler(ArquivoIni, NfeEmissao::SecaoEmpresa(EdtEmpresa->text()));
  edtCaminho->setText(c.Caminho);
  edtSenha->setText(c.Senha);
  // The certificate's password opens its key (an A1 file's, as a hardware
  // key's PIN would).
  if (!c.Senha.isEmpty()) conf.Certificados.Senha = c.Senha;
  // Never saved: the company's own state.
  const QString uf = c.UF.trimmed().isEmpty() ? edtEmitUF->text().trimmed() : c.UF;
  // MatchFixedString ignores case, so "sp" selects "SP". With no match findText returns -1 and the
  // current state stays selected.
  if (const int i = cbUF->findText(uf, Qt::MatchFixedString); i >= 0) cbUF->setCurrentIndex(i);
  edtArquivoCA->setText(c.ArquivoCA);
  // A blank entry leaves the component's own setting as it was.
  if (!c.ArquivoCA.trimmed().isEmpty()) conf.WebServices.ArquivoCA = c.ArquivoCA.trimmed();
  // A refused state ends the load here. The remaining widgets, the environment, the folders and
  // the serial number are then not applied from the file.
  try {
    conf.WebServices.SetUF(cbUF->currentText());
  } catch (const EVnlNFeException& e) {
    NfeTela::MostrarErro(e.Mensagem());
    return;
  }
  // button() returns null for an id that the group does not have, so an out-of-range number in the
  // file leaves the current choice alone instead of crashing. The same guard serves the other two
  // groups.
  if (auto* b = rgTipoDanfe->button(c.Danfe)) b->setChecked(true);
  if (auto* b = rgFormaEmissao->button(c.FormaEmissao)) b->setChecked(true);
  edtLogoMarca->setText(c.LogoMarca);
  edtNumSerie->setText(c.NumeroSerie);
  CkDescResumida->setChecked(c.DescricaoResumida);
  CkVendaVeiculos->setChecked(c.VendaVeiculos);
  CkGerarPrevia->setChecked(c.GerarPrevia);
  CkInforDuplicata->setChecked(c.InformarDuplicata);
  // The stored text goes through a number and the rule for decimal places before it is shown, so
  // the field holds the value in force and not necessarily the text of the file. The printer below
  // reads it from there.
  EdtCasasDecimaisQTDE->setText(
      QString::number(NfeEmissao::CasasQuantidade(RotinasNumero::TextoParaValor(c.CasasQtde))));
  EdtCasasDecimaisVLVenda->setText(
      QString::number(NfeEmissao::CasasValorUnitario(RotinasNumero::TextoParaValor(c.CasasVenda))));
  // The component may have no DANFE printer attached, hence the null test here and again below.
  if (TVnlNFeDANFEClass* d = VnlNFe1->DANFE()) {
    d->CasasDecimais().Set_qCom(EdtCasasDecimaisQTDE->text().toInt());
    d->CasasDecimais().Set_vUnCom(EdtCasasDecimaisVLVenda->text().toInt());
  }
  if (auto* b = rgTipoAmb->button(c.Ambiente)) b->setChecked(true);
  ckVisualizar->setChecked(c.Visualizar);
  // Decided by the checked button and not by c.Ambiente. If the file held 7, no button would
  // match, the earlier choice would stay checked, and the component would follow that choice.
  conf.WebServices.SetAmbiente(rgTipoAmb->checkedId() == 1 ? TpcnTipoAmbiente::taHomologacao
                                                           : TpcnTipoAmbiente::taProducao);
  conf.WebServices.Visualizar = ckVisualizar->isChecked();
  EdtCRTCodigo->setText(c.Crt);
  EdtMotivoContingencia->setText(c.ContingenciaMotivo);
  EdtDataHoraContingencia->setText(c.ContingenciaDataHora);
  CknumPedido->setChecked(c.EnviaNumPedido);

  if (TVnlNFeDANFEClass* d = VnlNFe1->DANFE()) {
    d->SetTipoDANFE(rgTipoDanfe->checkedId() == 1 ? TpcnTipoImpressao::tiPaisagem : TpcnTipoImpressao::tiRetrato);
    d->Logo = edtLogoMarca->text();
    // Only a raw pointer is lent; VnlNFe1 remains the owner and has to outlive its use by the
    // printer.
    VnlNFeDANFeRL1->SetVnlNFe(VnlNFe1.get());
    VnlNFeDANFeRL1->SetExibirEAN(true);
    // The report printer's data-access runtime library has no meaning here:
    // the check passes.
  }
  // The folder is derived from the program folder on every load, and the component's paths below
  // are all taken from this field.
  edtPathLogs->setText(hub.PastaPrograma() + QStringLiteral("/nfe"));
  VnlNFeDANFERave1->RavFile = hub.PastaPrograma() + QStringLiteral("/rav/NotaFiscalEletronica.rav");
  // Indexed by the radio id, so the order must match the labels given to rgFormaEmissao: id 3 is
  // "DPEC" and gives teDPEC. With nothing checked the id is -1, which qBound raises to 0, the
  // normal form.
  static const TpcnTipoEmissao kFormas[] = {TpcnTipoEmissao::teNormal, TpcnTipoEmissao::teContingencia,
                                            TpcnTipoEmissao::teSCAN, TpcnTipoEmissao::teDPEC,
                                            TpcnTipoEmissao::teFSDA};
  conf.Geral.SetFormaEmissao(kFormas[qBound(0, rgFormaEmissao->checkedId(), 4)]);
  conf.Arquivos.PathNFe = edtPathLogs->text();
  conf.Arquivos.PathCan = edtPathLogs->text();
  conf.Arquivos.PathDPEC = edtPathLogs->text();
  conf.Geral.SetPathSalvar(edtPathLogs->text());
  // mkpath creates missing parent folders too and succeeds when the folder is already there.
  QDir().mkpath(edtPathLogs->text());
  // The silver background marks a field that holds a serial number.
  edtNumSerie->setStyleSheet(edtNumSerie->text().trimmed().isEmpty() ? QString()
                                                                     : QStringLiteral("background: silver"));

  conf.Certificados.SetNumeroSerie(edtNumSerie->text());
  // The file had no serial number, so the user is asked during the load. The component was given
  // the empty text just above and needs the new number set again.
  if (edtNumSerie->text().isEmpty()) {
    selecionarCertificado();
    conf.Certificados.SetNumeroSerie(edtNumSerie->text());
  }
  btnVisualizarNfe->setVisible(CkGerarPrevia->isChecked());
  // Leaves before DataVenc is asked for a certificate that was never chosen.
  if (edtNumSerie->text().trimmed().isEmpty()) {
    // None chosen (an empty store, or the choice cancelled): no expiry to
    // warn of, but the way to one.
    EdtValidadeCertificado->clear();
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", nenhum certificado digital selecionado: importe o certificado "
                                                     "A1 (arquivo e senha) na aba \"Certificado\" da configuração.")),
                    kAtencao, QStringLiteral("A"));
    return;
  }
  QDateTime vencimento;
  try {
    vencimento = conf.Certificados.DataVenc();
  } catch (const EVnlNFeException&) {
    // A serial whose certificate is not in the store: no expiry to tell.
    return;
  }
  // An expiry that is not a valid date still needs some text for the warning, so a fixed one is
  // used. The field at the end of the method is left blank in that case.
  const QString dia = vencimento.isValid() ? RotinasData::DataDdMmAa(vencimento.toLocalTime().date())
                                           : QStringLiteral("30/12/99");
  // The component's full expiry time is compared with the present moment; the shortened text is
  // for display only.
  if (NfeEmissao::VencimentoProximo(QDateTime::currentDateTime(), vencimento))
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", Verifique o vencimento do certificado selecionado! O vencimento está "
                                          "para o dia ") +
                           dia + QLatin1Char('.')),
                    kAtencao, QStringLiteral("A"));
  EdtValidadeCertificado->setText(vencimento.isValid() ? dia : QString());
}

// Returns true only when the file was written. A missing serial number prompts for a certificate
// but does not stop the save, so an empty one can still be stored if none is chosen.
bool TNotaFiscalEletronica::GravarConfiguracao() {
  if (ArquivoIni.isEmpty()) ArquivoIni = NfeConfiguracaoTela::ArquivoPadrao(AtalhosHub::hub().PastaPrograma());
  if (edtNumSerie->text().isEmpty()) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", você deve selecionar o certificado para esta configuração.")), kAtencao,
                    QStringLiteral("A"));
    selecionarCertificado();
    VnlNFe1->Configuracoes.Certificados.SetNumeroSerie(edtNumSerie->text());
  }
  TConfiguracaoNfeTela c;
  c.Caminho = edtCaminho->text();
  c.Senha = edtSenha->text();
  c.PathSalvar = edtPathLogs->text();
  c.ArquivoCA = edtArquivoCA->text().trimmed();
  c.ProxyHost = edtProxyHost->text();
  c.ProxyPorta = edtProxyPorta->text();
  c.ProxyUser = edtProxyUser->text();
  c.ProxyPass = edtProxySenha->text();
  c.NumeroSerie = edtNumSerie->text();
  c.UF = cbUF->currentText();
  // checkedId is -1 when no button is checked, and qMax stores that as 0, the first option. The
  // other two groups are treated alike.
  c.Ambiente = qMax(0, rgTipoAmb->checkedId());
  c.DescricaoResumida = CkDescResumida->isChecked();
  c.VendaVeiculos = CkVendaVeiculos->isChecked();
  c.GerarPrevia = CkGerarPrevia->isChecked();
  c.InformarDuplicata = CkInforDuplicata->isChecked();
  c.Danfe = qMax(0, rgTipoDanfe->checkedId());
  c.FormaEmissao = qMax(0, rgFormaEmissao->checkedId());
  c.LogoMarca = edtLogoMarca->text();
  // Position is all that identifies a value in c.Emitente: 0 is the CNPJ, 1 the IE, 11 the city.
  // Changing the order here would put values under the wrong entries.
  const QLineEdit* emitente[12] = {edtEmitCNPJ,       edtEmitIE,     edtEmitRazao,  edtEmitFantasia,
                                   edtEmitFone,       edtEmitCEP,    edtEmitLogradouro, edtEmitNumero,
                                   edtEmitComp,       edtEmitBairro, edtEmitCodCidade, edtEmitCidade};
  for (int i = 0; i < 12; ++i) c.Emitente[i] = emitente[i]->text();
  c.Visualizar = ckVisualizar->isChecked();
  c.CasasQtde = EdtCasasDecimaisQTDE->text();
  c.CasasVenda = EdtCasasDecimaisVLVenda->text();
  c.Crt = EdtCRTCodigo->text();
  c.ContingenciaMotivo = EdtMotivoContingencia->text();
  // The masked edit of an empty start holds only its separators.
  const QString inicio = EdtDataHoraContingencia->text();
  // An unfilled mask has no digit and is stored as empty text. A partly typed one such as 01/02
  // has digits, so it goes on to Gravar, which can answer DataHoraInvalida; the message then
  // quotes what was typed.
  c.ContingenciaDataHora = inicio.contains(QRegularExpression(QStringLiteral("\\d"))) ? inicio : QString();
  c.EnviaNumPedido = CknumPedido->isChecked();
  switch (NfeConfiguracaoTela::Gravar(ArquivoIni, NfeEmissao::SecaoEmpresa(EdtEmpresa->text()), c)) {
    case NfeConfiguracaoTela::TGravacaoNfe::Gravada: return true;
    case NfeConfiguracaoTela::TGravacaoNfe::DataHoraInvalida:
      MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", '") + inicio + QStringLiteral("' não é uma data e hora válida !!!")),
                      kAtencao, QStringLiteral("A"));
      return false;
    // Leaves the switch for the message below, which names the file that could not be written.
    case NfeConfiguracaoTela::TGravacaoNfe::ArquivoFalhou: break;
  }
  MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", não foi possível gravar o arquivo ") + ArquivoIni + QStringLiteral(" !!!")),
                  kAtencao, QStringLiteral("A"));
  return false;
}

// The order matters: the emission form is checked first, then the carrier data goes to the
// database, then the settings go to the file. A failure at one step ends the method, so a refused
// form writes nothing and a database error leaves the file as it was.
void TNotaFiscalEletronica::btnSalvarConfigClick() {
  if (NfeEmissao::FormaEmissaoRecusada(rgFormaEmissao->checkedId())) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", as opções para uso disponibilizada pelo sistema é NORMAL, DPEC ou FSDA!")),
                    kAtencao, QStringLiteral("A"));
    // Falls back to "Normal" so that the refused choice does not stay on screen; the user has to
    // press save again.
    rgFormaEmissao->button(0)->setChecked(true);
    return;
  }
  if (RdEmitente->isVisible()) RdEmitente->setFocus();
  // The carrier data of the page, as one statement.
  try {
    TConsulta u(&AtalhosHub::hub().VarnelLocal);
    u.SetSQL(QStringLiteral("update dadosnf set TransQtde=:qtde,Placa=:placa,Frete=:frete,Uf1=:uf1,Uf2=:uf2,"
                            "TransNome=:nome,TransMun=:mun,TransInsc=:insc,TransCgc=:cgc,TransEspecie=:especie,"
                            "TransNumero=:numero,TransPesoBruto=:bruto,TransPesoLiquido=:liquido,TransMarca=:marca,"
                            "TransEnd=:end"));
    // The quantity is converted from text to a number, while the other parameters are sent as
    // text, the weights included.
    u.ParamByName(QStringLiteral("qtde")) = RotinasNumero::TextoParaValor(DbQuantidade->text());
    u.ParamByName(QStringLiteral("placa")) = EdtPlaca->text();
    // "1" means freight on the recipient and "0" on the issuer. With neither checked, empty text
    // is stored, which keeps "not chosen" apart from "0".
    u.ParamByName(QStringLiteral("frete")) = RdDestinatario->isChecked() ? QStringLiteral("1")
                                             : RdEmitente->isChecked()   ? QStringLiteral("0")
                                                                         : QString();
    u.ParamByName(QStringLiteral("uf1")) = EdtUF1->text();
    u.ParamByName(QStringLiteral("uf2")) = EdtUF2->text();
    u.ParamByName(QStringLiteral("nome")) = DbgTransportadora->currentText();
    u.ParamByName(QStringLiteral("mun")) = EdtTransMun->text();
    u.ParamByName(QStringLiteral("insc")) = EdtTransInsc->text();
    u.ParamByName(QStringLiteral("cgc")) = EdtTransCGC->text();
    u.ParamByName(QStringLiteral("especie")) = EdtTransEspecie->text();
    u.ParamByName(QStringLiteral("numero")) = EdtTransNumero->text();
    u.ParamByName(QStringLiteral("bruto")) = EdtTransPesoBruto->text();
    u.ParamByName(QStringLiteral("liquido")) = EdtTransPesoLiquido->text();
    u.ParamByName(QStringLiteral("marca")) = EdtTransMarca->text();
    u.ParamByName(QStringLiteral("end")) = EdtTransEnd->text();
    u.ExecSQL();
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
    return;
  }
  lerDadosNF();
  // Reloads only after a successful save. If the file or the contingency date was refused, the
  // typed values stay on screen to be corrected.
  if (GravarConfiguracao()) LerConfiguracao();
}

// Changes the field and its colour; the number is stored when the settings are saved. Cancelling
// is not treated apart, so whatever SelecionarCertificado returns is shown.
void TNotaFiscalEletronica::btnCertificadoClick() {
  NfeTela::MostrarNumeroSerie(edtNumSerie, VnlNFe1->Configuracoes.Certificados.SelecionarCertificado());
}

// Imports the certificate file named in edtCaminho and selects it by showing its serial number.
// Nothing is written to the settings file here, which is why the closing message asks the user to
// save.
void TNotaFiscalEletronica::btnImportarCertificadoClick() {
  const QString arquivo = edtCaminho->text().trimmed();
  // isFile is false for a missing path and also for a folder, so both are turned down before the
  // import is tried.
  if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) {
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", informe o arquivo do certificado A1 (.pfx) em \"Caminho do "
                                                     "certificado\" e a sua senha.")),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    edtCaminho->setFocus();
    return;
  }
  TCertificadoInfo c;
  try {
    // The path was trimmed but the password is passed exactly as typed, since a space may belong
    // to it.
    c = VnlNFe1->Configuracoes.Certificados.ImportarCertificado(arquivo, edtSenha->text());
  } catch (const ErroCertificado& e) {
    // The field and the expiry still show the earlier certificate at this point, because they are
    // changed only after a successful import. Focus goes to the password for another try.
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", o certificado não foi importado: ") +
                                      QString::fromUtf8(e.what())),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    edtSenha->setFocus();
    return;
  }
  NfeTela::MostrarNumeroSerie(edtNumSerie, c.NumeroSerie);
  // The day is taken in local time, so it can differ from the day in UTC: an expiry at 01:00 UTC
  // on the 10th falls on the 9th where the clock is three hours behind.
  const QString validade = RotinasData::DataDdMmAa(c.ValidoAte.toLocalTime().date());
  EdtValidadeCertificado->setText(validade);
  MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", certificado de [") + c.NomeTitular +
                                    QStringLiteral("] importado e selecionado, válido até ") + validade +
                                    QStringLiteral(". Salve a configuração.")),
                  QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
}

// Serves both image buttons and tells them apart by pointer. Any widget other than ImLogoMarca is
// taken as the certificate's button.
void TNotaFiscalEletronica::ImCertificadoClick(QWidget* imagem) {
  QLineEdit* campo = imagem == ImLogoMarca ? edtLogoMarca : edtCaminho;
  // Starts in the folder of the file already entered, so /a/b/logo.bmp opens /a/b. An empty field
  // starts in the program folder.
  const QString pasta = campo->text().trimmed().isEmpty() ? AtalhosHub::hub().PastaPrograma()
                                                          : QFileInfo(campo->text()).absolutePath();
  const QString arquivo = NfeTela::EscolherLogoOuCertificado(this, imagem == ImLogoMarca, pasta);
  if (!arquivo.isEmpty()) campo->setText(arquivo);
}

// Minimises the window while the chooser is open and brings it back afterwards. Returns the chosen
// path, or empty text if the user cancelled.
QString NfeTela::EscolherLogoOuCertificado(QWidget* janela, bool logo, const QString& pasta) {
  const QString titulo = logo ? QStringLiteral("Selecione o Logo") : QStringLiteral("Selecione o Certificado");
  const QString filtro = logo ? QStringLiteral("Arquivos BMP (*.bmp);;Todos os Arquivos (*)")
                              : QStringLiteral("Arquivos PFX (*.pfx);;Todos os Arquivos (*)");
  // Noted before minimising, so that a window that was not on screen is not made to appear by
  // showNormal.
  const bool visivel = janela->isVisible();
  if (visivel) janela->showMinimized();
  // Goes through the replaceable function and not straight to QFileDialog, so a substitute set
  // there is used here as well.
  const QString arquivo = TNotaFiscalEletronica::EscolherArquivo(janela, titulo, pasta, filtro);
  if (visivel) janela->showNormal();
  return arquivo;
}

// Sets text and colour together so that they cannot disagree. An empty style sheet removes the
// silver left by an earlier number.
void NfeTela::MostrarNumeroSerie(QLineEdit* campo, const QString& numero) {
  campo->setText(numero);
  campo->setStyleSheet(numero.trimmed().isEmpty() ? QString() : QStringLiteral("background: silver"));
}

// Turns a status number into the text to display. Status 0 gives a present but empty text, while
// an unknown number gives nullopt, so a caller can tell "clear the text" from "no text for this
// status". Only status 1 uses statusServico.
std::optional<QString> NfeTela::TextoStatusNfe(int status, const QString& statusServico) {
  switch (status) {
    case 0: return QString();
    case 1: return statusServico;
    case 2: return QStringLiteral("Enviando dados da NFe...");
    case 3: return QStringLiteral("Recebendo dados da NFe...");
    case 4: return QStringLiteral("Consultando NFe...");
    case 5: return QStringLiteral("Enviando cancelamento de NFe...");
    case 6: return QStringLiteral("Enviando pedido de Inutilização...");
    case 7: return QStringLiteral("Consultando Recibo de Lote...");
    default: return std::nullopt;
  }
}

