// The ledger screen's print panel and the documents printed from titles:
// the text export, the column listings over the work rows, the analytic
// listing, the bill with its duplicates, the service invoices and the
// receipt. The print forms of the printed-documents module are reached
// through the module table.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QSaveFile>
#include <QSet>

#include "finance/cpr_arquivos.h"
#include "finance/dados/contas_dados.h"
#include "finance/dados/impressao_contas_dados.h"
#include "finance/regras/impressao_contas.h"
#include "finance/telas/cpr_contas.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/impgenerico03.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Turns a layout's alignment letter into a Qt flag: R is right, C is centre, and whatever else
// comes in, a blank included, prints at the left.
Qt::Alignment alinhamentoImpressao(char a) {
  return a == 'R' ? Qt::AlignRight : a == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Opens an entry of the printed-documents module; false when nothing answers.
bool chamarImpresso(const QString& entrada, const QStringList& argumentos) {
  // The handler is tested before the call, so a program that has set none gets false here and the
  // caller decides what to tell the user.
  return Vizinhos().ChamarModulo && Vizinhos().ChamarModulo(entrada, argumentos);
}

}  // namespace

// Ties the print button and the receipt button to their handlers by name. The closures hold this,
// so the entries in Ganchos must not be run once the screen is gone.
void TCprContas::ligarImpressao() {
  Ganchos.insert(QStringLiteral("imprimirClick"), [this] { imprimirClick(); });
  Ganchos.insert(QStringLiteral("BtRecibo"), [this] { BtReciboClick(); });
}

// Returns copies of the listed titles in the order of m_linhas, not in the order they were marked.
// The marks are read from the scratch base just when they are asked for, and they act as a filter:
// with rows 10, 11, 12 and marks 12, 10, 40 the result is 10, 12, since 40 is not listed.
std::vector<TTitulo> TCprContas::titulosListados(bool apenasMarcados) const {
  QSet<qint64> marcas;
  if (apenasMarcados) {
    const std::vector<qint64> lista = TMarcasDados(FormProceda->Tmp).Lista();
    marcas = QSet<qint64>(lista.begin(), lista.end());
  }
  std::vector<TTitulo> titulos;
  for (const TLinhaConta& l : m_linhas)
    if (!apenasMarcados || marcas.contains(l.Titulo.Recno)) titulos.push_back(l.Titulo);
  return titulos;
}

// With no entry selected the rule is asked about an empty text, so the check box and its label
// still get a definite state.
void TCprContas::CbTipoListagemClick() {
  const QListWidgetItem* item = CbTipoListagem->currentItem();
  const bool mostra = RegrasImpressaoContas::MostraApenasSelecionados(item ? item->text() : QString());
  CkApenasSelecionado->setVisible(mostra);
  LbApenasSelecionado->setVisible(mostra);
}

// Runs the entry chosen in the print list. The entry's caption is itself the key, so a caption
// changed in the list must be changed here too, or the click falls through the chain, prints
// nothing and just closes the panel. The listing entries work over m_linhas; the entries after
// them need a current title.
void TCprContas::imprimirClick() {
  const QListWidgetItem* item = CbTipoListagem->currentItem();
  if (!item) return;
  const QString entrada = item->text();
  // A pending edit is saved before anything is read. If the save is refused the method stops here
  // with the print panel still open, and nothing is printed from unsaved values.
  if (!gravarPendente()) return;
  PnImprimir->hide();
  // A filter panel still on screen is applied first, because the prints below take their rows from
  // m_linhas.
  if (PnFiltro->isVisible()) FiltroSigaClick(Imprimir);
  try {
    if (entrada == QLatin1String("Gerar Arquivo TXT")) {
      GerarArquivoTxt();
    } else if (entrada == QStringLiteral("Listagem Sintética")) {
      MontaImpressao(QStringLiteral("CprSintetico"));
    } else if (entrada == QStringLiteral("Listagem Sintética com Histórico")) {
      MontaImpressao(QStringLiteral("CprHistorico"));
    } else if (entrada == QLatin1String("Listagem de Boletos Emitidos")) {
      MontaImpressao(QStringLiteral("Boletos Emitidos"));
    } else if (entrada == QStringLiteral("Romaneio de Cobrança")) {
      MontaImpressao(QStringLiteral("Romaneio de Cobrança"));
    } else if (entrada == QStringLiteral("Listagem Analítica")) {
      MontaImpressao(QStringLiteral("CprAnalitico"));
    } else if (entrada == QStringLiteral("Cópia de Cheque")) {
      CopiaChequeListagem();
    } else if (const TTitulo* t = tituloAtual()) {
      // From here on the entries print one title's document. Without a current row the whole
      // branch is skipped and nothing is said.
      if (entrada == QLatin1String("Fatura Completa")) {
        if (!chamarImpresso(QStringLiteral("TFaturaCompleta.PrFaturaCompleta"),
                            {QString::number(t->Recno), ModoImpressao}))
          Indisponivel();
      } else if (entrada == QLatin1String("Fatura")) {
        MontaDuplicata();
        // This call carries no title number, so MontaDuplicata has to write the duplicates before
        // it.
        if (!chamarImpresso(QStringLiteral("TQrNotaFatura"), {QStringLiteral("VNF")})) Indisponivel();
      } else if (entrada == QStringLiteral("Nota Fiscal Serviços")) {
        if (ExisteMovimento(t->Documento)) NotaFiscalServicoPrint();
      } else if (entrada == QStringLiteral("Nota Fiscal Serviço sem Produto")) {
        if (ExisteMovimento(t->Documento)) NotaFiscalServicoProduto();
      }
    }
  } catch (const ErroBanco& e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // The wait cursors are taken off before the message, so the user answers it with a normal
    // pointer. Qt keeps override cursors on a stack, which is why they are popped in a loop and
    // not once.
    MostrarMensagem(apelido() + QStringLiteral(", a impressão não foi montada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // The builders disable the grid while they read, and an exception thrown in between would skip
  // their own enabling. Doing it again here covers both the normal and the failed path.
  PnGrade->setEnabled(true);
  SaidaImprimirClick();
}

// Writes the text export of the whole listing, whatever the marked-only check box says, and
// returns the full path of the file, or an empty string when it could not be written. The lines
// are built by the data class from the record numbers, given in listing order.
QString TCprContas::GerarArquivoTxt() {
  TFormProceda& p = *FormProceda;
  std::vector<qint64> recnos;
  recnos.reserve(m_linhas.size());
  for (const TLinhaConta& l : m_linhas) recnos.push_back(l.Titulo.Recno);
  PnGrade->setEnabled(false);
  const QStringList linhas = TImpressaoContasDados(p.VarnelRede, p.Tmp, p.VarnelLocal).LinhasTxt(tabela(), recnos);
  PnGrade->setEnabled(true);
  const QString pasta = p.PastaPrograma() + QStringLiteral("/txt");
  QDir().mkpath(pasta);
  const QString destino = pasta + QLatin1Char('/') + ArquivoTxt;
  // QSaveFile writes to a temporary file and puts it in place on commit. A failed write makes
  // commit return false, so the writes in the loop need no test of their own, and an earlier
  // export survives a failure.
  QSaveFile arquivo(destino);
  bool gravado = arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
  if (gravado) {
    // The file is Latin-1 with CR LF line ends, so an accented letter such as ã takes one byte. A
    // character outside Latin-1 does not survive the conversion.
    for (const QString& l : linhas) arquivo.write(l.toLatin1() + "\r\n");
    gravado = arquivo.commit();
  }
  if (!gravado) {
    MostrarMensagem(apelido() + QStringLiteral(", o arquivo (") + ArquivoTxt + QStringLiteral(") não foi gravado: ") +
                        arquivo.errorString(),
                    kAtencao, QStringLiteral("ERRO"));
    return {};
  }
  MostrarMensagem(QStringLiteral("Arquivo (") + ArquivoTxt + QStringLiteral(") Gerado na pasta (") + pasta +
                      QLatin1Char(')'),
                  QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  return destino;
}

// Writes the listed rows to the work table recpagtp, reads them back and hands the query to one of
// two report forms: the record layout for CprAnalitico, or the column layout that the rules return
// for the other names. The wait cursor pushed here is not popped here; imprimirClick does that,
// and a new caller must do the same.
void TCprContas::MontaImpressao(const QString& layout) {
  TFormProceda& p = *FormProceda;
  const bool apenas = CkApenasSelecionado->isChecked();
  const QString terciario = RegrasImpressaoContas::TituloTerciario(DescricaoFiltro, apenas);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PnGrade->setEnabled(false);
  // The work rows, in the listing's order, with the late charges of the listing.
  QSet<qint64> marcas;
  if (apenas) {
    const std::vector<qint64> lista = TMarcasDados(p.Tmp).Lista();
    marcas = QSet<qint64>(lista.begin(), lista.end());
  }
  std::vector<TImpressaoContasDados::TLinhaTrabalho> linhas;
  for (const TLinhaConta& l : m_linhas)
    if (!apenas || marcas.contains(l.Titulo.Recno)) linhas.push_back({l.Titulo, l.Atraso.Dias, l.Atraso.Corrigido});
  TImpressaoContasDados(p.VarnelRede, p.Tmp, p.VarnelLocal).GravarLinhas(linhas);
  PnGrade->setEnabled(true);
  TConsulta trabalho(&p.Tmp);
  // The print order is that of recno in recpagtp, whatever order the screen shows.
  trabalho.SetSQL(QStringLiteral("select * from recpagtp order by recno"));
  trabalho.Open();
  // The analytic listing goes out in mode V regardless of the mode the user chose; the other
  // layouts follow ModoImpressao.
  const QString modo = layout == QLatin1String("CprAnalitico") ? QStringLiteral("V") : ModoImpressao;
  if (layout == QLatin1String("CprAnalitico")) {
    TImpGenerico03& r = CriarImpGenerico03();
    r.Limpar();
    r.TituloPrincipal->setText(QStringLiteral("Listagem Analítica de ") + TituloConta);
    r.TituloSecundario->setText(p.NomeEmpresa.Text);
    r.TituloTerciario->setText(terciario);
    r.Imagem->setPixmap(p.LogoEmpresa);
    r.AlturaBanda = 58;
    const QString parte = RegrasImpressaoContas::TituloParte(TipoConta);
    const struct {
      const char* Rotulo;
      int EsqR, LargR;
      const char* Campo;
      int EsqC, LargC, Topo;
    } pares[] = {
        {"", 5, 0, "Empresa", 5, 56, 2},
        {nullptr, 69, 53, "Cliente", 124, 203, 2},
        {"Centro Resultado:", 337, 38, "CustoPrincipal", 379, 158, 2},
        {"Plano de Contas:", 548, 48, "CustoSecundario", 602, 163, 2},
        {"Documento:", 4, 79, "Documento", 87, 112, 20},
        {"Emissão:", 209, 41, "DataDocumento", 259, 62, 20},
        {"Tipo:", 337, 20, "TipoLancamento", 379, 158, 20},
        {"C.Corrente:", 548, 46, "ClienteConta", 602, 83, 20},
        {"Conciliado", 694, 42, "Conciliado", 741, 28, 20},
        {"Forma Pag:", 4, 77, "FormaPagamento", 87, 112, 38},
        {"Cheque/Cartão:", 209, 74, "NumeroDocumento", 285, 108, 38},
        {"Vc:", 398, 20, "DataVencimento", 420, 55, 38},
        {"", 480, 0, "ValorPrevisto", 475, 70, 38},
        {"Pagam:", 548, 35, "DataPagamento", 590, 50, 38},
        {"", 655, 0, "ValorReal", 655, 57, 38},
    };
    // Pairs are numbered from 1 in table order, so inserting an entry shifts the numbers of those
    // after it.
    int n = 0;
    for (const auto& c : pares)
      r.DefinirPar(++n, c.Rotulo ? QString::fromUtf8(c.Rotulo) : parte, c.EsqR, c.LargR,
                   QString::fromLatin1(c.Campo), c.EsqC, c.LargC, c.Topo);
    const QString moeda = p.Moeda.Text;
    r.Sumario = true;
    // Captions and sums are separate entries: the first three have a text and no field, the last
    // two a field and no text. Moving a total therefore means moving two entries.
    r.Totais = {{QStringLiteral("Total:"), 350, {}, 60},
                {QStringLiteral("Previsto ") + moeda, 419, {}, 80},
                {QStringLiteral("Real ") + moeda, 631, {}, 60},
                {{}, 500, QStringLiteral("ValorPrevisto"), 90},
                {{}, 675, QStringLiteral("ValorReal"), 90}};
    trabalho.First();
    r.Dados = &trabalho;
    PreImpressaoRelatorio(this, &r, QString(), true, modo, QString());
    // The report form is held by reference and outlives this method, whereas trabalho is a local
    // query. Clearing the pointer keeps the form from holding on to a query that is destroyed at
    // the return.
    r.Dados = nullptr;
    return;
  }
  const RegrasImpressaoContas::TLayoutListagem l =
      RegrasImpressaoContas::Layout(layout, TipoConta, TituloConta, p.Moeda.Text);
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.TamanhoFonte = l.TamanhoFonte;
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloPrincipal->setText(l.Titulo);
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloTerciario->setText(terciario);
  int n = 0;
  // A layout column without a field is given a single space as its field name, so it still takes
  // its number and width and the columns after it stay in place.
  for (const auto& c : l.Colunas)
    g.DefinirColuna(++n, c.Titulo, c.Largura, c.Campo.isEmpty() ? QStringLiteral(" ") : c.Campo,
                    alinhamentoImpressao(c.Alinhamento));
  // The name of the history field travels to the report in the tool tip of DbTexto; it is data
  // here, not a hint for the user.
  if (l.ComHistorico) g.DbTexto->setToolTip(QStringLiteral("Historico"));
  for (const auto& s : l.Somas) g.Somas.push_back({s.Rotulo, s.EsquerdaRotulo, s.Campo, s.EsquerdaSoma, s.Largura});
  trabalho.First();
  // This has to be a named variable. It lives until the end of the method and so spans the preview
  // below, while an unnamed temporary would be gone before the preview started.
  const TDadosDaLista dados(*g.PrGenerico01, trabalho);
  PreImpressaoRelatorio(this, g.PrGenerico01, QString(), true, modo, QString());
}

// --- documents printed from titles ----------------------------------------------------------

void TCprContas::MontaDuplicata() {
  TFormProceda& p = *FormProceda;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // False asks for the full listing, so the marks play no part in the duplicates.
  TImpressaoContasDados(p.VarnelRede, p.Tmp, p.VarnelLocal).GravarDuplicatas(titulosListados(false));
  QApplication::restoreOverrideCursor();
}

// The answer runs opposite to the name: true means the document has no stock movement and the
// service invoice may be printed, false means it has one and the user was told to print from the
// stock screen. Both service invoice entries call this first.
bool TCprContas::ExisteMovimento(const QString& documento) {
  TFormProceda& p = *FormProceda;
  if (!TImpressaoContasDados(p.VarnelRede, p.Tmp, p.VarnelLocal)
           .ExisteMovimento(RegrasImpressaoContas::MovimentoDoDocumento(documento)))
    return true;
  MostrarMensagem(apelido() + QStringLiteral(", não possível imprimir Nota Fiscal de evento que possue Movimentação "
                                             "associada, faça isso pelo Movimento de Estoque !!!"),
                  kAtencao, QStringLiteral("OK"));
  return false;
}

// Prints one service invoice for the marked titles. The current title supplies the company and the
// number already on it, while the lines come from the marks, so both a current row and at least
// one mark are needed. The return is empty when either is absent.
QString TCprContas::NotaFiscalServicoPrint() {
  TFormProceda& p = *FormProceda;
  const TTitulo* t = tituloAtual();
  if (!t) return {};
  const std::vector<qint64> marcas = TMarcasDados(p.Tmp).Lista();
  if (marcas.empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", marque com duplo click os eventos da Nota Fiscal de Serviços !!!"),
                    kAtencao, QStringLiteral("OK"));
    focar(QStringLiteral("DbgRecPag"));
    return {};
  }
  const QString numero = RegrasImpressaoContas::NumeroNota(t->Nf).value_or(
      p.ProximoNumero(t->Empresa, QStringLiteral("NFS"), QString()));
  QStringList recnos;
  for (qint64 m : marcas) recnos << QString::number(m);
  // The arguments are read by position. The marked titles go as one text, such as 12,15,40, and
  // the company is left empty when MultiEmpresa is N.
  chamarImpresso(QStringLiteral("TNotaFiscalServico.NotaServicoShow"),
                 {QStringLiteral("Nota Fiscal Serviços"), QStringLiteral("OS"), numero, recnos.join(QLatin1Char(',')),
                  p.MultiEmpresa.Text != QLatin1String("N") ? t->Empresa : QString(), p.DataDisplay.Text.left(10),
                  IssPadrao, QStringLiteral("Prestação de Serviço ")});
  DbgRecPag->setFocus();
  return numero;
}

QString TCprContas::NotaFiscalServicoProduto() {
  TFormProceda& p = *FormProceda;
  const TTitulo* t = tituloAtual();
  if (!t) return {};
  // tituloAtual gives a pointer into m_linhas. The copy stays valid through the calls below even
  // if the rows are reloaded meanwhile.
  const TTitulo titulo = *t;
  PnImprimir->hide();
  // The amount paid wins over the forecast: with 80 paid on a forecast of 100 the service is
  // written with 80, and with nothing paid, 100.
  const double valor = titulo.ValorReal > 0 ? titulo.ValorReal : titulo.ValorPrevisto;
  TImpressaoContasDados(p.VarnelRede, p.Tmp, p.VarnelLocal).GravarServico(titulo.Historico, valor);
  const QString numero = RegrasImpressaoContas::NumeroNota(titulo.Nf).value_or(
      p.ProximoNumero(titulo.Empresa, QStringLiteral("NFP"), QString()));
  // The arguments are positional, so the run of zeros has to keep its length for the record number
  // and the client to arrive in their places.
  chamarImpresso(QStringLiteral("TNotaFiscalVenda.MostrarNotaFiscal"),
                 {numero, titulo.Empresa, QStringLiteral("Control"), IssPadrao, QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("0"), QString::number(titulo.Recno), titulo.Cliente});
  RefreshClick();
  DbgRecPag->setFocus();
  return numero;
}

// Prints a receipt for the current title. A mark must exist as proof that the user picked
// something, but the name and the type are taken from the current row, not from the marked one.
void TCprContas::BtReciboClick() {
  if (!gravarPendente()) return;
  const TTitulo* t = tituloAtual();
  if (!t || TMarcasDados(FormProceda->Tmp).Lista().empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", você tem que dar duplo click sobre o Evento que quer emitir "
                                               "Recibo !!!, só é possível emitir um recibo por vez !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    focar(QStringLiteral("DbgRecPag"));
    return;
  }
  // The legal name the filter searched by, when it searched by one.
  const QString parte = CkRazao->isChecked() && !ClienteFilter->text().trimmed().isEmpty()
                            ? ClienteFilter->text().trimmed()
                            : t->Cliente;
  // Just the party's name and the title's type are sent, so the choice of name above decides whom
  // the receipt is made out to.
  if (!chamarImpresso(QStringLiteral("TReciboNovo.MontaRecibo"), {parte, t->Tipo})) Indisponivel();
  RefreshClick();
  DbgRecPag->setFocus();
}
