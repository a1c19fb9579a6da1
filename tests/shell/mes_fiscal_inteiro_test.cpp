// A shop's fiscal month through its windows, on one empty database that
// only the windows fill: a new city and the IBGE code of the one the shop
// starts with, the company with its state registration and address, the
// terminal, the tax code and cash at the printer, the bank account with its
// boleto fields, a customer with CNPJ and state registration, a product
// with its NCM and sale PIS/COFINS situations; a sale with its CFOP paid in
// two boletos at the bank; the NF-e screen from the movement window: the
// shop's A1 certificate imported, the emulated authority's CA, homologation
// and the CRT on its settings; the note sent, authorised, its DANFE saved
// from the preview as PDF and read back (key and barcode); the correction
// letter, and the month's Sintegra and SPED with the note regular; the
// sale's two boletos printed and read back, the day's CNAB remittance; a
// second sale, its note authorised and then cancelled, and the month's
// Sintegra and SPED again holding the first note regular and the second
// cancelled; every item of the PAF fiscal menu from the register (F12),
// each writing its file or telling why not; then the register opened again
// from the menu sells for cash. Every key goes to the widget that has the
// focus. Run at 1024x768 and 1366x768; every window of the road is kept as
// a picture when VARNEL_CAPTURA names a folder.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>

#include "finance/telas/boleto_bancario.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_files/telas/frm_rel_sintegra_atual.h"
#include "fiscal_files/telas/frm_sped_fiscal.h"
#include "nfe/dados/nfe_emissao_config.h"
#include "nfe/servicos/nfe_enderecos.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/seletor_certificado.h"
#include "paf/telas/menu_fiscal_paf.h"
#include "platform/sefaz_emulada.h"
#include "shared/janelas_botoes.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"
#include "support/certificados_teste.h"
#include "support/cnab400_conferencia.h"
#include "support/paf/conferencia_paf.h"
#include "support/pdf_lido.h"
#include "support/efd/verificador_efd.h"
#include "support/sintegra/verificador_sintegra.h"
#include "support/primeiro_dia.h"
#include "printing/telas/paineis_previa.h"
#include "printing/telas/pre_imprime_novo.h"

namespace {

// The emulated tax authority of the shop's state (homologation), one for the
// whole run, checking what it takes against the published schemas.
TSefazEmulada& AutoridadeSp() {
  static TSefazEmulada* s = [] {
    auto* a = new TSefazEmulada(certificados_teste::Certificados().CaPem, QStringLiteral(VARNEL_ESQUEMAS_NFE));
    a->AdicionarHost(QStringLiteral("SP.homologacao"));
    return a;
  }();
  return *s;
}

// The FEBRABAN boleto as banks publish it: 44 digits of barcode (bank,
// currency 9, general check digit by modulo 11, due-date factor, amount in
// centavos, 25 digits of the bank's own field) and the digitable line of
// five fields, the first three closed by a modulo 10 digit.
int Mod10Febraban(const QString& d) {
  int soma = 0, peso = 2;
  for (int i = d.size() - 1; i >= 0; --i, peso = 3 - peso) {
    const int p = d[i].digitValue() * peso;
    soma += p / 10 + p % 10;
  }
  return (10 - soma % 10) % 10;
}
int DvGeralFebraban(const QString& d43) {
  int soma = 0, peso = 2;
  for (int i = d43.size() - 1; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1) soma += d43[i].digitValue() * peso;
  const int dv = 11 - soma % 11;
  return (dv == 0 || dv == 10 || dv == 11) ? 1 : dv;
}
QString LinhaDigitavelFebraban(const QString& b) {
  const QString c1 = b.mid(0, 4) + b.mid(19, 5), c2 = b.mid(24, 10), c3 = b.mid(34, 10);
  const auto campo = [](const QString& c, int corte) {
    const QString d = c + QString::number(Mod10Febraban(c));
    return d.left(corte) + "." + d.mid(corte);
  };
  return campo(c1, 5) + " " + campo(c2, 5) + " " + campo(c3, 5) + " " + b.mid(4, 1) + " " + b.mid(5, 14);
}
// The due-date factor: days since 07/10/1997 from 1000, restarting at 1000
// on 22/02/2025.
int FatorVencimento(const QDate& d) {
  const qint64 dias = QDate(1997, 10, 7).daysTo(d);
  return dias < 9000 ? int(dias) : int(1000 + QDate(2025, 2, 22).daysTo(d));
}

class MesFiscalInteiro : public RoteiroDaLoja {
protected:
  void SetUp() override {
    RoteiroDaLoja::SetUp();
    if (IsSkipped()) return;
    // The authority as `varnel-sefaz` leaves it: its hosts written for the
    // program; its CA is typed on the NF-e settings.
    TSefazEmulada& s = AutoridadeSp();
    s.DefinirComportamento(QStringLiteral("SP.homologacao"), {});
    s.LimparRequisicoes();
    NotaUtil::DefinirArquivoServidores(s.GravarArquivoServidores());
    QFile::copy(s.ArquivoCA(), QDir(Pasta()).filePath("sefaz-ca.pem"));
    // The shop's own store of certificates, in its folder.
    qputenv("VARNEL_CERTIFICADOS", QDir(Pasta()).filePath("certificados").toLocal8Bit());
    PrepararImpressoraArquivo(Pasta());
  }
  void TearDown() override {
    qunsetenv("VARNEL_CERTIFICADOS");
    RoteiroDaLoja::TearDown();
  }

  // Tables, "Tabela de cidades": a new city with its IBGE code (the name,
  // Enter walks back to the code, Enter saves); then the code of the city
  // the structure check took from the default customer, typed in its row.
  void CadastrarCidade(TMenuModulos* menu, const QString& nova, const QString& codigoNova, const QString& cidade,
                       const QString& codigo, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuCidade"));
    auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    ConferirNaTela(t);
    ASSERT_EQ(Focado(), t->Grid1);
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(t->Grid1->currentColumn(), t->ColunaDe("cidade"));
    DigitarEnter(nova);
    ASSERT_EQ(t->Grid1->currentColumn(), t->ColunaDe("cidadecodigo"));
    ASSERT_NE(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);
    EXPECT_EQ(V("select count(*) from cidade where cidade='" + nova + "'"), "0");
    DigitarEnter(codigoNova);
    if (t->EstadoAtual() != TTabelasAdmin::Estado::Navegando) Tecla(Qt::Key_Escape);  // the next row given up
    EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select cidadecodigo from cidade where cidade='" + nova + "'"), codigoNova);
    // The other city's row (Up/Down), its code column (Left/Right).
    const auto linha = [&] { return t->Celula(t->Grid1->currentRow(), "cidade"); };
    for (int i = 0; i < 20 && linha() != cidade; ++i) Tecla(Qt::Key_Down);
    for (int i = 0; i < 20 && linha() != cidade; ++i) Tecla(Qt::Key_Up);
    ASSERT_EQ(linha(), cidade);
    const int alvo = t->ColunaDe("cidadecodigo");
    for (int i = 0; i < 20 && t->Grid1->currentColumn() != alvo; ++i)
      Tecla(t->Grid1->currentColumn() < alvo ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(t->Grid1->currentColumn(), alvo);
    Digitar(codigo);
    FotografarJanela(t, "mes-fiscal-cidade" + sufixo + ".png");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    if (t->EstadoAtual() != TTabelasAdmin::Estado::Navegando) Tecla(Qt::Key_Escape);
    EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Tables, "Tabela de cliente": a company that buys, with its CNPJ and
  // state registration on "Dados Complementares" and its address (the
  // district registered on the way, the city chosen) on "Endereço".
  void CadastrarClienteEmpresa(TMenuModulos* menu, const QString& sufixo) {
    NovoCliente(menu, QStringLiteral("Mercado Boa Vista"));
    ASSERT_FALSE(HasFatalFailure());
    TCadastroCliente* cad = CadastroCliente;
    TrocarTextoEnter(QStringLiteral("MERCADO BOA VISTA LTDA"));
    const auto ate = [&](const char* nome) { TabAte(cad->Campo(nome)); };
    const auto campo = [&](const char* nome, const QString& texto) {
      ate(nome);
      if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
      Digitar(texto);
      Tecla(Qt::Key_Tab);
    };
    campo("cgc", QStringLiteral("11.444.777/0001-61"));
    campo("inscricaoestadual", QStringLiteral("110.042.490.114"));
    for (int i = 0; i < 20 && cad->Pagina->currentWidget() != cad->PgEndereco; ++i)
      Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(cad->Pagina->currentWidget(), cad->PgEndereco);
    campo("cep", QStringLiteral("01310-100"));
    campo("endereco", QStringLiteral("Avenida Paulista"));
    campo("numero", QStringLiteral("1000"));
    // A new shop's districts are registered through the search (F3); the
    // city is the one of the city table.
    for (const auto& [nome, valor] : {std::pair{"bairro", QStringLiteral("BELA VISTA")},
                                      std::pair{"cidade", QStringLiteral("SAO PAULO")}}) {
      ate(nome);
      if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
      ASSERT_TRUE(FocoEm(cad->Campo(nome))) << NomeFocado().toStdString();
      F3NaBusca(valor);
    }
    campo("uf", QStringLiteral("SP"));
    if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
    FotografarJanela(cad, "mes-fiscal-cliente" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // save
    EXPECT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Navegando) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Financeiro, "Conta corrente": the shop's account at Itaú, typed along
  // a new row (Enter walks the columns), the bank chosen through F3, Alt+S.
  void CadastrarContaBancaria(TMenuModulos* menu, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Financeiro"), QStringLiteral("BtMenuContaCorrente"));
    auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    ConferirNaTela(t);
    ASSERT_EQ(Focado(), t->Grid1) << NomeFocado().toStdString();
    Tecla(Qt::Key_Insert);
    const QList<QPair<QString, QString>> campos = {
        {"clienteconta", "ITAU LOJA"}, {"nomebanco", "ITAÚ"}, {"numeroconta", "12345-7"},
        {"agencia", "0057"}, {"tipo", "C"}, {"tipoinscricao", "J"}};
    QMap<int, QString> porColuna;
    for (const auto& [campo, valor] : campos) {
      const int c = t->ColunaDe(campo);
      ASSERT_GE(c, 0) << campo.toStdString();
      porColuna[c] = valor;
    }
    const int ultima = porColuna.lastKey();
    for (int i = 0; i < 80 && t->Grid1->currentColumn() <= ultima; ++i) {
      const int c = t->Grid1->currentColumn();
      if (porColuna.contains(c)) {
        if (c == t->ColunaDe("nomebanco"))
          F3NaBusca(porColuna.value(c));
        else
          Digitar(porColuna.value(c));
        porColuna.remove(c);
      }
      if (porColuna.isEmpty()) break;
      if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
    }
    EXPECT_TRUE(porColuna.isEmpty()) << porColuna.keys().size() << " left, at column " << t->Grid1->currentColumn();
    // The boleto's fields, on "Dados Complementares" under the grid: Alt+D
    // brings its first field (Tab in the grid walks the grid's columns),
    // Tab on along the page.
    Tecla(Qt::Key_D, QString(), Qt::AltModifier);
    ASSERT_EQ(t->Pg->currentWidget(), t->PgComplemento);
    ASSERT_EQ(Focado(), t->Db[0]) << NomeFocado().toStdString();
    const QList<QPair<int, QString>> naPagina = {{0, "ANA MODAS LTDA"}, {4, "2"}, {5, "N"}, {11, "109"},
                                                 {18, "11.222.333/0001-81"}, {24, "1"}};
    for (const auto& [slot, valor] : naPagina) {
      TeclaAte(t->Db[slot]);
      Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
      Digitar(valor);
      EXPECT_EQ(t->Db[slot]->text(), valor) << slot;
    }
    FotografarJanela(t, "mes-fiscal-conta" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The product sold: a T-shirt with its NCM and sale PIS/COFINS situation.
  void CadastrarCamiseta(TMenuModulos* menu) {
    TEstoqueCadastro* cad =
        CadastrarProduto(menu, {"00010", "CAMISETA BASICA", "UND", "20,00", "39,90", "000", QString(), QString(),
                                "61091000", "01"});
    ASSERT_NE(cad, nullptr);
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Estoque, the movement window: a sale of `qtde` T-shirts to the
  // customer; its CFOP, from the list the shop's CFOPs come with (Alt+T, on
  // to the documents, over to the column, F3); Alt+S. The sale's record.
  QString VendaDeCamisetas(TMenuModulos* menu, QWidget*& mov, const QString& qtde) {
    AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuMovimento"));
    mov = Janela("TEstoqueSaida");
    EXPECT_NE(mov, nullptr) << Roteiro.Textos().toStdString();
    auto* saida = qobject_cast<TEstoqueSaida*>(mov);
    if (!saida) return QString();
    NovaVenda(mov, QStringLiteral("MERCADO BOA VISTA"));
    if (HasFatalFailure()) return QString();
    LinhaDoDocumento(mov, QStringLiteral("10"), qtde, QString());
    Tecla(Qt::Key_T, QString(), Qt::AltModifier);
    TeclaAte(saida->DbgVenda);
    const int natureza = saida->ColunaDoCampo(QStringLiteral("natureza"));
    for (int i = 0; i < 40 && saida->DbgVenda->currentColumn() != natureza; ++i)
      Tecla(saida->DbgVenda->currentColumn() < natureza ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(saida->DbgVenda->currentColumn(), natureza);
    F3NaBusca(QStringLiteral("5.102"));
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    return V("select max(recno) from venda where tipo='1'");
  }


  // On the NF-e screen's "Configuração": the A1 file and its password,
  // "Importar"; on "WebService" the authority's CA, "Homologação", "Salvar".
  void ConfigurarNfe(TNotaFiscalEletronica& t, const QString& sufixo) {
    // The settings panel opens on "Dados": back to the panel's tabs, Left
    // to "Configuração".
    Apertar(t.BtnConfigurar);
    QTabBar* abas = nullptr;
    for (QTabBar* b : t.Page->findChildren<QTabBar*>())
      if (b->parentWidget() == t.Page) abas = b;
    ASSERT_NE(abas, nullptr);
    TeclaAte(abas, Qt::Key_Backtab, Qt::ShiftModifier);
    const int configuracao = t.Page->indexOf(t.PgConfiguracao);
    for (int i = 0; i < 10 && t.Page->currentIndex() != configuracao; ++i)
      Tecla(t.Page->currentIndex() < configuracao ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(t.Page->currentWidget(), t.PgConfiguracao) << NomeFocado().toStdString();
    const auto& c = certificados_teste::Certificados();
    TeclaAte(t.edtCaminho);
    Digitar(c.A1Pfx);
    TeclaAte(t.edtSenha);
    Digitar(c.Senha);
    Apertar(t.btnImportarCertificado);
    EXPECT_TRUE(Roteiro.Mostrou("] importado e selecionado, válido até")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(t.edtNumSerie->text(), c.A1.NumeroSerie);
    FotografarJanela(&t, "mes-fiscal-nfe-certificado" + sufixo + ".png");
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(t.PgConfiguracao->currentIndex(), 1) << NomeFocado().toStdString();
    EXPECT_EQ(t.cbUF->currentText(), "SP");
    TeclaAte(t.edtArquivoCA);
    Digitar(QDir(Pasta()).filePath("sefaz-ca.pem"));
    // The environment: from the choice checked (Tab stops on it) Right to
    // "Homologação"; the company's regime (3, normal) as its CRT.
    ASSERT_NE(t.rgTipoAmb->checkedButton(), nullptr);
    TeclaAte(t.rgTipoAmb->checkedButton(), Qt::Key_Backtab, Qt::ShiftModifier);
    if (t.rgTipoAmb->checkedId() != 1) Tecla(Qt::Key_Right);
    EXPECT_EQ(t.rgTipoAmb->checkedId(), 1) << NomeFocado().toStdString();
    TeclaAte(t.EdtCRTCodigo);
    Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
    Digitar(QStringLiteral("3"));
    FotografarJanela(&t, "mes-fiscal-nfe-webservice" + sufixo + ".png");
    Apertar(t.btnSalvarConfig1);
  }

  // From the list of notes: "Gerar" creates the sale's note and sends it;
  // it comes back authorised and its DANFE shows in the preview, saved
  // from there as a PDF whose text and barcode are read back.
  void EmitirNfe(TNotaFiscalEletronica& t, const QString& venda, const QString& arquivo, const QString& sufixo) {
    if (t.PnGeral->isVisible()) Tecla(Qt::Key_Escape);  // the settings panel closed, back to the list
    ASSERT_FALSE(t.PnGeral->isVisible());
    Roteiro.Limpar();
    // The DANFE's preview opens while the note is stored: saved as PDF
    // (a click on the toolbar's "PDF", the file's name, Enter), then Esc.
    QString pdf;
    QuandoAbrir("TPreImprimeNovo", [&](QWidget& w) {
      auto* previa = qobject_cast<TPreImprimeNovo*>(&w);
      ASSERT_NE(previa, nullptr);
      FotografarJanela(previa, "mes-fiscal-" + arquivo + sufixo + ".png");
      previa->BtPdf->click();
      ASSERT_EQ(Focado(), previa->PnGravar->FileName);
      DigitarEnter(arquivo);
      pdf = FormProceda->DriveLocal.Text + FormProceda->DiretorioPravelo.Text + "/pdf/" + arquivo + ".pdf";
      Tecla(Qt::Key_Escape);
    });
    Apertar(t.btnCriarEnviar);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(V("select autorizacao from danfe where numero='" + venda + "'"), "Autorizado")
        << Roteiro.Textos().toStdString();
    const QString chave = V("select left(danfe,44) from danfe where numero='" + venda + "'");
    EXPECT_TRUE(chave.startsWith("35")) << chave.toStdString();
    ASSERT_FALSE(pdf.isEmpty()) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString() << Roteiro.Textos().toStdString();
    const QString texto = TextoDoPdf(pdf, true);
    EXPECT_TRUE(texto.contains("DANFE")) << texto.toStdString();
    QString chaveMascarada;
    for (int i = 0; i < 44; i += 4) chaveMascarada += chave.mid(i, 4) + (i < 40 ? " " : "");
    EXPECT_TRUE(texto.contains(chaveMascarada)) << chaveMascarada.toStdString() << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains("MERCADO BOA VISTA LTDA")) << texto.toStdString();
    EXPECT_TRUE(BarrasDoPdf(pdf).contains(chave)) << BarrasDoPdf(pdf).join(',').toStdString();
    Ativar(&t);
  }

  // A fiscal file the window said it wrote in the program folder's "txt",
  // checked by the published layout's reader: its lines of one record kind.
  QStringList ArquivoGerado(const QString& nome, QStringList (*verificar)(const QString&), const QString& registro) {
    const QString pasta = FormProceda->PastaPrograma() + "/txt";
    EXPECT_TRUE(Roteiro.Mostrou("Arquivo (" + nome + ") Gerado no Diretório (" + pasta + ")"))
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(verificar(pasta + "/" + nome).join('\n'), QString());
    QFile f(pasta + "/" + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    QStringList linhas;
    for (const QString& l : QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
      if (l.startsWith(registro)) linhas << l;
    return linhas;
  }

  // A note of the month as the fiscal files must hold it.
  struct TNotaDoMes {
    QString Nf, Chave, Total;  // the total in centavos, 13 digits
    bool Cancelada = false;
  };

  // "Gerar Sintegra" from the reports of the menu on the month so far (the
  // window's own period), "Siga"; the file checked against the published
  // layout; its record 50 of each note (by number) gives the note's
  // situation, "N" regular or "S" cancelled, and its total.
  void SintegraDoMes(TMenuModulos* menu, const QList<TNotaDoMes>& esperadas, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Relatórios"), QStringLiteral("BtMenuSintegra"));
    auto* j = qobject_cast<TFrmRelSintegraAtual*>(Janela("TFrmRelSintegraAtual"));
    ASSERT_NE(j, nullptr) << Roteiro.Textos().toStdString();
    Ativar(j);
    ConferirNaTela(j);
    ASSERT_EQ(Focado(), j->InicioEspecial) << NomeFocado().toStdString();
    FotografarJanela(j, "mes-fiscal-sintegra" + sufixo + ".png");
    Roteiro.Limpar();
    Apertar(j->BtSiga);
    const QStringList notas = ArquivoGerado("sintegra.txt", VerificadorSintegra::VerificarArquivo, "50");
    ASSERT_EQ(notas.size(), esperadas.size()) << notas.join('\n').toStdString();
    for (const TNotaDoMes& n : esperadas) {
      SCOPED_TRACE(n.Nf.toStdString());
      const QString numero = n.Nf.right(6).rightJustified(6, '0');
      const QStringList doNumero = notas.filter(QRegularExpression("^.{45}" + numero));
      ASSERT_EQ(doNumero.size(), 1) << notas.join('\n').toStdString();
      const QString r50 = doNumero.front();
      EXPECT_EQ(r50.mid(2, 14), "11444777000161");  // the customer
      EXPECT_EQ(r50.mid(40, 2), "55");              // the model
      EXPECT_EQ(r50.mid(51, 4), "5102");
      EXPECT_EQ(r50.mid(56, 13), n.Total);
      EXPECT_EQ(r50.mid(125, 1), n.Cancelada ? "S" : "N") << r50.toStdString();
    }
    j->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // "Gerar Sped Fiscal" from the reports of the menu on the month so far:
  // the sales ticked and the blocks 0, C, E and 9 (Down to each, Space),
  // "Siga"; the ICMS obligation the configuration's revenue code and day
  // give taken (SIM); the file checked against the published rules; the
  // C100 of each note (by key) gives its situation ("00" regular, "02"
  // cancelled).
  void SpedDoMes(TMenuModulos* menu, const QList<TNotaDoMes>& esperadas, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Relatórios"), QStringLiteral("BtMenuSped"));
    auto* j = qobject_cast<TFrmSpedFiscal*>(Janela("TFrmSpedFiscal"));
    ASSERT_NE(j, nullptr) << Roteiro.Textos().toStdString();
    Ativar(j);
    ConferirNaTela(j);
    const auto marcar = [&](QListWidget* lista, const QString& item) {
      TeclaAte(lista);
      for (int i = 0; i < lista->count() && (!lista->currentItem() || lista->currentItem()->text() != item); ++i)
        Tecla(Qt::Key_Down);
      ASSERT_EQ(lista->currentItem()->text(), item);
      if (lista->currentItem()->checkState() != Qt::Checked) Tecla(Qt::Key_Space, QStringLiteral(" "));
      EXPECT_EQ(lista->currentItem()->checkState(), Qt::Checked) << item.toStdString();
    };
    // The whole month, as the file is delivered.
    ASSERT_EQ(Focado(), j->InicioEspecialfiscal) << NomeFocado().toStdString();
    const QDate hoje = QDate::fromString(FormProceda->DataDisplay.Text.left(10), "dd/MM/yyyy");
    TeclaAte(j->FimEspecialFiscal);
    Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
    Digitar(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString("ddMMyyyy"));
    marcar(j->CkListSpedTipo, QStringLiteral("Venda"));
    for (const char* b : {"Bloco 0", "Bloco C", "Bloco E", "Bloco 9"}) marcar(j->CkListSpedBlocos, QString::fromLatin1(b));
    FotografarJanela(j, "mes-fiscal-sped" + sufixo + ".png");
    Roteiro.Limpar();
    Roteiro.Responder(QStringLiteral("SIM"));
    Apertar(j->ImSiga);
    const QStringList c100 = ArquivoGerado("SpedFiscal.txt", VerificadorEfd::VerificarArquivo, "|C100|");
    ASSERT_EQ(c100.size(), esperadas.size()) << c100.join('\n').toStdString();
    for (const TNotaDoMes& n : esperadas) {
      const QStringList daChave = c100.filter("|" + n.Chave + "|");
      ASSERT_EQ(daChave.size(), 1) << n.Chave.toStdString() << "\n" << c100.join('\n').toStdString();
      const QStringList c = daChave.front().split('|');
      EXPECT_EQ(c.value(5), "55");
      EXPECT_EQ(c.value(6), n.Cancelada ? "02" : "00") << daChave.front().toStdString();
      EXPECT_EQ(c.value(9), n.Chave) << daChave.front().toStdString();
    }
    j->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The correction letter: its button opens the settings on the letter's
  // text; Esc back to the list, "Gerar" sends it.
  void CartaDeCorrecao(TNotaFiscalEletronica& t, const QString& venda, const QString& correcao) {
    Roteiro.Limpar();
    Apertar(t.ImCartaDeCorrecao);
    ASSERT_EQ(Focado(), t.MemoCartaDeCorrecao) << NomeFocado().toStdString() << Roteiro.Textos().toStdString();
    Digitar(correcao);
    Tecla(Qt::Key_Escape);
    Apertar(t.btnCriarEnviar);
    EXPECT_EQ(V("select concat(c.nSeqEvento,'|',c.Correcao) from danfecc c join danfe d on d.danfe=c.danfe where "
                "d.numero='" + venda + "'"),
              "1|" + correcao)
        << Roteiro.Textos().toStdString();
  }

  // "Cancelar": the reason typed, the sale kept, "Siga", confirmed.
  void CancelarNfe(TNotaFiscalEletronica& t, const QString& venda, const QString& motivo) {
    Roteiro.Limpar();
    Apertar(t.btnCancNF);
    ASSERT_EQ(Focado(), t.EdMotivoCancelamento) << NomeFocado().toStdString();
    Digitar(motivo);
    TeclaAte(t.CkManterNota);
    Tecla(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(t.CkManterNota->isChecked());
    Roteiro.Responder(QStringLiteral("SIM"));
    Apertar(t.CancelamentoSiga);
    EXPECT_TRUE(Roteiro.Mostrou("tem certeza que deseja cancelar a nota fiscal")) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Roteiro.Mostrou("Cancelamento de nota fiscal realizada com sucesso !!!")) << Roteiro.Textos().toStdString();
    // The note goes with the cancelling document; the sale kept takes a new
    // number, without note; the month's other notes stay as they were.
    EXPECT_EQ(V("select group_concat(concat_ws('|',d.autorizacao,v.placa) separator ';') from danfe d join venda v on "
                "v.numero=d.numero where d.autorizacao<>'Autorizado'"),
              "Cancelada|" + venda);
    EXPECT_EQ(V("select count(*) from venda where tipo='1' and coalesce(nf,'')=''"), "1");
  }

  // "Boleto bancário" on the movement's toolbar: the laser boleto, "Siga";
  // the preview saved as PDF, read back: one page a title, barcode and
  // digitable line by the bank's published layout (Itaú), 199,50 each, due
  // on `vencimentos`.
  void BoletosDaVenda(QWidget* mov, const QStringList& vencimentos, const QString& sufixo) {
    QString pdf;
    bool abriu = false;
    QuandoAbrir("TBoletoBancario", [&](QWidget& b) {
      abriu = true;
      ConferirNaTela(&b);
      QCheckBox* lazer = nullptr;
      for (QCheckBox* c : b.findChildren<QCheckBox*>())
        if (c->text().startsWith("Boleto Completo")) lazer = c;
      QPushButton* siga = nullptr;
      for (QPushButton* c : b.findChildren<QPushButton*>())
        if (c->text() == "&Siga") siga = c;
      ASSERT_TRUE(lazer && siga);
      if (!lazer->isChecked()) {
        TeclaAte(lazer);
        Tecla(Qt::Key_Space, QStringLiteral(" "));
      }
      ASSERT_TRUE(lazer->isChecked());
      FotografarJanela(&b, "mes-fiscal-boleto" + sufixo + ".png");
      QuandoAbrir("TPreImprimeNovo", [&](QWidget& w2) {
        auto* previa = qobject_cast<TPreImprimeNovo*>(&w2);
        ASSERT_NE(previa, nullptr);
        ConferirNaTela(previa);
        FotografarJanela(previa, "mes-fiscal-boleto-previa" + sufixo + ".png");
        previa->BtPdf->click();
        ASSERT_EQ(Focado(), previa->PnGravar->FileName);
        DigitarEnter("boletos");
        pdf = FormProceda->DriveLocal.Text + FormProceda->DiretorioPravelo.Text + "/pdf/boletos.pdf";
        Tecla(Qt::Key_Escape);
      });
      Apertar(siga);
    });
    NaBarraDoMovimento(mov, "BtBoleto");
    ASSERT_TRUE(abriu) << Roteiro.Textos().toStdString();
    ASSERT_FALSE(pdf.isEmpty()) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    const QString texto = TextoDoPdf(pdf, true);
    ASSERT_EQ(vencimentos.size(), 2);
    for (int pagina = 1; pagina <= 2; ++pagina) {
      SCOPED_TRACE(pagina);
      const QStringList barras = BarrasDoPdf(pdf, pagina);
      ASSERT_EQ(barras.size(), 1) << barras.join(',').toStdString();
      const QString b = barras.front();
      ASSERT_EQ(b.size(), 44) << b.toStdString();
      EXPECT_EQ(b.left(4), "3419");
      EXPECT_EQ(b.mid(4, 1).toInt(), DvGeralFebraban(b.left(4) + b.mid(5)));
      const QDate venc = QDate::fromString(vencimentos[pagina - 1], Qt::ISODate);
      EXPECT_EQ(b.mid(5, 4).toInt(), FatorVencimento(venc)) << venc.toString().toStdString();
      EXPECT_EQ(b.mid(9, 10), "0000019950");
      // Itaú's field: wallet, our number and its digit, agency, account and
      // its digit, 000.
      const QString livre = b.mid(19);
      EXPECT_EQ(livre.left(3), "109");
      EXPECT_EQ(livre.mid(12, 4), "0057");
      EXPECT_EQ(livre.mid(16, 6), "123457");
      EXPECT_EQ(livre.mid(11, 1).toInt(), Mod10Febraban("0057" "12345" + livre.left(11)));
      EXPECT_EQ(livre.mid(21, 1).toInt(), Mod10Febraban("0057" "12345"));
      EXPECT_EQ(livre.right(3), "000");
      EXPECT_TRUE(texto.contains(LinhaDigitavelFebraban(b)))
          << LinhaDigitavelFebraban(b).toStdString() << "\n" << texto.toStdString();
    }
    EXPECT_TRUE(texto.contains("MERCADO BOA VISTA LTDA")) << texto.toStdString();
  }

  // The day's remittance to the bank: "Contas a Receber" from the menu, its
  // "Boleto" button over the listed titles, "Arquivo de Lote", "Siga"; the
  // file checked against Itaú's published CNAB 400 layout: header, the two
  // titles, trailer; each title for its due date and 199,50, to the shop's
  // agency and account.
  void RemessaDoDia(TMenuModulos* menu, const QStringList& vencimentos, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Financeiro"), QStringLiteral("BtMenuReceber"));
    QWidget* contas = Janela("TCprContas");
    ASSERT_NE(contas, nullptr) << Roteiro.Textos().toStdString();
    Ativar(contas);
    ConferirNaTela(contas);
    Roteiro.Limpar();
    bool abriu = false;
    QuandoAbrir("TBoletoBancario", [&](QWidget& b) {
      abriu = true;
      ConferirNaTela(&b);
      auto* tela = qobject_cast<TBoletoBancario*>(&b);
      ASSERT_NE(tela, nullptr);
      QCheckBox* lote = tela->CkLote;
      ASSERT_TRUE(lote->isVisible());
      TeclaAte(lote);
      Tecla(Qt::Key_Space, QStringLiteral(" "));
      ASSERT_TRUE(lote->isChecked());
      EXPECT_FALSE(tela->CkBoletoLazer->isChecked());
      FotografarJanela(&b, "mes-fiscal-remessa" + sufixo + ".png");
      Apertar(tela->SigaBoleto);
    });
    // From the listing (its first cell) back along the toolbar to "Boleto".
    ASSERT_EQ(NomeFocado(), "DbgRecPag");
    Tecla(Qt::Key_Home, QString(), Qt::ControlModifier);
    TeclaAte(Controle<QToolButton>(contas, "BtBoleto"), Qt::Key_Backtab, Qt::ShiftModifier);
    Tecla(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(abriu) << Roteiro.Textos().toStdString();
    const QString remessa = FormProceda->PastaPrograma() + "/txt/LT" +
                            QDate::fromString(FormProceda->DataDisplay.Text.left(10), "dd/MM/yyyy").toString("ddMMyy") +
                            ".rem";
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Arquivo de Lote Gerado com Sucesso na Pasta " + remessa))
        << Roteiro.Textos().toStdString();
    QFile arquivo(remessa);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << remessa.toStdString();
    const std::string bytes = arquivo.readAll().toStdString();
    const auto faltas = conferencia_cnab400::Conferir(bytes, "341");
    EXPECT_TRUE(faltas.empty()) << QStringList([&] {
      QStringList l;
      for (const auto& f : faltas) l << QString::fromStdString(f);
      return l;
    }()).join('\n').toStdString();
    const auto registros = conferencia_cnab400::linhas(bytes);
    ASSERT_EQ(registros.size(), 4u);
    for (int i = 1; i <= 2; ++i) {
      SCOPED_TRACE(i);
      const std::string& d = registros[size_t(i)];
      EXPECT_EQ(d.substr(0, 1), "1");
      EXPECT_EQ(conferencia_cnab400::campo(d, 18, 21), "0057");
      EXPECT_EQ(conferencia_cnab400::campo(d, 24, 29), "123457");
      EXPECT_EQ(conferencia_cnab400::campo(d, 121, 126),
                QDate::fromString(vencimentos[i - 1], Qt::ISODate).toString("ddMMyy").toStdString());
      EXPECT_EQ(conferencia_cnab400::campo(d, 127, 139), "0000000019950");
      EXPECT_EQ(conferencia_cnab400::campo(d, 219, 234), "0211444777000161");
    }
    contas->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The NF-e screen opened from the movement's toolbar on its document,
  // `passo` run in it.
  void NaTelaDaNfe(QWidget* mov, std::function<void(TNotaFiscalEletronica&)> passo) {
    EXPECT_TRUE(PelaBarraDoMovimento<TNotaFiscalEletronica>(mov, "TNotaFiscalEletronica", "BtNfe", std::move(passo)))
        << Roteiro.Textos().toStdString();
  }

  // --- The PAF fiscal menu.

  // The file an item of the fiscal menu told it wrote ("Arquivo (name) ...
  // (folder)"), with its folder; empty when none was told.
  QString ArquivoAnunciado() const {
    static const QRegularExpression aviso(QStringLiteral("^Arquivo \\(([^)]+)\\) [^(]*\\((.+)\\)$"));
    const auto& m = Roteiro.Mensagens();
    for (auto i = m.rbegin(); i != m.rend(); ++i)
      if (const auto r = aviso.match(i->Texto); r.hasMatch()) return r.captured(2) + "/" + r.captured(1);
    return QString();
  }

  // In a form of the fiscal menu: Tab to each date field, Home, its
  // digits typed over the mask.
  static void DatasDoFormulario(QDialog& d, const QList<QPair<const char*, QString>>& datas) {
    for (const auto& [nome, data] : datas) {
      auto* campo = Controle<QLineEdit>(&d, nome);
      ASSERT_NE(campo, nullptr);
      TeclaAte(campo);
      Tecla(Qt::Key_Home);
      Digitar(data);
    }
  }
  // Tab to the form's button `nome`, Enter.
  static void SigaDoFormulario(QDialog& d, const char* nome) {
    TeclaAte(Controle(&d, nome));
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
  }
  // Tab to the form's box `nome`, Space ticks it.
  static void MarcarNoFormulario(QDialog& d, const char* nome) {
    auto* caixa = Controle<QCheckBox>(&d, nome);
    ASSERT_NE(caixa, nullptr);
    TeclaAte(caixa);
    if (!caixa->isChecked()) Tecla(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(caixa->isChecked()) << nome;
  }

  // An item of the fiscal menu: Down until its button has the focus,
  // Enter; the form it opens (`formulario`, when it opens one) walked by
  // `passo`. The messages it gave are those since the item started.
  void ItemDoMenuFiscal(QWidget* menuFiscal, const char* botao, const char* formulario,
                        const std::function<void(QDialog&)>& passo, const QString& sufixo) {
    SCOPED_TRACE(botao);
    Ativar(menuFiscal);  // as the window system gives it the keys back after a form
    auto* b = Controle<QPushButton>(menuFiscal, botao);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    TeclaAte(b, Qt::Key_Down);
    auto abriu = std::make_shared<bool>(false);
    if (formulario)
      QuandoAbrir(formulario, [abriu, passo, sufixo, nome = QString::fromLatin1(formulario)](QWidget& w) {
        *abriu = true;
        ConferirNaTela(&w);
        FotografarJanela(&w, "mes-fiscal-paf-" + nome + sufixo + ".png");
        auto* d = qobject_cast<QDialog*>(&w);
        ASSERT_NE(d, nullptr);
        passo(*d);
      });
    Roteiro.Limpar();
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (formulario) { EXPECT_TRUE(*abriu) << Roteiro.Textos().toStdString(); }
  }

  // Each item of the fiscal menu the shop's edition shows, from the register
  // (F12) on the month's database: the printer's readings and reports on
  // the emulated printer's tape, each file where the item told it wrote it,
  // the technical index refused with its reason; Esc closes the menu.
  void MenuFiscalDoMes(TBalcao* caixa, const QString& sufixo) {
    TEcfEmulada& ecf = EcfEmulada();
    Ativar(caixa);
    Tecla(Qt::Key_F12);
    QWidget* m = Janela("TMenuFiscalPAF");
    ASSERT_NE(m, nullptr) << Roteiro.Textos().toStdString();
    Ativar(m);
    ConferirNaTela(m);
    FotografarJanela(m, "mes-fiscal-menu-paf" + sufixo + ".png");
    EXPECT_EQ(NomeFocado(), "BtnPafLeituraX");
    const QDate hoje = QDate::fromString(FormProceda->DataDisplay.Text.left(10), "dd/MM/yyyy");
    const QString de = QDate(hoje.year(), hoje.month(), 1).toString("ddMMyyyy"), ate = hoje.toString("ddMMyyyy");
    const QString txt = FormProceda->PastaPrograma() + "/txt";
    // A report printed on the fiscal printer: what the tape took since.
    qsizetype fita = 0;
    const auto impresso = [&] { return ecf.Fita().mid(fita).join('\n'); };
    // The file the item told, in its folder; a file of the PAF layouts
    // (`conferir`) read against them, its signature checked.
    const auto arquivo = [&](const QString& esperado, bool conferir = false) {
      const QString caminho = ArquivoAnunciado();
      EXPECT_FALSE(caminho.isEmpty()) << Roteiro.Textos().toStdString();
      EXPECT_TRUE(QFileInfo::exists(caminho)) << caminho.toStdString();
      if (!esperado.isEmpty()) { EXPECT_EQ(caminho, txt + "/" + esperado) << Roteiro.Textos().toStdString(); }
      if (conferir) {
        EXPECT_EQ(ConferenciaPaf::Falhas(caminho, ConfiguracaoEcf().ChaveEadPublica).join('\n'), QString())
            << caminho.toStdString();
      }
    };
    const auto semFormulario = [](QDialog&) {};

    // "LX": the X reading on the printer.
    fita = ecf.Fita().size();
    Roteiro.ResponderA("Deseja Imprimir Leitura X", "SIM");
    ItemDoMenuFiscal(m, "BtnPafLeituraX", nullptr, semFormulario, sufixo);
    EXPECT_TRUE(impresso().contains("LEITURA X")) << impresso().toStdString() << Roteiro.Textos().toStdString();

    // "LMFC" (the Ato Cotepe file), "LMFS" (as a file) and "Espelho MFD" of
    // the month: the shop's printer model has no library reading its fiscal
    // memory nor giving the MFD's mirror; each refused with the reason, the
    // form left with Esc.
    const auto naoSuportada = [&](QDialog& d) {
      EXPECT_TRUE(Roteiro.Mostrou("Função não suportada pelo modelo de ECF utilizado")) << Roteiro.Textos().toStdString();
      EXPECT_FALSE(Roteiro.Mostrou("Deseja Realmente")) << Roteiro.Textos().toStdString();
      EXPECT_TRUE(d.isVisible());
      Tecla(Qt::Key_Escape);
      EXPECT_FALSE(d.isVisible());
    };
    for (const char* leitura : {"BtnPafLmfc", "BtnPafLmfs"})
      ItemDoMenuFiscal(m, leitura, "TMenuPafMemoriaFiscal", [&](QDialog& d) {
        DatasDoFormulario(d, {{"InicioMemoria", de}, {"FimMemoria", ate}});
        MarcarNoFormulario(d, leitura == QLatin1String("BtnPafLmfc") ? "ckCompletaAto1704Data" : "CkSerialDataArquivo");
        SigaDoFormulario(d, "MemoriaFiscalSiga");
        naoSuportada(d);
      }, sufixo);
    ItemDoMenuFiscal(m, "BtnPafEspelhoMFD", "TMenuPafEspelhoMFD", [&](QDialog& d) {
      DatasDoFormulario(d, {{"edtDataInicioEspMFD", de.left(4) + de.right(2)}, {"edtDataFimEspMFD", ate.left(4) + ate.right(2)}});
      SigaDoFormulario(d, "EspelhoMfdSiga");
      naoSuportada(d);
    }, sufixo);

    // "Tab. Prod.": the products of every company of the shop.
    Roteiro.ResponderA("Deseja gerar tabela de Produtos", "SIM");
    ItemDoMenuFiscal(m, "Button1", nullptr, semFormulario, sufixo);
    arquivo(QStringLiteral("PRODUTO.txt"), true);

    // "Arq. MFD" of the month, by date.
    ItemDoMenuFiscal(m, "Button14", "TMenuPafArqMFD", [&](QDialog& d) {
      DatasDoFormulario(d, {{"InicioMFD", de}, {"FimMFD", ate}});
      Roteiro.ResponderA("Deseja Gerar Arq MFD", "SIM");
      SigaDoFormulario(d, "BtnMFDsiga");
    }, sufixo);
    arquivo(NomeArquivoMfdPaf);

    // "Estoque": the whole stock.
    ItemDoMenuFiscal(m, "BtEstoque", "TMenuPafEstoque", [&](QDialog& d) {
      Roteiro.ResponderA("Deseja gerar Arquivo de Estoque", "SIM");
      SigaDoFormulario(d, "BtEstoqueTotal");
    }, sufixo);
    arquivo(QString(), true);

    // "Meios de Pagto" of the month, on the printer.
    fita = ecf.Fita().size();
    ItemDoMenuFiscal(m, "Button4", "TMenuPafMeiosPagamentos", [&](QDialog& d) {
      DatasDoFormulario(d, {{"InicioRelFormaPag", de}, {"FinalRelFormaPag", ate}});
      SigaDoFormulario(d, "BtnPafFormaPagamentoSiga");
    }, sufixo);
    EXPECT_TRUE(impresso().contains("RELATORIO GERENCIAL")) << impresso().toStdString() << Roteiro.Textos().toStdString();

    // "DAV Emitidos" of the month, as the file.
    ItemDoMenuFiscal(m, "BtnRelDav", "TMenuPafDavEmitidos", [&](QDialog& d) {
      DatasDoFormulario(d, {{"InicioPerDavEmitido", de}, {"FinalPerDavEmitido", ate}});
      MarcarNoFormulario(d, "CkDavArquivo");
      SigaDoFormulario(d, "BtnGerarDavEmitidoSiga");
    }, sufixo);
    arquivo(QStringLiteral("ArqDavEmitidosPaf.txt"), true);

    // "Movimento por ECF" of the day.
    ItemDoMenuFiscal(m, "BtMovimentoECF", "TMenuPafMovimentoPorEcf", [&](QDialog& d) {
      DatasDoFormulario(d, {{"DtInicioArqEletMovimento", ate}, {"DtFinalArqEletMovimento", ate}});
      SigaDoFormulario(d, "ArqEletMovimentoSiga");
    }, sufixo);
    arquivo(QString(), true);

    // "Vendas do Período" of the month: Sintegra (the form stays), then SPED.
    ItemDoMenuFiscal(m, "btnVendasdoPeriodo", "TMenuPafVendasDoPeriodo", [&](QDialog& d) {
      DatasDoFormulario(d, {{"InicioVdSintegra", de}, {"FimVdSintegra", ate}});
      Roteiro.ResponderA("Emitir Vendas do Periodo, convênio 57/95", "SIM");
      SigaDoFormulario(d, "BtnVendasPeriodoSiga");
      arquivo(QString());
      // The window system gives the keys back to the form the generator
      // left.
      if (!Focado()) Ativar(&d);
      DatasDoFormulario(d, {{"iniciospedfiscal", de}, {"FimSpedFiscal", ate}});
      Roteiro.ResponderA("emitir vendas do período, ato cotepe 09/08", "SIM");
      SigaDoFormulario(d, "btnspeedfiscal");
    }, sufixo);
    EXPECT_FALSE(Roteiro.Mostrou("não pode ser gerado")) << Roteiro.Textos().toStdString();

    // "Tab. Indice Técnico Produção": not a restaurant's edition, refused.
    ItemDoMenuFiscal(m, "btnTabIndiceProducao", nullptr, semFormulario, sufixo);
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Este PAF-ECF não executa funções de baixa de estoque com base em índices "
                                "técnicos de produção"))
        << Roteiro.Textos().toStdString();

    // "Identificação do PAF-ECF": the program's files listed and signed,
    // the report on the printer.
    QFile::remove(FormProceda->PastaPrograma() + "/ArqMD5.txt");
    fita = ecf.Fita().size();
    Roteiro.ResponderA("Deseja Imprimir Identificação do PAF-ECF", "SIM");
    ItemDoMenuFiscal(m, "BtnIdentificacaoPaf", nullptr, semFormulario, sufixo);
    EXPECT_TRUE(QFileInfo::exists(FormProceda->PastaPrograma() + "/ArqMD5.txt"));
    EXPECT_TRUE(impresso().contains("IDENTIFICAÇÃO DO PAF-ECF")) << impresso().toStdString()
                                                                 << Roteiro.Textos().toStdString();

    // "Parametros de configuração", on the printer.
    fita = ecf.Fita().size();
    ItemDoMenuFiscal(m, "btnParametroConfiguracao", nullptr, semFormulario, sufixo);
    EXPECT_TRUE(impresso().contains("RELATORIO GERENCIAL")) << impresso().toStdString() << Roteiro.Textos().toStdString();

    QPointer<QWidget> vivo(m);
    Ativar(m);
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull() || !vivo->isVisible());
  }
};

TEST_F(MesFiscalInteiro, DaEmpresaAoCaixaDepoisDosArquivos) {
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirProgramaNovo("ANA", "SEGREDO", sufixo);
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();

  // São Paulo with its IBGE code, then the company in it, with its state
  // registration and address, on the page of the tax files.
  CadastrarCidade(menu, QStringLiteral("CAMPINAS"), QStringLiteral("3509502"), QStringLiteral("SAO PAULO"),
                  QStringLiteral("3550308"), sufixo);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(V("select group_concat(concat_ws('|',cidade,cidadecodigo) order by cidade) from cidade"),
            "CAMPINAS|3509502,SAO PAULO|3550308");
  NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
    CamposDaConfiguracao(j, "Sped, Sintegra e DMS",
                         {{"CNPJEmpresa", "11.222.333/0001-81"},
                          {"InscricaoEstadualEmpresa", "111.111.110.110"},
                          {"RazaoSocial", "ANA MODAS LTDA"},
                          {"fantasiaempresa", "LOJA DA ANA"},
                          {"Endereco", "RUA AUGUSTA"},
                          {"Numero", "500"},
                          {"Bairro", "CONSOLACAO"},
                          {"cidadeempresa", "SAO PAULO"},
                          {"Cep", "01304000"},
                          {"SiglaEstado", "SP"},
                          {"Telefone", "1133334444"},
                          {"CodigoConvenio", "3"},
                          {"CodigoNatureza", "3"},
                          {"CodigoArquivo", "1"}});
    FotografarJanela(&j, "mes-fiscal-empresa" + sufixo + ".png");
    CamposDaConfiguracao(j, "Sped Fiscal dados contador",
                         {{"spedcontadornome", "CARLOS CONTADOR"},
                          {"spedcontadorcpf", "111.444.777-35"},
                          {"spedcontadorcrc", "1SP123456"},
                          {"spedcontadorcep", "01310100"},
                          {"spedcontadorendereco", "AVENIDA PAULISTA"},
                          {"spedcontadornum", "900"},
                          {"spedcontadorcidadecodigo", "3550308"},
                          {"SpedCodigoReceitaIcms", "0759"},
                          {"SpedDiaVencimentoIcms", "20"}});
    CamposDaConfiguracao(j, "Variavéis Globais", {{"estadoempresa", "SÃO PAULO"}});
  });
  EXPECT_EQ(V("select concat_ws('|',cnpjempresa,inscricaoestadualempresa,cidadeempresa,siglaestado) from configgeral"),
            "11.222.333/0001-81|111.111.110.110|SAO PAULO|SP");

  // The machine's number and the fiscal printer's model; the tax code and
  // cash as the printer reads them; the accounts of sales; the shop's
  // account at Itaú with its boleto fields.
  ConfigurarTerminal(menu, sufixo);
  CadastrarTributos(menu, {{"000", "T18", "18"}}, sufixo);
  CadastrarFormasPagamento(menu, {{"DINHEIRO", "Dinheiro", "", "", ""}}, sufixo);
  ConfigurarContas(menu);
  CadastrarContaBancaria(menu, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(V("select concat_ws('|',nomebanco,agencia,numeroconta,carteira,nossonumero,cpfcnpj) from conta where "
              "clienteconta='ITAU LOJA'"),
            "ITAÚ|0057|12345-7|109|1|11.222.333/0001-81")
      << Roteiro.Textos().toStdString();

  // The customer, a company of São Paulo; the product with its NCM.
  CadastrarClienteEmpresa(menu, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(V("select concat_ws('|',fantasia,cgc,inscricaoestadual,bairro,cidade,uf) from cliente where "
              "fantasia<>'CLIENTE PADRAO'"),
            "MERCADO BOA VISTA|11.444.777/0001-61|110.042.490.114|BELA VISTA|SAO PAULO|SP");
  CadastrarCamiseta(menu);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(V("select concat_ws('|',codigo,ncm,tributaria,coalesce(codigoipi,''),piscst,cofcst) from estoque where "
              "codigo='00010'"),
            "00010|61091000|000||01|01");

  // The sale of ten T-shirts, paid in two boletos 30 days apart at Itaú.
  QWidget* mov = nullptr;
  const QString venda = VendaDeCamisetas(menu, mov, QStringLiteral("10"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(mov, nullptr);
  EXPECT_EQ(V("select concat_ws('|',cliente,natureza,format(total,2)) from venda where recno=" + venda),
            "MERCADO BOA VISTA|5.102|399.00")
      << Roteiro.Textos().toStdString();
  PagarAPrazo(QStringLiteral("BOLETO"), QStringLiteral("2"), {"VENDAS", "VENDA DE PRODUTOS", "ITAU LOJA"},
              "mes-fiscal-venda-pagamento" + sufixo + ".png");
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,clienteconta,format(valorprevisto,2)) order by "
              "datavencimento) from recpag where cliente='MERCADO BOA VISTA'"),
            "BOLETO|ITAU LOJA|199.50,BOLETO|ITAU LOJA|199.50")
      << Roteiro.Textos().toStdString();

  // The NF-e screen from the movement's toolbar: its settings, then the
  // note. With no certificate chosen yet, the screen opens on the store's
  // chooser, empty: Esc, told where to import one.
  const QString numero = V("select numero from venda where recno=" + venda);
  QuandoAbrir("TFormSeletorCertificado", [](QWidget&) { Tecla(Qt::Key_Escape); });
  NaTelaDaNfe(mov, [&](TNotaFiscalEletronica& t) {
    ConfigurarNfe(t, sufixo);
    if (HasFatalFailure()) return;
    EmitirNfe(t, numero, QStringLiteral("danfe"), sufixo);
  });
  ASSERT_FALSE(HasFatalFailure());
  // The settings kept: the certificate in the shop's store, the
  // authority's CA typed.
  const QSettings ini(NfeConfiguracaoTela::ArquivoPadrao(FormProceda->PastaPrograma()), QSettings::IniFormat);
  EXPECT_EQ(ini.value("WebService/ArquivoCA").toString(), QDir(Pasta()).filePath("sefaz-ca.pem"));
  EXPECT_EQ(TRepositorioCertificados().Certificados().size(), 1);
  TNotaDoMes primeira{V("select nf from venda where numero='" + numero + "'"),
                      V("select left(danfe,44) from danfe where numero='" + numero + "'"), "0000000039900"};
  ASSERT_FALSE(primeira.Nf.isEmpty());

  // The screen opened again on the sale, now with its note: the correction
  // letter; the month's Sintegra and SPED with the note regular.
  NaTelaDaNfe(mov, [&](TNotaFiscalEletronica& t) {
    CartaDeCorrecao(t, numero, QStringLiteral("Entrega na doca 2 da Rua D'Avila, fundos"));
  });
  ASSERT_FALSE(HasFatalFailure());
  SintegraDoMes(menu, {primeira}, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  SpedDoMes(menu, {primeira}, sufixo);
  ASSERT_FALSE(HasFatalFailure());

  // The sale's boletos from the movement's toolbar, read back from their
  // PDF; the day's CNAB 400 remittance of both titles.
  const QStringList vencimentos =
      V("select group_concat(datavencimento order by datavencimento) from recpag where cliente='MERCADO BOA VISTA'")
          .split(',');
  BoletosDaVenda(mov, vencimentos, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  mov->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  RemessaDoDia(menu, vencimentos, sufixo);
  ASSERT_FALSE(HasFatalFailure());

  // A second sale, five T-shirts in one boleto, through the movement window
  // again: its note authorised, then cancelled (the sale kept).
  const QString segundaVenda = VendaDeCamisetas(menu, mov, QStringLiteral("5"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(mov, nullptr);
  ASSERT_NE(segundaVenda, venda);
  EXPECT_EQ(V("select concat_ws('|',cliente,natureza,format(total,2)) from venda where recno=" + segundaVenda),
            "MERCADO BOA VISTA|5.102|199.50")
      << Roteiro.Textos().toStdString();
  PagarAPrazo(QStringLiteral("BOLETO"), QStringLiteral("1"), {"VENDAS", "VENDA DE PRODUTOS", "ITAU LOJA"});
  const QString numero2 = V("select numero from venda where recno=" + segundaVenda);
  NaTelaDaNfe(mov, [&](TNotaFiscalEletronica& t) { EmitirNfe(t, numero2, QStringLiteral("danfe-2"), sufixo); });
  ASSERT_FALSE(HasFatalFailure());
  TNotaDoMes segunda{V("select nf from venda where numero='" + numero2 + "'"),
                     V("select left(danfe,44) from danfe where numero='" + numero2 + "'"), "0000000019950", true};
  ASSERT_FALSE(segunda.Nf.isEmpty());
  ASSERT_NE(segunda.Chave, primeira.Chave);
  NaTelaDaNfe(mov, [&](TNotaFiscalEletronica& t) {
    CancelarNfe(t, numero2, QStringLiteral("Venda desfeita a pedido do cliente"));
  });
  ASSERT_FALSE(HasFatalFailure());
  mov->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(V("select group_concat(autorizacao order by danfe) from danfe where left(danfe,44) in ('" + primeira.Chave +
              "','" + segunda.Chave + "')"),
            primeira.Chave < segunda.Chave ? "Autorizado,Cancelada" : "Cancelada,Autorizado");

  // The month's files: the first note regular, the second cancelled, in
  // one Sintegra and one SPED.
  SintegraDoMes(menu, {primeira, segunda}, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  SpedDoMes(menu, {primeira, segunda}, sufixo);
  ASSERT_FALSE(HasFatalFailure());

  // The register opened after the fiscal files (the day's opening balance
  // typed), its fiscal menu (F12) on the month's database, item by item;
  // the register closed (Esc) and opened again from the menu sells a
  // T-shirt for cash.
  TBalcao* caixa = AbrirCaixa(menu, QStringLiteral("100,00"));
  ASSERT_NE(caixa, nullptr);
  MenuFiscalDoMes(caixa, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  Ativar(caixa);
  ASSERT_EQ(Focado(), caixa->DEntrada) << NomeFocado().toStdString();
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QString antes = V("select max(recno) from venda");
  caixa = AbrirCaixa(menu, QString());
  ASSERT_NE(caixa, nullptr);
  ASSERT_NE(VenderNoCaixa(caixa, QStringLiteral("ANA"), QStringLiteral("00010"), QStringLiteral("50,00"), sufixo),
            nullptr);
  EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(total),2)) from venda where tipo='1' and recno>" + antes),
            "1|39.90")
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(EcfEmulada().Fita().join('\n').contains("CAMISETA")) << Roteiro.Textos().toStdString();
}

}  // namespace
