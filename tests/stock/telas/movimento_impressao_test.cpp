// The movement form's print panel: the models a kind lists, the panel's
// size and presets, the routes of the chosen model, and the raw-text models
// of a seeded sale against files laid out by hand from their line lists.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QImage>
#include <QPainter>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/nota_locacao.h"
#include "printing/telas/nota_simples_a4.h"
#include "printing/telas/nota_simples_a4_foto.h"
#include "printing/telas/orcamento_a4.h"
#include "printing/telas/nota_simples_a5.h"
#include "printing/telas/notas_simples.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_botoes.h"
#include "shared/rotinas_texto.h"
#include "stock/dados/etiquetas_dados.h"
#include "stock/movimento_teste.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"
#include "support/linhas_raw.h"
#include "support/valores_longos.h"

namespace {

QByteArray goldenImpressao(const char* nome) {
  QFile f(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../dados/") + QLatin1String(nome));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ImpressaoMovimento : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    SistemaImpressao::DefinirPasta(Pasta());
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    {
      QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
      ini.setValue(QStringLiteral("impressoras/ROLO"), QStringLiteral("rolo.prn"));
      ini.setValue(QStringLiteral("impressoras/CARTA"), QStringLiteral("carta.prn"));
      ini.setValue(QStringLiteral("windows/device"), QStringLiteral("CARTA,ARQUIVO,carta.prn"));
    }
    Proceda->PrintDos.PrinterName = QStringLiteral("ROLO");
    Proceda->NomeEmpresa.Text = QStringLiteral("Loja Exemplo Ltda");
    Proceda->EnderecoEmpresa1.Text = QStringLiteral("Rua das Flores, 100 - Centro");
    Proceda->EnderecoEmpresa2.Text = QStringLiteral("São Paulo - SP  Fone 11 5555-0000");
    Proceda->Moeda.Text = QStringLiteral("R$");
    Proceda->Decimais.Text = QStringLiteral("2");
    // The scenario's day: the 13th of the running month, so that the sale
    // lies in the current year whatever day the tests run (a date of another
    // year is asked about when saved) and its day never reads as a month.
    const QDate hoje = QDate::currentDate();
    Dia = QDate(hoje.year(), hoje.month(), 13);
    Proceda->DataDisplay.Text = Impresso();
    ano = Proceda->DataDisplay.Text.right(2);
    Numero = "VN-00000099/" + ano;
    TituloVenda = QStringLiteral("Pedido de Venda");
    m_vizinhos = Vizinhos();
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& argumentos) {
      Chamadas << entrada + QLatin1Char('|') + argumentos.join(QLatin1Char('|'));
      return true;
    };
  }
  void TearDown() override {
    delete janela;
    Vizinhos() = m_vizinhos;
    Proceda->PrintDos.PrinterName.clear();
    Proceda->VersaoEspecial.Text.clear();
    TRelatorio::Visualizador() = m_visualizador;
    RelatorioMostrado() = nullptr;
    delete PreImprimeNovo.data();
    MovimentoTeste::TearDown();
  }
  // A date of the scenario `meses` months after its day, as the notes print
  // it and as the server keeps it.
  QString Impresso(int meses = 0) const { return Dia.addMonths(meses).toString(QStringLiteral("dd/MM/yyyy")); }
  QString Gravado(int meses = 0) const { return Dia.addMonths(meses).toString(Qt::ISODate); }
  // A file laid out by hand for the sale of 13/12/2026, its second title due
  // on 13/01/2027: the scenario's dates and number in their places. They are
  // of the same widths, and each is found in the file as it was laid out, so
  // that a date put in never reads as one of the others.
  QByteArray NoDia(const QByteArray& texto) const {
    const std::pair<QByteArray, QByteArray> trocas[] = {{"13/12/2026", Impresso().toLatin1()},
                                                         {"13/01/2027", Impresso(1).toLatin1()},
                                                         {"VN-00000099/26", Numero.toLatin1()}};
    QByteArray r = texto;
    for (const auto& [antes, depois] : trocas) {
      EXPECT_EQ(antes.size(), depois.size()) << depois.toStdString();
      for (qsizetype i = texto.indexOf(antes); i >= 0; i = texto.indexOf(antes, i + antes.size()))
        r.replace(i, antes.size(), depois);
    }
    return r;
  }
  QByteArray Arquivo(const QString& nome) {
    QFile f(Pasta() + QLatin1Char('/') + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  bool Linha(const QString& codigo, const QString& qtde, const QString& preco) {
    if (!janela->IncluirItemClick()) return false;
    janela->EdCodigo->setText(codigo);
    janela->EdDescricao->setText("PRODUTO " + codigo);
    janela->EdUnidade->setText("UN");
    janela->EdQtde->setText(qtde);
    janela->EdPreco->setText(preco);
    return janela->GravarItemClick();
  }
  void Janela(const QString& tipo = QStringLiteral("Venda")) {
    Direitos({"VendaIncluir", "VendaExcluir", "vendaalterar", "VendaValor", "VendaMudaAntigo", "VendaImprimir", "CompraIncluir",
              "Compraalterar", "ExpedicaoIncluir"});
    janela = new TEstoqueSaida;
    janela->resize(1024, 768);
    janela->EscolherTipo(tipo);
  }
  // The sale of the files laid out by hand: a registered customer, a long
  // description, a removed line, a line without supplier, a card title
  // grossed up by a fee of 10 % and an open one.
  void VendaSemeada() {
    modulo->CriaConfigGeral();
    Rede("create table formapag (recno int auto_increment primary key, descricao varchar(40), administracao double)");
    Rede("insert into formapag (descricao,administracao) values ('CARTÃO CRÉDITO',10)");
    Produto("A1", 100);
    Produto("B2", 100);
    Produto("C3", 100);
    Rede("update estoque set fornecedor='DISTRIBUIDORA CENTRAL' where codigo='A1'");
    Janela();
    ASSERT_TRUE(janela->BtIncluirClick());
    janela->EdCliente->setText("MARIA");
    ASSERT_TRUE(Linha("A1", "2", "12,50")) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(Linha("B2", "1", "5,00")) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(Linha("C3", "10", "10,35")) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(janela->GravarClick()) << Roteiro.Textos().toStdString();
    Rede("update vendadet set numero='" + Numero + "'");
    Rede("update vendadet set tipo='R' where codigo='B2'");
    Rede("update vendadet set descricao='Parafuso sextavado aço inox 10 mm comprido' where codigo='A1'");
    Rede("update vendadet set descricao='Porca' where codigo='C3'");
    Rede("update venda set numero='" + Numero + "', data='" + Gravado() + "', vendedor='JOSÉ', total=128.5, "
         "descontototal=0, observacao='Entregar à tarde'");
    Rede("insert into cliente (nome,fantasia,apelido,cpf,cgc,foneresidencial,fonecomercial,logradouro,endereco,"
         "numero,bairro,cep,referencia,cidade,estado) values ('Maria Conceição','MARIA','Mari','123.456.789-01','',"
         "'11 4444-1111','11 4444-2222','Rua','João Pessoa','45','Vila Nova','01234-000','Próximo à praça',"
         "'São Paulo','SP')");
    Rede("insert into recpag (documento,cliente,empresa,tipo,datavencimento,datapagamento,formapagamento,"
         "valorprevisto,valorreal) values ('" + Numero + "-F01','MARIA','LOJA','4','" + Gravado() + "','" + Gravado() +
         "','CARTÃO CRÉDITO',90,90),('" + Numero + "-F02','MARIA','LOJA','2','" + Gravado(1) +
         "',null,'DINHEIRO',38.5,0)");
    ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
    janela->Arq->Debitos(QStringLiteral("Documento"));
    ASSERT_EQ(janela->Arq->RecPag.size(), 2);
  }
  // A key typed into the focused control of the window.
  void Tecla(int tecla, Qt::KeyboardModifiers mods = {}, const QString& texto = {}) {
    QWidget* alvo = janela->focusWidget();
    ASSERT_NE(alvo, nullptr);
    QKeyEvent press(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(alvo, &release);
  }
  QStringList Listados() {
    QStringList l;
    for (int i = 0; i < janela->CbTipoListagem->count(); ++i) l << janela->CbTipoListagem->item(i)->text();
    return l;
  }
  void Escolher(const QString& modelo) {
    const QList<QListWidgetItem*> achados = janela->CbTipoListagem->findItems(modelo, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1) << modelo.toStdString();
    janela->CbTipoListagem->setCurrentItem(achados.first());
  }
  QStringList Chamadas;
  QDate Dia;
  QString Numero;  // the sale's, of the year's series
  TEstoqueSaida* janela = nullptr;
  ServicosVizinhos m_vizinhos;
  std::function<void(TRelatorio&)> m_visualizador = TRelatorio::Visualizador();
};

// Where the tests leave the pictures of the windows and notes for the
// documentation, when asked (VARNEL_CAPTURA).
QString capturaImpressao(const char* nome) {
  const QString pasta = qEnvironmentVariable("VARNEL_CAPTURA");
  return pasta.isEmpty() ? QString() : pasta + QLatin1Char('/') + QLatin1String(nome);
}

TEST_F(ImpressaoMovimento, BobinaECartaComprimidaIguaisAosArquivosFeitosAMao) {
  VendaSemeada();
  ASSERT_TRUE(janela->Bobina12()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Arquivo("rolo.prn"), NoDia(goldenImpressao("bobina12.prn")));
  ASSERT_TRUE(janela->CartaRapidaComprimida()) << Roteiro.Textos().toStdString();
  // The letter's title carries the day it was printed (the server's clock),
  // not the sale's.
  QByteArray carta = NoDia(goldenImpressao("carta_rapida_comprimida.prn"));
  carta.replace("Devolucao do Cliente - " + Impresso().toLatin1(),
                "Devolucao do Cliente - " + Proceda->DataDisplay.Text.left(10).toLatin1());
  EXPECT_EQ(Arquivo("carta.prn"), carta);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// The text of the `k`-th field between bars read down a row's lines: the
// row begins on the line whose field `chave` is `inicio` and goes on while
// that field is blank (lines without the fields skipped); its parts joined
// by a blank.
QString colunaLidaDaLinha(const QList<QByteArray>& linhas, int chave, const QString& inicio, int k) {
  QStringList partes;
  bool dentro = false;
  for (const QByteArray& bytes : linhas) {
    const QStringList campos = QString::fromLatin1(bytes).split(QLatin1Char('|'));
    if (campos.size() <= std::max(k, chave)) continue;  // a part the paper's width moved down
    const QString campo = campos[chave].trimmed();
    if (!dentro && campo == inicio)
      dentro = true;
    else if (dentro && !campo.isEmpty())
      break;
    if (dentro && !campos.value(k).trimmed().isEmpty()) partes << campos[k].trimmed();
  }
  return partes.join(QLatin1Char(' '));
}

// The roll and letter notes with the longest values, read from the bytes the
// printer received: no line wider than its paper, nothing cut or lost (the
// description and the supplier wrap in their columns, the company name and
// the customer's under their places), amounts and the document number whole,
// one byte a column in the printer's code page.
TEST_F(ImpressaoMovimento, TextosLongosCabemNoPapelInteirosNosBytes) {
  VendaSemeada();
  const QString nome = ValoresLongos::kNome;  // 60 characters, accents
  const QString fornecedor = QStringLiteral("FERRAGENS UNIDAS DO VALE DO RIO DOCE E PARANÁ COMÉRCIO LTDA");
  const QString descricao = QStringLiteral("PARAFUSO SEXTAVADO AÇO INOX 10 MM COMPRIDO COM PORCA E ARRUELA");
  Proceda->NomeEmpresa.Text = nome;
  Rede("update estoque set fornecedor='" + fornecedor + "' where codigo='A1'");
  Rede("update vendadet set descricao='" + descricao + "', precovenda=9999999.99, total=9999999.99 where codigo='A1'");
  Rede("update venda set total=9999999.99");
  Rede("update cliente set nome='" + nome + "'");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  const QString plano = RotinasTexto::TirarAcento(nome);
  struct Caso {
    const char* modelo;
    std::function<bool()> imprime;
    const char* arquivo;
    int papel;
    int colunaDescricao;  // -1: the description on lines of its own
    const char* captura;
  };
  const Caso casos[] = {
      {"Bobina 12 cm", [&] { return janela->Bobina12(); }, "rolo.prn", 80, 1, "forma-bobina12-texto.txt"},
      {"Bobina 10 cm", [&] { return janela->Bobina10(); }, "rolo.prn", 65, -1, "forma-bobina10-texto.txt"},
      {"Carta Rápido Comprimida", [&] { return janela->CartaRapidaComprimida(); }, "carta.prn", 135, 0, "forma-carta-comprimida-texto.txt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modelo);
    QFile::remove(Pasta() + QLatin1Char('/') + QLatin1String(c.arquivo));
    ASSERT_TRUE(c.imprime()) << Roteiro.Textos().toStdString();
    const QByteArray job = Arquivo(QLatin1String(c.arquivo));
    // The roll as its reader finds it, for the documentation.
    if (const QString f = capturaImpressao(c.captura); !f.isEmpty()) {
      QFile saida(f);
      if (saida.open(QIODevice::WriteOnly))
        saida.write(QString::fromLatin1(job).remove(QRegularExpression(QStringLiteral("[\\x00-\\x09\\x0b-\\x1f]"))).toUtf8());
    }
    QString erro;
    const QList<QByteArray> linhas = LinhasDoJobRaw(job, erro);
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    QString texto;
    for (const QByteArray& l : linhas) {
      int colunas = 0;
      for (const char b : l) colunas += uchar(b) >= 32 ? 1 : 0;
      EXPECT_LE(colunas, c.papel) << l.toStdString();
      texto += QString::fromLatin1(l) + QLatin1Char('\n');
    }
    // Nothing left the code page as "?", nothing was cut.
    EXPECT_FALSE(job.contains('?'));
    EXPECT_FALSE(job.contains('>'));
    const QString corrido = texto.simplified();
    EXPECT_TRUE(corrido.contains(plano)) << "company or customer name";
    EXPECT_TRUE(texto.contains(QStringLiteral("9.999.999,99")));
    EXPECT_TRUE(texto.contains(Numero));
    if (c.colunaDescricao == 1) {
      // Roll 12: the description keeps its accents, one byte each; the
      // supplier wraps in its column of 10.
      EXPECT_EQ(colunaLidaDaLinha(linhas, 0, QStringLiteral("A1"), 1), descricao);
      EXPECT_TRUE(job.contains(QByteArray("A\xc7O INOX")));
      EXPECT_EQ(colunaLidaDaLinha(linhas, 0, QStringLiteral("A1"), 2), fornecedor);
    } else if (c.colunaDescricao == 0) {
      // The condensed letter: the description wraps in its column of 56.
      EXPECT_EQ(colunaLidaDaLinha(linhas, 3, QStringLiteral("A1"), 0), descricao);
    } else {
      EXPECT_TRUE(corrido.contains(descricao)) << texto.toStdString();
    }
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(ImpressaoMovimento, ImpressoraQueFalhaAvisaENaoDeixaTrabalhoPelaMetade) {
  VendaSemeada();
  // A file printer whose file cannot be written, and a printer that does not exist.
  QDir(Pasta()).mkdir(QStringLiteral("rolo.prn"));
  EXPECT_FALSE(janela->Bobina10());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não foi possível imprimir o documento: ")))
      << Roteiro.Textos().toStdString();
  Proceda->PrintDos.PrinterName = QStringLiteral("NENHUMA");
  EXPECT_FALSE(janela->Bobina12());
  EXPECT_EQ(Roteiro.Mensagens().size(), 2u);
  EXPECT_TRUE(Arquivo("carta.prn").isEmpty());
  EXPECT_EQ(Proceda->PrintDos.Estado(), 0);
}

TEST_F(ImpressaoMovimento, ListasDeModelosPorTipoEModoPaf) {
  VendaSemeada();
  // No enabled-model lines: the whole sale part of the catalogue, sorted, once.
  janela->PreviewGeralClick();
  const QStringList venda = Listados();
  EXPECT_EQ(venda.count(QStringLiteral("Nota Simples fr3")), 1);
  EXPECT_TRUE(venda.contains(QStringLiteral("Bobina 12 cm")));
  EXPECT_FALSE(venda.contains(QStringLiteral("Nota Expedição")));
  for (int i = 1; i < venda.size(); ++i) EXPECT_LE(venda[i - 1].compare(venda[i], Qt::CaseInsensitive), 0);
  // The attention of and the percentages are preset at every opening.
  EXPECT_EQ(janela->Att->text(), "Mari");
  EXPECT_EQ(janela->EdCsll->text() + "|" + janela->EdPis->text() + "|" + janela->EdCofins->text(), "1,00|0,65|3,00");
  janela->Att->setText("OUTRO");
  janela->SaidaImprimirClick();
  janela->PreviewGeralClick();
  EXPECT_EQ(Listados(), venda);
  EXPECT_EQ(janela->Att->text(), "Mari");
  // PAF-ECF mode on a new kind: the sale keeps its fiscal models.
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  janela->SaidaImprimirClick();
  janela->EscolherTipo("Compra");
  janela->EscolherTipo("Venda");
  janela->PreviewGeralClick();
  EXPECT_EQ(Listados(), QStringList({"Carta de Correção de Nota Fiscal ( Errata )", "Nota Fiscal de Produtos e Serviços",
                                     "Nota Fiscal de Serviços", "Nota Simples fr3"}));
  // One enabled model of another kind: the FastReport note alone, and the
  // panel twice the strip plus 50 high.
  Proceda->VersaoEspecial.Text.clear();
  Rede("delete from configgeral");
  Rede("insert into configgeral (tipoimpressao) values ('[Compra] Bobina 12 cm\r\n[Compra] Recibo')");
  janela->SaidaImprimirClick();
  janela->EscolherTipo("Compra");
  janela->EscolherTipo("Venda");
  janela->PreviewGeralClick();
  EXPECT_EQ(Listados(), QStringList{"Nota Simples fr3"});
  EXPECT_EQ(janela->PnImprimir->height(), 2 * janela->PnAtencaode->height() + 50);
}

TEST_F(ImpressaoMovimento, TeclasModoEDespachoDosModelos) {
  VendaSemeada();
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    janela->resize(tamanho);
    janela->show();
    janela->activateWindow();
    janela->DbgVenda->setFocus();
    // Alt+W opens the panel with the focus on the list; Esc leaves it.
    Tecla(Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
    ASSERT_FALSE(janela->PnImprimir->isHidden());
    EXPECT_EQ(janela->focusWidget(), janela->CbTipoListagem);
    const QRect painel = janela->PnImprimir->geometry();
    EXPECT_TRUE(janela->rect().contains(painel)) << tamanho.width();
    Tecla(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    EXPECT_TRUE(janela->PnImprimir->isHidden());
    // Enter on the errata model opens the errata panel in its place.
    Tecla(Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
    Escolher("Carta de Correção de Nota Fiscal ( Errata )");
    Tecla(Qt::Key_Return, {}, QStringLiteral("\r"));
    EXPECT_TRUE(janela->PnImprimir->isHidden());
    EXPECT_FALSE(janela->PnErrata->isHidden());
    janela->SaidaErrataClick();
  }
  janela->PreviewGeralClick();
  if (const QString f = capturaImpressao("movimento-impressao.png"); !f.isEmpty()) janela->grab().save(f);
  janela->SaidaImprimirClick();
  // The "Print" button prints straight away; a double click previews.
  janela->PreviewGeralClick();
  Escolher("Bobina 12 cm");
  janela->Print->click();
  EXPECT_EQ(janela->ModoImpressao, "P");
  EXPECT_EQ(Arquivo("rolo.prn"), NoDia(goldenImpressao("bobina12.prn")));
  const int tamanho = int(Arquivo("rolo.prn").size());
  Escolher("Bobina 10 cm");
  janela->CbTipoListagemDblClick();
  EXPECT_EQ(janela->ModoImpressao, "V");
  EXPECT_GT(Arquivo("rolo.prn").size(), tamanho);
  // The dispatch notes check what was delivered.
  janela->CbTipoListagem->addItem(QStringLiteral("Nota Expedição"));
  Escolher("Nota Expedição");
  janela->SigaImprimirClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem itens Entregues, impossível Imprimir nota de Expedição !!!"))
      << Roteiro.Textos().toStdString();
  // A document with nothing delivered may have its custody note.
  janela->CbTipoListagem->addItem(QStringLiteral("Nota Custódia"));
  Escolher("Nota Custódia");
  janela->SigaImprimirClick();
  EXPECT_FALSE(Roteiro.Mostrou("todos os itens já foram entregues"));
  // The PAF-ECF budget model hands the document to the DAV print.
  janela->CbTipoListagem->addItem(QStringLiteral("Modelo único PAF"));
  Escolher("Modelo único PAF");
  janela->SigaImprimirClick();
  EXPECT_TRUE(Chamadas.last().startsWith("TCaixaBalcao.ImprimirDav|select * from venda where empresa='LOJA'    and "
                                         "numero='" + Numero + "'|"))
      << Chamadas.last().toStdString();
}

TEST_F(ImpressaoMovimento, NotasA5DoPainel) {
  VendaSemeada();
  Rede("insert into recpag (documento,cliente,empresa,tipo,datavencimento,formapagamento,valorprevisto,valorreal) "
       "values ('" + Numero + "-F03','MARIA','LOJA','2','" + Gravado(2) + "','BOLETO',10,0),"
       "('" + Numero + "-F04','MARIA','LOJA','2','" + Gravado(3) + "','BOLETO',10,0),"
       "('" + Numero + "-F05','MARIA','LOJA','2','" + Gravado(4) + "','BOLETO',10,0)");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  janela->Arq->Debitos(QStringLiteral("Documento"));
  janela->MemoVenda->setPlainText(QStringLiteral("Entregar à tarde"));
  struct Vista {
    int memo = 0, rodape = 0, itens = 0, paginas = 0;
    QStringList linhas;
    QString titulo, soma, nome, pagar, desconto;
    bool precos = true;
  } vista;
  TRelatorio::Visualizador() = [&vista](TRelatorio& r) {
    auto* n = qobject_cast<TNotaSimplesA5*>(&r);
    ASSERT_NE(n, nullptr);
    vista = Vista{n->AlturaMemo, n->AlturaRodape, n->QuantidadeItens(), 0, n->QRMemo1, n->QrTipoNota->text(),
                  n->Soma->text(), n->Nome->text(), n->LbPagar->text(), n->LbDesconto->text(),
                  !n->QrPrecoVenda->isHidden()};
    r.Prepare();
    vista.paginas = r.Paginas().Quantidade();
    if (const QString f = capturaImpressao("nota-simples-a5.png"); !f.isEmpty() && !n->Letter() && vista.precos) {
      const TFolhaRelatorio* folha = r.Paginas().Pagina(1);
      ASSERT_NE(folha, nullptr);
      QImage imagem(folha->Tamanho(), QImage::Format_RGB32);
      imagem.fill(Qt::white);
      QPainter pintor(&imagem);
      folha->Pintar(&pintor);
      pintor.end();
      imagem.save(f);
    }
  };
  janela->PreviewGeralClick();
  Escolher("Nota Simples A5");
  janela->SigaImprimirClick();
  // Five listed titles and one observation line: 12·1 + 180; the
  // observation after the payment lines; the removed line left out.
  EXPECT_EQ(vista.memo, 12 * 1 + 180);
  EXPECT_EQ(vista.rodape, vista.memo + 79 + 15);
  ASSERT_EQ(vista.linhas.size(), 6);
  EXPECT_TRUE(vista.linhas[0].startsWith("Pag Efetivado :" + Numero + "-F01")) << vista.linhas[0].toStdString();
  EXPECT_EQ(vista.linhas[5], QStringLiteral("Entregar à tarde"));
  EXPECT_EQ(vista.itens, 2);
  EXPECT_EQ(vista.titulo, "Pedido de Venda");
  EXPECT_EQ(vista.soma, "128,50");
  EXPECT_EQ(vista.nome, QStringLiteral("Maria Conceição"));
  EXPECT_EQ(vista.pagar, "Pagar R$");
  EXPECT_EQ(vista.paginas, 1);
  // Without prices: no payment lines, the trade name, the production column.
  janela->CbTipoListagem->addItem(QStringLiteral("Nota Simples A5 sem Preço"));
  Escolher("Nota Simples A5 sem Preço");
  janela->SigaImprimirClick();
  EXPECT_EQ(vista.memo, 12 * 1 + 30);
  EXPECT_EQ(vista.linhas, QStringList{QStringLiteral("Entregar à tarde")});
  EXPECT_EQ(vista.nome, "MARIA");
  EXPECT_EQ(vista.pagar, "Visto");
  EXPECT_EQ(vista.desconto, "Produzido");
  EXPECT_FALSE(vista.precos);
  // The Letter note: the same fill on its own sheet.
  Escolher("Nota Simples A5 Letter");
  janela->SigaImprimirClick();
  EXPECT_EQ(vista.itens, 2);
  EXPECT_EQ(vista.linhas.size(), 6);
  // A sale without titles asks first; "NAO" prints nothing.
  Rede("delete from recpag");
  janela->Arq->Debitos(QStringLiteral("Documento"));
  vista = Vista{};
  Roteiro.Responder(QStringLiteral("NAO"));
  Escolher("Nota Simples A5");
  janela->SigaImprimirClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não existem pagamentos associados deseja imprimir mesmo assim ?"));
  EXPECT_EQ(vista.paginas, 0);
}

TEST_F(ImpressaoMovimento, NotaDeLocacaoLidaDasTabelasESempreEmTela) {
  VendaSemeada();
  Rede("update venda set total=1000, descontototal=50, frete=30, acrescimototal=0, nf='000045'");
  // From the evening of the 1st to the morning of the 4th of the sale's month.
  Rede("update vendadet set inicioservico='" + Dia.addDays(-12).toString(Qt::ISODate) +
       " 18:00:00', terminoservico='" + Dia.addDays(-9).toString(Qt::ISODate) + " 09:00:00' where codigo='A1'");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  janela->Arq->Debitos(QStringLiteral("Documento"));
  struct Vista {
    QString totalLocacao, soma, pagar, liquido, frete, cpf, desconto;
    int itens = 0, paginas = 0;
    QStringList memo;
  } vista;
  RelatorioMostrado() = [&vista](TRelatorio& r) {
    auto* n = qobject_cast<TNotaLocacao*>(&r);
    ASSERT_NE(n, nullptr);
    vista = Vista{n->LbTotalNota->text(), n->Soma->text(),    n->LbTotalPagar->text(), n->Liquido->text(),
                  n->QrDolar->text(),     n->CpfCnpj->text(), n->Desconto->text(),     n->QuantidadeItens(),
                  r.Paginas().Quantidade(), n->QrMemo1};
  };
  janela->PreviewGeralClick();
  janela->CbTipoListagem->addItem(QString::fromUtf8("Nota de Locação"));
  Escolher("Nota de Locação");
  janela->Print->click();  // a preview all the same
  EXPECT_EQ(vista.totalLocacao, QString::fromUtf8("Total Locação R$"));
  EXPECT_EQ(vista.soma, "1.020,00");
  EXPECT_EQ(vista.desconto, "50,00");
  EXPECT_EQ(vista.frete, "30,00");
  EXPECT_EQ(vista.pagar, "Total a Pagar R$:");
  EXPECT_EQ(vista.liquido, "1.000,00");
  EXPECT_EQ(vista.cpf, "123.456.789-01");
  EXPECT_EQ(vista.itens, 2);
  EXPECT_EQ(vista.paginas, 1);
  ASSERT_EQ(vista.memo.size(), 3);
  EXPECT_TRUE(vista.memo[0].startsWith("Pag Doc:" + Numero + "-F01  Venc:" + Impresso() + "  R$:100,00"))
      << vista.memo[0].toStdString();
  EXPECT_EQ(vista.memo[2], QStringLiteral("Entregar à tarde"));
  // Angola: the line shows the amount to pay in dollars at the note's date.
  modulo->CriaDolar();
  Rede("insert into dolar (data,valor) values ('" + Gravado() + "',5)");
  Proceda->GlobalPais.Text = QStringLiteral("ANGOLA");
  janela->Print->click();
  Proceda->GlobalPais.Text = QStringLiteral("BRASIL");
  EXPECT_EQ(vista.frete, "200,00");
  EXPECT_EQ(vista.liquido, "1.000,00");
}

TEST_F(ImpressaoMovimento, NotaComFotoDoFornecedor) {
  VendaSemeada();
  // A picture for A1; C3 has none; a line whose product is not registered
  // prints nothing and counts in no total.
  QImage figura(20, 20, QImage::Format_RGB32);
  figura.fill(Qt::red);
  ASSERT_TRUE(figura.save(Pasta() + "/a1.png"));
  Rede("update estoque set localfotoproduto='" + Pasta() + "/a1.png' where codigo='A1'");
  Rede("delete from estoque where codigo='B2'");
  Rede("update vendadet set tipo='' where codigo='B2'");
  modulo->CriaFornec();
  Rede("insert into fornec (fantasia,nome,cgc) values ('MARIA','Maria Fornecedora Ltda','11.222.333/0001-44')");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  struct Vista {
    std::vector<QStringList> itens;
    QString nome, cnpj, soma, qtde;
    bool ipi = true;
    int paginas = 0;
  } vista;
  RelatorioMostrado() = [&vista](TRelatorio& r) {
    auto* n = qobject_cast<TNotaSimplesA4Foto*>(&r);
    ASSERT_NE(n, nullptr);
    vista = Vista{n->Itens(), n->Nome->text(), n->CpfCnpj->text(), n->Soma->text(), n->QtdeItens->text(),
                  !n->Ipi->isHidden(), r.Paginas().Quantidade()};
  };
  janela->PreviewGeralClick();
  janela->CbTipoListagem->addItem(QStringLiteral("Nota Simples A4 com Foto"));
  Escolher("Nota Simples A4 com Foto");
  janela->SigaImprimirClick();
  ASSERT_EQ(vista.itens.size(), 2u) << Roteiro.Textos().toStdString();
  EXPECT_EQ(vista.itens[0][8], Pasta() + "/a1.png");
  EXPECT_EQ(vista.itens[1][8], QString());
  EXPECT_EQ(vista.nome, "Maria Fornecedora Ltda");
  EXPECT_EQ(vista.cnpj, "11.222.333/0001-44");
  EXPECT_EQ(vista.soma, "128,50");
  EXPECT_EQ(vista.qtde, "12");
  EXPECT_FALSE(vista.ipi);
  EXPECT_EQ(vista.paginas, 1);
}

// --- the A4 simple note ------------------------------------------------------------

// A word of the printed note, in points from the page's top-left corner.
struct PalavraNotaA4 {
  double x0, y0, x1;
  QString texto;
};

class NotaA4Movimento : public ImpressaoMovimento {
protected:
  void SetUp() override {
    ImpressaoMovimento::SetUp();
    ImpressoraDesenho().Reiniciar();
    RelatorioMostrado() = [this](TRelatorio& r) {
      Nota = qobject_cast<TNotaSimplesA4*>(&r);
      ASSERT_NE(Nota, nullptr);
      Linhas = Nota->Itens();
      Memo = Nota->QrMemo1;
      Palavras = Pdf(r);
    };
  }
  void TearDown() override {
    ImpressoraDesenho().Reiniciar();
    Proceda->GlobalPais.Text = QStringLiteral("BRASIL");
    ImpressaoMovimento::TearDown();
  }
  // The report printed to PDF and read back word by word (first page).
  std::vector<PalavraNotaA4> Pdf(TRelatorio& r) {
    const QString pdf = Pasta() + QStringLiteral("/nota-a4.pdf");
    ImpressoraDesenho().SaidaPdf(pdf);
    EXPECT_TRUE(r.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    Paginas = ImpressoraDesenho().Paginas();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                          QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    static const QRegularExpression palavra(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    std::vector<PalavraNotaA4> w;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = palavra.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      w.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
    }
    return w;
  }
  const PalavraNotaA4* Palavra(const QString& texto, int ordem = 0) const {
    for (const PalavraNotaA4& p : Palavras)
      if (p.texto == texto && ordem-- == 0) return &p;
    return nullptr;
  }
  bool Contem(const QString& trecho) const {
    return std::any_of(Palavras.begin(), Palavras.end(), [&](const PalavraNotaA4& p) { return p.texto.contains(trecho); });
  }
  int Contar(const QString& texto) const {
    return int(std::count_if(Palavras.begin(), Palavras.end(), [&](const PalavraNotaA4& p) { return p.texto == texto; }));
  }
  // A model picked in the panel's list by the arrow keys and printed by Enter.
  void ImprimirPorTeclas(const QString& modelo) {
    janela->show();
    janela->activateWindow();
    janela->DbgVenda->setFocus();
    Tecla(Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
    ASSERT_FALSE(janela->PnImprimir->isHidden());
    ASSERT_EQ(janela->focusWidget(), janela->CbTipoListagem);
    const QList<QListWidgetItem*> achados = janela->CbTipoListagem->findItems(modelo, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1) << modelo.toStdString();
    Tecla(Qt::Key_Home);
    for (int i = 0; i < janela->CbTipoListagem->row(achados.first()); ++i) Tecla(Qt::Key_Down);
    ASSERT_EQ(janela->CbTipoListagem->currentItem()->text(), modelo);
    Tecla(Qt::Key_Return, {}, QStringLiteral("\r"));
  }
  // A model the kind's list may not hold, printed from the panel.
  void Imprimir(const QString& modelo) {
    Nota = nullptr;
    Linhas.clear();
    janela->PreviewGeralClick();
    if (janela->CbTipoListagem->findItems(modelo, Qt::MatchExactly).isEmpty()) janela->CbTipoListagem->addItem(modelo);
    Escolher(modelo);
    janela->SigaImprimirClick();
  }
  QStringList Coluna(int c) const {
    QStringList l;
    for (const QStringList& r : Linhas) l << r.value(c);
    return l;
  }
  TNotaSimplesA4* Nota = nullptr;
  std::vector<QStringList> Linhas;
  QStringList Memo;
  std::vector<PalavraNotaA4> Palavras;
  int Paginas = 0;
};

// The columns of the note's rows.
constexpr int kCodigoA4 = 1, kDetalhadaA4 = 3, kDescricaoA4 = 4, kQtdeA4 = 7;

TEST_F(NotaA4Movimento, NotaSimplesA4PorTeclasNasDuasTelas) {
  VendaSemeada();
  // The lot orders the lines (C3 before A1); an exchanged line says so once.
  Rede("update vendadet set lote='B' where codigo='A1'");
  Rede("update vendadet set lote='A', tipo='X' where codigo='C3'");
  Rede("update vendadet set detalhada=descricao");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  Proceda->TituloNotaA4.Text = QStringLiteral("Pedido de Venda");
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    janela->resize(tamanho);
    Nota = nullptr;
    ImprimirPorTeclas(QStringLiteral("Nota Simples A4"));
    ASSERT_NE(Nota, nullptr) << Roteiro.Textos().toStdString();
    EXPECT_EQ(janela->ModoImpressao, "V");
    EXPECT_EQ(Coluna(kCodigoA4), QStringList({"C3", "A1"})) << tamanho.width();
    EXPECT_EQ(Coluna(kDetalhadaA4)[0], QStringLiteral("Porca [ Troca ]"));
    EXPECT_EQ(Nota->QtdeItens->text(), "12");
    EXPECT_EQ(Nota->Soma->text(), "128,50");
    EXPECT_EQ(Nota->Liquido->text(), "128,50");
    EXPECT_EQ(Paginas, 1);
    // No IPI: no "% IPI" heading; the price heading at 512, 70 wide, after
    // the 5 mm margin (points are 3/4 of a report unit).
    EXPECT_EQ(Contar(QStringLiteral("IPI")), 0);
    const PalavraNotaA4* preco = Palavra(QString::fromUtf8("Preço"));
    ASSERT_NE(preco, nullptr);
    EXPECT_NEAR(preco->x0, (19 + 512) * 0.75, 1.0);
    // The amounts right-aligned at the price column's right edge (582).
    const PalavraNotaA4* porca = Palavra(QStringLiteral("10,35"));
    ASSERT_NE(porca, nullptr);
    EXPECT_NEAR(porca->x1, (19 + 512 + 70) * 0.75, 1.5);
    // The lines print in the work table's order, under the headings.
    const PalavraNotaA4 *c3 = Palavra(QStringLiteral("C3")), *a1 = Palavra(QStringLiteral("A1"));
    ASSERT_TRUE(c3 && a1);
    EXPECT_LT(c3->y0, a1->y0);
    EXPECT_GT(c3->y0, preco->y0);
    EXPECT_EQ(Contar(QStringLiteral("B2")), 0);  // the removed line
    EXPECT_EQ(Contar(QStringLiteral("Pedido")), 1);
    EXPECT_EQ(Contar(QStringLiteral("128,50")), 2);
    // The memo: the titles and the observation.
    ASSERT_EQ(Memo.size(), 3);
    EXPECT_TRUE(Memo[0].startsWith("Pag Efetivado :" + Numero + "-F01  Venc:" + Impresso() + "  R$:100,00  Pago:" +
                                   Impresso()))
        << Memo[0].toStdString();
    EXPECT_TRUE(Memo[1].startsWith("Pag a Vencer  :" + Numero + "-F02")) << Memo[1].toStdString();
    EXPECT_EQ(Memo[2], QStringLiteral("Entregar à tarde"));
  }
  if (const QString f = capturaImpressao("nota-simples-a4.png"); !f.isEmpty()) {
    ImprimirPorTeclas(QStringLiteral("Nota Simples A4"));
    const TFolhaRelatorio* folha = Nota->Paginas().Pagina(1);
    ASSERT_NE(folha, nullptr);
    QImage imagem(folha->Tamanho(), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    folha->Pintar(&pintor);
    pintor.end();
    imagem.save(f);
  }
}

TEST_F(NotaA4Movimento, ExpedicaoECustodiaComAsQuantidadesEntregues) {
  VendaSemeada();
  // Three lines: A1 fully delivered, B2 not at all, C3 partly.
  Rede("update vendadet set tipo='' where codigo='B2'");
  Rede("update vendadet set lucropresumido=2 where codigo='A1'");
  Rede("update vendadet set lucropresumido=0 where codigo='B2'");
  Rede("update vendadet set lucropresumido=4 where codigo='C3'");
  Rede("update venda set tipo='E', numero='EX-00000099/" + ano + "'");
  Rede("update vendadet set numero='EX-00000099/" + ano + "'");
  const qint64 recno = janela->Arq->Venda.Recno;
  janela->EscolherTipo(QString::fromUtf8("Expedição"));
  ASSERT_TRUE(janela->Arq->Posicionar(recno));
  ASSERT_EQ(janela->LegendaTipo(), QString::fromUtf8("Expedição"));
  Imprimir(QString::fromUtf8("Nota Expedição"));
  ASSERT_NE(Nota, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Coluna(kCodigoA4), QStringList({"A1", "C3"}));
  EXPECT_EQ(Coluna(kQtdeA4), QStringList({"2", "4"}));
  EXPECT_EQ(Coluna(kDescricaoA4)[1], QStringLiteral("Porca"));
  EXPECT_EQ(Nota->QtdeItens->text(), "6");
  EXPECT_EQ(Memo, QStringList{QStringLiteral("Confirmo Recebimento de Todas as Mercadorias acima citadas.")});
  EXPECT_EQ(Contar(QStringLiteral("Pagar")), 0);
  Imprimir(QString::fromUtf8("Nota Custódia"));
  ASSERT_NE(Nota, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Coluna(kCodigoA4), QStringList({"B2", "C3"}));
  EXPECT_EQ(Coluna(kQtdeA4), QStringList({"1", "6"}));
  EXPECT_EQ(Nota->QtdeItens->text(), "7");
  ASSERT_EQ(Memo.size(), 2);
  EXPECT_TRUE(Memo[1].startsWith(QString::fromUtf8("Atenção: O extravio")));
}

TEST_F(NotaA4Movimento, RestanteDaVendaDolarEPaisAngola) {
  VendaSemeada();
  // Sold 5 and 3; returned 2 of the first and 3 of the second.
  Rede("update vendadet set tipo='' where codigo='B2'");
  Rede("delete from vendadet where codigo='B2'");
  Rede("update vendadet set qtde=5, total=62.5 where codigo='A1'");
  Rede("update vendadet set qtde=3, total=31.05 where codigo='C3'");
  Rede("insert into vendadet (empresa,numero,codigo,qtde,tipo,classificacaofiscal) select empresa,'CD-00000001/" + ano +
       "',codigo,if(codigo='A1',2,3),'',recno from vendadet where numero='" + Numero + "'");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  Imprimir(QStringLiteral("Nota Simples A4 Restante da Venda"));
  ASSERT_NE(Nota, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Coluna(kCodigoA4), QStringList{"A1"});
  EXPECT_EQ(Coluna(kQtdeA4), QStringList{"3"});
  EXPECT_EQ(Linhas[0].value(12), "37,50");
  EXPECT_EQ(Nota->LbTotalNota->text(), QString::fromUtf8("Total Devolução:"));
  // Without a rate for the day the unit price prints again under "US$".
  Imprimir(QStringLiteral("Carta / A4 com Dolar"));
  ASSERT_NE(Nota, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linhas[0].value(11), "12,50");
  EXPECT_EQ(Contar(QStringLiteral("US$")), 1);
  // Angola: the tax-number label and the amount to pay in dollars.
  modulo->CriaDolar();
  Rede("insert into dolar (data,valor) values ('" + Gravado() + "',5)");
  Proceda->GlobalPais.Text = QStringLiteral("ANGOLA");
  Imprimir(QStringLiteral("Nota Simples A4"));
  ASSERT_NE(Nota, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Contar(QStringLiteral("US$:")), 1);
  EXPECT_EQ(Contar(QStringLiteral("C.P.")), 1);
  EXPECT_EQ(Contar(QStringLiteral("NIF")), 1);
  EXPECT_EQ(Contar(QStringLiteral("25,70")), 1);
}

TEST_F(NotaA4Movimento, ReciboComValorPorExtensoEParteCadastrada) {
  VendaSemeada();
  Imprimir(QStringLiteral("Recibo"));
  ASSERT_NE(Nota, nullptr) << Roteiro.Textos().toStdString();
  const QString traco(92, QLatin1Char('-'));
  const int i = int(Memo.indexOf(traco));
  ASSERT_GT(i, 0) << Memo.join('\n').toStdString();
  EXPECT_TRUE(Memo[i + 1].startsWith(QStringLiteral("128,50 -  "))) << Memo[i + 1].toStdString();
  EXPECT_EQ(Memo[i + 2], traco);
  EXPECT_EQ(Memo.last(), QString::fromUtf8("Servindo assim como comprovante de quitação."));
  EXPECT_TRUE(Memo.contains(" Documento Financeiro:" + Numero + "-F02"));
  EXPECT_EQ(Contar(QStringLiteral("RECIBO")), 1);
  EXPECT_EQ(Contar(QStringLiteral("Emp:")), 0);
  // A party that is not registered: told, nothing printed.
  Rede("delete from cliente");
  Nota = nullptr;
  janela->SigaImprimirClick();
  EXPECT_EQ(Nota, nullptr);
  EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8("ANA cliente não cadastrado, use F3 para pesquisar clientes.")))
      << Roteiro.Textos().toStdString();
}

TEST_F(NotaA4Movimento, OrcamentoModeloNovoSemLinhasRemovidas) {
  VendaSemeada();
  // A line without price prints its description alone; the removed line
  // prints nothing and counts in no total.
  Rede("update vendadet set precovenda=0, total=0 where codigo='C3'");
  Rede("update vendadet set detalhada=descricao");
  Rede("update venda set total=20, descontototal=5");
  ASSERT_TRUE(janela->Arq->Posicionar(janela->Arq->Venda.Recno));
  TOrcamentoA4* orcamento = nullptr;
  std::vector<QStringList> itens;
  TRelatorio::Visualizador() = [&](TRelatorio& r) {
    orcamento = qobject_cast<TOrcamentoA4*>(&r);
    ASSERT_NE(orcamento, nullptr);
    itens = orcamento->Itens();
    Palavras = Pdf(r);
  };
  Imprimir(QStringLiteral("Modelo Novo"));
  ASSERT_NE(orcamento, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[1], QStringList({QStringLiteral("Porca"), QString(), QString(), QString()}));
  EXPECT_EQ(Contar(QStringLiteral("PRODUTO")), 0);
  EXPECT_EQ(Contar(QStringLiteral("25,00")), 2);  // the line and "Total  da Nota"
  EXPECT_EQ(Contar(QStringLiteral("5,00")), 1);   // the discount
  EXPECT_EQ(Contar(QStringLiteral("20,00")), 1);   // to pay
  EXPECT_EQ(Contar(QStringLiteral("Mari")), 1);  // attention of
  EXPECT_TRUE(Contem(QStringLiteral("123.456.789-01")));
  // Descriptions and quantities only, by option; the totals stay.
  QStringList opcoes{QStringLiteral("movimentoimprimaorcamentosempreco")};
  Proceda->ListaConfigRede = opcoes;
  orcamento = nullptr;
  Imprimir(QStringLiteral("Modelo Novo"));
  ASSERT_NE(orcamento, nullptr);
  Proceda->ListaConfigRede.clear();
  EXPECT_EQ(Contar(QString::fromUtf8("Preço")), 0);
  EXPECT_EQ(Contar(QStringLiteral("12,50")), 0);
  EXPECT_EQ(Contar(QStringLiteral("25,00")), 1);
  EXPECT_EQ(Contar(QStringLiteral("Qtde")), 1);
}

TEST_F(NotaA4Movimento, ModelosDeRelatorioComOsConjuntosPorNome) {
  VendaSemeada();
  QStringList arquivos, titulos;
  Vizinhos().ExecutarModeloRelatorio = [&](const QString& arquivo, const QMap<QString, QString>& valores) {
    arquivos << QFileInfo(arquivo).fileName();
    titulos << valores.value(QStringLiteral("TituloPrincipal"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TRelatorioLayout r;
    r.Layout = LerLayoutRelatorio(QString::fromUtf8(f.readAll()));
    r.Dados = ConjuntoModeloRelatorio();
    r.Conjuntos = ConjuntosModeloRelatorio();
    r.Valores = valores;
    EXPECT_EQ(r.Conjuntos.size(), arquivos.size() == 1 ? 4 : 5);
    Palavras = Pdf(r);
  };
  // The simple note: the header, the party, the lines but the removed one,
  // and the titles, each from its own set.
  Imprimir(QStringLiteral("Nota Simples fr3"));
  ASSERT_EQ(arquivos, QStringList{"NotaSimples.fr3"}) << Roteiro.Textos().toStdString();
  EXPECT_EQ(titulos.last(), "Loja Exemplo Ltda");
  EXPECT_EQ(Contar(Numero), 1);
  EXPECT_EQ(Contar(QString::fromUtf8("Conceição")), 1);
  EXPECT_EQ(Contar(QStringLiteral("A1")), 1);
  EXPECT_EQ(Contar(QStringLiteral("C3")), 1);
  EXPECT_EQ(Contar(QStringLiteral("B2")), 0);
  EXPECT_EQ(Contar(Numero + "-F01"), 1);
  EXPECT_EQ(Contar(Numero + "-F02"), 1);
  EXPECT_EQ(Contar(QStringLiteral("128,50")), 1);
  const PalavraNotaA4 *a1 = Palavra(QStringLiteral("A1")), *f01 = Palavra(Numero + "-F01");
  ASSERT_TRUE(a1 && f01);
  EXPECT_LT(a1->y0, f01->y0);
  EXPECT_TRUE(ConjuntosModeloRelatorio().isEmpty());
  EXPECT_EQ(ConjuntoModeloRelatorio(), nullptr);
  // The implementation contract: the kind in the settings set.
  Imprimir(QStringLiteral("MIG"));
  ASSERT_EQ(arquivos.size(), 2) << Roteiro.Textos().toStdString();
  EXPECT_EQ(arquivos.last(), "contratoimplantacao.fr3");
  EXPECT_EQ(titulos.last(), QString());
  EXPECT_EQ(Contar(QStringLiteral("CONTRATO")), 1);
  EXPECT_EQ(Contar(QStringLiteral("Venda")), 1);
  EXPECT_EQ(Contar(Numero + "-F02"), 1);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(NotaA4Movimento, BotaoEtiquetaEnfileiraOsProdutosDasLinhas) {
  VendaSemeada();
  modulo->CriaTmpDetalhe();
  Rede("update estoque set estoqueextra1='AZUL', precovenda=15 where codigo='A1'");
  TBotaoImagem* botao = janela->Botao(QStringLiteral("BtEtiqueta"));
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->toolTip(), QString::fromUtf8("Impressão de Etiqueta"));
  EXPECT_TRUE(janela->BtEtiquetaClick()) << Roteiro.Textos().toStdString();
  ASSERT_FALSE(Chamadas.isEmpty());
  EXPECT_EQ(Chamadas.last(), "TCodigoBarra.MostraCpEtiqueta|");
  const std::vector<TLinhaFilaEtiqueta> fila = TEtiquetasDados(Proceda->VarnelLocal, Proceda->Tmp, Proceda->VarnelRede)
                                                   .LerFila(QStringLiteral("codigo"));
  ASSERT_EQ(fila.size(), 2u);  // the removed line is left out
  EXPECT_EQ(fila[0].Item.Codigo, "A1");
  EXPECT_EQ(fila[0].Item.Extra1, "AZUL");
  EXPECT_DOUBLE_EQ(fila[0].Item.Precos[0], 15);
  EXPECT_DOUBLE_EQ(fila[0].Item.Qtde, 2);
  EXPECT_EQ(fila[1].Item.Codigo, "C3");
}

TEST_F(NotaA4Movimento, ModelosDiretosEUnidadeRelacionadaSemLinhasRemovidas) {
  VendaSemeada();
  // A direct model prints the grid's lines, the removed one left out.
  Imprimir(QString::fromUtf8("Nota Simples A4 sem Preços"));
  ASSERT_NE(Nota, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Coluna(kCodigoA4).size(), 2);
  EXPECT_FALSE(Coluna(kCodigoA4).contains("B2"));
  EXPECT_EQ(Contar(QStringLiteral("Pagar")), 0);
  // The related-unit note: the counter's A4 note, a preview even from Print.
  TCaixaSimplesA4* caixa = nullptr;
  int itens = 0;
  QString qtde, memo;
  RelatorioMostrado() = [&](TRelatorio& r) {
    caixa = qobject_cast<TCaixaSimplesA4*>(&r);
    ASSERT_NE(caixa, nullptr);
    itens = caixa->QuantidadeItens();
    qtde = caixa->QtdeItens->text();
    memo = caixa->QrMemo1->text();
  };
  janela->PreviewGeralClick();
  Escolher(QStringLiteral("Nota Simples A4 com Unidade Relacionada"));
  janela->Print->click();
  ASSERT_NE(caixa, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(itens, 2);
  EXPECT_EQ(qtde, "12");
  EXPECT_TRUE(memo.startsWith("Pag Doc:" + Numero + "-F01")) << memo.toStdString();
  EXPECT_TRUE(memo.endsWith(QString::fromUtf8("Entregar à tarde"))) << memo.toStdString();
}

}  // namespace

