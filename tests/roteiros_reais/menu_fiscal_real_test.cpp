// The PAF-ECF fiscal menu on the real display at both screens, from an
// empty folder: the company's identity on the page of the tax files, the
// register's fiscal set-up with a printer model whose library reads its
// fiscal memory and its MFD, a sale in cash on the register, and then, from
// the register (F12), every item of the menu by Down and Enter: the X
// reading, the fiscal memory read complete as the Ato Cotepe file and
// simplified as a file, the MFD's mirror and file, the product table, the
// stock, the payment means, the DAVs issued as a file, the movement by ECF,
// the period's sales (Sintegra, then SPED), the technical index refused
// outside the restaurant, the identification and the configuration
// parameters. Each report is read on the emulated printer's journal; each
// file is found in the program folder's txt/, read against its published
// layout, its signature line checked with the installation's public key and
// its records against the stored rows.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "roteiros_reais/roteiro_loja.h"
#include "support/paf/conferencia_paf.h"

namespace {

// A printer whose library reads the fiscal memory and gives the MFD.
constexpr const char* kModeloComLeituras = "Bematech - MP2100 TH FI";

class MenuFiscalReal : public RoteiroLoja {
protected:

  // The menu has the keys: `descidas` Downs from the item that has the
  // focus, Enter.
  void Item(int descidas) {
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Menu Fiscal")));
    for (int i = 0; i < descidas; ++i) Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Return"));
  }
  // A form of the menu (or its question) is the active window and lies
  // over the register and the menu, which stay on top: nothing covers it.
  void NaFrente(const QString& titulo) {
    ASSERT_TRUE(JanelaAtiva(titulo));
    ASSERT_TRUE(NadaPorCima(titulo));
  }
  // "Responda-me": "Sim".
  void Sim() {
    NaFrente(QStringLiteral("Responda-me"));
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Alt+S"));
  }
  // The file told ("Sucesso", Enter), back on `volta`: the one file written
  // in txt/ since `antes`, its name matching `nome` ("*" as in the checks).
  QString Gerado(const QMap<QString, QDateTime>& antes, const QString& nome, const QString& volta) {
    auto r = JanelaAtiva(QStringLiteral("Sucesso"), 120000);
    EXPECT_TRUE(r);
    if (!r) return QString();
    Teclas(QStringLiteral("Return"));
    EXPECT_TRUE(JanelaAtiva(volta));
    const QStringList escritos = Escritos(antes);
    EXPECT_EQ(escritos.size(), 1) << escritos.join(' ').toStdString();
    const QString escrito = escritos.value(0);
    EXPECT_TRUE(QRegularExpression(QRegularExpression::wildcardToRegularExpression(nome)).match(escrito).hasMatch())
        << escrito.toStdString() << " / " << nome.toStdString();
    return escrito;
  }
  // A file of the printer's library (its own layout): signed, and its
  // record types.
  QStringList TiposAssinados(const QString& nome) {
    const QByteArray bytes = Conteudo(nome);
    EXPECT_EQ(ConferenciaPaf::FalhasEad(bytes, QString::fromLatin1(kChavePublica)).join('\n'), QString()) << nome.toStdString();
    QStringList falhas, tipos;
    QByteArray ead;
    for (const QString& l : ConferenciaPaf::Linhas(bytes, falhas, &ead))
      if (!tipos.contains(l.left(3))) tipos << l.left(3);
    return tipos;
  }
  // The company's fields of a header ("X1") or trailer ("X9") record.
  void Emitente(const QString& registro, bool cabecalho) {
    const QStringList c = ConferenciaPaf::Campos(registro);
    ASSERT_GE(c.size(), 3) << registro.toStdString();
    EXPECT_EQ(c[1], QStringLiteral("11222333000181")) << registro.toStdString();
    EXPECT_EQ(c[2], QStringLiteral("111111110110  ")) << registro.toStdString();
    if (cabecalho) {
      ASSERT_GE(c.size(), 5);
      EXPECT_EQ(c[4], QStringLiteral("ANA MODAS LTDA").leftJustified(50)) << registro.toStdString();
    }
  }
  // A period of one day typed in a form's two date fields (Home, the
  // digits, Enter, each).
  void Dia(const QDate& d, const QString& formato = QStringLiteral("ddMMyyyy")) {
    for (int i = 0; i < 2; ++i) {
      Teclas(QStringLiteral("Home"));
      DigitarEnter(d.toString(formato));
    }
  }
  // The next item's form (`titulo`), a period of one day in its two dates
  // (`formato`), Enter on its button.
  void ItemDoDia(const QString& titulo, const QDate& d, const QString& formato = QStringLiteral("ddMMyyyy")) {
    Item(1);
    NaFrente(titulo);
    ASSERT_FALSE(HasFatalFailure());
    Dia(d, formato);
    Teclas(QStringLiteral("Return"));
  }
  // The journal since `desde`, one text.
  QString Impresso(int desde) { return Fita().mid(desde).join('\n'); }
};

TEST_F(MenuFiscalReal, CadaItemComOSeuArquivo) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // The company on "Sped, Sintegra e DMS": the files' headers name it.
  Passo(QStringLiteral("empresa"));
  AbrirNoModulo(Modulo::Utilitarios, {});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  EmpresaDaLoja();
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',cnpjempresa,inscricaoestadualempresa,razaosocial) from configgeral"),
                     QStringLiteral("11.222.333/0001-81|111.111.110.110|ANA MODAS LTDA"));
  ASSERT_FALSE(HasFatalFailure());

  CaixaComImpressora({{"DINHEIRO", "Dinheiro", ""}}, QString::fromLatin1(kModeloComLeituras));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("tributo do produto"));
  TributoDoProduto(QStringLiteral("00001"));
  ASSERT_FALSE(HasFatalFailure());

  // A sale in cash on the register.
  Passo(QStringLiteral("venda"));
  CaixaDoDia();
  ASSERT_FALSE(HasFatalFailure());
  PrimeiroItem(QStringLiteral("00001"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("F5"));
  Digitar(QStringLiteral("10,00"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',count(*),format(sum(total),2)) from venda"),
                           QStringLiteral("1|10.00")));
  const QString coo = Valor(QStringLiteral("select cupomfiscal from venda")).trimmed();
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  const QDate hoje = Hoje();

  // F12: the menu over the register, the keys on its first item.
  Passo(QStringLiteral("menu fiscal"));
  Teclas(QStringLiteral("F12"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Menu Fiscal")));
  ASSERT_TRUE(TodasNaTela());

  // "LX": the X reading.
  Passo(QStringLiteral("leitura x"));
  int fita = Fita().size();
  Item(0);
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("LEITURA X"), 60000, fita));

  // "LMFC": the day's fiscal memory, complete, as the Ato Cotepe file
  // (the form comes with today in both dates; Enter to the "Arquivo" box,
  // Tab to "Ato Cotepe 17/04", Space, Tab to its Enter).
  Passo(QStringLiteral("lmfc"));
  auto antes = ArquivosTxt();
  Item(1);
  NaFrente(QStringLiteral("Relatório da Memória Fiscal"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("space"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Return"));
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  const QString serie = Valor(QStringLiteral("select numerofabricacao from impfiscal")).trimmed();
  QString nome = Gerado(antes, QStringLiteral("MF") + serie + QStringLiteral("_") + hoje.toString("yyyyMMdd") + "_*.txt",
                        QStringLiteral("Menu Fiscal"));
  ASSERT_FALSE(HasFatalFailure());
  // The printer's identification and its user, the shop (no reduction yet).
  EXPECT_EQ(TiposAssinados(nome), (QStringList{"E01", "E02"})) << nome.toStdString();
  EXPECT_TRUE(Conteudo(nome).contains("E02" + serie.toLatin1())) << Conteudo(nome).toStdString();
  EXPECT_TRUE(Conteudo(nome).contains("11222333000181")) << Conteudo(nome).toStdString();

  // "LMFS": simplified, as a file (the "Arquivo" box ticked).
  Passo(QStringLiteral("lmfs"));
  antes = ArquivosTxt();
  Item(1);
  NaFrente(QStringLiteral("Relatório da Memória Fiscal"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("space"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Return"));
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  nome = Gerado(antes, QStringLiteral("LMFS.txt"), QStringLiteral("Menu Fiscal"));
  EXPECT_FALSE(TiposAssinados(nome).isEmpty());
  // The reading names itself, the printer, its user and the period, and
  // says the period has no reduction yet.
  {
    const QString lmfs = QString::fromLatin1(Conteudo(nome));
    const QString dia = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    for (const QString& trecho :
         {QStringLiteral("LEITURA DA MEMORIA FISCAL SIMPLIFICADA"), QStringLiteral("FAB:") + serie,
          QStringLiteral("CNPJ:11222333000181"), QStringLiteral("PERIODO: ") + dia + QStringLiteral(" A ") + dia,
          QStringLiteral("NAO HOUVE REDUCAO Z NO PERIODO")})
      EXPECT_TRUE(lmfs.contains(trecho)) << trecho.toStdString() << "\n" << lmfs.toStdString();
  }

  // "Espelho MFD" of the day: its dates keep a two-digit year, the year
  // typed whole as in every other date.
  Passo(QStringLiteral("espelho mfd"));
  antes = ArquivosTxt();
  ItemDoDia(QStringLiteral("Espelho da MFD"), hoje);
  ASSERT_FALSE(HasFatalFailure());
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  nome = Gerado(antes, QStringLiteral("EspelhoData.txt"), QStringLiteral("Menu Fiscal"));
  // Every document of the day, in the order printed: the X reading and the
  // fiscal memory readings besides the coupon.
  {
    const QString espelho = QString::fromLatin1(Conteudo(nome));
    const qsizetype cupom = espelho.indexOf(QStringLiteral("COO:") + coo.rightJustified(6, '0'));
    const qsizetype x = espelho.indexOf(QStringLiteral("LEITURA X"));
    EXPECT_GE(cupom, 0) << espelho.toStdString();
    EXPECT_GT(x, cupom) << espelho.toStdString();
    EXPECT_GT(espelho.indexOf(QStringLiteral("LEITURA DA MEMORIA FISCAL"), x), x) << espelho.toStdString();
  }

  // "Tab. Prod.": the products, with their prices.
  Passo(QStringLiteral("tabela de produtos"));
  antes = ArquivosTxt();
  Item(1);
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  nome = Gerado(antes, QStringLiteral("*.txt"), QStringLiteral("Menu Fiscal"));
  QStringList registros = Registros(nome);
  ASSERT_GE(registros.size(), 3) << nome.toStdString();
  Emitente(registros.first(), true);
  Emitente(registros.last(), false);
  {
    const QStringList p2 = Primeiro(registros, QStringLiteral("P2"));
    ASSERT_EQ(p2.size(), 10) << registros.join('\n').toStdString();
    EXPECT_EQ(p2[2].trimmed(), QStringLiteral("00001"));
    EXPECT_EQ(p2[3].trimmed(), Valor(QStringLiteral("select descricao from estoque where codigo='00001'")));
    EXPECT_EQ(p2[9], QStringLiteral("000000001000"));
  }

  // "Arq. MFD" of the day, by date.
  Passo(QStringLiteral("arquivo mfd"));
  antes = ArquivosTxt();
  ItemDoDia(QStringLiteral("Rel. Arq MFD"), hoje);
  ASSERT_FALSE(HasFatalFailure());
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  nome = Gerado(antes, QStringLiteral("MFD") + serie + QStringLiteral("_*.txt"), QStringLiteral("Menu Fiscal"));
  // The printer's identification and user, the coupon (its COO and date)
  // and its item.
  EXPECT_EQ(TiposAssinados(nome), (QStringList{"E01", "E02", "E14", "E15"})) << nome.toStdString();
  EXPECT_TRUE(Conteudo(nome).contains((coo.rightJustified(6, '0') + hoje.toString("yyyyMMdd")).toLatin1()))
      << Conteudo(nome).toStdString();

  // "Estoque": the whole stock, its quantity after the sale.
  Passo(QStringLiteral("estoque"));
  antes = ArquivosTxt();
  Item(1);
  NaFrente(QStringLiteral("Estoque"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Return"));
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  nome = Gerado(antes, QStringLiteral("*.txt"), QStringLiteral("Menu Fiscal"));
  registros = Registros(nome);
  ASSERT_GE(registros.size(), 3) << nome.toStdString();
  Emitente(registros.first(), true);
  Emitente(registros.last(), false);
  {
    const QStringList e2 = Primeiro(registros, QStringLiteral("E2"));
    ASSERT_EQ(e2.size(), 7) << registros.join('\n').toStdString();
    EXPECT_EQ(e2[2].trimmed(), QStringLiteral("00001"));
    const double quantidade = Valor(QStringLiteral("select saldo from estimgpaf where codigo='00001'")).toDouble();
    EXPECT_EQ(e2[5], quantidade < 0 ? QStringLiteral("-") : QStringLiteral("+"));
    EXPECT_EQ(e2[6].toLongLong(), qRound64(qAbs(quantidade) * 100)) << e2[6].toStdString();
  }

  // "Meios de Pagto" of the day, on the printer.
  Passo(QStringLiteral("meios de pagamento"));
  fita = Fita().size();
  ItemDoDia(QStringLiteral("Rel. Ger. de Forma Pagamento"), hoje);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("DINHEIRO"), 60000, fita));
  EXPECT_TRUE(Impresso(fita).contains(QStringLiteral("10,00"))) << Impresso(fita).toStdString();

  // "DAV Emitidos" of the day, as the file (none issued).
  Passo(QStringLiteral("dav emitidos"));
  antes = ArquivosTxt();
  Item(1);
  NaFrente(QStringLiteral("Rel. Gerencial de DAV Emitidos"));
  ASSERT_FALSE(HasFatalFailure());
  Dia(hoje);
  Teclas(QStringLiteral("space"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Return"));
  nome = Gerado(antes, QStringLiteral("ArqDavEmitidosPaf.txt"), QStringLiteral("Menu Fiscal"));
  registros = Registros(nome);
  ASSERT_EQ(registros.size(), 2) << registros.join('\n').toStdString();
  Emitente(registros.first(), true);
  Emitente(registros.last(), false);

  // "Movimento por ECF" of the day: the coupon, its item and its payment.
  Passo(QStringLiteral("movimento por ecf"));
  antes = ArquivosTxt();
  Item(1);
  NaFrente(QStringLiteral("Movimento por ECF"));
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Return"));
  nome = Gerado(antes, QStringLiteral("*.txt"), QStringLiteral("Menu Fiscal"));
  registros = Registros(nome);
  {
    const QStringList r04 = Primeiro(registros, QStringLiteral("R04"));
    ASSERT_EQ(r04.size(), 19) << registros.join('\n').toStdString();
    EXPECT_EQ(r04[1].trimmed(), serie);
    EXPECT_EQ(r04[6].toInt(), coo.toInt());
    EXPECT_EQ(r04[7], hoje.toString("yyyyMMdd"));
    EXPECT_EQ(r04[13], QStringLiteral("00000000001000"));
    const QStringList r05 = Primeiro(registros, QStringLiteral("R05"));
    ASSERT_EQ(r05.size(), 25) << registros.join('\n').toStdString();
    EXPECT_EQ(r05[8].trimmed(), QStringLiteral("00001"));
    EXPECT_EQ(r05[15], QStringLiteral("00000000001000"));
    const QStringList r07 = Primeiro(registros, QStringLiteral("R07"));
    ASSERT_EQ(r07.size(), 12) << registros.join('\n').toStdString();
    EXPECT_EQ(r07[8].trimmed(), QStringLiteral("DINHEIRO"));
    EXPECT_EQ(r07[9], QStringLiteral("0000000001000"));
  }

  // "Vendas do Período" of the day: the Sintegra file, then the SPED's,
  // each signed.
  Passo(QStringLiteral("vendas do periodo"));
  antes = ArquivosTxt();
  ItemDoDia(QStringLiteral("Vendas do Período"), hoje);
  ASSERT_FALSE(HasFatalFailure());
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  const QString sintegra = Gerado(antes, QStringLiteral("VRN0460001*.txt"), QStringLiteral("Vendas do Período"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(ConferenciaPaf::FalhasEad(Conteudo(sintegra), QString::fromLatin1(kChavePublica)).join('\n'), QString());
  EXPECT_TRUE(Conteudo(sintegra).startsWith("1011222333000181")) << Conteudo(sintegra).left(200).toStdString();
  antes = ArquivosTxt();
  Teclas(QStringLiteral("Tab"));
  Dia(hoje);
  Teclas(QStringLiteral("Return"));
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  {
    const QByteArray sped = Conteudo(Gerado(antes, QStringLiteral("VRN0460001*.txt"), QStringLiteral("Menu Fiscal")));
    EXPECT_EQ(ConferenciaPaf::FalhasEad(sped, QString::fromLatin1(kChavePublica)).join('\n'), QString());
    EXPECT_TRUE(sped.startsWith("|0000|")) << sped.left(200).toStdString();
    EXPECT_TRUE(sped.contains("|11222333000181|")) << sped.left(400).toStdString();
  }

  // "Tab. Indice Técnico Produção": not the restaurant's edition, refused
  // with its reason.
  Passo(QStringLiteral("indice tecnico"));
  Item(1);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));
  Teclas(QStringLiteral("Return"));

  // "Identificação do PAF-ECF": the program's files listed and signed, the
  // report on the printer.
  Passo(QStringLiteral("identificacao"));
  fita = Fita().size();
  Item(1);
  Sim();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("PAF-ECF"), 60000, fita));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("VRN0460001"), 20000, fita));

  // "Parametros de configuração", on the printer.
  Passo(QStringLiteral("parametros"));
  fita = Fita().size();
  Item(1);
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("Tipo de Funcionamento..: Em Rede"), 60000, fita));

  // Esc: the register has the keys again.
  Passo(QStringLiteral("fim do menu"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Menu Fiscal")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Menu Fiscal")));
  EXPECT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  EXPECT_TRUE(TodasNaTela());
}

}  // namespace
