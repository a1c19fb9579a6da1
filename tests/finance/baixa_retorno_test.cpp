// Settling receivables from bank return files on the private server: the
// CNAB 400 returns come from the bank-side producer, the CNAB 240 return is
// typed from the published segment T/U layout.
#include "support/teste.h"
#include "platform/sonda_banco.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>

#include "finance/dados/baixa_retorno_dados.h"
#include "finance/telas/baixa_multipla.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/cnab_retorno.h"

namespace {

// A CNAB 240 segment of a return batch, positions from 1.
QString segmento240(char seg, const char* codigo) {
  QString l(240, QLatin1Char(' '));
  l.replace(0, 8, QStringLiteral("00100013"));
  l.replace(8, 5, QStringLiteral("00001"));
  l[13] = QLatin1Char(seg);
  l.replace(15, 2, QString::fromLatin1(codigo));
  return l;
}
void em240(QString& l, int de, const QString& t) { l.replace(de - 1, t.size(), t); }
QString zeros240(qint64 v, int n) { return QString::number(v).rightJustified(n, QLatin1Char('0')); }

// A T/U pair: nosso número, paid centavos, tariff and interest.
QStringList par240(const char* codigo, qint64 nosso, qint64 pago, qint64 tarifa = 0, qint64 juros = 0) {
  QString t = segmento240('T', codigo);
  em240(t, 38, QStringLiteral("0000000") + zeros240(nosso, 12) + QStringLiteral("9"));
  em240(t, 199, zeros240(tarifa, 15));
  QString u = segmento240('U', codigo);
  em240(u, 18, zeros240(juros, 15));
  em240(u, 78, zeros240(pago, 15));
  em240(u, 146, QStringLiteral("05012027"));
  return {t, u};
}

class BaixaRetorno : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaContador, &TGenericoDb::CriaConta,
                      &TGenericoDb::CriaConfigIntegrax, &TGenericoDb::CriaConfigGeral})
      ((*m_generico).*cria)(nullptr);
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
  }
  void TearDown() override {
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  qint64 Titulo(const QString& numero, double previsto, const char* tipo = "2", const char* conta = "BANCO 1") {
    Sql(QStringLiteral("insert into recpag (Tipo,ValorPrevisto,ValorReal,Cliente,ClienteConta,Documento,Empresa,"
                       "NumeroDocumento,Conciliado) values ('%1',%2,0,'JOAO','%3','DC-X','MATRIZ','%4','NÃO')")
            .arg(QString::fromLatin1(tipo))
            .arg(previsto, 0, 'f', 2)
            .arg(QString::fromLatin1(conta), numero),
        Nome());
    return V("select max(recno) from recpag").toLongLong();
  }
  std::string Campos(qint64 recno, const char* colunas) {
    return V(QStringLiteral("select concat_ws('|',%1) from recpag where recno=%2").arg(QString::fromLatin1(colunas)).arg(recno))
        .toStdString();
  }
  TBaixaRetornoDados::TResultado Baixar(RegrasRetorno::Banco banco, const QStringList& linhas) {
    TBaixaRetornoDados::TPedido p;
    p.Banco = banco;
    p.Linhas = linhas;
    p.NomeArquivo = QStringLiteral("retorno.txt");
    p.Conta = QStringLiteral("BANCO 1");
    p.TarifaCentro = QStringLiteral("BANCO");
    p.TarifaPlano = QStringLiteral("TARIFAS");
    p.JurosCentro = QStringLiteral("RECEITAS");
    p.JurosPlano = QStringLiteral("JUROS");
    p.Usuario = QStringLiteral("ANA");
    p.Hoje = QDate::currentDate();
    p.Agora = QDateTime::currentDateTime();
    return TBaixaRetornoDados(Proceda->VarnelRede).Baixar(p);
  }
  int Linhas() { return V("select count(*) from recpag").toInt(); }
  int Logs() {
    const QString tabela = "lg" + QDate::currentDate().toString("MMyyyy");
    if (V("select count(*) from information_schema.tables where table_schema=database() and table_name='" + tabela +
          "'").toInt() == 0)
      return 0;
    return V("select count(*) from lg" + QDate::currentDate().toString("MMyyyy") +
             " where operacao='Baixa Banco Automática'")
        .toInt();
  }
  std::unique_ptr<TGenericoDb> m_generico;
};

QStringList linhas400(const char* banco, const std::vector<retorno_cnab::Titulo>& titulos) {
  QStringList r;
  for (const auto& l : retorno_cnab::Retorno({banco, "LOJA MODELO LTDA", "140127", 7}, titulos))
    r << QString::fromStdString(l);
  return r;
}

retorno_cnab::Titulo pago400(const char* nosso, const char* ocorrencia, std::int64_t centavos, const char* carteira,
                             std::int64_t juros = 0, std::int64_t tarifa = 0) {
  retorno_cnab::Titulo t;
  t.NossoNumero = nosso;
  t.SeuNumero = std::string("DOC-") + nosso;
  t.NumeroDocumento = std::string("DOC-") + nosso;
  t.Ocorrencia = ocorrencia;
  t.DataOcorrencia = "050127";
  t.DataCredito = "060127";
  t.Carteira = carteira;
  t.Centavos = centavos;
  t.Juros = juros;
  t.Tarifa = tarifa;
  return t;
}

// Bradesco and Itaú returns as the banks write them: liquidations (one with
// interest and a tariff), an unknown number, another value, a title settled
// before and a refusal; the second reading settles nothing more.
TEST_F(BaixaRetorno, RetornosCnab400LiquidamUmaVezSo) {
  struct Caso {
    const char* banco;
    RegrasRetorno::Banco leitor;
    const char* carteira;
  };
  for (const Caso& c : {Caso{"237", RegrasRetorno::Banco::Bradesco, "09"}, Caso{"341", RegrasRetorno::Banco::Itau, "I"}}) {
    SCOPED_TRACE(c.banco);
    Sql("delete from recpag", Nome());
    const qint64 a = Titulo("00000123", 150.25);
    const qint64 b = Titulo("124", 1234567.89);
    const qint64 outro = Titulo("125", 80);
    const qint64 pago = Titulo("126", 40, "4");
    const qint64 recusado = Titulo("127", 60);
    const qint64 parecido = Titulo("1230", 150.25);
    const QStringList arquivo = linhas400(
        c.banco, {pago400("123", "06", 15025, c.carteira, 310, 250), pago400("124", "06", 123456789, c.carteira),
                  pago400("999", "06", 1000, c.carteira), pago400("125", "06", 7999, c.carteira),
                  pago400("126", "06", 4000, c.carteira), pago400("127", "03", 6000, c.carteira)});
    const int antes = Linhas();
    const auto r = Baixar(c.leitor, arquivo);
    EXPECT_EQ(r.Baixados, 2);
    EXPECT_EQ(Campos(a, "tipo,valorreal*1e0,conciliado,datapagamento"), "4|150.25|SIM|2027-01-06");
    EXPECT_EQ(Campos(b, "tipo,round(valorreal*100)"), "4|123456789");
    for (qint64 aberto : {outro, recusado, parecido}) EXPECT_EQ(Campos(aberto, "tipo"), "2") << aberto;
    EXPECT_EQ(Campos(pago, "tipo"), "4");
    // The interest of the first title is its own row; the tariff is not read.
    EXPECT_EQ(Linhas(), antes + 1);
    EXPECT_EQ(V("select concat_ws('|',tipo,valorreal*1e0,custoprincipal,custosecundario,documento like 'DC%',"
                "historico) from recpag where recno>" + QString::number(parecido)),
              "4|3.1|RECEITAS|JUROS|1|Juros pago por cliente lançada por Baixa Automática");
    const QString texto = r.Relatorio.join('\n');
    for (const char* esperado : {" Localizado 123", " Localizado 124", " Nao encontrado 999",
                                 " Valor Previsto 79,99<>80,00", " ja baixado 126"})
      EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_EQ(texto.contains("CÓD. DE OCORRÊNCIA 03"), c.leitor == RegrasRetorno::Banco::Itau);
    // The line of a paid title shows its interest as an amount.
    if (c.leitor != RegrasRetorno::Banco::Brasil) {
      EXPECT_TRUE(texto.contains(QRegularExpression("^123   \\S+    0    3,10$", QRegularExpression::MultilineOption)))
          << texto.toStdString();
      EXPECT_FALSE(texto.contains(QRegularExpression("\\d{13}"))) << texto.toStdString();
    }
    // The same file again: nothing settled, nothing posted.
    const auto segunda = Baixar(c.leitor, arquivo);
    EXPECT_EQ(segunda.Baixados, 0);
    EXPECT_EQ(Linhas(), antes + 1);
    EXPECT_TRUE(segunda.Relatorio.contains(" ja baixado 123"));
  }
  // The account's numbered titles are read on the ledger's index of account
  // and number.
  EXPECT_EQ(V("select group_concat(column_name order by seq_in_index) from information_schema.statistics where "
              "table_schema='" + Nome() + "' and table_name='recpag' and index_name='ContaNumero'")
                .toLower(),
            "clienteconta,numerodocumento");
  // Bradesco takes only the lines with "9" at 108.
  Sql("delete from recpag", Nome());
  const qint64 t = Titulo("555", 10);
  EXPECT_EQ(Baixar(RegrasRetorno::Banco::Bradesco, linhas400("237", {pago400("555", "06", 1000, "06")})).Baixados, 0);
  EXPECT_EQ(Campos(t, "tipo"), "2");
}

// A return costs the same statements whatever its length: the account's
// titles read once, every settlement in one statement, the interest rows'
// numbers drawn at once and the rows in one insert, and the log's entry;
// each title settled with what was paid, each interest row with a number
// of its own, in file order.
TEST_F(BaixaRetorno, RetornoLongoNosMesmosComandos) {
  // The write's statements, up to its commit (the log's entry follows).
  const auto comandos = [&](int titulos, int primeiro) {
    std::vector<retorno_cnab::Titulo> pagos;
    for (int i = 0; i < titulos; ++i) {
      const QString nosso = QString::number(primeiro + i);
      Titulo(nosso, 10 + i);
      pagos.push_back(pago400(nosso.toLatin1().constData(), "06", (10 + i) * 100, "09", 50));
    }
    int enviados = 0;
    bool confirmou = false;
    SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
      if (confirmou) return;
      ++enviados;
      confirmou = sql == "commit";
    };
    const auto r = Baixar(RegrasRetorno::Banco::Bradesco, linhas400("237", pagos));
    SondaDoBanco().AoEnviar = nullptr;
    EXPECT_EQ(r.Baixados, titulos);
    return enviados;
  };
  // begin, the titles, the settlements, the counter's year, its advance
  // (whose answer carries its value), the interest rows, commit
  EXPECT_EQ(comandos(3, 1000), 7);
  EXPECT_EQ(comandos(60, 2000), 7);
  EXPECT_EQ(V("select count(*) from recpag where numerodocumento>='2000' and numerodocumento<'3000' and tipo='4' and "
              "valorreal*100=round(valorprevisto*100) and datapagamento='2027-01-06'"),
            "60");
  EXPECT_EQ(V("select concat_ws('|',count(*),count(distinct documento),sum(valorreal)*1e0) from recpag where "
              "custosecundario='JUROS'"),
            "63|63|31.5");
  EXPECT_EQ(V("select group_concat(numerodocumento order by documento) = group_concat(numerodocumento order by recno) "
              "from recpag where custosecundario='JUROS'"),
            "1");
}

// A Bradesco return whose titles were paid with another amount: each
// title is settled with what was paid (the interest on its own row), the
// report tells both amounts, and a title settled before tells no
// difference when there is none.
TEST_F(BaixaRetorno, Cnab400PagoComOutroValor) {
  const qint64 desconto = Titulo("301", 150);
  const qint64 juros = Titulo("302", 150);
  const qint64 acima = Titulo("303", 150);
  const qint64 antes = Titulo("304", 150, "4");
  auto pago = [](const char* nosso, std::int64_t centavos, std::int64_t valorPago, std::int64_t jurosMora = 0) {
    retorno_cnab::Titulo t = pago400(nosso, "06", centavos, "09", jurosMora);
    t.Pago = valorPago;
    return t;
  };
  const int linhas = Linhas();
  const auto r = Baixar(RegrasRetorno::Banco::Bradesco,
                        linhas400("237", {pago("301", 15000, 14250), pago("302", 15000, 15310, 310),
                                          pago("303", 15000, 15500), pago("304", 15000, 15000)}));
  EXPECT_EQ(r.Baixados, 3);
  EXPECT_EQ(Campos(desconto, "tipo,round(valorreal*100)"), "4|14250");
  EXPECT_EQ(Campos(juros, "tipo,round(valorreal*100)"), "4|15000");
  EXPECT_EQ(Campos(acima, "tipo,round(valorreal*100)"), "4|15500");
  EXPECT_EQ(Campos(antes, "tipo"), "4");
  // The interest of the second title, and nothing else, on a row of its own.
  EXPECT_EQ(Linhas(), linhas + 1);
  EXPECT_EQ(V("select concat_ws('|',tipo,round(valorreal*100),historico) from recpag where recno>" +
              QString::number(antes)),
            "4|310|Juros pago por cliente lançada por Baixa Automática");
  const QStringList esperado{" Localizado 301", " Valor Pago 142,50<>150,00", " Localizado 302",
                             " Valor Pago 153,10<>150,00", " Localizado 303", " Valor Pago 155,00<>150,00",
                             " ja baixado 304"};
  EXPECT_EQ(r.Relatorio.filter(QRegularExpression("^ [A-Za-z]")), esperado) << r.Relatorio.join('\n').toStdString();
}

TEST_F(BaixaRetorno, RetornoCnab240PorSegmentosTeU) {
  const qint64 doze = Titulo("12", 100);
  const qint64 cento = Titulo("120", 100);
  const qint64 juros = Titulo("130", 200);
  const qint64 maior = Titulo("131", 50);
  const qint64 menor = Titulo("132", 70);
  const qint64 dezoito = Titulo("133", 30);
  const qint64 outraConta = Titulo("134", 30, "2", "BANCO 2");
  QStringList arquivo{QStringLiteral("00100000         2").leftJustified(240)};
  arquivo << par240("06", 12, 10000) << par240("17", 130, 20000, 250, 310) << par240("06", 131, 5500, 0, 400)
          << par240("06", 132, 6000) << par240("18", 133, 3000) << par240("06", 134, 3000) << par240("06", 777, 100);
  const int antes = Linhas();
  const auto r = Baixar(RegrasRetorno::Banco::Brasil, arquivo);
  EXPECT_EQ(r.Baixados, 3);
  EXPECT_EQ(Campos(doze, "tipo,valorreal*1e0,datapagamento"), "4|100|2027-01-05");
  EXPECT_EQ(Campos(juros, "tipo,valorreal*1e0"), "4|200");
  // Paid above the title: the value paid, no interest row.
  EXPECT_EQ(Campos(maior, "tipo,valorreal*1e0"), "4|55");
  for (qint64 aberto : {cento, menor, dezoito, outraConta}) EXPECT_EQ(Campos(aberto, "tipo"), "2") << aberto;
  EXPECT_EQ(Linhas(), antes + 2);
  EXPECT_EQ(V("select group_concat(concat_ws(':',tipo,valorreal*1e0,datapagamento,custoprincipal,numerodocumento) "
              "order by tipo) from recpag where recno>" + QString::number(outraConta)),
            "3:2.5:2027-01-05:BANCO:00000000000000001309,4:3.1:2027-01-05:RECEITAS:00000000000000001309");
  EXPECT_EQ(r.Relatorio, QStringList({" Localizado 12", " Localizado 130", " Localizado 131", " Valor Pago 55,00<>50,00",
                                      " Valor Previsto 60,00<>70,00", " Nao encontrado 134", " Nao encontrado 777"}));
  const auto segunda = Baixar(RegrasRetorno::Banco::Brasil, arquivo);
  EXPECT_EQ(segunda.Baixados, 0);
  EXPECT_EQ(Linhas(), antes + 2);
  EXPECT_TRUE(segunda.Relatorio.contains(" ja baixado 12"));
}

// The window: the file, the bank and the account, then "Siga"; the report
// on its own page and in the event log. An empty file reports nothing.
TEST_F(BaixaRetorno, JanelaLeOArquivoEMostraORelatorio) {
  const qint64 t = Titulo("4321", 25);
  const QString caminho = Pasta() + "/retorno.ret";
  const auto gravar = [&](const QStringList& linhas) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
  };
  QPointer<TBaixaMultipla> w = new TBaixaMultipla;
  w->PrepararTipo("2");
  w->CbBancoConta->addItem(QStringLiteral("BANCO 1"));
  w->CbBancoConta->setCurrentText(QStringLiteral("BANCO 1"));
  for (QLineEdit* e : {w->EdTarifaCentro, w->EdTarifaPlano, w->EdJurosCentro, w->EdJurosPlano}) e->setText("X");
  w->EdArquivoBanco->setText(caminho);
  w->CbBancoBaixa->setCurrentText(QStringLiteral("Bradesco"));
  gravar({});
  w->SigaBaixaAutomaticaClick();
  EXPECT_TRUE(w->MeBaixaMultipla->toPlainText().isEmpty());
  EXPECT_EQ(Logs(), 0);
  gravar(linhas400("237", {pago400("4321", "06", 2500, "09")}));
  w->SigaBaixaAutomaticaClick();
  EXPECT_EQ(w->Paginas->tabText(w->Paginas->currentIndex()), "Relatorio de Baixa");
  EXPECT_TRUE(w->MeBaixaMultipla->toPlainText().contains(" Localizado 4321")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Campos(t, "tipo"), "4");
  EXPECT_EQ(Logs(), 1);
  if (const QString retrato = qEnvironmentVariable("VARNEL_RETRATO_RETORNO"); !retrato.isEmpty()) {
    w->resize(1366, 700);
    w->grab().save(retrato);
  }
  delete w;
}

}  // namespace
