// The movement form's whole-document commands driven by keys: a quote
// cloned with Alt+N (and a "NAO" that uses no number), the errata letter
// printed to a file printer byte for byte, and a budget converted with Alt+C
// through the conversion dialog, which must fit the screen.
#include "stock/telas/estoque_saida.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "shared/rotinas_data.h"
#include "stock/movimento_teste.h"
#include "support/texto_teste.h"
#include "stock/telas/estoque_movimento_converter.h"
#include "stock/telas/grade_documentos.h"
#include "support/impressora_arquivo.h"
#include "support/teclas_teste.h"

namespace {

// Drives the movement form over documents inserted by SQL, then checks the tables, the messages
// shown and the printed file. SetUp prepares the file printer, the tables, one customer and the
// user's rights; a test inserts its document before Abrir builds the window and selects the first
// row. Answers to the form's questions are queued in Roteiro before the key that raises them, and
// the same object is then searched for the messages. The window pointer is shared with TearDown,
// which frees whatever window is still open.
class MovimentoConversaoTela : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    PrepararImpressoraArquivo(Pasta());
    Proceda->GuardarImpressoraPadrao();
    modulo->CriaFornec();
    modulo->CriaCliPot();
    Rede("insert into cliente (fantasia,nome) values ('JOAO','JOAO DA SILVA')");
    Direitos({"OrcamentoIncluir", "OrcamentoAlterar", "OrcamentoExcluir", "orcamentoconverter", "orcamentover",
              "VendaIncluir", "vendaver", "vendaretroativo", "InternoEntIncluir", "InternoEntAlterar",
              "internoentretroativo", "movimentooutrosver", "movimentovendedorloginver"});
    // The expected letter date comes from the converter's own context rather than from a separate
    // clock reading in the test.
    hoje = TEstoqueMovimentoConverter::Contexto().Hoje;
  }
  // The window goes first, while the printers and the base fixture it worked with are still in
  // place. Deleting a null pointer does nothing, so a test that stopped before Abrir also ends
  // well.
  void TearDown() override {
    delete janela;
    RestaurarImpressoras();
    MovimentoTeste::TearDown();
  }
  // A quote of three lines, the second removed.
  void Orcamento(const QString& numero) {
    // The stored total of 999 disagrees with the lines on purpose: a copy that carried it over
    // instead of adding up the lines would show at once.
    Rede("insert into os (empresa,numero,tipo,cliente,data,observacao,descontototal,total) values ('LOJA','" + numero +
         "','3','JOAO','2026-01-05','para a obra',2,999)");
    Rede("insert into osdet (empresa,numero,tipo,codigo,descricao,qtde,precovenda,total,vlipi,data) values "
         "('LOJA','" + numero + "','3','A','PRODUTO A',2,10,20,1,'2026-01-05'),"
         "('LOJA','" + numero + "','R','B','PRODUTO B',1,50,50,0,'2026-01-05'),"
         "('LOJA','" + numero + "','3','C','PRODUTO C',1,5,5,0.5,'2026-01-05')");
  }
  // The document must already be in the database, or the row count check fails. An ASSERT here
  // leaves just this helper, not the calling test. The pointer is overwritten without a delete, so
  // a caller that opens a second window must free the first.
  void Abrir(const QString& legenda) {
    janela = new TEstoqueSaida;
    janela->resize(1100, 700);
    janela->EscolherTipo(legenda);
    ASSERT_GT(janela->DbgVenda->rowCount(), 0);
    ASSERT_TRUE(janela->SelecionarDocumento(0));
    janela->DbgVenda->setFocus();
  }
  // Needs Abrir first, since janela is null until then.
  void Alt(int tecla) { TeclaTeste(janela->DbgVenda, tecla, QString(), Qt::AltModifier); }
  TEstoqueSaida* janela = nullptr;
  QDate hoje;
};

TEST_F(MovimentoConversaoTela, ClonarOrcamentoPeloTeclado) {
  Orcamento("OR-00000040/26");
  Abrir("Orçamento");
  // "NAO" writes nothing and takes no number.
  Roteiro.Responder("NAO");
  Alt(Qt::Key_N);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Clonar este Orçamento ?")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select count(*) from os"), "1");
  Roteiro.Responder("SIM");
  Alt(Qt::Key_N);
  // Number 1 also shows that the declined attempt took none, and that the quote inserted by SQL as
  // number 40 did not move the sequence.
  const QString novo = "OR-00000001/" + ano;
  EXPECT_TRUE(Roteiro.Mostrou("Orçamento (OR-00000040/26) Clonado para (" + novo + ")")) << Roteiro.Textos().toStdString();
  // The total is worked out from the lines that remain: 20 + 5, plus vlipi 1 + 0.5, less the
  // discount of 2, gives 24.5. The removed line's 50 stays out. The operator was absent from the
  // source row and is filled in by the cloning.
  EXPECT_EQ(ValorRede("select concat(data,' ',cliente,' ',observacao,' ',operador,' ',total) from os where numero='" +
                      novo + "'"),
            "2026-01-05 JOAO para a obra ANA 24.5000");
  // The removed line is copied too and keeps its R, while the ordering makes the joined text
  // predictable.
  EXPECT_EQ(ValorRede("select group_concat(concat(codigo,tipo) order by codigo) from osdet where numero='" + novo + "'"),
            "A3,BR,C3");
  EXPECT_EQ(ValorRede("select count(*) from recpag"), "0");
  // The open list shows the clone beside its source without being reopened.
  EXPECT_EQ(janela->DbgVenda->rowCount(), 2);
  // A kind outside the copy table is refused before any number is taken.
  Rede("insert into venda (empresa,numero,tipo,cliente,data) values ('LOJA','VN-00000009/26','1','JOAO','2026-01-05')");
  delete janela;
  janela = nullptr;
  Abrir("Venda");
  // Called directly because the return value is wanted, which a key press would not give.
  EXPECT_FALSE(janela->BtClonarClick());
  EXPECT_TRUE(Roteiro.Mostrou("não pode ser clonado"));
  EXPECT_EQ(ValorRede("select count(*) from venda"), "1");
}

TEST_F(MovimentoConversaoTela, CartaDeCorrecaoAoFornecedor) {
  Rede("insert into fornec (fantasia,nome,endereco,bairro,cep,cidade,estado,cgc,inscricaoestadual) values "
       "('DISTRIB','DISTRIBUIDORA NORTE LTDA','RUA UM, 10','CENTRO','01001-000','SANTOS','SP','11.222.333/0001-81',"
       "'123456')");
  // The document's cliente holds the supplier's fantasia, which ties it to the fornec row whose
  // address the letter prints.
  Rede("insert into venda (empresa,numero,tipo,cliente,data,nf) values ('LOJA','EI-00000003/26','4','DISTRIB',"
       "'2026-01-05','000123')");
  Abrir("Entrada Interna");
  janela->AbrirErrata();
  ASSERT_FALSE(janela->PnErrata->isHidden());
  DigitarTeste(janela->MemoErrata, "ITEM 2: CFOP 5102");
  // Return must break the line inside the memo, not fire the panel's button; the two lines are
  // printed separately below.
  TeclaTeste(janela->MemoErrata, Qt::Key_Return, "\r");
  DigitarTeste(janela->MemoErrata, "ITEM 3: NCM 0000");
  EXPECT_EQ(janela->MemoErrata->toPlainText(), "ITEM 2: CFOP 5102\nITEM 3: NCM 0000");
  // The optional picture opens the panel a second time, which must leave the typed text alone
  // because the letter is compared afterwards.
  if (const QByteArray destino = qgetenv("VARNEL_CAPTURA_ERRATA"); !destino.isEmpty()) {
    janela->show();
    janela->AbrirErrata();
    janela->grab().save(QString::fromLocal8Bit(destino));
  }
  janela->SigaErrata->click();
  EXPECT_TRUE(janela->PnErrata->isHidden());
  QFile arquivo(Pasta() + "/laser.prn");
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << Roteiro.Textos().toStdString();
  // One entry per printed line, compared exactly, so spelling, padding and trailing blanks all
  // count. The first line is a single space, not an empty one. The heading carries today's date,
  // while the reference line carries the document's, 2026-01-05 printed as 05/01/2026.
  const QStringList esperado = {
      " ",
      "                                               São Paulo," + hoje.toString("dd") + " de " +
          RotinasData::NomeMes(hoje) + " de " + hoje.toString("yyyy"),
      " ",
      "A",
      "DISTRIBUIDORA NORTE LTDA(DISTRIB)",
      "Endereço: RUA UM, 10",
      "Bairro  : CENTRO                  Cep:01001-000",
      "Cidade  : SANTOS         Estado:SP",
      "CGC     : 11.222.333/0001-81                  Inscrição:123456",
      "",
      "Prezado(s) Senhor(es)",
      "",
      "",
      "Ref.: Conferência de Documento Fiscal e Comunicação de Incorreções",
      "Nossa Nota Fiscal No.:000123 Série Única de 05/01/2026",
      "",
      "",
      "  Em Face o que determina a legislação vigente, vimos pela presente comunicar-les",
      "que a nota Fiscal em referência contém a(s)  irregularidade(s) que abaixo citamos",
      "cuja correção solicitamos seja providenciada imediatamente.",
      "",
      "          CÓDIGOS COM IRREGULARIDADES / RETIFICAÇÕES A SEREM CONSIDERADAS",
      "",
      "ITEM 2: CFOP 5102",
      "ITEM 3: NCM 0000",
      "",
      "",
      "",
      "",
      "                   PEDIMOS A GENTILEZA DE CONSIDERAR O CORRETO",
      "                   --------------------------------------------",
      "  Para evitar-se qualquer sanção fiscal solicitamos  acusarem o recebimento desta",
      "na Cópia que acompanha devendo a via de V.S(as) ficar arquivada  juntamente com a",
      "nota Fiscal em questão.",
      "",
      "",
      "    DATA_____/_____/_____                               Atenciosamente,           ",
      "",
      "",
      "   _________________________________      _______________________________________",
      "   Acusamos o recebimento da 1a. via                  Carimbo e Assinatura ",
      "",
      "",
      "",
  };
  QByteArray bytes;
  // Each line, the last included, ends in line feed then carriage return, in that order. Latin-1
  // gives one byte per accented letter, where UTF-8 would give two and break the comparison.
  for (const QString& l : esperado) bytes += l.toLatin1() + "\n\r";
  EXPECT_EQ(arquivo.readAll(), bytes);
  // Esc in the memo leaves the panel; the memo keeps its text until "Limpar".
  janela->AbrirErrata();
  TeclaTeste(janela->MemoErrata, Qt::Key_Escape);
  EXPECT_TRUE(janela->PnErrata->isHidden());
  EXPECT_FALSE(janela->MemoErrata->toPlainText().isEmpty());
  janela->Limpar->click();
  EXPECT_TRUE(janela->MemoErrata->toPlainText().isEmpty());
}

TEST_F(MovimentoConversaoTela, ConverterPeloTeclado) {
  // Stock is needed for the two lines that will be sold; B gets no product because its line is
  // marked removed.
  Produto("A", 10);
  Produto("C", 10);
  Orcamento("OR-00000041/26");
  Abrir("Orçamento");
  // Tells whether the dialog checks ran at all; without it, a dialog that never opened would skip
  // them silently.
  bool viu = false;
  // Queued before the key because the dialog runs its own event loop inside the Alt call, and the
  // timer fires in that loop. The captured locals stay valid, as the test function is still
  // waiting there.
  QTimer::singleShot(0, [&] {
    auto* d = dynamic_cast<TEstoqueMovimentoConverter*>(QApplication::activeModalWidget());
    if (!d) return;
    viu = true;
    EXPECT_EQ(d->windowTitle(), "Converter Movimento");
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    // Screens narrower than 1024 skip the check. The frame geometry counts the title bar and
    // borders, not just the contents.
    if (tela.width() >= 1024) { EXPECT_TRUE(tela.contains(d->frameGeometry())) << tela.width() << "x" << tela.height(); }
    // The list must be at least as wide as it asks to be, so that its texts are not cut.
    EXPECT_LE(d->CbConverter->sizeHint().width(), d->CbConverter->width());
    if (const QByteArray destino = qgetenv("VARNEL_CAPTURA_CONVERSAO"); !destino.isEmpty())
      d->grab().save(QString::fromLocal8Bit(destino));
    // The paths list holds the focus (the offscreen platform gives no window focus).
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : d->CbConverter;
    // With no focus widget reported, foco falls back to the list and this passes; it fails only
    // when another control holds the focus.
    EXPECT_EQ(foco, d->CbConverter);
    // End jumps to the last path, and the next check pins which one that is before Return accepts
    // it.
    TeclaTeste(foco, Qt::Key_End);
    EXPECT_EQ(d->CbConverter->currentText(), "Orçamento -> Venda");
    TeclaTeste(foco, Qt::Key_Return, "\r");
  });
  Alt(Qt::Key_C);
  EXPECT_TRUE(viu);
  EXPECT_TRUE(Roteiro.Mostrou("Orçamento (OR-00000041/26) convertido para (VN-00000001/" + ano + ")"))
      << Roteiro.Textos().toStdString();
  // The sale takes the two units of A from stock: 10 - 2 = 8.
  EXPECT_DOUBLE_EQ(Saldo("A"), 8);
  // As with the clone, the total comes from the remaining lines, not from the stored 999.
  EXPECT_DOUBLE_EQ(NumeroRede("select total from venda"), 24.5);
  // The budget went (no line chosen, not kept), and the list follows.
  EXPECT_EQ(ValorRede("select count(*) from os"), "0");
  EXPECT_EQ(janela->DbgVenda->rowCount(), 0);
}

}  // namespace
