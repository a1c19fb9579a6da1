/*
 * Serves a boleto issue run from two databases: the station's scratch table `boleto` holds the
 * work rows, while accounts, payers, banks and receivables come from the network database. The
 * work rows are the state shared between calls: the counting and checking queries, the merge, the
 * instruction text and the printed rows all act on whatever the table holds at that moment, so the
 * order of calls matters. Each write to the network database runs in a transaction and passes its
 * executed text to EnfileirarReplicacao inside that same transaction. Scratch writes are not
 * replicated.
 */
#include "finance/dados/boleto_dados.h"

#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// Looks the column up by name, so the select must deliver it under exactly that name; Pagador
// relies on aliases for this.
QString textoBoletoDados(const TConsulta& q, const char* campo) {
  return q.FieldByName(QString::fromLatin1(campo)).AsString();
}

}  // namespace

int TBoletoDados::ContasDaSelecao() {
  TConsulta q(&m_nucleo.Tmp);
  // count(distinct) skips nulls, so ifnull folds them into the empty account. Rows with accounts
  // A, A, null and '' give 2; an empty table gives 0.
  q.SetSQL(QStringLiteral("select count(distinct ifnull(clienteconta,'')) from boleto"));
  q.Open();
  return int(q.Fields(0).AsInteger());
}

QStringList TBoletoDados::DocumentosComLetras() {
  TConsulta q(&m_nucleo.Tmp);
  q.SetSQL(QStringLiteral("select numerodocumento,documento from boleto where numerodocumento<>'' and "
                          "numerodocumento is not null order by documento"));
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) {
    const QString numero = q.Fields(0).AsString().trimmed();
    // The number is compared with its own digits-only form, and any difference puts the document
    // on the list. Both sides are trimmed so that padding alone does not count as a difference.
    if (numero != RotinasTexto::SoNumeros(numero, 20).trimmed())
      r << QStringLiteral("[") + q.Fields(1).AsString() + QStringLiteral("]");
  }
  return r;
}

int TBoletoDados::LinhasSemConta() {
  TConsulta q(&m_nucleo.Tmp);
  q.SetSQL(QStringLiteral("select count(*) from boleto where clienteconta='' or clienteconta is null"));
  q.Open();
  return int(q.Fields(0).AsInteger());
}

std::vector<TLinhaBoleto> TBoletoDados::Linhas() {
  TConsulta q(&m_nucleo.Tmp);
  // The fields below are read by position, so the column list and the indexes 0 to 8 must change
  // together. `recno` breaks ties between rows of one document; UnirValores depends on this order
  // to choose the row it keeps.
  q.SetSQL(QStringLiteral("select recno,datadocumento,datavencimento,valorprevisto,documento,clienteconta,cliente,"
                          "numerodocumento,nf from boleto order by documento,recno"));
  q.Open();
  std::vector<TLinhaBoleto> r;
  for (; !q.Eof(); q.Next()) {
    TLinhaBoleto l;
    l.Recno = q.Fields(0).AsInteger();
    l.DataDocumento = q.Fields(1).AsDate();
    l.DataVencimento = q.Fields(2).AsDate();
    l.ValorPrevisto = q.Fields(3).AsFloat();
    l.Documento = q.Fields(4).AsString();
    l.ClienteConta = q.Fields(5).AsString();
    l.Cliente = q.Fields(6).AsString();
    l.NumeroDocumento = q.Fields(7).AsString();
    l.Nf = q.Fields(8).AsString();
    r.push_back(l);
  }
  return r;
}

// Returns nullopt when the account does not exist, which callers must tell apart from an account
// with empty fields. The columns are read by name because `select *` promises no order.
std::optional<TContaBoleto> TBoletoDados::Conta(const QString& clienteConta) {
  TConsulta q(&m_nucleo.VarnelRede);
  q.SetSQL(QStringLiteral("select * from conta where clienteconta=:c"));
  q.ParamByName(QStringLiteral("c")) = clienteConta;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  TContaBoleto c;
  c.ClienteConta = textoBoletoDados(q, "clienteconta");
  c.NomeBanco = textoBoletoDados(q, "nomebanco");
  c.Agencia = textoBoletoDados(q, "agencia");
  c.NumeroConta = textoBoletoDados(q, "numeroconta");
  c.Tipo = textoBoletoDados(q, "tipo");
  c.CodigoCedente = textoBoletoDados(q, "codigocedente");
  c.DigitoCodigoCedente = textoBoletoDados(q, "digitocodigocedente");
  c.NomeCedente = textoBoletoDados(q, "nomecedente");
  c.TipoInscricao = textoBoletoDados(q, "tipoinscricao");
  c.CpfCnpj = textoBoletoDados(q, "cpfcnpj");
  c.Carteira = textoBoletoDados(q, "carteira");
  c.Convenio = textoBoletoDados(q, "convenio");
  c.NossoNumero = textoBoletoDados(q, "nossonumero");
  c.CarteiraProtesto = textoBoletoDados(q, "carteiraprotesto");
  c.ConvenioProtesto = textoBoletoDados(q, "convenioprotesto");
  c.NossoNumeroProtesto = textoBoletoDados(q, "nossonumeroprotesto");
  c.Especie = textoBoletoDados(q, "especie");
  c.Aceite = textoBoletoDados(q, "aceite");
  c.Cip = textoBoletoDados(q, "cip");
  c.DiasProtesto = textoBoletoDados(q, "diasprotesto");
  c.SacadorAvalista = textoBoletoDados(q, "sacadoravalista");
  c.EmpresaAvalista = textoBoletoDados(q, "empresaavalista");
  c.TipoConta = textoBoletoDados(q, "tipoconta");
  c.JurosMora = q.FieldByName(QStringLiteral("jurosmora")).AsFloat();
  c.Multa = q.FieldByName(QStringLiteral("multa")).AsFloat();
  c.NumeroLote = int(q.FieldByName(QStringLiteral("numerolote")).AsInteger());
  return c;
}

TPagadorBoleto TBoletoDados::Pagador(const QString& fantasia) {
  TPagadorBoleto p;
  TConsulta q(&m_nucleo.VarnelRede);
  q.SetSQL(QStringLiteral("select nome,numero,extra2,fantasia,cpf,cgc,endereco,bairro,uf,cep,cidade from cliente "
                          "where fantasia=:f"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  // `Cliente` is settled before the query object is reused for the resellers, since afterwards
  // IsEmpty speaks of the second search. A name present in both tables is therefore taken from the
  // customers.
  p.Cliente = !q.IsEmpty();
  if (!p.Cliente) {
    // The aliases give the reseller row the same column names as the customer row, so one block
    // below fills the payer from either. Resellers get an empty `extra2`.
    q.SetSQL(QStringLiteral("select RazaoSocial as nome,numero,'' as extra2,fantasia,cpf,cgc,endereco,bairro,uf,cep,"
                            "cidade from revenda where fantasia=:f"));
    q.ParamByName(QStringLiteral("f")) = fantasia;
    q.Open();
  }
  p.Achado = !q.IsEmpty();
  // With no match in either table both flags are false and the texts stay empty; callers must test
  // `Achado` before using them.
  if (!p.Achado) return p;
  p.Nome = textoBoletoDados(q, "nome");
  p.Numero = textoBoletoDados(q, "numero");
  p.Extra2 = textoBoletoDados(q, "extra2");
  p.Fantasia = textoBoletoDados(q, "fantasia");
  p.Cpf = textoBoletoDados(q, "cpf");
  p.Cgc = textoBoletoDados(q, "cgc");
  p.Endereco = textoBoletoDados(q, "endereco");
  p.Bairro = textoBoletoDados(q, "bairro");
  p.Uf = textoBoletoDados(q, "uf");
  p.Cep = textoBoletoDados(q, "cep");
  p.Cidade = textoBoletoDados(q, "cidade");
  return p;
}

namespace {

TBancoBoleto bancoBoletoDados(const TConsulta& q) {
  // The values follow the member order of TBancoBoleto. All four are QString, so a swapped pair
  // would still compile and end up in the wrong fields.
  return {textoBoletoDados(q, "codigo"), textoBoletoDados(q, "descricao"), textoBoletoDados(q, "instrucao"),
          textoBoletoDados(q, "emitirlocal")};
}

}  // namespace

std::optional<TBancoBoleto> TBoletoDados::BancoPorDescricao(const QString& descricao) {
  TConsulta q(&m_nucleo.VarnelRede);
  // Several banks may share a description; ordering by `codigo` makes the first one, and so the
  // result, the same on each call.
  q.SetSQL(QStringLiteral("select codigo,descricao,instrucao,emitirlocal from banco where upper(descricao)=upper(:d) "
                          "order by codigo"));
  q.ParamByName(QStringLiteral("d")) = descricao;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return bancoBoletoDados(q);
}

std::vector<TBancoBoleto> TBoletoDados::Bancos() {
  TConsulta q(&m_nucleo.VarnelRede);
  q.SetSQL(QStringLiteral("select codigo,descricao,instrucao,emitirlocal from banco order by descricao"));
  q.Open();
  std::vector<TBancoBoleto> r;
  for (; !q.Eof(); q.Next()) r.push_back(bancoBoletoDados(q));
  return r;
}

// Updates an existing bank only: `Descricao` is not written, and an unknown `Codigo` changes no
// row and raises no error here.
void TBoletoDados::GravarBanco(const TBancoBoleto& banco) {
  RepetirTransacao(m_nucleo.VarnelRede, [&](TTransacao&) {
    TConsulta q(&m_nucleo.VarnelRede);
    q.SetSQL(QStringLiteral("update banco set instrucao=:i,emitirlocal=:e where codigo=:c"));
    q.ParamByName(QStringLiteral("i")) = banco.Instrucao;
    q.ParamByName(QStringLiteral("e")) = banco.EmitirLocal;
    q.ParamByName(QStringLiteral("c")) = banco.Codigo;
    q.ExecSQL();
    m_nucleo.EnfileirarReplicacao(q.TextoFinal(), QStringLiteral("banco"), &m_nucleo.VarnelRede);
  });
}

QString TBoletoDados::DarNossoNumero(const QString& clienteConta, bool protesto, const TLinhaBoleto& linha) {
  // A column name cannot be bound as a value, so it is joined into the SQL text; it is one of two
  // fixed literals and never comes from input.
  const QString coluna = protesto ? QStringLiteral("nossonumeroprotesto") : QStringLiteral("nossonumero");
  TConexao& rede = m_nucleo.VarnelRede;
  QString numero;
  {
    RepetirTransacao(rede, [&](TTransacao&) {
      TConsulta q(&rede);
      // The row lock is held until the transaction ends, so a second station asking for the same
      // account waits and then reads the advanced counter. A plain select would let both take the
      // same number.
      q.SetSQL(QStringLiteral("select ") + coluna + QStringLiteral(" from conta where clienteconta=:c for update"));
      q.ParamByName(QStringLiteral("c")) = clienteConta;
      q.Open();
      if (q.IsEmpty()) throw ErroBanco(QStringLiteral("A conta %1 não foi encontrada").arg(clienteConta));
      // The counter is stored as text and written back without leading zeros: a stored 000123
      // gives 124.
      numero = QString::number(RotinasNumero::TextoParaInteiro(q.Fields(0).AsString()) + 1);
      TConsulta w(&rede);
      w.SetSQL(QStringLiteral("update conta set ") + coluna + QStringLiteral("=:n where clienteconta=:c"));
      w.ParamByName(QStringLiteral("n")) = numero;
      w.ParamByName(QStringLiteral("c")) = clienteConta;
      w.ExecSQL();
      // The text must be queued before `w` receives its next statement, because TextoFinal speaks
      // of the statement `w` holds.
      m_nucleo.EnfileirarReplicacao(w.TextoFinal(), QStringLiteral("conta"), &rede);
      // Only receivables still without a number are filled, so one given earlier is kept. The
      // match is on `Documento` alone and covers all rows that carry it.
      w.SetSQL(QStringLiteral("update recpag set NumeroDocumento=:n where Documento=:d and (NumeroDocumento='' or "
                              "NumeroDocumento is null)"));
      w.ParamByName(QStringLiteral("n")) = numero;
      w.ParamByName(QStringLiteral("d")) = linha.Documento;
      w.ExecSQL();
      m_nucleo.EnfileirarReplicacao(w.TextoFinal(), QStringLiteral("recpag"), &rede);
    });
  }
  // The work row belongs to this station's scratch database; the number is
  // already the account's when it is written there.
  TConsulta t(&m_nucleo.Tmp);
  t.SetSQL(QStringLiteral("update boleto set numerodocumento=:n where recno=:r"));
  t.ParamByName(QStringLiteral("n")) = numero;
  t.ParamByName(QStringLiteral("r")) = linha.Recno;
  t.ExecSQL();
  return numero;
}

int TBoletoDados::GravarLote(const QString& clienteConta, const std::function<void(int numeroLote)>& escrever) {
  TConexao& rede = m_nucleo.VarnelRede;
  return RepetirTransacao(rede, [&](TTransacao&) {
    TConsulta q(&rede);
    // A null batch counter counts as 0, so the first batch is 1; a stored 7 gives 8. The lock
    // keeps two stations from writing files with the same batch number.
    q.SetSQL(QStringLiteral("select ifnull(numerolote,0) from conta where clienteconta=:c for update"));
    q.ParamByName(QStringLiteral("c")) = clienteConta;
    q.Open();
    if (q.IsEmpty()) throw ErroBanco(QStringLiteral("A conta %1 não foi encontrada").arg(clienteConta));
    const int lote = int(q.Fields(0).AsInteger()) + 1;
    TConsulta w(&rede);
    w.SetSQL(QStringLiteral("update conta set numerolote=:n where clienteconta=:c"));
    w.ParamByName(QStringLiteral("n")) = lote;
    w.ParamByName(QStringLiteral("c")) = clienteConta;
    w.ExecSQL();
    m_nucleo.EnfileirarReplicacao(w.TextoFinal(), QStringLiteral("conta"), &rede);
    // Runs before the commit, so an exception from the callback leaves the batch number unused.
    // The account row stays locked while the callback works, so it should be brief and must not
    // wait for another connection that needs this row.
    escrever(lote);
    return lote;
  });
}

// The position in this list is the index into `Top` and `Left` and into the arrays of Padrao, so a
// change of order must be made in all of them. Each stem must also match a pair of columns in
// `banco`.
const char* const TPosicoesBoleto::Campos[TPosicoesBoleto::kCampos] = {
    "LocalPagamento", "Vencimento", "DataEmissao", "Documento", "Valor", "Instrucao", "Complemento"};

TPosicoesBoleto TPosicoesBoleto::Padrao() {
  TPosicoesBoleto p;
  // Equal tops put fields on one printed line: index 0 and 1 share 23, index 2 and 3 share 78. At
  // 96 pixels per inch, `Documento` (index 3, left 96) starts one inch from the left edge.
  const int tops[kCampos] = {23, 23, 78, 78, 102, 130, 253};
  const int lefts[kCampos] = {16, 608, 16, 96, 569, 16, 16};
  for (int i = 0; i < kCampos; ++i) {
    p.Top[i] = tops[i];
    p.Left[i] = lefts[i];
  }
  p.EmitirLocal = QStringLiteral("F");
  return p;
}

TPosicoesBoleto TBoletoDados::Posicoes(const QString& codigo) {
  TConsulta q(&m_nucleo.VarnelRede);
  q.SetSQL(QStringLiteral("select * from banco where codigo=:c"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.Open();
  TPosicoesBoleto p;
  // An unknown bank gives zeros and "F", not the layout of Padrao; a caller that wants the default
  // layout must ask for it.
  if (q.IsEmpty()) return p;
  for (int i = 0; i < TPosicoesBoleto::kCampos; ++i) {
    const QString campo = QString::fromLatin1(TPosicoesBoleto::Campos[i]);
    p.Top[i] = int(q.FieldByName(campo + QStringLiteral("top")).AsInteger());
    p.Left[i] = int(q.FieldByName(campo + QStringLiteral("left")).AsInteger());
  }
  p.EmitirLocal = textoBoletoDados(q, "emitirlocal");
  return p;
}

void TBoletoDados::GravarPosicoes(const QString& codigo, const TPosicoesBoleto& p) {
  QStringList colunas;
  TConsulta w(&m_nucleo.VarnelRede);
  for (int i = 0; i < TPosicoesBoleto::kCampos; ++i) {
    const QString campo = QString::fromLatin1(TPosicoesBoleto::Campos[i]);
    // Each field adds two assignments with numbered parameters; for i = 1 they are
    // Vencimentotop=:t1 and Vencimentoleft=:l1. The second loop must build the same names to bind
    // them.
    colunas << campo + QStringLiteral("top=:t%1").arg(i) << campo + QStringLiteral("left=:l%1").arg(i);
  }
  w.SetSQL(QStringLiteral("update banco set ") + colunas.join(QLatin1Char(',')) +
           QStringLiteral(",atualizado=now(),emitirlocal=:e where codigo=:c"));
  for (int i = 0; i < TPosicoesBoleto::kCampos; ++i) {
    w.ParamByName(QStringLiteral("t%1").arg(i)) = p.Top[i];
    w.ParamByName(QStringLiteral("l%1").arg(i)) = p.Left[i];
  }
  w.ParamByName(QStringLiteral("e")) = p.EmitirLocal;
  w.ParamByName(QStringLiteral("c")) = codigo;
  // The statement is complete and bound before the transaction opens, which then covers just the
  // update and its replication entry.
  RepetirTransacao(m_nucleo.VarnelRede, [&](TTransacao&) {
    w.ExecSQL();
    m_nucleo.EnfileirarReplicacao(w.TextoFinal(), QStringLiteral("banco"), &m_nucleo.VarnelRede);
  });
}

bool TBoletoDados::UnirValores() {
  const auto linhas = Linhas();
  if (linhas.size() < 2) return false;
  double soma = 0;
  for (const auto& l : linhas) soma += l.ValorPrevisto;
  // Both statements share one transaction, so a failure between them cannot leave the total
  // standing beside the rows it was summed from.
  TTransacao transacao(m_nucleo.Tmp);
  TConsulta w(&m_nucleo.Tmp);
  w.SetSQL(QStringLiteral("update boleto set valorprevisto=:v where recno=:r"));
  // Adding doubles leaves binary residue, such as 0.1 + 0.2 giving 0.30000000000000004; rounding
  // to cents keeps it out of the stored value. The surviving row keeps its own document, dates and
  // account.
  w.ParamByName(QStringLiteral("v")) = RotinasNumero::Arredonda2(soma);
  w.ParamByName(QStringLiteral("r")) = linhas.front().Recno;
  w.ExecSQL();
  w.SetSQL(QStringLiteral("delete from boleto where recno<>:r"));
  w.ParamByName(QStringLiteral("r")) = linhas.front().Recno;
  w.ExecSQL();
  transacao.Confirmar();
  return true;
}

void TBoletoDados::GravarInstrucoes(const QString& texto) {
  TConsulta w(&m_nucleo.Tmp);
  // Has no where clause, so it reaches the rows present now; rows inserted later need another
  // call.
  w.SetSQL(QStringLiteral("update boleto set instrucao=:i"));
  w.ParamByName(QStringLiteral("i")) = texto;
  w.ExecSQL();
}

// The texts of each row follow the order of TPosicoesBoleto::Campos from its second entry on, so
// text 0 belongs to `Vencimento`. The place of payment has no text here. An invalid date prints as
// empty text.
std::vector<QStringList> TBoletoDados::LinhasPreImpressas() {
  TConsulta q(&m_nucleo.Tmp);
  q.SetSQL(QStringLiteral("select datavencimento,datadocumento,documento,valorprevisto,instrucao,complemento from "
                          "boleto order by documento,recno"));
  q.Open();
  std::vector<QStringList> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsDate().toString(QStringLiteral("dd/MM/yyyy")),
                 q.Fields(1).AsDate().toString(QStringLiteral("dd/MM/yyyy")), q.Fields(2).AsString(),
                 RotinasNumero::TextoAgrupado(q.Fields(3).AsFloat(), 2, 18), q.Fields(4).AsString(),
                 q.Fields(5).AsString()});
  return r;
}

// Destroys the current selection, so the work rows must be prepared again before a real issue. The
// sample names no account and no bank number.
void TBoletoDados::PrepararExemplo(const QDate& hoje) {
  TConsulta w(&m_nucleo.Tmp);
  w.SetSQL(QStringLiteral("delete from boleto"));
  w.ExecSQL();
  // `:d` stands twice in the statement and is bound once by name, giving the document date and the
  // due date the same day.
  w.SetSQL(QStringLiteral("insert into boleto (datadocumento,datavencimento,documento,nf,complemento,valorprevisto) "
                          "values (:d,:d,'DC-01234-F1','1234','Aqui vai o nome do cliente CPF/CNPJ Endereço CEP etc',"
                          "123.45)"));
  w.ParamByName(QStringLiteral("d")) = hoje;
  w.ExecSQL();
}
