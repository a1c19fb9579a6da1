/*
 * Reads and writes what the e-mail screens need: server settings, recipient suggestions, address
 * lists, the contents of a document to be sent, and stored messages. Reads run on the connection
 * m_c, while changes to the settings go through RepetirEscrita and its own connection. Most
 * single-row lookups pass through primeira, which answers blanks when nothing is found, so callers
 * test for empty text and not for a missing row. LerNota is the largest path: it combines header,
 * lines, company, vehicle and payment titles into one object.
 */
#include "exchange/dados/email_dados.h"

#include "platform/banco.h"
#include "platform/nome_sql.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_texto.h"

namespace {

// Each tag says where a suggestion came from and ends with the opening bracket of the address; the
// code that builds the contact entries adds the closing one.
const char* const kTagVendedorAssociado = " [vendedor associado] < ";
const char* const kTagRevendaAssociada = " [Revenda associada] < ";
const char* const kTagPrincipal = " [email principal] < ";
const char* const kTagVendedorCliente = " [vendedor cad cliente] < ";
const char* const kTagRevenda = " [Revenda] < ";
const char* const kTagContato = " [Contato Cliente] < ";
const char* const kTagIndicador = " [Indicador] < ";
const char* const kTagVendedor = " [vendedor] < ";

QString emailTexto(const TConsulta& q, const char* campo) {
  return q.FieldByName(QLatin1String(campo)).AsString();
}

}  // namespace

// Runs a query with the single parameter :v and returns exactly `colunas` strings, blank when
// there is no row. Callers can therefore index the result without checking its size, as long as
// `colunas` does not exceed the columns selected.
QStringList TEmailDados::primeira(const QString& sql, const QString& valor, int colunas) {
  TConsulta q(&m_c);
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("v")) = valor;
  q.Open();
  QStringList r;
  for (int i = 0; i < colunas; ++i) r << (q.Eof() ? QString() : q.Fields(i).AsString());
  return r;
}

// With no settings row, the returned object is left as constructed.
TConfigEmail TEmailDados::LerConfig() {
  TConsulta q(&m_c);
  q.SetSQL(QStringLiteral("select conta,senha,servidor,emailporta,emailprotocolossl from configgeral limit 0,1"));
  q.Open();
  TConfigEmail c;
  if (q.Eof()) return c;
  c.Conta = q.Fields(0).AsString();
  c.Senha = q.Fields(1).AsString();
  c.Servidor = q.Fields(2).AsString();
  c.Porta = q.Fields(3).AsString();
  c.Protocolo = q.Fields(4).AsString();
  return c;
}

// Fills in port 25 only where the port is null or blank, and tells whether any row changed. A
// second call finds nothing left to fill and returns false.
bool TEmailDados::PortaPadrao() {
  return RepetirEscrita([](EscritaRede& e) {
    return e.Executar(QStringLiteral(
               "update configgeral set emailporta='25' where emailporta is null or trim(emailporta)=''")) > 0;
  });
}

void TEmailDados::GravarConfig(const TConfigEmail& config) {
  // The query is created inside the lambda on e.Conexao(), not on m_c, so it belongs to the write
  // that RepetirEscrita is running.
  RepetirEscrita([&config](EscritaRede& e) {
    TConsulta c(&e.Conexao());
    // There is no where clause, so whichever row LerConfig reads afterwards holds these values.
    c.SetSQL(QStringLiteral("update configgeral set emailporta=:porta,conta=:conta,senha=:senha,servidor=:servidor,"
                            "emailprotocolossl=:protocolo"));
    c.ParamByName(QStringLiteral("porta")) = config.Porta;
    c.ParamByName(QStringLiteral("conta")) = config.Conta;
    c.ParamByName(QStringLiteral("senha")) = config.Senha;
    c.ParamByName(QStringLiteral("servidor")) = config.Servidor;
    c.ParamByName(QStringLiteral("protocolo")) = config.Protocolo;
    e.Executar(c);
  });
}

// Collects suggestions in a fixed order: first the seller name given, then the customer with its
// seller, dealer, contacts and referrer. For a customer row without address and seller it turns to
// clipot and then to fornec. Sources without an address add nothing, so the list may be empty.
QStringList TEmailDados::Sugestoes(const QString& clienteEmail, const QString& vendedorEmail) {
  QStringList r;
  // Dropping blank addresses here lets the callers pass on the result of primeira even when no row
  // was found.
  const auto somar = [&r](const QString& nome, const char* tag, const QString& email) {
    if (!email.isEmpty()) r << ItemSugestao(nome, QString::fromUtf8(tag), email);
  };
  const QString sqlVendedor = QStringLiteral("select email,nome from vendedor where nome=:v limit 1");
  const QString sqlRevenda = QStringLiteral("select email,fantasia from revenda where fantasia=:v limit 1");
  const QString sqlIndicador = QStringLiteral("select email,indicacao from indica where indicacao=:v limit 1");
  // The same name is looked up among sellers and dealers, since it may belong to either; both
  // entries are added if both have an address.
  if (!vendedorEmail.isEmpty()) {
    QStringList v = primeira(sqlVendedor, vendedorEmail, 2);
    somar(v[1], kTagVendedorAssociado, v[0]);
    v = primeira(sqlRevenda, vendedorEmail, 2);
    somar(v[1], kTagRevendaAssociada, v[0]);
  }
  if (clienteEmail.isEmpty()) return r;
  TConsulta cliente(&m_c);
  cliente.SetSQL(QStringLiteral("select fantasia,email,vendedor,indicacao from cliente where fantasia=:v limit 1"));
  cliente.ParamByName(QStringLiteral("v")) = clienteEmail;
  cliente.Open();
  // Without a row in cliente the search ends here, with only the seller entries collected above.
  // The clipot and fornec lookups serve names that do have a customer row.
  if (cliente.Eof()) return r;
  const QString email = emailTexto(cliente, "email"), vendedor = emailTexto(cliente, "vendedor"),
                indicacao = emailTexto(cliente, "indicacao");
  // A seller alone is enough to stay in this branch: the customer's own address may be blank, and
  // the contacts and the referrer are still searched.
  if (!email.isEmpty() || !vendedor.isEmpty()) {
    somar(emailTexto(cliente, "fantasia"), kTagPrincipal, email);
    if (!vendedor.isEmpty()) {
      QStringList v = primeira(sqlVendedor, vendedor, 2);
      somar(v[1], kTagVendedorCliente, v[0]);
      v = primeira(sqlRevenda, vendedor, 2);
      somar(v[1], kTagRevenda, v[0]);
    }
    TConsulta contatos(&m_c);
    contatos.SetSQL(QStringLiteral("select email,contato,setor,fantasia from contat where fantasia=:v"));
    contatos.ParamByName(QStringLiteral("v")) = clienteEmail;
    contatos.Open();
    // Contacts are assembled by hand because their label joins name and department through
    // NomeContato. The address is put in lower case and closed with " >", matching the bracket
    // opened by the tag.
    for (; !contatos.Eof(); contatos.Next()) {
      const QString e = emailTexto(contatos, "email");
      if (!e.isEmpty())
        r << NomeContato(emailTexto(contatos, "contato"), emailTexto(contatos, "setor")) +
                 QString::fromUtf8(kTagContato) + e.toLower() + QStringLiteral(" >");
    }
    if (!indicacao.isEmpty()) {
      const QStringList i = primeira(sqlIndicador, indicacao, 2);
      somar(i[1], kTagIndicador, i[0]);
    }
    return r;
  }
  // A customer row with neither address nor seller: the potential client
  // of that name, else the supplier.
  TConsulta potencial(&m_c);
  potencial.SetSQL(QStringLiteral("select email,vendedor,indicacao,fantasia from clipot where fantasia=:v limit 1"));
  potencial.ParamByName(QStringLiteral("v")) = clienteEmail;
  potencial.Open();
  // A potential client counts only if it has an address; otherwise the supplier is tried, even
  // when the clipot row names a seller or referrer.
  if (!potencial.Eof() && !emailTexto(potencial, "email").isEmpty()) {
    somar(emailTexto(potencial, "fantasia"), kTagPrincipal, emailTexto(potencial, "email"));
    if (!emailTexto(potencial, "vendedor").isEmpty()) {
      const QStringList v = primeira(sqlVendedor, emailTexto(potencial, "vendedor"), 2);
      somar(v[1], kTagVendedor, v[0]);
    }
    if (!emailTexto(potencial, "indicacao").isEmpty()) {
      const QStringList i = primeira(sqlIndicador, emailTexto(potencial, "indicacao"), 2);
      somar(i[1], kTagIndicador, i[0]);
    }
    return r;
  }
  const QStringList f = primeira(QStringLiteral("select email,fantasia from fornec where fantasia=:v limit 1"),
                                 clienteEmail, 2);
  // The supplier is the last source, so when it has no address the list keeps just what the seller
  // name gave.
  somar(f[1], kTagPrincipal, f[0]);
  return r;
}

// The kind is also the table name and goes into the SQL text, so only the six names tested here
// get through; any other returns an empty list without a query. Cliente, fornec and clipot keep
// the default column fantasia.
QList<TLinhaListaEmail> TEmailDados::Lista(const QString& tipo, const QString& padrao) {
  // The name column of each kind (names from code only).
  QString tabela = tipo, coluna = QStringLiteral("fantasia");
  if (tipo == QLatin1String("indica"))
    coluna = QStringLiteral("indicacao");
  else if (tipo == QLatin1String("amigos") || tipo == QLatin1String("vendedor"))
    coluna = QStringLiteral("nome");
  else if (tipo != QLatin1String("cliente") && tipo != QLatin1String("fornec") && tipo != QLatin1String("clipot"))
    return {};
  TConsulta q(&m_c);
  // For "indica" this becomes: select indicacao,email from indica where indicacao like :padrao
  // order by indicacao. The pattern is bound as given, so any % wildcard has to come from the
  // caller.
  q.SetSQL(QStringLiteral("select %1,email from %2 where %1 like :padrao order by %1").arg(coluna, tabela));
  q.ParamByName(QStringLiteral("padrao")) = padrao;
  q.Open();
  QList<TLinhaListaEmail> r;
  for (; !q.Eof(); q.Next()) r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
  return r;
}

// Contacts without an address are returned too, unlike in Sugestoes, which skips them.
QList<TContatoEmail> TEmailDados::Contatos(const QString& fantasia) {
  TConsulta q(&m_c);
  q.SetSQL(QStringLiteral("select contato,email,fantasia from contat where fantasia=:v"));
  q.ParamByName(QStringLiteral("v")) = fantasia;
  q.Open();
  QList<TContatoEmail> r;
  for (; !q.Eof(); q.Next()) r.append({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()});
  return r;
}

// Gathers a document for sending. The order matters: the header is read first because the company
// and number stored there are used later to find the payment titles. Missing parts stay blank and
// do not stop the rest.
TNotaEmail TEmailDados::LerNota(const TPedidoNotaEmail& p, const TEmpresaNotaEmail& empresa) {
  TNotaEmail n;
  n.Moeda = empresa.Moeda;
  n.Decimais = empresa.Decimais;
  n.Titulo = p.Titulo;
  n.Numero = p.Numero;
  n.Atencao = p.Atencao;
  // An empty name means that the requested table has no item table. Header, lines and titles are
  // then all skipped, while company and vehicle are still read.
  const QString itens = TabelaItensNotaEmail(p.Tabela);
  // Start with the requested values, so the titles can be searched even when the header row is not
  // found; a header that is found replaces them.
  QString empresaDocumento = p.Empresa, numero = p.Numero;
  if (!itens.isEmpty()) {
    TConsulta h(&m_c);
    h.SetSQL(QStringLiteral("select numero,cliente,data,vendedor,total,empresa,descontototal,observacao,tipo from %1 "
                            "where empresa=:empresa and numero=:numero limit 1")
                 .arg(p.Tabela.toLower()));
    h.ParamByName(QStringLiteral("empresa")) = p.Empresa;
    h.ParamByName(QStringLiteral("numero")) = p.Numero;
    h.Open();
    if (!h.Eof()) {
      const QDate data = h.FieldByName(QStringLiteral("data")).AsDate();
      // An invalid or missing date becomes blank text.
      n.Data = data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
      n.Vendedor = h.FieldByName(QStringLiteral("vendedor")).AsString();
      n.Total = h.FieldByName(QStringLiteral("total")).AsFloat();
      n.DescontoTotal = h.FieldByName(QStringLiteral("descontototal")).AsFloat();
      n.Observacao = h.FieldByName(QStringLiteral("observacao")).AsString();
      empresaDocumento = h.FieldByName(QStringLiteral("empresa")).AsString();
      numero = h.FieldByName(QStringLiteral("numero")).AsString();
      const QStringList c = primeira(QStringLiteral("select fantasia,nome from cliente where fantasia=:v limit 1"),
                                     h.FieldByName(QStringLiteral("cliente")).AsString(), 2);
      n.Fantasia = c[0];
      n.Nome = c[1];
    }
    // The order column comes from the caller's code; anything else orders
    // by the line's record.
    const QString ordem = NomeSqlSimples(p.OrdemCampo) ? p.OrdemCampo : QStringLiteral("recno");
    TConsulta d(&m_c);
    d.SetSQL(QStringLiteral("select * from %1 where empresa=:empresa and numero=:numero %2 order by %3")
                 .arg(itens, p.Condicao, ordem));
    d.ParamByName(QStringLiteral("empresa")) = p.Empresa;
    d.ParamByName(QStringLiteral("numero")) = p.Numero;
    d.Open();
    // The query selects every column, and the item tables need not share the same ones. FindField
    // lets an absent column give blank text, or 0.0 in the lambda below, so one loop serves them
    // all.
    const auto texto = [&d](const char* campo) {
      const auto f = d.FindField(QLatin1String(campo));
      return f ? f->AsString() : QString();
    };
    const auto valor = [&d](const char* campo) {
      const auto f = d.FindField(QLatin1String(campo));
      return f ? f->AsFloat() : 0.0;
    };
    for (; !d.Eof(); d.Next()) {
      TItemNotaEmail i;
      i.Numero = texto("numero");
      i.Codigo = texto("codigo");
      i.Detalhada = texto("detalhada");
      i.Unidade = texto("unidade");
      i.Quantidade = texto("qtde");
      i.Desconto = texto("desconto");
      i.Lote = texto("lote");
      i.PrecoVenda = valor("precovenda");
      i.Total = valor("total");
      n.Itens << i;
    }
  }
  // With a single company, name and address come from the settings passed in. Otherwise they are
  // read from the row of empresa whose descricao is p.Empresa, and all three are blank if it is
  // missing.
  if (!empresa.MultiEmpresa) {
    n.Empresa = empresa.Nome;
    n.Endereco1 = empresa.Endereco1;
    n.Endereco2 = empresa.Endereco2;
  } else {
    const QStringList e = primeira(
        QStringLiteral("select empresanomecompleto,vendamensagem,vendadados from empresa where descricao=:v limit 1"),
        p.Empresa, 3);
    n.Empresa = e[0];
    n.Endereco1 = e[1];
    n.Endereco2 = e[2];
  }
  // The vehicle is looked up only when a plate was given, and must match plate and customer
  // together. If none matches, n.Veiculo is left untouched.
  if (!p.Placa.isEmpty()) {
    TConsulta v(&m_c);
    v.SetSQL(QStringLiteral("select placa,marca,modelo,ano,cor,chassi,descricao from veiculos "
                            "where placa=:placa and cliente=:cliente limit 1"));
    v.ParamByName(QStringLiteral("placa")) = p.Placa;
    v.ParamByName(QStringLiteral("cliente")) = p.Cliente;
    v.Open();
    if (!v.Eof()) {
      TVeiculoNotaEmail ve;
      ve.Placa = v.Fields(0).AsString();
      ve.Marca = v.Fields(1).AsString();
      ve.Modelo = v.Fields(2).AsString();
      ve.Ano = v.Fields(3).AsString();
      ve.Cor = v.Fields(4).AsString();
      ve.Chassi = v.Fields(5).AsString();
      ve.Descricao = v.Fields(6).AsString();
      TConsulta o(&m_c);
      o.SetSQL(QStringLiteral("select nomelabelplaca,nomelabelmarca,nomelabelmodelo,nomelabelano,nomelabelcor,"
                              "nomelabelchassi,nomelabeldescricao from configoficina limit 0,1"));
      o.Open();
      // The workshop settings hold the captions for the vehicle fields, in the same order as the
      // values above. Accents are removed, and without a settings row every caption is blank.
      const auto rotulo = [&o](int i) {
        return o.Eof() ? QString() : RotinasTexto::TirarAcento(o.Fields(i).AsString());
      };
      ve.RotuloPlaca = rotulo(0);
      ve.RotuloMarca = rotulo(1);
      ve.RotuloModelo = rotulo(2);
      ve.RotuloAno = rotulo(3);
      ve.RotuloCor = rotulo(4);
      ve.RotuloChassi = rotulo(5);
      ve.RotuloDescricao = rotulo(6);
      n.Veiculo = ve;
    }
  }
  // Payment titles are found by a document text that begins with the note's number, sorted by due
  // date and then by record so that equal dates keep a steady order.
  if (!itens.isEmpty()) {
    TConsulta t(&m_c);
    t.SetSQL(QStringLiteral("select valorreal,valorprevisto,formapagamento,documento,datavencimento,datapagamento,"
                            "numerodocumento from recpag where empresa=:empresa and documento like :documento "
                            "order by datavencimento,recno"));
    t.ParamByName(QStringLiteral("empresa")) = empresaDocumento;
    QString prefixo = numero;
    // These characters have a special meaning in a like pattern and must be taken literally. The
    // backslash is replaced first; done last, it would double the backslashes added for % and _.
    // Number 10_2 becomes 10\_2%, which finds 10_2/1 but not 10A2/1.
    prefixo.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    t.ParamByName(QStringLiteral("documento")) = prefixo + QLatin1Char('%');
    t.Open();
    const auto data = [&t](int i) {
      const QDate d = t.Fields(i).AsDate();
      return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    for (; !t.Eof(); t.Next()) {
      TTituloNotaEmail ti;
      // A title counts as paid once valorreal has a value, even zero; only null means unpaid. The
      // test is made on the field because the number alone cannot show the difference.
      ti.Pago = !t.Fields(0).IsNull();
      ti.ValorReal = t.Fields(0).AsFloat();
      ti.ValorPrevisto = t.Fields(1).AsFloat();
      ti.FormaPagamento = t.Fields(2).AsString();
      ti.Documento = t.Fields(3).AsString();
      ti.Vencimento = data(4);
      ti.Pagamento = data(5);
      ti.NumeroDocumento = t.Fields(6).AsString();
      n.Titulos << ti;
    }
  }
  return n;
}

// Blank both when the nickname is unknown and when its homepage is empty.
QString TEmailDados::Homepage(const QString& apelido) {
  return primeira(QStringLiteral("select homepage from vendedor where apelido=:v limit 1"), apelido, 1).value(0);
}

// Returns the user's stored messages, newest first, with the higher recno ahead when two share the
// same time. The limit is an int placed directly in the SQL text, while the user name is bound.
QList<TEmailDeposito> TEmailDados::Deposito(const QString& usuario, int limite) {
  TConsulta q(&m_c);
  q.SetSQL(QStringLiteral("select recno,datahora,usuario,destino,assinatura,copia,assunto,corpo from email "
                          "where usuario=:usuario order by datahora desc,recno desc limit %1")
               .arg(limite));
  q.ParamByName(QStringLiteral("usuario")) = usuario;
  q.Open();
  QList<TEmailDeposito> r;
  for (; !q.Eof(); q.Next()) {
    TEmailDeposito e;
    // Goes through text to a 64-bit number, so large record numbers are not cut to the size of an
    // int.
    e.Recno = q.Fields(0).AsString().toLongLong();
    e.DataHora = q.Fields(1).AsDateTime();
    e.Usuario = q.Fields(2).AsString();
    e.Destino = q.Fields(3).AsString();
    e.Assinatura = q.Fields(4).AsString();
    e.Copia = q.Fields(5).AsString();
    e.Assunto = q.Fields(6).AsString();
    // The body is taken as raw bytes, without being converted to text here; whoever displays it
    // has to choose the decoding.
    e.Corpo = q.Fields(7).AsBytes();
    r << e;
  }
  return r;
}
