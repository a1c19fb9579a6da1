/*
 * Prints a customer's account in three ways: the booklet of instalments, the statement of open
 * debts and the purchase history. Each routine checks its input, reads through the database
 * helpers, shows its own message when it fails and answers with a bool, so a caller need not
 * report the failure again. They share FormProceda, which supplies the connections, the user's
 * name for the messages and the printers, so a printer selected there for one job has to be put
 * back. The history fills temporary tables first and TRelVidaCliente then reads them, so the
 * filling must be finished before the report opens.
 */
#include "parties/telas/impressos_cliente.h"

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <memory>
#include <new>

#include "parties/dados/impressos_cliente_dados.h"
#include "parties/telas/rel_vida_cliente.h"
#include "printing/carne.h"
#include "printing/pre_impressao_relatorio.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Takes the date displayed on FormProceda, so a print carries the program's working date and not
// the clock's. Text that does not parse as dd/MM/yyyy falls back to the computer's date.
QDate hojeDoHub() {
  const QDate d = QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}


// A local table declared when the workstation does not have it yet (or,
// for a layout, when its row was deleted: the declaration writes the
// default row again).
void garantirTabelaLocal(const QString& tabela, bool comLinha = false) {
  TFormProceda& p = *FormProceda;
  // The query with limit 0 asks for no rows, so it only tests that the table can be read. The row
  // test runs only when that succeeds and comLinha is set, so a table that does not exist is not
  // asked whether it is empty.
  if (!p.TabelaExiste(p.VarnelLocal, QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0")) ||
      (comLinha && p.TabelaVazia(tabela, QStringLiteral("Local"))))
    p.RecriarTabela(QStringLiteral("loc\\") + tabela, &p);
}

// The configurable booklet over `impcarne`, previewed.
void carneConfiguravel(TImpressosClienteDados& dados, const std::vector<TituloConta>& titulos,
                       const ContaClienteImpressao& conta) {
  TFormProceda& p = *FormProceda;
  // Both tables must exist before PreencherImpCarne writes the instalments and AbrirImpCarne reads
  // them. Only the layout needs a row beforehand, as impcarne receives its rows in the next step.
  garantirTabelaLocal(QStringLiteral("configcarne"), true);
  garantirTabelaLocal(QStringLiteral("impcarne"));
  dados.PreencherImpCarne(titulos, conta.Endereco + QLatin1Char(' ') + conta.Bairro);
  TEstoqueMovimentoCarne carne;
  carne.AbrirImpCarne(p.VarnelLocal);
  PreImpressaoRelatorio(nullptr, &carne, QStringLiteral("N"), true, QStringLiteral("V"), QString());
}

// The standard and plain-paper booklets, printed at once on another printer.
void carneFixo(TCarneFixo& carne, const std::vector<TituloConta>& titulos, const ContaClienteImpressao& conta,
               bool direto) {
  TFormProceda& p = *FormProceda;
  for (const TituloConta& t : titulos) carne.Parcelas.push_back({t.Cliente, t.Documento, t.Vencimento, t.Valor});
  carne.Endereco = {conta.Endereco, conta.Bairro, conta.Cidade, conta.Cep};
  carne.QrEmpresa1 = carne.QrEmpresa2 = p.NomeEmpresa.Text;
  // direto is true only when SigaImprimeCarne has selected another printer, and then "P" is
  // passed; otherwise it is "V", the value the configurable booklet uses for its preview.
  PreImpressaoRelatorio(nullptr, &carne, QStringLiteral("N"), true, direto ? QStringLiteral("P") : QStringLiteral("V"),
                        QString());
}

}  // namespace

// The titles start as a copy of the screen's list, are replaced by a query when an issue date is
// given, and are replaced once more when titles are marked. conta is not const because Marcados
// returns to zero once the marks are cleared.
bool SigaImprimeCarne(ContaClienteImpressao& conta, const QDate& emissao, const QString& prefixo, EstiloCarne estilo,
                      const QString& impressora, QWidget* foco) {
  TFormProceda& p = *FormProceda;
  TImpressosClienteDados dados(p.VarnelRede, p.VarnelLocal);
  std::vector<TituloConta> titulos = conta.Titulos;
  try {
    if (emissao.isValid() && emissao.day() > 0) titulos = dados.TitulosCarne(conta.Fantasia, emissao, prefixo);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  if (titulos.empty()) {
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(", não existem Pagamentos em aberto com data de Emissão [") +
                        emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("] para emitir Carnê !!!"),
                    QStringLiteral("Atenção..."), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, foco);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString padrao = p.NomeImpressoraPadraoAtual();
  // A blank name counts as the default printer. The name is trimmed and put in upper case before
  // comparing: with "LASER" as the default, "laser " becomes "LASER", outra stays false and a
  // fixed booklet is previewed.
  const bool outra = !impressora.trimmed().isEmpty() && impressora.trimmed().toUpper() != padrao;
  if (outra) {
    p.ListarImpressoras();
    p.SelecionarImpressora(impressora.trimmed());
  }
  bool ok = true;
  try {
    // Titles marked with the space bar replace the sale's titles.
    if (conta.Marcados > 0) titulos = dados.TitulosMarcados(conta.Fantasia);
    // The wait cursor is removed before a booklet is shown, otherwise it would stay over the
    // preview while the user works in it.
    QApplication::restoreOverrideCursor();
    switch (estilo) {
      case EstiloCarne::Configuravel:
        carneConfiguravel(dados, titulos, conta);
        break;
      case EstiloCarne::PadraoVarnel: {
        TCarneConfigurado carne;
        carneFixo(carne, titulos, conta, outra);
        break;
      }
      case EstiloCarne::Completo: {
        TCarneImpressao carne;
        carneFixo(carne, titulos, conta, outra);
        break;
      }
    }
  } catch (const ErroBanco& e) {
    // An error from TitulosMarcados arrives here with the wait cursor still set, so it is removed
    // before the message appears.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    ok = false;
  }
  // Runs after a database error in the print as well. Marcados is zeroed only after the database
  // call returns, so if clearing fails the count still agrees with the marks; that failure shows a
  // message but does not change the result of the print.
  if (conta.Marcados > 0) {
    try {
      dados.DesmarcarTitulos(conta.Fantasia);
      conta.Marcados = 0;
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    }
  }
  // The selection lives in the shared FormProceda and outlasts this call, so later prints would go
  // to the other printer without this. The catch blocks above fall through, so a database error
  // reaches this line too.
  if (outra) p.SelecionarImpressora(padrao);
  return ok;
}

// Gathers the debts, builds the complete list of lines and only then opens the printer, so an
// account without debts or a failed query starts no print job.
bool ImprimirExtratoCliente(const ContaClienteImpressao& conta, const TaxasExtrato& taxas, QWidget* foco) {
  TFormProceda& p = *FormProceda;
  if (!conta.DebitosVisiveis) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", defina Primeiro o ") + conta.RotuloBusca +
                        QStringLiteral(" pressionando (Enter) sobre o nome !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Amarelo, 0, 0, foco);
    return false;
  }
  std::vector<TituloConta> titulos;
  try {
    titulos = TImpressosClienteDados(p.VarnelRede, p.VarnelLocal).TitulosEmAberto(conta.Fantasia);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  if (titulos.empty()) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", não existem débitos para este ") + conta.RotuloBusca +
                        QStringLiteral(" !!!"),
                    QStringLiteral("Atenção..."), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, foco);
    return false;
  }
  CabecalhoExtrato c;
  c.Empresa = p.NomeEmpresa.Text;
  c.Endereco = p.EnderecoEmpresa1.Text;
  c.CodigoCliente = conta.Codigo;
  c.Cliente = conta.Fantasia;
  c.Decimais = TFormProceda::DecimaisConfigurados();
  // Uses c.Decimais, so the decimals must be assigned before the limit is formatted.
  c.LimiteCredito = TFormProceda::TextoAgrupado(conta.LimiteCredito, c.Decimais, 10);
  c.SaldoDisponivel = conta.SaldoDisponivel;
  c.Hoje = hojeDoHub();
  c.Hora = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
  const QStringList linhas = LinhasExtrato(c, titulos, taxas);
  TRAWPrinter& impressora = p.PrintDos;
  // PrintDos is shared, so a printer name left by an earlier job is cleared before this one
  // begins.
  impressora.PrinterName.clear();
  bool ok = impressora.BeginDoc();
  // Once a step fails, ok stays false and the && skips the remaining lines and EndDoc, so a broken
  // job is not closed as a complete one.
  for (const QString& l : linhas) ok = ok && impressora.WriteLn(l);
  ok = ok && impressora.EndDoc();
  if (!ok) {
    // Abort is called only while the printer reports a state other than zero, so a BeginDoc that
    // failed and left it at zero has nothing to abort.
    if (impressora.Estado() != 0) impressora.Abort();
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", não foi possível imprimir o extrato: ") +
                        impressora.UltimoErro() + QStringLiteral(" !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
  return ok;
}

bool RelMovimentoGeralAnalitico(const ContaClienteImpressao& conta, const QDate& inicio, const QDate& fim,
                                QWidget* foco, const std::function<void(int, int, int)>& progresso) {
  TFormProceda& p = *FormProceda;
  if (!inicio.isValid() || !fim.isValid()) {
    // Only one date is named per message: with both wrong, the start is reported first.
    MostrarMensagem(p.ApelidoUsuario.Text + (inicio.isValid() ? QStringLiteral(", a data do Fim está errada !!!")
                                                              : QStringLiteral(", a data de Início está errada !!!")),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, foco);
    return false;
  }
  const QString formato = QStringLiteral("dd/MM/yyyy");
  const QString subtitulo = QStringLiteral("(Cliente=") + conta.Fantasia + QStringLiteral(")(Venda)(O.S.)(Ped.Cli.)(Data>=") +
                            inicio.toString(formato) + QStringLiteral(")(Data<=") + fim.toString(formato) +
                            QLatin1Char(')');
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TotaisMovimentoCliente totais;
  // Card titles are listed at their gross value.
  const ValorBrutoTitulo bruto = [&p](const QString& forma, qint64 recno, const QString& tabela, double liquido) {
    return p.TaxaAdministracao(forma, QString::number(recno), liquido,
                               QStringLiteral("select * from ") + tabela);
  };
  try {
    // The report reads these same four tables in full, so rows left by an earlier run would be
    // printed with this customer's.
    for (const char* tabela : {"sangria", "fpagar", "moviment", "recetmp"})
      p.LimparTabela(QLatin1String(tabela), QStringLiteral("Tmp"));
    totais = PreencherMovimentoCliente(p.VarnelRede, p.Tmp, conta.Fantasia, inicio, fim, bruto, progresso);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    // From the filling onwards, each way out sends three zeros, so the caller's progress display
    // does not stay at the last record.
    if (progresso) progresso(0, 0, 0);
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  const int d = TFormProceda::DecimaisConfigurados();
  auto n = [d](double v) { return TFormProceda::TextoAgrupado(v, d, 18); };
  std::unique_ptr<TRelVidaCliente> rel;
  try {
    rel = std::make_unique<TRelVidaCliente>(p.Tmp);
  } catch (const std::bad_alloc&) {
    if (progresso) progresso(0, 0, 0);
    MostrarMensagem(QStringLiteral("Não Foi possível Criar o Formulário do Relatório devido a problemas de Memória "
                                   "para solucionar reinicie o Sistema, se continuar Reinicie o Computador, se estiver "
                                   "frequente este tipo de erro será necessário reinstalar o Windows"),
                    QStringLiteral("Atenção"), QStringLiteral("Erro"), 0, CorMensagem::Vermelho);
    return false;
  }
  try {
    rel->AbrirDados();
  } catch (const ErroBanco& e) {
    if (progresso) progresso(0, 0, 0);
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  // The report copies these label texts when it lays out its pages, so they must be set before
  // PrepararRelatorio. A label left alone would print its initial "0,00".
  rel->QrOs->setText(n(totais.OrdensServico));
  rel->QrVendas->setText(n(totais.Vendas));
  rel->QrPedidos->setText(n(totais.Pedidos));
  rel->QrOrcamento->setText(n(totais.OrcamentosDentais));
  rel->QrTratamento->setText(n(totais.TratamentosDentais));
  rel->QrDevolucao->setText(n(totais.Devolucoes));
  rel->Empresa->setText(p.NomeEmpresa.Text);
  rel->SubTitulo->setText(subtitulo);
  rel->Imagem->setPixmap(p.LogoEmpresa);
  // Must follow setPixmap, because it scales the logo the label holds at that moment, and must
  // precede the layout, which copies the payment colour.
  rel->QrPreview(ImprimeAmarelo);
  p.PrepararRelatorio(nullptr, rel.get(), rel->Titulo, rel->SubTitulo, rel->Empresa, QStringLiteral("V"));
  rel.reset();
  if (progresso) progresso(0, 0, 0);
  return true;
}
