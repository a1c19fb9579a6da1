/*
 * Prints the note of a sale from the register and the note or quote of the counter. NotaVenda
 * reads the stored sale into Nota, completes it with what the screen shows and picks a layout from
 * the paper name. Text layouts become lists of lines sent to the printer, while the A4 and A5
 * layouts fill a report object that is handed over for preview or print. The counter reads its own
 * kind of note and, for the drawn layouts, copies it into a TCaixaImpressao to use the same two
 * methods. That object deletes itself once closed, so it must be created with new and not used
 * after NotaVenda.
 */
#include "pos/telas/caixa_impressao.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "platform/aplicacao.h"
#include "platform/impressora_raw.h"
#include "pos/dados/nota_venda_dados.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/notas_simples.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"

namespace {

// Takes the company data from the hub as displayed, date and time included, so the note carries
// the terminal's clock text. Decimais arrives as text and becomes the number of places used for
// the amounts.
NotasVenda::TEmpresaNota empresaCaixaImpressao() {
  TFormProceda& h = AtalhosHub::hub();
  NotasVenda::TEmpresaNota e;
  e.Nome = h.NomeEmpresa.Text;
  e.Endereco1 = h.EnderecoEmpresa1.Text;
  e.Endereco2 = h.EnderecoEmpresa2.Text;
  e.Data = h.DataDisplay.Text;
  e.Hora = h.HoraDisplay.Text;
  e.Moeda = h.Moeda.Text;
  e.Decimais = int(RotinasNumero::TextoParaInteiro(h.Decimais.Text));
  return e;
}

// A read failure is told; the note is not printed.
void avisarCaixaImpressao(const ErroBanco& erro) {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler a nota: ") + erro.Mensagem +
                      QStringLiteral(" !!!"),
                  kAtencao, QStringLiteral("ERRO"));
}

// One value of the local settings row (empty when the column is missing).
QString configLocalCaixaImpressao(const TConsulta& q, const char* campo) {
  const auto c = q.FindField(QString::fromLatin1(campo));
  return c && !q.Eof() ? c->AsString() : QString();
}

// Turns the items into the rows of the drawn notes, with amounts already formatted to the
// company's decimals. The price is the one PrecoLiquido gives, and an item without a detailed
// description shows its plain one.
std::vector<TItemNotaSimples> linhasDesenhoCaixaImpressao(const NotasVenda::TNotaCaixa& n) {
  std::vector<TItemNotaSimples> linhas;
  const int d = n.Empresa.Decimais;
  for (const NotasVenda::TItemNota& i : n.Itens) {
    TItemNotaSimples l;
    l.Codigo = i.Codigo;
    l.CodigoFornecedor = i.CodigoFornecedor;
    l.Detalhada = i.Detalhada.isEmpty() ? i.Descricao : i.Detalhada;
    l.Unidade = i.Unidade;
    l.Qtde = i.QtdeTexto;
    l.PrecoVenda = NotasVenda::Numero(i.PrecoLiquido(), d, 10);
    l.Total = NotasVenda::Numero(i.Total, d, 10);
    linhas.push_back(l);
  }
  return linhas;
}

// The customer's record the note's party rows print.
QMap<QString, QString> clienteDesenhoCaixaImpressao(const NotasVenda::TClienteNota& c) {
  return {{QStringLiteral("fantasia"), c.Fantasia},   {QStringLiteral("nome"), c.Nome},
          {QStringLiteral("cpf"), c.Cpf},             {QStringLiteral("cgc"), c.Cgc},
          {QStringLiteral("endereco"), c.Endereco},   {QStringLiteral("numero"), c.Numero},
          {QStringLiteral("referencia"), c.Referencia}, {QStringLiteral("bairro"), c.Bairro},
          {QStringLiteral("cidade"), c.Cidade},       {QStringLiteral("estado"), c.Estado},
          {QStringLiteral("foneresidencial"), c.FoneResidencial},
          {QStringLiteral("fonecomercial"), c.FoneComercial}};
}

// A preview keeps its report until its window goes; a print is done with it.
void entregarRelatorioCaixaImpressao(std::unique_ptr<TNotaSimplesDesenhada> r, QWidget* chamador,
                                     const QString& tipo) {
  // Only the first letter counts: a type beginning with V gives a preview and anything else, an
  // empty type included, prints. The report is moved away, so the caller's pointer is empty
  // afterwards.
  const QString modo = tipo.startsWith(QLatin1Char('V')) ? QStringLiteral("V") : QStringLiteral("P");
  EntregarRelatorio(chamador, std::move(r), modo);
}

}  // namespace

// The label and the field are created even though the window need not be shown, because the
// printing methods pass values through them. The delete-on-close attribute is why an instance must
// live on the heap.
TCaixaImpressao::TCaixaImpressao(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CaixaImpressao"));
  setAttribute(Qt::WA_DeleteOnClose);
  NomeCliente = new QLabel(this);
  NomeCliente->setObjectName(QStringLiteral("NomeCliente"));
  FocoImpressao = new QLineEdit(this);
  FocoImpressao->setObjectName(QStringLiteral("FocoImpressao"));
  FormCreate();
}

TCaixaImpressao::~TCaixaImpressao() = default;

void TCaixaImpressao::FormCreate() {
  TFormProceda& h = AtalhosHub::hub();
  // The register's paper is the starting value; the counter replaces it with its own before
  // printing.
  Papel = CaixaPapel;
  TConsulta q(&h.VarnelLocal);
  q.SetSQL(QStringLiteral("select * from configgrl limit 1"));
  try {
    q.Open();
  } catch (const ErroBanco&) {
    // No local settings yet: one copy, no observation.
  }
  Observacao = configLocalCaixaImpressao(q, "obsorcamento");
  // The text of the setting is turned into the number of copies, which NotaVenda applies to the
  // text layouts only.
  Vias = NotasVenda::Vias(configLocalCaixaImpressao(q, "caixaviasvenda"));
  ImprimeRazaoSocial = h.OpcaoAtiva(QStringLiteral("ImprimeRazaoSocial"));
}

// Prints the last sale recorded in the hub, for the default company, straight to the printer.
void TCaixaImpressao::Executar() {
  TFormProceda& h = AtalhosHub::hub();
  NotaVenda(QStringLiteral("Venda"), QStringLiteral("VendaDet"), QStringLiteral("P"), h.LastBuy.Text,
            h.EmpresaPadrao.Text);
}

// Adds to the stored sale what only the screen or the terminal's settings know. NomeCliente must
// already hold the customer's name, as its text is copied first.
void TCaixaImpressao::prepararTela(NotasVenda::TNotaCaixa& n) {
  TFormProceda& h = AtalhosHub::hub();
  n.ClientePainel = NomeCliente->text();
  if (Balcao) {
    n.VendedorTela = Balcao->NomeVendedor->text();
    n.ClienteTela = Balcao->NomeCliente->text();
    // The second to fourth payment forms are taken from the register's boxes where those exist.
    // The first is not touched and stays as the sale was read.
    for (int k = 2; k <= 4; ++k)
      if (Balcao->Forma[k]) n.Pagamentos.Forma[k] = Balcao->Forma[k]->currentText();
    n.FormaPagamentoComprovante = Balcao->Configuracao().Ajustes.FormaPagamentoComprovante;
    n.ImprimeDadosClienteMI = Balcao->Configuracao().Terminal.ImprimeDadosClienteMI;
    return;
  }
  // Reprinted away from the register: the sale's own names.
  n.VendedorTela = n.Vendedor;
  n.ClienteTela = n.Cliente;
  // Without a register there is no loaded configuration to ask, so the settings row is read here;
  // if that fails, the payment form text stays empty and the note still prints.
  TConsulta q(&h.VarnelLocal);
  q.SetSQL(QStringLiteral("select * from configgrl limit 1"));
  try {
    q.Open();
  } catch (const ErroBanco&) {
  }
  n.FormaPagamentoComprovante = configLocalCaixaImpressao(q, "formapagamentocomprovante");
  n.ImprimeDadosClienteMI = h.EhConfigLocal(QStringLiteral("ImprimeDadosClienteMI"));
}

// Reads, completes and prints one sale, then closes the object whether or not the reading worked.
void TCaixaImpressao::NotaVenda(const QString& cabecalho, const QString& itens, const QString& tipo,
                                const QString& numero, const QString& empresa) {
  TFormProceda& h = AtalhosHub::hub();
  TipoImpressao = tipo;
  // The names are lowered because a database may tell upper and lower case apart in table names:
  // "VendaDet" is read as "vendadet".
  m_cabecalho = cabecalho.toLower();
  m_itens = itens.toLower();
  m_empresa = empresa;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TNotaVendaDados dados(h.VarnelRede, h.VarnelLocal);
  // Lets a failed reading skip the printing and still reach the end, where the cursor is restored
  // and the object closed.
  bool lida = false;
  try {
    Nota = dados.LerCaixa(m_cabecalho, m_itens, numero, empresa);
    Nota.Empresa = empresaCaixaImpressao();
    lida = true;
  } catch (const ErroBanco& erro) {
    // The wait cursor is taken off while the message waits for an answer and put back afterwards.
    QApplication::restoreOverrideCursor();
    avisarCaixaImpressao(erro);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  if (lida) {
    // This must precede both the write below and prepararTela, which read the name back from the
    // label.
    NomeCliente->setText(Nota.DadosCliente.Fantasia);
    try {
      // A failure here is told but does not stop the note, since the sale has already been read.
      dados.GravarClienteCfBalcao(RotinasTexto::TiraEspacos(NomeCliente->text()));
    } catch (const ErroBanco& erro) {
      QApplication::restoreOverrideCursor();
      MostrarMensagem(erro.Mensagem, kAtencao, QStringLiteral("ERRO"));
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    prepararTela(Nota);
    const NotasVenda::LayoutNota layout = NotasVenda::LayoutCaixa(Papel);
    // With two copies set, a roll layout runs twice, while a drawn A4 or A5 note goes through the
    // loop once whatever the setting.
    const int vezes = NotasVenda::LayoutDesenhado(layout) ? 1 : Vias;
    for (int via = 0; via < vezes; ++via) {
      // A layout that the register has no method for falls to the default and prints nothing.
      switch (layout) {
        case NotasVenda::LayoutNota::A5: ImprimirNotaA5(); break;
        case NotasVenda::LayoutNota::A4:
        case NotasVenda::LayoutNota::A4Peso: ImprimirNotaA4(); break;
        case NotasVenda::LayoutNota::Bobina: ImprimirBobina(); break;
        case NotasVenda::LayoutNota::Bobina12cm: ImprimirBobina12cm(); break;
        case NotasVenda::LayoutNota::SemBarraCI: ImprimirBobina12cmSemBarra(QStringLiteral("CaixaCI")); break;
        case NotasVenda::LayoutNota::SemBarraMI: ImprimirBobina12cmSemBarra(QStringLiteral("CaixaMI")); break;
        case NotasVenda::LayoutNota::Bobina7cm: ImprimirBobina7cm(); break;
        default: break;
      }
    }
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // Closing schedules the deletion of this object, so a caller must not keep using its pointer.
  close();
}

// Sends the lines by one of two routes: line by line through ImprimirDos, or as one document on
// the hub's raw printer. An empty list sends nothing by the first route.
void ImprimirLinhasNota(const QStringList& linhas, bool porImprimirDos) {
  if (porImprimirDos) {
    // The last two arguments mark the first and the last line of the job. With a single line both
    // are true, so the job is still opened and ended.
    for (int i = 0; i < linhas.size(); ++i)
      ImprimirDos(QStringLiteral("P"), linhas[i], nullptr, false, QString(), i == 0, i == linhas.size() - 1);
    return;
  }
  TRAWPrinter& impressora = AtalhosHub::hub().PrintDos;
  impressora.SetDefaultPrinter();
  // When the document cannot be started no line is written and EndDoc is not called; the caller is
  // not told.
  if (!impressora.BeginDoc()) return;
  for (const QString& l : linhas) impressora.WriteLn(l);
  impressora.EndDoc();
}

// These three layouts take the ImprimirDos route, while the ones without a bar use the raw
// printer.
void TCaixaImpressao::ImprimirBobina7cm() { ImprimirLinhasNota(NotasVenda::Bobina7cm(Nota), true); }
void TCaixaImpressao::ImprimirBobina() { ImprimirLinhasNota(NotasVenda::Bobina(Nota), true); }
void TCaixaImpressao::ImprimirBobina12cm() { ImprimirLinhasNota(NotasVenda::Bobina12cm(Nota), true); }

// The source name picks one of two texts, and an unknown name prints nothing.
void TCaixaImpressao::ImprimirBobina12cmSemBarra(const QString& fonte) {
  if (fonte == QLatin1String("CaixaCI")) {
    ImprimirLinhasNota(NotasVenda::Bobina12cmSemBarraCI(Nota), false);
    return;
  }
  if (fonte != QLatin1String("CaixaMI")) return;
  // This layout may give more than one document. Each is sent as a job of its own, and with
  // exactly two there is a pause after the first, so that the paper can be taken before the second
  // starts.
  const std::vector<QStringList> vias = NotasVenda::Bobina12cmSemBarraMI(Nota);
  for (size_t i = 0; i < vias.size(); ++i) {
    ImprimirLinhasNota(vias[i], false);
    if (vias.size() == 2 && i == 0)
      MostrarMensagem(QStringLiteral("Pausa para Retirar Documento !!!"), kAtencao, QStringLiteral("OK"));
  }
}

// Fills the A5 report from Nota and the hub, then hands it over. Nota, TituloCaixa and
// TipoImpressao must be set before the call, which is how the counter can use it without
// NotaVenda.
void TCaixaImpressao::ImprimirNotaA5() {
  TFormProceda& h = AtalhosHub::hub();
  auto r = std::make_unique<TNSimplesA5>();
  r->setProperty("papelProprio", true);
  r->DefinirItens(linhasDesenhoCaixaImpressao(Nota));
  r->Cliente = Nota.Cliente;
  r->ClienteX = clienteDesenhoCaixaImpressao(Nota.DadosCliente);
  r->Vendedor = Nota.Vendedor;
  r->Numero = Nota.Numero;
  r->QrNF->setText(Nota.Nf);
  r->DataVenda->setText(h.DataDisplay.Text);
  r->CpfCnpj->setText(NotasVenda::DocumentoClienteA5(Nota.DadosCliente));
  r->Imagem->setPixmap(h.LogoEmpresa);
  r->QrMensagem->setText(h.EnderecoEmpresa2.Text);
  r->QrDados->setText(h.EnderecoEmpresa1.Text);
  r->EmpresaVenda->setText(h.NomeEmpresa.Text);
  r->QrTipoNota->setText(TituloCaixa);
  QStringList memo;
  for (const NotasVenda::TParcelaNota& p : Nota.Parcelas)
    memo << NotasVenda::LinhaParcelaA5(p, Nota.Empresa.Moeda, Nota.Empresa.Decimais);
  // A sale lists its instalments and a quote shows the observation text instead; the title alone
  // decides which.
  if (TituloCaixa != QStringLiteral("Orçamento")) {
    r->QRMemo1->setText(memo.join(kNl));
    // The box grows by 20 for each instalment and the footer follows it: three instalments give (3
    // + 1) * 20 + 20 = 100, and a footer of 210.
    r->QRMemo1->resize(r->QRMemo1->width(), (int(memo.size()) + 1) * 20 + 20);
    r->Rodape->resize(r->Rodape->width(), r->QRMemo1->height() + 110);
  } else {
    r->QRMemo1->setText(Observacao + kNl);
    r->QRMemo1->resize(r->QRMemo1->width(), 70);
    // The same margin of 110 applies to the quote's fixed box: 70 + 110 = 180.
    r->Rodape->resize(r->Rodape->width(), 180);
  }
  const int d = Nota.Empresa.Decimais;
  // Total is already net of the discount, so the gross sum is rebuilt: 90 with a discount of 10
  // prints 100, 10 and 90.
  r->Soma->setText(NotasVenda::Numero(Nota.Total + Nota.DescontoTotal, d, 10));
  r->Desconto->setText(NotasVenda::Numero(Nota.DescontoTotal, d, 10));
  r->Liquido->setText(NotasVenda::Numero(Nota.Total, d, 10));
  entregarRelatorioCaixaImpressao(std::move(r), this, TipoImpressao);
}

// Works as the A5 note does, with the payment form rates, the count of pieces and, on one paper,
// the weight. The register's window is put aside while the report is delivered.
void TCaixaImpressao::ImprimirNotaA4() {
  TFormProceda& h = AtalhosHub::hub();
  FocoImpressao->setText(QStringLiteral("notaa4"));
  auto r = std::make_unique<TCaixaSimplesA4>();
  r->DefinirItens(linhasDesenhoCaixaImpressao(Nota));
  r->Cliente = Nota.Cliente;
  r->ClienteX = clienteDesenhoCaixaImpressao(Nota.DadosCliente);
  r->Vendedor = Nota.Vendedor;
  r->Nf = Nota.Nf;
  // Starts from the number already in the report's field and adds the quantities, not the rows:
  // with 0 there, items of 2 and 1.5 give 3.5.
  double qtde = RotinasNumero::TextoParaValor(r->QtdeItens->text());
  for (const NotasVenda::TItemNota& i : Nota.Itens) qtde += i.Qtde;
  r->QtdeItens->setText(RotinasNumero::TextoGeral(qtde));
  r->QrNome->setText(Nota.DadosCliente.Nome);
  // The name has been filled in by now, but it is shown only when the option is on.
  if (!ImprimeRazaoSocial) {
    r->QrRsocial->hide();
    r->QrNome->hide();
  }
  r->CpfCnpj->setText(NotasVenda::DocumentoClienteA4(Nota.DadosCliente));
  r->DataVenda->setText(h.DataDisplay.Text);
  r->QrNumero->setText(Nota.Numero);
  r->Imagem->setPixmap(h.LogoEmpresa);
  r->QrMensagem->setText(h.EnderecoEmpresa2.Text);
  r->QrDados->setText(h.EnderecoEmpresa1.Text);
  r->EmpresaVenda->setText(h.NomeEmpresa.Text);
  r->QrTipoNota->setText(TituloCaixa);
  // The rates of the payment forms, where the terminal reads them (the
  // register's own copy with a fiscal printer in the PAF edition).
  TConexao& formas = h.ConexaoFormas();
  QStringList memo;
  for (const NotasVenda::TParcelaNota& p : Nota.Parcelas) {
    // Starts again at zero for each instalment, so a rate that cannot be read does not inherit the
    // one before it and the line is still printed.
    double taxa = 0;
    try {
      taxa = TNotaVendaDados::TaxaAdministracao(formas, p.FormaPagamento);
    } catch (const ErroBanco&) {
      // No table of payment forms: no rate.
    }
    memo << NotasVenda::LinhaParcelaA4(p, taxa, Nota.Empresa.Moeda, Nota.Empresa.Decimais);
  }
  // The sale's free text follows the instalments on a line of its own.
  r->QrMemo1->setText(memo.join(kNl) + kNl + VendaMemo);
  const int d = Nota.Empresa.Decimais;
  r->Soma->setText(NotasVenda::Numero(Nota.Total + Nota.DescontoTotal, d, 10));
  // Unlike the A5 note, which prints a zero discount, this one hides the amount together with its
  // caption.
  if (Nota.DescontoTotal > 0) {
    r->Desconto->setText(NotasVenda::Numero(Nota.DescontoTotal, d, 10));
  } else {
    r->Desconto->hide();
    r->LbOutrosDescontos->hide();
  }
  r->Liquido->setText(NotasVenda::Numero(Nota.Total, d, 10));
  // The weight is worked out only for the paper whose layout asks for it. Quantities of 3 and 2
  // with unit weights of 0.5 and 1.25 give 1.5 + 2.5 = 4, and a product without a weight adds
  // nothing.
  if (NotasVenda::LayoutCaixa(Papel) == NotasVenda::LayoutNota::A4Peso) {
    TNotaVendaDados dados(h.VarnelRede, h.VarnelLocal);
    double peso = 0;
    try {
      for (const NotasVenda::TItemNota& i : Nota.Itens)
        if (const auto p = dados.PesoProduto(i.Empresa, i.Codigo)) peso += i.Qtde * *p;
    } catch (const ErroBanco&) {
      // A failure halfway drops what was added so far, because a partial weight would look like
      // the whole one.
      peso = 0;
    }
    if (peso > 0) {
      r->LbPeso->setEnabled(true);
      r->QrPEso->setEnabled(true);
      r->QrPEso->setText(RotinasNumero::TextoGeral(peso));
    }
  }
  const bool noCaixa = Balcao && Balcao->isVisible();
  // Set before the delivery, with the register's entry field as target, or null when no register
  // is on the screen.
  FocoAposImpressao = noCaixa ? static_cast<QWidget*>(Balcao->DEntrada) : nullptr;
  if (noCaixa) Balcao->showMinimized();
  entregarRelatorioCaixaImpressao(std::move(r), this, TipoImpressao);
  // Only a register that was minimised above is brought back, and the focus returns to the entry
  // field for the next item.
  if (noCaixa) {
    Balcao->showMaximized();
    TFormProceda::FocaControle(Balcao->DEntrada);
  }
}

// --- the counter --------------------------------------------------------------------

NotasVenda::TNotaBalcao LerNotaBalcao(TCaixaBalcao* b, const QString& numero) {
  // The values shown on the counter's screen and its settings go in first, and the stored document
  // is read into the same note last. A database error is not caught here, so the caller must be
  // ready for it.
  TFormProceda& h = AtalhosHub::hub();
  NotasVenda::TNotaBalcao n;
  n.Empresa = empresaCaixaImpressao();
  n.Documento = numero;
  n.Titulo = b->Ajustes().TituloBalcao;
  n.ObsOrcamento = b->Ajustes().ObsOrcamento;
  n.VendaMemo = VendaMemo;
  n.Hora = b->HoraNow->text();
  n.Vendedor = b->NomeVendedor->text();
  n.Cliente = b->NomeCliente->text();
  n.TotalDisplay = b->TotalDisplay->text();
  const QString previa = b->PreviaPagamento->toPlainText();
  // Splitting an empty text would give a list with one empty line, so the list is left empty
  // instead.
  if (!previa.isEmpty()) n.Previa = previa.split(QLatin1Char('\n'));
  n.ImprimeDadosClienteMI = h.EhConfigLocal(QStringLiteral("ImprimeDadosClienteMI"));
  n.ImprimeAssinatura = h.EhConfigLocal(QStringLiteral("imprimeassinaturaclientecaixa"));
  TNotaVendaDados(h.VarnelRede, h.VarnelLocal)
      .LerBalcao(numero, b->Ajustes().OrdemImpressao, b->Ajustes().OrdemProdutos, n);
  return n;
}

namespace {

// Chooses how a counter document is printed from the counter's own paper. The last argument
// matters only to the PAF test below.
void imprimirNotaBalcao(TCaixaBalcao* b, const QString& numero, bool orcamento) {
  TFormProceda& h = AtalhosHub::hub();
  const QString papel = b->Ajustes().BalcaoPapel;
  const NotasVenda::LayoutNota layout = NotasVenda::LayoutBalcao(papel);
  // In the PAF edition the document goes to the module's ImprimirDav, with one exception: a quote
  // on A5 is drawn here. A sale on A5, or a quote on a roll, takes the module's route.
  if (h.VersaoEspecial.Text == QLatin1String("PAF") && !(orcamento && layout == NotasVenda::LayoutNota::A5)) {
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCaixaBalcao.ImprimirDav"), {numero});
    return;
  }
  NotasVenda::TNotaBalcao n;
  try {
    n = LerNotaBalcao(b, numero);
  } catch (const ErroBanco& erro) {
    // The reading failed, so the user is told and nothing is sent to the printer.
    avisarCaixaImpressao(erro);
    return;
  }
  using L = NotasVenda::LayoutNota;
  switch (layout) {
    case L::A5:
    case L::A4:
    case L::A4Peso: {
      // The drawn notes of the counter: its document in place of a stored one.
      auto* nota = new TCaixaImpressao;
      // Replaces the register's paper set by the constructor. ImprimirNotaA4 looks at this value
      // again to decide on the weight, so it has to be the counter's.
      nota->Papel = papel;
      nota->TipoImpressao = QStringLiteral("P");
      nota->Nota.Empresa = n.Empresa;
      // The number asked for stands in when the stored document brings none.
      nota->Nota.Numero = n.Numero.isEmpty() ? numero : n.Numero;
      nota->Nota.Cliente = RotinasTexto::TiraEspacos(n.Cliente);
      nota->Nota.DadosCliente = n.DadosCliente;
      nota->Nota.Total = n.Total;
      nota->Nota.DescontoTotal = n.DescontoTotal;
      nota->Nota.Itens = n.Itens;
      nota->Observacao = n.ObsOrcamento;
      if (layout == L::A5)
        nota->ImprimirNotaA5();
      else
        nota->ImprimirNotaA4();
      // Deletes the helper object, which has no parent to do it; the report was moved out of it
      // while printing.
      nota->close();
      return;
    }
    // From here on the text layouts go to the raw printer as one document and in a single copy.
    case L::CartaRapido: ImprimirLinhasNota(NotasVenda::BalcaoCartaRapido(n), false); return;
    case L::CartaRapidoComprimida: ImprimirLinhasNota(NotasVenda::BalcaoCartaRapidoComprimida(n), false); return;
    case L::Bobina: ImprimirLinhasNota(NotasVenda::BalcaoBobina(n), false); return;
    case L::Bobina16: ImprimirLinhasNota(NotasVenda::BalcaoBobina16(n), false); return;
    case L::Bobina12cm: ImprimirLinhasNota(NotasVenda::BalcaoBobina12cm(n), false); return;
    case L::Bobina12cmLocalizacao: ImprimirLinhasNota(NotasVenda::BalcaoBobinaLocalizacao(n), false); return;
    case L::SemBarra: ImprimirLinhasNota(NotasVenda::BalcaoBobina12cmSemBarra(n), false); return;
    case L::SemBarraMI: ImprimirLinhasNota(NotasVenda::BalcaoBobinaMI(n), false); return;
    case L::Bobina7cm: ImprimirLinhasNota(NotasVenda::BalcaoBobina7cm(n), false); return;
    // A layout with no counterpart at the counter prints nothing.
    default: return;
  }
}

}  // namespace

// Prints the document now open at the counter, whose number comes from the shared counter state.
void NotaBalcao(TCaixaBalcao* b) { imprimirNotaBalcao(b, EstadoBalcao().NumeroDocumentoBalcao, false); }

// Takes the number from the caller, so the quote need not be the document now open.
void NotaOrcamento(TCaixaBalcao* b, const QString& numero) { imprimirNotaBalcao(b, numero, true); }
