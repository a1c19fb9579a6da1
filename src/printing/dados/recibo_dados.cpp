/*
 * Collects the titles marked for a receipt, reads the ledger and party data it shows, and settles
 * the titles. Marks live as record numbers in the scratch table, and each number leads to its
 * title through LerTituloRecibo. GravarRecibo then works from record numbers and the kinds read
 * earlier, and refuses to settle a title that has changed since.
 */
#include "printing/dados/recibo_dados.h"

#include <QStringList>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

std::vector<qint64> LerMarcasRecibo(TConexao& tmp) {
  std::vector<qint64> r;
  TConsulta q(&tmp);
  q.SetSQL(QStringLiteral("select marca from marca"));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    bool ok = false;
    // The mark is stored as text: " 42 " gives 42, while a text that is no whole number is skipped
    // and does not stop the reading.
    const qint64 recno = q.Fields(0).AsString().trimmed().toLongLong(&ok);
    if (ok) r.push_back(recno);
  }
  return r;
}

bool AlternarMarcaRecibo(TConexao& tmp, qint64 recno) {
  const QString marca = QString::number(recno);
  TConsulta q(&tmp);
  q.SetSQL(QStringLiteral("select marca from marca where marca=:m limit 0,1"));
  q.ParamByName(QStringLiteral("m")) = marca;
  q.Open();
  const bool marcado = !q.Eof();
  TConsulta c(&tmp);
  // The delete has no limit, so a title marked by more than one row loses all its marks at once.
  c.SetSQL(marcado ? QStringLiteral("delete from marca where marca=:m")
                   : QStringLiteral("insert into marca (marca) values (:m)"));
  c.ParamByName(QStringLiteral("m")) = marca;
  c.ExecSQL();
  return !marcado;
}

std::optional<TTituloRecibo> LerTituloRecibo(TConexao& rede, qint64 recno) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno,tipo,documento,numerodocumento,nf,historico,cliente,empresa,formapagamento,"
                          "valorreal,valorprevisto,datavencimento,datapagamento from recpag where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  if (q.Eof()) return std::nullopt;
  TTituloRecibo t;
  // Fields are read by position, so this sequence must follow the column list of the select above.
  t.Recno = q.Fields(0).AsInteger();
  t.Tipo = q.Fields(1).AsString().trimmed();
  t.Documento = q.Fields(2).AsString();
  t.NumeroDocumento = q.Fields(3).AsString();
  t.Nf = q.Fields(4).AsString();
  t.Historico = q.Fields(5).AsString();
  t.Cliente = q.Fields(6).AsString();
  t.Empresa = q.Fields(7).AsString();
  t.FormaPagamento = q.Fields(8).AsString();
  t.ValorReal = q.Fields(9).AsFloat();
  t.ValorPrevisto = q.Fields(10).AsFloat();
  // Bruto starts equal to ValorPrevisto, not to the amount already paid in ValorReal.
  t.Bruto = t.ValorPrevisto;
  // A null date becomes an invalid QDate, which is how an unpaid title shows up in Pagamento.
  t.Vencimento = q.Fields(11).IsNull() ? QDate() : q.Fields(11).AsDate();
  t.Pagamento = q.Fields(12).IsNull() ? QDate() : q.Fields(12).AsDate();
  return t;
}

TParteRecibo LerParteRecibo(TConexao& rede, const QString& parte, bool pagamento) {
  TParteRecibo r;
  // A filled cpf wins over the cnpj. When both are blank the result is still the bare label
  // "CNPJ:", so a found party never has an empty Identidade.
  const auto identidade = [](const QString& cpf, const QString& cnpj) {
    return !cpf.trimmed().isEmpty() ? QStringLiteral("CPF:") + cpf.trimmed() : QStringLiteral("CNPJ:") + cnpj.trimmed();
  };
  TConsulta q(&rede);
  // A payment is made out to a supplier, any other receipt to a customer. Both selects return cpf
  // and cgc in the same positions.
  q.SetSQL(pagamento ? QStringLiteral("select cpf,cgc from fornec where fantasia=:p limit 0,1")
                     : QStringLiteral("select cpf,cgc from cliente where fantasia=:p limit 0,1"));
  q.ParamByName(QStringLiteral("p")) = parte;
  q.Open();
  if (!q.Eof()) {
    r.Achada = true;
    r.Identidade = identidade(q.Fields(0).AsString(), q.Fields(1).AsString());
    return r;
  }
  // Only a payment goes on to the employees; a customer not found ends here with Achada false.
  if (!pagamento) return r;
  q.SetSQL(QStringLiteral("select cpf from vendedor where nome=:p limit 0,1"));
  q.ParamByName(QStringLiteral("p")) = parte;
  q.Open();
  if (!q.Eof()) {
    r.Achada = true;
    // The vendedor select reads only a cpf, so the label is fixed.
    r.Identidade = QStringLiteral("CPF:") + q.Fields(0).AsString().trimmed();
  }
  return r;
}

TClienteRecibo LerClienteRecibo(TConexao& rede, const QString& fantasia) {
  TClienteRecibo c;
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select nome,endereco,bairro,foneresidencial,fonecomercial,enderecocob,bairrocob "
                          "from cliente where fantasia=:f limit 0,1"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  if (q.Eof()) return c;
  c.Achado = true;
  // The pointers stand in the order of the selected columns, so field i is stored through
  // campos[i]. A column added to the select needs its pointer here and a higher limit in the loop.
  QString* campos[] = {&c.Nome, &c.Endereco, &c.Bairro, &c.FoneResidencial, &c.FoneComercial, &c.EnderecoCob,
                       &c.BairroCob};
  for (int i = 0; i < 7; ++i) *campos[i] = q.Fields(i).AsString().trimmed();
  return c;
}

void GravarRecibo(const std::vector<TQuitacaoRecibo>& titulos, const QString& numeroDocumento, const QDate& data,
                  const QString& operador, const QStringList& eventos) {
  RepetirEscrita([&](EscritaRede& escrita) {
    // Titles come before the event rows, so a title that cannot be settled throws before any event
    // is executed.
    for (const TQuitacaoRecibo& t : titulos) {
      TConsulta q(&escrita.Conexao());
      // A title with no new kind only receives the document number; its kind, date and value are
      // left as they are.
      if (t.TipoDepois.isEmpty()) {
        q.SetSQL(QStringLiteral("update recpag set numerodocumento=:nd where recno=:r"));
      } else {
        // Settled only while it is still open with the kind the receipt read.
        q.SetSQL(QStringLiteral("update recpag set numerodocumento=:nd,tipo=:depois,datapagamento=:data,"
                                "valorreal=:valor,operador=:op where recno=:r and tipo=:antes and "
                                "(datapagamento is null or valorreal is null or valorreal=0)"));
        q.ParamByName(QStringLiteral("depois")) = t.TipoDepois;
        q.ParamByName(QStringLiteral("antes")) = t.TipoAntes;
        q.ParamByName(QStringLiteral("data")) = data;
        q.ParamByName(QStringLiteral("valor")) = t.Valor;
        q.ParamByName(QStringLiteral("op")) = operador;
      }
      q.ParamByName(QStringLiteral("nd")) = numeroDocumento;
      q.ParamByName(QStringLiteral("r")) = t.Recno;
      // Zero rows for a title to settle means it is no longer open, and the exception leaves the
      // lambda so that the remaining titles are not written. For a title that is only numbered,
      // zero rows is accepted.
      if (escrita.Executar(q) == 0 && !t.TipoDepois.isEmpty())
        throw ErroBanco(QStringLiteral("o título %1 não está mais em aberto").arg(t.Recno));
    }
    // The event rows join the transaction; like every event they are not
    // queued for the remote server.
    for (const QString& e : eventos) escrita.Conexao().Executar(e);
  });
}
