// The configuration window's pages driven offscreen: every node of the
// catalogue, the scale defaults, the reader test on a serial port, the
// printing and conversion kinds, the workshop lists, pictures and shortcut
// buttons, the counters, the text-import layouts, the extra printing kinds
// and the replication addresses against a second private server; the
// program's printers given on their page and offered by the lists.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSerialPort>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "configuracao_teste.h"
#include "platform/impressora_sistema.h"
#include "platform/servidor_privado.h"
#include "shared/opcoes.h"
#include "shell/configuracao_global_regras.h"
#include "shell/configuracao_paginas_regras.h"
#include "shell/impressoras_programa.h"
#include "support/impressora_arquivo.h"

namespace {

QListWidgetItem* ItemQueComeca(QListWidget* lista, const QString& inicio) {
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->text().startsWith(inicio)) return lista->item(i);
  return nullptr;
}

void Selecionar(QListWidget* lista, const QString& texto) {
  const auto achados = lista->findItems(texto, Qt::MatchExactly);
  ASSERT_FALSE(achados.isEmpty()) << texto.toStdString();
  lista->setCurrentItem(achados.first());
}

TEST_F(ConfiguracaoGeral, TodosOsNosDoCatalogoAbremSemErro) {
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  TConfiguracaoGlobal j;
  j.MontaTela();
  for (const QString& no : NosConfiguracao()) {
    j.treeChange(no);
    EXPECT_EQ(j.PaginaAtiva(), PaginaDoNo(no)) << no.toStdString();
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // Every page but the two empty ones has fields.
  for (const QString& no : NosConfiguracao()) {
    QWidget* pagina = j.Pagina(PaginaDoNo(no));
    ASSERT_NE(pagina, nullptr);
    const bool vazia = no == QLatin1String("Projetos") || no == QLatin1String("Cinelor");
    const auto campos = pagina->findChildren<QLineEdit*>().size() + pagina->findChildren<QComboBox*>().size() +
                        pagina->findChildren<QAbstractButton*>().size() +
                        pagina->findChildren<QAbstractItemView*>().size() +
                        pagina->findChildren<QPlainTextEdit*>().size() + pagina->findChildren<QLabel*>().size();
    EXPECT_EQ(campos > 0, !vazia) << no.toStdString();
  }
  // A column shown on two pages shows what was typed on either.
  j.treeChange(QStringLiteral("Impressora Fiscal"));
  auto rodapes = j.findChildren<QLineEdit*>(QStringLiteral("Dbfiscal01"));
  ASSERT_EQ(rodapes.size(), 2);
  rodapes[0]->setText(QStringLiteral("VOLTE SEMPRE"));
  emit rodapes[0]->editingFinished();
  j.treeChange(QStringLiteral("Melvora"));
  EXPECT_EQ(rodapes[1]->text(), QStringLiteral("VOLTE SEMPRE"));
  // A plain field of a catalogue page is stored by the Save button.
  j.treeChange(QStringLiteral("Sped Fiscal dados contador"));
  Digitar(j, QStringLiteral("Dbspedcontadornome"), QStringLiteral("MARIA CONTADORA"));
  j.GravarConfigClick();
  EXPECT_EQ(Valor(QStringLiteral("select spedcontadornome from configsped"), Nome()), QStringLiteral("MARIA CONTADORA"));
  EXPECT_EQ(Local(QStringLiteral("select fiscal01 from configgrl")), QStringLiteral("VOLTE SEMPRE"));
}

// The program's printers on their page: a file printer given by its name
// and file (Enter walks the two), refused with a comma or without a file,
// offered at once by the restaurant page's printer lists and known to the
// hub; made the default; removed after "SIM".
TEST_F(ConfiguracaoGeral, ImpressorasDoProgramaNasListas) {
  PrepararImpressoraArquivo(Pasta());
  Proceda->ListarImpressoras();
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Melvora"));
  // The pre-bill's printer and the workstation's default one.
  QList<QComboBox*> listas;
  for (const char* nome : {"Dbimpressorapadraopreconta", "Dbimpressorapadraolocal"}) {
    listas << j.Pagina(QStringLiteral("PgMelvora"))->findChild<QComboBox*>(QString::fromLatin1(nome));
    ASSERT_NE(listas.last(), nullptr) << nome;
  }
  // The lists that offer the printer.
  const auto oferecem = [&](const QString& impressora) {
    int n = 0;
    for (const QComboBox* c : listas) n += c->findText(impressora) != -1;
    return n;
  };
  EXPECT_EQ(oferecem(QStringLiteral("Laser")), 2);
  EXPECT_EQ(oferecem(QStringLiteral("COZINHA")), 0);
  j.treeChange(QStringLiteral("Impressoras"));
  auto* p = j.Pagina(QStringLiteral("PgImpressoras"))->findChild<TImpressorasPrograma*>();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->GradeImpressoras->rowCount(), 1);
  EXPECT_EQ(p->GradeImpressoras->item(0, 0)->text(), "Laser");
  EXPECT_EQ(p->GradeImpressoras->item(0, 3)->text(), "Sim");
  // Refused: a comma in the name, no file.
  p->EdNomeImpressora->setText(QStringLiteral("COZINHA,1"));
  p->EdArquivoImpressora->setText(QStringLiteral("cozinha.prn"));
  EXPECT_FALSE(p->IncluirClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, o nome da impressora não pode ter [,] !!!")))
      << Roteiro.Textos().toStdString();
  p->EdNomeImpressora->setText(QStringLiteral("COZINHA"));
  p->EdArquivoImpressora->clear();
  EXPECT_FALSE(p->IncluirClick());
  EXPECT_EQ(SistemaImpressao::Nomes(), QStringList{"Laser"});
  // Given: by keys, Enter from the name to the file and from the file.
  p->EdArquivoImpressora->setText(QStringLiteral("cozinha.prn"));
  j.show();
  QApplication::setActiveWindow(&j);
  p->EdArquivoImpressora->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(p->EdArquivoImpressora, &enter);
  // The keys back on the name for the next printer.
  EXPECT_EQ(QApplication::focusWidget(), p->EdNomeImpressora);
  EXPECT_TRUE(p->EdNomeImpressora->text().isEmpty());
  EXPECT_EQ(SistemaImpressao::Nomes(), (QStringList{"COZINHA", "Laser"}));
  EXPECT_EQ(SistemaImpressao::Procurar(QStringLiteral("COZINHA")).Porta, QDir(Pasta()).filePath("cozinha.prn"));
  EXPECT_TRUE(Proceda->VerificarImpressora(QStringLiteral("cozinha"), QStringLiteral("N")));
  EXPECT_EQ(oferecem(QStringLiteral("COZINHA")), 2);
  EXPECT_EQ(p->GradeImpressoras->rowCount(), 2);
  EXPECT_EQ(p->GradeImpressoras->item(p->GradeImpressoras->currentRow(), 0)->text(), "COZINHA");
  // The default printer.
  EXPECT_TRUE(p->PadraoClick());
  EXPECT_TRUE(SistemaImpressao::LerDispositivo().startsWith(QStringLiteral("COZINHA,ARQUIVO,")));
  EXPECT_EQ(ImpressoraDesenho().Selecionada().Nome, "COZINHA");
  // Removed after the question.
  Roteiro.Responder(QStringLiteral("SIM"));
  EXPECT_TRUE(p->ExcluirClick());
  EXPECT_EQ(SistemaImpressao::Nomes(), QStringList{"Laser"});
  EXPECT_EQ(oferecem(QStringLiteral("COZINHA")), 0);
  EXPECT_EQ(ImpressoraDesenho().Selecionada().Nome, "Laser");
  RestaurarImpressoras();
}

TEST_F(ConfiguracaoGeral, BalancaToledoRestauraPadrao) {
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Balança"));
  j.CbBalanca->setCurrentText(QStringLiteral("Toledo"));
  j.CbBalancaChange();
  EXPECT_TRUE(j.CbStopBits->isHidden());
  EXPECT_EQ(j.CbBaudRate->count(), 3);
  EXPECT_EQ(j.CbParity->currentText(), QStringLiteral("0 - Nula"));
  j.GravarConfigClick();
  EXPECT_EQ(Local(QStringLiteral("select concat(balanca,'|',balancabaudrate,'|',balancadatabits,'|',balancaparity) "
                                 "from configgrl")),
            QStringLiteral("Toledo|0 - 2400|1 - 8|0 - Nula"));
  // A chosen value survives reopening; only a model change restores defaults.
  ExecutaSqlLocal(QStringLiteral("update configgrl set balancabaudrate='2 - 9600'"));
  TConfiguracaoGlobal k;
  k.MontaTela();
  k.treeChange(QStringLiteral("Balança"));
  EXPECT_EQ(k.CbBaudRate->currentText(), QStringLiteral("2 - 9600"));
  k.CbBalanca->setCurrentText(QStringLiteral("Filizola MF-C 30"));
  k.CbBalancaChange();
  EXPECT_FALSE(k.CbStopBits->isHidden());
  EXPECT_EQ(k.CbBaudRate->currentText(), QStringLiteral("3 - cbr9600"));
  EXPECT_EQ(k.CbStopBits->currentText(), QStringLiteral("0 - sb10"));
  // "C&F P15" keeps the lists shown and sets no defaults.
  k.CbBalanca->setCurrentText(QStringLiteral("C&F P15"));
  k.CbBalancaChange();
  EXPECT_EQ(k.CbBaudRate->count(), 9);
}

// A pseudo-terminal pair stands for the reader's serial cable.
TEST_F(ConfiguracaoGeral, LeitorSerialTestadoNumaPorta) {
  const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(mestre, 0);
  ASSERT_EQ(grantpt(mestre), 0);
  ASSERT_EQ(unlockpt(mestre), 0);
  const QString escravo = QString::fromLocal8Bit(ptsname(mestre));
  ExecutaSqlLocal(QStringLiteral("update configgrl set leitorporta=") + TextoSql(escravo) +
                  QStringLiteral(",leitorbaudrate='4800',leitordatabits='7'"));
  {
    TConfiguracaoGlobal j;
    j.MontaTela();
    j.treeChange(QStringLiteral("Leitor Serial"));
    j.CxCfBtTestarLeitorClick();
    ASSERT_NE(j.ComPort1, nullptr);
    ASSERT_TRUE(j.ComPort1->isOpen()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(j.ComPort1->baudRate(), 4800);
    EXPECT_EQ(j.ComPort1->dataBits(), QSerialPort::Data7);
    ASSERT_EQ(write(mestre, "78 91 234\r\n", 11), 11);
    QElapsedTimer relogio;
    relogio.start();
    while (j.LeitorResultado->text().trimmed() != QLatin1String("7891234") && relogio.elapsed() < 3000) {
      QApplication::processEvents();
      usleep(10000);
    }
    EXPECT_EQ(j.LeitorResultado->text().trimmed(), QStringLiteral("7891234"));
    EXPECT_EQ(j.LeitorResultado->text().size(), 50);
    // A speed outside the four keeps the port's previous one.
    ExecutaSqlLocal(QStringLiteral("update configgrl set leitorbaudrate='19200'"));
    j.AbrirArquivos();
    j.CxCfBtTestarLeitorClick();
    EXPECT_EQ(j.ComPort1->baudRate(), 4800);
    j.FormClose();
    EXPECT_FALSE(j.ComPort1->isOpen());
  }
  close(mestre);
}

TEST_F(ConfiguracaoGeral, TiposDeImpressaoEConversao) {
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Movimentação de Estoque"));
  Selecionar(j.TipoMovimentacao, QStringLiteral("Venda"));
  const int layoutsVenda = j.TipoImpressao->count();
  ASSERT_GT(layoutsVenda, 5);
  for (int i = 0; i < layoutsVenda; ++i) EXPECT_EQ(j.TipoImpressao->item(i)->checkState(), Qt::Checked);
  j.TipoImpressao->findItems(QStringLiteral("Recibo"), Qt::MatchExactly).first()->setCheckState(Qt::Unchecked);
  const QStringList gravadas =
      LinhasDoTexto(Valor(QStringLiteral("select tipoimpressao from configgeral"), Nome()));
  EXPECT_EQ(gravadas.size(), layoutsVenda - 1);
  EXPECT_FALSE(gravadas.contains(QStringLiteral("[Venda] Recibo")));
  EXPECT_TRUE(gravadas.contains(QStringLiteral("[Venda] Nota Simples A4")));
  // The other kinds show unticked afterwards; "Compra" never lists "Compra Consignada".
  Selecionar(j.TipoMovimentacao, QStringLiteral("Compra"));
  for (int i = 0; i < j.TipoImpressao->count(); ++i) EXPECT_EQ(j.TipoImpressao->item(i)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(j.TipoImpressao->findItems(QStringLiteral("Recibo"), Qt::MatchExactly).isEmpty());

  // Conversions: empty means all; unticking one stores the other 19.
  Selecionar(j.TipoMovimentacao, QStringLiteral("Orçamento"));
  ASSERT_EQ(j.TipoConversao->count(), 7);
  j.TipoConversao->findItems(QStringLiteral("Orçamento -> Venda"), Qt::MatchExactly).first()->setCheckState(Qt::Unchecked);
  const QStringList conversoes = LinhasDoTexto(Valor(QStringLiteral("select tipoconversao from configgeral"), Nome()));
  EXPECT_EQ(conversoes.size(), 19);
  EXPECT_FALSE(conversoes.contains(QStringLiteral("[Orçamento] Orçamento -> Venda")));
  EXPECT_TRUE(conversoes.contains(QStringLiteral("[Venda] Venda -> Simples Remessa")));
  // Reopened, the page shows what was stored.
  TConfiguracaoGlobal k;
  k.MontaTela();
  k.treeChange(QStringLiteral("Movimentação de Estoque"));
  Selecionar(k.TipoMovimentacao, QStringLiteral("Orçamento"));
  EXPECT_EQ(k.TipoConversao->findItems(QStringLiteral("Orçamento -> Venda"), Qt::MatchExactly).first()->checkState(),
            Qt::Unchecked);
  EXPECT_EQ(k.TipoConversao->findItems(QStringLiteral("Orçamento -> Pedido"), Qt::MatchExactly).first()->checkState(),
            Qt::Checked);
}

TEST_F(ConfiguracaoGeral, OficinaLayoutsETipo) {
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Oficina"));
  ASSERT_EQ(j.CkImp->count(), 26);
  j.findChild<QTabWidget*>(QStringLiteral("PgOficina1"))->setCurrentIndex(1);
  for (int i = 0; i < j.CkImp->count(); ++i) EXPECT_EQ(j.CkImp->item(i)->checkState(), Qt::Checked);
  for (int i = 2; i < j.CkImp->count(); ++i) {
    QSignalBlocker b(j.CkImp);
    j.CkImp->item(i)->setCheckState(Qt::Unchecked);
  }
  j.CkImp->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(Valor(QStringLiteral("select tipoimpressaooficina from configoficina"), Nome()), QStringLiteral("Carta Rápido"));
  auto* moto = j.findChild<QRadioButton*>(QStringLiteral("CkMOTO"));
  ASSERT_NE(moto, nullptr);
  moto->click();
  EXPECT_EQ(Valor(QStringLiteral("select tipooficina from configoficina"), Nome()), QStringLiteral("MOTO"));
}

TEST_F(ConfiguracaoGeral, ContadoresGravadosNaHora) {
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Numeração do Contador"));
  auto digitarContador = [&](const QString& coluna, const QString& texto) {
    auto* e = j.findChild<QLineEdit*>(QStringLiteral("Contador") + coluna);
    ASSERT_NE(e, nullptr) << coluna.toStdString();
    e->setText(texto);
    e->setModified(true);
    emit e->editingFinished();
  };
  digitarContador(QStringLiteral("VENDA"), QStringLiteral("150"));
  EXPECT_EQ(Valor(QStringLiteral("select venda from contador"), Nome()), QStringLiteral("150"));
  // The invoice counter is stored as typed too.
  digitarContador(QStringLiteral("NUMNOTAFISCAL"), QStringLiteral("77"));
  EXPECT_EQ(Valor(QStringLiteral("select numnotafiscal from contador"), Nome()), QStringLiteral("77"));
  // A text that is no whole number is refused and the counter kept.
  digitarContador(QStringLiteral("VENDA"), QStringLiteral("15x"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, [15x] não é um número inteiro válido !!!")));
  EXPECT_EQ(Valor(QStringLiteral("select venda from contador"), Nome()), QStringLiteral("150"));
  // An emptied edit changes nothing; the read-only counters cannot be typed.
  digitarContador(QStringLiteral("VENDA"), QString());
  EXPECT_EQ(Valor(QStringLiteral("select venda from contador"), Nome()), QStringLiteral("150"));
  EXPECT_TRUE(j.findChild<QLineEdit*>(QStringLiteral("Contadordav"))->isReadOnly());
}

TEST_F(ConfiguracaoGeral, LayoutDeImportacaoTxt) {
  Db->CriaCliente();
  Db->CriaMigraTxt();
  {
    TConfiguracaoGlobal j;
    j.MontaTela();
    j.treeChange(QStringLiteral("Importar TXT"));
    ASSERT_EQ(j.LxArquivo->currentItem()->text(), QStringLiteral("Cliente"));
    ASSERT_GT(j.CkCampo->count(), 5);
    EXPECT_EQ(ItemQueComeca(j.CkCampo, QStringLiteral("(recno)")), nullptr);
    QListWidgetItem* fantasia = ItemQueComeca(j.CkCampo, QStringLiteral("(fantasia)"));
    ASSERT_NE(fantasia, nullptr);
    EXPECT_EQ(fantasia->checkState(), Qt::Unchecked);
    fantasia->setCheckState(Qt::Checked);
    j.CkCampo->setCurrentItem(fantasia);
    j.CkCampoClickCheck();
    EXPECT_EQ(j.EdPosicao->text(), QStringLiteral("000"));
    // A position of zero is refused and nothing is stored.
    j.GravarImportacaoClick();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Posição do Campo tem que ser maior que zero !!!")));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from migratxt"), Nome()), QStringLiteral("0"));
    j.EdPosicao->setText(QStringLiteral("5"));
    j.EdComprimento->setText(QStringLiteral("30"));
    j.GravarImportacaoClick();
    EXPECT_EQ(Valor(QStringLiteral("select cliente from migratxt"), Nome()),
              QStringLiteral("(fantasia)") + QString(17, QLatin1Char(' ')) + QStringLiteral("[Ini=005 Fim=030]"));
  }
  // Reopened, the entry shows ticked with its position and length.
  TConfiguracaoGlobal k;
  k.MontaTela();
  k.treeChange(QStringLiteral("Importar TXT"));
  QListWidgetItem* fantasia = ItemQueComeca(k.CkCampo, QStringLiteral("(fantasia)"));
  ASSERT_NE(fantasia, nullptr);
  EXPECT_EQ(fantasia->checkState(), Qt::Checked);
  k.CkCampo->setCurrentItem(fantasia);
  k.CkCampoClickCheck();
  EXPECT_EQ(k.EdPosicao->text(), QStringLiteral("005"));
  EXPECT_EQ(k.EdComprimento->text(), QStringLiteral("030"));
}

TEST_F(ConfiguracaoGeral, ImpressaoExtraExigeModuloTituloENome) {
  Db->CriaImpressaoTipo();
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Impressão Extra"));
  j.ImpressaoTipoAfterInsert();
  QTableWidget* g = j.GradeImpressaoTipo;
  ASSERT_EQ(g->rowCount(), 1);
  EXPECT_EQ(g->item(0, 3)->text(), QStringLiteral("S"));
  g->item(0, 0)->setText(QStringLiteral("Estoque"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("[Estoque] está incorreto")));
  EXPECT_TRUE(g->item(0, 0)->text().isEmpty());
  g->item(0, 0)->setText(QStringLiteral("Venda"));
  g->item(0, 2)->setText(QStringLiteral("NotaExtra"));
  j.GravarConfigClick();  // the Save button of this page stores the row only
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, o título do formulário deve ser preenchido !!!")));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from impressaotipo"), Nome()), QStringLiteral("0"));
  g->item(0, 1)->setText(QStringLiteral("Nota d'água"));
  j.GravarConfigClick();
  EXPECT_EQ(Valor(QStringLiteral("select concat(modulo,'|',tituloformulario,'|',ativo) from impressaotipo"), Nome()),
            QStringLiteral("Venda|Nota d'água|S"));
  EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("Alterações Gravadas !!!")));
}

TEST_F(ConfiguracaoGeral, LogomarcaFigurasEBotoesDeAtalho) {
  const QString jpg = Pasta() + QStringLiteral("/escolhida.jpg");
  QImage imagem(140, 60, QImage::Format_RGB32);
  imagem.fill(Qt::darkBlue);
  ASSERT_TRUE(imagem.save(jpg, "JPEG"));
  QString escolhido = jpg;
  TConfiguracaoGlobal::RoteiroArquivo = [&](const QString&) { return escolhido; };
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Logomarca"));
  j.LogoJPGClick();
  EXPECT_EQ(Valor(QStringLiteral("select logodefinida from configgeral"), Nome()), QStringLiteral("S"));
  EXPECT_GT(Valor(QStringLiteral("select length(logomarca) from configgeral"), Nome()).toInt(), 100);
  EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/bmp/logotipo.bmp")));
  EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/bmp/logotipo.jpg")));
  ASSERT_NE(j.Foto, nullptr);
  EXPECT_FALSE(j.Foto->pixmap().isNull());
  // "Del" acts on the logo page only.
  j.treeChange(QStringLiteral("Vendas"));
  j.DelClick();
  EXPECT_EQ(Valor(QStringLiteral("select length(logomarca) > 0 from configgeral"), Nome()), QStringLiteral("1"));
  j.treeChange(QStringLiteral("Logomarca"));
  j.DelClick();
  EXPECT_EQ(Valor(QStringLiteral("select coalesce(length(logomarca),0) from configgeral"), Nome()), QStringLiteral("0"));
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/bmp/logotipo.jpg")));
  // A cancelled dialog changes nothing.
  escolhido.clear();
  j.LogoJPGClick();
  EXPECT_EQ(Valor(QStringLiteral("select coalesce(length(logomarca),0) from configgeral"), Nome()), QStringLiteral("0"));
  // The letterhead picture goes to its own column.
  escolhido = jpg;
  j.treeChange(QStringLiteral("Timbrado"));
  j.LogoJPGClick(j.findChild<QLabel*>(QStringLiteral("SindicatoLogoTop")));
  EXPECT_GT(Valor(QStringLiteral("select length(sindicatologotop) from configkelvar"), Nome()).toInt(), 100);
  // A shortcut button's picture is the file the main window reads.
  j.treeChange(QStringLiteral("Botões de Atalho"));
  j.EscolheIcone(2);
  EXPECT_FALSE(QImage(Pasta() + QStringLiteral("/bmp/botao3.bmp")).isNull());
  TConfiguracaoGlobal::RoteiroArquivo = nullptr;
}

// The replication address is stored only when a reachable server holds the
// system's database; a second private server plays the remote one.
TEST_F(ConfiguracaoGeral, EnderecoDeReplicacao) {
  Db->CriaIpSincronia();
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.treeChange(QStringLiteral("Replicação"));
  QTableWidget* g = j.GradeSincronia;
  // Saving with no row does nothing and shows nothing.
  j.BtSincroniaSalvarClick();
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  j.BtSincroniaExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Não existe nada para excluir, arquivo vazio !!!")));
  j.BtSincroniaIncluirClick();
  ASSERT_EQ(g->rowCount(), 1);
  EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("root"));
  EXPECT_EQ(g->item(0, 3)->text(), BancoPadraoReplicacao(Proceda->DiretorioPravelo.Text));
  EXPECT_FALSE(g->item(0, 3)->text().contains(QLatin1Char('/')));
  // An empty address is refused (database and user restored first).
  g->item(0, 1)->setText(QString());
  g->item(0, 3)->setText(QString());
  j.BtSincroniaSalvarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Ip do servidor não pode ficar em branco verifique !!!")));
  EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("root"));
  EXPECT_FALSE(g->item(0, 3)->text().isEmpty());
  // A workstation on a network database cannot replicate.
  const QString hostLocal = Proceda->VarnelLocal.HostName;
  Proceda->VarnelLocal.HostName = QStringLiteral("outra-maquina");
  j.BtSincroniaSalvarClick();
  Proceda->VarnelLocal.HostName = hostLocal;
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("porque ele está funcionando em rede")));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, QStringLiteral("Muita Atenção"));

  ServidorPrivado remoto(m_base->path() + QStringLiteral("/remoto"));
  remoto.OpcoesExtras << QStringLiteral("--innodb-flush-log-at-trx-commit=0") << QStringLiteral("--innodb-doublewrite=0")
                      << QStringLiteral("--innodb-buffer-pool-size=32M");
  remoto.Rede = true;
  remoto.PortaRede = 0;
  remoto.EnderecoEscuta = QStringLiteral("127.0.0.1");
  QString erro;
  ASSERT_TRUE(remoto.Iniciar(&erro)) << erro.toStdString();
  auto noRemoto = [&](const QString& sql, const QString& banco = QString()) {
    DefinirServidorLocal(remoto.Endereco());
    Sql(sql, banco);
    DefinirServidorLocal(ServidorDeTeste());
  };
  noRemoto(QStringLiteral("create user if not exists 'root'@'127.0.0.1'"));
  noRemoto(QStringLiteral("grant all on *.* to 'root'@'127.0.0.1' with grant option"));
  noRemoto(QStringLiteral("create database central"));
  noRemoto(QStringLiteral("create table cliente (recno int auto_increment primary key, fantasia varchar(60))"),
           QStringLiteral("central"));
  const QString endereco = QStringLiteral("127.0.0.1:%1").arg(remoto.Porta());
  g->item(0, 0)->setText(endereco);
  g->item(0, 2)->setText(remoto.SenhaRoot());
  g->item(0, 3)->setText(QStringLiteral("central"));
  // The server answers but holds no customer: refused.
  j.BtSincroniaSalvarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não foi possível acessar a base de dados Varnel no o IP [") + endereco));
  EXPECT_EQ(Local(QStringLiteral("select count(*) from ipsincronia")), QStringLiteral("0"));
  // With a customer row the address is stored.
  noRemoto(QStringLiteral("insert into cliente (fantasia) values ('PRIMEIRO')"), QStringLiteral("central"));
  j.BtSincroniaSalvarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("a configuração de replicação foi feita com sucesso")));
  EXPECT_EQ(Local(QStringLiteral("select concat(ipservidor,'|',login,'|',ipdatabase) from ipsincronia")),
            endereco + QStringLiteral("|root|central"));
  // An address where nothing answers is refused.
  remoto.Parar();
  j.BtSincroniaSalvarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não foi possível estabelecer conexão com o IP [") + endereco));
  // Deleting asks first.
  Roteiro.Responder(QStringLiteral("SIM"));
  j.BtSincroniaExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Deseja excluir replicação para IP [") + endereco + QStringLiteral("] ?")));
  EXPECT_EQ(Local(QStringLiteral("select count(*) from ipsincronia")), QStringLiteral("0"));
}

TEST_F(ConfiguracaoGeral, AtividadesDaNotaEletronica) {
  Sql(QStringLiteral("update configgeral set atividadenfeipibaseicms='COMERCIO VAREJISTA'"), Nome());
  TConfiguracaoGlobal j;
  j.MontaTela();
  // Saving before the page was shown keeps the stored list.
  j.GravarConfigClick();
  EXPECT_EQ(Valor(QStringLiteral("select atividadenfeipibaseicms from configgeral"), Nome()),
            QStringLiteral("COMERCIO VAREJISTA"));
  j.treeChange(QStringLiteral("Nota Fiscal Eletrônica"));
  ASSERT_EQ(j.ListaAtividades->count(), 1);
  j.CbAtividadesChange(QStringLiteral("VAREJISTA"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, já existe esta atividade na lista")));
  j.CbAtividadesChange(QStringLiteral("INDUSTRIA"));
  j.GravarConfigClick();
  EXPECT_EQ(Valor(QStringLiteral("select atividadenfeipibaseicms from configgeral"), Nome()),
            QStringLiteral("COMERCIO VAREJISTA\r\nINDUSTRIA"));
}

// With VARNEL_CAPTURA naming a folder, a page of the window is saved there.
TEST_F(ConfiguracaoGeral, CapturaPaginas) {
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (pasta.isEmpty()) GTEST_SKIP() << "VARNEL_CAPTURA not set";
  TConfiguracaoGlobal j;
  j.MontaTela();
  j.show();
  j.tree->setCurrentItem(j.tree->findItems(QStringLiteral("Movimentação de Estoque"), Qt::MatchExactly).first());
  Selecionar(j.TipoMovimentacao, QStringLiteral("Orçamento"));
  QApplication::processEvents();
  EXPECT_TRUE(j.grab().save(pasta + QStringLiteral("/configuracao-paginas.png")));
}

}  // namespace
