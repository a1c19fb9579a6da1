// The office's fiscal month on the real display at both screens, from an
// empty folder: the shop's cities with their IBGE codes, the company's
// identity on the page of the tax files, its accountant and its state, the
// machine's number, the shop's account at the bank with its boleto fields,
// a company that buys with its CNPJ, registration and address (its district
// registered through the search), the shop's product's fiscal codes, a sale
// to the company with its CFOP in the movement window, the NF-e screen
// opened from that sale, its certificate imported and the state's emulated
// authority named on its settings, the note authorised and its DANFE saved
// as PDF from the preview (the sale paid in two boletos, which the note
// bills), a correction letter registered for it, the two boletos printed
// from the movement window, a second sale whose note is authorised and then
// cancelled on the NF-e screen (the sale kept for a new note), the month's
// Sintegra and EFD holding both notes (each file read back whole against
// its published layout), the day's remittance of the boletos to the bank
// from the receivables and the bank's return settling the first of them,
// and the register selling again after the month (a sale paid in cash, its
// coupon closed on the emulated fiscal printer); each typed by keys in its
// window and read back from the database, the settings file, the files the
// program writes (checked against the bank's published layouts) or the PDF.
// (The in-process road MesFiscalInteiro walks the whole month; this one
// goes as far as its steps here.)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include "roteiros_reais/roteiro_loja.h"
#include "support/boleto_conferencia.h"
#include "support/cnab400_conferencia.h"
#include "support/cnab_retorno.h"
#include "support/certificados_teste.h"
#include "support/pdf_lido.h"
#include "support/efd/verificador_efd.h"
#include "support/sintegra/verificador_sintegra.h"

namespace {

class MesFiscalReal : public RoteiroLoja {
protected:
  void TearDown() override {
    RoteiroLoja::TearDown();
    if (m_autoridade.state() != QProcess::NotRunning) {
      m_autoridade.terminate();
      if (!m_autoridade.waitForFinished(3000)) {
        m_autoridade.kill();
        m_autoridade.waitForFinished(3000);
      }
    }
    // Ended as a shop ends it, the authority leaves no folder behind.
    if (!m_pastaAutoridade.isEmpty()) {
      EXPECT_FALSE(QDir(m_pastaAutoridade).exists()) << m_pastaAutoridade.toStdString();
    }
  }

  // The state's emulated tax authority (homologation), as the guide runs it
  // for a shop's folder: it writes there the hosts the program reads and
  // the CA of its servers, to be named on the NF-e settings.
  void Autoridade() {
    m_autoridade.setProcessChannelMode(QProcess::MergedChannels);
    m_autoridade.start(QStringLiteral(VARNEL_SEFAZ),
                       {certificados_teste::Certificados().CaPem, QStringLiteral(VARNEL_ESQUEMAS_NFE),
                        QStringLiteral("SP.homologacao"), QStringLiteral("--programa"), PastaDoPrograma()});
    ASSERT_TRUE(m_autoridade.waitForStarted(10000));
    ASSERT_TRUE(EsperarArquivo(QStringLiteral("sefaz-ca.pem")));
    ASSERT_TRUE(EsperarArquivo(QStringLiteral("nfe_servidores.ini")));
    // Its own folder (certificates, hosts), named on its first line.
    QByteArray saida;
    while (!saida.contains('\n') && m_autoridade.waitForReadyRead(5000)) saida += m_autoridade.readLine();
    ASSERT_TRUE(saida.startsWith("hosts: ")) << saida.toStdString();
    m_pastaAutoridade = QFileInfo(QString::fromLocal8Bit(saida.mid(7)).trimmed()).absolutePath();
  }

  // A new city with its code; then, on the row above, the code of the city
  // the new shop comes with, typed over its cell, Enter.
  void Cidades(const QString& nova, const QString& codigoNova, const QString& cidade, const QString& codigo) {
    NovaCidade(nova, codigoNova);
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Up"));
    DigitarEnter(codigo);
    ASSERT_TRUE(EsperarValor(QStringLiteral("select cidadecodigo from cidade where cidade='%1'").arg(cidade), codigo));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cidades*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cidades*")));
  }

  // The next drop-down list after the one `lista` names: it has the keys
  // (`lista` becomes it).
  ::testing::AssertionResult OutraLista(unsigned long& lista) {
    auto r = Esperar(
        [&] {
          const TJanelaX a = Tela.JanelaAtiva();
          return a.Id != lista && TTelaVirtual::TituloCasa(a.Titulo, QStringLiteral("Lista de *"));
        },
        QStringLiteral("the next list"));
    if (r) r = JanelaAtiva(QStringLiteral("Lista de *"));
    lista = Tela.JanelaAtiva().Id;
    return r;
  }

  // Tables, "Tabela de cliente" (the panel's third tile): a company that
  // buys. The trade name and Enter; the legal name typed over the one the
  // form gives; Tab by Tab to the CNPJ and the state registration; the
  // address page (Ctrl+Tab): the CEP, the street and the number, the city
  // the form offers and the state; Alt+S.
  void ClienteEmpresa() {
    AbrirNoModulo(Modulo::Tabelas, {QStringLiteral("Right"), QStringLiteral("Right")});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente(s)*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QStringLiteral("MERCADO BOA VISTA"));
    Digitar(QStringLiteral("MERCADO BOA VISTA LTDA"));
    for (int i = 0; i < 7; ++i) Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("11.444.777/0001-61"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("110.042.490.114"));
    Teclas(QStringLiteral("Ctrl+Tab"));
    for (const char* texto : {"01310100", "AVENIDA PAULISTA", "1000"}) {
      Digitar(QString::fromLatin1(texto));
      Teclas(QStringLiteral("Tab"));
    }
    // The street kind's and the district's lists left with Esc; the city's
    // list offers the one the form holds, Enter takes it and the state's
    // list drops: SP; the state's name's list left with Esc.
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente(s)*")));
    Teclas(QStringLiteral("Tab"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente(s)*")));
    Teclas(QStringLiteral("F3"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "Não existem Itens ... botão Editar (Alt+E), Bairro."
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Relação de Bairro")));
    Teclas(QStringLiteral("Alt+E"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Bairro - *")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QStringLiteral("BELA VISTA"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from bairro where bairro='BELA VISTA'"), QStringLiteral("1")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Relação de Bairro")));
    Teclas(QStringLiteral("Ctrl+A"));
    DigitarEnter(QStringLiteral("BELA VISTA"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de cidade")));
    unsigned long lista = Tela.JanelaAtiva().Id;
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(OutraLista(lista));
    DigitarEnter(QStringLiteral("SP"));
    ASSERT_TRUE(OutraLista(lista));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente(s)*")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,cgc,inscricaoestadual,cep,endereco,numero,"
                                            "bairro,cidade,uf) from cliente where fantasia='MERCADO BOA VISTA'"),
                             QStringLiteral("MERCADO BOA VISTA LTDA|11.444.777/0001-61|110.042.490.114|01310100|"
                                            "AVENIDA PAULISTA|1000|BELA VISTA|SAO PAULO|SP")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente(s)*")));
  }

  // Estoque, "Cadastro de Produtos" (the panel's second tile): the product
  // the new shop comes with changed ("Alterar", Alt+A) on "Fiscal" (Alt+2):
  // its tax code; Enter along the page to the sale's CFOP, on past the
  // service code's list to the NCM, on past the purchase's CFOP and the IPI
  // code's list to the sale's PIS situation, whose list takes the code and
  // goes on to the COFINS one's; Alt+S.
  void ProdutoFiscal() {
    AbrirNoModulo(Modulo::Estoque, {QStringLiteral("Right")});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    Teclas(QStringLiteral("Alt+A"));
    Teclas(QStringLiteral("Alt+2"));
    DigitarEnter(QStringLiteral("000"));
    // Each list that drops is waited for, as the clerk sees it, and the
    // keys go on once it has them (or the page has them back).
    unsigned long lista = 0;
    const QString cadastro = QStringLiteral("Cadastro de Estoque*");
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(OutraLista(lista));  // the ANP code's
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(cadastro));
    for (int i = 0; i < 11; ++i) Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("5.102"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(OutraLista(lista));  // the service code's
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(cadastro));
    DigitarEnter(QStringLiteral("61091000"));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(OutraLista(lista));  // the IPI code's
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(OutraLista(lista));  // the PIS situation's
    DigitarEnter(QStringLiteral("01"));
    ASSERT_TRUE(OutraLista(lista));  // the COFINS situation's
    DigitarEnter(QStringLiteral("01"));
    ASSERT_TRUE(JanelaAtiva(cadastro));
    Teclas(QStringLiteral("Alt+S"));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',tributaria,natureza,ncm,piscst,cofcst) from estoque "
                                            "where codigo='00001'"),
                             QStringLiteral("000|5.102|61091000|01|01")))
        << Valor(QStringLiteral("select concat_ws('|',tributaria,natureza,ncm,piscst,cofcst) from estoque")).toStdString();
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  }

  // Estoque, the movement window (the panel's first tile), on sales: a new
  // one (Insert) to the customer, Enter; "Novo Ítem" (Alt+I): the product
  // the new shop comes with by its code, Enter past the unit, two of it,
  // Enter past the discount's percentage and value; a price typed over the
  // product's is told kept by the fiscal rules ("Atenção !!!", Enter), and
  // Enter past the price saves the line at the product's.
  void Venda() {
    AbrirNoModulo(Modulo::Estoque, {});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Venda de Produtos*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QStringLiteral("MERCADO BOA VISTA"));
    Teclas(QStringLiteral("Alt+I"));
    DigitarEnter(QStringLiteral("00001"));
    Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("2"));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Return"));
    Digitar(QStringLiteral("15"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção !!!")));  // "... não pode ser alterado por imposições fiscais ..."
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Venda de Produtos*")));
    Teclas(QStringLiteral("Return"));
    // Numbered with the year of the day it is written.
    ASSERT_TRUE(EsperarValorDoDia(
        QStringLiteral("select concat_ws('|',v.numero,v.cliente,d.codigo,d.qtde,d.total) from "
                       "venda v join vendadet d on d.numero=v.numero where v.tipo='1'"),
        [](const QDate& d) {
          return QStringLiteral("VN-00000001/%1|MERCADO BOA VISTA|00001|2.0000|20.0000")
              .arg(d.toString(QStringLiteral("yy")));
        }));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Venda de Produtos*")));
    NaturezaDaVenda(Valor(QStringLiteral("select numero from venda where tipo='1'")));
    ASSERT_FALSE(HasFatalFailure());
    // Paid in two boletos, 30 and 60 days on.
    PagarAPrazo(QStringLiteral("Lançar Recebimentos*"), QStringLiteral("2"), QStringLiteral("BOLETO"),
                QStringLiteral("MERCADO BOA VISTA"));
    ASSERT_FALSE(HasFatalFailure());
    // Due from the day they are written.
    EXPECT_TRUE(EsperarValorDoDia(
        QStringLiteral("select group_concat(concat_ws('|',tipo,formapagamento,clienteconta,format(valorprevisto,2),"
                       "datavencimento) order by datavencimento) from recpag where cliente='MERCADO BOA VISTA'"),
        [](const QDate& hoje) {
          return QStringLiteral("2|BOLETO|ITAU LOJA|10.00|%1,2|BOLETO|ITAU LOJA|10.00|%2")
              .arg(hoje.addDays(30).toString(Qt::ISODate), hoje.addDays(60).toString(Qt::ISODate));
        }));
  }

  // The sale's CFOP: Alt+T, Tab to the documents, Home and four Rights to
  // "Natureza", its search (F3): the shop's CFOPs, 5.102 chosen; Alt+S.
  void NaturezaDaVenda(const QString& venda) {
    Teclas(QStringLiteral("Alt+T"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Home"));
    for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Right"));
    Teclas(QStringLiteral("F3"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Natureza da Operação")));
    DigitarEnter(QStringLiteral("5.102"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Venda de Produtos*")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select natureza from venda where numero='%1'").arg(venda),
                             QStringLiteral("5.102")));
  }

  // "NF-e" on the movement's toolbar: from "Tipo" (Alt+T) back to it
  // (seven Shift+Tabs), Space.
  void NfeDaBarra() {
    Teclas(QStringLiteral("Alt+T"));
    for (int i = 0; i < 7; ++i) Teclas(QStringLiteral("Shift+Tab"));
    Teclas(QStringLiteral("space"));
  }

  // The NF-e screen from the movement's toolbar; the store of certificates
  // is empty: its chooser left with Esc, the way to import one told.
  void TelaDaNfe() {
    NfeDaBarra();
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Certificado(s) Digital(is) disponível(is)")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "nenhum certificado digital selecionado: importe ..."
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
  }

  // "Configurar" (Alt+F) opens the settings on "Dados"; "Configuração"
  // (Alt+U) gives the keys to its own tabs, Tab to the A1 file's path; Tab
  // past the search button to the password, Tab to "Importar", Space:
  // "Sucesso"; back on "Importar", on past the serial, "Selecionar" and the
  // validity to "Salvar", Space. The settings file, the program's user's
  // alone, names the certificate's serial.
  void Certificado() {
    const auto& c = certificados_teste::Certificados();
    Teclas(QStringLiteral("Alt+F"));
    Teclas(QStringLiteral("Alt+U"));
    Teclas(QStringLiteral("Tab"));
    Digitar(c.A1Pfx);
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Tab"));
    Digitar(c.Senha);
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso")));  // "certificado de [...] importado e selecionado ..."
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
    for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    const QString ini = PastaDoPrograma() + QStringLiteral("/varnel-nfe.ini");
    QString serie;
    ASSERT_TRUE(Esperar(
        [&] {
          const QSettings s(ini, QSettings::IniFormat);
          for (const QString& chave : s.allKeys())
            if (chave.endsWith(QLatin1String("numeroseriecertificado"))) serie = s.value(chave).toString();
          return !serie.isEmpty();
        },
        QStringLiteral("the certificate's serial in ") + ini));
    EXPECT_EQ(serie.remove(QLatin1Char(' ')).toUpper(), QString(c.A1.NumeroSerie).remove(QLatin1Char(' ')).toUpper());
    EXPECT_EQ(QFile::permissions(ini) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
  }

  // From "Salvar" on "Certificado", Ctrl+Tab to "WebService": Tab past the
  // page and the state to the environment chosen, Right to "Homologação";
  // on past the emission's form and mode and five boxes to "CRT": 3 (the
  // regime normal); on past the contingency and the logs' folder to "CA dos
  // servidores", the authority's CA; "Salvar". Kept in varnel-nfe.ini.
  void WebService() {
    const QString ca = PastaDoPrograma() + QStringLiteral("/sefaz-ca.pem");
    Teclas(QStringLiteral("Ctrl+Tab"));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Right"));
    for (int i = 0; i < 8; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Ctrl+A"));
    Digitar(QStringLiteral("3"));
    for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Ctrl+A"));
    Digitar(ca);
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    const QString ini = PastaDoPrograma() + QStringLiteral("/varnel-nfe.ini");
    QString lido;
    EXPECT_TRUE(Esperar(
        [&] {
          const QSettings s(ini, QSettings::IniFormat);
          QString ambiente;
          for (const QString& chave : s.allKeys())
            if (chave.endsWith(QLatin1String("/Ambiente"))) ambiente = s.value(chave).toString();
          lido = s.value(QStringLiteral("WebService/ArquivoCA")).toString() + QLatin1Char('|') + ambiente;
          return lido == ca + QStringLiteral("|1");
        },
        QStringLiteral("the authority's CA and homologation in ") + ini))
        << lido.toStdString();
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
  }

  // On the list of notes, "Gerar" (Alt+G) sends the sale's note (the
  // shop's `nota`-th) to the authority, which authorises it: its DANFE
  // shows in the preview, saved by "PDF" (Alt+P) as `arquivo` (Enter) in
  // the program folder's "pdf", then Esc. The note's row reads "Autorizado"
  // with its key and the authority's protocol; the DANFE printed holds the
  // same key, protocol, customer and total. The note's key (44 digits), for
  // the steps after.
  QString EmitirNfe(const QString& venda, int nota, const QString& arquivo, const QString& total) {
    Teclas(QStringLiteral("Alt+G"));
    if (!JanelaAtiva(QStringLiteral("Visualizador de Relatório"), 60000)) {
      ADD_FAILURE() << Falha(QStringLiteral("the DANFE's preview")).message();
      return QString();
    }
    Teclas(QStringLiteral("Alt+P"));
    DigitarEnter(arquivo);
    EXPECT_TRUE(EsperarArquivo(QStringLiteral("pdf/%1.pdf").arg(arquivo)));
    Teclas(QStringLiteral("Esc"));
    EXPECT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
    const QString daVenda = QStringLiteral(" from danfe where numero='%1'").arg(venda);
    EXPECT_TRUE(EsperarValor(QStringLiteral("select autorizacao") + daVenda, QStringLiteral("Autorizado")));
    const QString chave = Valor(QStringLiteral("select left(danfe,44)") + daVenda);
    const QString protocolo =
        Valor(QStringLiteral("select substring_index(substring_index(xmlx,'<nProt>',-1),'</nProt>',1)") + daVenda);
    const QString numeroDaNota = QString::number(nota).rightJustified(9, QLatin1Char('0'));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^35\\d{4}1122233300018155001%1\\d{10}$").arg(numeroDaNota))
                    .match(chave)
                    .hasMatch())
        << chave.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1\\d{14}$")).match(protocolo).hasMatch()) << protocolo.toStdString();
    const QString danfe = TextoDoPdfDoPrograma(QStringLiteral("pdf/%1.pdf").arg(arquivo));
    QString mascarada;
    for (int i = 0; i < 44; i += 4) mascarada += chave.mid(i, 4) + (i < 40 ? QStringLiteral(" ") : QString());
    for (const QString& trecho : {mascarada, protocolo, QStringLiteral("MERCADO BOA VISTA LTDA"),
                                  QStringLiteral("11.444.777/0001-61"), QStringLiteral("BELA VISTA"),
                                  QStringLiteral("VALOR TOTAL: R$ ") + total,
                                  QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS")})
      EXPECT_TRUE(danfe.contains(trecho)) << trecho.toStdString() << "\n" << danfe.toStdString();
    m_autoridade.waitForReadyRead(200);
    const QString pedidos = QString::fromLocal8Bit(m_autoridade.readAll());
    EXPECT_TRUE(pedidos.contains(QLatin1String("NfeRecepcao"), Qt::CaseInsensitive)) << pedidos.toStdString();
    return chave;
  }

  // The correction letter: "CC-e" (Alt+E) opens the settings on the
  // letter's text; typed, Esc back to the list of notes, "Gerar" (Alt+G)
  // sends it for the note the list shows: the authority registers it, told
  // in the success style ("Sucesso"), Enter. The letter is kept with its
  // sequence, its text and the authority's answer.
  void CartaDeCorrecao(const QString& chave, const QString& correcao) {
    Teclas(QStringLiteral("Alt+E"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
    Digitar(correcao);
    Teclas(QStringLiteral("Esc"));
    Teclas(QStringLiteral("Alt+G"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso"), 60000));  // "Evento registrado e vinculado a NF-e"
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
    const QString daCarta = QStringLiteral(" from danfecc where left(danfe,44)='%1'").arg(chave);
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nSeqEvento,Correcao)") + daCarta,
                             QStringLiteral("1|") + correcao));
    const QString resposta = Valor(QStringLiteral("select xmlResp") + daCarta);
    EXPECT_TRUE(resposta.contains(QStringLiteral("<chNFe>") + chave + QStringLiteral("</chNFe>")) &&
                resposta.contains(QLatin1String("<cStat>135</cStat>")))
        << resposta.toStdString();
  }

  // Esc leaves the NF-e screen ("deseja sair ...?": Sim) for the movement
  // window, on the document the screen was opened for.
  void SairDaNfe() {
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja sair da nota fiscal eletrônica ?"
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Venda de Produtos*")));
  }

  // "Boleto" on the movement's toolbar (Alt+T, back along it by six
  // Shift+Tabs, Space) for the sale on the window: "Emitir Boleto Bancário"
  // with the keys on its description; Tab to "Boleto Completo", Space;
  // "Siga" (Alt+S): the boletos' preview, saved by "PDF" (Alt+P) as
  // "boletos" (Enter), Esc; Esc closes the boleto window and the movement
  // window has the keys again. Read
  // back from the PDF: a page a title in the order of their due dates,
  // each page's barcode and digitable line as Itaú publishes them (bank,
  // due-date factor, amount, wallet 109, the title's own number with its
  // digit, agency, account and its digit), the payer.
  void Boletos() {
    Teclas(QStringLiteral("Alt+T"));
    for (int i = 0; i < 6; ++i) Teclas(QStringLiteral("Shift+Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Emitir Boleto Bancário")));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Visualizador de Relatório"), 60000));
    Teclas(QStringLiteral("Alt+P"));
    DigitarEnter(QStringLiteral("boletos"));
    ASSERT_TRUE(EsperarArquivo(QStringLiteral("pdf/boletos.pdf")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Emitir Boleto Bancário")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Venda de Produtos*")));
    const QString pdf = PastaDoPrograma() + QStringLiteral("/pdf/boletos.pdf");
    const QString texto = TextoDoPdf(pdf, true);
    EXPECT_TRUE(texto.contains(QLatin1String("MERCADO BOA VISTA LTDA"))) << texto.toStdString();
    const QStringList titulos =
        Valor(QStringLiteral("select group_concat(concat_ws('|',datavencimento,numerodocumento) order by "
                             "datavencimento) from recpag where cliente='MERCADO BOA VISTA'"))
            .split(QLatin1Char(','));
    ASSERT_EQ(titulos.size(), 2) << titulos.join(QLatin1Char(',')).toStdString();
    for (int pagina = 1; pagina <= 2; ++pagina) {
      SCOPED_TRACE(pagina);
      const QStringList barras = BarrasDoPdf(pdf, pagina);
      ASSERT_EQ(barras.size(), 1) << barras.join(QLatin1Char(',')).toStdString();
      const QDate vencimento = QDate::fromString(titulos[pagina - 1].section(QLatin1Char('|'), 0, 0), Qt::ISODate);
      conferencia_boleto::Titulo t;
      t.Banco = "341";
      t.Ano = vencimento.year();
      t.Mes = vencimento.month();
      t.Dia = vencimento.day();
      t.Centavos = 1000;
      t.Agencia = "0057";
      t.Conta = "12345";
      t.Carteira = "109";
      t.NossoNumero = titulos[pagina - 1].section(QLatin1Char('|'), 1).toStdString();
      const std::string b = barras.front().toStdString();
      EXPECT_EQ(b, conferencia_boleto::codigoBarras(t));
      const QString linha = QString::fromStdString(conferencia_boleto::linhaDigitavel(b));
      EXPECT_TRUE(texto.contains(linha)) << linha.toStdString() << "\n" << texto.toStdString();
      for (const std::string& f : conferencia_boleto::Conferir(b, linha.toStdString(), t)) ADD_FAILURE() << f;
    }
  }

  // "Saída" on the movement's toolbar (Alt+T, Shift+Tab, Space), "Deseja
  // Sair do Movimento de Estoque ?": Sim; the main menu has the keys.
  void SairDoMovimento() {
    Teclas(QStringLiteral("Alt+T"));
    Teclas(QStringLiteral("Shift+Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(MenuAtivo());
  }

  // The window of the asker lies right under the one that has the keys,
  // shown: not minimised, nor dropped behind the main window.
  ::testing::AssertionResult LogoAtras(const QString& dono) {
    QString abaixo;
    auto r = Esperar(
        [&] {
          const TJanelaX a = Tela.JanelaAtiva();
          abaixo.clear();
          for (const TJanelaX& j : Tela.Janelas()) {
            if (j.Id == a.Id) break;
            if (j.Visivel) abaixo = j.Titulo;
          }
          return a.Valida() && TTelaVirtual::TituloCasa(abaixo, dono);
        },
        dono + QStringLiteral(" right behind the active window"), 5000);
    if (!r) r << " (behind it: \"" << abaixo.toStdString() << "\")";
    return r;
  }

  // Financeiro, "Contas a Receber" (the panel's fifth tile): the open
  // titles listed with the keys; "Boleto" (Alt+B): "Emitir Boleto
  // Bancário" over the titles listed, which stay right behind it (Esc
  // leaves it for them, with the keys); again, two Tabs to "Arquivo de Lote",
  // Space; "Siga" (Alt+S): "Arquivo de Lote Gerado com Sucesso na Pasta
  // ..." (Enter). The file,
  // LTddmmyy.rem in the program folder's "txt", read against Itaú's
  // published CNAB 400 layout: header, one detail a title with its agency,
  // account, due date, amount and payer, trailer.
  void Remessa() {
    AbrirNoModulo(Modulo::Financeiro, QStringList(4, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Contas a Receber*")));
    Teclas(QStringLiteral("Alt+B"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Emitir Boleto Bancário")));
    EXPECT_TRUE(LogoAtras(QStringLiteral("Contas a Receber*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Emitir Boleto Bancário")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Contas a Receber*")));
    Teclas(QStringLiteral("Alt+B"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Emitir Boleto Bancário")));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção"), 60000));  // "ANA, Arquivo de Lote Gerado com Sucesso ..."
    // Named by the day it is written.
    QString arquivo;
    ASSERT_TRUE(EsperarArquivoDoDia(
        [](const QDate& d) { return QStringLiteral("txt/LT%1.rem").arg(d.toString(QStringLiteral("ddMMyy"))); }, 20000,
        &arquivo));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Emitir Boleto Bancário")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Contas a Receber*")));
    QFile f(PastaDoPrograma() + QLatin1Char('/') + arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string bytes = f.readAll().toStdString();
    for (const std::string& falta : conferencia_cnab400::Conferir(bytes, "341")) ADD_FAILURE() << falta;
    const auto registros = conferencia_cnab400::linhas(bytes);
    ASSERT_EQ(registros.size(), 4u);
    const QStringList vencimentos =
        Valor(QStringLiteral("select group_concat(date_format(datavencimento,'%d%m%y') order by datavencimento) from "
                             "recpag where cliente='MERCADO BOA VISTA'"))
            .split(QLatin1Char(','));
    ASSERT_EQ(vencimentos.size(), 2);
    // The shop's own number of each title at 111-120, its document without
    // the zeros that pad its numbers: the sale and the instalment.
    const QStringList documentos =
        Valor(QStringLiteral("select group_concat(documento order by datavencimento) from recpag where "
                             "cliente='MERCADO BOA VISTA'"))
            .split(QLatin1Char(','));
    ASSERT_EQ(documentos.size(), 2);
    for (int i = 1; i <= 2; ++i) {
      SCOPED_TRACE(i);
      const std::string& d = registros[size_t(i)];
      QString curto = documentos[i - 1];
      curto.replace(QRegularExpression(QStringLiteral("(?<!\\d)0+(?=\\d)")), QString());
      EXPECT_EQ(QString::fromStdString(conferencia_cnab400::campo(d, 111, 120)).trimmed(), curto)
          << documentos[i - 1].toStdString();
      EXPECT_EQ(d.substr(0, 1), "1");
      EXPECT_EQ(conferencia_cnab400::campo(d, 18, 21), "0057");
      EXPECT_EQ(conferencia_cnab400::campo(d, 24, 29), "123457");
      EXPECT_EQ(conferencia_cnab400::campo(d, 121, 126), vencimentos[i - 1].toStdString());
      EXPECT_EQ(conferencia_cnab400::campo(d, 127, 139), "0000000001000");
      EXPECT_EQ(conferencia_cnab400::campo(d, 219, 234), "0211444777000161");
    }
  }

  // The bank's return file, as Itaú writes it (CNAB 400), telling the first
  // boleto paid today, put in the program folder's "banco". In "Contas a
  // Receber": "Baixa Múltipla" (Alt+M); Ctrl+Tab to "Baixa Automática",
  // Tab to the file's path, typed; two Tabs to the bank, "Itaú"; past the account the window
  // offers (the shop's at Itaú) to the result centre and the plan of
  // accounts of the tariff and of the interest, typed; "Siga" (Alt+S). The
  // first title is settled for its amount on the day of the return, the
  // second stays open.
  void Retorno() {
    const QStringList titulos =
        Valor(QStringLiteral("select group_concat(concat_ws('|',recno,numerodocumento,date_format(datavencimento,"
                             "'%d%m%y')) order by datavencimento) from recpag where cliente='MERCADO BOA VISTA'"))
            .split(QLatin1Char(','));
    ASSERT_EQ(titulos.size(), 2);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyy"));
    retorno_cnab::Titulo pago;
    pago.NossoNumero = titulos[0].section(QLatin1Char('|'), 1, 1).toStdString();
    pago.SeuNumero = pago.NumeroDocumento = pago.NossoNumero;
    pago.Ocorrencia = "06";
    pago.DataOcorrencia = pago.DataCredito = hoje.toStdString();
    pago.Vencimento = titulos[0].section(QLatin1Char('|'), 2, 2).toStdString();
    pago.Carteira = "I";
    pago.Centavos = pago.Pago = 1000;
    QDir(PastaDoPrograma()).mkpath(QStringLiteral("banco"));
    const QString arquivo = PastaDoPrograma() + QStringLiteral("/banco/retorno.ret");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const std::string& linha :
         retorno_cnab::Retorno({"341", "ANA MODAS LTDA", hoje.toStdString(), 1, "11222333000181", "0057", "12345", "7"},
                               {pago}))
      f.write((linha + "\r\n").c_str());
    f.close();
    Teclas(QStringLiteral("Alt+M"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Baixa multipla")));
    EXPECT_TRUE(LogoAtras(QStringLiteral("Contas a Receber*")));
    Teclas(QStringLiteral("Ctrl+Tab"));
    Teclas(QStringLiteral("Tab"));
    Digitar(arquivo);
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("Itaú"));
    Teclas(QStringLiteral("Tab"));
    for (const char* texto : {"BANCO", "TARIFAS", "RECEITAS", "JUROS"}) {
      Teclas(QStringLiteral("Tab"));
      Digitar(QString::fromLatin1(texto));
    }
    Teclas(QStringLiteral("Alt+S"));
    const QString recno = titulos[0].section(QLatin1Char('|'), 0, 0);
    EXPECT_TRUE(EsperarValor(
        QStringLiteral("select concat_ws('|',tipo,format(valorreal,2),date_format(datapagamento,'%d%m%y')) from recpag "
                       "where recno=%1")
            .arg(recno),
        QStringLiteral("4|10.00|") + hoje));
    EXPECT_EQ(Valor(QStringLiteral("select tipo from recpag where recno=%1")
                        .arg(titulos[1].section(QLatin1Char('|'), 0, 0))),
              QStringLiteral("2"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Baixa multipla")));
  }

  // The register selling again once the month's work is done. "Baixa
  // multipla" left by Esc ("deseja sair ...?": Sim), "Contas a Receber" by
  // Esc; the register's fiscal set-up (the machine's number, the printer's
  // model, its tax code, cash in the printer's form) and the product's
  // printer code; the register, the day's opening balance, a seller, one of
  // the product, and at once F5, its price in cash, F2. The coupon closed on the
  // printer's journal with the cash paid, the sale stored with its coupon
  // and seller, its cash row in the drawer.
  void CaixaDepoisDoMes() {
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja sair da baixa multipla ?"
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Contas a Receber*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(MenuAtivo());
    CaixaComImpressora({{"DINHEIRO", "Dinheiro", ""}});
    ASSERT_FALSE(HasFatalFailure());
    Passo(QStringLiteral("tributo do produto"));
    TributoDoProduto(QStringLiteral("00001"));
    ASSERT_FALSE(HasFatalFailure());
    Passo(QStringLiteral("caixa"));
    const QString vendas = Valor(QStringLiteral("select coalesce(max(recno),0) from venda"));
    CaixaDoDia();
    ASSERT_FALSE(HasFatalFailure());
    const int fita = Fita().size();
    PrimeiroItem(QStringLiteral("00001"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("1")));
    ASSERT_TRUE(EsperarNaFita(QStringLiteral("001 00001 Teste de Produto 1 x 10,00"), 20000, fita));
    Passo(QStringLiteral("venda no caixa"));
    Teclas(QStringLiteral("F5"));
    Digitar(QStringLiteral("10,00"));
    Teclas(QStringLiteral("F2"));
    const QString daVenda = QStringLiteral(" from venda where recno>%1").arg(vendas);
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',count(*),format(sum(total),2),max(vendedor))") + daVenda,
                             QStringLiteral("1|10.00|JOAO DA SILVA")));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));
    const QString numero = Valor(QStringLiteral("select numero") + daVenda);
    const QString coo = Valor(QStringLiteral("select cupomfiscal") + daVenda);
    EXPECT_TRUE(EsperarNaFita(QStringLiteral("CUPOM FISCAL  COO:%1").arg(coo.trimmed().rightJustified(6, QLatin1Char('0'))),
                              20000, fita))
        << coo.toStdString();
    EXPECT_TRUE(EsperarNaFita(QStringLiteral("TOTAL R$ 10,00"), 20000, fita));
    EXPECT_TRUE(EsperarNaFita(QStringLiteral("DINHEIRO 10,00"), 20000, fita));
    // The item went on the coupon once, though the keys of the payment came
    // while the printer still printed it.
    EXPECT_EQ(Fita().mid(fita).filter(QStringLiteral(" 00001 Teste de Produto ")).size(), 1)
        << Fita().mid(fita).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(formapagamento,'|',format(valor,2))) from caixa "
                                            "where documento like '%1%'")
                                 .arg(numero),
                             QStringLiteral("DINHEIRO|10.00")));
    EXPECT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
    EXPECT_TRUE(TodasNaTela());
  }

  // "Arquivo (...) Gerado ..." ("Sucesso", Enter), back on `janela`: the
  // file the program wrote (`relativo`, in its folder) read back whole
  // against its published layout by `verificar`; its lines in `linhas`.
  void ArquivoGerado(const QString& relativo, const QString& janela, QStringList (*verificar)(const QByteArray&),
                     QStringList& linhas) {
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso"), 60000));
    ASSERT_TRUE(EsperarArquivo(relativo));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(janela));
    QFile f(PastaDoPrograma() + QLatin1Char('/') + relativo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    EXPECT_EQ(verificar(arquivo).join(QLatin1Char('\n')), QString()) << relativo.toStdString();
    linhas = QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  // Relatórios, "Gerar Sintegra" (the panel's fourth tile) on the period it
  // offers, the month so far: "Siga" (Alt+S), "Arquivo (sintegra.txt)
  // Gerado ..." (Enter); "Sair" (Alt+A). The file's record 50 of each note,
  // by its number: the customer's CNPJ, model 55, CFOP 5102, the note's
  // total, "N" for the regular note and "S" for the cancelled one. The
  // whole file follows the published layout (every line 126 characters,
  // each record's fields, the totals of record 90), and holds the shop
  // (10, 11), the notes (50), their lines (54) and the product (75).
  void Sintegra(const QString& chave1, const QString& chave2) {
    AbrirNoModulo(Modulo::Relatorios, QStringList(3, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Sintegra*")));
    Teclas(QStringLiteral("Alt+S"));
    QStringList linhas;
    ArquivoGerado(QStringLiteral("txt/sintegra.txt"), QStringLiteral("*Sintegra*"), VerificadorSintegra::Verificar,
                  linhas);
    ASSERT_FALSE(HasFatalFailure());
    QMap<QString, int> registros;
    for (const QString& l : linhas) ++registros[l.left(2)];
    for (const char* tipo : {"10", "11", "50", "54", "75", "90"})
      EXPECT_GT(registros.value(QString::fromLatin1(tipo)), 0) << tipo << "\n" << linhas.join('\n').toStdString();
    EXPECT_EQ(registros.value(QStringLiteral("10")), 1);
    EXPECT_EQ(registros.value(QStringLiteral("11")), 1);
    const QStringList r50 = linhas.filter(QRegularExpression(QStringLiteral("^50")));
    ASSERT_EQ(r50.size(), 2) << r50.join(QLatin1Char('\n')).toStdString();
    for (const auto& [chave, total, situacao] :
         {std::tuple{chave1, "0000000002000", "N"}, std::tuple{chave2, "0000000001000", "S"}}) {
      SCOPED_TRACE(chave.toStdString());
      const QStringList daNota = r50.filter(QRegularExpression(QStringLiteral("^.{45}") + chave.mid(28, 6)));
      ASSERT_EQ(daNota.size(), 1) << r50.join(QLatin1Char('\n')).toStdString();
      const QString r = daNota.front();
      EXPECT_EQ(r.size(), 126) << r.toStdString();
      EXPECT_EQ(r.mid(2, 14), QStringLiteral("11444777000161"));
      EXPECT_EQ(r.mid(40, 2), QStringLiteral("55"));
      EXPECT_EQ(r.mid(51, 4), QStringLiteral("5102"));
      EXPECT_EQ(r.mid(56, 13), QString::fromLatin1(total));
      EXPECT_EQ(r.mid(125, 1), QString::fromLatin1(situacao)) << r.toStdString();
    }
    Teclas(QStringLiteral("Alt+A"));
    ASSERT_TRUE(MenuAtivo());
  }

  // Relatórios, "Gerar Sped Fiscal" (the panel's third tile), on the whole
  // month as the file is delivered: from its first day, Tab to "Fim", the
  // month's last day typed over it; Tab to the kinds, "Venda" ticked
  // (Space); Tab to the blocks, 0, C, E and 9 ticked (Down to each,
  // Space); "Gerar" (Alt+G). ICMS owed with no obligation typed: the one
  // the configuration's revenue code and day give is taken ("Sim");
  // "Arquivo (SpedFiscal.txt) Gerado ..." (the days still to come told as a
  // warning; Enter); "Sair" (Alt+S). The file follows the published layout (each register's
  // fields, their order, the counts of 9900 and 9999, E116 against E110);
  // the C100 of each note, by its key: model 55, "00" for the regular note
  // and "02" for the cancelled one.
  void Sped(const QString& chave1, const QString& chave2) {
    AbrirNoModulo(Modulo::Relatorios, QStringList(2, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Sped Fiscal*")));
    const QDate hoje = QDate::currentDate();
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Ctrl+A"));
    Digitar(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("ddMMyyyy")));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    Teclas(QStringLiteral("Tab"));
    for (const int abaixo : {0, 1, 2, 3}) {
      for (int i = 0; i < abaixo; ++i) Teclas(QStringLiteral("Down"));
      Teclas(QStringLiteral("space"));
    }
    Teclas(QStringLiteral("Alt+G"));
    ASSERT_TRUE(ResponderAte(
        QStringLiteral("Responda-me"), QStringLiteral("Alt+S"),
        [&] { return TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QStringLiteral("Sucesso")); },
        QStringLiteral("the file written")));
    QStringList linhas;
    ArquivoGerado(QStringLiteral("txt/SpedFiscal.txt"), QStringLiteral("*Sped Fiscal*"), VerificadorEfd::Verificar,
                  linhas);
    ASSERT_FALSE(HasFatalFailure());
    const QString arquivo = linhas.join(QLatin1Char('\n'));
    const QStringList c100 = linhas.filter(QRegularExpression(QStringLiteral("^\\|C100\\|")));
    ASSERT_EQ(c100.size(), 2) << arquivo.toStdString();
    EXPECT_EQ(linhas.filter(QStringLiteral("|9900|C100|2|")).size(), 1) << arquivo.toStdString();
    for (const auto& [chave, situacao] : {std::pair{chave1, "00"}, std::pair{chave2, "02"}}) {
      const QStringList daChave = c100.filter(QLatin1Char('|') + chave + QLatin1Char('|'));
      ASSERT_EQ(daChave.size(), 1) << chave.toStdString() << "\n" << c100.join(QLatin1Char('\n')).toStdString();
      const QStringList c = daChave.front().split(QLatin1Char('|'));
      EXPECT_EQ(c.value(5), QStringLiteral("55"));
      EXPECT_EQ(c.value(6), QString::fromLatin1(situacao)) << daChave.front().toStdString();
      EXPECT_EQ(c.value(9), chave);
    }
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(MenuAtivo());
  }

  // A second sale to the company: Alt+T, Tab to the documents, Insert, the
  // customer and Enter; "Novo Ítem" (Alt+I), the code, Enter past the unit,
  // one of it, Enter past the discounts and the price, which saves the line
  // (the product, sold below zero by the first sale, has no minimum to warn
  // of). Whether the line was stored under the number `venda` holds, its
  // year the day's it is written on ("VN-00000002/%1").
  bool SegundaVenda(const QString& venda, QString* numero) {
    Teclas(QStringLiteral("Alt+T"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QStringLiteral("MERCADO BOA VISTA"));
    Teclas(QStringLiteral("Alt+I"));
    DigitarEnter(QStringLiteral("00001"));
    Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("1"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Return"));
    QDate dia;
    const bool guardada = EsperarValorDoDia(
        QStringLiteral("select concat_ws('|',v.numero,v.cliente,d.codigo,d.qtde,d.total) from venda v join "
                       "vendadet d on d.numero=v.numero where v.numero like '%1'")
            .arg(venda.arg(QLatin1Char('%'))),
        [&](const QDate& d) {
          return venda.arg(d.toString(QStringLiteral("yy"))) + QStringLiteral("|MERCADO BOA VISTA|00001|1.0000|10.0000");
        },
        10000, &dia);
    *numero = venda.arg(dia.toString(QStringLiteral("yy")));
    return guardada;
  }

  // A customer's order, whose price is open to who holds its right (the
  // sale's stays the product's): "Tipo" (Alt+T), "Pedido" typed on it
  // (a space would drop its list); Tab to the documents, Insert, the
  // customer and Enter (a shop whose register is not yet set up: no fiscal
  // printer here, so the order is the office's to make). Two lines
  // of the product by the sale's keys up to the price (the second asked
  // whether the product goes again: "Sim", and whether it takes the
  // first's price: "Não"), typed over: on the first as
  // Enter leaves it selected, on the second after End and Shift+Home;
  // Enter saves each at the price typed.
  void PedidoComPrecoDigitado() {
    Teclas(QStringLiteral("Alt+T"));
    Digitar(QStringLiteral("Pedido"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QStringLiteral("MERCADO BOA VISTA"));
    const struct {
      QStringList antes;  // keys in the price before the digits
      const char* qtde;
      const char* preco;
    } linhas[] = {{{}, "2", "12,50"}, {{QStringLiteral("End"), QStringLiteral("Shift+Home")}, "1", "11"}};
    int gravadas = 0;
    for (const auto& l : linhas) {
      Teclas(QStringLiteral("Alt+I"));
      DigitarEnter(QStringLiteral("00001"));
      if (gravadas > 0) {
        ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "código [00001] já lançado, deseja lançar outra vez ?"
        Teclas(QStringLiteral("Alt+S"));
        // The order's first line is the customer's newest price of the
        // product (12,50, not its 10,00): "o último preço de Venda para
        // MERCADO BOA VISTA foi 12,50 deseja usar este ?", "Não".
        ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
        Teclas(QStringLiteral("Alt+N"));
        ASSERT_TRUE(JanelaAtiva(QStringLiteral("Pedido de Cliente*")));
      }
      Teclas(QStringLiteral("Return"));
      DigitarEnter(QString::fromLatin1(l.qtde));
      for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Return"));
      for (const QString& tecla : l.antes) Teclas(tecla);
      DigitarEnter(QString::fromLatin1(l.preco));
      // The next line once this one is stored, as the clerk sees it go.
      ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from vendadet where numero like 'PD-%'"),
                               QString::number(++gravadas)))
          << l.preco;
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Pedido de Cliente*"))) << l.preco;
    }
    EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat_ws('|',d.codigo,d.qtde,round(d.precovenda,2),"
                                            "round(d.total,2)) order by d.recno) from venda v join vendadet d on "
                                            "d.numero=v.numero where v.numero like 'PD-%' and v.cliente='MERCADO BOA "
                                            "VISTA'"),
                             QStringLiteral("00001|2.0000|12.50|25.00,00001|1.0000|11.00|11.00")))
        << Valor(QStringLiteral("select group_concat(concat_ws('|',numero,codigo,qtde,precovenda,total)) from vendadet"))
               .toStdString();
  }

  // The authority down ("Gerar" with its service stopped): the note is
  // recorded pending before it is sent, so the screen of the note holds the
  // keys between the messages of the failed send as well; the road answers
  // the two it gives (the query of the note that cannot reach the authority,
  // then "não foi possível conectar ao servidor da sefaz"), Enter each, and
  // only then takes the screen of the note as having the keys again: the
  // note stays "Pendente Autorização", its movement without a note. The
  // authority then started again, on a port of its own (the hosts file
  // written anew, read by the program as it changes).
  void NotaPendenteComAAutoridadeFora(const QString& venda) {
    const auto hosts = [this] {
      QFile f(PastaDoPrograma() + QStringLiteral("/nfe_servidores.ini"));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray hostsAntes = hosts();
    m_autoridade.terminate();
    ASSERT_TRUE(m_autoridade.waitForFinished(10000));
    Teclas(QStringLiteral("Alt+G"));
    for (const char* mensagem : {"the query's failure", "the send's reason"}) {
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção"), 60000)) << mensagem;
      const unsigned long caixa = Tela.JanelaAtiva().Id;
      Teclas(QStringLiteral("Return"));
      ASSERT_TRUE(Esperar([&] { return Tela.JanelaAtiva().Id != caixa; }, QString::fromLatin1(mensagem) + " answered"));
    }
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select autorizacao from danfe where numero='%1'").arg(venda),
                             QStringLiteral("Pendente Autorização")));
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(nf,'') from venda where numero='%1'").arg(venda)).toInt(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(emissao,'') from venda where numero='%1'").arg(venda)), QString());
    Autoridade();
    ASSERT_FALSE(HasFatalFailure());
    // Its hosts written anew, whole: another port, the one the program must
    // follow.
    ASSERT_TRUE(Esperar(
        [&] {
          const QByteArray agora = hosts();
          return agora != hostsAntes && agora.contains("SP.homologacao=") && agora.endsWith('\n');
        },
        QStringLiteral("the hosts file written anew")))
        << hostsAntes.toStdString();
  }

  // The NF-e screen for the second sale, which has no payments: "NF-e" on
  // the toolbar asks whether to go on without them ("Sim"); the chosen
  // certificate is the one imported, no chooser comes.
  void SegundaNfe() {
    NfeDaBarra();
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "não existe pagamentos associados ..."
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
  }

  // "Cancelar" (Alt+C) on the list of notes: the reason typed, Tab to
  // "Manter a venda para reemitir Nota Fiscal", Space; Tab past the other
  // choice to "Siga", Space; "tem certeza ...?": Sim. The authority's
  // answer (Enter), then the success (Enter). The note's row reads
  // "Cancelada" and goes with the cancelled document, which keeps the sale's
  // number; the sale itself stays, under a new number without note.
  void CancelarNfe(const QString& venda, const QString& chave, const QString& motivo) {
    Teclas(QStringLiteral("Alt+C"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
    Digitar(motivo);
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    for (int i = 0; i < 2; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "tem certeza que deseja cancelar a nota fiscal ..."
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cancelamento"), 60000));  // the authority's xMotivo
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "Cancelamento de nota fiscal realizada com sucesso !!!"
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Eletrônica")));
    const QString daNota = QStringLiteral(" from danfe d join venda v on v.numero=d.numero where left(d.danfe,44)='%1'")
                               .arg(chave);
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',d.autorizacao,v.tipo,v.placa)") + daNota,
                             QStringLiteral("Cancelada|C|") + venda));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda where tipo='1' and coalesce(nf,'')='' and "
                                   "numero like 'VN-%'")),
              QStringLiteral("1"));
    // The event as the authority registered it, kept by the note's key in
    // the program folder's "nfe": the cancellation (110111) of the note's
    // authorisation with the reason typed, answered 135 with the event's
    // own protocol.
    const QString arquivo = QStringLiteral("nfe/%1-ProcEventoNFe.xml").arg(chave);
    ASSERT_TRUE(EsperarArquivo(arquivo));
    QFile f(PastaDoPrograma() + QLatin1Char('/') + arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString evento = QString::fromUtf8(f.readAll());
    const auto entre = [](const QString& texto, const QString& tag, qsizetype desde = 0) {
      const qsizetype a = texto.indexOf(QLatin1Char('<') + tag + QLatin1Char('>'), desde);
      const qsizetype b = texto.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), a);
      return a < 0 || b < 0 ? QString() : texto.mid(a + tag.size() + 2, b - a - tag.size() - 2);
    };
    const qsizetype resposta = evento.indexOf(QLatin1String("<retEvento"));
    ASSERT_GT(resposta, 0) << evento.toStdString();
    const QString autorizacao = Valor(QStringLiteral("select xmlx from danfe where left(danfe,44)='%1'").arg(chave));
    EXPECT_EQ(entre(evento, QStringLiteral("tpEvento")), QStringLiteral("110111"));
    EXPECT_EQ(entre(evento, QStringLiteral("xJust")), motivo);
    EXPECT_EQ(entre(evento, QStringLiteral("nProt")), entre(autorizacao, QStringLiteral("nProt")));
    EXPECT_EQ(entre(evento, QStringLiteral("chNFe"), resposta), chave);
    EXPECT_EQ(entre(evento, QStringLiteral("cStat"), resposta), QStringLiteral("135"));
    const QString protocolo = entre(evento, QStringLiteral("nProt"), resposta);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1\\d{14}$")).match(protocolo).hasMatch()) << evento.toStdString();
    EXPECT_NE(protocolo, entre(autorizacao, QStringLiteral("nProt")));
  }

  QProcess m_autoridade;
  QString m_pastaAutoridade;
};

TEST_F(MesFiscalReal, EmpresaEArquivosFiscais) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("cidades"));
  Cidades(QStringLiteral("CAMPINAS"), QStringLiteral("3509502"), QStringLiteral("SAO PAULO"),
          QStringLiteral("3550308"));
  ASSERT_FALSE(HasFatalFailure());

  // The company on "Sped, Sintegra e DMS", the accountant and the ICMS
  // obligation's code and day on "Sped Fiscal dados contador", the state on
  // "Variavéis Globais"; one Salvar.
  Passo(QStringLiteral("empresa"));
  AbrirNoModulo(Modulo::Utilitarios, {});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  EmpresaDaLoja();
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  CamposDaPagina(QStringLiteral("Sped Fiscal dados contador"),
                 {{1, "CARLOS CONTADOR"},
                  {2, "111.444.777-35"},
                  {3, "1SP123456"},
                  {5, "01310100"},
                  {6, "AVENIDA PAULISTA"},
                  {7, "900"},
                  {10, "3550308"},
                  {11, "0759"},
                  {12, "20"}});
  CamposDaPagina(QString::fromUtf8("Variavéis Globais"), {{8, QString::fromUtf8("SÃO PAULO")}});
  // The machine's number, which the movement window asks for.
  CamposDaPagina(QStringLiteral("Frente de Caixa"), {{3, "01"}});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',cnpjempresa,inscricaoestadualempresa,razaosocial,"
                                    "cidadeempresa,siglaestado,cep) from configgeral"),
                     QStringLiteral("11.222.333/0001-81|111.111.110.110|ANA MODAS LTDA|SAO PAULO|SP|01304000"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',spedcontadornome,spedcontadorcpf,"
                                          "spedcontadorcidadecodigo,spedcodigoreceitaicms,speddiavencimentoicms) "
                                          "from configsped"),
                           QStringLiteral("CARLOS CONTADOR|111.444.777-35|3550308|0759|20")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select estadoempresa from configgeral"), QString::fromUtf8("SÃO PAULO")));

  EXPECT_TRUE(EsperarValor(QStringLiteral("select numerocaixa from configgrl"), QStringLiteral("01")));

  // The shop's account at the bank; the file printer made the default and
  // the accounts of the sales' instalments (result centres, form BOLETO,
  // that account at the bank, which the boletos are drawn on).
  Passo(QStringLiteral("conta no banco"));
  ContaBancaria();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("contas da loja"));
  ContasDaLoja(QStringLiteral("LASER"), QStringLiteral("laser.txt"), QStringLiteral("ITAU LOJA"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("cliente"));
  ClienteEmpresa();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("produto"));
  ProdutoFiscal();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("venda"));
  Venda();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("tela da nfe"));
  TelaDaNfe();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("certificado"));
  Certificado();
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("autoridade"));
  Autoridade();
  ASSERT_FALSE(HasFatalFailure());
  WebService();
  ASSERT_FALSE(HasFatalFailure());

  // Esc closes the settings for the list of notes.
  Passo(QStringLiteral("nfe"));
  // The sale's number as it was stored (its year the day it was made).
  const QString venda = Valor(QStringLiteral("select numero from venda where tipo='1'"));
  Teclas(QStringLiteral("Esc"));
  const QString chave = EmitirNfe(venda, 1, QStringLiteral("danfe"),
                                  QStringLiteral("20,00"));
  ASSERT_EQ(chave.size(), 44);
  // The note bills the two boletos.
  EXPECT_EQ(Valor(QStringLiteral("select (length(xmlx)-length(replace(xmlx,'<dup>','')))/5 from danfe where "
                                 "left(danfe,44)='%1'")
                      .arg(chave)),
            QStringLiteral("2"));

  Passo(QStringLiteral("carta de correcao"));
  CartaDeCorrecao(chave, QStringLiteral("PESO LIQUIDO DA MERCADORIA 2,5 KG"));
  ASSERT_FALSE(HasFatalFailure());

  // Back in the movement window on the first sale: its two boletos.
  Passo(QStringLiteral("boletos"));
  SairDaNfe();
  ASSERT_FALSE(HasFatalFailure());
  Boletos();
  ASSERT_FALSE(HasFatalFailure());

  // The second sale, typed by the keys of the first: its line stored, its
  // CFOP chosen.
  Passo(QStringLiteral("segunda venda"));
  QString segunda;
  ASSERT_TRUE(SegundaVenda(QStringLiteral("VN-00000002/%1"), &segunda));
  NaturezaDaVenda(segunda);
  ASSERT_FALSE(HasFatalFailure());

  // Its note, the shop's second, authorised; then cancelled on the same
  // screen, the sale kept for a new note.
  Passo(QStringLiteral("segunda nfe"));
  SegundaNfe();
  ASSERT_FALSE(HasFatalFailure());
  // With the authority down it stays pending; back up, "Gerar" on it again
  // sends the same note.
  Passo(QStringLiteral("nfe pendente"));
  NotaPendenteComAAutoridadeFora(segunda);
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("nfe enviada de novo"));
  const QString chave2 = EmitirNfe(segunda, 2, QStringLiteral("danfe-2"), QStringLiteral("10,00"));
  ASSERT_EQ(chave2.size(), 44);
  ASSERT_NE(chave2, chave);
  Passo(QStringLiteral("cancelamento"));
  CancelarNfe(segunda, chave2, QStringLiteral("VENDA DESFEITA A PEDIDO DO CLIENTE"));
  ASSERT_FALSE(HasFatalFailure());
  // The first note stays as it was.
  EXPECT_EQ(Valor(QStringLiteral("select autorizacao from danfe where left(danfe,44)='%1'").arg(chave)),
            QStringLiteral("Autorizado"));

  // The day's remittance to the bank, of the first sale's two boletos.
  Passo(QStringLiteral("remessa"));
  SairDaNfe();
  ASSERT_FALSE(HasFatalFailure());
  // Before it, a customer's order whose price is typed over.
  Passo(QStringLiteral("pedido"));
  PedidoComPrecoDigitado();
  ASSERT_FALSE(HasFatalFailure());
  SairDoMovimento();
  ASSERT_FALSE(HasFatalFailure());

  // The month's Sintegra holding both notes, the second as cancelled.
  Passo(QStringLiteral("sintegra"));
  Sintegra(chave, chave2);
  ASSERT_FALSE(HasFatalFailure());

  // The month's EFD holding both notes, the second as cancelled.
  Passo(QStringLiteral("sped"));
  Sped(chave, chave2);
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("remessa"));
  Remessa();

  // The bank's return settling the first of them, read from Contas a
  // Receber.
  Passo(QStringLiteral("retorno"));
  Retorno();
  ASSERT_FALSE(HasFatalFailure());

  // The register selling again after the month.
  Passo(QStringLiteral("caixa depois do mes"));
  CaixaDepoisDoMes();
}

}  // namespace
