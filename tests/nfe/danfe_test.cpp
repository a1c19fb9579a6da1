// The drawn DANFE end to end: PDF files read back with pdftotext, their
// first page rendered with pdftoppm and its barcodes read by zbarimg (an
// independent check of the Code 128 encoding), print jobs on a file printer
// and previews.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTimer>

#include "nfe/danfe/danfe_formulario.h"
#include "nfe/danfe/danfe_rave.h"
#include "nfe/danfe/danfe_rl.h"
#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/webservices_teste.h"
#include "printing/pre_impressao_relatorio.h"
#include "support/impressora_arquivo.h"
#include "support/pdf_lido.h"
#include "nfe/erro_nfe_teste.h"

namespace {

QString saidaDeDanfe(const QString& programa, const QStringList& args) { return SaidaDoPrograma(programa, args); }

QString textoDoPdf(const QString& arquivo) { return TextoDoPdf(arquivo); }

// Reads the "Pages:" line of pdfinfo; the prefix has six characters, so "Pages:  3" gives 3. A
// missing or unreadable file has no such line and gives 0, which makes the page comparisons fail
// instead of stopping the run.
int paginasDoPdf(const QString& arquivo) {
  const QString info = saidaDeDanfe(QStringLiteral("pdfinfo"), {arquivo});
  for (const QString& l : info.split(QLatin1Char('\n')))
    if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
  return 0;
}

QStringList barrasDoPdf(const QString& arquivo) { return BarrasDoPdf(arquivo); }

// A note with its key, as the writer would have it.
void chaveDaNotaDanfe(TNFe& n) {
  QString id;
  // The enum counts from 0 and the key's emission digit from 1, hence the added 1. Number, series,
  // date and emission type all enter the key, so a test that changes one of them must call this
  // function again before printing.
  MontarChaveAcesso(id, n.Ide.cUF, n.Ide.cNF, n.Emit.CNPJCPF, n.Ide.dEmi.date(), int(n.Ide.tpEmis) + 1, n.Ide.nNF,
                    n.Ide.serie, n.Ide.modelo);
  n.infNFe.ID = id;
}

// --- an authorised note ----------------------------------------------------------

class DanfeAutorizada : public WebServicesNFe {};

TEST_F(DanfeAutorizada, PdfComChaveProtocoloMascarasEBarrasLegiveis) {
  NotaFiscal& n = novaNota(4321);
  n.NFe.Emit.EnderEmit.fone = QStringLiteral("(0xx11) 3333-4444");
  n.NFe.Det.Items(0).Prod.qCom = TMoeda::DeReal(2.5);
  // Sending fills in the key and the protocol that the checks below read, so the test stops here
  // if the note is not accepted.
  ASSERT_TRUE(nfe.Enviar(9, false));
  ASSERT_TRUE(n.Confirmada) << RepasseNFe().TextoErros().toStdString();

  TVnlNFeDANFeRL danfe;
  // ImprimirPDF is called below without a note, so it takes its notes from the component attached
  // here.
  danfe.SetVnlNFe(&nfe);
  const QString pdf = pasta.path() + QStringLiteral("/pdf");
  danfe.SetPathPDF(pdf);
  danfe.ImprimirPDF();

  // The ID is "NFe" followed by the 44 digits of the key. Dropping three characters leaves the
  // key, which also names the PDF.
  const QString chave = n.NFe.infNFe.ID.mid(3);
  const QString arquivo = pdf + QLatin1Char('/') + chave + QStringLiteral(".pdf");
  ASSERT_TRUE(QFile::exists(arquivo));
  const QString texto = textoDoPdf(arquivo);
  QStringList grupos;
  // The printed key is split into eleven groups of four digits, so the search text needs the same
  // spaces.
  for (int i = 0; i < 44; i += 4) grupos << chave.mid(i, 4);
  // These are the printed forms, not the stored ones: number 4321 becomes 000.004.321, the
  // quantity 2.5 gets four decimals as 2,5000, and the phone (0xx11) loses its carrier marker and
  // becomes (11).
  for (const QString& esperado :
       {grupos.join(QLatin1Char(' ')), QStringLiteral("Nº 000.004.321"), QStringLiteral("SÉRIE 1"),
        QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), n.NFe.procNFe.nProt, QStringLiteral("11.222.333/0001-81"),
        QStringLiteral("01310-100"), QStringLiteral("(11) 3333-4444"), QStringLiteral("2,5000"),
        QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL")})
    EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("NF-E NÃO ENVIADA")));
  // Compares the whole list, so a second barcode fails the test as much as a missing or misread
  // one.
  EXPECT_EQ(barrasDoPdf(arquivo), QStringList{chave});
  // Looks at the title in the file's properties, which pdftotext does not return with the page
  // text.
  EXPECT_EQ(saidaDeDanfe(QStringLiteral("pdfinfo"), {arquivo}).contains(QStringLiteral("DANFE - Nota fiscal nº 000.004.321")),
            true);
}

// --- notes by status and emission type ---------------------------------------------

class DanfePdf : public ::testing::Test {
protected:
  // Gives an authorised note (status 100, with protocol), so that tests on other subjects are not
  // affected by the status marks. A test that changes a key field afterwards has to rebuild the
  // key.
  void nota(TNFe& n, int itens = 2) {
    nota_teste::MontarNota(n, itens);
    n.procNFe.cStat = 100;
    n.procNFe.nProt = QStringLiteral("135120000000001");
    n.procNFe.dhRecbto = QDateTime(QDate(2012, 3, 15), QTime(10, 0, 0));
    chaveDaNotaDanfe(n);
  }
  // Sets the orientation on each call, since the shared component would otherwise keep the last
  // one. The file is named by the key alone: saving the same note again goes to the same path, so
  // read one result before saving the next.
  QString salvar(const TNFe& n, TpcnTipoImpressao tipo = TpcnTipoImpressao::tiRetrato) {
    danfe.SetTipoDANFE(tipo);
    danfe.SetPathPDF(pasta.path());
    danfe.ImprimirPDF(&n);
    return pasta.path() + QLatin1Char('/') + ChaveDaNotaDanfe(n) + QStringLiteral(".pdf");
  }
  QTemporaryDir pasta;
  TVnlNFeDANFeRL danfe;
};

TEST_F(DanfePdf, MarcaDeStatusEBarrasPorTipoDeEmissao) {
  // Status 0 and the cancelled status 101 expect no barcode at all, while an unsent contingency
  // note on security paper (teFSDA) expects two: the key and the contingency data.
  const struct {
    TpcnTipoEmissao tipo;
    int cStat;
    const char* texto;
    int barras;
  } casos[] = {
      {TpcnTipoEmissao::teNormal, 0, "NF-E NÃO ENVIADA PARA SEFAZ", 0},
      {TpcnTipoEmissao::teNormal, 101, "NF-e CANCELADA", 0},
      {TpcnTipoEmissao::teFSDA, 0, "DADOS DA NF-E", 2},
  };
  for (const auto& c : casos) {
    TNFe n;
    nota(n);
    n.Ide.tpEmis = c.tipo;
    n.procNFe.cStat = c.cStat;
    // A contingency note also carries the time it began and the reason for it.
    if (c.tipo == TpcnTipoEmissao::teFSDA) {
      n.Ide.dhCont = QDateTime(QDate(2012, 3, 15), QTime(9, 0, 0));
      n.Ide.xJust = QStringLiteral("SEFAZ FORA DO AR");
    }
    // nota() built the key before the emission type was changed. Without this second call the
    // barcode and the file name would hold the old type.
    chaveDaNotaDanfe(n);
    const QString arquivo = salvar(n);
    const QString texto = textoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(QString::fromUtf8(c.texto))) << c.texto;
    const QStringList barras = barrasDoPdf(arquivo);
    EXPECT_EQ(barras.size(), c.barras) << c.texto << " " << barras.join(QLatin1Char(',')).toStdString();
    if (c.barras == 2) {
      // The expected second barcode comes from the same rule the form uses, so what is tested here
      // is that it is drawn and can be read, not how its digits are worked out.
      const TCaixaChaveDanfe k = CaixaChaveDanfe(n, {}, false);
      EXPECT_TRUE(barras.contains(ChaveDaNotaDanfe(n)));
      EXPECT_TRUE(barras.contains(k.BarrasContingencia));
      EXPECT_TRUE(texto.contains(QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos")));
    }
  }
}

TEST_F(DanfePdf, TodasAsDuplicatasEAContinuacaoDasInformacoes) {
  TNFe n;
    nota(n);
  // The sample note may bring duplicates of its own; clearing them makes the count of 61 below
  // exact.
  n.Cobr.Dup.Clear();
  for (int i = 1; i <= 61; ++i) {
    TDupCollectionItem& d = n.Cobr.Dup.Add();
    d.nDup = QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
    d.dVenc = QDateTime(QDate(2012, 4, 1).addDays(i), QTime(0, 0));
    d.vDup = TMoeda::DeReal(10);
  }
  QStringList partes;
  for (int i = 1; i <= 12; ++i) partes << QStringLiteral("LINHA ADICIONAL %1").arg(i, 2, 10, QLatin1Char('0'));
  // The semicolon separates lines in this field, so the twelve parts become twelve printed lines.
  n.InfAdic.infCpl = partes.join(QLatin1Char(';'));
  const QString texto = textoDoPdf(salvar(n));
  for (int i = 1; i <= 61; ++i)
    EXPECT_TRUE(texto.contains(QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0')))) << i;
  EXPECT_TRUE(texto.contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
  for (int i = 1; i <= 12; ++i)
    EXPECT_TRUE(texto.contains(QStringLiteral("LINHA ADICIONAL %1").arg(i, 2, 10, QLatin1Char('0')))) << i;

  // The form puts ten in the box and two after the items.
  TfrlDANFeRLRetrato form;
  // Loads the note into a form without drawing it, with the component's own options, so the split
  // between box and continuation can be counted directly.
  form.Preparar(n, danfe.Opcoes());
  EXPECT_EQ(form.Conteudo().Adicionais.size(), 10);
  EXPECT_EQ(form.Conteudo().Continuacao.size(), 2);
  EXPECT_EQ(form.Conteudo().Fatura.Duplicatas.size(), 61u);
}

TEST_F(DanfePdf, ContinuacaoLongaSegueNasPaginasSeguintes) {
  TNFe n;
  nota(n);
  QStringList partes;
  for (int i = 1; i <= 150; ++i) partes << QStringLiteral("OBS %1").arg(i, 3, 10, QLatin1Char('0'));
  n.InfAdic.infCpl = partes.join(QLatin1Char(';'));
  const QString arquivo = salvar(n, TpcnTipoImpressao::tiPaisagem);
  EXPECT_GE(paginasDoPdf(arquivo), 3);
  const QString texto = textoDoPdf(arquivo);
  for (int i = 1; i <= 150; ++i) EXPECT_TRUE(texto.contains(QStringLiteral("OBS %1").arg(i, 3, 10, QLatin1Char('0')))) << i;
  auto form = TfrlDANFeRL::Criar(TpcnTipoImpressao::tiPaisagem);
  form->Preparar(n, danfe.Opcoes());
  // The pages are laid out here, from the content Preparar loaded; Distribuicao is read only after
  // both steps.
  form->Prepare();
  int linhas = 0;
  for (const auto& pg : form->Distribuicao()) linhas += pg.LinhasContinuacao;
  // Lines in the box plus lines on all the continuation pages must give the 150 put in. This
  // catches a line dropped or repeated at a page break, which a search of the text could miss.
  EXPECT_EQ(linhas + form->Conteudo().Adicionais.size(), 150);
}

TEST_F(DanfePdf, ItensEmVariasPaginasNasDuasOrientacoes) {
  TNFe n;
    nota(n, 70);
  for (const TpcnTipoImpressao tipo : {TpcnTipoImpressao::tiRetrato, TpcnTipoImpressao::tiPaisagem}) {
    // Both rounds save to the same path, so pages and text are read before the next orientation is
    // printed.
    const QString arquivo = salvar(n, tipo);
    const int paginas = paginasDoPdf(arquivo);
    EXPECT_GE(paginas, 2);
    const QString texto = textoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("PRODUTO DE TESTE 70")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")));
    // Only the last page has the same number on both sides of the slash, as in "FL. 3/3" for three
    // pages, so this also proves the total is right.
    EXPECT_TRUE(texto.contains(QStringLiteral("FL. %1/%1").arg(paginas)));
  }
  // A limit of items per page.
  danfe.ProdutosPorPagina = 10;
  // 70 items at 10 a page give 7 pages. salvar() also puts the component back in portrait after
  // the landscape round.
  EXPECT_EQ(paginasDoPdf(salvar(n)), 7);
  auto form = TfrlDANFeRL::Criar(TpcnTipoImpressao::tiRetrato);
  // Taken after the limit is set, so that the form gets the 10 items per page as well.
  TOpcoesDanfe o = danfe.Opcoes();
  form->Preparar(n, o);
  form->Prepare();
  for (const auto& pg : form->Distribuicao()) EXPECT_EQ(pg.Itens, 10);
}

TEST_F(DanfePdf, OpcoesDeLeiaute) {
  TNFe n;
  nota(n, 1);
  n.Det.Items(0).Prod.cEAN = QStringLiteral("7891234567895");
  // The key in its printed grouping, the form in which it is searched for below.
  const QString chave = NotaUtil::FormatarChaveAcesso(ChaveDaNotaDanfe(n));
  // On the continuous form the values are printed but the fixed titles are not. In the wide code
  // case the item has an EAN that must stay out, because the option to show it is off.
  const struct {
    const char* nome;
    std::function<void(TVnlNFeDANFeRL&)> ajustar;
    TpcnTipoImpressao tipo;
    QStringList presentes, ausentes;
  } casos[] = {
      {"formulario continuo", [](TVnlNFeDANFeRL& d) { d.FormularioContinuo = true; }, TpcnTipoImpressao::tiRetrato,
       {QStringLiteral("Nº 000.000.123"), chave, QStringLiteral("MERCADO BOM PRECO LTDA")},
       {QStringLiteral("DOCUMENTO AUXILIAR DA"), QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"),
        QStringLiteral("CHAVE DE ACESSO")}},
      {"codigo largo", [](TVnlNFeDANFeRL& d) { d.LarguraCodProd = 120; }, TpcnTipoImpressao::tiRetrato,
       {QStringLiteral("CÓDIGO DO PRODUTO / SERVIÇO")}, {QStringLiteral("7891234567895")}},
      {"paisagem com EAN", [](TVnlNFeDANFeRL& d) { d.SetExibirEAN(true); }, TpcnTipoImpressao::tiPaisagem,
       {QStringLiteral("7891234567895"), QStringLiteral("DOCUMENTO AUXILIAR DA")}, {}},
  };
  for (const auto& c : casos) {
    // A new component for each case keeps one case's options from reaching the next.
    TVnlNFeDANFeRL d;
    // The orientation comes before the adjustment because SetExibirEAN(true) has no effect in
    // portrait; in the other order the EAN case would print without it.
    d.SetTipoDANFE(c.tipo);
    c.ajustar(d);
    d.SetPathPDF(pasta.path());
    d.ImprimirPDF(&n);
    const QString texto = textoDoPdf(pasta.path() + QLatin1Char('/') + ChaveDaNotaDanfe(n) + QStringLiteral(".pdf"));
    for (const QString& t : c.presentes) EXPECT_TRUE(texto.contains(t)) << c.nome << ": " << t.toStdString();
    for (const QString& t : c.ausentes) EXPECT_FALSE(texto.contains(t)) << c.nome << ": " << t.toStdString();
  }
}

TEST(DanfeImpressora, PadroesEEANSoEmPaisagem) {
  TVnlNFeDANFeRL d;
  EXPECT_DOUBLE_EQ(d.MargemSuperior, 0.7);
  EXPECT_EQ(d.CasasDecimais()._qCom(), 4);
  EXPECT_EQ(d.CasasDecimais()._vUnCom(), 4);
  EXPECT_EQ(d.LarguraCodProd, 54);
  EXPECT_EQ(d.ProdutosPorPagina, 0);
  // Asking for the EAN in portrait is ignored without an error. It has to be asked for again once
  // in landscape, and going back to portrait turns it off.
  d.SetExibirEAN(true);
  EXPECT_FALSE(d.ExibirEAN());
  d.SetTipoDANFE(TpcnTipoImpressao::tiPaisagem);
  d.SetExibirEAN(true);
  EXPECT_TRUE(d.ExibirEAN());
  d.SetTipoDANFE(TpcnTipoImpressao::tiRetrato);
  EXPECT_FALSE(d.ExibirEAN());
}

// --- print jobs and previews ---------------------------------------------------------

class DanfeImpressao : public TesteComImpressoraArquivo {
protected:
  void TearDown() override {
    // The hook outlives the test and captures a list local to it by reference. Left in place, the
    // next report shown would write to a list that is gone.
    RelatorioMostrado() = nullptr;
    TesteComImpressoraArquivo::TearDown();
  }
  // The number is set before the key is built, so notes made from the same sample get different
  // keys, which the preview test uses to tell them apart.
  NotaFiscal& nova(int numero) {
    NotaFiscal& n = nfe.NotasFiscais.Add();
    nota_teste::MontarNota(n.NFe, 2);
    n.NFe.Ide.nNF = numero;
    chaveDaNotaDanfe(n.NFe);
    return n;
  }
  QString impresso() const { return Pasta() + QStringLiteral("/laser.prn.pdf"); }
  TVnlNFe nfe;
  TVnlNFeDANFeRL danfe;
};

TEST_F(DanfeImpressao, CopiasNoMinimoUma) {
  NotaFiscal& n = nova(10);
  danfe.MostrarPreview = false;
  // Zero and negative copies still print once, and 3 copies give 3 pages, as this two-item note
  // takes one page.
  for (const auto& [copias, paginas] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{3, 3}}) {
    // Without this, a round that printed nothing would count the pages of the round before.
    QFile::remove(impresso());
    danfe.NumCopias = copias;
    danfe.Imprimir(&n.NFe);
    EXPECT_EQ(paginasDoPdf(impresso()), paginas) << copias;
  }
}

TEST_F(DanfeImpressao, SemNotaUmaPreviaPorNotaNaOrdem) {
  QStringList chaves;
  for (int numero : {1, 2, 3}) chaves << ChaveDaNotaDanfe(nova(numero).NFe);
  danfe.SetVnlNFe(&nfe);
  QStringList mostradas;
  RelatorioMostrado() = [&mostradas](TRelatorio& r) {
    mostradas << r.windowTitle();
    // The preview is modal: closed by the "user" once shown.
    QTimer::singleShot(0, [] {
      if (PreImprimeNovo) PreImprimeNovo->close();
    });
  };
  // Printing through the collection reaches the component attached above, so this also tests that
  // link. The titles shown must be the keys in the order the notes were added.
  nfe.NotasFiscais.Imprimir();
  EXPECT_EQ(mostradas, chaves);
  EXPECT_TRUE(PreImprimeNovo.isNull());
}

// --- the printer of report projects ----------------------------------------------------

class DanfeProjeto : public ::testing::Test {
protected:
  // The runner is shared by the whole program and the tests' lambdas capture local lists, so it is
  // emptied after each test.
  void TearDown() override { ExecutorProjetoDanfe() = nullptr; }
  static QString erroDe(const std::function<void()>& f) { return ErroNFeDe(f); }
  QTemporaryDir pasta;
  TVnlNFe nfe;
  TVnlNFeDANFERave danfe;
};

TEST_F(DanfeProjeto, CarregaOProjetoOuDizPorQueNao) {
  EXPECT_DOUBLE_EQ(danfe.MargemEsquerda, 0.6);
  // Two decimals here against four in TVnlNFeDANFeRL: the two printers keep separate defaults.
  EXPECT_EQ(danfe.CasasDecimais()._qCom(), 2);
  EXPECT_EQ(danfe.TamanhoFonte_RazaoSocial, 12);
  TNFe n;
  nota_teste::MontarNota(n, 1);
  chaveDaNotaDanfe(n);
  // The leading space is part of the message.
  EXPECT_EQ(erroDe([&] { danfe.Imprimir(&n); }), QStringLiteral(" Arquivo de Relatório nao informado."));
  danfe.RavFile = pasta.path() + QStringLiteral("/NotaFiscalEletronica.Rav");
  EXPECT_EQ(erroDe([&] { danfe.ImprimirPDF(&n); }),
            QStringLiteral("Arquivo ") + danfe.RavFile + QStringLiteral(" Nao encontrado"));
  // Created only now, because the check above needs the path to be missing.
  QFile f(danfe.RavFile);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("projeto");
  f.close();
  // Everything is prepared; no runner of projects ships with the program.
  EXPECT_TRUE(erroDe([&] { danfe.Imprimir(&n); }).startsWith(QStringLiteral("Os projetos de relatório do DANFE")));

  QList<TExecucaoProjetoDanfe> execucoes;
  // Stands in for a runner: each execution is recorded and nothing is drawn, so the prepared data
  // can be examined.
  ExecutorProjetoDanfe() = [&execucoes](const TExecucaoProjetoDanfe& e) { execucoes << e; };
  danfe.SetPathPDF(pasta.path());
  danfe.ImprimirPDF(&n);
  // Stops the test if nothing was recorded, since the lines below read element 0.
  ASSERT_EQ(execucoes.size(), 1);
  EXPECT_EQ(execucoes[0].Projeto, QByteArray("projeto"));
  EXPECT_FALSE(execucoes[0].ProjetoNaMemoria);
  EXPECT_EQ(execucoes[0].Motor.ArquivoSaida, pasta.path() + QLatin1Char('/') + n.infNFe.ID.mid(3) + QStringLiteral(".pdf"));
  EXPECT_EQ(execucoes[0].Conexoes.size(), 15u);

  // Text that does not end in ".rav" is the project itself.
  danfe.RavFile = QStringLiteral("<projeto/>");
  // The DPEC emission type needs a registration protocol, which this note does not have. The
  // runner is still installed, so the error can't come from its absence.
  n.Ide.tpEmis = TpcnTipoEmissao::teDPEC;
  EXPECT_EQ(erroDe([&] { danfe.Imprimir(&n); }), QStringLiteral("Protocolo de Registro no DPEC não informado."));
  // The flag is set although printing failed, which shows that the project text is taken in before
  // the protocol is checked.
  EXPECT_TRUE(danfe.dmDanfe().ProjetoNaMemoria);
}

TEST_F(DanfeProjeto, UmTrabalhoParaTodasAsNotas) {
  danfe.RavFile = QStringLiteral("<projeto/>");
  danfe.SetVnlNFe(&nfe);
  for (int numero : {1, 2, 3}) {
    NotaFiscal& nota = nfe.NotasFiscais.Add();
    nota_teste::MontarNota(nota.NFe, 1);
    nota.NFe.Ide.nNF = numero;
    chaveDaNotaDanfe(nota.NFe);
  }
  QList<TExecucaoProjetoDanfe> execucoes;
  ExecutorProjetoDanfe() = [&execucoes](const TExecucaoProjetoDanfe& e) { execucoes << e; };
  nfe.NotasFiscais.Imprimir();
  ASSERT_EQ(execucoes.size(), 3);
  for (int i = 0; i < 3; ++i) {
    // The first note begins the job and the second and third each ask for a new page, which is how
    // three executions join into one job.
    EXPECT_EQ(execucoes[i].NovaPagina, i > 0);
    EXPECT_EQ(execucoes[i].Motor.TituloTrabalho, nfe.NotasFiscais.Items(i).NFe.infNFe.ID);
    EXPECT_EQ(execucoes[i].ParametroISSQN, QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(execucoes[i].Motor.FatorUnidades, 1);
  }
}

}  // namespace
