// The A4 note's work table on a database of the test's own: the rows come
// back as the table orders them (by lot, then in the order written) and as
// it keeps them, without being read back unless a lot needs the server's
// collation; the rows without quantity dropped when asked; and a write
// inside a transaction already open is that transaction's, undone with it.
#include "platform/banco.h"
#include "printing/dados/nota_a4_dados.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

class NotaA4Trabalho : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaTmpVendaDet();
    db.CriaTmpDetalhe();
  }
  static NotaA4Regras::Linha Linha(const char* codigo, const char* lote, double qtde) {
    NotaA4Regras::Linha l;
    l.Codigo = QString::fromLatin1(codigo);
    l.Lote = QString::fromLatin1(lote);
    l.Qtde = qtde;
    return l;
  }
  static QString Codigos(const std::vector<NotaA4Regras::Linha>& linhas) {
    QStringList c;
    for (const NotaA4Regras::Linha& l : linhas) c << l.Codigo;
    return c.join(QLatin1Char(','));
  }
  QString Tmp(const QString& sql) { return Valor(sql, Nome() + QStringLiteral("tmp")); }
  // Statements this session sent the scratch server so far, this one
  // included.
  static qint64 Enviadas(TConexao& c) {
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("show session status like 'Questions'"));
    q.Open();
    return q.Fields(1).AsInteger();
  }
};

TEST_F(NotaA4Trabalho, OrdemEValoresComoATabelaDevolve) {
  TConexao& tmp = Proceda->Tmp;
  struct Caso {
    std::vector<const char*> Lotes;
    qint64 Enviadas;  // delete, delete, insert; and the read back
  };
  const Caso casos[] = {
      {{"b", "A", "a ", "A!", "", "Z9", "_x", "[1", "a", "10", "9"}, 3},
      {{"LOTE", "lote", "Lote  ", " lote"}, 3},
      {{"\xc9", "E", "F", "d"}, 4},  // E with acute: the server's collation orders it
  };
  for (const Caso& c : casos) {
    std::vector<NotaA4Regras::Linha> linhas;
    for (const char* lote : c.Lotes) {
      NotaA4Regras::Linha l = Linha(QByteArray::number(qsizetype(linhas.size())).constData(), "", 1);
      l.Lote = QString::fromLatin1(lote);
      l.Descricao = QString(90, QLatin1Char('d'));
      l.PrecoVenda = 1.23456;
      l.Total = 2.00004;
      linhas.push_back(l);
    }
    const qint64 antes = Enviadas(tmp);
    const std::vector<NotaA4Regras::Linha> r = NotaA4Dados::GravarTrabalho(tmp, linhas, false, true, {});
    EXPECT_EQ(Enviadas(tmp) - antes - 1, c.Enviadas) << c.Lotes.front();
    EXPECT_EQ(Codigos(r), Tmp(QStringLiteral("select group_concat(Codigo order by lote,recno) from vendadet")))
        << c.Lotes.front();
    ASSERT_EQ(r.size(), linhas.size());
    EXPECT_EQ(r.front().Descricao.size(), 80);
    EXPECT_DOUBLE_EQ(r.front().PrecoVenda, 1.2346);
    EXPECT_DOUBLE_EQ(r.front().Total, 2.0);
  }
}

TEST_F(NotaA4Trabalho, PorLoteSemZeradasEDentroDeTransacaoAberta) {
  TConexao& tmp = Proceda->Tmp;
  Sql(QStringLiteral("insert into detalhe (Numero) values ('VELHO')"), Nome() + QStringLiteral("tmp"));
  const std::vector<NotaA4Regras::Linha> linhas = {Linha("A", "L2", 1), Linha("B", "l1", 0), Linha("C", "L1", 2),
                                                   Linha("D", "", 3)};
  struct Caso {
    bool SemZeradas, LimparDetalhe;
    const char* Ordem;
    const char* Detalhe;
  };
  for (const Caso& c : {Caso{false, false, "D,B,C,A", "1"}, Caso{true, true, "D,C,A", "0"}}) {
    EXPECT_EQ(Codigos(NotaA4Dados::GravarTrabalho(tmp, linhas, c.SemZeradas, c.LimparDetalhe, {})),
              QString::fromLatin1(c.Ordem));
    EXPECT_EQ(Tmp(QStringLiteral("select count(*) from detalhe")), QString::fromLatin1(c.Detalhe));
    EXPECT_FALSE(tmp.EmTransacao());
  }
  {
    TTransacao aberta(tmp);
    EXPECT_EQ(Codigos(NotaA4Dados::GravarTrabalho(tmp, {Linha("E", "", 1)}, false, false, {})), QStringLiteral("E"));
    EXPECT_TRUE(tmp.EmTransacao());
  }  // not confirmed: the rows before come back
  EXPECT_EQ(Tmp(QStringLiteral("select group_concat(Codigo order by Codigo) from vendadet")), QStringLiteral("A,C,D"));
}

}  // namespace
