// Data of older versions: ledger kinds normalised, null companies emptied,
// five-digit document numbers widened and blank years filled.
#include "platform/sonda_banco.h"
#include "support/teste.h"

#include <QDate>
#include <QEvent>
#include <QLabel>

#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Runs the module's repairs over rows written in old forms and reads them back, mostly with
// group_concat in recno order, so that one string covers a whole table. Sql and Valor with Nome()
// work on the test's database, Local and L on the one VarnelLocal names. Each test starts with a
// new module, and the texts painted on the hub's notice label gather in Avisos, so a test can
// check both the data and the progress shown.
class Migracoes : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_db = std::make_unique<TGenericoDb>();
    // Kept so that TearDown can put it back: a change made through Vizinhos() would otherwise
    // reach the next test.
    m_vizinhos = Vizinhos();
    // The hub's notices, as they are painted.
    Proceda->MontaPaineis();
    Proceda->AlertaLabel->installEventFilter(&m_avisos);
  }
  void TearDown() override {
    Vizinhos() = m_vizinhos;
    m_db.reset();
    TesteComBanco::TearDown();
  }
  void Local(const QString& sql) { Sql(sql, Proceda->VarnelLocal.Database); }
  QString L(const QString& sql) { return Valor(sql, Proceda->VarnelLocal.Database); }
  std::unique_ptr<TGenericoDb> m_db;
  ServicosVizinhos m_vizinhos;
  QStringList Avisos;

private:
  // Records a text when a QLabel paints it, so one set and replaced before any paint does not
  // count. The filter returns false in every case, so the label still draws itself.
  struct Pintura : QObject {
    explicit Pintura(QStringList& a) : avisos(a) {}
    bool eventFilter(QObject* o, QEvent* e) override {
      auto* rotulo = qobject_cast<QLabel*>(o);
      if (e->type() != QEvent::Paint || !rotulo) return false;
      const QString t = rotulo->text().trimmed();
      // Just the last entry is compared: repaints of one text add nothing, but a text that comes
      // back after another is added again. The count of nine below relies on this.
      if (!t.isEmpty() && (avisos.isEmpty() || avisos.last() != t)) avisos << t;
      return false;
    }
    // Refers to the fixture's Avisos, which is declared before m_avisos and so is built first and
    // destroyed last.
    QStringList& avisos;
  } m_avisos{Avisos};
};

TEST_F(Migracoes, TiposDosTitulos) {
  m_db->CriaRecPag();
  const struct {
    const char *tipo, *pagamento;
    double valor;
    const char* depois;
  } casos[] = {
      {"1", "2026-01-10", 0, "1"},  // paid date with 0: 3 in step 1, back to 1 in step 2
      {"1", "2026-01-10", 5, "3"},  {"A", "2026-01-10", 5, "3"},  {"A", nullptr, 0, "A"},
      {"A", nullptr, 5, "1"},  // a value without a date is paid and unpaid: 3, then 1
      {"C", nullptr, 0, "1"},       {"K", nullptr, 0, "1"},  {"2", "2026-01-10", 5, "4"},
      {"B", "2026-01-10", 5, "4"},  {"4", nullptr, 0, "2"},  {"D", "2026-01-10", 5, "D"},
      {"Z", "2026-01-10", 5, "3"},       {"X", "2026-01-10", 3, "6"},  {"Y", nullptr, 0, "5"},
      {"8", "2026-01-10", 5, "4"},  {"8", nullptr, 0, "8"},  {"3", "2026-01-10", 5, "3"},
  };
  // Rows go in in the order of casos, so that ordering by recno lines the types up with esperado.
  // A null pagamento becomes an unquoted SQL null.
  for (const auto& c : casos)
    Sql(QStringLiteral("insert into recpag (Tipo,DataPagamento,ValorReal,Documento) values ('%1',%2,%3,'DC')")
            .arg(QString::fromLatin1(c.tipo),
                 c.pagamento ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.pagamento)) : QStringLiteral("null"))
            .arg(c.valor),
        Nome());
  m_db->Translacao();
  QStringList esperado;
  for (const auto& c : casos) esperado << QString::fromLatin1(c.depois);
  EXPECT_EQ(Valor("select group_concat(tipo order by recno) from recpag", Nome()), esperado.join(','));
  ASSERT_EQ(Avisos.size(), 9);
  EXPECT_EQ(Avisos.first(), "Transferindo lançamentos financeiro, Aguarde  1/9");
  EXPECT_EQ(Avisos.last(), "Transferindo lançamentos financeiro, Aguarde  9/9");
  // A second run changes nothing.
  m_db->Translacao();
  EXPECT_EQ(Valor("select group_concat(tipo order by recno) from recpag", Nome()), esperado.join(','));
  // Without the titles that are paid and unpaid at once (taken by step 1
  // and given back by step 2 at every run), no step has anything: every
  // step is asked in one read, with no notice.
  Sql("delete from recpag where tipo='1' and (datapagamento is not null or valorreal>0)", Nome());
  // Four rows ended as 1: the delete takes the first case (a date, value 0) and the A with value 5
  // and no date, while those from C and K have neither and stay. The earlier runs' notices must go
  // too, or isEmpty would fail.
  Avisos.clear();
  SondaDoBanco() = SondaBanco{};
  m_db->Translacao();
  EXPECT_EQ(SondaDoBanco().Comandos, 1);
  EXPECT_TRUE(Avisos.isEmpty()) << Avisos.join('|').toStdString();
}

TEST_F(Migracoes, NumerosAntigosEAnoEmBranco) {
  Local("create table venda (recno int auto_increment primary key, numero varchar(20), placa varchar(20), "
        "data date, empresa varchar(15))");
  Local("create table ittrans (recno int auto_increment primary key, numero varchar(20))");
  Local("create table os (recno int auto_increment primary key, numero varchar(20), placa varchar(20), "
        "data date, empresa varchar(15))");
  Local("create table recpag (recno int auto_increment primary key, documento varchar(30), datadocumento date)");
  // VN-12345/10 and OS-00001/09 are widened to eight digits; VN-00000078 has a blank year and
  // takes 12 from its date, 2012-05-05; VN-00000079 has no date and stays as it is.
  Local("insert into venda (numero,placa,data,empresa) values ('VN-12345/10','OS-00001/09','2010-03-01',null),"
        "('VN-00000077/11','','2011-01-01','LOJA'),('VN-00000078/ ','','2012-05-05','LOJA'),"
        "('VN-00000079/ ','',null,'LOJA')");
  Local("insert into ittrans (numero) values ('TR-00000001/ '),('TR-54321/09')");
  Local("insert into recpag (documento,datadocumento) values ('VN-12345/10-F01','2010-01-01'),"
        "('VN-00000001/ -F02','2013-02-02')");
  // `os` is empty and `oshst` absent: both skipped without notice. Which of
  // the tables there are is asked of the catalogue once.
  int catalogo = 0;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    if (sql.contains("information_schema.tables")) ++catalogo;
  };
  m_db->AjustarNumero();
  // Cleared here because the hook holds a reference to catalogo, which ends with this test.
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(catalogo, 1);
  // In SQL concat gives null if one part is null, and group_concat leaves nulls out, so the first
  // row would be missing here had its company stayed null.
  EXPECT_EQ(L("select group_concat(concat(numero,'|',placa,'|',empresa) order by recno) from venda"),
            "VN-00012345/10|OS-00000001/09|,VN-00000077/11||LOJA,VN-00000078/12||LOJA,VN-00000079/ ||LOJA");
  // ittrans has no date column, so its blank year takes the current one.
  const QString ano = QDate::currentDate().toString("yy");
  EXPECT_EQ(L("select group_concat(numero order by recno) from ittrans"), "TR-00000001/" + ano + ",TR-00054321/09");
  EXPECT_EQ(L("select group_concat(documento order by recno) from recpag"), "VN-00012345/10-F01,VN-00000001/13-F02");
  EXPECT_FALSE(Avisos.contains("Ajustando Numeração [os]"));
  EXPECT_TRUE(Avisos.contains("Ajustando Numeração [venda]"));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

TEST_F(Migracoes, EmpresaNulaVaziaNaRede) {
  for (const char* t : {"venda", "vendadet", "os", "osdet", "recpag", "estoque"})
    Sql(QStringLiteral("create table %1 (recno int auto_increment primary key, empresa varchar(15))")
            .arg(QString::fromLatin1(t)),
        Nome());
  Sql("insert into venda (empresa) values (null),('LOJA')", Nome());
  Sql("insert into estoque (empresa) values (null)", Nome());
  m_db->AjustarEmpresa();
  EXPECT_EQ(Valor("select group_concat(concat('[',empresa,']') order by recno) from venda", Nome()), "[],[LOJA]");
  // A null is not equal to '' in SQL, so a company left null would give 0.
  EXPECT_EQ(Valor("select count(*) from estoque where empresa=''", Nome()), "1");
}

}  // namespace
