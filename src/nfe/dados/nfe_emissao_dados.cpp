/*
 * Reads what the issuing screen needs from the network database and keeps the rows of `danfe` that
 * hold each note's key, XML and authorization. The movement is a sale or a service order, so table
 * names pass through two small selectors while values are bound as parameters. A note is first
 * stored by its movement number, later updated by its key or its recno, and the lists leave the
 * XML out so that it is fetched for one row at a time. Readers answer "not found" with false, an
 * empty text or an unset mark, and leave the caller's structure as it was. Writes that look for a
 * row before changing it do both inside one transaction.
 */
#include "nfe/dados/nfe_emissao_dados.h"

#include "nfe/regras/nfe_emissao_regras.h"
#include "platform/banco.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/texto_like.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// Table names come only from these; the document decides between them.
QString tabelaMovimentoNfeEmissao(const QString& tabela) {
  // A table name can't be bound as a parameter, so the text put in the statement is one of two
  // constants. The comparison minds letter case, and everything but "os" means the sale.
  return tabela == QLatin1String("os") ? QStringLiteral("os") : QStringLiteral("venda");
}
// The same rule for the line tables: only "osdet" selects the service order's lines.
QString tabelaItensNfeEmissao(const QString& tabelaItens) {
  return tabelaItens == QLatin1String("osdet") ? QStringLiteral("osdet") : QStringLiteral("vendadet");
}

QString campoNfeEmissao(const TConsulta& q, const QString& nome) { return q.FieldByName(nome).AsString(); }
QString limpoNfeEmissao(const TConsulta& q, const QString& nome) {
  return FiltrarCaracteres(q.FieldByName(nome).AsString());
}

// Opens a statement of the document's rows, with `:n` the document number and
// `:e` the company.
void abrirDoDocumentoNfe(TConsulta& q, const QString& sql, const QString& empresa, const QString& numero) {
  // The statement passed in has to name both :n and :e, since both are bound whatever it says.
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
}

// The list's columns (the XML is read for the row used).
const QString kColunasDanfeLista =
    QStringLiteral("danfe.recno,danfe.empresa,danfe.maquina,danfe.cliente,danfe.notafiscal,danfe.danfe,"
                   "danfe.numero,danfe.ambiente,danfe.autorizacao,danfe.nRegDPEC,danfe.DhRegDPEC");

// The caller's select must bring all these columns, and `xmlx` too when comXml is set. Without it
// Xmlx stays empty, so a row taken from a list must get its XML from XmlDaDanfe before it is
// handed to a method that writes the whole line.
TLinhaDanfe linhaDanfeNfe(const TConsulta& q, bool comXml) {
  TLinhaDanfe l;
  l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  l.Empresa = campoNfeEmissao(q, QStringLiteral("empresa"));
  l.Maquina = campoNfeEmissao(q, QStringLiteral("maquina"));
  l.Cliente = campoNfeEmissao(q, QStringLiteral("cliente"));
  l.NotaFiscal = campoNfeEmissao(q, QStringLiteral("notafiscal"));
  l.Danfe = campoNfeEmissao(q, QStringLiteral("danfe"));
  l.Numero = campoNfeEmissao(q, QStringLiteral("numero"));
  l.Ambiente = campoNfeEmissao(q, QStringLiteral("ambiente"));
  l.Autorizacao = campoNfeEmissao(q, QStringLiteral("autorizacao"));
  l.NRegDPEC = campoNfeEmissao(q, QStringLiteral("nRegDPEC"));
  l.DhRegDPEC = campoNfeEmissao(q, QStringLiteral("DhRegDPEC"));
  // The bytes are decoded as UTF-8 because the writers store them with toUtf8; both sides have to
  // agree or accented letters are spoilt.
  if (comXml) l.Xmlx = QString::fromUtf8(q.FieldByName(QStringLiteral("xmlx")).AsBytes());
  return l;
}

// Opens the query itself, so the statement and its parameters must be set before the call. No rows
// give an empty list.
QList<TLinhaDanfe> lerLinhasDanfeNfe(TConsulta& q) {
  q.Open();
  QList<TLinhaDanfe> r;
  for (q.First(); !q.Eof(); q.Next()) r << linhaDanfeNfe(q, false);
  return r;
}

// Shared by the insert and by the full update, which use the same parameter names. Recno is not
// bound here: the insert leaves it to the database and the update binds its own :r.
void ligarLinhaDanfeNfe(TConsulta& q, const TLinhaDanfe& l) {
  q.ParamByName(QStringLiteral("empresa")) = l.Empresa;
  q.ParamByName(QStringLiteral("maquina")) = l.Maquina;
  q.ParamByName(QStringLiteral("cliente")) = l.Cliente;
  q.ParamByName(QStringLiteral("notafiscal")) = l.NotaFiscal;
  q.ParamByName(QStringLiteral("danfe")) = l.Danfe;
  q.ParamByName(QStringLiteral("xmlx")) = l.Xmlx.toUtf8();
  q.ParamByName(QStringLiteral("numero")) = l.Numero;
  q.ParamByName(QStringLiteral("ambiente")) = l.Ambiente;
  q.ParamByName(QStringLiteral("autorizacao")) = l.Autorizacao;
  q.ParamByName(QStringLiteral("nregdpec")) = l.NRegDPEC;
  q.ParamByName(QStringLiteral("dhregdpec")) = l.DhRegDPEC;
}

// A date of the filter: "dd/mm/yyyy hh:mm" whose day is above 0.
QDateTime dataFiltroNfe(const QString& texto) {
  // A day of 0 means that the filter has no such date, so "00/03/2024 10:00" gives an invalid date
  // without being parsed. "31/02/2024 10:00" passes this test but fails the parsing, with the same
  // result: the caller sees no limit on that side.
  if (RotinasNumero::TextoParaInteiro(texto.left(2)) <= 0) return {};
  return QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm"));
}

}  // namespace

// LerCabecalho fills Emissao with the date, a space and the time, so the first word of "15/03/2024
// 14:30:00" is the date alone.
QString TCabecalhoNfe::DataEmissao() const { return RotinasTexto::PrimeiraPalavra(Emissao); }

namespace NfeEmissaoDados {

// Adds up the lines that are not of type R. With 3 units of a product of gross weight 2.5 and net
// weight 2, and 4 units of a product not in stock, the gross weight is 7.5 + 4 = 11.5, the net
// weight 6 and the quantity 7 before the final rule is applied.
TVolumesNfe SomarVolumes(TConexao& rede, const QString& tabelaItens, const QString& empresa,
                         const QString& numero) {
  TVolumesNfe v;
  TConsulta itens(&rede);
  abrirDoDocumentoNfe(itens,
                      QStringLiteral("select codigo,descricao,qtde,unidade,empresa from %1 where numero=:n and "
                                     "empresa=:e and tipo<>'R'")
                          .arg(tabelaItensNfeEmissao(tabelaItens)),
                      empresa, numero);
  TConsulta produto(&rede);
  // The statement is set once, and only its parameters change from line to line.
  produto.SetSQL(QStringLiteral("select pesoliquido,peso,codigo from estoque where empresa=:e and codigo=:c limit 1"));
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const double qtde = itens.FieldByName(QStringLiteral("qtde")).AsFloat();
    produto.ParamByName(QStringLiteral("e")) = empresa;
    produto.ParamByName(QStringLiteral("c")) = campoNfeEmissao(itens, QStringLiteral("codigo"));
    produto.Open();
    if (produto.IsEmpty()) {
      // A product that is not registered counts as one unit of gross weight for each unit sold and
      // adds nothing to the net weight.
      v.PesoBruto += qtde;
    } else {
      v.PesoBruto += qtde * produto.FieldByName(QStringLiteral("peso")).AsFloat();
      v.PesoLiquido += qtde * produto.FieldByName(QStringLiteral("pesoliquido")).AsFloat();
    }
    v.Quantidade += qtde;
  }
  // The rule gets the finished sum, not each line's quantity, so it must stay after the loop. The
  // weights are left as added.
  v.Quantidade = NfeEmissao::QuantidadeVolumes(v.Quantidade);
  return v;
}

// The update has no condition: it sets the volumes on whatever row the local `dadosnf` holds, and
// writes nothing if the table is empty. The numbers go in as SQL text made by NumeroSql.
void GravarVolumes(TConexao& local, const TVolumesNfe& volumes) {
  local.Executar(QStringLiteral("update dadosnf set transqtde=%1,transpesobruto=%2,TransPesoLiquido=%3")
                     .arg(RotinasNumero::NumeroSql(volumes.Quantidade), RotinasNumero::NumeroSql(volumes.PesoBruto),
                          RotinasNumero::NumeroSql(volumes.PesoLiquido)));
}

TCabecalhoNfe LerCabecalho(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  abrirDoDocumentoNfe(q,
                      QStringLiteral("select recno,empresa,data,numero,natureza,nf,emissao,observacao,acrescimototal,"
                                     "maquina,importacao from %1 where numero=:n and empresa=:e")
                          .arg(tabelaMovimentoNfeEmissao(tabela)),
                      empresa, numero);
  TCabecalhoNfe c;
  // Returned before Lido is set, which is how the caller tells a missing document from one with
  // blank fields.
  if (q.IsEmpty()) return c;
  c.Lido = true;
  c.Recno = campoNfeEmissao(q, QStringLiteral("recno"));
  c.Empresa = campoNfeEmissao(q, QStringLiteral("empresa"));
  c.Numero = campoNfeEmissao(q, QStringLiteral("numero"));
  c.Natureza = campoNfeEmissao(q, QStringLiteral("natureza"));
  c.Nf = campoNfeEmissao(q, QStringLiteral("nf"));
  const TCampo emissao = q.FieldByName(QStringLiteral("emissao"));
  const QDateTime quando = emissao.AsDateTime();
  // A value that isn't a valid date and time is passed on as its own text, so Emissao is not sure
  // to follow the format.
  c.Emissao = quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : emissao.AsString();
  c.Observacao = campoNfeEmissao(q, QStringLiteral("observacao"));
  c.Maquina = campoNfeEmissao(q, QStringLiteral("maquina"));
  c.AcrescimoTotal = q.FieldByName(QStringLiteral("acrescimototal")).AsFloat();
  c.Importacao = q.FieldByName(QStringLiteral("importacao")).AsFloat();
  return c;
}

// With a single company the data comes from the general settings; with several, from the company's
// own row. On false, `e` has not been touched.
bool LerEmitente(TConexao& rede, bool multiEmpresa, const QString& empresa, TEmitenteNfe& e) {
  TConsulta q(&rede);
  if (!multiEmpresa) {
    q.SetSQL(QStringLiteral("select CNPJEmpresa,InscricaoEstadualEmpresa,RazaoSocial,fantasiaempresa,CidadeEmpresa,"
                            "SiglaEstado,Endereco,Numero,Bairro,Cep,complemento,telefone from configgeral limit 0,1"));
    q.Open();
    if (q.IsEmpty()) return false;
    e.Cnpj = campoNfeEmissao(q, QStringLiteral("CNPJEmpresa"));
    e.Ie = limpoNfeEmissao(q, QStringLiteral("InscricaoEstadualEmpresa"));
    e.Razao = limpoNfeEmissao(q, QStringLiteral("RazaoSocial"));
    e.Fantasia = limpoNfeEmissao(q, QStringLiteral("fantasiaempresa"));
    e.Cidade = campoNfeEmissao(q, QStringLiteral("CidadeEmpresa"));
    e.Fone = limpoNfeEmissao(q, QStringLiteral("telefone"));
  } else {
    // The company is found by its description, so `empresa` must be the name stored there and not
    // a number.
    q.SetSQL(QStringLiteral("select cnpj,fantasia,InscricaoEstadual,RazaoSocial,Cidade,SiglaEstado,Endereco,numero,"
                            "complemento,bairro,cep,telefone from empresa where descricao=:d limit 1"));
    q.ParamByName(QStringLiteral("d")) = empresa;
    q.Open();
    if (q.IsEmpty()) return false;
    e.Cnpj = campoNfeEmissao(q, QStringLiteral("cnpj"));
    // In this branch the state registration is cut down to its digits, while the other one passes
    // it through FiltrarCaracteres. City and telephone also differ in which branch filters them,
    // so the two blocks can't be merged as they stand.
    e.Ie = RotinasTexto::SoNumeros(campoNfeEmissao(q, QStringLiteral("InscricaoEstadual"))).trimmed();
    e.Razao = limpoNfeEmissao(q, QStringLiteral("RazaoSocial"));
    e.Fantasia = limpoNfeEmissao(q, QStringLiteral("fantasia"));
    e.Cidade = limpoNfeEmissao(q, QStringLiteral("Cidade"));
    e.Fone = campoNfeEmissao(q, QStringLiteral("telefone"));
  }
  // From here on the fields are common to both selects; a column read here has to be in each of
  // them.
  e.Uf = campoNfeEmissao(q, QStringLiteral("SiglaEstado"));
  e.Logradouro = limpoNfeEmissao(q, QStringLiteral("Endereco"));
  e.Numero = limpoNfeEmissao(q, QStringLiteral("Numero"));
  e.Complemento = limpoNfeEmissao(q, QStringLiteral("complemento"));
  e.Bairro = limpoNfeEmissao(q, QStringLiteral("Bairro"));
  e.Cep = campoNfeEmissao(q, QStringLiteral("Cep"));
  return true;
}

// The party is looked up by its short name, among the suppliers or the customers. Both selects
// bring the same columns in a different order, which doesn't matter because they are read by name.
bool LerDestinatario(TConexao& rede, bool fornecedor, const QString& fantasia, TDestinatarioNfe& d) {
  TConsulta q(&rede);
  q.SetSQL(fornecedor ? QStringLiteral("select cgc,cpf,nome,fantasia,fonecomercial,cep,cidade,numero,bairro,atividade,"
                                       "uf,endereco,InscricaoEstadual,pais,email from fornec where fantasia=:f limit 1")
                      : QStringLiteral("select pais,cgc,cpf,nome,fantasia,fonecomercial,cep,cidade,bairro,uf,numero,"
                                       "endereco,atividade,InscricaoEstadual,email from cliente where fantasia=:f "
                                       "limit 1"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  if (q.IsEmpty()) return false;
  // ClienteBase works on the short name as stored, before the filtering that Fantasia goes through
  // on the next line.
  d.Base = NfeEmissao::ClienteBase(campoNfeEmissao(q, QStringLiteral("fantasia")));
  d.Fantasia = limpoNfeEmissao(q, QStringLiteral("fantasia"));
  d.Endereco = limpoNfeEmissao(q, QStringLiteral("endereco"));
  d.Numero = limpoNfeEmissao(q, QStringLiteral("numero"));
  d.Bairro = limpoNfeEmissao(q, QStringLiteral("bairro"));
  d.Cidade = limpoNfeEmissao(q, QStringLiteral("cidade"));
  d.Telefone = limpoNfeEmissao(q, QStringLiteral("fonecomercial"));
  d.Inscricao = limpoNfeEmissao(q, QStringLiteral("InscricaoEstadual"));
  d.RazaoSocial = limpoNfeEmissao(q, QStringLiteral("nome"));
  d.Cnpj = campoNfeEmissao(q, QStringLiteral("cgc"));
  d.Cpf = campoNfeEmissao(q, QStringLiteral("cpf"));
  d.Cep = campoNfeEmissao(q, QStringLiteral("cep"));
  d.Uf = campoNfeEmissao(q, QStringLiteral("uf"));
  d.Email = campoNfeEmissao(q, QStringLiteral("email"));
  d.Pais = limpoNfeEmissao(q, QStringLiteral("pais"));
  // Only a supplier's country is put in capitals; a customer's keeps its letter case, so a
  // comparison of Pais has to allow for both.
  if (fornecedor) d.Pais = RotinasTexto::TextoMaiusculo(d.Pais);
  d.Atividade = campoNfeEmissao(q, QStringLiteral("atividade"));
  return true;
}

// Lines with a null company are counted too. A sum always returns one row, and coalesce turns the
// null of a document without lines into 0, so no test for an empty result is needed.
double SomarFrete(TConexao& rede, const QString& tabelaItens, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  abrirDoDocumentoNfe(q,
                      QStringLiteral("select coalesce(sum(valorfrete),0) as frete from %1 where Numero=:n and "
                                     "tipo<>'R' and (empresa=:e or empresa is null)")
                          .arg(tabelaItensNfeEmissao(tabelaItens)),
                      empresa, numero);
  return q.FieldByName(QStringLiteral("frete")).AsFloat();
}

// --- the notes of `danfe` ------------------------------------------------------------

bool LerDanfeDoMovimento(TConexao& rede, const QString& empresa, const QString& numero, TLinhaDanfe& linha) {
  TConsulta q(&rede);
  // Without a company the number alone decides. Several notes may share it, and the order by recno
  // makes the pick the lowest one, the same row that GravarPendente would update.
  q.SetSQL(empresa.isEmpty() ? QStringLiteral("select * from danfe where numero=:n order by recno limit 1")
                             : QStringLiteral("select * from danfe where numero=:n and empresa=:e order by recno "
                                              "limit 1"));
  q.ParamByName(QStringLiteral("n")) = numero;
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  if (q.IsEmpty()) return false;
  linha = linhaDanfeNfe(q, true);
  return true;
}

// Stores the note of a movement, updating the first row with its number and company or inserting
// one when there is none. Calling it again for the same movement therefore reuses the row.
void GravarPendente(TConexao& rede, const TLinhaDanfe& linha) {
  RepetirTransacao(rede, [&](TTransacao&) {
    TConsulta achar(&rede);
    // The "for update" holds the row found until the transaction ends, so another station can't
    // change or delete it between this select and the update.
    achar.SetSQL(linha.Empresa.isEmpty()
                     ? QStringLiteral("select recno from danfe where numero=:n order by recno limit 1 for update")
                     : QStringLiteral("select recno from danfe where numero=:n and empresa=:e order by recno limit 1 "
                                      "for update"));
    achar.ParamByName(QStringLiteral("n")) = linha.Numero;
    if (!linha.Empresa.isEmpty()) achar.ParamByName(QStringLiteral("e")) = linha.Empresa;
    achar.Open();
    if (achar.IsEmpty()) {
      InserirDanfe(rede, linha);
    } else {
      TConsulta u(&rede);
      // A line without a key leaves the key already stored in place; the other columns are
      // overwritten even when the line has them empty.
      u.SetSQL(QStringLiteral("update danfe set empresa=:empresa,cliente=:cliente,notafiscal=:notafiscal,") +
               (linha.Danfe.isEmpty() ? QString() : QStringLiteral("danfe=:danfe,")) +
               QStringLiteral("xmlx=:xmlx,numero=:numero,ambiente=:ambiente,autorizacao=:autorizacao,"
                              "nRegDPEC=:nregdpec,DhRegDPEC=:dhregdpec,maquina=:maquina where recno=:r"));
      ligarLinhaDanfeNfe(u, linha);
      u.ParamByName(QStringLiteral("r")) = achar.FieldByName(QStringLiteral("recno")).AsInteger();
      u.ExecSQL();
    }
  });
}

// Records the web service's answer in the row whose `danfe` begins with the key. Only the XML, the
// authorization and the environment change in a row that exists, but `linha` must be complete
// because it is inserted whole when no row matches.
void GravarResultado(TConexao& rede, const QString& chave, bool multiEmpresa, const TLinhaDanfe& linha) {
  RepetirTransacao(rede, [&](TTransacao&) {
    TConsulta achar(&rede);
    achar.SetSQL(QStringLiteral("select recno from danfe where danfe like :k") +
                 (multiEmpresa ? QStringLiteral(" and empresa=:e") : QString()) +
                 QStringLiteral(" order by recno limit 1 for update"));
    // The prefix match also finds a key stored with something after it. EscaparLike keeps % and _
    // in the key from acting as wildcards, and the only wildcard is the one added at the end. The
    // key must not be empty, or the pattern would match the first note that has any.
    achar.ParamByName(QStringLiteral("k")) = EscaparLike(chave) + QLatin1Char('%');
    // The parameter exists only in the statement for several companies, so this condition must
    // stay the same as the one that built the text.
    if (multiEmpresa) achar.ParamByName(QStringLiteral("e")) = linha.Empresa;
    achar.Open();
    if (achar.IsEmpty()) {
      InserirDanfe(rede, linha);
    } else {
      TConsulta u(&rede);
      u.SetSQL(QStringLiteral("update danfe set xmlx=:x,autorizacao=:a,ambiente=:amb where recno=:r"));
      u.ParamByName(QStringLiteral("x")) = linha.Xmlx.toUtf8();
      u.ParamByName(QStringLiteral("a")) = linha.Autorizacao;
      u.ParamByName(QStringLiteral("amb")) = linha.Ambiente;
      u.ParamByName(QStringLiteral("r")) = achar.FieldByName(QStringLiteral("recno")).AsInteger();
      u.ExecSQL();
    }
  });
}

// Starts no transaction of its own, so inside GravarPendente and GravarResultado the insert
// belongs to theirs.
qint64 InserirDanfe(TConexao& rede, const TLinhaDanfe& linha) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("insert into danfe (empresa,maquina,cliente,notafiscal,danfe,xmlx,numero,ambiente,"
                          "autorizacao,nRegDPEC,DhRegDPEC) values (:empresa,:maquina,:cliente,:notafiscal,:danfe,"
                          ":xmlx,:numero,:ambiente,:autorizacao,:nregdpec,:dhregdpec)"));
  ligarLinhaDanfeNfe(q, linha);
  q.ExecSQL();
  // The id is the connection's last one, so it has to be read before another insert runs on
  // `rede`.
  return qint64(rede.LastInsertId());
}

// Changes a known row by its recno and leaves the environment and the key alone. If the row is
// gone nothing is written and nothing is reported.
void AtualizarDanfe(TConexao& rede, qint64 recno, const QString& xmlx, const QString& autorizacao) {
  TConsulta u(&rede);
  u.SetSQL(QStringLiteral("update danfe set xmlx=:x,autorizacao=:a where recno=:r"));
  u.ParamByName(QStringLiteral("x")) = xmlx.toUtf8();
  u.ParamByName(QStringLiteral("a")) = autorizacao;
  u.ParamByName(QStringLiteral("r")) = recno;
  u.ExecSQL();
}

// Supplies the XML that the lists leave out. An empty text means either that there is no such row
// or that it has no XML.
QString XmlDaDanfe(TConexao& rede, qint64 recno) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select xmlx from danfe where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  return q.IsEmpty() ? QString() : QString::fromUtf8(q.Fields(0).AsBytes());
}

// False means that no row had that recno, for example when another station had already deleted it.
bool ExcluirDanfe(TConexao& rede, qint64 recno) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("delete from danfe where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  return q.ExecSQL() > 0;
}

// Both values must match exactly, so an empty company finds only rows whose company is stored
// empty, unlike in LerDanfeDoMovimento.
QList<TLinhaDanfe> ListarDanfe(TConexao& rede, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select ") + kColunasDanfeLista +
           QStringLiteral(" from danfe where empresa=:e and numero=:n order by recno"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  return lerLinhasDanfeNfe(q);
}

// The whole stored text has to be equal, where GravarResultado accepts the key as a prefix.
QList<TLinhaDanfe> ListarDanfePorChave(TConexao& rede, const QString& danfe) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select ") + kColunasDanfeLista + QStringLiteral(" from danfe where danfe=:d order by recno"));
  q.ParamByName(QStringLiteral("d")) = danfe;
  return lerLinhasDanfeNfe(q);
}

// "Last" means the highest `notafiscal`, not the newest recno. A negative count is raised to 0,
// since -3 would make the limit invalid, and gives an empty list.
QList<TLinhaDanfe> ListarUltimasDanfe(TConexao& rede, int quantos) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select ") + kColunasDanfeLista +
           QStringLiteral(" from danfe order by notafiscal desc limit 0,") + QString::number(qMax(0, quantos)));
  return lerLinhasDanfeNfe(q);
}

// A note number takes precedence and the dates are then ignored. Otherwise the dates select
// through the movement's emission, because the rows of `danfe` are not filtered by a date of their
// own.
QList<TLinhaDanfe> ListarDanfe(TConexao& rede, const TFiltroDanfe& f) {
  TConsulta q(&rede);
  const QString selecao = QStringLiteral("select ") + kColunasDanfeLista + QStringLiteral(" from danfe ");
  if (!f.Numero.isEmpty()) {
    q.SetSQL(selecao + QStringLiteral("where notafiscal like :n") +
             (f.Empresa.isEmpty() ? QString() : QStringLiteral(" and (empresa=:e)")) +
             QStringLiteral(" order by danfe.recno"));
    // The number is searched anywhere in the text: "12" finds 000012, 000120 and 001234.
    q.ParamByName(QStringLiteral("n")) = QLatin1Char('%') + EscaparLike(f.Numero) + QLatin1Char('%');
    if (!f.Empresa.isEmpty()) q.ParamByName(QStringLiteral("e")) = f.Empresa;
    return lerLinhasDanfeNfe(q);
  }
  const QDateTime inicio = dataFiltroNfe(f.Inicio);
  const QDateTime fim = dataFiltroNfe(f.Fim);
  const bool empresa = !f.Empresa.isEmpty();
  QString onde;
  // Both limits are inclusive and carry the time: an end of "15/03/2024 00:00" leaves out a
  // movement issued at 08:00 that day. The upper limit has to be repeated for `venda` and for
  // `os`.
  if (inicio.isValid() && fim.isValid()) {
    onde = empresa ? QStringLiteral("(venda.empresa like :c and venda.emissao>=:i and venda.emissao<=:f) or "
                                    "(os.empresa like :c and os.emissao>=:i and os.emissao<=:f)")
                   : QStringLiteral("(venda.emissao>=:i and venda.emissao<=:f) or (os.emissao>=:i and os.emissao<=:f)");
  } else if (inicio.isValid()) {
    onde = empresa ? QStringLiteral("(venda.empresa like :c and venda.emissao>=:i) or "
                                    "(os.empresa like :c and os.emissao>=:i)")
                   : QStringLiteral("venda.emissao>=:i or os.emissao>=:i");
  } else if (fim.isValid()) {
    // An empty company matches every company.
    onde = QStringLiteral("(venda.empresa like :c and venda.emissao<=:f) or (os.empresa like :c and os.emissao<=:f)");
  }
  // With no usable date there is nothing to ask of the movements, so the joins are left out and
  // all notes are listed. The company takes effect only beside a number or a date.
  if (onde.isEmpty()) {
    q.SetSQL(selecao + QStringLiteral("order by danfe.recno"));
  } else {
    // The joins are left joins because a note usually has its movement in just one of the two
    // tables, and an inner join would drop it. The columns carry the `danfe.` prefix since the
    // joined tables have the same names. The condition is an "or" standing alone after "where";
    // another condition joined to it with "and" would need parentheses around it.
    q.SetSQL(selecao +
             QStringLiteral("left join venda on danfe.empresa=venda.empresa and danfe.numero=venda.numero "
                            "left join os on danfe.empresa=os.empresa and danfe.numero=os.numero where ") +
             onde + QStringLiteral(" order by danfe.recno"));
    // Only some of the conditions name :c, so the text itself tells whether to bind it. The
    // company is matched as a prefix here: "LOJA" also finds "LOJA 2".
    if (onde.contains(QLatin1String(":c"))) q.ParamByName(QStringLiteral("c")) = EscaparLike(f.Empresa) + QLatin1Char('%');
    if (inicio.isValid()) q.ParamByName(QStringLiteral("i")) = inicio;
    if (fim.isValid()) q.ParamByName(QStringLiteral("f")) = fim;
  }
  return lerLinhasDanfeNfe(q);
}

// Finds the movement a note came from when only its company and number are known. On false, `m`
// has not been touched.
bool LerMovimentoDanfe(TConexao& rede, const QString& empresa, const QString& numero, TMovimentoDanfe& m) {
  // The sale is tried first, so when a sale and a service order share company and number the sale
  // is returned.
  for (const QString& tabela : {QStringLiteral("venda"), QStringLiteral("os")}) {
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("select recno,data,emissao,tiponota,natureza,cliente from %1 where empresa=:e and "
                            "numero=:n limit 1")
                 .arg(tabela));
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.ParamByName(QStringLiteral("n")) = numero;
    q.Open();
    if (q.IsEmpty()) continue;
    m.Tabela = tabela;
    m.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    const QDate data = q.FieldByName(QStringLiteral("data")).AsDate();
    // A missing or invalid date becomes an empty text, and the same goes for the emission below.
    m.Data = data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    const QDateTime emissao = q.FieldByName(QStringLiteral("emissao")).AsDateTime();
    m.Emissao = emissao.isValid() ? emissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
    m.Natureza = campoNfeEmissao(q, QStringLiteral("natureza"));
    // "E" is the mark that MarcarMovimentoEmitido and CarimbarMovimento write in `tiponota`.
    m.Emitido = campoNfeEmissao(q, QStringLiteral("tiponota")) == QLatin1String("E");
    return true;
  }
  return false;
}

// Sets only the mark and leaves the emission date as it is; CarimbarMovimento is the one that
// writes both.
void MarcarMovimentoEmitido(TConexao& rede, const QString& tabela, qint64 recno) {
  RepetirTransacao(rede, [&](TTransacao& transacao) {
    TConsulta u(&rede);
    u.SetSQL(QStringLiteral("update %1 set tiponota='E' where recno=:r").arg(tabelaMovimentoNfeEmissao(tabela)));
    u.ParamByName(QStringLiteral("r")) = recno;
    // The statement's final text is handed to the transaction only if the update reached a row, so
    // an update without effect leaves nothing behind.
    if (u.ExecSQL() > 0) transacao.Reter(u.TextoFinal());
  });
}

// Stamps the emission once. If a movement was stamped at 10:00, a call at 10:05 changes nothing,
// returns false and keeps 10:00.
bool CarimbarMovimento(TConexao& rede, const QString& tabela, const QString& recno, const QDateTime& agora) {
  return RepetirTransacao(rede, [&](TTransacao& transacao) {
    TConsulta u(&rede);
    // The test for a blank emission is part of the update itself, not a select made before it, so
    // two stations stamping the same movement can't both succeed.
    u.SetSQL(QStringLiteral("update %1 set emissao=:agora,tiponota='E' where recno=:r and (emissao is null or "
                            "emissao='')")
                 .arg(tabelaMovimentoNfeEmissao(tabela)));
    u.ParamByName(QStringLiteral("agora")) = agora;
    u.ParamByName(QStringLiteral("r")) = recno;
    const bool carimbado = u.ExecSQL() > 0;
    if (carimbado) transacao.Reter(u.TextoFinal());
    return carimbado;
  });
}

QString NumeroDoMovimentoXml(TConexao& rede, const QString& tabela, const NfeEmissao::TMovimentoXml& xml) {
  // The column comes from the rule: `cgc` or `cpf`.
  const QString coluna = xml.Coluna == QLatin1String("cgc") ? QStringLiteral("cgc") : QStringLiteral("cpf");
  // Returns the short name of the party with that document, or an empty text when there is none.
  // The name is what links a party to its movements.
  auto fantasia = [&](const QString& tabelaParte) {
    TConsulta q(&rede);
    // Stored with or without its dots: the digits decide.
    q.SetSQL(QStringLiteral("select nome,fantasia,cpf,cgc from %1 where %2=:d or "
                            "replace(replace(replace(%2,'.',''),'/',''),'-','')=:digitos limit 1")
                 .arg(tabelaParte, coluna));
    q.ParamByName(QStringLiteral("d")) = xml.Documento;
    // The document is reduced to digits as the statement does with the column: "12.345/0001-6"
    // becomes 1234500016 and matches whether or not the table keeps the punctuation.
    q.ParamByName(QStringLiteral("digitos")) = QString(xml.Documento).remove(QRegularExpression(QStringLiteral("\\D")));
    q.Open();
    return q.IsEmpty() ? QString() : campoNfeEmissao(q, QStringLiteral("fantasia"));
  };
  // An incoming note is looked for among the suppliers first and an outgoing one among the
  // customers. The next two lines fall back on the other table, also when the row found has a
  // blank short name.
  QString nome = fantasia(xml.Entrada ? QStringLiteral("fornec") : QStringLiteral("cliente"));
  if (nome.isEmpty()) nome = fantasia(QStringLiteral("fornec"));
  if (nome.isEmpty()) nome = fantasia(QStringLiteral("cliente"));
  TConsulta q(&rede);
  // The note number alone is not enough, as notes from different suppliers can carry the same one;
  // the party's name has to match as well.
  q.SetSQL(QStringLiteral("select nf,numero,cliente from %1 where cliente=:c and nf=:nf limit 1")
               .arg(tabelaMovimentoNfeEmissao(tabela)));
  q.ParamByName(QStringLiteral("c")) = nome;
  q.ParamByName(QStringLiteral("nf")) = xml.Nf;
  q.Open();
  // An empty text means that no movement in this table has that party and note number.
  return q.IsEmpty() ? QString() : campoNfeEmissao(q, QStringLiteral("numero"));
}

}  // namespace NfeEmissaoDados
