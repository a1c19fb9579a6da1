#include "tabelas/dados/numero_ata.h"

#include "platform/banco.h"

qint64 ProximaSequenciaAta(TConexao& conexao) {
  // The value left is this connection's LAST_INSERT_ID, out of reach of
  // other terminals.
  if (conexao.Executar(QStringLiteral(
          "update contador set ata=last_insert_id(greatest(coalesce(ata,0),"
          "(select coalesce(max(recno),0) from ata))+1) limit 1")) == 0)
    throw ErroBanco(QStringLiteral("contador: sem linha para numerar a ata"));
  TConsulta c(&conexao);
  c.SetSQL(QStringLiteral("select last_insert_id()"));
  c.Open();
  if (c.Eof()) throw ErroBanco(QStringLiteral("contador: ata sem valor"));
  return c.Fields(0).AsInteger();
}
