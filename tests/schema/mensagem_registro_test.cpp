// Every message leaves two rows in the month's event log, a blank one none.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// Shows one marked message and one of blanks only, then counts the month's log rows by the text
// they hold, so other rows in that table do not disturb the counts.
TEST_F(TesteComBanco, MensagemDeixaDuasLinhasNoRegistroDeEventos) {
  Conectar();
  TGenericoDb modulo;
  const QString marca = QStringLiteral("Mensagem de teste 4711");
  MostrarMensagem(marca, QStringLiteral("Responda-me"), QStringLiteral("?"));
  MostrarMensagem(QStringLiteral("   "), QStringLiteral("Vazio"), QStringLiteral("OK"));
  const QString tabela = TFormProceda::TabelaLogDoMes(QDate::currentDate());
  const auto contar = [&](const char* condicao) {
    return Valor(QStringLiteral("select count(*) from ") + tabela + QStringLiteral(" where ") +
                     QString::fromLatin1(condicao),
                 Nome());
  };
  EXPECT_EQ(contar("Detalhe like '%4711%'"), QStringLiteral("2"));
  // Of the two rows with the mark, exactly one has this operation; what the other holds there is
  // left open.
  EXPECT_EQ(contar("Detalhe like '%4711%' and Operacao like 'Informativo Recebido'"), QStringLiteral("1"));
  EXPECT_EQ(contar("Operacao like 'msg:vazio'"), QStringLiteral("0"));
}

}  // namespace
