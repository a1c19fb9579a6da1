// The collection screen's printing: the print panel, the synthetic and
// analytic lists, the dunning letters (one per customer of the listing),
// the debt-composition instrument of a renegotiation and the receipt.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/cobranca_arquivos.h"
#include "finance/dados/contas_dados.h"
#include "finance/dados/impressao_contas_dados.h"
#include "finance/telas/carta_cobranca.h"
#include "finance/telas/cobranca.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/impgenerico04.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"

namespace {

// Builds the dateline as place, weekday and written-out date, in the form "City, weekday date".
// The dunning letters and the debt instrument both call it, so a change of wording here shows on
// both papers.
QString dataExtensoCobranca(const QString& cidade, const QDate& hoje) {
  return cidade + QStringLiteral(", ") + RotinasData::DiaSemana(hoje) + QLatin1Char(' ') +
         RotinasData::DataPorExtenso(hoje);
}

}  // namespace

// Creates the print panel hidden; EscolheImpressao shows it and SaidaImprimirClick hides it again.
// The Enter button and a double click on the list both call imprimirClick with SigaImprimir as the
// sender, which selects mode "V" there.
void TCobranca::criarImpressao() {
  PnImprimir = new QFrame(this);
  PnImprimir->setObjectName(QStringLiteral("PnImprimir"));
  PnImprimir->setFrameShape(QFrame::Box);
  PnImprimir->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(PnImprimir);
  auto* titulo = new QLabel(QStringLiteral("Preview"), PnImprimir);
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setStyleSheet(QStringLiteral("background:#008080;color:white;font-weight:bold"));
  v->addWidget(titulo);
  CbTipoListagem = new QListWidget(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  // These texts double as keys. imprimirClick compares the chosen one with "Listagem Sintética",
  // "Listagem Analítica" and "Recibo" and asks NumeroCarta for the letter number, while
  // BtReciboClick searches for exactly "Recibo". Rewording an entry here alone leaves its choice
  // without a matching branch.
  CbTipoListagem->addItems({QStringLiteral("Listagem Sintética"), QStringLiteral("Listagem Analítica"),
                            QStringLiteral("Carta de Cobrança tipo ( 1 )"), QStringLiteral("Carta de Cobrança tipo ( 2 )"),
                            QStringLiteral("Carta de Cobrança tipo ( 3 )"), QStringLiteral("Carta de Cobrança tipo ( 4 )"),
                            QStringLiteral("Carta de Cobrança tipo ( 5 )"), QStringLiteral("Recibo")});
  CbTipoListagem->setMinimumSize(300, 170);
  // The screen filters the list's events, so its eventFilter sees a key pressed in the list before
  // the list does.
  CbTipoListagem->installEventFilter(this);
  v->addWidget(CbTipoListagem);
  v->addWidget(new QLabel(QStringLiteral("Remetente"), PnImprimir));
  EdRemetente = new QLineEdit(PnImprimir);
  EdRemetente->setObjectName(QStringLiteral("EdRemetente"));
  v->addWidget(EdRemetente);
  auto* botoes = new QHBoxLayout;
  SigaImprimir = new QToolButton(PnImprimir);
  SigaImprimir->setObjectName(QStringLiteral("SigaImprimir"));
  SigaImprimir->setText(QStringLiteral("Enter"));
  SigaImprimir->setToolTip(QStringLiteral("Executar"));
  SaidaImprimir = new QToolButton(PnImprimir);
  SaidaImprimir->setObjectName(QStringLiteral("SaidaImprimir"));
  SaidaImprimir->setText(QStringLiteral("Esc"));
  SaidaImprimir->setToolTip(QStringLiteral("Saída"));
  botoes->addWidget(SigaImprimir);
  botoes->addWidget(SaidaImprimir);
  v->addLayout(botoes);
  PnImprimir->adjustSize();
  PnImprimir->hide();
  connect(SigaImprimir, &QToolButton::clicked, this, [this] { imprimirClick(SigaImprimir); });
  connect(SaidaImprimir, &QToolButton::clicked, this, [this] { SaidaImprimirClick(); });
  connect(CbTipoListagem, &QListWidget::itemDoubleClicked, this, [this] { imprimirClick(SigaImprimir); });
}

void TCobranca::EscolheImpressao() {
  GravarClick();
  PnImprimir->adjustSize();
  // Centres the panel, with qMax holding the corner inside the window. A window 800 wide and a
  // panel 300 wide give x = 250; a panel 900 wide would give -50 and is placed at 0 instead.
  PnImprimir->move(qMax(0, (width() - PnImprimir->width()) / 2), qMax(0, (height() - PnImprimir->height()) / 2));
  PnImprimir->show();
  PnImprimir->raise();
  CbTipoListagem->setFocus();
}

void TCobranca::SaidaImprimirClick() {
  PnImprimir->hide();
  DbgCobranca->setFocus();
}

// Runs the entry chosen in the list. The order matters: the choice and the sender's name are
// checked while the panel is still open, so a refusal leaves it there for correction; then an open
// filter is applied, and only then does printing start.
void TCobranca::imprimirClick(QObject* sender) {
  // currentItem is null while nothing is chosen. The text is then empty and the panel closes as it
  // does with Esc, without a message.
  const QListWidgetItem* item = CbTipoListagem->currentItem();
  const QString entrada = item ? item->text() : QString();
  if (entrada.isEmpty()) {
    SaidaImprimirClick();
    return;
  }
  const int carta = RegrasCobranca::NumeroCarta(entrada);
  // Only the letters give a number above zero, so the lists and the receipt go ahead with an empty
  // Remetente.
  if (carta > 0 && EdRemetente->text().trimmed().isEmpty()) {
    recusar(QStringLiteral(", para emissão de Carta é necessário definir qual o nome do Remetente !!!"), EdRemetente);
    return;
  }
  PnImprimir->hide();
  // An open filter panel may hold choices the listing doesn't reflect yet, so they are applied
  // first. A false result ends the print here, after the print panel has been hidden.
  if (PnFiltro->isVisible() && !FiltroSigaClick(sender)) return;
  // "P" needs the Imprime button as sender; another sender, including this panel's own button,
  // gives "V". The value is stored in the member because MontaImpressao reads it from there.
  ModoImpressao = sender == Imprime ? QStringLiteral("P") : QStringLiteral("V");
  // Qt stacks override cursors. The loops further down unwind the whole stack rather than one
  // level, so a cursor left behind by a routine that threw halfway doesn't stay on screen.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    if (entrada == QStringLiteral("Listagem Sintética"))
      MontaImpressao(QStringLiteral("CprSintetico"));
    else if (entrada == QStringLiteral("Listagem Analítica"))
      MontaImpressao(QStringLiteral("CprAnalitico"));
    else if (carta > 0)
      MontaImpressao(QStringLiteral("Carta") + QString::number(carta));
    else if (entrada == QLatin1String("Recibo")) {
      const TReciboCobranca r = ColocaDadosRecibo(ModoImpressao);
      // The hook is tested before the call because it may be unset. An unset hook and one that
      // returns false end in the same notice.
      if (!ImprimirRecibo || !ImprimirRecibo(r)) {
        // The wait cursor is taken off before the notice, so that the user answers it with a
        // normal pointer; the closing loop then has nothing left to restore.
        QApplication::restoreOverrideCursor();
        indisponivel();
      }
    }
  } catch (const ErroBanco& e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", a impressão não foi montada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  SaidaImprimirClick();
}

// Takes "CprSintetico", "CprAnalitico" or "Carta1" to "Carta5". Database errors are not caught
// here: they travel up to imprimirClick, which restores the cursor and shows them.
void TCobranca::MontaImpressao(const QString& layout) {
  TFormProceda& p = *FormProceda;
  const QString terciario = DescricaoFiltro + DescricaoEmpresas;
  if (layout == QLatin1String("CprSintetico")) {
    // The marked titles, or every listed one.
    const std::vector<qint64> escolhidos = selecionados();
    std::vector<TImpressaoContasDados::TLinhaTrabalho> linhas;
    CobrancaArquivos->Progresso = true;
    // The walk follows Linhas(), so the printout keeps the order of the listing: rows 7, 3, 9 with
    // 9 and 7 marked come out as 7, 9.
    for (const TLinhaCobranca& l : Linhas())
      if (std::find(escolhidos.begin(), escolhidos.end(), l.Titulo.Recno) != escolhidos.end())
        linhas.push_back({l.Titulo, l.Atraso.Dias, l.Atraso.Corrigido});
    CobrancaArquivos->Progresso = false;
    // The rows have to be stored before the query below is opened, because the report reads them
    // back from recpagtp instead of taking them from memory.
    TImpressaoContasDados(p.VarnelRede, p.Tmp, p.VarnelLocal).GravarLinhas(linhas);
    TGenerico01& g = CriarGenerico01();
    g.Limpar();
    g.Imagem->setPixmap(p.LogoEmpresa);
    g.TituloPrincipal->setText(QStringLiteral("Listagem Sintética de ") + TituloRelatorio);
    g.TituloSecundario->setText(p.NomeEmpresa.Text);
    g.TituloTerciario->setText(terciario);
    // The columns stand in print order and ++n numbers them 1 to 9. Campo names the field read
    // from recpagtp. A null Titulo marks the one heading built at run time, "Valor " followed by
    // the currency text.
    const struct {
      const char* Titulo;
      int Largura;
      const char* Campo;
      Qt::Alignment Alinhamento;
    } colunas[] = {{"Cliente", 160, "Cliente", Qt::AlignLeft},
                   {"Telefone", 70, "Telefone", Qt::AlignLeft},
                   {"Chq/Ban/Agc", 76, "NumeroDocumento", Qt::AlignLeft},
                   {"Documento", 110, "Documento", Qt::AlignLeft},
                   {"Emissão", 48, "DataDocumento", Qt::AlignHCenter},
                   {"Vencim.", 48, "DataVencimento", Qt::AlignHCenter},
                   {nullptr, 50, "ValorPrevisto", Qt::AlignRight},
                   {"Forma Pagamento", 90, "FormaPagamento", Qt::AlignLeft},
                   {"Corrigido", 60, "Corrigido", Qt::AlignRight}};
    int n = 0;
    for (const auto& c : colunas)
      g.DefinirColuna(++n, c.Titulo ? QString::fromUtf8(c.Titulo) : QStringLiteral("Valor ") + p.Moeda.Text, c.Largura,
                      QString::fromLatin1(c.Campo), c.Alinhamento);
    g.Somas = {{QStringLiteral("Total Previsto:"), 350, QStringLiteral("ValorPrevisto"), 440, 80},
               {QStringLiteral("Corrigido:"), 550, QStringLiteral("Corrigido"), 650, 80}};
    // The report receives a pointer to this query, so it is static and outlives the call. Each run
    // sets the SQL and opens it again.
    static TConsulta trabalho;
    trabalho.Connection = &p.Tmp;
    trabalho.SetSQL(QStringLiteral("select * from recpagtp order by recno"));
    trabalho.Open();
    trabalho.First();
    g.PrGenerico01->Dados = &trabalho;
    PreImpressaoRelatorio(this, g.PrGenerico01, QString(), false, ModoImpressao, QString());
    return;
  }
  if (layout == QLatin1String("CprAnalitico")) {
    TImpGenerico04& r = CriarImpGenerico04();
    r.LimparMestre();
    r.TituloPrincipal->setText(QStringLiteral("Listagem Analítica de ") + TituloRelatorio);
    r.TituloSecundario->setText(p.NomeEmpresa.Text);
    r.TituloTerciario->setText(terciario);
    r.Imagem->setPixmap(p.LogoEmpresa);
    r.DefinirMestre(1, QStringLiteral("Cliente:"), 4, 60, QStringLiteral("Cliente"), 66, 330);
    r.DefinirMestre(2, QStringLiteral("Vencimento:"), 402, 76, QStringLiteral("DataVencimento"), 480, 72);
    r.DefinirMestre(3, QStringLiteral("Valor:"), 558, 40, QStringLiteral("ValorPrevisto"), 600, 140);
    r.DefinirColuna(1, QStringLiteral("Ocorrência"), 4, 220, QStringLiteral("Ocorrencia"));
    r.DefinirColuna(2, QStringLiteral("Histórico"), 230, 280, QStringLiteral("Observacao"));
    r.DefinirColuna(3, QStringLiteral("Contato"), 516, 110, QStringLiteral("Contato"));
    r.DefinirColuna(4, QStringLiteral("Data/Hora"), 632, 108, QStringLiteral("DataHoraContato"));
    r.DefinirSoma(QStringLiteral("Total....:"), QStringLiteral("SUM(RecPag.ValorPrevisto)"));
    // Static for the same reason as the synthetic list's query, and also because the lambda below
    // captures nothing and can reach only static objects.
    static TConsulta mestre, detalhe;
    mestre.Connection = detalhe.Connection = &p.VarnelRede;
    // The master query is built from the screen's filter and order, so marks in the grid don't
    // narrow this list as they do the synthetic one.
    mestre.SetSQL(TCobrancaDados::SqlListagem(Selecao, CampoOrdem));
    mestre.Open();
    detalhe.SetSQL(QStringLiteral("select * from ocorreu where cliente=:c order by datahoracontato desc"));
    r.Mestre = &mestre;
    r.Detalhe = &detalhe;
    // For each master row the customer is bound to :c and the detail is reopened, latest contact
    // first. Past the last row there is no customer to read, hence the early return.
    r.AoMudarMestre = [] {
      if (mestre.Eof()) return;
      detalhe.ParamByName(QStringLiteral("c")) = mestre.FieldByName(QStringLiteral("cliente")).AsString();
      detalhe.Open();
    };
    PreImpressaoRelatorio(this, &r, QString(), false, ModoImpressao, QString());
    return;
  }
  // "Carta3" without its first five characters leaves "3". toInt gives 0 for text that isn't a
  // number, so the range test below also stops an unknown layout name.
  const int numero = layout.mid(5).toInt();
  if (numero < 1 || numero > 5) return;
  const RegrasCobranca::TCarta texto = RegrasCobranca::Carta(numero, Config.Endereco, Config.MensagemCarta);
  // The letter stays in the member after this call and is freed when the next one is built.
  // Starting from a new object keeps the previous run's recipients out.
  delete CartaCobranca;
  CartaCobranca = new TCartaCobranca;
  TCartaCobranca& c = *CartaCobranca;
  c.Imagem = p.LogoEmpresa;
  c.QrTipoCarta = texto.Legenda;
  c.QrTexto1 = texto.Texto1;
  c.QrTexto2 = texto.Texto2;
  c.ComTabela = texto.ComTabela;
  c.QrRemetente = EdRemetente->text().trimmed();
  c.QrEnderecoRemetente = Config.Endereco;
  c.QrCidade = Config.CidadeEstado;
  c.QrCep = Config.Cep;
  c.QrEmail = Config.Email;
  c.QrTelefone = Config.Telefone;
  c.QrData = dataExtensoCobranca(Config.CidadeEstado, QDate::currentDate());
  // One letter per customer, in the order of the listing, each listing
  // only that customer's titles.
  TCobrancaDados dados = CobrancaArquivos->Dados();
  QStringList fantasias;
  for (const TLinhaCobranca& l : Linhas()) {
    const TTitulo& t = l.Titulo;
    // fantasias and Destinatarios grow together, so i is the customer's position in both. When the
    // search runs to the end, i equals the old size, which is the index the new entry gets. Titles
    // of A, B and A make two letters, the first with two titles; case is ignored in the match.
    qsizetype i = 0;
    while (i < fantasias.size() && fantasias.at(i).compare(t.Cliente, Qt::CaseInsensitive) != 0) ++i;
    if (i == fantasias.size()) {
      TDestinatarioCarta d;
      // The name on the title serves as addressee when the customer isn't found or has an empty
      // Nome. If the customer isn't found, the address stays empty as well.
      d.QrDevedor = t.Cliente;
      if (const auto k = dados.Cliente(t.Cliente)) {
        if (!k->Nome.isEmpty()) d.QrDevedor = k->Nome;
        d.QrEndereco = k->Endereco + QStringLiteral(", ") + k->Bairro + QStringLiteral(", Cep:") + k->Cep +
                       QStringLiteral(", Cid:") + k->Cidade + QStringLiteral(", UF:") + k->Uf +
                       QStringLiteral(", Fone Res:") + k->FoneResidencial + QStringLiteral(" Fone Com:") +
                       k->FoneComercial;
      }
      fantasias << t.Cliente;
      c.Destinatarios.push_back(d);
    }
    c.Destinatarios[size_t(i)].Linhas.push_back(
        {t.Documento, t.FormaPagamento, t.NumeroDocumento, t.DataVencimento, t.ValorPrevisto});
  }
  PreImpressaoRelatorio(this, &c, QString(), false, ModoImpressao, QString());
}

// Previews the debt instrument from what the payment panel holds now: its fields, the memo and
// Plano. EfetivarParcelamentoClick calls it after the write and before closing the panel, and the
// user can also call it from the Imprimir button, with no plan built yet.
void TCobranca::BtParcelamentoClick() {
  if (MemoOrigemDebito->toPlainText().trimmed().isEmpty()) {
    recusar(QStringLiteral(", é necessário Preencher a Origem da Dívida !!!"), MemoOrigemDebito);
    return;
  }
  TFormProceda& p = *FormProceda;
  delete FormularioParcelamento;
  FormularioParcelamento = new TFormularioParcelamento;
  TFormularioParcelamento& f = *FormularioParcelamento;
  f.Imagem = p.LogoEmpresa;
  try {
    TCobrancaDados dados = CobrancaArquivos->Dados();
    // value() returns an empty string for a missing index, so a creditor that isn't found leaves
    // blanks instead of reading past the end of the list.
    const QStringList credor = dados.Credor(PgEmpresa->text());
    f.QrCredor = credor.value(0);
    f.QrEnderecoCredor = credor.value(1);
    f.QrCnpjCredor = credor.value(2);
    if (const auto k = dados.Cliente(PgCliente->text())) {
      f.QrDevedor = k->Nome;
      f.QrCnpjDevedor = k->Cpf.isEmpty() ? k->Cgc : k->Cpf;
      f.QrEnderecoDevedor = k->Endereco + QStringLiteral(" - ") + k->Bairro + QStringLiteral(" - ") + k->Cidade +
                            QStringLiteral(" - ") + k->Uf;
      f.QrAssDevedor = k->Nome;
    }
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
  f.QrOrigemDebito = MemoOrigemDebito->toPlainText().trimmed();
  for (const RegrasCobranca::TParcela& x : Plano)
    f.Linhas.push_back({x.Documento, x.Banco, x.Cheque, x.Vencimento, x.Valor});
  // The monthly due day comes from the last row of the plan, since a row can also be the down
  // payment with a date of its own. A last due date of 15/08 prints "15"; an empty plan prints no
  // day.
  const QString dia = Plano.empty() ? QString() : Plano.back().Vencimento.toString(QStringLiteral("dd"));
  // The amount in words is derived from the same field that is printed in figures, so the two
  // agree.
  const double corrigido = RotinasNumero::TextoParaValor(PgValorCorrigido->text());
  f.QrPagamento = QStringLiteral("O(s) Devedor(es) pagará(ão) o valor confessado, em (") + PagamentoParcelas->text() +
                  QStringLiteral(") parcelas, vincendas no dia ") + dia +
                  QStringLiteral(" de cada mês, amortizadas em Nota Promissória no valor Total de R$ ") +
                  PgValorCorrigido->text() + QStringLiteral(" (") + RotinasNumero::ValorExtenso(corrigido) +
                  QStringLiteral("), a qual será substituída posteriormente por cheques no valor de cada parcela "
                                 "relacionada conforme tabela acima especificada,  de emissão do confidente devedor.");
  f.QrAssCredor = p.NomeEmpresa.Text;
  f.QrData = dataExtensoCobranca(Config.CidadeEstado, QDate::currentDate());
  // Passes "V" outright instead of ModoImpressao, so the mode left by an earlier print has no
  // influence here.
  PreImpressaoRelatorio(this, &f, QString(), false, QStringLiteral("V"), QString());
}

// Prepares a receipt for the current title: it checks the customer, preselects "Recibo" and opens
// the print panel. The printing itself waits for the user's confirmation in imprimirClick.
void TCobranca::BtReciboClick() {
  const TTitulo* t = CobrancaArquivos->Titulo();
  std::optional<TClienteCobranca> k;
  try {
    if (t) k = CobrancaArquivos->Dados().Cliente(t->Cliente);
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
  // k is empty when there is no current title, when the customer isn't found and when the lookup
  // failed; the three cases get the same message.
  if (!k) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Cliente não Cadastrado, use F3 para Pesquisar Clientes. É necessário "
                                               "que o Cliente Esteja Cadastrado para emissão do Recibo."),
                    QStringLiteral("Erro"), QStringLiteral("OK"));
    // currentRow is -1 when no cell is current, so qMax falls back to the first row. The target
    // column is 1 instead of 0 when MultiEmpresa is "S".
    DbgCobranca->setCurrentCell(qMax(0, DbgCobranca->currentRow()),
                                FormProceda->MultiEmpresa.Text == QLatin1String("S") ? 1 : 0);
    DbgCobranca->setFocus();
    return;
  }
  const auto achados = CbTipoListagem->findItems(QStringLiteral("Recibo"), Qt::MatchExactly);
  if (!achados.isEmpty()) CbTipoListagem->setCurrentItem(achados.first());
  EscolheImpressao();
}

// Fills the receipt's data from the company, the current title and its customer. A database error
// passes to the caller, unlike in BtReciboClick, where it is logged.
TReciboCobranca TCobranca::ColocaDadosRecibo(const QString& modo) {
  TFormProceda& p = *FormProceda;
  TReciboCobranca r;
  r.Modo = modo;
  r.Empresa = p.NomeEmpresa.Text;
  r.Endereco1 = p.EnderecoEmpresa1.Text;
  r.Endereco2 = p.EnderecoEmpresa2.Text;
  const TTitulo* t = CobrancaArquivos->Titulo();
  // Without a current title the receipt carries the mode and the company's data only.
  if (!t) return r;
  if (const auto k = CobrancaArquivos->Dados().Cliente(t->Cliente)) {
    r.Fantasia = k->Fantasia;
    r.Nome = k->Nome;
    r.Inscricao = k->Inscricao;
    r.FoneCom = k->FoneComercial;
    r.Fax = k->Fax;
    r.Bairro = k->Bairro;
    r.Cidade = k->Cidade;
    r.Estado = k->Uf;
    r.Cep = k->Cep;
    r.Endereco = (k->Logradouro + QLatin1Char(' ') + k->Endereco + QLatin1Char(' ') + k->Numero).trimmed();
    const QString cpf = k->Cpf.trimmed();
    // A CPF of ".   .  -" is an input mask with no digits, trimmed at both ends. It counts as
    // empty, so the Cgc is used in its place.
    r.CpfCnpj = cpf.isEmpty() || cpf == QLatin1String(".   .  -") ? k->Cgc : k->Cpf;
  }
  // The reference month and the day both come from the due date, not from today: a title due on
  // 05/03/2024 gives the name of March, " de 2024" and day "05".
  r.MesReferencia = RotinasData::NomeMes(t->DataVencimento) + QStringLiteral(" de ") +
                    t->DataVencimento.toString(QStringLiteral("yyyy"));
  r.DiaPagamento = t->DataVencimento.toString(QStringLiteral("dd"));
  r.Linhas = RegrasCobranca::LinhasRecibo(t->Historico, t->ValorPrevisto);
  return r;
}
