// The A4 note's work table on a database of the test's own: the rows read
// back by lot, then in the order written; the rows without quantity dropped
// when asked; and a write inside a transaction already open is that
// transaction's, undone with it.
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
};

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
