/*
 * Runs the SQL that takes a pharmacy request from the keyed sale to its closing or refund. The
 * sale's items and header come from the terminal's local tables, the company, seller, customer and
 * request rows from the network connection, and the payment method's code from a third connection.
 * AbrirSolicitacao inserts one Aberto row per item; GravarPreAutorizacao, GravarConfirmacao and
 * GravarRecebimento then move these rows on in that order, and GravarEstorno cancels them. Each
 * phase returns how many rows its state update affected, which tells the caller whether the
 * request was in a state that phase accepts. Reads of whole request rows go through `ler`, and
 * network writes go through RepetirEscrita.
 */
#include "verticals/dados/farmacia_dados.h"

#include <QVariant>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_texto.h"

namespace {

// Fields are looked up by column name, so a query mapped here must return every column named
// below; the statements given to `ler` use `select *` for that reason.
TLinhaFarmacia farmaciaLinha(const TConsulta& q) {
  TLinhaFarmacia l;
  auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
  auto n = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
  l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  l.Empresa = t("empresa");
  l.Numero = t("numero");
  l.CodigoSolicitacao = t("codigosolicitafarmacia");
  l.CodigoAutSus = t("codigoautsus");
  l.CodigoCanSus = t("codigocansus");
  l.Maquina = t("maquina");
  l.CpfCli = t("cpfcli");
  l.Crm = t("crm");
  l.CrmUf = t("crmuf");
  // A null date is skipped, so the field keeps its default and stays distinct from a real date.
  // GravarDigitacao does the reverse and writes an invalid DataReceita as null.
  if (!q.FieldByName(QStringLiteral("datareceita")).IsNull())
    l.DataReceita = q.FieldByName(QStringLiteral("datareceita")).AsDateTime();
  if (!q.FieldByName(QStringLiteral("datasolicitacao")).IsNull())
    l.DataSolicitacao = q.FieldByName(QStringLiteral("datasolicitacao")).AsDate();
  if (!q.FieldByName(QStringLiteral("dataconfirmacao")).IsNull())
    l.DataConfirmacao = q.FieldByName(QStringLiteral("dataconfirmacao")).AsDate();
  l.Vendedor = t("vendedor");
  l.CodigoFornecedor = t("codigofornecedor");
  l.Unidade = t("unidade");
  l.Descricao = t("descricao");
  l.QtdePrescrita = n("qtdeprescrita");
  l.QtdeSolicitada = n("qtdesolicitada");
  l.QtdeAutorizada = n("qtdeautorizada");
  l.QtdeDevolvida = n("qtdedevolvida");
  l.PrecoVenda = n("precovenda");
  l.VLPaciente = n("vlpaciente");
  l.VLSus = n("vlsus");
  l.Status = t("status");
  l.CupomFiscal = t("cupomfiscal");
  l.Ambiente = t("ambiente");
  l.Mensagem = t("mensagem");
  l.VincCupom = t("vinccupom");
  return l;
}

// The condition of a request's rows: its code, terminal and company.
const QString kFarmaciaChave = QStringLiteral(" codigosolicitafarmacia=:c and maquina=:m and empresa=:e");

// Fills the three parameters of kFarmaciaChave. A statement built on that condition must leave the
// names `c`, `m` and `e` to the key, so its other values need different ones, as `cf` for the
// coupon.
void farmaciaChave(TConsulta& q, const TChaveSolicitacao& chave) {
  q.ParamByName(QStringLiteral("c")) = chave.Codigo;
  q.ParamByName(QStringLiteral("m")) = chave.Maquina;
  q.ParamByName(QStringLiteral("e")) = chave.Empresa;
}

}  // namespace

// The names in `valores` are the placeholders of `sql` without the colon. Rows keep the
// statement's order, and a statement that finds nothing gives an empty list.
QList<TLinhaFarmacia> TFarmaciaDados::ler(const QString& sql, const QList<QPair<QString, QVariant>>& valores) {
  TConsulta q(&m_rede);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  QList<TLinhaFarmacia> r;
  for (; !q.Eof(); q.Next()) r << farmaciaLinha(q);
  return r;
}

TEmpresaFarmacia TFarmaciaDados::LerEmpresa(const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select farmaciausuario,farmaciasenha,farmaciaambiente,cnpj,farmaciapagamento,farmaciahost,"
                          "farmacianamespace,farmaciaca from empresa where descricao=:e limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  TEmpresaFarmacia r;
  // An unknown company is not an error: the caller gets a result whose texts are all empty.
  if (q.Eof()) return r;
  r.Usuario = q.Fields(0).AsString().trimmed();
  r.Senha = q.Fields(1).AsString().trimmed();
  r.Ambiente = q.Fields(2).AsString().trimmed();
  const QString digitos = RotinasTexto::SoNumeros(q.Fields(3).AsString());
  // Pads the digits on the right with spaces to 14 characters: 12 digits gain two spaces, 14 or
  // more stay as they are. A value with no digits stays empty instead of becoming 14 spaces, so
  // isEmpty still detects it.
  r.Cnpj = digitos.isEmpty() ? QString() : digitos.leftJustified(14, QLatin1Char(' '));
  r.Pagamento = q.Fields(4).AsString().trimmed();
  r.Host = q.Fields(5).AsString().trimmed();
  r.EspacoNomes = q.Fields(6).AsString().trimmed();
  r.ArquivoCA = q.Fields(7).AsString().trimmed();
  return r;
}

// Both outputs are overwritten in every case; an unknown seller empties them, so nothing of an
// earlier seller remains.
void TFarmaciaDados::LerVendedor(const QString& apelido, QString& cpf, QString& senha) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select cpf,farmaciasenha from vendedor where apelido=:a limit 0,1"));
  q.ParamByName(QStringLiteral("a")) = apelido;
  q.Open();
  // The punctuation goes before the cut: 111.222.333-44 becomes 11122233344, while cutting to 11
  // characters first would leave 111.222.333 and lose the last two digits.
  cpf = q.Eof() ? QString() : RotinasTexto::SoNumeros(q.Fields(0).AsString()).left(11);
  senha = q.Eof() ? QString() : q.Fields(1).AsString().trimmed();
}

// The trimming matters beyond display: when these items are passed to AbrirSolicitacao,
// CodigoFornecedor is stored in the request row, and GravarConfirmacao later finds the row by
// comparing that column with a barcode.
QList<TItemVendaFarmacia> TFarmaciaDados::ItensVenda() {
  TConsulta q(&m_local);
  q.SetSQL(QStringLiteral("select codigofornecedor,descricao,unidade,total from itbalcao where imprimiu<>'E' order by recno"));
  q.Open();
  QList<TItemVendaFarmacia> r;
  for (; !q.Eof(); q.Next())
    r << TItemVendaFarmacia{q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed(),
                            q.Fields(2).AsString().trimmed(), q.Fields(3).AsFloat()};
  return r;
}

void TFarmaciaDados::CabecalhoVenda(QString& vendedor, QString& cliente) {
  TConsulta q(&m_local);
  q.SetSQL(QStringLiteral("select vendedor,cliente from cfbalcao limit 0,1"));
  q.Open();
  vendedor = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
  cliente = q.Eof() ? QString() : q.Fields(1).AsString().trimmed();
}

// The result is empty both when no customer has this `fantasia` and when the one found has no
// digits in `cpf`; the caller cannot tell the two apart.
QString TFarmaciaDados::CpfCliente(const QString& fantasia) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select cpf from cliente where fantasia=:f limit 0,1"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  return q.Eof() ? QString() : RotinasTexto::SoNumeros(q.Fields(0).AsString()).left(11);
}

QString TFarmaciaDados::CodigoFormaPagamento(const QString& descricao) {
  TConsulta q(&m_formas);
  q.SetSQL(QStringLiteral("select codigoformapagamento from formapag where descricao=:d limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = descricao;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

// AbrirSolicitacao inserts its rows without naming `numero`, so the column may hold null or an
// empty text until a sale is attached; both are accepted as "no sale".
QList<TLinhaFarmacia> TFarmaciaDados::Pendentes(const QString& empresa, const QString& maquina) {
  return ler(QStringLiteral("select * from farmaciapopular where empresa=:e and maquina=:m and "
                            "(numero is null or numero='') and status in (:a,:p) order by codigosolicitafarmacia,recno"),
             {{QStringLiteral("e"), empresa},
              {QStringLiteral("m"), maquina},
              {QStringLiteral("a"), EstadoFarmacia::Aberto},
              {QStringLiteral("p"), EstadoFarmacia::PreAutorizado}});
}

QList<TLinhaFarmacia> TFarmaciaDados::DaSolicitacao(const TChaveSolicitacao& chave) {
  return ler(QStringLiteral("select * from farmaciapopular where") + kFarmaciaChave + QStringLiteral(" order by recno"),
             {{QStringLiteral("c"), chave.Codigo}, {QStringLiteral("m"), chave.Maquina}, {QStringLiteral("e"), chave.Empresa}});
}

// The terminal is part of the search, so the same sale number on another terminal is not returned.
QList<TLinhaFarmacia> TFarmaciaDados::DaVenda(const QString& empresa, const QString& maquina, const QString& numero,
                                              const QString& status) {
  return ler(QStringLiteral("select * from farmaciapopular where empresa=:e and maquina=:m and numero=:n and status=:s "
                            "order by codigosolicitafarmacia,recno"),
             {{QStringLiteral("e"), empresa},
              {QStringLiteral("m"), maquina},
              {QStringLiteral("n"), numero},
              {QStringLiteral("s"), status}});
}

// The condition and its values grow together: each filled box adds one `and` and the parameter it
// names, so no placeholder is left without a value.
QList<TLinhaFarmacia> TFarmaciaDados::Lista(const QString& empresa, const TFiltro& filtro, int limite) {
  QString condicao = QStringLiteral(" empresa=:e");
  QList<QPair<QString, QVariant>> valores{{QStringLiteral("e"), empresa}};
  // Reduced to digits before the test for empty, so a box holding only punctuation does not narrow
  // the list.
  const QString autorizacao = RotinasTexto::SoNumeros(filtro.Autorizacao);
  const QString cpf = RotinasTexto::SoNumeros(filtro.Cpf);
  if (!autorizacao.isEmpty()) {
    condicao += QStringLiteral(" and codigoautsus=:a");
    valores << qMakePair(QStringLiteral("a"), QVariant(autorizacao));
  }
  if (!cpf.isEmpty()) {
    condicao += QStringLiteral(" and cpfcli=:cpf");
    valores << qMakePair(QStringLiteral("cpf"), QVariant(cpf));
  }
  if (filtro.Data.isValid()) {
    condicao += QStringLiteral(" and datasolicitacao=:d");
    valores << qMakePair(QStringLiteral("d"), QVariant(filtro.Data));
  }
  if (!filtro.Barra.trimmed().isEmpty()) {
    condicao += QStringLiteral(" and codigofornecedor=:b");
    valores << qMakePair(QStringLiteral("b"), QVariant(filtro.Barra.trimmed()));
  }
  // One row per sale: the first row of each sale number found.
  QString sql = QStringLiteral("select * from farmaciapopular where recno in (select min(recno) from farmaciapopular "
                               "where") + condicao + QStringLiteral(" group by numero) order by codigosolicitafarmacia desc");
  // The limit is applied outside the grouping, so it counts the rows listed and not the rows
  // searched. The filter is applied inside it, so the row shown is the first one that matches: if
  // a sale has rows 10, 11 and 12 and a barcode matches 11 and 12, row 11 is listed.
  if (limite > 0) sql += QStringLiteral(" limit 0,%1").arg(limite);
  return ler(sql, valores);
}

// A plain read with no lock, so another write may take the following code right after it;
// AbrirSolicitacao therefore reads the last code again for itself. A stored null comes back as
// "0", and only a terminal with no rows gives an empty text.
QString TFarmaciaDados::UltimoCodigo(const QString& empresa, const QString& maquina) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select coalesce(codigosolicitafarmacia,'0') from farmaciapopular where empresa=:e and "
                          "maquina=:m order by codigosolicitafarmacia desc limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("m")) = maquina;
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

QString TFarmaciaDados::AbrirSolicitacao(const QString& empresa, const QString& maquina, const QDate& data,
                                         const QString& vendedor, const QString& cpf, const QString& ambiente,
                                         const QList<TItemVendaFarmacia>& itens) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta u(&escrita.Conexao());
    // `for update` keeps the row with the last code locked until this write ends. Another write
    // locking the same row waits, instead of deriving the same next code from it.
    u.SetSQL(QStringLiteral("select coalesce(codigosolicitafarmacia,'0') from farmaciapopular where empresa=:e and "
                            "maquina=:m order by codigosolicitafarmacia desc limit 0,1 for update"));
    u.ParamByName(QStringLiteral("e")) = empresa;
    u.ParamByName(QStringLiteral("m")) = maquina;
    u.Open();
    const QString codigo = CodigoSolicitacaoSeguinte(u.Eof() ? QString() : u.Fields(0).AsString());
    // All items share the one code, which is what groups them into a request. With an empty list
    // nothing is inserted, though the code is still returned.
    for (const TItemVendaFarmacia& item : itens) {
      TConsulta c(&escrita.Conexao());
      c.SetSQL(QStringLiteral("insert into farmaciapopular (empresa,datasolicitacao,codigosolicitafarmacia,maquina,"
                              "vendedor,codigofornecedor,descricao,unidade,precovenda,status,cpfcli,ambiente) values "
                              "(:e,:d,:c,:m,:v,:b,:ds,:u,:p,:s,:cpf,:a)"));
      c.ParamByName(QStringLiteral("e")) = empresa;
      c.ParamByName(QStringLiteral("d")) = data;
      c.ParamByName(QStringLiteral("c")) = codigo;
      c.ParamByName(QStringLiteral("m")) = maquina;
      c.ParamByName(QStringLiteral("v")) = vendedor;
      c.ParamByName(QStringLiteral("b")) = item.CodigoFornecedor;
      c.ParamByName(QStringLiteral("ds")) = item.Descricao;
      c.ParamByName(QStringLiteral("u")) = item.Unidade;
      c.ParamByName(QStringLiteral("p")) = item.Total;
      c.ParamByName(QStringLiteral("s")) = EstadoFarmacia::Aberto;
      c.ParamByName(QStringLiteral("cpf")) = cpf;
      c.ParamByName(QStringLiteral("a")) = ambiente;
      escrita.Executar(c);
    }
    return codigo;
  });
}

// Stores the typed fields in one form whatever the user entered: the CPF as at most 11 digits, the
// CRM in lower case and its state in upper case.
bool TFarmaciaDados::GravarDigitacao(const TLinhaFarmacia& l) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    c.SetSQL(QStringLiteral("update farmaciapopular set cpfcli=:cpf,crm=:crm,crmuf=:uf,datareceita=:dr,"
                            "qtdeprescrita=:qp,qtdesolicitada=:qs where recno=:r and status=:s"));
    c.ParamByName(QStringLiteral("cpf")) = RotinasTexto::SoNumeros(l.CpfCli).left(11);
    c.ParamByName(QStringLiteral("crm")) = l.Crm.toLower();
    c.ParamByName(QStringLiteral("uf")) = l.CrmUf.toUpper();
    // An empty QVariant writes null, so clearing the prescription date on screen also clears it in
    // the row.
    c.ParamByName(QStringLiteral("dr")) = l.DataReceita.isValid() ? QVariant(l.DataReceita) : QVariant();
    c.ParamByName(QStringLiteral("qp")) = l.QtdePrescrita;
    c.ParamByName(QStringLiteral("qs")) = l.QtdeSolicitada;
    c.ParamByName(QStringLiteral("r")) = l.Recno;
    c.ParamByName(QStringLiteral("s")) = EstadoFarmacia::Aberto;
    // No affected row can mean two things: the typed values equal the stored ones, or the row is
    // gone or has left Aberto. Reading it again under the same condition separates them, and only
    // the second case returns false.
    return escrita.Executar(c) > 0 || !ler(QStringLiteral("select * from farmaciapopular where recno=:r and status=:s"),
                                           {{QStringLiteral("r"), l.Recno}, {QStringLiteral("s"), EstadoFarmacia::Aberto}})
                                           .isEmpty();
  });
}

bool TFarmaciaDados::GravarDevolvida(qint64 recno, double quantidade) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    // The state is tested in the update itself, so a cancellation made by another station after
    // the row was listed still blocks the change.
    c.SetSQL(QStringLiteral("update farmaciapopular set qtdedevolvida=:q where recno=:r and status<>:s"));
    c.ParamByName(QStringLiteral("q")) = quantidade;
    c.ParamByName(QStringLiteral("r")) = recno;
    c.ParamByName(QStringLiteral("s")) = EstadoFarmacia::Cancelado;
    return escrita.Executar(c) > 0;
  });
}

int TFarmaciaDados::GravarPreAutorizacao(const TChaveSolicitacao& chave, const QString& historico,
                                         const QString& autorizacao) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    // The history is replaced here, while the later phases append to it, so this phase starts the
    // text. Rows that already have an authorisation are left out: a second call cannot overwrite
    // it, and returns 0 once every row has one.
    c.SetSQL(QStringLiteral("update farmaciapopular set mensagem=:h,codigoautsus=:a,status=:s,cupomfiscal=:cf where") +
             kFarmaciaChave + QStringLiteral(" and (codigoautsus is null or codigoautsus='')"));
    farmaciaChave(c, chave);
    c.ParamByName(QStringLiteral("h")) = historico;
    c.ParamByName(QStringLiteral("a")) = autorizacao;
    c.ParamByName(QStringLiteral("s")) = EstadoFarmacia::PreAutorizado;
    c.ParamByName(QStringLiteral("cf")) = QStringLiteral("BALCÃO");
    return int(escrita.Executar(c));
  });
}

int TFarmaciaDados::GravarConfirmacao(const TChaveSolicitacao& chave, const QString& cpf, const QString& historico,
                                      const QDate& data, const QString& cupom, const QList<TValoresMedicamento>& valores) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    // In SQL, concat with a null gives null, so without coalesce a row with no message yet would
    // lose the new history as well.
    c.SetSQL(QStringLiteral("update farmaciapopular set mensagem=concat(coalesce(mensagem,''),:h),dataconfirmacao=:d,"
                            "cupomfiscal=:cf,status=:s where") +
             kFarmaciaChave + QStringLiteral(" and cpfcli=:cpf and status in (:p,:s)"));
    farmaciaChave(c, chave);
    c.ParamByName(QStringLiteral("h")) = historico;
    c.ParamByName(QStringLiteral("d")) = data;
    c.ParamByName(QStringLiteral("cf")) = cupom;
    // `:s` is both the new state and, beside `:p`, one of the states accepted, so a confirmation
    // can be written again on rows already waiting for closing.
    c.ParamByName(QStringLiteral("s")) = EstadoFarmacia::AguardandoFechamento;
    c.ParamByName(QStringLiteral("p")) = EstadoFarmacia::PreAutorizado;
    c.ParamByName(QStringLiteral("cpf")) = cpf;
    const int linhas = int(escrita.Executar(c));
    // The values are written in the same write as the state, so a failure at one medicine also
    // undoes the state change.
    for (const TValoresMedicamento& v : valores) {
      TConsulta m(&escrita.Conexao());
      m.SetSQL(QStringLiteral("update farmaciapopular set qtdeautorizada=:q,vlpaciente=:vp,vlsus=:vs where") +
               kFarmaciaChave + QStringLiteral(" and codigofornecedor=:b"));
      farmaciaChave(m, chave);
      m.ParamByName(QStringLiteral("q")) = v.Autorizada;
      m.ParamByName(QStringLiteral("vp")) = v.Paciente;
      m.ParamByName(QStringLiteral("vs")) = v.Sus;
      m.ParamByName(QStringLiteral("b")) = v.Barra;
      escrita.Executar(m);
    }
    // Counts the rows of the first update only; the updates by medicine do not add to it.
    return linhas;
  });
}

// `condicao` is appended to the key condition, so it must begin with " and". It may use `:a`,
// whose value is `estadoCondicao`, or reuse `:s`, the state being set.
int TFarmaciaDados::gravarFase(const TChaveSolicitacao& chave, const QString& historico, const char* coluna,
                               const QString& valor, const QString& status, const QString& condicao,
                               const QString& estadoCondicao) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    // A column name cannot be a bound parameter, so it is put into the text; `coluna` must
    // therefore be a literal from the code, as in both callers. The placeholder is replaced before
    // the conditions are joined on.
    c.SetSQL(QStringLiteral("update farmaciapopular set mensagem=concat(coalesce(mensagem,''),:h),%1=:v,status=:s where")
                 .arg(QLatin1String(coluna)) +
             kFarmaciaChave + condicao);
    farmaciaChave(c, chave);
    c.ParamByName(QStringLiteral("h")) = historico;
    c.ParamByName(QStringLiteral("v")) = valor;
    c.ParamByName(QStringLiteral("s")) = status;
    // Bound only when given, because the condition of GravarEstorno has no `:a` to receive it.
    if (!estadoCondicao.isEmpty()) c.ParamByName(QStringLiteral("a")) = estadoCondicao;
    return int(escrita.Executar(c));
  });
}

// Accepts only rows at AguardandoFechamento. Its own update moves them out of that state, so a
// repeated call returns 0 and does not append the history twice.
int TFarmaciaDados::GravarRecebimento(const TChaveSolicitacao& chave, const QString& historico, const QString& vinculado) {
  return gravarFase(chave, historico, "vinccupom", vinculado, EstadoFarmacia::VendaFechada, QStringLiteral(" and status=:a"),
                    EstadoFarmacia::AguardandoFechamento);
}

// Accepts any state except Cancelado, so a request can be refunded before or after its sale is
// closed. `:s` serves as new state and as the one excluded, hence the empty last argument.
int TFarmaciaDados::GravarEstorno(const TChaveSolicitacao& chave, const QString& historico, const QString& estorno) {
  return gravarFase(chave, historico, "codigocansus", estorno, EstadoFarmacia::Cancelado, QStringLiteral(" and status<>:s"),
                    QString());
}

// Rows that are already pre-authorised stay, and Pendentes goes on listing them while they have no
// sale number.
void TFarmaciaDados::ExcluirAbertos(const QString& empresa, const QString& maquina) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    c.SetSQL(QStringLiteral("delete from farmaciapopular where maquina=:m and empresa=:e and status=:s"));
    c.ParamByName(QStringLiteral("m")) = maquina;
    c.ParamByName(QStringLiteral("e")) = empresa;
    c.ParamByName(QStringLiteral("s")) = EstadoFarmacia::Aberto;
    escrita.Executar(c);
  });
}

// Changes the sale's header in place on the local connection, without RepetirEscrita. The second
// form and both amounts go in one statement, so the split is never half written; the first form's
// name is left as it was.
void TFarmaciaDados::DividirPagamento(const QString& forma, const TDivisaoFarmacia& divisao) {
  TConsulta c(&m_local);
  c.SetSQL(QStringLiteral("update cfbalcao set forma2=:f,pagamento2=:p2,pagamento1=:p1"));
  c.ParamByName(QStringLiteral("f")) = forma;
  c.ParamByName(QStringLiteral("p2")) = divisao.Programa;
  c.ParamByName(QStringLiteral("p1")) = divisao.Dinheiro;
  c.ExecSQL();
}
