/*
 * Turns a supplier's NF-e file into a purchase through a window with two panels, shown one at a
 * time, and a status line below them. The file's path travels through EdNomeXml, whether typed,
 * picked in the file dialog or left by the portal retrieval. The Siga button hands over to
 * importar, which reads the file, checks the supplier, a repeated capture and the products, and
 * writes only at its end. What the component reports while working reaches the status line through
 * a callback. The portal retrieval shares its state with the file choice: a kept path and a
 * disabled On-Line button, both reset by a successful import.
 */
#include "nfe/telas/nota_entrada_xml.h"

#include <QApplication>
#include <QCloseEvent>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "nfe/dados/nfe_entrada_xml_dados.h"
#include "nfe/regras/nfe_entrada_xml_regras.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/nota_fiscal_eletronica_interno.h"
#include "nfe/telas/recupera_xml.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// VnlNFe1 is made in the initialiser list, before the status callback below is set on it. The
// callback and the slots reach the widgets through member pointers, so they are hooked up last,
// when those pointers are filled.
TNotaEntradaXml::TNotaEntradaXml(QWidget* parent) : QWidget(parent, Qt::Window), VnlNFe1(std::make_unique<TVnlNFe>()) {
  setObjectName(QStringLiteral("TNotaEntradaXml"));
  setWindowTitle(QStringLiteral("Entrada de nota pelo Xml"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnCapturaXml = new QFrame(this);
  PnCapturaXml->setObjectName(QStringLiteral("PnCapturaXml"));
  PnCapturaXml->setFrameShape(QFrame::StyledPanel);
  raiz->addWidget(PnCapturaXml);
  auto* g = new QGridLayout(PnCapturaXml);
  g->addWidget(new QLabel(QStringLiteral("Local e nome do XML"), PnCapturaXml), 0, 0, 1, 2);
  EdNomeXml = NfeTela::NovoEdit(PnCapturaXml, QStringLiteral("EdNomeXml"));
  EdNomeXml->setMinimumWidth(420);
  g->addWidget(EdNomeXml, 1, 0);
  CapturarXML = new QPushButton(QStringLiteral("&Localizar XML"), PnCapturaXml);
  CapturarXML->setObjectName(QStringLiteral("CapturarXML"));
  g->addWidget(CapturarXML, 1, 1);
  LbEmpresa = new QLabel(QStringLiteral("Captura para empresa"), PnCapturaXml);
  CbEmpresa = new QComboBox(PnCapturaXml);
  CbEmpresa->setObjectName(QStringLiteral("CbEmpresa"));
  g->addWidget(LbEmpresa, 2, 0, 1, 2);
  g->addWidget(CbEmpresa, 3, 0);
  auto* grupo = new QGroupBox(QStringLiteral(" Buscar produto no cadastro de estoque usando "), PnCapturaXml);
  grupo->setObjectName(QStringLiteral("RGBuscaProduto"));
  auto* gl = new QVBoxLayout(grupo);
  RGBuscaProduto = new QButtonGroup(this);
  // The order of these captions is the search mode itself: index 0 to 3 becomes the button's id,
  // and importar passes that id on to choose both the XML value and the stock column. Moving a
  // caption without changing those rules would search by the wrong code.
  const char* modos[] = {"Código (cProd) do Xml no Código Interno", "Código (cProd) do Xml no Código de Fábrica",
                         "Código Fabrica(cEAN) do Xml no Código Interno",
                         "Código Fabrica(cEAN) do Xml no Código de Fábrica"};
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(modos[i]), grupo);
    RGBuscaProduto->addButton(r, i);
    gl->addWidget(r);
  }
  // One mode is marked from the start, and an exclusive group keeps one marked from then on.
  RGBuscaProduto->button(0)->setChecked(true);
  g->addWidget(grupo, 4, 0, 1, 2);
  auto* botoes = new QHBoxLayout;
  CapturarXmlOnLine = new QPushButton(QStringLiteral("&On-Line"), PnCapturaXml);
  CapturarXmlOnLine->setObjectName(QStringLiteral("CapturarXmlOnLine"));
  SigaCapturaXml = new QPushButton(QStringLiteral("&Siga"), PnCapturaXml);
  SigaCapturaXml->setObjectName(QStringLiteral("SigaCapturaXml"));
  SaidaCapturaXml = new QPushButton(QStringLiteral("Sai&r"), PnCapturaXml);
  SaidaCapturaXml->setObjectName(QStringLiteral("SaidaCapturaXml"));
  BtConfiguracoes = new QPushButton(QStringLiteral("Con&figurações"), PnCapturaXml);
  BtConfiguracoes->setObjectName(QStringLiteral("BtConfiguracoes"));
  botoes->addWidget(CapturarXmlOnLine);
  botoes->addWidget(BtConfiguracoes);
  botoes->addStretch();
  botoes->addWidget(SigaCapturaXml);
  botoes->addWidget(SaidaCapturaXml);
  g->addLayout(botoes, 5, 0, 1, 2);
  g->setRowStretch(6, 1);

  // The general panel: the certificate and the logo of the NF-e component.
  PnGeral = new QFrame(this);
  PnGeral->setObjectName(QStringLiteral("PnGeral"));
  // Both panels sit in the same layout; a hidden one takes no room, so swapping the two is a
  // matter of hide and show.
  PnGeral->hide();
  raiz->addWidget(PnGeral);
  auto* geral = new QVBoxLayout(PnGeral);
  PgConfiguracao = new QTabWidget(PnGeral);
  PgConfiguracao->setObjectName(QStringLiteral("PgConfiguracao"));
  geral->addWidget(PgConfiguracao);
  auto* pagina = new QWidget(PgConfiguracao);
  auto* pg = new QGridLayout(pagina);
  // Builds one row of label, edit and button. The edit and the button come in as references to the
  // member pointers, so the call itself fills the members; the connections further down depend on
  // that.
  const auto linha = [&](int n, const QString& rotulo, QLineEdit*& campo, const char* nomeCampo, QPushButton*& botao,
                         const char* nomeBotao, const QString& textoBotao) {
    pg->addWidget(new QLabel(rotulo, pagina), n, 0);
    campo = NfeTela::NovoEdit(pagina, QLatin1String(nomeCampo));
    campo->setMinimumWidth(360);
    pg->addWidget(campo, n, 1);
    botao = new QPushButton(textoBotao, pagina);
    botao->setObjectName(QLatin1String(nomeBotao));
    pg->addWidget(botao, n, 2);
  };
  linha(0, QStringLiteral("Caminho do Certificado"), edtCaminho, "edtCaminho", ImCertificado, "ImCertificado",
        QStringLiteral("..."));
  linha(1, QStringLiteral("Número de Série"), edtNumSerie, "edtNumSerie", btnCertificado, "btnCertificado",
        QStringLiteral("&Certificado"));
  linha(2, QStringLiteral("Logo Marca"), edtLogoMarca, "edtLogoMarca", ImLogoMarca, "ImLogoMarca", QStringLiteral("..."));
  pg->setRowStretch(3, 1);
  PgConfiguracao->addTab(pagina, QStringLiteral("Certificado"));
  auto* voltar = new QHBoxLayout;
  voltar->addStretch();
  BtVoltarCaptura = new QPushButton(QStringLiteral("&Voltar"), PnGeral);
  BtVoltarCaptura->setObjectName(QStringLiteral("BtVoltarCaptura"));
  voltar->addWidget(BtVoltarCaptura);
  geral->addLayout(voltar);
  StatusTexto = new QLabel(this);
  StatusTexto->setObjectName(QStringLiteral("StatusTexto"));
  StatusTexto->setFrameShape(QFrame::StyledPanel);
  raiz->addWidget(StatusTexto);
  VnlNFe1->OnStatusChange = [this](TVnlNFe&) { VnlNFe1StatusChange(); };
  connect(BtConfiguracoes, &QPushButton::clicked, this, &TNotaEntradaXml::ConfiguracoesClick);
  connect(BtVoltarCaptura, &QPushButton::clicked, this, &TNotaEntradaXml::VoltarCapturaClick);
  // The handler is shared, and the button passed to it is what tells a certificate from a logo.
  connect(ImCertificado, &QPushButton::clicked, this, [this] { ImCertificadoClick(ImCertificado); });
  connect(ImLogoMarca, &QPushButton::clicked, this, [this] { ImCertificadoClick(ImLogoMarca); });
  connect(btnCertificado, &QPushButton::clicked, this, &TNotaEntradaXml::btnCertificadoClick);
  connect(CapturarXML, &QPushButton::clicked, this, &TNotaEntradaXml::CapturarXMLClick);
  connect(CapturarXmlOnLine, &QPushButton::clicked, this, &TNotaEntradaXml::CapturarXmlOnLineClick);
  connect(SigaCapturaXml, &QPushButton::clicked, this, [this] { SigaCapturaXmlClick(); });
  connect(SaidaCapturaXml, &QPushButton::clicked, this, &TNotaEntradaXml::SaidaCapturaXmlClick);
}

// Defined here and not in the header, where TVnlNFe is only declared: unique_ptr needs the
// complete type to delete it.
TNotaEntradaXml::~TNotaEntradaXml() = default;

void TNotaEntradaXml::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // A spontaneous event comes from the window system, as when a minimised window is restored; the
  // company list and the focus then stay as the user left them.
  if (evento->spontaneous()) return;
  TFormProceda& hub = AtalhosHub::hub();
  const bool multi = hub.MultiEmpresa.Text == QLatin1String("S");
  LbEmpresa->setVisible(multi);
  CbEmpresa->setVisible(multi);
  if (multi) {
    // The choice survives the reload by its text. On the first opening there is no text to find,
    // findText gives -1, and the box stays unselected, so importar can insist on a company.
    const QString atual = CbEmpresa->currentText();
    CbEmpresa->clear();
    try {
      TConsulta q(&hub.VarnelRede);
      q.SetSQL(QStringLiteral("select descricao from empresa order by descricao"));
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) CbEmpresa->addItem(q.Fields(0).AsString());
    } catch (const ErroBanco& e) {
      // A failed read is told, and the window still opens with the companies read so far.
      NfeTela::MostrarErro(e.Mensagem);
    }
    CbEmpresa->setCurrentIndex(CbEmpresa->findText(atual));
  }
  EdNomeXml->setFocus();
}

void TNotaEntradaXml::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    // Esc on the other pages goes back to the capture.
    if (PnGeral->isVisible()) VoltarCapturaClick();
    else SaidaCapturaXmlClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TNotaEntradaXml::closeEvent(QCloseEvent* evento) {
  // The hook is tested because it may be unset. It is called on closing whether or not a purchase
  // was written.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TEstoqueSaida.DefineNota"), {});
  QWidget::closeEvent(evento);
}

void TNotaEntradaXml::ajustarAoPainel(QWidget* painel) {
  // The panel is the whole window (the frame's title bar is the system's).
  resize(painel->sizeHint().width(), painel->sizeHint().height() + StatusTexto->sizeHint().height());
  if (const QScreen* tela = QApplication::primaryScreen()) {
    // The available area leaves out the task bar. With 1920 by 1040 available and a window of 500
    // by 400, the centre is (959, 519) and the window goes to (709, 319).
    const QRect r = tela->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
}

// Brings the capture panel back even when the window was left on the certificate page. Size and
// position are set before show, and raise with activateWindow serves a window already open behind
// others.
void TNotaEntradaXml::NotaEletronicaCompra() {
  PnGeral->hide();
  PnCapturaXml->show();
  ajustarAoPainel(PnCapturaXml);
  show();
  raise();
  activateWindow();
}

void TNotaEntradaXml::CapturarXMLClick() {
  const QString pasta = AtalhosHub::hub().PastaPrograma() + QStringLiteral("/nfe/XmlCompra");
  // A disabled On-Line button together with a kept path means that a portal file is waiting, and
  // the dialog then starts from it. Otherwise it starts in the purchase folder.
  const QString inicial = !CapturarXmlOnLine->isEnabled() && !m_arquivoPortal.isEmpty() ? m_arquivoPortal : pasta;
  const QString arquivo =
      TNotaFiscalEletronica::EscolherArquivo(this, QStringLiteral("Selecione a NFE de compra"), inicial,
                                             QStringLiteral("Arquivos NFE (*.XML *.xml);;Arquivos XML (*.XML *.xml);;"
                                                            "Todos os Arquivos (*.*)"));
  // A cancelled choice leaves the path already in the box.
  if (arquivo.isEmpty()) return;
  EdNomeXml->setText(arquivo);
  EdNomeXml->setFocus();
}

void TNotaEntradaXml::CapturarXmlOnLineClick() {
  showMinimized();
  const QString arquivo = RecuperarXmlDoPortal();
  // Restored before the result is looked at, so the window comes back also when the portal gave
  // nothing.
  showNormal();
  if (arquivo.isEmpty()) return;
  m_arquivoPortal = arquivo;
  // Stays off until an import succeeds; until then the Localizar button keeps offering the
  // retrieved file.
  CapturarXmlOnLine->setEnabled(false);
  CapturarXMLClick();
}

void TNotaEntradaXml::SaidaCapturaXmlClick() { close(); }

void TNotaEntradaXml::ConfiguracoesClick() {
  PnCapturaXml->hide();
  PnGeral->show();
  // Filled only when empty, so that coming back to this page does not replace a serial number
  // already shown.
  if (edtNumSerie->text().isEmpty())
    NfeTela::MostrarNumeroSerie(edtNumSerie, VnlNFe1->Configuracoes.Certificados.NumeroSerie());
  ajustarAoPainel(PnGeral);
  edtCaminho->setFocus();
}

void TNotaEntradaXml::VoltarCapturaClick() {
  PnGeral->hide();
  PnCapturaXml->show();
  ajustarAoPainel(PnCapturaXml);
  EdNomeXml->setFocus();
}

void TNotaEntradaXml::ImCertificadoClick(QWidget* imagem) {
  const bool logo = imagem == ImLogoMarca;
  QLineEdit* campo = logo ? edtLogoMarca : edtCaminho;
  const QString programa = AtalhosHub::hub().PastaPrograma();
  // The logo's dialog starts in the purchase XML folder; the certificate's starts from the path
  // already typed, or from the program folder when that is blank.
  const QString pasta = logo ? programa + QStringLiteral("/nfe/XmlCompra")
                             : (edtCaminho->text().trimmed().isEmpty() ? programa : edtCaminho->text().trimmed());
  const QString arquivo = NfeTela::EscolherLogoOuCertificado(this, logo, pasta);
  if (!arquivo.isEmpty()) campo->setText(arquivo);
}

void TNotaEntradaXml::btnCertificadoClick() {
  NfeTela::MostrarNumeroSerie(edtNumSerie, VnlNFe1->Configuracoes.Certificados.SelecionarCertificado());
}

void TNotaEntradaXml::VnlNFe1StatusChange() {
  // A status without a text of its own gives no value, and the previous notice stays.
  if (const auto texto = NfeTela::TextoStatusNfe(int(VnlNFe1->Status()), QStringLiteral("Verificando Status do servico...")))
    StatusTexto->setText(*texto);
  // Handles the pending events so that the new notice is painted before the component goes on.
  // Waiting clicks are handled here as well, so a slot can run in the middle of the component's
  // work.
  QCoreApplication::processEvents();
}

// Turns the exceptions of the database and of the component into messages. True comes only from an
// import that reached its end; a refusal and an exception both give false.
bool TNotaEntradaXml::SigaCapturaXmlClick() {
  try {
    return importar();
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
  } catch (const EVnlNFeException& e) {
    NfeTela::MostrarErro(e.Mensagem());
  } catch (const EAbort&) {
    // The user was told.
  }
  return false;
}

bool TNotaEntradaXml::importar() {
  TFormProceda& hub = AtalhosHub::hub();
  TConexao& rede = hub.VarnelRede;
  // Tells the reason, puts the focus where it can be mended and returns false, so that a check can
  // refuse and leave in a single return.
  const auto recusar = [](const QString& texto, QWidget* foco) {
    MostrarMensagem(NfeTela::Mensagem(texto), kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    foco->setFocus();
    return false;
  };
  if (CbEmpresa->isVisible() && CbEmpresa->currentText().trimmed().isEmpty())
    return recusar(QStringLiteral(", selecione uma empresa para continuar!"), CbEmpresa);
  if (EdNomeXml->text().trimmed().isEmpty())
    return recusar(QStringLiteral(", defina primeiro o XML pra capturar !!!"), EdNomeXml);
  // A single-company installation keeps its purchases under its company.
  const QString empresa = CbEmpresa->isVisible() ? CbEmpresa->currentText() : hub.EmpresaPadrao.Text;

  // Emptied before loading, so that item 0 below is the file just chosen and not one from an
  // earlier attempt.
  VnlNFe1->NotasFiscais.Clear();
  bool lido = false;
  try {
    lido = VnlNFe1->NotasFiscais.CarregarArquivo(EdNomeXml->text().trimmed());
  } catch (const std::exception&) {
    lido = false;
  }
  // The count is tested before item 0 is touched. A file that fails to read, holds no note or has
  // a note without items gets the same refusal.
  if (!lido || VnlNFe1->NotasFiscais.Count() == 0 || VnlNFe1->NotasFiscais.Items(0).NFe.Det.Count() == 0)
    return recusar(QStringLiteral(", o arquivo [") + EdNomeXml->text() + QStringLiteral("] não é uma NF-e que possa ser lida !!!"),
                   EdNomeXml);
  // Only the first note is imported. This is a reference into the component's list, which must not
  // be cleared or reloaded while it is used below.
  const TNFe& nfe = VnlNFe1->NotasFiscais.Items(0).NFe;

  // The supplier.
  const NfeEntradaXml::TFornecedorXml f = NfeEntradaXml::FornecedorDoXml(nfe);
  const std::optional<QString> cadastrado = NfeEntradaXmlDados::BuscarFornecedor(rede, f);
  QString fornecedor;
  bool incluirFornecedor = false;
  if (cadastrado) {
    fornecedor = *cadastrado;
  } else {
    if (MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", o ") + f.Coluna + QStringLiteral(" (") + f.Documento +
                                          QStringLiteral(")não foi encontrado na tabela de fornecedor deseja incluir "
                                                         "automaticamente ?")),
                        kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
      return recusar(QStringLiteral(", cadastre o fornecedor e volte a realizar a captura do XML !!!"), EdNomeXml);
    // Only noted here: the supplier goes to GravarCompra together with the purchase. If a later
    // check refuses, a "SIM" given here has registered nobody.
    incluirFornecedor = true;
    fornecedor = f.Nome;
  }
  // Padded to six digits, the form the repeat check below receives: 123 becomes "000123", while
  // 1234567 stays whole.
  const QString nf = QStringLiteral("%1").arg(nfe.Ide.nNF, 6, 10, QLatin1Char('0'));
  if (NfeEntradaXmlDados::CompraJaImportada(rede, empresa, fornecedor, nf))
    return recusar(QStringLiteral(", a nota fiscal [") + nf + QStringLiteral("] do fornecedor [") + fornecedor +
                       QStringLiteral("] já foi capturada como compra !!!"),
                   EdNomeXml);

  // Every product must be registered before anything is written.
  const int modo = qMax(0, RGBuscaProduto->checkedId());
  const QString coluna = NfeEntradaXml::ColunaDaBusca(modo);
  QList<NfeEntradaXml::TProdutoEntrada> produtos;
  // Stops at the first code not found, before any write. On success produtos has one entry for
  // each item of the note, in the same order, with a repeated product entered again.
  for (int i = 0; i < nfe.Det.Count(); ++i) {
    const QString valor = NfeEntradaXml::ValorDaBusca(modo, nfe.Det.Items(i).Prod);
    const std::optional<NfeEntradaXml::TProdutoEntrada> p =
        NfeEntradaXmlDados::BuscarProduto(rede, empresa, coluna, valor);
    if (!p) {
      MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", não foi encontrado ") + coluna + QStringLiteral(" [ ") + valor +
                                        QStringLiteral(" ] no cadastro de estoque será necessário  cadastrar todos os "
                                                       "códigos dos produtos constantes nessa nota antes de capturar o "
                                                       "XML de compra, Verifique.")),
                      kAtencao, QStringLiteral("OK"));
      EdNomeXml->setFocus();
      return false;
    }
    produtos << *p;
  }
  // Asked only when the note carries duplicates; without them the answer is no.
  const bool parcelas =
      nfe.Cobr.Dup.Count() > 0 &&
      MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", Deseja incluir o financeiro em contas à pagar referênte a esta "
                                                       "nota?")),
                      kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM");

  // Asked for after the last refusal, so a capture turned down above does not request a purchase
  // number.
  const QString numero = hub.ProximoNumero(empresa, QStringLiteral("CP"), QStringLiteral("venda"));
  const NfeEntradaXml::TCompraXml compra =
      NfeEntradaXml::MontarCompra(nfe, produtos, empresa, numero, fornecedor, hub.ApelidoUsuario.Text,
                                  QDate::currentDate(), parcelas);
  // A null supplier means that it is already registered; otherwise its XML data go along to be
  // included.
  NfeEntradaXmlDados::GravarCompra(rede, compra, incluirFornecedor ? &f : nullptr);
  // Set after the write returned, so an exception leaves the number of the previous purchase.
  UltimaCompra = numero;
  MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", Arquivo XML incluido no movimento de estoque/Compra com o número [") +
                                    numero + QStringLiteral("]!")),
                  QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  // The button and the kept path are reset together, since CapturarXMLClick reads the two as one
  // state.
  CapturarXmlOnLine->setEnabled(true);
  m_arquivoPortal.clear();
  return true;
}

bool NotaEletronicaCompra(const QStringList&) {
  // The window deletes itself on closing and QPointer then turns null, so the next call builds a
  // fresh one. While it is open, a call reuses it with what was typed.
  static QPointer<TNotaEntradaXml> janela;
  if (!janela) {
    janela = new TNotaEntradaXml;
    janela->setAttribute(Qt::WA_DeleteOnClose);
  }
  janela->NotaEletronicaCompra();
  return true;
}
